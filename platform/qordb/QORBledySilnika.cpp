/*
 * Turns an engine's error code into a Polish sentence naming the file, folder or server, with the
 * engine's own message appended in brackets. Failures of a running database go through two
 * constant tables: the lookup tries the whole code first, then the broader group it belongs to,
 * and returns an empty string when neither has a row. A connection that could not be made uses no
 * table and picks one of two fixed sentences. The functions keep no state between calls, so their
 * order does not matter.
 */
#include "platform/qordb/QORBledySilnika.h"

#include <QFileInfo>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace QORBledySilnika_detail
{

// %1 the database file, %2 its folder. An extended code is found before the primary code it belongs to.
struct TBladSQLite {
    // Either a primary result code (0 to 255) or an extended one, which holds its primary code in
    // the low byte.
    int Kod;
    const char16_t* Tekst;
};

// The exact pass in SQLite() runs over the whole table before the fallback does, so a specific row
// wins wherever it stands. Codes must stay unique, as the first match ends the search.
const TBladSQLite BledySQLite[] = {
    {SQLITE_READONLY_DBMOVED, u"Nie można zapisać w bazie danych „%1”: jej plik przeniesiono, usunięto albo "
                              u"podmieniono, gdy program z niego "
                              u"korzystał. Należy uruchomić program ponownie."},
    {SQLITE_READONLY, u"Nie można zapisać w bazie danych „%1”: konto, na którym działa program, nie ma prawa "
                      u"zapisu do pliku bazy "
                      u"albo do folderu „%2”, w którym obok bazy powstają jej pliki robocze (-wal, -shm). "
                      u"Należy nadać temu kontu "
                      u"prawo zapisu do pliku i do folderu."},
    {SQLITE_CANTOPEN, u"Nie można otworzyć pliku bazy danych „%1”: plik albo folder „%2” nie istnieje lub "
                      u"konto, na którym działa "
                      u"program, nie ma do nich dostępu (odczytu i zapisu pliku, zapisu w folderze)."},
    {SQLITE_PERM, u"Konto, na którym działa program, nie ma uprawnień do pliku bazy danych „%1” lub do "
                  u"folderu „%2”. Należy "
                  u"nadać temu kontu prawo odczytu i zapisu pliku oraz zapisu w folderze."},
    {SQLITE_FULL, u"Brak miejsca na dysku dla bazy danych „%1” (folder „%2”) lub dla plików tymczasowych: "
                  u"zmiany nie zostały "
                  u"zapisane. Należy zwolnić miejsce na dysku i powtórzyć operację."},
    {SQLITE_IOERR_NOMEM, u"Zabrakło pamięci podczas pracy z bazą danych „%1”. Należy zamknąć inne programy i "
                         u"powtórzyć operację."},
    {SQLITE_IOERR, u"Błąd odczytu lub zapisu pliku bazy danych „%1”: system nie mógł wykonać operacji na "
                   u"dysku. Należy sprawdzić "
                   u"dysk albo udział sieciowy, na którym leży folder „%2”, i powtórzyć operację."},
    {SQLITE_CORRUPT, u"Plik bazy danych „%1” jest uszkodzony. Należy odtworzyć bazę z kopii zapasowej."},
    {SQLITE_NOTADB, u"Plik „%1” nie jest bazą danych albo jest uszkodzony."},
    {SQLITE_NOMEM, u"Zabrakło pamięci podczas pracy z bazą danych „%1”. Należy zamknąć inne programy i "
                   u"powtórzyć operację."},
    {SQLITE_NOLFS, u"Plik bazy danych „%1” jest za duży dla systemu plików, na którym leży folder „%2”."},
};

// %1 the server. A full code is found before its class (the first two characters).
struct TBladPostgres {
    // Five characters for one exact SQLSTATE or two for a whole class; the fallback in Postgres()
    // tells them apart by this length.
    const char* Kod;
    const char16_t* Tekst;
};

// A class without a two-character row is covered only for the codes listed: 57P01 has a sentence,
// while 57014 finds neither an exact row nor a "57" row and gets none.
const TBladPostgres BledyPostgres[] = {
    {"25006", u"Serwer bazy danych „%1” przyjmuje tylko odczyt (to serwer zapasowy albo baza jest tylko do "
              u"odczytu): zmiany "
              u"nie zostały zapisane. Należy połączyć program z serwerem głównym."},
    {"42501", u"Rola, którą program łączy się z serwerem bazy danych „%1”, nie ma uprawnień do tej operacji. "
              u"Administrator "
              u"bazy musi nadać je tej roli (najlepiej uczynić ją właścicielem bazy)."},
    {"53100", u"Serwerowi bazy danych „%1” zabrakło miejsca na dysku: zmiany nie zostały zapisane. "
              u"Administrator serwera musi "
              u"zwolnić miejsce."},
    {"53", u"Serwerowi bazy danych „%1” zabrakło zasobów (pamięci lub wolnych połączeń). Należy powtórzyć "
           u"operację później; "
           u"gdy błąd wraca, trzeba powiadomić administratora serwera."},
    {"57P01",
     u"Serwer bazy danych „%1” zakończył połączenie programu (serwer zatrzymano albo administrator zamknął "
     u"sesję): bieżąca operacja nie została dokończona. Należy połączyć się ponownie i powtórzyć operację."},
    {"57P02",
     u"Serwer bazy danych „%1” został zatrzymany lub jest uruchamiany ponownie: bieżąca operacja nie została "
     u"dokończona. Należy zaczekać na serwer i powtórzyć operację."},
    {"57P03", u"Serwer bazy danych „%1” nie przyjmuje teraz połączeń (jest uruchamiany lub zatrzymywany). "
              u"Należy zaczekać na "
              u"serwer i powtórzyć operację."},
    {"08", u"Utracono połączenie z serwerem bazy danych „%1”: bieżąca operacja nie została dokończona. "
           u"Należy sprawdzić sieć "
           u"i serwer, a potem powtórzyć operację."},
    {"58",
     u"Serwer bazy danych „%1” zgłosił błąd systemu lub dysku. Należy powiadomić administratora serwera."},
    {"XX001", u"Dane bazy na serwerze „%1” są uszkodzone. Należy powiadomić administratora serwera."},
    {"XX002", u"Indeks bazy na serwerze „%1” jest uszkodzony. Należy powiadomić administratora serwera."},
};

QString ZKomunikatem(const QString& zdanie, const QString& komunikat)
{
    // Trimming drops the line break that libpq puts at the end of its messages, which would
    // otherwise land before the closing bracket; a message of white space alone counts as none.
    const QString oryginal = komunikat.trimmed();
    return oryginal.isEmpty() ? zdanie : zdanie + u" ("_s + oryginal + u')';
}

} // namespace QORBledySilnika_detail

