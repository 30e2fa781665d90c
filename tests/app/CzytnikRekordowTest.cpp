#include "app/engine/PolaLinii.h"
#include "app/engine/QorAktual.h"
#include "platform/korvel/MException.h"
#include "tests/app/ObslugaTestowa.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace CzytnikRekordowTest_detail
{

// One worker over one input file, set up as a run would set it up.
struct Czytnik {
    QTemporaryDir katalog;
    TObslugaTestowa obsluga;
    TOpcjeUruchomienia opcje;
    std::unique_ptr<TQorAktual> praca;

    void Otworz(int rodzajPliku, const QByteArray& tresc, const QString& separator, const QStringList& mapa,
                int rodzajRekordu = TQorAktual::RekordTowaru, const QStringList& opisyVat = {})
    {
        const QString plik = katalog.filePath(QStringLiteral("wejscie.txt"));
        ZapiszBajty(plik, tresc);
        OtworzPlik(rodzajPliku, plik, separator, mapa, rodzajRekordu, opisyVat);
    }
    void OtworzPlik(int rodzajPliku, const QString& plik, const QString& separator, const QStringList& mapa,
                    int rodzajRekordu = TQorAktual::RekordTowaru, const QStringList& opisyVat = {})
    {
        opcje.KatalogProgramu = katalog.path();
        praca = std::make_unique<TQorAktual>(nullptr, nullptr, obsluga, opcje);
        ASSERT_TRUE(praca->OtworzPodanyPlikImportu(rodzajPliku, rodzajRekordu, plik));
        praca->UstawUkladImportu(rodzajRekordu, separator, mapa, false, opisyVat);
    }
};

} // namespace CzytnikRekordowTest_detail

using namespace CzytnikRekordowTest_detail;
using namespace Qt::StringLiterals;

TEST(CzytnikRekordow, SplitsOwnFormatLinesIntoSlots)
{
    Czytnik c;
    c.Otworz(TQorAktual::PlikWlasny, "", {}, {});
    TQorAktual& p = *c.praca;
    EXPECT_EQ(p.RozbijLinieNaPola(QStringLiteral("a\tb")), 2);
    EXPECT_EQ(p.PodajPole(0), "a");
    EXPECT_EQ(p.PodajPole(1), "b");
    EXPECT_EQ(p.PodajPole(2), "");
    EXPECT_EQ(p.RozbijLinieNaPola(QStringLiteral("a\tb\t")), 3);
    EXPECT_EQ(p.PodajPole(1), "b");
    EXPECT_EQ(p.RozbijLinieNaPola(QString()), 1);
    EXPECT_EQ(p.PodajPole(0), "");

    QStringList sto;
    for (int i = 0; i < 100; ++i)
        sto << QString::number(i);
    EXPECT_EQ(p.RozbijLinieNaPola(sto.join(u'\t')), 80);
    EXPECT_EQ(p.PodajPole(78), "78");
    // Own format: the slot map is the interpretation flags, whatever the list.
    EXPECT_EQ(p.PodajNajwyzszyKodPola(), -1);
    EXPECT_EQ(p.PodajMapePol(), c.opcje.PolaPlikuTow);
}

// Fields of every length around the eight characters a long field's search takes at once, at every place of a
// line and the last one with or without text, are the line's parts as splitting it gives them.
TEST(CzytnikRekordow, OwnFormatFieldsOfAnyLengthAreTheLinesParts)
{
    Czytnik c;
    c.Otworz(TQorAktual::PlikWlasny, "", {}, {});
    TQorAktual& p = *c.praca;
    for (const int dlugosc : {0, 1, 7, 8, 9, 15, 16, 17, 40}) {
        for (const int przesuniecie : {0, 1, 3, 5}) {
            QStringList czesci;
            for (int i = 0; i < 12; ++i)
                czesci << QString((i * przesuniecie + dlugosc) % 41, QChar(u'a' + i));
            for (const QString& linia : {czesci.join(u'\t'), czesci.join(u'\t') + u'\t'}) {
                const QStringList pola = linia.split(u'\t');
                ASSERT_EQ(p.RozbijLinieNaPola(linia), pola.size()) << linia.toStdString();
                for (qsizetype i = 0; i < pola.size(); ++i)
                    EXPECT_EQ(p.PodajPole(int(i)), pola[i]) << linia.toStdString() << ' ' << i;
                const std::array<QString, 3> wybrane = PolaLinii(linia, {0, 5, 11});
                EXPECT_EQ(wybrane[0], pola[0]);
                EXPECT_EQ(wybrane[1], pola[5]);
                EXPECT_EQ(wybrane[2], pola[11]);
            }
        }
    }
}

