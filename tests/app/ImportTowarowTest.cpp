#include "app/engine/ImportTowarow.h"
#include "app/engine/KodowanieTekstu.h"
#include "app/engine/PartiaZapisow.h"
#include "app/engine/StanBuf.h"
#include "app/engine/StanRec.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/ImportTowarowTestowy.h"
#include "tests/app/PorownanieImportow.h"
#include "tests/support/SeparatorDziesietny.h"
#include "tests/support/SzczytPamieci.h"
#include "tests/support/TestDatabase.h"

#include <QFileInfo>

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

using namespace ImportTowarowTest_detail;

// A field of 8 MB of any kind a record looks a key up by, or refuses, is noted by its start and its length,
// in the log and in the skipped-records file alike, which take a short line of it, and the run holds few
// copies of it: a key longer than its column holds on the engine is not sent to be looked for. Record by
// record the records decide as in batches. A producer's NIP just past a whole quote, and a whole number,
// are quoted so as well.
TEST_P(ImportTowarow, LongFieldsItRefusesAreNotedByTheirStartAndLength)
{
    TPrzywrocPartie przywroc;
    const qsizetype dlugosc = 8 << 20;
    const QString cyfry(dlugosc, u'5');
    const QString cytatCyfr =
        u"%1… (początek wartości o długości %2 znaków)"_s.arg(QString(100, u'5')).arg(dlugosc);
    const QString dlugie = QString(dlugosc, u'7') + u'x';
    const QString litery(dlugosc, u'A');
    const QString przycieteLitery(120, u'A');
    const struct {
        int Pole;
        QString Wartosc;
        QStringList Wiersze;
        QString Kod = u"100001"_s;
        QString Nazwa = u"Chleb"_s;
    } przypadki[] = {
        {20,
         dlugie,
         {u"100001 | Chleb | Pole 020 „Cena hurtowa”: „%1…” (początek wartości o długości %2 znaków) nie "
          u"jest liczbą"_s.arg(QString(100, u'7'))
              .arg(dlugosc + 1)}},
        {0,
         dlugie,
         {u"%1… (początek wartości o długości %2 znaków) | Chleb | Błąd w kodzie głównym towaru: %1… "
          u"(początek wartości o długości %2 znaków)"_s.arg(QString(100, u'7'))
              .arg(dlugosc + 1)}},
        {0, cyfry, {cytatCyfr + u" | Chleb | Błąd w kodzie głównym towaru: "_s + cytatCyfr}},
        {28,
         u"("_s + cyfry + u"||X|0|1|1)"_s,
         {u"100001 | Chleb | Błąd w kodzie dodatkowym: "_s + cytatCyfr}},
        {33, cyfry, {u"100001 | Chleb | Brak kontrahenta z NIPem "_s + cytatCyfr}},
        {34, u"("_s + cyfry + u")"_s, {u"100001 | Chleb | Brak kontrahenta z NIPem "_s + cytatCyfr}},
        {1,
         litery,
         {u"100001 | "_s + przycieteLitery + u" | Tekst pola 'Nazwa towaru' skrócono do 120 znaków"_s}},
        {2, litery, {}},
        {25, litery, {u"100001 | Chleb | Tekst pola 'Asortyment' skrócono do 120 znaków"_s}},
        // A goods item of its own: the cases before store 100001 and its name.
        {33,
         QString(300, u'7') + u'x',
         {u"100003 | Bułka | Brak kontrahenta z NIPem %1… (początek wartości o długości 301 znaków)"_s.arg(
             QString(100, u'7'))},
         u"100003"_s,
         u"Bułka"_s},
        // A whole number.
        {24,
         dlugie,
         {u"100004 | Rogal | Pole 024 „Stawka VAT”: „%1…” (początek wartości o długości %2 znaków) nie jest "
          u"liczbą całkowitą"_s.arg(QString(100, u'7'))
              .arg(dlugosc + 1)},
         u"100004"_s,
         u"Rogal"_s},
    };
    for (const bool poRekordzie : {false, true}) {
        TPartiaZapisow::RekordyWPartii = poRekordzie ? 1 : TPartiaZapisow::DomyslnieRekordyWPartii;
        TPartiaZapisow::BuforOdczytow = TPartiaZapisow::BezOczekiwan = !poRekordzie;
        for (const auto& p : przypadki) {
            SCOPED_TRACE(testing::Message()
                         << "pole " << p.Pole << (poRekordzie ? ", rekord po rekordzie" : ""));
            std::map<int, QString> pola{{0, p.Kod}, {1, p.Nazwa}};
            pola[p.Pole] = p.Wartosc;
            ZapiszBajty(katalog.filePath(u"import.txt"_s),
                        (Towar(pola[0], pola[1], pola) + u"\r\n"_s).toUtf8());
            pola.clear();
            opcje.BiezacyPlType = 7;
            const TSzczytPamieci szczyt;
            Uruchom(TQorAktual::PlikWlasny, katalog.filePath(u"import.txt"_s), {}, {});
            const qint64 pamiec = szczyt.PonadPoczatek();
            QStringList wiersze = Pominiete();
            // The goods item a case before stored keeps all else, and the run says so too.
            wiersze.removeIf([](const QString& w) { return w.endsWith(u" | Bez zmian"_s); });
            EXPECT_EQ(wiersze, p.Wiersze);
            EXPECT_LT(QFileInfo(praca->PodajPlikPominietych()).size(), 1024);
            // About five times the field's bytes: the line read, the field cut out of it, one key made of it.
            // Under AddressSanitizer the freed blocks it holds back count as resident: not asked there.
#if !defined(__SANITIZE_ADDRESS__)
            EXPECT_LT(pamiec, 6 * (dlugosc >> 20));
#else
            (void)pamiec;
#endif
        }
    }
}

// An id another program stored past the 32 bits ids have (SQLite keeps any whole number; PostgreSQL's integer
// columns refuse it) stops the goods import before its first record as a database error does, and says which
// table, column and row it cannot read.
TEST_P(ImportTowarow, AnIdPastThirtyTwoBitsStopsTheRunNamingItsTableColumnAndRow)
{
    if (GetParam() != TSilnikBazy::SQLite)
        GTEST_SKIP() << "PostgreSQL's integer columns hold no such id";
    PrzygotujKrotkieLinie();
    const int kategoria = Wstaw(u"Kategoria"_s, {{u"Nazwa"_s, u"Ogólna"_s}});
    const int parametr = Wstaw(u"Parametr"_s, {{u"Nazwa"_s, u"Kolor"_s}, {u"TypPar"_s, 0}});
    const int towar = Wstaw(u"Towar"_s, {{u"Kod"_s, u"100001"_s}, {u"Nazwa"_s, u"Stary"_s}});
    const QString towary = u"Towar set KatId = %1 where TowId = "_s + QString::number(towar);
    const QString kategorie = u"Kategoria set KatId = %1 where Nazwa = 'Ogólna'"_s;
    const QString parametry = u"Parametr set ParId = %1 where Nazwa = 'Kolor'"_s;
    struct TPrzypadek {
        const char* Opis;
        QString Zmiana;
        QString Przywrocenie;
        QString Komunikat;
    } const przypadki[] = {
        {"a goods item's category", towary.arg(u"3000000000"_s), towary.arg(u"null"_s),
         u"tabela Towar, kolumna KatId, wiersz TowId = %1"_s.arg(towar)},
        {"a category's id", kategorie.arg(u"3000000000"_s), kategorie.arg(kategoria),
         u"tabela Kategoria, kolumna KatId, wiersz KatId = 3000000000"_s},
        {"a parameter's id", parametry.arg(u"-3000000000"_s), parametry.arg(parametr),
         u"tabela Parametr, kolumna ParId, wiersz ParId = -3000000000"_s},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        Baza().ExecSQL(u"update "_s + p.Zmiana);
        Importuj({Towar(u"100002"_s, u"Nowy"_s)});
        EXPECT_EQ(praca->PodajBladPracy(), u"Liczba poza zakresem liczb całkowitych: "_s + p.Komunikat);
        EXPECT_EQ(Liczniki().DodaneTowary, 0);
        Baza().ExecSQL(u"update "_s + p.Przywrocenie);
    }
    Importuj({Towar(u"100002"_s, u"Nowy"_s)});
    EXPECT_TRUE(praca->PodajBladPracy().isEmpty()) << praca->PodajBladPracy().toStdString();
}

TEST_P(ImportTowarow, PassesOverLinesThatAreNoRecordsAndCountsTheHeader)
{
    Importuj({Linia({{0, u"Kod towaru"_s}, {1, u"Nazwa towaru"_s}, {2, u"Skrót (nazwa na kasach)"_s},
                     {3, u"Typ towaru"_s}}),
              {}, u"#100001"_s, u"//100002"_s, Towar(u"100003"_s, u"Chleb"_s), Towar(u"100004"_s, u"Bułka"_s)});
    ASSERT_TRUE(praca->PodajBladPracy().isEmpty()) << praca->PodajBladPracy().toStdString();
    ASSERT_EQ(rekordy.size(), 2u);
    EXPECT_EQ(rekordy[0].Nr, 2);
    EXPECT_EQ(rekordy[1].Nr, 3);
    EXPECT_EQ(Kody(), QStringList({u"100003"_s, u"100004"_s}));
    EXPECT_TRUE(rekordy[0].Nowy);
    EXPECT_EQ(Liczniki().DodaneTowary, 2);
    EXPECT_EQ(Liczba(u"select count(*) from Towar"_s), 2);
    // The first run adds the missing dictionaries' defaults and a warehouse.
    EXPECT_EQ(Tekst(u"select Nazwa from Magazyn"_s), u"Magazyn nr 1"_s);
    EXPECT_TRUE(obsluga.Pytania.filter(u"Liczba pól"_s).isEmpty());
}

TEST_P(ImportTowarow, FieldCountQuestionIgnoreRetryAbort)
{
    const QString krotka = QStringList{u"100002"_s, u"Krótki"_s}.join(u'\t');
    const struct {
        int odpowiedz;
        QStringList kody;
    } przypadki[] = {
        {Zignoruj, {u"100001"_s, u"100002"_s, u"100003"_s, u"100004"_s}},
        {Ponow, {u"100001"_s, u"100004"_s}},
        {Przerwij, {u"100001"_s}},
    };
    for (const auto& p : przypadki) {
        obsluga.Pytania.clear();
        obsluga.Odpowiedz = [&](const QString& tekst, const QString&, int flagi) {
            if (!tekst.startsWith(u"Liczba pól"_s))
                return 1;
            EXPECT_EQ(flagi, 0x22);
            return p.odpowiedz;
        };
        Baza().ExecSQL(u"delete from Towar"_s);
        Importuj({Towar(u"100001"_s, u"A"_s), krotka, QString(krotka).replace(u"2"_s, u"3"_s),
                  Towar(u"100004"_s, u"B"_s)});
        EXPECT_EQ(Kody(), p.kody) << p.odpowiedz;
        // The question names the number the line would take; a line passed over takes none, so the next
        // short line is asked about under the same number and the last line is record 2.
        const QStringList pytania = obsluga.Pytania.filter(u"Liczba pól"_s);
        EXPECT_EQ(pytania.value(0),
                  u"Uwaga: Liczba pól w rekordzie 2 wynosi 2, deklarowana liczba pól wynosi 79."_s);
        // After Ignore nothing is asked again; a dropped line is not skipped.
        EXPECT_EQ(pytania.size(), p.odpowiedz == Ponow ? 2 : 1);
        if (p.odpowiedz == Ponow) {
            EXPECT_EQ(pytania.value(1),
                      u"Uwaga: Liczba pól w rekordzie 2 wynosi 2, deklarowana liczba pól wynosi 79."_s);
            EXPECT_EQ(rekordy.back().Nr, 2);
        }
        EXPECT_EQ(Liczniki().PominieteTowary, 0);
        // Only Abort stops the run, and its end says so.
        EXPECT_EQ(obsluga.Linie().mid(poczatekDziennika).contains(u"Przerwano na życzenie operatora"_s),
                  p.odpowiedz == Przerwij);
    }
    EXPECT_EQ(Pominiete(), QStringList());
}

