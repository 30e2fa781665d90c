#include "platform/qordb/QORPolaczenieSQLite.h"
#include "platform/qordb/QORPorownanieNIP.h"
#include "platform/qordb/QORPorownanieTekstow.h"

#include "platform/korvel/Currency.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlDataSilnika.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlNagranie.h"
#include "platform/korvel/MSqlTekst.h"
#include "platform/korvel/MSqlUtf8.h"
#include "platform/korvel/PlikiOtwartychBaz.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaZajeta.h"
#include "platform/qordb/QORBladSilnika.h"
#include "platform/qordb/QORBledySilnika.h"
#include "platform/qordb/QORDialekt.h"
#include "platform/qordb/QORExceptionBase.h"
#include "platform/qordb/QORKolejkaPiszacych.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>
#include <optional>
#include <sqlite3.h>
#include <utility>
#include <vector>

namespace QORPolaczenieSQLite_detail
{

[[noreturn]] void Blad(sqlite3* baza, const QString& sql)
{
    const bool przerwana = TQORKolejkaPiszacych::CzyCzekaniePrzerwane();
    if ((sqlite3_errcode(baza) & 0xff) == SQLITE_BUSY)
        throw EQORBazaZajeta(QString::fromUtf8(sqlite3_db_filename(baza, "main")), przerwana, sql);
    const QString komunikat = QString::fromUtf8(sqlite3_errmsg(baza));
    const char* plik = sqlite3_db_filename(baza, "main");
    const int kod = sqlite3_extended_errcode(baza);
    const QString sciezka = plik ? QString::fromUtf8(plik) : QString();
    const QString opis = TQORBledySilnika::SQLite(kod, sciezka, komunikat);
    const int rodzaj = kod & 0xff;
    throw EQORBladSilnika::ZPoleceniem(QStringLiteral("Błąd bazy danych: %1").arg(opis.isEmpty() ? komunikat : opis),
                                       sql, TQORBledySilnika::SQLite(kod, sciezka, QString()),
                                       rodzaj == SQLITE_CANTOPEN || rodzaj == SQLITE_NOTADB);
}

TMFieldType TypZDeklaracji(const char* deklaracja)
{
    if (!deklaracja)
        return ftUnknown;
    const QString d = QString::fromUtf8(deklaracja).toUpper();
    if (d.contains(QLatin1String("BOOL")))
        return ftBoolean;
    if (d.contains(QLatin1String("INT")))
        return ftInteger;
    if (d.contains(QLatin1String("NUMERIC")) || d.contains(QLatin1String("DECIMAL")))
        return ftCurrency;
    if (d.contains(QLatin1String("REAL")) || d.contains(QLatin1String("FLOA")) ||
        d.contains(QLatin1String("DOUB")))
        return ftFloat;
    if (d.contains(QLatin1String("TIME")) || d.contains(QLatin1String("DATE")))
        return ftDateTime;
    if (d.contains(QLatin1String("BLOB")) || d.contains(QLatin1String("BYTEA")))
        return ftBlob;
    return ftString;
}

TMFieldType TypZKlasy(int klasa)
{
    switch (klasa) {
    case SQLITE_INTEGER:
        return ftInteger;
    case SQLITE_FLOAT:
        return ftFloat;
    case SQLITE_TEXT:
        return ftString;
    case SQLITE_BLOB:
        return ftBlob;
    default:
        return ftUnknown;
    }
}

QString Tekst(sqlite3_value* v)
{
    // The text first: the byte count is that of the text form.
    const auto* tekst = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return TxTools::TekstZUtf8(QByteArrayView(tekst, sqlite3_value_bytes(v)));
}

QVariant Wartosc(sqlite3_stmt* polecenie, int kolumna)
{
    switch (sqlite3_column_type(polecenie, kolumna)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(polecenie, kolumna));
    case SQLITE_FLOAT:
        return sqlite3_column_double(polecenie, kolumna);
    case SQLITE_TEXT: {
        const auto* tekst = reinterpret_cast<const char*>(sqlite3_column_text(polecenie, kolumna));
        return TxTools::TekstZUtf8(QByteArrayView(tekst, sqlite3_column_bytes(polecenie, kolumna)));
    }
    case SQLITE_BLOB: {
        const auto* dane = static_cast<const char*>(sqlite3_column_blob(polecenie, kolumna));
        return QByteArray(dane, sqlite3_column_bytes(polecenie, kolumna));
    }
    default:
        return {};
    }
}

// Brings a stored value into the canonical form of its declared kind; a text
// that does not fit the kind (a broken row) stays text rather than turn into 0.
QVariant DoDeklaracji(const QVariant& v, TMFieldType typ)
{
    if (!v.isValid() || typ == ftUnknown || typ == ftString || typ == ftBlob)
        return v;
    if (v.typeId() == QMetaType::QString) {
        // A number past an amount's range is kept as such (TLiczbaPozaZakresem), a text that is no number as
        // the text it is.
        if (typ == ftCurrency && !Currency::FromString(v.toString()) && !TxfTools::TryFromString(v.toString()))
            return v;
        const QVariant wynik = TMField::DoTypuOdczytanej(v, typ);
        if (wynik.typeId() == QMetaType::QString)
            return v;
        return wynik;
    }
    return TMField::DoTypuOdczytanej(v, typ);
}

// A date stored as text, in its declared kind. Reading one is a parse and a conversion to local time; the
// change stamps of the rows an import writes within one second are one text, and a document row's three
// dates repeat from row to row, so the last few read are kept, each text in place beside its value: a text
// longer than the engine's own form is read anew every time.
QVariant DataZTekstu(sqlite3_value* v)
{
    struct TOstatnia {
        std::array<char, 24> Tekst;
        int Dlugosc = -1;
        QVariant Wynik;
    };
    thread_local std::array<TOstatnia, 4> ostatnie;
    thread_local size_t kolejna = 0;
    const auto* tekst = reinterpret_cast<const char*>(sqlite3_value_text(v));
    const QByteArrayView bajty(tekst, sqlite3_value_bytes(v));
    for (const TOstatnia& o : ostatnie)
        if (o.Dlugosc == bajty.size() &&
            (o.Dlugosc == 0 || std::memcmp(o.Tekst.data(), bajty.data(), size_t(o.Dlugosc)) == 0))
            return o.Wynik;
    QVariant wynik;
    if (auto moment = MSqlDataSilnika(bajty))
        wynik = *moment;
    else
        wynik = DoDeklaracji(QString::fromUtf8(bajty), ftDateTime);
    if (bajty.size() <= qsizetype(sizeof(TOstatnia::Tekst))) {
        TOstatnia& o = ostatnie[kolejna];
        kolejna = (kolejna + 1) % ostatnie.size();
        if (!bajty.isEmpty())
            std::memcpy(o.Tekst.data(), bajty.data(), size_t(bajty.size()));
        o.Dlugosc = int(bajty.size());
        o.Wynik = wynik;
    }
    return wynik;
}

// A variant of a plain value it holds in its own room (a whole number, a fraction, an amount), made as the
// library makes it, in place and without the library's call: a goods row holds dozens of amounts, and the
// program's own type took the general making, or a copy of a variant made once.
template <typename T> QVariant Prosta(T wartosc)
{
    static_assert(QVariant::Private::CanUseInternalSpace<T> && std::is_trivially_copyable_v<T>);
    QVariant wynik;
    QVariant::Private& d = wynik.data_ptr();
    d = QVariant::Private(QMetaType::fromType<T>());
    new (&d.data.data) T(wartosc);
    return wynik;
}

QVariant Kwota(Currency kwota)
{
    return Prosta(kwota);
}

