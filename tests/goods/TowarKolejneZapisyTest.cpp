#include "tests/goods/TowarTest.h"

#include "contractors/DmQORListaKontrahentow.h"
#include "goods/QORTowAkcyza.h"
#include "goods/QORTowStratyMiesa.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace
{

// A value of the goods or of one of its detail kinds: its first value (false) or another (true), as the
// record reads it.
struct TRodzaj {
    const char* Nazwa;
    std::function<void(TDmQORTowar&, bool)> Ustaw;
    std::function<QString(TDmQORTowar&)> Odczyt;
};

} // namespace

// One open goods record saved more than once: whatever a save skips as unchanged, what is stored after it
// is what the record holds.
class TowarKolejneZapisyTest : public TowarTest
{
protected:
    int MagazynSklep() { return Liczba(u"select MagId from Magazyn where Nazwa = 'Sklep'"_s); }
    void UstawStanMax(TDmQORTowar& t, const char* ile)
    {
        t.WczytajStany();
        const int mag = MagazynSklep();
        for (t.QStany->First(); !t.QStany->GetEof(); t.QStany->Next())
            if (t.QStany->FieldByName(u"MagId"_s).GetAsInteger() == mag)
                t.QStany->FieldByName(u"StanMax"_s).SetAsCurrency(Kwota(ile));
    }
    QString StanMax(TDmQORTowar& t)
    {
        Currency min, max;
        t.WczytajStany();
        t.PodajStanMinMax(MagazynSklep(), min, max);
        return max.ToString(3);
    }
    QString Subsys(TDmQORTowar& t)
    {
        QStringList kody;
        for (int i = 0; i < t.PodajLiczbeSubsys(); ++i)
            kody << t.PodajKodSubsys(i);
        return kody.join(u',');
    }
    // The goods' excise rows as "position:group:CN code".
    QString Akcyzy(int id)
    {
        auto q = Otworz(u"select Kolejnosc, GrAkcId, KodCN from TowAkcyza where TowId = :T order by Kolejnosc"_s,
                        {{u"T"_s, id}});
        QStringList wynik;
        for (q->First(); !q->GetEof(); q->Next())
            wynik << u"%1:%2:%3"_s.arg(q->FieldByName(u"Kolejnosc"_s).GetAsInteger())
                         .arg(q->FieldByName(u"GrAkcId"_s).GetAsInteger())
                         .arg(q->FieldByName(u"KodCN"_s).GetAsString());
        return wynik.join(u',');
    }
    // Each kind of value the record keeps, from the goods row to its notes and detail rows.
    std::vector<TRodzaj> Rodzaje()
    {
        const auto normy = [](TDmQORTowar& t) {
            QStringList wynik;
            for (int i = 0; i < t.PodajLiczbeNormStrat(); ++i)
                wynik << QString::number(t.PodajNormeStrat(i)->NormaStrat, 'f', 4);
            return wynik.join(u',');
        };
        return {
            {"notatki", [](TDmQORTowar& t, bool b) { t.UstawNotatki(b ? u"Środek"_s : u"Pierwsza"_s); },
             [](TDmQORTowar& t) { return t.PodajNotatki(); }},
            {"długie notatki", [](TDmQORTowar& t, bool b) { t.UstawNotatki(QString(300, b ? u'b' : u'a')); },
             [](TDmQORTowar& t) { return t.PodajNotatki(); }},
            {"uwagi do dostaw", [](TDmQORTowar& t, bool b) { t.UstawUwagiDoDostaw(b ? u"z tyłu"_s : u"rampa"_s); },
             [](TDmQORTowar& t) { return t.PodajUwagiDoDostaw(); }},
            {"koszty", [](TDmQORTowar& t, bool b) { t.UstawKosztTransportu(Kwota(b ? "2" : "1.5")); },
             [](TDmQORTowar& t) { return t.PodajKosztTransportu().ToString(4); }},
            {"atrybuty gastro", [](TDmQORTowar& t, bool b) { t.UstawAtrybutyGastro(b ? u"ostre"_s : u"łagodne"_s); },
             [](TDmQORTowar& t) { return t.PodajAtrybutyGastro(); }},
            {"dane produkcji", [](TDmQORTowar& t, bool b) { t.UstawGramature(b ? 300 : 250); },
             [](TDmQORTowar& t) { return QString::number(t.PodajGramature()); }},
            {"lokalizacja", [](TDmQORTowar& t, bool b) { t.UstawLokalizacje(b ? u"R2"_s : u"R1"_s); },
             [](TDmQORTowar& t) { return t.PodajLokalizacje(); }},
            {"nazwa", [](TDmQORTowar& t, bool b) { t.UstawNazwe(b ? u"Inna"_s : u"Pierwsza"_s); },
             [](TDmQORTowar& t) { return t.PodajNazwe(); }},
            {"cena ewidencyjna", [](TDmQORTowar& t, bool b) { t.UstawCeneEw(Kwota(b ? "7" : "5")); },
             [](TDmQORTowar& t) { return t.PodajCeneEw().ToString(4); }},
            {"stan maksymalny", [this](TDmQORTowar& t, bool b) { UstawStanMax(t, b ? "20" : "0"); },
             [this](TDmQORTowar& t) { return StanMax(t); }},
            {"kody subsys",
             [](TDmQORTowar& t, bool b) {
                 if (b)
                     t.UsunSubsys(t.ZnajdzSubsys(u"S"_s + t.PodajKod()));
                 else
                     t.DodajSubsys(u"S"_s + t.PodajKod());
             },
             [this](TDmQORTowar& t) { return Subsys(t); }},
            {"kod dodatkowy",
             [](TDmQORTowar& t, bool b) {
                 const int i = t.DodajKodDod(t.PodajKod() + u"9"_s, u"D"_s + t.PodajKod());
                 t.UstawSkrotKoduDod(i, (b ? u"E"_s : u"D"_s) + t.PodajKod(), false);
             },
             [](TDmQORTowar& t) { return t.PodajSkrotKoduDod(t.ZnajdzKodDod(t.PodajKod() + u"9"_s)); }},
            {"normy strat", [](TDmQORTowar& t, bool b) { t.UstawNormeStrat(1, false, b ? 0.05 : 0.025); }, normy},
            {"akcyza", [](TDmQORTowar& t, bool b) {
                 t.UstawAkcyzowy(2);
                 while (t.PodajLiczbeAkcyz() < 2)
                     t.DodajAkcyze(1);
                 t.PodajAkcyze(1)->UstawKodCN(b ? u"2204"_s : u"2203"_s);
             },
             [](TDmQORTowar& t) { return t.PodajAkcyze(1) ? t.PodajAkcyze(1)->PodajKodCN() : u"<brak>"_s; }},
            {"parametr integracji", [](TDmQORTowar& t, bool b) { UstawParamIntegracji(t, 1, b ? 7 : 5); },
             [](TDmQORTowar& t) { return QString::number(PodajParamIntegracji(t, 1)); }},
        };
    }
    QString NotatkiWBazie(int id)
    {
        auto q = Otworz(u"select Kolejnosc, Tekst from Notatki where TowId = :T order by Kolejnosc"_s, {{u"T"_s, id}});
        QStringList wynik;
        for (q->First(); !q->GetEof(); q->Next())
            wynik << q->FieldByName(u"Kolejnosc"_s).GetAsString() + u"="_s + q->FieldByName(u"Tekst"_s).GetAsString();
        return wynik.join(u'|');
    }
};

