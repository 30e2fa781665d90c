/*
 * Takes apart texts of fields joined by semicolons, in memory or through an SQL expression.
 */
#include "documents/PolaTekstu.h"

#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"

#include <QStringList>

bool RozbierzPolaTekstu(const QString& tekst, int& id, TDateTime& data, QString& pole)
{
    // The outputs are reset first, so an early field can be filled even when the result is false.
    id = -1;
    data = TDateTime();
    pole.clear();
    const QStringList pola = TxTools::ParseLineFields(tekst, QLatin1Char(';'));
    if (!pola.isEmpty()) {
        bool ok = false;
        const int liczba = pola[0].trimmed().toInt(&ok);
        id = ok ? liczba : -1;
    }
    if (pola.size() >= 2)
        if (const auto d = TdtTools::TryFromString(pola[1].trimmed()))
            data = d->Date();
    if (pola.size() >= 3)
        pole = pola[2].trimmed();
    return id >= 0 && data.Value() >= 0.1 && !pole.isEmpty();
}

QString PodajTrzeciePoleTekstu(const QString& tekst)
{
    // "5;20240131;abc;" gives "abc", while the same text without its last semicolon gives an empty
    // string.
    const QString t = tekst.trimmed();
    const int pierwszy = t.indexOf(QLatin1Char(';'));
    if (pierwszy < 0)
        return {};
    QString reszta = t.mid(pierwszy + 1);
    const int drugi = reszta.indexOf(QLatin1Char(';'));
    if (drugi >= 0)
        reszta = reszta.mid(drugi + 1);
    const int trzeci = reszta.indexOf(QLatin1Char(';'));
    return trzeci < 0 ? QString() : reszta.left(trzeci);
}

QString WyrazenieSQLPolaTekstu(bool poDacie, const QString& kolumna)
{
    // In "12;20240131;abc" the semicolon is character 3, so the result starts at 4, or at 13 with
    // `poDacie`, past eight digits and a semicolon.
    return QStringLiteral("substring(%1, patindex('%;%', %1) + %2, 255)")
        .arg(kolumna, poDacie ? QStringLiteral("10") : QStringLiteral("1"));
}
