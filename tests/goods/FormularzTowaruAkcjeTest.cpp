/*
 * Drives the goods card the way a user would and checks the goods record, the database rows and
 * the messages that result. A test prepares rows, parameters or rights, puts a goods into T() by
 * loading, saving or starting a new one, and builds the card over it with Karta(). Dialogs are
 * replaced by fakes placed in TUslugiKartyTowaru::Biezace(), and list windows by a factory that
 * reads the fixture's `Wybor` and writes `Oferowane` and `Okna`. Questions take their answers from
 * `Odpowiedzi` and leave their text in `Komunikaty`. Rights and services are set before the card
 * that should see them is built.
 */
#include "tests/goods/KartaTowaruTest.h"

#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/DmQORListaKrajow.h"
#include "documents/DmQORDokument.h"
#include "framework/OknoWykazu.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaMagazynow.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "tests/support/OknoWyboru.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace
{

// The loyalty rules as the test sets them.
class RegulyTestowe : public TRegulyLojalnosciowe
{
public:
    // The two flags are separate so that a test can raise the warning about points rules, the one
    // about the other rules, or both.
    bool Punktowe = false;
    bool Inne = false;
    QStringList ZTowarem, PunktoweZTowarem;
    bool CzyRegulyDlaAsortymentow(TDmQORWDWykazy*, const TMacSetOfIntegers&, bool punktowe) override
    {
        return punktowe ? Punktowe : Inne;
    }
    bool CzyPunktyOnline(TDmQORWDWykazy*) override { return false; }
    // An empty list joins to an empty string, which stands for "no rules of this kind". Several
    // names come back as one text, so {"A", "B"} gives "A, B".
    QString PodajRegulyZTowarem(TDmQORWDWykazy*, int, bool punktowe) override
    {
        return (punktowe ? PunktoweZTowarem : ZTowarem).join(u", "_s);
    }
};

// Recipe templates: how many the goods has and which the card opened.
class DialogiTestowe : public TDialogiTowarow
{
public:
    int Wzorce = 0;
    // Template ids in the order they were opened; -1 records the start of a new template.
    std::vector<int> Otwarte;
    bool WybierzKomplet(TDmQORWDWykazy*, const QString&, QString&) override { return false; }
    void EdytujKodySubsysTowaru(TDmQORTowar&) override {}
    bool EdytujStratyTowaru(TDmQORTowar&, bool) override { return false; }
    void PokazOpisGrupGTU() override {}
    bool EdytujZestawGastro(TDmQORTowar&, bool) override { return false; }
    // Returns the count and hands an id out through `wzorzecId`: 1 when there is at least one
    // template, -1 when there is none. The card passes that id on to EdytujWzorzecReceptury.
    int PobierzWzorceTowaru(TDmQORWDWykazy*, int, int& wzorzecId) override
    {
        wzorzecId = Wzorce > 0 ? 1 : -1;
        return Wzorce;
    }
    // Opening adds two templates, so a count of 0 becomes 2. A count taken after the dialog closes
    // is then above one, which is what brings up the card's warning about several templates.
    void EdytujWzorzecReceptury(TDmQORWDWykazy*, int, int wzorzecId) override
    {
        Otwarte.push_back(wzorzecId);
        Wzorce += 2;
    }
};

// Windows about the goods: which opened, and the picture file the user confirms.
class OknaPomocniczeTestowe : public TOknaPomocniczeTowaru
{
public:
    int Historie = 0;
    int Harmonogramy = 0;
    QString Zdjecie;
    // The `wybor` flag of the last call: true when the card opened the picture window for
    // choosing, false when just for looking.
    bool Wybor = false;
    void PokazHistorieDostaw(TDmQORTowar&, bool) override { ++Historie; }
    // The file name is written and true returned whatever `wybor` says. A card opened for looking
    // therefore gets a new name too, and the test can see that it leaves the record alone.
    bool PokazZdjecie(TDmQORWDWykazy*, int, QString& plik, bool wybor) override
    {
        Wybor = wybor;
        plik = Zdjecie;
        return true;
    }
    bool WprowadzKodTowaru(QString&) override { return false; }
    void PokazHarmonogramZmianCen(TDmQORWDWykazy*, int) override { ++Harmonogramy; }
};

} // namespace

