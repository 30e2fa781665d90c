/*
 * Checks how a document list turns a column number into a pair of SQL fragments, and how its text
 * and range filters use them to narrow the list's index. The fixture stores a small set of linked
 * documents and one shop replica. One path asks the list for the fragments and wraps them round a
 * comparison; the other sets a filter, has the list build its index query and reads back the rows.
 * Cases rely on the fixture's ids and amounts, so changing a stored row can alter several expected
 * results.
 */
#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_FiltrKontekstowy.h"
#include "lists/QORWykLadWTle_FiltrZakres.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/lists/DokumentyTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
using V = std::vector<int>;
using Pary = std::vector<std::pair<int, int>>;

// A list that looks for its numbers among the document texts: the index query shows whose answer it asks.
class TNumeryWTekstach : public TQORWykLadWTle_Dokumenty
{
public:
    using TQORWykLadWTle_Dokumenty::TQORWykLadWTle_Dokumenty;
    void PodajWarunkiWyszukiwania(QString& przed, QString& po, int kolumna, bool dlaSklepow,
                                  int opcje) override
    {
        // Only column 11 is redirected, to 1005; other columns keep the base answer. The fragments
        // still come from the base, so they suit both own documents and replicas.
        TQORWykLadWTle_Dokumenty::PodajWarunkiWyszukiwania(przed, po, kolumna == 11 ? 1005 : kolumna,
                                                           dlaSklepow, opcje);
    }
};

