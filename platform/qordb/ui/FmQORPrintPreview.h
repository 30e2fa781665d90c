#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class TMPrinter;

// The preview of a printer's document: its pages one at a time, printing, the printer's settings and its
// export types.
class TFmQORPrintPreview : public QDialog
{
public:
    explicit TFmQORPrintPreview(TMPrinter& drukarka, QWidget* parent = nullptr);

    // Shows the preview of the document the printer built last, modally.
    static void Execute(TMPrinter& drukarka);

    void PokazStrone(int indeks);
    int BiezacaStrona() const { return FStrona; }

    QLabel* LbStrona;
    QLabel* ImStrona;
    QSpinBox* EdStrona;
    QPushButton* SbDrukuj;
    QPushButton* SbUstawienia;
    QPushButton* SbZamknij;
    QScrollArea* ScStrona;

private:
    void Odswiez();
    void UstawRozmiarPoczatkowy();

    TMPrinter& FDrukarka;
    int FStrona = 0;
};
