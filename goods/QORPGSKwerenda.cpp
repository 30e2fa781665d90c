/*
 * Collects goods of one kind and shop, then loads them all with one statement. The caller asks
 * CzyPrzyjmie before Dodaj, which itself checks only for duplicates and unknown kinds; Wykonaj
 * lets the first entry build the statement and read the rows for all.
 */
#include "goods/QORPGSKwerenda.h"

#include "goods/QORPGSDana.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MacSetOfIntegers.h"

TQORPGSKwerenda::TQORPGSKwerenda() = default;

TQORPGSKwerenda::~TQORPGSKwerenda()
{
    while (!FDane.empty())
        FDane.pop_back();
}

TQORPGSDana* TQORPGSKwerenda::PodajDana(int pozycja) const
{
    return pozycja >= 0 && pozycja < PodajLiczbe() ? FDane[size_t(pozycja)].get() : nullptr;
}

bool TQORPGSKwerenda::CzyPrzyjmie(int typ, int idSklepu) const
{
    // The first entry fixes the kind and shop for the whole request.
    return PodajLiczbe() < NajwiecejTowarow &&
           (FDane.empty() || (FDane.front()->PodajTyp() == typ && FDane.front()->FIdSklepu == idSklepu));
}

void TQORPGSKwerenda::Dodaj(int typ, int idSklepu, int idTowaru)
{
    if (FIndeksTowarow.Contains(idTowaru))
        return;
    std::unique_ptr<TQORPGSDana> dana = UtworzDanaPGS(typ, idSklepu, idTowaru);
    if (!dana)
        return;
    // Indexed before the push, so the count is still the new entry's position.
    FIndeksTowarow.Add(idTowaru, PodajLiczbe());
    FDane.push_back(std::move(dana));
}

void TQORPGSKwerenda::Wykonaj(TDmQORWDWykazy& wykazy, TKMQuery& zapytanie)
{
    // Failed is the starting mark, so entries that no row reaches can be told apart afterwards.
    for (const auto& d : FDane)
        d->FStan = TQORPGSDana::StanBlad;
    if (FDane.empty())
        return;
    bool blad = false;
    try {
        zapytanie.Close();
        TMacSetOfIntegers towary(100);
        for (const auto& [towId, pozycja] : FIndeksTowarow.Values())
            towary.Add(towId);
        TQORPGSDana& pierwsza = *FDane.front();
        zapytanie.SetSQL(pierwsza.PodajSQL(wykazy, pierwsza.FIdSklepu, towary));
        zapytanie.Open();
        std::vector<TQORPGSDana*> dane;
        dane.reserve(FDane.size());
        for (const auto& d : FDane)
            dane.push_back(d.get());
        pierwsza.WczytajWyniki(wykazy, dane, zapytanie, FIndeksTowarow);
    } catch (...) {
        // The cells of a failed request show "!"; there is nobody to tell in the worker.
        blad = true;
    }
    // Closing has its own try, so it also runs after a failed load.
    try {
        zapytanie.Close();
    } catch (...) {
        blad = true;
    }
    if (blad) {
        // Also discards values read before the failure.
        for (const auto& d : FDane)
            d->FStan = TQORPGSDana::StanBlad;
        return;
    }
    // The load succeeded, so an entry still marked failed simply has no value.
    for (const auto& d : FDane)
        if (d->FStan == TQORPGSDana::StanBlad)
            d->FStan = TQORPGSDana::StanBezWartosci;
}
