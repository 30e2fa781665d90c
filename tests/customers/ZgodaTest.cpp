/*
 * Tests consents and their text versions: how a text is cut up and given a code, which saves,
 * deletions and restorations are refused, and what the list shows. The tests make consents through
 * the base fixture, change them through TDmQORZgoda and read the results back from fresh objects
 * or the tables. Refusals come out as numbers through Kod, so a test can expect a particular rule
 * to have stopped the action.
 */
#include "customers/DmQORListaZgod.h"
#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "tests/customers/ZgodyTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class ZgodaTest : public ZgodyBazaTest
{
protected:
    QStringList Wersje(int id)
    {
        QStringList w;
        TDmQORZgoda::PodajWersjeTekstu(Wykazy(), w, id, -1);
        return w;
    }
    // Gives the error's code, or 0 when nothing was thrown, so 0 can be expected as success. Other
    // exception types are not caught here and fail the test.
    int Kod(const std::function<void()>& dzialanie)
    {
        try {
            dzialanie();
        } catch (const EQORWDError& e) {
            return e.MacCode();
        }
        return 0;
    }
};

TRELVO_NA_OBU_SILNIKACH(ZgodaTest);

TEST_P(ZgodaTest, ALongTextIsStoredInPiecesAndEachSavedChangeAddsAVersionUnderAFreshCode)
{
    // 600 characters, saved with three outer spaces. The spaces are trimmed before cutting, or the
    // last piece would hold 93 instead of 90.
    const QString tekst = QString(255, u'a') + QString(255, u'b') + QString(90, u'c');
    const int id = DodajZgode(u"Marketing"_s, u"  "_s + tekst + u" "_s);
    EXPECT_EQ(Kolumna(u"select length(Tekst) from TekstZgody where ZgId = :Id order by Kolejnosc"_s,
                      {{u"Id"_s, id}}),
              (QStringList{u"255"_s, u"255"_s, u"90"_s}));
    auto z = Zgoda(id);
    const QString pierwsza = z->PodajWersje();
    ASSERT_EQ(pierwsza.size(), 20);
    EXPECT_EQ(pierwsza.mid(14), u"000000"_s);
    EXPECT_EQ(TDmQORZgoda::PodajTekstWersji(Wykazy(), pierwsza, id, -1), tekst);

    z->NowaWersja = true;
    z->UstawNowyTekst(u"Nowy tekst"_s);
    z->Zapisz();
    const QString druga = Zgoda(id)->PodajWersje();
    // Within one second the sequence goes on; a later second starts it again.
    EXPECT_EQ(druga.mid(14, 2), druga.left(14) == pierwsza.left(14) ? u"01"_s : u"00"_s);
    EXPECT_EQ(Wersje(id), (QStringList{pierwsza, druga}));
    EXPECT_EQ(TDmQORZgoda::PodajTekstWersji(Wykazy(), pierwsza, id, -1), tekst);
    EXPECT_EQ(TDmQORZgoda::PodajTekstWersji(Wykazy(), druga, id, -1), u"Nowy tekst"_s);
    // The new version is logged ahead of the change that caused it: 274 with the second code, then
    // 273.
    EXPECT_EQ(ZmianyTabeli(30),
              (QStringList{u"270:%1:Marketing"_s.arg(id), u"274:%1:%2"_s.arg(id).arg(pierwsza),
                           u"274:%1:%2"_s.arg(id).arg(druga), u"273:%1:Marketing"_s.arg(id)}));
    // The code alone does not find a text; with -1 for the consent the result is empty.
    EXPECT_EQ(TDmQORZgoda::PodajTekstWersji(Wykazy(), pierwsza, -1, -1), QString());
}

