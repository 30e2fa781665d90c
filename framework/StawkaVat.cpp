/*
 * Turns VAT rates to and from text and fields, and works out net, gross and VAT amounts. For the
 * amounts a rate is clamped and becomes a fraction t that is never negative, so the divisor 1 + t
 * is at least 1. A single conversion is one multiplication and division by 1, t or 1 + t, rounded
 * to the decimals asked for. The price conversions go through a gross rounded to two decimals, and
 * the values of a document line are built up from rounded unit amounts.
 */
#include "framework/StawkaVat.h"

#include "framework/Liczby.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"

#include <algorithm>

namespace StawkaVat_detail
{

constexpr Currency Jeden = Currency::FromRaw(1 * Currency::Skala);

const QString Sekcja = QStringLiteral("QorWyDok_UQorVat");

int Ogranicz(int stawka)
{
    // A stored -5 becomes -1 and so counts as exempt; 12000 becomes 10000.
    return std::clamp(stawka, StawkaZwolniona, StawkaNajwyzsza);
}

// t = rate / 10000, exact in four decimals; 0 for no VAT.
Currency Ulamek(int stawka)
{
    // 2300 taken as a raw value is already 0.2300, so no division is needed; the exempt -1 is
    // raised to 0.
    return Currency::FromRaw(std::max(Ogranicz(stawka), 0));
}

} // namespace StawkaVat_detail

QString FormatujStawkeVat(int stawka, bool zeZnakiemProcentu)
{
    stawka = StawkaVat_detail::Ogranicz(stawka);
    // The exempt label comes back alone, even when the percent sign is asked for.
    if (stawka == StawkaZwolniona)
        return TMLgTools::GetString(StawkaVat_detail::Sekcja, QStringLiteral("return"), QStringLiteral("ZW"));
    // Hundredths of a percent are exactly the raw value of the percent / 100.
    QString tekst = FormatujDziesietnie(Currency::FromRaw(int64_t(stawka) * 100), 0, 2);
    return zeZnakiemProcentu ? tekst + QStringLiteral(" %") : tekst;
}

int ZamienTekstNaStawkeVat(const QString& tekst, bool ulamkoweStawki)
{
    QString t = tekst;
    t.remove(u'%');
    qsizetype poczatek = 0;
    // Leading blanks and control characters must go first, because the label test below looks at
    // the first two characters only.
    while (poczatek < t.size() && t[poczatek].unicode() <= u' ')
        ++poczatek;
    t = t.mid(poczatek);

    const QString etykieta = TMLgTools::GetString(StawkaVat_detail::Sekcja,
                                                  QStringLiteral("ifstrncmpistrc_str"), QStringLiteral("ZW"));
    // With the default label "ZW", a longer text such as "zwoln." is accepted too. This has to
    // come before the number is read, since the reader would be given letters.
    if (t.left(2).compare(etykieta.left(2), Qt::CaseInsensitive) == 0)
        return StawkaZwolniona;

    Currency v;
    try {
        v = CzytajLiczbe(t, ulamkoweStawki ? 1 : 0);
    } catch (const std::exception& e) {
        // A failure of the reader leaves here as error 2401, with the original exception handed on
        // when it is a std::exception.
        throw EQORWDError(2401, &e);
    } catch (...) {
        throw EQORWDError(2401);
    }
    // The reader gives at most one decimal, so v * 100 is a whole number of
    // hundredths already: no epsilon is needed against binary noise.
    if (v < -StawkaVat_detail::Jeden || v > Currency::FromInt(101))
        throw EQORWDError(2401);
    // 8.5 gives 850. The check above is only coarse: 100.5 passes it, gives 10050 here and is
    // refused by the exact limits below.
    const int64_t r = (v * Currency::FromInt(100)).Round(0).Trunc();
    if (r < StawkaZwolniona || r > StawkaNajwyzsza)
        throw EQORWDError(2401);
    return int(r);
}

int PobierzStawkeVatZPola(const TMField& pole)
{
    // A null field counts as 0 %, not as exempt.
    return pole.GetIsNull() ? 0 : StawkaVat_detail::Ogranicz(pole.GetAsInteger());
}

int PobierzPoprzedniaStawkeVatZPola(const TMField& pole)
{
    const QVariant poprzednia = pole.GetPreviousValue();
    return TMField::CzyNull(poprzednia) ? 0 : StawkaVat_detail::Ogranicz(pole.GetPreviousInteger());
}

// Stored as given: the clamping is the readers' business.
void UstawStawkeVatWPolu(TMField& pole, int stawka)
{
    pole.SetAsInteger(stawka);
}

int NormalizujStawkeVat(int stawka)
{
    return stawka == StawkaZwolniona ? 0 : stawka;
}

Currency ObliczBrutto(int stawka, Currency netto, int miejsca)
{
    const Currency t = StawkaVat_detail::Ulamek(stawka);
    // At 2300 a net of 10.00 gives 10.00 * 1.23 / 1 = 12.30.
    return PomnozPodziel(netto, StawkaVat_detail::Jeden + t, StawkaVat_detail::Jeden, miejsca);
}

Currency ObliczNetto(int stawka, Currency brutto, int miejsca)
{
    const Currency t = StawkaVat_detail::Ulamek(stawka);
    // The way back: 12.30 * 1 / 1.23 = 10.00.
    return PomnozPodziel(brutto, StawkaVat_detail::Jeden, StawkaVat_detail::Jeden + t, miejsca);
}

