// A file read a second time into the database its first reading filled changes nothing: no record counts
// as added or updated, and no row, change stamp or change registration is written. The samples, and files
// that give every field in the forms the imports store otherwise than they read them: blanks around a text,
// a number the record clamps or rounds, an empty field's default, a name looked up whatever its letter case,
// an option the packed text keeps only as the general setting.
#include "app/engine/KodowanieTekstu.h"
#include "app/engine/PartiaZapisow.h"
#include "app/engine/QorAktual.h"
#include "contractors/SlownikiWalutIKrajow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/ImportTowarowTestowy.h"
#include "tests/app/SilnikBazy.h"
#include "tests/support/WierszeZapytania.h"

#include <gtest/gtest.h>
#include <map>

using namespace Qt::StringLiterals;

namespace
{

using ImportTowarowTest_detail::Linia;

constexpr int RekordKontrahenta = 2;

const QString NipPlatnika = u"999-000-11-22"_s;

// Contractors: a payer, and one that gives every field in such forms.
QStringList Kontrahenci()
{
    return {
        Linia({{0, u"Sieć Matka"_s}, {1, NipPlatnika}, {17, u"0"_s}, {18, u"1"_s}, {92, u"1"_s}}, 115),
        Linia({{0, u"  Hurtownia \"Ząb\"  "_s},
               {1, u"PL 526-10-40-828"_s},
               {2, u" Ząb "_s},
               {3, u"Polna "_s},
               {4, u" 00-950"_s},
               {5, u"Łódź 1 "_s},
               {6, u" Łódź"_s},
               {7, u" łódzkie "_s},
               {8, u"Łódź "_s},
               {9, u" Widzew"_s},
               {10, u"12 "_s},
               {11, u" 3a"_s},
               {12, u"42 000 00 00 "_s},
               {13, u" 42 000 00 01"_s},
               {14, u"Biuro@Zab.PL "_s},
               {15, u" Bank Łódzki"_s},
               {16, u"11 2222 3333 4444 5555 6666 7777 "_s},
               {17, u"2"_s},
               {18, u"1"_s},
               {19, u"0"_s},
               {20, u"0"_s},
               {21, QString()},
               {22, u" AN-7 "_s},
               {23, u"ZAB "_s},
               {24, u"5"_s},
               {25, u" Przelew 1 "_s},
               {26, QString()},
               {27, u"1"_s},
               {28, u"0"_s},
               // Values that write no word of the packed options.
               {29, u"7"_s},
               {30, u" 1 "_s},
               {31, u"12,34567"_s},
               {32, u"-3"_s},
               {33, u"10000"_s},
               {34, u"0"_s},
               {35, u"250"_s},
               {36, u" 2"_s},
               {37, QString()},
               {38, u"1234,567"_s},
               {39, QString()},
               {40, u"9"_s},
               {41, u"1"_s},
               {42, u"30d"_s},
               {44, u"(AB12345|AB12346)"_s},
               {45, u"(Anna| Piotr )"_s},
               {46, u"1"_s},
               {47, u"ftp.example.pl"_s},
               {48, u"jan"_s},
               {49, u"tajne"_s},
               {50, u" zdalny "_s},
               {51, u"lokalny "_s},
               {52, u"21"_s},
               {53, u"1"_s},
               {54, u" EDI1"_s},
               {55, u"5000"_s},
               {65, u"polska"_s},
               {69, u"3"_s},
               {70, u" 40 "_s},
               {74, u" Paczkomat "_s},
               {75, u"Kurier X "_s},
               {76, u" 1"_s},
               {77, u"NR-1 "_s},
               {78, u" PRZ-1"_s},
               {79, u"12,5 "_s},
               {80, u" 3,5"_s},
               {81, u"pl "_s},
               {82, u" Jan Kowalski "_s},
               {83, u"600 000 000 "_s},
               {84, u" jan@zab.pl"_s},
               {85, u"Komentarz "_s},
               {86, u" Uwagi"_s},
               {87, u" Notatki "_s},
               {88, u"Paragon / WZ-ka paragonowa"_s},
               {89, u"1;(Magazyn|Polna |5|1|00-950|Łódź|Łódź|łódzkie|Łódź|Widzew|Jan|600|jan@zab.pl|Brama)"_s},
               // A warehouse's name in another letter case renames the warehouse, once.
               {90, u"Główny"_s},
               {91, u"1"_s},
               {92, u"1"_s},
               {93, u"0"_s},
               {94, NipPlatnika},
               {97, u"19800101 "_s},
               {98, u"10"_s},
               {99, u" "_s},
               {100, u" 80010112345"_s},
               {101, u"0"_s},
               {102, QString()},
               {103, u"20240101 "_s},
               {104, u"2"_s},
               {105, u" 20240102"_s},
               {106, u"0"_s},
               {107, u"20240103"_s},
               {108, u"-1"_s},
               {109, u" 3 "_s},
               {110, u"0"_s},
               {111, u"7"_s},
               {112, u"0"_s},
               {113, u"()"_s},
               {114, u"0"_s}},
              115),
    };
}

// Goods: one of every field in such forms, and one whose short name another's takes first.
QStringList Towary()
{
    return {
        Linia({{0, u"5900000000015"_s},
               {1, u" Chleb żytni "_s},
               {2, u"CHLEB ZYT "_s},
               {3, u"0"_s},
               {4, u" SWW 1"_s},
               {5, u"10.71 "_s},
               {6, u" Opis 1"_s},
               {7, u"Opis 2 "_s},
               {8, u"Opis 3"_s},
               {9, u"Opis 4"_s},
               {10, u"a##EOL##b "_s},
               {11, u"12"_s},
               {12, u"-2"_s},
               {13, u"7"_s},
               {14, u"-5"_s},
               {15, u"12,3456"_s},
               {16, u"2"_s},
               {17, u"3,33333"_s},
               {18, u"8,12345"_s},
               {19, u"10"_s},
               {20, u"9,5"_s},
               {21, u"11"_s},
               {22, u"12,345"_s},
               {23, u"0"_s},
               {24, u"2300"_s},
               {25, u"Pieczywo"_s},
               {26, u"Chleby"_s},
               {27, u"szt."_s},
               {28, u"2;(2000000000015|ALT|Chleb kr|4|6|1),(2000000000022|EAN|Inny|0|1|2)"_s},
               {29, u"Obuwie: Rozmiar(42:30..50),Kolor(3:czarny|brązowy|biały)"_s},
               {33, u"526-10-40-828"_s},
               {35, u" chleb.jpg"_s},
               {36, u"ZAM-1 "_s},
               {37, u"150"_s},
               {38, u"(3| 4)"_s},
               {39, u"rano##EOL##wieczorem"_s},
               {40, u"-5"_s},
               {41, u"10"_s},
               {42, u"20"_s},
               {43, u"30"_s},
               {44, u"1"_s},
               {45, u"1,234567"_s},
               {46, u"1"_s},
               {47, u"15"_s},
               {48, u"5"_s},
               {49, u"0"_s},
               {50, u"1"_s},
               {51, u"GL"_s},
               {52, u"1"_s},
               {53, u"1"_s},
               {57, u"0"_s},
               {58, u"wege##EOL##bez glutenu"_s},
               {59, u"1,23456"_s},
               {60, u"0,5"_s},
               {61, u"0,25"_s},
               {62, u"1,23456"_s},
               {63, u"0,5"_s},
               {64, u"2"_s},
               {65, u"1,5"_s},
               {66, u"3"_s},
               {67, u"0,1"_s},
               {68, u"06.03.2026"_s},
               {69, u"14"_s},
               {70, u"1"_s},
               {71, u"20301231"_s},
               {72, u"(1|Chleb w sklepie|1)"_s},
               {73, u"(1|0|5,5555)"_s},
               {74, u"1"_s},
               {75, u"1"_s},
               {76, u"1"_s},
               {77, u"GTU_01"_s},
               {78, u"1"_s}},
              79),
        Linia({{0, u"5900000000022"_s},
               {1, u"Piwo jasne butelka 0,5 l"_s},
               {2, u"CHLEB ZYT"_s},
               {24, u"2300"_s},
               {25, u"Pieczywo"_s},
               {27, u"szt."_s},
               {78, u"1"_s}},
              79),
    };
}

class PonownyImport : public SilnikBazy
{
protected:
    void SetUp() override
    {
        SilnikBazy::SetUp();
        if (IsSkipped())
            return;
        for (const QString& nazwa : {u"Główny"_s, u"Sklep"_s})
            Baza().ExecSQL(u"insert into Magazyn (Nazwa) values (:N)"_s, {{u"N"_s, nazwa}});
        Baza().ExecSQL(u"insert into Kraj (Kod, Nazwa) values ('PL', 'Polska')"_s);
        // The logistics dictionary the contractor import adds to, as the program's start registers it.
        ZarejestrujSlownikiWalutIKrajow();
    }

