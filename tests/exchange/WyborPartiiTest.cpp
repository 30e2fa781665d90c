// The lot chooser: its filters over the lot list, the reload, the rights, the keys and the spreadsheet
// export with its e-mail.

#include "tests/documents/PartieTest.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/RozmiarOkna.h"

#include "documents/QORListaPrtMag.h"
#include "documents/QORPrtMag.h"
#include "exchange/KomorkiSkoroszytu.h"
#include "exchange/QORKonfigXls.h"
#include "exchange/Skoroszyt.h"
#include "exchange/QORPartiaDlaEtykiety.h"
#include "exchange/ui/FmQORWybPrtMag.h"
#include "exchange/ui/OtwarcieEksportu.h"
#include "framework/ui/PocztaWykazu.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBuforTowarow.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace
{
// The e-mail module as a list window sees it: what it was given and whether it is still sending.
class TPocztaPartii : public TPocztaWykazu
{
public:
    // Reads the static flag, so a test can switch sending on and off while the window owns the
    // module.
    bool CzyWysyla() const override { return Wysyla; }
    // The attachment list is static and outlives the module, so a new message has to empty it or
    // it would carry the previous files.
    void WstepnieFormatujWiadomosc() override { Zalaczniki.clear(); }
    // Answers success without reading anything, so the tests need no mail settings.
    bool OdczytajKonfiguracje(bool) override { return true; }
    void UstawTypDokumentu(const QString& t) override { Typ = t; }
    void UstawTemat(const QString& t) override { Temat = t; }
    void UstawTresc(const QString&) override {}
    void UstawAdresKontrahenta(int) override {}
    void DodajZalacznik(const QString& p) override { Zalaczniki << p; }
    // Nothing leaves the program. The attachments are appended to Wyslane, so its size counts
    // files sent over the whole test, not messages.
    void WyslijEmail() override { Wyslane << Zalaczniki; }
    // Static, because the factory hands the module over to its caller and the test keeps no
    // pointer to it.
    static inline bool Wysyla = false;
    static inline QString Typ;
    static inline QString Temat;
    static inline QStringList Zalaczniki;
    static inline QStringList Wyslane;
};

// Puts recorders in place of what the window calls outside itself: mail, the lot card, label
// printing and opening of the exported file. It also owns the list and the window, and after a new
// log-in the connection and module under them.
class WyborPartii : public PartieBazaTest
{
protected:
    void SetUp() override
    {
        // The base prepares the database and may skip the test, so the skip is checked before
        // anything is installed.
        PartieBazaTest::SetUp();
        if (IsSkipped())
            return;
        // Static values survive from one test to the next and are reset here.
        TPocztaPartii::Wysyla = false;
        TPocztaPartii::Wyslane.clear();
        TPocztaWykazu::UstawFabryke([](TDmQORWDWykazy*) { return std::make_unique<TPocztaPartii>(); });
        // Stands for the lot card: it notes the lot id and answers with ZatwerdzKarte, which a
        // test sets to true to play a confirmed card.
        UstawOknoPartii([this](TQORPrtMag& p, int, int, bool) {
            Karty << p.PMId;
            return ZatwierdzKarte;
        });
        UstawDrukEtykietyPartii([this](TDmQORWDWykazy*, int, const TQORPartiaDlaEtykiety& p) { Etykiety << p.PMId; });
        // Ustaw returns the handler that was in force, which TearDown puts back.
        FPoprzednieOtwarcie = OtwarcieEksportu::Ustaw([this](const QString& s) {
            Otwarte << s;
            return true;
        });
    }
    void TearDown() override
    {
        // A skipped test installed nothing. Restoring then would replace the real opening handler
        // with an empty one.
        if (!IsSkipped()) {
            // The window holds a pointer to the list, and the list was built on the module, so
            // they are released in that order.
            FOkno.reset();
            FLista.reset();
            FWykazy.reset();
            TPocztaWykazu::UstawFabryke({});
            // The installed lambdas capture this fixture and must not outlive it.
            UstawOknoPartii({});
            UstawDrukEtykietyPartii({});
            OtwarcieEksportu::Ustaw(FPoprzednieOtwarcie);
        }
        // The base goes last, because the objects released above work on its database.
        PartieBazaTest::TearDown();
    }

    // After NowaSesja this is the module of the new log-in, before it the one from the base
    // fixture.
    TDmQORWDWykazy* W() { return FWykazy ? FWykazy.get() : Wykazy(); }

    // Later windows see the user without these rights, through a new log-in.
    void BezPraw(std::initializer_list<int> prawa)
    {
        // The delete names the right but no user, so it is taken from everyone in the test
        // database.
        for (int prawo : prawa)
            Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj = :R"_s, {{u"R"_s, prawo}});
        NowaSesja();
    }
    void NowaSesja()
    {
        // Window, list and module must be gone before the connection they use is replaced below.
        FOkno.reset();
        FLista.reset();
        FWykazy.reset();
        FPolaczenie = Db().NowePolaczenie();
        FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, FPolaczenie.get());
        FWykazy->WczytajWszystkieGrupy();
    }

    // The window over a new list, shown as the lot list's opener shows it, placed on the lot.
    TFmQORWybPrtMag& Okno(bool trybWyboru, int pmId = -1, const std::function<void(TQORListaPrtMag&)>& ustaw = {})
    {
        // The old window is destroyed before the list it points to. A reference returned by an
        // earlier call is dead from here on.
        FOkno.reset();
        FLista = std::make_unique<TQORListaPrtMag>(W(), Towar());
        // Runs before the window is built, so that the window finds the filters and linked lots
        // already set.
        if (ustaw)
            ustaw(*FLista);
        FOkno = std::make_unique<TFmQORWybPrtMag>(nullptr, trybWyboru, FLista.get());
        FOkno->DostosujWszystkieKontrolki();
        FOkno->Odswiez(pmId);
        FOkno->show();
        return *FOkno;
    }
    QList<int> Widoczne()
    {
        // The row count comes from the grid and the ids from the list, which works because grid
        // row i shows list entry i.
        QList<int> idy;
        for (int i = 0; i < FOkno->GrWybor->GetRowCount(); ++i)
            idy << FLista->PodajPMId(i);
        return idy;
    }
    int Biezaca()
    {
        // Gives -1 when no lot is current, whatever the call left in pm.
        int pm = -1;
        return FOkno->PodajBiezacaPartie(pm) ? pm : -1;
    }
    TMStatusButton& Przycisk(const QString& nazwa) { return FOkno->PodajStatBar()->ButtonByName(nazwa); }
    void Wybierz(QComboBox* combo, int indeks)
    {
        // Setting the index from code does not emit the signal Qt keeps for a user's pick, so the
        // window's handler is called directly.
        combo->setCurrentIndex(indeks);
        FOkno->ZmianaKontrolki(combo);
    }

    QList<int> Karty;
    QList<int> Etykiety;
    QStringList Otwarte;
    bool ZatwierdzKarte = false;
    std::unique_ptr<TQORListaPrtMag> FLista;
    std::unique_ptr<TFmQORWybPrtMag> FOkno;

private:
    // Declared before FWykazy, so it is destroyed after the module that works on it.
    std::unique_ptr<TQORBazaDanych> FPolaczenie;
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
    OtwarcieEksportu::TOtwarcie FPoprzednieOtwarcie;
};
TRELVO_NA_OBU_SILNIKACH(WyborPartii);

