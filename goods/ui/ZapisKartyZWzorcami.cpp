/*
 * Finds the recipe template that automatically produces a goods, and renames a template after its
 * goods, each time through a template object loaded by id. The lookup returns an empty result when
 * there is no template. For a template from the head office it stops before working out the name
 * without the quantity.
 */
#include "goods/ui/ZapisKartyZWzorcami.h"

#include "framework/DmQORWDBase.h"
#include "framework/Liczby.h"
#include "goods/DmQORWzorzec.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TZapisKartyTowaru::TWzorzec TZapisKartyZWzorcami::ZnajdzWzorzecAutomatyczny(TDmQORWDWykazy* wykazy, int towId)
{
    TWzorzec wynik;
    if (!::ZnajdzWzorzecAutomatyczny(wykazy, wynik.Id, wynik.Nazwa, true, -1, 0, towId))
        return {};
    int idCentrali = -1;
    wynik.ZCentrali = PodajIdWzorcaCentrali(wykazy, wynik.Id, idCentrali);
    if (wynik.ZCentrali)
        return wynik;
    auto wzorzec = TDmQORWDBase::Utworz<TDmQORWzorzec>(nullptr, wykazy);
    wzorzec->Wczytaj(wynik.Id);
    wynik.NazwaBezIlosci = wynik.Nazwa;
    QString nazwa, jednostka;
    int precyzja = 0;
    if (!wzorzec->PodajDaneTowaru(0, nazwa, jednostka, precyzja))
        return wynik;
    // The quantity as the generated name writes it, so that a generated name loses exactly its suffix.
    const QString ilosc = u" x "_s + FormatujIlosc(std::clamp(precyzja, 0, 3), true, wzorzec->PodajIlosc(0));
    // If the name is "Bread x 2" and the suffix " x 2", "Bread" is left; a name without that
    // suffix stays whole.
    if (const qsizetype poz = wynik.Nazwa.indexOf(ilosc); poz >= 0)
        wynik.NazwaBezIlosci.remove(poz, ilosc.size());
    return wynik;
}

void TZapisKartyZWzorcami::ZmienNazweWzorca(TDmQORWDWykazy* wykazy, int wzorzecId, const QString& nazwaTowaru)
{
    auto wzorzec = TDmQORWDBase::Utworz<TDmQORWzorzec>(nullptr, wykazy);
    wzorzec->Wczytaj(wzorzecId);
    wzorzec->UstawNazwa(nazwaTowaru);
    wzorzec->NazwaTowaruZWzorca = true;
    // Comes last because the default name is asked for only once the goods' name and the flag are
    // set.
    wzorzec->UstawNazwa(wzorzec->PodajNazweDomyslna());
    wzorzec->Zapisz();
}
