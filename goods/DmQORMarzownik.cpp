/*
 * Turns a computed sale price into one with a chosen ending, such as 12.49, by a table of price
 * bands. Wczytaj fills the bands in ascending order from the configuration and must run first, as
 * the rounding reads only what it stored. ZaokraglijCene picks the band of a price, asks
 * KandydaciWZakresie for the nearest lower and upper prices there, looks into neighbouring bands
 * where one is lacking, and chooses by the band's direction. The arithmetic beneath, in
 * KandydaciKoncowki, is done on integers, so endings compare exactly.
 */
#include "goods/DmQORMarzownik.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace DmQORMarzownik_detail
{

// Prices are worked in whole hundredths.
qint64 Grosze(Currency c)
{
    // Raw counts ten-thousandths: 12.34 is 123400 there and gives 1234.
    return c.Round(2).Raw() / 100;
}

Currency ZGroszy(qint64 grosze)
{
    return Currency::FromRaw(grosze * 100);
}

qint64 Potega10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Rounded to a multiple of the step, half away from zero (values here are never negative).
qint64 DoWielokrotnosci(qint64 wartosc, qint64 krok)
{
    return (wartosc + krok / 2) / krok * krok;
}

} // namespace DmQORMarzownik_detail

namespace marzownik = DmQORMarzownik_detail;

// Reads one pattern character by character; each early return hands back a result with Poprawna
// still false. "X9.99" gives 3 digits and 999, "X.X9" gives 1 digit and 9, and "X.XX" is valid
// with no digits, which means no ending at all.
TKoncowka RozbierzKoncowke(const QString& pozycja)
{
    const QChar separatorSystemu = QLocale().decimalPoint().front();
    auto separator = [&](QChar z) { return z == u'.' || z == u',' || z == separatorSystemu; };
    TKoncowka wynik;
    // Counts the decimal places read; -1 means that no separator has come yet.
    int miejsca = -1;
    bool tylkoX = true;
    QString cyfry;
    for (QChar z : pozycja) {
        const bool cyfra = z >= u'0' && z <= u'9';
        const bool x = z == u'X' || z == u'x';
        if (!cyfra && !x && !separator(z))
            return wynik;
        // Two decimal places are the limit, so whatever follows them makes the item bad, as in
        // "X.499".
        if (miejsca >= 2)
            return wynik;
        if (separator(z)) {
            if (miejsca >= 0)
                return wynik;
            miejsca = 0;
        } else if (x) {
            // An X stands for a free digit and may only come before the fixed ones: "X9" passes,
            // "9X" does not.
            if (!tylkoX)
                return wynik;
            if (miejsca >= 0)
                ++miejsca;
        } else {
            cyfry += z;
            tylkoX = false;
            if (miejsca >= 0)
                ++miejsca;
        }
    }
    if (cyfry.size() > 8)
        return wynik;
    wynik.Poprawna = true;
    wynik.Cyfry = int(cyfry.size());
    if (wynik.Cyfry > 0)
        wynik.Wartosc = std::max(0, (cyfry + QString(2 - std::max(miejsca, 0), u'0')).toInt());
    return wynik;
}

int RozbierzKoncowki(const QString& tekst, TMacSetOfIntegers& wartosci, bool lagodnie, int& cyfry)
{
    wartosci.Clear();
    cyfry = 0;
    bool pierwsza = true;
    for (const QString& surowa : tekst.split(u';')) {
        const QString pozycja = surowa.trimmed();
        // An empty item ends the list even when not lenient, so a closing ";" does no harm but
        // anything after ";;" is ignored.
        if (pozycja.isEmpty())
            break;
        const TKoncowka k = RozbierzKoncowke(pozycja);
        if (!k.Poprawna) {
            if (!lagodnie)
                throw EQORWDError(2408);
            break;
        }
        // The first item fixes the digit count for the whole list, because a band has a single
        // period.
        if (pierwsza) {
            cyfry = k.Cyfry;
            pierwsza = false;
        }
        if (k.Cyfry != cyfry) {
            if (!lagodnie)
                throw EQORWDError(2408);
            continue;
        }
        // Items without digits add no value; the count returned is then 0 and the band rounds to
        // 0.01 only.
        if (cyfry > 0)
            wartosci.Add(k.Wartosc);
    }
    return wartosci.GetCount();
}

