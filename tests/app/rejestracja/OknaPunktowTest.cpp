// The dialogs the program's start-up puts behind the seams of the lower folders, answered offscreen as a
// user answers them.

#include "app/ui/RejestracjaProgramu.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "devices/DmQORKasa.h"
#include "devices/ui/FmQORFormularzKasy.h"
#include "exchange/DmQOREDI.h"
#include "exchange/OknoZapisuEdi.h"
#include "exchange/PytanieImportuFtp.h"
#include "exchange/ui/FmQORImportEdiZFtp.h"
#include "goods/QORAsTreeNode.h"
#include "goods/ui/FmQORDrzewkoAsortymentow.h"
#include "goods/ui/ModelDrzewkaAsortymentow.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "lists/ui/FmQORWykLadWTleOkno.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/ui/FmQORCzyImportowacZInwMobilnego.h"
#include "tests/support/BazaTest.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// Fills the program's hooks as its start-up does, then calls the hooks and dialog functions on a
// test database and checks what they return and what they leave behind. A modal dialog blocks its
// caller, so a test hands WOknie a step before it makes the call. A timer ticking in the dialog's
// own event loop finds the window, runs the step and lets the call return. Wykazy and Edi are
// built anew for each test, Edi on top of Wykazy.
class OknaPunktowTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself.
        if (IsSkipped())
            return;
        // The tests reach the windows through hooks such as TUslugiKartyTowaru::Biezace(), so
        // these are filled before a test body runs.
        ZarejestrujUslugiProgramu();
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        Wykazy->WczytajWszystkieGrupy();
        Edi = TDmQORWDBase::Utworz<TDmQOREDI>(nullptr, Wykazy.get());
    }
    void TearDown() override
    {
        // Edi was given a plain pointer to Wykazy, and Wykazy one to the database, so they go in
        // the reverse order of their making and before the base closes up.
        Edi.reset();
        Wykazy.reset();
        BazaTest::TearDown();
    }

    // Runs the step, which closes the window, on the first modal window of the kind.
    template <class T> void WOknie(std::function<void(T&)> krok)
    {
        // Answers false until the active modal window is a T, so the timer asks again at its next
        // tick. With no modal window the cast gives null, which counts as not yet.
        Krok = [krok] {
            auto* okno = dynamic_cast<T*>(QApplication::activeModalWidget());
            if (okno == nullptr)
                return false;
            krok(*okno);
            return true;
        };
        Czasomierz.setInterval(10);
        // Without this a second WOknie in the same test would leave the first connection in place,
        // and each tick would try the step twice.
        QObject::disconnect(&Czasomierz, nullptr, nullptr, nullptr);
        QObject::connect(&Czasomierz, &QTimer::timeout, [this] {
            // A step that has run is dropped, so it can't answer a later window of the same kind.
            // The timer goes on ticking, but with Krok empty a tick does nothing.
            if (Krok && Krok())
                Krok = {};
        });
        Czasomierz.start();
    }

    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TDmQORWDBase::TModul<TDmQOREDI> Edi;
    QTimer Czasomierz;
    std::function<bool()> Krok;
};

TRELVO_NA_OBU_SILNIKACH(OknaPunktowTest);

TEST_P(OknaPunktowTest, TheFtpQuestionOfAnImportAnswersWithTheCheckedChoice)
{
    // The choice follows from how many times Down is pressed before Return: none, one or two. The
    // last row moves to the second choice and then presses Escape, so it shows that a cancel wins
    // over what is marked.
    const struct {
        std::vector<Qt::Key> Klawisze;
        TWyborImportuFtp Wybor;
    } przypadki[] = {
        {{Qt::Key_Return}, wifPobierz},
        {{Qt::Key_Down, Qt::Key_Return}, wifBezPobierania},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, wifUstawieniaSterownika},
        {{Qt::Key_Down, Qt::Key_Escape}, wifAnuluj},
    };
    for (const auto& p : przypadki) {
        const std::vector<Qt::Key> klawisze = p.Klawisze;
        WOknie<TFmQORImportEdiZFtp>([klawisze](TFmQORImportEdiZFtp& o) {
            // A key may move the focus, so the receiver is looked up again for each one. With no
            // focused child the window itself gets the key.
            for (Qt::Key k : klawisze)
                QTest::keyClick(o.focusWidget() != nullptr ? o.focusWidget() : &o, k);
        });
        EXPECT_EQ(ZapytajOImportEdiZFtp(*Edi), p.Wybor) << p.Klawisze.size();
    }
}

