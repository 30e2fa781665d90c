/*
 * Holds one workbook in memory and answers questions about its sheets, rows and cells. Opening by
 * path or from bytes ends in UstawDane, which orders the data before storing it. The lookups rely
 * on that order, since rows and cells are found by binary search. Sheets are counted from 1, and a
 * sheet, row or cell that is not there gives an empty result instead of an error.
 */
#include "exchange/Skoroszyt.h"

#include "exchange/CzytnikSkoroszytu.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/PlikiOtwartychBaz.h"

#include <QFile>
#include <algorithm>

void TSkoroszyt::Otworz(const QString& sciezka)
{
    // The old workbook is dropped first, so a failed open leaves the object empty rather than
    // showing the previous file's data.
    FNazwaPliku.clear();
    FDane = TDaneSkoroszytu();
    QFile plik;
    QString blad;
    if (!TPlikiOtwartychBaz::Otworz(plik, sciezka, QIODevice::ReadOnly, &blad))
        throw EMException(QStringLiteral("Nie można otworzyć pliku %1: %2").arg(sciezka, blad));
    OtworzDane(plik.readAll(), sciezka);
}

void TSkoroszyt::OtworzDane(const QByteArray& plik, const QString& nazwa)
{
    FNazwaPliku.clear();
    FDane = TDaneSkoroszytu();
    // The reader is picked from the bytes; the name plays no part in the choice.
    const std::unique_ptr<TCzytnikSkoroszytu> czytnik = TCzytnikSkoroszytu::DlaPliku(plik);
    if (!czytnik)
        throw EMException(QStringLiteral("Plik nie jest skoroszytem XLS ani XLSX."));
    // Reading goes into a local object, so an exception halfway leaves no partly read workbook
    // behind.
    TDaneSkoroszytu dane;
    czytnik->Wczytaj(plik, dane);
    UstawDane(std::move(dane), nazwa);
}

void TSkoroszyt::UstawDane(TDaneSkoroszytu dane, const QString& nazwa)
{
    // Ordering has to come before the data is stored, because Wiersz and Komorka search by
    // ascending number.
    dane.Uporzadkuj();
    FDane = std::move(dane);
    FNazwaPliku = nazwa;
}

QString TSkoroszyt::NazwaArkusza(int arkusz) const
{
    if (arkusz < 1 || arkusz > IleArkuszy())
        return {};
    return FDane.Arkusze[arkusz - 1].Nazwa;
}

int TSkoroszyt::IleWierszy(int arkusz) const
{
    if (arkusz < 1 || arkusz > IleArkuszy() || FDane.Arkusze[arkusz - 1].Wiersze.empty())
        return 0;
    // This is the number of the last stored row, not a count: rows 1 and 10 alone give 10.
    return FDane.Arkusze[arkusz - 1].Wiersze.back().Numer;
}

int TSkoroszyt::IleKolumn(int arkusz) const
{
    if (arkusz < 1 || arkusz > IleArkuszy())
        return 0;
    int n = 0;
    // Cells are in ascending order, so the last one marks the row's width. Taking it requires
    // every stored row to hold at least one cell.
    for (const TDaneSkoroszytu::TWiersz& w : FDane.Arkusze[arkusz - 1].Wiersze)
        n = std::max(n, int(w.Komorki.back().Kolumna));
    return n;
}

// The pointer leads into the stored data and is valid only until another workbook is loaded.
const TDaneSkoroszytu::TWiersz* TSkoroszyt::Wiersz(int arkusz, int wiersz) const
{
    if (arkusz < 1 || arkusz > IleArkuszy())
        return nullptr;
    const auto& wiersze = FDane.Arkusze[arkusz - 1].Wiersze;
    const auto it = std::lower_bound(wiersze.begin(), wiersze.end(), wiersz,
                                     [](const TDaneSkoroszytu::TWiersz& w, int n) { return w.Numer < n; });
    // The search stops at the first row not below the wanted one. With rows 1 and 5, asking for 3
    // stops at 5, so the number must be compared again.
    return it != wiersze.end() && it->Numer == wiersz ? &*it : nullptr;
}

const TDaneSkoroszytu::TKomorka* TSkoroszyt::Komorka(int arkusz, int wiersz, int kolumna) const
{
    const TDaneSkoroszytu::TWiersz* w = Wiersz(arkusz, wiersz);
    if (!w)
        return nullptr;
    const auto it = std::lower_bound(w->Komorki.begin(), w->Komorki.end(), kolumna,
                                     [](const TDaneSkoroszytu::TKomorka& k, int n) { return k.Kolumna < n; });
    return it != w->Komorki.end() && it->Kolumna == kolumna ? &*it : nullptr;
}

int TSkoroszyt::IleKomorekWiersza(int arkusz, int wiersz) const
{
    const TDaneSkoroszytu::TWiersz* w = Wiersz(arkusz, wiersz);
    return w ? int(w->Komorki.size()) : 0;
}

// Here k is the position among the row's stored cells, from 1: with cells in columns 2 and 5, k =
// 2 gives 5. Together with IleKomorekWiersza it lets a caller walk a row without visiting gaps.
int TSkoroszyt::KolumnaKomorki(int arkusz, int wiersz, int k) const
{
    const TDaneSkoroszytu::TWiersz* w = Wiersz(arkusz, wiersz);
    if (!w || k < 1 || k > int(w->Komorki.size()))
        return 0;
    return w->Komorki[k - 1].Kolumna;
}

TWartoscKomorki TSkoroszyt::Wartosc(int arkusz, int wiersz, int kolumna) const
{
    QString format;
    return Wartosc(arkusz, wiersz, kolumna, format);
}

TWartoscKomorki TSkoroszyt::Wartosc(int arkusz, int wiersz, int kolumna, QString& formatLiczby) const
{
    static const QString ogolny = QStringLiteral("General");
    TWartoscKomorki wynik;
    const TDaneSkoroszytu::TKomorka* k = Komorka(arkusz, wiersz, kolumna);
    // The format is set before the early return, so the caller gets "General" even for a missing
    // cell or a style outside the table.
    formatLiczby = k && k->Styl < FDane.FormatyStylow.size() ? FDane.FormatyStylow[k->Styl] : ogolny;
    if (!k)
        return wynik;
    wynik.Rodzaj = TWartoscKomorki::TRodzaj(k->Rodzaj);
    wynik.Formula = k->Formula;
    // For text and error cells the stored number is an index into the shared texts; an index
    // outside them gives an empty string.
    if (wynik.Rodzaj == TWartoscKomorki::Tekst || wynik.Rodzaj == TWartoscKomorki::Blad)
        wynik.Napis = FDane.Teksty.value(qsizetype(k->Wartosc));
    else
        wynik.Wartosc = k->Wartosc;
    return wynik;
}

QString TSkoroszyt::FormatKomorki(int arkusz, int wiersz, int kolumna) const
{
    const TDaneSkoroszytu::TKomorka* k = Komorka(arkusz, wiersz, kolumna);
    if (!k || k->Styl >= FDane.FormatyStylow.size())
        return QStringLiteral("General");
    return FDane.FormatyStylow[k->Styl];
}

double TSkoroszyt::DataCzas(const TWartoscKomorki& wartosc) const
{
    double d = 0;
    // A value that can't be read as a number gives 0 without the 1904 shift. In a 1904 workbook a
    // stored 1 becomes 1463.
    if (!wartosc.AsNumber(d))
        return 0;
    // The 1904 system counts its days from 1904-01-01, 1462 days after the 1900 system's start.
    return FDane.Data1904 ? d + 1462 : d;
}
