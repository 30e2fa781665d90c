// The till discount change of 10,000 marked goods at a chain's head office on SQLite: the lock analysis and
// the update writing every goods item's packed text with its change row and the shops' stamp. Beside it the
// engine alone (sqlite3 with the statements prepared once) reads the same rows and writes the same three
// statements a goods item, a transaction per 500 goods. Each side runs three times; the best of each and
// their ratio are printed (at most 3), with the statements our run issues per goods item.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "bench/support/PostepBezOkna.h"
#include "bench/support/SamSilnikSQLite.h"
#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/QORZmianaDodRabatNaKasach.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{

constexpr int LiczbaTowarow = 10000;

struct TDane : TDaneZOknami<TDane> {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TMacSetOfIntegers Zaznaczone{LiczbaTowarow};
    // Each run sets another discount, so every goods item is written every time.
    int Runda = 0;
    double NaTowar = 0;

    TDane()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("rabaty.sqlite"));
        Ustawienia::Instalacji()->setValue(QStringLiteral("Instalacja/CentralaSieci"), true);
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
        Baza->StartTransakcji();
        Baza->ExecSQL(
            QStringLiteral("insert into Towar (TowId, Kod, Rezerwa2) with recursive n(i) as (select 1 "
                           "union all select i + 1 from n where i < :N) select i, 'T' || i, "
                           "'0.0;0.01;0.0;0.0' from n"),
            {{QStringLiteral("N"), LiczbaTowarow}});
        Baza->ExecSQL(QStringLiteral("insert into SklepFlagi (SklepId, TowId) select 1, TowId from Towar"));
        Baza->KoniecTransakcji();
        for (int i = 1; i <= LiczbaTowarow; ++i)
            Zaznaczone.Add(i);
    }
};

double Nasz()
{
    TDane& d = TDane::Get();
    TPostepBezOkna postep;
    TQORZmianaDodRabatNaKasach zmiana(*d.Wykazy, d.Zaznaczone);
    zmiana.NowyRabatNaKasach = Currency::FromDouble((++d.Runda % 50 + 2) / 100.0);
    const qint64 przed = d.Baza->GetPolaczenie().GetLiczbaPolecen();
    QElapsedTimer czas;
    czas.start();
    zmiana.AnalizujBlokadyRabatow(postep);
    zmiana.ZapiszRabatyNaKasach(postep);
    const double s = czas.nsecsElapsed() / 1e9;
    d.NaTowar = double(d.Baza->GetPolaczenie().GetLiczbaPolecen() - przed) / LiczbaTowarow;
    if (zmiana.ZmienionoRabatNaKasach != LiczbaTowarow)
        std::fprintf(stderr, "zmieniono %d towarów\n", zmiana.ZmienionoRabatNaKasach);
    return s;
}

double Surowy()
{
    TDane& d = TDane::Get();
    TSamSilnikSQLite silnik(
        d.Katalog.filePath(QStringLiteral("rabaty.sqlite")),
        {"select TowId, Rezerwa2 from Towar order by TowId",
         "INSERT INTO Zmiana (SesjaId, Czas, Akcja, Tabela, Tekst, TabId) VALUES (1, getdate(), 204, 9, '', "
         "?1)",
         "update Towar set Rezerwa2 = ?1, Zmiana = getdate(), ZmianaIstotna = getdate() where TowId = ?2",
         "update SklepFlagi set ZmianaIstotna = getdate() where TowId = ?1"});
    const QByteArray tekst =
        QByteArrayLiteral("0.0;0.%1;0.0;0.0").replace("%1", QByteArray::number(++d.Runda % 50 + 2));
    QElapsedTimer czas;
    czas.start();
    std::vector<int> idy;
    sqlite3_stmt* odczyt = silnik.Polecenie(0);
    while (sqlite3_step(odczyt) == SQLITE_ROW)
        idy.push_back(sqlite3_column_int(odczyt, 0));
    sqlite3_reset(odczyt);
    const bool ok = silnik.Partiami(int(idy.size()), [&](int i) {
        const int id = idy[size_t(i)];
        sqlite3_stmt* zmiana = silnik.Polecenie(1);
        sqlite3_bind_int(zmiana, 1, id);
        sqlite3_stmt* towar = silnik.Polecenie(2);
        sqlite3_bind_text(towar, 1, tekst.constData(), int(tekst.size()), SQLITE_STATIC);
        sqlite3_bind_int(towar, 2, id);
        sqlite3_stmt* sklepy = silnik.Polecenie(3);
        sqlite3_bind_int(sklepy, 1, id);
        for (sqlite3_stmt* p : {zmiana, towar, sklepy}) {
            const bool zrobione = sqlite3_step(p) == SQLITE_DONE;
            sqlite3_reset(p);
            if (!zrobione)
                return false;
        }
        return true;
    });
    const double s = czas.nsecsElapsed() / 1e9;
    if (!ok)
        std::fprintf(stderr, "odniesienie nie przeszło\n");
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TDane dane;
    TDane::Biezace() = &dane;
    ZarejestrujPomiar("RabatyNaKasachNasze", &Nasz);
    ZarejestrujPomiar("RabatyNaKasachSurowe", &Surowy);
    benchmark::Initialize(&argc, argv);
    TNajkrotszePomiary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    RaportZmianyGrupowej(s, "zmiana rabatów na kasach 10 000 towarów", "RabatyNaKasachNasze",
                         "RabatyNaKasachSurowe", 3.0, 2000, dane.NaTowar);
    TDane::Biezace() = nullptr;
    return 0;
}
