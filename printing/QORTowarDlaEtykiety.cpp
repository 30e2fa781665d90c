/*
 * Copies the label fields of a goods record into plain values and writes them back into a record.
 * The constructor reads through the getters and PrzepiszDoTowaru goes the other way through the
 * setters, so a field added to one needs its counterpart in the other. The id alone is not written
 * back but returned.
 */
#include "printing/QORTowarDlaEtykiety.h"

#include "goods/DmQORTowar.h"

TQORTowarDlaEtykiety::TQORTowarDlaEtykiety(TDmQORTowar& towar)
{
    // A new record is not asked for its id; -1 marks it.
    Id = towar.CzyNowy() ? -1 : towar.PodajId();
    Nazwa = towar.PodajNazwe();
    Skrot = towar.PodajSkrot();
    Indeks1 = towar.PodajIndeks1();
    Indeks2 = towar.PodajIndeks2();
    Kod = towar.PodajKod();
    Producent = towar.PodajProducenta();
    JMId = towar.PodajJMId();
    AsId = towar.PodajAsId();
    Stawka = towar.PodajStawke();
    CenaEw = towar.PodajCeneEw();
    CenaDet = towar.PodajCeneDet();
    CenaHurt = towar.PodajCeneHurt();
    CenaDod = towar.PodajCeneDod();
    CenaNoc = towar.PodajCeneNoc();
    IleWCalosci = towar.PodajIleWCalosci();
    Opis1 = towar.PodajOpis(1);
    Opis2 = towar.PodajOpis(2);
    Opis3 = towar.PodajOpis(3);
    Opis4 = towar.PodajOpis(4);
    Notatki = towar.PodajNotatki();
}

int TQORTowarDlaEtykiety::PrzepiszDoTowaru(TDmQORTowar& towar) const
{
    // The record passed in may be a different one from the one read; its own id is left alone.
    towar.UstawNazwe(Nazwa);
    towar.UstawSkrot(Skrot);
    towar.UstawIndeks1(Indeks1);
    towar.UstawIndeks2(Indeks2);
    towar.UstawKod(Kod);
    towar.UstawProducenta(Producent);
    towar.UstawJMId(JMId);
    towar.UstawAsId(AsId);
    towar.UstawStawke(Stawka);
    towar.UstawCeneEw(CenaEw);
    towar.UstawCeneDet(CenaDet);
    towar.UstawCeneHurt(CenaHurt);
    towar.UstawCeneDod(CenaDod);
    towar.UstawCeneNoc(CenaNoc);
    towar.UstawIleWCalosci(IleWCalosci);
    towar.UstawOpis(1, Opis1);
    towar.UstawOpis(2, Opis2);
    towar.UstawOpis(3, Opis3);
    towar.UstawOpis(4, Opis4);
    towar.UstawNotatki(Notatki);
    return Id;
}
