#include "app/engine/KatalogPol.h"
#include "app/engine/QorAktual.h"
#include "app/ui/SiatkaEdycji.h"
#include "app/ui/frm_OpisStawek.h"
#include "app/ui/frm_Pola.h"
#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/ObslugaTestowa.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/RozmiarOkna.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using OknaTestowe::TOdpowiedzi;

namespace EdytoryPolTest_detail
{

constexpr int Towary = 0;
constexpr int Kontrahenci = 1;

void Nacisnij(TMStatusButtonBar* bar, const QString& nazwa)
{
    bar->FindButton(nazwa)->DoClick();
}

QString Komorka(QTableView* siatka, int r, int c)
{
    return siatka->model()->index(r, c).data().toString();
}

// Picks row r of the catalogue and adds it, as the operator does with the button.
void Dodaj(Tfrm_Pola& okno, int r)
{
    okno.GridWyboru->setCurrentIndex(okno.GridWyboru->model()->index(r, 0));
    okno.SBDodaj->click();
}

void Wpisz(QTableView* siatka, int r, const QString& tekst)
{
    siatka->model()->setData(siatka->model()->index(r, 1), tekst);
}

} // namespace EdytoryPolTest_detail

using namespace EdytoryPolTest_detail;

TEST(Frm_Pola, EditsACopyAndOnlyAcceptHandsItBack)
{
    TOdpowiedzi odpowiedzi;
    QStringList lista;
    int zapisy = 0;
    {
        Tfrm_Pola okno(nullptr, TKatalogPol::Nazwy(Towary), lista, Towary);
        okno.ZapiszOpcje = [&zapisy] { ++zapisy; };
        okno.show();
        EXPECT_EQ(okno.windowTitle(), u"Lista pól pliku towarów"_s);
        EXPECT_EQ(okno.GridWyboru->model()->rowCount(), 80);
        EXPECT_EQ(Komorka(okno.GridWyboru, 79, 0), u"Pole nie interpretowane podczas importu"_s);
        for (QToolButton* b : {okno.SBUsun, okno.SBWGore, okno.SBWDol})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();

        // An empty goods list has no goods code.
        Nacisnij(okno.MStatusButtonBarPola, u"Zapisz"_s);
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, u"Nie wskazano pola z kodem towaru"_s);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"UWAGA"_s);
        EXPECT_TRUE(okno.isVisible());

        // Row 079 of the catalogue and "p.n.i." add the same entry.
        Dodaj(okno, 79);
        okno.SBNieInterpretowane->click();
        Dodaj(okno, 0);
        Dodaj(okno, 1);
        EXPECT_EQ(okno.PodajKopie(), (QStringList{u"079"_s, u"079"_s, u"000"_s, u"001"_s}));
        // The first up and the last down change nothing; a move follows the entry.
        okno.GridUzytkownika->setCurrentIndex(okno.GridUzytkownika->model()->index(0, 0));
        okno.SBWGoreClick();
        okno.GridUzytkownika->setCurrentIndex(okno.GridUzytkownika->model()->index(3, 0));
        okno.SBWDolClick();
        EXPECT_EQ(okno.PodajKopie().last(), u"001"_s);
        okno.SBWGoreClick();
        EXPECT_EQ(okno.PodajKopie(), (QStringList{u"079"_s, u"079"_s, u"001"_s, u"000"_s}));
        EXPECT_EQ(okno.GridUzytkownika->currentIndex().row(), 2);
        okno.GridUzytkownika->setCurrentIndex(okno.GridUzytkownika->model()->index(0, 0));
        okno.SBUsunClick();
        EXPECT_EQ(okno.PodajKopie().size(), 3);
        EXPECT_TRUE(lista.isEmpty());

        Nacisnij(okno.MStatusButtonBarPola, u"Zapisz"_s);
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(lista, (QStringList{u"079"_s, u"001"_s, u"000"_s}));
        EXPECT_EQ(zapisy, 1);
    }
    // "Wyjście" after edits leaves the caller's list as it was.
    {
        Tfrm_Pola okno(nullptr, TKatalogPol::Nazwy(Towary), lista, Towary);
        okno.show();
        okno.SBNieInterpretowane->click();
        Nacisnij(okno.MStatusButtonBarPola, u"Wyjscie"_s);
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(lista.size(), 3);
    }
    // An empty contractor list is stored; a failed save is shown and the window stays open.
    QStringList kontrahenci{u"000"_s};
    {
        Tfrm_Pola okno(nullptr, TKatalogPol::Nazwy(Kontrahenci), kontrahenci, Kontrahenci);
        okno.ZapiszOpcje = [] { throw EMException(u"Zapis nie powiódł się"_s); };
        okno.show();
        EXPECT_EQ(okno.windowTitle(), u"Lista pól pliku kontrahentów"_s);
        EXPECT_EQ(okno.GridWyboru->model()->rowCount(), 116);
        okno.GridUzytkownika->setCurrentIndex(okno.GridUzytkownika->model()->index(0, 0));
        okno.SBUsunClick();
        EXPECT_FALSE(okno.SBUsun->isEnabled());
        Nacisnij(okno.MStatusButtonBarPola, u"Zapisz"_s);
        EXPECT_TRUE(kontrahenci.isEmpty());
        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(odpowiedzi.Pytania.back().Tekst, u"Zapis nie powiódł się"_s);
    }
}

