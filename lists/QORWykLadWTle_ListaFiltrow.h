#pragma once

#include <QString>
#include <memory>
#include <vector>

class TQORWykLadWTle_Filtr;

// An ordered list of filters it owns; no two of its fields share a shortcut.
class TQORWykLadWTle_ListaFiltrow
{
public:
    TQORWykLadWTle_ListaFiltrow();
    ~TQORWykLadWTle_ListaFiltrow();
    TQORWykLadWTle_ListaFiltrow(const TQORWykLadWTle_ListaFiltrow&) = delete;
    TQORWykLadWTle_ListaFiltrow& operator=(const TQORWykLadWTle_ListaFiltrow&) = delete;

    int PodajLiczbe() const { return int(FFiltry.size()); }
    TQORWykLadWTle_Filtr* Podaj(int pozycja) const;
    // Shortcuts another filter has already are cleared.
    int Dodaj(TQORWykLadWTle_Filtr* filtr);
    int DodajKopie(const TQORWykLadWTle_Filtr& filtr);
    void Usun(int pozycja);
    void UsunWszystkie();
    bool CzySkrotZajety(quint16 skrot, int oproczFiltra, int oproczPola) const;
    int ZnajdzKlucz(const QString& klucz, int od = 0) const;
    int ZnajdzRodzaj(int rodzaj, int od = 0) const;
    bool Przesun(int pozycja, bool wDol);

private:
    std::vector<std::unique_ptr<TQORWykLadWTle_Filtr>> FFiltry;
};

// Makes the target hold the source's filters in the source's order, reusing its own objects of the same kind.
int SynchronizujFiltry(TQORWykLadWTle_ListaFiltrow& cel, const TQORWykLadWTle_ListaFiltrow& zrodlo,
                       bool przejmijWartosci, bool tylkoDomyslne, const std::vector<int>* dozwoloneRodzaje);
// The active filters and their values per user under the list's settings key ("WykLadWTle/..."), all of them
// with the layout (pozycja -1) or one filter's value.
void ZapiszFiltry(const TQORWykLadWTle_ListaFiltrow& aktywne, const QString& kluczListy, int pozycja = -1);
void OdczytajFiltry(TQORWykLadWTle_ListaFiltrow& aktywne, const TQORWykLadWTle_ListaFiltrow& oferowane,
                    const QString& kluczListy, int pozycja = -1);
