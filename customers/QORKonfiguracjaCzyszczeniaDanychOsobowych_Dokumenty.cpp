/*
 * Copies a person's data from his card into the texts of his documents, so that they still name
 * him after the card is erased. The work goes in three passes, each with its own document types,
 * text meanings and way of finding the person. A pass collects the documents that have no copy
 * yet, then writes them block by block through ZapiszTekstDokumentow. The card must still hold the
 * real data at that time.
 */
#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "contractors/DmQORKontrahent.h"
#include "customers/QORKonfiguracjaCzyszczeniaDanychOsobowych.h"
#include "documents/RegulyTypowDokumentu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace QORKonfiguracjaCzyszczeniaDanychOsobowych_Dokumenty_detail
{

constexpr int RolaPlatnika = 1;
constexpr int NajwyzszyTypDokumentu = 255;

// One search with the texts it writes: Platnik chooses the table that ties the person to the
// document, Typy limits the documents, and Znaczenia serves both to recognise an existing copy and
// to write a new one.
struct TPrzebieg {
    bool Platnik = false;
    TMacSetOfIntegers Typy;
    TMacSetOfIntegers Znaczenia;
};

std::vector<TPrzebieg> Przebiegi()
{
    TMacSetOfIntegers typy;
    for (int t = 0; t <= NajwyzszyTypDokumentu; ++t)
        if (CzyTypDokumentuDoCzyszczeniaDanych(t))
            typy.Add(t);
    std::vector<TPrzebieg> p(3);
    p[0].Platnik = false;
    p[0].Typy = typy;
    PodajZnaczeniaDanychKontrahenta(p[0].Znaczenia, false);
    p[1].Platnik = true;
    p[1].Typy = typy;
    PodajZnaczeniaDanychKontrahenta(p[1].Znaczenia, true);
    // A payment keeps the payer's names and address under its own meanings.
    p[2].Platnik = false;
    // Documents of types 51 and 121 get the meanings 1, 2 and 4 here, and are found through
    // DokKontr as in the first pass.
    for (int t : {51, 121})
        p[2].Typy.Add(t);
    for (int z : {1, 2, 4})
        p[2].Znaczenia.Add(z);
    return p;
}

} // namespace QORKonfiguracjaCzyszczeniaDanychOsobowych_Dokumenty_detail

bool TQORKonfiguracjaCzyszczeniaDanychOsobowych::ZachowajDaneWDokumentach(int kontrId)
{
    namespace d = QORKonfiguracjaCzyszczeniaDanychOsobowych_Dokumenty_detail;
    const TQORBazaDanych& baza = *Wykazy->Baza;
    const TDateTime bo = Wykazy->PodajDateOstatniegoBO();
    TDmQORWDBase::TModul<TDmQORKontrahent> kontrahent;
    for (const d::TPrzebieg& przebieg : d::Przebiegi()) {
        // Meanings and types are the program's own numbers.
        QString sql = u"select DokId from Dok\r\n"_s;
        sql += przebieg.Platnik
                   ? u"where exists (select top 1 DokId from DokDodKth\r\n"
                     " where DokId = Dok.DokId and KontrId = :KontrId and Znaczenie = %1)\r\n"_s.arg(
                         d::RolaPlatnika)
                   : u"where exists (select top 1 DokId from DokKontr\r\n"
                     " where DokId = Dok.DokId and KontrId = :KontrId)\r\n"_s;
        // Without an opening balance there is no lower date; the parameter is bound below under
        // the same condition.
        if (!bo.IsNull())
            sql += u"and   Data >= :Data\r\n"_s;
        sql += u"and   TypDok in ("_s + FormatujListeLiczb(przebieg.Typy, 0, 16, false) + u")\r\n"_s;
        // One text that is not empty, of any meaning of the pass, keeps the document out, so
        // copies made earlier are not overwritten with the card's present data.
        sql += u"and   not exists (select top 1 DokId from TekstDok\r\n"
               " where DokId = Dok.DokId and Tekst <> ''\r\n"
               " and Znaczenie in ("_s +
               FormatujListeLiczb(przebieg.Znaczenia, 0, 16, false) + u"))\r\norder by DokId"_s;
        TMacSetOfIntegers dokumenty;
        {
            TKMQuery q;
            baza.PowiazQuery(q);
            q.SetForwardOnly(true);
            q.SetSQL(sql);
            q.ParamByName(u"KontrId"_s).SetAsInteger(kontrId);
            if (!bo.IsNull())
                q.ParamByName(u"Data"_s).SetAsDateTime(bo);
            q.Open();
            for (; !q.GetEof(); q.Next())
                dokumenty.Add(q.FieldByName(u"DokId"_s).GetAsInteger());
        }
        if (dokumenty.GetIsEmpty())
            continue;
        // The card is read once, at the first documents found, and serves the later passes too. A
        // forgotten card stops the work before anything is written, as its placeholder must not
        // get into documents.
        if (!kontrahent) {
            kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy);
            kontrahent->Wczytaj(kontrId);
            if (kontrahent->CzyOsobaZapomniana())
                return false;
        }
        // 600 documents make blocks from 0, 255 and 510, the last with 90. If one block fails,
        // those committed before it stay, and a new run finds only the documents still without a
        // copy.
        for (int od = 0; od < dokumenty.GetCount(); od += WielkoscBloku) {
            TQORTransakcja transakcja(baza);
            const QString blok = FormatujListeLiczb(dokumenty, 0, 16, false, od, WielkoscBloku);
            // Empty copies are replaced: a document keeps one text of each meaning.
            baza.ExecSQL(u"delete from TekstDok\r\nwhere DokId in ("_s + blok +
                         u")\r\nand   Znaczenie in ("_s +
                         FormatujListeLiczb(przebieg.Znaczenia, 0, 16, false) + u")"_s);
            for (int znaczenie : przebieg.Znaczenia.Values())
                ZapiszTekstDokumentow(*kontrahent, znaczenie, od, dokumenty);
            baza.ExecSQL(u"update Dok set Zmiana = getdate() where DokId in ("_s + blok + u")"_s);
            transakcja.Zatwierdz();
        }
    }
    // The card was loaded only if some pass found documents, so the pointer itself is the answer.
    return static_cast<bool>(kontrahent);
}

void TQORKonfiguracjaCzyszczeniaDanychOsobowych::ZapiszTekstDokumentow(TDmQORKontrahent& kontrahent,
                                                                       int znaczenie, int od,
                                                                       const TMacSetOfIntegers& dokumenty)
{
    // The rows come from Dok, one for each document of the block, all with the same text. It is
    // cut to 255 characters to fit the cast. A blank text still gets a row, which the search does
    // not take for a copy.
    Wykazy->Baza->ExecSQL(u"insert into TekstDok (DokId, Znaczenie, Tekst)\r\n"
                          "select DokId, %1, cast(:Tekst as varchar(255))\r\n"
                          "from Dok where DokId in ("_s.arg(znaczenie) +
                              FormatujListeLiczb(dokumenty, 0, 16, false, od, WielkoscBloku) + u")"_s,
                          {{u"Tekst"_s, kontrahent.PodajTekstDoDokumentu(znaczenie).left(255)}});
}
