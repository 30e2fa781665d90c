// Goods for import lines: subsystem codes, central indexes in their four modes, codes with pack quantities,
// new goods in the unattended mode; and the marks of clearance goods and of purchase prices out of band.

#include "config/QORKontrolaCentralna.h"
#include "tests/exchange/EdiTest.h"

#include "documents/DmQORDokument.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
// Adds nothing to EdiTest; it gives these parameterised tests a suite name of their own, while the
// database, the configuration module and the fake converter come from the base.
class DopasowanieEdi : public EdiTest
{
};

TRELVO_NA_OBU_SILNIKACH(DopasowanieEdi);

// Each case imports one goods line and compares the goods it was matched with. The mode in a
// case's description is parameter 48 plus one; mode 0 is a file that names no central index.
TEST_P(DopasowanieEdi, TrybyIndeksuCentralnego)
{
    Parametr(47, u"1"_s);
    const int zIndeksem = Towar(u"5900000000011"_s, u"IDX-A"_s);
    const int bezIndeksu = Towar(u"5900000000028"_s);
    const int inny = Towar(u"5900000000035"_s, u"IDX-B"_s);
    // In mode 1 the index leads and its letter case is ignored: idx-b beside the code of the IDX-A
    // goods gives the IDX-B goods. An index that no goods have falls back to the code only where
    // the goods of that code have no index, so 5900000000028 is found and 5900000000011 gives -1.
    // Mode 2 tries the code first, and mode 3 leaves the line unmatched although its code is
    // known.
    const struct {
        QString Opis;
        QString Kolejnosc; // parameter 48; empty: no central index in the file
        QString Linia;
        int Oczekiwany;
    } przypadki[] = {
        {u"tryb 0: pierwszy kod"_s, {}, u"Sww{IDX-B}Kod{5900000000011}"_s, zIndeksem},
        {u"tryb 3: nieznany indeks"_s, u"2"_s, u"Sww{NIEMA}Kod{5900000000028}"_s, -1},
        {u"tryb 1: towar kodu bez indeksu"_s, u"0"_s, u"Sww{NIEMA}Kod{5900000000028}"_s, bezIndeksu},
        {u"tryb 1: towar kodu z indeksem"_s, u"0"_s, u"Sww{NIEMA}Kod{5900000000011}"_s, -1},
        {u"tryb 1: indeks przed kodem"_s, u"0"_s, u"Sww{idx-b}Kod{5900000000011}"_s, inny},
        {u"tryb 2: kod wygrywa"_s, u"1"_s, u"Sww{IDX-B}Kod{5900000000011}"_s, zIndeksem},
        {u"tryb 2: bez kodu indeks"_s, u"1"_s, u"Sww{IDX-B}Kod{1234}"_s, inny},
    };
    // The configuration module is shared by the cases, so parameter 48 keeps its value from one to
    // the next. The case that sets none must stay first.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis.toStdString());
        if (!p.Kolejnosc.isEmpty())
            Parametr(48, p.Kolejnosc);
        auto edi = UtworzEdi();
        QStringList linie = {u"Linia:Nazwa{X}"_s + p.Linia + u"}"_s};
        // The header line names Sww as the group of the central index. Without it, in the first
        // case, Sww{IDX-B} has no say and the code decides.
        if (!p.Kolejnosc.isEmpty())
            linie.prepend(u"IndeksCentralny:SWW"_s);
        Wczytaj(*edi, linie);
        edi->WyszukajTowaryDlaLinii(nullptr);
        EXPECT_EQ(edi->DSLinie[0].TowId.value_or(-1), p.Oczekiwany);
    }
}

