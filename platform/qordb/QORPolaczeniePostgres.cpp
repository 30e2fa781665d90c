#include "platform/qordb/QORPolaczeniePostgres.h"

#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlTekst.h"
#include "platform/qordb/QORDialekt.h"
#include "platform/qordb/QORExceptionBase.h"

#include <QDateTime>
#include <libpq-fe.h>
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

[[noreturn]] void Blad(const QString& komunikat, const QString& sql)
{
    throw EQORExceptionBase(0, nullptr,
                            QStringLiteral("Błąd bazy danych: %1\n%2").arg(komunikat.trimmed(), sql));
}

// Values as libpq takes them. Texts go untyped, so the server reads them as
// whatever the statement needs there; amounts go as numeric so that they are
// never taken for integers, binary data as binary.
class TParametry
{
public:
    explicit TParametry(const QVariantList& wartosci)
    {
        const int n = int(wartosci.size());
        FDane.resize(n);
        FWskazniki.resize(n, nullptr);
        FDlugosci.resize(n, 0);
        FFormaty.resize(n, 0);
        FTypy.resize(n, 0);
        for (int i = 0; i < n; ++i) {
            const QVariant& v = wartosci[i];
            if (TMField::CzyNull(v))
                continue;
            if (v.typeId() == QMetaType::QByteArray) {
                FDane[i] = v.toByteArray();
                FFormaty[i] = 1;
                FTypy[i] = oidBytea;
            } else {
                FDane[i] = TMSqlPolaczenie::TekstParametru(v).toUtf8();
                if (v.metaType() == QMetaType::fromType<Currency>())
                    FTypy[i] = oidNumeric;
            }
            FWskazniki[i] = FDane[i].constData();
            FDlugosci[i] = int(FDane[i].size());
        }
    }
    int Ile() const { return int(FDane.size()); }
    const Oid* Typy() const { return FTypy.data(); }
    const char* const* Wartosci() const { return FWskazniki.data(); }
    const int* Dlugosci() const { return FDlugosci.data(); }
    const int* Formaty() const { return FFormaty.data(); }

private:
    std::vector<QByteArray> FDane;
    std::vector<const char*> FWskazniki;
    std::vector<int> FDlugosci;
    std::vector<int> FFormaty;
    std::vector<Oid> FTypy;
};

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

