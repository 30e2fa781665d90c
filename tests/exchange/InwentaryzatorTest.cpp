// The stock-taking collector on both engines: its settings, the analysis of collector lines, merging and
// counting of positions handed to the caller, the rejects report, the import runs with their archive and
// summaries, and the collector lines rewritten as EDI text and read back by the EDI import.

#include "tests/exchange/InwentaryzatorTest.h"
#include "tests/exchange/ZajetyFolder.h"
#include "tests/support/JezykTestowy.h"

#include "documents/DmQORPozycjeDok.h"
#include "exchange/LiniaEDI.h"
#include "exchange/PlikTekstowyEdi.h"
#include "exchange/PytaniaImportu.h"
#include "exchange/ui/ImportWeryfikacjiZInwentaryzatora.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCustomDataSet.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFieldType.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/OknoPostepuTestu.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <csignal>
#include <gtest/gtest.h>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

// A driver made of lambdas that hold this object's address, so it must stay where it was built
// while a module uses it. Reading copies a prepared file to the place the module asks for; zeroing
// just counts its calls. Tests steer it through Sukces, Plik and KomunikatyOdczytu.
FalszywyKolektor::FalszywyKolektor()
{
    Nazwa = u"Kolektor testowy"_s;
    NazwaTypu = u"KOLTEST"_s;
    Kontekst = this;
    Wlasciciel = &FWlasciciel;
    QORDLLInwImport = [this](void*, const void* modul, const QString& cel) {
        Komunikaty[modul] = KomunikatyOdczytu;
        if (!Sukces)
            return 0;
        // QFile::copy does not overwrite, so a file left by an earlier run would make the next
        // read fail.
        QFile::remove(cel);
        return QFile::copy(Plik, cel) ? 1 : 0;
    };
    QORDLLInwZeruj = [this](void*, const void*) {
        ++Zerowania;
        return 1;
    };
}

// The drivers go onto Lista first, so that the name given to UstawTypUrzadzenia can be found
// there. The import file lies in the test's own folder, while the collector's file is the prepared
// sample that full runs read; tests needing other lines replace Kolektor.Plik or write through
// PlikImportu.
void InwentaryzatorTest::SetUp()
{
    EdiTest::SetUp();
    if (IsSkipped())
        return;
    Lista << &Kolektor << &Std;
    FInw = TDmQORWDBase::Utworz<TDmQORInwentaryzator>(nullptr, Wykazy.get());
    FInw->UstawTypUrzadzenia(Kolektor.Nazwa);
    Kody = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, Wykazy.get());
    TowarRob = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy.get());
    FInw->PlikImp = Katalog.filePath(u"Inwent.imp"_s);
    Kolektor.Plik = QStringLiteral(TRELVO_TEST_DATA "/inwentaryzator/Inwent.imp");
}

// FInw goes first because it holds plain pointers to Kody and TowarRob, and all three go before
// the base class's own tear-down, as they were made on its Wykazy. After a skipped set-up the
// pointers are empty and reset does nothing.
void InwentaryzatorTest::TearDown()
{
    FInw.reset();
    TowarRob.reset();
    Kody.reset();
    EdiTest::TearDown();
}

// Replaces the whole import file, each line ending in CR LF and encoded as EDI text. The file is
// closed when the method returns, so the module can read it at once.
void InwentaryzatorTest::PlikImportu(const QStringList& linie)
{
    QFile f(Inw().PlikImp);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (const QString& l : linie)
        f.write(TekstEdiNaBajty(l + u"\r\n"_s));
}

// Templates are loaded on each call, so those a test adds with SzablonWazony after set-up are
// known. DSImport is emptied first, which lets a test analyse a second file without rows of the
// first.
void InwentaryzatorTest::Analizuj()
{
    Kody->Wczytaj();
    Inw().ListaKodowWazonych = Kody.get();
    Inw().DSImport.clear();
    CichyPostep postep;
    Inw().AnalizujPlikImportu(postep);
}

// Walks the analysed rows to the end and returns the calls made to OnDodajPozycje, in order, as
// "goods id:quantity". Analizuj has to run first, as the rows come from DSImport. Wywolania starts
// empty, so each call returns its own walk.
QStringList InwentaryzatorTest::Dodaj()
{
    Wywolania.clear();
    Inw().TowarRoboczy = TowarRob.get();
    Inw().OnDodajPozycje = [this](TDmQORInwentaryzator&, int& wynik, TDmQORTowar& t, Currency ilosc) {
        EXPECT_EQ(wynik, -1);
        Wywolania << QString::number(t.PodajId()) + u':' + Liczba(ilosc);
    };
    // The step counter lives in the module, so it is set back before a second walk; the loop below
    // then goes on calling until the module sets koniec.
    Inw().PozycjaKroku = 0;
    CichyPostep postep;
    for (bool koniec = false; !koniec;)
        Inw().DodajPozycjeDoDokumentu(postep, koniec);
    return Wywolania;
}

// Adds a template of weighed codes: prefix, number of constant digits after it, decimal places of
// the number in the code, and whether that number is an amount or a quantity. With 21, 7, 2 and
// false, 211234567125 carries the quantity 1.25 for the constant 1234567.
int InwentaryzatorTest::SzablonWazony(int prefix, int stala, int precyzja, bool wartosc)
{
    Baza().ExecSQL(u"insert into KodWazony (Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, "
                   "PrecyzjaWKodzie) values (:P, 'wazony', :S, :W, 0, :Pr)"_s,
                   {{u"P"_s, prefix}, {u"S"_s, stala}, {u"W"_s, wartosc ? 1 : 0}, {u"Pr"_s, precyzja}});
    return Otworz(u"select max(KWId) as Id from KodWazony"_s)->FieldByName(u"Id"_s).GetAsInteger();
}

