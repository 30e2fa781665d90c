#include "lists/WyrazeniaDokumentow.h"
#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/lists/DokumentyTest.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{
using V = std::vector<int>;

class WyrazeniaDokumentow : public DokumentyTest
{
protected:
    // The list's index rows sorted by the column: (shop or -1, id, sort value).
    std::vector<std::tuple<int, int, QString>> Indeks(const TQORWykLadWTle_DokFiltryStale& stale, int kolumna,
                                                      bool kwoty = true, TQORBazaDanych* baza = nullptr)
    {
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza ? baza : &Baza());
        auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(wykazy.get(), stale);
        // Every date: the document-date filter starts at today.
        lista->UstawZakresDat(TDateTime(), TDateTime());
        lista->PodajUstawienia().UstawSortowanie(kolumna, true);
        EXPECT_EQ(lista->PodajUstawienia().PodajKolumneSortowania(), kolumna);
        QString sql;
        lista->PodajSQLIndeksu(lista->PodajUstawienia(), nullptr, sql);
        std::vector<std::tuple<int, int, QString>> wiersze;
        for (auto q = Otworz(sql); !q->GetEof(); q->Next()) {
            const TMField& sklep = q->FieldByName(QStringLiteral("Idx_SklepId"));
            const TMField* w = q->FindField(QStringLiteral("KolSort0"));
            QString wartosc;
            if (w && !w->GetIsNull())
                wartosc = kwoty ? QString::number(w->GetAsExtended(), 'f', 2) : w->GetAsString();
            wiersze.emplace_back(sklep.GetIsNull() ? -1 : sklep.GetAsInteger(),
                                 q->FieldByName(QStringLiteral("Idx_Id")).GetAsInteger(), wartosc);
        }
        return wiersze;
    }
    using W = std::vector<std::tuple<int, int, QString>>;
    // Each own document's value of the expression, "id=value" with two decimals (or the date), "id=-" for
    // null.
    QStringList WartosciWlasnych(const QString& wyrazenie, bool daty = false)
    {
        QStringList w;
        for (auto q = Otworz(QStringLiteral("select D.DokId, ") + wyrazenie +
                             QStringLiteral(" as W from Dok D order by D.DokId"));
             !q->GetEof(); q->Next()) {
            const TMField& f = q->FieldByName(QStringLiteral("W"));
            const QString wartosc = f.GetIsNull() ? QStringLiteral("-")
                                    : daty ? f.GetAsDateTime().ToQDateTime().date().toString(Qt::ISODate)
                                           : QString::number(f.GetAsExtended(), 'f', 2);
            w << q->FieldByName(QStringLiteral("DokId")).GetAsString() + QLatin1Char('=') + wartosc;
        }
        return w;
    }
    // The ids in the order the index query gives them.
    V Kolejnosc(const TQORWykLadWTle_DokFiltryStale& stale, int kolumna)
    {
        V ids;
        for (const auto& w : Indeks(stale, kolumna, false))
            ids.push_back(std::get<1>(w));
        return ids;
    }
};

TEST_P(WyrazeniaDokumentow, KorektyPrzecenyINastepne64)
{
    // A correction against its type-35 copy.
    Dok(500, 34, QStringLiteral("Netto=100"));
    Dok(501, 35, QStringLiteral("Netto=80"));
    Wykonaj(QStringLiteral("insert into Zaleznosc (DokId, PoprzedniDokId) values (501, 500)"));
    TQORWykLadWTle_DokFiltryStale korekty;
    korekty.TypyDok.Dodaj(34);
    korekty.PokazBlokady = false;
    EXPECT_EQ(Indeks(korekty, 101), (W{{-1, 500, QStringLiteral("20.00")}}));

    // A price change against its retail part.
    Dok(510, 18, QStringLiteral("Netto=50;NettoDet=35;Podatek=5;PodatekDet=1"));
    TQORWykLadWTle_DokFiltryStale przeceny;
    przeceny.TypyDok.Dodaj(18);
    EXPECT_EQ(Indeks(przeceny, 102), (W{{-1, 510, QStringLiteral("19.00")}}));

    // Type 63 with its type-64 follow-ups.
    Dok(520, 63, QStringLiteral("Netto=10"));
    Dok(521, 64, QStringLiteral("Netto=5"));
    Dok(522, 64, QStringLiteral("Netto=7"));
    Dok(523, 5, QStringLiteral("Netto=100"));
    for (int n : {521, 522, 523})
        Wykonaj(QStringLiteral("insert into Zaleznosc (DokId, PoprzedniDokId) values (%1, 520)").arg(n));
    TQORWykLadWTle_DokFiltryStale z64;
    z64.TypyDok.Dodaj(63);
    z64.TypyDok.Dodaj(64);
    // The browse list shows its first type, 63, with the sum of its follow-ups.
    EXPECT_EQ(Indeks(z64, 101), (W{{-1, 520, QStringLiteral("22.00")}}));
}

