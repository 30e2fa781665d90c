/*
 * Turns a declared array of columns into header sections, finds a name's place in that array, and
 * puts the digit and arrow pictures on the header. A column left out gets no section, so an array
 * position equals a section index only while no earlier column is left out. The pictures follow
 * the sections' current visibility and clickability, so they must be set again after either
 * changes.
 */
#include "framework/ui/KolumnySiatki.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"

#include <QFontMetrics>
#include <algorithm>

void DodajKolumnySiatki(TMHeader& naglowek, const QString& sekcja, std::span<const TKolumnaSiatki> kolumny,
                        const TUkladKolumn& uklad)
{
    TMSections& sekcje = naglowek.GetSections();
    const QFontMetrics miara(naglowek.font());
    sekcje.BeginUpdate();
    for (const TKolumnaSiatki& k : kolumny) {
        if (uklad.Pomin && uklad.Pomin(k))
            continue;
        const QString tytul = k.IdTytulu != nullptr ? TMLgTools::GetString(sekcja, QString::fromUtf16(k.IdTytulu),
                                                                           QString::fromUtf16(k.Tytul))
                                                    : QString::fromUtf16(k.Tytul);
        // The 12 is room beyond the measured text: with a title 50 wide, a declared 40 becomes 62
        // and a declared 80 stays 80.
        const int szerokosc =
            uklad.WgTytulu ? std::max(k.Szerokosc, miara.horizontalAdvance(tytul) + 12) : k.Szerokosc;
        const Qt::Alignment wyrownanie =
            uklad.WyrownanieTytulu ? uklad.WyrownanieTytulu : k.Wyrownanie | Qt::AlignVCenter;
        sekcje.Add(QString::fromUtf16(k.Nazwa), tytul, szerokosc, true, uklad.Klikalne || k.Klikalna, wyrownanie);
    }
    sekcje.EndUpdate();
}

int IndeksKolumnySiatki(std::span<const TKolumnaSiatki> kolumny, const QString& nazwa)
{
    for (size_t i = 0; i < kolumny.size(); ++i)
        if (nazwa == QString::fromUtf16(kolumny[i].Nazwa))
            return int(i);
    return -1;
}

int UstawObrazkiNaglowka(TMHeader& naglowek, const QString& poleSortowania, bool rosnaco)
{
    TMSections& sekcje = naglowek.GetSections();
    sekcje.BeginUpdate();
    int miejsce = 0;
    int sortowana = -1;
    for (int i = 0; i < sekcje.GetCount(); ++i) {
        TMSection* s = sekcje.GetItem(i);
        if (s->GetVisible()) {
            // A shown column uses up its number even when it takes no clicks: shown clickable,
            // hidden, shown unclickable, shown clickable get 1, none, none, 3.
            ++miejsce;
            s->SetImageIndex(s->GetClickable() && miejsce <= 10 ? miejsce % 10 : -1);
        } else {
            s->SetImageIndex(-1);
        }
        // A blank sort field matches no section; a hidden sort column still gets its arrow and
        // index.
        const bool sortujaca = !poleSortowania.trimmed().isEmpty() && s->HasName(poleSortowania);
        s->SetSecondImageIndex(sortujaca ? (rosnaco ? 10 : 11) : -1);
        if (sortujaca)
            sortowana = i;
    }
    sekcje.EndUpdate();
    return sortowana;
}
