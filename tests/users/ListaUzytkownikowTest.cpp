// The user list on both engines over one fixture: who is listed under each filter, each sort, the cashier
// number shown only to till-service holders, copies from a template, and choosing a shop's users in the
// list's marking picker through the contractor services.

#include "contractors/UslugiKontrahenta.h"
#include "framework/OknoWykazu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "tests/users/UzytkownikBazaTest.h"
#include "users/DmQORListaUzytkownikow.h"
#include "users/RejestracjaUzytkownikow.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>

using namespace Qt::StringLiterals;

namespace
{

// Builds one set of users whose rights, shop links and documents differ just enough that each
// filter and sort in the tests picks a different answer. SetUp stores seven users in a fixed
// order, so their ids rise in that order, and then links two of them to a new shop, one actively
// and one not. The tests take a fresh list from Lista(), set its filters and compare what
// Wiersze() reads back. A user added here changes nearly all the expected lists below.
class ListaUzytkownikowTest : public UzytkownikBazaTest
{
protected:
    void SetUp() override
    {
        UzytkownikBazaTest::SetUp();
        if (IsSkipped())
            return;
        Sklep = NowySklep();
        // The returned function holds an initializer_list, which only views its array, so it has
        // to run within the full expression that calls prawa, as in prawa({60})(u). Keeping it in
        // a variable for later would leave it reading a dead array. Clearing first makes the codes
        // given the user's whole set.
        const auto prawa = [](std::initializer_list<int> kody) {
            return [kody](TDmQORUzytkownik& u) {
                u.UstawJezyk(u"PL"_s);
                u.Uprawnienia.Clear();
                for (int k : kody)
                    u.Uprawnienia << k;
            };
        };
        // ZENON gets number 5 without code 57, so the sorting test can expect the text "ZENON:"
        // with nothing after it. The language is set after prawa, which would otherwise put PL
        // back over EN.
        Zapisany(u"ZENON"_s, [&](TDmQORUzytkownik& u) {
            prawa({60})(u);
            u.UstawNrKasjera(5);
            u.UstawJezyk(u"EN"_s);
        });
        Zapisany(u"KASJER"_s, [&](TDmQORUzytkownik& u) {
            prawa({57})(u);
            u.UstawNrKasjera(7);
        });
        Zapisany(u"TALVO"_s, prawa({60, 18}));
        // The one user made inactive. The default filter leaves him out, and with code 265 he is
        // the only one the drivers' filter can find.
        Zapisany(u"KIEROWCA"_s, [&](TDmQORUzytkownik& u) {
            prawa({60, 265})(u);
            u.UstawAktywny(false);
        });
        const int sklepowy = Zapisany(u"SKLEPOWY"_s, [&](TDmQORUzytkownik& u) {
            prawa({60})(u);
            u.UstawOpiekun(true);
        });
        const int wycofany = Zapisany(u"WYCOFANY"_s, prawa({60}));
        const int kasix = Zapisany(u"KASIX"_s, [&](TDmQORUzytkownik& u) {
            prawa({57})(u);
            u.UstawNrKasjera(3);
        });
        TDmQORUzytkownik::PowiazZeSklepem(Baza(), sklepowy, Sklep);
        // A link that exists but is switched off: WYCOFANY has to count as a user without a shop
        // and stay out of the shop's own list.
        Baza().ExecSQL(u"insert into PowiazanieSklep (SklepId, Id, Typ, Aktywny) values (:S, :U, 1, 0)"_s,
                       {{u"S"_s, Sklep}, {u"U"_s, wycofany}});
        Baza().ExecSQL(u"insert into Dok (TypDok, UzId, Aktywny) values (70, :U, 1)"_s, {{u"U"_s, kasix}});
        // An inactive type-70 document does not make its user a Kasix7 user.
        Baza().ExecSQL(u"insert into Dok (TypDok, UzId, Aktywny) values (70, :U, 0)"_s, {{u"U"_s, sklepowy}});
    }
    void TearDown() override
    {
        // Puts back the shared services that the shop-choice test replaces, before the base
        // fixture closes. GoogleTest calls TearDown for a skipped test too, so this must work
        // without the data of SetUp.
        TUslugiKontrahenta::Przywroc();
        UzytkownikBazaTest::TearDown();
    }
    int NowySklep()
    {
        // The lock spans the insert and the reading of its id, so another thread's insert cannot
        // come between them and lend its id. The shop row then takes the contractor's id as its
        // own SklepId.
        std::lock_guard<std::recursive_mutex> blokada(Baza().GetBlokada());
        Baza().ExecSQL(u"insert into Kontrahent (Nazwa, Skrot) values ('Sklep', 'Sklep')"_s);
        const int id = Baza().PobierzAutoId();
        Baza().ExecSQL(u"insert into Sklep (SklepId) values (:Id)"_s, {{u"Id"_s, id}});
        return id;
    }
    // Each call gives a new list with default filters, so one case's settings cannot leak into the
    // next.
    TDmQORWDBase::TModul<TDmQORListaUzytkownikow> Lista()
    {
        return TDmQORWDBase::Utworz<TDmQORListaUzytkownikow>(nullptr, Wykazy.get());
    }
    // The identifiers listed, in the list's order, without the test's own log-in user; with `numery`
    // each followed by the cashier-number text.
    QStringList Wiersze(TDmQORListaUzytkownikow& lista, bool numery = false)
    {
        lista.Wczytaj();
        QStringList w;
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            // Moving the position comes first: the identifier and the field of Query below are
            // both read from the current row.
            lista.UstawPozycje(i);
            const QString ident = lista.PodajIdentyfikator();
            if (ident == u"TEST"_s)
                continue;
            w << (numery ? ident + u':' + lista.Query->FieldByName(u"NrKasjera"_s).GetDisplayText() : ident);
        }
        return w;
    }
    int Sklep = -1;
};