TEST(CzytnikRekordow, DelimitedColumnsQualifiersAndValueRules)
{
    const struct {
        const char* nazwa;
        QByteArray linia;
        QString separator;
        int kwalifikator;
        QStringList mapa;
        QString wynik; // the own-format line
        int licznik;
    } przypadki[] = {
        // The empty column after the last separator counts: the record has its three columns.
        {"empty columns", ";;", ";", 2, {"000", "002", "004"}, "\t\t\t\t\t", 3},
        {"an empty last column", "a;", ";", 2, {"000", "002"}, "a\t\t\t", 2},
        {"fewer columns", "a", ";", 2, {"000", "002"}, "a\t\t\t", 1},
        {"qualified separator", "\"a;b\";c", ";", 0, {"000", "002"}, "a;b\t\tc\t", 2},
        {"doubled qualifier", "\"a\"\"b\";c", ";", 0, {"000", "002"}, "a\"b\t\tc\t", 2},
        {"apostrophe", "'x' ;'y", ";", 1, {"000", "002"}, "x\t\t\t", 2},
        {"no closing qualifier", "\"a;b;c", ";", 0, {"000", "002"}, "\t\tb\t", 2},
        {"two-character separator", "ab||cd", "||", 2, {"000", "002"}, "ab\t\tcd\t", 2},
        {"empty separator", "ab;cd", "", 2, {"000", "002"}, "ab;cd\t\t\t", 1},
        {"name in two columns", "Mleko;UHT;X", ";", 2, {"001", "001", "079"}, "\tMleko UHT\t", 3},
        {"dropped columns", "A;skip;B", ";", 2, {"000", "079", "002"}, "A\t\tB\t", 3},
        {"tab inside a value", "\"a\tb\";c", ";", 0, {"000"}, "a b\t", 1},
        {"trimmed", " \x01 x \t;y", ";", 2, {"000", "002"}, "x\t\ty\t", 2},
        {"leading space is a record", " #x", ";", 2, {"000"}, "#x\t", 1},
    };
    for (const auto& p : przypadki) {
        Czytnik c;
        c.opcje.BiezacyKwalifikator = p.kwalifikator;
        c.Otworz(TQorAktual::PlikZSeparatorem, p.linia + "\r\n", p.separator, p.mapa);
        EXPECT_EQ(c.praca->WczytajRekord(0), p.wynik) << p.nazwa;
        EXPECT_EQ(c.praca->PodajLicznikPol(), p.licznik) << p.nazwa;
    }
}

TEST(CzytnikRekordow, CommentAndEmptyLinesGiveNoRecordAndTheEndIsSeen)
{
    Czytnik c;
    c.Otworz(TQorAktual::PlikZSeparatorem, "#x;y\r\n//z\r\n\r\nA;B\nC;D", ";", {"000", "002"});
    TQorAktual& p = *c.praca;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(p.WczytajRekord(0), "");
    EXPECT_FALSE(p.CzyKoniecWejscia());
    EXPECT_EQ(p.WczytajRekord(0), "A\t\tB\t");
    EXPECT_EQ(p.WczytajRekord(0), "C\t\tD\t");
    EXPECT_FALSE(p.CzyKoniecWejscia());
    EXPECT_EQ(p.WczytajRekord(0), "");
    EXPECT_TRUE(p.CzyKoniecWejscia());
    EXPECT_EQ(p.WczytajRekord(0), "");
    // The pre-count reads the input again and leaves it at the first record.
    EXPECT_EQ(p.PoliczRekordy(), 2);
    EXPECT_FALSE(p.CzyKoniecWejscia());
    EXPECT_EQ(p.WczytajRekord(0), "A\t\tB\t");
}

