/*
 * Covers the lots behind a document line: the list of links, each a lot and a quantity, and what
 * lines do with it. The list functions are tested first on bare lists: fitting them to a quantity,
 * then finding, adding and removing entries. After that TDmQORPozycjeDok loads lists from a
 * document's own tables or from a shop's copy, works out stock quantities and carries settlements
 * over to a lot's remainder. Its calls act on the current line, so the tests call UstawPozycje
 * before asking about a given one.
 */
#include "documents/DmQORPozycjeDok.h"
#include "documents/PowiazaniaPartiiLinii.h"
#include "documents/QORPrtMag.h"
#include "platform/korvel/MException.h"
#include "tests/documents/PozycjeTest.h"

using namespace Qt::StringLiterals;

namespace
{

class PartieLiniiTest : public PozycjeTest
{
};

TRELVO_NA_OBU_SILNIKACH(PartieLiniiTest);

TEST(DopasujPartieDoIlosci, LinksFitTheLineQuantity)
{
    // Linki are the quantities before, Ilosc the target, Ruch the movement kind, Po the quantities
    // expected afterwards and Reszta what is still missing. They are texts, so K can build exact
    // amounts without passing through a double.
    struct Przypadek {
        std::vector<const char*> Linki;
        const char* Ilosc;
        int Ruch;
        std::vector<const char*> Po;
        const char* Reszta;
    };
    // Excess is taken off in list order. For 5, -1, 0, 4 and a target of 6 on kind 12, -1 and 0
    // are dropped, 9 remains, and the excess 3 comes off the 5, giving 2 and 4. For 2, 5 and a
    // target of 4 the excess is also 3: the 2 goes whole, and the remaining 1 turns the 5 into 4.
    const std::vector<Przypadek> przypadki{
        // Kinds 1 and 2 leave the links alone.
        {{"5", "-1", "0"}, "2", 1, {"5", "-1", "0"}, "2"},
        // Zero and opposite-sign links go; the first link large enough takes the excess.
        {{"5", "-1", "0", "4"}, "6", 12, {"2", "4"}, "0"},
        // A link smaller than the excess goes whole.
        {{"2", "5"}, "4", 12, {"4"}, "0"},
        // Short of the quantity: the rest comes back, or fills the last link on kinds 3 and 4.
        {{"2", "3"}, "8", 12, {"2", "3"}, "3"},
        {{"2", "3"}, "8", 3, {"2", "6"}, "0"},
        // Kinds 13 to 17 keep links of either sign.
        {{"5", "-1"}, "2", 15, {"3", "-1"}, "0"},
        {{"-5"}, "-2", 12, {"-2"}, "0"},
        {{"5", "8"}, "6", 10, {"6"}, "0"},
        {{"5", "3"}, "6", 10, {"3", "3"}, "0"},
        {{"5", "3"}, "6", 3, {"3", "3"}, "0"},
        {{"12", "20"}, "12", 10, {"12"}, "0"},
        {{"4"}, "6", 3, {"6"}, "0"},
        {{"4"}, "6", 10, {"4"}, "2"},
        {{"-2", "4"}, "-1", 10, {"-1"}, "0"},
        {{"4", "-2"}, "3", 2, {"4", "-2"}, "3"},
        // A target of 0 keeps no entry when the sign binds.
        {{"4", "-2"}, "0", 10, {}, "0"},
    };
    for (size_t n = 0; n < przypadki.size(); ++n) {
        const Przypadek& p = przypadki[n];
        TListaRozPrtMagJednejPoz lista;
        // The current size serves as the lot id, so each link gets an entry of its own.
        for (const char* x : p.Linki)
            lista[DodajPartie(lista, nullptr, 1, int(lista.size()))].Ilosc = K(x);
        // The quantity works both ways: it goes in as the target and comes back as the part the
        // links could not cover.
        Currency q = K(p.Ilosc);
        DopasujPartieDoIlosci(lista, q, true, p.Ruch);
        std::vector<Currency> po;
        for (const auto& l : lista)
            po.push_back(l.Ilosc);
        std::vector<Currency> oczekiwane;
        for (const char* x : p.Po)
            oczekiwane.push_back(K(x));
        EXPECT_EQ(po, oczekiwane) << n;
        EXPECT_EQ(q, K(p.Reszta)) << n;
    }
}

// Over many generated lists: a sign-bound fit never flips an entry, and what is kept plus what is still missing
// is the target.
TEST(DopasujPartieDoIlosci, KeptPlusMissingIsTheTarget)
{
    // The seed is fixed, so each run sees the same 500 lists and a failing n can be repeated.
    uint32_t ziarno = 12345;
    auto losowa = [&](int zakres) {
        ziarno = ziarno * 1103515245u + 12345u;
        // The upper bits are used because the low bits of such a generator repeat after few steps.
        // For a range of 20 the remainder by 41 runs from 0 to 40, which gives -20 to 20.
        return int((ziarno >> 16) % uint32_t(2 * zakres + 1)) - zakres;
    };
    for (int n = 0; n < 500; ++n) {
        TListaRozPrtMagJednejPoz lista;
        std::vector<Currency> przed;
        const int ile = 1 + (n % 5);
        for (int i = 0; i < ile; ++i) {
            // Amounts are built from whole raw units, so the sums compared below are exact. Zero
            // can come up too, and so can mixed signs.
            const Currency x = Currency::FromRaw(int64_t(losowa(20)) * 500);
            // The lot id equals the position in przed. Fitting may remove entries and shift the
            // rest, so the original quantity is found by id later, not by index.
            lista[DodajPartie(lista, nullptr, 1, i)].Ilosc = x;
            przed.push_back(x);
        }
        // Targets reach further than a single link, and lists have one to five links, so shortage,
        // excess, a zero target and a target of the other sign all get their turn.
        const Currency cel = Currency::FromRaw(int64_t(losowa(30)) * 500);
        Currency q = cel;
        // Kind 10 hands a shortage back and kind 4 puts it into the last link, so the two need
        // different checks below.
        const int ruch = n % 2 ? 10 : 4;
        DopasujPartieDoIlosci(lista, q, ruch == 4, ruch);
        Currency suma;
        for (const auto& l : lista) {
            const Currency pierwotna = przed[size_t(l.PMId)];
            // An entry that exactly covers the excess is cut to 0 and stays; none turns to the other sign.
            EXPECT_TRUE(l.Ilosc.IsZero() || (l.Ilosc > Currency()) == (pierwotna > Currency())) << n;
            // On kind 10 a link may only shrink. Kind 4 is left out because filling up the last
            // link makes it larger.
            if (ruch == 10) {
                EXPECT_LE(l.Ilosc.Abs(), pierwotna.Abs()) << n;
            }
            suma = suma + l.Ilosc;
        }
        EXPECT_EQ(suma + q, cel) << n;
        // With a positive target and at least one link left, kind 4 leaves nothing missing. An
        // empty list is excluded, as it has no link to fill.
        if (ruch == 4 && cel > Currency() && !lista.empty()) {
            EXPECT_TRUE(q.IsZero()) << n;
        }
    }
}

TEST_P(PartieLiniiTest, EntriesOfALine)
{
    const int tow = Towar();
    TListaRozPrtMagJednejPoz lista;
    DodajPartieSklepu(lista, Wykazy(), 4, tow, 7);
    // A shop's link and an own link of lot 7 are different entries: the search for an own lot
    // passes over the shop's, so DodajPartie appends at index 1 instead of reusing 0.
    EXPECT_EQ(ZnajdzPartie(lista, tow, 7), -1);
    EXPECT_EQ(ZnajdzPartieSklepu(lista, 4, tow, 7), 0);
    EXPECT_EQ(DodajPartie(lista, Wykazy(), tow, 7), 1);
    EXPECT_EQ(ZnajdzPartie(lista, tow, 7), 1);
    EXPECT_EQ(PodajElementListy(lista, 2), nullptr);

    TQORRozPrtMagJednejPoz& e = *PodajElementListy(lista, 1);
    e.DodajZapisanaRezerwacje(K("0.0004"));
    // The amount 0.0004 rounds to zero, yet the flag is set. A stored total of zero thus stays
    // distinct from no stored reservation at all, and the sum alone cannot tell them apart.
    EXPECT_TRUE(e.ZapisanaRezerwacja.IsZero());
    EXPECT_TRUE(e.JestZapisanaRezerwacja);
    EXPECT_FALSE(e.JestZapisanyRuch);
    e.WyczyscSumyZapisane();
    EXPECT_FALSE(e.JestZapisanaRezerwacja);

    // The lot is not stored: the load fails once, and the object it left is what later calls give.
    EXPECT_THROW(e.PodajPartie(), EMException);
    TQORPrtMag* pierwsza = &e.PodajPartie();
    Baza().ExecSQL(u"insert into PrtMag (TowId, PMId, MagId, NrPartii) values (:T, 7, :M, 'N7')"_s,
                   {{u"T"_s, tow}, {u"M"_s, Magazyn()}});
    // The lot now exists in the table, but this entry does not try again: it returns the same
    // object with its empty number. An entry that has to see the lot must be one that has not
    // loaded it yet, as z below.
    EXPECT_EQ(&e.PodajPartie(), pierwsza);
    EXPECT_EQ(e.PodajPartie().NrPartii, QString());
    const int nowa = DodajNowaPartie(lista, Wykazy(), tow);
    TQORRozPrtMagJednejPoz& z = lista[size_t(nowa)];
    z.PMId = 7;
    EXPECT_EQ(z.PodajPartie().NrPartii, u"N7"_s);
    // With false the call only looks and gives null while there are no details;
    // UstawSzczegolPartii creates them, and trims the text.
    EXPECT_EQ(PodajSzczegolyNowejPartii(z.PodajNowaPartie(), false), nullptr);
    z.PodajNowaPartie().UstawSzczegolPartii(101, u" opis "_s);
    ASSERT_NE(PodajSzczegolyNowejPartii(z.PodajNowaPartie(), false), nullptr);
    EXPECT_EQ(z.NowaPartia->Szczegoly->front().Tekst, u"opis"_s);

    UsunPartie(lista, 0);
    // An index out of range is ignored: of three entries just the first is gone. Removing entries
    // may move the others, so e and z are not used from here on.
    UsunPartie(lista, 9);
    EXPECT_EQ(lista.size(), 2u);
    WyczyscPartie(lista);
    EXPECT_TRUE(lista.empty());

    TListaRekordowProstych proste{{tow, 1, K("2")}};
    EXPECT_EQ(PodajRekordProsty(proste, 0)->Ilosc, K("2"));
    // Plain records follow the same rule as the list of links: an index past the end gives null.
    EXPECT_EQ(PodajRekordProsty(proste, 1), nullptr);
    ZwolnijRekordyProste(proste);
    EXPECT_TRUE(proste.empty());
}

TEST_P(PartieLiniiTest, LotRowsAndLinksLoadIntoTheLinesOnce)
{
    const int tow = Towar();
    const int inny = Towar();
    auto d = Dokument(2);
    Linia(*d->PodajPozycje(), tow, "10", "1");
    Linia(*d->PodajPozycje(), tow, "4", "1");
    const int id = d->Zapisz();
    Baza().ExecSQL(
        u"insert into Partia (DokId, Kolejnosc, TypPartii, TowId, Cecha1) values (:D, 1, 2, :T, ' a ')"_s,
        {{u"D"_s, id}, {u"T"_s, tow}});
    // A row of type 6 is not taken as the line's lot data, so the second line has to look as if it
    // had no row.
    Baza().ExecSQL(u"insert into Partia (DokId, Kolejnosc, TypPartii, TowId) values (:D, 2, 6, :T)"_s,
                   {{u"D"_s, id}, {u"T"_s, tow}});
    // Quantities of one lot are added up with the sign of their meaning: lot 70 has 5 with meaning
    // 0 and 2 with meaning 5, which makes 3, and lot 71 has 1 with meaning 6, which makes -1. The
    // link of other goods and the one with meaning 1 are left out.
    Powiazanie(tow, 70, 0, id, 1, "5");
    Powiazanie(tow, 70, 5, id, 1, "2");
    Powiazanie(tow, 71, 6, id, 1, "1");
    Powiazanie(inny, 72, 0, id, 1, "9");
    Powiazanie(tow, 73, 1, id, 1, "9");

    auto w = Wczytany(id);
    TDmQORPozycjeDok& p = *w->PodajPozycje();
    p.UstawPozycje(0);
    EXPECT_EQ(p.PodajDodatkoweDane()->TypPartii, 2);
    EXPECT_EQ(p.PodajDodatkoweDane()->Cecha1, u"a"_s);
    p.UstawPozycje(1);
    EXPECT_FALSE(p.CzySaDodatkoweDane() && p.PodajDodatkoweDane()->TypPartii != -1);

    // Loading the lines brings the lot rows but not the links; those are fetched by this separate
    // call, for all lines together.
    p.WczytajPowiazaniaPartii();
    p.UstawPozycje(0);
    const TListaRozPrtMagJednejPoz* lista = p.PodajPartiePozycji(false);
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->size(), 2u);
    EXPECT_EQ(std::pair((*lista)[0].PMId, (*lista)[0].Ilosc), std::pair(70, K("3")));
    EXPECT_EQ(std::pair((*lista)[1].PMId, (*lista)[1].Ilosc), std::pair(71, K("-1")));
    p.UstawPozycje(1);
    // A line without links has no list at all, so callers that pass false must be ready for null.
    EXPECT_EQ(p.PodajPartiePozycji(false), nullptr);

