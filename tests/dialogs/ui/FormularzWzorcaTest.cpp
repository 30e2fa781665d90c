#include "dialogs/ui/FmQORFormularzWzorca.h"
#include "goods/DmQORListaArtykulow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORWzorzec.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "printing/QORDaneDoWydruku.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/TowarTest.h"
#include "tests/support/OknoWyboru.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QRect>
#include <algorithm>
#include <deque>
#include <vector>

namespace
{

using namespace OknaTestowe;
using TOknoWzorca = TFmQORFormularzWzorca;

class FormularzWzorca : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        // After a skip in the base SetUp nothing may be registered on top of it; TearDown still
        // runs and only takes registrations away.
        if (IsSkipped())
            return;
        UstawKatalogUstawien();
        TFmQORFormularzWzorca::Zarejestruj();
        // The goods list answers with the goods the test queued, or a cancel when none is left.
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>([this](TDmQORListaElementow& lista, int) {
            // Holds the fixture by pointer and the list by reference, so the registration must not
            // outlast the test; TearDown replaces it with an empty one.
            return std::make_unique<TOknoWyboru>([this, &lista](TOknoWyboru&) {
                if (Wybory.empty())
                    return int(TDmQORListaElementow::WynikAnuluj);
                const int id = Wybory.front();
                Wybory.pop_front();
                // Recorded, then cleared as the user clears the article filter to reach other goods.
                auto& towary = static_cast<TDmQORListaTowarow&>(lista);
                ArtykulyListy.push_back(towary.PodajFiltrArtykulu());
                // A list without an exclusion set is recorded as an empty vector, so the three
                // records keep one entry for each choice.
                PominieteListy.push_back(towary.BezTowarow ? towary.BezTowarow->Values()
                                                           : std::vector<int>());
                towary.ArtId = -1;
                // The cleared article filter takes effect only with a new load; without it goods
                // of other articles could not be found below.
                lista.Wczytaj();
                std::vector<int> oferowane;
                for (int i = 0; i < lista.PodajIlosc(); ++i) {
                    lista.UstawPozycje(i);
                    oferowane.push_back(lista.PodajId());
                }
                // Sorted, so that the tests can compare the offer without depending on the order
                // of the list.
                std::sort(oferowane.begin(), oferowane.end());
                OferowaneListy.push_back(oferowane);
                // Comes after the loop, which moves the current position: the search has to leave
                // the list standing on the chosen goods. Queued goods that the list does not offer
                // end in a cancel, so a test cannot slip in goods that were filtered out.
                return lista.ZnajdzElement(id, -1) ? int(TDmQORListaElementow::WynikOK)
                                                   : int(TDmQORListaElementow::WynikAnuluj);
            });
        });
    }
    void TearDown() override
    {
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>({});
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaArtykulow>({});
        TUslugiKartyTowaru::Przywroc();
        TowarTest::TearDown();
    }
    // Makes goods with the given code and returns their id. The tests use kind 0 for ordinary
    // goods, 3 for a carton, 5 for a set and 6 for recipe goods. The rate is in hundredths of a
    // percent, so 2300 means 23%.
    int Wyrob(const char* kod, int sledzPartii = 0, const char* cenaDet = "0", int stawka = 0)
    {
        // The kind through the record, so that the goods buffer the lists filter on knows it too.
        const int id = Zapisany(QString::fromLatin1(kod),
                                [sledzPartii](TDmQORTowar& t) { t.UstawSledzPartii(sledzPartii); });
        Baza().ExecSQL(u"update Towar set CenaDet = :C, Stawka = :V where TowId = :T"_s,
                       {{u"C"_s, QString::fromLatin1(cenaDet)}, {u"V"_s, stawka}, {u"T"_s, id}});
        return id;
    }
    // The window over a new template of the type or the stored one, shown without its modal loop.
    std::unique_ptr<TOknoWzorca> Okno(TDmQORWDBase::TModul<TDmQORWzorzec>& w)
    {
        // The window gets a bare pointer and the caller keeps the template. That is why the tests
        // declare the template first: locals are destroyed in reverse order, so the window goes
        // before it.
        auto okno = std::make_unique<TOknoWzorca>(nullptr, w.get());
        okno->DostosujWszystkieKontrolki();
        okno->show();
        return okno;
    }
    TDmQORWDBase::TModul<TDmQORWzorzec> Nowy(int typ)
    {
        auto w = TDmQORWDBase::Utworz<TDmQORWzorzec>(nullptr, &Wykazy());
        w->UstawTypWzorca(typ);
        return w;
    }
    static int Kolumna(TOknoWzorca& o, const char* nazwa)
    {
        for (int i = 0;; ++i)
            if (o.HdPozycje->GetSections().GetItem(i)->HasName(QString::fromLatin1(nazwa)))
                return i;
    }
    // Asks the handler that supplies the grid with its text, so the result is what the user would
    // read, decimal comma included.
    static QString Komorka(TOknoWzorca& o, const char* kolumna, int wiersz)
    {
        QString t;
        o.GrPozycje->OnGetText(Kolumna(o, kolumna), wiersz, t);
        return t;
    }
    // Goes straight to the accept handler, past the check of whether the cell can be edited. The
    // handler itself therefore has to turn down a value for a closed cell, and the recipe test
    // relies on that.
    static void Wpisz(TOknoWzorca& o, const char* kolumna, int wiersz, const char* tekst)
    {
        o.GrPozycje->OnAcceptText(Kolumna(o, kolumna), wiersz, QString::fromLatin1(tekst), -1);
    }
    static bool Edytowalna(TOknoWzorca& o, const char* kolumna, int wiersz)
    {
        return o.GrPozycje->OnGetEditStyle(Kolumna(o, kolumna), wiersz) != TMTextGrid::esNone;
    }
    static void Zapisz(TOknoWzorca& o) { o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick(); }

    // Ids for the coming choices, taken from the front, one for each opening of the goods list. A
    // new position on a shift opens it twice, once for each side of the pair.
    std::deque<int> Wybory;
    // The article the goods list opened on, at each choice.
    std::vector<int> ArtykulyListy;
    // The goods the list left out, at each choice.
    std::vector<std::vector<int>> PominieteListy;
    // The goods the list offered, in id order, at each choice.
    std::vector<std::vector<int>> OferowaneListy;
};

