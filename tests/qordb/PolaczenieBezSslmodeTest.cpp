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

// A server database the installation puts on another machine without sslmode is named in the log once a
// run, before the connection is tried; one that sets sslmode, names a service or stays on this machine is
// not. Nothing listens at the addresses, so each log-in ends in the connection's error.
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
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Baza);
        Ustawienia::Instalacji()->setValue(u"Bazy/"_s + QLatin1String(p.Baza),
                                           QString::fromLatin1(p.Parametry));
        QStringList log;
        for (int i = 0; i < 2; ++i) {
            TQORBazaDanych baza(26, u"1.0"_s);
            baza.UstawObslugeLogu([&](const QString& linia) { log << linia; });
            EXPECT_THROW(baza.Zaloguj(QString::fromLatin1(p.Baza), u"TEST"_s, u"haslo"_s), EQORExceptionBase);
        }
        if (p.Host == nullptr) {
            EXPECT_TRUE(log.isEmpty()) << log.join(u'\n').toStdString();
            continue;
        }
        ASSERT_EQ(log.size(), 1);
        EXPECT_EQ(log[0],
                  u"Połączenie z bazą danych \"%1\" na serwerze %2 nie ustala sslmode: hasło i dane mogą "
                  "przejść przez sieć bez szyfrowania, a serwer nie jest sprawdzany. Dodaj "
                  "sslmode=verify-full do parametrów tej bazy w ustawieniach instalacji."_s.arg(
                      QLatin1String(p.Baza), QLatin1String(p.Host)));
        EXPECT_FALSE(log[0].contains(u"tajne"_s));
    }
    if (!sslmode.isNull())
        qputenv("PGSSLMODE", sslmode);
    qputenv("TRELVO_SETTINGS_DIR", poprzedni);
}

} // namespace
