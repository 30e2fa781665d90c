#pragma once

#include "framework/IloscCena.h"
#include "framework/ui/FmQORWDDlgBase.h"

class QLabel;
class TMEditor;

// The quantity and the net unit price of a goods line on a document template. A goods item sold in packs is
// counted in whole packs; the price is shown and typed net or gross as the template keeps its prices, and
// on a template of purchase prices only to those allowed to see them.
class TFmQORIloscCena : public TFmQORWDDlgBase
{
public:
    TFmQORIloscCena(QWidget* owner, int rodzajCen, bool prawoDoCen);

    // True when closed with OK; only then do the quantity and the price change.
    static bool Pokaz(Currency& ilosc, int rodzajCen, bool prawoDoCen, Currency& cena, Currency ileWZgrzewce,
                      int stawkaVat, bool cenyBrutto, int precyzja);
    // Registers the dialog as the quantity-and-price question.
    static void Zarejestruj();

    void DostosujKontrolke(QWidget* kontrolka) override;
    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QLabel* LblIloscZgrzewek;
    TMEditor* MEdIlosc;
    QLabel* LblIloscWZgrzewce;
    TMEditor* MEdIloscWZgrzewce;
    QLabel* LblJMWZgrzewce;
    QLabel* LblCenaZgrzewki;
    TMEditor* MEdCena;
    QLabel* LblNBCenaZgrzewki;

private:
    bool CzyWOpakowaniach() const { return IleWZgrzewce > Currency::FromInt(1); }
    bool CzyCenaWidoczna() const { return RodzajCen != 1 || PrawoDoCen; }

    int RodzajCen;
    bool PrawoDoCen;
    // Packs when packs are used, else the quantity in units; a count of units that fills no whole pack keeps
    // its fraction until the user types a count.
    Currency IloscOpakowan;
    Currency Cena;
    int StawkaVat = 0;
    bool CenyBrutto = false;
    Currency IleWZgrzewce;
    int PrecyzjaIlosci = 0;
    // The quantity handed in, given back when the user left the count as shown.
    Currency IloscWejsciowa;
    bool IloscWpisana = false;
};
