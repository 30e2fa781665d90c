/*
 * Runs the list's choosing and marking through PokazOkno with a scripted window in place of a real
 * modal one. A test sets up the object from PodajDzialanieOkna, registers a window with Uzytkownik
 * and calls PokazOkno; the window loads the rows, runs the test's function as the user and returns
 * its result as the modal result. The sets of marks belong to the test and are handed over by
 * pointer, so they have to outlive the showing. The window registration is static and is therefore
 * taken off in TearDown.
 */
#include "lists/OknoWykLadWTle.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/QORWykLadWTle_IdentyfikatoryDoWyszukania.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "tests/lists/OknoTestowe.h"
#include "tests/lists/WykazTestowy.h"
#include "tests/support/BazaTest.h"

#include <gtest/gtest.h>

namespace
{
// A window that loads the list as the real one does and then does what the test tells it.
class TOknoWyboru : public TOknoWykLadWTle
{
public:
    TOknoWyboru(TWykazTestowy& lista, std::function<int(TOknoTestowe&)> uzytkownik)
        : FOkno{lista}, FUzytkownik(std::move(uzytkownik))
    {
    }
    void WczytajUstawienia() override {}
    int ShowModal() override
    {
        // Waits for the load before the user's part, which addresses rows by number and needs them
        // there. Loading is stopped before returning, while FOkno still exists.
        FOkno.Wczytaj();
        FOkno.Czekaj();
        const int wynik = FUzytkownik(FOkno);
        FOkno.Lista.ZatrzymajWczytywanie();
        return wynik;
    }
    void ZapiszUstawienia() override {}

private:
    TOknoTestowe FOkno;
    std::function<int(TOknoTestowe&)> FUzytkownik;
};

class WyborIZaznaczanie : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skip in the base SetUp returns from that function only, so without this check the
        // tables would still be created.
        if (IsSkipped())
            return;
        TWykazTestowy::UtworzTabele(Baza(), 5, false);
        Lista = TDmQORWDBase::Utworz<TWykazTestowy>(&Baza(), false);
    }
    void TearDown() override
    {
        TOknoWykLadWTle::ZarejestrujOkno({});
        // The list was created on Baza(), so it goes before the base class tears down.
        Lista.reset();
        BazaTest::TearDown();
    }
    void Uzytkownik(std::function<int(TOknoTestowe&)> f)
    {
        // The function is captured by copy because the registered window maker outlives this call.
        // The cast is unchecked and holds because the lists shown in this fixture are
        // TWykazTestowy.
        TOknoWykLadWTle::ZarejestrujOkno([f](TQORWykLadWTle_Abstrakcyjny& l) {
            return std::make_unique<TOknoWyboru>(static_cast<TWykazTestowy&>(l), f);
        });
    }
    QList<int> Zaznaczone() const
    {
        // Only the id is collected; the first key of each pair is read and dropped.
        QList<int> ids;
        for (int i = 0; i < Lista->PodajLiczbeZaznaczonych(); ++i) {
            int k, id;
            Lista->PodajZaznaczony(i, k, id);
            ids << id;
        }
        return ids;
    }
    TDmQORWDBase::TModul<TWykazTestowy> Lista;
};

TEST_P(WyborIZaznaczanie, ZablokowanychParNieZmieniaZadnaOperacja)
{
    TMacSetOfCoords zaznaczone;
    zaznaczone.Add(-1, 1);
    // A first key below -1 is taken as -1, so this pair is the blocked (-1, 2) and survives the
    // inversion below. The pair with id -4 does not appear among the marks at all.
    zaznaczone.Add(-5, 2);
    zaznaczone.Add(-1, -4);
    TMacSetOfCoords zablokowane;
    zablokowane.Add(-1, 2);
    zablokowane.Add(-1, 3);
    TQORWykLadWTle_DzialanieOkna& d = Lista->PodajDzialanieOkna();
    d.UstawWyborWielu();
    d.Zaznaczone = &zaznaczone;
    d.Zablokowane = &zablokowane;
    QList<QList<int>> kroki;
    Uzytkownik([&](TOknoTestowe& okno) {
        kroki << Zaznaczone();
        okno.Lista.ZaznaczWszystkie();
        kroki << Zaznaczone();
        okno.Lista.OdwrocZaznaczenie();
        kroki << Zaznaczone();
        // Row 2 holds the blocked id 3, so the first three calls change nothing. Row 4 holds id 5,
        // and marking (-5, 5) afterwards adds no second 5.
        okno.Lista.ZaznaczJeden(2);
        okno.Lista.Zaznacz(-1, 3);
        okno.Lista.Odznacz(-1, 2);
        okno.Lista.ZaznaczJeden(4);
        okno.Lista.Zaznacz(-5, 5);
        kroki << Zaznaczone();
        EXPECT_TRUE(okno.Lista.CzyZaznaczony(-1, 5));
        // Goes back to {2}, the marks before the single changes, and not to the {1, 2} the window
        // opened with.
        okno.Lista.PrzywrocZaznaczenie();
        kroki << Zaznaczone();
        return TOknoWykLadWTle::Anulowano;
    });
    EXPECT_FALSE(Lista->PokazOkno());
    const QList<QList<int>> oczekiwane{{1, 2}, {1, 2, 4, 5}, {2}, {2, 5}, {2}};
    EXPECT_EQ(kroki, oczekiwane);
    // Cancelled: the caller's set is as it was.
    EXPECT_EQ(zaznaczone.GetCount(), 3);
}

