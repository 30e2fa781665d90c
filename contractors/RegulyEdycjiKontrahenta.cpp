/*
 * Answers which parts of a contractor may be edited, combining the state of the record, the user's
 * rights, the central-management switches, the loyalty account and the replication options.
 * Rights, switches and account are functions asked again for each question, while the replication
 * options and the shop-database mark are fixed at construction. A contractor for whom
 * CzyOsobaZapomniana holds is closed to every edit. The field rule builds on the save rule, which
 * in turn accepts either the modify right or the taxpayer-status right.
 */
#include "contractors/RegulyEdycjiKontrahenta.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/UslugiKontrahenta.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"

#include <initializer_list>

namespace RegulyEdycjiKontrahenta_detail
{

// Rights of this window: 294 modify contractors; 15 add any; 81..85 add producers, suppliers, recipients,
// regular customers, shops; 243 taxpayer statuses; 261 natural-person mark and types of a saved one; 266
// and 267 add companies and natural persons.
constexpr int PrawoModyfikacji = 294;

// The functions keep the contractor by reference and the dictionary by pointer, so both must
// outlive the rules object. Where there is no dictionary or no central control, the three switches
// answer no.
TRegulyEdycjiKontrahenta::TZrodla ZrodlaRekordu(TDmQORKontrahent& k)
{
    TDmQORWDWykazy* wykazy = k.PodajWykazy();
    auto kontrola = [wykazy]() -> TQORKontrolaCentralna* {
        return wykazy ? wykazy->PodajKontroleCentralna() : nullptr;
    };
    TRegulyEdycjiKontrahenta::TZrodla z;
    z.Uprawnienia = [&k] { return k.PodajBazeDanych()->GetUprawnienia(); };
    z.ZarzDostK = [kontrola] { return kontrola() && kontrola()->ZarzDostK(); };
    z.ZarzOdbK = [kontrola] { return kontrola() && kontrola()->ZarzOdbK(); };
    z.ZarzTowK = [kontrola] { return kontrola() && kontrola()->ZarzTowK(); };
    z.AktywneKontoLoj = [&k] {
        return TUslugiKontrahenta::Biezace().KontaLojalnosciowe->CzyJestAktywneKontoLoj(k);
    };
    return z;
}

// The number starts at 0, so a contractor without a dictionary counts as outside a shop database.
bool CzyBazaSklepu(TDmQORKontrahent& k)
{
    int numer = 0;
    if (TDmQORWDWykazy* wykazy = k.PodajWykazy())
        wykazy->PodajNumerSklepu(numer, false);
    return numer > 0;
}

} // namespace RegulyEdycjiKontrahenta_detail

using namespace RegulyEdycjiKontrahenta_detail;

TRegulyEdycjiKontrahenta::TRegulyEdycjiKontrahenta(TDmQORKontrahent& kontrahent)
    : TRegulyEdycjiKontrahenta(kontrahent, ZrodlaRekordu(kontrahent))
{
}

TRegulyEdycjiKontrahenta::TRegulyEdycjiKontrahenta(TDmQORKontrahent& kontrahent, TZrodla zrodla)
    : OpcjeReplikacji(PodajOpcjeReplikacjiKontrahentow(kontrahent.PodajWykazy())),
      BazaSklepu(CzyBazaSklepu(kontrahent)), K(kontrahent), Zrodla(ZrodlaRekordu(kontrahent))
{
    // Sources the caller leaves empty keep the record's own.
    if (zrodla.Uprawnienia)
        Zrodla.Uprawnienia = std::move(zrodla.Uprawnienia);
    if (zrodla.ZarzDostK)
        Zrodla.ZarzDostK = std::move(zrodla.ZarzDostK);
    if (zrodla.ZarzOdbK)
        Zrodla.ZarzOdbK = std::move(zrodla.ZarzOdbK);
    if (zrodla.ZarzTowK)
        Zrodla.ZarzTowK = std::move(zrodla.ZarzTowK);
    if (zrodla.AktywneKontoLoj)
        Zrodla.AktywneKontoLoj = std::move(zrodla.AktywneKontoLoj);
}

