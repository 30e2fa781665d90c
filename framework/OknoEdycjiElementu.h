#pragma once

// What a record module needs of its edit window. The window library implements it, so the record modules
// (and the engine and batch runs that use them) never link widgets.
class TOknoEdycjiElementu
{
public:
    virtual ~TOknoEdycjiElementu() = default;
    // true: OK only checks the data and the caller saves.
    virtual void UstawBezZapisu(bool bezZapisu) = 0;
    virtual void WczytajUstawienia() = 0;
    virtual void ZapiszUstawienia() = 0;
    virtual void DostosujWszystkieKontrolki() = 0;
    virtual bool CzyMoznaEdytowac() = 0;
    // The modal result: 1 OK, 2 Cancel.
    virtual int ShowModal() = 0;
};
