#pragma once

#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <functional>

class TDmQORWDWykazy;

// One side of the payer relation of a contractor, for one kind of link (1 the supplier payer, 2 the
// recipient payer): the contractors this contractor pays for, and its own payer. Links are rows of Zasob
// (table 1096, Id the contractor paid for, Typ the kind letter and the payer's id); edits stay in memory
// until the owner's save.
class TQORKontrahenciPlatnika
{
public:
    TQORKontrahenciPlatnika(TDmQORWDWykazy* wykazy, int kontrId, int rodzaj);

    void Wczytaj();
    // Writes what changed since the read, inside the caller's transaction or its own.
    void Zapisz();
    // What was saved becomes what the next save compares with; a caller whose transaction rolls back puts
    // the state taken before back.
    void PrzyjmijZapis();
    struct TStanWczytany {
        TMacSetOfIntegers Kontrahenci;
        int PlatnikId = -1;
    };
    TStanWczytany PodajStanWczytany() const;
    void PrzywrocStanWczytany(const TStanWczytany& stan);
    bool CzySaZmiany();
    bool CzyJestPlatnikiem() const { return Kontrahenci.GetCount() > 0; }
    void UsunKontrahentow();
    // A payer can be replaced here, not removed: an id of 0 or less changes nothing.
    void UstawPlatnika(int kontrId);
    void UstawKontrahentow(const TMacSetOfIntegers& kontrahenci);
    const TMacSetOfIntegers& PodajKontrahentow() const { return Kontrahenci; }
    int PodajPlatnikId() const { return PlatnikId; }
    // The stored payer of any contractor for this kind.
    bool ZnajdzPlatnika(int kontrId, int& platnikId) const;
    // Opens the payer's contractors window; true always.
    bool Konfiguruj(bool edycja);

    // "D" for the supplier payer, "O" for the recipient payer, "K" for any other kind.
    static QString PodajPrefiksTypu(int rodzaj);
    // The stored payer of a contractor with its name; -1 and an empty name when none.
    static int PodajPlatnika(TDmQORWDWykazy* wykazy, int kontrId, int rodzaj, QString& nazwa);

    using TOknoKonfiguracji = std::function<void(TQORKontrahenciPlatnika& kontrahenci, bool edycja)>;
    // The window library registers the payer's contractors window.
    static void UstawOknoKonfiguracji(TOknoKonfiguracji okno);

    TDmQORWDWykazy* const Wykazy;
    const int Rodzaj;
    // Set by the owner once a new contractor has its id.
    int KontrId;
    QString NazwaPlatnika;

private:
    QString TekstTypu(int platnikId) const;
    void WczytajKontrahentow();
    void ZapiszKontrahentow();
    void ZapiszPlatnika();
    void Dotknij(int kontrId) const;
    void SprawdzZmianePlatnika();
    void SprawdzZmianeKontrahentow();

    TMacSetOfIntegers Kontrahenci;
    TMacSetOfIntegers KontrahenciWczytani;
    int PlatnikId = -1;
    int PlatnikIdWczytany = -1;
    bool ZmianaKontrahentow = false;
    bool ZmianaPlatnika = false;
};
