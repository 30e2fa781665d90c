/*
 * Checks the price terms kept for one contractor: discounts and fixed prices on chosen goods,
 * discounts on producers, and the contractor record that saves them together with itself. The
 * terms are read or typed into a record in memory, Zapisz writes them, and the tests then compare
 * the table's rows as short strings. Much of it concerns what a save must leave alone: rows
 * changed over another connection, columns of a switched-off feature, ordered quantities and a
 * transaction opened by the caller. The last fixture installs the pricing hooks, so the same terms
 * travel through the contractor's own save and the window's services.
 */
#include "pricing/RabatyKontrahenta.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/UslugiKontrahenta.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/QORWDError.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"
#include "pricing/QORRabatyNaTowaryProducenta.h"
#include "pricing/QORRabatyNaWybraneTowary.h"
#include "pricing/RejestracjaCen.h"
#include "pricing/ui/RejestracjaOkienCen.h"
#include "tests/pricing/HarmWpisTest.h"

#include <QStringList>
#include <memory>
#include <tuple>
#include <utility>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace RabatyKontrahentaTest_detail
{

Currency C(double v)
{
    return Currency::FromDouble(v);
}

// "0.2" for 0.2000, "9" for 9.0000.
QString Krotko(Currency v)
{
    QString t = v.ToString();
    // The check for a point ends the loop once the fraction is gone; without it 10.0000 would
    // shrink to 1 instead of 10.
    while (t.contains(u'.') && (t.endsWith(u'0') || t.endsWith(u'.')))
        t.chop(1);
    return t;
}

class RabatyKontrahenta : public HarmWpisTest
{
protected:
    // Each switch is 1 for on and 0 for off. The first governs the producer discounts of
    // recipients only; those of suppliers work with all three off.
    void Ustaw(int rabatProd, int rabatTow, int stalaCena)
    {
        FWykazy->PodajParametr(226)->SetValue(QString::number(rabatProd));
        FWykazy->PodajParametr(227)->SetValue(QString::number(rabatTow));
        FWykazy->PodajParametr(228)->SetValue(QString::number(stalaCena));
    }
    // Writes the row directly, past the record under test. An empty QVariant stores null, which
    // differs from 0, since 0 is a valid fixed price.
    void Zapisany(int kontrId, int towId, double zamowil, QVariant rabat, QVariant cena)
    {
        Baza().ExecSQL(
            u"insert into Odbiorca (KontrId, TowId, Zamowil, RabatTow, StalaCena) "
            "values (:K, :T, :Z, :R, :C)"_s,
            {{u"K"_s, kontrId}, {u"T"_s, towId}, {u"Z"_s, zamowil}, {u"R"_s, rabat}, {u"C"_s, cena}});
    }
    // The contractor's stored rows as "TowId:Zamowil:RabatTow:StalaCena", "-" for null.
    QStringList Odbiorca(int kontrId)
    {
        QStringList w;
        auto q = Otworz(
            u"select TowId, Zamowil, RabatTow, StalaCena from Odbiorca where KontrId = :K order by TowId"_s,
            {{u"K"_s, kontrId}});
        // Reads from whatever row the query stands on, so it has to be called before Next moves
        // on.
        auto tekst = [&](const QString& pole) {
            TMField& f = q->FieldByName(pole);
            return f.GetIsNull() ? u"-"_s : Krotko(f.GetAsCurrency());
        };
        for (; !q->GetEof(); q->Next())
            w << QString::number(q->FieldByName(u"TowId"_s).GetAsInteger()) + u':' + tekst(u"Zamowil"_s) +
                     u':' + tekst(u"RabatTow"_s) + u':' + tekst(u"StalaCena"_s);
        return w;
    }
    // Table and column names cannot be bound as parameters, so they are joined into the statement;
    // only the contractor's id is bound.
    QStringList Producenci(const QString& tabela, const QString& klucz, int kontrId)
    {
        QStringList w;
        auto q = Otworz(u"select ProdId, RabatProd from "_s + tabela + u" where "_s + klucz +
                            u" = :K order by ProdId"_s,
                        {{u"K"_s, kontrId}});
        for (; !q->GetEof(); q->Next())
            w << QString::number(q->FieldByName(u"ProdId"_s).GetAsInteger()) + u':' +
                     Krotko(q->FieldByName(u"RabatProd"_s).GetAsCurrency());
        return w;
    }
};

TEST_P(RabatyKontrahenta, RabatIStalaCenaWykluczajaSieIMieszczaWZakresie)
{
    Ustaw(0, 1, 1);
    // The id -1 marks a contractor not saved yet. It has no rows to read, so Wczytaj must send no
    // statement at all.
    TQORRabatyNaWybraneTowary r(FWykazy.get(), -1);
    const qint64 przed = Polecenia();
    r.Wczytaj();
    EXPECT_EQ(Polecenia(), przed);
    EXPECT_FALSE(r.CzySaZmiany());

    struct Przypadek {
        double wpisany;
        bool jest;
        double trzyma;
    };
    // A discount is capped at 0.9999 and rounded to four places, so 0.123456 is held as 0.1235.
    // Zero or less takes the discount away.
    for (const Przypadek& p : {Przypadek{1.5, true, 0.9999},
                               {0.123456, true, 0.1235},
                               {0.05, true, 0.05},
                               {0, false, 0},
                               {-0.2, false, 0}}) {
        SCOPED_TRACE(p.wpisany);
        // A discount is set first, so that the cases of 0 and -0.2 have something to clear.
        r.UstawRabatTowaru(1, C(0.3));
        r.UstawRabatTowaru(1, C(p.wpisany));
        // The 7 shows that the call overwrites its output with 0 even when it finds no discount.
        Currency v = C(7);
        EXPECT_EQ(r.PodajRabatTowaru(1, v), p.jest);
        EXPECT_EQ(v, C(p.trzyma));
    }
    // A cleared discount without a fixed price leaves no goods item behind.
    TMacSetOfIntegers towary;
    EXPECT_EQ(r.PodajTowary(towary), 0);

    Currency v;
    r.UstawRabatTowaru(2, C(0.1));
    // Setting either value drops the other: the price of 4.5 removes the discount of 0.1, and the
    // discount of 0.2 below removes the price.
    r.UstawStalaCene(2, C(4.5));
    EXPECT_FALSE(r.PodajRabatTowaru(2, v));
    EXPECT_TRUE(r.PodajStalaCene(2, v));
    EXPECT_EQ(v, C(4.5));
    r.UstawRabatTowaru(2, C(0.2));
    EXPECT_FALSE(r.PodajStalaCene(2, v));
    // A fixed price of 0 is a real price and is stored as 0, unlike a discount of 0, which means
    // none.
    r.UstawStalaCene(3, Currency());
    EXPECT_TRUE(r.PodajStalaCene(3, v));
    // The refused price leaves nothing behind: item 4 does not appear among the rows saved below.
    EXPECT_THROW(r.UstawStalaCene(4, Currency::FromInt(200'000'000'000LL)), EQORWDError);
    EXPECT_TRUE(r.CzySaZmiany());

    // Terms made before the contractor's first save are written once the owner gives the new id.
    r.KontrId = 5;
    r.Zapisz();
    EXPECT_EQ(Odbiorca(5), (QStringList{u"2:0:0.2:-"_s, u"3:0:-:0"_s}));
    EXPECT_FALSE(r.CzySaZmiany());
}

// Another program sets discounts on chosen goods of the contractor while the record holds them: the save
// writes the goods the record changed or took away and leaves the other program's; one typed back in a save a
// caller's transaction rolled back is stored by the next.
TEST_P(RabatyKontrahenta, ZapisWybranychTowarowZostawiaUstawioneInnaDroga)
{
    Ustaw(0, 1, 1);
    for (const auto& [towId, rabat] : {std::pair{10, 0.1}, {11, 0.2}, {12, 0.3}})
        Zapisany(8, towId, 0, rabat, QVariant());
    TQORRabatyNaWybraneTowary r(FWykazy.get(), 8);
    r.Wczytaj();
    // A second connection changes the table without the record knowing; the record still holds 0.2
    // for item 11 and has never seen item 13.
    const std::unique_ptr<TQORBazaDanych> inny = Db().NowePolaczenie();
    inny->ExecSQL(u"update Odbiorca set RabatTow = 0.25 where KontrId = 8 and TowId = 11"_s);
    inny->ExecSQL(u"insert into Odbiorca (KontrId, TowId, Zamowil, RabatTow) values (8, 13, 0, 0.05)"_s);
    r.UstawRabatTowaru(10, C(0.15));
    r.UsunTowar(12);
    r.Zapisz();
    EXPECT_EQ(Odbiorca(8), (QStringList{u"10:0:0.15:-"_s, u"11:0:0.25:-"_s, u"13:0:0.05:-"_s}));

    {
        // Nothing commits this transaction, so it is rolled back at the end of the block, together
        // with the save inside it.
        TQORTransakcja transakcja(Baza());
        // This is the value first read, while the table holds 0.15 from the save above. A record
        // that compared only with what it had read would see no change and leave 0.15 in place.
        r.UstawRabatTowaru(10, C(0.1));
        r.Zapisz();
    }
    r.Zapisz();
    EXPECT_EQ(Odbiorca(8), (QStringList{u"10:0:0.1:-"_s, u"11:0:0.25:-"_s, u"13:0:0.05:-"_s}));
}

TEST_P(RabatyKontrahenta, ZapisUsuwaCzysciZamowioneINieZatwierdzaCudzejTransakcji)
{
    Ustaw(0, 1, 1);
    Zapisany(5, 10, 0, 0.1, QVariant());
    // The ordered quantity of 2 keeps this row alive: removing the item empties its discount and
    // price, but the row stays.
    Zapisany(5, 11, 2, QVariant(), 3.5);
    Zapisany(5, 12, 0, 0.2, QVariant());
    Zapisany(5, 13, 0, 0.15, 9);
    // The same goods item under another contractor, to show that a save stays within its own
    // contractor's rows.
    Zapisany(6, 10, 0, 0.3, QVariant());
    TQORRabatyNaWybraneTowary r(FWykazy.get(), 5);
    r.Wczytaj();
    TMacSetOfIntegers towary;
    EXPECT_EQ(r.PodajTowary(towary), 4);
    r.UsunTowar(10);
    r.UsunTowar(11);
    // Clearing differs from removing: row 12 stays with both values null, whereas row 10 is
    // deleted. Item 14, set and then cleared before any save, never gets a row.
    r.WyczyscTowar(12);
    r.UstawRabatTowaru(14, C(0.07));
    r.WyczyscTowar(14);

    // The save runs inside the caller's transaction and must neither commit nor end it. The
    // rollback therefore brings all four rows back.
    Baza().StartTransakcji();
    r.Zapisz();
    EXPECT_TRUE(Baza().GetCzyWTransakcji());
    Baza().WycofTransakcji();
    EXPECT_EQ(Odbiorca(5).size(), 4);
    // The held changes stay pending after the caller rolled back, so the next save writes them again.
    r.Zapisz();
    EXPECT_EQ(Odbiorca(5), (QStringList{u"11:2:-:-"_s, u"12:0:-:-"_s, u"13:0:0.15:9"_s}));
    EXPECT_EQ(Odbiorca(6), (QStringList{u"10:0:0.3:-"_s}));

    // A copy of a row with both values keeps the fixed price only.
    TQORRabatyNaWybraneTowary kopia(FWykazy.get(), 6);
    kopia.Wczytaj();
    // Copying replaces what the target held, so contractor 6 loses its own item 10 on the save
    // below.
    kopia.Kopiuj(r);
    Currency v;
    EXPECT_TRUE(kopia.PodajStalaCene(13, v));
    EXPECT_FALSE(kopia.PodajRabatTowaru(13, v));
    kopia.Zapisz();
    EXPECT_EQ(Odbiorca(6), (QStringList{u"13:0:-:9"_s}));

    // Clearing the whole record reports no pending change, yet the next save still deletes rows 12
    // and 13. Row 11 survives because of its ordered quantity.
    r.Wyczysc();
    EXPECT_FALSE(r.CzySaZmiany());
    r.Zapisz();
    EXPECT_EQ(Odbiorca(5), (QStringList{u"11:2:-:-"_s}));
}

TEST_P(RabatyKontrahenta, WylaczonaCechaNieJestCzytanaAniPisana)
{
    Zapisany(5, 10, 0, 0.1, 7);
    Zapisany(5, 11, 0, 0.2, QVariant());
    Zapisany(5, 12, 0, QVariant(), 8);
    {
        // Fixed prices are off here, so their column is neither read nor written, though the table
        // holds prices for items 10 and 12.
        Ustaw(0, 1, 0);
        TQORRabatyNaWybraneTowary r(FWykazy.get(), 5);
        r.Wczytaj();
        Currency v;
        EXPECT_FALSE(r.PodajStalaCene(10, v));
        TMacSetOfIntegers towary;
        // Items 10 and 11 have a discount; item 12 has only a fixed price, which is not read, so
        // it is not counted.
        EXPECT_EQ(r.PodajTowary(towary), 2);
        // Clearing the discount empties its own column; the stored fixed price keeps the row.
        r.UstawRabatTowaru(10, Currency());
        r.UstawRabatTowaru(11, Currency());
        // The discount is stored beside the price of 8. The rule that one value drops the other
        // does not reach a column whose feature is off.
        r.UstawRabatTowaru(12, C(0.3));
        r.Zapisz();
        EXPECT_EQ(Odbiorca(5), (QStringList{u"10:0:-:7"_s, u"12:0:0.3:8"_s}));
    }
    {
        // With both features off the setters are ignored as well: nothing is held, so the save has
        // nothing to send.
        Ustaw(0, 0, 0);
        TQORRabatyNaWybraneTowary r(FWykazy.get(), 5);
        const qint64 przed = Polecenia();
        r.Wczytaj();
        r.UstawRabatTowaru(10, C(0.5));
        r.UstawStalaCene(12, C(1));
        r.Zapisz();
        EXPECT_EQ(Polecenia(), przed);
        EXPECT_FALSE(r.CzySaZmiany());
        TMacSetOfIntegers towary;
        EXPECT_EQ(r.PodajTowary(towary), 0);
    }
}

TEST_P(RabatyKontrahenta, RabatyProducentowRodzajow)
{
    // The same id is used as recipient and as supplier with different producers, so reading the
    // wrong table would show at once.
    Baza().ExecSQL(u"insert into OdbProd (OdbId, ProdId, RabatProd) values (5, 40, 0.25)"_s);
    Baza().ExecSQL(u"insert into DostProd (DostId, ProdId, RabatProd) values (5, 41, 0.1)"_s);
    {
        // Recipients' producer discounts off: no statement, nothing held, nothing written.
        Ustaw(0, 0, 0);
        // The last argument picks the table: 0 stands for OdbProd, keyed by OdbId, and 1 for
        // DostProd, keyed by DostId.
        TQORRabatyNaTowaryProducenta odb(FWykazy.get(), 5, 0);
        const qint64 przed = Polecenia();
        odb.Wczytaj();
        odb.UstawRabatProducenta(42, C(0.1));
        odb.Zapisz();
        EXPECT_EQ(Polecenia(), przed);
        EXPECT_FALSE(odb.CzySaZmiany());
    }
    // The switches are all still 0 here, and the supplier's discounts are read and written all the
    // same.
    TQORRabatyNaTowaryProducenta dost(FWykazy.get(), 5, 1);
    dost.Wczytaj();
    Currency v;
    EXPECT_TRUE(dost.PodajRabatProducenta(41, v));
    EXPECT_EQ(v, C(0.1));
    // Unlike on chosen goods, a producer discount of 0 is kept and stored as a row. The 2 below is
    // capped at 0.9999.
    dost.UstawRabatProducenta(43, Currency());
    dost.UstawRabatProducenta(44, C(2));
    dost.Zapisz();
    EXPECT_EQ(Producenci(u"DostProd"_s, u"DostId"_s, 5),
              (QStringList{u"41:0.1"_s, u"43:0"_s, u"44:0.9999"_s}));

    Ustaw(1, 0, 0);
    TQORRabatyNaTowaryProducenta odb(FWykazy.get(), 6, 0);
    // The copy crosses from supplier to recipient: the target keeps its own table and contractor
    // and takes over only the producers and discounts.
    odb.Kopiuj(dost);
    odb.Zapisz();
    EXPECT_EQ(Producenci(u"OdbProd"_s, u"OdbId"_s, 6), (QStringList{u"41:0.1"_s, u"43:0"_s, u"44:0.9999"_s}));
    // As with goods, clearing shows no pending change but the save empties the supplier's rows.
    // Recipient 5 keeps producer 40, which lies in the other table.
    dost.Wyczysc();
    EXPECT_FALSE(dost.CzySaZmiany());
    dost.Zapisz();
    EXPECT_TRUE(Producenci(u"DostProd"_s, u"DostId"_s, 5).isEmpty());
    EXPECT_EQ(Producenci(u"OdbProd"_s, u"OdbId"_s, 5), (QStringList{u"40:0.25"_s}));
}

// Another program sets producer discounts of the contractor while the record holds them: the save writes the
// producers the record changed or took away and leaves the other program's. A producer the record typed back
// to its value as read, in a save a caller's transaction rolled back, is stored by the next save.
TEST_P(RabatyKontrahenta, ZapisProducentowZostawiaUstawioneInnaDroga)
{
    Ustaw(1, 0, 0);
    const std::unique_ptr<TQORBazaDanych> inny = Db().NowePolaczenie();
    // Both kinds go through the same steps, each on its own table, since only the table and key
    // names differ.
    for (const auto& [rodzaj, tabela, klucz] :
         {std::tuple{0, u"OdbProd"_s, u"OdbId"_s}, std::tuple{1, u"DostProd"_s, u"DostId"_s}}) {
        SCOPED_TRACE(tabela.toStdString());
        const QString wstaw = u"insert into %1 (%2, ProdId, RabatProd) values (7, :P, :R)"_s.arg(tabela, klucz);
        for (const auto& [prodId, rabat] : {std::pair{40, 0.25}, {41, 0.1}, {42, 0.3}})
            Baza().ExecSQL(wstaw, {{u"P"_s, prodId}, {u"R"_s, rabat}});
        TQORRabatyNaTowaryProducenta r(FWykazy.get(), 7, rodzaj);
        r.Wczytaj();
        // The record read 0.1 for producer 41 and does not touch it, so its save must leave the
        // 0.2 written here.
        inny->ExecSQL(u"update %1 set RabatProd = 0.2 where %2 = 7 and ProdId = 41"_s.arg(tabela, klucz));
        inny->ExecSQL(wstaw, {{u"P"_s, 43}, {u"R"_s, 0.05}});
        r.UstawRabatProducenta(40, C(0.3));
        r.UsunProducenta(42);
        r.UstawRabatProducenta(44, C(0.1));
        r.Zapisz();
        EXPECT_EQ(Producenci(tabela, klucz, 7), (QStringList{u"40:0.3"_s, u"41:0.2"_s, u"43:0.05"_s, u"44:0.1"_s}));

        {
            TQORTransakcja transakcja(Baza());
            // Back to the value as read, while the first save left 0.3 in the table; the save
            // after the rollback still has to write 0.25.
            r.UstawRabatProducenta(40, C(0.25));
            r.Zapisz();
        }
        // If the block had left its transaction open, the next save would run inside it and prove
        // nothing about a save on its own.
        ASSERT_FALSE(Baza().GetCzyWTransakcji());
        r.Zapisz();
        EXPECT_EQ(Producenci(tabela, klucz, 7), (QStringList{u"40:0.25"_s, u"41:0.2"_s, u"43:0.05"_s, u"44:0.1"_s}));
    }
}

// The contractor record keeps the discounts the window edits through the installed hooks and writes them in
// its own save.
class RabatyZapisuKontrahenta : public RabatyKontrahenta
{
protected:
    void SetUp() override
    {
        RabatyKontrahenta::SetUp();
        if (IsSkipped())
            return;
        // The hooks are installed in services shared by the whole program, so TearDown has to
        // restore them, or later tests would run with them.
        ZarejestrujUslugiCen();
        ZarejestrujOknaCen();
        Ustaw(1, 1, 1);
    }
    void TearDown() override
    {
        TUslugiKontrahenta::Przywroc();
        TUslugiFormularzaKontrahenta::Przywroc();
        RabatyKontrahenta::TearDown();
    }
    // Without an id the record is new and nothing is read; with one it is loaded from the
    // database.
    TDmQORWDBase::TModul<TDmQORKontrahent> Kontrahent(int id = -1)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, FWykazy.get());
        if (id >= 0)
            k->Wczytaj(id);
        return k;
    }
    TUslugiFormularzaKontrahenta& Okno() { return TUslugiFormularzaKontrahenta::Biezace(); }
};

TEST_P(RabatyZapisuKontrahenta, KontrahentZapisujeCennikIPrzenosiGoNaInnego)
{
    auto k = Kontrahent();
    k->UstawNazwa(u"Hurt"_s);
    // The flag chooses the side: false sets the discount as a recipient, true as a supplier.
    Okno().UstawRabatProducenta(*k, false, 40, C(0.25));
    Okno().UstawRabatProducenta(*k, false, 42, C(0.3));
    // An empty value takes the discount away again, so producer 42 must not reach the table.
    Okno().UstawRabatProducenta(*k, false, 42, std::nullopt);
    Okno().UstawRabatProducenta(*k, true, 41, C(0.1));
    PodajRabatyNaWybraneTowary(*k).UstawStalaCene(10, C(4.5));
    EXPECT_TRUE(k->CzySaZmiany());
    const int id = k->Zapisz();
    EXPECT_EQ(Producenci(u"OdbProd"_s, u"OdbId"_s, id), (QStringList{u"40:0.25"_s}));
    EXPECT_EQ(Producenci(u"DostProd"_s, u"DostId"_s, id), (QStringList{u"41:0.1"_s}));
    EXPECT_EQ(Odbiorca(id), (QStringList{u"10:0:-:4.5"_s}));

    auto zapisany = Kontrahent(id);
    EXPECT_EQ(Okno().RabatProducenta(*zapisany, false, 40), std::optional<Currency>(C(0.25)));
    EXPECT_EQ(Okno().RabatProducenta(*zapisany, true, 40), std::nullopt);
    EXPECT_EQ(Okno().ProducenciZRabatem(*zapisany, true), (QList<int>{41}));

    // The recipient's price list goes over; the supplier's producer discounts stay with the source.
    auto drugi = Kontrahent();
    drugi->UstawNazwa(u"Detal"_s);
    Okno().KopiujCennik(*drugi, *zapisany);
    const int drugiId = drugi->Zapisz();
    EXPECT_EQ(Producenci(u"OdbProd"_s, u"OdbId"_s, drugiId), (QStringList{u"40:0.25"_s}));
    EXPECT_TRUE(Producenci(u"DostProd"_s, u"DostId"_s, drugiId).isEmpty());
    EXPECT_EQ(Odbiorca(drugiId), (QStringList{u"10:0:-:4.5"_s}));

    // Clearing the price list covers the same part as copying it: producer discounts as a
    // recipient and terms on goods. The supplier's discount on producer 41 remains.
    Okno().WyczyscCennik(*zapisany);
    zapisany->Zapisz();
    EXPECT_TRUE(Producenci(u"OdbProd"_s, u"OdbId"_s, id).isEmpty());
    EXPECT_TRUE(Odbiorca(id).isEmpty());
    EXPECT_EQ(Producenci(u"DostProd"_s, u"DostId"_s, id), (QStringList{u"41:0.1"_s}));

    // Saved without anyone asking for its discounts (as the import does), a contractor keeps them.
    auto bezRabatow = Kontrahent(drugiId);
    bezRabatow->UstawNazwa(u"Detal 2"_s);
    bezRabatow->Zapisz();
    EXPECT_EQ(Producenci(u"OdbProd"_s, u"OdbId"_s, drugiId), (QStringList{u"40:0.25"_s}));
    EXPECT_EQ(Odbiorca(drugiId), (QStringList{u"10:0:-:4.5"_s}));
}

TEST_P(RabatyZapisuKontrahenta, BladZapisuRabatowWycofujeKontrahenta)
{
    const int przed = Liczba(u"select count(*) from Kontrahent"_s);
    auto k = Kontrahent();
    k->UstawNazwa(u"Hurt"_s);
    Okno().UstawRabatProducenta(*k, false, 40, C(0.25));
    Okno().UstawRabatProducenta(*k, true, 41, C(0.1));
    // Without this table the supplier's discounts cannot be written, so the failure comes from
    // within the contractor's save.
    Baza().ExecSQL(u"drop table DostProd"_s);
    EXPECT_ANY_THROW(k->Zapisz());
    EXPECT_FALSE(Baza().GetCzyWTransakcji());
    // The contractor and its recipient discounts must vanish with the failed part, which holds
    // only if all of them share one transaction.
    EXPECT_EQ(Liczba(u"select count(*) from Kontrahent"_s), przed);
    EXPECT_EQ(Liczba(u"select count(*) from OdbProd"_s), 0);
}

TRELVO_NA_OBU_SILNIKACH(RabatyKontrahenta);
// The derived fixture forms a suite of its own, so instantiating the base fixture does not run its
// tests.
TRELVO_NA_OBU_SILNIKACH(RabatyZapisuKontrahenta);

} // namespace RabatyKontrahentaTest_detail
