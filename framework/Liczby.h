#pragma once

#include "platform/korvel/Currency.h"

#include <QString>

class QVariant;

class TMField;

// One set of rules for every quantity, amount, price, line value, exchange
// rate and percentage: the same text is accepted, the same limits hold and
// the same rounding (half away from zero) happens in every window, record and
// import path. Values are fixed point with four decimals; where a rule speaks
// of an unrounded result, the exact result is rounded once to four decimals,
// and the operations that callers round further take the decimals themselves
// so that the exact value is rounded only once (4.9995 rounded to four and
// then to two would gain a cent).

// Sign rules of the readers.
enum TZnakLiczby { ZnakDowolny = 0, ZnakNieujemny = 1, ZnakDodatni = 2 };

// Text typed by the operator must stay below 1e10, a field below 1e11.
inline constexpr Currency LimitTekstu = Currency::FromRaw(10'000'000'000LL * Currency::Skala);
inline constexpr Currency LimitPola = Currency::FromRaw(100'000'000'000LL * Currency::Skala);
// Every store and SQL literal: within plus or minus 99,999,999,999.9999.
inline constexpr Currency LimitZapisu = Currency::FromRaw(100'000'000'000LL * Currency::Skala - 1);

// The reader under every text operation: optional sign, digits (grouped by
// threes as the Polish notation writes them, TxfTools::BezSeparatorowGrup),
// one decimal point or comma, blanks around; rounded to `miejsca` decimals
// (0 to 4).
// Anything else raises EMException. A number too long for the fixed-point
// type reads as plus or minus 1e14, beyond every limit, so that callers
// report it as out of range rather than as no number.
Currency CzytajLiczbe(const QString& tekst, int miejsca);
// Display text with at least `min` and at most `max` decimals and the
// workstation's decimal separator.
QString FormatujDziesietnie(Currency x, int min, int max);
// a * b / c rounded once to `miejsca` decimals; a result too large for the
// fixed-point type raises EQORWDError 2006, the error of a value no field can hold.
Currency PomnozPodziel(Currency a, Currency b, Currency c, int miejsca = Currency::Miejsca);

// Generic operations.
Currency ZamienTekstNaLiczbe(const QString& tekst, int miejsca, int znak, Currency limit);
Currency PobierzLiczbeZPola(const TMField& pole, int miejsca, int znak, Currency limit);
Currency PobierzPoprzedniaLiczbeZPola(const TMField& pole, int miejsca, int znak, Currency limit);
QString FormatujLiczbe(int miejsca, bool staleMiejsca, Currency x);
QString FormatujLiczbeGrupujac(bool grupuj, int miejsca, Currency x);
void UstawLiczbeWPolu(TMField& pole, Currency x);
QString FormatujLiczbeDlaBazy(Currency x);

// Quantities.
Currency ZamienTekstNaIlosc(const QString& tekst, int miejsca, bool dopuszczalnaUjemna);
Currency ZamienTekstWGramachNaIlosc(const QString& tekst, bool dopuszczalnaUjemna);
Currency PobierzIloscZPola(const TMField& pole, bool dopuszczalnaUjemna);
// The same for a value read off a cursor rather than a field.
Currency PobierzIloscZWartosci(const QVariant& wartosc, bool dopuszczalnaUjemna);
QString FormatujIlosc(int miejsca, bool staleMiejsca, Currency x);
QString FormatujIloscWGramach(Currency x);
void UstawIloscWPolu(TMField& pole, Currency x);
QString FormatujIloscDlaBazy(Currency x);
void DodajIloscDoPola(TMField& pole, Currency x);
Currency PodzielPrzezPrzelicznik(Currency ilosc, Currency przelicznik);
Currency PomnozPrzezPrzelicznik(Currency ilosc, Currency przelicznik);

// Amounts.
Currency ZamienTekstNaKwote(const QString& tekst);
Currency ZamienTekstWGroszachNaKwote(const QString& tekst);
Currency PobierzKwoteZPola(const TMField& pole, int miejsca);
Currency PobierzPoprzedniaKwoteZPola(const TMField& pole, int miejsca);
QString FormatujKwote(bool grupuj, Currency x);
void UstawKwoteWPolu(TMField& pole, Currency x);
QString FormatujKwoteDlaBazy(Currency x);

// Prices: stored with four decimals, entered and shown with two.
Currency ZamienTekstNaCene(const QString& tekst);
Currency ZamienTekstBruttoNaCeneNetto(const QString& tekst, int stawkaVat);
Currency PobierzCeneZPola(const TMField& pole);
QString FormatujCene(bool grupuj, Currency x);
QString FormatujCeneBrutto(int stawkaVat, bool grupuj, Currency netto);
QString FormatujCeneWGroszach(Currency x);
void UstawCeneWPolu(TMField& pole, Currency x);
QString FormatujCeneDlaBazy(Currency x);

// Line values.
Currency PobierzWartoscZPola(const TMField& pole, bool dopuszczalnaUjemna);
QString FormatujWartosc(bool grupuj, Currency x);
void UstawWartoscWPolu(TMField& pole, Currency x);

// Exchange rates.
Currency ZamienTekstNaKurs(const QString& tekst);
Currency PobierzKursZPola(const TMField& pole);
QString FormatujKurs(bool grupuj, Currency x);
void UstawKursWPolu(TMField& pole, Currency x);
QString FormatujKursDlaBazy(Currency x);
Currency OdwrocKurs(Currency kurs);
Currency PodzielKursy(Currency dzielnik, Currency kurs);

// Percentages (spreads), held as fractions: 12.5 % is 0.125.
Currency ZamienTekstNaProcent(const QString& tekst);
void NormalizujProcent(Currency& ulamek, bool zglaszajBlad);
QString FormatujProcent(int miejsca, Currency ulamek);
Currency PobierzProcentZPola(const TMField& pole);
void UstawProcentWPolu(TMField& pole, Currency ulamek);
Currency DoliczSpread(Currency spread, Currency kurs);
Currency OdliczSpread(Currency spread, Currency kurs);

// Arithmetic and comparison.
Currency ObliczWartosc(Currency ilosc, Currency cena, int miejsca = Currency::Miejsca);
// 0 for a quantity of 0.
Currency ObliczCeneJednostkowa(Currency ilosc, Currency wartosc, int miejsca = Currency::Miejsca);
// 0 for a divisor of 0: its caller divides an amount by a gross price that may be 0.
Currency PodzielIZaokraglij(int miejsca, Currency dzielna, Currency dzielnik);
int PorownajLiczby(int miejsca, Currency a, Currency b);
int PorownajZDokladnoscia(int miejsca, Currency a, Currency b);
int PorownajCeny(Currency a, Currency b);
int PorownajCenyBrutto(int stawkaVat, Currency nettoA, Currency nettoB);
