/*
 * Works the goods card as a user would, through its named controls, and checks the record, the
 * messages and the stored rows. A test sets configuration values, loads or creates the goods in
 * T(), and then opens a card over it with Karta(); the order matters, because setting a value
 * rebuilds the record. Message boxes are caught by a handler that logs them in Komunikaty and
 * Flagi and takes its reply from Odpowiedzi. A modal result of 1 after F2 means the goods were
 * saved, while 0 means that the card stayed open. Work done around a save goes through a
 * replaceable service, which some tests swap for a fake.
 */
#include "goods/ui/FmQORFormularzTowaru.h"
#include "tests/goods/TowarTest.h"

#include "framework/StawkaVat.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/OplataCukrowa.h"
#include "goods/QORTowAkcyza.h"
#include "goods/QORTowStareCeny.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "framework/Liczby.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/dtTools.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// The goods card taking what the user types: controls found by their names, typed into as a user does,
// saved with F2 and read back from the database.
class FormularzTowaruAkceptacjaTest : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        if (IsSkipped())
            return;
        // Rates are kept in hundredths of a percent: 2300 is shown as "23 %" and 800 as "8 %". The
        // value -1 is the exempt rate, ZW.
        for (int s : {2300, 800, -1})
            Baza().ExecSQL(u"insert into Vat (Stawka) values (:S)"_s, {{u"S"_s, s}});
        Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('kg', 3)"_s);
        KgId = Baza().PobierzAutoId();
        // With this check on, goods without a purchase price cannot be saved;
        // SprawdzenieOdmawiaZapisu turns it on for one case.
        Parametr(u"WymuszanieCenyZak"_s, u"0"_s);
        // The handler captures this, so it has to be taken out again before the fixture is
        // destroyed. Title and text are joined as "title: text", the form the tests compare.
        FPoprzednia = TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
            Komunikaty << tytul + u": "_s + tekst;
            Flagi << flagi;
            return Odpowiedz(tytul);
        });
    }
    void TearDown() override
    {
        // The previous message handler and the standard services go back before the base class
        // tears down, so no later test sees this fixture's handler or a fake.
        TxTools::UstawObslugeMsgBox(FPoprzednia);
        TUslugiKartyTowaru::Przywroc();
        TowarTest::TearDown();
    }

    std::unique_ptr<TFmQORFormularzTowaru> Karta()
    {
        // The card fills its controls from T() as that record stands now, so later changes made
        // directly in the record need DostosujWszystkieKontrolki. Showing and activating the
        // window, then letting its events run, gives the controls real keyboard focus, on which
        // leaving a field and F2 depend.
        auto k = std::make_unique<TFmQORFormularzTowaru>(nullptr, &T());
        k->WczytajUstawienia();
        k->DostosujWszystkieKontrolki();
        k->show();
        k->activateWindow();
        QApplication::processEvents();
        return k;
    }
    template <class W = QWidget> static W* K(QWidget& k, const char* nazwa)
    {
        // The type is part of the search: a control with the right name but another class counts
        // as missing and fails the test under that name.
        W* w = k.findChild<W*>(QString::fromLatin1(nazwa));
        EXPECT_NE(w, nullptr) << nazwa;
        return w;
    }
    // Types into an edit as the user does and, unless told to stay, leaves it.
    static void Wpisz(QWidget& k, const char* nazwa, const QString& tekst, bool zostan = false)
    {
        auto* e = K<QLineEdit>(k, nazwa);
        e->setFocus();
        // insert replaces the selection, so the old text has to be selected first. Inserting an
        // empty text is not what a user does to clear a field, hence the Delete key. Losing focus
        // is what makes the card take the value; with zostan set, the text stays in the editor and
        // not yet in the record.
        e->selectAll();
        if (tekst.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            e->insert(tekst);
        if (!zostan)
            e->clearFocus();
    }
    static void Wybierz(QWidget& k, const char* nazwa, int indeks)
    {
        auto* c = K<QComboBox>(k, nazwa);
        c->setCurrentIndex(indeks);
        emit c->activated(indeks);
    }
    static void Zaznacz(QWidget& k, const char* nazwa, bool zaznaczony)
    {
        auto* c = K<QCheckBox>(k, nazwa);
        // A click toggles the box, so it is sent only when the state differs from the one asked
        // for.
        if (c->isChecked() != zaznaczony)
            c->click();
    }
    static QString Tekst(QWidget& k, const char* nazwa) { return K<QLineEdit>(k, nazwa)->text(); }
    // A picture of one tab, for a look by eye, when TRELVO_ZDJECIA_KART names a folder.
    static void Zdjecie(QWidget& k, const char* zakladka, const QString& nazwa)
    {
        const QString katalog = qEnvironmentVariable("TRELVO_ZDJECIA_KART");
        if (katalog.isEmpty())
            return;
        K<QTabWidget>(k, "PgCtrl")->setCurrentWidget(K(k, zakladka));
        QApplication::processEvents();
        k.grab().save(katalog + u'/' + nazwa + u".png"_s);
    }
    // F2 goes where the user's keys go: to the control in focus.
    static void F2(QWidget& k)
    {
        QTest::keyClick(k.focusWidget() != nullptr ? k.focusWidget() : &k, Qt::Key_F2);
    }

    int Odpowiedz(const QString& tytul)
    {
        // The first entry whose text begins the title decides. An empty text matches every title,
        // so a catch-all has to stand last. With no match the reply is Yes.
        for (const auto& [poczatek, odpowiedz] : Odpowiedzi)
            if (tytul.startsWith(poczatek))
                return odpowiedz;
        return TxTools::idYes;
    }
    // The static Tekst above hides the base class's method of the same name, so the SQL version is
    // passed on here.
    QString Tekst(const QString& sql, const QVariantMap& p = {}) { return TowarTest::Tekst(sql, p); }

    int KgId = -1;
    QStringList Komunikaty;
    // Clearing Komunikaty leaves this list as it is, so the tests read the flags of the latest
    // message with last() and not by index.
    QList<int> Flagi;
    QList<std::pair<QString, int>> Odpowiedzi;
    TxTools::TObslugaMsgBox FPoprzednia;
};

TRELVO_NA_OBU_SILNIKACH(FormularzTowaruAkceptacjaTest);

