/*
 * Tests the helper methods an import relies on, calling each one directly instead of running a
 * whole import. Apart from the plain ZostawCyfry test, the cases are parameterised tests on the
 * SilnikBazy fixture: they store rows with Wstaw, then question the object that Praca() returns.
 * The NIP and address look-ups go through a buffer, so PrzygotujBuforNIP is called before the
 * first look-up or manual addition. Most look-up cases store near misses beside the wanted row, so
 * that a loose comparison would return the wrong id.
 */
#include "contractors/DmQORKontrahent.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/SilnikBazy.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ZostawCyfry, KeepsDigitsAndTheCapitalO)
{
    // The string is edited in place and the order kept. The O of "NO 123" survives as a letter in
    // front of the digits, while the small o of "0o0" is dropped, leaving two zeros.
    const std::pair<const char16_t*, const char16_t*> przypadki[] = {
        {u"PL 526-10-40-828", u"5261040828"},
        {u"NO 123", u"O123"},
        {u"abc no", u""},
        {u"---", u""},
        {u"0o0", u"00"},
    };
    for (const auto& [wejscie, wynik] : przypadki) {
        QString tekst = QString::fromUtf16(wejscie);
        TQorAktual::ZostawCyfry(tekst);
        EXPECT_EQ(tekst, QString::fromUtf16(wynik));
    }
}

