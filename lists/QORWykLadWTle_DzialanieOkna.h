/*
 * Carries a window's settings one way and the user's choice the other, mostly in public fields. A
 * caller selects a mode with one of the Ustaw methods and can then adjust single fields. The Ustaw
 * methods notify the list, while a direct write to a field does not, so a mode set later
 * overwrites captions and button rules changed by hand.
 */
#pragma once

#include "lists/QORWykLadWTle_AkcjaWykazu.h"

#include <QString>
#include <memory>
#include <vector>

class TMacSetOfCoords;
class TMacSetOfIntegers;
class TQORWykLadWTle_Abstrakcyjny;

// How a caller wants a background list's window to behave (browse, choose one, choose many; captions,
// preselection, locked marks) and where the window's answer comes back. The sets are the caller's.
class TQORWykLadWTle_DzialanieOkna
{
public:
    enum { Przegladanie = 0, WyborJednego = 1, WyborWielu = 2 };

    explicit TQORWykLadWTle_DzialanieOkna(TQORWykLadWTle_Abstrakcyjny& lista);
    ~TQORWykLadWTle_DzialanieOkna();

    void UstawPrzegladanie(const QString& opisPowrotu = {});
    void UstawWyborJednego(bool mozeBycPusty, const QString& opisBezWyboru = {}, const QString& opisOK = {},
                           const QString& opisAnuluj = {});
    void UstawWyborWielu(bool mozeZaznaczac = true, bool mozeBycPusty = true, bool mozeWiecejNizJeden = true,
                         const QString& opisOK = {}, const QString& opisAnuluj = {}, bool pokazOK = true);
    bool CzyMoznaZatwierdzic(int zaznaczonych) const;

    // The action list is made with the first action.
    TQORWykLadWTle_AkcjaWykazu& DodajAkcje(const QString& nazwa, const QString& opis, quint16 skrot,
                                           TQORWykLadWTle_AkcjaWykazu::TObsluga obsluga);
    // PodajAkcje and UsunAkcje rely on this count being 0 before the first action exists.
    int PodajLiczbeAkcji() const { return FAkcje ? int(FAkcje->size()) : 0; }
    TQORWykLadWTle_AkcjaWykazu* PodajAkcje(int pozycja) const;
    void UsunAkcje(int pozycja);
    void UsunWszystkieAkcje();

    int Tryb = Przegladanie;
    QString TytulOkna;
    // Applies to the choice of one. UstawWyborWielu stores its own mozeBycPusty in
    // MozeNicNieZaznaczyc and sets this field to false.
    bool MozeBycPusty = false;
    QString OpisBezWyboru = QStringLiteral("Bez wyboru");
    bool MozeZaznaczac = true;
    bool MozeNicNieZaznaczyc = true;
    bool MozeWiecejNizJeden = true;
    bool PokazOK = true;
    QString OpisOK = QStringLiteral("OK");
    QString OpisAnuluj = QStringLiteral("Anuluj");
    QString OpisPowrotu = QStringLiteral("Powrót");
    bool StylWierszowy = false;
    bool MozeDrzewko = true;
    bool ZnacznikiCtrl = true;
    int WstepnyDrugiKlucz = -1;
    int WstepnyId = -1;
    bool NicNieWybrano = false;
    int WybranyDrugiKlucz = -1;
    int WybranyId = -1;
    // These four pointers are null until someone sets them, and the class does not free them.
    TMacSetOfCoords* Zaznaczone = nullptr;
    TMacSetOfCoords* Zablokowane = nullptr;
    TMacSetOfIntegers* ZaznaczoneId = nullptr;
    TMacSetOfIntegers* ZablokowaneId = nullptr;

private:
    void UstawPrzyciskiWielu(bool mozeZaznaczac, bool mozeBycPusty, bool mozeWiecejNizJeden, bool pokazOK);

    // The list must still exist whenever an Ustaw method is called; the destructor does not use
    // it.
    TQORWykLadWTle_Abstrakcyjny& FLista;
    // Null until an action is added. The inner pointers keep each action at a fixed address, which
    // the reference returned by DodajAkcje depends on.
    std::unique_ptr<std::vector<std::unique_ptr<TQORWykLadWTle_AkcjaWykazu>>> FAkcje;
};