QVariant Komorka(PGresult* wynik, int wiersz, int kolumna)
{
    if (PQgetisnull(wynik, wiersz, kolumna))
        return {};
    const char* surowy = PQgetvalue(wynik, wiersz, kolumna);
    const QString tekst = QString::fromUtf8(surowy, PQgetlength(wynik, wiersz, kolumna));
    switch (PQftype(wynik, kolumna)) {
    case oidBool:
        return qlonglong(tekst == QLatin1String("t") ? 1 : 0);
    case oidInt2:
    case oidInt4:
    case oidInt8:
    case oidOid:
        return qlonglong(tekst.toLongLong());
    case oidNumeric: {
        const auto kwota = Currency::FromString(tekst);
        return kwota ? QVariant::fromValue(*kwota) : QVariant(tekst.toDouble());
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

class TKursor : public TMSqlKursor
{
public:
    explicit TKursor(PGresult* wynik) : FWynik(wynik) {}
    ~TKursor() override { PQclear(FWynik); }
    TKursor(const TKursor&) = delete;
    TKursor& operator=(const TKursor&) = delete;

    int GetLiczbaKolumn() const override { return PQnfields(FWynik); }
    QString GetNazwaKolumny(int k) const override { return QString::fromUtf8(PQfname(FWynik, k)); }
    TMFieldType GetTypKolumny(int k) const override { return TypZOid(PQftype(FWynik, k)); }
    bool Nastepny(QVariantList& wiersz) override
    {
        if (FWiersz >= PQntuples(FWynik))
            return false;
        wiersz.clear();
        for (int k = 0; k < PQnfields(FWynik); ++k)
            wiersz.append(Komorka(FWynik, FWiersz, k));
        ++FWiersz;
        return true;
    }

private:
    PGresult* FWynik;
    int FWiersz = 0;
};

struct TZwolnij {
    void operator()(PGresult* wynik) const { PQclear(wynik); }
};
using TWynik = std::unique_ptr<PGresult, TZwolnij>;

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

} // namespace QORPolaczeniePostgres_detail

TQORPolaczeniePostgres::TQORPolaczeniePostgres(const QString& parametryPolaczenia)
{
    FPolaczenie = PQconnectdb(parametryPolaczenia.toUtf8().constData());
    if (PQstatus(FPolaczenie) != CONNECTION_OK) {
        // The server's message names the host, never the password of the string.
        const QString komunikat = QString::fromUtf8(PQerrorMessage(FPolaczenie)).trimmed();
        PQfinish(FPolaczenie);
        FPolaczenie = nullptr;
        throw EQORExceptionBase(
            0, nullptr, QStringLiteral("Nie można połączyć się z serwerem bazy danych: %1").arg(komunikat));
    }
    PQsetNoticeProcessor(FPolaczenie, QORPolaczeniePostgres_detail::BezKomunikatow, nullptr);
    PQsetClientEncoding(FPolaczenie, "UTF8");
    // Backslashes in literals are plain characters, as in SQLite; ISO dates
    // in both directions.
    Wykonaj(QStringLiteral("SET standard_conforming_strings = on"));
    Wykonaj(QStringLiteral("SET datestyle = 'ISO, YMD'"));
    Wykonaj(QStringLiteral("SET client_min_messages = warning"));
}

TQORPolaczeniePostgres::~TQORPolaczeniePostgres()
{
    std::lock_guard<std::recursive_mutex> blokada(GetBlokada());
    PQfinish(FPolaczenie);
}

bool TQORPolaczeniePostgres::GetCzyWTransakcji()
{
    std::lock_guard<std::recursive_mutex> blokada(GetBlokada());
    const PGTransactionStatusType stan = PQtransactionStatus(FPolaczenie);
    return stan == PQTRANS_INTRANS || stan == PQTRANS_INERROR;
}

QString TQORPolaczeniePostgres::Przetlumacz(const QString& sql) const
{
    return TQORDialekt::ZamienTopNaLimit(sql);
}

PGresult* TQORPolaczeniePostgres::Uruchom(const QString& sql, const QVariantList& wartosci)
{
    const QByteArray tekst = sql.toUtf8();
    PGresult* wynik = nullptr;
    // Statements that steer the transaction itself run as they are.
    static const QStringList sterujace{QStringLiteral("begin"),    QStringLiteral("commit"),
                                       QStringLiteral("rollback"), QStringLiteral("end"),
                                       QStringLiteral("abort"),    QStringLiteral("savepoint"),
                                       QStringLiteral("release")};
    if (PQtransactionStatus(FPolaczenie) == PQTRANS_INTRANS &&
        !sterujace.contains(TMSqlTekst::PierwszeSlowo(sql))) {
        wynik = UruchomZaPunktemZapisu(tekst, wartosci);
    } else {
        const QORPolaczeniePostgres_detail::TParametry p(wartosci);
        wynik = PQexecParams(FPolaczenie, tekst.constData(), p.Ile(), p.Typy(), p.Wartosci(), p.Dlugosci(),
                             p.Formaty(), 0);
    }
    if (!QORPolaczeniePostgres_detail::Udany(wynik)) {
        const QString komunikat = wynik ? QString::fromUtf8(PQresultErrorMessage(wynik))
                                        : QString::fromUtf8(PQerrorMessage(FPolaczenie));
        PQclear(wynik);
        QORPolaczeniePostgres_detail::Blad(komunikat, sql);
    }
    return wynik;
}

// The savepoint, the statement and the release go to the server in one
// exchange; only a failure costs a second one, to roll back to the savepoint.
PGresult* TQORPolaczeniePostgres::UruchomZaPunktemZapisu(const QByteArray& sql, const QVariantList& wartosci)
{
    const QByteArray zaloz = QByteArray("SAVEPOINT ") + QORPolaczeniePostgres_detail::PunktZapisu;
    const QByteArray zwolnij = QByteArray("RELEASE SAVEPOINT ") + QORPolaczeniePostgres_detail::PunktZapisu;
    const QORPolaczeniePostgres_detail::TParametry p(wartosci);
    if (PQenterPipelineMode(FPolaczenie) != 1)
        QORPolaczeniePostgres_detail::Blad(QString::fromUtf8(PQerrorMessage(FPolaczenie)),
                                           QString::fromUtf8(sql));
    PQsendQueryParams(FPolaczenie, zaloz.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
    PQsendQueryParams(FPolaczenie, sql.constData(), p.Ile(), p.Typy(), p.Wartosci(), p.Dlugosci(),
                      p.Formaty(), 0);
    PQsendQueryParams(FPolaczenie, zwolnij.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
    PQpipelineSync(FPolaczenie);
    // Each command ends with a null result; the sync ends the exchange.
    QORPolaczeniePostgres_detail::TWynik wyniki[3];
    int polecenie = 0;
    bool pierwszy = true;
    for (;;) {
        PGresult* r = PQgetResult(FPolaczenie);
        if (!r) {
            ++polecenie;
            pierwszy = true;
            if (PQstatus(FPolaczenie) != CONNECTION_OK || polecenie > 3)
                break;
            continue;
        }
        if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            break;
        }
        if (pierwszy && polecenie < 3) {
            wyniki[polecenie].reset(r);
            pierwszy = false;
        } else {
            PQclear(r);
        }
    }
    PQexitPipelineMode(FPolaczenie);
    PGresult* wynik = wyniki[1].release();
    if (!QORPolaczeniePostgres_detail::Udany(wynik) && PQtransactionStatus(FPolaczenie) == PQTRANS_INERROR) {
        PQclear(PQexec(
            FPolaczenie,
            (QByteArray("ROLLBACK TO SAVEPOINT ") + QORPolaczeniePostgres_detail::PunktZapisu).constData()));
        PQclear(PQexec(FPolaczenie, zwolnij.constData()));
    }
    return wynik;
}

QString TQORPolaczeniePostgres::KolumnaIdentyfikatora(const QString& tabela)
{
    const QString klucz = tabela.toLower();
    auto znana = FKolumnyId.constFind(klucz);
    if (znana != FKolumnyId.cend())
        return *znana;
    QORPolaczeniePostgres_detail::TWynik wynik(
        Uruchom(QStringLiteral("select to_regclass($1) is not null, "
                               "(select a.attname from pg_attribute a where a.attrelid = to_regclass($1) "
                               "and a.attidentity <> '' and a.attnum > 0 and not a.attisdropped limit 1)"),
                {tabela}));
    const bool istnieje = PQntuples(wynik.get()) == 1 && QByteArray(PQgetvalue(wynik.get(), 0, 0)) == "t";
    const QString kolumna = istnieje && !PQgetisnull(wynik.get(), 0, 1)
                                ? QString::fromUtf8(PQgetvalue(wynik.get(), 0, 1))
                                : QString();
    // A table that does not exist yet may be created later in the session.
    if (istnieje)
        FKolumnyId.insert(klucz, kolumna);
    return kolumna;
}

std::unique_ptr<TMSqlKursor> TQORPolaczeniePostgres::OtworzWSilniku(const QString& sql,
                                                                    const QVariantList& wartosci)
{
    return std::make_unique<QORPolaczeniePostgres_detail::TKursor>(Uruchom(sql, wartosci));
}

qint64 TQORPolaczeniePostgres::WykonajWSilniku(const QString& sql, const QVariantList& wartosci)
{
    QString tekst = sql;
    QString kolumnaId;
    const QString tabela = TMSqlTekst::TabelaWstawiania(sql);
    if (!tabela.isEmpty() && !QORPolaczeniePostgres_detail::MaReturning(sql)) {
        kolumnaId = KolumnaIdentyfikatora(tabela);
        if (!kolumnaId.isEmpty())
            tekst += QStringLiteral("\nRETURNING ") + kolumnaId;
    }
    QORPolaczeniePostgres_detail::TWynik wynik(Uruchom(tekst, wartosci));
    if (!kolumnaId.isEmpty() && PQntuples(wynik.get()) > 0) {
        const int ostatni = PQntuples(wynik.get()) - 1;
        UstawOstatnieId(QByteArray(PQgetvalue(wynik.get(), ostatni, 0)).toLongLong());
    }
    return QByteArray(PQcmdTuples(wynik.get())).toLongLong();
}

QString TQORPolaczeniePostgres::Znacznik(int numer) const
{
    return QStringLiteral("$%1").arg(numer);
}
