// The group VAT-rate change of 10,000 goods over 5 warehouses on SQLite, keeping gross sale prices: the run
// writes five VAT-change documents, every goods row with its four prices, its change row and two lines per
// warehouse read with the stock, a transaction per 100 goods, then sums the documents. Beside it the engine
// alone (sqlite3 with the statements prepared once) reads the same goods and writes the same goods rows,
// change rows and lines, a transaction per 100 goods. Each side runs three times, the rate going back and
// forth between 23 % and 8 %; the best of each and their ratio are printed (at most 3), with the statements
// our run issues per goods item.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "bench/support/PostepBezOkna.h"
#include "bench/support/SamSilnikSQLite.h"
#include "config/DmQORWDWykazy.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/QORGrupowaZmianaStawkiVAT.h"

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

constexpr int LiczbaTowarow = 10000;
constexpr int LiczbaMagazynow = 5;
// At this size both sides commit 100 times over the 10,000 goods.
constexpr int Partia = 100;

struct TDane : TDaneZOknami<TDane> {
    // Members are destroyed in reverse order, so the catalogue module goes before the database it
    // points to, and the database before the temporary directory that holds its file.
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TMacSetOfIntegers Zaznaczone{LiczbaTowarow};
    // Every run moves all goods to the other rate.
    bool Na8 = true;
    // Overwritten by each run of Nasz with the statements it issued per goods item; main reads the
    // last value once the benchmarks are done.
    double NaTowar = 0;

    TDane()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("vat.sqlite"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
        Baza->StartTransakcji();
        // Emptying the table first leaves exactly the warehouses 1 to 5, the numbers that the
        // reference's loop over warehouses binds as MagId.
        Baza->ExecSQL(QStringLiteral("delete from Magazyn"));
        for (int m = 1; m <= LiczbaMagazynow; ++m)
            Baza->ExecSQL(QStringLiteral("insert into Magazyn (MagId, Nazwa) values (:M, 'M' || :M)"),
                          {{QStringLiteral("M"), m}});
        // The recursive query numbers the goods 1 to 10,000 without gaps, matching the ids marked
        // below. All start at 23 %, which is why the first run of either side has to go to 8 %.
        Baza->ExecSQL(
            QStringLiteral(
                "insert into Towar (TowId, Kod, Stawka, CenaEw, CenaDet, CenaHurt, CenaDod, CenaNoc) "
                "with recursive n(i) as (select 1 union all select i + 1 from n where i < :N) "
                "select i, 'T' || i, 2300, 5, 10, 9, 8, 7 from n"),
            {{QStringLiteral("N"), LiczbaTowarow}});
        // The cross join gives every goods item a stock row in every warehouse, 50,000 in all, so
        // it has to follow both inserts above.
        Baza->ExecSQL(QStringLiteral("insert into Istw (MagId, TowId, StanMag, CenaMag) "
                                     "select MagId, TowId, 3, 5 from Magazyn, Towar"));
        Baza->KoniecTransakcji();
        for (int i = 1; i <= LiczbaTowarow; ++i)
            Zaznaczone.Add(i);
    }
};

double Nasz()
{
    TDane& d = TDane::Get();
    TPostepBezOkna postep;
    TQORGrupowaZmianaStawkiVAT zmiana(*d.Wykazy, &d.Zaznaczone, -1);
    zmiana.ZbiorRoboczy = d.Zaznaczone;
    zmiana.NowaStawka = d.Na8 ? 800 : 2300;
    // The flag is flipped for whichever side runs next, since both work on the same goods rows and
    // the flag has to follow the rate stored there.
    d.Na8 = !d.Na8;
    zmiana.ZachowajSpBrutto = true;
    zmiana.DataDok = TDateTime::Today();
    // The count and the clock are both taken after the object is set up, so only the change itself
    // is measured.
    const qint64 przed = d.Baza->GetPolaczenie().GetLiczbaPolecen();
    QElapsedTimer czas;
    czas.start();
    zmiana.ZmienStawki(postep);
    const double s = czas.nsecsElapsed() / 1e9;
    // Dividing as double keeps the fraction that statements shared by many goods add to the
    // figure.
    d.NaTowar = double(d.Baza->GetPolaczenie().GetLiczbaPolecen() - przed) / LiczbaTowarow;
    if (zmiana.Zmieniono != LiczbaTowarow)
        std::fprintf(stderr, "zmieniono %d towarów\n", zmiana.Zmieniono);
    return s;
}

