/*
 * Declares the row that edits a bounded number by overriding the base's hooks for its control,
 * while the value itself is read and written through the base.
 */
#pragma once

#include "framework/ui/FmQORParametr.h"

class QToolButton;
class TMEditor;

// A parameter row holding a whole number between two bounds, with up and down buttons.
class TFmQORParametrZakres : public TFmQORParametr
{
public:
    TFmQORParametrZakres(QWidget* owner, TFmQORParametry* parametry, int idParametru, const QString& nazwa,
                         int wartMin, int wartMax);
    ~TFmQORParametrZakres() override;

    QWidget* PodajKontrolke() override;
    void UlozKontrolke(int lewa, int szerokosc) override;
    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;

    void SbUpClick();
    void SbDownClick();

    TMEditor* MEdWartosc = nullptr;
    QToolButton* SbUp;
    QToolButton* SbDown;
    // Both bounds are inclusive, and each value this class writes is clamped to them.
    int WartMin;
    int WartMax;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    // Returns the nearer bound for a value outside the range.
    int WGranicach(int wartosc) const;
    void Przesun(int krok);
};
