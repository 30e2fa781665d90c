#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORWykazZwykly.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QShowEvent;
class QSplitter;
class QTimer;
class QToolButton;
class QWidget;
class TDmQORKontrahent;
class TDmQORListaArtykulow;
class TDmQORListaAsortymentow;
class TDmQORListaKontrahentow;
class TDmQORListaTowarow;
class TDmQORMagazyn;
class TDmQORWDWykazy;
class TFmQORDrzewkoAsortymentow;
class TQORStawkiVat;

// The main goods list window: the goods of the list module under its stack of filters, the embedded
// assortment tree whose choice becomes the assortment filter after the cursor settles, the supplier and
// recipient panels of a list tied to one contractor, the columns fetched by the groups shown, and the
// goods' own row actions and list settings.
class TFmQORWykazTowarow : public TFmQORWykazZwykly
{
public:
    TFmQORWykazTowarow(QWidget* owner, TDmQORListaElementow* lista, int tryb);
    ~TFmQORWykazTowarow() override;

    // Milliseconds of a steady clock for the delayed tree choice; tests put their own in its place.
    using TZegar = std::function<qint64()>;
    static void UstawZegar(TZegar zegar);
    static qint64 Teraz();
    // The window of the list kind 2 (shop-group comparison), which its own folder registers.
    using TFabrykaPorownania =
        std::function<std::unique_ptr<TOknoWykazu>(TDmQORListaTowarow& lista, int tryb)>;
    static void UstawFabrykePorownania(TFabrykaPorownania fabryka);
    // Registers this window for the goods list (kinds 0 and 1; kind 2 through the factory above).
    static void Zarejestruj();

    // The goods-kind filter's description for the list, and whether it leaves some kinds out; the auxiliary
    // dialogs register it.
    using TOpisTypow = std::function<QString(TDmQORListaTowarow& lista, bool& czesc)>;
    static void UstawOpisFiltruTypowTowarow(TOpisTypow opis);
    // The goods-kind drop-down under the kind edit: true when it ended with OK (it has written the kinds into
    // the list); its look (branch collapsed, top row, current row) passes in and back.
    struct TStanTypow {
        bool Zwiniete = false;
        int GornyWiersz = -1;
        int Wiersz = -1;
    };
    using TWyborTypow =
        std::function<bool(TDmQORListaTowarow& lista, QPoint punkt, int szerokosc, TStanTypow& stan)>;
    static void UstawWybierzTypyTowarow(TWyborTypow wybor);
    // The up to five goods parameters the list shows; true when changed.
    using TParametryWWykazie = std::function<bool(TDmQORWDWykazy* wykazy)>;
    static void UstawParametryWWykazie(TParametryWWykazie pokaz);
    static bool PokazParametryWWykazie(TDmQORWDWykazy* wykazy);
    // The stored tree width fitted into the data area: at most what leaves the grid its minimum, at least
    // the splitter's minimum.
    static int OgraniczSzerokoscDrzewka(int szerokosc, int szerokoscPanelu);
    // The database's name as the settings' value and key names carry it.
    static QString NazwaBazyWKluczu(const QString& nazwa);

    TDmQORListaTowarow* PodajListeTowarow() const;
    void UstawWidokAsortymentow();
    virtual int PodajKoniecFiltrow();
    virtual bool CzyStalaSzerokoscFiltruAsortymentu() { return false; }
    virtual bool CzyStalaSzerokoscFiltruArtykulu() { return false; }
    TDmQORListaArtykulow* PodajListeArtykulow();
    bool CzyOperacjeGrupowe();
    bool CzyWolnoZmienicWysylanieNaKasy();
    // The column groups of the shown columns; true when they changed.
    bool UstalKolumnyDanych();

    int PodajTrybDostawcy() const { return FTrybDostawcy; }
    int PodajTrybOdbiorcy() const { return FTrybOdbiorcy; }
    bool CzyPokazDrzewko() const { return FPokazDrzewko; }
    void UstawPokazDrzewko(bool pokaz) { FPokazDrzewko = pokaz; }
    TFmQORDrzewkoAsortymentow* PodajDrzewko() const { return FDrzewkoAsortymentow; }
    TStanTypow StanTypow;
    TDmQORListaAsortymentow* PodajListeAsortymentowDrzewka() const { return FListaAsortymentowDrzewka.get(); }

