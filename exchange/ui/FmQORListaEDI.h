#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <QList>
#include <functional>

class QComboBox;
class QLabel;
class TDmQOREDI;
class TMHeader;
class TMSection;
class TMTextGrid;

// "Wybierz plik EDI do importu...": the EDI files the converter listed, filtered by the kind each is
// imported as and by a text of its number, sorted by any column, with files moved aside and the manual
// choice of a file on disk. The choice is left as marks (`Wybrany`) in the module's file list; in the
// several-files mode the shops' files arrive marked.
class TFmQORListaEDI : public TFmQORWDDlgBase
{
public:
    TFmQORListaEDI(QWidget* owner, bool wyborWielu, TDmQOREDI* edi);

    // Registers the dialog behind the EDI module's file list.
    static void Zarejestruj();
    // The open-file dialog of the manual choice: the chosen path, empty when cancelled. Tests put their own.
    using TWyborPliku = std::function<QString(const QString& katalog, const QString& filtr)>;
    static TWyborPliku UstawWyborPliku(TWyborPliku wybor);

    void OdswiezListe();
    void UstawTytul();
    bool UstawPlikWiersza(int wiersz);
    int PodajLiczbeZaznaczonych() const;
    void ZaznaczPliki(int jak, int wiersz);
    void WybierzBiezacy();
    void Sortuj(int kolumna);
    void UstawObrazkiSortowania();
    // The kind the combo's item stands for, -1 for "<wszystkie>".
    int WybranyRodzaj() const;
    int RodzajImportu(int pozycja) const;

    void DostosujKontrolke(QWidget* kontrolka) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    TDmQOREDI* EDI;
    const bool WyborWielu;
    bool FiltrTypuDostepny = false;
    QList<int> Widoczne;
    QString SzukanyNrDok;

    QLabel* LblFiltrTypDok1;
    QLabel* LblFiltrTypDok2;
    QComboBox* CbFiltrTypDok;
    TMHeader* HdLista;
    TMTextGrid* GrLista;

private:
    int Pozycja(int wiersz) const;
    void GrListaKeyDown(QKeyEvent* klawisz, bool& obsluzony);
};

// The entry: true when a file was chosen; the files to import are then those marked in the file list.
bool WybierzPlikEDI(TDmQOREDI* edi, bool wyborWielu, int rodzaj, const QString& nrDok, int trybFiltra);
