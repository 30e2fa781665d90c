/*
 * Fills the variables of one label from the queue row at the front, the goods loaded by the print
 * step and the data fetched by the other methods of the class. UstawZmienneEtykiety sends them
 * name by name in three stages: a base set, an extended set, and the data of a stored goods item,
 * which is reached only when the goods id is at least 1. Net prices are the starting point; gross,
 * per-unit and currency values are derived from them on the way. Missing dates, prices without a
 * usable rate and purchase prices hidden by CzyWidziCenyZakupu go out as empty text under their
 * usual names.
 */
#include "printing/DmQORDrukarkaEtykiet.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "framework/Liczby.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORListaTowarowBufora.h"

#include <QDate>
#include <QDateTime>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace DmQORDrukarkaEtykiet_Zmienne_detail
{

// UstawZmienneEtykiety adds the position number to each stem, as in kod_cn1, and pairs the stems
// by index with its array of values, so the order here and there must stay the same.
const std::array<const char*, 8> RdzenieAkcyzy = {"kod_cn",        "grupa_akcyzowa",  "zawartosc_alkoholu",
                                                  "stopien_plato", "wartosc_opalowa", "cena_max",
                                                  "ile_akc_jm",    "akc_jm"};

QString Data(TDateTime d)
{
    // A value below 1 counts as no date, since TDateTime holds days in its whole part and the time
    // in its fraction.
    return d.Value() < 1 ? QString() : TdtTools::ToString(d, TdtTools::dtfDate);
}

QString Czas(TDateTime d)
{
    return d.Value() < 1 ? QString() : TdtTools::ToString(d, TdtTools::dtfTime);
}

QString Cena(Currency c)
{
    return FormatujCene(false, c);
}

// A price in a currency; without a rate there is no such price, rather than one ten thousand times too high.
std::optional<Currency> NaWalute(Currency cena, Currency kurs)
{
    if (kurs <= Currency())
        return std::nullopt;
    return (cena / kurs).Round(4);
}

} // namespace DmQORDrukarkaEtykiet_Zmienne_detail

namespace zm = DmQORDrukarkaEtykiet_Zmienne_detail;