TEST_P(FormularzTowaruAkceptacjaTest, NowyTowarPrzezKontrolkiIZPowrotem)
{
    Parametr(u"OplataCukrowa"_s, u"1"_s);
    Parametr(u"CenySprzedazyBrutto"_s, u"1"_s);
    T().Nowy();
    auto k = Karta();
    Wpisz(*k, "EdNazwa", u"Sok jabłkowy"_s);
    Wpisz(*k, "EdKodGlowny", u"5901234123457"_s);
    Wybierz(*k, "CbJM", K<QComboBox>(*k, "CbJM")->findText(u"kg"_s));
    Wybierz(*k, "CbStawka", K<QComboBox>(*k, "CbStawka")->findText(u"23 %"_s));
    Wpisz(*k, "MEdCenaDet", u"12,30"_s);
    Wpisz(*k, "MEdWaga", u"1,5"_s);
    // The length of novelty takes typing once the novelty is ticked.
    Zaznacz(*k, "CbNowosc", true);
    // A length of 0 is raised to 1 day, as both the stored value and the reopened card show below.
    Wpisz(*k, "MEdNowoscPrzez", u"0"_s);
    Zaznacz(*k, "CbOplataCukrowa", true);
    // The last editor is not left: F2 takes it with the rest.
    Wpisz(*k, "MEdIleGramCukru", u"4,5"_s, true);
    F2(*k);
    ASSERT_EQ(k->PodajWynikModalny(), 1) << Komunikaty.join(u'\n').toStdString();
    EXPECT_EQ(Komunikaty, QStringList{u"Nowy towar: Czy na pewno zapisać?"_s});
    const int id = T().PodajId();
    // The card works on T(), so it is closed before that record is loaded again.
    k.reset();

    auto zapisany = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
    zapisany->Wczytaj(id);
    EXPECT_EQ(zapisany->PodajNazwe(), u"Sok jabłkowy"_s);
    EXPECT_EQ(zapisany->PodajKod(), u"5901234123457"_s);
    EXPECT_EQ(zapisany->PodajJMId(), KgId);
    EXPECT_EQ(zapisany->PodajStawke(), 2300);
    // The price was typed gross: 12.30 / 1.23 = 10 net, which is what the record keeps.
    EXPECT_EQ(zapisany->PodajCeneDet(), Kwota("10"));
    // The weight is typed in kilograms and kept in grams: 1,5 becomes 1500. The sugar content is
    // likewise kept in thousandths, 4,5 as 4500.
    EXPECT_EQ(zapisany->PodajWage(), 1500);
    EXPECT_EQ(zapisany->PodajNowoscPrzez(), 1);
    EXPECT_EQ(PodajParamIntegracji(*zapisany, kOplataCukrowa), 1);
    EXPECT_EQ(PodajParamIntegracji(*zapisany, kIleGramCukru), 4500);

    T().Wczytaj(id);
    auto ponownie = Karta();
    EXPECT_EQ(Tekst(*ponownie, "EdNazwa"), u"Sok jabłkowy"_s);
    EXPECT_EQ(Tekst(*ponownie, "EdKodGlowny"), u"5901234123457"_s);
    EXPECT_EQ(K<QComboBox>(*ponownie, "CbJM")->currentText(), u"kg"_s);
    EXPECT_EQ(K<QComboBox>(*ponownie, "CbStawka")->currentText(), u"23 %"_s);
    EXPECT_EQ(Tekst(*ponownie, "MEdCenaDet"), u"12,30"_s);
    EXPECT_EQ(Tekst(*ponownie, "MEdWaga"), u"1,500"_s);
    EXPECT_TRUE(K<QCheckBox>(*ponownie, "CbNowosc")->isChecked());
    EXPECT_EQ(Tekst(*ponownie, "MEdNowoscPrzez"), u"1"_s);
    EXPECT_EQ(K<QLabel>(*ponownie, "LblNowoscDni")->text(), u"dzień"_s);
    EXPECT_TRUE(K<QCheckBox>(*ponownie, "CbOplataCukrowa")->isChecked());
    // Unlike the weight, which comes back as "1,500", the sugar content is shown with a decimal
    // point.
    EXPECT_EQ(Tekst(*ponownie, "MEdIleGramCukru"), u"4.500"_s);
}

TEST_P(FormularzTowaruAkceptacjaTest, NiezmienionyEdytorNiczegoNieZapisuje)
{
    Parametr(u"CenySprzedazyBrutto"_s, u"1"_s);
    const int id = Zapisany(u"5901234123457"_s, [](TDmQORTowar& t) {
        t.UstawStawke(2300);
        // A net price of 10.1234 is 12.4518 gross and shows as 12,45. Reading that back would give
        // 12.45 / 1.23 = 10.1220, so an editor that was not changed must not be taken.
        t.UstawCeneDet(Kwota("10.1234"));
        t.UstawCeneEw(Kwota("7.4321"));
        t.UstawWage(1250);
    });
    T().Wczytaj(id);
    auto k = Karta();
    // Prices show rounded to the grosz: taken again, they would lose their last decimals.
    k->AkceptujWszystkieKontrolki();
    EXPECT_EQ(T().PodajCeneDet(), Kwota("10.1234"));
    EXPECT_EQ(T().PodajCeneEw(), Kwota("7.4321"));
}

TEST_P(FormularzTowaruAkceptacjaTest, ZmianaStawkiVat)
{
    struct Przypadek {
        bool brutto;
        int nowa;
        const char* netto;
        const char* cenaDet;
        const char* cenaDet2;
    };
    // With gross prices the gross amount is held and the net follows: 12.30 / 1.08 = 11.3889,
    // shown as 11,39. With net prices 10 stays and the gross becomes 10.80. At the exempt rate net
    // and gross are both 12.30.
    for (const Przypadek& p : {Przypadek{true, 800, "11.3889", "12,30", "11,39"},
                               Przypadek{false, 800, "10", "10,00", "10,80"},
                               Przypadek{true, -1, "12.3", "12,30", "12,30"}}) {
        Parametr(u"CenySprzedazyBrutto"_s, p.brutto ? u"1"_s : u"0"_s);
        const int id = Zapisany(u"590123412345"_s + QString::number(p.nowa == 800 ? 7 : 1), [](TDmQORTowar& t) {
            t.UstawStawke(2300);
            t.UstawCeneDet(Kwota("10"));
        });
        T().Wczytaj(id);
        auto k = Karta();
        auto* cb = K<QComboBox>(*k, "CbStawka");
        Wybierz(*k, "CbStawka", cb->findText(p.nowa < 0 ? FormatujStawkeVat(-1, true) : u"8 %"_s));
        EXPECT_EQ(T().PodajStawke(), p.nowa) << p.brutto;
        EXPECT_EQ(T().PodajCeneDet(), Kwota(p.netto)) << p.brutto << p.nowa;
        EXPECT_EQ(Tekst(*k, "MEdCenaDet"), QString::fromLatin1(p.cenaDet)) << p.brutto << p.nowa;
        EXPECT_EQ(Tekst(*k, "MEdCenaDet2"), QString::fromLatin1(p.cenaDet2)) << p.brutto << p.nowa;
        // The first two cases store goods under the same code, so the table is emptied after each
        // one.
        Baza().ExecSQL(u"delete from Towar"_s);
    }
}

TEST_P(FormularzTowaruAkceptacjaTest, MarginesZmianyCenySprzedazy)
{
    Parametr(u"CenySprzedazyBrutto"_s, u"0"_s);
    Parametr(u"WidelkiCenSpWKarcie"_s, u"0.1"_s);
    const int id = Zapisany(u"5901234123457"_s, [](TDmQORTowar& t) {
        t.UstawStawke(2300);
        t.UstawCeneDet(Kwota("10"));
    });
    struct Przypadek {
        const char* wpisana;
        const char* zapisana;
        const char* ostrzezenie;
    };
    // With a margin of 0.1 and a price of 10 on opening, 9 to 11 is allowed. Both ends pass
    // without a message, while 12,00 is cut to 11 and 8,50 raised to 9, each with one warning.
    for (const Przypadek& p : {Przypadek{"12,00", "11", "12,00 netto"}, Przypadek{"11,00", "11", nullptr},
                               Przypadek{"9,00", "9", nullptr}, Przypadek{"8,50", "9", "8,50 netto"}}) {
        // The margin is measured from the price at opening, so the goods are loaded afresh and the
        // previous case's unsaved price does not shift it.
        T().Wczytaj(id);
        auto k = Karta();
        Komunikaty.clear();
        Wpisz(*k, "MEdCenaDet", QString::fromLatin1(p.wpisana));
        EXPECT_EQ(T().PodajCeneDet(), Kwota(p.zapisana)) << p.wpisana;
        if (p.ostrzezenie == nullptr) {
            EXPECT_TRUE(Komunikaty.isEmpty()) << p.wpisana;
            continue;
        }
        ASSERT_EQ(Komunikaty.size(), 1) << p.wpisana;
        EXPECT_EQ(Komunikaty[0], u"Za duża zmiana ceny sprzedaży: UWAGA: Wprowadzona cena "_s +
                                     QString::fromLatin1(p.ostrzezenie) +
                                     u"\r\nwykracza poza dozwolony margines zmian w stosunku do ceny z chwili otwarcia "
                                     u"karty towaru.\r\nCena zostaje poprawiona."_s);
        EXPECT_EQ(Flagi.last(), 48);
        // A price corrected when its editor was left does not stop a later save.
        if (p.wpisana == std::string_view("8,50")) {
            Komunikaty.clear();
            F2(*k);
            EXPECT_EQ(k->PodajWynikModalny(), 1) << Komunikaty.join(u'\n').toStdString();
            EXPECT_EQ(Tekst(u"select CenaDet from Towar where TowId = :I"_s, {{u"I"_s, id}}).toDouble(), 9.0);
        }
    }

    // Typed and saved at once: the correction stops that save silently; the next one goes on.
    T().Wczytaj(id);
    auto k = Karta();
    Komunikaty.clear();
    Wpisz(*k, "MEdCenaDet", u"11,00"_s, true);
    // Here the editor still has focus, so the price is taken and corrected during the save itself,
    // not before it as in the cases above.
    F2(*k);
    EXPECT_EQ(k->PodajWynikModalny(), 0);
    // Only the warning: no question and no error of the stopped save.
    ASSERT_EQ(Komunikaty.size(), 1) << Komunikaty.join(u'\n').toStdString();
    EXPECT_TRUE(Komunikaty[0].startsWith(u"Za duża zmiana ceny sprzedaży"_s));
    EXPECT_EQ(Tekst(u"select CenaDet from Towar where TowId = :I"_s, {{u"I"_s, id}}).toDouble(), 9.0);
    Komunikaty.clear();
    // The editor already holds the corrected price, so the second F2 finds nothing to correct and
    // stores 9.9.
    F2(*k);
    EXPECT_EQ(k->PodajWynikModalny(), 1) << Komunikaty.join(u'\n').toStdString();
    EXPECT_EQ(Tekst(u"select CenaDet from Towar where TowId = :I"_s, {{u"I"_s, id}}).toDouble(), 9.9);
}

