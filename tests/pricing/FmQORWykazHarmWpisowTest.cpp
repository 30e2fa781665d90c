// The schedule entries list window offscreen over stored entries: its filters write the list module and
// reload only on a change, the date range and its time editors, the cyclic-template layout, the caption with
// the goods filter, the shops filters, the row actions under right 65 and the goods card opening it.

#include "pricing/ui/FmQORWykazHarmWpisow.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "framework/ui/MEditor.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "lists/OknoWykLadWTle.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/QORWykLadWTle_Filtr_HZCTowar.h"
#include "lists/QORWykLadWTle_HarmWpisy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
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
#include "tests/support/OknoWyboru.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace FmQORWykazHarmWpisowTest_detail
{

// The tests share one list module, one window over it and a recording message box. Actions are run
// by calling the window's own handlers, and whether the list was read again is judged by a count
// of database commands.
class WykazHarmWpisow : public HarmWpisTest
{
protected:
    void SetUp() override
    {
        HarmWpisTest::SetUp();
        // The rest of SetUp needs the database, which a skipped base SetUp does not promise.
        if (IsSkipped())
            return;
        Ustawienia::Uzytkownika()->remove(u"Wykazy"_s);
        ZarejestrujOknaCen();
        // The validity dates are counted from the server's time, so the entries lie in its future:
        // they start in one day and end in three.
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
        // Questions are recorded as "title: text" and answered at once, so no real box blocks the
        // test. The handler refers to this fixture, so TearDown must put the previous one back.
        Poprzednia = TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int) {
            Pytania << tytul + u": "_s + tekst;
            return Odpowiedz;
        });
    }
    void TearDown() override
    {
        // The window goes first, then its list, and both before the base class; what follows
        // undoes registrations and settings that would reach the next test.
        Okno.reset();
        Lista.reset();
        TxTools::UstawObslugeMsgBox(Poprzednia);
        TOknaPomocniczeTowaru::UstawPokazHarmonogramZmianCen({});
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>({});
        TOknoWykLadWTle::ZarejestrujOkno({});
        TMLgTools::UnloadLanguage();
        Ustawienia::Uzytkownika()->remove(u"Wykazy"_s);
        HarmWpisTest::TearDown();
    }
    TDmQORListaHarmWpisow& NowaLista(int rodzaj)
    {
        // A window never outlives the list it shows.
        Okno.reset();
        Lista = TDmQORWDBase::Utworz<TDmQORListaHarmWpisow>(nullptr, FWykazy.get());
        // The tests use 1 for sale prices, 0 for purchase prices and 2 for the cyclic templates.
        Lista->RodzajCen = rodzaj;
        // With state 5 a deleted entry can still be found in the list, which the restoring test
        // needs.
        Lista->FiltrStanu = 5;
        return *Lista;
    }
    TFmQORWykazHarmWpisow& Otworz()
    {
        // The old window is destroyed before the new one is built, so two windows do not work on
        // the same list. References to the old one end here.
        Okno.reset();
        Okno = std::make_unique<TFmQORWykazHarmWpisow>(nullptr, 0, Lista.get());
        Okno->Przygotuj(true);
        Okno->show();
        // Focus works only in an active window, and the shortcuts depend on the focus. That is why
        // the state of the controls is set again after the grid has it.
        QApplication::setActiveWindow(Okno.get());
        Okno->GrDane->setFocus();
        Okno->UstawStanKontrolek();
        return *Okno;
    }
    // Sets a combo box as a user's choice does and reports whether the list was read again.
    bool Wybierz(QComboBox* cb, int pozycja)
    {
        // The number of database commands is compared before and after; a difference is taken as a
        // reload.
        const qint64 przed = Polecenia();
        cb->setCurrentIndex(pozycja);
        // The handler is called even when the index stays the same, so it is the window that must
        // notice that nothing changed.
        Okno->ZmianaKontrolki(cb);
        return Polecenia() != przed;
    }
    // The same measure as in Wybierz, for an action given as a function.
    bool Zmien(const std::function<void()>& zmiana)
    {
        const qint64 przed = Polecenia();
        zmiana();
        return Polecenia() != przed;
    }
    // Compares just the time of day, so the tests of the hour and minute editors need not repeat
    // the date.
    static QTime Czas(TDateTime t) { return t.ToQTime(); }
    // The shops list answers as a user would: `wynik` 1 with `wybrane` marked, 2 cancelled.
    void WyborSklepow(int wynik, std::initializer_list<int> wybrane = {})
    {
        // The factory is kept after this call returns, so the ids are copied into a QList; the
        // braces' own storage would be gone by then.
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>(
            [this, wynik, ids = QList<int>(wybrane)](TDmQORListaElementow& lista, int tryb) {
                auto& k = static_cast<TDmQORListaKontrahentow&>(lista);
                // The list is recorded as the window prepared it, before the answer is given. A
                // count of -1 means that it was not limited to chosen ids.
                ListySklepow << TListaSklepow{tryb, k.RodzajListy, k.FiltrAktywnosci,
                                              k.CzyZmianaFiltruAktywnosci,
                                              k.OgraniczenieDoId ? k.OgraniczenieDoId->GetCount() : -1};
                return std::make_unique<TOknoWyboru>([wynik, ids](TOknoWyboru& o) {
                    // Shops already marked are cleared first, so the answer is exactly the given
                    // ids.
                    o.Zaznaczone.Clear();
                    for (int id : ids)
                        o.Zaznaczone.Add(-1, id);
                    return wynik;
                });
            });
    }
    // Moves the focus and lets the events run before the shortcuts are worked out again, because
    // they depend on the field that has the focus.
    void Skrot(TFmQORWykazHarmWpisow& o, QWidget* fokus)
    {
        fokus->setFocus();
        QApplication::processEvents();
        o.UstawStanKontrolek();
    }

    struct TListaSklepow {
        int Tryb, Rodzaj, Aktywnosc;
        bool ZmianaAktywnosci;
        int Ograniczenie;
    };
    QList<TListaSklepow> ListySklepow;

    // Declared before the window, so that even without TearDown the window would be destroyed
    // first.
    TDmQORWDBase::TModul<TDmQORListaHarmWpisow> Lista;
    std::unique_ptr<TFmQORWykazHarmWpisow> Okno;
    TxTools::TObslugaMsgBox Poprzednia;
    QStringList Pytania;
    // Read when a question comes, so a test can change the answer between two actions.
    int Odpowiedz = TxTools::idNo;
};

