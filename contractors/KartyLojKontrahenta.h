#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>

class TDmQORWDWykazy;

// A contractor is never deleted: it is deactivated, which cancels every loyalty card still valid, and may be
// reactivated, which leaves the cards cancelled. Cards are judged against the server's time to the minute.

// True when the contractor has an active loyalty account; the counts cover the cards of its active accounts.
bool PoliczKartyLojKontrahenta(TDmQORWDWykazy* wykazy, int kontrId, int& liczbaKart, int& liczbaWaznych);
// Cancels the valid cards of all the contractor's accounts, each account saved by the loyalty-account service,
// sets it inactive and notes 302.
void DezaktywujKontrahenta(TDmQORWDWykazy* wykazy, int kontrId);
// The same for one account straight in the tables, while no loyalty-account module is installed.
bool UniewaznijWazneKartyWTabeli(TDmQORWDWykazy* wykazy, int kontoId, TDateTime teraz);
// Sets the contractor active and notes 303; a person whose personal data were forgotten is never reactivated:
// nothing is written and the call ends with the silent stop (EQORPrzerwanie).
void AktywujKontrahenta(TDmQORWDWykazy* wykazy, int kontrId);

// The card chosen among the valid cards of active accounts with this code (leading zeros of a code shorter
// than 13 characters dropped): its contractor id, or -1. A card without a valid-to date reports 1 January 2200.
struct TKartaLojKontrahenta {
    QString Nazwa;
    int KontoId = -1;
    QString NrAnalityki;
    int TypKarty = 0;
    TDateTime WaznaDo;
    bool Niezuniewazniona = true;
};
int ZnajdzKontrahentaPoKarcieLoj(TDmQORWDWykazy* wykazy, const QString& kodKarty, int preferowany, int pominiety,
                                 TKartaLojKontrahenta& karta);
