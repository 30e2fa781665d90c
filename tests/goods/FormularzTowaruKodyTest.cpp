#include "contractors/DmQORListaKontrahentow.h"
#include "goods/ui/FmQORFormularzTowaru.h"
#include "tests/goods/TowarTest.h"

#include "goods/DmQORListaTowarow.h"
#include "goods/TowarNaKasach.h"
#include "goods/WolnyPrefPLU.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "tests/support/JezykTestowy.h"
#include "tests/support/OknoWyboru.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <functional>

namespace
{

// Every message box is recorded and answered as the test says.
struct TOdpowiedzi {
    QStringList Teksty;
    int Odpowiedz = 7;
    TxTools::TObslugaMsgBox Poprzednia;
    TOdpowiedzi()
    {
        Poprzednia = TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString&, int) {
            Teksty << tekst;
            return Odpowiedz;
        });
    }
    ~TOdpowiedzi() { TxTools::UstawObslugeMsgBox(Poprzednia); }
};

// Services of later subsystems, reset after each test.
struct TUslugi {
    TUslugiKartyTowaru& U = TUslugiKartyTowaru::Biezace();
    ~TUslugi() { TUslugiKartyTowaru::Przywroc(); }
};

// The card with the deletion predicates a test sets; the rest is the card's own.
class TKarta : public TFmQORFormularzTowaru
{
public:
    using TFmQORFormularzTowaru::TFmQORFormularzTowaru;
    bool MoznaUsunac = false;
    bool MoznaPrzywrocic = false;

protected:
    bool CzyMoznaUsunac() const override { return MoznaUsunac; }
    bool CzyMoznaPrzywrocic() const override { return MoznaPrzywrocic; }
};

} // namespace

// The extra codes, buttons and keys of the goods card, driven through its named controls offscreen.
class FormularzTowaruKodyTest : public TowarTest
{
protected:
    std::unique_ptr<TKarta> Karta()
    {
        auto k = std::make_unique<TKarta>(nullptr, &T());
        k->DostosujWszystkieKontrolki();
        return k;
    }
    template <class W = QWidget> static W* K(QWidget& k, const char* nazwa)
    {
        W* w = k.findChild<W*>(QString::fromLatin1(nazwa));
        EXPECT_NE(w, nullptr) << nazwa;
        return w;
    }
    static void Pokaz(TKarta& k, const char* fokus)
    {
        k.show();
        QApplication::setActiveWindow(&k);
        QApplication::processEvents();
        k.PokazKontrolke(K(k, fokus));
        QApplication::processEvents();
        k.UstawStanKontrolek();
    }
    // A picture of the card for a look by eye, when asked for.
    static void Zdjecie(TKarta& k, const char* nazwa)
    {
        const QString katalog = qEnvironmentVariable("TRELVO_ZDJECIA_KART");
        if (!katalog.isEmpty())
            k.grab().save(katalog + u"/kody_"_s + QString::fromLatin1(nazwa) + u".png"_s);
    }
    static int Kolumna(TKarta& k, const char* nazwa) { return k.PodajKolumneKodowDodatkowych(QString::fromLatin1(nazwa)); }
    // Types a cell as the user does: the first key opens the editor, Return takes it.
    static void Wpisz(TKarta& k, const char* kolumna, int wiersz, const QString& tekst)
    {
        auto* g = K<TMTextGrid>(k, "GrDodKody");
        g->setFocus();
        g->SetCell(Kolumna(k, kolumna), wiersz);
        QTest::keyClicks(g, tekst.left(1));
        ASSERT_TRUE(g->GetEditing()) << kolumna;
        QWidget* edytor = QApplication::focusWidget();
        QTest::keyClicks(edytor, tekst.mid(1));
        QTest::keyClick(edytor, Qt::Key_Return);
        QApplication::processEvents();
    }
    static QString Komorka(TKarta& k, const char* kolumna, int wiersz)
    {
        QString tekst;
        k.GrDodKodyGetText(Kolumna(k, kolumna), wiersz, tekst);
        return tekst;
    }
    static bool Nacisnij(TKarta& k, const char* przycisk)
    {
        bool obsluzony = false;
        k.StatBarButtonClick(k.PodajStatBar()->FindButton(QString::fromLatin1(przycisk)), obsluzony);
        return obsluzony;
    }
    static TMStatusButton* Przycisk(TKarta& k, const char* nazwa)
    {
        return k.PodajStatBar()->FindButton(QString::fromLatin1(nazwa));
    }
};

