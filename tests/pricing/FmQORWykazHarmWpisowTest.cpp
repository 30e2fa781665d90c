// The schedule entries list window offscreen over stored entries: its filters write the list module and
// reload only on a change, the date range and its time editors, the cyclic-template layout, the caption with
// the goods filter, the row actions under right 65 and the goods card opening it.

#include "pricing/ui/FmQORWykazHarmWpisow.h"
#include "config/DmQORWDWykazy.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORListaHarmWpisow.h"
#include "pricing/ui/RejestracjaOkienCen.h"
#include "tests/pricing/HarmWpisTest.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace FmQORWykazHarmWpisowTest_detail
{

class WykazHarmWpisow : public HarmWpisTest
{
protected:
    void SetUp() override
    {
        HarmWpisTest::SetUp();
        if (IsSkipped())
            return;
        Ustawienia::Uzytkownika()->remove(u"Wykazy"_s);
        ZarejestrujOknaCen();
        const TDateTime teraz = Baza().PobierzCzasSerwera();
        // Sale: a planned change and a running promotion; purchase: a planned change; a cyclic template.
        for (const auto& [typ, nazwa] : {std::pair{0, "Zmiana"}, std::pair{1, "Promocja"},
                                         std::pair{2, "Zakup"}, std::pair{4, "Wzorzec"}})
            Baza().ExecSQL(
                u"insert into HarmWpis (HarmTyp, Nazwa, Opcje, Aktywny, Uwzgledniony, WaznyOd, WaznyDo) "
                "values (:T, :N, '', 1, 0, :Od, :Do)"_s,
                {{u"T"_s, typ},
                 {u"N"_s, QString::fromLatin1(nazwa)},
                 {u"Od"_s, (teraz + 1).ToQDateTime()},
                 {u"Do"_s, (teraz + 3).ToQDateTime()}});
        Poprzednia = TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int) {
            Pytania << tytul + u": "_s + tekst;
            return Odpowiedz;
        });
    }
    void TearDown() override
    {
        Okno.reset();
        Lista.reset();
        TxTools::UstawObslugeMsgBox(Poprzednia);
        TOknaPomocniczeTowaru::UstawPokazHarmonogramZmianCen({});
        Ustawienia::Uzytkownika()->remove(u"Wykazy"_s);
        HarmWpisTest::TearDown();
    }
    TDmQORListaHarmWpisow& NowaLista(int rodzaj)
    {
        // A window never outlives the list it shows.
        Okno.reset();
        Lista = TDmQORWDBase::Utworz<TDmQORListaHarmWpisow>(nullptr, FWykazy.get());
        Lista->RodzajCen = rodzaj;
        Lista->FiltrStanu = 5;
        return *Lista;
    }
    TFmQORWykazHarmWpisow& Otworz()
    {
        Okno.reset();
        Okno = std::make_unique<TFmQORWykazHarmWpisow>(nullptr, 0, Lista.get());
        Okno->Przygotuj(true);
        Okno->show();
        QApplication::setActiveWindow(Okno.get());
        Okno->GrDane->setFocus();
        Okno->UstawStanKontrolek();
        return *Okno;
    }
    // Sets a combo box as a user's choice does and reports whether the list was read again.
    bool Wybierz(QComboBox* cb, int pozycja)
    {
        const qint64 przed = Polecenia();
        cb->setCurrentIndex(pozycja);
        Okno->ZmianaKontrolki(cb);
        return Polecenia() != przed;
    }
    bool Zmien(const std::function<void()>& zmiana)
    {
        const qint64 przed = Polecenia();
        zmiana();
        return Polecenia() != przed;
    }
    static QTime Czas(TDateTime t) { return t.ToQTime(); }

    TDmQORWDBase::TModul<TDmQORListaHarmWpisow> Lista;
    std::unique_ptr<TFmQORWykazHarmWpisow> Okno;
    TxTools::TObslugaMsgBox Poprzednia;
    QStringList Pytania;
    int Odpowiedz = TxTools::idNo;
};

