// The clipboard text of a schedule entry: its value forms and header read as a table, the item lines pasted
// onto records (unknown goods and shops, counts and indexes), and a copy pasted through the entry window into
// a new entry, with the questions and messages a paste ends with.

#include "pricing/SchowekHarmWpisu.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/QORKolejnoscTowarow.h"
#include "pricing/ui/FmQORFormularzHarmWpisu.h"
#include "pricing/ui/FmQORHarmWpisKopiowanie.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/pricing/HarmWpisTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SchowekHarmWpisuTest_detail
{

// Splits at the newline alone and would leave a carriage return at the end of a line, so the texts
// passed here use bare newlines.
QStringList Linie(const QString& tekst)
{
    return tekst.split(u'\n');
}

TEST(SchowekHarmWpisu, WartosciINaglowek)
{
    // Prices travel as whole ten-thousandths: 125000 is 12.5 and 7 is 0.0007. Spaces around the
    // number are accepted, while negative or unreadable text gives 0 rather than an error.
    struct {
        const char* Tekst;
        double Cena;
    } ceny[] = {{"125000", 12.5}, {" 7 ", 0.0007}, {"-5", 0}, {"abc", 0}, {"0", 0}, {"", 0}};
    for (const auto& c : ceny)
        EXPECT_EQ(OdczytajCeneSchowka(QString::fromLatin1(c.Tekst)), Currency::FromDouble(c.Cena)) << c.Tekst;
    EXPECT_EQ(ZakodujCeneSchowka(Currency::FromDouble(12.3456)), u"123456"_s);
    EXPECT_EQ(ZakodujCeneSchowka(Currency()), u"0"_s);

    // The id decides whether a line is read at all: it must be a number, not negative, and
    // followed by a semicolon. A bad or absent price only counts as 0, so "5;abc;-5;30000" still
    // gives 3 as its third price.
    struct {
        const char* Wartosc;
        bool Czyta;
        int TowId;
        double Det, Dod;
    } towary[] = {{"1234;125000;0;0;0", true, 1234, 12.5, 0},
                  {"77", false, -1, 0, 0},
                  {"77;", true, 77, 0, 0},
                  {"5;abc;-5;30000", true, 5, 0, 3},
                  {"x;10000", false, -1, 0, 0},
                  {"-2;10000", false, -1, 0, 0}};
    for (const auto& t : towary) {
        int towId = -1;
        Currency c[4];
        EXPECT_EQ(OdczytajTowarSchowka(QString::fromLatin1(t.Wartosc), towId, c), t.Czyta) << t.Wartosc;
        // The outputs are compared only after a successful read; for a refused line nothing is
        // expected of them.
        if (t.Czyta) {
            EXPECT_EQ(towId, t.TowId);
            EXPECT_EQ(c[0], Currency::FromDouble(t.Det)) << t.Wartosc;
            EXPECT_EQ(c[2], Currency::FromDouble(t.Dod)) << t.Wartosc;
        }
    }

    // A single number serves as both ends, and both must lie between 0 and 10079, so 10080 refuses
    // the whole line.
    struct {
        const char* Wartosc;
        bool Czyta;
        int Od, Do;
    } cykle[] = {{"600", true, 600, 600}, {"600;10080", false, 0, 0}, {"0;10079", true, 0, 10079},
                 {"-1", false, 0, 0},     {"a;5", false, 0, 0},       {" 60 ; 120 ", true, 60, 120}};
    for (const auto& c : cykle) {
        int od = -1, do_ = -1;
        EXPECT_EQ(OdczytajCyklSchowka(QString::fromLatin1(c.Wartosc), od, do_), c.Czyta) << c.Wartosc;
        if (c.Czyta) {
            EXPECT_EQ(std::pair(od, do_), std::pair(c.Od, c.Do)) << c.Wartosc;
        }
    }

    QString klucz, wartosc;
    // The first colon divides key from value, so the value may hold further colons. Both parts are
    // trimmed, and an empty key is refused.
    EXPECT_TRUE(PodzielLinieSchowka(u" SP_OD : 2024:x "_s, klucz, wartosc));
    EXPECT_EQ(std::pair(klucz, wartosc), std::pair(u"SP_OD"_s, u"2024:x"_s));
    EXPECT_FALSE(PodzielLinieSchowka(u":x"_s, klucz, wartosc));
    EXPECT_FALSE(PodzielLinieSchowka(u"bez dwukropka"_s, klucz, wartosc));

    // The 27 seconds are there to be lost: the text goes down to the minute, or to the day when
    // the first argument is true.
    const TDateTime chwila = TDateTime::FromQDateTime(QDateTime(QDate(2024, 5, 1), QTime(14, 35, 27)));
    EXPECT_EQ(ZakodujDateSchowka(false, chwila), u"202405011435"_s);
    EXPECT_EQ(ZakodujDateSchowka(true, chwila), u"20240501"_s);
    EXPECT_EQ(OdczytajDateSchowka(u"202405011435"_s).ToQDateTime(),
              QDateTime(QDate(2024, 5, 1), QTime(14, 35)));
    // An unreadable date comes back as the value 0 instead of raising an error.
    EXPECT_EQ(OdczytajDateSchowka(u"jutro"_s).Value(), 0);

    TQORHarmWpisWSchowkuSkrot n;
    EXPECT_FALSE(OdczytajNaglowekSchowka(n, {}));
    // The first line must be the full marker QOR7_WpisHZC; its tail alone is not accepted, however
    // valid the following lines are.
    EXPECT_FALSE(OdczytajNaglowekSchowka(n, Linie(u"WpisHZC\nTYP:SP;ZMIANA"_s)));
    // The marker in any case; keys in any case; a lone purchase start serves as the sale start and both ends.
    ASSERT_TRUE(OdczytajNaglowekSchowka(
        n, Linie(u"  qor7_wpishzc \nbaza:Sklep 2\ntyp:zak;sp;promocja\nZAK_OD:202405011435\nSKLEPY:-3\n"
                 "sp_towary:x\nNARZUCANY: 2 \nśmieci"_s)));
    EXPECT_EQ(n.Baza, u"Sklep 2"_s);
    EXPECT_TRUE(n.MaTyp && n.Zakup && n.Sprzedaz && n.Promocja);
    EXPECT_FALSE(n.Cykliczny);
    EXPECT_EQ(n.SpOd.Value(), n.ZakOd.Value());
    EXPECT_EQ(n.ZakDo.Value(), n.ZakOd.Value());
    EXPECT_EQ(n.SpDo.Value(), n.ZakOd.Value());
    // A section counts as present once its key appears. The counts -3 and x both become 0, which
    // matters later, because a present section with no items empties the list on pasting.
    EXPECT_TRUE(n.MaSklepy);
    EXPECT_EQ(n.IloscSklepow, 0);
    EXPECT_TRUE(n.MaSpTowary);
    EXPECT_EQ(n.IloscSpTowarow, 0);
    EXPECT_TRUE(n.MaNarzucany && n.Narzucany);
    EXPECT_FALSE(n.MaCykle);
}

class SchowekWpisu : public HarmWpisTest
{
protected:
    void SetUp() override
    {
        HarmWpisTest::SetUp();
        if (IsSkipped())
            return;
        SklepKontrahent(7);
        SklepKontrahent(12);
        // A contractor that is no shop.
        Baza().ExecSQL(u"insert into Kontrahent (KontrId, Nazwa) values (30, 'S')"_s);
        // The replaced handler notes each message and answers OK at once, so no real box blocks
        // the test. It captures this fixture, so TearDown must put the former handler back.
        Poprzednia =
            TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
                // The message text is filled in last, so percent signs in it are not taken for
                // further placeholders.
                Komunikaty << u"%1 [%2]: %3"_s.arg(tytul).arg(flagi).arg(tekst);
                return TxTools::idOK;
            });
    }
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox(Poprzednia);
        HarmWpisTest::TearDown();
    }
    std::unique_ptr<TFmQORFormularzHarmWpisu> Okno(TDmQORHarmWpis& wpis)
    {
        // The window works on the caller's entry through a pointer, so the entry has to outlive
        // it; the tests declare the entry first.
        auto okno = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, &wpis);
        okno->DostosujWszystkieKontrolki();
        return okno;
    }
    // The parts dialog confirmed as offered, noting what it offered.
    void Potwierdz()
    {
        // Has to be called before the click that opens the dialog, because that click does not
        // return until the dialog is closed.
        OknaTestowe::PodczasOkna<TFmQORHarmWpisKopiowanie>([this](TFmQORHarmWpisKopiowanie& okno) {
            Oferowane.clear();
            for (QCheckBox* c : okno.Czesci)
                Oferowane << c->isEnabled();
            okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        });
    }
    static QString Ceny(TDmQORHarmWpis& wpis)
    {
        QStringList l;
        TMacSetOfIntegers towary;
        wpis.PodajTowary(towary);
        for (int t : towary.Values()) {
            QStringList c;
            for (int poziom : {1, 2, 4, 3}) {
                Currency cena;
                wpis.PodajCene(t, poziom, cena);
                c << QString::number(cena.ToDouble());
            }
            l << u"%1=%2"_s.arg(t).arg(c.join(u'/'));
        }
        return l.join(u' ');
    }
    static QList<int> Sklepy(TDmQORHarmWpis& wpis)
    {
        TMacSetOfIntegers s;
        wpis.PodajSklepy(s);
        return QList<int>(s.Values().begin(), s.Values().end());
    }

    TxTools::TObslugaMsgBox Poprzednia;
    QStringList Komunikaty;
    QList<bool> Oferowane;
};