// Expects DSKolejka to hold the row being printed at its front, and FTowIdWiersza and PodajTowar()
// to be set for that row already; KrokWydruku does this before the call and removes the row only
// afterwards. The count in ile goes out as ilosc and changes nothing else.
void TDmQORDrukarkaEtykiet::UstawZmienneEtykiety(int ile)
{
    // These five names are sent with false as the last argument of UstawZmienna, as KrokWydruku
    // does for the format; other names get true, so a new variable falls in the second group
    // unless it is added here.
    static const QStringList scisle = {u"nazwa"_s, u"kod_kresk"_s, u"cena_det"_s, u"cena_det_netto"_s,
                                       u"stawka_vat"_s};
    auto wyslij = [this](const QString& nazwa, const QString& wartosc) {
        UstawZmienna(wartosc, nazwa, !scisle.contains(nazwa));
    };
    const bool zakup = CzyWidziCenyZakupu;
    // Keeps the variable but blanks its value when purchase prices are hidden, so a purchase price
    // must go through this and not through wyslij.
    auto wyslijZakup = [&](const QString& nazwa, const QString& wartosc) {
        wyslij(nazwa, zakup ? wartosc : QString());
    };
    auto tl = [](const char* id, const QString& tekst) {
        return TMLgTools::GetString(u"QorWyDok_DQorEtyk"_s, QString::fromLatin1(id), tekst);
    };

    TDmQORTowar& g = PodajTowar();
    const TWierszKolejkiEtykiet& w = DSKolejka.front();
    const int towId = FTowIdWiersza;

    // --- base set ---
    wyslij(u"ilosc"_s, QString::number(ile));
    wyslij(u"nazwa"_s, g.PodajNazwe());
    const TCeny ceny = PodajCenyTowaru();
    const int r = ceny.Stawka;
    // Takes a net price and adds the tax at rate r while formatting; a price that is already gross
    // must not be passed in.
    auto brutto = [r](Currency c) { return FormatujCeneBrutto(r, false, c); };
    QString kod = ceny.Kod;
    QString litera;
    const int rodzaj = PodajTypKoduKreskowego(kod, litera);
    // A missing, zero or negative quantity becomes 0, and the nalez_ amounts then come out as
    // zero. With 0.375 and a net price of 12.50 the amount is 4.6875 before formatting.
    const Currency m = w.IloscTowaru && *w.IloscTowaru > Currency() ? w.IloscTowaru->Round(3) : Currency();
    const int parametr18 = PodajWykazy()->PodajParametr(18)->GetAsInteger();
    // A code built with the quantity m is tried only for code type 5, a row with EtykKoduWazZMasa
    // set, and parameter 18 equal to 2 or 3. If ZbudujKodWazony returns false, the ordinary code
    // and its letter stay.
    if (rodzaj == 5 && w.EtykKoduWazZMasa != 0 && (parametr18 == 2 || parametr18 == 3)) {
        auto wazone = Utworz<TDmQORListaKodowWazonych>(nullptr, false, PodajWykazy());
        wazone->Wczytaj();
        QString zMasa = ceny.Kod;
        if (wazone->ZbudujKodWazony(zMasa, m)) {
            kod = zMasa;
            litera = u"A"_s;
        }
    }
    wyslij(u"kod_kresk"_s, litera + kod);
    wyslij(u"pref_plu"_s, QString::number(ceny.PrefPLU));
    wyslij(u"cena_det"_s, brutto(ceny.CenaDet));
    wyslij(u"cena_det_netto"_s, zm::Cena(ceny.CenaDet));
    wyslij(u"stawka_vat"_s, FormatujStawkeVat(r, true));
    QString producentSkrot, producentKod;
    PodajProducenta(producentSkrot, producentKod);
    wyslij(u"producent_ns"_s, producentSkrot);
    wyslij(u"producent_kod"_s, producentKod);
    {
        // Working copies: PrzeliczCenyNaSztuke changes them for a row with its own code, while the
        // prices sent later are read from ceny again.
        Currency d = ceny.CenaDet, h = ceny.CenaHurt, n = ceny.CenaNoc, a = ceny.CenaDod;
        const Currency ileWCalosci = g.PodajIleWCalosci();
        if (w.Kod && !w.Kod->trimmed().isEmpty())
            PrzeliczCenyNaSztuke(d, h, n, a, r);
        const char* nazwy[] = {"cena_za_", "cena_za_hurt", "cena_za_noc", "cena_za_dod"};
        const Currency wartosci[] = {d, h, n, a};
        // The gross price per whole in one rounding: the net one kept to four places first would round twice.
        const Currency doBrutto = ObliczBrutto(r, Currency::FromInt(1));
        // At a tax rate of 23% doBrutto is 1.23, so a net price of 10.00 and 0.75 in a whole give
        // 10.00 * 1.23 / 0.75 = 16.40. Without a positive ileWCalosci there is nothing to divide
        // by and the value is empty.
        for (int i = 0; i < 4; ++i)
            wyslij(QString::fromLatin1(nazwy[i]),
                   ileWCalosci > Currency()
                       ? zm::Cena(Currency::MulDiv(wartosci[i], doBrutto, ileWCalosci, 2))
                       : QString());
    }

    // --- extended set ---
    wyslij(u"nazwa_skr"_s, g.PodajSkrot());
    TKodDodatkowy dodatkowy;
    if (towId != -1)
        dodatkowy = PodajKodDodatkowy(towId);
    {
        QString x = dodatkowy.Kod;
        QString literaX;
        PodajTypKoduKreskowego(x, literaX);
        wyslij(u"kod_kresk_dod"_s, literaX + x);
    }
    wyslij(u"pref_plu_dod"_s, QString::number(dodatkowy.PLU));
    wyslij(u"nazwa_skr_dod"_s, dodatkowy.Skrot);
    const Currency z = ceny.CenaEw, d = ceny.CenaDet, h = ceny.CenaHurt, n = ceny.CenaNoc, a = ceny.CenaDod;
    wyslij(u"cena_hurt"_s, brutto(h));
    wyslij(u"cena_noc"_s, brutto(n));
    wyslij(u"cena_dod"_s, brutto(a));
    wyslijZakup(u"cena_zak"_s, zm::Cena(z));
    wyslij(u"cena_hurt_netto"_s, zm::Cena(h));
    wyslij(u"cena_noc_netto"_s, zm::Cena(n));
    wyslij(u"cena_dod_netto"_s, zm::Cena(a));
    wyslijZakup(u"nalez_cena_zak"_s, brutto(z * m));
    wyslij(u"nalez_cena_det"_s, brutto(d * m));
    wyslij(u"nalez_cena_hurt"_s, brutto(h * m));
    wyslij(u"nalez_cena_noc"_s, brutto(n * m));
    wyslij(u"nalez_cena_dod"_s, brutto(a * m));
    wyslijZakup(u"nalez_cena_zak_netto"_s, zm::Cena(z * m));
    wyslij(u"nalez_cena_det_netto"_s, zm::Cena(d * m));
    wyslij(u"nalez_cena_hurt_netto"_s, zm::Cena(h * m));
    wyslij(u"nalez_cena_noc_netto"_s, zm::Cena(n * m));
    wyslij(u"nalez_cena_dod_netto"_s, zm::Cena(a * m));
    // PrzeliczCenyNaJednostke overwrites its arguments, so it gets copies; d, h, n and a are still
    // needed for the promotion and currency prices below, and the results are used again for the
    // unit prices in the currency.
    Currency jd = d, jh = h, jn = n, ja = a;
    PrzeliczCenyNaJednostke(jd, jh, jn, ja);
    wyslij(u"cena_jedn_det_netto"_s, zm::Cena(jd));
    wyslij(u"cena_jedn_hurt_netto"_s, zm::Cena(jh));
    wyslij(u"cena_jedn_noc_netto"_s, zm::Cena(jn));
    wyslij(u"cena_jedn_dod_netto"_s, zm::Cena(ja));
    for (int i = 1; i <= 4; ++i)
        wyslij(u"opis_"_s + QString::number(i), g.PodajOpis(i));
    wyslij(u"nazwa_botaniczna"_s, g.PodajNazweBotaniczna());
    wyslij(u"notatki"_s, g.PodajNotatki());
    wyslij(u"sww"_s, g.PodajIndeks1());
    wyslij(u"pkwiu"_s, g.PodajIndeks2());
    // Read once, so that the printed date, the printed time and the novelty check further down
    // agree even when the label is made around midnight.
    const TDateTime teraz = TDateTime::Now();
    wyslij(u"data_biez"_s, zm::Data(teraz));
    wyslij(u"czas_biez"_s, zm::Czas(teraz));
    wyslij(u"jm"_s, g.PodajNazweJednostki());
    const TDaneDostawy dostawa = PodajDaneDostawy();
    wyslij(u"termin_wazn"_s, zm::Data(dostawa.TermWazn));
    wyslij(u"data_dok"_s, zm::Data(dostawa.DataDok));
    wyslij(u"dostawca_ns"_s, dostawa.NazwaDostawcy);
    wyslij(u"dostawca_kod"_s, dostawa.KodDostawcy);
    wyslij(u"kurs_euro"_s, FormatujKurs(false, KursEuro));
    {
        // The gross price is converted, not the net one, and then taken back to net because brutto
        // adds the tax again. Net 10.00 at 23% is 12.30; at a rate of 4.30 that gives 2.8605,
        // rounded to 2.86, and the label shows 2.86.
        const Currency gb = ObliczBrutto(r, d).Round(2);
        const auto e = zm::NaWalute(gb, KursEuro);
        wyslij(u"cena_w_euro"_s, e ? brutto(ObliczNetto(r, e->Round(2))) : QString());
    }
    wyslij(u"nr_dok"_s, dostawa.NrDok);
    wyslij(u"nr_faktury"_s, dostawa.NrFakt);
    wyslij(u"opis_partii_1"_s, dostawa.Opis1);
    wyslij(u"opis_partii_2"_s, dostawa.Opis2);
    wyslij(u"opis_partii_3"_s, dostawa.Opis3);
    wyslij(u"ilosc_towaru"_s, dostawa.Ilosc > Currency()
                                  ? FormatujIlosc(g.PodajPrecyzjeJednostki(), true, dostawa.Ilosc)
                                  : QString());
    wyslij(u"data_kursu_euro"_s, zm::Data(CzasSerwera));
    TStareCeny stare;
    // Preset with the current prices, so a price that PodajStareCeny leaves alone is sent as equal
    // to today's instead of as zero.
    stare.Det = d;
    stare.Hurt = h;
    stare.Noc = n;
    stare.Dod = a;
    stare.Zak = z;
    PodajStareCeny(towId, stare);
    wyslij(u"promocja_sp_nazwa"_s, stare.NazwaSp);
    wyslij(u"promocja_sp_od"_s, zm::Data(stare.OdSp));
    wyslij(u"promocja_sp_do"_s, zm::Data(stare.DoSp));
    wyslij(u"promocja_sp_od_HM"_s, zm::Czas(stare.OdSp));
    wyslij(u"promocja_sp_do_HM"_s, zm::Czas(stare.DoSp));
    // Supplies the middle of the variable names and fixes the order det, hurt, noc, dod;
    // przedPromocja, sprzedazy and jednostkowe are read with the same index and must follow it.
    const char* poziomy[] = {"det", "hurt", "noc", "dod"};
    const Currency przedPromocja[] = {stare.Det, stare.Hurt, stare.Noc, stare.Dod};
    for (int i = 0; i < 4; ++i)
        wyslij(u"pprom_sp_cena_%1_netto"_s.arg(QLatin1String(poziomy[i])), zm::Cena(przedPromocja[i]));
    for (int i = 0; i < 4; ++i)
        wyslij(u"pprom_sp_cena_%1_brutto"_s.arg(QLatin1String(poziomy[i])), brutto(przedPromocja[i]));
    wyslij(u"promocja_zak_nazwa"_s, stare.NazwaZak);
    wyslij(u"promocja_zak_od"_s, zm::Data(stare.OdZak));
    wyslij(u"promocja_zak_do"_s, zm::Data(stare.DoZak));
    wyslij(u"promocja_zak_od_HM"_s, zm::Czas(stare.OdZak));
    wyslij(u"promocja_zak_do_HM"_s, zm::Czas(stare.DoZak));
    wyslijZakup(u"pprom_zak_cena_zak_netto"_s, zm::Cena(stare.Zak));
    wyslijZakup(u"pprom_zak_cena_zak_brutto"_s, brutto(stare.Zak));
    const TDaneWaluty waluta = PodajDaneWaluty();
    wyslij(u"waluta_nazwa"_s, waluta.Nazwa);
    wyslij(u"waluta_kod"_s, waluta.Kod);
    wyslij(u"waluta_kurs"_s, FormatujKurs(true, waluta.Kurs));
    wyslij(u"waluta_data_kursu"_s, zm::Data(waluta.DataKursu));
    auto walNetto = [&](Currency c) {
        const auto v = zm::NaWalute(c, waluta.Kurs);
        return v ? zm::Cena(*v) : QString();
    };
    // Converts the net price and adds the tax after that, unlike cena_w_euro, which converts the
    // rounded gross; the two ways can differ by a hundredth.
    auto walBrutto = [&](Currency c) {
        const auto v = zm::NaWalute(c, waluta.Kurs);
        return v ? brutto(*v) : QString();
    };
    const Currency sprzedazy[] = {d, h, n, a};
    for (int i = 0; i < 4; ++i)
        wyslij(u"cena_%1_waluta_netto"_s.arg(QLatin1String(poziomy[i])), walNetto(sprzedazy[i]));
    wyslijZakup(u"cena_zak_waluta_netto"_s, walNetto(z));
    for (int i = 0; i < 4; ++i)
        wyslij(u"cena_%1_waluta_brutto"_s.arg(QLatin1String(poziomy[i])), walBrutto(sprzedazy[i]));
    wyslijZakup(u"cena_zak_waluta_brutto"_s, walBrutto(z));
    for (int i = 0; i < 4; ++i)
        wyslij(u"cena_%1_walpprom_netto"_s.arg(QLatin1String(poziomy[i])), walNetto(przedPromocja[i]));
    wyslijZakup(u"cena_zak_walpprom_netto"_s, walNetto(stare.Zak));
    for (int i = 0; i < 4; ++i)
        wyslij(u"cena_%1_walpprom_brutto"_s.arg(QLatin1String(poziomy[i])), walBrutto(przedPromocja[i]));
    wyslijZakup(u"cena_zak_walpprom_brutto"_s, walBrutto(stare.Zak));
    const Currency jednostkowe[] = {jd, jh, jn, ja};
    for (int i = 0; i < 4; ++i)
        wyslij(u"cena_%1_jed_wal_netto"_s.arg(QLatin1String(poziomy[i])), walNetto(jednostkowe[i]));

    // --- goods not stored: the excise and origin variables empty, nothing of the stored goods ---
    if (towId < 1) {
        for (const char* nazwa : {"przeznaczenie_eu", "przeznaczenie_none_eu", "znacznik_akcyzowy"})
            wyslij(QString::fromLatin1(nazwa), QString());
        for (int pozycja = 1; pozycja <= 3; ++pozycja)
            for (const char* rdzen : zm::RdzenieAkcyzy)
                wyslij(QString::fromLatin1(rdzen) + QString::number(pozycja), QString());
        for (const char* nazwa : {"produkt_polski", "nazwa_kraju_pochodzenia", "kod_kraju_pochodzenia",
                                  "zdjecie_flagi", "zdjecie_towaru"})
            wyslij(QString::fromLatin1(nazwa), QString());
        return;
    }

    // --- goods data of a stored goods item ---
    // The item as stored: a row queued from the goods card carries a copy of the card's record, which holds
    // neither the category nor the novelty, so those of the stored item are read for it.
    TModul<TDmQORTowar> osobny;
    TDmQORTowar* x = &g;
    if (!w.TowId) {
        osobny = Utworz<TDmQORTowar>(nullptr, PodajWykazy());
        osobny->Wczytaj(towId);
        x = osobny.get();
    }
    {
        QString asortyment;
        // Here id 0 counts as a valid one, while the category below needs an id above 0; a missing
        // link leaves the name empty.
        if (x->PodajAsId() >= 0) {
            auto as = Utworz<TDmQORAsortyment>(nullptr, PodajWykazy());
            as->Wczytaj(x->PodajAsId());
            asortyment = as->PodajNazwe();
        }
        wyslij(u"asortyment_nazwa"_s, asortyment);
        QString kategoria;
        if (x->PodajKatId() > 0) {
            auto kat = Utworz<TDmQORKategoria>(nullptr, PodajWykazy());
            kat->Wczytaj(x->PodajKatId());
            kategoria = kat->PodajNazwe();
        }
        wyslij(u"kategoria_nazwa"_s, kategoria);
        const int producentId = x->PodajProducenta();
        wyslij(u"producent_nazwa"_s,
               producentId >= 0 ? KontrahentProducenta(producentId).PodajNazwa() : QString());
        // The same novelty as the goods list marks.
        const TDateTime od = x->PodajNowoscOd();
        const bool nowosc = TQORListaTowarowBufora::CzyNowosc(
            od.Value() >= 1 ? od.ToQDateTime() : QDateTime(), x->PodajNowoscPrzez(), teraz.ToQDateTime());
        wyslij(u"nowosc"_s, nowosc ? tl("TDmQORDrWewnDrukWewnUsta_00008", u"Nowość"_s) : QString());
    }
    const TDanePartii partia = PodajDanePartii();
    // Goods 120 with batch 7 give 120/7; a negative PMId means no batch and gives empty text.
    wyslij(u"prt_pmid"_s,
           partia.PMId >= 0 ? QString::number(towId) + u'/' + QString::number(partia.PMId) : QString());
    {
        QString nr = partia.NrPartii;
        QString literaPartii;
        PodajTypKoduKreskowego(nr, literaPartii);
        wyslij(u"prt_nr_partii"_s, literaPartii + nr);
    }
    wyslij(u"prt_nr_dostawy"_s, partia.NrDostawy);
    wyslij(u"prt_data_dostawy"_s, zm::Data(partia.DataDostawy));
    wyslij(u"prt_data_waznosci"_s, zm::Data(partia.DataWaznosci));
    wyslijZakup(u"prt_cena_zak_netto"_s, zm::Cena(partia.CenaZak));
    wyslij(u"prt_stawka"_s, partia.Stawka);
    wyslij(u"prt_ilosc_dostarczona"_s, FormatujIlosc(3, true, partia.Dostarczono));
    wyslij(u"prt_ilosc_pozostala"_s, FormatujIlosc(3, true, partia.Pozostalo));
    wyslij(u"prt_opis1"_s, partia.Opis1);
    wyslij(u"prt_opis2"_s, partia.Opis2);
    wyslij(u"prt_opis3"_s, partia.Opis3);
    wyslij(u"prt_opis4"_s, partia.Opis4);

    // The value steers the rest of the excise part: 0 or less means not subject to excise, 1 a
    // single excise item, above 1 a set with three positions.
    const int k = x->PodajAkcyzowy();
    wyslij(u"przeznaczenie_eu"_s, x->CzyPrzeznaczenieUE() ? tl("TDmQORDrWewnDrukWewnUsta_00009", u"tak"_s)
                                                          : tl("TDmQORDrWewnDrukWewnUsta_00010", u"nie"_s));
    wyslij(u"przeznaczenie_none_eu"_s, x->CzyPrzeznaczeniePozaUE()
                                           ? tl("TDmQORDrWewnDrukWewnUsta_00011", u"tak"_s)
                                           : tl("TDmQORDrWewnDrukWewnUsta_00012", u"nie"_s));
    wyslij(u"znacznik_akcyzowy"_s, k <= 0   ? tl("TDmQORDrWewnDrukWewnUsta_00013", u"nie"_s)
                                   : k == 1 ? tl("TDmQORDrWewnDrukWewnUsta_00014", u"tak"_s)
                                            : tl("TDmQORDrWewnDrukWewnUsta_00015", u"zestaw"_s));
    const int pozycji = k > 1 ? 3 : 1;
    // PodajDaneAkcyzy counts positions from 0, the variable names from 1.
    for (int pozycja = 1; pozycja <= pozycji; ++pozycja) {
        TDaneAkcyzy akcyza;
        if (k <= 0)
            akcyza.KodCN = x->PodajKodCN();
        else
            akcyza = PodajDaneAkcyzy(*x, pozycja - 1);
        // Must have as many elements as RdzenieAkcyzy, whose size bounds the loop; a shorter array
        // would be read past its end.
        const QString wartosci[] = {akcyza.KodCN,  akcyza.Grupa,   akcyza.Sklad1,   akcyza.Sklad2,
                                    akcyza.Sklad3, akcyza.CenaMax, akcyza.IleAkcJM, akcyza.AkcJM};
        for (size_t i = 0; i < zm::RdzenieAkcyzy.size(); ++i)
            wyslij(QString::fromLatin1(zm::RdzenieAkcyzy[i]) + QString::number(pozycja), wartosci[i]);
    }
    const TZdjecieIKraj kraj = PodajZdjecieIKraj(x);
    wyslij(u"produkt_polski"_s, kraj.Polska ? u"1"_s : u"0"_s);
    wyslij(u"nazwa_kraju_pochodzenia"_s, kraj.NazwaKraju);
    wyslij(u"kod_kraju_pochodzenia"_s, kraj.KodKraju);
    wyslij(u"zdjecie_flagi"_s, kraj.Flaga);
    wyslij(u"zdjecie_towaru"_s, kraj.Zdjecie);
}
