#pragma once

#include "platform/korvel/DateTime.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

class QWidget;
class TKMQuery;
class TMConfig;
class TMSqlPolaczenie;

// Why a user's password is asked for: the log-in password of a new user, an administrator's emergency
// change, the password of the prepaid service, the change a log-in requires of the user himself.
enum TQORKontekstZmianyHasla : int {
    kzhNowyUzytkownik = 1,
    kzhZmianaAwaryjna = 2,
    kzhHasloPrepaid = 3,
    kzhZmianaPrzyLogowaniu = 4
};

// The program's connection to its database: log-in, statements,
// transactions, new ids, server time, the change log, configuration groups
// and resources, and the logged-in user's rights and warehouses.
//
// A database name is looked up in the installation settings (group "Bazy"):
// a name found there holds a libpq connection string of a PostgreSQL
// database; any other name is the path of an SQLite file. Both report server
// kind 3. A log-in only reads until the password has been checked: a
// database without the program's version table is refused untouched, and an
// older schema is brought up to date once the user got in. Only UtworzBaze
// gives a database the schema.
//
// One connection may serve two threads (the main window and the worker of
// a run): every call runs under the connection's lock.
class TQORBazaDanych
{
public:
    // A log line of the connection (refused log-ins, LogujKomunikat).
    using TObslugaLogu = std::function<void(const QString& tekst)>;
    // The log-in window: shows itself for the connection, pre-filled with the
    // database name and user id; it logs in through Zaloguj and leaves the
    // connection active when the user got in.
    using TOknoLogowania =
        std::function<void(TQORBazaDanych& baza, const QString& polaczenie, const QString& identyfikator)>;
    // The window that asks the logged-in operator for the password again before a service operation of the
    // given kind; nothing when the operator cancels.
    using TOknoHasla = std::function<std::optional<QString>(TQORBazaDanych& baza, int rodzaj)>;
    // The window in which the operator types a user's new password (twice, as such windows do); nothing
    // when the operator cancels.
    using TOknoZmianyHasla = std::function<std::optional<QString>(
        TQORBazaDanych& baza, const QString& identyfikator, TQORKontekstZmianyHasla kontekst)>;

    // numerProgramu tells the suite's programs apart (26 here); tryb is kept
    // for the callers' sake.
    TQORBazaDanych(int numerProgramu, const QString& wersjaProgramu, int tryb = 0);
    ~TQORBazaDanych();
    TQORBazaDanych(const TQORBazaDanych&) = delete;
    TQORBazaDanych& operator=(const TQORBazaDanych&) = delete;

    // --- connecting -------------------------------------------------------
    // The database last logged into through the window, else the
    // installation's default ("Instalacja/DomyslnaBaza"); may be empty.
    QString WczytajDomyslnePolaczenie() const;
    // Logs in through the window registered with UstawOknoLogowania; without
    // one the connection stays inactive and a log line says why.
    void Polacz(const QString& polaczenie, int tryb, const QString& identyfikator, const QString& haslo,
                bool flaga = true);
    // Logs in without a window. A refused log-in leaves the connection
    // inactive (see Zaloguj); so does one whose password must be changed
    // first, as nobody is there to type a new one. A database that cannot be
    // opened raises.
    void PolaczBezOkna(const QString& baza, const QString& identyfikator, const QString& haslo,
                       bool flaga = true);
    // The log-in itself: empty on success, else the reason it was refused
    // (unknown user, wrong or missing password, inactive account, no right
    // to log in to the programs), which also goes to the log with the user
    // id and the time, never with the password. A user whose password must
    // be changed (a change forced after his last one, or a password older
    // than the database allows) gets in only with zmianaHaslaWOknie, after
    // typing a new, different password in the window of UstawOknoZmianyHasla.
    // Raises when the database cannot be opened or is not the program's.
    QString Zaloguj(const QString& baza, const QString& identyfikator, const QString& haslo,
                    bool zmianaHaslaWOknie = false);
    bool GetPolaczenieAktywne() const;
    // Ends the session and lets the connection go. False, and a log line,
    // when the session's end could not be written (the database stayed
    // locked): what was committed before stays, so callers treat it as a
    // warning.
    bool Odlacz();
    // Work that uses the connection from a thread of its own registers how to stop it: Odlacz stops every
    // such worker, waiting for a request under way, before it lets the connection go. The number given back
    // takes the registration off again (the worker's owner does so when it goes).
    int ZarejestrujPrzedOdlaczeniem(std::function<void()> zatrzymaj);
    void WyrejestrujPrzedOdlaczeniem(int numer);
    void UstawObslugeLogu(TObslugaLogu obsluga);
    // The check before the installation's settings are written: whether this account may write them. With
    // zglosBlad a refusal raises an error that names the file, so the save stops before writing anything.
    static bool TestPrzedZapisemLocalMachine(bool zglosBlad);
    static void UstawOknoLogowania(TOknoLogowania okno);
    static void UstawOknoHasla(TOknoHasla okno);
    static void UstawOknoZmianyHasla(TOknoZmianyHasla okno);
    // A new password of the user with the identifier, asked through the window of UstawOknoZmianyHasla;
    // nothing when the operator cancels or no window is installed, so a caller writes no password then.
    std::optional<QString> PobierzHaslo(const QString& identyfikator, TQORKontekstZmianyHasla kontekst);
    // The operator confirms a service operation with the log-in password, asked through the window of
    // UstawOknoHasla and checked against the stored hash. Returns only when the password is right; raises
    // EQORPrzerwanie, the silent stop, when the operator cancels, the password is wrong ("Nieprawidłowe
    // hasło." is shown first), or there is no window or no logged-in user. There is no answer to misread: a
    // caller goes on after the call, and its operation unwinds with the stop otherwise. `pytaj` is kept for
    // the callers' sake.
    void WeryfikacjaHaslaPrzedOperacjaSerwisowa(int rodzaj, bool pytaj);

