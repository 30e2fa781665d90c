#include "platform/qordb/QORBazaDanych.h"

#include <QVarLengthArray>

#include "platform/korvel/DateTime.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORDialekt.h"
#include "platform/qordb/QORExceptionBase.h"
#include "platform/qordb/QORPolaczenieSQLite.h"
#include "platform/qordb/QORSchemat.h"

#include <QDebug>
#include <QVarLengthArray>

TQORBazaDanych::TQORBazaDanych(int numerProgramu, const QString& wersjaProgramu, int /*tryb*/)
    : FNumerProgramu(numerProgramu), FWersjaProgramu(wersjaProgramu)
{
}

TQORBazaDanych::~TQORBazaDanych()
{
    Odlacz();
}

bool TQORBazaDanych::GetPolaczenieAktywne() const
{
    return FPolaczenie != nullptr;
}

TMSqlPolaczenie& TQORBazaDanych::GetPolaczenie() const
{
    if (!FPolaczenie)
        throw EQORExceptionBase(0, nullptr, QStringLiteral("Brak połączenia z bazą danych."));
    return *FPolaczenie;
}

std::recursive_mutex& TQORBazaDanych::GetBlokada() const
{
    return GetPolaczenie().GetBlokada();
}

void TQORBazaDanych::UstawObslugeLogu(TObslugaLogu obsluga)
{
    FObslugaLogu = std::move(obsluga);
}

void TQORBazaDanych::PowiazQuery(TKMQuery& query) const
{
    query.SetPolaczenie(&GetPolaczenie());
}

void TQORBazaDanych::ExecSQL(const QString& sql) const
{
    GetPolaczenie().Wykonaj(sql);
}

void TQORBazaDanych::ExecSQL(const QString& sql, const QVariantMap& parametry) const
{
    GetPolaczenie().Wykonaj(sql, parametry);
}

void TQORBazaDanych::ExecSQL(const QString& sql, TMSqlListaParametrow parametry) const
{
    GetPolaczenie().Wykonaj(sql, parametry);
}

void TQORBazaDanych::ExecSQLWKolejce(const QString& sql, const QVariantMap& parametry) const
{
    GetPolaczenie().WykonajWKolejce(sql, parametry);
}

void TQORBazaDanych::ExecSQLWKolejce(const QString& sql, TMSqlListaParametrow parametry) const
{
    GetPolaczenie().WykonajWKolejce(sql, parametry);
}

int TQORBazaDanych::WstawPodNastepnymNumerem(const QString& sql, QVariantMap parametry,
                                             const std::function<int(QVariantMap&)>& nowy) const
{
    constexpr int Proby = 5;
    TMSqlPolaczenie& polaczenie = GetPolaczenie();
    const bool serwer = TQORSchemat::CzyPostgres(polaczenie);
    const QString zPominieciem = sql + QStringLiteral("\r\non conflict do nothing");
    for (int proba = 1;; ++proba) {
        const int numer = nowy(parametry);
        const bool ostatnia = proba == Proby || !serwer;
        if (polaczenie.Wykonaj(ostatnia ? sql : zPominieciem, parametry) > 0 || ostatnia)
            return numer;
    }
}

TDateTime TQORBazaDanych::PobierzCzasSerwera() const
{
    // An embedded database's server is this program: its getdate() reads the
    // same clock, so a record load need not ask it by a statement.
    if (dynamic_cast<const TQORPolaczenieSQLite*>(&GetPolaczenie()) != nullptr)
        return TDateTime::Now();
    // A server's clock is read again every few seconds, not for every record a run loads: in between the
    // time gone by this machine's steady clock is added, which two clocks cannot drift apart much in.
    constexpr qint64 WaznoscMs = 5000;
    std::lock_guard<std::recursive_mutex> blokada(GetBlokada());
    if (FPolaczenieCzasu == &GetPolaczenie() && FOdCzasuSerwera.isValid() &&
        FOdCzasuSerwera.elapsed() < WaznoscMs)
        return TDateTime(FCzasSerwera.Value() + double(FOdCzasuSerwera.nsecsElapsed()) / 1e9 / 86400.0);
    TKMQuery q;
    PowiazQuery(q);
    q.SetSQL(QStringLiteral("select getdate() as Czas"));
    q.Open();
    FCzasSerwera = q.FieldByName(QStringLiteral("Czas")).GetAsDateTime();
    FOdCzasuSerwera.start();
    FPolaczenieCzasu = &GetPolaczenie();
    return FCzasSerwera;
}