// The goods are inserted by plain SQL, which tells the buffer nothing. It must know the first
// goods after the matching and the second after the import is prepared.
TEST_P(DopasowanieEdi, DopasowanieIPrzygotowanieOdswiezajaBuforTowarow)
{
    TQORBuforTowarow* bufor = Wykazy->PodajBuforTowarow();
    ASSERT_NE(bufor, nullptr);
    // The result of the lock attempt tells whether the buffer holds the goods. The unlock follows
    // in either case, so the check leaves no lock behind for the next step.
    auto znany = [&](int towId) {
        const bool jest = bufor->ZablokujNaTowarze(towId);
        bufor->Odblokuj();
        return jest;
    };
    const int pierwszy = Towar(u"5900000000011"_s);
    auto edi = UtworzEdi();
    Wczytaj(*edi, {u"Linia:Nazwa{A}Kod{5900000000011}}"_s});
    edi->WyszukajTowaryDlaLinii(nullptr);
    EXPECT_EQ(edi->DSLinie[0].TowId, pierwszy);
    EXPECT_TRUE(znany(pierwszy));
    // Inserted only after the matching has run, so a refresh made there cannot explain why the
    // buffer knows these goods later.
    const int drugi = Towar(u"5900000000028"_s);
    // Stamped as changed after the buffer's load, as the goods record stamps what it saves.
    Baza().ExecSQL(u"update Towar set Zmiana = :Z where TowId = :T"_s,
                   {{u"Z"_s, Baza().PobierzCzasSerwera().ToQDateTime().addSecs(60)}, {u"T"_s, drugi}});
    edi->IdMagazynu = 1;
    // No line of the file refers to the second goods, so looking up the file's own goods would not
    // be enough to pass.
    edi->PrzygotujImportLinii(nullptr);
    EXPECT_TRUE(znany(drugi));
}

TEST_P(DopasowanieEdi, KodSubsystemuIIloscWOpakowaniu)
{
    Parametr(78, u"1"_s);
    Parametr(657, u"1"_s);
    const int wgSubsys = Towar(u"5900000000011"_s);
    const int wgKodu = Towar(u"5900000000028"_s);
    KodDodatkowy(wgKodu, u"5900000000042"_s, 6);
    Baza().ExecSQL(u"insert into Subsys (TowId, KodSubsys) values (:TowId, 'S-1')"_s, {{u"TowId"_s, wgSubsys}});
    auto edi = UtworzEdi();
    Wczytaj(*edi, {u"Linia:Nazwa{A}Subsys{S-1}Kod{5900000000028}}"_s, u"Linia:Nazwa{B}Kod{5900000000042}}"_s,
                   u"Linia:Nazwa{C}Kod{5900000000042}IleWOpak{12}}"_s});
    edi->WyszukajTowaryDlaLinii(nullptr);
    // The line also carries the main code of the other goods, so this result shows that the
    // subsystem code decides when the two disagree.
    EXPECT_EQ(edi->DSLinie[0].TowId, wgSubsys);
    EXPECT_EQ(edi->DSLinie[1].TowId, wgKodu);
    // The line gives no quantity, so the 6 of the additional code is taken and
    // PrzelicznikZKartyTowaru keeps the goods it came from. The next line has the same code but
    // its own quantity, 12, which stands and leaves that field empty.
    EXPECT_EQ(edi->DSLinie[1].IleWZgrzewce, Currency::FromInt(6));
    EXPECT_EQ(edi->DSLinie[1].PrzelicznikZKartyTowaru, wgKodu);
    EXPECT_EQ(edi->DSLinie[2].IleWZgrzewce, Currency::FromInt(12));
    EXPECT_FALSE(edi->DSLinie[2].PrzelicznikZKartyTowaru.has_value());
    // A second run leaves matched lines alone.
    edi->DSLinie[0].TowId = 999;
    // A repeated search by S-1 would put the id of its goods back in place of 999.
    edi->WyszukajTowaryDlaLinii(nullptr);
    EXPECT_EQ(edi->DSLinie[0].TowId, 999);
}

