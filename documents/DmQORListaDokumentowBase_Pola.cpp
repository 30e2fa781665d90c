/*
 * Writes the select list of the document queries: PolaWlasne for own documents (alias D) and
 * PolaSklepowe for shop documents (alias SD). A column usually goes in when CzyKolumna wants its
 * number and, for many, when TStan says the list has it. Both methods call the shared parts for
 * amounts, texts, additional amounts and related documents, and PoleDynamiczne adds result fields
 * to Query for columns chosen at run time. Pieces end in a comma, so the Opcja columns must stay
 * last. WidziDaneOsob decides whether persons' data or a substitute is selected.
 */
#include "config/DmQORWDWykazy.h"
#include "documents/DmQORListaDokumentowBase.h"
#include "documents/StanZapytaniaDokumentow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/DaneOsobFizycznych.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace DmQORListaDokumentowBase_Pola_detail
{

// Besides making the SQL readable it separates words: "else D.RabatProc" and "end" have nothing
// else between them.
const QString W = u"\r\n"_s;

QString L(int n)
{
    return QString::number(n);
}

// Every placeholder stands beside varying texts (COALESCE, CASE), which both engines give back unpadded.
QString Zastepnik(const QString& tekst)
{
    // The text goes between the quotes unchanged, so it must not hold an apostrophe, and the cast
    // leaves room for 40 characters.
    return u"CAST('"_s + tekst + u"' AS CHAR(40))"_s;
}

// Worked out once at start-up, so these texts cannot depend on the connection or on the signed-in
// user. The choice between them is made later through WidziDaneOsob.
const QString OsobaFizyczna = TDaneOsobFizycznych::Zastepnik();
const QString NipOsobyFizycznej = u"<NIP osoba fizyczna>"_s;
// What the contractor columns show without right 268, and with it.
const QString Firma = TDaneOsobFizycznych::Warunek(u"KH"_s, false);
// Like Firma, a bare condition without a leading "and"; the helpers below add it, unlike with the
// constant of the same name in the filter code.
const QString Okreslony = TDaneOsobFizycznych::Warunek(u"KH"_s, true);

// The day count from `od` to `do_` in the server's dialect.
QString Dni(int rodzaj, const QString& od, const QString& do_)
{
    // The times are cut off before subtracting, so calendar days are counted: from 23:00 to 01:00
    // the next day is 1, not 0.
    if (rodzaj == 3)
        return u"DATE_PART('day',date_trunc('day',"_s + do_ + u") - date_trunc('day',"_s + od + u"))"_s;
    // This two-argument form takes the later date first, the reverse of the form below. Swapping
    // the arguments would turn the sign of the day count.
    if (rodzaj == 5)
        return u"datediff("_s + do_ + u","_s + od + u")"_s;
    return u"datediff(day,"_s + od + u","_s + do_ + u")"_s;
}

// "A + B" texts, by the server's dialect; `poczatek` is the literal head.
QString Polacz(int rodzaj, const QString& poczatek, const QString& reszta)
{
    if (rodzaj == 3)
        return poczatek + u" || "_s + reszta;
    // Here the join is a function call, so its closing bracket comes after reszta.
    // KolumnyPowiazane cannot use this helper where the select goes on after the count, and closes
    // the bracket itself.
    if (rodzaj == 5)
        return u"CONCAT("_s + poczatek + u", "_s + reszta + u")"_s;
    return poczatek + u" + "_s + reszta;
}

// Kinds 1 to 6 give an item such as " D.Param3,"; any other value gives nothing, so a date without
// a kind adds no column.
QString Parametr(const QString& al, int rodzaj)
{
    return rodzaj >= 1 && rodzaj <= 6 ? u" "_s + al + u"Param"_s + L(rodzaj) + u","_s : QString();
}

// The own-document party columns: contractor through DokKontr, payer through DokDodKth meaning 1.
struct TStrony {
    // Gives NULL when the document has no contractor or the contractor fails warunek, and Coalesce
    // then moves on to its next source. "top 1" keeps the subquery to the single value a select
    // item allows.
    QString C(const QString& kol, const QString& warunek = {}) const
    {
        return u"(select top 1 KH."_s + kol +
               u" from Kontrahent KH, DokKontr DKH where KH.KontrId = "
               u"DKH.KontrId and DKH.DokId = D.DokId"_s +
               (warunek.isEmpty() ? QString() : u" and "_s + warunek) + u")"_s;
    }
    // The payer counterpart: Znaczenie = 1 picks the payer among the additional contractors, and
    // NULL means there is none or that warunek excludes him.
    QString P(const QString& kol, const QString& warunek = {}) const
    {
        return u"(select top 1 KH."_s + kol +
               u" from Kontrahent KH, DokDodKth DDH where KH.KontrId = DDH.KontrId and DDH.DokId = D.DokId "
               u"and DDH.Znaczenie = 1"_s +
               (warunek.isEmpty() ? QString() : u" and "_s + warunek) + u")"_s;
    }
    // A document's own text; `tabele` and `zlaczenie` add a link that must exist.
    QString T(int m, const QString& tabele = {}, const QString& zlaczenie = {},
              const QString& warunek = {}) const
    {
        // Each extra table needs its link in zlaczenie, otherwise any row of it would satisfy the
        // query. The conditions are added only when given, so with the meaning alone the text is
        // found even if the document has no contractor.
        return u"(select top 1 TD.Tekst from TekstDok TD"_s +
               (tabele.isEmpty() ? QString() : u", "_s + tabele) +
               u" where TD.DokId = D.DokId and TD.Znaczenie = "_s + L(m) +
               (zlaczenie.isEmpty() ? QString() : u" and "_s + zlaczenie) +
               (warunek.isEmpty() ? QString() : u" and "_s + warunek) + u")"_s;
    }
    // The stored text counts only if the document has a contractor who meets warunek. With Firma
    // this keeps a person's name held as a document text from appearing.
    QString TK(int m, const QString& warunek = {}) const
    {
        return T(m, u"Kontrahent KH, DokKontr DKH"_s, u"KH.KontrId = DKH.KontrId and DKH.DokId = D.DokId"_s,
                 warunek);
    }
    // Returns the text only when a payer is linked, so it cannot stand for a document that has no
    // payer row.
    QString TP(int m) const
    {
        return T(m, u"Kontrahent KH, DokDodKth DDH"_s,
                 u"KH.KontrId = DDH.KontrId and DDH.DokId = D.DokId and DDH.Znaczenie = 1"_s);
    }
    // The substitute appears only where a contractor is linked. Put last in a Coalesce, it marks a
    // contractor whose data are withheld, while a document without a contractor keeps NULL.
    QString Z(const QString& tekst) const
    {
        return u"(select "_s + Zastepnik(tekst) +
               u" from Kontrahent KH, DokKontr DKH where KH.KontrId = DKH.KontrId and DKH.DokId = D.DokId)"_s;
    }
    // The payer's person kind; the first row, as a document may have been given its payer twice.
    QString Osoba() const
    {
        return u"(select top 1 KH.Osoba from Kontrahent KH, DokDodKth DDH where KH.KontrId = DDH.KontrId and "
               u"DDH.DokId = D.DokId and DDH.Znaczenie = 1)"_s;
    }
};

// The order of the arguments is the order of preference. The callers pass two to five of them, and
// the item ends in its alias and comma, ready for the next column.
QString Coalesce(const QStringList& argumenty, const QString& alias)
{
    return u" COALESCE("_s + argumenty.join(u","_s + W + u"   "_s) + u") as "_s + alias + u","_s + W;
}

// An amount of a head-office transfer together with its type-64 followers.
QString ZNastepnymi63(int kolumna)
{
    // The openings match those of the type-63 filter expressions, so that a filter compares the
    // same sum the column shows. A net amount of 100 with followers of 30 and 20 appears as 150;
    // COALESCE keeps it at 100 when there are no followers.
    struct TNastepne {
        int Kolumna;
        const char* Otwarcie;
        const char* Zamkniecie;
    };
    static const TNastepne nastepne[] = {
        {14, "(D.Netto + COALESCE((select sum(DK.Netto) from Dok DK, Zaleznosc Z ", "), 0)) as Netto,\r\n"},
        {15,
         "((D.Netto + D.Podatek) + COALESCE((select sum(DK.Netto) + sum(DK.Podatek) from Dok DK, Zaleznosc "
         "Z ",
         "), 0)) as Brutto,\r\n"},
        {21, "(D.Podatek + COALESCE((select sum(DK.Podatek) from Dok DK, Zaleznosc Z ", "), 0)) as Vat,"},
        {16, "(D.NettoDet + COALESCE((select sum(DK.NettoDet) from Dok DK, Zaleznosc Z ",
         "), 0)) as NettoDet,\r\n"},
        {17,
         "((D.NettoDet + D.PodatekDet) + COALESCE((select sum(DK.NettoDet) + sum(DK.PodatekDet) from Dok DK, "
         "Zaleznosc Z ",
         "), 0)) as BruttoDet,\r\n"},
    };
    for (const TNastepne& n : nastepne)
        if (n.Kolumna == kolumna)
            return QLatin1String(n.Otwarcie) +
                   u"where DK.DokId = Z.DokId and Z.PoprzedniDokId = D.DokId and DK.TypDok = 64"_s +
                   QLatin1String(n.Zamkniecie);
    // An empty text would make the column vanish from the select list, so KolumnyKwot does not ask
    // for columns 18, 19 and 20, which have no row here.
    return {};
}

} // namespace DmQORListaDokumentowBase_Pola_detail