TEST_P(WykazHarmWpisow, FiltryZapisujaListeIWczytujaTylkoPoZmianie)
{
    NowaLista(1);
    auto& o = Otworz();
    EXPECT_EQ(Lista->PodajIlosc(), 2);
    EXPECT_TRUE(o.RbCenySp->isChecked());
    EXPECT_EQ(o.CbFiltrStatus->currentIndex(), 5);

    EXPECT_TRUE(Wybierz(o.CbFiltrTypWpisow, 2));
    EXPECT_EQ(Lista->FiltrTypu, 1);
    EXPECT_EQ(Lista->PodajIlosc(), 1);
    EXPECT_FALSE(Wybierz(o.CbFiltrTypWpisow, 2));
    EXPECT_TRUE(Wybierz(o.CbFiltrTypWpisow, 0));
    EXPECT_EQ(Lista->FiltrTypu, 2);
    EXPECT_TRUE(Wybierz(o.CbFiltrStatus, 1));
    EXPECT_EQ(Lista->FiltrStanu, 1);
    EXPECT_FALSE(Wybierz(o.CbFiltrStatus, 1));

    EXPECT_TRUE(Zmien([&] {
        o.RbCenyZak->setChecked(true);
        o.ZmianaKontrolki(o.RbCenyZak);
    }));
    EXPECT_EQ(Lista->RodzajCen, 0);
    EXPECT_EQ(Lista->PodajIlosc(), 1);
    // Ctrl+Z on the purchase list is not handled.
    EXPECT_FALSE(o.ObsluzPrzycisk(&o.PodajStatBar()->ButtonByName(u"CenyZak"_s), true, true));
    EXPECT_TRUE(o.ObsluzPrzycisk(&o.PodajStatBar()->ButtonByName(u"CenySp"_s), true, true));
    EXPECT_EQ(Lista->RodzajCen, 1);
}

TEST_P(WykazHarmWpisow, ZakresDatIEdytoryCzasu)
{
    auto& l = NowaLista(1);
    l.DataOd = TDateTime::EncodeDate(2020, 1, 1);
    auto& o = Otworz();
    const TDateTime dzis = TDateTime::Today();
    EXPECT_EQ(l.DataOd.Value(), dzis.Value());
    EXPECT_EQ(l.DataDo.Date().Value(), (dzis + 30).Value());
    EXPECT_EQ(Czas(l.DataDo), QTime(23, 59));
    EXPECT_FALSE(l.FiltrDat);
    EXPECT_FALSE(o.DtpWaznyOd->isEnabled());
    EXPECT_EQ(o.MEdDoGodz->text(), u"23"_s);
    EXPECT_EQ(o.MEdOdMin->text(), u"00"_s);

    EXPECT_TRUE(Zmien([&] {
        o.CbFiltrDaty->setChecked(true);
        o.ZmianaKontrolki(o.CbFiltrDaty);
    }));
    EXPECT_TRUE(l.FiltrDat);
    EXPECT_TRUE(o.MEdOdGodz->isEnabled());

    struct {
        bool Od, Godziny;
        int Krok;
        const char* Tekst;
        QTime Wynik;
        bool Wczytano;
    } przypadki[] = {
        {false, true, +1, "", QTime(23, 59), false}, {true, false, -1, "", QTime(0, 0), false},
        {true, true, 0, "25", QTime(23, 0), true},   {true, true, 0, " 7", QTime(7, 0), true},
        {true, true, 0, "x", QTime(7, 0), false},    {true, false, 0, "75", QTime(7, 59), true},
        {false, true, -1, "", QTime(22, 59), true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Tekst);
        EXPECT_EQ(Zmien([&] {
                      o.ZmienDateFiltru(p.Od, false, p.Krok, TDateTime(), QString::fromLatin1(p.Tekst),
                                        !p.Godziny, p.Godziny);
                  }),
                  p.Wczytano);
        EXPECT_EQ(Czas(p.Od ? l.DataOd : l.DataDo), p.Wynik);
    }
    EXPECT_EQ(o.MEdOdGodz->text(), u"07"_s);

    // A new date resets its end's time, whatever time had been set.
    o.DtpWaznyDo->setDate(QDate(2031, 5, 6));
    o.ZmianaKontrolki(o.DtpWaznyDo);
    EXPECT_EQ(l.DataDo.ToQDateTime(), QDateTime(QDate(2031, 5, 6), QTime(23, 59)));
    o.DtpWaznyOd->setDate(QDate(2031, 5, 1));
    o.ZmianaKontrolki(o.DtpWaznyOd);
    EXPECT_EQ(l.DataOd.ToQDateTime(), QDateTime(QDate(2031, 5, 1), QTime(0, 0)));
    EXPECT_FALSE(Zmien([&] { o.ZmianaKontrolki(o.DtpWaznyOd); }));

    // A second window on the same list keeps its filters but starts from today's range and no shops.
    l.FiltrTypu = 0;
    l.FiltrSklepow->Add(7);
    auto& drugie = Otworz();
    EXPECT_EQ(drugie.CbFiltrTypWpisow->currentIndex(), 1);
    EXPECT_TRUE(l.FiltrDat);
    EXPECT_EQ(l.DataOd.Value(), dzis.Value());
    EXPECT_EQ(l.FiltrSklepow->GetCount(), 0);
}

