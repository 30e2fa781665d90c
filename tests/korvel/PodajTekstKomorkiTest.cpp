/*
 * Calls PodajTekstKomorki on a grid first without an OnGetText handler, then with one that counts
 * its calls, so the count shows which cells were asked about.
 */
#include "platform/korvel/ui/PodajTekstKomorki.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(PodajTekstKomorki, AsksTheWindowsEventOnlyForCellsAndAnswersWhetherTheTextHoldsAnything)
{
    QWidget okno;
    TMHeader naglowek(&okno);
    TMTextGrid siatka(&okno, &naglowek, QStringLiteral("Siatka"));
    QString tekst;
    EXPECT_FALSE(PodajTekstKomorki(&siatka, 0, 0, tekst)) << "a grid without the event";

    int pytania = 0;
    siatka.OnGetText = [&](int kolumna, int wiersz, QString& t) {
        ++pytania;
        // Column 1 yields empty text, so (1, 4) is asked about and still answers false, while (2,
        // 3) yields "2/3" and true.
        t = kolumna == 1 ? QString() : QStringLiteral("%1/%2").arg(kolumna).arg(wiersz);
    };
    struct Przypadek {
        int kolumna, wiersz;
        bool odpowiedz;
        QString tekst;
    };
    for (const Przypadek& p :
         {Przypadek{2, 3, true, QStringLiteral("2/3")}, Przypadek{0, 0, true, QStringLiteral("0/0")},
          Przypadek{1, 4, false, QString()}}) {
        tekst.clear();
        EXPECT_EQ(PodajTekstKomorki(&siatka, p.kolumna, p.wiersz, tekst), p.odpowiedz)
            << p.kolumna << "," << p.wiersz;
        EXPECT_EQ(tekst, p.tekst);
    }
    // One question for each case above.
    EXPECT_EQ(pytania, 3);
    // Filled beforehand, so that a false answer below cannot come merely from the text being empty
    // already.
    tekst = QStringLiteral("poprzedni");
    EXPECT_FALSE(PodajTekstKomorki(&siatka, -1, 0, tekst));
    EXPECT_FALSE(PodajTekstKomorki(&siatka, 0, -1, tekst));
    EXPECT_EQ(pytania, 3) << "a negative column or row never reaches the window";
}