// Adds to the base card test a contractor factory, a scripted list window and two grid helpers.
// The scripted window and the test body talk through the three fields at the end.
class FormularzTowaruAkcjeTest : public KartaTowaruTest
{
protected:
    // The factories registered by OknoWyboru() capture `this` and are held outside the fixture, so
    // they would outlive it and point at a destroyed object. Empty ones replace them before the
    // base class tears down. A test that registers a further list type needs its own line here.
    void TearDown() override
    {
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>({});
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaAsortymentow>({});
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKrajow>({});
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaMagazynow>({});
        KartaTowaruTest::TearDown();
    }
    // Marks the contractor as supplier, recipient and producer at once, so one row can serve in
    // each of the choosers tested here. The id is fetched right after the insert, before another
    // insert can change it. Passing 0 as `aktywny` makes a contractor that the choosers should
    // leave out.
    int Kontrahent(const QString& nazwa, const QString& skrot, int aktywny = 1)
    {
        Baza().ExecSQL(u"insert into Kontrahent (Nazwa, Skrot, Aktywny, Dostawca, Odbiorca, Producent) "
                       "values (:N, :S, :A, 1, 1, 1)"_s,
                       {{u"N"_s, nazwa}, {u"S"_s, skrot}, {u"A"_s, aktywny}});
        return Baza().PobierzAutoId();
    }
    // The list window of one kind: notes the ids it offers and picks the id of `Wybor` (none: cancel; -2:
    // its "all" button).
    template <class Lista> void OknoWyboru()
    {
        // `Wybor` is read when the window runs, not when it is registered, so a test registers
        // once and changes the choice between clicks.
        TDmQORListaElementow::ZarejestrujOkno<Lista>([this](TDmQORListaElementow& lista, int) {
            return std::make_unique<TOknoWyboru>([this, &lista](TOknoWyboru&) {
                // The window loads its list when it opens.
                lista.Wczytaj();
                // Cleared at each opening, so `Oferowane` describes the latest window alone and an
                // empty vector after a click means that the list had nothing to offer.
                Oferowane.clear();
                for (int i = 0; i < lista.PodajIlosc(); ++i) {
                    lista.UstawPozycje(i);
                    Oferowane.push_back(lista.PodajId());
                }
                ++Okna;
                if (!Wybor)
                    return int(TDmQORListaElementow::WynikAnuluj);
                // -2 is tested before the search because it is a signal and not an id to look for
                // in the list.
                if (*Wybor == -2)
                    return int(TDmQORListaElementow::WynikWszystkie);
                // Leaves the list standing on the chosen element, from which the caller can take
                // it. The result of the search is not checked, so `Wybor` has to be an id that the
                // list offers.
                lista.ZnajdzElement(*Wybor, -1);
                return int(TDmQORListaElementow::WynikOK);
            });
        });
    }
    static void DwaKlikniecia(TMTextGrid* siatka, int wiersz, Qt::MouseButton przycisk = Qt::LeftButton)
    {
        // visualRect() gives viewport coordinates, so the click goes to the viewport and not to
        // the grid itself. The row has to be laid out for the rectangle to be usable: the tests
        // show the card and bring the right tab forward first.
        const QPoint p = siatka->visualRect(siatka->model()->index(wiersz, 0)).center();
        QTest::mouseDClick(siatka->viewport(), przycisk, {}, p);
        // Lets queued events run, so the checks after the call see the grid as it settles.
        QApplication::processEvents();
    }
    // A cell outside the model gives an invalid index and so an empty string, the same as an empty
    // cell. Check the row count before trusting a comparison with QString().
    static QString Komorka(TMTextGrid* siatka, int wiersz, int kolumna)
    {
        return siatka->model()->index(wiersz, kolumna).data().toString();
    }

    std::vector<int> Oferowane;
    // Empty means that the user cancels, -2 presses the "all" button, and another value is the id
    // to pick.
    std::optional<int> Wybor;
    // Counts openings over the whole test and is not reset by the helper; a count of 0 proves that
    // a click opened no chooser.
    int Okna = 0;
};

TRELVO_NA_OBU_SILNIKACH(FormularzTowaruAkcjeTest);

// Head office that manages goods but not the sources of supply leaves the suppliers grid to the shop; the
// key of the sources takes it away.
TEST_P(FormularzTowaruAkcjeTest, SiatkaDostawcowWgKluczaZrodelDostaw)
{
    const int alfa = Kontrahent(u"Alfa"_s, u"ALF"_s);
    const int id = Zapisany(u"2000000000015"_s, [&](TDmQORTowar& t) { t.PodajListeDostawcow()->DodajWierszElementu(alfa); });
    Parametr(u"WymianaZCentrala"_s, u"1"_s, u"KontrolaCentralna"_s);
    Parametr(u"ZarzTowK"_s, u"1"_s, u"KontrolaCentralna"_s);
    // The pass without the key has to come first, because nothing takes ZarzZrDostK away again.
    // The goods is loaded and the card built anew in each pass, after the parameter is in place.
    for (bool centrala : {false, true}) {
        if (centrala)
            Parametr(u"ZarzZrDostK"_s, u"1"_s, u"KontrolaCentralna"_s);
        T().Wczytaj(id);
        auto k = Karta();
        // Two rows are Alfa and the adding row; with the key set, Alfa alone remains.
        EXPECT_EQ(K<TMTextGrid>(*k, "GrDostawcy")->GetRowCount(), centrala ? 1 : 2) << "a row for a new supplier";
    }
}

