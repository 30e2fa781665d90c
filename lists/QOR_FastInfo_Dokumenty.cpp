/*
 * Routes document lookups and loads to one store per shop, with own documents in the store
 * numbered -1. FIndeksSklepow maps a shop number to its position in FSklepy, and Sklep creates a
 * store on first use. The load methods return how many of the requested documents are available
 * afterwards, including those already held. The stores read Kolumny and the database flags from
 * this object, so columns have to be chosen before loading.
 */
#include "lists/QOR_FastInfo_Dokumenty.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/OpcjeReplikacjiKth.h"
#include "platform/korvel/MacSetOfCoords.h"

namespace
{
// The contractor replication option by which the head office decides the VAT-payer status.
constexpr int OpcjaCzynnegoPodatnikaVat = 55;
} // namespace

TQOR_FastInfo_Dokumenty::TQOR_FastInfo_Dokumenty()
{
    for (int k = 0; k <= 3; ++k)
        Kolumny.Add(k);
}

TQOR_FastInfo_Dokumenty::~TQOR_FastInfo_Dokumenty() = default;

void TQOR_FastInfo_Dokumenty::Wyczysc()
{
    // Both go together, since the index holds positions in the vector. Pointers handed out by
    // Podaj or PodajRekord end here.
    FSklepy.clear();
    FIndeksSklepow.Clear();
}

TQOR_FastInfo_Dokumenty1Sklepu& TQOR_FastInfo_Dokumenty::Sklep(int nrSklepu)
{
    const int n = FIndeksSklepow.Get(nrSklepu, -1);
    if (n >= 0)
        return *FSklepy[size_t(n)];
    // The size before push_back is the position the new store is about to take. The stores are
    // held by pointer, so references to them survive growth of the vector.
    FIndeksSklepow.Set(nrSklepu, int(FSklepy.size()));
    FSklepy.push_back(std::make_unique<TQOR_FastInfo_Dokumenty1Sklepu>(*this, nrSklepu));
    return *FSklepy.back();
}

bool TQOR_FastInfo_Dokumenty::WczytajDokument(TDmQORWDWykazy* wykazy, int dokId)
{
    TMacSetOfIntegers idy;
    idy.Add(dokId);
    return WczytajDokumenty(wykazy, idy) > 0;
}

int TQOR_FastInfo_Dokumenty::WczytajDokumenty(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& idy)
{
    return Sklep(-1).WczytajBrakujace(wykazy, idy);
}

int TQOR_FastInfo_Dokumenty::WczytajDokumentySklepu(TDmQORWDWykazy* wykazy, int nrSklepu,
                                                    const TMacSetOfIntegers& idy)
{
    // A negative number is refused here, as Sklep(-1) would load own documents under replica ids.
    return nrSklepu < 0 ? 0 : Sklep(nrSklepu).WczytajBrakujace(wykazy, idy);
}

int TQOR_FastInfo_Dokumenty::WczytajPary(TDmQORWDWykazy* wykazy, const TMacSetOfCoords& pary)
{
    int dostepne = 0;
    TMacSetOfIntegers grupa;
    int sklep = 0;
    // The pairs come sorted by shop number: one group a shop.
    for (int i = 0; i <= pary.GetCount(); ++i) {
        int s = 0, id = 0;
        const bool jest = pary.GetValues(i, s, id);
        // The loop runs one step past the last pair so that the final group is flushed too. Pairs
        // (-1,5), (2,7), (2,9) load {5} at i = 1 and {7, 9} at i = 3.
        if (i > 0 && (!jest || s != sklep) && !grupa.GetIsEmpty()) {
            dostepne +=
                sklep < 0 ? WczytajDokumenty(wykazy, grupa) : WczytajDokumentySklepu(wykazy, sklep, grupa);
            grupa.Clear();
        }
        if (!jest)
            break;
        sklep = s;
        // Shop numbers below -1 name no store, so their pairs are dropped and the group stays
        // empty.
        if (s >= -1)
            grupa.Add(id);
    }
    return dostepne;
}

const TQORFastInfo_DaneDok* TQOR_FastInfo_Dokumenty::Podaj(int nrSklepu, int id) const
{
    const int n = FIndeksSklepow.Get(nrSklepu < 0 ? -1 : nrSklepu, -1);
    return n < 0 ? nullptr : FSklepy[size_t(n)]->Podaj(id);
}

int TQOR_FastInfo_Dokumenty::PodajLiczbeRekordow() const
{
    int ile = 0;
    for (const auto& s : FSklepy)
        ile += s->PodajLiczbeRekordow();
    return ile;
}

const TQORFastInfo_DaneDok* TQOR_FastInfo_Dokumenty::PodajRekord(int n) const
{
    for (const auto& s : FSklepy) {
        // Walks the stores as one sequence counted from 0: with stores of 3 and 4 records, n = 5
        // becomes record 2 of the second. The order is that in which the stores were created.
        if (n < s->PodajLiczbeRekordow())
            return &s->PodajRekord(n);
        n -= s->PodajLiczbeRekordow();
    }
    return nullptr;
}

void TQOR_FastInfo_Dokumenty::PodajIdentyfikatory(TMacSetOfIntegers& idy) const
{
    // The first -1 is the own documents' key, the second the answer when that store does not exist
    // yet; idy is then left as it was.
    const int n = FIndeksSklepow.Get(-1, -1);
    if (n >= 0)
        FSklepy[size_t(n)]->PodajIdentyfikatory(idy);
}

void TQOR_FastInfo_Dokumenty::PodajPary(TMacSetOfCoords& pary) const
{
    for (const auto& s : FSklepy)
        if (s->PodajNrSklepu() >= 0)
            s->PodajPary(pary);
}

void TQOR_FastInfo_Dokumenty::UstalRodzajBazy(TDmQORWDWykazy* wykazy)
{
    int nrSklepu = 0;
    // A shop number above 0 makes this a shop's database, which rules out the head office in the
    // next step.
    FBazaSklepu = wykazy->PodajNumerSklepu(nrSklepu, false) && nrSklepu > 0;
    FCentrala = !FBazaSklepu && wykazy->CzyCentrala(false);
    FOpcjaPodatnikaVat = PodajOpcjeReplikacjiKontrahentow(wykazy).Zawiera(OpcjaCzynnegoPodatnikaVat);
}
