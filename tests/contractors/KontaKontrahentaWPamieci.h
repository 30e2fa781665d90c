#pragma once

#include "contractors/DmQORKontoBankoweKontr.h"
#include "contractors/DmQORListaKontBankowychKontr.h"

#include <QString>

// A new account appended as a row of the list, as its window does after OK; the row owns it.
inline TDmQORKontoBankoweKontr& DodajKonto(TDmQORListaKontBankowychKontr& lista, const QString& numer,
                                           bool domyslne = false, const QString& nazwa = {})
{
    auto konto = TDmQORWDBase::Utworz<TDmQORKontoBankoweKontr>(nullptr, lista.PodajWykazy());
    konto->Nowy();
    konto->UstawNumer(numer);
    konto->UstawNazwe(nazwa);
    konto->UstawDomyslne(domyslne);
    konto->UstawKontrId(lista.FiltrKontrId);
    const int wiersz = lista.DodajWiersz(std::move(konto));
    lista.UstawPozycje(wiersz);
    return lista.PodajKonto();
}

// The record of a row, the list left on it.
inline TDmQORKontoBankoweKontr& KontoWiersza(TDmQORListaKontBankowychKontr& lista, int wiersz)
{
    lista.UstawPozycje(wiersz);
    return lista.PodajKonto();
}

// A change to a row's record shown in its row, as the window and the import do.
template <class F> void ZmienKonto(TDmQORListaKontBankowychKontr& lista, int wiersz, F&& zmiana)
{
    zmiana(KontoWiersza(lista, wiersz));
    lista.UstawPozycje(wiersz);
    lista.OdswiezWiersz(false);
}

// A record to edit for a row (-1: a new account), apart from the row, lent the list's checks as the list
// window lends them.
inline TDmQORListaKontBankowychKontr::TKonto DoEdycji(TDmQORListaKontBankowychKontr& lista, int pozycja)
{
    auto konto = TDmQORWDBase::Utworz<TDmQORKontoBankoweKontr>(nullptr, lista.PodajWykazy());
    if (pozycja < 0) {
        konto->Nowy();
        konto->UstawKontrId(lista.FiltrKontrId);
    } else {
        TDmQORKontoBankoweKontr& wiersz = KontoWiersza(lista, pozycja);
        if (wiersz.CzyNowy())
            konto->Nowy();
        else
            konto->Wczytaj(wiersz.PodajId());
        TDmQORListaKontBankowychKontr::PrzepiszKonto(*konto, wiersz);
    }
    lista.PowiazKonto(*konto, pozycja);
    return konto;
}
