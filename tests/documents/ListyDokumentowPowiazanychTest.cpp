/*
 * Builds chains of related documents in the database and checks what the document lists make of
 * them: which rows they show, in what order, with which columns and sums, and what a save writes
 * back. Rows go straight into the tables, then a list is taken from a loaded document or created
 * on its own, and its keys or amounts are compared. A list works on one current row, so
 * UstawPozycje has to come before a row's values are read or changed. The settlement tests at the
 * end look at both the stored links in Rozlicza and the paid amounts in Dok, which a save has to
 * keep in step.
 */
#include "documents/DmQORDokument.h"
#include "documents/DmQORListaDokumentowDowolnychTypow.h"
#include "documents/DmQORListaDokumentowNastepnych.h"
#include "documents/DmQORListaDokumentowRozliczanych.h"
#include "documents/DmQORListaKopiiSklepowychDokDowolnychTypow.h"
#include "documents/DmQORListaNowychDok.h"
#include "documents/DokWBufPowiazania.h"
#include "framework/Liczby.h"
#include "framework/OknoWykazu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/documents/ListaDokumentowBaseTest.h"

#include <algorithm>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// The rows' keys in the list's order: own documents by id, copies as shop * 1000 + id.
std::vector<int> Klucze(TDmQORListaDokumentowBase& lista)
{
    std::vector<int> klucze;
    for (int i = 0; i < lista.PodajIlosc(); ++i) {
        // PodajKlucz reads the current row, so the list is moved along and stays on its last row
        // afterwards. A caller that needs another row has to set the position again.
        lista.UstawPozycje(i);
        int sklep = -1, id = -1;
        lista.PodajKlucz(sklep, id);
        // A negative shop marks an own document. Shop 3 with id 77 gives 3077. The keys stay
        // distinct only while ids are below 1000: shop 3 with id 1078 would equal shop 4 with id
        // 78.
        klucze.push_back(sklep >= 0 ? sklep * 1000 + id : id);
    }
    return klucze;
}

class ListyDokumentowPowiazanych : public ListaDokumentowBazaTest
{
protected:
    void Kopia(int sklep, int id, int typ, const QDateTime& data, QVariantMap dodatkowe = {})
    {
        // Inserting one map into another replaces values under equal keys, so the columns set here
        // win over the same names in dodatkowe. The number is "S" followed by the id, as in S77.
        dodatkowe.insert({{u"SklepId"_s, sklep},
                          {u"SklepDokId"_s, id},
                          {u"TypDok"_s, typ},
                          {u"NrDok"_s, u"S"_s + QString::number(id)},
                          {u"Data"_s, data},
                          {u"Aktywny"_s, 1}});
        Wstaw(u"SklepDok"_s, dodatkowe);
    }
};

TRELVO_NA_OBU_SILNIKACH(ListyDokumentowPowiazanych);

// The followers of 15 come by falling date: 17 (moment 12), 18 (11), 16 (10). Document 17 is
// deleted and is listed all the same.
TEST_P(ListyDokumentowPowiazanych, NastepneWlasnegoDokumentuOdNajnowszychZUsunietymi)
{
    const int m = Magazyn();
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa, NIP, Osoba) values ('Firma', '1', 0)"_s);
    // The id has to be fetched before another insert, because it belongs to the latest one.
    const int kontrahent = Baza().PobierzAutoId();
    Dok(15, 33, "FV/15", Chwila(1), m);
    Dok(16, 5, "WZ/16", Chwila(10), m);
    Dok(17, 34, "KOR/17", Chwila(12), m, 0);
    Dok(18, 5, "WZ/18", Chwila(11), m);
    Dok(19, 5, "WZ/19", Chwila(11), m);
    for (int nastepny : {16, 17, 18})
        Wstaw(u"Zaleznosc"_s, {{u"DokId"_s, nastepny}, {u"PoprzedniDokId"_s, 15}});
    // Document 19 follows 16 and not 15. Its absence from the result shows that only direct
    // followers are listed.
    Wstaw(u"Zaleznosc"_s, {{u"DokId"_s, 19}, {u"PoprzedniDokId"_s, 16}});
    Wstaw(u"DokKontr"_s, {{u"DokId"_s, 16}, {u"KontrId"_s, kontrahent}});

    auto dokument = Nowy();
    dokument->Wczytaj(15);
    TDmQORListaDokumentowNastepnych& nastepne = *dokument->PodajDokumentyNastepne();
    // No Wczytaj comes before this check: the list is already filled when the document hands it
    // out.
    EXPECT_EQ(Klucze(nastepne), (std::vector<int>{17, 18, 16}));
    // The contractor's name is never selected, whatever the window would ask for.
    nastepne.DodajKolumne(28);
    nastepne.Wczytaj();
    // Position 2 is document 16, the only one with a contractor attached. A null name on any other
    // row would prove nothing.
    nastepne.UstawPozycje(2);
    EXPECT_TRUE(nastepne.Query->FieldByName(u"NazwaKontrahenta"_s).GetIsNull());
    EXPECT_EQ(nastepne.Query->FindField(u"NIPKontrahenta"_s), nullptr);
    EXPECT_EQ(nastepne.Query->FindField(u"NazwaPlatnika"_s), nullptr);
    EXPECT_EQ(nastepne.PodajTypDok(), 5);

    // A document not saved yet has none, yet the list has its columns.
    auto nowy = Nowy();
    nowy->UstawTypDok(33);
    TDmQORListaDokumentowNastepnych& brak = *nowy->PodajDokumentyNastepne();
    EXPECT_EQ(brak.PodajIlosc(), 0);
    EXPECT_NE(brak.Query->FindField(u"TypDok"_s), nullptr);
    // This list has no window of its own to offer, so the result is a null pointer.
    EXPECT_EQ(brak.UtworzOkno(TDmQORListaElementow::TrybWyboruJednego), nullptr);
}

