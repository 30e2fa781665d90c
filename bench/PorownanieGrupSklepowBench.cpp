// The shop-group comparison window on SQLite. One tick of the loading timer for a 40-row page over 200 shops
// (32 answers taken into the buffer, the grid repainted, the next requests queued), beside a repaint of a
// grid of the same size whose cells are fixed texts. A refresh over 100,000 goods and 100 shops until the
// page's cells are filled, with the worker running, beside the same statements run back to back on the engine
// alone.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "bench/support/SamSilnikSQLite.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/QORPGSDanaBlokada.h"
#include "goods/QORPGSKwerenda.h"
#include "goods/ui/FmQORWykazTowPorownanieGrupSklepow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{

// Builds two shop networks, each with its own database and open comparison window, and runs four
// measurements over them: a loading tick, a repaint of a plain grid, a full refresh and the bare
// statements. The tick measurement stops its window's worker and runs the queued requests itself,
// so that only taking the answers and painting are timed. The refresh leaves the other window's
// worker running and polls until the page is filled. The measurements reach the networks through
// TDane, where they also leave the counts and times that main prints after the ratios.
constexpr int WierszeStrony = 40;

// A head office's database with `sklepow` shops and `towarow` goods, every tenth goods locked in every shop.
struct TSiec {
    QTemporaryDir Katalog;
    QString Plik;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TDmQORWDBase::TModul<TDmQORListaTowarow> Lista;
    std::unique_ptr<TFmQORWykazTowPorownanieGrupSklepow> Okno;

    // Works in a fixed order: rows first, then the head-office setting, then the modules that read
    // the database, and the window last. The window is shown and its events processed before it is
    // measured, since row height and visible row count are taken from the laid-out grid.
    TSiec(const QString& nazwa, int sklepow, int towarow)
    {
        Plik = Katalog.filePath(nazwa);
        Baza = BazaPomiaru(Katalog, nazwa);
        {
            TQORTransakcja transakcja(*Baza);
            // The name is padded to six digits, so name order equals number order: for i = 42,
            // '0000042' is cut to '000042'. With 100,000 goods the last one still fits, as
            // '100000'.
            Baza->ExecSQL(
                QStringLiteral("insert into Towar (Kod, Nazwa, CKU, CenaDet, Stawka) with recursive n(i) as "
                               "(select 1 union all select i + 1 from n where i < :Ile) select 'T' || i, "
                               "'Towar ' || substr('00000' || i, -6), 'C' || i, i % 97, 2300 from n"),
                {{QStringLiteral("Ile"), towarow}});
            // Shops get KontrId from 100001 up, and the next statement takes the shop number back
            // from it: 100001 becomes number 1.
            Baza->ExecSQL(
                QStringLiteral("insert into Kontrahent (KontrId, Nazwa, Skrot, Osoba) with recursive n(i) as "
                               "(select 1 union all select i + 1 from n where i < :Ile) select 100000 + i, "
                               "'Sklep ' || i, 'S' || i, 0 from n"),
                {{QStringLiteral("Ile"), sklepow}});
            Baza->ExecSQL(
                QStringLiteral("insert into Sklep (SklepId, NrSklepu) select KontrId, KontrId - 100000 "
                               "from Kontrahent where KontrId > 100000"));
            // The limit on TowId caps the locks at 200 goods per shop: 40,000 rows for 200 shops,
            // 20,000 for 100. In the larger goods table the goods above 2000 have no lock.
            Baza->ExecSQL(QStringLiteral("insert into SklepFlagi (SklepId, TowId, BlokDostawcow) select "
                                         "S.SklepId, T.TowId, 1 from Sklep S, Towar T where T.TowId % 10 = 0 "
                                         "and T.TowId <= 2000"));
            transakcja.Zatwierdz();
        }
        // Stored and flushed before the modules and the window are created, so that they start
        // with the setting in place.
        auto instalacja = Ustawienia::Instalacji();
        instalacja->setValue(QStringLiteral("Instalacja/CentralaSieci"), true);
        instalacja->sync();
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
        Wykazy->OdswiezBuforTowarow(false);
        // The window classes are registered before the list is asked to make a window.
        TFmQORWykazTowarow::Zarejestruj();
        TFmQORWykazTowPorownanieGrupSklepow::Zarejestruj();
        Lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, Wykazy.get());
        Lista->TrybOkna = 2;
        std::unique_ptr<TOknoWykazu> okno = Lista->UtworzOkno(0);
        // The cast is unchecked. It holds only while mode 2, set above, makes the list create the
        // comparison window; release() hands the ownership over to Okno.
        Okno.reset(static_cast<TFmQORWykazTowPorownanieGrupSklepow*>(okno.release()));
        Okno->Przygotuj(true);
        Okno->resize(1280, 800);
        Okno->show();
        QApplication::processEvents();
        // Room for the page's rows.
        const int wiersz = Okno->GrDane->rowHeight(0);
        // Grows or shrinks the window by the rows it is short of or has to spare. With 30 rows
        // visible at a height of 24, it becomes 800 + 10 * 24 = 1040 high.
        Okno->resize(1280, 800 + (WierszeStrony - Okno->GrDane->GetVisibleRowCount()) * wiersz);
        QApplication::processEvents();
    }
    // Takes the objects down in the reverse order of their creation, the window first, while the
    // database still exists. The setting is removed after them; both networks use the same key.
    ~TSiec()
    {
        Okno.reset();
        Lista.reset();
        Wykazy.reset();
        Ustawienia::Instalacji()->remove(QStringLiteral("Instalacja/CentralaSieci"));
    }
    // The timer's steps until no cell of the page waits for its value.
    int WczytajStrone()
    {
        int krokow = 0;
        QDeadlineTimer limit(60000);
        for (bool pelna = false; !pelna && !limit.hasExpired(); ++krokow) {
            Okno->ObsluzOdpowiedzi(false);
            // Assumed filled until a waiting cell is found; the first "?" ends both loops.
            pelna = true;
            const int gora = Okno->GrDane->GetTopRow();
            for (int w = gora; pelna && w < gora + WierszeStrony; ++w)
                for (int k = 0; pelna && k < Okno->PodajKolumnySklepow().GetCount(); ++k) {
                    QString t;
                    Okno->GrSklepyGetText(k, w, t);
                    pelna = t != QStringLiteral("?");
                }
            if (!pelna)
                QThread::yieldCurrentThread();
        }
        return krokow;
    }
};

