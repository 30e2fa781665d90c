/*
 * Tests that open the goods card on a prepared goods record and compare what its named controls
 * show, enable or hide with what the record, the configuration and the user's rights call for. A
 * test first writes parameters, takes rights away and loads or starts the goods through T(), and
 * only then builds the card, because the card lays itself out from that state. T() is shared: a
 * change made on it reaches an open card after an adjusting call, and a change the card makes can
 * be read back from it at once. Rights taken away inside a test stay away until its end, so cases
 * that need them come first.
 */
#include "goods/ui/FmQORFormularzTowaru.h"
#include "tests/goods/TowarTest.h"

#include "framework/ui/MEditor.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORParametr.h"
#include "goods/OplataCukrowa.h"
#include "goods/QORTowStareCeny.h"
#include "goods/ZdjecieTowaru.h"
#include "goods/ui/FmQOREdytorZestawuGastro.h"
#include "goods/ui/PanelParametrow.h"
#include "goods/ui/RejestracjaOkienTowarow.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

// The goods card opened offscreen on goods written through the goods record; everything is read back
// through the controls by their names.
class FormularzTowaruTest : public TowarTest
{
protected:
    // The card works on T() itself, not on a copy, so the record has to be ready before this call.
    // Saved user settings are read before the controls are adjusted; the article width tests rely
    // on the stored width being in place when the name row is laid out. The caller owns the card,
    // and destroying it can still write to the record, as the promotion test shows.
    std::unique_ptr<TFmQORFormularzTowaru> Karta()
    {
        auto k = std::make_unique<TFmQORFormularzTowaru>(nullptr, &T());
        k->WczytajUstawienia();
        k->DostosujWszystkieKontrolki();
        return k;
    }
    // The search goes through all descendants, so controls on hidden tabs are found too. A wrong
    // name or widget type is reported with the name but does not stop the test: null is returned,
    // and most callers use the result straight away.
    template <class W = QWidget> static W* K(QWidget& k, const char* nazwa)
    {
        W* w = k.findChild<W*>(QString::fromLatin1(nazwa));
        EXPECT_NE(w, nullptr) << nazwa;
        return w;
    }
    // The text is asked from the editor's own callback instead of the widget, which gives both
    // forms without moving the focus: true for the formatted text, false for the text being
    // edited. An editor without a callback answers "<brak>", so it cannot pass for one that
    // rightly shows nothing.
    static QString TekstEdytora(QWidget& k, const char* nazwa, bool doWyswietlenia = true)
    {
        auto* e = K<TMEditor>(k, nazwa);
        return e != nullptr && e->OnGetText ? e->OnGetText(doWyswietlenia) : u"<brak>"_s;
    }
    // A hidden tab is still a page of the tab widget, so its index stays valid and only the
    // visibility flag tells the cases apart. This works on a card that was never shown.
    static bool Widoczna(QWidget& k, const char* zakladka)
    {
        auto* pg = K<QTabWidget>(k, "PgCtrl");
        return pg->isTabVisible(pg->indexOf(K(k, zakladka)));
    }
    // The composition comes before the formula here, while the encoding call takes the formula
    // first. The id has to be read right after the insert, before another statement adds a row of
    // its own.
    int GrupaAkcyzowa(const QString& kod, int sklad, int wzor)
    {
        Baza().ExecSQL(u"insert into GrupaAkcyzowa (Kod, Nazwa, AkcJM, DodJM, OpcjeWzoru) values (:K, :N, 'hl', '', :O)"_s,
                       {{u"K"_s, kod}, {u"N"_s, u"Grupa "_s + kod}, {u"O"_s, ZakodujOpcjeWzoru(wzor, sklad)}});
        return Baza().PobierzAutoId();
    }
    // Keeps a picture of every visible tab for a look by eye.
    static void Zdjecia(TFmQORFormularzTowaru& k, const QString& nazwa)
    {
        // Without the variable nothing is shown or written, so ordinary runs are not affected.
        // With it the card becomes visible and is left on its last visible tab; events are
        // processed after each switch so that the page is laid out and painted before it is
        // grabbed.
        const QString katalog = qEnvironmentVariable("TRELVO_ZDJECIA_KART");
        if (katalog.isEmpty())
            return;
        k.show();
        auto* pg = k.findChild<QTabWidget*>(u"PgCtrl"_s);
        for (int i = 0; i < pg->count(); ++i)
            if (pg->isTabVisible(i)) {
                pg->setCurrentIndex(i);
                QApplication::processEvents();
                k.grab().save(QDir(katalog).filePath(nazwa + u'_' + pg->widget(i)->objectName() + u".png"_s));
            }
    }
};

TRELVO_NA_OBU_SILNIKACH(FormularzTowaruTest);

TEST_P(FormularzTowaruTest, PokazujeZapisanyTowarWKontrolkach)
{
    Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('kg', 3)"_s);
    const int kg = Baza().PobierzAutoId();
    // Rates are kept in hundredths of a percent: 800 is the rate the combo later shows as "8 %".
    for (int s : {2300, 800, 500})
        Baza().ExecSQL(u"insert into Vat (Stawka) values (:S)"_s, {{u"S"_s, s}});
    Baza().ExecSQL(u"insert into Asort (Nazwa) values ('Nabiał')"_s);
    const int nabial = Baza().PobierzAutoId();
    // The row hangs the new assortment under AsId. Without it the hint could not name both levels,
    // "Ogólny / Nabiał"; the edit itself shows only the last one.
    Baza().ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, :Id, 'TREE_PARENT', :S)"_s,
                   {{u"Id"_s, nabial}, {u"S"_s, QString::number(AsId)}});
    const int id = Zapisany(u"5901234123457"_s, [&](TDmQORTowar& t) {
        t.UstawJMId(kg);
        t.UstawStawke(800);
        t.UstawAsId(nabial);
        t.DodajKodDod(u"2000000000015"_s, u"A"_s);
        t.DodajKodDod(u"2000000000022"_s, u"B"_s);
        t.DodajKodDod(u"2000000000039"_s, u"C"_s);
        t.UstawKodNaZamowieniach(u"2000000000039"_s);
        t.UstawWage(1250);
    });
    T().Wczytaj(id);
    auto k = Karta();
    auto* jm = K<QComboBox>(*k, "CbJM");
    EXPECT_EQ(jm->currentText(), u"kg"_s);
    auto* stawka = K<QComboBox>(*k, "CbStawka");
    EXPECT_EQ(stawka->currentText(), u"8 %"_s);
    auto* as = K<QLineEdit>(*k, "EdAsortyment");
    EXPECT_EQ(as->text(), u"Nabiał"_s);
    EXPECT_EQ(as->toolTip(), u"Ogólny / Nabiał"_s);
    // Entry 0 stands for the main code and the extra codes follow in their own order, so the third
    // code, 2000000000039, is entry 3. Comparing the index alone would not show that entry 0 is
    // the main code, hence the next check.
    EXPECT_EQ(K<QComboBox>(*k, "CbKodDlaZamowien")->currentIndex(), 3);
    EXPECT_EQ(K<QComboBox>(*k, "CbKodDlaZamowien")->itemText(0), u"<główny>"_s);
    auto* kody = K<TMTextGrid>(*k, "GrDodKody");
    // The three codes and the row that adds one.
    ASSERT_EQ(kody->GetRowCount(), 4);
    EXPECT_EQ(kody->model()->index(1, 0).data().toString(), u"2000000000022"_s);
    EXPECT_EQ(K<QLineEdit>(*k, "EdKodGlowny")->text(), u"5901234123457"_s);
    EXPECT_EQ(k->windowTitle(), u"Towar [%1]"_s.arg(id));
    // A weight in grams shows kilograms at three decimals and edits with the decimals it needs.
    EXPECT_EQ(TekstEdytora(*k, "MEdWaga"), u"1,250"_s);
    EXPECT_EQ(TekstEdytora(*k, "MEdWaga", false), u"1,25"_s);
    // A zero loss is blank when displayed but has to be "0" when edited, so the two forms differ
    // on purpose.
    EXPECT_EQ(TekstEdytora(*k, "MEdUbytki"), QString());
    EXPECT_EQ(TekstEdytora(*k, "MEdUbytki", false), u"0"_s);
    Zdjecia(*k, u"zapisany"_s);

    // No rate, no assortment: nothing chosen, and the hint says so.
    T().UstawStawke(-1);
    // The record is changed behind the open card, which keeps showing the old values until all its
    // controls are adjusted again.
    T().UstawAsId(-1);
    k->DostosujWszystkieKontrolki();
    EXPECT_EQ(stawka->currentIndex(), -1);
    EXPECT_EQ(as->text(), QString());
    EXPECT_EQ(as->toolTip(), u"nie wybrano asortymentu"_s);
}

TEST_P(FormularzTowaruTest, ZakladkiWgTypuTowaru)
{
    struct Przypadek {
        int typ;
        bool stany, kody, dostawcy, odbiorcy;
    };
    // Type 0 has all four tabs, type 1 only the stock, type 2 none of them and type 3 only the
    // extra codes. The price tab is common to all, and the sugar fee tab stays away because its
    // parameter is not set until the loop is over.
    for (const Przypadek& p : {Przypadek{0, true, true, true, true}, Przypadek{1, true, false, false, false},
                               Przypadek{2, false, false, false, false}, Przypadek{3, false, true, false, false}}) {
        T().Nowy();
        T().UstawTypTowaru(p.typ);
        auto k = Karta();
        EXPECT_EQ(Widoczna(*k, "TsStany"), p.stany) << p.typ;
        EXPECT_EQ(Widoczna(*k, "TsDodKody"), p.kody) << p.typ;
        EXPECT_EQ(Widoczna(*k, "TsDostawcy"), p.dostawcy) << p.typ;
        EXPECT_EQ(Widoczna(*k, "TsOdbiorcy"), p.odbiorcy) << p.typ;
        EXPECT_TRUE(Widoczna(*k, "TsCeny"));
        EXPECT_FALSE(Widoczna(*k, "TsCenyMrv"));
        EXPECT_FALSE(Widoczna(*k, "TsOplataCukrowa"));
        EXPECT_EQ(k->windowTitle(), u"Nowy towar"_s);
    }
    Parametr(u"OplataCukrowa"_s, u"1"_s);
    T().Nowy();
    // The temporary card lives to the end of the whole expression, long enough for its tab to be
    // asked about.
    EXPECT_TRUE(Widoczna(*Karta(), "TsOplataCukrowa"));
}

