#include "app/engine/PartiaZapisow.h"

#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

TPartiaZapisow::TPartiaZapisow(const TQORBazaDanych& baza) : FBaza(baza) {}

void TPartiaZapisow::Zacznij()
{
    FRekordy = 0;
    FWlasnaTransakcja = !FBaza.GetCzyWTransakcji();
    if (FWlasnaTransakcja)
        FBaza.StartTransakcji();
}

void TPartiaZapisow::PoRekordzie()
{
    if (++FRekordy < RekordyWPartii)
        return;
    if (FWlasnaTransakcja && FBaza.GetCzyWTransakcji()) {
        FWlasnaTransakcja = false;
        FBaza.KoniecTransakcji();
    }
    Zacznij();
}

void TPartiaZapisow::Zakoncz(bool zgloszBlad)
{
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
    try {
        zapis();
        // A queued write of the record that fails must fail here, where the
        // savepoint still undoes the rest of the record.
        baza.GetPolaczenie().WyslijKolejke();
        // Inside too: a release the engine refuses (a failure inside the record that a step survived)
        // must still undo the record.
        baza.ExecSQL(QStringLiteral("release savepoint ") + punkt);
    } catch (...) {
        baza.ExecSQL(QStringLiteral("rollback to savepoint ") + punkt);
        baza.ExecSQL(QStringLiteral("release savepoint ") + punkt);
        throw;
    }
}
