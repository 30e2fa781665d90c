// The windows of the till's payment forms, of a warehouse and of the weighed-barcode formats, driven
// offscreen through their named controls on both engines, with a second connection for a user without
// right 1.

#include "config/DmQORWDWykazy.h"
#include "devices/DmQORFormaPlatnosciKASIX.h"
#include "devices/DmQORListaFormPlatnosciKASIX.h"
#include "devices/ui/FmQORFormularzFormyPlatnosci.h"
#include "devices/ui/FmQORFormularzMagazynu.h"
#include "devices/ui/FmQORWykazFormPlatnosciKASIX.h"
#include "devices/ui/FmQORWykazKodowWazonych.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORMagazyn.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/TestLiczb.h"
#include "tests/support/BazaTest.h"
#include "tests/support/JezykTestowy.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// Fixture for the window tests: it builds the configuration module over the base connection,
// records message boxes instead of showing them, and lends helpers that open a list window, type
// into a field and read the database back. Tests act on windows from code, so each change of a
// control is followed by an explicit ZmianaKontrolki or AkceptujKontrolke, which carries the value
// to the record. ZPrawami adds a second connection with its own module when a test needs a user
// with fewer rights.
class OknaFormPlatnosciTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skipped base setup leaves nothing to build on, so the members stay null. TearDown
        // still runs after a skip and therefore only resets holders that may be empty.
        if (IsSkipped())
            return;
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        // Each question is kept as "title: text [flags]" and answered at once with Odpowiedz, so
        // no modal box can block an offscreen run. The lambda reads Odpowiedz when called, so a
        // test may change the answer midway.
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
            Pytania << tytul + u": "_s + tekst + u" ["_s + QString::number(flagi) + u']';
            return Odpowiedz;
        });
    }
    void TearDown() override
    {
        // The handler captures this fixture and has to go before the fixture does. After it the
        // modules are released ahead of the connections they were built on: FWykazyPrawa before
        // FPolaczenie, Wykazy before the base tears down.
        TxTools::UstawObslugeMsgBox({});
        FWykazyPrawa.reset();
        FPolaczenie.reset();
        Wykazy.reset();
        BazaTest::TearDown();
    }
    // The configuration module of a second connection of the user holding only these of right 1.
    TDmQORWDWykazy* ZPrawami(std::initializer_list<int> prawa)
    {
        // The delete clears the rows of Rodzaj 1 for all users and the loop adds back only the
        // given rights for the current one, so an empty list leaves none. Rows of other kinds
        // stay, and the table is changed before the second connection is opened.
        Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj = 1"_s);
        for (int p : prawa)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:U, :R)"_s,
                           {{u"U"_s, Baza().GetUzId()}, {u"R"_s, p}});
        // The old module is dropped first because the next assignment destroys the connection it
        // uses. The fixture keeps ownership of the new one, so the returned pointer is good only
        // until the next call or TearDown.
        FWykazyPrawa.reset();
        FPolaczenie = Db().NowePolaczenie();
        FWykazyPrawa = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, FPolaczenie.get());
        return FWykazyPrawa.get();
    }
    // Opens a list window ready for use: shown, active and with the focus in the grid. The control
    // states are set last, when the focus is already in place. The window keeps a pointer to the
    // list, so the caller's list must outlive it.
    template <class TOkno> std::unique_ptr<TOkno> Wykaz(TDmQORListaElementow& lista, int tryb)
    {
        auto okno = std::make_unique<TOkno>(nullptr, &lista, tryb);
        okno->Przygotuj(true);
        okno->show();
        QApplication::setActiveWindow(okno.get());
        okno->GrDane->setFocus();
        okno->UstawStanKontrolek();
        return okno;
    }
    static TMStatusButton& Przycisk(TFmQORWDDlgBase& okno, const char* nazwa)
    {
        return okno.PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa));
    }
    // Stands in for typing: the text is set from code, then the window is told of the change as it
    // would be for a user.
    static void Wpisz(TFmQORWDBase& okno, QLineEdit* pole, const QString& tekst)
    {
        pole->setText(tekst);
        okno.ZmianaKontrolki(pole);
    }
    // Saves a form through the fixture's own module and returns its id. Tests rely on the order of
    // calls, since forms added as A, B, C are listed in that order.
    int DodajForme(const QString& nazwa)
    {
        auto f = TDmQORWDBase::Utworz<TDmQORFormaPlatnosciKASIX>(nullptr, Wykazy.get());
        f->UstawNazwe(nazwa);
        return f->Zapisz();
    }
    // Reads the names in the order the list holds them by stepping its position through every row.
    // The former position is put back, so a check between two moves does not change which row the
    // next button press works on.
    QStringList Nazwy(TDmQORListaElementow& l)
    {
        QStringList w;
        const int biezacy = l.PodajPozycje();
        for (int i = 0; i < l.PodajIlosc(); ++i) {
            l.UstawPozycje(i);
            w << l.Query->FieldByName(u"Nazwa"_s).GetAsString();
        }
        // A negative position means that there was no current row to return to.
        if (biezacy >= 0)
            l.UstawPozycje(biezacy);
        return w;
    }
    // Takes the first field of the result as text whatever its column type, so a count is compared
    // with "1" and not with a number.
    QString Tekst(const QString& sql, const QVariantMap& p = {})
    {
        return Otworz(sql, p)->GetFields().GetField(0)->GetAsString();
    }

    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy{nullptr, {}};
    QStringList Pytania;
    // Refusal is the default answer, so a test that sets nothing proves that declining leaves the
    // data alone.
    int Odpowiedz = TxTools::idNo;

