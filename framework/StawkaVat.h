#pragma once

#include "framework/Liczba6.h"
#include "platform/korvel/Currency.h"

#include <QString>

class TMField;

// A VAT rate is a small integer of hundredths of a percent (2300 is 23 %,
// 850 is 8.5 %), -1 for goods exempt from VAT. Conversions clamp the rate to
// -1 .. 10000 first; a rate of 0 or below means no VAT at all.
//
// The conversions whose exact result callers round further take the decimals
// themselves (4 when not given), so that the exact value is rounded once.

inline constexpr int StawkaZwolniona = -1;
inline constexpr int StawkaNajwyzsza = 10000;

// The exempt label, or the rate in percent with up to two decimals.
QString FormatujStawkeVat(int stawka, bool zeZnakiemProcentu);
// The exempt label (its first two letters, any case) gives -1; a number its
// hundredths; anything else, or outside -1 .. 10000, EQORWDError 2401.
int ZamienTekstNaStawkeVat(const QString& tekst, bool ulamkoweStawki);
int PobierzStawkeVatZPola(const TMField& pole);
int PobierzPoprzedniaStawkeVatZPola(const TMField& pole);
void UstawStawkeVatWPolu(TMField& pole, int stawka);
// Exempt counts as 0 %.
int NormalizujStawkeVat(int stawka);

Currency ObliczBrutto(int stawka, Currency netto, int miejsca = Currency::Miejsca);
Currency ObliczNetto(int stawka, Currency brutto, int miejsca = Currency::Miejsca);
Currency ObliczVatOdNetto(int stawka, Currency netto, int miejsca = Currency::Miejsca);
Currency ObliczVatOdBrutto(int stawka, Currency brutto, int miejsca = Currency::Miejsca);
// The net price under the new rate that keeps the gross price to the grosz.
Currency PrzeliczCeneNaInnaStawke(int staraStawka, int nowaStawka, bool wlaczone, Currency cenaNetto);
// A net price whose gross is a whole number of grosze.
Currency ZaokraglijNettoPrzezBrutto(int stawka, Currency cenaNetto);
// The same at six decimals, for the values that are kept so until they are stored (`miejsca` 0 to 6).
TLiczba6 ObliczBrutto(int stawka, TLiczba6 netto, int miejsca);
TLiczba6 ObliczVatOdNetto(int stawka, TLiczba6 netto, int miejsca);
TLiczba6 ObliczVatOdBrutto(int stawka, TLiczba6 brutto, int miejsca);
// Net and VAT values of a document line, from the gross (wgBrutto) or the net
// unit price, with steps rounded to two decimals or else to six.
void ObliczWartoscNettoIVat(TLiczba6& wartoscNetto, TLiczba6& wartoscVat, int stawka, Currency ilosc,
                            Currency cenaNetto, bool wgBrutto, bool dwaMiejsca);
// The same brought to the four decimals of a field.
void ObliczWartoscNettoIVat(Currency& wartoscNetto, Currency& wartoscVat, int stawka, Currency ilosc,
                            Currency cenaNetto, bool wgBrutto, bool dwaMiejsca);