TEST_P(WykazHarmWpisow, FiltryZapisujaListeIWczytujaTylkoPoZmianie)
{
    NowaLista(1);
    auto& o = Otworz();
    // Of the four entries two are for sale prices; the purchase change and the template belong to
    // other lists.
    EXPECT_EQ(Lista->PodajIlosc(), 2);
    EXPECT_TRUE(o.RbCenySp->isChecked());
    EXPECT_EQ(o.CbFiltrStatus->currentIndex(), 5);

    // Position and value differ for the type: position 2 writes 1, position 1 stands for 0, and
    // position 0 writes 2. For the state the two are equal.
    EXPECT_TRUE(Wybierz(o.CbFiltrTypWpisow, 2));
    EXPECT_EQ(Lista->FiltrTypu, 1);
    EXPECT_EQ(Lista->PodajIlosc(), 1);
    // The same choice again must not send a command to the database.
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
    // The purchase list holds a single entry, "Zakup".
    EXPECT_EQ(Lista->RodzajCen, 0);
    EXPECT_EQ(Lista->PodajIlosc(), 1);
    // Ctrl+Z on the purchase list is not handled.
    EXPECT_FALSE(o.ObsluzPrzycisk(&o.PodajStatBar()->ButtonByName(u"CenyZak"_s), true, true));
    // The button for the other kind of price is handled and switches the list back.
    EXPECT_TRUE(o.ObsluzPrzycisk(&o.PodajStatBar()->ButtonByName(u"CenySp"_s), true, true));
    EXPECT_EQ(Lista->RodzajCen, 1);
}