TEST_P(ImportTowarow, ShortLinesPassedOverAreNotCountedInTheRange)
{
    obsluga.Odpowiedz = [](const QString&, const QString&, int) { return Ponow; };
    const QString krotka = QStringList{u"100009"_s, u"Krótki"_s}.join(u'\t');
    QStringList linie;
    for (int i = 1; i <= 8; ++i)
        linie << (i == 3 || i == 5 ? krotka
                                   : Towar(QString::number(100000 + i), u"Towar "_s + QString::number(i)));
    opcje.BiezacyOdLinii = 2;
    opcje.BiezacyDoLinii = 6;
    Importuj(linie);
    // Records 2 to 6 are lines 2, 4, 6, 7 and 8.
    EXPECT_EQ(Kody(), QStringList({u"100002"_s, u"100004"_s, u"100006"_s, u"100007"_s, u"100008"_s}));
    EXPECT_EQ(
        obsluga.Pytania.filter(u"Liczba pól"_s),
        QStringList({u"Uwaga: Liczba pól w rekordzie 3 wynosi 2, deklarowana liczba pól wynosi 79."_s,
                     u"Uwaga: Liczba pól w rekordzie 4 wynosi 2, deklarowana liczba pól wynosi 79."_s}));
}

TEST_P(ImportTowarow, RangeRunsItsRecordsAndTheInputsEndEndsTheRun)
{
    QStringList linie;
    for (int i = 1; i <= 7; ++i)
        linie << Towar(QString::number(100000 + i), u"Towar "_s + QString::number(i));
    opcje.BiezacyOdLinii = 3;
    opcje.BiezacyDoLinii = 5;
    Importuj(linie);
    EXPECT_EQ(Kody(), QStringList({u"100003"_s, u"100004"_s, u"100005"_s}));
    EXPECT_EQ(rekordy.front().Nr, 3);

    // A range past the end of the file ends with the file.
    opcje.BiezacyOdLinii = 6;
    opcje.BiezacyDoLinii = 20;
    Importuj(linie);
    EXPECT_EQ(Kody(), QStringList({u"100006"_s, u"100007"_s}));
}

// A batch's look-ups are planned from the statistics of the tables they read: the goods' tables are analysed
// as a run fills them, so that a run into tables never analysed finds its rows by their indexes.
TEST_P(ImportTowarow, TheGoodsTablesAreAnalysedAsARunFillsThem)
{
    if (GetParam() != TSilnikBazy::PostgreSQL)
        GTEST_SKIP() << "the embedded engine plans each statement as it prepares it";
    QStringList linie;
    for (int i = 0; i < 501; ++i)
        linie << Towar(QString::number(100000 + i), u"Towar "_s + QString::number(i));
    Importuj(linie);
    EXPECT_EQ(Liczba(u"select count(*) from Towar"_s), 501);
    // Never analysed reads -1; the first batch's 500 goods once it is.
    EXPECT_GE(Liczba(u"select cast(reltuples as integer) from pg_class where relname = 'towar'"_s), 500);
    // Every table a batch reads a goods item's rows from by its id, those these records leave empty too: a
    // later run finds each with its statistics, not read whole for every batch's ids.
    for (const QString& tabela :
         {u"istw"_s, u"koddod"_s, u"notatki"_s, u"towwartosc"_s, u"towakcyza"_s, u"subsys"_s, u"towstraty"_s,
          u"towstratydlasklepu"_s, u"powiazanie"_s, u"kastow"_s})
        EXPECT_GE(
            Liczba(u"select cast(reltuples as integer) from pg_class where relname = '"_s + tabela + u"'"_s),
            0)
            << tabela.toStdString();
}

TEST_P(ImportTowarow, LongRunsLogEachTenPerCentOnce)
{
    // Short codes: every record is counted and rejected at once.
    for (const int liczba : {5000, 5001}) {
        Importuj(QStringList(liczba, Towar(u"1"_s, u"x"_s)));
        QStringList procenty;
        for (const QString& linia : obsluga.Linie().mid(poczatekDziennika))
            if (linia.endsWith(u'%'))
                procenty << linia;
        EXPECT_EQ(procenty.size(), liczba == 5000 ? 0 : 10) << liczba;
        EXPECT_EQ(procenty.value(9), liczba == 5000 ? QString() : u"100%"_s);
        EXPECT_EQ(Liczniki().PominieteTowary, liczba);
    }
}

TEST_P(ImportTowarow, DbaseFileWithoutAMappedFieldReadsNoRecord)
{
    opcje.BiezacyPlType = 1;
    Uruchom(TQorAktual::PlikDbf, QStringLiteral(TRELVO_TEST_DATA "/towary_import.dbf"), {},
            {u"000KOD"_s, u"001OPIS"_s});
    EXPECT_TRUE(rekordy.empty());
    EXPECT_EQ(obsluga.Pytania.filter(u"W importowanym pliku brak pola: OPIS"_s).size(), 1);
    EXPECT_EQ(Liczba(u"select count(*) from Towar"_s), 0);
}

TEST_P(ImportTowarow, StatusFilterAndRecordsWithoutCode)
{
    const struct {
        const char* jakie;
        const char* bezKodu;
        QString status;
        QString kod;
        QString linia; // the skipped-records line, empty when the record goes on
    } przypadki[] = {
        {"2", "1", u"0"_s, u"100001"_s, u"100001 | Chleb | Towar usunięty"_s},
        {"2", "1", u"1"_s, u"100001"_s, {}},
        // Only an exact "1" is active: an empty status and a padded "1" are deleted.
        {"2", "1", u""_s, u"100001"_s, u"100001 | Chleb | Towar usunięty"_s},
        {"2", "1", u" 1"_s, u"100001"_s, u"100001 | Chleb | Towar usunięty"_s},
        {"3", "1", u""_s, u"100001"_s, {}},
        {"3", "1", u"1"_s, u"100001"_s, u"100001 | Chleb | Towar aktywny"_s},
        {"3", "1", u"0"_s, u"100001"_s, {}},
        {"1", "1", u"0"_s, u"100001"_s, {}},
        // The filter comes before the code.
        {"2", "1", u"0"_s, {}, u" | Chleb | Towar usunięty"_s},
        {"1", "1", u"1"_s, {}, u" | Chleb | Brak kodu"_s},
        // A code of a blank is no missing code: it fails as a code.
        {"1", "1", u"1"_s, u" "_s, u" | Chleb | Błąd w kodzie głównym towaru:"_s},
    };
    for (const auto& p : przypadki) {
        opcje.UstawOpcje(u"ParJakieTowary"_s, QString::fromLatin1(p.jakie));
        opcje.UstawOpcje(u"ParTowarBezKodu"_s, QString::fromLatin1(p.bezKodu));
        opcje.UstawOpcje(u"ParKodyZawierajaceLitery"_s, u"0"_s);
        Baza().ExecSQL(u"delete from Towar"_s);
        Importuj({Towar(p.kod, u"Chleb"_s, {{78, p.status}})});
        const QStringList pominiete = Pominiete();
        if (p.linia.isEmpty()) {
            EXPECT_EQ(pominiete, QStringList()) << pominiete.join(u'\n').toStdString();
            EXPECT_EQ(rekordy.size(), 1u);
        } else {
            EXPECT_EQ(pominiete.value(0).trimmed(), p.linia.trimmed()) << pominiete.value(0).toStdString();
            EXPECT_EQ(Liczniki().PominieteTowary, 1);
        }
    }

    // Without field 78 in the run nothing is filtered.
    opcje.PolaPlikuTow[78] = 0;
    opcje.UstawOpcje(u"ParJakieTowary"_s, u"2"_s);
    Importuj({Towar(u"100002"_s, u"Bułka"_s, {{78, u"0"_s}})});
    EXPECT_EQ(Kody(), QStringList{u"100002"_s});
}

TEST_P(ImportTowarow, OnlyAStatusOfExactlyOneKeepsAStoredItemActive)
{
    // Deleting goods that are free of stock, when deleted goods are not restored.
    opcje.UstawOpcje(u"ParPrzywrocUsuniety"_s, u"0"_s);
    Importuj({Towar(u"100001"_s, u"Chleb"_s, {{78, u"1"_s}})});
    EXPECT_EQ(Liczba(u"select Aktywny from Towar where Kod = '100001'"_s), 1);
    // The status is compared exactly: a blank beside the 1, an empty status (a short line's missing field)
    // and any other text delete the goods item as "0" does.
    for (const QString& status : {u"0"_s, u" 1"_s, u"1 "_s, u""_s, u"x"_s}) {
        Baza().ExecSQL(u"update Towar set Aktywny = 1 where Kod = '100001'"_s);
        Importuj({Towar(u"100001"_s, u"Chleb żytni"_s, {{78, status}})});
        EXPECT_EQ(Liczba(u"select Aktywny from Towar where Kod = '100001'"_s), 0) << status.toStdString();
    }
}

TEST_P(ImportTowarow, OwnCodeForARecordWithoutCode)
{
    opcje.UstawOpcje(u"ParTowarBezKodu"_s, u"2"_s);
    // Under the default short-code bound the numbering's codes are added all the same; an outside code as
    // short is not, unless it is the one the numbering would give next.
    Importuj({Towar({}, u"Chleb"_s), Towar({}, u"Bułka"_s), Towar(u"1007"_s, u"Rogal"_s)});
    ASSERT_EQ(rekordy.size(), 2u) << Pominiete().join(u'\n').toStdString();
    EXPECT_EQ(Liczniki().DodaneTowary, 2);
    EXPECT_EQ(Tekst(u"select Kod from Towar where Nazwa = 'Chleb'"_s), u"1001"_s);
    EXPECT_EQ(Tekst(u"select Kod from Towar where Nazwa = 'Bułka'"_s), u"1002"_s);
    EXPECT_EQ(Pominiete(), QStringList({u"1007 | Rogal | Kod krótki"_s}));

    Importuj({Towar({}, u"Kajzerka"_s), Towar(u"100005"_s, u"Bagietka"_s)});
    ASSERT_EQ(rekordy.size(), 2u) << Pominiete().join(u'\n').toStdString();
    EXPECT_EQ(rekordy[0].Kod, u"1003"_s);
    EXPECT_EQ(rekordy[1].Kod, u"100005"_s);

    // A short code stored from outside (taken while no code was short) is no own code for being stored: the
    // numbering, which fills its range upward from 1001, never reached it. Those it gave still come back.
    opcje.UstawOpcje(u"ParKodyKrotkie"_s, {});
    Importuj({Towar(u"5000"_s, u"Obcy"_s)});
    ASSERT_EQ(rekordy.size(), 1u) << Pominiete().join(u'\n').toStdString();
    opcje.UstawOpcje(u"ParKodyKrotkie"_s, u"10000"_s);
    Importuj({Towar(u"5000"_s, u"Obcy drugi"_s), Towar(u"1002"_s, u"Bułka razowa"_s)});
    EXPECT_EQ(Pominiete(), QStringList({u"5000 | Obcy drugi | Kod krótki"_s}));
    EXPECT_EQ(Tekst(u"select Nazwa from Towar where Kod = '5000'"_s), u"Obcy"_s);
    EXPECT_EQ(Tekst(u"select Nazwa from Towar where Kod = '1002'"_s), u"Bułka razowa"_s);
}

