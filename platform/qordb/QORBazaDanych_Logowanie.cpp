#include "platform/qordb/QORBazaDanych.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/OdczytOgraniczen.h"
#include "platform/qordb/QORBazaZajeta.h"
#include "platform/qordb/QORBladSilnika.h"
#include "platform/qordb/QORExceptionBase.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "platform/qordb/QORLogowanieNieudane.h"
#include "platform/qordb/QORPolaczeniePostgres.h"
#include "platform/qordb/QORPolaczenieSQLite.h"
#include "platform/qordb/QORPrzerwanie.h"
#include "platform/qordb/QORSchemat.h"
#include "platform/qordb/QORSkrotHasla.h"
#include "platform/qordb/QORTransakcja.h"

#include <QDateTime>
#include <QSet>
#include <QSettings>
#include <algorithm>
#include <libpq-fe.h>
#include <mutex>

namespace QORBazaDanych_Logowanie_detail
{

constexpr int RodzajPowiazaniaMagazyn = 2000;

TQORBazaDanych::TOknoLogowania& OknoLogowania()
{
    static TQORBazaDanych::TOknoLogowania okno;
    return okno;
}

[[maybe_unused]] const bool ZgloszonyPunktOknoLogowania = PunktyRejestracji::Zglos(
    QStringLiteral("TQORBazaDanych::UstawOknoLogowania"), [] { return bool(OknoLogowania()); });

TQORBazaDanych::TOknoHasla& OknoHasla()
{
    static TQORBazaDanych::TOknoHasla okno;
    return okno;
}

[[maybe_unused]] const bool ZgloszonyPunktOknoHasla = PunktyRejestracji::Zglos(
    QStringLiteral("TQORBazaDanych::UstawOknoHasla"), [] { return bool(OknoHasla()); });

// The connection string of a database the installation puts on a server;
// empty for an SQLite file. A path is never looked up.
QString ParametryPostgres(const QString& baza)
{
    if (baza.contains(QLatin1Char('/')) || baza.contains(QLatin1Char('\\')) || baza.trimmed().isEmpty())
        return {};
    return Ustawienia::Instalacji()->value(QStringLiteral("Bazy/") + baza.trimmed()).toString().trimmed();
}

bool HostLokalny(const QString& host)
{
    if (host.isEmpty() || host.startsWith(QLatin1Char('/')) || host.startsWith(QLatin1Char('@')) ||
        host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host == QLatin1String("::1"))
        return true;
    const QStringList czesci = host.split(QLatin1Char('.'));
    bool ok = czesci.size() == 4;
    for (const QString& c : czesci) {
        bool liczba = false;
        ok = ok && c.toUInt(&liczba) <= 255 && liczba;
    }
    return ok && czesci[0].toUInt() == 127;
}

// The host of a server's connection string that reaches another machine without checking the server: no
// sslmode at all (nor in the environment), where libpq tries TLS without checking the server and falls back
// to plain text, one of the modes that check nothing (disable, allow, prefer, require), or verify-ca, which
// takes any server holding a certificate of the authority, whatever its name; tryb then names the mode. Empty
// when the mode checks the server's name, when a service (whose file may set the mode) decides, or when the
// connection stays on this machine.
QString HostBezSprawdzeniaSerwera(const QString& parametry, QString& tryb)
{
    tryb.clear();
    char* blad = nullptr;
    PQconninfoOption* opcje = PQconninfoParse(parametry.toUtf8().constData(), &blad);
    if (opcje == nullptr) {
        // A faulty string fails at the connection, with libpq's reason.
        PQfreemem(blad);
        return {};
    }
    QString sslmode, requiressl, host, adres;
    bool usluga = !qEnvironmentVariableIsEmpty("PGSERVICE");
    for (const PQconninfoOption* o = opcje; o->keyword != nullptr; ++o) {
        if (o->val == nullptr)
            continue;
        const QByteArray klucz(o->keyword);
        const QString wartosc = QString::fromUtf8(o->val).trimmed();
        if (klucz == "sslmode")
            sslmode = wartosc;
        else if (klucz == "requiressl")
            requiressl = wartosc;
        else if (klucz == "host")
            host = wartosc;
        else if (klucz == "hostaddr")
            adres = wartosc;
        else if (klucz == "service")
            usluga = usluga || !wartosc.isEmpty();
    }
    PQconninfoFree(opcje);
    // The string's own setting wins over a service file, which wins over the environment.
    if (sslmode.isEmpty() && !requiressl.isEmpty())
        sslmode = requiressl == u"1" ? QStringLiteral("require") : QStringLiteral("prefer");
    if (sslmode.isEmpty() && usluga)
        return {};
    if (sslmode.isEmpty())
        sslmode = qEnvironmentVariable("PGSSLMODE").trimmed();
    if (sslmode.isEmpty() && qEnvironmentVariable("PGREQUIRESSL").trimmed() == u"1")
        sslmode = QStringLiteral("require");
    static const QStringList bezSprawdzenia{QStringLiteral("disable"), QStringLiteral("allow"),
                                            QStringLiteral("prefer"), QStringLiteral("require"),
                                            QStringLiteral("verify-ca")};
    if (!sslmode.isEmpty() && !bezSprawdzenia.contains(sslmode))
        return {};
    // hostaddr, where given, is where the connection goes; host then only names the server.
    QString cele = !adres.isEmpty() ? adres : !host.isEmpty() ? host : qEnvironmentVariable("PGHOST");
    for (const QString& h : cele.split(QLatin1Char(','))) {
        if (!HostLokalny(h.trimmed())) {
            tryb = sslmode;
            return h.trimmed();
        }
    }
    return {};
}

// Compared against when no user matches, so that an unknown identifier
// takes as long to refuse as a wrong password.
const QString& SkrotZastepczy()
{
    static const QString skrot = TQORSkrotHasla::Utworz(QStringLiteral("-"));
    return skrot;
}

constexpr int TabelaUzytkownikow = 2;
constexpr int ZmianaHasla = 136;
const QString GrupaParametru = QStringLiteral("Wykazy");
// Every how many days a user must change his password at log-in; 0 never.
const QString ParametrWiekuHasla = QStringLiteral("WymuszanieZmianyHaslaUzytkownikow");

// Why the user of the row must change his password before he gets in; empty when he need not. A change is
// due when one was forced after his last change, or when the database limits a password's age and his is
// older (or of no known age).
QString PowodZmianyHasla(TQORBazaDanych* baza, TMSqlPolaczenie& p, TKMQuery& uzytkownik)
{
    if (uzytkownik.FieldByName(QStringLiteral("Wymuszona")).GetAsInteger() != 0)
        return QStringLiteral("hasło trzeba zmienić przy tym logowaniu");
    TKMQuery q;
    q.SetPolaczenie(&p);
    q.SetMaxRows(1);
    q.SetSQL(QStringLiteral("select ParWartosc from Konfig where ParGrupa = :Grupa and ParNazwa = :Nazwa"));
    q.ParamByName(QStringLiteral("Grupa")).SetAsString(GrupaParametru);
    q.ParamByName(QStringLiteral("Nazwa")).SetAsString(ParametrWiekuHasla);
    q.Open();
    // A limit that holds no whole number limits as the strictest one would: a day.
    const int dni = q.IsEmpty() ? 0
                                : std::clamp(OgraniczenieZKonfiguracji(
                                                 baza, GrupaParametru, ParametrWiekuHasla,
                                                 q.FieldByName(QStringLiteral("ParWartosc")).GetAsString(), 1),
                                             0, 9999);
    if (dni == 0)
        return {};
    const TMField& ostatnia = uzytkownik.FieldByName(QStringLiteral("OstZmianaHasla"));
    const TDateTime teraz = uzytkownik.FieldByName(QStringLiteral("Teraz")).GetAsDateTime();
    if (!ostatnia.GetIsNull() && teraz - ostatnia.GetAsDateTime() < dni)
        return {};
    return QStringLiteral("hasło jest starsze niż %1 dni i trzeba je zmienić").arg(dni);
}

int IluUzytkownikow(TMSqlPolaczenie& p)
{
    TKMQuery q;
    q.SetPolaczenie(&p);
    q.SetSQL(QStringLiteral("select count(*) as Ile from Uzytkownik"));
    q.Open();
    return q.FieldByName(QStringLiteral("Ile")).GetAsInteger();
}

// A new server session builds its picture of each table (columns, indexes, size) the first time a statement
// names it, a tenth of a millisecond to half of one each, and its first import's first batch met them all
// while the program waited. Named while the password's hash is checked, they are built then: the server's
// work beside the program's own. The goods with their rows, the contractors and the dictionaries an import
// and the main window's lists read first.
QString RozgrzewkaSesji()
{
    static const QString tekst = [] {
        static const char* const tabele[] = {
            "Towar",     "KodDod",     "Notatki",       "Istw",      "Magazyn",
            "Dostawca",  "TowWartosc", "Kontrahent",    "TowStraty", "TowStratyDlaSklepu",
            "TowAkcyza", "Subsys",     "Powiazanie",    "KasTow",    "Asort",
            "JM",        "Kategoria",  "KatParam",      "Parametr",  "ParWartosc",
            "Zasob",     "Vat",        "GrupaAkcyzowa", "KodWazony", "Artykul",
            "Sklep",     "Konfig"};
        QStringList polecenia;
        for (const char* tabela : tabele)
            polecenia << QStringLiteral("select * from %1 limit 0").arg(QLatin1StringView(tabela));
        return polecenia.join(QStringLiteral("; "));
    }();
    return tekst;
}

} // namespace QORBazaDanych_Logowanie_detail

