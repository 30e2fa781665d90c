/*
 * Turns raw column values of the goods list's query into the text shown for them. Each GetText
 * handler receives the field and fills tekst; several leave tekst as it came when the field is
 * null, while others clear it or write a default word. Price modifiers take one of two paths:
 * TekstModyfikatora formats a stored percentage, and TekstEfektywny works one out from two price
 * fields of the current row. The list's settings, such as CenySpOdCenyZak and the Rachunek fields,
 * decide which modifier and which base price a column uses, so one column can mean different
 * things under different settings.
 */
#include "goods/DmQORListaTowarow.h"

#include "framework/Liczby.h"
#include "framework/QORMarza.h"
#include "framework/QORNarzutNocny.h"
#include "framework/QORRabatHurtowy.h"
#include "framework/QORRabatKontrahenta.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/dtTools.h"

using namespace Qt::StringLiterals;

namespace DmQORListaTowarow_Teksty_detail
{

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_DQorLiTw"_s, id, domyslny);
}

// A price below the threshold: less one grosz, rounded to 2 decimals, it is below zero.
bool PonizejProgu(Currency cena)
{
    // A price of 0.00 becomes -0.01 and is below the threshold; 0.01 becomes 0.00 and is not.
    return (cena - Currency::FromRaw(100)).Round(2) < Currency();
}

int Forma(int rachunek)
{
    // Any non-zero setting selects the markup form, zero the margin form.
    return rachunek != 0 ? TQORModyfikatorBase::FormaNarzut : TQORModyfikatorBase::FormaMarza;
}

// Texts of an integer read from a text column; 0 when it is no number.
int LiczbaZTekstu(const TMField& pole)
{
    bool ok = false;
    const int v = pole.GetAsString().trimmed().toInt(&ok);
    return ok ? v : 0;
}

// Passed around as a plain int; Modyfikator treats any value other than mRabat and mNarzut as a
// margin.
enum TRodzajModyfikatora { mMarza, mRabat, mNarzut };

std::unique_ptr<TQORModyfikatorBase> Modyfikator(int rodzaj, int forma)
{
    switch (rodzaj) {
    case mRabat:
        return std::make_unique<TQORRabatHurtowy>(forma);
    case mNarzut:
        return std::make_unique<TQORNarzutNocny>(forma);
    default:
        return std::make_unique<TQORMarza>(forma);
    }
}

} // namespace DmQORListaTowarow_Teksty_detail

namespace teksty = DmQORListaTowarow_Teksty_detail;

// Two separate choices of form meet here: opcja, a field of the row, tells in which form the value
// was entered, and rachunek tells in which form to show it. A null opcja pointer or a zero in it
// means the margin form.
QString TDmQORListaTowarow::TekstModyfikatora(TMField& pole, int rodzaj, TMField* opcja, int rachunek)
{
    if (pole.GetIsNull())
        return pole.GetAsString();
    const bool narzut = opcja != nullptr && opcja->GetAsInteger() != 0;
    auto m = teksty::Modyfikator(rodzaj, narzut ? TQORModyfikatorBase::FormaNarzut : TQORModyfikatorBase::FormaMarza);
    m->UstawWartosc(pole.GetAsCurrency());
    // Must follow UstawWartosc: the value is set under the form given to the constructor, and only
    // then is the form switched to the one being shown.
    m->UstawFormeNarzutu(rachunek != 0);
    return m->FormatujDwaMiejsca();
}

// Gives an empty text whenever the comparison has no meaning: a field pointer not set, a null
// price, a price under one grosz, or a calculation the modifier refuses. The effective columns
// therefore go blank instead of showing a misleading percentage.
QString TDmQORListaTowarow::TekstEfektywny(TMField* cena, TMField* baza, int rodzaj, int rachunek)
{
    if (cena == nullptr || baza == nullptr || cena->GetIsNull() || baza->GetIsNull())
        return {};
    // This is the price in the cena argument, whatever its size. For a discount it is the lower
    // one: wholesale 8 against retail 10 is passed on as 8, 10. For a margin with purchase 8 and
    // sale 10 the order is swapped below, so the call again gets 8, 10.
    const Currency wyzsza = PobierzCeneZPola(*cena);
    const Currency podstawa = PobierzCeneZPola(*baza);
    if (teksty::PonizejProgu(wyzsza) || teksty::PonizejProgu(podstawa))
        return {};
    auto m = teksty::Modyfikator(rodzaj, teksty::Forma(rachunek));
    // The modifier compares the lower price with the higher: a purchase price with its sale price, a
    // wholesale price with the retail one, a day price with the night one.
    const bool ok = rodzaj == teksty::mRabat ? m->WyliczZCen(nullptr, wyzsza, podstawa)
                                             : m->WyliczZCen(nullptr, podstawa, wyzsza);
    return ok ? m->FormatujDwaMiejsca() : QString();
}

