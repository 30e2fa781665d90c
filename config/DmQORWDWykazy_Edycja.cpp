// The editing handlers many parameters share: read-only drop lists, up-down numbers, plain integers, bounded
// counts, discounts, price-change margins and an amount.

#include "config/DmQORWDWykazy.h"

#include "config/EdycjaParametrow.h"
#include "framework/Liczby.h"
#include "framework/QORMarginesZmianyCen.h"
#include "framework/QORRabatKontrahenta.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/xfTools.h"

#include <climits>

using namespace EdycjaParametrow;

// The stored integer serves as an index into the drop list and is bounded to the list before use.
// With three entries, a stored 7 shows the third and a stored -1 the first. An empty list must be
// ruled out beforehand, as it has no valid index; the text then stays empty.
void TDmQORWDWykazy::CfgParamsReadOnlyDropGetText(TMCfgParam& p, QString& tekst, bool)
{
    const QStringList& lista = p.GetDropList();
    tekst.clear();
    if (!lista.isEmpty())
        tekst = lista[Ogranicz(p.GetAsInteger(), 0, int(lista.size()) - 1)];
}

// The choice is saved by its index alone; the text that comes with it is ignored.
void TDmQORWDWykazy::CfgParamsReadOnlyDropSetText(TMCfgParam& p, const QString&, int indeks)
{
    ZapiszIndeks(p, indeks);
}

void TDmQORWDWykazy::CfgParamsUpDownBtnClick(TMCfgParam& p, bool& wDol)
{
    // The raw stored text, not its decoding: a value outside the range steps from where it is stored.
    const qint64 v = LiczbaLub(p.GetValue(), 0) + (wDol ? -1 : 1);
    // The step is computed in 64 bits and bounded before it becomes an int, so stepping up from
    // INT_MAX stays at INT_MAX instead of wrapping.
    p.SetAsInteger(Ogranicz(v, INT_MIN, INT_MAX));
    // Runs after the write because it works on the value the parameter now holds.
    Normalizuj(p);
}

// Text that does not read as a number falls back to the parameter's current integer, so typing
// "abc" over 12 writes 12 again. Unlike the arrow handler, the fallback takes the decoded value,
// not the raw text.
void TDmQORWDWykazy::CfgParamsUpDownSetText(TMCfgParam& p, const QString& tekst, int)
{
    qint64 v = 0;
    if (!CzytajLiczbe(tekst.trimmed(), v))
        v = p.GetAsInteger();
    p.SetAsInteger(Ogranicz(v, INT_MIN, INT_MAX));
    Normalizuj(p);
}

void TDmQORWDWykazy::CfgParamsIntGetText(TMCfgParam& p, QString& tekst, bool)
{
    tekst = QString::number(p.GetAsInteger());
}

void TDmQORWDWykazy::CfgParamsIntSetText(TMCfgParam& p, const QString& tekst, int indeks)
{
    // Blank text means zero here and is handled before the shared handler, which would otherwise
    // decide what an unreadable entry becomes.
    if (tekst.trimmed().isEmpty()) {
        p.SetAsInteger(0);
        Normalizuj(p);
    } else {
        CfgParamsUpDownSetText(p, tekst, indeks);
    }
}

// The requested kind is ignored: one bounded number is handed to all the outputs. A stored "12000"
// reads as 9999, while "-3" and text that is no number read as 0.
void TDmQORWDWykazy::CfgParamsIleDniDecode(const TMCfgParam& p, int, QString& t, int& i, double& f, double& e,
                                           TDateTime& d)
{
    Wypelnij(Ogranicz(LiczbaLub(p.GetValue().trimmed(), 0), 0, 9999), t, i, f, e, d);
}

void TDmQORWDWykazy::CfgParamsIleDniEncode(TMCfgParam& p, int rodzaj, const QString& t, int i, double f,
                                           double e, TDateTime d)
{
    p.DefaultEncode(rodzaj, t, i, f, e, d);
    // The default encoding has to come first: its stored text is read back and bounded here, so a
    // value given in whichever form ends up as a whole number from 0 to 9999.
    p.SetValue(QString::number(Ogranicz(LiczbaLub(p.GetValue().trimmed(), 0), 0, 9999)));
}