// A copy is identified by shop and id together. Copy 3/78 follows 3/77, while 4/78 follows 4/77
// with the same ids in another shop. A match on the id alone would bring in 4078 as well.
TEST_P(ListyDokumentowPowiazanych, NastepneKopiiSklepuPrzezZaleznosciSklepu)
{
    Wstaw(u"Sklep"_s, {{u"SklepId"_s, 3}, {u"NrSklepu"_s, 3}});
    Kopia(3, 77, 33, Chwila(1));
    Kopia(3, 78, 34, Chwila(5));
    // This copy has no link to 77, so being in the same shop and later in time must not be enough
    // to list it.
    Kopia(3, 79, 5, Chwila(6));
    Kopia(4, 78, 34, Chwila(5));
    Wstaw(u"SklepZaleznosc"_s, {{u"SklepId"_s, 3},
                                {u"SklepDokId"_s, 78},
                                {u"PoprzedniSklepId"_s, 3},
                                {u"PoprzedniSklepDokId"_s, 77}});
    Wstaw(u"SklepZaleznosc"_s, {{u"SklepId"_s, 4},
                                {u"SklepDokId"_s, 78},
                                {u"PoprzedniSklepId"_s, 4},
                                {u"PoprzedniSklepDokId"_s, 77}});
    // An own document with the copy's id and a follower must not be taken for it.
    Dok(77, 33, "FV/77", Chwila(1), Magazyn());
    Dok(80, 34, "KOR/80", Chwila(2), Magazyn());
    Wstaw(u"Zaleznosc"_s, {{u"DokId"_s, 80}, {u"PoprzedniDokId"_s, 77}});

    auto kopia = Nowy();
    kopia->WczytajKopieSklepu(3, 77, false);
    TDmQORListaDokumentowNastepnych& nastepne = *kopia->PodajDokumentyNastepne();
    EXPECT_TRUE(nastepne.CzySklepowe());
    EXPECT_EQ(Klucze(nastepne), (std::vector<int>{3078}));
    // Klucze left the list on its last row, here the only one, so this is the type of copy 3/78.
    EXPECT_EQ(nastepne.PodajTypDok(), 34);
}

// The two rows exist only in memory: nothing is loaded or saved, and the count comes from the
// added rows alone.
TEST_P(ListyDokumentowPowiazanych, NoweDokumentyPrzyjmujaWierszeBezWczytania)
{
    auto lista = TDmQORWDBase::Utworz<TDmQORListaNowychDok>(nullptr, Wykazy());
    lista->DodajPustyWiersz();
    lista->DodajPustyWiersz();
    ASSERT_EQ(lista->PodajIlosc(), 2);
    lista->UstawPozycje(1);
    // PodajElement is cast down to a document. The assertion after it stops the test before a null
    // pointer could be used.
    auto* dokument = dynamic_cast<TDmQORDokument*>(lista->PodajElement());
    ASSERT_NE(dokument, nullptr);
    EXPECT_TRUE(dokument->CzyNowy());
    EXPECT_EQ(lista->UtworzOkno(TDmQORListaElementow::TrybPrzegladania), nullptr);
}

