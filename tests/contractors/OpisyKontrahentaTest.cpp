/*
 * Checks how a contractor's coded descriptions pass between the typed setters and getters, the
 * record in memory and the KontrOpis rows. Typed setters pack their values into texts that
 * PodajOpis returns by code, and the getters unpack them, with a default where a text is missing
 * or unusable. Where storage matters, a test saves and then loads or queries again, because values
 * still held in memory would prove nothing about the rows. The later tests take the first
 * transaction date from shop copies and build document texts from the record's fields.
 */
#include "contractors/UstawieniaKontrahenta.h"
#include "tests/contractors/KontrahentTest.h"

#include "platform/korvel/MParam.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class OpisyKontrahentaTest : public KontrahentBazaTest
{
};

TRELVO_NA_OBU_SILNIKACH(OpisyKontrahentaTest);

TEST_P(OpisyKontrahentaTest, TypedCodesPackAndUnpack)
{
    // One record goes through the whole table below, so a case may start from what an earlier one
    // left. Code 113 shows it: the switch alone gives ";1", warehouse 12 makes it "12;1", and the
    // switch turned off leaves "12". Moving these cases changes their results.
    auto k = Nowy();
    k->UstawNazwa(u"Opisy"_s);
    // Code 114 holds five fields parted by semicolons: "5;;7" with 9 set as the order hall becomes
    // "5;;7;;9", and clearing a lone 5 with -1 leaves the four separators. The address cases fit
    // 8000 + 20 * address + field - 1, so address 99 with field 16 gives 8000 + 1980 + 15 = 9995.
    // The last text has 254 letters, a blank and 45 more letters; the cut must not leave that
    // blank at the end.
    struct {
        const char* opis;
        std::function<void(TDmQORKontrahent&)> zmiana;
        int kod;
        QString tekst;
    } przypadki[] = {
        {"114 one field", [](TDmQORKontrahent& r) { r.UstawOpis(114, u"5;;7"_s); r.UstawNrHaliDoZamowien(9); }, 114,
         u"5;;7;;9"_s},
        {"114 all unset", [](TDmQORKontrahent& r) { r.UstawOpis(114, u"5"_s); r.UstawNrHaliCC(-1); }, 114,
         u";;;;"_s},
        {"118 position 2", [](TDmQORKontrahent& r) { r.UstawOpcje(2, 1); }, 118, u"001"_s},
        {"118 back to defaults", [](TDmQORKontrahent& r) { r.UstawOpcje(2, 0); }, 118, QString()},
        {"113 switch alone", [](TDmQORKontrahent& r) { r.UstawPomijanieWydaniaPoProdukcji(true); }, 113, u";1"_s},
        {"113 warehouse kept with switch", [](TDmQORKontrahent& r) { r.UstawMagazynProducenta(12); }, 113,
         u"12;1"_s},
        {"113 switch off", [](TDmQORKontrahent& r) { r.UstawPomijanieWydaniaPoProdukcji(false); }, 113, u"12"_s},
        {"127 yes deletes", [](TDmQORKontrahent& r) { r.UstawOpis(127, u"0"_s); r.UstawCzynnyPodatnikUE(true); }, 127,
         QString()},
        {"129 no", [](TDmQORKontrahent& r) { r.UstawCzynnyPodatnikNonUE(false); }, 129, u"0"_s},
        {"131 block", [](TDmQORKontrahent& r) { r.UstawBlokadaSprzedazy(true); }, 131, u"1"_s},
        {"132 off deletes", [](TDmQORKontrahent& r) { r.UstawPotwierdzenieWSAD(true); r.UstawPotwierdzenieWSAD(false); },
         132, QString()},
        {"address 99 field 16", [](TDmQORKontrahent& r) { r.UstawPoleAdresu(99, 16, u"Odbiorca"_s); }, 9995,
         u"Odbiorca"_s},
        {"address 0 field 1", [](TDmQORKontrahent& r) { r.UstawPoleAdresu(0, 1, u"Adres 1"_s); }, 8000, u"Adres 1"_s},
        {"address 100 ignored", [](TDmQORKontrahent& r) { r.UstawPoleAdresu(100, 1, u"x"_s); }, 9999, QString()},
        {"address -1 ignored", [](TDmQORKontrahent& r) { r.UstawPoleAdresu(-1, 20, u"x"_s); }, 7999, QString()},
        {"code 10 never written", [](TDmQORKontrahent& r) { r.UstawOpis(10, u"x"_s); }, 10, QString()},
        {"300 characters cut", [](TDmQORKontrahent& r) { r.UstawOpis(74, QString(254, u'a') + u" b"_s + QString(44, u'c')); },
         74, QString(254, u'a')},
    };
    for (const auto& p : przypadki) {
        p.zmiana(*k);
        // The text of a code that was never written reads as empty, so an ignored write and a
        // deleted description look alike here.
        EXPECT_EQ(k->PodajOpis(p.kod), p.tekst) << p.opis;
    }
    // The getters read the state the whole table left behind. Code 114 is ";;;;", so the hall is
    // -1, and code 127 is empty, which means yes, while the "0" of code 129 means no.
    EXPECT_EQ(k->PodajNrHaliCC(), -1);
    EXPECT_EQ(k->PodajMagazynProducenta(), 12);
    EXPECT_FALSE(k->CzyPomijacWydaniePoProdukcji());
    EXPECT_TRUE(k->CzyCzynnyPodatnikUE());
    EXPECT_FALSE(k->CzyCzynnyPodatnikNonUE());
    EXPECT_EQ(k->PodajPoleAdresu(99, 16), u"Odbiorca"_s);
    EXPECT_EQ(k->PodajPoleAdresu(100, 1), QString());
    EXPECT_EQ(k->PodajStatusPodatnikaVat(), 1);
    // A text that is no number reads as status 1, the same answer as with no description at all.
    k->UstawOpis(130, u"abc"_s);
    EXPECT_EQ(k->PodajStatusPodatnikaVat(), 1);
    k->UstawStatusPodatnikaVat(2);
    EXPECT_EQ(k->PodajStatusPodatnikaVat(), 2);

    // Written by the insert and read back.
    const int id = k->Zapisz();
    // Loading into a second record makes the expected texts come from the stored rows and not from
    // what k still holds.
    auto r = Nowy();
    r->Wczytaj(id);
    EXPECT_EQ(r->PodajOpis(114), u";;;;"_s);
    EXPECT_EQ(r->PodajOpis(9995), u"Odbiorca"_s);
    EXPECT_EQ(r->PodajNrHaliDoZamowien(), -1);
    EXPECT_EQ(r->PodajOpis(74), QString(254, u'a'));

    bool towary = false, prasa = false;
    EXPECT_EQ(ZlozBlokadyNowychTowarowIPrasy(true, true), u"NWTW;NWPR"_s);
    EXPECT_EQ(ZlozBlokadyNowychTowarowIPrasy(false, true), u"NWPR"_s);
    // Both flags are set from the list, and the unknown entry "x" is passed over without hiding
    // the known one after it.
    OdczytajBlokadyNowychTowarowIPrasy(u"x;NWPR"_s, towary, prasa);
    EXPECT_FALSE(towary);
    EXPECT_TRUE(prasa);
    EXPECT_EQ(FormatujDate8(TDateTime::EncodeDate(2024, 2, 29)), u"20240229"_s);
    // An unset date gives an empty text instead of a formatted zero date, and in the other
    // direction a text that is not eight digits gives the zero date.
    EXPECT_EQ(FormatujDate8(TDateTime()), QString());
    EXPECT_EQ(OdczytajDate8(u"2024-02"_s).Value(), 0.0);
}

