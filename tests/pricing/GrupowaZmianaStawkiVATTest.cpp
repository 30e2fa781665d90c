#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/WyszukiwanieDokumentow.h"
#include "framework/Liczby.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "goods/AkcjeGrupoweTowarow.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/QORGrupowaZmianaStawkiVAT.h"
#include "pricing/ui/FmQORGrupowaZmianaStawkiVAT.h"
#include "pricing/ui/RejestracjaOkienCen.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/OknoPostepuTestu.h"
#include "tests/support/RozmiarOkna.h"

#include "tests/goods/GrupowaZmianaTest.h"
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{

class GrupowaZmianaStawkiVATTest : public GrupowaZmianaTest
{
protected:
    void SetUp() override
    {
        GrupowaZmianaTest::SetUp();
        if (IsSkipped())
            return;
        for (int stawka : {2300, 800, 0, -1})
            Baza().ExecSQL(u"insert into Vat (Stawka) values (:S)"_s, {{u"S"_s, stawka}});
        Baza().ExecSQL(u"delete from Magazyn"_s);
        for (const QString& nazwa : {u"M1"_s, u"M2"_s}) {
            Baza().ExecSQL(u"insert into Magazyn (Nazwa) values (:N)"_s, {{u"N"_s, nazwa}});
            Magazyny << Baza().PobierzAutoId();
        }
    }
    void TearDown() override
    {
        TQORGrupowaZmianaStawkiVAT::UstawOkno({});
        GrupowaZmianaTest::TearDown();
    }
    void Stan(int towId, int magId, const char* stan)
    {
        Baza().ExecSQL(u"insert into Istw (MagId, TowId, StanMag) values (:M, :T, :S)"_s,
                       {{u"M"_s, magId}, {u"T"_s, towId}, {u"S"_s, QString::fromLatin1(stan)}});
    }
    // The rows of a statement, each as its columns joined by "|".
    QStringList Wiersze(const QString& sql, const QVariantMap& parametry = {})
    {
        QStringList wynik;
        const auto kursor = Baza().GetPolaczenie().Otworz(sql, parametry);
        QVariantList w;
        while (kursor->Nastepny(w)) {
            QStringList pola;
            for (const QVariant& v : w)
                pola << (TMField::CzyNull(v) ? u"null"_s : TMField::NaTekst(v));
            wynik << pola.join(u'|');
        }
        return wynik;
    }
    void WyczyscZmiany() { Baza().ExecSQL(u"delete from Zmiana"_s); }
    // A change of the goods given, from 23 % to 8 %, on the configuration given.
    std::unique_ptr<TQORGrupowaZmianaStawkiVAT> Zmiana(TDmQORWDWykazy& wykazy,
                                                       const TMacSetOfIntegers& towary)
    {
        auto zmiana = std::make_unique<TQORGrupowaZmianaStawkiVAT>(wykazy, &towary, -1);
        zmiana->AnalizujBlokady(Postep);
        zmiana->NowaStawka = 800;
        zmiana->DataDok = TDateTime::Now().Date();
        return zmiana;
    }

    QList<int> Magazyny;
};

TRELVO_NA_OBU_SILNIKACH(GrupowaZmianaStawkiVATTest);

// Which marked goods may change their rate: in a shop, head office's rate control by the mode of field group
// 0 and the two price locks, only for goods with a central code; goods verified by the outside head office;
// goods sent to devices while the till lock is on. The start-rate list takes every rate the goods have.
TEST_P(GrupowaZmianaStawkiVATTest, LockAnalysisLeavesTheGoodsThatMayChange)
{
    const int wolny = DodajTowar(u"1"_s, {{u"CKU"_s, u"C1"_s}, {u"Stawka"_s, 500}});
    const int zBlokZmian =
        DodajTowar(u"2"_s, {{u"CKU"_s, u"C2"_s}, {u"BlokZmian"_s, 1}, {u"Stawka"_s, 2300}});
    const int zBlokCenyZak = DodajTowar(u"3"_s, {{u"CKU"_s, u"C3"_s}, {u"BlokCenyZak"_s, 1}});
    const int lokalny = DodajTowar(u"4"_s, {{u"BlokCenSp"_s, 1}, {u"BlokZmian"_s, 1}, {u"Stawka"_s, 800}});
    const int naKasie = DodajTowar(u"5"_s);
    const int nieWyslany = DodajTowar(u"6"_s);
    Baza().ExecSQL(u"insert into KasTow (KasaId, TowId, FlagaExp) values (1, :A, 0), (1, :B, -1)"_s,
                   {{u"A"_s, naKasie}, {u"B"_s, nieWyslany}});
    TMacSetOfIntegers zaznaczone;
    for (int id : {wolny, zBlokZmian, zBlokCenyZak, lokalny, naKasie, nieWyslany})
        zaznaczone.Add(id);

    const struct {
        const char* Tryb;
        bool WSklepie;
        bool BlokadaStawki;
        std::vector<int> Zostaja;
        int ZCentrali, NaUrzadzeniach;
    } przypadki[] = {
        {"0", true, true, {wolny, zBlokZmian, lokalny, nieWyslany}, 1, 1},
        {"1", true, false, {wolny, lokalny, naKasie, nieWyslany}, 2, 0},
        {"2", true, false, {lokalny, naKasie, nieWyslany}, 3, 0},
        {"2", false, false, zaznaczone.Values(), 0, 0},
    };
    for (const auto& p : przypadki) {
        UstawKonfiguracje(u"ReplTow"_s, u"StawkaVat"_s, QString::fromLatin1(p.Tryb));
        UstawKonfiguracje(u"Wykazy"_s, u"BlokadaStawki"_s, p.BlokadaStawki ? u"1"_s : u"0"_s);
        auto sklep = Sklep();
        TDmQORWDWykazy& wykazy = p.WSklepie ? *sklep : Wykazy();
        TQORGrupowaZmianaStawkiVAT zmiana(wykazy, &zaznaczone, zBlokZmian);
        zmiana.AnalizujBlokady(Postep);
        EXPECT_EQ(zmiana.ZbiorRoboczy.Values(), p.Zostaja) << p.Tryb << p.WSklepie;
        EXPECT_EQ(zmiana.ZablokowaneZCentrali, p.ZCentrali) << p.Tryb << p.WSklepie;
        EXPECT_EQ(zmiana.WyslaneNaUrzadzenia, p.NaUrzadzeniach) << p.Tryb << p.WSklepie;
        EXPECT_TRUE(zmiana.StawkiPoczatkowe.CzyZawiera(500));
        EXPECT_FALSE(zmiana.NoweStawki.CzyZawiera(500));
        EXPECT_EQ(zmiana.DomyslnaStawkaPocz, 2300);
    }
    // The current goods item outside the marked ones keeps the default start rate.
    TQORGrupowaZmianaStawkiVAT zmiana(Wykazy(), &zaznaczone, 999);
    zmiana.AnalizujBlokady(Postep);
    EXPECT_EQ(zmiana.DomyslnaStawkaPocz, 2200);
}

// A stored rate outside -1 .. 10000 is read as the nearest rate there is.
TEST_P(GrupowaZmianaStawkiVATTest, RatesOutOfRangeAreReadAsTheNearestRate)
{
    const int zaWysoka = DodajTowar(u"1"_s, {{u"Stawka"_s, 12000}});
    const int zaNiska = DodajTowar(u"2"_s, {{u"Stawka"_s, -5}});
    TMacSetOfIntegers zaznaczone;
    zaznaczone.Add(zaWysoka);
    zaznaczone.Add(zaNiska);
    TQORGrupowaZmianaStawkiVAT zmiana(Wykazy(), &zaznaczone, zaWysoka);
    zmiana.AnalizujBlokady(Postep);
    for (const auto& [zapisana, odczytana] : {std::pair{12000, 10000}, std::pair{-5, -1}}) {
        EXPECT_TRUE(zmiana.StawkiPoczatkowe.CzyZawiera(odczytana)) << zapisana;
        EXPECT_FALSE(zmiana.StawkiPoczatkowe.CzyZawiera(zapisana)) << zapisana;
    }
    EXPECT_EQ(zmiana.DomyslnaStawkaPocz, 10000);
}

// A goods item that the outside head-office system marked as verified (a fourth field of its mark beginning
// with T or t) keeps its rate, but only while the exchange is on and that system manages goods.
TEST_P(GrupowaZmianaStawkiVATTest, GoodsVerifiedByTheOutsideHeadOfficeKeepTheirRate)
{
    TMacSetOfIntegers zaznaczone;
    std::map<int, bool> zablokowany;
    for (const auto& [znacznik, blokuje] : {std::pair{"O;20260101;C;T;C", true}, {"Z;20260101;L;t", true},
                                           {"O;20260101;C", false}, {"O;20260101;C;N;C", false},
                                           {"O;20260101;C;;T", false}}) {
        const int id = DodajTowar(QString::number(zaznaczone.GetCount() + 1));
        Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst) values (:T, 10, :Z)"_s,
                       {{u"T"_s, id}, {u"Z"_s, QString::fromLatin1(znacznik)}});
        zaznaczone.Add(id);
        zablokowany[id] = blokuje;
    }
    const struct {
        const char* Wymiana;
        const char* ZarzTowK;
        bool Blokuje;
    } przypadki[] = {{"1", "1", true}, {"0", "1", false}, {"1", "0", false}};
    for (const auto& p : przypadki) {
        Baza().ZapiszWartoscKonfiguracji(u"KontrolaCentralna"_s, u"ZarzTowK"_s, QString::fromLatin1(p.ZarzTowK));
        UstawKonfiguracje(u"KontrolaCentralna"_s, u"WymianaZCentrala"_s, QString::fromLatin1(p.Wymiana));
        TQORGrupowaZmianaStawkiVAT zmiana(Wykazy(), &zaznaczone, -1);
        zmiana.AnalizujBlokady(Postep);
        for (const auto& [id, blokuje] : zablokowany)
            EXPECT_EQ(zmiana.ZbiorRoboczy.Contains(id), !(blokuje && p.Blokuje)) << p.Wymiana << p.ZarzTowK << id;
        EXPECT_EQ(zmiana.ZablokowaneZCentrali, p.Blokuje ? 2 : 0) << p.Wymiana << p.ZarzTowK;
    }
}

