#pragma once

#include <QString>
#include <memory>
#include <vector>

// One available column of a list in the column dialog.
struct TQORKonfKolumna {
    QString Nazwa;
    QString Tytul;
    bool Widoczna = true;
    // 0 to 10000, as the header counts it.
    int Szerokosc = 0;
    // Stays before all other columns.
    bool Przypieta = false;
    bool ZawszeWidoczna = false;
    bool ZawszeUkryta = false;

    // Always shown and always hidden win over the value asked for, unless both are set.
    void UstawWidocznosc(bool widoczna);
};

// The ordered available columns of the column dialog; it owns them. Pinned columns stand first.
class TQORKonfKolumny
{
public:
    void Wyczysc() { FKolumny.clear(); }
    // False, adding nothing, when a column of exactly that name exists.
    bool Dodaj(const QString& nazwa, const QString& tytul, bool widoczna, int szerokosc, bool przypieta,
               bool zawszeWidoczna, bool zawszeUkryta);
    int PodajIlosc() const { return int(FKolumny.size()); }
    // Null outside the list.
    TQORKonfKolumna* PodajKolumne(int indeks) const;
    // Exact name (letter case counts); -1 for none.
    int Znajdz(const QString& nazwa) const;
    // Moves by swapping neighbours; gives where the column ended. With `zachowajPrzypiete` a pinned column
    // does not pass below an unpinned one, nor an unpinned one above a pinned one.
    int Przesun(int z, int na, bool zachowajPrzypiete);
    bool UstawWidocznosc(int indeks, bool widoczna);
    bool UstawSzerokosc(int indeks, int szerokosc);
    // The visibility rule on every column and the pinned ones first, each group keeping its order.
    void Uporzadkuj();
    void Kopiuj(const TQORKonfKolumny& zrodlo);
    bool CzyJakasWidoczna() const;

private:
    std::vector<std::unique_ptr<TQORKonfKolumna>> FKolumny;
};
