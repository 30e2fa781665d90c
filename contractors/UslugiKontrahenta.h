#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class TDmQORKontrahent;
class TDmQORWDWykazy;
class TMacSetOfIntegers;

// What saving and editing a contractor asks of the modules around it. Each interface belongs to one
// neighbouring module, which installs its implementation at start (`TUslugiKontrahenta::Biezace`); until it
// does, the record's save finds the defaults here, which do the least the save needs. The record calls them
// inside its save transaction, so an exception from any of them rolls back the whole contractor.

// Contractor lists and dialogs: person types taken over from head office.
class TListyIDialogiKontrahentow
{
public:
    virtual ~TListyIDialogiKontrahentow() = default;
    // Mode 0 active, 1 inactive, anything else all; gives the count.
    virtual int PobierzTypyOsobZCentrali(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& typy, int tryb) = 0;
};

// Banks, countries and currencies.
class TBankiKrajeIWaluty
{
public:
    virtual ~TBankiKrajeIWaluty() = default;
    // Saves the bank accounts of the record's list, when the record made one.
    virtual void ZapiszKontaBankowe(TDmQORKontrahent& kontrahent, int id) = 0;
    // The country with this code: its id and name, or -1 and an empty name.
    virtual int ZnajdzKrajWgKodu(TDmQORWDWykazy* wykazy, const QString& kod, QString& nazwa) = 0;
    // The own bank account with this number (an empty number: the default account): its number and bank.
    virtual bool ZnajdzKontoFirmy(TDmQORWDWykazy* wykazy, const QString& numer, QString& konto,
                                  QString& bank) = 0;
};

// Price schedules and pricing: the contractor's discounts on producers' and chosen goods.
class TCennikiIRabaty
{
public:
    virtual ~TCennikiIRabaty() = default;
    // Saves the recipient's, then the supplier's producer discounts, then the chosen goods' discounts, each
    // when the record made it.
    virtual void ZapiszRabaty(TDmQORKontrahent& kontrahent, int id) = 0;
};

// Loyalty accounts and cards.
class TKontaLojalnosciowe
{
public:
    virtual ~TKontaLojalnosciowe() = default;
    // Saves the changed accounts of the record's list, when the record made one.
    virtual void ZapiszKontaLoj(TDmQORKontrahent& kontrahent, int id) = 0;
    // Takes the card columns of the contractor from its active cards.
    virtual void OdswiezKarteKontrahenta(TDmQORWDWykazy* wykazy, int id) = 0;
    virtual bool CzyJestAktywneKontoLoj(TDmQORKontrahent& kontrahent) = 0;
    // Cancels as of `teraz` every card of the account still valid then (judged to the minute) and saves the
    // account when a card changed, so that the change travels as the account's own; true when one changed.
    virtual bool UniewaznijWazneKarty(TDmQORWDWykazy* wykazy, int kontoId, TDateTime teraz) = 0;
};

// Consents and personal data.
class TZgodyIDaneOsobowe
{
public:
    virtual ~TZgodyIDaneOsobowe() = default;
    // One person event (81 new person, 82 became one, 83 no longer one, 84 type added, 85 type removed);
    // typOsId -1 for none.
    virtual void ZapiszZdarzenieOsoby(TDmQORWDWykazy* wykazy, int id, int akcja, int typOsId) = 0;
    // The consents the person granted in the window, for the record's current person types; for an update
    // also withdraws the granted consents that no current type asks for.
    virtual void ZapiszZgody(TDmQORKontrahent& kontrahent, int id, bool nowy) = 0;
    // True for an empty name or a placeholder name of a forgotten person.
    virtual bool CzyNazwaZapomniana(TDmQORWDWykazy* wykazy, const QString& nazwa) = 0;
    // Forgets the person's personal data now; false when there is no such contractor.
    virtual bool ZapomnijOsobe(TDmQORWDWykazy* wykazy, int id) = 0;
};

