#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QComboBox;
class QFrame;
class TDmQORInwentaryzator;
class TMCfgGrid;
class TMHeader;

// "Konfiguracja inwentaryzatora": the stock-taking collector's type, its own parameters, the fallback import
// from a file and the merging of lines, all held by the stock-taking module, which stores or reads them
// again.
class TFmQORInwentaryzator : public TFmQORWDDlgBase
{
public:
    TFmQORInwentaryzator(QWidget* owner, TDmQORInwentaryzator* inwentaryzator);

    // True when closed with OK; the module then stores its values, otherwise reads them again.
    static bool KonfigurujInwentaryzator(TDmQORInwentaryzator& inwentaryzator);
    static void Zarejestruj();

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QComboBox* CbTyp;
    QComboBox* CbImportZPliku;
    QComboBox* CbZbijac;
    QFrame* PanParametry;
    TMHeader* HdParametry;
    TMCfgGrid* GrParametry;

private:
    TDmQORInwentaryzator* Inwentaryzator;
};
