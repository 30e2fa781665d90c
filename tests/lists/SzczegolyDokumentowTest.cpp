/*
 * Checks how document lists load and show their details: statements for referenced rows split into
 * batches, cached records turned into cell text, the plan of parts a set of columns needs, running
 * totals, list keys, date ranges and the cash register filter. A cache that loads from the
 * database is driven in a fixed order: RozpocznijWczyt opens a numbered request, Zglos reports the
 * pairs wanted, WczytajBrakujace reads them through a bound query, and PodajTekstKolumny then
 * answers cell by cell. In those pairs -1 stands for own rows and a shop's number for its
 * replicas. The last case runs the whole path through a list and one page of rows.
 */
#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_DaneDokumentu.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_Filtr_DokKasa.h"
#include "lists/QORWykLadWTle_Filtr_DokZakresDat.h"
#include "lists/QORWykLadWTle_Podsumowania_Dokumenty.h"
#include "lists/QORWykLadWTle_StronaIndeksu.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Kasy.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Kontrahenci.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Magazyny.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Sklepy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/lists/DokumentyTest.h"

#include <gtest/gtest.h>

namespace
{
using V = std::vector<int>;

class SzczegolyDokumentow : public DokumentyTest
{
protected:
    // The query comes back already bound to the given connection, so it can go straight into
    // WczytajBrakujace; the caller owns it.
    std::unique_ptr<TKMQuery> Zapytanie(TQORBazaDanych& baza)
    {
        auto q = std::make_unique<TKMQuery>();
        baza.PowiazQuery(*q);
        return q;
    }
};

// PodajSQLBrakujacych is called without a database first: each call takes one batch out of the set
// and describes it, so repeated calls drain the set. Own ids and shop ids never share a statement,
// because they are matched on different key fields.
TEST_P(SzczegolyDokumentow, MagazynyWPaczkachWlasnychISklepowych)
{
    TQORWykLadWTle_WspolneSzczegoly_Magazyny magazyny;
    TMacSetOfCoords brakujace;
    // 300 own ids do not fit one statement: the first takes 255 and the second the remaining 45.
    for (int id = 1; id <= 300; ++id)
        brakujace.Add(-1, id);
    // The ids repeat those of the own rows on purpose; only the key 7 keeps the two groups apart.
    for (int id = 1; id <= 10; ++id)
        brakujace.Add(7, id);
    QString klucz, pole, sql;
    magazyny.PodajSQLBrakujacych(klucz, pole, brakujace, sql);
    // An empty key field marks a batch of own rows, which are found by MagId alone.
    EXPECT_TRUE(klucz.isEmpty());
    EXPECT_EQ(pole, QStringLiteral("MagId"));
    // One comma in the select list, one before each id but the first.
    EXPECT_EQ(sql.count(QLatin1Char(',')), 255);
    // A line break before the first id and before every sixteenth after it.
    EXPECT_EQ(sql.count(QStringLiteral("\r\n ")), 1 + 254 / 16);
    // Sixteen ids fill a line, so 17 is the first to open a new one.
    EXPECT_TRUE(sql.contains(QStringLiteral("16,\r\n 17, ")));
    magazyny.PodajSQLBrakujacych(klucz, pole, brakujace, sql);
    // 45 ids are left: one comma in the select list and 44 between the ids.
    EXPECT_EQ(sql.count(QLatin1Char(',')), 45);
    magazyny.PodajSQLBrakujacych(klucz, pole, brakujace, sql);
    // With the own ids used up, the batch moves on to shop 7. Its ten pairs are joined by nine
    // "or" and the set ends up empty.
    EXPECT_EQ(klucz, QStringLiteral("SklepId"));
    EXPECT_EQ(sql.count(QStringLiteral(" or")), 9);
    EXPECT_TRUE(brakujace.GetIsEmpty());

    // 70 shop contractors: 64 pairs, then 6.
    TQORWykLadWTle_WspolneSzczegoly_Kontrahenci kontrahenci;
    // The set was emptied above, so these pairs are its whole content.
    for (int id = 1; id <= 70; ++id)
        brakujace.Add(3, id);
    kontrahenci.PodajSQLBrakujacych(klucz, pole, brakujace, sql);
    EXPECT_EQ(sql.count(QStringLiteral("(SklepId = ")), 64);
    kontrahenci.PodajSQLBrakujacych(klucz, pole, brakujace, sql);
    EXPECT_EQ(sql.count(QStringLiteral("(SklepId = ")), 6);

    // Loaded from the database: own warehouse 3 reads 3, shop 12's warehouse 3 reads 12/3.
    Wykonaj(QStringLiteral("insert into Magazyn (MagId, Nazwa) values (3, 'Główny')"));
    Wykonaj(
        QStringLiteral("insert into SklepMagazyn (SklepId, SklepMagId, Nazwa) values (12, 3, 'Zaplecze')"));
    // Warehouses load without a lists module, hence the null; the contractor cache below gets one,
    // because its texts depend on the user's rights.
    magazyny.RozpocznijWczyt(nullptr, 1);
    magazyny.Zglos(-1, 3, 1);
    magazyny.Zglos(12, 3, 1);
    magazyny.Zglos(12, 4, 2); // an older request adds nothing
    auto q = Zapytanie(Baza());
    magazyny.WczytajBrakujace(*q);
    TQORWykLadWTle_DaneDokumentu d;
    // The row supplies the warehouse number and the key passed beside it says whose warehouse that
    // is, so one row serves both the own and the shop lookups.
    d.MagId = 3;
    QString t;
    const struct {
        int Klucz;
        int Kolumna;
        QString Tekst;
    } komorki[] = {{-1, 341, QStringLiteral("3")},
                   {12, 341, QStringLiteral("12/3")},
                   {-1, 342, QStringLiteral("Główny")},
                   {12, 342, QStringLiteral("Zaplecze")},
                   {12, 346, QString()}};
    for (const auto& k : komorki) {
        EXPECT_TRUE(magazyny.PodajTekstKolumny(t, k.Klucz, k.Kolumna, d));
        EXPECT_EQ(t, k.Tekst) << k.Kolumna;
    }
    // False means that the column is not this cache's at all, unlike an empty text. 401 is a
    // contractor column.
    EXPECT_FALSE(magazyny.PodajTekstKolumny(t, -1, 401, d));
}

TEST_P(SzczegolyDokumentow, KontrahenciOsobyFizyczneTekstyDokumentuIPlatnik)
{
    Wykonaj(QStringLiteral(
        "insert into Kontrahent (KontrId, Nazwa, Skrot, NIP, Bank, Konto, Staly, Osoba) values "
        "(57, ' Firma ', 'F', '111', 'Bank', '123', 2, 0)"));
    Wykonaj(QStringLiteral(
        "insert into Kontrahent (KontrId, Nazwa, Skrot, NIP, Bank, Konto, Staly, Osoba) values "
        "(58, 'Jan Kowalski', 'JK', '222', 'Bank', '456', 1, 1)"));
    Wykonaj(QStringLiteral("insert into Kontrahent (KontrId, Nazwa, Skrot, NIP, Staly, Osoba) values "
                           "(59, 'Ukryty', 'U', '333', 0, -1)"));
    Kontrahent(12, QStringLiteral("Sklep A"), 3);
    // The order matters: a connection keeps the rights it had when it was opened. The first one is
    // opened while nobody holds right 268 and still lacks it after the insert below; the second is
    // opened after that insert.
    Wykonaj(QStringLiteral("delete from Uprawnienie where Rodzaj = 268"));
    auto bezPrawa = Db().NowePolaczenie();
    Wykonaj(QStringLiteral("insert into Uprawnienie (UzId, Rodzaj) select UzId, 268 from Uzytkownik"));
    auto zPrawem = Db().NowePolaczenie();
    ASSERT_FALSE(bezPrawa->GetUprawnienia().Contains(268));
    ASSERT_TRUE(zPrawem->GetUprawnienia().Contains(268));
    auto wykazyBez = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, bezPrawa.get());
    auto wykazyZ = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, zPrawem.get());

    // Osoba decides who is hidden: 0 shows contractor 57 to everyone, 1 hides 58 unless the user
    // has right 268, and -1 hides 59 even then.
    for (bool prawo : {false, true}) {
        SCOPED_TRACE(prawo);
        TQORWykLadWTle_WspolneSzczegoly_Kontrahenci k;
        k.RozpocznijWczyt(prawo ? wykazyZ.get() : wykazyBez.get(), 1);
        for (int id : {57, 58, 59})
            k.Zglos(-1, id, 1);
        k.Zglos(-1, 60, 1); // no such contractor
        // The rows are read through the base connection in both passes, so the difference in the
        // texts comes only from the module given to RozpocznijWczyt.
        auto q = Zapytanie(Baza());
        k.WczytajBrakujace(*q);
        TQORWykLadWTle_DaneDokumentu d;
        QString t;
        // Changes the shared row before asking, so texts and the payer set on d further down
        // affect the later calls too.
        const auto tekst = [&](int kontr, int kolumna) {
            d.KontrId = kontr;
            k.PodajTekstKolumny(t, -1, kolumna, d);
            return t;
        };
        const QString osoba = QStringLiteral("<osoba fizyczna>");
        // The name is stored with spaces around it and shown trimmed.
        EXPECT_EQ(tekst(57, 401), QStringLiteral("Firma"));
        EXPECT_EQ(tekst(57, 421), QStringLiteral("umowa"));
        // The hidden columns go beyond the name, but 421 is not among them: it is checked below
        // and keeps its real value for 58.
        for (int kol : {401, 402, 403, 411, 412}) {
            if (!prawo) {
                EXPECT_EQ(tekst(58, kol), osoba) << kol;
            }
            EXPECT_EQ(tekst(59, kol), osoba) << kol;
        }
        if (prawo) {
            EXPECT_EQ(tekst(58, 401), QStringLiteral("Jan Kowalski"));
        }
        EXPECT_EQ(tekst(58, 421), QStringLiteral("stały"));
        EXPECT_EQ(tekst(60, 401), QString());
        // A contractor missing from the database has an empty name, yet its kind still reads as
        // for Staly 0.
        EXPECT_EQ(tekst(60, 421), QStringLiteral("tymczasowy"));
        EXPECT_EQ(tekst(57, 400), QStringLiteral("57"));

        // The document's stored name comes first, a blank one falls back; a hidden person's stays hidden.
        TMacSetOfIntegers znaczenia;
        znaczenia.Add(88);
        // Room for a text has to be prepared by its meaning before UstawTekst can store it.
        d.PrzygotujTeksty(znaczenia);
        d.UstawTekst(88, QStringLiteral("Nazwa z dokumentu"), false);
        EXPECT_EQ(tekst(57, 401), QStringLiteral("Nazwa z dokumentu"));
        EXPECT_EQ(tekst(59, 401), osoba);
        EXPECT_EQ(tekst(58, 401), prawo ? QStringLiteral("Nazwa z dokumentu") : osoba);
        d.UstawTekst(88, QStringLiteral("  "), false);
        EXPECT_EQ(tekst(57, 401), QStringLiteral("Firma"));
        // Without a payer the payer columns show the contractor.
        d.PlatnikId = -1;
        EXPECT_EQ(tekst(57, 451), QStringLiteral("Firma"));
        EXPECT_EQ(tekst(57, 450), QStringLiteral("57"));
    }

    // The shop column: empty for an own row, number and name for shop 12's replica.
    TQORWykLadWTle_WspolneSzczegoly_Sklepy sklepy;
    sklepy.RozpocznijWczyt(nullptr, 1);
    // The shop is reported as an own contractor, key -1 and id 12, while the column is later asked
    // with the row's shop number as the key.
    sklepy.Zglos(-1, 12, 1);
    auto q = Zapytanie(Baza());
    sklepy.WczytajBrakujace(*q);
    TQORWykLadWTle_DaneDokumentu d;
    QString t;
    EXPECT_TRUE(sklepy.PodajTekstKolumny(t, -1, 1, d));
    EXPECT_EQ(t, QString());
    EXPECT_TRUE(sklepy.PodajTekstKolumny(t, 12, 1, d));
    EXPECT_EQ(t, QStringLiteral("3 Sklep A"));
}

