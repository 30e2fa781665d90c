#include "app/KodyWyjscia.h"
#include "app/ui/LProgressView.h"
#include "app/ui/SiatkaEdycji.h"
#include "app/ui/frm_Pola.h"
#include "app/ui/frm_StrukturaPlikuKontr.h"
#include "app/ui/frm_StrukturaPlikuTow.h"
#include "app/ui/frm_main.h"
#include "app/ui/frm_progress.h"
#include "contractors/ui/FmQORWDKonfImpKontr.h"
#include "framework/DmQORListaElementow.h"
#include "framework/OknoWykazu.h"
#include "goods/DmQORListaMagazynow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacListOfIntegers.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "platform/qordb/QORKolejkaPiszacych.h"
#include "platform/qordb/QORPolaczenieSQLite.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RozmiarOkna.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using OknaTestowe::PodczasOkna;
using OknaTestowe::TOdpowiedzi;

namespace frm_mainAkcjeTest_detail
{

struct TWybor {
    bool DoZapisu;
    QString Filtr;
};

class AkcjeOknaGlownego : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FDb = std::make_unique<TestDatabase>();
        FPoprzedniKatalog = QDir::currentPath();
        QDir::setCurrent(FRoboczy.path());
    }
    void TearDown() override
    {
        FOkno.reset();
        TQORBazaDanych::UstawOknoLogowania({});
        QDir::setCurrent(FPoprzedniKatalog);
    }

    // Without a run the window starts as an operator starts it: through the log-in window, played here by
    // the test's user. A run is started unattended, as a scheduler starts it.
    Tfrm_main& Uruchom(const QString& dalej = {})
    {
        FOkno.reset();
        QStringList argumenty;
        if (dalej.isEmpty()) {
            TQORBazaDanych::UstawOknoLogowania([this](TQORBazaDanych& baza, const QString&, const QString&) {
                baza.Zaloguj(FDb->Nazwa(), TestDatabase::Uzytkownik(), TestDatabase::Haslo());
            });
        } else {
            argumenty.append(u"-cpar=\"Baza=%1;Id=%2;Haslo=%3%4\""_s.arg(
                FDb->Nazwa(), TestDatabase::Uzytkownik(), TestDatabase::Haslo(), dalej));
        }
        FOkno = std::make_unique<Tfrm_main>(argumenty, FProgram.path());
        FOkno->WyborPliku = [this](bool doZapisu, const QString& filtr, const QString&, const QString&) {
            Wybory.push_back({doZapisu, filtr});
            return Odpowiedz;
        };
        FOkno->show();
        QCoreApplication::processEvents();
        return *FOkno;
    }

    // The window set for the goods file the operator then chooses: code, name and EAN, ";" between them.
    Tfrm_main& UruchomImportTowarow()
    {
        Tfrm_main& o = Uruchom();
        o.TypPlikuTow = 1;
        o.SeparatorTow = u";"_s;
        o.MapaPolTow = {u"000"_s, u"001"_s, u"079"_s};
        o.OdLiniiTow = 1;
        Odpowiedz = QStringLiteral(TRELVO_TEST_DATA "/towary_srednik.txt");
        return o;
    }

    template <class T> T* K(const QString& nazwa)
    {
        T* kontrolka = FOkno->findChild<T*>(nazwa);
        EXPECT_NE(kontrolka, nullptr) << nazwa.toStdString();
        return kontrolka;
    }

    void Konfig(const QString& nazwa, const QString& wartosc)
    {
        FDb->Baza().ExecSQL(
            u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('TRELVO', :N, :W)"_s,
            {{u"N"_s, nazwa}, {u"W"_s, wartosc}});
    }

    // A key as the operator presses it on the given tab.
    void Klawisz(int zakladka, Qt::Key klawisz)
    {
        FOkno->PageControl->setCurrentIndex(zakladka);
        FOkno->activateWindow();
        FOkno->PageControl->currentWidget()->setFocus();
        OknaTestowe::Klawisz(FOkno->PageControl->currentWidget(), klawisz);
    }

    int Ile(const QString& tabela) { return FDb->Liczba(u"select count(*) from "_s + tabela); }

    // A run of the menu, its progress window closed once the run is over; the rows it showed then, each as
    // "step=state".
    QStringList PrzezOknoPostepu(Tfrm_main& o, void (Tfrm_main::*akcja)(), const QString& zdjecie = {})
    {
        QStringList wiersze;
        PodczasOkna<Tfrm_progress>([&wiersze, zdjecie](Tfrm_progress& postep) {
            EXPECT_TRUE(QTest::qWaitFor([&postep] { return postep.button->text() == u"Zamknij"_s; }, 20000));
            if (!zdjecie.isEmpty())
                ZachowajZdjecie(postep, zdjecie);
            for (int i = 0; i < postep.tlp->topLevelItemCount(); ++i)
                wiersze << postep.tlp->topLevelItem(i)->text(0).trimmed() + u'=' +
                               postep.tlp->topLevelItem(i)->text(1);
            postep.button->click();
        });
        (o.*akcja)();
        return wiersze;
    }

    QStringList Log()
    {
        QFile plik(QDir(FProgram.path()).filePath(u"Trelvop_Log.txt"_s));
        if (!plik.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(plik.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    }

    TOdpowiedzi FOdpowiedzi;
    std::vector<TWybor> Wybory;
    QString Odpowiedz;
    QTemporaryDir FProgram;
    QTemporaryDir FRoboczy;
    QString FPoprzedniKatalog;
    std::unique_ptr<TestDatabase> FDb;
    std::unique_ptr<Tfrm_main> FOkno;
};

// Stands for the warehouse list window: marks the given ids, or cancels.
class TOknoMagazynow : public TOknoWykazu
{
public:
    static inline std::optional<std::vector<int>> Wybor;

    void Przygotuj(bool) override {}
    int ShowModal() override
    {
        if (!Wybor)
            return 2;
        FZaznaczone.Clear();
        for (int id : *Wybor)
            FZaznaczone.Add(-1, id);
        return 1;
    }
    void ZapiszUstawienia() override {}
    void UstawTekstWszystko(const QString&) override {}
    void UstawMoznaPusty(bool) override {}
    TMacSetOfCoords& PodajZaznaczone() override { return FZaznaczone; }
    void UstawBlokady(const TMacSetOfCoords&, const TMacSetOfCoords&) override {}
    void ZastosujBlokady() override {}
    bool CzyMoznaZaznaczac() override { return true; }

private:
    TMacSetOfCoords FZaznaczone;
};

} // namespace frm_mainAkcjeTest_detail

using namespace frm_mainAkcjeTest_detail;

