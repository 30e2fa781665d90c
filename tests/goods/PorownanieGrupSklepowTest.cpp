#include "config/DmQORWDWykazy.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/ui/FmQORWykazTowPorownanieGrupSklepow.h"
#include "goods/ui/RejestracjaOkienTowarow.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/FormularzeSlownikowTest.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QScrollBar>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

using TOknoPorownania = TFmQORWykazTowPorownanieGrupSklepow;

class PorownanieGrupSklepowTest : public FormularzeSlownikowTest
{
protected:
    void SetUp() override
    {
        FormularzeSlownikowTest::SetUp();
        if (IsSkipped())
            return;
        ZarejestrujOknaTowarow();
        ZPrawami({13, 26, 154, 296, 297});
        FOdpowiedzi = std::make_unique<OknaTestowe::TOdpowiedzi>();
    }
    void TearDown() override
    {
        FOkno.reset();
        FLista.reset();
        FCentrala.reset();
        FOdpowiedzi.reset();
        FormularzeSlownikowTest::TearDown();
    }
    int Sklep(const QString& skrot, int numer)
    {
        Baza().ExecSQL(u"insert into Kontrahent (Nazwa, Skrot) values (:N, :S)"_s,
                       {{u"N"_s, u"Sklep "_s + skrot}, {u"S"_s, skrot}});
        const int id = Baza().PobierzAutoId();
        Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu) values (:S, :N)"_s,
                       {{u"S"_s, id}, {u"N"_s, numer}});
        return id;
    }
    // The comparison window of a head office's goods list, as the list's kind 2 opens it.
    TOknoPorownania& Okno(bool pokaz)
    {
        auto instalacja = Ustawienia::Instalacji();
        instalacja->setValue(u"Instalacja/CentralaSieci"_s, true);
        instalacja->sync();
        FCentrala = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, FPolaczenie.get());
        FCentrala->WczytajWszystkieGrupy();
        instalacja->remove(u"Instalacja/CentralaSieci"_s);
        instalacja->sync();
        FLista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, FCentrala.get());
        FLista->TrybOkna = 2;
        std::unique_ptr<TOknoWykazu> okno = FLista->UtworzOkno(0);
        FOkno.reset(dynamic_cast<TOknoPorownania*>(okno.release()));
        EXPECT_NE(FOkno, nullptr);
        if (pokaz) {
            FOkno->Przygotuj(true);
            FOkno->resize(1300, 1000);
            FOkno->show();
            QApplication::processEvents();
        }
        return *FOkno;
    }
    // Runs the timer's step until no visible cell waits for its value.
    bool Wczytaj(TOknoPorownania& okno)
    {
        QDeadlineTimer limit(10000);
        while (!limit.hasExpired()) {
            okno.ObsluzOdpowiedzi(false);
            bool pelne = true;
            const int gora = okno.GrDane->GetTopRow();
            const int koniec =
                std::min(okno.PodajListe()->PodajIlosc(), gora + okno.GrDane->GetVisibleRowCount());
            for (int w = gora; w < koniec; ++w)
                for (int k = 0; k < int(okno.PodajKolumnySklepow().GetCount()); ++k) {
                    QString t;
                    okno.GrSklepyGetText(k, w, t);
                    pelne = pelne && t != u"?"_s;
                }
            if (pelne)
                return true;
            QThread::yieldCurrentThread();
        }
        return false;
    }
    QString Komorka(TOknoPorownania& okno, int towId, int kolumna)
    {
        EXPECT_TRUE(FLista->ZnajdzElement(towId, -1));
        QString t;
        okno.GrSklepyGetText(kolumna, FLista->PodajPozycje(), t);
        return t;
    }

    std::unique_ptr<OknaTestowe::TOdpowiedzi> FOdpowiedzi;
    TDmQORWDBase::TModul<TDmQORWDWykazy> FCentrala;
    TDmQORWDBase::TModul<TDmQORListaTowarow> FLista;
    std::unique_ptr<TOknoPorownania> FOkno;
};

TRELVO_NA_OBU_SILNIKACH(PorownanieGrupSklepowTest);

} // namespace

TEST_P(PorownanieGrupSklepowTest, AWindowClosedUnshownStartsNothing)
{
    TOknoPorownania& okno = Okno(false);
    EXPECT_FALSE(okno.CzyWatekDziala());
    EXPECT_FALSE(okno.TimerSklepy->isActive());
    ASSERT_EQ(okno.HdSklepy->GetSections().GetCount(), 1);
    EXPECT_EQ(okno.HdSklepy->GetSections().GetItem(0)->GetName(), u"KolumnaTestowa"_s);
    EXPECT_EQ(okno.CbPole->count(), 1);
    FOkno.reset();
}

TEST_P(PorownanieGrupSklepowTest, OneColumnPerShopInNumberOrderAndTheUsersWidthsStayUntilAShopIsRenamed)
{
    const int b = Sklep(u"Beta"_s, 7);
    const int a = Sklep(u"Alfa"_s, 3);
    const int c = Sklep(QString(), 12);
    TOknoPorownania& okno = Okno(true);
    TMSections& s = okno.HdSklepy->GetSections();
    ASSERT_EQ(s.GetCount(), 3);
    EXPECT_EQ(s.GetItem(0)->GetName(), u"SklepId"_s + QString::number(a));
    EXPECT_EQ(s.GetItem(1)->GetTitle(), u"Beta"_s);
    // A shop without a short name shows its name.
    EXPECT_EQ(s.GetItem(2)->GetTitle(), u"Sklep"_s);
    EXPECT_EQ(okno.PodajKolumnySklepow().Get(c), 2);
    QString t;
    okno.GrZnajdzSklepyGetText(1, 0, t);
    EXPECT_EQ(t, u"sklep nr 7"_s);
    EXPECT_EQ(okno.CbPole->count(), 10);
    EXPECT_TRUE(okno.CzyWatekDziala());

    s.GetItem(1)->SetWidth(177);
    okno.Odswiez(true);
    EXPECT_EQ(s.GetItem(1)->GetWidth(), 177);
    Baza().ExecSQL(u"update Kontrahent set Skrot = 'Gamma' where KontrId = :K"_s, {{u"K"_s, b}});
    okno.Odswiez(true);
    EXPECT_EQ(s.GetItem(1)->GetTitle(), u"Gamma"_s);
    EXPECT_EQ(s.GetItem(1)->GetWidth(), 100);
}

