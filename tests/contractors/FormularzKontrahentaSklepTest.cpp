/*
 * Checks the shop side of the contractor window: the shop mark and the rights it needs, the
 * warehouse, the head office, the users, the country and the parameters. The fixture saves shops
 * and warehouses straight to the database and registers scripted list windows that pick a given
 * row without showing anything. A test prepares the rows, registers the picker, opens the window
 * over a record and clicks the buttons; the record, the edits and the texts of the questions asked
 * are then compared. The pickers are registered statically and point back into the fixture, so
 * they are withdrawn at teardown.
 */
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/UstawieniaKontrahenta.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "contractors/ui/FmQORParametryKth.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/DmQORListaElementow.h"
#include "goods/DmQORListaMagazynow.h"
#include "platform/korvel/MCfgParam.h"
#include "tests/contractors/FormularzKontrahentaTest.h"
#include "tests/support/OknoWyboru.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class FormularzKontrahentaSklepTest : public FormularzKontrahentaTest
{
protected:
    // The registered windows capture the fixture and a local of the test, so they are replaced by
    // empty ones before the base class takes down its own part.
    void TearDown() override
    {
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaMagazynow>({});
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>({});
        FormularzKontrahentaTest::TearDown();
    }
    // Saves through the record and not through the window, so no question of the window is asked.
    // The number is raised before use: the first shop gets 11, the next 12, and no two shops of a
    // test share one. A magId of -1 means no warehouse.
    int Sklep(const QString& nazwa, int rola, const QString& nrSeryjny, int magId = -1)
    {
        auto k = Nowy();
        k->Nowy();
        k->UstawNazwa(nazwa);
        k->UstawSklep(true);
        k->UstawRola(rola);
        k->UstawNrSeryjny(nrSeryjny);
        k->UstawNrSklepu(++NrSklepu);
        k->UstawMagId(magId);
        return k->Zapisz();
    }
    int Magazyn(const QString& nazwa)
    {
        Baza().ExecSQL(u"insert into Magazyn (Nazwa) values (:N)"_s, {{u"N"_s, nazwa}});
        // The generated id is read right after the insert, before another insert can replace it.
        return Baza().PobierzAutoId();
    }
    // The list window of a kind that picks the row of `id` (no row: cancels); the ids it offered land in `Oferowane`.
    template <class TLista> void Wybieraj(const int& id)
    {
        // `id` is held by reference, so a test can change its variable between two clicks and the
        // same registered window picks another row. The variable must therefore outlive the
        // clicks; a temporary would not do.
        TDmQORListaElementow::ZarejestrujOkno<TLista>([this, &id](TDmQORListaElementow& lista, int) {
            return std::make_unique<TOknoWyboru>([this, &lista, &id](TOknoWyboru&) {
                lista.Wczytaj();
                Oferowane.clear();
                // PodajId speaks of the current row, so the list is moved through position by
                // position. This leaves it on the last row, and ZnajdzElement below sets the final
                // one.
                for (int i = 0; i < lista.PodajIlosc(); ++i) {
                    lista.UstawPozycje(i);
                    Oferowane << lista.PodajId();
                }
                // Runs after the list was read and before the row is picked, which lets a test
                // change the database behind an already loaded list.
                if (PrzedWyborem)
                    PrzedWyborem();
                return lista.ZnajdzElement(id, -1) ? int(TDmQORListaElementow::WynikOK)
                                                   : int(TDmQORListaElementow::WynikAnuluj);
            });
        });
    }
    // Gives an unsaved shop; the caller saves it or opens the window over it. It gets neither a
    // shop number nor a serial number.
    TDmQORWDBase::TModul<TDmQORKontrahent> NowySklep(int rola)
    {
        auto k = Nowy();
        k->Nowy();
        k->UstawNazwa(u"Nowy sklep"_s);
        k->UstawSklep(true);
        k->UstawRola(rola);
        return k;
    }
    QList<int> Oferowane;
    int NrSklepu = 10;
    // Empty by default, and then the picker skips it.
    std::function<void()> PrzedWyborem;
};

TRELVO_NA_OBU_SILNIKACH(FormularzKontrahentaSklepTest);

