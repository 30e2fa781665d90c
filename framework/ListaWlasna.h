#pragma once

#include <memory>
#include <vector>

// An ordered list that owns what it holds: an entry goes when it is removed, when the list is emptied and
// when the list itself goes. Indexes outside the list give null or do nothing.
template <class T> class TListaWlasna
{
public:
    int PodajIlosc() const { return static_cast<int>(FElementy.size()); }
    T* Podaj(int indeks) const
    {
        return indeks >= 0 && indeks < PodajIlosc() ? FElementy[indeks].get() : nullptr;
    }
    // Gives the index of the new entry.
    int Dodaj(std::unique_ptr<T> element)
    {
        FElementy.push_back(std::move(element));
        return PodajIlosc() - 1;
    }
    void Usun(int indeks)
    {
        if (indeks >= 0 && indeks < PodajIlosc())
            FElementy.erase(FElementy.begin() + indeks);
    }
    void Wyczysc() { FElementy.clear(); }

private:
    std::vector<std::unique_ptr<T>> FElementy;
};