TEST_P(OknaPunktowTest, TheExportSaveDialogTakesTheChosenFileOrStopsOnCancel)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    Edi->KatalogPlikuDocelowego = katalog.path();
    Edi->NazwaPlikuDocelowego = u"dok.edi"_s;
    // Descriptions and masks alternate between the bars. The first description already carries its
    // mask and comes out as it is; the second has none, so the dialog shows it with (*.*) added.
    Edi->FiltrPlikuDocelowego = u"EDI (*.edi)|*.edi|Wszystkie pliki|*.*"_s;

    QString tytul, nazwa;
    QStringList filtry;
    // The step fills the test's locals by reference. That holds because the dialog opens and
    // closes inside the call below, while they are still in scope.
    WOknie<QFileDialog>([&](QFileDialog& o) {
        tytul = o.windowTitle();
        filtry = o.nameFilters();
        // fileNameEdit is the object name of the name box in Qt's own file dialog. A native dialog
        // has no such child, so the step needs the Qt one.
        nazwa = o.findChild<QLineEdit*>(u"fileNameEdit"_s)->text();
        o.findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(u"inny.edi"_s);
        // The file dialog's own OK, which takes the typed name.
        static_cast<QDialog&>(o).accept();
    });
    EXPECT_TRUE(WybierzPlikZapisuEDI(*Edi));
    EXPECT_EQ(tytul, u"EKSPORT EDI: podaj nazwę dla nowego pliku"_s);
    EXPECT_EQ(filtry, (QStringList{u"EDI (*.edi)"_s, u"Wszystkie pliki (*.*)"_s}));
    EXPECT_EQ(nazwa, u"dok.edi"_s) << "opens on the converter's proposed name";
    EXPECT_EQ(QFileInfo(Edi->NazwaPlikuDocelowego), QFileInfo(QDir(katalog.path()).filePath(u"inny.edi"_s)));

    // Put back to the bare name, so that the check after the cancel can tell an untouched field
    // from one written again.
    Edi->NazwaPlikuDocelowego = u"dok.edi"_s;
    WOknie<QFileDialog>([](QFileDialog& o) { o.reject(); });
    EXPECT_FALSE(WybierzPlikZapisuEDI(*Edi));
    EXPECT_EQ(Edi->NazwaPlikuDocelowego, u"dok.edi"_s);
}

TEST_P(OknaPunktowTest, TheHighlightColourIsChosenInTheColourDialog)
{
    TMCfgParam& kolor = *Wykazy->PodajParametr(636);
    // With -1 stored the dialog is expected to open on white, which the step records before it
    // picks anything.
    kolor.SetAsInteger(-1);
    QColor otwarty;
    WOknie<QColorDialog>([&](QColorDialog& o) {
        otwarty = o.currentColor();
        o.setCurrentColor(QColor(0, 0, 255));
        o.accept();
    });
    bool wDol = false;
    // Calls the handler of the parameter's button directly. It returns only when the dialog is
    // closed, so the value can be read on the next line.
    kolor.OnBtnClick(kolor, wDol);
    EXPECT_EQ(otwarty, QColor(Qt::white));
    // Blue 255 is stored as 255 << 16 = 0xFF0000. Pure blue tells the two byte orders apart, for
    // with red in the high byte it would be 0x0000FF; green would look the same in both.
    EXPECT_EQ(kolor.GetAsInteger(), 0xFF0000) << "blue in the high byte, as stored colours are kept";

    WOknie<QColorDialog>([](QColorDialog& o) {
        o.setCurrentColor(QColor(0, 255, 0));
        o.reject();
    });
    kolor.OnBtnClick(kolor, wDol);
    EXPECT_EQ(kolor.GetAsInteger(), 0xFF0000) << "cancel keeps the colour it opened on";
}

