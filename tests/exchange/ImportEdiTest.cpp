// An EDI file onto a document end to end through the one entry of the import: the real progress windows
// offscreen, the fake converter with its list of files, stand-ins for the list and comparison windows, a
// recording add-line event and answers to the message boxes.

#include "tests/exchange/EdiTest.h"

#include "documents/DmQORDokument.h"
#include "exchange/FabrykiOkienEDI.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/DomUzytkownika.h"
#include "tests/support/OknoPostepuTestu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{
// SetUp puts in windows that answer by themselves, Importuj runs one file, and the add-line event
// gathers what would go onto the document. Dodane and Towary start empty on each Importuj call,
// but Odrzucana, Odrzucone, Wybrane and PonownyPlik keep their values until the test changes them.
class ImportEdi : public EdiTest
{
protected:
    void SetUp() override
    {
        EdiTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked here
        // before the windows are built.
        if (IsSkipped())
            return;
        OknoPostepu.emplace();
        TOknaImportuEDI okna;
        // The list window: the first file is chosen.
        okna.ListaEDI = [](TDmQOREDI& edi, bool, int, bool) {
            if (!edi.DSLista.empty())
                edi.DSLista.front().Wybrany = 1;
        };
        // Takes line indexes from Wybrane, counted from 0; an empty Wybrane means every line of
        // the file. Returning true confirms the window.
        okna.PorownanieEDI = [this](TDmQOREDI& edi, const QString&, const QString&, int) {
            for (size_t i = 0; i < edi.DSLinie.size(); ++i)
                if (Wybrane.empty() || std::find(Wybrane.begin(), Wybrane.end(), int(i)) != Wybrane.end())
                    edi.WybraneLinie.Add(int(i));
            return true;
        };
        // The setter hands back the set it replaces; TearDown needs it so that these lambdas,
        // which hold this fixture, do not outlive the test.
        Poprzednie = UstawOknaImportuEDI(okna);
        // The code that Linia carries, so the imported lines find a goods card.
        Towar(u"5900000000011"_s);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: windows, progress window, then the base.
        UstawOknaImportuEDI(Poprzednie);
        OknoPostepu.reset();
        EdiTest::TearDown();
    }

    // Imports the lines as the converter's only listed file onto a goods receipt (kind 0) unless told.
    bool Importuj(const QStringList& linie, int rodzajCelu = 0, int idKontrahenta = -1, bool automatycznie = false)
    {
        const QString plik = Plik(u"dost.edi"_s, linie);
        // The fake converter's list has this one entry; the import takes the file's path from
        // Sciezka.
        Konwerter.Lista = QStringList{u"Dokument:Sciezka{"_s + plik + u"}NazwaZb{dost.edi}"_s};
        auto edi = UtworzEdi();
        edi->UstawTrybAutomatyczny(automatycznie);
        Dodane.clear();
        Towary.clear();
        // Each call writes the same dost.edi, and a path still in this list makes the import ask
        // about a repeated file. Only a test of that question sets PonownyPlik to keep the list.
        if (!PonownyPlik)
            Zaimportowane.clear();
        // Without a document there is no warehouse to start from, hence -1.
        int magazyn = Dokument != nullptr ? Dokument->PodajMagId() : -1;
        const bool wynik = edi->ImportujNaDokument(
            &Zaimportowane, true, false, {}, nullptr, Wynik, 1, idKontrahenta, Dokument, magazyn, rodzajCelu,
            [this](TDmQOREDI&, const TQORTowarEDI& t, const TQORPozycjaEDI& p) {
                // Lines added plus lines refused give the index of the current line. With
                // Odrzucana at 1, the first line has 0 + 0 = 0 and is added, the second 1 + 0 = 1
                // and is refused, the third 1 + 1 = 2 and is added. Without Odrzucone the third
                // would be at 1 again and be refused as well.
                if (Odrzucana == int(Dodane.size()) + Odrzucone) {
                    ++Odrzucone;
                    throw EMException(u"Linia odrzucona przez dokument"_s);
                }
                Dodane.push_back(p);
                Towary.push_back(t);
                // A line gets as far as this event only with a goods card found for it.
                EXPECT_GT(t.TowId, 0);
            });
        return wynik;
    }

    TOknaImportuEDI Poprzednie;
    std::optional<TOknoPostepuTestu> OknoPostepu;
    std::vector<int> Wybrane;
    std::vector<TQORPozycjaEDI> Dodane;
    std::vector<TQORTowarEDI> Towary;
    TDmQORDokument* Dokument = nullptr;
    // -1 matches no line, so nothing is refused.
    int Odrzucana = -1;
    // Not reset by Importuj: a test that runs again with a refusal has to set it back to 0, or the
    // index is off by the earlier refusals.
    int Odrzucone = 0;
    QStringList Zaimportowane;
    bool PonownyPlik = false;
    TDmQOREDI::TWynikImportu Wynik;
};

