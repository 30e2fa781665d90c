/*
 * Keeps a document's rule rows in one in-memory query, filled from RegulaDok or from the shop's
 * copy and written back to RegulaDok. Both loads replace the query's rows and join the loyalty
 * account in, so the extra columns are the same whichever table the rows came from. Saving
 * rewrites the rows as a whole, then asks the query for pending changes to decide on the time
 * stamp, so edits have to go through that query to be noticed.
 */
#include "documents/DmQORRegulyDok.h"

#include "documents/WartosciSql.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace DmQORRegulyDok_detail
{

struct TPoleReguly {
    const char* Nazwa;
    TMFieldType Typ;
};
// NazwaKonta, NazwaKontrahenta and StanPkt match the aliases in `KolumnyKonta` and are for
// reading: `Zapisz` writes none of them back.
const TPoleReguly PolaReguly[] = {
    {"RegulaId", ftInteger},      {"Kolejnosc", ftInteger},
    {"Wartosc", ftFloat},         {"Tekst", ftString},
    {"CentrRegulaId", ftInteger}, {"TypReguly", ftInteger},
    {"Opcja", ftInteger},         {"KontoId", ftInteger},
    {"NazwaKonta", ftString},     {"NazwaKontrahenta", ftString},
    {"StanPkt", ftFloat},
};

// The fragment opens with a comma, so it has to follow a select list, and it needs the account
// table joined as KO. That join is an outer one: a rule without an account still gives a row, and
// coalesce turns its missing values into '' and 0.0.
QString KolumnyKonta()
{
    return u", coalesce(KO.Nazwa, '') as NazwaKonta, coalesce(KO.Stan, 0.0) as StanPkt\r\n"
           ", coalesce((select K.Nazwa from Kontrahent K where K.KontrId = KO.KontrId), '') as NazwaKontrahenta\r\n"_s;
}

} // namespace DmQORRegulyDok_detail

using namespace DmQORRegulyDok_detail;

TDmQORRegulyDok::TDmQORRegulyDok(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORWDBase(owner, wykazy), QRegD(std::make_unique<TKMQuery>())
{
    QRegD->SetCachedUpdates(true);
    for (const TPoleReguly& p : PolaReguly)
        QRegD->GetFields().Add(QString::fromLatin1(p.Nazwa), p.Typ);
    Wyczysc(false);
}

TDmQORRegulyDok::~TDmQORRegulyDok()
{
    QRegD->Close();
}

void TDmQORRegulyDok::Wyczysc(bool tylkoRabatowe)
{
    if (!tylkoRabatowe) {
        OtworzZapytanie(*PodajBazeDanych(), *QRegD, {}, {}, true);
        return;
    }
    TMField& typ = QRegD->FieldByName(u"TypReguly"_s);
    // Runs from the last row to the first because a delete moves the later rows down by one; going
    // forward would skip the row after each deleted one. Types 10 and 18 go, 9 and 19 stay.
    for (int i = QRegD->GetCount() - 1; i >= 0; --i) {
        QRegD->SetPosition(i);
        if (typ.GetAsInteger() > 9 && typ.GetAsInteger() <= 18)
            QRegD->Delete();
    }
}

bool TDmQORRegulyDok::CzySaZmiany()
{
    return QRegD->GetUpdatesPending();
}

int TDmQORRegulyDok::PodajLiczbe()
{
    return QRegD->GetCount();
}

void TDmQORRegulyDok::Wczytaj(int dokId)
{
    OtworzZapytanie(*PodajBazeDanych(), *QRegD,
                    u"select RD.*\r\n"_s + KolumnyKonta() +
                        u"from RegulaDok RD left outer join KontoLoj KO on (KO.KontoId = RD.KontoId)\r\n"
                        "where RD.DokId = :Dok\r\n"
                        "order by RD.DokId, RD.RegulaId, RD.Kolejnosc asc"_s,
                    {{u"Dok"_s, dokId}});
}

void TDmQORRegulyDok::WczytajKopieSklepu(int sklepId, int sklepDokId)
{
    OtworzZapytanie(
        *PodajBazeDanych(), *QRegD,
        u"select SRD.* \r\n"_s + KolumnyKonta() +
            u"from SklepRegulaDok SRD left outer join KontoLoj KO on (KO.KontoId = SRD.KontoId)\r\n"
            "where SRD.SklepId = :Sklep\r\n"
            "and   SRD.SklepDokId = :Dok\r\n"
            "order by SklepId, SRD.SklepDokId, SRD.SklepRegulaId, SRD.Kolejnosc asc"_s,
        {{u"Sklep"_s, sklepId}, {u"Dok"_s, sklepDokId}});
}

// CentrRegulaId goes back as it was loaded, so that a re-saved document keeps the head office's rules.
void TDmQORRegulyDok::Zapisz(int dokId, bool nowy)
{
    constexpr int DlugoscTekstu = 255;
    TQORBazaDanych& baza = *PodajBazeDanych();
    const int n = PodajLiczbe();
    // The old rows must go before the loop, since the delete is by document and would take the new
    // ones with it.
    if (!nowy)
        baza.ExecSQL(u"delete from RegulaDok where DokId = :Dok\r\n"_s, {{u"Dok"_s, dokId}});
    auto id = [&](const char* nazwa) {
        return IdDoBazy(QRegD->FieldByName(QString::fromLatin1(nazwa)).GetAsId());
    };
    for (int i = 0; i < n; ++i) {
        QRegD->SetPosition(i);
        // A null value is stored as NULL and not as 0; other values are rounded to 4 decimals, so
        // 1.23456 goes in as 1.2346.
        const TMField& wartosc = QRegD->FieldByName(u"Wartosc"_s);
        baza.ExecSQL(u"insert into RegulaDok (DokId, RegulaId, Kolejnosc, Wartosc, Tekst, CentrRegulaId, "
                     u"TypReguly, Opcja, "
                     "KontoId)\r\n"
                     "values (:Dok, :Regula, :Kolejnosc, :Wartosc, :Tekst, :Centr, :Typ, :Opcja, :Konto)"_s,
                     {{u"Dok"_s, dokId},
                      {u"Regula"_s, QRegD->FieldByName(u"RegulaId"_s).GetValue()},
                      {u"Kolejnosc"_s, QRegD->FieldByName(u"Kolejnosc"_s).GetValue()},
                      {u"Wartosc"_s, wartosc.GetIsNull() ? QVariant()
                                                         : KwotaDoBazy(TxfTools::Round(wartosc.GetAsExtended(), 4))},
                      {u"Tekst"_s, QRegD->FieldByName(u"Tekst"_s).GetAsString().left(DlugoscTekstu)},
                      {u"Centr"_s, id("CentrRegulaId")},
                      {u"Typ"_s, QRegD->FieldByName(u"TypReguly"_s).GetValue()},
                      {u"Opcja"_s, QRegD->FieldByName(u"Opcja"_s).GetValue()},
                      {u"Konto"_s, id("KontoId")}});
    }
    // Saving rows with no pending change leaves ZmianaPkt as it was.
    if (CzySaZmiany())
        baza.ExecSQL(u"update Dok set ZmianaPkt = getdate() where DokId = :Dok"_s, {{u"Dok"_s, dokId}});
}
