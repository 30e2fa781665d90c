/*
 * Checks how import formats are kept in numbered configuration entries: entry 0 holds the count
 * and the entries from 1 on hold one format each. A test fills the entries through TFormatyImportu
 * itself (Zapisz) or raw (ZapiszWpis), then loads, changes and stores them. The outcome is read in
 * two ways, from the lists of a loaded object and from the raw entries (Wpis), so a slip made
 * alike in reading and writing still shows. Two objects over one database stand for two
 * workstations.
 */
#include "exchange/FormatyImportu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"

#include "tests/exchange/WpisyFormatow.h"
#include "tests/exchange/Wydruk.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class FormatyImportuTest : public BazaTest
{
protected:
    // Starts from NowyFormat, so a field a test does not set keeps its default. NrFormatu is not
    // set here: Zapisz numbers its formats, while a test appending to Formaty itself has to give
    // the number.
    static FormatImportu Format(const QString& nazwa, const QString& typ, int domyslny = 0)
    {
        FormatImportu f = TFormatyImportu::NowyFormat();
        f.Nazwa = nazwa;
        f.Typ = typ;
        f.Domyslny = domyslny;
        return f;
    }

    // Stores the formats as entries 1 to n with their count, as a window would.
    void Zapisz(const QList<FormatImportu>& formaty)
    {
        TFormatyImportu f(Baza());
        // A failed ASSERT leaves only this helper; the calling test would go on with nothing
        // stored.
        ASSERT_TRUE(f.WczytajFormaty());
        for (FormatImportu format : formaty) {
            // The number is taken before the append: on an empty database the first format gets 0
            // + 1 = 1, the second 1 + 1 = 2. Formats already stored keep their places before the
            // new ones.
            format.NrFormatu = int(f.Formaty.size()) + 1;
            f.Formaty.append(format);
        }
        f.ZapiszFormaty();
    }

    // Goes past TFormatyImportu, so an entry can hold what a store would not produce: blanks
    // around a name, a name in another case, a missing count or a damaged value.
    void ZapiszWpis(int nr, const QList<QPair<QString, QString>>& parametry)
    {
        TMConfig k;
        for (const auto& [nazwa, wartosc] : parametry)
            k.GetParams().Add(nazwa, wartosc);
        Baza().ZapiszKonfiguracjeDoZasob(k, 1093, nr);
    }

    QStringList Wpis(int nr) { return WpisFormatu(Baza(), nr); }

    // Number and name in one text, so a single comparison checks which formats are there, their
    // order and their numbering.
    static QStringList Nazwy(const QList<FormatImportu>& lista)
    {
        QStringList wynik;
        for (const FormatImportu& f : lista)
            wynik << u"%1:%2"_s.arg(f.NrFormatu).arg(f.Nazwa);
        return wynik;
    }
};

TRELVO_NA_OBU_SILNIKACH(FormatyImportuTest);