// A wholesale or night price typed in and confirmed with Enter stays as typed, and the other sale prices stay
// as they were: only the discount and the mark-up shown follow the prices.
TEST_P(FormularzTowaruAkceptacjaTest, WpisanaCenaHurtowaINocnaZostaja)
{
    Parametr(u"CenySprzedazyBrutto"_s, u"0"_s);
    const int id = Zapisany(u"5901234123457"_s, [](TDmQORTowar& t) {
        t.UstawStawke(2300);
        // The stored prices deliberately differ from what the rates give: 10 % off 20 would be 18,
        // not 17, and 20 % on top would be 24, not 23. A price that was worked out again would
        // therefore show.
        t.UstawHurtRabat(Kwota("0.1"));
        t.UstawNocNarzut(Kwota("0.2"));
        t.UstawCeneDet(Kwota("20"));
        t.UstawCeneHurt(Kwota("17"));
        t.UstawCeneNoc(Kwota("23"));
    });
    const struct {
        const char* Pole;
        const char *Hurt, *Noc;
    } przypadki[] = {{"MEdCenaHurt", "15", "23"}, {"MEdCenaNoc", "17", "15"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Pole);
        T().Wczytaj(id);
        auto k = Karta();
        k->show();
        QApplication::setActiveWindow(k.get());
        // The editor keeps focus, so it is the Enter key that confirms the price, not leaving the
        // field.
        Wpisz(*k, p.Pole, u"15,00"_s, true);
        OknaTestowe::Klawisz(k.get(), Qt::Key_Return);
        EXPECT_EQ(T().PodajCeneDet(), Kwota("20"));
        EXPECT_EQ(T().PodajCeneHurt(), Kwota(p.Hurt));
        EXPECT_EQ(T().PodajCeneNoc(), Kwota(p.Noc));
    }
}

// A price as the grids and workbooks show it, grouped ("1 234,50"), pasted into the card is that price.
TEST_P(FormularzTowaruAkceptacjaTest, CenaZGrupamiCyfrWracaDoKarty)
{
    Parametr(u"CenySprzedazyBrutto"_s, u"0"_s);
    const int id = Zapisany(u"5901234123457"_s, [](TDmQORTowar& t) {
        t.UstawStawke(2300);
        t.UstawCeneDet(Kwota("1234.5"));
        t.UstawCeneEw(Kwota("1000"));
    });
    T().Wczytaj(id);
    auto k = Karta();
    // One price is grouped with an ordinary space and the other with a non-breaking one; both have
    // to be read as plain digits.
    Wpisz(*k, "MEdCenaEw", u"1 234,50"_s);
    Wpisz(*k, "MEdCenaDet", u"2\u00A0345,60"_s);
    EXPECT_EQ(T().PodajCeneEw(), Kwota("1234.5"));
    EXPECT_EQ(T().PodajCeneDet(), Kwota("2345.6"));
    EXPECT_TRUE(Komunikaty.isEmpty()) << Komunikaty.join(u'\n').toStdString();
}

TEST_P(FormularzTowaruAkceptacjaTest, KodTypIZestaw)
{
    const int id = Zapisany(u"5901234123457"_s);
    T().Wczytaj(id);
    auto k = Karta();

    // A wrong check digit asks once when the field is left, not again when the card is saved.
    Odpowiedzi = {{u"Nowy"_s, TxTools::idYes}};
    Komunikaty.clear();
    Odpowiedzi.append({QString(), TxTools::idNo});
    // The list now reads "Towar", "Nowy", then the empty text. The empty one answers No to
    // whatever the first two do not match, which is why it is at the end.
    Odpowiedzi.prepend({u"Towar"_s, TxTools::idYes});
    // The right check digit for this code is 7. The code with 8 is kept as typed once the question
    // has been put.
    Wpisz(*k, "EdKodGlowny", u"5901234123458"_s);
    EXPECT_EQ(Komunikaty.size(), 1) << Komunikaty.join(u'\n').toStdString();
    EXPECT_EQ(T().PodajKod(), u"5901234123458"_s);
    Komunikaty.clear();
    k->AkceptujWszystkieKontrolki();
    EXPECT_TRUE(Komunikaty.isEmpty()) << Komunikaty.join(u'\n').toStdString();

    // Crossing from goods to services asks; No keeps the type.
    Odpowiedzi = {{u"Uwaga - zmiana typu towaru"_s, TxTools::idNo}};
    Komunikaty.clear();
    // The refused choice has to be undone in two places: the record stays at type 0 and the list
    // goes back to its first entry.
    Wybierz(*k, "CbTypTowaru", 8);
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty[0].startsWith(u"Uwaga - zmiana typu towaru: Jeśli towar"_s));
    EXPECT_EQ(Flagi.last(), 52);
    EXPECT_EQ(T().PodajTypTowaru(), 0);
    EXPECT_EQ(K<QComboBox>(*k, "CbTypTowaru")->currentIndex(), 0);
    // The same No is still set for a change of type, yet this choice goes through: the record
    // takes 5 for lot tracking, and the set template button becomes available.
    Wybierz(*k, "CbTypTowaru", 5);
    EXPECT_EQ(T().PodajSledzPartii(), 5);
    EXPECT_TRUE(K(*k, "SbWzorzecZestawu")->isEnabled());

    struct Przypadek {
        const char* tekst;
        int liczba;
    };
    Wybierz(*k, "CbAkcyzowy", 2);
    EXPECT_EQ(T().PodajAkcyzowy(), 2);
    // The count is held between 2 and 99, so 150 gives 99 and 1 gives 2. The order of the cases
    // matters: the empty text is expected to leave 2 and "x" to leave the 5 entered just before
    // it.
    for (const Przypadek& p : {Przypadek{"150", 99}, Przypadek{"1", 2}, Przypadek{"", 2}, Przypadek{"5", 5},
                               Przypadek{"x", 5}}) {
        Wpisz(*k, "MEdIleWZestawie", QString::fromLatin1(p.tekst));
        EXPECT_EQ(T().PodajAkcyzowy(), p.liczba) << p.tekst;
    }
    // "tak" and back to "zestaw" restores the count.
    Wybierz(*k, "CbAkcyzowy", 1);
    // One field holds both facts: 1 means excise goods that are not a set, and 2 or more is the
    // number of parts. The count of 5 has to be remembered elsewhere while the field holds 1.
    EXPECT_EQ(T().PodajAkcyzowy(), 1);
    Wybierz(*k, "CbAkcyzowy", 2);
    EXPECT_EQ(T().PodajAkcyzowy(), 5);
}

