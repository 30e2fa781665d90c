#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "exchange/ui/FQorImpXls.h"
#include "framework/DmQORWDBase.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/FmQORFormularzTowaru.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RozmiarOkna.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// Every edit window and dialog with tabs the program has, opened as the program opens it on a fresh database
// (the program has no list window of its own yet). Each fits the screen: none needs a redesign.
struct TOkno {
    const char* Nazwa;
    std::function<std::unique_ptr<QWidget>(TDmQORWDWykazy& wykazy,
                                           std::vector<std::shared_ptr<void>>& trzymaj)>
        Otworz;
};

const TOkno Okna[] = {
    {"karta_towaru",
     [](TDmQORWDWykazy& wykazy, std::vector<std::shared_ptr<void>>& trzymaj) -> std::unique_ptr<QWidget> {
         std::shared_ptr<TDmQORTowar> t = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &wykazy);
         trzymaj.push_back(t);
         t->Nowy();
         t->UstawKod(u"5901234123457"_s);
         t->UstawNazwe(u"Towar próbny"_s);
         t->UstawSkrot(u"Próbny"_s);
         t->Wczytaj(t->Zapisz());
         auto k = std::make_unique<TFmQORFormularzTowaru>(nullptr, t.get());
         k->WczytajUstawienia();
         k->DostosujWszystkieKontrolki();
         return k;
     }},
    {"kontrahent",
     [](TDmQORWDWykazy& wykazy, std::vector<std::shared_ptr<void>>& trzymaj) -> std::unique_ptr<QWidget> {
         std::shared_ptr<TDmQORKontrahent> k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, &wykazy);
         trzymaj.push_back(k);
         k->Nowy();
         // Every role: each role's page shows.
         k->UstawDostawca(true);
         k->UstawOdbiorca(true);
         k->UstawProducent(true);
         auto o = std::make_unique<TFmQORFormularzKontrahenta>(nullptr, k.get());
         o->DostosujWszystkieKontrolki();
         return o;
     }},
    {"import_xls",
     [](TDmQORWDWykazy& wykazy, std::vector<std::shared_ptr<void>>&) -> std::unique_ptr<QWidget> {
         auto o = std::make_unique<TFQorImpXls>(nullptr, &wykazy, TImportXls::TObslugaPozycji(), nullptr,
                                                TImportXls::TObslugaPoImporcie(), nullptr, false);
         o->Przygotuj(1, {}, false);
         return o;
     }},
};

class OknaNaEkranie : public BazaTest
{
};

TRELVO_NA_OBU_SILNIKACH(OknaNaEkranie);

// How many controls the walk measured, for its closing line.
int Zmierzone = 0;

// Every visible control of the page lies whole inside it: no page needs a scroll bar to show its content;
// and nothing on it is cut.
void SprawdzStrone(QWidget& strona)
{
    for (QWidget* w : strona.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisible()) {
            EXPECT_TRUE(strona.rect().contains(w->geometry()))
                << strona.objectName().toStdString() << " " << w->objectName().toStdString();
        }
    }
    Zmierzone += SprawdzKontrolki(strona);
}

// Makes the pages that hold the tabs the current ones of their own tabs, so that nested tabs show.
void PokazStrone(QWidget& w)
{
    for (QWidget* s = &w; s->parentWidget(); s = s->parentWidget())
        if (auto* stos = qobject_cast<QStackedWidget*>(s->parentWidget()))
            if (auto* zakladki = qobject_cast<QTabWidget*>(stos->parentWidget()))
                zakladki->setCurrentWidget(s);
}

// On a laptop's screen each window opens within the screen, at least as large as it asks to be, with its
// whole status bar and each page of its tabs shown whole; with every button of its bar shown at once, as a
// user with every right and option meets them, the buttons still lie inside it.
TEST_P(OknaNaEkranie, EachWindowOpensWithinTheScreenShowingItsTabsAndItsStatusBarWhole)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1280, 800));
    Zmierzone = 0;
    Baza().ExecSQL(u"insert into Asort (Nazwa) values ('Ogólny')"_s);
    const int asId = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('szt', 0)"_s);
    const int jmId = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into Magazyn (Nazwa) values ('Sklep')"_s);
    Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, u"DomyslnyAsortyment"_s, QString::number(asId));
    Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, u"DomyslnaJM"_s, QString::number(jmId));
    // Every option that adds a page.
    for (const char* opcja : {"DaneLogistyczne", "TowaryAkcyzoweBezGrupyAkcyzowej", "OplataCukrowa"})
        Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, QString::fromLatin1(opcja), u"1"_s);
    for (const TOkno& okno : Okna) {
        SCOPED_TRACE(okno.Nazwa);
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        wykazy->WczytajWszystkieGrupy();
        std::vector<std::shared_ptr<void>> trzymaj;
        std::unique_ptr<QWidget> o = okno.Otworz(*wykazy, trzymaj);
        o->show();
        QApplication::processEvents();
        EXPECT_LE(o->width(), 1280);
        EXPECT_LE(o->height(), 800);
        EXPECT_GE(o->width(), o->sizeHint().width());
        EXPECT_GE(o->height(), o->sizeHint().height());
        auto* pasek = o->findChild<TMStatusButtonBar*>();
        ASSERT_NE(pasek, nullptr);
        for (QWidget* w = pasek; w; w = w->parentWidget())
            EXPECT_EQ(qobject_cast<QScrollArea*>(w), nullptr);
        SprawdzPasekPrzyciskow(*o);
        Zmierzone += SprawdzKontrolki(*o);
        for (int i = 0; i < pasek->GetCount(); ++i)
            pasek->GetButton(i)->SetVisible(true);
        QApplication::processEvents();
        SprawdzPasekPrzyciskow(*o);
        EXPECT_LE(o->height(), 800);
        for (QTabWidget* zakladki : o->findChildren<QTabWidget*>()) {
            // The tabs the window shows, every option on, all in one row without the bar's scroll arrows.
            EXPECT_LE(zakladki->tabBar()->sizeHint().width(), zakladki->width())
                << zakladki->objectName().toStdString();
            // Every page, also one that this record or configuration hides.
            for (int i = 0; i < zakladki->count(); ++i)
                zakladki->setTabVisible(i, true);
            PokazStrone(*zakladki);
            // The tabs end above the bar, which would otherwise cover their lower edge.
            if (!zakladki->isAncestorOf(pasek)) {
                EXPECT_LE(zakladki->mapTo(o.get(), QPoint(0, zakladki->height())).y(),
                          pasek->mapTo(o.get(), QPoint(0, 0)).y())
                    << zakladki->objectName().toStdString();
            }
            PrzejdzZakladki(*o, *zakladki, QString::fromLatin1(okno.Nazwa) + u'_' + zakladki->objectName(),
                            SprawdzStrone);
        }
    }
    std::cout << std::size(Okna) << " windows walked in " << QFontInfo(QFont(u"Arial"_s)).family().toStdString()
              << ", " << Zmierzone << " controls measured\n";
}

