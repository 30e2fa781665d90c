#pragma once

#include "framework/ui/FmQORWykazZwykly.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSplitter;
class QToolButton;
class TDmQORListaKas;
class TMCfgGrid;

// The device list: browsing, choosing and marking devices by state, warehouse and kind, adding, deleting and
// restoring them, and opening a device's window. For the fiscal devices' communication it stops and resumes
// the point-of-sale program's stations; for an operation of the point-of-sale server it shows the
// operation's parameters for the marked devices and, for a schedule entry, its day and time.
class TFmQORWykazKas : public TFmQORWykazZwykly
{
public:
    TFmQORWykazKas(QWidget* owner, TDmQORListaElementow* lista, int tryb);

    TDmQORListaKas& PodajListeKas() const;
    bool CzyFokusPozaFiltrami();
    bool CzyMagazynUzytkownika();
    bool CzyOperacja() const;
    bool CzyHarmonogram() const;

    QString PodajKluczWykazu() override { return KluczWykazu; }
    void UstawTytulOkna(bool wczytano) override;
    bool PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory) override;
    bool CzyKolumnaSzukania(const QString& nazwaPola) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    bool CzyMoznaPokazacSzczegoly() override;
    bool CzyDodawanieDostepne() override;
    bool CzyMoznaDodac() override;
    bool PrzygotujNowyElement(TDmQORElement* element) override;
    bool CzyUsuwanieDostepne() override;
    bool CzyMoznaUsunac() override;
    bool UsunElement() override;
    bool CzyPrzywracanieDostepne() override { return CzyUsuwanieDostepne(); }
    bool CzyMoznaPrzywrocic() override;
    bool PrzywrocElement() override;
    bool CzyMoznaZaznaczac() override;
    bool CzyZaznaczaniePojedyncze() override;
    void UstalKolory(int kolumna, int wiersz, QColor& tlo, QColor& tekst, bool zaznaczony) override;
    void UstawStanKontrolek() override;
    void OdswiezStan(bool zmiana) override;
    void WykonajDomyslnaAkcje(int wiersz, bool szczegoly) override;
    void OznaczPrzyciskEnter() override;
    void ObsluzWyjscieZSiatki(bool& mozna, QWidget* siatka, bool naprzod) override;
    void WczytajPolozenie(const QString& klucz) override;
    void ZapiszPolozenie(const QString& klucz) override;
    void Odswiez(bool flaga) override;

    // The schedule's time editors: the arrows add or take one within the range, ":" in the hour moves on.
    void MEdGodzButtonClick(bool wGore);
    void MEdMinButtonClick(bool wGore);
    // The panel height kept between its bounds.
    static int WysokoscPaneluParametrow(int wysokosc);

    QString KluczWykazu = QStringLiteral("Urzadzenia");
    bool PrzydzialMagazynow = false;

    QLabel* PanOpis;
    QLabel* LblFiltrAktywne1;
    QLabel* LblFiltrAktywne2;
    QComboBox* CbFiltrAktywne;
    QLabel* LblFiltrDostepne1;
    QLabel* LblFiltrDostepne2;
    QComboBox* CbFiltrDostepne;
    QWidget* PanKiedy;
    QLabel* LblDzienTyg;
    QComboBox* CbDzienTyg;
    QLabel* LblGodz;
    QLineEdit* MEdGodz = nullptr;
    QLabel* LblMin;
    QLineEdit* MEdMin = nullptr;
    QToolButton* MEdGodzWGore;
    QToolButton* MEdGodzWDol;
    QToolButton* MEdMinWGore;
    QToolButton* MEdMinWDol;
    // By kind 1 to 6.
    QCheckBox* CbRodzaj[6];
    QLabel* LblRodzaj[6];
    QLabel* LblBlokKomWszystkieKasix1;
    QLabel* LblBlokKomWszystkieKasix2;
    QLabel* LblOdblKomWszystkieKasix1;
    QLabel* LblOdblKomWszystkieKasix2;
    QSplitter* Splitter;
    QWidget* PanParametry = nullptr;
    TMCfgGrid* GrParametry;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void UlozFiltry();
    bool CzyStacja();
    bool Blokuj(bool zablokuj, bool wszystkie);
    void ZmienFiltr(int& filtr, int wartosc);
    int RodzajWiersza();
    int PrawoParametrow() const;
    int StanPodswietlenia() const;
    void OgraniczParNazwa();
    bool FPierwszeWczytanie = true;
    // The form's limit until the parameter panel is first laid out.
    int FMaksSzerokoscParNazwa = 520;
    int FWysokoscParametrow = 104;
};