TEST_P(FormularzTowaruAkceptacjaTest, KodCNIBledyLiczb)
{
    Baza().ExecSQL(u"insert into GrupaAkcyzowa (Kod, Nazwa, AkcJM, DodJM, PrefiksyCN) values ('P', 'Piwo', 'hl', '', '2203')"_s);
    const int grupa = Baza().PobierzAutoId();
    T().Nowy();
    auto k = Karta();
    // The spaces are dropped from the code. Its first digits match the group's prefix 2203, and
    // that alone marks the goods as excise goods and adds an excise entry for the group.
    Wpisz(*k, "EdKodCN", u"2203 00 01"_s);
    EXPECT_EQ(T().PodajKodCN(), u"22030001"_s);
    EXPECT_EQ(T().PodajAkcyzowy(), 1);
    ASSERT_GE(T().PodajLiczbeAkcyz(), 1);
    EXPECT_EQ(T().PodajAkcyze(0)->GrAkcId(), grupa);

    Wpisz(*k, "MEdWaga", u"1,5"_s);
    struct Przypadek {
        const char* tekst;
        int blad;
    };
    // A weight stored in grams past what the stored whole number holds is refused, not stored wrapped round.
    for (const Przypadek& p : {Przypadek{"abc", 2405}, Przypadek{"-1", 2406}, Przypadek{"2147483,648", 2406},
                               Przypadek{"3000000", 2406}, Przypadek{"1e300", 2405}, Przypadek{"inf", 2405},
                               Przypadek{"nan", 2405}}) {
        Komunikaty.clear();
        Wpisz(*k, "MEdWaga", QString::fromLatin1(p.tekst));
        EXPECT_EQ(T().PodajWage(), 1500) << p.tekst;
        ASSERT_EQ(Komunikaty.size(), 1) << p.tekst;
        EXPECT_EQ(Tekst(*k, "MEdWaga"), u"1,500"_s) << p.tekst;
    }
    Wpisz(*k, "MEdWaga", u"2 147 483,647"_s);
    EXPECT_EQ(T().PodajWage(), 2147483647);
}

// Each refusal of the check before saving, in the order the check asks: the card stays open with the edits
// typed, and nothing is written.
TEST_P(FormularzTowaruAkceptacjaTest, SprawdzenieOdmawiaZapisu)
{
    Baza().ExecSQL(u"insert into GrupaAkcyzowa (Kod, Nazwa, AkcJM, DodJM, PrefiksyCN) values ('P', 'Piwo', 'hl', '', '2203')"_s);
    const int grupa = Baza().PobierzAutoId();
    struct TKomplety : TZapisKartyTowaru {
        bool CzyIstniejeKomplet(TDmQORWDWykazy*, const QString& nazwa) override { return nazwa == u"Wiosna"_s; }
    };
    TUslugiKartyTowaru::Biezace().Zapis = std::make_shared<TKomplety>();
    struct Przypadek {
        const char* opis;
        // The configuration rebuilds the record: it runs before the goods is made.
        std::function<void()> konfiguracja;
        std::function<void(TDmQORTowar&)> ustaw;
        QString komunikat;
        const char* fokus;
    };
    const Przypadek przypadki[] = {
        {"kategoria", [this] { Parametr(u"ObowiazkowaKatWKarcieTow"_s, u"1"_s); }, {},
         u"Uwaga: Kategoria nie została wybrana, wybierz kategorię przed zapisem."_s, nullptr},
        {"CN zestawu", {},
         [grupa](TDmQORTowar& t) {
             // Three parts are declared, but only two excise entries are added, and of these only
             // the second is given a CN code.
             t.UstawAkcyzowy(3);
             t.UstawKodCN(u"22030001"_s);
             t.DodajAkcyze(grupa);
             t.DodajAkcyze(grupa);
             t.PodajAkcyze(1)->UstawKodCN(u"22030002"_s);
         },
         u"Niekompletne dane dla akcyzy: Nie wypełniono kodu CN dla któregoś ze składników zestawu"_s, nullptr},
        {"cena ewidencyjna", [this] { Parametr(u"WymuszanieCenyZak"_s, u"1"_s); }, {},
         u"Nie wpisano ceny ewidencyjnej"_s, "MEdCenaEw"},
        {"marża", [this] { Parametr(u"WymuszanieMarzy"_s, u"1"_s); }, {}, u"Nie wpisano marży"_s, "MEdMarza"},
        {"CKU", [this] { Parametr(u"CentralaTowaryBezCKU"_s, u"0"_s, u"Centrala"_s); }, {},
         u"Nie wpisano CKU: W centrali jest włączona blokada zapisu towarów bez CKU."_s, "EdCKU"},
        {"ZW bez PKWiU", {}, [](TDmQORTowar& t) { t.UstawStawke(-1); },
         u"Brak PKWiU przy stawce ZW: Nie wypełniono pola 'PKWiU' a towar ma stawkę ZW.\r\nCzy mimo to zapisać?"_s,
         "EdIndeks2"},
        {"komplet", [this] { Parametr(u"Komplety"_s, u"1"_s); },
         [](TDmQORTowar& t) { t.UstawOpis(1, u"Zima"_s); },
         u"Zła nazwa kompletu: W polu Opis 1 jest tekst nie odpowiadający nazwie żadnego z zapisanych w bazie "
         u"kompletów.\r\nCzy mimo to zapisać towar?"_s,
         "EdOpis1"},
        {"waga żywności", {}, [](TDmQORTowar& t) { t.UstawZywnosc(true); },
         u"Brak informacji o wadze żywności: Towar ma włączoną flagę \"Żywność\" a nie ma informacji o wadze "
         u"towaru.\nNależy uzupełnić pole \"Waga netto\" lub wybrać jedną z jednostek: tona, kg, dag, gram."_s,
         nullptr},
    };
    // Yes to "Nowy towar" lets each save reach its check. The No for all other titles then turns
    // the checks that merely ask, such as the missing PKWiU, into refusals.
    Odpowiedzi = {{u"Nowy towar"_s, TxTools::idYes}, {QString(), TxTools::idNo}};
    for (const Przypadek& p : przypadki) {
        // Each case starts with the optional checks off, so a setting left by the previous case
        // cannot stop the save earlier with another message.
        for (const char* n : {"ObowiazkowaKatWKarcieTow", "WymuszanieCenyZak", "WymuszanieMarzy", "Komplety"})
            Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, QString::fromLatin1(n), u"0"_s);
        Parametr(u"CentralaTowaryBezCKU"_s, u"1"_s, u"Centrala"_s);
        if (p.konfiguracja)
            p.konfiguracja();
        T().Nowy();
        // A taxed rate is set first, so the missing PKWiU matters only in the case that changes
        // the rate to -1. The case's own changes therefore have to come after this line.
        T().UstawStawke(2300);
        if (p.ustaw)
            p.ustaw(T());
        auto k = Karta();
        Wpisz(*k, "EdNazwa", u"Towar testowy"_s);
        Komunikaty.clear();
        F2(*k);
        EXPECT_EQ(k->PodajWynikModalny(), 0) << p.opis;
        ASSERT_FALSE(Komunikaty.isEmpty()) << p.opis;
        // The save question is logged first, so the refusal is the last message.
        EXPECT_TRUE(Komunikaty.last().contains(p.komunikat)) << p.opis << "\n" << Komunikaty.last().toStdString();
        EXPECT_EQ(Liczba(u"select count(*) from Towar"_s), 0) << p.opis;
        EXPECT_EQ(Tekst(*k, "EdNazwa"), u"Towar testowy"_s) << p.opis;
        if (p.fokus != nullptr) {
            EXPECT_EQ(QApplication::focusWidget(), K(*k, p.fokus)) << p.opis;
        }
    }
}