TEST_P(FormularzTowaruAkcjeTest, DostawcyIOdbiorcyDodawaniZOstatniegoWiersza)
{
    // Three contractors for three cases: Alfa is linked already, Beta is free to add, and Gamma is
    // inactive and must not be offered.
    const int alfa = Kontrahent(u"Alfa"_s, u"ALF"_s);
    const int beta = Kontrahent(u"Beta"_s, u"BET"_s);
    Kontrahent(u"Gamma"_s, u"GAM"_s, 0);
    const int id = Zapisany(u"5901234123457"_s, [&](TDmQORTowar& t) { t.PodajListeDostawcow()->DodajWierszElementu(alfa); });
    T().Wczytaj(id);
    OknoWyboru<TDmQORListaKontrahentow>();
    auto k = Karta();
    k->show();
    K<QTabWidget>(*k, "PgCtrl")->setCurrentWidget(K(*k, "TsDostawcy"));
    auto* dostawcy = K<TMTextGrid>(*k, "GrDostawcy");
    // Stops the test if the adding row is absent, since the cell checks and clicks below address
    // row 1.
    ASSERT_EQ(dostawcy->GetRowCount(), 2);
    EXPECT_EQ(Komorka(dostawcy, 0, 0), u"Alfa"_s);
    EXPECT_EQ(Komorka(dostawcy, 0, 1), u"ALF"_s);
    EXPECT_EQ(Komorka(dostawcy, 0, 2), u"dozwolony"_s);
    EXPECT_EQ(Komorka(dostawcy, 1, 0), u"<nowy dostawca towaru>"_s);
    EXPECT_EQ(Komorka(dostawcy, 1, 1), QString());
    // Starts from a value other than the expected one, so the check passes only if the handler
    // writes its own.
    Qt::Alignment wyrownanie = Qt::AlignLeft;
    k->GrDostawcyGetAlignment(0, 1, wyrownanie);
    EXPECT_EQ(wyrownanie, Qt::AlignCenter);
    QColor kolor;
    // `kolor` starts as an invalid QColor, so the shade has to come from the handler. The last
    // argument turns the same cell from green 128 to the brighter green 255.
    k->GrDostawcyGetColors(0, 1, kolor, false);
    EXPECT_EQ(kolor, QColor(0, 128, 0));
    k->GrDostawcyGetColors(0, 1, kolor, true);
    EXPECT_EQ(kolor, QColor(0, 255, 0));

    // A double click on a supplier, or with the right button, adds nothing.
    Wybor = beta;
    // Beta is already set as the choice, so a click that wrongly opened the chooser would show
    // both in `Okna` and as a new row.
    DwaKlikniecia(dostawcy, 0);
    DwaKlikniecia(dostawcy, 1, Qt::RightButton);
    EXPECT_EQ(Okna, 0);
    // The chooser offers the active contractors not yet linked; the new row is current again afterwards.
    DwaKlikniecia(dostawcy, 1);
    EXPECT_EQ(Oferowane, std::vector<int>{beta});
    ASSERT_EQ(dostawcy->GetRowCount(), 3);
    EXPECT_EQ(Komorka(dostawcy, 1, 0), u"Beta"_s);
    // Rows are now Alfa 0, Beta 1 and the adding row 2.
    EXPECT_EQ(dostawcy->GetRow(), 2);
    // An unsaved supplier is not offered again; cancelling changes nothing.
    Wybor.reset();
    DwaKlikniecia(dostawcy, 2);
    // Nothing is left to offer: Alfa is stored, Beta is linked in memory and Gamma is inactive.
    EXPECT_TRUE(Oferowane.empty());
    EXPECT_EQ(dostawcy->GetRowCount(), 3);

    K<QTabWidget>(*k, "PgCtrl")->setCurrentWidget(K(*k, "TsOdbiorcy"));
    auto* odbiorcy = K<TMTextGrid>(*k, "GrOdbiorcy");
    // Recipients are a list of their own. Alfa and Beta, though suppliers by now, are both offered
    // here, and Gamma is again left out.
    ASSERT_EQ(odbiorcy->GetRowCount(), 1);
    EXPECT_EQ(Komorka(odbiorcy, 0, 0), u"<nowy odbiorca towaru>"_s);
    Wybor = alfa;
    DwaKlikniecia(odbiorcy, 0);
    EXPECT_EQ(Oferowane, (std::vector<int>{alfa, beta}));
    EXPECT_EQ(Komorka(odbiorcy, 0, 0), u"Alfa"_s);
    EXPECT_EQ(Komorka(odbiorcy, 0, 1), u"ALF"_s);

    T().Zapisz();
    // Alfa from the first save and Beta from this one. Counting in the database shows that the row
    // added through the grid reached the table.
    EXPECT_EQ(Liczba(u"select count(*) from Dostawca where TowId = :T"_s, {{u"T"_s, id}}), 2);
}

TEST_P(FormularzTowaruAkcjeTest, BezPrawaDoZmianyTowaruNowyDostawcaNicNieRobi)
{
    const int alfa = Kontrahent(u"Alfa"_s, u"ALF"_s);
    const int id = Zapisany(u"5901234123457"_s);
    // The right is taken away before the load and before the card is built, so both see the user
    // without it.
    BezPraw({296});
    T().Wczytaj(id);
    OknoWyboru<TDmQORListaKontrahentow>();
    Wybor = alfa;
    auto k = Karta();
    // Without the adding row the grid has no row to click: the handler itself refuses too.
    EXPECT_EQ(K<TMTextGrid>(*k, "GrDostawcy")->GetRowCount(), 0);
    k->GrDostawcyCellClick(Qt::LeftButton, true);
    k->GrOdbiorcyCellClick(Qt::LeftButton, true);
    EXPECT_EQ(Okna, 0);
}

