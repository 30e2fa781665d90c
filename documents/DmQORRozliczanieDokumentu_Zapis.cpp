/*
 * Starts the lot settlement of one document. It fills in the id, warehouse and type the caller
 * left out, then takes a short-lived module through a fixed order of steps: changed lines,
 * settlement, FIFO price correction, marking of changed documents. A per-thread set of ids turns a
 * nested call for a document already being settled into a no-op.
 */
#include "documents/DmQORRozliczanieDokumentu.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "documents/PowiazaniaPartiiLinii.h"
#include "platform/korvel/DateTime.h"

#include <set>

namespace
{
// Documents whose run is going on in this thread: the price correction saves the document again, and that
// save must not start a second run on it.
thread_local std::set<int> RozliczaneDokumenty;

} // namespace

void RozliczDokumentPartiami(TDmQORDokument& dokument, int dokId, int magId, int typ,
                             const TMacSetOfIntegers* zmienione)
{
    if (dokId < 0) {
        if (dokument.CzyNowy() || dokument.CzyKopiaSklepu())
            return;
        dokId = dokument.PodajId();
    }
    TDmQORWDWykazy* wykazy = dokument.PodajWykazy();
    if (!CzyPracaZPartiami(wykazy) || RozliczaneDokumenty.count(dokId))
        return;
    if (magId < 0)
        magId = dokument.PodajMagId();
    if (typ == 999)
        typ = dokument.PodajTypDok();
    RozliczaneDokumenty.insert(dokId);
    // Takes the id out of the set on every way out, an exception included; otherwise this thread
    // would skip the document's later runs.
    struct TKoniec {
        int Id;
        ~TKoniec() { RozliczaneDokumenty.erase(Id); }
    } koniec{dokId};
    auto modul = TDmQORWDBase::Utworz<TDmQORRozliczanieDokumentu>(nullptr, 3, wykazy);
    modul->UstawZmienionePozycje(dokId, zmienione);
    modul->RozliczDokument(dokId, magId, nullptr, dokument.PodajKolejnyWDniu(), dokument.PodajDate(),
                           dokument.CzyAktywny(), dokument.PodajKontrId(), dokument.PodajOpcja4(),
                           dokument.PodajOpcja1(), typ);
    modul->KorygujCenyWgFIFO(true, nullptr, zmienione ? dokId : -1, TDateTime::Now());
    modul->OznaczZmienioneDokumenty();
}
