/*
 * Reads, bounds, calculates and formats fixed-point numbers for texts, database fields and
 * display. The functions for quantities, amounts, prices, rates and percentages mostly just choose
 * the decimals, sign and limit and hand over to a few general ones. Text outside its range is
 * refused with an error, a field value is held at the bound, and a value to be stored is checked
 * against LimitZapisu. Multiplication and division by a factor go through PomnozPodziel, so the
 * result is rounded once and overflow becomes error 2006.
 */
#include "framework/Liczby.h"

#include "framework/QORWDError.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

namespace Liczby_detail
{

constexpr Currency Jeden = Currency::FromRaw(1 * Currency::Skala);
constexpr Currency NajmniejszyKrok = Currency::FromRaw(1); // 0.0001
constexpr Currency Sto = Currency::FromRaw(100 * Currency::Skala);

// 10^-d for d = 0..4.
Currency Krok(int miejsca)
{
    // Counted in ten-thousandths: 2 decimals multiply twice and give 100, that is 0.01. Callers
    // clamp the decimals to 0 to 4 first.
    int64_t krok = 1;
    for (int i = miejsca; i < Currency::Miejsca; ++i)
        krok *= 10;
    return Currency::FromRaw(krok);
}

// Both bounds belong to the range.
struct Zakres {
    Currency dol;
    Currency gora;
};

// The limit itself is outside the range: with a limit of 100 and 2 decimals the top is 99.99, and
// a positive number starts at 0.01. A sign other than the two tested gives a range symmetric about
// zero.
Zakres ZakresLiczby(int miejsca, int znak, Currency limit)
{
    Currency krok = Krok(miejsca);
    Currency gora = limit - krok;
    if (znak == ZnakNieujemny)
        return {Currency(), gora};
    if (znak == ZnakDodatni)
        return {krok, gora};
    return {-gora, gora};
}

Currency WZakresie(Currency v, int miejsca, int znak, Currency limit)
{
    // Rounding comes before the bounds, so with a limit of 100 the value 99.996 rounds to 100.00
    // and is then held at 99.99. The limit must leave the lower bound no higher than the upper, as
    // std::clamp requires.
    Zakres z = ZakresLiczby(miejsca, znak, limit);
    return std::clamp(v.Round(miejsca), z.dol, z.gora);
}

// Leading blanks and control characters go; what trails is the reader's.
QString BezWiodacychBialych(const QString& tekst)
{
    qsizetype i = 0;
    while (i < tekst.size() && tekst[i].unicode() <= u' ')
        ++i;
    return tekst.mid(i);
}

// The limit itself may still be stored; anything beyond it is refused, not cut down to it.
void SprawdzDoZapisu(Currency x)
{
    if (x > LimitZapisu || x < -LimitZapisu)
        throw EQORWDError(2006);
}

// The workstation's separators, read at every call like the rest of the
// display: a test or the operator may change the locale while running.
QString SeparatorDziesietny()
{
    return QLocale().decimalPoint();
}

QString SeparatorTysiecy()
{
    QString s = QLocale().groupSeparator();
    // A non-ASCII separator (the no-break space of the Polish locale) would not
    // survive an 8-bit export or a grid's plain text; a space reads the same.
    if (s.size() != 1 || s[0].unicode() < 1 || s[0].unicode() > 127)
        return QStringLiteral(" ");
    return s;
}

} // namespace Liczby_detail