// In the unattended mode the matching itself adds goods for an unknown code. The second line lacks
// Jm and the third lacks Vat, so both stay without goods.
TEST_P(DopasowanieEdi, NowyTowarTylkoZAsortymentemJednostkaIStawka)
{
    Baza().ExecSQL(u"insert into Asort (Nazwa) values ('Spożywcze')"_s);
    Baza().ExecSQL(u"insert into JM (Nazwa) values ('szt')"_s);
    auto edi = UtworzEdi();
    edi->UstawTrybAutomatyczny(true);
    Wczytaj(*edi, {u"Linia:Nazwa{Nowy}Kod{5900000000059}Vat{23}Jm{szt}Asortyment{Spożywcze}Cena{n10.00}}"_s,
                   u"Linia:Nazwa{Bez jm}Kod{5900000000066}Vat{23}Asortyment{Spożywcze}}"_s,
                   u"Linia:Nazwa{Bez stawki}Kod{5900000000073}Jm{szt}Asortyment{Spożywcze}}"_s});
    edi->WyszukajTowaryDlaLinii(nullptr);
    ASSERT_TRUE(edi->DSLinie[0].TowId.has_value());
    auto q = Otworz(u"select Kod, Nazwa, CenaEw from Towar where TowId = :Id"_s, {{u"Id"_s, *edi->DSLinie[0].TowId}});
    EXPECT_EQ(q->FieldByName(u"Kod"_s).GetAsString(), u"5900000000059"_s);
    EXPECT_EQ(q->FieldByName(u"CenaEw"_s).GetAsCurrency(), Currency::FromInt(10));
    EXPECT_FALSE(edi->DSLinie[1].TowId.has_value());
    EXPECT_FALSE(edi->DSLinie[2].TowId.has_value());

    // With a subsystem code: the code that is not the pack code becomes the main code, the pack code an
    // extra code of the pack's quantity and the subsystem entry's pack.
    Parametr(78, u"1"_s);
    // The same module reads a second file, so DSLinie[0] is now this line. KodDlaSubsys repeats
    // Kod, 5900000000080 with 6 in the pack, which leaves Kod1, 5900000000097 with 1, as the main
    // code.
    Wczytaj(*edi, {u"Linia:Nazwa{Zgrzewka}Subsys{S-9}KodDlaSubsys{5900000000080}Kod{5900000000080}IleWOpak{6}"
                   "Kod1{5900000000097}IleWOpak1{1}Vat{23}Jm{szt}Asortyment{Spożywcze}}"_s});
    edi->WyszukajTowaryDlaLinii(nullptr);
    ASSERT_TRUE(edi->DSLinie[0].TowId.has_value());
    const QVariantMap id{{u"Id"_s, *edi->DSLinie[0].TowId}};
    EXPECT_EQ(Otworz(u"select Kod from Towar where TowId = :Id"_s, id)->FieldByName(u"Kod"_s).GetAsString(),
              u"5900000000097"_s);
    auto dod = Otworz(u"select Kod, IleWKodzie from KodDod where TowId = :Id"_s, id);
    EXPECT_EQ(dod->FieldByName(u"Kod"_s).GetAsString(), u"5900000000080"_s);
    EXPECT_EQ(dod->FieldByName(u"IleWKodzie"_s).GetAsCurrency(), Currency::FromInt(6));
    // Found by the subsystem code alone: the test never inserts S-9, so a row here was added by
    // the matching.
    auto subsys = Otworz(u"select KodZgrzewki, IleWZgrzewce from Subsys where KodSubsys = 'S-9'"_s);
    EXPECT_EQ(subsys->FieldByName(u"KodZgrzewki"_s).GetAsString(), u"5900000000080"_s);
    EXPECT_EQ(subsys->FieldByName(u"IleWZgrzewce"_s).GetAsCurrency(), Currency::FromInt(6));
}

// A name held by two assortments or two units (rows written past the cards' checks) gives the new goods the
// assortment the assortment look-up gives, the lowest id, and the unit the unit look-up gives, whatever order
// the engine reads the rows in.
TEST_P(DopasowanieEdi, NowyTowarBierzeAsortymentIJednostkeZIchWyszukiwania)
{
    // The higher id goes in first, so taking the first row stored would give 7 instead of 3.
    Baza().ExecSQL(u"insert into Asort (AsId, Nazwa) values (7, 'Spożywcze')"_s);
    Baza().ExecSQL(u"insert into Asort (AsId, Nazwa) values (3, 'Spożywcze')"_s);
    Baza().ExecSQL(u"insert into JM (Nazwa) values ('szt')"_s);
    auto edi = UtworzEdi();
    edi->UstawTrybAutomatyczny(true);
    // The blanks around szt and Spożywcze are not part of the stored names; the line gets its
    // goods only if they are trimmed before the look-up.
    Wczytaj(*edi, {u"Linia:Nazwa{Nowy}Kod{5900000000059}Vat{23}Jm{ szt }Asortyment{ Spożywcze }}"_s});
    edi->WyszukajTowaryDlaLinii(nullptr);
    ASSERT_TRUE(edi->DSLinie[0].TowId.has_value());
    auto q = Otworz(u"select T.AsId, J.Nazwa from Towar T join JM J on J.JMId = T.JMId where T.TowId = :Id"_s,
                    {{u"Id"_s, *edi->DSLinie[0].TowId}});
    EXPECT_EQ(q->FieldByName(u"AsId"_s).GetAsInteger(), 3);
    EXPECT_EQ(q->FieldByName(u"Nazwa"_s).GetAsString(), u"szt"_s);
}

