#pragma once

#include "documents/DmQORListaDokumentowBase.h"

// The holder of the documents a group operation creates: it appends empty rows, fills and saves each row's
// document. It is never loaded and has no window; made by `Utworz`, it takes rows at once.
class TDmQORListaNowychDok : public TDmQORListaDokumentowBase
{
public:
    using TDmQORListaDokumentowBase::TDmQORListaDokumentowBase;

    std::unique_ptr<TOknoWykazu> UtworzOkno(int) override;
    bool CzyWszystkieTypy() override { return true; }
    void PodajTypyDokumentow(TQORTypyDokumentow& typy) override { typy.Wyczysc(); }
};
