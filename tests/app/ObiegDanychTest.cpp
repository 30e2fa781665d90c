// The tool's own main job end to end: goods and contractors with every field of the own format filled go
// out of one database and into a fresh one, which then holds the same rows; the same file read again into
// the first database changes nothing.
#include "app/engine/KodowanieTekstu.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/SlownikiWalutIKrajow.h"
#include "goods/DmQORListaAsortymentow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/SilnikBazy.h"
#include "tests/support/WierszeZapytania.h"
#include "tests/support/SeparatorDziesietny.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

constexpr int RekordKontrahenta = 2;

QString Linia(const std::map<int, QString>& pola, int liczba)
{
    QStringList l(liczba);
    for (const auto& [nr, wartosc] : pola)
        l[nr] = wartosc;
    return l.join(u'\t');
}

// Two goods items: one with every field, one whose extra code's short name clashes with its own, so that
// the import stores a numbered variant of it.
QStringList Towary()
{
    return {
        Linia({{0, u"5900000000015"_s},
               {1, u"Chleb żytni"_s},
               {2, u"CHLEB ZYT"_s},
               {3, u"0"_s},
               {4, u"SWW 1"_s},
               {5, u"10.71"_s},
               {6, u"Opis 1"_s},
               {7, u"Opis 2"_s},
               {8, u"Opis 3"_s},
               {9, u"Opis 4"_s},
               {10, u"a##EOL##b"_s},
               {11, u"12"_s},
               {12, u"0,5"_s},
               {13, u"7"_s},
               {14, u"3"_s},
               {15, u"25"_s},
               {16, u"2"_s},
               {17, u"3"_s},
               {18, u"8"_s},
               // Prices above a thousand as a spreadsheet or a window writes them, grouped: the export writes
               // them plain, with the system's decimal separator.
               {19, u"1 234,5"_s},
               {20, u"9,5"_s},
               {21, u"2\u00A0345"_s},
               {22, u"12,345"_s},
               {23, u"0"_s},
               {24, u"2300"_s},
               {25, u"Pieczywo"_s},
               {26, u"Chleby"_s},
               {27, u"szt."_s},
               {28, u"2;(2000000000015|ALT|Chleb kr|4|6|1),(2000000000022|EAN|Inny|0|1|2)"_s},
               {29, u"Obuwie: Rozmiar(42:30..50),Kolor(3:czarny|brązowy|biały)"_s},
               // Warehouse 9 is none of the database's: its stock is not stored and changes nothing. A list
               // of stock writes its quantities with the system's decimal separator.
               {30, u"(1|20"_s + QLocale().decimalPoint() + u"5),(2|3),(9|4)"_s},
               {31, u"(1|5),(2|1)"_s},
               {32, u"(1|50),(2|10)"_s},
               {33, u"526-10-40-828"_s},
               {34, u"(111-22-33-444)"_s},
               {35, u"chleb.jpg"_s},
               {36, u"ZAM-1"_s},
               {37, u"5"_s},
               {38, u"(2|5)"_s},
               {39, u"rano##EOL##wieczorem"_s},
               {40, u"500"_s},
               {41, u"10"_s},
               {42, u"20"_s},
               {43, u"30"_s},
               {44, u"1"_s},
               {45, u"40"_s},
               {46, u"1"_s},
               {47, u"15"_s},
               {48, u"1"_s},
               {49, u"0"_s},
               {50, u"1"_s},
               {51, u"GL"_s},
               {52, u"1"_s},
               {53, u"1"_s},
               {54, u"19059080"_s},
               {55, u"2"_s},
               {56, u"(19059080|2.0000|0.7800|0.0100|Piwo|300),(22042|2.0000|0.7800|0.0100|Wino|400)"_s},
               {57, u"0"_s},
               {58, u"wege##EOL##bez glutenu"_s},
               {59, u"1,24"_s},
               {60, u"0,5"_s},
               {61, u"0,25"_s},
               {62, u"250"_s},
               {63, u"0,5"_s},
               {64, u"2"_s},
               {65, u"1,5"_s},
               {66, u"3"_s},
               {67, u"0,1"_s},
               {68, u"20260305"_s},
               {69, u"14"_s},
               {70, u"1"_s},
               {71, u"20301231"_s},
               {72, u"(1|Chleb w sklepie|1)"_s},
               {73, u"(2|1|5.50)"_s},
               {74, u"1"_s},
               {75, u"1"_s},
               {76, u"1"_s},
               {77, u"GTU_01"_s},
               {78, u"1"_s}},
              79),
        Linia({{0, u"5900000000022"_s},
               {1, u"Piwo jasne butelka 0,5 l"_s},
               {2, u"6X PIWO JASNE"_s},
               {24, u"2300"_s},
               {25, u"Napoje"_s},
               {27, u"szt."_s},
               {28, u"1;(2000000000039||6X PIWO JASNE|0|1|6)"_s},
               {64, QString()},
               {78, u"1"_s}},
              79),
    };
}