TRELVO_NA_OBU_SILNIKACH(TowarKolejneZapisyTest);

// Changed and saved by one path, typed back and saved by another, read again: the first value is stored.
TEST_P(TowarKolejneZapisyTest, CofnietaZmianaJestZapisanaKazdaDroga)
{
    const std::vector<TRodzaj> rodzaje = Rodzaje();
    const std::function<void(TDmQORTowar&)> karta = [](TDmQORTowar& t) { t.Zapisz(); };
    const std::function<void(TDmQORTowar&)> notatki = [](TDmQORTowar& t) { t.ZapiszSameNotatki(); };
    struct TDrogi {
        const char* Nazwa;
        std::function<void(TDmQORTowar&)> Pierwsza, Druga;
        bool TylkoNotatki;
    };
    const TDrogi drogi[] = {
        {"karta, karta", karta, karta, false},
        {"notatki, notatki", notatki, notatki, true},
        {"notatki, karta", notatki, karta, true},
        {"karta, notatki", karta, notatki, true},
    };
    int numer = 0;
    for (const TDrogi& d : drogi)
        for (const TRodzaj& r : rodzaje) {
            if (d.TylkoNotatki && QString::fromUtf8(r.Nazwa).indexOf(u"notatki"_s) < 0)
                continue;
            SCOPED_TRACE(std::string(r.Nazwa) + " / " + d.Nazwa);
            const int id = Zapisany(QString::number(700 + ++numer), [&](TDmQORTowar& t) { r.Ustaw(t, false); });
            T().Wczytaj(id);
            const QString pierwsza = r.Odczyt(T());
            r.Ustaw(T(), true);
            d.Pierwsza(T());
            r.Ustaw(T(), false);
            EXPECT_EQ(r.Odczyt(T()), pierwsza);
            d.Druga(T());
            T().Wczytaj(id);
            EXPECT_EQ(r.Odczyt(T()), pierwsza);
        }

    // A new goods item goes on being saved without being read again, as an import's record may.
    for (const TRodzaj& r : rodzaje) {
        SCOPED_TRACE(std::string(r.Nazwa) + " / nowy");
        T().Nowy();
        T().UstawKod(QString::number(700 + ++numer));
        T().UstawNazwe(u"Pierwsza"_s);
        T().UstawSkrot(T().PodajKod());
        r.Ustaw(T(), false);
        const int id = T().Zapisz();
        const QString pierwsza = r.Odczyt(T());
        r.Ustaw(T(), true);
        T().Zapisz();
        r.Ustaw(T(), false);
        T().Zapisz();
        T().Wczytaj(id);
        EXPECT_EQ(r.Odczyt(T()), pierwsza);
    }
}

