// The schedule entry window offscreen, driven through its named controls: columns by settings and kind, the
// pairing of the purchase and sale entries, the rights, the status, caption and shop texts, the periods, and
// a new pair saved and read back.

#include "pricing/ui/FmQORFormularzHarmWpisu.h"
#include "framework/QORWDError.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORTransakcja.h"
#include "pricing/QORKolejnoscTowarow.h"
#include "tests/pricing/HarmWpisTest.h"
#include "tests/support/JezykTestowy.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QTime>
#include <gtest/gtest.h>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace FmQORFormularzHarmWpisuTest_detail
{
class OknoHarmWpisu : public HarmWpisTest
{
protected:
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox({});
        HarmWpisTest::TearDown();
    }
    std::unique_ptr<TFmQORFormularzHarmWpisu> Okno(TDmQORHarmWpis& wpis)
    {
        auto okno = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, &wpis);
        okno->DostosujWszystkieKontrolki();
        return okno;
    }
    template <class T> static T* Kontrolka(QWidget& okno, const char* nazwa)
    {
        T* k = okno.findChild<T*>(QString::fromLatin1(nazwa));
        EXPECT_NE(k, nullptr) << nazwa;
        return k;
    }
    static QString Tytul(TFmQORFormularzHarmWpisu& okno, const char* kolumna)
    {
        return okno.HdCeny->GetSections().Find(QString::fromLatin1(kolumna))->GetTitle();
    }
    // The window's entry gets a purchase partner with these goods' lines, as an import brings them (the
    // partner keeps them while the pair is prepared again), and the name.
    static void ParaZImportu(TFmQORFormularzHarmWpisu& okno, std::initializer_list<int> zakupy,
                             const QString& nazwa)
    {
        okno.TrwaImport = true;
        okno.ImportCenZakupu = okno.ImportCenSprzedazy = true;
        for (const int towar : zakupy)
            okno.DrugiWpis->DodajTowar(towar, -1);
        okno.PrzygotujWpisy(false, true);
        okno.TrwaImport = false;
        okno.EdNazwa->setText(nazwa);
        okno.AkceptujKontrolke(okno.EdNazwa);
    }
};
} // namespace FmQORFormularzHarmWpisuTest_detail

using FmQORFormularzHarmWpisuTest_detail::OknoHarmWpisu;

TRELVO_NA_OBU_SILNIKACH(OknoHarmWpisu);

TEST_P(OknoHarmWpisu, KontrolkiITytulyKolumn)
{
    auto wpis = Wpis();
    auto okno = Okno(*wpis);
    for (const char* nazwa : {"EdNazwa", "EdSklepy", "EdWzorzecCykliczny"})
        Kontrolka<QLineEdit>(*okno, nazwa);
    for (const char* nazwa : {"CbTyp", "CbZakladaBlokady", "CbNarzucany"})
        Kontrolka<QComboBox>(*okno, nazwa);
    for (const char* nazwa : {"DtpOdDaty", "DtpDoDaty", "DtpOdDatySp", "DtpDoDatySp"})
        Kontrolka<QDateEdit>(*okno, nazwa);
    EXPECT_EQ(Kontrolka<QComboBox>(*okno, "CbTyp")->itemText(1), u"tymczasowe ceny (promocja)"_s);
    EXPECT_EQ(okno->HdCeny->GetSections().GetCount(), 36);
    // The row numbers of both grids keep between 50 and 130 pixels, whatever a drag or a stored layout asks.
    for (TMHeader* naglowek : {okno->HdCeny, okno->HdHarm}) {
        TMSection* lp = naglowek->GetSections().Find(u"Lp"_s);
        lp->SetWidth(20);
        EXPECT_EQ(lp->GetWidth(), 50);
        lp->SetWidth(400);
        EXPECT_EQ(lp->GetWidth(), 130);
    }
    EXPECT_EQ(Tytul(*okno, "RabatHurt"), u"Rabat hurt."_s);
    EXPECT_EQ(Tytul(*okno, "PPromNarzutNoc"), u"Przed prom. narzut noc."_s);
    EXPECT_EQ(okno->windowTitle(), u"Nowy wpis harmonogramu"_s);
    EXPECT_EQ(okno->PanStatus->text(), u"planowana promocja"_s);
    EXPECT_EQ(okno->KolorStatusu, QColor(191, 255, 159));
    // A new entry without lines has sale prices only: its box is checked and cannot be switched off.
    EXPECT_EQ(okno->PodajZakresCen(), 1);
    EXPECT_TRUE(okno->CbSprzedazy->isChecked());
    EXPECT_FALSE(okno->CbSprzedazy->isEnabled());
    EXPECT_FALSE(okno->CbZakupu->isChecked());

    EXPECT_EQ(okno->PodajStatBar()->ButtonByName(u"Etykieta2"_s).GetShortCutText(), u"F3, Ctrl+F3"_s);

    // The window's own texts for the field buttons that the dialog base adds.
    std::unique_ptr<TFmQORFormularzHarmWpisu> przetlumaczone;
    {
        const TJezykTestowy jezyk("QorWyDok_FQorFmHW\tStatBarButtons1Text_00008\tPoprzednie\n"
                                  "QorWyDok_FQorFmHW\tStatBarButtons1Text_00011\tZatwierd\xc5\xba\n");
        ASSERT_TRUE(jezyk.CzyWczytany());
        przetlumaczone = Okno(*wpis);
    }
    EXPECT_EQ(przetlumaczone->PodajStatBar()->ButtonByName(u"PrevCtrl"_s).GetText(), u"Poprzednie"_s);
    EXPECT_EQ(przetlumaczone->PodajStatBar()->ButtonByName(u"CtrlEnter"_s).GetText(), u"Zatwierdź"_s);
    EXPECT_EQ(przetlumaczone->PodajStatBar()->ButtonByName(u"NextCtrl"_s).GetText(), u"Nast. pole"_s);

    FWykazy->PodajParametr(4)->SetValue(u"1"_s);
    auto marze = Okno(*wpis);
    EXPECT_EQ(Tytul(*marze, "RabatHurt"), u"Marża hurt."_s);
    EXPECT_EQ(Tytul(*marze, "NarzutNoc"), u"Marża noc."_s);
    EXPECT_EQ(Tytul(*marze, "PPromRabatHurt"), u"Przed prom. marża hurt."_s);
}