// Can be called again for the same name: an existing field is returned as it is, and typ and the
// handlers matter only when the field is created.
TMField& TDmQORListaDokumentowBase::PoleDynamiczne(const QString& nazwa, TMFieldType typ)
{
    if (TMField* pole = Query->FindField(nazwa))
        return *pole;
    TMField* pole = Query->GetFields().Add();
    pole->SetName(nazwa);
    pole->SetType(typ);
    // Only text fields named "Tekst..." get the text handler; related-document columns are strings
    // too but show their value unchanged. The handlers hold this object, so the fields must not be
    // used after it is gone.
    if (typ == ftString && nazwa.startsWith(u"Tekst"_s))
        pole->SetOnGetText([this](TMField& p, QString& t, bool w) { QueryFieldsTekstGetText(p, t, w); });
    else if (typ == ftCurrency)
        pole->SetOnGetText([this](TMField& p, QString& t, bool w) { QueryFieldsKwotaGetText(p, t, w); });
    return *pole;
}

// Adds one subquery per document text and makes the matching result field at the same time, so the
// field names here and the aliases in the SQL cannot differ.
QString TDmQORListaDokumentowBase::KolumnyTekstow(bool sklepowe)
{
    using namespace DmQORListaDokumentowBase_Pola_detail;
    QString sql;
    bool ukryty = false;
    for (int n = 1; n <= 254; ++n) {
        // A meaning must be in the list's set and also have a heading. The set is tested first,
        // which spares the heading lookup for the rest.
        if (!ZnaczeniaTekstow.Zawiera(n) || NazwaTekstu(n, ukryty).trimmed().isEmpty())
            continue;
        const QString nazwa = u"Tekst"_s + L(n);
        PoleDynamiczne(nazwa, ftString);
        // Meaning 12 gives "(select top 1 Tekst ... Znaczenie = 12) as Tekst12,". Shop texts are
        // matched by shop and document id, own ones by DokId alone.
        sql += sklepowe
                   ? u" (select top 1 Tekst from SklepTekstDok where SklepId = SD.SklepId and SklepDokId = "
                     u"SD.SklepDokId and Znaczenie = "_s
                   : u" (select top 1 Tekst from TekstDok where DokId = D.DokId and Znaczenie = "_s;
        sql += L(n) + u") as "_s + nazwa + u","_s + W;
    }
    return sql;
}

// KwotaDod is asked with rising numbers until it returns false, so its definitions must be
// numbered from 0 without gaps.
QString TDmQORListaDokumentowBase::KolumnyKwotDod()
{
    using namespace DmQORListaDokumentowBase_Pola_detail;
    QString sql;
    bool flaga = false;
    QString wyrazenie, nazwa2, pole, naglowek;
    int kolumna = -1;
    int i = 0;
    for (; KwotaDod(i, flaga, wyrazenie, nazwa2, pole, naglowek, kolumna); ++i) {
        if (!CzyKolumna(kolumna))
            continue;
        PoleDynamiczne(pole, ftCurrency);
        // No alias is added here, so wyrazenie has to name its own result, and that name must
        // equal pole for the field made above to receive the value.
        sql += u" "_s + wyrazenie + u","_s;
    }
    // Depends on the definitions found, not on the columns added; a line break on its own does no
    // harm in the select list.
    if (i > 0)
        sql += W;
    return sql;
}

