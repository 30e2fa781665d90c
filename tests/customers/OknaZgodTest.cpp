#include "customers/DmQORListaZgod.h"
#include "customers/ui/FmQORFormularzZgody.h"
#include "customers/ui/FmQORWykazZgod.h"
#include "customers/ui/RejestracjaOkienKlientow.h"
#include "framework/QORWDError.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "tests/customers/ZgodyTest.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class OknaZgodTest : public ZgodyBazaTest
{
protected:
    void SetUp() override
    {
        ZgodyBazaTest::SetUp();
        if (IsSkipped())
            return;
        ZarejestrujOknaKlientow();
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int) {
            Komunikaty << tytul + u": "_s + tekst;
            return Odpowiedz;
        });
    }
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox({});
        ZgodyBazaTest::TearDown();
    }
    // Runs the step in the consent window the next modal edit shows, then leaves it if the step did not.
    static void WOknie(std::function<void(TFmQORFormularzZgody&)> akcja)
    {
        QTimer::singleShot(0, [akcja] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* o = dynamic_cast<TFmQORFormularzZgody*>(w); o && o->isVisible()) {
                    akcja(*o);
                    if (o->isVisible() && o->PodajWynikModalny() == 0)
                        o->UstawWynikModalny(2);
                    return;
                }
            ADD_FAILURE() << "no consent window";
        });
    }
    static void OK(TFmQORFormularzZgody& okno) { okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick(); }
    static void Wybierz(TFmQORFormularzZgody& okno, QRadioButton* opcja) { opcja->click(); }
    static void Wpisz(TFmQORFormularzZgody& okno, QPlainTextEdit* memo, const QString& tekst)
    {
        memo->setPlainText(tekst);
        okno.AkceptujKontrolke(memo);
    }
    std::unique_ptr<TFmQORWykazZgod> Wykaz(TDmQORListaZgod& lista,
                                           int tryb = TDmQORListaElementow::TrybPrzegladania)
    {
        auto okno = std::make_unique<TFmQORWykazZgod>(nullptr, &lista, tryb);
        okno->Przygotuj(true);
        okno->show();
        QApplication::setActiveWindow(okno.get());
        okno->GrDane->setFocus();
        okno->UstawStanKontrolek();
        return okno;
    }
    QStringList Komunikaty;
    int Odpowiedz = int(TxTools::idYes);
};

TRELVO_NA_OBU_SILNIKACH(OknaZgodTest);

TEST_P(OknaZgodTest, ANewConsentIsWrittenUnderNewTextAndABlankTextIsRefused)
{
    auto z = NowaZgoda();
    WOknie([this](TFmQORFormularzZgody& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Nowa zgoda od osób fizycznych"_s);
        EXPECT_TRUE(okno.RbNowa->isChecked());
        EXPECT_FALSE(okno.RbAktualna->isEnabled());
        EXPECT_FALSE(okno.RbStara->isEnabled());
        EXPECT_FALSE(okno.EdKodWersjiAktualnej->isVisible());
        EXPECT_FALSE(okno.MemTekst->isReadOnly());
        okno.EdNazwa->setText(u"Newsletter"_s);
        Wpisz(okno, okno.MemTekst, u"   "_s);
        OK(okno);
        EXPECT_EQ(Komunikaty.filter(u"Brak tekstu: Nie wpisano tekstu zgody."_s).size(), 1);
        EXPECT_TRUE(okno.isVisible());
        Wpisz(okno, okno.MemTekst, u"Zgadzam się na wysyłkę."_s);
        Wpisz(okno, okno.MemKomentarz, u"z formularza"_s);
        okno.grab().save(u"/tmp/zgoda_nowa.png"_s);
        OK(okno);
    });
    ASSERT_TRUE(z->Edytuj()) << Komunikaty.join(u"|"_s).toStdString();
    auto zapisana = Zgoda(z->PodajId());
    EXPECT_EQ(zapisana->PodajNazwe(), u"Newsletter"_s);
    EXPECT_EQ(zapisana->PodajKomentarz(), u"z formularza"_s);
    EXPECT_EQ(TDmQORZgoda::PodajTekstWersji(Wykazy(), zapisana->PodajWersje(), z->PodajId(), -1),
              u"Zgadzam się na wysyłkę."_s);
}

