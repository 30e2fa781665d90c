#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORWDDlgBase.h"

#include <QList>
#include <QString>

class QCheckBox;
class QLabel;
class QSplitter;
class TDmQORListaTowarow;
class TMHeader;
class TMTextGrid;
class TQORListaSkladnikowWzorcaGastro;
class TQORSkladnik;

// "Edytor zestawu gastronomicznego": the components of a gastronomy set on the left, the goods of the
// current component on the right, the set's sale options on top. It changes only the list in memory.
class TFmQOREdytorZestawuGastro : public TFmQORWDDlgBase
{
public:
    TFmQOREdytorZestawuGastro(QWidget* owner, TQORListaSkladnikowWzorcaGastro& lista, bool edytowalny);
    ~TFmQOREdytorZestawuGastro() override;

    // 1..8 for Lp, Nazwa, Ilosc, Cena, Obowiazkowy, WyborWielu, RozneCeny, WyliczenieCeny; 0 otherwise.
    int PodajKodKolumny(int kolumna) const;
    TQORSkladnik* PodajBiezacySkladnik() const;
    int PodajPrecyzjeTowaru(int towId) const;
    void DodajTowar();
    // Empty when the components may be saved, else the first fault.
    QString SprawdzSkladniki();
    void ZastosujUklad(const QList<int>& uklad);
    QList<int> PodajUklad() const;

    QString GSkladnikiGetText(int kolumna, int wiersz) const;
    void GSkladnikiAcceptText(int kolumna, int wiersz, const QString& tekst);
    int GSkladnikiGetEditStyle(int kolumna, int wiersz) const;
    void GSkladnikiButtonClick(int kolumna, int wiersz, bool zaznaczony);
    QString GTowaryGetText(int kolumna, int wiersz) const;
    void GTowaryAcceptText(int kolumna, int wiersz, const QString& tekst);
    int GTowaryGetEditStyle(int kolumna, int wiersz) const;
    void GTowaryButtonClick(int kolumna, int wiersz, bool zaznaczony);

    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    TQORListaSkladnikowWzorcaGastro& Lista;
    const bool Edytowalny;

    QLabel* LblNazwa;
    QCheckBox* RbJakoZestaw;
    QCheckBox* RbJakoReceptura;
    QCheckBox* CbStalaCenaZestawu;
    QWidget* PanSkladniki;
    QWidget* PanTowary;
    QSplitter* Splitter;
    TMHeader* HSkladniki;
    TMTextGrid* GSkladniki;
    TMHeader* HTowary;
    TMTextGrid* GTowary;

private:
    bool CzyWierszDodawania(const TMTextGrid* siatka, int wiersz) const;
    TMTextGrid* AktywnaSiatka() const;
    bool CzyCentralny() const;
    void PokazSiatki();
    TDmQORListaTowarow& PodajListeTowarow();

    TDmQORWDBase::TModul<TDmQORListaTowarow> FListaTowarow;
};

// The editor on the list; 1 when closed with OK (the caller then saves the list), 2 with Anuluj.
int PokazEdytorZestawuGastro(TQORListaSkladnikowWzorcaGastro& lista, bool edytowalny);
