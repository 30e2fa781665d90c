/*
 * Checks the goods filter window in its two modes: as a stored group opened with Edytuj, and as a
 * passing filter opened with EdytujJakoFiltr, together with the dialog that keeps a filter under a
 * name. Categories and parameters are inserted straight into the tables, and groups are made
 * through the data module. Modal windows block their caller, so a test first hands PodczasOkna the
 * steps for a window and then makes the call that opens it; nested windows are prepared inside the
 * outer steps. Results are read from the return value, from the record and from the tables.
 */
#include "framework/ui/FmQORParametr.h"
#include "framework/ui/FmQORParametry.h"
#include "goods/DmQORGrupa.h"
#include "goods/ui/FmQORFormularzGrupy.h"
#include "goods/ui/FmQORWykazSlownika.h"
#include "goods/ui/FmQORZapisFiltraTowarow.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/goods/FormularzeSlownikowTest.h"
#include "tests/support/RozmiarOkna.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace
{

class FormularzGrupyTest : public FormularzeSlownikowTest
{
protected:
    // Inserts a category and links the given parameters to it, in the order of the list and
    // numbered from 1.
    int Kategoria(const QString& nazwa, const QList<int>& parametry = {})
    {
        Baza().ExecSQL(u"insert into Kategoria (Nazwa) values (:N)"_s, {{u"N"_s, nazwa}});
        // The new id is fetched before the links are inserted, as those inserts could change what
        // the database reports as the last id.
        const int id = Baza().PobierzAutoId();
        for (int i = 0; i < parametry.size(); ++i)
            Baza().ExecSQL(u"insert into KatParam (KatId, ParId, Kolejnosc) values (:K, :P, :I)"_s,
                           {{u"K"_s, id}, {u"P"_s, parametry.at(i)}, {u"I"_s, i + 1}});
        return id;
    }
    // With zakres set the parameter is a range from 1 to 9. Otherwise the texts become its list,
    // with values numbered from 0 and places from 1, so biały, czarny and zielony are the values
    // 0, 1 and 2.
    int Parametr(const QString& nazwa, bool zakres, const QStringList& wartosci = {})
    {
        Baza().ExecSQL(u"insert into Parametr (Nazwa, TypPar, WartMin, WartMax) values (:N, :T, 1, 9)"_s,
                       {{u"N"_s, nazwa}, {u"T"_s, zakres ? 1 : 0}});
        const int id = Baza().PobierzAutoId();
        for (int i = 0; i < wartosci.size(); ++i)
            Baza().ExecSQL(
                u"insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (:P, :W, :K, :X)"_s,
                {{u"P"_s, id}, {u"W"_s, i}, {u"K"_s, i + 1}, {u"X"_s, wartosci.at(i)}});
        return id;
    }
    // Without an id this is a new, unsaved filter; an id from 0 up is loaded.
    auto Grupa(int id = -1)
    {
        auto g = TDmQORWDBase::Utworz<TDmQORGrupa>(nullptr, &W());
        if (id >= 0)
            g->Wczytaj(id);
        return g;
    }
    static TMacSetOfIntegers Zbior(std::initializer_list<int> wartosci)
    {
        TMacSetOfIntegers z;
        for (int w : wartosci)
            z.Add(w);
        return z;
    }
    // Joins each parameter's label with the text of its filter field, in window order. "Kolor:2/3:
    // biały, zielony" is the label "Kolor:" followed by two values chosen out of three.
    static QStringList Teksty(TFmQORFormularzGrupy& okno)
    {
        QStringList t;
        for (int i = 0; i < okno.Parametry->PodajLiczbeParametrow(); ++i) {
            TFmQORParametr* w = okno.Parametry->PodajParametr(i);
            t << w->LblOpis->text() + w->findChild<QLineEdit*>(u"EdFiltr"_s)->text();
        }
        return t;
    }
};

TRELVO_NA_OBU_SILNIKACH(FormularzGrupyTest);

TEST_P(FormularzGrupyTest, TheCategorySummaryAndTheSharedParameters)
{
    const int kolor = Parametr(u"Kolor"_s, false, {u"biały"_s, u"czarny"_s, u"zielony"_s});
    const int wzrost = Parametr(u"Wzrost"_s, true);
    const int a = Kategoria(u"Alfa"_s, {kolor, wzrost});
    const int b = Kategoria(u"Beta"_s, {kolor});
    const int c = Kategoria(u"Gamma"_s, {kolor});
    // Seven more categories make ten in all, which is the second number in the summary "3 z 10".
    // Their long names serve the check of the cut list at the end.
    for (int i = 0; i < 7; ++i)
        Kategoria(u"Kategoria o bardzo długiej nazwie %1"_s.arg(i));
    struct TPrzypadek {
        std::vector<int> Kategorie;
        const char* Podsumowanie;
        bool Wspolne;
        int Parametrow;
    };
    // With no category chosen both parameters are offered. Alfa alone has both, while Alfa, Beta
    // and Gamma have just Kolor in common, so one is left.
    const TPrzypadek przypadki[] = {
        {{}, "<bez filtrowania>", false, 2},
        {{a}, "Alfa", true, 2},
        {{a, b, c}, "3 z 10: Alfa, Beta, Gamma", true, 1},
    };
    for (const TPrzypadek& p : przypadki) {
        // A fresh record for each case, because the window changes the one it is opened on.
        auto g = Grupa();
        TMacSetOfIntegers k;
        for (int id : p.Kategorie)
            k.Add(id);
        g->UstawKategorie(k);
        // Values 0 and 2 are the first and third texts of the list, shown as "2/3: biały,
        // zielony". The range is given 3 twice and is shown as the single 3.
        g->UstawWartosciParametru(Zbior({0, 2}), kolor);
        g->UstawWartosciParametru(Zbior({3, 3}), wzrost);
        Edytuj<TFmQORFormularzGrupy>(*g, [&](TFmQORFormularzGrupy& okno) {
            EXPECT_EQ(okno.windowTitle(), u"Nowy filtr towarów"_s);
            EXPECT_FALSE(okno.RbKat->isVisibleTo(&okno));
            EXPECT_EQ(okno.EdKategorie->text(), QString::fromUtf8(p.Podsumowanie));
            EXPECT_EQ(okno.LblParWspolne[0]->isVisibleTo(&okno), p.Wspolne);
            EXPECT_EQ(okno.LblParWszystkie->isVisibleTo(&okno), !p.Wspolne);
            ASSERT_EQ(okno.Parametry->PodajLiczbeParametrow(), p.Parametrow);
            EXPECT_EQ(Teksty(okno).first(), u"Kolor:2/3: biały, zielony"_s);
            if (p.Parametrow == 2) {
                EXPECT_EQ(Teksty(okno).last(), u"Wzrost:3"_s);
            }
        });
        // The values of a parameter the categories do not share are gone.
        TMacSetOfIntegers wartosci;
        // F2 was not pressed, so opening the window is enough to drop those values from the
        // record.
        EXPECT_EQ(g->PodajWartosciParametru(wartosci, wzrost) > 0, p.Parametrow == 2) << p.Podsumowanie;
    }
    // A long list of names stops past 50 characters.
    auto g = Grupa();
    TMacSetOfIntegers wszystkie;
    // Relies on the ten categories having been inserted one after another into the table, so that
    // their ids follow each other from the id of Alfa.
    for (int id = a; id < a + 10; ++id)
        wszystkie.Add(id);
    g->UstawKategorie(wszystkie);
    Edytuj<TFmQORFormularzGrupy>(*g, [](TFmQORFormularzGrupy& okno) {
        // The three short names take 17 characters with their separators, and the fourth name, 35
        // long, brings the list to 54. That passes 50, so the dots must appear while further names
        // are still waiting.
        EXPECT_TRUE(okno.EdKategorie->text().startsWith(u"10 z 10: Alfa, Beta, Gamma, "_s));
        EXPECT_TRUE(okno.EdKategorie->text().endsWith(u"..."_s)) << okno.EdKategorie->text().toStdString();
    });
}

TEST_P(FormularzGrupyTest, GroupModeSavesAndRefusesANameTwice)
{
    const int kolor = Parametr(u"Kolor"_s, false, {u"biały"_s, u"czarny"_s});
    const int kat = Kategoria(u"Alfa"_s, {kolor});
    auto g = Grupa();
    g->UstawKategorie(Zbior({kat}));
    g->UstawWartosciParametru(Zbior({1}), kolor);
    OknaTestowe::TOdpowiedzi odpowiedzi({6});
    Edytuj<TFmQORFormularzGrupy>(*g, [](TFmQORFormularzGrupy& okno) {
        // Each field is left for the other one, so both texts have been taken before F2 saves.
        WpiszIOpusc(okno.EdNazwa, u"Czarne"_s, okno.EdOpis);
        WpiszIOpusc(okno.EdOpis, u"tylko czarne"_s, okno.EdNazwa);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
    });
    ASSERT_GT(g->PodajId(), 0);
    auto zapisana = Grupa(g->PodajId());
    EXPECT_EQ(zapisana->PodajNazwe(), u"Czarne"_s);
    EXPECT_EQ(zapisana->PodajOpis(), u"tylko czarne"_s);
    TMacSetOfIntegers wartosci;
    zapisana->PodajWartosciParametru(wartosci, kolor);
    EXPECT_TRUE(wartosci.Contains(1));
    Edytuj<TFmQORFormularzGrupy>(*zapisana, [&](TFmQORFormularzGrupy& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Filtr towarów [%1]"_s.arg(g->PodajId()));
        EXPECT_EQ(okno.EdKategorie->text(), u"Alfa"_s);
    });
    // The second name is the one saved above, so the two cases are a missing name and a repeated
    // one.
    for (const auto& [nazwa, tekst] :
         {std::pair{u""_s, u"Nie podano nazwy"_s}, std::pair{u"Czarne"_s, u"nie jest unikalna"_s}}) {
        auto nowa = Grupa();
        OknaTestowe::TOdpowiedzi bledy({6});
        bool otwarte = false;
        Edytuj<TFmQORFormularzGrupy>(*nowa, [&](TFmQORFormularzGrupy& okno) {
            WpiszIOpusc(okno.EdNazwa, nazwa, okno.EdOpis);
            OknaTestowe::Klawisz(&okno, Qt::Key_F2);
            otwarte = okno.isVisible();
        });
        EXPECT_TRUE(otwarte);
        // The saving question comes first and the error second, which is why the text is looked
        // for at index 1.
        ASSERT_EQ(bledy.Pytania.size(), 2u);
        EXPECT_TRUE(bledy.Pytania[1].Tekst.contains(tekst)) << bledy.Pytania[1].Tekst.toStdString();
    }
    // Neither refused group was inserted; the one row is the group saved at the start.
    EXPECT_EQ(Liczba(u"select count(*) from GrupaTow"_s), 1);
}

TEST_P(FormularzGrupyTest, FilterModeAppliesOnlyThroughItsOKAndNeverSaves)
{
    const int kolor = Parametr(u"Kolor"_s, false, {u"biały"_s, u"czarny"_s});
    Kategoria(u"Alfa"_s, {kolor});
    // F2 must apply the filter and Escape must give it up. The second value of each pair is the
    // result expected from EdytujJakoFiltr.
    for (const auto& [klawisz, wynik] : {std::pair{Qt::Key_F2, true}, std::pair{Qt::Key_Escape, false}}) {
        auto g = Grupa();
        g->UstawWartosciParametru(Zbior({1}), kolor);
        // This only prepares the steps; they run once EdytujJakoFiltr opens the window below. The
        // key is copied into k because C++17 lambdas cannot capture a structured binding directly.
        OknaTestowe::PodczasOkna<TFmQORFormularzGrupy>([&, k = klawisz](TFmQORFormularzGrupy& okno) {
            EXPECT_EQ(okno.windowTitle(), u"Filtr towarów"_s);
            EXPECT_EQ(FormularzeSlownikowTest::Przycisk(okno, okno.PodajStatBar(), "OK").GetText(),
                      u"Zastosuj filtr"_s);
            EXPECT_TRUE(okno.RbKat->isChecked());
            if (k == Qt::Key_F2) {
                // Goods in no category: no categories, no parameters, and their values go.
                okno.RbNieKat->setChecked(true);
                // Checking the button from code emits no clicked, so the signal is sent by hand to
                // run the window's handler.
                emit okno.RbNieKat->clicked(true);
                EXPECT_FALSE(okno.EdKategorie->isEnabled());
                EXPECT_EQ(okno.Parametry->PodajLiczbeParametrow(), 0);
                EXPECT_FALSE(okno.LblParametry->isEnabled());
            }
            OknaTestowe::Klawisz(&okno, k);
        });
        EXPECT_EQ(g->EdytujJakoFiltr(), wynik);
        // The filter lives in the record alone: the table stays empty after OK as well as after
        // Escape.
        EXPECT_EQ(Liczba(u"select count(*) from GrupaTow"_s), 0);
        if (wynik) {
            EXPECT_TRUE(g->TowaryBezKategorii);
            EXPECT_FALSE(g->CzyMaParametry());
        }
    }
}

TEST_P(FormularzGrupyTest, CategoriesChosenInGroupModeClearTheNoCategoryFlag)
{
    const int kat = Kategoria(u"Alfa"_s);
    auto g = Grupa();
    g->UstawNazwe(u"Bez kategorii"_s);
    // The stored group starts with the flag set and no categories. It is reloaded and the flag
    // checked first, or the test could pass on a flag that was never saved.
    g->TowaryBezKategorii = true;
    const int id = g->Zapisz();
    auto zapisana = Grupa(id);
    ASSERT_TRUE(zapisana->TowaryBezKategorii);
    OknaTestowe::TOdpowiedzi odpowiedzi({6});
    Edytuj<TFmQORFormularzGrupy>(*zapisana, [&](TFmQORFormularzGrupy& okno) {
        EXPECT_EQ(okno.EdKategorie->text(), u"<bez filtrowania>"_s);
        // Prepared before the click, as the button opens the list modally and does not return
        // until it is closed.
        OknaTestowe::PodczasOkna<TFmQORWykazSlownika>([](TFmQORWykazSlownika& wybor) {
            // Alfa is the one category in the table, so marking all of them chooses it alone.
            wybor.ZaznaczWszystkie();
            OknaTestowe::Klawisz(&wybor, Qt::Key_F2);
        });
        okno.SbKategorie->click();
        EXPECT_EQ(okno.EdKategorie->text(), u"Alfa"_s);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
    });
    // Read from the database again, so both the cleared flag and the chosen category are known to
    // be stored.
    auto ponownie = Grupa(id);
    EXPECT_FALSE(ponownie->TowaryBezKategorii);
    ASSERT_EQ(ponownie->PodajLiczbeKategorii(), 1);
    EXPECT_EQ(ponownie->PodajIdKategorii(0), kat);
}

TEST_P(FormularzGrupyTest, F5KeepsTheFilterUnderANameAndF6BringsOneBack)
{
    const int kolor = Parametr(u"Kolor"_s, false, {u"biały"_s, u"czarny"_s});
    Kategoria(u"Alfa"_s, {kolor});
    // Two filters are already kept: Czarne, to be replaced through F5, and Białe with the value 0,
    // to be read back through F6.
    auto stara = Grupa();
    stara->UstawNazwe(u"Czarne"_s);
    const int stary = stara->Zapisz();
    auto inna = Grupa();
    inna->UstawNazwe(u"Białe"_s);
    inna->UstawWartosciParametru(Zbior({0}), kolor);
    const int bialy = inna->Zapisz();

    auto g = Grupa();
    g->UstawWartosciParametru(Zbior({1}), kolor);
    // No and then Yes, both for the question whether to replace the kept filter.
    OknaTestowe::TOdpowiedzi odpowiedzi({7, 6});
    QString tytul;
    OknaTestowe::PodczasOkna<TFmQORFormularzGrupy>([&](TFmQORFormularzGrupy& okno) {
        OknaTestowe::PodczasOkna<TFmQORZapisFiltraTowarow>([&](TFmQORZapisFiltraTowarow& zapis) {
            // Qt gives the keyboard focus to widgets of the active window, so the dialog is made
            // active by hand.
            QApplication::setActiveWindow(&zapis);
            EXPECT_EQ(zapis.windowTitle(), u"Zapis ustawień filtra"_s);
            // A name of spaces alone counts as empty and must leave OK disabled.
            zapis.EdNazwa->setText(u"   "_s);
            zapis.UstawStanKontrolek();
            EXPECT_FALSE(FormularzeSlownikowTest::Przycisk(zapis, zapis.PodajStatBar(), "OK").GetEnabled());
            // Differs from the kept "Czarne" in case and in the spaces round it, and must still be
            // recognised as the same name.
            zapis.EdNazwa->setText(u" czarne "_s);
            zapis.UstawStanKontrolek();
            ASSERT_TRUE(FormularzeSlownikowTest::Przycisk(zapis, zapis.PodajStatBar(), "OK").GetEnabled());
            OknaTestowe::Klawisz(&zapis, Qt::Key_F2);
            // No keeps the dialog; Yes replaces the kept filter.
            EXPECT_TRUE(zapis.isVisible());
            OknaTestowe::Klawisz(&zapis, Qt::Key_F2);
            // A way out for a failing run: if the second F2 did not close the dialog, its modal
            // loop would go on and the test would hang.
            if (zapis.isVisible())
                zapis.done(2);
        });
        OknaTestowe::Klawisz(&okno, Qt::Key_F5);
        // Taken right after the dialog closes, because reading another filter with F6 changes the
        // title again.
        tytul = okno.windowTitle();
        OknaTestowe::PodczasOkna<TFmQORWykazSlownika>([&](TFmQORWykazSlownika& wybor) {
            // The list is searched by id and the grid moved to the place found, so F2 picks Białe
            // wherever the sorting puts it.
            ASSERT_TRUE(wybor.PodajListe()->ZnajdzElement(bialy, -1));
            wybor.GrDane->SetRow(wybor.PodajListe()->PodajPozycje());
            OknaTestowe::Klawisz(&wybor, Qt::Key_F2);
        });
        OknaTestowe::Klawisz(&okno, Qt::Key_F6);
        EXPECT_EQ(okno.windowTitle(), u"Filtr towarów [%1]"_s.arg(bialy));
        EXPECT_EQ(Teksty(okno).first(), u"Kolor:1/2: biały"_s);
        OknaTestowe::Klawisz(&okno, Qt::Key_Escape);
    });
    // Escape still means that the filter is not applied, although it was saved and another one was
    // read in the meantime.
    EXPECT_FALSE(g->EdytujJakoFiltr());
    EXPECT_EQ(tytul, u"Filtr towarów [%1]"_s.arg(stary));
    ASSERT_EQ(odpowiedzi.Pytania.size(), 2u);
    EXPECT_EQ(
        odpowiedzi.Pytania[0].Tekst,
        u"Jest już zapisany filtr o nazwie 'czarne'.\r\nCzy zastąpić stary zapis w bazie nowymi ustawieniami filtra?"_s);
    // The old row was reused: it has the newly typed spelling and the value 1, and the table still
    // holds two rows.
    auto zapisana = Grupa(stary);
    EXPECT_EQ(zapisana->PodajNazwe(), u"czarne"_s);
    TMacSetOfIntegers wartosci;
    zapisana->PodajWartosciParametru(wartosci, kolor);
    EXPECT_TRUE(wartosci.Contains(1));
    EXPECT_EQ(Liczba(u"select count(*) from GrupaTow"_s), 2);
}

TEST_P(FormularzGrupyTest, OfTwoKeptNamesDifferingInCaseTheOlderOneIsReplaced)
{
    auto starsza = Grupa();
    starsza->UstawNazwe(u"wiosna"_s);
    // Saved first, so this is the older row, although both names match the third spelling equally
    // when case is ignored.
    const int stary = starsza->Zapisz();
    auto nowsza = Grupa();
    nowsza->UstawNazwe(u"WIOSNA"_s);
    const int nowy = nowsza->Zapisz();

    auto g = Grupa();
    g->UstawNazwe(u"Wiosna"_s);
    OknaTestowe::TOdpowiedzi odpowiedzi({6});
    OknaTestowe::PodczasOkna<TFmQORZapisFiltraTowarow>([](TFmQORZapisFiltraTowarow& zapis) {
        QApplication::setActiveWindow(&zapis);
        // Nothing is typed here: the dialog starts with the name of the filter passed to it, and
        // F2 saves under that name.
        zapis.UstawStanKontrolek();
        OknaTestowe::Klawisz(&zapis, Qt::Key_F2);
        if (zapis.isVisible())
            zapis.done(2);
    });
    ASSERT_TRUE(ZapiszFiltrTowarow(*g));
    // The filter takes over the id of the older row, which also gets the new spelling, while the
    // newer row keeps its own.
    EXPECT_EQ(g->PodajId(), stary);
    EXPECT_EQ(Grupa(stary)->PodajNazwe(), u"Wiosna"_s);
    EXPECT_EQ(Grupa(nowy)->PodajNazwe(), u"WIOSNA"_s);
    EXPECT_EQ(odpowiedzi.Pytania.size(), 1u);
}

TEST_P(FormularzGrupyTest, EnterInTheNameOpensTheUsedNamesOnTheTypedOneAndANewNameInsertsAFilter)
{
    // The first row of the names, so that only the search puts the cursor on the typed one.
    auto brzoza = Grupa();
    brzoza->UstawNazwe(u"Brzoza"_s);
    brzoza->Zapisz();
    auto jesien = Grupa();
    jesien->UstawNazwe(u"Jesień"_s);
    const int stary = jesien->Zapisz();
    auto g = Grupa();
    int biezacy = -1;
    QString wybrana;
    OknaTestowe::PodczasOkna<TFmQORZapisFiltraTowarow>([&](TFmQORZapisFiltraTowarow& zapis) {
        QApplication::setActiveWindow(&zapis);
        zapis.EdNazwa->setFocus();
        // The capital Ń matters: ignoring case has to work for Polish letters and not just for the
        // basic alphabet.
        zapis.EdNazwa->setText(u" JESIEŃ "_s);
        OknaTestowe::PodczasOkna<TFmQORWykazSlownika>([&](TFmQORWykazSlownika& wybor) {
            // The row under the cursor is noted before F2 picks it, which shows where the search
            // alone had put the cursor.
            biezacy = wybor.PodajListe()->PodajId();
            OknaTestowe::Klawisz(&wybor, Qt::Key_F2);
        });
        OknaTestowe::Klawisz(zapis.EdNazwa, Qt::Key_Return);
        // The field now holds the name as it is kept, "Jesień", and not the capitals typed before.
        wybrana = zapis.EdNazwa->text();
        zapis.EdNazwa->setText(u"  Zima "_s);
        zapis.UstawStanKontrolek();
        OknaTestowe::Klawisz(&zapis, Qt::Key_F2);
        if (zapis.isVisible())
            zapis.done(2);
    });
    // Created before the call that opens the dialog and left without answers, as a new name must
    // raise no question.
    OknaTestowe::TOdpowiedzi odpowiedzi;
    ASSERT_TRUE(ZapiszFiltrTowarow(*g));
    EXPECT_EQ(biezacy, stary);
    EXPECT_EQ(wybrana, u"Jesień"_s);
    EXPECT_TRUE(odpowiedzi.Pytania.empty());
    EXPECT_NE(g->PodajId(), stary);
    EXPECT_EQ(g->PodajNazwe(), u"Zima"_s);
    EXPECT_EQ(Grupa(stary)->PodajNazwe(), u"Jesień"_s);
    // Brzoza, Jesień and the newly inserted Zima.
    EXPECT_EQ(Liczba(u"select count(*) from GrupaTow"_s), 3);
}

// A kept filter is a goods group: its name and description stop at the 60 and 255 characters the group's
// columns hold, in the group window and in the dialog that keeps a filter under a name alike, so that a
// long text is stored cut rather than refused by a server.
TEST_P(FormularzGrupyTest, NamesAndDescriptionsStopAtWhatTheGroupsColumnsHold)
{
    const QString nazwa = u"Filtr napojów gazowanych i niegazowanych w butelkach szklanych zwrotnych"_s;
    const QString opis = QString(u"tylko napoje w butelkach zwrotnych; "_s).repeated(8);
    // These two guard the data of the test: the name has 72 characters and the description 8 times
    // 36, which is 288. Were they shortened below the limits, nothing would be cut and the test
    // would prove nothing.
    ASSERT_GT(nazwa.size(), 60);
    ASSERT_GT(opis.size(), 255);
    auto g = Grupa();
    {
        OknaTestowe::TOdpowiedzi odpowiedzi({6});
        Edytuj<TFmQORFormularzGrupy>(*g, [&](TFmQORFormularzGrupy& okno) {
            WpiszIOpusc(okno.EdNazwa, nazwa, okno.EdOpis);
            WpiszIOpusc(okno.EdOpis, opis, okno.EdNazwa);
            OknaTestowe::Klawisz(&okno, Qt::Key_F2);
        });
        // The saving question alone, and no error after it.
        EXPECT_EQ(odpowiedzi.Pytania.size(), 1u);
    }
    ASSERT_GT(g->PodajId(), 0);
    auto zapisana = Grupa(g->PodajId());
    // Trimmed after the cut, since a cut at 60 can fall just behind a space and a name is kept
    // without spaces at its ends. The description is compared untrimmed.
    EXPECT_EQ(zapisana->PodajNazwe(), nazwa.left(60).trimmed());
    EXPECT_EQ(zapisana->PodajOpis(), opis.left(255));

    auto filtr = Grupa();
    OknaTestowe::TOdpowiedzi odpowiedzi;
    OknaTestowe::PodczasOkna<TFmQORZapisFiltraTowarow>([&](TFmQORZapisFiltraTowarow& zapis) {
        QApplication::setActiveWindow(&zapis);
        // The added word makes a name different from the one saved above even within the first 60
        // characters, so no question about replacing it comes up.
        zapis.EdNazwa->setText(u"Drugi "_s + nazwa);
        zapis.UstawStanKontrolek();
        OknaTestowe::Klawisz(&zapis, Qt::Key_F2);
        if (zapis.isVisible())
            zapis.done(2);
    });
    EXPECT_TRUE(ZapiszFiltrTowarow(*filtr));
    EXPECT_TRUE(odpowiedzi.Pytania.empty());
    EXPECT_EQ(Grupa(filtr->PodajId())->PodajNazwe(), (u"Drugi "_s + nazwa).left(60).trimmed());
}

// Both modes as their callers open them, in whatever font the machine draws "Arial" in: the filter mode's
// save and read buttons stand at the right of its first row, beside their captions, inside the window.
TEST_P(FormularzGrupyTest, EveryDialogShowsItsTextsWholeInBothModes)
{
    Kategoria(u"Alfa"_s, {Parametr(u"Kolor"_s, false, {u"biały"_s, u"czarny"_s})});
    // The save and read row shows in the filter mode alone, where the name row gives it its place.
    const auto wiersz = [](bool filtr) {
        return [filtr](QDialog& okno) {
            // The widget that the row must stand to the right of: the no-category button in the
            // filter mode, the name field otherwise.
            const QRect obok = okno.findChild<QWidget*>(filtr ? u"RbNieKat"_s : u"EdNazwa"_s)->geometry();
            for (const char* nazwa : {"LblZapis", "SbZapis", "LblOdczyt", "SbOdczyt"}) {
                auto* w = okno.findChild<QWidget*>(QLatin1String(nazwa));
                ASSERT_NE(w, nullptr) << nazwa;
                // Visibility is asked relative to the window, so the answer does not depend on the
                // window itself being on the screen.
                EXPECT_EQ(w->isVisibleTo(&okno), filtr) << nazwa;
                if (filtr)
                    EXPECT_GT(w->x(), obok.right()) << nazwa;
            }
        };
    };
    auto filtr = Grupa();
    // The opening call is passed as a lambda because it blocks until the window closes, so the
    // check has to run while it is still open.
    SprawdzOknoModalne("FmQORFormularzGrupy_filtr", [&] { filtr->EdytujJakoFiltr(); }, wiersz(true));
    auto grupa = Grupa();
    SprawdzOknoModalne("FmQORFormularzGrupy", [&] { grupa->Edytuj(); }, wiersz(false));
}

} // namespace