Currency ObliczVatOdNetto(int stawka, Currency netto, int miejsca)
{
    const Currency t = StawkaVat_detail::Ulamek(stawka);
    return PomnozPodziel(netto, t, StawkaVat_detail::Jeden, miejsca);
}

Currency ObliczVatOdBrutto(int stawka, Currency brutto, int miejsca)
{
    const Currency t = StawkaVat_detail::Ulamek(stawka);
    // The VAT contained in a gross: 12.30 * 0.23 / 1.23 = 2.30.
    return PomnozPodziel(brutto, t, StawkaVat_detail::Jeden + t, miejsca);
}

Currency PrzeliczCeneNaInnaStawke(int staraStawka, int nowaStawka, bool wlaczone, Currency cenaNetto)
{
    // Exempt and 0 % compare as equal, so a change between them hands the price back untouched,
    // without any rounding.
    if (!wlaczone || NormalizujStawkeVat(staraStawka) == NormalizujStawkeVat(nowaStawka) ||
        cenaNetto.IsZero())
        return cenaNetto;
    // From 2300 to 800, a net of 100.00 has the gross 123.00, and 123.00 / 1.08 gives about
    // 113.8889.
    return ObliczNetto(nowaStawka, ObliczBrutto(staraStawka, cenaNetto, 2));
}

Currency ZaokraglijNettoPrzezBrutto(int stawka, Currency cenaNetto)
{
    // Without VAT the gross equals the net, so rounding the net itself is enough.
    if (StawkaVat_detail::Ulamek(stawka).IsZero())
        return cenaNetto.Round(2);
    // At 2300 a net of 0.99 has the gross 1.2177, rounded to 1.22, which gives back a net of about
    // 0.9919.
    return ObliczNetto(stawka, ObliczBrutto(stawka, cenaNetto, 2));
}

namespace StawkaVat_detail
{

// The rate as a fraction in six decimals (rate / 10000 is exact in four); 0 for no VAT.
TLiczba6 Ulamek6(int stawka)
{
    return TLiczba6(Ulamek(stawka));
}

const TLiczba6 Jeden6 = TLiczba6(Jeden);

} // namespace StawkaVat_detail

TLiczba6 ObliczBrutto(int stawka, TLiczba6 netto, int miejsca)
{
    using namespace StawkaVat_detail;
    return TLiczba6::MulDiv(netto, Jeden6 + Ulamek6(stawka), Jeden6, miejsca);
}

TLiczba6 ObliczVatOdNetto(int stawka, TLiczba6 netto, int miejsca)
{
    using namespace StawkaVat_detail;
    return TLiczba6::MulDiv(netto, Ulamek6(stawka), Jeden6, miejsca);
}

TLiczba6 ObliczVatOdBrutto(int stawka, TLiczba6 brutto, int miejsca)
{
    using namespace StawkaVat_detail;
    const TLiczba6 t = Ulamek6(stawka);
    return TLiczba6::MulDiv(brutto, t, Jeden6 + t, miejsca);
}

void ObliczWartoscNettoIVat(TLiczba6& wartoscNetto, TLiczba6& wartoscVat, int stawka, Currency ilosc,
                            Currency cenaNetto, bool wgBrutto, bool dwaMiejsca)
{
    // The unit price, the unit VAT and both products below are rounded to this same number of
    // decimals.
    const int miejsca = dwaMiejsca ? 2 : TLiczba6::Miejsca;
    const TLiczba6 q(ilosc);
    TLiczba6 jednostkowa; // gross or net unit price, as the mode says
    TLiczba6 vatJednostkowy;
    if (wgBrutto) {
        jednostkowa = ObliczBrutto(stawka, TLiczba6(cenaNetto), miejsca);
        vatJednostkowy = ObliczVatOdBrutto(stawka, jednostkowa, miejsca);
    } else {
        jednostkowa = TLiczba6(cenaNetto).Round(miejsca);
        vatJednostkowy = ObliczVatOdNetto(stawka, jednostkowa, miejsca);
    }
    // The unit VAT is rounded before it is multiplied: at 2300, with two decimals, a net price of
    // 0.99 has the VAT 0.23, so ten pieces give 2.30, not the 2.28 that the total of 9.90 would
    // give.
    wartoscVat = TLiczba6::Iloczyn(vatJednostkowy, q, miejsca);
    // The VAT is a whole number of steps, so taking it off after rounding the
    // product is the same as rounding the difference.
    wartoscNetto = TLiczba6::Iloczyn(jednostkowa, q, miejsca);
    // In gross mode the product is still the gross value; taking off the VAT set above makes net
    // and VAT add up to it exactly.
    if (wgBrutto)
        wartoscNetto -= wartoscVat;
}

void ObliczWartoscNettoIVat(Currency& wartoscNetto, Currency& wartoscVat, int stawka, Currency ilosc,
                            Currency cenaNetto, bool wgBrutto, bool dwaMiejsca)
{
    TLiczba6 netto;
    TLiczba6 vat;
    // The TLiczba6 arguments select the six-decimal overload; each result is narrowed on its own
    // afterwards.
    ObliczWartoscNettoIVat(netto, vat, stawka, ilosc, cenaNetto, wgBrutto, dwaMiejsca);
    wartoscNetto = netto.DoCurrency();
    wartoscVat = vat.DoCurrency();
}
