#pragma once

#include "documents/DmQORListaDokumentowBase.h"

// The documents that follow a document (those whose dependency names it as the previous one), deleted ones
// too, newest first; for a shop's copy the copies that follow it. The document keeps it; it has no window.
class TDmQORListaDokumentowNastepnych : public TDmQORListaDokumentowBase
{
public:
    TDmQORListaDokumentowNastepnych(QObject* owner, TDmQORWDWykazy* wykazy);

    std::unique_ptr<TOknoWykazu> UtworzOkno(int) override;
    void UtworzZapytanie() override;
    bool CzyWszystkieTypy() override { return true; }
    void PodajTypyDokumentow(TQORTypyDokumentow& typy) override { typy.Wyczysc(); }
    bool CzyFiltrFakturowania() override { return false; }
    bool CzySklepowe() override;
    bool CzyBezSklepow() override { return true; }
};