TEST_P(WykazHarmWpisow, ListaWzorcowCyklicznych)
{
    NowaLista(2);
    auto& o = Otworz();
    EXPECT_EQ(Lista->PodajIlosc(), 1);
    EXPECT_TRUE(o.LblWpisyCykliczne->isVisible());
    EXPECT_FALSE(o.RbCenyZak->isVisible());
    EXPECT_FALSE(o.RbCenySp->isVisible());
    EXPECT_FALSE(o.CbFiltrStatus->isVisible());
    EXPECT_FALSE(o.PanDaty->isVisible());
    TMSections& sekcje = o.Header->GetSections();
    EXPECT_EQ(sekcje.Find(u"Uwzgledniony"_s), nullptr);
    EXPECT_EQ(sekcje.Find(u"CyklHarmNazwa"_s), nullptr);
    EXPECT_EQ(sekcje.Find(u"WaznyOd"_s)->GetTitle(), u"Powtarzać od"_s);
    EXPECT_EQ(sekcje.Find(u"WaznyDo"_s)->GetTitle(), u"Powtarzać do"_s);
    for (const char* przycisk :
         {"FiltrStatus", "CenyZak", "CenySp", "FiltrDaty", "FiltrWaznyOd", "FiltrWaznyDo"})
        EXPECT_FALSE(
            o.ObsluzPrzycisk(&o.PodajStatBar()->ButtonByName(QString::fromLatin1(przycisk)), true, true))
            << przycisk;
    EXPECT_EQ(o.PodajKluczWykazu(), u"WpisyCykliczneZmianCen"_s);
}

TEST_P(WykazHarmWpisow, TytulZTowaremIKasowanieFiltruTowaru)
{
    const int towId = Towar(u"Mleko 2%"_s);
    Baza().ExecSQL(u"insert into HarmCeny (HarmId, TowId, CenaDet) select HarmId, :T, 5 from HarmWpis "
                   "where Nazwa in ('Zmiana', 'Promocja')"_s,
                   {{u"T"_s, towId}});
    NowaLista(1).FiltrTowaru = towId;
    auto& o = Otworz();
    EXPECT_EQ(o.windowTitle(), u"Harmonogram Zmian Cen dla [%1] Mleko 2% / znaleziono: %2"_s.arg(towId).arg(
                                   Lista->PodajIlosc()));
    EXPECT_EQ(o.EdFiltrTowar->text(), u"Mleko 2%"_s);

    // Del in the goods field clears the goods filter; the entry stays.
    o.EdFiltrTowar->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(o.ObsluzPrzycisk(&o.PodajStatBar()->ButtonByName(u"Kasuj"_s), true, true));
    EXPECT_EQ(Lista->FiltrTowaru, -1);
    EXPECT_TRUE(Pytania.isEmpty());
    EXPECT_EQ(Liczba(u"select count(*) from HarmWpis where Aktywny = 0"_s), 0);
    EXPECT_EQ(o.windowTitle(), u"Harmonogram Zmian Cen - wpisy / znaleziono: 2"_s);
    EXPECT_TRUE(o.EdFiltrTowar->text().isEmpty());
    // With no goods set Del in the field does nothing.
    o.EdFiltrTowar->setFocus();
    EXPECT_FALSE(o.ObsluzPrzycisk(&o.PodajStatBar()->ButtonByName(u"Kasuj"_s), true, true));
}

