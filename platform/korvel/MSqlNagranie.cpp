#include "platform/korvel/MSqlNagranie.h"

#include <algorithm>

int TMSqlNagranie::ZnanyWgMiejsca(const void* dane, qsizetype dlugosc)
{
    TOstatni& o = FOstatnie[(quintptr(dane) >> 4) % FOstatnie.size()];
    if (o.Dane == dane && o.Dlugosc == dlugosc)
        return o.Numer;
    auto znany = FNumery.constFind(std::pair<const void*, qsizetype>(dane, dlugosc));
    if (znany == FNumery.cend())
        return -1;
    o = TOstatni{dane, dlugosc, *znany};
    return *znany;
}

void TMSqlNagranie::ZapamietajMiejsce(const void* dane, qsizetype dlugosc, int numer)
{
    FNumery.insert(std::pair<const void*, qsizetype>(dane, dlugosc), numer);
    FOstatnie[(quintptr(dane) >> 4) % FOstatnie.size()] = TOstatni{dane, dlugosc, numer};
}

void TMSqlNagranie::Powieksz(size_t ile)
{
    // Not zeroed: only what was written is ever read.
    const size_t pojemnosc = std::max(FPojemnosc * 2, FUzyte + ile + 65536);
    std::unique_ptr<char[]> nowe(new char[pojemnosc]);
    if (FUzyte > 0)
        std::memcpy(nowe.get(), FDane.get(), FUzyte);
    FDane = std::move(nowe);
    FPojemnosc = pojemnosc;
}

void TMSqlNagranie::Polecenie(const QString& tekst, int ile)
{
    const int znany = ZnanyWgMiejsca(tekst.constData(), tekst.size());
    if (znany >= 0)
        return Naglowek(znany, ile);
    bool nowy = false;
    const int numer = Numer(tekst.toUtf8(), nowy);
    // Only a text met for the first time is known by its data from now on: a text made anew for every
    // run (a statement that is not kept) is found by its content each time, and no copy of it piles up.
    if (nowy) {
        FKopieTekstow.append(tekst);
        ZapamietajMiejsce(tekst.constData(), tekst.size(), numer);
    }
    Naglowek(numer, ile);
}

void TMSqlNagranie::Polecenie(const QByteArray& tekst, int ile)
{
    const int znany = ZnanyWgMiejsca(tekst.constData(), tekst.size());
    if (znany >= 0)
        return Naglowek(znany, ile);
    // A copy of its own: the text given may be a view of bytes that do not stay.
    bool nowy = false;
    const int numer = Numer(QByteArray(tekst.constData(), tekst.size()), nowy);
    if (nowy) {
        FKopieBajtow.append(tekst);
        ZapamietajMiejsce(tekst.constData(), tekst.size(), numer);
    }
    Naglowek(numer, ile);
}

int TMSqlNagranie::Numer(const QByteArray& tekst, bool& nowy)
{
    auto znany = FWgTresci.constFind(tekst);
    nowy = znany == FWgTresci.cend();
    if (!nowy)
        return *znany;
    FTeksty.append(tekst);
    FWgTresci.insert(tekst, int(FTeksty.size() - 1));
    return int(FTeksty.size() - 1);
}

void TMSqlNagranie::Naglowek(int tekst, int ile)
{
    const qint32 t = tekst;
    const quint16 n = quint16(ile);
    char* p = Miejsce(sizeof t + sizeof n);
    std::memcpy(p, &t, sizeof t);
    std::memcpy(p + sizeof t, &n, sizeof n);
}

void TMSqlNagranie::KoniecWymiany()
{
    const qint32 koniec = -1;
    std::memcpy(Miejsce(sizeof koniec), &koniec, sizeof koniec);
}
