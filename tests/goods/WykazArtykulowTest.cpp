/*
 * Checks the article list window against the fixture's database: which columns it builds, which
 * data groups its query asks for, when adding, cloning and deleting are allowed, and whether the
 * current article survives a reload. A test first stores its configuration, rights, lock reader
 * and articles, then opens a window through Okno, which leaves the list module in FLista so that
 * list and window can be driven side by side. Sklep supplies a second data module set up as a shop
 * of a network, because several refusals do not arise in head office's own database.
 */
#include "config/PolaReplikacjiTowarow.h"
#include "framework/QORWDError.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORListaArtykulow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/ui/FmQORWykazArtykulow.h"
#include "goods/ui/RejestracjaOkienTowarow.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/FormularzeSlownikowTest.h"

#include <QSettings>
#include <QStringList>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

using TOknoArtykulow = TFmQORWykazArtykulow;

class WykazArtykulowTest : public FormularzeSlownikowTest
{
protected:
    void SetUp() override
    {
        FormularzeSlownikowTest::SetUp();
        // A skip inside the base SetUp returns only from that method, so it is asked for again
        // here; otherwise the registration and the rights would run on a fixture that was never
        // made ready.
        if (IsSkipped())
            return;
        ZarejestrujOknaTowarow();
        ZPrawami({12, 13, 297});
    }
    void TearDown() override
    {
        // The reader is set on the class, not on one list, so it would stay for the next test, and
        // a lambda may hold references to locals of the test that has ended.
        TDmQORListaTowarow::UstawCzytnikBlokad({});
        FormularzeSlownikowTest::TearDown();
    }
    int Artykul(const QString& nazwa) { return DodajArtykul(&W(), nazwa, -1); }
    // Each call makes a new list module over the given data module, so FLista belongs to the
    // window opened last.
    std::unique_ptr<TOknoArtykulow> Okno(TDmQORWDWykazy& wykazy, int tryb = 0)
    {
        FLista = TDmQORWDBase::Utworz<TDmQORListaArtykulow>(nullptr, false, &wykazy);
        return OtworzWykaz<TOknoArtykulow>(*FLista, tryb);
    }
    // Only these of the article's fields shared by its goods.
    void Wspolne(std::initializer_list<int> pola)
    {
        // Fields without a description have no configuration entry and are passed over. The rest
        // get an explicit 1 or 0, so a second call leaves nothing of the first: after {0, 1, 8},
        // the call with {2, 23} writes 0 for field 1 again.
        for (int p = 0; p < LiczbaWspolnychPolArtykulu; ++p)
            if (!OpisArtPola(p, true).isEmpty())
                Baza().ZapiszWartoscKonfiguracji(
                    u"ArtPola"_s, OpisArtPola(p, true),
                    std::find(pola.begin(), pola.end(), p) != pola.end() ? u"1"_s : u"0"_s);
        // The data module read its groups before these writes, so they are loaded again for the
        // next window to see the new values.
        W().WczytajWszystkieGrupy();
    }
    // Takes the sections without asking whether they are visible, so a name missing from the
    // result means that the column was removed, not just hidden.
    static QStringList Kolumny(TOknoArtykulow& okno)
    {
        QStringList nazwy;
        for (int i = 0; i < okno.Header->GetSections().GetCount(); ++i)
            nazwy << okno.Header->GetSections().GetItem(i)->GetName();
        return nazwy;
    }
    // The shop count is an installation setting, not a database value. It has to be present while
    // the new module is created and loads its groups, and is removed straight after so that it
    // does not reach modules loaded later. The fixture's W() is not reloaded here, so it goes on
    // as head office beside the shop.
    TDmQORWDBase::TModul<TDmQORWDWykazy> Sklep()
    {
        Ustawienia::Instalacji()->setValue(u"Instalacja/LiczbaSklepowSieci"_s, 5);
        Baza().ZapiszWartoscKonfiguracji(u"Firma"_s, u"NrSklepu"_s, u"3"_s);
        auto sklep = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        sklep->WczytajWszystkieGrupy();
        Ustawienia::Instalacji()->remove(u"Instalacja/LiczbaSklepowSieci"_s);
        return sklep;
    }

    TDmQORWDBase::TModul<TDmQORListaArtykulow> FLista;
};

TRELVO_NA_OBU_SILNIKACH(WykazArtykulowTest);

