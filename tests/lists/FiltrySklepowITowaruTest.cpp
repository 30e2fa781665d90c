/*
 * Exercises the shop filter and the goods filter of a list against a real database. A test sets
 * ids, calls UzupelnijOpis to check them and read their names, and then reads the caption. The
 * value is next handed to a filter in a catalogue, from which the SQL condition is built. Last, a
 * fake chooser window registered by the test answers a click. The windows are registered per
 * class, not per test, so TearDown has to drop them.
 */
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "framework/DmQORWDBase.h"
#include "goods/DmQORListaTowarow.h"
#include "lists/QORWykLadWTle_Filtr_HZCSklepy.h"
#include "lists/QORWykLadWTle_Filtr_HZCTowar.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/lists/WykazTestowy.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OknoWyboru.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
class FiltrySklepowITowaru : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skip in the base SetUp only leaves that function, so without this check the inserts
        // below would still run.
        if (IsSkipped())
            return;
        // Shops 1..3: numbers 0, 7, 4; shop 3 inactive; contractor 4 is no shop.
        const struct {
            QString Nazwa;
            int Aktywny;
            // -1 means no Sklep row. 0 is a real shop number, so Centrala still gets its row.
            int Nr;
        } kontrahenci[] = {{QStringLiteral(" Centrala "), 1, 0},
                           {QStringLiteral("Sklep siedem"), 1, 7},
                           {QStringLiteral("Sklep cztery"), 0, 4},
                           {QStringLiteral("Dostawca"), 1, -1}};
        for (const auto& k : kontrahenci) {
            Baza().ExecSQL(QStringLiteral("insert into Kontrahent (Nazwa, Aktywny) values (:n, :a)"),
                           QVariantMap{{QStringLiteral("n"), k.Nazwa}, {QStringLiteral("a"), k.Aktywny}});
            // Relies on ids growing with each insert. The ids are kept in insert order, so
            // Kontrahenci[0] is Centrala and Kontrahenci[3] is Dostawca.
            const int id = Id(QStringLiteral("select max(KontrId) as Id from Kontrahent"));
            Kontrahenci.push_back(id);
            if (k.Nr >= 0)
                Baza().ExecSQL(QStringLiteral("insert into Sklep (SklepId, NrSklepu) values (:id, :nr)"),
                               QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("nr"), k.Nr}});
        }
        Baza().ExecSQL(QStringLiteral("insert into Towar (Nazwa, Aktywny) values ('Mleko', 1)"));
        Baza().ExecSQL(QStringLiteral("insert into Towar (Nazwa, Aktywny) values ('', 0)"));
        // Mleko goes in first, so it has the lowest id. This holds only while Towar has no other
        // rows.
        Mleko = Id(QStringLiteral("select min(TowId) as Id from Towar"));
        BezNazwy = Id(QStringLiteral("select max(TowId) as Id from Towar"));
    }
    void TearDown() override
    {
        // The registered lambdas capture locals of the test by reference. An empty registration
        // replaces them, so no later test can call into variables that are gone.
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>({});
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>({});
        BazaTest::TearDown();
    }
    int Id(const QString& sql)
    {
        // The query has to name its column Id, and only the first row is read.
        auto q = Otworz(sql);
        return q->FieldByName(QStringLiteral("Id")).GetAsInteger();
    }
    std::vector<int> Kontrahenci;
    int Mleko = -1, BezNazwy = -1;
};

