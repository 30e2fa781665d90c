#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <QColor>
#include <QKeySequence>
#include <vector>

class QLabel;

// What the two import questions share: a description at the top in the question's colour, the choice below
// it and a bar of buttons each of which closes the window with its own result.
class TFmQORPytanieImportu : public TFmQORWDDlgBase
{
public:
    struct TPrzycisk {
        const char* Nazwa;
        const char* Tekst;
        QKeySequence Klawisz;
        int Wynik;
    };
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QLabel* LblOpis;
    QLabel* LblWybor;

protected:
    TFmQORPytanieImportu(QWidget* owner, const QString& sekcja, const char* tytul, const char* wybor,
                         QColor kolorOpisu, int szerokosc, std::vector<TPrzycisk> przyciski);

private:
    std::vector<TPrzycisk> FPrzyciski;
};

// Shows the question with the description under its placement key; gives the result it closed with.
int PokazPytanieImportu(TFmQORPytanieImportu& okno, const QString& opis, const QString& kluczOkna);