// Cuts the text into sign, whole part and fraction, then rebuilds it with a dot for
// Currency::FromString, so a comma and a dot read alike. Text that is no number raises
// EMException.
Currency CzytajLiczbe(const QString& tekst, int miejsca)
{
    // [0-9] rather than \d: other scripts' digits are no number here.
    static const QRegularExpression wzor(QStringLiteral("^([+-]?)([0-9]*)(?:[.,]([0-9]*))?$"));
    miejsca = std::clamp(miejsca, 0, int(Currency::Miejsca));
    // The Polish grouped form the windows show ("1 234,50") reads back as the imports read it.
    const QString przyciety = tekst.trimmed();
    QString bezGrup;
    // The match reads its captures from this text: it outlives the match.
    const QStringView liczba = TxfTools::BezSeparatorowGrup(przyciety, bezGrup);
    const QRegularExpressionMatch m = wzor.match(liczba);
    // The pattern alone would accept an empty text, a lone sign or a lone separator, so a digit is
    // required on one side: ",5" and "5," are numbers, "," is not.
    if (!m.hasMatch() || (m.capturedLength(2) == 0 && m.capturedLength(3) == 0))
        throw EMException(
            QStringLiteral("Tekst %1 nie jest poprawną liczbą").arg(TxTools::Cytat(tekst, u'\'', u'\'')));
    const bool ujemna = m.captured(1) == u"-";
    QString calosci = m.captured(2);
    // Leading zeros go before the length is checked, so that only digits that count are counted;
    // one is kept so that "0" stays a number.
    while (calosci.size() > 1 && calosci.startsWith(u'0'))
        calosci.remove(0, 1);
    // An int64 of ten-thousandths ends near 9.2 * 10^14, so 15 digits might not fit. Such a text
    // returns 10^14 with its sign in place of its own value, and the caller has to apply a limit.
    if (calosci.size() > 14)
        return Currency::FromInt(ujemna ? -100'000'000'000'000LL : 100'000'000'000'000LL);
    // One digit past the wanted decimals decides the rounding; keeping more
    // would let the reader round at the fourth decimal first.
    const QString ulamek = m.captured(3).left(miejsca + 1);
    const QString dokladna = (ujemna ? QStringLiteral("-") : QString()) +
                             (calosci.isEmpty() ? QStringLiteral("0") : calosci) + u'.' + ulamek;
    // The optional is dereferenced without a check, so the text built above must keep to a form
    // FromString accepts.
    return Currency::FromString(dokladna)->Round(miejsca);
}

QString FormatujDziesietnie(Currency x, int min, int max)
{
    QString t = TxfTools::ToString(x, std::clamp(min, 0, 4), std::clamp(max, 0, 4));
    return t.replace(u'.', Liczby_detail::SeparatorDziesietny());
}

// Gives a * b / c. Each caller here makes sure that c is not zero before the call.
Currency PomnozPodziel(Currency a, Currency b, Currency c, int miejsca)
{
    try {
        return Currency::MulDiv(a, b, c, miejsca);
    } catch (const std::overflow_error& e) {
        // Beyond the fixed-point range lies far beyond any field as well.
        throw EQORWDError(2006, &e);
    }
}

// Raises 2405 when the text is no number and 2406 when the number is out of range, so the caller
// can tell the two apart.
Currency ZamienTekstNaLiczbe(const QString& tekst, int miejsca, int znak, Currency limit)
{
    miejsca = std::clamp(miejsca, 0, int(Currency::Miejsca));
    Currency v;
    try {
        v = CzytajLiczbe(Liczby_detail::BezWiodacychBialych(tekst), miejsca);
    } catch (const std::exception& e) {
        throw EQORWDError(2405, &e);
    } catch (...) {
        throw EQORWDError(2405);
    }
    // The number is already rounded when it is compared: with a limit of 100 and 2 decimals
    // "99.996" reads as 100.00 and is refused.
    Liczby_detail::Zakres z = Liczby_detail::ZakresLiczby(miejsca, znak, limit);
    if (v < z.dol || v > z.gora)
        throw EQORWDError(2406);
    return v;
}

// Fields are read without complaint: null reads 0, a value beyond the bounds
// is held at the bound.
Currency PobierzLiczbeZPola(const TMField& pole, int miejsca, int znak, Currency limit)
{
    miejsca = std::clamp(miejsca, 0, int(Currency::Miejsca));
    if (pole.GetIsNull())
        return {};
    return Liczby_detail::WZakresie(pole.GetAsCurrency(), miejsca, znak, limit);
}

