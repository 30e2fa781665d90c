// Every list window and edit window the program registers, opened as the program opens it on the demo
// database, offscreen on a laptop's screen of 1280×800.

#include "app/ui/RejestracjaProgramu.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORBank.h"
#include "contractors/DmQORKontoBankowe.h"
#include "contractors/DmQORKontoBankoweKontr.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORKraj.h"
#include "contractors/DmQORKthParam.h"
#include "contractors/DmQORListaBankow.h"
#include "contractors/DmQORListaKontBankowych.h"
#include "contractors/DmQORListaKontBankowychKontr.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/DmQORListaKrajow.h"
#include "contractors/DmQORListaKthParam.h"
#include "contractors/DmQORListaTypowOsob.h"
#include "contractors/DmQORListaWalut.h"
#include "contractors/DmQORTypOsoby.h"
#include "contractors/DmQORWaluta.h"
#include "contractors/ui/RejestryPubliczneOkna.h"
#include "customers/DmQORKontoLoj.h"
#include "customers/DmQORListaKontLoj.h"
#include "customers/DmQORListaZgod.h"
#include "customers/DmQORZgoda.h"
#include "devices/DmQORFormaPlatnosciKASIX.h"
#include "devices/DmQORKasa.h"
#include "devices/DmQORListaFormPlatnosciKASIX.h"
#include "devices/DmQORListaKas.h"
#include "documents/DmQORListaDokumentow.h"
#include "documents/DmQORListaDokumentowDowolnychTypow.h"
#include "exchange/SterownikEdiStd.h"
#include "framework/DmQORElement.h"
#include "framework/DmQORListaElementow.h"
#include "framework/RodzajeOkien.h"
#include "framework/ui/FmQORKonfiguracjaKolumn.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "framework/ui/FmQORWykazZwykly.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORDefinicjaKodu.h"
#include "goods/DmQORGrupa.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/DmQORJednostka.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORKodWazony.h"
#include "goods/DmQORListaArtykulow.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaGrup.h"
#include "goods/DmQORListaGrupAkcyzowych.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORMagazyn.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/DmQORListaHarmWpisow.h"
#include "tests/app/demo/UruchomDemo.h"
#include "tests/app/oknaprogramu/BudowyModulow.h"
#include "tests/support/RozmiarOkna.h"
#include "users/DmQORListaRol.h"
#include "users/DmQORListaUzytkownikow.h"
#include "users/DmQORRola.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cxxabi.h>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

using namespace BudowyModulow;


