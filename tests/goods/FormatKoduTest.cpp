/*
 * Checks the code format of a goods category: which patterns UstawFormatKodu accepts, and what
 * UtworzKodTowaru builds from an accepted one. Letters stand for the category's parameters by
 * their position in its list, $ for the article id, @ for the producer's code, ! for the counter
 * and # for the EAN check digit, while digits are copied. The fixture makes a category with two
 * parameters, and a Towar object supplies the values that a code is built from. Message boxes are
 * counted instead of shown, so that the tests can tell whether a warning came up.
 */
#include "contractors/DmQORKontrahent.h"
#include "framework/QORWDError.h"
#include "goods/DaneTowaruKodu.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORParametr.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/goods/SlownikiTest.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace
{

// Goods data held in plain fields, so a test can change one value between two codes. An id of -1
// means no producer or no article.
struct Towar : TDaneTowaruKodu {
    int Producent = -1;
    int ArtId = -1;
    std::map<int, int> Wartosci;
    int PodajProducenta() override { return Producent; }
    int PodajArtId() override { return ArtId; }
    int PodajWartoscParametru(int parId) override
    {
        // A parameter without an entry yields 0 rather than an error.
        const auto it = Wartosci.find(parId);
        return it == Wartosci.end() ? 0 : it->second;
    }
};

class FormatKoduTest : public SlownikiTest
{
protected:
    void SetUp() override
    {
        SlownikiTest::SetUp();
        // The base SetUp may skip the test, and a skip does not end this function by itself; the
        // steps below need the database it prepares.
        if (IsSkipped())
            return;
        Poprzedni = TxTools::UstawObslugeMsgBox([this](const QString&, const QString&, int) {
            ++Ostrzezenia;
            return TxTools::idOK;
        });
        // The parameters are saved first because the category refers to them by id. Their order
        // fixes the letters: Kolor is A and Rozmiar is B.
        for (const QString& nazwa : {u"Kolor"_s, u"Rozmiar"_s}) {
            auto p = TDmQORWDBase::Utworz<TDmQORParametr>(nullptr, &Wykazy());
            p->UstawNazwe(nazwa);
            p->DodajWartosc(u"a"_s);
            Parametry << p->Zapisz();
        }
        Kategoria = TDmQORWDBase::Utworz<TDmQORKategoria>(nullptr, &Wykazy());
        Kategoria->UstawNazwe(u"Odzież"_s);
        for (int parId : Parametry)
            Kategoria->PodajListeParametrow()->DodajWierszElementu(parId);
    }
    void TearDown() override
    {
        // The category was created against the dictionaries of the base fixture, so it is released
        // before that fixture is torn down.
        Kategoria.reset();
        TxTools::UstawObslugeMsgBox(Poprzedni);
        SlownikiTest::TearDown();
    }

    // The message of the refusal, empty when accepted.
    QString Odmowa(const QString& wzor)
    {
        // The refusals share one error code, so the additional text is what tells the broken rules
        // apart.
        try {
            Kategoria->UstawFormatKodu(wzor);
        } catch (const EQORWDError& e) {
            EXPECT_EQ(e.MacCode(), 2413);
            return e.PodajTekstDodatkowy();
        }
        return {};
    }

    QList<int> Parametry;
    TDmQORWDBase::TModul<TDmQORKategoria> Kategoria;
    int Producent(const QString& kod)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, &Wykazy());
        k->UstawNazwa(kod);
        k->UstawKodKontr(kod);
        k->UstawAktywny(true);
        return k->Zapisz();
    }
    int Ostrzezenia = 0;
    TxTools::TObslugaMsgBox Poprzedni;
};

TRELVO_NA_OBU_SILNIKACH(FormatKoduTest);

