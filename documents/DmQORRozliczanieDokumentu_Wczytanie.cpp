/*
 * Reads what is needed to settle a document by lots, turning query rows into member vectors and
 * finding the related documents and prices. Each loader empties its own vector first, so a
 * repeated call replaces old data instead of adding to it. Three loaders also keep an index from a
 * line's Kolejnosc to a position in their vector, which holds only while that vector is neither
 * reordered nor shortened. The searches for returns and corrections keep nothing in members: they
 * answer through output parameters and a result that tells whether or how much was found. They
 * share a pattern of filtering by warehouse, activity and document type in SQL, with an ordering
 * that makes the chosen row repeatable.
 */
#include "documents/DmQORRozliczanieDokumentu.h"

#include "config/DmQORWDWykazy.h"
#include "documents/TekstyPozycji.h"
#include "documents/WartosciSql.h"
#include "documents/WyszukiwanieDokumentow.h"
#include "framework/Liczby.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// A null pointer and an empty set mean different things here. Null is not empty, so the loader
// goes on to its query, while an existing set with no items stops it before the database is
// touched.
bool PustyZbiorPozycji(const TMacSetOfIntegers* pozycje)
{
    return pozycje && pozycje->GetCount() == 0;
}

} // namespace

// Fills FPoz with the document's lines in Kolejnosc order, optionally narrowed to the given set.
// The bar code comes from a subquery on TekstPoz, so a line without such a text still appears,
// with a null in that column.
void TDmQORRozliczanieDokumentu::WczytajPozycje(int dokId, const TMacSetOfIntegers* pozycje)
{
    FPoz.clear();
    // The vector is already cleared at this point, so an empty set leaves no lines from the
    // previous document behind.
    if (PustyZbiorPozycji(pozycje))
        return;
    TKMQuery q;
    // The text from WarunekPozycji is pasted between the where line and order by, with nothing
    // added around it. A non-empty condition must therefore begin with its own "and" and end with
    // white space, or the statement will not parse.
    OtworzZapytanie(Baza(), q,
                    u"-- wczytanie pozycji dokumentu dla modulu rozliczenia dokumentu partiami\r\n"
                    "select DokId, Kolejnosc, TowId, TypPoz, IloscPlus, IloscMinus, CenaPoRab, CenaPrzedRab, "
                    "CenaMag, Stawka, TypTowaru,\r\n"
                    " (select top 1 Tekst from TekstPoz where TekstPoz.DokId = PozDok.DokId\r\n"
                    "  and TekstPoz.Kolejnosc = PozDok.Kolejnosc and TekstPoz.Znaczenie = 32) as KodKreskowy\r\n"
                    "from PozDok\r\n"
                    "where DokId = :Dok\r\n"_s +
                        WarunekPozycji(pozycje) + u"order by DokId, Kolejnosc"_s,
                    {{u"Dok"_s, dokId}});
    // The fields are looked up by name once and the references are then read for each row. They
    // depend on q, so it must not be reopened with another statement while the loop is running.
    const TMField& kol = q.FieldByName(u"Kolejnosc"_s);
    const TMField& tow = q.FieldByName(u"TowId"_s);
    const TMField& typ = q.FieldByName(u"TypPoz"_s);
    const TMField& plus = q.FieldByName(u"IloscPlus"_s);
    const TMField& minus = q.FieldByName(u"IloscMinus"_s);
    const TMField& cenaPo = q.FieldByName(u"CenaPoRab"_s);
    const TMField& cenaPrzed = q.FieldByName(u"CenaPrzedRab"_s);
    const TMField& cenaMag = q.FieldByName(u"CenaMag"_s);
    const TMField& stawka = q.FieldByName(u"Stawka"_s);
    const TMField& typTowaru = q.FieldByName(u"TypTowaru"_s);
    const TMField& kod = q.FieldByName(u"KodKreskowy"_s);
    for (q.First(); !q.GetEof(); q.Next()) {
        TPozycja p;
        p.Kolejnosc = kol.GetAsInteger();
        p.TowId = tow.GetAsInteger();
        p.TypPoz = typ.GetAsInteger();
        p.IloscPlus = PobierzIloscZPola(plus, true);
        p.IloscMinus = PobierzIloscZPola(minus, true);
        p.CenaPoRab = PobierzCeneZPola(cenaPo);
        p.CenaPrzedRab = PobierzCeneZPola(cenaPrzed);
        p.CenaMag = PobierzCeneZPola(cenaMag);
        p.Stawka = PobierzStawkeVatZPola(stawka);
        p.TypTowaru = typTowaru.GetAsInteger();
        p.KodKreskowy = kod.GetAsString();
        FPoz.push_back(p);
    }
}

