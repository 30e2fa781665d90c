/*
 * Checks how an invoice is tied back to the stock lots reserved for it, from database rows down to
 * the lists kept in memory. The two database tests write documents, lines and lot links through
 * the fixture, then call the loader or the predecessor lookup and compare what comes back. Results
 * leave through reference parameters as well as the return value, so the tests also pin what those
 * hold after a failed search. The last test needs no database: it fills the invoice line list and
 * the reservation list by hand and checks their keys, order and sums.
 */
#include "documents/QORRoFaPozycjaFaktury.h"
#include "documents/QORRoFaRezerwacjaNaFakturze.h"
#include "platform/korvel/KMQuery.h"
#include "tests/documents/PartieTest.h"
#include "tests/documents/PozycjeTest.h"

using namespace Qt::StringLiterals;

namespace
{

class RozliczenieFakturPartiamiTest : public PartieBazaTest
{
protected:
    void Rozlicza(int dokId, int kolejnosc, int rozliczanyDokId)
    {
        // DokId is the settling invoice and RozliczanyDokId the warehouse document it settles, so
        // the loader has to search this table from the second column back to the first.
        Baza().ExecSQL(u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId) values (:D, :K, :R)"_s,
                       {{u"D"_s, dokId}, {u"K"_s, kolejnosc}, {u"R"_s, rozliczanyDokId}});
    }
    void Cena(int dokId, int kolejnosc, const char* cena)
    {
        Baza().ExecSQL(u"update PozDok set CenaPoRab = :C where DokId = :D and Kolejnosc = :K"_s,
                       {{u"C"_s, QVariant::fromValue(K(cena))}, {u"D"_s, dokId}, {u"K"_s, kolejnosc}});
    }
};
TRELVO_NA_OBU_SILNIKACH(RozliczenieFakturPartiamiTest);

TEST_P(RozliczenieFakturPartiamiTest, RezerwacjeFakturyDlaMagazynu)
{
    const int wz = NowyDok(5, DzienMarca(10), u"WZ"_s);
    const int nieaktywna = NowyDok(33, DzienMarca(1), u"FV0"_s);
    Baza().ExecSQL(u"update Dok set Aktywny = 0 where DokId = :D"_s, {{u"D"_s, nieaktywna}});
    Rozlicza(nieaktywna, 1, wz);
    // 77 is a marker: when the one linked invoice is inactive, the loader returns nullptr and must
    // leave the caller's number as it was.
    int faktura = 77;
    EXPECT_EQ(WczytajRezerwacjeFaktury(Wykazy(), wz, Magazyn(), faktura), nullptr);
    EXPECT_EQ(faktura, 77);

    const int fv = NowyDok(33, DzienMarca(2), u"FV1"_s);
    const int pozniejsza = NowyDok(33, DzienMarca(3), u"FV2"_s);
    // The later invoice is linked first on purpose, so picking fv cannot come from the order of
    // the links. The choice falls on the invoice created first, which also has the earlier date.
    Rozlicza(pozniejsza, 1, wz);
    Rozlicza(fv, 1, wz);
    // This flag on the document header is what comes back as CenyBrutto on each reservation, while
    // price and rate come from the invoice line.
    Baza().ExecSQL(u"update Dok set CenySpBrutto = 1 where DokId = :D"_s, {{u"D"_s, fv}});
    const int inny = NowyTowar(u"T2"_s);
    NowaPozycja(fv, 1, Towar(), 1, 0, 800);
    NowaPozycja(fv, 2, inny, 2);
    Cena(fv, 1, "12.5");
    Cena(fv, 2, "3");
    NowaPartia(1);
    NowaPartia(2);
    NowaPartia(3, {{u"MagId"_s, Magazyn() + 1}});
    NowaPartia(4, {}, inny);
    // Lot 2 is written before lot 1, so the expected order 1, 2 shows that the list is sorted and
    // not left in insertion order.
    NowePowiazanie(2, 5, fv, 1, 3);
    NowePowiazanie(1, 5, fv, 1, 2);
    NowePowiazanie(1, 6, fv, 1, 9);   // a sale, not a reservation
    NowePowiazanie(3, 5, fv, 1, 4);   // a lot of another warehouse
    NowePowiazanie(4, 5, fv, 2, 0);   // nothing reserved
    NowePowiazanie(4, 5, pozniejsza, 1, 5);

    auto lista = WczytajRezerwacjeFaktury(Wykazy(), wz, Magazyn(), faktura);
    EXPECT_EQ(faktura, fv);
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(PodajLiczbeRezerwacji(*lista), 2);
    const TQORRoFaRezerwacjaNaFakturze& a = *PodajRezerwacje(*lista, 0);
    const TQORRoFaRezerwacjaNaFakturze& b = *PodajRezerwacje(*lista, 1);
    EXPECT_EQ(std::tuple(a.PMId, a.Zarezerwowano, a.Cena, int(a.Stawka), a.CenyBrutto),
              std::tuple(1, K("2"), K("12.5"), 800, true));
    EXPECT_EQ(std::tuple(b.PMId, b.Zarezerwowano), std::tuple(2, K("3")));
    EXPECT_EQ(PodajRezerwacje(*lista, 2), nullptr);
    // Goods T2 has two links of kind 5, one with quantity zero and one on the later invoice.
    // Finding none proves that both were left out.
    EXPECT_EQ(ZnajdzPierwszaRezerwacjeTowaru(*lista, inny), -1);
}

