#include "framework/ui/CzcionkiOkien.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
// The family drawn, without the foundry that Qt adds where two foundries make the family's faces.
std::string Rodzina(const QFont& czcionka)
{
    return QFontInfo(czcionka).family().section(u" ["_s, 0, 0).toStdString();
}
} // namespace

// The test programs start as the program does. Run once more under a fontconfig file whose own aliases send
// "Arial" to Nimbus Sans, as the print fonts' package does (TRELVO_ARIAL_Z_FONTCONFIG names the family, see
// tests/framework/CMakeLists.txt): the program's choice must still win.
TEST(CzcionkiOkien, TheFontNamesTheWindowsAskForAreDrawnInLiberationWhateverFontconfigPrefers)
{
    if (!QFontDatabase::hasFamily(TCzcionkiOkien::Bezszeryfowa))
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    if (const QString fontconfig = qEnvironmentVariable("TRELVO_ARIAL_Z_FONTCONFIG"); !fontconfig.isEmpty()) {
        if (!QFontDatabase::hasFamily(fontconfig))
            GTEST_SKIP() << fontconfig.toStdString() << " is not installed";
        // What the windows would get without the program's substitutes (a size of its own, not met before,
        // so that no cached match answers).
        QFont::removeSubstitutions(u"Arial"_s);
        QFont bez(u"Arial"_s);
        bez.setPixelSize(31);
        EXPECT_EQ(Rodzina(bez), fontconfig.toStdString());
        TCzcionkiOkien::Ustaw();
    }
    struct TPrzypadek {
        QString Nazwa;
        QString Rodzina;
    };
    const TPrzypadek przypadki[] = {
        {u"Arial"_s, u"Liberation Sans"_s},
        {u"MS Sans Serif"_s, u"Liberation Sans"_s},
        {u"Courier New"_s, u"Liberation Mono"_s},
        // As one window spells it.
        {u"Courier new"_s, u"Liberation Mono"_s},
    };
    for (const TPrzypadek& p : przypadki) {
        QFont czcionka(p.Nazwa);
        EXPECT_EQ(Rodzina(czcionka), p.Rodzina.toStdString()) << p.Nazwa.toStdString();
        czcionka.setBold(true);
        EXPECT_EQ(Rodzina(czcionka), p.Rodzina.toStdString()) << p.Nazwa.toStdString() << " bold";
    }
}
