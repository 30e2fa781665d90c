#pragma once

#include "framework/ui/FmQORParametr.h"

class QLineEdit;
class QToolButton;

// A parameter row that shows, read-only, the text of the chosen values; its button asks the host to choose.
class TFmQORParametrFiltr : public TFmQORParametr
{
public:
    TFmQORParametrFiltr(QWidget* owner, TFmQORParametry* parametry, int idParametru, const QString& nazwa);

    QWidget* PodajKontrolke() override;
    void UlozKontrolke(int lewa, int szerokosc) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;

    void SbFiltrClick();

    QLineEdit* EdFiltr;
    QToolButton* SbFiltr;
};