TRELVO_NA_OBU_SILNIKACH(ImportEdi);

// The outer brace is left open on purpose: each test adds its quantity, price or value and then
// closes it. The 23 % rate is what turns gross amounts into net ones.
const QString Linia = u"Linia:Nazwa{A}Kod{5900000000011}Vat{23}"_s;

// A price from a value and a quantity, a net price from a gross one and a value from a price and a quantity
// are rounded to the grosz once: 10.00 / 1.63 = 6.13497, 1.15 / 1.23 = 0.93496 and 1.99 x 0.505 = 1.00495,
// not 6.14, 0.94 and 1.01 by way of their four places.
TEST_P(ImportEdi, CenyZWartosciIZBruttoZaokraglaneRaz)
{
    Odpowiedzi odpowiedzi;
    ASSERT_TRUE(Importuj({u"TypDok:PZ"_s, Linia + u"Ilosc{1.63}Wartosc{n10.00}}"_s,
                          Linia + u"Ilosc{1}Cena{b1.15}}"_s, Linia + u"Ilosc{0.505}Cena{n1.99}}"_s}));
    ASSERT_EQ(Dodane.size(), 3u);
    EXPECT_EQ(Dodane[0].Cena, *Currency::FromString(u"6.13"));
    EXPECT_EQ(Dodane[1].Cena, *Currency::FromString(u"0.93"));
    // The quantity is 1, so the value equals the price already rounded.
    EXPECT_EQ(Dodane[1].Wartosc, *Currency::FromString(u"0.93"));
    EXPECT_EQ(Dodane[2].Wartosc, *Currency::FromString(u"1.00"));
}

// A converter that builds no list of files, the program's own among them, lets the user pick the file on disk,
// from the folder given or wherever the dialog opens; it never ends the import without a word.
TEST_P(ImportEdi, KonwerterBezListyPlikowDajeWyborZDysku)
{
    const QString plik = Plik(u"dost.edi"_s, {u"TypDok:PZ"_s, Linia + u"Ilosc{2}}"_s});
    // With no function for the list, DSLista reaches the list window empty.
    Konwerter.QORDLLEdiUtworzListeWyboruImportu = nullptr;
    QString katalog, filtr;
    // The setter is the only way used here to get at the current windows: put in an empty set,
    // keep what comes back, then change a copy. The kept set goes back at the end of the test.
    TOknaImportuEDI okna = UstawOknaImportuEDI({});
    TOknaImportuEDI zWyboremPliku = okna;
    zWyboremPliku.ListaEDI = [&](TDmQOREDI& edi, bool, int, bool) {
        // Picks a file only when there is no list and the import allows pointing at one, so an
        // import that does not offer this adds no lines and fails below.
        if (!edi.DSLista.empty() || !edi.MoznaWskazacPlik)
            return;
        katalog = edi.KatalogPoczatkowy;
        filtr = edi.FiltrPliku;
        TPlikListyEDI wskazany;
        wskazany.Sciezka = plik;
        wskazany.Wybrany = 1;
        edi.DSLista.push_back(wskazany);
    };
    UstawOknaImportuEDI(zWyboremPliku);
    for (const QString& sciezka : {Katalog.path(), QString()}) {
        SCOPED_TRACE(sciezka.toStdString());
        // A dash matches neither expected value, so a window that was never called, or values left
        // from the first pass, would show.
        katalog = filtr = u"-"_s;
        Odpowiedzi odpowiedzi;
        auto edi = UtworzEdi();
        int magazyn = -1;
        std::vector<TQORPozycjaEDI> dodane;
        // No list of imported files and no document are passed; the import has to manage without
        // both.
        EXPECT_TRUE(edi->ImportujNaDokument(nullptr, false, false, sciezka, nullptr, Wynik, 1, -1, nullptr, magazyn,
                                            0, [&](TDmQOREDI&, const TQORTowarEDI&, const TQORPozycjaEDI& p) {
                                                dodane.push_back(p);
                                            }));
        EXPECT_EQ(katalog, sciezka);
        EXPECT_EQ(filtr, u"Wszystkie pliki (*.*)|*.*"_s);
        ASSERT_EQ(dodane.size(), 1u);
        EXPECT_EQ(dodane[0].Ilosc, Currency::FromInt(2));
    }
    UstawOknaImportuEDI(okna);
}