TEST_P(OknoHarmWpisu, UkrywanieKolumnWgRodzajuIStanu)
{
    const struct {
        int Typ, Stan;
        QStringList Ukryte;
    } przypadki[] = {
        {5,
         0,
         {u"CenaZak"_s, u"PPromDet"_s, u"PPromHurt"_s, u"PPromNoc"_s, u"PPromDod"_s, u"PPromMarzaDet"_s,
          u"PPromRabatHurt"_s, u"PPromNarzutNoc"_s, u"PPromZak"_s}},
        {1,
         0,
         {u"PPromDet"_s, u"PPromHurt"_s, u"PPromNoc"_s, u"PPromDod"_s, u"PPromMarzaDet"_s,
          u"PPromRabatHurt"_s, u"PPromNarzutNoc"_s, u"PPromZak"_s}},
        {1, 1, {u"PPromZak"_s}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Typ * 10 + p.Stan);
        const int id = ZapiszNowy(p.Typ, TDateTime::Now() - 1, TDateTime::Now() + 3);
        Baza().ExecSQL(u"update HarmWpis set Uwzgledniony = :U where HarmId = :Id"_s,
                       {{u"U"_s, p.Stan}, {u"Id"_s, id}});
        auto wpis = Wpis();
        wpis->Wczytaj(id);
        auto okno = Okno(*wpis);
        okno->show();
        EXPECT_EQ(okno->KolumnyUkryte, p.Ukryte);
        for (const QString& k : p.Ukryte)
            EXPECT_FALSE(okno->HdCeny->GetSections().Find(k)->GetVisible());
        EXPECT_EQ(okno->PgCtrl->isTabVisible(1), p.Typ == 5);
    }
}

TEST_P(OknoHarmWpisu, KolumnyUkryteWgStanuNieZostajaWUkladzie)
{
    const auto bezUkladu = qScopeGuard([] { Ustawienia::Uzytkownika()->remove(u"Formularze/WpisHZC"_s); });
    const auto [zakup, sprzedaz] = Para();
    auto wpis = Wpis();
    // The user hides one column himself; a planned promotion hides the before-promotion ones by its state.
    {
        wpis->Wczytaj(sprzedaz);
        auto planowana = Okno(*wpis);
        planowana->WczytajUstawienia();
        planowana->show();
        ASSERT_FALSE(planowana->HdCeny->GetSections().Find(u"PPromDet"_s)->GetVisible());
        planowana->HdCeny->GetSections().Find(u"CenaNoc"_s)->SetVisible(false);
        planowana->ZapiszUstawienia();
    }
    // Once running, the promotion shows them again; the user's own choice stays.
    Baza().ExecSQL(u"update HarmWpis set Uwzgledniony = 1"_s);
    wpis->Wczytaj(sprzedaz);
    auto trwa = Okno(*wpis);
    trwa->WczytajUstawienia();
    trwa->show();
    EXPECT_TRUE(trwa->HdCeny->GetSections().Find(u"PPromDet"_s)->GetVisible());
    EXPECT_TRUE(trwa->HdCeny->GetSections().Find(u"PPromZak"_s)->GetVisible());
    EXPECT_FALSE(trwa->HdCeny->GetSections().Find(u"CenaNoc"_s)->GetVisible());
}