TEST_F(AkcjeOknaGlownego, EachBarActsOnlyOnItsOwnTabAndFindsButtonsByName)
{
    Tfrm_main& o = Uruchom();
    o.PolaPlikuTow.SetValues(14, 0);
    // Cancelled dialogs: the worker is freed and nothing runs.
    Klawisz(0, Qt::Key_F2);
    Klawisz(1, Qt::Key_F2);
    Klawisz(2, Qt::Key_F2);
    Klawisz(3, Qt::Key_F2);
    Klawisz(0, Qt::Key_F7);
    Klawisz(1, Qt::Key_F7);
    ASSERT_EQ(Wybory.size(), 6u);
    EXPECT_FALSE(Wybory[0].DoZapisu); // goods import
    EXPECT_TRUE(Wybory[1].DoZapisu);  // goods export
    EXPECT_FALSE(Wybory[2].DoZapisu); // contractor import
    EXPECT_TRUE(Wybory[3].DoZapisu);  // contractor export
    EXPECT_FALSE(Wybory[4].DoZapisu); // assortment import
    EXPECT_TRUE(Wybory[5].DoZapisu);  // assortment export

    // A button of another tab's bar is left alone; the name is found whatever its letter case.
    TMStatusButton* eksport = o.MStatusButtonBar2->FindButton(u"Eksport"_s);
    bool obsluzony = false;
    o.PageControl->setCurrentIndex(0);
    o.MStatusButtonBar2ButtonClick(eksport, obsluzony);
    EXPECT_FALSE(obsluzony);
    EXPECT_EQ(Wybory.size(), 6u);
    bool otwarto = false;
    PodczasOkna<Tfrm_StrukturaPlikuTow>([&otwarto](Tfrm_StrukturaPlikuTow& okno) {
        otwarto = true;
        okno.reject();
    });
    o.MStatusButtonBar1ButtonClick(o.MStatusButtonBar4->FindButton(u"Strukturapliku"_s), obsluzony);
    EXPECT_TRUE(obsluzony);
    EXPECT_TRUE(otwarto);
    EXPECT_TRUE(FOdpowiedzi.Pytania.empty());
}

TEST_F(AkcjeOknaGlownego, TheStructureCheckStopsAtItsFirstFailureAndNoWorkerIsMade)
{
    Tfrm_main& o = Uruchom();
    const struct {
        int typ;
        QString separator;
        QStringList mapa;
        QStringList opisy;
        QString blad;
    } przypadki[] = {
        {1, u";"_s, {}, {}, u"Nie zdefiniowano listy pól"_s},
        {1, QString(), {u"000"_s}, {}, u"Nie zdefiniowano separatora"_s},
        {2, QString(), {u"00013"_s, u"012"_s}, {}, u"Nie zdefiniowano szerokości pola"_s},
        {3, QString(), {u"000KOD"_s, u"001 "_s}, {}, u"Nie zdefiniowano nazwy pola"_s},
        {1, u";"_s, {u"000"_s, u"024"_s}, {u"23A"_s, u"08"_s}, u"Nie zdefiniowano opisu stawki VAT"_s},
        {2, QString(), {}, {}, u"Nie zdefiniowano listy pól"_s},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.blad.toStdString());
        FOdpowiedzi.Pytania.clear();
        o.TypPlikuTow = p.typ;
        o.SeparatorTow = p.separator;
        o.MapaPolTow = p.mapa;
        o.OpisyStawekVAT = p.opisy;
        Klawisz(0, Qt::Key_F2);
        ASSERT_EQ(FOdpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(FOdpowiedzi.Pytania[0].Tekst, p.blad);
        EXPECT_EQ(FOdpowiedzi.Pytania[0].Tytul, u"BŁĄD"_s);
        EXPECT_EQ(FOdpowiedzi.Pytania[0].Flagi, 0);
    }
    EXPECT_TRUE(Wybory.empty());

    // The own format is not checked; its flag 014 asks about the preferred till numbers, and No stops.
    o.TypPlikuTow = 0;
    o.MapaPolTow.clear();
    o.PolaPlikuTow.SetValues(14, 1);
    {
        TOdpowiedzi nie({TxTools::idNo});
        Klawisz(0, Qt::Key_F2);
        ASSERT_EQ(nie.Pytania.size(), 1u);
        EXPECT_TRUE(nie.Pytania[0].Tekst.startsWith(u"Dodanie/aktualizacja pola PrefPLU"_s));
        EXPECT_TRUE(nie.Pytania[0].Tekst.endsWith(u"\r\nCzy kontynuować?"_s));
        EXPECT_EQ(nie.Pytania[0].Tytul, u"Uwaga"_s);
        EXPECT_EQ(nie.Pytania[0].Flagi, 36);
    }
    EXPECT_TRUE(Wybory.empty());
    o.PolaPlikuTow.SetValues(14, 0);
    Klawisz(0, Qt::Key_F2);
    EXPECT_EQ(Wybory.size(), 1u);
    // A delimited list with 014 asks too; Yes goes on to the file.
    o.TypPlikuTow = 1;
    o.SeparatorTow = u";"_s;
    o.MapaPolTow = {u"000"_s, u"014"_s};
    TOdpowiedzi tak({TxTools::idYes});
    Klawisz(0, Qt::Key_F2);
    EXPECT_EQ(tak.Pytania.size(), 1u);
    EXPECT_EQ(Wybory.size(), 2u);
}

TEST_F(AkcjeOknaGlownego, F2RunsTheGoodsImportOfAFileAndFreesTheWorkerAfterwards)
{
    Tfrm_main& o = UruchomImportTowarow();
    bool zamknieto = false;
    PodczasOkna<Tfrm_progress>([&zamknieto](Tfrm_progress& postep) {
        // The run ends on its own; the operator then closes the window.
        EXPECT_TRUE(QTest::qWaitFor([&postep] { return postep.button->text() == u"Zamknij"_s; }, 20000));
        zamknieto = true;
        postep.button->click();
    });
    Klawisz(0, Qt::Key_F2);
    EXPECT_TRUE(zamknieto);
    ASSERT_EQ(Wybory.size(), 1u);
    EXPECT_EQ(o.NazwaPlikuImportuTow, Odpowiedz);
    EXPECT_EQ(o.BiezacyOdLinii, 1);
    // The progress view is emptied for the next run.
    EXPECT_EQ(o.frm_progress->tlp->topLevelItemCount(), 0);
}

