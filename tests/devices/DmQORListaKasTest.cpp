// The device list over scripted drivers on both engines: which rows each purpose keeps, the one-off scale
// conversion, the column texts and the slot of a schedule entry.

#include "devices/DmQORListaKas.h"
#include "config/DmQORWDWykazy.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "devices/DmQORHarmonogramSerKas.h"
#include "devices/DmQORKasa.h"
#include "devices/RejestracjaUrzadzen.h"
#include "devices/TekstyZadanSerKas.h"
#include "documents/WartosciSql.h"
#include "documents/WyborKas.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/devices/SterownikTestowy.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OknoWyboru.h"
#include "tests/support/UstawieniaUzytkownikaBezZapisu.h"

#include <QObject>
#include <QSettings>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// A driver that answers the given information items, as a scripted stand-in for a device library.
class SterownikListy : public TSterownikTestowy
{
public:
    // The title "Sterownik " plus the type differs from the type itself, so the column test can
    // tell which of the two is shown.
    SterownikListy(int rodzaj, const QString& typ, std::map<int, QString> wlasciwosci = {},
                   bool bezWspolnych = false)
        : TSterownikTestowy(rodzaj, typ, u"Sterownik "_s + typ)
    {
        BezWspolnychParametrowDF = bezWspolnych;
        // The lambda keeps its own copy of the map. An item that is not in it gives an empty text,
        // which also overwrites whatever the caller's string held.
        QORDLLWlasciwosci = [wlasciwosci](QString& tekst, int numer) {
            auto it = wlasciwosci.find(numer);
            tekst = it == wlasciwosci.end() ? QString() : it->second;
        };
    }
};

// Seven saved devices are shared by the tests, which name them by number and look their keys up in
// Id. Katalog is given pointers to the drivers and Wykazy a pointer to Katalog, so the members are
// declared in that order and destroyed in reverse.
class ListaKasTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // Without this return a skipped set-up would go on to write to the database.
        if (IsSkipped())
            return;
        // Devices are added at station K1 unless told otherwise, so this makes them the ones
        // "here"; number 2, at K2, is elsewhere.
        qputenv("TRELVO_STANOWISKO", "K1");
        Baza().ExecSQL(u"insert into Magazyn (MagId, Nazwa) values (1, 'Sklep')"_s);
        Katalog << &KasaA << &KasaB << &Waga << &DrukarkaX << &DrukarkaY << &Licznik;
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &Katalog, &Baza());
        // Numbers 1 to 7: registers A here and B elsewhere, a scale, two printers, a counter, an inactive A.
        Dodaj(1, 1, u"KASA_A"_s);
        Dodaj(2, 1, u"KASA_B"_s, u"K2"_s);
        Dodaj(3, 2, u"WAGA_W"_s);
        Dodaj(4, 3, u"DF_X"_s);
        Dodaj(5, 3, u"DF_Y"_s);
        Dodaj(6, 5, u"LK"_s);
        // The inactive register shares the driver and station of number 1, so the active flag is
        // what sets the two apart.
        Dodaj(7, 1, u"KASA_A"_s, u"K1"_s, false);
    }
    void TearDown() override
    {
        // The module was created on the test's connection, so it is released before the base class
        // takes that down.
        Wykazy.reset();
        qunsetenv("TRELVO_STANOWISKO");
        BazaTest::TearDown();
    }

    // Saves through the real device module and records the key under the device's number. The kind
    // is set before the type, because a type is matched among the drivers of the device's kind.
    int Dodaj(int numer, int rodzaj, const QString& typ, const QString& stanowisko = u"K1"_s,
              bool aktywny = true)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKasa>(nullptr, Wykazy.get());
        k->UstawNumer(numer);
        k->UstawNazwe(u"Urzadzenie %1"_s.arg(numer));
        k->UstawRodzaj(rodzaj);
        k->UstawTyp(typ);
        k->UstawStanowisko(stanowisko);
        k->UstawAktywny(aktywny);
        Id[numer] = k->Zapisz();
        return Id[numer];
    }

    // The purpose is given at creation; the list has no rows to check until Wczytaj is called.
    TDmQORWDBase::TModul<TDmQORListaKas> Lista(int przeznaczenie)
    {
        return TDmQORWDBase::Utworz<TDmQORListaKas>(nullptr, Wykazy.get(), przeznaczenie);
    }

    // Walks the rows by moving the list's current position and leaves it on the last one. A test
    // that then reads the current row has to set the position again.
    static QList<int> Numery(TDmQORListaKas& lista)
    {
        QList<int> w;
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            lista.UstawPozycje(i);
            w << lista.Query->FieldByName(u"Numer"_s).GetAsInteger();
        }
        return w;
    }

    // A answers items 102, 103 and 105 while B answers none, so a purpose that asks for one of
    // them can keep device 1 and drop device 2.
    SterownikListy KasaA{1, u"KASA_A"_s, {{102, u"1"_s}, {103, u"1"_s}, {105, u"1"_s}}};
    SterownikListy KasaB{1, u"KASA_B"_s};
    SterownikListy Waga{2, u"WAGA_W"_s};
    SterownikListy DrukarkaX{5, u"DF_X"_s};
    // Apart from the type, the last argument is what differs from printer X: it sets
    // BezWspolnychParametrowDF. In the first test purpose 1 keeps device 4, which uses X, and
    // purpose 2 keeps device 5, which uses this driver.
    SterownikListy DrukarkaY{5, u"DF_Y"_s, {}, true};
    // The counter's driver is of kind 10 and its device of kind 5, just as printer drivers of kind
    // 5 serve devices of kind 3.
    SterownikListy Licznik{10, u"LK"_s};
    TQORListaSterownikow Katalog;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy{nullptr, {}};
    // Maps a device's number, 1 to 7, to the key its save returned.
    std::map<int, int> Id;
};