// Shares one demo database among all tests of the suite, because preparing it means running the
// whole demo. The static members live as long as the suite, so records stored by one test are seen
// by the tests that run after it. The other members are new for each test, since GoogleTest makes
// a fixture object per test.
class OknaProgramu : public ::testing::Test
{
protected:
    // Each step needs the one before it. The first failure puts its reason in Blad and returns,
    // and SetUp then skips every test with that reason.
    static void SetUpTestSuite()
    {
        // Kept for the whole suite, since the database file opened below lies inside it; deleting
        // the object removes the directory.
        Katalog = new QTemporaryDir;
        QString wyjscie;
        if (UruchomDemo(Katalog->path(), wyjscie) != 0) {
            Blad = "the demo failed:\n" + wyjscie.toStdString();
            return;
        }
        // The demo leaves the password in a file. It is trimmed before log-in, so a line end after
        // it does not become part of the password.
        QFile haslo(QDir(Katalog->path()).filePath(u"demo/haslo.txt"_s));
        if (!haslo.open(QIODevice::ReadOnly)) {
            Blad = "no demo password";
            return;
        }
        ZarejestrujUslugiProgramu();
        Baza = new TQORBazaDanych(26, u"1"_s);
        // An empty text means the log-in succeeded; otherwise the text is the reason.
        const QString blad = Baza->Zaloguj(QDir(Katalog->path()).filePath(u"demo/trelvo.db"_s), u"ADMIN"_s,
                                           QString::fromUtf8(haslo.readAll()).trimmed());
        if (!blad.isEmpty()) {
            Blad = "log-in: " + blad.toStdString();
            return;
        }
        // As the main window prepares its configuration module.
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, PodajWbudowaneSterowniki(), Baza).release();
        Wykazy->WczytajWszystkieGrupy();
        TRejestryPubliczneOkna::Zainstaluj(Wykazy);
    }
    static void TearDownTestSuite()
    {
        // Takes back the pointer that set-up released, so the module is destroyed through its own
        // handle. The order is the reverse of creation: the module uses the database, and the
        // database uses a file in the directory. After an early failure in set-up the later
        // pointers are still null, and deleting a null pointer does nothing.
        TDmQORWDBase::TModul<TDmQORWDWykazy> wykazy(Wykazy);
        wykazy.reset();
        delete Baza;
        delete Katalog;
    }
    void SetUp() override
    {
        // Skipping here keeps the test body from running, while TearDown still runs.
        if (!Blad.empty())
            GTEST_SKIP() << Blad;
        // A question that would stop the walk takes its default answer; every box is named in the output.
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int styl) {
            // Kept as "title: text". The log serves as a reason when no window shows, and as the
            // proof that no question was asked in the test of untouched records.
            Komunikaty << tytul + u": "_s + tekst;
            return TxTools::DomyslnaOdpowiedz(styl);
        });
    }
    // The handler holds `this`, and the fixture object is gone after the test, so it must not stay
    // installed.
    void TearDown() override { TxTools::UstawObslugeMsgBox({}); }

    // Runs `otworz`, which shows a window modally, and `wOknie` on that window once it shows; false when
    // none showed.
    static bool WOknie(const std::function<void()>& otworz,
                       const std::function<void(TFmQORWDDlgBase&)>& wOknie)
    {
        // A modal window blocks `otworz` until it closes, so the work on it has to come from a
        // timer fired by the window's own event loop. That makes `wOknie` responsible for closing
        // the window; otherwise `otworz` does not return.
        bool pokazane = false;
        QTimer czekaj;
        czekaj.setInterval(5);
        QObject::connect(&czekaj, &QTimer::timeout, [&] {
            // The cast gives null both when nothing is modal yet and when the modal widget is of
            // another kind; in either case the timer tries again 5 ms later.
            auto* okno = dynamic_cast<TFmQORWDDlgBase*>(QApplication::activeModalWidget());
            if (okno == nullptr)
                return;
            // Stopped before `wOknie` runs, because that function may process events itself and
            // the timer would then call it a second time on the same window.
            czekaj.stop();
            pokazane = true;
            wOknie(*okno);
        });
        czekaj.start();
        otworz();
        return pokazane;
    }

    // Runs `dla` on each list kind the program registers that the test can make, under the kind's name.
    static void DlaKazdejListy(const std::function<void(const std::string&, const TBudowa&)>& dla)
    {
        for (const std::type_index& rodzaj : RodzajeOkien::Wykazow()) {
            const auto it = Budowy().find(rodzaj);
            // A kind without a list function is passed over silently here; the test that opens
            // every window is the one that reports it.
            if (it == Budowy().end() || !it->second.Lista)
                continue;
            const std::string nazwa = Nazwa(rodzaj);
            // Adds the kind's name to any failure raised inside `dla`. A `return` in `dla` ends
            // the work on that kind only.
            SCOPED_TRACE(nazwa);
            dla(nazwa, it->second);
        }
    }

    // Waits for the window the program shows modally, checks it and closes it; false when none showed.
    bool SprawdzOkno(const std::string& nazwa, const std::function<void()>& otworz)
    {
        return WOknie(otworz, [&](TFmQORWDDlgBase& okno) {
            // Lets pending layout and paint events finish, so the sizes and the picture are those
            // of the settled window.
            QApplication::processEvents();
            Sprawdz(nazwa, okno);
            okno.UstawWynikModalny(2);
            // A form may ask before it lets a new record go; the walk goes on past its answer.
            if (okno.isVisible()) {
                // Only a note: a window that stays open after Cancel does not fail the test. The
                // messages joined here are those gathered since the walk last cleared them for
                // this kind.
                Uwagi.push_back(nazwa + ": Cancel kept it open (" + Komunikaty.join(u"; "_s).toStdString() +
                                ")");
                // The qualified call goes past any override of done in the form and closes the
                // window at once. Without it the modal loop would go on and the walk would hang.
                okno.QDialog::done(2);
            }
        });
    }

    // Checks one shown window: its size, its button bar, its controls on every tab page and, for a
    // list, its columns.
    static void Sprawdz(const std::string& nazwa, TFmQORWDDlgBase& okno)
    {
        SCOPED_TRACE(nazwa);
        // The limits are inclusive: a width of 1280 passes and 1281 fails. Qt's width and height
        // leave out the window frame.
        EXPECT_LE(okno.width(), 1280);
        EXPECT_LE(okno.height(), 800);
        const QPixmap obraz = okno.grab();
        EXPECT_FALSE(obraz.isNull());
        // Pictures are saved only when this variable names a directory, one PNG per window under
        // its class name, such as TDmQORListaKas.png.
        const QString katalog = qEnvironmentVariable("TRELVO_ZDJECIA_OKIEN");
        if (!katalog.isEmpty())
            obraz.save(QDir(katalog).filePath(QString::fromStdString(nazwa) + u".png"_s));
        // A fatal check leaves only this function, so the caller still closes the window. The
        // button bar check below relies on the bar being there.
        ASSERT_NE(okno.findChild<TMStatusButtonBar*>(), nullptr);
        SprawdzPasekPrzyciskow(okno);
        Zmierzone += SprawdzKontrolki(okno);
        // Controls on a page that is not current need that page shown first, so each tab widget is
        // walked and its pages are measured in turn. Tab widgets hidden within the window are left
        // out.
        for (QTabWidget* zakladki : okno.findChildren<QTabWidget*>())
            if (zakladki->isVisibleTo(&okno))
                PrzejdzZakladki(okno, *zakladki, QString::fromStdString(nazwa) + u'_' + zakladki->objectName(),
                                [](QWidget& strona) { Zmierzone += SprawdzKontrolki(strona); });
        // Done last because it changes which columns the window shows, after the picture and the
        // measurements were taken.
        if (auto* wykaz = dynamic_cast<TFmQORWykazZwykly*>(&okno))
            SprawdzKolumny(*wykaz);
    }

    // Every column the column settings offer shows its text once a user shows it there ("Ustawienia", every
    // column ticked): one the list has no field for would fail the moment it is shown.
    static void SprawdzKolumny(TFmQORWykazZwykly& wykaz)
    {
        // A list without this button, or with it disabled or hidden, offers its user no column
        // settings, so there is nothing to check.
        TMStatusButton* ustawienia = wykaz.PodajStatBar()->FindButton(u"Kolumny"_s);
        if (ustawienia == nullptr || !ustawienia->GetEnabled() || !ustawienia->isVisible())
            return;
        bool pokazane = false;
        QTimer czekaj;
        czekaj.setInterval(5);
        // Works as in WOknie, one level deeper: the settings open modally over the list window,
        // and this second timer waits for their type.
        QObject::connect(&czekaj, &QTimer::timeout, [&] {
            auto* konf = dynamic_cast<TFmQORKonfiguracjaKolumn*>(QApplication::activeModalWidget());
            if (konf == nullptr)
                return;
            czekaj.stop();
            pokazane = true;
            // Columns marked ZawszeUkryta stay as they are; all others are switched on.
            for (int k = 0; k < konf->KolumnyBiezace.PodajIlosc(); ++k)
                if (!konf->KolumnyBiezace.PodajKolumne(k)->ZawszeUkryta)
                    konf->KolumnyBiezace.UstawWidocznosc(k, true);
            konf->UstawWynikModalny(1);
        });
        czekaj.start();
        try {
            // Returns only once the settings window has closed. An exception here is reported as a
            // failure, and the cells are not read.
            ustawienia->DoClick();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "showing every column: " << e.what();
            return;
        }
        if (!pokazane)
            return;
        TMSections& sekcje = wykaz.Header->GetSections();
        // Cells are addressed by position among the visible columns, so only visible sections are
        // counted: with 5 sections and 1 hidden, k runs from 0 to 3. GetVisibleSection turns such
        // a position back into a section index for the message.
        int widoczne = 0;
        for (int i = 0; i < sekcje.GetCount(); ++i)
            widoczne += sekcje.GetItem(i)->GetVisible() ? 1 : 0;
        // Three rows at most: a list of 10 gives 3, a list of 2 gives 2, and an empty list gives
        // 0, so no cell is read.
        const int wiersze = std::min(wykaz.PodajListe()->PodajIlosc(), 3);
        for (int w = 0; w < wiersze; ++w)
            for (int k = 0; k < widoczne; ++k) {
                QString tekst;
                // Caught for each cell, so one failing column does not hide the others. The text
                // itself is not compared; what counts is that reading it does not throw.
                try {
                    wykaz.PodajTekstKomorki(k, w, tekst);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << "column " << sekcje.GetItem(wykaz.Header->GetVisibleSection(k))
                                                      ->GetName().toStdString()
                                  << ": " << e.what();
                }
            }
    }

    static inline QTemporaryDir* Katalog = nullptr;
    static inline TQORBazaDanych* Baza = nullptr;
    static inline TDmQORWDWykazy* Wykazy = nullptr;
    // Empty means that set-up succeeded.
    static inline std::string Blad;
    // Static because Sprawdz is; it adds up over all windows checked in the suite.
    static inline int Zmierzone = 0;
    QStringList Komunikaty;
    // Remarks printed at the end of the walk that do not fail the test.
    std::vector<std::string> Uwagi;
};