// For each kind of related document, shows the number if there is one and a count if there are
// several. byly reports whether any definition exists, even if none of them is visible.
QString TDmQORListaDokumentowBase::KolumnyPowiazane(bool& byly)
{
    using namespace DmQORListaDokumentowBase_Pola_detail;
    const bool sklepowe = CzySklepowe();
    const int rodzaj = PodajBazeDanych()->RodzajSerwera();
    QString sql;
    byly = false;
    TMacSetOfIntegers typy(100);
    TKolumnaPowiazana opis;
    for (int j = 0; PodajKolumnyPowiazane(j, false, opis, typy); ++j) {
        byly = true;
        // typy is filled again for each definition, so it is emptied on this and the other ways
        // out of the pass; otherwise the types of one column would carry over into the next.
        if (!opis.Dostepna || !CzyKolumna(opis.Kolumna)) {
            typy.Clear();
            continue;
        }
        // Column 49 takes a ready expression when the list has one and skips the counting; with an
        // empty expression it is treated like the other related columns.
        const QString korekta = opis.Kolumna == 49 ? WyrazenieFakturyKorOryg(false) : QString();
        if (!korekta.isEmpty()) {
            sql += u"(select "_s + korekta + u") as "_s + opis.Pole + u", "_s;
            typy.Clear();
            continue;
        }
        PoleDynamiczne(opis.Pole, ftString);
        // r is the source of the subqueries below and is used three times, so it must define the
        // aliases they read: SR and SRD for shops, R and RD for own documents. Three related rows
        // give "Dokumentów: 3", a single one its NrDok, and none NULL through the else branch.
        const QString r =
            PodajZrodloPowiazanych(sklepowe, typy, opis.Tabela, opis.Prefiks, opis.Kierunek, opis.Poprzedni);
        // The fixed-length count loses its padding in the concatenation on either engine.
        if (sklepowe)
            sql += u" (case "_s + W + u" when (select count(SR.SklepDokId) from "_s + r + u") > 1 then "_s +
                   W +
                   Polacz(rodzaj, u"'Dokumentów: '"_s,
                          u"(select  CAST(count(SRD.NrDok) as char(10))  from "_s + r + u")"_s) +
                   W + u" else "_s + W + u"(select top 1 SRD.NrDok from "_s + r + u")"_s + W +
                   u" end) as "_s + opis.Pole + u", "_s;
        else
            sql += u" (case "_s + W + u" when (select count(R.DokId) from "_s + r + u") > 1 then "_s + W +
                   u"(select "_s +
                   Polacz(rodzaj, u"'Dokumentów: '"_s, u"CAST(count(RD.DokId) as char(10))"_s) +
                   u"  from "_s + r + u")"_s + W + u" else "_s + W + u"(select top 1 RD.NrDok from "_s + r +
                   u")"_s + W + u" end) as "_s + opis.Pole + u", "_s;
        typy.Clear();
    }
    QString pole, naglowek;
    bool ukryta = false;
    // Only pole is used, as the alias; the heading and the flag are not needed for the SQL.
    if (PodajNazwyPowiazanych(pole, naglowek, ukryta)) {
        // Left open on purpose: the source table and the range of meanings are added below. A
        // count is never NULL, so a document without such rows shows "Sklepów: 0".
        const QString licznik = u"(select CAST(count(KontrId) as char(10))"_s;
        const QString otwarcie = rodzaj == 3   ? u"'Sklepów: ' || "_s + licznik
                                 : rodzaj == 5 ? u"CONCAT('Sklepów: ', "_s + licznik
                                               : u"'Sklepów: ' + "_s + licznik;
        // Meanings 1000 to 9999 are counted, which leaves out the payer with meaning 1. Kind 5
        // needs a second closing bracket for the CONCAT opened above.
        sql += otwarcie +
               (sklepowe ? u" from SklepDokDodKth where SklepDokId = SD.SklepDokId"_s + W +
                               u"and SklepId = SD.SklepId and Znaczenie >= 1000"_s + W
                         : u" from DokDodKth where DokId = D.DokId"_s + W + u"and Znaczenie >= 1000"_s + W) +
               u"and Znaczenie <= 9999"_s + (rodzaj == 5 ? u")) as "_s : u") as "_s) + pole + u", "_s;
    }
    return sql;
}

