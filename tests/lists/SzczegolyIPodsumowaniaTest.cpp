/*
 * Tests the shared base of the detail caches and the totals of a background-loaded list, both on
 * the test table WykTest. TPamiecNazw is a small concrete cache: the base decides what is missing,
 * asks it for a statement, has it create and fill records, and later asks it for their text. The
 * totals case turns the list over by hand with Tik until the result arrives, first for the whole
 * list and then for marked rows.
 */
#include "lists/QORWykLadWTle_WspolneSzczegoly_Abstrakcyjne.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/lists/OknoTestowe.h"
#include "tests/lists/WykazTestowy.h"
#include "tests/support/BazaTest.h"

#include <gtest/gtest.h>

namespace
{
// The names of WykTest's rows by id, as a document list keeps the names of its warehouses.
class TPamiecNazw : public TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne
{
public:
    struct TNazwa : TRekord {
        int Id;
        QString Nazwa;
    };
    // Records are freed here and not left to the base destructor, where virtual calls no longer
    // reach this class's UsunRekord.
    ~TPamiecNazw() override { UsunRekordy(); }
    // Id has to be set at creation, because PodajKluczRekordu reads the record's key back from it.
    // The name waits for WypelnijRekord.
    TRekord* UtworzRekord(int, int id) override
    {
        auto* r = new TNazwa;
        r->Id = id;
        return r;
    }
    void UsunRekord(TRekord* r) override { delete r; }
    void PodajKluczRekordu(const TRekord& r, int& k, int& id) const override
    {
        k = -1;
        id = static_cast<const TNazwa&>(r).Id;
    }
    void PodajTekstRekordu(const TRekord& r, int, QString& tekst) const override
    {
        tekst = static_cast<const TNazwa&>(r).Nazwa;
    }
    // Takes everything in one batch: own ids go into the statement, and pairs with other keys are
    // dropped by Clear. The leading -1 keeps the list valid when no ids remain; for id 5 it reads
    // "in (-1, 5)". Wczytania counts the statements built, which shows whether the cache asked
    // again.
    void PodajSQLBrakujacych(QString& poleKlucza, QString& poleId, TMacSetOfCoords& brakujace,
                             QString& sql) override
    {
        TMacSetOfIntegers ids;
        brakujace.ExtractSetOfY(-1, ids);
        brakujace.Clear();
        poleKlucza.clear();
        poleId = QStringLiteral("Id");
        sql = QStringLiteral("select Id, Nazwa from WykTest where Id in (-1");
        for (int id : ids.Values())
            sql += QStringLiteral(", ") + QString::number(id);
        sql += QStringLiteral(")");
        ++Wczytania;
    }
    void WypelnijRekord(TRekord& r, TKMQuery& q) override
    {
        static_cast<TNazwa&>(r).Nazwa = q.FieldByName(QStringLiteral("Nazwa")).GetAsString();
    }
    int Wczytania = 0;
};

class SzczegolyIPodsumowania : public BazaTest
{
};

TEST_P(SzczegolyIPodsumowania, PamiecWczytujeZgloszoneRazIPomijaStarszeZlecenie)
{
    TWykazTestowy::UtworzTabele(Baza(), 10, false);
    TPamiecNazw pamiec;
    pamiec.RozpocznijWczyt(nullptr, 3);
    pamiec.Zglos(-5, 5, 3);
    pamiec.Zglos(-1, 5, 3);
    // Request 2 is older than the open request 3, so id 6 is not taken and its text stays empty
    // after loading.
    pamiec.Zglos(-1, 6, 2);
    EXPECT_EQ(pamiec.PodajTekst(-1, 5, 0), QString());
    TKMQuery q;
    Baza().PowiazQuery(q);
    pamiec.WczytajBrakujace(q);
    EXPECT_EQ(pamiec.PodajTekst(-1, 5, 0), QStringLiteral("N000005"));
    EXPECT_EQ(pamiec.PodajTekst(-1, 6, 0), QString());
    EXPECT_EQ(pamiec.Wczytania, 1);
    // Nothing is missing any more, so no second statement is built.
    pamiec.WczytajBrakujace(q);
    EXPECT_EQ(pamiec.Wczytania, 1);
    // A new request starts from an empty cache: id 5 has no text until it is reported again.
    pamiec.RozpocznijWczyt(nullptr, 4);
    EXPECT_EQ(pamiec.PodajTekst(-1, 5, 0), QString());
}

// Drives the list until the amount column has a total. It returns an empty text when the time runs
// out, so a short limit can also show that no total comes.
QString Podsumowanie(TOknoTestowe& okno, int ms = 10000)
{
    QElapsedTimer zegar;
    zegar.start();
    QString tekst;
    while (tekst.isEmpty() && zegar.elapsed() < ms) {
        okno.Tik();
        tekst = okno.Lista.PodajTekstPodsumowania(TWykazTestowy::KolKwota);
        QThread::msleep(10);
    }
    return tekst;
}

TEST_P(SzczegolyIPodsumowania, PodsumowaniaWszystkichIZaznaczonychWierszy)
{
    for (bool zeSklepem : {false, true}) {
        SCOPED_TRACE(zeSklepem);
        TWykazTestowy::UtworzTabele(Baza(), 700, zeSklepem);
        auto lista = TDmQORWDBase::Utworz<TWykazTestowy>(&Baza(), zeSklepem);
        lista->Podsumowania = true;
        TOknoTestowe okno{*lista};
        okno.Wczytaj();
        EXPECT_TRUE(lista->CzyPodsumowaniaPokazane());
        // The amounts run from 1 to 700, so the total is 700 * 701 / 2 = 245350, with or without
        // the shop column.
        EXPECT_EQ(Podsumowanie(okno), QStringLiteral("245350"));
        EXPECT_EQ(lista->PodajTekstPodsumowania(TWykazTestowy::KolNazwa), QString());
        // The pages of a new load drop the shown totals until its own arrive.
        okno.Wczytaj();
        QElapsedTimer zegar;
        zegar.start();
        while (lista->PodajLiczbeWierszy() == 0 && zegar.elapsed() < 10000) {
            okno.Tik();
            QThread::msleep(5);
        }
        EXPECT_EQ(lista->PodajTekstPodsumowania(TWykazTestowy::KolKwota), QString());
        EXPECT_EQ(Podsumowanie(okno), QStringLiteral("245350"));

        lista->PodsumowaniaZaznaczonych = true;
        okno.Wczytaj();
        ASSERT_TRUE(okno.Czekaj());
        // No row is marked yet, so half a second passes without a total.
        EXPECT_EQ(Podsumowanie(okno, 500), QString());
        // The first and last rows hold 1 and 700, which gives 701. Czekaj above made sure that row
        // 699 is loaded before it is marked.
        lista->ZaznaczJeden(0);
        lista->ZaznaczJeden(699);
        EXPECT_EQ(Podsumowanie(okno), QStringLiteral("701"));
        // Loading is stopped and the list destroyed before its table is dropped; the next pass
        // creates WykTest again.
        lista->ZatrzymajWczytywanie();
        lista.reset();
        Baza().ExecSQL(QStringLiteral("drop table WykTest"));
    }
}

TRELVO_NA_OBU_SILNIKACH(SzczegolyIPodsumowania);
} // namespace