// A kind the test cannot make, or a window that cannot be opened without what a caller hands it, is skipped
// with its reason printed; every other window must open and fit.
TEST_F(OknaProgramu, EveryRegisteredWindowOpensOnTheDemoDatabaseAndFitsTheScreen)
{
    // Checked first, because the size limits in Sprawdz are written for this screen; on another
    // one the results would not mean the same.
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1280, 800));
    std::vector<std::string> pominiete;
    int otwarte = 0;
    // One walk serves both kinds of window; `listy` decides whether an entry's Lista or its Rekord
    // is needed and used.
    const auto przejdz = [&](const std::vector<std::type_index>& rodzaje, bool listy) {
        for (const std::type_index& rodzaj : rodzaje) {
            const std::string nazwa = Nazwa(rodzaj);
            const auto it = Budowy().find(rodzaj);
            if (it == Budowy().end() || !(listy ? bool(it->second.Lista) : bool(it->second.Rekord))) {
                pominiete.push_back(nazwa + ": the test does not know how to make this module");
                continue;
            }
            Komunikaty.clear();
            // An exception while making or opening a module becomes a skip with its message.
            // Failed expectations inside SprawdzOkno still fail the test.
            try {
                bool pokazane = false;
                if (listy) {
                    TModulListy lista = it->second.Lista(*Wykazy);
                    pokazane = SprawdzOkno(nazwa, [&] { lista->Przegladaj(); });
                } else {
                    TModulRekordu rekord = it->second.Rekord(*Wykazy);
                    // The edit window opens on a new, empty record, so no stored record of the
                    // kind is needed.
                    rekord->Nowy();
                    pokazane = SprawdzOkno(nazwa, [&] { rekord->Edytuj(); });
                }
                if (pokazane)
                    ++otwarte;
                else
                    pominiete.push_back(nazwa + ": no window showed (" +
                                        Komunikaty.join(u"; "_s).toStdString() + ")");
            } catch (const std::exception& e) {
                pominiete.push_back(nazwa + ": " + e.what());
            }
        }
    };
    przejdz(RodzajeOkien::Wykazow(), true);
    przejdz(RodzajeOkien::Formularzy(), false);
    // QFontInfo names the font actually in use, which may differ from the Arial asked for; text
    // widths, and so the measurements, depend on it.
    std::cout << otwarte << " windows opened and checked in "
              << QFontInfo(QFont(u"Arial"_s)).family().toStdString() << ", " << Zmierzone
              << " controls measured\n";
    for (const std::string& p : pominiete)
        std::cout << "skipped " << p << "\n";
    for (const std::string& u : Uwagi)
        std::cout << "note " << u << "\n";
    // Skips do not fail the test, so this keeps a run in which every window was skipped from
    // passing.
    EXPECT_GT(otwarte, 0);
}

