#include "framework/KlientSMTP.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace
{

QString BladWysylki(const QString& host, int port)
{
    TKlientSMTP::TUstawienia u;
    u.Host = host;
    u.Port = port;
    u.Uwierzytelnianie = 1;
    u.TrybTLS = 0;
    u.LimitPolaczeniaMs = 5000;
    u.LimitCalkowityMs = 10000;
    TKlientSMTP::TWiadomosc w;
    w.Nadawca = u"sklep@example.pl"_s;
    w.Odbiorcy = {u"biuro@example.pl"_s};
    w.Temat = u"Zamówienie"_s;
    try {
        TKlientSMTP::Wyslij(u, w);
    } catch (const std::runtime_error& blad) {
        return QString::fromUtf8(blad.what());
    }
    ADD_FAILURE() << "sent";
    return {};
}

// A transfer that fails says in Polish what went wrong with which server and what to do; libcurl's own words
// follow in brackets.
TEST(OpisBleduCurl, AFailedTransferNamesTheServerInPolishFirst)
{
    const struct Przypadek {
        QString host;
        int port;
        QString poczatek;
    } przypadki[] = {
        // The reserved domain no resolver knows.
        {u"serwer.invalid"_s, 25, u"Nie znaleziono serwera „serwer.invalid”: "_s},
        // A port no service of this machine listens on.
        {u"127.0.0.1"_s, 1, u"Serwer „127.0.0.1” nie przyjął połączenia: "_s},
    };
    for (const Przypadek& p : przypadki) {
        const QString tekst = BladWysylki(p.host, p.port);
        EXPECT_TRUE(tekst.startsWith(p.poczatek)) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(u"Należy sprawdzić"_s)) << tekst.toStdString();
        EXPECT_TRUE(tekst.endsWith(u')')) << tekst.toStdString();
    }
}

} // namespace
