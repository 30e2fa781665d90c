/*
 * Tests weighed-code templates, the list that decodes codes with them, and the numbering of own
 * codes, against a test database. A template gives a 13-character mask of prefix, constant part,
 * optional control digit, value and check digit. The tests save templates, units, goods or
 * settings first and then load a list, which decodes, classifies, corrects or looks up codes using
 * what is stored. Results come back as a number together with reference and pointer arguments, so
 * both are checked. Failures appear as numbered database errors or as EQORPrzerwanie when the user
 * declines.
 */
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "goods/DmQORJednostka.h"
#include "goods/DmQORKodWazony.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/goods/SlownikiTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Supplies new templates, units and a loaded list, all working on the dictionaries from Wykazy().
// The helpers that save return the id of the new row, which the tests use in queries and expected
// change records.
class KodyWazoneTest : public SlownikiTest
{
protected:
    using TLista = TDmQORWDBase::TModul<TDmQORListaKodowWazonych>;

    TDmQORWDBase::TModul<TDmQORKodWazony> Nowy()
    {
        return TDmQORWDBase::Utworz<TDmQORKodWazony>(nullptr, &Wykazy());
    }

    int DodajSzablon(int prefix, int stala, bool kontrola, int precyzja, bool wartosc = false,
                     int podgrupa = 0)
    {
        auto k = Nowy();
        k->UstawPrefix(prefix);
        k->UstawNazwe(u"Waga %1"_s.arg(prefix));
        // The constant part is set before the subgroup, because the subgroup is a piece of it and
        // its length is limited by it. The unit is not set, so the template keeps its default one.
        k->UstawCzescStala(stala);
        k->UstawDlugoscPodgrupy(podgrupa);
        k->UstawDodatkowaKontrole(kontrola);
        k->UstawPrecyzje(precyzja);
        k->UstawWartoscWKodzie(wartosc);
        return k->Zapisz();
    }

    int DodajJednostke(const QString& nazwa, int miejsca)
    {
        auto j = TDmQORWDBase::Utworz<TDmQORJednostka>(nullptr, &Wykazy());
        j->UstawNazwe(nazwa);
        j->UstawPrecyzje(miejsca);
        return j->Zapisz();
    }

    // Reads the stored templates at once, so call it after they have been saved.
    TLista Lista()
    {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, &Wykazy());
        lista->Wczytaj();
        return lista;
    }
};

TRELVO_NA_OBU_SILNIKACH(KodyWazoneTest);

