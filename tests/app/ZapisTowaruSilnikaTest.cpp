#include "goods/DmQORAsortyment.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MException.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/SilnikBazy.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(UnikalnaNazwaSkrocona, NumberedVariantsFitTheLengthsAndRunOutAfter28)
{
    TObslugaTestowa obsluga;
    TQorAktual praca(nullptr, nullptr, obsluga);
    const struct {
        int min, max;
        const char* baza;
        int licznik;
        const char* wynik;
    } przypadki[] = {
        {0, 20, "Chleb", 1, "Chleb 1"},     {10, 20, "ab", 1, "ab        1"},
        {0, 8, "abcdefgh", 12, "abcde 12"}, {0, 8, "abcdef", 3, "abcdef 3"},
        {0, 8, "abcdefg", 28, "abcde 28"},
    };
    for (const auto& p : przypadki) {
        praca.UstawDlugosciSkrotu(p.min, p.max);
        QString wynik;
        int licznik = p.licznik;
        EXPECT_EQ(praca.UnikalnaNazwaSkrocona(wynik, QString::fromLatin1(p.baza), licznik), 0);
        EXPECT_EQ(wynik, QString::fromLatin1(p.wynik));
        EXPECT_EQ(licznik, p.licznik + 1);
    }
    QString wynik;
    int licznik = 29;
    EXPECT_EQ(praca.UnikalnaNazwaSkrocona(wynik, u"x"_s, licznik), -1);
}

namespace
{

constexpr int Przerwij = 3;
constexpr int Ponow = 4;
constexpr int Zignoruj = 5;

class ZapisTowaruSilnika : public SilnikBazy
{
protected:
    void SetUp() override
    {
        SilnikBazy::SetUp();
        if (IsSkipped())
            return;
        OtworzPominiete();
        auto a = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, &Wykazy());
        a->UstawNazwe(u"Pieczywo"_s);
        a->Zapisz();
    }
    // A new assortment whose name another one has already.
    TDmQORWDBase::TModul<TDmQORAsortyment> Powtorzony()
    {
        auto a = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, &Wykazy());
        a->UstawNazwe(u"Pieczywo"_s);
        return a;
    }
    // A new goods item of a unit and the assortment of the set-up.
    TDmQORWDBase::TModul<TDmQORTowar> NowyTowar(const QString& kod, const QString& nazwa, const QString& skrot)
    {
        if (FJm < 0)
            FJm = Wstaw(u"JM"_s, {{u"Nazwa"_s, u"szt"_s}, {u"Precyzja"_s, 0}});
        auto t = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
        t->UstawKod(kod);
        t->UstawNazwe(nazwa);
        t->UstawSkrot(skrot);
        t->UstawAsId(Liczba(u"select AsId from Asort where Nazwa = 'Pieczywo'"_s));
        t->UstawJMId(FJm);
        return t;
    }
    int FJm = -1;
    // Answers to the "Nie poprawiasz?" question, in turn.
    void Odpowiedzi(std::vector<int> odpowiedzi)
    {
        obsluga.Odpowiedz = [odpowiedzi, i = size_t(0)](const QString&, const QString& tytul, int) mutable {
            if (tytul != u"Nie poprawiasz?"_s)
                return 1;
            return i < odpowiedzi.size() ? odpowiedzi[i++] : Zignoruj;
        };
    }
};

TEST_P(ZapisTowaruSilnika, ShortNamesFromTheFileKeepTheShortNameRules)
{
    // The numbered variant of a file's short name drops what the rules do not allow and turns separators into
    // blanks, as the goods card would, instead of only being cut to length.
    auto t = NowyTowar(u"100"_s, u"Sok"_s, u"Sok"_s);
    TQorAktual& p = Praca();
    p.UstawDlugosciSkrotu(t->PodajNazwySkrocone());
    QString wynik;
    int licznik = 1;
    ASSERT_EQ(p.UnikalnaNazwaSkrocona(wynik, u"Sok\t'Tymbark'"_s, licznik), 0);
    // The number goes in before the text is normalised, so the dropped quotes leave the name one short.
    EXPECT_EQ(wynik, u"Sok Tymba 1"_s);
    EXPECT_EQ(p.UtworzSkrot(u"Sok\t'Tymbark'!"_s), u"Sok Tymbark"_s);
}

TEST_P(ZapisTowaruSilnika, AFailedDictionarySaveAsksUntilIgnored)
{
    // The operator closes the edit window without a change each time.
    obsluga.Edycja = [](TDmQORElement&) { return false; };
    Odpowiedzi({Ponow, Zignoruj});
    auto a = Powtorzony();
    EXPECT_FALSE(Praca().ZapiszAsortyment(*a));
    // Save, box, window, question (Retry), save, box, window, question (Ignore).
    EXPECT_EQ(obsluga.LiczbaEdycji, 2);
    EXPECT_EQ(obsluga.Pytania
                  .filter(u"Nie mozna dodać asortymentu: Najprawdopodobniej nazwa asortymentu nie "
                          "jest unikalna.\r\nSpróbuj ją poprawić."_s)
                  .size(),
              2);
    EXPECT_EQ(obsluga.Pytania.filter(u"Nie poprawiasz?: Zignorować ten asortyment? Jesteś pewny?"_s).size(),
              2);
    EXPECT_EQ(Liczba(u"select count(*) from Asort where Nazwa = 'Pieczywo'"_s), 1);
}

