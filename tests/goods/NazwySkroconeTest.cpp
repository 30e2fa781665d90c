/*
 * Checks the module that makes, checks and looks up short names, both directly and through the
 * goods record that uses it. Tests that need a module of their own get it from Modul(), change its
 * settings, then compare the returned text or id and the Polish message with literals. The later
 * tests hold a module or record across writes, savepoints and transactions and count statements on
 * the connection, so that a kept answer is seen both to save a query and to go when the data
 * moves. In those the order of writes and questions is the test itself, and moving a line changes
 * what is proved.
 */
#include "tests/goods/TowarTest.h"

#include "goods/DmQORNazwySkrocone.h"
#include "platform/korvel/MSqlPolaczenie.h"

#include <functional>
#include <vector>

// The short till names of goods: settings, the check, the search and the builders.
class NazwySkroconeTest : public TowarTest
{
protected:
    // Each call makes a new module with no settings carried over from another, tied to the
    // fixture's Wykazy() and not to the record T().
    TDmQORWDBase::TModul<TDmQORNazwySkrocone> Modul()
    {
        return TDmQORWDBase::Utworz<TDmQORNazwySkrocone>(nullptr, &Wykazy());
    }
    // A change of the settings, and what the text asked gives after it and the changes before it.
    struct TZmianaUstawien {
        // Shown through SCOPED_TRACE when a step fails, since the failing line is the same for
        // each step.
        const char* opis;
        std::function<void(TDmQORNazwySkrocone&)> ustaw;
        QString wynik;
    };
    // One module asked the same after each change in turn, as a save asks again what a record asked, gives
    // what a module given the same changes from the start gives.
    void PoKazdejZmianie(const std::function<QString(TDmQORNazwySkrocone&)>& zapytaj, const QString& naPoczatku,
                         std::initializer_list<TZmianaUstawien> zmiany)
    {
        // This one module lives through the whole walk, so anything it keeps from an earlier
        // answer is still there when the next setting changes.
        auto m = Modul();
        EXPECT_EQ(zapytaj(*m), naPoczatku);
        // Asked twice with nothing changed between, so a repeated answer has to equal the first
        // one.
        EXPECT_EQ(zapytaj(*m), naPoczatku);
        // Pointers are enough here: the initializer list's array lives until the call that passed
        // it ends.
        std::vector<const TZmianaUstawien*> dotad;
        for (const TZmianaUstawien& z : zmiany) {
            SCOPED_TRACE(z.opis);
            z.ustaw(*m);
            dotad.push_back(&z);
            EXPECT_EQ(zapytaj(*m), z.wynik);
            // A new module takes the changes so far in the same order. If only the long-lived
            // module fails, it kept something stale; if both fail, the expected text or the
            // building rule is at odds.
            auto swiezy = Modul();
            for (const TZmianaUstawien* d : dotad)
                d->ustaw(*swiezy);
            EXPECT_EQ(zapytaj(*swiezy), z.wynik);
        }
    }
    // A saved goods item with the short name as it is given, past the record's normalising.
    int ZeSkrotem(const QString& kod, const QString& skrot)
    {
        // Zapisany writes the item through the record first, then the update replaces its short
        // name directly in the row. The transaction tests also use this as a write that does not
        // pass through the module under test.
        const int id = Zapisany(kod);
        Baza().ExecSQL(u"update Towar set Skrot = :S where TowId = :T"_s, {{u"S"_s, skrot}, {u"T"_s, id}});
        return id;
    }
};

// The engine is the test parameter, which GetParam() gives as a TSilnikBazy. Expectations must
// hold on each engine or branch on what the connection reports.
TRELVO_NA_OBU_SILNIKACH(NazwySkroconeTest);

TEST_P(NazwySkroconeTest, UstawieniaZostajaWSwoichGranicach)
{
    auto m = Modul();
    // The bound set last wins and moves the other one with it: the minimum of 20 comes down to 10
    // when the maximum is set to 10 next.
    m->UstawMinDlugosc(20);
    m->UstawMaxDlugosc(10);
    EXPECT_EQ(m->PodajMinDlugosc(), 10);
    EXPECT_EQ(m->PodajMaxDlugosc(), 10);
    // 3 is raised to 5, the lowest maximum, and the minimum of 10 is pulled down to 5 with it.
    m->UstawMaxDlugosc(3);
    EXPECT_EQ(m->PodajMaxDlugosc(), 5);
    EXPECT_EQ(m->PodajMinDlugosc(), 5);
    m->UstawMinDlugosc(0);
    EXPECT_EQ(m->PodajMinDlugosc(), 1);
    // 50 is cut to 40, the highest length, and the maximum of 5 rises to 40 so that the minimum
    // never exceeds it.
    m->UstawMinDlugosc(50);
    EXPECT_EQ(m->PodajMinDlugosc(), 40);
    EXPECT_EQ(m->PodajMaxDlugosc(), 40);
    // A mode other than 0 and 1 does not stay as given: 7 ends as 1.
    m->UstawJakTworzycSkrot(7);
    EXPECT_EQ(m->PodajJakTworzycSkrot(), 1);

    // The plain letters a and b are dropped from the set while é stays, and the order of the rest
    // is kept.
    m->UstawZnakiSpecjalne(u"ab_é#_"_s);
    EXPECT_EQ(m->PodajZnakiSpecjalne(), u"_é#"_s);
    // The underscore is one of the special characters at this point and does not stay among the
    // separators.
    m->UstawInneSeparatory(u"_-'"_s);
    EXPECT_EQ(m->PodajInneSeparatory(), u"-'"_s);

    m->ZastosujUstawieniaDomyslne();
    // The underscore is refused because it is not among the special characters after the defaults
    // are restored, so the blank stays.
    m->UstawSpacjeZamienicNaZnak(u'_');
    EXPECT_EQ(m->PodajSpacjeZamienicNaZnak(), QChar(u' '));
    m->UstawZnakiSpecjalne(u"%#"_s);
    m->UstawSpacjeZamienicNaZnak(u'%');
    // Taking % out of the set also takes it from its role in place of the blank, which passes to
    // the remaining #.
    m->UstawZnakiSpecjalne(u"#"_s);
    EXPECT_EQ(m->PodajSpacjeZamienicNaZnak(), QChar(u'#'));
    // With no special character left to pass the role to, the replacement becomes the null
    // character, which means names without any blank between words.
    m->UstawZnakiSpecjalne(QString());
    EXPECT_TRUE(m->PodajSpacjeZamienicNaZnak().isNull());
}