void TDmQORWDWykazy::CfgParamsIleDniGetText(TMCfgParam& p, QString& tekst, bool pokaz)
{
    const int v = p.GetAsInteger();
    tekst = QString::number(v);
    // The unit is added only for display, leaving bare digits otherwise. The singular goes with
    // exactly 1, so 0 and 5 both take the plural.
    if (pokaz)
        tekst += v == 1 ? Tekst("Text_00009", " dzień") : Tekst("Text_00010", " dni");
}

namespace
{
// Counts read from the trimmed text (0 when it is no number), bounded, every output filled.
void LicznikDecode(const TMCfgParam& p, int min, int max, QString& t, int& i, double& f, double& e,
                   TDateTime& d)
{
    Wypelnij(Ogranicz(LiczbaLub(p.GetValue().trimmed(), 0), min, max), t, i, f, e, d);
}
} // namespace

// Since unreadable text counts as 0 and the lower bound is 1, an empty or damaged value reads as
// 1.
void TDmQORWDWykazy::CfgZakres_1_999_Decode(const TMCfgParam& p, int, QString& t, int& i, double& f, double& e,
                                            TDateTime& d)
{
    LicznikDecode(p, 1, 999, t, i, f, e, d);
}

// Zero is a valid value here, unlike in the 1 to 999 handler, so unreadable text stays 0.
void TDmQORWDWykazy::CfgSprzedazParamsSprzedazRozliczacMinutDecode(const TMCfgParam& p, int, QString& t, int& i,
                                                                   double& f, double& e, TDateTime& d)
{
    LicznikDecode(p, 0, 999, t, i, f, e, d);
}

void TDmQORWDWykazy::CfgInneParamsUslugaZamkDniaOpoznienieRozliczaniaDecode(const TMCfgParam& p, int rodzaj,
                                                                            QString& t, int& i, double& f,
                                                                            double& e, TDateTime& d)
{
    // The bound covers only integer reads, and only i is written then. Other kinds go through the
    // default decoding, so a stored "1500" gives 999 as an integer but is not limited here in its
    // other forms.
    if (rodzaj == TMCfgParam::mftInteger)
        i = Ogranicz(LiczbaLub(p.GetValue().trimmed(), 0), 0, 999);
    else
        p.DefaultDecode(rodzaj, t, i, f, e, d);
}

void TDmQORWDWykazy::CfgPartieParamsUslugaZamkDniaOpoznienieRozliczaniaGetText(TMCfgParam& p, QString& tekst,
                                                                                bool pokaz)
{
    const int v = p.GetAsInteger();
    tekst = QString::number(v);
    if (pokaz)
        tekst += v == 1 ? Tekst("TDmQORWDCfgPartiText_00002", " dzień") : Tekst("TDmQORWDCfgPartiText_00003", " dni");
}

void TDmQORWDWykazy::CfgWykazyParamsPoIluMinutachInfoOBrakuPolaczeniazKKDecode(const TMCfgParam& p, int rodzaj,
                                                                               QString& t, int& i, double& f,
                                                                               double& e, TDateTime& d)
{
    if (rodzaj == TMCfgParam::mftInteger)
        i = Ogranicz(LiczbaLub(p.GetValue(), 0), 0, 999999);
    else
        p.DefaultDecode(rodzaj, t, i, f, e, d);
}

// Gives the largest number with the given count of digits: for 3 the loop runs twice, 9 to 99 to
// 999. A limit outside 1 to 8 gives nine nines, which still fits an int where ten would not.
int TDmQORWDWykazy::PodajMaksimumZakresu(int limit)
{
    if (limit < 1 || limit > 8)
        return 999999999;
    int wynik = 9;
    for (int n = 1; n < limit; ++n)
        wynik = wynik * 10 + 9;
    return wynik;
}

