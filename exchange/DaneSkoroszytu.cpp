/*
 * Puts the rows and cells of every sheet into ascending order with one entry per number, and maps
 * built-in number-format ids to their texts. Uporzadkuj works in place: it joins repeated rows
 * first, then settles repeated columns inside each joined row. The id lookup is a plain switch
 * that touches no stored data.
 */
#include "exchange/DaneSkoroszytu.h"

#include <algorithm>

void TDaneSkoroszytu::Uporzadkuj()
{
    for (TArkusz& arkusz : Arkusze) {
        auto& wiersze = arkusz.Wiersze;
        const auto wgNumeru = [](const TWiersz& a, const TWiersz& b) { return a.Numer < b.Numer; };
        // The merge below compares neighbours only, so equal row numbers must be adjacent first. A
        // stable sort keeps repeated rows in stored order, which later decides which cell wins.
        if (!std::is_sorted(wiersze.begin(), wiersze.end(), wgNumeru))
            std::stable_sort(wiersze.begin(), wiersze.end(), wgNumeru);
        // Rows stored twice become one, their cells in stored order.
        std::vector<TWiersz> scalone;
        scalone.reserve(wiersze.size());
        for (TWiersz& w : wiersze) {
            // A row without cells is dropped, so a sheet can end up with no rows.
            if (w.Komorki.empty())
                continue;
            if (!scalone.empty() && scalone.back().Numer == w.Numer) {
                auto& k = scalone.back().Komorki;
                k.insert(k.end(), w.Komorki.begin(), w.Komorki.end());
            } else {
                scalone.push_back(std::move(w));
            }
        }
        // Cells are ordered only after the joining, which appends. Row 3 stored with columns 1, 2
        // and again with column 1 holds 1, 2, 1 here, sorts to 1, 1, 2 and ends as 1, 2, with
        // column 1 from the second copy.
        for (TWiersz& w : scalone) {
            auto& k = w.Komorki;
            const auto wgKolumny = [](const TKomorka& a, const TKomorka& b) { return a.Kolumna < b.Kolumna; };
            // Ordered cells may still repeat a column, so both checks must pass to skip the
            // rebuild.
            if (std::is_sorted(k.begin(), k.end(), wgKolumny) &&
                std::adjacent_find(k.begin(), k.end(), [](const TKomorka& a, const TKomorka& b) {
                    return a.Kolumna == b.Kolumna;
                }) == k.end())
                continue;
            std::stable_sort(k.begin(), k.end(), wgKolumny);
            // Of a cell stored twice the later one counts.
            std::vector<TKomorka> jedne;
            for (const TKomorka& c : k) {
                if (!jedne.empty() && jedne.back().Kolumna == c.Kolumna)
                    jedne.back() = c;
                else
                    jedne.push_back(c);
            }
            k = std::move(jedne);
        }
        wiersze = std::move(scalone);
    }
}

QString TDaneSkoroszytu::FormatWbudowany(int id)
{
    switch (id) {
    case 1:
        return QStringLiteral("0");
    case 2:
        return QStringLiteral("0.00");
    case 3:
        return QStringLiteral("#,##0");
    case 4:
        return QStringLiteral("#,##0.00");
    case 9:
        return QStringLiteral("0%");
    case 10:
        return QStringLiteral("0.00%");
    case 11:
        return QStringLiteral("0.00E+00");
    case 12:
        return QStringLiteral("# ?/?");
    case 13:
        return QStringLiteral("# ?\?/??");
    case 14:
        return QStringLiteral("mm-dd-yy");
    case 15:
        return QStringLiteral("d-mmm-yy");
    case 16:
        return QStringLiteral("d-mmm");
    case 17:
        return QStringLiteral("mmm-yy");
    case 18:
        return QStringLiteral("h:mm AM/PM");
    case 19:
        return QStringLiteral("h:mm:ss AM/PM");
    case 20:
        return QStringLiteral("h:mm");
    case 21:
        return QStringLiteral("h:mm:ss");
    case 22:
        return QStringLiteral("m/d/yy h:mm");
    case 37:
        return QStringLiteral("#,##0 ;(#,##0)");
    case 38:
        return QStringLiteral("#,##0 ;[Red](#,##0)");
    case 39:
        return QStringLiteral("#,##0.00;(#,##0.00)");
    case 40:
        return QStringLiteral("#,##0.00;[Red](#,##0.00)");
    case 45:
        return QStringLiteral("mm:ss");
    case 46:
        return QStringLiteral("[h]:mm:ss");
    case 47:
        return QStringLiteral("mmss.0");
    case 48:
        return QStringLiteral("##0.0E+0");
    case 49:
        return QStringLiteral("@");
    default:
        return QStringLiteral("General");
    }
}