TEST(DaneDokumentu, PlanTekstyKopiaITyp)
{
    TQORWykLadWTle_DokFiltryStale stale;
    // Returns the parts to load and passes the text meanings out through znaczenia. It captures
    // stale by reference, so each change to stale below affects the plans after it.
    const auto plan = [&](std::initializer_list<int> kolumny, V& znaczenia) {
        TMacSetOfIntegers k;
        for (int c : kolumny)
            k.Add(c);
        CzesciSzczegolow czesci;
        TMacSetOfIntegers z;
        UstalCzesciSzczegolow(czesci, z, k, stale);
        znaczenia = z.Values();
        return czesci.Podaj();
    };
    V z;
    // Column 1005 asks for the text of meaning 5, its number less 1000, and 401 for meaning 88,
    // the contractor name stored with the document.
    EXPECT_EQ(plan({1, 401, 1005}, z), (V{0, 58, 63, 66}));
    EXPECT_EQ(z, (V{5, 88}));
    // 1000 and 1255 lie just outside the text columns: they would give meanings 0 and 255, so
    // neither adds one. 1254 below is the last that does, with 254.
    EXPECT_EQ(plan({1000, 1255}, z), (V{0}));
    EXPECT_TRUE(z.empty());
    EXPECT_EQ(plan({1254}, z), (V{0}));
    EXPECT_EQ(z, (V{254}));
    // With locks off, column 11 needs no parts at all, not even part 0.
    stale.PokazBlokady = false;
    EXPECT_TRUE(plan({11}, z).empty());
    // The settlement list with split payment on loads what it checks with no money column shown.
    stale.Wariant = 17;
    stale.PodzielonaPlatnosc = true;
    EXPECT_EQ(plan({}, z), (V{8, 10, 11, 12, 45, 46, 47, 58, 63}));
    stale.Wariant = 0;
    // PodzielonaPlatnosc is still on here, but outside variant 17 it adds nothing; the net column
    // of a type 18 list loads parts 26 and 27 only.
    stale.TypyDok.Dodaj(18);
    EXPECT_EQ(plan({101}, z), (V{26, 27}));

    CzesciSzczegolow c;
    // 66 was a valid part in the first plan; 67 is past the range and is ignored without an error.
    c.Dodaj(67);
    EXPECT_TRUE(c.CzyPusty());

    TQORWykLadWTle_DaneDokumentu d;
    // A stored type of 0 or 10034 reads as 999, while a plain 34 is returned as it is.
    for (const auto& [zapisany, typ] : {std::pair{10034, 999}, {34, 34}, {0, 999}}) {
        d.TypDok = zapisany;
        EXPECT_EQ(d.PodajTypDok(), typ) << zapisany;
    }
    TMacSetOfIntegers znaczenia;
    znaczenia.Add(88);
    znaczenia.Add(93);
    d.PrzygotujTeksty(znaczenia);
    EXPECT_TRUE(d.UstawTekst(88, QStringLiteral("Firma"), false));
    // The last argument marks the text as present but not loaded: reading it back gives success,
    // pusty set and an empty string instead of "x".
    EXPECT_TRUE(d.UstawTekst(93, QStringLiteral("x"), true));
    // Meaning 5 was not prepared, so its text is refused.
    EXPECT_FALSE(d.UstawTekst(5, QStringLiteral("x"), false));
    d.KontrId = 7;
    TQORWykLadWTle_DaneDokumentu kopia;
    // The copy was never prepared itself, so the prepared meanings, the texts and their flags must
    // all come across with the plain fields.
    kopia.Kopiuj(d);
    QString t;
    bool pusty = false;
    EXPECT_TRUE(kopia.PodajTekst(88, t, pusty));
    EXPECT_EQ(t, QStringLiteral("Firma"));
    EXPECT_FALSE(pusty);
    EXPECT_TRUE(kopia.PodajTekst(93, t, pusty));
    EXPECT_TRUE(pusty);
    EXPECT_TRUE(t.isEmpty());
    EXPECT_FALSE(kopia.PodajTekst(5, t, pusty));
    EXPECT_EQ(kopia.KontrId, 7);
}