// The line offers two codes, 5900000000059 and 12345. With the head office setting on, the second
// becomes the main code and the first is dropped altogether, not kept as an additional code.
TEST_P(DopasowanieEdi, NowyTowarZCentraliTylkoZKodamiLokalnymi)
{
    Baza().ExecSQL(u"insert into Asort (Nazwa) values ('Spożywcze')"_s);
    Baza().ExecSQL(u"insert into JM (Nazwa) values ('szt')"_s);
    Baza().ZapiszWartoscKonfiguracji(u"KontrolaCentralna"_s, u"ZarzTowK"_s, u"1"_s);
    Wykazy->WymianaZCentrala = true;
    // Reloaded after the setting is stored, since a value written later would be missing from what
    // was loaded.
    Wykazy->PodajKontroleCentralna()->Wczytaj();
    auto edi = UtworzEdi();
    edi->UstawTrybAutomatyczny(true);
    Wczytaj(*edi, {u"Linia:Nazwa{Nowy}Kod{5900000000059}Kod1{12345}Vat{23}Jm{szt}Asortyment{Spożywcze}}"_s});
    edi->WyszukajTowaryDlaLinii(nullptr);
    ASSERT_TRUE(edi->DSLinie[0].TowId.has_value());
    const QVariantMap id{{u"Id"_s, *edi->DSLinie[0].TowId}};
    EXPECT_EQ(Otworz(u"select Kod from Towar where TowId = :Id"_s, id)->FieldByName(u"Kod"_s).GetAsString(),
              u"12345"_s)
        << "a code head office owns is not taken locally";
    EXPECT_EQ(Otworz(u"select count(*) from KodDod where TowId = :Id"_s, id)->GetFields().GetField(0)->GetAsInteger(),
              0);
    EXPECT_EQ(Otworz(u"select TypTowaru from Towar where TowId = :Id"_s, id)->GetFields().GetField(0)->GetAsInteger(),
              0);
}

// Both goods have order status 3, and only the first has a note with a date. Target kind 8 marks
// every line whatever the note says, kind 0 marks goods whose date has passed, and only on their
// first line, and kind 9 marks none.
TEST_P(DopasowanieEdi, WyprzedazNaZamowieniuIDostawie)
{
    const int towar = Towar(u"5900000000011"_s, {}, 3);
    const int bezNotatki = Towar(u"5900000000028"_s, {}, 3);
    // The day comes from the server's clock and is cut to the date, so dzis - 1 is exactly the
    // previous day.
    const TDateTime dzis = Baza().PobierzCzasSerwera().Date();
    // The old note is deleted first, so each case runs with a single date for these goods.
    auto notatka = [&](TDateTime data) {
        Baza().ExecSQL(u"delete from Notatki where TowId = :T"_s, {{u"T"_s, towar}});
        Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst) values (:T, 137, :D)"_s,
                       {{u"T"_s, towar}, {u"D"_s, TdtTools::ToString(data, TdtTools::dtfCompact)}});
    };
    const QStringList plik = {u"Linia:Nazwa{A}Kod{5900000000011}}"_s, u"Linia:Nazwa{A}Kod{5900000000011}}"_s,
                              u"Linia:Nazwa{B}Kod{5900000000028}}"_s};
    // For kind 0 the boundary lies between yesterday and today: yesterday's date marks the first
    // line, today's marks nothing.
    const struct {
        int Rodzaj;
        TDateTime Data;
        std::vector<int> Znaczniki;
    } przypadki[] = {{8, dzis, {1, 1, 1}}, {0, dzis - 1, {1, 0, 0}}, {0, dzis, {0, 0, 0}}, {9, dzis - 1, {0, 0, 0}}};
    for (const auto& p : przypadki) {
        notatka(p.Data);
        auto edi = UtworzEdi();
        edi->RodzajCelu = p.Rodzaj;
        Wczytaj(*edi, plik);
        edi->WyszukajTowaryDlaLinii(nullptr);
        std::vector<int> znaczniki;
        for (const TLiniaEDI& l : edi->DSLinie)
            znaczniki.push_back(l.Wyprzedazowy);
        EXPECT_EQ(znaczniki, p.Znaczniki) << p.Rodzaj;
    }
    Q_UNUSED(bezNotatki);
}

