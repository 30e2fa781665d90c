// OK in the category window after one parameter was added to a category of 100,000 goods: the category's save
// and the goods' values brought into line with it, against the engine alone inserting the same value rows.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "bench/support/SamSilnikSQLite.h"
#include "config/DmQORWDWykazy.h"
#include "framework/ui/FmQORParametry.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORParametr.h"
#include "goods/ui/FmQORFormularzKategorii.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace
{

// Compares the full OK of the category window with one bare insert that writes the same number of
// value rows. TDane holds the database and is shared by both measurements, which call Usun first
// so that each starts with the new parameter absent. Both return seconds they took themselves,
// leaving their preparation out. After the runs main divides the two times and prints the ratio
// beside its limit.
constexpr int LiczbaTowarow = 100000;

struct TDane {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    QString Plik;
    int KatId = -1;
    int Nowy = -1;
    // What the last OK left: the goods' values of the new parameter and the error it showed.
    int Wartosci = 0;
    QString Blad;

    TDane()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("kategoria.sqlite"));
        // The path is kept because the bare measurement opens the same file through a connection
        // of its own.
        Plik = Katalog.filePath(QStringLiteral("kategoria.sqlite"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        TQORTransakcja transakcja(*Baza);
        Baza->ExecSQL(QStringLiteral("insert into Kategoria (Nazwa) values ('Pomiar')"));
        KatId = Baza->PobierzAutoId();
        auto parametr = [&](const QString& nazwa) {
            Baza->ExecSQL(QStringLiteral(
                              "insert into Parametr (Nazwa, TypPar, WartMin, WartMax) values (:N, 1, 5, 50)"),
                          {{QStringLiteral("N"), nazwa}});
            return Baza->PobierzAutoId();
        };
        const int stary = parametr(QStringLiteral("Stary"));
        Nowy = parametr(QStringLiteral("Nowy"));
        // Only the old parameter is linked to the category. The new one exists in Parametr but
        // stays unlinked until a measurement adds it.
        Baza->ExecSQL(
            QStringLiteral("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (:K, :P, 1, 7)"),
            {{QStringLiteral("K"), KatId}, {QStringLiteral("P"), stary}});
        // The recursive query counts from 1 to 100,000 inside the engine, giving codes T1 to
        // T100000 without a round trip for each row. The goods start with KatId 0 and the next
        // statement moves them all into the category.
        Baza->ExecSQL(
            QStringLiteral("insert into Towar (Kod, Nazwa, KatId) "
                           "with recursive n(i) as (select 1 union all select i + 1 from n where i < :Ile) "
                           "select 'T' || i, 'Towar ' || i, 0 from n"),
            {{QStringLiteral("Ile"), LiczbaTowarow}});
        Baza->ExecSQL(QStringLiteral("update Towar set KatId = :K"), {{QStringLiteral("K"), KatId}});
        // Every goods item already has its value for the old parameter, equal to the category's
        // default of 7, so only the new parameter's values are missing when OK is pressed.
        Baza->ExecSQL(
            QStringLiteral("insert into TowWartosc (TowId, ParId, Wartosc) select TowId, :P, 7 from Towar"),
            {{QStringLiteral("P"), stary}});
        // The rows must be committed before the second connection can see them.
        transakcja.Zatwierdz();
    }
    static TDane& Get()
    {
        static TDane dane;
        return dane;
    }
    // Undoes either measurement by removing the new parameter's values and its link, and leaves
    // the old parameter alone. Before the first run it finds nothing to delete.
    void Usun()
    {
        Baza->ExecSQL(QStringLiteral("delete from TowWartosc where ParId = :P"),
                      {{QStringLiteral("P"), Nowy}});
        Baza->ExecSQL(QStringLiteral("delete from KatParam where ParId = :P"), {{QStringLiteral("P"), Nowy}});
    }
};

// The goods' values of the new parameter.
int Ile(TDane& d)
{
    TKMQuery q;
    d.Baza->PowiazQuery(q);
    q.SetSQL(QStringLiteral("select count(*) from TowWartosc where ParId = :P"));
    q.ParamByName(QStringLiteral("P")).SetAsInteger(d.Nowy);
    q.Open();
    // count(*) returns one row even when no value exists, so the field can be read without a check
    // for an empty result.
    return q.GetFields().GetField(0)->GetAsInteger();
}

// The window's OK, the user having added the parameter through its list button.
double NaszeOK()
{
    TDane& d = TDane::Get();
    d.Usun();
    auto kategoria = TDmQORWDBase::Utworz<TDmQORKategoria>(nullptr, d.Wykazy.get());
    // Loading after Usun gives a category without the new parameter, so the row added below is a
    // real change for the save to handle.
    kategoria->Wczytaj(d.KatId);
    TFmQORFormularzKategorii okno(nullptr, kategoria.get());
    okno.DostosujWszystkieKontrolki();
    kategoria->PodajListeParametrow()->DodajWierszElementu(d.Nowy);
    okno.DostosujKontrolke(okno.Parametry);
    // Every message box is answered with 6 at once, since one waiting for a click would halt the
    // run. The previous handler is put back after the click.
    const auto poprzednia =
        TxTools::UstawObslugeMsgBox([](const QString&, const QString&, int) { return 6; });
    QElapsedTimer zegar;
    zegar.start();
    okno.PodajStatBar()->DoButtonClick(okno.PodajStatBar()->FindButton(QStringLiteral("OK")));
    const double czas = zegar.nsecsElapsed() / 1e9;
    TxTools::UstawObslugeMsgBox(poprzednia);
    // Counted after the clock was read, so the check does not add to the measured time.
    d.Wartosci = Ile(d);
    return czas;
}

// %1 takes the parameter's id and %2 the category's. The value 5 equals the WartMin the new
// parameter was created with. The same text is printed at the end as the reference.
const char* const Wstawienie =
    "insert into TowWartosc (TowId, ParId, Wartosc) select TowId, %1, 5 from Towar "
    "where KatId = %2";

double Surowe()
{
    TDane& d = TDane::Get();
    d.Usun();
    const QByteArray sql = QString::fromLatin1(Wstawienie).arg(d.Nowy).arg(d.KatId).toUtf8();
    // The connection opens before the clock starts, while BEGIN and COMMIT fall inside it, so the
    // cost of making the rows durable counts. SQLite admits one writer at a time, so Baza must
    // have no write transaction open here.
    TSamSilnikSQLite silnik(d.Plik, {});
    QElapsedTimer zegar;
    zegar.start();
    silnik.Wykonaj("BEGIN");
    silnik.Wykonaj(sql.constData());
    silnik.Wykonaj("COMMIT");
    return zegar.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    TDane& d = TDane::Get();
    // The names are also the keys by which main finds the times later, so they must change in both
    // places. Manual time is needed because each function does untimed work before its own clock
    // starts.
    for (const auto& [nazwa, pomiar] :
         {std::pair{"OkKategoriiZNowymParametrem", &NaszeOK}, std::pair{"SuroweWstawienieWartosci", &Surowe}})
        benchmark::RegisterBenchmark(nazwa, [pomiar](benchmark::State& s) { MierzRecznie(s, pomiar); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(3);
    benchmark::Initialize(&argc, argv);
    TNajkrotszePomiary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    const double nasz = s.Czasy["OkKategoriiZNowymParametrem"];
    const double wzor = s.Czasy["SuroweWstawienieWartosci"];
    // Without a positive reference time the ratio becomes 0 instead of a division by zero.
    const double r = wzor > 0 ? nasz / wzor : 0;
    std::printf("\nodniesienie: %s (ParId %d, KatId %d, %d towarów)\n",
                QString::fromLatin1(Wstawienie).arg(d.Nowy).arg(d.KatId).toUtf8().constData(), d.Nowy,
                d.KatId, LiczbaTowarow);
    // 450 ms against 200 ms gives 2.25 and OK, 700 ms against 200 ms gives 3.5 and PRZEKROCZONY.
    // The limit affects only this text: the exit code is 0 either way.
    std::printf("OK kategorii z nowym parametrem / insert ... select: %9.1f ms / %9.1f ms = %6.2f (najwyżej "
                "3.0) %s\n",
                nasz, wzor, r, r <= 3.0 ? "OK" : "PRZEKROCZONY");
    std::printf("wartości nowego parametru po OK: %d z %d\n", d.Wartosci, LiczbaTowarow);
    if (!d.Blad.isEmpty())
        std::printf("błąd po zapisie: %s\n", d.Blad.simplified().toUtf8().constData());
    return 0;
}
