/*
 * Lets the user narrow a document list to one warehouse, or fixes it to the warehouse that the
 * list itself imposes. The choices start as the single row "<wszystkie>" and are read from the
 * database only once a list is at hand, in full or just for the current choice. Each preparation
 * or refresh first takes over the list's fixed warehouse and then rebuilds the rows. The SQL
 * condition is made separately from the filter list, with a fixed warehouse going before the
 * filter's value. Throughout, a negative number means no particular warehouse, while 0 is a valid
 * one.
 */
#include "lists/QORWykLadWTle_Filtr_DokMagazyn.h"

#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "goods/DmQORListaMagazynow.h"
#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"

TQORWykLadWTle_Filtr_DokMagazyn::TQORWykLadWTle_Filtr_DokMagazyn(bool domyslnieWidoczny, int magazynNarzucony)
    : TQORWykLadWTle_FiltrWyborZListy(domyslnieWidoczny, QStringLiteral("F5"))
{
    UstawMagazynNarzucony(magazynNarzucony);
    PoKonstrukcjiFiltra();
    // With no data module to read from, this only puts in the "<wszystkie>" row; the warehouses
    // follow in Przygotuj or later.
    WczytajMagazyny(nullptr, false, -1);
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_DokMagazyn::Klonuj() const
{
    return new TQORWykLadWTle_Filtr_DokMagazyn(CzyDomyslnieWidoczny(), MagazynNarzucony);
}

bool TQORWykLadWTle_Filtr_DokMagazyn::PodajWartoscNarzucona(int& id) const
{
    if (MagazynNarzucony < 0)
        return false;
    id = MagazynNarzucony;
    return true;
}

void TQORWykLadWTle_Filtr_DokMagazyn::UstawMagazynNarzucony(int id)
{
    MagazynNarzucony = id;
    // A negative id lifts the imposition but leaves the last value in place, so a warehouse
    // imposed before stays as the current choice.
    if (id >= 0)
        Wartosc = id;
}

namespace
{
// The warehouse a document list is fixed to, read at every preparation: the list may be fixed after its
// filters were made.
int StalyMagazynListyDokumentow(const TQORWykLadWTle_Abstrakcyjny& lista)
{
    // A list of another kind gives a null pointer here and so counts as having no fixed warehouse.
    const auto* dokumenty = dynamic_cast<const TQORWykLadWTle_Dokumenty*>(&lista);
    return dokumenty != nullptr ? dokumenty->IdMagazynu : -1;
}
} // namespace

void TQORWykLadWTle_Filtr_DokMagazyn::Przygotuj(TQORWykLadWTle_Abstrakcyjny& lista)
{
    UstawMagazynNarzucony(StalyMagazynListyDokumentow(lista));
    WczytajMagazyny(lista.PodajWykazy(), true, -1);
}

void TQORWykLadWTle_Filtr_DokMagazyn::Odswiez(TQORWykLadWTle_Abstrakcyjny& lista)
{
    UstawMagazynNarzucony(StalyMagazynListyDokumentow(lista));
    // Read after the imposed warehouse has been set, so that a newly fixed one is taken into
    // account. With 7 chosen only warehouse 7 is loaded beside "<wszystkie>"; with -1 nothing is
    // loaded.
    const int wartosc = PodajWybranaWartosc();
    WczytajMagazyny(lista.PodajWykazy(), wartosc >= 0, wartosc);
}

bool TQORWykLadWTle_Filtr_DokMagazyn::PodajPozycje(int pole, int n, int& id, QString& opis,
                                                   TQORWykLadWTle_Abstrakcyjny& lista)
{
    // After Odswiez the rows may hold just the current choice, so they are rebuilt in full before
    // the base looks up row 1.
    if (n == 1)
        WczytajMagazyny(lista.PodajWykazy(), true, -1);
    return TQORWykLadWTle_FiltrWyborZListy::PodajPozycje(pole, n, id, opis, lista);
}

void TQORWykLadWTle_Filtr_DokMagazyn::WczytajMagazyny(TDmQORWDWykazy* wykazy, bool wczytaj, int tylkoId)
{
    WyczyscPozycje();
    DodajPozycje(-1, QStringLiteral("<wszystkie>"));
    if (!wczytaj || wykazy == nullptr)
        return;
    auto magazyny = TDmQORWDBase::Utworz<TDmQORListaMagazynow>(nullptr, false, wykazy);
    // The restriction and the sort order have to be set before Wczytaj, which does the reading.
    magazyny->TylkoMagazynyUzytkownika = true;
    magazyny->UstawPoleSortowania(QStringLiteral("Nazwa"));
    magazyny->UstawKierunekSortowania(true);
    magazyny->Wczytaj();
    for (int i = 0; i < magazyny->PodajIlosc(); ++i) {
        magazyny->UstawPozycje(i);
        // A negative tylkoId lets each warehouse through. If the wanted one is not among those
        // loaded, only "<wszystkie>" remains.
        if (tylkoId < 0 || tylkoId == magazyny->PodajId()) {
            QString opis;
            magazyny->PodajOpisElementu(opis);
            DodajPozycje(magazyny->PodajId(), opis);
        }
    }
}

bool DodajWarunekMagazynuDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, int magazynStaly)
{
    // The fixed warehouse wins, and the filter is asked only when there is none. With magazynStaly
    // 3 and the filter at 7 the text becomes "and   D.MagId = 3"; the outer query must use the
    // alias D.
    int magazyn = magazynStaly;
    if (magazyn < 0)
        magazyn = TQORWykLadWTle_FiltrWyborZListy::PodajWartoscFiltra(filtry, 10002, -1);
    if (magazyn < 0)
        return false;
    warunek += QStringLiteral("and   D.MagId = ") + QString::number(magazyn) + QStringLiteral("\r\n");
    return true;
}