// Fills FRoz with the lot settlements already stored for the document. Lot details come through
// subqueries rather than a join, so a settlement whose lot row is absent from PrtMag is still
// loaded, with nulls in the lot columns.
void TDmQORRozliczanieDokumentu::WczytajRozliczenia(int dokId, int rodzaj, const TMacSetOfIntegers* pozycje)
{
    FRoz.clear();
    FIndeksRoz.Clear();
    if (PustyZbiorPozycji(pozycje))
        return;
    // This flag picks which Znaczenie values are read: 5 and 6 for kinds 15, 16 and 17, otherwise
    // 0 and 9. With rodzaj 16, rows marked 0 are left out even though they belong to the same
    // document.
    const bool faktura = rodzaj == 15 || rodzaj == 16 || rodzaj == 17;
    TKMQuery q;
    OtworzZapytanie(
        Baza(), q,
        u"-- wczytanie dotychczasowych rozliczen dokumentu dla modulu rozliczenia dokumentu partiami\r\n"
        "select TowId, PMId, DokId, Kolejnosc, Znaczenie, IloscPrt,\r\n"
        " (select top 1 NrPartii from PrtMag where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId) as NrPartii,\r\n"
        " (select top 1 CenaZak from PrtMag where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId) as CenaZak,\r\n"
        " (select top 1 Stawka from PrtMag where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId) as Stawka,\r\n"
        " (select top 1 MagId from PrtMag where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId) as MagId,\r\n"
        " (select top 1 Tekst from SzczegPrtMag where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId\r\n"
        "  and TypDanych = 0) as KopiaPartii\r\n"
        "from RozPrtMag\r\n"
        "where DokId = :Dok\r\n"_s +
            WarunekPozycji(pozycje) + (faktura ? u"and   Znaczenie in (5, 6)\r\n"_s : u"and   Znaczenie in (0, 9)\r\n"_s) +
            u"order by DokId, Kolejnosc, Znaczenie, PMId"_s,
        {{u"Dok"_s, dokId}});
    const TMField& mag = q.FieldByName(u"MagId"_s);
    for (q.First(); !q.GetEof(); q.Next()) {
        TRozliczenie r;
        r.Kolejnosc = q.FieldByName(u"Kolejnosc"_s).GetAsInteger();
        r.TowId = q.FieldByName(u"TowId"_s).GetAsInteger();
        r.PMId = q.FieldByName(u"PMId"_s).GetAsInteger();
        r.DokId = q.FieldByName(u"DokId"_s).GetAsInteger();
        r.Znaczenie = q.FieldByName(u"Znaczenie"_s).GetAsInteger();
        r.IloscPrt = PobierzIloscZPola(q.FieldByName(u"IloscPrt"_s), true);
        r.NrPartii = q.FieldByName(u"NrPartii"_s).GetAsString().trimmed();
        r.KopiaPartii = q.FieldByName(u"KopiaPartii"_s).GetAsString().trimmed();
        r.CenaZak = PobierzCeneZPola(q.FieldByName(u"CenaZak"_s));
        r.Stawka = PobierzStawkeVatZPola(q.FieldByName(u"Stawka"_s));
        // A null warehouse, which also occurs when the subquery finds no lot, becomes -1 so that
        // it can be told apart from a warehouse numbered 0.
        r.MagId = mag.GetIsNull() ? -1 : mag.GetAsInteger();
        if (!FIndeksRoz.Contains(r.Kolejnosc))
            FIndeksRoz.Set(r.Kolejnosc, int(FRoz.size()));
        FRoz.push_back(r);
    }
}