TEST_P(OknoHarmWpisu, ParaWpisowINaglowek)
{
    Wykazy(true);
    for (int s : {11, 12, 13})
        Sklep(s);
    const auto [zakup, sprzedaz] = Para();
    // The purchase entry has the lower id: it leads and passes its header to the sale entry.
    Baza().ExecSQL(u"update HarmWpis set Nazwa = 'Inna', Opcje = 'N' where HarmId = :Id"_s,
                   {{u"Id"_s, sprzedaz}});
    TMacSetOfIntegers sklepy;
    sklepy.Add(11);
    sklepy.Add(12);
    sklepy.Add(13);
    TDmQORHarmWpis::ZapiszSklepy(FWykazy.get(), zakup, sklepy, true);
    Baza().ExecSQL(u"update HarmWpis set Opcje = 'NB' where HarmId = :Id"_s, {{u"Id"_s, zakup}});
    auto wpis = Wpis();
    wpis->Wczytaj(sprzedaz);
    auto okno = Okno(*wpis);
    EXPECT_TRUE(okno->CzyWpisSprzedazy);
    EXPECT_EQ(okno->PodajWpisZakupu().PodajId(), zakup);
    EXPECT_EQ(wpis->PodajNazwe(), u"Para"_s);
    EXPECT_TRUE(wpis->CzyBlokadyCen());
    EXPECT_EQ(wpis->PodajIloscSklepow(), 3);
    EXPECT_EQ(okno->PodajZakresCen(), 2);
    EXPECT_EQ(okno->windowTitle(), u"Wpis harmonogramu [%1 / %2]"_s.arg(zakup).arg(sprzedaz));
    EXPECT_TRUE(okno->EdSklepy->text().startsWith(u"3 wybrane: "_s)) << okno->EdSklepy->text().toStdString();
    EXPECT_TRUE(okno->CbZakupu->isChecked() && okno->CbZakupu->isEnabled());
    // Unchecking the purchase box leaves sale prices only, whose box cannot be unchecked.
    okno->CbZakupu->setChecked(false);
    okno->AkceptujKontrolke(okno->CbZakupu);
    EXPECT_EQ(okno->PodajZakresCen(), 1);
    EXPECT_FALSE(okno->CbSprzedazy->isEnabled());
    EXPECT_TRUE(okno->LblSprzedazy->isVisibleTo(okno.get()));

    // A partner of another Aktywny is not paired: the entry is edited alone.
    Baza().ExecSQL(u"update HarmWpis set Aktywny = 0 where HarmId = :Id"_s, {{u"Id"_s, zakup}});
    wpis->Wczytaj(sprzedaz);
    auto sam = Okno(*wpis);
    EXPECT_TRUE(sam->DrugiWpis->CzyNowy());
    EXPECT_EQ(sam->PodajZakresCen(), 1);
    EXPECT_EQ(sam->windowTitle(), u"Wpis harmonogramu [- / %1]"_s.arg(sprzedaz));
}