    // A second load changes nothing, even after the lines were edited.
    p.UstawPozycje(0);
    p.PodajPartiePozycji(false)->clear();
    p.WczytajPowiazaniaPartii();
    EXPECT_TRUE(p.PodajPartiePozycji(false)->empty());
}

// A head office reads a shop's copy with the shop's lot rows and links, matched by the shop's goods
// numbering.
TEST_P(PartieLiniiTest, AShopCopyLoadsTheShopsLotRowsAndLinks)
{
    const int tow = Towar();
    // The shop calls these goods 55, and this row is what lets the copied line find the head
    // office's own id.
    Baza().ExecSQL(u"insert into SklepTowar (SklepId, SklepTowId, TowId) values (3, 55, :T)"_s, {{u"T"_s, tow}});
    Baza().ExecSQL(u"insert into SklepDok (SklepId, SklepDokId, TypDok, NrDok, Aktywny) values (3, 9, 33, 'S9', 1)"_s);
    Baza().ExecSQL(
        u"insert into SklepPozDok (SklepId, SklepDokId, Kolejnosc, NrPozycji, SklepTowId, TypPoz, IloscMinus) "
        "values (3, 9, 1, 1, 55, 4, 6)"_s);
    // Only the first two links fit the line: 4 and 2 with meanings 5 and 6 add up to -6. The third
    // has other goods and the fourth another shop.
    for (const char* wiersz : {"(3, 55, 70, 5, 9, 1, 4)", "(3, 55, 70, 6, 9, 1, 2)", "(3, 56, 71, 5, 9, 1, 1)",
                               "(4, 55, 72, 5, 9, 1, 1)"})
        Baza().ExecSQL(u"insert into SklepRozPrtMag (SklepId, SklepTowId, PMId, Znaczenie, SklepDokId, Kolejnosc, "
                       "IloscPrt) values "_s + QString::fromLatin1(wiersz));
    // The same document number of another shop has a lot row of its own.
    Baza().ExecSQL(
        u"insert into SklepPartia (SklepId, SklepDokId, Kolejnosc, TypPartii, SklepTowId, Cecha1, Cecha2, "
        "DataWazn) values (3, 9, 1, 2, 55, ' A7 ', 'czerwone ', '2027-03-04 15:30:00')"_s);
    Baza().ExecSQL(u"insert into SklepPartia (SklepId, SklepDokId, Kolejnosc, TypPartii, SklepTowId, Cecha1) "
                   "values (4, 9, 1, 4, 55, 'obca')"_s);
    auto kopia = Nowy();
    kopia->WczytajKopieSklepu(3, 9, false);
    TDmQORPozycjeDok& p = *kopia->PodajPozycje();
    ASSERT_EQ(p.PodajLiczbePozycji(), 1);
    p.UstawPozycje(0);
    ASSERT_TRUE(p.CzySaDodatkoweDane());
    EXPECT_EQ(p.PodajDodatkoweDane()->TypPartii, 2);
    EXPECT_EQ(p.PodajDodatkoweDane()->Cecha1, u"A7"_s);
    EXPECT_EQ(p.PodajDodatkoweDane()->Cecha2, u"czerwone"_s);
    // The time of day in the stored 15:30:00 is dropped; only the date is kept.
    EXPECT_EQ(p.PodajDodatkoweDane()->DataWazn, TDateTime::EncodeDate(2027, 3, 4));
    p.WczytajPowiazaniaPartii();
    p.UstawPozycje(0);
    EXPECT_EQ(p.PodajTowId(), tow);
    const TListaRozPrtMagJednejPoz* lista = p.PodajPartiePozycji(false);
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->size(), 1u);
    EXPECT_EQ((*lista)[0].SklepId, 3);
    // The line carries the head office's goods id, but its links keep the shop's numbers, shop 3
    // and goods 55. A search by the line's own goods id would therefore miss them.
    EXPECT_EQ((*lista)[0].TowId, 55);
    EXPECT_EQ(std::pair((*lista)[0].PMId, (*lista)[0].Ilosc), std::pair(70, K("-6")));
}