TEST_P(WyborPartii, FiltryStatusuIMagazynu)
{
    Baza().ExecSQL(u"insert into Magazyn (Nazwa) values ('Zapasowy')"_s);
    // Reads the id generated by the insert just above, so no other insert may come between them.
    const int drugi = Baza().PobierzAutoId();
    // Each lot tests a different edge: lot 1 has its whole stock reserved, 2 has free stock, 3 has
    // status 0, 4 has a reservation in the second warehouse and no stock given, 5 has neither
    // stock nor reservation given.
    NowaPartia(1, {{u"Pozostalo"_s, 5}, {u"Rezerwacja"_s, 5}, {u"Data"_s, DzienMarca(5).ToQDateTime()}});
    NowaPartia(2, {{u"Pozostalo"_s, 5}, {u"Data"_s, DzienMarca(1).ToQDateTime()}});
    NowaPartia(3, {{u"Status"_s, 0}});
    NowaPartia(4, {{u"Status"_s, 2}, {u"Rezerwacja"_s, 1}, {u"MagId"_s, drugi}});
    NowaPartia(5, {{u"Data"_s, DzienMarca(3).ToQDateTime()}});
    TFmQORWybPrtMag& o = Okno(false);
    ASSERT_EQ(o.CbFiltrStatusy->count(), 5);
    EXPECT_EQ(o.CbFiltrStatusy->itemText(1), u"z niezerowym stanem lub rezerwacją"_s);
    EXPECT_EQ(o.CbFiltrStatusy->currentIndex(), 2);
    // Rows by delivery date; lots without one first.
    EXPECT_EQ(Widoczne(), (QList<int>{4, 2, 5, 1}));
    // Filter 0 keeps lots with something free: lot 2 has 5 - 0 = 5, lot 1 has 5 - 5 = 0 and drops
    // out. Filter 1 lets lots 1 and 4 back in through their reservations. Filter 2 comes last so
    // that the warehouse checks below start from the default again.
    struct {
        int Filtr;
        QList<int> Idy;
    } const przypadki[] = {{0, {2}}, {1, {4, 2, 1}}, {3, {3}}, {4, {3, 4, 2, 5, 1}}, {2, {4, 2, 5, 1}}};
    for (const auto& p : przypadki) {
        Wybierz(o.CbFiltrStatusy, p.Filtr);
        EXPECT_EQ(FLista->FiltrStatusu, p.Filtr);
        EXPECT_EQ(Widoczne(), p.Idy) << p.Filtr;
        // After a pick the focus goes back to the grid, so the keyboard works on the rows at once.
        EXPECT_EQ(o.focusWidget(), o.GrWybor);
    }
    // "<wszystkie>", then the warehouses by name.
    ASSERT_EQ(o.CbFiltrMagazyn->count(), 3);
    EXPECT_EQ(o.CbFiltrMagazyn->itemText(0), u"<wszystkie>"_s);
    EXPECT_EQ(o.CbFiltrMagazyn->itemText(1), u"Główny"_s);
    Wybierz(o.CbFiltrMagazyn, 2);
    // The list stores the warehouse id, not the position in the box; -1 stands for all warehouses.
    EXPECT_EQ(FLista->FiltrMagazynu, drugi);
    EXPECT_EQ(Widoczne(), (QList<int>{4}));
    Wybierz(o.CbFiltrMagazyn, 0);
    EXPECT_EQ(FLista->FiltrMagazynu, -1);

    // A filter outside the list's range shows no item until one is picked; a list whose filters are fixed
    // keeps them.
    TFmQORWybPrtMag& stale = Okno(false, -1, [](TQORListaPrtMag& l) {
        // No choice has the number 7. The box then shows nothing selected and the list filters
        // nothing out, so all five lots appear.
        l.FiltrStatusu = 7;
        l.MoznaZmienicMagazyn = false;
    });
    EXPECT_EQ(stale.CbFiltrStatusy->currentIndex(), -1);
    EXPECT_EQ(Widoczne().size(), 5);
    EXPECT_FALSE(stale.CbFiltrMagazyn->isEnabled());
    EXPECT_FALSE(Przycisk(u"FiltrMagazyn"_s).GetEnabled());
    // Code can change the index of a disabled box, so this checks that the handler itself refuses
    // the change.
    Wybierz(stale.CbFiltrMagazyn, 2);
    EXPECT_EQ(FLista->FiltrMagazynu, -1);
    Wybierz(stale.CbFiltrStatusy, 3);
    EXPECT_EQ(Widoczne(), (QList<int>{3}));
}