TEST_P(RozliczenieFakturPartiamiTest, PoprzedniDokument)
{
    const int fv = NowyDok(33, DzienMarca(1), u"FV"_s);
    const int kor1 = NowyDok(34, DzienMarca(2), u"KOR1"_s);
    const int kor2 = NowyDok(34, DzienMarca(3), u"KOR2"_s);
    const int obcy = NowyDok(36, DzienMarca(3), u"F2"_s);
    auto zaleznosc = [&](int dok, int poprzedni) {
        Baza().ExecSQL(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (:D, :P)"_s,
                       {{u"D"_s, dok}, {u"P"_s, poprzedni}});
    };
    zaleznosc(kor2, kor1);
    zaleznosc(kor2, fv);
    zaleznosc(kor1, obcy);
    TKMQuery q;
    // The lookup gets no other handle to the data than this query, so it must be tied to the
    // database before the first call.
    Baza().PowiazQuery(q);
    int dok = kor2;
    int typ = 0;
    // dok goes in as the starting document and comes out as the one found. kor2 has two
    // predecessors of the accepted types, and the invoice wins although the link to kor1 was
    // written first.
    EXPECT_TRUE(PodajPoprzedniDokument(q, dok, typ, 34, 33));
    EXPECT_EQ(std::pair(dok, typ), std::pair(fv, 33));
    dok = kor1;
    // The one predecessor of kor1 is of type 36, which is not accepted. On failure dok is
    // overwritten with -1 and typ with the first type passed, so a caller that still needs the
    // starting number must keep its own copy.
    EXPECT_FALSE(PodajPoprzedniDokument(q, dok, typ, 34, 33));
    EXPECT_EQ(std::pair(dok, typ), std::pair(-1, 34));
}