// Document 3 lies outside the id filter, and document 4 is inside it but deleted, so rows 1 and 2
// are what remains to be summed.
TEST_P(ListyDokumentowPowiazanych, DowolneTypySumujaBruttoNettoIVat)
{
    const int m = Magazyn();
    Dok(1, 33, "FV/1", Chwila(1), m, 1, {{u"Netto"_s, 10}, {u"Podatek"_s, 2.3}});
    Dok(2, 2, "PZ/2", Chwila(2), m, 1, {{u"Netto"_s, 100.004}, {u"Podatek"_s, 23}});
    Dok(3, 121, "WB/3", Chwila(3), m, 1, {{u"Netto"_s, 7}});
    Dok(4, 5, "WZ/4", Chwila(4), m, 0, {{u"Netto"_s, 1000}});
    TMacSetOfIntegers idy;
    for (int id : {1, 2, 4})
        idy.Add(id);
    auto lista = TDmQORWDBase::Utworz<TDmQORListaDokumentowDowolnychTypow>(nullptr, Wykazy());
    // The list is given the address of the set, so the set has to live as long as the list uses
    // it. Being declared first, idy is destroyed after lista.
    lista->IdentyfikatoryFiltra = &idy;

    // Browsing never sums; choosing one does with 555 on.
    Wykazy()->PodajParametr(555)->SetValue(u"1"_s);
    // UtworzOkno is called for its effect on SumyWlaczone, and the window it returns is ignored.
    // The parameter has to be set before the call.
    lista->UtworzOkno(TDmQORListaElementow::TrybPrzegladania);
    EXPECT_FALSE(lista->SumyWlaczone);
    lista->UtworzOkno(TDmQORListaElementow::TrybWyboruJednego);
    EXPECT_TRUE(lista->SumyWlaczone);

    lista->Wczytaj();
    // Deleted documents stay out.
    std::vector<int> wiersze = Klucze(*lista);
    // The order of rows is not under test here, so the keys are sorted before they are compared.
    std::sort(wiersze.begin(), wiersze.end());
    EXPECT_EQ(wiersze, (std::vector<int>{1, 2}));
    const QStringList sekcje{u"Netto"_s, u"Brutto"_s, u"Vat"_s};
    lista->ObliczSumy(sekcje, nullptr, nullptr);
    EXPECT_TRUE(lista->CzySaSumy);
    // The net amounts 10 and 100.004 add up to exactly 110, so the 0.004 does not reach the total.
    // VAT is 2.30 + 23 = 25.30, which makes the gross 135.30.
    EXPECT_EQ(lista->SumaNetto(), Currency::FromInt(110));
    EXPECT_EQ(lista->SumaVat(), Currency::FromString(u"25.3").value());
    QString tekst;
    EXPECT_TRUE(lista->PodajTekstSumy(tekst, u"brutto"_s, true));
    EXPECT_EQ(tekst, u"135,30"_s);
    // NettoDet is not among the sections given to ObliczSumy, and no text is returned for it.
    EXPECT_FALSE(lista->PodajTekstSumy(tekst, u"NettoDet"_s, true));

    TMacSetOfCoords inne;
    // This place matches neither of the two rows, so nothing is summed. The totals of the previous
    // call must not linger: the gross goes from 135.30 back to zero.
    inne.Add(5, 1);
    lista->ObliczSumy(sekcje, &inne, nullptr);
    EXPECT_FALSE(lista->CzySaSumy);
    EXPECT_EQ(lista->SumaBrutto(), Currency());

    QString przych, rozch, netto, brutto, nettoDet, bruttoDet, vat;
    // The flag starts as true so that the later check for false proves the call has set it.
    bool odlicz = true;
    lista->WidoczneKolumnyKwot(true, przych, rozch, netto, brutto, nettoDet, bruttoDet, vat, odlicz);
    // Seven captions are joined with six bars, and gross is the fourth. With true as the first
    // argument it is the only amount column shown; with false, net and VAT appear too.
    EXPECT_EQ(QStringList({przych, rozch, netto, brutto, nettoDet, bruttoDet, vat}).join(u'|'),
              u"|||Brutto|||"_s);
    EXPECT_FALSE(odlicz);
    lista->WidoczneKolumnyKwot(false, przych, rozch, netto, brutto, nettoDet, bruttoDet, vat, odlicz);
    EXPECT_EQ(QStringList({netto, brutto, vat}).join(u'|'), u"Netto|Brutto|VAT"_s);
    int rodzaj = 7;
    EXPECT_FALSE(lista->PodajRodzajKontrahenta(rodzaj));
}

