// Writing a 5,000-line document as an EDI file through a converter that copies it, on SQLite: 1,000 goods
// with an extra code each.

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "exchange/DmQOREDI.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{
// Exports one large document through TDmQOREDI, with a converter that only copies the produced
// file to a fixed place. The converter's first hook replaces the target name with its own path,
// and its second hook copies the file there, so the time measured is almost free of conversion
// work. The goods and the document are built once, on the first entry to the benchmark. Each
// iteration then creates a fresh EDI module, loads the drivers, selects the first and exports, and
// checks the size of the copy.
class KonwerterKopiujacy : public TQORSterownik
{
public:
    explicit KonwerterKopiujacy(QString cel) : FCel(std::move(cel))
    {
        Nazwa = NazwaTypu = QStringLiteral("KOPIA");
        Kontekst = this;
        Wlasciciel = &FWlasciciel;
        QORDLLEdiPrzedEksportem = [this](void*, const void*, QString& nazwa, QString&, QString&,
                                         qint32& pokaz) {
            // Sends the output to the path whose size the benchmark checks, whatever name the
            // caller proposed.
            nazwa = FCel;
            pokaz = 0;
            return 1;
        };
        QORDLLEdiEksportujDokument = [](void*, const void*, const QString& z, const QString& do_) {
            // QFile::copy refuses to overwrite, so without this removal every iteration after the
            // first would fail.
            QFile::remove(do_);
            return QFile::copy(z, do_) ? 1 : 0;
        };
    }
    int PodajRodzaj() const override { return 4; }
    QStringList* PodajKomunikaty(const void*) override { return &FKomunikaty; }

private:
    QString FCel;
    QStringList FKomunikaty;
    QObject FWlasciciel;
};

// Katalog must stay above Konwerter, whose initializer asks it for a path. Lista holds a pointer
// to Konwerter and Wykazy is given a pointer to Lista, so the modules are declared last and
// destroyed first.
struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    KonwerterKopiujacy Konwerter{Katalog.filePath(QStringLiteral("dok.edi"))};
    TQORListaSterownikow Lista;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TDmQORWDBase::TModul<TDmQORDokument> Dokument;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("eksport.sqlite"));
        Lista << &Konwerter;
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &Lista, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
        Baza->StartTransakcji();
        for (int i = 0; i < 1000; ++i) {
            // Thirteen characters, the prefix and ten padded digits: 42 gives 5900000000042.
            const QString kod = QStringLiteral("590") + QString::number(i).rightJustified(10, u'0');
            Baza->ExecSQL(
                QStringLiteral("insert into Towar (Kod, Nazwa, Stawka, CenaDet) values (:K, :K, 2300, 9.99)"),
                {{QStringLiteral("K"), kod}});
            // Uses i + 1 as the goods id, which relies on ids being handed out from 1 in insertion
            // order. The document lines below rely on the same.
            Baza->ExecSQL(QStringLiteral("insert into KodDod (TowId, Kod, IleWKodzie) values (:T, :K, 6)"),
                          {{QStringLiteral("T"), i + 1}, {QStringLiteral("K"), QStringLiteral("X") + kod}});
        }
        Baza->KoniecTransakcji();
        Dokument = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
        Dokument->Nowy();
        Dokument->UstawTypDok(2);
        TDmQORPozycjeDok& p = *Dokument->PodajPozycje();
        for (int i = 0; i < 5000; ++i) {
            // Goods repeat every 1,000 lines, so each appears on five of them, while prices cycle
            // from 1 to 7: line index 8 takes goods 9 at price 2.
            p.DodajPozycje(i % 1000 + 1);
            p.UstawTypPoz(1);
            p.UstawStawke(2300);
            p.UstawIlosciICene(Currency::FromInt(3), Currency::FromInt(1 + i % 7), Currency());
        }
    }
};

void BM_EksportDokumentu(benchmark::State& state)
{
    static Srodowisko s;
    for (auto _ : state) {
        auto edi = TDmQORWDBase::Utworz<TDmQOREDI>(nullptr, s.Wykazy.get());
        edi->WczytajSterowniki();
        edi->UstawSterownik(0);
        edi->EksportujDokument(s.Dokument.get());
        // At least 80 bytes for each line, 400,000 in all. A file that is absent has size 0 and
        // fails here too.
        if (QFile(s.Katalog.filePath(QStringLiteral("dok.edi"))).size() < 5000 * 80)
            state.SkipWithError("file too small");
    }
}
BENCHMARK(BM_EksportDokumentu)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

BENCHMARK_MAIN();