private:
    std::unique_ptr<TQORBazaDanych> FPolaczenie;
    // Declared after FPolaczenie so that it is destroyed before the connection it uses, even
    // without the explicit resets.
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazyPrawa{nullptr, {}};
};

TRELVO_NA_OBU_SILNIKACH(OknaFormPlatnosciTest);

TEST_P(OknaFormPlatnosciTest, FormularzFormyZapisujeToCoWpisanoIPokazujePoPonownymOtwarciu)
{
    auto forma = TDmQORWDBase::Utworz<TDmQORFormaPlatnosciKASIX>(nullptr, Wykazy.get());
    auto okno = std::make_unique<TFmQORFormularzFormyPlatnosci>(nullptr, forma.get());
    okno->DostosujWszystkieKontrolki();
    EXPECT_EQ(okno->windowTitle(), u"Nowa forma płatności Kasix"_s);
    EXPECT_EQ(okno->CbTyp->currentText(), u"gotówka"_s);
    EXPECT_FALSE(okno->CbReszta->isChecked());
    // Seventy letters go in and sixty stay, so the cut is made in the control before the record
    // sees the name.
    Wpisz(*okno, okno->EdNazwa, QString(70, u'k'));
    EXPECT_EQ(okno->EdNazwa->text().size(), 60) << "the control takes the column's length";
    // Index 2 is what the saved value later carries as its two leading digits: "02" followed by
    // the sixty letters.
    okno->CbTyp->setCurrentIndex(2);
    okno->ZmianaKontrolki(okno->CbTyp);
    okno->CbAutoryzacja->setChecked(true);
    okno->ZmianaKontrolki(okno->CbAutoryzacja);
    // The record is saved directly, not through the window, so whatever reaches the database must
    // have been carried over by the ZmianaKontrolki calls above.
    const int id = forma->Zapisz();
    // Saving a form also writes Konfig entries named by its id: one joins type and name, the other
    // holds "1" for the ticked authorisation.
    EXPECT_EQ(Tekst(u"select ParWartosc from Konfig where ParGrupa = 'PosPaymentForm' and ParNazwa = :Id"_s,
                    {{u"Id"_s, QString::number(id)}}),
              u"02"_s + QString(60, u'k'));
    EXPECT_EQ(
        Tekst(u"select ParWartosc from Konfig where ParGrupa = 'PosPaymentFormAuth' and ParNazwa = :Id"_s,
              {{u"Id"_s, QString::number(id)}}),
        u"1"_s);

    // The type is changed behind the form's back, so the reopened window has to show a stored
    // value that was not picked in it. Type 11 must come out as "inny sposób płatności".
    Baza().ExecSQL(u"update FormaPlatnKasix7 set Typ = 11 where FormaId = :Id"_s, {{u"Id"_s, id}});
    auto wczytana = TDmQORWDBase::Utworz<TDmQORFormaPlatnosciKASIX>(nullptr, Wykazy.get());
    wczytana->Wczytaj(id);
    auto ponownie = std::make_unique<TFmQORFormularzFormyPlatnosci>(nullptr, wczytana.get());
    ponownie->DostosujWszystkieKontrolki();
    EXPECT_EQ(ponownie->windowTitle(), u"Forma płatności Kasix [%1]"_s.arg(id));
    EXPECT_EQ(ponownie->EdNazwa->text(), QString(60, u'k'));
    EXPECT_EQ(ponownie->CbTyp->currentText(), u"inny sposób płatności"_s);
    EXPECT_TRUE(ponownie->CbAutoryzacja->isChecked());

    // The same form is loaded through the module of a user without rights. Setting text from code
    // works even on a disabled field, so the accept call is what shows that the record itself is
    // protected.
    auto bezPrawa = TDmQORWDBase::Utworz<TDmQORFormaPlatnosciKASIX>(nullptr, ZPrawami({}));
    bezPrawa->Wczytaj(id);
    auto zablokowane = std::make_unique<TFmQORFormularzFormyPlatnosci>(nullptr, bezPrawa.get());
    zablokowane->DostosujWszystkieKontrolki();
    EXPECT_FALSE(zablokowane->EdNazwa->isEnabled());
    zablokowane->EdNazwa->setText(u"Inna"_s);
    zablokowane->AkceptujKontrolke(zablokowane->EdNazwa);
    EXPECT_EQ(bezPrawa->PodajNazwe(), QString(60, u'k')) << "nothing typed reaches the record";
}

