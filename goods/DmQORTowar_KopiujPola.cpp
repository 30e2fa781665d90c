// Taking the fields the goods of one article share from another goods item. Nothing is saved here: the
// caller saves the goods and the old price records by the flags.

#include "goods/DmQORTowar.h"

#include "contractors/DmQORListaKontrahentow.h"
#include "goods/QORTowStareCeny.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"

#include <QVariant>
#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace DmQORTowar_KopiujPola_detail
{

// A carton: goods type 0 tracking lots by carton.
bool CzyKarton(const TDmQORTowar& t)
{
    // Both tests must hold. Goods of type 0 with another PodajSledzPartii value are no carton, nor
    // are goods of another type with the value 3, and both kinds take part in the copying.
    return t.PodajTypTowaru() == 0 && t.PodajSledzPartii() == 3;
}

std::vector<int> IdDostawcow(TDmQORTowar& t)
{
    std::vector<int> ids;
    TKMQuery& q = *t.PodajListeDostawcow()->Query;
    // A supplier list that is not open gives no ids instead of an error, so such goods look the
    // same as goods without suppliers. Copying from them to a new item leaves the target's list
    // empty.
    if (!q.GetActive())
        return ids;
    // The field is looked up once, before the loop, and read again on each row the query stands
    // on. The loop leaves the query at its end, so a caller that needs a current row must move it
    // back.
    const TMField& pole = q.FieldByName(u"KontrId"_s);
    for (q.First(); !q.GetEof(); q.Next())
        ids.push_back(pole.GetAsInteger());
    return ids;
}

// Same count and every supplier of the source among the target's: the order does not matter.
bool TeSameIdDostawcow(const std::vector<int>& zrodlo, const std::vector<int>& cel)
{
    // The sizes are compared first because the loop below looks only one way. With 3, 7 in the
    // source and 3, 7, 9 in the target the loop alone would find every source id and miss the
    // extra 9.
    if (zrodlo.size() != cel.size())
        return false;
    for (int id : zrodlo)
        if (std::find(cel.begin(), cel.end(), id) == cel.end())
            return false;
    return true;
}

// The target's list opened empty and given the source's suppliers in the source's order.
void PrzepiszDostawcow(TDmQORTowar& cel, const std::vector<int>& ids)
{
    // The ids arrive as a vector already taken out of the source, so emptying the target's query
    // here cannot disturb what is being copied. An empty vector leaves the list open with no
    // suppliers.
    TDmQORListaKontrahentow& lista = *cel.PodajListeDostawcow();
    lista.OtworzPusta();
    TKMQuery& q = *lista.Query;
    for (int id : ids) {
        q.Append();
        q.FieldByName(u"KontrId"_s).SetAsInteger(id);
    }
}

} // namespace DmQORTowar_KopiujPola_detail

// Tells whether a replication group is out of the shop's hands. Either set is enough, each with
// its own condition: wszystkie counts for goods with a CKU code, zBlokada for goods with
// CzyBlokadaZmian. Goods with neither keep every group open, whatever the sets hold.
bool TDmQORTowar::CzyGrupaZCentrali(int grupa, const TQORReplPolaTow& zBlokada,
                                    const TQORReplPolaTow& wszystkie) const
{
    // A number outside 0 to LiczbaPolReplikacjiTowaru - 1 is answered before either set is asked
    // for it, and counts as a group the shop may change.
    if (grupa < 0 || grupa >= LiczbaPolReplikacjiTowaru)
        return false;
    return (!PodajCKU().isEmpty() && wszystkie.test(grupa)) || (CzyBlokadaZmian() && zBlokada.test(grupa));
}