TEST_P(FormularzKontrahentaSklepTest, OwnerBirthDateOfANaturalPersonShopStartsAt1980)
{
    auto k = NowySklep(0);
    k->UstawRodzajPodmiotu(2);
    auto okno = Okno(*k);
    EXPECT_EQ(okno->DtpDataUrodzeniaPodmiotu->date(), QDate(1980, 1, 1));
    // Nobody touched the date edit, yet accepting the controls writes the date it shows to
    // description 147.
    okno->AkceptujWszystkieKontrolki();
    EXPECT_EQ(k->PodajOpis(147), FormatujDate8(TDateTime::FromQDate(QDate(1980, 1, 1))));
}

TEST_P(FormularzKontrahentaSklepTest, ShopMarkWantsTheShopRightOrRight15)
{
    // Right 294 alone leaves the mark disabled, and adding 85 enables it. Either 15 or 85 is
    // enough without 294, so 294 neither grants nor blocks the mark.
    const struct {
        std::initializer_list<int> Prawa;
        bool Wlaczony;
    } przypadki[] = {{{294}, false}, {{294, 85}, true}, {{15}, true}, {{85}, true}};
    for (const auto& p : przypadki) {
        // All three rights go first, otherwise those of the previous case would add up with the
        // current ones.
        Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj in (294, 15, 85)"_s);
        for (int r : p.Prawa)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:U, :R)"_s,
                           {{u"U"_s, Baza().GetUzId()}, {u"R"_s, r}});
        auto polaczenie = Db().NowePolaczenie();
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenie.get());
        auto k = Nowy(wykazy.get());
        k->Nowy();
        auto okno = Okno(*k);
        // The first right and the number of rights name the case: a failure reads "294 of 1" or
        // "294 of 2", which tells the first two rows apart.
        EXPECT_EQ(okno->CbSklep->isEnabled(), p.Wlaczony) << *p.Prawa.begin() << " of " << p.Prawa.size();
    }
}

TEST_P(FormularzKontrahentaSklepTest, PersonWithoutNipCountsBlanksAsANip)
{
    auto k = Nowy();
    k->Nowy();
    auto okno = Okno(*k);
    okno->CbSklep->setChecked(true);
    EXPECT_TRUE(okno->CzyOsobaBezNIP());
    // The NIP is compared as typed, without trimming: two blanks already count as a NIP.
    okno->EdNIP->setText(u"  "_s);
    EXPECT_FALSE(okno->CzyOsobaBezNIP());
    // The NIP is emptied again so that the producer mark is the one thing left that can turn the
    // answer to false.
    okno->EdNIP->clear();
    okno->CbProducent->setChecked(true);
    EXPECT_FALSE(okno->CzyOsobaBezNIP());
}

TEST_P(FormularzKontrahentaSklepTest, WarehouseOfAnotherShopIsTakenOnlyAfterYes)
{
    const int wolny = Magazyn(u"Wolny"_s);
    const int zajety = Magazyn(u"Zajęty"_s);
    // The blanks around the name are there on purpose: the question below must show it trimmed, as
    // "Sklep Stary".
    const int inny = Sklep(u"  Sklep Stary  "_s, 0, u"S1"_s, zajety);
    // An inactive shop still counts as the holder of its warehouse; the question then adds the
    // word USUNIĘTEGO to its description.
    Baza().ExecSQL(u"update Kontrahent set Aktywny = 0 where KontrId = :K"_s, {{u"K"_s, inny}});
    int wybor = wolny;
    Wybieraj<TDmQORListaMagazynow>(wybor);
    TPytania pytania;
    pytania.Odpowiedz = TxTools::idNo;
    auto k = NowySklep(0);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    o.PgCtrl->setCurrentWidget(o.TsSklep);
    o.SbMagazyn->click();
    EXPECT_TRUE(pytania.Teksty.isEmpty());
    EXPECT_EQ(k->PodajMagId(), wolny);
    EXPECT_EQ(o.EdMagazyn->text(), u"Wolny"_s);

    // The picker reads this variable through its reference, so it now returns the occupied
    // warehouse without being registered again.
    wybor = zajety;
    o.SbMagazyn->click();
    ASSERT_EQ(pytania.Teksty.size(), 1);
    // The expected string has the title before the bar and the message after it. The id in
    // brackets is that of the shop holding the warehouse, not of the one being edited.
    EXPECT_EQ(pytania.Teksty[0], u"Magazyn już przypisany|Wskazany magazyn jest już przypisany do innego USUNIĘTEGO "
                                 "sklepu:\nSklep Stary [Id: "_s +
                                     QString::number(inny) +
                                     u"]\nTaka konfiguracja, w określonych przypadkach\nmoże powodować zapis błędnych "
                                     "danych do bazy.\n\nKontynuować przypisanie magazynu?"_s);
    // After No both the record and the edit must still hold the earlier choice, so the new
    // warehouse may not be written before the answer.
    EXPECT_EQ(k->PodajMagId(), wolny);
    EXPECT_EQ(o.EdMagazyn->text(), u"Wolny"_s);
    pytania.Odpowiedz = TxTools::idYes;
    o.SbMagazyn->click();
    EXPECT_EQ(k->PodajMagId(), zajety);
    EXPECT_EQ(o.EdMagazyn->text(), u"Zajęty"_s);
    // Clearing brings the warehouse edit into view, as the status-bar clearing from another page does.
    o.PgCtrl->setCurrentWidget(o.TsOgolne);
    o.SbKasujMagazyn->click();
    EXPECT_EQ(k->PodajMagId(), -1);
    EXPECT_TRUE(o.EdMagazyn->text().isEmpty());
    EXPECT_EQ(o.PgCtrl->currentWidget(), o.TsSklep);

    // The shop's own warehouse asks nothing once the shop is saved.
    auto sam = Nowy();
    // `wybor` still points at the occupied warehouse, which belongs to this very shop. The search
    // for another holder has to leave out the shop being edited, or it would ask about itself.
    sam->Wczytaj(inny);
    auto okno2 = Okno(*sam);
    pytania.Teksty.clear();
    okno2->SbMagazyn->click();
    EXPECT_TRUE(pytania.Teksty.isEmpty());
    EXPECT_EQ(sam->PodajMagId(), zajety);
}