void TDmQORRozliczanieDokumentu::WczytajUtworzonePartie(int dokId, const TMacSetOfIntegers* pozycje)
{
    FUtworzonePartie.clear();
    FIndeksUtworzonych.Clear();
    // Set before the check for an empty set, so a call that had nothing to load also counts as
    // loaded.
    FUtworzonePartieWczytane = true;
    if (PustyZbiorPozycji(pozycje))
        return;
    // Builds one description column, whose alias number is the type minus 100: opis(101) yields
    // Opis1 and opis(104) yields Opis4. The fragment ends with a comma, so another column has to
    // follow it in the select list; here that is Znaczenie.
    auto opis = [](int typ) {
        return u" (select top 1 Tekst from SzczegPrtMag where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId\r\n"
               "  and TypDanych = "_s +
               QString::number(typ) + u") as Opis"_s + QString::number(typ - 100) + u",\r\n"_s;
    };
    TKMQuery q;
    OtworzZapytanie(
        Baza(), q,
        u"-- wczytanie dawniej zalozonych partii dla modulu rozliczenia dokumentu partiami\r\n"
        "select Kolejnosc, TowId, PMId,\r\n"
        " (select top 1 NrPartii from PrtMag where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId) as NrPartii,\r\n"
        " (select top 1 DataWazn from PrtMag where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId) as DataWazn,\r\n"_s +
            opis(101) + opis(102) + opis(103) + opis(104) +
            u" Znaczenie\r\n"
            "from RozPrtMag\r\n"
            "where DokId = :Dok\r\n"_s +
            WarunekPozycji(pozycje) + u"and   Znaczenie = 1\r\norder by DokId, Kolejnosc, Znaczenie, PMId"_s,
        {{u"Dok"_s, dokId}});
    for (q.First(); !q.GetEof(); q.Next()) {
        TUtworzonaPartia u;
        u.Kolejnosc = q.FieldByName(u"Kolejnosc"_s).GetAsInteger();
        u.TowId = q.FieldByName(u"TowId"_s).GetAsInteger();
        u.PMId = q.FieldByName(u"PMId"_s).GetAsInteger();
        u.NrPartii = q.FieldByName(u"NrPartii"_s).GetAsString().trimmed();
        // A null expiry date is skipped, which leaves DataWazn at the value a new TUtworzonaPartia
        // starts with.
        if (!q.FieldByName(u"DataWazn"_s).GetIsNull())
            u.DataWazn = q.FieldByName(u"DataWazn"_s).GetAsDateTime();
        // Slot i takes column Opis(i + 1), so Opisy[0] holds the text of type 101 and Opisy[3]
        // that of type 104. The bound of 4 has to match the number of opis calls in the query.
        for (int i = 0; i < 4; ++i)
            u.Opisy[size_t(i)] = q.FieldByName(u"Opis"_s + QString::number(i + 1)).GetAsString().trimmed();
        FUtworzonePartie.push_back(u);
    }
    // A line that created several lots points to the newest one.
    for (int i = int(FUtworzonePartie.size()) - 1; i >= 0; --i)
        if (!FIndeksUtworzonych.Contains(FUtworzonePartie[size_t(i)].Kolejnosc))
            FIndeksUtworzonych.Set(FUtworzonePartie[size_t(i)].Kolejnosc, i);
}

// Loads links for the whole document, with no narrowing to chosen lines. The join returns one row
// per lot of the linked delivery line, and each row repeats the full Rozliczenie. A link of 5 to a
// line with two lots gives two entries of 5, so adding up the entries would give 10.
void TDmQORRozliczanieDokumentu::WczytajPowiazaniaZDostawamiPrasy(int dokId)
{
    FPras.clear();
    FIndeksPras.Clear();
    TKMQuery q;
    OtworzZapytanie(Baza(), q,
                    u"-- wczytanie powiazan z dostawami prasy podczas rozliczania dokumentu\r\n"
                    "select RP.RozKolejnosc, RP.Rozliczenie, RPM.TowId, RPM.PMId\r\n"
                    "from RozliczeniePartii RP, RozPrtMag RPM\r\n"
                    "where RP.RozDokId = :Dok\r\n"
                    "and   RP.PrtDokId = RPM.DokId\r\n"
                    "and   RP.PrtKolejnosc = RPM.Kolejnosc\r\n"
                    "and   RPM.Znaczenie = 0\r\n"
                    "order by RP.RozDokId, RP.RozKolejnosc, RPM.PMId"_s,
                    {{u"Dok"_s, dokId}});
    for (q.First(); !q.GetEof(); q.Next()) {
        TPrasa p;
        p.RozKolejnosc = q.FieldByName(u"RozKolejnosc"_s).GetAsInteger();
        p.Rozliczenie = PobierzIloscZPola(q.FieldByName(u"Rozliczenie"_s), true);
        p.TowId = q.FieldByName(u"TowId"_s).GetAsInteger();
        p.PMId = q.FieldByName(u"PMId"_s).GetAsInteger();
        // As with FIndeksRoz, the index keeps the first entry of a line and the sort by
        // RozKolejnosc keeps the others right behind it.
        if (!FIndeksPras.Contains(p.RozKolejnosc))
            FIndeksPras.Set(p.RozKolejnosc, int(FPras.size()));
        FPras.push_back(p);
    }
}

// --- Documents a return goes back to ------------------------------------------------------------------

int TDmQORRozliczanieDokumentu::SzukajDostawyDoZwrotu(int dokId, int magId)
{
    // Looks among the documents that precede this one in Zaleznosc for an active one of type 2 or
    // 3 in the given warehouse. When several qualify, the earliest by date, then by number within
    // the day, is taken.
    TKMQuery q;
    OtworzZapytanie(Baza(), q,
                    u"-- szukanie dostaw do zwrotu lub korekty podczas rozliczania dokumentu\r\n"
                    "select D.DokId from Zaleznosc Z, Dok D\r\n"
                    "where Z.DokId = :Dok\r\n"
                    "and   Z.PoprzedniDokId = D.DokId\r\n"
                    "and   D.MagId = :Mag\r\n"
                    "and   D.Aktywny <> 0\r\n"
                    "and   D.TypDok in (2, 3)\r\n"
                    "order by D.Data, D.KolejnyWDniu, D.DokId"_s,
                    {{u"Dok"_s, dokId}, {u"Mag"_s, magId}});
    // The caller tests for a result of at least 0, so -1 has to stay outside the range of valid
    // ids.
    return q.IsEmpty() ? -1 : q.FieldByName(u"DokId"_s).GetAsId();
}