TEST(Frm_Pola, ShowsWidthsOrNamesAndMendsTwoDigitCodes)
{
    QStringList lista{u"00013"_s, u"12NAZWA"_s, u"12"_s, u"00112345678901234567890123"_s};
    Tfrm_Pola okno(nullptr, TKatalogPol::Nazwy(Towary), lista, Towary);
    okno.UstawSekcje(u"Szerokosc"_s, true);
    okno.show();
    QTableView* siatka = okno.GridUzytkownika;
    EXPECT_FALSE(siatka->isColumnHidden(1));
    EXPECT_EQ(siatka->model()->headerData(1, Qt::Horizontal).toString(), u"Szerokość"_s);
    EXPECT_EQ(Komorka(siatka, 0, 0), u"Kod towaru"_s);
    EXPECT_EQ(Komorka(siatka, 0, 1), u"13"_s);
    // A two-digit code before a letter takes its leading zero; two digits alone stay.
    EXPECT_EQ(Komorka(siatka, 1, 0), TKatalogPol::NazwaPola(Towary, 12));
    EXPECT_EQ(okno.PodajKopie().at(1), u"012NAZWA"_s);
    Komorka(siatka, 2, 0);
    EXPECT_EQ(okno.PodajKopie().at(2), u"12"_s);
    EXPECT_EQ(Komorka(siatka, 3, 1), u"12345678901234567890"_s);
    // A typed width replaces what follows the code; the cursor keeps to the second column.
    Wpisz(siatka, 0, u"8"_s);
    siatka->setCurrentIndex(siatka->model()->index(2, 0));
    EXPECT_EQ(siatka->currentIndex().column(), 1);
    Nacisnij(okno.MStatusButtonBarPola, u"Zapisz"_s);
    EXPECT_EQ(lista, (QStringList{u"0008"_s, u"012NAZWA"_s, u"12"_s, u"00112345678901234567890123"_s}));

    // Two digits alone are read as that code: "00" is the goods code, and the list is taken.
    TOdpowiedzi odpowiedzi;
    QStringList krotkie{u"00"_s, u"001"_s};
    Tfrm_Pola trzecie(nullptr, TKatalogPol::Nazwy(Towary), krotkie, Towary);
    trzecie.show();
    trzecie.SBNieInterpretowane->click();
    Nacisnij(trzecie.MStatusButtonBarPola, u"Zapisz"_s);
    EXPECT_TRUE(odpowiedzi.Pytania.empty());
    EXPECT_EQ(krotkie, (QStringList{u"00"_s, u"001"_s, u"079"_s}));

    // A contractor entry shows at most ten characters; a delimited file has no second column to edit.
    QStringList kontrahenci{u"000ABCDEFGHIJKL"_s};
    Tfrm_Pola drugie(nullptr, TKatalogPol::Nazwy(Kontrahenci), kontrahenci, Kontrahenci);
    drugie.UstawSekcje(u"Nazwa"_s, true);
    drugie.show();
    EXPECT_EQ(Komorka(drugie.GridUzytkownika, 0, 1), u"ABCDEFGHIJ"_s);
    EXPECT_EQ(drugie.GridUzytkownika->model()->headerData(1, Qt::Horizontal).toString(), u"Nazwa"_s);
    drugie.UstawSekcje(u"Nazwa"_s, false);
    EXPECT_TRUE(drugie.GridUzytkownika->isColumnHidden(1));
    Wpisz(drugie.GridUzytkownika, 0, u"X"_s);
    EXPECT_EQ(drugie.PodajKopie().at(0), u"000ABCDEFGHIJKL"_s);
}