TEST_P(FormularzTowaruTest, WierszeSubsysISklepuZmieniajaWysokosc)
{
    // Without right 270 the e-shop row shows only when head office replicates the send flag.
    BezPraw({270});
    T().Nowy();
    // The height of the card with neither row is measured first, while both parameters are still
    // unset; it is the base for the comparison at the end.
    const int niska = Karta()->height();
    Parametr(u"KodySubsys"_s, u"1"_s);
    Parametr(u"WysylacNaSklepInternetowy"_s, u"1"_s, u"ReplTow"_s);
    T().Nowy();
    auto k = Karta();
    k->show();
    EXPECT_TRUE(K(*k, "CbSubsysKoduGlownego")->isVisibleTo(k.get()));
    EXPECT_TRUE(K(*k, "CbWysylacNaSklepInternetowy")->isVisibleTo(k.get()));
    auto* edIndeks1 = K(*k, "EdIndeks1");
    auto* edIndeks2 = K(*k, "EdIndeks2");
    // The distance between two neighbouring index edits is taken as the height of one row, so the
    // test does not depend on font or style. Both are mapped to the card because a plain y() is
    // relative to the parent. Two rows appeared, so the card has to be exactly two such steps
    // taller.
    const int skok = edIndeks2->mapTo(k.get(), QPoint()).y() - edIndeks1->mapTo(k.get(), QPoint()).y();
    EXPECT_GT(skok, 0);
    EXPECT_EQ(k->height() - niska, 2 * skok);
}

// Each e-shop control shows the record on its own; all three hide while the goods is not sent to the e-shop.
TEST_P(FormularzTowaruTest, KontrolkiSklepuInternetowego)
{
    const int id = Zapisany(u"5901234123457"_s, [](TDmQORTowar& t) {
        t.UstawWysylacNaSklepInternetowy(true);
        t.UstawAktywnyWSklepieInt(true);
    });
    T().Wczytaj(id);
    auto k = Karta();
    auto* aktywny = K<QCheckBox>(*k, "CbAktywnySklepInternetowy");
    auto* nazwa = K<QLineEdit>(*k, "EdNazwaSklepInternetowy");
    EXPECT_TRUE(aktywny->isChecked());
    EXPECT_TRUE(nazwa->isVisibleTo(k.get()));
    T().UstawAktywnyWSklepieInt(false);
    T().UstawNazweSklepInter(u"Jabłka luz"_s);
    // Only the named control is adjusted, so each of them has to read the record by itself,
    // without help from a refresh of the whole card.
    k->DostosujKontrolke(aktywny);
    k->DostosujKontrolke(nazwa);
    EXPECT_FALSE(aktywny->isChecked());
    EXPECT_EQ(nazwa->text(), u"Jabłka luz"_s);
    T().UstawWysylacNaSklepInternetowy(false);
    // Adjusting the switch alone has to hide everything that depends on it, the label of the name
    // included. If the dependants waited for a refresh of their own, the user would see them
    // linger after unticking the box.
    k->DostosujKontrolke(K(*k, "CbWysylacNaSklepInternetowy"));
    for (const char* n : {"EdNazwaSklepInternetowy", "LblNawaSklepInternetowy", "CbAktywnySklepInternetowy",
                          "CbKod2EANSklepInternetowy"})
        EXPECT_FALSE(K(*k, n)->isVisibleTo(k.get())) << n;
}

TEST_P(FormularzTowaruTest, TytulKarty)
{
    const int id = Zapisany(u"5901234123457"_s);
    NaKasie(id, u"5901234123457"_s, 0);
    // The flag is changed directly in the table, so the goods has to be loaded afterwards for the
    // record to see it. Both facts then show in one title: inactive gives the word for a deleted
    // goods, and the till entry gives the ending.
    Baza().ExecSQL(u"update Towar set Aktywny = 0 where TowId = :I"_s, {{u"I"_s, id}});
    T().Wczytaj(id);
    auto k = Karta();
    EXPECT_EQ(k->windowTitle(), u"Usunięty towar [%1] - wysłany na kasy"_s.arg(id));
}

TEST_P(FormularzTowaruTest, SzerokoscArtykuluZUstawien)
{
    Parametr(u"Artykuly"_s, u"1"_s);
    const int art = 1;
    Baza().ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (1, 'Koszula')"_s);
    const int id = Zapisany(u"5901234123457"_s, [&](TDmQORTowar& t) {
        t.UstawArtId(art);
        t.UstawNazwe(u"Koszula XL"_s);
    });
    struct Przypadek {
        const char* wartosc;
        int szerokosc;
    };
    // A stored 10 is raised to the lower bound 71, a stored 1000 is cut to the upper bound 577,
    // and a text that is no number gives the default 400. The name edit holds only what follows
    // the article: "Koszula XL" less "Koszula" and the space is "XL".
    for (const Przypadek& p : {Przypadek{"10", 71}, Przypadek{"1000", 577}, Przypadek{"szeroko", 400}}) {
        Ustawienia::Uzytkownika()->setValue(u"Formularze/Towar/ArtWidth"_s, QString::fromLatin1(p.wartosc));
        T().Wczytaj(id);
        auto k = Karta();
        EXPECT_EQ(K(*k, "PanArtykul")->width(), p.szerokosc) << p.wartosc;
        EXPECT_EQ(K<QLineEdit>(*k, "EdNazwa")->text(), u"XL"_s);
        EXPECT_EQ(K<QLineEdit>(*k, "EdArtykul")->text(), u"Koszula"_s);
    }

    // A name follows its article whatever the letter case: the edit shows the size on the normal colour, and
    // the next layout writes the name in the article's own spelling. Any other name is shown whole, marked.
    struct Nazwa {
        const char* towaru;
        const char* edycji;
        bool oznaczona;
        const char* poUlozeniu;
    };
    for (const Nazwa& n : {Nazwa{"KOSZULA xl", "xl", false, "Koszula xl"}, Nazwa{"Koszula", "", false, "Koszula"},
                           Nazwa{"Bluza M", "Bluza M", true, "Bluza M"}}) {
        // The name is written straight to the table so that a spelling differing from the
        // article's, such as "KOSZULA xl", reaches the card unchanged.
        Baza().ExecSQL(u"update Towar set Nazwa = :N where TowId = :T"_s,
                       {{u"N"_s, QString::fromUtf8(n.towaru)}, {u"T"_s, id}});
        T().Wczytaj(id);
        auto k = Karta();
        auto* nazwa = K<QLineEdit>(*k, "EdNazwa");
        EXPECT_EQ(nazwa->text(), QString::fromUtf8(n.edycji)) << n.towaru;
        // The mark is a style sheet on the edit, so an empty sheet means the normal colour.
        EXPECT_EQ(!nazwa->styleSheet().isEmpty(), n.oznaczona) << n.towaru;
        // Laying out the row writes the record's name again from the article and the edit:
        // "Koszula" and "xl" give "Koszula xl". It comes after the checks of the edit, which
        // describe the card as it opened. An empty edit gives the bare article name, without a
        // trailing space.
        k->UlozWierszNazwy();
        EXPECT_EQ(T().PodajNazwe(), QString::fromUtf8(n.poUlozeniu)) << n.towaru;
    }
}

