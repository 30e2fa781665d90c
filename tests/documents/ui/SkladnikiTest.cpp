// The list-parts chooser offscreen: ticks from the caller's set, OK, cancel and the buttons, and the default
// choice stored per database and read back.

#include "documents/QORListaSkladnikow.h"
#include "documents/ui/FmQorSkladniki.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "tests/documents/DokumentTest.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// Runs the list-parts chooser by pressing its bar buttons by name, then reads back the ticks, the
// set of ids, the messages and the modal result. `Otworz` gives the window pointers to `Lista` and
// `Wybrane`, so what the chooser does shows directly in the fixture's fields. The ticks live in
// the parts of `Lista`, not in the window, and so outlast a reopening within a test unless a
// non-empty set decides them anew.
class Skladniki : public DokumentBazaTest
{
protected:
    void SetUp() override
    {
        DokumentBazaTest::SetUp();
        if (IsSkipped())
            return;
        // Records each message as "title: text" and answers 1, so no box waits for a click. The
        // handler captures the fixture and must therefore be removed in `TearDown`.
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int) {
            Komunikaty << tytul + u": "_s + tekst;
            return 1;
        });
        // Gives parts 1 to 5 the ids 10 to 50, with the odd ones, 10, 30 and 50, ticked.
        for (int i = 1; i <= 5; ++i)
            Lista.Dodaj(u"Część %1"_s.arg(i), i % 2 == 1, i == 1, i * 10);
    }
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox({});
        // The window points at the list and the set, and was built on the base fixture's module,
        // so it goes before the base is torn down.
        Okno.reset();
        DokumentBazaTest::TearDown();
    }
    TFmQorSkladniki& Otworz(const QString& klucz = {}, bool domyslne = false)
    {
        // An empty key opens the chooser without a visible "Zapisz" button.
        Okno = std::make_unique<TFmQorSkladniki>(nullptr, domyslne, klucz, Wykazy());
        Okno->UstawSkladniki(&Lista, &Wybrane);
        Okno->UstawStanKontrolek();
        return *Okno;
    }
    bool Nacisnij(const char* nazwa)
    {
        // Starts as false and is raised by the handler, so an OK refused for lack of ticks comes
        // back as false.
        bool obsluzony = false;
        Okno->StatBarButtonClick(Okno->PodajStatBar()->FindButton(QString::fromLatin1(nazwa)), obsluzony);
        return obsluzony;
    }
    std::vector<bool> Ticki()
    {
        std::vector<bool> t;
        for (int i = 0; i < Lista.PodajIlosc(); ++i)
            t.push_back(Lista.PodajSkladnik(i).Wybrany);
        return t;
    }

    TQORListaSkladnikow Lista;
    TMacSetOfIntegers Wybrane;
    QStringList Komunikaty;
    std::unique_ptr<TFmQorSkladniki> Okno;
};

TRELVO_NA_OBU_SILNIKACH(Skladniki);

TEST_P(Skladniki, AGivenSetDecidesTheTicksAndOkReplacesItByTheTickedIds)
{
    // The sixth part shares id 20 with the second, and 99 belongs to no part. Both parts with 20
    // are ticked and the list's own ticks on 10, 30 and 50 are dropped. After OK the set has 20
    // once and 99 is gone.
    Lista.Dodaj(u"Druga dwudziestka"_s, false, false, 20);
    Wybrane.Add(20);
    Wybrane.Add(99);
    Otworz();
    EXPECT_EQ(Ticki(), (std::vector<bool>{false, true, false, false, false, true}));
    EXPECT_EQ(Okno->GrSkladniki->model()->rowCount(), 6);
    EXPECT_TRUE(Nacisnij("OK"));
    EXPECT_EQ(Okno->PodajWynikModalny(), 1);
    EXPECT_EQ(Wybrane.Values(), std::vector<int>{20});
}

TEST_P(Skladniki, AnEmptySetKeepsTheCallersTicksAndOkWithNoneTickedWarnsAndStays)
{
    Otworz();
    EXPECT_EQ(Ticki(), (std::vector<bool>{true, false, true, false, true}));
    // "Domyślne" with an empty set given changes nothing.
    Okno->PrzywrocDomyslne();
    EXPECT_EQ(Ticki(), (std::vector<bool>{true, false, true, false, true}));
    EXPECT_TRUE(Nacisnij("Zadna"));
    EXPECT_FALSE(Nacisnij("OK"));
    EXPECT_EQ(Komunikaty, QStringList{u"Uwaga: Brak wybranego składnika"_s});
    // A modal result of 0 shows that the window was not closed; OK would give 1 and cancel 2.
    EXPECT_EQ(Okno->PodajWynikModalny(), 0);
    EXPECT_TRUE(Wybrane.GetIsEmpty());
}

TEST_P(Skladniki, CancelLeavesTheSetAfterAnyTicking)
{
    Wybrane.Add(30);
    // One button ticks everything and the other nothing, so neither a larger nor a smaller choice
    // may reach the set on cancel.
    for (const char* przycisk : {"Wszystkie", "Zadna"}) {
        SCOPED_TRACE(przycisk);
        Otworz();
        Nacisnij(przycisk);
        EXPECT_TRUE(Nacisnij("Anuluj"));
        EXPECT_EQ(Okno->PodajWynikModalny(), 2);
        EXPECT_EQ(Wybrane.Values(), std::vector<int>{30});
    }
}

