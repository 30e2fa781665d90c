/*
 * Wraps work in a transaction that may already be open: FWlasna, set once at construction, decides
 * whether Zatwierdz and the destructor do anything.
 */
#include "platform/qordb/QORTransakcja.h"

#include "platform/qordb/QORBazaDanych.h"

#include <QDebug>
#include <exception>

TQORTransakcja::TQORTransakcja(const TQORBazaDanych& baza) : FBaza(baza)
{
    if (!FBaza.GetCzyWTransakcji()) {
        FBaza.StartTransakcjiCalosciowej();
        FWlasna = true;
    }
}

TQORTransakcja::~TQORTransakcja()
{
    if (!FWlasna)
        return;
    try {
        FBaza.WycofTransakcji();
    } catch (const std::exception& e) {
        // The error that brought us here is the one the caller must see.
        qWarning().noquote() << "Wycofanie transakcji nie powiodło się:" << e.what();
    }
}

void TQORTransakcja::Zatwierdz()
{
    if (!FWlasna)
        return;
    // Cleared before the commit, so the destructor attempts no rollback even if the commit throws.
    FWlasna = false;
    FBaza.KoniecTransakcji();
}