TRELVO_NA_OBU_SILNIKACH(FormularzTowaruKodyTest);

TEST_P(FormularzTowaruKodyTest, WolnyNumerNaKasie)
{
    EXPECT_EQ(PodajWolnyPrefPLU(Baza(), {}), 1);
    Zapisany(u"5900000000011"_s, [](TDmQORTowar& t) { t.UstawPrefPLU(1); });
    Zapisany(u"5900000000028"_s, [](TDmQORTowar& t) {
        t.DodajKodDod(u"2000000000015"_s, QString());
        t.UstawPrefPLUKoduDod(0, 2, false);
        t.DodajKodDod(u"2000000000022"_s, QString());
        t.UstawPrefPLUKoduDod(1, 4, false);
    });
    EXPECT_EQ(PodajWolnyPrefPLU(Baza(), {}), 3);
    EXPECT_EQ(PodajWolnyPrefPLU(Baza(), {3}), 5);
    EXPECT_EQ(PodajWolnyPrefPLU(Baza(), {7, 3, 5}), 6);

    // An unsaved goods numbered 5 with codes at 3 and 6: the button numbers code 0 with 3, since its own
    // number does not count; the goods itself gets the next free number above them all.
    T().Nowy();
    T().UstawPrefPLU(5);
    T().DodajKodDod(u"2000000000039"_s, QString());
    T().UstawPrefPLUKoduDod(0, 3, false);
    T().DodajKodDod(u"2000000000046"_s, QString());
    T().UstawPrefPLUKoduDod(1, 6, false);
    auto k = Karta();
    bool przyjmij = true;
    k->GrDodKodyButtonClick(Kolumna(*k, "PrefPlu"), 0, przyjmij);
    EXPECT_FALSE(przyjmij);
    EXPECT_EQ(T().PodajPrefPLUKoduDod(0), 3);
    // Not on the adding row, nor in another column.
    k->GrDodKodyButtonClick(Kolumna(*k, "PrefPlu"), 2, przyjmij);
    k->GrDodKodyButtonClick(Kolumna(*k, "Skrot"), 1, przyjmij);
    EXPECT_EQ(T().PodajPrefPLUKoduDod(1), 6);
    // A right click on a code cell offers the text the grid shows for copying; one beside the cells or on an
    // empty cell offers nothing.
    k->GrDodKodyCellClick(Qt::RightButton, -1, 1, {});
    k->GrDodKodyCellClick(Qt::RightButton, Kolumna(*k, "Skrot"), 1, {});
    EXPECT_TRUE(k->TekstDoSkopiowania.isEmpty());
    k->GrDodKodyCellClick(Qt::RightButton, Kolumna(*k, "Kod"), 1, {});
    EXPECT_EQ(k->TekstDoSkopiowania, u"2000000000046"_s);
    k->findChild<QMenu*>(u"PopMen"_s)->hide();
    // Numbering the goods itself leaves its own number out.
    T().UstawPrefPLU(9);
    K<QAbstractButton>(*k, "SbPrefPLU")->click();
    EXPECT_EQ(T().PodajPrefPLU(), 5);
    EXPECT_EQ(K<QLineEdit>(*k, "EdPrefPlu")->text(), u"5"_s);
}