// Number descriptions as another program may have stored them: read by their trimmed digits, and set as
// their digits alone, also over the same number stored with blanks around it (the save writes it so).
TEST_P(OpisyKontrahentaTest, NumberDescriptionsReadTrimmedAndAreSetAsTheirDigits)
{
    auto k = Nowy();
    k->UstawNazwa(u"Liczby"_s);
    const int id = k->Zapisz();
    // The rows are inserted directly, past the setters, so that the blanks around the numbers
    // really reach the database. The contractor must be saved first, as the rows need its id.
    for (const auto& [kod, tekst] : {std::pair{130, u" 2 "_s}, std::pair{136, u"3 "_s}, std::pair{137, u"7"_s}})
        Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:Id, :Kod, :Tekst)"_s,
                       {{u"Id"_s, id}, {u"Kod"_s, kod}, {u"Tekst"_s, tekst}});
    k->Wczytaj(id);
    EXPECT_EQ(k->PodajStatusPodatnikaVat(), 2);
    EXPECT_EQ(k->PodajDomyslnyRodzajZobowDost(), 3);
    EXPECT_EQ(k->PodajDomyslnyRodzajZobowOdb(), 7);
    // Statuses 2 and 3 equal what the getters already return, yet the rows must still lose their
    // blanks in the save. Comparing by number alone and skipping an equal value would leave " 2 "
    // stored. Setting 0 deletes the row of code 137.
    k->UstawStatusPodatnikaVat(2);
    k->UstawDomyslnyRodzajZobowDost(3);
    k->UstawDomyslnyRodzajZobowOdb(0);
    k->Zapisz();
    const auto zapisany = [&](int kod) {
        TKMQuery q;
        Baza().PowiazQuery(q);
        q.SetSQL(u"select Tekst from KontrOpis where KontrId = :Id and Znaczenie = :Kod"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(id);
        q.ParamByName(u"Kod"_s).SetAsInteger(kod);
        q.Open();
        // The marker tells a missing row from a row with an empty text, which would otherwise both
        // come back as an empty string.
        return q.IsEmpty() ? u"(brak)"_s : q.FieldByName(u"Tekst"_s).GetAsString();
    };
    EXPECT_EQ(zapisany(130), u"2"_s);
    EXPECT_EQ(zapisany(136), u"3"_s);
    EXPECT_EQ(zapisany(137), u"(brak)"_s);
}