// On a shop whose head office locks adding codes each of the six refusals has a caption of its own in the
// translations, and its text names the code and its kind.
TEST_P(FormularzTowaruAkceptacjaTest, BlokadaKodowCentraliMaWlasnyTytulKazdegoOkna)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(u"jezyk.txt"_s);
    {
        // The inner block closes the file, so its text is written out before LoadLanguage reads
        // it.
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 1; i <= 6; ++i)
            f.write(u"QorWyDok_FQorFmTw\tdzPTxToolsMsgBoxstrc_str_0000%1\tBlokada %1\n"_s.arg(i).toUtf8());
    }
    ASSERT_TRUE(TMLgTools::LoadLanguage(plik));
    struct Przypadek {
        const char* opis;
        bool ean, inne;
        QString kod, kodDod;
        QString tytul;
        QString komunikat;
    };
    // In each case one kind of code is locked and just one code is of that kind. In the last two
    // the main code is of the allowed kind, so the check gets past it to the additional code. The
    // four cases reach captions 1, 3, 4 and 6.
    const Przypadek przypadki[] = {
        {"kod główny EAN", false, true, u"5900000000017"_s, QString(), u"Blokada 1"_s,
         u"Kod główny jest kodem EAN.\r\nNie wolno dodawać takich kodów!"_s},
        {"kod główny krótki", true, false, u"77"_s, QString(), u"Blokada 3"_s,
         u"Kod główny jest kodem własnym lub krótkim.\r\nNie wolno dodawać takich kodów!"_s},
        {"kod dodatkowy EAN", false, true, u"77"_s, u"5900000000017"_s, u"Blokada 4"_s,
         u"Kod dodatkowy jest kodem EAN.\r\nNie wolno dodawać takich kodów!"_s},
        {"kod dodatkowy krótki", true, false, u"5900000000017"_s, u"78"_s, u"Blokada 6"_s,
         u"Kod dodatkowy jest kodem własnym lub krótkim.\r\nNie wolno dodawać takich kodów!"_s},
    };
    Odpowiedzi = {{u"Nowy towar"_s, TxTools::idYes}, {QString(), TxTools::idNo}};
    for (const Przypadek& p : przypadki) {
        Baza().ZapiszWartoscKonfiguracji(u"PoleceniaZCentrali"_s, u"WolnoDodawacKodyEAN"_s, p.ean ? u"1"_s : u"0"_s);
        Baza().ZapiszWartoscKonfiguracji(u"PoleceniaZCentrali"_s, u"WolnoDodawacKodyInne"_s, p.inne ? u"1"_s : u"0"_s);
        UstawNumerSklepu(3);
        T().Nowy();
        T().UstawStawke(2300);
        T().UstawKod(p.kod);
        if (!p.kodDod.isEmpty())
            T().DodajKodDod(p.kodDod, {});
        auto k = Karta();
        Wpisz(*k, "EdNazwa", u"Towar testowy"_s);
        Komunikaty.clear();
        F2(*k);
        ASSERT_FALSE(Komunikaty.isEmpty()) << p.opis;
        EXPECT_EQ(Komunikaty.last(), p.tytul + u": "_s + p.komunikat) << p.opis;
        EXPECT_EQ(Liczba(u"select count(*) from Towar"_s), 0) << p.opis;
    }
    // The translations are loaded through a static call and not into this fixture, so they are
    // unloaded here to keep the captions of later tests unchanged.
    TMLgTools::UnloadLanguage();
}

TEST_P(FormularzTowaruAkceptacjaTest, ZmianaStawkiPytaZNieDomyslnie)
{
    const int id = Zapisany(u"5901234123457"_s, [](TDmQORTowar& t) { t.UstawStawke(2300); });
    T().Wczytaj(id);
    auto k = Karta();
    Wybierz(*k, "CbStawka", K<QComboBox>(*k, "CbStawka")->findText(u"8 %"_s));
    // Yes to the first question brings the save to the change of rate, where No stops it: the row
    // keeps 2300 and the focus goes back to the rate list.
    Odpowiedzi = {{u"Towar"_s, TxTools::idYes}, {u"Zmiana stawki VAT"_s, TxTools::idNo}};
    Komunikaty.clear();
    F2(*k);
    EXPECT_EQ(k->PodajWynikModalny(), 0);
    ASSERT_EQ(Komunikaty.size(), 2);
    EXPECT_TRUE(Komunikaty[1].startsWith(u"Zmiana stawki VAT: Zmiana stawki z 23 % na 8 %.\r\n\r\nJeśli"_s));
    // 308 is 48 | 4 | 256; the question about the goods type, checked in KodTypIZestaw, expects
    // 52, which is the same without 256.
    EXPECT_EQ(Flagi.last(), 308);
    EXPECT_EQ(Liczba(u"select Stawka from Towar where TowId = :I"_s, {{u"I"_s, id}}), 2300);
    EXPECT_EQ(QApplication::focusWidget(), K(*k, "CbStawka"));
}

// The work after saving runs in the goods' transaction: a failure on an article mate leaves the goods and
// every mate as stored; labels are printed only after the commit.
TEST_P(FormularzTowaruAkceptacjaTest, PoZapisieTowaryArtykuluWJednejTransakcji)
{
    Parametr(u"Artykuly"_s, u"1"_s);
    Parametr(u"CenySprzedazyBrutto"_s, u"0"_s);
    Baza().ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (1, 'Koszula')"_s);
    QList<int> ids;
    for (const char* kod : {"5901234123457", "5901234123464", "5901234123471"})
        ids << Zapisany(QString::fromLatin1(kod), [](TDmQORTowar& t) {
            t.UstawArtId(1);
            t.UstawStawke(2300);
            t.UstawCeneDet(Kwota("10"));
        });
    struct TFake : TZapisKartyTowaru {
        QList<int> Przeceny;
        QStringList Etykiety;
        int BladPrzy = 0;
        void ZapiszPrzeceneZKarty(TDmQORWDWykazy*, TDmQORTowar& towar, Currency stara) override
        {
            // The call is noted before it may fail, so the list also holds the goods on which the
            // error was thrown.
            Przeceny << towar.PodajId();
            EXPECT_EQ(stara, Kwota("10"));
            if (Przeceny.size() == BladPrzy)
                throw EMException(u"przecena nieudana"_s);
        }
        bool CzyDrukEtykiet(TDmQORWDWykazy*) override { return true; }
        void DrukujEtykietePoZmianieCeny(TDmQORWDWykazy*, int towId, bool det, bool hurt, bool, bool) override
        {
            Etykiety << u"%1 %2 %3"_s.arg(towId).arg(det).arg(hurt);
        }
    };
    auto fake = std::make_shared<TFake>();
    TUslugiKartyTowaru::Biezace().Zapis = fake;

    // Markdown is recorded only by the programs that keep it: the connection of program 5.
    auto baza = std::make_unique<TQORBazaDanych>(5, u"1.0.0.0"_s, 0);
    // Zaloguj returns an empty text on success and otherwise the text shown by the failed
    // assertion.
    ASSERT_EQ(baza->Zaloguj(Db().Nazwa(), TestDatabase::Uzytkownik(), TestDatabase::Haslo()), QString());
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza.get());
    wykazy->WczytajWszystkieGrupy();
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, wykazy.get());
    towar->Wczytaj(ids[0]);
    auto k = std::make_unique<TFmQORFormularzTowaru>(nullptr, towar.get());
    k->DostosujWszystkieKontrolki();
    k->show();
    Wpisz(*k, "MEdCenaDet", u"12,00"_s);

    // Prices are read through the fixture's own connection, not the card's, so the result shows
    // what reached the database and not what the card still holds.
    auto ceny = [this] {
        QStringList wynik;
        auto q = Otworz(u"select CenaDet from Towar order by TowId"_s);
        for (q->First(); !q->GetEof(); q->Next())
            wynik << FormatujCene(false, q->FieldByName(u"CenaDet"_s).GetAsCurrency());
        return wynik;
    };
    // The third of three goods fails, after the edited one and the first mate have been handled.
    // All three prices must still read 10,00, which shows that the earlier work was undone too.
    fake->BladPrzy = 3;
    Komunikaty.clear();
    F2(*k);
    EXPECT_EQ(k->PodajWynikModalny(), 0);
    EXPECT_EQ(fake->Przeceny, (QList<int>{ids[0], ids[1], ids[2]}));
    EXPECT_EQ(ceny(), (QStringList{u"10,00"_s, u"10,00"_s, u"10,00"_s}));
    EXPECT_TRUE(Komunikaty.last().contains(u"przecena nieudana"_s)) << Komunikaty.join(u'\n').toStdString();
    EXPECT_TRUE(fake->Etykiety.isEmpty());

    // The list is never empty when it is compared, so 0 means that no call fails. The same card is
    // saved again, which shows that a failed save leaves it usable and its price change intact.
    fake->BladPrzy = 0;
    fake->Przeceny.clear();
    F2(*k);
    EXPECT_EQ(k->PodajWynikModalny(), 1) << Komunikaty.join(u'\n').toStdString();
    EXPECT_EQ(fake->Przeceny, (QList<int>{ids[0], ids[1], ids[2]}));
    EXPECT_EQ(ceny(), (QStringList{u"12,00"_s, u"12,00"_s, u"12,00"_s}));
    // Three goods changed price, but a label is printed only for the one edited, with the retail
    // flag set and the wholesale flag clear.
    EXPECT_EQ(fake->Etykiety, QStringList{u"%1 1 0"_s.arg(ids[0])});
    k.reset();
}

