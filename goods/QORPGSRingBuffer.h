#pragma once

class TQORPGSDana;

// The buffer's entries from the least to the most recently used, linked through the entries themselves; it
// owns none of them.
class TQORPGSRingBuffer
{
public:
    static constexpr int Pojemnosc = 100000;

    void Wyczysc();
    void DodajNaKoniec(TQORPGSDana* dana);
    void PrzesunNaKoniec(TQORPGSDana* dana);
    // At capacity or above, the least recently used entry, taken out of the chain; else none.
    TQORPGSDana* PobierzNajstarszy();
    int PodajLiczbe() const { return FLiczba; }
    // Takes an entry of the chain out of it.
    void Usun(TQORPGSDana* dana);

private:
    TQORPGSDana* FPierwszy = nullptr;
    TQORPGSDana* FOstatni = nullptr;
    int FLiczba = 0;
};
