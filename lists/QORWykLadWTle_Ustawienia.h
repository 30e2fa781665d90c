#pragma once

#include "lists/QORWykLadWTle_Kolumna.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"

#include <QString>
#include <memory>
#include <vector>

class TMacSetOfIntegers;

// The settings of a background list: its columns, the default and the current sort, the active filters. A
// list holds three: the live ones the window edits, the copy taken at every load start and the data mine's
// own copy.
class TQORWykLadWTle_Ustawienia
{
public:
    TQORWykLadWTle_Ustawienia();
    ~TQORWykLadWTle_Ustawienia();
    TQORWykLadWTle_Ustawienia(const TQORWykLadWTle_Ustawienia&) = delete;
    TQORWykLadWTle_Ustawienia& operator=(const TQORWykLadWTle_Ustawienia&) = delete;

    TQORWykLadWTle_Kolumna& DodajKolumne(const QString& nazwaPola, int id, const QString& tytul,
                                         int szerokosc, int wyrownanie, int flagi);
    int PodajLiczbeKolumn() const { return int(FKolumny.size()); }
    TQORWykLadWTle_Kolumna* PodajKolumne(int pozycja) const;
    TQORWykLadWTle_Kolumna* ZnajdzKolumne(const QString& nazwaPola) const;
    TQORWykLadWTle_Kolumna* ZnajdzKolumneId(int id) const;
    // The ids of the shown, not technical columns (only those with a summary when asked); their count.
    int SpiszKolumny(TMacSetOfIntegers& kolumny, bool tylkoZPodsumowaniem) const;

    void UstawSortowanieDomyslne(int id);
    // A column that cannot be sorted is ignored.
    void UstawSortowanie(int id, bool rosnaco);
    void UstawSortowanieWgNazwy(const QString& nazwaPola, bool rosnaco);
    int PodajKolumneSortowania();
    bool CzyRosnaco();
    QString PodajNazweSortowania();

    // Shown states, sort, and the active filters with their values.
    void Kopiuj(const TQORWykLadWTle_Ustawienia& zrodlo);
    TQORWykLadWTle_ListaFiltrow& PodajFiltry() { return FFiltry; }

private:
    void PoprawSortowanie();
    bool CzyMoznaSortowac(int id) const;

    std::vector<std::unique_ptr<TQORWykLadWTle_Kolumna>> FKolumny;
    int FSortowanieDomyslne = -1;
    int FSortowanie = -1;
    bool FDomyslnieRosnaco = true;
    bool FRosnaco = true;
    TQORWykLadWTle_ListaFiltrow FFiltry;
};
