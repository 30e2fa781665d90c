#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/Currency.h"

#include <QColor>
#include <QList>
#include <QString>
#include <map>

class QCheckBox;
class QEvent;
class QKeyEvent;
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
    void GSkladnikiNavigation(int rodzaj, bool& obsluzone);
    void GTowaryNavigation(int rodzaj, bool& obsluzone);
    void GSkladnikiKeyDown(QKeyEvent* klawisz, bool& obsluzone);
    // The name columns take the room the other shown columns leave in their panels.
    void PrzeliczSzerokosciSkladnikow();
    void PrzeliczSzerokosciTowarow();
    // The goods' current gross retail price, as the card shows it.
    Currency PodajCeneZKarty(int towId) const;

    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void ObsluzWyjscieZSiatki(bool& mozna, QWidget* siatka, bool naprzod) override;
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
    QWidget* PanSkladniki = nullptr;
    QWidget* PanTowary = nullptr;
    QSplitter* Splitter;
    TMHeader* HSkladniki;
    TMTextGrid* GSkladniki = nullptr;
    TMHeader* HTowary;
    TMTextGrid* GTowary = nullptr;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    // What the goods buffer does not hold: the unit's decimals and the VAT rate, read from the goods record
    // once per goods item.
    struct TDaneTowaru {
        int Precyzja = 3;
        int Stawka = 0;
        Currency CenaDet;
    };
    const TDaneTowaru& PodajDaneTowaru(int towId) const;
    // The name section takes the panel's width less the other shown sections and `odstep`.
    void PrzeliczSzerokoscNazwy(TMHeader& naglowek, const QWidget& panel, int nazwa, int odstep,
                                int najmniej);
    // The grid the control belongs to (its cell editor included), null for another control.
    TMTextGrid* SiatkaKontrolki(QWidget* kontrolka) const;
    // The next shown column after `kolumna`, -1 past the last.
    static int NastepnaKolumna(const TMTextGrid* siatka, int kolumna);
    void PrzejdzDoSiatki(TMTextGrid* siatka, int kolumna);
    bool CzyWierszDodawania(const TMTextGrid* siatka, int wiersz) const;
    TMTextGrid* AktywnaSiatka() const;
    // Whether one of the two grids (or its cell editor) has the focus.
    bool CzySiatkaAktywna() const;
    // The cell drawn highlighted: the current cell of a grid that has the focus.
    bool CzyPodswietlona(const TMTextGrid* siatka, int kolumna, int wiersz) const;
    void Podswietl(QColor& tlo, QColor& tekst) const;
    bool CzyCentralny() const;
    void PokazSiatki();
    TDmQORListaTowarow& PodajListeTowarow();

    TDmQORWDBase::TModul<TDmQORListaTowarow> FListaTowarow;
    mutable std::map<int, TDaneTowaru> FDaneTowarow;
    bool FPrzeliczanieSzerokosci = false;
};

// The editor on the list; 1 when closed with OK (the caller then saves the list), 2 with Anuluj.
int PokazEdytorZestawuGastro(TQORListaSkladnikowWzorcaGastro& lista, bool edytowalny);