TRELVO_NA_OBU_SILNIKACH(ListaKasTest);

TEST_P(ListaKasTest, PrzeznaczenieDecydujeOWierszach)
{
    struct Przypadek {
        int Przeznaczenie;
        bool Zsk;
        QList<int> Numery;
    };
    // A row holds the purpose, the value of parameter 723 and the numbers expected. With purpose 6
    // the parameter removes register 2: {1, 2, 3} becomes {1, 3}. The unknown purpose 42 gives the
    // same rows as 0, and the inactive device 7 appears nowhere.
    const std::vector<Przypadek> przypadki{
        {0, false, {1, 2}},    {1, false, {4}},          {2, false, {5}},
        {3, false, {4, 5}},    {4, false, {1, 2, 4, 5}}, {5, false, {1, 2, 3, 6}},
        {6, false, {1, 2, 3}}, {6, true, {1, 3}},        {7, false, {1, 2, 3}},
        {7, true, {}},         {8, false, {1, 2}},       {8, true, {1}},
        {9, false, {1}},       {10, false, {1}},         {11, false, {}},
        {12, false, {1}},      {13, false, {6}},         {42, false, {1, 2}},
    };
    for (const Przypadek& p : przypadki) {
        // Set for every row, also to 0, because the parameter lives in the shared module and would
        // otherwise carry over from the row before.
        Wykazy->PodajParametr(723)->SetAsInteger(p.Zsk ? 1 : 0);
        auto lista = Lista(p.Przeznaczenie);
        lista->Wczytaj();
        EXPECT_EQ(Numery(*lista), p.Numery) << "purpose " << p.Przeznaczenie << " ZSK " << p.Zsk;
    }
}

TEST_P(ListaKasTest, FiltryIRodzajeZawezajaListe)
{
    auto lista = Lista(0);
    // The results below show the values: 2 lists active and inactive devices, 1 the inactive ones
    // and 0 the active ones.
    lista->FiltrStanu = 2;
    lista->UstawPoleSortowania(u"numer"_s);
    EXPECT_EQ(lista->PoleSortowania, u"Numer"_s) << "the name as the list names it";
    lista->UstawKierunekSortowania(false);
    lista->Wczytaj();
    EXPECT_EQ(Numery(*lista), (QList<int>{7, 2, 1}));
    // The direction is still descending, so K2 comes before K1. Devices of one station follow in
    // ascending number all the same, 1 before 7.
    lista->UstawPoleSortowania(u"Stanowisko"_s);
    lista->Wczytaj();
    EXPECT_EQ(Numery(*lista), (QList<int>{2, 1, 7})) << "then by number";
    lista->FiltrStanu = 1;
    lista->Wczytaj();
    EXPECT_EQ(Numery(*lista), (QList<int>{7}));
    lista->FiltrStanu = 0;
    // Of the active registers 1 and 2 just the first is at K1, the station set in SetUp.
    lista->TylkoStanowisko = true;
    lista->Wczytaj();
    EXPECT_EQ(Numery(*lista), (QList<int>{1}));
    // Kinds the purpose does not offer give no rows, whatever the opener asks for.
    lista->Rodzaje = {3};
    lista->Wczytaj();
    EXPECT_EQ(lista->PodajIlosc(), 0);
    EXPECT_FALSE(lista->CzyPoleSortowania(u"Cena"_s));
}

