#pragma once

#include "goods/QORPGSRingBuffer.h"
#include "platform/korvel/MQueue.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class TMacIntegerIndex;
class TMacSetOfIntegers;
class TQORPGSDana;
class TQORPGSKwerenda;

// A run of at most 20 entries of the buffer, in key order.
struct TQORPGSBlok {
    TQORPGSDana* Pierwszy = nullptr;
    int Liczba = 0;
};

// The comparison's values by (data kind, shop, goods), in key order in short blocks, at most 100,000 of
// them, the least recently used making room for new ones. It creates the values a painted page lacks
// together with the requests that load them, takes the answers back by key and gives each cell its text.
// One thread uses it; only the requests travel to the worker. A hash from the key to its entry, kept in
// step with the blocks, serves the look-ups of every painted cell and queued request; the blocks keep the
// order.
class TQORPGSBufor
{
public:
    static constexpr int NajwiecejWBloku = 20;
    static constexpr int NajwiecejKwerend = 32;
    using TKolejka = TMQueue<std::unique_ptr<TQORPGSKwerenda>>;

    TQORPGSBufor();
    ~TQORPGSBufor();
    TQORPGSBufor(const TQORPGSBufor&) = delete;
    TQORPGSBufor& operator=(const TQORPGSBufor&) = delete;

    void Wyczysc();
    // False when the queue is full (32 requests): what is left waits for a later call.
    bool ZlecWczytanie(TKolejka& kolejka, int typ, const TMacSetOfIntegers& sklepy,
                       const TMacSetOfIntegers& towary);
    // Copies a finished request into the buffer; `idSklepu` the shop of the entries found, -1 for none.
    void PrzyjmijOdpowiedz(const TQORPGSKwerenda& kwerenda, int& idSklepu);
    // `kolumnySklepow`: the shop ids, each with the column it is shown in.
    void PodajTekst(QString& tekst, int typ, int idTowaru, int kolumna,
                    const TMacIntegerIndex& kolumnySklepow);
    // 0 left, 1 right, 2 centred (a cell not loaded or failed); a column of no shop keeps `wyrownanie`.
    void PodajWyrownanie(int& wyrownanie, int typ, int idTowaru, int kolumna,
                         const TMacIntegerIndex& kolumnySklepow) const;
    // The same for a column given by its shops, in the shop columns' order: a painted cell then visits
    // only its own shops.
    void PodajTekst(QString& tekst, int typ, int idTowaru, const std::vector<int>& sklepyKolumny);
    void PodajWyrownanie(int& wyrownanie, int typ, int idTowaru, const std::vector<int>& sklepyKolumny) const;
    // Each column's shops, in the shop columns' order, from the shop ids with their columns.
    static std::vector<std::vector<int>> PodajSklepyKolumn(const TMacIntegerIndex& kolumnySklepow);

    TQORPGSDana* ZnajdzDanaPGS(int typ, int idSklepu, int idTowaru) const;
    int PodajLiczbeDanych() const { return FKolejka.PodajLiczbe(); }
    // The counts of the blocks in order.
    std::vector<int> PodajRozmiaryBlokow() const;
    // Drops one entry; for tests of the blocks' merging.
    void Usun(int typ, int idSklepu, int idTowaru);

private:
    int ZnajdzBlok(int typ, int idSklepu, int idTowaru) const;
    // The new entry, none when the key is there already.
    TQORPGSDana* DodajDanaPGS(int typ, int idSklepu, int idTowaru);
    void UsunDanaPGS(TQORPGSDana* dana, TQORPGSDana* zachowana);
    void Scal(int indeks);

    struct TKlucz {
        std::int32_t Typ;
        std::int32_t IdSklepu;
        std::int32_t IdTowaru;
        bool operator==(const TKlucz&) const = default;
    };
    // The buckets are taken modulo a prime, so the ids need no mixing.
    struct THashKlucza {
        std::size_t operator()(const TKlucz& k) const noexcept
        {
            return std::size_t(
                ((std::uint64_t(std::uint32_t(k.IdSklepu)) << 32) | std::uint32_t(k.IdTowaru)) ^
                (std::uint64_t(std::uint32_t(k.Typ)) << 59));
        }
    };
    static TKlucz KluczDanej(const TQORPGSDana& dana);

    std::vector<TQORPGSBlok*> FBloki;
    std::unordered_map<TKlucz, TQORPGSDana*, THashKlucza> FIndeks;
    TQORPGSRingBuffer FKolejka;
};
