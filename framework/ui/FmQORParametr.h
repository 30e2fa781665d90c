#pragma once

#include "framework/ui/FmQORWDBase.h"

#include <QString>

class QLabel;
class TFmQORParametry;

// One row of the parameter panel: the parameter's name and one editor for its value. A row holds no value of
// its own; it reads and writes through the panel's events at the moment of each call, so the host's record
// stays the only store and the host may set or clear the events between refreshes.
class TFmQORParametr : public TFmQORWDBase
{
public:
    TFmQORParametr(QWidget* owner, TFmQORParametry* parametry, int idParametru, const QString& nazwa);
    ~TFmQORParametr() override;

    // The row's editor, the control the panel focuses and refreshes.
    virtual QWidget* PodajKontrolke() = 0;
    // Places the editor (and its buttons) from `lewa` across `szerokosc` pixels.
    virtual void UlozKontrolke(int lewa, int szerokosc) = 0;

    bool CzyMoznaZmieniac() const;
    bool CzyMoznaWybierac() const;
    // True when the host's choice changed the value.
    bool Wybierz();
    QString PodajTekst();
    int PodajWartosc();
    void UstawWartosc(int wartosc);
    int PodajSzerokoscOpisu() const;

    // Distances scaled as every other window of the program scales them.
    static int SkalujOdleglosc(int odleglosc);

    QLabel* LblOpis;
    QLabel* LblNr;
    TFmQORParametry* Parametry;
    const int IdParametru;
};