// Shop users, caretakers and shop checks.
class TUzytkownicySklepu
{
public:
    virtual ~TUzytkownicySklepu() = default;
    virtual void ZapiszUzytkownikowSklepu(TDmQORKontrahent& kontrahent, int id) = 0;
    // The shop's caretakers, followed by a fresh read of the logged-in user's data.
    virtual void ZapiszOpiekunow(TDmQORKontrahent& kontrahent, int id) = 0;
    // The user bound to the contractor (link kind 2004).
    virtual void ZapiszPowiazanegoUzytkownika(TDmQORKontrahent& kontrahent, int id) = 0;
    // The users list in its choose-many mode with the set's users marked; the chosen ones replace the set.
    // `tylkoOpiekunowie` lists only the users marked as shop supervisors. False when the operator cancels, or
    // when no users list is installed.
    virtual bool WybierzUzytkownikow(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& uzytkownicy,
                                     bool tylkoOpiekunowie) = 0;
};

// Payers, bank accounts and contractor look-ups.
class TPlatnicyKontrahenta
{
public:
    virtual ~TPlatnicyKontrahenta() = default;
    // The recipients, then the suppliers this contractor pays for, each list when the record made it.
    virtual void ZapiszKontrahentowPlatnika(TDmQORKontrahent& kontrahent, int id) = 0;
};

// Checks of a contractor in public registers.
class TSprawdzeniaKontrahenta
{
public:
    virtual ~TSprawdzeniaKontrahenta() = default;
    // Registers the record's pending notes of the VAT-status, EU VAT-status and register-import checks.
    virtual void RejestrujSprawdzenia(TDmQORKontrahent& kontrahent, int id) = 0;
};

// Looking a new contractor up in public registers before its window opens; a program that has such a
// lookup installs it, and the edit offers it while the configuration module's register fetch is assigned.
class TRejestryPubliczne
{
public:
    virtual ~TRejestryPubliczne() = default;
    // Asks for the tax id (caption, note); nullopt when the operator cancels.
    virtual std::optional<QString> PodajNIP(const QString& tytul, const QString& uwaga) = 0;
    // Which registers have their access settings: 0 the business register, 1 the statistics office.
    virtual bool CzyRejestrDostepny(TDmQORWDWykazy* wykazy, int rejestr) = 0;
    // Fetches and merges the register data into the record; false: the record must not be edited now.
    virtual bool PobierzDaneKontrahentaZRejestrow(TDmQORKontrahent& kontrahent, const QString& nip) = 0;
};

// What an external head-office system manages of contractors (its control settings).
class TKontrolaCentralnaKontrahentow
{
public:
    virtual ~TKontrolaCentralnaKontrahentow() = default;
    virtual bool CzyZarzadzaDostawcami(TDmQORWDWykazy* wykazy) = 0;
    virtual bool CzyZarzadzaOdbiorcami(TDmQORWDWykazy* wykazy) = 0;
};

// The services in use. Implementations never null: `Przywroc` puts the defaults back.
struct TUslugiKontrahenta {
    std::shared_ptr<TListyIDialogiKontrahentow> ListyIDialogi;
    std::shared_ptr<TBankiKrajeIWaluty> BankiKrajeIWaluty;
    std::shared_ptr<TCennikiIRabaty> CennikiIRabaty;
    std::shared_ptr<TKontaLojalnosciowe> KontaLojalnosciowe;
    std::shared_ptr<TZgodyIDaneOsobowe> ZgodyIDaneOsobowe;
    std::shared_ptr<TUzytkownicySklepu> UzytkownicySklepu;
    std::shared_ptr<TPlatnicyKontrahenta> Platnicy;
    std::shared_ptr<TSprawdzeniaKontrahenta> Sprawdzenia;
    std::shared_ptr<TKontrolaCentralnaKontrahentow> KontrolaCentralna;
    // None by default: a new contractor's window then opens without asking for a tax id.
    std::shared_ptr<TRejestryPubliczne> RejestryPubliczne;
    // Where a natural person's data go when the operator exports them; none by default.
    std::function<void(TDmQORKontrahent& kontrahent)> EksportDanychOsobowych;

    static TUslugiKontrahenta& Biezace();
    static void Przywroc();
    // Replaces the country look-up alone; the other members of the banks' interface stay as installed.
    static void UstawZnajdzKrajWgKodu(
        std::function<int(TDmQORWDWykazy* wykazy, const QString& kod, QString& nazwa)> znajdz);
    static void UstawZapiszKontaBankowe(std::function<void(TDmQORKontrahent& kontrahent, int id)> zapisz);
    static void UstawZnajdzKontoFirmy(
        std::function<bool(TDmQORWDWykazy* wykazy, const QString& numer, QString& konto, QString& bank)>
            znajdz);
};
