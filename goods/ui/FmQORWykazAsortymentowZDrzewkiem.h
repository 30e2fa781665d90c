#pragma once

#include "framework/ui/FmQORWykazElementow.h"

#include <QString>

class QCheckBox;
class QLabel;
class TDmQORListaAsortymentow;
class TFmQORDrzewkoAsortymentow;

// The assortment list as a tree: the tree panel in place of a data grid, with browsing, choosing one
// (or all through the root), marking with the pseudo branches shown, adding under the current row,
// deleting leaves, moving, finding by typing, and the expanded branches kept per user and database.
class TFmQORWykazAsortymentowZDrzewkiem : public TFmQORWykazElementow
{
public:
    TFmQORWykazAsortymentowZDrzewkiem(QWidget* owner, TDmQORListaElementow* lista, int tryb);
    ~TFmQORWykazAsortymentowZDrzewkiem() override;

    TFmQORDrzewkoAsortymentow* PodajDrzewko() const { return FDrzewko; }
    TDmQORListaAsortymentow* PodajListeAsortymentow() const;
    // Presses a status-bar button as a click does.
    void Nacisnij(const QString& nazwa) { NacisnijPrzycisk(nazwa); }

    QString PodajKluczWykazu() override;
    bool PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory) override;
    void UstawTytulOkna(bool wczytano) override;
    bool CzyFokusNaDanych() override;
    void UstawFokusNaDanych() override;
    bool CzyMoznaWybrac() override;
    bool CzyWybranoWszystkie() override;
    bool CzyWyborWszystkich() override { return false; }
    bool CzyMoznaPokazacSzczegoly() override;
    bool CzyDodawanieDostepne() override { return true; }
    bool CzyUsuwanieDostepne() override { return true; }
    bool CzyMoznaDodac() override;
    bool PrzygotujNowyElement(TDmQORElement* element) override;
    void PoDodaniu(TDmQORElement* element) override;
    bool CzyMoznaUsunac() override;
    bool UsunElement() override;
    void WyczyscSzukanie(bool pelne) override;
    void ZaznaczTylkoBiezacy() override {}
    void ZaznaczWszystkie() override;
    void OdznaczWszystkie() override;
    void Przygotuj(bool wczytaj) override;
    void Odswiez(bool flaga) override;
    void OdswiezStan(bool zmiana) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void WczytajPolozenie(const QString& klucz) override;
    void ZapiszPolozenie(const QString& klucz) override;
    void WczytajUstawieniaDodatkowe(const QString& klucz) override;
    void ZapiszUstawieniaDodatkowe(const QString& klucz) override;

    QLabel* LblWyswietlacGaleziePozostale;
    QCheckBox* CbWyswietlacGaleziePozostale;
    QWidget* PanDrzewko;

private:
    // "Exp_" and the database name, as one part of a settings key.
    QString PrzedrostekRozwinietych() const;

    TFmQORDrzewkoAsortymentow* FDrzewko;
};