// A text cell made in its place: the text read is moved into the cell's own room, where QVariant's
// constructor would take a second reference to it and the text read would then let its own go. `stary`, the
// text the cell held (see MSqlTekstKomorki), is let go before the cell is made; nullptr when it held none.
static_assert(QVariant::Private::CanUseInternalSpace<QString>);
void TekstWKomorce(QVariant* komorka, sqlite3_value* v, QString*& stary)
{
    // The text first: the byte count is that of the text form.
    const auto* tekst = reinterpret_cast<const char*>(sqlite3_value_text(v));
    QString wartosc = MSqlTekstKomorki(QByteArrayView(tekst, sqlite3_value_bytes(v)), stary);
    if (stary) {
        std::destroy_at(stary);
        stary = nullptr;
    }
    QVariant::Private& d = (new (komorka) QVariant())->data_ptr();
    d = QVariant::Private(QMetaType::fromType<QString>());
    new (&d.data.data) QString(std::move(wartosc));
}

// A cell in the canonical form of its declared kind, `v` its value of class `klasa`. Most cells are stored in
// that kind already (whole numbers, texts) and are taken as they are; the others are read, then brought into
// the kind. The value is the engine's unprotected kind, safe to read while the connection is locked, as it is
// for a cursor's whole life.
QVariant Komorka(sqlite3_stmt* polecenie, int kolumna, sqlite3_value* v, int klasa, TMFieldType typ)
{
    switch (klasa) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        if (typ == ftInteger || typ == ftUnknown)
            return Prosta(qlonglong(sqlite3_value_int64(v)));
        // Amounts are mostly whole and stored as such; a goods row holds dozens of them. One past the
        // fixed-point range another program stored is read the general way (DoDeklaracji), which keeps it.
        if (typ == ftCurrency && Currency::CzyCalkowitaWZakresie(sqlite3_value_int64(v)))
            return Kwota(Currency::FromInt(sqlite3_value_int64(v)));
        break;
    case SQLITE_FLOAT:
        if (typ == ftCurrency && Currency::CzyWZakresie(sqlite3_value_double(v)))
            return Kwota(Currency::FromDouble(sqlite3_value_double(v)));
        if (typ == ftFloat)
            return Prosta(sqlite3_value_double(v));
        break;
    case SQLITE_TEXT:
        // A text in a text kind is made in its cell by the cursor (TekstWKomorce).
        if (typ == ftDateTime)
            return DataZTekstu(v);
        break;
    default:
        break;
    }
    return DoDeklaracji(Wartosc(polecenie, kolumna), typ);
}

// A prepared statement; kept ones are prepared for long use. The names and
// declared kinds of its columns are read once.
class TPolecenie : public TMSqlPolecenie
{
public:
    TPolecenie() = default;
    ~TPolecenie() override { sqlite3_finalize(FPolecenie); }
    TPolecenie(const TPolecenie&) = delete;
    TPolecenie& operator=(const TPolecenie&) = delete;

    sqlite3_stmt* Przygotowane(sqlite3* baza)
    {
        if (!FPolecenie) [[unlikely]]
            PrzygotujPierwszy(baza);
        return FPolecenie;
    }

    // How many parameters its text names, read once: every compilation of the text names as many.
    int IleParametrow() const { return FIleParametrow; }

    // A write whose condition names a column a partial index is limited by (Notatki by Kolejnosc, Zmiana
    // by Akcja) is compiled anew on every run by the engine: it weighs the partial index against the bound
    // value, and any new binding of that parameter throws the compiled form away. Compiling costs more than
    // the run, and a write of one goods item's row is served by the index of its key whatever the value, so
    // a write seen compiled anew on two runs is compiled once more without the value in view and kept so.
    // Such a form reports a change of the schema instead of following it: Krok compiles it again then.
    void PoUruchomieniu()
    {
        if (FBezWartosci || !Zmienia || !FPolecenie)
            return;
        const int ponownie = sqlite3_stmt_status(FPolecenie, SQLITE_STMTSTATUS_REPREPARE, 0);
        if (ponownie > FPonownie + 1 || (ponownie > FPonownie && FPonowniePoprzednio)) {
            sqlite3_finalize(FPolecenie);
            FPolecenie = nullptr;
            FBezWartosci = true;
        } else {
            FPonowniePoprzednio = ponownie > FPonownie;
            FPonownie = ponownie;
        }
    }

    bool BezWartosci() const { return FBezWartosci; }

    // After a change of the schema: the statement compiled again against it.
    sqlite3_stmt* Odnow(sqlite3* baza)
    {
        sqlite3_finalize(FPolecenie);
        FPolecenie = nullptr;
        Przygotuj(baza);
        return FPolecenie;
    }

    QStringList Nazwy;
    QList<TMFieldType> TypyDeklarowane;
    // The kinds of the last cursor whose columns without a declared kind took the kinds of its first row's
    // values, and which columns those were (see TKursor).
    QList<TMFieldType> TypyZgadniete;
    QList<bool> Zgadniete;
    // The columns without a declared kind, in their order.
    std::vector<int> BezDeklaracji;
    // Whether it writes rows, so that a run reports how many it changed.
    bool Zmienia = false;
    // Whether it may begin or end a transaction when it goes through (a begin, a commit, a savepoint, a
    // pragma...): a read or a write of rows ends one only by failing.
    bool Steruje = true;
    // Whether an insert reports its new id; unknown until its first row.
    std::optional<bool> ZId;
    // The texts of its last run in UTF-8, one after another, bound without a copy. They stay bound after the
    // run: the engine reads a binding only when stepping, and every run binds all its values before its first
    // step, so unbinding them after each run (a walk over all the parameters) bought nothing. Bindings that
    // would point into this room while it moves are dropped first (see TUruchomienie).
    std::vector<char> Teksty;
    // Whether texts of the last run are still bound to it.
    bool TekstyZwiazane = false;
    // What each parameter holds bound from an earlier run where its kind and bits tell the value alone (a
    // null, a number, an empty text): a record's statements bind the same nulls, zeros and empty texts run
    // after run, and a value bound again as it is bound already is not handed over once more, which costs
    // the engine more than the comparison. A value bound as it was never changes a plan the engine made
    // from the values it saw. Forgotten wherever the bindings go.
    struct TZwiazana {
        enum TRodzaj : quint8 { Nieznana, Null, Calkowita, Rzeczywista, PustyTekst };
        TRodzaj Rodzaj = Nieznana;
        quint64 Bity = 0;
        bool operator==(const TZwiazana&) const = default;
    };
    std::vector<TZwiazana> Zwiazane;
    // Lets go of every binding.
    void Odwiaz()
    {
        sqlite3_clear_bindings(FPolecenie);
        TekstyZwiazane = false;
        std::fill(Zwiazane.begin(), Zwiazane.end(), TZwiazana{});
    }

private:
    void PrzygotujPierwszy(sqlite3* baza)
    {
        Przygotuj(baza);
        // A form compiled again without values keeps the columns read at the first.
        if (FIleParametrow >= 0)
            return;
        for (int k = 0; k < sqlite3_column_count(FPolecenie); ++k) {
            Nazwy.append(QString::fromUtf8(sqlite3_column_name(FPolecenie, k)));
            TypyDeklarowane.append(TypZDeklaracji(sqlite3_column_decltype(FPolecenie, k)));
            if (TypyDeklarowane.back() == ftUnknown)
                BezDeklaracji.push_back(k);
        }
        Zmienia = Slowo == QLatin1String("insert") || Slowo == QLatin1String("replace") ||
                  Slowo == QLatin1String("update") || Slowo == QLatin1String("delete");
        Steruje = !Zmienia && Slowo != QLatin1String("select") && Slowo != QLatin1String("with");
        FIleParametrow = sqlite3_bind_parameter_count(FPolecenie);
    }