struct TDane : TDaneZOknami<TDane> {
    // The member initialisers open both networks before the constructor body runs, which copies
    // its sizes from the window of Takt.
    std::unique_ptr<TSiec> Takt = std::make_unique<TSiec>(QStringLiteral("takt.sqlite"), 200, 2000);
    std::unique_ptr<TSiec> Odswiezanie = std::make_unique<TSiec>(QStringLiteral("odsw.sqlite"), 100, 100000);
    // The reference grid: as many columns of the same widths, cells of fixed texts.
    QWidget Wzor;
    TMHeader* NaglowekWzoru = nullptr;
    TMTextGrid* SiatkaWzoru = nullptr;
    int OdpowiedziWTakcie = 0;
    int KrokiOdswiezenia = 0;
    // Negative means that no refresh has been measured yet.
    double NajkrotszeOdswiezenie = -1;
    double CzescOdswiezenia = 0;

    TDane()
    {
        auto* uklad = new QVBoxLayout(&Wzor);
        uklad->setContentsMargins(0, 0, 0, 0);
        NaglowekWzoru = new TMHeader(&Wzor);
        for (int k = 0; k < Takt->Okno->HdSklepy->GetSections().GetCount(); ++k)
            NaglowekWzoru->GetSections().Add(QStringLiteral("K%1").arg(k), QStringLiteral("S%1").arg(k), 100,
                                             true, false, Qt::AlignLeft | Qt::AlignVCenter);
        SiatkaWzoru = new TMTextGrid(&Wzor, NaglowekWzoru, QStringLiteral("Wzor"));
        SiatkaWzoru->SetRowCount(Takt->Okno->GrSklepy->GetRowCount());
        // The callbacks return constants, so a repaint of this grid costs the drawing without any
        // lookup of values.
        SiatkaWzoru->OnGetText = [](int, int, QString& t) { t = QStringLiteral("blokada"); };
        SiatkaWzoru->OnGetAlignment = [](int, int, Qt::Alignment& a) {
            a = Qt::AlignLeft | Qt::AlignVCenter;
        };
        SiatkaWzoru->OnGetColors = [](int, int, QColor& tlo, QColor& tekst) {
            tlo = QColor(255, 224, 224);
            tekst = QColor(128, 128, 128);
        };
        uklad->addWidget(NaglowekWzoru);
        uklad->addWidget(SiatkaWzoru);
        Wzor.resize(Takt->Okno->PanSklepy->size());
        Wzor.show();
        QApplication::processEvents();
    }
};

