#pragma once

#include "app/ui/StrukturaPliku.h"

// "Struktura pliku importu kontrahentów": the contractor input file, with the texts of the contractor
// kinds; any line range is accepted.
class Tfrm_StrukturaPlikuKontr : public TStrukturaPliku
{
public:
    Tfrm_StrukturaPlikuKontr(const TOpcje& opcje, const TOtoczenie& otoczenie, QWidget* owner = nullptr);
};