// The descriptions are found by where each code stands among the rows read: what one contractor's rows
// told must not answer for another's with as many rows, nor survive a row deleted before others.
TEST_P(OpisyKontrahentaTest, DescriptionsAreFoundInTheRowsOfTheContractorLoaded)
{
    const auto zapisz = [&](const QString& nazwa, std::initializer_list<std::pair<int, QString>> opisy) {
        auto k = Nowy();
        k->UstawNazwa(nazwa);
        for (const auto& [kod, tekst] : opisy)
            k->UstawOpis(kod, tekst);
        return k->Zapisz();
    };
    // Both contractors have two rows, but code 8001 is the second row of A and the first of B. A
    // position remembered from A would therefore find b2 when asked for b1, and a check of the row
    // count would not notice.
    const int a = zapisz(u"A"_s, {{8000, u"a0"_s}, {8001, u"a1"_s}});
    const int b = zapisz(u"B"_s, {{8001, u"b1"_s}, {8002, u"b2"_s}});
    // The same object is used for all the loads below, since a fresh one would have no positions
    // left over from another contractor.
    auto k = Nowy();
    k->Wczytaj(a);
    EXPECT_EQ(k->PodajOpis(8001), u"a1"_s);
    EXPECT_EQ(k->PodajOpis(8002), QString());
    k->Wczytaj(b);
    EXPECT_EQ(k->PodajOpis(8000), QString());
    EXPECT_EQ(k->PodajOpis(8001), u"b1"_s);
    EXPECT_EQ(k->PodajOpis(8002), u"b2"_s);
    // An emptied description deletes its row; one set anew is appended after the rest.
    EXPECT_TRUE(k->ZamienOpis(8001, QString()));
    EXPECT_EQ(k->PodajOpis(8001), QString());
    EXPECT_EQ(k->PodajOpis(8002), u"b2"_s);
    // The result tells whether the text changed: a new code gives true, and " b3 " over "b3" gives
    // false because the blanks are trimmed before comparing.
    EXPECT_TRUE(k->ZamienOpis(8003, u"b3"_s));
    EXPECT_FALSE(k->ZamienOpis(8003, u" b3 "_s));
    EXPECT_TRUE(k->ZamienOpis(8002, u"b2+"_s));
    EXPECT_EQ(k->PodajOpis(8003), u"b3"_s);
    EXPECT_EQ(k->PodajOpis(8002), u"b2+"_s);
    k->Zapisz();
    // Starting a new record must also forget the positions, or code 8002 would still be answered
    // from the rows of B.
    k->Nowy();
    EXPECT_EQ(k->PodajOpis(8002), QString());
    k->Wczytaj(b);
    EXPECT_EQ(k->PodajOpis(8001), QString());
    EXPECT_EQ(k->PodajOpis(8002), u"b2+"_s);
    EXPECT_EQ(k->PodajOpis(8003), u"b3"_s);
    k->Wczytaj(a);
    EXPECT_EQ(k->PodajOpis(8000), u"a0"_s);
    EXPECT_EQ(k->PodajOpis(8003), QString());
}

