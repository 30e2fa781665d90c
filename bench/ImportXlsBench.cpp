// The spreadsheet import looks up one goods item per converted row and one statement per tax id or code of
// a list: a large sheet against a large database must stay within seconds.

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "exchange/DaneSkoroszytu.h"
#include "exchange/KonwersjaDoEdi.h"
#include "exchange/Skoroszyt.h"
#include "exchange/WartoscKomorki.h"
#include "exchange/WyszukiwanieZArkusza.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

// Pads the number with zeros to ten digits after the 590 prefix, so the result has 13 digits: 5
// gives 5900000000005. The last digit is just part of the counter, not a computed check digit.
QString Kod(int i)
{
    return QStringLiteral("590") + QString::number(i).rightJustified(10, u'0');
}

// Starting from 1000000 keeps seven digits for the indexes used here, so the cuts always fall in
// the same places: 20 gives 1000020 and then 10.00.020.
QString Pkwiu(int i)
{
    const QString c = QString::number(1000000 + i);
    return c.left(2) + u'.' + c.mid(2, 2) + u'.' + c.mid(4);
}

// Ten digits grouped 3-3-2-2, so 50 gives 500-000-00-50. The base exceeds a 32-bit int, hence the
// 64-bit literal.
QString Nip(int i)
{
    const QString c = QString::number(5000000000LL + i);
    return c.left(3) + u'-' + c.mid(3, 3) + u'-' + c.mid(6, 2) + u'-' + c.mid(8);
}

// A one-sheet workbook of text cells, row by row from column A.
void Arkusz(TSkoroszyt& s, const std::vector<QStringList>& wiersze)
{
    TDaneSkoroszytu d;
    d.FormatyStylow << QStringLiteral("General");
    d.Arkusze.push_back({QStringLiteral("Arkusz1"), {}});
    for (size_t w = 0; w < wiersze.size(); ++w) {
        TDaneSkoroszytu::TWiersz wiersz;
        wiersz.Numer = int(w) + 1;
        for (int k = 0; k < wiersze[w].size(); ++k) {
            TDaneSkoroszytu::TKomorka c;
            c.Kolumna = k + 1;
            c.Rodzaj = TWartoscKomorki::Tekst;
            // A text cell holds the index of its string in Teksty, so the size must be read before
            // the string is appended. Repeated texts are not shared; each cell adds its own entry.
            c.Wartosc = d.Teksty.size();
            d.Teksty << wiersze[w][k];
            wiersz.Komorki.push_back(c);
        }
        d.Arkusze.front().Wiersze.push_back(std::move(wiersz));
    }
    s.UstawDane(std::move(d));
}

// Members are destroyed in reverse order: the module goes before the database it was given a raw
// pointer to, and the database before the directory holding its file. Keep this declaration order.
struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TSkoroszyt Wiersze, Nipy, Kody;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("import_xls.sqlite"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        // One transaction spans all 150000 inserts, which avoids a commit per row during setup.
        Baza->StartTransakcji();
        for (int i = 0; i < 100000; ++i)
            Baza->ExecSQL(
                QStringLiteral("insert into Towar (Kod, Nazwa, Indeks2) values (:Kod, :Kod, :Pkwiu)"),
                {{QStringLiteral("Kod"), Kod(i)}, {QStringLiteral("Pkwiu"), Pkwiu(i)}});
        for (int i = 0; i < 50000; ++i)
            Baza->ExecSQL(
                QStringLiteral("insert into Kontrahent (Nazwa, NIP, Aktywny) values (:Nip, :Nip, 1)"),
                {{QStringLiteral("Nip"), Nip(i)}});
        Baza->KoniecTransakcji();

        std::vector<QStringList> wiersze;
        // A step of 5 spreads the rows over the whole table: the last one asks for item 99995 of
        // 100000, so every row has a distinct match.
        for (int i = 0; i < 20000; ++i)
            wiersze.push_back({Kod(i * 5), QStringLiteral("Towar %1").arg(i), QStringLiteral("23"),
                               QString::number(1 + i % 7), QStringLiteral("12,30")});
        Arkusz(Wiersze, wiersze);
        wiersze.clear();
        // The sheet spells the ids differently from the database: PL 5000000050 against the stored
        // 500-000-00-50. A plain text comparison would find nothing. The last index is 49950,
        // below the 50000 inserted.
        for (int i = 0; i < 1000; ++i)
            wiersze.push_back({QStringLiteral("PL ") + Nip(i * 50).remove(u'-')});
        Arkusz(Nipy, wiersze);
        wiersze.clear();
        // Spaces replace the dots, so 10 00 020 in the sheet has to find 10.00.020 in Indeks2.
        // Indexes run up to 99980, within the inserted items.
        for (int i = 0; i < 5000; ++i)
            wiersze.push_back({Pkwiu(i * 20).replace(u'.', u' ')});
        Arkusz(Kody, wiersze);
    }
};

