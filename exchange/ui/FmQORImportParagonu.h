#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <QHash>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class TMHeader;
class TMTextGrid;
class TQORImportParagonu;
enum class TGrupaFiltraParagonu;

// "Import paragonu fiskalnego na dokument": the lines of the receipts read into the import with their
// available quantities, the filters of sale, packaging issue and packaging return with their counters, and
// the two totals. OK transfers the chosen lines and closes only when some went over.
class TFmQORImportParagonu : public TFmQORWDDlgBase
{
public:
    TFmQORImportParagonu(QWidget* owner, TQORImportParagonu& import);

    // Registers the window behind the receipt import's entries.
    static void Zarejestruj();
    // The device's "[number] name"; the device folder registers its own.
    using TOpisUrzadzenia = std::function<QString(TQORImportParagonu& import, int kasaId)>;
    static TOpisUrzadzenia UstawOpisUrzadzenia(TOpisUrzadzenia opis);

    // Fills the header texts and the caption for the window mode and the entry, as the window is shown.
    void Przygotuj(int trybOkna, int kasaId, bool zbiorParagonow);

    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    void GrPozycjeButtonClick(int wiersz, bool zaznaczony);
    void GrPozycjeKeyDown(QKeyEvent* klawisz, bool& obsluzony);
    // Home stays in place: the cursor keeps the line the operator is marking.
    static void GrPozycjeNavigation(int rodzaj, bool& obsluzone);
    void KliknijFiltr(QCheckBox* filtr);

    TQORImportParagonu& Import;
    bool OdswiezanieFiltrow = false;

    QLabel* LblUrzadzenie;
    QLabel* StUrzadzenie;
    QLabel* LblData;
    QLabel* StData;
    QLabel* LblCechy;
    QLabel* StCechy;
    TMHeader* HdPozycje;
    TMTextGrid* GrPozycje;
    QLabel* LblFiltrTowary;
    QCheckBox* CbFiltrTowary;
    QLabel* LblLicznikTow;
    QLabel* LblFiltrSpOpak;
    QCheckBox* CbFiltrSpOpak;
    QLabel* LblLicznikSpOpak;
    QLabel* LblFiltrZwrOpak;
    QCheckBox* CbFiltrZwrOpak;
    QLabel* LblLicznikZwOpak;
    QLabel* LblRazem;
    QLineEdit* MEdRazem;
    QLabel* LblWybrane;
    QLineEdit* MEdWybrane;
    QFrame* Bevel1;
    QLabel* LblOpis;

private:
    void DostosujFiltr(QCheckBox* filtr);
    void OdswiezZaznaczenia();
    TGrupaFiltraParagonu Grupa(QCheckBox* filtr) const;
    // The decimals of the goods item's quantities (its unit's precision, 0 to 3); 3 when it cannot be read.
    int PrecyzjaIlosci(int towId);
    QHash<int, int> FPrecyzje;
};
