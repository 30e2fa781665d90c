#pragma once

#include "exchange/ArkuszPartii.h"
#include "framework/ui/FmQORWDDlgBase.h"

#include <QDate>
#include <array>
#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class TDmQORWDWykazy;
class TMHeader;
class TMTextGrid;
class TPocztaWykazu;
class TQORKonfigXls;
class TQORPrtMag;

// "Partia towaru": one warehouse lot with its goods, warehouse, supplier, quantities and prices, the lot number,
// expiry date and extra descriptions (editable for an own, not deleted lot with right 89), and below the
// lot's settlements with the stock before and after each, sorted by any column, copied cell by cell and
// exported to a spreadsheet that is saved, opened or sent by e-mail.
class TFmQORStaraPrtMag : public TFmQORWDDlgBase
{
public:
    TFmQORStaraPrtMag(QWidget* owner, TQORPrtMag& partia, int dokId, int kolejnosc, bool tylkoOdczyt = false);
    ~TFmQORStaraPrtMag() override;

    // Registers the card behind the lot record's `PokazKartePartii`.
    static void Zarejestruj();

    bool CzyMoznaEdytowac() const;

    // The settlements grid.
    QString GrRozliczeniaGetText(int kolumna, int wiersz) const;
    void SortujRozliczenia(int kod);
    void HdRozliczeniaSectionClick(int sekcja);
    int PodajKodKolumny(int kolumna) const;
    static int KodKolumnyZNazwy(const QString& nazwa);
    static QString NazwaKolumnyZKodu(int kod);
    void UstawWierszDokumentu();
    void GrRozliczeniaCellClick(int kolumna, int wiersz, const QPoint& punkt);
    void KopiujWartoscKomorkiClick();
    void PokazMenuDrukuj();
    // 1 export, 5 export sent by e-mail.
    void EksportujDoXls(int tryb);
    void DrukujEtykiete();
    // What the export writes, gathered from the window before the work starts.
    ArkuszPartii::TDane ZbierzDaneEksportu() const;

    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    bool FormCloseQuery() override;

    // An extra description's caption in a label of that width: a caption wider than the label is cut so that
    // its colon fits, and shown whole in the hint.
    static void UstawEtykieteOpisu(QLabel* etykieta, const QString& tekst, int szerokosc);

    // Copies the edits into the lot (OK on an editable lot).
    void PrzepiszZmiany();
    bool SprawdzUnikalnoscNrPartii();
    bool SprawdzPaszport();
    // Fills the description edits with the supplier's (true) or the own plant passport.
    void WypelnijPaszport(bool dostawcy);

    TQORPrtMag& Partia;
    TDmQORWDWykazy* const Wykazy;
    const int DokId;
    const int Kolejnosc;
    const bool TylkoOdczyt;
    int KodSortowania = 2;
    bool Rosnaco = false;
    int TrybUnikalnosci = 0;
    bool TrybPaszportow = false;
    bool PaszportWlasny = false;
    bool PaszportDostawcy = false;
    QString RejestrDostawcy;
    QString KrajDostawcy;
    QString NrPartii;
    QDate DataWazn;
    bool JestDataWazn = false;
    std::array<QString, 4> Opisy;
    QString ZapamietanyTekst;
    QString SciezkaEksportu;
    bool EksportNaEmail = false;

    QLabel* Img;
    QLineEdit* EdTowNazwa;
    QLineEdit* EdMagazyn;
    QLineEdit* MEdStawka;
    QLineEdit* EdDostawca;
    QLabel* LblNrPartii;
    QLineEdit* EdNrPartii;
    QCheckBox* CbDataWazn;
    QDateEdit* DtpDataWazn;
    std::array<QLabel*, 4> LblOpis;
    std::array<QLineEdit*, 4> EdOpis;
    QLineEdit* EdData;
    QLineEdit* EdNrDostawy;
    QLabel* LblCenaZak;
    QLineEdit* MEdCenaZak;
    QLineEdit* MEdDostarczono;
    QLineEdit* MEdPozostalo;
    QLineEdit* MEdRezerwacja;
    QLineEdit* MEdDostepne;
    TMHeader* HdRozliczenia;
    TMTextGrid* GrRozliczenia;
    QMenu* PopMen;
    QMenu* PopMenDrukuj;

private:
    void UstawOpisyDodatkowe();
    void OdswiezStany();
    TQORKonfigXls& PodajKonfiguracjeXls();
    TPocztaWykazu* PodajModulPoczty();
    const std::vector<QLineEdit*> PolaTylkoDoOdczytu() const;

    // Stock before and after each settlement row, by its place in the lot's list.
    std::vector<std::pair<Currency, Currency>> FStany;
    std::unique_ptr<TQORKonfigXls> FKonfiguracjaXls;
    std::unique_ptr<TPocztaWykazu> FPoczta;
};