// Two contractors: the parent account's owner, and one with every field, whose account has that parent.
QStringList Kontrahenci()
{
    return {
        Linia({{0, u"Sieć Matka"_s},
               {1, u"999-000-11-22"_s},
               {17, u"0"_s},
               {18, u"1"_s},
               {43, u"(-1|0.000);(9010|20200101|0|0|1|Matka||)"_s},
               {46, u"1"_s}},
              115),
        Linia({{0, u"Hurtownia \"Ząb\""_s},
               {1, u"526-10-40-828"_s},
               {2, u"Ząb"_s},
               {3, u"Polna"_s},
               {4, u"00-950"_s},
               {5, u"Łódź 1"_s},
               {6, u"Łódź"_s},
               {7, u"łódzkie"_s},
               {8, u"Łódź"_s},
               {9, u"Widzew"_s},
               {10, u"12"_s},
               {11, u"3a"_s},
               {12, u"42 000 00 00"_s},
               {13, u"42 000 00 01"_s},
               {14, u"biuro@zab.pl"_s},
               {15, u"Bank Łódzki"_s},
               {16, u"11 2222 3333 4444 5555 6666 7777"_s},
               {17, u"1"_s},
               {18, u"1"_s},
               {19, u"1"_s},
               {20, u"0"_s},
               {21, u"1"_s},
               {22, u"AN-7"_s},
               {23, u"ZAB"_s},
               {24, u"1"_s},
               {25, u"Przelew 1"_s},
               {26, u"Przelew 2"_s},
               {27, u"1"_s},
               {28, u"1"_s},
               {29, u"1"_s},
               {30, u"1"_s},
               {31, u"5"_s},
               {32, u"1"_s},
               {33, u"14"_s},
               {34, u"3"_s},
               {35, u"2"_s},
               {36, u"2"_s},
               {37, u"21"_s},
               {38, u"12 500,5"_s},
               {39, u"7"_s},
               {40, u"1"_s},
               {41, u"1"_s},
               {42, u"6m"_s},
               {43, u"(9010|12.500);(211533|20090924|20301231|0|1|Anna|Opis A|Opis B)"_s},
               {44, u"(AB12345|AB12346)"_s},
               {45, u"(Anna|Piotr)"_s},
               {46, u"1"_s},
               {47, u"ftp.example.pl"_s},
               {48, u"jan"_s},
               {49, u"tajne"_s},
               {50, u"zdalny"_s},
               {51, u"lokalny"_s},
               {52, u"21"_s},
               {53, u"1"_s},
               {54, u"EDI1"_s},
               {55, u"5000"_s},
               {56, u"ftp2.example.pl"_s},
               {57, u"ola"_s},
               {58, u"sekret"_s},
               {59, u"wyjscie"_s},
               {60, u"lokalne"_s},
               {61, u"2121"_s},
               {62, u"0"_s},
               {63, u"EDI2"_s},
               {64, u"6000"_s},
               {65, u"Polska"_s},
               {68, u"PL 11 2222"_s},
               {69, u"1"_s},
               {70, u"30"_s},
               {74, u"Paczkomat"_s},
               {75, u"Kurier X"_s},
               {76, u"1"_s},
               {77, u"NR-1"_s},
               {78, u"PRZ-1"_s},
               {79, u"12,5"_s},
               {80, u"3,5"_s},
               {81, u"PL"_s},
               {82, u"Jan Kowalski"_s},
               {83, u"600 000 000"_s},
               {84, u"jan@zab.pl"_s},
               {85, u"Komentarz"_s},
               {86, u"Uwagi"_s},
               {87, u"Notatki"_s},
               {88, u"Faktura Sprzedaży"_s},
               {89, u"1;(Magazyn|Polna|5|1|00-950|Łódź|Łódź|łódzkie|Łódź|Widzew|Jan|600|jan@zab.pl|Brama)"_s},
               {91, u"1"_s},
               {92, u"0"_s},
               {93, u"0"_s},
               {94, u"999-000-11-22"_s},
               {97, u"19800101"_s},
               {98, u"1"_s},
               {99, u"Polecenie"_s},
               {100, u"80010112345"_s},
               {101, u"1"_s},
               {102, u"1"_s},
               {103, u"20240101"_s},
               {104, u"1"_s},
               {105, u"20240102"_s},
               {106, u"0"_s},
               {107, u"20240103"_s},
               {108, u"1"_s},
               {109, u"2"_s},
               {110, u"1"_s},
               {111, u"1"_s},
               {112, u"0"_s},
               {114, u"1"_s}},
              115),
    };
}

