// The group margins and sale prices of 5,000 goods on SQLite: every goods item gets a new retail price from
// its purchase price and a wholesale price from the retail one, written through the goods record with its
// change rows, a transaction per 20 goods, and a repricing line in each of 2 warehouses, the repricing
// documents saved at the end. Beside it the engine alone (sqlite3 with the statements prepared once) reads
// the same goods and writes the same goods rows, their two change rows and the lines, a transaction per 20
// goods. Each side runs three times, the margin going back and forth between 25 % and 30 %; the best of each
// and their ratio are printed (at most 3), with the statements our run issues per goods item.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "bench/support/PostepBezOkna.h"
#include "bench/support/SamSilnikSQLite.h"
#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/QORGrupoweNarzucanieMarzy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{

constexpr int LiczbaTowarow = 5000;
constexpr int LiczbaMagazynow = 2;
constexpr int Partia = 20;

struct TDane : TDaneZOknami<TDane> {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TMacSetOfIntegers Zaznaczone{LiczbaTowarow};
    // Every run moves all goods to the other margin.
    bool Na30 = true;
    double NaTowar = 0;

    TDane()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("marze.sqlite"));
        // Net prices, the margin in mark-up form, the wholesale discount in margin form; repricing documents
        // of kind 5 (type 18, stock as it is).
        Baza->ZapiszWartoscKonfiguracji(QStringLiteral("Wykazy"), QStringLiteral("CenySprzedazyBrutto"),
                                        QStringLiteral("0"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
        Baza->StartTransakcji();
        Baza->ExecSQL(QStringLiteral("delete from Magazyn"));
        for (int m = 1; m <= LiczbaMagazynow; ++m)
            Baza->ExecSQL(QStringLiteral("insert into Magazyn (MagId, Nazwa) values (:M, 'M' || :M)"),
                          {{QStringLiteral("M"), m}});
        Baza->ExecSQL(QStringLiteral("insert into Vat (Stawka) values (2300)"));
        Baza->ExecSQL(QStringLiteral("insert into Asort (AsId, Nazwa) values (1, 'Ogólny')"));
        Baza->ExecSQL(QStringLiteral("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0)"));
        Baza->ExecSQL(QStringLiteral(
                          "insert into Towar (TowId, Kod, Nazwa, Skrot, AsId, JMId, Stawka, CenaEw, CenaDet, "
                          "CenaHurt) "
                          "with recursive n(i) as (select 1 union all select i + 1 from n where i < :N) "
                          "select i, '' || (100000 + i), 'T' || i, 'T' || i, 1, 1, 2300, 8, 8, 7 from n"),
                      {{QStringLiteral("N"), LiczbaTowarow}});
        Baza->ExecSQL(QStringLiteral("insert into Istw (MagId, TowId, StanMag, CenaMag) "
                                     "select MagId, TowId, 3, 8 from Magazyn, Towar"));
        Baza->KoniecTransakcji();
        for (int i = 1; i <= LiczbaTowarow; ++i)
            Zaznaczone.Add(i);
    }
};

Currency Ulamek(int procent)
{
    return Currency::FromInt(procent) / Currency::FromInt(100);
}