    struct TPlik {
        int Rekord = TQorAktual::RekordTowaru;
        QString Sciezka;
        int StronaKodowa = TKodowanieTekstu::StronaWindows;
        int Rodzaj = TQorAktual::PlikWlasny;
        QString Separator;
        QStringList Mapa;
        QStringList OpisyVat;
        int OdLinii = 1;
        // As the unattended run reads it: in batches.
        bool Wsadowo = false;
    };

    TQorAktual::TLiczniki Importuj(const TPlik& p)
    {
        opcje.BiezacyPlType = p.StronaKodowa;
        opcje.BiezacyOdLinii = p.OdLinii;
        TQorAktual praca(&Baza(), &Wykazy(), obsluga, opcje);
        EXPECT_TRUE(praca.OtworzPodanyPlikImportu(p.Rodzaj, p.Rekord, p.Sciezka));
        praca.UruchomImport(p.Rekord, p.Rodzaj, p.Separator, p.Mapa, p.Wsadowo, p.OpisyVat);
        EXPECT_EQ(praca.PodajBladPracy(), QString());
        return praca.PodajLiczniki();
    }
    TPlik Zapisz(int rekord, const QStringList& linie)
    {
        TPlik p;
        p.Rekord = rekord;
        p.Sciezka = katalog.filePath(u"plik_%1.txt"_s.arg(rekord));
        ZapiszBajty(p.Sciezka,
                    TKodowanieTekstu::Koduj(linie.join(u"\r\n"_s) + u"\r\n"_s, TKodowanieTekstu::StronaWindows));
        return p;
    }
    static QString Probka(const char* nazwa)
    {
        return QStringLiteral(TRELVO_ZRODLA "/samples/") + QString::fromLatin1(nazwa);
    }

