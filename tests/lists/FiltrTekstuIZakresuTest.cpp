/*
 * Checks the text filter and the number range filter of a list, first as bare objects and then
 * through the SQL they add to a query. The object tests type into a filter, clear it or copy it,
 * and read back its return values and the description of its buttons. A further test stores the
 * chosen columns in the user's settings and reads them into other column sets. The database tests
 * run the conditions on a table of 30 rows, and rebuild the list to see which parts of its filters
 * survive.
 */
#include "lists/QORWykLadWTle_FiltrKontekstowy.h"
#include "lists/QORWykLadWTle_FiltrZakres.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/Ustawienia.h"
#include "tests/lists/WykazTestowy.h"
#include "tests/support/BazaTest.h"
#include "tests/support/UstawieniaUzytkownikaBezZapisu.h"

#include <QSettings>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// Offers `ile` columns and chooses the first `wybrane` of them: Kolumny(3, 1) offers Pole0, Pole1
// and Pole2 with Pole0 alone chosen.
TQORPolaFiltrowane Kolumny(int ile, int wybrane)
{
    TQORPolaFiltrowane p;
    for (int i = 0; i < ile; ++i)
        p.Dodaj(QStringLiteral("Pole%1").arg(i), QStringLiteral("Kolumna %1").arg(i), i < wybrane);
    return p;
}

// Holds the values PodajOpisPanelu hands back through its reference parameters, so that a test can
// compare two buttons side by side.
struct TOpis {
    bool Jest = false;
    int Pole = -1;
    quint16 Skrot = 0;
    QString Obrazek, Opis, Tekst, Podpowiedz;
    bool Zamykany = false, Edytowalny = false;
};

// Jest is the call's own result. Where it is false the button does not exist, so the tests read
// the other fields after checking it.
TOpis Opis(const TQORWykLadWTle_Filtr& f, int n)
{
    TOpis o;
    o.Jest = f.PodajOpisPanelu(n, o.Pole, o.Skrot, o.Obrazek, o.Opis, o.Tekst, o.Podpowiedz, o.Zamykany,
                               o.Edytowalny);
    return o;
}

