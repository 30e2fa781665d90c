#pragma once

#include <QString>
#include <array>
#include <functional>

// The copy of the register-import settings that travels with the fetched-data record to the fetch, with the
// fetch mode and the stop question of the running progress window.
class TQORKonfImpDaneKontr
{
public:
    // 0 contractor data by NIP, 1 owner of an account number, 2 whether an account is assigned to a NIP.
    enum TTryb : int { tDaneWgNIP = 0, tWlascicielKonta = 1, tKontoNIP = 2 };

    // Clears the access texts, flags and mode; the order and the stop question stay.
    void Wyczysc()
    {
        TokenCEIDG.clear();
        KluczGUS.clear();
        DuzeLitery = false;
        Priorytet = 0;
        Tryb = 0;
    }
    bool CzyPrzerwanie() const { return CzyPrzerwac && CzyPrzerwac(); }

    QString TokenCEIDG;
    QString KluczGUS;
    // The registers in search order: 0 the business register, 1 the statistics office.
    std::array<int, 2> Kolejnosc{0, 0};
    bool DuzeLitery = false;
    // 0 the business register and the statistics office win, 1 the VAT taxpayers' list.
    int Priorytet = 0;
    std::function<bool()> CzyPrzerwac;
    int Tryb = 0;
};
