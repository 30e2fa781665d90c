/*
 * Decides which method prices the stock and names it for display: the number chosen by the first
 * function selects the text in the second, and the third chains the two.
 */
#include "config/MetodaCenMagazynowych.h"

#include "config/DmQORWDWykazy.h"
#include "framework/NazwyKodow.h"
#include "platform/korvel/MCfgParam.h"

int PodajMetodeCenMagazynowych(TDmQORWDWykazy& wykazy)
{
    // Work with lots comes first; parameter 577 is then not read at all.
    if (wykazy.CzyPracaZPartiami())
        return 2;
    return wykazy.PodajParametr(577, true)->GetAsInteger() != 0 ? 1 : 0;
}

QString NazwaMetodyCenMagazynowych(int metoda, const QString& tekst)
{
    switch (metoda) {
    case 1:
        return TekstOpisowDokumentu("return_00195", "ceny FIFO (wg fifrano.exe)");
    case 2:
        return TekstOpisowDokumentu("return_00196", "ceny zakupu wg partii");
    default:
        return tekst.isEmpty() ? TekstOpisowDokumentu("return_00194", "ceny magazynowe") : tekst;
    }
}

QString NazwaCenMagazynowych(TDmQORWDWykazy& wykazy, const QString& tekst)
{
    return NazwaMetodyCenMagazynowych(PodajMetodeCenMagazynowych(wykazy), tekst);
}