// The price is net and the rate is in hundredths of a percent, so 4.00 with 2300 means 4.92 gross.
void InwentaryzatorTest::UstawCene(int towId, double cenaDet, int stawka)
{
    Baza().ExecSQL(u"update Towar set CenaDet = :C, Stawka = :S where TowId = :T"_s,
                   {{u"C"_s, cenaDet}, {u"S"_s, stawka}, {u"T"_s, towId}});
}

namespace
{
// EAN-13 with its check digit.
QString Ean13(const QString& dwanascie)
{
    // Weights run 1, 3, 1, 3 from the left. For 211234567125 the sum is 20 + 3 × 19 = 77, so the
    // check digit is 3.
    int suma = 0;
    for (int i = 0; i < 12; ++i)
        suma += dwanascie[i].digitValue() * (i % 2 ? 3 : 1);
    return dwanascie + QString::number((10 - suma % 10) % 10);
}

// A file that cannot be opened gives an empty array, so a missing file shows up as a failed
// comparison.
QByteArray Zawartosc(const QString& sciezka)
{
    QFile f(sciezka);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The run's moment in a header, made comparable with a golden file.
QByteArray BezCzasu(QByteArray dane)
{
    // Latin-1 maps each byte to one character and back, so the rest of the data passes unchanged
    // whatever its encoding.
    return QString::fromLatin1(dane)
        .replace(QRegularExpression(u"\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d"_s), u"@CZAS@"_s)
        .toLatin1();
}

// The dash keeps a missing quantity apart from a quantity of 0.
QString Opt(const std::optional<Currency>& c)
{
    return c ? Liczba(*c) : u"-"_s;
}
} // namespace

TRELVO_NA_OBU_SILNIKACH(InwentaryzatorTest);

TEST_P(InwentaryzatorTest, UstawieniaZRejestru)
{
    auto s = Ustawienia::Instalacji();
    s->remove(u"Inwentaryzator"_s);
    s->sync();
    auto modul = TDmQORWDBase::Utworz<TDmQORInwentaryzator>(nullptr, Wykazy.get());
    modul->WczytajUstawienia(false);
    EXPECT_EQ(modul->Sterownik, nullptr);
    EXPECT_FALSE(modul->ImportZPliku);
    EXPECT_EQ(modul->ZbijacPozycje, 2);

    // 5 is not an accepted way of merging and falls back to 2, 3 counts as true, and the device is
    // found despite its letter case and the blanks around it.
    s->setValue(u"Inwentaryzator/ZbijacPozycje"_s, 5);
    s->setValue(u"Inwentaryzator/ImportZPliku"_s, 3);
    s->setValue(u"Inwentaryzator/TypUrzadzenia"_s, u"  kolektor TESTOWY "_s);
    s->sync();
    modul->WczytajUstawienia(false);
    EXPECT_EQ(modul->ZbijacPozycje, 2);
    EXPECT_TRUE(modul->ImportZPliku);
    EXPECT_EQ(modul->Sterownik, &Kolektor);

    modul->ZbijacPozycje = 1;
    modul->ImportZPliku = false;
    modul->ZapiszUstawienia();
    auto drugi = TDmQORWDBase::Utworz<TDmQORInwentaryzator>(nullptr, Wykazy.get());
    drugi->WczytajUstawienia(false);
    EXPECT_EQ(drugi->ZbijacPozycje, 1);
    EXPECT_FALSE(drugi->ImportZPliku);
    EXPECT_EQ(drugi->Sterownik, &Kolektor);

    QStringList typy;
    // Row 0 is the entry for no choice, so the chosen collector is 1. Std is on Lista too but is
    // not offered.
    EXPECT_EQ(drugi->WypelnijListeTypow(typy), 1);
    EXPECT_EQ(typy, (QStringList{u"<nie wybrany>"_s, Kolektor.Nazwa}));
}

TEST_P(InwentaryzatorTest, ListaTypowTylkoZainstalowanych)
{
    FalszywyKolektor drugi;
    drugi.Nazwa = u"Drugi kolektor"_s;
    drugi.NazwaTypu = u"DRUGI"_s;
    Lista << &drugi;
    auto s = Ustawienia::Instalacji();
    s->remove(u"Inwentaryzator"_s);
    s->setValue(u"Inwentaryzator/DRUGI/Port"_s, u"COM1"_s);
    s->sync();
    Inw().TylkoZainstalowane = true;
    QStringList typy;
    // The chosen collector has no key of its own: every driver follows the installed one, and the index
    // points at the chosen collector's row of the full list.
    const int indeks = Inw().WypelnijListeTypow(typy);
    // Row 0 is no choice and row 1 the installed driver; the full list follows from row 2, which
    // is why drugi appears twice.
    EXPECT_EQ(typy, (QStringList{u"<nie wybrany>"_s, drugi.Nazwa, Kolektor.Nazwa, drugi.Nazwa}));
    EXPECT_EQ(typy.value(indeks), Kolektor.Nazwa);
    s->setValue(u"Inwentaryzator/KOLTEST/Port"_s, u"COM2"_s);
    s->sync();
    EXPECT_EQ(Inw().WypelnijListeTypow(typy), 1);
    EXPECT_EQ(typy, (QStringList{u"<nie wybrany>"_s, Kolektor.Nazwa, drugi.Nazwa}));
    // Lista holds a plain pointer to a local driver, which must leave the list before the local
    // goes out of scope.
    Lista.removeAll(&drugi);
    s->remove(u"Inwentaryzator"_s);
}

TEST_P(InwentaryzatorTest, AnalizaLinii)
{
    SzablonWazony(21, 7, 2, false);
    // The 13 digits split into prefix 21, the constant 1234567, the value 125 and a check digit;
    // two decimal places make the value 1.25.
    const QString wazony = Ean13(u"211234567125"_s);
    // The header line and the empty line get no row, so nine lines make seven. Quantities are in
    // thousandths: 250 is 0.25.
    PlikImportu({u"NAGLOWEK;1;2"_s, u"INW;123;250"_s, u" inw ; 123 ;250"_s, u""_s, u"INW;123"_s,
                 u"INW;123;abc"_s, u"INW;12#3;750"_s, u"INW;123;-500"_s,
                 wazony.isEmpty() ? QString() : u"INW;"_s + wazony + u";2000"_s});
    Inw().ZbijacPozycje = 0;
    Analizuj();
    struct Wiersz {
        QString Linia, Kod, Ilosc;
        int Blad;
        QString IloscWKodzie;
    };
    // Blad 1 is a missing quantity, 2 a quantity that is no number and 3 a bad code. A bad code
    // still keeps its quantity, 0.75 here, and a negative quantity is no error. Linia loses the
    // blanks at its ends only.
    const std::vector<Wiersz> oczekiwane = {
        {u"INW;123;250"_s, u"123"_s, u"0.25"_s, 0, u"-"_s},
        {u"inw ; 123 ;250"_s, u"123"_s, u"0.25"_s, 0, u"-"_s},
        {u"INW;123"_s, u"-"_s, u"-"_s, 1, u"-"_s},
        {u"INW;123;abc"_s, u"-"_s, u"-"_s, 2, u"-"_s},
        {u"INW;12#3;750"_s, u"-"_s, u"0.75"_s, 3, u"-"_s},
        {u"INW;123;-500"_s, u"123"_s, u"-0.5"_s, 0, u"-"_s},
        {u"INW;"_s + wazony + u";2000"_s, u"211234567????"_s, u"2"_s, 0, u"1.25"_s},
    };
    ASSERT_EQ(Inw().DSImport.size(), oczekiwane.size());
    for (size_t i = 0; i < oczekiwane.size(); ++i) {
        const TLiniaInwentaryzatora& w = Inw().DSImport[i];
        const Wiersz& o = oczekiwane[i];
        SCOPED_TRACE(o.Linia.toStdString());
        // Rows are numbered from 0 as they are made, not by line of the file: row 0 comes from the
        // second line.
        EXPECT_EQ(w.NrLinii, int(i));
        EXPECT_EQ(w.Linia, o.Linia);
        EXPECT_EQ(w.Kod.value_or(u"-"_s), o.Kod);
        EXPECT_EQ(Opt(w.IloscZPliku), o.Ilosc);
        EXPECT_EQ(w.Blad.value_or(0), o.Blad);
        EXPECT_EQ(Opt(w.IloscWKodzie), o.IloscWKodzie);
        EXPECT_EQ(w.Wazony, o.IloscWKodzie == u"-"_s ? 0 : 1);
    }
    EXPECT_EQ(TekstBleduInwentaryzatora(1), u"Błąd formatu linii"_s);
}

TEST_P(InwentaryzatorTest, ZbijanieIPrzeliczanieIlosci)
{
    const int a = Towar(u"5900000000011"_s);
    const int b = Towar(u"5900000000028"_s);
    // One count of this code stands for 6 units of b; the other extra code stands for 1.
    KodDodatkowy(b, u"5900000000066"_s, 6);
    KodDodatkowy(b, u"5900000000042"_s, 1);
    // The question marks cover the part of a weighed code that changes, four digits of the amount
    // and the check digit, so codes with different amounts find the same goods.
    const int c = Towar(u"21123456?????"_s);
    UstawCene(c, 4.00, 2300);
    SzablonWazony(21, 6, 2, true);
    const int d = Towar(u"21999999?????"_s);
    // Without a price an amount cannot be turned into a quantity, so the line for d has to be
    // rejected.
    UstawCene(d, 0, 2300);

    // Lines 2, 5 and 9 of one code, rows of other goods between them.
    PlikImportu({u"INW;5900000000066;2000"_s, u"INW;5900000000042;2000"_s, u"INW;5900000000011;1000"_s,
                 u"INW;123"_s, u"INW;"_s + Ean13(u"211234561000"_s) + u";1000"_s, u"INW;5900000000011;2500"_s,
                 u"INW;"_s + Ean13(u"219999991000"_s) + u";1000"_s, u"INW;5900000000999;1000"_s,
                 u" inw ; 5900000000066 ;1000"_s, u"INW;5900000000011;500"_s});
    Inw().ZbijacPozycje = 2;
    Analizuj();
    const auto& w = Inw().DSImport;
    // The rows of one code form a chain, 2 to 5 to 9, and a later row points back to the first.
    // Row 8 belongs to row 0, though its line differs in letter case and blanks.
    EXPECT_EQ(w[5].PierwszaLinia, 2);
    EXPECT_EQ(w[2].NastepnaLinia, 5);
    EXPECT_EQ(w[5].NastepnaLinia, 9);
    EXPECT_EQ(w[8].PierwszaLinia, 0);

    // Merged rows are handed over once, at the place of the first: row 2 brings 1 + 2.5 + 0.5 = 4.
    // For the amount, 10.00 / 4.92 = 2.0325, given as 2.033. Rows 0 and 1 are the same goods b but
    // different codes, so they stay apart.
    const QStringList wywolania = Dodaj();
    // 10.00 in the code at 4.00 net and 23 % counts 2.033 a unit; an extra code of 6 makes 2 + 1 into 18.
    EXPECT_EQ(wywolania,
              (QStringList{u"%1:18"_s.arg(b), u"%1:2"_s.arg(b), u"%1:4"_s.arg(a), u"%1:2.033"_s.arg(c)}));
    EXPECT_EQ(w[5].TowId, a);
    EXPECT_EQ(w[9].Towar, u"5900000000011"_s);
    EXPECT_EQ(w[6].Blad, blInwBrakCeny);
    EXPECT_EQ(w[7].Blad, blInwBrakTowaru);
    // Row 3 has no quantity, row 6 no price and row 7 no goods.
    EXPECT_EQ(Inw().LiczbaOdrzuconych, 3);

    // Merging of weighed codes only: the plain code counts twice.
    Inw().ZbijacPozycje = 1;
    PlikImportu({u"INW;5900000000011;1000"_s, u"INW;5900000000011;2000"_s});
    Analizuj();
    EXPECT_EQ(Dodaj(), (QStringList{u"%1:1"_s.arg(a), u"%1:2"_s.arg(a)}));
}

// The counted quantity of a code with an amount or a weight in it comes from the exact quotient and product,
// rounded once: the four-place value rounded again to three would lift about one pair in twenty.
TEST_P(InwentaryzatorTest, IlosciZKwotyIWagiWKodzieZaokraglaneRaz)
{
    SzablonWazony(21, 6, 2, true);
    SzablonWazony(22, 6, 3, false);
    const int po810 = Towar(u"21111111?????"_s);
    UstawCene(po810, 8.10, 0);
    const int zVat = Towar(u"21222222?????"_s);
    UstawCene(zVat, 1.05, 2300);
    const int wazony = Towar(u"22333333?????"_s);
    const struct {
        QString Kod, Ilosc, Wynik;
    } przypadki[] = {
        // 1.00 / 8.10 = 0.12346, not 0.1235 rounded up again.
        {Ean13(u"211111110100"_s), u"1000"_s, u"%1:0.123"_s.arg(po810)},
        // Two counted units of the same: 2 × 0.123.
        {Ean13(u"211111110100"_s), u"2000"_s, u"%1:0.246"_s.arg(po810)},
        // 5.00 at 1.05 net and 23 %: 5.00 / 1.2915 = 3.87147.
        {Ean13(u"212222220500"_s), u"1000"_s, u"%1:3.871"_s.arg(zVat)},
        // 0.041 × 1.255 = 0.051455.
        {Ean13(u"223333331255"_s), u"41"_s, u"%1:0.051"_s.arg(wazony)},
    };
    QStringList linie, oczekiwane;
    for (const auto& p : przypadki) {
        linie << u"INW;"_s + p.Kod + u';' + p.Ilosc;
        oczekiwane << p.Wynik;
    }
    PlikImportu(linie);
    Inw().ZbijacPozycje = 0;
    Analizuj();
    // A second rounding would show in the other cases too: 3.87147 by way of 3.8715 would end as
    // 3.872, and 0.051455 by way of 0.0515 as 0.052.
    EXPECT_EQ(Dodaj(), oczekiwane);
}

TEST_P(InwentaryzatorTest, BrakujaceTowaryPominieteZawsze)
{
    int pytania = 0;
    TOknaPytanImportu okna;
    okna.CzyDodac = [&](const QString&) {
        ++pytania;
        return int(TxTools::idNo);
    };
    // The new windows hold a reference to the local counter, so the earlier ones must be back
    // before the test returns.
    const TOknaPytanImportu poprzednie = UstawOknaPytanImportu(okna);
    PlikImportu({u"INW;111111;1000"_s, u"INW;222222;1000"_s});
    Analizuj();
    Dodaj();
    UstawOknaPytanImportu(poprzednie);
    // Two goods are missing but only the first is asked about: the answer No is kept as
    // OdpowiedzDodaj 2 and holds for the rest, whose rows are still marked as rejected.
    EXPECT_EQ(pytania, 1);
    EXPECT_EQ(Inw().DSImport[1].Blad, blInwBrakTowaru);
    EXPECT_EQ(Inw().OdpowiedzDodaj, 2);
}

TEST_P(InwentaryzatorTest, ImportLiniiZRaportemIArchiwum)
{
    const int a = Towar(u"5900000000011"_s);
    Towar(u"5900000000028"_s);
    const QString katalog = TDmQORInwentaryzator::KatalogInwentaryzatora();
    // Runs append to both files, so what an earlier test left has to go before a comparison with
    // the samples.
    QFile::remove(QDir(katalog).filePath(u"Inwent.dif"_s));
    QFile::remove(QDir(katalog).filePath(u"Inwent.bak"_s));
    // Declares a driver that can be zeroed; the closing box of the run then asks whether to do it.
    Kolektor.ObslugaZerowania = true;
    Odpowiedzi odpowiedzi({TxTools::idNo, TxTools::idNo});
    QStringList dodane;
    Inw().ImportujPozycje(false, -1,
                          [&](TDmQORInwentaryzator&, int&, TDmQORTowar& t, Currency q) {
                              dodane << QString::number(t.PodajId()) + u':' + Liczba(q);
                          },
                          TDateTime(), {});
    EXPECT_EQ(dodane.first(), u"%1:5"_s.arg(a));
    ASSERT_EQ(odpowiedzi.Pudelka.size(), 2u);
    EXPECT_EQ(odpowiedzi.Pudelka[0],
              u"Import danych z inwentaryzatora|Import zakończony pomyślnie.\r\n"
              "Pominiętych linii importu: 2.\r\nCzy wykonać teraz zerowanie inwentaryzatora?"_s);
    EXPECT_TRUE(odpowiedzi.Pudelka[1].startsWith(u"|Podczas wciągania odrzucono linii importu: 2,"_s));
    EXPECT_EQ(Kolektor.Zerowania, 0);

    EXPECT_EQ(BezCzasu(Zawartosc(QDir(katalog).filePath(u"Inwent.dif"_s))),
              Zawartosc(QStringLiteral(TRELVO_TEST_DATA "/inwentaryzator/Inwent.dif")));
    const QByteArray archiwum = Zawartosc(QDir(katalog).filePath(u"Inwent.bak"_s));
    EXPECT_EQ(BezCzasu(archiwum), "\r\n[Archiwum: @CZAS@]\r\n" + Zawartosc(Kolektor.Plik));

    // A second run appends to both files and counts only its own rejects; Yes zeroes the collector.
    Odpowiedzi druga({TxTools::idYes, TxTools::idNo});
    Inw().ImportujPozycje(false, -1, {}, TDateTime(), {});
    EXPECT_EQ(Inw().LiczbaOdrzuconych, 2);
    EXPECT_EQ(Kolektor.Zerowania, 1);
    // The size can be compared because the header's date and time have a fixed width.
    EXPECT_EQ(Zawartosc(QDir(katalog).filePath(u"Inwent.bak"_s)).size(), 2 * archiwum.size());
}

// Files the disk cannot take whole. A rejects file: the positions stay added, and the run says the reasons
// were not written instead of sending the user to a file that lacks them. An archive: the run ends with the
// write error before anything is added, so the collector is not zeroed over counts kept nowhere else.
TEST_P(InwentaryzatorTest, PlikiNaPelnymDysku)
{
    const int a = Towar(u"5900000000011"_s);
    Towar(u"5900000000028"_s);
    const QDir katalog(TDmQORInwentaryzator::KatalogInwentaryzatora());
    const QString dif = katalog.filePath(u"Inwent.dif"_s);
    const QString bak = katalog.filePath(u"Inwent.bak"_s);
    constexpr rlim_t Limit = 4096;
    // Earlier runs leave a file room for a header only; the limit holds for the run alone.
    auto przebieg = [&](const QString& pelny, QStringList& dodane) {
        QFile::remove(dif);
        QFile::remove(bak);
        QFile f(pelny);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(Limit - 60, 'x'));
        f.close();
        rlimit przed{};
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &przed), 0);
        rlimit limit = przed;
        // Only the soft limit is lowered; the hard one stays, so the old value can be set again
        // without special rights.
        limit.rlim_cur = Limit;
        // Crossing the limit raises SIGXFSZ, which by default ends the process. Ignored, it leaves
        // the write to fail with an error the module can see.
        const auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        // The guard also works when the import throws, as in the archive case. Without it the
        // limit would go on holding for each file the test program writes.
        const auto przywroc = qScopeGuard([&] {
            ::setrlimit(RLIMIT_FSIZE, &przed);
            std::signal(SIGXFSZ, sygnal);
        });
        Inw().ImportujPozycje(false, -1,
                              [&](TDmQORInwentaryzator&, int&, TDmQORTowar& t, Currency q) {
                                  dodane << QString::number(t.PodajId()) + u':' + Liczba(q);
                              },
                              TDateTime(), {});
    };

    Kolektor.ObslugaZerowania = true;
    {
        Odpowiedzi odpowiedzi({TxTools::idNo, TxTools::idNo});
        QStringList dodane;
        przebieg(dif, dodane);
        EXPECT_EQ(dodane.value(0), u"%1:5"_s.arg(a));
        const QString wszystkie = QStringList(odpowiedzi.Pudelka.begin(), odpowiedzi.Pudelka.end()).join(u"\n~~\n"_s);
        EXPECT_TRUE(wszystkie.contains(u"Pominiętych linii importu: 2."_s)) << wszystkie.toStdString();
        EXPECT_TRUE(wszystkie.contains(u"Nie można zapisać pliku "_s + dif)) << wszystkie.toStdString();
        EXPECT_FALSE(wszystkie.contains(u"został zapisany do pliku Inwent.dif"_s)) << wszystkie.toStdString();
        EXPECT_LE(QFileInfo(dif).size(), qint64(Limit));
    }
    {
        Odpowiedzi odpowiedzi({TxTools::idYes, TxTools::idNo});
        QStringList dodane;
        try {
            przebieg(bak, dodane);
            ADD_FAILURE() << "the run went on without its archive";
        } catch (const EMException& e) {
            EXPECT_TRUE(e.MacMessage().startsWith(u"Nie można zapisać pliku "_s + bak)) << e.MacMessage().toStdString();
        }
        EXPECT_TRUE(dodane.isEmpty());
        EXPECT_EQ(Kolektor.Zerowania, 0);
    }
}