TEST(CzytnikRekordow, PreCountPlacesTheInputAtTheFirstRecordOfTheRange)
{
    Czytnik c;
    c.opcje.BiezacyOdLinii = 3;
    c.Otworz(TQorAktual::PlikZSeparatorem, "1\r\n#\r\n2\r\n\r\n3\r\n4\r\n", ";", {"000"});
    EXPECT_EQ(c.praca->PoliczRekordy(), 4);
    EXPECT_EQ(c.praca->WczytajRekord(0), "3\t");
}

TEST(CzytnikRekordow, CodedGoodsAndContractorFields)
{
    Czytnik c;
    c.opcje.PoleTypTowarPra = QStringLiteral("0"); // the same text as ordinary goods: the first wins
    c.opcje.PoleTypUsluga = QStringLiteral("U");
    c.opcje.PoleAktywnyTow = QStringLiteral("A");
    c.opcje.PoleUsunietyTow = QStringLiteral("D");
    c.opcje.BiezacyKwalifikator = 0;
    c.Otworz(TQorAktual::PlikZSeparatorem, "0;A\r\n\"U\";\"D\"\r\nX;Y\r\n", ";", {"003", "078"});
    const struct {
        const char* typ;
        const char* status;
    } oczekiwane[] = {{"0", "1"}, {"2", "0"}, {"0", "1"}};
    for (const auto& o : oczekiwane) {
        c.praca->WczytajRekord(0);
        EXPECT_EQ(c.praca->PodajPole(3), o.typ);
        EXPECT_EQ(c.praca->PodajPole(78), o.status);
    }

    Czytnik k;
    k.opcje.PoleDostawca = QStringLiteral("T");
    k.opcje.PoleSklep = QString();
    k.Otworz(TQorAktual::PlikZSeparatorem, "T;T;;x\r\n", ";", {"017", "018", "020", "046"}, 2);
    k.praca->WczytajRekord(0);
    EXPECT_EQ(k.praca->PodajPole(17), "1");
    EXPECT_EQ(k.praca->PodajPole(18), "0");
    EXPECT_EQ(k.praca->PodajPole(20), "1"); // an empty option text matches an empty column
    EXPECT_EQ(k.praca->PodajPole(46), "1");
}

TEST(CzytnikRekordow, VatDescriptionsMapToRatesAndAnUnknownOneIsAFault)
{
    const QStringList opisy = {QStringLiteral("23A"), QStringLiteral("-1zw"), QStringLiteral("08obniżona")};
    Czytnik c;
    c.opcje.BiezacyKwalifikator = 0;
    c.Otworz(TQorAktual::PlikZSeparatorem, "x;A\r\nx;zw\r\nx;\"obni\xBFona\"\r\nx;23%\r\n", ";",
             {"000", "024"}, TQorAktual::RekordTowaru, opisy);
    TQorAktual& p = *c.praca;
    EXPECT_EQ(p.WczytajRekord(0), "x\t" + QString(23, u'\t') + "2300\t");
    EXPECT_TRUE(p.PodajBledyPol().isEmpty());
    p.WczytajRekord(0);
    EXPECT_EQ(p.PodajPole(24), "-1");
    p.WczytajRekord(0);
    EXPECT_EQ(p.PodajPole(24), "0800"); // compared without the qualifier
    p.WczytajRekord(0);
    EXPECT_EQ(p.PodajPole(24), "");
    EXPECT_EQ(p.PodajNieznanyOpisStawki(), QStringLiteral("23%"));
    p.WczytajRekord(0);
    EXPECT_EQ(p.PodajNieznanyOpisStawki(), QString());

    // Without a VAT column the first empty description gives the rate, else 23%.
    for (const auto& [lista, stawka] :
         {std::pair{opisy + QStringList{"05"}, "0500"}, std::pair{opisy, "2300"}}) {
        Czytnik b;
        b.Otworz(TQorAktual::PlikZSeparatorem, "x\r\n", ";", {"000"}, TQorAktual::RekordTowaru, lista);
        EXPECT_EQ(b.praca->WczytajRekord(0), "x\t");
        EXPECT_EQ(b.praca->PodajPole(24), stawka);
        EXPECT_TRUE(b.praca->PodajBledyPol().isEmpty());
    }
}

