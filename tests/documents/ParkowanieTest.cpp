/*
 * Follows a parked document from storage back into use. What the parked row itself does not carry,
 * such as line kinds, lot allocations and settled documents, travels in a buffer of links, each
 * with a kind, an id and a text, kept for the whole document or for one line. The buffer is stored
 * beside the row, and a document that has BuforPowiazan set before Wczytaj reads it back and opens
 * as a new one. The first test checks the buffer's order in memory; the others take it through the
 * database and the document.
 */
#include "documents/DmQORListaDokumentowRozliczanych.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/DokWBufPowiazania.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "tests/documents/PozycjeTest.h"

using namespace Qt::StringLiterals;

namespace
{

class ParkowanieTest : public PozycjeTest
{
protected:
    // A stored row of the parked type (10000 added), as parking leaves it.
    int Zaparkowany(int typ, const QString& numer)
    {
        const int id = Zapisany(typ);
        Baza().ExecSQL(u"update Dok set TypDok = :T, NrDok = :N where DokId = :D"_s,
                       {{u"T"_s, typ + 10000}, {u"N"_s, numer}, {u"D"_s, id}});
        return id;
    }
};

TRELVO_NA_OBU_SILNIKACH(ParkowanieTest);

TEST(DokWBufPowiazania, LinksKeepLineAndKindOrderAndTheOrderTheyCameIn)
{
    TQORDokWBufPowiazania b;
    // The arguments are line, kind, text and id. The additions come out of order so that the
    // sorting shows.
    b.DodajPowiazaniePozycji(2, 300, u"a"_s, 0);
    b.DodajPowiazaniePozycji(1, 100, {}, 4);
    b.DodajPowiazaniePozycji(2, 300, u"b"_s, 1);
    // A link of the whole document is filed under line -1, which puts it ahead of the links of any
    // line.
    b.DodajPowiazanieDokumentu(1, -1, u"FV/1"_s);
    // A negative line number is refused silently: five additions leave four entries.
    b.DodajPowiazaniePozycji(-5, 100, {}, 1);
    ASSERT_EQ(b.PodajIlosc(), 4);
    const std::vector<std::pair<int, int>> oczekiwane{{-1, 1}, {1, 100}, {2, 300}, {2, 300}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(std::pair(b.PodajKolejnosc(i), b.PodajJakiePow(i)), oczekiwane[i]) << i;
    // Entries equal in line and kind stay in the order they were added, a before b. The ordinals
    // written at saving rest on this.
    EXPECT_EQ(b.PodajParam(2), u"a"_s);
    EXPECT_EQ(b.PodajParam(3), u"b"_s);
    // Past the end the kind reads 3, while line and id read -1. Since 3 is also a kind in real
    // use, callers have to check the index and not the answer.
    EXPECT_EQ(b.PodajJakiePow(4), 3);
    EXPECT_EQ(b.PodajKolejnosc(-1), -1);
    EXPECT_EQ(b.PodajIdPowiazania(9), -1);
    int od = 0;
    int do_ = 0;
    EXPECT_TRUE(b.PodajZakresPozycji(2, 300, od, do_));
    EXPECT_EQ(std::pair(od, do_), std::pair(2, 3));
    // Line -1 is refused even though the document's own link is filed under it with kind 1. On
    // failure both bounds are set to -1, so no earlier range survives in them.
    EXPECT_FALSE(b.PodajZakresPozycji(-1, 1, od, do_));
    EXPECT_EQ(std::pair(od, do_), std::pair(-1, -1));
    EXPECT_FALSE(b.PodajZakres(2, 301, od, do_));
}

TEST_P(ParkowanieTest, BufferedLinksAreStoredWithTheirOrdinalsAndNulls)
{
    const int id = Zapisany(33);
    TQORDokWBufPowiazania b;
    b.DodajPowiazaniePozycji(2, 300, u"5"_s, 0);
    b.DodajPowiazaniePozycji(1, 100, {}, -1);
    b.DodajPowiazaniePozycji(2, 300, u"6"_s, 1);
    b.DodajPowiazanieDokumentu(1, -1, u"FV/1"_s);
    b.Zapisz(Wykazy(), id);
    auto q = Otworz(u"select Kolejnosc, JakiePow, KtorePow, Id, Param from PozDokWBufPowiazanie\r\n"
                    "where DokId = :D order by Kolejnosc, JakiePow, KtorePow"_s,
                    {{u"D"_s, id}});
    QStringList wiersze;
    for (; !q->GetEof(); q->Next()) {
        QStringList w;
        // Nulls are spelled out so that a missing id or text cannot pass for 0 or an empty string:
        // id -1 and an empty text have to be stored as null.
        for (int i = 0; i < 5; ++i)
            w.append(q->GetFields().GetField(i)->GetIsNull() ? u"null"_s
                                                             : q->GetFields().GetField(i)->GetAsString());
        wiersze.append(w.join(u','));
    }
    EXPECT_EQ(wiersze, (QStringList{u"1,100,0,null,null"_s, u"2,300,0,0,5"_s, u"2,300,1,1,6"_s}));
    EXPECT_EQ(Tekst(u"select Param from DokWBufPowiazanie where DokId = :D and KtorePow = 0 and Id is null"_s,
                    {{u"D"_s, id}}),
              u"FV/1"_s);

    TQORDokWBufPowiazania odczyt;
    // The answer counts all entries read, the document's link included; it takes index 0 and the
    // line links follow.
    EXPECT_EQ(odczyt.Wczytaj(Wykazy(), id), 4);
    // The nulls turn back into the values they were made from, -1 and an empty text.
    EXPECT_EQ(odczyt.PodajIdPowiazania(1), -1);
    EXPECT_EQ(odczyt.PodajParam(1), QString());
    EXPECT_EQ(odczyt.PodajParam(3), u"6"_s);

    UsunBuforowanePowiazania(Wykazy(), id);
    EXPECT_EQ(Liczba(u"select count(*) from PozDokWBufPowiazanie where DokId = :D"_s, {{u"D"_s, id}}), 0);
    EXPECT_EQ(Liczba(u"select count(*) from DokWBufPowiazanie where DokId = :D"_s, {{u"D"_s, id}}), 0);
}

TEST_P(ParkowanieTest, AParkedRowOpensAsANewDocumentOnlyWithABuffer)
{
    const int tow = Towar();
    const int rozliczany = Zapisany(31);
    const int poprzedni = Zapisany(33);
    int id = -1;
    {
        auto d = Dokument(33);
        Linia(*d->PodajPozycje(), tow, "2", "5", 4);
        Linia(*d->PodajPozycje(), tow, "1", "5", 0);
        id = d->Zapisz();
    }
    // 10033 is type 33 plus the 10000 that marks a parked row. The spaces around the number are
    // there to be trimmed on loading.
    Baza().ExecSQL(u"update Dok set TypDok = 10033, NrDok = ' P/1 ' where DokId = :D"_s, {{u"D"_s, id}});
    {
        // Parking takes the line kinds into the buffer and stores kind 0.
        TQORDokWBufPowiazania b;
        auto d = Nowy();
        // The buffer has to be attached before Wczytaj, because the load decides by it whether a
        // parked row opens as a new document.
        d->BuforPowiazan = &b;
        d->Wczytaj(id);
        ASSERT_TRUE(d->CzyNowy());
        TDmQORPozycjeDok& p = *d->PodajPozycje();
        p.PrzeniesTypyPozDoBufora();
        p.UstawPozycje(0);
        EXPECT_EQ(p.PodajTypPozSurowy(), 0);
        // Two lines give one entry: only kind 4 is worth remembering, since a line without an
        // entry comes back as kind 0.
        EXPECT_EQ(b.PodajIlosc(), 1);
        // Each document link returns in its own place below: kind 0 as the number within the day,
        // 7; kind 1 as the text of the pending number; kind 3 as the previous document; kind 4 as
        // a settled document.
        b.DodajPowiazanieDokumentu(0, 7, {});
        b.DodajPowiazanieDokumentu(1, -1, u"FV 12/2024"_s);
        b.DodajPowiazanieDokumentu(2, 3, {});
        b.DodajPowiazanieDokumentu(3, poprzedni, {});
        b.DodajPowiazanieDokumentu(4, rozliczany, u"12.50;2.30"_s);
        b.Zapisz(Wykazy(), id);
    }
    {
        auto bezBufora = Nowy();
        bezBufora->Wczytaj(id);
        // Without a buffer the same row is an ordinary stored document and keeps its raw type
        // 10033.
        EXPECT_FALSE(bezBufora->CzyNowy());
        EXPECT_EQ(bezBufora->PodajTypDok(), 10033);
    }
    TQORDokWBufPowiazania b;
    auto d = Nowy();
    d->BuforPowiazan = &b;
    d->Wczytaj(id);
    EXPECT_TRUE(d->CzyNowy());
    // On opening, the 10000 is taken off again, and the id and number of the parked row are kept
    // apart from those of the new document.
    EXPECT_EQ(d->PodajTypDok(), 33);
    EXPECT_EQ(d->PodajZaparkowanyDokId(), id);
    EXPECT_EQ(d->PodajZaparkowanyNrDok(), u"P/1"_s);
    EXPECT_EQ(d->PodajPoprzedniDokId(), poprzedni);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    ASSERT_EQ(p.PodajLiczbePozycji(), 2);
    p.UstawPozycje(0);
    EXPECT_EQ(p.PodajTypPozSurowy(), 4);
    p.UstawPozycje(1);
    EXPECT_EQ(p.PodajTypPozSurowy(), 0);
    TDmQORListaDokumentowRozliczanych& r = *d->PodajDokumentyRozliczane();
    ASSERT_EQ(r.PodajIlosc(), 1);

    // Saving inserts a document with an id of its own; it does not turn the parked row back into a
    // live one.
    const int nowy = d->Zapisz();
    EXPECT_NE(nowy, id);
    EXPECT_EQ(Liczba(u"select TypDok from Dok where DokId = :D"_s, {{u"D"_s, nowy}}), 33);
    EXPECT_EQ(Liczba(u"select KolejnyWDniu from Dok where DokId = :D"_s, {{u"D"_s, nowy}}), 7);
    // The pending number is the user's text the numbering builds the number from.
    EXPECT_TRUE(
        Tekst(u"select NrDok from Dok where DokId = :D"_s, {{u"D"_s, nowy}}).startsWith(u"FV 12/2024"_s));
    EXPECT_EQ(Liczba(u"select count(*) from PozDok where DokId = :D and TypPoz = 4"_s, {{u"D"_s, nowy}}), 1);
    // Of '12.50;2.30' the part before the semicolon becomes the settled amount.
    EXPECT_EQ(Kwota(u"select Rozliczenie from Rozlicza where DokId = :D"_s, {{u"D"_s, nowy}}), K("12.50"));
}

TEST_P(ParkowanieTest, LotAllocationsGoIntoTheBufferAndComeBack)
{
    const int tow = Towar();
    auto d = Dokument(2);
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    Linia(p, tow, "10", "5");
    TListaRozPrtMagJednejPoz& lista = *p.PodajPartiePozycji(true);
    // A pmId of -1 stands for a lot that does not exist yet. The new lot's data is filled in
    // before the next link is added, so no reference is used after the list has grown.
    auto dodaj = [&](int pmId, const char* ilosc) -> TQORRozPrtMagJednejPoz& {
        TQORRozPrtMagJednejPoz& x = lista[DodajPartie(lista, Wykazy(), tow, pmId)];
        x.Ilosc = K(ilosc);
        return x;
    };
    TQORDaneNowejPrtMag& pierwsza = dodaj(-1, "3").PodajNowaPartie();
    pierwsza.NrPartii = u" L-1 "_s;
    pierwsza.DataWazn = TDateTime::EncodeDate(2025, 3, 31);
    pierwsza.CenaZak = K("4.25");
    pierwsza.UstawSzczegolPartii(7, u"ABC"_s);
    dodaj(55, "2");
    dodaj(-1, "5");
    // A link of quantity 0 carries nothing, so lot 56 must not reach the buffer.
    dodaj(56, "0");
    // Another goods item's link is not the line's.
    lista[DodajPartie(lista, Wykazy(), tow + 1, 57)].Ilosc = K("1");

    TQORDokWBufPowiazania b;
    // The transfer writes into the document's buffer and PodajPowiazaniaPozycji reads from it, so
    // it is attached first.
    d->BuforPowiazan = &b;
    p.PrzeniesPartieDoBufora();
    QStringList teksty;
    QList<int> idy;
    const int kol = p.PodajKolejnosc();
    // Kind 300 holds the new lots, and its ids 0 and 1 number them within the line; the kinds from
    // 301 on use the same id to say which new lot they describe. Kind 200 holds existing lots
    // under their own id, 55 here.
    EXPECT_EQ(d->PodajPowiazaniaPozycji(kol, 300, teksty, idy), 2);
    EXPECT_EQ(idy, (QList<int>{0, 1}));
    EXPECT_EQ(d->PodajPowiazaniaPozycji(kol, 200, teksty, idy), 1);
    EXPECT_EQ(idy, QList<int>{55});
    EXPECT_EQ(d->PodajPowiazaniaPozycji(kol, 301, teksty, idy), 1);
    EXPECT_EQ(teksty, QStringList{u"L-1"_s});
    EXPECT_EQ(d->PodajPowiazaniaPozycji(kol, 302, teksty, idy), 1);
    EXPECT_EQ(d->PodajPowiazaniaPozycji(kol, 303, teksty, idy), 1);
    EXPECT_EQ(d->PodajPowiazaniaPozycji(kol, 351, teksty, idy), 1);
    EXPECT_EQ(teksty, QStringList{u"7:ABC"_s});
    // The second new lot has no number, date, price or details: only its 300.
    for (int rodzaj : {301, 302, 303, 351}) {
        d->PodajPowiazaniaPozycji(kol, rodzaj, teksty, idy);
        EXPECT_FALSE(idy.contains(1)) << rodzaj;
    }

    // A 300 reading 0 founds nothing and its details are ignored; a detail without ":" is ignored too.
    b.DodajPowiazaniePozycji(kol, 300, u"0"_s, 2);
    b.DodajPowiazaniePozycji(kol, 301, u"L-X"_s, 2);
    b.DodajPowiazaniePozycji(kol, 351, u"8 bez dwukropka"_s, 0);
    // The list is emptied so that whatever appears in it next can come only from the buffer.
    lista.clear();
    p.PrzywrocPartieZBufora();
    TListaRozPrtMagJednejPoz& odtworzona = *p.PodajPartiePozycji(false);
    // Existing lots are restored before new ones, so 55 moves to the front although it was added
    // second. The new lots keep their order, 3 and then 5.
    ASSERT_EQ(odtworzona.size(), 3u);
    EXPECT_EQ(std::pair(odtworzona[0].PMId, odtworzona[0].Ilosc), std::pair(55, K("2")));
    EXPECT_EQ(std::pair(odtworzona[1].PMId, odtworzona[1].Ilosc), std::pair(-1, K("3")));
    EXPECT_EQ(std::pair(odtworzona[2].PMId, odtworzona[2].Ilosc), std::pair(-1, K("5")));
    ASSERT_TRUE(odtworzona[1].NowaPartia);
    const TQORDaneNowejPrtMag& n = *odtworzona[1].NowaPartia;
    EXPECT_EQ(n.NrPartii, u"L-1"_s);
    EXPECT_EQ(n.DataWazn.Value(), TDateTime::EncodeDate(2025, 3, 31).Value());
    EXPECT_EQ(n.CenaZak, K("4.25"));
    ASSERT_TRUE(n.Szczegoly);
    ASSERT_EQ(n.Szczegoly->size(), 1u);
    EXPECT_EQ(std::pair(n.Szczegoly->front().TypDanych, n.Szczegoly->front().Tekst), std::pair(7, u"ABC"_s));
    // A new lot without any detail gets no NowaPartia object, so code reading it has to test for
    // null.
    EXPECT_FALSE(odtworzona[2].NowaPartia);
}

} // namespace