TRELVO_NA_OBU_SILNIKACH(FormularzWzorca);

TEST_P(FormularzWzorca, AShiftCarriesEachPairsQuantityAndReadsBackAfterSaving)
{
    const int a = Wyrob("301"), b = Wyrob("302"), c = Wyrob("303"), d = Wyrob("304");
    auto w = Nowy(1);
    // Collects the messages the window shows, so that the test can read them.
    TOdpowiedzi odpowiedzi;
    int id = -1;
    {
        auto o = Okno(w);
        EXPECT_EQ(o->windowTitle(), u"Nowy wzorzec przesunięcia"_s);
        EXPECT_FALSE(w->CzyAutomatyczny());
        EXPECT_TRUE(o->MEdStrata->isVisible());
        // The first call takes a and b as a pair. The second takes c twice and is refused, so both
        // entries are used up and c is still free for the next pair.
        Wybory = {a, b, c, c};
        o->NowaPozycja();
        o->NowaPozycja();
        EXPECT_EQ(w->PodajLiczbePozycji(), 2) << "the same goods twice in a pair adds nothing";
        ASSERT_FALSE(odpowiedzi.Pytania.empty());
        EXPECT_TRUE(odpowiedzi.Pytania.back().Tekst.startsWith(u"Nie można wprowadzić drugi raz"_s));
        Wybory = {c, d};
        o->NowaPozycja();
        ASSERT_EQ(w->PodajLiczbePozycji(), 4);
        // In a pair the first row goes out and the second comes in: rows 0 and 2 take "Rozchod",
        // rows 1 and 3 "Przychod". Only the outgoing side is typed here, and the partner row
        // follows.
        EXPECT_FALSE(Edytowalna(*o, "Przychod", 2));
        EXPECT_TRUE(Edytowalna(*o, "Rozchod", 2));
        Wpisz(*o, "Rozchod", 2, "5");
        EXPECT_EQ(Komorka(*o, "Przychod", 3), u"5"_s);
        Wpisz(*o, "Rozchod", 0, "2");
        o->MEdStrata->setText(u"3"_s);
        // The change handler is called by hand, because setText from code does not stand for the
        // user finishing an edit.
        o->ZmianaKontrolki(o->MEdStrata);
        o->MEdStrata->setText(u"x"_s);
        // Messages were already collected above, so the test compares with the count before the
        // wrong loss and not with zero.
        const size_t przed = odpowiedzi.Pytania.size();
        o->ZmianaKontrolki(o->MEdStrata);
        EXPECT_GT(odpowiedzi.Pytania.size(), przed) << "a loss that is not a number is announced";
        EXPECT_EQ(w->PodajStrate(), 3) << "and the stored loss stays";
        o->EdNazwa->setText(u"Zamiana"_s);
        o->ZmianaKontrolki(o->EdNazwa);
        Zapisz(*o);
        // Read after the save and kept outside the block, since the window is gone when the
        // template is loaded again.
        id = w->PodajId();
    }
    ASSERT_GT(id, 0);
    // A second template object loaded from the database, so the checks see what was stored and not
    // what the first object still holds.
    auto zapisany = TDmQORWDBase::Utworz<TDmQORWzorzec>(nullptr, &Wykazy());
    zapisany->Wczytaj(id);
    ASSERT_EQ(zapisany->PodajLiczbePozycji(), 4);
    EXPECT_EQ(zapisany->PodajIloscMinus(2), Kwota("5"));
    EXPECT_EQ(zapisany->PodajIloscPlus(3), Kwota("5"));
    // Row 1 was never typed into; its 2 came from row 0 and must be stored as well.
    EXPECT_EQ(zapisany->PodajIloscPlus(1), Kwota("2"));
    EXPECT_EQ(zapisany->PodajStrate(), 3);
    auto o = Okno(zapisany);
    EXPECT_EQ(o->windowTitle(), u"Wzorzec przesunięcia [%1]"_s.arg(id));
    EXPECT_EQ(o->MEdStrata->text(), u"3,0"_s) << "a loss shows at least one decimal";
}