TEST_P(KodyWazoneTest, TemplateDefaultsClampsAndMask)
{
    auto k = Nowy();
    EXPECT_EQ(k->PodajPrefix(), 21);
    EXPECT_EQ(k->PodajCzescStala(), 4);
    EXPECT_EQ(k->PodajDlugoscPodgrupy(), 0);
    EXPECT_TRUE(k->CzyDodatkowaKontrola());
    EXPECT_EQ(k->Query->FieldByName(u"DodKontrola"_s).GetAsInteger(), 1);
    EXPECT_FALSE(k->CzyWartoscWKodzie());
    EXPECT_EQ(k->PodajPrecyzje(), 3);
    // The length is 13: prefix 21, four constant digits, a control digit, five value digits and
    // the final check digit. A longer constant part shortens the value: with 8 constant digits, as
    // below, a single value digit is left.
    EXPECT_EQ(k->PodajMaske(), u"21SSSSK?????K"_s);

    // Values out of range are moved to the nearest allowed one instead of being refused: the
    // prefix stays within 21 to 29 and the constant part within 1 to 8.
    k->UstawPrefix(19);
    EXPECT_EQ(k->PodajPrefix(), 21);
    k->UstawPrefix(35);
    EXPECT_EQ(k->PodajPrefix(), 29);
    k->UstawCzescStala(0);
    EXPECT_EQ(k->PodajCzescStala(), 1);
    k->UstawCzescStala(12);
    EXPECT_EQ(k->PodajCzescStala(), 8);
    EXPECT_EQ(k->PodajMaske(), u"29SSSSSSSSK?K"_s);

    struct Odczyt {
        int Wartosc, Stala, Podgrupa;
        bool Kontrola;
    };
    // One number holds two settings: the units digit is the control flag and the tens digit the
    // subgroup length. 21 means a subgroup of 2 with control, and 10 a subgroup of 1 without. The
    // subgroup must leave at least one constant digit, so 21 with a constant part of 2 gives a
    // subgroup of 1.
    for (const Odczyt& o : {Odczyt{21, 4, 2, true}, Odczyt{21, 2, 1, true}, Odczyt{21, 1, 0, true},
                            Odczyt{10, 4, 1, false}, Odczyt{0, 4, 0, false}}) {
        const TDodKontrola dk = OdczytajDodKontrole(o.Wartosc, o.Stala);
        EXPECT_EQ(dk.DlugoscPodgrupy, o.Podgrupa) << o.Wartosc << "/" << o.Stala;
        EXPECT_EQ(dk.DodatkowaKontrola, o.Kontrola);
    }
    k->UstawCzescStala(4);
    // Written straight to the field to begin from a known pair. Asking for a subgroup of 5 leaves
    // 21 as it was, and switching the control off changes just the units digit, giving 20.
    k->Query->FieldByName(u"DodKontrola"_s).SetAsInteger(21);
    k->UstawDlugoscPodgrupy(5);
    EXPECT_EQ(k->Query->FieldByName(u"DodKontrola"_s).GetAsInteger(), 21);
    k->UstawDodatkowaKontrole(false);
    EXPECT_EQ(k->Query->FieldByName(u"DodKontrola"_s).GetAsInteger(), 20);
    // The subgroup takes its G places out of the constant part: 5 constant digits with a subgroup
    // of 2 give GGSSS. Without the control digit the value still has five places.
    EXPECT_EQ(PodajMaskeKodu(27, 5, 2, false), u"27GGSSS?????K"_s);

    // A stored prefix of 20 reads as 21 unless non-standard codes are allowed.
    UstawKonfiguracje(u"ParametryZewn"_s, u"NietypowyKodWaga"_s, u"1"_s);
    auto n = Nowy();
    n->UstawPrefix(19);
    EXPECT_EQ(n->PodajPrefix(), 20);
}

TEST_P(KodyWazoneTest, TemplateSaveRefusesATakenPrefixAndStampsTheChange)
{
    const int kg = DodajJednostke(u"KG"_s, 3);
    DodajJednostke(u"szt"_s, 0);
    const int pierwszy = DodajSzablon(23, 4, true, 3);
    // The template was saved without choosing a unit and took KG by default.
    EXPECT_EQ(Liczba(u"select JMId from KodWazony where KWId = :Id"_s, {{u"Id"_s, pierwszy}}), kg);
    // Adding a template leaves a change record made of 151, the id and the mask. A later save of
    // the same template leaves 153, and a removal 152 with an empty mask.
    EXPECT_EQ(Zmiany(8), QStringList{u"151:%1:23SSSSK?????K"_s.arg(pierwszy)});
    EXPECT_TRUE(Baza().WczytajWartoscKonfiguracji(u"ZmianyKonfiguracji"_s, u"Parametry"_s).has_value());

    auto drugi = Nowy();
    drugi->UstawPrefix(23);
    EXPECT_EQ(KodBledu([&] { drugi->Zapisz(); }), 2866);
    // Saved once more to read the additional text of the error, which is the id of the template
    // already holding prefix 23. Neither attempt may leave a row, as the count of 1 shows.
    try {
        drugi->Zapisz();
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.PodajTekstDodatkowy(), QString::number(pierwszy));
    }
    EXPECT_EQ(Liczba(u"select count(*) from KodWazony"_s), 1);

    auto k = Nowy();
    k->Wczytaj(pierwszy);
    k->UstawNazwe(u"  inna  "_s);
    k->Zapisz();
    EXPECT_EQ(Zmiany(8).last(), u"153:%1:23SSSSK?????K"_s.arg(pierwszy));
    UsunKodWazony(Baza(), pierwszy);
    EXPECT_EQ(Liczba(u"select count(*) from KodWazony"_s), 0);
    EXPECT_EQ(Zmiany(8).last(), u"152:%1:"_s.arg(pierwszy));
}