// Own document 10 shares its id and type with copy 3/10. If it slipped in, the result would hold a
// plain 10 beside 3010 and 3011. Types 21 and 33 are both listed.
TEST_P(ListyDokumentowPowiazanych, KopieSklepoweDowolnychTypowBezFiltraKas)
{
    Wstaw(u"Sklep"_s, {{u"SklepId"_s, 3}, {u"NrSklepu"_s, 3}});
    Kopia(3, 10, 21, Chwila(1));
    Kopia(3, 11, 33, Chwila(1));
    Dok(10, 21, "PAR/10", Chwila(1), Magazyn());
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKopiiSklepowychDokDowolnychTypow>(nullptr, Wykazy());
    lista->Wczytaj();
    std::vector<int> wiersze = Klucze(*lista);
    std::sort(wiersze.begin(), wiersze.end());
    EXPECT_EQ(wiersze, (std::vector<int>{3010, 3011}));
    EXPECT_FALSE(lista->CzyFiltrKasy());
}

// Fixture with three documents to settle: 901 owes 100 and has 10 paid, 902 is deleted and has
// nothing paid, 903 is a supplier invoice with nothing paid. The expected paid amounts in the
// tests start from these figures.
class RozliczaneDokumenty : public ListaDokumentowBazaTest
{
protected:
    void SetUp() override
    {
        ListaDokumentowBazaTest::SetUp();
        // A skip raised in the base SetUp returns from that method only. Without this check the
        // inserts below would still run.
        if (IsSkipped())
            return;
        const int m = Magazyn();
        Dok(901, 33, "FV/1", Chwila(1), m, 1, {{u"DoZaplaty"_s, 100}, {u"Zaplacono"_s, 10}});
        Dok(902, 33, "FV/2", Chwila(2), m, 0, {{u"DoZaplaty"_s, 50}, {u"Zaplacono"_s, 0}});
        Dok(903, 31, "FZ/3", Chwila(3), m, 1, {{u"DoZaplaty"_s, 70}, {u"Zaplacono"_s, 0}});
        // The change time shows which settled documents a save touched.
        Baza().ExecSQL(u"update Dok set Zmiana = :Z"_s, {{u"Z"_s, Chwila(1)}});
    }
    // A payment settling the given documents with (amount, VAT); saved when asked.
    TDmQORWDBase::TModul<TDmQORDokument> Wplata(int typ,
                                                const QList<std::tuple<int, double, double>>& wiersze)
    {
        auto d = Nowy();
        d->UstawTypDok(typ);
        d->UstawDate(Dzien(5));
        TDmQORListaDokumentowRozliczanych& r = *d->PodajDokumentyRozliczane();
        for (const auto& [id, kwota, podatek] : wiersze) {
            // DodajWierszElementu returns the position of the new row. It has to be made current
            // first, because both setters below write to the current row.
            r.UstawPozycje(r.DodajWierszElementu(id));
            r.UstawRozliczenie(Currency::FromDouble(kwota));
            r.UstawRozliczeniePodatku(Currency::FromDouble(podatek));
        }
        return d;
    }
    // "Zaplacono/ZaplaconoPodatek" of a settled document.
    QString Zaplaty(int id)
    {
        // The amounts are read from the table and not from a document object, so only what has
        // been saved shows up. An example of the result is "22,50/2,30".
        auto q = Otworz(u"select Zaplacono, ZaplaconoPodatek from Dok where DokId = :Id"_s, {{u"Id"_s, id}});
        return FormatujKwote(false, q->GetFields().GetField(0)->GetAsCurrency()) + u"/"_s +
               FormatujKwote(false, q->GetFields().GetField(1)->GetAsCurrency());
    }
    bool Zmieniony(int id)
    {
        // The answer means something only if Zmiana was set to Chwila(1) beforehand. SetUp does so
        // once, and a test that saves more than once has to reset it before the save it wants to
        // observe.
        return Otworz(u"select Zmiana from Dok where DokId = :Id"_s, {{u"Id"_s, id}})
                   ->GetFields()
                   .GetField(0)
                   ->GetAsDateTime()
                   .ToQDateTime() != Chwila(1);
    }
    // "Kolejnosc:RozliczanyDokId=Rozliczenie/RozliczeniePodatku" of every stored row.
    QStringList Zapisane(int dokId)
    {
        // Sorting by Kolejnosc makes the text comparable. One row reads, for example,
        // "1:901=12,50/2,30".
        auto q = Otworz(u"select Kolejnosc, RozliczanyDokId, Rozliczenie, RozliczeniePodatku from Rozlicza "
                        u"where DokId = :Id order by Kolejnosc"_s,
                        {{u"Id"_s, dokId}});
        QStringList w;
        for (q->First(); !q->GetEof(); q->Next())
            w << q->GetFields().GetField(0)->GetAsString() + u":"_s +
                     q->GetFields().GetField(1)->GetAsString() + u"="_s +
                     FormatujKwote(false, q->GetFields().GetField(2)->GetAsCurrency()) + u"/"_s +
                     FormatujKwote(false, q->GetFields().GetField(3)->GetAsCurrency());
        return w;
    }
    // PodajId gives the id of the settled document on the current row. As with Klucze, the list is
    // left on its last row.
    std::vector<int> Wiersze(TDmQORListaDokumentowRozliczanych& lista)
    {
        std::vector<int> idy;
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            lista.UstawPozycje(i);
            idy.push_back(lista.PodajId());
        }
        return idy;
    }
};