// The splitter of the name row moves the edge between article and name, within its bounds, and the card
// keeps the width the user left.
TEST_P(FormularzTowaruTest, SplitterNazwyPrzesuwaArtykul)
{
    Parametr(u"Artykuly"_s, u"1"_s);
    Baza().ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (1, 'Koszula')"_s);
    Zapisany(u"5901234123457"_s, [&](TDmQORTowar& t) {
        t.UstawArtId(1);
        t.UstawNazwe(u"Koszula XL"_s);
    });
    Ustawienia::Uzytkownika()->setValue(u"Formularze/Towar/ArtWidth"_s, 400);
    auto k = Karta();
    QWidget* split = K(*k, "SplitNazwa");
    // Plays a whole drag on the splitter: press, one move of the given offset with the button
    // held, release. As in a real drag, the move names no button of its own but lists the left one
    // as held, and the release lists none. Events are sent, not posted, so the new widths can be
    // read as soon as the call returns.
    auto ciagnij = [split](int o) {
        const QPointF chwyt(1, 1);
        const QPointF cel(1 + o, 1);
        QMouseEvent wcisniecie(QEvent::MouseButtonPress, chwyt, split->mapToGlobal(chwyt), Qt::LeftButton,
                               Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(split, &wcisniecie);
        QMouseEvent ruch(QEvent::MouseMove, cel, split->mapToGlobal(cel), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(split, &ruch);
        QMouseEvent puszczenie(QEvent::MouseButtonRelease, cel, split->mapToGlobal(cel), Qt::LeftButton,
                               Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(split, &puszczenie);
    };
    // From 400 the edge goes to 300. The splitter takes the next 4 pixels, so the name panel
    // starts at 304 and the name edit fills the rest of the row.
    ciagnij(-100);
    EXPECT_EQ(K(*k, "PanArtykul")->width(), 300);
    EXPECT_EQ(split->x(), 300);
    EXPECT_EQ(K(*k, "PanNazwa")->x(), 304);
    EXPECT_EQ(K(*k, "EdNazwa")->width(), K(*k, "PanOpis")->width() - 304);
    // A drag far past the left edge stops at 71, the same lower bound that applies to a width read
    // from the settings.
    ciagnij(-1000);
    EXPECT_EQ(K(*k, "PanArtykul")->width(), 71);
    // The form's path is given with a backslash, while the value is read back under slashes; both
    // have to lead to the same entry. What is stored is the bounded 71, not the distance dragged.
    k->ZapiszUstawieniaFormularza(u"Formularze\\Towar"_s);
    EXPECT_EQ(Ustawienia::Uzytkownika()->value(u"Formularze/Towar/ArtWidth"_s).toInt(), 71);
}

// The margins switch of a new goods follows the record's own setting, which a caller filling the goods from
// elsewhere may clear; switched on, the assortment's margins apply as the card opens to a record that has
// none of its own, and a margin the record holds stays.
TEST_P(FormularzTowaruTest, PrzelacznikMarzZAsortymentuWgRekordu)
{
    Parametr(u"MarzeZAsortymentuDlaNowychTowarow"_s, u"1"_s);
    Baza().ExecSQL(u"update Asort set Marza = 0.2 where AsId = :A"_s, {{u"A"_s, AsId}});
    T().Nowy();
    T().UstawAsId(AsId);
    T().UstawWgAsortymentu();
    // The expected margin is taken from the record's own calculation instead of being written here
    // as a number. The check below makes sure it differs from the goods' own 0.05; otherwise a
    // replaced margin could not be told from a kept one.
    const Currency zAsortymentu = T().PodajMarze();
    ASSERT_NE(zAsortymentu, Kwota("0.05"));
    for (const bool wlaczone : {true, false})
        for (const Currency wlasna : {Currency(), Kwota("0.05")}) {
            SCOPED_TRACE(wlaczone);
            T().Nowy();
            T().UstawAsId(AsId);
            T().UstawMarze(wlasna);
            // The switch belongs to the record and is set after the new goods is started but
            // before the card is built, because the card applies the margins while opening.
            T().MarzeZAsortymentu = wlaczone;
            auto k = Karta();
            auto* sb = K<QToolButton>(*k, "SbAsortMarza");
            EXPECT_TRUE(sb->isCheckable());
            EXPECT_EQ(sb->isChecked(), wlaczone);
            // Of the four cases only one changes the margin: switched on with an empty margin.
            // Switched on with 0.05 keeps 0.05, and switched off keeps whatever was there, an
            // empty margin included.
            EXPECT_EQ(T().PodajMarze(), wlaczone && wlasna == Currency() ? zAsortymentu : wlasna);
        }
}

TEST_P(FormularzTowaruTest, CenyBezPrawa13PusteNaZapisanym)
{
    const int id = Zapisany(u"5901234123457"_s, [](TDmQORTowar& t) {
        t.UstawCeneEw(Kwota("10"));
        t.UstawCeneDet(Kwota("12.5"));
    });
    BezPraw({13});
    T().Wczytaj(id);
    {
        // The card lives in its own block, so it is gone before the record is started again for
        // the second half of the test.
        auto k = Karta();
        for (const char* n : {"MEdCenaEw", "MEdMarza", "MEdMarzaEfektywna"})
            EXPECT_EQ(TekstEdytora(*k, n), QString()) << n;
        // Sale prices are entered gross by default: the twin editor shows the net price.
        EXPECT_EQ(TekstEdytora(*k, "MEdCenaDet2"), u"12,50"_s);
    }
    // Right 13 is still taken away here, yet the purchase price shows: on a new goods the user is
    // the one entering it. Hiding applies to the saved goods above.
    T().Nowy();
    T().UstawCeneEw(Kwota("10"));
    auto k = Karta();
    EXPECT_EQ(TekstEdytora(*k, "MEdCenaEw"), u"10,00"_s);
}

// The actual wholesale discount and night mark-up are read from the prices; when every sale price follows
// the purchase price they are margins over it, hidden without the margin right.
TEST_P(FormularzTowaruTest, RzeczywistyRabatINarzutZCen)
{
    struct Przypadek {
        const char* odCenyZak;
        bool prawo13;
        const char *rabat, *narzut;
    };
    // The case without the right comes last: the right is not given back.
    const Przypadek przypadki[] = {{"0", true, "10,00", "10,00"}, {"1", true, "12,50", "37,50"}, {"1", false, "", ""}};
    int nr = 0;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.odCenyZak);
        Parametr(u"WszystkieCenySpLiczoneOdCenyZak"_s, QString::fromLatin1(p.odCenyZak));
        // Each case saves a goods of its own, and each goods needs its own code. The parameter is
        // set before the save, so the record is written and read under the same setting.
        const QString kody[] = {u"5900000000011"_s, u"5900000000028"_s, u"5900000000035"_s};
        const int id = Zapisany(kody[nr++], [](TDmQORTowar& t) {
                                    t.UstawCeneEw(Kwota("8"));
                                    t.UstawCeneDet(Kwota("10"));
                                    t.UstawCeneHurt(Kwota("9"));
                                    t.UstawCeneNoc(Kwota("11"));
                                });
        if (!p.prawo13)
            BezPraw({13});
        T().Wczytaj(id);
        auto k = Karta();
        // With prices 8, 10, 9 and 11 the ordinary case measures from the retail price: (10 - 9) /
        // 10 and (11 - 10) / 10, both 10 %. When all prices follow the purchase price, they are
        // measured from it: (9 - 8) / 8 is 12,50 and (11 - 8) / 8 is 37,50.
        EXPECT_EQ(TekstEdytora(*k, "MEdHurtRabatEfektywny"), QString::fromUtf8(p.rabat));
        EXPECT_EQ(TekstEdytora(*k, "MEdNocNarzutEfektywny"), QString::fromUtf8(p.narzut));
    }
}

// Enter on the VAT rate takes the chosen rate and prices the goods again from its margin; a combo without a
// chosen item changes no rate. Enter on the purchase price takes the typed price before pricing from it.
TEST_P(FormularzTowaruTest, EnterNaStawceICenieEwPrzeliczaCeny)
{
    for (int s : {2300, 800})
        Baza().ExecSQL(u"insert into Vat (Stawka) values (:S)"_s, {{u"S"_s, s}});
    T().Nowy();
    T().UstawCeneEw(Kwota("10"));
    T().UstawMarze(Kwota("0.25"));
    // A retail price of 1 is far from what the margin gives, so any pricing of the goods shows at
    // once.
    T().UstawCeneDet(Kwota("1"));
    // The assortment's margins would price the goods as soon as the card opens.
    T().MarzeZAsortymentu = false;
    auto k = Karta();
    auto* stawka = K<QComboBox>(*k, "CbStawka");
    // The rate is remembered because an empty choice must leave it as it was, whatever a new goods
    // starts with. The price staying at 1 proves that nothing was priced either.
    const int przedStawka = T().PodajStawke();
    stawka->setCurrentIndex(-1);
    bool dalej = true;
    k->ObsluzEnter(stawka, dalej, false);
    EXPECT_EQ(T().PodajStawke(), przedStawka);
    EXPECT_EQ(T().PodajCeneDet(), Kwota("1"));
    stawka->setCurrentIndex(stawka->findText(u"8 %"_s));
    k->ObsluzEnter(stawka, dalej, false);
    EXPECT_EQ(T().PodajStawke(), 800);
    EXPECT_TRUE(dalej);
    // Kept as the base for the next step. Only the direction is compared: a higher purchase price
    // with the same margin has to give a higher retail price.
    const Currency zMarzy = T().PodajCeneDet();
    EXPECT_GT(zMarzy, Kwota("1"));
    auto* ew = K<QLineEdit>(*k, "MEdCenaEw");
    ew->setText(u"20"_s);
    // Setting the text from code clears the edit's modified flag, so the flag is set again by hand
    // to make the value count as typed by the user.
    ew->setModified(true);
    dalej = false;
    k->ObsluzEnter(ew, dalej, true);
    EXPECT_EQ(T().PodajCeneEw(), Kwota("20"));
    EXPECT_GT(T().PodajCeneDet(), zMarzy);
    EXPECT_FALSE(dalej);
}

TEST_P(FormularzTowaruTest, PromocjaOtwieraSieNaCenachPromocyjnych)
{
    // With sale prices entered net, the first editor of each pair is the one for entering. Its
    // being disabled below is therefore the doing of the promotion, not of the pair's read-only
    // side.
    Parametr(u"CenySprzedazyBrutto"_s, u"0"_s);
    const int id = Zapisany(u"5901234123457"_s, [](TDmQORTowar& t) { t.UstawCeneDet(Kwota("8")); });
    // The goods is on promotion: its current retail price is 8, and the regular one, 10, is put
    // aside with the old prices. The old prices are written for the saved id before the goods is
    // loaded.
    TQORTowStareCeny stare;
    stare.HarmId = 7;
    stare.CenaDet = Kwota("10");
    stare.CenaHurt = Kwota("9");
    stare.Zapisz(&Wykazy(), id, false);
    T().Wczytaj(id);
    {
        // Opening the card swaps the prices, so the record answers 10 while the editor shows 8;
        // destroying the card swaps them back. The block is there to run that second half, which
        // the checks after it depend on.
        auto k = Karta();
        EXPECT_TRUE(K<QToolButton>(*k, "SbCenyPromocyjne")->isChecked());
        EXPECT_TRUE(K(*k, "SbCenyPromocyjne")->isVisibleTo(k.get()));
        EXPECT_EQ(TekstEdytora(*k, "MEdCenaDet"), u"8,00"_s);
        EXPECT_FALSE(K(*k, "MEdCenaDet")->isEnabled());
        EXPECT_FALSE(K(*k, "MEdCenaHurt")->isEnabled());
        // Margins are stored as typed whichever prices are shown.
        EXPECT_TRUE(K(*k, "MEdMarza")->isEnabled());
        EXPECT_TRUE(K(*k, "MEdHurtRabat")->isEnabled());
        // The record holds the regular prices while the card is open.
        EXPECT_EQ(T().PodajCeneDet(), Kwota("10"));
        // Written while the record holds the regular prices, so 11 belongs to them: after the card
        // is gone it is found among the old prices, and the current price is 8 again. The table
        // still has 8, since nothing was saved.
        T().UstawCeneDet(Kwota("11"));
    }
    // Closed without saving: current prices as before, the regular ones as edited.
    EXPECT_EQ(T().PodajCeneDet(), Kwota("8"));
    EXPECT_EQ(T().PodajStareCeny().CenaDet, Kwota("11"));
    EXPECT_EQ(Tekst(u"select CenaDet from Towar where TowId = "_s + QString::number(id)).toDouble(), 8.0);
}

TEST_P(FormularzTowaruTest, BlokiSkladnikowAkcyzy)
{
    // The two groups differ in composition, 2 and 1, so each block has to take its caption from
    // its own group: degrees Plato for the first, alcohol content for the second.
    const int piwo = GrupaAkcyzowa(u"P"_s, 2, 1);
    const int wino = GrupaAkcyzowa(u"W"_s, 1, 0);
    T().Nowy();
    T().UstawAkcyzowy(5);
    T().DodajAkcyze(piwo);
    T().DodajAkcyze(wino);
    auto k = Karta();
    auto* sbox = K(*k, "SBox");
    k->DostosujKontrolke(sbox);
    EXPECT_EQ(K<QComboBox>(*k, "CbAkcyzowy")->currentIndex(), 2);
    EXPECT_TRUE(K(*k, "MEdIleWZestawie")->isVisibleTo(K(*k, "TsAkcyza")));
    EXPECT_EQ(K<QLabel>(*k, "LblIleAkcJM")->text(), u"Przelicznik: 1 szt ="_s);
    EXPECT_EQ(K<QLabel>(*k, "LblSklad")->text(), u"Stopień plato:"_s);
    EXPECT_TRUE(K(*k, "MEdCenaMax")->isVisibleTo(sbox));
    EXPECT_EQ(K<QLabel>(*k, "LblSklad_2")->text(), u"Zaw. % alkoholu:"_s);
    // Place 0 of the list means no group, as block 3 shows below, and the two groups follow it, so
    // wine stands at 2.
    EXPECT_EQ(K<QComboBox>(*k, "CbGrAkc_2")->currentIndex(), 2);
    EXPECT_EQ(K<QLabel>(*k, "LblCenaMax_2")->text(), u"Cena max:"_s);
    EXPECT_GE(k->PodajKrokSkladnika(), 72);
    // Blocks lie at equal distances, so the fifth starts four steps below the first. The check of
    // the step before it keeps the blocks from being squeezed into one another.
    EXPECT_EQ(K(*k, "LblSkladnik_5")->y() - K(*k, "LblSkladnik")->y(), 4 * k->PodajKrokSkladnika());
    // Block 3 without an excise item: CN and group only.
    EXPECT_TRUE(K(*k, "EdKodCN_3")->isVisibleTo(sbox));
    EXPECT_EQ(K<QComboBox>(*k, "CbGrAkc_3")->currentIndex(), 0);
    EXPECT_FALSE(K(*k, "MEdIleAkcJM_3")->isVisibleTo(sbox));
    // The widget is remembered to show that lowering the number of blocks only hides the surplus
    // ones. Finding the same pointer afterwards proves that the block was neither destroyed nor
    // built again, so pointers and connections to it stay valid.
    QWidget* blok5 = K(*k, "EdKodCN_5");
    T().UstawAkcyzowy(2);
    k->DostosujKontrolke(sbox);
    EXPECT_FALSE(blok5->isVisibleTo(sbox));
    EXPECT_EQ(K(*k, "EdKodCN_5"), blok5);
    EXPECT_TRUE(K(*k, "EdKodCN_2")->isVisibleTo(sbox));
    Zdjecia(*k, u"akcyza"_s);
}

TEST_P(FormularzTowaruTest, OplataCukrowaNaKarcie)
{
    Parametr(u"OplataCukrowa"_s, u"1"_s);
    T().Nowy();
    // Quantities are stored in thousandths: 25000 is shown further on as "25.000". They are filled
    // in before the fee is switched on, to show that stored quantities alone bring no fee.
    UstawParamIntegracji(T(), kIleMLNapoju, 100000);
    UstawParamIntegracji(T(), kIleGramCukru, 25000);
    UstawParamIntegracji(T(), kKofeina, 1);
    auto k = Karta();
    EXPECT_EQ(TekstEdytora(*k, "MEdLacznaOplataCukrowa"), u"0,00"_s);
    EXPECT_FALSE(K(*k, "MEdIleGramCukru")->isEnabled());
    // With the fee off its own box has to stay enabled, or the fee could never be switched on from
    // the card.
    EXPECT_TRUE(K(*k, "CbOplataCukrowa")->isEnabled());
    UstawParamIntegracji(T(), kOplataCukrowa, 1);
    k->DostosujWszystkieKontrolki();
    EXPECT_TRUE(K(*k, "MEdIleGramCukru")->isEnabled());
    EXPECT_EQ(TekstEdytora(*k, "MEdStalaOplataCukrowa"), u"0,60"_s);
    EXPECT_EQ(TekstEdytora(*k, "MEdZmiennaOplataCukrowa"), u"0,60"_s);
    // The total is the sum of the two parts, 0,60 and 0,60.
    EXPECT_EQ(TekstEdytora(*k, "MEdLacznaOplataCukrowa"), u"1,20"_s);
    EXPECT_EQ(TekstEdytora(*k, "MEdIleGramCukru"), u"25.000"_s);
    Zdjecia(*k, u"oplata"_s);
}

TEST_P(FormularzTowaruTest, DanieNaWageTowaruPrasowegoSkasowane)
{
    T().Nowy();
    T().UstawSledzPartii(1);
    T().UstawDanieNaWage(true);
    auto k = Karta();
    // The flag is cleared in the record itself, merely by opening the card. If only the box were
    // unticked, saving would store a setting the user can neither see nor change.
    EXPECT_FALSE(T().CzyDanieNaWage());
    EXPECT_FALSE(K<QCheckBox>(*k, "CbDanieNaWage")->isChecked());
    EXPECT_FALSE(K(*k, "CbDanieNaWage")->isEnabled());
}

TEST_P(FormularzTowaruTest, LiczbaDodatkowGastronomii)
{
    const int id = Zapisany(u"5900000000011"_s);
    // Both rows point at the same goods as its own extra, which spares a second goods; the order
    // number keeps them apart. The label counts rows, so it shows 2.
    for (int kolejnosc : {1, 2})
        Baza().ExecSQL(u"insert into TowDodatek (TowId, Kolejnosc, DodTowId, Ilosc, Cena, Domyslny, Obowiazkowy, "
                       "Param1) values (:T, :K, :T, 1, 0, 0, 0, 0)"_s,
                       {{u"T"_s, id}, {u"K"_s, kolejnosc}});
    T().Wczytaj(id);
    auto k = Karta();
    EXPECT_EQ(K<QLabel>(*k, "LblIloscDodatkow")->text(), u"2"_s);
}

TEST_P(FormularzTowaruTest, ZmianaStronyPrzenosiFokus)
{
    T().Nowy();
    auto k = Karta();
    k->show();
    // Without an active window the application reports no focus widget, and every check below
    // would compare with null.
    QApplication::setActiveWindow(k.get());
    auto* pg = K<QTabWidget>(*k, "PgCtrl");
    pg->setCurrentWidget(K(*k, "TsOpisDodatkowy"));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), K(*k, "EdOpis1"));
    // Focus already on the new page stays where it is.
    K(*k, "EdOpis2")->setFocus();
    // Leaves the page and comes back, then puts the focus on the third edit before any events run.
    // A focus move still waiting from the page change must notice that the focus is already on the
    // page; otherwise it would jump to the first edit.
    pg->setCurrentWidget(K(*k, "TsGastro"));
    QApplication::processEvents();
    pg->setCurrentWidget(K(*k, "TsOpisDodatkowy"));
    K(*k, "EdOpis3")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), K(*k, "EdOpis3"));
}