// A new template takes its unit from those stored: KG when there is one, otherwise a unit with
// decimal places, such as litr with 3 over szt with 0. Where none has decimals opak is expected,
// although szt was added first.
TEST_P(KodyWazoneTest, DefaultUnitOfWeighedGoods)
{
    struct Przypadek {
        QList<std::pair<QString, int>> Jednostki;
        QString Oczekiwana;
    };
    const Przypadek przypadki[] = {
        {{{u"szt"_s, 0}, {u"KG"_s, 3}}, u"KG"_s},
        {{{u"litr"_s, 3}, {u"szt"_s, 0}}, u"litr"_s},
        {{{u"szt"_s, 0}, {u"opak"_s, 0}}, u"opak"_s},
    };
    for (const Przypadek& p : przypadki) {
        // Units left from the previous case would take part in the choice, so each case starts
        // with an empty table.
        Baza().ExecSQL(u"delete from JM"_s);
        int oczekiwana = -1;
        for (const auto& [nazwa, miejsca] : p.Jednostki) {
            const int id = DodajJednostke(nazwa, miejsca);
            if (nazwa == p.Oczekiwana)
                oczekiwana = id;
        }
        EXPECT_EQ(Nowy()->PodajJMId(), oczekiwana) << p.Oczekiwana.toStdString();
    }
}

TEST_P(KodyWazoneTest, DecodesAndClassifiesCodesAgainstTheLoadedTemplates)
{
    DodajSzablon(21, 4, true, 3);
    DodajSzablon(27, 5, false, 2, true, 2);
    auto lista = Lista();
    ASSERT_EQ(lista->PodajIlosc(), 2);
    lista->UstawPozycje(1);
    EXPECT_EQ(lista->PodajOpis(), u"27GGSSS?????K"_s);

    // Split by the mask this is 21, 1234, control digit 7, value 01234 and check digit 5. Three
    // decimals make the value 1.234. The blanks are trimmed and the seven places after the
    // constant part become question marks.
    QString kod = u" 2112347012345 "_s;
    Currency wartosc;
    bool wartoscWKodzie = true;
    EXPECT_EQ(lista->RozkodujKodWazony(kod, &wartosc, false, false, true, &wartoscWKodzie), 2);
    EXPECT_EQ(kod, u"211234???????"_s);
    EXPECT_EQ(wartosc.ToString(3), u"1.234"_s);
    EXPECT_FALSE(wartoscWKodzie);

    // The code is now in its masked form, left there by the call above. It is still recognised,
    // but the result is 1 instead of 2 and the value is 0, as there are no digits to read.
    EXPECT_EQ(lista->RozkodujKodWazony(kod, &wartosc, false, false, true, &wartoscWKodzie), 1);
    EXPECT_EQ(wartosc.Raw(), 0);

    // Without a control digit the value follows the five constant digits directly: 00123 with two
    // decimals is 1.23, and six places are masked instead of seven. The last argument comes back
    // true because template 27 carries an amount.
    kod = u"2712345001234"_s;
    EXPECT_EQ(lista->RozkodujKodWazony(kod, &wartosc, false, false, true, &wartoscWKodzie), 2);
    EXPECT_EQ(kod, u"2712345??????"_s);
    EXPECT_EQ(wartosc.ToString(2), u"1.23"_s);
    EXPECT_TRUE(wartoscWKodzie);

    struct Rodzaj {
        QString Kod;
        int Wynik;
    };
    for (const Rodzaj& r :
         {Rodzaj{u"2212345678901"_s, 2}, Rodzaj{u"5901234123457"_s, 1}, Rodzaj{u"20000017"_s, 2},
          Rodzaj{u"123456"_s, 3}, Rodzaj{u"2112347012345"_s, 0}, Rodzaj{u"211234???????"_s, 0},
          Rodzaj{u"2112341??????"_s, 3}, Rodzaj{u"00000"_s, 3}, Rodzaj{u"0123"_s, 3}, Rodzaj{u"12A4"_s, 3}})
        EXPECT_EQ(lista->PodajRodzajKodu(r.Kod), r.Wynik) << r.Kod.toStdString();

    kod = u"12A4"_s;
    EXPECT_EQ(KodBledu([&] { lista->RozkodujKodWazony(kod, nullptr, false, true, true, nullptr); }), 2404);
    // With letters allowed the code stands and is no weighed code.
    UstawKonfiguracje(u"Wykazy"_s, u"LiteryWKodzieKreskowym"_s, u"1"_s);
    EXPECT_EQ(lista->RozkodujKodWazony(kod, nullptr, false, true, true, nullptr), 0);
    // The settings copy follows the reload; the lengths clamp to each other.
    UstawKonfiguracje(u"Wykazy"_s, u"MinKodKreskowy"_s, u"8"_s);
    UstawKonfiguracje(u"Wykazy"_s, u"MaxKodKreskowy"_s, u"6"_s);
    kod = u"123456"_s;
    EXPECT_EQ(lista->RozkodujKodWazony(kod, nullptr, false, false, true, nullptr), 0);
    EXPECT_EQ(lista->PodajUstawienia().MinDlugosc, 6);
}

