/*
 * Builds the goods variant of TStrukturaPliku, choosing it by RodzajTowary alone.
 */
#include "app/ui/frm_StrukturaPlikuTow.h"

Tfrm_StrukturaPlikuTow::Tfrm_StrukturaPlikuTow(const TOpcje& opcje, const TOtoczenie& otoczenie,
                                               QWidget* owner)
    : TStrukturaPliku(RodzajTowary, opcje, otoczenie, owner)
{
}