// Collects the deliveries that a document of type 4 or 26 refers to and returns their count; other
// types get 0 with cleared outputs. The list starts with the directly preceding delivery, if there
// is one, followed by those named in the line texts. The two indexes map a line of this document
// to the delivery and to the line within it.
int TDmQORRozliczanieDokumentu::WczytajDostawyDoZwrotu(std::vector<int>& dostawy, int dokId,
                                                       TMacIntegerIndex& pozycjaDostawy,
                                                       TMacIntegerIndex& dokumentDostawy, int typDok, int magId)
{
    dostawy.clear();
    pozycjaDostawy.Clear();
    dokumentDostawy.Clear();
    if (typDok != 4 && typDok != 26)
        return 0;
    // Keeps ids unique and in order of first appearance, so a delivery found twice stays at its
    // earlier position.
    auto dodaj = [&](int id) {
        if (std::find(dostawy.begin(), dostawy.end(), id) == dostawy.end())
            dostawy.push_back(id);
    };
    if (const int poprzednia = SzukajDostawyDoZwrotu(dokId, magId); poprzednia >= 0)
        dodaj(poprzednia);
    TKMQuery q;
    OtworzZapytanie(Baza(), q,
                    u"select Kolejnosc, Tekst from TekstPoz\r\n"
                    "where DokId = :Dok\r\n"
                    "and   Znaczenie = 5\r\n"
                    "order by DokId, Kolejnosc, Znaczenie"_s,
                    {{u"Dok"_s, dokId}});
    // A second query object is needed because q is still being stepped through while deliveries
    // are checked.
    TKMQuery w;
    for (q.First(); !q.GetEof(); q.Next()) {
        const int kolejnosc = q.FieldByName(u"Kolejnosc"_s).GetAsInteger();
        // The first accepted reference of a line wins. A rejected row sets neither index, so a
        // later row for the same line still gets its chance.
        if (pozycjaDostawy.Contains(kolejnosc) || dokumentDostawy.Contains(kolejnosc))
            continue;
        int dostawa = -1;
        int linia = -1;
        // The text has to yield two numbers, the delivery's id and the line in it. Text that
        // cannot be split this way is passed over without ending the load.
        if (!RozbierzParyLiczb(q.FieldByName(u"Tekst"_s).GetAsString().trimmed(), dostawa, linia))
            continue;
        // A delivery already on the list has met the same conditions on warehouse, activity and
        // type, either here or in SzukajDostawyDoZwrotu, so it is not queried again.
        if (std::find(dostawy.begin(), dostawy.end(), dostawa) == dostawy.end()) {
            OtworzZapytanie(Baza(), w,
                            u"-- weryfikacja dostawy do zwrotu lub korekty podczas rozliczania dokumentu\r\n"
                            "select DokId from Dok\r\n"
                            "where DokId = :Dok\r\n"
                            "and   MagId = :Mag\r\n"
                            "and   Aktywny <> 0\r\n"
                            "and   TypDok in (2, 3)"_s,
                            {{u"Dok"_s, dostawa}, {u"Mag"_s, magId}});
            if (w.IsEmpty() || w.FieldByName(u"DokId"_s).GetAsInteger() != dostawa)
                continue;
            dostawy.push_back(dostawa);
        }
        // Both indexes are set together and only after the delivery is accepted, so a line has an
        // entry in both or in neither.
        dokumentDostawy.Set(kolejnosc, dostawa);
        pozycjaDostawy.Set(kolejnosc, linia);
    }
    return int(dostawy.size());
}