TEST_P(ImportEdi, CenyIWartosciLinii)
{
    Odpowiedzi odpowiedzi;
    // The letter before an amount tells net (n) from gross (b). In the first line the zero value
    // gives way to the price: 5 x 2.00 = 10. The second has only the zero value, so its price is 0
    // and marked as taken from the value. The third gives 12.30 / 1.23 = 10. The fourth gives
    // 24.60 / 2 / 1.23 = 10 and a value of 2 x 10 = 20.
    ASSERT_TRUE(Importuj({u"TypDok:PZ"_s, Linia + u"Ilosc{5}Wartosc{n0}Cena{n2.00}}"_s,
                          Linia + u"Ilosc{5}Wartosc{n0}}"_s, Linia + u"Ilosc{1}Cena{b12.30}}"_s,
                          Linia + u"Ilosc{2}Wartosc{b24.60}}"_s}));
    ASSERT_EQ(Dodane.size(), 4u);
    EXPECT_EQ(Dodane[0].Cena, Currency::FromInt(2));
    EXPECT_EQ(Dodane[0].Wartosc, Currency::FromInt(10));
    EXPECT_TRUE(Dodane[1].CenaZWartosci);
    EXPECT_EQ(Dodane[1].Cena, Currency());
    EXPECT_EQ(Dodane[1].Wartosc, Currency());
    EXPECT_EQ(Dodane[2].Cena, Currency::FromInt(10));
    EXPECT_EQ(Dodane[2].Wartosc, Currency::FromInt(10));
    EXPECT_EQ(Dodane[3].Cena, Currency::FromInt(10));
    EXPECT_EQ(Dodane[3].Wartosc, Currency::FromInt(20));
    // Cena is net by now, but the mark still tells that the file gave a gross amount.
    EXPECT_TRUE(Dodane[3].CenaBrutto);
    EXPECT_TRUE(Wynik.Podsumowanie.contains(u"Import zakończony pomyślnie.\r\n"_s));
    EXPECT_TRUE(Wynik.Podsumowanie.endsWith(u"Linii w pliku EDI: 4\r\nWybrano linii: 4\r\nWciągnięto na dokument: 4\r\n"_s));
    EXPECT_EQ(Wynik.Koniec, TKoniecImportuEDI::WszystkieDodane);
    // The imported file is remembered here, which is what the second run below is checked against.
    EXPECT_EQ(Zaimportowane.size(), 1);
    EXPECT_TRUE(odpowiedzi.Pudelka.empty());

    // The same file onto the same document again: asked, No preselected.
    PonownyPlik = true;
    EXPECT_FALSE(Importuj({u"TypDok:PZ"_s, Linia + u"Ilosc{1}}"_s}));
    ASSERT_EQ(odpowiedzi.Pudelka.size(), 1u);
    // A box is recorded as its title, a bar and its text.
    EXPECT_TRUE(odpowiedzi.Pudelka[0].startsWith(u"Ponowny wybór tego samego pliku|Na ten dokument wciągano już dane z pliku\r\n\""_s));
    EXPECT_TRUE(Dodane.empty());
    // A refused repeat adds no second entry for the file.
    EXPECT_EQ(Zaimportowane.size(), 1);
}

TEST_P(ImportEdi, DatyWedlugRodzaju)
{
    Odpowiedzi odpowiedzi;
    ASSERT_TRUE(Importuj({u"TypDok:FW"_s, u"NrDok:F/1"_s, u"Data:10.01.2024"_s, u"DataSprzedazy:08.01.2024"_s,
                          Linia + u"Ilosc{1}}"_s}));
    // For this invoice the two dates change places: Data takes the sale date, 08.01, and Data2 the
    // file's own Data, 10.01.
    EXPECT_EQ(Wynik.Data.ToQDate(), QDate(2024, 1, 8));
    EXPECT_EQ(Wynik.Data2.ToQDate(), QDate(2024, 1, 10));
    EXPECT_EQ(Wynik.NrDok, u"F/1"_s);

    // A schedule file onto a schedule entry: four dates with their times, the kind's code as the number.
    ASSERT_TRUE(Importuj({u"TypDok:HZC_PROMOCJA"_s, u"Data:01.03.2024"_s, u"DataOdCzas:08.30"_s,
                          u"Data2:10.03.2024"_s, u"DataDoCzas:20.00"_s, u"Data3:11.03.2024"_s,
                          u"Data3OdCzas:06.00"_s, u"Data4:12.03.2024"_s, u"Data4DoCzas:22.15"_s,
                          Linia + u"Ilosc{1}}"_s},
                         34));
    // The times stand in fields of their own, written with a point, and are joined to their dates:
    // 01.03.2024 and 08.30 become 1 March, 8:30. The start of a period takes an "OdCzas" field,
    // its end a "DoCzas" one.
    EXPECT_EQ(Wynik.Data.ToQDateTime(), QDateTime(QDate(2024, 3, 1), QTime(8, 30)));
    EXPECT_EQ(Wynik.Data2.ToQDateTime(), QDateTime(QDate(2024, 3, 10), QTime(20, 0)));
    EXPECT_EQ(Wynik.Data3.ToQDateTime(), QDateTime(QDate(2024, 3, 11), QTime(6, 0)));
    EXPECT_EQ(Wynik.Data4.ToQDateTime(), QDateTime(QDate(2024, 3, 12), QTime(22, 15)));
    EXPECT_EQ(Wynik.NrDok, u"HZC_PROMOCJA"_s);
}