TEST_P(WykazHarmWpisow, ZakresDatIEdytoryCzasu)
{
    auto& l = NowaLista(1);
    // An old date left in the list must not survive opening the window, which sets the range from
    // today at 0:00 to 23:59 thirty days on.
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

    // Switching the date filter on reloads the list and opens the time editors for input.
    EXPECT_TRUE(Zmien([&] {
        o.CbFiltrDaty->setChecked(true);
        o.ZmianaKontrolki(o.CbFiltrDaty);
    }));
    EXPECT_TRUE(l.FiltrDat);
    EXPECT_TRUE(o.MEdOdGodz->isEnabled());

    // A row names the end of the range, hours or minutes, a step or a typed text, and then the
    // expected time and whether a reload follows.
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
    // The cases build on one another, so their order matters. The start goes from 0:00 to 23:00
    // for "25", to 7:00 for " 7", stays for "x", and becomes 7:59 for "75". At a limit a step does
    // not wrap round: 23 hours plus one stays 23.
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
    // The end had been moved to 22:59 above and the start to 7:59; the new dates bring back 23:59
    // and 0:00.
    EXPECT_EQ(l.DataDo.ToQDateTime(), QDateTime(QDate(2031, 5, 6), QTime(23, 59)));
    o.DtpWaznyOd->setDate(QDate(2031, 5, 1));
    o.ZmianaKontrolki(o.DtpWaznyOd);
    EXPECT_EQ(l.DataOd.ToQDateTime(), QDateTime(QDate(2031, 5, 1), QTime(0, 0)));
    // Accepting the same date again changes nothing, so nothing is read.
    EXPECT_FALSE(Zmien([&] { o.ZmianaKontrolki(o.DtpWaznyOd); }));

    // A second window on the same list keeps its filters but starts from today's range and no shops.
    l.FiltrTypu = 0;
    l.FiltrSklepow->Add(7);
    // Opening destroys the first window, so from here on o must not be used.
    auto& drugie = Otworz();
    EXPECT_EQ(drugie.CbFiltrTypWpisow->currentIndex(), 1);
    EXPECT_TRUE(l.FiltrDat);
    EXPECT_EQ(l.DataOd.Value(), dzis.Value());
    // The shop added by hand above is dropped, unlike the type filter, which the new window takes
    // over.
    EXPECT_EQ(l.FiltrSklepow->GetCount(), 0);
}

// The columns in their order with their titles, widths and where their texts stand.
TEST_P(WykazHarmWpisow, KolumnyWykazu)
{
    NowaLista(1);
    auto& o = Otworz();
    const Qt::Alignment L = Qt::AlignLeft | Qt::AlignVCenter, R = Qt::AlignRight | Qt::AlignVCenter,
                        S = Qt::AlignCenter;
    // The table states the order as well as the contents, since the columns are compared by
    // position.
    const struct {
        const char* Nazwa;
        QString Tytul;
        int Szerokosc;
        Qt::Alignment Komorka;
    } kolumny[] = {{"HarmId", u"Id"_s, 50, R},          {"HarmTyp", u"Typ"_s, 80, L},
                   {"Nazwa", u"Nazwa"_s, 160, L},        {"Uwzgledniony", u"Status"_s, 80, S},
                   {"WaznyOd", u"Ważny od"_s, 100, L},   {"WaznyDo", u"Ważny do"_s, 100, L},
                   {"CyklHarmNazwa", u"Wg wzorca cyklicznego"_s, 180, L}};
    TMSections& sekcje = o.Header->GetSections();
    // The count is checked with ASSERT because the loop uses the same index in the table above; an
    // extra column would run past its end.
    ASSERT_EQ(sekcje.GetCount(), int(std::size(kolumny)));
    for (int i = 0; i < sekcje.GetCount(); ++i) {
        const TMSection* s = sekcje.GetItem(i);
        SCOPED_TRACE(kolumny[i].Nazwa);
        EXPECT_EQ(s->GetName(), QString::fromLatin1(kolumny[i].Nazwa));
        EXPECT_EQ(s->GetTitle(), kolumny[i].Tytul);
        EXPECT_EQ(s->GetWidth(), kolumny[i].Szerokosc);
        // Titles are centred whatever the alignment of the cells below them.
        EXPECT_EQ(s->GetTitleAlignment(), S);
        EXPECT_EQ(s->GetAlignment(), kolumny[i].Komorka);
    }
    // The id column exists with its width and title but starts hidden.
    EXPECT_FALSE(sekcje.Find(u"HarmId"_s)->GetVisible());
}