TEST(Frm_Pola, TheOnlineShopRowCanBeAddedOnlyWithTheShop)
{
    QStringList lista;
    Tfrm_Pola okno(nullptr, TKatalogPol::Nazwy(Towary), lista, Towary);
    okno.show();
    okno.GridWyboru->setCurrentIndex(okno.GridWyboru->model()->index(72, 0));
    EXPECT_FALSE(okno.SBDodaj->isEnabled());
    EXPECT_EQ(okno.GridWyboru->model()->index(72, 0).data(Qt::ForegroundRole).value<QColor>(),
              QColor(192, 192, 192));
    okno.UstawJestSklepInternetowy(true);
    okno.GridWyboruSelectCell(72);
    EXPECT_TRUE(okno.SBDodaj->isEnabled());
}

// A list made in the editor is what the engine's reader places into the slots, for each file kind.
TEST(Frm_Pola, ListMadeHereIsReadIntoTheRightSlots)
{
    QTemporaryDir katalog;
    const struct {
        const char* nazwa;
        int typ;
        const char* sekcja;
        QByteArray tresc;
        std::vector<std::pair<int, QString>> wiersze; // catalogue row, typed width or name
        QString separator;
        QString plik;
    } przypadki[] = {
        {"delimited",
         TQorAktual::PlikZSeparatorem,
         "",
         "123;pomin;Mleko\r\n",
         {{0, {}}, {79, {}}, {1, {}}},
         u";"_s,
         {}},
        {"fixed width",
         TQorAktual::PlikStalejSzerokosci,
         "Szerokosc",
         "12345xxMleko     \r\n",
         {{0, u"5"_s}, {79, u"2"_s}, {1, u"10"_s}},
         {},
         {}},
        {"dBase",
         TQorAktual::PlikDbf,
         "Nazwa",
         {},
         {{0, u"KOD"_s}, {1, u"NAZWA"_s}},
         {},
         QStringLiteral(TRELVO_TEST_DATA "/towary_852.dbf")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        QStringList lista;
        {
            Tfrm_Pola okno(nullptr, TKatalogPol::Nazwy(Towary), lista, Towary);
            if (*p.sekcja)
                okno.UstawSekcje(QString::fromLatin1(p.sekcja), true);
            okno.show();
            for (const auto& [wiersz, tekst] : p.wiersze) {
                Dodaj(okno, wiersz);
                if (!tekst.isEmpty())
                    Wpisz(okno.GridUzytkownika, okno.PodajKopie().size() - 1, tekst);
            }
            Nacisnij(okno.MStatusButtonBarPola, u"Zapisz"_s);
        }
        QString plik = p.plik;
        if (plik.isEmpty()) {
            plik = katalog.filePath(u"wejscie.txt"_s);
            ZapiszBajty(plik, p.tresc);
        }
        TObslugaTestowa obsluga;
        TOpcjeUruchomienia opcje;
        opcje.KatalogProgramu = katalog.path();
        opcje.BiezacyPlType = p.typ == TQorAktual::PlikDbf ? 1 : 0;
        TQorAktual praca(nullptr, nullptr, obsluga, opcje);
        ASSERT_TRUE(praca.OtworzPodanyPlikImportu(p.typ, TQorAktual::RekordTowaru, plik));
        praca.UstawUkladImportu(TQorAktual::RekordTowaru, p.separator, lista, false, {});
        praca.WczytajRekord(0);
        if (p.typ == TQorAktual::PlikDbf) {
            EXPECT_EQ(praca.PodajPole(0), u"5901234567898"_s);
            EXPECT_EQ(praca.PodajPole(1), u"Żółta łódź ĄĆĘŁŃÓŚŹŻ"_s);
        } else {
            EXPECT_EQ(praca.PodajPole(0), p.typ == TQorAktual::PlikZSeparatorem ? u"123"_s : u"12345"_s);
            EXPECT_EQ(praca.PodajPole(1), u"Mleko"_s);
        }
        EXPECT_EQ(praca.PodajPole(2), QString());
    }
}

namespace EdytoryPolTest_detail
{

class OpisStawek : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int stawka : {2300, 800, 500, -1})
            FDb.Baza().ExecSQL(u"insert into Vat (Stawka) values (:S)"_s, {{u"S"_s, stawka}});
        FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &FDb.Baza());
    }

    TestDatabase FDb;
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
};

} // namespace EdytoryPolTest_detail