// A user tied to warehouses sees their devices alone; tied only to a warehouse that is gone, he sees none
// rather than every device.
TEST_P(ListaKasTest, UzytkownikMagazynowWidziTylkoIchUrzadzenia)
{
    Baza().ExecSQL(u"insert into Magazyn (MagId, Nazwa) values (2, 'Hurtownia')"_s);
    // All devices are put in warehouse 1 and then register 2 is moved to 2, so the rows below can
    // tell the two apart by warehouse.
    Baza().ExecSQL(u"update Kasa set MagId = 1"_s);
    Baza().ExecSQL(u"update Kasa set MagId = 2 where KasaId = :Id"_s, {{u"Id"_s, Id[2]}});
    // A row holds the user's warehouses, the value of parameter 58 and the numbers expected.
    // Warehouse 99 does not exist: with the parameter on the list is empty, with it off the links
    // are not applied and both registers show.
    const struct {
        QList<int> Magazyny;
        bool Przydzial;
        QList<int> Numery;
    } przypadki[] = {
        {{}, true, {1, 2}},
        {{2}, true, {2}},
        {{99}, true, {}},
        {{99}, false, {1, 2}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(::testing::PrintToString(p.Magazyny) + (p.Przydzial ? " assigned" : " not assigned"));
        // Drops the links of the previous row, which would otherwise add to this one's.
        Baza().ExecSQL(u"delete from PowiazanieUz where RodzajPow = 2000"_s);
        for (int magazyn : p.Magazyny)
            Baza().ExecSQL(u"insert into PowiazanieUz (UzId, RodzajPow, Id) values (:U, 2000, :M)"_s,
                           {{u"U"_s, Baza().GetUzId()}, {u"M"_s, magazyn}});
        // The user's warehouses are read once per connection.
        const std::unique_ptr<TQORBazaDanych> baza = Db().NowePolaczenie();
        // Declared after the connection, as is the list below, so at the end of each pass both are
        // destroyed before it.
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &Katalog, baza.get());
        wykazy->PodajParametr(58)->SetAsInteger(p.Przydzial ? 1 : 0);
        auto lista = TDmQORWDBase::Utworz<TDmQORListaKas>(nullptr, wykazy.get(), 0);
        lista->FiltrDostepnosci = 0;
        lista->Wczytaj();
        EXPECT_EQ(Numery(*lista), p.Numery);
    }
}

TEST_P(ListaKasTest, WagiZapisaneJakoKasySaPrzenoszoneRaz)
{
    // Device 3 becomes a scale stored as a register. Its type has blanks and lower case around
    // "WG_", which must not stop the list from recognising it.
    Baza().ExecSQL(u"update Kasa set Rodzaj = 1, Typ = ' wg_elzab ' where KasaId = :Id"_s,
                   {{u"Id"_s, Id[3]}});
    Baza().ExecSQL(u"update Kasa set Rodzaj = 9 where KasaId = :Id"_s, {{u"Id"_s, Id[6]}});
    // Asks the table itself, since the conversion has to be stored and not merely shown.
    auto rodzaj = [&](int numer) {
        return Otworz(u"select Rodzaj from Kasa where KasaId = :Id"_s, {{u"Id"_s, Id[numer]}})
            ->FieldByName(u"Rodzaj"_s)
            .GetAsInteger();
    };
    // The load itself does the conversion: device 3 returns to kind 2 before the rows are read, so
    // this first load lists it.
    auto lista = Lista(5);
    lista->Wczytaj();
    EXPECT_EQ(rodzaj(3), 2);
    EXPECT_EQ(Numery(*lista), (QList<int>{1, 2, 3})) << "a kind outside 1 to 6 is left out";
    // Device 2 now looks like a scale stored as a register too, but device 3 is a scale already,
    // so its kind must stay 1.
    Baza().ExecSQL(u"update Kasa set Typ = 'WG_Dibal' where KasaId = :Id"_s, {{u"Id"_s, Id[2]}});
    lista->Wczytaj();
    EXPECT_EQ(rodzaj(2), 1) << "once a scale exists nothing is converted";
}

TEST_P(ListaKasTest, KolumnyPokazujaTekstyUrzadzen)
{
    Baza().ExecSQL(u"update Kasa set Typ = 'NIEZNANY' where KasaId = :Id"_s, {{u"Id"_s, Id[2]}});
    struct Poziom {
        int Numer;
        const char* Wartosc;
        QString Tekst;
    };
    // The values 7 and "x" are no known price level and both show as "det.", the fallback; 2 shows
    // as "noc.", which proves that the stored value is read at all.
    for (const Poziom& p : {Poziom{1, "7", u"det."_s}, Poziom{2, "x", u"det."_s}, Poziom{7, "2", u"noc."_s}})
        Baza().ExecSQL(u"insert into KasPar (KasaId, ParNazwa, ParWartosc) values (:Id, 'PoziomCen', :W)"_s,
                       {{u"Id"_s, Id[p.Numer]}, {u"W"_s, QString::fromLatin1(p.Wartosc)}});
    auto lista = Lista(0);
    lista->FiltrStanu = 2;
    lista->Wczytaj();
    // Finds the device by its number and returns the text as displayed, not the stored value. "?"
    // means the device is not listed, which no column shows, so a missing row fails the check.
    auto tekst = [&](int numer, const QString& pole) {
        for (int i = 0; i < lista->PodajIlosc(); ++i) {
            lista->UstawPozycje(i);
            if (lista->Query->FieldByName(u"Numer"_s).GetAsInteger() == numer)
                return lista->Query->FieldByName(pole).GetDisplayText();
        }
        return u"?"_s;
    };
    EXPECT_EQ(tekst(1, u"Typ"_s), u"Sterownik KASA_A"_s);
    EXPECT_EQ(tekst(2, u"Typ"_s), u"<nie wybrany>"_s) << "a type no driver of its kind has";
    EXPECT_EQ(tekst(1, u"PoziomCen"_s), u"det."_s);
    EXPECT_EQ(tekst(2, u"PoziomCen"_s), u"det."_s);
    EXPECT_EQ(tekst(7, u"PoziomCen"_s), u"noc."_s);
    EXPECT_EQ(tekst(7, u"Aktywny"_s), u"usunięta"_s);
    EXPECT_EQ(tekst(1, u"Aktywny"_s), u"aktywna"_s);
    EXPECT_EQ(tekst(1, u"Rodzaj"_s), TDmQORKasa::PodajNazweRodzaju(1));
    // The lambda above has moved the current row, and PodajOpis and PodajId answer for the current
    // one.
    lista->UstawPozycje(0);
    EXPECT_EQ(lista->PodajOpis(), u"[1] Urzadzenie 1"_s);
    EXPECT_EQ(lista->PodajId(), Id[1]);

    // The printers have no stored price level, and for them the column stays empty instead of
    // falling back to "det.".
    auto bez = Lista(3);
    bez->Wczytaj();
    bez->UstawPozycje(0);
    EXPECT_EQ(bez->Query->FieldByName(u"PoziomCen"_s).GetDisplayText(), QString());

    // Removing a device hides it from the active list but keeps its record, so PrzywrocElement can
    // bring back the same key.
    lista->UsunElement(Id[1]);
    lista->FiltrStanu = 0;
    lista->Wczytaj();
    EXPECT_EQ(Numery(*lista), (QList<int>{2}));
    lista->PrzywrocElement(Id[1]);
    lista->Wczytaj();
    EXPECT_EQ(Numery(*lista), (QList<int>{1, 2}));
}