TEST_P(SchowekWpisu, PozycjeWklejaneNaWpisy)
{
    const int a = Towar(u"A"_s), b = Towar(u"B"_s);
    auto wpis = Wpis();
    // Gives the entry an item the text does not carry validly, so the paste has something old to
    // remove.
    wpis->DodajTowar(b, -1);
    TQORHarmWpisWSchowkuSkrot n;
    const QStringList linie =
        Linie(u"QOR7_WpisHZC\nSP_TOWARY:2\nSP_TOWAR_0:%1;125000;0;30000;7\nSP_TOWAR_1:999999;10000\n"
              "SP_TOWAR_2:%2;10000\nSP_TOWAR_X:%2;1\nSP_TOWAR_0:%1;10000;20000;30000;40000\n"
              "SKLEPY:2\nSKLEP_1:12\nSKLEP_2:7\nSKLEP_0:30\nCYKLE:3\nCYKL_0:600;900\nCYKL_1:700\n"
              "CYKL_2:600;10080\nCYKL_OD:20240501"_s.arg(a)
                  .arg(b));
    // The paste functions take their counts from the header record, so it has to be read from the
    // same lines first.
    ASSERT_TRUE(OdczytajNaglowekSchowka(n, linie));
    WklejTowarySprzedazy(n, *wpis, linie);
    // The old line goes; an unknown goods item and an index past the count are skipped; a goods item given
    // twice keeps its last prices.
    EXPECT_EQ(Ceny(*wpis), u"%1=1/2/3/4"_s.arg(a));

    // A purchase count of 0 leaves no purchase line.
    auto zakup = Wpis();
    zakup->UstawTyp(2);
    zakup->DodajTowar(a, -1);
    // The item line has index 0, already past a count of 0, so it is ignored while the entry's old
    // item is still removed.
    const QStringList bezTowarow = Linie(u"QOR7_WpisHZC\nZAK_TOWARY:0\nZAK_TOWAR_0:%1;50000"_s.arg(a));
    ASSERT_TRUE(OdczytajNaglowekSchowka(n, bezTowarow));
    WklejTowaryZakupu(n, *zakup, bezTowarow);
    EXPECT_EQ(zakup->PodajIloscTowarow(), 0);

    // Two shops counted: index 2 is past the count, id 30 is no shop here; index 1 counts without index 0.
    ASSERT_TRUE(OdczytajNaglowekSchowka(n, linie));
    // One shop list is written to both entries, purchase and sale.
    WklejSklepy(n, *zakup, *wpis, linie);
    EXPECT_EQ(Sklepy(*wpis), QList<int>{12});
    EXPECT_EQ(Sklepy(*zakup), QList<int>{12});

    auto cykliczny = Wpis();
    cykliczny->UstawTyp(5);
    cykliczny->DodajCykl(3000, 3100);
    // Only 600 to 900 survives. The lone 700 gives two equal ends and adds no cycle, 10080 is out
    // of range, CYKL_OD is no index, and the old cycle from 3000 is dropped.
    WklejCykle(n, *cykliczny, linie);
    ASSERT_EQ(cykliczny->PodajIloscCykli(), 1);
    EXPECT_EQ(std::pair(cykliczny->PodajPoczatekCyklu(0), cykliczny->PodajKoniecCyklu(0)),
              std::pair(600, 900));
}

