// A list of 100,000 rows and 8 columns printed and exported through DrukujLubEksportujTabele as a list window
// does, its hooks handing over one row at a time: the text file, the workbook, and a PDF of 10,000 rows.
// Beside each, in the same run, the least the same output costs: a plain QFile loop writing the same cells,
// the same cells put straight through the workbook writer, QPainter on QPdfWriter drawing the same texts.
// Each ours-over- reference ratio is printed with the times; the bounds are 3, 2 and 3.

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "exchange/DmQOREksportXls.h"
#include "exchange/QORKonfigXls.h"
#include "framework/QORDaneKolumnyTabeli.h"
#include "framework/QORKolumnaTabeli.h"
#include "platform/korvel/MDrukarkiSystemowe.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "printing/DrukujLubEksportujTabele.h"
#include "printing/ui/UslugiWydrukow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace
{
// TRELVO_LICZBA_WIERSZY makes a shorter run for a quick look.
const int LiczbaWierszy = qEnvironmentVariableIntValue("TRELVO_LICZBA_WIERSZY") > 0
                              ? qEnvironmentVariableIntValue("TRELVO_LICZBA_WIERSZY")
                              : 100000;
const int WierszePDF = std::max(1, LiczbaWierszy / 10);
constexpr int LiczbaKolumn = 8;

// The cells of a row, made when asked, as a list window reads its current row: texts, amounts and quantities.
QString Tekst(int wiersz, int kolumna)
{
    return kolumna % 4 == 0 ? QStringLiteral("Towar %1 kolumny %2").arg(wiersz).arg(kolumna)
                            : QStringLiteral("PLN");
}
double Kwota(int wiersz)
{
    return wiersz % 1000 + 0.25;
}
int Ilosc(int wiersz)
{
    return wiersz * 7 % 100000;
}
// The cell's text as a plain program would write it.
QString Komorka(int wiersz, int kolumna)
{
    switch (kolumna % 4) {
    case 1:
        return QString::number(Kwota(wiersz), 'f', 2);
    case 2:
        return QString::number(Ilosc(wiersz));
    default:
        return Tekst(wiersz, kolumna);
    }
}
int Typ(int kolumna)
{
    return kolumna % 4 == 1 ? 4 : kolumna % 4 == 2 ? 1 : 0;
}

// One printer that prints nothing: the print-out settings are read only on a workstation with printers.
class TJednaDrukarka : public TMDrukarkiSystemowe
{
public:
    bool Istnieje() const override { return true; }
    QStringList Nazwy() const override { return {QStringLiteral("Biuro")}; }
    int Domyslna() const override { return 0; }
    void Drukuj(const TMPrintDocument&, const QString&, const QString&, int, int, int) override {}
    void DrukujNaPort(const QString&, const QByteArray&) override {}
};

struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    int Biezacy = -1;
    // Ours and the reference, by output, the shortest of each.
    std::map<std::string, std::pair<double, double>> Czasy;

    Srodowisko()
    {
        TMDrukarkiSystemowe::Ustaw(std::make_unique<TJednaDrukarka>());
        Baza = BazaPomiaru(Katalog, QStringLiteral("wydruk.sqlite"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        ZarejestrujUslugiWydrukow();
        UstawWyborPlikuTekstowego(
            [this](const QString&) { return Katalog.filePath(QStringLiteral("wykaz.txt")); });
        // The templates as they are installed beside the program.
        Ustawienia::Instalacji()->setValue(QStringLiteral("Instalacja/Binaria"),
                                           QStringLiteral(TRELVO_PROGRAM_DIR));
        Ustawienia::Uzytkownika()->setValue(QStringLiteral("Wydruki/PDFWewnFolder"), Katalog.path());
        Ustawienia::Instalacji()->setValue(QStringLiteral("Wydruki/PDFWewnFolder"), Katalog.path());
        TQORKonfigXls xls(Wykazy.get());
        xls.WczytajUstawienia();
        xls.KatalogEksp = Katalog.path();
        xls.ZapiszUstawienia();
    }

    TZaczepyTabeli Zaczepy()
    {
        TZaczepyTabeli z;
        z.DefiniujKolumny = [](TQORListaDanychKolumnyTabeli& dane, TQORListaKolumnTabeli& kolumny, int) {
            for (int k = 0; k < LiczbaKolumn; ++k) {
                const QString nazwa = QStringLiteral("K%1").arg(k);
                dane.Dodaj(nazwa, nazwa, Typ(k), Typ(k) ? 1 : 0, nullptr);
                TQORKolumnaTabeli* kolumna = kolumny.PodajKolumne(kolumny.DodajKolumne(nazwa));
                kolumna->Dodaj(nazwa, nazwa, Typ(k), 0, nullptr);
                kolumna->Szerokosc = 12;
            }
        };
        z.UstawWiersz = [this](int w) { Biezacy = w; };
        z.PodajWartosc = [this](TQORDaneKolumnyTabeli& d, QString& t, int& c, double& l, TDateTime&) {
            const int k = QStringView(d.NazwaPola).mid(1).toInt();
            const int w = std::max(0, Biezacy);
            if (k % 4 == 1)
                l = Kwota(w);
            else if (k % 4 == 2)
                c = Ilosc(w);
            else
                t = Tekst(w, k);
        };
        return z;
    }

    void Zmierz(benchmark::State& stan, const std::string& wyjscie, bool nasz,
                const std::function<void()>& praca)
    {
        for (auto _ : stan) {
            QElapsedTimer zegar;
            zegar.start();
            praca();
            const double czas = zegar.nsecsElapsed() / 1e9;
            auto& para = Czasy[wyjscie];
            double& najkrotszy = nasz ? para.first : para.second;
            if (najkrotszy == 0 || czas < najkrotszy)
                najkrotszy = czas;
        }
        const auto& para = Czasy[wyjscie];
        if (para.first > 0 && para.second > 0) {
            stan.counters["nasz_s"] = para.first;
            stan.counters["wzorzec_s"] = para.second;
            stan.counters["nasz/wzorzec"] = para.first / para.second;
        }
    }
};

Srodowisko& S()
{
    static Srodowisko s;
    return s;
}

// Ours and the plain loop take turns, three rounds, and the best of each side is compared: on a shared
// machine a burst of other work then slows one round of both rather than all of one side. Run it pinned to
// one core (taskset -c N) so neither side changes cores between rounds.
void BM_PlikTekstowy(benchmark::State& stan)
{
    Srodowisko& s = S();
    const auto nasz = [&] {
        DrukujLubEksportujTabele(s.Wykazy.get(), QStringLiteral("Wykaz"), {}, QStringLiteral("wykaz"), 2,
                                 LiczbaWierszy, s.Zaczepy());
    };
    // The same cells, tab-separated, one line a row, through a plain QFile.
    const auto wzorzec = [&] {
        QFile plik(s.Katalog.filePath(QStringLiteral("wzorzec.txt")));
        plik.open(QIODevice::WriteOnly | QIODevice::Truncate);
        QTextStream strumien(&plik);
        for (int w = 0; w < LiczbaWierszy; ++w) {
            for (int k = 0; k < LiczbaKolumn; ++k)
                strumien << Komorka(w, k) << (k + 1 < LiczbaKolumn ? '\t' : '\n');
        }
    };
    const auto czas = [](const std::function<void()>& praca) {
        QElapsedTimer zegar;
        zegar.start();
        praca();
        return zegar.nsecsElapsed() / 1e9;
    };
    double najNasz = 0, najWzorzec = 0;
    for (auto _ : stan) {
        const double n = czas(nasz);
        const double w = czas(wzorzec);
        najNasz = najNasz == 0 ? n : std::min(najNasz, n);
        najWzorzec = najWzorzec == 0 ? w : std::min(najWzorzec, w);
        stan.SetIterationTime(n + w);
    }
    stan.counters["nasz_s"] = najNasz;
    stan.counters["wzorzec_s"] = najWzorzec;
    stan.counters["nasz/wzorzec"] = najNasz / najWzorzec;
    std::printf("plik tekstowy: nasz %.3f s, wzorzec %.3f s, nasz/wzorzec %.2f (granica 3)\n", najNasz,
                najWzorzec, najNasz / najWzorzec);
}
BENCHMARK(BM_PlikTekstowy)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_TabelaDoSkoroszytu(benchmark::State& stan)
{
    Srodowisko& s = S();
    s.Zmierz(stan, "xlsx", true, [&] {
        DrukujLubEksportujTabele(s.Wykazy.get(), QStringLiteral("Wykaz"), {}, QStringLiteral("wykaz"), 5,
                                 LiczbaWierszy, s.Zaczepy());
    });
}
BENCHMARK(BM_TabelaDoSkoroszytu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The same cells of the same kinds straight through the workbook writer.
void BM_WzorzecSkoroszytu(benchmark::State& stan)
{
    Srodowisko& s = S();
    s.Zmierz(stan, "xlsx", false, [&] {
        TDmQOREksportXls xls;
        xls.NowySkoroszyt(1, 1);
        xls.UstawNazweArkusza(1, QStringLiteral("Wykaz"));
        for (int k = 0; k < LiczbaKolumn; ++k)
            xls.UstawKomorke(2, 2 + k, QStringLiteral("K%1").arg(k), 3, true);
        for (int w = 0; w < LiczbaWierszy; ++w)
            for (int k = 0; k < LiczbaKolumn; ++k)
                xls.UstawKomorke(3 + w, 2 + k, Komorka(w, k), Typ(k) == 4 ? 2 : Typ(k) == 1 ? 1 : 3);
        xls.ZapiszDoPliku(s.Katalog.filePath(QStringLiteral("wzorzec.xlsx")));
    });
}
BENCHMARK(BM_WzorzecSkoroszytu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_TabelaDoPDF(benchmark::State& stan)
{
    Srodowisko& s = S();
    s.Zmierz(stan, "pdf", true, [&] {
        QFile::remove(s.Katalog.filePath(QStringLiteral("wykaz.pdf")));
        DrukujLubEksportujTabele(s.Wykazy.get(), QStringLiteral("Wykaz"), {}, QStringLiteral("wykaz"), 4,
                                 WierszePDF, s.Zaczepy());
    });
}
BENCHMARK(BM_TabelaDoPDF)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The same texts drawn in rows of eight on A4 pages of 60 lines.
void BM_WzorzecPDF(benchmark::State& stan)
{
    Srodowisko& s = S();
    s.Zmierz(stan, "pdf", false, [&] {
        QPdfWriter pdf(s.Katalog.filePath(QStringLiteral("wzorzec.pdf")));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(254);
        QPainter p(&pdf);
        QFont czcionka(QStringLiteral("Arial"));
        czcionka.setPixelSize(29);
        p.setFont(czcionka);
        const int szer = 1950 / LiczbaKolumn;
        for (int w = 0; w < WierszePDF; ++w) {
            if (w > 0 && w % 60 == 0)
                pdf.newPage();
            const int y = 50 + (w % 60) * 42;
            for (int k = 0; k < LiczbaKolumn; ++k)
                p.drawText(QRect(k * szer, y, szer, 42), Qt::AlignLeft | Qt::AlignTop, Komorka(w, k));
        }
    });
}
BENCHMARK(BM_WzorzecPDF)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