TEST_P(ListaKasTest, TerminJestPrzycinanyIPorownywany)
{
    auto lista = Lista(6);
    // Out-of-range times are moved to the nearest bound: hour 24 to 23 and minute -5 to 0.
    lista->UstawGodzine(24);
    lista->UstawMinute(-5);
    lista->UstawDzienTygodnia(3);
    EXPECT_EQ(lista->Godzina, 23);
    EXPECT_EQ(lista->Minuta, 0);
    // The value -9 can't be a result, so it shows whether the call filled the argument in.
    int d = -9, g = -9, m = -9;
    // With no original slot given there is nothing to compare: the answer is no, and d takes the
    // current day, 3.
    EXPECT_FALSE(lista->CzyZmienionoTermin(d, g, m));
    EXPECT_EQ(d, 3);
    lista->DzienPierwotny = 3;
    lista->GodzinaPierwotna = 23;
    EXPECT_FALSE(lista->CzyZmienionoTermin(d, g, m));
    // Now the minute differs from the original one. The arguments return the original slot, so m
    // is 0 and not 1; a caller can find the old entry by it.
    lista->UstawMinute(1);
    EXPECT_TRUE(lista->CzyZmienionoTermin(d, g, m));
    EXPECT_EQ(m, 0);
}

TEST_P(ListaKasTest, ZapamietanyWyborNadpisujeNazwyBezLuki)
{
    const QString klucz = KluczKontekstuUrzadzen(Baza().GetNazwaBazy());
    EXPECT_TRUE(klucz.startsWith(u"Kontekst/"_s));
    // The database name is reduced to plain letters and digits: Polish letters lose their marks,
    // and the dash, the blank and the dot are dropped.
    EXPECT_EQ(NazwaBazyWKluczu(u"Łódź-sklep 2.db"_s), u"Lodzsklep2db"_s);
    {
        // The block ends this handle's life before the list writes to the same group.
        auto r = Ustawienia::Uzytkownika();
        r->beginGroup(klucz);
        // Three devices are saved below as ImportId0 to ImportId2. A left-over ImportId3 would
        // follow them without a gap and read as a fourth device, so it has to go. ImportId5 stands
        // behind a gap and stays.
        r->setValue(u"ImportId3"_s, 99);
        r->setValue(u"ImportId5"_s, 55);
    }
    auto lista = Lista(8);
    TMCfgParam* data = lista->CfgKontekst.AddParam(u"DataImportu"_s, u"2020-01-15"_s);
    // Of the three parameters just this one is stored: it has tag 1 and is visible. "Poziom2"
    // fails on the tag and "Ukryty" on the visibility.
    data->SetTag(1);
    lista->CfgKontekst.AddParam(u"Poziom2"_s, u"x"_s)->SetTag(2);
    lista->CfgKontekst.AddParam(u"Ukryty"_s, u"y"_s)->SetTag(1);
    lista->CfgKontekst.FindParam(u"Ukryty"_s)->SetVisible(false);
    TMacSetOfIntegers idy;
    idy.Add(Id[1]);
    idy.Add(Id[2]);
    idy.Add(Id[7]);
    lista->ZapamietajWybor(idy);

    auto r = Ustawienia::Uzytkownika();
    r->beginGroup(klucz);
    // Compared with the set's own order, because the set decides in which order the keys come out.
    EXPECT_EQ(r->value(u"ImportId0"_s).toInt(), idy.GetValues(0));
    EXPECT_EQ(r->value(u"ImportId1"_s).toInt(), idy.GetValues(1));
    EXPECT_EQ(r->value(u"ImportId2"_s).toInt(), idy.GetValues(2));
    EXPECT_FALSE(r->contains(u"ImportId3"_s));
    EXPECT_EQ(r->value(u"ImportId5"_s).toInt(), 55);
    EXPECT_EQ(r->value(u"DataImportu"_s).toString(), u"2020-01-15"_s);
    EXPECT_FALSE(r->contains(u"Poziom2"_s));
    EXPECT_FALSE(r->contains(u"Ukryty"_s));

    // Defaults the system refuses to store reach the caller rather than passing for remembered.
    TUstawieniaUzytkownikaBezZapisu bezZapisu;
    EXPECT_THROW(lista->ZapamietajWybor(idy), EMException);
}