TEST_P(FormularzKontrahentaSklepTest, HeadOfficeOfAFranchiseShopIsAnOwnShopWithSerialNumber)
{
    UstawSiec(true, 3, 0);
    Wykazy()->ParametrWgNumeru(522)->SetAsInteger(1);
    // Three shops, one of which qualifies: role 0 with a serial number. The second fails by its
    // role 1, the third by its empty serial number, so the picker must offer exactly one id.
    const int wlasny = Sklep(u"Własny"_s, 0, u"SER1"_s);
    const int franszyza = Sklep(u"Franszyza"_s, 1, u"SER2"_s);
    const int bezNumeru = Sklep(u"Bez numeru"_s, 0, QString());
    int wybor = wlasny;
    Wybieraj<TDmQORListaKontrahentow>(wybor);
    TPytania pytania;
    auto k = NowySklep(0);
    k->UstawNazwa(u"Franczyzobiorca"_s);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    o.PgCtrl->setCurrentWidget(o.TsSklep);
    EXPECT_FALSE(o.EdCentralaDlaPelvino->isVisible());
    Wybierz(o.CbRola, 1);
    ASSERT_TRUE(o.EdCentralaDlaPelvino->isVisible());
    EXPECT_FALSE(o.SbKasujCentralaDlaPelvino->isEnabled());

    o.SbCentralaDlaPelvino->click();
    EXPECT_EQ(Oferowane, QList<int>{wlasny});
    // Description 125 keeps the serial number of the head office, not its contractor id.
    EXPECT_EQ(k->PodajOpis(125), u"SER1"_s);
    EXPECT_EQ(o.EdCentralaDlaPelvino->text(), u"SER1"_s);
    EXPECT_TRUE(o.SbKasujCentralaDlaPelvino->isEnabled());
    EXPECT_TRUE(pytania.Teksty.isEmpty());

    // A shop that stopped being an own one while the list was open is refused.
    PrzedWyborem = [&] {
        // The list was loaded before this update, so the shop is still offered and picked.
        // Changing both the role and the serial number makes the refusal name both reasons in one
        // message.
        Baza().ExecSQL(u"update Sklep set Rola = 1, NrSeryjny = null where SklepId = :S"_s, {{u"S"_s, wlasny}});
    };
    // Emptied first, so that a refused shop whose number was stored all the same would show up
    // below.
    k->UstawOpis(125, QString());
    o.SbCentralaDlaPelvino->click();
    EXPECT_EQ(pytania.Teksty,
              QStringList{u"Błędny wybór|Wybrany kontrahent nie jest sklepem własnym.\nWybrany sklep nie ma "
                          "uzupełnionego numeru seryjnego.\nNależy wybrać inny sklep."_s});
    EXPECT_EQ(k->PodajOpis(125), QString());
    Q_UNUSED(franszyza);
    Q_UNUSED(bezNumeru);

    k->UstawOpis(125, u"SER9"_s);
    // Writing to the record does not by itself refresh the window. The clear button has to be
    // brought up to date first, because click() does nothing on a disabled button.
    o.DostosujKontrolke(o.EdCentralaDlaPelvino);
    o.SbKasujCentralaDlaPelvino->click();
    EXPECT_EQ(k->PodajOpis(125), QString());
    Wybierz(o.CbRola, 0);
    EXPECT_FALSE(o.EdCentralaDlaPelvino->isVisible());
    EXPECT_FALSE(o.SbCentralaDlaPelvino->isEnabled());
}