TEST_P(InwentaryzatorTest, OdczytBezKomunikatuPrzerywaImport)
{
    Kolektor.Sukces = false;
    Odpowiedzi odpowiedzi;
    EXPECT_THROW(Inw().ImportujPozycje(false, -1, {}, TDateTime(), {}), EQORPrzerwanie);
    ASSERT_EQ(odpowiedzi.Pudelka.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pudelka[0],
              u"Import danych z inwentaryzatora|Odczyt danych z inwentaryzatora nie powiódł się."_s);
    Kolektor.KomunikatyOdczytu = {u"eBrak połączenia z urządzeniem"_s};
    // A message given by the driver becomes the error itself, so EQORWDError comes instead of a
    // plain interruption.
    EXPECT_THROW(Inw().ImportujPozycje(false, -1, {}, TDateTime(), {}), EQORWDError);
}

// Behind the program's progress window a driver's error is shown once, by the window, and the run takes it
// as the error itself: a failed read ends the run, a failed zeroing adds no second word of its own.
TEST_P(InwentaryzatorTest, BladUrzadzeniaZaOknemPostepuPokazanyRaz)
{
    const TOknoPostepuTestu oknoPostepu;
    Kolektor.Sukces = false;
    Kolektor.KomunikatyOdczytu = {u"eBrak połączenia z urządzeniem"_s};
    {
        Odpowiedzi odpowiedzi;
        // The same failure as in the test before, but the window has already shown the text, so
        // the run ends with EQORPrzerwanie and not EQORWDError.
        EXPECT_THROW(Inw().ImportujPozycje(false, -1, {}, TDateTime(), {}), EQORPrzerwanie);
        EXPECT_EQ(odpowiedzi.Pudelka.size(), 1u);
        EXPECT_TRUE(!odpowiedzi.Pudelka.empty() &&
                    odpowiedzi.Pudelka[0].contains(u"Brak połączenia z urządzeniem"_s));
    }
    Kolektor.Sukces = true;
    Kolektor.KomunikatyOdczytu.clear();
    Kolektor.ObslugaZerowania = true;
    // This replaces the counting version from the constructor: the driver files an error for the
    // module and returns 0, which means failure.
    Kolektor.QORDLLInwZeruj = [this](void*, const void* modul) {
        Kolektor.Komunikaty[modul] = {u"eUrządzenie nie odpowiada"_s};
        return 0;
    };
    Towar(u"5900000000011"_s);
    Towar(u"5900000000028"_s);
    // Yes to zeroing, OK to the driver's error, No to printing the rejects.
    Odpowiedzi odpowiedzi({TxTools::idYes, TxTools::idOK, TxTools::idNo});
    Inw().ImportujPozycje(false, -1, {}, TDateTime(), {});
    const QStringList pokazane(odpowiedzi.Pudelka.begin(), odpowiedzi.Pudelka.end());
    EXPECT_EQ(pokazane.filter(u"Urządzenie nie odpowiada"_s).size(), 1)
        << pokazane.join(u"\n~~\n"_s).toStdString();
    EXPECT_TRUE(pokazane.filter(u"Zerowanie inwentaryzatora nie powiodło się."_s).isEmpty());
}

