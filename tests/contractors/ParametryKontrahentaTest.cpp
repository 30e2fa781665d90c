#include "tests/contractors/KontrahentTest.h"

#include "contractors/ui/FmQORParametryKth.h"
#include "contractors/ui/FmQORWyborParametrowKontrahenta.h"
#include "contractors/ui/RejestracjaOkienKontrahentow.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// Contractor parameters of both kinds with their values, and the contractor windows registered.
class ParametryKontrahentaTest : public KontrahentBazaTest
{
protected:
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        if (IsSkipped())
            return;
        ZarejestrujOknaKontrahentow();
    }
    void TearDown() override
    {
        TUslugiFormularzaKontrahenta::Przywroc();
        KontrahentBazaTest::TearDown();
    }
    // The parameter's value ids in their order.
    std::vector<int> Parametr(const QString& nazwa, int grupa, int kolejnosc, const QStringList& wartosci)
    {
        Baza().ExecSQL(u"insert into KthParam (Nazwa, Kolejnosc, Wymagany) values (:N, :K, :G)"_s,
                       {{u"N"_s, nazwa}, {u"K"_s, kolejnosc}, {u"G"_s, grupa}});
        const int id = Baza().PobierzAutoId();
        std::vector<int> idy;
        for (const QString& t : wartosci) {
            Baza().ExecSQL(u"insert into KthParWartosc (KthParId, Kolejnosc, Tekst) values (:P, :K, :T)"_s,
                           {{u"P"_s, id}, {u"K"_s, int(idy.size())}, {u"T"_s, t}});
            idy.push_back(Baza().PobierzAutoId());
        }
        return idy;
    }
    // The contractor window's hook with `uzytkownik` acting on the shown dialog.
    bool Wybierz(TDmQORKontrahent& k, bool zmiany,
                 const std::function<void(TFmQORWyborParametrowKontrahenta&)>& uzytkownik)
    {
        QTimer::singleShot(0, [&] {
            auto* okno = dynamic_cast<TFmQORWyborParametrowKontrahenta*>(QApplication::activeModalWidget());
            ASSERT_NE(okno, nullptr);
            uzytkownik(*okno);
            if (okno->isVisible())
                okno->reject();
        });
        return TUslugiFormularzaKontrahenta::Biezace().WybierzParametryKontrahenta(Wykazy(), k, 1, zmiany);
    }
};

TRELVO_NA_OBU_SILNIKACH(ParametryKontrahentaTest);