TEST_P(ImportEdi, PrzelacznikiHarmonogramuTylkoWProgramieCentrali)
{
    const QStringList plik = {u"TypDok:HZC_PROMOCJA"_s, u"CzyNarzucacSklepyHZC:1"_s, u"BlokadyCenHZC:1"_s,
                              Linia + u"Ilosc{1}}"_s};
    Odpowiedzi odpowiedzi;
    ASSERT_TRUE(Importuj(plik, 34));
    // The file asks for both switches, but on the ordinary connection neither is taken over.
    EXPECT_FALSE(Wynik.NarzucaSklepy);
    EXPECT_FALSE(Wynik.BlokadyCen);

    // Wykazy is built anew over a second connection, opened with 5; the runs after it take over
    // the switches that the first run ignored.
    auto centrala = Db().NowePolaczenie(5);
    Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &Lista, centrala.get());
    Wykazy->WczytajWszystkieGrupy();
    // A promotion imposes its shops but locks no prices; a one-off change does both.
    ASSERT_TRUE(Importuj(plik, 34));
    EXPECT_TRUE(Wynik.NarzucaSklepy);
    EXPECT_FALSE(Wynik.BlokadyCen);
    QStringList zmiana = plik;
    // Only the first line of the file changes, the document type; the switches stay the same, so
    // the different outcome comes from the type and the target kind, 33 instead of 34.
    zmiana[0] = u"TypDok:HZC_ZMIANA"_s;
    ASSERT_TRUE(Importuj(zmiana, 33));
    EXPECT_TRUE(Wynik.NarzucaSklepy);
    EXPECT_TRUE(Wynik.BlokadyCen);
    // Wykazy belongs to the fixture and outlives this test's body, while the connection it works
    // on is a local. It has to go first, or it would be left with a connection already closed.
    Wykazy.reset();
}

TEST_P(ImportEdi, MarzaTowaruWFormieRachunkuMarzy)
{
    // A markup of 25 % is a margin of 20 %.
    Baza().ExecSQL(u"update Towar set Marza = 0.25, OpcjaMarzy = 1"_s);
    Odpowiedzi odpowiedzi;
    // The card holds 0.25 in both passes. With parameter 1 at 0 it comes out as 0.25 / 1.25 =
    // 0.20, with 1 it passes unchanged.
    for (const auto& [rachunek, marza] : {std::pair{u"0"_s, 0.20}, {u"1"_s, 0.25}}) {
        Parametr(1, rachunek);
        ASSERT_TRUE(Importuj({u"TypDok:PZ"_s, Linia + u"Ilosc{1}}"_s}));
        ASSERT_EQ(Towary.size(), 1u);
        EXPECT_EQ(Towary[0].Marza, Currency::FromDouble(marza)) << rachunek.toStdString();
    }
}