void TDmQORWDWykazy::CfgZSKZakresOd1Decode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                           double& e, TDateTime& d)
{
    // The edit limit acts as a digit count: with a limit of 4, a stored "12345" reads as 9999.
    // Unreadable text becomes 0 and is then raised to 1.
    if (rodzaj == TMCfgParam::mftInteger)
        i = Ogranicz(LiczbaLub(p.GetValue().trimmed(), 0), 1, PodajMaksimumZakresu(p.GetEditLimit()));
    else
        p.DefaultDecode(rodzaj, t, i, f, e, d);
}

void TDmQORWDWykazy::CfgZSKZakresOd1Encode(TMCfgParam& p, int rodzaj, const QString& t, int i, double f,
                                           double e, TDateTime d)
{
    // Bounded before the default encoding so that the stored integer already lies in the range the
    // decoder accepts. Other kinds are passed on unchanged.
    if (rodzaj == TMCfgParam::mftInteger)
        i = Ogranicz(i, 1, PodajMaksimumZakresu(p.GetEditLimit()));
    p.DefaultEncode(rodzaj, t, i, f, e, d);
}

void TDmQORWDWykazy::CfgZSKZakresOd1SetText(TMCfgParam& p, const QString& tekst, int)
{
    // Blank text leaves the stored value as it was, unlike the plain integer handler, which turns
    // it into 0.
    if (tekst.trimmed().isEmpty())
        return;
    // Only the int range is enforced at this point; the range from 1 to the digit maximum is the
    // concern of the Decode and Encode pair.
    p.SetAsInteger(Ogranicz(LiczbaLub(tekst.trimmed(), p.GetAsInteger()), INT_MIN, INT_MAX));
}

void TDmQORWDWykazy::CfgZSKZakresOd1BtnClick(TMCfgParam& p, bool& wDol)
{
    // Steps from the decoded value, not the raw text, and widens it first so that adding 1 cannot
    // overflow an int.
    p.SetAsInteger(Ogranicz(qint64(p.GetAsInteger()) + (wDol ? -1 : 1), INT_MIN, INT_MAX));
}

// --- Discounts and margins: the fraction kept within its modifier's range ---

void TDmQORWDWykazy::CfgParamsRabatKthDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                             double& e, TDateTime& d)
{
    p.DefaultDecode(rodzaj, t, i, f, e, d);
    // Only the extended form passes through the discount object, which applies its range; the
    // other kinds keep their default decoding.
    if (rodzaj == TMCfgParam::mftExtended) {
        TQORRabatKontrahenta rabat(false, false);
        rabat.UstawWartosc(Currency::FromDouble(e));
        e = rabat.PodajWartosc().ToDouble();
    }
}

void TDmQORWDWykazy::CfgParamsRabatKthGetText(TMCfgParam& p, QString& tekst, bool pokaz)
{
    TQORRabatKontrahenta rabat(false, false);
    rabat.UstawWartosc(Currency::FromDouble(p.GetAsExtended()));
    tekst = pokaz ? rabat.FormatujZProcentem() : rabat.Formatuj();
}

void TDmQORWDWykazy::CfgParamsRabatKthSetText(TMCfgParam& p, const QString& tekst, int)
{
    TQORRabatKontrahenta rabat(false, false);
    // A blank entry stores an empty amount directly instead of being parsed as a discount.
    if (tekst.trimmed().isEmpty())
        rabat.UstawWartosc(Currency());
    else
        rabat.UstawZTekstu(tekst.trimmed());
    p.SetAsExtended(rabat.PodajWartosc().ToDouble());
}

void TDmQORWDWykazy::CfgParamsRabatKthBtnClick(TMCfgParam& p, bool& wDol)
{
    TQORRabatKontrahenta rabat(false, false);
    rabat.UstawWartosc(Currency::FromDouble(p.GetAsExtended()));
    // Whole percents: the arrow first rounds to one, then moves one point.
    const double v = TxfTools::Round(rabat.PodajWartosc().ToDouble(), 2) + (wDol ? -0.01 : 0.01);
    // Rounding again clears the binary residue of adding 0.01, and the discount object then
    // applies its range. A stored 0.054 stepped up goes to 0.05, then 0.06.
    rabat.UstawWartosc(Currency::FromDouble(TxfTools::Round(v, 2)));
    p.SetAsExtended(rabat.PodajWartosc().ToDouble());
}