TEST_P(ImportTowarow, StopAskedAtARecordEndsTheRunWithoutALineForIt)
{
    QStringList linie;
    for (int i = 1; i <= 5; ++i)
        linie << Towar(QString::number(100000 + i), u"Towar "_s + QString::number(i));
    for (const int odpowiedz : {Nie, Tak}) {
        Baza().ExecSQL(u"delete from Towar"_s);
        obsluga.Pytania.clear();
        obsluga.Odpowiedz = [&](const QString& tekst, const QString&, int) {
            return tekst == u"Czy na pewno chcesz przerwać aktualizację?"_s ? odpowiedz : 1;
        };
        // The operator presses stop while record 2 is worked on.
        obserwator = [this](TImportTowarow& imp) {
            if (imp.NumerRekordu() == 2)
                praca->UstawStan(TQorAktual::StanPrzerwij);
        };
        Importuj(linie);
        EXPECT_EQ(obsluga.Pytania.filter(u"przerwać"_s).size(), 1);
        if (odpowiedz == Nie) {
            EXPECT_EQ(rekordy.size(), 5u);
            EXPECT_TRUE(praca->PodajBladPracy().isEmpty());
        } else {
            EXPECT_EQ(rekordy.size(), 2u);
            EXPECT_EQ(praca->PodajBladPracy(), u"Przerwa na życzenie użytkownika"_s);
            EXPECT_EQ(Pominiete(), QStringList());
            EXPECT_EQ(Liczniki().DodaneTowary, 2);
            EXPECT_FALSE(Dziennik(u"Liczba dodanych towarów "_s).isEmpty());
            EXPECT_TRUE(obsluga.Linie().mid(poczatekDziennika).contains(u"Przerwano na życzenie operatora"_s));
            // The box says where: the record the stop was asked at, by its code, and the rest not read. The
            // operator's own stop is no error: the box bears his stop question's caption.
            EXPECT_TRUE(obsluga.Pytania.filter(u"BŁĄD"_s).isEmpty())
                << obsluga.Pytania.join(u'\n').toStdString();
            EXPECT_EQ(
                obsluga.Pytania.filter(u"Przerwa na życzenie"_s),
                QStringList{u"Przerwano...: Przerwa na życzenie użytkownika. Przerwano na rekordzie 3 (kod "
                            u"100003): ten rekord i dalsza część pliku nie zostały wczytane."_s});
        }
    }
    obserwator = {};
}

// Abort asked on the goods card of a record ends the run at that record: the box names it, as the progress
// window's record number does.
TEST_P(ImportTowarow, AbortOnTheGoodsCardNamesTheRecordTheProgressShows)
{
    opcje.UstawOpcje(u"ParTowarBezNazwy"_s, u"3"_s);
    obsluga.Edycja = [](TDmQORElement&) { return false; };
    obsluga.Odpowiedz = [](const QString& tekst, const QString&, int) {
        return tekst == u"Zignorować ten towar? Jesteś pewny?"_s ? 3 : 1;
    };
    Importuj({Towar(u"100001"_s, {}, {{25, u"Pieczywo nowe"_s}})});
    obsluga.Edycja = {};
    EXPECT_EQ(obsluga.Pytania.filter(u"Koniec: "_s),
              QStringList{u"Koniec: Aktualizacja przerwana przez operatora na rekordzie 1 (kod 100001): ten rekord "
                          u"i dalsza część pliku nie zostały wczytane."_s});
    int pozycja = -1;
    for (const TObslugaTestowa::TKomunikat& k : obsluga.Komunikaty)
        if (k.Nr == 3 && k.Stan == 2)
            pozycja = k.Wartosc;
    EXPECT_EQ(pozycja, 1);
    EXPECT_EQ(Liczba(u"select count(*) from Towar"_s), 0);
}

TEST_P(ImportTowarow, CodeChecksRejectWithTheirReasons)
{
    Importuj({Towar(u"100001"_s, u"Chleb"_s, {{28, u"(200001||||1|1)"_s}})});
    ASSERT_EQ(Liczniki().DodaneTowary, 1);
    opcje.UstawOpcje(u"ParTowarZTaSamaNazwa"_s, u"2"_s);
    const struct {
        QString kod;
        std::map<QString, QString> opcje;
        QString powod; // empty: the record goes on
    } przypadki[] = {
        {u"9999"_s, {}, u"Kod krótki"_s},
        {u"00042"_s, {}, u"Kod krótki"_s},
        {u"10000"_s, {}, {}},
        {u"7"_s, {{u"ParKodyKrotkie"_s, u"5"_s}}, {}},
        {u"012345"_s, {{u"ParKodyZaczynajaceSieOdZera"_s, u"0"_s}}, u"Kod zaczyna się od zera"_s},
        {u"21????"_s, {}, u"Kod ważony"_s},
        {u"12a456"_s, {}, u"Błąd w kodzie głównym towaru: 12a456"_s},
        {u"200001"_s, {}, u"Kod tego towaru jest uzywany jako kod dodatkowy"_s}, // before the name is taken
        {u"100001"_s,
         {{u"ParAktualTow"_s, u"0"_s},
          {u"ParNoweArtykuly"_s, u"0"_s},
          {u"ParNoweAsortymenty"_s, u"0"_s},
          {u"ParNoweJednostki"_s, u"0"_s},
          {u"ParNoweStawki"_s, u"0"_s}},
         u"Towar o tym kodzie już jest w bazie"_s},
        {u"100009"_s,
         {{u"ParNoweTowary"_s, u"0"_s},
          {u"ParNoweArtykuly"_s, u"0"_s},
          {u"ParNoweAsortymenty"_s, u"0"_s},
          {u"ParNoweJednostki"_s, u"0"_s},
          {u"ParNoweStawki"_s, u"0"_s}},
         u"Towaru o tym kodzie nie ma w bazie"_s},
        // Check digits of EAN-13 and EAN-8 codes, both checks on by default.
        {u"5901234123457"_s, {}, {}},
        {u"5901234123450"_s, {}, u"Błąd sumy kontrolnej"_s},
        {u"96385074"_s, {}, {}},
        {u"96385070"_s, {}, u"Błąd sumy kontrolnej"_s},
        // Last: the run leaves the check off for the database's module.
        {u"5901234123451"_s, {{u"ParSprawdzCyfreKontrolna"_s, u"0"_s}}, {}},
    };
    const TOpcjeUruchomienia domyslne = opcje;
    for (const auto& p : przypadki) {
        opcje = domyslne;
        for (const auto& [klucz, wartosc] : p.opcje)
            opcje.UstawOpcje(klucz, wartosc);
        Importuj({Towar(p.kod, u"Bułka"_s)});
        const QString opis = p.kod + u" "_s + p.powod;
        if (p.powod.isEmpty()) {
            EXPECT_EQ(Pominiete(), QStringList()) << Pominiete().join(u'\n').toStdString();
            EXPECT_EQ(rekordy.size(), 1u) << opis.toStdString();
        } else {
            const QString nazwa = p.powod.startsWith(u"Kod tego"_s) ? QString() : u"Bułka"_s;
            EXPECT_EQ(Pominiete().value(0), p.kod + u" | "_s + nazwa + u" | "_s + p.powod) << Pominiete().join(u'\n').toStdString();
            EXPECT_EQ(Liczniki().PominieteTowary, 1) << opis.toStdString();
            EXPECT_TRUE(rekordy.empty()) << opis.toStdString();
        }
    }
    opcje = domyslne;

    // Searching extra codes too, the record updates the goods that owns it.
    opcje.UstawOpcje(u"ParSzukajTezPoKodachDod"_s, u"1"_s);
    Importuj({Towar(u"200001"_s, u"Chleb razowy"_s)});
    ASSERT_EQ(rekordy.size(), 1u);
    EXPECT_EQ(rekordy[0].Kod, u"100001"_s);
    EXPECT_EQ(Tekst(u"select Nazwa from Towar where Kod = '100001'"_s), u"Chleb razowy"_s);

    // Blanks around a code are no part of it: the record updates the goods item whose main or extra code it is.
    for (const auto& [kod, nazwa] :
         {std::pair{u"100001 "_s, u"Chleb biały"_s}, {u" 200001"_s, u"Chleb razowy"_s}}) {
        Importuj({Towar(kod, nazwa)});
        ASSERT_EQ(rekordy.size(), 1u) << Pominiete().join(u'\n').toStdString();
        EXPECT_FALSE(rekordy[0].Nowy) << kod.toStdString();
        EXPECT_EQ(Pominiete().join(u'\n').toStdString(), "") << kod.toStdString();
        EXPECT_EQ(Tekst(u"select Nazwa from Towar where Kod = '100001'"_s), nazwa);
        EXPECT_EQ(Liczniki().PoprawioneTowary, 1) << kod.toStdString();
    }

    // A code that is the main code of one goods item and an extra code of another: the main code wins.
    Importuj({Towar(u"100002"_s, u"Bułka"_s)});
    Baza().ExecSQL(u"insert into KodDod (TowId, Kod) select TowId, '100002' from Towar where Kod = '100001'"_s);
    Importuj({Towar(u"100002"_s, u"Bułka kajzerka"_s)});
    ASSERT_EQ(rekordy.size(), 1u);
    EXPECT_FALSE(rekordy[0].Nowy);
    EXPECT_EQ(rekordy[0].Kod, u"100002"_s);
    EXPECT_EQ(Tekst(u"select Nazwa from Towar where Kod = '100002'"_s), u"Bułka kajzerka"_s);
    EXPECT_EQ(Tekst(u"select Nazwa from Towar where Kod = '100001'"_s), u"Chleb razowy"_s);

    // Letters that the database's code rules accept still need the run's option.
    Wykazy().PodajParametr(8, false)->SetAsInteger(1);
    opcje.UstawOpcje(u"ParKodyZawierajaceLitery"_s, u"0"_s);
    Importuj({Towar(u"12a456"_s, u"Bułka"_s)});
    EXPECT_EQ(Pominiete(), QStringList{u"12a456 | Bułka | Kod zawiera inne znaki poza cyframi"_s});
    opcje.UstawOpcje(u"ParKodyZawierajaceLitery"_s, u"1"_s);
    Importuj({Towar(u"12a456"_s, u"Bułka"_s)});
    EXPECT_EQ(Kody(), QStringList{u"12a456"_s}) << Pominiete().join(u'\n').toStdString();

    // An extra code of a goods item without a main code.
    Baza().ExecSQL(u"update Towar set Kod = '' where Kod = '100001'"_s);
    Importuj({Towar(u"200001"_s, u"Chleb"_s)});
    EXPECT_EQ(Pominiete(),
              QStringList{u"200001 |  | Podany kod jest kodem dodatkowym. Nie znaleziono kodu głównego tego towaru"_s});
    EXPECT_EQ(Liczniki().PominieteTowary, 1);
}