TEST_P(OpisyKontrahentaTest, ManyDescriptionsAreStoredWholeOnInsertAndUpdate)
{
    // More descriptions than one statement writes, and not a whole number of statements' worth: the rows
    // stored are the record's, each with its own text, when added and when saved again.
    const auto zapisane = [&](int id) {
        TKMQuery q;
        Baza().PowiazQuery(q);
        q.SetSQL(
            u"select Znaczenie, Tekst from KontrOpis where KontrId = :Id and Znaczenie >= 8000 order by Znaczenie"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(id);
        q.Open();
        QStringList wiersze;
        for (q.First(); !q.GetEof(); q.Next())
            wiersze << q.FieldByName(u"Znaczenie"_s).GetAsString() + u'=' +
                           q.FieldByName(u"Tekst"_s).GetAsString();
        return wiersze;
    };
    auto k = Nowy();
    k->UstawNazwa(u"Wiele opisów"_s);
    QStringList oczekiwane;
    for (int kod = 8000; kod < 8250; ++kod) {
        // The blanks are set on purpose and missing from the expected list, as the text is stored
        // trimmed.
        k->UstawOpis(kod, u" t%1 "_s.arg(kod));
        oczekiwane << u"%1=t%1"_s.arg(kod);
    }
    const int id = k->Zapisz();
    EXPECT_EQ(zapisane(id), oczekiwane);

    k->Wczytaj(id);
    oczekiwane.clear();
    // The update mixes all three outcomes by the remainder of the code divided by 3. Code 8000
    // leaves 2 and keeps "t8000", 8001 leaves 0 and loses its row, and 8002 leaves 1 and becomes
    // "u8002".
    for (int kod = 8000; kod < 8250; ++kod) {
        if (kod % 3 == 0)
            k->UstawOpis(kod, QString());
        else if (kod % 3 == 1)
            k->UstawOpis(kod, u"u%1"_s.arg(kod));
        if (kod % 3 != 0)
            oczekiwane << (kod % 3 == 1 ? u"%1=u%1"_s : u"%1=t%1"_s).arg(kod);
    }
    k->Zapisz();
    EXPECT_EQ(zapisane(id), oczekiwane);
}

TEST_P(OpisyKontrahentaTest, FirstTransactionDateAtHeadOfficeIsTheEarliestShopCopy)
{
    UstawSiec(true, 2, 0);
    auto dodajSklep = [&](const QString& nazwa, int numer) {
        auto s = Nowy();
        s->UstawNazwa(nazwa);
        s->UstawSklep(true);
        s->UstawNrSklepu(numer);
        return s->Zapisz();
    };
    const int s1 = dodajSklep(u"Sklep 1"_s, 1);
    const int s2 = dodajSklep(u"Sklep 2"_s, 2);
    auto k = Nowy();
    k->UstawNazwa(u"Klient"_s);
    k->UstawOpis(12, u"20240301"_s);
    const int id = k->Zapisz();
    k->Wczytaj(id);

    TDmQORKontrahent::TPierwszaTransakcja info;
    // With no shop copy yet, the contractor's own description 12 gives the date, and it may be
    // changed.
    EXPECT_EQ(k->PodajDatePierwszejTransakcji(info).ToQDate(), QDate(2024, 3, 1));
    EXPECT_TRUE(info.MoznaZmienic);

    int kopia = 500;
    // The first shop gets two copies, 501 and 503, and the text of the latter is no date. It must
    // be skipped, neither winning as the earliest nor hiding the valid ones. The second shop's
    // 2024-01-15 comes before both 2024-02-10 and the contractor's own 2024-03-01.
    for (auto [sklep, data] : {std::pair{s1, u"20240210"_s}, std::pair{s2, u"20240115"_s}, std::pair{s1, u"zle"_s}}) {
        ++kopia;
        Baza().ExecSQL(u"insert into SklepKontr (SklepId, SklepKontrId, KontrId, Nazwa) values (:S, :K, :Id, 'k')"_s,
                       {{u"S"_s, sklep}, {u"K"_s, kopia}, {u"Id"_s, id}});
        Baza().ExecSQL(u"insert into SklepKontrOpis (SklepId, SklepKontrId, Znaczenie, Tekst) values (:S, :K, 12, :T)"_s,
                       {{u"S"_s, sklep}, {u"K"_s, kopia}, {u"T"_s, data}});
    }
    EXPECT_EQ(k->PodajDatePierwszejTransakcji(info).ToQDate(), QDate(2024, 1, 15));
    EXPECT_FALSE(info.MoznaZmienic);
    EXPECT_TRUE(info.Widoczna);
    EXPECT_EQ(info.SklepId, s2);
    EXPECT_EQ(info.NrSklepu, 2);
    EXPECT_EQ(info.NazwaSklepu, u"Sklep 2"_s);

    // With neither an own date nor a shop copy the answer is today's date, still open to change.
    auto bezDaty = Nowy();
    bezDaty->UstawNazwa(u"Bez daty"_s);
    bezDaty->Wczytaj(bezDaty->Zapisz());
    EXPECT_EQ(bezDaty->PodajDatePierwszejTransakcji(info).ToQDate(), QDate::currentDate());
    EXPECT_TRUE(info.MoznaZmienic);
}

} // namespace