TEST_P(FormularzWzorca, ARecipeGoodsFirstFixesRowZeroAndASetIsRefused)
{
    const int receptura = Wyrob("311", 6), zestaw = Wyrob("312", 5), skladnik = Wyrob("313");
    auto w = Nowy(0);
    TOdpowiedzi odpowiedzi;
    auto o = Okno(w);
    EXPECT_EQ(o->windowTitle(), u"Nowy wzorzec receptury"_s);
    EXPECT_FALSE(o->MEdStrata->isVisible());
    // The queue holds the set alone, and the refusal must end the step with a single message and
    // no position.
    Wybory = {zestaw};
    o->NowaPozycja();
    EXPECT_EQ(w->PodajLiczbePozycji(), 0);
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, u"Na wzorzec receptury nie można dodać towaru typu Zestaw"_s);
    Wybory = {receptura, skladnik};
    o->NowaPozycja();
    EXPECT_TRUE(w->ZablokowanaPierwszaPozycja);
    EXPECT_TRUE(w->CzyAutomatyczny());
    // The goods the recipe makes stand in row 0 with a quantity of 1 that the user did not type.
    EXPECT_EQ(w->PodajIlosc(0), Kwota("1"));
    o->NowaPozycja();
    Wpisz(*o, "Przychod", 0, "4");
    EXPECT_EQ(w->PodajIlosc(0), Kwota("1")) << "the fixed row takes no incoming quantity";
    Wpisz(*o, "Rozchod", 1, "2");
    // A recipe keeps one signed quantity for each row: incoming is positive and outgoing negative,
    // so 2 typed under "Rozchod" becomes -2.
    EXPECT_EQ(w->PodajIlosc(1), Kwota("-2"));
    Wpisz(*o, "Przychod", 1, "3");
    EXPECT_EQ(w->PodajIlosc(1), Kwota("-2")) << "no component is taken in under a recipe goods";
    // The toolbar works only while the grid has the focus, so the focus is set before the state of
    // the buttons is worked out.
    o->GrPozycje->setFocus();
    o->GrPozycje->SetRow(0);
    o->UstawStanKontrolek();
    // Row 0 belongs to the recipe goods. Deleting it or moving it down would put a component in
    // its place, so both buttons are off there.
    EXPECT_FALSE(o->SBarPozycje->ButtonByName(u"Usun"_s).GetEnabled());
    EXPECT_FALSE(o->SBarPozycje->ButtonByName(u"WDol"_s).GetEnabled());
    o->GrPozycje->SetRow(1);
    o->UstawStanKontrolek();
    EXPECT_TRUE(o->SBarPozycje->ButtonByName(u"Usun"_s).GetEnabled());
    EXPECT_EQ(o->SBarPozycje->ButtonByName(u"Przesun"_s).GetShortCutText(), u"Shift+Strzałki"_s);
    // Away from the grid its toolbar does nothing: Ctrl+Del in the name field deletes no position.
    o->EdNazwa->setFocus();
    o->UstawStanKontrolek();
    EXPECT_FALSE(o->SBarPozycje->ButtonByName(u"Usun"_s).GetEnabled());
    bool obsluzony = false;
    // Called directly, so that the handler's own check is tested and not only the disabled button.
    // The flag stays false, which tells the caller that the click was not dealt with here.
    o->SBarPozycjeButtonClick(&o->SBarPozycje->ButtonByName(u"Usun"_s), obsluzony);
    EXPECT_FALSE(obsluzony);
    EXPECT_EQ(w->PodajLiczbePozycji(), 2);
    o->GrPozycje->setFocus();
    EXPECT_FALSE(o->SBarPozycje->ButtonByName(u"WGore"_s).GetEnabled());
    EXPECT_FALSE(o->CbAutomatyczny->isEnabled());
}