TEST_P(NazwySkroconeTest, UstawieniaZGrupyNazwySkroconejAlboZeStarychKluczy)
{
    Parametr(u"MaxSkrotTowaru"_s, u"8"_s);
    // The older flag at 1 comes out as the null character, so words are joined without a blank.
    Parametr(u"SpacjeWSkrocie"_s, u"1"_s);
    Parametr(u"JakTworzycSkrotTowaru"_s, u"1"_s);
    // The module is taken from the record here, because it is the one that has to follow the
    // parameters. It is asked for again once the group's keys are written.
    TDmQORNazwySkrocone& stare = T().PodajNazwySkrocone();
    EXPECT_EQ(stare.PodajMaxDlugosc(), 8);
    EXPECT_TRUE(stare.PodajSpacjeZamienicNaZnak().isNull());
    EXPECT_EQ(stare.PodajJakTworzycSkrot(), 1);

    // The blanks around the value do not become special characters: \" _# \" is read as _#.
    Parametr(u"ZnakiSpecjalne"_s, u" _# "_s, u"NazwaSkrocona"_s);
    // The character is stored as its decimal code, 95 for the underscore, and is accepted because
    // the group's special characters include it.
    Parametr(u"SpacjeZamienicNaZnak"_s, u"95"_s, u"NazwaSkrocona"_s);
    // Stored values go through the same limits as the setters: 60 becomes 40, and the maximum,
    // which the group does not give, rises to 40 too.
    Parametr(u"MinDlugosc"_s, u"60"_s, u"NazwaSkrocona"_s);
    Parametr(u"CzyMaleLitery"_s, u"0"_s, u"NazwaSkrocona"_s);
    TDmQORNazwySkrocone& nowe = T().PodajNazwySkrocone();
    EXPECT_EQ(nowe.PodajZnakiSpecjalne(), u"_#"_s);
    EXPECT_EQ(nowe.PodajSpacjeZamienicNaZnak(), QChar(u'_'));
    EXPECT_EQ(nowe.PodajMinDlugosc(), 40);
    EXPECT_EQ(nowe.PodajMaxDlugosc(), 40);
    EXPECT_FALSE(nowe.CzyMaleLitery);
    // The older keys no longer count once the group holds any key.
    EXPECT_EQ(nowe.PodajJakTworzycSkrot(), 0);
}

TEST_P(NazwySkroconeTest, SprawdzenieNazwyPodajePierwszaZlamanaRegule)
{
    struct Przypadek {
        QString skrot;
        bool kodDodatkowy;
        // Left empty where the default settings serve; std::function would throw if called so,
        // hence the test before the call below.
        std::function<void(TDmQORNazwySkrocone&)> ustaw;
        bool wynik;
        QString komunikat;
    };
    // The null character bars blanks altogether, so a blank then counts as a forbidden character.
    const auto bezSpacji = [](TDmQORNazwySkrocone& m) { m.UstawSpacjeZamienicNaZnak(QChar()); };
    // The name is trimmed before it is judged, so two blanks are reported as an empty name and not
    // as a short one. 'Chleb razowy1' has 13 characters against the default 12. 'Ser  żółty'
    // appears twice: with blanks permitted its double blank is the broken rule, without them the
    // forbidden characters are reported first.
    const Przypadek przypadki[] = {
        {u" Chleb "_s, false, {}, true, u"Skrót 'Chleb' jest poprawny"_s},
        {u"Chleb"_s, true, {}, true, u"Skrót kodu dodatkowego 'Chleb' jest poprawny"_s},
        {u"  "_s, false, {}, false, u"Skrót '' nie został wpisany"_s},
        {u"abc"_s, false, [](TDmQORNazwySkrocone& m) { m.UstawMinDlugosc(5); }, false,
         u"Skrót 'abc' jest za krótki. Powinien mieć przynajmniej długość 5"_s},
        {u"Chleb razowy1"_s, false, {}, false,
         u"Skrót 'Chleb razowy1' jest za długi. Powinien mieć najwyżej długość 12"_s},
        {u"a#b"_s, false, {}, false, u"Skrót 'a#b' zawiera niedozwolone znaki"_s},
        {u"a#b"_s, false, [](TDmQORNazwySkrocone& m) { m.UstawZnakiSpecjalne(u"#"_s); }, true,
         u"Skrót 'a#b' jest poprawny"_s},
        {u"Ser  żółty"_s, false, {}, false, u"Skrót 'Ser  żółty' zawiera sąsiadujące podwójne znaki odstępu"_s},
        {u"Ser  żółty"_s, false, bezSpacji, false, u"Skrót 'Ser  żółty' zawiera niedozwolone znaki"_s},
        {u"Żur"_s, false, [](TDmQORNazwySkrocone& m) { m.CzyPolskieZnaki = false; }, false,
         u"Skrót 'Żur' zawiera polskie znaki"_s},
        {u"Żur"_s, false, [](TDmQORNazwySkrocone& m) { m.CzyMaleLitery = false; }, false,
         u"Skrót 'Żur' zawiera małe litery"_s},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.komunikat.toStdString());
        // A new module for each row keeps one row's settings out of the next.
        auto m = Modul();
        if (p.ustaw)
            p.ustaw(*m);
        QString komunikat;
        EXPECT_EQ(m->SprawdzSkrot(p.skrot, komunikat, p.kodDodatkowy), p.wynik);
        EXPECT_EQ(komunikat, p.komunikat);
    }
}