TEST_P(OknoHarmWpisu, PrawaDoZmianIStatus)
{
    const auto [zakup, sprzedaz] = Para(1);
    auto wpis = Wpis();
    wpis->Wczytaj(sprzedaz);
    auto okno = Okno(*wpis);
    EXPECT_TRUE(okno->CzyMoznaZmieniacWpis());
    EXPECT_EQ(okno->PanStatus->text(), u"promocja trwa"_s);
    EXPECT_EQ(okno->KolorStatusu, QColor(255, 255, 191));
    // A running promotion keeps its start and name; its end stays changeable.
    EXPECT_FALSE(okno->EdNazwa->isEnabled());
    EXPECT_TRUE(okno->CzyMoznaZmieniacOkres());
    Baza().ExecSQL(u"update HarmWpis set Uwzgledniony = 2"_s);
    wpis->Wczytaj(sprzedaz);
    auto zakonczona = Okno(*wpis);
    EXPECT_EQ(zakonczona->PanStatus->text(), u"promocja zakończona"_s);
    EXPECT_FALSE(zakonczona->CzyMoznaZapisac());

    // A head-office copy in a shop, a price-list service and a user without right 65 may change nothing.
    Baza().ExecSQL(u"update HarmWpis set Uwzgledniony = 0, CentrHarmId = 4"_s);
    Wykazy(false, 3);
    wpis = Wpis();
    wpis->Wczytaj(sprzedaz);
    auto kopia = Okno(*wpis);
    EXPECT_FALSE(kopia->CzyMoznaZmieniacWpis());
    EXPECT_TRUE(kopia->windowTitle().startsWith(u"Centralny wpis harmonogramu ["_s));
    Baza().ExecSQL(u"update HarmWpis set CentrHarmId = null"_s);
    Wykazy(true);
    FWykazy->PodajParametr(484)->SetValue(u"https://cenniki.example"_s);
    wpis = Wpis();
    wpis->Wczytaj(sprzedaz);
    EXPECT_FALSE(Okno(*wpis)->CzyMoznaZmieniacWpis());
    FWykazy->PodajParametr(484)->SetValue(QString());
    EXPECT_TRUE(Okno(*wpis)->CzyMoznaZmieniacWpis());

    // A caretaker of chosen shops may change an entry for shops only when all its shops are his.
    for (int sklep : {11, 12})
        Sklep(sklep);
    Baza().ExecSQL(u"update Uzytkownik set Opiekun = 1 where UzId = :U"_s, {{u"U"_s, Baza().GetUzId()}});
    Baza().ExecSQL(u"insert into PowiazanieUz (UzId, RodzajPow, Id) values (:U, 2002, 11)"_s,
                   {{u"U"_s, Baza().GetUzId()}});
    for (const auto& [sciezka, mozna] : {std::pair{u"11"_s, true}, {u"11;12"_s, false}}) {
        SCOPED_TRACE(sciezka.toStdString());
        Baza().ExecSQL(u"delete from Zasob where Tabela = 1021"_s);
        // The purchase entry leads the pair and passes its shops on: both carry them.
        for (const int id : {zakup, sprzedaz})
            Baza().ExecSQL(
                u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1021, :Id, 'Sklepy0', :S)"_s,
                {{u"Id"_s, id}, {u"S"_s, sciezka}});
        Baza().ExecSQL(u"update HarmWpis set Opcje = 'N'"_s);
        wpis->Wczytaj(sprzedaz);
        EXPECT_EQ(Okno(*wpis)->CzyMoznaZmieniacWpis(), mozna);
    }
    Baza().ExecSQL(u"update Uzytkownik set Opiekun = 0"_s);
    Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj = 65"_s);
    const std::unique_ptr<TQORBazaDanych> bezPrawa = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, bezPrawa.get());
    auto obcy = TDmQORWDBase::Utworz<TDmQORHarmWpis>(nullptr, wykazy.get());
    obcy->Wczytaj(sprzedaz);
    auto bez = Okno(*obcy);
    EXPECT_FALSE(bez->CzyMoznaZmieniacWpis());
    EXPECT_FALSE(bez->EdNazwa->isEnabled());
}

TEST(TekstSklepow, Odmiana)
{
    const std::pair<int, const char*> przypadki[] = {{1, " wybrany: "},    {3, " wybrane: "},
                                                     {22, " wybrane: "},   {7, " wybranych: "},
                                                     {12, " wybranych: "}, {111, " wybranych: "}};
    for (const auto& [ile, tekst] : przypadki)
        EXPECT_EQ(TFmQORFormularzHarmWpisu::TekstSklepow(ile), QString::fromUtf8(tekst)) << ile;
}

