#pragma once

#include <QString>

class TMPrintBand;

// The look of one dynamic print-out per user: font and line-row height of its graphic and of its text form,
// the page orientation, grey second rows and the version band. Kept in the user's settings under the
// print-out's key; what is missing, or stored in a form that is no number where a number belongs, keeps its
// default.
class TUstawieniaWydrukuDynamicznego
{
public:
    struct TCzcionka {
        QString Nazwa;
        int Rozmiar = 8;
        int Kolor = 0;
        bool Pogrubienie = false;
        bool Kursywa = false;
        bool Podkreslenie = false;
        bool Przekreslenie = false;
        int WysokoscWiersza = 45;
    };

    // Kind 1 keeps the settings under "WydrukDynamiczny\<name>", any other under "<name>\WydrukDynamiczny".
    static QString PodajKlucz(const QString& nazwa, int rodzaj);

    void UstawDomyslne();
    void WczytajZRejestru();
    void ZapiszDoRejestru() const;
    // The graphic band's style "Arial8K" and the text band's "Arial12" take the fonts, their rows "VSLinia"
    // the row heights.
    void UstawPasma(TMPrintBand& pasmoGraf, TMPrintBand& pasmoTxt) const;

    // Loads the print-out's settings onto the grid print's two line bands and gives out the three flags.
    static void UstawPasmaWydrukuDynamicznego(const QString& nazwa, int rodzaj, TMPrintBand& pasmoGraf,
                                              bool& co2Wiersz, bool& wersja, bool& poziomo,
                                              TMPrintBand& pasmoTxt);

    QString Klucz;
    TCzcionka Graficzny;
    TCzcionka Tekstowy;
    bool OrientacjaPozioma = true;
    bool PasmoWersja = false;
    bool KolorujCo2Wiersz = false;
};
