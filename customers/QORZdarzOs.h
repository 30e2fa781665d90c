#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>
#include <vector>

class TDmQORWDWykazy;

// A description of a person event: a meaning code and its text.
struct TQORZdarzOsOpis {
    int Znaczenie = 0;
    QString Tekst;
};

// One event on a natural person's data, reset, filled and written by its writer. An event that carries a
// consent decision also brings the person's state of that consent (StanZgody) up to date, unless a later
// decision is stored there already.
class TQORZdarzOs
{
public:
    TQORZdarzOs() = default;

    // Sets the contractor and clears everything else.
    void Inicjuj(int kontrId);
    void DodajOpis(int znaczenie, const QString& tekst) { Opisy.push_back({znaczenie, tekst}); }
    void UsunOpisy() { Opisy.clear(); }
    int PodajLiczbeOpisow() const { return int(Opisy.size()); }
    // 0 and an empty text outside the list.
    int PodajZnaczenieOpisu(int indeks) const;
    QString PodajTekstOpisu(int indeks) const;
    // Writes the event under a new key (Kiedy); nothing for a negative contractor or action 0.
    void Zapisz(TDmQORWDWykazy* wykazy);

    int KontrId = -1;
    QString Kiedy;
    int Akcja = 0;
    int TypOsId = -1;
    int ZgId = -1;
    bool PodanyStatus = false;
    bool NowyStatus = false;
    QString Wersja;
    int FormaDec = 0;
    TDateTime DataDec;
    QString DodPar;

private:
    std::vector<TQORZdarzOsOpis> Opisy;
};

// The stored state of one consent of one person: false (and empty values) when none is stored.
bool PodajStanZgody(TDmQORWDWykazy* wykazy, int kontrId, int zgId, bool& udzielona, QString& kiedy,
                    QString& wersja, int& formaDec, TDateTime& dataDec);