TEST_P(OknoHarmWpisu, OkresyWaznosci)
{
    QStringList pytania;
    TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int) {
        pytania << tytul + u'|' + tekst;
        return TxTools::idOK;
    });
    // The window's own clock, so that no check depends on the moment the test runs.
    const QDate dzis = QDate::currentDate();
    QDateTime teraz(dzis, QTime(10, 20, 40));
    auto wpis = Wpis();
    wpis->UstawWaznyOd(TDateTime::FromQDateTime(QDateTime(dzis.addDays(3), QTime(8, 5))));
    wpis->UstawWaznyDo(TDateTime::FromQDateTime(QDateTime(dzis.addDays(4), QTime(20, 0))));
    auto okno = Okno(*wpis);
    okno->Zegar = [&] { return teraz; };
    EXPECT_EQ(okno->MEdOdGodz->text(), u"08"_s);
    QString tekst;
    okno->PodajTekstKontrolki(tekst, okno->MEdOdMin, false);
    EXPECT_EQ(tekst, u"5"_s);
    // Tomorrow as the start gives midnight.
    const QDate jutro = dzis.addDays(1);
    okno->UstawOkres(true, false, 0, &jutro, QString(), false, false);
    EXPECT_EQ(wpis->PodajWaznyOd().ToQDateTime(), QDateTime(jutro, QTime(0, 0)));
    // Typed hours are clamped; the down button at 0 changes nothing.
    okno->UstawOkres(true, false, 0, nullptr, u"25"_s, false, true);
    EXPECT_EQ(wpis->PodajWaznyOd().ToQTime().hour(), 23);
    okno->UstawOkres(true, false, 0, nullptr, u"75"_s, true, false);
    EXPECT_EQ(wpis->PodajWaznyOd().ToQTime().minute(), 59);
    okno->UstawOkres(true, false, 0, nullptr, u"0"_s, false, true);
    okno->UstawOkres(true, false, -1, nullptr, QString(), false, true);
    EXPECT_EQ(wpis->PodajWaznyOd().ToQTime().hour(), 0);
    // The fields' own spin buttons step the hour and the minute.
    okno->MEdOdGodz->KliknijPrzycisk(true);
    okno->MEdOdMin->KliknijPrzycisk(false);
    EXPECT_EQ(wpis->PodajWaznyOd().ToQDateTime(), QDateTime(jutro, QTime(1, 58)));
    EXPECT_EQ(okno->MEdOdGodz->text(), u"01"_s);
    EXPECT_TRUE(pytania.isEmpty());
    // A past start is corrected with a message to the next whole minute of today, the next hour after a
    // minute 59, and 23:59 itself in the day's last minute; a past end silently to 23:59.
    const QDate wczoraj = dzis.addDays(-1);
    const struct {
        QTime Teraz, Poczatek;
    } przypadki[] = {
        {QTime(10, 20, 40), QTime(10, 21)},
        {QTime(10, 59, 30), QTime(11, 0)},
        {QTime(23, 59, 30), QTime(23, 59)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Teraz.toString().toStdString());
        teraz = QDateTime(dzis, p.Teraz);
        pytania.clear();
        okno->UstawOkres(true, false, 0, &wczoraj, QString(), false, false);
        ASSERT_EQ(pytania.size(), 1);
        EXPECT_TRUE(
            pytania[0].startsWith(u"Błędna data|Nie można ustawić daty początkowej w przeszłości."_s));
        EXPECT_EQ(wpis->PodajWaznyOd().ToQDateTime(), QDateTime(dzis, p.Poczatek));
    }
    okno->UstawOkres(false, false, 0, &wczoraj, QString(), false, false);
    EXPECT_EQ(pytania.size(), 1);
    EXPECT_EQ(wpis->PodajWaznyDo().ToQDateTime(), QDateTime(dzis, QTime(23, 59)));
}

// The period's dates take typed digits and the arrow keys as they take the calendar: the arrows step the
// part of the date under the caret and keep the focus, the digits replace it, and Enter takes the date.
TEST_P(OknoHarmWpisu, DatyPrzyjmujaCyfryIStrzalki)
{
    const QDate dzis = QDate::currentDate();
    auto wpis = Wpis();
    wpis->UstawWaznyOd(TDateTime::FromQDateTime(QDateTime(dzis.addDays(3), QTime(8, 5))));
    wpis->UstawWaznyDo(TDateTime::FromQDateTime(QDateTime(dzis.addDays(40), QTime(20, 0))));
    auto okno = Okno(*wpis);
    okno->show();
    QApplication::setActiveWindow(okno.get());
    QDateEdit* d = okno->DtpOdDaty;
    d->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == d; }));
    d->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClick(d, Qt::Key_Up);
    EXPECT_EQ(d->date(), dzis.addDays(4));
    EXPECT_EQ(QApplication::focusWidget(), d);
    QTest::keyClick(d, Qt::Key_Down);
    EXPECT_EQ(d->date(), dzis.addDays(3));

    const QDate cel = dzis.addDays(9);
    d->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(d, cel.toString(u"yyyyMMdd"_s));
    EXPECT_EQ(d->date(), cel);
    QTest::keyClick(d, Qt::Key_Return);
    EXPECT_EQ(wpis->PodajWaznyOd().ToQDate(), cel);
}