// Every kind of lock is told, and with nothing left the entry ends before the dialog.
TEST_P(GrupowaZmianaStawkiVATTest, EveryGoodsLockedEndsBeforeTheDialog)
{
    const int zCentrali = DodajTowar(u"1"_s, {{u"CKU"_s, u"C1"_s}, {u"BlokCenSp"_s, 1}});
    const int naKasie = DodajTowar(u"2"_s);
    Baza().ExecSQL(u"insert into KasTow (KasaId, TowId, FlagaExp) values (1, :A, 0)"_s, {{u"A"_s, naKasie}});
    UstawKonfiguracje(u"Wykazy"_s, u"BlokadaStawki"_s, u"1"_s);
    auto sklep = Sklep();
    bool okno = false;
    TQORGrupowaZmianaStawkiVAT::UstawOkno([&](TQORGrupowaZmianaStawkiVAT&) { return okno = true; });
    TMacSetOfIntegers zaznaczone;
    zaznaczone.Add(zCentrali);
    zaznaczone.Add(naKasie);
    EXPECT_THROW(OtworzGrupowaZmianeStawkiVAT(sklep.get(), zaznaczone, -1), EQORPrzerwanie);
    EXPECT_FALSE(okno);
    ASSERT_EQ(Komunikaty.size(), 3u);
    EXPECT_EQ(Komunikaty[0].Tytul, u"Towary z centralną blokadą stawki VAT"_s);
    EXPECT_TRUE(Komunikaty[0].Tekst.startsWith(u"Znaleziono towary, dla których centrala sieci narzuca"_s));
    EXPECT_EQ(Komunikaty[1].Tytul, u"Towary wysłane na urządzenia ze starą stawką VAT"_s);
    EXPECT_EQ(Komunikaty[2].Tekst, u"Wszystkie wybrane towary mają zablokowaną zmianę stawki VAT."_s);
    EXPECT_EQ(Komunikaty[2].Tytul, u"Grupowa zmiana stawki VAT"_s);

    Komunikaty.clear();
    EXPECT_FALSE(OtworzGrupowaZmianeStawkiVAT(sklep.get(), TMacSetOfIntegers(), -1));
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_EQ(Komunikaty[0].Tekst, u"Nie zaznaczono ani jednego towaru."_s);
}