TEST_P(FormularzTowaruTest, PrzyciskiIKolumnyPoNazwach)
{
    T().Nowy();
    auto k = Karta();
    auto* bar = k->findChild<TMStatusButtonBar*>();
    // The test stops here if there is no bar, because every button below is looked up through it.
    // The buttons are found by name, so renaming one breaks such lookups without any compile
    // error.
    ASSERT_NE(bar, nullptr);
    for (const char* n : {"OK", "Anuluj", "EtykietySpec", "UsunKod", "TabOplataCukrowa", "OdczytZewnDBTow"})
        EXPECT_NE(bar->FindButton(QString::fromLatin1(n)), nullptr) << n;
    EXPECT_EQ(bar->FindButton(u"Eksport"_s)->toolTip(), u"Wymuś eksport"_s);
    EXPECT_FALSE(bar->FindButton(u"Dodatki"_s)->isEnabled());
    EXPECT_EQ(K<QLabel>(*k, "LblSkrot")->text(), u"Skrót (nazwa na kasach):"_s);
    EXPECT_EQ(K<QLineEdit>(*k, "EdNazwa")->maxLength(), 120);
    EXPECT_EQ(K<QComboBox>(*k, "CbGrupaGTU")->maxVisibleItems(), 14);
}

// The recipients' columns reach the right edge of their grid, however wide the card is; the suppliers'
// columns keep the widths they were given.
TEST_P(FormularzTowaruTest, OdbiorcyDoPrawejKrawedziSiatki)
{
    T().Nowy();
    auto k = Karta();
    k->show();
    K<QTabWidget>(*k, "PgCtrl")->setCurrentWidget(K(*k, "TsOdbiorcy"));
    QApplication::processEvents();
    auto* hd = k->findChild<TMHeader*>(u"HdOdbiorcy"_s);
    auto* gr = k->findChild<TMTextGrid*>(u"GrOdbiorcy"_s);
    ASSERT_NE(hd, nullptr);
    ASSERT_NE(gr, nullptr);
    // A reference to the live sections, so the widths read after the resize are the current ones.
    TMSections& s = hd->GetSections();
    EXPECT_EQ(s.GetItem(0)->GetWidth(), 500);
    // The first column keeps its 500 and the last one takes whatever is left of the visible area.
    // Header and grid are separate widgets, so the grid's own column width is compared as well: if
    // they drifted apart, captions would no longer stand over their columns.
    EXPECT_EQ(s.GetItem(0)->GetWidth() + s.GetItem(1)->GetWidth(), gr->viewport()->width());
    EXPECT_EQ(gr->columnWidth(1), s.GetItem(1)->GetWidth());
    EXPECT_FALSE(gr->horizontalScrollBar()->isVisible());
    EXPECT_EQ(k->findChild<TMHeader*>(u"HdDostawcy"_s)->GetSections().Find(u"Status"_s)->GetWidth(), 100);
    // Wider, the card's grid still ends at its last column.
    k->resize(k->width() + 150, k->height());
    QApplication::processEvents();
    EXPECT_EQ(s.GetItem(0)->GetWidth() + s.GetItem(1)->GetWidth(), gr->viewport()->width());
}

