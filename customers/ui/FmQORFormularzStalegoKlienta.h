#pragma once

#include "contractors/DmQORKontrahent.h"
#include "contractors/OknoKontrahenta.h"
#include "contractors/OpcjeReplikacjiKth.h"
#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORFormularzElementu.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <functional>
#include <memory>

class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
class TDmQORKontoLoj;
class TDmQORKontrahent;
class TDmQORListaKontLoj;
class TDmQORListaKontrahentow;
class TDmQORListaTypowOsob;
class TMHeader;
class TMTextGrid;

// The edit window of a regular customer: a contractor in a short form for the till-side loyalty business,
// with his person data, person types and consents, and his loyalty accounts and cards. It checks the data
// before saving and can hand the contractor over to the ordinary contractor window (modal result 4) and back.
class TFmQORFormularzStalegoKlienta : public TFmQORFormularzElementu, public TOknoKontrahenta
{
public:
    // A card code read for the window; false when none was read. Raises on a reader error.
    using TKodCzytnika = std::function<bool(QWidget* okno, QString& kod)>;
    // Whether the NIP is valid; `sprawdzono` false when the check could not be made.
    using TSprawdzNIP = std::function<bool(const QString& nip, bool& sprawdzono)>;
    static void UstawKodCzytnika(TKodCzytnika kod);
    static void UstawSprawdzNIP(TSprawdzNIP sprawdz);
    static constexpr int OdstepCzytnika = 400;
    static constexpr int OdstepPoBledzieCzytnika = 5000;

    TFmQORFormularzStalegoKlienta(QWidget* owner, TDmQORKontrahent* kontrahent);
    ~TFmQORFormularzStalegoKlienta() override;

    TDmQORKontrahent& PodajKontrahenta() const;

    void UstawZastosowano() override { Zapisano = true; }
    bool CzyZastosowano() override { return Zapisano; }
    void PokazZakladkeOdbiorcy() override {}
    int ShowModal() override { return TFmQORFormularzElementu::ShowModal(); }
    bool CzyMoznaEdytowac() override { return TFmQORFormularzElementu::CzyMoznaEdytowac(); }
    void WczytajUstawienia() override { TFmQORFormularzElementu::WczytajUstawienia(); }
    void ZapiszUstawienia() override { TFmQORFormularzElementu::ZapiszUstawienia(); }
    void DostosujWszystkieKontrolki() override { TFmQORFormularzElementu::DostosujWszystkieKontrolki(); }
    void UstawBezZapisu(bool bezZapisu) override { TFmQORFormularzElementu::UstawBezZapisu(bezZapisu); }

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    bool PotwierdzAnulowanie() override;
    void SprawdzPoprawnosc() override;
    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("StalyKlient"); }
    void PodajIkone(QString& obraz, QString& nakladka) override;
    void DostosujFormularz() override;

    bool CzyMoznaModyfikowac(int opcja);
    // The parent link of the single-account layout may change.
    bool CzyMoznaZmienicKontoMatke();
    // Rebuilt only when the current account's parent differs from the one it was built for.
    void UstalDaneKontaMatki();
    // The clear button reads "Del" while that key clears the link from the parent's field.
    void DostosujPrzyciskKasuj();
    void UstawKoloryStanu(bool podswietlony);
    bool CzyMoznaZmienicOsobe();
    bool CzyMoznaZmienicTypyOsob();
    bool CzyMoznaEdytowacZgody();
    bool CzyMoznaZapomniec();
    // The loyalty-data checks; false (after the message) when the action must stop.
    bool SprawdzKontaLojalnosciowe(bool zapis);
    void EdytujDecyzjeZgod();
    void TimerCzytnikaTimer();

    void SbFormularzZwyklyClick();
    void SbTypyOsClick();
    void SbZgodyClick();
    void SbParametryStKliClick();
    void SbKontoMatkaClick();
    void SbKasujKontoMatkaClick();
    void DodajKarte();
    void UsunKonto();
    // In the several-accounts layout: false when nothing was deleted.
    bool UsunKontoWiersza(int wiersz);
    void EdytujKontoWiersza(int wiersz);

    // The single-account layout's account, created on demand when the window may add one.
    TDmQORKontoLoj* PodajBiezaceKonto(bool utworz);
    // Rows of the several-accounts grid: the accounts shown, then the entry row when one may be added.
    int PodajLiczbeWierszyKont();
    TDmQORKontoLoj* PodajKontoWiersza(int wiersz, bool& wejscie);

    QLineEdit* EdNazwa;
    QCheckBox* CbOsobaFizyczna;
    QLineEdit* EdTypyOs = nullptr;
    QToolButton* SbTypyOs;
    QToolButton* SbZgody;
    QLineEdit* EdUlica;
    QLineEdit* EdKod;
    QLineEdit* EdMiasto;
    QLineEdit* EdNIP;
    QLineEdit* EdEMail;
    QLineEdit* EdTelefon;
    QLineEdit* MEdRabatOdbiorcy;
    QLabel* LblPierwTrans;
    QDateEdit* DtPierwTrans;
    QLabel* LblPierwSklep;
    QLineEdit* EdPierwSklep;
    QToolButton* SbParametryStKli;
    QToolButton* SbFormularzZwykly;
    QLabel* LblKonta;
    QFrame* PanPokazKarty;
    TMHeader* HdKarty;
    TMTextGrid* GrKarty;
    QLineEdit* MEdStan = nullptr;
    QLineEdit* EdKontoMatka = nullptr;
    QToolButton* SbKontoMatka;
    QToolButton* SbKasujKontoMatka;
    QFrame* PanPokazKonta;
    TMHeader* HdKonta;
    TMTextGrid* GrKonta;
    QCheckBox* CbKontaUsuniete;
    QTimer* TimerCzytnika;

    bool JednoKonto = true;
    // The last person-type choice was confirmed: Enter in the types' field then moves on.
    bool TypyOsPotwierdzone = false;
    std::unique_ptr<TMacSetOfIntegers> DecyzjeZgod;
    int FormaDecyzji = 0;
    TDateTime DataDecyzji;
    QString OpisKontaMatki;
    int IdKontaMatkiOpisu = -1;
    // The first transaction as the record gives it when the window opens: at a chain's head office the
    // earliest shop's copy wins and is then not editable here.
    TDateTime DataPierwszejTransakcji;
    TDmQORKontrahent::TPierwszaTransakcja PierwszaTransakcja;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void hideEvent(QHideEvent* zdarzenie) override;

private:
    TDmQORListaKontLoj& Konta() const;
    bool Prawo(int prawo) const;
    QString NazwyTypowOsob();

    TQORReplPolaKth OpcjeReplikacji;
    bool CzySklep = false;
    bool PierwszePokazanie = true;
    TDmQORWDBase::TModul<TDmQORListaTypowOsob> ListaTypowOsob;
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> ListaKontrahentowDoWyboru;
};
