#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QComboBox;
class QLabel;
class TMEditor;

// A moment of a weekly cycle: a weekday and a time of day. Whatever is typed is clamped, never refused.
class TFmQORHarmWpisCykl : public TFmQORWDDlgBase
{
public:
    explicit TFmQORHarmWpisCykl(QWidget* owner);

    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    void MEdGodzButtonClick(bool wGore);
    void MEdMinButtonClick(bool wGore);
    // A ":" typed in the hour editor goes on to the minutes and is not typed; `klawisz` is then cleared.
    void MEdGodzKeyPress(QChar& klawisz);

    int DzienTygodnia = 1;
    int Godzina = 0;
    int Minuta = 0;

    QLabel* LblDataCzas;
    QComboBox* CbDzienTyg;
    TMEditor* MEdGodz = nullptr;
    TMEditor* MEdMin;

protected:
    // The key reaches the hour editor even when its two characters are full, as after "12".
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
};

// Moment 0 the start of a cyclic promotion, 1 its end, any other the time of a cyclic price change. The
// minute of the week is written back only on OK.
bool PodajCzasCyklu(int moment, int& wartosc);
