/*
 * Builds the SQL pieces that fit the document list's query to its type, filters and columns.
 * UtworzZapytanie lets the base class go first, then puts extra conditions, extra fields and the
 * ordering into named markers; the other methods return single conditions or decide which sort
 * fields are accepted. Shop copies are read from the Sklep tables under the alias SD and need the
 * key pair SklepId and SklepDokId, while own documents use the alias D and DokId alone. Sort
 * fields and selected fields depend on the same column tests and have to be changed together.
 */
#include "documents/DmQORListaDokumentow.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace DmQORListaDokumentow_Zapytanie_detail
{

// Values 3 and 7 give "3, 7". An empty set gives an empty text, which SQL does not accept inside
// in (), so callers check the count first.
QString Lista(const TMacSetOfIntegers& zbior)
{
    QStringList wartosci;
    for (int i = 0; i < zbior.GetCount(); ++i)
        wartosci.append(QString::number(zbior.GetValues(i)));
    return wartosci.join(u", "_s);
}

// Spaces at the ends of the first text and letter case do not matter, so " nrzmiany " equals
// "NrZmiany".
bool Rowne(const QString& a, const char* b)
{
    return a.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace DmQORListaDokumentow_Zapytanie_detail

using namespace DmQORListaDokumentow_Zapytanie_detail;

QString TDmQORListaDokumentow::WarunekFiltraB(int opcja)
{
    // Only these types can have the text of meaning 119 that the condition below looks for.
    if (TypDok != 2 && TypDok != 3 && TypDok != 6 && TypDok != 9)
        return TDmQORListaDokumentowBase::WarunekFiltraB(opcja);
    // A document is still on its way while its text of meaning 119 reads '0'.
    const int wartosc = PodajWartoscFiltraB();
    // Any other choice means no restriction.
    if (wartosc != 0 && wartosc != 1)
        return {};
    // A shop's document number is unique only within its shop, so the shop copy is matched on both
    // columns.
    const QString zrodlo =
        CzySklepowe()
            ? u"     from SklepTekstDok where SklepId = SD.SklepId and SklepDokId = SD.SklepDokId\r\n"_s
            : u"     from TekstDok where DokId = D.DokId\r\n"_s;
    // Value 0 asks for documents with the text '0', value 1 for all others. A document with no
    // text 119 thus falls under 1, in line with TekstWartosci, which shows it as confirmed.
    return u" and   "_s + (wartosc == 1 ? u"not "_s : QString()) + u"exists (select Znaczenie\r\n"_s +
           zrodlo + u"     and Znaczenie = 119\r\n     and Tekst like '0')\r\n"_s;
}

QString TDmQORListaDokumentow::WarunekFiltraA(int opcja)
{
    // A negative value means that no choice was made, and it ends the method for every type before
    // the base class is asked.
    const int wartosc = PodajWartoscFiltraA();
    if (wartosc < 0)
        return {};
    if (TypDok != 33)
        return TDmQORListaDokumentowBase::WarunekFiltraA(opcja);
    // Instalment invoices are marked in option 3, not by a sale type of their own.
    if (wartosc == 2)
        return u" and   "_s + Alias() + u"Opcja3 = 1 \r\n"_s;
    // The second part keeps invoices marked in option 3 out of the other choices, where their sale
    // type alone would let them in.
    return TDmQORListaDokumentowBase::WarunekFiltraA(opcja) + u" and   "_s + Alias() + u"Opcja3 = 0 \r\n"_s;
}

// Filter 1 keeps documents without a settlement or invoice text, any other value except 0 keeps
// those with one. Types 31 to 34 and 37 are looked up as the settling side of the link, type 36 by
// its text.
QString TDmQORListaDokumentow::WarunekRozliczen()
{
    const int filtr = PodajFiltrFakturowania();
    const bool rozliczajace = TypDok >= 31 && TypDok <= 34 ? true : TypDok == 37;
    if (filtr == 0 || (!rozliczajace && TypDok != 36))
        return TDmQORListaDokumentowBase::WarunekRozliczen();
    // The parenthesis opened here is closed by the return at the end, so each branch between has
    // to add exactly one complete subquery body.
    QString sql = u" and "_s + (filtr == 1 ? u"not "_s : QString()) + u"exists(select top 1 "_s;
    const bool sklepowe = CzySklepowe();
    if (TypDok == 36)
        // An invoice for receipts counts as invoiced by its text of meaning 29.
        sql += sklepowe
                   ? u"TD.Tekst from SklepTekstDok TD where TD.SklepDokId = SD.SklepDokId and TD.SklepId = "
                     "SD.SklepId and TD.Znaczenie = 29 \r\n"_s
                   : u"TD.Tekst from TekstDok TD where TD.DokId = D.DokId and TD.Znaczenie = 29 \r\n"_s;
    else if (sklepowe)
        sql += u"SR.SklepDokId from SklepDok SDF, SklepRozlicza SR\r\n"
               "  where SDF.SklepId = SR.RozliczanySklepId and SDF.SklepDokId = SR.RozliczanySklepDokId\r\n"
               "     and   SR.SklepId = SD.SklepId and SR.SklepDokId = SD.SklepDokId \r\n"_s;
    else
        sql += u"R.DokId from Dok DF, Rozlicza R \r\n"
               "  where DF.DokId = R.RozliczanyDokId and  R.DokId = D.DokId \r\n"_s;
    return sql + u")\r\n"_s;
}

// The answer has three states: true for a field accepted here, false for one that is known but
// refused, and no value when the base class should decide. On acceptance nazwa is rewritten to the
// exact spelling that UtworzZapytanie uses.
std::optional<bool> TDmQORListaDokumentow::CzyPoleWlasneSortowania(QString& nazwa)
{
    if (CzyParagony()) {
        for (const char* pole : {"NrParagonu", "NrZmiany"}) {
            if (Rowne(nazwa, pole)) {
                nazwa = QLatin1String(pole);
                return true;
            }
        }
        // A receipt's text 16 is read into its receipt number, so the text itself is no sort field.
        if (Rowne(nazwa, "Tekst16")) {
            nazwa = u"Tekst16"_s;
            return false;
        }
    }
    // The call needs this variable, but which date is used makes no difference to whether the
    // field can be sorted.
    bool druga = false;
    if (!CzyKolumnyPlatnosci(druga, false))
        return std::nullopt;
    // Each payment field goes with the number of the column that shows it.
    const struct {
        const char* Pole;
        int Kolumna;
    } platnosci[] = {{"DataPlat", 10}, {"FormaPlat", 11}};
    for (const auto& p : platnosci) {
        // UtworzZapytanie selects DataPlat only while column 10 is shown, so accepting it without
        // the column would order by a field the query does not have.
        if (Rowne(nazwa, p.Pole) && CzyKolumna(p.Kolumna)) {
            nazwa = QLatin1String(p.Pole);
            return true;
        }
    }
    return std::nullopt;
}

bool TDmQORListaDokumentow::CzyPoleSortowania(const QString& nazwa)
{
    // The check may rewrite the name, so it works on a copy, and the base class gets the name as
    // the caller wrote it.
    QString kopia = nazwa;
    const std::optional<bool> wlasne = CzyPoleWlasneSortowania(kopia);
    return wlasne ? *wlasne : TDmQORListaDokumentowBase::CzyPoleSortowania(nazwa);
}

void TDmQORListaDokumentow::UstawPoleSortowania(const QString& nazwa)
{
    QString kopia = nazwa;
    const std::optional<bool> wlasne = CzyPoleWlasneSortowania(kopia);
    // A refused field changes nothing: PoleSortowania keeps its earlier value and the base class
    // is not asked.
    if (!wlasne)
        TDmQORListaDokumentowBase::UstawPoleSortowania(nazwa);
    else if (*wlasne)
        PoleSortowania = kopia;
}

void TDmQORListaDokumentow::UtworzZapytanie()
{
    // Must come before the markers are set below; where this method has nothing to set, the base
    // class's result stays.
    TDmQORListaDokumentowBase::UtworzZapytanie();
    const QString al = Alias();
    const bool sklepowe = CzySklepowe();

    QString warunki;
    // Each option with chosen values adds one condition: option 3 with the values 1 and 2 gives
    // "Opcja3 in (1, 2)" behind the alias. An option without values does not restrict the list.
    for (int n = 1; n <= 8; ++n) {
        const TMacSetOfIntegers& zbior = WartosciOpcji(n);
        if (zbior.GetCount() > 0)
            warunki +=
                u"and   "_s + al + u"Opcja"_s + QString::number(n) + u" in ("_s + Lista(zbior) + u")\r\n"_s;
    }
    if (FParagonyDoFaktury.CzyUstawione())
        warunki += FParagonyDoFaktury.PodajWarunek(sklepowe);
    if (FFakturaDoParagonow != nullptr)
        warunki += TQORZakresParagonowDoFaktury{FFakturaDoParagonow}.PodajWarunek(sklepowe);
    warunki += WarunekSklepowOpiekuna();
    // Set even when the text is empty, unlike the markers for fields and ordering below.
    UstawZnacznik(u"DodatkoweWarunki"_s, warunki);

    QString pola;
    if (CzyKolumna(46) && CzyNrFaktury()) {
        // For these types documents 51, 121, 44 and 54 are passed over, as they too can settle the
        // document and "top 1" might otherwise return one of their numbers as the invoice.
        const bool bezPlatnosci = TypDok == 1 || (TypDok >= 5 && TypDok <= 7) || TypDok == 80;
        if (sklepowe) {
            // Two numbers are read for a shop copy: one through the shop's own settlement links,
            // the other through SD.DokId and the links between documents in the main tables.
            pola =
                u"(select top 1 SDF.NrDok from SklepDok SDF, SklepRozlicza SR\r\n"
                "  where SDF.SklepId = SR.SklepId and SDF.SklepDokId = SR.SklepDokId\r\n"_s +
                (bezPlatnosci ? u" and SDF.TypDok not in( 51, 121, 44, 54 )"_s : QString()) +
                u"  and   SR.RozliczanySklepId = SD.SklepId and SR.RozliczanySklepDokId = SD.SklepDokId) as "
                "NrFaktury,\r\n (select top 1 FC.NrDok from Dok FC, Rozlicza RC, Dok DW\r\n"
                "  where FC.DokId = RC.DokId and RC.RozliczanyDokId = DW.DokId and DW.DokId = SD.DokId) as "
                "NrFakturyWCentrali,"_s;
        } else {
            pola = u"(select top 1 DF.NrDok from Dok DF, Rozlicza R\r\n"
                   "  where DF.DokId = R.DokId and R.RozliczanyDokId = D.DokId "_s +
                   (bezPlatnosci ? u" and DF.TypDok not in (51, 121, 44, 54) "_s : QString()) +
                   u") as NrFaktury,"_s;
            int numer = 0;
            // The text of meaning 20 is added only where the database has a positive shop number;
            // the null test guards the call after it.
            if (PodajWykazy() != nullptr && PodajWykazy()->PodajNumerSklepu(numer, false) && numer > 0)
                pola += u"\r\n (select top 1 Tekst from TekstDok\r\n"
                        "  where DokId = D.DokId and Znaczenie = 20) as FakturaWCentrali,"_s;
        }
    }
    if (TypDok == 21) {
        // Each piece ends with a comma, so only a line break is needed between them, and the query
        // must have a further field after the marker.
        if (!pola.isEmpty())
            pola += u"\r\n"_s;
        pola += al + u"Param1 as NrParagonu, "_s + al + u"Param2 as NrZmiany,"_s;
    }
    bool druga = false;
    const bool platnosci = CzyKolumnyPlatnosci(druga, false);
    if (platnosci) {
        if (!pola.isEmpty())
            pola += u"\r\n"_s;
        if (CzyKolumna(11))
            pola += u" "_s + al + u"FormaPlat, "_s;
        // The payment date is not stored but worked out from the term TerminPlat, counted from
        // DataDod when druga is set and from Data otherwise.
        if (CzyKolumna(10))
            pola +=
                PodajBazeDanych()->DateAdd(al + (druga ? u"DataDod"_s : u"Data"_s), al + u"TerminPlat"_s) +
                u" as DataPlat,"_s;
    }
    if (!pola.isEmpty())
        UstawZnacznik(u"DodatkowePola"_s, pola);

    // DataPlat is ordered without an alias because it is computed in the field list, while the
    // others are stored columns. The column is tested again because PoleSortowania is kept between
    // calls and the column may have been hidden since.
    QString kolejnosc;
    if (TypDok == 21) {
        if (Rowne(PoleSortowania, "NrParagonu"))
            kolejnosc = PodajKolejnoscSortowania(al, u"Param1"_s, Rosnaco, false, al, 0);
        else if (Rowne(PoleSortowania, "NrZmiany"))
            kolejnosc = PodajKolejnoscSortowania(al, u"Param2"_s, Rosnaco, false, al, 1);
    } else if (platnosci) {
        // The column shows the days left, so its natural order runs against the date's.
        if (Rowne(PoleSortowania, "DataPlat") && CzyKolumna(10))
            kolejnosc = PodajKolejnoscSortowania({}, u"DataPlat"_s, Rosnaco, true, al, 0);
        else if (Rowne(PoleSortowania, "FormaPlat") && CzyKolumna(11))
            kolejnosc = PodajKolejnoscSortowania(al, u"FormaPlat"_s, Rosnaco, false, al, 0);
    }
    // Without an own ordering the marker is left as it was.
    if (!kolejnosc.isEmpty())
        UstawZnacznik(u"KolejnoscSortowania"_s, kolejnosc);
}

// Limits seven document types to the shops the user looks after. An empty result means no limit,
// so the order of the tests matters: those that lift the limit come before the one for a user
// without shops.
QString TDmQORListaDokumentow::WarunekSklepowOpiekuna()
{
    const bool przesuniecia = CzyTyp(TypDok, {61, 63, 71, 83});
    const bool dodatkowi = CzyTyp(TypDok, {86, 114, 128});
    TDmQORWDWykazy* wykazy = PodajWykazy();
    // The conditions below name the alias D directly, which is why shop copies must leave here.
    if ((!przesuniecia && !dodatkowi) || CzySklepowe() || wykazy == nullptr ||
        PodajBazeDanych()->NumerProgramu() != 5 || !wykazy->CzyCentrala())
        return {};
    // The user's links name the shops by their contractors.
    TMacSetOfIntegers sklepy;
    // A false answer lifts the limit, whereas true with an empty set hides all these documents.
    if (!wykazy->PodajSklepyOpiekuna(&sklepy))
        return {};
    // A carer of no shop sees none of their documents.
    if (sklepy.GetCount() == 0)
        return u"and   D.DokId = -1\r\n"_s;
    // The shop is not read from the document itself but from the contractor of a document that
    // follows it in Zaleznosc and has one of the four listed types.
    if (przesuniecia)
        return u"and    exists (select DK.KontrId from DokKontr DK, Dok DPom, Zaleznosc Z where \r\n"
               u"    DK.DokId = DPom.DokId and DPom.DokId = Z.DokId and Z.PoprzedniDokId = D.DokId \r\n"
               u"    and DPom.TypDok in (64, 72, 84, 62)\r\n"
               u"    and DK.KontrId in ("_s +
               Lista(sklepy) + u") ) \r\n"_s;
    // Here the shops are among the document's additional contractors, in the entries with a
    // meaning from 1000 to 9999.
    return u"and    exists (select KontrId from DokDodKth where DokId = D.DokId\r\n"
           u"     and Znaczenie >= 1000 and Znaczenie <= 9999     and KontrId in ("_s +
           Lista(sklepy) + u"))\r\n"_s;
}
