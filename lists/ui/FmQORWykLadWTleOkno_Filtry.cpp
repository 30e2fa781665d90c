#include "lists/ui/FmQORWykLadWTleOkno.h"

int TFmQORWykLadWTleOkno::LiczbaPrzyciskowFiltrow() const
{
    return 0;
}

QString TFmQORWykLadWTleOkno::SkrotPrzyciskuFiltra(int /*przycisk*/) const
{
    return {};
}

void TFmQORWykLadWTleOkno::KliknijPrzyciskFiltra(int /*przycisk*/, const QString& /*klawisz*/) {}

void TFmQORWykLadWTleOkno::PokazMenedzeraFiltrow() {}