TEST_P(WyrazeniaDokumentow, ZaplaconoZReplikamiKwota12IPlatnoscia)
{
    // A receivable paid 10 at head office, 4 in a shop (its active settlement replica) and 2 at the till of a
    // shop database (Kwota12); the payment document 600 settles 3 of it.
    Dok(700, 15, QStringLiteral("Opcja4=1;DoZaplaty=20;Zaplacono=10;Kwota12=2"));
    Replika(1, 1, 15, QStringLiteral("DokId=700;Zaplacono=4"));
    Replika(2, 1, 15, QStringLiteral("DokId=700;Zaplacono=8;Aktywny=0"));
    Dok(600, 51);
    Wykonaj(QStringLiteral(
        "insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId, Rozliczenie) values (600, 1, 700, 3)"));
    TQORWykLadWTle_DokFiltryStale stale;
    stale.TypyDok.Dodaj(15);
    EXPECT_EQ(Indeks(stale, 172), (W{{-1, 700, QStringLiteral("10.00")}}));
    stale.CzyCentralaZSklepami = true;
    EXPECT_EQ(Indeks(stale, 172), (W{{-1, 700, QStringLiteral("14.00")}}));
    EXPECT_EQ(Indeks(stale, 173), (W{{-1, 700, QStringLiteral("6.00")}}));
    stale.CzyCentralaZSklepami = false;
    stale.CzyBazaSklepu = true;
    stale.IdDokRozliczajacego = 600;
    EXPECT_EQ(Indeks(stale, 172), (W{{-1, 700, QStringLiteral("9.00")}}));

    // A replica counts what head office settled for its type-65 document and other shops' replicas.
    Dok(710, 65);
    Replika(3, 5, 33, QStringLiteral("DokId=710;Zaplacono=1"));
    Dok(601, 51, QStringLiteral("Aktywny=1"));
    Wykonaj(QStringLiteral(
        "insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId, Rozliczenie) values (601, 1, 710, 6)"));
    TQORWykLadWTle_DokFiltryStale repliki;
    repliki.ZrodloDokumentow = 1;
    repliki.TypyDok.Dodaj(33);
    EXPECT_EQ(Indeks(repliki, 172), (W{{3, 5, QStringLiteral("7.00")}}));
}

TEST_P(WyrazeniaDokumentow, SortowanieReplikPoKasieIMagazynie)
{
    Replika(2, 1, 33, QStringLiteral("SklepKasaId=1;SklepMagId=1"));
    Replika(1, 2, 33, QStringLiteral("SklepKasaId=9;SklepMagId=9"));
    Replika(1, 3, 33, QStringLiteral("SklepKasaId=4;SklepMagId=4"));
    TQORWykLadWTle_DokFiltryStale stale;
    stale.ZrodloDokumentow = 1;
    stale.TypyDok.Dodaj(33);
    V kolejnosc;
    for (const auto& w : Indeks(stale, 350))
        kolejnosc.push_back(std::get<1>(w));
    // By shop first, then by register.
    EXPECT_EQ(kolejnosc, (V{3, 2, 1}));
    kolejnosc.clear();
    for (const auto& w : Indeks(stale, 341))
        kolejnosc.push_back(std::get<1>(w));
    EXPECT_EQ(kolejnosc, (V{3, 2, 1}));
}