TEST_P(InwentaryzatorTest, BrakFolderuRoboczegoMowiDlaczego)
{
    const ZajetyFolder folder(u"Inwent"_s);
    ASSERT_TRUE(folder.Utworzony);
    Odpowiedzi odpowiedzi;
    const QString blad = ZajetyFolder::Blad([&] { Inw().ImportujPozycje(false, -1, {}, TDateTime(), {}); });
    EXPECT_TRUE(blad.contains(folder.Sciezka)) << blad.toStdString();
}

TEST_P(InwentaryzatorTest, TekstEdiZKolektoraIImportDoZbioru)
{
    Towar(u"5900000000011"_s);
    Kolektor.Plik = Katalog.filePath(u"kolektor.imp"_s);
    {
        QFile f(Kolektor.Plik);
        f.open(QIODevice::WriteOnly);
        // Six lines: a header, two counts of one code, a code without a quantity, an unknown code
        // and a bare INW. Three of them carry a quantity.
        f.write("NAGLOWEK\r\nINW;5900000000011;2000\r\n inw ; 5900000000011 ;5000\r\nINW;BRAKILOSCI\r\n"
                "INW;7777;1500\r\nINW\r\n");
    }
    // A data set kept in memory with the fields the import works on. They are added in the
    // constructor so that they exist before Open, and the load override makes an empty set for the
    // loop below to fill.
    struct TZbior : TMCustomDataSet {
        TZbior()
        {
            GetFields().Add(u"LP"_s, ftInteger);
            GetFields().Add(u"TowId"_s, ftInteger);
            GetFields().Add(u"Kody"_s, ftString);
            GetFields().Add(u"Ilosc"_s, ftCurrency);
            GetFields().Add(u"IloscWeryf"_s, ftCurrency);
        }
        void WczytajDane() override { WczytajPusty(); }
    } zbior;
    zbior.Open();
    for (int lp : {1, 2, 3}) {
        zbior.Append();
        zbior.FieldByName(u"LP"_s).SetAsInteger(lp);
        zbior.FieldByName(u"Kody"_s).SetAsString(lp == 3 ? u"INNY"_s : u"5900000000011"_s);
        zbior.FieldByName(u"Ilosc"_s).SetAsCurrency(Currency::FromInt(1));
    }
    Odpowiedzi odpowiedzi;
    Inw().ImportujDoZbioru(&zbior, true, 0, {}, true);

    const QString katalog = TDmQORInwentaryzator::KatalogInwentaryzatora();
    EXPECT_EQ(Zawartosc(QDir(katalog).filePath(u"InwEDI.imp"_s)),
              Zawartosc(QStringLiteral(TRELVO_TEST_DATA "/inwentaryzator/InwEDI.imp")));
    QStringList wiersze;
    for (int i = 0; i < zbior.GetCount(); ++i) {
        zbior.SetPosition(i);
        wiersze << zbior.FieldByName(u"LP"_s).GetAsString() + u'|' +
                       zbior.FieldByName(u"Kody"_s).GetAsString() + u'|' +
                       Liczba(zbior.FieldByName(u"Ilosc"_s).GetAsCurrency()) + u'|' +
                       Liczba(zbior.FieldByName(u"IloscWeryf"_s).GetAsCurrency());
    }
    // Two lines of one code fill two unverified rows; the unknown code makes a row; the unmatched row is 0.
    EXPECT_EQ(wiersze, (QStringList{u"1|5900000000011|1|2"_s, u"2|5900000000011|1|5"_s, u"3|INNY|1|0"_s,
                                    u"4|7777|0|1.5"_s}));
    // The line without a quantity is counted as skipped and said so.
    ASSERT_FALSE(odpowiedzi.Pudelka.empty());
    EXPECT_EQ(
        odpowiedzi.Pudelka.back(),
        u"Import danych z inwentaryzatora|Import zakończony pomyślnie.\r\nPominiętych linii importu: 2."_s);
}

