/*
 * Keeps the lots linked to a document line in a plain vector and fits their quantities to the
 * quantity of the line. Entries are appended, found and removed by index, and each loads its lot
 * or creates its new-lot data only on demand. Separately, a global pointer holds the installed lot
 * services, through which the rest of the program asks whether lots are in use.
 */
#include "documents/PowiazaniaPartiiLinii.h"

#include "config/DmQORWDWykazy.h"
#include "documents/ListyWlasne.h"
#include "documents/QORPrtMag.h"

#include <algorithm>

TQORDaneNowejPrtMag::TQORDaneNowejPrtMag() = default;
TQORDaneNowejPrtMag::~TQORDaneNowejPrtMag() = default;
TQORDaneNowejPrtMag::TQORDaneNowejPrtMag(TQORDaneNowejPrtMag&&) noexcept = default;
TQORDaneNowejPrtMag& TQORDaneNowejPrtMag::operator=(TQORDaneNowejPrtMag&&) noexcept = default;

void TQORDaneNowejPrtMag::UstawSzczegolPartii(int rodzaj, const QString& tekst)
{
    const QString t = tekst.trimmed();
    // The list is created only when there is text to store, so removing a detail from a lot
    // without a list ends here.
    TListaSzczegolowPartii* lista = PodajSzczegolyNowejPartii(*this, !t.isEmpty());
    if (!lista)
        return;
    // Only the first entry of the kind is changed. The return straight after it matters, because
    // erasing invalidates the iterator.
    for (auto it = lista->begin(); it != lista->end(); ++it)
        if (it->TypDanych == rodzaj) {
            if (t.isEmpty())
                lista->erase(it);
            else
                it->Tekst = t;
            return;
        }
    if (!t.isEmpty())
        lista->push_back({rodzaj, t});
}

TListaSzczegolowPartii* PodajSzczegolyNowejPartii(TQORDaneNowejPrtMag& dane, bool utworz)
{
    if (!dane.Szczegoly && utworz)
        dane.Szczegoly = std::make_unique<TListaSzczegolowPartii>();
    return dane.Szczegoly.get();
}

TQORRozPrtMagJednejPoz::TQORRozPrtMagJednejPoz(TDmQORWDWykazy* wykazy, int towId, int pmId)
    : Wykazy(wykazy), TowId(towId), PMId(pmId)
{
}

// The destructor and moves are defined here because the header only declares TQORPrtMag, and the
// unique_ptr needs the full type to delete it.
TQORRozPrtMagJednejPoz::~TQORRozPrtMagJednejPoz() = default;
TQORRozPrtMagJednejPoz::TQORRozPrtMagJednejPoz(TQORRozPrtMagJednejPoz&&) noexcept = default;
TQORRozPrtMagJednejPoz& TQORRozPrtMagJednejPoz::operator=(TQORRozPrtMagJednejPoz&&) noexcept = default;

TQORDaneNowejPrtMag& TQORRozPrtMagJednejPoz::PodajNowaPartie()
{
    if (!NowaPartia)
        NowaPartia = std::make_unique<TQORDaneNowejPrtMag>();
    return *NowaPartia;
}

TQORPrtMag& TQORRozPrtMagJednejPoz::PodajPartie()
{
    if (FPartia)
        return *FPartia;
    FPartia = std::make_unique<TQORPrtMag>(Wykazy, -1, -1);
    if (SklepId < 0)
        FPartia->Wczytaj(TowId, PMId);
    else
        FPartia->WczytajKopieSklepu(SklepId, TowId, PMId);
    return *FPartia;
}

void TQORRozPrtMagJednejPoz::WyczyscSumyZapisane()
{
    ZapisanyRuch = ZapisanaRezerwacja = ZapisanaSprzedaz = Currency();
    JestZapisanyRuch = JestZapisanaRezerwacja = JestZapisanaSprzedaz = false;
}

void TQORRozPrtMagJednejPoz::DodajZapisanyRuch(Currency ilosc)
{
    // Each sum is rounded to three decimals as it grows. The flag is separate from the amount:
    // adding 2 and then -2 leaves 0, yet the flag still says that something was stored.
    ZapisanyRuch = (ZapisanyRuch + ilosc).Round(3);
    JestZapisanyRuch = true;
}

void TQORRozPrtMagJednejPoz::DodajZapisanaRezerwacje(Currency ilosc)
{
    ZapisanaRezerwacja = (ZapisanaRezerwacja + ilosc).Round(3);
    JestZapisanaRezerwacja = true;
}

void TQORRozPrtMagJednejPoz::DodajZapisanaSprzedaz(Currency ilosc)
{
    ZapisanaSprzedaz = (ZapisanaSprzedaz + ilosc).Round(3);
    JestZapisanaSprzedaz = true;
}

int DodajNowaPartie(TListaRozPrtMagJednejPoz& lista, TDmQORWDWykazy* wykazy, int towId)
{
    return DodajPartieSklepu(lista, wykazy, -1, towId, -1);
}

int DodajPartie(TListaRozPrtMagJednejPoz& lista, TDmQORWDWykazy* wykazy, int towId, int pmId)
{
    return DodajPartieSklepu(lista, wykazy, -1, towId, pmId);
}

int DodajPartieSklepu(TListaRozPrtMagJednejPoz& lista, TDmQORWDWykazy* wykazy, int sklepId, int towId, int pmId)
{
    // Appending may move the whole vector, so pointers and references to entries taken earlier
    // must not be used afterwards; the returned index stays usable until an entry at or before it
    // is removed.
    lista.emplace_back(wykazy, towId, pmId);
    lista.back().SklepId = sklepId;
    return int(lista.size()) - 1;
}