// Finds the earliest correction, of type 34 or 37, that settles this document and comes before it.
// It applies to types 7 and 80 only. Both output ids are written together on success and are left
// untouched when the result is false.
bool TDmQORRozliczanieDokumentu::SzukajKorektyDoZwrotu(int& przedKorektaId, int& korektaId, int kolejnyWDniu,
                                                       TDateTime data, int typDok, int magId, int dokId)
{
    if (typDok != 7 && typDok != 80)
        return false;
    TKMQuery q;
    OtworzZapytanie(Baza(), q,
                    u"-- szukanie faktury korygującej do zwrotu lub rozbieznosci podczas rozliczania dokumentu\r\n"
                    "select D.DokId, D.Data, D.KolejnyWDniu from Rozlicza R, Dok D\r\n"
                    "where R.RozliczanyDokId = :Dok\r\n"
                    "and   R.DokId = D.DokId\r\n"
                    "and   D.MagId = :Mag\r\n"
                    "and   D.Aktywny <> 0\r\n"
                    "and   D.TypDok in (34, 37)\r\n"
                    "order by D.Data, D.KolejnyWDniu, D.DokId"_s,
                    {{u"Dok"_s, dokId}, {u"Mag"_s, magId}});
    for (q.First(); !q.GetEof(); q.Next()) {
        const int korekta = q.FieldByName(u"DokId"_s).GetAsInteger();
        const int przed = PodajOryginalKorekty(Wykazy, true, -1, korekta);
        const TDateTime dataKorekty = q.FieldByName(u"Data"_s).GetAsDateTime();
        // Within one day the order is decided by KolejnyWDniu, and the comparison is strict. For a
        // document numbered 5, a correction of the same date numbered 4 qualifies, while one
        // numbered 5 does not.
        const bool wczesniej =
            dataKorekty < data || (dataKorekty == data && q.FieldByName(u"KolejnyWDniu"_s).GetAsInteger() < kolejnyWDniu);
        // A correction for which PodajOryginalKorekty gives a negative id is skipped and the
        // search goes on to the next one.
        if (przed >= 0 && korekta >= 0 && wczesniej) {
            przedKorektaId = przed;
            korektaId = korekta;
            return true;
        }
    }
    return false;
}

// Collects the issues a return goes back to and returns their count. Types 7 and 80 try three
// searches in turn, each one only if the previous found nothing; type 8 follows a reference stored
// as text. Other types give an empty list. Ids are appended as they come, without removing
// duplicates.
int TDmQORRozliczanieDokumentu::WczytajWydaniaDoZwrotu(std::vector<int>& wydania, int dokId, int typDok, int magId)
{
    wydania.clear();
    TKMQuery q;
    // Reads from whatever q was last opened with, so it must be called right after OtworzZapytanie
    // and before q is reused. With pierwszy set, it stops after one row, which makes the query's
    // order by decide which document is chosen.
    auto zbierz = [&](bool pierwszy) {
        for (q.First(); !q.GetEof(); q.Next()) {
            if (!q.FieldByName(u"DokId"_s).GetIsNull())
                wydania.push_back(q.FieldByName(u"DokId"_s).GetAsInteger());
            if (pierwszy)
                break;
        }
    };
    if (typDok == 7 || typDok == 80) {
        // The longest route: from the document that settles this return, to that document's
        // predecessor, and on to the type 5 issues which the predecessor settles.
        OtworzZapytanie(Baza(), q,
                        u"-- szukanie wydania do zwrotu lub rozbieznosci podczas rozliczania dokumentu\r\n"
                        "select D2.DokId from Rozlicza R1, Zaleznosc Z, Rozlicza R2, Dok D2\r\n"
                        "where R1.RozliczanyDokId = :Dok\r\n"
                        "and   Z.DokId = R1.DokId\r\n"
                        "and   R2.DokId = Z.PoprzedniDokId\r\n"
                        "and   D2.DokId = R2.RozliczanyDokId\r\n"
                        "and   D2.MagId = :Mag\r\n"
                        "and   D2.Aktywny <> 0\r\n"
                        "and   D2.TypDok = 5\r\n"
                        "order by R1.DokId, R2.Kolejnosc, D2.DokId"_s,
                        {{u"Dok"_s, dokId}, {u"Mag"_s, magId}});
        zbierz(false);
        if (wydania.empty()) {
            // Without a result, the predecessor step is dropped and the issues are taken from the
            // same document that settles the return.
            OtworzZapytanie(Baza(), q,
                            u"-- szukanie wydania do zwrotu lub rozbieznosci podczas rozliczania dokumentu\r\n"
                            "select D2.DokId from Rozlicza R1, Rozlicza R2, Dok D2\r\n"
                            "where R1.RozliczanyDokId = :Dok\r\n"
                            "and   R2.DokId = R1.DokId\r\n"
                            "and   D2.DokId = R2.RozliczanyDokId\r\n"
                            "and   D2.MagId = :Mag\r\n"
                            "and   D2.Aktywny <> 0\r\n"
                            "and   D2.TypDok = 5\r\n"
                            "order by R1.DokId, R2.Kolejnosc, D2.DokId"_s,
                            {{u"Dok"_s, dokId}, {u"Mag"_s, magId}});
            zbierz(false);
        }
        if (wydania.empty()) {
            // The last resort uses the return's own predecessors and also admits type 6. Only the
            // earliest one is taken, whereas the two searches above keep all their rows.
            OtworzZapytanie(Baza(), q,
                            u"-- szukanie wydania do luznego zwrotu lub rozbieznosci podczas rozliczania dokumentu\r\n"
                            "select D.DokId from Zaleznosc Z, Dok D\r\n"
                            "where Z.DokId = :Dok\r\n"
                            "and   D.DokId = Z.PoprzedniDokId\r\n"
                            "and   D.MagId = :Mag\r\n"
                            "and   D.Aktywny <> 0\r\n"
                            "and   D.TypDok in (5, 6)\r\n"
                            "order by D.Data, D.KolejnyWDniu, D.DokId"_s,
                            {{u"Dok"_s, dokId}, {u"Mag"_s, magId}});
            zbierz(true);
        }
    } else if (typDok == 8) {
        OtworzZapytanie(Baza(), q, u"select Tekst from TekstDok where DokId = :Dok and Znaczenie = 29"_s,
                        {{u"Dok"_s, dokId}});
        // A missing row gives an empty text, which fails the number conversion and then splits
        // into one empty part that is skipped, so the list stays empty.
        const QString tekst = q.IsEmpty() ? QString() : q.FieldByName(u"Tekst"_s).GetAsString().trimmed();
        bool liczba = false;
        const int id = tekst.toInt(&liczba);
        // Only the fixed condition on the id or the number replaces %1; the value itself is bound
        // as :Nr in both cases. The descending order puts the latest match first, which matters
        // for numbers shared by several documents.
        const QString sql = u"-- szukanie wydania do zwrotu do paragonu podczas rozliczania dokumentu\r\n"
                            "select DokId from Dok\r\n"
                            "where %1\r\n"
                            "and   MagId = :Mag\r\n"
                            "and   Aktywny <> 0\r\n"
                            "and   TypDok = 21\r\n"
                            "order by Data desc, KolejnyWDniu desc, DokId desc"_s;
        // A text that is one whole number is read as a DokId, anything else as a comma-separated
        // list of document numbers. So "123" is looked up by id, while "123,124" fails the
        // conversion and leads to two searches by NrDok.
        if (liczba && id >= 0) {
            OtworzZapytanie(Baza(), q, sql.arg(u"DokId = :Nr"_s), {{u"Nr"_s, id}, {u"Mag"_s, magId}});
            zbierz(true);
        } else {
            for (const QString& nr : tekst.split(u',')) {
                if (nr.trimmed().isEmpty())
                    continue;
                OtworzZapytanie(Baza(), q, sql.arg(u"NrDok = :Nr"_s), {{u"Nr"_s, nr.trimmed()}, {u"Mag"_s, magId}});
                // Each number adds at most one document, the latest with that number in the
                // warehouse.
                zbierz(true);
            }
        }
    }
    return int(wydania.size());
}