std::unique_ptr<TMSqlPolaczenie> TQORBazaDanych::Otworz(const QString& baza, bool utworz)
{
    if (baza.trimmed().isEmpty())
        throw EQORExceptionBase(0, nullptr, QStringLiteral("Nie podano nazwy bazy danych."));
    const QString parametry = QORBazaDanych_Logowanie_detail::ParametryPostgres(baza);
    std::unique_ptr<TMSqlPolaczenie> polaczenie;
    if (!parametry.isEmpty())
        polaczenie = std::make_unique<TQORPolaczeniePostgres>(parametry);
    else
        polaczenie = std::make_unique<TQORPolaczenieSQLite>(baza, utworz);
    // Until then only reads: a database of another program, or a file that
    // is none, is refused exactly as it was found.
    bool nasza = false;
    bool pusta = false;
    try {
        nasza = TQORSchemat::CzyBazaProgramu(*polaczenie);
        pusta = !nasza && utworz && TQORSchemat::CzyPusta(*polaczenie);
    } catch (const EMException& blad) {
        throw EQORExceptionBase(
            0, &blad,
            QStringLiteral("Nie można odczytać bazy danych \"%1\": plik nie jest bazą danych albo jest "
                           "uszkodzony.")
                .arg(baza));
    }
    if (!nasza && !pusta)
        throw EQORExceptionBase(
            0, nullptr,
            utworz
                ? QStringLiteral("Baza danych \"%1\" zawiera tabele innego programu: nie utworzono w niej "
                                 "schematu.")
                      .arg(baza)
                : QStringLiteral("Baza danych \"%1\" nie jest bazą tego programu (brak tabeli WersjaBazy): "
                                 "nie zmieniono jej.")
                      .arg(baza));
    if (utworz)
        PrzygotujDoZapisu(*polaczenie);
    return polaczenie;
}

