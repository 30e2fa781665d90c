/*
 * Turns the raw field values of a document row into the text shown in the list. PowiazTekstyPol
 * attaches handlers to the fields of Query by name, and each handler then formats its field when
 * text is asked for, often with the help of other fields of the same row. Amount handlers first
 * ask CzyKwotaUkryta, which finds the handler for a name and the names that handler withholds
 * before it consults CzyUkrycKwote. The fields must exist in Query before PowiazTekstyPol runs,
 * since it skips names it does not find.
 */
#include "config/FormyPlatnosci.h"
#include "contractors/SlownikiKontrahenta.h"
#include "documents/DmQORListaDokumentowBase.h"
#include "documents/SkrotyTypowDokumentu.h"
#include "documents/WyszukiwanieDokumentow.h"
#include "framework/Liczby.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xfTools.h"

#include <span>

using namespace Qt::StringLiterals;

namespace DmQORListaDokumentowBase_Teksty_detail
{

using THandler = void (TDmQORListaDokumentowBase::*)(TMField&, QString&, bool);

// Binds a field name to a handler. The table serves twice, for attaching handlers and for finding
// out which withholding list applies, so a changed entry affects both.
struct TPowiazanie {
    const char* Pole;
    THandler Obsluga;
};

using L = TDmQORListaDokumentowBase;
// The row fields that show through a handler of the list; the others show their values.
const TPowiazanie Powiazania[] = {
    {"NrSklepu", &L::QueryFieldsNrSklepuGetText},
    {"Data", &L::QueryFieldsDataGetText},
    {"DataPlat", &L::QueryFieldsDataPlatGetText},
    {"FormaPlat", &L::QueryFieldsFormaPlatGetText},
    {"DataDod", &L::QueryFieldsDataDodGetText},
    {"DataPom", &L::QueryFieldsDataPomGetText},
    {"TypDok", &L::QueryFieldsTypDokGetText},
    {"CharakterKontrahenta", &L::QueryFieldsCharakterKontrahentaGetText},
    {"Rozliczenie", &L::QueryFieldsKwotaGetText},
    {"PoprzRozliczenie", &L::QueryFieldsKwotaGetText},
    {"DoZaplaty", &L::QueryFieldsRozliczeniaGetText},
    {"Zaplacono", &L::QueryFieldsRozliczeniaGetText},
    {"Pozostalo", &L::QueryFieldsRozliczeniaGetText},
    {"PrzychBrutto", &L::QueryFieldsPrzychRozchGetText},
    {"RozchBrutto", &L::QueryFieldsPrzychRozchGetText},
    {"Netto", &L::QueryFieldsKwotaGetText},
    {"Brutto", &L::QueryFieldsKwotaGetText},
    {"Vat", &L::QueryFieldsKwotaGetText},
    {"NettoDet", &L::QueryFieldsKwotaGetText},
    {"BruttoDet", &L::QueryFieldsKwotaGetText},
    {"Razem", &L::QueryFieldsKwotaGetText},
    {"NrFaktury", &L::QueryFieldsNrFakturyGetText},
    {"Zmiana", &L::QueryFieldsZmianaGetText},
    {"RabatCalosciowy", &L::QueryFieldsKwotaGetText},
    {"RabatProc", &L::QueryFieldsRabatProcGetText},
    {"MarzaKwot", &L::QueryFieldsKwotaGetText},
    {"MarzaProc", &L::QueryFieldsMarzaProcGetText},
    {"NettoMag", &L::QueryFieldsKwotaGetText},
    {"BruttoMag", &L::QueryFieldsKwotaGetText},
    {"DoZaplatyPodatek", &L::QueryFieldsRozliczeniaNetVatGetText},
    {"ZaplaconoPodatek", &L::QueryFieldsRozliczeniaNetVatGetText},
    {"PozostaloPodatek", &L::QueryFieldsPozostaloPodatekGetText},
    {"RozliczeniePodatku", &L::QueryFieldsRozliczeniaNetVatGetText},
    {"PoprzRozliczeniePodatku", &L::QueryFieldsRozliczeniaNetVatGetText},
    {"PozostaloMinVATMPP", &L::QueryFieldsPozoataloMinVatMPPGetText},
};

// The names whose amount each handler withholds where the list withholds the amounts from the user; a
// field of another name its handler shows.
const char* const UkrywaneKwoty[] = {"Netto",  "Brutto", "Vat",       "NettoMag", "BruttoMag",
                                     "Kwota1", "Kwota2", "MarzaKwot", "MarzaProc"};
const char* const UkrywaneRozliczenia[] = {"DoZaplaty",        "Zaplacono",        "Pozostalo",
                                           "ZaplaconoPodatek", "PozostaloPodatek", "DoZaplatyPodatek"};
const char* const UkrywaneRozliczeniaVat[] = {"ZaplaconoPodatek", "DoZaplatyPodatek"};
const char* const UkrywanePozostaloPodatek[] = {"PozostaloPodatek"};
const char* const UkrywanePozostaloMinVat[] = {"PozostaloMinVATMPP"};
const char* const UkrywanePrzychRozch[] = {"RozchBrutto", "PrzychBrutto"};

// The span refers to one of the constant arrays above and copies nothing; the arrays live as long
// as the program, so it stays valid.
struct TUkrywane {
    THandler Obsluga;
    std::span<const char* const> Nazwy;
};
// A handler has one entry at most, which lets CzyKwotaUkryta stop at the first match. For a
// handler without an entry it reports nothing as withheld.
const TUkrywane Ukrywane[] = {
    {&L::QueryFieldsKwotaGetText, UkrywaneKwoty},
    {&L::QueryFieldsRozliczeniaGetText, UkrywaneRozliczenia},
    {&L::QueryFieldsRozliczeniaNetVatGetText, UkrywaneRozliczeniaVat},
    {&L::QueryFieldsPozostaloPodatekGetText, UkrywanePozostaloPodatek},
    {&L::QueryFieldsPozoataloMinVatMPPGetText, UkrywanePozostaloMinVat},
    {&L::QueryFieldsPrzychRozchGetText, UkrywanePrzychRozch},
};

// The handler of a field of that name; an amount field added for the list shows as an amount.
THandler ObslugaPola(const QString& nazwa)
{
    // Names outside the table fall to the general amount handler. That is how Kwota1 and Kwota2,
    // which have no binding, still reach the UkrywaneKwoty list.
    for (const TPowiazanie& p : Powiazania)
        if (nazwa.compare(QLatin1String(p.Pole), Qt::CaseInsensitive) == 0)
            return p.Obsluga;
    return &L::QueryFieldsKwotaGetText;
}

// Reads the amount to two places and turns its sign when ujemna is set, so 12.50 is shown as
// -12.50 and -3.00 as 3.00.
QString Kwota(const TMField& pole, bool ujemna)
{
    const Currency x = PobierzKwoteZPola(pole, 2);
    return FormatujKwote(true, ujemna ? -x : x);
}

} // namespace DmQORListaDokumentowBase_Teksty_detail