TEST_P(WyborPartii, OdswiezenieTrzymaPartieAlboWiersz)
{
    // Delivery days 2, 4, 6 and 8 leave day 1 free for the lot that is later inserted in front.
    for (int pm = 1; pm <= 4; ++pm)
        NowaPartia(pm, {{u"Data"_s, DzienMarca(pm * 2).ToQDateTime()}});
    // A lot the filters leave out places the grid on its first row.
    EXPECT_EQ(Okno(false, 9).GrWybor->GetRow(), 0);
    TFmQORWybPrtMag& okno = Okno(false, 3);
    EXPECT_EQ(okno.GrWybor->GetRow(), 2);
    // A lot delivered earlier moves lot 3 one row down: the grid follows the lot.
    NowaPartia(5, {{u"Data"_s, DzienMarca(1).ToQDateTime()}});
    // With -1 no lot is asked for and the current one is kept by its id: lot 3 moves from row 2 to
    // row 3.
    okno.Odswiez(-1);
    EXPECT_EQ(Biezaca(), 3);
    EXPECT_EQ(okno.GrWybor->GetRow(), 3);
    // Gone from the list, the lot leaves its row index current.
    Baza().ExecSQL(u"update PrtMag set Status = 0 where PMId = 3"_s);
    Przycisk(u"Odswiez"_s).DoClick();
    // The rows were 5, 1, 2, 3, 4. Without lot 3, row 3 holds lot 4.
    EXPECT_EQ(okno.GrWybor->GetRow(), 3);
    EXPECT_EQ(Biezaca(), 4);
    // Past the end the last row stays current.
    Baza().ExecSQL(u"update PrtMag set Status = 0 where PMId = 4"_s);
    okno.Odswiez(-1);
    // Lots 5, 1 and 2 remain, so row 3 no longer exists and the last row, 2, takes over.
    EXPECT_EQ(okno.GrWybor->GetRow(), 2);
    EXPECT_EQ(Biezaca(), 2);
    // An empty list: nothing current, nothing to choose, print or open.
    Baza().ExecSQL(u"update PrtMag set Status = 0"_s);
    okno.Odswiez(-1);
    EXPECT_EQ(okno.GrWybor->GetRowCount(), 0);
    EXPECT_EQ(Biezaca(), -1);
    for (const QString& n : {u"Szczegoly"_s, u"Etykieta"_s})
        EXPECT_FALSE(Przycisk(n).GetEnabled()) << n.toStdString();
    // The direct call goes past the disabled buttons, so the method itself has to cope with an
    // empty list.
    okno.WykonajAkcjeWiersza(0, false);
    EXPECT_TRUE(Karty.isEmpty());
}