TEST_P(WykazArtykulowTest, ColumnsOfFieldsTheGoodsDoNotShareAreRemoved)
{
    struct TPrzypadek {
        std::initializer_list<int> Wspolne;
        QStringList Sa;
        QStringList Nie;
    };
    // Field 1 alone keeps CenaDet and Stawka, but both margins go; they stay in the second case,
    // where fields 0 and 1 are both shared. The third case shares neither and loses the rate as
    // well.
    const TPrzypadek przypadki[] = {
        {{1},
         {u"ArtId"_s, u"ArtNazwa"_s, u"CenaDet"_s, u"Stawka"_s},
         {u"CenaEw"_s, u"Marza"_s, u"MarzaEf"_s, u"CenaHurt"_s, u"CenaDod"_s, u"CenaNoc"_s, u"JM"_s}},
        {{0, 1, 8},
         {u"CenaEw"_s, u"CenaDet"_s, u"Marza"_s, u"MarzaEf"_s, u"Stawka"_s, u"JM"_s},
         {u"CenaHurt"_s}},
        {{2, 23},
         {u"CenaHurt"_s, u"NazwaProducenta"_s},
         {u"CenaEw"_s, u"CenaDet"_s, u"Stawka"_s, u"Marza"_s}},
    };
    for (const TPrzypadek& p : przypadki) {
        Wspolne(p.Wspolne);
        auto okno = Okno(W());
        const QStringList kolumny = Kolumny(*okno);
        for (const QString& k : p.Sa)
            EXPECT_TRUE(kolumny.contains(k)) << k.toStdString();
        for (const QString& k : p.Nie)
            EXPECT_FALSE(kolumny.contains(k)) << k.toStdString();
    }
}

TEST_P(WykazArtykulowTest, OnlyTheShownColumnsDataGroupsAreAskedAndPricesOnlyWithRight13)
{
    Wspolne({0, 1, 6});
    Artykul(u"Bluza"_s);
    for (const bool prawo13 : {true, false}) {
        ZPrawami(prawo13 ? std::vector<int>{12, 13} : std::vector<int>{12});
        auto okno = Okno(W());
        // No data group is asked for until the window has worked out its columns.
        EXPECT_EQ(FLista->Opcje, 0u);
        TMSections& s = okno->Header->GetSections();
        // The price columns are made visible in both passes, so what differs in the result comes
        // from right 13 and not from the columns shown.
        for (const char* pole : {"Indeks1", "Marza", "CenaEw", "CenaDet"})
            s.Find(QString::fromLatin1(pole))->SetVisible(true);
        EXPECT_TRUE(okno->PrzygotujKolumnyZapytania());
        // Bits 1 and 11 give 2 + 2048 = 2050, expected in both passes. The price bits 4 and 10 add
        // 16 + 1024 = 1040, so with right 13 the mask is 3090.
        const quint64 zawsze = (quint64(1) << 1) | (quint64(1) << 11);
        const quint64 ceny = (quint64(1) << 4) | (quint64(1) << 10);
        EXPECT_EQ(FLista->Opcje, prawo13 ? zawsze | ceny : zawsze);
        // The result tells whether the set of groups changed; a second call with the same columns
        // changes nothing.
        EXPECT_FALSE(okno->PrzygotujKolumnyZapytania());
    }
}

TEST_P(WykazArtykulowTest, AShopsNWTWLockOrAFailedReadOfItStopsAddingAndCloning)
{
    Artykul(u"Bluza"_s);
    {
        // Head office's own database never reads the shop's locks.
        bool czytano = false;
        // The reader reports the very lock that would disable the buttons, so their being enabled
        // below also shows that it was not asked.
        TDmQORListaTowarow::UstawCzytnikBlokad([&](TDmQORWDWykazy&) {
            czytano = true;
            return u"NWTW"_s;
        });
        auto okno = Okno(W());
        EXPECT_EQ(okno->windowTitle(), u"Artykuły / znaleziono: 1"_s);
        EXPECT_TRUE(okno->PodajStatBar()->ButtonByName(u"Ins"_s).GetEnabled());
        EXPECT_TRUE(okno->PodajStatBar()->ButtonByName(u"Klonuj"_s).GetEnabled());
        EXPECT_FALSE(czytano);
    }
    auto sklep = Sklep();
    struct TPrzypadek {
        const char* Opis;
        std::function<QString(TDmQORWDWykazy&)> Czytnik;
        bool Wolno;
    };
    // Locks come as one text parted by semicolons, and NWTW counts in second place too. A reader
    // that throws and an empty reader both forbid adding, so not knowing the locks is treated as
    // being locked, yet the window still opens.
    const TPrzypadek przypadki[] = {
        {"NWTW", [](TDmQORWDWykazy&) { return u"NWPR;NWTW"_s; }, false},
        {"a failed read", [](TDmQORWDWykazy&) -> QString { throw EQORWDError(2001); }, false},
        {"no reader", nullptr, false},
        {"other locks", [](TDmQORWDWykazy&) { return u"NWPR"_s; }, true},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        TDmQORListaTowarow::UstawCzytnikBlokad(p.Czytnik);
        auto okno = Okno(*sklep);
        EXPECT_EQ(okno->PodajStatBar()->ButtonByName(u"Ins"_s).GetEnabled(), p.Wolno);
        EXPECT_EQ(okno->PodajStatBar()->ButtonByName(u"Klonuj"_s).GetEnabled(), p.Wolno);
    }
}

