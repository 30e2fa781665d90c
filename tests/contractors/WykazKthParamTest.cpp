#include "tests/contractors/KontrahentTest.h"

#include "contractors/DmQORListaKthParam.h"
#include "contractors/ui/FmQORWykazKthParam.h"
#include "contractors/ui/RejestracjaOkienKontrahentow.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

class WykazKthParamTest : public KontrahentBazaTest
{
protected:
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        if (IsSkipped())
            return;
        Ustawienia::Uzytkownika()->remove(u"Wykazy"_s);
        ZarejestrujOknaKontrahentow();
        Poprzednia =
            TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
                Pytania << tytul + u": "_s + tekst;
                Flagi << flagi;
                return int(TxTools::idNo);
            });
    }
    void TearDown() override
    {
        Okno.reset();
        Lista.reset();
        TxTools::UstawObslugeMsgBox(Poprzednia);
        TUslugiFormularzaKontrahenta::Przywroc();
        Ustawienia::Uzytkownika()->remove(u"Wykazy"_s);
        KontrahentBazaTest::TearDown();
    }
    int Parametr(const QString& nazwa, int kolejnosc, int grupa = 0)
    {
        Baza().ExecSQL(u"insert into KthParam (Nazwa, Kolejnosc, Wymagany) values (:N, :K, :G)"_s,
                       {{u"N"_s, nazwa}, {u"K"_s, kolejnosc}, {u"G"_s, grupa}});
        return Baza().PobierzAutoId();
    }
    TFmQORWykazKthParam& Otworz(int grupa, const QString& sortowanie = u"Kolejnosc"_s, bool rosnaco = true)
    {
        Okno.reset();
        // The window keeps its sort per user; each opening here starts from the one asked for.
        Ustawienia::Uzytkownika()->remove(u"Wykazy"_s);
        Lista = TDmQORWDBase::Utworz<TDmQORListaKthParam>(nullptr, false, grupa, Wykazy());
        Okno = std::make_unique<TFmQORWykazKthParam>(nullptr, Lista.get(), 0);
        Okno->Przygotuj(true);
        // As a click on a column title sorts it.
        Lista->UstawPoleSortowania(sortowanie);
        Lista->UstawKierunekSortowania(rosnaco);
        Okno->Odswiez(true);
        Okno->show();
        QApplication::setActiveWindow(Okno.get());
        Okno->GrDane->setFocus();
        Okno->UstawStanKontrolek();
        return *Okno;
    }
    TMStatusButton& Przycisk(const char* nazwa)
    {
        return Okno->PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa));
    }
    void NaWiersz(int wiersz)
    {
        Lista->UstawPozycje(wiersz);
        Okno->UstawStanKontrolek();
    }
    QList<int> Kolejnosc(const std::vector<int>& idy)
    {
        QList<int> k;
        for (int id : idy)
            k << Liczba(u"select Kolejnosc from KthParam where KthParId = :I"_s, {{u"I"_s, id}});
        return k;
    }

    TDmQORWDBase::TModul<TDmQORListaKthParam> Lista;
    std::unique_ptr<TFmQORWykazKthParam> Okno;
    QStringList Pytania;
    QList<int> Flagi;
    TxTools::TObslugaMsgBox Poprzednia;
};

TRELVO_NA_OBU_SILNIKACH(WykazKthParamTest);

TEST_P(WykazKthParamTest, MovingRenumbersTheOrderFromZeroWhileSortedByIt)
{
    std::vector<int> idy;
    for (int k : {5, 9, 12, 20, 31})
        idy.push_back(Parametr(u"P%1"_s.arg(k), k));
    TFmQORWykazKthParam& o = Otworz(0);
    EXPECT_EQ(o.windowTitle(), u"Parametry sklepów / znaleziono: 5"_s);
    NaWiersz(0);
    EXPECT_TRUE(Przycisk("WGore").GetVisible());
    EXPECT_FALSE(Przycisk("WGore").GetEnabled());
    EXPECT_TRUE(Przycisk("WDol").GetEnabled());
    NaWiersz(4);
    EXPECT_TRUE(Przycisk("WGore").GetEnabled());
    EXPECT_FALSE(Przycisk("WDol").GetEnabled());

    NaWiersz(2);
    QTest::keyClick(o.GrDane, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Kolejnosc(idy), (QList<int>{0, 2, 1, 3, 4}));
    ASSERT_EQ(Lista->PodajId(), idy[2]) << "the moved parameter stays current";
    QTest::keyClick(o.GrDane, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Kolejnosc(idy), (QList<int>{0, 1, 2, 3, 4}));

    // Another order hides both and their keys do nothing.
    for (auto [pole, rosnaco] : {std::pair{u"Nazwa"_s, true}, std::pair{u"Kolejnosc"_s, false}}) {
        Otworz(0, pole, rosnaco);
        NaWiersz(2);
        EXPECT_FALSE(Przycisk("WGore").GetVisible()) << pole.toStdString();
        EXPECT_FALSE(Przycisk("WDol").GetVisible()) << pole.toStdString();
        QTest::keyClick(Okno->GrDane, Qt::Key_Up, Qt::ShiftModifier);
        EXPECT_EQ(Kolejnosc(idy), (QList<int>{0, 1, 2, 3, 4})) << pole.toStdString();
    }
}

TEST_P(WykazKthParamTest, DeletingAsksWithNoAsTheDefaultAndNamesTheKind)
{
    const int id = Parametr(u"Karta"_s, 0, 1);
    TFmQORWykazKthParam& o = Otworz(1);
    EXPECT_EQ(o.windowTitle(), u"Parametry stałych klientów / znaleziono: 1"_s);
    NaWiersz(0);
    QTest::keyClick(o.GrDane, Qt::Key_Delete);
    EXPECT_EQ(
        Pytania,
        QStringList{
            u"Parametry stałych klientów: Czy na pewno chcesz usunąć ten parametr stałych klientów?"_s});
    EXPECT_EQ(Flagi, QList<int>{292});
    EXPECT_EQ(Liczba(u"select count(*) from KthParam where KthParId = :I"_s, {{u"I"_s, id}}), 1);

    Parametr(u"Inny"_s, 0, 7);
    Pytania.clear();
    TFmQORWykazKthParam& inny = Otworz(7);
    EXPECT_EQ(inny.windowTitle(), u"Parametry ??? / znaleziono: 1"_s);
    NaWiersz(0);
    QTest::keyClick(inny.GrDane, Qt::Key_Delete);
    EXPECT_EQ(Pytania, QStringList{u"Parametry ???: Czy na pewno chcesz usunąć ten parametr ????"_s});
}

TEST_P(WykazKthParamTest, AParameterWithoutValuesOpensNoContractorList)
{
    Parametr(u"Pusty"_s, 0);
    TFmQORWykazKthParam& o = Otworz(0);
    NaWiersz(0);
    ASSERT_TRUE(Przycisk("Ustaw").GetEnabled());
    bool otwarto = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget(); w && w != &o) {
            otwarto = true;
            w->close();
        }
    });
    QTest::keyClick(o.GrDane, Qt::Key_F5);
    QApplication::processEvents();
    EXPECT_FALSE(otwarto);
    EXPECT_EQ(Pytania,
              QStringList{u"Grupowe ustawianie wartości: Wybrany parametr ma pustą listę wartości."_s});
    EXPECT_EQ(Flagi, QList<int>{48});
}

} // namespace
