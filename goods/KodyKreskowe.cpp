/*
 * Completes and checks EAN and UPC-A codes and computes the check digit of a price embedded in a
 * code. The completing functions reduce the text to its digits, fit them to a fixed length and
 * append a GS1 check digit. Verification reuses them: it completes a copy and compares it with the
 * original. Nothing is stored between calls.
 */
#include "goods/KodyKreskowe.h"

namespace KodyKreskowe_detail
{

QString TylkoCyfry(const QString& kod)
{
    QString cyfry;
    cyfry.reserve(kod.size());
    for (QChar z : kod)
        if (z >= u'0' && z <= u'9')
            cyfry += z;
    return cyfry;
}

// Data digits cut or padded with zeros at the end to their length, then the check digit.
void Uzupelnij(QString& kod, int dlugoscDanych)
{
    // Cutting drops an old check digit, so a full code gets it computed afresh. For EAN-8, "12345"
    // becomes "1234500" and then "12345007".
    QString dane = TylkoCyfry(kod).left(dlugoscDanych);
    dane = dane.leftJustified(dlugoscDanych, u'0');
    kod = dane + QChar(u'0' + CyfraKontrolnaGS1(dane));
}

int Cyfra(QChar z)
{
    return z.unicode() - u'0';
}

// The GS1 weighting factors of the price check digit.
int Minus2(int d)
{
    // The tens digit of the product is taken from its units; adding 10 keeps the result from going
    // negative: 5 gives 10, then 0 - 1 + 10 = 9.
    const int p = 2 * d;
    return ((p % 10) - (p / 10) + 10) % 10;
}
int Razy3(int d)
{
    return (3 * d) % 10;
}
int Plus5(int d)
{
    const int p = 5 * d;
    return ((p % 10) + (p / 10)) % 10;
}
int Minus5(int d)
{
    const int p = 5 * d;
    return ((p % 10) - (p / 10) + 10) % 10;
}

} // namespace KodyKreskowe_detail

namespace kreskowe = KodyKreskowe_detail;

// Expects digits only. Weights 3 and 1 alternate from the right end, so the length does not
// matter: "590123412345" sums to 83 and gives 7. The last remainder turns 10 into 0.
int CyfraKontrolnaGS1(QStringView dane)
{
    int suma = 0;
    int waga = 3;
    for (qsizetype i = dane.size() - 1; i >= 0; --i) {
        suma += waga * kreskowe::Cyfra(dane[i]);
        waga = 4 - waga;
    }
    return (10 - suma % 10) % 10;
}

// True for an empty text, so callers that need digits must test the length too.
bool SameCyfry(QStringView tekst)
{
    for (QChar z : tekst)
        if (z < u'0' || z > u'9')
            return false;
    return true;
}

void UzupelnijEAN8(QString& kod)
{
    kreskowe::Uzupelnij(kod, 7);
}

void UzupelnijEAN13(QString& kod)
{
    kreskowe::Uzupelnij(kod, 12);
}

void UzupelnijUPCA(QString& kod)
{
    QString cyfry = kreskowe::TylkoCyfry(kod);
    // With twelve or more digits the first eleven are data and the check digit is recomputed.
    if (cyfry.size() >= 12) {
        kreskowe::Uzupelnij(cyfry, 11);
        kod = cyfry;
        return;
    }
    // Without its leading zero: the zero weighs nothing, so the 10 digits alone give the check digit.
    cyfry = cyfry.left(10).rightJustified(10, u'0');
    // Short input is padded on the left, unlike in the EAN functions, and the result has 11
    // digits: "12345" gives "00000123457".
    kod = cyfry + QChar(u'0' + CyfraKontrolnaGS1(cyfry));
}

bool CzyKodEAN(const QString& kod, bool* zaczynaSieOd2)
{
    // Cleared first, so the flag is false whenever the code is refused.
    if (zaczynaSieOd2 != nullptr)
        *zaczynaSieOd2 = false;
    if ((kod.size() != 8 && kod.size() != 13) || !SameCyfry(kod))
        return false;
    if (zaczynaSieOd2 != nullptr)
        *zaczynaSieOd2 = kod[0] == u'2';
    return true;
}

// Returns 0 for a correct EAN-8 and 1 for a wrong check digit, 2 and 3 likewise for EAN-13, and 4
// for anything else.
int SprawdzCyfreKontrolnaEAN(const QString& kod)
{
    if (!CzyKodEAN(kod))
        return 4;
    QString wzor = kod;
    if (kod.size() == 13) {
        UzupelnijEAN13(wzor);
        return wzor == kod ? 2 : 3;
    }
    UzupelnijEAN8(wzor);
    return wzor == kod ? 0 : 1;
}

QString PodajCyfreKontrolnaCeny(const QString& cyfry, int szerokosc, bool& poprawnaSzerokosc)
{
    poprawnaSzerokosc = true;
    const QString tekst = cyfry.rightJustified(szerokosc, u'0');
    auto d = [&](int i) { return i < tekst.size() && tekst[i].isDigit() ? kreskowe::Cyfra(tekst[i]) : 0; };
    if (szerokosc == 5) {
        const int s = kreskowe::Plus5(d(0)) + kreskowe::Minus2(d(1)) + kreskowe::Minus5(d(2)) +
                      kreskowe::Plus5(d(3)) + kreskowe::Minus2(d(4));
        // The table gives the digit whose Minus5 value brings the sum to a multiple of ten. For
        // "02875" the sum is 0 + 4 + 6 + 8 + 9 = 27; index 7 holds 5, and Minus5(5) is 3.
        static constexpr char16_t odwrotnosc5[] = u"0246813579";
        return QString(QChar(odwrotnosc5[s % 10]));
    }
    if (szerokosc == 4) {
        const int s =
            kreskowe::Minus2(d(0)) + kreskowe::Minus2(d(1)) + kreskowe::Razy3(d(2)) + kreskowe::Minus5(d(3));
        // For "2875" the sum is 4 + 5 + 1 + 3 = 13, and 39 leaves 9.
        return QString(QChar(u'0' + (3 * s) % 10));
    }
    // Other widths have no rule here: the "0" is a filler and the flag tells the caller so.
    poprawnaSzerokosc = false;
    return QStringLiteral("0");
}
