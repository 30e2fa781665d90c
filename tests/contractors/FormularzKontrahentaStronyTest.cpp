/*
 * Drives the contractor window as a user would, with clicks, typed text and Enter, and checks that
 * the pages for the contractor's roles pass their values to the record, to the database and back.
 * A test creates a record, opens a window on it and then compares what the widgets show with what
 * the record returns. Messages raised on the way are gathered in a TPytania object, whose list is
 * cleared between steps so that a later count covers one step only. Other windows and the
 * producers' discounts are replaced by lambdas working on the test's own variables, so these have
 * to outlive the window that calls them.
 */
#include "contractors/DmQORKontrahent.h"
#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "framework/DmQORListaElementow.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORListaMagazynow.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/contractors/FormularzKontrahentaTest.h"
#include "tests/support/OknoWyboru.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class FormularzKontrahentaStronyTest : public FormularzKontrahentaTest
{
protected:
    // A widget that is no page of PgCtrl has the index -1, for which isTabVisible() answers false,
    // so a false result means hidden or not a page at all.
    static bool Widoczna(TFmQORFormularzKontrahenta& o, QWidget* strona)
    {
        return o.PgCtrl->isTabVisible(o.PgCtrl->indexOf(strona));
    }
    // Types a name into a row of the persons' grid and presses Enter, as a user does.
    static void WpiszOsobe(TFmQORFormularzKontrahenta& o, int wiersz, const QString& nazwisko)
    {
        // Queued events, the view's delayed layout among them, are delivered before an editor is
        // opened on the row.
        QApplication::processEvents();
        const QModelIndex indeks = o.GrOsoby->model()->index(wiersz, 0);
        o.GrOsoby->setCurrentIndex(indeks);
        o.GrOsoby->edit(indeks);
        QLineEdit* edytor = nullptr;
        // Qt deletes a closed cell editor later, through the event loop, so the viewport can still
        // hold hidden editors of earlier edits. The visible one belongs to the row just opened.
        for (QLineEdit* e : o.GrOsoby->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                edytor = e;
        // A fatal assertion leaves only the function it stands in, which has to return void: the
        // test is marked as failed but goes on after the call.
        ASSERT_NE(edytor, nullptr);
        // The whole content is replaced, so on a row that holds a name this renames the person,
        // and an empty text is how the tests remove one.
        edytor->setText(nazwisko);
        QTest::keyClick(edytor, Qt::Key_Return);
        // Qt's item delegates commit on Return through a queued call, so the model changes only
        // once the events are processed. Without this line a check right after the call would see
        // the old rows.
        QApplication::processEvents();
    }
    // The placeholder for a new person is a row like any other here, so expected lists have to
    // name it, and names have to be listed in the order the grid shows them.
    static QStringList Wiersze(TFmQORFormularzKontrahenta& o)
    {
        QStringList w;
        for (int i = 0; i < o.GrOsoby->model()->rowCount(); ++i)
            w << o.GrOsoby->model()->index(i, 0).data().toString();
        return w;
    }
    // The tests call this before they create the record and the window, so that both start from
    // the changed setting.
    void UstawParametr(int numer, int wartosc) { Wykazy()->ParametrWgNumeru(numer)->SetAsInteger(wartosc); }
    int NowyMagazyn(const QString& nazwa)
    {
        Baza().ExecSQL(u"insert into Magazyn (Nazwa) values (:N)"_s, {{u"N"_s, nazwa}});
        // The id has to be read straight after the insert and through the same Baza(), before
        // another insert can replace it.
        return Baza().PobierzAutoId();
    }
};

// TEST_P bodies run only for the parameters their suite is instantiated with, so the fixture needs
// this line besides the tests themselves.
TRELVO_NA_OBU_SILNIKACH(FormularzKontrahentaStronyTest);

// The test has two halves. In the first a window fills the record and F2 saves it; in the second a
// separate record object loads the same id, so the values checked there come from the database and
// not from memory.
TEST_P(FormularzKontrahentaStronyTest, RolePagesPersonsAndShopReachTheDatabaseAndComeBack)
{
    TPytania pytania;
    pytania.ZapisBezPytania = true;
    UstawParametr(269, 1);
    const int magazyn = NowyMagazyn(u"Sklepowy"_s);
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaMagazynow>([&](TDmQORListaElementow& lista, int) {
        // The substitute picks the store by moving the list's position: UstawPozycje makes a row
        // current, PodajId reads that row, and WynikOK is returned with the list still standing on
        // the match. If no row has the id, the choice is cancelled and the check of EdMagazyn
        // fails.
        return std::make_unique<TOknoWyboru>([&lista, magazyn](TOknoWyboru&) {
            lista.Wczytaj();
            for (int i = 0; i < lista.PodajIlosc(); ++i) {
                lista.UstawPozycje(i);
                if (lista.PodajId() == magazyn)
                    return int(TDmQORListaElementow::WynikOK);
            }
            return int(TDmQORListaElementow::WynikAnuluj);
        });
    });
    // The persons' editor takes the 60 characters the card keeps of a name, its blanks among them; the name
    // is kept trimmed.
    const QString dlugie = QString(61, u'Z');
    // Two blanks, 61 letters and two blanks are typed, 65 characters in all. The first 60 are the
    // two blanks and 58 letters, and trimming leaves the 58 letters.
    const QString zachowane = dlugie.left(58);
    auto k = Nowy();
    k->Nowy();
    // Declared outside the block because the window has to be gone before the record is loaded
    // again, while the id is still needed.
    int id = -1;
    {
        auto okno = Okno(*k);
        TFmQORFormularzKontrahenta& o = *okno;
        Wpisz(o.EdNazwa, u"Hurtownia Wschód"_s);
        Wpisz(o.EdNIP, u"5250001009"_s);
        EXPECT_FALSE(Widoczna(o, o.TsDostawca));
        // click() also emits clicked(), which setChecked() does not, so the window's reaction to a
        // user is what gets tested.
        o.CbDostawca->click();
        o.CbOdbiorca->click();
        // The pages and the payer boxes follow the roles at once.
        EXPECT_TRUE(Widoczna(o, o.TsDostawca));
        EXPECT_TRUE(Widoczna(o, o.TsOdbiorca));
        EXPECT_TRUE(o.CbDostPlatnik->isChecked());
        EXPECT_TRUE(o.CbOdbPlatnik->isChecked());
        EXPECT_TRUE(o.MEdRabatOdbiorcy->isEnabled());

        o.PgCtrl->setCurrentWidget(o.TsDostawca);
        // Raw currency units are hundredths: a typed 5 is raw 500, and the box rewrites it with
        // two decimals and the locale's own separator.
        Wpisz(o.MEdRabatDostawcy, u"5"_s);
        EXPECT_EQ(k->PodajRabatDost(), Currency::FromRaw(500));
        EXPECT_EQ(o.MEdRabatDostawcy->text(), QLocale().toString(5.0, 'f', 2));
        // Zero is no accepted lead time: it is raised to 1, and the box shows the corrected number
        // at once.
        Wpisz(o.EdCzasRealZam, u"0"_s);
        EXPECT_EQ(o.EdCzasRealZam->text(), u"1"_s);
        // Leaving the entry-method box takes nothing; Enter on it does.
        const int metoda = k->PodajMetodeWprPozDokDost();
        o.CbMetodaWprPozDokDost->setCurrentIndex(1);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so the
        // signal is sent by hand. The record must still hold the former method afterwards.
        emit o.CbMetodaWprPozDokDost->activated(1);
        EXPECT_EQ(k->PodajMetodeWprPozDokDost(), metoda);
        // ZatwierdzAktywnaKontrolke takes no argument and works on the active control, so the box
        // needs the focus first.
        o.CbMetodaWprPozDokDost->setFocus();
        o.ZatwierdzAktywnaKontrolke();
        EXPECT_EQ(k->PodajMetodeWprPozDokDost(), 1);

        o.PgCtrl->setCurrentWidget(o.TsOdbiorca);
        // An emptied limit is not the same as 0: after the reload below it reads -1, and the
        // reopened window shows the field empty again.
        Wpisz(o.EdMaxPoTermPlat, QString());
        // Choosing item 1 is enough to bring 30 into the length field; nothing is typed there.
        Wybierz(o.CbOkresRozliczeniowy, 1);
        EXPECT_EQ(o.EdOkresRozliczeniowy->text(), u"30"_s);
        // This box does not pass its choice on at once: the record is expected to keep the former
        // value here, and the new one, 1, is checked only after the save.
        const int kwotySprzedazy = k->PodajKwotySprzedazy();
        Wybierz(o.CbSprzBrutto, 1);
        EXPECT_EQ(k->PodajKwotySprzedazy(), kwotySprzedazy);
        EXPECT_EQ(Wiersze(o), QStringList{u"<nowa osoba>"_s});
        // The first name goes into row 0, where the placeholder stood, and pushes the placeholder
        // to row 1, which is why the second name is typed there.
        WpiszOsobe(o, 0, u"  "_s + dlugie + u"  "_s);
        WpiszOsobe(o, 1, u"Adam Nowak"_s);
        EXPECT_EQ(Wiersze(o), (QStringList{u"Adam Nowak"_s, zachowane, u"<nowa osoba>"_s}));
        // After Enter the selection stands on the placeholder again, now row 2, ready for the next
        // name.
        EXPECT_EQ(o.GrOsoby->currentIndex().row(), 2);

        o.CbSklep->click();
        EXPECT_TRUE(Widoczna(o, o.TsSklep));
        o.PgCtrl->setCurrentWidget(o.TsSklep);
        EXPECT_EQ(o.EdNrSklepu->text(), u"1"_s);
        // The priority ends at 999, so the typed 1500 is stored as 999, as the reloaded record and
        // the reopened window show.
        Wpisz(o.MEdPriorytetRozdzialuStanu, u"1500"_s);
        // These two boxes share one description entry, number 100, which reads NWTW;NWPR after the
        // reload when both are ticked.
        o.CbBlokWSklepieNwTow->click();
        o.CbBlokWSklepieNwPrasy->click();
        // The click opens the substitute registered above instead of a real list, so it returns
        // without waiting for a user.
        o.SbMagazyn->click();
        EXPECT_EQ(o.EdMagazyn->text(), u"Sklepowy"_s);
        Zrzut(o, u"kontrahent_odbiorca"_s);

        // Cleared so that, if the save fails, the texts printed with the check below are those of
        // the save alone.
        pytania.Teksty.clear();
        o.EdNazwa->setFocus();
        QTest::keyClick(o.EdNazwa, Qt::Key_F2);
        EXPECT_EQ(o.PodajWynikModalny(), 1) << pytania.Teksty.join(u'\n').toStdString();
        id = k->PodajId();
    }
    // Registering an empty function takes the substitute back. Its lambda refers to this test's
    // local magazyn and must not be called after the test has ended.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaMagazynow>({});
    // The rest of the test depends on this id, so it stops here without a valid one.
    ASSERT_GT(id, 0);

    auto z = Nowy();
    z->Wczytaj(id);
    EXPECT_TRUE(z->CzyDostawca());
    EXPECT_TRUE(z->CzyOdbiorca());
    EXPECT_TRUE(z->CzyDostawcaPlatnikiem());
    EXPECT_TRUE(z->CzyOdbiorcaPlatnikiem());
    EXPECT_EQ(z->PodajRabatDost(), Currency::FromRaw(500));
    EXPECT_EQ(z->PodajCzasRealZam(), 1);
    EXPECT_EQ(z->PodajMaxPoTermPlat(), -1);
    EXPECT_EQ(z->PodajMetodeWprPozDokDost(), 1);
    EXPECT_EQ(z->PodajKwotySprzedazy(), 1);
    EXPECT_EQ(z->PodajRodzajOkresuRozliczeniowego(), 1);
    EXPECT_EQ(z->PodajOkresRozliczeniowy(), 30);
    EXPECT_EQ(z->PodajPriorytetRozdzialuStanu(), 999);
    EXPECT_EQ(z->PodajOpis(100), u"NWTW;NWPR"_s);
    // A contractor that is no natural-person shop gets no owner's birth date.
    EXPECT_TRUE(z->PodajOpis(147).isEmpty());
    // One count checks three things together: the shop's row carries the contractor's id, it has
    // the proposed number 1, and it points at the chosen store.
    EXPECT_EQ(Liczba(u"select count(*) from Sklep where SklepId = :Id and NrSklepu = 1 and MagId = :M"_s,
                     {{u"Id"_s, id}, {u"M"_s, magazyn}}),
              1);
    // Two persons match, so the ordering decides which name is read first.
    EXPECT_EQ(Tekst(u"select Nazwisko from Osoba where KontrId = :Id order by Nazwisko"_s, {{u"Id"_s, id}}),
              u"Adam Nowak"_s);
    EXPECT_EQ(Liczba(u"select count(*) from Osoba where KontrId = :Id and Nazwisko = :N"_s,
                     {{u"Id"_s, id}, {u"N"_s, zachowane}}),
              1);

    auto okno = Okno(*z);
    TFmQORFormularzKontrahenta& o = *okno;
    EXPECT_TRUE(o.CbDostawca->isChecked());
    EXPECT_TRUE(Widoczna(o, o.TsSklep));
    EXPECT_EQ(o.EdCzasRealZam->text(), u"1"_s);
    EXPECT_TRUE(o.EdMaxPoTermPlat->text().isEmpty());
    EXPECT_EQ(o.CbOkresRozliczeniowy->currentIndex(), 1);
    EXPECT_EQ(o.CbSprzBrutto->currentIndex(), 1);
    EXPECT_EQ(o.MEdPriorytetRozdzialuStanu->text(), u"999"_s);
    EXPECT_TRUE(o.CbBlokWSklepieNwTow->isChecked());
    EXPECT_TRUE(o.CbBlokWSklepieNwPrasy->isChecked());
    EXPECT_EQ(o.EdMagazyn->text(), u"Sklepowy"_s);
    // Two names and the placeholder.
    EXPECT_EQ(Wiersze(o).size(), 3);
    // The goods list opens up once the contractor is saved; for an unsaved one the producer's
    // button stays disabled, as the next test checks.
    EXPECT_TRUE(o.SbTowaryDostawcy->isEnabled());
}

TEST_P(FormularzKontrahentaStronyTest, EditsThatAreNoNumbersKeepTheStoredValues)
{
    TPytania pytania;
    pytania.ZapisBezPytania = true;
    UstawParametr(67, 1);
    auto k = Nowy();
    k->Nowy();
    k->UstawProducent(true);
    k->UstawDostawca(true);
    k->UstawOdbiorca(true);
    // The counter and the payment term get values other than zero, so that a kept value can be
    // told from one that was reset.
    k->UstawLicznikArtykulow(41);
    k->UstawTermPlatDost(14);
    // Payment forms the lists have no item for, such as one since removed from the dictionary.
    k->UstawFormaPlatDost(9);
    k->UstawFormaPlatOdb(12);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    // The article counter alone takes a text that is no whole number, an emptied field among them, as 0, so
    // that the numbering starts again; a number past the nine digits it ever took is refused with its bound
    // and left as typed, the counter kept.
    const struct {
        QString Tekst;
        int Licznik;
        // Equals the counter in every row but the refused one, where the typed text stays in the
        // box.
        QString Pokazuje;
    } liczniki[] = {
        {u" 57 "_s, 57, u"57"_s},
        {u"abc"_s, 0, u"0"_s},
        {u"1 234"_s, 1234, u"1234"_s},
        {QString(), 0, u"0"_s},
        {u"41"_s, 41, u"41"_s},
        {u"12,5"_s, 0, u"0"_s},
        {u"999 999 999"_s, 999'999'999, u"999999999"_s},
        {u"1000000000"_s, 999'999'999, u"1000000000"_s},
    };
    // The order of the rows matters, since each starts from the counter the previous one left. The
    // texts taken as 0 each follow a counter that is not zero, so the reset is visible, and the
    // refused number follows 999 999 999, which therefore has to survive.
    for (const auto& l : liczniki) {
        SCOPED_TRACE(l.Tekst.toStdString());
        pytania.Teksty.clear();
        // The flag is lowered for each row, so that it tells about this entry alone. For the
        // refused number the counter stays as it was and the flag has to stay down.
        k->ZmianaLicznikaArtykulow = false;
        const int byl = k->PodajLicznikArtykulow();
        Wpisz(o.EdLicznikArtykulow, l.Tekst);
        EXPECT_EQ(k->PodajLicznikArtykulow(), l.Licznik);
        EXPECT_EQ(o.EdLicznikArtykulow->text(), l.Pokazuje);
        EXPECT_EQ(k->ZmianaLicznikaArtykulow, l.Licznik != byl);
        if (l.Tekst == u"1000000000"_s) {
            // A gathered text holds the title, a bar and the message; section() from 1 leaves the
            // message.
            EXPECT_EQ(pytania.Teksty.join(u'\n').section(u'|', 1),
                      u"Licznik artykułów może wynosić najwyżej 999 999 999."_s);
        } else {
            EXPECT_TRUE(pytania.Teksty.isEmpty()) << pytania.Teksty.join(u'\n').toStdString();
        }
    }
    // A counter an earlier version let in past the nine digits is kept when the window is taken in below.
    k->UstawLicznikArtykulow(1'500'000'000);
    // The counter was set on the record directly, past the box, so the box is brought up to date
    // before the window is taken in.
    o.DostosujKontrolke(o.EdLicznikArtykulow);
    Wpisz(o.EdTermPlatDost, u"x1"_s);
    EXPECT_EQ(k->PodajTermPlatDost(), 14);
    // Unlike the text before it, 0 is a valid term and replaces the 14.
    Wpisz(o.EdTermPlatDost, u"0"_s);
    EXPECT_EQ(k->PodajTermPlatDost(), 0);

    // A discount out of range is refused with its range and the record keeps the former value.
    for (const QString& tekst : {u"100"_s, u"-3"_s, u"abc"_s}) {
        pytania.Teksty.clear();
        Wpisz(o.MEdRabatDostawcy, tekst);
        // Fatal, because the next line indexes the first message.
        ASSERT_EQ(pytania.Teksty.size(), 1) << tekst.toStdString();
        EXPECT_TRUE(pytania.Teksty[0].contains(u"Dopuszczalny zakres:"_s)) << pytania.Teksty[0].toStdString();
        EXPECT_EQ(k->PodajRabatDost(), Currency()) << tekst.toStdString();
    }
    // The highest discount accepted, raw 9999, just below the refused 100.
    Wpisz(o.MEdRabatDostawcy, u"99,99"_s);
    EXPECT_EQ(k->PodajRabatDost(), Currency::FromRaw(9999));
    // Emptying the box sets the discount to zero, and the box stays empty instead of showing a
    // zero.
    Wpisz(o.MEdRabatDostawcy, QString());
    EXPECT_EQ(k->PodajRabatDost(), Currency());
    EXPECT_TRUE(o.MEdRabatDostawcy->text().isEmpty());

    // Taking the whole window in keeps them rather than putting the first form, cash, in their place.
    o.AkceptujWszystkieKontrolki();
    EXPECT_EQ(k->PodajLicznikArtykulow(), 1'500'000'000);
    EXPECT_EQ(k->PodajFormaPlatDost(), 9);
    EXPECT_EQ(k->PodajFormaPlatOdb(), 12);
    // A form the user does choose replaces the unknown one.
    Wybierz(o.CbFormaPlatOdb, 1);
    EXPECT_EQ(k->PodajFormaPlatOdb(), 1);

    // The goods lists of an unsaved contractor stay shut.
    int otwarte = 0;
    TUslugiFormularzaKontrahenta::Biezace().PokazTowaryKontrahenta = [&](TDmQORWDWykazy*, TDmQORKontrahent&, int) {
        ++otwarte;
    };
    EXPECT_FALSE(o.SbTowaryProducenta->isEnabled());
    // The handler is called directly because click() does nothing on a disabled button; it has to
    // refuse by itself.
    o.SbTowaryProducentaClick();
    EXPECT_EQ(otwarte, 0);
}

TEST_P(FormularzKontrahentaStronyTest, PersonsGridRenamesRemovesAndRefusesDuplicates)
{
    auto k = Nowy();
    k->Nowy();
    k->UstawOdbiorca(true);
    // The names take rows 0 to 2 and the placeholder row 3. The row numbers used below follow from
    // this and shift with each change.
    for (const char* n : {"Bogdan", "Celina", "Ewa"})
        k->DodajOsobeKontaktowa(QString::fromUtf8(n));
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    o.PgCtrl->setCurrentWidget(o.TsOdbiorca);
    // A duplicate in another letter case adds nothing, without a word, and the placeholder stays selected; a
    // renamed name moves to its place and Enter follows it there; an emptied name gives its row to the next.
    TPytania pytania;
    WpiszOsobe(o, 3, u"celina"_s);
    EXPECT_EQ(Wiersze(o), (QStringList{u"Bogdan"_s, u"Celina"_s, u"Ewa"_s, u"<nowa osoba>"_s}));
    EXPECT_TRUE(pytania.Teksty.isEmpty()) << pytania.Teksty.join(u"; "_s).toStdString();
    EXPECT_EQ(o.GrOsoby->currentIndex().row(), 3);
    WpiszOsobe(o, 2, u"Alicja"_s);
    EXPECT_EQ(Wiersze(o), (QStringList{u"Alicja"_s, u"Bogdan"_s, u"Celina"_s, u"<nowa osoba>"_s}));
    EXPECT_EQ(o.GrOsoby->currentIndex().row(), 0);
    WpiszOsobe(o, 1, QString());
    EXPECT_EQ(Wiersze(o), (QStringList{u"Alicja"_s, u"Celina"_s, u"<nowa osoba>"_s}));
    EXPECT_EQ(o.GrOsoby->currentIndex().row(), 1);
    // Emptying the last name selects the placeholder.
    WpiszOsobe(o, 1, QString());
    EXPECT_EQ(Wiersze(o), (QStringList{u"Alicja"_s, u"<nowa osoba>"_s}));
    EXPECT_EQ(o.GrOsoby->currentIndex().row(), 1);
}

TEST_P(FormularzKontrahentaStronyTest, PersonsOfAContractorThatMayNotBeModifiedAreOnlyListed)
{
    auto zapisany = Nowy();
    zapisany->Nowy();
    zapisany->UstawNazwa(u"Cudza firma"_s);
    zapisany->UstawOdbiorca(true);
    zapisany->DodajOsobeKontaktowa(u"Anna"_s);
    zapisany->DodajOsobeKontaktowa(u"Beata"_s);
    const int id = zapisany->Zapisz();
    // A user holding only the right to change taxpayer statuses.
    Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj <> 243"_s);
    // The record gets a connection and lists of its own, made after the rights were deleted, so
    // nothing read under the former rights is used. They are handed on as bare pointers, and their
    // order of declaration lets the window go first, then the record, the lists and the
    // connection.
    auto polaczenie = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenie.get());
    auto k = Nowy(wykazy.get());
    k->Wczytaj(id);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    o.PgCtrl->setCurrentWidget(o.TsOdbiorca);
    // No placeholder row, grey names, no editor, and a name that reaches the grid anyway changes nothing.
    EXPECT_EQ(Wiersze(o), (QStringList{u"Anna"_s, u"Beata"_s}));
    const QModelIndex pierwszy = o.GrOsoby->model()->index(0, 0);
    EXPECT_EQ(pierwszy.data(Qt::ForegroundRole).value<QColor>(),
              QPalette().color(QPalette::Disabled, QPalette::Text));
    EXPECT_FALSE(o.GrOsoby->model()->flags(pierwszy) & Qt::ItemIsEditable);
    EXPECT_EQ(o.GrOsoby->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Called directly, since no editor can open. An empty text on row 0 would remove Anna, and row
    // 2 is where the placeholder would stand after two names.
    o.GrOsobyAcceptText(0, 0, QString());
    o.GrOsobyAcceptText(0, 2, u"Celina"_s);
    EXPECT_EQ(Wiersze(o), (QStringList{u"Anna"_s, u"Beata"_s}));
}

TEST_P(FormularzKontrahentaStronyTest, PersonsPlaceholderStaysGreenWhenSelected)
{
    auto k = Nowy();
    k->Nowy();
    k->UstawOdbiorca(true);
    k->DodajOsobeKontaktowa(u"Bogdan"_s);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    o.PgCtrl->setCurrentWidget(o.TsOdbiorca);
    // Pixels of the row's text that are plainly of the given green, on whatever the row is drawn over.
    const auto zielone = [&o](int wiersz, bool jasne) {
        // visualRect() answers in the viewport's coordinates, so the picture has to be taken from
        // the viewport and not from the grid with its header and frame.
        const QRect r = o.GrOsoby->visualRect(o.GrOsoby->model()->index(wiersz, 0));
        const QImage obraz = o.GrOsoby->viewport()->grab(r).toImage();
        int n = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x) {
                const QColor c = obraz.pixelColor(x, y);
                // Each matching pixel adds one. Pure green (0, 255, 0) counts as bright and (0,
                // 128, 0) as dark; white and grey fall out through their red and blue.
                n += c.red() < 60 && c.blue() < 60 && (jasne ? c.green() > 200 : c.green() > 100 && c.green() < 160);
            }
        return n;
    };
    // Row 0 is Bogdan and row 1 the placeholder, dark green while it is not selected.
    EXPECT_GT(zielone(1, false), 0);
    // The grid gets the focus first, so that the selection is drawn as in a grid in use; the
    // placeholder then has to turn bright green.
    o.GrOsoby->setFocus();
    o.GrOsoby->setCurrentIndex(o.GrOsoby->model()->index(1, 0));
    EXPECT_GT(zielone(1, true), 0);
    // A name's row keeps the grid's own colours when selected.
    o.GrOsoby->setCurrentIndex(o.GrOsoby->model()->index(0, 0));
    EXPECT_EQ(zielone(0, true), 0);
}

TEST_P(FormularzKontrahentaStronyTest, EnterInThePersonsGridTakesTheNameAndGoesToTheNextRow)
{
    auto k = Nowy();
    k->Nowy();
    k->UstawNazwa(u"Odbiorca"_s);
    k->UstawOdbiorca(true);
    k->DodajOsobeKontaktowa(u"Anna"_s);
    k->DodajOsobeKontaktowa(u"Beata"_s);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    o.PgCtrl->setCurrentWidget(o.TsOdbiorca);
    QApplication::processEvents();
    o.PokazKontrolke(o.GrOsoby);
    o.GrOsoby->setCurrentIndex(o.GrOsoby->model()->index(0, 0));
    // Starts as true, so a false afterwards can only have been set by ObsluzEnter.
    bool dalej = true;
    o.ObsluzEnter(o.GrOsoby, dalej, false);
    EXPECT_FALSE(dalej) << "the focus stays in the grid";
    EXPECT_EQ(o.GrOsoby->currentIndex().row(), 1);
    // A name being typed is taken before the move.
    o.GrOsoby->edit(o.GrOsoby->currentIndex());
    // No Return key is sent here: ObsluzEnter itself has to take the text from the open editor.
    for (QLineEdit* e : o.GrOsoby->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            e->setText(u"Bożena"_s);
    o.ObsluzEnter(o.GrOsoby, dalej, false);
    QApplication::processEvents();
    // Only the two names matter here; the placeholder after them is cut off.
    EXPECT_EQ(Wiersze(o).mid(0, 2), (QStringList{u"Anna"_s, u"Bożena"_s}));
    EXPECT_FALSE(dalej);
}

TEST_P(FormularzKontrahentaStronyTest, PayerOnAnInvoiceStaysPayer)
{
    TPytania pytania;
    pytania.ZapisBezPytania = true;
    auto k = Nowy();
    k->Nowy();
    k->UstawNazwa(u"Płatnik"_s);
    k->UstawOdbiorca(true);
    k->UstawOdbiorcaPlatnikiem(true);
    k->Zapisz();
    const int id = k->PodajId();
    Baza().ExecSQL(u"insert into Dok (TypDok, NrDok) values (33, 'FV 1/2024')"_s);
    const int dok = Baza().PobierzAutoId();
    // This link between a document and the contractor is what blocks the box: the same click goes
    // through once the row is deleted below.
    Baza().ExecSQL(u"insert into DokDodKth (DokId, Znaczenie, KontrId) values (:D, 1, :K)"_s,
                   {{u"D"_s, dok}, {u"K"_s, id}});
    auto z = Nowy();
    z->Wczytaj(id);
    auto okno = Okno(*z);
    TFmQORFormularzKontrahenta& o = *okno;
    o.PgCtrl->setCurrentWidget(o.TsOdbiorca);
    // click() toggles, so the box has to be ticked beforehand for the click to clear it.
    ASSERT_TRUE(o.CbOdbPlatnik->isChecked());
    o.CbOdbPlatnik->click();
    ASSERT_EQ(pytania.Teksty.size(), 1);
    EXPECT_TRUE(pytania.Teksty[0].startsWith(u"Kontrahent jest płatnikiem|Pole Odbiorca jest płatnikiem musi być"_s));
    EXPECT_TRUE(pytania.Teksty[0].endsWith(u"Pole zostanie zaznaczone ponownie."_s));
    EXPECT_TRUE(o.CbOdbPlatnik->isChecked());
    EXPECT_TRUE(z->CzyOdbiorcaPlatnikiem());

    // The supplier side knows no such invoice: its box is simply cleared, and a new contractor never asks.
    pytania.Teksty.clear();
    // The row is deleted while the window is open, so the click has to look at the database at
    // that moment and not at something remembered from loading.
    Baza().ExecSQL(u"delete from DokDodKth"_s);
    o.CbOdbPlatnik->click();
    EXPECT_TRUE(pytania.Teksty.isEmpty());
    EXPECT_FALSE(z->CzyOdbiorcaPlatnikiem());
}

} // namespace

#include <map>

namespace
{

TEST_P(FormularzKontrahentaStronyTest, ProducerDiscountsAreTypedAndSteppedInWholePercents)
{
    TPytania pytania;
    auto p = Nowy();
    p->Nowy();
    p->UstawNazwa(u"Producent A"_s);
    p->UstawProducent(true);
    // The producer is saved before the window opens, so that the grid has exactly one row for it.
    const int producent = p->Zapisz();
    // Stands in for the stored discounts, keyed by side, true for the supplier's, and producer id.
    // A missing key means no discount, which the two services express as nullopt.
    std::map<std::pair<bool, int>, Currency> rabaty;
    TUslugiFormularzaKontrahenta& u = TUslugiFormularzaKontrahenta::Biezace();
    u.RabatProducenta = [&](TDmQORKontrahent&, bool dostawca, int id) -> std::optional<Currency> {
        const auto it = rabaty.find({dostawca, id});
        return it == rabaty.end() ? std::nullopt : std::optional<Currency>(it->second);
    };
    u.UstawRabatProducenta = [&](TDmQORKontrahent&, bool dostawca, int id, std::optional<Currency> r) {
        if (r)
            rabaty[{dostawca, id}] = *r;
        else
            rabaty.erase({dostawca, id});
    };
    auto k = Nowy();
    k->Nowy();
    k->UstawDostawca(true);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    QAbstractItemModel* m = o.GrDostProd->model();
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->index(0, 1).data().toString(), u"Producent A"_s);
    EXPECT_EQ(m->index(0, 0).data().toString(), u"0 %"_s);
    for (const QString& zly : {u"100"_s, u"-3"_s}) {
        pytania.Teksty.clear();
        // setData() goes the way an edited cell does, without opening an editor. A refused text
        // gives one message and must not reach the service.
        m->setData(m->index(0, 0), zly);
        ASSERT_EQ(pytania.Teksty.size(), 1) << zly.toStdString();
        EXPECT_TRUE(pytania.Teksty[0].contains(u"Dopuszczalny zakres:"_s));
        EXPECT_TRUE(rabaty.empty());
    }
    m->setData(m->index(0, 0), u"5"_s);
    // at() throws if nothing was stored under the supplier's side, which fails the test.
    EXPECT_EQ(rabaty.at({true, producent}), Currency::FromRaw(500));
    EXPECT_EQ(m->index(0, 0).data().toString(), u"5 %"_s);
    m->setData(m->index(0, 0), QString());
    EXPECT_TRUE(rabaty.empty());

    // Up from none gives 1 %; up from 99 % stops at 99.99 %; down from 1 % removes it. The sides stay apart.
    o.ZmienRabatProducenta(false, 0, false);
    // Stepping down from no discount leaves none, rather than storing a zero or a negative one.
    EXPECT_TRUE(rabaty.empty());
    o.ZmienRabatProducenta(false, 0, true);
    EXPECT_EQ(rabaty.at({false, producent}), Currency::FromRaw(100));
    o.ZmienRabatProducenta(false, 0, false);
    EXPECT_TRUE(rabaty.empty());
    // The editor's up button at 99 % stops at 99.99 %.
    rabaty[{true, producent}] = Currency::FromRaw(9900);
    o.PgCtrl->setCurrentWidget(o.TsDostawca);
    o.GrDostProd->edit(m->index(0, 0));
    auto* edytor = o.GrDostProd->findChild<TMEditor*>(u"EdRabatProducenta"_s);
    ASSERT_NE(edytor, nullptr);
    edytor->KliknijPrzycisk(true);
    EXPECT_EQ(rabaty.at({true, producent}), Currency::FromRaw(9999));
    // The open editor has to show the new discount too, not just store it.
    EXPECT_EQ(edytor->text(), o.TekstRabatuProducenta(true, 0, true));
}

} // namespace