TEST_P(WyborPartii, KolumnyTekstyIObrazki)
{
    NowaPartia(1, {{u"Data"_s, DzienMarca(2).ToQDateTime()},
                   {u"CenaZak"_s, 12.5},
                   {u"Pozostalo"_s, 10},
                   {u"Rezerwacja"_s, 12.5},
                   {u"NrPartii"_s, u"L-1"_s}});
    NowaPartia(2, {{u"Status"_s, 0}, {u"Data"_s, DzienMarca(3).ToQDateTime()}});
    // Filter 4 lets the lot with status 0 in; its row is needed for the second picture checked
    // below.
    TFmQORWybPrtMag& o = Okno(false, -1, [](TQORListaPrtMag& l) { l.FiltrStatusu = 4; });
    TMSections& s = o.HdWybor->GetSections();
    ASSERT_EQ(s.GetCount(), 12);
    EXPECT_EQ(s.GetItem(6)->GetName(), u"CenaZak"_s);
    EXPECT_EQ(s.GetItem(3)->GetTitle(), u"Data ważności"_s);
    // The id text joins the goods id and the lot id with a slash.
    EXPECT_EQ(o.GrWyborGetText(0, 0), u"%1/1"_s.arg(Towar()));
    EXPECT_EQ(o.GrWyborGetText(2, 0), u"L-1"_s);
    EXPECT_EQ(o.GrWyborGetText(3, 0), QString());
    // Section numbers of the header differ from the list's column numbers: section 6 shows column
    // 9 and section 11 shows column 14.
    EXPECT_EQ(o.GrWyborGetText(6, 0), FLista->PodajTekstKolumny(9, 0));
    EXPECT_EQ(o.GrWyborGetText(11, 0), FLista->PodajTekstKolumny(14, 0));
    // Row 2 and column 12 lie just past the end, as two rows and twelve sections count from 0.
    // They must give an empty text and not fail.
    EXPECT_EQ(o.GrWyborGetText(0, 2), QString());
    EXPECT_EQ(o.GrWyborGetText(12, 0), QString());
    EXPECT_EQ(o.GrWyborGetGraphicNames(0), QStringList{u"Partia"_s});
    EXPECT_EQ(o.GrWyborGetGraphicNames(1), (QStringList{u"Partia"_s, u"ElementUsuniety"_s}));
    EXPECT_TRUE(o.GrWyborGetGraphicNames(2).isEmpty());

    // A right click keeps the cell's text for the clipboard; an empty cell leaves nothing to copy.
    o.GrWyborCellClick(2, 0, Qt::RightButton, false, false, o.mapToGlobal(QPoint(10, 10)));
    EXPECT_TRUE(o.KopiujWartoscKomorki->isEnabled());
    // An open popup menu takes over mouse and keyboard, so it is closed before the next step.
    o.PopMen->hide();
    o.KopiujWartoscKomorki->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), u"L-1"_s);
    o.GrWyborCellClick(3, 0, Qt::RightButton, false, false, o.mapToGlobal(QPoint(10, 10)));
    o.PopMen->hide();
    EXPECT_FALSE(o.KopiujWartoscKomorki->isEnabled());
}

// The status filter shows its longest choice whole in whatever font a machine draws "Arial" in.
TEST_P(WyborPartii, TheStatusFilterShowsEveryChoiceWhole)
{
    TFmQORWybPrtMag& o = Okno(true);
    QComboBox* statusy = o.CbFiltrStatusy;
    ASSERT_EQ(statusy->count(), 5);
    // The needed width is measured in the font in use, since the same text is wider or narrower on
    // another machine.
    const QFontMetrics miara = statusy->fontMetrics();
    int tekst = 0;
    for (int i = 0; i < statusy->count(); ++i)
        tekst = std::max(tekst, miara.horizontalAdvance(statusy->itemText(i)));
    QStyleOptionComboBox opcja;
    opcja.initFrom(statusy);
    // The style adds its frame and arrow to the width of the longest text, which gives the full
    // width the box needs.
    const int potrzebna =
        statusy->style()
            ->sizeFromContents(QStyle::CT_ComboBox, &opcja, QSize(tekst, miara.height()), statusy)
            .width();
    EXPECT_GE(statusy->width(), potrzebna);
    EXPECT_GE(statusy->width(), 233);
    // The widened box must still fit: the filter panel may not need more room than it has.
    EXPECT_LE(o.PanFiltry->layout()->minimumSize().width(), o.PanFiltry->width());
    ZachowajZdjecie(o, u"WyborPartii_statusy"_s);
}

TEST_P(WyborPartii, PrawaCenyISzczegolow)
{
    NowaPartia(1);
    // Right 13 covers the purchase price, as the export test that removes it alone shows, and 229
    // the lot card.
    BezPraw({13, 229});
    TFmQORWybPrtMag& o = Okno(false);
    // The price column is left out of the header, not just emptied, so the sections after it move
    // down by one.
    EXPECT_EQ(o.HdWybor->GetSections().Find(u"CenaZak"_s), nullptr);
    EXPECT_EQ(o.HdWybor->GetSections().GetCount(), 11);
    EXPECT_FALSE(Przycisk(u"Szczegoly"_s).GetVisible());
    // Browse mode: Enter and a double click would open the card, which the user may not.
    OknaTestowe::Klawisz(&o, Qt::Key_Return);
    o.GrWyborCellClick(0, 0, Qt::LeftButton, true, false, {});
    EXPECT_TRUE(Karty.isEmpty());
    // A result of 0 means the window was neither confirmed nor cancelled.
    EXPECT_EQ(o.PodajWynikModalny(), 0);
}

