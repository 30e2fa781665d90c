/*
 * Caches entries keyed by type, shop and goods, orders the lacking ones in batched queries and
 * sums up a column's shops in one text. An entry is reachable three ways: through sorted blocks of
 * linked entries, which own it, through an index for direct lookup, and through a queue that picks
 * what to evict. ZlecWczytanie creates entries and puts queries on the caller's queue,
 * PrzyjmijOdpowiedz copies answers into the entries still present, and PodajTekst reads them.
 * Adding and removing must keep all three structures in step.
 */
#include "goods/QORPGSBufor.h"

#include "goods/QORPGSDana.h"
#include "goods/QORPGSKwerenda.h"
#include "platform/korvel/MacIntegerIndex.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <tuple>

using namespace Qt::StringLiterals;

namespace
{

// Orders by type, then shop, then goods: (1, 2, 900) comes before (1, 3, 5). Blocks and the
// entries in them follow this order, and the search depends on it.
int Porownaj(const TQORPGSDana& d, int typ, int idSklepu, int idTowaru)
{
    const auto a = std::make_tuple(d.PodajTyp(), d.FIdSklepu, d.FIdTowaru);
    const auto b = std::make_tuple(typ, idSklepu, idTowaru);
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

// Built from the entry's present fields, so an entry must leave the index before its shop or goods
// is changed.
TQORPGSBufor::TKlucz TQORPGSBufor::KluczDanej(const TQORPGSDana& dana)
{
    return {dana.PodajTyp(), dana.FIdSklepu, dana.FIdTowaru};
}

TQORPGSBufor::TQORPGSBufor() = default;

TQORPGSBufor::~TQORPGSBufor()
{
    Wyczysc();
}

void TQORPGSBufor::Wyczysc()
{
    // The queue and the index only point at entries, so they are emptied before the blocks delete
    // them.
    FKolejka.Wyczysc();
    FIndeks.clear();
    for (TQORPGSBlok* b : FBloki) {
        for (TQORPGSDana* d = b->Pierwszy; d != nullptr;) {
            TQORPGSDana* nastepny = d->FNastepny;
            delete d;
            d = nastepny;
        }
        delete b;
    }
    FBloki.clear();
}

// Finds the last block whose first entry is not greater than the key. With the type and shop equal
// and blocks starting at goods 10, 50 and 90, goods 60 gives block 1. Goods 5 precedes them all
// and gives block 0, the starting value of the result. There must be at least one block for the
// result to be used as an index.
int TQORPGSBufor::ZnajdzBlok(int typ, int idSklepu, int idTowaru) const
{
    int dol = 0, gora = int(FBloki.size()) - 1, wynik = 0;
    while (dol <= gora) {
        const int srodek = (dol + gora) / 2;
        // Only a block just made for the first entry is empty.
        const TQORPGSDana* pierwsza = FBloki[size_t(srodek)]->Pierwszy;
        if (pierwsza == nullptr || Porownaj(*pierwsza, typ, idSklepu, idTowaru) <= 0) {
            wynik = srodek;
            dol = srodek + 1;
        } else {
            gora = srodek - 1;
        }
    }
    return wynik;
}

TQORPGSDana* TQORPGSBufor::ZnajdzDanaPGS(int typ, int idSklepu, int idTowaru) const
{
    const auto it = FIndeks.find(TKlucz{typ, idSklepu, idTowaru});
    return it != FIndeks.end() ? it->second : nullptr;
}

// Returns the new entry, or null when the key is already present or UtworzDanaPGS makes nothing.
// The caller has to put the entry in the eviction queue, as ZlecWczytanie does.
TQORPGSDana* TQORPGSBufor::DodajDanaPGS(int typ, int idSklepu, int idTowaru)
{
    // A key already there neither takes room nor makes an entry.
    if (FIndeks.contains(TKlucz{typ, idSklepu, idTowaru}))
        return nullptr;
    // Room first, so that the block and the predecessor found below are live.
    TQORPGSDana* zachowana = nullptr;
    // Evicts for as long as the queue hands out entries. The first one of the wanted type is kept
    // for reuse in place of a new allocation, and the rest are deleted.
    while (TQORPGSDana* najstarsza = FKolejka.PobierzNajstarszy()) {
        const bool zachowac = zachowana == nullptr && najstarsza->PodajTyp() == typ;
        UsunDanaPGS(najstarsza, zachowac ? najstarsza : nullptr);
        if (zachowac)
            zachowana = najstarsza;
    }
    if (FBloki.empty())
        FBloki.push_back(new TQORPGSBlok);
    const int indeks = ZnajdzBlok(typ, idSklepu, idTowaru);
    TQORPGSBlok* blok = FBloki[size_t(indeks)];
    TQORPGSDana* poprzednia = nullptr;
    // Stops at the first greater entry, leaving in poprzednia the one to insert after. It stays
    // null when the block is empty or the key precedes the block's first entry.
    for (TQORPGSDana* d = blok->Pierwszy; d != nullptr; d = d->FNastepny) {
        const int p = Porownaj(*d, typ, idSklepu, idTowaru);
        if (p == 0) {
            delete zachowana;
            return nullptr;
        }
        if (p > 0)
            break;
        poprzednia = d;
    }
    // Reuse changes only the shop and goods, which is why an entry of another type is not kept
    // above.
    TQORPGSDana* nowa = zachowana;
    if (nowa != nullptr)
        nowa->Ustaw(idSklepu, idTowaru);
    else
        nowa = UtworzDanaPGS(typ, idSklepu, idTowaru).release();
    if (nowa == nullptr)
        return nullptr;
    if (poprzednia != nullptr) {
        nowa->FNastepny = poprzednia->FNastepny;
        poprzednia->FNastepny = nowa;
    } else {
        nowa->FNastepny = blok->Pierwszy;
        blok->Pierwszy = nowa;
    }
    nowa->FBlok = blok;
    ++blok->Liczba;
    FIndeks.emplace(TKlucz{typ, idSklepu, idTowaru}, nowa);
    // An overfull block is cut in two. Were the limit 8, a ninth entry would leave 4 in the first
    // block and move 5 to the second. The moved entries must point to their new block, and that
    // block goes right after the old one to keep the order.
    if (blok->Liczba > NajwiecejWBloku) {
        auto* druga = new TQORPGSBlok;
        TQORPGSDana* ostatniaPierwszej = blok->Pierwszy;
        for (int i = 1; i < NajwiecejWBloku / 2; ++i)
            ostatniaPierwszej = ostatniaPierwszej->FNastepny;
        druga->Pierwszy = ostatniaPierwszej->FNastepny;
        ostatniaPierwszej->FNastepny = nullptr;
        druga->Liczba = blok->Liczba - NajwiecejWBloku / 2;
        blok->Liczba = NajwiecejWBloku / 2;
        for (TQORPGSDana* d = druga->Pierwszy; d != nullptr; d = d->FNastepny)
            d->FBlok = druga;
        FBloki.insert(FBloki.begin() + indeks + 1, druga);
    }
    return nowa;
}

// Takes the entry out of its block and the index but not out of the queue, which is the caller's
// part. The entry is deleted unless it is also passed as zachowana, in which case the caller owns
// it.
void TQORPGSBufor::UsunDanaPGS(TQORPGSDana* dana, TQORPGSDana* zachowana)
{
    TQORPGSBlok* blok = dana->FBlok;
    // The block holding the key is the one the search finds; the walk is for a block the search cannot
    // tell (an empty one just made).
    int indeks = FBloki.empty() ? 0 : ZnajdzBlok(dana->PodajTyp(), dana->FIdSklepu, dana->FIdTowaru);
    if (indeks >= int(FBloki.size()) || FBloki[size_t(indeks)] != blok) {
        indeks = 0;
        while (indeks < int(FBloki.size()) && FBloki[size_t(indeks)] != blok)
            ++indeks;
    }
    if (indeks == int(FBloki.size()))
        return;
    // Done while the entry still exists and holds its old key.
    FIndeks.erase(KluczDanej(*dana));
    if (blok->Pierwszy == dana) {
        blok->Pierwszy = dana->FNastepny;
    } else {
        TQORPGSDana* p = blok->Pierwszy;
        while (p->FNastepny != dana)
            p = p->FNastepny;
        p->FNastepny = dana->FNastepny;
    }
    --blok->Liczba;
    dana->FNastepny = nullptr;
    dana->FBlok = nullptr;
    if (dana != zachowana)
        delete dana;
    if (blok->Liczba == 0) {
        delete blok;
        // The index now names the block that followed, or the new last one if the last was
        // removed, so the merge check has a block to start from. When no block is left there is
        // nothing to merge.
        FBloki.erase(FBloki.begin() + indeks);
        if (indeks == int(FBloki.size()))
            --indeks;
        if (indeks < 0)
            return;
    }
    Scal(indeks);
}

// Joins a block with its smaller neighbour while the two together hold fewer than half the limit.
// Were the limit 8, blocks of 1 and 2 would merge, being below 4, but 1 and 3 would not. The
// joined block is then checked again.
void TQORPGSBufor::Scal(int indeks)
{
    for (;;) {
        const int liczba = FBloki[size_t(indeks)]->Liczba;
        // A missing neighbour is counted as a full block, so the sum cannot fall below half the
        // limit and a lone block ends the loop.
        const int zPoprzednim =
            indeks > 0 ? liczba + FBloki[size_t(indeks - 1)]->Liczba : liczba + NajwiecejWBloku;
        const int zNastepnym = indeks + 1 < int(FBloki.size()) ? liczba + FBloki[size_t(indeks + 1)]->Liczba
                                                               : liczba + NajwiecejWBloku;
        if (std::min(zPoprzednim, zNastepnym) >= NajwiecejWBloku / 2)
            return;
        const int wczesniejszy = zNastepnym <= zPoprzednim ? indeks : indeks - 1;
        TQORPGSBlok* a = FBloki[size_t(wczesniejszy)];
        TQORPGSBlok* b = FBloki[size_t(wczesniejszy + 1)];
        TQORPGSDana* ogon = a->Pierwszy;
        while (ogon->FNastepny != nullptr)
            ogon = ogon->FNastepny;
        // Everything in the earlier block sorts before the later one, so joining the chains end to
        // end keeps the order.
        ogon->FNastepny = b->Pierwszy;
        // The entries must point to the surviving block before the other is deleted, since
        // UsunDanaPGS finds the block through this pointer.
        for (TQORPGSDana* d = b->Pierwszy; d != nullptr; d = d->FNastepny)
            d->FBlok = a;
        a->Liczba += b->Liczba;
        delete b;
        FBloki.erase(FBloki.begin() + wczesniejszy + 1);
        indeks = wczesniejszy;
    }
}

void TQORPGSBufor::Usun(int typ, int idSklepu, int idTowaru)
{
    if (TQORPGSDana* dana = ZnajdzDanaPGS(typ, idSklepu, idTowaru)) {
        // Leaves the queue first, because the next call deletes the entry.
        FKolejka.Usun(dana);
        UsunDanaPGS(dana, nullptr);
    }
}

std::vector<int> TQORPGSBufor::PodajRozmiaryBlokow() const
{
    std::vector<int> rozmiary;
    for (const TQORPGSBlok* b : FBloki)
        rozmiary.push_back(b->Liczba);
    return rozmiary;
}

// Creates an entry for each missing pair of shop and goods and groups them into queries. True
// means the caller's queue still has room. After false some pairs may be left over; calling again
// with the same sets goes on with them, since pairs that have an entry are skipped.
bool TQORPGSBufor::ZlecWczytanie(TKolejka& kolejka, int typ, const TMacSetOfIntegers& sklepy,
                                 const TMacSetOfIntegers& towary)
{
    if (kolejka.GetCount() >= NajwiecejKwerend)
        return false;
    std::unique_ptr<TQORPGSKwerenda> otwarta;
    for (int sklep : sklepy.Values())
        for (int towar : towary.Values()) {
            // A query that cannot take this pair is handed over before the entry is made. If the
            // entry came first, the early return would leave it without a query, and later calls
            // would skip it as present.
            if (otwarta && !otwarta->CzyPrzyjmie(typ, sklep)) {
                kolejka.Put(std::move(otwarta));
                if (kolejka.GetCount() >= NajwiecejKwerend)
                    return false;
            }
            TQORPGSDana* nowa = DodajDanaPGS(typ, sklep, towar);
            if (nowa == nullptr)
                continue;
            FKolejka.DodajNaKoniec(nowa);
            if (!otwarta)
                otwarta = std::make_unique<TQORPGSKwerenda>();
            otwarta->Dodaj(typ, sklep, towar);
        }
    if (otwarta)
        kolejka.Put(std::move(otwarta));
    return kolejka.GetCount() < NajwiecejKwerend;
}

// Gives back the shop of the last answer that found its entry, or -1 when none did.
void TQORPGSBufor::PrzyjmijOdpowiedz(const TQORPGSKwerenda& kwerenda, int& idSklepu)
{
    idSklepu = -1;
    for (int i = 0; i < kwerenda.PodajLiczbe(); ++i) {
        const TQORPGSDana& z = *kwerenda.PodajDana(i);
        // Entries evicted meanwhile are not found, and their answers are dropped.
        if (TQORPGSDana* d = ZnajdzDanaPGS(z.PodajTyp(), z.FIdSklepu, z.FIdTowaru)) {
            d->Przepisz(z);
            idSklepu = z.FIdSklepu;
        }
    }
}

// Turns the shop-to-column index round. Shops 4 and 9 in column 0 and shop 7 in column 2 give
// three lists, the middle one empty. Shops with a negative column are left out.
std::vector<std::vector<int>> TQORPGSBufor::PodajSklepyKolumn(const TMacIntegerIndex& kolumnySklepow)
{
    std::vector<std::vector<int>> sklepy;
    for (const auto& [sklep, kolumna] : kolumnySklepow.Values()) {
        if (kolumna < 0)
            continue;
        if (size_t(kolumna) >= sklepy.size())
            sklepy.resize(size_t(kolumna) + 1);
        sklepy[size_t(kolumna)].push_back(sklep);
    }
    return sklepy;
}

namespace
{

// Goes through the whole index on each call; a caller with many cells can take all the lists at
// once from PodajSklepyKolumn and use the overloads that accept a list.
std::vector<int> SklepyKolumny(int kolumna, const TMacIntegerIndex& kolumnySklepow)
{
    std::vector<int> sklepy;
    for (const auto& [sklep, kolumnaSklepu] : kolumnySklepow.Values())
        if (kolumnaSklepu == kolumna)
            sklepy.push_back(sklep);
    return sklepy;
}

} // namespace

void TQORPGSBufor::PodajTekst(QString& tekst, int typ, int idTowaru, int kolumna,
                              const TMacIntegerIndex& kolumnySklepow)
{
    PodajTekst(tekst, typ, idTowaru, SklepyKolumny(kolumna, kolumnySklepow));
}

void TQORPGSBufor::PodajWyrownanie(int& wyrownanie, int typ, int idTowaru, int kolumna,
                                   const TMacIntegerIndex& kolumnySklepow) const
{
    PodajWyrownanie(wyrownanie, typ, idTowaru, SklepyKolumny(kolumna, kolumnySklepow));
}

// The first shop that is not ready decides the text: "?" when its entry is missing or waiting, "!"
// when it failed. Shops ready, failed, waiting give "!", while ready, waiting, failed give "?".
// With no shops the text stays empty.
void TQORPGSBufor::PodajTekst(QString& tekst, int typ, int idTowaru, const std::vector<int>& sklepyKolumny)
{
    tekst.clear();
    TQORPGSPodsumowanie podsumowanie;
    const TQORPGSDana* pierwsza = nullptr;
    for (const int sklep : sklepyKolumny) {
        TQORPGSDana* d = ZnajdzDanaPGS(typ, sklep, idTowaru);
        // Being shown counts as use, so the entry goes to the end of the queue, away from the
        // oldest ones that are evicted first.
        if (d != nullptr)
            FKolejka.PrzesunNaKoniec(d);
        if (d == nullptr || d->FStan == TQORPGSDana::StanOczekuje) {
            tekst = u"?"_s;
            return;
        }
        if (d->FStan == TQORPGSDana::StanBlad) {
            tekst = u"!"_s;
            return;
        }
        // The first entry both starts the sum and formats it at the end; all the entries share one
        // type, so any of them could.
        if (pierwsza == nullptr) {
            pierwsza = d;
            d->ZerujPodsumowanie(podsumowanie);
        }
        // An entry without a value is passed on too, with false, so the summary learns of it.
        d->DodajDoPodsumowania(podsumowanie, d->FStan == TQORPGSDana::StanZWartoscia);
    }
    if (pierwsza != nullptr)
        tekst = pierwsza->PodajTekstPodsumowania(podsumowanie);
}

// Treats missing, waiting and failed entries alike, the same cases in which PodajTekst shows a
// mark. Otherwise the last shop's alignment stands, and with no shops the caller's value is left
// unchanged. Unlike PodajTekst it does not move entries in the queue.
void TQORPGSBufor::PodajWyrownanie(int& wyrownanie, int typ, int idTowaru,
                                   const std::vector<int>& sklepyKolumny) const
{
    for (const int sklep : sklepyKolumny) {
        const TQORPGSDana* d = ZnajdzDanaPGS(typ, sklep, idTowaru);
        if (d == nullptr || d->FStan == TQORPGSDana::StanOczekuje || d->FStan == TQORPGSDana::StanBlad) {
            wyrownanie = 2;
            return;
        }
        wyrownanie = d->PodajWyrownanie();
    }
}