class ObiegDanych : public SilnikBazy
{
protected:
    void SetUp() override
    {
        SilnikBazy::SetUp();
        if (IsSkipped())
            return;
        FDruga = std::make_unique<TestDatabase>(GetParam());
        FDrugieWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &FDruga->Baza());
        for (TQORBazaDanych* baza : {&Baza(), &FDruga->Baza()})
            for (const QString& nazwa : {u"Główny"_s, u"Sklep"_s})
                baza->ExecSQL(u"insert into Magazyn (Nazwa) values (:N)"_s, {{u"N"_s, nazwa}});
        for (TQORBazaDanych* baza : {&Baza(), &FDruga->Baza()})
            baza->ExecSQL(u"insert into Kraj (Kod, Nazwa) values ('PL', 'Polska')"_s);
    }
    void TearDown() override
    {
        FDrugieWykazy.reset();
        FDruga.reset();
        SilnikBazy::TearDown();
    }

    // One import run of an own file (Windows-1250, as the export writes) into a database.
    TQorAktual::TLiczniki Importuj(TQORBazaDanych& baza, TDmQORWDWykazy& wykazy, int rodzaj,
                                   const QByteArray& bajty, int stronaKodowa = TKodowanieTekstu::StronaWindows)
    {
        const QString plik = katalog.filePath(u"import_%1.txt"_s.arg(++FNumer));
        ZapiszBajty(plik, bajty);
        opcje.BiezacyPlType = stronaKodowa;
        TQorAktual praca(&baza, &wykazy, obsluga, opcje);
        EXPECT_TRUE(praca.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, rodzaj, plik));
        praca.UruchomImport(rodzaj, TQorAktual::PlikWlasny, {}, {}, false, {});
        EXPECT_EQ(praca.PodajBladPracy(), QString());
        return praca.PodajLiczniki();
    }
    static QByteArray Plik(const QStringList& linie)
    {
        return TKodowanieTekstu::Koduj(linie.join(u"\r\n"_s) + u"\r\n"_s, TKodowanieTekstu::StronaWindows);
    }

    // Every row of every table, by table: the rows' values in column order, sorted.
    static std::map<QString, QStringList> Wiersze(TQORBazaDanych& baza) { return WierszeBazy(baza, Wartosc); }
    // Today's moments are those the runs stamp; the file's dates lie elsewhere. A password is enciphered
    // afresh, with a new nonce, each time it is stored.
    static QString Wartosc(TMField& pole)
    {
        QString tekst = pole.GetAsString();
        static const QString dzis = QDate::currentDate().toString(u"yyyyMMdd"_s);
        static const QString dzisIso = QDate::currentDate().toString(u"yyyy-MM-dd"_s);
        if (tekst.startsWith(dzis) || tekst.startsWith(dzisIso))
            return u"-"_s;
        static const QRegularExpression szyfr(u"A1:[A-Za-z0-9+/=]+"_s);
        return tekst.replace(szyfr, u"A1:*"_s);
    }
    static void PorownajWiersze(const std::map<QString, QStringList>& a, const std::map<QString, QStringList>& b)
    {
        for (const auto& [tabela, wiersze] : a) {
            const auto drugie = b.find(tabela);
            ASSERT_NE(drugie, b.end()) << tabela.toStdString();
            QStringList tylkoA, tylkoB;
            for (const QString& w : wiersze)
                if (!drugie->second.contains(w))
                    tylkoA << w;
            for (const QString& w : drugie->second)
                if (!wiersze.contains(w))
                    tylkoB << w;
            EXPECT_TRUE(tylkoA.isEmpty() && tylkoB.isEmpty() && wiersze.size() == drugie->second.size())
                << tabela.toStdString() << "\n< " << tylkoA.join(u"\n< "_s).toStdString() << "\n> "
                << tylkoB.join(u"\n> "_s).toStdString();
        }
    }

    // The same rows but for the change log, which gained only registrations of goods (table kind 9), as
    // many as the goods items saved.
    static void PorownajBezZmian(std::map<QString, QStringList> przed, std::map<QString, QStringList> po,
                                 int zapisaneTowary)
    {
        const QStringList stare = przed.at(u"zmiana"_s);
        QStringList nowe = po.at(u"zmiana"_s);
        for (const QString& w : stare)
            nowe.removeOne(w);
        EXPECT_EQ(po.at(u"zmiana"_s).size(), stare.size() + nowe.size());
        EXPECT_EQ(nowe.size() > 0, zapisaneTowary > 0) << nowe.join(u'\n').toStdString();
        for (const QString& w : nowe)
            EXPECT_EQ(w.split(u'|').value(4), u"9"_s) << w.toStdString();
        przed.erase(u"zmiana"_s);
        po.erase(u"zmiana"_s);
        PorownajWiersze(przed, po);
    }

    std::unique_ptr<TestDatabase> FDruga;
    TDmQORWDBase::TModul<TDmQORWDWykazy> FDrugieWykazy;
    int FNumer = 0;

    // The export read into a fresh database gives the same rows, stock of every warehouse included, and read
    // into the first database again changes nothing, on a system of this decimal separator; or written on one
    // system and read on another (a head office's server under C, a shop's desktop under Polish settings).
    void ObiegPrzezSwiezaBaze(const QLocale& system, std::optional<QLocale> systemOdczytu = std::nullopt);
};

