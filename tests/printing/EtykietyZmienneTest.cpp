/*
 * Checks which variables a label row sends, in what order and with what values. A typical test
 * stores goods through Towar, queues a row for them, lets Wyslij run the ticks and reads the
 * values back by name from the fake server. Wyslij resets the run's fields and the recorded
 * traffic, so one printer can serve several runs within a test. The name lists are the expected
 * order cut into groups, because which groups are sent depends on whether the goods are stored and
 * on their excise setting. Records that the fixture has no helper for are inserted by SQL and
 * their ids fetched right afterwards.
 */
#include "tests/printing/EtykietyTest.h"

#include "goods/QORTowAkcyza.h"
#include "goods/QORTowStareCeny.h"
#include "platform/korvel/MCfgParam.h"

namespace
{

class ZmienneEtykietTest : public EtykietyTest
{
protected:
    // Sends the rows queued on the printer, every tick driven here; the variables are then on the wire.
    void Wyslij(TDmQORDrukarkaEtykiet& d, bool zakup = true)
    {
        // Connecting sends commands of its own, so it comes first and its traffic is cleared; the
        // variables read later then belong to this run alone.
        d.Polacz(true);
        Serwer->Przewod.clear();
        // The right to see purchase prices; without it the variables that carry them are sent
        // empty.
        d.CzyWidziCenyZakupu = zakup;
        // From here the fields are set as for a new run, since the ticks are called directly and
        // not through Drukuj. A page count or a sent format left from an earlier call would
        // otherwise carry over.
        d.StanWydruku = -1;
        d.NaStronie = 0;
        d.WyslanyFormat.clear();
        d.CzyWymuszony = true;
        bool koniec = false;
        // One tick handles only a part of the run. The bound of 20 makes a run that gets stuck
        // fail at the check below instead of looping for ever.
        for (int i = 0; i < 20 && !koniec; ++i)
            d.KrokWydruku(Postep, koniec);
        // A fatal assertion leaves only this helper, and the calling test goes on with its own
        // checks, so after a stuck run this failure is the one to read first.
        ASSERT_TRUE(koniec);
    }
    static QStringList Nazwy(const char* tekst)
    {
        // Folding the blanks first keeps split from returning empty names where the literals have
        // more than one blank or one at the end.
        return QString::fromLatin1(tekst).simplified().split(u' ');
    }
};

// Sent first, for stored and unsaved goods alike. Adjacent literals are joined with nothing
// between them, so in these lists a line that is followed by another must end with a blank, or two
// names fuse into one.
const char* const Podstawowe =
    "ilosc nazwa kod_kresk pref_plu cena_det cena_det_netto stawka_vat producent_ns producent_kod cena_za_ "
    "cena_za_hurt cena_za_noc cena_za_dod";
// Follows Podstawowe directly, again for stored and unsaved goods. The order is part of what is
// tested, so a new variable has to be entered here at the place where it is sent.
const char* const Rozszerzone =
    "nazwa_skr kod_kresk_dod pref_plu_dod nazwa_skr_dod cena_hurt cena_noc cena_dod cena_zak cena_hurt_netto "
    "cena_noc_netto cena_dod_netto nalez_cena_zak nalez_cena_det nalez_cena_hurt nalez_cena_noc "
    "nalez_cena_dod "
    "nalez_cena_zak_netto nalez_cena_det_netto nalez_cena_hurt_netto nalez_cena_noc_netto "
    "nalez_cena_dod_netto "
    "cena_jedn_det_netto cena_jedn_hurt_netto cena_jedn_noc_netto cena_jedn_dod_netto opis_1 opis_2 opis_3 "
    "opis_4 nazwa_botaniczna notatki sww pkwiu data_biez czas_biez jm termin_wazn data_dok dostawca_ns "
    "dostawca_kod kurs_euro cena_w_euro nr_dok nr_faktury opis_partii_1 opis_partii_2 opis_partii_3 "
    "ilosc_towaru data_kursu_euro promocja_sp_nazwa promocja_sp_od promocja_sp_do promocja_sp_od_HM "
    "promocja_sp_do_HM pprom_sp_cena_det_netto pprom_sp_cena_hurt_netto pprom_sp_cena_noc_netto "
    "pprom_sp_cena_dod_netto pprom_sp_cena_det_brutto pprom_sp_cena_hurt_brutto pprom_sp_cena_noc_brutto "
    "pprom_sp_cena_dod_brutto promocja_zak_nazwa promocja_zak_od promocja_zak_do promocja_zak_od_HM "
    "promocja_zak_do_HM pprom_zak_cena_zak_netto pprom_zak_cena_zak_brutto waluta_nazwa waluta_kod "
    "waluta_kurs "
    "waluta_data_kursu cena_det_waluta_netto cena_hurt_waluta_netto cena_noc_waluta_netto "
    "cena_dod_waluta_netto "
    "cena_zak_waluta_netto cena_det_waluta_brutto cena_hurt_waluta_brutto cena_noc_waluta_brutto "
    "cena_dod_waluta_brutto cena_zak_waluta_brutto cena_det_walpprom_netto cena_hurt_walpprom_netto "
    "cena_noc_walpprom_netto cena_dod_walpprom_netto cena_zak_walpprom_netto cena_det_walpprom_brutto "
    "cena_hurt_walpprom_brutto cena_noc_walpprom_brutto cena_dod_walpprom_brutto cena_zak_walpprom_brutto "
    "cena_det_jed_wal_netto cena_hurt_jed_wal_netto cena_noc_jed_wal_netto cena_dod_jed_wal_netto";
// Sent only when the goods have a stored record, between the extended group and the excise
// variables; goods that were never saved skip the group entirely instead of sending it empty.
const char* const Zapisanego =
    "asortyment_nazwa kategoria_nazwa producent_nazwa nowosc prt_pmid prt_nr_partii prt_nr_dostawy "
    "prt_data_dostawy prt_data_waznosci prt_cena_zak_netto prt_stawka prt_ilosc_dostarczona "
    "prt_ilosc_pozostala "
    "prt_opis1 prt_opis2 prt_opis3 prt_opis4";
// Closes the list in both cases, after however many excise groups were sent.
const char* const Pochodzenie =
    "produkt_polski nazwa_kraju_pochodzenia kod_kraju_pochodzenia zdjecie_flagi zdjecie_towaru";
const char* const Akcyza1 = "kod_cn1 grupa_akcyzowa1 zawartosc_alkoholu1 stopien_plato1 wartosc_opalowa1 "
                            "cena_max1 ile_akc_jm1 akc_jm1";
// The second and third excise positions. They go out for an excise set and, empty, for goods never
// saved; the ordinary stored item in the first test sends only Akcyza1.
const char* const Akcyza23 = "kod_cn2 grupa_akcyzowa2 zawartosc_alkoholu2 stopien_plato2 wartosc_opalowa2 "
                             "cena_max2 ile_akc_jm2 akc_jm2 kod_cn3 grupa_akcyzowa3 zawartosc_alkoholu3 "
                             "stopien_plato3 wartosc_opalowa3 cena_max3 ile_akc_jm3 akc_jm3";

TEST_P(ZmienneEtykietTest, EveryVariableIsSentInItsOrder)
{
    const int id = Towar(u"5901234123457"_s, u"Masło"_s, "4.0650");
    TDmQORDrukarkaEtykiet& d = NowaDrukarka();
    d.DodajDoKolejki(false, nullptr, Zadanie(id, 1));
    Wyslij(d);
    EXPECT_EQ(Serwer->NazwyZmiennych(),
              Nazwy(Podstawowe) + Nazwy(Rozszerzone) + Nazwy(Zapisanego) +
                  Nazwy("przeznaczenie_eu przeznaczenie_none_eu znacznik_akcyzowy") + Nazwy(Akcyza1) +
                  Nazwy(Pochodzenie));
    EXPECT_EQ(Serwer->Wartosc(u"nazwa"_s), u"Masło"_s);
    EXPECT_EQ(Serwer->Wartosc(u"kod_kresk"_s), u"A5901234123457"_s);
    // The gross price comes from the unrounded net: 4.0650 at 23 % is 4.99995, hence 5,00.
    // Starting from the rounded 4,07 would give 5.0061 and so 5,01.
    EXPECT_EQ(Serwer->Wartosc(u"cena_det"_s), u"5,00"_s);
    EXPECT_EQ(Serwer->Wartosc(u"cena_det_netto"_s), u"4,07"_s);
    EXPECT_EQ(Serwer->Wartosc(u"stawka_vat"_s), u"23 %"_s);
    // Goods without an extra code still send the variable, as the bare letter E with nothing after
    // it.
    EXPECT_EQ(Serwer->Wartosc(u"kod_kresk_dod"_s), u"E"_s);
    EXPECT_EQ(Serwer->Wartosc(u"nazwa_skr_dod"_s), QString());
    EXPECT_EQ(Serwer->Wartosc(u"znacznik_akcyzowy"_s), u"nie"_s);
    EXPECT_EQ(Serwer->Wartosc(u"asortyment_nazwa"_s), u"Ogólny"_s);
    EXPECT_EQ(Serwer->Wartosc(u"prt_stawka"_s), u"ZW"_s);
    // The row has no quantity, which leaves the quantity itself empty while the amounts due are
    // sent as 0,00.
    EXPECT_EQ(Serwer->Wartosc(u"ilosc_towaru"_s), QString());
    EXPECT_EQ(Serwer->Wartosc(u"nalez_cena_det"_s), u"0,00"_s);

    // Goods never saved: the copy's values, the excise and origin variables empty, nothing of a stored item.
    auto nowy = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy.get());
    nowy->UstawNazwe(u"Nowy ser"_s);
    // With the id at -1 the goods can come only from the object passed in, which has no record in
    // the database.
    d.DodajDoKolejki(false, nowy.get(), Zadanie(-1, 1));
    Wyslij(d);
    QStringList puste = Nazwy("przeznaczenie_eu przeznaczenie_none_eu znacznik_akcyzowy") + Nazwy(Akcyza1) +
                        Nazwy(Akcyza23) + Nazwy(Pochodzenie);
    // 3 + 8 + 16 + 5 names. The count guards the lists themselves: a lost blank between two
    // literals would fuse two names and lower it.
    EXPECT_EQ(puste.size(), 32);
    EXPECT_EQ(Serwer->NazwyZmiennych(), Nazwy(Podstawowe) + Nazwy(Rozszerzone) + puste);
    EXPECT_EQ(Serwer->Wartosc(u"nazwa"_s), u"Nowy ser"_s);
    for (const QString& n : puste)
        EXPECT_EQ(Serwer->Wartosc(n), QString()) << n.toStdString();
}