TEST_P(ImportTowarow, GoodsWithoutNameAndGoodsWhoseNameIsPresent)
{
    Importuj({Towar(u"100001"_s, u"Chleb"_s)});
    opcje.UstawOpcje(u"ParTowarBezNazwy"_s, u"1"_s);
    Importuj({Towar(u"100002"_s, {})});
    EXPECT_EQ(Pominiete().value(0), u"100002 |  | Brak nazwy towaru"_s);

    opcje.UstawOpcje(u"ParTowarBezNazwy"_s, u"2"_s);
    Importuj({Towar(u"100002"_s, {}), Towar(u"100003"_s, {})});
    EXPECT_EQ(rekordy.at(0).Nazwa, u"Towar bez nazwy 0001"_s);
    EXPECT_EQ(rekordy.at(1).Nazwa, u"Towar bez nazwy 0002"_s);

    const struct {
        const char* wybor;
        QString pominiety;
        int towarowChleb;
        // The name as the file gives it: blanks around it are no part of the name the goods item keeps.
        QString nazwa = u"Chleb"_s;
    } przypadki[] = {
        {"1", u"100004 | Chleb | Towar o takiej nazwie jest już w bazie"_s, 1},
        {"1", u"100004 | Chleb | Towar o takiej nazwie jest już w bazie"_s, 1, u" Chleb  "_s},
        {"2", {}, 2},
        {"3", {}, 1},
    };
    for (const auto& p : przypadki) {
        Baza().ExecSQL(u"delete from Towar where Kod = '100004'"_s);
        opcje.UstawOpcje(u"ParTowarZTaSamaNazwa"_s, QString::fromLatin1(p.wybor));
        Importuj({Towar(u"100004"_s, p.nazwa)});
        EXPECT_EQ(Pominiete().value(0), p.pominiety) << p.wybor;
        EXPECT_EQ(Liczba(u"select count(*) from Towar where Nazwa = 'Chleb'"_s), p.towarowChleb) << p.wybor;
    }
    // "Dodaj jako kod dodatkowy": the record's code joined the goods of that name.
    EXPECT_EQ(Liczba(u"select count(*) from KodDod D join Towar T on T.TowId = D.TowId "
                     u"where D.Kod = '100004' and T.Kod = '100001'"_s),
              1);
    EXPECT_EQ(Liczniki().PoprawioneTowary, 1);
    // Without goods updating the save declines: the goods of that name gains no code.
    opcje.UstawOpcje(u"ParAktualTow"_s, u"0"_s);
    Importuj({Towar(u"100005"_s, u"Chleb"_s)});
    EXPECT_EQ(Pominiete(), QStringList{u"100005 | Chleb | Towar o tym kodzie już jest w bazie"_s});
    EXPECT_EQ(Liczba(u"select count(*) from KodDod where Kod = '100005'"_s), 0);
}

// An extra code's short name that another goods item already uses is numbered, as one its own goods uses.
TEST_P(ImportTowarow, ExtraCodeShortNamesInUseAreNumbered)
{
    Importuj({Towar(u"100001"_s, u"Chleb"_s, {{28, u"(566782||Bulka|0|1|1)"_s}})});
    Importuj({Towar(u"100002"_s, u"Bagietka"_s, {{28, u"(5904856502129||Bulka|0|1|1)"_s}})});
    const QString pierwszy = Tekst(u"select Skrot from KodDod where Kod = '566782'"_s);
    const QString drugi = Tekst(u"select Skrot from KodDod where Kod = '5904856502129'"_s);
    EXPECT_EQ(drugi, pierwszy + u" 1"_s);
}

// The numbers of those short names follow one counter for the whole run: the second clash of a run takes
// the next number, whatever its base.
TEST_P(ImportTowarow, NumberedExtraCodeShortNamesFollowTheRunsCounter)
{
    Importuj({Towar(u"100001"_s, u"Chleb"_s, {{28, u"(5900000000015||Bulka|0|1|1)"_s}}),
              Towar(u"100002"_s, u"Ciastko"_s, {{28, u"(5900000000022||Rogal|0|1|1)"_s}})});
    Importuj({Towar(u"100003"_s, u"Bagietka"_s, {{28, u"(5900000000039||Bulka|0|1|1)"_s}}),
              Towar(u"100004"_s, u"Drozdzowka"_s, {{28, u"(5904856502129||Rogal|0|1|1)"_s}})});
    const auto skrot = [this](const char* kod) {
        return Tekst(u"select Skrot from KodDod where Kod = :Kod"_s, {{u"Kod"_s, QString::fromLatin1(kod)}});
    };
    EXPECT_EQ(skrot("5900000000039"), skrot("5900000000015") + u" 1"_s);
    EXPECT_EQ(skrot("5904856502129"), skrot("5900000000022") + u" 2"_s);
}

TEST_P(ImportTowarow, TextsLongerThanTheGoodsKeepsAreCutAndNotedOnBothEngines)
{
    const QString nazwa = QString(131999, u'n');
    const QString linia = QString(300, u'u');
    Importuj({Towar(u"100001"_s, nazwa,
                    {{6, QString(61, u'o')},
                     {10, linia + u"##EOL##druga"_s},
                     {25, QString(130000, u'a')},
                     {26, QString(121, u'r')},
                     {39, linia + u"##EOL##druga"_s}})});
    ASSERT_TRUE(praca->PodajBladPracy().isEmpty()) << praca->PodajBladPracy().toStdString();
    EXPECT_EQ(Liczniki().DodaneTowary, 1);
    EXPECT_EQ(Liczniki().PominieteTowary, 0);
    EXPECT_EQ(Tekst(u"select Nazwa from Towar"_s), QString(120, u'n'));
    EXPECT_EQ(Tekst(u"select Opis1 from Towar"_s), QString(60, u'o'));
    EXPECT_EQ(Tekst(u"select A.Nazwa from Towar T join Asort A on A.AsId = T.AsId"_s), QString(120, u'a'));
    EXPECT_EQ(Tekst(u"select A.ArtNazwa from Towar T join Artykul A on A.ArtId = T.ArtId"_s), QString(120, u'r'));
    // The notes take as many rows as they need; the delivery remarks have one.
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
    towar->Wczytaj(Liczba(u"select TowId from Towar"_s));
    EXPECT_EQ(towar->PodajNotatki(), linia + u"\r\ndruga"_s);
    EXPECT_EQ(Tekst(u"select Tekst from Notatki where Kolejnosc = 1"_s), QString(255, u'u'));
    const QString towarWLinii = u"100001 | "_s + QString(120, u'n') + u" | "_s;
    EXPECT_EQ(Pominiete(),
              QStringList({towarWLinii + u"Tekst pola 'Nazwa towaru' skrócono do 120 znaków"_s,
                           towarWLinii + u"Tekst pola 'Opis1' skrócono do 60 znaków"_s,
                           towarWLinii + u"Tekst pola 'Asortyment' skrócono do 120 znaków"_s,
                           towarWLinii + u"Tekst pola 'Artykuł' skrócono do 120 znaków"_s,
                           towarWLinii + u"Tekst pola 'Uwagi do dostaw' skrócono do 255 znaków"_s}));
}

// A NUL byte is dropped and bytes that are no UTF-8 come in as U+FFFD: each change of a stored text is
// noted as a cut is.
TEST_P(ImportTowarow, ANulByteAndBytesThatAreNoUtf8AreNotedAsTheyChangeTheText)
{
    QByteArray bajty = Towar(u"100001"_s, u"Chleb"_s, {{6, u"Opis"_s}, {7, u"X"_s}, {8, u"\uFFFD"_s}}).toUtf8();
    bajty.replace("\tOpis\t", QByteArray("\tOp\0is\t", 7));
    bajty.replace("\tX\t", "\tZ\xC5\xBC\xFFy\t");
    ZapiszBajty(katalog.filePath(u"import.txt"_s), bajty + "\r\n");
    opcje.BiezacyPlType = 7;
    Uruchom(TQorAktual::PlikWlasny, katalog.filePath(u"import.txt"_s), {}, {});
    ASSERT_EQ(Liczniki().DodaneTowary, 1);
    EXPECT_EQ(Tekst(u"select Opis1 from Towar"_s), u"Opis"_s);
    EXPECT_EQ(Tekst(u"select Opis2 from Towar"_s), u"Zż\uFFFDy"_s);
    // A U+FFFD the file holds as such is no change.
    EXPECT_EQ(Pominiete(),
              QStringList({u"100001 | Chleb | Z tekstu pola 'Opis1' usunięto znak NUL"_s,
                           u"100001 | Chleb | W tekście pola 'Opis2' bajty niezgodne z UTF-8 zastąpiono znakiem U+FFFD"_s}));
}

TEST_P(ImportTowarow, PlainFieldsAsTheRecordCarriesThem)
{
    struct TPola {
        QString Nazwa, Indeks2, Opis1, Notatki;
        int Typ = 0, Partie = 0, Termin = 0, PrefPLU = 0, Zmiany = 0;
        Currency Zgrzewka, Marza, CenaDet, CenaHurt, CenaDod;
        bool DetPobrana = false, HurtPobrana = false;
    } pola;
    obserwator = [&](TImportTowarow& imp) {
        TDmQORTowar& t = imp.Towar();
        pola = {t.PodajNazwe(),      t.PodajIndeks2(),       t.PodajOpis(1),       t.PodajNotatki(),
                t.PodajTypTowaru(),  t.PodajSledzPartii(),   t.PodajTermWazn(),    t.PodajPrefPLU(),
                t.PodajJakieZmianyCen(), t.PodajIleWZgrzewce(), t.PodajMarze(),    t.PodajCeneDet(),
                t.PodajCeneHurt(),   t.PodajCeneDod(),       imp.CzyCenaPobrana(19), imp.CzyCenaPobrana(20)};
    };
    opcje.UstawOpcje(u"ParFormatCen"_s, u"1"_s);
    Importuj({Towar(u"100001"_s, u"  Chleb  "_s,
                    {{3, u"12"_s},
                     {5, u"12,34"_s},
                     {6, u"  opis  "_s},
                     {10, u"a##EOL##b##eol##"_s},
                     {11, u"-3"_s},
                     {13, u"-5"_s},
                     {14, u"1234567"_s},
                     {15, u"25"_s},
                     {19, u"250"_s},
                     {20, u"abc"_s},
                     {22, u"2,50"_s},
                     {23, u"3"_s}})});
    ASSERT_EQ(rekordy.size(), 1u) << Pominiete().join(u'\n').toStdString();
    EXPECT_EQ(pola.Nazwa, u"Chleb"_s);
    EXPECT_EQ(pola.Typ, 0);
    EXPECT_EQ(pola.Partie, 2);
    EXPECT_EQ(pola.Indeks2, u"12.34"_s);
    EXPECT_EQ(pola.Opis1, u"opis"_s);
    EXPECT_EQ(pola.Notatki, u"a\r\nb##eol##"_s);
    EXPECT_EQ(pola.Zgrzewka, Currency());
    EXPECT_EQ(pola.Termin, 0);
    EXPECT_EQ(pola.PrefPLU, 999999);
    EXPECT_EQ(pola.Marza, *Currency::FromString(u"0.25"));
    // Prices in grosze.
    EXPECT_EQ(pola.CenaDet, *Currency::FromString(u"2.5"));
    EXPECT_EQ(pola.CenaDod, *Currency::FromString(u"0.025"));
    EXPECT_TRUE(pola.DetPobrana);
    // A new goods item's price that is no number is 0, and the record says so.
    EXPECT_EQ(pola.CenaHurt, Currency());
    EXPECT_TRUE(pola.HurtPobrana);
    EXPECT_EQ(Pominiete(), QStringList{u"100001 | Chleb | Pole 020 „Cena hurtowa”: „abc” nie jest liczbą"_s});
    EXPECT_EQ(Liczniki().PominieteTowary, 0);
    EXPECT_EQ(pola.Zmiany, 0);

    // An existing goods item takes only the flagged fields; a line that ends
    // early leaves the rest as stored.
    opcje.PolaPlikuTow[19] = 0;
    PrzygotujKrotkieLinie();
    Importuj({QStringList{u"100001"_s, u"Chleb"_s, {}, {}, {}, u"99"_s}.join(u'\t')});
    EXPECT_EQ(pola.Indeks2, u"99"_s);
    EXPECT_EQ(pola.Opis1, u"opis"_s);
    EXPECT_EQ(pola.CenaDet, *Currency::FromString(u"2.5"));
    EXPECT_FALSE(pola.DetPobrana);
    EXPECT_EQ(Liczniki().PoprawioneTowary, 1);
    // Letters in a flagged number field of an existing goods item leave its stored price, with a note.
    Importuj({Towar(u"100001"_s, u"Chleb"_s, {{22, u"x"_s}})});
    EXPECT_EQ(pola.CenaDod, *Currency::FromString(u"0.025"));
    EXPECT_EQ(Pominiete(), QStringList{u"100001 | Chleb | Pole 022 „Cena dodatkowa”: „x” nie jest liczbą"_s});
    obserwator = {};
}