void ObiegDanych::ObiegPrzezSwiezaBaze(const QLocale& system, std::optional<QLocale> systemOdczytu)
{
    std::optional<TSeparatorDziesietny> separator(std::in_place, system);
    for (const QString& klucz : {u"ParImportStanow"_s, u"ParImportStanowMin"_s, u"ParImportStanowMax"_s})
        opcje.UstawOpcje(klucz, u"1#2"_s);
    // The logistics dictionary the contractor import adds to, as the program's start registers it.
    ZarejestrujSlownikiWalutIKrajow();
    // The first database as an import of the seed files leaves it.
    const TQorAktual::TLiczniki towary = Importuj(Baza(), Wykazy(), TQorAktual::RekordTowaru, Plik(Towary()));
    ASSERT_EQ(towary.DodaneTowary, 2) << obsluga.Linie().join(u'\n').toStdString();
    // The grouped amounts read as the amounts they show.
    EXPECT_EQ(Liczba(u"select count(*) from Towar where CenaDet = 1234.5 and CenaNoc = 2345"_s), 1);
    const TQorAktual::TLiczniki kontrahenci =
        Importuj(Baza(), Wykazy(), RekordKontrahenta, Plik(Kontrahenci()));
    ASSERT_EQ(kontrahenci.DodaniKontrahenci, 2) << obsluga.Linie().join(u'\n').toStdString();
    EXPECT_EQ(Liczba(u"select count(*) from Kontrahent where MaxKredyt = 12500.5"_s), 1);

    const QByteArray plikTowarow = Eksportuj(TQorAktual::RekordTowaru);
    const QByteArray plikKontrahentow = Eksportuj(RekordKontrahenta);
    // The parent account's card and the registration numbers come out; the balance is the tills' and no
    // import sets it.
    const std::vector<QStringList> wyeksportowane = Odczytaj(plikKontrahentow, RekordKontrahenta);
    ASSERT_EQ(wyeksportowane.size(), 2u);
    const QStringList& zab = wyeksportowane[0][0] == u"Sieć Matka"_s ? wyeksportowane[1] : wyeksportowane[0];
    EXPECT_EQ(zab[43], u"(9010|0.000);(211533|20090924|20301231|0|1|Anna|Opis A|Opis B)"_s);
    EXPECT_EQ(zab[44], u"(AB12345|AB12346)"_s);

    if (systemOdczytu) {
        separator.reset();
        separator.emplace(*systemOdczytu);
    }
    // Into a fresh database: the same rows. The default assortment is remembered for the process, which
    // serves one database: the fresh one makes its own.
    ZapomnijDomyslnyAsortyment(Wykazy().PodajParametr(33)->GetAsInteger());
    Importuj(FDruga->Baza(), *FDrugieWykazy, TQorAktual::RekordTowaru, plikTowarow);
    Importuj(FDruga->Baza(), *FDrugieWykazy, RekordKontrahenta, plikKontrahentow);
    const std::map<QString, QStringList> pierwsza = Wiersze(Baza());
    PorownajWiersze(pierwsza, Wiersze(FDruga->Baza()));

    // The same files once more into the first database: nothing counted, nothing written, but for the goods
    // item whose line gives a CN code, which is saved and registered for the shops however equal the code.
    for (const auto& [rodzaj, plik] : {std::pair{int(TQorAktual::RekordTowaru), plikTowarow},
                                       std::pair{int(RekordKontrahenta), plikKontrahentow}}) {
        SCOPED_TRACE(rodzaj);
        const qsizetype poczatek = obsluga.Linie().size();
        const TQorAktual::TLiczniki l = Importuj(Baza(), Wykazy(), rodzaj, plik);
        const std::string dziennik = obsluga.Linie().mid(poczatek).join(u'\n').toStdString();
        EXPECT_EQ(l.DodaneTowary + l.PominieteTowary, 0) << dziennik;
        EXPECT_EQ(l.PoprawioneTowary, rodzaj == TQorAktual::RekordTowaru ? 1 : 0) << dziennik;
        EXPECT_EQ(l.DodaniKontrahenci + l.PoprawieniKontrahenci + l.PominieciKontrahenci, 0) << dziennik;
        EXPECT_TRUE(obsluga.Linie().mid(poczatek).filter(u"Zmieniono stan towaru"_s).isEmpty())
            << obsluga.Linie().mid(poczatek).join(u'\n').toStdString();
    }
    PorownajBezZmian(pierwsza, Wiersze(Baza()), 1);
    EXPECT_GT(Liczba(u"select count(*) from ISTW where StanMag <> 0 and StanMin <> 0 and StanMax <> 0"_s), 0);
}