std::unique_ptr<TMSqlPolaczenie> TQORBazaDanych::WypozyczSklonowanyLink() const
{
    GetPolaczenie();
    // Only read: the schema is the one this connection brought up to date.
    return Otworz(FNazwaBazy, false);
}

void TQORBazaDanych::ZwrotSklonowanegoLinku(std::unique_ptr<TMSqlPolaczenie> link, bool /*normalnie*/) const
{
    // Closed either way: a link whose thread ended by an error may be in a read it never finished, and the
    // engine ends that with the link. The thread's error itself is shown by its owner.
    link.reset();
}

void TQORBazaDanych::PrzygotujDoZapisu(TMSqlPolaczenie& polaczenie)
{
    if (auto* sqlite = dynamic_cast<TQORPolaczenieSQLite*>(&polaczenie))
        sqlite->WlaczWAL();
    TQORSchemat::Aktualizuj(polaczenie);
}

void TQORBazaDanych::OstrzezBezSslmode(const QString& baza) const
{
    namespace d = QORBazaDanych_Logowanie_detail;
    const QString parametry = d::ParametryPostgres(baza);
    QString tryb;
    const QString host = parametry.isEmpty() ? QString() : d::HostBezSprawdzeniaSerwera(parametry, tryb);
    if (host.isEmpty())
        return;
    // Once a run for each database: the log-in of every run of a batch would repeat it.
    static std::mutex blokada;
    static QSet<QString> ostrzezone;
    {
        const std::lock_guard<std::mutex> b(blokada);
        if (ostrzezone.contains(baza.trimmed()))
            return;
        ostrzezone.insert(baza.trimmed());
    }
    // require enciphers but takes any server, verify-ca any server with a certificate of the authority; the other
    // modes may not even encipher.
    const QString skutek =
        tryb == u"require"
            ? QStringLiteral("serwer nie jest sprawdzany, więc hasło i dane mogą trafić do podstawionego serwera")
        : tryb == u"verify-ca"
            ? QStringLiteral("sprawdzany jest tylko wystawca certyfikatu serwera, nie jego nazwa, więc hasło i dane "
                             "mogą trafić do innego serwera z certyfikatem tego samego wystawcy")
            : QStringLiteral("hasło i dane mogą przejść przez sieć bez szyfrowania, a serwer nie jest sprawdzany");
    LogujKomunikat(QStringLiteral("Połączenie z bazą danych \"%1\" na serwerze %2 %3: %4. %5 w ustawieniach "
                                  "instalacji.")
                       .arg(baza.trimmed(), host,
                            tryb.isEmpty() ? QStringLiteral("nie ustala sslmode") : QStringLiteral("ma sslmode=") + tryb, skutek,
                            tryb.isEmpty() ? QStringLiteral("Dodaj sslmode=verify-full do parametrów tej bazy")
                                           : QStringLiteral("Ustaw sslmode=verify-full w parametrach tej bazy")));
}