TEST_F(OpisStawek, ShowsRatesAndEditsACopyUntilAccepted)
{
    QStringList lista{u"23A"_s, u"08"_s, u"-1zwolniony z podatku VAT całkiem"_s};
    int zapisy = 0;
    {
        Tfrm_OpisStawek okno(nullptr, lista, FWykazy.get());
        okno.ZapiszOpcje = [&zapisy] { ++zapisy; };
        okno.show();
        EXPECT_EQ(okno.windowTitle(), u"Opis stawek VAT"_s);
        QTableView* siatka = okno.GridOpisVAT;
        EXPECT_EQ(Komorka(siatka, 0, 0), u"23 %"_s);
        EXPECT_EQ(Komorka(siatka, 1, 0), u" 8 %"_s);
        EXPECT_EQ(Komorka(siatka, 2, 0), u"ZW"_s);
        EXPECT_EQ(Komorka(siatka, 2, 1), u"zwolniony z podatku "_s);
        EXPECT_FALSE(siatka->model()->flags(siatka->model()->index(0, 0)) & Qt::ItemIsEditable);
        Wpisz(siatka, 1, u"B"_s);
        Nacisnij(okno.MStatusButtonBarVAT, u"Wyjscie"_s);
        EXPECT_EQ(lista.at(1), u"08"_s);
    }
    Tfrm_OpisStawek okno(nullptr, lista, FWykazy.get());
    okno.ZapiszOpcje = [&zapisy] { ++zapisy; };
    okno.show();
    Wpisz(okno.GridOpisVAT, 1, u"B"_s);
    Nacisnij(okno.MStatusButtonBarVAT, u"Zapisz"_s);
    EXPECT_EQ(lista, (QStringList{u"23A"_s, u"08B"_s, u"-1zwolniony z podatku VAT całkiem"_s}));
    EXPECT_EQ(zapisy, 1);
}

TEST_F(OpisStawek, StawkiRebuildsFromTheSavedRatesKeepingDescriptionsByCode)
{
    TOdpowiedzi odpowiedzi;
    QStringList lista{u"23A"_s, u"08B"_s, u"05C"_s, u"-1D"_s};
    Tfrm_OpisStawek okno(nullptr, lista, FWykazy.get());
    okno.show();

    // Cancelled or unchanged there: nothing changes here.
    okno.EdytujStawki = [] { return false; };
    Nacisnij(okno.MStatusButtonBarVAT, u"Stawki"_s);
    EXPECT_EQ(okno.PodajKopie(), lista);

    // A failure is shown and leaves the working copy as it was.
    okno.EdytujStawki = []() -> bool { throw EMException(u"Brak połączenia"_s); };
    Nacisnij(okno.MStatusButtonBarVAT, u"Stawki"_s);
    EXPECT_EQ(okno.PodajKopie(), lista);
    ASSERT_FALSE(odpowiedzi.Pytania.empty());
    EXPECT_EQ(odpowiedzi.Pytania.back().Tekst, u"Brak połączenia"_s);

    // 5 % and 5.5 % both take "05": the first new "05" takes the last old "05", the second stays empty;
    // a rate gone takes its description with it; 100 % has no two-character code and is reported.
    lista = {u"23A"_s, u"08B"_s, u"05C"_s, u"05E"_s, u"-1D"_s};
    Tfrm_OpisStawek drugie(nullptr, lista, FWykazy.get());
    drugie.show();
    drugie.EdytujStawki = [this] {
        FDb.Baza().ExecSQL(u"delete from Vat where Stawka = 800"_s);
        FDb.Baza().ExecSQL(u"insert into Vat (Stawka) values (550)"_s);
        FDb.Baza().ExecSQL(u"insert into Vat (Stawka) values (10000)"_s);
        return true;
    };
    Nacisnij(drugie.MStatusButtonBarVAT, u"Stawki"_s);
    EXPECT_EQ(drugie.PodajKopie(), (QStringList{u"23A"_s, u"05E"_s, u"05"_s, u"-1D"_s}));
    EXPECT_EQ(drugie.GridOpisVAT->model()->rowCount(), 4);
    EXPECT_TRUE(odpowiedzi.Pytania.back().Tekst.contains(u"100 %"_s));
    EXPECT_EQ(lista.size(), 5);

    // A rate never stored keeps what the settings gave it, in the place of its rate.
    QStringList bezStawki{u"23A"_s, u"12X"_s};
    Tfrm_OpisStawek trzecie(nullptr, bezStawki, FWykazy.get());
    trzecie.show();
    trzecie.EdytujStawki = [] { return true; };
    Nacisnij(trzecie.MStatusButtonBarVAT, u"Stawki"_s);
    EXPECT_EQ(trzecie.PodajKopie(), (QStringList{u"23A"_s, u"12X"_s, u"05"_s, u"05"_s, u"-1"_s}));
}

