/*
 * Drives a record's edit window against a test database, from key presses to the rows left behind.
 * A test first sets the answers in S and hands its steps to WOknie, then calls Edytuj or
 * EdytujBezZapisu on jm; that call opens the window through the registered factory, and the steps
 * run before it returns. What follows checks the call's result, the messages collected in
 * odpowiedzi, the table and what the window noted in S. The steps must therefore be handed over
 * before the call that opens the window.
 */
#include "framework/QORWDError.h"
#include "framework/ui/FmQORFormularzElementu.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/framework/TestoweModuly.h"
#include "tests/support/BazaTest.h"

#include <QLineEdit>
#include <QSettings>

namespace FormularzElementuTest
{

using TestoweModuly::TDmTestJm;

// What the test window does and what it saw; the window lives only inside the record's Edytuj.
struct TScenariusz {
    bool MoznaZastosowac = false;
    bool MoznaEdytowac = true;
    bool PotwierdzAnulowanie = true;
    int Sprawdzenia = 0;
    int PoZapisaniu = 0;
    bool Pokazane = false;
    bool Zapisano = false;
};

// Window with a single text field that it moves to and from the record. It answers the base form's
// questions from S at the moment they are asked, so a test can change an answer while the window
// is open.
class TFmTestJm : public TFmQORFormularzElementu
{
public:
    TFmTestJm(TDmTestJm* element, TScenariusz& scenariusz)
        : TFmQORFormularzElementu(nullptr, element), Jm(element), S(scenariusz)
    {
        EdNazwa = new QLineEdit(PodajObszar());
        EdNazwa->setObjectName(QStringLiteral("EdNazwa"));
        EdNazwa->setGeometry(48, 8, 200, 22);
        resize(300, 80);
    }
    // Zapisano is inherited from the form and dies with it, so it is copied out here for the
    // checks made after Edytuj returns.
    ~TFmTestJm() override { S.Zapisano = Zapisano; }

    void AkceptujKontrolke(QWidget* k) override
    {
        // The record is touched only when the text differs, so leaving the field unchanged does
        // not set the name again.
        if (k == EdNazwa && EdNazwa->text() != Jm->PodajNazwe())
            Jm->UstawNazwe(EdNazwa->text());
        TFmQORFormularzElementu::AkceptujKontrolke(k);
    }
    void DostosujKontrolke(QWidget* k) override
    {
        if (k == EdNazwa)
            EdNazwa->setText(Jm->PodajNazwe());
        TFmQORFormularzElementu::DostosujKontrolke(k);
    }
    void SprawdzPoprawnosc() override
    {
        // Counted before the check, so a refused attempt counts as well as an accepted one.
        ++S.Sprawdzenia;
        // Looks at the record and not at the edit, so typed text counts only after
        // AkceptujKontrolke has moved it. A name made of spaces is refused like an empty one.
        if (Jm->PodajNazwe().trimmed().isEmpty())
            throw EQORWDError(2001, nullptr, QStringLiteral("pusta nazwa"));
    }
    void PoZapisaniu(bool) override { ++S.PoZapisaniu; }
    bool CzyMoznaZapisac() override { return true; }
    QString PodajKluczRejestru() override { return QStringLiteral("TestJm"); }
    void PodajIkone(QString& obraz, QString&) override { obraz = QStringLiteral("JednostkaMiary"); }
    void DostosujFormularz() override
    {
        // The title depends on the record's state: a save that leaves the window open turns "Nowa
        // jednostka" into "Jednostka" with the id.
        setWindowTitle(Jm->CzyNowy() ? QStringLiteral("Nowa jednostka")
                                     : QStringLiteral("Jednostka %1").arg(Jm->PodajId()));
    }
    bool CzyMoznaZastosowac(bool&) override { return S.MoznaZastosowac; }
    bool PotwierdzAnulowanie() override { return S.PotwierdzAnulowanie; }
    bool CzyMoznaEdytowac() override { return S.MoznaEdytowac; }

