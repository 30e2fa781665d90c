/*
 * Reads and writes single facts about a document by direct SQL, without loading the document; one
 * function only splits a string. Where a sklepId is taken, a value below 0 selects the own tables
 * and 0 or more the Sklep tables, in which the shop id is part of the search. The two correction
 * lookups share one statement builder and differ only in the direction of the link and the
 * document types.
 */
#include "documents/WyszukiwanieDokumentow.h"

#include "config/DmQORWDWykazy.h"
#include "documents/WartosciSql.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

using namespace Qt::StringLiterals;

namespace WyszukiwanieDokumentow_detail
{

// The first column of the first row, -1 when none or null.
int PierwszyId(TQORBazaDanych& baza, const QString& sql, const QVariantMap& parametry)
{
    TKMQuery q;
    OtworzZapytanie(baza, q, sql, parametry);
    // The statements built below ask for min(), which yields one row holding NULL when nothing
    // matches, so "none" arrives here as a null field rather than as an empty result.
    return q.IsEmpty() ? -1 : q.GetFields().GetField(0)->GetAsId();
}

// Of several linked documents the lowest id is taken, so the answer does not depend on the engine's row
// order.
int PowiazanyDokument(TDmQORWDWykazy* wykazy, bool tylkoAktywne, int sklepId, int dokId, bool korekta)
{
    if (dokId < 0)
        return -1;
    const QString typy = korekta ? u"34, 37"_s : u"35, 38"_s;
    QString sql;
    // The pre-correction document is the dependent side of the link: its id stands in DokId and
    // the correction's in PoprzedniDokId. With a row DokId 8, PoprzedniDokId 5, asking for the
    // correction of 8 gives 5, and asking for the original of 5 gives 8.
    if (sklepId < 0) {
        sql = korekta ? u"select min(D.DokId)\r\nfrom Zaleznosc Z, Dok D\r\nwhere Z.DokId = :Dok\r\n"
                        "and   Z.PoprzedniDokId = D.DokId\r\n"_s
                      : u"select min(D.DokId)\r\nfrom Zaleznosc Z, Dok D\r\nwhere Z.PoprzedniDokId = :Dok\r\n"
                        "and   Z.DokId = D.DokId\r\n"_s;
        if (tylkoAktywne)
            sql += u"and   D.Aktywny <> 0\r\n"_s;
        sql += u"and   D.TypDok in (%1)\r\n"_s.arg(typy);
    } else {
        // The shop is matched on both ends of the link and on the document, so an equal SklepDokId
        // belonging to another shop cannot be picked up.
        sql = korekta ? u"select min(SD.SklepDokId)\r\nfrom SklepZaleznosc SZ, SklepDok SD\r\n"
                        "where SZ.SklepId = :Sklep and SZ.SklepDokId = :Dok\r\n"
                        "and   SZ.PoprzedniSklepId = :Sklep and SZ.PoprzedniSklepDokId = SD.SklepDokId\r\n"_s
                      : u"select min(SD.SklepDokId)\r\nfrom SklepZaleznosc SZ, SklepDok SD\r\n"
                        "where SZ.PoprzedniSklepId = :Sklep and SZ.PoprzedniSklepDokId = :Dok\r\n"
                        "and   SZ.SklepId = :Sklep and SZ.SklepDokId = SD.SklepDokId\r\n"_s;
        sql += u"and   SD.SklepId = :Sklep\r\n"_s;
        if (tylkoAktywne)
            sql += u"and   SD.Aktywny <> 0\r\n"_s;
        sql += u"and   SD.TypDok in (%1)\r\n"_s.arg(typy);
    }
    QVariantMap p{{u"Dok"_s, dokId}};
    // Bound only for the shop statements, as the others have no :Sklep parameter.
    if (sklepId >= 0)
        p.insert(u"Sklep"_s, sklepId);
    return PierwszyId(*wykazy->Baza, sql, p);
}

} // namespace WyszukiwanieDokumentow_detail

using namespace WyszukiwanieDokumentow_detail;

bool ZapiszTekstDokumentu(TDmQORWDWykazy* wykazy, int dokId, int znaczenie, const QString& tekst,
                          bool rejestrujZmiane)
{
    if (znaczenie > 999)
        return false;
    TQORBazaDanych& baza = *wykazy->Baza;
    // Cut as the document record cuts its texts: the column keeps 255 characters.
    const QString nowy = PrzytnijTekstDokumentu(tekst);
    // Opened before the read, so that the comparison, the replacement of the row and the stamp on
    // Dok belong to one unit of work.
    TQORTransakcja transakcja(baza);
    const QVariantMap klucz{{u"Dok"_s, dokId}, {u"Znaczenie"_s, znaczenie}};
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select Tekst from TekstDok\r\nwhere DokId = :Dok\r\nand   Znaczenie = :Znaczenie"_s);
    q.ParamByName(u"Dok"_s).SetAsInteger(dokId);
    q.ParamByName(u"Znaczenie"_s).SetAsInteger(znaczenie);
    q.Open();
    const bool byl = !q.IsEmpty();
    // The stored text is trimmed as well, so a difference in outer blanks alone is no change. With
    // no row, an empty new text is no change either.
    const bool zmiana = byl ? q.FieldByName(u"Tekst"_s).GetAsString().trimmed() != nowy : !nowy.isEmpty();
    if (zmiana) {
        // A changed text is replaced by delete and insert. An empty text is kept as the absence of
        // a row: "A" changed to "" runs the delete, skips the insert and still returns true.
        if (byl)
            baza.ExecSQL(u"delete from TekstDok\r\nwhere DokId = :Dok\r\nand   Znaczenie = :Znaczenie"_s,
                         klucz);
        if (!nowy.isEmpty())
            baza.ExecSQL(
                u"insert into TekstDok (DokId, Znaczenie, Tekst)\r\nvalues (:Dok, :Znaczenie, :Tekst)"_s,
                {{u"Dok"_s, dokId}, {u"Znaczenie"_s, znaczenie}, {u"Tekst"_s, nowy}});
        baza.ExecSQL(u"update Dok set Zmiana = getdate() where DokId = :Dok"_s, {{u"Dok"_s, dokId}});
        if (rejestrujZmiane)
            baza.RejestrujZmiane(406, QString::number(znaczenie), 3, dokId, -1, {});
    }
    // Reached without a change too, so the transaction is closed the same way in both cases.
    transakcja.Zatwierdz();
    return zmiana;
}

