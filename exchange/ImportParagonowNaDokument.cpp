/*
 * Brings receipts onto a document through one import object built per call. An entry works out the
 * window mode from the document, clears the import's lines, reads the receipts in and sets the
 * initial marks. It then either transfers at once or hands the import to the registered window.
 * That window is a function kept in one process-wide slot, read and replaced under a mutex.
 */
#include "exchange/ImportParagonowNaDokument.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "exchange/QORImportParagonu.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QMutex>

namespace ImportParagonow_detail
{
// A function-local static is built on first use, so a registration made while other globals are
// still being constructed finds the mutex ready.
QMutex& BlokadaOkna()
{
    static QMutex blokada;
    return blokada;
}

TOknoImportuParagonu& Okno()
{
    static TOknoImportuParagonu okno;
    return okno;
}

// An absent parameter counts as 0: without 232 no window opens.
int ParametrCelu(TDmQORDokument* dokument, int numer)
{
    const TMCfgParam* p = dokument->PodajWykazy()->PodajParametr(numer, false);
    return p != nullptr ? p->GetAsInteger() : 0;
}

// A complaint always lets the operator choose its lines.
int TrybOkna(TDmQORDokument* dokument)
{
    return dokument->PodajTypDok() == TQORImportParagonu::TypReklamacji ? 2 : ParametrCelu(dokument, 232);
}

bool Pokaz(TQORImportParagonu& import, int tryb, int kasaId, bool zbior)
{
    if (tryb <= 0)
        return import.WciagnijPozycje();
    TOknoImportuParagonu okno;
    {
        // The function is copied under the lock and called after its release, so a window that
        // stays open blocks no registration, not even one it makes itself.
        QMutexLocker l(&BlokadaOkna());
        okno = Okno();
    }
    return okno ? okno(import, tryb, kasaId, zbior) : import.WciagnijPozycje();
}
} // namespace ImportParagonow_detail

using namespace ImportParagonow_detail;

TOknoImportuParagonu UstawOknoImportuParagonu(TOknoImportuParagonu okno)
{
    QMutexLocker l(&BlokadaOkna());
    std::swap(Okno(), okno);
    return okno;
}

bool ImportujParagonyNaDokument(TDmQORDokument* dokument, TMacSetOfIntegers& paragony, int kasaId,
                                TDmQORDokument* dokumentOpakowan)
{
    TQORImportParagonu import(dokument, dokumentOpakowan);
    const int tryb = TrybOkna(dokument);
    import.ParagonZDrukarki = true;
    import.WyczyscPozycje();
    const bool scalaj = ParametrCelu(dokument, 278) == 0;
    // The index moves only after a receipt was read, because removing a refused one brings the
    // next to the same place. The count is taken anew each turn: with two receipts and the first
    // refused, the second is read as a single one.
    for (int i = 0; i < paragony.GetCount();) {
        const int id = paragony.GetValues(i);
        if (import.DoczytajParagon(id, scalaj, paragony.GetCount() > 1))
            ++i;
        else
            paragony.Remove(id);
    }
    import.ZaznaczPozycjeDomyslnie();
    // With every receipt refused the window is not opened at all.
    if (paragony.GetCount() == 0)
        return false;
    return Pokaz(import, tryb, kasaId, true);
}

bool ImportujParagonNaDokument(TDmQORDokument* dokument, int id, bool zDrukarki, int kasaId,
                               TDmQORDokument* dokumentOpakowan)
{
    TQORImportParagonu import(dokument, dokumentOpakowan);
    const int tryb = TrybOkna(dokument);
    import.ParagonZDrukarki = zDrukarki;
    import.WyczyscPozycje();
    if (zDrukarki) {
        if (!import.DoczytajParagon(id, false, false))
            throw EQORPrzerwanie();
    } else {
        import.OdczytajParagon(id);
    }
    import.ZaznaczPozycjeDomyslnie();
    return Pokaz(import, tryb, kasaId, false);
}
