#pragma once

#include <QString>

class TDmQORWDWykazy;

// Small questions about contractors answered straight from the database. The outputs are set to their empty
// values first (id -1, empty texts, flags false), so they can be read after a negative answer too.

// The shop with the lowest id that has this number; `pominiety` (-1 none) is left out; with `tylkoAktywne`
// an inactive shop is not reported. `nrObcy` is the shop's outside number (its description 92).
bool SzukajSklepuONumerze(TDmQORWDWykazy* wykazy, int numer, int pominiety, bool tylkoAktywne, int& sklepId,
                          QString& nazwa, QString& nrObcy);
// The shop with the lowest id that has this warehouse.
bool SzukajSklepuZMagazynem(TDmQORWDWykazy* wykazy, int magId, int pominiety, int& sklepId, QString& nazwa,
                            bool& nieaktywny);
// The contractor (shop id -1) or a shop's copy of one: a natural person, forgotten, inactive.
bool PobierzOsobeIAktywnoscKontrahenta(TDmQORWDWykazy* wykazy, int kontrId, int sklepId, bool& osoba,
                                       bool& zapomniana, bool& nieaktywny);

class TMacSetOfIntegers;

// The digits of two tax ids compared as texts: negative, 0 or positive.
int PorownajCyfryNIP(const QString& a, const QString& b);
// Adds to `ids` (not cleared) every contractor whose tax id is `nip` (TQORPorownanieNIP), in id order; true
// when one was found. A tax id without a digit finds nothing.
bool ZnajdzKontrahentowPoNIP(TDmQORWDWykazy* wykazy, const QString& nip, int& liczba, bool tylkoAktywne,
                             TMacSetOfIntegers& ids);
// Adds the numbers of the listed shops to `numery` (not cleared).
void PodajNumerySklepow(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& sklepy, TMacSetOfIntegers& numery);
// Adds the ids of the shops of these numbers to `sklepy`; `brakujace` ends as the numbers of no shop. True
// when a shop was found.
bool PodajIdSklepow(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& numery, TMacSetOfIntegers& sklepy,
                    TMacSetOfIntegers& brakujace);

// The contractor's name and NIP as stored; both empty when there is no such contractor.
QString PobierzNazweINipKontrahenta(TDmQORWDWykazy* wykazy, int kontrId, QString& nip);
// The first two characters of a tax number when both are letters A to Z, else empty.
QString PodajPrefiksKrajuNIP(const QString& nip);
// The NIP of the contractor standing for the wholesale chain (configuration "HurvoSrvKK"/"NIP_Kont_Hurvo"),
// and the first active contractor with its digits (-1 when none or none configured).
QString PodajNipKontrahentaHurvo(TDmQORWDWykazy* wykazy);
int PodajIdKontrahentaHurvo(TDmQORWDWykazy* wykazy);
// The NIP of the cash-and-carry wholesaler (configuration "ZeltivSrvKK"/"NIP_Kont_Zeltiv") and its contractor,
// found the same way.
QString PodajNipKontrahentaHurtowni(TDmQORWDWykazy* wykazy);
int PodajIdKontrahentaHurtowni(TDmQORWDWykazy* wykazy);

// Another contractor's shop with this database serial number; `komunikat` names it and its serial number.
bool CzyIstniejeSklepONrSeryjnym(TDmQORWDWykazy* wykazy, const QString& nrSeryjny, int kontrId, QString& komunikat);

// False when users are not assigned to warehouses (parameter 58 off). Otherwise `wynik` gets the shops (of
// `sklepy` when given) whose warehouse the logged-in user may use (`dostepne`) or may not use.
bool PobierzSklepyWgDostepuDoMagazynow(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& wynik,
                                       const TMacSetOfIntegers* sklepy, bool dostepne);
// The same rule under the name the price schedules and the shop groups call it by: a user without a
// warehouse may use no shop.
inline bool PobierzMagazynySklepow(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& wynik,
                                   const TMacSetOfIntegers* sklepy, bool dostepne)
{
    return PobierzSklepyWgDostepuDoMagazynow(wykazy, wynik, sklepy, dostepne);
}

// Whether the contractor is the payer of some supplier document (types 31, 32, 39) or recipient document
// (types 33, 34, 36, 37, 40); false when it is neither.
bool CzyKontrahentPlatnikiemNaDokumentach(TDmQORWDWykazy* wykazy, int kontrId, bool& platnikDostawcy,
                                          bool& platnikOdbiorcy);