TEST_P(WykazHarmWpisow, ListaWzorcowCyklicznych)
{
    NowaLista(2);
    auto& o = Otworz();
    // The template stored with type 4 is the one entry of this list.
    EXPECT_EQ(Lista->PodajIlosc(), 1);
    EXPECT_TRUE(o.LblWpisyCykliczne->isVisible());
    EXPECT_FALSE(o.RbCenyZak->isVisible());
    EXPECT_FALSE(o.RbCenySp->isVisible());
    EXPECT_FALSE(o.CbFiltrStatus->isVisible());
    EXPECT_FALSE(o.PanDaty->isVisible());
    TMSections& sekcje = o.Header->GetSections();
    // Find gives null, so these columns are absent here, not just hidden like HarmId.
    EXPECT_EQ(sekcje.Find(u"Uwzgledniony"_s), nullptr);
    EXPECT_EQ(sekcje.Find(u"CyklHarmNazwa"_s), nullptr);
    EXPECT_EQ(sekcje.Find(u"WaznyOd"_s)->GetTitle(), u"Powtarzać od"_s);
    EXPECT_EQ(sekcje.Find(u"WaznyDo"_s)->GetTitle(), u"Powtarzać do"_s);
    // These buttons belong to controls that the templates list hides. Their shortcuts could still
    // arrive, so the handler has to turn them down.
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
    // The goods get a price in both sale entries, so the filter by goods finds two of them.
    Baza().ExecSQL(u"insert into HarmCeny (HarmId, TowId, CenaDet) select HarmId, :T, 5 from HarmWpis "
                   "where Nazwa in ('Zmiana', 'Promocja')"_s,
                   {{u"T"_s, towId}});
    // The filter is set before the window opens, as the caption and the goods field are filled
    // from the list.
    NowaLista(1).FiltrTowaru = towId;
    auto& o = Otworz();
    EXPECT_EQ(o.windowTitle(), u"Harmonogram Zmian Cen dla [%1] Mleko 2% / znaleziono: %2"_s.arg(towId).arg(
                                   Lista->PodajIlosc()));
    EXPECT_EQ(o.EdFiltrTowar->text(), u"Mleko 2%"_s);

    // Del in the goods field clears the goods filter; the entry stays.
    o.EdFiltrTowar->setFocus();
    // The meaning of Del depends on the focused field, so the focus change has to be processed
    // before the button is used.
    QApplication::processEvents();
    EXPECT_TRUE(o.ObsluzPrzycisk(&o.PodajStatBar()->ButtonByName(u"Kasuj"_s), true, true));
    // -1 stands for no goods chosen.
    EXPECT_EQ(Lista->FiltrTowaru, -1);
    EXPECT_TRUE(Pytania.isEmpty());
    // Removing an entry sets Aktywny to 0, so a zero count here proves that Del did not reach the
    // entries.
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
    // What may be done depends on the entry the list stands on, so each check is preceded by a
    // search.
    ASSERT_TRUE(Lista->ZnajdzElement(Liczba(u"select HarmId from HarmWpis where Nazwa = 'Zmiana'"_s), -1));
    EXPECT_TRUE(o.CzyMoznaUsunac());
    EXPECT_FALSE(o.CzyMoznaPrzywrocic());
    EXPECT_TRUE(o.CzyMoznaDodac());
    Odpowiedz = TxTools::idNo;
    // The answer No makes the action return false and leaves the entry active.
    EXPECT_FALSE(o.UsunElement());
    EXPECT_EQ(Pytania, QStringList{u"Harmonogram Zmian Cen: Czy na pewno usunąć ten wpis z harmonogramu?"_s});
    EXPECT_EQ(Liczba(u"select count(*) from HarmWpis where Aktywny = 0"_s), 0);

    // A running promotion: the window's question, then the list's about shortening it.
    Baza().ExecSQL(u"update HarmWpis set Uwzgledniony = 1 where Nazwa = 'Promocja'"_s);
    const int promocja = Liczba(u"select HarmId from HarmWpis where Nazwa = 'Promocja'"_s);
    // The entry was changed by SQL behind the list's back, so the list is read again and the entry
    // looked up anew.
    o.Odswiez(true);
    ASSERT_TRUE(Lista->ZnajdzElement(promocja, -1));
    Pytania.clear();
    Odpowiedz = TxTools::idYes;
    TMStatusButton& del = o.PodajStatBar()->ButtonByName(u"Del"_s);
    EXPECT_TRUE(o.ObsluzPrzycisk(&del, true, true));
    // Two questions came and both were answered Yes; with a No the entry would not be checked as
    // removed below.
    ASSERT_EQ(Pytania.size(), 2);
    EXPECT_EQ(Pytania[0], u"Harmonogram Zmian Cen: Czy na pewno usunąć ten wpis z harmonogramu?"_s);
    EXPECT_EQ(Liczba(u"select Aktywny from HarmWpis where HarmId = :H"_s, {{u"H"_s, promocja}}), 0);
    ASSERT_TRUE(Lista->ZnajdzElement(promocja, -1));
    EXPECT_FALSE(o.CzyMoznaUsunac());
    EXPECT_TRUE(o.CzyMoznaPrzywrocic());
    Pytania.clear();
    // The same button now restores, because the entry it stands on is a removed one.
    EXPECT_TRUE(o.ObsluzPrzycisk(&del, true, true));
    EXPECT_EQ(Pytania.value(0), u"Harmonogram Zmian Cen: Czy na pewno przywrócić ten wpis harmonogramu?"_s);
    EXPECT_NE(Liczba(u"select Aktywny from HarmWpis where HarmId = :H"_s, {{u"H"_s, promocja}}), 0);

    // An entry head office sent can be neither deleted nor restored in a shop.
    Baza().ExecSQL(u"update HarmWpis set CentrHarmId = 99 where Nazwa = 'Zmiana'"_s);
    // FWykazy now stands for a shop, so the list must be made anew from it.
    Wykazy(false, 3);
    auto sklep = TDmQORWDBase::Utworz<TDmQORListaHarmWpisow>(nullptr, FWykazy.get());
    sklep->FiltrStanu = 5;
    // Assigning to Lista destroys the old list, so the window over it has to go first.
    Okno.reset();
    Lista = std::move(sklep);
    auto& wSklepie = Otworz();
    ASSERT_TRUE(Lista->ZnajdzElement(Liczba(u"select HarmId from HarmWpis where Nazwa = 'Zmiana'"_s), -1));
    EXPECT_FALSE(wSklepie.CzyMoznaUsunac());
    ASSERT_TRUE(Lista->ZnajdzElement(promocja, -1));
    // The promotion has no CentrHarmId, so the shop may still delete it; it was restored a few
    // steps earlier.
    EXPECT_TRUE(wSklepie.CzyMoznaUsunac());

    // Without right 65 nothing can be added or deleted.
    Baza().ExecSQL(u"update Uzytkownik set Opiekun = 0"_s);
    Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj = 65"_s);
    // The rights are taken away first; then a new connection and a new lists module are made, so
    // they start without them.
    const std::unique_ptr<TQORBazaDanych> bezPrawa = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, bezPrawa.get());
    Okno.reset();
    Lista = TDmQORWDBase::Utworz<TDmQORListaHarmWpisow>(nullptr, wykazy.get());
    Lista->FiltrStanu = 5;
    auto& bez = Otworz();
    ASSERT_TRUE(Lista->ZnajdzElement(promocja, -1));
    EXPECT_FALSE(bez.CzyMoznaDodac());
    EXPECT_FALSE(bez.CzyMoznaUsunac());
    // The list uses wykazy and its connection, which are local and end with this function, before
    // TearDown runs. The window and the list must therefore go here.
    Okno.reset();
    Lista.reset();
}

