// A cashier's till state from the documents linked to the user, on both engines.

#include "users/StanZmianyKasjera.h"
#include "framework/QORWDError.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/users/UzytkownikBazaTest.h"

#include <QDate>
#include <gtest/gtest.h>
#include <mutex>

using namespace Qt::StringLiterals;

namespace
{

// Fixture that builds a cashier's situation out of rows: a user, his documents, a till for each
// document and the links between them. The test then asks for the state and for the log-out check
// on the same user, so that both are judged from identical data.
class StanZmianyKasjeraTest : public UzytkownikBazaTest
{
protected:
    // One document together with its link to the user: Rodzaj goes to PowiazanieUz.RodzajPow, the
    // other fields to the Dok columns of the same kind.
    struct Dokument {
        int Rodzaj, Typ, Aktywny, Opcja3;
        QString Data, DataDod;
    };
    int Wstaw(const QString& sql, const QVariantMap& p)
    {
        // Keeps the insert and the reading of its id together, so that no other insert on this
        // connection slips in between.
        std::lock_guard<std::recursive_mutex> blokada(Baza().GetBlokada());
        Baza().ExecSQL(sql, p);
        return Baza().PobierzAutoId();
    }
    // A user with the documents, each at its own till numbered from 1; the ids of the tills.
    QList<int> Uzytkownik(int& uzId, const QList<Dokument>& dokumenty)
    {
        // Static, so identifiers K1, K2 and so on do not repeat within one run of the program,
        // whichever test or case asks for them.
        static int n = 0;
        uzId = Zapisany(u"K%1"_s.arg(++n));
        QList<int> kasy;
        for (const Dokument& d : dokumenty) {
            // The till is appended at the end of the pass, so size() + 1 numbers the first one 1.
            // The blanks around name and station are deliberate: the expected values below are
            // trimmed.
            const int kasa =
                Wstaw(u"insert into Kasa (Numer, Nazwa, Stanowisko) values (:N, :Nazwa, ' ST ')"_s,
                      {{u"N"_s, kasy.size() + 1}, {u"Nazwa"_s, u" Kasa %1 "_s.arg(kasy.size() + 1)}});
            const int dok = Wstaw(u"insert into Dok (TypDok, Aktywny, Opcja3, Data, DataDod, Param3, Param4) "
                                  "values (:T, :A, :O, :D, :DD, 3600, 7200)"_s,
                                  {{u"T"_s, d.Typ},
                                   {u"A"_s, d.Aktywny},
                                   {u"O"_s, d.Opcja3},
                                   {u"D"_s, d.Data},
                                   {u"DD"_s, d.DataDod}});
            Baza().ExecSQL(u"insert into DokKasa (DokId, KasaId) values (:D, :K)"_s,
                           {{u"D"_s, dok}, {u"K"_s, kasa}});
            // The user reaches a till only through his documents: PowiazanieUz leads to Dok, and
            // DokKasa from there to Kasa.
            Baza().ExecSQL(u"insert into PowiazanieUz (UzId, RodzajPow, Id) values (:U, :R, :D)"_s,
                           {{u"U"_s, uzId}, {u"R"_s, d.Rodzaj}, {u"D"_s, dok}});
            kasy << kasa;
        }
        return kasy;
    }
};

TEST_P(StanZmianyKasjeraTest, StanyZmiany)
{
    // Fixed dates on either side of the limit of 11 January, so the result does not depend on the
    // day the test runs.
    const QString wczoraj = u"2026-01-10 00:00:00"_s, jutro = u"2026-01-12 00:00:00"_s;
    const TDateTime limit(TDateTime::FromQDate(QDate(2026, 1, 11)).Value());
    struct Przypadek {
        const char* Opis;
        QList<Dokument> Dokumenty;
        bool Preferuj5;
        bool ZLimitem;
        int Stan;
        int KasaNr; // 1-based till of the deciding document, 0 none
    };
    // An active 70 wins over any 54 and gives state 2, wherever it stands in the list. For 54 the
    // outcome depends on Opcja3: 3 leads to state 5 and 0 to state 3, and Preferuj5 decides when
    // both are present. A link of kind 2 gives state 1, but only when no link of kind 1 stands
    // beside it. With a limit, a document having both moments after it is ignored, while an
    // earlier Data is enough to count.
    const QList<Przypadek> przypadki{
        {"nic", {}, true, false, 0, 0},
        {"nieaktywny 70", {{1, 70, 0, 0, wczoraj, wczoraj}}, true, false, 0, 0},
        {"70 wśród 54",
         {{1, 54, 1, 3, wczoraj, wczoraj}, {1, 70, 1, 0, wczoraj, wczoraj}, {1, 54, 1, 0, wczoraj, wczoraj}},
         true,
         false,
         2,
         2},
        {"54 z 3 i bez, preferencja 5",
         {{1, 54, 1, 3, wczoraj, wczoraj}, {1, 54, 1, 0, wczoraj, wczoraj}},
         true,
         false,
         5,
         1},
        {"54 z 3 i bez, preferencja 3",
         {{1, 54, 1, 3, wczoraj, wczoraj}, {1, 54, 1, 0, wczoraj, wczoraj}},
         false,
         false,
         3,
         2},
        {"tylko powiązanie 2", {{2, 54, 1, 0, wczoraj, wczoraj}}, true, false, 1, 1},
        {"powiązanie 2 nie liczy się obok 1",
         {{2, 54, 1, 0, wczoraj, wczoraj}, {1, 54, 1, 0, wczoraj, wczoraj}},
         true,
         false,
         3,
         2},
        {"oba momenty po limicie", {{1, 70, 1, 0, jutro, jutro}}, true, true, 0, 0},
        {"pierwszy moment przed limitem", {{1, 70, 1, 0, wczoraj, jutro}}, true, true, 2, 1},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        int uzId = -1;
        // A new user for each case keeps the documents of earlier cases out of the result.
        const QList<int> kasy = Uzytkownik(uzId, p.Dokumenty);
        // A default TDateTime means no limit.
        const TStanZmianyKasjera s =
            PodajStanZmianyKasjera(Wykazy.get(), uzId, p.Preferuj5, p.ZLimitem ? limit : TDateTime());
        EXPECT_EQ(s.Stan, p.Stan);
        // KasaNr counts from 1 and the list from 0; without a deciding document the till id is -1.
        EXPECT_EQ(s.KasaId, p.KasaNr ? kasy[p.KasaNr - 1] : -1);
        if (p.KasaNr) {
            EXPECT_EQ(s.NazwaKasy, u"Kasa %1"_s.arg(p.KasaNr));
            EXPECT_EQ(s.Stanowisko, u"ST"_s);
        }
        int kod = 0;
        try {
            SprawdzCzyKasjerWylogowany(Wykazy.get(), uzId);
        } catch (const EQORWDError& e) {
            kod = e.MacCode();
            EXPECT_EQ(e.PodajTekstDodatkowy(), QString::number(uzId));
        }
        // Only a logged-in cashier is refused (the check prefers state 5 and has no limit).
        const bool zalogowany =
            p.Stan == 2 || (p.ZLimitem && p.Dokumenty.size() == 1 && p.Dokumenty[0].Typ == 70);
        // The case "oba momenty po limicie" has state 0 only because of its limit. The check
        // applies none, sees the same 70 and refuses with 2921, hence the second half of the
        // condition. States 1, 3 and 5 are let through.
        EXPECT_EQ(kod, zalogowany ? 2921 : 0);
    }
}

} // namespace

TRELVO_NA_OBU_SILNIKACH(StanZmianyKasjeraTest);