TEST_P(ImportTowarow, DictionaryFieldsFindAddOrReject)
{
    Importuj({Towar(u"100001"_s, u"Chleb"_s, {{24, u"800"_s}, {25, u"Pieczywo"_s}, {27, u"kg"_s}}),
              Towar(u"100003"_s, u"Rogal"_s)});
    ASSERT_EQ(Liczniki().DodaneTowary, 2) << Pominiete().join(u'\n').toStdString();
    EXPECT_EQ(Liczniki().DodaneStawkiVat, 2);
    EXPECT_EQ(Liczniki().DodaneAsortymenty, 1);
    EXPECT_EQ(Liczniki().DodaneJednostki, 1);
    EXPECT_EQ(Liczba(u"select Stawka from Towar where Kod = '100001'"_s), 800);

    for (const QString& klucz : {u"ParNoweJednostki"_s, u"ParNoweAsortymenty"_s, u"ParNoweArtykuly"_s,
                                 u"ParNoweStawki"_s})
        opcje.UstawOpcje(klucz, u"0"_s);
    const struct {
        std::map<int, QString> pola;
        QStringList linie;
    } przypadki[] = {
        {{{27, u"xyz"_s}},
         {u"100002 | Bułka | Nie ma takiej jednostki"_s, u"100002 | Bułka | Błąd w polu 'jednostka'"_s}},
        {{{25, u"Nabiał"_s}},
         {u"100002 | Bułka | Nie ma takiego asortymentu"_s, u"100002 | Bułka | Błąd w polu 'asortyment'"_s}},
        {{{26, u"Art"_s}},
         {u"100002 | Bułka | Nie ma takiego artykulu"_s, u"100002 | Bułka | Błąd w polu 'artykul'"_s}},
        // A rate not in use: the highest one in use.
        {{{24, u"500"_s}}, {u"100002 | Bułka | Nie ma takiej stawki"_s}},
        // A rate that is no whole number is the default rate for a new goods item, with a note.
        {{{24, u"23%"_s}}, {u"100002 | Bułka | Pole 024 „Stawka VAT”: „23%” nie jest liczbą całkowitą"_s}},
    };
    for (const auto& p : przypadki) {
        Baza().ExecSQL(u"delete from Towar where Kod = '100002'"_s);
        Importuj({Towar(u"100002"_s, u"Bułka"_s, p.pola)});
        EXPECT_EQ(Pominiete(), p.linie) << Pominiete().join(u'\n').toStdString();
        EXPECT_EQ(Liczniki().PominieteTowary, p.linie.size() == 2 ? 1 : 0);
    }
    EXPECT_EQ(Liczba(u"select Stawka from Towar where Kod = '100002'"_s), 2300);

    // An existing goods item keeps its value and gets the note only.
    Importuj({Towar(u"100001"_s, u"Chleb"_s, {{27, u"xyz"_s}, {25, u"pieczywo"_s}})});
    EXPECT_EQ(Pominiete(), QStringList{u"100001 | Chleb | Nie ma takiej jednostki"_s})
        << Pominiete().join(u'\n').toStdString();
    EXPECT_EQ(Liczniki().PominieteTowary, 0);
    EXPECT_EQ(Tekst(u"select J.Nazwa from Towar T join JM J on J.JMId = T.JMId where T.Kod = '100001'"_s),
              u"kg"_s);
    // "23%" is no whole number: a stored rate stays.
    Importuj({Towar(u"100001"_s, u"Chleb"_s, {{24, u"800"_s}, {27, u"kg"_s}})});
    ASSERT_EQ(Liczba(u"select Stawka from Towar where Kod = '100001'"_s), 800);
    Importuj({Towar(u"100001"_s, u"Chleb"_s, {{24, u"23%"_s}, {27, u"kg"_s}})});
    EXPECT_EQ(Pominiete(), (QStringList{u"100001 | Chleb | Pole 024 „Stawka VAT”: „23%” nie jest liczbą całkowitą"_s,
                                        u"100001 | Chleb | Bez zmian"_s}));
    EXPECT_EQ(Liczba(u"select Stawka from Towar where Kod = '100001'"_s), 800);
}

// One value ends no run. A unit whose name begins with U+FEFF is found again by the next record that names
// it, and a name so begun reads back as stored, so that the same file again changes nothing; a unit the
// database refuses skips its own record with the database's reason and the records after it are imported.
TEST_P(ImportTowarow, AMarkBeginningAUnitOrANameAndARefusedUnitEndNoRun)
{
    const QString jm = u"\uFEFFszt"_s;
    const QStringList linie = {Towar(u"100001"_s, u"\uFEFFChleb"_s, {{27, jm}}),
                               Towar(u"100002"_s, u"Bułka"_s, {{27, jm}})};
    Importuj(linie);
    ASSERT_TRUE(praca->PodajBladPracy().isEmpty()) << praca->PodajBladPracy().toStdString();
    EXPECT_EQ(Liczniki().DodaneTowary, 2) << Pominiete().join(u'\n').toStdString();
    EXPECT_EQ(Liczniki().DodaneJednostki, 1);
    EXPECT_EQ(Liczba(u"select count(*) from JM where Nazwa = :N"_s, {{u"N"_s, jm}}), 1);
    EXPECT_EQ(Tekst(u"select Nazwa from Towar where Kod = '100001'"_s), u"\uFEFFChleb"_s);
    Importuj(linie);
    EXPECT_EQ(Liczniki().DodaneTowary + Liczniki().PoprawioneTowary + Liczniki().DodaneJednostki, 0)
        << Pominiete().join(u'\n').toStdString();

    OdmowZapisu(u"JM"_s, u"new.Nazwa = 'beczka'"_s);
    Importuj({Towar(u"100003"_s, u"Piwo"_s, {{27, u"beczka"_s}}), Towar(u"100004"_s, u"Sok"_s, {{27, u"karton"_s}})});
    EXPECT_TRUE(praca->PodajBladPracy().isEmpty()) << praca->PodajBladPracy().toStdString();
    EXPECT_EQ(Liczniki().DodaneTowary, 1);
    EXPECT_EQ(Liczniki().PominieteTowary, 1);
    const QStringList pominiete = Pominiete();
    ASSERT_EQ(pominiete.size(), 1) << pominiete.join(u'\n').toStdString();
    EXPECT_TRUE(pominiete[0].startsWith(u"100003 | Piwo | Błąd w polu 'jednostka': "_s) &&
                pominiete[0].contains(u"odmowa zapisu"_s))
        << pominiete[0].toStdString();
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Kod in ('100003', '100004')"_s), 1);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Kod = '100004'"_s), 1);
}