// A memo takes text up to the length the goods keeps, a line break counting as its two stored characters;
// typing beyond it is refused where the cursor stands, so saving cuts nothing the user still sees.
TEST_P(FormularzTowaruTest, NotatkiDoDlugosciZapisu)
{
    T().Nowy();
    auto k = Karta();
    k->show();
    const struct {
        const char* Memo;
        int Najwiecej;
    } przypadki[] = {{"MemUwagiDoDostaw", 255}, {"MemAtrybuty", 2550}, {"MemNotatki", 25500}};
    for (const auto& p : przypadki) {
        auto* m = K<QPlainTextEdit>(*k, p.Memo);
        m->setFocus();
        // The text is filled to one character below the limit: "a", a break stored as two
        // characters, and the limit less 4 letters make 1 + 2 + limit - 4. For 255 that is 251
        // letters and 254 stored characters, so "y" still fits and "z" is refused.
        m->setPlainText(u"a\n"_s + QString(p.Najwiecej - 4, u'x'));
        QTextCursor c = m->textCursor();
        c.setPosition(1);
        m->setTextCursor(c);
        QTest::keyClicks(m, u"yz"_s);
        EXPECT_EQ(m->toPlainText(), u"ay\n"_s + QString(p.Najwiecej - 4, u'x')) << p.Memo;
        // The cursor stands right behind the accepted "y". A memo that took the text and cut it
        // afterwards would lose a character at the end or move the cursor.
        EXPECT_EQ(m->textCursor().position(), 2) << p.Memo;
    }
}

// Design texts with a translation id reach the card through the translation table, hints as well as
// captions; without a table the Polish design texts stand.
TEST_P(FormularzTowaruTest, TekstyIPodpowiedziZTlumaczenia)
{
    struct Tekst {
        const char* nazwa;
        const char* id;
        const char* domyslny;
        bool podpowiedz;
    };
    const Tekst teksty[] = {
        {"LblCenaZakSpZKosztami", "LblCenaZHint", "Cena zakupu / cena sprzedaży", true},
        {"MEdCenaZakZKosztami", "MEdCenaZHint", "Cena ewidencyjna + koszty", true},
        {"MEdCenaSpZKosztami", "MEdCenaSHint", "(Cena ewidenycjna + koszty) + marża", true},
        {"LblSkladnik", "LblSkladCaption_00001", "SKŁADNIK 1", false},
        {"LblIleAkcJM", "LblIleAkCaption", "Przelicznik: 1 szt. =", false},
        {"LblAkcJM", "LblAkcJMCaption", "akc. j.m.", false},
        {"LblSklad", "LblSkladCaption_00002", "Skład:", false},
        {"LblCenaMax", "LblCenaMCaption", "Cena max:", false},
        {"SbCenyZwykle", "SbCenyZwCaption", "ZWYKŁE", false},
        {"SbCenyPromocyjne", "SbCenyPrCaption", "PROMOCYJNE", false},
        {"PrevCtrl", "StatBarButtons1Text_00005", "Poprz. pole", false},
        {"NextCtrl", "StatBarButtons1Text_00006", "Nast. pole", false},
        {"Enter", "StatBarButtons1Text_00007", "Zatw. pole", false},
        {"CtrlEnter", "StatBarButtons1Text_00008", "Zatw. pole", false},
    };
    // Reads the text from wherever the control keeps it. The status button is tried before the
    // general button because its caption has its own getter. Whatever is left is taken for a label
    // without a check, so a new entry of another kind needs a branch of its own.
    auto tekst = [](QWidget* w, bool podpowiedz) {
        if (podpowiedz)
            return w->toolTip();
        if (auto* b = qobject_cast<TMStatusButton*>(w))
            return b->GetText();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            return b->text();
        return static_cast<QLabel*>(w)->text();
    };
    T().Nowy();
    {
        // The card is built directly, without adjusting its controls, because adjusting replaces
        // some design texts: the conversion label, for one, gets the unit of the goods.
        TFmQORFormularzTowaru k(nullptr, &T());
        for (const Tekst& t : teksty)
            EXPECT_EQ(tekst(K(k, t.nazwa), t.podpowiedz), QString::fromUtf8(t.domyslny)) << t.nazwa;
    }
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(u"jezyk.txt"_s);
    {
        // The inner block closes the file, and so flushes it, before it is loaded. Each line holds
        // the form's group, the text id and the translation, separated by tabs; the translation is
        // the id with "#" in front, which no design text could match by chance.
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const Tekst& t : teksty)
            f.write(QByteArray("QorWyDok_FQorFmTw\t") + t.id + "\t#" + t.id + "\n");
    }
    ASSERT_TRUE(TMLgTools::LoadLanguage(plik));
    // Texts are taken while the card is being built, so the table can be unloaded right after it.
    // This also keeps the translation from leaking into later tests, whatever the checks below
    // find.
    TFmQORFormularzTowaru k(nullptr, &T());
    TMLgTools::UnloadLanguage();
    for (const Tekst& t : teksty)
        EXPECT_EQ(tekst(K(k, t.nazwa), t.podpowiedz), u'#' + QString::fromLatin1(t.id)) << t.nazwa;
}

TEST(ZdjecieTowaru, TylkoGolaNazwaPliku)
{
    // Spaces around the name do no harm, and two dots inside a name are just part of it. What is
    // refused is an empty name, a name of dots alone, and anything with a separator of either
    // style or a drive letter.
    for (const char* dobra : {"jablko.jpg", " jablko.png ", "a..b.jpg"})
        EXPECT_TRUE(CzyNazwaZdjeciaTowaru(QString::fromUtf8(dobra))) << dobra;
    for (const char* zla : {"", "..", ".", "../haslo.txt", "podkatalog/a.jpg", "..\\a.jpg", "C:a.jpg", "/etc/passwd",
                            "\\\\serwer\\udzial\\a.jpg"})
        EXPECT_FALSE(CzyNazwaZdjeciaTowaru(QString::fromUtf8(zla))) << zla;
}

