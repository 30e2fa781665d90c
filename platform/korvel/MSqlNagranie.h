#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstring>
#include <memory>
#include <utility>

// What a connection handed its engine, statement after statement: the text as the engine got it, the values
// as they were bound, and on a server where the answers were waited for. A benchmark turns it on to run the
// same statements on the engine alone afterwards, so that its reference is the statements the program
// really sends, not a list written once by hand. Off unless a caller asks for it: nothing is kept otherwise.
class TMSqlNagranie
{
public:
    // How a value went to the engine.
    enum TRodzaj : quint8 {
        rnNull,
        rnCalkowita,
        rnRzeczywista,
        rnTekst,
        // An amount given to a server as text of its numeric type.
        rnLiczba,
        rnBajty
    };

    // A statement begins; its `ile` values follow. A text is known by where its data lies: the recording
    // keeps a copy of it, so that data is not freed and given to another text while the recording lives.
    void Polecenie(const QString& tekst, int ile);
    void Polecenie(const QByteArray& tekst, int ile);
    void Null() { *Miejsce(1) = char(rnNull); }
    void Calkowita(qint64 wartosc) { Liczba(rnCalkowita, wartosc); }
    void Rzeczywista(double wartosc) { Liczba(rnRzeczywista, wartosc); }
    // Kept with a NUL after it, as a client library that takes texts as C strings reads them.
    void Tekst(const char* dane, qsizetype dlugosc, TRodzaj rodzaj = rnTekst)
    {
        const quint32 n = quint32(dlugosc);
        char* p = Miejsce(1 + sizeof n + size_t(dlugosc) + 1);
        *p = char(rodzaj);
        std::memcpy(p + 1, &n, sizeof n);
        if (dlugosc > 0)
            std::memcpy(p + 1 + sizeof n, dane, size_t(dlugosc));
        p[1 + sizeof n + size_t(dlugosc)] = '\0';
    }
    // The engine waited for the server's answers to everything sent since the last wait.
    void KoniecWymiany();

    // --- reading it back ----------------------------------------------------
    struct TWartosc {
        TRodzaj Rodzaj = rnNull;
        qint64 Calkowita = 0;
        double Rzeczywista = 0;
        const char* Dane = nullptr;
        int Dlugosc = 0;
    };
    // One entry: a statement (its text's number in Teksty, how many values), or the end of an exchange
    // (Tekst -1).
    struct TWpis {
        int Tekst = -1;
        int Ile = 0;
    };
    // The entries one by one from the first.
    class TCzytnik
    {
    public:
        explicit TCzytnik(const TMSqlNagranie& nagranie)
            : FPozycja(nagranie.FDane.get()), FKoniec(nagranie.FDane.get() + nagranie.FUzyte)
        {
        }
        // False after the last entry. The values of a statement are read with Wartosc, in their order.
        bool Nastepny(TWpis& wpis)
        {
            if (FPozycja >= FKoniec)
                return false;
            qint32 tekst;
            Czytaj(&tekst, sizeof tekst);
            wpis.Tekst = tekst;
            wpis.Ile = 0;
            if (tekst >= 0) {
                quint16 ile;
                Czytaj(&ile, sizeof ile);
                wpis.Ile = ile;
            }
            return true;
        }
        TWartosc Wartosc()
        {
            TWartosc w;
            w.Rodzaj = TRodzaj(quint8(*FPozycja++));
            switch (w.Rodzaj) {
            case rnNull:
                break;
            case rnCalkowita:
                Czytaj(&w.Calkowita, sizeof w.Calkowita);
                break;
            case rnRzeczywista:
                Czytaj(&w.Rzeczywista, sizeof w.Rzeczywista);
                break;
            default: {
                quint32 n;
                Czytaj(&n, sizeof n);
                w.Dane = FPozycja;
                w.Dlugosc = int(n);
                FPozycja += n + 1;
            }
            }
            return w;
        }

    private:
        void Czytaj(void* cel, size_t ile)
        {
            std::memcpy(cel, FPozycja, ile);
            FPozycja += ile;
        }
        const char* FPozycja;
        const char* FKoniec;
    };

    // The texts, UTF-8, each once, by the numbers the entries give.
    const QList<QByteArray>& Teksty() const { return FTeksty; }

private:
    // Room for `ile` more bytes at the end, taken: every value bound in a benchmark passes here, so the room
    // grows seldom and by much, and a value is written into it in one go.
    char* Miejsce(size_t ile)
    {
        if (FPojemnosc - FUzyte < ile)
            Powieksz(ile);
        char* p = FDane.get() + FUzyte;
        FUzyte += ile;
        return p;
    }
    void Powieksz(size_t ile);
    template <typename T>
    void Liczba(TRodzaj rodzaj, T wartosc)
    {
        char* p = Miejsce(1 + sizeof wartosc);
        *p = char(rodzaj);
        std::memcpy(p + 1, &wartosc, sizeof wartosc);
    }
    void Naglowek(int tekst, int ile);
    // The number of a text known by where its data lies, -1 when it is not.
    int ZnanyWgMiejsca(const void* dane, qsizetype dlugosc);
    void ZapamietajMiejsce(const void* dane, qsizetype dlugosc, int numer);
    // The number of a text by its content, a new one when it was not met before.
    int Numer(const QByteArray& tekst, bool& nowy);

    // FUzyte bytes of FDane are the entries; the rest, up to FPojemnosc, is room for more, left unwritten.
    std::unique_ptr<char[]> FDane;
    size_t FPojemnosc = 0;
    size_t FUzyte = 0;
    QList<QByteArray> FTeksty;
    QHash<QByteArray, int> FWgTresci;
    // The texts by where their data lies, with the copies that keep that data where it is.
    QHash<std::pair<const void*, qsizetype>, int> FNumery;
    // The texts met last, by where their data lies, ahead of FNumery: a run sends the same few statements
    // again and again, and hashing a key costs more than the rest of recording a statement. A slot holds only
    // a text FNumery knows (and whose copy is kept), so its data cannot be freed and given to another text.
    struct TOstatni {
        const void* Dane = nullptr;
        qsizetype Dlugosc = -1;
        int Numer = -1;
    };
    std::array<TOstatni, 32> FOstatnie{};
    QList<QString> FKopieTekstow;
    QList<QByteArray> FKopieBajtow;
};