// A file of the own format is checked as the kind its settings import it as: an order from a recipient goes in
// as an order by default, and as a delivery or a kind without checks where the group says so.
TEST_P(DopasowanieEdi, KontroleWedlugRodzajuImportuWlasnegoFormatu)
{
    const int towar = Towar(u"5900000000011"_s, {}, 3);
    // Dated yesterday so that the import as a delivery has something to mark; with today's date PZ
    // would give {0, 0}, the same as ZWZ.
    Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst) values (:T, 137, :D)"_s,
                   {{u"T"_s, towar},
                    {u"D"_s, TdtTools::ToString(Baza().PobierzCzasSerwera().Date() - 1, TdtTools::dtfCompact)}});
    const QStringList plik = {u"TypDok:ZAM_ODB"_s, u"Linia:Nazwa{A}Kod{5900000000011}}"_s,
                              u"Linia:Nazwa{A}Kod{5900000000011}}"_s};
    const struct {
        const char* Jako;
        std::vector<int> Znaczniki;
    } przypadki[] = {{nullptr, {1, 1}}, {"PZ", {1, 0}}, {"ZWZ", {0, 0}}};
    for (const auto& p : przypadki) {
        // Cleared for each case, so the first runs on the default and the setting of one case does
        // not stand beside that of the next.
        Baza().ExecSQL(u"delete from Konfig where ParGrupa = 'TypyDokQorEDI'"_s);
        if (p.Jako != nullptr)
            Baza().ExecSQL(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Blokada) "
                           "values ('TypyDokQorEDI', 'ZAM_ODB_ImportEDIJako', :W, 0)"_s,
                           {{u"W"_s, QString::fromLatin1(p.Jako)}});
        // The settings were changed by SQL, so the groups are loaded again; otherwise the module
        // would go on with those of the previous load.
        Wykazy->WczytajWszystkieGrupy();
        auto edi = UtworzEdi();
        // The target kind stays 8, which marks every line in the test above. The results {1, 0}
        // and {0, 0} therefore come from the kind set for the file.
        edi->RodzajCelu = 8;
        Wczytaj(*edi, plik);
        edi->WyszukajTowaryDlaLinii(nullptr);
        std::vector<int> znaczniki;
        for (const TLiniaEDI& l : edi->DSLinie)
            znaczniki.push_back(l.Wyprzedazowy);
        EXPECT_EQ(znaczniki, p.Znaczniki) << (p.Jako != nullptr ? p.Jako : "domyślnie");
    }
}

TEST_P(DopasowanieEdi, NotatkiWyprzedazyCzytanePaczkami)
{
    QStringList plik;
    // The codes run from 100000 to 100599, all different, so each line is matched with goods of
    // its own.
    for (int i = 0; i < 600; ++i) {
        const QString kod = QString::number(100000 + i);
        Towar(kod, {}, 3);
        plik << u"Linia:Nazwa{A}Kod{"_s + kod + u"}}"_s;
    }
    auto edi = UtworzEdi();
    edi->RodzajCelu = 0;
    Wczytaj(*edi, plik);
    edi->WyszukajTowaryDlaLinii(nullptr);
    // Three reads for 600 goods mean that notes are fetched in batches; with equal full batches,
    // one holds between 200 and 299 goods.
    EXPECT_EQ(edi->LiczbaOdczytowNotatek, 3);
}