    // A new database: the SQLite file is created (or an existing empty
    // PostgreSQL database is given the schema). An existing database of the
    // program is brought up to date; one holding another program's tables
    // is refused.
    static void UtworzBaze(const QString& baza);
    // True when the database is the program's and has no user yet; raises
    // when it does not exist or is not the program's.
    static bool CzyBazaBezUzytkownikow(const QString& baza);
    // The first user of a new database, with every permission; refused
    // (raises) when the database has users already. Gives the user's id.
    static int DodajUzytkownika(const QString& baza, const QString& identyfikator, const QString& haslo,
                                const QString& nazwisko = {});

    // --- the connection -----------------------------------------------------
    const QString& GetNazwaBazy() const { return FNazwaBazy; }
    // The logged-in user's log-in identifier.
    const QString& GetIdUzytkownika() const { return FIdUzytkownika; }
    // The logged-in user's row id (Uzytkownik.UzId); -1 when none.
    int GetUzId() const { return FUzId; }
    // The number of this connection's session; change rows carry it.
    int GetSesjaId() const { return FSesjaId; }
    int NumerProgramu() const { return FNumerProgramu; }
    const QString& GetWersjaProgramu() const { return FWersjaProgramu; }
    // 3 for both engines: statements use ||, LIMIT and ANSI joins.
    int RodzajSerwera() const { return 3; }
    // The engine's connection; raises when not connected.
    TMSqlPolaczenie& GetPolaczenie() const;
    // Held around statements that must follow one another undisturbed by
    // another thread (an insert and PobierzAutoId).
    std::recursive_mutex& GetBlokada() const;

    // A link of its own for a worker thread that reads while the window works on this connection: a second
    // engine connection on the same database (on SQLite a second handle on the file, with the same functions
    // and text comparisons; on PostgreSQL a second session as the same user). It reads what is committed and
    // never sees this connection's open transaction. Raises when not connected.
    std::unique_ptr<TMSqlPolaczenie> WypozyczSklonowanyLink() const;
    // Takes a borrowed link back; `normalnie` is false when its thread ended by an error.
    void ZwrotSklonowanegoLinku(std::unique_ptr<TMSqlPolaczenie> link, bool normalnie) const;