TEST_P(FormularzTowaruTest, ZdjecieTylkoZKataloguZdjec)
{
    QTemporaryDir katalog;
    QDir(katalog.path()).mkdir(u"zdjecia"_s);
    const QString zdjecia = katalog.filePath(u"zdjecia"_s);
    QImage obraz(4, 4, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    obraz.save(QDir(zdjecia).filePath(u"jablko.png"_s));
    // This picture exists and can be read, so "../obok.png" below is refused for leaving the
    // directory and not for lack of a file.
    obraz.save(katalog.filePath(u"obok.png"_s));
    // The directory is set separately for each database. The database name is percent-encoded
    // because a slash in it would split the settings key into further groups.
    Ustawienia::Instalacji()->setValue(
        u"KatalogiZdjec/%1/Rodzaj0"_s.arg(QString::fromLatin1(QUrl::toPercentEncoding(Baza().GetNazwaBazy()))),
        zdjecia);
    struct Przypadek {
        const char* plik;
        const char* etykieta;
        int rozmiar;
    };
    // A picture is shown 97 wide, an icon 48. No picture and a failed read share the icon size and
    // differ in the label, so a wrong name is not taken for an empty one. The file "brak.png" does
    // not exist.
    for (const Przypadek& p : {Przypadek{"", "<nie wybrano zdjęcia>", 48}, Przypadek{"jablko.png", "jablko.png", 97},
                               Przypadek{"brak.png", "<błąd odczytu zdjęcia>", 48},
                               Przypadek{"../obok.png", "<błąd odczytu zdjęcia>", 48}}) {
        T().Nowy();
        T().UstawZdjecie(QString::fromUtf8(p.plik));
        auto k = Karta();
        EXPECT_EQ(K<QLabel>(*k, "LblZdjecie")->text(), QString::fromUtf8(p.etykieta)) << p.plik;
        // The card is not shown here, so the layout of the box is run by hand below; until then
        // the positions are not the final ones.
        QWidget* ikona = K(*k, "Image");
        EXPECT_EQ(ikona->width(), p.rozmiar) << p.plik;
        // The picture fills its box, the icon stands in its middle.
        ikona->parentWidget()->layout()->activate();
        EXPECT_LE((ikona->geometry().center() - ikona->parentWidget()->rect().center()).manhattanLength(), 2)
            << p.plik;
    }
}

TEST_P(FormularzTowaruTest, EdytoryCenWgPrawIBlokady)
{
    const char* ceny[] = {"MEdCenaDet", "MEdCenaHurt", "MEdCenaDod", "MEdCenaNoc", "MEdMarza", "MEdHurtRabat",
                          "MEdNocNarzut"};
    const int id = Zapisany(u"5901234123457"_s, [](TDmQORTowar& t) { t.UstawCKU(u"C000001"_s); });
    {
        T().Wczytaj(id);
        auto k = Karta();
        for (const char* n : ceny)
            EXPECT_TRUE(K(*k, n)->isEnabled()) << n;
        EXPECT_TRUE(K(*k, "SbAsortMarza")->isEnabled());
    }
    // Head office's lock of sale prices on a shop: every sale-price and margin editor off.
    Baza().ExecSQL(u"update Towar set BlokCenSp = 1 where TowId = :I"_s, {{u"I"_s, id}});
    // The lock already stands in the table but has to bind only on a shop, so the installation is
    // given a shop number for this block. It is set back to 0 afterwards, and the last case then
    // depends on rights alone although the goods is still locked.
    UstawNumerSklepu(3);
    {
        T().Wczytaj(id);
        auto k = Karta();
        for (const char* n : ceny)
            EXPECT_FALSE(K(*k, n)->isEnabled()) << n;
        EXPECT_TRUE(K(*k, "PanBlokady")->isVisibleTo(k.get()));
        EXPECT_TRUE(K<QCheckBox>(*k, "CbBlokCenSp")->isChecked());
        EXPECT_FALSE(K(*k, "SbAsortMarza")->isEnabled());
    }
    UstawNumerSklepu(0);
    // Right 90 without 13 and 68: the retail price may change, its margin may not.
    BezPraw({13, 68});
    T().Wczytaj(id);
    auto k = Karta();
    EXPECT_TRUE(K(*k, "MEdCenaDet")->isEnabled());
    EXPECT_FALSE(K(*k, "MEdMarza")->isEnabled());
}

// Which sale-price editors a set, a field group held by head office and a minimum till price open.
TEST_P(FormularzTowaruTest, EdytoryCenZestawuMarzICenyMinimalnej)
{
    const int id = Zapisany(u"5901234123457"_s, [](TDmQORTowar& t) { t.UstawCKU(u"C000001"_s); });
    // A set takes its retail price from the template unless both template flags say otherwise.
    for (const QString& flagi : {QString(), u"1;1"_s}) {
        // The old flags are removed first, so that the goods has at most one such row. In the
        // first pass there is none at all, which counts as flags not set and keeps the retail
        // price closed.
        Baza().ExecSQL(u"delete from Notatki where TowId = :T and Kolejnosc = 131"_s, {{u"T"_s, id}});
        if (!flagi.isEmpty())
            Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (:T, 131, :X, 0)"_s,
                           {{u"T"_s, id}, {u"X"_s, flagi}});
        T().Wczytaj(id);
        // The kind is set after loading, since loading would bring back the stored one. It is
        // never saved, so the load after the loop returns to ordinary goods.
        T().UstawSledzPartii(5);
        auto k = Karta();
        EXPECT_EQ(K(*k, "MEdCenaDet")->isEnabled(), !flagi.isEmpty()) << flagi.toStdString();
        EXPECT_TRUE(K(*k, "MEdCenaHurt")->isEnabled()) << flagi.toStdString();
        EXPECT_FALSE(K(*k, "MEdMinCenaSprzedKASIX")->isEnabled()) << flagi.toStdString();
    }
    // On a shop, margins held by head office for central goods lock the three modifiers, not the prices.
    Parametr(u"Marza"_s, u"2"_s, u"ReplTow"_s);
    UstawNumerSklepu(3);
    T().Wczytaj(id);
    // The same editor was closed for the set above. Here the goods has a minimum price and is no
    // set, so it is open although the margin editors are locked.
    T().UstawMinCeneSp(Kwota("5"));
    auto k = Karta();
    for (const char* n : {"MEdMarza", "MEdHurtRabat", "MEdNocNarzut"})
        EXPECT_FALSE(K(*k, n)->isEnabled()) << n;
    for (const char* n : {"MEdCenaDet", "MEdCenaHurt", "MEdMinCenaSprzedKASIX"})
        EXPECT_TRUE(K(*k, n)->isEnabled()) << n;
}

// The stock grid opens the warehouse price to right 87 and the stock limits to right 88; a typed limit is
// saved with the goods.
TEST_P(FormularzTowaruTest, SiatkaStanowWgPraw87I88)
{
    const int id = Zapisany(u"5901234123457"_s);
    struct Przypadek {
        std::initializer_list<int> bezPraw;
        bool cena, limity;
    };
    // The rights add up, as none is given back: the third case lacks both 87 and 88. That is why
    // its price column stays closed too.
    const Przypadek przypadki[] = {{{}, true, true}, {{87}, false, true}, {{88}, false, false}};
    for (const Przypadek& p : przypadki) {
        if (p.bezPraw.size() > 0)
            BezPraw(p.bezPraw);
        T().Wczytaj(id);
        auto k = Karta();
        auto* g = K<TMTextGrid>(*k, "GrStany");
        const TMSections& sekcje = K<TMHeader>(*k, "HdStany")->GetSections();
        ASSERT_GT(g->GetRowCount(), 0);
        // Tells whether a column can be edited by trying to open its editor in the first row. The
        // column is found by its section name, so reordering the columns does not break the test.
        // The editor is discarded afterwards, so a mere try changes nothing in the record.
        auto otwiera = [&](const char* kolumna) {
            g->SetCell(sekcje.IndexOf(sekcje.Find(QString::fromLatin1(kolumna))), 0);
            const bool otwarta = g->ShowEditor();
            g->DiscardEditor();
            return otwarta;
        };
        EXPECT_EQ(otwiera("CenaMag"), p.cena) << p.bezPraw.size();
        EXPECT_EQ(otwiera("StanMax"), p.limity) << p.bezPraw.size();
        EXPECT_EQ(otwiera("StanMag"), false);
        // Runs only in the case without right 87, which proves that a limit can be typed and saved
        // without the right to the price. The editor is closed by accepting the text, unlike the
        // trial above, and the value is then looked for in the table.
        if (p.limity && !p.cena) {
            g->SetCell(sekcje.IndexOf(sekcje.Find(u"StanMax"_s)), 0);
            const QString tekst = u"7"_s;
            ASSERT_TRUE(g->ShowEditor(&tekst));
            g->HideEditorNoMove();
            T().Zapisz();
            EXPECT_EQ(Liczba(u"select count(*) from Istw where TowId = :T and StanMax = 7"_s, {{u"T"_s, id}}), 1);
        }
    }
}

// A warehouse price typed in the stock grid shows at once in the minimum sale price, which follows the
// highest warehouse price.
TEST_P(FormularzTowaruTest, CenaMagazynowaOdswiezaMinimalnaCeneSprzedazy)
{
    const int id = Zapisany(u"5901234123457"_s);
    T().Wczytaj(id);
    auto k = Karta();
    auto* g = K<TMTextGrid>(*k, "GrStany");
    const TMSections& sekcje = K<TMHeader>(*k, "HdStany")->GetSections();
    ASSERT_GT(g->GetRowCount(), 0);
    auto* minimalna = K<QLineEdit>(*k, "MEdMinCenaSprzed");
    // The text is kept from before the change, because the test does not know the starting price;
    // only the difference matters.
    const QString przed = minimalna->text();
    g->SetCell(sekcje.IndexOf(sekcje.Find(u"CenaMag"_s)), 0);
    const QString cena = u"987,65"_s;
    ASSERT_TRUE(g->ShowEditor(&cena));
    g->HideEditorNoMove();
    // No adjusting call stands between the edit and these checks, so the stock grid itself has to
    // refresh the other control. The second check makes sure that the new text is the record's
    // current value and not just any different one.
    EXPECT_NE(minimalna->text(), przed);
    EXPECT_EQ(minimalna->text(), TekstEdytora(*k, "MEdMinCenaSprzed"));
}

// The set button stands beside the description that holds the set's name, and is gone without sets.
TEST_P(FormularzTowaruTest, PrzyciskKompletuPrzyOpisie)
{
    const int id = Zapisany(u"5901234123457"_s);
    for (int nr : {0, 3, 1}) {
        Parametr(u"Komplety"_s, QString::number(nr));
        T().Wczytaj(id);
        auto k = Karta();
        // The same button is moved between layouts according to the parameter, so it is looked up
        // by name and its place checked afterwards: with 3 it has to stand right behind the third
        // description.
        QWidget* komplet = K(*k, "SbKomplet");
        // The tab is not the current one: the button's own state is what counts.
        EXPECT_EQ(!komplet->isHidden(), nr > 0) << nr;
        EXPECT_EQ(komplet->isEnabled(), nr > 0) << nr;
        if (nr == 0)
            continue;
        QWidget* opis = K(*k, QStringLiteral("EdOpis%1").arg(nr).toLatin1().constData());
        auto* uklad = qobject_cast<QBoxLayout*>(opis->parentWidget()->layout());
        ASSERT_NE(uklad, nullptr);
        EXPECT_EQ(uklad->indexOf(komplet), uklad->indexOf(opis) + 1) << nr;
    }
    EXPECT_TRUE(K(*Karta(), "SbPrefPLU")->isEnabled());
}