TEST_P(OknaPunktowTest, TheWholesalerIsTheFirstActiveContractorWithTheConfiguredTaxNumber)
{
    const auto& hurtownia = TUslugiFormularzaKontrahenta::Biezace().IdKontrahentaHurtowni;
    EXPECT_EQ(hurtownia(Wykazy.get()), -1) << "none configured";
    // Each row tests one rule. Stara has the right number but is inactive, Inna's number differs
    // in its last digit, Hurt matches once PL and the spaces are left out, and Druga matches too
    // but was inserted later. The answer must be Hurt.
    for (const char* wiersz : {"'Stara', '526-000-12-46', 0", "'Inna', '5260001247', 1",
                               "'Hurt', 'PL 526 000 12 46', 1", "'Druga', '5260001246', 1"})
        Baza().ExecSQL(
            u"insert into Kontrahent (Nazwa, NIP, Aktywny) values (%1)"_s.arg(QLatin1StringView(wiersz)));
    const int hurt = Otworz(u"select KontrId from Kontrahent where Nazwa = 'Hurt'"_s)
                         ->GetFields()
                         .GetField(0)
                         ->GetAsInteger();
    // Another integration's tax number names no wholesaler of the card.
    Baza().ZapiszWartoscKonfiguracji(u"HurvoSrvKK"_s, u"NIP_Kont_Hurvo"_s, u"5260001246"_s);
    EXPECT_EQ(hurtownia(Wykazy.get()), -1);
    Baza().ZapiszWartoscKonfiguracji(u"ZeltivSrvKK"_s, u"NIP_Kont_Zeltiv"_s, u"526-000-12-46"_s);
    EXPECT_EQ(hurtownia(Wykazy.get()), hurt);
    // No contractor has this number, so the hook must answer -1 and not the one it found before.
    Baza().ZapiszWartoscKonfiguracji(u"ZeltivSrvKK"_s, u"NIP_Kont_Zeltiv"_s, u"999"_s);
    EXPECT_EQ(hurtownia(Wykazy.get()), -1);
}