TEST_P(OknoHarmWpisu, WspolnyOkresCenZakupuISprzedazy)
{
    const auto [zakup, sprzedaz] = Para();
    auto wpis = Wpis();
    wpis->Wczytaj(sprzedaz);
    auto okno = Okno(*wpis);
    ASSERT_EQ(okno->PodajZakresCen(), 2);
    // Equal periods: the box is ticked and the sale row only shows them.
    EXPECT_TRUE(okno->CbOkresCenSp->isChecked());
    EXPECT_TRUE(okno->CbOkresCenSp->isEnabled());
    EXPECT_FALSE(okno->DtpDoDatySp->isEnabled());
    const QDate koniec = okno->PodajWpisZakupu().PodajWaznyDo().ToQDate().addDays(3);
    okno->UstawOkres(false, false, 0, &koniec, QString(), false, false);
    for (TDmQORHarmWpis* w : {&okno->PodajWpisZakupu(), &okno->PodajWpisSprzedazy()})
        EXPECT_EQ(w->PodajWaznyDo().ToQDateTime(), QDateTime(koniec, QTime(23, 59)));
    EXPECT_EQ(okno->DtpDoDatySp->date(), koniec);
    // Unticked, the sale row takes its own end with the values it had.
    okno->CbOkresCenSp->setChecked(false);
    okno->AkceptujKontrolke(okno->CbOkresCenSp);
    EXPECT_TRUE(okno->DtpDoDatySp->isEnabled());
    EXPECT_EQ(okno->DtpDoDatySp->date(), koniec);
    const QDate koniecSp = koniec.addDays(1);
    okno->UstawOkres(false, true, 0, &koniecSp, QString(), false, false);
    EXPECT_EQ(okno->PodajWpisSprzedazy().PodajWaznyDo().ToQDate(), koniecSp);
    EXPECT_EQ(okno->PodajWpisZakupu().PodajWaznyDo().ToQDate(), koniec);
}

TEST_P(OknoHarmWpisu, WierszOkresuWgTypu)
{
    const struct {
        int Typ;
        const char* Etykieta;
        bool Koniec, CzasKonca;
    } typy[] = {{0, "Data i czas zmiany:", false, false},
                {1, "Okres promocji od:", true, true},
                {4, "Cyliczne odnawianie od:", true, false}};
    for (const auto& t : typy) {
        SCOPED_TRACE(t.Typ);
        auto wpis = Wpis();
        wpis->UstawTyp(t.Typ);
        auto okno = Okno(*wpis);
        EXPECT_EQ(okno->LblOd->text(), QString::fromUtf8(t.Etykieta));
        EXPECT_EQ(okno->DtpDoDaty->isVisibleTo(okno->PanOgolne), t.Koniec);
        EXPECT_EQ(okno->MEdDoGodz->isVisibleTo(okno->PanOgolne), t.CzasKonca);
    }
    // A one-off change turned into a promotion shows its end at once.
    auto wpis = Wpis();
    wpis->UstawTyp(0);
    auto okno = Okno(*wpis);
    okno->CbTyp->setCurrentIndex(1);
    okno->AkceptujKontrolke(okno->CbTyp);
    EXPECT_EQ(wpis->PodajTyp(), 1);
    EXPECT_TRUE(okno->DtpDoDaty->isVisibleTo(okno->PanOgolne));
    EXPECT_TRUE(okno->MEdDoMin->isVisibleTo(okno->PanOgolne));
    EXPECT_EQ(okno->LblOd->text(), u"Okres promocji od:"_s);
}

