#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORFormularzElementu.h"

#include <QString>
#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class TDmQORKasa;
class TDmQORListaAsortymentow;
class TDmQORListaFormPlatnosciKASIX;
class TDmQORListaMagazynow;
class TMCfgGrid;
class TMHeader;
class TMTextGrid;
class TMacSetOfCoords;
class TQORStawkiVat;
class TQORSterownik;

// The assortment tree of the goods windows as the device window uses it: a panel over the assortment list
// that shows and changes the marks of a set it asks for, and says when they changed.
class TPanelDrzewkaAsortymentow
{
public:
    virtual ~TPanelDrzewkaAsortymentow() = default;
    virtual QWidget* PodajSiatke() = 0;
    virtual void OdswiezDrzewko() = 0;
    virtual void UstawTylkoOdczyt(bool tylkoOdczyt) = 0;

    std::function<TMacSetOfCoords*()> OnPodajZaznaczone;
    std::function<void()> OnZmianaZaznaczenia;
};

// The edit window of one shop device: its number, name, workstation, unique number, warehouse and driver,
// and the tabs its kind and driver call for: the assortments sent to it, the driver's parameters, a fiscal
// printer's order of VAT rates, the connection test with the driver's actions, and the till's payment forms
// hidden on it.
class TFmQORFormularzKasy : public TFmQORFormularzElementu
{
public:
    using TFabrykaDrzewka = std::function<std::unique_ptr<TPanelDrzewkaAsortymentow>(
        TDmQORListaAsortymentow& lista, QWidget* panel)>;
    // The goods windows lend their assortment tree; without it the tab shows the totals only.
    static void UstawDrzewkoAsortymentow(TFabrykaDrzewka fabryka);

    TFmQORFormularzKasy(QWidget* owner, TDmQORKasa* kasa);
    ~TFmQORFormularzKasy() override;

    TDmQORKasa& PodajKase() const;
    bool CzyMaPrawoEdycji();
    bool CzyMaPrawoAsortymentow();

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    bool PotwierdzAnulowanie() override;
    void SprawdzPoprawnosc() override;
    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("Kasa"); }
    QLabel* PodajObrazIkony() override;
    void PodajIkone(QString& obraz, QString& nakladka) override;
    void DostosujFormularz() override;
    void WczytajParametry(const QList<int>& lista) override;
    bool CzyMoznaZastosowac(bool& zmieniony) override { return true; }
    bool CzyKontrolkaZmieniona(QWidget* kontrolka) override;

    // The VAT-rate order (fiscal printers).
    void GrStawkiGetText(int kolumna, int wiersz, QString& tekst);
    void GrStawkiGetEditText(int kolumna, int wiersz, QString& tekst);
    void GrStawkiGetDropList(int kolumna, int wiersz, QStringList& lista);
    void GrStawkiAcceptText(int kolumna, int wiersz, const QString& tekst);
    void SbSciagnijStawkiClick();
    // The connection test and the driver's actions.
    void SbTestPolaczeniaClick();
    void WykonajAkcje(int n);
    // The assortments and the hidden payment forms.
    TMacSetOfCoords* PodajZaznaczoneAsortymenty();
    void OdswiezSumyKodow();
    QString MEdRazemKodowGetText();
    QString MEdRazemWazonychGetText();
    void GrDaneFormyPlatnGetText(int kolumna, int wiersz, QString& tekst);
    void GrDaneFormyPlatnGetCheckState(int kolumna, int wiersz, bool& zaznaczony, bool& zmienny);
    void GrDaneFormyPlatnButtonClick(int kolumna, int wiersz, bool zaznaczony);

    int RodzajSterownika = 1;
    TDmQORWDBase::TModul<TDmQORListaMagazynow> ListaMagazynow;
    std::unique_ptr<TQORStawkiVat> StawkiVat;
    TDmQORWDBase::TModul<TDmQORListaAsortymentow> ListaAsortymentow;
    std::unique_ptr<TPanelDrzewkaAsortymentow> DrzewkoAsortymentow;
    TDmQORWDBase::TModul<TDmQORListaFormPlatnosciKASIX> ListaFormPlatnosci;

    QLabel* Image2;
    QLabel* LblNumer;
    QLineEdit* EdNumer;
    QLabel* LblNazwa;
    QLineEdit* EdNazwa;
    QLabel* LblNumerStanowiska;
    QLineEdit* EdStanowisko;
    QLabel* LblNrUnikatowy;
    QLineEdit* EdNrUnikatowy;
    QLabel* LblMagazyn;
    QComboBox* CbMagazyn;
    QLabel* LblTyp;
    QComboBox* CbTyp;
    QLabel* LblDodOpis;
    QPlainTextEdit* MemDodOpis;
    QTabWidget* PgCtrl;
    QWidget* TsAsortymenty;
    QWidget* TsParametry;
    QWidget* TsStawki;
    QWidget* TsInne;
    QWidget* TSFormPlatnKasix;
    QFrame* PanAsortymenty;
    QLabel* LblRazemKodow;
    QLineEdit* MEdRazemKodow;
    QLabel* LblRazemWazonych;
    QLineEdit* MEdRazemWazonych;
    TMHeader* HdParametry;
    TMCfgGrid* GrParametry;
    QLabel* LblDodawacSymbol1;
    QComboBox* CbDodawacSymbol;
    QLabel* LblSciagnijStawki;
    QToolButton* SbSciagnijStawki;
    TMHeader* HdStawki;
    TMTextGrid* GrStawki;
    QFrame* PanTestPolaczenia;
    QToolButton* SbTestPolaczenia;
    QFrame* PanAkcja[7];
    QLabel* LblAkcja[7];
    QToolButton* SbAkcja[7];
    TMHeader* HeaderFormPlatnKasix;
    TMTextGrid* GrDaneFormyPlatn;

private:
    void ZbudujNaglowek();
    void ZbudujZakladki();
    void ZbudujPrzyciski();
    void UstawWidocznoscZakladek(bool wszystkie);
    void DostosujStawki();
    void DostosujInne();
    bool CzyZakladkaWidoczna(QWidget* strona) const;
    void Aktywuj(QWidget* strona);
    void PrzelaczZakladke(bool naprzod);
    // Takes the typed values in before a transmission; false (after the message) while they are not saved.
    bool CzyZapisane(const char* idPoczatku, const char* idTytulu);
    void WystawZlecenie(int rodzaj, int numer, const QString& tekst, const QString& opis);
    bool SprawdzStanowiskoSerwera(TQORSterownik* sterownik);
    int PozycjaMagazynu(int magId);
};
