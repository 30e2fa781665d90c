/*
 * Builds a translated question from a common beginning and an ending chosen by the Polish plural
 * rules.
 */
#include "pricing/TekstUsuwaniaTowarow.h"

#include "platform/korvel/MLgTools.h"

using namespace Qt::StringLiterals;

QString TekstUsuwaniaTowarow(int ilosc)
{
    auto t = [](const char* id, const QString& tekst) {
        return TMLgTools::GetString(u"QorWyDok_FQorFmHW"_s, QString::fromLatin1(id), tekst);
    };
    QString tekst = t("UsunTowaryPytanie", u"Czy na pewno usunąć z listy "_s);
    if (ilosc == 1)
        return tekst + t("UsunTowaryJeden", u"zaznaczony towar ?\r\n"_s);
    const int jednosci = ilosc % 10, setki = ilosc % 100;
    // 22 takes the "few" form; 112 ends in 2 as well, but its last two digits are 12, so it takes
    // the "many" form.
    const bool kilka = jednosci >= 2 && jednosci <= 4 && !(setki >= 10 && setki <= 19);
    return tekst + QString::number(ilosc) +
           (kilka ? t("UsunTowaryKilka", u" zaznaczone towary ?\r\n"_s)
                  : t("UsunTowaryWiele", u" zaznaczonych towarów ?\r\n"_s));
}