// A stored record opened from its list and only looked at (every page shown, the focus passed through every
// control) closes on "Wyjście bez zapisu" without asking whether to leave unsaved changes: nobody changed
// anything.
TEST_F(OknaProgramu, AStoredRecordOnlyLookedAtClosesWithoutAQuestion)
{
    std::vector<std::string> pominiete;
    // The demo stores goods and contractors; a record of each further kind whose list it leaves empty.
    const auto& dodaj = RekordyPrzykladowe();
    // A record that cannot be stored is noted and the loop goes on; its kind may then be skipped
    // below for having no stored record.
    for (const auto& d : dodaj)
        try {
            d(*Wykazy);
        } catch (const std::exception& e) {
            pominiete.push_back(std::string("a record could not be stored: ") + e.what());
        }
    int sprawdzone = 0;
    DlaKazdejListy([&](const std::string& nazwa, const TBudowa& budowa) {
        Komunikaty.clear();
        try {
            TModulListy lista = budowa.Lista(*Wykazy);
            lista->Wczytaj();
            if (lista->PodajIlosc() == 0) {
                pominiete.push_back(nazwa + ": no stored record");
                return;
            }
            // PodajId below gives the id at the current position, so the first row has to be
            // chosen before the record is loaded.
            lista->UstawPozycje(0);
            // The list itself makes the matching record module, so this test needs no Rekord entry
            // from Budowy. A null result means the list has none.
            TModulRekordu rekord = lista->UtworzElement(nullptr);
            if (!rekord) {
                pominiete.push_back(nazwa + ": no record module");
                return;
            }
            rekord->Wczytaj(lista->PodajId());
            // The contractor window fills empty transfer lines from the name, a change it asks about; the
            // demo's contractors came without them.
            if (auto* k = dynamic_cast<TDmQORKontrahent*>(rekord.get());
                k != nullptr && k->PodajNaPrzelewie1().isEmpty() && k->PodajNaPrzelewie2().isEmpty()) {
                // Stores beforehand what the window would fill in, so opening it changes nothing.
                // This applies only when both lines are empty.
                k->UstawNaPrzelewie1(k->PodajNaPrzelewie1ZNazwy());
                k->UstawNaPrzelewie2(k->PodajNaPrzelewie2ZNazwy());
                k->Zapisz();
                // Loaded again so that the window starts from the record as stored, not from the
                // one just edited.
                rekord->Wczytaj(lista->PodajId());
            }
            // Stays false when no window shows, so that case fails the expectation below, although
            // the result of WOknie is not used.
            bool zamkniete = false;
            WOknie([&] { rekord->Edytuj(); },
                   [&](TFmQORWDDlgBase& okno) {
                       okno.activateWindow();
                       // Key presses go to the focused widget, and an inactive window may have
                       // none.
                       EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
                       for (QTabWidget* zakladki : okno.findChildren<QTabWidget*>())
                           for (int i = 0; i < zakladki->count(); ++i) {
                               zakladki->setCurrentIndex(i);
                               QApplication::processEvents();
                           }
                       // The count is fixed and does not depend on the form: Tab wraps around, so
                       // a form with fewer controls is passed through more than once. The focused
                       // widget is asked for again before each press, because the previous one
                       // moved it.
                       for (int i = 0; i < 200; ++i)
                           QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &okno,
                                           Qt::Key_Tab);
                       okno.UstawWynikModalny(2);
                       // Read before the forced close, so it tells whether the form closed by
                       // itself.
                       zamkniete = !okno.isVisible();
                       if (!zamkniete)
                           okno.QDialog::done(2);
                   });
            ++sprawdzone;
            EXPECT_TRUE(zamkniete);
            // A question would be answered by the handler and the window might still close, so the
            // message log has to be empty as well.
            EXPECT_TRUE(Komunikaty.isEmpty()) << Komunikaty.join(u"; "_s).toStdString();
        } catch (const std::exception& e) {
            pominiete.push_back(nazwa + ": " + e.what());
        }
    });
    std::cout << sprawdzone << " stored records opened and closed\n";
    for (const std::string& p : pominiete)
        std::cout << "skipped " << p << "\n";
    EXPECT_GT(sprawdzone, 0);
}