void TDmQORListaTowarow::QueryFieldsObslugaPartiiGetText(TMField& pole, QString& tekst, bool)
{
    // With lots in force the column names the profile; a null index reads as the default one.
    if (TListaProfiliPrtMag* profile = PodajProfilePartii())
        tekst = PodajProfilPrtMagWgIndeksu(*profile, pole.GetIsNull() ? 0 : pole.GetAsInteger()).Nazwa;
    else
        tekst = pole.GetIsNull() ? QString() : pole.GetAsString();
}

void TDmQORListaTowarow::QueryFieldsStawkaGetText(TMField& pole, QString& tekst, bool wyswietlanie)
{
    // A null rate leaves tekst as the caller passed it; the price handler below does the same.
    if (!pole.GetIsNull())
        tekst = FormatujStawkeVat(PobierzStawkeVatZPola(pole), wyswietlanie);
}

void TDmQORListaTowarow::QueryFieldsCenaEwGetText(TMField& pole, QString& tekst, bool wyswietlanie)
{
    if (!pole.GetIsNull())
        tekst = FormatujCene(wyswietlanie, pole.GetAsCurrency());
}

// During a bulk price change the affected column shows the earlier price, an arrow and the current
// price; otherwise the current price alone. A null price returns before tekst is cleared.
void TDmQORListaTowarow::QueryFieldsCenaSprzedazyGetText(TMField& pole, QString& tekst, bool wyswietlanie)
{
    if (pole.GetIsNull())
        return;
    tekst.clear();
    const int tryb = PodajTryb();
    const QString nazwa = pole.GetName();
    // Each mode changes one price column: 4 the retail, 5 the wholesale, 6 the night price. The
    // other two columns keep the plain text even while a change is in progress.
    const bool zmiana = (tryb == 4 && nazwa.compare(u"CenaDet"_s, Qt::CaseInsensitive) == 0) ||
                        (tryb == 5 && nazwa.compare(u"CenaHurt"_s, Qt::CaseInsensitive) == 0) ||
                        (tryb == 6 && nazwa.compare(u"CenaNoc"_s, Qt::CaseInsensitive) == 0);
    // Both prices go through this one formatter, so the earlier and the current one are always
    // shown alike, either both gross or both net.
    auto cena = [&](Currency netto) {
        return CenyBrutto ? FormatujCeneBrutto(PodajStawkeVat(), wyswietlanie, netto)
                          : FormatujCene(wyswietlanie, netto);
    };
    double wczesniejsza = 0;
    const TMField& id = Query->FieldByName(u"TowId"_s);
    // The earlier prices are kept by goods id; an item not found there gets no arrow. The lookup
    // runs only for the column being changed.
    if (zmiana && FWarunki.DodWartosci.Znajdz(id.GetAsInteger(), wczesniejsza))
        tekst = cena(Currency::FromDouble(wczesniejsza)) + u" -> "_s;
    tekst += cena(CenyBrutto ? PobierzCeneZPola(pole) : pole.GetAsCurrency());
}

void TDmQORListaTowarow::QueryFieldsMarzaGetText(TMField& pole, QString& tekst, bool)
{
    if (!pole.GetIsNull())
        tekst = TekstModyfikatora(pole, teksty::mMarza, FOpcjaMarzy, RachunekMarzy);
}

// The field itself is ignored: the margin is computed from the retail price and the CenaEw price,
// so it follows those two fields and not any stored percentage.
void TDmQORListaTowarow::QueryFieldsMarzaEfGetText(TMField&, QString& tekst, bool)
{
    tekst = TekstEfektywny(FCenaDet, FCenaEw, teksty::mMarza, RachunekMarzy);
}

void TDmQORListaTowarow::QueryFieldsHurtRabatGetText(TMField& pole, QString& tekst, bool)
{
    if (pole.GetIsNull())
        return;
    // With CenySpOdCenyZak set, the stored value is read as a margin and takes the margin's option
    // and form settings; otherwise it is a discount with its own. Modifier kind, option field and
    // setting must be switched together.
    tekst = CenySpOdCenyZak ? TekstModyfikatora(pole, teksty::mMarza, FOpcjaMarzy, RachunekMarzy)
                            : TekstModyfikatora(pole, teksty::mRabat, FOpcjaRabatu, RachunekRabatuHurtowego);
}