TEST_P(InwentaryzatorTest, FormyEdiBezDokumentuOdmawiaja)
{
    {
        QFile f(Katalog.filePath(u"kolektor.imp"_s));
        f.open(QIODevice::WriteOnly);
        f.write("INW;5900000000011;2000\r\n");
    }
    Kolektor.Plik = Katalog.filePath(u"kolektor.imp"_s);
    Odpowiedzi odpowiedzi;
    // The first argument asks for the EDI form, which needs a target document; without one the run
    // ends with a message box and no exception.
    Inw().ImportujPozycje(true, -1, {}, TDateTime(), {});
    ASSERT_EQ(odpowiedzi.Pudelka.size(), 1u);
    EXPECT_TRUE(odpowiedzi.Pudelka[0].contains(u"Brak dokumentu"_s));
}

TEST_P(InwentaryzatorTest, StawkiZmianyVatWTekscieEdi)
{
    const int a = Towar(u"5900000000011"_s);
    Towar(u"5900000000028"_s);
    // One document of type 100 for each warehouse lists only goods a, at 8 % in warehouse 1 and 5
    // % in warehouse 2.
    for (const auto& [mag, stawka] : {std::pair{1, 800}, std::pair{2, 500}}) {
        Baza().ExecSQL(u"insert into Dok (TypDok, MagId, Data, KolejnyWDniu, Aktywny) "
                       "values (100, :Mag, '2026-04-01 00:00:00.000', :Mag, 1)"_s,
                       {{u"Mag"_s, mag}});
        const int dok = Otworz(u"select max(DokId) as Id from Dok"_s)->FieldByName(u"Id"_s).GetAsInteger();
        Baza().ExecSQL(u"insert into PozDok (DokId, TowId, TypPoz, Stawka) values (:Dok, :Tow, 4, :S)"_s,
                       {{u"Dok"_s, dok}, {u"Tow"_s, a}, {u"S"_s, stawka}});
    }
    Parametr(608, u"20260401"_s);
    Kolektor.Plik = Katalog.filePath(u"kolektor.imp"_s);
    {
        QFile f(Kolektor.Plik);
        f.open(QIODevice::WriteOnly);
        f.write("INW;5900000000011;2000\r\nINW;5900000000028;1000\r\nINW;7777;1000\r\n");
    }
    const QString edi = QDir(TDmQORInwentaryzator::KatalogInwentaryzatora()).filePath(u"InwEDI.imp"_s);
    // The file is read again on each call, as each run writes it anew. A line holding Vat{8} gives
    // 8, and Vat{} gives an empty text.
    auto stawki = [&] {
        QStringList vat;
        for (const QString& l : CzytajLiniePlikuEdi(edi).filter(u"Linia:"_s))
            vat << l.section(u"Vat{"_s, 1).section(u'}', 0, 0);
        return vat;
    };
    // Counted before the change, listed goods carry the rate their warehouse's change gives; others none.
    // No target document stops the run after the rewriting.
    Odpowiedzi odpowiedzi;
    Inw().ImportujPozycje(true, 2, {}, TDateTime::EncodeDate(2026, 3, 31), {});
    EXPECT_EQ(stawki(), (QStringList{u"5"_s, u""_s, u""_s}));
    // -1 stands for any warehouse. The document of warehouse 2 was added last, so its 5 wins.
    Inw().ImportujPozycje(true, -1, {}, TDateTime::EncodeDate(2026, 3, 31), {});
    EXPECT_EQ(stawki(), (QStringList{u"5"_s, u""_s, u""_s})) << "any warehouse: the last line counts";
    Inw().ImportujPozycje(true, 1, {}, TDateTime::EncodeDate(2026, 3, 31), {});
    EXPECT_EQ(stawki(), (QStringList{u"8"_s, u""_s, u""_s}));
    // On or after the change, or without a date, nothing is looked up.
    for (const TDateTime data : {TDateTime::EncodeDate(2026, 4, 1), TDateTime()}) {
        Inw().ImportujPozycje(true, 1, {}, data, {});
        EXPECT_EQ(stawki(), (QStringList{u""_s, u""_s, u""_s}));
    }
}

