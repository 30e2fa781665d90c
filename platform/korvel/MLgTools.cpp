/*
 * Keeps translated texts in nested hashes, section then id, behind one shared pointer guarded by a
 * mutex. A load parses the entire file into a new table and publishes it only after the last line
 * has been accepted, so a failed load leaves the earlier language in use. Lookups hold the mutex
 * just long enough to copy the pointer and then search without it.
 */
#include "platform/korvel/MLgTools.h"

#include "platform/korvel/MException.h"
#include "platform/korvel/PlikiOtwartychBaz.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <memory>
#include <mutex>

namespace MLgTools_detail
{

using TSekcja = QHash<QString, QString>;
using TJezyk = QHash<QString, TSekcja>;

// Workers look texts up while the main thread may load a language: readers take a snapshot of the whole
// language, so a load never changes a table under a reader.
std::mutex Straz;
// Null while no language is loaded, which sends every lookup to its default text.
std::shared_ptr<const TJezyk> Jezyk;

std::shared_ptr<const TJezyk> Biezacy()
{
    std::lock_guard blokada(Straz);
    return Jezyk;
}

void Ustaw(std::shared_ptr<const TJezyk> jezyk)
{
    std::lock_guard blokada(Straz);
    Jezyk = std::move(jezyk);
}

// One pass from left to right, so an escaped backslash followed by n gives a backslash and the
// letter n, not a line break.
QString Odescapuj(QStringView tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        // A backslash that ends the text has nothing to escape and is kept.
        if (c != QLatin1Char('\\') || i + 1 == tekst.size()) {
            wynik += c;
            continue;
        }
        const QChar n = tekst[++i];
        if (n == QLatin1Char('n'))
            wynik += QLatin1Char('\n');
        else if (n == QLatin1Char('t'))
            wynik += QLatin1Char('\t');
        else if (n == QLatin1Char('\\'))
            wynik += QLatin1Char('\\');
        else {
            // An unknown escape stays as written.
            wynik += c;
            wynik += n;
        }
    }
    return wynik;
}

} // namespace MLgTools_detail

QString TMLgTools::GetString(const QString& section, const QString& id, const QString& defaultText)
{
    // This copy keeps the table alive while the iterators below point into it, even if another
    // thread replaces the language.
    const auto jezyk = MLgTools_detail::Biezacy();
    if (!jezyk)
        return defaultText;
    const auto sekcja = jezyk->constFind(section);
    if (sekcja == jezyk->cend())
        return defaultText;
    const auto tekst = sekcja->constFind(id);
    return tekst == sekcja->cend() ? defaultText : *tekst;
}

bool TMLgTools::LoadLanguage(const QString& fileName, QString* error)
{
    QFile plik;
    QString blad;
    // Opening can fail by a false result or by an exception; both end as false with a message.
    try {
        if (!TPlikiOtwartychBaz::Otworz(plik, fileName, QIODevice::ReadOnly, &blad)) {
            if (error)
                *error = QStringLiteral("Nie można otworzyć pliku tłumaczenia %1: %2").arg(fileName, blad);
            return false;
        }
    } catch (const EMException& e) {
        if (error)
            *error = e.MacMessage();
        return false;
    }
    const QString calosc = QString::fromUtf8(plik.readAll());
    auto jezyk = std::make_shared<MLgTools_detail::TJezyk>();
    int numer = 0;
    for (QStringView linia : QStringView(calosc).split(QLatin1Char('\n'))) {
        // Counted before blank and comment lines are skipped, so an error names the line's real
        // place in the file.
        ++numer;
        if (linia.endsWith(QLatin1Char('\r')))
            linia.chop(1);
        if (linia.isEmpty() || linia.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype t1 = linia.indexOf(QLatin1Char('\t'));
        // Only the first two tabs separate fields; later ones belong to the text. A repeated
        // section and id keeps the last text.
        const qsizetype t2 = t1 < 0 ? -1 : linia.indexOf(QLatin1Char('\t'), t1 + 1);
        if (t2 < 0) {
            if (error)
                *error = QStringLiteral("Błędny wiersz %1 pliku tłumaczenia %2").arg(numer).arg(fileName);
            return false;
        }
        (*jezyk)[linia.left(t1).toString()].insert(linia.mid(t1 + 1, t2 - t1 - 1).toString(),
                                                   MLgTools_detail::Odescapuj(linia.mid(t2 + 1)));
    }
    MLgTools_detail::Ustaw(std::move(jezyk));
    return true;
}

void TMLgTools::UnloadLanguage()
{
    MLgTools_detail::Ustaw(nullptr);
}