TEST(CzytnikRekordow, FixedWidthColumns)
{
    Czytnik c;
    c.opcje.BiezacyKwalifikator = 0;
    c.Otworz(TQorAktual::PlikStalejSzerokosci, "ABC  Name      \r\n\"Q\"  x\r\nAB\r\n", {},
             {"000005", "001010"});
    EXPECT_EQ(c.praca->WczytajRekord(0), "ABC\tName\t");
    EXPECT_EQ(c.praca->PodajLicznikPol(), 2);
    EXPECT_EQ(c.praca->WczytajRekord(0), "Q\tx\t");
    EXPECT_EQ(c.praca->WczytajRekord(0), "AB\t\t");
    EXPECT_EQ(c.praca->PodajLicznikPol(), 1);

    Czytnik s; // a separator of two characters is skipped after every column
    s.Otworz(TQorAktual::PlikStalejSzerokosci, "AB||CD\r\n", "||", {"000002", "001002"});
    EXPECT_EQ(s.praca->WczytajRekord(0), "AB\tCD\t");

    Czytnik bez; // an entry without a width fails at the first record
    bez.Otworz(TQorAktual::PlikStalejSzerokosci, "AB\r\n", {}, {"000"});
    EXPECT_THROW(bez.praca->WczytajRekord(0), EMException);
}

TEST(CzytnikRekordow, DbaseRecordsByFieldNameInTheirCodePage)
{
    Czytnik c;
    c.opcje.BiezacyPlType = 1;
    c.OtworzPlik(TQorAktual::PlikDbf, QStringLiteral(TRELVO_TEST_DATA "/towary_852.dbf"), {},
                 {"000KOD", "001nazwa", "079CENA", "024VAT"}, TQorAktual::RekordTowaru,
                 {QStringLiteral("2323%"), QStringLiteral("-1zw")});
    TQorAktual& p = *c.praca;
    EXPECT_TRUE(p.SprawdzPolaPlikuDbf());
    EXPECT_EQ(p.PoliczRekordy(), 4);
    EXPECT_EQ(p.WczytajRekord(0),
              QStringLiteral("5901234567898\tŻółta łódź ĄĆĘŁŃÓŚŹŻ") + QString(23, u'\t') + "2300\t");
    EXPECT_EQ(p.WczytajRekord(1), ""); // deleted
    EXPECT_FALSE(p.CzyKoniecWejscia());
    p.WczytajRekord(3);
    EXPECT_EQ(p.PodajPole(1), QStringLiteral("ąćęłńóśźż"));
    EXPECT_EQ(p.PodajPole(24), "-1");
    EXPECT_EQ(p.WczytajRekord(4), "");
    EXPECT_TRUE(p.CzyKoniecWejscia());
}

namespace CzytnikRekordowTest_detail
{

// What the reader holds of the record it read last: its fields, their faults, the unknown VAT description, the
// field count, and whether the input has ended.
QString StanRekordu(const TQorAktual& p)
{
    QStringList stan;
    for (int i = 0; i < TQorAktual::LiczbaSlotow; ++i)
        stan << p.PodajPole(i);
    stan << p.PodajBledyPol().join(u'|') << p.PodajNieznanyOpisStawki() << QString::number(p.PodajLicznikPol())
         << (p.CzyKoniecWejscia() ? QStringLiteral("koniec") : QStringLiteral("dalej"));
    return stan.join(u'\n');
}

// The character notes of the record read last, under its code.
void ZapiszUwagi(TQorAktual& p)
{
    p.UstawBiezacyTowar(p.PodajPole(0), {});
    p.ZapiszZmianyZnakow(TQorAktual::RekordTowaru);
}

} // namespace CzytnikRekordowTest_detail

