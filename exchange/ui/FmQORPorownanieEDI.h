#pragma once

#include "exchange/AliasyEDI.h"
#include "exchange/StanyLiniiEDI.h"
#include "exchange/TowaryLiniiEDI.h"
#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORWDDlgBase.h"

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QStringList>
#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QTableView;
class QToolButton;
class TDmQOREDI;
class TDmQORListaKodowWazonych;
class TDmQORListaTowarow;
class TDmQORTowar;
class TDmQORWDWykazy;
class TMHeader;
class TMSection;
class TModelLiniiEDI;
class TPostep;

// The identification of the goods of an EDI file: every line beside the goods item it is linked to, the
// states of the lines with their counters, the actions that change the links and the choice of the lines
// that go onto the document or the schedule entry. The choice is left in the EDI module's set of chosen
// lines.
class TFmQORPorownanieEDI : public TFmQORWDDlgBase
{
public:
    // The two text lines of a grid row: the file's line and the goods item's.
    enum TLinia { LiniaPliku = 0, LiniaTowaru = 1 };

    TFmQORPorownanieEDI(QWidget* owner, const QString& nazwaPliku, int rodzajEDI, TMacSetOfIntegers& wybrane,
                        std::vector<TLiniaEDI>& linie, TDmQOREDI* modulEDI, TDmQORWDWykazy* wykazy);
    ~TFmQORPorownanieEDI() override;

    // Registers the window behind the EDI module's comparison entry.
    static void Zarejestruj();

    // The stock-taking import into the lines (device choice, counted quantities, lines appended); false
    // when the device choice was cancelled or the method (0) reads nothing. Registered by the stock-taking
    // collector, faked in tests.
    using TImportWeryfikacji =
        std::function<bool(TDmQORWDWykazy* wykazy, std::vector<TLiniaEDI>& linie, int metoda, bool ponowny,
                           const QString& format, int rodzaj)>;
    static TImportWeryfikacji UstawImportWeryfikacji(TImportWeryfikacji import);
    // The dialog "Nowy kod towaru": true when the operator took the goods item (the code applied or not).
    using TNowyKodTowaru =
        std::function<bool(TDmQORWDWykazy* wykazy, int towId, const QString& kod, Currency iloscWKodzie)>;
    static TNowyKodTowaru UstawNowyKodTowaru(TNowyKodTowaru dialog);
    // The label of a new goods item when parameter 137 asks for it.
    using TEtykietaNowegoTowaru = std::function<void(TDmQORWDWykazy* wykazy, int towId)>;
    static TEtykietaNowegoTowaru UstawEtykieteNowegoTowaru(TEtykietaNowegoTowaru etykieta);
    // The name search dialog: text, from the beginning, in the file, in the goods; true on OK.
    using TWyszukiwarka = std::function<bool(QString& tekst, bool& odPoczatku, bool& wPliku, bool& wBazie)>;
    static TWyszukiwarka UstawWyszukiwarke(TWyszukiwarka wyszukiwarka);

    // --- framework ----------------------------------------------------------------------------------------
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    bool FormCloseQuery() override;

    // --- states and choice --------------------------------------------------------------------------------
    void UstalStanyLinii();
    void ZaznaczWszystkieLinie();
    void OdznaczWszystkieLinie();
    void OdwrocZaznaczenieLinii();
    bool CzyImportWeryfikacyjny();
    void ImportujWeryfikacje();
    bool CzyHarmonogram() const;
    bool CzyDostawca() const;

    // --- grid ---------------------------------------------------------------------------------------------
    QString PodajTekst(int wiersz, const QString& sekcja, int linia);
    // Background and text colour as 0x00BBGGRR; false for a cell out of range.
    bool PodajKolory(int wiersz, const QString& sekcja, int linia, bool biezacy, unsigned& tlo,
                     unsigned& tekst);
    int PodajObrazek(int wiersz);
    // The net/gross mark a section's title shows (ObrazkiSekcji); null for none.
    QPixmap PodajObrazSekcji(const QString& sekcja) const;
    // The row's picture as the grid draws it before the first column's text; null outside the lines.
    QPixmap PodajObrazWiersza(int wiersz);
    bool CzyWysrodkowac(int wiersz, int linia);
    bool CzyEdytowalna(int wiersz, const QString& sekcja);
    void AkceptujIlosc(int wiersz, const QString& tekst);
    void KliknijWybor(int wiersz, bool zaznaczony);
    void HdLinieSectionClick(TMSection* sekcja);
    void GrLinieKeyDown(int klawisz, Qt::KeyboardModifiers shift);
    void UstawKolumnyTrybu();

    // --- searches -----------------------------------------------------------------------------------------
    void SzukajWStanie(int rodzaj, int kierunek);
    void SzukajNazwy(int kierunek);
    void SzukajWgNazwy();
    void Nastepny(int kierunek);

