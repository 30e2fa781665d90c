#pragma once

#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTimer;
class QWidget;
class TDmQORDokument;
class TDmQORListaKodowWazonych;
class TDmQORListaTowarow;
class TDmQORRabatyKasowe;
class TDmQORWDWykazy;

// "Wpisz kod towaru": picks one goods item by a typed or scanned code (main or extra code, weighed code or
// its typed beginning, a barcode definition, a lot number), from the goods list, with a quantity typed
// before the code and the restoring of deleted goods. Modes: 0 opens the goods card of the goods found,
// 1 takes deleted goods silently, 2 asks and may restore them, 3 refuses them unless restored.
class TFmQORKodTowaru : public TFmQORWDDlgBase
{
public:
    TFmQORKodTowaru(QWidget* owner, TDmQORListaTowarow* listaTowarow, TDmQORListaKodowWazonych* listaKodow,
                    TDmQORRabatyKasowe* rabaty, TDmQORDokument* dokument, int tryb,
                    const QString& nazwaTowaru);
    ~TFmQORKodTowaru() override;

    // The codes a barcode reader delivered for this window: true with a code. The database package
    // gathers them; tests hand their own.
    using TKodCzytnika = std::function<bool(QWidget* okno, QString& kod)>;
    static TKodCzytnika UstawKodCzytnika(TKodCzytnika czytnik);

    // The customer-card check of a code before it is looked up as goods, when the opener hands the till's
    // card rules: true for a valid card (its code in `kod`), false for a code that is no card; a card that
    // fails raises its error. The loyalty windows register it; gives the one before.
    using TSprawdzenieKarty = std::function<bool(TDmQORRabatyKasowe& rabaty, QString& kod)>;
    static TSprawdzenieKarty UstawSprawdzenieKarty(TSprawdzenieKarty sprawdzenie);
    // The code was a customer's card, not goods.
    bool KartaKlienta = false;

    // The checkout scale the dialog weighs on; the devices lend theirs when a driver serves it.
    class TWaga
    {
    public:
        virtual ~TWaga() = default;
        virtual bool CzyOtwarta() = 0;
        virtual bool Otworz() = 0;
        virtual void RozpocznijWazenie() = 0;
        // False while the scale has no reading yet.
        virtual bool OdczytajWage(bool& zKodem, double& waga, QString& kod) = 0;
        virtual void ZakonczWazenie() = 0;
        virtual void Zamknij() = 0;
        virtual QString PodajKodDomyslny() = 0;
        virtual bool CzyTowarMoznaWazyc(int towId) = 0;
    };
    // Null when no scale is configured for this workstation.
    using TUtworzWage = std::function<std::unique_ptr<TWaga>(TDmQORWDWykazy* wykazy)>;
    static TUtworzWage UstawUtworzWage(TUtworzWage utworz);
    // The weighing dialog: true with a weight and the code the scale sent (possibly empty).
    using TZwazTowar = std::function<bool(TWaga& waga, double& ilosc, QString& kod)>;
    static TZwazTowar UstawZwazTowar(TZwazTowar zwaz);

    bool UtworzWage();
    bool Zwaz();

    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    void UstawWyglad();
    bool CzyWyszukiwaniePoNrPartii();
    bool CzyMoznaWybracUsuniety(int towId, const QString& komunikat, bool zListy);
    // A weighed quantity loses the goods item's tare; false when the user cancelled the tare choice.
    bool OdejmijTare();
    void TimerCzytnikaTimer();

    QString Kod;
    int TowId = -1;
    TMacSetOfIntegers Partie{100};
    bool PrzyjmujePartie = false;
    Currency WartoscZKodu;
    bool WartoscJestKwota = false;
    bool PelnyKodWazony = false;
    bool IloscDozwolona = false;
    bool IloscWpisana = false;
    bool IloscZWagi = false;
    std::unique_ptr<TWaga> WagaPrzyKasie;
    int Tryb;
    bool ZListy = false;
    bool* ZamknijParagon = nullptr;
    Currency Ilosc;
    Currency IloscWKodzie = Currency::FromInt(1);
    TDmQORListaTowarow* ListaTowarow;
    TDmQORListaKodowWazonych* ListaKodowWazonych;
    TDmQORRabatyKasowe* RabatyKasowe;
    TDmQORDokument* Dokument;
    bool WyborArtykulu = false;
    QString NazwaTowaru;

    QWidget* PanNazwaTowaru;
    QLabel* LblTowar;
    QWidget* PanIlosc;
    QLineEdit* MEdIlosc;
    QLineEdit* EdKod = nullptr;
    QWidget* PanArtykuly;
    QCheckBox* CbArtykuly;
    QTimer* TimerCzytnika;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void hideEvent(QHideEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Zbuduj();
    bool Znajdz();
    bool ZListyTowarow();
    bool Dodaj();
    bool WpiszIlosc();
    void PorzucIlosc();
    // A weighed quantity for goods whose unit the scale may not weigh: the warning is shown.
    bool CzyWazenieWykluczone(const char* idTekstu, const char* idTytulu);
    // The goods item is taken once its tare is off a weighed quantity; otherwise the dialog stays.
    void PrzyjmijTowar();
    void Ostrzez(const QString& tekst, const QString& tytul);
    TDmQORWDWykazy* Wykazy() const;
};

// The entry: true when a goods item was chosen, or a customer's card was read (the card's code in `kod`,
// `towId` -1; the card rules hold the card). Outputs 7 to 11 and 17 are written only on success.
bool WpiszKodTowaru(int& towId, QString& kod, TDmQORListaTowarow* listaTowarow,
                    TDmQORListaKodowWazonych* listaKodow, bool& zListy, int tryb, bool& pelnyKodWazony,
                    bool& wartoscJestKwota, Currency& wartosc, Currency& ilosc, bool& jestIlosc,
                    TMacSetOfIntegers* partie, TDmQORDokument* dokument, const QString& nazwaTowaru,
                    TDmQORRabatyKasowe* rabaty, bool* zamknijParagon, Currency* iloscWKodzie);
