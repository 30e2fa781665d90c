/*
 * Holds a document's exchange rates in one query and finds them by meaning. Each load, from the
 * document, from a shop's copy or empty, goes through Otworz, which also rebuilds the index of
 * meanings. The getters move the query to the indexed row before reading, so they share its cursor
 * and are not const. Zapisz writes back through the same getters, so what it stores is what a
 * reader would see, defaults included.
 */
#include "documents/DmQORDokKursy.h"

#include "config/DmQORWDWykazy.h"
#include "documents/WartosciSql.h"
#include "framework/Liczby.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

TDmQORDokKursy::TDmQORDokKursy(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORWDBase(owner, wykazy), QKursy(std::make_unique<TKMQuery>())
{
    // The columns are declared before the empty open, which has no SQL text to take them from.
    QKursy->GetFields().Add(u"Znaczenie"_s, ftInteger);
    QKursy->GetFields().Add(u"WalId"_s, ftInteger);
    QKursy->GetFields().Add(u"Kurs"_s, ftCurrency);
    QKursy->GetFields().Add(u"Data"_s, ftDateTime);
    QKursy->GetFields().Add(u"NrTabeli"_s, ftString);
    OtworzPuste();
}

TDmQORDokKursy::~TDmQORDokKursy()
{
    QKursy->Close();
}

void TDmQORDokKursy::Otworz(const QString& sql, const QVariantMap& parametry, bool pusty)
{
    OtworzZapytanie(*PodajBazeDanych(), *QKursy, sql, parametry, pusty);
    // The index holds row positions of the previous result, so it is rebuilt with every open.
    FIndeks.clear();
    for (QKursy->First(); !QKursy->GetEof(); QKursy->Next()) {
        const int znaczenie = QKursy->FieldByName(u"Znaczenie"_s).GetAsInteger();
        // Rows with the meanings 0, 1, 1, 2 give three entries, pointing to the first, second and
        // fourth row; the third is never reached by the getters.
        if (std::none_of(FIndeks.begin(), FIndeks.end(), [&](const auto& w) { return w.first == znaczenie; }))
            FIndeks.emplace_back(znaczenie, QKursy->GetPosition());
    }
}

void TDmQORDokKursy::Wczytaj(int dokId)
{
    Otworz(u"select * from DokKurs\r\nwhere DokId = :Dok\r\norder by DokId, Znaczenie"_s, {{u"Dok"_s, dokId}},
           false);
}

void TDmQORDokKursy::WczytajKopieSklepu(int sklepId, int sklepDokId)
{
    // A shop numbers its currencies itself, so the subquery translates its number into the WalId
    // used here. The result then has the same column names as a document's own rates, and the
    // getters serve both.
    Otworz(
        u"select SDK.*, (select WalId from SklepWaluta SW where SW.SklepId = SDK.SklepId and SW.SklepWalId = "
        "SDK.SklepWalId) as WalId from SklepDokKurs SDK\r\n"
        "where SDK.SklepId = :Sklep\r\n"
        "and   SDK.SklepDokId = :Dok\r\n"
        "order by SDK.SklepId, SDK.SklepDokId, SDK.Znaczenie"_s,
        {{u"Sklep"_s, sklepId}, {u"Dok"_s, sklepDokId}}, false);
}

void TDmQORDokKursy::OtworzPuste()
{
    Otworz({}, {}, true);
}

int TDmQORDokKursy::PodajZnaczenie(int pozycja) const
{
    return pozycja >= 0 && pozycja < int(FIndeks.size()) ? FIndeks[pozycja].first : 0;
}

bool TDmQORDokKursy::Ustaw(int znaczenie)
{
    for (const auto& [z, wiersz] : FIndeks) {
        if (z == znaczenie) {
            // Leaves the cursor on the found row, which the caller reads at once; another look-up
            // moves it. When the meaning is missing the cursor stays where it was.
            QKursy->SetPosition(wiersz);
            return true;
        }
    }
    return false;
}

int TDmQORDokKursy::PodajWalId(int znaczenie)
{
    return Ustaw(znaczenie) ? QKursy->FieldByName(u"WalId"_s).GetAsId() : -1;
}

Currency TDmQORDokKursy::PodajKurs(int znaczenie)
{
    // A missing rate counts as 1, which leaves an amount unchanged when multiplied or divided by
    // it.
    return Ustaw(znaczenie) ? PobierzKursZPola(QKursy->FieldByName(u"Kurs"_s)) : Currency::FromInt(1);
}

TDateTime TDmQORDokKursy::PodajDateKursu(int znaczenie)
{
    if (!Ustaw(znaczenie))
        return TDateTime();
    const TMField& pole = QKursy->FieldByName(u"Data"_s);
    return pole.GetIsNull() ? TDateTime() : pole.GetAsDateTime();
}

QString TDmQORDokKursy::PodajNrTabeli(int znaczenie)
{
    return Ustaw(znaczenie) ? QKursy->FieldByName(u"NrTabeli"_s).GetAsString().trimmed() : QString();
}

void TDmQORDokKursy::Zapisz(int dokId, bool nowy)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    const int n = PodajLiczbeZnaczen();
    // Old rows go first, so meanings that are no longer held disappear from the table and the
    // inserts do not add to them.
    if (!nowy)
        baza.ExecSQL(u"delete from DokKurs where DokId = :Dok"_s, {{u"Dok"_s, dokId}});
    for (int i = 0; i < n; ++i) {
        const int znaczenie = PodajZnaczenie(i);
        // The table number is cut to 60 characters, and an empty one is stored as null.
        const QString nrTabeli = PodajNrTabeli(znaczenie).left(60);
        baza.ExecSQL(u"insert into DokKurs (DokId, Znaczenie, WalId, Kurs, Data, NrTabeli)\r\n"
                     "values (:Dok, :Znaczenie, :Wal, :Kurs, :Data, :NrTabeli)"_s,
                     {{u"Dok"_s, dokId},
                      {u"Znaczenie"_s, znaczenie},
                      {u"Wal"_s, IdDoBazy(PodajWalId(znaczenie))},
                      {u"Kurs"_s, KwotaDoBazy(PodajKurs(znaczenie))},
                      {u"Data"_s, DataDoBazy(PodajDateKursu(znaczenie))},
                      {u"NrTabeli"_s, nrTabeli.isEmpty() ? QVariant() : QVariant(nrTabeli)}});
    }
}