TEST_P(FormularzTowaruAkcjeTest, UsuwanieIPrzywracanie)
{
    // The test keeps its own pointer to the rules and can change them while the card is open.
    auto reguly = std::make_shared<RegulyTestowe>();
    TUslugiKartyTowaru::Biezace().Reguly = reguly;
    const int id = Zapisany(u"5901234123457"_s);
    // Reads the flag from the database, not from the record in memory, so it shows what was really
    // stored.
    auto aktywny = [&] { return Liczba(u"select Aktywny from Towar where TowId = :T"_s, {{u"T"_s, id}}); };
    T().Wczytaj(id);
    {
        auto k = Karta();
        EXPECT_TRUE(k->CzyMoznaUsunac());
        EXPECT_FALSE(k->CzyMoznaPrzywrocic());
        // No keeps everything; stock in a warehouse refuses with 2867 and keeps the card open.
        EXPECT_FALSE(k->UsunLubPrzywrocTowar());
        // No answer was queued, and the unanswered question counts as No.
        ASSERT_EQ(Komunikaty.size(), 1);
        EXPECT_EQ(Komunikaty.last(), u"Towary: Czy na pewno chcesz usunąć ten towar?"_s);
        // Stock is set behind a card that is already open, so the refusal shows that deletion
        // looks at the stock as it stands at that moment.
        Baza().ExecSQL(u"update Istw set StanMag = 2 where TowId = :T"_s, {{u"T"_s, id}});
        Odpowiedzi = {Tak};
        EXPECT_EQ(KodBledu([&] { k->UsunLubPrzywrocTowar(); }), 2867);
        EXPECT_EQ(aktywny(), 1);
        // 0 leaves the card open, 1 closes it with success. The refusal arrives as an exception,
        // and the result must still be 0 afterwards.
        EXPECT_EQ(k->PodajWynikModalny(), 0);
        Baza().ExecSQL(u"update Istw set StanMag = 0"_s);
        // Rules of both kinds are named, separated once.
        reguly->ZTowarem = {u"Rabat 5"_s};
        reguly->PunktoweZTowarem = {u"Punkty x2"_s};
        Odpowiedzi = {Tak};
        EXPECT_TRUE(k->UsunLubPrzywrocTowar());
        // The fakes give "Rabat 5" and "Punkty x2"; the card puts the other rules first, then the
        // points rules, with a single ", " between them.
        EXPECT_TRUE(Komunikaty.last().contains(u"Reguły z tym towarem: Rabat 5, Punkty x2\n\nCzy na pewno"_s));
        EXPECT_EQ(aktywny(), 0);
        EXPECT_EQ(k->PodajWynikModalny(), 1);
    }
    Baza().ExecSQL(u"insert into Vat (Stawka) select Stawka from Towar where TowId = :T"_s, {{u"T"_s, id}});
    // The same method now works the other way: the reloaded goods has Aktywny = 0, so
    // UsunLubPrzywrocTowar asks about restoring instead of deleting.
    T().Wczytaj(id);
    {
        auto k = Karta();
        EXPECT_FALSE(k->CzyMoznaUsunac());
        EXPECT_TRUE(k->CzyMoznaPrzywrocic());
        EXPECT_FALSE(k->UsunLubPrzywrocTowar());
        EXPECT_EQ(Komunikaty.last(), u"Towary: Czy na pewno chcesz przywrócić ten towar?"_s);
        EXPECT_EQ(aktywny(), 0);
        EXPECT_EQ(k->PodajWynikModalny(), 0);
        Odpowiedzi = {Tak};
        EXPECT_TRUE(k->UsunLubPrzywrocTowar());
        EXPECT_EQ(aktywny(), 1);
        EXPECT_EQ(k->PodajWynikModalny(), 1);
    }
    BezPraw({297});
    T().Wczytaj(id);
    EXPECT_FALSE(Karta()->CzyMoznaUsunac());
}

TEST_P(FormularzTowaruAkcjeTest, TowarCentralnyNieWracaWSklepie)
{
    const int id = Zapisany(u"5901234123457"_s, [](TDmQORTowar& t) { t.UstawCKU(u"P000001"_s); });
    Baza().ExecSQL(u"update Towar set Aktywny = 0 where TowId = :T"_s, {{u"T"_s, id}});
    Baza().ExecSQL(u"insert into Vat (Stawka) select Stawka from Towar where TowId = :T"_s, {{u"T"_s, id}});
    UstawNumerSklepu(3);
    T().Wczytaj(id);
    auto k = Karta();
    // Yes is queued so that the false result cannot come from an unanswered question.
    Odpowiedzi = {Tak};
    EXPECT_FALSE(k->UsunLubPrzywrocTowar());
    EXPECT_EQ(Komunikaty.last(),
              u"Towar centralny: Nie można przywrócić towaru centralnego.\nSkontaktuj się z centralą."_s);
    EXPECT_EQ(Liczba(u"select Aktywny from Towar where TowId = :T"_s, {{u"T"_s, id}}), 0);
    EXPECT_EQ(k->PodajWynikModalny(), 0);
}