// The second argument chooses what happens to a wrong check digit: 0 raises error 2826, 1 returns
// false, 2 corrects it, and 3 and 4 ask the user. On No, 3 returns false and 4 throws
// EQORPrzerwanie. Here the last digit is 0 where 7 is right.
TEST_P(KodyWazoneTest, CheckDigitModes)
{
    auto lista = Lista();
    QString kod = u"5901234123450"_s;
    EXPECT_EQ(KodBledu([&] { lista->SprawdzSumeKontrolna(kod, 0); }), 2826);
    EXPECT_FALSE(lista->SprawdzSumeKontrolna(kod, 1));
    EXPECT_EQ(kod, u"5901234123450"_s);
    EXPECT_TRUE(lista->SprawdzSumeKontrolna(kod, 2));
    EXPECT_EQ(kod, u"5901234123457"_s);

    QString pytanie;
    int odpowiedz = TxTools::idNo;
    // The handler reads odpowiedz when it is called, so changing that variable later changes the
    // answer without a new handler. The expected flags make the second button, No, the default.
    // The previous handler is kept and put back below, because this one refers to local variables.
    auto poprzednia = TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int flagi) {
        pytanie = tytul + u'|' + tekst;
        EXPECT_EQ(flagi, TxTools::mbYesNo | TxTools::mbIconWarning | TxTools::mbDefButton2);
        return odpowiedz;
    });
    // Mode 2 has corrected the code, so the wrong digit is put back before the question is tested.
    // A No leaves it wrong, which lets the calls with mode 4 use it again.
    kod = u"5901234123450"_s;
    EXPECT_FALSE(lista->SprawdzSumeKontrolna(kod, 3));
    EXPECT_EQ(pytanie, u"Błąd sumy kontrolnej kodu EAN 13|Wprowadzony kod EAN 13 ma źle wyliczoną sumę "
                       "kontrolną.\r\nCzy poprawić cyfrę kontrolną?"_s);
    EXPECT_THROW(lista->SprawdzSumeKontrolna(kod, 4), EQORPrzerwanie);
    odpowiedz = TxTools::idYes;
    EXPECT_TRUE(lista->SprawdzSumeKontrolna(kod, 4));
    EXPECT_EQ(kod, u"5901234123457"_s);
    TxTools::UstawObslugeMsgBox(poprzednia);

    // Codes of no checked kind stand as they are.
    for (QString k : {u"01234567"_s, u"036000291450"_s, u"12A45678"_s}) {
        EXPECT_TRUE(lista->SprawdzSumeKontrolna(k, 0)) << k.toStdString();
    }
    // With this setting UPC-A codes are checked too, and mode 2 turns the final 0 into 2.
    UstawKonfiguracje(u"Wykazy"_s, u"SprawdzacSumeKoduUPCA"_s, u"1"_s);
    kod = u"036000291450"_s;
    EXPECT_TRUE(lista->SprawdzSumeKontrolna(kod, 2));
    EXPECT_EQ(kod, u"036000291452"_s);
}