// Typed at the keyboard: Enter takes the cell's text and moves to the next rate, so the next text goes into
// its own cell; Esc in a cell being edited drops only that cell's text and leaves the window open, and the
// next Esc ("Wyjście") closes it with the caller's list as it was.
TEST_F(OpisStawek, EnterMovesOnAndEscInACellDropsOnlyThatCell)
{
    QStringList lista{u"23"_s, u"08"_s, u"05"_s, u"-1"_s};
    Tfrm_OpisStawek okno(nullptr, lista, FWykazy.get());
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    QTableView* siatka = okno.GridOpisVAT;
    siatka->setFocus();
    siatka->setCurrentIndex(siatka->model()->index(0, 1));
    for (const QString& tekst : {u"A"_s, u"B"_s}) {
        QTest::keyClicks(QApplication::focusWidget(), tekst);
        OknaTestowe::Klawisz(&okno, Qt::Key_Return);
        QApplication::processEvents();
    }
    EXPECT_EQ(okno.PodajKopie(), (QStringList{u"23A"_s, u"08B"_s, u"05"_s, u"-1"_s}));
    EXPECT_EQ(siatka->currentIndex().row(), 2);
    EXPECT_EQ(siatka->currentIndex().column(), 1);

    QTest::keyClicks(QApplication::focusWidget(), u"C"_s);
    ASSERT_NE(siatka->indexWidget(siatka->currentIndex()), nullptr);
    OknaTestowe::Klawisz(&okno, Qt::Key_Escape);
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(siatka->indexWidget(siatka->currentIndex()), nullptr);
    EXPECT_EQ(okno.PodajKopie().at(2), u"05"_s);
    ZachowajZdjecie(okno, u"OpisStawekVAT"_s);

    OknaTestowe::Klawisz(&okno, Qt::Key_Escape);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(lista, (QStringList{u"23"_s, u"08"_s, u"05"_s, u"-1"_s}));
}

// With the mouse, as the operator does: a click on a red caption explains the field, and the arrow then adds
// it; a double click on a caption adds nothing.
TEST(Frm_Pola, ARedFieldIsExplainedOnAClickAndAddedWithTheArrow)
{
    TOdpowiedzi odpowiedzi;
    QStringList lista;
    Tfrm_Pola okno(nullptr, TKatalogPol::Nazwy(Towary), lista, Towary);
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    QTableView* wybor = okno.GridWyboru;
    const auto srodek = [wybor](int r) { return wybor->visualRect(wybor->model()->index(r, 0)).center(); };
    wybor->scrollTo(wybor->model()->index(28, 0));
    QTest::mouseClick(wybor->viewport(), Qt::LeftButton, {}, srodek(28));
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"Wyjaśnienie"_s);
    EXPECT_TRUE(odpowiedzi.Pytania[0].Tekst.startsWith(u"Pole Kody dodatkowe"_s));
    ASSERT_TRUE(okno.SBDodaj->isEnabled());
    QTest::mouseClick(okno.SBDodaj, Qt::LeftButton);
    EXPECT_EQ(okno.PodajKopie(), (QStringList{u"028"_s}));
    EXPECT_EQ(odpowiedzi.Pytania.size(), 1u);

    QTest::mouseDClick(wybor->viewport(), Qt::LeftButton, {}, srodek(27));
    EXPECT_EQ(okno.PodajKopie(), (QStringList{u"028"_s}));
}
