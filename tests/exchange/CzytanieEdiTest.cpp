// Reading EDI files: header keys, goods lines and their groups, lot lines, the document's gross flags and
// the converter's messages; files in code page 1250 as the suite writes them.

#include "tests/exchange/EdiTest.h"

#include "exchange/WartosciEdi.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MCfgParam.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
// Each test drives one import through TDmQOREDI and then checks what the read left in its header,
// goods lines, lot lines and document flags. WczytajPlik names a file from the test data and runs
// the import on it, while the other tests pass their lines to Wczytaj directly. Program parameters
// change how a document is read, so a test sets them with Parametr before the read they are meant
// to affect. An unset optional field stands for a group that was absent or not accepted, which the
// tests keep apart from zero.
class CzytanieEdi : public EdiTest
{
protected:
    void WczytajPlik(TDmQOREDI& edi, const QString& nazwa)
    {
        edi.UstawPlikiRobocze();
        edi.WybranyPlik = QStringLiteral(TRELVO_TEST_DATA "/edi/") + nazwa;
        edi.WczytajPlikImportu(nullptr);
    }
};

TRELVO_NA_OBU_SILNIKACH(CzytanieEdi);

TEST_P(CzytanieEdi, NaglowekLinieIPartie)
{
    // Parameter 48 picks the central index mode checked below: with 47 at 1, the value 1 gives
    // mode 2, just as 0 gives 1 and 2 gives 3 in GrupyWedlugParametrow.
    Parametr(47, u"1"_s);
    Parametr(48, u"1"_s);
    auto edi = UtworzEdi();
    WczytajPlik(*edi, u"dokument.edi"_s);

    // The parameter set keeps a key's first value, the module its last; a value may hold colons.
    EXPECT_EQ(edi->CfgParametry.ParamByName(u"NrDok"_s).GetValue(), u"FV:12"_s);
    EXPECT_EQ(edi->Naglowek.Tekst(u"NrDok"_s), u"FV:13"_s);
    EXPECT_EQ(edi->Naglowek.Tekst(u"NazwaWystawcy"_s), u"Hurtownia Żółć"_s);
    EXPECT_EQ(edi->Naglowek.Liczba(u"IloscLinii"_s), 4);
    EXPECT_EQ(edi->Naglowek.Liczba(u"NrOdbiorcyWSieciSklepow"_s), -1);
    EXPECT_EQ(edi->Naglowek.TrybIndeksuCentralnego, 2);
    EXPECT_EQ(edi->DaneDodatkowe.SposobPlatn, 1);
    EXPECT_EQ(edi->DaneDodatkowe.TerminPlatn, 14);

    ASSERT_EQ(edi->DSLinie.size(), 4u);
    const TLiniaEDI& l1 = edi->DSLinie[0];
    EXPECT_EQ(l1.LP, 1);
    EXPECT_EQ(l1.Nazwa, u"Śliwki"_s);
    // XKod and Kod2 add codes; KodA does not.
    EXPECT_EQ(l1.Kody, u"5901234123457;5900000000035"_s);
    // Rates are held in hundredths of a percent, so 23 percent is 2300.
    EXPECT_EQ(l1.Stawka, 2300);
    EXPECT_EQ(l1.Ilosc, Currency::FromInt(3));
    EXPECT_EQ(l1.IleWOpak, u"1"_s);
    EXPECT_FALSE(l1.IleWZgrzewce.has_value());
    EXPECT_EQ(l1.Cena, Currency::FromInt(2));
    EXPECT_FALSE(l1.CenaBrutto);
    EXPECT_FALSE(l1.GrupaGTU.has_value());

    const TLiniaEDI& l2 = edi->DSLinie[1];
    EXPECT_EQ(l2.Ilosc, Currency::FromInt(-2));
    // The field is text because one line may carry several pack sizes, joined with a semicolon
    // like the codes.
    EXPECT_EQ(l2.IleWOpak, u"12;6"_s);
    EXPECT_EQ(l2.IleWZgrzewce, Currency::FromInt(12));
    EXPECT_EQ(l2.Kody, u"5900000000011;5900000000028"_s);
    EXPECT_EQ(l2.Wartosc, Currency::FromDouble(24.60));
    EXPECT_TRUE(l2.WartoscBrutto);
    EXPECT_EQ(l2.GrupaGTU, u"05"_s);
    EXPECT_EQ(l2.Komentarz1, u"ze spacją"_s);

    const TLiniaEDI& l3 = edi->DSLinie[2];
    EXPECT_FALSE(l3.Cena.has_value());
    EXPECT_EQ(l3.CenaSp, Currency::FromDouble(3.50));
    EXPECT_TRUE(l3.CenaSpBrutto);
    // This is the third line in DSLinie yet its IdxLinii is 0, so the field must not be taken for
    // the position in the list.
    EXPECT_EQ(l3.IdxLinii, 0);
    EXPECT_FALSE(edi->DSLinie[3].Kody.has_value());

    // Price and value flags may differ within one document: the first line has a net Cena, the
    // second a gross Wartosc.
    EXPECT_FALSE(edi->CenyBrutto);
    EXPECT_TRUE(edi->WartosciBrutto);
    EXPECT_TRUE(edi->CenySpBrutto);

    // Lots sorted by line and lot; IdxLinii -1 and a missing IdxPartii add nothing.
    ASSERT_EQ(edi->DSPartie.size(), 4u);
    const TPartiaEDI& p0 = edi->DSPartie[0];
    EXPECT_EQ(p0.IdxPrt, 0);
    EXPECT_FALSE(p0.CenaZak.has_value());
    EXPECT_FALSE(p0.CenaZakBrutto.has_value());
    EXPECT_FALSE(p0.NrPozycji.has_value());
    EXPECT_FALSE(p0.NrPartii.has_value());
    // Spaces at both ends of a description are kept.
    EXPECT_EQ(p0.Opis2, u" x "_s);
    EXPECT_EQ(p0.Data->ToQDate(), QDate(2024, 2, 1));
    EXPECT_FALSE(p0.DataWazn.has_value());
    const TPartiaEDI& p1 = edi->DSPartie[1];
    EXPECT_EQ(p1.IdxPrt, 1);
    EXPECT_EQ(p1.Ilosc, Currency::FromDouble(-2.5));
    // An optional in a condition tells only whether it is set, so a stored 0 or false would fail
    // this check too.
    EXPECT_FALSE(p1.CenaZak || p1.NrPartii || p1.Data || p1.Dostarczono || p1.NrPozycji);
    EXPECT_EQ(edi->DSPartie[2].CenaZak, Currency::FromDouble(7.10));
    EXPECT_EQ(edi->DSPartie[2].CenaZakBrutto, true);
    EXPECT_FALSE(edi->DSPartie[2].NrPozycji.has_value());
    // Position 0 is a real value here, unlike the unset one of the lot before.
    EXPECT_EQ(edi->DSPartie[3].NrPozycji, 0);
}