int ZnajdzPartie(const TListaRozPrtMagJednejPoz& lista, int towId, int pmId)
{
    for (int i = 0; i < int(lista.size()); ++i)
        if (lista[i].TowId == towId && lista[i].PMId == pmId && lista[i].SklepId < 0)
            return i;
    return -1;
}

int ZnajdzPartieSklepu(const TListaRozPrtMagJednejPoz& lista, int sklepId, int towId, int pmId)
{
    for (int i = 0; i < int(lista.size()); ++i)
        if (lista[i].SklepId == sklepId && lista[i].TowId == towId && lista[i].PMId == pmId)
            return i;
    return -1;
}

TQORRozPrtMagJednejPoz* PodajElementListy(TListaRozPrtMagJednejPoz& lista, int indeks)
{
    return indeks >= 0 && indeks < int(lista.size()) ? &lista[indeks] : nullptr;
}

void UsunPartie(TListaRozPrtMagJednejPoz& lista, int indeks)
{
    // An index outside the list is ignored; a valid one shifts the later entries down by one.
    if (indeks >= 0 && indeks < int(lista.size()))
        lista.erase(lista.begin() + indeks);
}

void WyczyscPartie(TListaRozPrtMagJednejPoz& lista)
{
    WyczyscOdKonca(lista);
}

void ZwolnijRekordyProste(TListaRekordowProstych& lista)
{
    WyczyscOdKonca(lista);
}

const TRekordProstyPartii* PodajRekordProsty(const TListaRekordowProstych& lista, int indeks)
{
    return indeks >= 0 && indeks < int(lista.size()) ? &lista[indeks] : nullptr;
}

// The excess is taken off the first links: a link that covers it shrinks, a smaller one goes.
void DopasujPartieDoIlosci(TListaRozPrtMagJednejPoz& lista, Currency& ilosc, bool uzupelnijOstatnie,
                           int rodzajRuchu)
{
    // For these kinds neither the list nor `ilosc` changes, so here `ilosc` comes back as the full
    // quantity and not as a shortage.
    if (rodzajRuchu == 1 || rodzajRuchu == 2)
        return;
    const bool dowolnyZnak = rodzajRuchu >= 13 && rodzajRuchu <= 17;
    const Currency zero;
    const Currency q = ilosc;
    auto znak = [&](Currency x) { return x > zero ? 1 : (x < zero ? -1 : 0); };
    // Entries of zero go, and outside kinds 13 to 17 so do those whose sign differs from the
    // line's. A line quantity of 0 therefore empties the list for such kinds.
    std::erase_if(lista, [&](const TQORRozPrtMagJednejPoz& p) {
        return p.Ilosc == zero || (!dowolnyZnak && znak(p.Ilosc) != znak(q));
    });
    Currency suma;
    for (const auto& p : lista)
        suma = (suma + p.Ilosc).Round(3);
    // With entries 1 and 4 for a quantity of 3 the excess is 2: the 1 is removed, leaving 1, and
    // the 4 shrinks to 3. Negative quantities work the same way with the comparisons reversed.
    Currency nadmiar = (suma - q).Round(3);
    for (size_t i = 0; i < lista.size() && nadmiar != zero;) {
        Currency& x = lista[i].Ilosc;
        const bool zgodny = (nadmiar > zero && x > zero) || (nadmiar < zero && x < zero);
        // An entry of the opposite sign cannot absorb the excess and is passed over.
        if (!zgodny) {
            ++i;
            continue;
        }
        // An entry equal to the excess lands here as well and stays in the list with quantity 0.
        if ((nadmiar > zero && x >= nadmiar) || (nadmiar < zero && x <= nadmiar)) {
            x = (x - nadmiar).Round(3);
            nadmiar = zero;
            ++i;
        } else {
            // The excess is reduced before the erase because `x` refers into the erased entry. The
            // index stays, since the next entry moves into its place.
            nadmiar = (nadmiar - x).Round(3);
            lista.erase(lista.begin() + long(i));
        }
    }
    // Whatever the entries could not cover is returned with its sign turned: one entry of 3 for a
    // quantity of 5 leaves -2 here, so `ilosc` becomes 2. When topping up applies, the last entry
    // becomes 5 and `ilosc` 0.
    ilosc = zero - nadmiar;
    const bool uzupelnianie = uzupelnijOstatnie && (rodzajRuchu == 3 || rodzajRuchu == 4);
    if (q > zero && ilosc > zero && uzupelnianie && !lista.empty()) {
        lista.back().Ilosc = (lista.back().Ilosc + ilosc).Round(3);
        ilosc = zero;
    }
}

namespace
{
TQORUslugiPartii* GUslugiPartii = nullptr;
}

TQORUslugiPartii* PodajUslugiPartii()
{
    return GUslugiPartii;
}

void UstawUslugiPartii(TQORUslugiPartii* uslugi)
{
    // Only the pointer is kept, so the installer must remove it before destroying the object.
    GUslugiPartii = uslugi;
}

bool TQORUslugiPartii::CzyPracaZPartiami(TDmQORWDWykazy* wykazy)
{
    return wykazy && wykazy->CzyPracaZPartiami();
}

bool CzyPracaZPartiami(TDmQORWDWykazy* wykazy)
{
    TQORUslugiPartii* uslugi = PodajUslugiPartii();
    // Without an installed unit, a null `wykazy` counts as no lot work.
    return uslugi ? uslugi->CzyPracaZPartiami(wykazy) : wykazy && wykazy->CzyPracaZPartiami();
}
