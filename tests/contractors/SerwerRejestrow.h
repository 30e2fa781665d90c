/*
 * Starts a local register server for a test and hands its addresses to the program through the
 * installation's settings. The constructor prepares certificates in a temporary directory and
 * launches the server on them; Ustaw then writes the addresses, and the code under test sends its
 * requests there. Zapytania turns the server's log into short labels a test can compare in order.
 * When the certificates are not ready no server exists, Port stays 0 and the log methods act as if
 * nothing had been asked.
 */
#pragma once

#include "platform/korvel/Ustawienia.h"
#include "tests/support/CertyfikatyTestowe.h"
#include "tests/support/SerwerTestowy.h"

#include <QFile>
#include <QJsonObject>
#include <QList>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// The fake public-register services of tests/data/rejestry on 127.0.0.1 over HTTPS, with a test CA; the
// installation's register settings point at it.
class TSerwerRejestrow
{
public:
    explicit TSerwerRejestrow(const char* certyfikat = "serwer") : Certyfikaty(Katalog.path())
    {
        // Leaves Serwer null and Port 0, which the log methods below have to allow for.
        if (!Certyfikaty.Gotowe)
            return;
        // The argument is the base name of a certificate and key pair: "serwer" gives serwer.pem
        // and serwer.key. Ustaw names ca.pem as the CA whichever pair is chosen.
        const QString nazwa = Certyfikaty.Katalog + u'/' + QString::fromLatin1(certyfikat);
        Serwer = std::make_unique<TSerwerTestowy>(QStringLiteral(TRELVO_TEST_DATA "/rejestry/serwer_rejestrow.py"),
                                                  Certyfikaty.Plik("log.jsonl"),
                                                  QStringList{QStringLiteral("--cert"), nazwa + QStringLiteral(".pem"),
                                                              QStringLiteral("--key"), nazwa + QStringLiteral(".key")});
        Port = Serwer->Port;
    }
    QString Adres(const QString& sciezka) const
    {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(Port).arg(sciezka);
    }
    // Points the installation's register settings at this server (a port of 0: at nothing listening).
    void Ustaw(int limitMs = 10000) const
    {
        auto s = Ustawienia::Instalacji();
        s->setValue(QStringLiteral("Rejestry/AdresGUS"), Adres(QStringLiteral("/wsBIR/UslugaBIRzewnPubl.svc")));
        s->setValue(QStringLiteral("Rejestry/AdresVIES"),
                    Adres(QStringLiteral("/taxation_customs/vies/services/checkVatService")));
        s->setValue(QStringLiteral("Rejestry/AdresTIN"),
                    Adres(QStringLiteral("/taxation_customs/tin/services/checkTinService")));
        s->setValue(QStringLiteral("Rejestry/AdresCEIDG"), Adres(QStringLiteral("/ceidg/wpis")));
        s->setValue(QStringLiteral("Rejestry/AdresWykazuVAT"), Adres(QStringLiteral("/")));
        s->setValue(QStringLiteral("Rejestry/PlikCA"), Certyfikaty.Plik("ca.pem"));
        s->setValue(QStringLiteral("Rejestry/LimitCalkowityMs"), limitMs);
    }
    static void Wyczysc()
    {
        // Removing the group key drops every setting beneath it, including any that Ustaw did not
        // write.
        Ustawienia::Instalacji()->remove(QStringLiteral("Rejestry"));
    }
    QList<QJsonObject> Zdarzenia() const { return Serwer ? Serwer->Zdarzenia() : QList<QJsonObject>(); }
    // The paths asked, in order, as "GUS:Zaloguj", "VIES", "TIN", "CEIDG" or "WL:<path>"; a refused request as
    // "ODRZUCONE:<reason>".
    QStringList Zapytania() const
    {
        QStringList wynik;
        for (const QJsonObject& z : Zdarzenia()) {
            // Checked before the path, so that a refused request is not also counted as a call to
            // its service.
            if (z.contains(QStringLiteral("odrzucone"))) {
                wynik << QStringLiteral("ODRZUCONE:") + z.value(QStringLiteral("odrzucone")).toString();
                continue;
            }
            const QString sciezka = z.value(QStringLiteral("sciezka")).toString();
            const QString tresc = z.value(QStringLiteral("tresc")).toString();
            if (sciezka.startsWith(QStringLiteral("/wsBIR"))) {
                // A match needs the name between a colon and a closing bracket, as in ":Zaloguj>",
                // so the bare word in the text does not count. A request with none of these
                // operations adds no entry.
                for (const char* op : {"Zaloguj", "Wyloguj", "DaneSzukajPodmioty", "DanePobierzPelnyRaport", "GetValue"})
                    if (tresc.contains(QStringLiteral(":%1>").arg(QString::fromLatin1(op)))) {
                        wynik << QStringLiteral("GUS:") + QString::fromLatin1(op);
                        break;
                    }
            } else if (sciezka.contains(QStringLiteral("vies")))
                wynik << QStringLiteral("VIES");
            else if (sciezka.contains(QStringLiteral("tin")))
                wynik << QStringLiteral("TIN");
            else if (sciezka.startsWith(QStringLiteral("/ceidg")))
                wynik << QStringLiteral("CEIDG");
            else
                wynik << QStringLiteral("WL:") + sciezka;
        }
        return wynik;
    }
    void WyczyscLog() const
    {
        if (Serwer)
            QFile::remove(Serwer->PlikLogu());
    }

    // Members are built in this order and destroyed in reverse: the directory must exist before
    // Certyfikaty takes its path, and Serwer, declared last, goes before the files it was started
    // with.
    QTemporaryDir Katalog;
    TCertyfikaty Certyfikaty;
    int Port = 0;

private:
    std::unique_ptr<TSerwerTestowy> Serwer;
};