TEST_P(FormularzWzorca, NewTemplatesOfProductionAreAutomaticAndTotalsFollowTheGrossSetting)
{
    const int towar = Wyrob("321", 0, "10", 2300), skladnik = Wyrob("322");
    // 3 pieces at 10 make 30,00 net; with the rate of 23% that is 30 * 1.23 = 36,90 gross. The
    // component has price 0 and adds nothing to either sum.
    for (const auto& [brutto, suma] : {std::pair{"1", "36,90"}, std::pair{"0", "30,00"}}) {
        SCOPED_TRACE(brutto);
        Parametr(u"CenySprzedazyBrutto"_s, QString::fromLatin1(brutto));
        auto w = Nowy(2);
        auto o = Okno(w);
        EXPECT_TRUE(w->CzyAutomatyczny());
        EXPECT_EQ(o->windowTitle(), u"Nowy wzorzec receptury - produkcji"_s);
        Wybory = {towar, skladnik};
        o->NowaPozycja();
        o->NowaPozycja();
        // In production the first goods only come in and the component only goes out, so each row
        // has one closed quantity column.
        EXPECT_FALSE(Edytowalna(*o, "Rozchod", 0));
        EXPECT_FALSE(Edytowalna(*o, "Przychod", 1));
        Wpisz(*o, "Przychod", 0, "3");
        EXPECT_EQ(o->MEdRazemSp->text(), QString::fromLatin1(suma));
        EXPECT_EQ(o->LblNBSp->text(), QString::fromLatin1(brutto[0] == '1' ? "brutto" : "netto"));
    }
}

TEST_P(FormularzWzorca, WithoutRight24EverythingIsReadOnly)
{
    const int towar = Wyrob("331", 3);
    BezPraw({24});
    // Written with SQL, so that the test needs no saving through the template without the right.
    Baza().ExecSQL(u"insert into Wzorzec (TypWzorca, Nazwa, Automatyczny) values (0, 'Karton', 0)"_s);
    const int id = Baza().PobierzAutoId();
    // On a recipe the signed quantity sits in IloscPlus, with IloscMinus at 0; the carton taken is
    // therefore stored as -1 and not as 1 in the other column.
    Baza().ExecSQL(
        u"insert into PozWz (WzId, Kolejnosc, TowId, IloscPlus, IloscMinus) values (:W, 1, :T, -1, 0)"_s,
        {{u"W"_s, id}, {u"T"_s, towar}});
    auto w = TDmQORWDBase::Utworz<TDmQORWzorzec>(nullptr, &Wykazy());
    w->Wczytaj(id);
    auto o = Okno(w);
    EXPECT_EQ(o->windowTitle(), u"Wzorzec receptury [%1]"_s.arg(id));
    EXPECT_FALSE(o->EdNazwa->isEnabled());
    EXPECT_FALSE(o->EdOpis->isEnabled());
    EXPECT_FALSE(o->CbAutomatyczny->isEnabled());
    EXPECT_EQ(o->GrPozycje->GetRowCount(), 1) << "no new-position row";
    EXPECT_FALSE(Edytowalna(*o, "Rozchod", 0));
    EXPECT_FALSE(o->PodajStatBar()->ButtonByName(u"Kopiuj"_s).isVisible());
    o->UstawStanKontrolek();
    for (const char* b : {"Usun", "WDol", "KartaTowaru"})
        EXPECT_FALSE(o->SBarPozycje->ButtonByName(QString::fromLatin1(b)).GetEnabled()) << b;
    o->GrPozycje->SetCell(Kolumna(*o, "Towar"), 0);
    // With the right there would be a new-position row to step onto. Here row 0 is both first and
    // last, so the step returns to it and to the goods column.
    o->KrokDalej();
    EXPECT_EQ(o->GrPozycje->GetRow(), 0) << "Enter past the last position goes back to the top";
    EXPECT_EQ(o->GrPozycje->GetColumn(), Kolumna(*o, "Towar"));
}