TEST_P(FormularzTowaruKodyTest, WierszDodawaniaIKomorkiKodow)
{
    Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, u"MaxIloscWOpakZbKoduDod"_s, u"12"_s);
    Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, u"LiteryWKodzieKreskowym"_s, u"1"_s);
    Baza().ExecSQL(u"insert into KodWazony (Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie) "
                   u"values (27, 'Waga', 5, 0, 0, 3)"_s);
    Odbuduj();
    TOdpowiedzi odpowiedzi;
    T().Nowy();
    auto k = Karta();
    Pokaz(*k, "EdNazwa");
    auto* g = K<TMTextGrid>(*k, "GrDodKody");
    ASSERT_EQ(g->GetRowCount(), 1);
    EXPECT_EQ(Komorka(*k, "Kod", 0), u"<nowy kod>"_s);
    EXPECT_EQ(g->model()->index(0, Kolumna(*k, "Kod")).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 0));

    Wpisz(*k, "Kod", 0, u"abc123"_s);
    ASSERT_EQ(T().PodajLiczbeKodowDod(), 1);
    EXPECT_EQ(T().PodajKodDod(0), u"abc123"_s);
    EXPECT_EQ(g->GetRowCount(), 2);
    // The same code in capitals is the same code; a blank one adds nothing.
    Wpisz(*k, "Kod", 1, u"ABC123"_s);
    Wpisz(*k, "Kod", 1, u"   "_s);
    EXPECT_EQ(T().PodajLiczbeKodowDod(), 1);
    EXPECT_TRUE(odpowiedzi.Teksty.isEmpty());

    struct Przypadek {
        const char* kolumna;
        const char* tekst;
        const char* pokazany;
        bool komunikat;
    };
    for (const Przypadek& p : {Przypadek{"PoziomCen", "do", "dodatkowy", false},
                               Przypadek{"PoziomCen", "d", "dodatkowy", false},
                               Przypadek{"PoziomCen", "h", "hurtowy", false},
                               Przypadek{"PoziomCen", "x", "hurtowy", false},
                               Przypadek{"IleWKodzie", "12", "12", false},
                               Przypadek{"IleWKodzie", "13", "12", true},
                               Przypadek{"IleWKodzie", " ", "1", false},
                               Przypadek{"PrefPlu", "12a", "", false},
                               Przypadek{"PrefPlu", "44", "44", false},
                               Przypadek{"Skrot", "Na kasie", "Na kasie", false}}) {
        odpowiedzi.Teksty.clear();
        Wpisz(*k, p.kolumna, 0, QString::fromUtf8(p.tekst));
        EXPECT_EQ(Komorka(*k, p.kolumna, 0), QString::fromUtf8(p.pokazany)) << p.kolumna << " " << p.tekst;
        EXPECT_EQ(odpowiedzi.Teksty.size(), p.komunikat ? 1 : 0) << p.tekst;
    }
    EXPECT_EQ(T().PodajPoziomCenKoduDod(0), 2);
    Wpisz(*k, "IleWKodzie", 0, u"13"_s);
    ASSERT_EQ(odpowiedzi.Teksty.size(), 1);
    EXPECT_EQ(odpowiedzi.Teksty[0], u"Przekroczona maksymalna ilość: 12 ustawiona w konfiguracji.\nNależy wprowadzić "
                                    u"mniejszą ilość."_s);

    // A code that a weighed-code template covers is refused with its code.
    QString tekst;
    EXPECT_EQ(KodBledu([&] { k->GrDodKodyAcceptText(Kolumna(*k, "Kod"), 1, u"2712345678906"_s, -1); }, &tekst),
              2827);
    EXPECT_EQ(tekst, u"2712345678906"_s);
    EXPECT_EQ(T().PodajLiczbeKodowDod(), 1);
}

TEST_P(FormularzTowaruKodyTest, NawigacjaOmijaKodZapisanegoWiersza)
{
    T().Wczytaj(Zapisany(u"5900000000011"_s, [](TDmQORTowar& t) { t.DodajKodDod(u"2000000000015"_s, u"A"_s); }));
    auto k = Karta();
    Pokaz(*k, "EdNazwa");
    auto* g = K<TMTextGrid>(*k, "GrDodKody");
    K<QTabWidget>(*k, "PgCtrl")->setCurrentWidget(K(*k, "TsDodKody"));
    g->setFocus();
    g->SetCell(Kolumna(*k, "Skrot"), 0);
    QTest::keyClick(g, Qt::Key_Left);
    EXPECT_EQ(g->GetColumn(), Kolumna(*k, "Skrot"));
    g->SetCell(Kolumna(*k, "PoziomCen"), 0);
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(g->GetRow(), 1);
    EXPECT_EQ(g->GetColumn(), Kolumna(*k, "Kod"));
    // The code of a stored row opens no editor; the price level offers its four names.
    EXPECT_EQ(k->GrDodKodyGetEditStyle(Kolumna(*k, "Kod"), 0), TMTextGrid::esNone);
    QStringList lista;
    k->GrDodKodyGetDropList(Kolumna(*k, "PoziomCen"), 0, lista);
    EXPECT_EQ(lista, (QStringList{u"detaliczny"_s, u"hurtowy"_s, u"nocny"_s, u"dodatkowy"_s}));
    // The names are those of the price kinds everywhere else, translated under their own text ids.
    const TJezykTestowy jezyk(
        "QorWyDok_UQorOpcD\treturn_00113\tretail\nQorWyDok_UQorOpcD\treturn_00116\textra\n");
    ASSERT_TRUE(jezyk.CzyWczytany());
    k->GrDodKodyGetDropList(Kolumna(*k, "PoziomCen"), 0, lista);
    EXPECT_EQ(lista, (QStringList{u"retail"_s, u"hurtowy"_s, u"nocny"_s, u"extra"_s}));
    EXPECT_EQ(Komorka(*k, "PoziomCen", 0), u"retail"_s);
}

