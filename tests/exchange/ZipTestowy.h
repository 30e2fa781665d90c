#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QtEndian>

#include <zlib.h>

// A zip archive built in memory with its parts deflated, for the workbooks that tests and benchmarks make. A
// part may repeat a piece many times without the whole text ever being held, and may declare another size in
// the directory than it has.
class ZipTestowy
{
public:
    ZipTestowy& Dodaj(const QString& nazwa, const QByteArray& tresc, qint64 deklarowany = -1)
    {
        return DodajPowtorzone(nazwa, tresc, {}, 0, {}, deklarowany);
    }
    ZipTestowy& DodajPowtorzone(const QString& nazwa, const QByteArray& poczatek, const QByteArray& srodek,
                                qint64 powtorzen, const QByteArray& koniec, qint64 deklarowany = -1)
    {
        TCzesc c;
        c.Nazwa = nazwa.toUtf8();
        z_stream z{};
        deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        qint64 rozmiar = 0;
        quint32 crc = crc32(0, nullptr, 0);
        const auto pakuj = [&](const QByteArray& kawalek, int tryb) {
            crc = crc32(crc, reinterpret_cast<const Bytef*>(kawalek.constData()), uInt(kawalek.size()));
            rozmiar += kawalek.size();
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(kawalek.constData()));
            z.avail_in = uInt(kawalek.size());
            char bufor[65536];
            do {
                z.next_out = reinterpret_cast<Bytef*>(bufor);
                z.avail_out = sizeof bufor;
                deflate(&z, tryb);
                c.Dane.append(bufor, qsizetype(sizeof bufor - z.avail_out));
            } while (z.avail_out == 0);
        };
        pakuj(poczatek, Z_NO_FLUSH);
        // Whole copies per call keep a long repetition quick to pack.
        QByteArray porcja;
        if (!srodek.isEmpty())
            porcja = srodek.repeated(std::max<qsizetype>(1, (1 << 20) / srodek.size()));
        const qint64 naPorcje = srodek.isEmpty() ? 1 : porcja.size() / srodek.size();
        for (qint64 i = 0; i + naPorcje <= powtorzen; i += naPorcje)
            pakuj(porcja, Z_NO_FLUSH);
        if (!srodek.isEmpty())
            pakuj(srodek.repeated(powtorzen % naPorcje), Z_NO_FLUSH);
        pakuj(koniec, Z_FINISH);
        deflateEnd(&z);
        c.Crc = crc;
        c.Rozmiar = quint32(deklarowany < 0 ? rozmiar : deklarowany);
        FCzesci << c;
        return *this;
    }

    QByteArray Dane() const
    {
        QByteArray plik;
        QByteArray katalog;
        for (const TCzesc& c : FCzesci) {
            const auto przesuniecie = quint32(plik.size());
            Naglowek(plik, 0x04034b50, c, 0);
            plik += c.Nazwa + c.Dane;
            Naglowek(katalog, 0x02014b50, c, przesuniecie);
            katalog += c.Nazwa;
        }
        const auto poczatekKatalogu = quint32(plik.size());
        plik += katalog;
        Slowo(plik, 0x06054b50, 4);
        Slowo(plik, 0, 4);
        Slowo(plik, quint32(FCzesci.size()), 2);
        Slowo(plik, quint32(FCzesci.size()), 2);
        Slowo(plik, quint32(katalog.size()), 4);
        Slowo(plik, poczatekKatalogu, 4);
        Slowo(plik, 0, 2);
        return plik;
    }
    bool Zapisz(const QString& sciezka) const
    {
        QFile f(sciezka);
        return f.open(QIODevice::WriteOnly) && f.write(Dane()) >= 0;
    }

private:
    struct TCzesc {
        QByteArray Nazwa;
        QByteArray Dane;
        quint32 Crc = 0;
        quint32 Rozmiar = 0;
    };
    static void Slowo(QByteArray& b, quint32 v, int bajtow)
    {
        for (int i = 0; i < bajtow; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    }
    // A local header, or a directory entry when it has an offset's place.
    static void Naglowek(QByteArray& b, quint32 sygnatura, const TCzesc& c, quint32 przesuniecie)
    {
        const bool katalog = sygnatura == 0x02014b50;
        Slowo(b, sygnatura, 4);
        if (katalog)
            Slowo(b, 20, 2);
        Slowo(b, 20, 2);
        Slowo(b, 0, 2);
        Slowo(b, Z_DEFLATED, 2);
        Slowo(b, 0, 4);
        Slowo(b, c.Crc, 4);
        Slowo(b, quint32(c.Dane.size()), 4);
        Slowo(b, c.Rozmiar, 4);
        Slowo(b, quint32(c.Nazwa.size()), 2);
        Slowo(b, 0, 2);
        if (katalog) {
            Slowo(b, 0, 2);
            Slowo(b, 0, 2);
            Slowo(b, 0, 2);
            Slowo(b, 0, 4);
            Slowo(b, przesuniecie, 4);
        }
    }

    QList<TCzesc> FCzesci;
};
