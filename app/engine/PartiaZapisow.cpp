#include "app/engine/PartiaZapisow.h"

#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPolaczenieSQLite.h"

namespace PartiaZapisow_detail
{
// Savepoints of records the calling thread has open: a commit inside one would keep half a record.
thread_local int OtwartePunkty = 0;
} // namespace PartiaZapisow_detail

using namespace PartiaZapisow_detail;

TPartiaZapisow::TPartiaZapisow(const TQORBazaDanych& baza) : FBaza(baza) {}

TPartiaZapisow::~TPartiaZapisow()
{
    Odlacz();
}

void TPartiaZapisow::Zacznij()
{
    if (!FPodlaczona) {
        FPoprzednia = TOczekiwanieNaOperatora::Ustaw(this);
        FPodlaczona = true;
        // The buffer pays where a read waits for a server (see BuforOdczytowNaSQLite).
        const bool serwer = !dynamic_cast<const TQORPolaczenieSQLite*>(&FBaza.GetPolaczenie());
        if (BuforOdczytow && (BuforOdczytowNaSQLite || serwer)) {
            FBaza.GetPolaczenie().WlaczBuforOdczytow();
            FZBuforem = true;
        }
        // Each record's writes stand or fall together behind its savepoint: new rows take ids the server gave
        // ahead and writes nobody reads wait in the queue, so that a record waits for the server once.
        if (serwer) {
            FBaza.GetPolaczenie().WlaczZapisyPartii();
            FZapisyPartii = true;
        }
    }
    FRekordy = 0;
    FWlasnaTransakcja = !FBaza.GetCzyWTransakcji();
    if (FWlasnaTransakcja)
        FBaza.StartTransakcji();
}

void TPartiaZapisow::Odlacz()
{
    if (!FPodlaczona)
        return;
    FPodlaczona = false;
    // A connection gone meanwhile took its buffer and its ids with it.
    if (FZBuforem) {
        FZBuforem = false;
        if (FBaza.GetPolaczenieAktywne())
            FBaza.GetPolaczenie().WylaczBuforOdczytow();
    }
    if (FZapisyPartii) {
        FZapisyPartii = false;
        if (FBaza.GetPolaczenieAktywne())
            FBaza.GetPolaczenie().WylaczZapisyPartii();
    }
    // Only the run's own thread had this batch as its break; another thread's stays as it is.
    TOczekiwanieNaOperatora::TPrzerwa* byla = TOczekiwanieNaOperatora::Ustaw(FPoprzednia);
    if (byla != this)
        TOczekiwanieNaOperatora::Ustaw(byla);
}

bool TPartiaZapisow::Przed()
{
    if (!FWlasnaTransakcja || OtwartePunkty > 0 || !FBaza.GetCzyWTransakcji())
        return false;
    FWlasnaTransakcja = false;
    FBaza.KoniecTransakcji();
    return true;
}

void TPartiaZapisow::Po()
{
    // The next batch counts its records afresh: the answer may have taken long.
    Zacznij();
}

void TPartiaZapisow::PoRekordzie()
{
    if (++FRekordy < RekordyWPartii)
        return;
    if (FWlasnaTransakcja && FBaza.GetCzyWTransakcji()) {
        FWlasnaTransakcja = false;
        FBaza.KoniecTransakcji();
    }
    try {
        Zacznij();
    } catch (...) {
        FMiedzyRekordami = true;
        throw;
    }
}

void TPartiaZapisow::Zakoncz(bool zgloszBlad)
{
    Odlacz();
    if (!FWlasnaTransakcja || !FBaza.GetCzyWTransakcji()) {
        FWlasnaTransakcja = false;
        return;
    }
    FWlasnaTransakcja = false;
    try {
        FBaza.KoniecTransakcji();
    } catch (...) {
        FBaza.WycofTransakcji();
        if (zgloszBlad)
            throw;
    }
}

void TPartiaZapisow::ZaPunktemZapisu(const TQORBazaDanych& baza, const QString& punkt,
                                     const std::function<void()>& zapis)
{
    if (!baza.GetCzyWTransakcji()) {
        zapis();
        return;
    }
    baza.ExecSQL(QStringLiteral("savepoint ") + punkt);
    ++OtwartePunkty;
    struct TKoniecPunktu {
        ~TKoniecPunktu() { --OtwartePunkty; }
    } koniec;
    try {
        zapis();
        // Inside too: the release sends the record's queued writes first (a server in the same exchange), so
        // a queued write that fails fails here, where the savepoint still undoes the rest of the record; and
        // a release the engine refuses (a failure inside the record that a step survived) must still undo it.
        baza.ExecSQL(QStringLiteral("release savepoint ") + punkt);
    } catch (...) {
        baza.ExecSQL(QStringLiteral("rollback to savepoint ") + punkt);
        baza.ExecSQL(QStringLiteral("release savepoint ") + punkt);
        throw;
    }
}