TEST_P(NazwySkroconeTest, WyszukiwaniePomijaWlasnyTowarIObejmujeKodyDodatkowe)
{
    const int bulka = ZeSkrotem(u"701"_s, u"Bułka"_s);
    // The name Rogal sits on the extra code 703 and not on the item 702, so finding it proves that
    // extra codes are searched.
    const int rogal = Zapisany(u"702"_s, [](TDmQORTowar& t) { t.DodajKodDod(u"703"_s, u"Rogal"_s); });
    auto m = Modul();
    QString komunikat;
    // The blanks around the name are ignored, and -1 as the last argument leaves no item out.
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u" Bułka "_s, komunikat, false, -1), bulka);
    EXPECT_EQ(komunikat, u"Skrót 'Bułka' jest już używany przez towar ["_s + QString::number(bulka) + u"]: Towar 701"_s);
    // With its own id left out the item does not clash with itself, which lets a record check a
    // name it already holds.
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Bułka"_s, komunikat, false, bulka), -1);
    EXPECT_EQ(komunikat, u"Nie znaleziono towaru o nazwie skróconej 'Bułka'"_s);

    // An item made inactive still holds its names; the message then calls it a removed item.
    Baza().ExecSQL(u"update Towar set Aktywny = 0 where TowId = :T"_s, {{u"T"_s, rogal}});
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Rogal"_s, komunikat, true, -1), rogal);
    EXPECT_EQ(komunikat, u"Skrót kodu dodatkowego 'Rogal' jest już używany przez jeden z kodów dodatkowych "
                         "usuniętego towaru ["_s +
                             QString::number(rogal) + u"]: Towar 702"_s);
    // Leaving an item out also leaves out the names on its extra codes.
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Rogal"_s, komunikat, true, rogal), -1);

    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Buł ka"_s, komunikat, false, -1), -1);
    // Until this is set, a blank inside the name makes 'Buł ka' differ from 'Bułka'.
    m->SpacjeUsunacPrzyPorownaniu = true;
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Buł ka"_s, komunikat, false, -1), bulka);
    // An empty name also gives -1, so the caller can tell it from a free name only by the message.
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u""_s, komunikat, false, -1), -1);
    EXPECT_EQ(komunikat, u"Pusta nazwa skrócona"_s);
}

// Inside a transaction the same search asks the database once while nothing is written; a goods item
// written meanwhile is found.
TEST_P(NazwySkroconeTest, WyszukiwanieWTransakcjiPowtarzaOdpowiedzDoZapisu)
{
    auto m = Modul();
    QString komunikat;
    // Counts what the connection has run so far; the tests compare differences, as the total
    // includes the fixture's own statements.
    const auto polecenia = [&] { return Baza().GetPolaczenie().GetLiczbaPolecen(); };
    Baza().StartTransakcji();
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Pączek"_s, komunikat, false, -1), -1);
    const qint64 przed = polecenia();
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Pączek"_s, komunikat, false, -1), -1);
    EXPECT_EQ(komunikat, u"Nie znaleziono towaru o nazwie skróconej 'Pączek'"_s);
    // A nonzero data version is what lets the module repeat an answer. This call stands between
    // the two counts, so it must add no statement to them.
    const bool jednaMigawka = Baza().GetPolaczenie().PodajWersjeDanych() != 0;
    // Where the version is zero the repeated search asks the database again and costs one
    // statement.
    EXPECT_EQ(polecenia() - przed, jednaMigawka ? 0 : 1);
    // The answers of a few names stand together, asked in turns as a goods item's and its extra codes' are.
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Rogal"_s, komunikat, false, -1), -1);
    const qint64 wTurach = polecenia();
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Pączek"_s, komunikat, false, -1), -1);
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Rogal"_s, komunikat, false, -1), -1);
    // Two names were asked, so the cost without kept answers is two. Keeping just the last answer
    // would fail here, since the names alternate.
    EXPECT_EQ(polecenia() - wTurach, jednaMigawka ? 0 : 2);

    // A write by another route lets them all go, not only the last one asked.
    const int paczek = ZeSkrotem(u"704"_s, u"Pączek"_s);
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Pączek"_s, komunikat, false, -1), paczek);
    const int rogal = ZeSkrotem(u"705"_s, u"Rogal"_s);
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Pączek"_s, komunikat, false, -1), paczek);
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Rogal"_s, komunikat, false, -1), rogal);
    // The item left out is part of the question: the answer just found for -1 must not be given
    // when the finder itself is left out.
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Pączek"_s, komunikat, false, paczek), -1);
    // The rollback removes both items, so the name found a moment ago is free again.
    Baza().WycofTransakcji();
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Pączek"_s, komunikat, false, -1), -1);
}