TEST_P(ImportTowarow, CompositeFieldsAsTheirExamples)
{
    // The examples are of a system whose decimal separator is a comma.
    std::optional<TSeparatorDziesietny> separator(std::in_place, TSeparatorDziesietny::Przecinek());
    const int m1 = Wstaw(u"Magazyn"_s, {{u"Nazwa"_s, u"Pierwszy"_s}});
    Wstaw(u"Magazyn"_s, {{u"Nazwa"_s, u"Drugi"_s}});
    const int m3 = Wstaw(u"Magazyn"_s, {{u"Nazwa"_s, u"Trzeci"_s}});
    const QString m = QString::number(m1), n = QString::number(m3);
    struct TKody {
        QStringList Kody;
        QString Subsys;
        int PrefPLU = -1, PoziomCen = -1;
        Currency Ile;
        QString Skrot;
    } kody;
    int katId = -1;
    std::vector<std::vector<std::pair<int, Currency>>> stany;
    QStringList wartosci;
    QStringList subsys;
    obserwator = [&](TImportTowarow& imp) {
        TDmQORTowar& t = imp.Towar();
        kody = {};
        for (int i = 0; i < t.PodajLiczbeKodowDod(); ++i)
            kody.Kody << t.PodajKodDod(i);
        if (!kody.Kody.isEmpty())
            kody = {kody.Kody, t.PodajSubsysKoduDod(0), t.PodajPrefPLUKoduDod(0), t.PodajPoziomCenKoduDod(0),
                    t.PodajIleWKodzie(0), t.PodajSkrotKoduDod(0)};
        katId = t.PodajKatId();
        subsys.clear();
        for (int i = 0; i < t.PodajLiczbeSubsys(); ++i)
            subsys << t.PodajKodSubsys(i) + u'|' + t.PodajKodZgrzewkiSubsys(i) + u'|' +
                          QString::number(t.CzyDomyslnySubsys(i));
        stany.clear();
        for (int pole = 30; pole <= 32; ++pole) {
            std::vector<std::pair<int, Currency>> s;
            StanRec r;
            for (int i = 0; imp.Stany(pole).Get(i, r); ++i)
                s.emplace_back(r.MagId, r.Stan);
            stany.push_back(s);
        }
    };
    opcje.UstawOpcje(u"ParImportStanow"_s, m + u'#' + n);
    opcje.UstawOpcje(u"ParImportStanowMin"_s, m + u'#' + n);
    opcje.UstawOpcje(u"ParImportStanowMax"_s, m);
    Importuj({Towar(u"100001"_s, u"ALM jel wi"_s,
                    {{28, u"2;(566782|22345|ALM     jel     wi 3|0|1|1),(5904856502129||ALM jel wi 4|0|1|1)"_s},
                     {29, u"Napoje: Kolor(2:czerwony|zielony),Długość(150:100..2000)"_s},
                     {30, u"7"_s},
                     {31, u"("_s + m + u"|12,5),("_s + n + u"|4)"_s},
                     {32, u"("_s + m + u"|12.5),("_s + n + u"|x)"_s}})});
    ASSERT_EQ(rekordy.size(), 1u) << Pominiete().join(u'\n').toStdString();
    EXPECT_EQ(kody.Kody, QStringList({u"566782"_s, u"5904856502129"_s}));
    EXPECT_EQ(kody.Subsys, u"22345"_s);
    // The named subsystem gets its entry packed with its item's code. The default item names none, so the
    // import marks nothing; the record keeps its only entry as its default.
    EXPECT_EQ(subsys, QStringList{u"22345|566782|1"_s});
    EXPECT_EQ(kody.PrefPLU, 0);
    EXPECT_EQ(kody.PoziomCen, 1);
    EXPECT_EQ(kody.Ile, Currency::FromInt(1));
    // The short name is made of the whole text and only then cut to its 12 characters.
    EXPECT_EQ(kody.Skrot, u"ALM jel wi 3"_s);
    EXPECT_EQ(Tekst(u"select Nazwa from Kategoria where KatId = :Id"_s, {{u"Id"_s, katId}}), u"Napoje"_s);
    using S = std::vector<std::pair<int, Currency>>;
    EXPECT_EQ(stany[0], (S{{m1, Currency::FromInt(7)}, {m3, Currency::FromInt(7)}}));
    EXPECT_EQ(stany[1], (S{{m1, *Currency::FromString(u"12.5")}, {m3, Currency::FromInt(4)}}));
    EXPECT_EQ(stany[2], (S{{m1, *Currency::FromString(u"12.5")}}));
    // As stored for the new goods item: each warehouse's minimum and maximum, the one not given left as made.
    const auto dziesiate = [&](const char* kolumna, int magId) {
        return Liczba(u"select cast(I.%1 * 10 as integer) from Istw I join Towar T on T.TowId = I.TowId "
                      u"where T.Kod = '100001' and I.MagId = :M"_s.arg(QString::fromLatin1(kolumna)),
                      {{u"M"_s, magId}});
    };
    EXPECT_EQ(dziesiate("StanMin", m1), 125);
    EXPECT_EQ(dziesiate("StanMax", m1), 125);
    EXPECT_EQ(dziesiate("StanMin", m3), 40);
    EXPECT_EQ(dziesiate("StanMax", m3), 0);
    EXPECT_EQ(Pominiete(), QStringList{u"100001 | ALM jel wi | Błąd w polu stanów magazynowych"_s});
    // The goods' parameter values: the second listed value, and the range's 150.
    EXPECT_EQ(Liczba(u"select count(*) from Parametr"_s), 2);
    EXPECT_EQ(Tekst(u"select W.Tekst from TowWartosc TP join Parametr P on P.ParId = TP.ParId "
                    u"join ParWartosc W on W.ParId = P.ParId and W.Wartosc = TP.Wartosc where P.Nazwa = 'Kolor'"_s),
              u"zielony"_s);
    EXPECT_EQ(Liczba(u"select TP.Wartosc from TowWartosc TP join Parametr P on P.ParId = TP.ParId "
                     u"where P.Nazwa = 'Długość'"_s),
              150);

    // Quantities take either decimal mark, once: a list written under another system's separator reads as
    // it was written.
    const Currency pol = *Currency::FromString(u"12.5");
    // The no-value mark's value is a quantity like any other, held to the three decimals of stock.
    const Currency znacznik = *Currency::FromString(u"-12345.543");
    const QString blad = u"100002 | B | Błąd w polu stanów magazynowych"_s;
    for (const QLocale& system : {TSeparatorDziesietny::Przecinek(), TSeparatorDziesietny::Kropka()}) {
        separator.emplace(system);
        const bool przecinek = system.decimalPoint() == u","_s;
        SCOPED_TRACE("decimal separator " + system.decimalPoint().toStdString());
        const struct {
            QString pole;
            S stan;
            QStringList linie;
        } przypadki[] = {
            {u"12.5"_s, {{m1, pol}, {m3, pol}}, {}},
            {u"12,5"_s, {{m1, pol}, {m3, pol}}, {}},
            {u"1.234,5"_s,
             {},
             {przecinek ? u"100002 | B | 1,234,5 nie jest liczbą"_s
                        : u"100002 | B | 1.234.5 nie jest liczbą"_s}},
            {u"-12345.5432"_s, {{m1, znacznik}, {m3, znacznik}}, {}},
            {u"("_s + m + u"|12,5)"_s, {{m1, pol}}, {}},
            {u"("_s + m + u"|12.5)"_s, {{m1, pol}}, {}},
            {u"("_s + m + u"|1.234,5)"_s, {}, {blad}},
            {u"("_s + m + u"|5),(x|7)"_s, {{m1, Currency::FromInt(5)}}, {blad}},
            {u"(9999|5)"_s, {}, {}},
            {u"("_s, {}, {}},
        };
        for (const auto& p : przypadki) {
            // A new goods item each time: a stored one would add its own notes.
            Baza().ExecSQL(
                u"delete from Istw where TowId in (select TowId from Towar where Kod = '100002')"_s);
            Baza().ExecSQL(u"delete from Towar where Kod = '100002'"_s);
            Importuj({Towar(u"100002"_s, u"B"_s, {{30, p.pole}})});
            EXPECT_EQ(stany.at(0), p.stan) << p.pole.toStdString();
            EXPECT_EQ(Pominiete(), p.linie) << p.pole.toStdString();
        }
    }
    obserwator = {};
}

// A malformed extra-codes or parameters field is noted; the record is imported with the rest.
TEST_P(ImportTowarow, MalformedCompositeFieldsAreNotedAndTheRecordGoesOn)
{
    const struct {
        int pole;
        QString tekst;
        QString powod;
    } przypadki[] = {
        {28, u"(566782||Bulka|0|1)"_s, u"Błąd w polu kodów dodatkowych"_s},
        {28, u"(566782||Bulka|0|1,5|1)"_s, u"Błąd w polu kodów dodatkowych"_s},
        {28, u"566782||Bulka|0|1|1"_s, u"Błąd w polu kodów dodatkowych"_s},
        {28, u"(56a782||Bulka|0|1|1)"_s, u"Błąd w kodzie dodatkowym: 56a782"_s},
        {29, u"Napoje: Kolor(-1:a|b)"_s, u"Błąd w polu parametrów"_s},
        {29, u"Napoje: Kolor(1:a|b"_s, u"Błąd w polu parametrów"_s},
        {29, u"Napoje: (1:a|b)"_s, u"Błąd w polu parametrów"_s},
    };
    for (const auto& p : przypadki) {
        Baza().ExecSQL(u"delete from Towar"_s);
        Importuj({Towar(u"100001"_s, u"Chleb"_s, {{p.pole, p.tekst}})});
        EXPECT_EQ(Pominiete(), QStringList{u"100001 | Chleb | "_s + p.powod}) << p.tekst.toStdString();
        EXPECT_EQ(Liczniki().DodaneTowary, 1) << p.tekst.toStdString();
        EXPECT_EQ(Liczniki().PominieteTowary, 0) << p.tekst.toStdString();
        EXPECT_EQ(Liczba(u"select count(*) from KodDod"_s), 0) << p.tekst.toStdString();
    }
}

// An extra-codes field repeated record after record is cut the same at each: a malformed one is noted at
// every record, a well-formed one after it still gives its record its codes.
TEST_P(ImportTowarow, ARepeatedExtraCodesFieldIsNotedAtEveryRecord)
{
    const QString zly = u"1;(566782||Bulka|0|1)"_s;
    Importuj({Towar(u"100001"_s, u"Chleb"_s, {{28, zly}}), Towar(u"100002"_s, u"Bułka"_s, {{28, zly}}),
              Towar(u"100003"_s, u"Rogal"_s, {{28, u"1;(566783||Rogal|0|4|1)"_s}})});
    EXPECT_EQ(Pominiete(), (QStringList{u"100001 | Chleb | Błąd w polu kodów dodatkowych"_s,
                                        u"100002 | Bułka | Błąd w polu kodów dodatkowych"_s}));
    EXPECT_EQ(Liczniki().DodaneTowary, 3);
    EXPECT_EQ(Liczba(u"select count(*) from KodDod KD join Towar T on T.TowId = KD.TowId "
                     u"where T.Kod = '100003' and KD.Kod = '566783' and KD.IleWKodzie = 4"_s),
              1);
    EXPECT_EQ(Liczba(u"select count(*) from KodDod"_s), 1);
}

// A parameters field repeated record after record is taken the same at each: the value it chooses, and the
// notes of a name held to its column and of a number that is none, which every such record gets.
TEST_P(ImportTowarow, ARepeatedParametersFieldIsTakenAndNotedAtEveryRecord)
{
    const QString dlugi = QString(61, u'p');
    const QString pole = u"Napoje: Kolor(2:czerwony|zielony),"_s + dlugi + u"(1:a|b),Waga(1:x..5)"_s;
    Importuj({Towar(u"100001"_s, u"Chleb"_s, {{29, pole}}), Towar(u"100002"_s, u"Bułka"_s, {{29, pole}}),
              Towar(u"100003"_s, u"Rogal"_s, {{29, u"Napoje: Kolor(2:czerwony|zielony)"_s}}),
              Towar(u"100004"_s, u"Drożdżówka"_s, {{29, u"Napoje: Kolor(2:czerwony|zielony)"_s}})});
    ASSERT_EQ(rekordy.size(), 4u) << Pominiete().join(u'\n').toStdString();
    QStringList pierwszy, drugi;
    for (const QString& linia : Pominiete()) {
        const QString powod = linia.section(u" | "_s, 2);
        if (linia.startsWith(u"100001 "_s))
            pierwszy << powod;
        else if (linia.startsWith(u"100002 "_s))
            drugi << powod;
        else
            ADD_FAILURE() << linia.toStdString();
    }
    ASSERT_EQ(pierwszy.size(), 2) << pierwszy.join(u'\n').toStdString();
    EXPECT_TRUE(pierwszy[0].contains(u"skrócono do 60 znaków"_s)) << pierwszy[0].toStdString();
    EXPECT_TRUE(pierwszy[1].endsWith(u"„x” nie jest liczbą"_s)) << pierwszy[1].toStdString();
    EXPECT_EQ(drugi, pierwszy);
    EXPECT_EQ(Liczba(u"select count(*) from TowWartosc TP join Parametr P on P.ParId = TP.ParId "
                     u"join ParWartosc W on W.ParId = P.ParId and W.Wartosc = TP.Wartosc "
                     u"where P.Nazwa = 'Kolor' and W.Tekst = 'zielony'"_s),
              4);
    EXPECT_EQ(Liczba(u"select count(*) from TowWartosc TP join Parametr P on P.ParId = TP.ParId "
                     u"where P.Nazwa = :N"_s,
                     {{u"N"_s, QString(60, u'p')}}),
              2);
}

// A category read for one record is read again for the next where a write by another route between them
// changed its parameter rows: a later record naming the parameter the rows lost adds it back.
TEST_P(ImportTowarow, ACategoryWrittenBetweenRecordsIsReadAgain)
{
    bool pierwszy = true;
    obserwator = [&](TImportTowarow&) {
        if (std::exchange(pierwszy, false))
            Baza().ExecSQL(u"delete from KatParam"_s);
    };
    Importuj({Towar(u"100001"_s, u"Chleb"_s, {{29, u"Napoje: Kolor(1:czerwony|zielony)"_s}}),
              Towar(u"100002"_s, u"Bułka"_s, {{29, u"Napoje: Kolor(2:czerwony|zielony)"_s}})});
    obserwator = {};
    ASSERT_EQ(rekordy.size(), 2u) << Pominiete().join(u'\n').toStdString();
    EXPECT_EQ(Liczba(u"select count(*) from KatParam KP join Kategoria K on K.KatId = KP.KatId "
                     u"join Parametr P on P.ParId = KP.ParId where K.Nazwa = 'Napoje' and P.Nazwa = 'Kolor'"_s),
              1);
}