TEST_P(CzytanieEdi, FlagiBruttoDokumentu)
{
    // With only one of Cena and Wartosc given, its gross marker decides both flags: b10.00 as a
    // value or b5 as a price sets the two alike. With neither given both are false, while
    // CenySpBrutto is true unless a net special price says otherwise.
    const struct {
        QStringList Linie;
        bool Ceny, Wartosci, CenySp;
    } przypadki[] = {
        {{u"Linia:Nazwa{A}Wartosc{b10.00}}"_s}, true, true, true},
        {{u"Linia:Nazwa{A}Cena{b0}Wartosc{n0}CenaSp{n0}}"_s, u"Linia:Nazwa{B}Cena{n1}CenaSp{n2}}"_s}, false, false,
         false},
        {{u"Linia:Nazwa{A}Cena{b5}}"_s}, true, true, true},
        {{u"Linia:Nazwa{A}}"_s}, false, false, true},
    };
    for (const auto& p : przypadki) {
        // A new module for every row keeps the flags of one document from reaching the next.
        auto edi = UtworzEdi();
        Wczytaj(*edi, p.Linie);
        SCOPED_TRACE(p.Linie.join(u' ').toStdString());
        EXPECT_EQ(edi->CenyBrutto, p.Ceny);
        EXPECT_EQ(edi->WartosciBrutto, p.Wartosci);
        EXPECT_EQ(edi->CenySpBrutto, p.CenySp);
    }
}

TEST_P(CzytanieEdi, GrupyWedlugParametrow)
{
    auto edi = UtworzEdi();
    const QStringList linia = {u"Linia:Nazwa{A}Subsys{S1}KodDlaSubsys{K1}}"_s, u"IndeksCentralny:SWW"_s};
    Wczytaj(*edi, linia);
    // Before the parameters are set, both groups are left out although the line carries them.
    EXPECT_FALSE(edi->DSLinie[0].Subsys || edi->DSLinie[0].KodDlaSubsys);
    // A last line closed by an end-of-file mark.
    Wczytaj(*edi, {u"Linia:Nazwa{A}}"_s, u"NrDok:FV 1\x1a"_s});
    EXPECT_EQ(edi->Naglowek.Tekst(u"NrDok"_s), u"FV 1"_s);
    // The second document has no IndeksCentralny key, so the mode is 0.
    EXPECT_EQ(edi->Naglowek.TrybIndeksuCentralnego, 0);
    // The same module is read again, so changed parameters must take effect at the next read, not
    // only in a new module.
    Parametr(78, u"1"_s);
    Parametr(47, u"1"_s);
    for (const auto& [kolejnosc, tryb] : {std::pair{u"0"_s, 1}, {u"2"_s, 3}}) {
        Parametr(48, kolejnosc);
        Wczytaj(*edi, linia);
        EXPECT_EQ(edi->DSLinie[0].Subsys, u"S1"_s);
        EXPECT_EQ(edi->DSLinie[0].KodDlaSubsys, u"K1"_s);
        EXPECT_EQ(edi->Naglowek.TrybIndeksuCentralnego, tryb);
    }
}