TEST_P(Skladniki, TheStoredChoiceComesBackForItsKeyAndListLength)
{
    Otworz();
    EXPECT_FALSE(Okno->PodajStatBar()->FindButton(u"Zapisz"_s)->GetVisible());
    // `Wybrane` is empty, so the ticks set here on the second and fourth parts survive the next
    // opening and are what gets stored.
    for (int i = 0; i < Lista.PodajIlosc(); ++i)
        Lista.PodajSkladnik(i).Wybrany = i == 1 || i == 3;
    Otworz(u"Wykazy/Dokumenty/ZAM"_s);
    EXPECT_TRUE(Okno->PodajStatBar()->FindButton(u"Zapisz"_s)->GetVisible());
    EXPECT_TRUE(Nacisnij("Zapisz"));
    {
        auto rejestr = Ustawienia::Uzytkownika();
        rejestr->beginGroup(KluczSkladnikow(Wykazy(), u"Wykazy/Dokumenty/ZAM"_s));
        // Only ticked parts get a key, numbered by position from 1.
        EXPECT_EQ(rejestr->childKeys(), (QStringList{u"Skladnik2"_s, u"Skladnik4"_s}));
        // A value that is no number must be skipped when read, so the first part doesn't appear in
        // the result below.
        rejestr->setValue(u"Skladnik1"_s, u"abc"_s);
    }
    TMacSetOfIntegers odczytane;
    // An id put in beforehand proves that reading replaces the set instead of adding to it.
    odczytane.Add(77);
    OdczytajSkladnikiZRejestru(Wykazy(), Lista, odczytane, u"Wykazy/Dokumenty/ZAM"_s);
    EXPECT_EQ(odczytane.Values(), (std::vector<int>{20, 40}));
    // The ids here are 1 to 3, yet 20 is read: the id comes from the stored value, and the list
    // only limits how many positions are looked at. "Skladnik4" lies past the third part and is
    // left out.
    TQORListaSkladnikow trzy;
    for (int i = 1; i <= 3; ++i)
        trzy.Dodaj(QString::number(i), false, false, i);
    OdczytajSkladnikiZRejestru(Wykazy(), trzy, odczytane, u"Wykazy/Dokumenty/ZAM"_s);
    EXPECT_EQ(odczytane.Values(), std::vector<int>{20});
    OdczytajSkladnikiZRejestru(Wykazy(), trzy, odczytane, u"Wykazy/Dokumenty/FAKT"_s);
    EXPECT_TRUE(odczytane.GetIsEmpty());

    // A choice the system refuses to store is said at once: here the user's settings file is a folder.
    QTemporaryDir katalog;
    ASSERT_TRUE(QDir(katalog.path()).mkdir(u"Uzytkownik.ini"_s));
    const QByteArray poprzedni = qgetenv("TRELVO_SETTINGS_DIR");
    // The variable holds for the whole process, so the guard puts it back on any exit, including a
    // failed assertion.
    const auto przywroc = qScopeGuard([&] { qputenv("TRELVO_SETTINGS_DIR", poprzedni); });
    qputenv("TRELVO_SETTINGS_DIR", QFile::encodeName(katalog.path()));
    Komunikaty.clear();
    EXPECT_TRUE(Nacisnij("Zapisz"));
    EXPECT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty.value(0).contains(u"Nie można zapisać"_s)) << Komunikaty.join(u'|').toStdString();
}

TEST_P(Skladniki, TheChoosersLanguageSectionNamesEveryButton)
{
    QTemporaryDir katalog;
    QFile plik(katalog.filePath(u"jezyk.txt"_s));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    // Each line is a section, a key and a text, parted by tabs. "NextCtrl" gets no line, which
    // shows below that an untranslated button keeps its own text.
    plik.write("QorWyDok_FQorSkld_001\tStatBarButtons1Text_00001\tPrevious\n"
               "QorWyDok_FQorSkld_001\tStatBarButtons1Text_00004\tConfirm\n"
               "QorWyDok_FQorSkld_001\tStatBarButtonsOkText\tAccept\n");
    plik.close();
    // The language has to be loaded before the window is opened, and the guard unloads it so that
    // later tests see the built-in texts.
    ASSERT_TRUE(TMLgTools::LoadLanguage(plik.fileName()));
    const auto jezyk = qScopeGuard([] { TMLgTools::UnloadLanguage(); });
    Otworz();
    TMStatusButtonBar& pasek = *Okno->PodajStatBar();
    EXPECT_EQ(pasek.FindButton(u"PrevCtrl"_s)->GetText(), u"Previous"_s);
    EXPECT_EQ(pasek.FindButton(u"CtrlEnter"_s)->GetText(), u"Confirm"_s);
    EXPECT_EQ(pasek.FindButton(u"NextCtrl"_s)->GetText(), u"Nast. pole"_s);
    // Translation changes the shown text only; the object name stays, so buttons can still be
    // found by it.
    EXPECT_EQ(pasek.FindButton(u"Ok"_s)->objectName(), u"Ok"_s);
    EXPECT_EQ(pasek.FindButton(u"Ok"_s)->GetText(), u"Accept"_s);
}

} // namespace