TEST_P(KodyWazoneTest, FindsTheGoodsOfACode)
{
    // The goods item is inactive, has a pack quantity of 0 and a name ending in a blank. The
    // messages below must therefore say "usuniętego" and show the name trimmed.
    const int mleko =
        DodajTowar(u"5901234123457"_s,
                   {{u"Nazwa"_s, u"Mleko "_s}, {u"Aktywny"_s, 0}, {u"IleWZgrzewce"_s, 0}, {u"AsId"_s, 4}});
    Baza().ExecSQL(u"insert into KodDod (TowId, Kod, IleWKodzie) values (:T, '20000017', 0)"_s,
                   {{u"T"_s, mleko}});
    auto lista = Lista();

    int towId = -1;
    Currency ilosc;
    // The flags and ids are preset to values the lookup has to replace, so that an argument left
    // untouched shows up in the checks.
    bool maIndeks = true;
    int typ = -1;
    int asId = -1;
    QString komunikat;
    bool aktywny = true;
    EXPECT_EQ(lista->ZnajdzTowarZKodem(u"5901234123457"_s, towId, true, &ilosc, &maIndeks, &typ, &asId,
                                       komunikat, aktywny),
              1);
    EXPECT_EQ(towId, mleko);
    EXPECT_FALSE(aktywny);
    EXPECT_FALSE(maIndeks);
    EXPECT_EQ(asId, 4);
    EXPECT_EQ(komunikat, u"Kod 5901234123457 jest kodem głównym usuniętego towaru [%1]: Mleko"_s.arg(mleko));
    EXPECT_EQ(ilosc.ToString(0), u"1"_s);
    // This setting is turned on to see its effect on a main code. The quantity is still 1, because
    // the stored pack quantity is 0.
    UstawKonfiguracje(u"Inne"_s, u"ImpEDIUwzglIloscWOpakDlaKoduGlown"_s, u"1"_s);
    lista->ZnajdzTowarZKodem(u"5901234123457"_s, towId, true, &ilosc, nullptr, nullptr, nullptr, komunikat,
                             aktywny);
    EXPECT_EQ(ilosc.ToString(0), u"1"_s);

    // Found as an extra code, hence 2. Its stored quantity of 0 is given as 0.001, unlike the main
    // code, where 0 gave 1.
    EXPECT_EQ(lista->ZnajdzTowarZKodem(u"20000017"_s, towId, false, &ilosc, nullptr, nullptr, nullptr,
                                       komunikat, aktywny),
              2);
    EXPECT_EQ(ilosc.ToString(3), u"0.001"_s);
    EXPECT_EQ(komunikat, u"Kod 20000017 jest kodem dodatkowym usuniętego towaru [%1]: Mleko"_s.arg(mleko));

    // Quotes and semicolons are part of the code being looked for: nothing matches, the result is
    // 0 and the message repeats the text unchanged.
    EXPECT_EQ(lista->ZnajdzTowarZKodem(u"1'; drop table Towar; --"_s, towId, false, nullptr, nullptr, nullptr,
                                       nullptr, komunikat, aktywny),
              0);
    EXPECT_EQ(komunikat, u"Kod 1'; drop table Towar; -- nie jest wykorzystywany przez żaden towar"_s);
    bool uzywany = false;
    EXPECT_EQ(lista->PodajRodzajKodu(u"20000017"_s, &uzywany), 2);
    EXPECT_TRUE(uzywany);

    // A code that is one goods item's main code and another's extra code is told as the main code, also
    // when the goods item left out is the one whose main code it is.
    const int kefir = DodajTowar(u"5900000000017"_s, {{u"Nazwa"_s, u"Kefir"_s}});
    Baza().ExecSQL(u"insert into KodDod (TowId, Kod, IleWKodzie) values (:T, '5900000000017', 6)"_s,
                   {{u"T"_s, mleko}});
    for (const int pomin : {-1, kefir, mleko}) {
        EXPECT_EQ(lista->ZnajdzTowarZKodem(u"5900000000017"_s, towId, false, &ilosc, nullptr, nullptr,
                                           nullptr, komunikat, aktywny, pomin),
                  1)
            << pomin;
        EXPECT_EQ(towId, kefir) << pomin;
        EXPECT_TRUE(aktywny) << pomin;
        EXPECT_EQ(komunikat, u"Kod 5900000000017 jest kodem głównym towaru [%1]: Kefir"_s.arg(kefir));
    }
}