bool KandydaciKoncowki(Currency cena, int wartosc, int cyfry, Currency& dolny, Currency& gorny)
{
    const qint64 p = std::max<qint64>(0, marzownik::Grosze(cena));
    wartosc = std::max(0, wartosc);
    if (cyfry < 1 || cyfry > 8) {
        gorny = marzownik::ZGroszy(p);
        dolny = Currency();
        return false;
    }
    // The period of an ending of n digits is 10^n hundredths; the ending itself is its value in hundredths.
    const qint64 okres = marzownik::Potega10(cyfry);
    const qint64 e = wartosc % okres;
    // A price of zero has no lower neighbour; the upper one is the ending itself, 0.49 for 49.
    if (p == 0) {
        gorny = marzownik::ZGroszy(e);
        dolny = Currency();
        return false;
    }
    // Starts near the price and steps down by whole periods until l is at or below it. For 12.50
    // and the ending 99 of two digits, l starts at 13.99, passes 12.99 and stops at 11.99, leaving
    // u at 12.99.
    qint64 l = marzownik::DoWielokrotnosci(p, okres) + e;
    qint64 u = l + okres;
    while (l > p) {
        u = l;
        l -= okres;
    }
    while (u < p) {
        l = u;
        u += okres;
    }
    // A price that already has the ending is its own lower and upper neighbour, so it stays put.
    if (l == p || u == p) {
        dolny = gorny = marzownik::ZGroszy(p);
        return true;
    }
    gorny = marzownik::ZGroszy(u);
    if (l > 0) {
        dolny = marzownik::ZGroszy(l);
        return true;
    }
    // The upper price still holds here: 0.30 with the ending 49 has no lower price but has 0.49
    // above.
    dolny = Currency();
    return false;
}

TDmQORMarzownik::TDmQORMarzownik(QObject* owner, int rodzaj, TDmQORWDWykazy* wykazy)
    : TDmQORWDBase(owner, wykazy), Rodzaj(rodzaj == 2 || rodzaj == 3 ? rodzaj : 1)
{
}

void TDmQORMarzownik::Wczytaj()
{
    Zakresy.clear();
    const TMCfgParam* brutto = Wykazy != nullptr ? Wykazy->PodajParametr(0, false) : nullptr;
    // Without the lists or the parameter, prices are taken as net, although the field starts as
    // true.
    CenyBrutto = brutto != nullptr && brutto->GetAsInteger() != 0;
    const QString grupa = Rodzaj == 2   ? u"MarzownikHurt"_s
                          : Rodzaj == 3 ? u"MarzownikNoc"_s
                                        : u"MarzownikDet"_s;
    TMConfig konfiguracja;
    PodajBazeDanych()->WczytajKonfiguracje(konfiguracja, grupa);
    const TMCfgParam* pilnowac = konfiguracja.FindParam(u"PilnowacMinCeny"_s);
    // Watching the minimum is on unless the configuration turns it off with 0.
    PilnowacMinCeny = pilnowac == nullptr || pilnowac->GetAsInteger() != 0;
    // Below any bound, so that the first band may start at 0.
    qint64 poprzednia = -1;
    for (int k = 0;; ++k) {
        const TMCfgParam* od = konfiguracja.FindParam(u"OdCeny"_s + QString::number(k));
        if (od == nullptr)
            break;
        const qint64 granica = std::max<qint64>(
            0, marzownik::Grosze(Currency::FromString(od->GetValue().trimmed()).value_or(Currency())));
        // Bounds must rise strictly, as the choice of a band relies on their order. Text that is
        // no amount counts as 0, so past the first band it ends the table too.
        if (granica <= poprzednia)
            break;
        poprzednia = granica;
        const TMCfgParam* kierunek = konfiguracja.FindParam(u"Zaokraglanie"_s + QString::number(k));
        // A band lacking its direction or endings is dropped with all the later ones, which keeps
        // the stored bands contiguous.
        if (kierunek == nullptr)
            break;
        const TMCfgParam* koncowki = konfiguracja.FindParam(u"Koncowki"_s + QString::number(k));
        if (koncowki == nullptr)
            break;
        TZakres zakres;
        zakres.OdCeny = marzownik::ZGroszy(granica);
        const int z = kierunek->GetAsInteger();
        zakres.Zaokraglanie = z == 1 || z == 2 ? z : 0;
        TMacSetOfIntegers wartosci;
        // Lenient, so a bad ending shortens the band's list instead of stopping the load.
        RozbierzKoncowki(koncowki->GetValue(), wartosci, true, zakres.CyfrKoncowki);
        zakres.Koncowki = wartosci.Values();
        Zakresy.push_back(std::move(zakres));
    }
}

Currency TDmQORMarzownik::PodajOdCeny(int zakres) const
{
    return zakres >= 0 && zakres < PodajLiczbeZakresow() ? Zakresy[zakres].OdCeny : Currency();
}

Currency TDmQORMarzownik::PodajDoCeny(int zakres) const
{
    // The last band has no upper bound; callers must not take its 0 for a real limit.
    if (zakres < 0 || zakres + 1 >= PodajLiczbeZakresow())
        return Currency();
    return Zakresy[zakres + 1].OdCeny - Currency::FromRaw(100);
}

int TDmQORMarzownik::PodajZaokraglanie(int zakres) const
{
    return zakres >= 0 && zakres < PodajLiczbeZakresow() ? Zakresy[zakres].Zaokraglanie : 0;
}

int TDmQORMarzownik::PodajCyfryKoncowki(int zakres) const
{
    return zakres >= 0 && zakres < PodajLiczbeZakresow() ? Zakresy[zakres].CyfrKoncowki : 0;
}

std::vector<int> TDmQORMarzownik::PodajKoncowki(int zakres) const
{
    return zakres >= 0 && zakres < PodajLiczbeZakresow() ? Zakresy[zakres].Koncowki : std::vector<int>();
}

