#pragma once

#include <QString>
#include <functional>

class TDmQOREDI;

// The windows of a document import live above this library; they register themselves here, and tests stand
// in for them. Without a registered window each call takes the choice a window would offer by default.

// The list of EDI files: marks the chosen rows of `DSLista` (`Wybrany`); no window leaves them as they are.
using TOknoListyEDI = std::function<void(TDmQOREDI&, bool sklepyPodane, int rodzajCelu, bool filtrDomyslny)>;
// The comparison of file lines with goods: fills `WybraneLinie`; true when the import may go on. No window
// chooses every line.
using TOknoPorownaniaEDI =
    std::function<bool(TDmQOREDI&, const QString& podsumowanie, const QString& plik, int rodzajCelu)>;
// The converter chooser, shown when `PokazacListe` is on; cancelling raises the silent abort.
using TOknoWyboruKonwertera = std::function<void(TDmQOREDI&)>;
// The edit window of the currency the converter names.
using TOknoWalutyEDI = std::function<void(TDmQOREDI&, const QString& kodWaluty)>;
// The warehouse choice when the file's warehouse has no match; -1 keeps the current one.
using TOknoMagazynuEDI = std::function<int(TDmQOREDI&, int biezacy)>;

struct TOknaImportuEDI {
    TOknoListyEDI ListaEDI;
    TOknoPorownaniaEDI PorownanieEDI;
    TOknoWyboruKonwertera WyborKonwertera;
    TOknoWalutyEDI Waluta;
    TOknoMagazynuEDI Magazyn;

    // The converter chooser alone, whoever registers the other windows; none asks nothing.
    static void UstawWyborKonwertera(TOknoWyboruKonwertera okno);
};
// Replaces the registered windows; gives the ones before.
TOknaImportuEDI UstawOknaImportuEDI(TOknaImportuEDI okna);
// Replaces the currency window alone; the other windows stay as registered.
void UstawOknoWalutyEDI(TOknoWalutyEDI okno);

void PokazListeEDI(TDmQOREDI& edi, bool sklepyPodane, int rodzajCelu, bool filtrDomyslny);
bool PokazPorownanieEDI(TDmQOREDI& edi, const QString& podsumowanie, const QString& plik, int rodzajCelu);
void WybierzSterownikEDI(TDmQOREDI& edi);
void PokazWaluteEDI(TDmQOREDI& edi, const QString& kodWaluty);
int WybierzMagazynEDI(TDmQOREDI& edi, int biezacy);