TEST_P(FormularzTowaruAkcjeTest, KodCKUIProducent)
{
    Parametr(u"PrefixCKU"_s, u"P"_s, u"Centrala"_s);
    int nr = 0;
    // Codes 1, 2 and 4 leave a gap at 3. The button is expected to fill it with P000003, not to go
    // on to P000005.
    for (const char* cku : {"P000001", "P000002", "P000004"})
        Zapisany(QString::number(++nr), [cku](TDmQORTowar& t) { t.UstawCKU(QString::fromLatin1(cku)); });
    const int producent = Kontrahent(u"Fabryka"_s, u"FAB"_s);
    T().Nowy();
    auto k = Karta();
    K<QAbstractButton>(*k, "SbCKU")->click();
    EXPECT_EQ(T().PodajCKU(), u"P000003"_s);
    EXPECT_EQ(K<QLineEdit>(*k, "EdCKU")->text(), u"P000003"_s);
    // A goods with a code keeps it.
    T().UstawCKU(u"X1"_s);
    K<QAbstractButton>(*k, "SbCKU")->click();
    EXPECT_EQ(T().PodajCKU(), u"X1"_s);

    OknoWyboru<TDmQORListaKontrahentow>();
    Wybor = producent;
    K<QAbstractButton>(*k, "SbProducent")->click();
    EXPECT_EQ(T().PodajProducenta(), producent);
    // Cancel keeps the producer; the list's "all" button removes it.
    Wybor.reset();
    K<QAbstractButton>(*k, "SbProducent")->click();
    EXPECT_EQ(T().PodajProducenta(), producent);
    Wybor = -2;
    K<QAbstractButton>(*k, "SbProducent")->click();
    EXPECT_EQ(T().PodajProducenta(), -1);
    // One window for each click on the producer button: the pick, the cancel and the "all". The
    // code button opens none.
    EXPECT_EQ(Okna, 3);
}

TEST_P(FormularzTowaruAkcjeTest, TypyTowaruWyszarzoneWgPraw)
{
    struct Przypadek {
        int bezPrawa;
        // Indexes of the greyed items in the type list. The two sets complement each other over
        // items 0 to 9: without 78 only item 1 is greyed, without 12 all but item 1.
        std::vector<int> wylaczone;
    };
    const Przypadek przypadki[] = {
        {78, {1}},
        {12, {0, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.bezPrawa);
        // Each case takes away one right only: the other one is given back first.
        Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) select UzId, :R from Uzytkownik "
                       "where not exists (select 1 from Uprawnienie U where U.UzId = Uzytkownik.UzId and U.Rodzaj = :R)"_s,
                       {{u"R"_s, p.bezPrawa == 78 ? 12 : 78}});
        BezPraw({p.bezPrawa});
        T().Nowy();
        auto k = Karta();
        auto* model = qobject_cast<QStandardItemModel*>(K<QComboBox>(*k, "CbTypTowaru")->model());
        // Item states can be read only through a QStandardItemModel, so another kind of model ends
        // the test here instead of crashing below.
        ASSERT_NE(model, nullptr);
        std::vector<int> wylaczone;
        for (int i = 0; i < model->rowCount(); ++i)
            if (!model->item(i)->isEnabled())
                wylaczone.push_back(i);
        EXPECT_EQ(wylaczone, p.wylaczone);
        // A saved goods greys nothing.
        bool wyszarzona = false;
        T().UstawKod(u"1"_s);
        T().UstawNazwe(u"T"_s);
        T().UstawSkrot(u"T"_s);
        T().UstawTypTowaru(0);
        T().UstawSledzPartii(p.bezPrawa == 78 ? 0 : 1);
        T().Zapisz();
        k->CbTypTowaruIsItemGrayed(1, wyszarzona);
        k->CbTypTowaruIsItemGrayed(0, wyszarzona);
        EXPECT_FALSE(wyszarzona);
        // The next pass saves a goods with the same code "1", so this one has to go first.
        Baza().ExecSQL(u"delete from Towar"_s);
    }
}