void TQORBazaDanych::UstawOknoHasla(TOknoHasla okno)
{
    QORBazaDanych_Logowanie_detail::OknoHasla() = std::move(okno);
}

void TQORBazaDanych::WeryfikacjaHaslaPrzedOperacjaSerwisowa(int rodzaj, bool /*pytaj*/)
{
    const TOknoHasla& okno = QORBazaDanych_Logowanie_detail::OknoHasla();
    if (!okno || FUzId < 0)
        throw EQORPrzerwanie();
    const std::optional<QString> haslo = okno(*this, rodzaj);
    if (!haslo || haslo->isEmpty())
        throw EQORPrzerwanie();
    TKMQuery q;
    PowiazQuery(q);
    q.SetSQL(QStringLiteral("select HasloSkrot from Uzytkownik where UzId = :UzId"));
    q.ParamByName(QStringLiteral("UzId")).SetAsInteger(FUzId);
    q.Open();
    const QString skrot = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("HasloSkrot")).GetAsString();
    if (!skrot.isEmpty() && TQORSkrotHasla::Sprawdz(*haslo, skrot))
        return;
    TxTools::MsgBox(QStringLiteral("Nieprawidłowe hasło."), QStringLiteral("Operacja serwisowa"), 48);
    throw EQORPrzerwanie();
}

void TQORBazaDanych::UstawOknoLogowania(TOknoLogowania okno)
{
    QORBazaDanych_Logowanie_detail::OknoLogowania() = std::move(okno);
}

QString TQORBazaDanych::WczytajDomyslnePolaczenie() const
{
    const QString ostatnia = Ustawienia::Uzytkownika()->value(QStringLiteral("Logowanie/Baza")).toString();
    if (!ostatnia.isEmpty())
        return ostatnia;
    return Ustawienia::Instalacji()->value(QStringLiteral("Instalacja/DomyslnaBaza")).toString();
}

void TQORBazaDanych::Polacz(const QString& polaczenie, int /*tryb*/, const QString& identyfikator,
                            const QString& /*haslo*/, bool /*flaga*/)
{
    // A password is typed into the window, never handed to it.
    if (!QORBazaDanych_Logowanie_detail::OknoLogowania()) {
        LogujKomunikat(QStringLiteral("Brak okna logowania: nie nawiązano połączenia z bazą danych."));
        return;
    }
    QORBazaDanych_Logowanie_detail::OknoLogowania()(*this, polaczenie, identyfikator);
    if (GetPolaczenieAktywne())
        Ustawienia::Uzytkownika()->setValue(QStringLiteral("Logowanie/Baza"), FNazwaBazy);
}

void TQORBazaDanych::PolaczBezOkna(const QString& baza, const QString& identyfikator, const QString& haslo,
                                   bool /*flaga*/)
{
    // Nobody could answer a request for a new password: a log-in that needs one is refused.
    Zaloguj(baza, identyfikator, haslo, false);
}

