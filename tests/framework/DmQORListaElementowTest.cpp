/*
 * Exercises a list data module: its current row, the elements its rows hold, key search, sorting,
 * the clipboard and the modal pickers. For the pickers the fixture registers a factory under the
 * list's class; when one opens, the factory builds a scripted window whose ShowModal runs the
 * test's Uzytkownik function and returns its result. The script acts on the list or on the
 * window's marks, and the picker turns that into its answer. A test therefore sets Uzytkownik
 * before it calls a picker, and reads what the window went through from ostatnie afterwards.
 */
#include "framework/DmQORListaElementow.h"
#include "framework/OknoWykazu.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/TestLiczb.h"
#include "tests/framework/TestoweModuly.h"
#include "tests/support/BazaTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace DmQORListaElementowTest
{

using TestoweModuly::TDmTestJm;
using TestoweModuly::TDmTestListaJm;

using TestLiczb::KodBledu;

// What the last window went through; the window itself is gone once the picker returns.
struct TSladOkna {
    int Tryb = -1;
    int IlePrzygotowan = 0;
    int IleZapisow = 0;
};

// The list windows come with their own windows later; the pickers are driven here by a window that plays
// back what a user would do in it (move to a row, mark rows, close with a result).
class TOknoOdtwarzane : public TOknoWykazu
{
public:
    explicit TOknoOdtwarzane(TSladOkna& slad) : FSlad(slad) {}
    // The record is overwritten, not added to, so it tells of the last destroyed window alone. It
    // is held by reference and must outlive the window.
    ~TOknoOdtwarzane() override { FSlad = {Tryb, IlePrzygotowan, IleZapisow}; }

    // Run by ShowModal; a window shown with no function set throws std::bad_function_call.
    std::function<int(TOknoOdtwarzane&)> Uzytkownik;
    int Tryb = -1;
    QString TekstWszystko;
    bool MoznaPusty = false;
    bool MoznaZaznaczac = true;
    TMacSetOfCoords Zaznaczone;
    int IlePrzygotowan = 0;
    int IleZapisow = 0;

    void Przygotuj(bool) override { ++IlePrzygotowan; }
    int ShowModal() override { return Uzytkownik(*this); }
    void ZapiszUstawienia() override { ++IleZapisow; }
    void UstawTekstWszystko(const QString& tekst) override { TekstWszystko = tekst; }
    void UstawMoznaPusty(bool moznaPusty) override { MoznaPusty = moznaPusty; }
    // Gives a reference, so marks put in before the window is shown reach the script, and the
    // script's changes can be read back after it closes.
    TMacSetOfCoords& PodajZaznaczone() override { return Zaznaczone; }
    void UstawBlokady(const TMacSetOfCoords&, const TMacSetOfCoords&) override {}
    void ZastosujBlokady() override {}
    bool CzyMoznaZaznaczac() override { return MoznaZaznaczac; }

private:
    TSladOkna& FSlad;
};

class DmQORListaElementow : public TestoweModuly::BazaZJednostkami
{
protected:
    void SetUp() override
    {
        BazaZJednostkami::SetUp();
        if (IsSkipped())
            return;
        // The tests count on this order after loading: row 0 is "kg", row 1 "szt", row 2 "m".
        for (const char* nazwa : {"kg", "szt", "m"})
            Baza().ExecSQL(QStringLiteral("insert into TestJm (Nazwa, Precyzja) values (:N, 0)"),
                           {{QStringLiteral("N"), QString::fromUtf8(nazwa)}});
        lista = TDmQORWDBase::Utworz<TDmTestListaJm>(nullptr, &Baza());
        // Uzytkownik is copied when a window is built, not here, so a test can change the script
        // between pickers.
        TDmQORListaElementow::ZarejestrujOkno<TDmTestListaJm>([this](TDmQORListaElementow&, int tryb) {
            auto okno = std::make_unique<TOknoOdtwarzane>(ostatnie);
            okno->Tryb = tryb;
            okno->Uzytkownik = Uzytkownik;
            return okno;
        });
    }
    void TearDown() override
    {
        // The registered factory captures this fixture and would be left with a dangling pointer.
        // The list goes before the base tear-down because it works on the base's database.
        TDmQORListaElementow::ZarejestrujOkno<TDmTestListaJm>({});
        lista.reset();
        BazaZJednostkami::TearDown();
    }
    // Moves the list's current row as a side effect, so a test that needs a certain row must set
    // it again afterwards.
    int IdWiersza(int wiersz)
    {
        lista->UstawPozycje(wiersz);
        return lista->PodajId();
    }

    TDmQORWDBase::TModul<TDmTestListaJm> lista;
    std::function<int(TOknoOdtwarzane&)> Uzytkownik;
    TSladOkna ostatnie;
};

TEST_P(DmQORListaElementow, PozycjeListyPustejIWczytanej)
{
    EXPECT_EQ(lista->PodajIlosc(), 0);
    EXPECT_EQ(lista->PodajPozycje(), -1);
    EXPECT_EQ(lista->PodajId(), -1);
    // On an empty list -1 is the current position and may be set again; once rows are loaded the
    // same -1 is refused, and with three rows only 0 to 2 pass. The error text carries the refused
    // index.
    EXPECT_NO_THROW(lista->UstawPozycje(-1));
    QString tekst;
    EXPECT_EQ(KodBledu([&] { lista->UstawPozycje(0); }, &tekst), 2003);
    EXPECT_EQ(tekst, QStringLiteral("0"));

    lista->Wczytaj();
    EXPECT_EQ(lista->PodajIlosc(), 3);
    EXPECT_EQ(KodBledu([&] { lista->UstawPozycje(3); }, &tekst), 2003);
    EXPECT_EQ(tekst, QStringLiteral("3"));
    EXPECT_EQ(KodBledu([&] { lista->UstawPozycje(-1); }), 2003);
    lista->UstawPozycje(1);
    EXPECT_EQ(lista->PodajPozycje(), 1);
    QString opis;
    // The handler receives the description already made and may rewrite it in place: "szt" becomes
    // "[szt]".
    lista->OnOpisElementu = [](TDmQORListaElementow&, QString& t) {
        t = QStringLiteral("[") + t + QStringLiteral("]");
    };
    lista->PodajOpisElementu(opis);
    EXPECT_EQ(opis, QStringLiteral("[szt]"));
}

TEST_P(DmQORListaElementow, ElementWierszaWczytanyRazIZwolnionyZWierszem)
{
    lista->Wczytaj();
    lista->UstawPozycje(2);
    EXPECT_FALSE(lista->CzyMaElement());
    // The first call loads the element and the next returns the same object. The list owns it and
    // destroys it on reloading, so the test watches it through a QPointer, which turns null
    // instead of dangling.
    QPointer<TDmQORElement> element = lista->PodajElement();
    EXPECT_TRUE(lista->CzyMaElement());
    EXPECT_EQ(lista->PodajElement(), element.data());
    EXPECT_EQ(static_cast<TDmTestJm*>(element.data())->PodajNazwe(), QStringLiteral("m"));
    lista->Wczytaj();
    EXPECT_TRUE(element.isNull());
    lista->UstawPozycje(2);
    EXPECT_NE(lista->PodajElement(), nullptr);

    // A row whose id has gone from the database cannot give its element.
    lista->DodajPustyWiersz();
    lista->UstawId(9999);
    EXPECT_EQ(KodBledu([&] { lista->PodajElement(); }), 2004);
    // The failed load must not leave a half-made element in the row.
    EXPECT_FALSE(lista->CzyMaElement());
}

TEST_P(DmQORListaElementow, WierszeKluczeIWyszukiwanie)
{
    EXPECT_FALSE(lista->ZnajdzElement(1, -1));
    lista->Wczytaj();
    const int id0 = IdWiersza(0);
    const int id2 = IdWiersza(2);
    EXPECT_TRUE(lista->ZnajdzElement(id2, -1));
    EXPECT_EQ(lista->PodajPozycje(), 2);
    // Any negative shop number means the list's own records, so -7 finds what -1 found. Shop 4
    // makes it another key, and the failed search leaves the current row at 2.
    EXPECT_TRUE(lista->ZnajdzElement(id2, -7));
    EXPECT_FALSE(lista->ZnajdzElement(id2, 4));
    EXPECT_EQ(lista->PodajPozycje(), 2);
    // The arguments are shop, id, shop, id. Id 5 matches under -1 and -3, but not under shops 2
    // and 3, and id -1 matches nothing, not even itself.
    EXPECT_TRUE(TDmQORListaElementow::CzyTenSamKlucz(-1, 5, -3, 5));
    EXPECT_FALSE(TDmQORListaElementow::CzyTenSamKlucz(-1, -1, -1, -1));
    EXPECT_FALSE(TDmQORListaElementow::CzyTenSamKlucz(2, 5, 3, 5));

    // The same id in two rows counts once.
    EXPECT_EQ(lista->DodajWierszElementu(id0), 3);
    EXPECT_EQ(lista->PodajOpis(), QStringLiteral("kg"));
    lista->DodajPustyWiersz();
    TMacSetOfIntegers idy;
    // Five rows, "kg", "szt", "m", "kg" again and an empty one, give three ids.
    EXPECT_EQ(lista->PodajWszystkieId(idy), 3);
    EXPECT_EQ(lista->PodajIlosc(), 5);

    // A new element given to a row is kept by the row and shows in it.
    auto nowy = TDmQORWDBase::Utworz<TDmTestJm>(nullptr, &Baza());
    nowy->UstawNazwe(QStringLiteral("l"));
    // Taken before the move below, which hands the module over to the row and leaves nowy empty.
    QPointer<TDmQORElement> wskaznik = nowy.get();
    const int wiersz = lista->DodajWiersz(std::move(nowy));
    EXPECT_TRUE(lista->CzyIdPuste());
    EXPECT_EQ(lista->PodajOpis(), QStringLiteral("l"));
    const int id = static_cast<TDmTestJm*>(wskaznik.data())->Zapisz();
    // The element was saved directly, not through the list, so the row is refreshed before its id
    // is compared.
    lista->OdswiezWiersz(true);
    EXPECT_EQ(lista->PodajId(), id);
    lista->UstawPozycje(wiersz);
    // Removing the row destroys the element it owns, but the record saved in the database stays.
    lista->UsunWiersz();
    EXPECT_TRUE(wskaznik.isNull());
    EXPECT_EQ(TestoweModuly::NazwaJednostki(Baza(), id), QStringLiteral("l"));
}

TEST_P(DmQORListaElementow, SortowanieIKolumnyFiltru)
{
    EXPECT_FALSE(lista->CzyMoznaFiltrowac(true));
    EXPECT_TRUE(lista->CzyMoznaFiltrowac(false));
    EXPECT_EQ(lista->RodzajFiltru, 0);
    // Surrounding spaces are trimmed. Below, a field the list does not accept leaves the earlier
    // choice in force, while an empty name clears it.
    lista->UstawPoleSortowania(QStringLiteral("  Nazwa "));
    EXPECT_EQ(lista->PoleSortowania, QStringLiteral("Nazwa"));
    EXPECT_TRUE(lista->CzyMoznaFiltrowac(true));
    lista->UstawPoleSortowania(QStringLiteral("Precyzja"));
    EXPECT_EQ(lista->PoleSortowania, QStringLiteral("Nazwa"));
    lista->UstawPoleSortowania(QString());
    EXPECT_TRUE(lista->PoleSortowania.isEmpty());
    // Without a filter dialog nothing is edited.
    EXPECT_FALSE(lista->EdytujFiltryKontekstowe(QStringLiteral("Jm"), false, QString(), -1));

    // With number columns alone to choose from, the filter kind goes from 0, text, to 1, numbers.
    lista->TylkoLiczbowe = true;
    lista->UstalDostepnePola();
    EXPECT_EQ(lista->RodzajFiltru, 1);
}

TEST_P(DmQORListaElementow, WybieranieWOknie)
{
    lista->Wczytaj();
    const int id1 = IdWiersza(1);
    const int id2 = IdWiersza(2);

    Uzytkownik = [&](TOknoOdtwarzane&) {
        lista->UstawPozycje(1);
        return int(TDmQORListaElementow::WynikOK);
    };
    // Starting from -5, which is neither a row nor the "nothing" value -1, shows that the picker
    // really wrote both results.
    int indeks = -5;
    int id = -5;
    EXPECT_TRUE(lista->WybierzElement(&indeks, &id));
    EXPECT_EQ(ostatnie.Tryb, int(TDmQORListaElementow::TrybWyboruJednego));
    EXPECT_EQ(indeks, 1);
    EXPECT_EQ(id, id1);

    Uzytkownik = [](TOknoOdtwarzane&) { return int(TDmQORListaElementow::WynikAnuluj); };
    EXPECT_FALSE(lista->WybierzElement(&indeks, &id));
    // Cancelling also writes the result: the id from the previous choice must not survive.
    EXPECT_EQ(id, -1);

    bool wszystkie = false;
    Uzytkownik = [&](TOknoOdtwarzane& okno) {
        EXPECT_EQ(okno.TekstWszystko, QStringLiteral("Wszystkie jednostki"));
        return int(TDmQORListaElementow::WynikWszystkie);
    };
    EXPECT_TRUE(
        lista->WybierzElementLubWszystkie(&wszystkie, QStringLiteral("Wszystkie jednostki"), &indeks, &id));
    // Choosing "all" counts as success, so the return value alone does not mean that a row was
    // picked; the flag tells the two apart and both numbers are -1.
    EXPECT_TRUE(wszystkie);
    EXPECT_EQ(indeks, -1);
    EXPECT_EQ(id, -1);

    // Marked rows: a row without an id is neither counted nor given.
    lista->DodajPustyWiersz();
    Uzytkownik = [&](TOknoOdtwarzane&) {
        for (int wiersz : {1, 2, 3}) {
            lista->UstawPozycje(wiersz);
            lista->Query->SetBookmark(true);
        }
        return int(TDmQORListaElementow::WynikOK);
    };
    TMacSetOfIntegers indeksy;
    TMacSetOfIntegers idy;
    // Rows 1, 2 and 3 are marked and row 3 has no id. Asking for ids leaves it out and gives 2;
    // asking for row indexes alone, below, keeps it and gives 3.
    EXPECT_EQ(lista->WybierzElementy(&indeksy, &idy), 2);
    EXPECT_EQ(indeksy.Values(), std::vector<int>({1, 2}));
    // The set gives its values in ascending order, so the expected ids are sorted too.
    EXPECT_EQ(idy.Values(), (std::vector<int>{std::min(id1, id2), std::max(id1, id2)}));
    EXPECT_EQ(lista->WybierzElementy(&indeksy, nullptr), 3);
    EXPECT_EQ(indeksy.Values(), std::vector<int>({1, 2, 3}));
    EXPECT_EQ(ostatnie.IlePrzygotowan, 1);
    EXPECT_EQ(ostatnie.IleZapisow, 1);
}

TEST_P(DmQORListaElementow, ZaznaczanieIdentyfikatorow)
{
    lista->Wczytaj();
    Uzytkownik = [&](TOknoOdtwarzane& okno) {
        EXPECT_EQ(okno.Tryb, int(TDmQORListaElementow::TrybZaznaczania));
        // The ids passed in arrive as marks under shop -1, so 4 is already marked when the window
        // opens.
        EXPECT_TRUE(okno.Zaznaczone.Contains(-1, 4));
        okno.Zaznaczone.Add(-1, 7);
        okno.Zaznaczone.Add(2, 8);
        return int(TDmQORListaElementow::WynikOK);
    };
    TMacSetOfIntegers idy;
    idy.Add(4);
    EXPECT_TRUE(lista->WybierzElementyZZaznaczeniem(idy, false, nullptr, false));
    // A mark of a shop's copy is no id of this list.
    EXPECT_EQ(idy.Values(), std::vector<int>({4, 7}));

    Uzytkownik = [&](TOknoOdtwarzane& okno) {
        // A window that does not allow marking has no say over the ids: even with OK and its marks
        // cleared, the picker returns false and the set keeps 4 and 7.
        okno.MoznaZaznaczac = false;
        okno.Zaznaczone.Clear();
        return int(TDmQORListaElementow::WynikOK);
    };
    EXPECT_FALSE(lista->WybierzElementyZZaznaczeniem(idy, false, nullptr, false));
    EXPECT_EQ(idy.Values(), std::vector<int>({4, 7}));

    // With the factory taken away the list has no window to open, and browsing fails with 2010.
    TDmQORListaElementow::ZarejestrujOkno<TDmTestListaJm>({});
    EXPECT_EQ(KodBledu([&] { lista->Przegladaj(); }), 2010);
}

TEST_P(DmQORListaElementow, IdentyfikatoryPrzezSchowek)
{
    TMacSetOfIntegers idy;
    idy.Add(102);
    idy.Add(15);
    // The text is a fixed header, the name of the element kind, then one id per line, each line
    // ended by CR LF. The ids come out ascending, 15 before 102, though 102 was added first.
    lista->KopiujDoSchowka(idy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("QOR7_Lista\r\nJednostkaMiary\r\n15\r\n102\r\n"));
    TMacSetOfIntegers wklejone;
    QString blad;
    EXPECT_TRUE(lista->WklejZeSchowka(wklejone, blad));
    EXPECT_EQ(wklejone.Values(), std::vector<int>({15, 102}));

    // The header is right but the kind differs, so the ids of another list are refused with a
    // message of their own.
    QGuiApplication::clipboard()->setText(QStringLiteral("QOR7_Lista\r\nKontrahent\r\n5\r\n"));
    EXPECT_FALSE(lista->WklejZeSchowka(wklejone, blad));
    EXPECT_EQ(blad, QStringLiteral("Zły rodzaj danych"));
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(lista->CzySchowekMaTekst());
    EXPECT_FALSE(lista->WklejZeSchowka(wklejone, blad));
    EXPECT_EQ(blad, QStringLiteral("Schowek pusty lub zły format danych"));
    // The set held 15 and 102 from the first paste; a refused paste empties it, so a caller must
    // not expect its old contents to remain.
    EXPECT_EQ(wklejone.GetCount(), 0);
}

TRELVO_NA_OBU_SILNIKACH(DmQORListaElementow);

} // namespace DmQORListaElementowTest