TEST_P(FormularzTowaruAkcjeTest, ZmianaAsortymentuOstrzegaRazNaKarcie)
{
    auto reguly = std::make_shared<RegulyTestowe>();
    // Both kinds apply, so a change that goes through has to pass two questions.
    reguly->Punktowe = true;
    reguly->Inne = true;
    TUslugiKartyTowaru::Biezace().Reguly = reguly;
    Baza().ExecSQL(u"insert into Asort (Nazwa) values ('Napoje')"_s);
    const int napoje = Baza().PobierzAutoId();
    const int id = Zapisany(u"5901234123457"_s, [&](TDmQORTowar& t) { t.UstawAsId(AsId); });
    T().Wczytaj(id);
    OknoWyboru<TDmQORListaAsortymentow>();
    Wybor = napoje;
    auto k = Karta();
    auto* sb = K<QAbstractButton>(*k, "SbAsortyment");
    // The points warning comes first; No ends it all.
    sb->click();
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty[0].startsWith(u"Ostrzeżenie: Zmiana przypisania towaru"_s));
    EXPECT_EQ(T().PodajAsId(), AsId);
    // One Yes for each warning. The first click left one message, these two make three: index 1 is
    // the points warning again and index 2 the one about the other rules.
    Odpowiedzi = {Tak, Tak};
    sb->click();
    EXPECT_EQ(Komunikaty.size(), 3);
    EXPECT_TRUE(Komunikaty[2].contains(u"Reguły lojalnościowe posiadają przypisania"_s));
    EXPECT_EQ(T().PodajAsId(), napoje);
    // The button's Tag keeps the fact that the user agreed. It belongs to this card, so the third
    // click below changes the group with no further message.
    EXPECT_EQ(sb->property("Tag").toInt(), 1);
    // Answered once, the card asks no more.
    Wybor = AsId;
    sb->click();
    EXPECT_EQ(Komunikaty.size(), 3);
    EXPECT_EQ(T().PodajAsId(), AsId);
}

TEST_P(FormularzTowaruAkcjeTest, WzorzecRecepturyTylkoDlaZapisanegoTowaru)
{
    auto dialogi = std::make_shared<DialogiTestowe>();
    TUslugiKartyTowaru::Biezace().Dialogi = dialogi;
    // A plain goods item has no recipe.
    Zapisany(u"5901234123457"_s);
    Karta()->SbWzorzecRecepturyClick();
    EXPECT_TRUE(dialogi->Otwarte.empty());
    EXPECT_TRUE(Komunikaty.isEmpty());

    // A new recipe that fails its check stays new and opens no template.
    T().Nowy();
    // Type 0 with the value 6 for lot tracking is what makes this goods a recipe for the card.
    T().UstawTypTowaru(0);
    T().UstawSledzPartii(6);
    auto k = Karta();
    Odpowiedzi = {Tak};
    K<QAbstractButton>(*k, "SbWzorzecReceptury")->click();
    EXPECT_TRUE(T().CzyNowy());
    EXPECT_TRUE(dialogi->Otwarte.empty());
    // The Yes lets the card try to save, and the failed check adds at least one message to the
    // question.
    EXPECT_GE(Komunikaty.size(), 2);
    EXPECT_TRUE(Komunikaty[0].startsWith(u"Uwaga: Wzorzec receptury można stworzyć tylko dla zapisanego towaru."_s));

    // Saved on Yes, the card stays open on the stored goods and a new template starts; two templates warn.
    T().UstawKod(u"5901234123464"_s);
    T().UstawNazwe(u"Pizza"_s);
    T().UstawSkrot(u"Pizza"_s);
    T().UstawCeneEw(Currency::FromInt(5));
    // The card takes its controls into the record when it saves: they show what was set behind it.
    k->DostosujWszystkieKontrolki();
    Komunikaty.clear();
    Odpowiedzi = {Tak};
    K<QAbstractButton>(*k, "SbWzorzecReceptury")->click();
    EXPECT_FALSE(T().CzyNowy());
    EXPECT_EQ(k->PodajWynikModalny(), 0);
    // With no templates stored the fake gave the id -1, which the card passed on. The fake then
    // raised the count to 2, hence the warning that follows as the last message.
    EXPECT_EQ(dialogi->Otwarte, std::vector<int>{-1});
    EXPECT_EQ(Komunikaty.last(), u"Wzorzec receptury: Uwaga: dla towaru zdefiniowano więcej niż jeden wzorzec receptury."_s);
    EXPECT_TRUE(k->CzyWybranoWzorzecReceptury);
}

TEST_P(FormularzTowaruAkcjeTest, SerwisGastronomicznyWGranicach)
{
    T().Nowy();
    auto k = Karta();
    // Start value, direction and result. The range is 0 to 100 in steps of 1: up from 100 stays at
    // 100, down from 0 stays at 0, and 5 goes to 6 or 4.
    for (const auto& [start, wGore, wynik] : {std::tuple{100, true, 100}, std::tuple{0, false, 0},
                                             std::tuple{5, true, 6}, std::tuple{5, false, 4}}) {
        T().UstawSerwisGastro(start);
        k->MEdGastroSerwisButtonClick(wGore);
        EXPECT_EQ(T().PodajSerwisGastro(), wynik) << start << wGore;
    }
}

