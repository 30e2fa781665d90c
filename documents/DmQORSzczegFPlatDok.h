#pragma once

#include "framework/DmQORWDBase.h"

#include <memory>

class TKMQuery;

// The payment-form detail texts of one document: its texts of meanings 1000..1999, in meaning order. Callers
// read and change the rows through `QSzczegFP` (Znaczenie, Tekst) and add no other meanings.
class TDmQORSzczegFPlatDok : public TDmQORWDBase
{
public:
    static constexpr int PierwszeZnaczenie = 1000;
    static constexpr int OstatnieZnaczenie = 1999;

    TDmQORSzczegFPlatDok(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORSzczegFPlatDok() override;

    // A new document's id of -1 loads no rows.
    void Wczytaj(int dokId);
    void WczytajKopieSklepu(int sklepId, int sklepDokId);
    int PodajLiczbe();
    // Writes the rows in the caller's transaction, texts cut to 255 characters; the document's other texts
    // stay. `nowy` skips deleting the stored ones.
    void Zapisz(int dokId, bool nowy);

    const std::unique_ptr<TKMQuery> QSzczegFP;
};