// Follows the rules of PobierzLiczbeZPola, but on the field's previous value.
Currency PobierzPoprzedniaLiczbeZPola(const TMField& pole, int miejsca, int znak, Currency limit)
{
    miejsca = std::clamp(miejsca, 0, int(Currency::Miejsca));
    if (TMField::CzyNull(pole.GetPreviousValue()))
        return {};
    return Liczby_detail::WZakresie(pole.GetPreviousCurrency(), miejsca, znak, limit);
}

void UstawLiczbeWPolu(TMField& pole, Currency x)
{
    // Checked before the assignment, so a refused value leaves the field as it was.
    Liczby_detail::SprawdzDoZapisu(x);
    pole.SetAsCurrency(x);
}

QString FormatujLiczbe(int miejsca, bool staleMiejsca, Currency x)
{
    miejsca = std::clamp(miejsca, 0, int(Currency::Miejsca));
    // Up to three decimals are allowed even when fewer are asked for; staleMiejsca only sets how
    // many must appear.
    return FormatujDziesietnie(x, staleMiejsca ? miejsca : 0, std::max(miejsca, 3));
}

QString FormatujLiczbeGrupujac(bool grupuj, int miejsca, Currency x)
{
    miejsca = std::clamp(miejsca, 0, int(Currency::Miejsca));
    // The sign is later taken from the rounded value, so in the grouped form -0.004 with 2
    // decimals gives 0.00 without a minus.
    Currency r = x.Round(miejsca);
    if (!grupuj)
        return FormatujDziesietnie(r, miejsca, miejsca);
    const QString t = r.Abs().ToString(miejsca);
    // Where the dot stands, which is also the length of the whole part: "1234.50" has 7
    // characters, less 2 and 1 gives 4.
    const qsizetype kropka = miejsca > 0 ? t.size() - miejsca - 1 : t.size();
    const QString calosci = t.left(kropka);
    const QString separator = Liczby_detail::SeparatorTysiecy();
    QString wynik = r.Raw() < 0 ? QStringLiteral("-") : QString();
    for (qsizetype i = 0; i < calosci.size(); ++i) {
        // Groups are counted from the right: in "1234567" a separator goes in before index 1, with
        // 6 digits left, and before index 4, with 3 left.
        if (i > 0 && (calosci.size() - i) % 3 == 0)
            wynik += separator;
        wynik += calosci[i];
    }
    if (miejsca > 0)
        wynik += Liczby_detail::SeparatorDziesietny() + t.mid(kropka + 1);
    return wynik;
}

QString FormatujLiczbeDlaBazy(Currency x)
{
    Liczby_detail::SprawdzDoZapisu(x);
    return TxfTools::ToDBField(x);
}

// Quantities are held to three decimals, however many the caller asks for.
Currency ZamienTekstNaIlosc(const QString& tekst, int miejsca, bool dopuszczalnaUjemna)
{
    return ZamienTekstNaLiczbe(tekst, std::clamp(miejsca, 0, 3),
                               dopuszczalnaUjemna ? ZnakDowolny : ZnakNieujemny, LimitTekstu);
}

Currency ZamienTekstWGramachNaIlosc(const QString& tekst, bool dopuszczalnaUjemna)
{
    Currency gramy =
        ZamienTekstNaLiczbe(tekst, 0, dopuszczalnaUjemna ? ZnakDowolny : ZnakNieujemny, LimitTekstu);
    // Whole grams become thousandths of the unit: 1500 gives 1.5.
    return PomnozPodziel(gramy, Liczby_detail::Jeden, Currency::FromInt(1000), 3);
}

QString FormatujIlosc(int miejsca, bool staleMiejsca, Currency x)
{
    return FormatujLiczbe(std::clamp(miejsca, 0, 3), staleMiejsca, x);
}

QString FormatujIloscWGramach(Currency x)
{
    // Raw counts ten-thousandths and after rounding to three decimals ends in 0, so the division
    // is exact: 1.2346 is 12346, rounds to 12350 and gives 1235.
    return QString::number(x.Round(3).Raw() / 10);
}

QString FormatujIloscDlaBazy(Currency x)
{
    return FormatujLiczbeDlaBazy(x);
}