TRELVO_NA_OBU_SILNIKACH(RozliczaneDokumenty);

TEST_P(RozliczaneDokumenty, ZapisRozliczenDodajeCofaIPorownuje)
{
    auto d = Wplata(51, {{901, 12.5, 2.3}, {902, -5, 0}});
    const int id = d->Zapisz();
    EXPECT_EQ(Zapisane(id), (QStringList{u"1:901=12,50/2,30"_s, u"2:902=-5,00/0,00"_s}));
    // A negative amount lowers what was paid.
    EXPECT_EQ(Zaplaty(901), u"22,50/2,30"_s);
    // Document 901 had 10 paid and gets 12.50, which gives 22.50. Document 902 had nothing and
    // gets -5, so the paid amount may drop below zero, and being deleted does not exempt it.
    EXPECT_EQ(Zaplaty(902), u"-5,00/0,00"_s);

    // Loaded again, deleted settled documents included, in their order.
    auto wczytany = Nowy();
    wczytany->Wczytaj(id);
    TDmQORListaDokumentowRozliczanych& lista = *wczytany->PodajDokumentyRozliczane();
    EXPECT_EQ(Wiersze(lista), (std::vector<int>{901, 902}));
    lista.UstawPozycje(1);
    EXPECT_EQ(lista.PodajRozliczenie(), Currency::FromInt(-5));

    // Unchanged: one read, nothing written.
    const qint64 przed = Baza().GetPolaczenie().GetLiczbaPolecen();
    lista.ZapiszRozliczenia(id, true, true, false, false);
    EXPECT_EQ(Baza().GetPolaczenie().GetLiczbaPolecen() - przed, 1);
    // A count of one could also be a write, so the text of the last command is checked as well.
    EXPECT_TRUE(
        Baza().GetPolaczenie().GetOstatniePolecenia().last().contains(u"select"_s, Qt::CaseInsensitive));

    // Swapped: taken back and added again, stored in the new order.
    Baza().ExecSQL(u"update Dok set Zmiana = :Z where DokId in (901, 902)"_s, {{u"Z"_s, Chwila(1)}});
    // Row 0 is 901. Removed and added again it lands behind 902, which swaps the stored order. The
    // new row needs its amounts set again.
    lista.UstawPozycje(0);
    lista.UsunWiersz();
    lista.UstawPozycje(lista.DodajWierszElementu(901));
    lista.UstawRozliczenie(Currency::FromString(u"12.5").value());
    lista.UstawRozliczeniePodatku(Currency::FromString(u"2.3").value());
    lista.ZapiszRozliczenia(id, true, true, false, false);
    EXPECT_EQ(Zapisane(id), (QStringList{u"1:902=-5,00/0,00"_s, u"2:901=12,50/2,30"_s}));
    // The totals are the same as before the swap. This holds only if the old amounts are taken
    // back before the new ones are added; adding alone would give 10 + 12.50 + 12.50 = 35.
    EXPECT_EQ(Zaplaty(901), u"22,50/2,30"_s);
    EXPECT_EQ(Zaplaty(902), u"-5,00/0,00"_s);
    // Equal totals hide the work done, so the change time shows that both documents were written,
    // even though the amounts of 902 stayed as they were.
    EXPECT_TRUE(Zmieniony(901) && Zmieniony(902));

    // Deleting the payment takes its amounts back; the rows stay for a restore.
    wczytany->UstawAktywny(false);
    wczytany->Zapisz();
    EXPECT_EQ(Zaplaty(901), u"10,00/0,00"_s);
    EXPECT_EQ(Zaplaty(902), u"0,00/0,00"_s);
    EXPECT_EQ(Zapisane(id).size(), 2);
    auto przywrocony = Nowy();
    przywrocony->Wczytaj(id);
    przywrocony->UstawAktywny(true);
    przywrocony->Zapisz();
    // The restore works from the two kept rows: 10 + 12.50 is 22.50 again.
    EXPECT_EQ(Zaplaty(901), u"22,50/2,30"_s);
}