bool WczytajTekstDokumentu(TDmQORWDWykazy* wykazy, int sklepId, int dokId, int znaczenie, QString& tekst)
{
    // Cleared before any return, so a caller who ignores the result does not keep the text of the
    // document read before.
    tekst.clear();
    if (dokId < 0)
        return false;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    if (sklepId < 0) {
        q.SetSQL(u"select Tekst from TekstDok\r\nwhere DokId = :Dok and Znaczenie = :Znaczenie\r\n"_s);
    } else {
        q.SetSQL(u"select Tekst from SklepTekstDok\r\nwhere SklepId = :Sklep and SklepDokId = :Dok and "
                 u"Znaczenie = "
                 ":Znaczenie\r\n"_s);
        q.ParamByName(u"Sklep"_s).SetAsInteger(sklepId);
    }
    q.ParamByName(u"Dok"_s).SetAsInteger(dokId);
    q.ParamByName(u"Znaczenie"_s).SetAsInteger(znaczenie);
    q.Open();
    if (q.IsEmpty())
        return false;
    tekst = q.FieldByName(u"Tekst"_s).GetAsString().trimmed();
    return true;
}

bool ZnajdzRepliceDokumentu(TDmQORWDWykazy* wykazy, TReplikaDokumentu& replika, int dokId, bool wymagana)
{
    // Reset first, so a structure reused for several documents carries nothing over when no row is
    // found.
    replika = TReplikaDokumentu();
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    // The outer join keeps the copy's row when its contractor has no SklepKontr entry, and the
    // subquery does the same for the payer; the missing ids are then null and the copy is still
    // found.
    q.SetSQL(
        u"select SD.SklepId, SD.SklepDokId, SD.SklepKontrId, SK.KontrId, SD.SklepPlatnikId,\r\n"
        "(select KontrId from SklepKontr where SklepId = SD.SklepId and SklepKontrId = SD.SklepPlatnikId) as "
        "PlatnikId\r\n"
        "from SklepDok SD left outer join SklepKontr SK on (SK.SklepId = SD.SklepId and SK.SklepKontrId = "
        "SD.SklepKontrId)\r\n"
        "where SD.DokId = :Dok"_s);
    q.ParamByName(u"Dok"_s).SetAsInteger(dokId);
    q.Open();
    if (!q.IsEmpty()) {
        replika.SklepId = q.FieldByName(u"SklepId"_s).GetAsId();
        replika.SklepDokId = q.FieldByName(u"SklepDokId"_s).GetAsId();
        replika.SklepKontrId = q.FieldByName(u"SklepKontrId"_s).GetAsId();
        replika.KontrId = q.FieldByName(u"KontrId"_s).GetAsId();
        replika.SklepPlatnikId = q.FieldByName(u"SklepPlatnikId"_s).GetAsId();
        replika.PlatnikId = q.FieldByName(u"PlatnikId"_s).GetAsId();
    }
    // Only the two ids that identify the copy decide success; the contractor and payer ids may be
    // -1 although the result is true.
    if (replika.SklepId >= 0 && replika.SklepDokId >= 0)
        return true;
    if (wymagana)
        throw EQORWDError(2044, nullptr, QString::number(dokId));
    return false;
}

bool RozbierzDateITekst(TDateTime& data, QString& tekst, const QString& wejscie)
{
    // The first semicolon divides the input, so later ones stay in the text: after a valid date,
    // "; A;B" gives the text "A;B".
    const qsizetype srednik = wejscie.indexOf(u';');
    if (srednik < 0)
        return false;
    const QString czescDaty = wejscie.left(srednik).trimmed();
    if (czescDaty.isEmpty())
        return false;
    const std::optional<TDateTime> odczytana = TdtTools::TryFromString(czescDaty);
    if (!odczytana)
        return false;
    // Both outputs are written only here, after the last check that can fail.
    data = odczytana->Date();
    tekst = wejscie.mid(srednik + 1).trimmed();
    return true;
}

int PodajOryginalKorekty(TDmQORWDWykazy* wykazy, bool tylkoAktywne, int sklepId, int dokId)
{
    return PowiazanyDokument(wykazy, tylkoAktywne, sklepId, dokId, false);
}

int PodajKorekteOryginalu(TDmQORWDWykazy* wykazy, bool tylkoAktywne, int sklepId, int dokId)
{
    return PowiazanyDokument(wykazy, tylkoAktywne, sklepId, dokId, true);
}