Currency PobierzIloscZPola(const TMField& pole, bool dopuszczalnaUjemna)
{
    return PobierzLiczbeZPola(pole, 3, dopuszczalnaUjemna ? ZnakDowolny : ZnakNieujemny, LimitPola);
}

// Applies the bounds and rounding of PobierzIloscZPola to a value that is not in a field; null
// reads 0 here too.
Currency PobierzIloscZWartosci(const QVariant& wartosc, bool dopuszczalnaUjemna)
{
    if (TMField::CzyNull(wartosc))
        return {};
    return Liczby_detail::WZakresie(TMField::NaKwote(wartosc), 3,
                                    dopuszczalnaUjemna ? ZnakDowolny : ZnakNieujemny, LimitPola);
}

void UstawIloscWPolu(TMField& pole, Currency x)
{
    UstawLiczbeWPolu(pole, x);
}

// A null field counts as 0, and the present quantity may be negative whatever the sign of x. The
// sum is rounded to three decimals before it is stored, and overflow in the addition is reported
// as 2006.
void DodajIloscDoPola(TMField& pole, Currency x)
{
    Currency suma;
    try {
        suma = (PobierzIloscZPola(pole, true) + x).Round(3);
    } catch (const std::overflow_error& e) {
        throw EQORWDError(2006, &e);
    }
    UstawIloscWPolu(pole, suma);
}

Currency PodzielPrzezPrzelicznik(Currency ilosc, Currency przelicznik)
{
    // A zero or negative factor is raised to 0.001, so the division always has a divisor.
    Currency f = std::max(przelicznik, Currency::FromRaw(10)); // at least 0.001
    return PomnozPodziel(ilosc, Liczby_detail::Jeden, f);
}

Currency PomnozPrzezPrzelicznik(Currency ilosc, Currency przelicznik)
{
    // The same floor as in PodzielPrzezPrzelicznik, so both directions use the same factor.
    Currency f = std::max(przelicznik, Currency::FromRaw(10));
    return PomnozPodziel(ilosc, f, Liczby_detail::Jeden);
}

Currency ZamienTekstNaKwote(const QString& tekst)
{
    return ZamienTekstNaLiczbe(tekst, 2, ZnakDowolny, LimitTekstu);
}

Currency ZamienTekstWGroszachNaKwote(const QString& tekst)
{
    Currency grosze = ZamienTekstNaLiczbe(tekst, 0, ZnakDowolny, LimitTekstu);
    // Whole grosze divided by 100: 12345 gives 123.45.
    return PomnozPodziel(grosze, Liczby_detail::Jeden, Liczby_detail::Sto, 2);
}

Currency PobierzKwoteZPola(const TMField& pole, int miejsca)
{
    return PobierzLiczbeZPola(pole, miejsca, ZnakDowolny, LimitPola);
}

Currency PobierzPoprzedniaKwoteZPola(const TMField& pole, int miejsca)
{
    return PobierzPoprzedniaLiczbeZPola(pole, miejsca, ZnakDowolny, LimitPola);
}

void UstawKwoteWPolu(TMField& pole, Currency x)
{
    UstawLiczbeWPolu(pole, x);
}

QString FormatujKwote(bool grupuj, Currency x)
{
    return FormatujLiczbeGrupujac(grupuj, 2, x);
}

QString FormatujKwoteDlaBazy(Currency x)
{
    return FormatujLiczbeDlaBazy(x);
}

Currency ZamienTekstNaCene(const QString& tekst)
{
    return ZamienTekstNaLiczbe(tekst, 2, ZnakNieujemny, LimitTekstu);
}

// The typed price is read as gross, with two decimals and no negatives, before the tax is taken
// off.
Currency ZamienTekstBruttoNaCeneNetto(const QString& tekst, int stawkaVat)
{
    return ObliczNetto(stawkaVat, ZamienTekstNaCene(tekst));
}

// A price typed in has two decimals, but one from a field keeps four; a negative one reads as 0.
Currency PobierzCeneZPola(const TMField& pole)
{
    return PobierzLiczbeZPola(pole, 4, ZnakNieujemny, LimitPola);
}