TEST_P(SzczegolyDokumentow, PodsumowaniaZaokraglanePoKazdymDodaniu)
{
    TMacSetOfIntegers kolumny;
    kolumny.Add(101);
    CzesciSzczegolow czesci;
    czesci.Dodaj(26);
    TQORWykLadWTle_Podsumowania_Dokumenty p(kolumny, czesci, nullptr, 1);
    // Two rows of one batch, then a third in another; no SumWaluty in the statement.
    auto q =
        Otworz(QStringLiteral("select 10.50 as SumNetto, 1.005 as SumPodatek union all select 2.25, 1.005"));
    // Binds the totals to the fields of this result. Each new batch has its own result, so this is
    // called again before its rows are added.
    p.PowiazPola(*q);
    for (; !q->GetEof(); q->Next())
        p.DodajWiersz();
    // 10.50 + 2.25.
    EXPECT_EQ(p.PodajSume(1), Currency::FromString(u"12.75").value());
    EXPECT_EQ(p.PodajSume(20), Currency());
    EXPECT_EQ(p.Formatuj(101, false), QStringLiteral("12,75"));
    // A column without a total gives an empty text, while a total that is merely zero is written
    // as 0,00, as column 235 shows below.
    EXPECT_EQ(p.Formatuj(11, false), QString());
    auto q2 = Otworz(QStringLiteral("select 3.00 as SumNettoDet, 0.01 as SumNetto"));
    p.PowiazPola(*q2);
    p.DodajWiersz();
    // A price-change list shows net less retail net.
    EXPECT_EQ(p.Formatuj(101, true), QStringLiteral("9,76"));
    EXPECT_EQ(p.Formatuj(235, false), QStringLiteral("0,00"));
}