TEST_P(FiltrySklepowITowaru, SklepyOpisaneWybraneIWarunek)
{
    TQORWykLadWTle_Filtr_HZCSklepy f(true, false);
    EXPECT_EQ(TQORWykLadWTle_Filtr::SkrotNaTekst(f.PodajSkrot(0)), QStringLiteral("Ctrl+N"));
    EXPECT_EQ(f.PodajTekstWartosci(), QStringLiteral("<nie wybrano>"));
    EXPECT_FALSE(f.CzyPrzyciskAktywny(1));

    // A shop without a positive number found first stays the representative; a contractor that is no shop
    // leaves the choice.
    f.PodajSklepy().Add(Kontrahenci[0]);
    f.PodajSklepy().Add(Kontrahenci[3]);
    f.UzupelnijOpis(Baza());
    EXPECT_EQ(f.PodajSklepy().GetCount(), 1);
    EXPECT_EQ(f.PodajTekstWartosci(), QStringLiteral("0 Centrala"));
    f.PodajSklepy().Clear();
    // f keeps these two shops, one inactive and one active, for the condition and the chooser
    // checks further down.
    f.PodajSklepy().Add(Kontrahenci[2]);
    f.PodajSklepy().Add(Kontrahenci[1]);
    f.UzupelnijOpis(Baza());
    EXPECT_EQ(f.PodajTekstWartosci(), QStringLiteral("<wybrano 2>"));

    TQORWykLadWTle_ListaFiltrow filtry;
    QString warunek;
    TMacSetOfIntegers sklepy;
    EXPECT_EQ(PodajSklepyWpisow(filtry, sklepy), 0);
    // DodajKopie returns the position of the added filter, and PrzejmijWartosc then hands it the
    // two shops of f.
    auto* w = static_cast<TQORWykLadWTle_Filtr_HZCSklepy*>(filtry.Podaj(filtry.DodajKopie(f)));
    w->PrzejmijWartosc(f);
    EXPECT_EQ(PodajSklepyWpisow(filtry, sklepy), 2);
    EXPECT_TRUE(PodajWarunekSklepowWpisow(filtry, warunek));
    // The condition looks for the letter in both cases, so it does not depend on whether like is
    // case-sensitive. The chosen shops do not appear in it.
    EXPECT_EQ(warunek, QStringLiteral("and   (Opcje like '%n%' or Opcje like '%N%')\r\n"));
    // With the restriction flag only the shop set restricts the rows.
    TQORWykLadWTle_ListaFiltrow ograniczone;
    auto* o = new TQORWykLadWTle_Filtr_HZCSklepy(true, true);
    ograniczone.Dodaj(o);
    // o is the very filter held in ograniczone, so a shop added after Dodaj still counts.
    o->PodajSklepy().Add(Kontrahenci[1]);
    // Still holds the condition from the check above. Emptied so that the check below proves
    // nothing was written.
    warunek.clear();
    EXPECT_FALSE(PodajWarunekSklepowWpisow(ograniczone, warunek));
    EXPECT_TRUE(warunek.isEmpty());

    // The chooser opens on the chosen shops and takes the marked ones on OK; Cancel changes nothing.
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    // Holds a plain pointer to wykazy, so wykazy is declared first and destroyed last.
    auto lista = TDmQORWDBase::Utworz<TWykazTestowy>(wykazy.get(), false);
    // The window's answer, 2 for Cancel and 1 for OK. It is captured by reference, so the test can
    // change it without registering the window again.
    int wynik = 2;
    TMacSetOfCoords otwarte;
    int aktywnosc = -1, naWierszu = -1;
    // The outer lambda runs when the window is created and records how the list was set up. The
    // inner one plays the user: it notes the shops marked on opening before it replaces them with
    // shop four.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>([&](TDmQORListaElementow& l, int) {
        aktywnosc = static_cast<TDmQORListaKontrahentow&>(l).FiltrAktywnosci;
        naWierszu = l.SzukanyId;
        return std::make_unique<TOknoWyboru>([&](TOknoWyboru& okno) {
            otwarte = okno.Zaznaczone;
            okno.Zaznaczone.Clear();
            okno.Zaznaczone.Add(-1, Kontrahenci[2]);
            return wynik;
        });
    });
    EXPECT_FALSE(f.KliknijPrzycisk(0)); // never prepared
    EXPECT_FALSE(f.Kliknij(0, *lista));
    // The window had left only one shop marked, so a count of 2 shows that Cancel took nothing
    // over.
    EXPECT_EQ(f.PodajSklepy().GetCount(), 2);
    EXPECT_EQ(otwarte.GetCount(), 2);
    // An active and an inactive shop chosen: the chooser shows all and opens on the representative.
    EXPECT_EQ(aktywnosc, 2);
    EXPECT_EQ(naWierszu, Kontrahenci[2]);
    wynik = 1;
    EXPECT_TRUE(f.Kliknij(0, *lista));
    // No UzupelnijOpis call is needed here: the click itself describes the new choice.
    EXPECT_EQ(f.PodajTekstWartosci(), QStringLiteral("4 Sklep cztery"));
    EXPECT_TRUE(f.Wyczysc(0));
    // The second call has nothing left to clear and reports no change.
    EXPECT_FALSE(f.Wyczysc(0));
}