// The answers stand through a record's writes to tables the search does not read, and go with a write by
// another route to the extra codes and with a rollback to a savepoint.
TEST_P(NazwySkroconeTest, OdpowiedziTrwajaPrzyZapisachPozaTowaramiIKodami)
{
    const int chleb = Zapisany(u"740"_s, [](TDmQORTowar& t) { t.DodajKodDod(u"741"_s, u"Bagietka"_s); });
    auto m = Modul();
    QString komunikat;
    const auto polecenia = [&] { return Baza().GetPolaczenie().GetLiczbaPolecen(); };
    Baza().StartTransakcji();
    const bool jednaMigawka = Baza().GetPolaczenie().PodajWersjeDanych() != 0;
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Kajzerka"_s, komunikat, true, -1), -1);
    Baza().ExecSQL(u"update Asort set Nazwa = Nazwa where AsId = -1"_s);
    // Taken after the update, so that the difference holds the search alone.
    const qint64 przed = polecenia();
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Kajzerka"_s, komunikat, true, -1), -1);
    EXPECT_EQ(polecenia() - przed, jednaMigawka ? 0 : 1);

    // The item's single extra code is renamed in place, from Bagietka to Kajzerka.
    Baza().ExecSQL(u"update KodDod set Skrot = 'Kajzerka' where TowId = :T"_s, {{u"T"_s, chleb}});
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Kajzerka"_s, komunikat, true, -1), chleb);
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Grahamka"_s, komunikat, true, -1), -1);
    Baza().ExecSQL(u"savepoint Proba"_s);
    // The same row moves from Kajzerka to Grahamka, so both answers flip at once: one name becomes
    // taken, the other free.
    Baza().ExecSQL(u"update KodDod set Skrot = 'Grahamka' where TowId = :T"_s, {{u"T"_s, chleb}});
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Grahamka"_s, komunikat, true, -1), chleb);
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Kajzerka"_s, komunikat, true, -1), -1);
    // This brings rows back without any update of the tables, so answers kept since the savepoint
    // would be wrong in both directions if they outlived it.
    Baza().ExecSQL(u"rollback to savepoint Proba"_s);
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Grahamka"_s, komunikat, true, -1), -1);
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Kajzerka"_s, komunikat, true, -1), chleb);
    // The whole transaction is undone, the extra code is Bagietka again and Kajzerka belongs to
    // nobody.
    Baza().WycofTransakcji();
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Kajzerka"_s, komunikat, true, -1), -1);
}

// With the read buffer on (an import's run) the answers stand on either engine, and still go with a write by
// another route to the goods rows or the extra codes and with a rollback to a savepoint.
TEST_P(NazwySkroconeTest, PrzyBuforzeOdczytowOdpowiedziIdaZZapisem)
{
    const int chleb = Zapisany(u"740"_s, [](TDmQORTowar& t) { t.DodajKodDod(u"741"_s, u"Bagietka"_s); });
    auto m = Modul();
    QString komunikat;
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    Baza().StartTransakcji();
    // The buffer goes on after the transaction has begun and off before it ends, the same order as
    // in the last test's helpers.
    polaczenie.WlaczBuforOdczytow();
    // Each name is asked twice in turns, so both answers are already held when the first write
    // comes.
    for (const QString& skrot : {u"Kajzerka"_s, u"Grahamka"_s, u"Kajzerka"_s, u"Grahamka"_s})
        EXPECT_EQ(m->ZnajdzTowarZeSkrotem(skrot, komunikat, true, -1), -1);
    Baza().ExecSQL(u"update KodDod set Skrot = 'Kajzerka' where TowId = :T"_s, {{u"T"_s, chleb}});
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Grahamka"_s, komunikat, true, -1), -1);
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Kajzerka"_s, komunikat, true, -1), chleb);
    Baza().ExecSQL(u"savepoint Proba"_s);
    // Now the item's main short name takes Grahamka. The search finds it although it is asked on
    // behalf of an extra code, so both tables matter to either kind of question.
    Baza().ExecSQL(u"update Towar set Skrot = 'Grahamka' where TowId = :T"_s, {{u"T"_s, chleb}});
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Grahamka"_s, komunikat, true, -1), chleb);
    Baza().ExecSQL(u"rollback to savepoint Proba"_s);
    EXPECT_EQ(m->ZnajdzTowarZeSkrotem(u"Grahamka"_s, komunikat, true, -1), -1);
    polaczenie.WylaczBuforOdczytow();
    Baza().WycofTransakcji();
}

