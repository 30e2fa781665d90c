#pragma once

#include <memory>
#include <vector>

// The working records of a settlement run live in lists that own them: an index outside a list reads as none,
// and a list is emptied last record first.

template <typename T>
T* ElementListy(const std::vector<std::unique_ptr<T>>& lista, int indeks)
{
    return indeks >= 0 && indeks < int(lista.size()) ? lista[size_t(indeks)].get() : nullptr;
}

template <typename T>
void WyczyscOdKonca(std::vector<T>& lista)
{
    while (!lista.empty())
        lista.pop_back();
}

// Binary search over a list sorted by an integer key, between the indexes `dol` and `gora`: the record, or none
// with `pozycja` the index where the key belongs.
template <typename T, typename Klucz>
T* SzukajBinarnie(const std::vector<std::unique_ptr<T>>& lista, int klucz, int& pozycja, int gora, int dol,
                  Klucz kluczRekordu)
{
    while (gora >= dol) {
        const int srodek = (gora + dol) / 2;
        const int k = kluczRekordu(*lista[size_t(srodek)]);
        if (klucz < k) {
            gora = srodek - 1;
        } else if (klucz > k) {
            dol = srodek + 1;
        } else {
            pozycja = srodek;
            return lista[size_t(srodek)].get();
        }
    }
    pozycja = dol;
    return nullptr;
}
