#include "app/engine/BuforSlownikow.h"

#include "goods/DmQORArtykul.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/DmQORJednostka.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORKodWazony.h"
#include "goods/DmQORListaArtykulow.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaGrupAkcyzowych.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORMagazyn.h"
#include "goods/DmQORParametr.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"

void TIndeksNazw::Zbuduj(TDmQORListaElementow& lista, const QString& kolumna)
{
    FNazwy.clear();
    FKlucze.clear();
    FIdy.clear();
    const int ile = lista.PodajIlosc();
    FIdy.reserve(ile);
    // A later row never replaces an earlier one: the list's order decides.
    auto pierwszy = [](QHash<QString, int>& indeks, const QString& klucz, int wiersz) {
        if (!indeks.contains(klucz))
            indeks.insert(klucz, wiersz);
    };
    for (int i = 0; i < ile; ++i) {
        lista.UstawPozycje(i);
        FIdy.append(lista.PodajId());
        pierwszy(FNazwy, Klucz(lista.PodajOpis()), i);
        if (!kolumna.isEmpty())
            pierwszy(FKlucze, Klucz(lista.Query->FieldByName(kolumna).GetAsString().trimmed()), i);
    }
}

TBuforSlownikow::TBuforSlownikow(TDmQORWDWykazy* wykazy) : Wykazy(wykazy) {}

TBuforSlownikow::~TBuforSlownikow() = default;

void TBuforSlownikow::WczytajAsortymenty()
{
    if (!ListaAsortymentow)
        ListaAsortymentow = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, Wykazy);
    if (!Asortyment)
        Asortyment = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, Wykazy);
    ListaAsortymentow->Wczytaj();
    Asortymenty.Zbuduj(*ListaAsortymentow);
}

void TBuforSlownikow::WczytajArtykuly()
{
    if (!ListaArtykulow)
        ListaArtykulow = TDmQORWDBase::Utworz<TDmQORListaArtykulow>(nullptr, false, Wykazy);
    if (!Artykul)
        Artykul = TDmQORWDBase::Utworz<TDmQORArtykul>(nullptr, Wykazy);
    ListaArtykulow->Wczytaj();
    Artykuly.Zbuduj(*ListaArtykulow);
}

void TBuforSlownikow::WczytajJednostki()
{
    if (!ListaJednostek)
        ListaJednostek = TDmQORWDBase::Utworz<TDmQORListaJednostek>(nullptr, false, Wykazy);
    if (!Jednostka)
        Jednostka = TDmQORWDBase::Utworz<TDmQORJednostka>(nullptr, Wykazy);
    ListaJednostek->Wczytaj();
    Jednostki.Zbuduj(*ListaJednostek);
}

void TBuforSlownikow::WczytajKategorie()
{
    if (!ListaKategorii)
        ListaKategorii = TDmQORWDBase::Utworz<TDmQORListaKategorii>(nullptr, false, Wykazy);
    if (!Kategoria)
        Kategoria = TDmQORWDBase::Utworz<TDmQORKategoria>(nullptr, Wykazy);
    ListaKategorii->Wczytaj();
    Kategorie.Zbuduj(*ListaKategorii);
}

void TBuforSlownikow::WczytajParametry()
{
    if (!ListaParametrow)
        ListaParametrow = TDmQORWDBase::Utworz<TDmQORListaParametrow>(nullptr, false, Wykazy);
    if (!Parametr)
        Parametr = TDmQORWDBase::Utworz<TDmQORParametr>(nullptr, Wykazy);
    ListaParametrow->Wczytaj();
    Parametry.Zbuduj(*ListaParametrow);
}

void TBuforSlownikow::WczytajGrupyAkcyzowe()
{
    if (!ListaGrupAkcyzowych)
        ListaGrupAkcyzowych = TDmQORWDBase::Utworz<TDmQORListaGrupAkcyzowych>(nullptr, false, Wykazy);
    if (!GrupaAkcyzowa)
        GrupaAkcyzowa = TDmQORWDBase::Utworz<TDmQORGrupaAkcyzowa>(nullptr, Wykazy);
    ListaGrupAkcyzowych->Wczytaj();
    GrupyAkcyzowe.Zbuduj(*ListaGrupAkcyzowych, QStringLiteral("Kod"));
}

void TBuforSlownikow::WczytajMagazyny()
{
    if (!ListaMagazynow)
        ListaMagazynow = TDmQORWDBase::Utworz<TDmQORListaMagazynow>(nullptr, false, Wykazy);
    if (!Magazyn)
        Magazyn = TDmQORWDBase::Utworz<TDmQORMagazyn>(nullptr, Wykazy);
    ListaMagazynow->Wczytaj();
    Magazyny.Zbuduj(*ListaMagazynow);
}

void TBuforSlownikow::WczytajKodyWazone()
{
    if (!ListaKodowWazonych)
        ListaKodowWazonych = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, Wykazy);
    if (!KodWazony)
        KodWazony = TDmQORWDBase::Utworz<TDmQORKodWazony>(nullptr, Wykazy);
    ListaKodowWazonych->Wczytaj();
}