void TDmQORWDWykazy::CfgParamsMarginesZmianDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                  double& f, double& e, TDateTime& d)
{
    double rozszerzona = 0;
    // Whatever kind is asked for, the value is first read as extended into a local, so each form
    // below derives from the same bounded fraction.
    p.DefaultDecode(TMCfgParam::mftExtended, t, i, f, rozszerzona, d);
    TQORMarginesZmianyCen margines;
    margines.UstawWartosc(Currency::FromDouble(rozszerzona));
    const double v = margines.PodajWartosc().ToDouble();
    switch (rodzaj) {
    case TMCfgParam::mftString:
        t = margines.FormatujZProcentem();
        break;
    case TMCfgParam::mftInteger:
        i = int(v);
        break;
    case TMCfgParam::mftFloat:
        f = v;
        break;
    case TMCfgParam::mftExtended:
        e = v;
        break;
    default:
        d = TDateTime();
    }
}

void TDmQORWDWykazy::CfgParamsMarginesZmianGetText(TMCfgParam& p, QString& tekst, bool pokaz)
{
    TQORMarginesZmianyCen margines;
    margines.UstawWartosc(Currency::FromDouble(p.GetAsExtended()));
    tekst = pokaz ? margines.FormatujZProcentem() : margines.Formatuj();
    // The test uses the margin after its range was applied, and a zero gets its wording whether or
    // not the text is for display.
    if (margines.PodajWartosc().Raw() != 0)
        return;
    // What zero means depends on the parameter: no limit for the first name, a switched-off alarm
    // for the rest. MarginesProcBlokCenyZak matches neither branch and keeps its formatted zero.
    if (p.HasName(QStringLiteral("WidelkiCenSpWKarcie")))
        tekst = Tekst("Text_00006", "<bez limitu>");
    else if (!p.HasName(QStringLiteral("MarginesProcBlokCenyZak")))
        tekst = Tekst("Text_00007", "<alarm wyłączony>");
}

void TDmQORWDWykazy::CfgParamsMarginesZmianSetText(TMCfgParam& p, const QString& tekst, int)
{
    TQORMarginesZmianyCen margines;
    margines.UstawZTekstu(tekst.trimmed());
    p.SetAsExtended(margines.PodajWartosc().ToDouble());
}

void TDmQORWDWykazy::CfgParamsMarginesZmianBtnClick(TMCfgParam& p, bool& wDol)
{
    TQORMarginesZmianyCen margines;
    // Moves by one percentage point without rounding to whole percents, unlike the discount arrow:
    // 0.054 becomes 0.064 before the range is applied.
    margines.UstawWartosc(Currency::FromDouble(p.GetAsExtended() + (wDol ? -0.01 : 0.01)));
    p.SetAsExtended(margines.PodajWartosc().ToDouble());
}

void TDmQORWDWykazy::CfgParamsKwotaDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                          double& e, TDateTime& d)
{
    p.DefaultDecode(rodzaj, t, i, f, e, d);
    // Negative numbers read as zero in all three numeric outputs, while the text and date stay as
    // the default decoding left them.
    i = qMax(i, 0);
    f = qMax(f, 0.0);
    e = qMax(e, 0.0);
}

void TDmQORWDWykazy::CfgParamsKwotaGetText(TMCfgParam& p, QString& tekst, bool pokaz)
{
    tekst = FormatujKwote(pokaz, Currency::FromDouble(p.GetAsExtended()));
    if (pokaz)
        tekst += Tekst("Text_00014", " zł");
}

void TDmQORWDWykazy::CfgParamsKwotaSetText(TMCfgParam& p, const QString& tekst, int)
{
    const Currency kwota = ZamienTekstNaKwote(tekst);
    // A negative amount is stored as zero, so "-5" saves 0, matching how the decoder reads
    // negatives.
    p.SetAsExtended(qMax(kwota.ToDouble(), 0.0));
}