    // --- actions ------------------------------------------------------------------------------------------
    void SbWyborClick();
    void SbPrzywrocClick();
    void SbKartaNowyClick();
    void SbUsunPowiazanieClick();
    void SbAutomatClick();
    void SbPrzywrocWszystkieClick();
    void SbNoweWszystkieClick();
    void SbUsunWszystkieClick();
    bool CzyMoznaPrzywracacTowary();
    void PrzywrocUsunieteTowary(TPostep& postep);
    void ZalozKartyKrok(TPostep& postep, bool& koniec);

    // --- goods cards from lines ---------------------------------------------------------------------------
    void PrzygotujZakladanieTowarow();
    void ZwolnijZakladanieTowarow();
    int ZalozTowarZLinii(int pozycja);
    bool CzyMoznaZakladacTowary();
    bool CzyAutomatyczneNoweTowary();
    int ZnajdzAsortymentWgAliasu(const QString& nazwa);
    int ZnajdzJednostkeWgAliasu(const QString& nazwa);
    void DodajAliasAsortymentu(int id, const QString& nazwa);
    void DodajAliasJednostki(int id, const QString& nazwa);
    void WczytajAliasyAsortymentow();
    void WczytajAliasyJednostek();
    TDmQORListaTowarow* PodajListeTowarow();

    int PodajBiezacaLinie() const;
    void UstawBiezacaLinie(int pozycja);
    TModelLiniiEDI* PodajModel() const { return FModel; }

    // --- members ------------------------------------------------------------------------------------------
    std::vector<TLiniaEDI>& Linie;
    TMacSetOfIntegers& Wybrane;
    TStanyLiniiEDI Stany;
    TDmQORWDWykazy* Wykazy;
    TDmQOREDI* ModulEDI;
    QString NazwaPliku;
    int RodzajEDI;
    bool BezCenZakupu = false;
    int RodzajSzukania = 0;
    QString SzukanaNazwa;
    bool SzukajOdPoczatku = false;
    bool SzukajWPliku = true;
    bool SzukajWBazie = true;
    bool ImportWeryfWykonany = false;
    bool ImportWeryfPonowny = false;
    TQORTowaryLiniiEDI Towary;
    TAliasyEDI Asortymenty;
    TAliasyEDI Jednostki;
    int LicznikZakladania = 0;
    QStringList KodyLinii;
    QStringList IlosciWOpak;
    TDmQORWDBase::TModul<TDmQORListaKodowWazonych> KodyWazone;
    TDmQORWDBase::TModul<TDmQORTowar> NowyTowar;
    TDmQORWDBase::TModul<TDmQORListaTowarow> ListaTowarow;

    // Controls by their names.
    TMHeader* HdLinie;
    QTableView* GrLinie = nullptr;
    QLabel* PanNiepowiazanych;
    QLabel* PanUsunietych;
    QLabel* PanInnychStawek;
    QLabel* PanWyprzedazowy;
    QLabel* PanBlokadaCeny;
    QLabel* PanWybranych;
    QLabel* LblWybranych;
    QLabel* LblKartaNowy;
    QToolButton* SbWybor;
    QToolButton* SbPrzywroc;
    QToolButton* SbKartaNowy;
    QToolButton* SbUsunPowiazanie;
    QToolButton* SbAutomat;
    QToolButton* SbPrzywrocWszystkie;
    QToolButton* SbNoweWszystkie;
    QToolButton* SbUsunWszystkie;
    QMenu* PopMenSzukaj;
    // The net/gross picture of a price section: 1 gross, 0 net, -1 none.
    QHash<QString, int> ObrazkiSekcji;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Zbuduj();
    void PokazLiczniki();
    void ZakonczZmianeLinii(int pozycja);
    // The goods item read again into the lines' goods and into the shared goods buffer.
    void OdswiezTowar(int towId);
    void OdswiezSiatke();
    void OdswiezWybor(int wiersz);
    void GrupowaAkcja(const std::function<void()>& akcja);
    const TTowarLiniiEDI* Towar(int pozycja) const;
    void WczytajTowaryLinii();
    bool CzyKodOdrzucony(const QString& kod, bool centralnyIndeks, bool& sprawdzac);
    QString Tekst(const QString& id, const QString& domyslny) const;
    QString FSpecjalneBlokady;
    bool FSpecjalneBlokadyWczytane = false;
    TModelLiniiEDI* FModel;
};

// The entry of the EDI module: false when the operator left the window or chose nothing.
bool IdentyfikujTowaryEDI(TDmQORWDWykazy* wykazy, TDmQOREDI* modulEDI, std::vector<TLiniaEDI>& linie,
                          const QString& komunikat, const QString& nazwaPliku, int rodzajEDI,
                          TMacSetOfIntegers& wybrane);
