/*
 * Holds one fraction and uses it to raise, lower or compare prices and to show or read it as a
 * percent. Values enter through a setter, a text or a pair of prices and are checked against
 * PodajMinimum and PodajMaksimum, which are virtual and here depend on the current form. Reading
 * bounds the value again, so the price arithmetic never sees a divisor of zero. A text out of
 * range throws, while the other ways in clamp and answer or stay silent.
 */
#include "framework/QORModyfikatorBase.h"

#include "framework/Liczby.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MLgTools.h"

#include <algorithm>

namespace QORModyfikatorBase_detail
{

constexpr Currency Jeden = Currency::FromRaw(1 * Currency::Skala);
constexpr Currency Sto = Currency::FromRaw(100 * Currency::Skala);
constexpr Currency Grosz = Currency::FromRaw(100);
// With these bounds 1 - v (margin form) and 1 + v (mark-up form) stay at
// least 0.0001.
constexpr Currency MaksimumMarzy = Currency::FromRaw(9999);
constexpr Currency MinimumNarzutu = Currency::FromRaw(-9999);
constexpr Currency Nieskonczonosc = Currency::FromRaw(9'999'999'999LL); // 999999.9999

Currency Procent(Currency ulamek)
{
    return ulamek * Sto;
}

// A price of at least one grosz, and whether it already was.
bool CoNajmniejGrosz(Currency& cena)
{
    // Rounding comes before the test: 0.006 becomes 0.01 and passes, 0.004 becomes 0.00, is raised
    // to 0.01 and reported as false.
    cena = cena.Round(2);
    if (cena < Grosz) {
        cena = Grosz;
        return false;
    }
    return true;
}

// The percent as the operator sees it.
Currency DoPokazania(const TQORModyfikatorBase& m)
{
    Currency v = m.PodajWartosc();
    return Procent(m.CzyPokazywacUjemnie() ? -v : v);
}

} // namespace QORModyfikatorBase_detail

// Any number other than 0 selects the mark-up form.
TQORModyfikatorBase::TQORModyfikatorBase(int formaNarzutu)
    : FormaNarzutu(formaNarzutu != 0 ? FormaNarzut : FormaMarza)
{
}

Currency TQORModyfikatorBase::PodajMinimum() const
{
    namespace d = QORModyfikatorBase_detail;
    return FormaNarzutu == FormaMarza ? -d::Nieskonczonosc : d::MinimumNarzutu;
}

Currency TQORModyfikatorBase::PodajMaksimum() const
{
    namespace d = QORModyfikatorBase_detail;
    return FormaNarzutu == FormaMarza ? d::MaksimumMarzy : d::Nieskonczonosc;
}

bool TQORModyfikatorBase::OgraniczDoZakresu(Currency& ulamek) const
{
    // The bounds are virtual calls, so a derived class that narrows them narrows every setter and
    // the reading too.
    Currency w = std::clamp(ulamek, PodajMinimum(), PodajMaksimum());
    bool wZakresie = w == ulamek;
    ulamek = w;
    return wZakresie;
}

Currency TQORModyfikatorBase::PodajWartosc() const
{
    // Bounds a copy, which leaves the stored value as it is.
    Currency v = WartoscModyfikatora;
    OgraniczDoZakresu(v);
    return v;
}

bool TQORModyfikatorBase::UstawWartosc(Currency ulamek)
{
    bool ok = OgraniczDoZakresu(ulamek);
    WartoscModyfikatora = ulamek;
    return ok;
}

void TQORModyfikatorBase::UstawFormeNarzutu(bool narzut)
{
    namespace d = QORModyfikatorBase_detail;
    // m / (1 - m) is 1 / (1 - m) - 1, and n / (1 + n) is 1 - 1 / (1 + n), each
    // in one division, so that the value is rounded once and a margin turned
    // into a mark-up and back comes out as it was.
    Currency v = PodajWartosc();
    // The form changes before UstawWartosc, because the bounds it applies depend on the form. For
    // 80 and 100 the margin 0.2 becomes 0.2 / 0.8 = 0.25, and back 0.25 / 1.25 = 0.2.
    if (FormaNarzutu == FormaMarza && narzut) {
        FormaNarzutu = FormaNarzut;
        UstawWartosc(PomnozPodziel(v, d::Jeden, d::Jeden - v));
    } else if (FormaNarzutu == FormaNarzut && !narzut) {
        FormaNarzutu = FormaMarza;
        UstawWartosc(PomnozPodziel(v, d::Jeden, d::Jeden + v));
    }
}

QString TQORModyfikatorBase::FormatujZProcentem() const
{
    return Formatuj() + QStringLiteral(" %");
}

QString TQORModyfikatorBase::FormatujDwaMiejsca() const
{
    return FormatujDziesietnie(QORModyfikatorBase_detail::DoPokazania(*this), 2, 2);
}

QString TQORModyfikatorBase::Formatuj() const
{
    return FormatujDziesietnie(QORModyfikatorBase_detail::DoPokazania(*this), 0, 2);
}

QString TQORModyfikatorBase::FormatujZaokraglony(int miejsca, bool pokazZero, bool zProcentem) const
{
    miejsca = std::clamp(miejsca, 0, 2);
    Currency r = QORModyfikatorBase_detail::DoPokazania(*this).Round(miejsca);
    // Zero is tested after rounding, so 0.3 % shown with no decimals counts as zero and gives an
    // empty text.
    if (r.IsZero() && !pokazZero)
        return {};
    QString tekst = FormatujDziesietnie(r, miejsca, miejsca);
    return zProcentem ? tekst + QStringLiteral(" %") : tekst;
}

void TQORModyfikatorBase::UstawZTekstu(const QString& tekst)
{
    namespace d = QORModyfikatorBase_detail;
    Currency v;
    // Both handlers end in a throw, so the lines below run only with a number that was read; the
    // member is assigned last and keeps its old value on an error.
    try {
        v = PomnozPodziel(CzytajLiczbe(tekst, 2), d::Jeden, d::Sto);
    } catch (const std::exception& e) {
        ZglosBladZakresu(&e);
    } catch (...) {
        ZglosBladZakresu(nullptr);
    }
    // The typed sign is turned before the bounds are checked, as those apply to the stored sign.
    if (CzyPokazywacUjemnie())
        v = -v;
    if (!OgraniczDoZakresu(v))
        ZglosBladZakresu(nullptr);
    WartoscModyfikatora = v;
}

void TQORModyfikatorBase::UstawZSetnychProcenta(const QString& tekst)
{
    Currency v;
    try {
        // 1250 / 10000 gives 0.125; a number out of bounds is clamped by UstawWartosc without an
        // error.
        v = PomnozPodziel(CzytajLiczbe(tekst, 0), QORModyfikatorBase_detail::Jeden, Currency::FromInt(10000));
    } catch (...) {
        v = Currency();
    }
    UstawWartosc(v);
}

void TQORModyfikatorBase::ZglosBladZakresu(const std::exception* wewnetrzny) const
{
    namespace d = QORModyfikatorBase_detail;
    Currency dol = PodajMinimum();
    Currency gora = PodajMaksimum();
    // With the sign turned, the ends also swap places: a stored range of 0 to 99.99 % is reported
    // as -99.99 to 0 %.
    if (CzyPokazywacUjemnie()) {
        Currency pokazywanyDol = -gora;
        gora = -dol;
        dol = pokazywanyDol;
    }
    QString zakres = TMLgTools::GetString(QStringLiteral("QorWyDok_UQorMod"), QStringLiteral("str"),
                                          QStringLiteral("Dopuszczalny zakres:")) +
                     QStringLiteral("\r\n") + FormatujDziesietnie(d::Procent(dol), 0, 2) +
                     QStringLiteral(" % .. ") + FormatujDziesietnie(d::Procent(gora), 0, 2) +
                     QStringLiteral(" %");
    throw EQORWDError(2402, wewnetrzny, zakres);
}

bool TQORModyfikatorBase::UstawWyliczona(Currency* wynik, Currency wartosc, bool ok)
{
    if (wynik)
        *wynik = wartosc;
    // UstawWartosc stands first so that the value is stored even when ok is already false.
    return UstawWartosc(wartosc) && ok;
}

bool TQORModyfikatorBase::WyliczZCen(Currency* wynik, Currency pierwsza, Currency druga)
{
    namespace d = QORModyfikatorBase_detail;
    bool ok = d::CoNajmniejGrosz(pierwsza);
    // The call stands before ok so that the second price is corrected even when the first one
    // failed; either may become the divisor below.
    ok = d::CoNajmniejGrosz(druga) && ok;
    // (b - a) / b is 1 - a / b in one division; (b - a) / a is b / a - 1.
    Currency v = PomnozPodziel(druga - pierwsza, d::Jeden, FormaNarzutu == FormaMarza ? druga : pierwsza);
    return UstawWyliczona(wynik, v, ok);
}

Currency TQORModyfikatorBase::PodniesCene(Currency cena, int miejsca) const
{
    namespace d = QORModyfikatorBase_detail;
    // With margin 0.2 a price of 80 becomes 80 / 0.8 = 100; with mark-up 0.25 it becomes 80 * 1.25
    // = 100.
    Currency v = PodajWartosc();
    if (FormaNarzutu == FormaMarza)
        return PomnozPodziel(cena, d::Jeden, d::Jeden - v, miejsca);
    return PomnozPodziel(cena, d::Jeden + v, d::Jeden, miejsca);
}

Currency TQORModyfikatorBase::ObnizCene(Currency cena, int miejsca) const
{
    namespace d = QORModyfikatorBase_detail;
    // The inverse of PodniesCene: 100 * 0.8 = 80 for margin 0.2, and 100 / 1.25 = 80 for mark-up
    // 0.25.
    Currency v = PodajWartosc();
    if (FormaNarzutu == FormaMarza)
        return PomnozPodziel(cena, d::Jeden - v, d::Jeden, miejsca);
    return PomnozPodziel(cena, d::Jeden, d::Jeden + v, miejsca);
}