TEST_P(WykazHarmWpisow, KartaTowaruOtwieraWykazJegoWpisow)
{
    const int towId = Towar(u"Chleb"_s);
    QString tytul;
    // The call below does not return until the window closes, so the timer is set beforehand and
    // fires inside the modal loop. It notes the caption and rejects the window; had another window
    // opened, tytul would stay empty and the comparison fail.
    QTimer::singleShot(0, [&] {
        if (auto* okno = dynamic_cast<TFmQORWykazHarmWpisow*>(QApplication::activeModalWidget())) {
            tytul = okno->windowTitle();
            okno->reject();
        }
    });
    // The old list style (the "-StaryWykazDokumentow" switch) opens this window.
    PokazHarmonogramTowaru(FWykazy.get(), towId, false);
    EXPECT_EQ(tytul, u"Harmonogram Zmian Cen dla [%1] Chleb / znaleziono: 0"_s.arg(towId));

    // Without the switch the card browses the background list of entries filtered by its goods.
    struct TOkno : TOknoWykLadWTle {
        // Takes the place of the modal loop: ShowModal runs the test's function and returns its
        // result.
        std::function<int()> Pokaz;
        void WczytajUstawienia() override {}
        int ShowModal() override { return Pokaz(); }
        void ZapiszUstawienia() override {}
    };
    // The starting -1 values fail the checks below if the window does not open or gets another
    // kind of list.
    int tryb = -1, towar = -1, dzialanie = -1;
    TOknoWykLadWTle::ZarejestrujOkno([&](TQORWykLadWTle_Abstrakcyjny& lista) {
        auto okno = std::make_unique<TOkno>();
        okno->Pokaz = [&] {
            if (auto* harm = dynamic_cast<TQORWykLadWTle_HarmWpisy*>(&lista)) {
                tryb = harm->PodajTryb();
                // The cast is unchecked and relies on the filter asked for by this number being
                // the goods filter.
                towar =
                    static_cast<TQORWykLadWTle_Filtr_HZCTowar*>(harm->PodajFiltr(19131, false))->PodajTowId();
                dzialanie = harm->PodajDzialanieOkna().Tryb;
            }
            return int(TOknoWykLadWTle::Anulowano);
        };
        return okno;
    });
    // Makes sure that the new list style is on, since the card's hook chooses the window by it.
    ASSERT_TRUE(FWykazy->CzyNowyWykazDokumentow());
    // The goods card does not name this window; it goes through the hook installed by
    // ZarejestrujOknaCen and cleared in TearDown.
    TUslugiKartyTowaru::Biezace().OknaPomocnicze->PokazHarmonogramZmianCen(FWykazy.get(), towId);
    EXPECT_EQ(tryb, 0);
    EXPECT_EQ(towar, towId);
    EXPECT_EQ(dzialanie, int(TQORWykLadWTle_DzialanieOkna::Przegladanie));
}