TEST_P(SchowekWpisu, KopiaWklejonaDoNowegoWpisu)
{
    Wykazy(true);
    const int a = Towar(u"Kawa"_s), b = Towar(u"Herbata"_s);
    // Whole minutes are chosen because the clipboard text carries no seconds; otherwise the
    // comparison after the paste would differ.
    const TDateTime od = TDateTime::Today() + 3 + TDateTime::EncodeTime(8, 30, 0).Value(),
                    do_ = TDateTime::Today() + 9 + TDateTime::EncodeTime(20, 15, 0).Value();
    auto zrodlo = Wpis();
    zrodlo->UstawTyp(1);
    zrodlo->UstawWaznyOd(od);
    zrodlo->UstawWaznyDo(do_);
    zrodlo->UstawDlaSklepow(true);
    TMacSetOfIntegers sklepy;
    sklepy.Add(7);
    sklepy.Add(12);
    zrodlo->UstawSklepy(sklepy);
    zrodlo->DodajTowar(a, -1);
    zrodlo->UstawCene(a, 1, Currency::FromDouble(12.5));
    // This item gets no price, to show that it still goes over and arrives with zeros.
    zrodlo->DodajTowar(b, -1);
    auto okno = Okno(*zrodlo);
    Potwierdz();
    okno->SbKopiujClick();
    // One flag for each part offered. The last is off here and on for the cyclic entry further
    // down, which has cycles to copy.
    EXPECT_EQ(Oferowane, (QList<bool>{true, true, true, false, true, false}));
    const QString tekst = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(tekst.startsWith(
        u"QOR7_WpisHZC\r\nBAZA:%1\r\nTYP:SP;PROMOCJA\r\nSP_OD:"_s.arg(Baza().GetNazwaBazy())))
        << tekst.toStdString();
    // The price of 12.5 appears as 125000, and the source's first item has index 0.
    EXPECT_TRUE(tekst.contains(u"\r\nSP_TOWAR_0:%1;125000;"_s.arg(a)))
        << QString(tekst).replace(u"\r\n"_s, u" | "_s).toStdString();
    EXPECT_TRUE(tekst.endsWith(u"\r\n"_s));

    auto nowy = Wpis();
    auto cel = Okno(*nowy);
    Potwierdz();
    cel->SbWklejClick();
    // A paste that takes everything ends without a message box.
    EXPECT_TRUE(Komunikaty.isEmpty()) << Komunikaty.join(u'\n').toStdString();
    EXPECT_FALSE(cel->TrwaImport);
    TDmQORHarmWpis& sp = cel->PodajWpisSprzedazy();
    EXPECT_EQ(sp.PodajTyp(), 1);
    EXPECT_EQ(sp.PodajWaznyOd().ToQDateTime(), od.ToQDateTime());
    EXPECT_EQ(sp.PodajWaznyDo().ToQDateTime(), do_.ToQDateTime());
    EXPECT_TRUE(sp.CzyDlaSklepow());
    EXPECT_EQ(Sklepy(sp), (QList<int>{7, 12}));
    EXPECT_EQ(Ceny(sp), Ceny(*zrodlo));
    EXPECT_EQ(cel->KolejnoscTowarow->PodajLiczbe(), 2);
    // The value 1 belongs to a window with a sale entry alone; a purchase and sale pair gives 2 in
    // the next test.
    EXPECT_EQ(cel->PodajZakresCen(), 1);

    // A cyclic promotion's cycles with their ends reach a new cyclic entry, which becomes a promotion.
    auto wzorzec = Wpis();
    wzorzec->UstawTyp(5);
    wzorzec->DodajCykl(600, 900);
    wzorzec->DodajCykl(2040, 2100);
    auto oknoWzorca = Okno(*wzorzec);
    Potwierdz();
    oknoWzorca->SbKopiujClick();
    EXPECT_EQ(Oferowane, (QList<bool>{true, true, true, false, true, true}));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(u"\r\nTYP:CYKL;SP;PROMOCJA\r\nCYKL_OD:"_s));
    auto nowyCykliczny = Wpis();
    // The target starts as type 4 and ends as type 5, so the paste changes the entry's type along
    // with its cycles.
    nowyCykliczny->UstawTyp(4);
    auto celCykli = Okno(*nowyCykliczny);
    Potwierdz();
    celCykli->SbWklejClick();
    EXPECT_EQ(nowyCykliczny->PodajTyp(), 5);
    ASSERT_EQ(nowyCykliczny->PodajIloscCykli(), 2);
    EXPECT_EQ(nowyCykliczny->PodajKoniecCyklu(1), 2100);
}

