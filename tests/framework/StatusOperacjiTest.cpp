/*
 * Drives the status window through PokazStatus: first with a callback that supplies the text, then
 * with none. PodczasOkna is given its lambda before PokazStatus is called, and the lambda has run
 * by the time PokazStatus returns, so results are passed out through captured locals and compared
 * afterwards. The two showings share the stored settings, which carry the geometry from one window
 * to the next.
 */
#include "framework/ui/FmQORStatusListyUrzadzenSerKas.h"
#include "platform/korvel/Ustawienia.h"
#include "tests/framework/OknaTestowe.h"

#include <QPlainTextEdit>
#include <QSettings>
#include <gtest/gtest.h>

namespace StatusOperacjiTest
{

class StatusOperacji : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { UstawKatalogUstawien(); }
};

TEST_F(StatusOperacji, OdswiezanieZamykanieIPolozenie)
{
    // Drops any geometry stored earlier, so the position checked at the end can come just from
    // this test's first window.
    Ustawienia::Uzytkownika()->remove(QStringLiteral("Okna/StatusOperacji"));
    int wywolania = 0;
    QStringList widziane;
    OknaTestowe::PodczasOkna<TFmQORStatusListyUrzadzenSerKas>([&](TFmQORStatusListyUrzadzenSerKas& okno) {
        EXPECT_EQ(FmQORStatusListyUrzadzenSerKas, &okno);
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Stan"));
        EXPECT_TRUE(okno.windowFlags() & Qt::WindowMaximizeButtonHint);
        const QPalette paleta = okno.MemStatus->palette();
        EXPECT_EQ(paleta.color(QPalette::Base), paleta.color(QPalette::ToolTipBase));
        EXPECT_EQ(paleta.color(QPalette::Text), paleta.color(QPalette::ToolTipText));
        widziane.append(okno.MemStatus->toPlainText());
        // F8 makes the window call the text callback again, which the counter shows as "odczyt 2".
        OknaTestowe::Klawisz(&okno, Qt::Key_F8);
        widziane.append(okno.MemStatus->toPlainText());
        okno.setGeometry(30, 40, 400, 300);
        OknaTestowe::Klawisz(&okno, Qt::Key_Escape);
    });
    PokazStatus(QStringLiteral("Stan"), [&](TFmQORStatusListyUrzadzenSerKas*, QString& tekst) {
        // The callback writes CR LF, while the text read back from the edit has a bare LF.
        tekst = QStringLiteral("wiersz 1\r\nodczyt %1").arg(++wywolania);
    });
    EXPECT_EQ(widziane, QStringList({"wiersz 1\nodczyt 1", "wiersz 1\nodczyt 2"}));
    EXPECT_EQ(FmQORStatusListyUrzadzenSerKas, nullptr);

    // The next window comes back where and as large as the last one was; without a text it is empty.
    QRect polozenie;
    // Starts as a non-empty marker, so an empty text at the end proves that the lambda ran.
    QString tekst = QStringLiteral("?");
    OknaTestowe::PodczasOkna<TFmQORStatusListyUrzadzenSerKas>([&](TFmQORStatusListyUrzadzenSerKas& okno) {
        polozenie = okno.geometry();
        tekst = okno.MemStatus->toPlainText();
        OknaTestowe::Klawisz(&okno, Qt::Key_Escape);
    });
    PokazStatus(QStringLiteral("Stan"), {});
    EXPECT_EQ(polozenie, QRect(30, 40, 400, 300));
    EXPECT_TRUE(tekst.isEmpty());
}

} // namespace StatusOperacjiTest
