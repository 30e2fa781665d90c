#pragma once

#include "platform/korvel/Ustawienia.h"
#include "tests/support/CertyfikatyTestowe.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// The fake public-register services of tests/data/rejestry on 127.0.0.1 over HTTPS, with a test CA; the
// installation's register settings point at it.
class TSerwerRejestrow
{
public:
    explicit TSerwerRejestrow(const char* certyfikat = "serwer")
        : Certyfikaty(Katalog.path()), FLog(Certyfikaty.Plik("log.jsonl"))
    {
        if (!Certyfikaty.Gotowe)
            return;
        const QString nazwa = QString::fromLatin1(certyfikat);
        FProces.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral(TRELVO_TEST_DATA "/rejestry/serwer_rejestrow.py"), QStringLiteral("--log"), FLog,
                       QStringLiteral("--cert"), Certyfikaty.Katalog + u'/' + nazwa + QStringLiteral(".pem"),
                       QStringLiteral("--key"), Certyfikaty.Katalog + u'/' + nazwa + QStringLiteral(".key")});
        if (FProces.waitForReadyRead(15000))
            Port = FProces.readLine().trimmed().toInt();
    }
    ~TSerwerRejestrow()
    {
        FProces.closeWriteChannel();
        if (!FProces.waitForFinished(5000))
            FProces.kill();
        FProces.waitForFinished(2000);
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
        Ustawienia::Instalacji()->remove(QStringLiteral("Rejestry"));
    }
    QList<QJsonObject> Zdarzenia() const
    {
        QFile f(FLog);
        QList<QJsonObject> wynik;
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& linia : f.readAll().split('\n'))
                if (!linia.trimmed().isEmpty())
                    wynik << QJsonDocument::fromJson(linia).object();
        return wynik;
    }
    // The paths asked, in order, as "GUS:Zaloguj", "VIES", "TIN", "CEIDG" or "WL:<path>"; a refused request as
    // "ODRZUCONE:<reason>".
    QStringList Zapytania() const
    {
        QStringList wynik;
        for (const QJsonObject& z : Zdarzenia()) {
            if (z.contains(QStringLiteral("odrzucone"))) {
                wynik << QStringLiteral("ODRZUCONE:") + z.value(QStringLiteral("odrzucone")).toString();
                continue;
            }
            const QString sciezka = z.value(QStringLiteral("sciezka")).toString();
            const QString tresc = z.value(QStringLiteral("tresc")).toString();
            if (sciezka.startsWith(QStringLiteral("/wsBIR"))) {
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
    void WyczyscLog() const { QFile::remove(FLog); }

    QTemporaryDir Katalog;
    TCertyfikaty Certyfikaty;
    int Port = 0;

private:
    QString FLog;
    QProcess FProces;
};