// Where the cursor lands after a key or Enter: row moves and Enter take the row's quantity column, sideways
// moves on a recipe stay between the two quantity columns, and the new-position row takes the goods column.
TEST_P(FormularzWzorca, TheCursorLandsOnTheQuantityTheRowTakes)
{
    const int a = Wyrob("341"), b = Wyrob("342"), c = Wyrob("343"), d = Wyrob("344");
    // One move: the type of the template, the cell it starts from, the key, and the cell it must
    // end in. For a quantity above zero the row takes "Przychod", otherwise "Rozchod"; on a shift
    // the place in the pair decides.
    struct TRuch {
        int Typ;
        int Wiersz;
        const char* Kolumna;
        int Klawisz; // 0 for Enter
        int DoWiersza;
        const char* DoKolumny;
    };
    // Recipe quantities 2, 0, -3; the shift's four rows are two pairs.
    const TRuch ruchy[] = {
        {0, 0, "Przychod", Qt::Key_Down, 1, "Rozchod"}, // an empty row after an incoming one
        {0, 1, "Rozchod", Qt::Key_Down, 2, "Rozchod"},  // an outgoing quantity
        {0, 2, "Rozchod", Qt::Key_Up, 1, "Rozchod"},
        {0, 1, "Przychod", Qt::Key_Up, 0, "Przychod"},
        {0, 2, "Rozchod", Qt::Key_Down, 3, "Towar"},
        {0, 0, "Przychod", Qt::Key_Right, 0, "Rozchod"},
        {0, 0, "Rozchod", Qt::Key_Right, 0, "Rozchod"},
        {0, 0, "Przychod", Qt::Key_Left, 0, "Przychod"},
        {0, 1, "Przychod", 0, 1, "Rozchod"}, // Enter on an empty quantity stays on the row
        {0, 1, "Rozchod", 0, 1, "Przychod"},
        {0, 0, "Przychod", 0, 1, "Rozchod"},
        {0, 2, "Rozchod", 0, 3, "Towar"},
        {1, 0, "Rozchod", Qt::Key_Down, 1, "Przychod"},
        {1, 1, "Przychod", Qt::Key_Right, 1, "Przychod"},
        {1, 2, "Rozchod", Qt::Key_Left, 2, "Rozchod"},
        {1, 1, "Przychod", 0, 2, "Rozchod"},
        {1, 3, "Przychod", 0, 4, "Towar"},
    };
    for (int typ : {0, 1}) {
        auto w = Nowy(typ);
        auto o = Okno(w);
        // A recipe takes one goods for each new position and a shift two, so three calls make
        // three rows and two calls make four. The new-position row is then row 3 or row 4.
        Wybory = typ == 0 ? std::deque<int>{a, b, c} : std::deque<int>{a, b, c, d};
        for (size_t i = 0; i < (typ == 0 ? 3u : 2u); ++i)
            o->NowaPozycja();
        if (typ == 0) {
            // The sign chooses the column the cursor lands in. The zero in the middle row is the
            // case where Enter changes to the other quantity column and does not go down.
            w->UstawIlosc(0, Kwota("2"));
            w->UstawIlosc(1, Currency());
            w->UstawIlosc(2, Kwota("-3"));
        }
        for (const TRuch& r : ruchy) {
            if (r.Typ != typ)
                continue;
            SCOPED_TRACE(testing::Message()
                         << typ << ": " << r.Wiersz << " " << r.Kolumna << " key " << r.Klawisz);
            // Each move starts from a cell set anew, so a wrong landing does not carry over into
            // the next case.
            o->GrPozycje->SetCell(Kolumna(*o, r.Kolumna), r.Wiersz);
            if (r.Klawisz == 0) {
                // Enter must be used up by the grid's own step; a flag left true would hand the
                // key on.
                bool dalej = true;
                o->ObsluzEnter(o->GrPozycje, dalej, false);
                EXPECT_FALSE(dalej);
            } else {
                // Arrow keys go to the grid as real key events, while Enter above is passed to the
                // window's handler.
                QKeyEvent klawisz(QEvent::KeyPress, r.Klawisz, Qt::NoModifier);
                QApplication::sendEvent(o->GrPozycje, &klawisz);
            }
            EXPECT_EQ(o->GrPozycje->GetRow(), r.DoWiersza);
            EXPECT_EQ(o->GrPozycje->GetColumn(), Kolumna(*o, r.DoKolumny));
        }
    }
}

// With articles in use the goods list opens on the article of the last position's goods.
TEST_P(FormularzWzorca, TheGoodsListOpensOnTheLastPositionsArticle)
{
    Parametr(u"Artykuly"_s, u"1"_s);
    Baza().ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (7, 'Model')"_s);
    const int wModelu = Wyrob("371"), drugi = Wyrob("372"), bezModelu = Wyrob("373"), ostatni = Wyrob("374");
    // Goods 371 and 372 get article 7; 373 and 374 stay without one.
    Baza().ExecSQL(u"update Towar set ArtId = 7 where TowId in (:A, :B)"_s,
                   {{u"A"_s, wModelu}, {u"B"_s, drugi}});
    auto w = Nowy(0);
    auto o = Okno(w);
    Wybory = {wModelu, drugi, bezModelu, ostatni};
    for (int i = 0; i < 4; ++i)
        o->NowaPozycja();
    EXPECT_EQ(w->PodajLiczbePozycji(), 4);
    // Recorded before each choice is added: no position yet gives -1, then 371 and 372 give 7
    // each, and 373 without an article gives -1 again. The fourth goods serve only to open the
    // list once more.
    EXPECT_EQ(ArtykulyListy, (std::vector<int>{-1, 7, 7, -1}));
}