TEST_P(PorownanieGrupSklepowTest, TheWorkerFillsEveryVisibleCellWithItsOwnShopsValueAndClosingStopsIt)
{
    const int a = Sklep(u"Alfa"_s, 1);
    const int b = Sklep(u"Beta"_s, 2);
    std::vector<int> towary;
    for (int i = 0; i < 30; ++i)
        towary.push_back(
            DodajTowar(u"T"_s + QString::number(100 + i), {{u"CKU"_s, u"C"_s + QString::number(i)}}));
    // Shop A locks the suppliers of every third goods item, shop B of every fifth.
    for (int i = 0; i < 30; ++i)
        for (const auto& [sklep, co] : {std::pair{a, 3}, std::pair{b, 5}})
            Baza().ExecSQL(u"insert into SklepFlagi (SklepId, TowId, BlokDostawcow) values (:S, :T, :B)"_s,
                           {{u"S"_s, sklep}, {u"T"_s, towary[size_t(i)]}, {u"B"_s, i % co == 0 ? 1 : 0}});
    TOknoPorownania& okno = Okno(true);
    // All 30 rows are on the screen.
    ASSERT_GE(okno.GrDane->GetVisibleRowCount(), 30);
    ASSERT_EQ(okno.PodajTypyDanych().PodajBiezacyTyp(), 0);
    ASSERT_TRUE(Wczytaj(okno));
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        const int kolA = okno.PodajKolumnySklepow().Get(a);
        const int kolB = okno.PodajKolumnySklepow().Get(b);
        EXPECT_EQ(Komorka(okno, towary[size_t(i)], kolA), i % 3 == 0 ? u"blokada"_s : QString());
        EXPECT_EQ(Komorka(okno, towary[size_t(i)], kolB), i % 5 == 0 ? u"blokada"_s : QString());
    }
    // Another data kind starts over.
    okno.CbPole->setCurrentIndex(9);
    okno.AkceptujKontrolke(okno.CbPole);
    EXPECT_EQ(okno.PodajTypyDanych().PodajBiezacyTyp(), 14);
    QString t;
    okno.GrSklepyGetText(0, 0, t);
    EXPECT_EQ(t, u"?"_s);
    ASSERT_TRUE(Wczytaj(okno));
    okno.close();
    QApplication::processEvents();
    EXPECT_FALSE(okno.CzyWatekDziala());
    EXPECT_FALSE(okno.TimerSklepy->isActive());
}

TEST_P(PorownanieGrupSklepowTest, TheCaptionNamesTheComparisonAndTheDataKindsPositionIsStored)
{
    Sklep(u"Alfa"_s, 1);
    struct TPrzypadek {
        QVariant Zapisana;
        int Pozycja;
    };
    const TPrzypadek przypadki[] = {
        {QVariant(3), 3},
        {QVariant(u"abc"_s), 0},
        {QVariant(99), 9},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Pozycja);
        {
            auto r = Ustawienia::Uzytkownika();
            r->remove(u"Wykazy/TowaryNaGrupachSklepow"_s);
            r->setValue(u"Wykazy/TowaryNaGrupachSklepow/TypDanychDlaSklepow"_s, p.Zapisana);
        }
        TOknoPorownania& okno = Okno(true);
        EXPECT_EQ(okno.windowTitle(), u"Porównanie towarów na grupach sklepów"_s);
        EXPECT_EQ(okno.PodajTypyDanych().PodajIndeks(), p.Pozycja);
        EXPECT_EQ(okno.CbPole->currentIndex(), p.Pozycja);
        okno.CbPole->setCurrentIndex(5);
        okno.AkceptujKontrolke(okno.CbPole);
        okno.ZapiszUstawienia();
        FOkno.reset();
        EXPECT_EQ(
            Ustawienia::Uzytkownika()->value(u"Wykazy/TowaryNaGrupachSklepow/TypDanychDlaSklepow"_s).toInt(),
            5);
    }
}

TEST_P(PorownanieGrupSklepowTest, BothGridsScrollTogether)
{
    Sklep(u"Alfa"_s, 1);
    for (int i = 0; i < 200; ++i)
        DodajTowar(u"T"_s + QString::number(1000 + i));
    TOknoPorownania& okno = Okno(true);
    ASSERT_EQ(okno.GrSklepy->GetRowCount(), 200);
    okno.GrDane->SetTopRow(50);
    QApplication::processEvents();
    EXPECT_EQ(okno.PodajGornyWierszSklepow(), 50);
    okno.GrSklepy->verticalScrollBar()->setValue(20);
    QApplication::processEvents();
    EXPECT_EQ(okno.GrDane->GetTopRow(), 20);
    // The rows of both grids stand level.
    EXPECT_EQ(okno.GrDane->mapTo(&okno, QPoint(0, 0)).y(), okno.GrSklepy->mapTo(&okno, QPoint(0, 0)).y());
}