    // Every row of every table, exactly as stored, change stamps included.
    std::map<QString, QStringList> Wiersze() { return WierszeBazy(Baza()); }

    // The file read twice: the second run adds and updates nothing but `poprawione` records and writes
    // nothing unless it updates. The first run's counters.
    TQorAktual::TLiczniki DwaRazy(const TPlik& p, int poprawione = 0)
    {
        const TQorAktual::TLiczniki pierwszy = Importuj(p);
        const std::map<QString, QStringList> przed = Wiersze();
        const qsizetype poczatek = obsluga.Linie().size();
        const TQorAktual::TLiczniki drugi = Importuj(p);
        const std::string dziennik = obsluga.Linie().mid(poczatek).join(u'\n').toStdString();
        EXPECT_EQ(drugi.DodaneTowary + drugi.DodaniKontrahenci, 0) << dziennik;
        EXPECT_EQ(drugi.PoprawioneTowary + drugi.PoprawieniKontrahenci, poprawione) << dziennik;
        if (poprawione > 0)
            return pierwszy;
        BezZmian(przed);
        return pierwszy;
    }

    // The goods rows `warunek` picks, and their extra codes, move behind the others in a server's heap and
    // indexes: an update of the indexed columns, there and back. The stored values stay as they were.
    void PrzesunWiersze(const QString& warunek, const QVariantMap& parametry = {})
    {
        static const char* const przesuniecia[] = {
            "update Towar set Kod = Kod || '#', Nazwa = Nazwa || '#' where ",
            "update Towar set Kod = substr(Kod, 1, length(Kod) - 1), "
            "Nazwa = substr(Nazwa, 1, length(Nazwa) - 1) where ",
            "update KodDod set Kod = Kod || '#' where ",
            "update KodDod set Kod = substr(Kod, 1, length(Kod) - 1) where "};
        for (const char* sql : przesuniecia)
            Baza().ExecSQL(QString::fromLatin1(sql) + warunek, parametry);
    }

