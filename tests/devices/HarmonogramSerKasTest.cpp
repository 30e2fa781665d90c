// The point-of-sale server's weekly timetable in Konfig on both engines, with a fixed server clock.

#include "devices/DmQORHarmonogramSerKas.h"
#include "devices/ZegarSerwera.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// These tests write timetable entries through TDmQORHarmonogramSerKas and then check the raw
// Konfig rows, the change rows in Zmiana and the values the module reads back. An entry is spread
// over several rows whose names share a six-digit key: an N row for the header, U rows for devices
// and P rows for parameters. The fixture fixes the server clock at one moment, so stamps can be
// compared as literal text. Some tests overwrite a header by SQL between calls to produce states
// that the module's own calls would not give at that fixed time.
const TMacSetOfIntegers Pusty;

// Thursday 2026-03-12 10:20:30.
const TDateTime Teraz = TDateTime::EncodeDate(2026, 3, 12) + TDateTime::EncodeTime(10, 20, 30).Value();

// The clock is replaced only once the base set-up has run without skipping, and is reset before
// the base tear-down, so the fixed time does not leak into other tests.
class HarmonogramTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        UstawZegarSerweraKas([](TQORBazaDanych&) { return Teraz; });
    }
    void TearDown() override
    {
        UstawZegarSerweraKas({});
        BazaTest::TearDown();
    }
    QString Wiersz(const QString& nazwa)
    {
        // A missing row comes back as the word "brak", which keeps absence distinct from a row
        // holding an empty value.
        auto q =
            Otworz(u"select ParWartosc from Konfig where ParGrupa = 'HarmonogramSerKas' and ParNazwa = :N"_s,
                   {{u"N"_s, nazwa}});
        return q->IsEmpty() ? u"brak"_s : q->FieldByName(u"ParWartosc"_s).GetAsString();
    }
    // All change rows are joined into one string, so comparing it with a single entry also proves
    // that no further row was written.
    std::string Zmiany() { return ZmianyTabeli(0).join(u" | "_s).toStdString(); }
};

TRELVO_NA_OBU_SILNIKACH(HarmonogramTest);

// Key building needs no database, so this is a plain TEST; its suite name differs from the
// fixture's because googletest does not allow the two kinds in one suite.
TEST(Harmonogram, KluczWpisu)
{
    // The key is one digit of day, two of hour, two of minute and one of kind: 1, 07, 05, 2.
    EXPECT_EQ(TDmQORHarmonogramSerKas::PodajKlucz(1, 7, 5, 2), u"107052"_s);
    // Day 7, hour 24 and minute 60 each lie just past their range and turn into zeros, while the
    // kind stays 3.
    EXPECT_EQ(TDmQORHarmonogramSerKas::PodajKlucz(7, 24, 60, 3), u"000003"_s);
    EXPECT_EQ(TDmQORHarmonogramSerKas::PodajTekstRodzaju(9), u"???"_s);
}