// Each save of an open record registers the changes it stored, also a change back to the value first read.
TEST_P(TowarKolejneZapisyTest, KazdyZapisRejestrujeZmianyKtoreZapisal)
{
    Baza().ExecSQL(u"insert into Asort (Nazwa) values ('Drugi')"_s);
    const int drugiAsId = Baza().PobierzAutoId();
    const int pierwszyAsId = AsId;
    const struct {
        const char* Kod;
        std::function<void(TDmQORTowar&, bool)> Ustaw;
        QStringList Zmiany, ZmianyPowrotu;
    } przypadki[] = {
        {"821", [](TDmQORTowar& t, bool b) { t.UstawNazwe(b ? u"Inna"_s : u"Towar 821"_s); },
         {u"204"_s, u"206"_s}, {u"204"_s, u"206"_s}},
        {"822", [](TDmQORTowar& t, bool b) { t.UstawSkrot(b ? u"INNY"_s : u"822"_s); },
         {u"204"_s, u"207:INNY"_s}, {u"204"_s, u"207:822"_s}},
        {"823", [](TDmQORTowar& t, bool b) { t.UstawKod(b ? u"8239"_s : u"823"_s); },
         {u"204"_s, u"214:z '823' na '8239'"_s}, {u"204"_s, u"214:z '8239' na '823'"_s}},
        {"824", [=](TDmQORTowar& t, bool b) { t.UstawAsId(b ? drugiAsId : pierwszyAsId); },
         {u"204"_s, u"208:z %1 na %2"_s.arg(pierwszyAsId).arg(drugiAsId)},
         {u"204"_s, u"208:z %1 na %2"_s.arg(drugiAsId).arg(pierwszyAsId)}},
        {"825", [](TDmQORTowar& t, bool b) { t.UstawAktywny(!b); }, {u"204"_s, u"202"_s}, {u"204"_s, u"203"_s}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Kod);
        const int id = Zapisany(QString::fromLatin1(p.Kod));
        T().Wczytaj(id);
        WyczyscZmiany();
        p.Ustaw(T(), true);
        T().Zapisz();
        EXPECT_EQ(Zmiany(id), p.Zmiany);
        WyczyscZmiany();
        p.Ustaw(T(), false);
        T().Zapisz();
        EXPECT_EQ(Zmiany(id), p.ZmianyPowrotu);
        // Nothing changed since: the save registers no field as changed.
        WyczyscZmiany();
        T().Zapisz();
        EXPECT_EQ(Zmiany(id), QStringList{u"204"_s});
    }

    // An extra code of a new goods item, changed after the insert without a read in between.
    T().Nowy();
    T().UstawKod(u"826"_s);
    T().UstawNazwe(u"Towar 826"_s);
    T().UstawSkrot(u"826"_s);
    T().DodajKodDod(u"8261"_s, u"K1"_s);
    T().DodajKodDod(u"8262"_s, u"K2"_s);
    T().UsunKodDod(0, false);
    const int zKodem = T().Zapisz();
    WyczyscZmiany();
    T().UstawSkrotKoduDod(T().ZnajdzKodDod(u"8262"_s), u"K3"_s, false);
    T().Zapisz();
    EXPECT_EQ(Zmiany(zKodem), (QStringList{u"204"_s, u"216:8262"_s}));
    EXPECT_EQ(Tekst(u"select Skrot from KodDod where TowId = :T"_s, {{u"T"_s, zKodem}}), u"K3"_s);

    // The warehouse price, in the stock rows.
    const int id = Zapisany(u"802"_s, [](TDmQORTowar& t) { t.UstawCeneEw(Kwota("5")); });
    const int mag = MagazynSklep();
    T().Wczytaj(id);
    const auto cenaMag = [&](const char* cena) {
        T().WczytajStany();
        for (T().QStany->First(); !T().QStany->GetEof(); T().QStany->Next())
            if (T().QStany->FieldByName(u"MagId"_s).GetAsInteger() == mag)
                T().QStany->FieldByName(u"CenaMag"_s).SetAsCurrency(Kwota(cena));
        WyczyscZmiany();
        T().Zapisz();
        return Zmiany(id);
    };
    EXPECT_EQ(cenaMag("6"), (QStringList{u"204"_s, u"212:MagId = %1, z 5 na 6 netto"_s.arg(mag)}));
    EXPECT_EQ(cenaMag("5"), (QStringList{u"204"_s, u"212:MagId = %1, z 6 na 5 netto"_s.arg(mag)}));
    EXPECT_EQ(Liczba(u"select count(*) from Istw where TowId = :T and CenaMag = 5"_s, {{u"T"_s, id}}), 2);
}