TEST(RozliczenieFakturPartiami, RekordyPozycjiIRezerwacji)
{
    TListaPozycjiFaktury pozycje;
    EXPECT_TRUE(DodajPozycjeFaktury(pozycje, 2, 5, K("10"), K("8"), 2300, true, K("7")));
    EXPECT_FALSE(DodajPozycjeFaktury(pozycje, 2, 6, K("1"), K("1"), 800, false, K("1")));
    EXPECT_TRUE(DodajPozycjeFaktury(pozycje, 1, 5, K("10"), K("8"), 2300, false, K("4")));
    ASSERT_EQ(PodajLiczbePozycjiFaktury(pozycje), 2);
    TQORRoFaPozycjaFaktury& p = *ZnajdzPozycjeFaktury(pozycje, 2);
    EXPECT_EQ(p.TowId, 5);
    // With false the search just looks, and the count of 0 below shows that a miss leaves no empty
    // record behind.
    EXPECT_EQ(p.ZnajdzRozliczenie(3, false), nullptr);
    EXPECT_EQ(p.PodajLiczbeRozliczen(), 0);
    p.ZnajdzRozliczenie(3, true)->NowaSprzedaz = K("2.5");
    p.ZnajdzRozliczenie(1, true)->NowaRezerwacja = K("1.25");
    // The amount is too small to survive as a quantity, yet the record is still marked as having a
    // stored sale. The flag therefore has to be tested separately from the amount.
    p.ZnajdzRozliczenie(3, true)->DodajZapisanaSprzedaz(K("0.0004"));
    EXPECT_EQ(p.PodajLiczbeRozliczen(), 2);
    // 7, the last value given for this line, less the new sale of 2.5 leaves 4.5. The new
    // reservation of 1.25 does not reduce it, but does count in the settled sum: 2.5 + 1.25 =
    // 3.75.
    EXPECT_EQ(p.PodajNiesprzedane(), K("4.5"));
    EXPECT_EQ(p.PodajRozliczone(), K("3.75"));
    // Index 0 is lot 3, created before lot 1: these records stay in order of creation, unlike the
    // reservations below.
    EXPECT_TRUE(p.PodajRozliczenie(0)->JestZapisanaSprzedaz);
    EXPECT_TRUE(p.PodajRozliczenie(0)->ZapisanaSprzedaz.IsZero());
    EXPECT_EQ(ZnajdzPozycjeFaktury(pozycje, 1)->PodajNiesprzedane(), Currency());
    EXPECT_EQ(PodajPozycjeFaktury(pozycje, 2), nullptr);
    WyczyscPozycjeFaktury(pozycje);
    EXPECT_EQ(PodajLiczbePozycjiFaktury(pozycje), 0);

    // Kept sorted by goods, line and lot; a key met again adds up and keeps its first price and rate.
    TListaRezerwacjiNaFakturze r;
    ZnajdzLubDodajRezerwacje(r, 9, 1, 4, false, 2300, K("5"))->DodajRezerwowane(K("1"));
    ZnajdzLubDodajRezerwacje(r, 2, 3, 7, false, 2300, K("5"));
    ZnajdzLubDodajRezerwacje(r, 9, 1, 2, false, 2300, K("5"));
    TQORRoFaRezerwacjaNaFakturze* x = ZnajdzLubDodajRezerwacje(r, 9, 1, 4, true, 800, K("6"));
    x->DodajRezerwowane(K("2"));
    EXPECT_EQ(std::tuple(x->Cena, int(x->Stawka), x->CenyBrutto, x->Zarezerwowano),
              std::tuple(K("5"), 2300, false, K("3")));
    // Taking moves the quantity from one field to the other: of 3 reserved, 1.5 stays and 1.5 is
    // counted as taken.
    x->PobierzZRezerwacji(K("1.5"));
    EXPECT_EQ(std::pair(x->Zarezerwowano, x->Pobrano), std::pair(K("1.5"), K("1.5")));
    std::vector<int> lotki;
    for (int i = 0; i < PodajLiczbeRezerwacji(r); ++i)
        lotki.push_back(PodajRezerwacje(r, i)->PMId);
    EXPECT_EQ(lotki, (std::vector<int>{7, 2, 4}));
    EXPECT_EQ(ZnajdzPierwszaRezerwacjeTowaru(r, 9), 1);
    int pozycja = -1;
    // On a miss the position is where the key would have to be inserted: lot 3 belongs between lot
    // 2 at index 1 and lot 4 at index 2, hence 2.
    EXPECT_FALSE(SzukajRezerwacji(r, 9, 1, 3, pozycja));
    EXPECT_EQ(pozycja, 2);
    EXPECT_TRUE(SzukajRezerwacji(r, 2, 3, 7, pozycja));
    EXPECT_EQ(pozycja, 0);
    WyczyscRezerwacje(r);
    EXPECT_EQ(PodajLiczbeRezerwacji(r), 0);
}

} // namespace
