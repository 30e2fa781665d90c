#include "printing/DmQORGridPrint.h"

#include "platform/korvel/MPrintStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QStringList>

QFont TDmQORGridPrint::UstawCzcionkePola(int dpiY, const TMPrintStyle& styl)
{
    QFont czcionka(styl.FontName.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0
                       ? QStringLiteral("MS Sans Serif")
                       : styl.FontName);
    czcionka.setPixelSize(std::max(1, int(styl.FontSize * dpiY / 72)));
    czcionka.setBold(styl.Bold);
    czcionka.setItalic(styl.Italic);
    return czcionka;
}

void TDmQORGridPrint::RysujPoleDrzewa(const TMPrintBand& pasmo, TMPrintField& pole, const QRect& obciecie,
                                      int, int dpiX, int dpiY, const QRect& prostokat, QPainter& plotno)
{
    const QRect komorka(QPoint(prostokat.left() * dpiX / 254, prostokat.top() * dpiY / 254),
                        QPoint(prostokat.right() * dpiX / 254, prostokat.bottom() * dpiY / 254));
    const QRect przyciecie =
        obciecie.isValid() ? QRect(QPoint(obciecie.left() * dpiX / 254, obciecie.top() * dpiY / 254),
                                   QPoint(obciecie.right() * dpiX / 254, obciecie.bottom() * dpiY / 254))
                           : komorka;
    if (komorka.width() <= 0 || komorka.height() <= 0 || !komorka.intersects(przyciecie))
        return;
    if (pole.Fill.isValid())
        plotno.fillRect(komorka, pole.Fill);
    const QColor czarny(Qt::black);
    if (pole.Frames[0])
        plotno.fillRect(QRect(komorka.left(), komorka.top(), 1, komorka.height()), czarny);
    if (pole.Frames[1])
        plotno.fillRect(QRect(komorka.left(), komorka.top(), komorka.width(), 1), czarny);
    if (pole.Frames[2])
        plotno.fillRect(QRect(komorka.right(), komorka.top(), 1, komorka.height()), czarny);
    if (pole.Frames[3])
        plotno.fillRect(QRect(komorka.left(), komorka.bottom(), komorka.width(), 1), czarny);

    const TMPrintStyle* styl = pasmo.FindStyle(pole.Style);
    QStringList linie = pole.GetLines().split(QLatin1Char('\n'));
    if (pole.GetLines().isEmpty() || !styl)
        return;

    // The tree codes run up to the first "_", over as many lines as they wrapped onto.
    QString kody;
    int z = 0;
    for (; z < linie.size(); ++z) {
        const int podkreslnik = int(linie[z].indexOf(QLatin1Char('_')));
        if (podkreslnik < 0) {
            kody += linie[z];
            continue;
        }
        kody += linie[z].left(podkreslnik + 1);
        linie[z] = linie[z].mid(podkreslnik + 1);
        break;
    }
    if (z < linie.size())
        linie = linie.mid(z);

    plotno.setBrush(Qt::NoBrush);
    plotno.setFont(UstawCzcionkePola(dpiY, *styl));
    const QFontMetrics miara(plotno.font(), plotno.device());
    const int szerX = std::max(1, miara.horizontalAdvance(QLatin1Char('x')));
    const double e = std::max(1, szerX) / 5.0;
    const int wysokoscLinii = std::max(1, miara.height());
    const int krok = wysokoscLinii;

    const int srodek = komorka.top() + komorka.height() / 2;
    double p = 2 * e;
    for (int i = 0; i < kody.size(); ++i) {
        const QChar kod = kody[i];
        const QChar nastepny = i + 1 < kody.size() ? kody[i + 1] : QChar();
        const bool galaz = nastepny != u'4' && nastepny != u'5';
        if (kod == u'0') {
            p += 8 * e;
        } else if (kod == u'1' || kod == u'2' || kod == u'3') {
            const int x = int(komorka.left() + p + 2 * e);
            plotno.drawLine(x, komorka.top(), x, kod == u'2' ? srodek : komorka.bottom());
            if (kod != u'3' && galaz)
                plotno.drawLine(x, srodek, int(x + 4 * e), srodek);
            p += 8 * e;
        } else if (kod == u'4' || kod == u'5') {
            plotno.save();
            plotno.setPen(QPen(Qt::black));
            plotno.setBrush(Qt::black);
            const double c = komorka.left() + p - 7 * e;
            QPolygon trojkat;
            if (kod == u'5')
                trojkat << QPoint(int(c - 4 * e), int(srodek + 4 * e))
                        << QPoint(int(c + 4 * e), int(srodek + 4 * e))
                        << QPoint(int(c + 4 * e), int(srodek - 4 * e));
            else
                trojkat << QPoint(int(c - 2 * e), int(srodek + 6 * e)) << QPoint(int(c + 4 * e), srodek)
                        << QPoint(int(c - 2 * e), int(srodek - 6 * e));
            plotno.drawPolygon(trojkat);
            plotno.restore();
        }
    }

    const int margines = styl->GetMargin() * dpiX / 254;
    const QRect obszar(QPoint(int(komorka.left() + p) + margines, komorka.top() + margines),
                       QPoint(komorka.right() - margines, komorka.bottom() - margines));
    // From the top, as the framework draws its own fields.
    int gora = obszar.top();
    const int wyrownanie = pole.Alignment >= 0 ? pole.Alignment : styl->Alignment;
    for (const QString& linia : linie) {
        const int szer = miara.horizontalAdvance(linia);
        int lewo = obszar.left();
        if (wyrownanie == 1)
            lewo += (obszar.width() - szer) / 2;
        else if (wyrownanie == 2)
            lewo = obszar.right() - szer;
        const QRect miejsce(lewo, gora, std::max(1, szer), wysokoscLinii);
        if (miejsce.intersects(komorka))
            plotno.drawText(miejsce.intersected(komorka), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                            linia);
        gora += krok;
    }
}
