/*
 * Opens the memo window through the static PokazText and checks its buttons, its return value and
 * the file its save button writes. PokazText returns only once the window is closed, so each test
 * first hands PodczasOkna the steps to take while the window is open and makes the call
 * afterwards. A save opens a file dialog on top of the window, which is why those steps prepare a
 * second, nested PodczasOkna before they press the button.
 */
#include "framework/ui/FmQORMemo.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"

#include <QFile>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace
{

using namespace OknaTestowe;

class Memo : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { UstawKatalogUstawien(); }
    // Presses a button by its name, not its caption: "Wyjscie" finds the same button whether it
    // reads "Wyjście" or "Anuluj".
    static void Kliknij(TFmQORMemo& okno, const char* przycisk)
    {
        okno.PodajStatBar()->ButtonByName(QString::fromLatin1(przycisk)).DoClick();
    }
};

TEST_F(Memo, TheFlagsChooseTheButtonsAndOnlyOKConfirms)
{
    // With Potwierdzenie off the OK button is hidden and the exit button reads "Wyjście"; with it
    // on the exit reads "Anuluj" and only a click on OK makes PokazText return true.
    const struct {
        bool Potwierdzenie;
        bool Zapisz;
        const char* Przycisk;
        bool Wynik;
        const char* Wyjscie;
    } przypadki[] = {
        {false, false, "Wyjscie", false, "Wyjście"},
        {true, false, "OK", true, "Anuluj"},
        {true, true, "Wyjscie", false, "Anuluj"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Przycisk);
        PodczasOkna<TFmQORMemo>([&](TFmQORMemo& okno) {
            EXPECT_EQ(okno.windowTitle(), u"Użytkownicy na kasach"_s);
            EXPECT_EQ(okno.Memo->toPlainText(), u"jan\nanna"_s);
            EXPECT_TRUE(okno.Memo->isReadOnly());
            TMStatusButtonBar* bar = okno.PodajStatBar();
            EXPECT_EQ(bar->ButtonByName(u"OK"_s).isHidden(), !p.Potwierdzenie);
            // The caption passed to PokazText reaches the OK button even in the row where that
            // button is hidden.
            EXPECT_EQ(bar->ButtonByName(u"OK"_s).GetText(), u"Tak"_s);
            EXPECT_EQ(bar->ButtonByName(u"Zapisz"_s).isHidden(), !p.Zapisz);
            EXPECT_EQ(bar->ButtonByName(u"Wyjscie"_s).GetText(), QString::fromUtf8(p.Wyjscie));
            Kliknij(okno, p.Przycisk);
        });
        EXPECT_EQ(TFmQORMemo::PokazText(u"jan\nanna"_s, u"Użytkownicy na kasach"_s, p.Potwierdzenie, p.Zapisz,
                                        false, u"Tak"_s, false),
                  p.Wynik);
    }
}

TEST_F(Memo, EachSaveAppendsTheTextAndCrLf)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(u"opis.txt"_s);
    PodczasOkna<TFmQORMemo>([&](TFmQORMemo& okno) {
        for (int i = 0; i < 2; ++i) {
            PodczasOkna<QFileDialog>([&](QFileDialog& d) {
                d.selectFile(plik);
                // QFileDialog makes done protected, so the call goes through QDialog, where it is
                // public; being virtual, it still runs the dialog's own version.
                static_cast<QDialog&>(d).done(QDialog::Accepted);
            });
            Kliknij(okno, "Zapisz");
        }
        // A cancelled choice writes nothing.
        PodczasOkna<QFileDialog>([](QFileDialog& d) { d.reject(); });
        Kliknij(okno, "Zapisz");
        Kliknij(okno, "Wyjscie");
    });
    // A caller's CR LF and a bare LF alike become CR LF between the lines.
    EXPECT_FALSE(TFmQORMemo::PokazText(u"Opis grup GTU\nGTU_01 zółć\r\nGTU_02"_s, u"Opis"_s, false, true, true,
                                       QString(), true));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The system's 8-bit code page: "ó" is 0xF3 there.
    EXPECT_EQ(f.readAll(), QByteArray("Opis grup GTU\r\nGTU_01 z\xF3\xB3\xE6\r\nGTU_02\r\n"
                                      "Opis grup GTU\r\nGTU_01 z\xF3\xB3\xE6\r\nGTU_02\r\n"));
}

// A disk that takes nothing more: the save says why instead of leaving a file without the text in silence.
TEST_F(Memo, ASaveTheDiskCannotTakeIsReported)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(u"opis.txt"_s);
    TOdpowiedzi odpowiedzi;
    rlimit przed{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &przed), 0);
    // A write past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error the window can report.
    const auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
    PodczasOkna<TFmQORMemo>([&](TFmQORMemo& okno) {
        PodczasOkna<QFileDialog>([&](QFileDialog& d) {
            d.selectFile(plik);
            rlimit pelny = przed;
            // Only the soft limit drops to 0; the hard one stays, so the old value can be set
            // again without privileges.
            pelny.rlim_cur = 0;
            ::setrlimit(RLIMIT_FSIZE, &pelny);
            static_cast<QDialog&>(d).done(QDialog::Accepted);
        });
        Kliknij(okno, "Zapisz");
        ::setrlimit(RLIMIT_FSIZE, &przed);
        Kliknij(okno, "Wyjscie");
    });
    TFmQORMemo::PokazText(u"Opis grup GTU"_s, u"Opis"_s, false, true, false, QString(), true);
    ::setrlimit(RLIMIT_FSIZE, &przed);
    // Limit and signal handler belong to the whole process, so both are put back before the ASSERT
    // below, which leaves the test when it fails.
    std::signal(SIGXFSZ, sygnal);
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_TRUE(odpowiedzi.Pytania[0].Tekst.startsWith(u"Błąd zapisu pliku"_s))
        << odpowiedzi.Pytania[0].Tekst.toStdString();
}

} // namespace