TEST_P(ListaKasTest, InnaTransmisjaJakoDomyslnaWymagaZgody)
{
    auto lista = Lista(6);
    lista->CfgKontekst.AddParam(u"RodzajTransmisji"_s, u"2"_s)->SetTag(1);
    TMacSetOfIntegers idy;
    idy.Add(Id[1]);
    QString pytanie;
    // Replaces the message box with an answer of No and records title, flags and text. The
    // previous handler is kept and put back below, since this one refers to local variables.
    auto stary = TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int flagi) {
        pytanie = tytul + u"|"_s + QString::number(flagi) + u"|"_s + tekst;
        return int(TxTools::idNo);
    });
    // A refusal interrupts the whole operation by an exception, so the caller can't go on as if
    // the defaults had been kept.
    EXPECT_THROW(lista->ZapamietajWybor(idy), EQORPrzerwanie);
    EXPECT_EQ(pytanie,
              u"Uwaga: domyślny eksport|36|Wybrano inny typ transmisji niż\r\n\"aktualizacja - otwarta "
              u"zmiana fiskalna\".\r\nCzy na pewno zachować takie ustawienia jako domyślne?"_s);
    TxTools::UstawObslugeMsgBox(stary);
    auto r = Ustawienia::Uzytkownika();
    r->beginGroup(KluczKontekstuUrzadzen(Baza().GetNazwaBazy()));
    EXPECT_TRUE(r->childKeys().isEmpty()) << "a refusal writes nothing";
}

TEST_P(ListaKasTest, ParagonyDniaSaZnajdowanePoNumerach)
{
    struct Paragon {
        int DokId, TypDok;
        const char* Data;
        int Numer;
        QString Tekst;
    };
    // Receipt 101 is the one both searches must find. 102 has another number and AB1 in place of
    // A_1, 103 another day, 104 another document type, and 105 a 4 instead of 3 in the second
    // field of its text.
    const std::vector<Paragon> paragony{
        {101, 21, "2020-01-15", 7, u"RT;3;A_1;x"_s}, {102, 21, "2020-01-15", 8, u"RT;3;AB1;x"_s},
        {103, 21, "2020-01-16", 7, u"RT;3;A_1;x"_s}, {104, 14, "2020-01-15", 7, u"RT;3;A_1;x"_s},
        {105, 21, "2020-01-15", 7, u"RT;4;A_1;x"_s},
    };
    for (const Paragon& p : paragony) {
        const TDateTime data =
            TDateTime::FromQDate(QDate::fromString(QString::fromLatin1(p.Data), Qt::ISODate));
        Baza().ExecSQL(
            u"insert into Dok (DokId, TypDok, MagId, Data, Aktywny, Param1) "
            u"values (:Id, :Typ, 1, :Data, 1, :Numer)"_s,
            {{u"Id"_s, p.DokId}, {u"Typ"_s, p.TypDok}, {u"Data"_s, DataDoBazy(data)}, {u"Numer"_s, p.Numer}});
        Baza().ExecSQL(u"insert into TekstDok (DokId, Znaczenie, Tekst) values (:Id, 16, :Tekst)"_s,
                       {{u"Id"_s, p.DokId}, {u"Tekst"_s, p.Tekst}});
    }
    const TDateTime dzien = TDateTime::FromQDate(QDate(2020, 1, 15));
    auto lista = Lista(10);
    TMacSetOfIntegers znalezione;
    // A value put in beforehand shows that a search replaces the contents of the set instead of
    // adding to them.
    znalezione.Add(1);
    lista->ZnajdzParagonyPoNumerze(7, znalezione, dzien);
    // The plain number doesn't look at the text, so 105 is found along with 101.
    EXPECT_EQ(znalezione.Values(), (std::vector<int>{101, 105}));
    // The last argument is compared with the second field of the text, which leaves 105 out here.
    lista->ZnajdzParagonyPoNumerzeSystemowym(u"A_1"_s, znalezione, dzien, 3);
    EXPECT_EQ(znalezione.Values(), (std::vector<int>{101})) << "\"_\" of the number matches itself only";
}