void TDmQORListaTowarow::QueryFieldsHurtRabatEfGetText(TMField&, QString& tekst, bool)
{
    // The base price changes along with the kind: CenaEw for a margin, the retail price for a
    // discount.
    tekst = CenySpOdCenyZak ? TekstEfektywny(FCenaHurt, FCenaEw, teksty::mMarza, RachunekMarzy)
                            : TekstEfektywny(FCenaHurt, FCenaDet, teksty::mRabat, RachunekRabatuHurtowego);
}

void TDmQORListaTowarow::QueryFieldsNocNarzutGetText(TMField& pole, QString& tekst, bool)
{
    if (pole.GetIsNull())
        return;
    tekst = CenySpOdCenyZak ? TekstModyfikatora(pole, teksty::mMarza, FOpcjaMarzy, RachunekMarzy)
                            : TekstModyfikatora(pole, teksty::mNarzut, FOpcjaNarzutu, RachunekNarzutuNocnego);
}

void TDmQORListaTowarow::QueryFieldsNocNarzutEfGetText(TMField&, QString& tekst, bool)
{
    // Same choice as for the wholesale price, but the alternative to a margin is a markup of the
    // night price over the retail one.
    tekst = CenySpOdCenyZak ? TekstEfektywny(FCenaNoc, FCenaEw, teksty::mMarza, RachunekMarzy)
                            : TekstEfektywny(FCenaNoc, FCenaDet, teksty::mNarzut, RachunekNarzutuNocnego);
}

void TDmQORListaTowarow::QueryFieldsIloscGetText(TMField& pole, QString& tekst, bool)
{
    tekst.clear();
    const int typ = PodajTypTowaru();
    // Only goods of types 0 and 1 show a quantity; for other types the column stays blank even
    // when a value is stored.
    if (!pole.GetIsNull() && (typ == 0 || typ == 1))
        tekst = FormatujIlosc(3, true, PobierzIloscZPola(pole, true));
}

QString TekstJednostkiZPrecyzja(int precyzja, const QString& jednostka)
{
    static const QString Kroki[] = {u"1.000 "_s, u"0.100 "_s, u"0.010 "_s, u"0.001 "_s};
    // Precision 2 with "kg" gives "0.010 kg". Anything outside 1 to 3 falls back to index 0, so 7
    // gives "1.000 kg" and never reads past the array.
    return Kroki[precyzja >= 1 && precyzja <= 3 ? precyzja : 0] + jednostka;
}

void TDmQORListaTowarow::QueryFieldsJMGetText(TMField& pole, QString& tekst, bool)
{
    if (!pole.GetIsNull())
        tekst = TekstJednostkiZPrecyzja(FPrecyzja != nullptr ? FPrecyzja->GetAsInteger() : 0, pole.GetAsString());
}

void TDmQORListaTowarow::QueryFieldsZmianaGetText(TMField& pole, QString& tekst, bool)
{
    if (!pole.GetIsNull())
        tekst = TdtTools::ToString(pole.GetAsDateTime(), 1);
}

void TDmQORListaTowarow::QueryFieldsPoziomCenGetText(TMField& pole, QString& tekst, bool)
{
    // The meaning is inverted: 0 reads as yes, any other level as no. The group action that sets
    // this column writes 0 to turn sending on.
    if (!pole.GetIsNull())
        tekst = pole.GetAsInteger() == 0 ? teksty::Tekst(u"Text"_s, u"TAK"_s) : teksty::Tekst(u"Text_00001"_s, u"NIE"_s);
}

void TDmQORListaTowarow::QueryFieldsUkrycNaKasieGetText(TMField& pole, QString& tekst, bool)
{
    // Null counts as 0, and every value besides 0 and 1 reads as deleted.
    const int v = pole.GetIsNull() ? 0 : pole.GetAsInteger();
    tekst = v == 0   ? teksty::Tekst(u"Text_00002"_s, u"NIE"_s)
            : v == 1 ? teksty::Tekst(u"Text_00003"_s, u"TAK"_s)
                     : u"USUNIĘTY"_s;
}

void TDmQORListaTowarow::QueryFieldsWartParamGetText(TMField& pole, QString& tekst, bool)
{
    tekst.clear();
    // The column's zero-based index comes from the last character of its name: a name ending in 3
    // gives 2. A last character that is not a digit converts to 0 and gives -1.
    const int kolumna = pole.GetName().right(1).toInt() - 1;
    TDmQORParametr* parametr = PodajParametrKolumny(kolumna);
    if (parametr == nullptr || pole.GetIsNull())
        return;
    QString nazwa;
    // The value's name is shown only for a parameter that is not a range, and only when it is
    // found and not blank; in every other case the number itself is shown.
    if (!parametr->CzyZakres() && parametr->ZnajdzWartosc(pole.GetAsInteger(), nazwa) >= 0 &&
        !nazwa.trimmed().isEmpty())
        tekst = nazwa;
    else
        tekst = QString::number(pole.GetAsInteger());
}