// Enter on the short-record question (its default, Abort) stops the window's import there: the list says the
// run was stopped, and the end box says so, at which record by its number and code, and that the rest of the
// file was not read, where it read that the update was done.
TEST_F(AkcjeOknaGlownego, EnterOnTheShortRecordQuestionEndsTheRunWithABoxThatSaysWhereItStopped)
{
    // A unit and an assortment for the new goods items, whose lines name none.
    FDb->Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('szt', 0)"_s);
    FDb->Baza().ExecSQL(u"insert into Asort (Nazwa) values ('Ogólny')"_s);
    FDb->Baza().ZapiszWartoscKonfiguracji(
        u"Wykazy"_s, u"DomyslnaJM"_s,
        FDb->Baza().GetPolaczenie().PierwszyWiersz(u"select max(JMId) from JM"_s, {}).value(0).toString());
    FDb->Baza().ZapiszWartoscKonfiguracji(
        u"Wykazy"_s, u"DomyslnyAsortyment"_s,
        FDb->Baza().GetPolaczenie().PierwszyWiersz(u"select max(AsId) from Asort"_s, {}).value(0).toString());
    UruchomImportTowarow();
    Odpowiedz = QDir(FRoboczy.path()).filePath(u"krotki.txt"_s);
    QFile plik(Odpowiedz);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write("5901234567898;Mleko 2%;23\r\n2000000000015;Chleb\r\n2000000000022;Bułka;8\r\n");
    plik.close();
    TOdpowiedzi odpowiedzi;
    QStringList lista;
    PodczasOkna<Tfrm_progress>([&lista](Tfrm_progress& postep) {
        EXPECT_TRUE(QTest::qWaitFor([&postep] { return postep.button->text() == u"Zamknij"_s; }, 20000));
        for (int i = 0; i < postep.tlp->topLevelItemCount(); ++i)
            lista << postep.tlp->topLevelItem(i)->text(0);
        ZachowajZdjecie(postep, u"frm_progress_przerwany"_s);
        postep.button->click();
    });
    Klawisz(0, Qt::Key_F2);
    QStringList pola;
    for (const auto& p : odpowiedzi.Pytania)
        pola << p.Tytul + u": "_s + p.Tekst;
    EXPECT_EQ(
        pola.join(u'\n').toStdString(),
        u"Uwaga: Liczba pól w rekordzie 2 wynosi 2, deklarowana liczba pól wynosi 3.\nKoniec: Aktualizacja "
        u"przerwana przez operatora na rekordzie 2 (kod 2000000000015): ten rekord i dalsza część pliku nie "
        u"zostały wczytane."_s.toStdString());
    EXPECT_TRUE(lista.contains(u"Przerwano na życzenie operatora"_s)) << lista.join(u'\n').toStdString();
    TKMQuery q;
    FDb->Baza().PowiazQuery(q);
    q.SetSQL(u"select count(*) as Ile from Towar"_s);
    q.Open();
    EXPECT_EQ(q.FieldByName(u"Ile"_s).GetAsInteger(), 1);
}

// Another program keeps the database locked when the window's import wants to write: the progress window says
// what the run waits for, and "Przerwij" asks its question at once; Yes ends the wait and the run there, with
// where it stopped and how to go on.
TEST_F(AkcjeOknaGlownego, TheProgressWindowSaysWhatTheRunWaitsForAndPrzerwijEndsTheWaitAtOnce)
{
    UruchomImportTowarow();
    const int czas = TQORKolejkaPiszacych::UstawCzasOczekiwaniaMs(60000);
    TQORPolaczenieSQLite inny(FDb->Nazwa(), false);
    inny.StartTransakcji();
    TOdpowiedzi odpowiedzi({TxTools::idYes});
    QString oczekiwanie;
    qint64 doKonca = -1;
    PodczasOkna<Tfrm_progress>([&](Tfrm_progress& postep) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !postep.LbOczekiwanie->text().isEmpty(); }, 10000));
        oczekiwanie = postep.LbOczekiwanie->text();
        SprawdzKontrolki(postep);
        ZachowajZdjecie(postep, u"frm_progress_czekanie"_s);
        QElapsedTimer zegar;
        zegar.start();
        postep.button->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return postep.button->text() == u"Zamknij"_s; }, 20000));
        doKonca = zegar.elapsed();
        EXPECT_TRUE(postep.LbOczekiwanie->text().isEmpty());
        postep.button->click();
    });
    Klawisz(0, Qt::Key_F2);
    inny.WycofTransakcji();
    TQORKolejkaPiszacych::UstawCzasOczekiwaniaMs(czas);

    // The file with its folder: another folder may hold a database of the same name.
    EXPECT_TRUE(
        oczekiwanie.startsWith(u"Czekam na zapis w bazie danych %1, w której zapisuje inny program: "_s.arg(
            QFileInfo(FDb->Nazwa()).canonicalFilePath())))
        << oczekiwanie.toStdString();
    EXPECT_TRUE(oczekiwanie.endsWith(u" s (najdłużej 60 s)."_s)) << oczekiwanie.toStdString();
    EXPECT_GE(doKonca, 0);
    EXPECT_LT(doKonca, 5000) << "the wait ran on after Przerwij";
    QStringList pytania;
    for (const auto& p : odpowiedzi.Pytania)
        pytania << p.Tekst;
    ASSERT_EQ(pytania.size(), 2) << pytania.join(u" | "_s).toStdString();
    EXPECT_EQ(pytania[0], u"Czy na pewno chcesz przerwać aktualizację?"_s);
    EXPECT_EQ(pytania[1].toStdString(),
              u"Przerwano oczekiwanie na zapis w bazie danych, w której zapisuje inny program. Import pliku %1 "
              u"zatrzymano przed pierwszym rekordem. Uruchom import tego pliku ponownie, gdy tamten program skończy "
              u"zapis: rekordy już zapisane zostaną rozpoznane i zaktualizowane, a pozostałe dodane."_s.arg(Odpowiedz)
                  .toStdString());
}

// The right to log in to the programs, and the account itself, are read again when a run starts: taken away or
// switched off while the window stayed open, no import or export opens its file, and each refusal says why.
TEST_F(AkcjeOknaGlownego, NoRunStartsOnceTheRightToLogInIsTakenAway)
{
    const struct {
        const char* opis;
        QString sql;
        QString powod;
    } przypadki[] = {
        {"right 60 taken away", u"delete from Uprawnienie where Rodzaj = 60"_s, NazwaUprawnienia(60)},
        {"account switched off", u"update Uzytkownik set Aktywny = 0"_s, u"jest nieaktywne"_s},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Tfrm_main& o = Uruchom();
        o.TypPlikuTow = 0;
        o.TypPlikuKontr = 0;
        FDb->Baza().ExecSQL(p.sql);
        Odpowiedz = QDir(FRoboczy.path()).filePath(u"plik.txt"_s);
        Wybory.clear();
        FOdpowiedzi.Pytania.clear();
        const std::function<void()> akcje[] = {
            [&o] { o.ImportTowMenuClick(); },          [&o] { o.EksportTowMenuClick(); },
            [&o] { o.ImportKontrMenuClick(); },        [&o] { o.EksportKontrMenuClick(); },
            [&o] { o.ImportAsortymentowMenuClick(); }, [&o] { o.EksportAsortymentowMenuClick(); },
        };
        for (const auto& akcja : akcje)
            akcja();
        EXPECT_TRUE(Wybory.empty());
        // The goods import asks its preferred-till-number question first, as it always does.
        const auto odmowy = std::count_if(FOdpowiedzi.Pytania.cbegin(), FOdpowiedzi.Pytania.cend(),
                                          [&](const auto& o) { return o.Tekst.contains(p.powod); });
        EXPECT_EQ(odmowy, std::ssize(akcje));
        EXPECT_FALSE(QFile::exists(Odpowiedz));
        FDb->Baza().ExecSQL(u"update Uzytkownik set Aktywny = 1"_s);
        FDb->Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) select UzId, 60 from Uzytkownik U where not "
                            "exists (select 1 from Uprawnienie P where P.UzId = U.UzId and P.Rodzaj = 60)"_s);
    }
}