// The run keeps gross prices where asked, keeps a stored regular price record apart from the card's prices,
// registers each change and writes two lines per goods item into a summed document of every warehouse, with
// the stock of the moment and 0 for goods that keep none.
TEST_P(GrupowaZmianaStawkiVATTest, RunChangesRatesAndWritesSummedDocuments)
{
    const int m1 = Magazyny[0], m2 = Magazyny[1];
    const int zwykly = DodajTowar(u"1"_s, {{u"Stawka"_s, 2300},
                                           {u"CenaEw"_s, 5},
                                           {u"CenaDet"_s, 10},
                                           {u"CenaHurt"_s, 8},
                                           {u"CenaDod"_s, 0},
                                           {u"CenaNoc"_s, 9}});
    const int zeStarymi = DodajTowar(u"2"_s, {{u"Stawka"_s, 2300}, {u"CenaEw"_s, 5}, {u"CenaDet"_s, 10}});
    Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst) values (:T, 2, '7;C;20;20;20;20')"_s,
                   {{u"T"_s, zeStarymi}});
    const int usluga = DodajTowar(u"3"_s, {{u"Stawka"_s, 2300}, {u"TypTowaru"_s, 2}, {u"CenaDet"_s, 1}});
    const int juzMa = DodajTowar(u"4"_s, {{u"Stawka"_s, 800}});
    Stan(zwykly, m1, "3");
    Stan(zwykly, m2, "-2");
    Stan(zeStarymi, m1, "1");
    Stan(usluga, m1, "5");
    TMacSetOfIntegers zaznaczone;
    for (int id : {zwykly, zeStarymi, usluga, juzMa})
        zaznaczone.Add(id);
    WyczyscZmiany();

    auto zmiana = Zmiana(Wykazy(), zaznaczone);
    zmiana->ZachowajSpBrutto = true;
    zmiana->ZmienStawki(Postep);
    EXPECT_EQ(zmiana->Zmieniono, 3);
    EXPECT_EQ(zmiana->PominietoTaSama, 1);
    EXPECT_EQ(Wiersze(u"select TowId, Stawka, CenaEw, CenaDet, CenaHurt, CenaDod, CenaNoc from Towar "
                      "where TowId in (1, 2) order by TowId"_s)
                  .replaceInStrings(u".0000"_s, QString()),
              (QStringList{u"%1|800|5|11.3889|9.1111|0|10.25"_s.arg(zwykly),
                           u"%1|800|5|10|0|0|0"_s.arg(zeStarymi)}));
    EXPECT_EQ(Wiersze(u"select Tekst from Notatki where Kolejnosc = 2"_s),
              QStringList{u"7;C;22.7778;22.7778;22.7778;22.7778"_s});
    EXPECT_EQ(Zmiany(9), (QStringList{u"102:%1:z 23 na 8 /ZN /SBA"_s.arg(zwykly),
                                      u"102:%1:z 23 na 8 /ZN /SBS"_s.arg(zeStarymi),
                                      u"102:%1:z 23 na 8 /ZN /SBA"_s.arg(usluga)}));

    ASSERT_EQ(zmiana->Dokumenty.size(), 2u);
    EXPECT_EQ(Wiersze(u"select MagId, TypDok, Opcja2, Opcja8, PoziomCen from Dok order by DokId"_s),
              (QStringList{u"%1|100|0|1|5"_s.arg(m1), u"%1|100|0|1|5"_s.arg(m2)}));
    // The old state's line, then the new one's; the second goods item's lines carry its recalculated price.
    EXPECT_EQ(Wiersze(u"select DokId, Kolejnosc, TowId, TypPoz, IloscPlus, Stawka, CenaDet from PozDok "
                      "order by DokId, Kolejnosc"_s)
                  .replaceInStrings(u".0000"_s, QString()),
              (QStringList{
                  u"%1|0|%2|4|3|2300|10"_s.arg(zmiana->Dokumenty[0]).arg(zwykly),
                  u"%1|1|%2|1|3|800|11.3889"_s.arg(zmiana->Dokumenty[0]).arg(zwykly),
                  u"%1|2|%2|4|1|2300|10"_s.arg(zmiana->Dokumenty[0]).arg(zeStarymi),
                  u"%1|3|%2|1|1|800|11.3889"_s.arg(zmiana->Dokumenty[0]).arg(zeStarymi),
                  u"%1|4|%2|4|0|2300|1"_s.arg(zmiana->Dokumenty[0]).arg(usluga),
                  u"%1|5|%2|1|0|800|1.1389"_s.arg(zmiana->Dokumenty[0]).arg(usluga),
                  u"%1|0|%2|4|-2|2300|10"_s.arg(zmiana->Dokumenty[1]).arg(zwykly),
                  u"%1|1|%2|1|-2|800|11.3889"_s.arg(zmiana->Dokumenty[1]).arg(zwykly),
              }));
    EXPECT_EQ(zmiana->PodajRaport(true),
              u"Operacja zakończona.\r\nZmieniono stawkę na 8 % dla tylu towarów: 3.\r\n"
              "Tyle towarów pominięto: 1 bo już miały stawkę 8 %.\r\nNaprawiono wpisów HZC: 0.\r\n"_s);
}

// A recalculated price beyond what a price column holds stops the change at that goods item, with the limit's
// error inside; its batch goes back.
TEST_P(GrupowaZmianaStawkiVATTest, APriceBeyondTheLimitStopsTheChange)
{
    const int maly = DodajTowar(u"1"_s, {{u"Stawka"_s, 2300}, {u"CenaDet"_s, 10}});
    const int duzy = DodajTowar(
        u"2"_s, {{u"Stawka"_s, 2300}, {u"CenaDet"_s, 10}, {u"CenaHurt"_s, QVariant::fromValue(LimitZapisu)}});
    Stan(maly, Magazyny[0], "1");
    TMacSetOfIntegers zaznaczone;
    for (int id : {maly, duzy})
        zaznaczone.Add(id);
    auto zmiana = Zmiana(Wykazy(), zaznaczone);
    zmiana->ZachowajSpBrutto = true;
    try {
        zmiana->ZmienStawki(Postep);
        ADD_FAILURE() << "no error";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2046);
        EXPECT_EQ(e.PodajTekstDodatkowy(), u"[Id = %1] 2"_s.arg(duzy));
        EXPECT_EQ(e.MacInnerMessage(), EQORWDError(2006).MacMessage());
    }
    EXPECT_EQ(Wiersze(u"select Stawka from Towar order by TowId"_s), (QStringList{u"2300"_s, u"2300"_s}));
    EXPECT_EQ(Otworz(u"select CenaHurt from Towar where TowId = :T"_s, {{u"T"_s, duzy}})
                  ->FieldByName(u"CenaHurt"_s)
                  .GetAsCurrency(),
              LimitZapisu);
}