TEST_P(ZgodaTest, AnUnchangedTextTheFlagOffOrADeletedConsentWriteNoVersion)
{
    const int id = DodajZgode(u"Z"_s, u"Ten sam"_s);
    const QString wersja = Zgoda(id)->PodajWersje();
    struct {
        const char* Opis;
        bool Flaga;
        bool Usunieta;
        QString Tekst;
    } przypadki[] = {{"same text", true, false, u"Ten sam"_s},
                     {"flag off", false, false, u"Inny"_s},
                     {"deleted consent", true, true, u"Inny"_s}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // The deletion stays in the database for later passes, so its row has to be the last.
        if (p.Usunieta)
            TDmQORZgoda::UsunZgode(Wykazy(), id);
        auto z = Zgoda(id);
        z->NowaWersja = p.Flaga;
        z->UstawNowyTekst(p.Tekst);
        // Changes the comment as well, so the missing version cannot be explained by a save that
        // had nothing to write.
        z->UstawKomentarz(u"uwaga"_s);
        z->Zapisz();
        EXPECT_EQ(Zgoda(id)->PodajWersje(), wersja);
        EXPECT_EQ(Wersje(id), QStringList{wersja});
    }
}

TEST_P(ZgodaTest, AShopsCodesCarryItsNumber)
{
    UstawSklep(12);
    const QString wersja = Zgoda(DodajZgode(u"Sklepowa"_s))->PodajWersje();
    EXPECT_EQ(wersja.size(), 20);
    EXPECT_EQ(wersja.mid(14), u"000012"_s);
}

TEST_P(ZgodaTest, SavesDeletionsAndRestorationsAreRefusedAsTheirRulesSay)
{
    const int pierwsza = DodajZgode(u"Pierwsza"_s);
    const int usunieta = DodajZgode(u"Usunięta"_s);
    TDmQORZgoda::UsunZgode(Wykazy(), usunieta);
    const int naFormularzu = DodajZgode(u"Na formularzu"_s);
    DodajTypOsoby(u"Klient"_s, {naFormularzu});

    EXPECT_EQ(Kod([&] {
                  auto z = NowaZgoda();
                  z->UstawNazwe(u"   "_s);
                  z->Zapisz();
              }),
              2974);
    EXPECT_EQ(Kod([&] {
                  auto z = NowaZgoda();
                  z->UstawNazwe(u"Pierwsza"_s);
                  z->Zapisz();
              }),
              2975);
    // A deleted consent still holds its name: the clash gives 2975 just as with an active one.
    EXPECT_EQ(Kod([&] {
                  auto z = Zgoda(pierwsza);
                  z->UstawNazwe(u"Usunięta"_s);
                  z->Zapisz();
              }),
              2975);
    // On a person type's form even at head office.
    EXPECT_EQ(Kod([&] { TDmQORZgoda::UsunZgode(Wykazy(), naFormularzu); }), 2978);

    // A second delete and restoring an active consent change nothing.
    const QStringList zmiany = ZmianyTabeli(30);
    TDmQORZgoda::UsunZgode(Wykazy(), usunieta);
    TDmQORZgoda::PrzywrocZgode(Wykazy(), pierwsza);
    EXPECT_EQ(ZmianyTabeli(30), zmiany);

    // CentrZgId marks the consent as imposed by head office. Once the shop number is 3, changing
    // it gives 2977 and deleting it 2976, and it stays active.
    Baza().ExecSQL(u"update Zgoda set CentrZgId = 500 where ZgId = :Id"_s, {{u"Id"_s, pierwsza}});
    UstawSklep(3);
    EXPECT_EQ(Kod([&] {
                  auto z = Zgoda(pierwsza);
                  z->UstawKomentarz(u"zmiana"_s);
                  z->Zapisz();
              }),
              2977);
    EXPECT_EQ(Kod([&] { TDmQORZgoda::UsunZgode(Wykazy(), pierwsza); }), 2976);
    EXPECT_EQ(Wartosc(u"select Aktywna from Zgoda where ZgId = :Id"_s, {{u"Id"_s, pierwsza}}).toInt(), 1);
    // This one has no CentrZgId, so the shop may restore it.
    EXPECT_EQ(Kod([&] { TDmQORZgoda::PrzywrocZgode(Wykazy(), usunieta); }), 0);
    EXPECT_EQ(Wartosc(u"select Aktywna from Zgoda where ZgId = :Id"_s, {{u"Id"_s, usunieta}}).toInt(), 1);
}