// Without right 296 the production data are read-only, while the order status follows its own right 272;
// the supply status column belongs to head office's sources of supply alone.
TEST_P(FormularzTowaruTest, ProdukcjaIStatusDoZamowienBezPrawaTowaru)
{
    const int id = Zapisany(u"5901234123457"_s);
    for (bool prawo296 : {true, false}) {
        // The right goes only in the second pass, as it is not given back. The order status is
        // checked in both passes because it must not follow the other production fields.
        if (!prawo296)
            BezPraw({296});
        T().Wczytaj(id);
        T().UstawGlownySkladnikKalkulacji(true);
        auto k = Karta();
        EXPECT_TRUE(K<QCheckBox>(*k, "CbGlownySkladnikKalkulacji")->isChecked());
        for (const char* n : {"CbGlownySkladnikKalkulacji", "MEdGramatura", "MEdIlGlSkladnika", "MEdNarzutKosztowProd",
                              "MEdIloscNarzutKosztowProd"})
            EXPECT_EQ(K(*k, n)->isEnabled(), prawo296) << n;
        EXPECT_TRUE(K(*k, "CbStatusDoZam")->isEnabled()) << prawo296;
        EXPECT_FALSE(K<TMHeader>(*k, "HdDostawcy")->GetSections().Find(u"Status"_s)->GetVisible());
    }
}

// A grid the user may not change writes its cells grey; taking a right away closes only the grids it opens.
TEST_P(FormularzTowaruTest, SiatkiBezPrawaPiszaNaSzaro)
{
    const int id = Zapisany(u"5901234123457"_s);
    const struct {
        std::initializer_list<int> Odebrane;
        QStringList Szare;
    } kolejne[] = {
        {{}, {}},
        {{87, 88}, {u"GrStany"_s}},
        {{296}, {u"GrStany"_s, u"GrDostawcy"_s, u"GrOdbiorcy"_s}},
        {{77}, {u"GrStany"_s, u"GrDodKody"_s, u"GrDostawcy"_s, u"GrOdbiorcy"_s}},
    };
    for (const auto& krok : kolejne) {
        // Each step keeps the rights taken by the earlier ones, so the list of grey grids only
        // grows. Rights 87 and 88 go together because without 87 alone the stock limits can still
        // be edited and the grid stays open.
        if (krok.Odebrane.size() > 0)
            BezPraw(krok.Odebrane);
        T().Wczytaj(id);
        auto k = Karta();
        for (const char* n : {"GrStany", "GrDodKody", "GrDostawcy", "GrOdbiorcy"}) {
            const QPalette p = K(*k, n)->palette();
            // Grey means that the active text colour of the grid equals its disabled one. The grid
            // is not really disabled, so the user can still move through it, and the colours are
            // compared within one palette to be independent of the style.
            const bool szara = p.color(QPalette::Active, QPalette::Text) == p.color(QPalette::Disabled, QPalette::Text);
            EXPECT_EQ(szara, krok.Szare.contains(QString::fromLatin1(n))) << n << " " << krok.Szare.join(u',').toStdString();
        }
    }
}

TEST_P(FormularzTowaruTest, TekstNormStrat)
{
    Parametr(u"StratyMiesaWgSprzedazy"_s, u"1"_s);
    Baza().ZapiszWartoscKonfiguracji(u"RodzajeStratMiesa"_s, u"S000_Nazwa"_s, u"Wołowina"_s);
    Baza().ZapiszWartoscKonfiguracji(u"RodzajeStratMiesa"_s, u"S001_Nazwa"_s, u"Wieprzowina"_s);
    struct Przypadek {
        std::vector<std::tuple<int, bool, double>> normy;
        const char* tekst;
    };
    const std::vector<Przypadek> przypadki = {
        {{}, ""},
        {{{0, true, 0}}, "ODL / Wołowina"},
        {{{1, false, 0.025}}, "2,5 % / Wieprzowina"},
        {{{7, false, 0.1}}, "10 % / ???"},
        {{{0, false, 0.01}, {1, false, 0.02}, {2, true, 0}}, "Różnych: 3"},
    };
    // One norm is written out: a deduction as "ODL", a rate as a percentage without needless
    // zeros, so 0.025 gives "2,5 %". Several norms give only their number, even if some of them
    // have names.
    for (const Przypadek& p : przypadki) {
        T().Nowy();
        for (auto [rodzaj, odliczanie, norma] : p.normy)
            T().UstawNormeStrat(rodzaj, odliczanie, norma);
        auto k = Karta();
        EXPECT_EQ(K<QLineEdit>(*k, "EdStraty")->text(), QString::fromUtf8(p.tekst));
    }
    // Not ordinary goods: no loss norms at all.
    T().Nowy();
    T().UstawSledzPartii(1);
    auto k = Karta();
    EXPECT_FALSE(K(*k, "EdStraty")->isVisibleTo(K(*k, "TsCeny")));
}

TEST_P(FormularzTowaruTest, DataWyprzedazyZapisanaTylkoGdyWlaczona)
{
    // Counted from the database server's clock, not the local one, so the two may differ without
    // failing the test.
    const QDate zaMiesiac = Baza().PobierzCzasSerwera().ToQDate().addDays(31);
    for (int status : {2, 3}) {
        T().Nowy();
        T().UstawStatusZam(status);
        auto k = Karta();
        EXPECT_EQ(K<QDateEdit>(*k, "DtpWyprzDoKiedyPrzyjecie")->date(), zaMiesiac) << status;
        // With status 2 the picker already proposes a date but is disabled, and the record has to
        // stay at zero, or a sale date nobody chose would be saved. Status 3 enables the picker,
        // and the proposed date goes into the record at once.
        EXPECT_EQ(int(T().PodajWyprzedazDo().Value()) != 0, status == 3) << status;
        EXPECT_EQ(K(*k, "DtpWyprzDoKiedyPrzyjecie")->isEnabled(), status == 3) << status;
    }
}

