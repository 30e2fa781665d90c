#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class TDmQORWDWykazy;
class TQORKonfigXls;

// The spreadsheet exchange settings dialog. Export mode edits the export settings and the OpenOffice
// program and writes the settings on OK; import mode edits only the import folder and code page, which its
// opener copies back. Every control edits the window's own settings object, never the opener's.
class TFmQORKonfiguracjaXls : public TFmQORWDDlgBase
{
public:
    TFmQORKonfiguracjaXls(QWidget* owner, TDmQORWDWykazy* wykazy, bool trybEksportu);
    ~TFmQORKonfiguracjaXls() override;

    TQORKonfigXls* PodajKonfiguracje();
    void DostosujDoTrybu();

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    void SbKatalogEkspClick();
    void SbKatalogImpClick();
    void SbKatProgOOClick();

    // The folder and program choosers; tests put their own. An empty answer is a cancelled choice.
    using TWyborKatalogu = std::function<QString(QWidget* okno, const QString& tytul, const QString& katalog)>;
    using TWyborProgramu = std::function<QString(const QString& tytul, const QString& plik)>;
    static TWyborKatalogu UstawWyborKatalogu(TWyborKatalogu wybor);
    static TWyborProgramu UstawWyborProgramu(TWyborProgramu wybor);
    static TWyborProgramu PodajWyborProgramu();

    TDmQORWDWykazy* Wykazy;
    std::unique_ptr<TQORKonfigXls> Konfiguracja;
    bool TrybEksportu;

    QWidget* PanEksport;
    QWidget* PanImport;
    QWidget* PanOO;
    QFrame* Bevel1;
    QLabel* LblKatalogEksp;
    QLineEdit* EdKatalogEksp;
    QToolButton* SbKatalogEksp;
    QLabel* LblNazwaPlikuEksp;
    QLineEdit* EdNazwaPlikuEksp;
    QLabel* LblRozszerzenie;
    QComboBox* CbRozszerzenie;
    QLabel* LblNrPlik;
    QComboBox* CbNrEksp;
    QLabel* LblStronaKodEksp;
    QComboBox* CbKodowaEksp;
    QLabel* LblAkcjaEksp;
    QComboBox* CbAkcjaEksp;
    QLabel* LblInstExcel;
    QComboBox* CbInstExcel;
    QLabel* LblDelPlik;
    QComboBox* CbDelPlik;
    QLabel* LblKatalogImp;
    QLineEdit* EdKatalogImp;
    QToolButton* SbKatalogImp;
    QLabel* LblStronaKodowaImp;
    QComboBox* CbKodowanieImp;
    QLabel* LblKatProgOO;
    QLineEdit* EdKatProgOO;
    QToolButton* SbKatProgOO;

private:
    void WybierzKatalog(QLineEdit* pole);
    QString TytulWyboruKatalogu;
};

// Shows the dialog in import mode for the folder and code page of the given settings; true when closed with
// OK, and only then are the two values copied back.
bool KonfigurujImportXls(TQORKonfigXls& konfiguracja, TDmQORWDWykazy* wykazy);
// Lets the operator choose the OpenOffice spreadsheet program and stores it at once; true when one was
// chosen and accepted.
bool WskazProgramOpenOffice(TQORKonfigXls& konfiguracja, bool nieZnaleziono);