// The device chooser of the background cash-register filter: one device of the filter's kind or every one,
// opened on the chosen device and showing it also when it is inactive; the list is kept between picks.
TEST_P(ListaKasTest, WyborKasyFiltraDokumentow)
{
    ZarejestrujUslugiUrzadzen();
    QList<int> pokazane;
    int szukany = -2;
    int tryb = -1;
    QString wszystkie;
    // The window calls whatever this holds at the time, so each pick below sets its own answer
    // before it opens the list.
    std::function<int(TDmQORListaKas&)> odpowiedz;
    // Stands in for the list's window: it notes what the list was opened with, loads it as a
    // window would and returns the prepared answer as the modal result.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKas>([&](TDmQORListaElementow& lista, int t) {
        tryb = t;
        return std::make_unique<TOknoWyboru>([&](TOknoWyboru& okno) {
            auto& kasy = static_cast<TDmQORListaKas&>(lista);
            // The sought device is read before the load, as the caller set it.
            szukany = kasy.SzukanyId;
            wszystkie = okno.TekstWszystko;
            kasy.Wczytaj();
            pokazane = Numery(kasy);
            return odpowiedz(kasy);
        });
    });

    // The holder is passed in empty and keeps the list between calls. The registers below use a
    // holder of their own, because a kept list goes on showing what it was made for.
    TDmQORWDBase::TModul<TDmQORListaElementow> drukarki;
    int id = -1;
    odpowiedz = [&](TDmQORListaKas& k) {
        // Choosing means moving the list to a row: after OK the chosen key is that of the current
        // row.
        EXPECT_TRUE(k.ZnajdzElement(Id[5], -1));
        return int(TDmQORListaElementow::WynikOK);
    };
    EXPECT_TRUE(WyborKas::WybierzKase(drukarki, Wykazy.get(), 3, id, false));
    EXPECT_EQ(tryb, int(TDmQORListaElementow::TrybWyboruJednegoLubWszystkich));
    EXPECT_EQ(wszystkie, u"Wszystkie stanowiska"_s);
    EXPECT_EQ(pokazane, (QList<int>{4, 5})) << "the printer filter lists the fiscal printers";
    EXPECT_EQ(id, Id[5]);

    // The inactive register 7 chosen: the list opens on it among all registers; the all-button clears it.
    TDmQORWDBase::TModul<TDmQORListaElementow> kasy;
    id = Id[7];
    odpowiedz = [](TDmQORListaKas&) { return int(TDmQORListaElementow::WynikWszystkie); };
    EXPECT_TRUE(WyborKas::WybierzKase(kasy, Wykazy.get(), 1, id, true));
    EXPECT_EQ(szukany, Id[7]);
    EXPECT_EQ(pokazane, (QList<int>{1, 2, 7}));
    // -1 stands for every device, so the key chosen before is cleared.
    EXPECT_EQ(id, -1);
    // Cancel keeps the device; the kept list still shows what it showed last.
    id = Id[1];
    odpowiedz = [](TDmQORListaKas&) { return int(TDmQORListaElementow::WynikAnuluj); };
    EXPECT_FALSE(WyborKas::WybierzKase(kasy, Wykazy.get(), 1, id, false));
    EXPECT_EQ(id, Id[1]);
    EXPECT_EQ(pokazane, (QList<int>{1, 2, 7}));
    // The registration outlives the test while its function refers to local variables, so it is
    // withdrawn here.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKas>({});
}

// The list's window marks the given devices, presses OK and tells whether the list accepted.
bool Akceptuj(TDmQORListaKas& lista, const std::vector<int>& idy,
              int tryb = TDmQORListaElementow::TrybZaznaczania)
{
    bool przyjete = false;
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKas>([&](TDmQORListaElementow& l, int) {
        return std::make_unique<TOknoWyboru>([&](TOknoWyboru& okno) {
            // Starts from no marks, so the list sees exactly the given devices.
            okno.Zaznaczone = TMacSetOfCoords();
            for (int id : idy)
                okno.Zaznaczone.Add(-1, id);
            // Called the way the OK button would call it. The list may refuse, and the result then
            // has to be Cancel, so that nothing counts as chosen.
            przyjete = l.AkceptacjaWyboru(&okno, &okno.Zaznaczone);
            return int(przyjete ? TDmQORListaElementow::WynikOK : TDmQORListaElementow::WynikAnuluj);
        });
    });
    // The mode decides how the list is opened: with marking, or for browsing, where marks have no
    // meaning for the caller.
    if (tryb == TDmQORListaElementow::TrybZaznaczania) {
        TMacSetOfIntegers wybrane;
        lista.WybierzElementyZZaznaczeniem(wybrane, true, nullptr, false);
    } else {
        lista.Przegladaj();
    }
    // The registered function holds references to this call's variables, so it must not stay
    // behind after the return.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKas>({});
    return przyjete;
}