// What a batch read of a category and its parameters holds for its own transaction only: another program's
// commit between two batches, which drops the category's parameter rows and a value of the parameter, is
// found by the next batch's record, which writes both back.
TEST_P(ImportTowarow, ACategoryAndParameterChangedByAnotherProgramBetweenBatchesAreReadAgain)
{
    TPartiaZapisow::RekordyWPartii = 1;
    bool pierwszy = true;
    miedzyPartiami = [&] {
        // After the first record's batch: not after what the run writes before its first record.
        if (rekordy.size() != 1 || !std::exchange(pierwszy, false))
            return;
        const std::unique_ptr<TQORBazaDanych> inny = Db().NowePolaczenie();
        inny->ExecSQL(u"delete from KatParam"_s);
        inny->ExecSQL(u"delete from ParWartosc where Tekst = 'zielony'"_s);
    };
    Importuj({Towar(u"100001"_s, u"Chleb"_s, {{29, u"Napoje: Kolor(1:czerwony|zielony)"_s}}),
              Towar(u"100002"_s, u"Bułka"_s, {{29, u"Napoje: Kolor(2:czerwony|zielony)"_s}})});
    miedzyPartiami = {};
    TPartiaZapisow::RekordyWPartii = TPartiaZapisow::DomyslnieRekordyWPartii;
    ASSERT_FALSE(pierwszy);
    ASSERT_EQ(rekordy.size(), 2u) << Pominiete().join(u'\n').toStdString();
    EXPECT_EQ(Liczba(u"select count(*) from KatParam KP join Kategoria K on K.KatId = KP.KatId "
                     u"join Parametr P on P.ParId = KP.ParId where K.Nazwa = 'Napoje' and P.Nazwa = 'Kolor'"_s),
              1);
    EXPECT_EQ(Liczba(u"select count(*) from ParWartosc W join Parametr P on P.ParId = W.ParId "
                     u"where P.Nazwa = 'Kolor' and W.Tekst = 'zielony'"_s),
              1);
}

TEST_P(ImportTowarow, DelimitedFixedWidthAndDbaseGiveTheSameRecords)
{
    const QString tekst = u"100001;Chleb;1\r\n100002;Bułka;0\r\n"_s;
    const QString szerokie = u"100001Chleb1\r\n100002Bułka0\r\n"_s;
    const struct {
        int rodzaj;
        QString plik;
        QStringList mapa;
    } przypadki[] = {
        {TQorAktual::PlikZSeparatorem, u"t.txt"_s, {u"000"_s, u"001"_s, u"078"_s}},
        {TQorAktual::PlikStalejSzerokosci, u"s.txt"_s, {u"000006"_s, u"001005"_s, u"078001"_s}},
        {TQorAktual::PlikDbf, QStringLiteral(TRELVO_TEST_DATA "/towary_import.dbf"),
         {u"000KOD"_s, u"001NAZWA"_s, u"078AKTYWNY"_s}},
    };
    ZapiszBajty(katalog.filePath(u"t.txt"_s), tekst.toUtf8());
    ZapiszBajty(katalog.filePath(u"s.txt"_s), szerokie.toUtf8());
    for (const auto& p : przypadki) {
        Baza().ExecSQL(u"delete from Towar"_s);
        const QString plik = p.rodzaj == TQorAktual::PlikDbf ? p.plik : katalog.filePath(p.plik);
        opcje.BiezacyPlType = p.rodzaj == TQorAktual::PlikDbf ? 1 : 7;
        Uruchom(p.rodzaj, plik, p.rodzaj == TQorAktual::PlikZSeparatorem ? u";"_s : QString(), p.mapa);
        EXPECT_EQ(Kody(), QStringList({u"100001"_s, u"100002"_s}))
            << p.rodzaj << obsluga.Linie().mid(poczatekDziennika).join(u'\n').toStdString();
        EXPECT_EQ(Liczba(u"select count(*) from Towar where Aktywny = 0 and Nazwa = 'Bułka'"_s), 1) << p.rodzaj;
    }
}

// On a database that holds no VAT rate yet, a price list's rates come in by the descriptions the settings
// give them, each added as the import meets it; a rate no description names is stored as the import can and
// counted, and the end of the run tells how many.
TEST_P(ImportTowarow, AFreshDatabasesPriceListKeepsItsRatesAndCountsTheOnesItCannotTake)
{
    PrzygotujKrotkieLinie();
    ASSERT_EQ(Liczba(u"select count(*) from Vat"_s), 0);
    ZapiszBajty(katalog.filePath(u"cennik.txt"_s),
                u"100001;Chleb;23%\r\n100002;Mleko;5%\r\n100003;Kasza;8%\r\n"
                u"100004;Kaucja;zw\r\n100005;Cukier;7%\r\n"_s.toUtf8());
    opcje.BiezacyPlType = 7;
    Uruchom(TQorAktual::PlikZSeparatorem, katalog.filePath(u"cennik.txt"_s), u";"_s,
            {u"000"_s, u"001"_s, u"024"_s}, {u"2323%"_s, u"088%"_s, u"055%"_s, u"-1zw"_s});
    EXPECT_EQ(Liczniki().DodaneTowary, 5);
    QStringList stawki;
    const auto q = Otworz(u"select Kod, Stawka from Towar order by Kod"_s);
    for (q->First(); !q->GetEof(); q->Next())
        stawki << q->FieldByName(u"Kod"_s).GetAsString() + u':' + q->FieldByName(u"Stawka"_s).GetAsString();
    EXPECT_EQ(stawki.join(u' '), u"100001:2300 100002:500 100003:800 100004:-1 100005:2300"_s);
    EXPECT_EQ(Liczba(u"select count(*) from Vat"_s), 4);
    EXPECT_EQ(Pominiete(),
              QStringList{u"100005 | Cukier | Pole 024 „Stawka VAT”: nieznany opis stawki VAT „7%”"_s});
    // The count stands among the run's counters, after the goods skipped.
    const auto& k = obsluga.Komunikaty;
    const auto etykieta = std::find_if(k.begin(), k.end(), [](const TObslugaTestowa::TKomunikat& m) {
        return m.Nr == 1 && m.Tekst == u"Liczba towarów bez stawki z pliku "_s;
    });
    ASSERT_NE(etykieta, k.end());
    ASSERT_NE(etykieta + 1, k.end());
    EXPECT_EQ((etykieta + 1)->Wartosc, 1);
    EXPECT_EQ((etykieta - 2)->Tekst, u"Liczba pominiętych towarów "_s);
}

// The producer and the suppliers a record names by NIP are found among every contractor, whoever runs the
// import: a clerk without the right to natural persons' data links the goods to a sole trader as the right's
// holder does, and the import reports nothing of him.
TEST_P(ImportTowarow, AClerkWithoutTheRightToPersonsFindsASoleTraderAsProducerAndSupplier)
{
    const int osoba = Wstaw(u"Kontrahent"_s, {{u"Nazwa"_s, u"Jan Kowalski"_s}, {u"NIP"_s, u"526-104-08-28"_s},
                                              {u"Osoba"_s, 1}, {u"Dostawca"_s, 1}});
    Baza().ExecSQL(u"delete from Uprawnienie where UzId = :U and Rodzaj = 268"_s, {{u"U"_s, Baza().GetUzId()}});
    Baza().OdswiezDaneUzytkownika(false);
    ASSERT_FALSE(Baza().GetUprawnienia().Contains(268));
    Importuj({Towar(u"100001"_s, u"Chleb"_s, {{33, u"5261040828"_s}, {34, u"(5261040828)"_s}})});
    ASSERT_EQ(Liczniki().DodaneTowary, 1) << Pominiete().join(u'\n').toStdString();
    EXPECT_EQ(Pominiete(), QStringList());
    EXPECT_EQ(Liczba(u"select Producent from Towar where Kod = '100001'"_s), osoba);
    EXPECT_EQ(Liczba(u"select count(*) from Dostawca D join Towar T on T.TowId = D.TowId "
                     u"where T.Kod = '100001' and D.KontrId = :K"_s,
                     {{u"K"_s, osoba}}),
              1);
}

// A deleted contractor is no producer and no supplier of the goods import: his NIP finds nobody, as it finds
// nobody in the contractor list the run reads, and the active one of the same NIP is found instead. A batch
// read ahead and a record's own look-up answer alike.
TEST_P(ImportTowarow, ADeletedContractorsNipLinksNoGoodsItem)
{
    const TPrzywrocPartie przywroc;
    const int usuniety = Wstaw(u"Kontrahent"_s, {{u"Nazwa"_s, u"Dawny"_s}, {u"NIP"_s, u"526-104-08-28"_s},
                                                 {u"Dostawca"_s, 1}, {u"Aktywny"_s, 0}});
    const int drugi = Wstaw(u"Kontrahent"_s, {{u"Nazwa"_s, u"Zamknięty"_s}, {u"NIP"_s, u"7740001454"_s},
                                              {u"Dostawca"_s, 1}, {u"Aktywny"_s, 0}});
    for (const bool zawczasu : {true, false}) {
        SCOPED_TRACE(zawczasu);
        TPartiaZapisow::BuforOdczytow = zawczasu;
        TPartiaZapisow::BuforOdczytowNaSQLite = zawczasu;
        Baza().ExecSQL(u"delete from Dostawca"_s);
        Baza().ExecSQL(u"delete from Towar"_s);
        Importuj({Towar(u"100001"_s, u"Chleb"_s, {{33, u"526-104-08-28"_s}, {34, u"(7740001454|5261040828)"_s}})});
        ASSERT_EQ(Liczniki().DodaneTowary, 1) << Pominiete().join(u'\n').toStdString();
        EXPECT_EQ(Pominiete(), QStringList({u"100001 | Chleb | Brak kontrahenta z NIPem 526-104-08-28"_s,
                                            u"100001 | Chleb | Brak kontrahenta z NIPem 7740001454"_s,
                                            u"100001 | Chleb | Brak kontrahenta z NIPem 5261040828"_s}));
        EXPECT_LE(Liczba(u"select coalesce(Producent, -1) from Towar where Kod = '100001'"_s), 0);
        EXPECT_EQ(Liczba(u"select count(*) from Dostawca"_s), 0);
        EXPECT_EQ(Liczba(u"select count(*) from Kontrahent where Producent <> 0 and KontrId in (:A, :B)"_s,
                         {{u"A"_s, usuniety}, {u"B"_s, drugi}}),
                  0);
    }
    const int aktywny = Wstaw(u"Kontrahent"_s, {{u"Nazwa"_s, u"Nowy"_s}, {u"NIP"_s, u"5261040828"_s},
                                                {u"Dostawca"_s, 1}});
    Baza().ExecSQL(u"delete from Towar"_s);
    Importuj({Towar(u"100001"_s, u"Chleb"_s, {{33, u"526-104-08-28"_s}, {34, u"(5261040828)"_s}})});
    EXPECT_EQ(Pominiete(), QStringList());
    EXPECT_EQ(Liczba(u"select Producent from Towar where Kod = '100001'"_s), aktywny);
    EXPECT_EQ(Liczba(u"select KontrId from Dostawca"_s), aktywny);
}

TRELVO_NA_OBU_SILNIKACH(ImportTowarow);