TEST_F(AkcjeOknaGlownego, OptionRulesHoldWhileTheOperatorEdits)
{
    Tfrm_main& o = Uruchom();
    // Code lengths: clamped against each other, worded by the count.
    o.UpDownMinDlugoscKodu->setValue(5);
    o.UpDownMaxDlugoscKodu->setValue(5);
    o.UpDownMaxDlugoscKodu->stepBy(-1);
    EXPECT_EQ(o.UpDownMaxDlugoscKodu->value(), 5);
    EXPECT_EQ(o.EdMaxDlugoscKodu->text(), u"5 znaków"_s);
    o.UpDownMinDlugoscKodu->stepBy(1);
    EXPECT_EQ(o.UpDownMinDlugoscKodu->value(), 5);
    for (auto [n, tekst] : {std::pair{1, u"1 znak"_s}, std::pair{2, u"2 znaki"_s}, std::pair{3, u"3 znaki"_s},
                            std::pair{4, u"4 znaków"_s}}) {
        o.UpDownMinDlugoscKodu->setValue(n);
        EXPECT_EQ(o.EdMinDlugoscKodu->text(), tekst);
    }

    // Each pair of export conditions keeps one box ticked.
    o.cb_gdyKontaktyTymczasowe->setChecked(false);
    o.cb_gdyKontaktyStale->click();
    EXPECT_FALSE(o.cb_gdyKontaktyStale->isChecked());
    EXPECT_TRUE(o.cb_gdyKontaktyTymczasowe->isChecked());
    o.cb_gdyKontaktyTymczasowe->click();
    EXPECT_TRUE(o.cb_gdyKontaktyStale->isChecked());
    for (auto [a, b] : {std::pair{o.cb_gdyZnamyNIP, o.cb_gdyNieZnamyNIPu},
                        std::pair{o.cb_gdyNieZakladPracyChr, o.cb_gdyZakladPracyChr}}) {
        b->setChecked(false);
        a->click();
        EXPECT_TRUE(b->isChecked());
    }

    // Without new contractors there is nothing to decide for them.
    o.rb_dodajKontrBezNIPu->setChecked(true);
    o.rb_DodajJesliMaInnyAdres->setChecked(true);
    o.cb_nowykontr->setChecked(true);
    o.cb_nowykontr->click();
    EXPECT_TRUE(o.rb_pominKontrBezNIPu->isChecked());
    EXPECT_TRUE(o.rb_PominBoTakiNIPJuzJest->isChecked());
    for (QRadioButton* rb :
         {o.rb_pominKontrBezNIPu, o.rb_dodajKontrBezNIPu, o.rb_dodajKontrBezNIPuJesliInnyAdres,
          o.rb_PominBoTakiNIPJuzJest, o.rb_DodajChociazTakiNIPJuzJest, o.rb_DodajJesliMaInnyAdres})
        EXPECT_FALSE(rb->isEnabled());
    o.cb_nowykontr->click();
    EXPECT_TRUE(o.rb_dodajKontrBezNIPu->isEnabled());
    EXPECT_TRUE(o.rb_pominKontrBezNIPu->isChecked());
    o.cb_odbiorca->setChecked(true);
    o.cb_odbiorca->click();
    EXPECT_FALSE(o.cb_odbiorcaPlatnik->isEnabled());
    o.cb_dostawca->setChecked(true);
    o.cb_dostawca->click();
    EXPECT_FALSE(o.cb_dostawcaPlatnik->isEnabled());

    // A file that cannot tell active from deleted goes back to all, with the message.
    o.TypPlikuTow = 1;
    o.MapaPolTow = {u"000"_s};
    o.RBTowaryUsuniete->click();
    EXPECT_TRUE(o.RBTowaryWszystkie->isChecked());
    ASSERT_EQ(FOdpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(FOdpowiedzi.Pytania[0].Tekst,
              u"Struktura pliku importu towarów nie pozwala na odróżnianie towarów aktywnych i usuniętych"_s);
    EXPECT_EQ(FOdpowiedzi.Pytania[0].Tytul, u"BŁĄD"_s);
    o.MapaPolTow = {u"000"_s, u"078"_s};
    o.RBTowaryAktywne->click();
    EXPECT_TRUE(o.RBTowaryAktywne->isChecked());
    o.TypPlikuKontr = 0;
    o.PolaPlikuKontr.SetValues(46, 0);
    o.RBKontrahenciAktywni->click();
    EXPECT_TRUE(o.RBKontrahenciWszyscy->isChecked());
    EXPECT_EQ(FOdpowiedzi.Pytania.size(), 2u);
    EXPECT_TRUE(FOdpowiedzi.Pytania[1].Tekst.startsWith(u"Struktura pliku importu kontrahentów"_s));
    o.PolaPlikuKontr.SetValues(46, 1);
    o.RBKontrahenciUsunieci->click();
    EXPECT_TRUE(o.RBKontrahenciUsunieci->isChecked());

    // Goods without the name field cannot be skipped for lacking a name.
    o.RBPominTowarBezNazwy->click();
    EXPECT_TRUE(o.RBDodajTowarZNazwaAuto->isChecked());
    o.MapaPolTow.append(u"001"_s);
    o.RBPominTowarBezNazwy->click();
    EXPECT_TRUE(o.RBPominTowarBezNazwy->isChecked());
}

TEST_F(AkcjeOknaGlownego, TheWarehouseChoiceShowsItsCountAndSwitchesTheStockField)
{
    for (const char* nazwa : {"A", "B", "C"})
        FDb->Baza().ExecSQL(u"insert into Magazyn (Nazwa) values (:N)"_s,
                            {{u"N"_s, QString::fromLatin1(nazwa)}});
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaMagazynow>(
        [](TDmQORListaElementow&, int) { return std::make_unique<TOknoMagazynow>(); });
    Tfrm_main& o = Uruchom();
    EXPECT_EQ(o.EdWybMag2StanMag->text(), u"0 z 3"_s);
    TOknoMagazynow::Wybor = std::vector<int>{1, 3};
    o.SBWybMag2StanMag->click();
    EXPECT_EQ(o.EdWybMag2StanMag->text(), u"2 z 3"_s);
    EXPECT_EQ(o.PolaPlikuTow.GetValues(30), 1);
    EXPECT_TRUE(o.cb_importStanowUjemnych->isEnabled());
    EXPECT_TRUE(o.CBSumowanieStanow->isEnabled());
    // The minimum changes neither controls nor the flag; a cancelled choice keeps the set.
    TOknoMagazynow::Wybor = std::vector<int>{2};
    o.SBWybMag2StanMin->click();
    EXPECT_EQ(o.EdWybMag2StanMin->text(), u"1 z 3"_s);
    TOknoMagazynow::Wybor.reset();
    o.SBWybMag2StanMag->click();
    EXPECT_EQ(o.EdWybMag2StanMag->text(), u"2 z 3"_s);
    TOknoMagazynow::Wybor = std::vector<int>{};
    o.SBWybMag2StanMag->click();
    EXPECT_EQ(o.EdWybMag2StanMag->text(), u"0 z 3"_s);
    EXPECT_EQ(o.PolaPlikuTow.GetValues(30), 0);
    EXPECT_FALSE(o.cb_importStanowUjemnych->isEnabled());
    EXPECT_FALSE(o.CBSumowanieStanow->isEnabled());
    TOknoMagazynow::Wybor.reset();
}

// The registers' access data are entered from the configuration menu and stored in the database.
TEST_F(AkcjeOknaGlownego, TheRegistersAccessDataAreEnteredFromTheConfigurationMenu)
{
    Tfrm_main& o = Uruchom();
    bool otwarto = false;
    PodczasOkna<TFmQORWDKonfImpKontr>([&otwarto](TFmQORWDKonfImpKontr& okno) {
        otwarto = true;
        okno.EdToken->setText(u"TOKEN-CEIDG"_s);
        okno.EdToken->setFocus();
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    o.findChild<QAction*>(u"KonfiguracjaImportuKontr"_s)->trigger();
    EXPECT_TRUE(otwarto);
    const std::unique_ptr<TKMQuery> q = std::make_unique<TKMQuery>();
    FDb->Baza().PowiazQuery(*q);
    q->SetSQL(u"select count(*) as Ile from Konfig where ParGrupa = 'QORImportKontr' and ParNazwa = 'CEIDG_Token' "
              u"and ParWartosc <> ''"_s);
    q->Open();
    EXPECT_EQ(q->FieldByName(u"Ile"_s).GetAsInteger(), 1);
}

TEST_F(AkcjeOknaGlownego, StructureWindowsHandBackOnOkOnlyAndForceTheChoicesTheFileCannotSupport)
{
    Tfrm_main& o = Uruchom();
    o.RBPominTowarBezNazwy->setChecked(true);
    o.RBTowaryAktywne->setChecked(true);
    // "Wyjście": nothing changes, not even the line range.
    PodczasOkna<Tfrm_StrukturaPlikuTow>([](Tfrm_StrukturaPlikuTow& okno) {
        okno.CBTypPliku->setCurrentIndex(3);
        okno.MStatusButtonBarStrukturaPliku->FindButton(u"Wyjscie"_s)->DoClick();
    });
    Klawisz(0, Qt::Key_F6);
    EXPECT_EQ(o.TypPlikuTow, 0);
    EXPECT_EQ(o.OdLiniiTow, 2);
    EXPECT_TRUE(o.RBTowaryAktywne->isChecked());

    // OK: a delimited file with a typed separator, Latin II, its own texts; no name and no status field.
    PodczasOkna<Tfrm_StrukturaPlikuTow>([](Tfrm_StrukturaPlikuTow& okno) {
        okno.CBTypPliku->setCurrentIndex(1);
        okno.rbInny->click();
        okno.EdInnySeparator->setText(u"|"_s);
        okno.CBPolskieZnaki->setCurrentIndex(4);
        okno.MEOdLinii->setText(u"3"_s);
        okno.EdPoleAktywny->setText(u"A"_s);
        okno.EdPoleUsuniety->setText(u"U"_s);
        okno.EdycjeWartosci[1]->setText(u"prasa"_s);
        okno.MStatusButtonBarStrukturaPliku->FindButton(u"Akceptuj"_s)->DoClick();
    });
    Klawisz(0, Qt::Key_F6);
    EXPECT_EQ(o.TypPlikuTow, 1);
    EXPECT_EQ(o.SeparatorTow, u"|"_s);
    EXPECT_EQ(o.PlTypeTow, 7);
    EXPECT_EQ(o.OdLiniiTow, 3);
    EXPECT_EQ(o.BiezacyOdLinii, 3);
    EXPECT_EQ(o.PoleAktywnyTow, u"A"_s);
    EXPECT_EQ(o.PoleTypTowarPra, u"prasa"_s);
    EXPECT_TRUE(o.RBDodajTowarZNazwaAuto->isChecked());
    EXPECT_TRUE(o.RBTowaryWszystkie->isChecked());

    // The own format: its fixed values; the status choice follows the own-format flag.
    o.RBTowaryUsuniete->setChecked(true);
    o.PolaPlikuTow.SetValues(78, 1);
    PodczasOkna<Tfrm_StrukturaPlikuTow>([](Tfrm_StrukturaPlikuTow& okno) {
        okno.CBTypPliku->setCurrentIndex(0);
        okno.MStatusButtonBarStrukturaPliku->FindButton(u"Akceptuj"_s)->DoClick();
    });
    Klawisz(0, Qt::Key_F6);
    EXPECT_EQ(o.TypPlikuTow, 0);
    EXPECT_EQ(o.SeparatorTow, u"|"_s);
    EXPECT_EQ(o.PoleAktywnyTow, u"1"_s);
    EXPECT_EQ(o.PoleTypTowarPra, u"11"_s);
    EXPECT_TRUE(o.RBTowaryUsuniete->isChecked());

    // The field-list editor hands its list back and saves the group on its own "Akceptuj", whatever closes
    // the structure window then.
    PodczasOkna<Tfrm_StrukturaPlikuTow>([](Tfrm_StrukturaPlikuTow& okno) {
        okno.CBTypPliku->setCurrentIndex(1);
        PodczasOkna<Tfrm_Pola>([](Tfrm_Pola& edytor) {
            edytor.GridWyboru->setCurrentIndex(edytor.GridWyboru->model()->index(0, 0));
            edytor.SBDodajClick();
            edytor.MStatusButtonBarPola->FindButton(u"Zapisz"_s)->DoClick();
        });
        okno.MStatusButtonBarStrukturaPliku->FindButton(u"Pola"_s)->DoClick();
        okno.MStatusButtonBarStrukturaPliku->FindButton(u"Wyjscie"_s)->DoClick();
    });
    Klawisz(0, Qt::Key_F6);
    EXPECT_EQ(o.MapaPolTow, QStringList{u"000"_s});
    EXPECT_EQ(o.TypPlikuTow, 0);
    TKMQuery q;
    FDb->Baza().PowiazQuery(q);
    q.SetSQL(u"select ParWartosc from Konfig where ParGrupa = 'TRELVO' and ParNazwa = 'ParPoleTow0'"_s);
    q.Open();
    ASSERT_FALSE(q.GetEof());
    EXPECT_EQ(q.FieldByName(u"ParWartosc"_s).GetAsString(), u"000"_s);

    // Contractors: a dBase table without field 046 takes all contractors.
    o.RBKontrahenciAktywni->setChecked(true);
    PodczasOkna<Tfrm_StrukturaPlikuKontr>([](Tfrm_StrukturaPlikuKontr& okno) {
        okno.CBTypPliku->setCurrentIndex(3);
        okno.EdycjeWartosci[3]->setText(u"S"_s);
        okno.MStatusButtonBarStrukturaPliku->FindButton(u"Akceptuj"_s)->DoClick();
    });
    Klawisz(2, Qt::Key_F6);
    EXPECT_EQ(o.TypPlikuKontr, 3);
    EXPECT_EQ(o.SeparatorKontr, u"\t"_s);
    EXPECT_EQ(o.PoleSklep, u"S"_s);
    EXPECT_TRUE(o.RBKontrahenciWszyscy->isChecked());
    EXPECT_FALSE(o.RBKontrahenciAktywni->isChecked());
}

TEST_F(AkcjeOknaGlownego, TheGroupsFieldMapReplacesTheDefaultsFilesWholeAndAHeldSeparatorIsDecoded)
{
    QFile def(QDir(FRoboczy.path()).filePath(u"TrelvoDef.cfg"_s));
    ASSERT_TRUE(def.open(QIODevice::WriteOnly));
    for (const auto& [klucz, wartosc] :
         {std::pair{"ParTypPlikuTow", "1"}, std::pair{"ParIloscPolTow", "4"}, std::pair{"ParPoleTow0", "003"},
          std::pair{"ParPoleTow1", "004"}, std::pair{"ParPoleTow2", "003"}, std::pair{"ParPoleTow3", "004"},
          std::pair{"ParIloscPolKontr", "1"}, std::pair{"ParPoleKontr0", "000"}})
        def.write(QByteArray(klucz).leftJustified(35, ' ') + wartosc + "\r\n");
    def.close();
    Konfig(u"ParIloscPolTow"_s, u"2"_s);
    Konfig(u"ParPoleTow0"_s, u"005"_s);
    Konfig(u"ParPoleTow1"_s, u"006"_s);
    Tfrm_main& o = Uruchom();
    EXPECT_EQ(o.MapaPolTow, (QStringList{u"005"_s, u"006"_s}));
    // A list the group does not hold comes from the file.
    EXPECT_EQ(o.MapaPolKontr, QStringList{u"000"_s});

    // A separator the option set does not carry is decoded as it is held.
    o.SeparatorTow = u"tab"_s;
    o.SeparatorKontr = u"spac"_s;
    TMConfig opcje;
    opcje.AddParam(u"ParTypPlikuTow"_s, u"1"_s);
    o.UstawOpcje(opcje);
    EXPECT_EQ(o.SeparatorTow, u"\t"_s);
    EXPECT_EQ(o.SeparatorKontr, u" "_s);
}

// A file of settings of one file kind, read over the other kind's, leaves the other's settings as they are:
// the goods import goes on with its field list after the contractors' sample settings, and the scheduler's
// contractor run with its list and its kinds after the goods sample settings and a closing that saved them.
TEST_F(AkcjeOknaGlownego, SettingsOfOneFileKindLeaveTheOthersAlone)
{
    const auto probka = [](const char* nazwa) {
        return QStringLiteral(TRELVO_ZRODLA "/samples/") + QString::fromLatin1(nazwa);
    };
    Tfrm_main& o = Uruchom();
    Odpowiedz = probka("towary_srednik.cfg");
    o.ImportZPlikuTrelvoClick();
    const QStringList mapaTowarow = o.MapaPolTow;
    ASSERT_EQ(mapaTowarow.size(), 9);
    Odpowiedz = probka("KONTR_I.cfg");
    o.ImportZPlikuTrelvoClick();
    EXPECT_EQ(o.PlTypeKontr, 1);
    EXPECT_EQ(o.TypPlikuTow, 1);
    EXPECT_EQ(o.SeparatorTow, u";"_s);
    EXPECT_EQ(o.MapaPolTow, mapaTowarow);
    Odpowiedz = probka("towary_srednik.txt");
    PrzezOknoPostepu(o, &Tfrm_main::ImportTowMenuClick);
    EXPECT_GT(Ile(u"Towar"_s), 100);
    for (const auto& p : FOdpowiedzi.Pytania)
        EXPECT_FALSE(p.Tekst.contains(u"Nie zdefiniowano"_s)) << p.Tekst.toStdString();

    // The contractors' delimited settings, then the goods' own-format sample over them.
    const QString ustawienia = QDir(FRoboczy.path()).filePath(u"Kontrahenci.cfg"_s);
    QFile cfg(ustawienia);
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    for (const auto& [klucz, wartosc] :
         {std::pair{"ParTypPlikuKontr", "1"}, std::pair{"ParSeparatorKontr", ";"},
          std::pair{"ParOdLiniiKontr", "1"}, std::pair{"ParIloscPolKontr", "2"},
          std::pair{"ParPoleKontr0", "000"}, std::pair{"ParPoleKontr1", "001"}})
        cfg.write(QByteArray(klucz).leftJustified(35, ' ') + wartosc + "\r\n");
    cfg.close();
    Odpowiedz = ustawienia;
    o.ImportZPlikuTrelvoClick();
    Odpowiedz = probka("TOWARY_I.cfg");
    o.ImportZPlikuTrelvoClick();
    EXPECT_EQ(o.TypPlikuTow, 0);
    EXPECT_EQ(o.MapaPolKontr, (QStringList{u"000"_s, u"001"_s}));
    EXPECT_TRUE(K<QCheckBox>(u"cb_dostawca"_s)->isChecked());
    EXPECT_TRUE(K<QCheckBox>(u"cb_odbiorca"_s)->isChecked());
    {
        TOdpowiedzi tak({TxTools::idYes});
        EXPECT_TRUE(o.close());
    }

    const QString plik = QDir(FRoboczy.path()).filePath(u"kontrahenci.txt"_s);
    QFile wejscie(plik);
    ASSERT_TRUE(wejscie.open(QIODevice::WriteOnly));
    wejscie.write("Hurtownia Polna;5261040828\r\n");
    wejscie.close();
    const int przed = Ile(u"Kontrahent"_s);
    Tfrm_main& wsadowy = Uruchom(u";TypAkcji=IMPKON;Plik=%1"_s.arg(plik));
    // The run's last line is written before its code is set, in one step of the event loop; a refused start
    // sets its code at once.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return wsadowy.PodajKodWyjscia() != KodSukces ||
                   Log().join(u'\n').contains(u"Liczba pominiętych kontrahentów"_s);
        },
        20000));
    QCoreApplication::processEvents();
    EXPECT_EQ(wsadowy.PodajKodWyjscia(), KodSukces) << Log().join(u'\n').toStdString();
    EXPECT_EQ(Ile(u"Kontrahent"_s), przed + 1) << Log().join(u'\n').toStdString();
}