TEST_P(NazwySkroconeTest, BudowanieNazwy)
{
    // Both stored names are 12 characters long, the default maximum, so a clash leaves no room to
    // append a number without cutting.
    ZeSkrotem(u"711"_s, u"Czekoladowy1"_s);
    ZeSkrotem(u"712"_s, u"MlekoŁaciate"_s);
    struct Przypadek {
        const char* opis;
        std::function<void(TDmQORNazwySkrocone&)> ustaw;
        std::function<QString(TDmQORNazwySkrocone&)> buduj;
        QString wynik;
    };
    // Returns a builder to be run later, on the module of its row. The capture copies the name, as
    // the argument may be gone by then, but copies zajete only as a pointer, so that list must
    // outlive the table. An index of -1 asks for the main name, 0 for the first extra code; wBazie
    // turns the look into the database on.
    const auto zeSkracaniem = [](const QString& nazwa, int indeks = -1, bool wBazie = true,
                                 const QStringList* zajete = nullptr) {
        return [=](TDmQORNazwySkrocone& m) {
            return m.UtworzSkrotZeSkracaniemWyrazow(nazwa, nullptr, indeks, wBazie, -1, zajete);
        };
    };
    const auto przezObciecie = [](const QString& nazwa, int indeks = -1, bool wBazie = true) {
        return [=](TDmQORNazwySkrocone& m) { return m.UtworzSkrotPrzezObciecie(nazwa, nullptr, indeks, wBazie, -1); };
    };
    // The blanks and the capital letter are there on purpose: 'ser' still counts as taken and
    // becomes 'ser 1'.
    static const QStringList zajete{u" Ser "_s};
    // Shortened words keep three letters and the last one takes the room left: 'Cze mle gorz' is
    // 3+1+3+1+4 = 12. A taken name is cut so that the number fits: 'Czekoladow 1' is 10+2. Without
    // blanks the number follows directly, so 'MlekoŁaciate' gives 11 letters and 1. Padding goes
    // before the number: 'Ser000 1' is 6+2 = 8.
    const Przypadek przypadki[] = {
        {"wolny", {}, zeSkracaniem(u"Czekoladowy2345"_s), u"Czekoladowy2"_s},
        {"zajety", {}, zeSkracaniem(u"Czekoladowy1345"_s), u"Czekoladow 1"_s},
        {"wyrazy skracane, ostatni caly", {}, zeSkracaniem(u"Czekolada mleczna gorzka"_s), u"Cze mle gorz"_s},
        {"wyrazy nieskracane", [](TDmQORNazwySkrocone& m) { m.UstawJakTworzycSkrot(1); },
         zeSkracaniem(u"Czekolada mleczna gorzka"_s), u"Czekolada ml"_s},
        {"najdluzsza bez skracania", {}, zeSkracaniem(u"Mleko Łaciat"_s, -1, false), u"Mleko Łaciat"_s},
        {"o znak za dluga skracana", {}, zeSkracaniem(u"Mleko Łaciate"_s, -1, false), u"Mle Łaciate"_s},
        {"podwojny odstep", {}, zeSkracaniem(u"Mleko  Ser"_s, -1, false), u"Mleko Ser"_s},
        {"separatory i znaki spoza zbioru", {}, zeSkracaniem(u"Sok\t'Tymbark'!"_s), u"Sok Tymbark"_s},
        {"same znaki spoza zbioru", {}, zeSkracaniem(u"!!! ???"_s), QString()},
        {"kod dodatkowy zawsze z numerem", {}, zeSkracaniem(u"Mleko"_s, 0), u"Mleko 1"_s},
        {"obciecie kodu dodatkowego bez numeru", {}, przezObciecie(u"Mleko"_s, 0), u"Mleko"_s},
        {"obciecie zajetego", {}, przezObciecie(u"Czekoladowy1"_s), u"Czekoladow 1"_s},
        {"obciecie bez sprawdzania", {}, przezObciecie(u"Czekoladowy1"_s, -1, false), u"Czekoladowy1"_s},
        {"obciecie z separatorami i znakami spoza zbioru", {}, przezObciecie(u" Sok\t'Tymbark'! "_s, -1, false),
         u"Sok Tymbark"_s},
        {"obciecie wyrazow bez odstepu", [](TDmQORNazwySkrocone& m) { m.UstawSpacjeZamienicNaZnak(QChar()); },
         przezObciecie(u"Mleko  Łaciate"_s, -1, false), u"MlekoŁaciate"_s},
        {"wyrazy bez odstepu", [](TDmQORNazwySkrocone& m) { m.UstawSpacjeZamienicNaZnak(QChar()); },
         zeSkracaniem(u"Mleko Łaciate"_s), u"MlekoŁaciat1"_s},
        {"znak w miejscu odstepu", [](TDmQORNazwySkrocone& m) {
             // The underscore must become a special character first; set the other way round, the
             // replacement would be refused and the blank would stay.
             m.UstawZnakiSpecjalne(u"_"_s);
             m.UstawSpacjeZamienicNaZnak(u'_');
         },
         zeSkracaniem(u"Ser biały"_s), u"Ser_biały"_s},
        {"dopelnienie", [](TDmQORNazwySkrocone& m) { m.UstawMinDlugosc(8); }, zeSkracaniem(u"Ser"_s), u"Ser00000"_s},
        {"dopelnienie z numerem", [](TDmQORNazwySkrocone& m) { m.UstawMinDlugosc(8); },
         zeSkracaniem(u"Ser"_s, 0, false), u"Ser000 1"_s},
        {"lista zajetych", {}, zeSkracaniem(u"ser"_s, -1, false, &zajete), u"ser 1"_s},
        {"bez polskich i malych liter", [](TDmQORNazwySkrocone& m) {
             m.CzyPolskieZnaki = false;
             m.CzyMaleLitery = false;
         },
         zeSkracaniem(u"Żółw"_s), u"ZOLW"_s},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The settings start afresh for each row, while the two items saved at the top stay for
        // all of them.
        auto m = Modul();
        if (p.ustaw)
            p.ustaw(*m);
        EXPECT_EQ(p.buduj(*m), p.wynik);
    }
}