// A goods item the import adds from a line that ends after its code and name is the goods item the record
// makes: every column and notes row holds what a new goods item of the goods card holds. (Empty fields
// present in the line are read, and give 0 to a new goods item.)
TEST_P(ImportTowarow, ANewGoodsItemOfCodeAndNameStoresTheRecordsDefaults)
{
    PrzygotujKrotkieLinie();
    // Without field 78 in the run: a short line's empty status would add the goods item deleted.
    opcje.PolaPlikuTow[78] = 0;
    Importuj({u"100501\tChleb"_s});
    const int zImportu = Liczba(u"select TowId from Towar where Kod = '100501'"_s);
    ASSERT_GT(zImportu, 0) << obsluga.Linie().join(u'\n').toStdString();
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
    towar->Nowy();
    towar->UstawKod(u"100500"_s);
    towar->UstawNazwe(u"Chleb"_s);
    const int zKarty = towar->Zapisz();

    const auto wiersz = [this](int id) {
        QStringList wynik;
        auto q = Otworz(u"select * from Towar where TowId = :T"_s, {{u"T"_s, id}});
        for (int i = 0; i < q->GetFields().GetCount(); ++i) {
            const TMField& pole = *q->GetFields().GetField(i);
            static const QStringList wlasne{u"towid"_s, u"kod"_s, u"skrot"_s, u"zmiana"_s, u"zmianaistotna"_s,
                                            u"zmianatylkocen"_s, u"prefplu"_s};
            if (!wlasne.contains(pole.GetName().toLower()))
                wynik << pole.GetName().toLower() + u"="_s + (pole.GetIsNull() ? u"null"_s : pole.GetAsString());
        }
        auto n = Otworz(u"select Kolejnosc, Tekst from Notatki where TowId = :T order by Kolejnosc"_s, {{u"T"_s, id}});
        for (n->First(); !n->GetEof(); n->Next())
            wynik << u"notatka "_s + n->FieldByName(u"Kolejnosc"_s).GetAsString() + u"="_s +
                         n->FieldByName(u"Tekst"_s).GetAsString();
        return wynik;
    };
    // Compared value by value, so that a failure names the columns that differ.
    const QStringList zImportuWiersz = wiersz(zImportu), zKartyWiersz = wiersz(zKarty);
    QStringList rozne;
    for (const QString& w : zImportuWiersz)
        if (!zKartyWiersz.contains(w))
            rozne << u"import "_s + w;
    for (const QString& w : zKartyWiersz)
        if (!zImportuWiersz.contains(w))
            rozne << u"karta "_s + w;
    EXPECT_EQ(rozne, QStringList());
}

// A dictionary entry the database refuses is never silent. A category or an excise group: the record goes on
// without it, saying so, and is not marked excise without an excise item. An assortment or an article of a
// new goods item, or a parameter: the record is skipped with the database's reason and leaves nothing behind.
TEST_P(ImportTowarow, ADictionaryEntryTheDatabaseRefusesIsNeverSilent)
{
    enum TWynik { Zapisany, Pominiety };
    const struct {
        QString tabela;
        QString kod;
        std::map<int, QString> pola;
        TWynik wynik;
        // The reason noted starts with this.
        QString powod;
    } przypadki[] = {
        {u"Kategoria"_s,
         u"100001"_s,
         {{29, u"Napoje: Kolor(1:czerwony)"_s}},
         Zapisany,
         u"Nie można dodać kategorii: "_s},
        {u"GrupaAkcyzowa"_s,
         u"100001"_s,
         {{55, u"1"_s}, {56, u"(2204|1|0,5|10|Wino|W1)"_s}},
         Zapisany,
         u"Nie można dodać grupy akcyzowej: "_s},
        {u"Asort"_s, u"100001"_s, {{25, u"Nabiał"_s}}, Pominiety, u"Błąd w polu 'asortyment': "_s},
        {u"Artykul"_s, u"100001"_s, {{26, u"Art"_s}}, Pominiety, u"Błąd w polu 'artykul': "_s},
        {u"Parametr"_s,
         u"100001"_s,
         {{29, u"Napoje: Kolor(1:czerwony)"_s}},
         Pominiety,
         u"Błąd w polu parametrów: "_s},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tabela.toStdString());
        Baza().ExecSQL(u"delete from Towar"_s);
        Baza().ExecSQL(u"delete from Kategoria"_s);
        OdmowZapisu(p.tabela, u"1 = 1"_s);
        // The record after it is imported: the batch's transaction went on.
        Importuj({Towar(p.kod, u"Wino"_s, p.pola), Towar(u"100002"_s, u"Sok"_s)});
        ZezwolNaZapis(p.tabela);
        EXPECT_TRUE(praca->PodajBladPracy().isEmpty()) << praca->PodajBladPracy().toStdString();
        const QStringList pominiete = Pominiete();
        ASSERT_EQ(pominiete.size(), 1) << pominiete.join(u'\n').toStdString();
        EXPECT_TRUE(pominiete[0].startsWith(p.kod + u" | Wino | "_s + p.powod) &&
                    pominiete[0].contains(u"odmowa zapisu"_s))
            << pominiete[0].toStdString();
        EXPECT_EQ(Liczniki().DodaneTowary, p.wynik == Zapisany ? 2 : 1);
        EXPECT_EQ(Liczniki().PominieteTowary, p.wynik == Pominiety ? 1 : 0);
        EXPECT_EQ(Liczba(u"select count(*) from Towar where Kod = '100002'"_s), 1);
        EXPECT_EQ(Liczba(u"select count(*) from Towar where KatId is not null"_s), 0);
        EXPECT_EQ(Liczba(u"select count(*) from Towar where Akcyzowy <> 0"_s), 0);
        EXPECT_EQ(Liczba(u"select count(*) from TowAkcyza"_s), 0);
        // A skipped record leaves no category behind.
        EXPECT_EQ(Liczba(u"select count(*) from Kategoria"_s), 0);
        EXPECT_EQ(Liczniki().DodaneKategorie, 0);
    }
}

// The program's own export writes Windows-1250; read back under a DOS page, its "ś" is that page's "Ł".
// Each field holding a byte the page has no letter for is noted; a field of the page's own letters is not.
TEST_P(ImportTowarow, AWindowsFileReadUnderADosPageNotesTheFieldsOfBytesThePageLacks)
{
    const auto linia = [](const QString& kod, const QString& nazwa, int strona) {
        return TKodowanieTekstu::Koduj(Towar(kod, nazwa), strona) + "\r\n";
    };
    ZapiszBajty(katalog.filePath(u"import.txt"_s),
                linia(u"100001"_s, u"Ptyś łososiowy"_s, TKodowanieTekstu::StronaWindows) +
                    linia(u"100002"_s, u"Żółw łąka"_s, 2));
    opcje.BiezacyPlType = 2;
    Uruchom(TQorAktual::PlikWlasny, katalog.filePath(u"import.txt"_s), {}, {});
    ASSERT_EQ(Liczniki().DodaneTowary, 2);
    EXPECT_EQ(Pominiete().filter(u"spoza strony kodowej"_s),
              QStringList{u"100001 | PtyŁ łososiowy | W tekście pola 'Nazwa towaru' są znaki spoza strony kodowej pliku"_s});
    EXPECT_EQ(Tekst(u"select Nazwa from Towar where Kod = '100002'"_s), u"Żółw łąka"_s);
}

// The goods row itself refused, on insert and on update: the skipped line names the database's reason on
// either engine, not only the record's own word for a failed save.
TEST_P(ImportTowarow, ARefusedGoodsRowIsSkippedWithTheDatabasesReason)
{
    Importuj({Towar(u"100003"_s, u"Cydr"_s)});
    ASSERT_EQ(Liczniki().DodaneTowary, 1);
    OdmowZapisu(u"Towar"_s, u"new.Nazwa = 'Wino'"_s);
    Importuj({Towar(u"100001"_s, u"Wino"_s), Towar(u"100002"_s, u"Sok"_s), Towar(u"100003"_s, u"Wino"_s)});
    ZezwolNaZapis(u"Towar"_s);
    const QStringList pominiete = Pominiete();
    ASSERT_EQ(pominiete.size(), 2) << pominiete.join(u'\n').toStdString();
    EXPECT_TRUE(pominiete[0].startsWith(u"100001 | Wino | Błąd dodania towaru: "_s) &&
                pominiete[0].contains(u"odmowa zapisu"_s))
        << pominiete[0].toStdString();
    EXPECT_TRUE(pominiete[1].startsWith(u"100003 | Wino | Błąd zapisu towaru: "_s) &&
                pominiete[1].contains(u"odmowa zapisu"_s))
        << pominiete[1].toStdString();
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Kod = '100002'"_s), 1);
}

// A new weighed-code format the database refuses ends its record with the database's reason, and the batch
// goes on with the next record (on a server the refusal would otherwise leave its transaction unusable).
TEST_P(ImportTowarow, ARefusedWeighedCodeFormatIsNotedAndTheBatchGoesOn)
{
    opcje.UstawOpcje(u"ParKodyWazone"_s, u"1"_s);
    OdmowZapisu(u"KodWazony"_s, u"1 = 1"_s);
    Importuj({Towar(u"211001???????"_s, u"Ważony"_s, {{27, u"kg"_s}}), Towar(u"100002"_s, u"Sok"_s)});
    ZezwolNaZapis(u"KodWazony"_s);
    EXPECT_TRUE(praca->PodajBladPracy().isEmpty()) << praca->PodajBladPracy().toStdString();
    const QStringList pominiete = Pominiete();
    ASSERT_EQ(pominiete.size(), 1) << pominiete.join(u'\n').toStdString();
    EXPECT_TRUE(pominiete[0].startsWith(u"211001??????? | Ważony | Błąd zapisu formatu kodu ważonego: "_s) &&
                pominiete[0].contains(u"odmowa zapisu"_s))
        << pominiete[0].toStdString();
    EXPECT_EQ(Liczniki().DodaneFormatyKodowWazonych, 0);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Kod = '100002'"_s), 1);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Kod like '21%'"_s), 0);
}

// Stock chosen for a warehouse the database does not hold is taken nowhere: each such value is noted, in the
// list form and in the single quantity alike, and the warehouse that is there gets its stock.
TEST_P(ImportTowarow, StockForAWarehouseTheDatabaseLacksIsNoted)
{
    Importuj({Towar(u"100001"_s, u"Chleb"_s)});
    const int m = Liczba(u"select MagId from Magazyn"_s);
    const QString jest = QString::number(m), brak = QString::number(m + 1);
    opcje.UstawOpcje(u"ParImportStanow"_s, jest + u'#' + brak);
    Importuj({Towar(u"100001"_s, u"Chleb"_s, {{30, u"("_s + jest + u"|5),("_s + brak + u"|7)"_s}}),
              Towar(u"100002"_s, u"Bułka"_s, {{30, u"3"_s}})});
    const QString uwaga = u" | Pole 030 „Stany magazynowe”: w bazie nie ma magazynu "_s + brak;
    EXPECT_EQ(Pominiete(), (QStringList{u"100001 | Chleb"_s + uwaga + u": stanu „7” nie przyjęto"_s,
                                        u"100001 | Chleb | Zmieniono stan towaru"_s,
                                        u"100002 | Bułka"_s + uwaga + u": stanu „3” nie przyjęto"_s}));
    EXPECT_EQ(Tekst(u"select cast(StanMag as integer) from Istw I join Towar T on T.TowId = I.TowId "
                    "where T.Kod = '100001' and I.MagId = :M"_s,
                    {{u"M"_s, m}}),
              u"5"_s);
    EXPECT_EQ(Liczba(u"select count(*) from Istw where MagId <> :M"_s, {{u"M"_s, m}}), 0);
}