double Surowy()
{
    TDane& d = TDane::Get();
    // A second connection to the same database file, opened before the clock starts. The
    // statements are addressed below by their position in this list, 0 to 4, so their order
    // matters.
    TSamSilnikSQLite silnik(
        d.Katalog.filePath(QStringLiteral("vat.sqlite")),
        {"select TowId, Stawka, CenaDet, CenaHurt, CenaDod, CenaNoc from Towar order by TowId",
         "update Towar set Stawka = ?1, CenaDet = ?2, CenaHurt = ?3, CenaDod = ?4, CenaNoc = ?5, "
         "Zmiana = getdate() where TowId = ?6",
         "INSERT INTO Zmiana (SesjaId, Czas, Akcja, Tabela, Tekst, TabId) VALUES (1, getdate(), 102, 9, ?1, "
         "?2)",
         "insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, IloscPlus, IloscMinus, PoziomCen, "
         "Metoda, CenaDomyslna, CenaPrzedRab, RabatProc, CenaPoRab, Wartosc, CenaDet, CenaMag, Stawka, "
         "TypTowaru, IleWZgrzewce) select ?1, ?2, ?2, ?3, ?4, StanMag, 0.0, 5, 1, 5, 5, 0.0, 5, 0.0, ?5, "
         "CenaMag, ?6, 0, 0.0 from Istw where TowId = ?3 and MagId = ?7",
         "select max(DokId) from Dok"});
    const int nowa = d.Na8 ? 800 : 2300;
    d.Na8 = !d.Na8;
    QElapsedTimer czas;
    czas.start();
    // The prices keep the order of the select, which is also the order of parameters 2 to 5 in the
    // goods update.
    struct TWiersz {
        int TowId, Stawka;
        double Ceny[4];
    };
    // All goods are read into memory first, so the updates never touch a table that a cursor is
    // still walking.
    std::vector<TWiersz> wiersze;
    sqlite3_stmt* odczyt = silnik.Polecenie(0);
    while (sqlite3_step(odczyt) == SQLITE_ROW)
        wiersze.push_back({sqlite3_column_int(odczyt, 0),
                           sqlite3_column_int(odczyt, 1),
                           {sqlite3_column_double(odczyt, 2), sqlite3_column_double(odczyt, 3),
                            sqlite3_column_double(odczyt, 4), sqlite3_column_double(odczyt, 5)}});
    sqlite3_reset(odczyt);
    // The lines go under five consecutive document ids after the highest one present, one id per
    // warehouse.
    const int dokId = int(silnik.Liczba(4)) + 1;
    const QByteArray tekst = QByteArrayLiteral("z 23 na 8 /ZN /SBA");
    bool ok = silnik.Wykonaj("begin");
    int kolejnosc = 0;
    for (size_t i = 0; ok && i < wiersze.size(); ++i) {
        const TWiersz& w = wiersze[i];
        // Keeps the gross price: the old net price is grossed up and rounded to 0.01, then divided
        // by the new rate and rounded to 0.0001. From 23 % to 8 %, 10 becomes 12.30 and then
        // 11.3889; on the way back 11.3889 gives 12.30 again and then 10.
        const auto netto = [&](double c) {
            const double brutto = std::round(c * (1 + w.Stawka / 10000.0) * 100) / 100;
            return std::round(brutto / (1 + nowa / 10000.0) * 10000) / 10000;
        };
        sqlite3_stmt* towar = silnik.Polecenie(1);
        sqlite3_bind_int(towar, 1, nowa);
        for (int c = 0; c < 4; ++c)
            sqlite3_bind_double(towar, 2 + c, netto(w.Ceny[c]));
        sqlite3_bind_int(towar, 6, w.TowId);
        sqlite3_stmt* zmiana = silnik.Polecenie(2);
        // SQLITE_STATIC makes SQLite use the buffer without copying it, so the text has to outlive
        // every step of this statement.
        sqlite3_bind_text(zmiana, 1, tekst.constData(), int(tekst.size()), SQLITE_STATIC);
        sqlite3_bind_int(zmiana, 2, w.TowId);
        for (sqlite3_stmt* p : {towar, zmiana}) {
            ok = ok && sqlite3_step(p) == SQLITE_DONE;
            // A statement has to be reset before its parameters can be bound again for the next
            // goods item.
            sqlite3_reset(p);
        }
        sqlite3_stmt* linia = silnik.Polecenie(3);
        // Each warehouse gets two lines: the old state with type 4, the old retail price and rate,
        // then the new state with type 1, the new price and rate. The insert takes the quantity
        // and CenaMag from the stock row itself.
        for (int m = 1; ok && m <= LiczbaMagazynow; ++m)
            for (int stan = 0; ok && stan < 2; ++stan) {
                sqlite3_bind_int(linia, 1, dokId + m - 1);
                sqlite3_bind_int(linia, 2, kolejnosc + stan);
                sqlite3_bind_int(linia, 3, w.TowId);
                sqlite3_bind_int(linia, 4, stan == 0 ? 4 : 1);
                sqlite3_bind_double(linia, 5, stan == 0 ? w.Ceny[0] : netto(w.Ceny[0]));
                sqlite3_bind_int(linia, 6, stan == 0 ? w.Stawka : nowa);
                sqlite3_bind_int(linia, 7, m);
                ok = sqlite3_step(linia) == SQLITE_DONE;
                sqlite3_reset(linia);
            }
        // The numbering is shared by the five documents, because each holds the same two lines per
        // goods item: 0 and 1 for the first, 2 and 3 for the second.
        kolejnosc += 2;
        // Commits after every 100th goods item and after the last one, which may close a shorter
        // batch. A new transaction is begun only when goods remain, so none is left open at the
        // end.
        if ((i + 1) % Partia == 0 || i + 1 == wiersze.size())
            ok = ok && silnik.Wykonaj("commit") && (i + 1 == wiersze.size() || silnik.Wykonaj("begin"));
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
    // Has to be set before the benchmarks run, as both measured functions reach the data through
    // TDane::Get().
    TDane::Biezace() = &dane;
    ZarejestrujPomiar("ZmianaStawkiVATNasza", &Nasz);
    ZarejestrujPomiar("ZmianaStawkiVATSurowa", &Surowy);
    benchmark::Initialize(&argc, argv);
    TNajkrotszePomiary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    // The two names have to match those registered above, as the report uses them to tell the two
    // sides apart.
    RaportZmianyGrupowej(s, "zmiana stawki VAT 10 000 towarów, 5 magazynów", "ZmianaStawkiVATNasza",
                         "ZmianaStawkiVATSurowa", 3.0, 15000, dane.NaTowar);
    TDane::Biezace() = nullptr;
    return 0;
}