TEST(FiltrKontekstowy, EdycjaPrzyciskuIOpis)
{
    TQORWykLadWTle_FiltrKontekstowy f(true, Kolumny(3, 1));
    EXPECT_EQ(TQORWykLadWTle_Filtr::SkrotNaTekst(f.PodajSkrot(0)), QStringLiteral("F9"));
    TOpis o = Opis(f, 0);
    ASSERT_TRUE(o.Jest);
    EXPECT_EQ(o.Podpowiedz, QStringLiteral("Szukanie tekstu w kolumnie Kolumna 0"));
    EXPECT_EQ(o.Obrazek, QStringLiteral("Zoom"));
    EXPECT_TRUE(o.Edytowalny);
    EXPECT_FALSE(o.Zamykany);
    EXPECT_FALSE(Opis(f, 1).Jest);

    // Clearing an empty text, and typing the text already held, change nothing.
    EXPECT_FALSE(f.Wyczysc(0));
    EXPECT_FALSE(f.UstawTekst(0, QString(), false));
    // PodajTekst is called while the text is still empty. The two UstawTekst calls make it "ab"
    // and then "abc", and ZatwierdzTekst below must bring back the empty text, not "ab".
    QString tekst;
    f.PodajTekst(0, tekst);
    EXPECT_TRUE(f.UstawTekst(0, QStringLiteral("ab"), false));
    EXPECT_TRUE(f.UstawTekst(0, QStringLiteral("abc"), true));
    EXPECT_FALSE(f.UstawTekst(0, QStringLiteral("abc"), true));
    EXPECT_TRUE(Opis(f, 0).Zamykany);
    // A cancelled edit goes back to the text shown when the edit began.
    EXPECT_TRUE(f.ZatwierdzTekst(0));
    EXPECT_EQ(f.PodajTekstFiltra(), QString());
    // Nothing is left to take back after the first call, so the second reports no change.
    EXPECT_FALSE(f.ZatwierdzTekst(0));

    // The hint names the column while one is chosen and gives the count once there are more, here
    // 3.
    f.PodajPola().SetWybrane(1, true);
    f.PodajPola().SetWybrane(2, true);
    EXPECT_EQ(Opis(f, 0).Podpowiedz, QStringLiteral("Szukanie tekstu w 3 kolumnach"));
    // A copy keeps the chosen columns but starts without text; taking the value copies both.
    f.UstawTekst(0, QStringLiteral("x"), true);
    // Klonuj returns a new object that the caller must delete, hence the unique_ptr.
    std::unique_ptr<TQORWykLadWTle_Filtr> kopia(f.Klonuj());
    auto& k = static_cast<TQORWykLadWTle_FiltrKontekstowy&>(*kopia);
    EXPECT_EQ(k.PodajPola().GetIleWybranych(), 3);
    EXPECT_TRUE(k.PodajTekstFiltra().isEmpty());
    // The filter now has two chosen columns and its copy still three, so a count of 2 in the copy
    // can come only from PrzejmijWartosc.
    f.PodajPola().SetWybrane(0, false);
    EXPECT_TRUE(k.PrzejmijWartosc(f));
    EXPECT_EQ(k.PodajPola().GetIleWybranych(), 2);
    EXPECT_EQ(k.PodajTekstFiltra(), QStringLiteral("x"));
    // A filter of another kind is refused as a whole. It has no chosen column, so the copy's count
    // staying at 2 shows that nothing was taken from it.
    TQORWykLadWTle_FiltrZakres innyRodzaj(false, Kolumny(3, 0));
    EXPECT_FALSE(k.PrzejmijWartosc(innyRodzaj));
    EXPECT_EQ(k.PodajPola().GetIleWybranych(), 2);

    // Without a chosen column: no button, and typing does not ask for a reload.
    TQORWykLadWTle_FiltrKontekstowy bez(true, Kolumny(2, 0));
    EXPECT_FALSE(Opis(bez, 0).Jest);
    bez.PodajTekst(0, tekst);
    EXPECT_FALSE(bez.UstawTekst(0, QStringLiteral("q"), true));
    EXPECT_FALSE(bez.ZatwierdzTekst(0));
}

