#include "app/engine/PlikWlasny.h"

#include <QDate>
#include <QLocale>
#include <algorithm>

namespace PlikWlasny
{

// Asked for every amount of an export: the answer is kept while the default locale stays the same.
bool PrzecinekDziesietny()
{
    thread_local QLocale ostatni;
    thread_local bool przecinek = ostatni.decimalPoint() == QStringLiteral(",");
    const QLocale biezacy;
    if (biezacy != ostatni) {
        ostatni = biezacy;
        przecinek = ostatni.decimalPoint() == QStringLiteral(",");
    }
    return przecinek;
}

namespace
{

// The separator rule on characters in place; gives the length they keep.
qsizetype UstawSeparator(char16_t* z, qsizetype dlugosc, bool przecinek)
{
    if (!przecinek)
        return dlugosc;
    const char16_t* kropka = std::find(z, z + dlugosc, u'.');
    if (kropka == z + dlugosc)
        return dlugosc;
    const qsizetype miejsce = kropka - z;
    z[miejsce] = u',';
    qsizetype koniec = dlugosc;
    while (koniec > miejsce + 2 && z[koniec - 1] == u'0')
        --koniec;
    return koniec;
}

} // namespace

void UstawSeparatorDziesietny(QString& tekst)
{
    if (!PrzecinekDziesietny() || !tekst.contains(u'.'))
        return;
    tekst.truncate(UstawSeparator(reinterpret_cast<char16_t*>(tekst.data()), tekst.size(), true));
}

namespace
{

// The most characters Real writes.
constexpr qsizetype ZnakowReal = qsizetype(std::size(Currency::TCyfry{})) + 2;

// The characters of Real at `z`, which has room for ZnakowReal; gives their number. Written digit by digit
// rather than through the amount's text and the separator rule after it: an export writes some twenty amounts
// a record. The six decimals of "%Lf" are the amount's four and two zeros; under a comma the zeros at the end
// go but one.
qsizetype ZnakiReal(Currency wartosc, char16_t* z, bool przecinek = PrzecinekDziesietny())
{
    const int64_t surowa = wartosc.Raw();
    const bool ujemna = surowa < 0;
    const uint64_t bezZnaku = ujemna ? uint64_t(0) - uint64_t(surowa) : uint64_t(surowa);
    uint64_t calosc = bezZnaku / uint64_t(Currency::Skala);
    const auto ulamek = unsigned(bezZnaku % uint64_t(Currency::Skala));
    char16_t cyfry[20];
    int ile = 0;
    do {
        cyfry[ile++] = char16_t(u'0' + calosc % 10);
        calosc /= 10;
    } while (calosc != 0);
    qsizetype koniec = 0;
    if (ujemna)
        z[koniec++] = u'-';
    while (ile > 0)
        z[koniec++] = cyfry[--ile];
    z[koniec++] = przecinek ? u',' : u'.';
    const char16_t dziesietne[Currency::Miejsca] = {
        char16_t(u'0' + ulamek / 1000), char16_t(u'0' + ulamek / 100 % 10), char16_t(u'0' + ulamek / 10 % 10),
        char16_t(u'0' + ulamek % 10)};
    int zostaje = Currency::Miejsca;
    if (przecinek)
        while (zostaje > 1 && dziesietne[zostaje - 1] == u'0')
            --zostaje;
    for (int i = 0; i < zostaje; ++i)
        z[koniec++] = dziesietne[i];
    if (!przecinek) {
        z[koniec++] = u'0';
        z[koniec++] = u'0';
    }
    return koniec;
}

} // namespace

QString Real(Currency wartosc)
{
    // Put together in place rather than in a text changed after: an export writes some twenty amounts a
    // record.
    char16_t z[ZnakowReal];
    const qsizetype dlugosc = ZnakiReal(wartosc, z);
    return QString(reinterpret_cast<const QChar*>(z), dlugosc);
}

void TLinia::Zacznij()
{
    FDlugosc = 0;
    FSeparatory.clear();
    FPole = false;
    FPrzecinek = PrzecinekDziesietny();
}

TLinia& TLinia::operator<<(TReal kwota)
{
    NowePole();
    return Dopisz(kwota);
}

TLinia& TLinia::Dopisz(TReal kwota)
{
    FDlugosc += ZnakiReal(kwota.Wartosc, Miejsce(ZnakowReal), FPrzecinek);
    return *this;
}

TLinia& TLinia::operator<<(TLiczba liczba)
{
    NowePole();
    // The digits of QString::number, written from the end.
    char16_t z[24];
    size_t poczatek = std::size(z);
    const bool ujemna = liczba.Wartosc < 0;
    quint64 reszta = ujemna ? quint64(0) - quint64(liczba.Wartosc) : quint64(liczba.Wartosc);
    do {
        z[--poczatek] = char16_t(u'0' + reszta % 10);
        reszta /= 10;
    } while (reszta != 0);
    if (ujemna)
        z[--poczatek] = u'-';
    return Dopisz(QStringView(z + poczatek, qsizetype(std::size(z) - poczatek)));
}

QString Flaga(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

QString Liczba(qint64 v)
{
    return QString::number(v);
}

QString Stala(Currency wartosc, int miejsca)
{
    return wartosc.ToString(miejsca);
}

QString Data8(TDateTime data)
{
    const QDate d = data.ToQDate();
    // Written digit by digit: an export writes several dates a record.
    if (d.isValid() && d.year() >= 0 && d.year() <= 9999) {
        char16_t z[8];
        const int liczby[3] = {d.year(), d.month(), d.day()};
        const int szerokosci[3] = {4, 2, 2};
        int koniec = 8;
        for (int i = 2; i >= 0; --i) {
            int v = liczby[i];
            for (int c = 0; c < szerokosci[i]; ++c, v /= 10)
                z[--koniec] = char16_t(u'0' + v % 10);
        }
        return QString(reinterpret_cast<const QChar*>(z), 8);
    }
    return QStringLiteral("%1%2%3")
        .arg(d.year(), 4, 10, QChar(u'0'))
        .arg(d.month(), 2, 10, QChar(u'0'))
        .arg(d.day(), 2, 10, QChar(u'0'));
}

} // namespace PlikWlasny