    QLineEdit* EdNazwa;

protected:
    void showEvent(QShowEvent* e) override
    {
        S.Pokazane = true;
        TFmQORFormularzElementu::showEvent(e);
    }

private:
    TDmTestJm* Jm;
    TScenariusz& S;
};

// Registers the window for TDmTestJm and prepares a new, unsaved record for each test.
class FormularzElementu : public TestoweModuly::BazaZJednostkami
{
protected:
    static void SetUpTestSuite() { UstawKatalogUstawien(); }
    void SetUp() override
    {
        BazaZJednostkami::SetUp();
        // A skip raised in the base SetUp ends only that function, so without this check the code
        // below would go on without a prepared database.
        if (IsSkipped())
            return;
        // Removes placement kept by an earlier run, so that finding Left later proves this test's
        // window stored it.
        Ustawienia::Uzytkownika()->remove(QStringLiteral("Formularze/TestJm"));
        // The factory captures this fixture, so it must not stay registered after the test;
        // TearDown replaces it with an empty one.
        TDmQORElement::ZarejestrujFormularz<TDmTestJm>(
            [this](TDmQORElement& e) { return std::make_unique<TFmTestJm>(static_cast<TDmTestJm*>(&e), S); });
        jm = TDmQORWDBase::Utworz<TDmTestJm>(nullptr, &Baza());
    }
    void TearDown() override
    {
        TDmQORElement::ZarejestrujFormularz<TDmTestJm>({});
        // The record was created on Baza(), so it is released before the base fixture is torn
        // down.
        jm.reset();
        BazaZJednostkami::TearDown();
    }
    int Wiersze()
    {
        return TestoweModuly::LiczbaWierszy(Baza(), QStringLiteral("select count(*) from TestJm"));
    }
    // Runs the user's steps inside the open window; a step that finds the window wrong stops the test there.
    void WOknie(std::function<void(TFmTestJm&)> kroki)
    {
        // The steps are copied because they run after WOknie has returned. What they capture by
        // reference must live until the window closes, which holds for locals of the test that
        // calls Edytuj.
        OknaTestowe::PodczasOkna<TFmTestJm>([kroki](TFmTestJm& okno) {
            kroki(okno);
            // Whatever the steps left open is closed, so a failed step never hangs the test.
            if (okno.isVisible())
                okno.done(QDialog::Rejected);
        });
    }
    // Finds a button by its name, not its caption: "OK" reads "Zapis i wyjście" under Edytuj but
    // "OK" under EdytujBezZapisu.
    static TMStatusButton& Przycisk(TFmTestJm& okno, const char* nazwa)
    {
        return okno.PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa));
    }

    // Owned by the fixture and lent to the window by reference, so it can still be read once the
    // window is gone.
    TScenariusz S;
    TDmQORWDBase::TModul<TDmTestJm> jm;
};

TEST_P(FormularzElementu, ZapisIWyjsciePytaIZapisujeWTransakcji)
{
    // The answers are used in order: the first F2 gets No, the second gets Yes.
    OknaTestowe::TOdpowiedzi odpowiedzi({TxTools::idNo, TxTools::idYes});
    WOknie([&](TFmTestJm& okno) {
        EXPECT_EQ(Przycisk(okno, "OK").GetText(), QStringLiteral("Zapis i wyjście"));
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Nowa jednostka"));
        okno.EdNazwa->setText(QStringLiteral("kg"));
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
        // No: nothing is written and the window stays.
        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(Wiersze(), 0);
        EXPECT_EQ(okno.EdNazwa->text(), QStringLiteral("kg"));
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
        EXPECT_FALSE(okno.isVisible());
    });
    EXPECT_TRUE(jm->Edytuj());
    // ASSERT stops the test here on a wrong count, since the next lines index into Pytania.
    ASSERT_EQ(odpowiedzi.Pytania.size(), 2u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, QStringLiteral("Czy na pewno zapisać?"));
    EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, QStringLiteral("Nowa jednostka"));
    EXPECT_EQ(odpowiedzi.Pytania[0].Flagi, 36);
    EXPECT_EQ(TestoweModuly::NazwaJednostki(Baza(), jm->PodajId()), QStringLiteral("kg"));
    EXPECT_FALSE(Baza().GetCzyWTransakcji());
    EXPECT_TRUE(S.Zapisano);
    EXPECT_EQ(S.PoZapisaniu, 1);
    // Its placement is kept under the form's key.
    EXPECT_TRUE(Ustawienia::Uzytkownika()->contains(QStringLiteral("Formularze/TestJm/Left")));
}

TEST_P(FormularzElementu, BezZapisuTylkoSprawdza)
{
    OknaTestowe::TOdpowiedzi odpowiedzi;
    WOknie([&](TFmTestJm& okno) {
        EXPECT_EQ(Przycisk(okno, "OK").GetText(), QStringLiteral("OK"));
        EXPECT_EQ(Przycisk(okno, "Anuluj").GetText(), QStringLiteral("Anuluj"));
        EXPECT_FALSE(Przycisk(okno, "Zastosuj").GetVisible());
        // An invalid record is refused and the window stays open.
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
        EXPECT_TRUE(okno.isVisible());
        okno.EdNazwa->setText(QStringLiteral("szt"));
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
    });
    EXPECT_TRUE(jm->EdytujBezZapisu());
    // The one message is the refusal of the empty name; the second F2 closes the window without
    // asking whether to save.
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_TRUE(odpowiedzi.Pytania[0].Tekst.contains(QStringLiteral("Brak obiektu w bazie danych")));
    // One check refused the empty name and one accepted "szt".
    EXPECT_EQ(S.Sprawdzenia, 2);
    EXPECT_FALSE(S.Zapisano);
    EXPECT_EQ(Wiersze(), 0);
    EXPECT_EQ(jm->PodajNazwe(), QStringLiteral("szt"));
}