void UstawCeneWPolu(TMField& pole, Currency x)
{
    UstawLiczbeWPolu(pole, x);
}

QString FormatujCene(bool grupuj, Currency x)
{
    return FormatujLiczbeGrupujac(grupuj, 2, x);
}

QString FormatujCeneBrutto(int stawkaVat, bool grupuj, Currency netto)
{
    // The gross price is rounded to two decimals as it is calculated, so the figure shown is the
    // one PorownajCenyBrutto compares.
    return FormatujLiczbeGrupujac(grupuj, 2, ObliczBrutto(stawkaVat, netto, 2));
}

QString FormatujCeneWGroszach(Currency x)
{
    // Two decimals leave Raw a multiple of 100: 12.34 is 123400 and gives 1234.
    return QString::number(x.Round(2).Raw() / 100);
}

QString FormatujCeneDlaBazy(Currency x)
{
    return FormatujLiczbeDlaBazy(x);
}

Currency PobierzWartoscZPola(const TMField& pole, bool dopuszczalnaUjemna)
{
    return PobierzLiczbeZPola(pole, 4, dopuszczalnaUjemna ? ZnakDowolny : ZnakNieujemny, LimitPola);
}

void UstawWartoscWPolu(TMField& pole, Currency x)
{
    UstawLiczbeWPolu(pole, x);
}

QString FormatujWartosc(bool grupuj, Currency x)
{
    return FormatujLiczbeGrupujac(grupuj, 2, x);
}

// A typed rate must be above zero, so "0" raises 2406.
Currency ZamienTekstNaKurs(const QString& tekst)
{
    return ZamienTekstNaLiczbe(tekst, 4, ZnakDodatni, LimitTekstu);
}

// Unlike a typed rate, one from a field may be 0, for instance when the field is null; the
// calculations below raise it to the smallest step.
Currency PobierzKursZPola(const TMField& pole)
{
    return PobierzLiczbeZPola(pole, 4, ZnakNieujemny, LimitPola);
}

void UstawKursWPolu(TMField& pole, Currency x)
{
    UstawLiczbeWPolu(pole, x);
}

QString FormatujKurs(bool grupuj, Currency x)
{
    return FormatujLiczbeGrupujac(grupuj, 4, x);
}

QString FormatujKursDlaBazy(Currency x)
{
    return FormatujLiczbeDlaBazy(x);
}

// The floor is applied twice: to the rate, so as not to divide by zero, and to the result, because
// the inverse of 100000 is 0.00001, too small for four decimals, and would become 0. A rate of 4
// gives 0.25.
Currency OdwrocKurs(Currency kurs)
{
    Currency q = std::max(kurs, Liczby_detail::NajmniejszyKrok);
    return std::max(PomnozPodziel(Liczby_detail::Jeden, Liczby_detail::Jeden, q),
                    Liczby_detail::NajmniejszyKrok);
}

// The divisor comes first: the result is kurs / dzielnik, with the divisor raised to at least
// 0.0001.
Currency PodzielKursy(Currency dzielnik, Currency kurs)
{
    Currency q = std::max(dzielnik, Liczby_detail::NajmniejszyKrok);
    return PomnozPodziel(kurs, Liczby_detail::Jeden, q);
}

// Returns a fraction: "23" gives 0.23. Two decimals of a percent are the four decimals of a
// Currency, so dividing by 100 loses nothing.
Currency ZamienTekstNaProcent(const QString& tekst)
{
    // The reader's own error passes on unchanged: only the range is 2414.
    Currency p = PomnozPodziel(CzytajLiczbe(tekst, 2), Liczby_detail::Jeden, Liczby_detail::Sto);
    NormalizujProcent(p, true);
    return p;
}