// Besides the chosen columns it selects a fixed set, among it DokId, MagId, Data, NrDok, TypDok
// and the options, whatever the user shows. The caller supplies the from part with alias D and,
// depending on the state, the further joins named below.
QString TDmQORListaDokumentowBase::PolaWlasne(const TStan& s)
{
    using namespace DmQORListaDokumentowBase_Pola_detail;
    const int rodzaj = PodajBazeDanych()->RodzajSerwera();
    auto k = [this](int n) { return CzyKolumna(n); };
    QString sql = u" D.DokId,"_s;
    if (k(0))
        sql += u" D.UzId,"_s;
    sql += u" D.MagId, D.Data, D.KolejnyWDniu,"_s + W;
    if (k(2))
        sql += u" D.Zmiana,"_s;
    if (k(3))
        sql += u" D.EksportFK,"_s;
    sql += u" D.NrDok, D.TypDok, D.Aktywny,"_s + W;
    if (k(1))
        sql += u" (select top 1 Identyfikator from Uzytkownik where UzId = D.UzId) as Autor,"_s + W;
    // The account, like its name, number and bank below, is reached through the link table;
    // without a link the column is NULL and the document still appears in the list.
    if (k(68))
        sql += u" (select top 1 KBId from DokKontoBankowe where DokId = D.DokId) as KBId, "_s + W;
    if (k(69))
        sql += u" (select top 1 KB.Nazwa from KontoBankowe KB, DokKontoBankowe DKB where DKB.DokId = D.DokId "
               u"and KB.KBId = DKB.KBId) as NazwaKontaBankowego, "_s +
               W;
    if (k(70))
        sql += u" (select top 1 KB.Numer from KontoBankowe KB, DokKontoBankowe DKB where DKB.DokId = D.DokId "
               u"and KB.KBId = DKB.KBId) as NumerKontaBankowego, "_s +
               W;
    // One step further than the account columns: the bank is found through the account, so it is
    // NULL when either of the two is absent.
    if (k(71))
        sql += u" (select top 1 B.Nazwa from KontoBankowe KB, DokKontoBankowe DKB, Bank B where DKB.DokId = "
               u"D.DokId and KB.KBId = DKB.KBId and B.BankId = KB.BankId) as NazwaBanku, "_s +
               W;
    if (k(72))
        sql += u" (select top 1 B.Adres from KontoBankowe KB, DokKontoBankowe DKB, Bank B where DKB.DokId = "
               u"D.DokId and KB.KBId = DKB.KBId and B.BankId = KB.BankId) as AdresBanku, "_s +
               W;
    // The Param column belongs to the kind of the main date and follows it even when no other date
    // is shown. The two further dates bring their own only if their column is selected.
    sql += Parametr(u"D."_s, s.RodzajData);
    // The state says whether the list has such a date and k whether the user shows it; both must
    // hold.
    if (s.JestDataDod && k(4))
        sql += u" D.DataDod,"_s + Parametr(u"D."_s, s.RodzajDataDod);
    if (s.JestDataPom && k(5))
        sql += u" D.DataPom,"_s + Parametr(u"D."_s, s.RodzajDataPom);
    if (s.JestTerminPlat && k(6))
        sql += u" D.TerminPlat,"_s;
    // TStan carries the settling document and the deduction of the following one, so the amounts
    // here need the PR or FO join whenever it asks for them.
    sql += KolumnyKwot(s);
    sql += KolumnyTekstow(false);
    if (k(26))
        sql +=
            u" (select top 1 KS.Nazwa from Kasa KS, DokKasa DKS where KS.KasaId = DKS.KasaId and DKS.DokId "
            u"= D.DokId) as NazwaKasy,"_s +
            W;
    if (k(27))
        sql +=
            u" (select top 1 KS.Numer from Kasa KS, DokKasa DKS where KS.KasaId = DKS.KasaId and DKS.DokId "
            u"= D.DokId) as NumerKasy,"_s +
            W;
    // With a cash desk filter the query is expected to join DKS already, so its KasaId is read
    // directly. Otherwise a subquery is used, which keeps documents without a cash desk in the
    // list. Id 0 counts as a filter.
    sql += PodajKaseFiltra() >= 0
               ? u" DKS.KasaId,"_s + W
               : u" (select top 1 KasaId from DokKasa where DokId = D.DokId) as KasaId,"_s + W;

    const TStrony st;
    const bool prawo = WidziDaneOsob;
    // Text 88 of the document comes before the name in the contractor register. Without the right,
    // both sources apply to firms only: for a person they give NULL and the substitute is shown,
    // while a document without a contractor stays NULL.
    if (k(28))
        sql += prawo ? Coalesce({st.TK(88), st.C(u"Nazwa"_s, Okreslony), st.Z(OsobaFizyczna)},
                                u"NazwaKontrahenta"_s)
                     : Coalesce({st.TK(88, Firma), st.C(u"Nazwa"_s, Firma), st.Z(OsobaFizyczna)},
                                u"NazwaKontrahenta"_s);
    // The same order of sources with text 93 and a substitute of its own for the tax number.
    if (k(29))
        sql += prawo ? Coalesce({st.TK(93), st.C(u"NIP"_s, Okreslony), st.Z(NipOsobyFizycznej)},
                                u"NIPKontrahenta"_s)
                     : Coalesce({st.TK(93, Firma), st.C(u"NIP"_s, Firma), st.Z(NipOsobyFizycznej)},
                                u"NIPKontrahenta"_s);
    if (k(30))
        sql += u" (select top 1 KH.Staly from Kontrahent KH, DokKontr DKH where KH.KontrId = DKH.KontrId and "
               u"DKH.DokId = D.DokId) as CharakterKontrahenta,"_s +
               W;
    // No substitute here: without the right, a person's abbreviation is simply NULL.
    if (k(52))
        sql += u" "_s + (prawo ? st.C(u"Skrot"_s) : st.C(u"Skrot"_s, Firma)) + u" as SkrotKontrahenta,"_s + W;
    // With the right, the document's own text is enough even without a linked contractor; without
    // it, the text and the register value are shown for firms only. Nothing stands in for a
    // withheld value.
    for (const auto& [kolumna, znaczenie, pole, alias] :
         {std::tuple{54, 147, u"Bank"_s, u"BankKontrahenta"_s},
          std::tuple{55, 148, u"Konto"_s, u"KontoKontrahenta"_s}}) {
        if (!k(kolumna))
            continue;
        sql += prawo ? Coalesce({st.T(znaczenie), st.C(pole, Okreslony)}, alias)
                     : Coalesce({st.TK(znaczenie, Firma), st.C(pole, Firma)}, alias);
    }
    // Works like the cash desk above: a contractor filter means DKH is joined by the query, and
    // the subquery is for lists without one.
    if (k(31))
        sql += PodajKontrahentaFiltra() >= 0
                   ? u" DKH.KontrId,"_s + W
                   : u" (select top 1 KontrId from DokKontr where DokId = D.DokId) as KontrId,"_s + W;
    const QString osoba = st.Osoba();
    // The columns of name and tax number share one pattern. The two meanings in each row are the
    // payer's text and the contractor's text, and the contractor is the fallback when no payer is
    // given.
    for (const auto& [kolumna, znaczenieP, znaczenieK, pole, zastepnik, alias] :
         {std::tuple{57, 157, 88, u"Nazwa"_s, OsobaFizyczna, u"NazwaPlatnika"_s},
          std::tuple{58, 162, 93, u"NIP"_s, NipOsobyFizycznej, u"NIPPlatnika"_s}}) {
        if (!k(kolumna))
            continue;
        if (prawo) {
            // Tries the payer's text, the payer, the contractor's text and the contractor in turn;
            // the substitute comes last and only if a contractor is linked.
            sql += Coalesce({st.TP(znaczenieP), st.P(pole, Okreslony), st.TK(znaczenieK),
                             st.C(pole, Okreslony), st.Z(zastepnik)},
                            alias);
        } else {
            const QString z = Zastepnik(zastepnik);
            // The person test comes first because the payer's text and name after "else" are read
            // without a firm condition. With no payer the person kind is NULL, both tests fail and
            // the contractor sources apply. If the contractor is a person, those give NULL too and
            // the substitute is shown.
            sql += u" (case when "_s + osoba + u" = 1 then "_s + z + W + u"   when "_s + osoba +
                   u" = -1 then "_s + z + W + u"   else COALESCE("_s +
                   QStringList{u"(select top 1 Tekst from TekstDok where DokId = D.DokId and Znaczenie = "_s +
                                   L(znaczenieP) + u")"_s,
                               st.P(pole), st.TK(znaczenieK, Firma), st.C(pole, Firma), st.Z(zastepnik)}
                       .join(u","_s + W + u"   "_s) +
                   u") end) as "_s + alias + u","_s + W;
        }
    }
    // Stands in for a person's abbreviation, bank and account, where the names and tax numbers
    // above show a readable substitute instead. The brackets let it follow "then" directly.
    const QString pusty = u"("_s + TxTools::ToDBField(QString(), -1) + u")"_s;
    // A payer who is a person ends in the withheld value before the unfiltered payer source is
    // read. Firms and documents without a payer go on to COALESCE, with the contractor second.
    if (k(59)) {
        if (prawo)
            sql += Coalesce({st.P(u"Skrot"_s), st.C(u"Skrot"_s, Okreslony)}, u"SkrotPlatnika"_s);
        else
            sql += u" (case when "_s + osoba + u" = 1 then "_s + pusty + u" when "_s + osoba +
                   u" = -1 then "_s + pusty + u" else (COALESCE("_s + st.P(u"Skrot"_s) + u", "_s +
                   st.C(u"Skrot"_s, Firma) + u")) end) as SkrotPlatnika,"_s + W;
    }
    // Bank and account of the payer, with meanings 167 and 168 for the payer's texts and 147 and
    // 148 for the contractor's, the same as in the contractor columns above.
    for (const auto& [kolumna, znaczenieP, znaczenieK, pole, alias] :
         {std::tuple{60, 167, 147, u"Bank"_s, u"BankPlatnika"_s},
          std::tuple{61, 168, 148, u"Konto"_s, u"KontoPlatnika"_s}}) {
        if (!k(kolumna))
            continue;
        // With the right, a text needs only the link row of its party. The other form also
        // requires the contractor record, because the firm condition is tested on it.
        if (prawo)
            sql += Coalesce(
                {st.T(znaczenieP, u"DokDodKth DDH"_s, u"DDH.DokId = D.DokId and DDH.Znaczenie = 1"_s),
                 st.P(pole), st.T(znaczenieK, u"DokKontr DKH"_s, u"DKH.DokId = D.DokId"_s),
                 st.C(pole, Okreslony)},
                alias);
        else
            sql +=
                u" (case when "_s + osoba + u" in (1, -1) then "_s + pusty + u" else (COALESCE("_s +
                QStringList{st.TP(znaczenieP), st.P(pole), st.TK(znaczenieK, Firma), st.C(pole, Firma)}.join(
                    u","_s + W + u"   "_s) +
                u")) end) as "_s + alias + u","_s + W;
    }
    // Falls back to the contractor just as the payer's name does, so the id and the name come from
    // the same party when no payer is set.
    if (k(62))
        sql += u" COALESCE( (select top 1 KontrId from DokDodKth where DokId = D.DokId and Znaczenie = 1), "
               u"(select top 1 KontrId from DokKontr where DokId = D.DokId)) as PlatnikId,"_s +
               W;
    if (k(53))
        sql += u" (select top 1 Nazwa from Magazyn where MagId = D.MagId) as NazwaMagazynu,"_s + W;
    // Shows the warehouse at the other end of a linked pair. Type 11 looks forward to the document
    // that follows it, type 12 back to the one before it, and other types give NULL.
    if (k(67))
        sql +=
            u"(case when D.TypDok = 11 then (Select top 1 m1.Nazwa from Dok d1, zaleznosc z1, Magazyn m1 "
            u"where d1.MagId = m1.MagId and z1.DokiD = d1.dokid and z1.PoprzedniDokId = D.DokId)"_s +
            W +
            u"else case when D.TypDok = 12 then (Select top 1 m1.Nazwa from Dok d1, zaleznosc z1, Magazyn m1 "
            u"where d1.MagId = m1.MagId and z1.PoprzedniDokId = d1.dokid and z1.DokId = D.DokId ) end"_s +
            W + u"end) as NazwaMagazynPoczKon,"_s + W;
    int typAutora = 0;
    // The column needs the type of the following document whose user is shown; if the list names
    // none, the column is left out even when selected.
    if (k(32) && PodajTypDokumentuAutora(typAutora)) {
        // Both forms reduce several followers to one: "top 1" takes any of them, "min" the
        // smallest id. Without either, a document with two followers would make the subquery
        // return two rows.
        const bool top = rodzaj == 1 || rodzaj == 2;
        sql += (top ? u" (select top 1 Nazwisko from Uzytkownik"_s
                    : u" (select min(Nazwisko) from Uzytkownik"_s) +
               W +
               (top ? u"  where UzId = (select top 1 KD.UzId from Dok KD, Zaleznosc Z"_s
                    : u"  where UzId = (select min(KD.UzId) from Dok KD, Zaleznosc Z"_s) +
               W +
               u"                where KD.DokId = Z.DokId and Z.PoprzedniDokId = D.DokId and KD.TypDok = "_s +
               L(typAutora) + u")) as Kasjer,"_s + W;
    }
    if (k(47) && s.JestDniDoZakRekl) {
        // The count runs from DataDod to now, so it is negative while the date lies ahead. Once
        // Data has been reached the sign is turned: DataDod 5 days ahead gives -5 and shows as 5,
        // and 3 days past shows as -3. With Opcja1 of 3 or more the result is NULL.
        const QString dni = Dni(rodzaj, u"D.DataDod"_s, u"getdate()"_s);
        sql += u" (case"_s + W + u" when D.Opcja1 < 3 and D.Data <= getdate() then  -"_s + dni +
               u"  when D.Opcja1 < 3 and D.Data > getdate() then  "_s + dni +
               u"  else NULL end) as DniDoZakRekl,"_s + W;
    }
    // The counterpart of DniDoZakRekl: it is filled when Opcja1 is 3 or more and NULL below that,
    // so one row has a value in at most one of the two columns.
    if (k(48) && s.JestWIleDniZakRekl)
        sql += u" (case"_s + W + u" when D.Opcja1 < 3 then NULL"_s + W + u" else  "_s +
               Dni(rodzaj, u"D.Data"_s, u"D.DataPom"_s) + W + u" end) as WIleDniZakRekl,"_s + W;
    sql += KolumnyKwotDod();
    bool byly = false;
    sql += KolumnyPowiazane(byly);
    // Only breaks the line after the related columns, whose items end in a comma and a blank.
    if (byly)
        sql += W;
    // Finds the resource row by table number and document id together, since Id alone could belong
    // to another table. Without such a row the value is NULL.
    if (CzyKolumnaBlokady())
        sql += u"(select top 1 Typ from Zasob where Tabela = 1073 and Id = D.DokId) as BlokadaDok, "_s + W;
    // Closes the list without a comma, so new columns have to be added before it.
    sql += u" D.Opcja1, D.Opcja2, D.Opcja3, D.Opcja4, D.Opcja5, D.Opcja6, D.Opcja7, D.Opcja8"_s + W;
    return sql;
}