TEST_P(HarmonogramTest, DodanieZmianaIUsuniecieWpisu)
{
    TDmQORHarmonogramSerKas h(Baza());
    TMacSetOfIntegers urzadzenia;
    for (const int id : {4, 9, 12})
        urzadzenia.Add(id);
    TMConfig parametry;
    parametry.AddParam(u"RodzajTransmisji"_s, u"2"_s);
    // An invisible parameter must not reach Konfig; the check for "brak" below relies on this one.
    parametry.AddParam(u"Ukryty"_s, u"x"_s)->SetVisible(false);
    h.DodajWpis(2, 6, 30, 3, true, urzadzenia, &parametry);
    // Day numbers start at 0 for Monday. 1 January 2024 was a Monday, so the 3rd gives the name
    // for day 2.
    const QString dzien = TdtTools::ToDayOfWeekNamePl(TDateTime::EncodeDate(2024, 1, 3));
    EXPECT_EQ(Zmiany(), (u"191:0:"_s + dzien + u":06:30/eksp. (WSZYST_T)/3/T"_s).toStdString());
    EXPECT_EQ(Wiersz(u"N206303"_s), u"1;20260312102030;"_s);
    // The device row name is U, the key 206303 and a four-digit index from 0, so index 0002 holds
    // the third device, 12.
    EXPECT_EQ(Wiersz(u"U2063030002"_s), u"12"_s);
    EXPECT_EQ(Wiersz(u"P206303RodzajTransmisji"_s), u"2"_s);
    EXPECT_EQ(Wiersz(u"P206303Ukryty"_s), u"brak"_s);

    try {
        h.DodajWpis(2, 6, 30, 3, false, Pusty, nullptr);
        // Reached only if the duplicate was accepted.
        FAIL();
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2912);
        EXPECT_EQ(e.MacMessage(), u"Taka pozycja już jest w harmonogramie"_s);
    }
    // The refused call passed false for active, so the leading 1 shows that the existing header
    // was left untouched.
    EXPECT_EQ(Wiersz(u"N206303"_s), u"1;20260312102030;"_s);
    h.DodajWpis(2, 6, 30, 2, false, Pusty, nullptr);
    EXPECT_EQ(Wiersz(u"N206302"_s), u"0;20260312102030;"_s) << "another kind at the same slot";

    // The server took the entry into account yesterday; a change keeps its stamp.
    Baza().ExecSQL(
        u"update Konfig set ParWartosc = '1;20200101000000;20260311120000' where ParNazwa = 'N206303'"_s);
    // Clears the rows logged by the additions, so that the next comparison sees the change alone.
    Baza().ExecSQL(u"delete from Zmiana"_s);
    TMacSetOfIntegers jedno;
    jedno.Add(4);
    h.ZmienWpis(2, 6, 30, 3, false, jedno, nullptr);
    // The active flag and the save stamp are rewritten, the latter from the fixed clock, while the
    // third field survives.
    EXPECT_EQ(Wiersz(u"N206303"_s), u"0;20260312102030;20260311120000"_s);
    // Going from three devices to one must also remove the rows with higher indexes, or the old
    // devices would still be read with the entry.
    EXPECT_EQ(Wiersz(u"U2063030001"_s), u"brak"_s);
    EXPECT_EQ(Wiersz(u"P206303RodzajTransmisji"_s), u"2"_s) << "no set keeps the parameters";
    EXPECT_EQ(Zmiany(), (u"192:0:"_s + dzien + u":06:30/eksp./1/N"_s).toStdString());

    // The flags start opposite to the expected results, so a call that leaves them unset fails the
    // checks.
    bool aktywny = true, doba = false;
    TDateTime zapis, uwzgl;
    TMacSetOfIntegers wczytane;
    TMConfig wczytaneParametry;
    ASSERT_TRUE(h.WczytajWpis(2, 6, 30, 3, aktywny, zapis, uwzgl, doba, &wczytane, &wczytaneParametry, true));
    EXPECT_FALSE(aktywny);
    // The stamp of 11 March 12:00 is 22 hours 20 minutes before the fixed clock, hence within a
    // day.
    EXPECT_TRUE(doba);
    EXPECT_EQ(wczytane.Values(), std::vector<int>{4});
    EXPECT_EQ(wczytaneParametry.ParamByName(u"RodzajTransmisji"_s).GetValue(), u"2"_s);

    Baza().ExecSQL(u"delete from Zmiana"_s);
    h.UsunWpis(2, 6, 30, 2, true);
    h.UsunWpis(2, 6, 30, 3, false);
    // Two deletions leave one change row, and its text is the one kind 3 produced above; the
    // deletion called with true adds none.
    EXPECT_EQ(Zmiany(), (u"193:0:"_s + dzien + u":06:30/eksp."_s).toStdString());
    // Counting the whole group shows that device and parameter rows went together with both
    // headers.
    EXPECT_EQ(Otworz(u"select count(*) from Konfig where ParGrupa = 'HarmonogramSerKas'"_s)
                  ->GetFields()
                  .GetField(0)
                  ->GetAsInteger(),
              0);
}