// --- Price look-ups -----------------------------------------------------------------------------------

bool TDmQORRozliczanieDokumentu::PodajCeneZakPoprzedniejDostawy(Currency& cena, int towId, int kolejnyWDniu,
                                                                TDateTime data, int magId)
{
    // Finds the purchase price of the latest lot that comes before the given date and number
    // within the day. The bracketed condition sets the limit: with kolejnyWDniu 3, a lot of the
    // same day numbered 2 counts and one numbered 3 does not. Lots with no delivered quantity or
    // no positive price are ignored.
    TKMQuery q;
    OtworzZapytanie(Baza(), q,
                    u"select top 1 CenaZak from PrtMag\r\n"
                    "where TowId = :Tow\r\n"
                    "and   MagId = :Mag\r\n"
                    "and   Data <= :Data\r\n"
                    "and   (Data < :Data or (Data = :Data and KolejnyWDniu < :Kol))\r\n"
                    "and   Dostarczono is not null\r\n"
                    "and   Dostarczono > 0.0\r\n"
                    "and   CenaZak > 0.0\r\n"
                    "order by TowId desc, MagId desc, Data desc, KolejnyWDniu desc, PMId desc"_s,
                    {{u"Tow"_s, towId}, {u"Mag"_s, magId}, {u"Data"_s, DataDoBazy(data)}, {u"Kol"_s, kolejnyWDniu}});
    // On failure cena is not touched, so the caller keeps the value it passed in.
    if (q.IsEmpty() || q.FieldByName(u"CenaZak"_s).GetIsNull())
        return false;
    cena = PobierzCeneZPola(q.FieldByName(u"CenaZak"_s));
    return true;
}