double Nasz()
{
    TDane& d = TDane::Get();
    TPostepBezOkna postep;
    TQORGrupoweNarzucanieMarzy zmiana(*d.Wykazy, d.Zaznaczone);
    zmiana.MarzaDet.UstawWartosc(Ulamek(d.Na30 ? 30 : 25));
    d.Na30 = !d.Na30;
    zmiana.Det.WpisacCene = true;
    zmiana.RabatHurt.UstawWartosc(Ulamek(10));
    zmiana.Hurt.WpisacCene = true;
    // Each side starts from an empty write-ahead log: the checkpoint the previous runs' pages call for would
    // otherwise fall into whichever run crosses its threshold, ours or the reference's.
    d.Baza->ExecSQL(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const qint64 przed = d.Baza->GetPolaczenie().GetLiczbaPolecen();
    QElapsedTimer czas;
    czas.start();
    zmiana.WykonajZmiany(postep);
    const double s = czas.nsecsElapsed() / 1e9;
    d.NaTowar = double(d.Baza->GetPolaczenie().GetLiczbaPolecen() - przed) / LiczbaTowarow;
    if (zmiana.Zapisano != LiczbaTowarow || zmiana.Dokumenty.size() != size_t(LiczbaMagazynow))
        std::fprintf(stderr, "zapisano %d towarów, %d dokumentów\n", zmiana.Zapisano,
                     int(zmiana.Dokumenty.size()));
    return s;
}

double Surowy()
{
    TDane& d = TDane::Get();
    TSamSilnikSQLite silnik(
        d.Katalog.filePath(QStringLiteral("marze.sqlite")),
        {"select TowId, Stawka, CenaEw, CenaDet, CenaHurt from Towar order by TowId",
         "update Towar set CenaDet = ?1, CenaHurt = ?2, Zmiana = getdate(), ZmianaIstotna = getdate() "
         "where TowId = ?3",
         "INSERT INTO Zmiana (SesjaId, Czas, Akcja, Tabela, Tekst, TabId) VALUES (1, getdate(), 101, 9, ?1, "
         "?2)",
         "insert into Dok (TypDok, MagId, Data, PoziomCen, Opcja2, Opcja3, Aktywny) "
         "values (18, ?1, getdate(), 1, 1, 1, 1)",
         "insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, IloscPlus, IloscMinus, PoziomCen, "
         "Metoda, CenaDomyslna, CenaPrzedRab, RabatProc, CenaPoRab, Wartosc, CenaDet, CenaMag, Stawka, "
         "TypTowaru, IleWZgrzewce) values (?1, ?2, ?2, ?3, 6, 3, 0.0, 1, 6, ?4, ?5, 0.0, ?6, ?7, ?4, 8, ?8, "
         "0, "
         "0.0)",
         "select max(DokId) from Dok"});
    const double marza = d.Na30 ? 0.30 : 0.25;
    d.Na30 = !d.Na30;
    silnik.Wykonaj("PRAGMA wal_checkpoint(TRUNCATE)");
    QElapsedTimer czas;
    czas.start();
    struct TWiersz {
        int TowId, Stawka;
        double CenaEw, CenaDet;
    };
    std::vector<TWiersz> wiersze;
    sqlite3_stmt* odczyt = silnik.Polecenie(0);
    while (sqlite3_step(odczyt) == SQLITE_ROW)
        wiersze.push_back({sqlite3_column_int(odczyt, 0), sqlite3_column_int(odczyt, 1),
                           sqlite3_column_double(odczyt, 2), sqlite3_column_double(odczyt, 3)});
    sqlite3_reset(odczyt);
    // The goods record's two change rows: the goods changed, and its retail price from what to what.
    const QByteArray tekst = QByteArrayLiteral("z 10 na 10.4 netto");
    struct TLinia {
        int TowId, Stawka;
        double Przed, Ew, Nowa;
    };
    std::vector<TLinia> linie;
    bool ok = silnik.Wykonaj("begin");
    for (size_t i = 0; ok && i < wiersze.size(); ++i) {
        const TWiersz& w = wiersze[i];
        const double det = std::round(w.CenaEw * (1 + marza) * 100) / 100;
        const double hurt = std::round(det * 0.9 * 100) / 100;
        sqlite3_stmt* towar = silnik.Polecenie(1);
        sqlite3_bind_double(towar, 1, det);
        sqlite3_bind_double(towar, 2, hurt);
        sqlite3_bind_int(towar, 3, w.TowId);
        ok = ok && sqlite3_step(towar) == SQLITE_DONE;
        sqlite3_reset(towar);
        sqlite3_stmt* zmiana = silnik.Polecenie(2);
        for (const int akcja : {204, 213}) {
            if (akcja == 213)
                sqlite3_bind_text(zmiana, 1, tekst.constData(), int(tekst.size()), SQLITE_STATIC);
            else
                sqlite3_bind_text(zmiana, 1, "", 0, SQLITE_STATIC);
            sqlite3_bind_int(zmiana, 2, w.TowId);
            sqlite3_bind_int(zmiana, 3, akcja);
            ok = ok && sqlite3_step(zmiana) == SQLITE_DONE;
            sqlite3_reset(zmiana);
        }
        linie.push_back({w.TowId, w.Stawka, w.CenaDet, w.CenaEw, det});
        if ((i + 1) % Partia == 0 || i + 1 == wiersze.size())
            ok = ok && silnik.Wykonaj("commit") && (i + 1 == wiersze.size() || silnik.Wykonaj("begin"));
    }
    // The repricing documents with their lines, one transaction each, as the documents are saved.
    for (int m = 1; ok && m <= LiczbaMagazynow; ++m) {
        ok = silnik.Wykonaj("begin");
        sqlite3_stmt* dok = silnik.Polecenie(3);
        sqlite3_bind_int(dok, 1, m);
        ok = ok && sqlite3_step(dok) == SQLITE_DONE;
        sqlite3_reset(dok);
        const int dokId = int(silnik.Liczba(5));
        sqlite3_stmt* linia = silnik.Polecenie(4);
        for (size_t i = 0; ok && i < linie.size(); ++i) {
            const TLinia& l = linie[i];
            sqlite3_bind_int(linia, 1, dokId);
            sqlite3_bind_int(linia, 2, int(i));
            sqlite3_bind_int(linia, 3, l.TowId);
            sqlite3_bind_double(linia, 4, l.Przed);
            sqlite3_bind_double(linia, 5, l.Ew);
            sqlite3_bind_double(linia, 6, l.Nowa);
            sqlite3_bind_double(linia, 7, 3 * l.Nowa);
            sqlite3_bind_int(linia, 8, l.Stawka);
            ok = sqlite3_step(linia) == SQLITE_DONE;
            sqlite3_reset(linia);
        }
        ok = ok && silnik.Wykonaj("commit");
    }
    const double s = czas.nsecsElapsed() / 1e9;
    if (!ok)
        std::fprintf(stderr, "odniesienie nie przeszło: %s\n", sqlite3_errmsg(silnik.Baza()));
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TDane dane;
    TDane::Biezace() = &dane;
    ZarejestrujPomiar("NarzucanieMarzyNasze", &Nasz);
    ZarejestrujPomiar("NarzucanieMarzySurowe", &Surowy);
    benchmark::Initialize(&argc, argv);
    TNajkrotszePomiary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    RaportZmianyGrupowej(s, "marże i ceny 5 000 towarów, 2 magazyny", "NarzucanieMarzyNasze",
                         "NarzucanieMarzySurowe", 3.0, 15000, dane.NaTowar);
    TDane::Biezace() = nullptr;
    return 0;
}
