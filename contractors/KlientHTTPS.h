#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

// One HTTPS request of the public-register clients, made with libcurl: TLS 1.2 or newer, the server's chain
// and host name always verified, connect and total time-outs from the installation's settings (kept between
// half a second and one and five minutes) so that a silent service never holds a batch run, and an answer of
// at most 16 MB, unpacked, so that no server can fill the memory.
class TKlientHTTPS
{
public:
    // Where the services are and how long to wait (installation settings under "Rejestry/").
    struct TUstawienia {
        QString AdresGUS;
        QString AdresVIES;
        QString AdresTIN;
        QString AdresCEIDG;
        QString AdresWykazuVAT;
        // Trusted roots beyond the system's; empty for the system's alone.
        QString PlikCA;
        int LimitPolaczeniaMs = 10000;
        int LimitCalkowityMs = 30000;
    };
    static TUstawienia WczytajUstawienia();

    struct TOdpowiedz {
        long Status = 0;
        QByteArray Tresc;
    };

    explicit TKlientHTTPS(TUstawienia ustawienia, std::function<bool()> czyPrzerwac = {});

    // GET without a body, POST with one. Raises std::runtime_error with the transport's reason when no answer
    // came, and EQORPrzerwanie when the stop question said yes while the request ran.
    TOdpowiedz Wykonaj(const QString& adres, const QList<QByteArray>& naglowki,
                       const QByteArray* tresc) const;

    const TUstawienia& Ustawienia() const { return FUstawienia; }

private:
    TUstawienia FUstawienia;
    std::function<bool()> FCzyPrzerwac;
};
