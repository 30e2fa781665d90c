#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;
class QToolButton;
class TDmQORDrukarka;

// The workstation's print settings: output, preview, the system printer and its margins, text export, both
// PDF exports, the dot-matrix printer on a port, and whether they are kept for all users.
class TFmQORUstawieniaWydrukow : public TFmQORWDDlgBase
{
public:
    TFmQORUstawieniaWydrukow(QWidget* owner, TDmQORDrukarka& modul);

    // The system's printer set-up for the printer of that position, which the user may change; true when
    // confirmed. Tests install their own.
    using TUstawienieDrukarki = std::function<bool(int& indeks)>;
    static void UstawUstawienieDrukarki(TUstawienieDrukarki ustawienie);
    // The folder dialog: the chosen folder, empty when cancelled.
    using TWyborKatalogu = std::function<QString(const QString& start)>;
    static void UstawWyborKatalogu(TWyborKatalogu wybor);

    void Wczytaj();
    void Zapisz();
    static QString OczyscKatalog(const QString& katalog);

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void SbMoreClick(QToolButton* sender);
    void SbPDFFolderClick(QToolButton* sender);
    void SbPDFWewnClick(QToolButton* sender);

    QComboBox* CbPrintOutput;
    QSlider* TbDiv;
    QComboBox* CbPreviewPrefersText;
    QLineEdit* EdMinRange;
    QComboBox* CbDriver;
    QToolButton* SbMore;
    QLineEdit* EdMargL;
    QLineEdit* EdMargT;
    QLineEdit* EdMargR;
    QLineEdit* EdMargB;
    QComboBox* CbDriverPrefersText;
    QLineEdit* EdFactor;
    QComboBox* CbAvoidRasterPrinting;
    QComboBox* CbExportCharSet;
    QLineEdit* EdPDFWewnFolder;
    QToolButton* SbPDFWewn;
    QComboBox* CbPDFDriver;
    QToolButton* SbPDFMore;
    QLineEdit* EdPDFFolder;
    QToolButton* SbPDFFolder;
    QComboBox* CbFullPathInPDFJob;
    QComboBox* CblZawszeCzekacNaPDF;
    QComboBox* CbPortName;
    QComboBox* CbCharSet;
    QComboBox* CbSpecial;
    QComboBox* CbFormFeed;
    QComboBox* CbSavePaper;
    QLineEdit* EdTextHeight;
    QComboBox* CbIndirect;
    QCheckBox* CbZrodloKonfiguracji;

    int Marginesy[4] = {0, 0, 0, 0};
    int Powiekszenie = 40;
    int LiniiTekstu = 59;
    int MinimumStron = 1;
    bool Ustawiono = false;

private:
    // The folder dialog from the edit's folder; the chosen one goes back into the edit.
    void WskazKatalog(QLineEdit* pole);

    TDmQORDrukarka& FModul;
};

// Edits the print-out module's settings; true when they were saved, or when a printer set-up was confirmed.
bool EdytujUstawieniaWydrukow(TDmQORDrukarka& modul);
