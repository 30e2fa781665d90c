#pragma once

#include "framework/OknoEdycjiElementu.h"

// What editing a contractor needs of its two windows (the contractor window and the regular-customer
// window) besides what every element window gives. A window that closes with modal result 4 asks to be
// replaced by the other kind.
class TOknoKontrahenta : public TOknoEdycjiElementu
{
public:
    static constexpr int WynikZmianaOkna = 4;

    // Marks the window as one whose record was already saved (by an earlier window of the same edit).
    virtual void UstawZastosowano() = 0;
    // The window has saved its record (Zastosuj, or OK).
    virtual bool CzyZastosowano() = 0;
    // Makes the recipient tab current when it is visible.
    virtual void PokazZakladkeOdbiorcy() = 0;
};