int TQORBazaDanych::PobierzAutoId() const
{
    return int(GetPolaczenie().GetOstatnieId());
}

int TQORBazaDanych::PodajLimitKolumny(const QString& tabela, const QString& kolumna) const
{
    return TQORSchemat::CzyPostgres(GetPolaczenie()) ? PodajDlugoscKolumny(tabela, kolumna) : 0;
}

bool TQORBazaDanych::CzyPozaLimitem(QStringView tekst, int limit)
{
    if (limit <= 0 || tekst.size() <= limit)
        return false;
    // The engine counts characters: a pair of UTF-16 halves is one.
    qsizetype znaki = 0;
    for (const QChar c : tekst)
        if (!c.isLowSurrogate() && ++znaki > limit)
            return true;
    return false;
}

int TQORBazaDanych::PodajDlugoscKolumny(const QString& tabela, const QString& kolumna) const
{
    std::lock_guard<std::recursive_mutex> blokada(GetBlokada());
    if (FPolaczenieDlugosci != &GetPolaczenie()) {
        FDlugosciKolumn.clear();
        FOstatnieDlugosci.fill({});
        FPolaczenieDlugosci = &GetPolaczenie();
    }
    // The texts' content picks a slot and decides, without a text made for it: some callers build their
    // texts anew for every record.
    size_t skrot = 1469598103934665603ull;
    for (const QString* tekst : {&tabela, &kolumna}) {
        for (const QChar c : *tekst)
            skrot = (skrot ^ c.unicode()) * 1099511628211ull;
        skrot = (skrot ^ u'.') * 1099511628211ull;
    }
    // Two slots for each content, the first holding the one asked for last: two columns that meet in one
    // place, asked for by turns, both stay.
    const size_t para = (skrot ^ (skrot >> 29)) % (FOstatnieDlugosci.size() / 2) * 2;
    for (size_t i = para; i < para + 2; ++i) {
        const TOstatniaDlugosc& ostatnia = FOstatnieDlugosci[i];
        if (!ostatnia.Tabela.isNull() && QStringView(ostatnia.Kolumna) == QStringView(kolumna) &&
            QStringView(ostatnia.Tabela) == QStringView(tabela))
            return ostatnia.Dlugosc;
    }
    // An import asks for every text field of every record, each time spelt as its caller spells it: that
    // spelling is kept beside the lower-case one, so that a record's look-up lowers no letters.
    // The key is looked for as spelt in place, without a text made for it each time.
    QVarLengthArray<QChar, 64> znaki;
    znaki.append(tabela.constData(), tabela.size());
    znaki.append(u'.');
    znaki.append(kolumna.constData(), kolumna.size());
    int dlugosc = 0;
    if (const auto it = FDlugosciKolumn.find(QString::fromRawData(znaki.constData(), znaki.size()));
        it != FDlugosciKolumn.end()) {
        dlugosc = it->second;
    } else {
        const QString podany(znaki.constData(), znaki.size());
        const QString klucz = podany.toLower();
        auto znana = FDlugosciKolumn.find(klucz);
        if (znana == FDlugosciKolumn.end()) {
            // Every column of the table at once: a run asks for many of one table, each a read of the
            // catalogue, which a server's new session plans and runs slowly. The table's name alone marks it
            // read: a column it lacks is 0.
            // A server's schema is read whole at the first: the tables it holds are read then.
            if (FDlugosciKolumn.empty())
                for (const auto& [nazwa, n] : TQORSchemat::DlugosciKolumnSchematu(GetPolaczenie())) {
                    FDlugosciKolumn.emplace(nazwa.left(nazwa.indexOf(u'.') + 1), 0);
                    FDlugosciKolumn.emplace(nazwa, n);
                }
            const QString przedrostek = tabela.toLower() + u'.';
            if (FDlugosciKolumn.emplace(przedrostek, 0).second)
                for (const auto& [nazwa, n] : TQORSchemat::DlugosciKolumn(GetPolaczenie(), tabela))
                    FDlugosciKolumn.emplace(przedrostek + nazwa, n);
            znana = FDlugosciKolumn.emplace(klucz, 0).first;
        }
        FDlugosciKolumn.emplace(podany, znana->second);
        dlugosc = znana->second;
    }
    // Copies of their own: a text over someone else's characters (QString::fromRawData) may say something
    // else by the next call.
    FOstatnieDlugosci[para + 1] = std::move(FOstatnieDlugosci[para]);
    FOstatnieDlugosci[para] = {QString(tabela.constData(), tabela.size()), QString(kolumna.constData(), kolumna.size()),
                               dlugosc};
    return dlugosc;
}