TEST_P(WyrazeniaDokumentow, RabatIMarzaWedlugTypuDokumentu)
{
    // Type 7 with Opcja1 1 has no discount and takes the purchase-side margin; with Opcja1 0 its stored
    // discount and the sale-side margin; a zero base gives a zero ratio.
    const QString kwoty = QStringLiteral("RabatProc=0.1;Netto=100;Podatek=23;NettoDet=120;PodatekDet=27.6;"
                                         "NettoMag=80;PodatekMag=18.4");
    Dok(800, 7, QStringLiteral("Opcja1=1;") + kwoty);
    Dok(801, 7, QStringLiteral("Opcja1=0;") + kwoty);
    Dok(802, 7, QStringLiteral("Opcja1=1;NettoDet=5"));
    Dok(803, 7, QStringLiteral("Opcja1=0;Netto=5"));
    TQORWykLadWTle_DokFiltryStale stale;
    stale.TypyDok.Dodaj(7);
    const struct {
        int Kolumna;
        W Wiersze;
    } przypadki[] = {
        {300,
         {{-1, 800, QStringLiteral("0.00")},
          {-1, 802, QStringLiteral("0.00")},
          {-1, 803, QStringLiteral("0.00")},
          {-1, 801, QStringLiteral("0.10")}}},
        {304,
         {{-1, 803, QStringLiteral("-5.00")},
          {-1, 800, QStringLiteral("0.00")},
          {-1, 802, QStringLiteral("0.00")},
          {-1, 801, QStringLiteral("24.60")}}},
        {311,
         {{-1, 802, QStringLiteral("0.00")},
          {-1, 803, QStringLiteral("0.00")},
          {-1, 800, QStringLiteral("0.20")},
          {-1, 801, QStringLiteral("0.25")}}},
        {312,
         {{-1, 802, QStringLiteral("0.00")},
          {-1, 803, QStringLiteral("0.00")},
          {-1, 800, QStringLiteral("0.20")},
          {-1, 801, QStringLiteral("0.25")}}},
        {313,
         {{-1, 802, QStringLiteral("5.00")},
          {-1, 803, QStringLiteral("5.00")},
          {-1, 801, QStringLiteral("20.00")},
          {-1, 800, QStringLiteral("40.00")}}},
        {314,
         {{-1, 802, QStringLiteral("5.00")},
          {-1, 803, QStringLiteral("5.00")},
          {-1, 801, QStringLiteral("24.60")},
          {-1, 800, QStringLiteral("49.20")}}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Indeks(stale, p.Kolumna), p.Wiersze) << p.Kolumna;

    // The two bases the cells and sums read apart, and the shop replicas' form.
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(wykazy.get(), stale);
    const auto wartosc = [&](const QString& wyrazenie, const QString& zrodlo) {
        auto q = Otworz(QStringLiteral("select ") + wyrazenie + QStringLiteral(" as W from ") + zrodlo);
        return QString::number(q->FieldByName(QStringLiteral("W")).GetAsExtended(), 'f', 2);
    };
    const QString wlasny = QStringLiteral("Dok D where D.DokId = 800");
    EXPECT_EQ(wartosc(lista->PodajWyrazenieRabatuIMarzy(311, false, 2), wlasny), QStringLiteral("120.00"));
    EXPECT_EQ(wartosc(lista->PodajWyrazenieRabatuIMarzy(311, false, 1), wlasny), QStringLiteral("100.00"));
    EXPECT_EQ(wartosc(lista->PodajWyrazenieRabatuIMarzy(312, false, 1),
                      QStringLiteral("Dok D where D.DokId = 801")),
              QStringLiteral("98.40"));
    EXPECT_TRUE(lista->PodajWyrazenieRabatuIMarzy(301, false, 0).isEmpty());
    Replika(4, 9, 7, QStringLiteral("Opcja1=0;") + kwoty);
    EXPECT_EQ(wartosc(lista->PodajWyrazenieRabatuIMarzy(313, true, 0), QStringLiteral("SklepDok SD")),
              QStringLiteral("20.00"));
}

TEST_P(WyrazeniaDokumentow, SortowaniePoDanychDokumentu)
{
    Dok(900, 33,
        QStringLiteral("NrDok='C';KolejnyWDniu=2;Data='2024-02-01 00:00:00.000';TerminPlat=5;Opcja3=1"));
    Dok(901, 33, QStringLiteral("NrDok='A';KolejnyWDniu=3;TerminPlat=0;Param1=7"));
    Dok(902, 33, QStringLiteral("NrDok='B';KolejnyWDniu=1;TerminPlat=5;Param1=2"));
    TQORWykLadWTle_DokFiltryStale stale;
    stale.TypyDok.Dodaj(33);
    const struct {
        int Kolumna;
        V Ids;
    } przypadki[] = {
        {11, {901, 902, 900}},
        // The date, then the ordinal within the day.
        {12, {900, 902, 901}},
        // The term, then the date.
        {33, {901, 900, 902}},
        {71, {900, 902, 901}},
        {83, {901, 902, 900}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Kolejnosc(stale, p.Kolumna), p.Ids) << p.Kolumna;

    // Complaints: days from the date to completion for a finished one, none for an open one; an open one
    // already dated counts the days to its deadline negative.
    Dok(910, 24, QStringLiteral("Opcja1=3;DataPom='2024-03-11 15:00:00.000'"));
    Dok(911, 24, QStringLiteral("Opcja1=4;DataPom='2024-03-04 00:00:00.000'"));
    Dok(912, 24, QStringLiteral("Opcja1=1;DataPom='2024-03-02 00:00:00.000'"));
    Dok(913, 24, QStringLiteral("Opcja1=0;DataDod='2999-01-01 00:00:00.000'"));
    Dok(914, 24, QStringLiteral("Opcja1=2;DataDod='2000-01-01 00:00:00.000'"));
    // The day counts take the dialect of the server the record was reset for.
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    TQORWykLadWTle_DokFiltryStale reklamacje;
    reklamacje.UstawTypDok(0, wykazy.get(), 24, false);
    EXPECT_EQ(reklamacje.TypSerwera, 3);
    // The engines place nulls apart, so only the rows with a value are compared in order.
    const auto zWartoscia = [&](int kolumna) {
        W wiersze;
        for (const auto& w : Indeks(reklamacje, kolumna))
            if (!std::get<2>(w).isEmpty())
                wiersze.push_back(w);
        return wiersze;
    };
    EXPECT_EQ(zWartoscia(42), (W{{-1, 911, QStringLiteral("3.00")}, {-1, 910, QStringLiteral("10.00")}}));
    // Days left to the deadline: the one past it first.
    const W termin = zWartoscia(41);
    ASSERT_EQ(termin.size(), 2u);
    EXPECT_EQ(std::get<1>(termin[0]), 914);
    EXPECT_LT(std::get<2>(termin[0]).toDouble(), -8000);
    EXPECT_EQ(std::get<1>(termin[1]), 913);
    EXPECT_GT(std::get<2>(termin[1]).toDouble(), 300000);

    // A receipt sorts by the invoice it was drawn into, the text after the invoice's id and date.
    Dok(920, 21);
    Dok(921, 21);
    Wykonaj(
        QStringLiteral("insert into TekstDok (DokId, Znaczenie, Tekst) values (920, 22, '7;20240301;FV/9')"));
    Wykonaj(
        QStringLiteral("insert into TekstDok (DokId, Znaczenie, Tekst) values (921, 22, '3;20240302;FV/1')"));
    Wykonaj(
        QStringLiteral("insert into TekstDok (DokId, Znaczenie, Tekst) values (920, 23, '1;20240302;ZW/1')"));
    TQORWykLadWTle_DokFiltryStale paragony;
    paragony.TypyDok.Dodaj(21);
    EXPECT_EQ(Indeks(paragony, 61, false),
              (W{{-1, 921, QStringLiteral("FV/1")}, {-1, 920, QStringLiteral("FV/9")}}));

    // Replicas sort by their shop's number, own documents together before them.
    Kontrahent(1, QStringLiteral("Sklep 9"), 9);
    Kontrahent(2, QStringLiteral("Sklep 3"), 3);
    Replika(1, 1, 33);
    Replika(2, 2, 33);
    stale.ZrodloDokumentow = 2;
    EXPECT_EQ(Kolejnosc(stale, 1), (V{900, 901, 902, 2, 1}));
}

TEST_P(WyrazeniaDokumentow, SortowaniePoNazwieKontrahenta)
{
    // The name stored on the document goes before the contractor's own; a person's counts only with right
    // 268, and a stored name without a contractor not at all.
    Wykonaj(u"insert into Kontrahent (KontrId, Nazwa, Osoba) values (1, 'Beta', 0)"_s);
    Wykonaj(u"insert into Kontrahent (KontrId, Nazwa, Osoba) values (2, 'Alfa', 1)"_s);
    Wykonaj(u"insert into Kontrahent (KontrId, Nazwa, Osoba) values (3, 'Delta', 0)"_s);
    Wykonaj(u"insert into Kontrahent (KontrId, Nazwa, Osoba) values (4, 'Gamma', 0)"_s);
    const std::pair<int, int> kontrahenci[] = {{800, 1}, {801, 1}, {802, 2}, {803, 3}, {805, 2}};
    for (int id : {800, 801, 802, 803, 804, 805})
        Dok(id, 33);
    for (const auto& [dok, kontr] : kontrahenci)
        Wykonaj(u"insert into DokKontr (DokId, KontrId) values (%1, %2)"_s.arg(dok).arg(kontr));
    for (const auto& [dok, tekst] : {std::pair{801, "Celina"}, {802, "Ewa"}, {804, "Aaa"}})
        Wykonaj(u"insert into TekstDok (DokId, Znaczenie, Tekst) values (%1, 88, '%2')"_s.arg(dok).arg(
            QLatin1String(tekst)));
    // Replicas of shop 3 whose contractor is 4, one with its stored name.
    Wykonaj(u"insert into SklepKontr (SklepId, SklepKontrId, KontrId) values (3, 7, 4)"_s);
    Replika(3, 20, 33, u"SklepKontrId=7"_s);
    Replika(3, 21, 33, u"SklepKontrId=7"_s);
    Wykonaj(
        u"insert into SklepTekstDok (SklepId, SklepDokId, Znaczenie, Tekst) values (3, 20, 88, 'Bogdan')"_s);

    Wykonaj(u"delete from Uprawnienie where Rodzaj = 268"_s);
    auto bezPrawa = Db().NowePolaczenie();
    Wykonaj(u"insert into Uprawnienie (UzId, Rodzaj) select UzId, 268 from Uzytkownik"_s);
    auto zPrawem = Db().NowePolaczenie();
    TQORWykLadWTle_DokFiltryStale stale;
    stale.ZrodloDokumentow = 2;
    stale.TypyDok.Dodaj(33);
    // The engines place nulls apart, so only the rows with a name are compared in order.
    const auto zNazwa = [&](TQORBazaDanych* baza) {
        W wiersze;
        for (const auto& w : Indeks(stale, 401, false, baza))
            if (!std::get<2>(w).isEmpty())
                wiersze.push_back(w);
        return wiersze;
    };
    EXPECT_EQ(zNazwa(zPrawem.get()), (W{{-1, 805, u"Alfa"_s},
                                        {-1, 800, u"Beta"_s},
                                        {3, 20, u"Bogdan"_s},
                                        {-1, 801, u"Celina"_s},
                                        {-1, 803, u"Delta"_s},
                                        {-1, 802, u"Ewa"_s},
                                        {3, 21, u"Gamma"_s}}));
    EXPECT_EQ(zNazwa(bezPrawa.get()), (W{{-1, 800, u"Beta"_s},
                                         {3, 20, u"Bogdan"_s},
                                         {-1, 801, u"Celina"_s},
                                         {-1, 803, u"Delta"_s},
                                         {3, 21, u"Gamma"_s}}));
    // Every document is listed once, with a contractor or without.
    EXPECT_EQ(Indeks(stale, 401, false, bezPrawa.get()).size(), 8u);

    // The joins stand before those of a settling document and the tables of a correction's copy.
    Dok(810, 34);
    Dok(811, 35);
    Wykonaj(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (811, 810)"_s);
    Wykonaj(u"insert into DokKontr (DokId, KontrId) values (810, 3)"_s);
    TQORWykLadWTle_DokFiltryStale korekty;
    korekty.TypyDok.Dodaj(34);
    korekty.IdDokRozliczajacego = 600;
    EXPECT_EQ(Indeks(korekty, 401, false), (W{{-1, 810, u"Delta"_s}}));
}

TEST_P(WyrazeniaDokumentow, DaneKontrahentaZTekstuDokumentuBezOsobFizycznych)
{
    Wykonaj(QStringLiteral("insert into Kontrahent (KontrId, Nazwa, Osoba) values (1, 'Firma', 0)"));
    Wykonaj(QStringLiteral("insert into Kontrahent (KontrId, Nazwa, Osoba) values (2, 'Osoba', 1)"));
    Dok(800, 33);
    Dok(801, 33);
    Wykonaj(QStringLiteral("insert into DokDodKth (DokId, Znaczenie, KontrId) values (800, 1, 1)"));
    Wykonaj(QStringLiteral("insert into DokDodKth (DokId, Znaczenie, KontrId) values (801, 1, 2)"));
    Wykonaj(QStringLiteral("insert into TekstDok (DokId, Znaczenie, Tekst) values (800, 157, 'Zapisana')"));
    Wykonaj(
        QStringLiteral("insert into TekstDok (DokId, Znaczenie, Tekst) values (801, 157, 'Zapisana osoba')"));
    const QString sql = QStringLiteral("select D.DokId, ") +
                        PodajSQLDanychKontrahenta(QStringLiteral("Nazwa"), false, true, 157, 0) +
                        QStringLiteral(" as N from Dok D order by D.DokId");
    QStringList nazwy;
    for (auto q = Otworz(sql); !q->GetEof(); q->Next())
        nazwy << q->FieldByName(QStringLiteral("N")).GetAsString();
    EXPECT_EQ(nazwy, (QStringList{QStringLiteral("Zapisana"), QString()}));
}

TRELVO_NA_OBU_SILNIKACH(WyrazeniaDokumentow);

TEST_P(WyrazeniaDokumentow, ZnakKwotWgWariantuListy)
{
    // A supplier return, a packaging document, a delivery and a customer return.
    Dok(1, 4, QStringLiteral("DoZaplaty=10;Zaplacono=3;Kwota1=5;Kwota2=1"));
    Dok(2, 1, QStringLiteral("DoZaplaty=4;Zaplacono=4;Kwota1=7;Kwota2=1"));
    Dok(3, 2, QStringLiteral("DoZaplaty=20;Zaplacono=0;Kwota1=2;Kwota2=2"));
    Dok(4, 7, QStringLiteral("DoZaplaty=6;Zaplacono=1;Kwota1=0;Kwota2=0"));
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    const auto wartosci = [&](const TQORWykLadWTle_DokFiltryStale& s, int kolumna) {
        auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(wykazy.get(), s);
        return WartosciWlasnych(lista->PodajSQLKolumnyKwotowej(kolumna, false));
    };
    TQORWykLadWTle_DokFiltryStale s;
    s.Wariant = 2;
    EXPECT_EQ(wartosci(s, 171), (QStringList{u"1=-10.00"_s, u"2=4.00"_s, u"3=20.00"_s, u"4=6.00"_s}));
    EXPECT_EQ(wartosci(s, 231), (QStringList{u"1=0.00"_s, u"2=8.00"_s, u"3=0.00"_s, u"4=0.00"_s}));
    s.Wariant = 4;
    EXPECT_EQ(wartosci(s, 171), (QStringList{u"1=10.00"_s, u"2=-4.00"_s, u"3=20.00"_s, u"4=-6.00"_s}));
    EXPECT_EQ(wartosci(s, 231), (QStringList{u"1=0.00"_s, u"2=-8.00"_s, u"3=0.00"_s, u"4=0.00"_s}));

    // Possible advances: an amount of exactly 0 turns the payment columns.
    s.Wariant = 11;
    s.Kwota = 0;
    EXPECT_EQ(wartosci(s, 181).first(), u"1=-3.00"_s);
    s.Kwota = 0.01L;
    EXPECT_EQ(wartosci(s, 181).first(), u"1=3.00"_s);

    // Payments out negate what was paid, not what is to pay; both directions negate nothing.
    TQORWykLadWTle_DokFiltryStale wyplaty;
    wyplaty.TypyDok.Dodaj(51);
    wyplaty.Opcje1.Dodaj(1);
    EXPECT_EQ(wartosci(wyplaty, 181).first(), u"1=-3.00"_s);
    EXPECT_EQ(wartosci(wyplaty, 171).first(), u"1=10.00"_s);
    wyplaty.Opcje1.Dodaj(0);
    EXPECT_EQ(wartosci(wyplaty, 181).first(), u"1=3.00"_s);

    // Supplier invoices show what is to pay and paid negated, their amounts as they are.
    TQORWykLadWTle_DokFiltryStale faktury;
    faktury.TypyDok.Dodaj(31);
    EXPECT_EQ(wartosci(faktury, 173).first(), u"1=-7.00"_s);
    EXPECT_EQ(wartosci(faktury, 201).first(), u"1=5.00"_s);
    EXPECT_EQ(TQORWykLadWTle_Dokumenty::ZanegujWyrazenie(u"D.Netto"_s), u"-(D.Netto)"_s);
}

TEST_P(WyrazeniaDokumentow, FormaIDataPlatnosciWSqlIWWierszu)
{
    // Issues with nothing to pay and with something paid, a supplier correction and a customer invoice.
    Dok(1, 5, QStringLiteral("FormaPlat=1;DoZaplaty=0;Zaplacono=0;TerminPlat=3"));
    Dok(2, 5, QStringLiteral("FormaPlat=1;DoZaplaty=0;Zaplacono=2;TerminPlat=3"));
    Dok(3, 32, QStringLiteral("FormaPlat=2;DoZaplaty=5;TerminPlat=10;DataDod='2024-03-05 00:00:00.000'"));
    Dok(4, 33, QStringLiteral("FormaPlat=3;DoZaplaty=5;TerminPlat=-2"));
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    TQORWykLadWTle_DokFiltryStale rozliczenia;
    rozliczenia.Wariant = 17;
    auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(wykazy.get(), rozliczenia);
    EXPECT_EQ(WartosciWlasnych(lista->PodajWyrazenieFormyPlatnosci(false)),
              (QStringList{u"1=-"_s, u"2=1.00"_s, u"3=2.00"_s, u"4=3.00"_s}));
    // The correction counts from its second date, the invoice from its own; a negative term goes back.
    EXPECT_EQ(WartosciWlasnych(lista->PodajWyrazenieDatyPlatnosci(false), true),
              (QStringList{u"1=-"_s, u"2=2024-03-04"_s, u"3=2024-03-15"_s, u"4=2024-02-28"_s}));

    // The row forms agree, except that a negative term gives no date and an empty base a blank one.
    TDateTime data;
    const TDateTime marzec1 = TDateTime::EncodeDate(2024, 3, 1);
    const TDateTime marzec5 = TDateTime::EncodeDate(2024, 3, 5);
    EXPECT_FALSE(lista->CzyFormaPlatnosciPodana(5, 0, 0, 0, 0));
    EXPECT_TRUE(lista->CzyFormaPlatnosciPodana(5, 0, 0, 0, 2));
    EXPECT_FALSE(lista->CzyFormaPlatnosciPodana(8, 0, 1, 5, 0));
    EXPECT_TRUE(lista->ObliczDatePlatnosci(data, 32, marzec1, marzec5, 10, 0, 0, 5, 0));
    EXPECT_EQ(data.Value(), (marzec5 + 10).Value());
    EXPECT_TRUE(lista->ObliczDatePlatnosci(data, 33, marzec1, marzec5, 10, 0, 0, 5, 0));
    EXPECT_EQ(data.Value(), (marzec1 + 10).Value());
    EXPECT_FALSE(lista->ObliczDatePlatnosci(data, 33, marzec1, marzec5, -2, 0, 0, 5, 0));
    EXPECT_TRUE(lista->ObliczDatePlatnosci(data, 32, marzec1, TDateTime(), 10, 0, 0, 5, 0));
    EXPECT_EQ(data.Value(), 0);
    // A list without the columns shows neither, whatever the row.
    auto bezPlatnosci =
        TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(wykazy.get(), TQORWykLadWTle_DokFiltryStale());
    EXPECT_FALSE(bezPlatnosci->CzyFormaPlatnosciPodana(33, 0, 0, 5, 0));
    EXPECT_FALSE(bezPlatnosci->ObliczDatePlatnosci(data, 33, marzec1, marzec5, 10, 0, 0, 5, 0));
}

TEST_P(WyrazeniaDokumentow, SortowaniePoKasjerzeFormieTerminieIPowiazanych)
{
    // Shift openings sort by the surname of who made the cashier's document following each.
    Wykonaj(u"insert into Uzytkownik (UzId, Identyfikator, Nazwisko) values (8, 'z', 'Zenon')"_s);
    Wykonaj(u"insert into Uzytkownik (UzId, Identyfikator, Nazwisko) values (9, 'a', 'Adam')"_s);
    Dok(950, 45);
    Dok(951, 45);
    Dok(952, 46, u"UzId=8"_s);
    Dok(953, 46, u"UzId=9"_s);
    Wykonaj(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (952, 950)"_s);
    Wykonaj(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (953, 951)"_s);
    TQORWykLadWTle_DokFiltryStale zmiany;
    zmiany.TypyDok.Dodaj(45);
    EXPECT_EQ(Kolejnosc(zmiany, 20), (V{951, 950}));

    // Invoices by payment form, and by due date counted from their date.
    Dok(960, 33, u"FormaPlat=2;DoZaplaty=5;TerminPlat=10;Data='2024-03-01 00:00:00.000'"_s);
    Dok(961, 33, u"FormaPlat=1;DoZaplaty=5;TerminPlat=1;Data='2024-03-05 00:00:00.000'"_s);
    Dok(962, 33, u"FormaPlat=0;DoZaplaty=5;TerminPlat=30;Data='2024-01-01 00:00:00.000'"_s);
    TQORWykLadWTle_DokFiltryStale faktury;
    faktury.TypyDok.Dodaj(33);
    EXPECT_EQ(Kolejnosc(faktury, 31), (V{962, 961, 960}));
    EXPECT_EQ(Kolejnosc(faktury, 32), (V{962, 961, 960}));
    Wykonaj(u"update Dok set TerminPlat = 80 where DokId = 962"_s);
    EXPECT_EQ(Kolejnosc(faktury, 32), (V{961, 960, 962}));

    // Issues by the number of the invoice that settles them.
    Dok(970, 5);
    Dok(971, 5);
    Dok(972, 33, u"NrDok='FV2'"_s);
    Dok(973, 33, u"NrDok='FV1'"_s);
    Wykonaj(u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId) values (972, 1, 970)"_s);
    Wykonaj(u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId) values (973, 1, 971)"_s);
    TQORWykLadWTle_DokFiltryStale wydania;
    wydania.TypyDok.Dodaj(5);
    wydania.PrzygotujKolumnyDokPow(nullptr);
    EXPECT_EQ(Kolejnosc(wydania, 51), (V{971, 970}));
}

} // namespace
