#pragma once

#include "documents/DmQORListaDokumentowBase.h"

// The documents of one type, for choosing one of them.
class TDmQORListaDokumentow : public TDmQORListaDokumentowBase
{
public:
    TDmQORListaDokumentow(QObject* owner, TDmQORWDWykazy* wykazy);

    void UstawTypDok(int typ) { TypDok = typ; }
    // 0 active documents only, 1 inactive only, 2 all.
    int Aktywne = 2;

    void UtworzZapytanie() override;

private:
    int TypDok = 2;
};
