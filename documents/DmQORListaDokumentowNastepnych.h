#pragma once

#include "documents/DmQORListaDokumentowBase.h"

// The documents that follow a document: those whose previous document it is.
class TDmQORListaDokumentowNastepnych : public TDmQORListaDokumentowBase
{
public:
    using TDmQORListaDokumentowBase::TDmQORListaDokumentowBase;

    void UtworzZapytanie() override;
};