TEST_P(FormularzTowaruKodyTest, CzytnikKodowTylkoDoKoduGlownegoLubWierszaDodawania)
{
    QStringList kolejka;
    TUslugi uslugi;
    uslugi.U.PodajKodDlaOknaWTimerze = [&kolejka](QWidget*, QString& kod) {
        if (kolejka.isEmpty())
            return false;
        kod = kolejka.takeFirst();
        return true;
    };
    T().Nowy();
    auto k = Karta();
    Pokaz(*k, "EdNazwa");
    auto* g = K<TMTextGrid>(*k, "GrDodKody");
    kolejka << u"5901234123457"_s;
    k->TimerCzytnikaTimer();
    EXPECT_TRUE(kolejka.isEmpty());
    EXPECT_EQ(T().PodajLiczbeKodowDod(), 0);
    EXPECT_NE(K<QLineEdit>(*k, "EdNazwa")->text(), u"5901234123457"_s);

    // In the till-name column of the adding row the scan is dropped; in its code cell the half-typed
    // text gives way to the scanned code.
    K<QTabWidget>(*k, "PgCtrl")->setCurrentWidget(K(*k, "TsDodKody"));
    g->setFocus();
    g->SetCell(Kolumna(*k, "Skrot"), 0);
    kolejka << u"5901234123457"_s;
    k->TimerCzytnikaTimer();
    EXPECT_EQ(T().PodajLiczbeKodowDod(), 0);
    g->SetCell(Kolumna(*k, "Kod"), 0);
    QTest::keyClicks(g, u"77"_s);
    ASSERT_TRUE(g->GetEditing());
    kolejka << u"5901234123457"_s;
    k->TimerCzytnikaTimer();
    EXPECT_FALSE(g->GetEditing());
    ASSERT_EQ(T().PodajLiczbeKodowDod(), 1);
    EXPECT_EQ(T().PodajKodDod(0), u"5901234123457"_s);
}

// A poll does not run while the goods is being deleted or restored, nor inside another poll whose question is
// still open: the code then waits with the reader.
TEST_P(FormularzTowaruKodyTest, CzytnikKodowPozaSekcjaKarty)
{
    QStringList kolejka;
    int pytania = 0;
    std::function<void()> wTrakcie;
    TUslugi uslugi;
    uslugi.U.PodajKodDlaOknaWTimerze = [&](QWidget*, QString& kod) {
        ++pytania;
        if (kolejka.isEmpty())
            return false;
        kod = kolejka.takeFirst();
        if (wTrakcie)
            wTrakcie();
        return true;
    };
    T().Nowy();
    auto k = Karta();
    Pokaz(*k, "EdKodGlowny");
    kolejka << u"5901234123457"_s << u"5901234123464"_s;
    ASSERT_TRUE(k->WejdzDoSekcji(false, 0));
    k->TimerCzytnikaTimer();
    EXPECT_EQ(pytania, 0);
    k->WyjdzZSekcji(0);

    // The timer fires again while the first poll still works on its code.
    wTrakcie = [&k] { k->TimerCzytnikaTimer(); };
    k->TimerCzytnikaTimer();
    EXPECT_EQ(pytania, 1);
    EXPECT_EQ(kolejka, QStringList{u"5901234123464"_s});
    EXPECT_EQ(T().PodajKod(), u"5901234123457"_s);
}