TEST_P(NazwySkroconeTest, TenSamTekstPoZmianieUstawienPodlegaNowym)
{
    // The same text normalised after each change, as a save normalises a short name again.
    const QString tekst = u" Sok   Żubr'jabłkowy "_s;
    // The apostrophe acts as a separator, runs of blanks shrink to one and the 17 characters are
    // cut to 12. The changes add up, so the order of rows matters: a minimum of 25 adds 8
    // underscores to 17 characters, and the maximum of 8 then pulls that minimum down, leaving no
    // padding.
    PoKazdejZmianie(
        [&](TDmQORNazwySkrocone& m) { return m.UtworzSkrotPrzezObciecie(tekst, nullptr, -1, false, -1); },
        u"Sok Żubr jab"_s,
        {
            {"dluzsza", [](TDmQORNazwySkrocone& n) { n.UstawMaxDlugosc(20); }, u"Sok Żubr jabłkowy"_s},
            {"duze litery", [](TDmQORNazwySkrocone& n) { n.CzyMaleLitery = false; }, u"SOK ŻUBR JABŁKOWY"_s},
            {"bez polskich", [](TDmQORNazwySkrocone& n) { n.CzyPolskieZnaki = false; }, u"SOK ZUBR JABLKOWY"_s},
            {"apostrof nie dzieli", [](TDmQORNazwySkrocone& n) { n.UstawInneSeparatory(u"\""_s); },
             u"SOK ZUBRJABLKOWY"_s},
            {"apostrof i znak w miejscu odstepu",
             [](TDmQORNazwySkrocone& n) {
                 // Once special, the apostrophe is an allowed character and stays in the text; the
                 // row before had dropped it, joining the two words.
                 n.UstawZnakiSpecjalne(u"_'"_s);
                 n.UstawSpacjeZamienicNaZnak(u'_');
             },
             u"SOK_ZUBR'JABLKOWY"_s},
            {"dopelnienie", [](TDmQORNazwySkrocone& n) { n.UstawMinDlugosc(25); }, u"SOK_ZUBR'JABLKOWY________"_s},
            {"krotsza", [](TDmQORNazwySkrocone& n) { n.UstawMaxDlugosc(8); }, u"SOK_ZUBR"_s},
        });
}

TEST_P(NazwySkroconeTest, TaSamaNazwaPoZmianieUstawienDajeNowaBaze)
{
    // The same name built from after each change, as a goods item's codes and its save build theirs.
    const QString nazwa = u" Sok   Żubr'jabłkowy mały "_s;
    // The database is not consulted, so the text depends on the settings alone. At first three
    // words of three letters and two blanks make 11 characters, and a further blank would leave no
    // room for the fourth word. The full text has 22, so it fits once the maximum is 30.
    PoKazdejZmianie(
        [&](TDmQORNazwySkrocone& m) { return m.UtworzSkrotZeSkracaniemWyrazow(nazwa, nullptr, -1, false, -1); },
        u"Sok Żub jab"_s,
        {
            {"bez skracania wyrazow", [](TDmQORNazwySkrocone& n) { n.UstawJakTworzycSkrot(1); }, u"Sok Żubr jab"_s},
            {"dluzsza", [](TDmQORNazwySkrocone& n) { n.UstawMaxDlugosc(30); }, u"Sok Żubr jabłkowy mały"_s},
            {"duze litery", [](TDmQORNazwySkrocone& n) { n.CzyMaleLitery = false; }, u"SOK ŻUBR JABŁKOWY MAŁY"_s},
            {"bez polskich", [](TDmQORNazwySkrocone& n) { n.CzyPolskieZnaki = false; }, u"SOK ZUBR JABLKOWY MALY"_s},
            {"apostrof nie dzieli", [](TDmQORNazwySkrocone& n) { n.UstawInneSeparatory(u"\""_s); },
             u"SOK ZUBRJABLKOWY MALY"_s},
            {"apostrof i znak w miejscu odstepu",
             [](TDmQORNazwySkrocone& n) {
                 n.UstawZnakiSpecjalne(u"_'"_s);
                 n.UstawSpacjeZamienicNaZnak(u'_');
             },
             u"SOK_ZUBR'JABLKOWY_MALY"_s},
            {"skracanie wyrazow w krotszej",
             [](TDmQORNazwySkrocone& n) {
                 // Both settings change in one step because shortening shows only when the text is
                 // too long: its 22 characters would pass the old maximum of 30 untouched.
                 n.UstawJakTworzycSkrot(0);
                 n.UstawMaxDlugosc(12);
             },
             u"SOK_ZUB_MALY"_s},
        });
}