// The first row and the new-position row keep their colours, lighter when highlighted.
TEST_P(FormularzWzorca, TheFirstAndTheNewPositionRowsAreLighterWhenHighlighted)
{
    const int a = Wyrob("351"), b = Wyrob("352");
    auto w = Nowy(0);
    auto o = Okno(w);
    Wybory = {a, b};
    o->NowaPozycja();
    o->NowaPozycja();
    o->resize(900, 400);
    const int towar = Kolumna(*o, "Towar");
    // Looks for one pixel of exactly this colour in the goods cell. A search is used because the
    // colour may cover only some of the pixels, with blended shades around them.
    auto maKolor = [&](int wiersz, const QColor& kolor) {
        const QImage obraz = o->GrPozycje->viewport()->grab().toImage();
        const QRect pole = o->GrPozycje->visualRect(o->GrPozycje->model()->index(wiersz, towar));
        for (int y = pole.top(); y <= pole.bottom(); ++y)
            for (int x = pole.left(); x <= pole.right(); ++x)
                if (obraz.pixelColor(x, y) == kolor)
                    return true;
        return false;
    };
    // With two positions in the grid, row 2 is the new-position row.
    const struct {
        int Wiersz;
        QColor Zwykly, Podswietlony;
    } wiersze[] = {{0, QColor(0, 0, 128), QColor(0, 255, 255)}, {2, QColor(0, 128, 0), QColor(0, 255, 0)}};
    for (const auto& r : wiersze) {
        SCOPED_TRACE(r.Wiersz);
        // Row 1 is neither of the tested rows, so the tested row is first seen without the
        // highlight and then with it.
        o->GrPozycje->SetCell(towar, 1);
        EXPECT_TRUE(maKolor(r.Wiersz, r.Zwykly));
        EXPECT_FALSE(maKolor(r.Wiersz, r.Podswietlony));
        o->GrPozycje->SetCell(towar, r.Wiersz);
        EXPECT_TRUE(maKolor(r.Wiersz, r.Podswietlony));
        EXPECT_FALSE(maKolor(r.Wiersz, r.Zwykly));
    }
}

// The goods card opens a new template on its goods: a recipe makes one, automatic and fixed first; a carton
// takes one, its row left free to move.
TEST_P(FormularzWzorca, TheGoodsCardOpensANewTemplateOnItsGoods)
{
    const struct {
        const char* Kod;
        bool Receptura;
        const char* Ilosc;
    } przypadki[] = {{"341", true, "1"}, {"342", false, "-1"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Kod);
        const int towar = Wyrob(p.Kod, p.Receptura ? 6 : 3);
        // Handed over before the card's call, which does not return until the window is closed.
        PodczasOkna<TOknoWzorca>([&](TOknoWzorca& o) {
            EXPECT_EQ(o.PodajWzorzec().PodajTowar(0), towar);
            EXPECT_EQ(o.PodajWzorzec().PodajIlosc(0), Kwota(p.Ilosc));
            EXPECT_EQ(o.PodajWzorzec().ZablokowanaPierwszaPozycja, p.Receptura);
            if (p.Receptura) {
                EXPECT_TRUE(o.PodajWzorzec().CzyAutomatyczny());
            }
            o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
        });
        TOdpowiedzi odpowiedzi;
        // The two ways in take their numbers in opposite order: goods then template for the
        // recipe, template then goods for the other. The -1 stands for a template that does not
        // exist yet.
        if (p.Receptura)
            TUslugiKartyTowaru::Biezace().Dialogi->EdytujWzorzecReceptury(&Wykazy(), towar, -1);
        else
            TUslugiKartyTowaru::Biezace().EdytujWzorzec(&Wykazy(), -1, towar, false);
        // "Anuluj" must leave nothing behind, although the new template already had a position
        // when the window opened.
        EXPECT_EQ(Liczba(u"select count(*) from Wzorzec"_s), 0);
    }
}