// Goods change in batches of 100, each committed with its lines: 100 goods flush once, 101 twice. A stop
// after a batch keeps it with its lines in unsummed documents and warns of it; a stop before any goods
// changed leaves the documents summed and closed, with no warning. The entry runs the service password,
// and the gross schedule entries that the change touched are repaired at the end.
TEST_P(GrupowaZmianaStawkiVATTest, BatchesStopsAndScheduleRepair)
{
    Towary(101, u"Stawka"_s, 2300);
    Baza().ExecSQL(u"insert into Istw (MagId, TowId, StanMag) select :M, TowId, 2 from Towar"_s,
                   {{u"M"_s, Magazyny[0]}});
    Baza().ExecSQL(u"update Towar set CenaDet = 10"_s);
    for (const int ile : {100, 101}) {
        const TMacSetOfIntegers zaznaczone = Zbior(1, ile);
        auto zmiana = Zmiana(Wykazy(), zaznaczone);
        Baza().ExecSQL(u"update Towar set Stawka = 2300"_s);
        Postep.Pytania = 0;
        zmiana->ZmienStawki(Postep);
        EXPECT_EQ(zmiana->Zmieniono, ile);
        // The read, then one stop check per flush.
        EXPECT_EQ(Postep.Pytania, ile == 100 ? 2 : 3);
        EXPECT_EQ(Liczba(u"select count(*) from PozDok where DokId = :D"_s, {{u"D"_s, zmiana->Dokumenty[0]}}),
                  2 * ile);
    }
    // A gross entry's line without a stored rate takes the old rate first, so its repair keeps its gross.
    auto wpis = TDmQORWDBase::Utworz<TDmQORHarmWpis>(nullptr, &Wykazy());
    wpis->UstawCenyBrutto(true);
    wpis->DodajTowar(1, -1);
    const int harmId = wpis->Zapisz();
    Baza().ExecSQL(u"update HarmCeny set Stawka = null, CenaDet = 10"_s);
    Baza().ExecSQL(u"update Towar set Stawka = 2300"_s);
    const TMacSetOfIntegers jeden = Zbior(1, 1);
    auto zmiana = Zmiana(Wykazy(), jeden);
    zmiana->ZmienStawki(Postep);
    EXPECT_EQ(zmiana->NaprawionoHZC, 1);
    EXPECT_EQ(Postep.Linie3.last(), u"Naprawa wpisu id = %1 (1/1)"_s.arg(harmId));
    EXPECT_EQ(Wiersze(u"select Stawka, CenaDet from HarmCeny where HarmId = %1"_s.arg(harmId))
                  .replaceInStrings(u".0000"_s, QString()),
              QStringList{u"800|11.3889"_s});
    EXPECT_TRUE(zmiana->PodajRaport(true).endsWith(u"Naprawiono wpisów HZC: 1.\r\n"_s));
    Baza().ExecSQL(u"delete from PozDok"_s);
    Baza().ExecSQL(u"delete from Dok"_s);

    const struct {
        int PrzerwijPrzy;
        int Zmienione;
        int Opcja2;
    } przypadki[] = {{2, 100, 1}, {1, 0, 1}};
    for (const auto& p : przypadki) {
        Baza().ExecSQL(u"update Towar set Stawka = 2300"_s);
        const TMacSetOfIntegers zaznaczone = Zbior(1, 101);
        auto zmiana = Zmiana(Wykazy(), zaznaczone);
        Komunikaty.clear();
        Weryfikacje = 0;
        Postep.Pytania = 0;
        Postep.PrzerwijPrzy = p.PrzerwijPrzy;
        zmiana->Wykonaj();
        Postep.PrzerwijPrzy = -1;
        EXPECT_EQ(Weryfikacje, 1);
        EXPECT_EQ(Liczba(u"select count(*) from Towar where Stawka = 800"_s), p.Zmienione);
        for (int dokId : zmiana->Dokumenty) {
            EXPECT_EQ(Liczba(u"select Opcja2 from Dok where DokId = :D"_s, {{u"D"_s, dokId}}), p.Opcja2);
            Baza().ExecSQL(u"delete from PozDok where DokId = :D"_s, {{u"D"_s, dokId}});
            Baza().ExecSQL(u"delete from Dok where DokId = :D"_s, {{u"D"_s, dokId}});
        }
        ASSERT_FALSE(Komunikaty.empty());
        EXPECT_TRUE(Komunikaty[0].Tekst.startsWith(
            u"Operacja została przerwana!\r\nZmieniono stawkę na 8 % dla tylu towarów: %1.\r\n"_s.arg(
                p.Zmienione)))
            << Komunikaty[0].Tekst.toStdString();
        EXPECT_EQ(Komunikaty.size(), p.Zmienione > 0 ? 2u : 1u);
        if (p.Zmienione > 0) {
            EXPECT_TRUE(Komunikaty.back().Tekst.startsWith(
                u"Ponieważ operacja została przerwana, informacja w bazie może być niespójna.\r\n"_s));
        }
    }
}

// A head office with the shops' documents kept in its warehouses writes no document in a shop's warehouse,
// recalculates the shops' imposed prices and stamps the batch for shops and tills; the start-rate filter
// passes over goods of another rate and the report tells them.
TEST_P(GrupowaZmianaStawkiVATTest, HeadOfficeShopsAndStartRateFilter)
{
    const int m1 = Magazyny[0], m2 = Magazyny[1];
    const int a = DodajTowar(u"1"_s, {{u"Stawka"_s, 2300}, {u"CenaDet"_s, 10}});
    const int b = DodajTowar(u"2"_s, {{u"Stawka"_s, 500}});
    Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu, MagId) values (4, 1, :M)"_s, {{u"M"_s, m2}});
    Baza().ExecSQL(
        u"insert into SklepFlagi (SklepId, TowId, NarzCenaDet, NarzCenaHurt) values (4, :T, 20, null)"_s,
        {{u"T"_s, a}});
    Baza().ExecSQL(u"insert into KasTow (KasaId, TowId, FlagaExp, ZmianyInne) values (1, :T, 0, 0)"_s,
                   {{u"T"_s, a}});
    UstawKonfiguracje(u"Centrala"_s, u"DokumentySklepoweDoMagazynow"_s, u"1"_s);
    UstawKonfiguracje(u"Wykazy"_s, u"BlokadaStawki"_s, u"0"_s);
    auto centrala = Centrala();
    TMacSetOfIntegers zaznaczone;
    zaznaczone.Add(a);
    zaznaczone.Add(b);
    auto zmiana = Zmiana(*centrala, zaznaczone);
    zmiana->ZachowajSpBrutto = true;
    zmiana->FiltrStawkiPocz = true;
    zmiana->StawkaPocz = 2300;
    zmiana->ZmienStawki(Postep);
    EXPECT_EQ(Wiersze(u"select MagId from Dok"_s), QStringList{QString::number(m1)});
    EXPECT_EQ(Wiersze(u"select NarzCenaDet, NarzCenaHurt, ZmianaIstotna is not null from SklepFlagi"_s)
                  .replaceInStrings(u".0000"_s, QString()),
              QStringList{u"22.7778|null|1"_s});
    EXPECT_EQ(Liczba(u"select ZmianyInne from KasTow"_s), 1);
    EXPECT_EQ(Liczba(u"select Stawka from Towar where TowId = :T"_s, {{u"T"_s, b}}), 500);
    EXPECT_EQ(zmiana->PodajRaport(true),
              u"Operacja zakończona.\r\nZmieniono stawkę na 8 % dla tylu towarów: 1.\r\n"
              "Tyle towarów pominięto: 1 bo nie miały stawki 23 %.\r\n"
              "Tyle towarów pominięto: 0 bo już miały stawkę 8 %.\r\nNaprawiono wpisów HZC: 0.\r\n"_s);
}