    // Every row as `przed` holds it, stamps included.
    void BezZmian(const std::map<QString, QStringList>& przed)
    {
        const std::map<QString, QStringList> po = Wiersze();
        for (const auto& [tabela, wiersze] : przed) {
            QStringList tylkoPrzed, tylkoPo;
            const QStringList& nowe = po.at(tabela);
            for (const QString& w : wiersze)
                if (!nowe.contains(w))
                    tylkoPrzed << w;
            for (const QString& w : nowe)
                if (!wiersze.contains(w))
                    tylkoPo << w;
            EXPECT_TRUE(tylkoPrzed.isEmpty() && tylkoPo.isEmpty())
                << tabela.toStdString() << "\n< " << tylkoPrzed.join(u"\n< "_s).toStdString() << "\n> "
                << tylkoPo.join(u"\n> "_s).toStdString();
        }
    }
};

TEST_P(PonownyImport, AContractorFileOfEveryFieldReadAgainChangesNothing)
{
    const TQorAktual::TLiczniki l = DwaRazy(Zapisz(RekordKontrahenta, Kontrahenci()));
    EXPECT_EQ(l.DodaniKontrahenci, 2) << obsluga.Linie().join(u'\n').toStdString();
}

TEST_P(PonownyImport, AGoodsFileOfEveryFieldReadAgainChangesNothing)
{
    Wstaw(u"Kontrahent"_s, {{u"Nazwa"_s, u"Producent"_s}, {u"NIP"_s, u"5261040828"_s}});
    const TQorAktual::TLiczniki l = DwaRazy(Zapisz(TQorAktual::RekordTowaru, Towary()));
    EXPECT_EQ(l.DodaneTowary, 2) << obsluga.Linie().join(u'\n').toStdString();
}

// One contractor a field, each giving its field in a form the record stores otherwise than the file writes
// it: a negative shop number, blanks for a connection's server or user, a negative port or time-out, and
// the same record twice under one NIP; and connections whose passwords are stored enciphered.
TEST_P(PonownyImport, ContractorsOfOneOddFieldEachReadAgainChangeNothing)
{
    const std::pair<int, QString> pola[] = {
        {20, u"-5"_s},  {47, u"   "_s}, {48, u"   "_s}, {56, u"   "_s}, {57, u"   "_s},
        {52, u"-5"_s},  {55, u"-5"_s},  {61, u"-5"_s},  {64, u"-5"_s},
    };
    QStringList linie;
    int n = 0;
    for (const auto& [pole, wartosc] : pola) {
        ++n;
        linie << Linia({{0, u"Pole %1"_s.arg(pole)}, {1, u"100-000-00-%1"_s.arg(n, 2, 10, QChar(u'0'))},
                        {pole, wartosc}},
                       115);
    }
    // Connections with a password, as a clerk types them and as a server gives them.
    for (const int pierwsze : {47, 56}) {
        ++n;
        linie << Linia({{0, u"Hasło %1"_s.arg(pierwsze)},
                        {1, u"100-000-00-%1"_s.arg(n, 2, 10, QChar(u'0'))},
                        {pierwsze, u"ftp.firma.pl"_s},
                        {pierwsze + 1, u"jan"_s},
                        {pierwsze + 2, u"tajne"_s},
                        {pierwsze + 5, u"2121"_s},
                        {pierwsze + 6, u"1"_s},
                        {pierwsze + 8, u"3000"_s}},
                       115);
    }
    const QString dwaRazy = Linia({{0, u"Dwa razy"_s}, {1, u"100-000-00-99"_s}, {12, u"42 000 00 00"_s}}, 115);
    linie << dwaRazy << dwaRazy;
    const TQorAktual::TLiczniki l = DwaRazy(Zapisz(RekordKontrahenta, linie));
    EXPECT_EQ(l.DodaniKontrahenci, n + 1) << obsluga.Linie().join(u'\n').toStdString();
}

// Small contractor files whose records leave most fields empty or give a value the import refuses: what an
// empty field gives and what a refused value leaves compare as stored, so the second reading writes nothing.
TEST_P(PonownyImport, SparseRecordsReadAgainChangeNothing)
{
    const struct {
        const char* opis;
        int rekord;
        QString linia;
    } przypadki[] = {
        {"a contractor of a name and a NIP", RekordKontrahenta,
         Linia({{0, u"Goły"_s}, {1, u"111-111-11-11"_s}}, 115)},
        {"a contractor whose card date is refused", RekordKontrahenta,
         Linia(
             {{0, u"Karta"_s}, {1, u"222-222-22-22"_s}, {43, u"(-1|0.000);(K1|20251399|20301231|0|1|||)"_s}},
             115)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const TQorAktual::TLiczniki l = DwaRazy(Zapisz(p.rekord, {p.linia}));
        EXPECT_EQ(l.DodaniKontrahenci, 1) << obsluga.Linie().join(u'\n').toStdString();
    }
}

// A contractor's loyalty account and its cards read again write neither (the account's table refuses every
// write); an account a user renamed takes the field's name back.
TEST_P(PonownyImport, AContractorsLoyaltyCardsReadAgainWriteNoAccount)
{
    const TPlik p = Zapisz(
        RekordKontrahenta,
        {Linia({{0, u"Stały klient"_s}, {1, u"333-333-33-33"_s},
                {43, u"(-1|0.000);(K7|20240101|20301231|0|1|Jan|Opis 1|Opis 2),(K8|20240101|20301231|0|2|||)"_s}},
               115)});
    ASSERT_EQ(Importuj(p).DodaniKontrahenci, 1) << obsluga.Linie().join(u'\n').toStdString();
    OdmowZapisu(u"KontoLoj"_s, u"1 = 1"_s);
    const qsizetype poczatek = obsluga.Linie().size();
    const TQorAktual::TLiczniki l = Importuj(p);
    const std::string dziennik = obsluga.Linie().mid(poczatek).join(u'\n').toStdString();
    EXPECT_EQ(l.PominieciKontrahenci, 0) << dziennik;
    EXPECT_EQ(l.PoprawieniKontrahenci, 0) << dziennik;
    ZezwolNaZapis(u"KontoLoj"_s);
    Baza().ExecSQL(u"update KontoLoj set Nazwa = 'Rodzina'"_s);
    Importuj(p);
    auto q = Otworz(u"select Nazwa from KontoLoj"_s);
    EXPECT_EQ(q->FieldByName(u"Nazwa"_s).GetAsString(), u"Konto lojalnościowe"_s);
}

// The sample repeats one contractor's NIP with another telephone: those two records update him at every
// reading, and nothing else does.
TEST_P(PonownyImport, TheSampleContractorsReadAgainChangeOnlyTheContractorTheyGiveTwice)
{
    TPlik p;
    p.Rekord = RekordKontrahenta;
    p.Sciezka = Probka("KONTR_I.txt");
    p.StronaKodowa = 1;
    opcje.UstawOpcje(u"ParPoprawnoscNIP"_s, u"1"_s);
    const TQorAktual::TLiczniki l = DwaRazy(p, 2);
    EXPECT_EQ(l.DodaniKontrahenci, 47);
    const qsizetype poczatek = obsluga.Linie().size();
    Importuj(p);
    EXPECT_EQ(obsluga.Linie().mid(poczatek).filter(u"Kontrahent bez zmian"_s).size(), 46);
}

TEST_P(PonownyImport, TheSampleGoodsFilesReadAgainChangeNothing)
{
    opcje.UstawOpcje(u"ParImportStanow"_s, u"1#2"_s);
    TPlik wlasny;
    wlasny.Sciezka = Probka("TOWARY_I.txt");
    wlasny.StronaKodowa = 2;
    EXPECT_GT(DwaRazy(wlasny).DodaneTowary, 100);
}

// As the unattended run reads it, in batches, here of a few records so that the file spans many: read again
// and again, every run writes nothing.
TEST_P(PonownyImport, TheSampleGoodsFileReadAgainInBatchesChangesNothingEveryTime)
{
    opcje.UstawOpcje(u"ParImportStanow"_s, u"1#2"_s);
    TPlik p;
    p.Sciezka = Probka("TOWARY_I.txt");
    p.StronaKodowa = 2;
    p.OdLinii = 2;
    p.Wsadowo = true;
    TPartiaZapisow::RekordyWPartii = 7;
    EXPECT_GT(DwaRazy(p).DodaneTowary, 100);
    // Between the runs every other goods item's rows move, as other programs' updates move them.
    for (int i = 0; i < 2; ++i) {
        PrzesunWiersze(u"TowId % 2 = "_s + QString::number(i));
        DwaRazy(p);
    }
    TPartiaZapisow::RekordyWPartii = TPartiaZapisow::DomyslnieRekordyWPartii;
}

TEST_P(PonownyImport, TheDelimitedSampleGoodsFileReadAgainChangesNothing)
{
    opcje.UstawOpcje(u"ParImportStanow"_s, u"1"_s);
    TPlik p;
    p.Sciezka = Probka("towary_srednik.txt");
    p.Rodzaj = TQorAktual::PlikZSeparatorem;
    p.Separator = u";"_s;
    p.OdLinii = 2;
    p.Mapa = {u"000"_s, u"001"_s, u"027"_s, u"025"_s, u"018"_s, u"019"_s, u"024"_s, u"030"_s, u"078"_s};
    p.OpisyVat = {u"2323%"_s, u"088%"_s, u"055%"_s, u"-1zw"_s};
    EXPECT_GT(DwaRazy(p).DodaneTowary, 100);
}

TEST_P(PonownyImport, TheDbaseSampleGoodsFileReadAgainChangesNothing)
{
    opcje.UstawOpcje(u"ParImportStanow"_s, u"1"_s);
    TPlik p;
    p.Sciezka = Probka("towary_dbase.dbf");
    p.Rodzaj = TQorAktual::PlikDbf;
    p.StronaKodowa = 1;
    p.Mapa = {u"000KOD"_s,   u"001NAZWA"_s, u"027JM"_s,   u"025GRUPA"_s,  u"018CENA_ZAK"_s,
              u"019CENA_DET"_s, u"024VAT"_s, u"030STAN"_s, u"078AKTYWNY"_s};
    p.OpisyVat = {u"2323%"_s, u"088%"_s, u"055%"_s, u"-1zw"_s};
    EXPECT_GT(DwaRazy(p).DodaneTowary, 100);
}

// A code or a name two stored goods items hold finds the lowest id, as SQLite gives it, on every run and in
// either reading: after an update of that goods item PostgreSQL hands its row back last, and a look-up that
// took the first row wrote the other goods item with this one's data.
TEST_P(PonownyImport, ACodeOrNameTwoGoodsHoldFindsTheSameGoodsItemEveryRun)
{
    const QString kodA = u"5901000000005"_s, kodB = u"5901000000012"_s, nowy = u"5901000000029"_s;
    const QString kodDod = u"5909000000582"_s;
    const auto towar = [](const QString& kod, const QString& nazwa, const QString& cena) {
        return Linia({{0, kod}, {1, nazwa}, {19, cena}, {24, u"2300"_s}, {27, u"szt"_s}, {78, u"1"_s}});
    };
    const struct {
        const char* opis;
        QString klucz, wartosc;
        const char* wspolne;
        QString kod;
    } przypadki[] = {
        {"a main code", u"ParSzukajTezPoKodachDod"_s, u"0"_s, "update Towar set Kod = :A where TowId = :B",
         kodA},
        {"an extra code", u"ParSzukajTezPoKodachDod"_s, u"1"_s,
         "insert into KodDod (TowId, Kod) select TowId, :D from Towar where TowId in (:A2, :B)", kodDod},
        {"a name", u"ParTowarZTaSamaNazwa"_s, u"3"_s, "update Towar set Nazwa = 'Woda A' where TowId = :B",
         nowy},
        // A goods item's main code that another holds as an extra code: the main code is found first.
        {"a main code and an extra code", u"ParSzukajTezPoKodachDod"_s, u"1"_s,
         "insert into KodDod (TowId, Kod) values (:B, :A)", kodA},
    };
    for (const bool wsadowo : {false, true})
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string(p.opis) + (wsadowo ? ", batched" : ", record by record"));
            Baza().ExecSQL(u"delete from KodDod"_s);
            Baza().ExecSQL(u"delete from ZnacznikZmianyTowaru"_s);
            Baza().ExecSQL(u"delete from Towar"_s);
            opcje.UstawOpcje(u"ParSzukajTezPoKodachDod"_s, u"0"_s);
            opcje.UstawOpcje(u"ParTowarZTaSamaNazwa"_s, u"1"_s);
            opcje.UstawOpcje(p.klucz, p.wartosc);
            ASSERT_EQ(Importuj(Zapisz(TQorAktual::RekordTowaru,
                                      {towar(kodA, u"Woda A"_s, u"1"_s), towar(kodB, u"Woda B"_s, u"2"_s)}))
                          .DodaneTowary,
                      2)
                << obsluga.Linie().join(u'\n').toStdString();
            const auto id = [this](const QString& kod) {
                return Otworz(u"select TowId from Towar where Kod = :K"_s, {{u"K"_s, kod}})
                    ->FieldByName(u"TowId"_s)
                    .GetAsInteger();
            };
            const int a = id(kodA), b = id(kodB);
            ASSERT_LT(a, b);
            Baza().ExecSQL(QString::fromLatin1(p.wspolne),
                           {{u"A"_s, kodA}, {u"A2"_s, a}, {u"B"_s, b}, {u"D"_s, kodDod}});
            TPlik plik = Zapisz(TQorAktual::RekordTowaru, {towar(p.kod, u"Woda A"_s, u"1"_s)});
            plik.Wsadowo = wsadowo;
            for (int run = 0; run < 3; ++run) {
                PrzesunWiersze(u"TowId = :A"_s, {{u"A"_s, a}});
                const std::map<QString, QStringList> przed = Wiersze();
                const TQorAktual::TLiczniki l = Importuj(plik);
                if (p.kod == nowy && run == 0) {
                    // The new code is the lowest id's extra code, and stays so: read again it is refused.
                    EXPECT_EQ(l.PoprawioneTowary, 1) << obsluga.Linie().join(u'\n').toStdString();
                    auto q = Otworz(u"select TowId from KodDod where Kod = :K"_s, {{u"K"_s, nowy}});
                    EXPECT_EQ(q->FieldByName(u"TowId"_s).GetAsInteger(), a);
                    continue;
                }
                EXPECT_EQ(l.DodaneTowary + l.PoprawioneTowary, 0) << run;
                BezZmian(przed);
            }
        }
}

TRELVO_NA_OBU_SILNIKACH(PonownyImport);

} // namespace
