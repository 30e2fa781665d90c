/*
 * Runs a table of connection strings through the log-in of TQORBazaDanych and compares what
 * reaches the log with the exact warning expected. Each case sets or clears PGSSLMODE, stores its
 * string in the installation settings under the case's name and logs in twice by that name, with a
 * handler collecting the log lines. The host and mode in the table decide whether the log must
 * stay empty or hold one line, and which of four texts that line is. The environment is shared by
 * the whole process, so its old values are saved before the loop.
 */
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORExceptionBase.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// A server database the installation puts on another machine without sslmode, or with a mode that does not
// check the server (from the string or the environment), is named in the log once a run, before the
// connection is tried; one whose mode checks the server, that names a service or stays on this machine is not.
// Nothing listens at the addresses, so each log-in ends in the connection's error.
TEST(PolaczenieBezSslmode, OstrzezenieRazNaBazeZdalnaBezSslmode)
{
    QTemporaryDir katalog;
    const QByteArray poprzedni = qgetenv("TRELVO_SETTINGS_DIR");
    qputenv("TRELVO_SETTINGS_DIR", katalog.path().toUtf8());
    const QByteArray sslmode = qgetenv("PGSSLMODE");
    qunsetenv("PGSSLMODE");
    struct TPrzypadek {
        const char* Baza;
        const char* Parametry;
        const char* Host; // nullptr: no warning
        const char* Tryb = nullptr; // the mode the warning names; nullptr: none set
        const char* Srodowisko = nullptr; // PGSSLMODE for this case
    };
    const TPrzypadek przypadki[] = {
        {"zdalna", "host=zdalna.invalid port=9 dbname=x connect_timeout=1 password=tajne", "zdalna.invalid"},
        {"adres", "postgresql://trelvo@adres.invalid:9/x?connect_timeout=1", "adres.invalid"},
        {"lista", "host=localhost,lista.invalid port=9,9 dbname=x connect_timeout=1", "lista.invalid"},
        {"adresHosta", "host=localhost hostaddr=0.0.0.4 port=9 dbname=x connect_timeout=1", "0.0.0.4"},
        {"zSsl", "host=zssl.invalid port=9 dbname=x connect_timeout=1 sslmode=verify-full", nullptr},
        {"lokalna", "host=localhost port=9 dbname=x connect_timeout=1", nullptr},
        {"petla", "host=127.0.0.1 port=9 dbname=x connect_timeout=1", nullptr},
        {"gniazdo", "host=/nonexistent port=9 dbname=x", nullptr},
        {"nazwaLokalna", "host=db.example.lan hostaddr=127.0.0.1 port=9 dbname=x connect_timeout=1", nullptr},
        {"disable", "host=d.invalid port=9 dbname=x connect_timeout=1 sslmode=disable", "d.invalid", "disable"},
        {"allow", "host=a.invalid port=9 dbname=x connect_timeout=1 sslmode=allow", "a.invalid", "allow"},
        {"prefer", "host=p.invalid port=9 dbname=x connect_timeout=1 sslmode=prefer", "p.invalid", "prefer"},
        {"require", "host=r.invalid port=9 dbname=x connect_timeout=1 sslmode=require", "r.invalid", "require"},
        {"requiressl", "host=q.invalid port=9 dbname=x connect_timeout=1 requiressl=1", "q.invalid", "require"},
        {"verifyCa", "host=c.invalid port=9 dbname=x connect_timeout=1 sslmode=verify-ca", "c.invalid", "verify-ca"},
        {"srodowiskoCa", "host=h.invalid port=9 dbname=x connect_timeout=1", "h.invalid", "verify-ca", "verify-ca"},
        {"lokalnaDisable", "host=localhost port=9 dbname=x connect_timeout=1 sslmode=disable", nullptr},
        {"srodowisko", "host=e.invalid port=9 dbname=x connect_timeout=1", "e.invalid", "require", "require"},
        {"srodowiskoFull", "host=f.invalid port=9 dbname=x connect_timeout=1", nullptr, nullptr, "verify-full"},
        {"ciagPrzedSrodowiskiem", "host=g.invalid port=9 dbname=x connect_timeout=1 sslmode=verify-full", nullptr,
         nullptr, "disable"},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Baza);
        // Cleared as well as set, since a value outlives its case: verify-ca from "srodowiskoCa"
        // would otherwise still hold in the case after it.
        if (p.Srodowisko)
            qputenv("PGSSLMODE", p.Srodowisko);
        else
            qunsetenv("PGSSLMODE");
        // The log-in gets only the name, so the string must be stored under it first. Each case
        // has a name of its own, so a warning already given for one cannot silence another.
        Ustawienia::Instalacji()->setValue(u"Bazy/"_s + QLatin1String(p.Baza),
                                           QString::fromLatin1(p.Parametry));
        QStringList log;
        // Both attempts write to one list but use a new object each, so a single line proves that
        // the warning is remembered beyond the object that gave it.
        for (int i = 0; i < 2; ++i) {
            TQORBazaDanych baza(26, u"1.0"_s);
            baza.UstawObslugeLogu([&](const QString& linia) { log << linia; });
            EXPECT_THROW(baza.Zaloguj(QString::fromLatin1(p.Baza), u"TEST"_s, u"haslo"_s), EQORExceptionBase);
        }
        if (p.Host == nullptr) {
            EXPECT_TRUE(log.isEmpty()) << log.join(u'\n').toStdString();
            continue;
        }
        // A wrong count ends the test here, so log[0] is not read from an empty list.
        ASSERT_EQ(log.size(), 1);
        const QString tryb = QString::fromLatin1(p.Tryb);
        QString oczekiwany =
            p.Tryb == nullptr
                ? u"Połączenie z bazą danych \"%1\" na serwerze %2 nie ustala sslmode: hasło i dane mogą "
                  "przejść przez sieć bez szyfrowania, a serwer nie jest sprawdzany. Dodaj "
                  "sslmode=verify-full do parametrów tej bazy w ustawieniach instalacji."_s
            : tryb == u"require"
                ? u"Połączenie z bazą danych \"%1\" na serwerze %2 ma sslmode=require: serwer nie jest "
                  "sprawdzany, więc hasło i dane mogą trafić do podstawionego serwera. Ustaw sslmode=verify-full "
                  "w parametrach tej bazy w ustawieniach instalacji."_s
            : tryb == u"verify-ca"
                ? u"Połączenie z bazą danych \"%1\" na serwerze %2 ma sslmode=verify-ca: sprawdzany jest tylko "
                  "wystawca certyfikatu serwera, nie jego nazwa, więc hasło i dane mogą trafić do innego serwera z "
                  "certyfikatem tego samego wystawcy. Ustaw sslmode=verify-full w parametrach tej bazy w "
                  "ustawieniach instalacji."_s
                : u"Połączenie z bazą danych \"%1\" na serwerze %2 ma sslmode=%3: hasło i dane mogą przejść "
                  "przez sieć bez szyfrowania, a serwer nie jest sprawdzany. Ustaw sslmode=verify-full w "
                  "parametrach tej bazy w ustawieniach instalacji."_s;
        // The mode goes in first because arg() with two values fills only %1 and %2; texts without
        // %3 pass through replace() unchanged. For "disable" this gives sslmode=disable, then the
        // name disable and the host d.invalid.
        EXPECT_EQ(log[0], oczekiwany.replace(u"%3"_s, tryb).arg(QLatin1String(p.Baza), QLatin1String(p.Host)));
        EXPECT_FALSE(log[0].contains(u"tajne"_s));
    }
    // A null value means the variable was not set, which differs from set but empty, so it is
    // removed again.
    if (!sslmode.isNull())
        qputenv("PGSSLMODE", sslmode);
    else
        qunsetenv("PGSSLMODE");
    qputenv("TRELVO_SETTINGS_DIR", poprzedni);
}

} // namespace