TEST_P(FormularzKontrahentaSklepTest, UsersDialogKeepsOnlyWhatWasConfirmed)
{
    UstawSiec(true, 3, 0);
    QList<int> uzytkownicy;
    for (const QString& n : {u"anna"_s, u"bartek"_s, u"celina"_s}) {
        Baza().ExecSQL(u"insert into Uzytkownik (Identyfikator) values (:I)"_s, {{u"I"_s, n}});
        uzytkownicy << Baza().PobierzAutoId();
    }
    auto k = NowySklep(0);
    k->UstawZaladowanychUzytkownikowSklepu(Zbior({uzytkownicy[0], uzytkownicy[1], uzytkownicy[2]}));
    const int id = k->Zapisz();
    bool ok = false;
    int usun = 1;
    // Plays the users dialog: it removes the first `usun` users from the record, and when `ok` is
    // set it hands the remaining ones back as the loaded set, which is the confirmation. Both
    // variables are captured by reference and changed between the clicks.
    TUslugiFormularzaKontrahenta::Biezace().PokazUzytkownikowSklepu = [&](TDmQORWDWykazy*, TDmQORKontrahent& s) {
        for (int i = 0; i < usun; ++i)
            s.UsunUzytkownikaSklepu(0);
        if (ok) {
            TMacSetOfIntegers lista;
            s.PodajUzytkownikowSklepu(lista);
            s.UstawZaladowanychUzytkownikowSklepu(lista);
        }
    };
    auto sklep = Nowy();
    sklep->Wczytaj(id);
    auto okno = Okno(*sklep);
    TFmQORFormularzKontrahenta& o = *okno;
    const auto pokazano = [&] { return o.LbUzytkownicy->text() + u' ' + o.EdUzytkownicy->text(); };
    EXPECT_EQ(pokazano(), u"Użytkownicy: Wybrano: 3"_s);
    // Here `ok` is false: one user is removed but not confirmed, and the window has to restore the
    // full set of three.
    o.SbUzytkownicy->click();
    EXPECT_EQ(pokazano(), u"Użytkownicy: Wybrano: 3"_s);
    EXPECT_EQ(sklep->PodajLiczbeUzytkownikowSklepu(), 3);
    ok = true;
    // The cancelled removal of anna put her back at the end, so the order is now bartek, celina,
    // anna. Removing the first two leaves anna, and a single user is shown by name instead of a
    // count.
    usun = 2;
    o.SbUzytkownicy->click();
    // The rows brought back by the cancel stand last.
    EXPECT_EQ(pokazano(), u"Użytkownik: anna"_s);
    usun = 1;
    o.SbUzytkownicy->click();
    EXPECT_EQ(pokazano(), u"Użytkownicy: <brak>"_s);
}

