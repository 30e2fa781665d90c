#pragma once

#include "framework/ui/FmQORWykazZwykly.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TDmQORListaKontrahentow;
class TFmQORFiltrKthParam;

// The contractor list window of every kind of contractor list: its columns (one hidden value column per
// contractor parameter among them), caption, pictures and VAT-status colours, adding, deleting and restoring
// under the rights, the consents of a person, the choice for a default document, and the filter panel
// whose settings live in the list module and partly in the registry.
class TFmQORWykazKontrahentow : public TFmQORWykazZwykly
{
public:
    TFmQORWykazKontrahentow(QWidget* owner, TDmQORListaElementow* lista, int tryb);
    ~TFmQORWykazKontrahentow() override;

    TDmQORListaKontrahentow* PodajListe() const;

    QString PodajKluczWykazu() override;
    bool PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory) override;
    void UstalKolory(int kolumna, int wiersz, QColor& tlo, QColor& tekst, bool zaznaczony) override;
    void UstawTytulOkna(bool wczytano) override;
    bool CzyDodawanieDostepne() override;
    bool CzyMoznaDodac() override;
    bool CzyUsuwanieDostepne() override;
    bool CzyMoznaUsunac() override;
    bool UsunElement() override;
    bool CzyPrzywracanieDostepne() override;
    bool CzyMoznaPrzywrocic() override;
    bool PrzywrocElement() override;
    bool DodajElement() override;
    bool DaneDoWydruku(QString& tytul, QString& podtytul, QString& klucz) override;
    void Odswiez(bool flaga) override;
    bool CzyDaneKolumny(TMSection* sekcja, QString& tytul, int& typ, int& wyrownanie, int cel) override;
    bool CzyKolumnaSzukania(const QString& nazwaPola) override;
    bool CzyKolumnaTrwala(const QString& nazwa) override;
    void WczytajPolozenie(const QString& klucz) override;
    void WczytajUstawieniaDodatkowe(const QString& klucz) override;
    void ZapiszUstawieniaDodatkowe(const QString& klucz) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    // The list window's right and right 155 besides.
    bool CzyMoznaKonfigurowacKolumny() override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    bool CzyMoznaPokazacZgody();
    // The short name of the current row's default document type; true when the row may be chosen for one.
    bool PodajTypDomyslnegoDokumentu(QString& nazwa);
    bool PokazZgody();

    void ZapiszRodzajKontaktu(bool wlaczony, int rodzaj);
    bool WczytajRodzajKontaktu(int rodzaj);
    // Which parameters filter the list: kind 0 the shops', 1 the regular customers'; false for none.
    bool PodajRodzajFiltraParametrow(int& rodzaj);
    TFmQORFiltrKthParam* PodajFiltrParametrow();
    void OdswiezFiltrParametrow();
    void SbFiltrParametryClick();
    void SbFiltrPodatnikaClick();
    // The spreadsheet filter (Ctrl+X): the contractors of the sheet's tax ids, or none when cancelled.
    void FiltrujZXls();

    TMacSetOfIntegers KolumnyParametrow;
    TMacSetOfIntegers KontrahenciZXls;
    struct TStanFiltraPodatnika {
        int GornyWiersz = -1;
        int BiezacyWiersz = -1;
        bool ZwinietaVat = false;
        bool ZwinietaUE = false;
        bool ZwinietaNonUE = false;
    } StanFiltraPodatnika;

    // The filter panel.
    QCheckBox *CbKontaktTymczasowe, *CbKontaktyStale, *CbKontaktUmowa, *CbKontaktCentrZatwierdzony,
        *CbKontaktCentrUmowa;
    QCheckBox *CbDostawcy, *CbProducenci, *CbOdbiorcy, *CbKarty, *CbSklepy, *CbPozostali;
    QCheckBox *CbDostawcaPlatnik, *CbOdbiorcaPlatnik, *CbCentralaPLV, *CbKthSklepuInt, *CbPracownicy;
    // The status filter's key and its caption "Status:".
    QLabel *LblFiltrAktywni1, *LblFiltrAktywni;
    QComboBox* CbFiltrAktywni;
    QLabel* LblFiltrOsoby;
    QComboBox* CbFiltrOsoby;
    QLabel *LblFiltrParametry1, *LblFiltrParametry2;
    QLineEdit* EdFiltrParametry;
    QToolButton* SbFiltrParametry;
    QLabel* LblFiltrPodatnik;
    QLineEdit* EdFiltrPodatnik;
    QToolButton* SbFiltrPodatnika;

    // One check box of the filter panel with its list setting, key and stored value.
    struct TPoleFiltra;

private:
    const TPoleFiltra* PoleFiltra(const QWidget* kontrolka) const;
    bool CzySiatkaAktywna();
    bool Prawo(int kod) const;
    // The head office forbids its shops to delete and restore contractors; told to the user.
    bool CzyBlokadaCentrali();
    int KolumnaUstawianegoParametru();

    std::unique_ptr<TFmQORFiltrKthParam> FiltrParametrowSklepow;
    std::unique_ptr<TFmQORFiltrKthParam> FiltrParametrowKlientow;
};