// A name built for an extra code passes over every number the goods item's main short name and its other
// codes hold, whatever their letter case and blanks, but not the one the code itself holds.
TEST_P(NazwySkroconeTest, NumerKoduDodatkowegoOmijaZajeteWTowarze)
{
    T().Nowy();
    T().UstawKod(u"800"_s);
    T().UstawNazwe(u"Mleko"_s);
    T().DodajKodDod(u"801"_s, u"Mleko 1"_s);
    T().DodajKodDod(u"802"_s, u" mleko 2 "_s);
    T().UstawSkrot(u"MLEKO 3"_s);
    // An empty name makes the record build one. Numbers 1 and 2 are held by the other codes and 3
    // by the main name, so it gets 4.
    T().DodajKodDod(u"803"_s, QString());
    EXPECT_EQ(T().PodajSkrotKoduDod(2), u"Mleko 4"_s);
    // The code being rebuilt does not block its own number, so it gets 1 back and does not move on
    // to 5.
    T().UstawSkrotKoduDod(0, QString(), false);
    EXPECT_EQ(T().PodajSkrotKoduDod(0), u"Mleko 1"_s);
    T().UstawSkrotKoduDod(1, QString(), false);
    EXPECT_EQ(T().PodajSkrotKoduDod(1), u"Mleko 2"_s);
}

TEST_P(NazwySkroconeTest, NazwaWolnaWTowarze)
{
    T().Nowy();
    T().UstawKod(u"720"_s);
    // This also gives the main short name, 'Woda', which the first check below runs into.
    T().UstawNazwe(u"Woda"_s);
    T().DodajKodDod(u"721"_s, u"Woda mała"_s);
    T().DodajKodDod(u"722"_s, u"Woda duża"_s);
    auto m = Modul();
    QString komunikat;
    // The index says whose name is being checked, so that it is not compared with itself: 0 and up
    // for the extra codes, -1 for the main one. Letter case does not matter.
    EXPECT_FALSE(m->CzySkrotWolnyWTowarze(u"woda"_s, &T(), 0, komunikat));
    EXPECT_EQ(komunikat, u"Skrót kodu dodatkowego 'woda' jest używany dla kodu głównego tego samego towaru"_s);
    EXPECT_FALSE(m->CzySkrotWolnyWTowarze(u"Woda duża"_s, &T(), 0, komunikat));
    EXPECT_EQ(komunikat, u"Skrót kodu dodatkowego 'Woda duża' jest używany dla innego kodu dodatkowego tego samego towaru"_s);
    EXPECT_FALSE(m->CzySkrotWolnyWTowarze(u"Woda duża"_s, &T(), -1, komunikat));
    EXPECT_EQ(komunikat, u"Skrót 'Woda duża' jest używany dla kodu dodatkowego tego samego towaru"_s);
    // Code 1 is the holder of 'Woda duża' itself, so the name is free for it.
    EXPECT_TRUE(m->CzySkrotWolnyWTowarze(u"Woda duża"_s, &T(), 1, komunikat));
    // Without a record there are no other codes to clash with, and the answer is that the name is
    // free.
    EXPECT_TRUE(m->CzySkrotWolnyWTowarze(u"Woda"_s, nullptr, 0, komunikat));
    EXPECT_EQ(komunikat, u"Skrót kodu dodatkowego 'Woda'  nie jest używany dla innych kodów tego samego towaru"_s);
}

TEST_P(NazwySkroconeTest, RekordNadajeISprawdzaNazwySkrocone)
{
    const int chleb = ZeSkrotem(u"730"_s, u"Chleb"_s);

    T().Nowy();
    T().UstawKod(u"731"_s);
    T().UstawNazwe(u"Chleb"_s);
    EXPECT_EQ(T().PodajSkrot(), u"Chleb 1"_s);
    // A new name does not replace a short name that is already there.
    T().UstawNazwe(u"Chleb wiejski"_s);
    EXPECT_EQ(T().PodajSkrot(), u"Chleb 1"_s);
    // Blanks alone count as empty and make the record build again, now from 'Chleb wiejski', whose
    // 13 characters shrink to 'Chl wiejski'.
    T().UstawSkrot(u"  "_s);
    EXPECT_EQ(T().PodajSkrot(), u"Chl wiejski"_s);

    QString komunikat;
    T().UstawSkrot(u"Chleb"_s);
    EXPECT_EQ(T().SprawdzPoprawnosc(komunikat), 2819);
    EXPECT_EQ(komunikat, u"Skrót 'Chleb' jest już używany przez towar ["_s + QString::number(chleb) + u"]: Towar 730"_s);

    // Writing the field directly goes past UstawSkrot, so a name of 13 characters reaches the
    // check and gives the code for a broken rule, 2823.
    T().Pole(TDmQORTowar::kSkrot).SetAsString(u"Chleb wiejski"_s);
    EXPECT_EQ(T().SprawdzPoprawnosc(komunikat), 2823);
    EXPECT_EQ(komunikat, u"Skrót 'Chleb wiejski' jest za długi. Powinien mieć najwyżej długość 12"_s);

    T().UstawSkrot(u"Wiejski"_s);
    T().DodajKodDod(u"732"_s, u"Pół"_s);
    T().DodajKodDod(u"733"_s, u"Pół"_s);
    // A clash inside the same item has its own code, 2824, apart from 2819 for a name held by
    // another item.
    EXPECT_EQ(T().SprawdzPoprawnosc(komunikat), 2824);
    EXPECT_EQ(komunikat, u"Skrót kodu dodatkowego 'Pół' jest używany dla innego kodu dodatkowego tego samego towaru"_s);
    T().UstawSkrotKoduDod(1, u"Chleb"_s, false);
    EXPECT_EQ(T().SprawdzPoprawnosc(komunikat), 2819);
    // A built extra code name carries a number even when free, so the second word loses a letter:
    // 3+1+6+2 = 12.
    T().UstawSkrotKoduDod(1, QString(), false);
    EXPECT_EQ(T().PodajSkrotKoduDod(1), u"Chl wiejsk 1"_s);
    EXPECT_EQ(T().SprawdzPoprawnosc(komunikat), 0) << komunikat.toStdString();
}