TEST_P(ListaUzytkownikowTest, FiltryWybierajaUzytkownikow)
{
    // The expected names stand in order of creation, which is the order without a sort field, and
    // the comparison is sensitive to order.
    struct Przypadek {
        const char* Opis;
        std::function<void(TDmQORListaUzytkownikow&)> Ustaw;
        QStringList Oczekiwani;
    };
    const QList<Przypadek> przypadki{
        {"domyslnie aktywni wszyscy",
         {},
         {u"ZENON"_s, u"KASJER"_s, u"TALVO"_s, u"SKLEPOWY"_s, u"WYCOFANY"_s, u"KASIX"_s}},
        {"usunieci", [](auto& l) { l.FiltrAktywni = 1; }, {u"KIEROWCA"_s}},
        {"programy",
         [](auto& l) { l.FiltrKtorzy = 0; },
         {u"ZENON"_s, u"TALVO"_s, u"SKLEPOWY"_s, u"WYCOFANY"_s}},
        {"kasjerzy", [](auto& l) { l.FiltrKtorzy = 1; }, {u"KASJER"_s, u"KASIX"_s}},
        {"talvoprint", [](auto& l) { l.FiltrKtorzy = 2; }, {u"TALVO"_s}},
        {"wszyscy kasjerzy", [](auto& l) { l.FiltrKtorzy = 3; }, {u"KASJER"_s, u"TALVO"_s, u"KASIX"_s}},
        {"bez sklepu, wycofane nie licza sie",
         [](auto& l) { l.FiltrKtorzy = 5; },
         {u"ZENON"_s, u"KASJER"_s, u"TALVO"_s, u"WYCOFANY"_s, u"KASIX"_s}},
        {"kierowcy wszyscy",
         [](auto& l) {
             // Both filters are needed: the only driver is inactive, so with the default activity
             // filter the answer would be empty.
             l.FiltrKtorzy = 6;
             l.FiltrAktywni = 2;
         },
         {u"KIEROWCA"_s}},
        {"kasix7", [](auto& l) { l.TylkoPracujacyNaKasix7 = true; }, {u"KASIX"_s}},
        {"sklep", [this](auto& l) { l.UstawFiltrSklepu(Sklep); }, {u"SKLEPOWY"_s}},
        {"opiekunowie", [](auto& l) { l.TylkoOpiekunowie = true; }, {u"SKLEPOWY"_s}},
        {"sklep i kasjerzy",
         [this](auto& l) {
             // The two filters narrow each other. The shop leaves SKLEPOWY, who holds 60 and not
             // 57, so the cashiers' filter leaves nobody.
             l.UstawFiltrSklepu(Sklep);
             l.FiltrKtorzy = 1;
         },
         {}},
    };
    for (const Przypadek& p : przypadki) {
        auto lista = Lista();
        // The first case has an empty function, and calling one throws std::bad_function_call.
        if (p.Ustaw)
            p.Ustaw(*lista);
        EXPECT_EQ(Wiersze(*lista), p.Oczekiwani) << p.Opis;
    }

    // Switching the shop filter off keeps its shop for the next time it is on.
    auto lista = Lista();
    lista->UstawFiltrSklepu(Sklep);
    lista->WylaczFiltrSklepu();
    // Six is the count of the first case, the active users: seven stored less KIEROWCA.
    EXPECT_EQ(Wiersze(*lista).size(), 6);
    EXPECT_EQ(lista->SklepId, Sklep);
}