TEST_P(ZgodaTest, TheChainsConsentProgramSkipsTheChecksAndFreesADeletedHeadOfficeConsent)
{
    const int centralna = DodajZgode(u"Centralna"_s);
    DodajTypOsoby(u"Klient"_s, {centralna});
    Baza().ExecSQL(u"update Zgoda set CentrZgId = 500 where ZgId = :Id"_s, {{u"Id"_s, centralna}});
    UstawSklep(3);
    // A second connection to the same database, opened with 6. That number is what lifts the
    // checks: on the ordinary connection a shop's change of an imposed consent ends in 2977 and
    // its deletion in 2976.
    const auto baza6 = Db().NowePolaczenie(6);
    auto wykazy6 = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza6.get());
    auto z = TDmQORWDBase::Utworz<TDmQORZgoda>(nullptr, wykazy6.get());
    z->Wczytaj(centralna);
    z->UstawKomentarz(u"z centrali"_s);
    EXPECT_EQ(Kod([&] { z->Zapisz(); }), 0) << "an imposed consent changes";
    EXPECT_EQ(Kod([&] { TDmQORZgoda::UsunZgode(wykazy6.get(), centralna); }), 0)
        << "on a form and imposed, it is deleted all the same";
    // One string covers three results: inactive, CentrZgId cleared to null, which coalesce shows
    // as -1, and the comment kept from the save before.
    EXPECT_EQ(Wartosc(u"select Aktywna || '|' || coalesce(CentrZgId, -1) || '|' || Komentarz from Zgoda "
                      "where ZgId = :Id"_s,
                      {{u"Id"_s, centralna}})
                  .toString(),
              u"0|-1|z centrali"_s);
}

TEST_P(ZgodaTest, TheListFiltersByActivityAndPersonTypesAndSortsVersionsWithTiesById)
{
    const int a = DodajZgode(u"A"_s), b = DodajZgode(u"B"_s), c = DodajZgode(u"C"_s);
    // a and c share version X and differ only by id, which sets up the tie; b gets the lower A.
    Baza().ExecSQL(u"update Zgoda set Wersja = 'X' where ZgId in (:A, :C)"_s, {{u"A"_s, a}, {u"C"_s, c}});
    Baza().ExecSQL(u"update Zgoda set Wersja = 'A' where ZgId = :B"_s, {{u"B"_s, b}});
    TDmQORZgoda::UsunZgode(Wykazy(), c);
    const int typ = DodajTypOsoby(u"T"_s, {b});
    auto lista = TDmQORWDBase::Utworz<TDmQORListaZgod>(nullptr, false, Wykazy());
    // Loads the list anew on each call, so filters and sorting changed in between take effect.
    const auto ids = [&] {
        lista->Wczytaj();
        QStringList wynik;
        for (int i = 0; i < lista->PodajIlosc(); ++i) {
            lista->UstawPozycje(i);
            wynik << QString::number(lista->PodajId());
        }
        return wynik;
    };
    const auto s = [](std::initializer_list<int> v) {
        QStringList l;
        for (int i : v)
            l << QString::number(i);
        return l;
    };
    EXPECT_EQ(ids(), s({a, b}));
    lista->FiltrAktywnych = 1;
    EXPECT_EQ(ids(), s({c}));
    // 2 shows active and deleted together. Sorting is descending, X before A, yet the tied a and c
    // stay in ascending id order.
    lista->FiltrAktywnych = 2;
    lista->UstawPoleSortowania(u"wersja"_s);
    lista->UstawKierunekSortowania(false);
    EXPECT_EQ(ids(), s({a, c, b}));
    TMacSetOfIntegers typy;
    // The list keeps the address, so typ added later counts at the next load. An empty set lets
    // nothing through, while no set at all means no filter.
    lista->TypyOsob = &typy;
    EXPECT_EQ(ids(), QStringList());
    typy.Add(typ);
    EXPECT_EQ(ids(), s({b}));
}

} // namespace