QString TQORBazaDanych::ZamienTopNaLimit(const QString& sql)
{
    return TQORDialekt::ZamienTopNaLimit(sql);
}

QString TQORBazaDanych::DateAdd(const QString& data, const QString& dni, bool tylkoData) const
{
    // SQLite keeps date-times as ISO texts, so the sum is written back in the same form and compares as text.
    if (dynamic_cast<const TQORPolaczenieSQLite*>(&GetPolaczenie()))
        return tylkoData
                   ? QStringLiteral("date(%1, (%2) || ' days')").arg(data, dni)
                   : QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', %1, (%2) || ' days')").arg(data, dni);
    const QString suma = QStringLiteral("cast(%1 as timestamp) + (%2) * interval '1 day'").arg(data, dni);
    return tylkoData ? QStringLiteral("cast(") + suma + QStringLiteral(" as date)")
                     : QLatin1Char('(') + suma + QLatin1Char(')');
}

bool TQORBazaDanych::GetCzyWTransakcji() const
{
    return GetPolaczenie().GetCzyWTransakcji();
}

void TQORBazaDanych::StartTransakcji() const
{
    std::lock_guard<std::recursive_mutex> blokada(GetBlokada());
    if (GetCzyWTransakcji())
        throw EQORExceptionBase(0, nullptr, QStringLiteral("Transakcja na tym połączeniu jest już otwarta."));
    GetPolaczenie().StartTransakcji();
}

void TQORBazaDanych::StartTransakcjiCalosciowej() const
{
    std::lock_guard<std::recursive_mutex> blokada(GetBlokada());
    if (GetCzyWTransakcji())
        throw EQORExceptionBase(0, nullptr, QStringLiteral("Transakcja na tym połączeniu jest już otwarta."));
    GetPolaczenie().StartTransakcjiCalosciowej();
}

void TQORBazaDanych::KoniecTransakcji() const
{
    std::lock_guard<std::recursive_mutex> blokada(GetBlokada());
    if (!GetCzyWTransakcji())
        throw EQORExceptionBase(0, nullptr, QStringLiteral("Brak otwartej transakcji do zatwierdzenia."));
    GetPolaczenie().KoniecTransakcji();
}

void TQORBazaDanych::WycofTransakcji() const
{
    // Rolling back what is already gone (the engine may have ended a failed
    // transaction itself) is no error: the error path must not raise anew.
    std::lock_guard<std::recursive_mutex> blokada(GetBlokada());
    if (GetCzyWTransakcji())
        GetPolaczenie().WycofTransakcji();
}

void TQORBazaDanych::ZastosujNowyWygladKontrolek(QWidget* /*okno*/, int /*podstyl*/) {}

QString TQORBazaDanych::LangUsed() const
{
    return QStringLiteral("PL");
}

QString TQORBazaDanych::KontekstDump(const QString& tekst) const
{
    QStringList linie;
    if (!tekst.isEmpty())
        linie.append(tekst);
    linie.append(QStringLiteral("Baza danych: %1, użytkownik: %2").arg(FNazwaBazy, FIdUzytkownika));
    if (FPolaczenie)
        linie.append(FPolaczenie->GetOstatniePolecenia());
    return linie.join(QLatin1Char('\n'));
}

void TQORBazaDanych::LogujKomunikat(const QString& tekst) const
{
    if (FObslugaLogu)
        FObslugaLogu(tekst);
    else
        qInfo().noquote() << tekst;
}