TEST_P(HarmonogramTest, PrzeniesienieToJednaTransakcja)
{
    TDmQORHarmonogramSerKas h(Baza());
    h.DodajWpis(0, 1, 0, 4, true, Pusty, nullptr);
    h.DodajWpis(0, 2, 0, 4, true, Pusty, nullptr);
    // Moving onto an occupied slot fails before anything is deleted.
    EXPECT_THROW(h.PrzeniesWpis(0, 1, 0, 4, 0, 2, 0, 4, true, Pusty, nullptr), EQORWDError);
    EXPECT_EQ(Wiersz(u"N001004"_s), u"1;20260312102030;"_s);
    h.PrzeniesWpis(0, 1, 0, 4, 3, 4, 5, 4, true, Pusty, nullptr);
    EXPECT_EQ(Wiersz(u"N001004"_s), u"brak"_s);
    EXPECT_EQ(Wiersz(u"N304054"_s), u"1;20260312102030;"_s);
    // A successful move must leave no transaction open on the connection.
    EXPECT_FALSE(Baza().GetCzyWTransakcji());
}

} // namespace

namespace
{

TEST_P(HarmonogramTest, NaglowekCzytanyPolamiIRejestrBezNieznanegoPoziomu)
{
    TDmQORHarmonogramSerKas h(Baza());
    TMConfig parametry;
    parametry.AddParam(u"PoziomCen"_s, u"7"_s);
    h.DodajWpis(0, 8, 0, 4, false, Pusty, &parametry);
    const QString dzien = TdtTools::ToDayOfWeekNamePl(TDateTime::EncodeDate(2024, 1, 1));
    EXPECT_EQ(Zmiany(), (u"191:0:"_s + dzien + u":08:00/zm. poziomu cen/0/N"_s).toStdString())
        << "a level outside 0 to 3 leaves out the parenthesis";
    EXPECT_EQ(Wiersz(u"U0080000000"_s), u"brak"_s) << "no devices, no device rows";

    // Each header field by position and trimmed: 13 digits are no date, a stamp older than a day is not recent.
    Baza().ExecSQL(u"update Konfig set ParWartosc = ' 1 ;2026031210203; 20260310120000 ' "
                   "where ParNazwa = 'N008004'"_s);
    bool aktywny = false, doba = true;
    TDateTime zapis, uwzgl;
    ASSERT_TRUE(h.WczytajWpis(0, 8, 0, 4, aktywny, zapis, uwzgl, doba, nullptr, nullptr, true));
    EXPECT_TRUE(aktywny);
    // The 13-digit save stamp reads as the zero date, and the call still succeeds and reads the
    // field after it.
    EXPECT_EQ(zapis.Value(), 0.0);
    EXPECT_EQ(uwzgl.ToQDateTime(), QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    // Noon on 10 March is over 46 hours before the fixed clock, and the flag started as true.
    EXPECT_FALSE(doba);
    // Kind is part of the key, so the same slot with kind 5 finds no entry and returns false.
    EXPECT_FALSE(h.WczytajWpis(0, 8, 0, 5, aktywny, zapis, uwzgl, doba, nullptr, nullptr, true));
}

} // namespace

namespace
{

TEST_P(HarmonogramTest, WidokTygodniaZPodzespolowModulu)
{
    TDmQORHarmonogramSerKas h(Baza());
    TMacSetOfIntegers dwa, jedno;
    dwa.Add(4);
    dwa.Add(9);
    jedno.Add(12);
    TMConfig poziom, transmisja;
    poziom.AddParam(u"PoziomCen"_s, u"2"_s);
    transmisja.AddParam(u"RodzajTransmisji"_s, u"1"_s);
    h.DodajWpis(1, 7, 5, 2, true, dwa, nullptr);
    h.DodajWpis(1, 7, 5, 4, false, Pusty, &poziom);
    h.DodajWpis(6, 23, 59, 3, true, jedno, &transmisja);
    Baza().ExecSQL(u"update Konfig set ParWartosc = '1;20260301000000;20260311120000' "
                   "where ParGrupa = 'HarmonogramSerKas' and ParNazwa = 'N623593'"_s);
    // Rows of another group and a device row left without its header are no entry's.
    Baza().ExecSQL(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values "
                   "('Kasy', 'U1070520009', '5'), ('HarmonogramSerKas', 'U5000010000', '7')"_s);

    std::vector<std::string> urzadzenia;
    h.QIlosciUrz->Open();
    for (; !h.QIlosciUrz->GetEof(); h.QIlosciUrz->Next())
        urzadzenia.push_back(h.QIlosciUrz->FieldByName(u"ParNazwa"_s).GetAsString().toStdString());
    h.QIlosciUrz->Close();
    // The row of the other group is filtered out, but the orphaned U500001 row is still listed
    // here; it must drop out later, when the headers are loaded.
    EXPECT_EQ(urzadzenia, (std::vector<std::string>{"U1070520000", "U1070520001", "U5000010000", "U6235930000"}));

    // The pattern spans every entry key, so one query collects the price levels of the whole week;
    // the RodzajTransmisji row does not match.
    h.QPoziomyCen->ParamByName(u"ParNazwa"_s).SetAsString(u"P%PoziomCen"_s);
    h.QPoziomyCen->Open();
    ASSERT_EQ(h.QPoziomyCen->GetCount(), 1);
    EXPECT_EQ(h.QPoziomyCen->FieldByName(u"ParNazwa"_s).GetAsString(), u"P107054PoziomCen"_s);
    EXPECT_EQ(h.QPoziomyCen->FieldByName(u"ParWartosc"_s).GetAsString(), u"2"_s);
    h.QPoziomyCen->Close();

    h.WczytajNaglowki();
    // An invalid Poziom or KiedyUwzgl stands for a field expected to be null.
    struct TWiersz {
        int Dzien, Godzina, Minuta, Typ, Aktywny, IleUrz;
        QVariant Poziom;
        QDateTime KiedyUwzgl;
    };
    const TWiersz oczekiwane[] = {
        {1, 7, 5, 2, 1, 2, {}, {}},
        {1, 7, 5, 4, 0, 0, 2, {}},
        {6, 23, 59, 3, 1, 1, {}, QDateTime(QDate(2026, 3, 11), QTime(12, 0))},
    };
    TKMQuery& t = *h.DSNaglowki;
    // Stops the test on a wrong count, so the loop below cannot step past the last row; it also
    // shows that the orphaned device row created no entry.
    ASSERT_EQ(t.GetCount(), 3);
    t.First();
    for (const TWiersz& w : oczekiwane) {
        // The kinds 2, 4 and 3 differ between the rows, so the traced number tells which row
        // failed.
        SCOPED_TRACE(w.Typ);
        EXPECT_EQ(t.FieldByName(u"DzienTyg"_s).GetAsInteger(), w.Dzien);
        EXPECT_EQ(t.FieldByName(u"Godzina"_s).GetAsInteger(), w.Godzina);
        EXPECT_EQ(t.FieldByName(u"Minuta"_s).GetAsInteger(), w.Minuta);
        EXPECT_EQ(t.FieldByName(u"TypOp"_s).GetAsInteger(), w.Typ);
        EXPECT_EQ(t.FieldByName(u"Aktywny"_s).GetAsInteger(), w.Aktywny);
        EXPECT_EQ(t.FieldByName(u"IleUrz"_s).GetAsInteger(), w.IleUrz);
        EXPECT_EQ(t.FieldByName(u"PoziomCen"_s).GetIsNull(), !w.Poziom.isValid());
        if (w.Poziom.isValid()) {
            EXPECT_EQ(t.FieldByName(u"PoziomCen"_s).GetAsInteger(), w.Poziom.toInt());
        }
        EXPECT_EQ(t.FieldByName(u"KiedyUwzgl"_s).GetIsNull(), !w.KiedyUwzgl.isValid());
        if (w.KiedyUwzgl.isValid()) {
            EXPECT_EQ(t.FieldByName(u"KiedyUwzgl"_s).GetAsDateTime().ToQDateTime(), w.KiedyUwzgl);
        }
        t.Next();
    }
}

} // namespace