// The window on either engine.
class AkcjeOknaGlownegoNaSilniku : public AkcjeOknaGlownego, public ::testing::WithParamInterface<TSilnikBazy>
{
protected:
    void SetUp() override
    {
        if (GetParam() == TSilnikBazy::PostgreSQL && !TestDatabase::PostgresDostepny())
            GTEST_SKIP() << "TRELVO_TEST_PG is not set";
        AkcjeOknaGlownego::SetUp();
        FDb = std::make_unique<TestDatabase>(GetParam());
    }
};

// A database that holds no VAT rate yet keeps the descriptions a file of settings gives: the price list's
// rates come in as the file names them, and a record whose rate no description names is told in the window.
TEST_P(AkcjeOknaGlownegoNaSilniku, AFreshDatabasesPriceListKeepsItsVatRatesOrSaysWhyNot)
{
    Tfrm_main& o = Uruchom();
    ASSERT_TRUE(o.OpisyStawekVAT.isEmpty());
    Odpowiedz = QStringLiteral(TRELVO_ZRODLA "/samples/towary_srednik.cfg");
    o.ImportZPlikuTrelvoClick();
    EXPECT_EQ(o.OpisyStawekVAT, (QStringList{u"2323%"_s, u"088%"_s, u"055%"_s, u"-1zw"_s}));

    Odpowiedz = QDir(FRoboczy.path()).filePath(u"cennik.txt"_s);
    QFile cennik(Odpowiedz);
    ASSERT_TRUE(cennik.open(QIODevice::WriteOnly));
    cennik.write("KOD;NAZWA;JM;GRUPA;CENA_ZAK;CENA_DET;VAT;STAN;AKTYWNY\r\n"
                 "100001;Chleb;szt;Pieczywo;2,00;3,00;23%;;1\r\n"
                 "100002;Mleko;szt;Nabial;2,00;2,50;5%;;1\r\n"
                 "100003;Kasza;szt;Sypkie;3,00;4,00;8%;;1\r\n"
                 "100004;Kaucja;szt;Opakowania;0,50;0,50;zw;;1\r\n"
                 "100005;Cukier;szt;Sypkie;3,00;4,00;7%;;1\r\n");
    cennik.close();
    const QStringList wiersze = PrzezOknoPostepu(o, &Tfrm_main::ImportTowMenuClick);
    EXPECT_TRUE(wiersze.contains(u"Liczba dodanych towarów=5"_s)) << wiersze.join(u'\n').toStdString();
    EXPECT_TRUE(wiersze.contains(u"Liczba towarów bez stawki z pliku=1"_s))
        << wiersze.join(u'\n').toStdString();
    TKMQuery q;
    FDb->Baza().PowiazQuery(q);
    q.SetSQL(u"select Kod, Stawka from Towar order by Kod"_s);
    QStringList stawki;
    for (q.Open(); !q.GetEof(); q.Next())
        stawki << q.FieldByName(u"Kod"_s).GetAsString() + u':' + q.FieldByName(u"Stawka"_s).GetAsString();
    EXPECT_EQ(stawki.join(u' '), u"100001:2300 100002:500 100003:800 100004:-1 100005:2300"_s);
    // What the import added, the descriptions keep at the next start.
    {
        TOdpowiedzi tak({TxTools::idYes});
        EXPECT_TRUE(o.close());
    }
    EXPECT_EQ(Uruchom().OpisyStawekVAT, (QStringList{u"2323%"_s, u"088%"_s, u"055%"_s, u"-1zw"_s}));
}

