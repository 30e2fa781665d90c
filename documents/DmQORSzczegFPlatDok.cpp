/*
 * Loads a document's detail texts into one dataset and stores them back as TekstDok rows. Both
 * loaders fill the same dataset, one from TekstDok and the other from SklepTekstDok, so rows read
 * from a shop copy can be saved under a document id. Edits stay in the dataset until Zapisz
 * replaces the stored rows.
 */
#include "documents/DmQORSzczegFPlatDok.h"

#include "documents/WartosciSql.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

TDmQORSzczegFPlatDok::TDmQORSzczegFPlatDok(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORWDBase(owner, wykazy), QSzczegFP(std::make_unique<TKMQuery>())
{
    QSzczegFP->SetCachedUpdates(true);
    QSzczegFP->GetFields().Add(u"Znaczenie"_s, ftInteger);
    QSzczegFP->GetFields().Add(u"Tekst"_s, ftString);
}

TDmQORSzczegFPlatDok::~TDmQORSzczegFPlatDok()
{
    QSzczegFP->Close();
}

void TDmQORSzczegFPlatDok::Wczytaj(int dokId)
{
    OtworzZapytanie(
        *PodajBazeDanych(), *QSzczegFP,
        u"select TD.*\r\nfrom TekstDok TD \r\nwhere TD.DokId = :Dok\r\nand TD.Znaczenie >= :Od\r\n"
        "and TD.Znaczenie <= :Do\r\norder by TD.Znaczenie asc"_s,
        {{u"Dok"_s, dokId}, {u"Od"_s, PierwszeZnaczenie}, {u"Do"_s, OstatnieZnaczenie}});
}

void TDmQORSzczegFPlatDok::WczytajKopieSklepu(int sklepId, int sklepDokId)
{
    OtworzZapytanie(*PodajBazeDanych(), *QSzczegFP,
                    u"select STD.*\r\nfrom SklepTekstDok STD \r\nwhere STD.SklepId = :Sklep\r\n"
                    "and STD.SklepDokId = :Dok\r\nand STD.Znaczenie >= :Od\r\nand STD.Znaczenie <= :Do\r\n"
                    "order by STD.Znaczenie asc"_s,
                    {{u"Sklep"_s, sklepId},
                     {u"Dok"_s, sklepDokId},
                     {u"Od"_s, PierwszeZnaczenie},
                     {u"Do"_s, OstatnieZnaczenie}});
}

// Zero while the query is not open, so Zapisz then inserts nothing.
int TDmQORSzczegFPlatDok::PodajLiczbe()
{
    return QSzczegFP->GetActive() ? QSzczegFP->GetCount() : 0;
}

void TDmQORSzczegFPlatDok::Zapisz(int dokId, bool nowy)
{
    constexpr int DlugoscTekstu = 255;
    TQORBazaDanych& baza = *PodajBazeDanych();
    const int n = PodajLiczbe();
    // Deleting and inserting afresh means that removed rows and changed meanings leave nothing
    // stale behind. The range in the condition spares the document's other texts, such as one of
    // meaning 999 or 2000.
    if (!nowy)
        baza.ExecSQL(
            u"delete from TekstDok where DokId = :Dok\r\nand Znaczenie >= :Od\r\nand Znaczenie <= :Do"_s,
            {{u"Dok"_s, dokId}, {u"Od"_s, PierwszeZnaczenie}, {u"Do"_s, OstatnieZnaczenie}});
    TMField& znaczenie = QSzczegFP->FieldByName(u"Znaczenie"_s);
    TMField& tekst = QSzczegFP->FieldByName(u"Tekst"_s);
    for (int i = 0; i < n; ++i) {
        // The two fields read the dataset's current row, so this move is what changes the values
        // below; it also leaves the dataset on its last row.
        QSzczegFP->SetPosition(i);
        baza.ExecSQL(u"insert into TekstDok (DokId, Znaczenie, Tekst)\r\nvalues (:Dok, :Znaczenie, :Tekst)"_s,
                     {{u"Dok"_s, dokId},
                      {u"Znaczenie"_s, znaczenie.GetValue()},
                      {u"Tekst"_s, tekst.GetAsString().left(DlugoscTekstu)}});
    }
}
