#pragma once

#include "documents/DmQORListaDokumentowDowolnychTypow.h"

// The shops' copies of documents of any type; the window puts the row's shop into the shop filter.
class TDmQORListaKopiiSklepowychDokDowolnychTypow : public TDmQORListaDokumentowDowolnychTypow
{
public:
    using TDmQORListaDokumentowDowolnychTypow::TDmQORListaDokumentowDowolnychTypow;

    bool CzyFiltrKasy() override { return false; }
    bool CzySklepowe() override { return true; }
};