    void Przygotuj(sqlite3* baza)
    {
        const QByteArray tekst = Tekst.toUtf8();
        const int wynik =
            FBezWartosci ? sqlite3_prepare(baza, tekst.constData(), int(tekst.size()), &FPolecenie, nullptr)
                         : sqlite3_prepare_v3(baza, tekst.constData(), int(tekst.size()),
                                              Trwale ? SQLITE_PREPARE_PERSISTENT : 0, &FPolecenie, nullptr);
        TQORKolejkaPiszacych::PoWywolaniu();
        if (wynik != SQLITE_OK) {
            sqlite3_finalize(FPolecenie);
            FPolecenie = nullptr;
            Blad(baza, Tekst);
        }
        // A statement compiled anew holds no bindings.
        Zwiazane.assign(size_t(sqlite3_bind_parameter_count(FPolecenie)), TZwiazana{});
    }

    sqlite3_stmt* FPolecenie = nullptr;
    int FIleParametrow = -1;
    bool FBezWartosci = false;
    // The engine's count of its compilations after the last run, and whether that run added one.
    int FPonownie = 0;
    bool FPonowniePoprzednio = false;
};

// One run of a statement: binds the values and leaves the statement reset
// and unbound whatever happens to the caller. Texts are bound without a copy,
// so their bytes live here for as long as the run.
class TUruchomienie
{
public:
    // With `nagranie`, the statement and its values go into it as they are bound.
    TUruchomienie(TQORPolaczenieSQLite& polaczenie, sqlite3* baza, TPolecenie& polecenie,
                  const TMSqlWartosci& wartosci, TMSqlNagranie* nagranie = nullptr)
        : FPolaczenie(polaczenie), FBaza(baza), FSql(polecenie.Tekst), FP(polecenie), FWartosci(&wartosci),
          FPolecenie(polecenie.Przygotowane(baza)), FNagranie(nagranie)
    {
        // A run of fewer values than parameters leaves the rest unbound, as it always did: the last run's
        // texts would otherwise stay bound to them.
        if (FP.TekstyZwiazane && FWartosci->size() < FP.IleParametrow())
            FP.Odwiaz();
        // Never without data: an empty text bound from a null pointer would be bound as null.
        if (FP.Teksty.empty()) [[unlikely]]
            FP.Teksty.resize(1);
        WiazWszystkie();
    }
    ~TUruchomienie()
    {
        sqlite3_reset(FPolecenie);
        // Numbers hold nothing of ours, and texts lie in the statement's own room; texts and blobs of the
        // buffers going now must not stay bound.
        if (!FBufory.isEmpty() || FP.Teksty.size() > NajwiekszeMiejsce)
            FP.Odwiaz();
        if (FP.Teksty.size() > NajwiekszeMiejsce)
            std::vector<char>(1).swap(FP.Teksty);
        FP.PoUruchomieniu();
    }
    TUruchomienie(const TUruchomienie&) = delete;
    TUruchomienie& operator=(const TUruchomienie&) = delete;
    sqlite3_stmt* Get() const { return FPolecenie; }
    // True for a row, false at the end.
    bool Krok()
    {
        int wynik = sqlite3_step(FPolecenie);
        TQORKolejkaPiszacych::PoWywolaniu();
        if (wynik != SQLITE_ROW && wynik != SQLITE_DONE && FP.BezWartosci()) {
            // That form tells its failure only when reset. A change of the schema shows at its first step,
            // before it has done anything: it is compiled again and run with the same values.
            for (int proba = 0; proba < 25 && FWartosci; ++proba) {
                wynik = sqlite3_reset(FPolecenie);
                if ((wynik & 0xff) != SQLITE_SCHEMA)
                    break;
                FPolecenie = FP.Odnow(FBaza);
                WiazWszystkie();
                wynik = sqlite3_step(FPolecenie);
                TQORKolejkaPiszacych::PoWywolaniu();
                if (wynik == SQLITE_ROW || wynik == SQLITE_DONE)
                    break;
            }
            if (wynik != SQLITE_ROW && wynik != SQLITE_DONE)
                sqlite3_reset(FPolecenie);
        }
        FWartosci = nullptr;
        const bool udany = wynik == SQLITE_ROW || wynik == SQLITE_DONE;
        if (!udany || FP.Steruje)
            FPolaczenie.OglosWTransakcji(!sqlite3_get_autocommit(FBaza));
        if (!udany)
            Blad(FBaza, FSql);
        return wynik == SQLITE_ROW;
    }

private:
    void WiazWszystkie()
    {
        FUzyte = 0;
        if (!FBufory.isEmpty())
            FBufory.clear();
        // A recording takes the bytes the engine is given, converted once for both; a form compiled again
        // and bound once more is the same statement, not recorded twice.
        if (FNagranie)
            FNagranie->Polecenie(FSql, int(FWartosci->size()));
        int i = 0;
        // Where the room had to grow, the values before the one that found none are bound again from the
        // first, recorded only once: the recording waits until that value comes again. The room may grow
        // more than once (a date written as text finds none after the texts were counted), each time past
        // the values recorded so far.
        TMSqlNagranie* odlozone = nullptr;
        int wznowienie = -1;
        try {
            for (; i < FWartosci->size(); ++i) {
                if (i == wznowienie) [[unlikely]]
                    FNagranie = odlozone;
                if (!Wiaz(i + 1, *(*FWartosci)[i])) [[unlikely]] {
                    Poszerz();
                    if (FNagranie) {
                        odlozone = std::exchange(FNagranie, nullptr);
                        wznowienie = i;
                    }
                    i = -1;
                }
            }
        } catch (...) {
            // Met while binding again values already recorded: the recording goes on where it waited.
            if (wznowienie > i) {
                FNagranie = odlozone;
                i = wznowienie - 1;
            }
            // The recording's entry still holds as many values as it announced.
            if (FNagranie)
                for (++i; i < FWartosci->size(); ++i)
                    FNagranie->Null();
            FNagranie = nullptr;
            FP.Odwiaz();
            throw;
        }
        FNagranie = nullptr;
    }

    // The statement's room for texts is too small for this run's: made large enough for all its texts. The
    // values bound into the old room are let go of, the last run's too, and are bound again into the new one.
    // The room only grows, so this is seldom.
    void Poszerz()
    {
        // Each text as many bytes as its UTF-8 takes (see MiejsceTekstu): three a unit, what a text of any
        // characters may take, would leave a long text of one-byte characters a room of three times its size.
        size_t miejsce = 0;
        const QtPrivate::QMetaTypeInterface* const tekst = QMetaType::fromType<QString>().iface();
        for (const QVariant* v : *FWartosci) {
            const QVariant::Private& d = v->data_ptr();
            if (d.typeInterface() == tekst && !d.is_null)
                miejsce += MiejsceTekstu(*static_cast<const QString*>(v->constData()));
            else if (!d.is_null)
                miejsce += MiejsceWartosci;
        }
        // No binding may point into the room while it moves.
        FP.Odwiaz();
        // At least twice as large: a run of a record's write takes the room again and again.
        FP.Teksty.resize(std::max(miejsce, 2 * FP.Teksty.size()));
        FUzyte = 0;
        FBufory.clear();
    }