// A settlement is rewritten only when the header moved: a document without a contractor keeps its settled
// documents untouched when saved as it was, and a new contractor still counts as a header change.
TEST_P(RozliczaneDokumenty, ZapisBezZmianNaglowkaNieRuszaRozliczanych)
{
    const int id = Wplata(51, {{901, 12.5, 0}})->Zapisz();
    // Resets the change times, loads the payment into a fresh object, saves it and tells whether
    // document 901 was written. Zero means that the contractor is left alone.
    auto zapiszPonownie = [&](int kontrId) {
        Baza().ExecSQL(u"update Dok set Zmiana = :Z"_s, {{u"Z"_s, Chwila(1)}});
        auto d = Nowy();
        d->Wczytaj(id);
        // The returned list is not used here. The call is there so that the document has its
        // settled documents at hand when it is saved.
        d->PodajDokumentyRozliczane();
        if (kontrId != 0)
            d->UstawKontrId(kontrId);
        d->Zapisz();
        return Zmieniony(901);
    };
    EXPECT_FALSE(zapiszPonownie(0)) << "no contractor stored, none kept";
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa) values ('K')"_s);
    const int kontr = Baza().PobierzAutoId();
    // The order of the three calls matters: this one stores the contractor, and the next relies on
    // it to show that an unchanged contractor is no change.
    EXPECT_TRUE(zapiszPonownie(kontr));
    EXPECT_FALSE(zapiszPonownie(0)) << "the contractor stored is the one kept";
    // Four saves later the amount still counts once, 10 + 12.50, so the rewrite took the old
    // amount back first.
    EXPECT_EQ(Zaplaty(901), u"22,50/0,00"_s);
}

// A payment without rows stores no links. A row with zero amounts is stored, but it changes
// nothing in document 901, whose change time stays as SetUp left it.
TEST_P(RozliczaneDokumenty, NowyZZerowymiKwotamiNieRuszaRozliczanych)
{
    auto pusty = Wplata(51, {});
    const int pustyId = pusty->Zapisz();
    EXPECT_TRUE(Zapisane(pustyId).isEmpty());
    auto zera = Wplata(51, {{901, 0, 0}});
    const int id = zera->Zapisz();
    EXPECT_EQ(Zapisane(id), (QStringList{u"1:901=0,00/0,00"_s}));
    EXPECT_FALSE(Zmieniony(901));
}

TEST_P(RozliczaneDokumenty, KorektaNiePokazujeFakturZakupuIIchNieRusza)
{
    // A correction settling a supplier invoice through some other path: the list never shows that row.
    Dok(940, 32, "KFZ/40", Chwila(4), Magazyn());
    Wstaw(u"Rozlicza"_s,
          {{u"DokId"_s, 940}, {u"Kolejnosc"_s, 1}, {u"RozliczanyDokId"_s, 903}, {u"Rozliczenie"_s, 7}});
    Wstaw(u"Rozlicza"_s,
          {{u"DokId"_s, 940}, {u"Kolejnosc"_s, 2}, {u"RozliczanyDokId"_s, 901}, {u"Rozliczenie"_s, 4}});
    // The links above were inserted past the list, so no paid amount followed them. Document 903
    // gets its 7 by hand to match its link, while 901 stays at 10 although its link says 4.
    Baza().ExecSQL(u"update Dok set Zaplacono = 7 where DokId = 903"_s);
    auto korekta = Nowy();
    korekta->Wczytaj(940);
    TDmQORListaDokumentowRozliczanych& lista = *korekta->PodajDokumentyRozliczane();
    EXPECT_EQ(Wiersze(lista), (std::vector<int>{901}));

    // Rewriting the listed row keeps the other one, its effect and a unique order.
    lista.UstawPozycje(0);
    lista.UstawRozliczenie(Currency::FromInt(6));
    lista.ZapiszRozliczenia(940, true, true, false, false);
    // The listed row is numbered first and the hidden one after it, so 903 moves from place 1 to 2
    // with its amount kept.
    EXPECT_EQ(Zapisane(940), (QStringList{u"1:901=6,00/0,00"_s, u"2:903=7,00/0,00"_s}));
    // The old 4 is taken back and 6 is added: 10 - 4 + 6 = 12. Document 903 keeps its 7, as its
    // link is only renumbered.
    EXPECT_EQ(Zaplaty(901), u"12,00/0,00"_s);
    EXPECT_EQ(Zaplaty(903), u"7,00/0,00"_s);
    // Written once so, the next unchanged save writes nothing.
    const qint64 przed = Baza().GetPolaczenie().GetLiczbaPolecen();
    lista.ZapiszRozliczenia(940, true, true, false, false);
    EXPECT_EQ(Baza().GetPolaczenie().GetLiczbaPolecen() - przed, 1);
}