// A database that manages its shops' prices remotely keeps the gross of the imposed sale prices only, and with
// different prices per shop each warehouse's lines carry that shop's imposed retail price, 0 where it has none.
TEST_P(GrupowaZmianaStawkiVATTest, RemotePriceManagementGivesEachWarehouseItsShopsPrice)
{
    const int a = DodajTowar(u"1"_s, {{u"Stawka"_s, 2300}, {u"CenaDet"_s, 10}});
    for (int magId : Magazyny)
        Stan(a, magId, "3");
    Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu, MagId) values (4, 1, :M1), (5, 2, :M2)"_s,
                   {{u"M1"_s, Magazyny[0]}, {u"M2"_s, Magazyny[1]}});
    Baza().ExecSQL(u"insert into SklepFlagi (SklepId, TowId, NarzCenaZak, NarzCenaDet) values (4, :T, 5, 20), "
                   "(5, :T, 5, null)"_s,
                   {{u"T"_s, a}});
    UstawKonfiguracje(u"Sprzedaz"_s, u"SprzedazRozneCenyNaSklepy"_s, u"1"_s);
    Ustawienia::Instalacji()->setValue(u"Instalacja/ZdalneZarzadzanieCenami"_s, true);
    auto zdalne = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    zdalne->WczytajWszystkieGrupy();
    Ustawienia::Instalacji()->remove(u"Instalacja/ZdalneZarzadzanieCenami"_s);
    ASSERT_TRUE(zdalne->CzyZdalneZarzadzanieCenami());
    TMacSetOfIntegers zaznaczone;
    zaznaczone.Add(a);
    auto zmiana = Zmiana(*zdalne, zaznaczone);
    zmiana->ZachowajZakBrutto = true;
    zmiana->ZachowajSpBrutto = true;
    zmiana->ZmienStawki(Postep);
    EXPECT_EQ(Wiersze(u"select SklepId, NarzCenaZak, NarzCenaDet, ZmianaIstotna is not null from SklepFlagi "
                      "order by SklepId"_s)
                  .replaceInStrings(u".0000"_s, QString()),
              (QStringList{u"4|5|22.7778|1"_s, u"5|5|null|0"_s}));
    EXPECT_EQ(Wiersze(u"select Dok.MagId, PozDok.TypPoz, PozDok.CenaDet from PozDok join Dok on Dok.DokId = "
                      "PozDok.DokId order by Dok.MagId, PozDok.Kolejnosc"_s)
                  .replaceInStrings(u".0000"_s, QString()),
              (QStringList{u"%1|4|20"_s.arg(Magazyny[0]), u"%1|1|22.7778"_s.arg(Magazyny[0]),
                           u"%1|4|0"_s.arg(Magazyny[1]), u"%1|1|0"_s.arg(Magazyny[1])}));
}

// The goods list's menu item runs the change.
TEST_P(GrupowaZmianaStawkiVATTest, GoodsListItemRunsTheChange)
{
    const int a = DodajTowar(u"1"_s, {{u"Stawka"_s, 2300}});
    const int b = DodajTowar(u"2"_s, {{u"Stawka"_s, 0}});
    TDmQORListaTowarow::UstawOperacje(agZmianaStawkiVAT, {});
    ZarejestrujOknaCen();
    const auto operacja = TDmQORListaTowarow::PodajOperacje(agZmianaStawkiVAT);
    ASSERT_TRUE(operacja);
    int domyslna = -1;
    TQORGrupowaZmianaStawkiVAT::UstawOkno([&](TQORGrupowaZmianaStawkiVAT& z) {
        domyslna = z.DomyslnaStawkaPocz;
        z.NowaStawka = 800;
        z.DataDok = TDateTime::Now().Date();
        return true;
    });
    auto lista = Lista();
    lista->ZaznaczoneTowary.Add(a);
    lista->ZaznaczoneTowary.Add(b);
    // The dialog starts from the rate of the first marked goods in list order.
    lista->PierwszyZaznaczony = b;
    operacja(*lista);
    EXPECT_EQ(domyslna, 0);
    EXPECT_EQ(Liczba(u"select Stawka from Towar where TowId = :T"_s, {{u"T"_s, a}}), 800);
    EXPECT_EQ(Komunikaty.back().Tytul, u"Grupowa zmiana stawki VAT"_s);
    EXPECT_TRUE(Komunikaty.back().Tekst.startsWith(u"Operacja zakończona.\r\n"_s));
}