TEST_P(FormatyImportuTest, StoresOnlyWhatDiffersFromTheDefaultsInTheKeyOrder)
{
    FormatImportu f = Format(u"Cennik"_s, u"Towar"_s, 1);
    f.EKodCN = u"K"_s;
    f.ECenaSpPrzedRab = u" C "_s;
    f.ChBCenaZakBrutto = 1;
    f.ChBCenaSpBrutto = 2; // not a mark of 1: not written
    // Written as 0 in the entry below, while formats that leave this field alone have no such
    // line: its default is not 0.
    f.CbWeryfiTow = 0;
    f.KatalogImp = u"/tmp/x"_s;
    f.KodowanieImp = 0;
    f.CbArkusz = u"Arkusz1"_s;
    f.ERow = u"2"_s;
    Zapisz({f, Format(u"NIP"_s, u"Kontr"_s)});

    EXPECT_EQ(Wpis(0), QStringList{u"IleFormatow=2"_s});
    // The lines follow a fixed order of keys, not the order of the assignments above: ERow is set
    // last and comes third. Blanks around the value of ECenaSpPrzedRab are kept.
    EXPECT_EQ(Wpis(1), (QStringList{u"Nazwa=Cennik"_s, u"Typ=Towar"_s, u"ERow=2"_s, u"CbWeryfiTow=0"_s,
                                    u"CbArkusz=Arkusz1"_s, u"ChBCenaZakBrutto=1"_s, u"ECenaSpPrzedRab= C "_s,
                                    u"Domyslny=1"_s, u"KatalogImp=/tmp/x"_s, u"KodowanieImp=0"_s,
                                    u"EKodCN=K"_s}));

    // Every member comes back as stored, the number being the entry's.
    TFormatyImportu odczyt(Baza());
    ASSERT_TRUE(odczyt.WczytajFormaty());
    ASSERT_EQ(odczyt.Formaty.size(), 2);
    FormatImportu oczekiwany = f;
    oczekiwany.NrFormatu = 1;
    // The mark of 2 never reached the entry, so it reads back as 0.
    oczekiwany.ChBCenaSpBrutto = 0;
    EXPECT_EQ(odczyt.Formaty[0], oczekiwany);
    EXPECT_EQ(Nazwy(odczyt.FormatyTowar), QStringList{u"1:Cennik"_s});
    EXPECT_EQ(Nazwy(odczyt.FormatyKontr), QStringList{u"2:NIP"_s});
    EXPECT_TRUE(odczyt.FormatyWykTow.isEmpty());
}

TEST_P(FormatyImportuTest, ReadsNamesTrimmedWithCaseAndKeepsUnknownKinds)
{
    ZapiszWpis(0, {{u"IleFormatow"_s, u"4"_s}});
    // " Nazwa " counts as Nazwa once trimmed, but "eRow" is not ERow: the 9 is dropped and ERow
    // stays empty.
    ZapiszWpis(1, {{u" Nazwa "_s, u"A"_s}, {u"Typ"_s, u"Towar"_s}, {u"eRow"_s, u"9"_s}, {u"ERowStop"_s, u"5"_s}});
    ZapiszWpis(2, {{u"Typ"_s, u"Towar"_s}, {u"ERow"_s, u"3"_s}});
    ZapiszWpis(3, {{u"Nazwa"_s, u"Obcy"_s}, {u"Typ"_s, u"Inny"_s}, {u"Domyslny"_s, u"1"_s}});
    ZapiszWpis(4, {{u"Nazwa"_s, u"B"_s}, {u"Typ"_s, u"Towar"_s}, {u"Domyslny"_s, u"1"_s}});

    TFormatyImportu f(Baza());
    ASSERT_TRUE(f.WczytajFormaty());
    // The entry without a name yields no format; a value missing from an entry keeps its default.
    EXPECT_EQ(Nazwy(f.Formaty), (QStringList{u"1:A"_s, u"3:Obcy"_s, u"4:B"_s}));
    EXPECT_EQ(f.Formaty[0].ERow, QString());
    EXPECT_EQ(f.Formaty[0].ERowStop, u"5"_s);
    // The 5 read from entry 1 must not carry over into a later format.
    EXPECT_EQ(f.Formaty[2].ERowStop, QString());
    EXPECT_EQ(Nazwy(f.FormatyTowar), (QStringList{u"1:A"_s, u"4:B"_s}));
    // Obcy is marked as default too and comes earlier, but its kind is not Towar. The answer is
    // the format's number, 4, not its place in the list.
    EXPECT_EQ(f.PodajDomyslnyFormat(0), 4);

    // A kind no tab shows is written back as it was.
    f.ZapiszFormaty();
    // Storing closes the gap left by the nameless entry: Obcy moves from entry 3 to 2.
    // KodowanieImp is written even at 0, though the entry read had none.
    EXPECT_EQ(Wpis(2), (QStringList{u"Nazwa=Obcy"_s, u"Typ=Inny"_s, u"Domyslny=1"_s, u"KodowanieImp=0"_s}));
    EXPECT_EQ(Wpis(0), QStringList{u"IleFormatow=3"_s});
}