TEST_P(PartieLiniiTest, WithoutLotsTheCheckEmptiesEveryList)
{
    const int tow = Towar();
    auto d = Dokument(2);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    Linia(p, tow, "10", "1");
    TListaRozPrtMagJednejPoz& lista = *p.PodajPartiePozycji(true);
    // The link covers the line's 10 exactly, so a mismatch of quantities cannot be why it
    // disappears.
    lista[DodajPartie(lista, nullptr, tow, 5)].Ilosc = K("10");
    p.SprawdzPowiazaniaPartii(true, 2, 0, 0, Magazyn());
    // The list is emptied but still exists, unlike that of a line that never had one.
    EXPECT_TRUE(p.PodajPartiePozycji(false)->empty());
}

TEST_P(PartieLiniiTest, StockQuantityOfALineFollowsItsKind)
{
    const int tow = Towar();
    auto d = Dokument(2);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    // Each case gives the kind, the quantity, and the stock quantity with false and with true.
    // Kinds 1 and 3 count as plus and 4 as minus, 5 and 6 never count, and kind 0 counts only when
    // asked for with true.
    const std::vector<std::tuple<int, const char*, const char*, const char*>> przypadki{
        {1, "5", "5", "5"}, {3, "5", "5", "5"}, {4, "5", "-5", "-5"},
        {0, "5", "0", "5"}, {5, "5", "0", "0"}, {6, "5", "0", "0"},
    };
    for (const auto& [typ, ilosc, bez0, z0] : przypadki) {
        Linia(p, tow, ilosc, "1", typ);
        EXPECT_EQ(p.PodajIloscMagazynowa(false), K(bez0)) << typ;
        EXPECT_EQ(p.PodajIloscMagazynowa(true), K(z0)) << typ;
    }
    p.DodajPozycje(tow);
    p.UstawTypPoz(7);
    p.UstawIlosciICene(K("1"), K("4"), K("3"));
    // A line of kind 7 moves stock by the difference of its two quantities: 1 - 4 = -3.
    EXPECT_EQ(p.PodajIloscMagazynowa(false), K("-3"));
}