TEST_P(FormularzTowaruAkcjeTest, KopiowanieZPolaTylkoDoOdczytu)
{
    const int id = Zapisany(u"5901234123457"_s);
    T().Wczytaj(id);
    auto k = Karta();
    k->show();
    auto* kod = K<QLineEdit>(*k, "EdKodGlowny");
    // The form's handler is called directly, so the centre of the field is translated into the
    // card's own coordinates.
    const QPoint srodek = kod->mapTo(k.get(), kod->rect().center());
    kod->setEnabled(true);
    // Copying needs both a disabled field and the right button. The first two calls each lack one
    // of them and must leave the text empty.
    k->FormMouseDown(Qt::RightButton, srodek);
    EXPECT_TRUE(k->TekstDoSkopiowania.isEmpty());
    kod->setEnabled(false);
    k->FormMouseDown(Qt::LeftButton, srodek);
    EXPECT_TRUE(k->TekstDoSkopiowania.isEmpty());
    k->FormMouseDown(Qt::RightButton, srodek);
    EXPECT_EQ(k->TekstDoSkopiowania, u"5901234123457"_s);
    // The right click has brought up the menu; it is closed here and its command called directly.
    k->findChild<QMenu*>(u"PopMen"_s)->hide();
    k->KopiujClick();
    EXPECT_EQ(QApplication::clipboard()->text(), u"5901234123457"_s);
}

TEST_P(FormularzTowaruAkcjeTest, MagazynSkladnikaIKrajZPrzyciskiemBezWyboru)
{
    Baza().ExecSQL(u"insert into Kraj (Kod, Nazwa) values ('DE', 'Niemcy')"_s);
    const int niemcy = Baza().PobierzAutoId();
    const int hurtownia = Liczba(u"select MagId from Magazyn where Nazwa = 'Hurtownia'"_s);
    OknoWyboru<TDmQORListaKrajow>();
    OknoWyboru<TDmQORListaMagazynow>();
    T().Nowy();
    auto k = Karta();
    struct Przypadek {
        const char* przycisk;
        int wybor;
        std::function<int()> wartosc;
        // Uses -3 for cancel, because a plain int cannot be empty as `Wybor` can; the loop turns
        // it into nullopt.
        int oczekiwana;
    };
    // Reads the record when called, so one table can hold the checks before the clicks have
    // happened.
    auto magazyn = [this] { return T().PodajMagazynSkladnikaProdukcji(); };
    auto kraj = [this] { return T().PodajKrajIdPochodzenia(); };
    // The rows depend on their order, since one card and one record serve them all. A cancelled
    // row expects the value picked by the row before it, and the -2 row then clears that value.
    const Przypadek przypadki[] = {
        {"SbMagazynSkladnika", hurtownia, magazyn, hurtownia},
        {"SbMagazynSkladnika", -3, magazyn, hurtownia},  // cancelled
        {"SbMagazynSkladnika", -2, magazyn, -1},         // "Brak powiązania magazynu składnika"
        {"SbKrajPochodzenia", niemcy, kraj, niemcy},
        {"SbKrajPochodzenia", -3, kraj, niemcy},
        {"SbKrajPochodzenia", -2, kraj, -1},             // "Bez kraju"
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.przycisk) + " " + std::to_string(p.wybor));
        Wybor = p.wybor == -3 ? std::nullopt : std::optional<int>(p.wybor);
        k->findChild<QAbstractButton*>(QString::fromLatin1(p.przycisk))->click();
        EXPECT_EQ(p.wartosc(), p.oczekiwana);
    }
    // Clearing buttons need something to clear.
    T().UstawMagazynSkladnikaProdukcji(hurtownia);
    // The table leaves both links at -1, so they are set again; otherwise the clearing handlers
    // would pass without doing anything.
    T().UstawKrajIdPochodzenia(niemcy);
    k->SbKasujMagazynSkladnikaClick();
    k->SbKasujKrajPochodzeniaClick();
    EXPECT_EQ(magazyn(), -1);
    EXPECT_EQ(kraj(), -1);
}