TEST_P(FormatyImportuTest, NoCountMeansNoFormats)
{
    // Entry 1 is sound, but without entry 0 nothing says how many to read; loading still succeeds.
    ZapiszWpis(1, {{u"Nazwa"_s, u"A"_s}, {u"Typ"_s, u"Towar"_s}});
    TFormatyImportu f(Baza());
    EXPECT_TRUE(f.WczytajFormaty());
    EXPECT_TRUE(f.Formaty.isEmpty());
    EXPECT_EQ(f.PodajDomyslnyFormat(0), -1);
}

TEST_P(FormatyImportuTest, AFailedReadIsReportedAndRefusesStoring)
{
    // A mark that is not a whole number in entry 2.
    ZapiszWpis(0, {{u"IleFormatow"_s, u"2"_s}});
    ZapiszWpis(1, {{u"Nazwa"_s, u"A"_s}, {u"Typ"_s, u"Towar"_s}});
    ZapiszWpis(2, {{u"Nazwa"_s, u"B"_s}, {u"Typ"_s, u"Towar"_s}, {u"Domyslny"_s, u"tak"_s}});
    TFormatyImportu f(Baza());
    EXPECT_FALSE(f.WczytajFormaty());
    EXPECT_FALSE(f.PodajBladOdczytu().isEmpty());
    // What was read before the damaged entry stays in the list, so the list is incomplete. Storing
    // it would lose B, which is why both calls below throw.
    EXPECT_EQ(Nazwy(f.Formaty), QStringList{u"1:A"_s});
    EXPECT_THROW(f.ZapiszFormaty(), EMException);
    EXPECT_THROW(f.UsunFormat(1), EMException);
    // Entry 1 is as it was put in, without the KodowanieImp=0 a store would have added.
    EXPECT_EQ(Wpis(1), (QStringList{u"Nazwa=A"_s, u"Typ=Towar"_s}));
}

TEST_P(FormatyImportuTest, ADamagedCountReadsAsNoFormatsAndTheNextSaveMendsIt)
{
    ZapiszWpis(0, {{u"IleFormatow"_s, u"2,5"_s}});
    ZapiszWpis(1, {{u"Nazwa"_s, u"A"_s}, {u"Typ"_s, u"Towar"_s}});
    TFormatyImportu f(Baza());
    // Unlike a damaged mark in a format, a damaged count is no read error, so storing stays
    // allowed.
    ASSERT_TRUE(f.WczytajFormaty());
    EXPECT_TRUE(f.PodajBladOdczytu().isEmpty());
    EXPECT_TRUE(f.Formaty.isEmpty());
    f.Formaty.append(Format(u"B"_s, u"Kontr"_s));
    f.Formaty.back().NrFormatu = 1;
    EXPECT_NO_THROW(f.ZapiszFormaty());
    EXPECT_EQ(Wpis(0), QStringList{u"IleFormatow=1"_s});
    TFormatyImportu odczyt(Baza());
    ASSERT_TRUE(odczyt.WczytajFormaty());
    // B took number 1, so A's old entry was written over.
    EXPECT_EQ(Nazwy(odczyt.Formaty), QStringList{u"1:B"_s});
}