void TDmQORMarzownik::KandydaciWZakresie(int zakres, Currency cena, Currency& dolny, bool& jestDolny,
                                         Currency& gorny, bool& jestGorny) const
{
    // The flags tell whether a price was found; where one stays false, its price is not to be
    // read.
    jestDolny = jestGorny = false;
    if (zakres < 0 || zakres >= PodajLiczbeZakresow())
        return;
    const TZakres& z = Zakresy[zakres];
    // With no endings the price itself, rounded to 0.01, serves as both candidates.
    if (z.Koncowki.empty() || z.CyfrKoncowki < 1 || z.CyfrKoncowki > 8) {
        dolny = gorny = cena.Round(2);
        jestDolny = jestGorny = true;
        return;
    }
    const bool ostatni = zakres + 1 == PodajLiczbeZakresow();
    // A candidate up to just under half a unit above the band is still the band's: the bound is compared
    // in whole units.
    const qint64 doCalych = marzownik::DoWielokrotnosci(marzownik::Grosze(PodajDoCeny(zakres)), 100);
    for (int v : z.Koncowki) {
        Currency l;
        Currency u;
        const bool poprawny = KandydaciKoncowki(cena, v, z.CyfrKoncowki, l, u);
        // The highest lower candidate wins, provided it does not fall below the band's start.
        if (poprawny && l >= z.OdCeny && (!jestDolny || l > dolny)) {
            dolny = l;
            jestDolny = true;
        }
        // In a band ending at 9.99 the limit becomes 10.00, so 10.49 is still accepted and 10.50
        // is not. An upper candidate counts even where the lower one was invalid.
        if ((ostatni || marzownik::DoWielokrotnosci(marzownik::Grosze(u), 100) <= doCalych) &&
            (!jestGorny || u < gorny)) {
            gorny = u;
            jestGorny = true;
        }
    }
}

Currency TDmQORMarzownik::ZaokraglijCene(int stawkaVat, Currency cena, Currency minimum) const
{
    cena = std::max(cena, Currency());
    minimum = std::max(minimum, Currency());
    // At a zero or exempt rate net and gross are equal, so no conversion is made.
    const bool brutto = CenyBrutto && stawkaVat > 0;
    Currency p = (brutto ? ObliczBrutto(stawkaVat, cena) : cena).Round(2);
    const Currency m = (brutto ? ObliczBrutto(stawkaVat, minimum) : minimum).Round(2);
    // Raised before the band is chosen, so the band is that of the price actually rounded.
    if (PilnowacMinCeny && p < m)
        p = m;

    if (!Zakresy.empty()) {
        // The last band is the default, since its upper bound reads as 0 and would not match a
        // positive price. A price below the first band's start falls into the first band.
        int i = PodajLiczbeZakresow() - 1;
        for (int j = 0; j < PodajLiczbeZakresow(); ++j)
            if (PodajDoCeny(j) >= p) {
                i = j;
                break;
            }
        Currency l;
        Currency u;
        bool jestL = false;
        bool jestU = false;
        KandydaciWZakresie(i, p, l, jestL, u, jestU);
        const int kierunek = PodajZaokraglanie(i);
        Currency c1;
        Currency c2;
        bool j1 = false;
        bool j2 = false;
        // Lacking a lower price, cheaper bands are tried from the nearest down, each from its top
        // price. Rounding up has no use for this.
        if (kierunek != 2)
            for (int j = i - 1; j >= 0 && !jestL; --j) {
                KandydaciWZakresie(j, PodajDoCeny(j), c1, j1, c2, j2);
                l = c1;
                jestL = j1;
            }
        // Checked after the walk down, which can itself go below the minimum. With 12.10, a
        // minimum of 12.05 and the ending 99, 11.99 is dropped and 12.99 is taken, even when the
        // direction is down.
        if (PilnowacMinCeny && jestL && l < m)
            jestL = false;
        // Dearer bands are tried from their lowest price, unless rounding down has already found
        // its answer.
        if (!(kierunek == 1 && jestL))
            for (int j = i + 1; j < PodajLiczbeZakresow() && !jestU; ++j) {
                KandydaciWZakresie(j, PodajOdCeny(j), c1, j1, c2, j2);
                u = c2;
                jestU = j2;
            }
        if (jestL && jestU)
            p = kierunek == 2 ? u : kierunek == 1 ? l : (p - l < u - p ? l : u);
        else if (jestL)
            p = l;
        else if (jestU)
            p = u;
    }
    return brutto ? ObliczNetto(stawkaVat, p) : p;
}

TDmQORWDBase::TModul<TDmQORMarzownik> UtworzMarzownik(TDmQORWDWykazy* wykazy, int rodzaj)
{
    auto marzownik = TDmQORWDBase::Utworz<TDmQORMarzownik>(nullptr, rodzaj, wykazy);
    // Until this call the table has no bands, and ZaokraglijCene would only round to 0.01.
    marzownik->Wczytaj();
    return marzownik;
}