TEST_P(FormularzTowaruKodyTest, PrzyciskiWgFokusuIPraw)
{
    TUslugi uslugi;
    QStringList raporty;
    uslugi.U.CzyRaport = [](const QString& r) { return r != u"Kontrakty"; };
    uslugi.U.Raport = [&raporty](const QString& r, int, const QList<int>& zbior) {
        raporty << r + u':' + QString::number(zbior.size());
    };
    QList<TUslugiKartyTowaru::TEtykieta> etykiety;
    uslugi.U.DrukujEtykiete = [&etykiety](int, TDmQORTowar&, const TUslugiKartyTowaru::TEtykieta& e) { etykiety << e; };
    const int id = Zapisany(u"5900000000011"_s, [](TDmQORTowar& t) { t.DodajKodDod(u"2000000000015"_s, u"A"_s); });
    T().Wczytaj(id);
    T().WybraneSklepy = {4};
    auto k = Karta();
    // Ins on the unit adds one: the key stands on the button beside it.
    Pokaz(*k, "CbJM");
    EXPECT_EQ(K<QAbstractButton>(*k, "SbNowaJM")->text(), u"Ins"_s);
    EXPECT_TRUE(Przycisk(*k, "Dodaj")->GetEnabled());
    Zdjecie(*k, "jm");
    Pokaz(*k, "EdNazwa");
    EXPECT_EQ(K<QAbstractButton>(*k, "SbNowaJM")->text(), u"+"_s);
    EXPECT_FALSE(Przycisk(*k, "UsunKod")->GetVisible());
    EXPECT_EQ(Przycisk(*k, "EtykietySpec")->GetText(), u"Etykieta"_s);
    EXPECT_TRUE(Przycisk(*k, "Obrot")->GetVisible());
    EXPECT_TRUE(Przycisk(*k, "Obrot")->GetEnabled());
    EXPECT_FALSE(Przycisk(*k, "Kontrakty")->GetVisible());
    EXPECT_TRUE(Nacisnij(*k, "Obrot"));
    EXPECT_FALSE(Nacisnij(*k, "Kontrakty"));
    // Only the turnover reports are given the shops chosen by the opener.
    EXPECT_TRUE(Nacisnij(*k, "KartaMag"));
    EXPECT_EQ(raporty, (QStringList{u"Obrot:1"_s, u"KartaMag:0"_s}));
    // In a plain edit Del edits the text, even when the goods may be deleted.
    k->MoznaUsunac = true;
    k->UstawStanKontrolek();
    EXPECT_EQ(Przycisk(*k, "Kasuj")->GetText(), u"Usuń"_s);
    EXPECT_TRUE(Przycisk(*k, "Kasuj")->GetVisible());
    EXPECT_TRUE(Przycisk(*k, "Kasuj")->GetShortCut().isEmpty());
    k->MoznaUsunac = false;
    k->MoznaPrzywrocic = true;
    K<QTabWidget>(*k, "PgCtrl")->setCurrentWidget(K(*k, "TsDodKody"));
    auto* g = K<TMTextGrid>(*k, "GrDodKody");
    g->setFocus();
    g->SetCell(Kolumna(*k, "Skrot"), 0);
    k->UstawStanKontrolek();
    Zdjecie(*k, "kody");
    EXPECT_EQ(Przycisk(*k, "Kasuj")->GetText(), u"Przywróć"_s);
    EXPECT_EQ(Przycisk(*k, "Kasuj")->GetShortCut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(Przycisk(*k, "UsunKod")->GetText(), u"Usuń kod dod"_s);
    EXPECT_TRUE(Przycisk(*k, "UsunKod")->GetEnabled());
    EXPECT_EQ(Przycisk(*k, "EtykietySpec")->GetText(), u"Etykieta z kodem dod."_s);
    EXPECT_TRUE(Nacisnij(*k, "EtykietySpec"));
    ASSERT_EQ(etykiety.size(), 1);
    EXPECT_EQ(etykiety[0].Kod, u"2000000000015"_s);
    // Deleting the code; on the adding row the button is off and refused.
    EXPECT_TRUE(Nacisnij(*k, "UsunKod"));
    EXPECT_EQ(T().PodajLiczbeKodowDod(), 0);
    g->SetCell(Kolumna(*k, "Kod"), 0);
    k->UstawStanKontrolek();
    EXPECT_FALSE(Przycisk(*k, "UsunKod")->GetEnabled());
    EXPECT_FALSE(Nacisnij(*k, "UsunKod"));
    // Suppliers: "Usuń z listy"; Enter stays in the grid.
    K<QTabWidget>(*k, "PgCtrl")->setCurrentWidget(K(*k, "TsDostawcy"));
    K(*k, "GrDostawcy")->setFocus();
    k->UstawStanKontrolek();
    EXPECT_EQ(Przycisk(*k, "UsunKod")->GetText(), u"Usuń z listy"_s);
    // Enter on the adding row offers the contractors; the chooser is cancelled here.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>([](TDmQORListaElementow&, int) {
        return std::make_unique<TOknoWyboru>([](TOknoWyboru&) { return 2; });
    });
    Nacisnij(*k, "Enter");
    TDmQORListaElementow::ZarejestrujOkno(typeid(TDmQORListaKontrahentow), {});
    EXPECT_EQ(QApplication::focusWidget(), K(*k, "GrDostawcy"));
}

