#pragma once

#include <QString>

class TDmQORListaTowarow;

// The kinds of goods the goods list shows, as the drop-down tree offers them: "Towary" with the seven kinds
// of stock goods below it, then services, packaging and prepaid. Read from the list, changed by the user and
// written back on OK; the tree's rows are computed from the marks.
class TQORFiltrTypowTowarow
{
public:
    // The kinds: the seven stock kinds in the list's order, then these three.
    enum : int { kUslugi = 7, kOpakowania = 8, kPrePaid = 9, kLiczbaRodzajow = 10 };

    struct TWiersz {
        int Poziom = 0;
        QString Tekst;
        // 1 checked, 0 partly (the first row only), -1 unchecked.
        int Stan = -1;
        bool Dostepny = false;
        bool Rozwiniety = false;
        bool MaDzieci = false;
    };

    void Wczytaj(TDmQORListaTowarow& lista);
    void Zapisz(TDmQORListaTowarow& lista) const;

    // False past the last row.
    bool PodajWiersz(int wiersz, TWiersz& opis) const;
    int PodajLiczbeWierszy() const;
    // The first row sets every available stock kind; another row its own kind when available.
    void UstawZaznaczenie(int wiersz, bool stan);
    // Expands or collapses "Towary"; the current row moves with the rows it stood on.
    int Zwin(int biezacy);
    int Rozwin(int biezacy);

    // The filter field's text, and whether the kinds narrow the list.
    static QString OpisFiltru(TDmQORListaTowarow& lista, bool& czesc);

    bool Zaznaczone[kLiczbaRodzajow] = {};
    bool Dostepne[kLiczbaRodzajow] = {};
    bool Zwiniete = false;

private:
    // The kind of a row, -1 for "Towary", -2 past the end.
    int RodzajWiersza(int wiersz) const;
    bool CzyUslugiIPrePaid(TDmQORListaTowarow& lista) const;

    int FTryb = 0;
};