TEST_P(ZapisTowaruSilnika, ACorrectionInTheEditWindowSavesTheEntry)
{
    obsluga.Edycja = [](TDmQORElement& e) {
        static_cast<TDmQORAsortyment&>(e).UstawNazwe(u"Pieczywo jasne"_s);
        return true;
    };
    auto a = Powtorzony();
    EXPECT_TRUE(Praca().ZapiszAsortyment(*a));
    EXPECT_EQ(obsluga.LiczbaEdycji, 1);
    EXPECT_EQ(Liczba(u"select count(*) from Asort where Nazwa = 'Pieczywo jasne'"_s), 1);
}

TEST_P(ZapisTowaruSilnika, AbortEndsTheRunWithItsMessage)
{
    obsluga.Edycja = [](TDmQORElement&) { return false; };
    Odpowiedzi({Przerwij});
    auto a = Powtorzony();
    try {
        Praca().ZapiszAsortyment(*a);
        FAIL() << "no stop";
    } catch (const EMException& e) {
        EXPECT_EQ(e.MacMessage(), u"Aktualizacja przerwana przez operatora"_s);
    }
    // The look-ups let the operator's stop through instead of reading it as
    // "not found". The run's list does not see an assortment added beside it,
    // so its name is added again, and that save fails.
    TQorAktual druga(&Baza(), &Wykazy(), obsluga, opcje);
    EXPECT_GT(druga.ZnajdzAsortyment(u"Pieczywo"_s, -1), 0);
    Wstaw(u"Asort"_s, {{u"Nazwa"_s, u"Bułki"_s}});
    Odpowiedzi({Przerwij});
    EXPECT_THROW(druga.ZnajdzAsortyment(u"Bułki"_s, -1), EMException);
}

TEST_P(ZapisTowaruSilnika, GoodsAreAddedOnlyUnderTheirOptionAndCountedOnce)
{
    auto nowy = [&](const QString& kod, const QString& nazwa) { return NowyTowar(kod, nazwa, nazwa); };
    auto towar = nowy(u"5900000000017"_s, u"Chleb"_s);

    opcje.UstawOpcje(u"ParNoweTowary"_s, u"0"_s);
    TQorAktual bezDodawania(&Baza(), &Wykazy(), obsluga, opcje);
    EXPECT_FALSE(bezDodawania.DodajTowar(*towar));
    EXPECT_EQ(Liczba(u"select count(*) from Towar"_s), 0);

    TQorAktual& p = Praca();
    EXPECT_TRUE(p.DodajTowar(*towar));
    EXPECT_EQ(p.PodajLiczniki().DodaneTowary, 1);
    EXPECT_EQ(p.PodajLiczniki().PominieteTowary, 0);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Kod = '5900000000017'"_s), 1);

    // An existing goods item that cannot be saved as it stands (a code of
    // another goods item) is skipped with the validation's message.
    auto drugi = nowy(u"5900000000024"_s, u"Bułka"_s);
    drugi->Zapisz();
    drugi->UstawKod(u"5900000000017"_s);
    EXPECT_FALSE(p.AktualizujTowar(*drugi));
    EXPECT_EQ(Dziennik(u"Błąd zapisu towaru: "_s).size(), 1);
    EXPECT_EQ(p.PodajLiczniki().PominieteTowary, 1);
}

