/*
 * Runs the import worker's dictionary look-ups against a real database and checks which row id
 * each gives, what it writes and what it logs. Each test first puts rows in the tables or lets the
 * worker add them, then asks for a name as a file would spell it. The second argument of most
 * look-ups is the id the record has now, or -1 for none. Results are read back by SQL, through the
 * worker's counters and through the log. Several tests also count or list the statements sent,
 * because the worker keeps what it has read and should not go to the database again without need.
 */
#include "app/engine/BuforSlownikow.h"
#include "goods/DmQORJednostka.h"
#include "goods/DmQORKodWazony.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORParametr.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/SilnikBazy.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>

using namespace Qt::StringLiterals;

namespace
{

class SlownikiImportu : public SilnikBazy
{
protected:
    TMSqlPolaczenie& polaczenie() { return Baza().GetPolaczenie(); }
    // The order matters: the base makes the database first, and only then can a worker be opened
    // on it.
    void SetUp() override
    {
        SilnikBazy::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so this one has to
        // stop by itself or it would open a worker without a prepared database.
        if (IsSkipped())
            return;
        // Look-ups report missing entries through the skipped-records file, so a worker with one
        // open must exist before any test body runs.
        OtworzPominiete();
    }
    // Table and column names cannot be bound as SQL parameters, so they are spliced into the text
    // and must be literals from the tests; the id is bound.
    QString Nazwa(const QString& tabela, const QString& kolumnaId, int id)
    {
        return Tekst(u"select Nazwa from %1 where %2 = :Id"_s.arg(tabela, kolumnaId), {{u"Id"_s, id}});
    }
};

TEST(UjednolicJednostke, SpellingsTakeTheirStandardFormOthersStayAsTheyAre)
{
    // The last two pairs show that an unlisted unit keeps its letters: "Karton" is not lowered to
    // "karton", while "KG." loses both its capitals and its dot.
    const std::pair<const char16_t*, const char16_t*> przypadki[] = {
        {u"Szt.", u"szt"}, {u"KG.", u"kg"},        {u"Metry", u"m"},
        {u"MB", u"m.b."},  {u"litr", u"l"},        {u"Komplety", u"kpl."},
        {u"Op.", u"opak"}, {u"karton", u"karton"}, {u"Karton", u"Karton"},
    };
    for (const auto& [wejscie, wynik] : przypadki) {
        // The function changes its argument in place, so each case needs a string of its own to
        // work on.
        QString nazwa = QString::fromUtf16(wejscie);
        TQorAktual::UjednolicJednostke(nazwa);
        EXPECT_EQ(nazwa, QString::fromUtf16(wynik));
    }
}

// A dictionary name's key is its full case folding, whatever letters it holds: plain capitals, Polish and other
// letters that fold to more than one, and every character around the ASCII letters.
TEST(KluczNazwy, IsTheNamesCaseFolding)
{
    const QString przypadki[] = {u""_s,           u"szt."_s,        u"Asortyment 12"_s, u"ABCXYZ@[`{"_s,
                                 u"ŻUREK Łódzki"_s, u"Straße"_s,      u"İstanbul"_s,      u"KG\u212A"_s,
                                 u"\x7f~ 09"_s,  u"Mąka TORUŃSKA"_s};
    for (const QString& nazwa : przypadki)
        EXPECT_EQ(TIndeksNazw::Klucz(nazwa), nazwa.toCaseFolded()) << nazwa.toStdString();
}

TEST_P(SlownikiImportu, ACaseOnlyDifferenceRenamesAssortmentsButNotCategories)
{
    const int as = Wstaw(u"Asort"_s, {{u"Nazwa"_s, u"żywność"_s}});
    const int kat = Wstaw(u"Kategoria"_s, {{u"Nazwa"_s, u"obuwie"_s}});
    // Given the record's current id, the look-up takes the file's spelling into the assortment
    // row; the same call for a category below returns the id and leaves the stored name alone.
    EXPECT_EQ(Praca().ZnajdzAsortyment(u"ŻYWNOŚĆ"_s, as), as);
    EXPECT_EQ(Nazwa(u"Asort"_s, u"AsId"_s, as), u"ŻYWNOŚĆ"_s);
    EXPECT_EQ(Praca().ZnajdzKategorie(u"OBUWIE"_s, kat), kat);
    EXPECT_EQ(Nazwa(u"Kategoria"_s, u"KatId"_s, kat), u"obuwie"_s);
    // Without the current id the list finds it as well, and renames nothing.
    EXPECT_EQ(Praca().ZnajdzAsortyment(u"żywność"_s, -1), as);
    EXPECT_EQ(Nazwa(u"Asort"_s, u"AsId"_s, as), u"ŻYWNOŚĆ"_s);
    // The counter counts added rows, so the rename above leaves it at zero.
    EXPECT_EQ(Praca().PodajLiczniki().DodaneAsortymenty, 0);

    // The run keeps the names it has read and written: the entry is read once, and a later spelling is
    // compared with the last one written.
    EXPECT_EQ(Praca().ZnajdzAsortyment(u"Żywność"_s, as), as);
    EXPECT_EQ(Nazwa(u"Asort"_s, u"AsId"_s, as), u"Żywność"_s);
    // The connection's statement count is compared around the call: an equal count proves that a
    // repeated spelling is answered from memory, with neither a read nor a write.
    const qint64 przed = Baza().GetPolaczenie().GetLiczbaPolecen();
    EXPECT_EQ(Praca().ZnajdzAsortyment(u"Żywność"_s, as), as);
    EXPECT_EQ(Baza().GetPolaczenie().GetLiczbaPolecen(), przed);
    // The comparison must be with "Żywność", written last. Against a spelling remembered from
    // before that write, this name could pass as unchanged and the row would keep the wrong one.
    EXPECT_EQ(Praca().ZnajdzAsortyment(u"ŻYWNOŚĆ"_s, as), as);
    EXPECT_EQ(Nazwa(u"Asort"_s, u"AsId"_s, as), u"ŻYWNOŚĆ"_s);
}

TEST_P(SlownikiImportu, TheFirstOfTwoUnitsDifferingInCaseIsUsed)
{
    Wstaw(u"JM"_s, {{u"Nazwa"_s, u"Kg"_s}, {u"Precyzja"_s, 3}});
    Wstaw(u"JM"_s, {{u"Nazwa"_s, u"KG"_s}, {u"Precyzja"_s, 3}});
    // Which of the two rows comes first is decided by the order of the unit list, not by the order
    // of insertion, so the expected id is taken from the list itself.
    auto lista = TDmQORWDBase::Utworz<TDmQORListaJednostek>(nullptr, false, &Wykazy());
    lista->Wczytaj();
    int pierwsza = -1;
    // The loop ends at the first match, since an id found makes `pierwsza` positive.
    for (int i = 0; i < lista->PodajIlosc() && pierwsza < 0; ++i) {
        lista->UstawPozycje(i);
        if (lista->PodajOpis().compare(u"kg"_s, Qt::CaseInsensitive) == 0)
            pierwsza = lista->PodajId();
    }
    // Without this check a list holding neither row would leave -1, and the look-up's own "not
    // found" would then pass as equal.
    ASSERT_GT(pierwsza, 0);
    EXPECT_EQ(Praca().ZnajdzJednostke(u"kg"_s, -1), pierwsza);
    EXPECT_EQ(Praca().PodajLiczniki().DodaneJednostki, 0);
}

TEST_P(SlownikiImportu, MissingEntriesAreAddedOnlyUnderTheirOptions)
{
    opcje.UstawOpcje(u"ParNoweJednostki"_s, u"0"_s);
    opcje.UstawOpcje(u"ParNoweAsortymenty"_s, u"0"_s);
    opcje.UstawOpcje(u"ParNoweKategorie"_s, u"0"_s);
    // SetUp has already made a worker from the earlier options; the changed ones take effect
    // through a new worker.
    OtworzPominiete();
    TQorAktual& p = Praca();
    EXPECT_EQ(p.ZnajdzJednostke(u"paleta"_s, -1), -1);
    EXPECT_EQ(p.ZnajdzAsortyment(u"Nowy"_s, -1), -1);
    EXPECT_EQ(p.ZnajdzKategorie(u"Nowa"_s, -1), -1);
    // Each refused name leaves one line of its own in the log, as well as the -1 given back.
    EXPECT_EQ(Dziennik(u"Nie ma takiej jednostki"_s).size(), 1);
    EXPECT_EQ(Dziennik(u"Nie ma takiego asortymentu"_s).size(), 1);
    EXPECT_EQ(Dziennik(u"Nie ma takiej kategorii"_s).size(), 1);
    // A failed look-up does not itself count the goods as skipped.
    EXPECT_EQ(p.PodajLiczniki().PominieteTowary, 0);
    EXPECT_EQ(Liczba(u"select count(*) from JM where Nazwa = 'paleta'"_s), 0);
}

TEST_P(SlownikiImportu, ANewUnitHasPrecisionZeroOnlyWhenNamedExactlySzt)
{
    // The cases run in order on one worker: "szt." adds a row with precision 0, "Szt." finds that
    // row, and "karton" adds one with precision 3, so two additions are expected.
    TQorAktual& p = Praca();
    const std::pair<QString, int> przypadki[] = {{u"szt."_s, 0}, {u"Szt."_s, 3}, {u"karton"_s, 3}};
    int dodane = 0;
    for (const auto& [nazwa, precyzja] : przypadki) {
        SCOPED_TRACE(nazwa.toStdString());
        // "szt." and "Szt." are one unit to the look-up: the second finds the first.
        const int id = p.ZnajdzJednostke(nazwa, -1);
        ASSERT_GT(id, 0);
        if (nazwa == u"Szt."_s) {
            EXPECT_EQ(Nazwa(u"JM"_s, u"JMId"_s, id), u"szt."_s);
            // Nothing was added for this spelling, so neither the expected count nor the precision
            // check applies.
            continue;
        }
        ++dodane;
        EXPECT_EQ(Liczba(u"select Precyzja from JM where JMId = :Id"_s, {{u"Id"_s, id}}), precyzja);
    }
    EXPECT_EQ(p.PodajLiczniki().DodaneJednostki, dodane);
    // A fresh run formatting Szt. first adds "szt" with precision 3.
    QString forma = u"Szt."_s;
    // The standard form of "Szt." is "szt" without the dot. That is a different name from the
    // stored "szt.", so a second row is added, and the exact comparison with "szt." gives it
    // precision 3 instead of 0.
    TQorAktual::UjednolicJednostke(forma);
    TQorAktual druga(&Baza(), &Wykazy(), obsluga, opcje);
    const int id = druga.ZnajdzJednostke(forma, -1);
    EXPECT_EQ(Nazwa(u"JM"_s, u"JMId"_s, id), u"szt"_s);
    EXPECT_EQ(Liczba(u"select Precyzja from JM where JMId = :Id"_s, {{u"Id"_s, id}}), 3);
}

TEST_P(SlownikiImportu, ExciseGroupsMatchByNameAndCodeTogether)
{
    opcje.UstawOpcje(u"ParNoweKategorie"_s, u"0"_s);
    const int piwo = Wstaw(u"GrupaAkcyzowa"_s, {{u"Nazwa"_s, u"Piwo"_s}, {u"Kod"_s, u"300"_s}});
    TQorAktual& p = Praca();
    EXPECT_EQ(p.ZnajdzGrupeAkcyzowa(u"PIWO"_s, u"300"_s), piwo);
    // One half of the pair is known and the other is not: first the name with a new code, then the
    // code with a new name. Both are refused and logged, not added, which would leave two groups
    // sharing a name or a code.
    EXPECT_EQ(p.ZnajdzGrupeAkcyzowa(u"Piwo"_s, u"301"_s), -1);
    EXPECT_EQ(p.ZnajdzGrupeAkcyzowa(u"Wino"_s, u"300"_s), -1);
    EXPECT_EQ(Dziennik(u"Para: Nazwa i Kod grupy akcyzowej jest niepoprawna"_s).size(), 2);
    // Neither half is known here, so the pair is free to be added as a new group.
    const int wino = p.ZnajdzGrupeAkcyzowa(u"Wino"_s, u"400"_s);
    EXPECT_GT(wino, piwo);
    EXPECT_EQ(p.PodajLiczniki().DodaneGrupyAkcyzowe, 1);
    EXPECT_EQ(p.ZnajdzGrupeAkcyzowa(u"wino"_s, u"400"_s), wino);
    // An empty name gives -1 even though code 400 now exists.
    EXPECT_EQ(p.ZnajdzGrupeAkcyzowa(QString(), u"400"_s), -1);
}

TEST_P(SlownikiImportu, WeighedCodeFormatsAreFoundOrAddedByNumber)
{
    // The table may hold formats already, so the checks below are relative to this count; a new
    // format's name is numbered one above it.
    const int przed = Liczba(u"select count(*) from KodWazony"_s);
    TQorAktual& p = Praca();
    // The digits before the question marks split into a two-digit prefix and a constant part:
    // 211234 is prefix 21 and four more digits, which is what the row stores as 21 and 4.
    EXPECT_TRUE(p.SprawdzKodWazony(u"211234?????"_s));
    const int po = Liczba(u"select count(*) from KodWazony"_s);
    EXPECT_EQ(Tekst(u"select Nazwa from KodWazony where Prefix = 21 and CzescStala = 4"_s),
              u"KW typ "_s + QString::number(przed + 1));
    // 215678 has the same prefix and the same length of constant part, so it is the same format
    // and adds no row, though the digits differ.
    EXPECT_TRUE(p.SprawdzKodWazony(u"215678?????"_s));
    EXPECT_EQ(Liczba(u"select count(*) from KodWazony"_s), po);
    // Letters where the prefix should be make the code unusable; no format is added for it.
    EXPECT_FALSE(p.SprawdzKodWazony(u"AB12?????"_s));
    EXPECT_EQ(p.PodajLiczniki().DodaneFormatyKodowWazonych, po - przed);
    opcje.UstawOpcje(u"ParNoweKodyWazone"_s, u"0"_s);
    // Split the same way, 22123 is prefix 22 with three more digits, a format not stored yet; with
    // adding switched off the answer is false.
    TQorAktual bezDodawania(&Baza(), &Wykazy(), obsluga, opcje);
    EXPECT_FALSE(bezDodawania.SprawdzKodWazony(u"22123?????"_s));
}

TEST_P(SlownikiImportu, ListParametersKeepTheNumbersOfTheirValues)
{
    auto parametr = TDmQORWDBase::Utworz<TDmQORParametr>(nullptr, &Wykazy());
    parametr->UstawNazwe(u"Kolor"_s);
    for (const QString& t : {u"A"_s, u"B"_s, u"C"_s})
        parametr->DodajWartosc(t);
    const int id = parametr->Zapisz();
    // Loaded again after the save, so that the numbers compared are the ones stored.
    parametr->Wczytaj(id);
    const int numerA = parametr->PodajWartosc(0);
    const int numerC = parametr->PodajWartosc(2);

    TQorAktual& p = Praca();
    // The fields are the name, whether it is a numeric range, the value texts, and the lower and
    // upper bound. The file names C before A, leaves out B and brings a new D: A and C must keep
    // their numbers because goods refer to values by number, B must survive, and D must get a
    // number.
    EXPECT_EQ(p.ZnajdzParametr({u"kolor"_s, false, {u"C"_s, u"A"_s, u"D"_s}}), id);
    EXPECT_EQ(p.PodajNumerWartosci(id, u"A"_s), numerA);
    EXPECT_EQ(p.PodajNumerWartosci(id, u"C"_s), numerC);
    EXPECT_NE(p.PodajNumerWartosci(id, u"B"_s), -1);
    EXPECT_NE(p.PodajNumerWartosci(id, u"D"_s), -1);
    EXPECT_EQ(p.PodajLiczniki().DodaneParametry, 0);

    // The name matches but the stored parameter is a list and the file's is a range. The look-up
    // gives -1 and logs it; it neither converts the parameter nor adds a second one of that name.
    EXPECT_EQ(p.ZnajdzParametr({u"Kolor"_s, true, {}, 1, 5}), -1);
    EXPECT_EQ(Dziennik(u"Istniejący parametr ma inny typ"_s).size(), 1);
    const int rozmiar = p.ZnajdzParametr({u"Rozmiar"_s, true, {}, 30, 50});
    EXPECT_GT(rozmiar, id);
    EXPECT_EQ(p.PodajLiczniki().DodaneParametry, 1);
}

// The writes a call sends, by their statement texts.
QStringList Zapisy(TMSqlPolaczenie& polaczenie, const std::function<void()>& wywolanie)
{
    // Recording covers just this call, so statements sent by the test before or after it do not
    // count.
    polaczenie.SetSpisOczekiwan(true);
    wywolanie();
    const QHash<QString, qint64> spis = polaczenie.GetSpisOczekiwan();
    polaczenie.SetSpisOczekiwan(false);
    // The verbs are matched as whole words, so a column name that merely contains one is not taken
    // for a write.
    static const QRegularExpression Zapis(u"\\b(insert|update|delete)\\b"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList zapisy;
    for (auto i = spis.cbegin(); i != spis.cend(); ++i)
        if (Zapis.match(i.key()).hasMatch())
            zapisy << i.key().simplified();
    return zapisy;
}

TEST_P(SlownikiImportu, AParameterTheFileGivesAsStoredIsNotWrittenAgain)
{
    TQorAktual& p = Praca();
    const int smak = p.ZnajdzParametr({u"Smak"_s, false, {u"pomidorowa"_s, u"ogórkowa"_s}});
    const int gramatura = p.ZnajdzParametr({u"Gramatura"_s, true, {}, 100, 1000});
    ASSERT_GT(smak, 0);
    ASSERT_GT(gramatura, 0);

    // The rows build on each other and must stay in this order: each is compared with what the
    // ones before it stored. The last row changes the upper bound alone, because 50 is already
    // stored by the row before.
    const struct {
        const char* opis;
        TQorAktual::TParametrPliku plik;
        int wynik;
        bool zapis;
    } przypadki[] = {
        {"the same list", {u"smak"_s, false, {u"pomidorowa"_s, u"ogórkowa"_s}}, smak, false},
        {"stored texts alone, in another order", {u"Smak"_s, false, {u"ogórkowa"_s}}, smak, false},
        {"the same range", {u"Gramatura"_s, true, {}, 100, 1000}, gramatura, false},
        {"the other type", {u"Smak"_s, true, {}, 1, 5}, -1, false},
        {"a new value text", {u"Smak"_s, false, {u"pomidorowa"_s, u"żurek"_s}}, smak, true},
        {"a new lower bound", {u"Gramatura"_s, true, {}, 50, 1000}, gramatura, true},
        {"a new upper bound", {u"Gramatura"_s, true, {}, 50, 2000}, gramatura, true},
    };
    for (const auto& przypadek : przypadki) {
        SCOPED_TRACE(przypadek.opis);
        int wynik = 0;
        const QStringList zapisy =
            Zapisy(Baza().GetPolaczenie(), [&] { wynik = p.ZnajdzParametr(przypadek.plik); });
        EXPECT_EQ(wynik, przypadek.wynik);
        // Both directions matter: an unchanged parameter must send no write, and a changed one
        // must send at least one. On failure the statements are printed.
        EXPECT_EQ(!zapisy.isEmpty(), przypadek.zapis) << zapisy.join(u'\n').toStdString();
    }
    EXPECT_EQ(Dziennik(u"Istniejący parametr ma inny typ"_s).size(), 1);
    EXPECT_EQ(p.PodajLiczniki().DodaneParametry, 2);

    // What the changes stored, as a save writes it whole.
    EXPECT_EQ(Liczba(u"select count(*) from ParWartosc where ParId = :P"_s, {{u"P"_s, smak}}), 3);
    // Values are numbered from 0 and their list positions from 1, so "żurek", added third, has
    // number 2 and position 3.
    for (const auto& [tekst, numer] : {std::pair{u"pomidorowa"_s, 0}, {u"ogórkowa"_s, 1}, {u"żurek"_s, 2}})
        EXPECT_EQ(Liczba(u"select count(*) from ParWartosc where ParId = :P and Tekst = :T and Wartosc = :W "
                         "and KolejnoscListy = :K"_s,
                         {{u"P"_s, smak}, {u"T"_s, tekst}, {u"W"_s, numer}, {u"K"_s, numer + 1}}),
                  1)
            << tekst.toStdString();
    // Type 0 is a list of texts; a numeric range has type 1.
    EXPECT_EQ(Liczba(u"select TypPar from Parametr where ParId = :P"_s, {{u"P"_s, smak}}), 0);
    EXPECT_EQ(Liczba(u"select WartMin from Parametr where ParId = :P"_s, {{u"P"_s, gramatura}}), 50);
    EXPECT_EQ(Liczba(u"select WartMax from Parametr where ParId = :P"_s, {{u"P"_s, gramatura}}), 2000);
    // The new text is the parameter's for the goods at once.
    EXPECT_EQ(p.PodajNumerWartosci(smak, u"żurek"_s), 2);
}

TEST_P(SlownikiImportu, TheParameterListIsReadAgainOnlyAfterAWrite)
{
    TQorAktual& p = Praca();
    const int smak = p.ZnajdzParametr({u"Smak"_s, false, {u"pomidorowa"_s}});
    // The caching checked here is about reads inside a transaction, and "Smak" is stored before it
    // begins, so the rollback below does not remove it.
    Baza().StartTransakcji();
    // Looks up a range parameter and returns how many times the parameter list was selected
    // meanwhile. The list is recognised by a piece of its statement text, so a change to that
    // query's wording must be repeated here, or the count falls to zero.
    auto odczytyListy = [&](const QString& nazwa, int& id) {
        polaczenie().SetSpisOczekiwan(true);
        id = p.ZnajdzParametr({nazwa, true, {}, 1, 5});
        qint64 ile = 0;
        const QHash<QString, qint64> spis = polaczenie().GetSpisOczekiwan();
        for (auto i = spis.cbegin(); i != spis.cend(); ++i)
            if (i.key().simplified().contains(u"from Parametr P order by"_s))
                ile += i.value();
        polaczenie().SetSpisOczekiwan(false);
        return ile;
    };
    int id = 0;
    // This call adds the parameter; its read count does not matter, just the id.
    odczytyListy(u"Gramatura"_s, id);
    const int gramatura = id;
    // Another write of the connection: the list is read again and finds the row it added.
    const int kolor = Wstaw(
        u"Parametr"_s, {{u"Nazwa"_s, u"Kolor"_s}, {u"TypPar"_s, 1}, {u"WartMin"_s, 1}, {u"WartMax"_s, 5}});
    EXPECT_GE(odczytyListy(u"kolor"_s, id), 1);
    EXPECT_EQ(id, kolor);
    // Nothing written since: an engine whose transaction sees only its own writes answers from the list read.
    const qint64 ile = odczytyListy(u"Gramatura"_s, id);
    EXPECT_EQ(id, gramatura);
    // A data version of zero means the engine offers nothing to tell whether the data changed, so
    // reading the list again is allowed there and not checked.
    if (polaczenie().PodajWersjeDanych() != 0) {
        EXPECT_EQ(ile, 0);
    }
    // A rollback takes the rows back: the list is read again and the parameter added anew.
    Baza().WycofTransakcji();
    // Counted after the rollback, because the counter is not tied to the transaction: the one more
    // expected is the second adding of "Gramatura".
    const int dodane = p.PodajLiczniki().DodaneParametry;
    EXPECT_GT(p.ZnajdzParametr({u"Gramatura"_s, true, {}, 1, 5}), smak);
    EXPECT_EQ(p.PodajLiczniki().DodaneParametry, dodane + 1);
}

TEST_P(SlownikiImportu, AParameterKeptAsStoredIsLoadedAgainAfterAnotherWriteToItsValues)
{
    TQorAktual& p = Praca();
    const TQorAktual::TParametrPliku plik{u"Smak"_s, false, {u"pomidorowa"_s, u"ogórkowa"_s}};
    const int smak = p.ZnajdzParametr(plik);
    ASSERT_GT(smak, 0);
    // Bound as :P in each of the direct statements below.
    const QVariantMap id{{u"P"_s, smak}};
    Baza().StartTransakcji();
    EXPECT_EQ(p.ZnajdzParametr(plik), smak);
    // Numbers start at 0, so the second text of the list has 1.
    EXPECT_EQ(p.PodajNumerWartosci(smak, u"ogórkowa"_s), 1);

    // Another route renumbers a value: the goods take the stored number.
    Baza().ExecSQL(u"update ParWartosc set Wartosc = 7 where ParId = :P and Tekst = 'ogórkowa'"_s, id);
    EXPECT_EQ(p.ZnajdzParametr(plik), smak);
    EXPECT_EQ(p.PodajNumerWartosci(smak, u"ogórkowa"_s), 7);
    EXPECT_EQ(p.PodajPierwszaWartosc(smak), 0);

    // Another route deletes a value the file lists: the look-up writes it again.
    Baza().ExecSQL(u"delete from ParWartosc where ParId = :P and Tekst = 'pomidorowa'"_s, id);
    EXPECT_EQ(p.ZnajdzParametr(plik), smak);
    EXPECT_EQ(Liczba(u"select count(*) from ParWartosc where ParId = :P and Tekst = 'pomidorowa'"_s, id), 1);
    // The text gets a number again, but which one is left open here.
    EXPECT_NE(p.PodajNumerWartosci(smak, u"pomidorowa"_s), -1);
    EXPECT_EQ(p.PodajNumerWartosci(smak, u"ogórkowa"_s), 7);
    // The first value is now "ogórkowa" with its number 7, since the rewritten text no longer
    // stands ahead of it.
    EXPECT_EQ(p.PodajPierwszaWartosc(smak), 7);
    // A repeated look-up must not reorder the values.
    EXPECT_EQ(p.ZnajdzParametr(plik), smak);
    EXPECT_EQ(p.PodajPierwszaWartosc(smak), 7);

    // A rollback takes the transaction's writes back: the numbers are the stored ones again.
    Baza().WycofTransakcji();
    Baza().StartTransakcji();
    // What the worker loaded inside the undone transaction, 7 included, must be dropped:
    // "pomidorowa" is 0 and "ogórkowa" 1 once more.
    EXPECT_EQ(p.ZnajdzParametr(plik), smak);
    EXPECT_EQ(p.PodajNumerWartosci(smak, u"pomidorowa"_s), 0);
    EXPECT_EQ(p.PodajNumerWartosci(smak, u"ogórkowa"_s), 1);
    Baza().WycofTransakcji();
}

TEST_P(SlownikiImportu, AMissingVatRateIsAddedUnderItsOption)
{
    TQorAktual& p = Praca();
    // The result is true when the rate cannot be used, the opposite sense to SprawdzKodWazony. A
    // rate just added therefore gives false, as does one found by the second call, which adds
    // nothing more.
    EXPECT_FALSE(p.SprawdzStawkeVat(800));
    EXPECT_EQ(Liczba(u"select count(*) from Vat where Stawka = 800"_s), 1);
    EXPECT_EQ(p.PodajLiczniki().DodaneStawkiVat, 1);
    EXPECT_FALSE(p.SprawdzStawkeVat(800));
    EXPECT_EQ(p.PodajLiczniki().DodaneStawkiVat, 1);
    opcje.UstawOpcje(u"ParNoweStawki"_s, u"0"_s);
    TQorAktual bezDodawania(&Baza(), &Wykazy(), obsluga, opcje);
    // The rate is absent and may not be added, hence true.
    EXPECT_TRUE(bezDodawania.SprawdzStawkeVat(1300));
}

TEST_P(SlownikiImportu, WarehousesAndCountriesAreFoundButNeverAdded)
{
    const int mag = Wstaw(u"Magazyn"_s, {{u"Nazwa"_s, u"sklep"_s}});
    const int kraj = Wstaw(u"Kraj"_s, {{u"Kod"_s, u"DE"_s}, {u"Nazwa"_s, u"niemcy"_s}});
    TQorAktual& p = Praca();
    EXPECT_EQ(p.ZnajdzMagazyn(u"SKLEP"_s, mag), mag);
    // A warehouse takes the file's spelling as an assortment does, whereas a country keeps its
    // stored name.
    EXPECT_EQ(Nazwa(u"Magazyn"_s, u"MagId"_s, mag), u"SKLEP"_s);
    EXPECT_EQ(p.ZnajdzKraj(u"Niemcy"_s, kraj), kraj);
    EXPECT_EQ(Nazwa(u"Kraj"_s, u"KrajId"_s, kraj), u"niemcy"_s);
    // A contractor's own country keeps it even when an earlier country bears the same name.
    const int drugi = Wstaw(u"Kraj"_s, {{u"Kod"_s, u"D2"_s}, {u"Nazwa"_s, u"NIEMCY"_s}});
    // A new worker, because the first one may answer from the countries it read before this row
    // was added.
    TQorAktual ponownie(&Baza(), &Wykazy(), obsluga, opcje);
    EXPECT_EQ(ponownie.ZnajdzKraj(u"Niemcy"_s, drugi), drugi);
    // Without a current id the name decides, and the earlier of the two rows wins.
    EXPECT_EQ(ponownie.ZnajdzKraj(u"Niemcy"_s, -1), kraj);
    EXPECT_EQ(p.ZnajdzMagazyn(u"Hurtownia"_s, -1), -1);
    EXPECT_EQ(p.ZnajdzKraj(u"Francja"_s, -1), -1);
    EXPECT_EQ(Dziennik(u"W bazie nie ma takiego magazynu"_s).size(), 1);
    EXPECT_EQ(Dziennik(u"W bazie nie ma takiego kraju"_s).size(), 1);
    // A deleted country is not in the country list a name is sought in; a contractor's own keeps it.
    const int usuniety = Wstaw(u"Kraj"_s, {{u"Kod"_s, u"XX"_s}, {u"Nazwa"_s, u"Dawny kraj"_s}, {u"Aktywny"_s, 0}});
    TQorAktual zUsunietym(&Baza(), &Wykazy(), obsluga, opcje);
    EXPECT_EQ(zUsunietym.ZnajdzKraj(u"Dawny kraj"_s, -1), -1);
    EXPECT_EQ(zUsunietym.ZnajdzKraj(u"Dawny kraj"_s, usuniety), usuniety);
}

// A TEST_P body gives no test to run until its suite is instantiated.
TRELVO_NA_OBU_SILNIKACH(SlownikiImportu);

} // namespace
