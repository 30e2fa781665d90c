/*
 * Scans the text once, copying plain characters and trying the known references at each ampersand.
 */
#include "framework/TekstXml.h"

#include "platform/korvel/MLgTools.h"

#include <array>
#include <utility>

QString OdczytajTekstXml(const QString& tekst, bool zamienCR)
{
    // No entry is the beginning of another, so their order does not affect the result.
    static const std::array<std::pair<QString, QChar>, 7> odwolania = {{
        {QStringLiteral("&amp;"), u'&'},
        {QStringLiteral("&lt;"), u'<'},
        {QStringLiteral("&gt;"), u'>'},
        {QStringLiteral("&quot;"), u'"'},
        {QStringLiteral("&apos;"), u'\''},
        {QStringLiteral("&#34;"), u'"'},
        {QStringLiteral("&#39;"), u'\''},
    }};
    const QString powrotKaretki =
        zamienCR ? TMLgTools::GetString(QStringLiteral("QUtil_UQorXml_001"),
                                        QStringLiteral("OdczytajTekstXml"), QStringLiteral("&#xD;"))
                 : QString();

    // Without an ampersand there is no reference to replace.
    if (!tekst.contains(u'&'))
        return tekst;
    QString wynik;
    wynik.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (tekst.at(i) != u'&') {
            wynik += tekst.at(i);
            continue;
        }
        const QStringView reszta = QStringView(tekst).mid(i);
        bool zamieniono = false;
        for (const auto& [odwolanie, znak] : odwolania) {
            if (reszta.startsWith(odwolanie)) {
                wynik += znak;
                // The loop's own step adds the last one: "&lt;" at 0 sets i to 3, and reading goes
                // on at 4.
                i += odwolanie.size() - 1;
                zamieniono = true;
                break;
            }
        }
        // The empty check is needed because any text starts with an empty string; without it a
        // lone ampersand would become a carriage return.
        if (!zamieniono && !powrotKaretki.isEmpty() && reszta.startsWith(powrotKaretki)) {
            wynik += u'\r';
            i += powrotKaretki.size() - 1;
            zamieniono = true;
        }
        if (!zamieniono)
            wynik += u'&';
    }
    return wynik;
}