// Works in two steps. It first takes the newest lot from the stock state of the last day before
// data with a non-zero Status in DzienRozl, then looks for a newer lot dated after that day. The
// result is true if either step finds a price.
bool TDmQORRozliczanieDokumentu::PodajCeneZakOstatniejPartii(Currency& cena, int towId, TDateTime data, int magId)
{
    TKMQuery q;
    OtworzZapytanie(Baza(), q,
                    u"select max(Dzien) as DzienStanow\r\n"
                    "from DzienRozl\r\n"
                    "where Status <> 0\r\n"
                    "and   Dzien < :Data"_s,
                    {{u"Data"_s, DataDoBazy(data)}});
    TDateTime dzien;
    // An aggregate without group by returns a row even when no day matches, so it is the null
    // check that detects this case.
    if (!q.IsEmpty() && !q.FieldByName(u"DzienStanow"_s).GetIsNull())
        dzien = q.FieldByName(u"DzienStanow"_s).GetAsDateTime();
    // A day left at zero means that none was found, and the 0.1 threshold avoids comparing a
    // floating-point value for equality.
    const bool jestDzien = dzien.Value() >= 0.1;
    bool znaleziona = false;
    if (jestDzien) {
        OtworzZapytanie(Baza(), q,
                        u"select top 1 PrtMag.CenaZak\r\n"
                        "from PrtMag, StanPrtMag\r\n"
                        "where StanPrtMag.Dzien = :Dzien\r\n"
                        "and   StanPrtMag.TowId = :Tow\r\n"
                        "and   StanPrtMag.TowId = PrtMag.TowId and StanPrtMag.PMId = PrtMag.PMId\r\n"
                        "and   PrtMag.Status <> 0\r\n"
                        "and   PrtMag.MagId = :Mag\r\n"
                        "order by PrtMag.Data desc, PrtMag.KolejnyWDniu desc, PrtMag.NrPozycji desc, PrtMag.PMId desc"_s,
                        {{u"Dzien"_s, DataDoBazy(dzien)}, {u"Tow"_s, towId}, {u"Mag"_s, magId}});
        if (!q.IsEmpty() && !q.FieldByName(u"CenaZak"_s).GetIsNull()) {
            cena = PobierzCeneZPola(q.FieldByName(u"CenaZak"_s));
            znaleziona = true;
        }
    }
    // Dzien is bound only when the statement below contains it. Both places depend on jestDzien
    // and have to change together.
    QVariantMap p{{u"Tow"_s, towId}, {u"Mag"_s, magId}};
    if (jestDzien)
        p.insert(u"Dzien"_s, DataDoBazy(dzien));
    // Without a day the date condition disappears and the search covers all lots of the item in
    // the warehouse with a non-zero Status.
    OtworzZapytanie(Baza(), q,
                    u"select top 1 CenaZak\r\n"
                    "from PrtMag\r\n"
                    "where Status <> 0\r\n"_s +
                        (jestDzien ? u"and   Data > :Dzien\r\n"_s : QString()) +
                        u"and   TowId = :Tow\r\n"
                        "and   MagId = :Mag\r\n"
                        "order by PrtMag.Data desc, PrtMag.KolejnyWDniu desc, PrtMag.NrPozycji desc, PrtMag.PMId desc"_s,
                    p);
    // A lot from after the stock day replaces the price found in the first step. If there is none,
    // that earlier price and znaleziona stay as they are.
    if (!q.IsEmpty() && !q.FieldByName(u"CenaZak"_s).GetIsNull()) {
        cena = PobierzCeneZPola(q.FieldByName(u"CenaZak"_s));
        znaleziona = true;
    }
    return znaleziona;
}

// Reads the line's CenaMag only if it also carries the expected TowId, so a reference to a line
// with a different item gives false. A stored zero is still a found price; only a missing row or a
// null is not.
bool TDmQORRozliczanieDokumentu::PodajCeneMagPowiazanejPozycji(Currency& cena, int dokId, int kolejnosc, int towId)
{
    TKMQuery q;
    OtworzZapytanie(Baza(), q,
                    u"-- odczytanie CenaMag z powiazanej pozycji\r\n"
                    "select CenaMag from PozDok\r\n"
                    "where TowId = :Tow\r\n"
                    "and   DokId = :Dok\r\n"
                    "and   Kolejnosc = :Kol"_s,
                    {{u"Tow"_s, towId}, {u"Dok"_s, dokId}, {u"Kol"_s, kolejnosc}});
    if (q.IsEmpty() || q.FieldByName(u"CenaMag"_s).GetIsNull())
        return false;
    cena = PobierzCeneZPola(q.FieldByName(u"CenaMag"_s));
    return true;
}