TEST_P(FormularzTowaruKodyTest, RaportyWymagajaPrawa9Lub126)
{
    TUslugi uslugi;
    uslugi.U.CzyRaport = [](const QString&) { return true; };
    uslugi.U.Raport = [](const QString&, int, const QList<int>&) {};
    const int id = Zapisany(u"5900000000011"_s);
    const int uzId = Liczba(u"select min(UzId) from Uprawnienie"_s);
    struct Przypadek {
        std::initializer_list<int> odebrane;
        bool obrot;
    };
    for (const Przypadek& p : {Przypadek{{9}, true}, Przypadek{{126}, true}, Przypadek{{9, 126}, false}}) {
        BezPraw(p.odebrane);
        T().Wczytaj(id);
        auto k = Karta();
        k->UstawStanKontrolek();
        EXPECT_EQ(Przycisk(*k, "Obrot")->GetEnabled(), p.obrot);
        EXPECT_EQ(Nacisnij(*k, "Obrot"), p.obrot);
        for (int prawo : p.odebrane)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:U, :R)"_s, {{u"U"_s, uzId}, {u"R"_s, prawo}});
    }
    // A new goods has no report buttons at all.
    T().Nowy();
    auto k = Karta();
    k->UstawStanKontrolek();
    EXPECT_FALSE(Przycisk(*k, "Obrot")->GetVisible());
    EXPECT_FALSE(Nacisnij(*k, "Obrot"));
}

TEST_P(FormularzTowaruKodyTest, KlawiszeZakladekPomijajaUkryte)
{
    T().Nowy();
    T().UstawTypTowaru(2);
    auto k = Karta();
    Pokaz(*k, "EdNazwa");
    auto* pg = K<QTabWidget>(*k, "PgCtrl");
    EXPECT_FALSE(Nacisnij(*k, "TabStany"));
    EXPECT_TRUE(Nacisnij(*k, "TabOpisDodatkowy"));
    EXPECT_EQ(pg->currentWidget(), K(*k, "TsOpisDodatkowy"));
    QSet<QWidget*> odwiedzone;
    for (int i = 0; i < pg->count(); ++i) {
        EXPECT_TRUE(Nacisnij(*k, i % 2 ? "NextTab" : "PrevTab"));
        EXPECT_TRUE(pg->isTabVisible(pg->currentIndex()));
    }
    for (int i = 0; i < pg->count(); ++i) {
        Nacisnij(*k, "NextTab");
        odwiedzone.insert(pg->currentWidget());
    }
    for (QWidget* w : odwiedzone)
        EXPECT_TRUE(pg->isTabVisible(pg->indexOf(w))) << w->objectName().toStdString();
}

TEST_P(FormularzTowaruKodyTest, OpakowanieZwrotneIEnterNaWyborze)
{
    const int butelka = Zapisany(u"5900000000035"_s, [](TDmQORTowar& t) { t.UstawTypTowaru(1); });
    const int skrzynka = Zapisany(u"5900000000042"_s, [](TDmQORTowar& t) { t.UstawTypTowaru(1); });
    const int id = Zapisany(u"5900000000059"_s);
    T().Wczytaj(id);
    int wynik = TDmQORListaElementow::WynikAnuluj;
    int wybrany = -1;
    bool siebie = true;
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>([&](TDmQORListaElementow& lista, int) {
        return std::make_unique<TOknoWyboru>([&](TOknoWyboru& okno) {
            EXPECT_EQ(okno.TekstWszystko, u"Bez opakowania"_s);
            // What the list window does when it opens.
            lista.Wczytaj();
            siebie = lista.ZnajdzElement(id, -1);
            if (wybrany >= 0) {
                EXPECT_TRUE(lista.ZnajdzElement(wybrany, -1));
            }
            return wynik;
        });
    });
    auto k = Karta();
    Pokaz(*k, "EdPowiazanie");
    ASSERT_EQ(QApplication::focusWidget(), K(*k, "EdPowiazanie"));
    // Enter opens the chooser; the packaging buttons report nothing taken, so the focus stays.
    Nacisnij(*k, "Enter");
    EXPECT_FALSE(siebie);
    EXPECT_EQ(QApplication::focusWidget(), K(*k, "EdPowiazanie"));
    EXPECT_EQ(T().PodajOpakId(), -1);
    wynik = TDmQORListaElementow::WynikOK;
    wybrany = butelka;
    Nacisnij(*k, "CtrlEnter");
    EXPECT_EQ(T().PodajOpakId(), butelka);
    EXPECT_TRUE(T().PodajTandem());
    EXPECT_TRUE(K<QCheckBox>(*k, "CbTandem")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), K(*k, "EdPowiazanie"));
    wybrany = skrzynka;
    Nacisnij(*k, "Enter");
    EXPECT_EQ(T().PodajOpakId(), skrzynka);
    EXPECT_EQ(QApplication::focusWidget(), K(*k, "EdPowiazanie"));
    wybrany = -1;
    wynik = TDmQORListaElementow::WynikWszystkie;
    K<QAbstractButton>(*k, "SbPowiazanie")->click();
    EXPECT_EQ(T().PodajOpakId(), -1);
    EXPECT_TRUE(K<QLineEdit>(*k, "EdPowiazanie")->text().isEmpty());
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>({});

    // The preferred till number: Ctrl+Enter proposes one and stays, Enter moves on.
    k->PokazKontrolke(K(*k, "EdPrefPlu"));
    Nacisnij(*k, "CtrlEnter");
    EXPECT_EQ(T().PodajPrefPLU(), 1);
    EXPECT_EQ(QApplication::focusWidget(), K(*k, "EdPrefPlu"));
    Nacisnij(*k, "Enter");
    EXPECT_NE(QApplication::focusWidget(), K(*k, "EdPrefPlu"));
}