class WyszukiwanieDokumentow : public DokumentyTest
{
protected:
    void SetUp() override
    {
        DokumentyTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so without this check
        // the inserts below would still run.
        if (IsSkipped())
            return;
        Wykonaj(u"insert into Magazyn (MagId, Nazwa) values (1, 'Główny')"_s);
        Wykonaj(u"insert into Magazyn (MagId, Nazwa) values (2, 'Drugi')"_s);
        Wykonaj(u"insert into Kasa (KasaId, Nazwa, Numer) values (4, 'Kasa A', 1)"_s);
        Wykonaj(u"insert into Uzytkownik (UzId, Identyfikator, Nazwisko) values (8, 'ewa', 'Nowak')"_s);
        // The doubled quotes store the name as Bar 'U Zosi', which gives the later cases a value
        // with apostrophes in it.
        Wykonaj(
            u"insert into Kontrahent (KontrId, Nazwa, Skrot, Osoba) values (30, 'Bar ''U Zosi''', 'ZOSIA', 0)"_s);
        Wykonaj(u"insert into Kontrahent (KontrId, Nazwa, Skrot, Osoba) values (31, 'Jan Nowak', 'JN', 1)"_s);
        // A transfer out 1 of the main warehouse with its receipt 2, an invoice 3 to the bar paid by 4's
        // payer, a receipt 5 drawn into an invoice, and a document text.
        Dok(1, 11, u"MagId=1;UzId=8;Netto=10"_s);
        Dok(2, 12, u"MagId=2;Netto=20"_s);
        // This link lets each of the two documents find the other's warehouse: column 346 gives
        // 'Drugi' for document 1 and 'Główny' for document 2.
        Wykonaj(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (2, 1)"_s);
        Dok(3, 33, u"Netto=30"_s);
        Wykonaj(u"insert into DokKontr (DokId, KontrId) values (3, 30)"_s);
        Dok(4, 33);
        Wykonaj(u"insert into DokKontr (DokId, KontrId) values (4, 31)"_s);
        // Invoice 4 has contractor 31 but payer 30, so a search by payer finds 3 and 4 where the
        // same search by contractor finds only 3.
        Wykonaj(u"insert into DokDodKth (DokId, Znaczenie, KontrId) values (4, 1, 30)"_s);
        Dok(5, 21);
        Wykonaj(u"insert into DokKasa (DokId, KasaId) values (5, 4)"_s);
        // The invoice number is the last of three parts split by semicolons; column 61 is expected
        // to compare equal to FV/9 alone, not to the whole text.
        Wykonaj(u"insert into TekstDok (DokId, Znaczenie, Tekst) values (5, 22, '7;20240301;FV/9')"_s);
        Wykonaj(u"insert into TekstDok (DokId, Znaczenie, Tekst) values (3, 5, 'pilne')"_s);
        // The replica shares id 1 with an own document, so results that mix both kinds need the
        // shop number to tell them apart.
        Replika(7, 1, 33, u"NrDok='S1'"_s);
        Wykonaj(
            u"insert into SklepTekstDok (SklepId, SklepDokId, Znaczenie, Tekst) values (7, 1, 5, 'pilne')"_s);
    }
    TDmQORWDBase::TModul<TQORWykLadWTle_Dokumenty> ListaTypu(int typ)
    {
        TQORWykLadWTle_DokFiltryStale s;
        s.UstawTypDok(2, Wykazy(), typ, false);
        return Lista(s);
    }
    // The own documents (or replicas) whose column compares so.
    V Szukaj(TQORWykLadWTle_Dokumenty& lista, int kolumna, const QString& porownanie, int opcje = 0,
             bool repliki = false)
    {
        // The question marks show whether the list wrote to a fragment. An untouched po means
        // nothing has to be closed after the comparison and is emptied; an untouched przed would
        // go into the SQL as it is, so the column must be one the list answers.
        QString przed = u"?"_s, po = u"?"_s;
        lista.PodajWarunkiWyszukiwania(przed, po, kolumna, repliki, opcje);
        if (po == u"?"_s)
            po.clear();
        // For column 11 and "= 'D3'" the condition reads: and, the opening fragment, = 'D3', then
        // the closing fragment if there is one.
        const QString w = u"and   "_s + przed + u" "_s + porownanie + po + u"\r\n"_s;
        return repliki ? Repliki(w) : Wlasne(w);
    }
    // The list's text filter looks for the text in that one column.
    static void SzukajWKolumnie(TQORWykLadWTle_Dokumenty& lista, const QString& klucz, const QString& tekst)
    {
        // The static_cast checks nothing at run time, so it relies on filter 9999 being the
        // context filter. It keeps a null pointer null, which is why the assertion can follow it.
        auto* filtr = static_cast<TQORWykLadWTle_FiltrKontekstowy*>(lista.PodajFiltr(9999, true));
        ASSERT_NE(filtr, nullptr);
        // Columns already chosen would widen the search, so they are cleared before the single key
        // is selected.
        filtr->PodajPola().WyczyscWybrane();
        ASSERT_TRUE(filtr->PodajPola().WybierzTakiePole(klucz, true));
        filtr->UstawTekst(0, tekst, true);
    }
    // Shop (-1 for an own document) and id of each row of the list's index, ascending.
    Pary Wiersze(TQORWykLadWTle_Dokumenty& lista)
    {
        QString sql;
        lista.PodajSQLIndeksu(lista.PodajUstawienia(), nullptr, sql);
        Pary p;
        for (auto q = Otworz(sql); !q->GetEof(); q->Next()) {
            // Own documents have a null shop in the index; -1 stands for it, so that one pair type
            // covers both kinds of row.
            const TMField& sklep = q->FieldByName(u"Idx_SklepId"_s);
            p.emplace_back(sklep.GetIsNull() ? -1 : sklep.GetAsInteger(),
                           q->FieldByName(u"Idx_Id"_s).GetAsInteger());
        }
        // Pairs sort by shop and then by id, so own documents come before replicas. Expected
        // results must be written in that order, such as {-1, 3}, {7, 1}.
        std::sort(p.begin(), p.end());
        return p;
    }
};

TRELVO_NA_OBU_SILNIKACH(WyszukiwanieDokumentow);

TEST_P(WyszukiwanieDokumentow, CzesciWarunkuKazdejKolumny)
{
    // Four lists are needed because the answer for a column can depend on the list's document
    // type. They must outlive the table below, which holds plain pointers to them.
    auto faktury = ListaTypu(33);
    auto przesuniecia = ListaTypu(11);
    auto przyjecia = ListaTypu(12);
    auto paragony = ListaTypu(21);
    // The list supplies only the condition and does not limit rows by its type: the invoice list
    // with column 101 above 15 also returns receipt 2 with 20, next to invoice 3 with 30.
    struct {
        TQORWykLadWTle_Dokumenty* Lista;
        int Kolumna;
        QString Porownanie;
        int Opcje;
        V Wynik;
    } przypadki[] = {
        {faktury.get(), 11, u"= 'D3'"_s, 0, {3}},
        {faktury.get(), 101, u"> 15"_s, 0, {2, 3}},
        {faktury.get(), 1005, u"= 'pilne'"_s, 0, {3}},
        {faktury.get(), 10, u"= 'ewa'"_s, 0, {1}},
        {faktury.get(), 342, u"= 'Drugi'"_s, 0, {2}},
        {przesuniecia.get(), 346, u"= 'Drugi'"_s, 1, {1}},
        {przyjecia.get(), 346, u"= 'Główny'"_s, 0, {2}},
        {paragony.get(), 351, u"= 'Kasa A'"_s, 0, {5}},
        {paragony.get(), 61, u"= 'FV/9'"_s, 0, {5}},
        {faktury.get(), 402, u"= 'ZOSIA'"_s, 0, {3}},
        // The payer first, then the contractor; a person only for a user with right 268.
        {faktury.get(), 452, u"= 'ZOSIA'"_s, 0, {3, 4}},
        {faktury.get(), 401, u"= 'Jan Nowak'"_s, 0, {}},
        {faktury.get(), 401, u"= 'Jan Nowak'"_s, 2, {4}},
        {faktury.get(), 451, u"= 'Bar ''U Zosi'''"_s, 0, {3, 4}},
        {faktury.get(), 999, u"is null"_s, 0, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Kolumna);
        // An unknown column must leave both fragments alone. Two different marks show that neither
        // was changed, and no query is run, so this row's comparison and result are not used.
        if (p.Kolumna == 999) {
            QString przed = u"?"_s, po = u"!"_s;
            p.Lista->PodajWarunkiWyszukiwania(przed, po, p.Kolumna, false, 0);
            EXPECT_EQ(przed + po, u"?!"_s);
            continue;
        }
        EXPECT_EQ(Szukaj(*p.Lista, p.Kolumna, p.Porownanie, p.Opcje), p.Wynik);
    }
    // The same columns are now asked for replicas, whose texts and numbers are stored apart from
    // the own ones; the 1 returned is the replica's id within shop 7.
    EXPECT_EQ(Szukaj(*faktury, 1005, u"= 'pilne'"_s, 0, true), (V{1}));
    EXPECT_EQ(Szukaj(*faktury, 11, u"= 'S1'"_s, 0, true), (V{1}));
    // A column without its related-document entry sets nothing.
    QString przed = u"?"_s, po = u"?"_s;
    paragony->PodajWarunkiWyszukiwania(przed, po, 51, false, 0);
    EXPECT_EQ(przed, u"?"_s);
}

TEST_P(WyszukiwanieDokumentow, TekstWpisanyPrzezFiltrKontekstowy)
{
    // The typed text with its quotes reaches the statement through the context filter's quoting only.
    auto lista = ListaTypu(33);
    lista->UstawZakresDat(TDateTime(), TDateTime());
    auto* tekst = static_cast<TQORWykLadWTle_FiltrKontekstowy*>(lista->PodajFiltr(9999, true));
    ASSERT_NE(tekst, nullptr);
    tekst->PodajPola().WyczyscWybrane();
    ASSERT_TRUE(tekst->PodajPola().WybierzTakiePole(u"NazwaKontrahenta"_s, true));
    // The single unpaired quote is part of the typed text. It matches inside Bar 'U Zosi'
    // regardless of case, and only invoice 3 has that contractor.
    tekst->UstawTekst(0, u"bar 'u zosi"_s, true);
    // The index is queried again on each call, so every check sees the filter as last set.
    const auto znalezione = [&] { return Indeks(*lista); };
    EXPECT_EQ(znalezione(), (V{3}));
    // Pasted in unquoted, this would close the literal and the bracket and make the condition true
    // for every row. Taken as plain text it matches no name, hence the empty result.
    tekst->UstawTekst(0, u"') or (1=1"_s, true);
    EXPECT_EQ(znalezione(), (V{}));
    // A text column of the replicas is searched in its own table.
    tekst->PodajPola().WyczyscWybrane();
    // Own document 1 is a transfer and its number is not S1, so the id 1 found here is the
    // replica's.
    ASSERT_TRUE(tekst->PodajPola().WybierzTakiePole(u"NrDok"_s, true));
    tekst->UstawTekst(0, u"s1"_s, true);
    EXPECT_EQ(znalezione(), (V{1}));
}

TEST_P(WyszukiwanieDokumentow, KazdaPrzeszukiwanaKolumnaWFiltrach)
{
    // The replica 7/1 by its shop's author, warehouse and contractor; the own invoices' contractor data
    // and the name stored on invoice 4; a shop receipt 9 settled by invoice 3; a cashier's receipt.
    Wykonaj(u"insert into SklepUzytkownik (SklepId, SklepUzId, Identyfikator) values (7, 3, 'Łucja')"_s);
    Wykonaj(u"insert into SklepMagazyn (SklepId, SklepMagId, Nazwa) values (7, 2, 'Łódź')"_s);
    // Shop contractor 5 points to own contractor 30, so replica 7/1 is found by the same name, tax
    // number and bank data as invoice 3.
    Wykonaj(u"insert into SklepKontr (SklepId, SklepKontrId, KontrId) values (7, 5, 30)"_s);
    // There is no where clause, so every replica row changes; the fixture adds just one.
    Wykonaj(u"update SklepDok set SklepUzId = 3, SklepMagId = 2, SklepKontrId = 5, Netto = 25"_s);
    Wykonaj(
        u"update Kontrahent set NIP = '525-00', Bank = 'Bank Śląski', Konto = '11 2233' where KontrId = 30"_s);
    Wykonaj(u"insert into TekstDok (DokId, Znaczenie, Tekst) values (4, 88, 'Żabka Nowak')"_s);
    Wykonaj(u"insert into TekstDok (DokId, Znaczenie, Tekst) values (3, 28, 'Uwaga: źródło')"_s);
    Dok(9, 5, u"NrDok='WZ/ŁÓDŹ'"_s);
    Wykonaj(u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId, Rozliczenie) values (3, 1, 9, 1)"_s);
    Dok(10, 45, u"MagId=1"_s);
    Dok(11, 46, u"UzId=8"_s);
    // Receipt 10 is given no user itself; the cashier search reaches user 8, Nowak, through
    // document 11 that follows it.
    Wykonaj(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (11, 10)"_s);
    // The order matters: the first connection opens while nobody holds right 268, the second after
    // every user has been granted it. Both catalogue modules are created after the grant, so the
    // difference the cases expect must come from the connections.
    Wykonaj(u"delete from Uprawnienie where Rodzaj = 268"_s);
    auto bezPrawa = Db().NowePolaczenie();
    Wykonaj(u"insert into Uprawnienie (UzId, Rodzaj) select UzId, 268 from Uzytkownik"_s);
    auto zPrawem = Db().NowePolaczenie();
    // The modules take plain pointers to the connections. Being declared later, they are destroyed
    // first.
    auto wykazyBez = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, bezPrawa.get());
    auto wykazyZ = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, zPrawem.get());
    // Marks an open end of a range, so -1 cannot serve as a real bound in the table.
    const double brak = -1;
    // A row with text tests the text filter and leaves Od and Do unused; a row without text tests
    // the range. Bounds are inclusive, as 30 to 30 finds invoice 3. A lower bound above the upper
    // one selects what lies outside: 26 and 5 find invoice 3 with 30 and invoice 4, which has no
    // amount set, but not the replica with 25.
    struct {
        int Typ;
        const char* Klucz;
        QString Tekst;
        double Od, Do;
        bool Prawo;
        Pary Wynik;
    } przypadki[] = {
        {33, "NrDok", u"d3"_s, 0, 0, false, {{-1, 3}}},
        {33, "NrDok", u"s"_s, 0, 0, false, {{7, 1}}},
        {33, "Autor", u"ŁUC"_s, 0, 0, false, {{7, 1}}},
        {11, "Autor", u"EWA"_s, 0, 0, false, {{-1, 1}}},
        {45, "Kasjer", u"nowak"_s, 0, 0, false, {{-1, 10}}},
        {33, "DokPow1", u"wz/łódź"_s, 0, 0, false, {{-1, 3}}},
        {33, "Tekst28", u"ŹRÓDŁO"_s, 0, 0, false, {{-1, 3}}},
        {21, "WciagnietyNaFakture", u"fv/9"_s, 0, 0, false, {{-1, 5}}},
        {21, "WciagnietyNaZwrot", u"fv/9"_s, 0, 0, false, {}},
        {11, "NazwaMagazynu", u"GŁÓWNY"_s, 0, 0, false, {{-1, 1}}},
        {33, "NazwaMagazynu", u"łódź"_s, 0, 0, false, {{7, 1}}},
        {11, "NazwaMagazynu2", u"drugi"_s, 0, 0, false, {{-1, 1}}},
        {12, "NazwaMagazynu2", u"główny"_s, 0, 0, false, {{-1, 2}}},
        {21, "NazwaKasy", u"KASA a"_s, 0, 0, false, {{-1, 5}}},
        {33, "NazwaKontrahenta", u"u zosi"_s, 0, 0, false, {{-1, 3}, {7, 1}}},
        {33, "NazwaKontrahenta", u"żabka"_s, 0, 0, false, {}},
        {33, "NazwaKontrahenta", u"ŻABKA"_s, 0, 0, true, {{-1, 4}}},
        {33, "SkrotKontrahenta", u"zosia"_s, 0, 0, false, {{-1, 3}, {7, 1}}},
        {33, "NIPKontrahenta", u"525"_s, 0, 0, false, {{-1, 3}, {7, 1}}},
        {33, "BankKontrahenta", u"śląski"_s, 0, 0, false, {{-1, 3}, {7, 1}}},
        {33, "KontoKontrahenta", u"2233"_s, 0, 0, false, {{-1, 3}, {7, 1}}},
        {33, "NazwaPlatnika", u"zosi"_s, 0, 0, false, {{-1, 3}, {-1, 4}, {7, 1}}},
        {33, "SkrotPlatnika", u"zosia"_s, 0, 0, false, {{-1, 3}, {-1, 4}, {7, 1}}},
        {33, "NIPPlatnika", u"525"_s, 0, 0, false, {{-1, 3}, {-1, 4}, {7, 1}}},
        {33, "BankPlatnika", u"ŚLĄSKI"_s, 0, 0, false, {{-1, 3}, {-1, 4}, {7, 1}}},
        {33, "KontoPlatnika", u"11 2"_s, 0, 0, false, {{-1, 3}, {-1, 4}, {7, 1}}},
        // The payer's name stands before the contractor's.
        {33, "NazwaPlatnika", u"nowak"_s, 0, 0, true, {}},
        {33, "Netto", {}, 20, 27, false, {{7, 1}}},
        {33, "Netto", {}, 30, 30, false, {{-1, 3}}},
        {33, "Netto", {}, 26, brak, false, {{-1, 3}}},
        {33, "Netto", {}, brak, 5, false, {{-1, 4}}},
        {33, "Netto", {}, 26, 5, false, {{-1, 3}, {-1, 4}}},
        {11, "Netto", {}, 5, 15, false, {{-1, 1}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.Klucz) + " " + p.Tekst.toStdString() + " " + std::to_string(p.Typ));
        TQORWykLadWTle_DokFiltryStale s;
        TDmQORWDWykazy* wykazy = p.Prawo ? wykazyZ.get() : wykazyBez.get();
        s.UstawTypDok(2, wykazy, p.Typ, false);
        // Each case gets a new list, so no filter setting carries over from the one before.
        auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(wykazy, s);
        lista->UstawZakresDat(TDateTime(), TDateTime());
        const QString klucz = QString::fromLatin1(p.Klucz);
        if (p.Tekst.isEmpty()) {
            auto* zakres = static_cast<TQORWykLadWTle_FiltrZakres*>(lista->PodajFiltr(9998, true));
            ASSERT_NE(zakres, nullptr);
            zakres->PodajPola().WyczyscWybrane();
            ASSERT_TRUE(zakres->PodajPola().WybierzTakiePole(klucz, true));
            // The two flags switch each bound on or off, so the -1 passed for an open end is not
            // meant as a limit.
            zakres->UstawZakres(p.Od != brak, p.Do != brak, p.Od, p.Do);
        } else {
            // A failed assertion inside the helper returns only from the helper; the comparison
            // below still runs and may report a second failure.
            SzukajWKolumnie(*lista, klucz, p.Tekst);
        }
        EXPECT_EQ(Wiersze(*lista), p.Wynik);
    }
}

TEST_P(WyszukiwanieDokumentow, FiltryPytajaListeOCzesciWarunku)
{
    // Both halves of the index compare what the list's answer for the column gives.
    TQORWykLadWTle_DokFiltryStale s;
    s.UstawTypDok(2, Wykazy(), 33, false);
    auto lista = TDmQORWDBase::Utworz<TNumeryWTekstach>(Wykazy(), s);
    lista->UstawZakresDat(TDateTime(), TDateTime());
    // No number contains this text, only the document texts do, so a row can be found only if the
    // filter used the overridden answer for the number column.
    SzukajWKolumnie(*lista, u"NrDok"_s, u"PILNE"_s);
    EXPECT_EQ(Wiersze(*lista), (Pary{{-1, 3}, {7, 1}}));
}
} // namespace