TEST_P(OknaFormPlatnosciTest, WykazFormPrzesuwaFormyIPokazujeUsuniete)
{
    const int a = DodajForme(u"A"_s);
    DodajForme(u"B"_s);
    DodajForme(u"C"_s);
    // The fourth form is saved and deleted at once, so the table holds three active forms and one
    // deleted, and the title above the list counts only three.
    UsunFormePlatnosciKASIX(Baza(), DodajForme(u"Stara"_s));
    auto lista = TDmQORWDBase::Utworz<TDmQORListaFormPlatnosciKASIX>(nullptr, Wykazy.get());
    auto okno = Wykaz<TFmQORWykazFormPlatnosciKASIX>(*lista, TDmQORListaElementow::TrybWyboruWielu);
    EXPECT_EQ(okno->windowTitle(), u"Wybierz formy płatności Kasix / znaleziono: 3"_s);
    EXPECT_EQ(okno->PanFiltry->height(), 0);

    // Moving the position from code does not by itself refresh the buttons here, so the states are
    // set again after each move before they are checked.
    lista->UstawPozycje(0);
    okno->UstawStanKontrolek();
    EXPECT_FALSE(Przycisk(*okno, "PrzesunGora").GetEnabled());
    // The handler is called although the button is disabled: it has to refuse by itself and return
    // false, leaving the order as it was.
    EXPECT_FALSE(okno->ObsluzPrzycisk(&Przycisk(*okno, "PrzesunGora"), true, true)) << "the first row stays";
    EXPECT_EQ(Nazwy(*lista), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    lista->UstawPozycje(1);
    okno->UstawStanKontrolek();
    EXPECT_TRUE(Przycisk(*okno, "PrzesunGora").GetEnabled());
    // Moving row 1 up swaps it with row 0, so A, B, C becomes B, A, C.
    EXPECT_TRUE(okno->ObsluzPrzycisk(&Przycisk(*okno, "PrzesunGora"), true, true));
    EXPECT_EQ(Nazwy(*lista), (QStringList{u"B"_s, u"A"_s, u"C"_s}));
    // A is read back through a fresh object, which shows that the swap was stored and not just
    // redrawn. In second place its order number is 2.
    auto f = TDmQORWDBase::Utworz<TDmQORFormaPlatnosciKASIX>(nullptr, Wykazy.get());
    f->Wczytaj(a);
    EXPECT_EQ(f->PodajKolejnosc(), 2);
    lista->UstawPozycje(2);
    okno->UstawStanKontrolek();
    EXPECT_FALSE(Przycisk(*okno, "PrzesunDol").GetEnabled()) << "the last row";

    auto* cb = okno->findChild<QComboBox*>(u"CbFiltrAktywni"_s);
    ASSERT_NE(cb, nullptr);
    // The status filter has no room of its own: F6 from the data drops its list down.
    okno->GrDane->setFocus();
    EXPECT_TRUE(okno->ObsluzPrzycisk(&Przycisk(*okno, "FiltrAktywne"), true, true));
    EXPECT_TRUE(cb->view()->isVisible());
    cb->hidePopup();
    // Index 1 leaves only the deleted forms, so the list shrinks from three rows to the single
    // "Stara".
    cb->setCurrentIndex(1);
    okno->AkceptujKontrolke(cb);
    EXPECT_EQ(Nazwy(*lista), QStringList{u"Stara"_s});
    EXPECT_TRUE(okno->CzyMoznaPrzywrocic());
    // The fixture answers No. Pytania holds exactly one entry afterwards, so the earlier moves
    // asked nothing.
    okno->PrzywrocElement();
    EXPECT_EQ(
        Pytania,
        QStringList{u"Formy płatności Kasix: Czy na pewno chcesz przywrócić tę formę płatności? [292]"_s});
    EXPECT_EQ(Nazwy(*lista), QStringList{u"Stara"_s}) << "No leaves it deleted";

    // The window's own section names its buttons too, where the list's modes do not name them again.
    const TJezykTestowy jezyk("QorWyDok_FQorWyFP\tStatBarButtonsPrevCtrlText\tWstecz\n"
                              "QorWyDok_FQorWyFP\tStatBarButtonsKolumnyText\tKolumny\n");
    ASSERT_TRUE(jezyk.CzyWczytany());
    // The window is built while the test language is loaded, and in browsing mode, unlike the
    // first window.
    auto przetlumaczone =
        Wykaz<TFmQORWykazFormPlatnosciKASIX>(*lista, TDmQORListaElementow::TrybPrzegladania);
    EXPECT_EQ(Przycisk(*przetlumaczone, "PrevCtrl").GetText(), u"Wstecz"_s);
    EXPECT_EQ(Przycisk(*przetlumaczone, "Kolumny").GetText(), u"Kolumny"_s);
}

TEST_P(OknaFormPlatnosciTest, FormularzMagazynuPokazujeRodzajCenTylkoGdyCenySaOdZakupu)
{
    TDmQORWDWykazy* w = Wykazy.get();
    // The parameter is read when a window is built: the first window is made under 0 and the
    // second under 1, and both keep their layout although they share one warehouse and the
    // parameter has changed in between.
    w->PodajParametr(4)->SetAsInteger(0);
    auto magazyn = TDmQORWDBase::Utworz<TDmQORMagazyn>(nullptr, w);
    auto krotkie = std::make_unique<TFmQORFormularzMagazynu>(nullptr, magazyn.get());
    w->PodajParametr(4)->SetAsInteger(1);
    auto okno = std::make_unique<TFmQORFormularzMagazynu>(nullptr, magazyn.get());
    // The windows are never shown here, so plain isVisible would be false for both. Visibility
    // relative to the window tells a hidden control from one that would appear with its parent.
    EXPECT_FALSE(krotkie->CbCenySp->isVisibleTo(krotkie.get()));
    EXPECT_TRUE(okno->CbCenySp->isVisibleTo(okno.get()));
    // The shorter window must lose exactly the height of the combo box, leaving no gap where the
    // row was.
    EXPECT_EQ(okno->PodajObszar()->height() - krotkie->PodajObszar()->height(), okno->CbCenySp->height());

    okno->DostosujWszystkieKontrolki();
    EXPECT_EQ(okno->windowTitle(), u"Nowy magazyn"_s);
    EXPECT_EQ(okno->CbCenySp->currentText(), u"<wszystkie>"_s);
    // A name of blanks only counts as missing, so saving stops with error 2835 and the same object
    // can be corrected and saved afterwards.
    Wpisz(*okno, okno->EdNazwa, u"   "_s);
    EXPECT_EQ(TestLiczb::KodBledu([&] { magazyn->Zapisz(); }), 2835);
    Wpisz(*okno, okno->EdNazwa, u"Hurtownia"_s);
    // The index is the stored kind: 3 is shown as "nocny", saved as the text "3" in Zasob and
    // returned by PodajCenySp as 3.
    okno->CbCenySp->setCurrentIndex(3);
    okno->ZmianaKontrolki(okno->CbCenySp);
    const int id = magazyn->Zapisz();

    auto wczytany = TDmQORWDBase::Utworz<TDmQORMagazyn>(nullptr, w);
    wczytany->Wczytaj(id);
    auto ponownie = std::make_unique<TFmQORFormularzMagazynu>(nullptr, wczytany.get());
    ponownie->DostosujWszystkieKontrolki();
    EXPECT_EQ(ponownie->windowTitle(), u"Magazyn [%1]"_s.arg(id));
    EXPECT_EQ(ponownie->CbCenySp->currentText(), u"nocny"_s);
    EXPECT_EQ(Tekst(u"select Sciezka from Zasob where Tabela = 1088 and Id = :Id"_s, {{u"Id"_s, id}}),
              u"3"_s);
    // Without the purchase-price rule the window never changes the stored kind.
    w->PodajParametr(4)->SetAsInteger(0);
    auto bezRodzaju = std::make_unique<TFmQORFormularzMagazynu>(nullptr, wczytany.get());
    bezRodzaju->DostosujWszystkieKontrolki();
    // Index 1 is set on the hidden combo box and accepted, yet the record must keep its 3.
    bezRodzaju->CbCenySp->setCurrentIndex(1);
    bezRodzaju->AkceptujKontrolke(bezRodzaju->CbCenySp);
    EXPECT_EQ(wczytany->PodajCenySp(), 3);

    // Leaving the kind as it is shown is no change: a warehouse only looked at is not asked to be saved.
    w->PodajParametr(4)->SetAsInteger(1);
    auto nowy = TDmQORWDBase::Utworz<TDmQORMagazyn>(nullptr, w);
    nowy->UstawNazwe(u"Sklep"_s);
    const int idBezRodzaju = nowy->Zapisz();
    auto ogladany = TDmQORWDBase::Utworz<TDmQORMagazyn>(nullptr, w);
    ogladany->Wczytaj(idBezRodzaju);
    auto podglad = std::make_unique<TFmQORFormularzMagazynu>(nullptr, ogladany.get());
    podglad->DostosujWszystkieKontrolki();
    // The control is reported as changed although its value is the one just loaded. The record has
    // to compare values and not take the report itself for a change.
    podglad->ZmianaKontrolki(podglad->CbCenySp);
    EXPECT_FALSE(ogladany->CzySaZmiany());
}

TEST_P(OknaFormPlatnosciTest, WykazKodowWazonychUsuwaTylkoZPrawemIPoPytaniu)
{
    Baza().ExecSQL(u"insert into KodWazony (Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, "
                   "PrecyzjaWKodzie) values (21, 'Waga', 5, 0, 0, 3)"_s);
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, Wykazy.get());
    auto okno = Wykaz<TFmQORWykazKodowWazonych>(*lista, TDmQORListaElementow::TrybWyboruJednegoLubWszystkich);
    EXPECT_EQ(okno->windowTitle(), u"Wybierz format kodu ważonego / znaleziono: 1"_s);
    // Every title stands centred over its column, while the cells keep their own side.
    const TMSections& sekcje = okno->Header->GetSections();
    // An alignment may carry a vertical part too, so only the horizontal bits are compared.
    for (int i = 0; i < sekcje.GetCount(); ++i)
        EXPECT_EQ(sekcje.GetItem(i)->GetTitleAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter)
            << sekcje.GetItem(i)->GetName().toStdString();
    EXPECT_EQ(sekcje.Find(u"PrecyzjaWKodzie"_s)->GetAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_TRUE(okno->CzyMoznaUsunac());
    // The right allows deleting, but the answer is No: the call returns false and the row count
    // stays 1.
    EXPECT_FALSE(okno->UsunElement());
    EXPECT_EQ(Pytania, QStringList{u"Formaty kodów ważonych: Czy na pewno chcesz usunąć ten format kodu "
                                   "ważonego? [292]"_s});
    EXPECT_EQ(Tekst(u"select count(*) from KodWazony"_s), u"1"_s);

    // This list belongs to the second connection's module. It is declared before its window, so
    // the window is destroyed first.
    auto bezPrawa = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, ZPrawami({}));
    auto przegladanie = Wykaz<TFmQORWykazKodowWazonych>(*bezPrawa, TDmQORListaElementow::TrybPrzegladania);
    EXPECT_EQ(przegladanie->windowTitle(), u"Formaty kodów ważonych / znaleziono: 1"_s);
    EXPECT_FALSE(przegladanie->CzyMoznaUsunac());
    EXPECT_FALSE(przegladanie->CzyMoznaDodac());
    // Without the right the button stays in its place and is only disabled.
    EXPECT_TRUE(Przycisk(*przegladanie, "Del").GetVisible());
    EXPECT_FALSE(Przycisk(*przegladanie, "Del").GetEnabled());
}

} // namespace