// A save that its own checks refuse leaves no row, no line and no count: the
// record then takes the checks' way once, numbering a short name in use or
// asking about a missing name.
TEST_P(ZapisTowaruSilnika, ASaveRefusedByTheChecksGoesTheirWayOnce)
{
    auto nowy = [&](const QString& kod, const QString& nazwa) { return NowyTowar(kod, nazwa, u"Chleb"_s); };
    TQorAktual& p = Praca();
    ASSERT_TRUE(p.DodajTowar(*nowy(u"5900000000017"_s, u"Chleb"_s)));
    ASSERT_TRUE(p.DodajTowar(*nowy(u"5900000000024"_s, u"Chleb razowy"_s)));
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Kod = '5900000000024' and Skrot = 'Chleb 1'"_s), 1);

    // Without an edit window the record goes at once, with the checks' reason; a name of blanks is none.
    for (const QString& nazwa : {QString(), u"   "_s})
        EXPECT_FALSE(p.DodajTowar(*nowy(u"5900000000031"_s, nazwa)));
    EXPECT_EQ(Dziennik(u"Błąd dodania do bazy: Brak nazwy towaru"_s).size(), 2);
    EXPECT_EQ(obsluga.Pytania.filter(u"Nie można zapisać towaru: Brak nazwy towaru"_s).size(), 2);
    EXPECT_TRUE(obsluga.Pytania.filter(u"Nie poprawiasz?"_s).isEmpty());
    EXPECT_EQ(obsluga.LiczbaEdycji, 0);
    // An operator who closes the window without a change and ignores the record gives it up.
    obsluga.Edycja = [](TDmQORElement&) { return false; };
    EXPECT_FALSE(p.DodajTowar(*nowy(u"5900000000031"_s, QString())));
    EXPECT_EQ(obsluga.LiczbaEdycji, 1);
    EXPECT_EQ(Dziennik(u"Błąd dodania do bazy (użytkownik zrezygnował)"_s).size(), 1);
    EXPECT_TRUE(Dziennik(u"Błąd dodania towaru"_s).isEmpty());
    EXPECT_EQ(Liczba(u"select count(*) from Towar"_s), 2);
    EXPECT_EQ(p.PodajLiczniki().DodaneTowary, 2);
    EXPECT_EQ(p.PodajLiczniki().PominieteTowary, 3);
}

TRELVO_NA_OBU_SILNIKACH(ZapisTowaruSilnika);

TEST_P(ZapisTowaruSilnika, TheChangeCheckComparesNamesWithoutLetterCaseAndOtherTextsExactly)
{
    const int jm = Wstaw(u"JM"_s, {{u"Nazwa"_s, u"szt"_s}, {u"Precyzja"_s, 0}});
    auto zapisany = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
    zapisany->UstawKod(u"5900000000017"_s);
    zapisany->UstawNazwe(u"Chleb żytni"_s);
    zapisany->UstawOpis(1, u"Opis"_s);
    zapisany->UstawKodNaZamowieniach(u"abc"_s);
    zapisany->UstawAsId(Liczba(u"select AsId from Asort where Nazwa = 'Pieczywo'"_s));
    zapisany->UstawJMId(jm);
    zapisany->UstawZdjecie(u"chleb.jpg"_s);
    zapisany->UstawUwagiDoDostaw(u"rano"_s);
    const int kategoria = Wstaw(u"Kategoria"_s, {{u"Nazwa"_s, u"Pieczywo"_s}});
    const int rozmiar = Wstaw(u"Parametr"_s, {{u"Nazwa"_s, u"Waga"_s}, {u"TypPar"_s, 1}, {u"WartMax"_s, 9}});
    Wstaw(u"KatParam"_s, {{u"KatId"_s, kategoria}, {u"ParId"_s, rozmiar}}, false);
    zapisany->UstawKatId(kategoria);
    const int id = zapisany->Zapisz();
    zapisany->Wczytaj(id);
    zapisany->UstawWartoscParametru(rozmiar, 3);
    zapisany->Zapisz();

    const struct {
        const char* opis;
        std::function<void(TDmQORTowar&)> zmiana;
        bool rozni;
    } przypadki[] = {
        {"nothing", [](TDmQORTowar&) {}, false},
        {"name case", [](TDmQORTowar& t) { t.UstawNazwe(u"CHLEB ŻYTNI"_s); }, false},
        {"name", [](TDmQORTowar& t) { t.UstawNazwe(u"Chleb razowy"_s); }, true},
        {"description case", [](TDmQORTowar& t) { t.UstawOpis(1, u"OPIS"_s); }, false},
        {"order code case", [](TDmQORTowar& t) { t.UstawKodNaZamowieniach(u"ABC"_s); }, true},
        {"price", [](TDmQORTowar& t) { t.UstawCeneDet(Currency::FromInt(3)); }, true},
        {"kitchen printer", [](TDmQORTowar& t) { t.DodajNrDrukarki(2); }, true},
        {"picture case", [](TDmQORTowar& t) { t.UstawZdjecie(u"CHLEB.JPG"_s); }, true},
        {"remarks case", [](TDmQORTowar& t) { t.UstawUwagiDoDostaw(u"Rano"_s); }, true},
        {"cost", [](TDmQORTowar& t) { t.UstawKosztyInne(Currency::FromInt(1)); }, true},
        {"parameter value", [&](TDmQORTowar& t) { t.UstawWartoscParametru(rozmiar, 4); }, true},
        {"same parameter value", [&](TDmQORTowar& t) { t.UstawWartoscParametru(rozmiar, 3); }, false},
    };
    TQorAktual& p = Praca();
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        auto stary = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
        auto nowy = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
        stary->Wczytaj(id);
        nowy->Wczytaj(id);
        c.zmiana(*nowy);
        EXPECT_EQ(p.CzyTowarSieRozni(*nowy, *stary), c.rozni);
    }
}

} // namespace