TEST_P(ListaKasTest, AkceptacjaPotwierdzaIZapisujeWpisHarmonogramu)
{
    TDmQORHarmonogramSerKas harmonogram(Baza());
    QStringList pytania;
    int odpowiedz = TxTools::idOK;
    auto stary = TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int flagi) {
        pytania << tytul + u"|"_s + QString::number(flagi) + u"|"_s + tekst;
        return odpowiedz;
    });
    // Gives the number of devices in the entry of a slot, or -1 when there is none, so an empty
    // entry and a missing one stay distinct. The active flag is passed on when asked for.
    auto wpis = [&](int dzien, int godzina, int minuta, int rodzaj, bool* aktywny = nullptr) {
        bool a = false, doba = false;
        TDateTime zapis, uwzgl;
        TMacSetOfIntegers urz;
        const bool jest = harmonogram.WczytajWpis(dzien, godzina, minuta, rodzaj, a, zapis, uwzgl, doba, &urz,
                                                  nullptr, false);
        if (aktywny != nullptr)
            *aktywny = a;
        return jest ? int(urz.GetCount()) : -1;
    };

    // With a schedule handed over, accepting the choice stores an entry. Purpose 9 is stored under
    // kind 0 and purpose 6, further down, under kind 3.
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKas>(nullptr, Wykazy.get(), 9, &harmonogram);
    // This period and the number of marked devices appear in the question: "Import co 3 minuty z 1
    // kasy.".
    lista->CfgKontekst.AddParam(u"OkresImportuAutomatycznego"_s, u"3"_s);
    lista->UstawDzienTygodnia(1);
    lista->UstawGodzine(7);
    lista->UstawMinute(5);
    odpowiedz = TxTools::idCancel;
    EXPECT_FALSE(Akceptuj(*lista, {Id[1]}));
    EXPECT_EQ(wpis(1, 7, 5, 0), -1) << "Cancel stores nothing";
    ASSERT_EQ(pytania.size(), 1);
    EXPECT_EQ(pytania[0], PodajTytulZadaniaSerKas(9, true) + u"|65|Import co 3 minuty z 1 kasy."_s);
    EXPECT_TRUE(pytania[0].contains(u" (planowanie)|"_s));
    odpowiedz = TxTools::idOK;
    EXPECT_TRUE(Akceptuj(*lista, {Id[1]}));
    EXPECT_EQ(wpis(1, 7, 5, 0), 1);

    // An existing inactive entry moved to another minute: the old slot goes, the new one is inactive.
    lista->StanWpisu = 3;
    // The original slot 1, 7:05 tells the list which entry is being edited. As the minute becomes
    // 6, it must delete that one besides writing the new.
    lista->DzienPierwotny = 1;
    lista->GodzinaPierwotna = 7;
    lista->MinutaPierwotna = 5;
    lista->UstawMinute(6);
    EXPECT_TRUE(Akceptuj(*lista, {Id[1], Id[2]}));
    bool aktywny = true;
    EXPECT_EQ(wpis(1, 7, 6, 0, &aktywny), 2);
    EXPECT_FALSE(aktywny);
    EXPECT_EQ(wpis(1, 7, 5, 0), -1);
    // The same slot is rewritten in place, active in edit mode 2.
    lista->StanWpisu = 2;
    lista->DzienPierwotny = 1;
    // The original minute now equals the current one and the original hour is still 7, so the slot
    // has not moved. The count falls from 2 to 1, which shows that the devices were replaced and
    // not added.
    lista->MinutaPierwotna = 6;
    EXPECT_TRUE(Akceptuj(*lista, {Id[2]}));
    EXPECT_EQ(wpis(1, 7, 6, 0, &aktywny), 1);
    EXPECT_TRUE(aktywny);

    // Export is stored without a question; a window not in the marking mode only accepts.
    pytania.clear();
    // No slot was set on this list, so the entry is found under day 0, 0:00.
    auto eksport = TDmQORWDBase::Utworz<TDmQORListaKas>(nullptr, Wykazy.get(), 6, &harmonogram);
    EXPECT_TRUE(Akceptuj(*eksport, {Id[1]}));
    EXPECT_EQ(wpis(0, 0, 0, 3), 1);
    EXPECT_TRUE(Akceptuj(*lista, {Id[1]}, TDmQORListaElementow::TrybPrzegladania));
    EXPECT_TRUE(pytania.isEmpty());
    // The handler refers to local variables, so the earlier one is put back before they go.
    TxTools::UstawObslugeMsgBox(stary);
}

TEST_P(ListaKasTest, ImportInnegoDniaPytaTylkoBezHarmonogramu)
{
    QStringList pytania;
    auto stary = TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int flagi) {
        pytania << tytul + u"|"_s + QString::number(flagi) + u"|"_s + tekst;
        // The answer is No throughout, so an accepted choice proves that no question was asked.
        return int(TxTools::idNo);
    });
    auto lista = Lista(8);
    EXPECT_TRUE(Akceptuj(*lista, {Id[1]})) << "no import day";
    TMCfgParam* data = lista->CfgKontekst.AddParam(u"DataImportu"_s);
    // Today's date is set on the same parameter that gets another day below, so the day alone
    // makes the difference.
    data->SetAsDateTime(TdtTools::Date());
    EXPECT_TRUE(Akceptuj(*lista, {Id[1]})) << "today";
    EXPECT_TRUE(pytania.isEmpty());
    data->SetAsDateTime(TDateTime::EncodeDate(2020, 1, 15));
    // For another day the question comes up, and the No turns the choice down.
    EXPECT_FALSE(Akceptuj(*lista, {Id[1]}));
    EXPECT_EQ(
        pytania.value(0),
        u"Import danych o sprzedaży|292|Data importu inna niż dzisiejsza !\r\nCzy na pewno kontynuować?"_s);
    // The same day with a schedule: the choice is accepted without asking, and the count of
    // questions stays at 1.
    TDmQORHarmonogramSerKas harmonogram(Baza());
    auto planowany = TDmQORWDBase::Utworz<TDmQORListaKas>(nullptr, Wykazy.get(), 8, &harmonogram);
    planowany->CfgKontekst.AddParam(u"DataImportu"_s)->SetAsDateTime(TDateTime::EncodeDate(2020, 1, 15));
    EXPECT_TRUE(Akceptuj(*planowany, {Id[1]}));
    EXPECT_EQ(pytania.size(), 1);
    TxTools::UstawObslugeMsgBox(stary);
}

