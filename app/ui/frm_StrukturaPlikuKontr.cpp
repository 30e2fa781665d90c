/*
 * Builds the contractor variant of TStrukturaPliku; all behaviour comes from the base class.
 */
#include "app/ui/frm_StrukturaPlikuKontr.h"

Tfrm_StrukturaPlikuKontr::Tfrm_StrukturaPlikuKontr(const TOpcje& opcje, const TOtoczenie& otoczenie,
                                                   QWidget* owner)
    : TStrukturaPliku(RodzajKontrahenci, opcje, otoczenie, owner)
{
}
