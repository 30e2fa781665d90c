#include "platform/korvel/ui/MObrazkiWiersza.h"

#include <QPainter>

QPixmap ZlozObrazkiWiersza(const QStringList& nazwy, const TMOnGetPicture& obrazek)
{
    if (!obrazek || nazwy.isEmpty() || nazwy.first().isEmpty())
        return {};
    const int w = SzerokoscObrazkaWiersza;
    QPixmap obraz(nazwy.size() > 2 && !nazwy.at(2).isEmpty() ? 2 * w : w, w);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    for (int i = 0; i < nazwy.size() && i < 4; i += 2)
        if (!nazwy.at(i).isEmpty())
            p.drawPixmap(i / 2 * w, 0, w, w, obrazek(nazwy.at(i), nazwy.value(i + 1)));
    return obraz;
}
