#pragma once

#include "app/ui/StrukturaPliku.h"

// "Struktura pliku importu towarów": the goods input file, with the goods types, the price unit, the
// line range kept consistent while typed, and the VAT descriptions.
class Tfrm_StrukturaPlikuTow : public TStrukturaPliku
{
public:
    Tfrm_StrukturaPlikuTow(const TOpcje& opcje, const TOtoczenie& otoczenie, QWidget* owner = nullptr);

    using TStrukturaPliku::MEDoLiniiChange;
    using TStrukturaPliku::MEOdLiniiChange;
};