// A save again of a record nothing changed since its last save in the same transaction (the import's save
// after an article copy that copied nothing) stores the rows and registers the changes a full save does, with
// fewer statements; after a statement written in between, or a value changed, it writes as a full save does.
TEST_P(TowarKolejneZapisyTest, ZapisPonownyZapisujeToSamoCoPelnyZapis)
{
    // A supplier linked by the second save, as the import links the file's, and left inactive until then.
    Baza().ExecSQL(
        u"insert into Kontrahent (Nazwa, NIP, Aktywny) values ('Dostawca 870', '8700000000', 0)"_s);
    const int dostawca = Baza().PobierzAutoId();
    const auto wiersze = [this, dostawca](int id) {
        QStringList wynik;
        for (const char* tabela :
             {"Towar", "Notatki", "KodDod", "Istw", "Powiazanie", "TowWartosc", "Dostawca"}) {
            auto kursor = Baza().GetPolaczenie().Otworz(u"select * from %1 where TowId = :T"_s.arg(tabela),
                                                        QVariantMap{{u"T"_s, id}});
            QStringList tabeli;
            QVariantList w;
            while (kursor->Nastepny(w)) {
                QStringList komorki;
                for (int k = 0; k < kursor->GetLiczbaKolumn(); ++k)
                    if (kursor->GetTypKolumny(k) != ftDateTime &&
                        kursor->GetNazwaKolumny(k).compare(u"TowId"_s, Qt::CaseInsensitive) != 0)
                        komorki << w[k].toString();
                tabeli << QString::fromLatin1(tabela) + u':' + komorki.join(u'|');
            }
            tabeli.sort();
            wynik += tabeli;
        }
        return wynik + Zmiany(id) +
               QStringList{
                   Tekst(u"select Aktywny from Kontrahent where KontrId = :K"_s, {{u"K"_s, dostawca}})};
    };
    const struct {
        const char* Nazwa;
        std::function<void(int)> Miedzy;
        bool Krotszy;
    } przypadki[] = {
        {"bez zmian", [](int) {}, true},
        {"zapis w bazie między zapisami",
         [this](int id) {
             Baza().ExecSQL(u"update Towar set Opis1 = 'obcy' where TowId = :T"_s, {{u"T"_s, id}});
         },
         false},
        {"zmieniona nazwa", [this](int) { T().UstawNazwe(u"Inna nazwa"_s); }, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        QStringList stan[2];
        qint64 polecen[2] = {};
        for (const bool ponownie : {false, true}) {
            Baza().StartTransakcji();
            T().Nowy();
            T().UstawKod(u"870"_s);
            T().UstawNazwe(u"Towar 870"_s);
            T().UstawSkrot(u"870"_s);
            T().UstawNotatki(u"Pierwsza"_s);
            const int id = T().Zapisz();
            T().UstawUwagiDoDostaw(u"rampa"_s);
            T().UstawCeneEw(Kwota("5"));
            T().PodajListeDostawcow()->DodajWierszElementu(dostawca);
            T().Zapisz();
            p.Miedzy(id);
            TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
            const qint64 przed = polaczenie.GetLicznikiSilnika().Polecenia;
            if (ponownie)
                T().ZapiszPonownie();
            else
                T().Zapisz();
            polaczenie.WyslijKolejke();
            polecen[ponownie] = polaczenie.GetLicznikiSilnika().Polecenia - przed;
            stan[ponownie] = wiersze(id);
            Baza().WycofTransakcji();
        }
        EXPECT_EQ(stan[1], stan[0]);
        EXPECT_EQ(stan[0].filter(u"204"_s).size(), 2);
        EXPECT_EQ(stan[0].filter(u"Dostawca:"_s).size(), 1);
        EXPECT_EQ(stan[0].last(), u"1"_s);
        if (p.Krotszy)
            EXPECT_LT(polecen[1], polecen[0]);
        else
            EXPECT_EQ(polecen[1], polecen[0]);
    }
}

// A save that fails part-way leaves the goods row, its notes, excise items, code subsystems and change
// rows as they were; the same record, put right, then stores what it holds.
TEST_P(TowarKolejneZapisyTest, NieudanyZapisNiczegoNieZmienia)
{
    const int inny = Zapisany(u"811"_s, [](TDmQORTowar& t) { t.DodajSubsys(u"ZAJETY"_s); });
    const int id = Zapisany(u"812"_s, [](TDmQORTowar& t) {
        t.UstawNotatki(u"Stara notatka"_s);
        t.UstawKodCN(u"2203"_s);
        t.UstawAkcyzowy(1);
        t.DodajAkcyze(1);
    });
    const QString akcyzy = Akcyzy(id), notatki = NotatkiWBazie(id);
    ASSERT_EQ(akcyzy, u"0:1:2203"_s);
    WyczyscZmiany();

    T().Wczytaj(id);
    T().UstawNazwe(u"Nowa nazwa"_s);
    T().UstawNotatki(u"Nowa notatka"_s);
    T().UstawAkcyzowy(2);
    T().PodajAkcyze(0)->UstawGrAkcId(2);
    T().PodajAkcyze(T().DodajAkcyze(3))->UstawKodCN(u"2204"_s);
    T().DodajSubsys(u"ZAJETY"_s);
    // The code subsystems are written after the goods row, its notes and its excise items.
    EXPECT_EQ(KodBledu([&] { T().Zapisz(); }), 2957);
    EXPECT_EQ(Tekst(u"select Nazwa from Towar where TowId = :T"_s, {{u"T"_s, id}}), u"Towar 812"_s);
    EXPECT_EQ(NotatkiWBazie(id), notatki);
    EXPECT_EQ(Akcyzy(id), akcyzy);
    EXPECT_EQ(Liczba(u"select count(*) from Subsys where TowId = :T"_s, {{u"T"_s, id}}), 0);
    EXPECT_EQ(Liczba(u"select TowId from Subsys where KodSubsys = 'ZAJETY'"_s), inny);
    EXPECT_EQ(Zmiany(id), QStringList());

    T().UsunSubsys(T().ZnajdzSubsys(u"ZAJETY"_s));
    T().Zapisz();
    T().Wczytaj(id);
    EXPECT_EQ(T().PodajNazwe(), u"Nowa nazwa"_s);
    EXPECT_EQ(T().PodajNotatki(), u"Nowa notatka"_s);
    EXPECT_EQ(Akcyzy(id), u"0:2:2203,1:3:2204"_s);

    const QString stanPrzed = Tekst(u"select Nazwa || '/' || CenaEw from Towar where TowId = :T"_s, {{u"T"_s, id}}) +
                              NotatkiWBazie(id) + Akcyzy(id);
    WyczyscZmiany();
    T().Wczytaj(id);
    T().UstawNazwe(u"Trzecia nazwa"_s);
    T().DodajKodDod(u"8129"_s, u"DODATKOWY"_s);
    T().UstawCeneEw(Kwota("9"));
    T().UstawNotatki(u"Trzecia notatka"_s);
    T().UstawAkcyzowy(1);
    T().DodajSubsys(u"WOLNY"_s);
    UstawStanMax(T(), "30");
    UstawParamIntegracji(T(), 1, 5);
    // The database itself refuses the last rows the update writes: their table is gone. On a server the
    // refusal comes only with the commit.
    Baza().ExecSQL(u"alter table TowIntParam rename to TowIntParamPoza"_s);
    EXPECT_ANY_THROW(T().Zapisz());
    EXPECT_EQ(Tekst(u"select Nazwa || '/' || CenaEw from Towar where TowId = :T"_s, {{u"T"_s, id}}) +
                  NotatkiWBazie(id) + Akcyzy(id),
              stanPrzed);
    EXPECT_EQ(Liczba(u"select count(*) from Subsys where TowId = :T"_s, {{u"T"_s, id}}), 0);
    EXPECT_EQ(Liczba(u"select count(*) from Istw where TowId = :T and StanMax = 30"_s, {{u"T"_s, id}}), 0);
    EXPECT_EQ(Liczba(u"select count(*) from KodDod where TowId = :T"_s, {{u"T"_s, id}}), 0);
    EXPECT_EQ(Zmiany(id), QStringList());
    // With the table back the same record stores what it holds.
    Baza().ExecSQL(u"alter table TowIntParamPoza rename to TowIntParam"_s);
    T().Zapisz();
    T().Wczytaj(id);
    EXPECT_EQ(T().PodajNazwe(), u"Trzecia nazwa"_s);
    EXPECT_EQ(T().PodajNotatki(), u"Trzecia notatka"_s);
    EXPECT_EQ(StanMax(T()), u"30.000"_s);
    EXPECT_EQ(Subsys(T()), u"WOLNY"_s);
    EXPECT_EQ(Tekst(u"select Kod from KodDod where TowId = :T"_s, {{u"T"_s, id}}), u"8129"_s);
    EXPECT_EQ(PodajParamIntegracji(T(), 1), 5);
    EXPECT_EQ(Akcyzy(id), u"0:2:2203"_s);

    // A new goods item whose insert fails gives back its id and the PLU number taken from it: saved again
    // under another id, it takes that one.
    Parametr(u"AutomatycznePLU"_s, u"1"_s);
    T().Nowy();
    T().UstawKod(u"813"_s);
    T().UstawNazwe(u"Towar 813"_s);
    T().DodajSubsys(u"ZAJETY"_s);
    EXPECT_EQ(KodBledu([&] { T().Zapisz(); }), 2957);
    EXPECT_TRUE(T().CzyNowy());
    EXPECT_EQ(T().PodajPrefPLU(), 0);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Kod = '813'"_s), 0);
    Baza().ExecSQL(u"insert into Towar (Kod, Nazwa, AsId, JMId) values ('899', 'Obcy', :A, :J)"_s,
                   {{u"A"_s, AsId}, {u"J"_s, JMId}});
    T().UsunSubsys(T().ZnajdzSubsys(u"ZAJETY"_s));
    const int nowy = T().Zapisz();
    EXPECT_EQ(Liczba(u"select PrefPLU from Towar where TowId = :T"_s, {{u"T"_s, nowy}}), nowy);
}

// A new goods item made by the record, and one that took every shared field of a stored one, keep the
// columns no default is given for empty: no -1 or 0 stands in for "none".
TEST_P(TowarKolejneZapisyTest, NowyTowarZostawiaPustePolaBezDomyslnych)
{
    const auto puste = [this](int id) {
        QStringList wynik;
        for (const char* kolumna : {"ArtId", "KatId", "Producent", "SubsysKoduGlownego", "KodGlownyCentralny",
                                    "NrDrukarki", "MinCenaSp", "KrajIdPochodzenia", "NowoscOd", "NowoscPrzez"})
            wynik << QString::fromLatin1(kolumna) + u"="_s +
                         Tekst(u"select case when "_s + QString::fromLatin1(kolumna) +
                                   u" is null then 'null' else 'wartość' end from Towar where TowId = :T"_s,
                               {{u"T"_s, id}});
        return wynik;
    };
    QStringList oczekiwane;
    for (const char* kolumna : {"ArtId", "KatId", "Producent", "SubsysKoduGlownego", "KodGlownyCentralny",
                                "NrDrukarki", "MinCenaSp", "KrajIdPochodzenia", "NowoscOd", "NowoscPrzez"})
        oczekiwane << QString::fromLatin1(kolumna) + u"=null"_s;

    const int zrodlo = Zapisany(u"831"_s);
    EXPECT_EQ(puste(zrodlo), oczekiwane);
    EXPECT_EQ(Tekst(u"select Akcyzowy || '/' || UkrycNaKasie || '/' || PrefPLU from Towar where TowId = :T"_s,
                    {{u"T"_s, zrodlo}}),
              u"0/0/0"_s);

    auto kopia = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
    T().Wczytaj(zrodlo);
    kopia->Nowy();
    bool zmieniony = false, stareCeny = false, staraCenaZak = false;
    TQORWspolnePolaArtykulu pola;
    pola.set();
    kopia->KopiujPolaZTowaru(T(), zmieniony, pola, {}, {}, stareCeny, staraCenaZak);
    kopia->UstawKod(u"832"_s);
    kopia->UstawNazwe(u"Towar 832"_s);
    EXPECT_EQ(puste(kopia->Zapisz()), oczekiwane);
}

// Saved inside a caller's transaction that then rolls back: the record still shows what it held, and its
// next save, with nothing typed since, stores that.
TEST_P(TowarKolejneZapisyTest, ZapisWycofanyZTransakcjaWywolujacegoZapisujeSieZnowu)
{
    const std::function<void(TDmQORTowar&)> karta = [](TDmQORTowar& t) { t.Zapisz(); };
    const std::function<void(TDmQORTowar&)> notatki = [](TDmQORTowar& t) { t.ZapiszSameNotatki(); };
    const std::pair<const char*, std::function<void(TDmQORTowar&)>> drogi[] = {{"karta", karta},
                                                                              {"notatki", notatki}};
    int numer = 0;
    for (const TRodzaj& r : Rodzaje())
        for (const auto& [droga, zapis] : drogi) {
            if (droga == drogi[1].first && QString::fromUtf8(r.Nazwa).indexOf(u"notatki"_s) < 0)
                continue;
            SCOPED_TRACE(std::string(r.Nazwa) + " / " + droga);
            const int id = Zapisany(QString::number(900 + ++numer), [&](TDmQORTowar& t) { r.Ustaw(t, false); });
            T().Wczytaj(id);
            r.Ustaw(T(), true);
            const QString druga = r.Odczyt(T());
            {
                TQORTransakcja transakcja(Baza());
                zapis(T());
                // A notes value read meanwhile reads the rows as the transaction holds them.
                T().PodajZdjecie();
            }
            ASSERT_FALSE(Baza().GetCzyWTransakcji());
            EXPECT_EQ(r.Odczyt(T()), druga);
            zapis(T());
            T().Wczytaj(id);
            EXPECT_EQ(r.Odczyt(T()), druga);
        }

    // A new goods item inserted inside it is new again, without the PLU number taken from the id it lost.
    Parametr(u"AutomatycznePLU"_s, u"1"_s);
    T().Nowy();
    T().UstawKod(u"990"_s);
    T().UstawNazwe(u"Towar 990"_s);
    T().UstawNotatki(u"Nowa notatka"_s);
    T().DodajKodDod(u"9901"_s, u"D990"_s);
    UstawStanMax(T(), "15");
    {
        TQORTransakcja transakcja(Baza());
        T().Zapisz();
    }
    EXPECT_TRUE(T().CzyNowy());
    EXPECT_EQ(T().PodajPrefPLU(), 0);
    Baza().ExecSQL(u"insert into Towar (Kod, Nazwa, AsId, JMId) values ('999', 'Obcy', :A, :J)"_s,
                   {{u"A"_s, AsId}, {u"J"_s, JMId}});
    const int id = T().Zapisz();
    EXPECT_EQ(Liczba(u"select PrefPLU from Towar where TowId = :T"_s, {{u"T"_s, id}}), id);
    EXPECT_EQ(Tekst(u"select Kod from KodDod where TowId = :T"_s, {{u"T"_s, id}}), u"9901"_s);
    T().Wczytaj(id);
    EXPECT_EQ(T().PodajNotatki(), u"Nowa notatka"_s);
    EXPECT_EQ(StanMax(T()), u"15.000"_s);
}

// A goods item saved again in the same transaction (an import saves it again with its supplier links) writes
// none of the notes rows the first save stored; a row another write changed since is written again, and so is
// every row once that transaction is over.
TEST_P(TowarKolejneZapisyTest, ZapisWTejSamejTransakcjiNiePiszeNotatekZapisanychWNiej)
{
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    const bool postgres = GetParam() == TSilnikBazy::PostgreSQL;
    // The engine's own mark of each stored row, or (embedded: every statement is stepped) the writes to it.
    const auto zapisyNotatek = [&](int id) {
        if (postgres)
            return Tekst(u"select string_agg(xmin::text, ',' order by Kolejnosc) from Notatki where TowId = :T"_s,
                         {{u"T"_s, id}});
        qint64 ile = 0;
        const QHash<QString, qint64> spis = polaczenie.GetSpisOczekiwan();
        for (auto i = spis.cbegin(); i != spis.cend(); ++i)
            if (i.key().contains(u"Notatki"_s) && !i.key().trimmed().startsWith(u"select"_s, Qt::CaseInsensitive))
                ile += i.value();
        return QString::number(ile);
    };
    int id = -1;
    {
        TQORTransakcja transakcja(Baza());
        T().Nowy();
        T().UstawKod(u"5901234123457"_s);
        T().UstawNazwe(u"Towar z notatkami"_s);
        T().UstawNotatki(u"Pierwsza"_s);
        T().UstawUwagiDoDostaw(u"rampa"_s);
        T().UstawLokalizacje(u"R1"_s);
        id = T().Zapisz();
        polaczenie.SetSpisOczekiwan(true);
        const QString poPierwszym = zapisyNotatek(id);
        T().Zapisz();
        EXPECT_EQ(zapisyNotatek(id), poPierwszym);
        Baza().ExecSQL(u"update Notatki set Tekst = 'obca' where TowId = :T and Kolejnosc = 0"_s, {{u"T"_s, id}});
        T().Zapisz();
        EXPECT_EQ(NotatkiWBazie(id).section(u'|', 0, 0), u"0=Pierwsza"_s);
        polaczenie.SetSpisOczekiwan(false);
        transakcja.Zatwierdz();
    }
    auto inne = Db().NowePolaczenie();
    inne->ExecSQL(u"update Notatki set Tekst = 'obca' where TowId = :T and Kolejnosc = 0"_s, {{u"T"_s, id}});
    T().Zapisz();
    EXPECT_EQ(NotatkiWBazie(id), u"0=Pierwsza|1=rampa|136=0|142=R1"_s);
    T().Wczytaj(id);
    EXPECT_EQ(T().PodajNotatki(), u"Pierwsza"_s);
    EXPECT_EQ(T().PodajUwagiDoDostaw(), u"rampa"_s);
    EXPECT_EQ(T().PodajLokalizacje(), u"R1"_s);
}

// Notes rows the record read before another record of the same goods item wrote one of them in the same
// transaction: the record's save (which writes none of them) leaves them as they were read, so that what the
// record reads after the save, and what its next save compares with, is what the database holds, and a value
// set on the record and saved is stored.
TEST_P(TowarKolejneZapisyTest, WierszeNotatekZmienioneInnaDrogaPrzedZapisemSaCzytaneZBazy)
{
    const int id = Zapisany(u"731"_s, [](TDmQORTowar& t) {
        t.UstawNotatki(u"Pierwsza"_s);
        t.UstawUwagiDoDostaw(u"rampa"_s);
        t.UstawKosztPrzechowywania(Kwota("3"));
    });
    TQORTransakcja transakcja(Baza());
    T().Wczytaj(id);
    // The record reads its notes rows.
    EXPECT_EQ(T().PodajNotatki(), u"Pierwsza"_s);
    // Another record of the same goods item writes two of them.
    {
        auto inny = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
        inny->Wczytaj(id);
        inny->UstawUwagiDoDostaw(u"z tyłu"_s);
        inny->UstawKosztPrzechowywania(Kwota("5"));
        inny->Zapisz();
    }
    T().UstawNazwe(u"Inna"_s);
    T().Zapisz();
    EXPECT_EQ(T().PodajUwagiDoDostaw(), u"z tyłu"_s);
    // A cost set on the record keeps the other costs as stored.
    T().UstawKosztTransportu(Kwota("2"));
    T().UstawUwagiDoDostaw(u"rampa"_s);
    T().Zapisz();
    EXPECT_EQ(NotatkiWBazie(id), u"0=Pierwsza|1=rampa|24=2|25=5|136=0"_s);
    transakcja.Zatwierdz();
}

// A save writes the columns its record changed: what another program (an import beside the card) stored in
// the others since the card read the goods stays; where both changed one column, the later save wins.
TEST_P(TowarKolejneZapisyTest, ZapisZostawiaKolumnyZapisanePrzezInnyProgram)
{
    const int id = Zapisany(u"5901234123457"_s, [](TDmQORTowar& t) {
        t.UstawCeneEw(Kwota("1"));
        t.UstawCeneDet(Kwota("2"));
        t.UstawCeneHurt(Kwota("1.8"));
        t.UstawOpis(1, u"pierwszy"_s);
    });
    T().Wczytaj(id);
    auto inne = Db().NowePolaczenie();
    inne->ExecSQL(u"update Towar set CenaHurt = 1.9, Opis1 = 'z importu', CenaDet = 2.2 where TowId = :T"_s,
                  {{u"T"_s, id}});
    T().UstawOpis(2, u"drugi"_s);
    T().UstawCeneDet(Kwota("2.5"));
    T().Zapisz();
    const auto kolumna = [&](const char* nazwa) {
        return Tekst(u"select %1 from Towar where TowId = :T"_s.arg(QString::fromLatin1(nazwa)), {{u"T"_s, id}});
    };
    EXPECT_DOUBLE_EQ(kolumna("CenaHurt").toDouble(), 1.9);
    EXPECT_EQ(kolumna("Opis1"), u"z importu"_s);
    EXPECT_EQ(kolumna("Opis2"), u"drugi"_s);
    EXPECT_DOUBLE_EQ(kolumna("CenaDet").toDouble(), 2.5);
}

// A save writes the columns it changed: what another program stored meanwhile in the columns the card left
// alone stays, the indexed ones (article, indexes, CKU, CN code) as every other.
TEST_P(TowarKolejneZapisyTest, ZapisNieCofaZmianyInnegoProgramu)
{
    Baza().ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (1, 'Koszula')"_s);
    Baza().ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (2, 'Spodnie')"_s);
    const int id = Zapisany(u"5901234123457"_s, [](TDmQORTowar& t) {
        t.UstawArtId(1);
        t.UstawIndeks1(u"I1"_s);
        t.UstawIndeks2(u"I2"_s);
        t.UstawCKU(u"C000001"_s);
        t.UstawKodCN(u"2204"_s);
    });
    T().Wczytaj(id);
    const std::unique_ptr<TQORBazaDanych> inny = Db().NowePolaczenie();
    inny->ExecSQL(
        u"update Towar set ArtId = 2, Indeks1 = 'J1', Indeks2 = 'J2', CKU = 'C000002', KodCN = '2203' "
        "where TowId = :T"_s,
        {{u"T"_s, id}});
    T().UstawNazwe(u"Nowa nazwa"_s);
    T().Zapisz();
    EXPECT_EQ(
        Tekst(u"select Nazwa || '|' || ArtId || '|' || Indeks1 || '|' || Indeks2 || '|' || CKU || '|' || "
              "KodCN from Towar where TowId = :T"_s,
              {{u"T"_s, id}}),
        u"Nowa nazwa|2|J1|J2|C000002|2203"_s);
    // A column the card changed is written.
    T().Wczytaj(id);
    T().UstawIndeks1(u"K1"_s);
    T().Zapisz();
    EXPECT_EQ(Tekst(u"select Indeks1 from Towar where TowId = :T"_s, {{u"T"_s, id}}), u"K1"_s);
}

// Another program changes and adds excise items and integration parameters of a goods item while its card is
// open: the card's save writes the ones it changed or took away and leaves the other program's.
TEST_P(TowarKolejneZapisyTest, ZapisZostawiaAkcyzyIParametryInnegoProgramu)
{
    const int id = Zapisany(u"841"_s, [](TDmQORTowar& t) {
        t.UstawKodCN(u"2203"_s);
        t.UstawAkcyzowy(3);
        t.DodajAkcyze(1);
        t.PodajAkcyze(t.DodajAkcyze(1))->UstawKodCN(u"2204"_s);
        UstawParamIntegracji(t, 1, 5);
        UstawParamIntegracji(t, 3, 4);
    });
    T().Wczytaj(id);
    ASSERT_EQ(T().PodajLiczbeAkcyz(), 2);
    ASSERT_EQ(PodajParamIntegracji(T(), 3), 4);
    const std::unique_ptr<TQORBazaDanych> inny = Db().NowePolaczenie();
    inny->ExecSQL(u"update TowAkcyza set KodCN = '2209' where TowId = :T and Kolejnosc = 1"_s, {{u"T"_s, id}});
    inny->ExecSQL(u"insert into TowAkcyza (TowId, Kolejnosc, GrAkcId, KodCN) values (:T, 2, 3, '2210')"_s,
                  {{u"T"_s, id}});
    inny->ExecSQL(u"insert into TowIntParam (TowId, Znaczenie, Param) values (:T, 2, 7)"_s, {{u"T"_s, id}});
    T().PodajAkcyze(0)->UstawGrAkcId(2);
    UstawParamIntegracji(T(), 1, 6);
    UstawParamIntegracji(T(), 3, 0);
    T().Zapisz();
    EXPECT_EQ(Akcyzy(id), u"0:2:2203,1:1:2209,2:3:2210"_s);
    auto q = Otworz(u"select Znaczenie, Param from TowIntParam where TowId = :T order by Znaczenie"_s, {{u"T"_s, id}});
    QStringList parametry;
    for (q->First(); !q->GetEof(); q->Next())
        parametry << q->FieldByName(u"Znaczenie"_s).GetAsString() + u"="_s + q->FieldByName(u"Param"_s).GetAsString();
    EXPECT_EQ(parametry.join(u' '), u"1=6 2=7"_s);

    // Items the card takes away go, and only those: one another program adds beyond them stays.
    T().Wczytaj(id);
    ASSERT_EQ(T().PodajLiczbeAkcyz(), 3);
    inny->ExecSQL(u"insert into TowAkcyza (TowId, Kolejnosc, GrAkcId, KodCN) values (:T, 3, 3, '2211')"_s,
                  {{u"T"_s, id}});
    T().UstawAkcyzowy(1);
    T().Zapisz();
    EXPECT_EQ(Akcyzy(id), u"0:2:2203,3:3:2211"_s);
}
