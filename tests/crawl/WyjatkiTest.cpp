// The reason list against what the whole crawl and the crawl of each start met: an entry that no engine's
// walk meets as it says (its window or command gone, its fault mended, its command acting now) is stale. Judged
// over both engines' routes of every seed run, after both crawls (scripts/test-crawl sets TRELVO_CRAWL_WYJATKI=1):
// each engine's walk takes its own roads.

#include "tests/crawl/Pelzacz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

TEST(ReasonList, EveryEntryIsMetByTheWholeCrawlOnSomeEngine)
{
    if (qEnvironmentVariableIntValue("TRELVO_CRAWL_WYJATKI") != 1)
        GTEST_SKIP() << "judged by scripts/test-crawl after the whole crawl on both engines";
    const QString trasy = qEnvironmentVariableIsSet("TRELVO_CRAWL_TRASY") ? qEnvironmentVariable("TRELVO_CRAWL_TRASY")
                                                                         : QStringLiteral(TRELVO_KATALOG_BUDOWY);
    const TPelzacz::TWyjatki wyjatki =
        TPelzacz::TWyjatki::Wczytaj(QStringLiteral(TRELVO_ZRODLA "/tests/crawl/wyjatki.txt"));
    // The routes of one seed in the folder, or of several, each seed's in a folder "ziarno_<seed>" of it; the
    // crawls of each start a few levels deep in folders "glebokosc_<levels>" of it, laid out the same way: a
    // reason for what a start brings its window to is met there alone.
    const auto nasiona = [](const QString& katalog) {
        QStringList wynik;
        for (const QString& ziarno : QDir(katalog).entryList({u"ziarno_*"_s}, QDir::Dirs, QDir::Name))
            wynik << QDir(katalog).filePath(ziarno);
        return wynik.isEmpty() ? QStringList{katalog} : wynik;
    };
    QStringList katalogi = nasiona(trasy);
    for (const QString& glebokosc : QDir(trasy).entryList({u"glebokosc_*"_s}, QDir::Dirs, QDir::Name))
        katalogi << nasiona(QDir(trasy).filePath(glebokosc));
    QStringList pliki;
    for (const QString& katalog : katalogi)
        for (const QString& silnik : {u"sqlite"_s, u"postgresql"_s})
            pliki << QDir(katalog).filePath(u"crawl_%1.txt"_s.arg(silnik));
    QSet<QString> spotkane;
    for (const QString& sciezka : pliki) {
        const QString silnik = QFileInfo(sciezka).completeBaseName().section(u'_', 1);
        QFile plik(sciezka);
        ASSERT_TRUE(plik.open(QIODevice::ReadOnly | QIODevice::Text)) << plik.fileName().toStdString();
        QTextStream wejscie(&plik);
        const QString naglowek = wejscie.readLine();
        static const QRegularExpression caly(u"^crawl \\w+, whole, seed \\d+(, \\d+ levels from each start)?$"_s);
        ASSERT_TRUE(naglowek.startsWith(u"crawl %1, whole"_s.arg(silnik)) && caly.match(naglowek).hasMatch())
            << plik.fileName().toStdString() << " is no whole crawl's route of every start: "
            << naglowek.toStdString();
        bool skonczona = false;
        while (!wejscie.atEnd()) {
            const QString linia = wejscie.readLine();
            if (linia.startsWith(u"spotkany\t"_s))
                spotkane.insert(linia.section(u'\t', 1));
            else if (linia.startsWith(u"not reached: "_s))
                spotkane.insert(u"nieosiagniete\t"_s + linia.mid(13).section(u": "_s, 0, 0));
            else if (linia.contains(u" windows opened ("_s))
                skonczona = true;
        }
        ASSERT_TRUE(skonczona) << "the whole crawl on " << silnik.toStdString() << " did not end";
    }
    for (const auto& [wpis, linia] : wyjatki.Linie)
        if (!spotkane.contains(wpis) && !wyjatki.Czasem.contains(wpis))
            ADD_FAILURE() << "wyjatki.txt line " << linia << " (" << QString(wpis).replace(u'\t', u' ').toStdString()
                          << "): neither the whole crawl nor that of each start meets it on either engine as it says "
                             "(gone, mended or acting now): take the line off";
}

} // namespace