// The dialog offscreen: counts, the default start rate, the refusals that leave it open, the question worded
// by the number of goods, and the options it leaves in the change; the date is parameter 608 or today; at a
// chain's head office the price options follow parameters 468 and 469 and cannot be changed.
TEST_P(GrupowaZmianaStawkiVATTest, DialogChecksChoicesAndFillsTheChange)
{
    using OknaTestowe::PodczasOkna;
    const int a = DodajTowar(u"1"_s, {{u"Stawka"_s, 800}});
    const int b = DodajTowar(u"2"_s, {{u"Stawka"_s, 2300}});
    TMacSetOfIntegers zaznaczone;
    zaznaczone.Add(a);
    zaznaczone.Add(b);
    UstawKonfiguracje(u"Inne"_s, u"DataZmianyStawekVAT"_s, u"2026-12-01"_s);
    TQORGrupowaZmianaStawkiVAT zmiana(Wykazy(), &zaznaczone, b);
    zmiana.AnalizujBlokady(Postep);
    zmiana.ZbiorRoboczy.Remove(a);
    Komunikaty.clear();
    Odpowiedzi = {1, 7, 6};
    PodczasOkna<TFmQORGrupowaZmianaStawkiVAT>([&](TFmQORGrupowaZmianaStawkiVAT& okno) {
        ZachowajZdjecie(okno, u"gzsv"_s);
        EXPECT_EQ(okno.MEdTowarow->text(), u"2"_s);
        EXPECT_EQ(okno.MEdBezBlokady->text(), u"1"_s);
        EXPECT_FALSE(okno.CbStawkaPocz->isEnabled());
        EXPECT_EQ(okno.CbStawkaPocz->currentText(), u"23 %"_s);
        EXPECT_FALSE(okno.PanKomunikat2->isVisible());
        EXPECT_TRUE(okno.CbCenyZakBrutto->isEnabled());
        EXPECT_EQ(okno.DtpDataDok->date(), QDate(2026, 12, 1));
        TMStatusButton& ok = okno.PodajStatBar()->ButtonByName(u"OK"_s);
        okno.RbStawkaPoczWybrana->click();
        EXPECT_TRUE(okno.CbStawkaPocz->isEnabled());
        okno.CbStawka->setCurrentIndex(okno.CbStawka->findText(u"23 %"_s));
        ok.DoClick();
        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(Komunikaty.back().Tekst, u"Wybrano identyczne stawki: początkową i nową"_s);
        okno.CbStawka->setCurrentIndex(okno.CbStawka->findText(u"8 %"_s));
        okno.CbCenySpBrutto->setCurrentIndex(1);
        // No to the question leaves the dialog open; Yes closes it.
        ok.DoClick();
        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(Komunikaty.back().Tekst,
                  u"Czy ustawić teraz stawkę VAT na wartość 8 %\r\ndla 1 towaru zgodnie "
                  "z wybranymi opcjami?"_s);
        EXPECT_EQ(Komunikaty.back().Flagi, 292);
        ok.DoClick();
    });
    EXPECT_TRUE(TFmQORGrupowaZmianaStawkiVAT::Pokaz(zmiana));
    EXPECT_EQ(zmiana.NowaStawka, 800);
    EXPECT_TRUE(zmiana.FiltrStawkiPocz);
    EXPECT_EQ(zmiana.StawkaPocz, 2300);
    EXPECT_TRUE(zmiana.ZachowajSpBrutto);
    EXPECT_EQ(zmiana.DataDok.ToQDate(), QDate(2026, 12, 1));
    EXPECT_EQ(TQORGrupowaZmianaStawkiVAT::SlowoTowarow(2), u" towarów"_s);

    // Head office: the options by 468 and 469, fixed; today's date by 467 = 2. An empty VAT table offers no
    // new rate.
    UstawKonfiguracje(u"Centrala"_s, u"ReplZmianaVatZachowajZakBrutto"_s, u"1"_s);
    UstawKonfiguracje(u"Centrala"_s, u"ReplZmianaVatZachowajSpBrutto"_s, u"0"_s);
    UstawKonfiguracje(u"Centrala"_s, u"AutomatyczneDokZmianyStawekVat"_s, u"2"_s);
    // Where the price-list service keeps the central price lists, the change belongs there: OK is refused.
    UstawKonfiguracje(u"Centrala"_s, u"URLTalvexow"_s, u"https://cenniki.example"_s);
    {
        auto zSerwisem = Centrala();
        TQORGrupowaZmianaStawkiVAT zmianaWSerwisie(*zSerwisem, &zaznaczone, -1);
        zmianaWSerwisie.AnalizujBlokady(Postep);
        Komunikaty.clear();
        PodczasOkna<TFmQORGrupowaZmianaStawkiVAT>([&](TFmQORGrupowaZmianaStawkiVAT& okno) {
            okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
            EXPECT_TRUE(okno.isVisible());
            EXPECT_EQ(Komunikaty.size(), 1u);
            EXPECT_EQ(Komunikaty.back().Tekst,
                      u"W tej instalacji zmiana stawek VAT powinna być przeprowadzana przy pomocy Talvexów"_s);
            EXPECT_EQ(Komunikaty.back().Tytul, u"Operacja zablokowana"_s);
            okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
        });
        EXPECT_FALSE(TFmQORGrupowaZmianaStawkiVAT::Pokaz(zmianaWSerwisie));
    }
    UstawKonfiguracje(u"Centrala"_s, u"URLTalvexow"_s, QString());
    Baza().ExecSQL(u"delete from Vat"_s);
    auto centrala = Centrala();
    TQORGrupowaZmianaStawkiVAT wCentrali(*centrala, &zaznaczone, -1);
    wCentrali.AnalizujBlokady(Postep);
    PodczasOkna<TFmQORGrupowaZmianaStawkiVAT>([&](TFmQORGrupowaZmianaStawkiVAT& okno) {
        ZachowajZdjecie(okno, u"gzsv_centrala"_s);
        EXPECT_TRUE(okno.PanKomunikat2->isVisible());
        EXPECT_FALSE(okno.CbCenyZakBrutto->isEnabled());
        EXPECT_EQ(okno.CbCenyZakBrutto->currentIndex(), 1);
        EXPECT_EQ(okno.CbCenySpBrutto->currentIndex(), 0);
        EXPECT_EQ(okno.DtpDataDok->date(), QDate::currentDate());
        EXPECT_EQ(okno.CbStawka->count(), 0);
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        EXPECT_EQ(Komunikaty.back().Tekst, u"Nie wybrano stawki"_s);
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(TFmQORGrupowaZmianaStawkiVAT::Pokaz(wCentrali));
}

// Behind the real progress window the analysis and the run go to its worker, while every message, the
// dialog and the service password stay in the window thread; the run still changes the goods and sums the
// documents on the shared connection.
TEST_P(GrupowaZmianaStawkiVATTest, RealProgressWindowKeepsMessagesInTheWindowThread)
{
    const int a = DodajTowar(u"1"_s, {{u"Stawka"_s, 2300}, {u"CenaDet"_s, 10}});
    Stan(a, Magazyny[0], "4");
    const TOknoPostepuTestu oknoPostepu;
    std::set<QThread*> watki;
    TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int flagi) {
        watki.insert(QThread::currentThread());
        Komunikaty.push_back({tekst, tytul, flagi});
        return 6;
    });
    TDmQORListaTowarow::UstawWeryfikacjeHasla(
        [&](TQORBazaDanych&, int, bool) { watki.insert(QThread::currentThread()); });
    TQORGrupowaZmianaStawkiVAT::UstawOkno([&](TQORGrupowaZmianaStawkiVAT& z) {
        watki.insert(QThread::currentThread());
        z.NowaStawka = 800;
        z.ZachowajSpBrutto = true;
        z.DataDok = TDateTime::Today();
        return true;
    });
    TMacSetOfIntegers zaznaczone;
    zaznaczone.Add(a);
    EXPECT_TRUE(OtworzGrupowaZmianeStawkiVAT(&Wykazy(), zaznaczone, a));
    EXPECT_EQ(watki, std::set<QThread*>{QThread::currentThread()});
    ASSERT_FALSE(Komunikaty.empty());
    EXPECT_TRUE(Komunikaty.back().Tekst.startsWith(u"Operacja zakończona.\r\n"_s))
        << Komunikaty.back().Tekst.toStdString();
    EXPECT_EQ(Wiersze(u"select Stawka, CenaDet from Towar"_s).replaceInStrings(u".0000"_s, QString()),
              QStringList{u"800|11.3889"_s});
    EXPECT_EQ(Wiersze(u"select Opcja2, count(*) from Dok join PozDok on PozDok.DokId = Dok.DokId "
                      "group by Dok.DokId, Opcja2"_s),
              QStringList{u"0|2"_s});
}