// Serves both kinds of lists. The amounts take one of three forms: the difference to the sales
// prices, less the following document, or plain. The payment items come from the expressions in
// the filter code.
QString TDmQORListaDokumentowBase::KolumnyKwot(const TStan& s)
{
    using namespace DmQORListaDokumentowBase_Pola_detail;
    const bool sklepowe = CzySklepowe();
    // The texts are written once with "@" for the listed table and "#" for the following document.
    const QString al = sklepowe ? u"SD."_s : u"D."_s;
    const QString nast = sklepowe ? u"SFO."_s : u"FO."_s;
    // "@Netto - #Netto" becomes "D.Netto - FO.Netto" or "SD.Netto - SFO.Netto". Neither alias
    // contains a mark, so the order of the two replacements does not matter.
    auto wstaw = [&](const char* wzor) {
        QString t = QString::fromLatin1(wzor);
        return t.replace(u'@', al).replace(u'#', nast);
    };
    auto k = [this](int n) { return CzyKolumna(n); };
    const QString otwarcie = W + u" "_s;
    QString sql;
    if (s.JestDoZaplaty && k(7))
        sql += otwarcie + WyrazenieDoZaplaty() + u","_s;
    if (s.JestZaplacono && k(8))
        sql += otwarcie + WyrazenieZaplacono(s.IdDokRozliczajacego) + u","_s;
    // Needs both amounts in the state, although the columns for them may be hidden: the expression
    // repeats the paid sum itself and does not read the Zaplacono column.
    if (s.JestDoZaplaty && s.JestZaplacono && k(9))
        sql += otwarcie + WyrazeniePozostalo(s.IdDokRozliczajacego) + u","_s;
    // The two VAT items come in the other order on shop replicas.
    const QString zaplaconoVat = s.JestZaplaconoPodatek && k(63)
                                     ? otwarcie + WyrazenieZaplaconoPodatek(s.IdDokRozliczajacego) + u","_s
                                     : QString();
    const QString doZaplatyVat =
        s.JestDoZaplatyPodatek && k(65) ? otwarcie + WyrazenieDoZaplatyPodatek() + u","_s : QString();
    // Either text is empty when its column is not wanted, so the order matters only when both are
    // shown.
    sql += sklepowe ? doZaplatyVat + zaplaconoVat : zaplaconoVat + doZaplatyVat;
    if (s.JestPrzychBrutto && k(12))
        sql += wstaw(" @Kwota1 + @Kwota2 as PrzychBrutto,");
    if (s.JestRozchBrutto && k(13))
        sql += wstaw(" @Kwota3 + @Kwota4 as RozchBrutto,");
    // Documents of types 6, 80 and 7 with Opcja1 = 1 show no discount. The pattern is only the
    // first branch; each use adds its own "else" and "end".
    const QString rabat = wstaw("when @TypDok in(6, 80, 7) AND @Opcja1 = 1 then NULL") + W;
    if (s.JestRabatProc && k(22))
        sql += u"(case"_s + W + rabat + wstaw("else @RabatProc") + W + u"end) as RabatProc,"_s + W;
    // The discount is the value at sales prices less the value charged: NettoDet 120 and Netto 100
    // give 20. CzyRabatOdNetto decides whether net or gross values are compared.
    if (s.JestRabatCalosciowy && k(23))
        sql += u"(case"_s + W + rabat +
               (CzyRabatOdNetto() ? wstaw("else (@NettoDet - @Netto)")
                                  : wstaw("else ((@NettoDet + @PodatekDet) - (@Netto + @Podatek))")) +
               W + u"end) as RabatCalosciowy,"_s + W;
    // Ends after "then", so each use must supply the value for these types, an "else" with the
    // value for the others, and the "end". The last three types of the discount test count here
    // only with Opcja1 = 1.
    const QString marza =
        u"(case"_s + W +
        wstaw("when (@TypDok in(2, 3, 4, 26, 1, 50, 27, 81, 82, 91, 9, 10, 11, 12, 23, 25, 78, "
              "16) OR (@TypDok in(6, 80, 7) AND @Opcja1 = 1))then") +
        W;
    // Parameter 207 switches the margin between gross and net. It is read at each use, and Wykazy
    // must be set by then.
    auto brutto = [this] { return Wykazy->PodajParametr(207, true)->GetAsInteger() != 0; };
    // For the listed types the margin is taken from the sales prices, for the others from the
    // amounts charged: an unlisted type with Netto 130 and NettoMag 100 gives 30.
    if (s.JestMarzaKwot && k(25))
        sql += marza +
               (brutto() ? wstaw("((@NettoDet + @PodatekDet) - (@NettoMag + @PodatekMag))"
                                 "else ((@Netto + @Podatek) - (@NettoMag + @PodatekMag))")
                         : wstaw("(@NettoDet - @NettoMag)\r\nelse (@Netto - @NettoMag)")) +
               u"end) as MarzaKwot,"_s + W;
    if (s.JestMarzaProc && k(24)) {
        // Computed from the two values below when shown. They are amounts even where SQLite guesses an
        // expression's kind from a whole first value.
        PoleDynamiczne(u"MarzaProc"_s, ftFloat);
        // The pair is named after the kind of amount, so a reader of these fields has to go by
        // parameter 207 too: only one of the two pairs exists in a result.
        for (const QString& pole : brutto() ? QStringList{u"BruttoRabMP"_s, u"BruttoMP"_s}
                                            : QStringList{u"NettoRabMP"_s, u"NettoMP"_s})
            PoleDynamiczne(pole, ftCurrency);
        // The query delivers the two operands and divides nothing, so a base of zero cannot make
        // the statement fail.
        sql +=
            marza +
            (brutto() ? wstaw("(@NettoDet + @PodatekDet)\r\nelse (@Netto + @Podatek)\r\nend) as BruttoRabMP,")
                      : wstaw(" @NettoDet\r\nelse @Netto\r\nend) as NettoRabMP,")) +
            W;
        // The second operand uses the same type test as the first, so both values of a row come
        // from the same branch.
        sql += marza +
               (brutto() ? wstaw("(@Netto + @Podatek)\r\nelse (@NettoMag + @PodatekMag)\r\nend) as BruttoMP,")
                         : wstaw(" @Netto\r\nelse @NettoMag\r\nend) as NettoMP,")) +
               W;
    }
    struct TKwota {
        int Kolumna;
        bool Jest;
        // Null means the column does not exist in that form and is left out, not that the plain
        // form is used.
        const char* Roznicowe;
        const char* Nastepny;
        const char* Zwykla;
    };
    // In the own documents' order; shop replicas put the VAT last.
    const TKwota kwoty[] = {
        {14, s.JestNetto, " @Netto - @NettoDet as Netto,", " @Netto - #Netto as Netto,", " @Netto,"},
        {15, s.JestBrutto, " @Netto + @Podatek - (@NettoDet + @PodatekDet) as Brutto,",
         " @Netto + @Podatek - (#Netto + #Podatek) as Brutto,", " @Netto + @Podatek as Brutto,"},
        {21, s.JestVat, sklepowe ? " (@Podatek - @PodatekDet) as Vat," : " @Podatek - @PodatekDet as Vat,",
         " @Podatek - #Podatek as Vat,", " @Podatek as Vat,"},
        {16, s.JestNettoDet, nullptr, " @NettoDet - #NettoDet as NettoDet,", " @NettoDet,"},
        {17, s.JestBruttoDet, nullptr, " @NettoDet + @PodatekDet - (#NettoDet + #PodatekDet) as BruttoDet,",
         " @NettoDet + @PodatekDet as BruttoDet,"},
        {18, s.JestNettoMag, nullptr, " @NettoMag - #NettoMag as NettoMag,", " @NettoMag,"},
        {19, s.JestBruttoMag, nullptr, " @NettoMag + @PodatekMag - (#NettoMag + #PodatekMag) as BruttoMag,",
         " @NettoMag + @PodatekMag as BruttoMag,"},
        {20, s.JestRazem, nullptr, " @Razem - #Razem as Razem,", " @Razem,"},
    };
    // The difference form wins when both conditions hold. It then leaves only Netto, Brutto and
    // Vat, as the other amounts have no pattern for it.
    const int forma = CzyKwotyRoznicowe() ? 2 : s.OdliczDokumentNastepny ? 1 : 0;
    // Own lists of head-office transfers show them with their type-64 followers.
    TQORTypyDokumentow typy;
    // The types are needed only for the plain form of own lists, so they are not fetched
    // otherwise.
    if (!sklepowe && forma == 0)
        PodajTypyDokumentow(typy);
    const bool zNastepnymi = !sklepowe && forma == 0 && typy.Zawiera(63);
    QString vat;
    for (const TKwota& q : kwoty) {
        // Three conditions must agree: the form has a pattern, the state has the amount and the
        // user shows the column.
        const char* wzor = forma == 2 ? q.Roznicowe : forma == 1 ? q.Nastepny : q.Zwykla;
        if (wzor == nullptr || !q.Jest || !k(q.Kolumna))
            continue;
        QString t = wstaw(wzor);
        // The warehouse amounts and Razem keep their plain form, because ZNastepnymi63 has no sum
        // for them and would return an empty text.
        if (zNastepnymi && q.Kolumna != 18 && q.Kolumna != 19 && q.Kolumna != 20)
            t = ZNastepnymi63(q.Kolumna);
        // The tax of shop lists is put aside and appended after the loop. In own lists vat stays
        // empty and the tax keeps its place after Brutto.
        if (sklepowe && q.Kolumna == 21)
            vat = t;
        else
            sql += t;
    }
    return sql + vat + W;
}
// The shop counterpart of PolaWlasne. It reads the shop tables, whose rows are matched by shop and
// local id together, and it expects the query to join the shop itself as S for NrSklepu. Column
// numbers and aliases largely match the own list, so a change there usually has a counterpart
// here.
QString TDmQORListaDokumentowBase::PolaSklepowe(const TStan& s)
{
    using namespace DmQORListaDokumentowBase_Pola_detail;
    const int rodzaj = PodajBazeDanych()->RodzajSerwera();
    auto k = [this](int n) { return CzyKolumna(n); };
    QString sql = u" SD.SklepId, SD.SklepDokId, S.NrSklepu, "_s + W + u" SD.DokId,"_s;
    // A shop row carries its account id, as it does the ids of user, warehouse and cash desk, so
    // these need no link table.
    if (k(68))
        sql += u"SD.SklepKBId, "_s;
    if (k(0))
        sql += u"SD.SklepUzId, "_s;
    sql += u"SD.SklepMagId, SD.Data, SD.KolejnyWDniu,"_s + W;
    if (k(2))
        sql += u" SD.Zmiana,"_s;
    // Shop documents have two export marks, and column 3 brings both.
    if (k(3))
        sql += u" SD.EksportFK, SD.CentrEksportFK,"_s;
    sql += u" SD.NrDok, SD.TypDok, SD.Aktywny,"_s + W;
    if (k(1))
        sql +=
            u" (select top 1 Identyfikator from SklepUzytkownik where SklepId = SD.SklepId and SklepUzId = "
            u"SD.SklepUzId) as Autor,"_s +
            W;
    if (k(69))
        sql += u" (select top 1 Nazwa from SklepKontoBankowe where SklepId = SD.SklepId and SklepKBId = "
               u"SD.SklepKBId) as NazwaKontaBankowego,"_s +
               W;
    if (k(70))
        sql += u" (select top 1 Numer from SklepKontoBankowe where SklepId = SD.SklepId and SklepKBId = "
               u"SD.SklepKBId) as NumerKontaBankowego,"_s +
               W;
    // Both items differ only in the bank's column. The account and the bank are each tied to
    // SD.SklepId, since ids may repeat between shops.
    for (const auto& [kolumna, pole, alias] :
         {std::tuple{71, u"Nazwa"_s, u"NazwaBanku"_s}, std::tuple{72, u"Adres"_s, u"AdresBanku"_s}})
        if (k(kolumna))
            sql += u" (select top 1 SB."_s + pole +
                   u" from SklepKontoBankowe SKB, SklepBank SB where SKB.SklepId = SD.SklepId and "
                   u"SKB.SklepKBId = "
                   u"SD.SklepKBId and SKB.SklepId = SB.SklepId and SKB.SklepBankId = SB.SklepBankId) as "_s +
                   alias + u","_s + W;
    sql += Parametr(u"SD."_s, s.RodzajData);
    if (k(4) && s.JestDataDod)
        sql += u" SD.DataDod,"_s + Parametr(u"SD."_s, s.RodzajDataDod);
    if (k(5) && s.JestDataPom)
        sql += u" SD.DataPom,"_s + Parametr(u"SD."_s, s.RodzajDataPom);
    if (k(6) && s.JestTerminPlat)
        sql += u" SD.TerminPlat,"_s;
    // Reads CzySklepowe itself, so the SD and SFO aliases fit only while the object is in shop
    // mode.
    sql += KolumnyKwot(s);
    sql += KolumnyTekstow(true);
    for (const auto& [kolumna, pole, alias] :
         {std::tuple{26, u"Nazwa"_s, u"NazwaKasy"_s}, std::tuple{27, u"Numer"_s, u"NumerKasy"_s}})
        if (k(kolumna))
            sql += u" (select top 1 "_s + pole +
                   u" from SklepKasa where SklepId = SD.SklepId and SklepKasaId = SD.SklepKasaId) as "_s +
                   alias + u","_s + W;

    // Leads from the shop's local contractor id to the common Kontrahent record. This and the
    // payer's link below differ only in the last column.
    const QString kontr =
        u"KH.KontrId = SKH.KontrId and SKH.SklepId = SD.SklepId and SKH.SklepKontrId = SD.SklepKontrId"_s;
    const QString platn =
        u"KH.KontrId = SKH.KontrId and SKH.SklepId = SD.SklepId and SKH.SklepKontrId = SD.SklepPlatnikId"_s;
    // dalej is written before the first condition, so it must end in "and ".
    auto tekst = [](int n, const QString& dalej = {}) {
        return u"(select top 1 STD.Tekst from SklepTekstDok STD where "_s + dalej +
               u"STD.SklepDokId = SD.SklepDokId and STD.SklepId = SD.SklepId and STD.Znaczenie = "_s + L(n) +
               u")"_s;
    };
    // The first of warunki must be one of the two links above; without it KH and SKH would not be
    // tied to the document. The later ones only narrow the result, for instance to firms.
    auto tekstZ = [](int n, const QStringList& warunki) {
        return u"(select top 1 STD.Tekst from SklepTekstDok STD, Kontrahent KH, SklepKontr SKH where "
               u"STD.SklepDokId = SD.SklepDokId and STD.SklepId = SD.SklepId and STD.Znaczenie = "_s +
               L(n) + u" and "_s + warunki.join(u" and "_s) + u")"_s;
    };
    // Gives NULL when the link finds nobody or filtr excludes him, which is what lets Coalesce go
    // on.
    auto pole = [](const QString& f, const QString& link, const QString& filtr = {}) {
        return u"(select top 1 KH."_s + f + u" from Kontrahent KH, SklepKontr SKH where "_s + link +
               (filtr.isEmpty() ? QString() : u" and "_s + filtr) + u")"_s;
    };
    // Carries no firm condition, so it also answers for a person whose name was withheld by the
    // sources before it.
    auto zast = [](const QString& p, const QString& link) {
        return u"(select "_s + Zastepnik(p) + u" from Kontrahent KH, SklepKontr SKH where "_s + link + u")"_s;
    };
    const bool prawo = WidziDaneOsob;
    for (const auto& [kolumna, znaczenie, f, z, alias] :
         {std::tuple{28, 88, u"Nazwa"_s, OsobaFizyczna, u"NazwaKontrahenta"_s},
          std::tuple{29, 93, u"NIP"_s, NipOsobyFizycznej, u"NIPKontrahenta"_s}}) {
        if (!k(kolumna))
            continue;
        // The same order as in the own list: the document's text, the register, the substitute.
        // Without the right the first two accept firms only, so a person ends in the substitute.
        sql +=
            prawo
                ? Coalesce({tekstZ(znaczenie, {kontr}), pole(f, kontr, Okreslony), zast(z, kontr)}, alias)
                : Coalesce({tekstZ(znaczenie, {kontr, Firma}), pole(f, kontr, Firma), zast(z, kontr)}, alias);
    }
    if (k(30))
        sql += u" "_s + pole(u"Staly"_s, kontr) + u" as CharakterKontrahenta,"_s + W;
    if (k(52))
        sql += u" "_s + (prawo ? pole(u"Skrot"_s, kontr) : pole(u"Skrot"_s, kontr, Firma)) +
               u" as SkrotKontrahenta,"_s + W;
    // Without a substitute, like the own columns. Text 147 or 148 is read without any contractor
    // link when the right is held.
    for (const auto& [kolumna, znaczenie, f, alias] :
         {std::tuple{54, 147, u"Bank"_s, u"BankKontrahenta"_s},
          std::tuple{55, 148, u"Konto"_s, u"KontoKontrahenta"_s}}) {
        if (!k(kolumna))
            continue;
        sql += prawo ? Coalesce({tekst(znaczenie), pole(f, kontr, Okreslony)}, alias)
                     : Coalesce({tekstZ(znaczenie, {kontr, Firma}), pole(f, kontr, Firma)}, alias);
    }
    // With a contractor filter the query is expected to join SKH, as DKH in the own list; the two
    // subquery conditions repeat the link for the other case.
    if (k(31))
        sql += PodajKontrahentaFiltra() >= 0
                   ? u" SKH.KontrId,"_s + W
                   : u" (select top 1 KontrId from SklepKontr where SklepId = SD.SklepId and SklepKontrId = "
                     u"SD.SklepKontrId) as KontrId,"_s +
                         W;
    for (const auto& [kolumna, znaczenieP, znaczenieK, f, z, alias] :
         {std::tuple{57, 157, 88, u"Nazwa"_s, OsobaFizyczna, u"NazwaPlatnika"_s},
          std::tuple{58, 162, 93, u"NIP"_s, NipOsobyFizycznej, u"NIPPlatnika"_s}}) {
        if (!k(kolumna))
            continue;
        // Without the right, the contractor's text is accepted only if contractor and payer are
        // the same party; otherwise a different firm's name could be shown for the payer. With the
        // right it serves as an ordinary fallback. The substitute is tied to the payer in both
        // forms.
        sql += prawo ? Coalesce({tekstZ(znaczenieP, {platn}), pole(f, platn, Okreslony),
                                 tekstZ(znaczenieK, {kontr}), pole(f, kontr, Okreslony), zast(z, platn)},
                                alias)
                     : Coalesce({tekstZ(znaczenieP, {platn, Firma}),
                                 tekstZ(znaczenieK, {kontr, u"SD.SklepKontrId = SD.SklepPlatnikId"_s, Firma}),
                                 pole(f, platn, Firma), zast(z, platn)},
                                alias);
    }
    // Reads the payer alone; unlike the own list there is no fallback to the contractor.
    if (k(59))
        sql += u" "_s + pole(u"Skrot"_s, platn, prawo ? Okreslony : Firma) + u" as SkrotPlatnika,"_s + W;
    for (const auto& [kolumna, znaczenieP, znaczenieK, f, alias] :
         {std::tuple{60, 167, 147, u"Bank"_s, u"BankPlatnika"_s},
          std::tuple{61, 168, 148, u"Konto"_s, u"KontoPlatnika"_s}}) {
        if (!k(kolumna))
            continue;
        // The contractor's text counts for the payer only where both ids are equal, with and
        // without the right. The register value is read from the payer in both forms.
        sql += prawo ? Coalesce({tekst(znaczenieP),
                                 tekst(znaczenieK, u"SD.SklepPlatnikId = SD.SklepKontrId and "_s),
                                 pole(f, platn, Okreslony)},
                                alias)
                     : Coalesce({tekstZ(znaczenieP, {platn, Firma}),
                                 tekstZ(znaczenieK, {platn, u"SD.SklepPlatnikId = SD.SklepKontrId"_s, Firma}),
                                 pole(f, platn, Firma)},
                                alias);
    }
    // Translates the shop's local payer id into the common one; it stays NULL when the shop
    // contractor is not linked.
    if (k(62))
        sql += u" (select top 1 KontrId from SklepKontr where SklepId = SD.SklepId and SklepKontrId = "
               u"SD.SklepPlatnikId) as PlatnikId,"_s;
    if (k(53))
        sql += u" (select top 1 Nazwa from SklepMagazyn where SklepId = SD.SklepId and SklepMagId = "
               u"SD.SklepMagId) "
               u"as NazwaMagazynu,"_s +
               W;
    // Type 11 looks forward and type 12 back, as in the own list. The warehouse is matched by shop
    // too, because SklepMagId alone does not identify it.
    if (k(67))
        sql +=
            u"(case when SD.TypDok = 11 then (Select top 1 m1.Nazwa from SklepDok d1, SklepZaleznosc z1, "
            u"SklepMagazyn m1 where d1.SklepMagId = m1.SklepMagId and m1.SklepId = d1.SklepId and "
            u"z1.SklepDokiD = d1.Sklepdokid and z1.PoprzedniSklepDokId = SD.SklepDokId and "
            u"z1.PoprzedniSklepId = SD.SklepId)"_s +
            W +
            u"else case when SD.TypDok = 12 then (Select top 1 m1.Nazwa from SklepDok d1, SklepZaleznosc z1, "
            u"SklepMagazyn m1 where d1.SklepMagId = m1.SklepMagId and d1.SklepId = m1.SklepId and "
            u"z1.PoprzedniSklepDokId = d1.SklepDokId and z1.SklepDokId = SD.SklepDokId and z1.SklepId = "
            u"SD.SklepId) end"_s +
            W + u"end) as NazwaMagazynPoczKon,"_s + W;
    int typAutora = 0;
    // One form serves all server kinds here: "min" over the joined followers gives a single name
    // even when several documents of that type follow.
    if (k(32) && PodajTypDokumentuAutora(typAutora))
        sql +=
            u" (select min(KSU.Nazwisko) from SklepUzytkownik KSU, SklepDok KSD, SklepZaleznosc KSZ"_s + W +
            u"  where KSU.SklepId = KSD.SklepId and KSU.SklepUzId = KSD.SklepUzId"_s + W +
            u"  and   KSD.SklepId = KSZ.SklepId and KSD.SklepDokId = KSZ.SklepDokId and KSD.TypDok = "_s +
            L(typAutora) + W +
            u"  and   KSZ.PoprzedniSklepId = SD.SklepId and KSZ.PoprzedniSklepDokId = SD.SklepDokId) as Kasjer,"_s +
            W;
    if (k(47) && s.JestDniDoZakRekl) {
        // Counted from DataDod to now, as in the own list: for documents whose Data has been
        // reached, a date 5 days ahead shows as 5.
        const QString dni = Dni(rodzaj, u"SD.DataDod"_s, u"getdate()"_s);
        sql += u" (case"_s + W + u" when SD.Opcja1 < 3 and SD.Data <= getdate() then  -"_s + dni +
               u"  when SD.Opcja1 < 3 and SD.Data > getdate() then  "_s + dni +
               u"  else NULL end) as DniDoZakRekl,"_s;
    }
    // Filled only when Opcja1 is 3 or more, so it does not overlap with DniDoZakRekl.
    if (k(48) && s.JestWIleDniZakRekl)
        sql += u" (case"_s + W + u" when SD.Opcja1 < 3 then NULL"_s + W + u" else  "_s +
               Dni(rodzaj, u"SD.Data"_s, u"SD.DataPom"_s) + W + u" end) as WIleDniZakRekl,"_s;
    sql += KolumnyKwotDod();
    bool byly = false;
    // byly is required by the call but not used here, as the next piece starts with a blank of its
    // own.
    sql += KolumnyPowiazane(byly);
    // The last item has no comma, so further columns have to go before it.
    sql += u" SD.Opcja1, SD.Opcja2, SD.Opcja3, SD.Opcja4, SD.Opcja5, SD.Opcja6, SD.Opcja7, SD.Opcja8"_s + W;
    return sql;
}