TEST_P(OknoHarmWpisu, NowaParaZapisanaIWczytana)
{
    const int a = Towar(u"A"_s), b = Towar(u"B"_s);
    auto wpis = Wpis();
    wpis->DodajTowar(a, -1);
    auto okno = Okno(*wpis);
    ParaZImportu(*okno, {b, a}, u"Wiosna"_s);
    ASSERT_EQ(okno->PodajZakresCen(), 2);
    okno->CbTyp->setCurrentIndex(0);
    okno->AkceptujKontrolke(okno->CbTyp);
    const QDate dzien = QDate::currentDate().addDays(5);
    okno->UstawOkres(true, false, 0, &dzien, QString(), false, false);
    {
        TQORTransakcja transakcja(Baza());
        okno->ZapiszElement(true);
        transakcja.Zatwierdz();
    }
    auto q = Otworz(u"select HarmId, HarmTyp, Nazwa, WaznyOd, PolId from HarmWpis order by HarmId"_s);
    ASSERT_EQ(q->GetCount(), 2);
    // The purchase entry is written first, the sale entry linked to it.
    EXPECT_EQ(q->FieldByName(u"HarmTyp"_s).GetAsInteger(), 2);
    const int zakup = q->FieldByName(u"HarmId"_s).GetAsInteger();
    q->Next();
    EXPECT_EQ(q->FieldByName(u"HarmTyp"_s).GetAsInteger(), 0);
    EXPECT_EQ(q->FieldByName(u"Nazwa"_s).GetAsString(), u"Wiosna"_s);
    EXPECT_EQ(wpis->PodajDrugiHarmId(), zakup);
    EXPECT_EQ(Liczba(u"select count(distinct PolId) from HarmWpis where PolId is not null"_s), 1);
    // Lines carry the window's order.
    EXPECT_EQ(Liczba(u"select count(*) from HarmCeny where Inne = 'K0' or Inne = 'K1'"_s), 3);

    auto odczyt = Wpis();
    odczyt->Wczytaj(wpis->PodajId());
    auto ponownie = Okno(*odczyt);
    EXPECT_EQ(ponownie->EdNazwa->text(), u"Wiosna"_s);
    EXPECT_EQ(ponownie->CbTyp->currentIndex(), 0);
    EXPECT_EQ(ponownie->PodajZakresCen(), 2);
    EXPECT_EQ(ponownie->DtpOdDaty->date(), dzien);
    EXPECT_EQ(ponownie->PodajWpisZakupu().PodajId(), zakup);
    EXPECT_EQ(ponownie->KolejnoscTowarow->PodajLiczbe(), 2);
}

// The database refuses the sale entry after the window wrote the new purchase entry: nothing stays, the
// window stays open with both entries new, and the next OK stores the pair once, linked.
TEST_P(OknoHarmWpisu, OdrzuconyWpisSprzedazyNieGubiNowegoWpisuZakupuPrzyNastepnymZapisie)
{
    const int a = Towar(u"A"_s);
    auto wpis = Wpis();
    wpis->DodajTowar(a, -1);
    auto okno = Okno(*wpis);
    ParaZImportu(*okno, {a}, u"Wiosna"_s);
    ASSERT_EQ(okno->PodajZakresCen(), 2);
    const QDate od = QDate::currentDate().addDays(5), do_ = od.addDays(3);
    okno->UstawOkres(true, false, 0, &od, QString(), false, false);
    okno->UstawOkres(false, false, 0, &do_, QString(), false, false);
    // The save is confirmed; what else the window says is kept.
    QStringList komunikaty;
    TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString&, int) {
        if (tekst != u"Czy na pewno zapisać?"_s)
            komunikaty << tekst;
        return TxTools::idYes;
    });
    // The sale promotion (kind 1) is refused; its purchase partner (kind 3) is written first.
    OdmowZapisu(u"HarmWpis"_s, u"new.HarmTyp = 1"_s);
    TMStatusButton& ok = okno->PodajStatBar()->ButtonByName(u"OK"_s);
    ok.DoClick();
    EXPECT_TRUE(komunikaty.join(u'\n').contains(u"odmowa zapisu"_s)) << komunikaty.join(u'\n').toStdString();
    EXPECT_FALSE(okno->Zapisano);
    EXPECT_EQ(Liczba(u"select count(*) from HarmWpis"_s), 0);
    EXPECT_TRUE(okno->PodajWpisZakupu().CzyNowy());
    EXPECT_TRUE(okno->PodajWpisSprzedazy().CzyNowy());
    EXPECT_EQ(okno->PodajWpisSprzedazy().PodajDrugiHarmId(), -1) << "no link to the purchase entry rolled back";

    ZezwolNaZapis(u"HarmWpis"_s);
    komunikaty.clear();
    ok.DoClick();
    EXPECT_TRUE(komunikaty.isEmpty()) << komunikaty.join(u'\n').toStdString();
    EXPECT_TRUE(okno->Zapisano);
    auto q = Otworz(u"select HarmId, HarmTyp from HarmWpis order by HarmId"_s);
    ASSERT_EQ(q->GetCount(), 2);
    EXPECT_EQ(q->FieldByName(u"HarmTyp"_s).GetAsInteger(), 3);
    const int zakup = q->FieldByName(u"HarmId"_s).GetAsInteger();
    EXPECT_EQ(okno->PodajWpisZakupu().PodajId(), zakup);
    EXPECT_EQ(wpis->PodajDrugiHarmId(), zakup);
    EXPECT_EQ(Liczba(u"select count(*) from HarmCeny where HarmId = :H"_s, {{u"H"_s, zakup}}), 1);
    EXPECT_EQ(Liczba(u"select count(distinct PolId) from HarmWpis where PolId is not null"_s), 1);
}