namespace
{

TEST_P(OpisyKontrahentaTest, DocumentTextsByMeaningCode)
{
    Baza().ExecSQL(u"insert into Kraj (Kod, Nazwa) values ('DE', 'Niemcy')"_s);
    const int kraj = Baza().PobierzAutoId();
    auto k = Nowy();
    k->UstawNazwa(u"Firma"_s);
    k->UstawNIP(u"5260001246"_s);
    k->UstawKonto(u"PL61109010140000071219812874"_s);
    k->UstawNrDomu(u"12"_s);
    // An address of blanks alone counts as empty, so code 182 gives no text instead of a bare
    // "EMail:" label.
    k->UstawEMail(u"   "_s);
    k->UstawPesel(u"80021512345"_s);
    k->UstawTelefon(u"22 123"_s);
    k->UstawKontrKrajId(kraj);
    k->UstawPodmiotPowiazany(true);
    // Codes 5 and 211 join labelled parts with one space, and codes 7 and 155 give an empty text
    // for this record.
    struct {
        int kod;
        QString tekst;
    } przypadki[] = {
        {3, u"Firma"_s},
        {5, u"NIP: 5260001246 Tel: 22 123"_s},
        {6, u"PL61109010140000071219812874"_s},
        {145, u"12"_s},
        {153, u"Niemcy"_s},
        {174, u"DE"_s},
        {182, QString()},
        {211, u"PESEL: 80021512345 Tel: 22 123"_s},
        {251, u"1"_s},
        {7, QString()},
        {155, QString()},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(k->PodajTekstDoDokumentu(p.kod), p.tekst) << p.kod;
    // Without a telephone its label goes too, and no trailing space stays after the NIP.
    k->UstawTelefon(QString());
    EXPECT_EQ(k->PodajTekstDoDokumentu(5), u"NIP: 5260001246"_s);
    k->UstawEMail(u" a@b.pl "_s);
    EXPECT_EQ(k->PodajTekstDoDokumentu(182), u"EMail: a@b.pl"_s);
    k->UstawKontrKrajId(0);
    EXPECT_EQ(k->PodajTekstDoDokumentu(153), QString());
    // Both parts are trimmed before joining, and the space is added only between two parts that
    // are not empty.
    EXPECT_EQ(PolaczTekstySpacja(u" "_s, u" b "_s), u"b"_s);
}

} // namespace