TEST_P(WykazArtykulowTest, DeletingAsksRefusesHeadOfficesArticlesAndArticlesWithGoods)
{
    const int bluza = Artykul(u"Bluza"_s);
    const int kurtka = Artykul(u"Kurtka"_s);
    DodajTowar(u"B1"_s, {{u"ArtId"_s, bluza}});
    // This row marks Kurtka as an article replicated from head office; Bluza gets none and is held
    // back by its goods instead.
    Baza().ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1041, :I, 'CentrArtId', '3')"_s,
                   {{u"I"_s, kurtka}});
    auto sklep = Sklep();
    // A reader has to be set even though it reports no locks, since a shop without one counts as
    // locked.
    TDmQORListaTowarow::UstawCzytnikBlokad([](TDmQORWDWykazy&) { return QString(); });
    auto okno = Okno(*sklep);
    // The list is moved first, then the grid is put on the list's position, and last the buttons
    // are worked out again for that row.
    auto idz = [&](int id) {
        ASSERT_TRUE(FLista->ZnajdzElement(id, -1));
        okno->GrDane->SetRow(FLista->PodajPozycje());
        okno->UstawStanKontrolek();
    };
    idz(kurtka);
    {
        OknaTestowe::TOdpowiedzi odpowiedzi({6});
        OknaTestowe::Klawisz(okno.get(), Qt::Key_Delete);
        // The refusal comes after the confirmation, so two boxes are expected though one answer
        // was prepared.
        ASSERT_EQ(odpowiedzi.Pytania.size(), 2u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, u"Czy na pewno chcesz usunąć ten artykuł?"_s);
        EXPECT_EQ(odpowiedzi.Pytania[1].Tekst,
                  u"To jest artykuł replikowany z centrali. Nie można usunąć."_s);
        EXPECT_EQ(odpowiedzi.Pytania[1].Tytul, u"Artykuły"_s);
    }
    idz(bluza);
    {
        OknaTestowe::TOdpowiedzi odpowiedzi({6});
        OknaTestowe::Klawisz(okno.get(), Qt::Key_Delete);
        ASSERT_EQ(odpowiedzi.Pytania.size(), 2u);
        EXPECT_TRUE(odpowiedzi.Pytania[1].Tekst.contains(u"Usuwany artykuł wciąż grupuje jakieś towary"_s) ||
                    odpowiedzi.Pytania[1].Tekst.contains(u"przypisany jakiś towar"_s))
            << odpowiedzi.Pytania[1].Tekst.toStdString();
    }
    // Neither the stored articles nor the loaded list may have lost a row after the two refusals.
    EXPECT_EQ(Liczba(u"select count(*) from Artykul"_s), 2);
    EXPECT_EQ(FLista->PodajIlosc(), 2);
    // Without right 297 deleting is not offered.
    ZPrawami({12});
    auto bez = Okno(W());
    EXPECT_FALSE(bez->PodajStatBar()->ButtonByName(u"Del"_s).GetEnabled());
}

TEST_P(WykazArtykulowTest, TheCurrentArticleStaysCurrentThroughAReloadInAnotherOrder)
{
    int czapka = -1;
    for (const char* nazwa : {"Adidasy", "Bluza", "Czapka", "Dres"}) {
        const int id = Artykul(QString::fromLatin1(nazwa));
        if (QLatin1String(nazwa) == QLatin1String("Czapka"))
            czapka = id;
    }
    auto okno = Okno(W());
    ASSERT_TRUE(FLista->ZnajdzElement(czapka, -1));
    okno->GrDane->SetRow(FLista->PodajPozycje());
    FLista->UstawPoleSortowania(u"ArtNazwa"_s);
    // In name order Czapka is third of four rising and second falling. A cursor kept by row number
    // alone would therefore stand on Bluza after the turn, whichever direction came first.
    FLista->UstawKierunekSortowania(!FLista->Rosnaco);
    okno->Odswiez(true);
    EXPECT_EQ(FLista->PodajId(), czapka);
    // A second reload with nothing changed checks that the restored position is itself a sound
    // starting point.
    okno->Odswiez(true);
    EXPECT_EQ(FLista->PodajId(), czapka);
}

} // namespace