// Must run once the query has its fields. The attached functions hold a bare pointer to this list,
// so the list has to outlive their use.
void TDmQORListaDokumentowBase::PowiazTekstyPol()
{
    using namespace DmQORListaDokumentowBase_Teksty_detail;
    for (const TPowiazanie& p : Powiazania) {
        TMField* pole = Query->FindField(QLatin1String(p.Pole));
        // Which columns are selected varies, so a missing field is normal and is passed over.
        if (pole == nullptr)
            continue;
        const THandler obsluga = p.Obsluga;
        pole->SetOnGetText([this, obsluga](TMField& f, QString& t, bool w) { (this->*obsluga)(f, t, w); });
    }
    // The option handler needs to know its number, which the common signature has no room for, so
    // each of the eight lambdas carries its own n.
    for (int n = 1; n <= 8; ++n)
        if (TMField* pole = Query->FindField(u"Opcja"_s + QString::number(n)))
            pole->SetOnGetText(
                [this, n](TMField& f, QString& t, bool w) { QueryFieldsOpcjaGetText(n, f, t, w); });
}

// Tells whether the amount of the named field must not be shown. TekstSumy asks it as well, so
// cells and totals follow the same decision. For "Netto" the general amount handler is found, its
// list contains the name, and CzyUkrycKwote has the last word; "Razem" has the same handler but is
// not on the list, so it is shown.
bool TDmQORListaDokumentowBase::CzyKwotaUkryta(const QString& nazwa)
{
    using namespace DmQORListaDokumentowBase_Teksty_detail;
    const THandler obsluga = ObslugaPola(nazwa);
    for (const TUkrywane& u : Ukrywane)
        if (u.Obsluga == obsluga) {
            for (const char* n : u.Nazwy)
                if (nazwa.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
                    return CzyUkrycKwote(nazwa);
            return false;
        }
    return false;
}

// Writes the date and, where one is configured, the time of day. ktora picks one of the three
// kinds from PodajParametryGodzin and must be 1, 2 or 3, as it is used as an index unchecked. A
// null date gives empty text.
void TDmQORListaDokumentowBase::TekstDatyZGodzina(TMField& pole, QString& tekst, int ktora)
{
    tekst.clear();
    if (pole.GetIsNull())
        return;
    tekst = TdtTools::ToString(pole.GetAsDateTime(), TdtTools::dtfDate);
    int rodzaje[3] = {0, 0, 0};
    PodajParametryGodzin(rodzaje[0], rodzaje[1], rodzaje[2]);
    const int rodzaj = rodzaje[ktora - 1];
    // Stays -1, meaning no time, when the kind is outside 1 to 6 or the query lacks the Param
    // column. These are the same columns PodajKolejnoscSortowania orders by.
    int minuty = -1;
    if (rodzaj >= 1 && rodzaj <= 6)
        if (const TMField* param = Query->FindField(u"Param"_s + QString::number(rodzaj)))
            minuty = param->GetAsInteger();
    // The column holds minutes since midnight: 870 gives 14:30, and 1439 is the last minute of the
    // day. Values outside that range leave the date alone.
    if (minuty >= 0 && minuty <= 1439)
        tekst += u" "_s +
                 TdtTools::ToString(TDateTime::EncodeTime(minuty / 60, minuty % 60, 0), TdtTools::dtfTime);
}

void TDmQORListaDokumentowBase::QueryFieldsDataGetText(TMField& pole, QString& tekst, bool)
{
    TekstDatyZGodzina(pole, tekst, 1);
}

void TDmQORListaDokumentowBase::QueryFieldsDataPlatGetText(TMField& pole, QString& tekst, bool)
{
    // Rows without payment show no payment date even if the field holds one. Otherwise the time
    // comes from the same kind as for Data.
    if (CzyBezPlatnosci()) {
        tekst.clear();
        return;
    }
    TekstDatyZGodzina(pole, tekst, 1);
}

void TDmQORListaDokumentowBase::QueryFieldsDataDodGetText(TMField& pole, QString& tekst, bool wyswietlanie)
{
    PodajTekstDatyDod(pole, tekst, wyswietlanie);
}

void TDmQORListaDokumentowBase::PodajTekstDatyDod(TMField& pole, QString& tekst, bool)
{
    TekstDatyZGodzina(pole, tekst, 2);
}

void TDmQORListaDokumentowBase::QueryFieldsDataPomGetText(TMField& pole, QString& tekst, bool)
{
    TekstDatyZGodzina(pole, tekst, 3);
}

void TDmQORListaDokumentowBase::QueryFieldsZmianaGetText(TMField& pole, QString& tekst, bool)
{
    tekst.clear();
    // Here the field itself carries the time, so no Param column is involved.
    if (!pole.GetIsNull())
        tekst = TdtTools::ToString(pole.GetAsDateTime(), TdtTools::dtfDateTime);
}

void TDmQORListaDokumentowBase::QueryFieldsFormaPlatGetText(TMField& pole, QString& tekst, bool)
{
    // Tested first, so a list whose rows have no payment never loads the forms of payment here.
    if (CzyBezPlatnosci()) {
        tekst.clear();
        return;
    }
    // Read once per list: every row of a long list shows a form.
    if (!FormyPlatnosci) {
        FormyPlatnosci = std::make_unique<TQORFormyPlatnosci>(Wykazy);
        FormyPlatnosci->Wczytaj();
    }
    // A negative number is treated as form 0.
    tekst = FormyPlatnosci->NazwaFormy(std::max(0, pole.GetAsInteger()));
}

void TDmQORListaDokumentowBase::QueryFieldsTypDokGetText(TMField& pole, QString& tekst, bool)
{
    tekst.clear();
    if (pole.GetIsNull())
        return;
    const int typ = pole.GetAsInteger();
    // Numbers outside 1 to 999 give an empty cell and are not looked up.
    if (typ >= 1 && typ <= 999)
        tekst = SkrotTypuDokumentu(typ);
}

// A null or withheld amount leaves the cell empty, whereas a zero goes on to the formatter.
// CzyKwotyUjemne decides whether the sign is turned.
void TDmQORListaDokumentowBase::QueryFieldsKwotaGetText(TMField& pole, QString& tekst, bool)
{
    tekst.clear();
    if (pole.GetIsNull() || CzyKwotaUkryta(pole.GetName()))
        return;
    tekst = DmQORListaDokumentowBase_Teksty_detail::Kwota(pole, CzyKwotyUjemne());
}

void TDmQORListaDokumentowBase::QueryFieldsRozliczeniaGetText(TMField& pole, QString& tekst, bool)
{
    tekst.clear();
    if (pole.GetIsNull() || CzyKwotaUkryta(pole.GetName()))
        return;
    // The two captions are needed for the call alone; what counts is the returned flag, which says
    // whether settlement amounts are shown with the opposite sign.
    QString a, b;
    tekst = DmQORListaDokumentowBase_Teksty_detail::Kwota(pole, RozliczeniaKolumny(a, b));
}

void TDmQORListaDokumentowBase::QueryFieldsRozliczeniaNetVatGetText(TMField& pole, QString& tekst, bool)
{
    tekst.clear();
    // Tax amounts have a second condition on top of the general one, and either is enough to empty
    // the cell.
    if (pole.GetIsNull() || CzyKwotaUkryta(pole.GetName()) || CzyUkrycKwotePodatku(pole.GetName()))
        return;
    QString a, b;
    tekst = DmQORListaDokumentowBase_Teksty_detail::Kwota(pole, RozliczeniaKolumny(a, b));
}

// Works out the tax still to be paid from other fields of the row, so the field's own value is not
// read and its being null does not matter. DoZaplatyPodatek and ZaplaconoPodatek have to be in the
// query; the cap below is applied when DoZaplaty and Pozostalo are there too.
void TDmQORListaDokumentowBase::QueryFieldsPozostaloPodatekGetText(TMField& pole, QString& tekst, bool)
{
    tekst.clear();
    if (CzyKwotaUkryta(pole.GetName()) || CzyUkrycKwotePodatku(pole.GetName()))
        return;
    const Currency doZaplatyVat = PobierzKwoteZPola(Query->FieldByName(u"DoZaplatyPodatek"_s), 2);
    Currency pozostalo = doZaplatyVat - PobierzKwoteZPola(Query->FieldByName(u"ZaplaconoPodatek"_s), 2);
    const TMField* poleDoZaplaty = Query->FindField(u"DoZaplaty"_s);
    const TMField* polePozostalo = Query->FindField(u"Pozostalo"_s);
    // Split payment: what is left of the VAT is never more than what is left of the whole amount.
    if (poleDoZaplaty != nullptr && polePozostalo != nullptr) {
        const Currency doZaplaty = PobierzKwoteZPola(*poleDoZaplaty, 2);
        const Currency reszta = PobierzKwoteZPola(*polePozostalo, 2);
        // With 23.00 of tax due, nothing of it paid, 123.00 due in all and 10.00 left, the 23.00
        // is cut to 10.00.
        if (doZaplatyVat >= Currency() && doZaplaty >= Currency()) {
            if (reszta < pozostalo)
                pozostalo = reszta;
        } else if (doZaplatyVat <= Currency() && doZaplaty <= Currency()) {
            // For negative documents the cap is mirrored: -23.00 of tax with -10.00 left becomes
            // -10.00. When the two amounts due have opposite signs, no cap applies.
            if (reszta > pozostalo)
                pozostalo = reszta;
        }
    }
    QString a, b;
    // The sign is turned last, since the comparisons above rely on the signs as stored.
    tekst = FormatujKwote(true, RozliczeniaKolumny(a, b) ? -pozostalo : pozostalo);
}

// Shows how much of the minimum tax in Kwota6 is still unpaid. A question mark means that the
// query lacks a needed field, a dash that the row has no minimum.
void TDmQORListaDokumentowBase::QueryFieldsPozoataloMinVatMPPGetText(TMField& pole, QString& tekst, bool)
{
    tekst.clear();
    if (CzyKwotaUkryta(pole.GetName()) || CzyUkrycKwotePodatku(pole.GetName()))
        return;
    const TMField* minimum = Query->FindField(u"Kwota6"_s);
    const TMField* zaplacono = Query->FindField(u"ZaplaconoPodatek"_s);
    if (minimum == nullptr || zaplacono == nullptr) {
        tekst = u"?"_s;
        return;
    }
    if (minimum->GetIsNull()) {
        tekst = u"-"_s;
        return;
    }
    const Currency minVat = PobierzKwoteZPola(*minimum, 2);
    Currency pozostalo = minVat - PobierzKwoteZPola(*zaplacono, 2);
    // Paying more than the minimum leaves zero and not a remainder of the other sign: 50.00 with
    // 70.00 paid gives -20.00, which becomes 0.00. A negative minimum works the same way in
    // reverse.
    if ((minVat > Currency() && pozostalo < Currency()) || (minVat < Currency() && pozostalo > Currency()))
        pozostalo = Currency();
    QString a, b;
    tekst = FormatujKwote(true, RozliczeniaKolumny(a, b) ? -pozostalo : pozostalo);
}

void TDmQORListaDokumentowBase::QueryFieldsOpcjaGetText(int opcja, TMField& pole, QString& tekst,
                                                        bool wyswietlanie)
{
    // With a null field tekst is not touched and keeps what the caller put there.
    if (!pole.GetIsNull())
        tekst = TekstOpcji(pole, opcja, wyswietlanie);
}

void TDmQORListaDokumentowBase::QueryFieldsPrzychRozchGetText(TMField& pole, QString& tekst, bool)
{
    tekst.clear();
    if (pole.GetIsNull())
        return;
    const int typ = PodajTypDok();
    // Just document types 1 and 30 show these two columns; in rows of other types the cell is
    // empty. The sign is never turned here.
    if ((typ != 1 && typ != 30) || CzyKwotaUkryta(pole.GetName()))
        return;
    tekst = DmQORListaDokumentowBase_Teksty_detail::Kwota(pole, false);
}

void TDmQORListaDokumentowBase::QueryFieldsNrSklepuGetText(TMField&, QString& tekst, bool)
{
    // The text depends on SklepId of the row and not on the field being shown. It comes from the
    // OnOpisSklepu callback; without a callback or a shop number tekst stays unchanged.
    const TMField* sklep = Query->FindField(u"SklepId"_s);
    if (sklep != nullptr && !sklep->GetIsNull() && OnOpisSklepu)
        OnOpisSklepu(*this, tekst, sklep->GetAsInteger());
}

// Takes the first number it finds: the document's own, then the one inside FakturaWCentrali, then
// NrFakturyWCentrali. The last two get " *" to set them apart, so "FV/12" from there reads "FV/12
// *".
void TDmQORListaDokumentowBase::QueryFieldsNrFakturyGetText(TMField& pole, QString& tekst, bool)
{
    tekst = pole.GetAsString().trimmed();
    if (!tekst.isEmpty())
        return;
    if (const TMField* faktura = Query->FindField(u"FakturaWCentrali"_s)) {
        // A head-office invoice is stored as "date;number".
        TDateTime data;
        QString numer;
        // Text that cannot be split into date and number is not shown; the search goes on to the
        // next field.
        if (RozbierzDateITekst(data, numer, faktura->GetAsString().trimmed())) {
            tekst = numer.trimmed() + u" *"_s;
            return;
        }
    }
    if (const TMField* numer = Query->FindField(u"NrFakturyWCentrali"_s);
        numer != nullptr && !numer->GetIsNull())
        tekst = numer->GetAsString().trimmed() + u" *"_s;
}

void TDmQORListaDokumentowBase::QueryFieldsRabatProcGetText(TMField& pole, QString& tekst, bool)
{
    // The discount is stored as a fraction: 0.125 is multiplied to 12.5 before formatting. A null
    // discount leaves tekst as it was.
    if (!pole.GetIsNull())
        // A percentage reads with the decimal separator the amounts beside it use.
        tekst = FormatujDziesietnie(pole.GetAsCurrency() * int64_t(100), 0, 3) + u" %"_s;
}

void TDmQORListaDokumentowBase::QueryFieldsCharakterKontrahentaGetText(TMField& pole, QString& tekst, bool)
{
    if (!pole.GetIsNull())
        tekst = NazwaRodzajuWspolpracy(pole.GetAsInteger());
}

// Finds the number of a text field from its name and lets TekstWartosci turn the stored value into
// the shown one. If the name gives no usable number, the trimmed raw value stands.
void TDmQORListaDokumentowBase::QueryFieldsTekstGetText(TMField& pole, QString& tekst, bool)
{
    // Noted before trimming, because afterwards tekst alone may not tell a null from a blank
    // value.
    const bool pusty = pole.GetIsNull();
    tekst = pole.GetAsString().trimmed();
    const QString nazwa = pole.GetName().trimmed();
    const qsizetype i = nazwa.indexOf(u"Tekst"_s);
    if (i < 0)
        return;
    bool liczba = false;
    // Skips the five letters of "Tekst": "Tekst12" leaves "12" and n becomes 12. A name such as
    // "TekstA" fails the conversion and ends up as -1, outside the accepted range.
    int n = nazwa.mid(i + 5).trimmed().toInt(&liczba);
    if (!liczba)
        n = -1;
    if (n < 1 || n > 254)
        return;
    tekst = TekstWartosci(n, tekst, pusty);
}

// Looks up a message of this list by id in its own section, passing tekst along with it. tekst is
// read as UTF-8 and may hold Polish letters, while id is read as Latin-1 and should stay plain
// ASCII.
QString TDmQORListaDokumentowBase::TekstListy(const char* id, const char* tekst)
{
    return TMLgTools::GetString(u"QorWyDok_DQorLiDo"_s, QLatin1String(id), QString::fromUtf8(tekst));
}