TEST_P(SchowekWpisu, WklejenieNaZapisanaParePozostawiaZmianyWpisuDrugiegoKierunku)
{
    const auto [idZakupu, idSprzedazy] = Para();
    const int b = Towar(u"Herbata"_s);
    auto wpis = Wpis();
    wpis->Wczytaj(idSprzedazy);
    auto okno = Okno(*wpis);
    // Loading the sale entry alone is enough for the window to open the saved purchase entry
    // beside it.
    ASSERT_EQ(okno->PodajZakresCen(), 2);
    const int a = okno->KolejnoscTowarow->PodajTowId(0);
    // A new purchase price typed, not saved yet, then sale goods pasted from another entry.
    TMSections& sekcje = okno->HdCeny->GetSections();
    // The column is looked up by name and the row by goods id, then the text is handed over as if
    // typed into the grid. The new price is held by the window's purchase entry only.
    okno->GrCenyAcceptText(sekcje.IndexOf(sekcje.Find(u"CenaZak"_s)), okno->KolejnoscTowarow->ZnajdzTowar(a),
                           u"7"_s);
    // The text has sale goods and no purchase section, so the purchase side has to stay exactly as
    // it was edited.
    QGuiApplication::clipboard()->setText(
        u"QOR7_WpisHZC\r\nTYP:SP;PROMOCJA\r\nSP_TOWARY:1\r\nSP_TOWAR_0:%1;90000\r\n"_s.arg(b));
    Potwierdz();
    okno->SbWklejClick();
    EXPECT_EQ(Komunikaty, QStringList());
    Currency cena;
    EXPECT_TRUE(okno->PodajWpisZakupu().PodajCene(a, 1, cena));
    EXPECT_EQ(cena, Currency::FromInt(7)) << "the typed purchase price stays";
    // The same id shows that the purchase entry was kept rather than replaced by a new one.
    EXPECT_EQ(okno->PodajWpisZakupu().PodajId(), idZakupu);
    EXPECT_TRUE(okno->PodajWpisSprzedazy().CzyJestTowar(b));
    // The two rows are the old item, still held by the purchase entry, and the pasted one on the
    // sale side.
    EXPECT_EQ(okno->KolejnoscTowarow->PodajLiczbe(), 2);
    EXPECT_EQ(okno->PodajZakresCen(), 2);
}