// Looked at ahead from any place of a delimited, fixed-width or dBase input, the reader gives the records it
// reads next, a blank or comment line or a deleted dBase record giving none, and is left as it was: its place,
// the end of the input seen or not, the record it read last with that record's faults and character notes.
TEST(CzytnikRekordow, ALookAheadGivesTheNextRecordsAndLeavesTheReaderAsItWas)
{
    const QByteArray nul(1, '\0');
    const struct {
        const char* nazwa;
        int rodzaj;
        QByteArray tresc; // none: the dBase table
        QStringList mapa;
        int rekordy;
        int uwagi; // character notes
    } przypadki[] = {
        {"delimited", TQorAktual::PlikZSeparatorem,
         "\xEF\xBB\xBFK1;Zupa;23%\r\n#K0;x;23%\r\n\r\nK2;Zu\xFFpa;8%\r\n//K9\r\nK3;Ch" + nul + "leb;zw\r\nK4",
         {"000", "001", "024"}, 4, 2},
        {"fixed-width", TQorAktual::PlikStalejSzerokosci,
         "K1Zupa  23%\r\n#K0\r\n\r\nK2Zu\xFFpa 8% \r\n//K9\r\nK3Ch" + nul + "lebzw \r\nK4",
         {"000002", "001006", "024003"}, 4, 2},
        {"dBase", TQorAktual::PlikDbf, {}, {"000KOD", "001NAZWA", "024VAT"}, 3, 0},
    };
    const QStringList opisyVat = {QStringLiteral("2323%"), QStringLiteral("-1zw")};
    for (const auto& p : przypadki) {
        Czytnik bez, z;
        for (Czytnik* c : {&bez, &z}) {
            c->opcje.BiezacyPlType = p.tresc.isEmpty() ? 1 : 7;
            if (p.tresc.isEmpty())
                c->OtworzPlik(p.rodzaj, QStringLiteral(TRELVO_TEST_DATA "/towary_852.dbf"), {}, p.mapa,
                              TQorAktual::RekordTowaru, opisyVat);
            else
                c->Otworz(p.rodzaj, p.tresc, QStringLiteral(";"), p.mapa, TQorAktual::RekordTowaru, opisyVat);
        }
        // Every place's record as the reader gives it without a look ahead, the last one the end.
        QStringList miejsca;
        for (int nr = 0; !bez.praca->CzyKoniecWejscia(); ++nr) {
            miejsca << bez.praca->WczytajRekord(nr);
            ZapiszUwagi(*bez.praca);
        }
        TQorAktual& r = *z.praca;
        for (int nr = 0; nr < miejsca.size(); ++nr) {
            QStringList nastepne;
            for (int i = nr; i < nr + 3 && i < miejsca.size(); ++i)
                if (!miejsca[i].isEmpty())
                    nastepne << miejsca[i];
            const QString przed = StanRekordu(r);
            EXPECT_EQ(r.PodejrzyjRekordy(3, nr), nastepne) << p.nazwa << ' ' << nr;
            EXPECT_EQ(StanRekordu(r), przed) << p.nazwa << ' ' << nr;
            EXPECT_EQ(r.WczytajRekord(nr), miejsca[nr]) << p.nazwa << ' ' << nr;
            const QString wczytany = StanRekordu(r);
            r.PodejrzyjRekordy(3, nr + 1);
            EXPECT_EQ(StanRekordu(r), wczytany) << p.nazwa << ' ' << nr;
            ZapiszUwagi(r);
        }
        EXPECT_TRUE(r.CzyKoniecWejscia()) << p.nazwa;
        EXPECT_EQ(z.obsluga.Linie(), bez.obsluga.Linie()) << p.nazwa;
        EXPECT_EQ(miejsca.size() - miejsca.count(QString()), p.rekordy) << p.nazwa;
        EXPECT_EQ(bez.obsluga.Linie().filter(QStringLiteral("W tekście pola")).size() +
                      bez.obsluga.Linie().filter(QStringLiteral("usunięto znak NUL")).size(),
                  p.uwagi)
            << p.nazwa;
    }
}