TEST_P(WykazHarmWpisow, FiltrSklepowCentraliIDwuklikNaSklepach)
{
    // The shop filters belong to head office, so FWykazy is set up as one before the list is made.
    Wykazy(true);
    Baza().ExecSQL(u"update HarmWpis set Opcje = 'N'"_s);
    const int zmiana = Liczba(u"select HarmId from HarmWpis where Nazwa = 'Zmiana'"_s);
    const int promocja = Liczba(u"select HarmId from HarmWpis where Nazwa = 'Promocja'"_s);
    // The change is meant for shops 11, 12 and 13, the promotion for 13 alone. Choosing shop 12
    // must therefore leave just the change.
    for (const auto& [id, sklepy] : {std::pair{zmiana, "11;12;13"}, std::pair{promocja, "13"}})
        Baza().ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1021, :Id, 'Sklepy0', :S)"_s,
                       {{u"Id"_s, id}, {u"S"_s, QString::fromLatin1(sklepy)}});
    NowaLista(1).FiltrNarzucony = 1;
    auto& o = Otworz();
    EXPECT_TRUE(o.PanCentrala->isVisible());
    EXPECT_FALSE(o.PanSklepy->isVisible());
    EXPECT_TRUE(o.EdFiltrSklepy->isEnabled());
    EXPECT_EQ(o.EdFiltrSklepy->text(), u"<wszystkie>"_s);
    // With no shops chosen there is nothing to clear, so the button is off.
    EXPECT_FALSE(o.SbKasujSklepy->isEnabled());
    EXPECT_EQ(Lista->PodajIlosc(), 2);

    // Ctrl+N with no shops chosen opens the chooser of active shops; the choice filters the list.
    WyborSklepow(1, {12});
    TMStatusButton& ctrlN = o.PodajStatBar()->ButtonByName(u"FiltrSklepy"_s);
    EXPECT_TRUE(o.ObsluzPrzycisk(&ctrlN, true, true));
    ASSERT_EQ(ListySklepow.size(), 1);
    // A mode other than 0 asks for a choice; the double click below opens the same list with 0, to
    // browse.
    EXPECT_NE(ListySklepow[0].Tryb, 0);
    EXPECT_EQ(ListySklepow[0].Rodzaj, 6);
    EXPECT_EQ(ListySklepow[0].Aktywnosc, 0);
    EXPECT_FALSE(ListySklepow[0].ZmianaAktywnosci);
    EXPECT_EQ(o.EdFiltrSklepy->text(), u"wybranych: 1"_s);
    EXPECT_TRUE(o.SbKasujSklepy->isEnabled());
    EXPECT_EQ(Lista->PodajIlosc(), 1);
    EXPECT_EQ(Lista->PodajId(), zmiana);
    // A cancelled chooser keeps the shops and still reloads.
    WyborSklepow(2);
    EXPECT_TRUE(Zmien([&] { o.SbFiltrSklepy->click(); }));
    EXPECT_EQ(o.EdFiltrSklepy->text(), u"wybranych: 1"_s);
    // With shops chosen, Ctrl+N only moves to the field.
    EXPECT_TRUE(o.ObsluzPrzycisk(&ctrlN, true, true));
    // The count is still 2, so no third chooser was opened.
    EXPECT_EQ(ListySklepow.size(), 2);
    EXPECT_EQ(QApplication::focusWidget(), o.EdFiltrSklepy);

    // In the shops field Del belongs to the clear button: it clears the shops, never the entry.
    Skrot(o, o.EdFiltrSklepy);
    // Two buttons compete for the Delete key: one removes the entry, the other clears the focused
    // filter. One of them holds the shortcut at a time, and the focus decides which.
    TMStatusButton& del = o.PodajStatBar()->ButtonByName(u"Del"_s);
    TMStatusButton& kasuj = o.PodajStatBar()->ButtonByName(u"Kasuj"_s);
    EXPECT_TRUE(del.GetShortCut().isEmpty());
    // The button keeps showing the key's name although it has given the key up.
    EXPECT_EQ(del.GetShortCutText(), u"Del"_s);
    EXPECT_EQ(kasuj.GetShortCut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(o.SbKasujSklepy->text(), u"Del"_s);
    EXPECT_EQ(o.SbKasujSklepy2->text(), u"Del"_s);
    EXPECT_TRUE(o.SbKasujTowar->text().isEmpty());
    EXPECT_TRUE(o.ObsluzPrzycisk(&kasuj, true, true));
    EXPECT_EQ(o.EdFiltrSklepy->text(), u"<wszystkie>"_s);
    EXPECT_EQ(Lista->PodajIlosc(), 2);
    EXPECT_TRUE(Pytania.isEmpty());
    EXPECT_EQ(Liczba(u"select count(*) from HarmWpis where Aktywny = 0"_s), 0);
    Skrot(o, o.EdFiltrSklepy);
    // The shops are already cleared, so the key is reported as not handled.
    EXPECT_FALSE(o.ObsluzPrzycisk(&kasuj, true, true));
    Skrot(o, o.GrDane);
    // Back in the grid Delete belongs to the entry again, and the clear buttons lose their
    // captions.
    EXPECT_EQ(del.GetShortCut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(del.GetShortCutText(), QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText));
    EXPECT_TRUE(kasuj.GetShortCut().isEmpty());
    EXPECT_TRUE(o.SbKasujSklepy->text().isEmpty());

    // A double click on the shops of an entry with several shops browses just those shops.
    const int sklepy = o.Header->GetSections().IndexOf(o.Header->GetSections().Find(u"Sklepy"_s));
    // Emptied so that the count below covers just the lists opened by double clicks.
    ListySklepow.clear();
    WyborSklepow(2);
    ASSERT_TRUE(Lista->ZnajdzElement(zmiana, -1));
    EXPECT_TRUE(o.ObsluzPodwojneKlikniecie(sklepy, Lista->Query->GetPosition(), false));
    ASSERT_EQ(ListySklepow.size(), 1);
    EXPECT_EQ(ListySklepow[0].Tryb, 0);
    // The list is limited to the three shops of this entry, 11, 12 and 13.
    EXPECT_EQ(ListySklepow[0].Ograniczenie, 3);
    EXPECT_TRUE(ListySklepow[0].ZmianaAktywnosci);
    // One shop, or another column: the default action runs.
    ASSERT_TRUE(Lista->ZnajdzElement(promocja, -1));
    EXPECT_FALSE(o.ObsluzPodwojneKlikniecie(sklepy, Lista->Query->GetPosition(), false));
    ASSERT_TRUE(Lista->ZnajdzElement(zmiana, -1));
    EXPECT_FALSE(o.ObsluzPodwojneKlikniecie(0, Lista->Query->GetPosition(), false));
    // The last two double clicks opened no further list.
    EXPECT_EQ(ListySklepow.size(), 1);
}