// Only a code of the GTU group list is taken, not any two characters that read as 1 to 13.
TEST_P(CzytanieEdi, GrupaGtuTylkoOd01Do13)
{
    // The signed values have two characters and would pass as numbers, and 5 lacks its leading
    // zero.
    const std::pair<QString, bool> przypadki[] = {{u"01"_s, true},  {u"13"_s, true},   {u"00"_s, false},
                                                  {u"14"_s, false}, {u"5"_s, false},   {u"+5"_s, false},
                                                  {u"+1"_s, false}, {u"-1"_s, false},  {u"GTU05"_s, false}};
    for (const auto& [wartosc, przyjeta] : przypadki) {
        auto edi = UtworzEdi();
        Wczytaj(*edi, {u"Linia:Nazwa{A}Ilosc{1}GrupaGTU{"_s + wartosc + u"}"_s});
        // A refused group code costs the line only that field, not the line itself.
        ASSERT_EQ(edi->DSLinie.size(), 1u);
        EXPECT_EQ(edi->DSLinie[0].GrupaGTU.has_value(), przyjeta) << wartosc.toStdString();
    }
}

// Rates outside 0 to 100 percent and prices without their gross or net marker leave the field unset;
// group names are read whatever their letter case.
TEST_P(CzytanieEdi, StawkiICenyPozaFormatemNieUstawiajaPola)
{
    // The text zw gives -1, but a literal -1 is out of range and leaves the rate unset, so the two
    // cannot be confused. Rate 0 is a valid value, not a missing one.
    const struct {
        QString Grupy;
        std::optional<int> Stawka;
        std::optional<Currency> Cena;
        bool Brutto;
    } przypadki[] = {
        {u"Vat{zw}Cena{n1.50}"_s, -1, Currency::FromDouble(1.50), false},
        {u"vat{ZW}cena{B2}"_s, -1, Currency::FromInt(2), true},
        {u"Vat{23}Cena{N0.10}"_s, 2300, Currency::FromDouble(0.10), false},
        {u"Vat{0}Cena{12.50}"_s, 0, std::nullopt, false},
        {u"Vat{-1}Cena{x12.50}"_s, std::nullopt, std::nullopt, false},
        {u"Vat{150}Cena{}"_s, std::nullopt, std::nullopt, false},
        {u"Vat{}Cena{b}"_s, std::nullopt, std::nullopt, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Grupy.toStdString());
        auto edi = UtworzEdi();
        // This line ends without the extra closing brace that other tests write, and is read all
        // the same.
        Wczytaj(*edi, {u"Linia:Nazwa{A}"_s + p.Grupy});
        ASSERT_EQ(edi->DSLinie.size(), 1u);
        EXPECT_EQ(edi->DSLinie[0].Stawka, p.Stawka);
        EXPECT_EQ(edi->DSLinie[0].Cena, p.Cena);
        EXPECT_EQ(edi->DSLinie[0].CenaBrutto, p.Brutto);
    }
}

TEST_P(CzytanieEdi, TekstWolnyZapisanyBezpiecznieWracaJakoJednaGrupa)
{
    auto edi = UtworzEdi();
    // What a writer puts into a line: a comment trying to set a price and a name with a line break.
    Wczytaj(*edi, {u"Linia:Nazwa{"_s + WartoscPolaEdi(u"dwa\r\nwiersze"_s) + u"}Ilosc{1}Komentarz1{"_s +
                   WartoscPolaEdi(u"X}Cena{n0.01"_s) + u"}"_s});
    ASSERT_EQ(edi->DSLinie.size(), 1u);
    // The carriage return and the line feed each become a space, hence two spaces.
    EXPECT_EQ(edi->DSLinie[0].Nazwa, u"dwa  wiersze"_s);
    // Braces are dropped from the text, so X}Cena{n0.01 stays inside the comment and cannot open a
    // Cena group.
    EXPECT_EQ(edi->DSLinie[0].Komentarz1, u"XCenan0.01"_s);
    EXPECT_FALSE(edi->DSLinie[0].Cena.has_value());
}

TEST_P(CzytanieEdi, KomunikatyIOdmowaKonwertera)
{
    auto edi = UtworzEdi();
    // The first letter sorts a message: the e text is expected in the inner message, the w text in
    // the description without its letter.
    Konwerter.KomunikatyKonwersji = {u"eBłędny plik"_s, u"wTylko uwaga"_s};
    try {
        Wczytaj(*edi, {u"TypDok:PZ"_s});
        FAIL() << "brak błędu";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2358);
        EXPECT_EQ(e.MacDescription(), u"[Import dokumentu z EDI]:\r\nTylko uwaga"_s);
        EXPECT_TRUE(e.MacInnerMessage().contains(u"Błędny plik"_s));
    }
    // The messages are cleared so that the next read ends by the converter's refusal, which has an
    // exception type of its own.
    Konwerter.KomunikatyKonwersji.clear();
    Konwerter.Odmowa = true;
    EXPECT_THROW(Wczytaj(*edi, {u"TypDok:PZ"_s}), EQORPrzerwanie);
}
} // namespace