TEST_P(OknaZgodTest, EarlierVersionsAreBrowsedAndAnUnchangedNewTextIsRefused)
{
    const int id = DodajZgode(u"Z"_s, u"Pierwszy"_s);
    for (const QString& tekst : {u"Drugi"_s, u"Trzeci"_s}) {
        auto z = Zgoda(id);
        z->NowaWersja = true;
        z->UstawNowyTekst(tekst);
        z->Zapisz();
    }
    QStringList wersje;
    TDmQORZgoda::PodajWersjeTekstu(Wykazy(), wersje, id, -1);
    ASSERT_EQ(wersje.size(), 3);
    auto z = Zgoda(id);
    WOknie([&](TFmQORFormularzZgody& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Zgoda od osób fizycznych [%1]"_s.arg(id));
        EXPECT_TRUE(okno.RbAktualna->isChecked());
        EXPECT_EQ(okno.EdKodWersjiAktualnej->text(), wersje[2]);
        EXPECT_EQ(okno.MemTekst->toPlainText(), u"Trzeci"_s);
        EXPECT_TRUE(okno.MemTekst->isReadOnly());
        ASSERT_EQ(okno.CbKodWersjiStarej->count(), 2);
        EXPECT_EQ(okno.CbKodWersjiStarej->currentText(), wersje[1]);
        Wybierz(okno, okno.RbStara);
        EXPECT_TRUE(okno.CbKodWersjiStarej->isVisible());
        EXPECT_EQ(okno.MemTekst->toPlainText(), u"Drugi"_s);
        okno.CbKodWersjiStarej->setCurrentIndex(0);
        okno.AkceptujKontrolke(okno.CbKodWersjiStarej);
        EXPECT_EQ(okno.MemTekst->toPlainText(), u"Pierwszy"_s);

        // A new text starts from the current wording; saved unchanged it is refused.
        Wybierz(okno, okno.RbNowa);
        EXPECT_EQ(okno.MemTekst->toPlainText(), u"Trzeci"_s);
        EXPECT_FALSE(okno.MemTekst->isReadOnly());
        OK(okno);
        EXPECT_EQ(Komunikaty.filter(u"Tekst bez zmian: Nie zmieniono tekstu zgody."_s).size(), 1);
        // Typed under the new text, then back to the current version: the name saves, the text does not.
        Wpisz(okno, okno.MemTekst, u"Czwarty"_s);
        Wybierz(okno, okno.RbAktualna);
        EXPECT_EQ(okno.MemTekst->toPlainText(), u"Trzeci"_s);
        okno.EdNazwa->setText(u"Z2"_s);
        okno.grab().save(u"/tmp/zgoda_wersje.png"_s);
        OK(okno);
    });
    ASSERT_TRUE(z->Edytuj()) << Komunikaty.join(u"|"_s).toStdString();
    EXPECT_EQ(Zgoda(id)->PodajNazwe(), u"Z2"_s);
    EXPECT_EQ(Zgoda(id)->PodajWersje(), wersje[2]);
}