TEST(FiltrZakres, GraniceZPrzyciskow)
{
    TQORWykLadWTle_FiltrZakres f(false, Kolumny(2, 1));
    EXPECT_EQ(f.PodajSkrot(0), 0);
    // This must stay a reference to the filter's own numbers: the checks below read it again after
    // each change without asking the filter anew.
    const TQORFiltrowanieLiczb& l = f.PodajLiczby();
    TOpis od = Opis(f, 0), do_ = Opis(f, 1);
    ASSERT_TRUE(od.Jest && do_.Jest);
    EXPECT_FALSE(Opis(f, 2).Jest);
    EXPECT_EQ(od.Opis, QStringLiteral("Od"));
    EXPECT_EQ(do_.Opis, QStringLiteral("Do"));
    EXPECT_EQ(do_.Pole, 1);
    EXPECT_TRUE(od.Tekst.isEmpty() && !od.Zamykany && od.Edytowalny);
    EXPECT_EQ(od.Podpowiedz, QStringLiteral("Wartość kolumny Kolumna 0"));

    // Typing is taken only when accepted; letters change nothing.
    EXPECT_FALSE(f.UstawTekst(0, QStringLiteral("10"), false));
    EXPECT_FALSE(f.UstawTekst(0, QStringLiteral("dziesięć"), true));
    // Spaces around the number are ignored.
    EXPECT_TRUE(f.UstawTekst(0, QStringLiteral(" 10 "), true));
    EXPECT_TRUE(f.UstawTekst(1, QStringLiteral("10"), true));
    // An equality: one comparison, shown on both buttons.
    EXPECT_EQ(l.Operator1, 5);
    EXPECT_EQ(l.Operator2, 0);
    EXPECT_EQ(Opis(f, 0).Tekst, QStringLiteral("10"));
    EXPECT_EQ(Opis(f, 1).Tekst, QStringLiteral("10"));
    // The fifth decimal is below the filter's precision.
    EXPECT_FALSE(f.UstawTekst(1, QStringLiteral("10.00004"), true));
    // A number no number column holds is refused as letters are; one at the end of the range is taken.
    for (const QString& tekst : {QStringLiteral("100000000000"), QStringLiteral("-99 999 999 999,99995"),
                                 u'1' + QString(306, u'0')})
        EXPECT_FALSE(f.UstawTekst(1, tekst, true)) << tekst.left(20).toStdString();
    // The refused texts left the bound at 10. The second of them is too large only after rounding:
    // 99 999 999 999,99995 becomes 100000000000 at four decimals.
    EXPECT_EQ(Opis(f, 1).Tekst, QStringLiteral("10"));
    // Spaces between digits and a decimal comma are accepted, while the text shown back has no
    // spaces and a dot.
    EXPECT_TRUE(f.UstawTekst(1, QStringLiteral("99 999 999 999,9999"), true));
    EXPECT_EQ(Opis(f, 1).Tekst, QStringLiteral("99999999999.9999"));
    // Makes both bounds 10 again, which the closing of an equality below starts from.
    EXPECT_TRUE(f.UstawTekst(1, QStringLiteral("10"), true));
    // Closing "Do" of an equality keeps the lower bound alone.
    EXPECT_TRUE(f.Wyczysc(1));
    EXPECT_EQ(l.Operator1, 2);
    EXPECT_EQ(l.Operator2, 0);
    EXPECT_FALSE(f.Wyczysc(1));

    // A lower bound above the upper one means two outer ranges: from 20 up, or up to 10. Lub joins
    // the two comparisons with "or".
    f.UstawZakres(true, true, 20, 10);
    EXPECT_TRUE(l.Lub);
    EXPECT_EQ(l.Operator1, 2);
    EXPECT_EQ(l.Operator2, 4);
    // 1.23456 is rounded to four decimals, 1.2346. As that is below 2, Lub must fall back to false
    // and not keep the value of the previous range.
    f.UstawZakres(true, true, 1.23456, 2);
    EXPECT_DOUBLE_EQ(l.Wartosc1, 1.2346);
    EXPECT_FALSE(l.Lub);

    // `pole` goes in as the current button and comes out as the next one. Key 13 leads from 0 to
    // 1, and from the last button there is nowhere to go.
    int pole = 0;
    EXPECT_TRUE(f.PodajPoleDlaKlawisza(pole, 13));
    EXPECT_EQ(pole, 1);
    EXPECT_FALSE(f.PodajPoleDlaKlawisza(pole, 13));

    f.PodajPola().SetWybrane(1, true);
    EXPECT_EQ(Opis(f, 0).Podpowiedz, QStringLiteral("Wartość w 2 kolumnach"));
    TQORWykLadWTle_FiltrZakres bez(false, Kolumny(2, 0));
    EXPECT_FALSE(Opis(bez, 0).Jest);
}

TEST(PolaFiltrowane, WybraneWRejestrze)
{
    const QString klucz = QStringLiteral("WykLadWTle/TestPol/Filters/Kontekst/N0");
    // The two sets start with opposite choices, Pole2 against Pole0 and Pole1, so the reading has
    // to unchoose columns as well as choose them.
    TQORPolaFiltrowane p = Kolumny(3, 0);
    p.SetWybrane(2, true);
    p.ZapiszWybraneDoRejestru(klucz);
    TQORPolaFiltrowane q = Kolumny(3, 2);
    q.OdczytajWybraneZRejestru(klucz);
    EXPECT_EQ(q.SpiszWybrane(), QStringList{QStringLiteral("Pole2")});
    // Nothing chosen is stored too, and a key never written leaves the default choice.
    p.SetWybrane(2, false);
    p.ZapiszWybraneDoRejestru(klucz);
    q.OdczytajWybraneZRejestru(klucz);
    EXPECT_EQ(q.GetIleWybranych(), 0);
    TQORPolaFiltrowane r = Kolumny(3, 2);
    r.OdczytajWybraneZRejestru(QStringLiteral("WykLadWTle/TestPol/Filters/Kontekst/N7"));
    EXPECT_EQ(r.GetIleWybranych(), 2);
    Ustawienia::Uzytkownika()->remove(QStringLiteral("WykLadWTle/TestPol"));
    // A choice the system refuses to store reaches the caller.
    TUstawieniaUzytkownikaBezZapisu bezZapisu;
    // The settings are removed before bezZapisu is made, because that object lives until the end
    // of the test.
    EXPECT_THROW(p.ZapiszWybraneDoRejestru(klucz), EMException);
}