TEST_P(WykazHarmWpisow, UsuwanieIPrzywracaniePoPytaniu)
{
    NowaLista(1);
    auto& o = Otworz();
    ASSERT_TRUE(Lista->ZnajdzElement(Liczba(u"select HarmId from HarmWpis where Nazwa = 'Zmiana'"_s), -1));
    EXPECT_TRUE(o.CzyMoznaUsunac());
    EXPECT_FALSE(o.CzyMoznaPrzywrocic());
    EXPECT_TRUE(o.CzyMoznaDodac());
    Odpowiedz = TxTools::idNo;
    EXPECT_FALSE(o.UsunElement());
    EXPECT_EQ(Pytania, QStringList{u"Harmonogram Zmian Cen: Czy na pewno usunąć ten wpis z harmonogramu?"_s});
    EXPECT_EQ(Liczba(u"select count(*) from HarmWpis where Aktywny = 0"_s), 0);

    // A running promotion: the window's question, then the list's about shortening it.
    Baza().ExecSQL(u"update HarmWpis set Uwzgledniony = 1 where Nazwa = 'Promocja'"_s);
    const int promocja = Liczba(u"select HarmId from HarmWpis where Nazwa = 'Promocja'"_s);
    o.Odswiez(true);
    ASSERT_TRUE(Lista->ZnajdzElement(promocja, -1));
    Pytania.clear();
    Odpowiedz = TxTools::idYes;
    TMStatusButton& del = o.PodajStatBar()->ButtonByName(u"Del"_s);
    EXPECT_TRUE(o.ObsluzPrzycisk(&del, true, true));
    ASSERT_EQ(Pytania.size(), 2);
    EXPECT_EQ(Pytania[0], u"Harmonogram Zmian Cen: Czy na pewno usunąć ten wpis z harmonogramu?"_s);
    EXPECT_EQ(Liczba(u"select Aktywny from HarmWpis where HarmId = :H"_s, {{u"H"_s, promocja}}), 0);
    ASSERT_TRUE(Lista->ZnajdzElement(promocja, -1));
    EXPECT_FALSE(o.CzyMoznaUsunac());
    EXPECT_TRUE(o.CzyMoznaPrzywrocic());
    Pytania.clear();
    EXPECT_TRUE(o.ObsluzPrzycisk(&del, true, true));
    EXPECT_EQ(Pytania.value(0), u"Harmonogram Zmian Cen: Czy na pewno przywrócić ten wpis harmonogramu?"_s);
    EXPECT_NE(Liczba(u"select Aktywny from HarmWpis where HarmId = :H"_s, {{u"H"_s, promocja}}), 0);

    // An entry head office sent can be neither deleted nor restored in a shop.
    Baza().ExecSQL(u"update HarmWpis set CentrHarmId = 99 where Nazwa = 'Zmiana'"_s);
    Wykazy(false, 3);
    auto sklep = TDmQORWDBase::Utworz<TDmQORListaHarmWpisow>(nullptr, FWykazy.get());
    sklep->FiltrStanu = 5;
    Okno.reset();
    Lista = std::move(sklep);
    auto& wSklepie = Otworz();
    ASSERT_TRUE(Lista->ZnajdzElement(Liczba(u"select HarmId from HarmWpis where Nazwa = 'Zmiana'"_s), -1));
    EXPECT_FALSE(wSklepie.CzyMoznaUsunac());
    ASSERT_TRUE(Lista->ZnajdzElement(promocja, -1));
    EXPECT_TRUE(wSklepie.CzyMoznaUsunac());

    // Without right 65 nothing can be added or deleted.
    Baza().ExecSQL(u"update Uzytkownik set Opiekun = 0"_s);
    Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj = 65"_s);
    const std::unique_ptr<TQORBazaDanych> bezPrawa = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, bezPrawa.get());
    Okno.reset();
    Lista = TDmQORWDBase::Utworz<TDmQORListaHarmWpisow>(nullptr, wykazy.get());
    Lista->FiltrStanu = 5;
    auto& bez = Otworz();
    ASSERT_TRUE(Lista->ZnajdzElement(promocja, -1));
    EXPECT_FALSE(bez.CzyMoznaDodac());
    EXPECT_FALSE(bez.CzyMoznaUsunac());
    Okno.reset();
    Lista.reset();
}

TEST_P(WykazHarmWpisow, KartaTowaruOtwieraWykazJegoWpisow)
{
    const int towId = Towar(u"Chleb"_s);
    QString tytul;
    QTimer::singleShot(0, [&] {
        if (auto* okno = dynamic_cast<TFmQORWykazHarmWpisow*>(QApplication::activeModalWidget())) {
            tytul = okno->windowTitle();
            okno->reject();
        }
    });
    TUslugiKartyTowaru::Biezace().OknaPomocnicze->PokazHarmonogramZmianCen(FWykazy.get(), towId);
    EXPECT_EQ(tytul, u"Harmonogram Zmian Cen dla [%1] Chleb / znaleziono: 0"_s.arg(towId));
}

TRELVO_NA_OBU_SILNIKACH(WykazHarmWpisow);

} // namespace FmQORWykazHarmWpisowTest_detail