QString TQORBazaDanych::Zaloguj(const QString& baza, const QString& identyfikator, const QString& haslo,
                                bool zmianaHaslaWOknie)
{
    QString powod;
    try {
        powod = SprobujZalogowac(baza, identyfikator, haslo, zmianaHaslaWOknie);
    } catch (const EQORBladSilnika& blad) {
        // A database the engine can open but not use (its folder not writable for the -shm file it needs even
        // to read) fails the start; a name that points at no database stays a refused connection.
        if (blad.Zdanie().isEmpty() || blad.ZlaBaza())
            throw;
        throw EQORLogowanieNieudane(baza, blad);
    }
    if (!powod.isEmpty())
        LogujKomunikat(
            QStringLiteral("Odmowa połączenia z bazą danych \"%1\" dla użytkownika \"%2\" (%3): %4.")
                .arg(baza, identyfikator.trimmed(),
                     QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), powod));
    return powod;
}

QString TQORBazaDanych::SprobujZalogowac(const QString& baza, const QString& identyfikator,
                                         const QString& haslo, bool zmianaHaslaWOknie)
{
    namespace d = QORBazaDanych_Logowanie_detail;
    Odlacz();
    const QString id = identyfikator.trimmed();
    if (id.isEmpty())
        return QStringLiteral("nie podano identyfikatora użytkownika");
    if (haslo.isEmpty())
        return QStringLiteral("nie podano hasła");
    OstrzezBezSslmode(baza);
    auto polaczenie = Otworz(baza, false);
    TKMQuery q;
    q.SetPolaczenie(polaczenie.get());
    q.SetSQL(QStringLiteral(
        "select UzId, HasloSkrot, Aktywny, OstZmianaHasla, getdate() as Teraz,\r\n"
        "case when WymusZmianeHasla is not null and (OstZmianaHasla is null or OstZmianaHasla <= "
        "WymusZmianeHasla) then 1 else 0 end as Wymuszona,\r\n"
        "(select count(*) from Uprawnienie P where P.UzId = U.UzId and P.Rodzaj = :Logowanie) as "
        "Logowanie\r\n"
        "from Uzytkownik U where Identyfikator = :Id"));
    q.ParamByName(QStringLiteral("Id")).SetAsString(id);
    q.ParamByName(QStringLiteral("Logowanie")).SetAsInteger(Uprawnienie::LogowanieDoProgramow);
    q.Open();
    const QString skrot = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("HasloSkrot")).GetAsString();
    if (!skrot.isEmpty())
        polaczenie->WyslijBezOdpowiedzi(d::RozgrzewkaSesji());
    const bool zgodne = TQORSkrotHasla::Sprawdz(haslo, skrot.isEmpty() ? d::SkrotZastepczy() : skrot);
    if (q.IsEmpty() || skrot.isEmpty() || !zgodne)
        return QStringLiteral("nieprawidłowy identyfikator lub hasło");
    if (q.FieldByName(QStringLiteral("Aktywny")).GetAsInteger() == 0)
        return QStringLiteral("konto użytkownika jest nieaktywne");
    // A user kept for the tills only holds no log-in to the programs.
    if (q.FieldByName(QStringLiteral("Logowanie")).GetAsInteger() == 0)
        return QStringLiteral("użytkownik nie ma uprawnienia \"%1\"")
            .arg(NazwaUprawnienia(Uprawnienie::LogowanieDoProgramow));
    const int uzId = q.FieldByName(QStringLiteral("UzId")).GetAsId();
    const QString zmiana = d::PowodZmianyHasla(this, *polaczenie, q);
    q.Close();

    // The new password is asked before anything is written, so that a cancel leaves the database as it was.
    std::optional<QString> noweHaslo;
    if (!zmiana.isEmpty()) {
        if (!zmianaHaslaWOknie)
            return zmiana + QStringLiteral("; zaloguj się w oknie programu, aby je zmienić");
        noweHaslo = PobierzHaslo(id, kzhZmianaPrzyLogowaniu);
        if (!noweHaslo || noweHaslo->isEmpty())
            return zmiana + QStringLiteral(", a nie podano nowego hasła");
        if (TQORSkrotHasla::Sprawdz(*noweHaslo, skrot))
            return QStringLiteral("nowe hasło musi różnić się od dotychczasowego");
    }

    // Only a user who got in may have the database changed: its journal
    // mode, the scripts an older schema lacks, the session row. Another program that keeps the database
    // locked meanwhile is told as what it is: a log-in that did not happen and may simply be tried again.
    // Any other failure to write here (a folder the account may not write, a full disk, a server that takes
    // no writes) fails the start in the same words.
    try {
        PrzygotujDoZapisu(*polaczenie);
    } catch (const EQORBazaZajeta& blad) {
        throw EQORBazaZajeta(blad, EQORBazaZajeta::czLogowanie);
    } catch (const EQORPrzerwanie&) {
        throw;
    } catch (const std::exception& blad) {
        throw EQORLogowanieNieudane(baza, blad);
    }
    FPolaczenie = std::move(polaczenie);
    FNazwaBazy = baza;
    FIdUzytkownika = id;
    FUzId = uzId;
    try {
        if (noweHaslo) {
            TQORTransakcja transakcja(*this);
            ExecSQL(QStringLiteral("update Uzytkownik set HasloSkrot = :Skrot, OstZmianaHasla = getdate(), "
                                   "Zmiana = getdate() where UzId = :UzId"),
                    {{QStringLiteral("Skrot"), TQORSkrotHasla::Utworz(*noweHaslo)},
                     {QStringLiteral("UzId"), FUzId}});
            RejestrujZmiane(d::ZmianaHasla, QString(), d::TabelaUzytkownikow, FUzId, -1, QString());
            transakcja.Zatwierdz();
        }
        WczytajDaneUzytkownika();
        std::lock_guard<std::recursive_mutex> blokada(GetBlokada());
        ExecSQL(QStringLiteral("insert into Sesja (UzId, NumerProgramu, WersjaProgramu, Poczatek) "
                               "values (:UzId, :Program, :Wersja, getdate())"),
                {{QStringLiteral("UzId"), FUzId},
                 {QStringLiteral("Program"), FNumerProgramu},
                 {QStringLiteral("Wersja"), FWersjaProgramu}});
        FSesjaId = PobierzAutoId();
    } catch (const EQORBazaZajeta& blad) {
        Odlacz();
        throw EQORBazaZajeta(blad, EQORBazaZajeta::czLogowanie);
    } catch (const EQORPrzerwanie&) {
        Odlacz();
        throw;
    } catch (const std::exception& blad) {
        Odlacz();
        throw EQORLogowanieNieudane(baza, blad);
    } catch (...) {
        Odlacz();
        throw;
    }
    return {};
}