    // False where a text finds no room left in the statement's room for texts (see Poszerz), nothing bound.
    bool Wiaz(int numer, const QVariant& v)
    {
        // The kinds the parameters hold nearly always are told by the
        // value's type alone and read in place; the rest take the general way.
        const QVariant::Private& d = v.data_ptr();
        const QtPrivate::QMetaTypeInterface* typ = d.typeInterface();
        int wynik = SQLITE_OK;
        if (d.is_null || !typ)
            wynik = WiazNull(numer);
        else if (typ == QMetaType::fromType<qlonglong>().iface())
            wynik = WiazCalkowita(numer, *static_cast<const qlonglong*>(v.constData()));
        else if (typ == QMetaType::fromType<QString>().iface())
            wynik = WiazTekst(numer, *static_cast<const QString*>(v.constData()));
        else if (typ == QMetaType::fromType<Currency>().iface())
            wynik = WiazRzeczywista(numer, static_cast<const Currency*>(v.constData())->ToDouble());
        else if (typ == QMetaType::fromType<int>().iface())
            wynik = WiazCalkowita(numer, *static_cast<const int*>(v.constData()));
        else if (typ == QMetaType::fromType<double>().iface())
            wynik = WiazRzeczywista(numer, *static_cast<const double*>(v.constData()));
        else
            wynik = WiazInne(numer, v);
        if (wynik != SQLITE_OK) [[unlikely]] {
            if (wynik == BrakMiejsca)
                return false;
            Blad(FBaza, FSql);
        }
        return true;
    }
    // Not one of the engine's codes, which are never negative.
    static constexpr int BrakMiejsca = -1;
    // The room another value may take written as text (a date's "YYYY-MM-DD HH:MM:SS.fff").
    static constexpr size_t MiejsceWartosci = 64;
    // A room grown past this for a long text is let go of after its run: the statement stays for the
    // records after it, whose texts are short.
    static constexpr size_t NajwiekszeMiejsce = size_t(1) << 20;

    // The bytes MSqlUtf8BezNul may write of a text at most: its UTF-8, a NUL counted as the one byte it would
    // take were it kept, and the sixteen bytes its widest store may reach past the last one it keeps.
    static size_t MiejsceTekstu(const QString& tekst)
    {
        const char16_t* z = reinterpret_cast<const char16_t*>(tekst.constData());
        const char16_t* const koniec = z + tekst.size();
        size_t bajty = 16;
        for (; z != koniec; ++z)
            bajty += *z < 0x80 ? 1 : *z < 0x800 || QChar::isSurrogate(*z) ? 2 : 3;
        return bajty;
    }

    // Whether the parameter holds `wartosc` bound already (see TPolecenie::Zwiazane); else it is taken to
    // hold it from now on, as the caller binds it (a failed binding lets go of them all).
    bool Zwiazana(int numer, TPolecenie::TZwiazana wartosc)
    {
        if (size_t(numer - 1) >= FP.Zwiazane.size()) [[unlikely]]
            return false;
        TPolecenie::TZwiazana& zwiazana = FP.Zwiazane[size_t(numer - 1)];
        if (wartosc.Rodzaj != TPolecenie::TZwiazana::Nieznana && zwiazana == wartosc)
            return true;
        zwiazana = wartosc;
        return false;
    }

    int WiazNull(int numer)
    {
        if (FNagranie)
            FNagranie->Null();
        if (Zwiazana(numer, {TPolecenie::TZwiazana::Null}))
            return SQLITE_OK;
        return sqlite3_bind_null(FPolecenie, numer);
    }
    int WiazCalkowita(int numer, qint64 wartosc)
    {
        if (FNagranie)
            FNagranie->Calkowita(wartosc);
        if (Zwiazana(numer, {TPolecenie::TZwiazana::Calkowita, quint64(wartosc)}))
            return SQLITE_OK;
        return sqlite3_bind_int64(FPolecenie, numer, wartosc);
    }
    int WiazRzeczywista(int numer, double wartosc)
    {
        if (FNagranie)
            FNagranie->Rzeczywista(wartosc);
        if (Zwiazana(numer, {TPolecenie::TZwiazana::Rzeczywista, std::bit_cast<quint64>(wartosc)}))
            return SQLITE_OK;
        return sqlite3_bind_double(FPolecenie, numer, wartosc);
    }
    int WiazBajty(int numer, const char* dane, int dlugosc, bool blob)
    {
        if (FNagranie)
            FNagranie->Tekst(dane, dlugosc, blob ? TMSqlNagranie::rnBajty : TMSqlNagranie::rnTekst);
        // Not told by its kind and bits: bound anew at every run.
        Zwiazana(numer, {});
        return blob ? sqlite3_bind_blob(FPolecenie, numer, dane, dlugosc, SQLITE_STATIC)
                    : sqlite3_bind_text(FPolecenie, numer, dane, dlugosc, SQLITE_STATIC);
    }

    // Texts are bound as UTF-8 written straight into the statement's room, their NUL characters left out
    // (no text column keeps one). A text that is no proper UTF-16 is converted as every other value is.
    int WiazTekst(int numer, const QString& wartosc)
    {
        char* const tekst = FP.Teksty.data() + FUzyte;
        // Most of a record's texts are empty. One bound at an earlier run still points into the room, which
        // stays where it is while any binding points into it (see Poszerz), and none of its bytes is read.
        if (wartosc.isEmpty()) {
            if (FNagranie)
                FNagranie->Tekst(tekst, 0);
            if (Zwiazana(numer, {TPolecenie::TZwiazana::PustyTekst}))
                return SQLITE_OK;
            FP.TekstyZwiazane = true;
            return sqlite3_bind_text(FPolecenie, numer, tekst, 0, SQLITE_STATIC);
        }
        // Room for three bytes a unit, as MSqlUtf8BezNul may write, or for what this text writes.
        if (const size_t wolne = FP.Teksty.size() - size_t(FUzyte);
            3 * size_t(wartosc.size()) > wolne && MiejsceTekstu(wartosc) > wolne) [[unlikely]]
            return BrakMiejsca;
        FP.TekstyZwiazane = true;
        if (const char* koniec = MSqlUtf8BezNul(wartosc, tekst)) {
            const qsizetype dlugosc = koniec - tekst;
            FUzyte += dlugosc;
            return WiazBajty(numer, tekst, int(dlugosc), false);
        }
        const QByteArray& inny = FBufory.emplace_back(TMSqlPolaczenie::TekstParametru(wartosc).toUtf8());
        return WiazBajty(numer, inny.constData(), int(inny.size()), false);
    }

    int WiazInne(int numer, const QVariant& v)
    {
        if (TMField::CzyNull(v))
            return WiazNull(numer);
        switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Bool:
            return WiazCalkowita(numer, v.toLongLong());
        case QMetaType::Double:
            return WiazRzeczywista(numer, v.toDouble());
        case QMetaType::QByteArray: {
            const QByteArray& dane = FBufory.emplace_back(v.toByteArray());
            return WiazBajty(numer, dane.constData(), int(dane.size()), true);
        }
        default:
            // Into the statement's room as a text is (a date, at every run of a record's write): bytes kept
            // apart would let go of every binding after the run (see ~TUruchomienie).
            return WiazTekst(numer, TMSqlPolaczenie::TekstParametru(v));
        }
    }

    TQORPolaczenieSQLite& FPolaczenie;
    sqlite3* FBaza;
    const QString& FSql;
    TPolecenie& FP;
    // The values, until the first step: a form compiled again is bound with them once more.
    const TMSqlWartosci* FWartosci;
    sqlite3_stmt* FPolecenie;
    // FUzyte bytes of the statement's room for texts are this run's.
    qsizetype FUzyte = 0;
    QVarLengthArray<QByteArray, 2> FBufory;
    // Until the values are bound the first time.
    TMSqlNagranie* FNagranie;
};