TEST_P(FiltrySklepowITowaru, TowarOpisanyWybranyIWarunekNaObuSilnikach)
{
    TQORWykLadWTle_Filtr_HZCTowar f(false);
    EXPECT_EQ(TQORWykLadWTle_Filtr::SkrotNaTekst(f.PodajSkrot(0)), QStringLiteral("Ctrl+F5"));
    f.UstawTowId(BezNazwy);
    f.UzupelnijOpis(Baza());
    // Goods without a name are shown by their id.
    EXPECT_EQ(f.PodajTekstWartosci(), QStringLiteral("<id = %1>").arg(BezNazwy));
    f.UstawTowId(Mleko);
    f.UzupelnijOpis(Baza());
    EXPECT_EQ(f.PodajTekstWartosci(), QStringLiteral("Mleko"));
    TQORWykLadWTle_Filtr_HZCTowar brak(false);
    // BezNazwy is the highest id, so 100 above it there are no goods. UzupelnijOpis then resets
    // the filter to -1.
    brak.UstawTowId(BezNazwy + 100);
    brak.UzupelnijOpis(Baza());
    EXPECT_EQ(brak.PodajTowId(), -1);
    EXPECT_EQ(brak.PodajTekstWartosci(), QStringLiteral("<nie wybrano>"));

    // The condition keeps entries with a line of the goods.
    for (int harm = 1; harm <= 3; ++harm)
        Baza().ExecSQL(QStringLiteral("insert into HarmWpis (HarmTyp, Nazwa) values (0, 'w')"));
    // The lines below address the entries as pierwszy, +1 and +2, so the three inserts must get
    // consecutive ids.
    const int pierwszy = Id(QStringLiteral("select min(HarmId) as Id from HarmWpis"));
    for (int harm : {pierwszy, pierwszy + 2})
        Baza().ExecSQL(QStringLiteral("insert into HarmCeny (HarmId, TowId) values (:h, :t)"),
                       QVariantMap{{QStringLiteral("h"), harm}, {QStringLiteral("t"), Mleko}});
    // The middle entry has a line too, but of other goods. A condition that only asked for some
    // line would wrongly keep it.
    Baza().ExecSQL(QStringLiteral("insert into HarmCeny (HarmId, TowId) values (:h, :t)"),
                   QVariantMap{{QStringLiteral("h"), pierwszy + 1}, {QStringLiteral("t"), BezNazwy}});
    TQORWykLadWTle_ListaFiltrow filtry;
    auto* w = new TQORWykLadWTle_Filtr_HZCTowar(false);
    filtry.Dodaj(w);
    // The where 1 = 1 gives the added condition something to follow. PodajWarunekTowaruWpisow adds
    // to this text, and the whole of it is run below.
    QString sql = QStringLiteral("select HarmId from HarmWpis HW where 1 = 1\r\n");
    // w has no goods yet, so there is no condition to add.
    EXPECT_FALSE(PodajWarunekTowaruWpisow(filtry, sql));
    EXPECT_TRUE(w->PrzejmijWartosc(f));
    EXPECT_TRUE(PodajWarunekTowaruWpisow(filtry, sql));
    std::vector<int> ids;
    // Sorted, because the ids are compared in order.
    for (auto q = Otworz(sql + QStringLiteral("order by HarmId")); !q->GetEof(); q->Next())
        ids.push_back(q->FieldByName(QStringLiteral("HarmId")).GetAsInteger());
    EXPECT_EQ(ids, (std::vector<int>{pierwszy, pierwszy + 2}));

    // "Wszystkie towary" in the chooser clears the filter.
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    auto lista = TDmQORWDBase::Utworz<TWykazTestowy>(wykazy.get(), false);
    QString tekstWszystkie;
    int naTowarze = -1;
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>([&](TDmQORListaElementow& l, int) {
        naTowarze = l.SzukanyId;
        return std::make_unique<TOknoWyboru>([&](TOknoWyboru& okno) {
            tekstWszystkie = okno.TekstWszystko;
            // This result is the choice of all goods. The click counts as a change, since f goes
            // from Mleko to -1.
            return 12;
        });
    });
    EXPECT_TRUE(f.Kliknij(0, *lista));
    EXPECT_EQ(tekstWszystkie, QStringLiteral("Wszystkie towary"));
    EXPECT_EQ(naTowarze, Mleko);
    EXPECT_EQ(f.PodajTowId(), -1);
    EXPECT_FALSE(f.CzyPrzyciskAktywny(1));
}

TRELVO_NA_OBU_SILNIKACH(FiltrySklepowITowaru);
} // namespace