namespace
{
// The print module as a test sees it: the job, and the records of each pass at a page width of 80.
struct WydrukTestowy : TDokumentWydruku {
    bool CzyPasmaDopasowane() const override { return false; }
    int PodajSzerokosc() const override { return 80; }
    void DodajRekord(const TPasmoWydruku& pasmo) override
    {
        Rekordy << pasmo.Tekst;
        Szerokosci << pasmo.Szerokosc;
    }
    QStringList Rekordy;
    QList<int> Szerokosci;
};
} // namespace

TEST_P(InwentaryzatorTest, WydrukOdrzuconychLinii)
{
    Towar(u"5900000000011"_s);
    Towar(u"5900000000028"_s);
    const QString dif = QDir(TDmQORInwentaryzator::KatalogInwentaryzatora()).filePath(u"Inwent.dif"_s);
    QFile::remove(dif);
    std::optional<TZlecenieWydruku> zlecenie;
    std::vector<QStringList> przebiegi;
    bool plikOtwarty = false;
    // Pasma is called while the handler runs, because the module closes the rejects file once the
    // print-out is over. plikOtwarty notes that the file was still open after both passes.
    UstawWydrukZPodgladem([&](TDmQORWDWykazy&, const TZlecenieWydruku& z) {
        zlecenie = z;
        // The preview and the print each make a pass of their own.
        for (int i = 0; i < 2; ++i) {
            WydrukTestowy dokument;
            z.Pasma(dokument, nullptr);
            przebiegi.push_back(dokument.Rekordy);
            EXPECT_TRUE(std::all_of(dokument.Szerokosci.begin(), dokument.Szerokosci.end(),
                                    [](int s) { return s == 80; }));
        }
        plikOtwarty = Inw().PlikRozb && Inw().PlikRozb->isOpen();
    });
    // Takes the handler out however the test ends. It is declared after the locals the handler
    // refers to, so it is destroyed before them.
    struct TSprzatanie {
        ~TSprzatanie() { UstawWydrukZPodgladem({}); }
    } sprzatanie;

    Odpowiedzi odpowiedzi({TxTools::idOK, TxTools::idYes});
    Inw().ImportujPozycje(false, -1, {}, TDateTime(), {});
    ASSERT_TRUE(zlecenie);
    EXPECT_EQ(zlecenie->Rodzaj, 2);
    EXPECT_EQ(zlecenie->Tytul, u"Odrzucone linie importu z inwentaryzatora"_s);
    EXPECT_EQ(zlecenie->Kopie, 1);
    EXPECT_EQ(zlecenie->Nazwa, u"ImportInwent"_s);
    EXPECT_TRUE(plikOtwarty);
    EXPECT_FALSE(Inw().PlikRozb) << "closed after the print-out";
    ASSERT_EQ(przebiegi.size(), 2u);
    // Equal passes mean that each starts again from the beginning of the run's part and not where
    // the one before stopped reading.
    EXPECT_EQ(przebiegi[0], przebiegi[1]);
    // The run's part: its empty line, its header and every entry, a record a line.
    const QStringList plik = CzytajLiniePlikuEdi(dif);
    EXPECT_EQ(przebiegi[0], plik);
    EXPECT_EQ(przebiegi[0].at(0), u""_s);
    EXPECT_TRUE(przebiegi[0].at(1).startsWith(u"[Rozbieżności: "_s));

    // A second run prints only its own part; without a print module the user is told.
    przebiegi.clear();
    Odpowiedzi druga({TxTools::idOK, TxTools::idYes});
    Inw().ImportujPozycje(false, -1, {}, TDateTime(), {});
    ASSERT_EQ(przebiegi.size(), 2u);
    // The file now holds two runs, so an equal number of records shows that the first run's part
    // is not printed again.
    EXPECT_EQ(przebiegi[0].size(), plik.size());
    UstawWydrukZPodgladem({});
    Odpowiedzi trzecia({TxTools::idOK, TxTools::idYes});
    EXPECT_THROW(Inw().ImportujPozycje(false, -1, {}, TDateTime(), {}), EMException);
    EXPECT_FALSE(Inw().PlikRozb);
}