TEST_P(ZmienneEtykietTest, CodesPricesAndRightsShapeTheValues)
{
    struct TPrzypadek {
        const char* Nazwa;
        // Applied to a plain one-label row just before it is queued, so a case states only how it
        // differs from that row.
        std::function<void(TZadanieEtykiety&)> Zadanie;
        bool Zakup;
        // Only the variables named here are compared; the others a case sends are left unchecked.
        std::map<QString, QString> Wartosci;
    };
    // The goods: 1.99 gross retail, 2.46 gross night, 1.00 net purchase, 0.5 kg a piece.
    const int id = Towar(u"5901234123457"_s, u"Jogurt"_s, "1.6179", [](TDmQORTowar& t) {
        t.UstawCeneNoc(*Currency::FromString(u"2"_s));
        t.UstawCeneEw(Currency::FromInt(1));
        t.UstawIleWCalosci(*Currency::FromString(u"0.5"_s));
    });
    auto kod = [](const char* k) {
        // The pointer is captured by value because the setter outlives this call; the literals it
        // points to last for the whole program.
        return [k](TZadanieEtykiety& z) {
            z.Kod = QString::fromLatin1(k);
            z.IleWKodzie = Currency::FromInt(1);
        };
    };
    // The letter before a code tells its kind: A for 13 digits, B for 8, C for the 11 digits that
    // get a zero in front, E for other text. Rates are in hundredths of a percent, so 800 is 8 %;
    // the gross 1.99 is kept and the net becomes 1.99 / 1.08 = 1,84. With an exchange rate of 4
    // the net 1.6179 gives 0,40 and the purchase price 0,25. With no rate the converted prices are
    // empty, not zero.
    const TPrzypadek przypadki[] = {
        {"EAN-13", kod("5900000000017"), true, {{u"kod_kresk"_s, u"A5900000000017"_s}}},
        {"EAN-8", kod("59000001"), true, {{u"kod_kresk"_s, u"B59000001"_s}}},
        {"UPC-A of 11 digits", kod("12345678901"), true, {{u"kod_kresk"_s, u"C012345678901"_s}}},
        {"letters", kod("ABC-1"), true, {{u"kod_kresk"_s, u"EABC-1"_s}}},
        {"six pieces in the code",
         [](TZadanieEtykiety& z) {
             // Prices follow the pieces in the code: 6 x 1.99 = 11,94 and 6 x 1.00 = 6,00. The
             // price per kilogram does not, and stays 1.99 / 0.5 = 3,98.
             z.Kod = u"5900000000017"_s;
             z.IleWKodzie = Currency::FromInt(6);
         },
         true,
         {{u"cena_det"_s, u"11,94"_s}, {u"cena_zak"_s, u"6,00"_s}, {u"cena_za_"_s, u"3,98"_s}}},
        {"1.0004 pieces count as one",
         [](TZadanieEtykiety& z) {
             z.Kod = u"5900000000017"_s;
             z.IleWKodzie = *Currency::FromString(u"1.0004"_s);
         },
         true,
         {{u"cena_det"_s, u"1,99"_s}, {u"cena_zak"_s, u"1,00"_s}}},
        {"night price level",
         [](TZadanieEtykiety& z) { z.PoziomCen = 3; },
         true,
         {{u"cena_det"_s, u"2,46"_s}, {u"cena_noc"_s, u"2,46"_s}}},
        {"a price level beyond 4", [](TZadanieEtykiety& z) { z.PoziomCen = 5; }, true,
         {{u"cena_det"_s, u"1,99"_s}}},
        {"the goods' own VAT rate given",
         [](TZadanieEtykiety& z) { z.StawkaVat = 2300; },
         true,
         {{u"cena_det"_s, u"1,99"_s}, {u"cena_det_netto"_s, u"1,62"_s}, {u"stawka_vat"_s, u"23 %"_s}}},
        {"another VAT rate keeps the gross prices",
         [](TZadanieEtykiety& z) { z.StawkaVat = 800; },
         true,
         {{u"cena_det"_s, u"1,99"_s},
          {u"cena_det_netto"_s, u"1,84"_s},
          {u"cena_noc"_s, u"2,46"_s},
          {u"cena_zak"_s, u"1,00"_s},
          {u"stawka_vat"_s, u"8 %"_s}}},
        {"per kilogram",
         [](TZadanieEtykiety&) {},
         true,
         {{u"cena_za_"_s, u"3,98"_s}, {u"cena_jedn_det_netto"_s, u"3,24"_s}}},
        {"a quantity",
         [](TZadanieEtykiety& z) { z.Ilosc = Currency::FromInt(3); },
         true,
         {{u"nalez_cena_det"_s, u"5,97"_s}, {u"ilosc_towaru"_s, u"3,000"_s}}},
        {"no exchange rate",
         [](TZadanieEtykiety& z) { z.WalutaNazwa = u"Euro"_s; },
         true,
         {{u"waluta_nazwa"_s, u"Euro"_s},
          {u"cena_det_waluta_netto"_s, QString()},
          {u"cena_det_waluta_brutto"_s, QString()}}},
        {"a rate of 4",
         [](TZadanieEtykiety& z) { z.WalutaKurs = Currency::FromInt(4); },
         true,
         {{u"cena_det_waluta_netto"_s, u"0,40"_s}, {u"cena_zak_waluta_netto"_s, u"0,25"_s}}},
        {"without the purchase right",
         [](TZadanieEtykiety& z) { z.WalutaKurs = Currency::FromInt(4); },
         false,
         {{u"cena_zak"_s, QString()},
          {u"nalez_cena_zak"_s, QString()},
          {u"nalez_cena_zak_netto"_s, QString()},
          {u"pprom_zak_cena_zak_netto"_s, QString()},
          {u"pprom_zak_cena_zak_brutto"_s, QString()},
          {u"cena_zak_waluta_netto"_s, QString()},
          {u"cena_zak_waluta_brutto"_s, QString()},
          {u"cena_zak_walpprom_netto"_s, QString()},
          {u"cena_zak_walpprom_brutto"_s, QString()},
          {u"prt_cena_zak_netto"_s, QString()},
          {u"cena_det"_s, u"1,99"_s},
          {u"cena_det_waluta_netto"_s, u"0,40"_s}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        // A new printer for each case, so no setting or queued row of one case reaches the next.
        TDmQORDrukarkaEtykiet& d = NowaDrukarka();
        TZadanieEtykiety z = Zadanie(id, 1);
        p.Zadanie(z);
        d.DodajDoKolejki(false, nullptr, z);
        Wyslij(d, p.Zakup);
        for (const auto& [nazwa, wartosc] : p.Wartosci)
            EXPECT_EQ(Serwer->Wartosc(nazwa), wartosc) << nazwa.toStdString();
    }
}

TEST_P(ZmienneEtykietTest, TheExtraCodeIsTheRowsOrTheLastOne)
{
    const int id = Towar(u"5901234123457"_s, u"Kefir"_s, "2.00", [](TDmQORTowar& t) {
        // The order of adding gives the indexes 0, 1 and 2 that the rows below refer to.
        t.DodajKodDod(u"2000000000015"_s, u"PIERWSZY"_s);
        t.DodajKodDod(u"2000000000022"_s, u"DRUGI"_s);
        t.DodajKodDod(u"2000000000039"_s, u"TRZECI"_s);
    });
    // An index of -1 picks the last code, 0 the first. With three codes, 3 is one past the end and
    // gives the same bare E and empty short name as goods without extra codes.
    const struct {
        int Indeks;
        const char* Kod;
        const char* Skrot;
    } przypadki[] = {
        {-1, "A2000000000039", "TRZECI"},
        {0, "A2000000000015", "PIERWSZY"},
        {3, "E", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Indeks);
        TDmQORDrukarkaEtykiet& d = NowaDrukarka();
        TZadanieEtykiety z = Zadanie(id, 1);
        z.KodDodatkowyIdx = p.Indeks;
        d.DodajDoKolejki(false, nullptr, z);
        Wyslij(d);
        EXPECT_EQ(Serwer->Wartosc(u"kod_kresk_dod"_s), QString::fromLatin1(p.Kod));
        EXPECT_EQ(Serwer->Wartosc(u"nazwa_skr_dod"_s), QString::fromLatin1(p.Skrot));
        EXPECT_EQ(Serwer->Wartosc(u"pref_plu_dod"_s), u"0"_s);
    }
}

// The gross price per kilogram is rounded to the grosz once: 1.6179 net at 23 % for 0.458 kg is 4.34502, not
// 4.34 by way of the net 3.5325 per kilogram.
TEST_P(ZmienneEtykietTest, ThePerWholePriceIsRoundedOnce)
{
    const int id = Towar(u"5901234123457"_s, u"Ser"_s, "1.6179",
                         [](TDmQORTowar& t) { t.UstawIleWCalosci(*Currency::FromString(u"0.458"_s)); });
    TDmQORDrukarkaEtykiet& d = NowaDrukarka();
    d.DodajDoKolejki(false, nullptr, Zadanie(id, 1));
    Wyslij(d);
    // The rounded gross price would not do as a start either: 1.99 / 0.458 is 4.34498, which
    // rounds to 4,34. The full 1.990017 has to be divided.
    EXPECT_EQ(Serwer->Wartosc(u"cena_za_"_s), u"4,35"_s);
}

TEST_P(ZmienneEtykietTest, PiecesPerWholeOfZeroLeaveThePerWholePricesEmpty)
{
    // No setup is passed, so the pieces per whole stay at zero, a value the price must not be
    // divided by.
    const int id = Towar(u"5901234123457"_s, u"Woda"_s, "1.6179");
    TDmQORDrukarkaEtykiet& d = NowaDrukarka();
    d.DodajDoKolejki(false, nullptr, Zadanie(id, 1));
    Wyslij(d);
    for (const char* n : {"cena_za_", "cena_za_hurt", "cena_za_noc", "cena_za_dod"})
        EXPECT_EQ(Serwer->Wartosc(QString::fromLatin1(n)), QString()) << n;
    // The unit price does not become empty in this case: it falls back to the plain net price,
    // 1.6179 rounded to 1,62.
    EXPECT_EQ(Serwer->Wartosc(u"cena_jedn_det_netto"_s), u"1,62"_s);
}

// The label marks a novelty as the goods list does: from its start, for its number of days.
TEST_P(ZmienneEtykietTest, ANoveltyIsMarkedFromItsStartForItsDays)
{
    // Read once, so that the cases count from the same moment. The value is in days, which makes
    // -1 yesterday and 1 tomorrow.
    const double dzis = TDateTime::Now().Value();
    const struct {
        double OdDni;
        int Przez;
        const char* Nowosc;
    } przypadki[] = {
        {-1, 5, "Nowość"},
        {1, 5, ""},
        {-10, 10, ""},
        {-1, 0, ""},
    };
    int kod = 20001;
    for (const auto& p : przypadki) {
        // The counter gives the goods of each case a code of their own.
        const int id = Towar(QString::number(kod++), u"Nowalijki"_s, "2.00", [&](TDmQORTowar& t) {
            t.UstawNowoscOd(TDateTime(dzis + p.OdDni));
            t.UstawNowoscPrzez(p.Przez);
        });
        TDmQORDrukarkaEtykiet& d = NowaDrukarka();
        d.DodajDoKolejki(false, nullptr, Zadanie(id, 1));
        Wyslij(d);
        EXPECT_EQ(Serwer->Wartosc(u"nowosc"_s), QString::fromUtf8(p.Nowosc)) << p.OdDni << " " << p.Przez;
    }
}

// The goods card queues a copy of its record, which carries no category and no novelty: a stored item's
// own data must still reach its label as they do when the item is queued by its id.
TEST_P(ZmienneEtykietTest, AStoredItemsGoodsDataAreTheSameFromItsCardAsByItsId)
{
    Baza().ExecSQL(u"insert into Kategoria (Nazwa) values ('Nabiał')"_s);
    // Has to be read before the next insert, since it gives the id of the latest one.
    const int kategoria = Baza().PobierzAutoId();
    Baza().ExecSQL(
        u"insert into Kontrahent (Nazwa, Skrot, Kod) values ('Mleczarnia Północ', 'MLECZ', 'M01')"_s);
    const int producent = Baza().PobierzAutoId();
    const int id = Towar(u"5901234123457"_s, u"Masło"_s, "4.00", [&](TDmQORTowar& t) {
        t.UstawKatId(kategoria);
        t.UstawProducenta(producent);
        t.UstawNowoscOd(TDateTime(TDateTime::Now().Value() - 1));
        t.UstawNowoscPrzez(5);
    });
    auto karta = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy.get());
    karta->Wczytaj(id);
    // The first pass queues by id, the second from the card. The cast is needed because a braced
    // list must have one element type, and a plain nullptr would not match the card's pointer.
    for (TDmQORTowar* zKarty : {static_cast<TDmQORTowar*>(nullptr), karta.get()}) {
        TDmQORDrukarkaEtykiet& d = NowaDrukarka();
        // For the card the row's id is -1, so the link to the stored record can come only from the
        // card's own data.
        d.DodajDoKolejki(false, zKarty, Zadanie(zKarty ? -1 : id, 1));
        Wyslij(d);
        const char* skad = zKarty ? "card" : "id";
        EXPECT_EQ(Serwer->Wartosc(u"asortyment_nazwa"_s), u"Ogólny"_s) << skad;
        EXPECT_EQ(Serwer->Wartosc(u"kategoria_nazwa"_s), u"Nabiał"_s) << skad;
        EXPECT_EQ(Serwer->Wartosc(u"producent_nazwa"_s), u"Mleczarnia Północ"_s) << skad;
        EXPECT_EQ(Serwer->Wartosc(u"nowosc"_s), u"Nowość"_s) << skad;
    }
}

TEST_P(ZmienneEtykietTest, AnExciseSetWithOneItemSendsTheCNCodeForTheOtherTwo)
{
    Baza().ExecSQL(u"insert into GrupaAkcyzowa (Kod, Nazwa, AkcJM, DodJM, PrefiksyCN) "
                   "values ('P', 'Piwo', 'hl', '', '2203')"_s);
    const int grupa = Baza().PobierzAutoId();
    const int id = Towar(u"5901234123457"_s, u"Piwo jasne"_s, "3.00", [grupa](TDmQORTowar& t) {
        t.UstawKodCN(u"22030001"_s);
        // The value 2 makes the goods an excise set, reported as "zestaw". A set sends all three
        // excise positions even though only one item is added here.
        t.UstawAkcyzowy(2);
        t.DodajAkcyze(grupa);
    });
    TDmQORDrukarkaEtykiet& d = NowaDrukarka();
    d.DodajDoKolejki(false, nullptr, Zadanie(id, 1));
    Wyslij(d);
    const QStringList nazwy = Serwer->NazwyZmiennych();
    // 8 names of the first position and 16 of the other two, taken as one unbroken run from
    // kod_cn1.
    EXPECT_EQ(nazwy.mid(nazwy.indexOf(u"kod_cn1"_s), 24), Nazwy(Akcyza1) + Nazwy(Akcyza23));
    EXPECT_EQ(Serwer->Wartosc(u"znacznik_akcyzowy"_s), u"zestaw"_s);
    EXPECT_EQ(Serwer->Wartosc(u"kod_cn1"_s), u"22030001"_s);
    EXPECT_EQ(Serwer->Wartosc(u"grupa_akcyzowa1"_s), u"[P]Piwo"_s);
    // Positions with no item of their own fall back to the CN code of the goods, while their group
    // data stay empty.
    EXPECT_EQ(Serwer->Wartosc(u"kod_cn2"_s), u"22030001"_s);
    EXPECT_EQ(Serwer->Wartosc(u"kod_cn3"_s), u"22030001"_s);
    EXPECT_EQ(Serwer->Wartosc(u"grupa_akcyzowa3"_s), QString());
}

TEST_P(ZmienneEtykietTest, AnExciseItemOfADeletedGroupSendsItsCNCodeWithoutGroupData)
{
    const int id = Towar(u"5901234123457"_s, u"Piwo jasne"_s, "3.00", [](TDmQORTowar& t) {
        t.UstawKodCN(u"22030001"_s);
        t.UstawAkcyzowy(2);
        // This test inserts no excise group, so the two ids point to no record, as they would
        // after the group was deleted.
        t.DodajAkcyze(4711);
        t.DodajAkcyze(4712);
        // Index 1 is the second item. It has its own CN code, whereas the first is sent with the
        // code of the goods.
        t.PodajAkcyze(1)->UstawKodCN(u"22030002"_s);
    });
    TDmQORDrukarkaEtykiet& d = NowaDrukarka();
    d.DodajDoKolejki(false, nullptr, Zadanie(id, 1));
    Wyslij(d);
    EXPECT_EQ(Serwer->Wartosc(u"kod_cn1"_s), u"22030001"_s);
    EXPECT_EQ(Serwer->Wartosc(u"kod_cn2"_s), u"22030002"_s);
    for (const QString& nazwa : {u"grupa_akcyzowa1"_s, u"ile_akc_jm1"_s, u"akc_jm2"_s, u"cena_max2"_s})
        EXPECT_EQ(Serwer->Wartosc(nazwa), QString()) << nazwa.toStdString();
}

TEST_P(ZmienneEtykietTest, AWeighedCodeCarriesTheRowsMassWhenTheSettingAsks)
{
    // Describes weighed codes that begin with 27: five fixed digits after the prefix, then a value
    // with three decimal places.
    Baza().ExecSQL(
        u"insert into KodWazony (Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie) "
        u"values (27, 'Waga', 5, 0, 0, 3)"_s);
    const int id = Towar(u"5901234123457"_s, u"Ser na wagę"_s, "20.00");
    // With the setting at 2, the mass 1.25 becomes 1250, is padded to 01250 and put after 2712345;
    // the check digit 8 completes 13 digits, hence the letter A. With 0 the question marks are
    // simply dropped, and the seven digits left are sent as E.
    for (const auto& [parametr, kod] : {std::pair{2, u"A2712345012508"_s}, std::pair{0, u"E2712345"_s}}) {
        Wykazy->PodajParametr(18)->SetAsInteger(parametr);
        TDmQORDrukarkaEtykiet& d = NowaDrukarka();
        TZadanieEtykiety z = Zadanie(id, 1);
        z.Kod = u"2712345??????"_s;
        z.IleWKodzie = Currency::FromInt(1);
        z.EtykKoduWazZMasa = true;
        z.Ilosc = *Currency::FromString(u"1.25"_s);
        d.DodajDoKolejki(false, nullptr, z);
        Wyslij(d);
        EXPECT_EQ(Serwer->Wartosc(u"kod_kresk"_s), kod);
    }
}

TEST_P(ZmienneEtykietTest, ThePricesBeforeAPromotionAreTheOldOnesWhileItsEntryIsInForce)
{
    Baza().ExecSQL(u"insert into HarmWpis (HarmTyp, Nazwa, Aktywny, Uwzgledniony, WaznyOd, WaznyDo) "
                   "values (0, 'Lato', 1, 1, '2026-05-10 08:30:00.000', '2026-05-20 23:59:00.000')"_s);
    const int harmId = Baza().PobierzAutoId();
    const int id = Towar(u"5901234123457"_s, u"Lody"_s, "4.00", [](TDmQORTowar& t) {
        t.UstawCeneNoc(Currency::FromInt(5));
        t.UstawCeneDod(Currency::FromInt(6));
    });
    TDmQORDrukarkaEtykiet& d = NowaDrukarka();
    d.DodajDoKolejki(false, nullptr, Zadanie(id, 1));
    Wyslij(d);
    // With no old prices stored, the prices before the promotion are the current ones, 5 and 6,
    // and the promotion has no name.
    EXPECT_EQ(Serwer->Wartosc(u"pprom_sp_cena_noc_netto"_s), u"5,00"_s);
    EXPECT_EQ(Serwer->Wartosc(u"pprom_sp_cena_dod_netto"_s), u"6,00"_s);
    EXPECT_EQ(Serwer->Wartosc(u"promocja_sp_nazwa"_s), QString());

    TQORTowStareCeny stare;
    // Ties the old prices to the entry inserted above, from which the label takes the promotion's
    // name and dates.
    stare.HarmId = harmId;
    stare.CenaDet = Currency::FromInt(7);
    stare.CenaNoc = Currency::FromInt(8);
    stare.CenaDod = Currency::FromInt(9);
    // Stored only after the first run, so the two runs differ in nothing but these old prices.
    stare.Zapisz(Wykazy.get(), id, false);
    d.DodajDoKolejki(false, nullptr, Zadanie(id, 1));
    Wyslij(d);
    EXPECT_EQ(Serwer->Wartosc(u"pprom_sp_cena_noc_netto"_s), u"8,00"_s);
    EXPECT_EQ(Serwer->Wartosc(u"pprom_sp_cena_dod_netto"_s), u"9,00"_s);
    // The old net price with the goods' tax added: 7 x 1.23 = 8,61.
    EXPECT_EQ(Serwer->Wartosc(u"pprom_sp_cena_det_brutto"_s), u"8,61"_s);
    EXPECT_EQ(Serwer->Wartosc(u"promocja_sp_nazwa"_s), u"Lato"_s);
    EXPECT_EQ(Serwer->Wartosc(u"promocja_sp_od"_s), u"2026-05-10"_s);
    EXPECT_EQ(Serwer->Wartosc(u"promocja_sp_do_HM"_s), u"23:59:00"_s);
    // The purchase side has no entry: the row's own name and the goods' stored purchase price.
    EXPECT_EQ(Serwer->Wartosc(u"promocja_zak_nazwa"_s), QString());
}

TEST_P(ZmienneEtykietTest, TheProducerTheCountryAndTheCurrencyComeFromTheirRecords)
{
    Baza().ExecSQL(
        u"insert into Kontrahent (Nazwa, Skrot, Kod) values ('Mleczarnia Północ', 'MLECZ', 'M01')"_s);
    const int producent = Baza().PobierzAutoId();
    // The code is stored with blanks around it on purpose: the goods must still be recognised as
    // Polish.
    Baza().ExecSQL(u"insert into Kraj (Kod, Nazwa) values (' PL ', 'Polska')"_s);
    const int kraj = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into Waluta (Kod, Nazwa, Kurs) values ('EUR', 'Euro', 4)"_s);
    const int euro = Baza().PobierzAutoId();
    const int id = Towar(u"5901234123457"_s, u"Masło"_s, "4.00", [&](TDmQORTowar& t) {
        t.UstawProducenta(producent);
        t.UstawKrajIdPochodzenia(kraj);
    });
    TDmQORDrukarkaEtykiet& d = NowaDrukarka();
    TZadanieEtykiety z = Zadanie(id, 1);
    // Only the id is given; the name, the code and the rate of 4 have to come from the currency's
    // record.
    z.WalutaId = euro;
    d.DodajDoKolejki(false, nullptr, z);
    // Called before the run, so that the euro variables have a rate: 4.00 net is 4.92 gross, and
    // 4.92 / 4 gives 1,23. This rate is separate from the row's currency, which merely happens to
    // be the euro as well.
    d.WczytajKursEuro();
    Wyslij(d);
    const std::map<QString, QString> oczekiwane = {
        {u"producent_ns"_s, u"MLECZ"_s},
        {u"producent_kod"_s, u"M01"_s},
        {u"producent_nazwa"_s, u"Mleczarnia Północ"_s},
        {u"produkt_polski"_s, u"1"_s},
        {u"nazwa_kraju_pochodzenia"_s, u"Polska"_s},
        {u"waluta_nazwa"_s, u"Euro"_s},
        {u"waluta_kod"_s, u"EUR"_s},
        {u"cena_det_waluta_netto"_s, u"1,00"_s},
        {u"cena_det_waluta_brutto"_s, u"1,23"_s},
        {u"kurs_euro"_s, u"4,0000"_s},
        {u"cena_w_euro"_s, u"1,23"_s},
    };
    for (const auto& [nazwa, wartosc] : oczekiwane)
        EXPECT_EQ(Serwer->Wartosc(nazwa), wartosc) << nazwa.toStdString();
}

TRELVO_NA_OBU_SILNIKACH(ZmienneEtykietTest);

} // namespace