void TQORBazaDanych::WczytajDaneUzytkownika()
{
    FUprawnienia.Clear();
    FMagazyny.clear();
    TKMQuery q;
    PowiazQuery(q);
    q.SetSQL(QStringLiteral("select Aktywny from Uzytkownik where UzId = :UzId"));
    q.ParamByName(QStringLiteral("UzId")).SetAsInteger(FUzId);
    q.Open();
    FKontoAktywne = !q.IsEmpty() && q.FieldByName(QStringLiteral("Aktywny")).GetAsInteger() != 0;
    q.SetSQL(QStringLiteral("select Rodzaj from Uprawnienie where UzId = :UzId"));
    q.ParamByName(QStringLiteral("UzId")).SetAsInteger(FUzId);
    for (q.Open(); !q.GetEof(); q.Next())
        FUprawnienia << q.FieldByName(QStringLiteral("Rodzaj")).GetAsInteger();
    q.SetSQL(
        QStringLiteral("select Id from PowiazanieUz where UzId = :UzId and RodzajPow = :Rodzaj order by Id"));
    q.ParamByName(QStringLiteral("Rodzaj"))
        .SetAsInteger(QORBazaDanych_Logowanie_detail::RodzajPowiazaniaMagazyn);
    for (q.Open(); !q.GetEof(); q.Next())
        FMagazyny.append(q.FieldByName(QStringLiteral("Id")).GetAsInteger());
}

int TQORBazaDanych::ZarejestrujPrzedOdlaczeniem(std::function<void()> zatrzymaj)
{
    FPrzedOdlaczeniem.emplace(++FNumerPrzedOdlaczeniem, std::move(zatrzymaj));
    return FNumerPrzedOdlaczeniem;
}

void TQORBazaDanych::WyrejestrujPrzedOdlaczeniem(int numer)
{
    FPrzedOdlaczeniem.erase(numer);
}