TEST_P(ImportEdi, MagazynDokumentuZPliku)
{
    // A second warehouse, so that a change of the document's warehouse can be told from none.
    Baza().ExecSQL(u"insert into Magazyn (Nazwa) values ('Zapasowy')"_s);
    const int zapasowy =
        Otworz(u"select MagId from Magazyn where Nazwa = 'Zapasowy'"_s)->FieldByName(u"MagId"_s).GetAsInteger();
    int wybrany = -1;
    int pytania = 0;
    // Takes the current windows out and puts them back with a warehouse window added. The test
    // need not restore them: TearDown puts back the set from before SetUp.
    TOknaImportuEDI okna = UstawOknaImportuEDI({});
    okna.Magazyn = [&](TDmQOREDI&, int) {
        ++pytania;
        return wybrany;
    };
    UstawOknaImportuEDI(okna);
    auto dokument = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
    dokument->Nowy();
    // The warehouse a new document starts with, and the expected one wherever the file changes
    // nothing.
    const int glowny = dokument->PodajMagId();
    Dokument = dokument.get();
    Odpowiedzi odpowiedzi;
    // Parameter 543 decides. At 2 the file's name is used, compared without case and outer blanks,
    // and an unknown name leaves the document as it was. At 1 the user is asked when the name is
    // unknown or not given. At 0 the file's warehouse is ignored, even a known one.
    const struct {
        QString Tryb, Magazyn;
        int Wybrany, Oczekiwany, Pytania;
    } przypadki[] = {
        {u"2"_s, u"Magazyn: zapasowy "_s, -1, zapasowy, 0},
        {u"2"_s, u"Magazyn:Nieznany"_s, -1, glowny, 0},
        {u"1"_s, u"Magazyn:Nieznany"_s, zapasowy, zapasowy, 1},
        // A file that names no warehouse leaves the choice to the user as well.
        {u"1"_s, u"Nazwa:bez magazynu"_s, zapasowy, zapasowy, 1},
        {u"0"_s, u"Magazyn:Zapasowy"_s, -1, glowny, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE((p.Tryb + p.Magazyn).toStdString());
        Parametr(543, p.Tryb);
        // The document is shared by the cases, so an earlier case's warehouse has to be taken back
        // first.
        dokument->UstawMagId(glowny);
        wybrany = p.Wybrany;
        pytania = 0;
        ASSERT_TRUE(Importuj({u"TypDok:PZ"_s, p.Magazyn, Linia + u"Ilosc{1}}"_s}));
        EXPECT_EQ(dokument->PodajMagId(), p.Oczekiwany);
        EXPECT_EQ(pytania, p.Pytania);
    }
    // The document is a local of this test; the fixture must not keep a pointer to it.
    Dokument = nullptr;
}

TEST_P(ImportEdi, RemanentZPlikuInnegoRodzajuLubPoziomuCen)
{
    {
        Odpowiedzi odpowiedzi;
        // "det" is understood as the retail level, the document's own, so nothing is asked.
        EXPECT_TRUE(Importuj({u"TypDok:RM"_s, u"PoziomCen:det"_s, Linia + u"Ilosc{1}}"_s}, 27));
        EXPECT_TRUE(odpowiedzi.Pudelka.empty());
    }
    {
        // The levels by their names; No is preselected and refuses.
        Odpowiedzi odpowiedzi;
        // No answers are prepared, so the box closes with its preselected button.
        EXPECT_FALSE(Importuj({u"TypDok:RM"_s, u"PoziomCen:Hurt"_s, Linia + u"Ilosc{1}}"_s}, 27));
        ASSERT_EQ(odpowiedzi.Pudelka.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pudelka[0],
                  u"Import z EDI|UWAGA: Poziom cen inny w pliku niż na dokumencie\r\nPoziom dokumentu: ceny detaliczne\r\n"
                  "Poziom w pliku EDI: ceny hurtowe\r\nZaimportowane ceny mogą być nieprawidłowe !\r\n"
                  "Czy kontynuować operację?"_s);
        EXPECT_TRUE(Dodane.empty());
    }
    // One Yes is enough: this file is of another type but names no price level, so the question
    // about levels does not come up.
    Odpowiedzi odpowiedzi({TxTools::idYes});
    EXPECT_TRUE(Importuj({u"TypDok:PZ"_s, Linia + u"Ilosc{1}}"_s}, 27));
    ASSERT_EQ(odpowiedzi.Pudelka.size(), 1u);
    EXPECT_TRUE(odpowiedzi.Pudelka[0].startsWith(u"Import z EDI|UWAGA: Plik EDI nie został wyeksportowany z remanentu\r\n"
                                                 "Typ dokumentu: PZ\r\n"_s));
    EXPECT_EQ(Dodane.size(), 1u);
}

TEST_P(ImportEdi, KontrolaLiczbyLinii)
{
    // Ten lines declared, one present: each run below meets the same mismatch, and only parameter
    // 547 and the mode change.
    const QStringList plik = {u"TypDok:PZ"_s, u"IloscLinii:10"_s, Linia + u"Ilosc{1}}"_s};
    const QString tresc = u"Import z EDI|UWAGA: Niezgodność liczby linii dokumentu!\r\nZadeklarowana w pliku EDI: 10\r\n"
                          "Udało się wczytać z pliku: 1\r\n"_s;
    // At 1 the user decides whether to go on.
    Parametr(547, u"1"_s);
    {
        Odpowiedzi odpowiedzi({TxTools::idNo});
        EXPECT_FALSE(Importuj(plik));
        ASSERT_EQ(odpowiedzi.Pudelka.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pudelka[0], tresc + u"Czy mimo to kontynuować operację importu?"_s);
        EXPECT_TRUE(Dodane.empty());
    }
    {
        Odpowiedzi odpowiedzi({TxTools::idYes});
        EXPECT_TRUE(Importuj(plik));
        EXPECT_EQ(Dodane.size(), 1u);
    }
    // At 2 the import is refused; the box only informs, so no answer is prepared.
    Parametr(547, u"2"_s);
    {
        Odpowiedzi odpowiedzi;
        EXPECT_FALSE(Importuj(plik));
        ASSERT_EQ(odpowiedzi.Pudelka.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pudelka[0], tresc + u"Import zablokowany."_s);
        // In automatic mode no window may wait for a user: the number of boxes stays at 1 and the
        // reason goes into the summary instead.
        EXPECT_FALSE(Importuj(plik, 0, -1, true));
        EXPECT_EQ(odpowiedzi.Pudelka.size(), 1u);
        EXPECT_EQ(Wynik.Podsumowanie,
                  u"Niezgodność liczby linii dokumentu: zadeklarowana w pliku EDI: 10, wczytano z pliku: 1."_s);
    }
}

TEST_P(ImportEdi, NipIIlosciUjemne)
{
    Baza().ExecSQL(u"insert into Kontrahent (KontrId, Nazwa, NIP, Aktywny) values (12, 'Dostawca', '1234563218', 1)"_s);
    {
        // Only the digits of the tax ids are compared.
        Odpowiedzi odpowiedzi;
        // The file's 123-456-32-18 becomes 1234563218, the number on card 12.
        EXPECT_TRUE(Importuj({u"TypDok:PZ"_s, u"NIPWystawcy:123-456-32-18"_s, Linia + u"Ilosc{1}}"_s}, 0, 12));
        EXPECT_TRUE(odpowiedzi.Pudelka.empty());
    }
    // What else either holds counts for nothing: a card whose NIP has no digit agrees with a file's without
    // one, and the same digits behind other letters agree.
    Baza().ExecSQL(
        u"insert into Kontrahent (KontrId, Nazwa, NIP, Aktywny) values (13, 'Bez NIP', 'brak', 1)"_s);
    Baza().ExecSQL(
        u"insert into Kontrahent (KontrId, Nazwa, NIP, Aktywny) values (14, 'Zagraniczny', 'DE1234563218', 1)"_s);
    // Card 13 holds "brak" and the file "b/d": both come down to no digits at all. For card 14 the
    // prefixes DE and PL fall away and the same ten digits remain.
    for (const auto& [id, nip] : {std::pair{13, u"b/d"_s}, std::pair{14, u"PL 123-456-32-18"_s}}) {
        Odpowiedzi odpowiedzi;
        EXPECT_TRUE(Importuj({u"TypDok:PZ"_s, u"NIPWystawcy:"_s + nip, Linia + u"Ilosc{1}}"_s}, 0, id));
        EXPECT_TRUE(odpowiedzi.Pudelka.empty()) << nip.toStdString();
    }
    {
        // Answers are used in the order of the boxes: the first Yes goes to the differing tax id,
        // the second to the negative quantities.
        Odpowiedzi odpowiedzi({TxTools::idYes, TxTools::idYes});
        EXPECT_TRUE(Importuj({u"TypDok:PZ"_s, u"NIPWystawcy:999"_s, Linia + u"Ilosc{-1}Cena{n2}}"_s,
                              Linia + u"Ilosc{3}Cena{n2}}"_s, Linia + u"Ilosc{-2}Wartosc{n4}}"_s},
                             0, 12));
        ASSERT_EQ(odpowiedzi.Pudelka.size(), 2u);
        EXPECT_TRUE(odpowiedzi.Pudelka[0].contains(u"NIP z pliku EDI: 999"_s));
        EXPECT_TRUE(odpowiedzi.Pudelka[1].startsWith(u"Import z EDI, znaleziono ilości ujemne|"_s));
        ASSERT_EQ(Dodane.size(), 3u);
        // After the Yes the lines with -1 and -2 are still added, but without a quantity, and the
        // line with 3 keeps its own. In the last line the value of 4 is cleared along with the
        // quantity.
        EXPECT_FALSE(Dodane[0].JestIlosc);
        EXPECT_TRUE(Dodane[1].JestIlosc);
        EXPECT_FALSE(Dodane[2].JestIlosc);
        EXPECT_EQ(Dodane[2].Wartosc, Currency());
    }
    // A kind that takes negative quantities asks nothing about them.
    Odpowiedzi odpowiedzi;
    EXPECT_TRUE(Importuj({u"TypDok:ROZB"_s, Linia + u"Ilosc{-1}}"_s}, 3));
    EXPECT_TRUE(odpowiedzi.Pudelka.empty());
    // Here the negative quantity is kept and goes on to the document.
    EXPECT_EQ(Dodane[0].Ilosc, Currency::FromInt(-1));
}

TEST_P(ImportEdi, OdrzuconaLiniaIKoniecRuchu)
{
    const QStringList plik = {u"TypDok:PZ"_s, Linia + u"Ilosc{1}}"_s, Linia + u"Ilosc{2}}"_s, Linia + u"Ilosc{3}}"_s};
    // Counted from 0, so the second of the three lines is refused.
    Odrzucana = 1;
    {
        // Each refusal shows two boxes: the document's message, closed with OK, then the question
        // whether to go on.
        Odpowiedzi odpowiedzi({TxTools::idOK, TxTools::idYes});
        EXPECT_TRUE(Importuj(plik));
        ASSERT_EQ(odpowiedzi.Pudelka.size(), 2u);
        EXPECT_TRUE(odpowiedzi.Pudelka[0].contains(u"Linia odrzucona przez dokument"_s));
        EXPECT_EQ(odpowiedzi.Pudelka[1], u"Import dokumentu EDI|Odrzucono linię towarową.\r\nCzy kontynuować import?"_s);
        // The first and the third line; the refused one is left out and the run goes on after it.
        EXPECT_EQ(Dodane.size(), 2u);
        EXPECT_TRUE(Wynik.Podsumowanie.contains(u"Import zakończony.\r\n"_s));
        EXPECT_FALSE(Wynik.Podsumowanie.contains(u"pomyślnie"_s));
        // The method returns true here as well as after a full import, so a caller has to look at
        // Koniec to learn that a line is missing.
        EXPECT_EQ(Wynik.Koniec, TKoniecImportuEDI::CzescDodana);
    }
    {
        // Broken off after the first line: still true, but the caller learns the run did not end.
        Odrzucone = 0;
        Odpowiedzi odpowiedzi({TxTools::idOK, TxTools::idNo});
        EXPECT_TRUE(Importuj(plik));
        // The answer No stops the run at the refused line, so the third is never offered, and the
        // line already added stays.
        EXPECT_EQ(Dodane.size(), 1u);
        EXPECT_TRUE(Wynik.Podsumowanie.contains(u"Import został przerwany!"_s));
        EXPECT_EQ(Wynik.Koniec, TKoniecImportuEDI::Przerwany);
    }
    {
        // Only some lines chosen, all of them added.
        Odrzucana = -1;
        Wybrane = {0, 2};
        Odpowiedzi odpowiedzi;
        EXPECT_TRUE(Importuj(plik));
        EXPECT_EQ(Dodane.size(), 2u);
        // Success is measured by the lines chosen, two here, not by the three in the file.
        EXPECT_TRUE(Wynik.Podsumowanie.contains(u"Import zakończony pomyślnie.\r\n"_s));
    }
}

TEST_P(ImportEdi, UsuwanieZaimportowanychPlikow)
{
    const QString dost = Plik(u"dost.imp"_s, {u"TypDok:PZ"_s});
    const QString usuniete = Katalog.filePath(u"Usuniete"_s);
    QDir().mkpath(usuniete);
    // The name dost.imp is already taken in the folder for removed files, so a move has to find
    // another one.
    QFile::copy(dost, usuniete + u"/dost.imp"_s);
    auto edi = UtworzEdi();
    // At 3 the file is moved to "Usuniete" without a question.
    edi->Usuwac = 3;
    Odpowiedzi odpowiedzi;
    EXPECT_TRUE(edi->UsunZaimportowanePliki({dost}, true, false));
    EXPECT_TRUE(QFileInfo::exists(usuniete + u"/dost.001"_s));
    EXPECT_FALSE(QFileInfo::exists(dost));
    Plik(u"dost.imp"_s, {u"TypDok:PZ"_s});
    EXPECT_TRUE(edi->UsunZaimportowanePliki({dost}, true, false));
    // With dost.imp and dost.001 both taken, the next free number is 002; what was moved earlier
    // is not written over.
    EXPECT_TRUE(QFileInfo::exists(usuniete + u"/dost.002"_s));
    EXPECT_TRUE(odpowiedzi.Pudelka.empty());

    Plik(u"dost.imp"_s, {u"TypDok:PZ"_s});
    // At 0 nothing is removed and the result is false.
    edi->Usuwac = 0;
    EXPECT_FALSE(edi->UsunZaimportowanePliki({dost}, true, false));
    // At 1 the user is asked first. No answer is prepared, so the preselected button counts and
    // the file stays.
    edi->Usuwac = 1;
    odpowiedzi.Pudelka.clear();
    EXPECT_FALSE(edi->UsunZaimportowanePliki({dost}, true, false));
    ASSERT_EQ(odpowiedzi.Pudelka.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pudelka[0],
              u"Usuwanie pliku EDI|Na dokument importowano plik '"_s + dost + u"'\r\nCzy usunąć teraz ten plik EDI?"_s);
    EXPECT_TRUE(QFileInfo::exists(dost));

    EXPECT_TRUE(QFileInfo::exists(dost));
}

// A file of the user's own exchange folder, whose "Usuniete" is a link to another account's folder: the file
// stays where it is and nothing goes into the other folder.
TEST_P(ImportEdi, AFileIsNotMovedThroughALink)
{
    TDomUzytkownika dom;
    // Giving a folder to another account takes root rights, so the test can only run with them.
    if (!dom.ObcyInnegoKonta())
        GTEST_SKIP() << "only root can give a folder to another account";
    const QString edi = dom.Dom() + u"/.local/share/VELTRAN/QORWin/EDI"_s;
    ASSERT_TRUE(QDir().mkpath(edi));
    ASSERT_TRUE(dom.Dowiazanie(dom.Obcy(), edi + u"/Usuniete"_s));
    const QString plik = edi + u"/dost.imp"_s;
    ASSERT_TRUE(dom.Zapisz(plik, "TypDok:PZ\r\n"));
    auto modul = UtworzEdi();
    // The mode that moves files, so the import would have to go through the link.
    modul->Usuwac = 3;
    Odpowiedzi odpowiedzi;
    EXPECT_FALSE(modul->UsunZaimportowanePliki({plik}, true, false));
    EXPECT_TRUE(QFileInfo::exists(plik));
    EXPECT_TRUE(QDir(dom.Obcy()).isEmpty());
    ASSERT_EQ(odpowiedzi.Pudelka.size(), 1u);
    // The box gives the reason and also says that the file stays, so the user does not take it for
    // removed.
    EXPECT_TRUE(odpowiedzi.Pudelka[0].contains(u"jest dowiązaniem symbolicznym"_s) &&
                odpowiedzi.Pudelka[0].endsWith(u"Plik EDI nie zostanie usunięty."_s))
        << odpowiedzi.Pudelka[0].toStdString();
}

TEST_P(ImportEdi, NieudanePrzeniesienieNieJestLiczone)
{
    // A file whose path leaves no room for the "Usuniete" folder in the target path: the rename fails.
    QString katalog = Katalog.path();
    const QString nazwa = u"dostawa_z_bardzo_dluga_nazwa_pliku.imp"_s;
    // Adds folders of at most 200 letters, within the usual limit of 255 for one name. The last
    // one is cut to fit: its slash, the slash before the file and the file name bring the path to
    // exactly 4090. Linux takes paths up to 4095 characters, so the file itself can be made, but
    // "/Usuniete" adds 9 more and the target is too long.
    while (katalog.size() + 1 + nazwa.size() < 4090)
        katalog += u"/"_s + QString(qMin<qsizetype>(200, 4090 - katalog.size() - 2 - nazwa.size()), u'k');
    ASSERT_TRUE(QDir().mkpath(katalog));
    const QString plik = katalog + u"/"_s + nazwa;
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    auto edi = UtworzEdi();
    edi->Usuwac = 3;
    Odpowiedzi odpowiedzi;
    // A failed move must give false, or the caller would count the file as removed.
    EXPECT_FALSE(edi->UsunZaimportowanePliki({plik}, true, false));
    ASSERT_EQ(odpowiedzi.Pudelka.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pudelka[0], u"Usuwanie pliku EDI|Nie udało się przenieść pliku '"_s + plik +
                                         u"' do katalogu usuniętych."_s);
    // The failed move leaves the file in its old place.
    EXPECT_TRUE(QFileInfo::exists(plik));
    // Silent: nothing shown.
    EXPECT_FALSE(edi->UsunZaimportowanePliki({plik}, false, true));
    EXPECT_EQ(odpowiedzi.Pudelka.size(), 1u);
}
} // namespace