// On a laptop's screen the contractor's card shows each status's check date under its caption, and the
// recipient page the caption of the regular customer's parameters, in whatever font the window got (the walk
// above measures that they fit).
TEST_P(OknaNaEkranie, TheContractorCardShowsItsCheckDateAndRegularCustomerCaptions)
{
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    wykazy->WczytajWszystkieGrupy();
    std::vector<std::shared_ptr<void>> trzymaj;
    std::unique_ptr<QWidget> o = Okna[1].Otworz(*wykazy, trzymaj);
    o->show();
    auto* zakladki = o->findChild<QTabWidget*>(u"PgCtrl"_s);
    ASSERT_NE(zakladki, nullptr);
    for (const auto& [strona, etykiety] :
         {std::pair{u"TsOgolne"_s, QStringList{u"LblCzynnyPodatnikVatDt"_s, u"LblCzynnyPodatnikUEDt"_s,
                                               u"LblCzynnyPodatnikNonUEDt"_s}},
          std::pair{u"TsOdbiorca"_s, QStringList{u"LblParametryStKli"_s}}}) {
        zakladki->setCurrentWidget(o->findChild<QWidget*>(strona));
        QApplication::processEvents();
        ZachowajZdjecie(*o, u"kontrahent_podpisy_"_s + strona);
        for (const QString& nazwa : etykiety) {
            auto* l = o->findChild<QLabel*>(nazwa);
            ASSERT_NE(l, nullptr) << nazwa.toStdString();
            EXPECT_TRUE(l->isVisible()) << nazwa.toStdString();
            EXPECT_EQ(l->text(), nazwa == u"LblParametryStKli"_s ? u"Parametry stałego klienta:"_s
                                                                 : u"Data sprawdzenia:"_s);
        }
    }
    // Each caption stands left of its own picker, on its row.
    for (const char* status : {"Vat", "UE", "NonUE"}) {
        const auto* l = o->findChild<QLabel*>(u"LblCzynnyPodatnik%1Dt"_s.arg(QString::fromLatin1(status)));
        const auto* d = o->findChild<QWidget*>(u"DtpCzynnyPodatnik%1"_s.arg(QString::fromLatin1(status)));
        ASSERT_TRUE(l && d);
        EXPECT_EQ(l->y(), d->y());
        EXPECT_LE(l->geometry().right(), d->x());
    }
}

// The split-payment row stands in the strike-off date's place while there is no date, and beside a date in
// the check dates' column, its box after its caption.
TEST_P(OknaNaEkranie, TheSplitPaymentRowTakesTheStrikeOffDatesPlaceOrStandsBesideIt)
{
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    wykazy->WczytajWszystkieGrupy();
    std::vector<std::shared_ptr<void>> trzymaj;
    std::unique_ptr<QWidget> okno = Okna[1].Otworz(*wykazy, trzymaj);
    auto& o = static_cast<TFmQORFormularzKontrahenta&>(*okno);
    o.show();
    auto* etykieta = o.findChild<QLabel*>(u"LblRozliczacPelnyVATMPP"_s);
    auto* wykreslenie = o.findChild<QLabel*>(u"LblWykreslenieVat"_s);
    auto* kolumnaDat = o.findChild<QLabel*>(u"LblCzynnyPodatnikUEDt"_s);
    auto* data = o.findChild<QWidget*>(u"DtpWykreslenieVat"_s);
    auto* pole = o.findChild<QWidget*>(u"CbRozliczacPelnyVATMPP"_s);
    ASSERT_TRUE(etykieta && wykreslenie && kolumnaDat && data && pole);
    for (const bool zData : {false, true}) {
        SCOPED_TRACE(zData);
        o.PodajKontrahenta()->UstawOpis(144, zData ? u"20240105"_s : QString());
        o.DostosujKontrolke(data);
        QApplication::processEvents();
        ZachowajZdjecie(o, zData ? u"kontrahent_mpp_obok_daty"_s : u"kontrahent_mpp_bez_daty"_s);
        EXPECT_EQ(data->isVisible(), zData);
        EXPECT_EQ(etykieta->x(), zData ? kolumnaDat->x() : wykreslenie->x());
        EXPECT_EQ(etykieta->y(), wykreslenie->y());
        EXPECT_EQ(pole->x(), etykieta->x() + etykieta->width() + 15);
        if (zData)
            EXPECT_LT(data->geometry().right(), etykieta->x());
        EXPECT_TRUE(o.TsOgolne->rect().contains(pole->geometry()));
    }
}

} // namespace
