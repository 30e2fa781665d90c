/*
 * Builds fonts from styles, measures them at a fixed resolution and breaks text into lines. Line
 * breaking measures widths with the same font and device as the line height, except in text mode,
 * where it counts characters.
 */
#include "platform/korvel/MPrintMetrics.h"

#include "platform/korvel/MPrintStyle.h"

#include <QFontMetricsF>
#include <QImage>

namespace
{
// One image per thread, built on first use and kept, so threads do not share a paint device.
const QImage& Urzadzenie()
{
    // 10,000 dots per metre: one dot is a tenth of a millimetre.
    thread_local QImage urzadzenie = [] {
        QImage obraz(1, 1, QImage::Format_Mono);
        obraz.setDotsPerMeterX(10000);
        obraz.setDotsPerMeterY(10000);
        return obraz;
    }();
    return urzadzenie;
}

double SzerokoscTekstu(const QString& tekst, const QFontMetricsF& miary, bool textMode)
{
    return textMode ? tekst.size() : miary.horizontalAdvance(tekst);
}
} // namespace

QFont MPrintMetrics::Czcionka(const TMPrintStyle* style)
{
    TMPrintStyle domyslny;
    // A null style is measured with a default one, and a size that is not positive becomes 9
    // points, as Qt takes no such size.
    const TMPrintStyle& s = style ? *style : domyslny;
    QFont czcionka(s.FontName);
    czcionka.setPointSizeF(s.FontSize > 0 ? s.FontSize : 9);
    czcionka.setBold(s.Bold);
    czcionka.setItalic(s.Italic);
    czcionka.setUnderline(s.Underline);
    czcionka.setStrikeOut(s.StrikeOut);
    return czcionka;
}

int MPrintMetrics::WysokoscLinii(const TMPrintStyle* style)
{
    const QFontMetricsF miary(Czcionka(style), &Urzadzenie());
    // Rounded up so that glyphs are not cut: 42.3 becomes 43, while 42.0 stays 42.
    return int(miary.lineSpacing() + 0.999);
}

QStringList MPrintMetrics::Linie(const QString& text, const TMPrintStyle* style, int width, bool wrap,
                                 bool textMode)
{
    QStringList wynik;
    const QFontMetricsF miary(Czcionka(style), &Urzadzenie());
    // The margin is taken off both sides: width 500 with margin 10 leaves 480. Text mode has no
    // margins.
    const int dostepne = textMode ? width : width - 2 * (style ? style->GetMargin() : 0);
    for (QString akapit : text.split(QLatin1Char('\n'))) {
        // A CR LF line break is one break; the CR would print as a glyph of its own.
        if (akapit.endsWith(QLatin1Char('\r')))
            akapit.chop(1);
        // An empty text gives one empty line, not an empty list. A width with no room left keeps
        // the paragraph whole.
        if (!wrap || dostepne <= 0 || SzerokoscTekstu(akapit, miary, textMode) <= dostepne) {
            wynik << akapit;
            continue;
        }
        QString linia;
        for (const QString& slowo : akapit.split(QLatin1Char(' '))) {
            const QString proba = linia.isEmpty() ? slowo : linia + QLatin1Char(' ') + slowo;
            // In text mode with width 10, "aaa bbbb ccccc" gives "aaa bbbb" and "ccccc". An empty
            // line takes a word of any width, so no blank line is put out before a long word.
            if (linia.isEmpty() || SzerokoscTekstu(proba, miary, textMode) <= dostepne) {
                linia = proba;
                continue;
            }
            wynik << linia;
            linia = slowo;
        }
        // A word longer than the field breaks inside itself rather than running over its neighbours.
        while (textMode && linia.size() > dostepne) {
            wynik << linia.left(dostepne);
            linia = linia.mid(dostepne);
        }
        wynik << linia;
    }
    return wynik;
}