TEST_P(ObiegDanych, AnExportReadIntoAFreshDatabaseGivesTheSameRowsAndAgainChangesNothingOnACommaSystem)
{
    ObiegPrzezSwiezaBaze(TSeparatorDziesietny::Przecinek());
}

TEST_P(ObiegDanych, AnExportReadIntoAFreshDatabaseGivesTheSameRowsAndAgainChangesNothingOnAPointSystem)
{
    ObiegPrzezSwiezaBaze(TSeparatorDziesietny::Kropka());
}

TEST_P(ObiegDanych, AnExportOfAPointSystemReadOnACommaSystemGivesTheSameRowsAndAgainChangesNothing)
{
    ObiegPrzezSwiezaBaze(TSeparatorDziesietny::Kropka(), TSeparatorDziesietny::Przecinek());
}

TEST_P(ObiegDanych, AnExportOfACommaSystemReadOnAPointSystemGivesTheSameRowsAndAgainChangesNothing)
{
    ObiegPrzezSwiezaBaze(TSeparatorDziesietny::Przecinek(), TSeparatorDziesietny::Kropka());
}

// The seed file itself read once more: what the program stored of it (a numbered short name, stock of a
// warehouse it has not) counts as unchanged and the goods item is accepted.
TEST_P(ObiegDanych, TheSeedFileReadAgainIsUnchanged)
{
    Importuj(Baza(), Wykazy(), TQorAktual::RekordTowaru, Plik(Towary()));
    const std::map<QString, QStringList> przed = Wiersze(Baza());
    const qsizetype poczatek = obsluga.Linie().size();
    const TQorAktual::TLiczniki l = Importuj(Baza(), Wykazy(), TQorAktual::RekordTowaru, Plik(Towary()));
    const QString dziennik = obsluga.Linie().mid(poczatek).join(u'\n');
    // The CN code's goods item alone is saved again.
    EXPECT_EQ(l.PoprawioneTowary, 1) << dziennik.toStdString();
    EXPECT_EQ(l.PominieteTowary, 0) << dziennik.toStdString();
    EXPECT_FALSE(dziennik.contains(u"Zmieniono stan towaru"_s)) << dziennik.toStdString();
    PorownajBezZmian(przed, Wiersze(Baza()), 1);
}