TEST_P(InwentaryzatorTest, UsunieteTowaryPrzywracaneZeSprawdzeniem)
{
    const int a = Towar(u"5900000000011"_s);
    // A rate the VAT list of the configuration no longer has: restoring asks first.
    const int b = Towar(u"5900000000028"_s, {}, 0, 0, 1700);
    // Aktywny 0 marks goods as deleted, here both of them.
    Baza().ExecSQL(u"update Towar set Aktywny = 0"_s);
    Baza().ExecSQL(u"insert into Vat (Stawka) values (2300)"_s);
    int pytania = 0;
    TOknaPytanImportu okna;
    okna.CzyPrzywrocic = [&](const QString&) {
        ++pytania;
        return int(TxTools::idOK);
    };
    const TOknaPytanImportu poprzednie = UstawOknaPytanImportu(okna);
    PlikImportu({u"INW;5900000000011;1000"_s, u"INW;5900000000028;2000"_s});
    Analizuj();
    QStringList wywolania;
    {
        // No answers the question about the rate, so b stays deleted although restoring it was
        // agreed to a moment before.
        Odpowiedzi odpowiedzi({TxTools::idNo});
        wywolania = Dodaj();
        ASSERT_EQ(odpowiedzi.Pudelka.size(), 1u);
        EXPECT_TRUE(odpowiedzi.Pudelka[0].startsWith(u"Przywracanie towaru z niewłaściwą stawką VAT|"_s));
    }
    UstawOknaPytanImportu(poprzednie);
    EXPECT_EQ(pytania, 2);
    EXPECT_EQ(wywolania, QStringList{u"%1:1"_s.arg(a)});
    const auto aktywny = [&](int towId) {
        auto q = Otworz(u"select Aktywny from Towar where TowId = :T"_s, {{u"T"_s, towId}});
        return q->FieldByName(u"Aktywny"_s).GetAsInteger();
    };
    EXPECT_EQ(aktywny(a), 1);
    EXPECT_EQ(aktywny(b), 0);
    EXPECT_EQ(Inw().DSImport[1].Blad, blInwTowarUsuniety);
    // The title of the refused question becomes the reason of the reject.
    EXPECT_TRUE(Inw().DSImport[1].OpisBledu.contains(u"Przywracanie towaru z niewłaściwą stawką VAT"_s));
}