TEST_P(FormularzElementu, TylkoZapisZostawiaOknoAWyjscieZwracaOK)
{
    S.MoznaZastosowac = true;
    OknaTestowe::TOdpowiedzi odpowiedzi({TxTools::idYes});
    WOknie([&](TFmTestJm& okno) {
        TMStatusButton& zastosuj = Przycisk(okno, "Zastosuj");
        EXPECT_TRUE(zastosuj.GetVisible());
        EXPECT_TRUE(zastosuj.GetEnabled());
        okno.EdNazwa->setText(QStringLiteral("m"));
        OknaTestowe::Klawisz(&okno, Qt::Key_F2, Qt::ShiftModifier);
        EXPECT_TRUE(okno.isVisible());
        EXPECT_FALSE(jm->CzyNowy());
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Jednostka %1").arg(jm->PodajId()));
        // Nothing is changed now, so there is nothing to save only.
        EXPECT_FALSE(zastosuj.GetEnabled());
        OknaTestowe::Klawisz(&okno, Qt::Key_Escape);
    });
    // Escape closed the window, yet the result is true because the record had already been saved
    // with Shift+F2.
    EXPECT_TRUE(jm->Edytuj());
    EXPECT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(TestoweModuly::NazwaJednostki(Baza(), jm->PodajId()), QStringLiteral("m"));
}

TEST_P(FormularzElementu, AnulowanieZmianPytaOPotwierdzenie)
{
    // With this answer both Escape and close() must leave the changed record's window open.
    S.PotwierdzAnulowanie = false;
    WOknie([&](TFmTestJm& okno) {
        EXPECT_FALSE(Przycisk(okno, "Zastosuj").GetVisible());
        okno.EdNazwa->setText(QStringLiteral("kg"));
        OknaTestowe::Klawisz(&okno, Qt::Key_Escape);
        EXPECT_TRUE(okno.isVisible());
        okno.close();
        EXPECT_TRUE(okno.isVisible());
        S.PotwierdzAnulowanie = true;
        okno.close();
        EXPECT_FALSE(okno.isVisible());
    });
    EXPECT_FALSE(jm->Edytuj());
    EXPECT_EQ(Wiersze(), 0);
}

TEST_P(FormularzElementu, NieudanyZapisWTransakcjiWywolujacego)
{
    OknaTestowe::TOdpowiedzi odpowiedzi({TxTools::idYes});
    // The test plays a caller with its own transaction: the failed save must leave it open, and
    // only the caller rolls it back.
    Baza().StartTransakcji();
    WOknie([&](TFmTestJm& okno) {
        okno.EdNazwa->setText(TDmTestJm::NazwaBledna);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
        EXPECT_TRUE(okno.isVisible());
        EXPECT_TRUE(Baza().GetCzyWTransakcji());
        EXPECT_EQ(okno.EdNazwa->text(), TDmTestJm::NazwaBledna);
        OknaTestowe::Klawisz(&okno, Qt::Key_Escape);
    });
    EXPECT_FALSE(jm->Edytuj());
    // First the question whether to save, answered Yes, then the error message from the failed
    // write.
    ASSERT_EQ(odpowiedzi.Pytania.size(), 2u);
    EXPECT_TRUE(odpowiedzi.Pytania[1].Tekst.contains(QStringLiteral("Brak obiektu w bazie danych")));
    EXPECT_TRUE(Baza().GetCzyWTransakcji());
    Baza().WycofTransakcji();
    EXPECT_EQ(Wiersze(), 0);
}

TEST_P(FormularzElementu, OknoNiedostepneDoEdycji)
{
    // Edytuj must give up before showing anything, so no steps are queued for it; EdytujBezZapisu
    // opens the window under the same setting.
    S.MoznaEdytowac = false;
    EXPECT_FALSE(jm->Edytuj());
    EXPECT_FALSE(S.Pokazane);
    EXPECT_FALSE(Ustawienia::Uzytkownika()->contains(QStringLiteral("Formularze/TestJm/Left")));

    WOknie([](TFmTestJm& okno) { OknaTestowe::Klawisz(&okno, Qt::Key_Escape); });
    EXPECT_FALSE(jm->EdytujBezZapisu());
    EXPECT_TRUE(S.Pokazane);
    EXPECT_TRUE(Ustawienia::Uzytkownika()->contains(QStringLiteral("Formularze/TestJm/Left")));

    // With an empty factory there is no window to build, and Edytuj throws instead of returning
    // false.
    TDmQORElement::ZarejestrujFormularz<TDmTestJm>({});
    EXPECT_THROW(jm->Edytuj(), EMException);
}

TRELVO_NA_OBU_SILNIKACH(FormularzElementu);

} // namespace FormularzElementuTest