TEST_P(SzczegolyDokumentow, KluczeWariantowZakresDatIKasa)
{
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    // Builds a new list for each check, because the keys follow from the filters the list is
    // created with.
    const auto lista = [&](const TQORWykLadWTle_DokFiltryStale& s) {
        return TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(wykazy.get(), s);
    };
    TQORWykLadWTle_DokFiltryStale s;
    s.TypyDok.Dodaj(2);
    EXPECT_EQ(lista(s)->PodajKluczRejestru(), QStringLiteral("WykLadWTle/Dokumenty_Przeglad_2"));
    // The fields of s build up from here on: each check changes a few and keeps the rest.
    s.ZrodloDokumentow = 1;
    s.Wariant = 17;
    s.Naleznosci = true;
    EXPECT_EQ(lista(s)->PodajKluczListy(), QStringLiteral("ReplikiDokSklepowych_Rozliczenia_Naleznosci"));
    s.Wariant = 4;
    s.RodzajFakturyOdb = 7;
    EXPECT_TRUE(lista(s)->PodajKluczListy().endsWith(QStringLiteral("Magazynowe")));
    // Source 5 takes the same prefix as the default source, unlike source 1 above.
    s.ZrodloDokumentow = 5;
    EXPECT_TRUE(lista(s)->PodajKluczListy().startsWith(QStringLiteral("Dokumenty_")));

    TQORWykLadWTle_DokFiltryStale przeglad;
    przeglad.TypyDok.Dodaj(33);
    auto l = lista(przeglad);
    // The cast is unchecked, so the filter number and the class have to match.
    auto* data = static_cast<TQORWykLadWTle_Filtr_DokZakresDat*>(l->PodajFiltr(10111, true));
    ASSERT_NE(data, nullptr);
    // Resolves the filter to actual dates, so a range set by its kind and one set by two dates can
    // be compared in the same form.
    const auto okres = [&] {
        TDateTime od, do_;
        bool platnosci = false;
        data->PodajZakres().PodajOdDo(od, do_, false, platnosci);
        return TdtTools::ToString(od, TdtTools::dtfDate) + QLatin1Char('|') +
               TdtTools::ToString(do_, TdtTools::dtfDate);
    };
    const TDateTime koniec = TDateTime::EncodeDate(2024, 3, 10);
    data->UstawOdDo(TDateTime::EncodeDate(2024, 1, 1), TDateTime::EncodeDate(2024, 1, 31));
    // The end comes first and the start second. An empty start keeps the one already in the
    // filter, here 1 January.
    EXPECT_TRUE(l->UstawZakresDat(koniec, TDateTime()));
    EXPECT_EQ(okres(), QStringLiteral("2024-01-01|2024-03-10"));
    // Kind 0 has no start to keep, so the range becomes the year that ends on the given day: 11
    // March 2023 to 10 March 2024.
    data->PodajZakres().JakiZakres = 0;
    EXPECT_TRUE(l->UstawZakresDat(koniec, TDateTime()));
    EXPECT_EQ(okres(), QStringLiteral("2023-03-11|2024-03-10"));
    data->PodajZakres().JakiZakres = 0;
    // A full year back would begin on 2 June 1999, but the start is not taken below 1 January
    // 2000.
    EXPECT_TRUE(l->UstawZakresDat(TDateTime::EncodeDate(2000, 6, 1), TDateTime()));
    EXPECT_EQ(okres(), QStringLiteral("2000-01-01|2000-06-01"));
    // The kept start, 1 May, is later than the new end, 10 March, so it is pulled back to the end
    // and one day remains.
    data->UstawOdDo(TDateTime::EncodeDate(2024, 5, 1), TDateTime::EncodeDate(2024, 5, 2));
    EXPECT_TRUE(l->UstawZakresDat(koniec, TDateTime()));
    EXPECT_EQ(okres(), QStringLiteral("2024-03-10|2024-03-10"));
    // A start after the end: every date from the start on.
    EXPECT_TRUE(l->UstawZakresDat(koniec, TDateTime::EncodeDate(2024, 4, 1)));
    EXPECT_EQ(data->PodajZakres().JakiZakres, 4);
    // With both dates empty the filter returns to kind 0, no range.
    EXPECT_TRUE(l->UstawZakresDat(TDateTime(), TDateTime()));
    EXPECT_EQ(data->PodajZakres().JakiZakres, 0);

    // An invoice list offers no cash-register filter, so a register cannot fix one; a receipt list's filter
    // is fixed to the register.
    l->UstawKase(5);
    EXPECT_EQ(l->PodajFiltr(10135, false), nullptr);
    TQORWykLadWTle_DokFiltryStale paragony;
    paragony.TypyDok.Dodaj(21);
    auto lp = lista(paragony);
    lp->UstawKase(5);
    auto* kasa = static_cast<TQORWykLadWTle_Filtr_DokKasa*>(lp->PodajFiltr(10135, false));
    ASSERT_NE(kasa, nullptr);
    EXPECT_TRUE(kasa->CzyNarzucony());
    EXPECT_EQ(kasa->PodajKasaId(), 5);
}

} // namespace