TEST_P(ListaUzytkownikowTest, SortowanieINumerKasjera)
{
    struct Przypadek {
        QString Pole;
        bool Rosnaco;
        QStringList Oczekiwani;
    };
    // The lower-case uzid shows that field names are matched without regard to case. In the Jezyk
    // case only the language runs downwards: PL comes before EN, so ZENON is last, while the five
    // PL users tie and keep rising ids.
    const QList<Przypadek> przypadki{
        {QString(),
         true,
         {u"ZENON:"_s, u"KASJER:7"_s, u"TALVO:"_s, u"SKLEPOWY:"_s, u"WYCOFANY:"_s, u"KASIX:3"_s}},
        {u"uzid"_s,
         false,
         {u"KASIX:3"_s, u"WYCOFANY:"_s, u"SKLEPOWY:"_s, u"TALVO:"_s, u"KASJER:7"_s, u"ZENON:"_s}},
        {u"Identyfikator"_s,
         true,
         {u"KASIX:3"_s, u"KASJER:7"_s, u"SKLEPOWY:"_s, u"TALVO:"_s, u"WYCOFANY:"_s, u"ZENON:"_s}},
        {u"Nazwisko"_s,
         false,
         {u"ZENON:"_s, u"WYCOFANY:"_s, u"TALVO:"_s, u"SKLEPOWY:"_s, u"KASJER:7"_s, u"KASIX:3"_s}},
        {u"Jezyk"_s,
         false,
         {u"KASJER:7"_s, u"TALVO:"_s, u"SKLEPOWY:"_s, u"WYCOFANY:"_s, u"KASIX:3"_s, u"ZENON:"_s}},
    };
    for (const Przypadek& p : przypadki) {
        auto lista = Lista();
        lista->UstawPoleSortowania(p.Pole);
        lista->UstawKierunekSortowania(p.Rosnaco);
        EXPECT_EQ(Wiersze(*lista, true), p.Oczekiwani) << p.Pole.toStdString();
    }

    // Cashiers and the others apart (which part comes first is the engine's place for nulls), each part by
    // number, ties by id.
    auto lista = Lista();
    lista->UstawPoleSortowania(u"NrKasjera"_s);
    const QStringList w = Wiersze(*lista, true);
    // ZENON was created first yet stands last here. The order uses the stored U.NrKasjera, his 5,
    // although the list shows no number for him; the other three were given none and fall back to
    // their ids.
    const QStringList inni{u"TALVO:"_s, u"SKLEPOWY:"_s, u"WYCOFANY:"_s, u"ZENON:"_s};
    const QStringList kasjerzy{u"KASIX:3"_s, u"KASJER:7"_s};
    EXPECT_TRUE(w == inni + kasjerzy || w == kasjerzy + inni) << w.join(u' ').toStdString();
    // The text is compared character by character, so the double spaces before asc belong to it.
    // The closing U.UzId makes the order the same on each run.
    EXPECT_TRUE(lista->Query->GetSQL().endsWith(u"order by Kasjer  asc, U.NrKasjera  asc, U.UzId asc"_s))
        << lista->Query->GetSQL().toStdString();
    // All users of every kind: the left join needs no WHERE clause.
    lista->FiltrAktywni = 2;
    // Builds the statement anew without loading rows; until then Query still holds the text made
    // for the earlier filter.
    lista->UtworzZapytanie();
    const QString sql = lista->Query->GetSQL();
    // The search starts at the main from, so a where inside a subquery of the select list does not
    // count.
    EXPECT_FALSE(sql.mid(sql.indexOf(u"from Uzytkownik"_s)).contains(u"where"_s, Qt::CaseInsensitive))
        << sql.toStdString();
    EXPECT_FALSE(Lista()->CzyPoleSortowania(u"Aktywny"_s));
}

