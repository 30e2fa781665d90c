#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>
#include <vector>

class TDmQORWDWykazy;
class TMacSetOfIntegers;

// One consent of a person's set: how many of his person types list it, whether one requires it, and his
// decision on it.
struct TQORCzyZgoda {
    int ZgId = -1;
    // The consent's current version for an entry of the person types; the recorded one once the person's
    // state was read in.
    QString Wersja;
    int FormaDec = 0;
    TDateTime DataDec;
    int Liczba = 0;
    bool Wymagana = false;
    bool Udzielona = false;
    // The key of the event of the recorded decision; empty when none.
    QString Kiedy;
};

// The consents that concern one person: those his person types list (each once, in the order of first
// appearance), optionally his recorded decisions, and the consents he grants now.
class TQORZestawZgod
{
public:
    int PodajLiczbeZgod() const { return int(Zgody.size()); }
    // Null outside the entries.
    const TQORCzyZgoda* PodajZgode(int indeks) const;
    TQORCzyZgoda* PodajZgode(int indeks);
    void Wyczysc() { Zgody.clear(); }
    int ZnajdzZgode(int zgId) const;
    // -1 (nothing added) when the consent has an entry.
    int DodajZgode(int zgId, const QString& wersja);
    // Empties the set first. Raises 2001 for a type or consent without a row, keeping the entries made.
    void WczytajDlaTypowOsob(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& typyOsob);
    // Takes in the recorded decisions; a granted consent without an entry is added at the end.
    void WczytajStanZgod(TDmQORWDWykazy* wykazy, int kontrId);
    void ZaznaczUdzielone(const TMacSetOfIntegers& zgody);
    // Adds the granted ids; without clearing also removes the ids of entries not granted.
    void PodajUdzielone(TMacSetOfIntegers& zgody, bool wyczysc) const;
    bool CzyBrakWymaganej() const;
    // An event 101 per entry, with the set's form and date.
    void ZapiszDecyzje(TDmQORWDWykazy* wykazy, int kontrId);

    int FormaDec = 0;
    TDateTime DataDec;

private:
    std::vector<TQORCzyZgoda> Zgody;
};

// Withdraws (event 102) the granted consents that none of the person types lists; true when one was.
bool WycofajZgodyNiewymagane(TDmQORWDWykazy* wykazy, int kontrId, const TMacSetOfIntegers& typyOsob);
// Withdraws (event 112) every granted consent of the person; true when one was.
bool WycofajWszystkieZgody(TDmQORWDWykazy* wykazy, int kontrId);