    // --- statements -------------------------------------------------------
    void PowiazQuery(TKMQuery& query) const;
    void ExecSQL(const QString& sql) const;
    void ExecSQL(const QString& sql, const QVariantMap& parametry) const;
    void ExecSQL(const QString& sql, TMSqlListaParametrow parametry) const;
    // A write whose result nobody reads (change registrations, stock, notes,
    // link rows): on PostgreSQL inside a transaction it is queued and sent
    // with others in one exchange before the next statement, the commit or
    // a savepoint; a failure raises there and undoes the queued writes (see
    // TMSqlPolaczenie). Elsewhere it runs at once, as ExecSQL does.
    void ExecSQLWKolejce(const QString& sql, const QVariantMap& parametry = {}) const;
    void ExecSQLWKolejce(const QString& sql, TMSqlListaParametrow parametry) const;
    // Inserts one row at once under the number `nowy` reads (the highest stored plus one, inside the caller's
    // transaction) and puts into the insert's values, and gives that number. On a server another program's
    // save may take the same number meanwhile: the insert waits for that save's commit, then passes the
    // number over, and the next is read again, so that neither save is refused; the last of a few tries lets
    // the database's own refusal reach the caller. The embedded engine's transaction holds the write lock
    // from its start, so the first number read stands.
    int WstawPodNastepnymNumerem(const QString& sql, QVariantMap parametry,
                                 const std::function<int(QVariantMap&)>& nowy) const;
    TDateTime PobierzCzasSerwera() const;
    // The id the calling thread's last insert on this connection generated.
    int PobierzAutoId() const;
    static QString ZamienTopNaLimit(const QString& sql);
    // The characters a text column holds (TQORSchemat::DlugoscKolumny), read once per connection: the
    // imports cut every text they store to it.
    int PodajDlugoscKolumny(const QString& tabela, const QString& kolumna) const;
    // The most characters this connection's engine keeps in a text column: its declared length on
    // PostgreSQL, which refuses a longer text; 0 (no limit) on SQLite, which keeps a text of any length in a
    // column of any declared length.
    int PodajLimitKolumny(const QString& tabela, const QString& kolumna) const;
    // Whether the text has more characters than such a limit (none is past 0): a look-up by equality with it
    // finds no row of that column, and need not send it to the engine.
    static bool CzyPozaLimitem(QStringView tekst, int limit);
    // The expression, in this connection's engine, of a date-time expression plus a number of days (an
    // expression too, negative going back); with tylkoData the result is the day without its time, so it
    // compares with cast(... as date).
    QString DateAdd(const QString& data, const QString& dni, bool tylkoData = false) const;
    // A distance laid out at 96 dpi, in the pixels a window uses: Qt scales its logical pixels to the screen
    // itself, so the design distance is already the one to use.
    static int SkalujOdleglosc(int piksele) { return piksele; }
    // Whether the database holds the mark of the numbered upgrade (table UpgradeBazy); 117 brings work with
    // warehouse lots. The answer is kept per connection: marks come only with OznaczUpgrade, or from another
    // program's upgrade while this session runs, which `ponownieGdyNie` looks for where a kept "no" is asked
    // again (a user's key, not a document line).
    bool CzyUpgradeWykryty(int numer, bool ponownieGdyNie = false) const;
    // Records that the database has had the numbered upgrade.
    void OznaczUpgrade(int numer) const;
    // The next lot id (PMId) of the goods item; the caller inserts the lot in the same transaction.
    // `wTransakcji` tells whether a transaction was open.
    int GenerujPMIdWTransakcji(bool& wTransakcji, int towId) const;

    // --- transactions (one per connection) --------------------------------
    bool GetCzyWTransakcji() const;
    void StartTransakcji() const;
    // A transaction undone as a whole on any failure (TQORTransakcja's).
    void StartTransakcjiCalosciowej() const;
    void KoniecTransakcji() const;
    void WycofTransakcji() const;

    // --- change log, configuration, resources ------------------------------
    void RejestrujZmiane(int akcja, const QString& tekst, int tabela, int id, int id2,
                         const QString& tekst2) const;
    // Each parameter of the set that the stored group holds takes the stored
    // value (and its lock mark); stored parameters the set lacks are
    // appended, in the order they were written.
    void WczytajKonfiguracje(TMConfig& konfiguracja, const QString& grupa) const;
    // The same for each group the map names (its key), into the set it holds, in one statement for all.
    void WczytajKonfiguracje(std::map<QString, TMConfig>& grupy) const;
    // The group becomes exactly the parameters of the set, in their order;
    // a stored lock mark stays with its parameter.
    void ZapiszKonfiguracje(const TMConfig& konfiguracja, const QString& grupa) const;
    // One stored value of a group; nullopt when the group has no such row.
    std::optional<QString> WczytajWartoscKonfiguracji(const QString& grupa, const QString& nazwa) const;
    // Stores one value, adding its row when missing; the rest of the group stays as it is.
    void ZapiszWartoscKonfiguracji(const QString& grupa, const QString& nazwa, const QString& wartosc) const;
    void WczytajKonfiguracjeZZasob(TMConfig& konfiguracja, int tabela, int id) const;
    void ZapiszKonfiguracjeDoZasob(const TMConfig& konfiguracja, int tabela, int id) const;

    // --- the logged-in user -------------------------------------------------
    TQORUprawnienia GetUprawnienia() const { return FUprawnienia; }
    // Whether the logged-in user's account was active when his data were last read (log-in, OdswiezDaneUzytkownika).
    bool CzyKontoAktywne() const { return FKontoAktywne; }
    int GetIleMagazynowUzytkownika() const { return int(FMagazyny.size()); }
    int GetMagazynyUzytkownika(int i) const { return FMagazyny.value(i, -1); }
    bool CzyPrzydzielonyUzytkownikowiMagazyn(int magId) const { return FMagazyny.contains(magId); }
    // After the logged-in user's own record or role was saved.
    void OdswiezDaneUzytkownika(bool flaga = false);