TEST_P(DopasowanieEdi, BlokadaCenyPozaWidelkami)
{
    Parametr(111, u"0.10"_s);
    Towar(u"5900000000011"_s, {}, 0, 10.00);
    auto edi = UtworzEdi();
    edi->RodzajCelu = 0;
    // The last two lines need a calculation first: gross 13.53 at 23% is net 11.00 and passes,
    // while a value of 22.10 for 2 pieces is 11.05 each and is marked.
    Wczytaj(*edi, {u"Linia:Nazwa{A}Kod{5900000000011}Cena{n11.00}}"_s, u"Linia:Nazwa{A}Kod{5900000000011}Cena{n11.01}}"_s,
                   u"Linia:Nazwa{A}Kod{5900000000011}Cena{n5.00}}"_s,
                   u"Linia:Nazwa{A}Kod{5900000000011}Vat{23}Cena{b13.53}}"_s,
                   u"Linia:Nazwa{A}Kod{5900000000011}Ilosc{2}Wartosc{n22.10}}"_s});
    edi->WyszukajTowaryDlaLinii(nullptr);
    std::vector<int> znaczniki;
    for (const TLiniaEDI& l : edi->DSLinie)
        znaczniki.push_back(l.BlokadaCeny);
    // The outer parentheses keep the commas of the braced list from being read as separators of
    // macro arguments.
    EXPECT_EQ(znaczniki, (std::vector<int>{0, 1, 0, 0, 1}));
}

TEST_P(DopasowanieEdi, UkrycieCenZakupuWedlugPrawUzytkownika)
{
    // Every user is left with right 233 alone, before the new connection and configuration module
    // are made for the checks.
    Baza().ExecSQL(u"delete from Uprawnienie"_s);
    Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) select UzId, 233 from Uzytkownik"_s);
    // Declared before wykazy, which works on it: locals are destroyed in reverse order, so the
    // connection outlives the module.
    const std::unique_ptr<TQORBazaDanych> baza = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza.get());
    const struct {
        int Typ, Opcja1;
        bool Ukryc;
    } przypadki[] = {
        {2, 0, false},  // right 233 held
        {1, 1, true},   // an invoice with option 1 asks for 234
        {6, 0, false},  // no right needed
        {6, 1, true},   {9, 0, true},  {43, 0, true}, {50, 0, true}, {998, 0, false},
    };
    for (const auto& p : przypadki) {
        auto edi = TDmQORWDBase::Utworz<TDmQOREDI>(nullptr, wykazy.get());
        // Without a document nothing is hidden, whatever rights the user has.
        EXPECT_FALSE(edi->CzyUkrycCenyZakupu());
        auto dokument = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, wykazy.get());
        dokument->Nowy();
        dokument->UstawTypDok(p.Typ);
        dokument->UstawOpcja1(p.Opcja1);
        edi->Dokument = dokument.get();
        EXPECT_EQ(edi->CzyUkrycCenyZakupu(), p.Ukryc) << p.Typ << " " << p.Opcja1;
    }
}

TEST_P(DopasowanieEdi, SklepyWedlugTekstu)
{
    // The ids differ from the shop numbers, so a result that mixed up the two would fail.
    Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu) values (11, 1), (12, 2), (13, 3)"_s);
    // The text holds shop numbers and the result holds ids: 1,2 gives 11 and 12. Reading stops at
    // a space, so "3 1;2" gives only 13. A number without a shop goes to the missing set, and the
    // result is still true if another was found, as in 2/7.
    const struct {
        QString Tekst;
        bool Wynik;
        std::vector<int> Sklepy;
        std::vector<int> Brakujace;
    } przypadki[] = {
        {u"1,2"_s, true, {11, 12}, {}},
        {u"3 1;2"_s, true, {13}, {}},
        {u"2/7"_s, true, {12}, {7}},
        {u"1.2\x1a"_s, true, {11, 12}, {}},
        {u"0"_s, false, {}, {}},
        {u"abc"_s, false, {}, {}},
    };
    for (const auto& p : przypadki) {
        TMacSetOfIntegers sklepy, brakujace;
        EXPECT_EQ(ZnajdzSklepyWgTekstu(Wykazy.get(), sklepy, p.Tekst, brakujace), p.Wynik) << p.Tekst.toStdString();
        EXPECT_EQ(sklepy.Values(), p.Sklepy) << p.Tekst.toStdString();
        EXPECT_EQ(brakujace.Values(), p.Brakujace) << p.Tekst.toStdString();
    }
}
} // namespace