// A goods record's short name built from its name is built again only where something it rests on moved: a
// write of the goods rows or the extra codes, a rollback to a savepoint, another session's commit seen by a
// new transaction, the record's own codes. Writes to other tables leave it standing, with no statement run.
TEST_P(NazwySkroconeTest, SkrotZNazwyBudowanyPonownieTylkoPoZmianie)
{
    ZeSkrotem(u"750"_s, u"Sernik"_s);
    const int inny = Zapisany(u"752"_s);
    const auto wezInny = u"update Towar set Skrot = 'Sernik 1' where TowId = :T"_s;
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    // Opens each case the same way; koniec undoes it in reverse, with the buffer off before the
    // transaction ends.
    const auto poczatek = [&] {
        Baza().StartTransakcji();
        polaczenie.WlaczBuforOdczytow();
    };
    const auto koniec = [&](bool zatwierdz) {
        polaczenie.WylaczBuforOdczytow();
        zatwierdz ? Baza().KoniecTransakcji() : Baza().WycofTransakcji();
    };
    struct TPrzypadek {
        const char* opis;
        std::function<void()> zmien;
        QString skrot;
    };
    // The case with another session must stay last. Its write is committed and no rollback here
    // takes it back, so from then on 'Sernik 1' is taken, while each case begins by expecting it
    // free.
    const TPrzypadek przypadki[] = {
        {"another goods item takes it on this connection",
         [&] {
             Baza().ExecSQL(wezInny, {{u"T"_s, inny}});
         },
         u"Sernik 2"_s},
        {"a rollback to a savepoint",
         [&] {
             Baza().ExecSQL(u"savepoint Proba"_s);
             Baza().ExecSQL(wezInny, {{u"T"_s, inny}});
             // Built while the other item holds 'Sernik 1', so that there is a newer answer which
             // the rollback has to undo.
             T().UstawSkrot(QString());
             EXPECT_EQ(T().PodajSkrot(), u"Sernik 2"_s);
             Baza().ExecSQL(u"rollback to savepoint Proba"_s);
         },
         u"Sernik 1"_s},
        {"the record's own extra code takes it", [&] { T().DodajKodDod(u"753"_s, u"Sernik 1"_s); },
         u"Sernik 2"_s},
        {"another session commits it before the next transaction",
         [&] {
             // The case ends its own transaction and opens another, so the koniec(false) in the
             // loop still has one to close.
             koniec(true);
             // Closed before the next transaction, which on SQLite would keep its closing write waiting.
             Db().NowePolaczenie()->ExecSQL(wezInny, {{u"T"_s, inny}});
             poczatek();
         },
         u"Sernik 2"_s},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        poczatek();
        T().Nowy();
        T().UstawKod(u"751"_s);
        T().UstawNazwe(u"Sernik"_s);
        EXPECT_EQ(T().PodajSkrot(), u"Sernik 1"_s);
        p.zmien();
        T().UstawSkrot(QString());
        EXPECT_EQ(T().PodajSkrot(), p.skrot);
        // The rollback gives 'Sernik 1' back for the next case where the write was made on this
        // connection.
        koniec(false);
    }

    poczatek();
    T().Nowy();
    T().UstawKod(u"754"_s);
    T().UstawNazwe(u"Sernik"_s);
    const qint64 przed = polaczenie.GetLiczbaPolecen();
    for (int i = 0; i < 3; ++i) {
        Baza().ExecSQL(u"update Asort set Nazwa = Nazwa where AsId = -1"_s);
        T().UstawSkrot(QString());
        EXPECT_EQ(T().PodajSkrot(), u"Sernik 2"_s);
    }
    // The three updates account for all the statements counted, so the three rebuilds between them
    // ran none.
    EXPECT_EQ(polaczenie.GetLiczbaPolecen() - przed, 3);
    koniec(false);

    // A transaction begun by a savepoint and ended by releasing it leaves the data version as it was, and so
    // does the next one begun so; another session's commit in between moves the name all the same.
    // PostgreSQL takes no savepoint outside a transaction.
    if (GetParam() != TSilnikBazy::SQLite)
        return;
    // On SQLite a savepoint outside a transaction opens one, and releasing it below commits.
    Baza().ExecSQL(u"savepoint Calosc"_s);
    polaczenie.WlaczBuforOdczytow();
    T().Nowy();
    T().UstawKod(u"755"_s);
    T().UstawNazwe(u"Sernik"_s);
    EXPECT_EQ(T().PodajSkrot(), u"Sernik 2"_s);
    polaczenie.WylaczBuforOdczytow();
    Baza().ExecSQL(u"release Calosc"_s);
    // The other item moves from 'Sernik 1' to 'Sernik 2', so the free number changes from 2 to 1.
    Db().NowePolaczenie()->ExecSQL(u"update Towar set Skrot = 'Sernik 2' where TowId = :T"_s,
                                   {{u"T"_s, inny}});
    Baza().ExecSQL(u"savepoint Calosc"_s);
    polaczenie.WlaczBuforOdczytow();
    // The record is deliberately not started anew, so whatever it kept from the first savepoint is
    // still there to be proved stale.
    T().UstawSkrot(QString());
    EXPECT_EQ(T().PodajSkrot(), u"Sernik 1"_s);
    koniec(false);
}