TEST_P(FormularzTowaruKodyTest, WierszSumStanow)
{
    const int id = Zapisany(u"5900000000011"_s);
    Baza().ExecSQL(u"update Istw set StanMag = 4, BlokadaMag = 1, StanMin = -2, StanMax = 6 where TowId = :T"_s,
                   {{u"T"_s, id}});
    T().Wczytaj(id);
    auto k = Karta();
    auto* razem = K<TMTextGrid>(*k, "GrStanyRazem");
    auto tekst = [&razem](int c) { return razem->model()->index(0, c).data().toString(); };
    // The stock rows show the limits as the quantities: a negative minimum as 0, nothing without right 26.
    auto stan = [&k](int c) { return K<TMTextGrid>(*k, "GrStany")->model()->index(0, c).data().toString(); };
    EXPECT_EQ(tekst(0), u"Razem:"_s);
    EXPECT_EQ(tekst(1), u"8"_s);
    EXPECT_EQ(tekst(2), u"2"_s);
    EXPECT_EQ(stan(4), u"0"_s);
    EXPECT_EQ(stan(5), u"6"_s);
    // The warehouse name on the left, every number on the right.
    auto* stany = K<TMTextGrid>(*k, "GrStany");
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(stany->model()->index(0, c).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
                  c == 0 ? 0 : int(Qt::AlignRight))
            << c;
    BezPraw({26});
    T().Wczytaj(id);
    k = Karta();
    razem = K<TMTextGrid>(*k, "GrStanyRazem");
    EXPECT_EQ(tekst(1), QString());
    EXPECT_EQ(tekst(2), u"2"_s);
    EXPECT_EQ(stan(4), QString());
    EXPECT_EQ(stan(5), QString());
    T().Wczytaj(Zapisany(u"5900000000028"_s));
    k = Karta();
    razem = K<TMTextGrid>(*k, "GrStanyRazem");
    EXPECT_EQ(tekst(2), u"0"_s);
}

// "Eksport" marks the goods on the tills for sending again whatever the rights to the sending setting; a new
// goods item has nothing to mark.
TEST_P(FormularzTowaruKodyTest, EksportOznaczaKasyBezPrawaDoUstawieniaWysylania)
{
    const int id = Zapisany(u"5900000000011"_s);
    Baza().ExecSQL(u"insert into KasTow (KasaId, TowId, ZmianyCen, ZmianyInne, FlagaExp) values (1, :T, 0, 0, 0)"_s,
                   {{u"T"_s, id}});
    for (const bool bezPraw : {false, true}) {
        Baza().ExecSQL(u"update KasTow set ZmianyCen = 0, ZmianyInne = 0"_s);
        if (bezPraw)
            BezPraw({296, 55});
        T().Wczytaj(id);
        auto k = Karta();
        k->UstawStanKontrolek();
        EXPECT_TRUE(Przycisk(*k, "Eksport")->GetVisible()) << bezPraw;
        EXPECT_TRUE(Nacisnij(*k, "Eksport")) << bezPraw;
        EXPECT_EQ(Liczba(u"select ZmianyCen + ZmianyInne from KasTow where TowId = :T"_s, {{u"T"_s, id}}), 2)
            << bezPraw;
    }
    T().Nowy();
    auto k = Karta();
    EXPECT_FALSE(Nacisnij(*k, "Eksport"));
}