// The code must be the extended one for the specific rows to be reachable; given only the primary
// code 8, a moved file would be described as a lack of write permission.
QString TQORBledySilnika::SQLite(int kodRozszerzony, const QString& plikBazy, const QString& komunikat)
{
    using namespace QORBledySilnika_detail;
    const TBladSQLite* blad = nullptr;
    for (const TBladSQLite& b : BledySQLite)
        if (b.Kod == kodRozszerzony) {
            blad = &b;
            break;
        }
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff = 10, which is SQLITE_IOERR.
    if (!blad)
        for (const TBladSQLite& b : BledySQLite)
            if (b.Kod == (kodRozszerzony & 0xff)) {
                blad = &b;
                break;
            }
    // The engine's message is not returned here either, so a caller that gets an empty string has
    // to use its own copy of it.
    if (!blad)
        return {};
    // Qt leaves absolutePath() undefined for an empty path, so an empty file name gives an empty
    // folder. A relative name is resolved against the current directory.
    const QString folder = plikBazy.isEmpty() ? QString() : QFileInfo(plikBazy).absolutePath();
    // Both values go into one arg() call, so a "%2" that happens to be part of the file's path is
    // not taken for a placeholder.
    return ZKomunikatem(QString::fromUtf16(blad->Tekst).arg(plikBazy, folder), komunikat);
}

QString TQORBledySilnika::Postgres(const QString& sqlstate, const QString& serwer, const QString& komunikat)
{
    using namespace QORBledySilnika_detail;
    // A connection that broke with no answer of the server is a class 08 failure too.
    const QString kod = sqlstate.isEmpty() ? u"08000"_s : sqlstate;
    // For 53100 this pass finds the row about disk space; 53200 has no row of its own and goes on
    // to the class "53" below.
    const TBladPostgres* blad = nullptr;
    for (const TBladPostgres& b : BledyPostgres)
        if (kod == QLatin1String(b.Kod)) {
            blad = &b;
            break;
        }
    if (!blad)
        for (const TBladPostgres& b : BledyPostgres)
            if (qstrlen(b.Kod) == 2 && kod.startsWith(QLatin1String(b.Kod))) {
                blad = &b;
                break;
            }
    // Reached, for example, by 23505, a broken unique constraint: neither the code nor its class
    // "23" is in the table.
    if (!blad)
        return {};
    return ZKomunikatem(QString::fromUtf16(blad->Tekst).arg(serwer), komunikat);
}

// Unlike the two lookups above, this one has a sentence for every call, so its result is never
// empty.
QString TQORBledySilnika::PolaczeniePostgres(const QString& serwer, const QString& baza, const QString& rola,
                                             bool brakHasla, const QString& komunikat)
{
    using namespace QORBledySilnika_detail;
    // The placeholders run database, server, role, while the parameters start with the server; the
    // arg() calls reorder them. One call fills all three, so a name containing "%" and a digit is
    // left as it is.
    const QString zdanie =
        brakHasla
            ? u"Nie można połączyć się z bazą danych „%1” na serwerze „%2”: serwer wymaga hasła roli „%3”, a "
              u"nie "
              u"podano go. Hasło należy wpisać do pliku ~/.pgpass konta, na którym działa program."_s.arg(
                  baza, serwer, rola)
            : u"Nie można połączyć się z bazą danych „%1” na serwerze „%2”: serwer jest nieosiągalny, "
              u"odmówił "
              u"połączenia albo nie przyjął logowania roli „%3”. Należy sprawdzić nazwę serwera i bazy w "
              u"ustawieniach instalacji (grupa [Bazy]), sieć oraz to, czy serwer działa."_s.arg(baza, serwer,
                                                                                                rola);
    // The second sentence lists several possible causes, so libpq's words in the brackets are what
    // tells them apart.
    return ZKomunikatem(zdanie, komunikat);
}
