/*
 * Finds the contractor behind a document line's tax id and caches the answer in a small record.
 * The lookup reads the record first, searches and loads only when it is unfilled, stores the
 * outcome, and copies it to the caller.
 */
#include "documents/PozycjaCennikProducenta.h"

#include "contractors/DmQORKontrahent.h"
#include "contractors/SzukanieKontrahentow.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MacSetOfIntegers.h"

void TQORPozycjaCennikProducenta::Ustaw(const QString& nip, const QString& nazwa, int kontrId,
                                        bool osobaNieokreslona, bool osoba)
{
    FNip = nip;
    FNazwa = nazwa;
    FKontrId = kontrId;
    FOsobaNieokreslona = osobaNieokreslona;
    FOsoba = osoba;
}

bool TQORPozycjaCennikProducenta::Podaj(QString& nip, QString& nazwa, int& kontrId, bool& osobaNieokreslona,
                                        bool& osoba) const
{
    nip = FNip;
    nazwa = FNazwa;
    kontrId = FKontrId;
    osobaNieokreslona = FOsobaNieokreslona;
    osoba = FOsoba;
    // The result repeats the `osobaNieokreslona` flag; whether the record holds anything is told
    // by CzyWypelniona.
    return FOsobaNieokreslona;
}

void PodajKontrahentaPozycji(TDmQORWDWykazy* wykazy, TQORPozycjaCennikProducenta& pozycja,
                             const std::function<QString()>& tekstNip, QString& nip, int& kontrId,
                             bool& osobaNieokreslona, bool& osoba, QString& nazwa)
{
    // This also sets the outputs when the record is unfilled, so they hold its current values if
    // the lookup throws.
    pozycja.Podaj(nip, nazwa, kontrId, osobaNieokreslona, osoba);
    if (pozycja.CzyWypelniona())
        return;
    const QString szukany = tekstNip();
    TMacSetOfIntegers ids;
    int liczba = 0;
    if (!ZnajdzKontrahentowPoNIP(wykazy, szukany, liczba, true, ids) || ids.GetCount() == 0) {
        // Storing the searched tax id marks the record as filled, so a failed search is not
        // repeated. An empty tax id leaves it unfilled, and the next call searches again.
        pozycja.Ustaw(szukany, QString(), -1, false, false);
    } else {
        auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, wykazy);
        try {
            kontrahent->Wczytaj(ids.GetValues(0));
            pozycja.Ustaw(szukany, kontrahent->PodajNazwa(), kontrahent->PodajId(),
                          kontrahent->CzyOsobaZapomniana(), kontrahent->CzyOsoba());
        } catch (const EQORWDError& e) {
            // A contractor deleted since the search is as good as not found; other failures are not.
            if (e.MacCode() != 2001)
                throw;
            pozycja.Ustaw(szukany, QString(), -1, false, false);
        }
    }
    pozycja.Podaj(nip, nazwa, kontrId, osobaNieokreslona, osoba);
}
