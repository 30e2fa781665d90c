#pragma once

class TDmQORKontrahent;

// An object a higher folder keeps with a contractor record (its accounts, its price lists): the record owns
// it, counts its changes among its own and saves it inside its save transaction, so the lower folder needs
// to know nothing of what it holds.
class TObiektKontrahenta
{
public:
    virtual ~TObiektKontrahenta() = default;
    virtual bool CzySaZmiany() = 0;
    // Inside the contractor's save transaction, after the contractor's own row; an exception rolls the
    // whole contractor back.
    virtual void Zapisz(TDmQORKontrahent& kontrahent, int id) = 0;
};