TEST_P(ListaUzytkownikowTest, NowyZeWzorcaIUsuwanie)
{
    auto lista = Lista();
    lista->FiltrAktywni = 2;
    lista->Wczytaj();
    int kasjer = -1;
    // The list itself supplies the id; if KASJER were not listed, kasjer would stay -1.
    for (int i = 0; i < lista->PodajIlosc(); ++i) {
        lista->UstawPozycje(i);
        if (lista->PodajIdentyfikator() == u"KASJER"_s)
            kasjer = lista->PodajId();
    }
    auto wzorzec = Wczytany(kasjer);
    auto kopia = lista->UtworzElement(wzorzec.get());
    // A reference into the object kopia owns, so kopia has to outlive it.
    auto& nowy = static_cast<TDmQORUzytkownik&>(*kopia);
    EXPECT_TRUE(nowy.CzyNowy());
    EXPECT_TRUE(nowy.Uprawnienia.Contains(Uprawnienie::ObslugaNaKasach));
    // 1 and 2 are free; the copy takes the lowest.
    EXPECT_EQ(nowy.PodajNrKasjera(), 1);
    // Without a template the cashier right is absent, which shows that the copy above got it from
    // KASJER and not from the defaults of a new user.
    auto czysty = lista->UtworzElement(nullptr);
    EXPECT_FALSE(static_cast<TDmQORUzytkownik&>(*czysty).Uprawnienia.Contains(Uprawnienie::ObslugaNaKasach));

    // Removal only clears Aktywny and keeps the row, which is why the same id can be brought back.
    lista->UsunElement(kasjer);
    EXPECT_EQ(Tekst(u"select Aktywny from Uzytkownik where UzId = :U"_s, {{u"U"_s, kasjer}}), u"0"_s);
    lista->PrzywrocElement(kasjer);
    EXPECT_EQ(Tekst(u"select Aktywny from Uzytkownik where UzId = :U"_s, {{u"U"_s, kasjer}}), u"1"_s);
}

