#pragma once

// The groups of a contractor's personal data (0 name ... 18 personal id number) that the erasure of a
// person reads, reports and clears.
class TQORPolaDanychOsobowych
{
public:
    static constexpr int Najwyzszy = 18;

    void Przypisz(const TQORPolaDanychOsobowych& inny) { FBity = inny.FBity; }
    // Numbers outside 0..18 are ignored.
    void Dodaj(int pole);
    void Usun(int pole);
    bool Zawiera(int pole) const;
    void Wyczysc() { FBity = 0; }
    void Wszystkie() { FBity = (1u << (Najwyzszy + 1)) - 1; }
    bool CzyPusty() const { return FBity == 0; }
    int PodajLiczbe() const;

private:
    unsigned FBity = 0;
};