TEST_P(InwentaryzatorTest, TekstyPrzebieguZKatalogu)
{
    Towar(u"5900000000011"_s);
    Towar(u"5900000000028"_s);
    // Each line is a group, a key and a text parted by tabs. The blank at the end of the last two
    // texts matters: the number follows it directly, as in "Pominięto: 2".
    const TJezykTestowy jezyk("QorWyDok_DQorInw\tTytulImportu\tInwentura\n"
                              "QorWyDok_DQorInw\tImportZakonczony\tGotowe.\n"
                              "QorWyDok_DQorInw\tPominietychLinii\tPominięto: \n"
                              "QorWyDok_DQorInw\tOdrzuconoLinii\tOdrzucono: \n");
    ASSERT_TRUE(jezyk.CzyWczytany());
    Odpowiedzi odpowiedzi({TxTools::idOK, TxTools::idNo});
    Inw().ImportujPozycje(false, -1, {}, TDateTime(), {});
    ASSERT_EQ(odpowiedzi.Pudelka.size(), 2u);
    EXPECT_EQ(odpowiedzi.Pudelka[0], u"Inwentura|Gotowe.\r\nPominięto: 2."_s);
    EXPECT_TRUE(odpowiedzi.Pudelka[1].startsWith(u"|Odrzucono: 2,\r\n"_s));
}

TEST_P(InwentaryzatorTest, PrzedImportemWeryfikacjiTylkoZainstalowaneUrzadzenia)
{
    TDmQORInwentaryzator::Zarejestruj();
    Parametr(590, u"1"_s);
    int okna = 0;
    bool tylkoZainstalowane = false;
    UstawOknoKonfiguracjiInwentaryzatora([&](TDmQORInwentaryzator& i) {
        ++okna;
        tylkoZainstalowane = i.TylkoZainstalowane;
        // False means the configuration was not accepted, and the import below returns false in
        // turn.
        return false;
    });
    struct TSprzatanie {
        ~TSprzatanie() { UstawOknoKonfiguracjiInwentaryzatora({}); }
    } sprzatanie;
    std::vector<TLiniaEDI> linie;
    EXPECT_FALSE(ImportujWeryfikacjeZInwentaryzatora(Wykazy.get(), linie, 1, false, {}, 0));
    EXPECT_EQ(okna, 1);
    EXPECT_TRUE(tylkoZainstalowane);
}