// Needs no database, as the function is static. A masked weighed code gives 5 and loses its
// question marks; 1 is the 8-digit kind, 2 the 13-digit kind and 3 the UPC-A kind, whose dropped
// leading zero is put back. Anything else gives 0 and stays as it was. Without the prefix, leading
// zeros go too, so 2100123 becomes 123, but 00000 is kept whole because nothing else would remain.
TEST(KodyEtykietTest, LabelCodeKinds)
{
    struct Przypadek {
        QString Kod;
        bool BezPrefiksu;
        int Wynik;
        QString Po;
    };
    const Przypadek przypadki[] = {
        {u"2100123??????"_s, false, 5, u"2100123"_s},
        {u"2100123??????"_s, true, 5, u"123"_s},
        {u"2100000??????"_s, true, 5, u"00000"_s},
        {u"12345678901"_s, false, 3, u"012345678901"_s},
        {u"12345670"_s, false, 1, u"12345670"_s},
        {u"5901234123457"_s, false, 2, u"5901234123457"_s},
        {u"12A4"_s, false, 0, u"12A4"_s},
        {u"123"_s, false, 0, u"123"_s},
    };
    for (const auto& p : przypadki) {
        QString kod = p.Kod;
        EXPECT_EQ(TDmQORListaKodowWazonych::PodajRodzajKoduEtykiety(kod, p.BezPrefiksu), p.Wynik)
            << p.Kod.toStdString();
        EXPECT_EQ(kod, p.Po);
    }
}

// Form 1 builds 200, a four-digit number and a check digit; form 2 does the same with nine digits;
// form 0 gives plain numbers from the first one set. With reuse on, the lowest free number is
// taken: 0 and 2 used give 1, so 20000011. With it off, the number after the highest is taken: 3,
// so 20000035. The first number 1001 has no effect on forms 1 and 2, which begin at 0. After
// 9999999 there is no further plain code and the result is empty.
TEST_P(KodyWazoneTest, OwnCodesFromEachSource)
{
    struct Przypadek {
        QStringList Kody;
        QStringList Dodatkowe;
        int Forma;
        int Pierwszy;
        bool Wykorzystanie;
        QString Wynik;
    };
    const Przypadek przypadki[] = {
        {{}, {}, 1, 1001, true, u"20000004"_s},
        {{}, {}, 1, 1001, false, u"20000004"_s},
        {{u"20000004"_s, u"20000028"_s}, {}, 1, 1001, true, u"20000011"_s},
        {{u"20000004"_s, u"20000028"_s}, {}, 1, 1001, false, u"20000035"_s},
        // A letter in the check-digit place or a short code is not used; a wrong check digit is.
        {{u"20000004"_s, u"2000001X"_s, u"200001"_s}, {}, 1, 1001, true, u"20000011"_s},
        {{u"20000004"_s, u"20000010"_s}, {u"20000028"_s}, 1, 1001, true, u"20000035"_s},
        {{u"20000004"_s}, {u"20000042"_s}, 1, 1001, false, u"20000059"_s},
        {{}, {}, 2, 1001, true, u"2000000000008"_s},
        {{u"1001"_s, u"1002"_s, u"1500"_s, u"999"_s, u"0999"_s}, {}, 0, 1001, true, u"1003"_s},
        {{u"1001"_s, u"1002"_s, u"1500"_s, u"999"_s, u"0999"_s}, {}, 0, 1001, false, u"1501"_s},
        {{u"9999999"_s}, {}, 0, 1001, false, u""_s},
    };
    for (const Przypadek& p : przypadki) {
        // Both tables are emptied for each case, since main and extra codes alike count as used.
        Baza().ExecSQL(u"delete from KodDod"_s);
        Baza().ExecSQL(u"delete from Towar"_s);
        for (const QString& kod : p.Kody)
            DodajTowar(kod);
        for (const QString& kod : p.Dodatkowe)
            Baza().ExecSQL(u"insert into KodDod (TowId, Kod) values (1, :Kod)"_s, {{u"Kod"_s, kod}});
        UstawKonfiguracje(u"Wykazy"_s, u"JakTworzycKodWlasny"_s, QString::number(p.Forma));
        UstawKonfiguracje(u"Wykazy"_s, u"PierwszyKodWlasny"_s, QString::number(p.Pierwszy));
        UstawKonfiguracje(u"Wykazy"_s, u"WykorzystanieZwolnionychKodow"_s, p.Wykorzystanie ? u"1"_s : u"0"_s);
        // Created after the three settings are stored, so that the numbering works from the values
        // of this case.
        auto lista = Lista();
        EXPECT_EQ(lista->PodajNowyKodWlasny(0), p.Wynik) << p.Kody.join(u',').toStdString();
        // Unknown sources number as the own codes do.
        EXPECT_EQ(lista->PodajNowyKodWlasny(7), p.Wynik);
    }

    // EAN-8 numbers 0..9999 all used: the next number needs five digits.
    Baza().ExecSQL(u"delete from Towar"_s);
    TxTools::UstawObslugeMsgBox({});
    {
        QString kod;
        for (int n = 0; n < 10000; ++n) {
            // The check digit is 0 for all of them, right or wrong, because a number counts as
            // used regardless of it: n = 7 gives 20000070 and takes number 7.
            kod = u"200"_s + QString::number(n).rightJustified(4, u'0') + u'0';
            Baza().ExecSQL(u"insert into Towar (Kod, Nazwa) values (:Kod, 'x')"_s, {{u"Kod"_s, kod}});
        }
    }
    UstawKonfiguracje(u"Wykazy"_s, u"JakTworzycKodWlasny"_s, u"1"_s);
    UstawKonfiguracje(u"Wykazy"_s, u"WykorzystanieZwolnionychKodow"_s, u"1"_s);
    EXPECT_EQ(Lista()->PodajNowyKodWlasny(0), QString());
}