// A fresh database holds no warehouse: the stock choices a settings file made say so, not "1 z 0"; once the
// database holds one, they count again.
TEST_P(AkcjeOknaGlownegoNaSilniku, TheStockChoicesOfAFreshDatabaseSayThatItHoldsNoWarehouse)
{
    Tfrm_main& o = Uruchom();
    for (const char* plik : {"towary_srednik.cfg", "TOWARY_I.cfg"}) {
        Odpowiedz = QStringLiteral(TRELVO_ZRODLA "/samples/") + QString::fromLatin1(plik);
        o.ImportZPlikuTrelvoClick();
        EXPECT_GT(o.ImportStanow.GetCount(), 0) << plik;
        QApplication::processEvents();
        for (QLineEdit* licznik : {o.EdWybMag2StanMag, o.EdWybMag2StanMin, o.EdWybMag2StanMax}) {
            EXPECT_EQ(licznik->text().toStdString(), "brak magazynów")
                << plik << " " << licznik->objectName().toStdString();
            // Whole, from its start.
            EXPECT_GT(licznik->contentsRect().width(),
                      licznik->fontMetrics().horizontalAdvance(licznik->text()))
                << licznik->objectName().toStdString();
        }
    }
    FDb->Baza().ExecSQL(u"insert into Magazyn (Nazwa) values (:N)"_s, {{u"N"_s, u"Magazyn nr 1"_s}});
    {
        TOdpowiedzi tak({TxTools::idYes});
        EXPECT_TRUE(o.close());
    }
    Tfrm_main& ponownie = Uruchom();
    Odpowiedz = QStringLiteral(TRELVO_ZRODLA "/samples/TOWARY_I.cfg");
    ponownie.ImportZPlikuTrelvoClick();
    EXPECT_EQ(ponownie.EdWybMag2StanMag->text().toStdString(), "2 z 1");
    EXPECT_EQ(ponownie.EdWybMag2StanMin->text().toStdString(), "0 z 1");
}