// Gives each test a fresh start: no stored list settings and the table WykTest with 30 rows.
class FiltryKolumn : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skip in the base SetUp ends that function alone, so without this check the code below
        // would go on to use the database.
        if (IsSkipped())
            return;
        // Lists read their filters from these settings when they are made, so leftovers would
        // change the filters a test starts with.
        Ustawienia::Uzytkownika()->remove(QStringLiteral("WykLadWTle"));
        TWykazTestowy::UtworzTabele(Baza(), 30, false);
    }
    // Returns the ids the filters keep, ascending. `dodane`, when given, tells whether any
    // condition was added. The query starts with "where 1 = 1" so that conditions beginning with
    // "and" can follow it.
    std::vector<int> Wiersze(const TQORWykLadWTle_ListaFiltrow& filtry, bool* dodane = nullptr)
    {
        QString sql = QStringLiteral("select Id from WykTest where 1 = 1\r\n");
        // The two results are kept apart and joined later: with both calls in one "or", a text
        // condition would stop the range condition from being added.
        bool k = DodajWarunkiFiltrowKontekstowych(filtry, sql, false, {}, 0);
        bool z = DodajWarunkiFiltrowZakresu(filtry, sql, false, {}, 0);
        if (dodane)
            *dodane = k || z;
        auto q = Otworz(sql + QStringLiteral("order by Id"));
        std::vector<int> ids;
        for (; !q->GetEof(); q->Next())
            ids.push_back(q->FieldByName(QStringLiteral("Id")).GetAsInteger());
        return ids;
    }
};