TEST_P(WykazHarmWpisow, StrzalkiDwukropekIPrzejsciaEdytorowCzasu)
{
    auto& l = NowaLista(1);
    // With the date filter off the time editors are disabled, so it is switched on before opening.
    l.FiltrDat = true;
    auto& o = Otworz();
    // The arrows step the time; at the limit nothing changes and nothing is read again.
    EXPECT_TRUE(Zmien([&] { o.MEdOdGodz->KliknijPrzycisk(true); }));
    EXPECT_EQ(Czas(l.DataOd), QTime(1, 0));
    EXPECT_FALSE(Zmien([&] { o.MEdDoGodz->KliknijPrzycisk(true); }));
    // The arrow down turns 23:59 into 23:58; these 58 minutes come back in the last check of this
    // test.
    EXPECT_TRUE(Zmien([&] { o.MEdDoMin->KliknijPrzycisk(false); }));
    EXPECT_EQ(Czas(l.DataDo), QTime(23, 58));
    // Minutes at 0 do not borrow from the hour, so 1:00 stays 1:00 and nothing is read.
    EXPECT_FALSE(Zmien([&] { o.MEdOdMin->KliknijPrzycisk(false); }));
    EXPECT_EQ(o.MEdOdGodz->text(), u"01"_s);

    // Forward from the date picker makes its hour a field to go to; the hour leads on to the minutes.
    Skrot(o, o.DtpWaznyOd);
    // False leaves the move itself to the usual Tab handling; the window has just made the hour a
    // stop on that way. The test then sets the focus by hand.
    EXPECT_FALSE(o.ObsluzPrzejscie(o.DtpWaznyOd, true));
    EXPECT_TRUE(o.MEdOdGodz->focusPolicy() & Qt::TabFocus);
    o.MEdOdGodz->setFocus();
    QApplication::processEvents();
    // True means that the window moved the focus itself, here from the hour to the minutes.
    EXPECT_TRUE(o.ObsluzPrzejscie(o.MEdOdGodz, true));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), o.MEdOdMin);
    EXPECT_TRUE(o.ObsluzPrzejscie(o.MEdOdMin, false));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), o.MEdOdGodz);
    EXPECT_TRUE(o.ObsluzPrzejscie(o.MEdOdGodz, false));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), o.DtpWaznyOd);
    EXPECT_FALSE(o.ObsluzPrzejscie(o.DtpWaznyOd, false));
    // Going back out of the date takes the hour off the Tab order again.
    EXPECT_FALSE(o.MEdOdGodz->focusPolicy() & Qt::TabFocus);

    // A ":" typed after the hour takes it and goes on to the minutes without being typed.
    o.MEdDoGodz->setFocus();
    QApplication::processEvents();
    // Selecting the text first makes the typed 8 replace the old hour instead of joining it.
    o.MEdDoGodz->selectAll();
    QTest::keyClicks(o.MEdDoGodz, u"8:"_s);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), o.MEdDoMin);
    // Only the hour is new: 23:58 becomes 8:58.
    EXPECT_EQ(Czas(l.DataDo), QTime(8, 58));
    EXPECT_EQ(o.MEdDoGodz->text(), u"08"_s);
    EXPECT_FALSE(o.MEdDoMin->text().contains(u':'));
}