TEST_P(FormularzTowaruAkcjeTest, HistoriaDostawIZdjecie)
{
    auto okna = std::make_shared<OknaPomocniczeTestowe>();
    TUslugiKartyTowaru::Biezace().OknaPomocnicze = okna;
    Parametr(u"RaportyWKarcieTowaruWgSklepow"_s, u"1"_s, u"Centrala"_s);
    struct Przypadek {
        int typ;
        bool zapisany;
        int historie;
    };
    // A new goods, a service or a prepaid item has no delivery history; this program ignores parameter 449.
    for (const Przypadek& p : {Przypadek{0, false, 0}, Przypadek{2, true, 0}, Przypadek{3, true, 0},
                               Przypadek{1, true, 1}, Przypadek{0, true, 1}}) {
        SCOPED_TRACE(std::to_string(p.typ) + (p.zapisany ? " zapisany" : " nowy"));
        okna->Historie = 0;
        T().Nowy();
        T().UstawTypTowaru(p.typ);
        // The type goes into the code, type 2 giving "592", so the goods saved in this loop do not
        // collide.
        if (p.zapisany)
            Zapisany(u"59%1"_s.arg(p.typ), [&](TDmQORTowar& t) { t.UstawTypTowaru(p.typ); });
        auto k = Karta();
        k->SbDostawyClick();
        EXPECT_EQ(okna->Historie, p.historie);
        k->SbHZCClick();
        // The price schedule follows another rule than the history: it opens for any saved goods
        // in the table, services and prepaid items included, and not for a new one.
        EXPECT_EQ(okna->Harmonogramy > 0, p.zapisany);
        okna->Harmonogramy = 0;
    }

    // The chosen picture's file name goes into the goods; a user who may not change the goods only looks.
    const int id = Zapisany(u"5901234123457"_s);
    okna->Zdjecie = u"sok.jpg"_s;
    T().Wczytaj(id);
    {
        auto k = Karta();
        k->SbZdjecieClick();
        EXPECT_TRUE(okna->Wybor);
        EXPECT_EQ(T().PodajZdjecie(), u"sok.jpg"_s);
        // Stored so that the reload below starts from "sok.jpg" and a change to "inne.jpg" would
        // be noticed.
        T().Zapisz();
    }
    BezPraw({26, 296});
    T().Wczytaj(id);
    okna->Zdjecie = u"inne.jpg"_s;
    okna->Historie = 0;
    auto k = Karta();
    k->SbZdjecieClick();
    // The fake still returned "inne.jpg" and true, so it is the card that has to drop the name
    // when the window was opened just for looking.
    EXPECT_FALSE(okna->Wybor);
    EXPECT_EQ(T().PodajZdjecie(), u"sok.jpg"_s);
    k->SbDostawyClick();
    EXPECT_EQ(okna->Historie, 0);
}

// A session begun before another program's upgrade brought the lots: the next card opened offers its lots
// key, though the session had already been told there were none.
TEST_P(FormularzTowaruAkcjeTest, LotsKeyComesWithAnUpgradeMadeWhileTheSessionRuns)
{
    const int id = Zapisany(u"5901234123457"_s);
    T().Wczytaj(id);
    const auto partie = [](TFmQORFormularzTowaru& k) {
        // Brings the keys up to date before they are read. isHidden() is used because the card is
        // not shown here, and isVisible() would be false for a key that is merely waiting for its
        // window.
        k.UstawStanKontrolek();
        TMStatusButton* b = k.findChild<TMStatusButtonBar*>()->FindButton(u"Partie"_s);
        return b->isEnabled() && !b->isHidden();
    };
    EXPECT_FALSE(partie(*Karta()));
    Baza().ExecSQL(u"insert into UpgradeBazy (NrUpgrade) values (117)"_s);
    // T() is not loaded again; a new card is enough for the key to appear.
    EXPECT_TRUE(partie(*Karta()));
}

// The lots of a goods edited for a document start from the document's warehouse; the notes window's text
// is what the memo shows after it, unless the user may only read the notes.
TEST_P(FormularzTowaruAkcjeTest, LotsStartFromTheDocumentsWarehouseAndNotesComeBackFromTheirWindow)
{
    // Upgrade 117 has to be recorded before the card is built, or the lots key would not be there
    // to click.
    Baza().ExecSQL(u"insert into UpgradeBazy (NrUpgrade) values (117)"_s);
    const int id = Zapisany(u"5901234123457"_s, [](TDmQORTowar& t) { t.UstawNotatki(u"stare"_s); });
    QList<int> magazyny;
    TUslugiKartyTowaru::Biezace().PokazPartie = [&](TDmQORWDWykazy*, int, int magId) { magazyny << magId; };
    // Replaces the text even when the card allows reading only, so the last check shows that the
    // card itself ignores what comes back.
    TUslugiKartyTowaru::Biezace().EdytujNotatki = [](TDmQORTowar&, QString& tekst, bool) {
        tekst = u"z okna"_s;
    };
    auto dokument = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, &Wykazy());
    dokument->UstawMagId(3);
    T().Wczytaj(id);
    const auto klik = [](TFmQORFormularzTowaru& k, const char* nazwa) {
        k.UstawStanKontrolek();
        k.findChild<TMStatusButtonBar*>()->ButtonByName(QString::fromLatin1(nazwa)).DoClick();
    };
    {
        auto k = Karta();
        klik(*k, "Partie");
        // The record gets a bare pointer while the test keeps ownership. It is set back to nullptr
        // below, before the document goes away.
        T().Dokument = dokument.get();
        klik(*k, "Partie");
        // Without a document the lots start from -1, meaning no particular warehouse; with it they
        // start from its warehouse 3.
        EXPECT_EQ(magazyny, (QList<int>{-1, 3}));
        klik(*k, "Notatki");
        EXPECT_EQ(K<QPlainTextEdit>(*k, "MemNotatki")->toPlainText(), u"z okna"_s);
    }
    T().Dokument = nullptr;
    BezPraw({296});
    T().Wczytaj(id);
    auto k = Karta();
    klik(*k, "Notatki");
    // The memo still shows the saved notes, not "z okna", which the window handed back.
    EXPECT_EQ(K<QPlainTextEdit>(*k, "MemNotatki")->toPlainText(), u"stare"_s);
}