// Chooses between two ways of copying. A new item takes the chosen members outright, while a
// stored one goes through locks, replication groups and a comparison of values. The numbers in
// pola and in the two replication sets are separate numberings: member 6 belongs to group 2, for
// example.
void TDmQORTowar::KopiujPolaZTowaru(TDmQORTowar& zrodlo, bool& zmieniony, TQORWspolnePolaArtykulu pola,
                                    TQORReplPolaTow zBlokada, TQORReplPolaTow wszystkie,
                                    bool& zmienioneStareCeny, bool& zmienionaStaraCenaZak)
{
    namespace d = DmQORTowar_KopiujPola_detail;
    // One carton on either side is enough to stop. The return comes before the flags are cleared,
    // so the three flags keep what the caller put in them; a caller should set them to false
    // beforehand.
    if (d::CzyKarton(zrodlo) || d::CzyKarton(*this))
        return;
    // Groups the head office manages for all central goods only bind goods that carry a CKU code.
    if (PodajCKU().isEmpty())
        wszystkie.reset();
    // The helpers only ever raise these flags, so they have to start from false here. The two
    // old-price flags stay false for a new item, because KopiujPolaDoNowego does not touch old
    // price records.
    zmieniony = false;
    zmienioneStareCeny = false;
    zmienionaStaraCenaZak = false;
    if (CzyNowy())
        KopiujPolaDoNowego(zrodlo, zmieniony, pola);
    else
        KopiujPolaDoIstniejacego(zrodlo, zmieniony, pola, zBlokada, wszystkie, zmienioneStareCeny,
                                 zmienionaStaraCenaZak);
}

// Copies a margin or discount only when both prices it ties together are chosen too, so that it is
// not taken over next to a price that stayed different. Members 0 and 1 bring the margin. For
// member 2 or 4 the partner is member 0 when CenyOdCenyZak is set and member 1 otherwise, so just
// one of the two forms is copied.
void TDmQORTowar::KopiujMarzeIRabaty(TDmQORTowar& zrodlo, const TQORWspolnePolaArtykulu& pola)
{
    const bool odCenyZak = Konfiguracja.CenyOdCenyZak;
    if (pola.test(0) && pola.test(1))
        UstawMarze(zrodlo.PodajMarze());
    if (odCenyZak && pola.test(0) && pola.test(2))
        UstawHurtRabatWFormieMarzy(zrodlo.PodajHurtRabatWFormieMarzy());
    if (!odCenyZak && pola.test(1) && pola.test(2))
        UstawHurtRabat(zrodlo.PodajHurtRabat());
    if (odCenyZak && pola.test(0) && pola.test(4))
        UstawNocNarzutWFormieMarzy(zrodlo.PodajNocNarzutWFormieMarzy());
    if (!odCenyZak && pola.test(1) && pola.test(4))
        UstawNocNarzut(zrodlo.PodajNocNarzut());
}

