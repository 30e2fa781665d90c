/*
 * Turns the crawl's route files into a set of the reason-list entries they met, then gives the
 * listed entries missing from it. The paths are built by name alone, so a file that does not exist
 * shows up only when the constructor fails to open it. `Nieaktualne` does not look at `Bledy`: a
 * route turned down adds nothing to the set and can make live entries look stale, so read `Bledy`
 * first.
 */
#include "tests/crawl/SpotkaneWyjatki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

using namespace Qt::StringLiterals;

QStringList TSpotkaneWyjatki::Pliki(const QString& trasy)
{
    const auto nasiona = [](const QDir& katalog) {
        QStringList wynik;
        for (const QString& ziarno : katalog.entryList({u"ziarno_*"_s}, QDir::Dirs, QDir::Name))
            wynik << katalog.filePath(ziarno);
        // Once one seed folder exists, routes lying directly in `katalog` are not listed.
        return wynik.isEmpty() ? QStringList{katalog.path()} : wynik;
    };
    const QDir korzen(trasy);
    QStringList katalogi = nasiona(korzen);
    for (const QString& glebokosc : korzen.entryList({u"glebokosc_*"_s}, QDir::Dirs, QDir::Name))
        katalogi << nasiona(QDir(korzen.filePath(glebokosc)));
    QStringList pliki;
    for (const QString& katalog : katalogi)
        for (const QString& silnik : {u"sqlite"_s, u"postgresql"_s})
            pliki << QDir(katalog).filePath(u"crawl_%1.txt"_s.arg(silnik));
    return pliki;
}

TSpotkaneWyjatki::TSpotkaneWyjatki(const QStringList& pliki)
{
    static const QRegularExpression caly(
        u"^crawl (\\w+), whole, seed \\d+(, \\d+ levels from each start)?$"_s);
    for (const QString& sciezka : pliki) {
        QFile plik(sciezka);
        if (!plik.open(QIODevice::ReadOnly | QIODevice::Text)) {
            Bledy << sciezka + u": no route"_s;
            continue;
        }
        QTextStream wejscie(&plik);
        const QString naglowek = wejscie.readLine();
        const QRegularExpressionMatch m = caly.match(naglowek);
        // The engine in the header must match the file's name: "crawl sqlite, whole, seed 3" is
        // accepted only in crawl_sqlite.txt.
        if (!m.hasMatch() || u"crawl_%1"_s.arg(m.captured(1)) != QFileInfo(sciezka).completeBaseName()) {
            Bledy << sciezka + u" is no whole crawl's route of every start: "_s + naglowek;
            continue;
        }
        bool skonczona = false;
        while (!wejscie.atEnd()) {
            const QString linia = wejscie.readLine();
            // Cut to the form of the keys of `Linie`: "spotkany\tznany\tA|B" is kept as
            // "znany\tA|B".
            if (linia.startsWith(u"spotkany\t"_s))
                FSpotkane.insert(linia.section(u'\t', 1));
            else if (linia.startsWith(u"not reached: "_s))
                FSpotkane.insert(u"nieosiagniete\t"_s + linia.mid(13).section(u": "_s, 0, 0));
            else if (linia.contains(u" windows opened ("_s))
                skonczona = true;
        }
        // The entries read before the walk broke off stay in the set.
        if (!skonczona)
            Bledy << sciezka + u": the walk did not end"_s;
    }
}

std::vector<std::pair<QString, int>> TSpotkaneWyjatki::Nieaktualne(const TPelzacz::TWyjatki& wyjatki) const
{
    std::vector<std::pair<QString, int>> wynik;
    for (const auto& [wpis, linia] : wyjatki.Linie)
        if (!FSpotkane.contains(wpis) && !wyjatki.Czasem.contains(wpis))
            wynik.emplace_back(wpis, linia);
    // The map runs in key order; sorting gives the order of the list's lines.
    std::sort(wynik.begin(), wynik.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return wynik;
}
