#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <QString>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;
class TMEditor;
class TQORGrupowaZmianaKodCN;

// The CN code and excise change's dialog: what changes, the CN code, the marking and one row per component,
// created as the number of components grows. A CN code typed for a component picks the excise group whose
// CN prefixes it matches.
class TFmQORGrupowaZmianaKodCN : public TFmQORWDDlgBase
{
public:
    TFmQORGrupowaZmianaKodCN(QWidget* owner, TQORGrupowaZmianaKodCN& zmiana);
    ~TFmQORGrupowaZmianaKodCN() override;

    static bool Pokaz(TQORGrupowaZmianaKodCN* zmiana);
    static void Zarejestruj();

    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void MEdIleWZestawieButtonClick(bool wGore);

    // One component's controls; row r shows the worker's item r.
    struct TWiersz {
        QWidget* Panel;
        QLabel* LblSkladnik;
        QLabel* LblKodCN;
        QLineEdit* EdKodCN;
        QLabel* LblGrAkc;
        QComboBox* CbGrAkc;
        QLabel* LblIleAkcJM;
        TMEditor* MEdIleAkcJM;
        QLabel* LblAkcJM;
        QLabel* LblSklad;
        TMEditor* MEdSklad;
        QLabel* LblCenaMax;
        TMEditor* MEdCenaMax;
    };
    const TWiersz& PodajWiersz(int r) const { return Wiersze[size_t(r)]; }
    int PodajLiczbeWierszy() const { return int(Wiersze.size()); }

    QLineEdit* MEdTowarow;
    QCheckBox* CbZmianaKodCN;
    QLineEdit* EdGlKodCN;
    QCheckBox* CbZmianaTowAkcyzowy;
    QComboBox* CbTowAkcyzowy;
    TMEditor* MEdIleWZestawie;
    QLabel* LblIleWZestawie;

private:
    struct TGrupa {
        int Id;
        QString Prefiksy;
        QString Jednostka;
        int Wzor;
        int Sklad;
    };
    void UtworzWierszeSkladnikow(int ile);
    // `czesc`: 0 CN, 1 group, 2 conversion, 3 content, 4 price, 5 everything; row -1 for all rows.
    void DostosujWierszeSkladnikow(int wiersz, int czesc);
    void DostosujWiersz(int r, int czesc);
    // The row of a component's control and its kind (0 CN, 1 group, 2 conversion, 3 content, 4 price).
    bool ZnajdzWiersz(QWidget* kontrolka, int& wiersz, int& rodzaj) const;
    const TGrupa* GrupaWiersza(int r) const;
    // Items up to r; true when any was added.
    bool UtworzSkladnikiDo(int r);
    void UstawIloscSkladnikow(int ile);

    TQORGrupowaZmianaKodCN& FZmiana;
    std::vector<TGrupa> FGrupy;
    std::vector<TWiersz> Wiersze;
    QVBoxLayout* FUkladWierszy;
    QWidget* FWiersze;
    int OstatniaIloscSkladnikow = 2;
};