// Nothing is compared and no lock or replication group is asked here, since a new item has no
// stored values to protect. The prices are the source's current ones even when it has a valid old
// price record, unlike in KopiujPolaDoIstniejacego.
void TDmQORTowar::KopiujPolaDoNowego(TDmQORTowar& z, bool& zmieniony, const TQORWspolnePolaArtykulu& p)
{
    // Set without looking at the members, so a new item is reported as changed even when p is
    // empty.
    zmieniony = true;
    const bool odCenyZak = Konfiguracja.CenyOdCenyZak;
    // Any of the five price members brings the rate, and it goes in before the prices. Keep the
    // order of this whole block: rate, then each margin or discount, then the price it leads to,
    // so that the copied price is the last one set.
    if (p.test(0) || p.test(1) || p.test(2) || p.test(3) || p.test(4))
        UstawStawke(z.PodajStawke());
    if (p.test(0))
        UstawCeneEw(z.PodajCeneEw());
    if (p.test(0) && p.test(1))
        UstawMarze(z.PodajMarze());
    if (p.test(1))
        UstawCeneDet(z.PodajCeneDet());
    if (odCenyZak && p.test(0) && p.test(2))
        UstawHurtRabatWFormieMarzy(z.PodajHurtRabatWFormieMarzy());
    if (!odCenyZak && p.test(1) && p.test(2))
        UstawHurtRabat(z.PodajHurtRabat());
    if (p.test(2))
        UstawCeneHurt(z.PodajCeneHurt());
    if (p.test(3))
        UstawCeneDod(z.PodajCeneDod());
    if (odCenyZak && p.test(0) && p.test(4))
        UstawNocNarzutWFormieMarzy(z.PodajNocNarzutWFormieMarzy());
    if (!odCenyZak && p.test(1) && p.test(4))
        UstawNocNarzut(z.PodajNocNarzut());
    if (p.test(4))
        UstawCeneNoc(z.PodajCeneNoc());
    if (p.test(5))
        UstawJakieZmianyCen(z.PodajJakieZmianyCen());
    if (p.test(6))
        UstawIndeks1(z.PodajIndeks1());
    if (p.test(7))
        UstawIndeks2(z.PodajIndeks2());
    if (p.test(8))
        UstawJMId(z.PodajJMId());
    if (p.test(9))
        UstawAsId(z.PodajAsId());
    if (p.test(10))
        UstawKatId(z.PodajKatId());
    if (p.test(11))
        UstawIleWZgrzewce(z.PodajIleWZgrzewce());
    if (p.test(12))
        UstawUbytki(z.PodajUbytki());
    if (p.test(13))
        UstawRabatNaKasach(z.PodajRabatNaKasach());
    if (p.test(14)) {
        UstawMinRabatZReki(z.PodajMinRabatZReki());
        UstawMaxRabatZReki(z.PodajMaxRabatZReki());
    }
    if (p.test(15))
        UstawIleWCalosci(z.PodajIleWCalosci());
    // Descriptions 1 to 4 sit at members 16 to 19, so nr = 2 tests member 17.
    for (int nr = 1; nr <= 4; ++nr)
        if (p.test(15 + nr))
            UstawOpis(nr, z.PodajOpis(nr));
    if (p.test(20))
        UstawTermWazn(z.PodajTermWazn());
    if (p.test(21))
        UstawNrDrukarki(z.PodajNrDrukarki());
    if (p.test(22)) {
        UstawWage(z.PodajWage());
        UstawSzerokosc(z.PodajSzerokosc());
        UstawWysokosc(z.PodajWysokosc());
        UstawGlebokosc(z.PodajGlebokosc());
        UstawSkladowanie(z.PodajSkladowanie());
        UstawIleNaPalecie(z.PodajIleNaPalecie());
    }
    if (p.test(30)) {
        UstawKosztTransportu(z.PodajKosztTransportu());
        UstawKosztPrzechowywania(z.PodajKosztPrzechowywania());
        UstawKosztyInne(z.PodajKosztyInne());
    }
    if (p.test(23))
        UstawProducenta(z.PodajProducenta());
    // The list is replaced without comparing, so a source without suppliers empties the one here.
    if (p.test(24))
        DmQORTowar_KopiujPola_detail::PrzepiszDostawcow(*this, DmQORTowar_KopiujPola_detail::IdDostawcow(z));
    if (p.test(25))
        UstawNotatki(z.PodajNotatki());
    if (p.test(26))
        UstawUwagiDoDostaw(z.PodajUwagiDoDostaw());
    if (p.test(27))
        UstawZdjecie(z.PodajZdjecie());
    if (p.test(28))
        UstawAkcyzowy(z.PodajAkcyzowy());
    if (p.test(29))
        Pole(kPrzeznaczenie).SetAsInteger(z.Pole(kPrzeznaczenie).GetAsInteger());
    if (p.test(31))
        Pole(kStatusZam).SetAsInteger(z.Pole(kStatusZam).GetAsInteger());
    if (p.test(32)) {
        Pole(kNowoscOd).SetValue(z.Pole(kNowoscOd).GetValue());
        Pole(kNowoscPrzez).SetValue(z.Pole(kNowoscPrzez).GetValue());
    }
    if (p.test(33))
        UstawWysylacNaSklepInternetowy(z.PodajWysylacNaSklepInternetowy());
    if (p.test(34))
        UstawAktywnyWSklepieInt(z.CzyAktywnyWSklepieInt());
    if (p.test(39))
        UstawKodGlownyJakoEANSklepInt(z.CzyKodGlownyJakoEANSklepInt());
    if (p.test(35))
        UstawProfilPartii(z.PodajProfilPartii());
    if (p.test(36))
        UstawPodlegaOO(z.CzyPodlegaOO());
}