bool TRegulyEdycjiKontrahenta::CzyOsobaNieokreslona() const
{
    return K.CzyOsobaZapomniana();
}

// The call fills five values, of which only the verified mark matters here.
bool TRegulyEdycjiKontrahenta::CzyZnacznikT() const
{
    int status = 0;
    TDateTime data;
    bool zCentrali = false;
    bool zweryfikowany = false;
    bool kodZCentrali = false;
    K.PodajZnacznikCentrali(status, data, zCentrali, zweryfikowany, kodZCentrali);
    return zweryfikowany;
}

bool TRegulyEdycjiKontrahenta::CzyMoznaModyfikowac() const
{
    if (CzyOsobaNieokreslona())
        return false;
    const TQORUprawnienia prawa = Zrodla.Uprawnienia();
    // A saved contractor needs right 294 itself, while for a new one any of the adding rights will
    // do: a user holding only 83 may fill in a new contractor but not change it once saved.
    if (!K.CzyNowy())
        return prawa.Contains(PrawoModyfikacji);
    for (int prawo : {PrawoModyfikacji, 15, 81, 82, 83, 84, 85})
        if (prawa.Contains(prawo))
            return true;
    return false;
}

bool TRegulyEdycjiKontrahenta::CzyMoznaStatusyPodatnika() const
{
    return !CzyOsobaNieokreslona() && CzyPrawo(243);
}

bool TRegulyEdycjiKontrahenta::CzyMoznaZapisac() const
{
    if (CzyOsobaNieokreslona())
        return false;
    return CzyMoznaModyfikowac() || CzyMoznaStatusyPodatnika();
}

// The refusals are tried in turn and the first that fits decides; a group that passes them all is
// editable.
bool TRegulyEdycjiKontrahenta::CzyMoznaEdytowacPole(int grupa) const
{
    if (!CzyMoznaZapisac())
        return false;
    const bool nowy = K.CzyNowy();
    // Group 15 is closed even on a new contractor. A saved supplier also loses group 9, and every
    // group once it carries the verified mark.
    if (Zrodla.ZarzDostK()) {
        if (grupa == 15)
            return false;
        if (!nowy && K.CzyDostawca()) {
            if (CzyZnacznikT() || grupa == 9)
                return false;
        }
    }
    if (Zrodla.ZarzOdbK()) {
        if (grupa == 25 || grupa == 36)
            return false;
        if (!nowy && K.CzyOdbiorca()) {
            if (CzyZnacznikT() || grupa == 9)
                return false;
        }
    }
    // Applies whatever the switches say. Testing for a new record first also spares it the loyalty
    // account query.
    if (!nowy && (K.CzyOdbiorca() || Zrodla.AktywneKontoLoj()) && CzyZnacznikT())
        return false;
    if (Zrodla.ZarzTowK() && grupa == 24)
        return false;
    if (nowy || !BazaSklepu)
        return true;
    // Replication closes groups only on saved contractors in a shop database: with group 9 among
    // the options, 9 is locked there but open while the contractor is new.
    return !OpcjeReplikacji.Zawiera(grupa);
}

bool TRegulyEdycjiKontrahenta::CzyMoznaEdytowacOsobeFizyczna() const
{
    if (CzyOsobaNieokreslona())
        return false;
    // The person types must be removed first, since they may be edited only while the contractor
    // is marked as a person.
    if (K.CzyOsoba() && K.PodajLiczbeTypowOsob() > 0)
        return false;
    // The mark decides between a company and a natural person, so a new contractor needs the right
    // to add both.
    if (K.CzyNowy())
        return CzyPrawo(266) && CzyPrawo(267);
    return !BazaSklepu && CzyPrawo(261);
}

bool TRegulyEdycjiKontrahenta::CzyMoznaEdytowacTypyOsob() const
{
    if (CzyOsobaNieokreslona() || !K.CzyOsoba())
        return false;
    // A new person needs no further right here; a saved one needs 261, in a shop database as well.
    return K.CzyNowy() || CzyPrawo(261);
}