Srodowisko& Dane()
{
    // Built on the first call and then shared, so the costly filling happens once, before any
    // timed loop, even when a benchmark function is entered repeatedly.
    static Srodowisko srodowisko;
    return srodowisko;
}

void Konwersja20000Wierszy(benchmark::State& stan)
{
    Srodowisko& s = Dane();
    TOpcjeKonwersjiEdi o;
    o.Skoroszyt = &s.Wiersze;
    o.Arkusz = 1;
    // The column letters follow the order in which the constructor filled each row: code, name,
    // 23, quantity, price.
    o.Pola = {{QStringLiteral("EKodEAN"), QStringLiteral("A")},
              {QStringLiteral("ENazwaTow"), QStringLiteral("B")},
              {QStringLiteral("EVat"), QStringLiteral("C")},
              {QStringLiteral("EIlosc"), QStringLiteral("D")},
              {QStringLiteral("ECenaZak"), QStringLiteral("E")}};
    o.Brutto = {{QStringLiteral("ChBCenaZakBrutto"), true}};
    // The output goes to the temporary directory, under the same path in every iteration.
    o.SciezkaPliku = s.Katalog.filePath(QStringLiteral("Impxls.imp"));
    for (auto _ : stan) {
        TWynikKonwersjiEdi wynik;
        KonwertujDoEdi(s.Wykazy.get(), o, nullptr, wynik);
        // A conversion that dropped rows would look fast, so a wrong line count is reported as an
        // error.
        if (wynik.IloscLinii != 20000)
            stan.SkipWithError("nie wszystkie wiersze");
    }
    stan.SetItemsProcessed(stan.iterations() * 20000);
}
BENCHMARK(Konwersja20000Wierszy)->Unit(benchmark::kMillisecond);

void Kontrahenci1000NIP(benchmark::State& stan)
{
    Srodowisko& s = Dane();
    TOpcjeKontrahentowZXls o;
    o.Arkusz = {&s.Nipy, 1, s.Nipy.IleWierszy(1), 0};
    o.ENIPKontr = QStringLiteral("A");
    for (auto _ : stan) {
        TMacSetOfIntegers znalezione;
        ImportujKontrahentowZXls(s.Wykazy.get(), o, znalezione);
        // The ids in the sheet are distinct and each belongs to one inserted row, so a full match
        // yields exactly 1000 entries.
        if (znalezione.GetCount() != 1000)
            stan.SkipWithError("nie wszyscy kontrahenci");
    }
    stan.SetItemsProcessed(stan.iterations() * 1000);
}
BENCHMARK(Kontrahenci1000NIP)->Unit(benchmark::kMillisecond);

void Towary5000PKWiU(benchmark::State& stan)
{
    Srodowisko& s = Dane();
    TOpcjeTowarowZXls o;
    o.Arkusz = {&s.Kody, 1, s.Kody.IleWierszy(1), 0};
    o.RodzajWeryfikacji = 3;
    o.Kolumna = QStringLiteral("A");
    for (auto _ : stan) {
        TMacSetOfIntegers znalezione;
        WyszukajTowaryZXls(s.Wykazy.get(), o, nullptr, znalezione);
        if (znalezione.GetCount() != 5000)
            stan.SkipWithError("nie wszystkie towary");
    }
    // Counts sheet rows, not found items, so the reported rate is codes per second.
    stan.SetItemsProcessed(stan.iterations() * 5000);
}
BENCHMARK(Towary5000PKWiU)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
