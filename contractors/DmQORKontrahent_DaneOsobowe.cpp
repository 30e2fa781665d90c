/*
 * Keeps the contractor's country name and code cached by country id, and refreshes that cache
 * before handing the contractor to the optional export service and recording the event.
 */
#include "contractors/DmQORKontrahent.h"

#include "contractors/DmQORKraj.h"
#include "contractors/UslugiKontrahenta.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

using namespace Qt::StringLiterals;

void TDmQORKontrahent::UstawKrajKontrahenta(int krajId)
{
    if (krajId < 0 || krajId == ZapamietanyKrajId)
        return;
    // Set before the load, so a repeated call with the same id returns early even if the load
    // threw.
    ZapamietanyKrajId = krajId;
    NazwaKraju.clear();
    KodKrajuZapamietany.clear();
    // A country id without a row raises the record's 2001; the cached texts then stay empty.
    auto kraj = Utworz<TDmQORKraj>(nullptr, PodajWykazy(), false);
    kraj->Wczytaj(krajId);
    NazwaKraju = kraj->PodajNazwa();
    KodKrajuZapamietany = kraj->PodajKod();
}

void TDmQORKontrahent::EksportujDaneOsobowe()
{
    const TUslugiKontrahenta& uslugi = TUslugiKontrahenta::Biezace();
    if (!uslugi.EksportDanychOsobowych)
        return;
    UstawKrajKontrahenta(PodajKontrKrajId());
    uslugi.EksportDanychOsobowych(*this);
    // Opened only once the export has returned, so an export that throws records no event.
    TQORTransakcja transakcja(*PodajBazeDanych());
    uslugi.ZgodyIDaneOsobowe->ZapiszZdarzenieOsoby(Wykazy, PodajId(), 120, -1);
    transakcja.Zatwierdz();
}