#include "tests/support/RozmiarOkna.h"

#include <QLabel>

namespace
{

TEST_P(OknaFormPlatnosciTest, FormularzMagazynuMiesciEtykietyPrzedPolami)
{
    // With 1 the price-kind row is present, so both label and field pairs below can be measured.
    Wykazy->PodajParametr(4)->SetAsInteger(1);
    auto magazyn = TDmQORWDBase::Utworz<TDmQORMagazyn>(nullptr, Wykazy.get());
    auto okno = std::make_unique<TFmQORFormularzMagazynu>(nullptr, magazyn.get());
    okno->DostosujWszystkieKontrolki();
    // Positions are final only once the window is shown and its pending events are handled, so
    // both come before the picture and the measurements.
    okno->show();
    QApplication::processEvents();
    ZachowajZdjecie(*okno, u"FmQORFormularzMagazynu"_s);
    for (const auto& [etykieta, pole] : {std::pair<QWidget*, QWidget*>{okno->LblNazwa, okno->EdNazwa},
                                         std::pair<QWidget*, QWidget*>{okno->LblCenySp, okno->CbCenySp}}) {
        // QRect counts its right edge as left plus width minus one: a label at 10 that is 80 wide
        // ends at 89, so a field starting at 90 passes.
        EXPECT_LE(etykieta->geometry().right(), pole->x()) << etykieta->objectName().toStdString();
        EXPECT_LE(pole->geometry().right(), okno->PodajObszar()->width()) << pole->objectName().toStdString();
    }
    SprawdzKontrolki(*okno);
}

} // namespace