TEST_P(FiltryKolumn, WarunkiWZapytaniachNaObuSilnikach)
{
    auto lista = TDmQORWDBase::Utworz<TWykazTestowy>(&Baza(), false);
    TQORWykLadWTle_ListaFiltrow& aktywne = lista->PodajUstawienia().PodajFiltry();
    // The base offers the text filter over the name shown by default, the range filter over the amount not.
    ASSERT_EQ(aktywne.PodajLiczbe(), 1);
    auto* tekst = static_cast<TQORWykLadWTle_FiltrKontekstowy*>(aktywne.Podaj(0));
    ASSERT_EQ(tekst->PodajIdentyfikator(), 9999);
    // Starts as true, so that the false expected below must have been written by the call.
    bool dodane = true;
    EXPECT_EQ(Wiersze(aktywne, &dodane).size(), 30u);
    EXPECT_FALSE(dodane);

    tekst->UstawTekst(0, QStringLiteral("n00001"), true);
    EXPECT_EQ(Wiersze(aktywne), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    // The list's field callback is asked for each chosen column with the part and options as given.
    QStringList pytania;
    QString sql = QStringLiteral("select Id from WykTest where 1 = 1\r\n");
    EXPECT_TRUE(DodajWarunkiFiltrowKontekstowych(
        aktywne, sql, true,
        [&](QString& przed, QString& po, const QString& pole, bool dlaSklepow, int opcje) {
            // The expected "Nazwa 1 7" is the column, the shop flag true printed as 1, and the
            // options 7.
            pytania << QStringLiteral("%1 %2 %3").arg(pole).arg(dlaSklepow).arg(opcje);
            // The two texts go round the column's condition and turn it into a subquery, which
            // must keep the same ten rows as the plain condition.
            przed = QStringLiteral("Id in (select Id from WykTest where ");
            po = QStringLiteral(")");
        },
        7));
    EXPECT_EQ(pytania, QStringList{QStringLiteral("Nazwa 1 7")});
    auto q = Otworz(sql);
    int ile = 0;
    for (; !q->GetEof(); q->Next())
        ++ile;
    EXPECT_EQ(ile, 10);
    // A second text filter narrows the first; "%" is a letter to look for, not a pattern.
    auto* drugi = static_cast<TQORWykLadWTle_FiltrKontekstowy*>(aktywne.Podaj(aktywne.DodajKopie(*tekst)));
    drugi->UstawTekst(0, QStringLiteral("5"), true);
    EXPECT_EQ(Wiersze(aktywne), std::vector<int>{15});
    // Taken as a pattern, "%" would match any name and keep the ten rows of the first filter.
    drugi->UstawTekst(0, QStringLiteral("%"), true);
    EXPECT_TRUE(Wiersze(aktywne).empty());
    // The copy sits at 1, behind the first text filter. With it gone and the first text cleared,
    // the range alone decides below.
    aktywne.Usun(1);
    tekst->Wyczysc(0);

    auto* zakres = static_cast<TQORWykLadWTle_FiltrZakres*>(lista->PodajFiltr(9998, true));
    ASSERT_NE(zakres, nullptr);
    EXPECT_FALSE(zakres->CzyDomyslnieWidoczny());
    EXPECT_EQ(Wiersze(aktywne, &dodane).size(), 30u);
    EXPECT_FALSE(dodane);
    // A bound whose flag is false is given as 0 and must play no part: the range from 29 keeps
    // rows 29 and 30.
    struct TPrzypadek {
        bool JestOd, JestDo;
        double Od, Do;
        std::vector<int> Wynik;
    };
    // Both ends belong to the range, and 28 to 2 keeps the two outer parts, 1 and 2 with 28 to 30.
    const TPrzypadek przypadki[] = {
        {true, true, 10, 10, {10}},
        {true, true, 3, 5, {3, 4, 5}},
        {true, true, 28, 2, {1, 2, 28, 29, 30}},
        {true, false, 29, 0, {29, 30}},
        {false, true, 0, 1.5, {1}},
    };
    // One filter takes all the cases in turn, so each UstawZakres must replace both bounds of the
    // case before.
    for (const TPrzypadek& p : przypadki) {
        zakres->UstawZakres(p.JestOd, p.JestDo, p.Od, p.Do);
        EXPECT_EQ(Wiersze(aktywne), p.Wynik) << p.Od << ".." << p.Do;
    }
}

TEST_P(FiltryKolumn, WybraneKolumnyWracajaZRejestru)
{
    {
        // This list is gone before the second one is made, so the second can learn the choice only
        // from the settings.
        auto lista = TDmQORWDBase::Utworz<TWykazTestowy>(&Baza(), false);
        TQORWykLadWTle_ListaFiltrow& aktywne = lista->PodajUstawienia().PodajFiltry();
        auto* zakres = static_cast<TQORWykLadWTle_FiltrZakres*>(lista->PodajFiltr(9998, true));
        // Set so that the missing bound in the second list shows it was left out of the stored
        // data.
        zakres->UstawZakres(true, false, 5, 0);
        static_cast<TQORWykLadWTle_FiltrKontekstowy*>(aktywne.Podaj(0))->PodajPola().SetWybrane(0, false);
        ZapiszFiltry(aktywne, lista->PodajKluczRejestru());
    }
    auto lista = TDmQORWDBase::Utworz<TWykazTestowy>(&Baza(), false);
    const TQORWykLadWTle_ListaFiltrow& aktywne = lista->PodajUstawienia().PodajFiltry();
    // The range filter is not shown by default, so its presence here comes from the stored
    // filters.
    ASSERT_EQ(aktywne.PodajLiczbe(), 2);
    // The unchosen name column came back: no button for the text filter; the bounds are never stored.
    EXPECT_FALSE(Opis(*aktywne.Podaj(0), 0).Jest);
    const auto& zakres = static_cast<const TQORWykLadWTle_FiltrZakres&>(*aktywne.Podaj(1));
    EXPECT_EQ(zakres.PodajLiczby().Operator1, 0);
    EXPECT_EQ(zakres.PodajPola().GetIleWybranych(), 1);
}

TRELVO_NA_OBU_SILNIKACH(FiltryKolumn);
} // namespace