TEST_P(PartieLiniiTest, AStockLevelIsAnsweredOnceMoreFromMemory)
{
    const int tow = Towar();
    Stan(Magazyn(), tow, "12.5", "1");
    auto d = Dokument(2);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    Currency stan;
    // False means the level was read from the database just now, true that it came from memory.
    EXPECT_FALSE(p.PodajStanZapamietany(tow, stan, Magazyn()));
    EXPECT_EQ(stan, K("12.5"));
    Baza().ExecSQL(u"update Istw set StanMag = 20 where TowId = :T"_s, {{u"T"_s, tow}});
    // The remembered level still reads 12.5 after the table was changed to 20. It serves one
    // answer and is then used up, so the call after this reads 20.
    EXPECT_TRUE(p.PodajStanZapamietany(tow, stan, Magazyn()));
    EXPECT_EQ(stan, K("12.5"));
    EXPECT_FALSE(p.PodajStanZapamietany(tow, stan, Magazyn()));
    EXPECT_EQ(stan, K("20"));
    // The level remembered from the previous call answers even for warehouse -1, though it was
    // read for another one. That uses it up, and the next call reads afresh and finds 0.
    EXPECT_TRUE(p.PodajStanZapamietany(tow, stan, -1));
    EXPECT_FALSE(p.PodajStanZapamietany(tow, stan, -1));
    EXPECT_EQ(stan, Currency());
}

} // namespace