TEST_P(FormularzTowaruKodyTest, SzablonRecepturyIKartonuPrzyZamykaniu)
{
    TOdpowiedzi odpowiedzi;
    TUslugi uslugi;
    TUslugiKartyTowaru::TWzorce wzorce;
    QList<int> otwarte;
    uslugi.U.PobierzWzorceTowaru = [&wzorce](TDmQORWDWykazy*, int, bool) { return wzorce; };
    uslugi.U.EdytujWzorzec = [&](TDmQORWDWykazy*, int wzorzec, int, bool) {
        otwarte << wzorzec;
        wzorce.Liczba = 2;
    };
    const int id = Zapisany(u"5900000000011"_s, [](TDmQORTowar& t) { t.UstawSledzPartii(6); });
    T().Wczytaj(id);
    auto k = Karta();
    // No template: the short question for a card opened on a new item, the long one otherwise; No closes.
    EXPECT_TRUE(k->PrzyZamykaniu(true, true));
    EXPECT_TRUE(k->PrzyZamykaniu(true, false));
    ASSERT_EQ(odpowiedzi.Teksty.size(), 2);
    EXPECT_EQ(odpowiedzi.Teksty[0], u"Czy chcesz teraz zdefiniować wzorzec receptury?"_s);
    EXPECT_TRUE(odpowiedzi.Teksty[1].startsWith(u"Nie zdefiniowano jeszcze wzorca receptury."_s));
    EXPECT_TRUE(otwarte.isEmpty());
    // Yes opens a new template; a second one of the kind is warned about.
    odpowiedzi.Teksty.clear();
    odpowiedzi.Odpowiedz = 6;
    EXPECT_TRUE(k->PrzyZamykaniu(true, false));
    EXPECT_EQ(otwarte, QList<int>{-1});
    EXPECT_EQ(odpowiedzi.Teksty.last(), u"Uwaga: dla towaru zdefiniowano więcej niż jeden wzorzec receptury."_s);
    // A valid recipe closes silently on Cancel and opens on OK; a carton opens every time.
    wzorce = {7, 1, true};
    otwarte.clear();
    odpowiedzi.Teksty.clear();
    EXPECT_TRUE(k->PrzyZamykaniu(false, false));
    EXPECT_TRUE(otwarte.isEmpty());
    k->CzyWybranoWzorzecReceptury = true;
    EXPECT_TRUE(k->PrzyZamykaniu(true, false));
    EXPECT_TRUE(otwarte.isEmpty());
    T().UstawSledzPartii(3);
    wzorce = {7, 1, true};
    EXPECT_TRUE(k->PrzyZamykaniu(false, false));
    EXPECT_EQ(otwarte, QList<int>{7});
    // Other kinds, and goods not saved, close without a word.
    otwarte.clear();
    odpowiedzi.Teksty.clear();
    T().UstawSledzPartii(0);
    EXPECT_TRUE(k->PrzyZamykaniu(true, false));
    T().Nowy();
    T().UstawSledzPartii(6);
    EXPECT_TRUE(k->PrzyZamykaniu(false, true));
    EXPECT_TRUE(otwarte.isEmpty());
    EXPECT_TRUE(odpowiedzi.Teksty.isEmpty());
}

// A template that cannot be opened while the card closes is told, and the card stays open.
TEST_P(FormularzTowaruKodyTest, BladSzablonuPrzyZamykaniuPokazujeBladIZamykaKarte)
{
    TOdpowiedzi odpowiedzi;
    TUslugi uslugi;
    uslugi.U.PobierzWzorceTowaru = [](TDmQORWDWykazy*, int, bool) {
        return TUslugiKartyTowaru::TWzorce{7, 1, true};
    };
    uslugi.U.EdytujWzorzec = [](TDmQORWDWykazy*, int, int, bool) {
        throw std::runtime_error("Nie można odczytać wzorca");
    };
    T().Wczytaj(Zapisany(u"5900000000011"_s, [](TDmQORTowar& t) { t.UstawSledzPartii(3); }));
    auto k = Karta();
    k->show();
    k->UstawWynikModalny(2);
    EXPECT_FALSE(k->isVisible());
    ASSERT_FALSE(odpowiedzi.Teksty.isEmpty());
    EXPECT_TRUE(odpowiedzi.Teksty.last().contains(u"Nie można odczytać wzorca"_s))
        << odpowiedzi.Teksty.last().toStdString();
}
