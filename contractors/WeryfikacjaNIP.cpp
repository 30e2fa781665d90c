/*
 * Judges a tax number, first by its form and check digit, then through two EU services.
 * SprawdzPoprawnoscNIP has RozpoznajNIP classify the number; the Polish form is settled locally by
 * the check digit, and a number led by two non-digits goes to the TIN service and, unless
 * confirmed there, to VIES. The character filters at the end of the chain serve both the clean-up
 * and the test for foreign characters.
 */
#include "contractors/WeryfikacjaNIP.h"

#include "contractors/DmQORImportDanychKontrahenta.h"
#include "contractors/QORDaneImpKontrahenta.h"

#include <array>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace WeryfikacjaNIP_detail
{

QString BezOdstepow(const QString& nip)
{
    return UsunZnaki(nip, u" -"_s).trimmed();
}

// Weighted sum of the first nine digits modulo 11 must equal the tenth. For 1234563218 the sum is
// 118, and 118 % 11 = 8, the last digit. A remainder of 10 matches no digit, so such a number is
// refused.
bool CyfraKontrolnaZgodna(const QString& cyfry)
{
    static constexpr std::array<int, 9> wagi{6, 5, 7, 2, 3, 4, 5, 6, 7};
    if (cyfry.size() != 10)
        return false;
    int suma = 0;
    // isDigit also accepts digits of other scripts; the upper bound keeps the subtraction of '0'
    // below within 0 to 9.
    for (int i = 0; i < 10; ++i)
        if (!cyfry[i].isDigit() || cyfry[i].unicode() > u'9')
            return false;
    for (int i = 0; i < 9; ++i)
        suma += (cyfry[i].unicode() - u'0') * wagi[i];
    return suma % 11 == cyfry[9].unicode() - u'0';
}

} // namespace WeryfikacjaNIP_detail

using namespace WeryfikacjaNIP_detail;

QString ZostawZnaki(const QString& tekst, const QString& znaki)
{
    QString wynik;
    for (const QChar z : tekst)
        if (znaki.contains(z))
            wynik += z;
    return wynik;
}

QString UsunZnaki(const QString& tekst, const QString& znaki)
{
    QString wynik;
    for (const QChar z : tekst)
        if (!znaki.contains(z))
            wynik += z;
    return wynik;
}

bool RozpoznajNIP(const QString& nip, TRozpoznanieNIP& r)
{
    r = {};
    const QString numer = BezOdstepow(nip);
    r.Pusty = numer.isEmpty();
    r.ZaKrotki = numer.size() < 3;
    if (r.Pusty || r.ZaKrotki)
        return false;
    r.Prefiks = numer.left(2);
    r.PrefiksBezCyfr = !r.Prefiks[0].isDigit() && !r.Prefiks[1].isDigit();
    return (numer.size() == 12 && r.Prefiks == u"PL"_s) || (numer.size() == 10 && !r.PrefiksBezCyfr);
}

bool SprawdzPoprawnoscNIP(const QString& nip, bool& rozstrzygniety)
{
    // Holds for every local verdict, refusals included; only the VIES step can turn it to false.
    rozstrzygniety = true;
    TRozpoznanieNIP r;
    const bool polski = RozpoznajNIP(nip, r);
    if (r.Pusty || r.ZaKrotki)
        return false;
    if (polski) {
        QString numer = BezOdstepow(nip);
        if (numer != ZostawZnaki(numer, u"PL0123456789"_s))
            return false;
        if (numer.size() == 12)
            numer = numer.mid(2);
        return CyfraKontrolnaZgodna(numer);
    }
    if (!r.PrefiksBezCyfr)
        return false;
    try {
        if (TDmQORImportDanychKontrahenta().SprawdzTIN(r.Prefiks, nip.mid(2)))
            return true;
    } catch (const std::exception&) {
        // An unreachable TIN service does not decide: VIES follows.
    }
    try {
        TQORDaneImpKontrahenta dane;
        dane.NIP = nip;
        dane.KodKraju = r.Prefiks;
        ImportujDaneZVIES(dane);
        rozstrzygniety = dane.Bledy.isEmpty();
        return dane.OdpowiedzVIES && dane.CzynnyVatUE == 1;
    } catch (const std::exception&) {
        rozstrzygniety = false;
        return false;
    }
}