TEST_P(OknoHarmWpisu, KolejnoscZLiniiObuWpisow)
{
    const int t1 = Towar(u"T1"_s), t2 = Towar(u"T2"_s), t3 = Towar(u"T3"_s), t4 = Towar(u"T4"_s);
    const TDateTime od = TDateTime::Now() + 2, do_ = od + 5;
    auto zakup = Wpis();
    zakup->UstawTyp(3);
    zakup->UstawNazwe(u"Para"_s);
    zakup->UstawWaznyOd(od);
    zakup->UstawWaznyDo(do_);
    zakup->DodajTowar(t3, 0);
    zakup->DodajTowar(t2, 5);
    const int idZakupu = zakup->Zapisz();
    auto sprzedaz = Wpis();
    sprzedaz->UstawWaznyOd(od);
    sprzedaz->UstawWaznyDo(do_);
    sprzedaz->DodajTowar(t1, 0);
    sprzedaz->DodajTowar(t2, 1);
    sprzedaz->DodajTowar(t4, 3);
    sprzedaz->UstawDrugiHarmId(idZakupu);
    const int idSprzedazy = sprzedaz->Zapisz();
    auto wpis = Wpis();
    wpis->Wczytaj(idSprzedazy);
    auto okno = Okno(*wpis);
    ASSERT_EQ(okno->PodajZakresCen(), 2);
    QList<int> idy;
    for (int i = 0; i < okno->KolejnoscTowarow->PodajLiczbe(); ++i)
        idy << okno->KolejnoscTowarow->PodajTowId(i);
    // Goods 2 takes its purchase line's position; of the two claims on position 0 the lower id keeps it and
    // the other goes to the end.
    EXPECT_EQ(idy, (QList<int>{t1, t4, t2, t3}));
}

TEST_P(OknoHarmWpisu, SortowanieNaglowkiemSiatki)
{
    const int b = Towar(u"Beta"_s), a = Towar(u"Alfa"_s), c = Towar(u"Cyna"_s);
    Baza().ExecSQL(u"update Towar set Kod = 'K' || Nazwa"_s);
    FWykazy->PodajBuforTowarow()->WczytajZmiany();
    auto wpis = Wpis();
    for (int t : {b, a, c})
        wpis->DodajTowar(t, -1);
    auto okno = Okno(*wpis);
    auto kolejnosc = [&] {
        QList<int> idy;
        for (int i = 0; i < okno->KolejnoscTowarow->PodajLiczbe(); ++i)
            idy << okno->KolejnoscTowarow->PodajTowId(i);
        return idy;
    };
    auto klik = [&](const char* kolumna) {
        okno->HdCenySectionClick(okno->HdCeny->GetSections().Find(QString::fromLatin1(kolumna)));
    };
    // As at the program's start: the first sort is descending, each further one reverses the last.
    TQORKolejnoscTowarow::OstatnioRosnaco() = true;
    okno->GrCeny->SetRow(1);
    klik("Nazwa");
    EXPECT_EQ(kolejnosc(), (QList<int>{c, b, a}));
    EXPECT_EQ(okno->GrCeny->GetRow(), 2);
    klik("Kod");
    EXPECT_EQ(kolejnosc(), (QList<int>{a, b, c}));
    // Lp sorts nothing and leaves the direction; so does a purchase column without the purchase right.
    klik("Lp");
    EXPECT_TRUE(TQORKolejnoscTowarow::OstatnioRosnaco());
    okno->BezCenZakupu = true;
    klik("AktZak");
    EXPECT_EQ(kolejnosc(), (QList<int>{a, b, c}));
    klik("Nazwa");
    EXPECT_EQ(kolejnosc(), (QList<int>{c, b, a}));
    // While a price is being typed the header sorts nothing.
    okno->show();
    TMSections& sekcje = okno->HdCeny->GetSections();
    okno->GrCeny->SetCell(sekcje.IndexOf(sekcje.Find(u"CenaDet"_s)), 0);
    const QString cena = u"5"_s;
    ASSERT_TRUE(okno->GrCeny->ShowEditor(&cena));
    klik("Kod");
    EXPECT_EQ(kolejnosc(), (QList<int>{c, b, a}));
    EXPECT_FALSE(TQORKolejnoscTowarow::OstatnioRosnaco());
}