TEST_P(WyborIZaznaczanie, ZatwierdzenieOddajeZaznaczoneAWyborJednegoStajeSieWstepnym)
{
    TMacSetOfIntegers ids;
    ids.Add(1);
    TQORWykLadWTle_DzialanieOkna& d = Lista->PodajDzialanieOkna();
    d.UstawWyborWielu();
    d.ZaznaczoneId = &ids;
    Uzytkownik([](TOknoTestowe& okno) {
        // Rows count from 0 and ids from 1, so row 3 is id 4; the mark on 1 set by the caller
        // stays beside it.
        okno.Lista.ZaznaczJeden(3);
        return TOknoWykLadWTle::Zatwierdzono;
    });
    EXPECT_TRUE(Lista->PokazOkno());
    EXPECT_EQ(ids.Values(), (std::vector<int>{1, 4}));

    d.UstawWyborJednego(false);
    // Starts at a value no count can have, so a window that never ran would fail the check for 0
    // below.
    int szukanyNaStarcie = -2;
    Uzytkownik([&](TOknoTestowe& okno) {
        szukanyNaStarcie = okno.Lista.PodajDoWyszukania().PodajLiczbe();
        okno.Lista.WybierzWiersz(okno.Lista.PodajNumerWiersza(true, -1, 4), nullptr);
        return TOknoWykLadWTle::Zatwierdzono;
    });
    EXPECT_TRUE(Lista->PokazOkno());
    EXPECT_EQ(d.WybranyId, 4);
    EXPECT_EQ(d.WstepnyId, 4);
    EXPECT_EQ(szukanyNaStarcie, 0);
    // The next showing starts on the chosen row.
    int biezacyNaStarcie = -1;
    Uzytkownik([&](TOknoTestowe& okno) {
        biezacyNaStarcie = okno.Biezacy;
        return TOknoWykLadWTle::Anulowano;
    });
    EXPECT_FALSE(Lista->PokazOkno());
    // WstepnyId is 4 from the showing before, and id 4 stands in row 3.
    EXPECT_EQ(biezacyNaStarcie, 3);
    // Accepted without a row: as if cancelled.
    Uzytkownik([](TOknoTestowe&) { return TOknoWykLadWTle::Zatwierdzono; });
    // The 4 chosen earlier does not count as a choice for this showing.
    d.UstawWyborJednego(true);
    EXPECT_FALSE(Lista->PokazOkno());
    Uzytkownik([](TOknoTestowe&) { return TOknoWykLadWTle::BezWyboru; });
    // Choosing nothing is an accepted answer and differs from cancelling: PokazOkno returns true
    // and NicNieWybrano tells the caller that there is no row.
    EXPECT_TRUE(Lista->PokazOkno());
    EXPECT_TRUE(d.NicNieWybrano);
}

TEST_P(WyborIZaznaczanie, OpisyZastepczeIMoznaZatwierdzic)
{
    TQORWykLadWTle_DzialanieOkna& d = Lista->PodajDzialanieOkna();
    // Blank or empty captions give way to the default ones, and others lose their outer spaces.
    d.UstawWyborJednego(true, QStringLiteral("  "), QStringLiteral(" Wybierz "), QString());
    EXPECT_EQ(d.OpisBezWyboru, QStringLiteral("Bez wyboru"));
    EXPECT_EQ(d.OpisOK, QStringLiteral("Wybierz"));
    EXPECT_EQ(d.OpisAnuluj, QStringLiteral("Anuluj"));
    d.UstawPrzegladanie(QStringLiteral(" "));
    EXPECT_EQ(d.OpisPowrotu, QStringLiteral("Powrót"));
    // A count of 0 needs Pusty and a count above 1 needs Wiele. Without Zaznaczac or without OK
    // even a single mark cannot be accepted.
    struct {
        bool Zaznaczac, Pusty, Wiele, OK;
        int Ile;
        bool Wynik;
    } const przypadki[] = {
        {true, true, true, true, 0, true},   {true, false, true, true, 0, false},
        {true, false, true, true, 1, true},  {true, true, false, true, 2, false},
        {true, true, false, true, 1, true},  {false, true, true, true, 1, false},
        {true, true, true, false, 1, false},
    };
    for (const auto& p : przypadki) {
        d.UstawWyborWielu(p.Zaznaczac, p.Pusty, p.Wiele, {}, {}, p.OK);
        EXPECT_EQ(d.CzyMoznaZatwierdzic(p.Ile), p.Wynik)
            << p.Zaznaczac << p.Pusty << p.Wiele << p.OK << p.Ile;
    }
    // Without a registered window nothing is shown.
    TOknoWykLadWTle::ZarejestrujOkno({});
    EXPECT_FALSE(Lista->PokazOkno());
}

TRELVO_NA_OBU_SILNIKACH(WyborIZaznaczanie);

} // namespace
