/*
 * Holds the columns of a list and its sort choice, and keeps that choice valid. Both the setters
 * and the getters of the sorting go through PoprawSortowanie, which replaces a column that exists
 * but cannot be sorted. An id that matches no column is accepted as it is. Columns are owned
 * through separate allocations, so references and pointers handed out survive later additions.
 */
#include "lists/QORWykLadWTle_Ustawienia.h"

#include "platform/korvel/MacSetOfIntegers.h"

TQORWykLadWTle_Ustawienia::TQORWykLadWTle_Ustawienia() = default;
TQORWykLadWTle_Ustawienia::~TQORWykLadWTle_Ustawienia() = default;

TQORWykLadWTle_Kolumna& TQORWykLadWTle_Ustawienia::DodajKolumne(const QString& nazwaPola, int id,
                                                                const QString& tytul, int szerokosc,
                                                                int wyrownanie, int flagi)
{
    FKolumny.push_back(
        std::make_unique<TQORWykLadWTle_Kolumna>(nazwaPola, id, tytul, szerokosc, wyrownanie, flagi));
    return *FKolumny.back();
}

TQORWykLadWTle_Kolumna* TQORWykLadWTle_Ustawienia::PodajKolumne(int pozycja) const
{
    return pozycja >= 0 && pozycja < int(FKolumny.size()) ? FKolumny[pozycja].get() : nullptr;
}

// The first match wins, so a later column with the same field name is not found this way.
TQORWykLadWTle_Kolumna* TQORWykLadWTle_Ustawienia::ZnajdzKolumne(const QString& nazwaPola) const
{
    for (const auto& k : FKolumny)
        if (k->NazwaPola == nazwaPola)
            return k.get();
    return nullptr;
}

TQORWykLadWTle_Kolumna* TQORWykLadWTle_Ustawienia::ZnajdzKolumneId(int id) const
{
    for (const auto& k : FKolumny)
        if (k->Id == id)
            return k.get();
    return nullptr;
}

int TQORWykLadWTle_Ustawienia::SpiszKolumny(TMacSetOfIntegers& kolumny, bool tylkoZPodsumowaniem) const
{
    kolumny.Clear();
    for (const auto& k : FKolumny)
        if (k->Pokazana && !k->Techniczna && (!tylkoZPodsumowaniem || k->MaPodsumowanie))
            kolumny.Add(k->Id);
    return kolumny.GetCount();
}

bool TQORWykLadWTle_Ustawienia::CzyMoznaSortowac(int id) const
{
    const TQORWykLadWTle_Kolumna* k = ZnajdzKolumneId(id);
    return k && k->Sortowalna;
}

// Columns should be added before this call: the direction comes from the column, and an unknown id
// gets ascending. The current sorting is overwritten as well.
void TQORWykLadWTle_Ustawienia::UstawSortowanieDomyslne(int id)
{
    const TQORWykLadWTle_Kolumna* k = ZnajdzKolumneId(id);
    FSortowanieDomyslne = FSortowanie = id;
    FDomyslnieRosnaco = FRosnaco = k ? k->DomyslnieRosnaco : true;
    PoprawSortowanie();
}

// A known but unsortable column leaves the previous choice in place.
void TQORWykLadWTle_Ustawienia::UstawSortowanie(int id, bool rosnaco)
{
    if (!ZnajdzKolumneId(id) || CzyMoznaSortowac(id)) {
        FSortowanie = id;
        FRosnaco = rosnaco;
    }
    PoprawSortowanie();
}

// Unlike an unknown id, an unknown name changes nothing.
void TQORWykLadWTle_Ustawienia::UstawSortowanieWgNazwy(const QString& nazwaPola, bool rosnaco)
{
    if (const TQORWykLadWTle_Kolumna* k = ZnajdzKolumne(nazwaPola); k && k->Sortowalna)
        UstawSortowanie(k->Id, rosnaco);
    PoprawSortowanie();
}

// If column 2 is unsortable and the default is column 1, descending, a choice of 2 becomes 1,
// descending. If the default exists but cannot be sorted either, the result is -1, still with the
// default direction.
void TQORWykLadWTle_Ustawienia::PoprawSortowanie()
{
    if (!ZnajdzKolumneId(FSortowanie) || CzyMoznaSortowac(FSortowanie))
        return;
    FSortowanie = !ZnajdzKolumneId(FSortowanieDomyslne) || CzyMoznaSortowac(FSortowanieDomyslne)
                      ? FSortowanieDomyslne
                      : -1;
    FRosnaco = FDomyslnieRosnaco;
}

// Corrects on reading too, hence not const: a column may have stopped being sortable since the
// choice was made.
int TQORWykLadWTle_Ustawienia::PodajKolumneSortowania()
{
    PoprawSortowanie();
    return FSortowanie;
}

bool TQORWykLadWTle_Ustawienia::CzyRosnaco()
{
    PoprawSortowanie();
    return FRosnaco;
}

QString TQORWykLadWTle_Ustawienia::PodajNazweSortowania()
{
    const TQORWykLadWTle_Kolumna* k = ZnajdzKolumneId(PodajKolumneSortowania());
    return k ? k->NazwaPola : QString();
}

// Columns pair up by position, not by id, as far as the shorter list goes, so both lists need the
// same column order. The source's sorting is then checked against the columns of this object.
void TQORWykLadWTle_Ustawienia::Kopiuj(const TQORWykLadWTle_Ustawienia& zrodlo)
{
    for (size_t i = 0; i < FKolumny.size() && i < zrodlo.FKolumny.size(); ++i)
        FKolumny[i]->PrzejmijStan(*zrodlo.FKolumny[i]);
    UstawSortowanie(zrodlo.FSortowanie, zrodlo.FRosnaco);
    SynchronizujFiltry(FFiltry, zrodlo.FFiltry, true, false, nullptr);
}
