/*
 * Matches names from EDI files against remembered rows and keeps an unmatched one in Nieznana
 * until Dodaj resolves it.
 */
#include "exchange/AliasyEDI.h"

bool TAliasyEDI::Rowne(const QString& a, const QString& b)
{
    return a.trimmed().toUpper() == b.trimmed().toUpper();
}

int TAliasyEDI::Znajdz(const QString& nazwa)
{
    Nieznana = nazwa.trimmed();
    for (const TAlias& a : FAliasy)
        if (Rowne(a.Alias, Nieznana)) {
            Nieznana.clear();
            return a.Id;
        }
    return -1;
}

void TAliasyEDI::Dodaj(int id, const QString& nazwa)
{
    if (id < 0)
        return;
    for (const TAlias& a : FAliasy)
        if (a.Id == id && Rowne(a.Alias, nazwa))
            return;
    // Inserting at the front lets the newest row win when one name has two ids.
    FAliasy.insert(FAliasy.begin(), TAlias{id, nazwa.trimmed()});
    if (Rowne(Nieznana, nazwa))
        Nieznana.clear();
}