bool TQORBazaDanych::Odlacz()
{
    if (!FPolaczenie)
        return true;
    // No worker may be mid-request when the connection and its lock go; a stop may take itself off the list.
    const std::map<int, std::function<void()>> zatrzymaj = FPrzedOdlaczeniem;
    for (const auto& [numer, stop] : zatrzymaj)
        if (FPrzedOdlaczeniem.count(numer) != 0)
            stop();
    bool zamknieta = true;
    FPolaczenie->BezCzekaniaPoRezygnacji();
    try {
        WycofTransakcji();
        if (FSesjaId >= 0)
            ExecSQL(QStringLiteral("update Sesja set Koniec = getdate() where SesjaId = :SesjaId"),
                    {{QStringLiteral("SesjaId"), FSesjaId}});
    } catch (const EQORBazaZajeta& blad) {
        zamknieta = false;
        LogujKomunikat(EQORBazaZajeta(blad, EQORBazaZajeta::czKoniecSesji).MacMessage());
    } catch (const std::exception& blad) {
        // A connection that broke down still has to let go, but the session
        // left open is reported, not passed over.
        zamknieta = false;
        LogujKomunikat(QStringLiteral("Nie udało się zamknąć sesji %1 w bazie danych \"%2\": %3")
                           .arg(QString::number(FSesjaId), FNazwaBazy, QString::fromUtf8(blad.what())));
    }
    FPolaczenie.reset();
    FNazwaBazy.clear();
    FIdUzytkownika.clear();
    FUzId = FSesjaId = -1;
    FUprawnienia.Clear();
    FMagazyny.clear();
    return zamknieta;
}

void TQORBazaDanych::UtworzBaze(const QString& baza)
{
    Otworz(baza, true);
}

bool TQORBazaDanych::CzyBazaBezUzytkownikow(const QString& baza)
{
    auto polaczenie = Otworz(baza, false);
    return QORBazaDanych_Logowanie_detail::IluUzytkownikow(*polaczenie) == 0;
}

int TQORBazaDanych::DodajUzytkownika(const QString& baza, const QString& identyfikator, const QString& haslo,
                                     const QString& nazwisko)
{
    const QString id = identyfikator.trimmed();
    if (id.isEmpty())
        throw EQORExceptionBase(0, nullptr, QStringLiteral("Nie podano identyfikatora użytkownika."));
    if (haslo.isEmpty())
        throw EQORExceptionBase(0, nullptr, QStringLiteral("Hasło użytkownika nie może być puste."));
    auto polaczenie = Otworz(baza, false);
    TMSqlPolaczenie& p = *polaczenie;
    p.StartTransakcji();
    try {
        // Only the first user comes in this way; later ones are added by a
        // logged-in administrator.
        if (QORBazaDanych_Logowanie_detail::IluUzytkownikow(p) > 0)
            throw EQORExceptionBase(
                0, nullptr,
                QStringLiteral(
                    "Baza danych \"%1\" ma już użytkowników; kolejnych dodaje administrator w programie.")
                    .arg(baza));
        p.Wykonaj(QStringLiteral(
                      "insert into Uzytkownik (Identyfikator, Nazwisko, HasloSkrot, Aktywny, Opiekun, "
                      "Zmiana, OstZmianaHasla) values (:Id, :Nazwisko, :Skrot, 1, 0, getdate(), getdate())"),
                  {{QStringLiteral("Id"), id},
                   {QStringLiteral("Nazwisko"), nazwisko.trimmed()},
                   {QStringLiteral("Skrot"), TQORSkrotHasla::Utworz(haslo)}});
        const int uzId = int(p.GetOstatnieId());
        p.Wykonaj(
            QStringLiteral(
                "with recursive Kody (Kod) as (select 0 union all select Kod + 1 from Kody "
                "where Kod < :Najwyzszy) "
                "insert into Uprawnienie (UzId, Rodzaj) select cast(:UzId as integer), Kod from Kody"),
            {{QStringLiteral("UzId"), uzId}, {QStringLiteral("Najwyzszy"), TQORUprawnienia::NajwyzszyKod}});
        p.KoniecTransakcji();
        return uzId;
    } catch (...) {
        if (p.GetCzyWTransakcji())
            p.WycofTransakcji();
        throw;
    }
}