// The marking window as the window library would give it: it marks what the test asks.
class OknoZaznaczania : public TOknoWykazu
{
public:
    explicit OknoZaznaczania(std::function<void(TMacSetOfCoords&)> zaznacz) : FZaznacz(std::move(zaznacz)) {}
    void Przygotuj(bool) override {}
    int ShowModal() override
    {
        // An empty function plays the user who cancels: the marks are left alone and the caller
        // gets the cancel result.
        if (!FZaznacz)
            return TDmQORListaElementow::WynikAnuluj;
        FZaznacz(FZaznaczone);
        return TDmQORListaElementow::WynikOK;
    }
    void ZapiszUstawienia() override {}
    void UstawTekstWszystko(const QString&) override {}
    void UstawMoznaPusty(bool) override {}
    // Hands out the window's own set by reference. The marks put there before ShowModal are what
    // the test's function sees, and what it leaves there is what the list reads after OK.
    TMacSetOfCoords& PodajZaznaczone() override { return FZaznaczone; }
    void UstawBlokady(const TMacSetOfCoords&, const TMacSetOfCoords&) override {}
    void ZastosujBlokady() override {}
    bool CzyMoznaZaznaczac() override { return true; }

private:
    std::function<void(TMacSetOfCoords&)> FZaznacz;
    TMacSetOfCoords FZaznaczone;
};

TEST_P(ListaUzytkownikowTest, UzytkownicySklepuWybraniWLiscie)
{
    TMacSetOfIntegers wybrani;
    wybrani.Add(2);
    // The start-up puts the user list behind the contractor's choice; without its window nothing is chosen.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaUzytkownikow>({});
    ZarejestrujUslugiUzytkownikow();
    // Taken after the registration, so that the calls below reach the service it installed.
    auto& uslugi = *TUslugiKontrahenta::Biezace().UzytkownicySklepu;
    EXPECT_FALSE(uslugi.WybierzUzytkownikow(Wykazy.get(), wybrani, false));

    TMacSetOfIntegers naWejsciu;
    bool tylkoOpiekunowie = false;
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaUzytkownikow>(
        [&](TDmQORListaElementow& lista, int tryb) -> std::unique_ptr<TOknoWykazu> {
            EXPECT_EQ(tryb, TDmQORListaElementow::TrybZaznaczania);
            // EXPECT and a plain if are used because ASSERT returns without a value, which does
            // not compile in a lambda that returns a window.
            auto* uzytkownicy = dynamic_cast<TDmQORListaUzytkownikow*>(&lista);
            EXPECT_NE(uzytkownicy, nullptr);
            if (uzytkownicy)
                tylkoOpiekunowie = uzytkownicy->TylkoOpiekunowie;
            return std::make_unique<OknoZaznaczania>([&](TMacSetOfCoords& z) {
                // Ids lie in the second coordinate under -1 in the first. The marks found on entry
                // are saved before being cleared, to show that the caller's {2} reached the
                // window; then 5 and 3 replace them.
                z.ExtractSetOfY(-1, naWejsciu);
                z.Clear();
                z.Add(-1, 5);
                z.Add(-1, 3);
            });
        });
    EXPECT_TRUE(uslugi.WybierzUzytkownikow(Wykazy.get(), wybrani, false));
    EXPECT_EQ(naWejsciu.Values(), std::vector<int>{2});
    // Two and not three: the choice replaces the caller's set, so the 2 it came with is gone.
    EXPECT_EQ(wybrani.GetCount(), 2);
    EXPECT_TRUE(wybrani.Contains(5) && wybrani.Contains(3));
    EXPECT_FALSE(tylkoOpiekunowie);
    // The supervisors of a shop are chosen among the users marked so.
    EXPECT_TRUE(uslugi.WybierzUzytkownikow(Wykazy.get(), wybrani, true));
    EXPECT_TRUE(tylkoOpiekunowie);

    // Cancelled: the set stays.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaUzytkownikow>(
        [](TDmQORListaElementow&, int) -> std::unique_ptr<TOknoWykazu> {
            return std::make_unique<OknoZaznaczania>(nullptr);
        });
    EXPECT_FALSE(uslugi.WybierzUzytkownikow(Wykazy.get(), wybrani, false));
    EXPECT_EQ(wybrani.GetCount(), 2);
    // The registered window belongs to the list class, not to this test, so it is taken away again
    // for the tests that follow.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaUzytkownikow>({});
}

} // namespace

// TEST_P bodies run only through an instantiation, which this line supplies.
TRELVO_NA_OBU_SILNIKACH(ListaUzytkownikowTest);
