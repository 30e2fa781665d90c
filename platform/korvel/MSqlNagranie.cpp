#include "platform/korvel/MSqlNagranie.h"

void TMSqlNagranie::Polecenie(const QString& tekst, int ile)
{
    const std::pair<const void*, qsizetype> klucz(tekst.constData(), tekst.size());
    auto znany = FNumery.constFind(klucz);
    if (znany != FNumery.cend())
        return Naglowek(*znany, ile);
    bool nowy = false;
    const int numer = Numer(tekst.toUtf8(), nowy);
    // Only a text met for the first time is known by its data from now on: a text made anew for every
    // run (a statement that is not kept) is found by its content each time, and no copy of it piles up.
    if (nowy) {
        FKopieTekstow.append(tekst);
        FNumery.insert(klucz, numer);
    }
    Naglowek(numer, ile);
}

void TMSqlNagranie::Polecenie(const QByteArray& tekst, int ile)
{
    const std::pair<const void*, qsizetype> klucz(tekst.constData(), tekst.size());
    auto znany = FNumery.constFind(klucz);
    if (znany != FNumery.cend())
        return Naglowek(*znany, ile);
    // A copy of its own: the text given may be a view of bytes that do not stay.
    bool nowy = false;
    const int numer = Numer(QByteArray(tekst.constData(), tekst.size()), nowy);
    if (nowy) {
        FKopieBajtow.append(tekst);
        FNumery.insert(klucz, numer);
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
    DopiszSurowe(&t, sizeof t);
    DopiszSurowe(&n, sizeof n);
}

bool TMSqlNagranie::TekstUtf16(QStringView tekst)
{
    const size_t poczatek = FDane.size();
    const size_t naglowek = 1 + sizeof(quint32);
    FDane.resize(poczatek + naglowek + size_t(FKoder.requiredSpace(tekst.size())) + 1);
    char* const dane = FDane.data() + poczatek + naglowek;
    char* const koniec = FKoder.appendToBuffer(dane, tekst);
    const quint32 n = quint32(koniec - dane);
    if (FKoder.hasError() || std::memchr(dane, 0, n)) {
        FKoder.resetState();
        FDane.resize(poczatek);
        return false;
    }
    FDane[poczatek] = char(rnTekst);
    std::memcpy(FDane.data() + poczatek + 1, &n, sizeof n);
    *koniec = '\0';
    FDane.resize(poczatek + naglowek + n + 1);
    return true;
}

void TMSqlNagranie::KoniecWymiany()
{
    const qint32 koniec = -1;
    DopiszSurowe(&koniec, sizeof koniec);
}
