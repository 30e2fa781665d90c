// The first free central goods code (CKU) under the configured prefix.
#include "goods/DmQORTowar.h"

#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

QString TDmQORTowar::ZnajdzWolnyKodCKU()
{
    // Every goods item's code is read: by a plain cursor, row by row.
    const auto kursor = PodajBazeDanych()->GetPolaczenie().Otworz(
        u"/* Wyszukiwanie wolnego kodu CKU */\r\nselect CKU from Towar where CKU <> '' order by CKU"_s);

    // Only the codes under the prefix with six digits after it take part; they are walked in the order of
    // their trimmed text, letter case aside, as the prefix is matched.
    const QString& prefix = Konfiguracja.PrefixCKU;
    const int l = int(prefix.size());
    std::vector<std::pair<QString, int>> kody;
    QVariantList wiersz;
    while (kursor->Nastepny(wiersz)) {
        QString kod = TMField::NaTekst(wiersz[0]).trimmed();
        if (l > 0 && TxTools::NCompare(kod, prefix, l, true) != 0)
            continue;
        const QStringView cyfry = QStringView(kod).mid(l, 6);
        if (cyfry.size() < 6 || !std::all_of(cyfry.begin(), cyfry.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            continue;
        const int n = cyfry.toInt();
        kody.emplace_back(std::move(kod), n);
    }
    std::stable_sort(kody.begin(), kody.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });

    int poprzedni = 0;
    int numer = -1;
    for (const auto& [kod, n] : kody) {
        if (poprzedni + 1 < n) {
            numer = poprzedni + 1;
            break;
        }
        poprzedni = n;
    }
    if (numer < 0) {
        if (poprzedni + 1 >= 999999)
            return QString();
        numer = poprzedni + 1;
    }
    return (prefix + TxTools::PadLeft(QString::number(numer), 6, u'0')).trimmed();
}