TEST_P(WyborPartii, EnterWgTrybu)
{
    NowaPartia(1, {{u"Data"_s, DzienMarca(1).ToQDateTime()}});
    NowaPartia(2, {{u"Data"_s, DzienMarca(2).ToQDateTime()}});
    // Choose mode: Enter is OK, Ctrl+Enter and Ctrl with a double click the card.
    TFmQORWybPrtMag& wybor = Okno(true, 2);
    EXPECT_EQ(wybor.windowTitle(), u"Wybierz partię towaru"_s);
    EXPECT_EQ(Przycisk(u"OK"_s).GetShortCutText(), u"F2, Enter"_s);
    EXPECT_EQ(Przycisk(u"Szczegoly"_s).GetShortCutText(), u"F7"_s);
    EXPECT_EQ(Przycisk(u"Anuluj"_s).GetText(), u"Bez wyboru"_s);
    OknaTestowe::Klawisz(&wybor, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Karty, QList<int>{2});
    // visualRect gives coordinates inside the viewport, so the double click is sent to the
    // viewport and not to the grid.
    const QRect komorka = wybor.GrWybor->visualRect(wybor.GrWybor->model()->index(0, 1));
    QTest::mouseDClick(wybor.GrWybor->viewport(), Qt::LeftButton, Qt::ControlModifier, komorka.center());
    EXPECT_EQ(Karty, (QList<int>{2, 1}));
    EXPECT_EQ(wybor.PodajWynikModalny(), 0);
    OknaTestowe::Klawisz(&wybor, Qt::Key_Return);
    // OK ends with result 1. The current lot is now 1, because the double click above also moved
    // the grid to row 0.
    EXPECT_EQ(wybor.PodajWynikModalny(), 1);
    EXPECT_EQ(Biezaca(), 1);

    // Browse mode: no OK, Enter opens the card; a card confirmed reloads the list.
    TFmQORWybPrtMag& przegladanie = Okno(false, 2);
    EXPECT_EQ(przegladanie.windowTitle(), u"Partie towaru"_s);
    EXPECT_FALSE(Przycisk(u"OK"_s).GetVisible());
    EXPECT_EQ(Przycisk(u"Szczegoly"_s).GetShortCutText(), u"F7, Enter"_s);
    EXPECT_EQ(Przycisk(u"Anuluj"_s).GetText(), u"Powrót"_s);
    Karty.clear();
    ZatwierdzKarte = true;
    // Added after the window loaded its two lots, so it can appear only if the confirmed card
    // caused a reload.
    NowaPartia(3, {{u"Data"_s, DzienMarca(3).ToQDateTime()}});
    OknaTestowe::Klawisz(&przegladanie, Qt::Key_Return);
    EXPECT_EQ(Karty, QList<int>{2});
    EXPECT_EQ(przegladanie.GrWybor->GetRowCount(), 3);
    EXPECT_EQ(przegladanie.PodajWynikModalny(), 0);
    // The label goes out for the stored lot.
    Przycisk(u"Etykieta"_s).DoClick();
    // The reload kept lot 2 current, so the label is printed for it and not for the new lot.
    EXPECT_EQ(Etykiety, QList<int>{2});
    // A lot gone since the load: the error shows, the window stays with its list.
    Baza().ExecSQL(u"delete from PrtMag where PMId = 2"_s);
    // Collects the messages shown while it exists, so it has to be created before the clicks.
    OknaTestowe::TOdpowiedzi odpowiedzi;
    Przycisk(u"Szczegoly"_s).DoClick();
    Przycisk(u"Etykieta"_s).DoClick();
    EXPECT_EQ(odpowiedzi.Pytania.size(), 2u);
    // The missing lot did not reach the card. The grid still has three rows, as the error does not
    // reload the list.
    EXPECT_EQ(Karty, QList<int>{2});
    EXPECT_EQ(przegladanie.GrWybor->GetRowCount(), 3);
    EXPECT_TRUE(przegladanie.isVisible());
}

TEST_P(WyborPartii, UkrywaniePowiazanych)
{
    for (int pm = 1; pm <= 3; ++pm)
        NowaPartia(pm, {{u"Data"_s, DzienMarca(pm).ToQDateTime()}});
    // Without lots of a line the box and F9 are hidden, and F9 does nothing.
    TFmQORWybPrtMag& bez = Okno(false);
    EXPECT_FALSE(bez.CbUkryjWybrane->isVisible());
    EXPECT_FALSE(bez.LblUkryjWybrane->isVisible());
    OknaTestowe::Klawisz(&bez, Qt::Key_F9);
    EXPECT_EQ(Widoczne().size(), 3);

    TMacSetOfIntegers powiazane;
    powiazane.Add(2);
    TFmQORWybPrtMag& o = Okno(false, -1, [&](TQORListaPrtMag& l) { l.PartiePozycji = &powiazane; });
    EXPECT_TRUE(o.CbUkryjWybrane->isVisible());
    // The box starts ticked, so linked lot 2 is hidden from the first load. F9 flips the box and
    // filters the rows again.
    EXPECT_TRUE(o.CbUkryjWybrane->isChecked());
    EXPECT_EQ(Widoczne(), (QList<int>{1, 3}));
    OknaTestowe::Klawisz(&o, Qt::Key_F9);
    EXPECT_FALSE(o.CbUkryjWybrane->isChecked());
    EXPECT_EQ(Widoczne(), (QList<int>{1, 2, 3}));
    OknaTestowe::Klawisz(&o, Qt::Key_F9);
    EXPECT_EQ(Widoczne(), (QList<int>{1, 3}));
}

TEST_P(WyborPartii, OknoNieZamykaSiePodczasWysylania)
{
    NowaPartia(1);
    TFmQORWybPrtMag& o = Okno(false);
    // No export has run here to create a mail module, so the test gives the window one to ask.
    o.ModulEmail = TPocztaWykazu::Utworz(W());
    TPocztaPartii::Wysyla = true;
    OknaTestowe::TOdpowiedzi odpowiedzi;
    OknaTestowe::Klawisz(&o, Qt::Key_Escape);
    EXPECT_TRUE(o.isVisible());
    // Stops the test if the message is missing, since the lines below read element 0.
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, u"Aktywne okno wysyłania wiadomości Email, zamknij okno wiadomości."_s);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"Uwaga"_s);
    EXPECT_EQ(odpowiedzi.Pytania[0].Flagi, 48);
    TPocztaPartii::Wysyla = false;
    // The same key now closes the window with result 2, the one for cancel.
    OknaTestowe::Klawisz(&o, Qt::Key_Escape);
    EXPECT_FALSE(o.isVisible());
    EXPECT_EQ(o.PodajWynikModalny(), 2);
}