TEST_P(FormularzWzorca, ThePrintOutGathersTheShownColumnsAndMovesTheHeaderPairsWithTheDescription)
{
    const int a = Wyrob("351"), b = Wyrob("352");
    for (const char* opis : {"", "Na zimę"}) {
        SCOPED_TRACE(opis);
        auto w = Nowy(0);
        w->DodajTowar(a);
        w->UstawIlosc(0, Kwota("1"));
        w->DodajTowar(b);
        w->UstawIlosc(1, Kwota("-1"));
        w->UstawNazwa(*opis ? u"Sałatka zimowa"_s : u"Sałatka"_s);
        w->UstawAutomatyczny(true);
        w->UstawOpis(QString::fromUtf8(opis));
        // Saved before the window opens, since the title is checked against the template's id.
        w->Zapisz();
        auto o = Okno(w);
        TWydrukWzorca d;
        o->PrzygotujWydruk(d);
        EXPECT_EQ(d.Tytul, u"Wzorzec receptury [%1]"_s.arg(w->PodajId()));
        EXPECT_EQ(d.Wartosci[0], w->PodajNazwa());
        // The header has three label and value pairs, the name being pair 0. With a description
        // "Receptura automat." stands in pair 1 and "Opis" in pair 2; without one pair 1 stays
        // empty and the automatic mark moves to pair 2.
        const int automat = *opis ? 1 : 2;
        EXPECT_EQ(d.Etykiety[automat], u"Receptura automat."_s);
        EXPECT_EQ(d.Wartosci[automat], u"Tak"_s);
        EXPECT_EQ(d.Etykiety[*opis ? 2 : 1], *opis ? u"Opis"_s : QString());
        // No LP column, no hidden CKU column, no new-position row; the line numbers are the block's own.
        EXPECT_EQ(d.Pozycje->Kolumny.PodajLiczbeRekordow(), 7);
        EXPECT_TRUE(d.Pozycje->PokazLp);
        EXPECT_FALSE(d.Podsumowanie->PokazLp);
        EXPECT_EQ(d.Pozycje->LiczbaWierszy, 2);
        // Column first, then row: column 1 of the first position is the name of the goods.
        EXPECT_EQ(d.Pozycje->PodajTekst(1, 0), u"Towar 351"_s);
        EXPECT_EQ(d.Podsumowanie->LiczbaWierszy, 2) << "no loss on a recipe";
    }
    auto przesuniecie = Nowy(1);
    przesuniecie->DodajTowar(a);
    przesuniecie->DodajTowar(b);
    // Typed on the outgoing row of the pair only, which is enough for the template to be saved and
    // printed.
    przesuniecie->UstawIloscMinus(0, Kwota("1"));
    przesuniecie->UstawNazwa(u"Zamiana"_s);
    przesuniecie->Zapisz();
    auto o = Okno(przesuniecie);
    TWydrukWzorca d;
    o->PrzygotujWydruk(d);
    EXPECT_TRUE(d.Etykiety[1].isEmpty() && d.Etykiety[2].isEmpty()) << "no automatic pair on a shift";
    // A shift adds the loss as a third summary row, at index 2, where a recipe has two rows.
    ASSERT_EQ(d.Podsumowanie->LiczbaWierszy, 3);
    EXPECT_EQ(d.Podsumowanie->PodajTekst(1, 2), u"Strata %"_s);
}