// The worker stopped: the measurement runs the requests itself, untimed.
void ZatrzymajWatek(TFmQORWykazTowPorownanieGrupSklepow& okno)
{
    okno.TimerSklepy->stop();
    okno.ThrSklepy.SetAlive(false);
    okno.ThrSklepy.WaitFor();
}

// Refreshes the window to queue the page's requests, stops the worker and runs what is left in the
// queue on this thread. The clock starts only when the answers are waiting, so the time covers one
// tick and one repaint but none of the statements.
double TaktWczytywania()
{
    TSiec& s = *TDane::Get().Takt;
    TFmQORWykazTowPorownanieGrupSklepow& okno = *s.Okno;
    okno.Odswiez(false);
    ZatrzymajWatek(okno);
    TKMQuery zapytanie;
    s.Baza->PowiazQuery(zapytanie);
    std::unique_ptr<TQORPGSKwerenda> kwerenda;
    int odpowiedzi = 0;
    // Each request object moves on into the answer queue, and the next GetAny fills the emptied
    // pointer again. The loop ends when no request is left.
    while (okno.PodajZlecenia().GetAny(kwerenda)) {
        kwerenda->Wykonaj(*s.Wykazy, zapytanie);
        okno.PodajOdpowiedzi().Put(std::move(kwerenda));
        ++odpowiedzi;
    }
    TDane::Get().OdpowiedziWTakcie = odpowiedzi;
    QElapsedTimer zegar;
    zegar.start();
    okno.ObsluzOdpowiedzi(false);
    // repaint() paints before it returns, whereas update() would only schedule the painting and
    // leave it out of the time.
    okno.GrSklepy->viewport()->repaint();
    return zegar.nsecsElapsed() / 1e9;
}

double MalowanieWzoru()
{
    TDane& d = TDane::Get();
    QElapsedTimer zegar;
    zegar.start();
    d.SiatkaWzoru->viewport()->repaint();
    return zegar.nsecsElapsed() / 1e9;
}

// One clock runs through the whole refresh and is read twice: after Odswiez, and once the page is
// filled. The split is kept for the shortest run only, while KrokiOdswiezenia is overwritten each
// time and so belongs to the last run.
double OdswiezenieStrony()
{
    TSiec& s = *TDane::Get().Odswiezanie;
    QElapsedTimer zegar;
    zegar.start();
    s.Okno->Odswiez(true);
    const double odswiezenie = zegar.nsecsElapsed() / 1e9;
    TDane::Get().KrokiOdswiezenia = s.WczytajStrone();
    const double czas = zegar.nsecsElapsed() / 1e9;
    // The split of the shortest run: the refresh itself (shops, columns, the goods list reloaded), then the
    // loading of the page's values.
    TDane& d = TDane::Get();
    if (d.NajkrotszeOdswiezenie < 0 || czas < d.NajkrotszeOdswiezenie) {
        d.NajkrotszeOdswiezenie = czas;
        d.CzescOdswiezenia = odswiezenie;
    }
    return czas;
}

