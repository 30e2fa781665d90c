/*
 * Answers for the variant whose three switches exist for the same kinds and start switched off;
 * the second and third checks defer to the first.
 */
#include "config/QORUstawieniaTypowDokEDI_Qorvana.h"

int TQORUstawieniaTypowDokEDI_Qorvana::PodajDomyslneUstawienie1(int) const
{
    return 0;
}

// Price-change schedule entries are never exported automatically.
bool TQORUstawieniaTypowDokEDI_Qorvana::CzyJestUstawienie1(int rodzaj) const
{
    return rodzaj != 33 && rodzaj != 34;
}

bool TQORUstawieniaTypowDokEDI_Qorvana::CzyJestUstawienie2(int rodzaj) const
{
    return CzyJestUstawienie1(rodzaj);
}

bool TQORUstawieniaTypowDokEDI_Qorvana::CzyJestUstawienie3(int rodzaj) const
{
    return CzyJestUstawienie1(rodzaj);
}