namespace
{

class PomocniczeImportu : public SilnikBazy
{
protected:
    int Kontrahent(const QString& nip, const QString& ulica = {})
    {
        return Wstaw(u"Kontrahent"_s, {{u"Nazwa"_s, u"K"_s + nip}, {u"NIP"_s, nip}, {u"Ulica"_s, ulica}});
    }
};

TEST_P(PomocniczeImportu, TheNipBufferTellsNeighbouringNipsApart)
{
    // Each of these NIPs is the beginning of the next longer one, so a prefix match would mix them
    // up. The middle one is stored with letters and a dash but is sought by its digits alone.
    const int k1234 = Kontrahent(u"1234"_s);
    const int k123 = Kontrahent(u"PL-123"_s);
    const int k12 = Kontrahent(u"12"_s);
    // Nothing is left of this NIP once reduced to digits, yet the look-up of an empty NIP below
    // must still give -1 and not this contractor.
    Kontrahent(u"---"_s);
    Kontrahent(QString(), u"Polna"_s);
    TQorAktual& p = Praca();
    p.PrzygotujBuforNIP();
    EXPECT_EQ(p.ZnajdzKontrahentaPoNIP(u"123"_s), k123);
    EXPECT_EQ(p.ZnajdzKontrahentaPoNIP(u"1234"_s), k1234);
    EXPECT_EQ(p.ZnajdzKontrahentaPoNIP(u"12"_s), k12);
    EXPECT_EQ(p.ZnajdzKontrahentaPoNIP(u"1235"_s), -1);
    EXPECT_EQ(p.ZnajdzKontrahentaPoNIP(QString()), -1);
    EXPECT_TRUE(p.CzyJestAdresBezNIP(u"Polna"_s));
    EXPECT_FALSE(p.CzyJestAdresBezNIP(QString()));
}

// A batch's NIPs with and without a capital O over the same digits, in any order and with some read before,
// each find their own contractor.
TEST_P(PomocniczeImportu, ABatchOfNipsWithAndWithoutTheCapitalOFindsEach)
{
    const QHash<QString, int> id = {{u"123"_s, Kontrahent(u"123"_s)},   {u"12O3"_s, Kontrahent(u"12O3"_s)},
                                    {u"1O23"_s, Kontrahent(u"1O23"_s)}, {u"45"_s, Kontrahent(u"45"_s)},
                                    {u"O45"_s, -1},                     {u"777"_s, -1}};
    // The NIPs in wczesniej are read one at a time before partia is read in a single call. The
    // third case has 123 in both, so a NIP already read comes up again in the batch.
    const struct {
        QStringList wczesniej;
        QStringList partia;
    } przypadki[] = {
        {{}, {u"12O3"_s, u"123"_s, u"1O23"_s, u"45"_s, u"O45"_s, u"777"_s}},
        {{}, {u"123"_s, u"1O23"_s, u"12O3"_s, u"O45"_s, u"45"_s, u"777"_s}},
        {{u"123"_s}, {u"12O3"_s, u"1O23"_s, u"45"_s, u"123"_s}},
        {{u"12O3"_s}, {u"1O23"_s, u"123"_s, u"O45"_s, u"45"_s}},
    };
    TQorAktual& p = Praca();
    for (const auto& c : przypadki) {
        p.PrzygotujBuforNIP();
        for (const QString& nip : c.wczesniej)
            p.CzytajKontrahentowPoNIP({nip});
        p.CzytajKontrahentowPoNIP(c.partia);
        // All six NIPs are checked, even those a case never read: the third leaves out O45 and 777
        // and still expects -1 for both.
        for (auto it = id.begin(); it != id.end(); ++it)
            EXPECT_EQ(p.ZnajdzKontrahentaPoNIP(it.key()), it.value()) << it.key().toStdString();
    }
}

TEST_P(PomocniczeImportu, OfTwoContractorsWithOneNipTheFirstIdInTextOrderIsFound)
{
    // As text "12" sorts before "3", so 12 is expected although it is the larger number and is
    // inserted second. By the same rule "100" sorts before "12", which is why the later addition
    // takes over.
    for (const int id : {3, 12})
        Wstaw(u"Kontrahent"_s, {{u"KontrId"_s, id}, {u"Nazwa"_s, u"K"_s}, {u"NIP"_s, u"5260001246"_s}}, false);
    TQorAktual& p = Praca();
    p.PrzygotujBuforNIP();
    EXPECT_EQ(p.ZnajdzKontrahentaPoNIP(u"5260001246"_s), 12);
    // One added by the run keeps the order.
    p.DodajDoBuforaNIP(u"5260001246"_s, 100);
    EXPECT_EQ(p.ZnajdzKontrahentaPoNIP(u"5260001246"_s), 100);
}

TEST_P(PomocniczeImportu, AnAddressIsKnownInAnyLetterCaseThatSortsNoLater)
{
    TQorAktual& p = Praca();
    p.PrzygotujBuforNIP();
    p.DodajAdresBezNIP(u"Polna 1"_s);
    EXPECT_TRUE(p.CzyJestAdresBezNIP(u"Polna 1"_s));
    // Capitals sort before small letters, so the stored "Polna 1" lies ahead of "polna 1" and is
    // reached.
    EXPECT_TRUE(p.CzyJestAdresBezNIP(u"polna 1"_s));
    // The list is read in text order up to the address sought: a capitalised
    // spelling of a stored lower-case one lies before it and is not reached.
    p.DodajAdresBezNIP(u"leśna 2"_s);
    EXPECT_FALSE(p.CzyJestAdresBezNIP(u"Leśna 2"_s));
    EXPECT_FALSE(p.CzyJestAdresBezNIP(u"Polna 2"_s));
}

TEST_P(PomocniczeImportu, AGoodsNameIsFoundAsItStands)
{
    // This row and "Rabat 50x" are decoys: they would be found if an apostrophe or a percent sign
    // in the sought name acted as a wildcard.
    Wstaw(u"Towar"_s, {{u"Kod"_s, u"1"_s}, {u"Nazwa"_s, u"Chleb -Wiejski-"_s}});
    const int wiejski = Wstaw(u"Towar"_s, {{u"Kod"_s, u"2"_s}, {u"Nazwa"_s, u"Chleb 'Wiejski'"_s}});
    Wstaw(u"Towar"_s, {{u"Kod"_s, u"3"_s}, {u"Nazwa"_s, u"Rabat 50x"_s}});
    const int maly = Wstaw(u"Towar"_s, {{u"Kod"_s, u"4"_s}, {u"Nazwa"_s, u"mleko"_s}});
    TQorAktual& p = Praca();
    EXPECT_EQ(p.ZnajdzTowarPoNazwie(u"Chleb 'Wiejski'"_s), wiejski);
    EXPECT_EQ(p.ZnajdzTowarPoNazwie(u"Rabat 50%"_s), -1);
    EXPECT_EQ(p.ZnajdzTowarPoNazwie(u"Mleko"_s), -1);
    EXPECT_EQ(p.ZnajdzTowarPoNazwie(u"mleko"_s), maly);
}

TEST_P(PomocniczeImportu, ACardCodeWithAnApostropheFindsItsAccount)
{
    // An apostrophe pasted unescaped into an SQL text literal would end it early, so this code has
    // to reach the query intact. The result is the account's id, not the card's.
    const int konto = Wstaw(u"KontoLoj"_s, {{u"KontrId"_s, 1}});
    Wstaw(u"KartaLoj"_s, {{u"KontoId"_s, konto}, {u"KodKarty"_s, u"O'Brien"_s}});
    EXPECT_EQ(Praca().ZnajdzKontoPoKodzieKarty(u"O'Brien"_s), konto);
    EXPECT_EQ(Praca().ZnajdzKontoPoKodzieKarty(u"x"_s), -1);
}

TEST_P(PomocniczeImportu, AuthorisedPersonsAreReplacedOnlyByAWellFormedField)
{
    OtworzPominiete();
    auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, &Wykazy());
    // A missing bracket on either side rejects the whole field and leaves the old list, here X.
    // Empty entries are skipped, names are trimmed, and "()" empties the list.
    const struct {
        const char16_t* pole;
        QStringList osoby;
        bool blad;
    } przypadki[] = {
        {u"(A|B)", {u"A"_s, u"B"_s}, false},
        {u"()", {}, false},
        {u"A|B", {u"X"_s}, true},
        {u"(A|B", {u"X"_s}, true},
        {u"(A||B)", {u"A"_s, u"B"_s}, false},
        {u"( Jan Nowak | Anna Kos )", {u"Anna Kos"_s, u"Jan Nowak"_s}, false},
    };
    // The log is not cleared between cases, so the expected number of messages is a running total:
    // 0, 0, 1, 2, 2, 2.
    int bledy = 0;
    for (const auto& p : przypadki) {
        const QString pole = QString::fromUtf16(p.pole);
        SCOPED_TRACE(pole.toStdString());
        // Removal runs from the last index down, because removing from the front would shift the
        // persons still to be removed.
        for (int i = k->PodajLiczbeOsobKontaktowych() - 1; i >= 0; --i)
            k->UsunOsobeKontaktowa(i);
        k->DodajOsobeKontaktowa(u"X"_s);
        Praca().UstawOsobyUprawnione(*k, pole);
        QStringList osoby;
        for (int i = 0; i < k->PodajLiczbeOsobKontaktowych(); ++i)
            osoby << k->PodajOsobeKontaktowa(i);
        EXPECT_EQ(osoby, p.osoby);
        bledy += p.blad;
        EXPECT_EQ(Dziennik(u"Błąd w polu osób uprawnionych do odbioru faktury"_s).size(), bledy);
    }
    // The two malformed fields are logged but do not count their contractor as skipped.
    EXPECT_EQ(Praca().PodajLiczniki().PominieciKontrahenci, 0);