// During a promotion the row keeps the prices in force and the regular ones, as edited, go to the old-price notes.
TEST_P(FormularzTowaruAkceptacjaTest, PromocjaZapisujeCenyZwykleWNotatkach)
{
    Parametr(u"CenySprzedazyBrutto"_s, u"0"_s);
    // The row holds the promotional price of 8, and the notes written below hold the regular one
    // of 10. After the save the row must still have 8 and the notes the edited 11, still under the
    // same HarmId.
    const int id = Zapisany(u"5901234123457"_s, [](TDmQORTowar& t) { t.UstawCeneDet(Kwota("8")); });
    TQORTowStareCeny stare;
    stare.HarmId = 7;
    stare.CenaDet = Kwota("10");
    stare.Zapisz(&Wykazy(), id, false);
    T().Wczytaj(id);
    auto k = Karta();
    T().UstawCeneDet(Kwota("11"));
    F2(*k);
    ASSERT_EQ(k->PodajWynikModalny(), 1) << Komunikaty.join(u'\n').toStdString();
    EXPECT_EQ(Tekst(u"select CenaDet from Towar where TowId = :I"_s, {{u"I"_s, id}}).toDouble(), 8.0);
    TQORTowStareCeny zapisane;
    ASSERT_TRUE(zapisane.Wczytaj(&Wykazy(), id));
    EXPECT_EQ(zapisane.HarmId, 7);
    EXPECT_EQ(zapisane.CenaDet, Kwota("11"));
}

// Switching the price view must refresh the editors: left showing the promotional prices, the regular
// view would take them for regular ones at the next save.
TEST_P(FormularzTowaruAkceptacjaTest, WidokCenPromocyjnychNieNadpisujeZwyklych)
{
    Parametr(u"CenySprzedazyBrutto"_s, u"0"_s);
    const int id = Zapisany(u"5901234123457"_s, [](TDmQORTowar& t) {
        t.UstawCeneDet(Kwota("8"));
        t.UstawCeneEw(Kwota("4"));
    });
    // Sale and purchase prices have separate notes, each with its own HarmId. The four amounts 8,
    // 4, 10 and 5 all differ, so a price that lands in the wrong place can be told apart.
    TQORTowStareCeny stare;
    stare.HarmId = 7;
    stare.CenaDet = Kwota("10");
    stare.Zapisz(&Wykazy(), id, false);
    TQORTowStaraCenaZak staraZak;
    staraZak.HarmId = 8;
    staraZak.CenaEw = Kwota("5");
    staraZak.Zapisz(&Wykazy(), id, false);
    // The two price groups switch separately: F12 changes the view of the sale prices and a click
    // on the label that of the purchase price. A full switch takes both.
    auto przelacz = [](QWidget& k) {
        QTest::keyClick(k.focusWidget() != nullptr ? k.focusWidget() : &k, Qt::Key_F12);
        QTest::mouseClick(K(k, "LblCenaEw1"), Qt::LeftButton);
    };
    auto ceny = [](QWidget& k) { return QStringList{Tekst(k, "MEdCenaDet"), Tekst(k, "MEdCenaEw")}; };
    T().Wczytaj(id);
    {
        auto k = Karta();
        EXPECT_EQ(ceny(*k), (QStringList{u"8,00"_s, u"4,00"_s}));
        przelacz(*k);
        EXPECT_EQ(ceny(*k), (QStringList{u"10,00"_s, u"5,00"_s}));
        EXPECT_TRUE(K<QToolButton>(*k, "SbCenyZwykle")->isChecked());
        EXPECT_FALSE(K<QToolButton>(*k, "SbCenyPromocyjne")->isChecked());
        EXPECT_EQ(K<QLabel>(*k, "LblCenaEw1")->text(), u"C. ew. zwykła:"_s);
        EXPECT_TRUE(K(*k, "MEdCenaDet")->isEnabled());
        Zdjecie(*k, "TsCeny", u"ceny_zwykle_w_promocji"_s);
        przelacz(*k);
        EXPECT_EQ(ceny(*k), (QStringList{u"8,00"_s, u"4,00"_s}));
        EXPECT_EQ(K<QLabel>(*k, "LblCenaEw1")->text(), u"C. ew. promocyjna:"_s);
        // Promotional prices are for viewing only; the same editor was enabled in the regular
        // view.
        EXPECT_FALSE(K(*k, "MEdCenaDet")->isEnabled());
        // The third switch puts the card back in the regular view, so the save runs with 10,00 and
        // 5,00 in the editors. Only the name is changed, and therefore neither the row's prices
        // nor the notes may move.
        przelacz(*k);
        Wpisz(*k, "EdNazwa", u"Chleb razowy"_s);
        F2(*k);
        ASSERT_EQ(k->PodajWynikModalny(), 1) << Komunikaty.join(u'\n').toStdString();
    }
    const QVariantMap p{{u"I"_s, id}};
    EXPECT_EQ(Tekst(u"select Nazwa from Towar where TowId = :I"_s, p), u"Chleb razowy"_s);
    EXPECT_EQ(Tekst(u"select CenaDet from Towar where TowId = :I"_s, p).toDouble(), 8.0);
    EXPECT_EQ(Tekst(u"select CenaEw from Towar where TowId = :I"_s, p).toDouble(), 4.0);
    TQORTowStareCeny zapisane;
    ASSERT_TRUE(zapisane.Wczytaj(&Wykazy(), id));
    EXPECT_EQ(zapisane.CenaDet, Kwota("10"));
    TQORTowStaraCenaZak zapisanaZak;
    ASSERT_TRUE(zapisanaZak.Wczytaj(&Wykazy(), id));
    EXPECT_EQ(zapisanaZak.CenaEw, Kwota("5"));
    T().Wczytaj(id);
    auto k = Karta();
    przelacz(*k);
    EXPECT_EQ(ceny(*k), (QStringList{u"10,00"_s, u"5,00"_s}));
}

TEST_P(FormularzTowaruAkceptacjaTest, NowyTowarDomyslnieNowoscia)
{
    Parametr(u"DomyslnieWlaczonaNowoscTowaru"_s, u"1"_s);
    for (int typ : {0, 2}) {
        T().Nowy();
        // The type is set before the card is opened, because the default novelty of 7 days is
        // decided then; type 2 does not get it.
        T().UstawTypTowaru(typ);
        auto k = Karta();
        EXPECT_EQ(K<QCheckBox>(*k, "CbNowosc")->isChecked(), typ != 2) << typ;
        EXPECT_EQ(T().PodajNowoscPrzez(), typ != 2 ? 7 : 0) << typ;
    }
}