// Sizes 38 to 42 of one model copied onto a new carton of a model with sizes 39 to 43.
TEST_P(FormularzWzorca, ACartonsContentsAreCopiedSizeBySize)
{
    // The copy matches goods by size, so the size has to be known first: a parameter, a category
    // that uses it, and a Zasob entry naming that parameter as the category's "ParRozmiar". The
    // entry holds the parameter's id as text.
    Baza().ExecSQL(u"insert into Parametr (Nazwa, TypPar) values ('rozmiar', 0)"_s);
    const int par = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into Kategoria (Nazwa) values ('Buty')"_s);
    const int kat = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into KatParam (KatId, ParId, Kolejnosc) values (:K, :P, 1)"_s,
                   {{u"K"_s, kat}, {u"P"_s, par}});
    Baza().ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1012, :K, 'ParRozmiar', :P)"_s,
                   {{u"K"_s, kat}, {u"P"_s, QString::number(par)}});
    for (int art : {1, 2})
        Baza().ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (:A, :N)"_s,
                       {{u"A"_s, art}, {u"N"_s, u"Model %1"_s.arg(art)}});
    // Makes the goods of one size of an article. The code joins the two, so article 1 in size 38
    // becomes 1038, and the size itself is stored as the parameter's value.
    auto rozmiar = [&](int art, int r) {
        const int id = Wyrob(QString::number(art * 1000 + r).toLatin1().constData());
        Baza().ExecSQL(u"update Towar set ArtId = :A, KatId = :K where TowId = :T"_s,
                       {{u"A"_s, art}, {u"K"_s, kat}, {u"T"_s, id}});
        Baza().ExecSQL(u"insert into TowWartosc (TowId, ParId, Wartosc) values (:T, :P, :W)"_s,
                       {{u"T"_s, id}, {u"P"_s, par}, {u"W"_s, r}});
        return id;
    };
    auto karton = [&](const char* kod, int art) {
        const int id = Wyrob(kod, 3);
        Baza().ExecSQL(u"update Towar set ArtId = :A where TowId = :T"_s, {{u"A"_s, art}, {u"T"_s, id}});
        return id;
    };
    const int stary = karton("361", 1), nowy = karton("362", 2), zly = karton("363", 1),
              pusty = karton("364", 1);
    std::vector<std::pair<int, int>> zawartosc;
    // The quantity is the size less 37: one pair of size 38, two of size 39, up to five of size
    // 42. With a different quantity for each size, a copy onto the wrong size would show.
    for (int r = 38; r <= 42; ++r)
        zawartosc.emplace_back(rozmiar(1, r), r - 37);
    // Article 2 has no size 38 and has a 43 that the old carton lacks, so sizes 39 to 42 are the
    // ones that match.
    for (int r = 39; r <= 43; ++r)
        rozmiar(2, r);
    // Stores the contents of a carton as a recipe: the carton itself first with -1, then the goods
    // with positive quantities. Kolejnosc counts up from 1, which keeps the carton in the first
    // row.
    auto wstaw = [&](int kartonId, const std::vector<std::pair<int, int>>& pozycje) {
        Baza().ExecSQL(u"insert into Wzorzec (TypWzorca, Nazwa, Automatyczny) values (0, 'Zawartość', 0)"_s);
        const int id = Baza().PobierzAutoId();
        int k = 1;
        auto dodaj = [&](int towId, int ilosc) {
            Baza().ExecSQL(
                u"insert into PozWz (WzId, Kolejnosc, TowId, IloscPlus, IloscMinus) values (:W, :K, :T, :P, 0)"_s,
                {{u"W"_s, id}, {u"K"_s, k++}, {u"T"_s, towId}, {u"P"_s, ilosc}});
        };
        dodaj(kartonId, -1);
        for (auto [t, q] : pozycje)
            dodaj(t, q);
    };
    wstaw(stary, zawartosc);
    // This carton ends up with size 38 twice. The second goods are made as size 99, since another
    // 1038 would repeat a code, and the update below then finds just that one value and turns it
    // into 38.
    wstaw(zly, {zawartosc[0], {rozmiar(1, 99), 1}, zawartosc[1]});
    Baza().ExecSQL(u"update TowWartosc set Wartosc = 38 where Wartosc = 99"_s);
    // The article list answers with article 2, the model of the new carton, whichever source is
    // copied.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaArtykulow>([](TDmQORListaElementow& lista, int) {
        return std::make_unique<TOknoWyboru>([&lista](TOknoWyboru&) {
            lista.Wczytaj();
            return lista.ZnajdzElement(2, -1) ? int(TDmQORListaElementow::WynikOK)
                                              : int(TDmQORListaElementow::WynikAnuluj);
        });
    });
    // The number counts the carton's own row, so 1 means that nothing was copied. For the full
    // carton four sizes match, 1 + 4 = 5, and size 38 is the one position reported as left out.
    for (const auto& [zrodlo, dodane, komunikat] :
         {std::tuple{pusty, 1, "nie ma zdefiniowanej zawartości"},
          std::tuple{zly, 1, "nie spełnia warunków kopiowania"}, std::tuple{stary, 5, "dla 1 pozycji"}}) {
        SCOPED_TRACE(dodane);
        auto w = Nowy(0);
        w->DodajTowar(nowy);
        w->UstawIlosc(0, Kwota("-1"));
        auto o = Okno(w);
        EXPECT_TRUE(o->PodajStatBar()->ButtonByName(u"Kopiuj"_s).GetEnabled());
        // Made anew in each round, so the count of messages starts from zero and must reach
        // exactly one.
        TOdpowiedzi odpowiedzi;
        Wybory = {zrodlo};
        o->PodajStatBar()->ButtonByName(u"Kopiuj"_s).DoClick();
        EXPECT_EQ(PominieteListy.back(), std::vector<int>{nowy}) << "the new carton is not offered";
        // The goods in single sizes exist in the database too but are not offered. The ids rise in
        // the order the cartons were made, which fits the sorted record.
        EXPECT_EQ(OferowaneListy.back(), (std::vector<int>{stary, zly, pusty})) << "cartons only";
        ASSERT_EQ(w->PodajLiczbePozycji(), dodane);
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_TRUE(odpowiedzi.Pytania[0].Tekst.contains(QString::fromUtf8(komunikat)))
            << odpowiedzi.Pytania[0].Tekst.toStdString();
        if (dodane == 5) {
            // Row n holds size 38 + n with the quantity of that size in the old carton: row 1 is
            // size 39 with 39 - 37 = 2, row 4 is size 42 with 5.
            for (int n = 1; n < 5; ++n)
                EXPECT_EQ(w->PodajIlosc(n), Currency::FromInt(n + 1)) << "size " << 38 + n;
        }
    }
}

} // namespace