TEST_P(RozliczaneDokumenty, NowyDokumentZPowiazanBuforowanych)
{
    TQORDokWBufPowiazania bufor;
    // The text holds the amount and the VAT, separated by a semicolon, with a dot as the decimal
    // sign.
    bufor.DodajPowiazanieDokumentu(4, 901, u"12.50;2.30"_s);
    bufor.DodajPowiazanieDokumentu(4, -1, u"99;9"_s);
    bufor.DodajPowiazanieDokumentu(4, 902, u"7"_s);
    bufor.DodajPowiazanieDokumentu(4, 903, QString());
    auto d = Nowy();
    d->UstawTypDok(51);
    TDmQORListaDokumentowRozliczanych& lista = *d->PodajDokumentyRozliczane();
    // Four links go in and three rows come out: the one with id -1 is passed over. "7" without a
    // second part gives no VAT, and an empty text gives two zeros.
    EXPECT_EQ(lista.WczytajZPowiazan(bufor), 3);
    QStringList kwoty;
    for (int i = 0; i < lista.PodajIlosc(); ++i) {
        lista.UstawPozycje(i);
        kwoty << QString::number(lista.PodajId()) + u"="_s + FormatujKwote(false, lista.PodajRozliczenie()) +
                     u"/"_s + FormatujKwote(false, lista.PodajRozliczeniePodatku());
    }
    EXPECT_EQ(kwoty, (QStringList{u"901=12,50/2,30"_s, u"902=7,00/0,00"_s, u"903=0,00/0,00"_s}));
    lista.UstawPozycje(0);
    // The number was never in the buffer, so the fill takes the settled document's own data along
    // with the amounts.
    EXPECT_EQ(lista.PodajNrDok(), u"FV/1"_s);

    // A malformed amount fails the fill: the rows before it stay, its own is not added.
    TQORDokWBufPowiazania zly;
    zly.DodajPowiazanieDokumentu(4, 901, u"5"_s);
    zly.DodajPowiazanieDokumentu(4, 902, u"5;abc"_s);
    EXPECT_ANY_THROW(lista.WczytajZPowiazan(zly));
    // One row is left, not four: the fill drops the three rows from before, adds 901 and then
    // fails on "5;abc".
    EXPECT_EQ(lista.PodajIlosc(), 1);
}

