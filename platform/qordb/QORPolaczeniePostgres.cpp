#include "platform/qordb/QORPolaczeniePostgres.h"

#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlDataSilnika.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlNagranie.h"
#include "platform/korvel/MSqlTekst.h"
#include "platform/korvel/MSqlUtf8.h"
#include "platform/korvel/MSqlWierszeSilnika.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBladSilnika.h"
#include "platform/qordb/QORBledySilnika.h"
#include "platform/qordb/QORDialekt.h"
#include "platform/qordb/QORExceptionBase.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <chrono>
#include <cstring>
#include <libpq-fe.h>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace QORPolaczeniePostgres_detail
{

// Type numbers of the server's built-in types.
enum : Oid {
    oidBool = 16,
    oidBytea = 17,
    oidInt8 = 20,
    oidInt2 = 21,
    oidInt4 = 23,
    oidOid = 26,
    oidFloat4 = 700,
    oidFloat8 = 701,
    oidBpchar = 1042,
    oidDate = 1082,
    oidTimestamp = 1114,
    oidTimestamptz = 1184,
    oidNumeric = 1700,
};

const char* const PunktZapisu = "trelvo_polecenie";
// Queued writes go to the server together once this many wait; in a batch that goes without waiting, where
// the writes of one text merge into one statement, once many more do.
constexpr size_t DlugoscKolejki = 256;
constexpr size_t DlugoscKolejkiPartii = 8192;

// A statement as the server knows it: by a name once it has been prepared.
class TPolecenie : public TMSqlPolecenie
{
public:
    QByteArray Nazwa;
    bool Przygotowane = false;
    // The parameter kinds it was prepared with; values of other kinds run
    // it unprepared, so the server reads them as before.
    std::vector<Oid> Typy;
    // The text the server runs (an insert that reports its id has RETURNING added).
    QByteArray TekstSerwera;
    bool ZnanyTekstSerwera = false;
    // A statement that binds a whole list (a batch's read-ahead, `= any($n)`; a batch's merged writes over
    // arrays) is prepared again at its 8th, 16th, 32nd … run: the plan the server keeps for a prepared
    // statement is made over the tables as they stood at its first runs, nearly empty early in an import, and
    // read them whole at every batch as they grew (a merged update of 500 contractors joined them by a scan
    // of the whole table). Made again as the runs double, it is never made over less than half of what it
    // reads; planned anew for every list instead, each of a batch's statements cost the server more than the
    // stale plan did.
    bool ZnanyListowy = false;
    bool Listowy = false;
    int Uruchomienia = 0;
    int NastepnePrzygotowanie = TQORPolaczeniePostgres::PierwszePonowne;
    bool ZwracaId = false;
    // The same insert with the id column given, for ids taken ahead (see WstawWKolejceWSilniku); none when
    // its shape does not allow it. Ustalone once the table's id column is known.
    std::shared_ptr<TPolecenie> ZId;
    bool ZIdUstalone = false;
    QString KolumnaId;
    // The table's name in lower case, as the pools of ids go by it.
    QString TabelaPuli;
    // Its form for merging its rows with others' (see TQORScalanieZapisow), none when it does not merge.
    std::shared_ptr<const TQORScalanieZapisow::TKsztalt> Ksztalt;
    bool ZnanyKsztalt = false;
    // For a write of another form: every name in its text (lower case), any of which may be a table it
    // touches.
    QStringList Nazwy;
    // A queued savepoint's or release's name (see NazwaPunktu).
    QString Punkt;
    // Its first word's kind, read once from Slowo (see SlowoPolecenia): set with Tekst before the first run,
    // neither changes after.
    mutable signed char Rodzaj = -1;
    mutable bool DoPunktu = false;
    // A savepoint's, release's or rollback's statement as the queue holds it (see Sterujace), kept by the
    // caller's statement of the same text once found.
    mutable std::shared_ptr<TMSqlPolecenie> WKolejce;
};

// The first words this connection tells statements by ("commit" and "end" alike).
enum TSlowo : signed char {
    slInne,
    slInsert,
    slUpdate,
    slDelete,
    slSavepoint,
    slRelease,
    slRollback,
    slZatwierdzenie,
    slBegin,
    slAbort
};

// A statement's first word as a kind, told by its text once a statement: each record's statements pass here
// several times each.
TSlowo SlowoPolecenia(const TMSqlPolecenie& polecenie)
{
    const auto& p = static_cast<const TPolecenie&>(polecenie);
    if (p.Rodzaj < 0) {
        // The statements steering the transaction told as the connection tells them, in its order of kinds.
        static constexpr TSlowo wgSterowania[] = {slInne,    slBegin,    slZatwierdzenie, slSavepoint,
                                                  slRelease, slRollback, slRollback};
        const TSterowanieTransakcji::TSterowanie sterowanie = TSterowanieTransakcji::Tekstu(p.Slowo, p.Tekst);
        TSlowo rodzaj = wgSterowania[sterowanie];
        if (sterowanie == TSterowanieTransakcji::Cofniecie && p.Slowo == QLatin1String("abort"))
            rodzaj = slAbort;
        p.DoPunktu = sterowanie == TSterowanieTransakcji::CofniecieDoPunktu;
        static const std::pair<QLatin1String, TSlowo> zapisy[] = {{QLatin1String("insert"), slInsert},
                                                                  {QLatin1String("update"), slUpdate},
                                                                  {QLatin1String("delete"), slDelete}};
        if (sterowanie == TSterowanieTransakcji::Zwykle)
            for (const auto& [slowo, r] : zapisy)
                if (p.Slowo == slowo)
                    rodzaj = r;
        p.Rodzaj = rodzaj;
    }
    return TSlowo(p.Rodzaj);
}

// The name of a savepoint or release in the queue.
const QString& PunktWKolejce(const TMSqlPolecenie& p)
{
    return static_cast<const TPolecenie&>(p).Punkt;
}

// The savepoint a "savepoint", "release" or "rollback to" names, lower case: the last of two words or more.
// A record's savepoint and its release pass here several times each, so the plain text is read in place.
QString NazwaPunktu(const QString& tekst)
{
    if (tekst.contains(QLatin1Char(';'))) {
        const QStringList slowa = tekst.toLower().remove(QLatin1Char(';')).simplified().split(QLatin1Char(' '));
        return slowa.size() > 1 ? slowa.last() : QString();
    }
    qsizetype koniec = tekst.size();
    while (koniec > 0 && tekst[koniec - 1].isSpace())
        --koniec;
    qsizetype poczatek = koniec;
    while (poczatek > 0 && !tekst[poczatek - 1].isSpace())
        --poczatek;
    qsizetype przed = poczatek;
    while (przed > 0 && tekst[przed - 1].isSpace())
        --przed;
    if (poczatek == koniec || przed == 0)
        return {};
    return tekst.sliced(poczatek, koniec - poczatek).toLower();
}

bool CzyCofniecieDoPunktu(const TMSqlPolecenie& p)
{
    SlowoPolecenia(p);
    return static_cast<const TPolecenie&>(p).DoPunktu;
}

// One statement of an exchange: prepared first when Przygotuj, run by name
// when Nazwane.
struct TZadanie {
    TPolecenie* Polecenie;
    const TParametry* Parametry;
    bool Przygotuj;
    bool Nazwane;
    // The name it runs under, as it stood when the task was made: a statement prepared again later in the same
    // exchange takes a new one, while the old one still stands on the server.
    QByteArray Nazwa;
};

// The server as the user names it in the settings: host (a socket's folder for a local one) and port.
QString Serwer(const PGconn* polaczenie)
{
    const QString host = QString::fromUtf8(PQhost(polaczenie));
    const QString port = QString::fromUtf8(PQport(polaczenie));
    return port.isEmpty() ? host : host + u':' + port;
}

[[noreturn]] void Blad(const QString& komunikat, const QString& sql, const QString& zdanie = {})
{
    throw EQORBladSilnika::ZPoleceniem(QStringLiteral("Błąd bazy danych: %1").arg(komunikat.trimmed()), sql, zdanie);
}

// Values as libpq takes them. Texts go untyped, so the server reads them as
// whatever the statement needs there; amounts go as numeric so that they are
// never taken for integers, binary data as binary. Every value's text is
// written into one buffer of the object's own, ended by a NUL as libpq reads a
// text: a queue's entries come from a pool (see TPulaParametrow) and keep their
// room, so binding a record's values allocates nothing. The arrays of the values'
// places libpq and the merge plan read share one block (see Zacznij): an entry
// first made costs two allocations, not one for each array.
class TParametry
{
public:
    TParametry() = default;
    explicit TParametry(const TMSqlWartosci& wartosci) { Ustaw(wartosci); }
    TParametry(const TParametry&) = delete;
    TParametry& operator=(const TParametry&) = delete;

    void Ustaw(const TMSqlWartosci& wartosci)
    {
        // The kinds a record binds, told by their type's interface in place of the library's calls.
        const QtPrivate::QMetaTypeInterface* const tekst = QMetaType::fromType<QString>().iface();
        const QtPrivate::QMetaTypeInterface* const dluga = QMetaType::fromType<qlonglong>().iface();
        const QtPrivate::QMetaTypeInterface* const kwota = QMetaType::fromType<Currency>().iface();
        const QtPrivate::QMetaTypeInterface* const calkowita = QMetaType::fromType<int>().iface();
        const QtPrivate::QMetaTypeInterface* const bajty = QMetaType::fromType<QByteArray>().iface();
        const size_t n = size_t(wartosci.size());
        Zacznij(n);
        for (size_t i = 0; i < n; ++i) {
            const QVariant& v = *wartosci[qsizetype(i)];
            const QVariant::Private& d = v.data_ptr();
            const QtPrivate::QMetaTypeInterface* const typ = d.typeInterface();
            // As TMField::CzyNull, whose last test only a pointer's type needs.
            if (d.is_null || typ == nullptr) {
                Null(i);
                continue;
            }
            if (typ == tekst) {
                Utf8(i, *static_cast<const QString*>(v.constData()));
            } else if (typ == dluga) {
                Calkowita(i, *static_cast<const qlonglong*>(v.constData()));
            } else if (typ == kwota) {
                Kwota(i, *static_cast<const Currency*>(v.constData()));
                FTypy[i] = oidNumeric;
            } else if (typ == calkowita) {
                Calkowita(i, *static_cast<const int*>(v.constData()));
            } else if (TMField::CzyNull(v)) {
                Null(i);
            } else if (typ == bajty) {
                const QByteArray& b = *static_cast<const QByteArray*>(v.constData());
                Dopisz(i, b.constData(), b.size());
                UstawBinarny(i);
                FTypy[i] = oidBytea;
            } else {
                const QByteArray t = TMSqlPolaczenie::TekstParametru(v).toUtf8();
                Dopisz(i, t.constData(), t.size());
            }
        }
    }
    // Texts only (the arrays of a merged write): each column's values as an array's text the server reads.
    // `wartosc(kolumna, wiersz)` gives a row's value as its text and length, nullptr for NULL, and whether it
    // is a whole number's digits, which go as they are. `bajtow` bounds the bytes of the rows' values
    // together (see Bajty), and so those of any one column.
    template <typename TWartosc>
    void UstawTablice(size_t kolumn, size_t wierszy, size_t bajtow, const TWartosc& wartosc);

    int Ile() const { return int(FIle); }
    bool Binarne() const { return FBinarne; }
    std::span<const Oid> WidokTypow() const { return {FTypy, FIle}; }
    const Oid* Typy() const { return FTypy; }
    const char* const* Wartosci() const { return FWskazniki; }
    const int* Dlugosci() const { return FDlugosci; }
    // None where every value is a text, as libpq reads a null array.
    const int* Formaty() const { return FBinarne ? FFormaty : nullptr; }
    bool Binarny(int i) const { return FBinarne && FFormaty[size_t(i)] != 0; }
    // For the merge plan: the values in place, and the whole numbers they were bound from.
    std::span<const char* const> WidokWartosci() const { return {FWskazniki, FIle}; }
    std::span<const int> WidokDlugosci() const { return {FDlugosci, FIle}; }
    std::span<const std::optional<qint64>> Calkowite() const { return {FCalkowite, FIle}; }
    // The bytes its values' texts take, a NUL after each.
    size_t Bajty() const { return FUzyte; }
    // The room it holds (its values' text and what it keeps of each value), for a pool that keeps no large one.
    size_t Pojemnosc() const { return FRozmiar + FMiejsc * NaWartosc; }

private:
    // What the arrays keep of one value: its whole number, pointer, length, format and type.
    static constexpr size_t NaWartosc =
        sizeof(std::optional<qint64>) + sizeof(const char*) + 2 * sizeof(int) + sizeof(Oid);

    // The lengths are written by each value, a NULL's too (see Null); the pointers start as NULLs, as the
    // room's move follows those written (see Miejsce).
    void Zacznij(size_t n)
    {
        if (n > FMiejsc) [[unlikely]]
            Rozszerz(n);
        FIle = n;
        std::fill_n(FWskazniki, n, nullptr);
        std::fill_n(FTypy, n, Oid(0));
        std::fill_n(FCalkowite, n, std::nullopt);
        // The formats only once a value goes binary: most statements bind none.
        FBinarne = false;
        FUzyte = 0;
        if (FRozmiar < 256) {
            FBufor = std::make_unique_for_overwrite<char[]>(256);
            FRozmiar = 256;
        }
    }
    // Room for the arrays of at least n values, growing by doubling: an entry of the pool is given
    // statements of any size, one after another. What the arrays held is not kept (Zacznij writes them anew).
    Q_NEVER_INLINE void Rozszerz(size_t n)
    {
        const size_t miejsc = std::max({n, 2 * FMiejsc, size_t(8)});
        // The wider kinds first, so that each array stays aligned in the block (new[] aligns for the widest).
        static_assert(alignof(std::optional<qint64>) >= alignof(const char*) &&
                      alignof(const char*) >= alignof(int) && alignof(int) >= alignof(Oid));
        auto blok = std::make_unique_for_overwrite<std::byte[]>(miejsc * NaWartosc);
        std::byte* d = blok.get();
        FCalkowite = reinterpret_cast<std::optional<qint64>*>(d);
        std::uninitialized_fill_n(FCalkowite, miejsc, std::nullopt);
        d += miejsc * sizeof(std::optional<qint64>);
        FWskazniki = reinterpret_cast<const char**>(d);
        d += miejsc * sizeof(const char*);
        FDlugosci = reinterpret_cast<int*>(d);
        d += miejsc * sizeof(int);
        FFormaty = reinterpret_cast<int*>(d);
        d += miejsc * sizeof(int);
        FTypy = reinterpret_cast<Oid*>(d);
        FTablice = std::move(blok);
        FMiejsc = miejsc;
    }
    void Null(size_t i) { FDlugosci[i] = 0; }
    void UstawBinarny(size_t i)
    {
        if (!FBinarne) {
            std::fill_n(FFormaty, FIle, 0);
            FBinarne = true;
        }
        FFormaty[i] = 1;
    }
    // Room for a value of up to `najwiecej` bytes and its NUL at the buffer's end. The values written before
    // point into the buffer as libpq is to be handed them: where it moves, they move with it.
    char* Miejsce(qsizetype najwiecej)
    {
        // The room is there for nearly every value: only its growth is a call.
        const size_t potrzeba = FUzyte + size_t(najwiecej) + 1;
        if (potrzeba > FRozmiar) [[unlikely]]
            Powieksz(potrzeba);
        return FBufor.get() + FUzyte;
    }
    Q_NEVER_INLINE void Powieksz(size_t potrzeba)
    {
        // Left unwritten: only what is written into it is read.
        const size_t rozmiar = std::max(potrzeba, 2 * FRozmiar);
        std::unique_ptr<char[]> wiekszy = std::make_unique_for_overwrite<char[]>(rozmiar);
        std::copy_n(FBufor.get(), FUzyte, wiekszy.get());
        for (const char*& w : std::span(FWskazniki, FIle))
            if (w)
                w = wiekszy.get() + (w - FBufor.get());
        FBufor = std::move(wiekszy);
        FRozmiar = rozmiar;
    }
    // The value i written into Miejsce up to `koniec`.
    void Zakoncz(size_t i, char* koniec)
    {
        *koniec = '\0';
        char* const poczatek = FBufor.get() + FUzyte;
        FWskazniki[i] = poczatek;
        FDlugosci[i] = int(koniec - poczatek);
        FUzyte += size_t(FDlugosci[i]) + 1;
    }
    void Dopisz(size_t i, const char* dane, qsizetype dlugosc)
    {
        char* d = Miejsce(dlugosc);
        Zakoncz(i, std::copy_n(dane, dlugosc, d));
    }
    // Most values of a record: written as TekstParametru writes them, without a text between.
    void Calkowita(size_t i, qint64 liczba)
    {
        char* d = Miejsce(24);
        char* koniec = std::to_chars(d, d + 24, liczba).ptr;
        Zakoncz(i, koniec);
        // The merge plan reads a key's value as a number from a text of at most 18 characters.
        if (koniec - d <= 18)
            FCalkowite[i] = liczba;
    }
    // As TMField::NaTekst writes an amount: four decimals, their trailing zeros and then the point dropped;
    // written from the amount's own number, without its digits as a text between.
    void Kwota(size_t i, const Currency& kwota)
    {
        const qint64 surowa = kwota.Raw();
        const quint64 a = surowa < 0 ? quint64(0) - quint64(surowa) : quint64(surowa);
        char* d = Miejsce(32);
        char* koniec = d;
        if (surowa < 0)
            *koniec++ = '-';
        koniec = std::to_chars(koniec, d + 32, a / quint64(Currency::Skala)).ptr;
        quint64 ulamek = a % quint64(Currency::Skala);
        if (ulamek != 0) {
            int miejsc = Currency::Miejsca;
            while (ulamek % 10 == 0) {
                ulamek /= 10;
                --miejsc;
            }
            *koniec++ = '.';
            for (int k = miejsc; k-- > 0; ulamek /= 10)
                koniec[k] = char('0' + ulamek % 10);
            koniec += miejsc;
        }
        Zakoncz(i, koniec);
    }
    // The text's UTF-8 as QString::toUtf8 gives it, its NULs left out as TekstParametru leaves them.
    void Utf8(size_t i, const QString& tekst)
    {
        if (char* koniec = MSqlUtf8BezNul(tekst, Miejsce(3 * tekst.size()))) {
            Zakoncz(i, koniec);
            return;
        }
        // A surrogate without its pair: as Qt writes it.
        QString bezNul = tekst;
        bezNul.remove(QChar(0));
        const QByteArray utf8 = bezNul.toUtf8();
        Dopisz(i, utf8.constData(), utf8.size());
    }

    std::unique_ptr<char[]> FBufor;
    size_t FRozmiar = 0;
    size_t FUzyte = 0;
    // The arrays, in FTablice's room for FMiejsc values; the first FIle are the values bound.
    std::unique_ptr<std::byte[]> FTablice;
    size_t FMiejsc = 0;
    size_t FIle = 0;
    std::optional<qint64>* FCalkowite = nullptr;
    const char** FWskazniki = nullptr;
    int* FDlugosci = nullptr;
    int* FFormaty = nullptr;
    Oid* FTypy = nullptr;
    bool FBinarne = false;
};

template <typename TWartosc>
void TParametry::UstawTablice(size_t kolumn, size_t wierszy, size_t bajtow, const TWartosc& wartosc)
{
    Zacznij(kolumn);
    // Room for the longest a column can be (every character escaped, each value quoted or a NULL, a comma
    // after it), told from the rows' bytes together rather than value by value.
    const qsizetype najwiecej = 2 + 2 * qsizetype(bajtow) + 5 * qsizetype(wierszy);
    for (size_t k = 0; k < kolumn; ++k) {
        char* d = Miejsce(najwiecej);
        *d++ = '{';
        for (size_t r = 0; r < wierszy; ++r) {
            if (r > 0)
                *d++ = ',';
            const auto [dane, dlugosc, liczba] = wartosc(k, r);
            if (!dane) {
                d = std::copy_n("NULL", 4, d);
                continue;
            }
            if (liczba) {
                d = std::copy_n(dane, dlugosc, d);
                continue;
            }
            *d++ = '"';
            int z = 0;
            // Eight bytes at a time while none of them is a quote or a backslash: most values hold neither.
            constexpr quint64 Jedynki = 0x0101010101010101ull;
            constexpr quint64 Wysokie = 0x8080808080808080ull;
            const auto maBajt = [](quint64 x, char c) {
                const quint64 t = x ^ (Jedynki * uchar(c));
                return ((t - Jedynki) & ~t & Wysokie) != 0;
            };
            for (; z + 8 <= dlugosc; z += 8) {
                quint64 osiem;
                std::memcpy(&osiem, dane + z, 8);
                if (maBajt(osiem, '"') || maBajt(osiem, '\\'))
                    break;
                std::memcpy(d, &osiem, 8);
                d += 8;
            }
            for (; z < dlugosc; ++z) {
                if (dane[z] == '"' || dane[z] == '\\')
                    *d++ = '\\';
                *d++ = dane[z];
            }
            *d++ = '"';
        }
        *d++ = '}';
        Zakoncz(k, d);
    }
}

// Spent values kept for the next entries of a queue: a batch queues thousands, each of a few values.
class TPulaParametrow
{
public:
    std::unique_ptr<TParametry> Wez()
    {
        if (FWolne.empty())
            return std::make_unique<TParametry>();
        std::unique_ptr<TParametry> p = std::move(FWolne.back());
        FWolne.pop_back();
        FPojemnosc -= p->Pojemnosc();
        return p;
    }
    void Oddaj(TParametry* p) noexcept
    {
        // A batch's queue's worth at most (it goes once that long), none that held a large value, and no
        // more room in all than such a queue of records takes: an entry keeps the room of the largest values
        // it was given, and a merged statement's arrays given to one entry after another, batch after batch,
        // left the pool holding more with every record of a run (364 MB after a million goods).
        constexpr size_t Najwiecej = DlugoscKolejkiPartii + DlugoscKolejki;
        constexpr size_t NajwiekszaPojemnosc = 64 * 1024;
        constexpr size_t NajwiecejRazem = 16 * 1024 * 1024;
        const size_t pojemnosc = p->Pojemnosc();
        if (FWolne.size() < Najwiecej && pojemnosc <= NajwiekszaPojemnosc &&
            FPojemnosc + pojemnosc <= NajwiecejRazem) {
            try {
                FWolne.emplace_back(p);
                FPojemnosc += pojemnosc;
                return;
            } catch (...) {
            }
        }
        delete p;
    }

private:
    std::vector<std::unique_ptr<TParametry>> FWolne;
    // The room of the entries kept.
    size_t FPojemnosc = 0;
};

void TDoPuli::operator()(TParametry* p) const noexcept
{
    if (Pula)
        Pula->Oddaj(p);
    else
        delete p;
}

// A statement and its values as libpq is handed them, for a recording of what the server was sent.
void Nagraj(TMSqlNagranie* nagranie, const QByteArray& tekst, const TParametry& parametry)
{
    if (!nagranie)
        return;
    nagranie->Polecenie(tekst, parametry.Ile());
    for (int i = 0; i < parametry.Ile(); ++i) {
        const char* dane = parametry.Wartosci()[i];
        if (!dane)
            nagranie->Null();
        else
            nagranie->Tekst(dane, parametry.Dlugosci()[i],
                            parametry.Binarny(i)                ? TMSqlNagranie::rnBajty
                            : parametry.Typy()[i] == oidNumeric ? TMSqlNagranie::rnLiczba
                                                                : TMSqlNagranie::rnTekst);
    }
}

// A statement without values sent on its own (a rollback), for the same.
void NagrajWymiane(TMSqlNagranie* nagranie, const QByteArray& tekst)
{
    if (!nagranie)
        return;
    nagranie->Polecenie(tekst, 0);
    nagranie->KoniecWymiany();
}

bool Udany(PGresult* wynik)
{
    const ExecStatusType stan = PQresultStatus(wynik);
    return stan == PGRES_COMMAND_OK || stan == PGRES_TUPLES_OK;
}

TMFieldType TypZOid(Oid typ)
{
    switch (typ) {
    case oidBool:
        return ftBoolean;
    case oidInt2:
    case oidInt4:
    case oidInt8:
    case oidOid:
        return ftInteger;
    case oidNumeric:
        return ftCurrency;
    case oidFloat4:
    case oidFloat8:
        return ftFloat;
    case oidDate:
    case oidTimestamp:
    case oidTimestamptz:
        return ftDateTime;
    case oidBytea:
        return ftBlob;
    default:
        return ftString;
    }
}

// An amount as the server writes a numeric ("-12.3400"): a sign, at most 14 digits, a point and at most four
// decimals, read in place into what Currency::FromString makes of it; none for any other text (more digits,
// "NaN"), which is read the general way.
std::optional<Currency> KwotaSerwera(const char* tekst, int dlugosc)
{
    int i = tekst[0] == '-' ? 1 : 0;
    const int odCalych = i;
    qint64 calosc = 0;
    for (; i < dlugosc && tekst[i] >= '0' && tekst[i] <= '9'; ++i)
        calosc = calosc * 10 + (tekst[i] - '0');
    if (i == odCalych || i - odCalych > 14)
        return std::nullopt;
    qint64 ulamek = 0;
    int miejsc = 0;
    if (i < dlugosc && tekst[i] == '.')
        for (++i; i < dlugosc && miejsc < Currency::Miejsca && tekst[i] >= '0' && tekst[i] <= '9'; ++i, ++miejsc)
            ulamek = ulamek * 10 + (tekst[i] - '0');
    if (i != dlugosc)
        return std::nullopt;
    for (int m = miejsc; m < Currency::Miejsca; ++m)
        ulamek *= 10;
    const qint64 surowa = calosc * Currency::Skala + ulamek;
    return Currency::FromRaw(odCalych ? -surowa : surowa);
}

bool TaniaKomorka(Oid typ)
{
    return typ == oidBool || typ == oidInt2 || typ == oidInt4 || typ == oidInt8 || typ == oidOid;
}

// A flag's or a whole number's cell that is not NULL as the number it is read as, from the server's text in
// place; none for a cell of another type, or a text that is no plain number.
Q_ALWAYS_INLINE std::optional<qlonglong> CalkowitaKomorki(const char* surowy, int dlugosc, Oid typ)
{
    if (typ == oidBool)
        return qlonglong(dlugosc == 1 && surowy[0] == 't' ? 1 : 0);
    if (typ == oidInt2 || typ == oidInt4 || typ == oidInt8 || typ == oidOid) {
        // The server's digits, a few of most cells, read by a plain loop: the library's general reading cost
        // three times as much. A longer text, which may not fit, goes the library's way.
        const char* c = surowy;
        const char* const koniec = surowy + dlugosc;
        const bool ujemna = c != koniec && *c == '-';
        c += ujemna ? 1 : 0;
        if (c != koniec && koniec - c <= 18) {
            qlonglong n = 0;
            for (; c != koniec; ++c) {
                const unsigned cyfra = unsigned(*c) - unsigned('0');
                if (cyfra > 9)
                    return std::nullopt;
                n = n * 10 + qlonglong(cyfra);
            }
            return ujemna ? -n : n;
        }
        qlonglong liczba = 0;
        const auto [doKonca, blad] = std::from_chars(surowy, koniec, liczba);
        if (blad == std::errc() && doKonca == koniec)
            return liczba;
    }
    return std::nullopt;
}

// The value of a cell that is not NULL, of a column of the server's type `typ`, from the server's text of it:
// a function of the two alone. `zapas`: a text the cell held, whose room a text made of it may take (see
// MSqlTekstKomorki).
QVariant Komorka(const char* surowy, int dlugosc, Oid typ, QString* zapas = nullptr)
{
    // Whole numbers and flags, most of a row's cells, read from the server's text in place.
    if (const std::optional<qlonglong> liczba = CalkowitaKomorki(surowy, dlugosc, typ))
        return *liczba;
    // Amounts, as many as the rest in a goods row: the server's ASCII digits read in place, without a text
    // made of them.
    if (typ == oidNumeric && dlugosc > 0)
        if (const auto kwota = KwotaSerwera(surowy, dlugosc))
            return QVariant::fromValue(*kwota);
    if (typ == oidNumeric && dlugosc <= 40) {
        char16_t znaki[40];
        bool ascii = true;
        for (int i = 0; i < dlugosc; ++i) {
            ascii = ascii && uchar(surowy[i]) < 0x80;
            znaki[i] = char16_t(uchar(surowy[i]));
        }
        if (ascii)
            if (const auto kwota = Currency::FromString(QStringView(znaki, dlugosc)))
                return QVariant::fromValue(*kwota);
    }
    // A timestamp in the form most are written in, read without its text (see MSqlDataSilnika).
    if (typ == oidTimestamp)
        if (const auto moment = MSqlDataSilnika(QByteArrayView(surowy, dlugosc)))
            return *moment;
    const QString tekst = MSqlTekstKomorki(QByteArrayView(surowy, dlugosc), zapas);
    switch (typ) {
    case oidInt2:
    case oidInt4:
    case oidInt8:
    case oidOid:
        return qlonglong(tekst.toLongLong());
    case oidNumeric: {
        // One past the fixed-point range (or "NaN") another program stored stays the server's text of it.
        const auto kwota = Currency::FromString(tekst);
        return kwota ? QVariant::fromValue(*kwota) : QVariant::fromValue(TLiczbaPozaZakresem{tekst});
    }
    case oidFloat4:
    case oidFloat8:
        return tekst.toDouble();
    case oidDate:
    case oidTimestamp:
        return TMField::DoTypu(tekst, ftDateTime);
    case oidTimestamptz: {
        // "2024-01-31 13:05:09.123+01": the moment in local time.
        QString iso = tekst;
        iso.replace(QLatin1Char(' '), QLatin1Char('T'));
        const int znak = std::max(iso.lastIndexOf(QLatin1Char('+')), iso.lastIndexOf(QLatin1Char('-')));
        if (znak > 10 && iso.size() - znak == 3)
            iso += QStringLiteral(":00");
        const QDateTime dt = QDateTime::fromString(iso, Qt::ISODateWithMs);
        return dt.isValid() ? QVariant(dt.toLocalTime()) : QVariant(tekst);
    }
    case oidBytea: {
        size_t dlugosc = 0;
        unsigned char* dane = PQunescapeBytea(reinterpret_cast<const unsigned char*>(surowy), &dlugosc);
        QByteArray wynikBajty(reinterpret_cast<const char*>(dane), qsizetype(dlugosc));
        PQfreemem(dane);
        return wynikBajty;
    }
    case oidBpchar: {
        // Fixed-width texts come padded; SQLite keeps them as written.
        QString bezOdstepow = tekst;
        while (bezOdstepow.endsWith(QLatin1Char(' ')))
            bezOdstepow.chop(1);
        return bezOdstepow;
    }
    default:
        return tekst;
    }
}

// A result as the server gave it, each cell made into a value as a row is asked for: by the cursor that
// read it, or later by the read buffer's answers that keep rows of it (a batch's read ahead).
class TWynikSerwera : public TMSqlWierszeSilnika
{
public:
    explicit TWynikSerwera(PGresult* wynik) : FWynik(wynik), FWierszy(PQntuples(wynik))
    {
        // Asked for every cell otherwise: the result's shape does not change.
        for (int k = 0; k < PQnfields(wynik); ++k)
            FTypy.push_back(PQftype(wynik, k));
        FPoprzednie.resize(FTypy.size());
        for (size_t k = 0; k < FTypy.size(); ++k)
            FPoprzednie[k].Tania = TaniaKomorka(FTypy[k]);
    }
    ~TWynikSerwera() override { PQclear(FWynik); }
    TWynikSerwera(const TWynikSerwera&) = delete;
    TWynikSerwera& operator=(const TWynikSerwera&) = delete;

    PGresult* Wynik() const { return FWynik; }
    int GetLiczbaWierszy() const override { return FWierszy; }
    void Wiersz(int nr, qsizetype kolumn, QVariantList& wiersz) const override
    {
        // A row the caller hands back is written over in place, cut or grown to the row's size, each cell
        // written over. A list held elsewhere too is emptied into an array of its own first, rather than
        // copied to be written over.
        if (!wiersz.isDetached())
            wiersz.clear();
        if (wiersz.size() != kolumn)
            wiersz.resize(kolumn);
        QVariant* komorki = wiersz.data();
        for (qsizetype k = 0; k < kolumn; ++k)
            Komorka(nr, int(k), komorki[k]);
    }
    QVariant Komorka(int nr, int k) const override
    {
        QVariant wartosc;
        Komorka(nr, k, wartosc);
        return wartosc;
    }
    bool CzyNull(int nr, int k) const override { return PQgetisnull(FWynik, nr, k); }
    std::optional<qint64> Calkowita(int nr, int k) const override
    {
        // A NULL's length is 0, as no number's is.
        const int dlugosc = PQgetlength(FWynik, nr, k);
        if (dlugosc == 0)
            return std::nullopt;
        return CalkowitaKomorki(PQgetvalue(FWynik, nr, k), dlugosc, FTypy[size_t(k)]);
    }

private:
    // The cell k of row nr into `cel`, assigned there at once rather than through a value made between.
    void Komorka(int nr, int k, QVariant& cel) const
    {
        // libpq gives a NULL the length 0: only an empty value needs asking whether it is one.
        const int dlugosc = PQgetlength(FWynik, nr, k);
        if (dlugosc == 0 && PQgetisnull(FWynik, nr, k)) {
            // A row made anew holds nulls already.
            if (cel.isValid())
                cel.clear();
            return;
        }
        const char* surowy = PQgetvalue(FWynik, nr, k);
        const Oid typ = FTypy[size_t(k)];
        TPoprzednia& p = FPoprzednie[size_t(k)];
        // The value is swapped into the cell, the cell's old one (a new row's: none) going with the value
        // made: an assignment through the library's call costs as much again as the swap.
        if (p.Tania) {
            // A row written over holds the column's whole number already: the number is written in its place.
            const std::optional<qlonglong> liczba = CalkowitaKomorki(surowy, dlugosc, typ);
            QVariant::Private& d = cel.data_ptr();
            if (liczba && !d.is_null && d.typeInterface() == QMetaType::fromType<qlonglong>().iface()) {
                d.set<qlonglong>(*liczba);
                return;
            }
            QVariant wartosc = liczba ? QVariant(*liczba) : QORPolaczeniePostgres_detail::Komorka(surowy, dlugosc, typ);
            cel.swap(wartosc);
            return;
        }
        // A text, an amount or a date the row asked before had in this column is that row's value again: a
        // cell's value is a function of its text and its column's type, and the text the row before pointed
        // at stays in the result as long as it. Reading a date is a parse and a conversion to local time,
        // dearer than the rest of a goods row's cells together, and the change stamps of the rows one run
        // stored within a second are one text; a text or an amount costs an allocation or a parse.
        if (!p.Tekst || p.Dlugosc != dlugosc || std::memcmp(p.Tekst, surowy, size_t(dlugosc)) != 0) {
            // A text the cell held (a row written over) lends its room to the text read.
            QString* zapas = cel.data_ptr().typeInterface() == QMetaType::fromType<QString>().iface()
                                 ? static_cast<QString*>(cel.data())
                                 : nullptr;
            p.Wartosc = QORPolaczeniePostgres_detail::Komorka(surowy, dlugosc, typ, zapas);
            p.Tekst = surowy;
            p.Dlugosc = dlugosc;
        }
        QVariant wartosc = p.Wartosc;
        cel.swap(wartosc);
    }

    PGresult* FWynik;
    const int FWierszy;
    std::vector<Oid> FTypy;
    struct TPoprzednia {
        // A whole number or a flag, read in place for less than comparing it with the row before's.
        bool Tania = false;
        const char* Tekst = nullptr;
        int Dlugosc = 0;
        QVariant Wartosc;
    };
    // Whoever asks for a row holds the connection's lock.
    mutable std::vector<TPoprzednia> FPoprzednie;
};

class TKursor : public TMSqlKursor
{
public:
    explicit TKursor(PGresult* wynik) : FWynik(std::make_shared<TWynikSerwera>(wynik)) {}

    int GetLiczbaKolumn() const override { return PQnfields(FWynik->Wynik()); }
    QString GetNazwaKolumny(int k) const override { return QString::fromUtf8(PQfname(FWynik->Wynik(), k)); }
    TMFieldType GetTypKolumny(int k) const override { return TypZOid(PQftype(FWynik->Wynik(), k)); }
    bool Nastepny(QVariantList& wiersz) override
    {
        if (FWiersz >= FWynik->GetLiczbaWierszy())
            return false;
        FWynik->Wiersz(FWiersz++, PQnfields(FWynik->Wynik()), wiersz);
        return true;
    }
    std::shared_ptr<const TMSqlWierszeSilnika> WezWiersze(int& od) override
    {
        od = FWiersz;
        FWiersz = FWynik->GetLiczbaWierszy();
        return FWynik;
    }

private:
    std::shared_ptr<TWynikSerwera> FWynik;
    int FWiersz = 0;
};

void TZwolnij::operator()(PGresult* wynik) const
{
    PQclear(wynik);
}

void BezKomunikatow(void*, const char*) {}

bool MaReturning(const QString& sql)
{
    for (const auto& k : TMSqlTekst::Podziel(sql)) {
        if (k.Rodzaj == TMSqlTekst::rsSlowo &&
            k.Tekst.compare(QLatin1String("returning"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The text of a one-row insert, "insert into T (a, b) values (x, y)", with the id column put first and its
// value as the marker after the statement's last ones; empty for any other shape (several rows, a select, a
// returning or conflict clause, the id column among the given ones).
QString TekstZId(const QString& tekst, const QString& kolumnaId, int ileZnacznikow)
{
    const QList<TMSqlTekst::TKawalek> kawalki = TMSqlTekst::Podziel(tekst);
    std::vector<int> z;
    for (int i = 0; i < kawalki.size(); ++i)
        if (kawalki[i].Rodzaj != TMSqlTekst::rsOdstep && kawalki[i].Rodzaj != TMSqlTekst::rsKomentarz)
            z.push_back(i);
    const auto slowo = [&](size_t k, QLatin1String s) {
        return k < z.size() && kawalki[z[k]].Rodzaj == TMSqlTekst::rsSlowo &&
               kawalki[z[k]].Tekst.compare(s, Qt::CaseInsensitive) == 0;
    };
    const auto znak = [&](size_t k, char c) {
        return k < z.size() && kawalki[z[k]].Rodzaj == TMSqlTekst::rsZnak && kawalki[z[k]].Tekst == QLatin1Char(c);
    };
    if (!slowo(0, QLatin1String("insert")) || !slowo(1, QLatin1String("into")))
        return {};
    size_t k = 2;
    while (k < z.size() && !znak(k, '('))
        ++k;
    if (k >= z.size())
        return {};
    const int kolumny = z[k];
    int ileKolumn = 0;
    for (++k; k < z.size() && !znak(k, ')'); ++k) {
        const TMSqlTekst::TKawalek& kw = kawalki[z[k]];
        if (kw.Rodzaj == TMSqlTekst::rsSlowo || kw.Rodzaj == TMSqlTekst::rsNazwa) {
            QString nazwa = kw.Tekst;
            nazwa.remove(QLatin1Char('"'));
            if (nazwa.compare(kolumnaId, Qt::CaseInsensitive) == 0)
                return {};
            ++ileKolumn;
        } else if (!znak(k, ',')) {
            return {};
        }
    }
    if (k >= z.size() || ileKolumn == 0 || !slowo(k + 1, QLatin1String("values")) || !znak(k + 2, '('))
        return {};
    k += 2;
    const int wartosci = z[k];
    int glebokosc = 0;
    for (; k < z.size(); ++k) {
        if (znak(k, '('))
            ++glebokosc;
        else if (znak(k, ')') && --glebokosc == 0)
            break;
    }
    if (k >= z.size() || (k + 1 < z.size() && !(k + 2 == z.size() && znak(k + 1, ';'))))
        return {};
    QString wynik;
    for (int i = 0; i < kawalki.size(); ++i) {
        wynik += kawalki[i].Tekst;
        if (i == kolumny)
            wynik += kolumnaId + QStringLiteral(", ");
        else if (i == wartosci)
            wynik += QStringLiteral("$%1, ").arg(ileZnacznikow + 1);
    }
    return wynik;
}

} // namespace QORPolaczeniePostgres_detail

struct TQORPolaczeniePostgres::TWToku {
    std::vector<TWKolejce> Kolejka;
    std::vector<QORPolaczeniePostgres_detail::TZadanie> Zadania;
    std::vector<int> Czyje;
};

// An exchange sent, its results read as far as they are wanted: each command's first result, by command.
struct TQORPolaczeniePostgres::TOdbior {
    const std::vector<QORPolaczeniePostgres_detail::TZadanie>* Zadania = nullptr;
    std::vector<int> Czyje;
    bool WlasnePunkty = false;
    std::vector<QORPolaczeniePostgres_detail::TWynik> Wyniki;
    // The command whose results come next, and whether its first has not come yet.
    size_t Polecenie = 0;
    bool Pierwszy = true;
    // The exchange's sync has come (or the connection is gone): nothing more is read.
    bool Koniec = false;
    // ZakonczOdbior has looked at every result (or the connection is gone): whatever is not read by now
    // never will be, and the connection touches the results no more, so a cursor takes its own unlocked.
    std::atomic<bool> Zakonczony = false;
    // The commands whose results a cursor took: their failures are the cursor's to raise.
    std::vector<bool> Wziete;
    // Each failed command's failure as it is raised, for a cursor that takes its result later.
    struct TBlad {
        QString Komunikat;
        QString Sql;
        QString Zdanie;
    };
    std::vector<TBlad> Bledy;
    // Command k's result, taken by its cursor.
    PGresult* Wez(size_t k)
    {
        Wziete.resize(Wyniki.size());
        Wziete[k] = true;
        return Wyniki[k].release();
    }
    // Where the results are read as the cursors ask: the tasks and their values, kept while the answers
    // come, and each task's command.
    std::vector<TWKolejce> Kolejka;
    std::vector<QORPolaczeniePostgres_detail::TParametryZPuli> Parametry;
    std::vector<QORPolaczeniePostgres_detail::TZadanie> WlasneZadania;
    std::vector<size_t> PolecenieZadania;
};

// A read of an exchange whose results are read as far as its cursors ask (FOdbior): this one's result is
// read when the cursor is first asked anything.
class TQORPolaczeniePostgres::TKursorOdbioru : public TMSqlKursor
{
public:
    TKursorOdbioru(TQORPolaczeniePostgres& polaczenie, std::shared_ptr<TOdbior> odbior, size_t zadanie)
        : FPolaczenie(polaczenie), FOdbior(std::move(odbior)), FZadanie(zadanie)
    {
    }
    int GetLiczbaKolumn() const override { return Kursor().GetLiczbaKolumn(); }
    QString GetNazwaKolumny(int k) const override { return Kursor().GetNazwaKolumny(k); }
    TMFieldType GetTypKolumny(int k) const override { return Kursor().GetTypKolumny(k); }
    bool Nastepny(QVariantList& wiersz) override { return Kursor().Nastepny(wiersz); }
    std::shared_ptr<const TMSqlWierszeSilnika> WezWiersze(int& od) override { return Kursor().WezWiersze(od); }

private:
    QORPolaczeniePostgres_detail::TKursor& Kursor() const
    {
        if (!FKursor) {
            const size_t k = FOdbior->PolecenieZadania[FZadanie];
            // Once the exchange has ended, its connection is not asked again (it may be gone).
            PGresult* r = FOdbior->Zakonczony ? FOdbior->Wez(k) : FPolaczenie.OdbierzDla(FOdbior, FZadanie);
            FKursor = std::make_unique<QORPolaczeniePostgres_detail::TKursor>(r);
            // A failure the exchange's end did not raise through this cursor is raised whenever it is asked,
            // never given as no rows.
            if (!QORPolaczeniePostgres_detail::Udany(r))
                FBlad = k < FOdbior->Bledy.size() ? FOdbior->Bledy[k] : TOdbior::TBlad{};
            FOdbior.reset();
        }
        if (FBlad)
            QORPolaczeniePostgres_detail::Blad(FBlad->Komunikat, FBlad->Sql, FBlad->Zdanie);
        return *FKursor;
    }

    TQORPolaczeniePostgres& FPolaczenie;
    mutable std::shared_ptr<TOdbior> FOdbior;
    const size_t FZadanie;
    mutable std::unique_ptr<QORPolaczeniePostgres_detail::TKursor> FKursor;
    mutable std::optional<TOdbior::TBlad> FBlad;
};

TQORPolaczeniePostgres::TQORPolaczeniePostgres(const QString& parametryPolaczenia)
    : FPulaParametrow(std::make_unique<QORPolaczeniePostgres_detail::TPulaParametrow>())
{
    // The text's own settings first, then UTF-8, which the log-in's first message carries to the server: no
    // exchange of its own.
    const QByteArray parametry = parametryPolaczenia.toUtf8();
    const char* const klucze[] = {"dbname", "client_encoding", nullptr};
    const char* const wartosci[] = {parametry.constData(), "UTF8", nullptr};
    FPolaczenie = PQconnectdbParams(klucze, wartosci, 1);
    if (PQstatus(FPolaczenie) != CONNECTION_OK) {
        // The server's message names the host, never the password of the string.
        const QString opis = TQORBledySilnika::PolaczeniePostgres(
            QORPolaczeniePostgres_detail::Serwer(FPolaczenie), QString::fromUtf8(PQdb(FPolaczenie)),
            QString::fromUtf8(PQuser(FPolaczenie)), PQconnectionNeedsPassword(FPolaczenie) != 0,
            QString::fromUtf8(PQerrorMessage(FPolaczenie)));
        PQfinish(FPolaczenie);
        FPolaczenie = nullptr;
        throw EQORExceptionBase(0, nullptr, opis);
    }
    PQsetNoticeProcessor(FPolaczenie, QORPolaczeniePostgres_detail::BezKomunikatow, nullptr);
    // Backslashes in literals are plain characters, as in SQLite; ISO dates
    // in both directions. The settings go in one exchange.
    QByteArray ustawienia = QByteArrayLiteral("SET standard_conforming_strings = on; "
                                              "SET datestyle = 'ISO, YMD'; "
                                              "SET client_min_messages = warning");
    // No statement compiled to machine code: ours are short, and a table never analysed yet (a fresh
    // database, one an import is filling) is estimated large enough that the server compiled a look-up
    // running in a tenth of a millisecond for seven milliseconds at each of a batch's runs.
    if (PQserverVersion(FPolaczenie) >= 110000)
        ustawienia += QByteArrayLiteral("; SET jit = off");
    const QORPolaczeniePostgres_detail::TWynik wynik(PQexec(FPolaczenie, ustawienia.constData()));
    PoliczPolecenia(ustawienia.count(';') + 1);
    PoliczOczekiwanie(QString::fromLatin1(ustawienia));
    if (!QORPolaczeniePostgres_detail::Udany(wynik.get())) {
        const QString opis = KomunikatBledu(wynik.get());
        PQfinish(FPolaczenie);
        FPolaczenie = nullptr;
        throw EQORExceptionBase(0, nullptr, opis);
    }
    FAnulowanie = PQgetCancel(FPolaczenie);
}

TQORPolaczeniePostgres::~TQORPolaczeniePostgres()
{
    // The server forgets the prepared statements with the connection.
    std::lock_guard<std::recursive_mutex> blokada(GetBlokada());
    // A read's cursor kept longer finds what was read by now, with its failure, and asks the connection no
    // more; the values return to the pool while it is there.
    if (FOdbior) {
        OpiszBledy(*FOdbior);
        FOdbior->Parametry.clear();
        FOdbior->Kolejka.clear();
        FOdbior->Zakonczony = true;
    }
    if (FAnulowanie)
        PQfreeCancel(FAnulowanie);
    PQfinish(FPolaczenie);
}

void TQORPolaczeniePostgres::Przerwij()
{
    // The server ignores a request that reaches it while the session is idle.
    char blad[256];
    if (FAnulowanie)
        PQcancel(FAnulowanie, blad, int(sizeof blad));
}

void TQORPolaczeniePostgres::WyslijBezOdpowiedzi(const QString& sql)
{
    std::lock_guard<std::recursive_mutex> blokada(GetBlokada());
    // Inside a transaction its failure would spoil it; one such exchange at a time.
    if (FBezOdpowiedzi || FWToku || FOdbior || PQtransactionStatus(FPolaczenie) != PQTRANS_IDLE ||
        PQpipelineStatus(FPolaczenie) != PQ_PIPELINE_OFF)
        return;
    if (PQsendQuery(FPolaczenie, sql.toUtf8().constData()) == 1) {
        FBezOdpowiedzi = true;
        PoliczPolecenia();
    }
}

void TQORPolaczeniePostgres::StartTransakcji()
{
    std::lock_guard<std::recursive_mutex> blokada(GetBlokada());
    TMSqlPolaczenie::StartTransakcji();
    FCalosciowa = false;
}

void TQORPolaczeniePostgres::StartTransakcjiCalosciowej()
{
    std::lock_guard<std::recursive_mutex> blokada(GetBlokada());
    TMSqlPolaczenie::StartTransakcji();
    FCalosciowa = true;
}

bool TQORPolaczeniePostgres::GetCzyWTransakcji()
{
    std::lock_guard<std::recursive_mutex> blokada(GetBlokada());
    return CzyWTransakcjiPodBlokada();
}

int TQORPolaczeniePostgres::StanTransakcji() const
{
    return FWToku || FOdbior ? PQTRANS_INTRANS : PQtransactionStatus(FPolaczenie);
}

bool TQORPolaczeniePostgres::CzyWTransakcjiPodBlokada()
{
    const int stan = StanTransakcji();
    return stan == PQTRANS_INTRANS || stan == PQTRANS_INERROR;
}

bool TQORPolaczeniePostgres::CzyListowy(const QByteArray& tekstSerwera)
{
    return tekstSerwera.contains("= any($") || tekstSerwera.contains("unnest($");
}

QString TQORPolaczeniePostgres::Przetlumacz(const QString& sql) const
{
    return TQORDialekt::ZamienTopNaLimit(sql);
}

QORPolaczeniePostgres_detail::TZadanie TQORPolaczeniePostgres::Zadanie(TMSqlPolecenie& polecenie,
                                                                      const QORPolaczeniePostgres_detail::TParametry& parametry)
{
    auto& p = static_cast<QORPolaczeniePostgres_detail::TPolecenie&>(polecenie);
    if (p.TekstSerwera.isEmpty())
        p.TekstSerwera = p.Tekst.toUtf8();
    QORPolaczeniePostgres_detail::TZadanie z{&p, &parametry, false, false, {}};
    if (!p.Trwale)
        return z;
    if (!p.ZnanyListowy) {
        p.Listowy = CzyListowy(p.TekstSerwera);
        p.ZnanyListowy = true;
    }
    if (p.Listowy && ++p.Uruchomienia == p.NastepnePrzygotowanie) {
        p.NastepnePrzygotowanie *= 2;
        ZwolnijWSilniku(p);
    }
    if (!p.Przygotowane) {
        if (p.Nazwa.isEmpty())
            p.Nazwa = QByteArrayLiteral("trelvo_") + QByteArray::number(++FNumerPolecenia);
        p.Typy.assign(parametry.WidokTypow().begin(), parametry.WidokTypow().end());
        // Marked at once, so the same statement twice in one exchange is
        // prepared once; a failed preparation takes the mark back.
        p.Przygotowane = true;
        z.Przygotuj = true;
    }
    z.Nazwane = std::ranges::equal(p.Typy, parametry.WidokTypow());
    z.Nazwa = p.Nazwa;
    return z;
}

void TQORPolaczeniePostgres::Wyslij(const QORPolaczeniePostgres_detail::TZadanie& z)
{
    const auto& par = *z.Parametry;
    QORPolaczeniePostgres_detail::Nagraj(Nagranie(), z.Polecenie->TekstSerwera, par);
    if (z.Przygotuj)
        PQsendPrepare(FPolaczenie, z.Nazwa.constData(), z.Polecenie->TekstSerwera.constData(),
                      par.Ile(), par.Typy());
    if (z.Nazwane)
        PQsendQueryPrepared(FPolaczenie, z.Nazwa.constData(), par.Ile(), par.Wartosci(),
                            par.Dlugosci(), par.Formaty(), 0);
    else
        PQsendQueryParams(FPolaczenie, z.Polecenie->TekstSerwera.constData(), par.Ile(), par.Typy(),
                          par.Wartosci(), par.Dlugosci(), par.Formaty(), 0);
}

PGresult* TQORPolaczeniePostgres::Uruchom(TMSqlPolecenie& polecenie, const TMSqlWartosci& wartosci)
{
    using namespace QORPolaczeniePostgres_detail;
    // Statements that steer the transaction itself run as they are.
    const TSlowo slowo = SlowoPolecenia(polecenie);
    const bool sterujaca = slowo == slBegin || slowo == slZatwierdzenie || slowo == slRollback || slowo == slAbort ||
                           slowo == slSavepoint || slowo == slRelease;
    // A savepoint or release of a batch going without waiting joins the queue behind the exchange in flight;
    // everything else reads that exchange's answers first. A rollback drops whatever they said.
    if (!(CzyBezOczekiwan() && (slowo == slSavepoint || slowo == slRelease)))
        DokonczWTle(slowo != slRollback && slowo != slAbort);
    if (PGresult* bez = BezWysylania(polecenie))
        return bez;
    // A batch that goes without waiting queues its savepoints and releases too: whatever fails fails it whole.
    const bool bezOczekiwan = CzyBezOczekiwan() && !FCalosciowa && StanTransakcji() == PQTRANS_INTRANS;
    if (bezOczekiwan && (slowo == slSavepoint || slowo == slRelease))
        return Odlozony(polecenie);
    DokonczWTle();
    const bool zatwierdzenie = slowo == slZatwierdzenie;
    // Alone, with the queue left to go together later (see WykonajPrzedKolejka).
    const bool przedKolejka = bezOczekiwan && !sterujaca && CzyPrzedKolejka();
    // The queued writes go in the exchange of a statement that runs behind its own savepoint, each group
    // behind one of its own, so that a failed write stops the exchange there as a separate one would have;
    // and in the exchange of the release of a record's savepoint, which a failed write stops with the
    // record's failure as the write alone would have. Before any other statement they are sent first.
    const bool zwolnienieRekordu = slowo == slRelease && FPunktyRekordow > 0;
    const bool zKolejka =
        !przedKolejka && !FKolejka.empty() && PQtransactionStatus(FPolaczenie) == PQTRANS_INTRANS &&
        (!sterujaca || zwolnienieRekordu || (bezOczekiwan && zatwierdzenie)) && !FCalosciowa;
    if (!zKolejka && !przedKolejka)
        WyslijKolejkeWSilniku();
    if (przedKolejka)
        OdrzucPrzyCofnieciuPunktuZKolejki();
    if (PQtransactionStatus(FPolaczenie) == PQTRANS_IDLE) {
        FPunktyRekordow = 0;
        FBladRekordu.clear();
    }
    // A statement of a record whose earlier statement failed: the server would refuse it for the broken
    // transaction; the record fails with the reason it failed for. Rolling back, and a commit (refused
    // below), still go.
    if (slowo != slRollback && slowo != slAbort && slowo != slZatwierdzenie)
        ZepsutyRekord();
    ZwolnijOdlozone();
    if (slowo == slSavepoint && PQtransactionStatus(FPolaczenie) == PQTRANS_INTRANS &&
        !FCalosciowa && FKolejka.empty()) {
        KolejkujSterujace(polecenie);
        FOdlozonyPunkt = PunktWKolejce(*FKolejka.back().Polecenie);
        PoSterujacym(polecenie);
        return PQmakeEmptyPGresult(FPolaczenie, PGRES_COMMAND_OK);
    }
    std::vector<TWKolejce> kolejka;
    std::vector<TZadanie> zadania;
    if (zKolejka)
        zadania = ZadaniaKolejki(kolejka);
    const TParametryZPuli wlasne = Parametry(wartosci);
    const TParametry& parametry = *wlasne;
    TZadanie z = Zadanie(polecenie, parametry);
    const PGTransactionStatusType stan = PQtransactionStatus(FPolaczenie);
    // A commit of a transaction a failed statement broke would end it as a
    // rollback that reports success: it is refused and the rest undone.
    if (stan == PQTRANS_INERROR && zatwierdzenie) {
        PQclear(PQexec(FPolaczenie, "ROLLBACK"));
        NagrajWymiane(Nagranie(), QByteArrayLiteral("ROLLBACK"));
        PoliczPolecenia();
        PoliczOczekiwanie(QStringLiteral("ROLLBACK"));
        OdrzucPartie();
        Blad(QStringLiteral("Transakcja została przerwana błędem jednego z jej poleceń i wycofana."), polecenie.Tekst);
    }
    if (stan == PQTRANS_INTRANS && (!sterujaca || zKolejka) && !FCalosciowa) {
        const size_t zKolejki = zadania.size();
        zadania.push_back(z);
        std::vector<TWynik> wyniki;
        try {
            wyniki = ZaPunktemZapisu(zadania, zKolejki);
        } catch (...) {
            // The server ran nothing after the failed write, the commit included: it is ended as a rollback.
            if (zatwierdzenie && PQtransactionStatus(FPolaczenie) == PQTRANS_INERROR) {
                PQclear(PQexec(FPolaczenie, "ROLLBACK"));
                NagrajWymiane(Nagranie(), QByteArrayLiteral("ROLLBACK"));
                PoliczPolecenia();
                PoliczOczekiwanie(QStringLiteral("ROLLBACK"));
            }
            throw;
        }
        if (sterujaca)
            PoSterujacym(polecenie);
        return wyniki.back().release();
    }
    TWynik wynik;
    if (z.Przygotuj) {
        wynik = PrzygotujIUruchom(z);
    } else {
        wynik.reset(z.Nazwane
                        ? PQexecPrepared(FPolaczenie, z.Nazwa.constData(), parametry.Ile(),
                                         parametry.Wartosci(), parametry.Dlugosci(), parametry.Formaty(), 0)
                        : PQexecParams(FPolaczenie, z.Polecenie->TekstSerwera.constData(), parametry.Ile(),
                                       parametry.Typy(), parametry.Wartosci(), parametry.Dlugosci(),
                                       parametry.Formaty(), 0));
        Nagraj(Nagranie(), z.Polecenie->TekstSerwera, parametry);
    }
    if (TMSqlNagranie* nagranie = Nagranie())
        nagranie->KoniecWymiany();
    PoliczPolecenia();
    PoliczOczekiwanie(polecenie.Tekst);
    if (!Udany(wynik.get())) {
        OdrzucPartie();
        Blad(KomunikatBledu(wynik.get()), polecenie.Tekst, KomunikatBledu(wynik.get(), true));
    }
    if (sterujaca)
        PoSterujacym(polecenie);
    return wynik.release();
}

// A statement met for the first time that no savepoint guards (outside a transaction, a control statement, or
// any in a whole-run transaction) is prepared and run in one exchange: a session's first statements (its
// log-in, the configuration, the goods buffer) are each new to it, and each waited for the server twice. A
// preparation the server refuses is raised as before; the run it stopped never started.
QORPolaczeniePostgres_detail::TWynik
TQORPolaczeniePostgres::PrzygotujIUruchom(const QORPolaczeniePostgres_detail::TZadanie& z)
{
    using namespace QORPolaczeniePostgres_detail;
    if (PQenterPipelineMode(FPolaczenie) != 1)
        Blad(KomunikatBledu(nullptr), z.Polecenie->Tekst, KomunikatBledu(nullptr, true));
    Wyslij(z);
    PQpipelineSync(FPolaczenie);
    // The first result of each of the two commands; each ends with a null one, the exchange with the sync.
    TWynik wyniki[2];
    size_t polecenie = 0;
    bool pierwszy = true;
    for (;;) {
        PGresult* r = PQgetResult(FPolaczenie);
        if (!r) {
            if (++polecenie > 2 || PQstatus(FPolaczenie) != CONNECTION_OK)
                break;
            pierwszy = true;
            continue;
        }
        if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            break;
        }
        if (pierwszy && polecenie < 2) {
            wyniki[polecenie].reset(r);
            pierwszy = false;
        } else {
            PQclear(r);
        }
    }
    PQexitPipelineMode(FPolaczenie);
    if (!Udany(wyniki[0].get())) {
        z.Polecenie->Przygotowane = false;
        PoliczOczekiwanie(z.Polecenie->Tekst);
        Blad(KomunikatBledu(wyniki[0].get()), z.Polecenie->Tekst, KomunikatBledu(wyniki[0].get(), true));
    }
    return std::move(wyniki[1]);
}

QORPolaczeniePostgres_detail::TParametryZPuli TQORPolaczeniePostgres::Parametry(const TMSqlWartosci& wartosci)
{
    using namespace QORPolaczeniePostgres_detail;
    TParametryZPuli parametry(FPulaParametrow->Wez().release(), TDoPuli{FPulaParametrow.get()});
    parametry->Ustaw(wartosci);
    return parametry;
}

QORPolaczeniePostgres_detail::TParametryZPuli TQORPolaczeniePostgres::Parametry()
{
    return Parametry(TMSqlWartosci());
}

const std::shared_ptr<TMSqlPolecenie>& TQORPolaczeniePostgres::Sterujace(const TMSqlPolecenie& polecenie)
{
    // Read from the text alone, so the entry stands for its text whatever came before; only ever read once
    // made (it is never prepared), so the queue's entries of one text share it. A caller's statement, whose
    // text does not change, keeps the one found for it: a record's savepoint and release ask at every record.
    const auto& p = static_cast<const QORPolaczeniePostgres_detail::TPolecenie&>(polecenie);
    if (p.WKolejce)
        return p.WKolejce;
    auto znane = FSterujace.constFind(polecenie.Tekst);
    if (znane != FSterujace.cend() && (*znane)->Slowo == polecenie.Slowo) {
        if (znane->get() != &polecenie)
            p.WKolejce = *znane;
        return *znane;
    }
    auto punkt = std::make_shared<QORPolaczeniePostgres_detail::TPolecenie>();
    punkt->Tekst = polecenie.Tekst;
    punkt->Slowo = polecenie.Slowo;
    punkt->TekstSerwera = polecenie.Tekst.toUtf8();
    punkt->ZnanyTekstSerwera = true;
    punkt->Punkt = QORPolaczeniePostgres_detail::NazwaPunktu(polecenie.Tekst);
    // A caller naming its savepoints by record would fill it without end.
    constexpr qsizetype NajwiecejSterujacych = 64;
    if (FSterujace.size() >= NajwiecejSterujacych)
        FSterujace.clear();
    p.WKolejce = punkt;
    return *FSterujace.insert(polecenie.Tekst, std::move(punkt));
}

bool TQORPolaczeniePostgres::PunktOtwartyWKolejce() const
{
    using namespace QORPolaczeniePostgres_detail;
    // From the queue's end, where a record's savepoints stand: the callers nest theirs, so a release closes
    // the last savepoint of its name before it.
    QStringList zwolnione;
    for (auto w = FKolejka.crbegin(); w != FKolejka.crend(); ++w) {
        const TSlowo slowo = SlowoPolecenia(*w->Polecenie);
        if (slowo == slRelease)
            zwolnione.append(PunktWKolejce(*w->Polecenie));
        else if (slowo == slSavepoint && !zwolnione.removeOne(PunktWKolejce(*w->Polecenie)))
            return true;
    }
    return false;
}

void TQORPolaczeniePostgres::OdrzucPrzyCofnieciuPunktuZKolejki()
{
    if (!PunktOtwartyWKolejce())
        return;
    // Left standing by a rollback to a savepoint the server gets after it: the batch is written again record
    // by record instead, where the statement runs behind its savepoints.
    if (!FOdrzucenieZaPunktem)
        FOdrzucenieZaPunktem = std::make_shared<const std::function<void()>>([this] { OdrzucPartie(); });
    PrzyWycofaniu(FOdrzucenieZaPunktem);
}

void TQORPolaczeniePostgres::KolejkujSterujace(const TMSqlPolecenie& polecenie)
{
    FKolejka.push_back({Sterujace(polecenie), Parametry()});
}

PGresult* TQORPolaczeniePostgres::Odlozony(const TMSqlPolecenie& polecenie)
{
    using namespace QORPolaczeniePostgres_detail;
    const std::shared_ptr<TMSqlPolecenie> sterujace = Sterujace(polecenie);
    const QString& nazwa = PunktWKolejce(*sterujace);
    if (SlowoPolecenia(polecenie) == slRelease && !FKolejka.empty() &&
        SlowoPolecenia(*FKolejka.back().Polecenie) == slSavepoint &&
        PunktWKolejce(*FKolejka.back().Polecenie) == nazwa) {
        // Nothing came behind the savepoint: neither goes.
        FKolejka.pop_back();
    } else {
        FKolejka.push_back({sterujace, Parametry()});
    }
    PoSterujacym(polecenie);
    if (KolejkaPelna())
        WyslijKolejkeWSilniku();
    return PQmakeEmptyPGresult(FPolaczenie, PGRES_COMMAND_OK);
}

PGresult* TQORPolaczeniePostgres::BezWysylania(const TMSqlPolecenie& polecenie)
{
    using namespace QORPolaczeniePostgres_detail;
    // Known only for the statement right after the rollback that dropped the savepoint.
    const QString niewyslany = std::exchange(FNiewyslanyPunkt, QString());
    const bool zwolnienie = SlowoPolecenia(polecenie) == slRelease;
    const bool cofniecie = CzyCofniecieDoPunktu(polecenie);
    if (!zwolnienie && !cofniecie)
        return nullptr;
    // A batch the server refused is rolled back whole: the savepoints queued behind the failed write never
    // reached the server, which runs nothing of an exchange after its failure, and a rollback to one would
    // be refused in the failure's place.
    if (CzyBezOczekiwan() && CzyPartiaOdrzucona()) {
        PoSterujacym(polecenie);
        return PQmakeEmptyPGresult(FPolaczenie, PGRES_COMMAND_OK);
    }
    const QString punkt = PunktWKolejce(*Sterujace(polecenie));
    if (!niewyslany.isEmpty() && punkt == niewyslany) {
        // The server never had the savepoint, nor anything behind it.
        if (cofniecie)
            FNiewyslanyPunkt = niewyslany;
        PoSterujacym(polecenie);
        return PQmakeEmptyPGresult(FPolaczenie, PGRES_COMMAND_OK);
    }
    if (zwolnienie && !FOdlozonyPunkt.isEmpty() && punkt == FOdlozonyPunkt && FKolejka.size() == 1) {
        // Nothing came behind the savepoint still waiting: neither goes.
        FKolejka.clear();
        FOdlozonyPunkt.clear();
        PoSterujacym(polecenie);
        return PQmakeEmptyPGresult(FPolaczenie, PGRES_COMMAND_OK);
    }
    return nullptr;
}

void TQORPolaczeniePostgres::PoSterujacym(const TMSqlPolecenie& polecenie)
{
    using namespace QORPolaczeniePostgres_detail;
    const TSlowo slowo = SlowoPolecenia(polecenie);
    if (slowo == slSavepoint) {
        ++FPunktyRekordow;
    } else if (slowo == slRelease) {
        FPunktyRekordow = std::max(FPunktyRekordow - 1, 0);
    } else if (CzyCofniecieDoPunktu(polecenie)) {
        // The savepoint stays, and the transaction is sound again.
        FBladRekordu.clear();
    } else {
        FPunktyRekordow = 0;
        FBladRekordu.clear();
    }
}

void TQORPolaczeniePostgres::ZepsutyRekord() const
{
    if (FPunktyRekordow > 0 && !FBladRekordu.isEmpty() && PQtransactionStatus(FPolaczenie) == PQTRANS_INERROR)
        QORPolaczeniePostgres_detail::Blad(FBladRekordu, FSqlBleduRekordu, FZdanieBleduRekordu);
}

QString TQORPolaczeniePostgres::KomunikatBledu(PGresult* wynik, bool samoZdanie) const
{
    const QString komunikat = wynik ? QString::fromUtf8(PQresultErrorMessage(wynik))
                                    : QString::fromUtf8(PQerrorMessage(FPolaczenie));
    const char* stan = wynik ? PQresultErrorField(wynik, PG_DIAG_SQLSTATE) : nullptr;
    // A failure the server gave no state for is the connection's own once the connection is gone.
    if (stan == nullptr && PQstatus(FPolaczenie) == CONNECTION_OK)
        return samoZdanie ? QString() : komunikat;
    const QString opis = TQORBledySilnika::Postgres(stan ? QString::fromLatin1(stan) : QString(),
                                                    QORPolaczeniePostgres_detail::Serwer(FPolaczenie),
                                                    samoZdanie ? QString() : komunikat);
    return opis.isEmpty() && !samoZdanie ? komunikat : opis;
}

// The savepoint, the statements and the release go to the server in one
// exchange; only a failure costs a second one, to roll back to the savepoint,
// so a failed statement spoils nothing before it. The first zKolejki
// statements (queued writes sent with the next statement) have a savepoint
// and a release of their own before the rest's: when one of them fails, the
// server runs nothing after it, and the rest is kept when only the rest
// fails. Gives the result of each statement, or raises with the first
// failure.
std::vector<QORPolaczeniePostgres_detail::TWynik>
TQORPolaczeniePostgres::ZaPunktemZapisu(const std::vector<QORPolaczeniePostgres_detail::TZadanie>& zadania,
                                        size_t zKolejki, bool samaKolejka)
{
    using namespace QORPolaczeniePostgres_detail;
    DokonczWTle();
    ZepsutyRekord();
    // Behind a record's savepoint a failure undoes the whole record, and in a batch that goes without
    // waiting the whole batch: their statements need none of their own.
    const bool wlasnePunkty = FPunktyRekordow == 0 && !CzyBezOczekiwan();
    const std::vector<int> czyje = WyslijZaPunktem(zadania, zKolejki, wlasnePunkty);
    // Tallied by the statement waited for: "[W]" inside a record's savepoint (its save), "[P]" outside,
    // "[kolejka]" for queued writes sent on their own.
    PoliczOczekiwanie(QString(FPunktyRekordow ? "[W] " : "[P] ") +
                      (samaKolejka ? QStringLiteral("[kolejka] ") + zadania.back().Polecenie->Tekst
                                   : zadania.back().Polecenie->Tekst));
    return OdbierzZaPunktem(zadania, czyje, wlasnePunkty);
}

std::vector<int>
TQORPolaczeniePostgres::WyslijZaPunktem(const std::vector<QORPolaczeniePostgres_detail::TZadanie>& zadania,
                                        size_t zKolejki, bool wlasnePunkty, bool odczytyOdRazu)
{
    using namespace QORPolaczeniePostgres_detail;
    const QByteArray zaloz = QByteArray("SAVEPOINT ") + PunktZapisu;
    const QByteArray zwolnij = QByteArray("RELEASE SAVEPOINT ") + PunktZapisu;
    if (PQenterPipelineMode(FPolaczenie) != 1)
        Blad(KomunikatBledu(nullptr), zadania.front().Polecenie->Tekst, KomunikatBledu(nullptr, true));
    // Which command's result belongs to which statement (-1: the preparation).
    std::vector<int> czyje;
    const auto punkt = [&](const QByteArray& tekst) {
        if (!wlasnePunkty)
            return;
        PQsendQueryParams(FPolaczenie, tekst.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
        if (TMSqlNagranie* nagranie = Nagranie())
            nagranie->Polecenie(tekst, 0);
        PoliczPolecenia();
        czyje.push_back(-1);
    };
    punkt(zaloz);
    for (size_t i = 0; i < zadania.size(); ++i) {
        if (i > 0 && i == zKolejki) {
            punkt(zwolnij);
            punkt(zaloz);
        }
        Wyslij(zadania[i]);
        // The server keeps its answers until the sync otherwise, but for those that fill its buffer.
        if (odczytyOdRazu && i >= zKolejki)
            PQsendFlushRequest(FPolaczenie);
        PoliczPolecenia();
        if (zadania[i].Przygotuj)
            czyje.push_back(-1 - int(i) - 1);
        czyje.push_back(int(i));
    }
    punkt(zwolnij);
    PQpipelineSync(FPolaczenie);
    if (TMSqlNagranie* nagranie = Nagranie())
        nagranie->KoniecWymiany();
    return czyje;
}

std::vector<QORPolaczeniePostgres_detail::TWynik>
TQORPolaczeniePostgres::OdbierzZaPunktem(const std::vector<QORPolaczeniePostgres_detail::TZadanie>& zadania,
                                         const std::vector<int>& czyje, bool wlasnePunkty)
{
    TOdbior odbior;
    odbior.Zadania = &zadania;
    odbior.Czyje = czyje;
    odbior.WlasnePunkty = wlasnePunkty;
    odbior.Wyniki.resize(czyje.size());
    Odbieraj(odbior, SIZE_MAX);
    ZakonczOdbior(odbior);
    std::vector<QORPolaczeniePostgres_detail::TWynik> wynikiZadan(zadania.size());
    for (size_t k = 0; k < czyje.size(); ++k)
        if (czyje[k] >= 0)
            wynikiZadan[size_t(czyje[k])] = std::move(odbior.Wyniki[k]);
    return wynikiZadan;
}

void TQORPolaczeniePostgres::Odbieraj(TOdbior& odbior, size_t polecenie)
{
    using namespace QORPolaczeniePostgres_detail;
    const auto poczatek = std::chrono::steady_clock::now();
    // Each command ends with a null result; the sync ends the exchange. After a failure the server runs
    // nothing more of it: its answers are read to the sync.
    const size_t polecen = odbior.Czyje.size();
    bool blad = false;
    while (!odbior.Koniec && (blad || odbior.Polecenie <= polecenie)) {
        PGresult* r = PQgetResult(FPolaczenie);
        if (!r) {
            ++odbior.Polecenie;
            odbior.Pierwszy = true;
            if (PQstatus(FPolaczenie) != CONNECTION_OK || odbior.Polecenie > polecen)
                odbior.Koniec = true;
            continue;
        }
        if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            odbior.Koniec = true;
            break;
        }
        if (odbior.Pierwszy && odbior.Polecenie < polecen) {
            blad = blad || !Udany(r);
            odbior.Wyniki[odbior.Polecenie].reset(r);
            odbior.Pierwszy = false;
        } else {
            PQclear(r);
        }
    }
    PoliczCzasOczekiwania(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - poczatek)
            .count());
}

size_t TQORPolaczeniePostgres::OpiszBledy(TOdbior& odbior)
{
    using namespace QORPolaczeniePostgres_detail;
    const std::vector<TZadanie>& zadania = *odbior.Zadania;
    const std::vector<int>& czyje = odbior.Czyje;
    size_t pierwszy = SIZE_MAX;
    for (size_t k = 0; k < czyje.size(); ++k) {
        PGresult* r = odbior.Wyniki[k].get();
        // A result a cursor took is the cursor's, and raised by it.
        if ((k < odbior.Wziete.size() && odbior.Wziete[k]) || Udany(r))
            continue;
        const int kto = czyje[k];
        if (kto < -1)
            zadania[size_t(-kto - 2)].Polecenie->Przygotowane = false;
        odbior.Bledy.resize(czyje.size());
        TOdbior::TBlad& blad = odbior.Bledy[k];
        blad.Sql = kto >= 0   ? zadania[size_t(kto)].Polecenie->Tekst
                   : kto < -1 ? zadania[size_t(-kto - 2)].Polecenie->Tekst
                              : zadania.front().Polecenie->Tekst;
        if (r && PQresultStatus(r) == PGRES_PIPELINE_ABORTED) {
            blad.Komunikat = QStringLiteral("Polecenie nie zostało wykonane, bo transakcję przerwał błąd "
                                            "wcześniejszego polecenia.");
            continue;
        }
        blad.Komunikat = KomunikatBledu(r);
        blad.Zdanie = KomunikatBledu(r, true);
        if (pierwszy == SIZE_MAX)
            pierwszy = k;
    }
    return pierwszy;
}

void TQORPolaczeniePostgres::ZakonczOdbior(TOdbior& odbior)
{
    using namespace QORPolaczeniePostgres_detail;
    PQexitPipelineMode(FPolaczenie);
    const QByteArray zwolnij = QByteArray("RELEASE SAVEPOINT ") + PunktZapisu;
    const size_t pierwszy = OpiszBledy(odbior);
    odbior.Zakonczony = true;
    if (pierwszy == SIZE_MAX)
        return;
    const QString blad = odbior.Bledy[pierwszy].Komunikat;
    const QString zdanie = odbior.Bledy[pierwszy].Zdanie;
    const QString bledneSql = odbior.Bledy[pierwszy].Sql;
    OdrzucPartie();
    if (!odbior.WlasnePunkty) {
        FBladRekordu = blad;
        FZdanieBleduRekordu = zdanie;
        FSqlBleduRekordu = bledneSql;
    } else if (PQtransactionStatus(FPolaczenie) == PQTRANS_INERROR) {
        const QByteArray cofnij = QByteArray("ROLLBACK TO SAVEPOINT ") + PunktZapisu;
        PQclear(PQexec(FPolaczenie, cofnij.constData()));
        PQclear(PQexec(FPolaczenie, zwolnij.constData()));
        NagrajWymiane(Nagranie(), cofnij);
        NagrajWymiane(Nagranie(), zwolnij);
        PoliczPolecenia(2);
        PoliczOczekiwanie(QStringLiteral("ROLLBACK TO SAVEPOINT"));
        PoliczOczekiwanie(QStringLiteral("RELEASE SAVEPOINT"));
    }
    Blad(blad, bledneSql, zdanie);
}

PGresult* TQORPolaczeniePostgres::OdbierzDla(const std::shared_ptr<TOdbior>& odbior, size_t zadanie, bool wez)
{
    std::lock_guard<std::recursive_mutex> blokada(GetBlokada());
    const size_t k = odbior->PolecenieZadania[zadanie];
    if (odbior->Zakonczony)
        return wez ? odbior->Wez(k) : nullptr;
    Odbieraj(*odbior, k);
    // Ended early only by a failure, which is raised.
    if (odbior->Koniec) {
        if (FOdbior == odbior)
            FOdbior.reset();
        ZakonczOdbior(*odbior);
    }
    return wez ? odbior->Wez(k) : nullptr;
}

PGresult* TQORPolaczeniePostgres::UruchomJednorazowo(const QString& sql, const TMSqlWartosci& wartosci)
{
    QORPolaczeniePostgres_detail::TPolecenie polecenie;
    polecenie.Tekst = sql;
    polecenie.Slowo = TMSqlTekst::PierwszeSlowo(sql);
    return Uruchom(polecenie, wartosci);
}

void TQORPolaczeniePostgres::ZwolnijOdlozone()
{
    // Left for later inside a transaction: a failure there would spoil it,
    // and an unused statement costs the server only a little memory.
    if (FDoZwolnienia.isEmpty() || StanTransakcji() != PQTRANS_IDLE)
        return;
    QByteArray tekst;
    for (const QByteArray& nazwa : std::as_const(FDoZwolnienia))
        tekst += QByteArrayLiteral("DEALLOCATE ") + nazwa + ';';
    FDoZwolnienia.clear();
    // Not recorded (SetNagranie): the names are this connection's own, and an engine run on its own names
    // its statements otherwise.
    PQclear(PQexec(FPolaczenie, tekst.constData()));
    PoliczPolecenia();
    PoliczOczekiwanie(QStringLiteral("DEALLOCATE"));
}

void TQORPolaczeniePostgres::ZwolnijWSilniku(TMSqlPolecenie& polecenie)
{
    auto& p = static_cast<QORPolaczeniePostgres_detail::TPolecenie&>(polecenie);
    if (p.Przygotowane)
        FDoZwolnienia.append(p.Nazwa);
    // A queued write may still run it: then under a new name, as the old
    // one waits to be let go of.
    p.Przygotowane = false;
    p.Nazwa.clear();
    if (p.ZId) {
        // A queued insert may still run it too, then unprepared: nothing would let go of it later.
        if (p.ZId->Przygotowane)
            FDoZwolnienia.append(p.ZId->Nazwa);
        p.ZId->Przygotowane = false;
        p.ZId->Trwale = false;
        p.ZId.reset();
        p.ZIdUstalone = false;
    }
}

QString TQORPolaczeniePostgres::KolumnaIdentyfikatora(const QString& tabela)
{
    const QString klucz = tabela.toLower();
    auto znana = FKolumnyId.constFind(klucz);
    if (znana != FKolumnyId.cend())
        return *znana;
    if (!FKolumnyIdWczytane) {
        // A run inserts into a dozen tables: the schema's tables, each with its id column, in one read rather
        // than one wait a table. Only names that fold to themselves and that the search path finds here,
        // as a name asked alone finds them; only tables, which alone hold such a column (their indexes and
        // sequences, as many again, would only double the log-in's read).
        FKolumnyIdWczytane = true;
        QORPolaczeniePostgres_detail::TWynik tabele(UruchomJednorazowo(
            QStringLiteral("select c.relname, (select a.attname from pg_attribute a where a.attrelid = c.oid "
                           "and a.attidentity <> '' and a.attnum > 0 and not a.attisdropped limit 1) "
                           "from pg_class c where c.relnamespace = to_regnamespace(current_schema()) "
                           "and c.relkind in ('r', 'p') and c.relname = lower(c.relname) "
                           "and pg_table_is_visible(c.oid)"),
            {}));
        for (int w = 0; w < PQntuples(tabele.get()); ++w)
            FKolumnyId.insert(QString::fromUtf8(PQgetvalue(tabele.get(), w, 0)),
                              PQgetisnull(tabele.get(), w, 1) ? QString()
                                                               : QString::fromUtf8(PQgetvalue(tabele.get(), w, 1)));
        znana = FKolumnyId.constFind(klucz);
        if (znana != FKolumnyId.cend())
            return *znana;
    }
    const QVariant nazwa(tabela);
    QORPolaczeniePostgres_detail::TWynik wynik(UruchomJednorazowo(
        QStringLiteral("select to_regclass($1) is not null, "
                       "(select a.attname from pg_attribute a where a.attrelid = to_regclass($1) "
                       "and a.attidentity <> '' and a.attnum > 0 and not a.attisdropped limit 1)"),
        {&nazwa}));
    const bool istnieje = PQntuples(wynik.get()) == 1 && QByteArray(PQgetvalue(wynik.get(), 0, 0)) == "t";
    const QString kolumna = istnieje && !PQgetisnull(wynik.get(), 0, 1)
                                ? QString::fromUtf8(PQgetvalue(wynik.get(), 0, 1))
                                : QString();
    // A table that does not exist yet may be created later in the session.
    if (istnieje)
        FKolumnyId.insert(klucz, kolumna);
    return kolumna;
}

std::unique_ptr<TMSqlPolecenie> TQORPolaczeniePostgres::NowePolecenie()
{
    return std::make_unique<QORPolaczeniePostgres_detail::TPolecenie>();
}

std::unique_ptr<TMSqlKursor> TQORPolaczeniePostgres::OtworzWSilniku(const std::shared_ptr<TMSqlPolecenie>& polecenie,
                                                                    const TMSqlWartosci& wartosci)
{
    // An insert read as rows runs as written, without the id it would report.
    if (!polecenie->Tabela.isEmpty())
        return std::make_unique<QORPolaczeniePostgres_detail::TKursor>(UruchomJednorazowo(polecenie->Tekst, wartosci));
    return std::make_unique<QORPolaczeniePostgres_detail::TKursor>(Uruchom(*polecenie, wartosci));
}

std::vector<std::unique_ptr<TMSqlKursor>>
TQORPolaczeniePostgres::OtworzWieleWSilniku(const TOdczytyWSilniku& odczyty)
{
    using namespace QORPolaczeniePostgres_detail;
    // Inside a transaction the reads go in one exchange, with the queued writes ahead of them as a single
    // read would take them, and fail as the first failing one would have on its own. Elsewhere each runs
    // as it would alone.
    DokonczWTle();
    const bool razem = odczyty.size() > 1 && PQtransactionStatus(FPolaczenie) == PQTRANS_INTRANS &&
                       !FCalosciowa && std::all_of(odczyty.cbegin(), odczyty.cend(), [](const auto& o) {
                           return o.first->Tabela.isEmpty();
                       });
    if (!razem)
        return TMSqlPolaczenie::OtworzWieleWSilniku(odczyty);
    ZepsutyRekord();
    ZwolnijOdlozone();
    auto odbior = std::make_shared<TOdbior>();
    std::vector<TZadanie>& zadania = odbior->WlasneZadania;
    if (!FKolejka.empty())
        zadania = ZadaniaKolejki(odbior->Kolejka);
    const size_t zKolejki = zadania.size();
    odbior->Parametry.reserve(odczyty.size());
    for (const auto& [polecenie, wartosci] : odczyty) {
        odbior->Parametry.push_back(Parametry(wartosci));
        zadania.push_back(Zadanie(*polecenie, *odbior->Parametry.back()));
    }
    // Sent as ZaPunktemZapisu sends them. The queued writes' answers are read at once, their failure
    // raised before any read is given; each read's answer is read when its cursor is first asked, so that
    // the client turns the first answers into rows while the server still runs the later reads.
    odbior->Zadania = &zadania;
    odbior->WlasnePunkty = FPunktyRekordow == 0 && !CzyBezOczekiwan();
    odbior->Czyje = WyslijZaPunktem(zadania, zKolejki, odbior->WlasnePunkty, true);
    PoliczOczekiwanie(QString(FPunktyRekordow ? "[W] " : "[P] ") + zadania.back().Polecenie->Tekst);
    odbior->Wyniki.resize(odbior->Czyje.size());
    odbior->PolecenieZadania.resize(zadania.size());
    for (size_t k = 0; k < odbior->Czyje.size(); ++k)
        if (odbior->Czyje[k] >= 0)
            odbior->PolecenieZadania[size_t(odbior->Czyje[k])] = k;
    FOdbior = odbior;
    if (zKolejki > 0)
        OdbierzDla(odbior, zKolejki - 1, false);
    std::vector<std::unique_ptr<TMSqlKursor>> kursory;
    kursory.reserve(odczyty.size());
    for (size_t i = zKolejki; i < zadania.size(); ++i)
        kursory.push_back(std::make_unique<TKursorOdbioru>(*this, odbior, i));
    return kursory;
}

// An insert into a table whose ids the server gives reports the new id:
// RETURNING is added to its text once, when the statement first runs.
void TQORPolaczeniePostgres::UstalTekstSerwera(TMSqlPolecenie& polecenie)
{
    auto& p = static_cast<QORPolaczeniePostgres_detail::TPolecenie&>(polecenie);
    if (p.ZnanyTekstSerwera)
        return;
    QString tekst = p.Tekst;
    bool znany = true;
    p.ZwracaId = false;
    if (!p.Tabela.isEmpty() && !QORPolaczeniePostgres_detail::MaReturning(p.Tekst)) {
        const QString kolumnaId = KolumnaIdentyfikatora(p.Tabela);
        znany = FKolumnyId.contains(p.Tabela.toLower());
        if (!kolumnaId.isEmpty()) {
            tekst += QStringLiteral("\nRETURNING ") + kolumnaId;
            p.ZwracaId = true;
        }
    }
    p.TekstSerwera = tekst.toUtf8();
    p.ZnanyTekstSerwera = znany;
}

qint64 TQORPolaczeniePostgres::WykonajWSilniku(TMSqlPolecenie& polecenie, const TMSqlWartosci& wartosci)
{
    UstalTekstSerwera(polecenie);
    QORPolaczeniePostgres_detail::TWynik wynik(Uruchom(polecenie, wartosci));
    if (static_cast<QORPolaczeniePostgres_detail::TPolecenie&>(polecenie).ZwracaId && PQntuples(wynik.get()) > 0) {
        const int ostatni = PQntuples(wynik.get()) - 1;
        UstawOstatnieId(QByteArray(PQgetvalue(wynik.get(), ostatni, 0)).toLongLong());
    }
    return QByteArray(PQcmdTuples(wynik.get())).toLongLong();
}

bool TQORPolaczeniePostgres::KolejkujWSilniku(const std::shared_ptr<TMSqlPolecenie>& polecenie,
                                              const TMSqlWartosci& wartosci)
{
    using namespace QORPolaczeniePostgres_detail;
    const TSlowo slowo = SlowoPolecenia(*polecenie);
    if (StanTransakcji() != PQTRANS_INTRANS || (slowo != slInsert && slowo != slUpdate && slowo != slDelete))
        return false;
    UstalTekstSerwera(*polecenie);
    FKolejka.push_back({polecenie, Parametry(wartosci)});
    if (KolejkaPelna())
        WyslijKolejkeWSilniku();
    return true;
}

void TQORPolaczeniePostgres::WyslijKolejkeWSilniku()
{
    DokonczWTle();
    if (FKolejka.empty())
        return;
    ZwolnijOdlozone();
    std::vector<TWKolejce> kolejka;
    ZaPunktemZapisu(ZadaniaKolejki(kolejka), 0, true);
}

void TQORPolaczeniePostgres::WyslijKolejkeWTleWSilniku()
{
    // One exchange in flight at a time: the server's answers to it are small, so it never waits for us to
    // read them while we send the next, and a failure is met before anything is sent behind it.
    if (FKolejka.empty() || !CzyBezOczekiwan() || FCalosciowa || StanTransakcji() != PQTRANS_INTRANS)
        return;
    DokonczWTle();
    ZepsutyRekord();
    ZwolnijOdlozone();
    auto wToku = std::make_unique<TWToku>();
    wToku->Zadania = ZadaniaKolejki(wToku->Kolejka);
    wToku->Czyje = WyslijZaPunktem(wToku->Zadania, 0, false);
    FWToku = std::move(wToku);
}

void TQORPolaczeniePostgres::DokonczWTle(bool zgloszBlad)
{
    if (FBezOdpowiedzi) {
        FBezOdpowiedzi = false;
        // Counted as a wait only where the answers are not all in by now.
        if (PQconsumeInput(FPolaczenie) != 1 || PQisBusy(FPolaczenie))
            PoliczOczekiwanie(QStringLiteral("[bez odpowiedzi]"));
        while (PGresult* r = PQgetResult(FPolaczenie))
            PQclear(r);
    }
    if (FOdbior) {
        // The reads' answers no cursor has asked for yet are read into their places first.
        const std::shared_ptr<TOdbior> odbior = std::move(FOdbior);
        Odbieraj(*odbior, SIZE_MAX);
        try {
            ZakonczOdbior(*odbior);
        } catch (...) {
            if (zgloszBlad)
                throw;
        }
    }
    if (!FWToku)
        return;
    const std::unique_ptr<TWToku> wToku = std::move(FWToku);
    // Counted as a wait only where the answers are not all in by now.
    if (PQconsumeInput(FPolaczenie) != 1 || PQisBusy(FPolaczenie))
        PoliczOczekiwanie(QStringLiteral("[P] [kolejka w tle] ") + wToku->Zadania.back().Polecenie->Tekst);
    try {
        OdbierzZaPunktem(wToku->Zadania, wToku->Czyje, false);
    } catch (...) {
        if (zgloszBlad)
            throw;
    }
}

QString TQORPolaczeniePostgres::KolumnaIdWKolejceWSilniku(const TMSqlPolecenie& polecenie) const
{
    const auto& p = static_cast<const QORPolaczeniePostgres_detail::TPolecenie&>(polecenie);
    return p.ZId ? p.ZId->KolumnaId : QString();
}

qint64 TQORPolaczeniePostgres::WstawWKolejceWSilniku(const std::shared_ptr<TMSqlPolecenie>& polecenie,
                                                     const TMSqlWartosci& wartosci)
{
    using namespace QORPolaczeniePostgres_detail;
    if (StanTransakcji() != PQTRANS_INTRANS)
        return -1;
    auto& p = static_cast<QORPolaczeniePostgres_detail::TPolecenie&>(*polecenie);
    if (!p.ZIdUstalone) {
        const QString kolumna = KolumnaIdentyfikatora(p.Tabela);
        const QString tekst = kolumna.isEmpty() ? QString() : TekstZId(p.Tekst, kolumna, int(wartosci.size()));
        p.ZId.reset();
        if (!tekst.isEmpty()) {
            p.ZId = std::make_shared<QORPolaczeniePostgres_detail::TPolecenie>();
            // Named by the text as the caller wrote it, as a failure reports it: the server runs the other.
            p.ZId->Tekst = p.Tekst;
            p.ZId->Slowo = p.Slowo;
            p.ZId->Tabela = p.Tabela;
            p.ZId->Trwale = p.Trwale;
            p.ZId->TekstSerwera = tekst.toUtf8();
            p.ZId->ZnanyTekstSerwera = true;
            p.ZId->KolumnaId = kolumna;
            p.ZId->TabelaPuli = p.Tabela.toLower();
        }
        // A table that does not exist yet may be made later with an id column.
        p.ZIdUstalone = FKolumnyId.contains(p.Tabela.toLower());
    }
    if (!p.ZId)
        return -1;
    const qint64 id = IdZPuli(p.Tabela, p.ZId->TabelaPuli, p.ZId->KolumnaId);
    const QVariant wartoscId(id);
    TMSqlWartosci zId = wartosci;
    zId.append(&wartoscId);
    FKolejka.push_back({p.ZId, Parametry(zId)});
    if (KolejkaPelna())
        WyslijKolejkeWSilniku();
    return id;
}

qint64 TQORPolaczeniePostgres::IdZPuli(const QString& tabela, const QString& tabelaPuli, const QString& kolumna)
{
    using namespace QORPolaczeniePostgres_detail;
    using namespace Qt::StringLiterals;
    // Growing fourfold from a few up to a limit: a run of a few rows leaves few ids unused, a long one waits
    // for the sequence a few times before it asks about once a batch of records per table (a batch holds 500).
    constexpr int NajwiekszaPorcja = 512;
    TPulaId& pula = FPuleId[tabelaPuli];
    // The table's name and id column as the schema spells them (see KolumnaIdentyfikatora), for the reads of
    // the ids its rows hold.
    const auto nazwa = [](const QString& n) { return u'"' + QString(n).replace(u'"', u"\"\""_s) + u'"'; };
    const QString z = u" from "_s + nazwa(tabelaPuli) + u" where "_s + nazwa(kolumna);
    // Another program may have stored rows of ids the pool holds since it took them (one that gives the highest
    // id plus one itself takes just those), and a write given one would refuse its whole batch. A transaction's
    // first id from the pool comes after a read of the rows holding those left, which are never given; a pool
    // taken anew is read as it is taken (below). The rows of a batch rolled back are gone, their ids free again.
    const quint64 transakcja = PodajZnakZapisow().Transakcja;
    if (pula.Sprawdzona != transakcja && pula.Nastepny < pula.Wolne.size()) {
        // Each id left by a probe of the key: the ids kept from a batch that may be written again and those
        // taken past rows the sequence stood behind can lie far apart, and a range between them would read
        // the rows stored there, more as the table grows.
        QByteArray lista("{");
        for (qsizetype i = pula.Nastepny; i < pula.Wolne.size(); ++i)
            lista += (i > pula.Nastepny ? "," : "") + QByteArray::number(pula.Wolne[i]);
        const QVariant idy(QString::fromLatin1(lista + '}'));
        TWynik wynik(UruchomJednorazowo(u"select "_s + nazwa(kolumna) + z + u" = any($1::bigint[])"_s, {&idy}));
        QSet<qint64> zajete;
        for (int w = 0; w < PQntuples(wynik.get()); ++w)
            zajete.insert(QByteArray(PQgetvalue(wynik.get(), w, 0)).toLongLong());
        for (qsizetype i = pula.Wolne.size(); i-- > pula.Nastepny;)
            if (zajete.contains(pula.Wolne[i]))
                pula.Wolne.removeAt(i);
    }
    pula.Sprawdzona = transakcja;
    while (pula.Nastepny >= pula.Wolne.size()) {
        pula.Porcja = std::min(std::max(pula.Porcja * 4, 2), NajwiekszaPorcja);
        // A batch that may be written again keeps the ids it used, to give them again.
        if (!FPuleOznaczone) {
            pula.Wolne.clear();
            pula.Nastepny = 0;
        }
        const QVariant t(tabela);
        const QVariant k(kolumna);
        const QVariant ile(pula.Porcja);
        // Each with whether a row holds it: rows stored with ids of their own (another program's, as the
        // highest it saw plus one, or rows copied in) may stand where the sequence goes next. Each id is a probe
        // of the table's key: a limited sub-select is not turned into a join, which the planner would answer by
        // reading the whole table (hashed), a cost growing with the table at every portion.
        TWynik wynik(UruchomJednorazowo(u"select s.v, (select 1"_s + z +
                                            u" = s.v limit 1) is not null from (select "
                                            "nextval(pg_get_serial_sequence($1, $2)) as v "
                                            "from generate_series(1, $3::integer)) s"_s,
                                        {&t, &k, &ile}));
        const int wiersze = PQntuples(wynik.get());
        if (wiersze == 0)
            Blad(QStringLiteral("Brak identyfikatorów z sekwencji tabeli."), tabela);
        bool wolny = false;
        for (int w = 0; w < wiersze; ++w)
            if (QByteArray(PQgetvalue(wynik.get(), w, 1)) != "t") {
                pula.Wolne.append(QByteArray(PQgetvalue(wynik.get(), w, 0)).toLongLong());
                wolny = true;
            }
        // A whole portion taken: the sequence stands behind the table's rows, and is moved past them, forward
        // only, before it is asked again.
        if (!wolny) {
            TWynik przesuniecie(UruchomJednorazowo(
                u"select setval(pg_get_serial_sequence($1, $2), m.m) from (select max("_s + nazwa(kolumna) +
                    u") as m from "_s + nazwa(tabelaPuli) +
                    u") m, (select nextval(pg_get_serial_sequence($1, $2)) as v) s where s.v < m.m"_s,
                {&t, &k}));
        }
    }
    return pula.Wolne[pula.Nastepny++];
}

std::vector<QORPolaczeniePostgres_detail::TZadanie>
TQORPolaczeniePostgres::ZadaniaKolejki(std::vector<TWKolejce>& kolejka)
{
    kolejka = std::move(FKolejka);
    FKolejka.clear();
    FOdlozonyPunkt.clear();
    if (CzyBezOczekiwan() && kolejka.size() > 1)
        Scal(kolejka);
    std::vector<QORPolaczeniePostgres_detail::TZadanie> zadania;
    zadania.reserve(kolejka.size());
    for (const auto& w : kolejka)
        zadania.push_back(Zadanie(*w.Polecenie, *w.Parametry));
    return zadania;
}

void TQORPolaczeniePostgres::PoczatekPartiiBezOczekiwanWSilniku()
{
    for (TPulaId& pula : FPuleId) {
        pula.Wolne.remove(0, std::min(pula.Nastepny, pula.Wolne.size()));
        pula.Nastepny = 0;
    }
    FPuleOznaczone = true;
}

void TQORPolaczeniePostgres::KoniecPartiiBezOczekiwanWSilniku(bool odNowa)
{
    // A batch written again drops what it sent; one that stands has its answers met here at the latest.
    DokonczWTle(!odNowa);
    if (odNowa)
        for (TPulaId& pula : FPuleId)
            pula.Nastepny = 0;
    FPuleOznaczone = false;
}

void TQORPolaczeniePostgres::PorzucKolejkeDoPunktuWSilniku(const QString& punkt)
{
    // Without waiting, what is queued may hold records before this one: only what came behind its savepoint
    // goes, and a savepoint never sent sends neither its rollback nor its release. One the server has holds
    // all that is queued.
    if (CzyBezOczekiwan())
        for (size_t i = FKolejka.size(); i-- > 0;) {
            const auto& p = *FKolejka[i].Polecenie;
            if (QORPolaczeniePostgres_detail::SlowoPolecenia(p) == QORPolaczeniePostgres_detail::slSavepoint &&
                QORPolaczeniePostgres_detail::PunktWKolejce(p) == punkt) {
                FKolejka.erase(FKolejka.begin() + qsizetype(i), FKolejka.end());
                FOdlozonyPunkt.clear();
                FNiewyslanyPunkt = punkt;
                return;
            }
        }
    PorzucKolejkeWSilniku();
}

void TQORPolaczeniePostgres::PorzucKolejkeWSilniku()
{
    FNiewyslanyPunkt = std::exchange(FOdlozonyPunkt, QString());
    FKolejka.clear();
}

QString TQORPolaczeniePostgres::Znacznik(int numer) const
{
    // Asked for each parameter of each write the read buffer follows.
    char tekst[16] = {'$'};
    const char* koniec = std::to_chars(tekst + 1, tekst + sizeof tekst, numer).ptr;
    return QString::fromLatin1(tekst, koniec - tekst);
}

bool TQORPolaczeniePostgres::KolejkaPelna() const
{
    using namespace QORPolaczeniePostgres_detail;
    return FKolejka.size() >= (CzyBezOczekiwan() ? DlugoscKolejkiPartii : DlugoscKolejki);
}

QByteArray TQORPolaczeniePostgres::KluczTypow(const QByteArray& tekst, const std::vector<unsigned>& typy)
{
    // Asked for every merged group of every batch: written in place.
    QByteArray klucz(tekst.size() + 1 + qsizetype(typy.size()) * 11, Qt::Uninitialized);
    char* d = std::copy_n(tekst.constData(), tekst.size(), klucz.data());
    *d++ = '\0';
    for (unsigned t : typy) {
        d = std::to_chars(d, d + 10, t).ptr;
        *d++ = ',';
    }
    klucz.truncate(d - klucz.constData());
    return klucz;
}

void TQORPolaczeniePostgres::Scal(std::vector<TWKolejce>& kolejka)
{
    using namespace QORPolaczeniePostgres_detail;
    // A savepoint released inside the queue stands for nothing the server must know: any failure refuses the
    // batch as a whole, and a rollback to it has already dropped what came behind it. One still open when the
    // queue goes, and the release of one sent before, go, and nothing moves across them.
    std::vector<bool> pomin(kolejka.size(), false);
    std::vector<size_t> otwarte;
    for (size_t i = 0; i < kolejka.size(); ++i) {
        const TMSqlPolecenie& p = *kolejka[i].Polecenie;
        const TSlowo slowo = SlowoPolecenia(p);
        if (slowo == slSavepoint) {
            otwarte.push_back(i);
        } else if (slowo == slRelease) {
            const QString& nazwa = PunktWKolejce(p);
            for (size_t o = otwarte.size(); o-- > 0;) {
                if (PunktWKolejce(*kolejka[otwarte[o]].Polecenie) != nazwa)
                    continue;
                // Those opened inside it end with it.
                for (size_t w = o; w < otwarte.size(); ++w)
                    pomin[otwarte[w]] = true;
                otwarte.resize(o);
                pomin[i] = true;
                break;
            }
        }
    }

    // Whether an insert's rows may go in another order, once a form: the ids known do not change here.
    std::vector<std::pair<const TQORScalanieZapisow::TKsztalt*, bool>> przemienne;
    const auto przemienneWstawienia = [&](const TQORScalanieZapisow::TKsztalt* ksztalt) {
        for (const auto& [k, tak] : przemienne)
            if (k == ksztalt)
                return tak;
        const auto id = FKolumnyId.constFind(ksztalt->Tabela);
        const bool tak = id != FKolumnyId.cend() && (id->isEmpty() || ksztalt->Kolumny.contains(id->toLower()));
        przemienne.emplace_back(ksztalt, tak);
        return tak;
    };
    std::vector<size_t> numery;
    std::vector<TQORScalanieZapisow::TWpis> wpisy;
    numery.reserve(kolejka.size());
    wpisy.reserve(kolejka.size());
    for (size_t i = 0; i < kolejka.size(); ++i) {
        if (pomin[i])
            continue;
        numery.push_back(i);
        wpisy.emplace_back();
        TQORScalanieZapisow::TWpis& w = wpisy.back();
        auto& p = static_cast<QORPolaczeniePostgres_detail::TPolecenie&>(*kolejka[i].Polecenie);
        if (SlowoPolecenia(p) == slSavepoint || SlowoPolecenia(p) == slRelease) {
            w.Bariera = true;
            continue;
        }
        if (!p.ZnanyKsztalt) {
            // An insert's text as the caller wrote it, without the id it would report.
            const QByteArray tekst = p.ZwracaId ? p.Tekst.toUtf8() : p.TekstSerwera;
            auto ksztalt = FKsztalty.constFind(tekst);
            if (ksztalt == FKsztalty.cend())
                ksztalt = FKsztalty.insert(tekst, TQORScalanieZapisow::Rozpoznaj(QString::fromUtf8(tekst)));
            p.Ksztalt = *ksztalt;
            // The text may change while its table is not known yet.
            p.ZnanyKsztalt = p.ZnanyTekstSerwera;
        }
        w.Ksztalt = p.Ksztalt.get();
        if (!w.Ksztalt) {
            if (p.Nazwy.isEmpty()) {
                QSet<QString> nazwy;
                for (const auto& k : TMSqlTekst::Podziel(p.Tekst))
                    if (k.Rodzaj == TMSqlTekst::rsSlowo)
                        nazwy.insert(k.Tekst.toLower());
                    else if (k.Rodzaj == TMSqlTekst::rsNazwa)
                        nazwy.insert(k.Tekst.mid(1, k.Tekst.size() - 2).toLower());
                p.Nazwy = QStringList(nazwy.cbegin(), nazwy.cend());
            }
            w.Tabele = p.Nazwy;
            continue;
        }
        const TParametry& par = *kolejka[i].Parametry;
        w.Scalany = !par.Binarne() && par.Ile() == w.Ksztalt->IleParametrow;
        w.Wartosci = par.WidokWartosci();
        w.Dlugosci = par.WidokDlugosci();
        w.Calkowite = par.Calkowite();
        w.Typy = par.WidokTypow();
        if (w.Ksztalt->Rodzaj == TQORScalanieZapisow::rzWstawienie)
            w.WstawieniaPrzemienne = przemienneWstawienia(w.Ksztalt);
    }
    // Until the foreign keys are known (they come with the first types asked), the types are asked for the
    // statements that would merge were no tables tied, and the plan is made again once they are known; where
    // they cannot be known, any two tables may be tied.
    const auto plan = [&](bool zalozBezPowiazan = false) {
        if (FPowiazania || zalozBezPowiazan)
            return TQORScalanieZapisow::Zaplanuj(wpisy, FPowiazania.value_or(TQORScalanieZapisow::TPowiazania()));
        TQORScalanieZapisow::TPowiazania wszystkie;
        QSet<QString> tabele;
        for (const auto& w : wpisy)
            if (w.Ksztalt)
                tabele.insert(w.Ksztalt->Tabela);
        for (const QString& a : std::as_const(tabele))
            for (const QString& b : std::as_const(tabele))
                wszystkie.insert({a, b});
        return TQORScalanieZapisow::Zaplanuj(wpisy, wszystkie);
    };
    const bool bezPowiazan = !FPowiazania;
    std::vector<std::vector<size_t>> grupy = plan(bezPowiazan);

    // The kinds each merged statement binds: a NULL goes with any kind.
    const auto tekstWpisu = [&](size_t w) {
        const QORPolaczeniePostgres_detail::TPolecenie& p = static_cast<const QORPolaczeniePostgres_detail::TPolecenie&>(*kolejka[numery[w]].Polecenie);
        return p.ZwracaId ? p.Tekst.toUtf8() : p.TekstSerwera;
    };
    const auto typyGrupy = [&](const std::vector<size_t>& grupa) {
        // A NULL is bound without a kind (0), and the values of a place that are not share one (the plan
        // merges no others): a place's kind is that of its first value that is not a NULL, and only a place
        // the first row leaves NULL is looked for further.
        const TQORScalanieZapisow::TWpis& pierwszy = wpisy[grupa.front()];
        std::vector<unsigned> typy(pierwszy.Typy.begin(), pierwszy.Typy.end());
        for (size_t k = 0; k < typy.size(); ++k)
            if (k < pierwszy.Wartosci.size() && !pierwszy.Wartosci[k])
                for (size_t w : grupa)
                    if (k < wpisy[w].Wartosci.size() && wpisy[w].Wartosci[k]) {
                        typy[k] = wpisy[w].Typy[k];
                        break;
                    }
        return typy;
    };
    QList<std::pair<QByteArray, std::vector<unsigned>>> nieznane;
    QSet<QByteArray> pytane;
    // Each merged group's text and kinds (see KluczTypow), once a plan.
    std::vector<QByteArray> kluczeGrup;
    const auto kluczeTypow = [&](bool pytaj) {
        kluczeGrup.assign(grupy.size(), QByteArray());
        for (size_t g = 0; g < grupy.size(); ++g) {
            if (grupy[g].size() < 2)
                continue;
            const QByteArray tekst = tekstWpisu(grupy[g].front());
            const std::vector<unsigned> typy = typyGrupy(grupy[g]);
            kluczeGrup[g] = KluczTypow(tekst, typy);
            if (pytaj && !FTypyParametrow.contains(kluczeGrup[g]) && !pytane.contains(kluczeGrup[g])) {
                pytane.insert(kluczeGrup[g]);
                nieznane.append({tekst, typy});
            }
        }
    };
    kluczeTypow(true);
    if (!nieznane.isEmpty())
        Opisz(nieznane);
    if (bezPowiazan) {
        grupy = plan();
        kluczeTypow(false);
    }

    std::vector<TWKolejce> scalona;
    scalona.reserve(grupy.size());
    for (size_t g = 0; g < grupy.size(); ++g) {
        const std::vector<size_t>& grupa = grupy[g];
        const auto typy = grupa.size() < 2 ? FTypyParametrow.end() : FTypyParametrow.find(kluczeGrup[g]);
        if (typy == FTypyParametrow.end() || typy->Typy.isEmpty()) {
            for (size_t w : grupa)
                scalona.push_back(std::move(kolejka[numery[w]]));
            continue;
        }
        if (!typy->Polecenie) {
            const TWKolejce& pierwszy = kolejka[numery[grupa.front()]];
            auto polecenie = std::make_shared<QORPolaczeniePostgres_detail::TPolecenie>();
            // Named by the first row's text, as a failure reports it: the key holds that text.
            polecenie->Tekst = pierwszy.Polecenie->Tekst;
            polecenie->Slowo = pierwszy.Polecenie->Slowo;
            // Written once for the text and its types: the form comes from the text, the types once for both.
            if (typy->TekstWielu.isEmpty())
                typy->TekstWielu = wpisy[grupa.front()].Ksztalt->TekstWielu(typy->Typy).toUtf8();
            polecenie->TekstSerwera = typy->TekstWielu;
            polecenie->ZnanyTekstSerwera = true;
            polecenie->Trwale = true;
            typy->Polecenie = std::move(polecenie);
        }
        TParametryZPuli tablice = Parametry();
        size_t bajtow = 0;
        for (size_t w : grupa)
            bajtow += kolejka[numery[w]].Parametry->Bajty();
        tablice->UstawTablice(size_t(wpisy[grupa.front()].Ksztalt->IleParametrow), grupa.size(), bajtow,
                              [&](size_t kolumna, size_t wiersz) {
                                  const TQORScalanieZapisow::TWpis& w = wpisy[grupa[wiersz]];
                                  const bool liczba = kolumna < w.Calkowite.size() && w.Calkowite[kolumna];
                                  return std::tuple(w.Wartosci[kolumna], w.Dlugosci[kolumna], liczba);
                              });
        scalona.push_back({typy->Polecenie, std::move(tablice)});
    }
    kolejka = std::move(scalona);
}

void TQORPolaczeniePostgres::ZwolnijScalone()
{
    for (const TTypyTekstu& t : std::as_const(FTypyParametrow))
        if (t.Polecenie)
            ZwolnijWSilniku(*t.Polecenie);
    FTypyParametrow.clear();
}

void TQORPolaczeniePostgres::Opisz(const QList<std::pair<QByteArray, std::vector<unsigned>>>& teksty)
{
    using namespace QORPolaczeniePostgres_detail;
    // Each text is prepared under a name of its own, and the server's catalogue of prepared statements tells
    // its parameters' types by name; the foreign keys are read once a connection. Behind a savepoint: a text
    // the server cannot prepare spoils nothing, and then goes as it is, to fail where it would have.
    DokonczWTle();
    if (PQtransactionStatus(FPolaczenie) != PQTRANS_INTRANS || PQenterPipelineMode(FPolaczenie) != 1)
        return;
    const auto wyslij = [&](const char* sql, int ile = 0, const char* const* wartosci = nullptr) {
        PQsendQueryParams(FPolaczenie, sql, ile, nullptr, wartosci, nullptr, nullptr, 0);
        PoliczPolecenia();
    };
    const bool powiazania = !FPowiazania.has_value();
    wyslij("SAVEPOINT trelvo_opis");
    if (powiazania)
        wyslij("select lower(c.conrelid::regclass::text), lower(c.confrelid::regclass::text) from pg_constraint c "
               "where c.contype = 'f'");
    QByteArrayList nazwy;
    for (const auto& [tekst, typy] : teksty) {
        const QByteArray nazwa = QByteArrayLiteral("trelvo_opis_") + QByteArray::number(++FNumerPolecenia);
        const std::vector<Oid> oidy(typy.cbegin(), typy.cend());
        PQsendPrepare(FPolaczenie, nazwa.constData(), tekst.constData(), int(oidy.size()), oidy.data());
        PoliczPolecenia();
        nazwy.append(nazwa);
    }
    const QByteArray listaNazw = '{' + nazwy.join(',') + '}';
    const char* const parametr[] = {listaNazw.constData()};
    if (!teksty.isEmpty())
        wyslij("select s.name, t.n, t.typ::text from pg_prepared_statements s "
               "cross join lateral unnest(s.parameter_types) with ordinality as t(typ, n) "
               "where s.name = any($1::text[]) order by s.name, t.n",
               1, parametr);
    wyslij("RELEASE SAVEPOINT trelvo_opis");
    PQpipelineSync(FPolaczenie);
    PoliczOczekiwanie(QStringLiteral("[opis] ") + QString::number(teksty.size()));

    std::vector<TWynik> wyniki;
    for (;;) {
        PGresult* r = PQgetResult(FPolaczenie);
        if (!r) {
            if (PQstatus(FPolaczenie) != CONNECTION_OK)
                break;
            continue;
        }
        if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            break;
        }
        wyniki.emplace_back(r);
    }
    PQexitPipelineMode(FPolaczenie);
    // What the server prepared it keeps whatever came after: let go of once no transaction is open.
    FDoZwolnienia.append(nazwy);

    size_t n = 1;
    if (powiazania && n < wyniki.size() && PQresultStatus(wyniki[n].get()) == PGRES_TUPLES_OK) {
        TQORScalanieZapisow::TPowiazania p;
        for (int w = 0; w < PQntuples(wyniki[n].get()); ++w) {
            const QString a = QString::fromUtf8(PQgetvalue(wyniki[n].get(), w, 0));
            const QString b = QString::fromUtf8(PQgetvalue(wyniki[n].get(), w, 1));
            p.insert({a, b});
            p.insert({b, a});
        }
        FPowiazania = std::move(p);
    }
    if (powiazania)
        ++n;
    QHash<QByteArray, QStringList> typyWgNazwy;
    const size_t zapytanie = n + size_t(teksty.size());
    if (!teksty.isEmpty() && zapytanie < wyniki.size() && PQresultStatus(wyniki[zapytanie].get()) == PGRES_TUPLES_OK)
        for (int w = 0; w < PQntuples(wyniki[zapytanie].get()); ++w)
            typyWgNazwy[PQgetvalue(wyniki[zapytanie].get(), w, 0)].append(
                QString::fromUtf8(PQgetvalue(wyniki[zapytanie].get(), w, 2)));
    for (qsizetype t = 0; t < teksty.size(); ++t) {
        QStringList typy = typyWgNazwy.value(nazwy[t]);
        if (typy.size() != qsizetype(teksty[t].second.size()) || typy.contains(QStringLiteral("unknown")))
            typy.clear();
        FTypyParametrow.insert(KluczTypow(teksty[t].first, teksty[t].second), {typy, {}});
    }
    if (PQtransactionStatus(FPolaczenie) == PQTRANS_INERROR) {
        PQclear(PQexec(FPolaczenie, "ROLLBACK TO SAVEPOINT trelvo_opis"));
        PQclear(PQexec(FPolaczenie, "RELEASE SAVEPOINT trelvo_opis"));
        PoliczPolecenia(2);
        PoliczOczekiwanie(QStringLiteral("ROLLBACK TO SAVEPOINT"));
        PoliczOczekiwanie(QStringLiteral("RELEASE SAVEPOINT"));
    }
}