// The refresh's statements on the engine alone, each stepped through every row: the goods list as a plain
// read of the shown columns in name order (the window takes it from the goods buffer, not from a statement),
// the active shops in number order, then one request per shop for the rows around the page.
double SameZapytania()
{
    TSiec& s = *TDane::Get().Odswiezanie;
    TFmQORWykazTowPorownanieGrupSklepow& okno = *s.Okno;
    std::vector<QByteArray> teksty;
    std::vector<std::vector<std::pair<QByteArray, QVariant>>> parametry;
    teksty.push_back(
        "select T.TowId, T.Nazwa, T.Kod, T.CKU, T.TypTowaru, T.Aktywny from Towar T where T.Aktywny <> 0 "
        "order by T.Nazwa");
    parametry.emplace_back();
    teksty.push_back(
        "select K.KontrId, K.Nazwa, K.Skrot, S.NrSklepu from Kontrahent K join Sklep S on S.SklepId = "
        "K.KontrId where K.Aktywny <> 0 order by S.NrSklepu");
    parametry.emplace_back();
    TMacSetOfIntegers towary(100);
    // Takes the page with half a page on either side: for top row 100 that is 80 rows from row 80,
    // so rows 80 to 159 around the page's 100 to 139.
    okno.SpiszTowaryWierszy(towary, okno.GrDane->GetTopRow() - WierszeStrony / 2, 2 * WierszeStrony);
    // Adds a statement for each shop column; with 100 shops the list ends up with 102 statements.
    for (const auto& [sklep, kolumna] : okno.PodajKolumnySklepow().Values()) {
        TQORPGSDanaBlokada dana(0, sklep, towary.GetValues(0));
        teksty.push_back(dana.PodajSQL(*s.Wykazy, sklep, towary).toUtf8());
        parametry.emplace_back();
    }
    // Gathered only after the last text is added. The pointers lead into the byte arrays of
    // teksty, which must stay unchanged while they are in use.
    std::vector<const char*> wskazniki;
    for (const QByteArray& t : teksty)
        wskazniki.push_back(t.constData());
    TSamSilnikSQLite silnik(s.Plik, wskazniki);
    if (!silnik.Gotowy()) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(silnik.Baza()));
        return -1;
    }
    QElapsedTimer zegar;
    zegar.start();
    for (size_t i = 0; i < teksty.size(); ++i) {
        sqlite3_stmt* p = silnik.Polecenie(int(i));
        for (const auto& [nazwa, wartosc] : parametry[i]) {
            const int numer = sqlite3_bind_parameter_index(p, nazwa.constData());
            if (numer <= 0)
                continue;
            if (wartosc.typeId() == QMetaType::LongLong || wartosc.typeId() == QMetaType::Int)
                sqlite3_bind_int64(p, numer, wartosc.toLongLong());
            else if (wartosc.typeId() == QMetaType::Double)
                sqlite3_bind_double(p, numer, wartosc.toDouble());
            else if (!wartosc.isValid())
                sqlite3_bind_null(p, numer);
            else
                silnik.Tekst(int(i), numer, wartosc.toString().toUtf8());
        }
        if (!silnik.Krok(int(i)))
            return -1;
    }
    return zegar.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    // Created after the application object, which widgets need, and held by pointer so that it can
    // be destroyed before it.
    auto dane = std::make_unique<TDane>();
    // Set before any measurement runs, since they all fetch their data through TDane::Get().
    TDane::Biezace() = dane.get();
    const std::pair<const char*, double (*)()> pomiary[] = {
        {"TaktWczytywaniaPorownania", &TaktWczytywania},
        {"MalowanieSiatkiStalychTekstow", &MalowanieWzoru},
        {"OdswiezeniePorownania", &OdswiezenieStrony},
        {"ZapytaniaOdswiezeniaWSQLite", &SameZapytania},
    };
    for (const auto& [nazwa, pomiar] : pomiary)
        ZarejestrujPomiar(nazwa, pomiar, 5);
    benchmark::Initialize(&argc, argv);
    TNajkrotszePomiary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    std::printf("\ntakt: %d wierszy na ekranie, %d sklepów, %d odpowiedzi w takcie\n",
                dane->Takt->Okno->GrDane->GetVisibleRowCount(),
                dane->Takt->Okno->PodajKolumnySklepow().GetCount(), dane->OdpowiedziWTakcie);
    std::printf("odświeżenie: %d towarów, %d sklepów, %d kroków timera do wypełnionej strony\n",
                dane->Odswiezanie->Lista->PodajIlosc(),
                dane->Odswiezanie->Okno->PodajKolumnySklepow().GetCount(), dane->KrokiOdswiezenia);
    // The names must match those in the table above, as the results are looked up by them.
    Stosunek(s, "takt 40 wierszy x 200 sklepów / malowanie stałych tekstów", "TaktWczytywaniaPorownania",
             "MalowanieSiatkiStalychTekstow", 2.0);
    Stosunek(s, "odświeżenie do wypełnionej strony / same zapytania w SQLite", "OdswiezeniePorownania",
             "ZapytaniaOdswiezeniaWSQLite", 3.0);
    // Times are kept in seconds and printed in milliseconds. The second figure is the remainder: a
    // 0.050 s run with 0.020 s of refresh prints 20.0 and 30.0.
    std::printf("najkrótsze odświeżenie: %.1f ms samo odświeżenie (sklepy, kolumny, wykaz towarów), %.1f ms "
                "wczytanie wartości strony\n",
                dane->CzescOdswiezenia * 1000, (dane->NajkrotszeOdswiezenie - dane->CzescOdswiezenia) * 1000);
    std::printf("cele: takt do 5 ms, odświeżenie do 1 s\n");
    // Cleared before the data is destroyed, so that it never points at a deleted object.
    TDane::Biezace() = nullptr;
    dane.reset();
    return 0;
}