namespace
{

TEST_P(PartieLiniiTest, LotRemainderChangesAreKeptPerLotInOrder)
{
    auto d = Dokument(2);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    p.DodajZmianePozostalo(7, 3, K("1"));
    p.DodajZmianePozostalo(5, 1, K("-2"));
    p.DodajZmianePozostalo(7, 1, K("1"));
    // This cancels the -2 recorded for the same key, and an entry that comes to zero is removed
    // instead of being kept as a change of 0.
    p.DodajZmianePozostalo(5, 1, K("2"));
    // Too small to survive rounding, so it must not leave an entry either.
    p.DodajZmianePozostalo(9, 9, K("0.00004"));
    std::vector<std::pair<int, int>> klucze;
    for (const auto& [k, x] : p.PodajZmianyPozostalo())
        klucze.push_back(k);
    // Sorted by the first number and then the second, whatever the order of the calls.
    EXPECT_EQ(klucze, (std::vector<std::pair<int, int>>{{7, 1}, {7, 3}}));
    // A document that settled no lots has nothing to take back, and the answer says so.
    EXPECT_FALSE(p.CofnijRozliczeniaPartii(Zapisany(5)));
}

TEST_P(PartieLiniiTest, SettlementsMoveTheLotRemainderAndStampItsDocument)
{
    const int tow = Towar();
    auto dostawa = Dokument(2);
    Linia(*dostawa->PodajPozycje(), tow, "10", "1");
    // Lot data on the delivery's line makes the save write a Partia row, the one whose remainder
    // is followed below.
    dostawa->PodajPozycje()->PodajDodatkoweDane()->TypPartii = 0;
    const int prt = dostawa->Zapisz();
    // The delivery's stamp is cleared after its own save, so a stamp found later can only come
    // from saving the settling document.
    Baza().ExecSQL(u"update Dok set Zmiana = null where DokId = :D"_s, {{u"D"_s, prt}});
    auto pozostalo = [&] {
        return Kwota(u"select Pozostalo from Partia where DokId = :D"_s, {{u"D"_s, prt}});
    };
    auto d = Dokument(5);
    Linia(*d->PodajPozycje(), tow, "4", "1", 4);
    // The settlement is the signed change of the lot's remainder.
    d->PodajPozycje()->PodajDodatkoweDane()->DodajRozliczenie(prt, 1, K("-4"));
    const int id = d->Zapisz();
    EXPECT_EQ(pozostalo(), K("6"));
    EXPECT_EQ(Liczba(u"select count(*) from Dok where DokId = :D and Zmiana is not null"_s, {{u"D"_s, prt}}),
              1);

    // Re-saved unchanged, the settling document and then the delivery leave the lot as it is.
    auto zapiszBezZmian = [&](int dokId) {
        // The place in the command log is noted first, so just the statements of this save are
        // examined. An update that took 4 away and gave it back would leave 6 as well; the log
        // shows that none was sent.
        const qint64 od = Polecenia();
        auto w = Wczytany(dokId);
        w->PodajPozycje();
        w->Zapisz();
        for (const QString& sql : OstatniePolecenia(od))
            EXPECT_FALSE(sql.contains(u"update Partia"_s)) << sql.toStdString();
        EXPECT_EQ(pozostalo(), K("6"));
    };
    // Cleared again, because the first settlement set it; an unchanged save has to leave it null.
    Baza().ExecSQL(u"update Dok set Zmiana = null where DokId = :D"_s, {{u"D"_s, prt}});
    zapiszBezZmian(id);
    EXPECT_EQ(Liczba(u"select count(*) from Dok where DokId = :D and Zmiana is null"_s, {{u"D"_s, prt}}), 1);
    // Saving the delivery must not reset the remainder to the delivered 10.
    zapiszBezZmian(prt);
}

} // namespace