// Resolves the line that a return's line refers to, from a text whose kind and format depend on
// the type: Znaczenie 11 for type 8, and 5 for types 7 and 80. The outputs are set to -1 at the
// start, so early exits never leave an old reference in them.
bool TDmQORRozliczanieDokumentu::PodajPowiazanaPozycje(int& dokId, int& kolejnosc, int typDok, int kolejnoscPozycji,
                                                       int dokIdPozycji)
{
    dokId = -1;
    kolejnosc = -1;
    if (typDok != 7 && typDok != 8 && typDok != 80)
        return false;
    TKMQuery q;
    OtworzZapytanie(Baza(), q,
                    u"select Tekst\r\n"
                    "from TekstPoz\r\n"
                    "where DokId = :Dok\r\n"
                    "and   Kolejnosc = :Kol\r\n"
                    "and   Znaczenie = :Zn"_s,
                    {{u"Dok"_s, dokIdPozycji}, {u"Kol"_s, kolejnoscPozycji}, {u"Zn"_s, typDok == 8 ? 11 : 5}});
    if (q.IsEmpty())
        return false;
    const QString tekst = q.FieldByName(u"Tekst"_s).GetAsString();
    if (typDok == 8) {
        TOdwolanieDoPozycji t;
        // References marked as Paragon are refused here, and the outputs keep their -1.
        if (!RozbierzOdwolanieDoPozycji(tekst, t) || t.Paragon)
            return false;
        dokId = t.Id;
        kolejnosc = t.Pozycja;
    } else if (!RozbierzParyLiczb(tekst.trimmed(), dokId, kolejnosc)) {
        // The parser gets the output parameters directly, so they are reset in case it changed one
        // of them before failing.
        dokId = -1;
        kolejnosc = -1;
    }
    return dokId >= 0 && kolejnosc >= 0;
}

// Takes the purchase price of the lot received on the delivery line which the given settlement
// line settles. The delivery must also be a predecessor of the document in Zaleznosc.
bool TDmQORRozliczanieDokumentu::PodajCeneZakZDostawyPrasy(int dokId, int kolejnosc, Currency& cena)
{
    TKMQuery q;
    // A settlement line may settle more than one delivery line: the first of them, in a fixed order.
    OtworzZapytanie(Baza(), q,
                    u"-- odczyt ceny zakupu z dostawy prasy podczas rozliczania dokumentu\r\n"
                    "select top 1\r\n"
                    " (select CenaZak from PrtMag where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId) as CenaZak\r\n"
                    " from RozPrtMag\r\n"
                    " where DokId in (select PoprzedniDokId from Zaleznosc where DokId = :Dok)\r\n"
                    " and Kolejnosc in (select PrtKolejnosc from RozliczeniePartii where RozDokId = :Dok"
                    " and RozKolejnosc = :Kol)\r\n"
                    " and Znaczenie = 0\r\n"
                    " order by DokId, Kolejnosc, PMId"_s,
                    {{u"Dok"_s, dokId}, {u"Kol"_s, kolejnosc}});
    // No row means that no delivery line matched, and a null means that the lot has no price or no
    // row in PrtMag. Both leave cena unchanged.
    if (q.IsEmpty() || q.FieldByName(u"CenaZak"_s).GetIsNull())
        return false;
    // This conversion does not go through PobierzCeneZPola as the other price look-ups do, so a
    // change made in that helper has no effect here.
    cena = Currency::FromDouble(q.FieldByName(u"CenaZak"_s).GetAsExtended());
    return true;
}

// Reads the header fields of a linked invoice, with the lowest KontrId when several are attached
// to it. The outputs get defaults first, so when the document does not exist they hold type 33,
// options 0 and ids of -1 rather than the caller's old values.
bool TDmQORRozliczanieDokumentu::WczytajNaglowekFaktury(int dokId, TDateTime& data, int& kontrId, int& opcja4,
                                                        int& opcja1, int& typDok, int& magId, int& kolejnyWDniu)
{
    data = TDateTime();
    kolejnyWDniu = -1;
    magId = -1;
    typDok = 33;
    opcja1 = 0;
    opcja4 = 0;
    kontrId = -1;
    TKMQuery q;
    OtworzZapytanie(Baza(), q,
                    u"-- doczytanie danych naglowkowych powiazanej faktury\r\n"
                    "select Data, KolejnyWDniu, MagId, TypDok, Opcja1, Opcja4,\r\n"
                    " (select top 1 KontrId from DokKontr where DokId = Dok.DokId order by KontrId) as KontrId\r\n"
                    "from Dok\r\n"
                    "where DokId = :Dok"_s,
                    {{u"Dok"_s, dokId}});
    if (!q.IsEmpty()) {
        if (!q.FieldByName(u"Data"_s).GetIsNull())
            data = q.FieldByName(u"Data"_s).GetAsDateTime();
        kolejnyWDniu = q.FieldByName(u"KolejnyWDniu"_s).GetAsInteger();
        magId = q.FieldByName(u"MagId"_s).GetAsId();
        typDok = q.FieldByName(u"TypDok"_s).GetAsInteger();
        opcja1 = q.FieldByName(u"Opcja1"_s).GetAsInteger();
        opcja4 = q.FieldByName(u"Opcja4"_s).GetAsInteger();
        kontrId = q.FieldByName(u"KontrId"_s).GetAsId();
    }
    // The result depends on the date alone. A document that exists but has no date gives false,
    // although its other fields have been filled in.
    return data.Value() >= 0.1;
}