// The lines of an own-format input a look-ahead read are what the reader gives next, and a return to a place
// before them, within them or after a later look-ahead gives the file's lines from there, the first line's
// byte-order mark off and a line of bytes no UTF-8 noted as at a first read.
TEST(CzytnikRekordow, OwnFormatLinesAfterALookAheadAndAReturn)
{
    const QByteArray tresc = "\xEF\xBB\xBF" "a\tb\r\n#k\n\nc\td\r\ne\tZu\xFFpa\nf";
    // Each line with the notes on its characters.
    auto wszystkie = [](TQorAktual& p, TObslugaTestowa& obsluga) {
        QStringList linie;
        QString linia;
        while (p.WczytajLinie(linia)) {
            const qsizetype przed = obsluga.Linie().size();
            ZapiszUwagi(p);
            linie << linia + u'|' + obsluga.Linie().mid(przed).join(u'|');
        }
        EXPECT_TRUE(p.CzyKoniecWejscia());
        return linie;
    };
    Czytnik bez;
    bez.opcje.BiezacyPlType = 7;
    bez.Otworz(TQorAktual::PlikWlasny, tresc, {}, {});
    const QStringList linie = wszystkie(*bez.praca, bez.obsluga);
    ASSERT_EQ(linie.size(), 6);
    EXPECT_EQ(linie[0], "a\tb|");
    EXPECT_TRUE(linie[4].startsWith(u"e\tZu\uFFFDpa|"_s) && linie[4].contains(u"U+FFFD"_s)) << linie[4].toStdString();

    Czytnik c;
    c.opcje.BiezacyPlType = 7;
    c.Otworz(TQorAktual::PlikWlasny, tresc, {}, {});
    TQorAktual& p = *c.praca;
    TQorAktual::TStanPracy poczatek, druga;
    p.ZapamietajStanPracy(poczatek);
    EXPECT_EQ(p.PodejrzyjRekordy(3, 0), QStringList{u"a\tb"_s});
    QString linia;
    ASSERT_TRUE(p.WczytajLinie(linia));
    EXPECT_EQ(linia + u'|', linie[0]);
    p.ZapamietajStanPracy(druga);
    // Past the lines read ahead and back to one of them.
    EXPECT_EQ(wszystkie(p, c.obsluga), linie.mid(1));
    p.PrzywrocStanPracy(druga);
    EXPECT_EQ(wszystkie(p, c.obsluga), linie.mid(1));
    // Back to the start after a later look-ahead dropped the lines taken.
    p.PrzywrocStanPracy(poczatek);
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(p.WczytajLinie(linia));
    EXPECT_EQ(p.PodejrzyjRekordy(3, 2), (QStringList{u"c\td"_s, u"e\tZu\uFFFDpa"_s}));
    p.PrzywrocStanPracy(poczatek);
    EXPECT_EQ(wszystkie(p, c.obsluga), linie);
    // The pre-count reads the file again from its start.
    p.PrzywrocStanPracy(druga);
    EXPECT_EQ(p.PodejrzyjRekordy(2, 1), QStringList());
    EXPECT_EQ(p.PoliczRekordy(), 4);
    EXPECT_EQ(wszystkie(p, c.obsluga), linie);
}

