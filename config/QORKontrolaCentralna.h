#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>

class TDmQORWDWykazy;

// What an outside head-office system manages for this database while the data exchange with it is switched
// on: suppliers, recipients, goods with their dictionaries, users and the sources of supply. The records and
// windows that would change such data ask here first. Owned by the configuration module and loaded at every
// reload of its groups.
class TQORKontrolaCentralna
{
public:
    explicit TQORKontrolaCentralna(TDmQORWDWykazy* wykazy);

    void Wyczysc();
    bool CzyWymianaZCentrala() const;
    // Loads the group "KontrolaCentralna" over reset fields: a key the group lacks gives the reset value
    // (head office does not manage that kind). While the exchange is on and no read has succeeded since the
    // last reset (the read failed), head office is taken to manage everything, so the shop changes nothing
    // that may be head office's. Errors pass on; the next reload tries again.
    void Wczytaj();

    bool ZarzDostK() const { return Flaga(F.ZarzDostK); }
    bool ZarzOdbK() const { return Flaga(F.ZarzOdbK); }
    bool ZarzTowK() const { return Flaga(F.ZarzTowK); }
    bool ZarzUzytK() const { return Flaga(F.ZarzUzytK); }
    bool ZarzZrDostK() const { return Flaga(F.ZarzZrDostK); }
    int IlDniTowarK() const { return F.IlDniTowarK; }
    int IlDniDostK() const { return F.IlDniDostK; }
    TDateTime OstZmiana() const { return F.OstZmiana; }

private:
    struct TWartosci {
        bool ZarzDostK = false;
        bool ZarzOdbK = false;
        bool ZarzTowK = false;
        bool ZarzUzytK = false;
        bool ZarzZrDostK = false;
        int IlDniTowarK = 0;
        int IlDniDostK = 0;
        TDateTime OstZmiana;
    };
    bool Flaga(bool wartosc) const { return Wczytano ? wartosc : CzyWymianaZCentrala(); }

    TDmQORWDWykazy* Wykazy;
    TWartosci F;
    // A load with the exchange on succeeded, and the flags hold its answers.
    bool Wczytano = false;
};

// The head-office marks of a goods item (and of a contractor). "KCStatus": purchase status (below 0
// forbidden, 0 allowed, above 0 compulsory) with its day, whether head office set it, whether the item is
// verified at head office and whether its main code comes from head office.
QString ZlozKCStatus(int status, bool statusZCentrali, bool zweryfikowanyWCentrali, bool kodZCentrali,
                     TDateTime data);
void RozlozKCStatus(const QString& znacznik, int& status, TDateTime& data, bool& statusZCentrali,
                    bool& zweryfikowanyWCentrali, bool& kodZCentrali);
// Whether an outside head-office system manages the goods and their dictionaries for this database: only
// while the exchange with it is switched on.
bool CzyCentralaZarzadzaTowarami(TDmQORWDWykazy* wykazy);

// "KCCenySp": the limits head office sets on a goods item's sales price; margins are fractions (0.25 for 25 %).
QString ZlozKCCenySp(int stan, bool blokada1, bool blokada2, double kwota, double marzaMin, double marzaMax,
                     double marza);
void RozlozKCCenySp(const QString& znacznik, int& stan, double& kwota, double& marzaMin, double& marzaMax,
                    bool& blokada1, double& marza, bool& blokada2);
