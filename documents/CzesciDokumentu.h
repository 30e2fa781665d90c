#pragma once

#include "framework/Liczba6.h"

#include <QList>
#include <QString>
#include <memory>

class TDmQORDokument;
class TMacSetOfIntegers;

// One VAT rate of a document's breakdown: the amounts at document prices and at retail prices, at the six
// decimals the breakdown keeps until it is stored.
struct TWierszRozbicia {
    int Stawka = 0;
    TLiczba6 Netto;
    TLiczba6 Podatek;
    TLiczba6 NettoDet;
    TLiczba6 PodatekDet;
};

// The companions of a document that live in their own modules (the VAT breakdown, the rules, the
// payment-form details, the type symbols) and the lot settlement run after the lines are saved. The
// document and its lines reach them only through this interface, so that a test can stand in for them
// and see the order of the calls; the built-in set works on the document's own modules (the settlement
// does nothing while the database keeps no lots).
class TCzesciDokumentu
{
public:
    virtual ~TCzesciDokumentu() = default;

    // The short symbol of a document type ("PZ", "FAKT_ODB"); empty when unknown.
    virtual QString SkrotTypuDokumentu(int typ);
    // The document's VAT breakdown as it is held now, rows in descending order of the rate.
    virtual QList<TWierszRozbicia> PodajRozbicie(TDmQORDokument& dokument);
    // Replaces the document's breakdown in memory; it is written when the document is saved.
    virtual void UstawRozbicie(TDmQORDokument& dokument, const QList<TWierszRozbicia>& wiersze);
    // The breakdown and the rules, written inside the document's save.
    virtual void ZapiszRozbicieIReguly(TDmQORDokument& dokument, int dokId, bool nowy);
    // The payment-form details, written inside the document's save.
    virtual void ZapiszSzczegolyPlatnosci(TDmQORDokument& dokument, int dokId, bool nowy);
    // Settles the saved lines against lots and deliveries; `zmienione` holds the keys of the updated
    // lines, or is null.
    virtual void RozliczDokumentPoZapisie(TDmQORDokument& dokument, int dokId, int magId, int typ,
                                          const TMacSetOfIntegers* zmienione);
};

// The installed companions; a do-nothing set until one is installed.
TCzesciDokumentu& CzesciDokumentu();
// Installs the companions (null: back to the do-nothing set).
void UstawCzesciDokumentu(std::shared_ptr<TCzesciDokumentu> czesci);