// With work with lots in force and a profile that settles lots while the period is open, both lines carry
// the remaining quantity of the goods item's open lots, not the stock; the documents are still summed and
// settled (which sets the lines' warehouse prices from the lots).
TEST_P(GrupowaZmianaStawkiVATTest, LotsGiveTheLinesTheirQuantities)
{
    Baza().OznaczUpgrade(117);
    UstawKonfiguracje(u"ProfilePrtMag"_s, u"A00_Nazwa"_s, u"Otwarty"_s);
    UstawKonfiguracje(u"ProfilePrtMag"_s, u"A00_PartieWOkresieOtwartym"_s, u"1"_s);
    const int a = DodajTowar(u"1"_s, {{u"Stawka"_s, 2300}, {u"CenaEw"_s, 5}, {u"CenaDet"_s, 10}});
    Stan(a, Magazyny[0], "9");
    for (const auto& [pmId, status, pozostalo] : {std::tuple{1, 1, 4}, {2, 1, 3}, {3, 0, 5}})
        Baza().ExecSQL(
            u"insert into PrtMag (TowId, PMId, MagId, Status, Pozostalo) values (:T, :P, :M, :S, :R)"_s,
            {{u"T"_s, a}, {u"P"_s, pmId}, {u"M"_s, Magazyny[0]}, {u"S"_s, status}, {u"R"_s, pozostalo}});
    TMacSetOfIntegers zaznaczone;
    zaznaczone.Add(a);
    auto zmiana = Zmiana(Wykazy(), zaznaczone);
    ASSERT_TRUE(Wykazy().CzyPracaZPartiami());
    zmiana->ZmienStawki(Postep);
    EXPECT_EQ(Wiersze(u"select TypPoz, IloscPlus, Stawka from PozDok order by Kolejnosc"_s)
                  .replaceInStrings(u".0000"_s, QString()),
              (QStringList{u"4|7|2300"_s, u"1|7|800"_s}));
    EXPECT_EQ(Liczba(u"select count(*) from Dok where Opcja2 = 0"_s), 2);
}

// A plan of VAT changes (type 126) dated as given, whose lines give the goods their rates.
int PlanZmianStawek(TDmQORWDWykazy& wykazy, int magId, TDateTime data,
                    const QList<std::pair<int, int>>& linie)
{
    auto plan = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, &wykazy);
    plan->UstawTypDok(126);
    plan->UstawMagId(magId);
    plan->UstawDate(data);
    TDmQORPozycjeDok& pozycje = *plan->PodajPozycje();
    for (const auto& [towId, stawka] : linie) {
        pozycje.DodajPozycje(towId);
        pozycje.UstawStawke(stawka);
    }
    return plan->Zapisz();
}

// A plan document gives each goods item of its lines the line's rate; goods without a line are passed over;
// the report counts per rate; the execution is logged (421 for this program) and summed into the plan's text
// 241; the VAT-change documents carry the plan's number. A plan of another day runs only when confirmed, and
// a document of another type is refused.
TEST_P(GrupowaZmianaStawkiVATTest, PlanDocumentGivesEachGoodsItsRate)
{
    const int a = DodajTowar(u"1"_s, {{u"Stawka"_s, 2300}});
    const int b = DodajTowar(u"2"_s, {{u"Stawka"_s, 800}});
    const int c = DodajTowar(u"3"_s, {{u"Stawka"_s, 2300}});
    const int d = DodajTowar(u"4"_s, {{u"Stawka"_s, 2300}});
    const TMacSetOfIntegers zaznaczone = Zbior(a, 4);
    const int planId =
        PlanZmianStawek(Wykazy(), Magazyny[0], TDateTime::Today(), {{a, 800}, {b, 800}, {d, 0}, {a, 500}});
    WyczyscZmiany();

    TQORGrupowaZmianaStawkiVAT zmiana(Wykazy(), &zaznaczone, -1);
    zmiana.AnalizujBlokady(Postep);
    zmiana.FiltrStawkiPocz = true;
    zmiana.StawkaPocz = 800;
    Komunikaty.clear();
    zmiana.Wykonaj(planId);
    EXPECT_EQ(Wiersze(u"select TowId, Stawka from Towar order by TowId"_s),
              (QStringList{u"%1|800"_s.arg(a), u"%1|800"_s.arg(b), u"%1|2300"_s.arg(c), u"%1|0"_s.arg(d)}));
    ASSERT_FALSE(Komunikaty.empty());
    EXPECT_EQ(Komunikaty.back().Tekst,
              u"Operacja zakończona.\r\n\r\nZmieniono stawkę na 0 % dla tylu towarów: 1.\r\n"
              "Zmieniono stawkę na 8 % dla tylu towarów: 1.\r\n\r\n"
              "Tyle towarów pominięto: 1 bo już miały stawkę 8 %.\r\nNaprawiono wpisów HZC: 0.\r\n"_s);
    EXPECT_EQ(Wiersze(u"select Tekst, TabId from Zmiana where Akcja = 421 and Tabela = 3"_s),
              QStringList{u"2/4|%1"_s.arg(planId)});
    QString tekst;
    ASSERT_TRUE(WczytajTekstDokumentu(&Wykazy(), -1, planId, 241, tekst));
    EXPECT_TRUE(tekst.startsWith(u"2/4/"_s)) << tekst.toStdString();
    ASSERT_FALSE(zmiana.Dokumenty.empty());
    QString opis;
    ASSERT_TRUE(WczytajTekstDokumentu(&Wykazy(), -1, zmiana.Dokumenty[0], 28, opis));
    EXPECT_EQ(opis, Wiersze(u"select NrDok from Dok where DokId = :D"_s, {{u"D"_s, planId}}).value(0));
    EXPECT_FALSE(zmiana.WykonywanyPlan);

    // Yesterday's plan asks first; No changes nothing.
    const int wczoraj =
        PlanZmianStawek(Wykazy(), Magazyny[0], TDateTime(TDateTime::Today().Value() - 1), {{c, 800}});
    Komunikaty.clear();
    Odpowiedzi = {7};
    EXPECT_THROW(zmiana.Wykonaj(wczoraj), EQORPrzerwanie);
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_TRUE(
        Komunikaty[0].Tekst.startsWith(u"Uwaga: data na dokumencie nie jest dzisiejsza!\r\n"
                                       "Czy na pewno zmienić teraz stawki na takie jak w tym dokumencie\r\n"
                                       "i zapisać dokumenty Zmiany stawek VAT z datą "_s));
    EXPECT_EQ(Komunikaty[0].Tytul, u"Grupowa zmiana stawek VAT"_s);
    EXPECT_EQ(Liczba(u"select Stawka from Towar where TowId = :T"_s, {{u"T"_s, c}}), 2300);

    Baza().ExecSQL(u"update Dok set TypDok = 100 where DokId = :D"_s, {{u"D"_s, wczoraj}});
    EXPECT_EQ(KodBledu([&] { zmiana.Wykonaj(wczoraj); }), 2071);
}

