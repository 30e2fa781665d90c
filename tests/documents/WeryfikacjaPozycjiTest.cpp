/*
 * Tests the check that compares a document's lines in memory with what a save left in the
 * database. TQORWeryfikacjaPozycji first records the lines, lots, settlements and expected stock
 * with ZapamietajPrzedZapisem, then PorownajPoZapisie reads the rows back and raises an exception
 * with its own text for a difference. The two calls belong to one object and must come in this
 * order. Most tests call them by hand around a deliberate change that is rolled back; the last one
 * turns the switch on and lets real saves do the checking.
 */
#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/DodatkoweDanePozycji.h"
#include "documents/QORWeryfikacjaPozycji.h"
#include "platform/korvel/MException.h"
#include "platform/qordb/QORSchemat.h"
#include "tests/documents/PozycjeTest.h"

using namespace Qt::StringLiterals;

namespace
{

// Begins the messages of PorownajPoZapisie. An error found while recording starts with another
// method name, so comparing the whole text also tells which of the two steps failed.
const QString Przedrostek = u"Weryfikacja pozycji, PorownajPoZapisie: "_s;

// The message a call raises; empty when it raises none.
QString Komunikat(const std::function<void()>& f)
{
    // Only EMException is turned into text. Another exception type passes through and fails the
    // test, so it cannot be taken for an expected message.
    try {
        f();
    } catch (const EMException& e) {
        return e.MacMessage();
    }
    return {};
}

class WeryfikacjaPozycjiTest : public PozycjeTest
{
protected:
    void SetUp() override
    {
        PozycjeTest::SetUp();
        if (IsSkipped())
            return;
        // The goods and the lot go into the database that the base SetUp prepares, so they have to
        // come after the skip test.
        FTowar = Towar();
        FDrugi = Towar();
        Baza().ExecSQL(u"insert into Partia (DokId, Kolejnosc, TypPartii, TowId, Pozostalo) values (900, 1, 1, :T, 9)"_s,
                       {{u"T"_s, FTowar}});
    }
    // Line 1 settles the lot of line 1 of document 900, line 2 creates a lot with attributes and an expiry
    // date, line 3 one with neither.
    void Wypelnij(TDmQORPozycjeDok& p)
    {
        // A line just added is the current one, so the calls after each Linia fill that line. The
        // quantities 5, 2 and 1 give 6 of the first goods and 2 of the second, and the stock
        // figures in the tests build on these sums.
        Linia(p, FTowar, "5", "2.5");
        p.UstawCeneDet(K("2.5"));
        p.PodajDodatkoweDane()->DodajRozliczenie(900, 1, K("2.5"));
        Linia(p, FDrugi, "2", "3");
        TQORDodatkoweDanePozycji& d = *p.PodajDodatkoweDane();
        d.TypPartii = 3;
        d.Cecha1 = u"Ab"_s;
        d.Cecha2 = u"c"_s;
        d.DataWazn = TDateTime::EncodeDate(2025, 1, 31);
        Linia(p, FTowar, "1", "4");
        p.PodajDodatkoweDane()->TypPartii = 1;
    }
    // Answers -999 when the goods have no stock row in that warehouse, so a missing row cannot be
    // mistaken for zero stock.
    Currency StanMag(int magId, int towId)
    {
        auto q = Otworz(u"select StanMag from Istw where MagId = :M and TowId = :T"_s,
                        {{u"M"_s, magId}, {u"T"_s, towId}});
        return q->IsEmpty() ? Currency::FromInt(-999) : q->GetFields().GetField(0)->GetAsCurrency();
    }
    int DrugiMagazyn()
    {
        Baza().ExecSQL(u"insert into Magazyn (Nazwa) values ('Drugi')"_s);
        // Has to follow the insert directly, since it returns the id generated last.
        return Baza().PobierzAutoId();
    }
    int FTowar = -1;
    int FDrugi = -1;
};
TRELVO_NA_OBU_SILNIKACH(WeryfikacjaPozycjiTest);

// Without Wykazy there is no switch to read, so the answer must be false for all these kinds and
// must not fail on the null pointer.
TEST(WeryfikacjaPozycji, RodzajeZapisuIPrzelacznik)
{
    for (int rodzaj : {0, 1, 4, 5, 6, 7, 8})
        EXPECT_FALSE(TQORWeryfikacjaPozycji::CzyWeryfikowac(nullptr, rodzaj));
}

TEST_P(WeryfikacjaPozycjiTest, RodzajeZapisuWgPrzelacznika)
{
    // With the switch off no kind is checked. With it on, kinds 0, 1, 5 and 6 are checked while 4,
    // 7 and 8 stay unchecked.
    for (bool wlaczony : {false, true}) {
        Wykazy()->WeryfikacjaPozycji = wlaczony;
        for (const auto& [rodzaj, tak] : {std::pair(0, true), std::pair(1, true), std::pair(4, false),
                                          std::pair(5, true), std::pair(6, true), std::pair(7, false),
                                          std::pair(8, false)})
            EXPECT_EQ(TQORWeryfikacjaPozycji::CzyWeryfikowac(Wykazy(), rodzaj), wlaczony && tak) << rodzaj;
    }
}

// Rows stored by an unchecked save are changed in one way each, inside a transaction undone afterwards, and
// compared with the lines module that saved them.
TEST_P(WeryfikacjaPozycjiTest, KazdaRoznicaMaSwojKomunikat)
{
    auto d = Dokument(2);
    Wypelnij(*d->PodajPozycje());
    const int id = d->Zapisz();
    const QString dok = QString::number(id);
    struct TPrzypadek {
        // A statement with %1 in place of the document id; empty when the stored rows are left as
        // they are.
        QString Zmiana;
        // The text after the prefix; empty when the comparison has to pass.
        QString Komunikat;
    };
    const TPrzypadek przypadki[] = {
        {{}, {}},
        {u"update PozDok set CenaDet = 2.50004 where DokId = %1 and Kolejnosc = 1"_s, {}},
        {u"update PozDok set CenaDet = 2.5001 where DokId = %1 and Kolejnosc = 1"_s, u"niezgodność pola CenaDet"_s},
        {u"update PozDok set PoziomCen = 0 where DokId = %1 and Kolejnosc = 1"_s, u"niezgodność pola PoziomCen"_s},
        {u"delete from PozDok where DokId = %1 and Kolejnosc = 3"_s, u"za mało pozycji w bazie"_s},
        {u"insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId) values (%1, 4, 4, 1)"_s,
         u"za dużo pozycji w bazie"_s},
        {u"update PozDok set NrPozycji = 5 - NrPozycji where DokId = %1 and Kolejnosc in (1, 2)"_s,
         u"niezgodność pola Kolejnosc"_s},
        {u"update PozDok set IloscMinus = 0.0001 where DokId = %1 and Kolejnosc = 2"_s,
         u"niezgodność pola IloscMinus"_s},
        {u"update PozDok set Stawka = 800 where DokId = %1 and Kolejnosc = 3"_s, u"niezgodność pola Stawka"_s},
        {u"update Partia set Cecha1 = '  Ab ' where DokId = %1 and Kolejnosc = 2"_s, {}},
        {u"update Partia set Cecha1 = 'AB' where DokId = %1 and Kolejnosc = 2"_s, u"niezgodność pola Cecha1"_s},
        {u"update Partia set Cecha2 = 'd' where DokId = %1 and Kolejnosc = 2"_s, u"niezgodność pola Cecha2"_s},
        {u"update Partia set DataWazn = null where DokId = %1 and Kolejnosc = 2"_s, u"niezgodność pola DataWazn"_s},
        {u"delete from Partia where DokId = %1 and Kolejnosc = 2"_s, u"w bazie brakuje partii"_s},
        {u"insert into Partia (DokId, Kolejnosc, TypPartii, TowId) values (%1, 1, 1, 1)"_s,
         u"w bazie jest nadmiarowa partia"_s},
        {u"update Partia set TypPartii = 4 where DokId = %1 and Kolejnosc = 3"_s, u"niezgodność pola TypPartii"_s},
        {u"update Partia set TowId = TowId + 100 where DokId = %1 and Kolejnosc = 3"_s,
         u"niezgodność pola TowId w partii"_s},
        {u"update RozliczeniePartii set RozKolejnosc = 99 where RozDokId = %1"_s,
         u"nieznana RozKolejnosc w RozliczeniePartii"_s},
        {u"update RozliczeniePartii set PrtKolejnosc = 2 where RozDokId = %1"_s,
         u"nieznane (PrtDokId, PrtKolejnosc) w RozliczeniePartii"_s},
        {u"update RozliczeniePartii set Rozliczenie = 2.5001 where RozDokId = %1"_s,
         u"niezgodność rozliczonej ilości"_s},
        {u"delete from RozliczeniePartii where RozDokId = %1"_s, u"za mało rozliczeń w bazie"_s},
        {u"insert into RozliczeniePartii (RozDokId, RozKolejnosc, PrtDokId, PrtKolejnosc, Rozliczenie) "
         u"select RozDokId, RozKolejnosc, PrtDokId, PrtKolejnosc, Rozliczenie from RozliczeniePartii "
         u"where RozDokId = %1"_s,
         u"za dużo rozliczeń w bazie"_s},
    };
    for (const TPrzypadek& p : przypadki) {
        // Each case gets a new object, so nothing recorded for one case can reach the next.
        TQORWeryfikacjaPozycji w(Wykazy());
        // These arguments stand for no stored document, no stock to count and no warehouses, so
        // the test is about rows alone.
        w.ZapamietajPrzedZapisem(*d->PodajPozycje(), -1, false, -1, -1);
        EXPECT_EQ(w.PodajLiczbeWezlow(), 3);
        Baza().StartTransakcji();
        if (!p.Zmiana.isEmpty())
            Baza().ExecSQL(p.Zmiana.arg(dok));
        // The exception is caught inside Komunikat, so the rollback on the next line runs even
        // when the comparison fails.
        const QString komunikat = Komunikat([&] { w.PorownajPoZapisie(id); });
        // Undone before the check, so that the next case starts again from the rows as they were
        // saved.
        Baza().WycofTransakcji();
        EXPECT_EQ(komunikat.toStdString(), (p.Komunikat.isEmpty() ? QString() : Przedrostek + p.Komunikat).toStdString()) << p.Zmiana.toStdString();
    }

    // A document with no lines and no settlements agrees with nothing stored.
    TQORWeryfikacjaPozycji pusta(Wykazy());
    auto bez = Dokument(2);
    pusta.ZapamietajPrzedZapisem(*bez->PodajPozycje(), -1, false, -1, -1);
    // No document has the id raised by 1000, so there are no stored rows to read.
    EXPECT_EQ(Komunikat([&] { pusta.PorownajPoZapisie(id + 1000); }), QString());

    // The same lot twice in one line.
    d->PodajPozycje()->UstawPozycje(0);
    d->PodajPozycje()->PodajDodatkoweDane()->DodajRozliczenie(900, 1, K("1"));
    TQORWeryfikacjaPozycji dwa(Wykazy());
    // A settlement is keyed by line and lot, so the second entry for lot 900/1 is rejected while
    // recording, before a comparison takes place, although its quantity is different.
    EXPECT_EQ(Komunikat([&] { dwa.ZapamietajPrzedZapisem(*d->PodajPozycje(), -1, false, -1, -1); }),
              u"Weryfikacja pozycji, DodajRozliczenie: ponowne dodanie z tym samym kluczem"_s);
}

// The stock each touched goods item must show, checked against rows changed behind the verifier's back.
TEST_P(WeryfikacjaPozycjiTest, OczekiwaneStany)
{
    // The first goods start at 10; the second get no stock row, so the save has to create one.
    Stan(Magazyn(), FTowar, "10", "1");
    auto d = Dokument(2);
    Wypelnij(*d->PodajPozycje());
    const int id = d->Zapisz(); // +6 of the first goods, +2 of the second, which has no stock row yet
    EXPECT_EQ(StanMag(Magazyn(), FTowar), K("16"));
    EXPECT_EQ(StanMag(Magazyn(), FDrugi), K("2"));

    // Expected stock is the stock when recording, less the stored lines, plus the new ones. It is
    // 16 and 2 here, and the lines hold 6 and 2. Both sides give 16 - 6 + 6 = 16; without a stored
    // document it is 16 + 6 = 22 and 2 + 2 = 4; without new lines it is 16 - 6 = 10 and 2 - 2 = 0.
    // With neither side no stock is compared, so 1 and 7 pass.
    struct TPrzypadek {
        // The document whose stored lines are taken back; -1 means there is none, so the previous
        // side drops out.
        int ZapisanyDokId;
        // Whether the new lines are added to the current side.
        bool Stany;
        const char* Stan1;
        const char* Stan2;
        QString Komunikat;
    };
    // Stored lines taken back from the warehouse (previous side) and new lines added (current side): in one
    // warehouse 16 and 2 stay as they are.
    const TPrzypadek przypadki[] = {
        {id, true, "16", "2", {}},
        {id, true, "17", "2", u"niezgodność stanu dla poprzedniego magazynu"_s},
        {-1, true, "22", "4", {}},
        {-1, true, "16", "4", u"niezgodność stanu dla aktualnego magazynu"_s},
        {id, false, "10", "0", {}},
        {id, false, "16", "0", u"niezgodność stanu dla poprzedniego magazynu"_s},
        {-1, false, "1", "7", {}},
    };
    for (const TPrzypadek& p : przypadki) {
        TQORWeryfikacjaPozycji w(Wykazy());
        // Recording has to come before the update below, because the expected values start from
        // the stock found at this moment.
        w.ZapamietajPrzedZapisem(*d->PodajPozycje(), p.ZapisanyDokId, p.Stany, Magazyn(), Magazyn());
        Baza().StartTransakcji();
        // The stock is written directly to the value of the case, in place of what a save would
        // do. An update is enough because the save above already made a row for both goods.
        for (const auto& [towId, stan] : {std::pair(FTowar, p.Stan1), std::pair(FDrugi, p.Stan2)})
            Baza().ExecSQL(u"update Istw set StanMag = :S where MagId = :M and TowId = :T"_s,
                           {{u"S"_s, QVariant::fromValue(K(stan))}, {u"M"_s, Magazyn()}, {u"T"_s, towId}});
        const QString komunikat = Komunikat([&] { w.PorownajPoZapisie(id); });
        Baza().WycofTransakcji();
        EXPECT_EQ(komunikat.toStdString(), (p.Komunikat.isEmpty() ? QString() : Przedrostek + p.Komunikat).toStdString())
            << p.ZapisanyDokId << " " << p.Stany << " " << p.Stan1;
    }
}

// Real saves with the switch on: adding, updating in place, moving to another warehouse, saving inactive and a
// kind-7 line all pass; a check that fails leaves nothing of the save.
TEST_P(WeryfikacjaPozycjiTest, ZapisyZWeryfikacja)
{
    // From here on each Zapisz runs the check itself, and a difference would raise an exception
    // and fail the test at that save.
    Wykazy()->WeryfikacjaPozycji = true;
    Stan(Magazyn(), FTowar, "10", "1");
    auto d = Dokument(2);
    Wypelnij(*d->PodajPozycje());
    // A mark in the record of statements, so that the count below sees just those of this one
    // save.
    const qint64 od = Polecenia();
    const int id = d->Zapisz();
    EXPECT_EQ(StanMag(Magazyn(), FTowar), K("16"));
    // On PostgreSQL another save of the same goods waits between the record and the comparison.
    const QStringList polecenia = OstatniePolecenia(od);
    // Counts the stock queries that lock their rows: exactly one is expected on PostgreSQL and
    // none on the other engine.
    const auto blokujace = std::count_if(polecenia.begin(), polecenia.end(), [](const QString& p) {
        return p.contains(u"from Istw"_s) && p.contains(u"for update"_s);
    });
    EXPECT_EQ(blokujace, TQORSchemat::CzyPostgres(Baza().GetPolaczenie()) ? 1 : 0);
    EXPECT_EQ(StanMag(Magazyn(), FDrugi), K("2"));

    auto w = Wczytany(id);
    w->PodajPozycje()->UstawPozycje(0);
    w->PodajPozycje()->UstawIlosciICene(K("2.5"), K("7"), Currency());
    w->Zapisz();
    EXPECT_EQ(StanMag(Magazyn(), FTowar), K("18"));

    const int drugi = DrugiMagazyn();
    w = Wczytany(id);
    // The document now holds 7 + 1 = 8 of the first goods. All of it leaves the old warehouse, 18
    // - 8 = 10, and arrives in the new one. This is the case where the previous and current sides
    // are different warehouses.
    w->UstawMagId(drugi);
    w->Zapisz();
    EXPECT_EQ(StanMag(Magazyn(), FTowar), K("10"));
    EXPECT_EQ(StanMag(drugi, FTowar), K("8"));

    w = Wczytany(id);
    // An inactive document does not count in stock, so its 8 are taken back and the second
    // warehouse falls to zero.
    w->UstawAktywny(false);
    w->Zapisz();
    EXPECT_EQ(StanMag(drugi, FTowar), Currency());
    // Stored inactive: saved active again, only the new lines count.
    w = Wczytany(id);
    w->UstawAktywny(true);
    w->PodajPozycje();
    w->Zapisz();
    EXPECT_EQ(StanMag(drugi, FTowar), K("8"));
    w = Wczytany(id);
    // Made inactive once more, so the document adds nothing to either warehouse in the steps
    // below, which start from 10 in the first one.
    w->UstawAktywny(false);
    w->Zapisz();

    // A kind-7 line takes its outgoing quantity off the stock even when as much comes in.
    auto s = Dokument(2);
    Linia(*s->PodajPozycje(), FTowar, "3", "1", 7);
    // In and out are both 3, yet the stock goes from 10 to 7: for this kind the outgoing 3 counts
    // and the incoming 3 does not offset it.
    s->PodajPozycje()->UstawIlosciICene(K("1"), K("3"), K("3"));
    const int idS = s->Zapisz();
    EXPECT_EQ(StanMag(Magazyn(), FTowar), K("7"));
    auto ws = Wczytany(idS);
    ws->PodajPozycje()->UstawPozycje(0);
    // The old 3 come back and the new 4 go off: 7 + 3 - 4 = 6.
    ws->PodajPozycje()->UstawIlosciICene(K("1"), K("4"), K("4"));
    ws->Zapisz();
    EXPECT_EQ(StanMag(Magazyn(), FTowar), K("6"));
    ws = Wczytany(idS);
    // The lines are fetched but not changed, so taking 4 back and off again must leave the stock
    // at 6.
    ws->PodajPozycje();
    ws->Zapisz();
    EXPECT_EQ(StanMag(Magazyn(), FTowar), K("6"));

    // Remembered so that the two failing saves below can be shown to have added no document row.
    const int dokumenty = Liczba(u"select count(*) from Dok"_s);
    auto zly = Dokument(2);
    Linia(*zly->PodajPozycje(), FTowar, "5", "1");
    // The same lot is settled twice in one line, so this save already stops at the recording step.
    zly->PodajPozycje()->PodajDodatkoweDane()->DodajRozliczenie(900, 1, K("1"));
    zly->PodajPozycje()->PodajDodatkoweDane()->DodajRozliczenie(900, 1, K("1"));
    EXPECT_EQ(Komunikat([&] { zly->Zapisz(); }),
              u"Weryfikacja pozycji, DodajRozliczenie: ponowne dodanie z tym samym kluczem"_s);
    auto surowy = Dokument(2);
    Linia(*surowy->PodajPozycje(), FTowar, "5", "1");
    Linia(*surowy->PodajPozycje(), FTowar, "1", "1");
    // Applies to the second line, the current one. Memory says 9 while the row holds 0, so the
    // difference comes to light in the comparison, after the rows were written, and the save has
    // to be undone as a whole.
    surowy->PodajPozycje()->UstawTypPozSurowy(9); // stored as kind 0
    EXPECT_EQ(Komunikat([&] { surowy->Zapisz(); }), Przedrostek + u"niezgodność pola TypPoz"_s);
    EXPECT_EQ(Liczba(u"select count(*) from Dok"_s), dokumenty);
    EXPECT_EQ(StanMag(Magazyn(), FTowar), K("6"));
    // Ids above the last good document would belong to the failed saves, so a line found there
    // would be a leftover.
    EXPECT_EQ(Liczba(u"select count(*) from PozDok where DokId > :D"_s, {{u"D"_s, idS}}), 0);
}

} // namespace