TEST_P(OknaPunktowTest, TheDeviceWindowMarksItsAssortmentsOnTheGoodsTree)
{
    Baza().ExecSQL(u"insert into Asort (AsId, Nazwa) values (7, 'Pieczywo'), (8, 'Nabiał')"_s);
    auto kasa = TDmQORWDBase::Utworz<TDmQORKasa>(nullptr, Wykazy.get());
    kasa->UstawRodzaj(1);
    // Marked before the window is built, so the tree must open with Nabiał (8) checked and
    // Pieczywo (7) unchecked.
    kasa->Asortymenty.Add(-1, 8);
    TFmQORFormularzKasy okno(nullptr, kasa.get());
    auto* drzewko = okno.PanAsortymenty->findChild<TFmQORDrzewkoAsortymentow*>();
    ASSERT_NE(drzewko, nullptr);
    ASSERT_NE(okno.DrzewkoAsortymentow, nullptr);
    EXPECT_EQ(okno.DrzewkoAsortymentow->PodajSiatke(), drzewko->GrAsortymenty);
    // Gives the row now holding the name, or -1. Row numbers depend on what is expanded, so it is
    // asked only after the root has been opened.
    auto wiersz = [&](const QString& nazwa) {
        for (int i = 0; i < drzewko->PodajLiczbeWierszy(); ++i)
            if (drzewko->PodajWezel(i)->Nazwa.trimmed() == nazwa)
                return i;
        return -1;
    };
    TModelDrzewkaAsortymentow& model = *drzewko->PodajModel();
    // The root opens collapsed, as for any user.
    drzewko->GrAsortymentyExpandOrCollapseTreeBranch(0, true);
    const int pieczywo = wiersz(u"Pieczywo"_s);
    ASSERT_GE(pieczywo, 0);
    ASSERT_GE(wiersz(u"Nabiał"_s), 0);
    EXPECT_EQ(model.index(wiersz(u"Nabiał"_s), 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(model.index(pieczywo, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // The test's login holds the right to assign.
    EXPECT_EQ(drzewko->CzyTylkoDoOdczytu(), !okno.CzyMaPrawoAsortymentow());
    okno.DrzewkoAsortymentow->UstawTylkoOdczyt(true);
    // A refused mark must show in both places: setData answers false, and the device's set doesn't
    // get the pair (-1, 7).
    EXPECT_FALSE(model.setData(model.index(pieczywo, 0), int(Qt::Checked), Qt::CheckStateRole));
    EXPECT_FALSE(kasa->Asortymenty.Contains(-1, 7));
    okno.DrzewkoAsortymentow->UstawTylkoOdczyt(false);
    EXPECT_TRUE(model.setData(model.index(pieczywo, 0), int(Qt::Checked), Qt::CheckStateRole));
    EXPECT_TRUE(kasa->Asortymenty.Contains(-1, 7)) << "the mark goes into the device's own set";
}

TEST_P(OknaPunktowTest, TheGoodsCardCountsTheRecipeAndCartonTemplatesOfTheGoods)
{
    Baza().ExecSQL(u"insert into Towar (Kod, Nazwa) values ('X', 'Chleb'), ('Y', 'Mąka'), ('Z', 'Sól')"_s);
    auto towar = [&](const char* kod) {
        return Otworz(u"select TowId from Towar where Kod = :K"_s, {{u"K"_s, QString::fromLatin1(kod)}})
            ->GetFields()
            .GetField(0)
            ->GetAsInteger();
    };
    const int x = towar("X"), y = towar("Y"), z = towar("Z");
    // Writes a template and its positions in the order given and returns its id. The quantity goes
    // into IloscPlus with its sign, so a used-up item is stored as -1 there and IloscMinus stays
    // 0.
    auto wzorzec = [&](const QString& nazwa, std::initializer_list<std::pair<int, int>> pozycje) {
        Baza().ExecSQL(u"insert into Wzorzec (TypWzorca, Nazwa, Automatyczny) values (0, :N, 0)"_s,
                       {{u"N"_s, nazwa}});
        // Read before the positions are inserted, because each of those is an insert of its own.
        const int id = Baza().PobierzAutoId();
        // The first pair gets Kolejnosc 1. The expected counts below fit the goods standing first,
        // so the order of the pairs matters.
        int k = 1;
        for (auto [towId, plus] : pozycje)
            Baza().ExecSQL(u"insert into PozWz (WzId, Kolejnosc, TowId, IloscPlus, IloscMinus) "
                           "values (:W, :K, :T, :P, 0)"_s,
                           {{u"W"_s, id}, {u"K"_s, k++}, {u"T"_s, towId}, {u"P"_s, plus}});
        return id;
    };
    const int niepelny = wzorzec(u"Dwa"_s, {{x, 2}, {y, -1}});
    const int karton = wzorzec(u"Karton"_s, {{x, -1}, {y, 6}});
    const int receptura = wzorzec(u"Receptura"_s, {{x, 1}, {y, -1}, {z, -1}});
    wzorzec(u"Sól"_s, {{z, 1}, {x, -1}});

    const auto& pobierz = TUslugiKartyTowaru::Biezace().PobierzWzorceTowaru;
    // x stands first in Dwa, Karton and Receptura, and its count is 3 whichever kind is asked for;
    // Sól, where it comes second, adds nothing. The kind decides only which id comes back. y
    // stands first nowhere, so it has no id, a count of 0 and no valid template.
    const struct {
        int TowId;
        bool Receptura;
        int Id, Liczba;
        bool Poprawny;
    } przypadki[] = {
        {x, true, receptura, 3, true},
        {x, false, karton, 3, true},
        {y, true, -1, 0, false},
    };
    for (const auto& p : przypadki) {
        const TUslugiKartyTowaru::TWzorce w = pobierz(Wykazy.get(), p.TowId, p.Receptura);
        EXPECT_EQ(w.Id, p.Id) << p.TowId << p.Receptura;
        EXPECT_EQ(w.Liczba, p.Liczba) << p.TowId << p.Receptura;
        EXPECT_EQ(w.CzyPoprawny, p.Poprawny) << p.TowId << p.Receptura;
    }
    // The goods dialogs' recipe lookup, which the card's recipe button asks, counts the same recipes.
    int wzorzecReceptury = -1;
    // The count is the result and the id comes back through the last argument. That was preset to
    // -1, so a call that left it alone would fail the next check.
    EXPECT_EQ(TUslugiKartyTowaru::Biezace().Dialogi->PobierzWzorceTowaru(Wykazy.get(), x, wzorzecReceptury),
              3);
    EXPECT_EQ(wzorzecReceptury, receptura);
    // Only the incomplete template left: it is the one to open, and it is no valid one.
    Baza().ExecSQL(u"delete from PozWz where WzId in (:K, :R)"_s, {{u"K"_s, karton}, {u"R"_s, receptura}});
    // Only the positions were deleted and the headers of Karton and Receptura remain, yet the
    // count drops from 3 to 1: a template without positions isn't counted.
    const TUslugiKartyTowaru::TWzorce w = pobierz(Wykazy.get(), x, true);
    EXPECT_EQ(w.Id, niepelny);
    EXPECT_EQ(w.Liczba, 1);
    EXPECT_FALSE(w.CzyPoprawny);
}

// Only the mobile application's documents are offered, under the import's own title; one taken before is
// taken again only after the question.
TEST_P(OknaPunktowTest, TheMobileStockTakingDataAreChosenInTheBackgroundDocumentList)
{
    const QString dzis = TdtTools::ToDBField(TDateTime::Today(), TdtTools::dtfDBDate);
    // Documents 1 and 2 have the type the list offers and 3 has another, so two rows are expected.
    // The numbers M1 to M3 follow the ids.
    for (const auto& [id, typ] : {std::pair{1, 981}, {2, 981}, {3, 33}})
        Baza().ExecSQL(u"insert into Dok (DokId, TypDok, NrDok, Data) values (:id, :t, :nr, "_s + dzis +
                           u")"_s,
                       {{u"id"_s, id}, {u"t"_s, typ}, {u"nr"_s, u"M%1"_s.arg(id)}});
    // The step below answers only the background list. Any other modal window would stay open and
    // block the call.
    ASSERT_TRUE(Wykazy->CzyNowyWykazDokumentow());
    int wiersze = -1;
    QString tytul;
    WOknie<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        // The list fills while the window is open, so counting or choosing earlier could meet a
        // half-read list. EXPECT lets the step go on after a timeout, so the window is still
        // closed.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return o.CzyIndeksKompletny() && o.GrTabela->GetRowCount() == 2; }, 20000));
        wiersze = o.GrTabela->GetRowCount();
        tytul = o.windowTitle();
        const TMSection* nr = o.HdTabela->GetSections().Find(u"NrDok"_s);
        // The row is found by its displayed number, so the test doesn't depend on the order of the
        // list. If the column isn't there the loop doesn't run.
        for (int w = 0; nr != nullptr && w < o.GrTabela->GetRowCount(); ++w) {
            QString t;
            o.GrTabela->OnGetText(nr->GetIndex(), w, t);
            if (t == u"M2"_s)
                o.GrTabela->SetRow(w);
        }
        o.PodajStatBar()->FindButton(u"OK"_s)->click();
    });
    TMacSetOfIntegers zaimportowane;
    // Document 1 counts as already taken. The step picks 2, which isn't in the set, so no question
    // comes up for it to answer.
    zaimportowane.Add(1);
    EXPECT_EQ(WybierzDaneZInwMobilnego(Wykazy.get(), true, &zaimportowane), 2);
    EXPECT_EQ(wiersze, 2);
    EXPECT_TRUE(tytul.startsWith(u"Wybierz dane wyeksportowane z mobilnego inwentaryzatora"_s))
        << tytul.toStdString();

    WOknie<TFmQORWykLadWTleOkno>(
        [](TFmQORWykLadWTleOkno& o) { o.PodajStatBar()->FindButton(u"Anuluj"_s)->click(); });
    // A cancel gives -1, which can't be mistaken for one of the document ids inserted above.
    EXPECT_EQ(WybierzDaneZInwMobilnego(Wykazy.get(), true, &zaimportowane), -1);
}

} // namespace