TEST_P(FormatKoduTest, RefusesEveryMalformedFormatAndKeepsTheStoredOne)
{
    const QString seriaLiter = u"serii takich samych liter A..Z można użyć tylko raz"_s;
    const QString seriaZnakow = u"serii takich samych znaków @ lub $ można użyć tylko raz"_s;
    const QString hashPozycja =
        u"cyfra kontrolna może być wyliczana tylko na końcu trzynastoznakowego kodu EAN"_s;
    struct Przypadek {
        QString wzor;
        QString odmowa;
    };
    // ABA fails because A forms two separate runs, and C because the category has only two
    // parameters. With # the length decides: twelve characters before it make a valid thirteen,
    // eleven do not, and nothing may follow it.
    for (const Przypadek& c : {
             Przypadek{u"aaBB"_s, {}},
             {u"ABA"_s, seriaLiter},
             {QString(10, u'A'), u"seria takich samych liter A..Z nie może mieć więcej niż 9 znaków"_s},
             {u"C"_s, u"użyto litery C a nie ma tylu parametrów"_s},
             {u"@1@"_s, seriaZnakow},
             {u"@$!"_s, {}},
             {QString(10, u'$'), u"seria takich samych znaków @ lub $ nie może mieć więcej niż 9 znaków"_s},
             {u"200012345678#"_s, {}},
             {u"20001234567#"_s, hashPozycja},
             {u"20#"_s, hashPozycja},
             {u"200012345678#12"_s,
              u"cyfra kontrolna może być wyliczana tylko dla kodów trzynastoznakowych"_s},
             {QString(21, u'1'), u"całkowita długość kodu nie może przekroczyć 20 znaków"_s},
         }) {
        // A known format is set before each case, so that a refused pattern can be seen to leave
        // it untouched.
        Kategoria->UstawFormatKodu(u"12"_s);
        EXPECT_EQ(Odmowa(c.wzor), c.odmowa) << c.wzor.toStdString();
        if (!c.odmowa.isEmpty()) {
            EXPECT_EQ(Kategoria->PodajFormatKodu(), u"12"_s);
        }
    }
    Kategoria->UstawFormatKodu(u"aaBB"_s);
    EXPECT_EQ(Kategoria->PodajFormatKodu(), u"AABB"_s);
    Kategoria->UstawFormatKodu(u"AABB"_s);
    EXPECT_EQ(Kategoria->PodajFormatKodu(), u"AABB"_s);

    // Unsupported characters are dropped, unless the text reads as the stored format: then it stays.
    Kategoria->UstawFormatKodu(u"12 A"_s, true);
    EXPECT_EQ(Kategoria->PodajFormatKodu(), u"12A"_s);
    EXPECT_EQ(Ostrzezenia, 0);
    const int id = Kategoria->Zapisz();
    // Writes a stored form that the setter would not produce: 3x% in angle brackets is a run of
    // three, so it reads back as 1%%%. Setting that same text again must leave the stored row as
    // it is, with one warning for the two calls together.
    Baza().ExecSQL(u"update Zasob set Sciezka = '1<3x%>' where Tabela = 1012 and Typ = 'Format'"_s);
    Kategoria->Wczytaj(id);
    EXPECT_EQ(Kategoria->PodajFormatKodu(), u"1%%%"_s);
    Kategoria->UstawFormatKodu(u"1%%%"_s, false);
    Kategoria->UstawFormatKodu(u"1%%%"_s, true);
    EXPECT_EQ(Ostrzezenia, 1);
    Kategoria->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from Zasob where Sciezka = '1<3x%>'"_s), 1);
    Towar towar;
    QString kod;
    int producent = -1;
    QString kodProducenta;
    // The unsupported characters add nothing to the code, so only the digit 1 remains.
    EXPECT_EQ(Kategoria->UtworzKodTowaru(towar, 0, kod, producent, kodProducenta), u"1"_s);
}

TEST_P(FormatKoduTest, BuildsCodesFromParametersArticleProducerAndCounter)
{
    Kategoria->UstawFormatKodu(u"2000AABBB$$$#"_s);
    Towar towar;
    towar.ArtId = 15;
    towar.Wartosci = {{Parametry[0], 3}, {Parametry[1], 42}};
    QString kod;
    int producent = -1;
    QString kodProducenta;
    // 2000, then 3 as 03, 42 as 042 and article 15 as 015. The check digit weighs the digits 1 and
    // 3 in turn: 5 + 3 * 12 = 41, and 9 completes it to 50.
    EXPECT_EQ(Kategoria->UtworzKodTowaru(towar, 0, kod, producent, kodProducenta), u"2000030420159"_s);

    Kategoria->UstawFormatKodu(u"$$$@@@@@!!"_s);
    const int p123 = Producent(u"123"_s);
    const int pAB1 = Producent(u"AB1"_s);
    towar.ArtId = 12345;
    towar.Producent = p123;
    // An article id too long for its run keeps its last digits, so 12345 gives 345. Producer 123
    // is padded to 00123 and counter 7 to 07.
    EXPECT_EQ(Kategoria->UtworzKodTowaru(towar, 7, kod, producent, kodProducenta), u"3450012307"_s);
    // The code read for the same producer is kept: a changed contractor code is not read again.
    Baza().ExecSQL(u"update Kontrahent set KodKontr = '999' where KontrId = :I"_s, {{u"I"_s, p123}});
    EXPECT_EQ(Kategoria->UtworzKodTowaru(towar, 7, kod, producent, kodProducenta), u"3450012307"_s);
    towar.ArtId = -1;
    towar.Producent = pAB1;
    // No article gives 000, and a producer code that is not a number, AB1, gives zeros as well
    // instead of failing.
    EXPECT_EQ(Kategoria->UtworzKodTowaru(towar, 0, kod, producent, kodProducenta), u"0000000000"_s);
    towar.ArtId = 7;
    towar.Producent = -1;
    EXPECT_EQ(Kategoria->UtworzKodTowaru(towar, 0, kod, producent, kodProducenta), u"0070000000"_s);
    // An id that belongs to no contractor is an error, unlike -1, which simply gives zeros.
    towar.Producent = pAB1 + 100;
    EXPECT_THROW(Kategoria->UtworzKodTowaru(towar, 0, kod, producent, kodProducenta), EQORWDError);

    // A removed parameter cuts the format and the code at its element; reordering changes the letters.
    Kategoria->UstawFormatKodu(u"1AA2B"_s);
    TDmQORListaParametrow& lista = *Kategoria->PodajListeParametrow();
    // After the swap Rozmiar is A and Kolor is B, and the format follows the parameters, not the
    // letters. Removing Rozmiar cuts 1BB2A before its A, and Kolor, now first, turns the rest into
    // 1AA2. With Kolor at 3 the code is 1, 03, 2.
    lista.Query->Exchange(0, 1);
    EXPECT_EQ(Kategoria->PodajFormatKodu(), u"1BB2A"_s);
    lista.UstawPozycje(0);
    lista.UsunWiersz();
    EXPECT_EQ(Kategoria->PodajFormatKodu(), u"1AA2"_s);
    towar.Wartosci = {{Parametry[0], 3}};
    EXPECT_EQ(Kategoria->UtworzKodTowaru(towar, 0, kod, producent, kodProducenta), u"1032"_s);
}

} // namespace