TEST_P(OknaZgodTest, DeletedAndHeadOfficeConsentsWriteNoVersion)
{
    const int usunieta = DodajZgode(u"Usunięta"_s, u"Stary"_s);
    TDmQORZgoda::UsunZgode(Wykazy(), usunieta);
    auto z = Zgoda(usunieta);
    const QString wersja = z->PodajWersje();
    WOknie([](TFmQORFormularzZgody& okno) {
        EXPECT_TRUE(okno.windowTitle().endsWith(u" USUNIĘTA"_s));
        Wybierz(okno, okno.RbNowa);
        Wpisz(okno, okno.MemTekst, u"Nowy"_s);
        OK(okno);
    });
    ASSERT_TRUE(z->Edytuj()) << Komunikaty.join(u"|"_s).toStdString();
    EXPECT_EQ(Zgoda(usunieta)->PodajWersje(), wersja);
    EXPECT_TRUE(Komunikaty.filter(u"tekstu zgody"_s).isEmpty()) << "no text check for a deleted consent";

    const int centralna = DodajZgode(u"Centralna"_s);
    Baza().ExecSQL(u"update Zgoda set CentrZgId = 9 where ZgId = :Id"_s, {{u"Id"_s, centralna}});
    UstawSklep(4);
    auto c = Zgoda(centralna);
    WOknie([](TFmQORFormularzZgody& okno) {
        EXPECT_TRUE(okno.windowTitle().endsWith(u" NARZUCONY Z CENTRALI"_s));
        EXPECT_FALSE(okno.EdNazwa->isEnabled());
        EXPECT_TRUE(okno.MemKomentarz->isReadOnly());
        EXPECT_FALSE(okno.RbNowa->isEnabled());
        okno.grab().save(u"/tmp/zgoda_centralna.png"_s);
    });
    EXPECT_FALSE(c->Edytuj());
}

TEST_P(OknaZgodTest, TheListFiltersAsksBeforeDeletingAndShowsRefusals)
{
    const int a = DodajZgode(u"Aktywna"_s);
    const int naFormularzu = DodajZgode(u"Na formularzu"_s);
    DodajTypOsoby(u"Klient"_s, {naFormularzu});
    const int usunieta = DodajZgode(u"Usunięta"_s);
    TDmQORZgoda::UsunZgode(Wykazy(), usunieta);
    auto lista = TDmQORWDBase::Utworz<TDmQORListaZgod>(nullptr, false, Wykazy());
    auto okno = Wykaz(*lista);
    EXPECT_EQ(okno->windowTitle(), u"Zgody / znaleziono: 2"_s);
    okno->grab().save(u"/tmp/zgody_wykaz.png"_s);

    ASSERT_TRUE(lista->ZnajdzElement(a, -1));
    Odpowiedz = int(TxTools::idNo);
    EXPECT_FALSE(okno->UsunElement());
    EXPECT_EQ(Komunikaty, QStringList{u"Zgody: Czy na pewno chcesz usunąć tę zgodę z listy aktywnych?"_s});
    Odpowiedz = int(TxTools::idYes);
    ASSERT_TRUE(lista->ZnajdzElement(naFormularzu, -1));
    const auto kod = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const EQORWDError& e) {
            return e.MacCode();
        }
        return 0;
    };
    EXPECT_EQ(kod([&] { okno->UsunElement(); }), 2978);

    auto* cb = okno->findChild<QComboBox*>(u"CbFiltrAktywne"_s);
    ASSERT_NE(cb, nullptr);
    cb->setCurrentIndex(1);
    okno->AkceptujKontrolke(cb);
    EXPECT_EQ(lista->FiltrAktywnych, 1);
    ASSERT_EQ(lista->PodajIlosc(), 1);
    EXPECT_TRUE(okno->CzyMoznaPrzywrocic());
    EXPECT_EQ(okno->PodajStatBar()->ButtonByName(u"Del"_s).GetText(), u"Przywróć"_s);
    EXPECT_TRUE(okno->PrzywrocElement());
    EXPECT_EQ(Wartosc(u"select Aktywna from Zgoda where ZgId = :Id"_s, {{u"Id"_s, usunieta}}).toInt(), 1);

    // F6 opens the filter only while it may be changed.
    lista->CzyZmianaFiltru = false;
    okno->DostosujWszystkieKontrolki();
    EXPECT_FALSE(cb->isEnabled());
}

} // namespace