// Goods managed by the outside head-office system: its price mark decides which editors of the head-office
// tab the shop may use, its status mark the purchase status and where it came from.
TEST_P(FormularzTowaruAkceptacjaTest, CenyCentraliWgZnacznikow)
{
    Parametr(u"CenySprzedazyBrutto"_s, u"0"_s);
    Parametr(u"ZarzTowK"_s, u"1"_s, u"KontrolaCentralna"_s);
    const int id = Zapisany(u"2000000000015"_s, [](TDmQORTowar& t) { t.UstawStawke(2300); });
    Wykazy().WymianaZCentrala = true;
    // Row 10 of the notes holds the status mark and row 11 the price mark. Old rows are deleted
    // first so that each case has one of each, and the goods are loaded again to pick them up.
    auto znaczniki = [this, id](const QString& status, const QString& ceny) {
        Baza().ExecSQL(u"delete from Notatki where TowId = :T and Kolejnosc in (10, 11)"_s, {{u"T"_s, id}});
        for (const auto& [wiersz, tekst] : {std::pair{10, status}, std::pair{11, ceny}})
            Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (:T, :K, :X, 0)"_s,
                           {{u"T"_s, id}, {u"K"_s, wiersz}, {u"X"_s, tekst}});
        T().Wczytaj(id);
    };
    struct Przypadek {
        const char* status;
        const char* ceny;
        bool marza, cena, zakres;
        int pozycja;
        bool statusWlaczony;
        QString opis;
    };
    // The status letters Z, D and O select positions 0, 1 and 2, and an empty mark selects 1. L or
    // C in the third field gives the origin, and C locks the list; T or N in the fourth means
    // verified or not. Among the price marks, the one starting with 2 closes every editor. Of
    // those starting with 3, a final N leaves all open, while a final T closes the range and, with
    // T in the fifth field as well, also the margin and the price.
    const Przypadek przypadki[] = {
        {"Z;20230517;L;N;L", "", true, true, true, 0, true, u"Pochodzenie: lokalny, zweryfikowany: nie."_s},
        {"D;20230517;L;T;L", "2;0;10.00;20.00;N;15.00;N", false, false, false, 1, true,
         u"Pochodzenie: lokalny, zweryfikowany: tak."_s},
        {"O;20230517;C;T;C", "3;0;10.00;20.00;T;15.00;T", false, false, false, 2, false,
         u"Pochodzenie: centralny, zweryfikowany: tak."_s},
        {"O;20230517;C;N;L", "3;0;10.00;20.00;N;15.00;T", true, true, false, 2, false,
         u"Pochodzenie: centralny, zweryfikowany: nie."_s},
        {"", "3;0;10.00;20.00;T;15.00;N", true, true, true, 1, true, u"Pochodzenie: lokalny, zweryfikowany: nie."_s},
    };
    for (const Przypadek& p : przypadki) {
        znaczniki(QString::fromLatin1(p.status), QString::fromLatin1(p.ceny));
        auto k = Karta();
        auto* pg = K<QTabWidget>(*k, "PgCtrl");
        ASSERT_TRUE(pg->isTabVisible(pg->indexOf(K(*k, "TsCenyMrv")))) << p.ceny;
        EXPECT_FALSE(pg->isTabVisible(pg->indexOf(K(*k, "TsCeny")))) << p.ceny;
        EXPECT_EQ(K(*k, "MEdMrvMarza")->isEnabled(), p.marza) << p.ceny;
        EXPECT_EQ(K(*k, "MEdMrvCenaSpNetto")->isEnabled(), p.cena) << p.ceny;
        // Prices are typed net here: the gross editor only shows.
        EXPECT_FALSE(K(*k, "MEdMrvCenaSpBrutto")->isEnabled()) << p.ceny;
        EXPECT_EQ(K(*k, "MEdMrvMarzaMin")->isEnabled(), p.zakres) << p.ceny;
        EXPECT_EQ(K(*k, "MEdMrvMarzaMax")->isEnabled(), p.zakres) << p.ceny;
        EXPECT_EQ(K<QComboBox>(*k, "CbMrvStatusZak")->currentIndex(), p.pozycja) << p.status;
        EXPECT_EQ(K(*k, "CbMrvStatusZak")->isEnabled(), p.statusWlaczony) << p.status;
        EXPECT_EQ(K<QLabel>(*k, "LblMrvStatusTow")->text(), p.opis) << p.status;
    }

    // A save that leaves the status as it was keeps its date; the shop's own new status takes today's date.
    znaczniki(u"Z;20230517;L;N;L"_s, QString());
    auto k = Karta();
    F2(*k);
    ASSERT_EQ(k->PodajWynikModalny(), 1) << Komunikaty.join(u'\n').toStdString();
    EXPECT_EQ(Tekst(u"select Tekst from Notatki where TowId = :T and Kolejnosc = 10"_s, {{u"T"_s, id}}),
              u"Z;20230517;L;N;L"_s);
    T().Wczytaj(id);
    k = Karta();
    Wybierz(*k, "CbMrvStatusZak", 2);
    F2(*k);
    ASSERT_EQ(k->PodajWynikModalny(), 1) << Komunikaty.join(u'\n').toStdString();
    // The first eight characters of the compact date are year, month and day, the same form as
    // 20230517 in the mark.
    EXPECT_EQ(Tekst(u"select Tekst from Notatki where TowId = :T and Kolejnosc = 10"_s, {{u"T"_s, id}}),
              u"O;"_s + TdtTools::ToString(TDateTime::Today(), TdtTools::dtfCompact).left(8) + u";L;N;L"_s);
    // A status of central origin is never the shop's to change, even when the list is taken directly.
    znaczniki(u"Z;20230517;C;N;L"_s, QString());
    k = Karta();
    auto* status = K<QComboBox>(*k, "CbMrvStatusZak");
    // The list is disabled for such goods, so the test sets it from code and calls the card's
    // accept step directly, to show that the refusal does not rest on the disabled control.
    status->setCurrentIndex(2);
    k->AkceptujKontrolke(status);
    // It starts at 0 so that the -1 expected below has to come from the record, where it stands
    // for the unchanged Z.
    int stan = 0;
    TDateTime data;
    bool zCentrali = false, zweryfikowany = false, kodZCentrali = false;
    T().PodajZnacznikCentrali(stan, data, zCentrali, zweryfikowany, kodZCentrali);
    EXPECT_EQ(stan, -1);
}

// Within a band of 10 % to 20 % mark-up on a purchase price of 100.00, gross prices at 23 %: typed prices
// and margins are held inside the band, and a new minimum above the maximum moves both.
TEST_P(FormularzTowaruAkceptacjaTest, CenyCentraliWPasmieMarz)
{
    Parametr(u"RachunekMarzy"_s, u"1"_s);
    Parametr(u"CenySprzedazyBrutto"_s, u"1"_s);
    Parametr(u"ZarzTowK"_s, u"1"_s, u"KontrolaCentralna"_s);
    const int id = Zapisany(u"2000000000015"_s, [](TDmQORTowar& t) {
        t.UstawStawke(2300);
        t.UstawCeneEw(Kwota("100"));
        t.UstawCeneDet(Kwota("115"));
    });
    Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (:T, 11, :X, 0)"_s,
                   {{u"T"_s, id}, {u"X"_s, u"3;0;10.00;20.00;N;15.00;N"_s}});
    Wykazy().WymianaZCentrala = true;
    T().Wczytaj(id);
    T().UstawMarze(Kwota("0.15"));
    auto k = Karta();
    auto tekst = [&k](const char* nazwa) {
        // The text comes from the editor's own callback, asked for directly, so no focus or
        // repaint is needed. An editor without a callback gives "<brak>" and fails the comparison.
        auto* e = K<TMEditor>(*k, nazwa);
        return e->OnGetText ? e->OnGetText(true) : u"<brak>"_s;
    };
    EXPECT_EQ(tekst("MEdMrvMarzaMin"), u"10,00"_s);
    EXPECT_EQ(tekst("MEdMrvMarzaMax"), u"20,00"_s);
    // 100 plus 10 % is 110 net, or 110 * 1.23 = 135.30 gross. The upper limit is 120 net and
    // 147.60 gross, and the current 15 % gives 115 net and 141.45 gross.
    EXPECT_EQ(tekst("MEdMrvCenaMinBrutto"), u"135,30"_s);
    EXPECT_EQ(tekst("MEdMrvCenaMaxBrutto"), u"147,60"_s);
    EXPECT_EQ(tekst("MEdMrvCenaMaxNetto"), u"120,00"_s);
    EXPECT_EQ(tekst("MEdMrvCenaSpBrutto"), u"141,45"_s);
    EXPECT_EQ(tekst("MEdMrvCenaPoPromBrutto"), QString());

    const struct {
        const char* cena;
        Currency netto;
    } ceny[] = {{"200", Kwota("120")}, {"100", Kwota("110")}, {"140", Kwota("113.8211")}};
    // 200 gross is 162.60 net, above the band, and is held at 120; 100 gross is 81.30 net, below
    // it, and is raised to 110. 140 gross lies inside, so it stays as 140 / 1.23 = 113.8211.
    for (const auto& c : ceny) {
        Wpisz(*k, "MEdMrvCenaSpBrutto", QString::fromLatin1(c.cena));
        EXPECT_EQ(T().PodajCeneDet(), c.netto) << c.cena;
    }
    // The net editor only shows while prices are typed gross.
    Wpisz(*k, "MEdMrvCenaSpNetto", u"111"_s);
    EXPECT_EQ(T().PodajCeneDet(), Kwota("113.8211"));

    Wpisz(*k, "MEdMrvMarza", u"50"_s);
    EXPECT_EQ(T().PodajMarze(), Kwota("0.2"));
    // The 50 % typed above was held at the maximum of 20 %. A minimum of 30 % is above that, so
    // the maximum and the margin both rise to 30 %, and the saved mark has 30.00 in all three
    // places.
    Wpisz(*k, "MEdMrvMarzaMin", u"30"_s);
    EXPECT_EQ(T().PodajMarze(), Kwota("0.3"));
    EXPECT_EQ(tekst("MEdMrvMarzaMax"), u"30,00"_s);
    Zdjecie(*k, "TsCenyMrv", u"centrala"_s);
    F2(*k);
    ASSERT_EQ(k->PodajWynikModalny(), 1) << Komunikaty.join(u'\n').toStdString();
    EXPECT_EQ(Tekst(u"select Tekst from Notatki where TowId = :T and Kolejnosc = 11"_s, {{u"T"_s, id}}),
              u"3;0.0000;30.00;30.00;N;30.00;N"_s);
}