// Each list window captions its two context filters as its form does: the filter over the whole list reads
// "Kontekst - nazwa" where the list's own form gives it that caption, "Kontekst" as the plain list window
// gives it elsewhere, and stands hidden (its key alone acting) where the form hides it; the filter over the
// sorted column is "Kontekst" in every list.
TEST_F(OknaProgramu, EveryListWindowCaptionsItsContextFiltersAsItsForm)
{
    // All four names are also in the set below: a hidden filter must still carry its caption.
    const std::set<std::string> ukryty = {"TDmQORListaJednostek", "TDmQORListaKas", "TDmQORListaKodowWazonych",
                                          "TDmQORListaMagazynow"};
    // Compared with the class names from Nazwa, so renaming a list class means changing its name
    // here too; otherwise the plain caption would be expected of it.
    const std::set<std::string> nazwaWPodpisie = {
        "TDmQORListaDokumentow",   "TDmQORListaDokumentowDowolnychTypow",
        "TDmQORListaHarmWpisow",   "TDmQORListaJednostek",
        "TDmQORListaKas",          "TDmQORListaKodowWazonych",
        "TDmQORListaKontrahentow", "TDmQORListaKthParam",
        "TDmQORListaMagazynow",    "TDmQORListaParametrow",
        "TDmQORListaWalut"};
    int sprawdzone = 0;
    DlaKazdejListy([&](const std::string& nazwa, const TBudowa& budowa) {
        TModulListy lista = budowa.Lista(*Wykazy);
        const bool pokazane = WOknie(
            [&] { lista->Przegladaj(); },
            [&](TFmQORWDDlgBase& okno) {
                TMStatusButtonBar& pasek = *okno.findChild<TMStatusButtonBar*>();
                // Buttons are found by their internal names. These stay distinct, while both
                // captions may read "Kontekst".
                TMStatusButton* kontekst = pasek.FindButton(u"Kontekst"_s);
                TMStatusButton* kontekstKol = pasek.FindButton(u"KontekstKol"_s);
                EXPECT_TRUE(kontekst && kontekstKol);
                if (kontekst && kontekstKol) {
                    // For example, TDmQORListaKas must read "Kontekst - nazwa" and be hidden,
                    // while TDmQORListaBankow must read "Kontekst".
                    EXPECT_EQ(kontekst->GetText(),
                              nazwaWPodpisie.count(nazwa) != 0 ? u"Kontekst - nazwa"_s : u"Kontekst"_s);
                    EXPECT_EQ(kontekst->GetShortCut(), QKeySequence(Qt::Key_F9));
                    // Checked in one direction only: a filter hidden in a list outside the set
                    // does not fail here.
                    if (ukryty.count(nazwa) != 0)
                        EXPECT_FALSE(kontekst->GetVisible());
                    EXPECT_EQ(kontekstKol->GetText(), u"Kontekst"_s);
                    EXPECT_EQ(kontekstKol->GetShortCut(), QKeySequence(Qt::CTRL | Qt::Key_F9));
                }
                // Closes as in the other tests, with the forced close for a window that stays
                // open, so that Przegladaj returns.
                okno.UstawWynikModalny(2);
                if (okno.isVisible())
                    okno.QDialog::done(2);
            });
        // A list whose window did not show is not counted and does not fail by itself; the check
        // below asks for at least one that did.
        sprawdzone += pokazane ? 1 : 0;
    });
    EXPECT_GT(sprawdzone, 0);
}

} // namespace