// One invoice is settled by a document of type 123 and by one of type 51. The extra columns can be
// read by name in both lists, but only the first has values in them.
TEST_P(RozliczaneDokumenty, WyciagBankowyPokazujeProwizjeOdsetkiITeksty)
{
    const int m = Magazyn();
    Baza().ExecSQL(
        u"insert into Kontrahent (Nazwa, NIP, Osoba, Konto) values ('Odbiorca', '1', 0, '11 2222')"_s);
    Wstaw(u"DokKontr"_s, {{u"DokId"_s, 901}, {u"KontrId"_s, Baza().PobierzAutoId()}});
    Wstaw(u"TekstDok"_s, {{u"DokId"_s, 901}, {u"Znaczenie"_s, 17}, {u"Tekst"_s, u"za towar"_s}});
    Wstaw(u"TekstDok"_s, {{u"DokId"_s, 901}, {u"Znaczenie"_s, 196}, {u"Tekst"_s, u"przelew"_s}});
    // The bank settlements that follow the invoice: commission (kind 2), interest (kind 3), one deleted.
    Dok(910, 122, "RB/1", Chwila(6), m, 1, {{u"Opcja4"_s, 2}, {u"DoZaplaty"_s, 1.5}});
    Dok(911, 122, "RB/2", Chwila(6), m, 1, {{u"Opcja4"_s, 3}, {u"DoZaplaty"_s, 0.25}});
    // This one is deleted. If it were counted, the interest would be 9.25 or 9 and not 0.25.
    Dok(912, 122, "RB/3", Chwila(6), m, 0, {{u"Opcja4"_s, 3}, {u"DoZaplaty"_s, 9}});
    for (int id : {912, 910, 911})
        Wstaw(u"Zaleznosc"_s, {{u"DokId"_s, id}, {u"PoprzedniDokId"_s, 901}});
    for (const auto& [typ, id] : {std::pair{123, 950}, std::pair{51, 951}}) {
        Dok(id, typ, "W", Chwila(7), m);
        Wstaw(u"Rozlicza"_s,
              {{u"DokId"_s, id}, {u"Kolejnosc"_s, 1}, {u"RozliczanyDokId"_s, 901}, {u"Rozliczenie"_s, 5}});
        auto d = Nowy();
        d->Wczytaj(id);
        TDmQORListaDokumentowRozliczanych& lista = *d->PodajDokumentyRozliczane();
        // Row 0 is read next, so an empty list has to end the test here. The type in the message
        // tells which pass failed.
        ASSERT_EQ(lista.PodajIlosc(), 1) << typ;
        lista.UstawPozycje(0);
        QStringList pola;
        for (const char* nazwa :
             {"Prowizja", "Odsetki", "KomentarzWB", "ZaCo", "NazwaKontrahenta", "KontoKontrahenta"})
            pola << lista.Query->FieldByName(QLatin1String(nazwa)).GetAsString();
        QString dataDod, dataPom;
        lista.WidoczneKolumnyDat(false, dataDod, dataPom);
        if (typ == 123) {
            // Commission comes from 910 and interest from 911. The text of kind 196 goes to
            // KomentarzWB and the one of kind 17 to ZaCo.
            EXPECT_EQ(pola.join(u'|'), u"1.5|0.25|przelew|za towar|Odbiorca|11 2222"_s);
            EXPECT_EQ(dataDod, u"Data księgowania"_s);
        } else {
            EXPECT_EQ(pola.join(u'|'), u"|||||"_s);
            EXPECT_TRUE(dataDod.isEmpty());
        }
    }
}

// Copy 103 settles 102 in place 1 and 101 in place 2. Copy 102 is a supplier invoice and is left
// out, and 104 has no link at all, so 9 * 1000 + 101 is the only key.
TEST_P(RozliczaneDokumenty, KopiaSklepuCzytaRozliczeniaSklepu)
{
    Wstaw(u"Sklep"_s, {{u"SklepId"_s, 9}, {u"NrSklepu"_s, 9}});
    for (const auto& [id, typ] :
         {std::pair{101, 33}, std::pair{102, 31}, std::pair{103, 32}, std::pair{104, 33}})
        Wstaw(u"SklepDok"_s, {{u"SklepId"_s, 9},
                              {u"SklepDokId"_s, id},
                              {u"TypDok"_s, typ},
                              {u"NrDok"_s, u"S"_s + QString::number(id)},
                              {u"Data"_s, Chwila(3)},
                              {u"Aktywny"_s, 1}});
    // The correction 103 settles an invoice and a supplier invoice; only the first is listed.
    for (const auto& [kolejnosc, rozliczany] : {std::pair{1, 102}, std::pair{2, 101}})
        Wstaw(u"SklepRozlicza"_s, {{u"SklepId"_s, 9},
                                   {u"SklepDokId"_s, 103},
                                   {u"Kolejnosc"_s, kolejnosc},
                                   {u"RozliczanySklepId"_s, 9},
                                   {u"RozliczanySklepDokId"_s, rozliczany},
                                   {u"Rozliczenie"_s, 1.25}});
    auto kopia = Nowy();
    kopia->WczytajKopieSklepu(9, 103, false);
    TDmQORListaDokumentowRozliczanych& lista = *kopia->PodajDokumentyRozliczane();
    EXPECT_TRUE(lista.CzySklepowe());
    EXPECT_EQ(Klucze(lista), (std::vector<int>{9101}));
    lista.UstawPozycje(0);
    EXPECT_EQ(lista.PodajRozliczenie(), Currency::FromString(u"1.25").value());
    // The hidden row keeps its place: the number is the stored 2, not a fresh count that would
    // start at 1.
    EXPECT_EQ(lista.Query->FieldByName(u"KolejnoscRozliczania"_s).GetAsInteger(), 2);
}

} // namespace
