#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORFormularzElementu.h"
#include "platform/korvel/Currency.h"

#include <QColor>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class TDmQORListaTowarow;
class TDmQORWzorzec;
class TMHeader;
class TMTextGrid;
class TQORDaneDoWydruku;
class TSprawdzenieWzorca;

// What the print-out of a movement pattern hands to the grid print: the positions and the summary blocks,
// the title and three label and value pairs.
struct TWydrukWzorca {
    TWydrukWzorca();
    ~TWydrukWzorca();
    std::unique_ptr<TQORDaneDoWydruku> Pozycje;
    std::unique_ptr<TQORDaneDoWydruku> Podsumowanie;
    QString Tytul;
    QString Etykiety[3];
    QString Wartosci[3];
};

// The edit window of one movement pattern (recipe, shift, production or collective template): name,
// description, loss, automatic flag, the positions grid with its toolbar, and the totals in purchase and
// retail prices. The record is checked before it is saved.
class TFmQORFormularzWzorca : public TFmQORFormularzElementu
{
public:
    TFmQORFormularzWzorca(QWidget* owner, TDmQORWzorzec* wzorzec);
    ~TFmQORFormularzWzorca() override;

    static void Zarejestruj();
    // The goods card's templates: `id` below 0 opens a new one whose first position, kept first, is the
    // goods with quantity 1 for a recipe, -1 for a carton.
    static void EdytujWzorzec(TDmQORWDWykazy* wykazy, int id, int towId, bool receptura);

    TDmQORWzorzec& PodajWzorzec() const;

    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("Wzorzec"); }
    void PodajIkone(QString& obraz, QString& nakladka) override;
    void DostosujFormularz() override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void SprawdzPoprawnosc() override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void UstawStanKontrolek() override;

    void ObliczSumy(Currency& zakup, Currency& sprzedaz);
    void PokazSumy();
    bool SprawdzCzyAutomatyczny();
    void NowaPozycja();
    // The forward step of Enter in the positions grid.
    void KrokDalej();
    // The text colour of a grid row, none for the rows drawn in the grid's own colours.
    QColor KolorTekstu(int wiersz, bool podswietlony);
    bool PokazKarteTowaru();
    void SBarPozycjeButtonClick(TMStatusButton* przycisk, bool& handled);
    // The print-out's blocks and header texts, as the grid shows them.
    void PrzygotujWydruk(TWydrukWzorca& wydruk);
    void Drukuj();
    // Adds the contents of another carton, size by size, from the goods of an article the user picks.
    void KopiujZawartoscKartonu();
    QString PodajKluczKolumn();
    void WczytajKolumny();
    void ZapiszKolumny();
    void WczytajWidocznoscKodu();

    QLabel* LblNazwa;
    QLineEdit* EdNazwa;
    QLabel* LblOpis;
    QLineEdit* EdOpis;
    QFrame* PanPozycje;
    TMHeader* HdPozycje;
    TMTextGrid* GrPozycje;
    TMStatusButtonBar* SBarPozycje;
    QLabel* LblStrata;
    QLineEdit* MEdStrata;
    QLabel* LblProc;
    QLabel* LblRazemZak;
    QLineEdit* MEdRazemZak;
    QLabel* LblNBZak;
    QLabel* LblRazemDet;
    QLineEdit* MEdRazemSp;
    QLabel* LblNBSp;
    QCheckBox* CbAutomatyczny;

protected:
    void done(int wynik) override;

private:
    TSprawdzenieWzorca& Reguly();
    int Pozycji();
    // The quantity a column shows, before the check that it is above 0.
    Currency IloscKolumny(int kolumna, int wiersz);
    bool CzyEdytowalna(int kolumna, int wiersz);
    int KolumnaIlosci(int wiersz);
    // The grid's column that shows the designed column.
    int KolumnaSiatki(int kolumna);
    void PrzyjmijIlosc(int kolumna, int wiersz, const QString& tekst);
    void OdswiezPoZmianie();
    void PrzejdzDoPozycji(int wiersz, int kolumna);
    bool Przesun(bool wDol);
    void UsunPozycje();
    // The positions toolbar acts only on an editable template while the grid (or its cell editor) has the
    // focus, so its keys never change positions from the name or description fields.
    bool CzySiatkaAktywna();

    TDmQORWDBase::TModul<TDmQORListaTowarow> ListaTowarow;
    std::unique_ptr<TSprawdzenieWzorca> FReguly;
    bool CenyBrutto = false;
    bool DomyslnieAutomatyczny = true;
    bool KolumnyZapisane = false;
    // The grid's last cursor move asked for by a key, until the grid corrects its target.
    int FRuchSiatki = -1;
};