class TKursor : public TMSqlKursor
{
public:
    TKursor(TQORPolaczenieSQLite& polaczenie, sqlite3* baza, std::shared_ptr<TPolecenie> polecenie,
            const TMSqlWartosci& wartosci, TMSqlNagranie* nagranie)
        : FPolecenie(std::move(polecenie)), FUruchomienie(polaczenie, baza, *FPolecenie, wartosci, nagranie)
    {
        // The first row is read at once: columns without a declared kind
        // (expressions) take the kind of their first value.
        FJestWiersz = FUruchomienie.Krok();
        FPolecenie->WUzyciu = true;
        FTypy = FPolecenie->TypyDeklarowane;
        if (FJestWiersz)
            ZgadnijTypy();
    }
    ~TKursor() override { FPolecenie->WUzyciu = false; }
    int GetLiczbaKolumn() const override { return int(FTypy.size()); }
    QString GetNazwaKolumny(int k) const override { return FPolecenie->Nazwy.value(k); }
    TMFieldType GetTypKolumny(int k) const override { return FTypy.value(k, ftUnknown); }
    const QStringList* GetNazwyKolumn() const override { return &FPolecenie->Nazwy; }
    // The statement's kinds, or those its last cursor guessed, shared (see ZgadnijTypy).
    const QList<TMFieldType>* GetTypyKolumn() const override { return &FTypy; }
    bool GetWierszWRodzajach() const override { return FWRodzajach; }
    bool Nastepny(QVariantList& wiersz) override
    {
        if (FPierwszy)
            FPierwszy = false;
        else if (FJestWiersz)
            FJestWiersz = FUruchomienie.Krok();
        if (!FJestWiersz)
            return false;
        // Read through a const view, so that the kinds shared with the statement are not copied for a row.
        const QList<TMFieldType>& typy = FTypy;
        const qsizetype ile = typy.size();
        // A row read into a list that no one else holds keeps its array, cut or grown to the row's size: each
        // cell is made anew in its place, the old one let go first only where it holds something to release
        // (numbers and empty cells hold nothing). A list held elsewhere too is emptied into an array of its
        // own first.
        if (!wiersz.isDetached())
            wiersz.clear();
        if (wiersz.size() != ile)
            wiersz.resize(ile);
        QVariant* const komorki = wiersz.data();
        sqlite3_stmt* const polecenie = FUruchomienie.Get();
        const bool* const zgadniete = FZgadniete.constData();
        const QtPrivate::QMetaTypeInterface* const tekstowy = QMetaType::fromType<QString>().iface();
        const qsizetype ileZgadnietych = FZgadniete.size();
        int k = 0;
        // The text the cell being made held, kept until the cell is made (see MSqlTekstKomorki).
        QString* stary = nullptr;
        // Told by the ways below that make a cell in its column's kind; the others look at what they made.
        bool wRodzajach = true;
        try {
            for (; k < ile; ++k) {
                QVariant* const komorka = komorki + k;
                {
                    QVariant::Private& d = komorka->data_ptr();
                    const QtPrivate::QMetaTypeInterface* const typ = d.typeInterface();
                    // A text, most of what the cells held, waits for the cell's new value, and is then let go
                    // in place, without the general call.
                    if (typ == tekstowy && !d.is_shared)
                        stary = reinterpret_cast<QString*>(&d.data.data);
                    else if (d.is_shared || (typ && typ->dtor))
                        std::destroy_at(komorka);
                }
                // The cell's value is fetched once for its class and content: the column calls would each
                // look it up again.
                sqlite3_value* const v = sqlite3_column_value(polecenie, k);
                const int klasa = sqlite3_value_type(v);
                const TMFieldType typ = typy[k];
                if (klasa == SQLITE_TEXT && (typ == ftString || typ == ftUnknown || typ == ftBlob)) {
                    TekstWKomorce(komorka, v, stary);
                    wRodzajach = wRodzajach && typ != ftBlob;
                    continue;
                }
                if (stary) {
                    std::destroy_at(stary);
                    stary = nullptr;
                }
                if (klasa == SQLITE_NULL)
                    new (komorka) QVariant();
                else if (klasa == SQLITE_INTEGER && (typ == ftInteger || typ == ftUnknown))
                    new (komorka) QVariant(Prosta(qlonglong(sqlite3_value_int64(v))));
                // An expression's kind is guessed from its first row: a whole first amount must not cut the
                // later fractions, which go on as they are for the data set to widen the field.
                else if (klasa == SQLITE_FLOAT && typ == ftInteger && k < ileZgadnietych && zgadniete[k]) {
                    new (komorka) QVariant(Prosta(sqlite3_value_double(v)));
                    wRodzajach = false;
                } else {
                    new (komorka) QVariant(Komorka(polecenie, k, v, klasa, typ));
                    wRodzajach = wRodzajach && (typ == ftUnknown || TMField::BezZmianyWTypie(*komorka, typ));
                }
            }
            FWRodzajach = wRodzajach;
        } catch (...) {
            FWRodzajach = false;
            // The cell that failed holds nothing made: an empty one keeps the list whole.
            if (stary)
                std::destroy_at(stary);
            new (komorki + k) QVariant();
            throw;
        }
        return true;
    }

private:
    void ZgadnijTypy()
    {
        TPolecenie& p = *FPolecenie;
        // Only the columns without a declared kind, listed once a statement, are looked at: most statements
        // read table columns alone, and a look-up run for every record walked all its columns each time.
        const std::vector<int>& bezDeklaracji = p.BezDeklaracji;
        if (bezDeklaracji.empty())
            return;
        sqlite3_stmt* const polecenie = FUruchomienie.Get();
        // The kinds guessed for the statement's last cursor serve again where the first row's values are of
        // the same classes: a look-up run for every record then makes no lists of its own.
        bool jakOstatnio = p.TypyZgadniete.size() == p.TypyDeklarowane.size();
        for (auto k = bezDeklaracji.begin(); jakOstatnio && k != bezDeklaracji.end(); ++k)
            jakOstatnio = p.TypyZgadniete[*k] == TypZKlasy(sqlite3_column_type(polecenie, *k));
        if (jakOstatnio) {
            FTypy = p.TypyZgadniete;
            FZgadniete = p.Zgadniete;
            return;
        }
        FZgadniete.resize(FTypy.size());
        for (int k : bezDeklaracji) {
            FTypy[k] = TypZKlasy(sqlite3_column_type(polecenie, k));
            FZgadniete[k] = true;
        }
        p.TypyZgadniete = FTypy;
        p.Zgadniete = FZgadniete;
    }

    std::shared_ptr<TPolecenie> FPolecenie;
    TUruchomienie FUruchomienie;
    QList<TMFieldType> FTypy;
    // The columns whose kind came from the first row.
    QList<bool> FZgadniete;
    bool FWRodzajach = false;
    bool FJestWiersz = false;
    bool FPierwszy = true;
};

// --- server functions the statements use -------------------------------------