    // The field holds 2100 names, 0 to 2099, plus an empty entry after the last bar; the list
    // stops at 2000 persons.
    QString wiele = u"("_s;
    for (int i = 0; i < 2100; ++i)
        wiele += QString::number(i) + u'|';
    Praca().UstawOsobyUprawnione(*k, wiele + u')');
    EXPECT_EQ(k->PodajLiczbeOsobKontaktowych(), 2000);
}

TEST_P(PomocniczeImportu, FieldReadersNoteAChangeOnlyForFieldsTheRunTakes)
{
    opcje.PolaPlikuTow = std::vector<int>(79, 0);
    opcje.PolaPlikuTow[1] = 1;
    opcje.PolaPlikuTow[2] = 1;
    TQorAktual& p = Praca();
    p.UstawUkladImportu(TQorAktual::RekordTowaru, {}, {}, false, {});
    const QString tekst = u"Nowa\t7\t2,5\tx"_s;
    // Each reader takes the next tab-separated field off the front of this view, so the calls
    // below must follow the order of the fields. The view points into tekst, which has to outlive
    // it.
    QStringView linia = tekst;
    int zmiana = 0;
    // The field equals the current value, so the marker stays 0; the next one reads 7 against 5
    // and sets it to 1.
    EXPECT_EQ(p.PobierzPoleTekstoweZeZmiana(linia, u"Nowa"_s, 1, false, zmiana), u"Nowa"_s);
    EXPECT_EQ(zmiana, 0);
    EXPECT_EQ(p.PobierzPoleCalkowiteZeZmiana(linia, 5, 2, false, zmiana, 0), 7);
    EXPECT_EQ(zmiana, 1);
    // Slot 3 is not taken: dropped, 0, the marker as it was.
    EXPECT_EQ(p.PobierzPoleLiczboweZeZmiana(linia, 3, zmiana, false, Currency::FromInt(9)), Currency());
    EXPECT_EQ(zmiana, 1);
    // A new record reads every field.
    int nowa = 0;
    // Slot 4 is not taken either, but the flag for a new record overrides that, and the marker
    // stays 0 although the value differs from the empty current one.
    EXPECT_EQ(p.PobierzPoleTekstoweZeZmiana(linia, {}, 4, true, nowa), u"x"_s);
    EXPECT_EQ(nowa, 0);
}

// Parameterised cases run only once their suite is instantiated, which this line does for the
// fixture.
TRELVO_NA_OBU_SILNIKACH(PomocniczeImportu);

} // namespace