// Holds the multiplier 1 + p between 0.0001 and 1.9999, so the fraction lies between -0.9999 and
// 0.9999 and 1 + p is never zero, which OdliczSpread needs in order to divide. With zglaszajBlad a
// value outside raises 2414: 150% is 1.5 and gives 2.5. Without it the value is moved to the
// nearer bound.
void NormalizujProcent(Currency& ulamek, bool zglaszajBlad)
{
    constexpr Currency Dol = Currency::FromRaw(1);      // 1 + p at least 0.0001
    constexpr Currency Gora = Currency::FromRaw(19999); // and at most 1.9999
    Currency m = Liczby_detail::Jeden + ulamek;
    bool pozaZakresem = m < Dol || m > Gora;
    if (pozaZakresem && zglaszajBlad)
        throw EQORWDError(2414);
    ulamek = std::clamp(m, Dol, Gora) - Liczby_detail::Jeden;
}

QString FormatujProcent(int miejsca, Currency ulamek)
{
    // The fraction is a copy, so the caller's value does not change when it is normalised.
    NormalizujProcent(ulamek, false);
    return FormatujDziesietnie(ulamek * Liczby_detail::Sto, std::clamp(miejsca, 0, 2), 2);
}

// A fraction as stored, not normalised: the caller decides what to do with it.
Currency PobierzProcentZPola(const TMField& pole)
{
    return PobierzLiczbeZPola(pole, 4, ZnakDowolny, LimitPola);
}

void UstawProcentWPolu(TMField& pole, Currency ulamek)
{
    UstawLiczbeWPolu(pole, ulamek);
}

// Multiplies by 1 + spread: a rate of 4 with a spread of 0.05 gives 4.2.
Currency DoliczSpread(Currency spread, Currency kurs)
{
    NormalizujProcent(spread, false);
    Currency q = std::max(kurs, Liczby_detail::NajmniejszyKrok);
    return PomnozPodziel(q, Liczby_detail::Jeden + spread, Liczby_detail::Jeden);
}

Currency OdliczSpread(Currency spread, Currency kurs)
{
    NormalizujProcent(spread, false);
    Currency q = std::max(kurs, Liczby_detail::NajmniejszyKrok);
    return PomnozPodziel(q, Liczby_detail::Jeden, Liczby_detail::Jeden + spread);
}

Currency ObliczWartosc(Currency ilosc, Currency cena, int miejsca)
{
    return PomnozPodziel(ilosc, cena, Liczby_detail::Jeden, miejsca);
}

// A quantity of zero has no unit price and gives 0 instead of an error.
Currency ObliczCeneJednostkowa(Currency ilosc, Currency wartosc, int miejsca)
{
    if (ilosc.IsZero())
        return {};
    return PomnozPodziel(wartosc, Liczby_detail::Jeden, ilosc, miejsca);
}

Currency PodzielIZaokraglij(int miejsca, Currency dzielna, Currency dzielnik)
{
    // A zero divisor gives 0, so the caller cannot tell it from a true result of 0.
    if (dzielnik.IsZero())
        return {};
    return PomnozPodziel(dzielna, Liczby_detail::Jeden, dzielnik, std::clamp(miejsca, 0, 3));
}

// Returns 1, 0 or -1 after rounding each number separately. With 2 decimals 1.006 and 1.014 are
// equal, both being 1.01, while 1.004 and 1.006 differ although they lie closer together.
int PorownajZDokladnoscia(int miejsca, Currency a, Currency b)
{
    // Exact fixed point: the difference of the rounded values needs no
    // rounding of its own.
    Currency ra = a.Round(miejsca);
    Currency rb = b.Round(miejsca);
    return ra > rb ? 1 : (ra < rb ? -1 : 0);
}

int PorownajLiczby(int miejsca, Currency a, Currency b)
{
    return PorownajZDokladnoscia(std::clamp(miejsca, 0, 3), a, b);
}

// Prices are compared at two decimals, so a difference only in the third or fourth decimal of a
// stored price may count as none.
int PorownajCeny(Currency a, Currency b)
{
    return PorownajZDokladnoscia(2, a, b);
}

// The net prices are compared by their rounded gross prices, so two different net prices can come
// out equal.
int PorownajCenyBrutto(int stawkaVat, Currency nettoA, Currency nettoB)
{
    return PorownajZDokladnoscia(2, ObliczBrutto(stawkaVat, nettoA, 2), ObliczBrutto(stawkaVat, nettoB, 2));
}