TEST(CzytnikRekordow, PolishLettersOfEveryInputCodePage)
{
    const QString nazwa = QStringLiteral("Zażółć gęślą jaźń ŁÓDŹ");
    const struct {
        int strona;
        QByteArray bajty;
    } strony[] = {
        {0, "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1 \xA3\xD3\x44\x8F"},
        {1, "Za\xBE\xA2\x88\x86 g\xA9\x98l\xA5 ja\xAB\xE4 \x9D\xE0\x44\x8D"},
        {2, "Za\xA7\xA2\x92\x8D g\x91\x9El\x86 ja\xA6\xA4 \x9C\xA3\x44\xA0"},
        {7, nazwa.toUtf8()},
    };
    for (const auto& s : strony) {
        Czytnik c;
        c.opcje.BiezacyPlType = s.strona;
        // Both the last field and a middle one, which the own format treats differently.
        c.Otworz(TQorAktual::PlikZSeparatorem, s.bajty + ";" + s.bajty + "\r\n", ";", {"001", "002"});
        c.praca->WczytajRekord(0);
        EXPECT_EQ(c.praca->PodajPole(1), nazwa) << s.strona;
        EXPECT_EQ(c.praca->PodajPole(2), nazwa) << s.strona;
    }
    Czytnik ascii;
    ascii.opcje.BiezacyPlType = 3;
    ascii.Otworz(TQorAktual::PlikZSeparatorem, "Zazolc\r\n", ";", {"001"});
    ascii.praca->WczytajRekord(0);
    EXPECT_EQ(ascii.praca->PodajPole(1), "Zazolc");

    Czytnik bom; // a UTF-8 byte-order mark is no part of the first field
    bom.opcje.BiezacyPlType = 7;
    bom.Otworz(TQorAktual::PlikZSeparatorem, "\xEF\xBB\xBFK1;x\r\n", ";", {"000"});
    EXPECT_EQ(bom.praca->PoliczRekordy(), 1);
    EXPECT_EQ(bom.praca->WczytajRekord(0), "K1\t");
}

namespace CzytnikRekordowTest_detail
{

// Resident memory of the process in kB.
qint64 PamiecRezydentna()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linia : status.readAll().split('\n'))
        if (linia.startsWith("VmRSS:"))
            return linia.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

} // namespace CzytnikRekordowTest_detail

TEST(CzytnikRekordow, StreamsAMillionLinesInBoundedMemory)
{
    constexpr int liczba = 1'000'000;
    Czytnik c;
    const QString plik = c.katalog.filePath(QStringLiteral("milion.csv"));
    {
        QFile wyjscie(plik);
        ASSERT_TRUE(wyjscie.open(QIODevice::WriteOnly));
        QByteArray blok;
        for (int i = 0; i < liczba; ++i) {
            blok += "59" + QByteArray::number(1000000000 + i) + ";Towar numer " + QByteArray::number(i) +
                    ";12,50;23\r\n";
            if (blok.size() > (1 << 20)) {
                wyjscie.write(blok);
                blok.clear();
            }
        }
        wyjscie.write(blok);
    } // about 40 MB
    c.OtworzPlik(TQorAktual::PlikZSeparatorem, plik, QStringLiteral(";"), {"000", "001", "019", "079"});
    TQorAktual& p = *c.praca;
    // In batch mode: the test's own record of progress messages would grow.
    p.UstawUkladImportu(TQorAktual::RekordTowaru, QStringLiteral(";"), {"000", "001", "019", "079"}, true,
                        {});
    const qint64 przed = PamiecRezydentna();
    ASSERT_EQ(p.PoliczRekordy(), liczba);
    int rekordy = 0;
    QString ostatni;
    for (int nr = 0; !p.CzyKoniecWejscia(); ++nr) {
        const QString linia = p.WczytajRekord(nr);
        if (!linia.isEmpty()) {
            ++rekordy;
            ostatni = linia;
        }
    }
    EXPECT_EQ(rekordy, liczba);
    EXPECT_TRUE(ostatni.startsWith(QStringLiteral("591000999999\tTowar numer 999999\t")));
    // Loaded whole, the text alone would take some 80 MB. Under AddressSanitizer the freed blocks it holds
    // back to catch late uses count as resident, so the bound is not asked there.
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(PamiecRezydentna() - przed, 16 * 1024);
#else
    (void)przed;
#endif
}