TEST_P(FormatyImportuTest, DeletingMovesTheLaterFormatsDown)
{
    Zapisz({Format(u"A"_s, u"Towar"_s), Format(u"B"_s, u"Kontr"_s), Format(u"C"_s, u"Towar"_s),
            Format(u"D"_s, u"WykTow"_s)});
    TFormatyImportu f(Baza());
    ASSERT_TRUE(f.WczytajFormaty());
    EXPECT_TRUE(f.UsunFormat(2));
    // C goes from 3 to 2 and D from 4 to 3, which leaves entry 4 empty.
    EXPECT_EQ(Nazwy(f.Formaty), (QStringList{u"1:A"_s, u"2:C"_s, u"3:D"_s}));
    EXPECT_EQ(Nazwy(f.FormatyTowar), (QStringList{u"1:A"_s, u"2:C"_s}));
    EXPECT_TRUE(Wpis(4).isEmpty());

    TFormatyImportu odczyt(Baza());
    ASSERT_TRUE(odczyt.WczytajFormaty());
    EXPECT_EQ(Nazwy(odczyt.Formaty), (QStringList{u"1:A"_s, u"2:C"_s, u"3:D"_s}));

    // No format of that number: nothing removed, the count written again.
    EXPECT_FALSE(odczyt.UsunFormat(7));
    EXPECT_EQ(Wpis(0), QStringList{u"IleFormatow=3"_s});

    // Number 1 each time, because the rest move down: A goes first, then C, then D. With the last
    // one the count entry goes too, instead of staying at 0.
    for (int i = 0; i < 3; ++i)
        odczyt.UsunFormat(1);
    EXPECT_TRUE(Wpis(0).isEmpty());
    TFormatyImportu pusty(Baza());
    ASSERT_TRUE(pusty.WczytajFormaty());
    EXPECT_TRUE(pusty.Formaty.isEmpty());
}

TEST_P(FormatyImportuTest, OneDefaultPerKindAndAClearedMarkIsGone)
{
    Zapisz({Format(u"A"_s, u"Towar"_s, 1), Format(u"B"_s, u"Towar"_s, 1), Format(u"K"_s, u"Kontr"_s, 1)});
    TFormatyImportu f(Baza());
    ASSERT_TRUE(f.WczytajFormaty());
    // Of several defaults the first counts.
    EXPECT_EQ(f.PodajDomyslnyFormat(0), 1);
    EXPECT_FALSE(f.UstawDomyslnyFormat(0, 3)); // not a goods format
    EXPECT_TRUE(f.UstawDomyslnyFormat(0, 2));
    EXPECT_EQ(f.PodajDomyslnyFormat(0), 2);
    // No ZapiszFormaty comes between: setting the default stores at once and takes the mark off
    // the other Towar format.
    EXPECT_FALSE(Wpis(1).contains(u"Domyslny=1"_s));
    EXPECT_TRUE(Wpis(2).contains(u"Domyslny=1"_s));

    f.UsunDomyslnyFormat(0, u"Towar"_s);
    EXPECT_EQ(f.PodajDomyslnyFormat(0), -1);
    EXPECT_FALSE(Wpis(2).contains(u"Domyslny=1"_s));
    // The other kind keeps its default.
    EXPECT_TRUE(Wpis(3).contains(u"Domyslny=1"_s));
    EXPECT_EQ(f.PodajDomyslnyFormat(1), 3);
}

TEST_P(FormatyImportuTest, AStoreDoesNotOverwriteFormatsAnotherWorkstationChanged)
{
    Zapisz({Format(u"A"_s, u"Towar"_s)});
    TFormatyImportu pierwsze(Baza());
    TFormatyImportu drugie(Baza());
    ASSERT_TRUE(pierwsze.WczytajFormaty());
    ASSERT_TRUE(drugie.WczytajFormaty());

    FormatImportu b = Format(u"B"_s, u"Towar"_s);
    // Both objects give their new format number 2, so a blind store by the first would replace B
    // with C.
    b.NrFormatu = 2;
    drugie.Formaty.append(b);
    drugie.ZapiszFormaty();

    FormatImportu c = Format(u"C"_s, u"Kontr"_s);
    c.NrFormatu = 2;
    pierwsze.Formaty.append(c);
    EXPECT_THROW(pierwsze.ZapiszFormaty(), EMException);
    EXPECT_THROW(pierwsze.UsunFormat(1), EMException);
    EXPECT_EQ(Wpis(2), (QStringList{u"Nazwa=B"_s, u"Typ=Towar"_s, u"KodowanieImp=0"_s}));
    // The workstation that stored last goes on storing.
    drugie.Formaty[0].ERow = u"4"_s;
    // Its own store must count as the state it knows; otherwise it would take its own change for
    // someone else's.
    EXPECT_NO_THROW(drugie.ZapiszFormaty());
}

} // namespace
