/*
 * Loads the loyalty-discount settings from one configuration group into two in-memory lists: a
 * fixed table of card types and a list of discount changes that grows as entries are read. Loading
 * clears both, then passes each value through the same setters that are open to callers, so stored
 * text and direct calls meet the same limits. An index out of range makes a setter do nothing, and
 * unreadable text falls back to a default or leaves the value as it was. The change entries are
 * read first, then the card types, and the configuration lock last.
 */
#include "pricing/DmQORRabatyLojalnosciowe.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/QORRabatKontrahenta.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace DmQORRabatyLojalnosciowe_detail
{

// A letter's position here is the kind's code (N is 0, M is 5), so reordering the letters would
// change what stored entries mean. The upper bound in UstawJakaZmiana has to follow its length.
const QString Rodzaje = u"NPOSDM"_s;

Currency NieUjemna(Currency x)
{
    return x < Currency() ? Currency() : x;
}

// A whole number of the text, 0 when it is none (a fraction such as "2.5" is none either).
int Calkowita(const QString& tekst)
{
    bool ok = false;
    const int x = tekst.toInt(&ok);
    return ok ? x : 0;
}

// A number of hundredths (or ten-thousandths) as a fraction rounded to its places; false when unreadable.
bool Ulamek(const QString& tekst, double dzielnik, int miejsca, Currency& wynik)
{
    bool ok = false;
    const double x = tekst.toDouble(&ok);
    // Text such as "inf" can parse as a number, so infinities, NaN and huge values are turned away
    // before the conversion. The result variable is left untouched then.
    if (!ok || !std::isfinite(x) || std::abs(x) > 1e12)
        return false;
    const double skala = std::pow(10.0, miejsca);
    // With a divisor of 100 and 2 places "1250" gives 12.50; with 10000 and 4 places "250" gives
    // 0.025.
    wynik = Currency::FromDouble(std::round(x / dzielnik * skala) / skala);
    return true;
}

} // namespace DmQORRabatyLojalnosciowe_detail

namespace rabaty = DmQORRabatyLojalnosciowe_detail;

