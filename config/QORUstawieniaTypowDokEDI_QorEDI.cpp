#include "config/QORUstawieniaTypowDokEDI_QorEDI.h"

// Orders, deliveries to split and internal receipts and issues are imported automatically unless switched off.
int TQORUstawieniaTypowDokEDI_QorEDI::PodajDomyslneUstawienie1(int rodzaj) const
{
    switch (rodzaj) {
    case 2:
    case 3:
    case 8:
    case 19:
    case 29:
    case 30:
        return 1;
    default:
        return 0;
    }
}

bool TQORUstawieniaTypowDokEDI_QorEDI::CzyJestUstawienie1(int) const
{
    return true;
}

bool TQORUstawieniaTypowDokEDI_QorEDI::CzyJestUstawienie2(int) const
{
    return false;
}

bool TQORUstawieniaTypowDokEDI_QorEDI::CzyJestUstawienie3(int) const
{
    return false;
}