TEST_P(WykazHarmWpisow, PrzyciskiPaskaZTlumaczenia)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(u"jezyk.txt"_s);
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A line holds the form's key, the text's key and the translation, separated by tabs.
    f.write("QorWyDok_FQorWyHW\tStatBarButtons1Text_00007\tPrint\n"
            "QorWyDok_FQorWyHW\tStatBarButtons1Text_00014\tColumns\n"
            "QorWyDok_FQorWyHW\tStatBarButtonsKontekstText\tContext\n");
    // Closing writes the buffered text out, so that LoadLanguage finds the whole file.
    f.close();
    ASSERT_TRUE(TMLgTools::LoadLanguage(plik));
    // The window is built after the language is loaded, as its buttons get their texts on opening.
    // TearDown unloads the language for the tests that follow.
    NowaLista(1);
    auto& o = Otworz();
    TMStatusButtonBar& bar = *o.PodajStatBar();
    EXPECT_EQ(bar.ButtonByName(u"Drukuj"_s).GetText(), u"Print"_s);
    EXPECT_EQ(bar.ButtonByName(u"Kolumny"_s).GetText(), u"Columns"_s);
    EXPECT_EQ(bar.ButtonByName(u"KontekstKol"_s).GetText(), u"Context"_s);
}

TRELVO_NA_OBU_SILNIKACH(WykazHarmWpisow);

} // namespace FmQORWykazHarmWpisowTest_detail