namespace
{
// Follows one page from reported ids to cell texts. Both documents share contractor 5, and only
// 101 carries its own stored name, so one column shows both sources of the text.
TEST_P(SzczegolyDokumentow, StronaSzczegolowWypelniaWierszeIKontrahentow)
{
    Kontrahent(5, QStringLiteral("Firma"));
    Dok(100, 33, QStringLiteral("Netto=12.5;NrDok=' FV 1 '"));
    Dok(101, 33);
    Wykonaj(QStringLiteral("insert into DokKontr (DokId, KontrId) values (100, 5)"));
    Wykonaj(QStringLiteral("insert into DokKontr (DokId, KontrId) values (101, 5)"));
    Wykonaj(QStringLiteral("insert into TekstDok (DokId, Znaczenie, Tekst) values (101, 88, 'Z dokumentu')"));
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    TQORWykLadWTle_DokFiltryStale stale;
    stale.TypyDok.Dodaj(33);
    auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(wykazy.get(), stale);
    TMacSetOfIntegers kolumny;
    lista->PodajUstawienia().SpiszKolumny(kolumny, false);
    // Without the contractor column its details would not be planned, and the checks on 401 below
    // would have nothing to read.
    ASSERT_TRUE(kolumny.Contains(401));
    TKMQuery q;
    Baza().PowiazQuery(q);
    // The request is prepared under number 1 before the page is made with the same number.
    lista->PrzygotujSzczegoly(1);
    TQORWykLadWTle_StronaIndeksu strona(lista.get(), 1, 10);
    strona.Dodaj(-1, 100);
    strona.Dodaj(-1, 101);
    strona.Sortuj();
    // Row data is created after sorting and before loading, since WczytajSzczegoly fills the rows
    // that the page already holds.
    strona.UtworzDaneWierszy();
    // One flag for each of the page's ten places; the two rows found set theirs to 1.
    unsigned char znalezione[10] = {};
    lista->WczytajSzczegoly(q, strona, znalezione, lista->PodajUstawienia());
    EXPECT_EQ(znalezione[0] + znalezione[1], 2);
    // Rows are looked up by key and id, because sorting decides their positions.
    auto* d = strona.PodajDaneWiersza(strona.Znajdz(-1, 100));
    EXPECT_EQ(lista->PodajTekstKomorki(11, 0, -1, 100, d), QStringLiteral("FV 1"));
    EXPECT_EQ(lista->PodajTekstKomorki(401, 0, -1, 100, d), QStringLiteral("Firma"));
    EXPECT_EQ(lista->PodajTekstKomorki(401, 1, -1, 101, strona.PodajDaneWiersza(strona.Znajdz(-1, 101))),
              QStringLiteral("Z dokumentu"));
    EXPECT_DOUBLE_EQ(static_cast<TQORWykLadWTle_DaneDokumentu*>(d)->Netto, 12.5);
    // Contractor 5 is used by both rows but needs a single batch.
    EXPECT_EQ(lista->PodajKontrahentow().PodajLiczbePaczek(), 1);
}

TRELVO_NA_OBU_SILNIKACH(SzczegolyDokumentow);
} // namespace