// The rates of a delivery change only the goods they name, on the delivery's date; the VAT-change documents
// tell where they come from.
TEST_P(GrupowaZmianaStawkiVATTest, DeliveryRatesChangeTheGoodsTheyName)
{
    const int a = DodajTowar(u"1"_s, {{u"Stawka"_s, 2300}, {u"CenaDet"_s, 10}});
    DodajTowar(u"2"_s, {{u"Stawka"_s, 2300}});
    const TMacSetOfIntegers zaznaczone = Zbior(a, 2);
    TQORGrupowaZmianaStawkiVAT zmiana(Wykazy(), &zaznaczone, -1);
    zmiana.AnalizujBlokady(Postep);
    zmiana.ZachowajSpBrutto = true;
    TMacIntegerIndex stawki;
    stawki.Set(a, 800);
    zmiana.Wykonaj(-1, &stawki, TDateTime::Today());
    EXPECT_EQ(Wiersze(u"select Stawka, CenaDet from Towar order by TowId"_s)
                  .replaceInStrings(u".0000"_s, QString()),
              (QStringList{u"800|11.3889"_s, u"2300|0"_s}));
    ASSERT_FALSE(zmiana.Dokumenty.empty());
    QString opis;
    ASSERT_TRUE(WczytajTekstDokumentu(&Wykazy(), -1, zmiana.Dokumenty[0], 28, opis));
    EXPECT_EQ(opis, u"Zmiana Stawek Vat wg nowej dostawy"_s);
    EXPECT_EQ(zmiana.ZmienionePoStawkach, (std::map<int, int>{{800, 1}}));
    EXPECT_EQ(zmiana.StawkiDostawy, nullptr);
}

// The executions of a plan summed from the change log by the actions asked for: texts that are no numbers
// count as 0 and the latest time wins.
TEST_P(GrupowaZmianaStawkiVATTest, PlanExecutionsSumByAction)
{
    const auto wpis = [&](int akcja, const QString& tekst, int tabId, const char* czas) {
        Baza().ExecSQL(
            u"insert into Zmiana (Czas, Akcja, Tabela, Tekst, TabId) values (:C, :A, 3, :T, :Id)"_s,
            {{u"C"_s, QString::fromLatin1(czas)}, {u"A"_s, akcja}, {u"T"_s, tekst}, {u"Id"_s, tabId}});
    };
    wpis(421, u"5/10"_s, 7, "2026-12-01 10:00:00.000");
    wpis(421, u"x/12"_s, 7, "2026-12-03 10:00:00.000");
    wpis(420, u"3/4"_s, 7, "2026-12-02 10:00:00.000");
    wpis(421, u"9/99"_s, 8, "2026-12-05 10:00:00.000");
    const struct {
        bool A420, A421;
        int Wierszy, Suma, Najwiecej;
        int Dzien;
    } przypadki[] = {{false, false, 0, 0, 0, 0},
                     {false, true, 2, 5, 12, 3},
                     {true, true, 3, 8, 12, 3},
                     {true, false, 1, 3, 4, 2}};
    for (const auto& p : przypadki) {
        TDateTime ostatni;
        int najwiecej = -1, suma = -1;
        EXPECT_EQ(PodsumujWykonaniaPlanu(Wykazy(), 7, p.A420, ostatni, najwiecej, suma, p.A421), p.Wierszy);
        EXPECT_EQ(suma, p.Suma);
        EXPECT_EQ(najwiecej, p.Najwiecej);
        EXPECT_EQ(p.Dzien == 0 ? 0 : ostatni.ToQDate().day(), p.Dzien);
    }
}

// In the plan mode the dialog shows only its upper part and asks about adding the goods; with the start-rate
// filter on and no start rate chosen it refuses.
TEST_P(GrupowaZmianaStawkiVATTest, DialogInPlanModeAddsGoodsToThePlan)
{
    using OknaTestowe::PodczasOkna;
    const int a = DodajTowar(u"1"_s, {{u"Stawka"_s, 2300}});
    const TMacSetOfIntegers zaznaczone = Zbior(a, 1);
    const int planId = PlanZmianStawek(Wykazy(), Magazyny[0], TDateTime::Today(), {});
    auto plan = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, &Wykazy());
    plan->Wczytaj(planId);
    TQORGrupowaZmianaStawkiVAT zmiana(Wykazy(), &zaznaczone, -1, plan.get());
    zmiana.AnalizujBlokady(Postep);
    // A language file may rename the buttons, but the OK caption always names what the mode does.
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(u"jezyk.txt"_s);
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(u"QorWyDok_FQorGZSV\tStatBarButtons1Text_00005\tInny napis\n"
                "QorWyDok_FQorGZSV\tStatBarButtons1Text_00006\tWyjście\n"_s.toUtf8());
    }
    ASSERT_TRUE(TMLgTools::LoadLanguage(plik));
    const struct TBezJezyka {
        ~TBezJezyka() { TMLgTools::UnloadLanguage(); }
    } bezJezyka;
    Komunikaty.clear();
    Odpowiedzi = {1, 7, 6};
    PodczasOkna<TFmQORGrupowaZmianaStawkiVAT>([&](TFmQORGrupowaZmianaStawkiVAT& okno) {
        EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).GetText(), u"Wyjście"_s);
        EXPECT_FALSE(okno.PanOdRazu->isVisible());
        EXPECT_FALSE(okno.PanKomunikat1->isVisible());
        TMStatusButton& ok = okno.PodajStatBar()->ButtonByName(u"OK"_s);
        EXPECT_EQ(ok.text().contains(u"Dodaj do pozycji"_s), true) << ok.text().toStdString();
        okno.RbStawkaPoczWybrana->click();
        okno.CbStawkaPocz->setCurrentIndex(-1);
        ok.DoClick();
        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(Komunikaty.back().Tekst, u"Nie wybrano stawki początkowej"_s);
        okno.RbStawkaPoczNieWybrana->click();
        okno.CbStawka->setCurrentIndex(okno.CbStawka->findText(u"8 %"_s));
        ok.DoClick();
        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(Komunikaty.back().Tekst, u"Czy dopisać 1 towar?"_s);
        EXPECT_EQ(Komunikaty.back().Tytul, u"Planowanie zmiany stawek VAT"_s);
        ok.DoClick();
    });
    EXPECT_TRUE(TFmQORGrupowaZmianaStawkiVAT::Pokaz(zmiana));
    EXPECT_EQ(zmiana.NowaStawka, 800);
    EXPECT_FALSE(zmiana.FiltrStawkiPocz);
    EXPECT_EQ(Liczba(u"select count(*) from Dok where TypDok = 100"_s), 0);

    TQORGrupowaZmianaStawkiVAT grupowa(Wykazy(), &zaznaczone, -1);
    grupowa.AnalizujBlokady(Postep);
    PodczasOkna<TFmQORGrupowaZmianaStawkiVAT>([&](TFmQORGrupowaZmianaStawkiVAT& okno) {
        EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"OK"_s).GetText(), u"Zmieniaj stawki"_s);
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(TFmQORGrupowaZmianaStawkiVAT::Pokaz(grupowa));
}

} // namespace
