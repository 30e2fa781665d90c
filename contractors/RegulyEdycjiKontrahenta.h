#pragma once

#include "contractors/OpcjeReplikacjiKth.h"
#include "platform/qordb/QORUprawnienia.h"

#include <functional>

class TDmQORKontrahent;

// Who may change what of one contractor: the user's rights, the record's state (new, natural person, person
// whose data were forgotten), what an outside head-office system manages, the contractor's head-office mark
// and, in a shop's database, the field groups the head office replicates to the shop. Field groups are the
// numbers 0..68 of the contractor replication options. Nothing is cached but the replication options and the
// shop flag, fixed when the rules are made: rights, state and head-office settings are read at each question.
class TRegulyEdycjiKontrahenta
{
public:
    // Where the answers come from; each defaults to the record's connection and configuration module.
    struct TZrodla {
        std::function<TQORUprawnienia()> Uprawnienia;
        std::function<bool()> ZarzDostK;
        std::function<bool()> ZarzOdbK;
        std::function<bool()> ZarzTowK;
        // The contractor has an active loyalty account.
        std::function<bool()> AktywneKontoLoj;
    };

    explicit TRegulyEdycjiKontrahenta(TDmQORKontrahent& kontrahent);
    TRegulyEdycjiKontrahenta(TDmQORKontrahent& kontrahent, TZrodla zrodla);

    bool CzyMoznaZapisac() const;
    bool CzyMoznaModyfikowac() const;
    bool CzyMoznaEdytowacPole(int grupa) const;
    bool CzyMoznaEdytowacCzynnyPodatnikVat() const { return CzyMoznaStatusyPodatnika(); }
    bool CzyMoznaEdytowacCzynnyPodatnikUE() const { return CzyMoznaStatusyPodatnika(); }
    bool CzyMoznaEdytowacCzynnyPodatnikNonUE() const { return CzyMoznaStatusyPodatnika(); }
    bool CzyMoznaEdytowacOsobeFizyczna() const;
    bool CzyMoznaEdytowacTypyOsob() const;
    bool CzyPrawo(int prawo) const { return Zrodla.Uprawnienia().Contains(prawo); }
    // The outside head-office system manages the recipients (and so the shops).
    bool CzyCentralaZarzadzaOdbiorcami() const { return Zrodla.ZarzOdbK && Zrodla.ZarzOdbK(); }

    const TQORReplPolaKth OpcjeReplikacji;
    const bool BazaSklepu;

private:
    bool CzyMoznaStatusyPodatnika() const;
    // The fourth field of the contractor's head-office mark is "T".
    bool CzyZnacznikT() const;
    bool CzyOsobaNieokreslona() const;

    TDmQORKontrahent& K;
    TZrodla Zrodla;
};