TEST_P(WyborPartii, ListaOtwieraOknoPrzegladania)
{
    for (int pm = 1; pm <= 3; ++pm)
        NowaPartia(pm, {{u"Data"_s, DzienMarca(pm).ToQDateTime()}});
    // Makes this window the one that a lot list opens. The registration is global and is cleared
    // after the call, so that later tests do not meet it.
    TFmQORWybPrtMag::Zarejestruj();
    TQORListaPrtMag lista(W(), Towar());
    QString tytul;
    int biezaca = -1;
    // Set up before the list opens its window, because that call returns only after the window
    // closes. The callback copies what the test needs, then closes the window.
    OknaTestowe::PodczasOkna<TFmQORWybPrtMag>([&](TFmQORWybPrtMag& o) {
        tytul = o.windowTitle();
        o.PodajBiezacaPartie(biezaca);
        o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    lista.PokazWOknieWyboru(2);
    UstawOknoWyboruPartii({});
    EXPECT_EQ(tytul, u"Partie towaru"_s);
    EXPECT_EQ(biezaca, 2);
    EXPECT_EQ(lista.PodajLiczbe(), 3);
}
} // namespace

namespace
{
// Adds to the lot chooser fixture a temporary folder and export settings that point to it, so
// exported files can be read back and vanish with the test.
class EksportPartii : public WyborPartii
{
protected:
    void SetUp() override
    {
        WyborPartii::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(Katalog.isValid());
        Ustaw([](TQORKonfigXls&) {});
    }
    // The export settings of the database: files in the test's folder, kept, Latin 2.
    void Ustaw(const std::function<void(TQORKonfigXls&)>& zmiana)
    {
        // The usual values are written first and the caller's change last, so a test names just
        // what differs and an earlier change to these fields does not linger.
        TQORKonfigXls k(W());
        k.KatalogEksp = Katalog.path();
        k.PoczatekNazwyEksp = u"XLS"_s;
        k.StronaKodowa = 1;
        k.Rozszerzenie = 1;
        k.AkcjaEksportu = 1;
        zmiana(k);
        k.ZapiszUstawienia();
    }
    // The name is made of the configured prefix, an underscore and the list's own name.
    QString Plik() const { return Katalog.path() + u"/XLS_Partie.xlsx"_s; }

    QTemporaryDir Katalog;
};
TRELVO_NA_OBU_SILNIKACH(EksportPartii);

TEST_P(EksportPartii, ArkuszListyPartii)
{
    NowaPartia(1, {{u"Data"_s, DzienMarca(2).ToQDateTime()},
                   {u"DataWazn"_s, DzienMarca(30).ToQDateTime()},
                   {u"CenaZak"_s, 1234.5},
                   {u"Dostarczono"_s, 20},
                   {u"Pozostalo"_s, 10},
                   {u"Rezerwacja"_s, 12.5},
                   {u"NrPartii"_s, u"Żółta"_s}});
    NowaPartia(2, {{u"Stawka"_s, -1}, {u"Data"_s, DzienMarca(3).ToQDateTime()}});
    Baza().ExecSQL(u"update Towar set Nazwa = 'Jabłka' where TowId = :T"_s, {{u"T"_s, Towar()}});
    // The name was changed by SQL behind the goods buffer, so the buffer is reloaded before the
    // window takes the name from it.
    W()->WczytajBuforTowarow(false, TQORBuforTowarow::ssNazwa);
    TFmQORWybPrtMag& o = Okno(false);
    EXPECT_EQ(o.EdTowNazwa->text(), u"Jabłka"_s);
    o.PMDrukujEksportXls->trigger();
    // Action 1 saves the file without opening it, and a plain export sends no mail.
    EXPECT_TRUE(Otwarte.isEmpty());
    EXPECT_TRUE(TPocztaPartii::Wyslane.isEmpty());
    ASSERT_TRUE(QFile::exists(Plik()));
    TSkoroszyt s;
    s.Otworz(Plik());
    ASSERT_EQ(s.IleArkuszy(), 1);
    EXPECT_EQ(s.NazwaArkusza(1), u"Lista_Partii_Towaru"_s);
    // Texts read back through the export's code page.
    auto tekst = [&](int w, int k) {
        return TKomorkiSkoroszytu::PodajTekstKomorki(s, 1, w, k, TKomorkiSkoroszytu::Tekst, 1);
    };
    // The sheet's content begins in column 2. The heading fills the rows above, the column titles
    // stand in row 9 and the lots start in row 10.
    EXPECT_EQ(tekst(2, 2), u"Lista partii towaru"_s);
    EXPECT_EQ(tekst(3, 2), u"Data:"_s);
    EXPECT_TRUE(TKomorkiSkoroszytu::CzyFormatDaty(s.FormatKomorki(1, 3, 3)));
    // The cast drops the fraction, which is the time of day, so that just the day is compared.
    EXPECT_EQ(int(s.DataCzas(s.Wartosc(1, 3, 3))), int(Baza().PobierzCzasSerwera().Value()));
    EXPECT_EQ(tekst(5, 2), u"Towar:"_s);
    EXPECT_EQ(tekst(5, 3), u"Jabłka"_s);
    EXPECT_EQ(tekst(6, 3), u"<wszystkie>"_s);
    EXPECT_EQ(tekst(7, 2), u"Status partii:"_s);
    EXPECT_EQ(tekst(7, 3), u"aktywne"_s);
    EXPECT_EQ(tekst(9, 2), u"Id partii"_s);
    EXPECT_EQ(tekst(9, 11), u"Pozostało"_s);
    EXPECT_EQ(tekst(9, 13), u"Dostępne"_s);
    EXPECT_EQ(tekst(10, 2), u"%1/1"_s.arg(Towar()));
    EXPECT_EQ(tekst(10, 4), u"Żółta"_s);
    // Numbers from the lot's values, dates as dates, rates as fractions; the exempt label stays a text.
    const struct {
        int Wiersz, Kolumna;
        double Liczba;
    } liczby[] = {{10, 8, 1234.5}, {10, 10, 20}, {10, 11, 10}, {10, 12, 12.5}, {10, 13, -2.5}, {10, 9, 0.23}};
    // Column 13 is what is left minus what is reserved, 10 - 12.5 = -2.5, and may be negative.
    // Column 9 holds a rate of 23% as 0.23.
    for (const auto& l : liczby) {
        double x = 0;
        // AsNumber must succeed, so a number that was written as text would be caught here.
        EXPECT_TRUE(s.Wartosc(1, l.Wiersz, l.Kolumna).AsNumber(x)) << l.Kolumna;
        EXPECT_DOUBLE_EQ(x, l.Liczba) << l.Kolumna;
    }
    // This format shows the stored 0.23 as 23%.
    EXPECT_EQ(s.FormatKomorki(1, 10, 9), u"0%"_s);
    EXPECT_TRUE(TKomorkiSkoroszytu::CzyFormatDaty(s.FormatKomorki(1, 10, 5)));
    EXPECT_EQ(s.DataCzas(s.Wartosc(1, 10, 5)), DzienMarca(30).Value());
    EXPECT_EQ(s.DataCzas(s.Wartosc(1, 10, 6)), DzienMarca(2).Value());
    // Row 11 is lot 2, whose rate of -1 is no percentage, so the cell takes the list's own text
    // for it.
    EXPECT_EQ(s.Wartosc(1, 11, 9).Rodzaj, TWartoscKomorki::Tekst);
    EXPECT_EQ(s.Wartosc(1, 11, 9).Napis, FLista->PodajTekstKolumny(10, 1));
    // Nine rows of heading and titles plus two lots make 11, with nothing written below them.
    EXPECT_EQ(s.IleWierszy(1), 11);
}

TEST_P(EksportPartii, BezPrawaCenyIPustaLista)
{
    // The export settings from SetUp are stored in the database, so they still hold after the new
    // log-in.
    BezPraw({13});
    TFmQORWybPrtMag& o = Okno(false);
    o.PMDrukujEksportXls->trigger();
    TSkoroszyt s;
    s.Otworz(Plik());
    // Heading and titles only, without the purchase price.
    EXPECT_EQ(s.IleWierszy(1), 9);
    // Eleven titles, the twelve less the price, start in column 2 and so end in column 12.
    EXPECT_EQ(s.IleKolumn(1), 12);
    for (int k = 2; k <= 12; ++k)
        EXPECT_NE(s.Wartosc(1, 9, k).Napis, u"Cena zak."_s);
}

TEST_P(EksportPartii, AkcjaEksportu)
{
    NowaPartia(1);
    const struct {
        int Akcja;
        bool Zapisany;
        bool Otwarty;
    } przypadki[] = {
        {0, true, true}, {2, true, true}, {1, true, false}, {7, false, false}, {-1, false, false}};
    for (const auto& p : przypadki) {
        // A file left by the previous case would make the check for a saved file pass wrongly.
        QFile::remove(Plik());
        Otwarte.clear();
        Ustaw([&](TQORKonfigXls& k) { k.AkcjaEksportu = p.Akcja; });
        Okno(false).PMDrukujEksportXls->trigger();
        // An action outside 0 to 2 saves nothing and opens nothing.
        EXPECT_EQ(QFile::exists(Plik()), p.Zapisany) << p.Akcja;
        // Actions 0 and 2 also open the file; 1 just saves it.
        EXPECT_EQ(Otwarte, p.Otwarty ? QStringList{Plik()} : QStringList()) << p.Akcja;
    }
    // The older format is written as xlsx under a name that says so.
    QFile::remove(Plik());
    Otwarte.clear();
    Ustaw([](TQORKonfigXls& k) {
        k.Rozszerzenie = 0;
        k.AkcjaEksportu = 0;
    });
    Okno(false).PMDrukujEksportXls->trigger();
    // The opened path ends in .xlsx although the setting asks for the older format.
    EXPECT_EQ(Otwarte, QStringList{Plik()});
    EXPECT_FALSE(QFile::exists(Katalog.path() + u"/XLS_Partie.xls"_s));
}

TEST_P(EksportPartii, MagazynSpozaListyUzytkownika)
{
    Baza().ExecSQL(u"insert into Magazyn (Nazwa) values ('Obcy')"_s);
    const int obcy = Baza().PobierzAutoId();
    NowaPartia(1, {{u"MagId"_s, obcy}});
    NowaPartia(2);
    // Links the user to the main warehouse alone. The setting below turns such links on, and the
    // new session then works under them.
    Baza().ExecSQL(u"insert into PowiazanieUz (UzId, RodzajPow, Id) values (:U, 2000, :M)"_s,
                   {{u"U"_s, Baza().GetUzId()}, {u"M"_s, Magazyn()}});
    Baza().ExecSQL(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) "
                   "values ('Wykazy', 'PrzydzialUzytkownikowDoMagazynow', '1')"_s);
    NowaSesja();
    TFmQORWybPrtMag& o = Okno(false, -1, [&](TQORListaPrtMag& l) { l.FiltrMagazynu = obcy; });
    EXPECT_EQ(Widoczne(), QList<int>{1});
    // The box offers a warehouse outside the user's own because the list is already filtered by
    // it.
    EXPECT_EQ(o.CbFiltrMagazyn->currentText(), u"Obcy"_s);
    o.PMDrukujEksportXls->trigger();
    TSkoroszyt s;
    s.Otworz(Plik());
    EXPECT_EQ(TKomorkiSkoroszytu::PodajTekstKomorki(s, 1, 6, 3, TKomorkiSkoroszytu::Tekst, 1), u"Obcy"_s);
    // Picking the warehouse again reloads nothing; "<wszystkie>" lifts the filter.
    Wybierz(o.CbFiltrMagazyn, o.CbFiltrMagazyn->currentIndex());
    EXPECT_EQ(FLista->FiltrMagazynu, obcy);
    Wybierz(o.CbFiltrMagazyn, 0);
    EXPECT_EQ(FLista->FiltrMagazynu, -1);
    // Lifting the filter shows both lots, the one in the other warehouse included.
    EXPECT_EQ(Widoczne().size(), 2);
}

TEST_P(EksportPartii, EksportNaEmail)
{
    NowaPartia(1);
    // Kept so that the variable can be set back before the plain export at the end.
    const QByteArray tmp = qgetenv("TMPDIR");
    const QString tymczasowy = Katalog.path() + u"/tmp"_s;
    ASSERT_TRUE(QDir().mkpath(tymczasowy));
    // Qt takes its temporary folder from TMPDIR on Unix, so the mailed file lands inside the
    // test's own folder.
    qputenv("TMPDIR", tymczasowy.toUtf8());
    TFmQORWybPrtMag& o = Okno(false);
    // Typed straight into the field: the mail subject checked below is built from this text, not
    // from the database.
    o.EdTowNazwa->setText(u"Jabłka"_s);
    o.PMDrukujEksportXlsNaEmail->trigger();
    ASSERT_EQ(TPocztaPartii::Wyslane.size(), 1);
    const QString plik = TPocztaPartii::Wyslane[0];
    // In the program's private folder, under the list's name, the user's alone.
    EXPECT_TRUE(plik.startsWith(tymczasowy + u"/trelvo-"_s)) << plik.toStdString();
    EXPECT_EQ(QFileInfo(plik).fileName(), u"XLS_Partie.xlsx"_s);
    EXPECT_TRUE(QFile::exists(plik));
    // The owner's bits are masked out and nothing may remain, so group and others have no access.
    // Qt reports the current user's bits apart from the owner's, hence both pairs.
    EXPECT_EQ(QFile::permissions(plik) & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                           QFileDevice::WriteUser),
              QFileDevice::Permissions());
    EXPECT_EQ(TPocztaPartii::Typ, u"Lista partii"_s);
    EXPECT_EQ(TPocztaPartii::Temat, u"Lista partii towaru Jabłka"_s);
    EXPECT_TRUE(Otwarte.isEmpty());
    // The flag has to fall once the mail is sent, or the next plain export would be mailed too.
    EXPECT_FALSE(o.EksportNaEmail);

    // A failed export sends nothing, not even the file of the export before it.
    // (No private folder can be made where the temporary folder is a file.)
    QFile zajety(Katalog.path() + u"/zajety"_s);
    ASSERT_TRUE(zajety.open(QIODevice::WriteOnly));
    zajety.close();
    qputenv("TMPDIR", QFile::encodeName(zajety.fileName()));
    {
        // The block ends the collecting of messages before the plain export below.
        OknaTestowe::TOdpowiedzi odpowiedzi;
        o.PMDrukujEksportXlsNaEmail->trigger();
        EXPECT_EQ(odpowiedzi.Pytania.size(), 1u);
    }
    qputenv("TMPDIR", tmp);
    EXPECT_EQ(TPocztaPartii::Wyslane.size(), 1);
    // The path of the earlier file is cleared as well, so nothing is left to attach by mistake.
    EXPECT_TRUE(o.PlikEksportu.isEmpty());
    // A plain export after it is not mailed.
    o.PMDrukujEksportXls->trigger();
    EXPECT_TRUE(QFile::exists(Plik()));
    EXPECT_EQ(TPocztaPartii::Wyslane.size(), 1);
}
} // namespace