    // --- stored rights and assignments of any user ---------------------------
    // A shop id of 0 or more reads the copy kept for that shop (the user's id there); uzytkownikSklepu reads
    // a user defined at head office for shops.
    void WczytajUprawnieniaUzytkownika(TQORUprawnienia& uprawnienia, int sklepId, int uzId,
                                       bool uzytkownikSklepu) const;
    void WczytajUprawnieniaRoliUzytkownika(TQORUprawnienia& uprawnienia, int sklepId, int rolaId) const;
    void WczytajSklepyOpiekuna(QList<int>& sklepy, int sklepId, int uzId) const;
    void WczytajPrzydzialUzytkownikaDoMagazynow(QList<int>& magazyny, int sklepId, int uzId) const;

    // --- workstations -------------------------------------------------------
    // The name under which devices and settings know the running workstation: the machine's host name,
    // or TRELVO_STANOWISKO when set (tests, a terminal server), in the normalised form.
    QString PodajNazweStanowiska() const;
    // A workstation name as stored and compared: trimmed and in capitals, as the machine names it serves
    // ignore letter case.
    static void FiltrujNazweStanowiska(QString& nazwa);
    static bool PorownajNazwyStanowisk(const QString& a, const QString& b);
    bool CzyNazwaStanowiskaJest(const QString& nazwa) const;

    // --- windows and logging ----------------------------------------------
    // The language code of the running program's texts: "PL", as the program loads no other language.
    QString LangUsed() const;
    // The suite's control look; the platform's own look serves as it is.
    static void ZastosujNowyWygladKontrolek(QWidget* okno, int podstyl);
    // The last database operations, for an error report.
    QString KontekstDump(const QString& tekst = {}) const;
    void LogujKomunikat(const QString& tekst) const;

private:
    // With utworz the database is created or brought up to date; without,
    // it is only read until the caller decides more.
    static std::unique_ptr<TMSqlPolaczenie> Otworz(const QString& baza, bool utworz);
    // A log line, once a run for the database, when the installation puts it on another machine without an
    // sslmode in its connection string.
    void OstrzezBezSslmode(const QString& baza) const;
    QString SprobujZalogowac(const QString& baza, const QString& identyfikator, const QString& haslo,
                             bool zmianaHaslaWOknie);
    // What the program changes in a database it may write to: the journal
    // mode and the schema scripts it lacks.
    static void PrzygotujDoZapisu(TMSqlPolaczenie& polaczenie);
    void WczytajDaneUzytkownika();

    int FNumerProgramu;
    QString FWersjaProgramu;
    std::unique_ptr<TMSqlPolaczenie> FPolaczenie;
    QString FNazwaBazy;
    QString FIdUzytkownika;
    int FUzId = -1;
    int FSesjaId = -1;
    TQORUprawnienia FUprawnienia;
    bool FKontoAktywne = false;
    QList<int> FMagazyny;
    TObslugaLogu FObslugaLogu;
    // Upgrade marks read so far, valid for the connection they were read on.
    mutable std::map<int, bool> FUpgrady;
    mutable const TMSqlPolaczenie* FPolaczenieUpgradow = nullptr;
    // Column lengths read so far ("table.column" in lower case), likewise per connection.
    mutable std::map<QString, int> FDlugosciKolumn;
    // The last lengths given, by where the caller's two texts lie: an import asks for the same few columns
    // with the same texts of its code for every record. A slot serves only texts of the same content.
    struct TOstatniaDlugosc {
        QString Tabela;
        QString Kolumna;
        int Dlugosc = 0;
    };
    mutable std::array<TOstatniaDlugosc, 32> FOstatnieDlugosci;
    // The server's clock as last read, on which connection, and the time gone since by this machine's.
    mutable TDateTime FCzasSerwera;
    mutable const TMSqlPolaczenie* FPolaczenieCzasu = nullptr;
    mutable QElapsedTimer FOdCzasuSerwera;
    mutable const TMSqlPolaczenie* FPolaczenieDlugosci = nullptr;
    // A change row's values in the order of its statement's markers, set in place for each row under the
    // connection's lock: a save registers a few changes a record, and seven values made and let go of for
    // each cost more than gathering and binding them.
    mutable std::array<QVariant, 7> FWartosciZmiany;
    std::map<int, std::function<void()>> FPrzedOdlaczeniem;
    int FNumerPrzedOdlaczeniem = 0;
};