// Goods the import numbered itself, because their lines gave no code, go out with those codes and come back
// as the same goods items: into the same database with no change, into a fresh one with the same codes;
// none is kept out as a short code.
TEST_P(ObiegDanych, OwnCodesTheImportGaveSurviveTheExportAndARead)
{
    opcje.UstawOpcje(u"ParTowarBezKodu"_s, u"2"_s);
    const QStringList bezKodow = {Linia({{1, u"Chleb"_s}, {24, u"2300"_s}, {78, u"1"_s}}, 79),
                                  Linia({{1, u"Bułka"_s}, {24, u"2300"_s}, {78, u"1"_s}}, 79)};
    ASSERT_EQ(Importuj(Baza(), Wykazy(), TQorAktual::RekordTowaru, Plik(bezKodow)).DodaneTowary, 2);
    ASSERT_EQ(Tekst(u"select Kod from Towar where Nazwa = 'Bułka'"_s), u"1002"_s);
    const QByteArray plik = Eksportuj(TQorAktual::RekordTowaru);
    const std::map<QString, QStringList> przed = Wiersze(Baza());

    qsizetype poczatek = obsluga.Linie().size();
    const TQorAktual::TLiczniki teSame = Importuj(Baza(), Wykazy(), TQorAktual::RekordTowaru, plik);
    std::string dziennik = obsluga.Linie().mid(poczatek).join(u'\n').toStdString();
    EXPECT_EQ(teSame.DodaneTowary + teSame.PoprawioneTowary + teSame.PominieteTowary, 0) << dziennik;
    PorownajWiersze(przed, Wiersze(Baza()));

    ZapomnijDomyslnyAsortyment(Wykazy().PodajParametr(33)->GetAsInteger());
    poczatek = obsluga.Linie().size();
    const TQorAktual::TLiczniki nowe = Importuj(FDruga->Baza(), *FDrugieWykazy, TQorAktual::RekordTowaru, plik);
    dziennik = obsluga.Linie().mid(poczatek).join(u'\n').toStdString();
    EXPECT_EQ(nowe.DodaneTowary, 2) << dziennik;
    EXPECT_EQ(nowe.PominieteTowary, 0) << dziennik;
    TKMQuery q;
    FDruga->Baza().PowiazQuery(q);
    q.SetSQL(u"select Kod from Towar where Nazwa = 'Bułka'"_s);
    q.Open();
    EXPECT_EQ(q.FieldByName(u"Kod"_s).GetAsString(), u"1002"_s);
    // An outside code in the same range that is not the numbering's next stays a short code.
    poczatek = obsluga.Linie().size();
    const TQorAktual::TLiczniki obcy = Importuj(
        Baza(), Wykazy(), TQorAktual::RekordTowaru,
        Plik({Linia({{0, u"1500"_s}, {1, u"Rogal"_s}, {24, u"2300"_s}, {78, u"1"_s}}, 79)}));
    EXPECT_EQ(obcy.PominieteTowary, 1);
    EXPECT_EQ(obsluga.Linie().mid(poczatek).filter(u"1500 | Rogal | Kod krótki"_s).size(), 1);
}

// The sample goods file of the demo read a second time: no goods item is counted or stamped as changed, the
// goods that share a short name with another ("… promocja") included.
TEST_P(ObiegDanych, TheSampleGoodsFileReadAgainChangesNothing)
{
    opcje.UstawOpcje(u"ParImportStanow"_s, u"1#2"_s);
    const QByteArray probka = CzytajBajty(QStringLiteral(TRELVO_ZRODLA "/samples/TOWARY_I.txt"));
    ASSERT_FALSE(probka.isEmpty());
    // The sample's code page, as its settings file names it.
    const TQorAktual::TLiczniki pierwszy = Importuj(Baza(), Wykazy(), TQorAktual::RekordTowaru, probka, 2);
    ASSERT_GT(pierwszy.DodaneTowary, 100);
    const std::map<QString, QStringList> przed = Wiersze(Baza());
    const qsizetype poczatek = obsluga.Linie().size();
    const TQorAktual::TLiczniki l = Importuj(Baza(), Wykazy(), TQorAktual::RekordTowaru, probka, 2);
    const QString dziennik = obsluga.Linie().mid(poczatek).join(u'\n');
    EXPECT_EQ(l.DodaneTowary + l.PoprawioneTowary, 0) << dziennik.toStdString();
    // The sample's faulty records are refused again; its record without a code is a new goods item each
    // time, whose name the first run has taken.
    EXPECT_EQ(l.PominieteTowary, pierwszy.PominieteTowary + 1) << dziennik.toStdString();
    PorownajWiersze(przed, Wiersze(Baza()));
}

TRELVO_NA_OBU_SILNIKACH(ObiegDanych);

} // namespace