// Lot profiles: offered only where the database handles lots; a profile beyond the list shows the first one,
// and the one chosen is saved.
TEST_P(FormularzTowaruAkceptacjaTest, ProfilePartiiZKonfiguracji)
{
    const int id = Zapisany(u"5901234123457"_s);
    T().Wczytaj(id);
    auto bez = Karta();
    EXPECT_TRUE(K(*bez, "CbObslugaPartii")->isHidden());
    EXPECT_TRUE(K(*bez, "LblObslugaPartii")->isHidden());
    bez.reset();

    // Marking this upgrade as done is what makes the database one that handles lots; until then
    // the list and its label stay hidden.
    Baza().OznaczUpgrade(117);
    Baza().ZapiszWartoscKonfiguracji(u"ProfilePrtMag"_s, u"A00_Nazwa"_s, u"Zwykłe"_s);
    Baza().ZapiszWartoscKonfiguracji(u"ProfilePrtMag"_s, u"A01_Nazwa"_s, u"Paszporty"_s);
    // The two profiles named above take positions 0 and 1, so 7 points past the end of the list.
    Baza().ExecSQL(u"update Towar set ObslugaPartii = 7 where TowId = :T"_s, {{u"T"_s, id}});
    T().Wczytaj(id);
    auto k = Karta();
    auto* cb = K<QComboBox>(*k, "CbObslugaPartii");
    EXPECT_FALSE(cb->isHidden());
    ASSERT_EQ(cb->count(), 2);
    EXPECT_EQ(cb->itemText(1), u"Paszporty"_s);
    EXPECT_EQ(cb->currentIndex(), 0);
    K<QTabWidget>(*k, "PgCtrl")->setCurrentWidget(K(*k, "TsOpisDodatkowy"));
    Wybierz(*k, "CbObslugaPartii", 1);
    Zdjecie(*k, "TsOpisDodatkowy", u"partie"_s);
    F2(*k);
    ASSERT_EQ(k->PodajWynikModalny(), 1) << Komunikaty.join(u'\n').toStdString();
    EXPECT_EQ(Tekst(u"select ObslugaPartii from Towar where TowId = :T"_s, {{u"T"_s, id}}).toInt(), 1);
}

// With categories assigned to assortments the list keeps those of the goods' assortment; a chain's goods in a
// shop keeps them all.
TEST_P(FormularzTowaruAkceptacjaTest, KategorieWgAsortymentu)
{
    QList<int> kategorie;
    for (const char* nazwa : {"Alfa", "Beta", "Gamma"}) {
        Baza().ExecSQL(u"insert into Kategoria (Nazwa) values (:N)"_s, {{u"N"_s, QString::fromLatin1(nazwa)}});
        kategorie << Baza().PobierzAutoId();
    }
    Parametr(u"PrzydzialKategoriiDoAsortymentow"_s, u"1"_s);
    TQORPrzydzialKategoriiDoAsortymentu przydzial(&Wykazy(), &Baza());
    przydzial.Wlaczony = true;
    // Only "Beta" is assigned to the assortment, so the other two categories must disappear from
    // the list.
    przydzial.DodajKategorie(kategorie[1]);
    przydzial.Zapisz(AsId);
    // Each call opens a card of its own, because the list is filled for the goods held in T() at
    // that moment. That record has to be prepared before the call.
    auto pozycje = [this] {
        auto k = Karta();
        auto* cb = K<QComboBox>(*k, "CbKategoria");
        QStringList wynik;
        for (int i = 0; i < cb->count(); ++i)
            wynik << cb->itemText(i);
        return wynik;
    };

    T().Nowy();
    EXPECT_EQ(pozycje(), (QStringList{u"<nie wybrana>"_s, u"Beta"_s}));
    T().Nowy();
    // Goods without an assortment have no categories to offer, and just the "not chosen" entry is
    // left.
    T().UstawAsId(-1);
    EXPECT_EQ(pozycje(), QStringList{u"<nie wybrana>"_s});

    const int id = Zapisany(u"5901234123457"_s);
    // A CKU together with a shop number makes these chain goods in a shop, so the assignment no
    // longer narrows the list and all three names come back.
    Baza().ExecSQL(u"update Towar set CKU = 'P000001' where TowId = :T"_s, {{u"T"_s, id}});
    UstawNumerSklepu(3);
    T().Wczytaj(id);
    EXPECT_EQ(pozycje(), (QStringList{u"<nie wybrana>"_s, u"Alfa"_s, u"Beta"_s, u"Gamma"_s}));
}

// The producer's and the country's names, read when the goods names them; one that cannot be read says so.
TEST_P(FormularzTowaruAkceptacjaTest, ProducentIKrajPochodzenia)
{
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa, Producent) values ('Tłocznia', 1)"_s);
    const int producent = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into Kraj (Kod, Nazwa) values ('PL', 'Polska')"_s);
    const int kraj = Baza().PobierzAutoId();
    const int id = Zapisany(u"5901234123457"_s, [&](TDmQORTowar& t) {
        t.UstawProducenta(producent);
        t.UstawKrajIdPochodzenia(kraj);
    });
    T().Wczytaj(id);
    auto k = Karta();
    EXPECT_EQ(Tekst(*k, "EdProducent"), u"Tłocznia"_s);
    EXPECT_EQ(Tekst(*k, "EdKrajPochodzenia"), u"Polska"_s);
    EXPECT_TRUE(K(*k, "SbKasujProducenta")->isEnabled());
    EXPECT_TRUE(K(*k, "SbKasujKrajPochodzenia")->isEnabled());
    Zdjecie(*k, "TsDostawcy", u"producent"_s);

    // This id is 100 past the producer just added, so no name can be read for it, and the field
    // says so. A country of -1 is no country at all: its field is empty and there is nothing to
    // clear.
    T().UstawProducenta(producent + 100);
    T().UstawKrajIdPochodzenia(-1);
    // The record was changed behind the card's back, so the controls have to be refreshed before
    // they are read.
    k->DostosujWszystkieKontrolki();
    EXPECT_EQ(Tekst(*k, "EdProducent"), u"<błąd odczytu>"_s);
    EXPECT_EQ(Tekst(*k, "EdKrajPochodzenia"), QString());
    EXPECT_FALSE(K(*k, "SbKasujKrajPochodzenia")->isEnabled());
}