TEST_P(ParametryKontrahentaTest, ThePanelShowsTheFirstValueAndAChoiceDropsTheOthers)
{
    const auto rozmiar = Parametr(u"Rozmiar"_s, 0, 2, {u"mały"_s, u"duży"_s});
    const auto format = Parametr(u"Format sklepu z bardzo długą nazwą"_s, 0, 1, {u"market"_s, u"kiosk"_s});
    Parametr(u"Karta"_s, 1, 0, {u"złota"_s});
    TMacSetOfIntegers wybrane = Zbior({rozmiar[1], rozmiar[0], format[1]});
    QWidget host;
    host.resize(400, 200);
    auto* panel = new TFmQORParametryKth(&host, Wykazy(), 0);
    panel->UstawOdczytWartosci([&](TFmQORParametryKth&, TMacSetOfIntegers& w) { w = wybrane; });
    panel->UtworzKontrolki();
    host.show();
    ASSERT_EQ(panel->PodajLiczbeParametrow(), 2);
    // In the parameters' order, whatever order they were added in; read-only without a write-back.
    EXPECT_EQ(panel->PodajEtykiete(0)->text(), u"Format sklepu z bardzo długą nazwą"_s);
    EXPECT_EQ(panel->PodajEdytor(1)->currentText(), u"mały"_s);
    EXPECT_EQ(panel->PodajEdytor(0)->currentText(), u"kiosk"_s);
    EXPECT_FALSE(panel->PodajEdytor(0)->isEnabled());
    EXPECT_EQ(panel->PodajIndeksKontrolki(panel->PodajEdytor(1)), 1);
    EXPECT_EQ(panel->PodajIndeksKontrolki(panel->PodajEtykiete(1)), -1);
    EXPECT_FALSE(panel->CzyBrakWartosci());

    panel->UstawZapisWartosci([&](TFmQORParametryKth&, TMacSetOfIntegers& w) { wybrane = w; });
    ASSERT_TRUE(panel->PodajEdytor(1)->isEnabled());
    QApplication::setActiveWindow(&host);
    // The items the cursor passes over are no choice yet: the choice is taken when the list is left.
    panel->PodajEdytor(1)->setFocus();
    QTest::keyClick(panel->PodajEdytor(1), Qt::Key_Down);
    EXPECT_EQ(panel->PodajEdytor(1)->currentIndex(), 1);
    EXPECT_TRUE(wybrane.Contains(rozmiar[0]));
    panel->PodajEdytor(0)->setFocus();
    EXPECT_TRUE(wybrane.Contains(rozmiar[1]));
    EXPECT_FALSE(wybrane.Contains(rozmiar[0]));
    EXPECT_TRUE(wybrane.Contains(format[1]));
    // Delete takes the parameter's value away, which leaves a parameter without a value.
    panel->PodajEdytor(1)->setFocus();
    QTest::keyClick(panel->PodajEdytor(1), Qt::Key_Delete);
    EXPECT_EQ(panel->PodajEdytor(1)->currentIndex(), -1);
    EXPECT_TRUE(wybrane.Contains(rozmiar[1]));
    panel->PodajEdytor(0)->setFocus();
    EXPECT_FALSE(wybrane.Contains(rozmiar[1]));
    EXPECT_TRUE(wybrane.Contains(format[1]));
    EXPECT_TRUE(panel->CzyBrakWartosci());
    // An item picked in the open list is taken as the list closes up, the focus staying in it.
    QComboBox* lista = panel->PodajEdytor(1);
    lista->setFocus();
    lista->showPopup();
    lista->view()->setCurrentIndex(lista->model()->index(0, 0));
    QTest::keyClick(lista->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(wybrane.Contains(rozmiar[0]));
    EXPECT_FALSE(panel->CzyBrakWartosci());

    panel->UsunKontrolki();
    EXPECT_FALSE(panel->CzyBrakWartosci());
    EXPECT_EQ(panel->PodajLiczbeParametrow(), 0);

    // A kind without parameters is an empty panel that lacks nothing.
    QWidget pusty;
    auto* bez = new TFmQORParametryKth(&pusty, Wykazy(), 7);
    bez->UstawOdczytWartosci([](TFmQORParametryKth&, TMacSetOfIntegers&) {});
    EXPECT_EQ(bez->PodajLiczbeParametrow(), 0);
    EXPECT_FALSE(bez->CzyBrakWartosci());
}

TEST_P(ParametryKontrahentaTest, ListsKeepTheirWidthAndLabelsShrinkInANarrowHost)
{
    Parametr(u"Format sklepu z bardzo długą nazwą"_s, 0, 1, {u"market"_s});
    Parametr(u"Region"_s, 0, 2, {u"północ"_s});
    for (int szerokosc : {900, 260, 150}) {
        QWidget host;
        host.resize(szerokosc, 200);
        auto* panel = new TFmQORParametryKth(&host, Wykazy(), 0);
        host.show();
        QApplication::processEvents();
        const int lista = panel->PodajEdytor(0)->width();
        const int etykieta = panel->PodajEtykiete(0)->width();
        EXPECT_GE(lista, TFmQORParametryKth::MinSzerokoscListy) << szerokosc;
        EXPECT_LE(lista, TFmQORParametryKth::MaksSzerokoscListy) << szerokosc;
        EXPECT_GE(etykieta, 0) << szerokosc;
        if (szerokosc == 900)
            EXPECT_EQ(etykieta, panel->PodajEtykiete(0)->sizeHint().width());
        else
            EXPECT_LT(etykieta, panel->PodajEtykiete(0)->sizeHint().width()) << szerokosc;
        // Nothing overlaps: the list starts after the label.
        EXPECT_GE(panel->PodajEdytor(0)->x(), panel->PodajEtykiete(0)->geometry().right()) << szerokosc;
        // Rows stand apart in whatever font the lists got, and each label beside its own list.
        EXPECT_GT(panel->PodajEdytor(1)->y(), panel->PodajEdytor(0)->geometry().bottom()) << szerokosc;
        for (int i : {0, 1}) {
            const QRect lista = panel->PodajEdytor(i)->geometry();
            const QRect etykieta = panel->PodajEtykiete(i)->geometry();
            EXPECT_GE(etykieta.top(), lista.top()) << szerokosc << " " << i;
            EXPECT_LE(etykieta.bottom(), lista.bottom()) << szerokosc << " " << i;
        }
    }
    // Narrower than a list and its margins: no label at all.
    QWidget host;
    host.resize(60, 100);
    auto* panel = new TFmQORParametryKth(&host, Wykazy(), 0);
    host.show();
    QApplication::processEvents();
    EXPECT_EQ(panel->PodajEtykiete(0)->width(), 0);
}

TEST_P(ParametryKontrahentaTest, TheChooserHandsItsValuesToTheRecordOnlyOnOk)
{
    const auto karta = Parametr(u"Karta"_s, 1, 0, {u"złota"_s, u"srebrna"_s});
    const auto rabat = Parametr(u"Rabat"_s, 1, 1, {u"5%"_s, u"10%"_s});
    auto k = Nowy();
    k->UstawNazwa(u"Jan Stały"_s);
    const int id = k->Zapisz();
    // Regular-customer values belong to a contractor with an active loyalty account.
    Baza().ExecSQL(u"insert into KontoLoj (KontrId, Aktywne) values (:K, 1)"_s, {{u"K"_s, id}});
    k->Wczytaj(id);
    k->PodajWartosciParametrow(1) = Zbior({karta[0]});
    k->Zapisz();
    ASSERT_EQ(ZapisaneWartosciParametrow(id), QList<int>{karta[0]});

    auto wczytany = Nowy();
    wczytany->Wczytaj(id);
    // Choices made and cancelled leave the record as it was.
    EXPECT_FALSE(Wybierz(*wczytany, true, [](TFmQORWyborParametrowKontrahenta& o) {
        o.Panel->PodajEdytor(0)->setCurrentIndex(1);
        QTest::keyClick(&o, Qt::Key_Escape);
    }));
    EXPECT_EQ(wczytany->PodajWartosciParametrow(1).GetCount(), 1);
    EXPECT_TRUE(wczytany->PodajWartosciParametrow(1).Contains(karta[0]));

    EXPECT_TRUE(Wybierz(*wczytany, true, [](TFmQORWyborParametrowKontrahenta& o) {
        EXPECT_EQ(o.windowTitle(), u"Parametry"_s);
        EXPECT_EQ(o.Panel->PodajEdytor(0)->currentText(), u"złota"_s);
        o.Panel->PodajEdytor(0)->setCurrentIndex(1);
        o.Panel->PodajEdytor(1)->setCurrentIndex(0);
        QTest::keyClick(&o, Qt::Key_F2);
    }));
    wczytany->Zapisz();
    EXPECT_EQ(ZapisaneWartosciParametrow(id), (QList<int>{karta[1], rabat[0]}));

    auto ponownie = Nowy();
    ponownie->Wczytaj(id);
    // Read-only: the stored values in disabled lists, no OK, and F2 changes nothing.
    EXPECT_FALSE(Wybierz(*ponownie, false, [](TFmQORWyborParametrowKontrahenta& o) {
        EXPECT_EQ(o.Panel->PodajEdytor(0)->currentText(), u"srebrna"_s);
        EXPECT_EQ(o.Panel->PodajEdytor(1)->currentText(), u"5%"_s);
        EXPECT_FALSE(o.Panel->PodajEdytor(0)->isEnabled());
        EXPECT_FALSE(o.PodajStatBar()->ButtonByName(u"OK"_s).GetVisible());
        QTest::keyClick(&o, Qt::Key_F2);
        EXPECT_TRUE(o.isVisible());
    }));
}

} // namespace