    // Framework hooks.
    void Przygotuj(bool wczytaj) override;
    void Odswiez(bool flaga) override;
    void WczytajDane(TPostep& postep) override;
    QString PodajKluczWykazu() override { return QStringLiteral("Towary"); }
    bool PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory) override;
    void UstawTytulOkna(bool wczytano) override;
    bool PrzygotujKolumnyZapytania() override { return UstalKolumnyDanych(); }
    bool CzyDodawanieDostepne() override;
    bool CzyKlonowanieDostepne() override { return CzyDodawanieDostepne(); }
    bool CzyUsuwanieDostepne() override { return CzyDodawanieDostepne(); }
    bool CzyPrzywracanieDostepne() override;
    bool CzyMoznaDodac() override;
    bool CzyMoznaUsunac() override;
    bool CzyMoznaPrzywrocic() override;
    bool UsunElement() override;
    bool PrzywrocElement() override;
    bool PrzygotujNowyElement(TDmQORElement* element) override;
    bool DaneDoWydruku(QString& tytul, QString& podtytul, QString& klucz) override;
    void PodajWartoscKomorki(TQORDaneKolumnyTabeli& kolumna, QString& tekst, TDateTime& data, double& liczba,
                             int& calkowita) override;
    bool CzyDaneKolumny(TMSection* sekcja, QString& tytul, int& typ, int& wyrownanie, int cel) override;
    bool CzyKolumnaSzukania(const QString& nazwaPola) override;
    const SzukanieWKolumnie::TZnakiPomijane& PodajZnakiPomijane() override;
    void UstalKolory(int kolumna, int wiersz, QColor& tlo, QColor& tekst, bool zaznaczony) override;
    // Why a cell of the current row stands out: 1 old prices in a price column, 2 the row found through one
    // of its extra codes in the code column, 0 not at all.
    int PodajWyroznienieKomorki(int kolumna);
    void UstawSzukanyElement(int pierwszyKlucz, int id) override;
    int PodajPozycjeSzukanego() override;
    void WczytajUstawieniaDodatkowe(const QString& klucz) override;
    void ZapiszUstawieniaDodatkowe(const QString& klucz) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool CzyMoznaKonfigurowacKolumny() override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void ObsluzWyjscieZSiatki(bool& mozna, QWidget* siatka, bool naprzod) override;
    bool CzyFokusNaDanych() override;
    void UstawFokusNaDanych() override;
    void ZapamietajKontrolkeDanych() override;
    void OznaczPrzyciskEnter() override;

    // Tree coupling.
    void ZmianaAsortymentuWDrzewku(TFmQORDrzewkoAsortymentow& panel, bool opozniona);
    void TmZmianaAsTimer();

    // Filter buttons.
    void SbFiltrGrupaClick();
    void SbFiltrBezGrupyClick();
    void SbFiltrArtykulClick();
    void SbFiltrBezArtykuluClick();
    void SbFiltrAsortymentClick();
    void SbFiltrTpTClick();
    void SbFiltrProducentClick();
    void SbFiltrBezProducentaClick();
    void SbFiltrDostawcyClick();
    void SbFiltrBezDostawcowClick();
    void SbGrupyGTUClick();

    // Controls by their documented names.
    QFrame* PanGrupa;
    QFrame* PanProducent;
    QFrame* PanDostawca;
    QFrame* PanOdbiorca;
    QFrame* PanAsortyment;
    QFrame* PanArtykul;
    QFrame* PanAsortymenty;
    QFrame* PanTowTurneloInfo;
    QSplitter* Splitter = nullptr;
    QLineEdit* EdFiltrTpT;
    QToolButton* SbFiltrTpT;
    QCheckBox* CbCentralne;
    QComboBox* CbStawka;
    QComboBox* CbUkrycNaKasach;
    QCheckBox* CbNowosci;
    QCheckBox* CbWysylNaSklepIntern;
    QComboBox* CbAktywnyWSI;
    QComboBox* CbFiltrStatusy;
    QComboBox* CbPrzySprzedazy;
    QLineEdit* EdFiltrArtykul;
    QToolButton* SbFiltrArtykul;
    QToolButton* SbFiltrBezArtykulu;
    QComboBox* CbPodlegaMPP;
    QComboBox* CbGrupaGTU;
    QToolButton* SbGrupyGTU;
    QComboBox* CbTurnelo;
    QLineEdit* EdFiltrGrupa;
    QToolButton* SbFiltrGrupa;
    QToolButton* SbFiltrBezGrupy;
    QLineEdit* EdFiltrProducent;
    QToolButton* SbFiltrProducent;
    QToolButton* SbFiltrBezProducenta;
    QComboBox* CbStatusDoZam;
    QComboBox* CbDostawca;
    QLineEdit* EdDostawca;
    QToolButton* SbFiltrDostawcy;
    QToolButton* SbFiltrBezDostawcow;
    QComboBox* CbOdbiorca;
    QLineEdit* EdOdbiorca;
    QLabel* LblFiltrAsortyment1;
    QLabel* LblFiltrAsortyment2;
    QLineEdit* EdFiltrAsortyment;
    QToolButton* SbFiltrAsortyment;
    QLabel* LblBezPodasortymentow;
    QCheckBox* CbBezPodasortymentow;
    QTimer* TmZmianaAs;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void ZbudujFiltry();
    void ZbudujPaneleJednoliniowe();
    void DodajPrzyciski();
    void DodajKolumny();
    void UstawPanelDostawcy();
    void UstawPanelOdbiorcy();
    void PokazNazweKontrahenta(QLineEdit* pole, int id);
    // Deleting (the row active) or restoring (deleted): right 297, unless head office manages the goods.
    bool CzyMoznaZmienicAktywnosc(bool aktywny);
    // A label of the filters, found by its name.
    QLabel* Etykieta(const char* nazwa) const;
    // Runs the step under the busy lock of owner 0.
    void PodBlokada(const std::function<void()>& krok);
    // Nothing to change: the focus goes back; else the new value is written and the list reloaded.
    template <class T> void Przyjmij(T& pole, const T& nowa);
    QString NazwaKontrahenta(TDmQORWDBase::TModul<TDmQORKontrahent>& rekord, int id);
    bool CzyMaPodasortymenty();
    void DostosujStatusy();
    void DostosujStawki();
    void DostosujDostawce(QWidget* kontrolka);
    void DostosujOdbiorce();
    void DostosujArtykul();
    void DostosujGrupe();
    void DostosujProducenta();
    void DostosujAsortyment(QWidget* kontrolka);
    bool CzyFiltrGrupyNiepusty();
    bool CzyProducentWybrany();
    TDmQORListaKontrahentow& ListaKontrahentow(TDmQORWDBase::TModul<TDmQORListaKontrahentow>& lista,
                                               int rodzaj);
    // The stored tree width, fitted into the data area as it is laid out now.
    void UstawSzerokoscDrzewka();
    void WczytajFiltrKatParam(const QString& klucz);
    void ZapiszFiltrKatParam(const QString& klucz);
    QString NazwaBazy() const;
    void PokazIRozwin(QComboBox* lista);
    void PrzelaczIPrzyjmij(QCheckBox* pole);
    bool CzyDrzewkoAktywne();

    int FTrybDostawcy = 0;
    int FTrybOdbiorcy = 0;
    TDmQORWDBase::TModul<TDmQORListaAsortymentow> FListaAsortymentowFiltru;
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> FListaProducentow;
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> FListaDostawcow;
    TDmQORWDBase::TModul<TDmQORListaAsortymentow> FListaAsortymentowDrzewka;
    TFmQORDrzewkoAsortymentow* FDrzewkoAsortymentow = nullptr;
    TDmQORWDBase::TModul<TDmQORListaArtykulow> FListaArtykulow;
    // Milliseconds of the clock; 0 when nothing is pending.
    qint64 FCzasZmianyAs = 0;
    qint64 FCzasWyboruAs = 0;
    int FIdAsDoZastosowania = -1;
    bool FBezPodasDoZastosowania = false;
    bool FPokazDrzewko = true;
    // The stored tree width waiting for the window's first showing; -1 none.
    int FSzerokoscDrzewkaDoUstawienia = -1;
    std::unique_ptr<TQORStawkiVat> FStawkiVat;
    TDmQORWDBase::TModul<TDmQORKontrahent> FProducent;
    TDmQORWDBase::TModul<TDmQORKontrahent> FDostawca;
    bool FSklepInternetowy = false;
    TMacSetOfIntegers FTowaryZPliku{100};
    bool FMobilnyMagazynier = false;
    TDmQORWDBase::TModul<TDmQORMagazyn> FMagazyn;
    std::vector<int> FStawkiPozycji;
};