// After the last record the progress window shows the number of the last record, never one past the count
// above it: a goods and a contractor file of 40 records, one of a single record, and the sample of 203 goods
// behind its header line.
TEST_P(AkcjeOknaGlownegoNaSilniku, TheLastRecordsNumberIsTheCountOfRecords)
{
    // Own-format records behind the header line the window's range passes over.
    const auto wlasne = [](bool towary, int ile) {
        QStringList linie{towary ? u"Kod towaru\tNazwa towaru"_s : u"Nazwa\tNIP"_s};
        for (int i = 1; i <= ile; ++i) {
            QStringList pola(towary ? 79 : 115);
            pola[0] = towary ? QString::number(5900000000000LL + i) : u"Kontrahent %1"_s.arg(i);
            pola[1] = towary ? u"Towar %1"_s.arg(i) : QString::number(1000000000LL + i);
            if (towary)
                pola[78] = u"1"_s;
            linie << pola.join(u'\t');
        }
        return (linie.join(u"\r\n"_s) + u"\r\n"_s).toLatin1();
    };
    const struct {
        const char* Opis;
        bool Towary;
        QByteArray Plik;
        const char* Ustawienia;
        const char* Liczba;
    } przypadki[] = {
        {"goods, 40 records", true, wlasne(true, 40), nullptr, "40"},
        {"contractors, 40 records", false, wlasne(false, 40), nullptr, "40"},
        {"goods, one record", true, wlasne(true, 1), nullptr, "1"},
        {"contractors, one record", false, wlasne(false, 1), nullptr, "1"},
        {"the goods sample", true, {}, "TOWARY_I.cfg", "203"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        Tfrm_main& o = Uruchom();
        if (p.Ustawienia != nullptr) {
            Odpowiedz = QStringLiteral(TRELVO_ZRODLA "/samples/") + QString::fromLatin1(p.Ustawienia);
            o.ImportZPlikuTrelvoClick();
            Odpowiedz = QStringLiteral(TRELVO_ZRODLA "/samples/TOWARY_I.txt");
        } else {
            Odpowiedz = QDir(FRoboczy.path()).filePath(u"rekordy.txt"_s);
            QFile plik(Odpowiedz);
            ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
            plik.write(p.Plik);
            plik.close();
        }
        const QStringList wiersze =
            PrzezOknoPostepu(o, p.Towary ? &Tfrm_main::ImportTowMenuClick : &Tfrm_main::ImportKontrMenuClick,
                             u"frm_progress_ostatni_rekord"_s);
        const QString liczba = QString::fromLatin1(p.Liczba);
        const QString etykieta =
            p.Towary ? u"Liczba rekordów do przetworzenia="_s : u"Ilość rekordów do przetworzenia="_s;
        EXPECT_TRUE(wiersze.contains(etykieta + liczba)) << wiersze.join(u'\n').toStdString();
        EXPECT_TRUE(wiersze.contains(u"Numer aktualnego rekordu="_s + liczba)) << wiersze.join(u'\n').toStdString();
        TOdpowiedzi tak({TxTools::idYes});
        EXPECT_TRUE(o.close());
    }
}

// The imports add "Magazyn nr 1" to a database that holds no warehouse: the stock choices count it as soon as
// the run is over, not at the program's next start.
TEST_P(AkcjeOknaGlownegoNaSilniku, TheStockChoicesCountTheWarehouseAnImportAdded)
{
    const struct {
        const char* Opis;
        bool Towary;
    } przypadki[] = {{"contractor import", false}, {"goods import", true}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        FDb->Baza().ExecSQL(u"delete from Magazyn"_s);
        Tfrm_main& o = Uruchom();
        Odpowiedz = QStringLiteral(TRELVO_ZRODLA "/samples/TOWARY_I.cfg");
        o.ImportZPlikuTrelvoClick();
        ASSERT_EQ(o.EdWybMag2StanMag->text().toStdString(), "brak magazynów");
        // One record of the own format: goods 79 fields (code, name, status), a contractor 115 (name, NIP).
        QStringList pola(p.Towary ? 79 : 115);
        pola[0] = p.Towary ? u"5901234123457"_s : u"Hurtownia Testowa"_s;
        pola[1] = p.Towary ? u"Chleb"_s : u"5260250274"_s;
        if (p.Towary)
            pola[78] = u"1"_s;
        Odpowiedz = QDir(FRoboczy.path()).filePath(u"jeden.txt"_s);
        QFile plik(Odpowiedz);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write((pola.join(u'\t') + u"\r\n"_s).toLatin1());
        plik.close();
        PrzezOknoPostepu(o, p.Towary ? &Tfrm_main::ImportTowMenuClick : &Tfrm_main::ImportKontrMenuClick);
        ASSERT_EQ(Ile(u"Magazyn"_s), 1);
        EXPECT_EQ(o.EdWybMag2StanMag->text().toStdString(), "2 z 1");
        EXPECT_EQ(o.EdWybMag2StanMin->text().toStdString(), "0 z 1");
        EXPECT_EQ(o.EdWybMag2StanMax->text().toStdString(), "0 z 1");
        ZachowajZdjecie(o, u"frm_main_pierwszy_magazyn"_s);
        TOdpowiedzi tak({TxTools::idYes});
        EXPECT_TRUE(o.close());
    }
}

TRELVO_NA_OBU_SILNIKACH(AkcjeOknaGlownegoNaSilniku);

TEST_F(AkcjeOknaGlownego, BatchStructureRefusalGoesToTheLogOnlyAndEndsWithTheRunsCode)
{
    Konfig(u"ParTypPlikuKontr"_s, u"1"_s);
    const QString plik = QDir(FRoboczy.path()).filePath(u"KONTR_I.txt"_s);
    QFile wejscie(plik);
    ASSERT_TRUE(wejscie.open(QIODevice::WriteOnly));
    wejscie.close();
    Tfrm_main& o = Uruchom(u";TypAkcji=IMPKON;Plik=%1"_s.arg(plik));
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.PodajKodWyjscia() != 0; }, 20000));
    EXPECT_EQ(o.PodajKodWyjscia(), KodBladPrzebiegu);
    EXPECT_TRUE(Log().join(u'\n').contains(u"Nie zdefiniowano listy pól"_s));
    EXPECT_TRUE(FOdpowiedzi.Pytania.empty());
    EXPECT_TRUE(Wybory.empty());
}