// Every member passes its own lock or group before its value is compared, and only real
// differences raise a flag. Changes to the goods raise zmieniony, while changes to the old price
// records raise the two other flags, because the caller saves those records separately.
void TDmQORTowar::KopiujPolaDoIstniejacego(TDmQORTowar& z, bool& zmieniony, const TQORWspolnePolaArtykulu& p,
                                           const TQORReplPolaTow& zBlokada, const TQORReplPolaTow& wszystkie,
                                           bool& zmienioneStareCeny, bool& zmienionaStaraCenaZak)
{
    // A group is the shop's own unless the head office manages it for these goods.
    auto otwarta = [&](int grupa) { return !CzyGrupaZCentrali(grupa, zBlokada, wszystkie); };
    // Takes the source's value when the member is chosen, the condition holds and the values differ. Prices
    // and quantities are kept at four places, so a difference at four or six places is plain inequality.
    auto przejmij = [&](int pole, bool warunek, const auto& wartoscCelu, const auto& wartoscZrodla,
                        const auto& ustaw) {
        // Both values are arguments, so they have been read before this test, even for a member
        // that was not chosen. For attributes kept in Notatki that read loads them on both goods,
        // and a loaded attribute is one that the next save handles.
        if (p.test(pole) && warunek && wartoscCelu != wartoscZrodla) {
            ustaw(wartoscZrodla);
            zmieniony = true;
        }
    };

    const bool blokadaZak = CzyBlokadaCenyZak(), blokadaSp = CzyBlokadaCenSp();
    // The rate affects both kinds of price, so a lock on either kind is enough to keep it, as is
    // group 0 being managed centrally.
    if ((p.test(0) || p.test(1) || p.test(2) || p.test(3) || p.test(4)) && !blokadaZak && !blokadaSp &&
        PodajStawke() != z.PodajStawke() && otwarta(0)) {
        UstawStawke(z.PodajStawke());
        zmieniony = true;
    }
    // Compared after the rate may have been copied, so it is true when the step above has just
    // levelled the rates. With one kind of price locked the rate stays, and the other kind is then
    // copied only if the rates were equal anyway.
    const bool rowneStawki = PodajStawke() == z.PodajStawke();

    if (!blokadaZak && (!blokadaSp || rowneStawki) && p.test(0)) {
        // A valid old price record stands in for the current price on both sides. The source's
        // price is read from its record if there is one, and the target's record is changed
        // instead of its current price. If both have one, only the two records meet and
        // PodajCeneEw plays no part.
        const TQORTowStaraCenaZak& staraZrodla = z.PodajStaraCeneZak();
        const Currency cena = staraZrodla.CzyPoprawne() ? staraZrodla.CenaEw : z.PodajCeneEw();
        TQORTowStaraCenaZak& stara = PodajStaraCeneZak();
        if (stara.CzyPoprawne()) {
            if (stara.CenaEw != cena) {
                stara.CenaEw = cena;
                zmienionaStaraCenaZak = true;
            }
        } else if (PodajCeneEw() != cena) {
            UstawCeneEw(cena);
            zmieniony = true;
        }
    }

    if (!blokadaSp && (!blokadaZak || rowneStawki)) {
        const TQORTowStareCeny& stareZrodla = z.PodajStareCeny();
        const bool zeStarych = stareZrodla.CzyPoprawne();
        // The order matters: index i goes with member 1 + i here, in the target array and in the
        // four calls below. Index 2, for instance, is CenaDod and member 3.
        const Currency ceny[4] = {zeStarych ? stareZrodla.CenaDet : z.PodajCeneDet(),
                                  zeStarych ? stareZrodla.CenaHurt : z.PodajCeneHurt(),
                                  zeStarych ? stareZrodla.CenaDod : z.PodajCeneDod(),
                                  zeStarych ? stareZrodla.CenaNoc : z.PodajCeneNoc()};
        TQORTowStareCeny& stare = PodajStareCeny();
        // Only one side is written. With a valid record the current prices stay as they are and
        // zmieniony is not raised by this block.
        if (stare.CzyPoprawne()) {
            Currency* cel[4] = {&stare.CenaDet, &stare.CenaHurt, &stare.CenaDod, &stare.CenaNoc};
            for (int i = 0; i < 4; ++i)
                if (p.test(1 + i) && *cel[i] != ceny[i]) {
                    *cel[i] = ceny[i];
                    zmienioneStareCeny = true;
                }
        } else {
            // One call per price: through an indexed table of member pointers GCC's bounds check takes the
            // pointer's dispatch for an index into the table and stops a sanitized run.
            auto przejmijCene = [&](int i, Currency (TDmQORTowar::*podaj)() const,
                                    void (TDmQORTowar::*ustaw)(Currency)) {
                if (p.test(1 + i) && (this->*podaj)() != ceny[i]) {
                    (this->*ustaw)(ceny[i]);
                    zmieniony = true;
                }
            };
            przejmijCene(0, &TDmQORTowar::PodajCeneDet, &TDmQORTowar::UstawCeneDet);
            przejmijCene(1, &TDmQORTowar::PodajCeneHurt, &TDmQORTowar::UstawCeneHurt);
            przejmijCene(2, &TDmQORTowar::PodajCeneDod, &TDmQORTowar::UstawCeneDod);
            przejmijCene(3, &TDmQORTowar::PodajCeneNoc, &TDmQORTowar::UstawCeneNoc);
        }
        // The margin and its kin follow the prices without counting as a change of their own.
        if (otwarta(23))
            KopiujMarzeIRabaty(z, p);
    }

    przejmij(5, !blokadaSp && otwarta(1), PodajJakieZmianyCen(), z.PodajJakieZmianyCen(),
             [&](int v) { UstawJakieZmianyCen(v); });
    przejmij(6, otwarta(2), PodajIndeks1(), z.PodajIndeks1(), [&](const QString& v) { UstawIndeks1(v); });
    przejmij(7, otwarta(3), PodajIndeks2(), z.PodajIndeks2(), [&](const QString& v) { UstawIndeks2(v); });
    przejmij(8, otwarta(4), PodajJMId(), z.PodajJMId(), [&](int v) { UstawJMId(v); });
    przejmij(9, otwarta(28), PodajAsId(), z.PodajAsId(), [&](int v) { UstawAsId(v); });
    przejmij(10, true, PodajKatId(), z.PodajKatId(), [&](int v) { UstawKatId(v); });
    przejmij(11, otwarta(5), PodajIleWZgrzewce(), z.PodajIleWZgrzewce(), [&](Currency v) { UstawIleWZgrzewce(v); });
    przejmij(12, otwarta(6), PodajUbytki(), z.PodajUbytki(), [&](Currency v) { UstawUbytki(v); });
    // The numbers cross here: member 13 goes with group 8, and member 14 on the next two lines
    // with group 7.
    przejmij(13, otwarta(8), PodajRabatNaKasach(), z.PodajRabatNaKasach(), [&](Currency v) { UstawRabatNaKasach(v); });
    przejmij(14, otwarta(7), PodajMinRabatZReki(), z.PodajMinRabatZReki(), [&](Currency v) { UstawMinRabatZReki(v); });
    przejmij(14, otwarta(7), PodajMaxRabatZReki(), z.PodajMaxRabatZReki(), [&](Currency v) { UstawMaxRabatZReki(v); });
    przejmij(15, otwarta(9), PodajIleWCalosci(), z.PodajIleWCalosci(), [&](Currency v) { UstawIleWCalosci(v); });
    for (int nr = 1; nr <= 4; ++nr)
        przejmij(15 + nr, otwarta(9 + nr), PodajOpis(nr), z.PodajOpis(nr),
                 [&](const QString& v) { UstawOpis(nr, v); });
    przejmij(20, otwarta(14), PodajTermWazn(), z.PodajTermWazn(), [&](int v) { UstawTermWazn(v); });
    przejmij(21, otwarta(15), PodajNrDrukarki(), z.PodajNrDrukarki(), [&](int v) { UstawNrDrukarki(v); });
    // Asked once for the six fields below, which share member 22 and group 16 but are compared one
    // by one, so a single different field is enough to count as a change.
    const bool logistyka = otwarta(16);
    przejmij(22, logistyka, PodajWage(), z.PodajWage(), [&](int v) { UstawWage(v); });
    przejmij(22, logistyka, PodajSzerokosc(), z.PodajSzerokosc(), [&](int v) { UstawSzerokosc(v); });
    przejmij(22, logistyka, PodajWysokosc(), z.PodajWysokosc(), [&](int v) { UstawWysokosc(v); });
    przejmij(22, logistyka, PodajGlebokosc(), z.PodajGlebokosc(), [&](int v) { UstawGlebokosc(v); });
    przejmij(22, logistyka, PodajSkladowanie(), z.PodajSkladowanie(), [&](int v) { UstawSkladowanie(v); });
    przejmij(22, logistyka, PodajIleNaPalecie(), z.PodajIleNaPalecie(), [&](Currency v) { UstawIleNaPalecie(v); });
    przejmij(31, otwarta(27), PodajStatusZam(), z.PodajStatusZam(), [&](int v) { UstawStatusZam(v); });
    przejmij(32, otwarta(30), Pole(kNowoscOd).GetValue(), z.Pole(kNowoscOd).GetValue(),
             [&](const QVariant& v) { Pole(kNowoscOd).SetValue(v); });
    przejmij(32, otwarta(30), Pole(kNowoscPrzez).GetValue(), z.Pole(kNowoscPrzez).GetValue(),
             [&](const QVariant& v) { Pole(kNowoscPrzez).SetValue(v); });
    const bool koszty = otwarta(26);
    przejmij(30, koszty, PodajKosztTransportu(), z.PodajKosztTransportu(), [&](Currency v) { UstawKosztTransportu(v); });
    przejmij(30, koszty, PodajKosztPrzechowywania(), z.PodajKosztPrzechowywania(),
             [&](Currency v) { UstawKosztPrzechowywania(v); });
    przejmij(30, koszty, PodajKosztyInne(), z.PodajKosztyInne(), [&](Currency v) { UstawKosztyInne(v); });
    przejmij(23, otwarta(17), PodajProducenta(), z.PodajProducenta(), [&](int v) { UstawProducenta(v); });
    // Suppliers have a lock of their own instead of a replication group. A list that differs only
    // in order is left alone and does not count as a change.
    if (p.test(24) && !CzyBlokadaDostawcow()) {
        namespace d = DmQORTowar_KopiujPola_detail;
        const std::vector<int> dostawcy = d::IdDostawcow(z);
        if (!d::TeSameIdDostawcow(dostawcy, d::IdDostawcow(*this))) {
            d::PrzepiszDostawcow(*this, dostawcy);
            zmieniony = true;
        }
    }
    przejmij(25, otwarta(18), PodajNotatki(), z.PodajNotatki(), [&](const QString& v) { UstawNotatki(v); });
    przejmij(26, true, PodajUwagiDoDostaw(), z.PodajUwagiDoDostaw(), [&](const QString& v) { UstawUwagiDoDostaw(v); });
    przejmij(27, otwarta(19), PodajZdjecie(), z.PodajZdjecie(), [&](const QString& v) { UstawZdjecie(v); });
    przejmij(28, otwarta(20), PodajAkcyzowy(), z.PodajAkcyzowy(), [&](int v) { UstawAkcyzowy(v); });
    // The source's current value: callers pass a goods item freshly loaded or just saved.
    przejmij(29, otwarta(21), Pole(kPrzeznaczenie).GetAsInteger(), z.Pole(kPrzeznaczenie).GetAsInteger(),
             [&](int v) { Pole(kPrzeznaczenie).SetAsInteger(v); });
    przejmij(33, otwarta(32), PodajWysylacNaSklepInternetowy(), z.PodajWysylacNaSklepInternetowy(),
             [&](bool v) { UstawWysylacNaSklepInternetowy(v); });
    // This flag and the one below are saved as set only while PodajWysylacNaSklepInternetowy is
    // true, as ZapiszAtrybutyNotatek shows. Copying member 34 or 39 without member 33 may
    // therefore have no lasting effect.
    przejmij(34, otwarta(35), CzyAktywnyWSklepieInt(), z.CzyAktywnyWSklepieInt(),
             [&](bool v) { UstawAktywnyWSklepieInt(v); });
    przejmij(39, otwarta(45), CzyKodGlownyJakoEANSklepInt(), z.CzyKodGlownyJakoEANSklepInt(),
             [&](bool v) { UstawKodGlownyJakoEANSklepInt(v); });
    przejmij(35, otwarta(36), PodajProfilPartii(), z.PodajProfilPartii(), [&](int v) { UstawProfilPartii(v); });
    przejmij(36, otwarta(37), CzyPodlegaOO(), z.CzyPodlegaOO(), [&](bool v) { UstawPodlegaOO(v); });
}
