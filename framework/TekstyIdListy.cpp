/*
 * Writes sets of ids as text and reads them back, in a clipboard form with two header lines and a
 * settings form on one line. Both readers clear the set first and turn each piece into a number
 * through one helper, whose negative result marks a piece that is not an id. They differ in what
 * follows: the clipboard reader stops there, the settings reader goes on to the next field.
 */
#include "framework/TekstyIdListy.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"

#include <QRegularExpression>
#include <QStringList>

namespace TekstyIdListy_detail
{

const QString ZnacznikListy = QStringLiteral("QOR7_Lista");

int Liczba(const QString& tekst)
{
    // Blank text, letters and numbers too large for an int give -1; a text such as "-5" keeps its
    // value, so callers test for below zero.
    bool ok = false;
    const int liczba = TxTools::Trim(tekst).toInt(&ok, 10);
    return ok ? liczba : -1;
}

QString Tekst(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(QStringLiteral("QorWyDok_DQorList"), QString::fromLatin1(id),
                                QString::fromUtf8(domyslny));
}

} // namespace TekstyIdListy_detail

QString ZbiorIdNaTekstListy(const QString& rodzaj, const TMacSetOfIntegers& idy)
{
    const QString koniecLinii = QStringLiteral("\r\n");
    QString wynik = TekstyIdListy_detail::ZnacznikListy + koniecLinii + rodzaj + koniecLinii;
    for (int id : idy.Values())
        if (id >= 0)
            wynik += QString::number(id) + koniecLinii;
    return wynik;
}

bool TekstListyNaZbiorId(const QString& tekst, const QString& rodzaj, TMacSetOfIntegers& idy, QString& blad)
{
    blad.clear();
    idy.Clear();
    // CR LF must come first in the pattern: split as two breaks it would leave an empty line
    // between ids, and that would end the reading.
    static const QRegularExpression koniecLinii(QStringLiteral("\r\n|\r|\n"));
    const QStringList linie = TxTools::Trim(tekst).split(koniecLinii);
    // The two header lines are enough: a list without ids is accepted and leaves the set empty.
    if (linie.size() < 2)
        blad = TekstyIdListy_detail::Tekst("AOpisBle_00001", "Zły format danych");
    else if (TxTools::Trim(linie.at(0)).toUpper() != TekstyIdListy_detail::ZnacznikListy.toUpper())
        blad = TekstyIdListy_detail::Tekst("AOpisBle_00001", "Zły format danych");
    else if (TxTools::Trim(linie.at(1)).toUpper() != TxTools::Trim(rodzaj).toUpper())
        blad = TekstyIdListy_detail::Tekst("AOpisBle_00002", "Zły rodzaj danych");
    else
        for (qsizetype i = 2; i < linie.size(); ++i) {
            const int id = TekstyIdListy_detail::Liczba(linie.at(i));
            if (id < 0)
                break;
            idy.Add(id);
        }
    return TxTools::Trim(blad).isEmpty();
}

bool TekstNaZbiorId(TMacSetOfIntegers& idy, const QString& tekst)
{
    idy.Clear();
    const QString przyciety = TxTools::Trim(tekst);
    if (przyciety.isEmpty())
        return false;
    for (const QString& pole : TxTools::ParseLineFields(przyciety, QLatin1Char(';'))) {
        const int id = TekstyIdListy_detail::Liczba(pole);
        // "3;x;-2;7" puts 3 and 7 in the set.
        if (id >= 0)
            idy.Add(id);
    }
    return idy.GetCount() > 0;
}

QString ZbiorIdNaTekst(const TMacSetOfIntegers& idy)
{
    QStringList pola;
    for (int id : idy.Values())
        if (id >= 0)
            pola.append(QString::number(id));
    return pola.join(QLatin1Char(';'));
}

QString ZbiorIdNaNazwy(const QString& tekst, const std::function<QString(int id)>& nazwa)
{
    if (tekst.trimmed().isEmpty())
        return {};
    TMacSetOfIntegers idy;
    TekstNaZbiorId(idy, tekst);
    QStringList nazwy;
    // An empty name still keeps its place between the separators. The callback must be set once
    // the text holds an id, as calling an empty std::function throws.
    for (int id : idy.Values())
        nazwy << nazwa(id);
    return nazwy.join(QLatin1Char(';'));
}