void TDmQORListaTowarow::QueryFieldsRabatZRekiGetText(TMField& pole, QString& tekst, bool)
{
    TQORRabatKontrahenta rabat(false, false);
    rabat.UstawWartosc(pole.GetAsCurrency());
    tekst = rabat.FormatujZaokraglony(1, false, true);
}

void TDmQORListaTowarow::QueryFieldsDodRabatNaKasachGetText(TMField& pole, QString& tekst, bool)
{
    TQORRabatKontrahenta rabat(false, false);
    rabat.UstawWartosc(pole.GetAsCurrency());
    tekst = rabat.FormatujZaokraglony(2, false, true);
}

void TDmQORListaTowarow::QueryFieldsCenaOtwartaGetText(TMField& pole, QString& tekst, bool)
{
    switch (pole.GetAsInteger()) {
    case 1:
        tekst = teksty::Tekst(u"TDmQORLiQueryFieText_00001"_s, u"cena otwarta"_s);
        break;
    case 2:
        tekst = teksty::Tekst(u"TDmQORLiQueryFieText_00002"_s, u"tylko rabat z karty"_s);
        break;
    // Every value other than 1 and 2 reads as a closed price.
    default:
        tekst = teksty::Tekst(u"TDmQORLiQueryFieText"_s, u"cena zamknięta"_s);
    }
}

void TDmQORListaTowarow::QueryFieldsStatusDoZamGetText(TMField& pole, QString& tekst, bool)
{
    tekst = NazwaStatusuZam(pole.GetAsInteger(), true);
}

void TDmQORListaTowarow::QueryFieldsCzyNowoscGetText(TMField& pole, QString& tekst, bool)
{
    tekst = pole.GetAsInteger() != 0 ? teksty::Tekst(u"TDmQORLiQueryFieText_00008"_s, u"NOWOŚĆ"_s) : QString();
}

void TDmQORListaTowarow::QueryFieldsBlokDostawcowGetText(TMField& pole, QString& tekst, bool)
{
    tekst = pole.GetIsNull() || pole.GetAsInteger() == 0 ? teksty::Tekst(u"TDmQORLiQueryFieText_00009"_s, u"NIE"_s)
                                                         : teksty::Tekst(u"TDmQORLiQueryFieText_00010"_s, u"TAK"_s);
}

void TDmQORListaTowarow::QueryFieldsIleWCalosciGetText(TMField& pole, QString& tekst, bool)
{
    const Currency ile = pole.GetAsCurrency();
    // Zero is left blank rather than written as a number.
    tekst = ile.IsZero() ? QString() : FormatujIlosc(3, true, ile);
}

void TDmQORListaTowarow::QueryFieldsWysylacNaSklepInternetowyGetText(TMField& pole, QString& tekst, bool)
{
    tekst = pole.GetIsNull() || pole.GetAsInteger() == 0 ? teksty::Tekst(u"TDmQORLiQueryFieText_00011"_s, u"NIE"_s)
                                                         : teksty::Tekst(u"TDmQORLiQueryFieText_00012"_s, u"TAK"_s);
}

void TDmQORListaTowarow::QueryFieldsAkcyzowyGetText(TMField& pole, QString& tekst, bool)
{
    // The column holds text, so null and text that is no number both end as 0 and read NIE; 2 and
    // above read as a set.
    const int v = pole.GetIsNull() ? 0 : teksty::LiczbaZTekstu(pole);
    if (v == 0)
        tekst = u"NIE"_s;
    else if (v == 1)
        tekst = u"TAK"_s;
    else if (v >= 2)
        tekst = u"ZESTAW"_s;
}

void TDmQORListaTowarow::QueryFieldsPodlegaMPPGetText(TMField& pole, QString& tekst, bool)
{
    tekst = !pole.GetIsNull() && teksty::LiczbaZTekstu(pole) != 0 ? u"tak"_s : u"nie"_s;
}

void TDmQORListaTowarow::QueryFieldsTowarZTurneloGetText(TMField& pole, QString& tekst, bool)
{
    // Null counts as verified here, unlike in the handler above, where it reads as no. Text that
    // is no number becomes 0 and so reads as not verified.
    tekst = pole.GetIsNull() || teksty::LiczbaZTekstu(pole) == 1 ? u"zweryfikowany"_s : u"niezweryfikowany"_s;
}