TEST_P(FormularzTowaruTest, KolejnoscTabulacjiBlokowAkcyzy)
{
    T().Nowy();
    T().UstawAkcyzowy(5);
    // All five groups get the same options, with both a composition and a formula, so every block
    // shows its full five editors. Five blocks of five make the 25 stops walked through below.
    for (int i = 0; i < 5; ++i)
        T().DodajAkcyze(GrupaAkcyzowa(u"G%1"_s.arg(i), 1, 1));
    auto k = Karta();
    k->show();
    QApplication::setActiveWindow(k.get());
    K<QTabWidget>(*k, "PgCtrl")->setCurrentWidget(K(*k, "TsAkcyza"));
    QApplication::processEvents();
    K(*k, "EdKodCN")->setFocus();
    QStringList odwiedzone;
    for (int i = 0; i < 25; ++i) {
        // The name is noted before the key is pressed, so the list begins with the edit focused by
        // hand and the last Tab leads out of the blocks without being recorded.
        odwiedzone << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QStringList oczekiwane;
    // The first block's controls have plain names; the others end in _2 to _5. The order has to
    // run through a whole block before the next one begins, even though the blocks are built by
    // repetition.
    for (int j = 1; j <= 5; ++j)
        for (const char* n : {"EdKodCN", "CbGrAkc", "MEdIleAkcJM", "MEdSklad", "MEdCenaMax"})
            oczekiwane << (j == 1 ? QString::fromLatin1(n) : u"%1_%2"_s.arg(QString::fromLatin1(n)).arg(j));
    EXPECT_EQ(odwiedzone, oczekiwane);
}

TEST_P(FormularzTowaruTest, TabulacjaOmijaKontrolkiTylkoDoOdczytu)
{
    T().Nowy();
    auto k = Karta();
    k->show();
    QApplication::setActiveWindow(k.get());
    QApplication::processEvents();
    K(*k, "EdSkrot")->setFocus();
    QSet<QString> odwiedzone;
    // A set ignores repeated visits, so it does no harm if the focus goes round more than once.
    // The check that the retail price was reached guards the rest: a focus stuck in one place
    // would satisfy every "not visited" below.
    for (int i = 0; i < 120; ++i) {
        odwiedzone.insert(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_TRUE(odwiedzone.contains(u"MEdCenaDet"_s));
    for (const char* n : {"PgCtrl", "CbBlokZmian", "CbBlokDostawcow", "CbBlokCenyZak", "CbBlokCenSp", "EdArtykul",
                          "MEdCenaDet2", "MEdCenaHurt2", "MEdMarzaEfektywna", "MEdHurtRabatEfektywny",
                          "MEdNocNarzutEfektywny", "MEdIloscOgolem", "MEdMinCenaSprzed"})
        EXPECT_FALSE(odwiedzone.contains(QString::fromLatin1(n))) << n;
}

TEST_P(FormularzTowaruTest, WierszSiatkiWskazanyPoZdarzeniu)
{
    const int id = Zapisany(u"5901234123457"_s, [](TDmQORTowar& t) {
        t.DodajKodDod(u"2000000000015"_s, u"A"_s);
        t.DodajKodDod(u"2000000000022"_s, u"B"_s);
    });
    T().Wczytaj(id);
    auto k = Karta();
    auto* kody = K<TMTextGrid>(*k, "GrDodKody");
    struct Przypadek {
        int wiersz, oczekiwany;
    };
    // Past the end is the last row, the one that adds a code.
    for (const Przypadek& p : {Przypadek{-1, 0}, Przypadek{99, 2}, Przypadek{1, 1}}) {
        k->PokazWierszKodowDodatkowych(p.wiersz);
        // The row is selected only when events run, so the grid is asked after them. With two
        // codes the rows are 0, 1 and the adding row 2: -1 goes to 0 and 99 to 2.
        QApplication::processEvents();
        EXPECT_EQ(kody->GetRow(), p.oczekiwany) << p.wiersz;
    }
    // A cell being edited is closed when a row is selected, and what was typed is kept.
    const TMSections& sekcje = K<TMHeader>(*k, "HdDodKody")->GetSections();
    kody->SetCell(sekcje.IndexOf(sekcje.Find(u"Skrot"_s)), 1);
    const QString skrot = u"Nowy skrót"_s;
    ASSERT_TRUE(kody->ShowEditor(&skrot));
    k->PokazWierszKodowDodatkowych(1);
    QApplication::processEvents();
    EXPECT_FALSE(kody->GetEditing());
    EXPECT_EQ(T().PodajSkrotKoduDod(1), skrot);
    // Goods without customers: the adding row is the only one to select.
    auto* odbiorcy = K<TMTextGrid>(*k, "GrOdbiorcy");
    // The grid holds a single row, so the asked row 3 is brought down to 0 instead of leaving
    // nothing selected.
    k->PokazWierszOdbiorcow(3);
    QApplication::processEvents();
    EXPECT_EQ(odbiorcy->GetRow(), 0);
}

namespace
{

// A parameter panel that writes down what the card asks of it.
class PanelTestowy : public TPanelParametrow
{
public:
    explicit PanelTestowy(QWidget* rodzic) : TPanelParametrow(rodzic) { Ostatni = this; }
    void UsunParametry() override
    {
        // Only the parameters go; the record of calls stays, because the test checks the whole
        // sequence from the first clearing on.
        Ids.clear();
        Opis << u"usuń"_s;
    }
    int PodajLiczbeParametrow() override { return int(Ids.size()); }
    // An index out of range gives -1, never a real parameter's id.
    int PodajIdParametru(int i) override { return Ids.value(i, -1); }
    int PodajIndeksAktywnego() override { return -1; }
    void PokazParametr(int) override {}
    void DodajParametrListy(int id, const QString& nazwa, const QStringList& teksty, const QList<int>&) override
    {
        Ids << id;
        Opis << nazwa + u":"_s + teksty.join(u',');
    }
    void DodajParametrZakresu(int id, const QString& nazwa, int od, int doWartosci) override
    {
        Ids << id;
        Opis << u"%1:%2-%3"_s.arg(nazwa).arg(od).arg(doWartosci);
    }
    void UlozParametry(bool) override { Opis << u"ułóż"_s; }
    // Kept out of the list of calls on purpose, so a refresh leaves its length unchanged.
    void OdswiezParametry() override { ++Odswiezenia; }

    QList<int> Ids;
    QStringList Opis;
    int Odswiezenia = 0;
    // The card creates the panel itself through the registered factory, so this is the test's only
    // way to reach it. It points at the latest panel and is valid only while the card that owns
    // the panel exists.
    static inline PanelTestowy* Ostatni = nullptr;
};

} // namespace

TEST_P(FormularzTowaruTest, ParametryKategoriiWPanelu)
{
    // The factory is common to the whole program and is therefore taken back at the end of the
    // test; it has to be registered before the card is built.
    TPanelParametrow::Zarejestruj([](QWidget* rodzic) { return new PanelTestowy(rodzic); });
    auto p = TDmQORWDBase::Utworz<TDmQORParametr>(nullptr, &Wykazy());
    p->UstawNazwe(u"Kolor"_s);
    p->DodajWartosc(u"czerwony"_s);
    p->DodajWartosc(u"zielony"_s);
    const int kolor = p->Zapisz();
    auto z = TDmQORWDBase::Utworz<TDmQORParametr>(nullptr, &Wykazy());
    z->UstawNazwe(u"Waga"_s);
    z->UstawZakres(true);
    z->UstawWartMin(5);
    z->UstawWartMax(9);
    const int waga = z->Zapisz();
    auto kat = TDmQORWDBase::Utworz<TDmQORKategoria>(nullptr, &Wykazy());
    kat->UstawNazwe(u"Odzież"_s);
    kat->PodajListeParametrow()->DodajWierszElementu(kolor);
    kat->PodajListeParametrow()->DodajWierszElementu(waga);
    const int katId = kat->Zapisz();
    T().Nowy();
    T().UstawKatId(katId);
    auto k = Karta();
    PanelTestowy* panel = PanelTestowy::Ostatni;
    ASSERT_NE(panel, nullptr);
    // The panel is cleared first, then filled in the order the category lists its parameters, and
    // laid out once at the end. A list parameter passes its values, a range its two bounds.
    EXPECT_EQ(panel->Opis, (QStringList{u"usuń"_s, u"Kolor:czerwony,zielony"_s, u"Waga:5-9"_s, u"ułóż"_s}));
    // The range clamps the goods' value into its bounds.
    EXPECT_EQ(T().PodajWartoscParametru(waga), 5);
    ASSERT_TRUE(panel->Pisarz);
    // The value goes through the callbacks the card gave to the panel, as it would when the user
    // picks it: the writer stores 7 and the reader returns it.
    panel->Pisarz(waga, 7);
    EXPECT_EQ(panel->Czytnik(waga), 7);
    // A second refresh of the same category only refreshes the sub-forms.
    k->DostosujWszystkieKontrolki();
    // Four entries as before mean that nothing was cleared or added. A rebuild here could lose the
    // 7 just chosen or the place the user was at in the panel.
    EXPECT_EQ(panel->Opis.size(), 4);
    EXPECT_EQ(T().PodajWartoscParametru(waga), 7);
    TPanelParametrow::Zarejestruj(nullptr);
}

TEST_P(FormularzTowaruTest, NazwyPowiazanychRekordow)
{
    const int butelka = Zapisany(u"5900000000017"_s, [](TDmQORTowar& t) {
        t.UstawTypTowaru(1);
        t.UstawNazwe(u"Butelka zwrotna"_s);
    });
    const int magazyn = Liczba(u"select min(MagId) from Magazyn"_s);
    T().Nowy();
    // Both links are set on a goods that was never saved: the card looks the names up from the ids
    // alone.
    T().UstawOpakId(butelka);
    T().UstawMagazynSkladnikaProdukcji(magazyn);
    {
        auto k = Karta();
        EXPECT_EQ(K<QLineEdit>(*k, "EdPowiazanie")->text(), u"Butelka zwrotna"_s);
        EXPECT_EQ(K<QLineEdit>(*k, "EdMagazynSkladnika")->text(), u"Sklep"_s);
        EXPECT_TRUE(K(*k, "SbKasujPowiazanie")->isEnabled());
    }
    // A link to a record that is gone is shown as unreadable, and the card still opens.
    T().UstawOpakId(99999);
    auto k = Karta();
    EXPECT_EQ(K<QLineEdit>(*k, "EdPowiazanie")->text(), u"<błąd odczytu>"_s);
}

TEST_P(FormularzTowaruTest, NowoscBezCzasuTrwania)
{
    struct Przypadek {
        int dni;
        bool zaznaczona;
    };
    for (const Przypadek& p : {Przypadek{0, false}, Przypadek{14, true}}) {
        T().Nowy();
        // The start date is set in both cases, so only the number of days decides. With 0 days the
        // box is off and both fields are disabled, but the date is still shown, not lost.
        T().UstawNowoscOd(TDateTime::EncodeDate(2026, 3, 1));
        T().UstawNowoscPrzez(p.dni);
        auto k = Karta();
        EXPECT_EQ(K<QCheckBox>(*k, "CbNowosc")->isChecked(), p.zaznaczona) << p.dni;
        EXPECT_EQ(K(*k, "DtpNowoscOd")->isEnabled(), p.zaznaczona) << p.dni;
        EXPECT_EQ(K(*k, "MEdNowoscPrzez")->isEnabled(), p.zaznaczona) << p.dni;
        EXPECT_EQ(K<QDateEdit>(*k, "DtpNowoscOd")->date(), QDate(2026, 3, 1));
    }
}

// After the set-template editor's OK the card reads the set's options again: the fixed set price ticked in
// the editor opens the retail price at once.
TEST_P(FormularzTowaruTest, TheFixedSetPriceTickedInTheTemplateEditorOpensTheRetailPriceAtOnce)
{
    ZarejestrujOknaTowarow();
    // Questions asked on the way are answered with 6 at once, since a real box would block the
    // test. The former handler is kept and put back as soon as the click is over.
    const auto poprzednia =
        TxTools::UstawObslugeMsgBox([](const QString&, const QString&, int) { return 6; });
    const int id = Zapisany(u"5901234123457"_s, [](TDmQORTowar& t) {
        t.UstawCKU(u"C000001"_s);
        t.UstawSledzPartii(5);
    });
    T().Wczytaj(id);
    auto k = Karta();
    // The starting point has to be certain: had the price been open already, the last check would
    // prove nothing.
    ASSERT_FALSE(K(*k, "MEdCenaDet")->isEnabled());
    bool otwarty = false;
    // The click below does not return until the editor closes, so the work inside it is queued
    // beforehand and runs in the editor's own event loop. The three buttons are pressed in order,
    // with OK last because it ends the editor.
    QTimer::singleShot(0, [&] {
        auto* o = dynamic_cast<TFmQOREdytorZestawuGastro*>(QApplication::activeModalWidget());
        ASSERT_NE(o, nullptr);
        otwarty = true;
        for (const char16_t* przycisk : {u"JakoReceptura", u"StalaCena", u"OK"})
            o->PodajStatBar()->DoButtonClick(&o->PodajStatBar()->ButtonByName(QString::fromUtf16(przycisk)));
    });
    K<QAbstractButton>(*k, "SbWzorzecZestawu")->click();
    TxTools::UstawObslugeMsgBox(poprzednia);
    // Confirms that the queued step really met the editor; without it a click that opened nothing
    // would show only as a price still closed. The price is checked without any adjusting call, so
    // the card has to read the options again by itself.
    EXPECT_TRUE(otwarty);
    EXPECT_TRUE(K(*k, "MEdCenaDet")->isEnabled());
}
