/*
 * Collects named parts and turns them into zip bytes, or a file, on demand. Adding a part stores
 * its description; Dane then has Zapakuj build the archive, asking a callback for a libzip source
 * per part. libzip pulls the bytes through Polecenie, which serves them from a TZrodlo and deletes
 * it when the source is freed. If a part declares a size of its own, the first archive is opened
 * again and its packed bytes take the same path a second time. A failing libzip call ends the
 * process through Sprawdz.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

// A zip archive built in memory by libzip with its parts deflated, for the workbooks that tests and
// benchmarks make. A part may repeat a piece many times without the whole text ever being held, and may
// declare another size in the directory than it has.
class ZipTestowy
{
public:
    // A deklarowany below 0 means that the true size is written; 0 and above is written as given.
    ZipTestowy& Dodaj(const QString& nazwa, const QByteArray& tresc, qint64 deklarowany = -1)
    {
        return DodajPowtorzone(nazwa, tresc, {}, 0, {}, deklarowany);
    }
    ZipTestowy& DodajPowtorzone(const QString& nazwa, const QByteArray& poczatek, const QByteArray& srodek,
                                qint64 powtorzen, const QByteArray& koniec, qint64 deklarowany = -1)
    {
        // An empty middle gets 0 repetitions, so Czytaj never comes to divide by its length of 0.
        FCzesci << TCzesc{nazwa.toUtf8(), poczatek,   srodek, srodek.isEmpty() ? 0 : powtorzen,
                          koniec,         deklarowany};
        return *this;
    }

    QByteArray Dane() const
    {
        // libzip deflates each part as it reads it, and writes the sizes it has seen; a part that declares
        // another is copied still packed from that archive into a second, under the size it declares.
        const QByteArray plik = Zapakuj([this](qsizetype i) {
            const TCzesc& c = FCzesci[i];
            zip_stat_t opis;
            zip_stat_init(&opis);
            opis.valid = ZIP_STAT_SIZE;
            // Example: a beginning of 10 bytes, a piece of 4 repeated 1000 times and an end of 6
            // give 4016.
            opis.size = zip_uint64_t(c.Poczatek.size() + c.Srodek.size() * c.Powtorzen + c.Koniec.size());
            return Zrodlo(new TZrodlo(c.Poczatek, c.Srodek, c.Powtorzen, c.Koniec, opis));
        });
        if (std::none_of(FCzesci.cbegin(), FCzesci.cend(),
                         [](const TCzesc& c) { return c.Deklarowany >= 0; }))
            return plik;
        zip_t* pierwsze = Otworz(plik);
        const QByteArray wynik = Zapakuj([&](qsizetype i) {
            zip_stat_t st;
            // Parts were added in the order of FCzesci, so index i means the same part in the
            // archive and in the list.
            Sprawdz(zip_stat_index(pierwsze, zip_uint64_t(i), 0, &st) == 0, "zip_stat_index");
            zip_file_t* f = zip_fopen_index(pierwsze, zip_uint64_t(i), ZIP_FL_COMPRESSED);
            Sprawdz(f != nullptr, "zip_fopen_index");
            // Left uninitialized because the read below either fills all of it or ends the
            // process.
            QByteArray spakowane(qsizetype(st.comp_size), Qt::Uninitialized);
            Sprawdz(zip_fread(f, spakowane.data(), st.comp_size) == zip_int64_t(st.comp_size), "zip_fread");
            zip_fclose(f);
            zip_stat_t opis;
            zip_stat_init(&opis);
            // libzip heeds the fields flagged here. The compression method tells it that the bytes
            // are packed already, so they are not deflated again; the CRC stays that of the
            // unpacked content.
            opis.valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC |
                         ZIP_STAT_ENCRYPTION_METHOD;
            // Example: 4016 real bytes with 100 declared are listed as 100, while the packed data
            // still unfolds to 4016.
            opis.size = FCzesci[i].Deklarowany >= 0 ? zip_uint64_t(FCzesci[i].Deklarowany) : st.size;
            opis.comp_size = st.comp_size;
            opis.comp_method = st.comp_method;
            opis.crc = st.crc;
            opis.encryption_method = ZIP_EM_NONE;
            return Zrodlo(new TZrodlo(spakowane, {}, 0, {}, opis));
        });
        zip_discard(pierwsze);
        return wynik;
    }
    bool Zapisz(const QString& sciezka) const
    {
        QFile f(sciezka);
        // If the file cannot be opened, the archive is not built at all.
        return f.open(QIODevice::WriteOnly) && f.write(Dane()) >= 0;
    }

private:
    struct TCzesc {
        QByteArray Nazwa;
        QByteArray Poczatek;
        QByteArray Srodek;
        qint64 Powtorzen = 0;
        QByteArray Koniec;
        qint64 Deklarowany = -1;
    };

    // The bytes of a part for libzip: a beginning, a piece repeated, an end, with what its stat tells.
    struct TZrodlo {
        // The piece itself is not kept: Srodka is the length of all its repetitions together,
        // Dlugosc that of one.
        TZrodlo(const QByteArray& poczatek, const QByteArray& srodek, qint64 powtorzen,
                const QByteArray& koniec, const zip_stat_t& opis)
            : Poczatek(poczatek), Koniec(koniec), Srodka(srodek.size() * powtorzen), Dlugosc(srodek.size()),
              Opis(opis)
        {
            // Whole copies side by side let one copy serve many repetitions at once.
            if (!srodek.isEmpty())
                Porcja = srodek.repeated(std::max<qsizetype>(1, 65536 / srodek.size()));
            zip_error_init(&Blad);
        }
        ~TZrodlo() { zip_error_fini(&Blad); }

        // Copies up to dlugosc bytes from Pozycja on, crossing from one section to the next within
        // a call if needed. Returns the number copied; 0 tells libzip that the part has ended.
        zip_int64_t Czytaj(char* dane, qint64 dlugosc)
        {
            qint64 dano = 0;
            while (dano < dlugosc) {
                // Starts as the position in the whole part; the conditions below subtract the
                // sections already passed, so their order matters.
                qint64 p = Pozycja;
                const char* skad = nullptr;
                qint64 zostalo = 0;
                if (p < Poczatek.size()) {
                    skad = Poczatek.constData() + p;
                    zostalo = Poczatek.size() - p;
                } else if ((p -= Poczatek.size()) < Srodka) {
                    // Example: after a beginning of 10 bytes, with a piece of 4 repeated 1000
                    // times, position 17 gives p = 7 and faza = 3. Porcja has 65536 bytes, so the
                    // run is min(65533, 3993) = 3993.
                    const qint64 faza = p % Dlugosc;
                    skad = Porcja.constData() + faza;
                    zostalo = std::min(Porcja.size() - faza, Srodka - p);
                } else if ((p -= Srodka) < Koniec.size()) {
                    skad = Koniec.constData() + p;
                    zostalo = Koniec.size() - p;
                } else {
                    break;
                }
                const qint64 n = std::min(zostalo, dlugosc - dano);
                std::memcpy(dane + dano, skad, size_t(n));
                dano += n;
                Pozycja += n;
            }
            return dano;
        }

        QByteArray Poczatek;
        // A piece of 100 bytes gives 655 copies, 65500 bytes; one longer than 65536 is held once.
        // Empty when there is no middle.
        QByteArray Porcja;
        QByteArray Koniec;
        qint64 Srodka;
        qint64 Dlugosc;
        zip_stat_t Opis;
        qint64 Pozycja = 0;
        zip_error_t Blad;
    };

    static zip_int64_t Polecenie(void* stan, void* dane, zip_uint64_t dlugosc, zip_source_cmd_t polecenie)
    {
        auto* z = static_cast<TZrodlo*>(stan);
        switch (polecenie) {
        case ZIP_SOURCE_OPEN:
            // Rewinds, so a source opened again gives its bytes from the start.
            z->Pozycja = 0;
            return 0;
        case ZIP_SOURCE_READ:
            return z->Czytaj(static_cast<char*>(dane), qint64(dlugosc));
        case ZIP_SOURCE_CLOSE:
            return 0;
        case ZIP_SOURCE_STAT:
            *static_cast<zip_stat_t*>(dane) = z->Opis;
            return 0;
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&z->Blad, dane, dlugosc);
        case ZIP_SOURCE_FREE:
            // Ends the ownership that began with new in Dane; z must not be used after this
            // command.
            delete z;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            // Seeking is not offered, so libzip reads the part front to back. The -1 ends the
            // argument list.
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                  ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            // libzip fetches the reason afterwards with ZIP_SOURCE_ERROR.
            zip_error_set(&z->Blad, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }

    static zip_source_t* Zrodlo(TZrodlo* z)
    {
        zip_source_t* zrodlo = zip_source_function_create(&Polecenie, z, nullptr);
        Sprawdz(zrodlo != nullptr, "zip_source_function_create");
        return zrodlo;
    }

    static void Sprawdz(bool dobrze, const char* co)
    {
        // The checked calls are passed as arguments, so they run in release builds too, unlike in
        // an assert.
        if (!dobrze)
            qFatal("ZipTestowy: %s failed", co);
    }

    // The archive reads straight from the bytes of plik without copying them, so plik must outlive
    // it.
    static zip_t* Otworz(const QByteArray& plik)
    {
        zip_source_t* zrodlo =
            zip_source_buffer_create(plik.constData(), zip_uint64_t(plik.size()), 0, nullptr);
        Sprawdz(zrodlo != nullptr, "zip_source_buffer_create");
        zip_t* zip = zip_open_from_source(zrodlo, ZIP_RDONLY, nullptr);
        Sprawdz(zip != nullptr, "zip_open_from_source");
        return zip;
    }

    // An archive of every part, each read from the source that zrodlo gives for its index.
    QByteArray Zapakuj(const std::function<zip_source_t*(qsizetype)>& zrodlo) const
    {
        zip_source_t* bufor = zip_source_buffer_create(nullptr, 0, 0, nullptr);
        Sprawdz(bufor != nullptr, "zip_source_buffer_create");
        // zip_close gives up the archive's reference to the buffer; this extra one keeps it for
        // reading the result.
        zip_source_keep(bufor);
        // ZIP_TRUNCATE starts a new archive instead of trying to read one from the empty buffer.
        zip_t* zip = zip_open_from_source(bufor, ZIP_TRUNCATE, nullptr);
        Sprawdz(zip != nullptr, "zip_open_from_source");
        for (qsizetype i = 0; i < FCzesci.size(); ++i) {
            zip_source_t* z = zrodlo(i);
            // On success the archive owns z. The part's content is read later, in zip_close.
            const zip_int64_t indeks = zip_file_add(zip, FCzesci[i].Nazwa.constData(), z, ZIP_FL_ENC_UTF_8);
            Sprawdz(indeks >= 0, "zip_file_add");
            Sprawdz(zip_set_file_compression(zip, zip_uint64_t(indeks), ZIP_CM_DEFLATE, 9) == 0,
                    "zip_set_file_compression");
        }
        Sprawdz(zip_close(zip) == 0, "zip_close");
        QByteArray plik;
        // The position at the end gives the size to allocate; the next step rewinds and reads it
        // all.
        Sprawdz(zip_source_open(bufor) == 0 && zip_source_seek(bufor, 0, SEEK_END) == 0, "zip_source_open");
        plik.resize(qsizetype(zip_source_tell(bufor)));
        Sprawdz(zip_source_seek(bufor, 0, SEEK_SET) == 0 &&
                    zip_source_read(bufor, plik.data(), zip_uint64_t(plik.size())) == plik.size(),
                "zip_source_read");
        zip_source_close(bufor);
        zip_source_free(bufor);
        return plik;
    }

    QList<TCzesc> FCzesci;
};