TEST_F(AkcjeOknaGlownego, TheWindowOpensCentredShowingTheWidestTabWholeThenKeepsTheUsersPlacement)
{
    // Windows closed by earlier tests may have stored theirs.
    auto usunPolozenie = [] { Ustawienia::Uzytkownika()->remove(Ustawienia::Klucz(u"Okna\\frm_main"_s)); };
    usunPolozenie();
    Tfrm_main& o = Uruchom();
    const QRect ekran = o.screen()->availableGeometry();
    if (ekran.width() < 1024 || ekran.height() < 768)
        GTEST_SKIP() << "ekran mniejszy niż 1024×768";
    for (int i = 0; i < o.PageControl->count(); ++i) {
        o.PageControl->setCurrentIndex(i);
        QCoreApplication::processEvents();
        auto* przewijanie = o.PageControl->widget(i)->findChild<QScrollArea*>();
        EXPECT_LE(przewijanie->widget()->sizeHint().width(), przewijanie->viewport()->width()) << i;
        EXPECT_LE(przewijanie->widget()->sizeHint().height(), przewijanie->viewport()->height()) << i;
    }
    EXPECT_LE(std::abs(o.frameGeometry().center().x() - ekran.center().x()), 20);

    o.move(ekran.x() + 10, ekran.y() + 20);
    o.resize(700, 600);
    o.ZamykanieBezPytania = true;
    o.close();
    Tfrm_main& drugie = Uruchom();
    EXPECT_EQ(drugie.size(), QSize(700, 600));
    EXPECT_EQ(drugie.pos(), QPoint(ekran.x() + 10, ekran.y() + 20));
    usunPolozenie();
}
