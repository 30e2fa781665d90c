#pragma once

#include "contractors/ui/FiltrAktywnychWykazu.h"
#include "framework/ui/FmQORWykazZwykly.h"

#include <QString>

// A translated text of a list window: its id and its Polish default.
struct TTekstWykazu {
    const char* Id;
    const char* Domyslny;
};

// The texts by which the money dictionaries' list windows differ.
struct TOpisWykazuZeStatusem {
    const char* Sekcja;
    // Completes the status filter controls' names.
    const char* NazwaFiltra;
    TTekstWykazu Etykieta, Pozycje;
    // The caption before loading, and after it by mode: browsing, choosing one, choosing several.
    TTekstWykazu Tytul, Przegladanie, WyborJednego, WyborWielu, Znaleziono;
    // The questions before deleting and restoring, with their captions.
    TTekstWykazu Usun, UsunTytul, Przywroc, PrzywrocTytul;
    // The row picture.
    const char* Obrazek;
};

// The list window of a money dictionary (currencies, countries): the status filter above the grid, the
// caption by mode with the row count, the deleted rows' overlay and the questions before deleting and
// restoring. Each list gives its texts, its columns and its rights.
class TFmQORWykazZeStatusem : public TFmQORWykazZwykly
{
public:
    TFmQORWykazZeStatusem(QWidget* owner, TDmQORListaElementow* lista, int tryb,
                          const TOpisWykazuZeStatusem& opis, int& filtr, const bool& dostepny);

    // Whether the current row is active.
    virtual bool CzyBiezacyAktywny() = 0;

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    bool PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory) override;
    void UstawTytulOkna(bool wczytano) override;
    bool UsunElement() override;
    bool PrzywrocElement() override;

    TFiltrAktywnychWykazu FiltrStatusu;

protected:
    QString Tekst(const TTekstWykazu& tekst) const;

private:
    const TOpisWykazuZeStatusem& FOpis;
};