TEST_P(SchowekWpisu, WklejanieKonczySieZawszeBezTrybuImportu)
{
    Wykazy(true);
    auto nowy = Wpis();
    auto okno = Okno(*nowy);
    // Spaces and a line break hold no data, so the paste ends with a message before any dialog is
    // opened.
    QGuiApplication::clipboard()->setText(u"  \r\n"_s);
    okno->SbWklejClick();
    EXPECT_EQ(Komunikaty,
              QStringList{u"Wklejanie danych wpisu HZC [48]: Schowek pusty lub zły format danych"_s});
    EXPECT_FALSE(okno->TrwaImport);

    // A text from another database pastes without a word; only the ids known here are taken.
    const int a = Towar(u"Kawa"_s);
    // Of two goods lines only the first has an id known here. The header's count of 2 stays as it
    // is, and the unknown 999999 is skipped without a message.
    const QString obcy =
        u"QOR7_WpisHZC\r\nBAZA:Inna\r\nTYP:SP;PROMOCJA\r\nSP_TOWARY:2\r\nSP_TOWAR_0:%1;10000\r\n"
        "SP_TOWAR_1:999999;10000\r\nNARZUCANY:1\r\nSKLEPY:1\r\nSKLEP_0:7\r\n"_s.arg(a);
    QGuiApplication::clipboard()->setText(obcy);
    Komunikaty.clear();
    Potwierdz();
    okno->SbWklejClick();
    EXPECT_EQ(Komunikaty, QStringList());
    EXPECT_EQ(Ceny(*nowy), u"%1=1/0/0/0"_s.arg(a));
    EXPECT_EQ(Sklepy(*nowy), QList<int>{7});

    // Cancelling the parts dialog changes nothing and leaves the import mode clear.
    QGuiApplication::clipboard()->setText(u"QOR7_WpisHZC\r\nSP_TOWARY:0\r\n"_s);
    OknaTestowe::PodczasOkna<TFmQORHarmWpisKopiowanie>(
        [](TFmQORHarmWpisKopiowanie& o) { o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick(); });
    okno->SbWklejClick();
    EXPECT_EQ(nowy->PodajIloscTowarow(), 1);
    EXPECT_FALSE(okno->TrwaImport);

    // A shop list that cannot be read ends the paste with its error, the import mode cleared.
    Baza().ExecSQL(u"alter table Sklep rename to SklepStary"_s);
    QGuiApplication::clipboard()->setText(u"QOR7_WpisHZC\r\nNARZUCANY:1\r\nSKLEPY:1\r\nSKLEP_0:7\r\n"_s);
    Potwierdz();
    // The error leaves the click handler, so the import mode has to be cleared on the way out and
    // not only at the normal end.
    EXPECT_ANY_THROW(okno->SbWklejClick());
    EXPECT_FALSE(okno->TrwaImport);
    // The window is never shown, so plain visibility would be false in any case; this asks whether
    // the panel would appear if the window were shown.
    EXPECT_TRUE(okno->PanCeny->isVisibleTo(okno.get()));
}

// Covers the database tests only; the test of value forms and header above is a plain one and runs
// once, without a fixture.
TRELVO_NA_OBU_SILNIKACH(SchowekWpisu);

} // namespace SchowekHarmWpisuTest_detail