// In the form bound date-times take, so that the two compare as text.
// Every insert and update of a record stamps its row, so this is written out by hand: the locale's
// formatting costs more than the rest of the call. localtime_r, unlike QDateTime's local time, does not
// look the time-zone file up again on every call.
void FunkcjaGetdate(sqlite3_context* ctx, int, sqlite3_value**)
{
    timespec teraz{};
    clock_gettime(CLOCK_REALTIME, &teraz);
    // Every change row and goods row stamps the time: the local time of a second is worked out once (a zone
    // changes its offset only on a whole second) and only the milliseconds are written for each call.
    thread_local time_t sekunda = -1;
    thread_local char tekst[48];
    thread_local int dlugosc = 0;
    if (teraz.tv_sec != sekunda) {
        tm t{};
        localtime_r(&teraz.tv_sec, &t);
        dlugosc = std::snprintf(tekst, sizeof tekst, "%04d-%02d-%02d %02d:%02d:%02d.", t.tm_year + 1900,
                                t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
        sekunda = teraz.tv_sec;
    }
    const int ms = int(teraz.tv_nsec / 1000000);
    tekst[dlugosc] = char('0' + ms / 100);
    tekst[dlugosc + 1] = char('0' + ms / 10 % 10);
    tekst[dlugosc + 2] = char('0' + ms % 10);
    sqlite3_result_text(ctx, tekst, dlugosc + 3, SQLITE_TRANSIENT);
}

void FunkcjaSetNumberOnly(sqlite3_context* ctx, int, sqlite3_value** arg)
{
    if (sqlite3_value_type(arg[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // Every goods row written evaluates it for two partial indexes: the digits are taken from the UTF-8 bytes
    // as they stand, where no byte of a longer character can pass for an ASCII digit.
    const auto* tekst = reinterpret_cast<const char*>(sqlite3_value_text(arg[0]));
    const int dlugosc = sqlite3_value_bytes(arg[0]);
    QVarLengthArray<char, 64> cyfry;
    for (int i = 0; i < dlugosc; ++i)
        if (tekst[i] >= '0' && tekst[i] <= '9')
            cyfry.append(tekst[i]);
    sqlite3_result_text(ctx, cyfry.constData(), int(cyfry.size()), SQLITE_TRANSIENT);
}

void FunkcjaDatalength(sqlite3_context* ctx, int, sqlite3_value** arg)
{
    if (sqlite3_value_type(arg[0]) == SQLITE_NULL)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_int(ctx, sqlite3_value_bytes(arg[0]));
}

// A LIKE pattern ('%', '_', "[...]") as a regular expression.
QString WzorzecNaWyrazenie(const QString& wzorzec)
{
    QString wyr;
    for (int i = 0; i < wzorzec.size(); ++i) {
        const QChar c = wzorzec[i];
        if (c == QLatin1Char('%')) {
            wyr += QStringLiteral(".*");
        } else if (c == QLatin1Char('_')) {
            wyr += QLatin1Char('.');
        } else if (c == QLatin1Char('[')) {
            const int koniec = wzorzec.indexOf(QLatin1Char(']'), i + 1);
            if (koniec < 0) {
                wyr += QStringLiteral("\\[");
                continue;
            }
            wyr += wzorzec.mid(i, koniec - i + 1);
            i = koniec;
        } else {
            wyr += QRegularExpression::escape(QString(c));
        }
    }
    return wyr;
}

// The position (from 1) where the pattern first matches, 0 when nowhere.
void FunkcjaPatindex(sqlite3_context* ctx, int, sqlite3_value** arg)
{
    if (sqlite3_value_type(arg[0]) == SQLITE_NULL || sqlite3_value_type(arg[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QString wzorzec = Tekst(arg[0]);
    const QString tekst = Tekst(arg[1]);
    const bool gdziekolwiek = wzorzec.startsWith(QLatin1Char('%'));
    if (gdziekolwiek)
        wzorzec.remove(0, 1);
    const QRegularExpression wyr(
        QStringLiteral("\\A(?:") + WzorzecNaWyrazenie(wzorzec) + QStringLiteral(")\\z"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const int ostatnia = gdziekolwiek ? int(tekst.size()) : 0;
    for (int i = 0; i <= ostatnia && i < std::max<int>(int(tekst.size()), 1); ++i) {
        if (wyr.match(QStringView(tekst).mid(i)).hasMatch()) {
            sqlite3_result_int(ctx, i + 1);
            return;
        }
    }
    sqlite3_result_int(ctx, 0);
}

QDateTime MomentZWartosci(sqlite3_value* v)
{
    if (sqlite3_value_type(v) == SQLITE_NULL)
        return {};
    const QVariant dt = TMField::DoTypu(Tekst(v), ftDateTime);
    return dt.typeId() == QMetaType::QDateTime ? dt.toDateTime() : QDateTime();
}

// Days as a number, so that the difference of two truncated moments is the
// number of days between them, the one use the statements make of it.
double NaDni(const QDateTime& dt)
{
    return double(dt.date().toJulianDay()) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

void FunkcjaDateTrunc(sqlite3_context* ctx, int, sqlite3_value** arg)
{
    const QDateTime dt = MomentZWartosci(arg[1]);
    if (!dt.isValid() || sqlite3_value_type(arg[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString pole = Tekst(arg[0]).toLower();
    QDate d = dt.date();
    QTime t = dt.time();
    if (pole == QLatin1String("year")) {
        d = QDate(d.year(), 1, 1);
        t = QTime(0, 0);
    } else if (pole == QLatin1String("quarter")) {
        d = QDate(d.year(), (d.month() - 1) / 3 * 3 + 1, 1);
        t = QTime(0, 0);
    } else if (pole == QLatin1String("month")) {
        d = QDate(d.year(), d.month(), 1);
        t = QTime(0, 0);
    } else if (pole == QLatin1String("week")) {
        d = d.addDays(1 - d.dayOfWeek());
        t = QTime(0, 0);
    } else if (pole == QLatin1String("day")) {
        t = QTime(0, 0);
    } else if (pole == QLatin1String("hour")) {
        t = QTime(t.hour(), 0);
    } else if (pole == QLatin1String("minute")) {
        t = QTime(t.hour(), t.minute());
    } else if (pole == QLatin1String("second")) {
        t = QTime(t.hour(), t.minute(), t.second());
    }
    sqlite3_result_double(ctx, NaDni(QDateTime(d, t)));
}

// A number is a span of days (a difference of truncated moments), a text a moment.
void FunkcjaDatePart(sqlite3_context* ctx, int, sqlite3_value** arg)
{
    const QString pole = Tekst(arg[0]).toLower();
    const int klasa = sqlite3_value_type(arg[1]);
    if (klasa == SQLITE_NULL || sqlite3_value_type(arg[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    if (klasa == SQLITE_INTEGER || klasa == SQLITE_FLOAT) {
        const double dni = sqlite3_value_double(arg[1]);
        const double calych = std::trunc(dni);
        const double sekundy = std::round((dni - calych) * 86400.0 * 1000.0) / 1000.0;
        double wynik = 0.0;
        if (pole == QLatin1String("day"))
            wynik = calych;
        else if (pole == QLatin1String("hour"))
            wynik = std::trunc(sekundy / 3600.0);
        else if (pole == QLatin1String("minute"))
            wynik = std::trunc(std::fmod(sekundy, 3600.0) / 60.0);
        else if (pole == QLatin1String("second"))
            wynik = std::fmod(sekundy, 60.0);
        else if (pole == QLatin1String("epoch"))
            wynik = dni * 86400.0;
        sqlite3_result_double(ctx, wynik);
        return;
    }
    const QDateTime dt = MomentZWartosci(arg[1]);
    if (!dt.isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    const QDate d = dt.date();
    const QTime t = dt.time();
    double wynik = 0.0;
    if (pole == QLatin1String("year"))
        wynik = d.year();
    else if (pole == QLatin1String("quarter"))
        wynik = (d.month() - 1) / 3 + 1;
    else if (pole == QLatin1String("month"))
        wynik = d.month();
    else if (pole == QLatin1String("week"))
        wynik = d.weekNumber();
    else if (pole == QLatin1String("day"))
        wynik = d.day();
    else if (pole == QLatin1String("dow"))
        wynik = d.dayOfWeek() % 7;
    else if (pole == QLatin1String("isodow"))
        wynik = d.dayOfWeek();
    else if (pole == QLatin1String("doy"))
        wynik = d.dayOfYear();
    else if (pole == QLatin1String("hour"))
        wynik = t.hour();
    else if (pole == QLatin1String("minute"))
        wynik = t.minute();
    else if (pole == QLatin1String("second"))
        wynik = t.second() + t.msec() / 1000.0;
    else if (pole == QLatin1String("epoch"))
        wynik = dt.toMSecsSinceEpoch() / 1000.0;
    sqlite3_result_double(ctx, wynik);
}

// A new database file is made readable by its owner only before SQLite
// opens it: its -wal and -shm files take the same mode. An empty file given
// for a new database is narrowed likewise.
void UtworzPlikWlasciciela(const QString& sciezka)
{
    constexpr QFile::Permissions TylkoWlasciciel = QFile::ReadOwner | QFile::WriteOwner;
    QFile plik(sciezka);
    if (plik.open(QIODevice::WriteOnly | QIODevice::NewOnly, TylkoWlasciciel))
        return;
    if (QFileInfo(sciezka).isFile() && QFileInfo(sciezka).size() == 0)
        plik.setPermissions(TylkoWlasciciel);
}

// Settings of the engine itself, which take effect only before its first use.
void UstawSilnik()
{
    static const bool ustawiony = [] {
        // The engine counts every allocation under a process-wide lock unless told otherwise; nothing here
        // reads those counts.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        // The statement journal keeps the engine's own spill size (64 KB in memory, then a file): with a
        // larger one, a statement whose journal outgrows about 128 KB fails with "database or disk is full"
        // on the engine this system runs on.
        return true;
    }();
    (void)ustawiony;
}

// FakturyKorOryg(document, shop, ids, shop copies, related types, mode): the ancestors of a document through
// its links, each of a related type ("33,34"), own documents or one shop's copies. Mode 2 lists them from the
// top of the chain down, separated by ";", any other mode gives the top one alone; the id flag 1 gives ids
// instead of numbers. The walk ends after 50 steps and at a document met before, so a looped chain ends.
void FunkcjaFakturyKorOryg(sqlite3_context* ctx, int, sqlite3_value** arg)
{
    sqlite3* baza = sqlite3_context_db_handle(ctx);
    const bool idy = sqlite3_value_int(arg[2]) == 1;
    const bool sklepowe = sqlite3_value_int(arg[3]) != 0;
    const int sklep = sqlite3_value_int(arg[1]);
    const int tryb = sqlite3_value_int(arg[5]);
    QList<int> typy;
    for (const QString& t : Tekst(arg[4]).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int typ = t.trimmed().toInt(&ok);
        if (ok)
            typy.append(typ);
    }
    const char* sql =
        sklepowe ? "select SD.SklepDokId, SD.TypDok, SD.NrDok from SklepDok SD, SklepZaleznosc SZ "
                   "where SD.SklepId = SZ.PoprzedniSklepId and SD.SklepDokId = SZ.PoprzedniSklepDokId "
                   "and SZ.PoprzedniSklepId = ?2 and SZ.SklepId = ?2 and SZ.SklepDokId = ?1 "
                   "order by SD.SklepDokId"
                 : "select D.DokId, D.TypDok, D.NrDok from Dok D, Zaleznosc Z "
                   "where D.DokId = Z.PoprzedniDokId and Z.DokId = ?1 order by D.DokId";
    sqlite3_stmt* pol = nullptr;
    if (sqlite3_prepare_v2(baza, sql, -1, &pol, nullptr) != SQLITE_OK) {
        sqlite3_result_error(ctx, sqlite3_errmsg(baza), -1);
        return;
    }
    QString wynik;
    QList<int> widziane;
    bool jest = sqlite3_value_type(arg[0]) != SQLITE_NULL;
    int biezacy = sqlite3_value_int(arg[0]);
    for (int krok = 0; jest && krok < 50; ++krok) {
        widziane.append(biezacy);
        sqlite3_reset(pol);
        sqlite3_bind_int(pol, 1, biezacy);
        sqlite3_bind_int(pol, 2, sklep);
        jest = false;
        int rodzic = 0;
        QString tresc;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(pol)) == SQLITE_ROW) {
            if (!typy.contains(sqlite3_column_int(pol, 1)))
                continue;
            rodzic = sqlite3_column_int(pol, 0);
            const auto* nr = reinterpret_cast<const char*>(sqlite3_column_text(pol, 2));
            tresc = idy ? QString::number(rodzic) : nr ? QString::fromUtf8(nr) : QString();
            jest = true;
            break;
        }
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            sqlite3_result_error(ctx, sqlite3_errmsg(baza), -1);
            sqlite3_finalize(pol);
            return;
        }
        if (!jest || widziane.contains(rodzic))
            break;
        if (tryb == 2) {
            if (!wynik.isEmpty() && !tresc.isEmpty())
                wynik.prepend(u';');
            wynik.prepend(tresc);
        } else if (!tresc.isEmpty()) {
            wynik = tresc;
        }
        biezacy = rodzic;
    }
    sqlite3_finalize(pol);
    const QByteArray bajty = wynik.toUtf8();
    sqlite3_result_text(ctx, bajty.constData(), int(bajty.size()), SQLITE_TRANSIENT);
}

} // namespace QORPolaczenieSQLite_detail

TQORPolaczenieSQLite::TQORPolaczenieSQLite(const QString& sciezka, bool utworz)
{
    if (!utworz && !QFileInfo::exists(sciezka))
        throw EQORExceptionBase(0, nullptr, QStringLiteral("Baza danych \"%1\" nie istnieje.").arg(sciezka));
    if (utworz)
        QORPolaczenieSQLite_detail::UtworzPlikWlasciciela(sciezka);
    QORPolaczenieSQLite_detail::UstawSilnik();
    // Every step that may begin or end a transaction tells it (see TUruchomienie::Krok).
    OglaszajTransakcje();
    // Every use of the handle is under the connection's own lock (a cursor
    // keeps it while it reads), so the engine's lock per call would only
    // repeat it.
    const int flagi = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (utworz ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(QFile::encodeName(sciezka).constData(), &FBaza, flagi, nullptr) != SQLITE_OK) {
        const QString komunikat = FBaza ? QString::fromUtf8(sqlite3_errmsg(FBaza)) : QString();
        const int kod = FBaza ? sqlite3_extended_errcode(FBaza) : SQLITE_CANTOPEN;
        sqlite3_close(FBaza);
        FBaza = nullptr;
        const QString opis = TQORBledySilnika::SQLite(kod, sciezka, komunikat);
        throw EQORExceptionBase(
            0, nullptr,
            opis.isEmpty()
                ? QStringLiteral("Nie można otworzyć bazy danych \"%1\": %2").arg(sciezka, komunikat)
                : opis);
    }
    // From here on no input or output file of the program may be this file or one of its companions.
    FSciezka = TPlikiOtwartychBaz::Dodaj(sciezka);
    try {
        FKolejka = std::make_unique<TQORKolejkaPiszacych>(FSciezka);
        FKolejka->Zainstaluj(FBaza);
        // These hold for this connection only and write nothing to the file.
        // NORMAL synchronisation is the usual pairing with WAL (a power cut
        // may lose the last commits, never the file).
        Wykonaj(QStringLiteral("PRAGMA synchronous = NORMAL"));
        // An import commits each record on its own, and every commit of a record touches the same few
        // pages (the tails of the tables and indexes): copying the log into the file less often copies
        // those pages once for many records and waits for the disk once where it waited for every few
        // records. The log may grow to some 40 MB before it is copied.
        Wykonaj(QStringLiteral("PRAGMA wal_autocheckpoint = 10000"));
        // An import writes hundreds of records in one transaction, touching pages all over the tables'
        // indexes; with the default 2 MB cache the engine spills dirty pages into the log mid-transaction
        // and writes many of them again before the commit. 64 MB holds a batch's pages with the indexes'
        // upper levels; what it lets go is read back from the system's file cache, which a 100,000-goods
        // import showed no slower than a cache of the whole database, while a cache that grows with the
        // database grew the program with every file imported. Pages are taken as they are read, so a small
        // database costs no more.
        Wykonaj(QStringLiteral("PRAGMA cache_size = -65536"));
        Wykonaj(QStringLiteral("PRAGMA foreign_keys = ON"));
        RejestrujFunkcje(FBaza);
    } catch (...) {
        sqlite3_close(FBaza);
        FBaza = nullptr;
        TPlikiOtwartychBaz::Usun(FSciezka);
        throw;
    }
}

void TQORPolaczenieSQLite::WlaczWAL()
{
    // WAL lets the lists read while a record is being saved. Asking for it
    // when the file has it already changes nothing.
    Wykonaj(QStringLiteral("PRAGMA journal_mode = WAL"));
    // The program writes here from now on: its writers take turns through the database's lock file.
    FKolejka->Utworz();
}

void TQORPolaczenieSQLite::Przerwij()
{
    // The engine allows it from any thread while the handle is open; a wait for another program's lock is
    // the queue's, which the engine does not interrupt.
    sqlite3_interrupt(FBaza);
    FKolejka->Przerwij();
}

void TQORPolaczenieSQLite::BezCzekaniaPoRezygnacji()
{
    FKolejka->BezCzekaniaPoRezygnacji();
}

void TQORPolaczenieSQLite::SprawdzPozaCzekaniem() const
{
    // A window that keeps painting while this connection waits must not run a statement on it meanwhile: the
    // engine is inside the statement that waits.
    if (FKolejka->CzyCzekaWTymWatku())
        throw EQORExceptionBase(
            0, nullptr,
            QStringLiteral("Połączenie z bazą danych %1 czeka na zapis i nie może teraz wykonać "
                           "innego polecenia.")
                .arg(FSciezka));
}

TQORPolaczenieSQLite::~TQORPolaczenieSQLite()
{
    std::lock_guard<std::recursive_mutex> blokada(GetBlokada());
    // The kept statements go before the file is closed.
    WyczyscPolecenia();
    if (FBaza && !sqlite3_get_autocommit(FBaza))
        sqlite3_exec(FBaza, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(FBaza);
    TPlikiOtwartychBaz::Usun(FSciezka);
}

void TQORPolaczenieSQLite::RejestrujFunkcje(sqlite3* baza)
{
    struct TFunkcja {
        const char* Nazwa;
        int Argumentow;
        bool Deterministyczna;
        void (*Wykonaj)(sqlite3_context*, int, sqlite3_value**);
    };
    static const TFunkcja funkcje[] = {
        {"getdate", 0, false, QORPolaczenieSQLite_detail::FunkcjaGetdate},
        {"SetNumberOnly", 1, true, QORPolaczenieSQLite_detail::FunkcjaSetNumberOnly},
        {"datalength", 1, true, QORPolaczenieSQLite_detail::FunkcjaDatalength},
        {"patindex", 2, true, QORPolaczenieSQLite_detail::FunkcjaPatindex},
        {"date_trunc", 2, true, QORPolaczenieSQLite_detail::FunkcjaDateTrunc},
        {"DATE_PART", 2, true, QORPolaczenieSQLite_detail::FunkcjaDatePart},
        {"FakturyKorOryg", 6, false, QORPolaczenieSQLite_detail::FunkcjaFakturyKorOryg},
    };
    for (const auto& f : funkcje) {
        const int flagi = SQLITE_UTF8 | (f.Deterministyczna ? SQLITE_DETERMINISTIC : 0);
        if (sqlite3_create_function_v2(baza, f.Nazwa, f.Argumentow, flagi, nullptr, f.Wykonaj, nullptr,
                                       nullptr, nullptr) != SQLITE_OK)
            QORPolaczenieSQLite_detail::Blad(baza, QString::fromLatin1(f.Nazwa));
    }
    if (!TQORPorownanieNIP::ZarejestrujWSQLite(baza))
        QORPolaczenieSQLite_detail::Blad(baza, QStringLiteral("TenSamNIP"));
    TQORPorownanieTekstow::ZarejestrujWSQLite(baza);
}

void TQORPolaczenieSQLite::StartTransakcji()
{
    // IMMEDIATE takes the write lock at once, so two writers wait for each
    // other instead of failing half-way through.
    Wykonaj(QStringLiteral("BEGIN IMMEDIATE"));
}

bool TQORPolaczenieSQLite::GetCzyWTransakcji()
{
    return GetCzyWTransakcjiOgloszone();
}

bool TQORPolaczenieSQLite::CzyWTransakcjiPodBlokada()
{
    return !sqlite3_get_autocommit(FBaza);
}

QString TQORPolaczenieSQLite::Przetlumacz(const QString& sql) const
{
    return TQORDialekt::DlaSQLite(TQORDialekt::ZamienTopNaLimit(sql));
}

std::unique_ptr<TMSqlPolecenie> TQORPolaczenieSQLite::NowePolecenie()
{
    return std::make_unique<QORPolaczenieSQLite_detail::TPolecenie>();
}

std::unique_ptr<TMSqlKursor>
TQORPolaczenieSQLite::OtworzWSilniku(const std::shared_ptr<TMSqlPolecenie>& polecenie,
                                     const TMSqlWartosci& wartosci)
{
    SprawdzPozaCzekaniem();
    PoliczPolecenia();
    Spisz(polecenie->Tekst);
    return std::make_unique<QORPolaczenieSQLite_detail::TKursor>(
        *this, FBaza, std::static_pointer_cast<QORPolaczenieSQLite_detail::TPolecenie>(polecenie), wartosci,
        Nagranie());
}

qint64 TQORPolaczenieSQLite::WykonajWSilniku(TMSqlPolecenie& polecenie, const TMSqlWartosci& wartosci)
{
    auto& p = static_cast<QORPolaczenieSQLite_detail::TPolecenie&>(polecenie);
    SprawdzPozaCzekaniem();
    PoliczPolecenia();
    Spisz(p.Tekst);
    const bool wTransakcji = !sqlite3_get_autocommit(FBaza);
    {
        QORPolaczenieSQLite_detail::TUruchomienie uruchomienie(*this, FBaza, p, wartosci, Nagranie());
        while (uruchomienie.Krok()) {
        }
    }
    // A transaction ended (a commit or a rollback): another program waiting to write goes first, so that a
    // writer beginning batch after batch does not keep the lock from it.
    if (wTransakcji && sqlite3_get_autocommit(FBaza))
        FKolejka->Przepusc();
    if (!p.Tabela.isEmpty() && sqlite3_changes(FBaza) > 0) {
        if (!p.ZId)
            p.ZId = CzyTabelaZIdentyfikatorem(p.Tabela);
        if (*p.ZId)
            UstawOstatnieId(sqlite3_last_insert_rowid(FBaza));
    }
    return p.Zmienia ? sqlite3_changes64(FBaza) : 0;
}

// Every SQLite table has a row number, but only the tables whose id the
// database gives (AUTOINCREMENT, as the schema writes them) report a new id,
// as on the server: an insert into a table of program-given keys leaves the
// last id alone. After an insert into such a table its counter row exists.
bool TQORPolaczenieSQLite::CzyTabelaZIdentyfikatorem(const QString& tabela)
{
    const QString klucz = tabela.toLower();
    auto znana = FTabeleZId.constFind(klucz);
    if (znana != FTabeleZId.cend())
        return *znana;
    bool zId = false;
    try {
        QORPolaczenieSQLite_detail::TPolecenie licznik;
        licznik.Tekst = QStringLiteral("select 1 from sqlite_sequence where lower(name) = ?1");
        const QVariant nazwa(klucz);
        QORPolaczenieSQLite_detail::TUruchomienie uruchomienie(*this, FBaza, licznik, {&nazwa});
        zId = uruchomienie.Krok();
    } catch (const std::exception&) {
        // No table has a counter yet: none gives ids.
    }
    FTabeleZId.insert(klucz, zId);
    return zId;
}

QString TQORPolaczenieSQLite::Znacznik(int numer) const
{
    return QStringLiteral("?%1").arg(numer);
}