TEST_P(KodyWazoneTest, IntegrationNumberingSettings)
{
    TNumeracjaKodow n;
    // An empty configuration table.
    Baza().ExecSQL(u"delete from Konfig"_s);
    // With no configuration rows the function returns false but still fills in the defaults: form
    // 0, prefix 200 and first number 1.
    EXPECT_FALSE(PodajNumeracjeKodowShoper(&Wykazy(), n));
    EXPECT_EQ(n.Forma, 0);
    EXPECT_EQ(n.Prefix, 200);
    EXPECT_EQ(n.PierwszyNumer, 1);

    // An unrelated row is enough for the table not to be empty. The result turns true although the
    // integration has no settings of its own, and the defaults stay.
    Baza().ZapiszWartoscKonfiguracji(u"Inna"_s, u"X"_s, u"1"_s);
    EXPECT_TRUE(PodajNumeracjeKodowBaseLinker(&Wykazy(), n));
    EXPECT_EQ(n.Forma, 0);
    EXPECT_EQ(n.Prefix, 200);
    EXPECT_EQ(n.PierwszyNumer, 1);
    EXPECT_FALSE(n.Wykorzystanie);

    Baza().ZapiszWartoscKonfiguracji(u"PantrixSynchronizacja"_s, u"SposobTwKod"_s, u"2"_s);
    // Both values are out of range on purpose: prefix 215 is brought down to 209 and the first
    // number 0 is raised to 1.
    Baza().ZapiszWartoscKonfiguracji(u"PantrixSynchronizacja"_s, u"PrefixKodEAN"_s, u"215"_s);
    Baza().ZapiszWartoscKonfiguracji(u"PantrixSynchronizacja"_s, u"PierwszyNrKodu"_s, u"0"_s);
    Baza().ZapiszWartoscKonfiguracji(u"PantrixSynchronizacja"_s, u"WykorzystanieZwolnionychKodow"_s, u"1"_s);
    EXPECT_TRUE(PodajNumeracjeKodowPantrix(&Wykazy(), n));
    EXPECT_EQ(n.Forma, 2);
    EXPECT_EQ(n.Prefix, 209);
    EXPECT_EQ(n.PierwszyNumer, 1);
    EXPECT_TRUE(n.Wykorzystanie);
    // Source 4 numbers by the settings just stored: prefix 209, nine zeros for number 0 and the
    // check digit 9. The goods table holds nothing to skip.
    EXPECT_EQ(Lista()->PodajNowyKodWlasny(4), u"2090000000009"_s);

    Baza().ZapiszWartoscKonfiguracji(u"ShoperKonfiguracja"_s, u"Login"_s, u"sklep"_s);
    Baza().ZapiszWartoscKonfiguracji(u"ShoperKonfiguracja"_s, u"AdresWWWSklepu"_s, u"https://x"_s);
    // A password of blanks counts as missing, so the configuration is complete once a real one
    // joins the login and the address.
    Baza().ZapiszWartoscKonfiguracji(u"ShoperKonfiguracja"_s, u"Haslo"_s, u"  "_s);
    EXPECT_FALSE(CzyKonfiguracjaShoperKompletna(&Wykazy()));
    Baza().ZapiszWartoscKonfiguracji(u"ShoperKonfiguracja"_s, u"Haslo"_s, u"h"_s);
    EXPECT_TRUE(CzyKonfiguracjaShoperKompletna(&Wykazy()));
}

} // namespace