TDmQORRabatyLojalnosciowe::TDmQORRabatyLojalnosciowe(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORWDBase(owner, wykazy), FTypy(LiczbaTypowKart)
{
    for (int n = 0; n < LiczbaTypowKart; ++n)
        FTypy[n].Indeks = n;
}

// Null outside 0..99, which the setters turn into doing nothing.
TDmQORRabatyLojalnosciowe::TTypKarty* TDmQORRabatyLojalnosciowe::Typ(int n)
{
    return n >= 0 && n < LiczbaTypowKart ? &FTypy[n] : nullptr;
}

// The pointer holds only until the next DodajZmiane or UsunZmiane, as both may move the rows.
TDmQORRabatyLojalnosciowe::TZmiana* TDmQORRabatyLojalnosciowe::Zmiana(int i)
{
    return i >= 0 && i < PodajLiczbeZmian() ? &FZmiany[i] : nullptr;
}

QString TDmQORRabatyLojalnosciowe::PodajNazweTypuKarty(int n) const
{
    return n >= 0 && n < LiczbaTypowKart ? FTypy[n].Nazwa.trimmed() : QString();
}

void TDmQORRabatyLojalnosciowe::UstawNazweTypuKarty(int n, const QString& nazwa)
{
    // Trimmed again after the cut, because the 32nd character may be a space.
    if (TTypKarty* t = Typ(n))
        t->Nazwa = nazwa.trimmed().left(32).trimmed();
}

void TDmQORRabatyLojalnosciowe::UstawLimitDzienny(int n, Currency kwota)
{
    if (TTypKarty* t = Typ(n))
        t->LimitDzienny = rabaty::NieUjemna(kwota);
}

void TDmQORRabatyLojalnosciowe::UstawLimitTygodniowy(int n, Currency kwota)
{
    if (TTypKarty* t = Typ(n))
        t->LimitTygodniowy = rabaty::NieUjemna(kwota);
}

void TDmQORRabatyLojalnosciowe::UstawLimitMiesieczny(int n, Currency kwota)
{
    if (TTypKarty* t = Typ(n))
        t->LimitMiesieczny = rabaty::NieUjemna(kwota);
}

void TDmQORRabatyLojalnosciowe::UstawSztukWMiesiacu(int n, Currency ilosc)
{
    if (TTypKarty* t = Typ(n))
        t->SztukWMiesiacu = rabaty::NieUjemna(ilosc);
}

int TDmQORRabatyLojalnosciowe::DodajZmiane()
{
    TZmiana zmiana;
    // Today is the start that stays when the entry's text has no date or an unreadable one.
    zmiana.DataStartZmiany = TDateTime::Today();
    FZmiany.push_back(zmiana);
    return PodajLiczbeZmian() - 1;
}

void TDmQORRabatyLojalnosciowe::UsunZmiane(int i)
{
    // Later changes move down by one, so indexes kept by a caller go stale.
    if (Zmiana(i))
        FZmiany.erase(FZmiany.begin() + i);
}

void TDmQORRabatyLojalnosciowe::UstawTypKartyZmiany(int i, int typ)
{
    if (TZmiana* z = Zmiana(i))
        z->TypKarty = std::clamp(typ, 0, 99);
}

void TDmQORRabatyLojalnosciowe::UstawJakaZmiana(int i, int jaka)
{
    if (TZmiana* z = Zmiana(i))
        z->JakaZmiana = std::clamp(jaka, 0, 5);
}

void TDmQORRabatyLojalnosciowe::UstawCzasZmiany(int i, int czas)
{
    if (TZmiana* z = Zmiana(i))
        z->CzasZmiany = std::clamp(czas, 0, 999);
}

void TDmQORRabatyLojalnosciowe::UstawKwoteZmiany(int i, Currency kwota)
{
    if (TZmiana* z = Zmiana(i))
        z->KwotaZmiany = std::max(kwota, Currency::FromRaw(100));
}

void TDmQORRabatyLojalnosciowe::UstawRabatPoZmianie(int i, Currency ulamek)
{
    if (TZmiana* z = Zmiana(i)) {
        TQORRabatKontrahenta rabat(false, false);
        rabat.UstawWartosc(ulamek);
        // The row keeps what the discount object holds after the call, not the argument itself.
        z->RabatPoZmianie = rabat.PodajWartosc();
    }
}

void TDmQORRabatyLojalnosciowe::UstawDateStartZmiany(int i, TDateTime data)
{
    if (TZmiana* z = Zmiana(i))
        z->DataStartZmiany = data.Date();
}

bool TDmQORRabatyLojalnosciowe::WczytajZmiane(int i, const QString& tekst)
{
    // Fields go by position and a shorter line leaves the remaining values alone. On a new row
    // "3;P;2;1250;250" gives card type 3, kind 1, 2 periods, 12.50, a discount of 0.025 and today
    // as the start.
    const QStringList pola = TxTools::ParseLineFields(tekst.trimmed(), u';');
    const auto pole = [&pola](int k) { return pola.value(k).trimmed(); };
    bool poprawna = true;
    if (pola.size() > 0)
        UstawTypKartyZmiany(i, rabaty::Calkowita(pole(0)));
    if (pola.size() > 1) {
        // Only the first character counts, in either case; an empty field is as unknown as a wrong
        // letter.
        const int jaka = pole(1).isEmpty() ? -1 : int(rabaty::Rodzaje.indexOf(pole(1).front().toUpper()));
        poprawna = jaka >= 0;
        // An unknown kind is stored as 3, the row's default, and the other fields are still read;
        // the false result leaves it to the caller to drop the row.
        UstawJakaZmiana(i, poprawna ? jaka : 3);
    }
    if (pola.size() > 2)
        UstawCzasZmiany(i, rabaty::Calkowita(pole(2)));
    if (pola.size() > 3) {
        Currency kwota;
        UstawKwoteZmiany(i, rabaty::Ulamek(pole(3), 100.0, 2, kwota) ? kwota : Currency::FromRaw(100));
    }
    if (pola.size() > 4) {
        Currency rabat;
        UstawRabatPoZmianie(i, rabaty::Ulamek(pole(4), 10000.0, 4, rabat) ? rabat : Currency());
    }
    if (pola.size() > 5 && !pole(5).isEmpty()) {
        try {
            UstawDateStartZmiany(i, TdtTools::FromString(pole(5), 13));
        } catch (const EMException&) {
            // An unreadable date leaves the start where it was.
        }
    }
    return poprawna;
}

void TDmQORRabatyLojalnosciowe::Wczytaj()
{
    WyczyscZmiany();
    for (TTypKarty& t : FTypy) {
        // The index is the row's identity and has to survive the reset of all the other fields.
        const int indeks = t.Indeks;
        t = TTypKarty();
        t.Indeks = indeks;
    }
    FBlokada = false;
    TMConfig konfiguracja;
    PodajBazeDanych()->WczytajKonfiguracje(konfiguracja, u"RabatyLojalnosciowe"_s);
    const auto tekst = [&konfiguracja](const QString& klucz, QString& wartosc) {
        const TMCfgParam* p = konfiguracja.FindParam(klucz);
        if (p == nullptr)
            return false;
        wartosc = p->GetAsString();
        return true;
    };
    QString wartosc;
    // Numbering starts at Zmiana0 and the first missing or blank entry ends the list, so a gap
    // hides what follows. A rejected entry is only skipped: if Zmiana1 is dropped, Zmiana2 lands
    // at index 1.
    for (int n = 0; tekst(u"Zmiana"_s + QString::number(n), wartosc) && !wartosc.trimmed().isEmpty(); ++n) {
        const int i = DodajZmiane();
        if (!WczytajZmiane(i, wartosc))
            UsunZmiane(i);
    }
    const auto liczba = [&](const QString& klucz, int miejsca, Currency& wynik) {
        if (!tekst(klucz, wartosc))
            return false;
        const double skala = std::pow(10.0, miejsca);
        try {
            // Rounded to the places asked for: 12.346 with 2 places becomes 12.35. Amounts take 2
            // places, piece counts 3.
            wynik =
                Currency::FromDouble(std::round(TxfTools::FromDBField(wartosc.trimmed()) * skala) / skala);
        } catch (const EMException&) {
            // A limit that is no number stays unset rather than failing the whole settings.
            return false;
        }
        return true;
    };
    for (int n = 0; n < LiczbaTypowKart; ++n) {
        const QString nr = QString::number(n);
        if (tekst(u"TypKarty"_s + nr, wartosc))
            UstawNazweTypuKarty(n, wartosc);
        Currency x;
        if (liczba(u"LimitDziennyKarty"_s + nr, 2, x))
            UstawLimitDzienny(n, x);
        if (liczba(u"LimitTygodniowyKarty"_s + nr, 2, x))
            UstawLimitTygodniowy(n, x);
        if (liczba(u"LimitMiesiecznyKarty"_s + nr, 2, x))
            UstawLimitMiesieczny(n, x);
        if (liczba(u"SztukWMiesiacuDlaKarty"_s + nr, 3, x))
            UstawSztukWMiesiacu(n, x);
    }
    int numerSklepu = 0;
    // The lock is looked up only when a shop number can be had; otherwise it stays off. Text that
    // is no whole number reads as 0, which is off too.
    if (Wykazy != nullptr && Wykazy->PodajNumerSklepu(numerSklepu, false) &&
        tekst(u"BlokadaKonfiguracji"_s, wartosc))
        FBlokada = rabaty::Calkowita(wartosc.trimmed()) != 0;
}