// The names of the visible operation parameters, in order.
QStringList Widoczne(const TMConfig& cfg)
{
    // Hidden parameters are left out, so a name's index here is also its row in the panel.
    QStringList w;
    for (int i = 0; i < cfg.GetParams().GetCount(); ++i)
        if (cfg.GetParams().GetItem(i)->GetVisible())
            w << cfg.GetParams().GetItem(i)->GetName();
    return w;
}

TEST_P(ListaKasTest, PanelParametrowPokazujeToCzegoPotrzebujaZaznaczone)
{
    // Register A describes "Port" for the receipt import and the export.
    KasaA.QORDLLParametr = [](int zestaw, int i, QString& n, QString& t, QString& d, QString&, QString&,
                              int&) {
        // One parameter, described for sets 103 and 105 alone. Any further index or other set
        // gives 0, so purpose 12 below shows no "Port".
        if (i > 0 || (zestaw != 105 && zestaw != 103))
            return 0;
        n = t = u"Port"_s;
        d = u"COM1"_s;
        return 1;
    };
    const QStringList nazwy{
        u"RodzajTransmisji"_s, u"DataParagonu"_s,          u"NumerParagonu"_s, u"NumerSystemowy"_s,
        u"PoziomCen"_s,        u"OkresImportuLicznikow"_s, u"Port"_s};
    struct Przypadek {
        int Przeznaczenie;
        QList<int> Numery;
        QStringList Widoczne;
    };
    // A row holds the purpose, the marked devices and the parameters expected. For purpose 10 a
    // printer shows the two number fields and a register shows its "Port". With both marked the
    // number fields go and "Port" stays. With nothing marked, purpose 6 shows no parameter.
    const std::vector<Przypadek> przypadki{
        {10, {4}, {u"DataParagonu"_s, u"NumerParagonu"_s, u"NumerSystemowy"_s}},
        {10, {1}, {u"DataParagonu"_s, u"Port"_s}},
        {10, {1, 4}, {u"DataParagonu"_s, u"Port"_s}},
        {12, {1}, {u"PoziomCen"_s}},
        {6, {}, {}},
        {6, {2}, {u"RodzajTransmisji"_s}},
        {6, {1}, {u"RodzajTransmisji"_s, u"Port"_s}},
        {13, {6}, {u"OkresImportuLicznikow"_s}},
    };
    for (const Przypadek& p : przypadki) {
        // The receipt import lists printers only for a target document: the fiscal devices' rows stand in.
        auto lista = Lista(p.Przeznaczenie == 10 ? 4 : p.Przeznaczenie);
        lista->Wczytaj();
        // Changed after the load, so the rows read for purpose 4 stay while the panel follows the
        // rules of purpose 10.
        lista->Przeznaczenie = p.Przeznaczenie;
        for (const QString& n : nazwy)
            lista->CfgKontekst.AddParam(n, QString());
        TMacSetOfIntegers idy;
        for (int n : p.Numery)
            idy.Add(Id[n]);
        lista->UstawPozycje(0);
        const TMCfgParam* biezacy = lista->CfgKontekst.FindParam(u"Port"_s);
        // Returns the row of the given parameter among the visible ones: 1 for "Port" after
        // "DataParagonu", or -1 when it is hidden, the same as indexOf gives for a missing name.
        const int indeks = lista->UstawWidocznoscParametrow(idy, biezacy);
        // The streamed text is evaluated only when the check fails, so in a passing run Numery
        // doesn't move the row that is checked below.
        EXPECT_EQ(Widoczne(lista->CfgKontekst).join(u' ').toStdString(), p.Widoczne.join(u' ').toStdString())
            << p.Przeznaczenie << " " << p.Numery.size() << " rows " << Numery(*lista).size();
        EXPECT_EQ(indeks, p.Widoczne.indexOf(u"Port"_s)) << "the current parameter's row";
        EXPECT_EQ(lista->PodajPozycje(), 0) << "the scan keeps the list's row";
    }
    auto lista = Lista(5);
    lista->Wczytaj();
    TMacSetOfIntegers idy;
    idy.Add(Id[2]);
    // The type is matched without regard to case or outer blanks. A null set means the whole list,
    // otherwise just the given devices count: the scale is listed but is not in the set, hence the
    // last answer is false.
    EXPECT_TRUE(CzyJestUrzadzenieTypu(*lista, u" kasa_b "_s, nullptr));
    EXPECT_TRUE(CzyJestUrzadzenieTypu(*lista, u"KASA_B"_s, &idy));
    EXPECT_FALSE(CzyJestUrzadzenieTypu(*lista, u"WAGA_W"_s, &idy));
}

} // namespace
