#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORWDDlgBase.h"

#include <QString>
#include <QStringList>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class TDmQORListaMagazynow;
class TMHeader;
class TMTextGrid;
class TPocztaWykazu;
class TPostep;
class TQORKonfigXls;
class TQORListaPrtMag;
class TQORPrtMag;
struct TArkuszListyPartii;

// The lots of one goods item as the lot list holds them, narrowed by warehouse, lot status and, for a document
// line, by hiding the lots already linked with it. In choose mode OK picks the current lot; in browse mode
// Enter opens its card. Either way the window opens the card, prints the lot's label, reloads, exports the
// list to a spreadsheet (or mails it) and copies a cell's text. The window never loads lots itself: it sets
// the list's filters and asks the list to reload.
class TFmQORWybPrtMag : public TFmQORWDDlgBase
{
public:
    TFmQORWybPrtMag(QWidget* owner, bool trybWyboru, TQORListaPrtMag* listaPartii);
    ~TFmQORWybPrtMag() override;

    // Registers the window behind the lot list's chooser.
    static void Zarejestruj();

    // Reloads the list and places the grid on the lot, else on the current row (clamped).
    void Odswiez(int pmId);
    // False while the list is empty.
    bool PodajBiezacaPartie(int& pmId) const;
    void EksportujDoXls(int tryb);
    void DrukujEtykiete(int pmId);
    void WykonajAkcjeWiersza(int wiersz, bool ctrl);
    QString GrWyborGetText(int kolumna, int wiersz) const;
    // The element picture and, for a deleted lot, its overlay; none outside the list.
    QStringList GrWyborGetGraphicNames(int wiersz) const;
    // A right click keeps the cell's text for copying and pops up the menu at the position.
    void GrWyborCellClick(int kolumna, int wiersz, Qt::MouseButton przycisk, bool podwojny, bool ctrl,
                          const QPoint& pozycja);
    void KopiujWartoscKomorkiClick();

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    bool FormCloseQuery() override;

    TQORListaPrtMag* const ListaPartii;
    const bool TrybWyboru;
    bool StatusyWczytane = false;
    TDmQORWDBase::TModul<TDmQORListaMagazynow> ListaMagazynow;
    std::unique_ptr<TQORPrtMag> PartiaEtykiety;
    std::unique_ptr<TQORKonfigXls> UstawieniaXls;
    std::unique_ptr<TPocztaWykazu> ModulEmail;
    QString PlikEksportu;
    bool EksportNaEmail = false;
    QString TekstKomorki;

    QWidget* PanFiltry = nullptr;
    QLabel* LblTowNazwa = nullptr;
    QLineEdit* EdTowNazwa = nullptr;
    QLabel* LblFiltrMagazyn1 = nullptr;
    QLabel* LblFiltrMagazyn2 = nullptr;
    QComboBox* CbFiltrMagazyn = nullptr;
    QLabel* LblFiltrStatusy1 = nullptr;
    QLabel* LblFiltrStatusy2 = nullptr;
    QComboBox* CbFiltrStatusy = nullptr;
    QLabel* LblUkryjWybrane = nullptr;
    QCheckBox* CbUkryjWybrane = nullptr;
    TMHeader* HdWybor = nullptr;
    TMTextGrid* GrWybor = nullptr;
    QMenu* PopMenDrukuj = nullptr;
    QAction* PMDrukujEksportXls = nullptr;
    QAction* PMDrukujEksportXlsNaEmail = nullptr;
    QMenu* PopMen = nullptr;
    QAction* KopiujWartoscKomorki = nullptr;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void WczytajMagazyny();
    // What the export writes, read from the window and the list before the work starts.
    TArkuszListyPartii ZbierzArkusz() const;
    void ZapiszArkuszListyPartii(TPostep& postep, const TArkuszListyPartii& arkusz);
    // The row under the grid's cursor clamped into the list; -1 for an empty list.
    int BiezacyWiersz() const;
    bool CzyPrawo(int prawo) const;
};
