#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// One message sent over SMTP with libcurl: a text/plain body in ISO-8859-2 and one part per attached file.
// Log-in happens only under TLS, TLS is 1.2 or newer, and the server's chain and name are always checked.
class TKlientSMTP
{
public:
    struct TUstawienia {
        QString Host;
        int Port = 587;
        QString Login;
        QString Haslo;
        // 0 the client's choice of log-in, 1 none, 2 SASL LOGIN.
        int Uwierzytelnianie = 0;
        // 0 none, 1 STARTTLS when offered, 2 TLS from the first byte, 3 STARTTLS required.
        int TrybTLS = 3;
        // Trusted roots beyond the system's (an installation setting); empty for the system's alone.
        QString PlikCA;
        int LimitPolaczeniaMs = 30000;
        int LimitCalkowityMs = 300000;
    };
    struct TWiadomosc {
        QString Nadawca;
        QString NazwaNadawcy;
        QStringList Odbiorcy;
        // Only in the envelope.
        QStringList KopieUkryte;
        QString Temat;
        QString Tresc;
        QStringList Zalaczniki;
    };
    // Whether to stop; asked while the transfer runs.
    using TCzyPrzerwac = std::function<bool()>;

    // The EHLO name: the login up to its first "@".
    static QString NazwaPowitania(const QString& login);
    // The TLS mode in force: with a log-in, no TLS or TLS only when offered become TLS required.
    static int SkutecznyTrybTLS(const TUstawienia& u);
    // Raises std::runtime_error with the reason when the message could not be sent.
    static void Wyslij(const TUstawienia& u, const TWiadomosc& w, const TCzyPrzerwac& czyPrzerwac = {});
};