TEST_P(FormularzKontrahentaSklepTest, CountryAndParametersReachTheDatabase)
{
    Baza().ExecSQL(u"insert into KthParam (Nazwa, Kolejnosc, Wymagany) values ('Format', 0, 0)"_s);
    const int parametr = Baza().PobierzAutoId();
    QList<int> wartosci;
    for (const QString& t : {u"mały"_s, u"duży"_s}) {
        Baza().ExecSQL(u"insert into KthParWartosc (KthParId, Kolejnosc, Tekst) values (:P, :K, :T)"_s,
                       {{u"P"_s, parametr}, {u"K"_s, wartosci.size()}, {u"T"_s, t}});
        wartosci << Baza().PobierzAutoId();
    }
    TPytania pytania;
    pytania.ZapisBezPytania = true;
    auto k = NowySklep(0);
    k->UstawNIP(u"5250001009"_s);
    // Declared outside the block because the window is destroyed at its end, while the saved id is
    // needed for reading back.
    int id = -1;
    {
        auto okno = Okno(*k);
        TFmQORFormularzKontrahenta& o = *okno;
        o.PgCtrl->setCurrentWidget(o.TsSklep);
        EXPECT_EQ(o.EdKraj->text(), QString());
        EXPECT_FALSE(o.SbKasujKraj->isEnabled());
        o.SbKraj->click();
        EXPECT_EQ(k->PodajKrajId(), 5);
        EXPECT_EQ(o.EdKraj->text(), u"Niemcy"_s);
        EXPECT_TRUE(o.SbKasujKraj->isEnabled());
        ASSERT_EQ(o.PanelParametrow->PodajLiczbeParametrow(), 1);
        QComboBox* lista = o.PanelParametrow->PodajEdytor(0);
        EXPECT_TRUE(lista->isEnabled());
        // Index -1 means nothing is chosen yet. The parameter counts as lacking a value although
        // it was inserted with Wymagany 0.
        EXPECT_EQ(lista->currentIndex(), -1);
        EXPECT_TRUE(o.PanelParametrow->CzyBrakWartosci());
        // A parameter without a value is asked about before saving; No keeps the window open.
        pytania.Odpowiedz = TxTools::idNo;
        o.EdNazwa->setFocus();
        QTest::keyClick(o.EdNazwa, Qt::Key_F2);
        EXPECT_TRUE(pytania.Teksty.contains(u"Niekompletne parametry sklepu|Nie dla wszystkich parametrów sklepu jest "
                                            "wybrana jakaś wartość.\r\nCzy kontynuować?"_s))
            << pytania.Teksty.join(u'\n').toStdString();
        EXPECT_TRUE(k->CzyNowy());
        pytania.Odpowiedz = TxTools::idYes;
        pytania.Teksty.clear();
        // A choice reaches the contractor as its list is left, or at OK while the list still has the focus.
        QApplication::setActiveWindow(&o);
        lista->setFocus();
        lista->setCurrentIndex(1);
        o.EdNazwa->setFocus();
        EXPECT_TRUE(k->PodajWartosciParametrow(0).Contains(wartosci[1]));
        lista->setFocus();
        lista->setCurrentIndex(0);
        o.AkceptujWszystkieKontrolki();
        EXPECT_TRUE(k->PodajWartosciParametrow(0).Contains(wartosci[0]));
        // The second choice replaces the first one instead of being added to it, although the
        // values are kept as a set.
        EXPECT_FALSE(k->PodajWartosciParametrow(0).Contains(wartosci[1]));
        EXPECT_FALSE(o.PanelParametrow->CzyBrakWartosci());
        Zrzut(o, u"kontrahent_sklep"_s);
        o.EdNazwa->setFocus();
        QTest::keyClick(o.EdNazwa, Qt::Key_F2);
        EXPECT_EQ(o.PodajWynikModalny(), 1) << pytania.Teksty.join(u'\n').toStdString();
        id = k->PodajId();
    }
    ASSERT_GT(id, 0);
    // A fresh record is loaded, so the country and the parameter value really come from the
    // database and not from the object that was saved.
    auto z = Nowy();
    z->Wczytaj(id);
    EXPECT_EQ(z->PodajKrajId(), 5);
    EXPECT_TRUE(z->PodajWartosciParametrow(0).Contains(wartosci[0]));
    auto okno = Okno(*z);
    EXPECT_EQ(okno->EdKraj->text(), u"Niemcy"_s);
    EXPECT_EQ(okno->PanelParametrow->PodajEdytor(0)->currentText(), u"mały"_s);
    okno->SbKasujKraj->click();
    EXPECT_EQ(z->PodajKrajId(), -1);
    EXPECT_EQ(okno->EdKraj->text(), QString());
    // A country that cannot be read shows so and leaves the window usable.
    z->UstawKrajId(7);
    // The id was set directly on the record, so the edit has to be told to read the country again.
    okno->DostosujKontrolke(okno->EdKraj);
    EXPECT_EQ(okno->EdKraj->text(), u"<błąd odczytu>"_s);
}

} // namespace
