/*
 * Builds a set of short-lived test certificates by running the openssl program in the given
 * folder, which must already exist. The constructor does all the work in sequence, each step
 * relying on files left by earlier ones, and Gotowe becomes true only if every step succeeded, so
 * callers check it before using the files.
 */
#include "tests/support/CertyfikatyTestowe.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

TCertyfikaty::TCertyfikaty(const QString& katalog) : Katalog(katalog)
{
    // A program that cannot be started, runs past 20 seconds or exits with a nonzero code all
    // count as failure.
    auto openssl = [&](const QStringList& argumenty) {
        QProcess p;
        p.setWorkingDirectory(Katalog);
        p.start(QStringLiteral("openssl"), argumenty);
        return p.waitForFinished(20000) && p.exitCode() == 0;
    };
    auto plik = [&](const char* nazwa, const QByteArray& tresc) {
        QFile f(Plik(nazwa));
        return f.open(QIODevice::WriteOnly) && f.write(tresc) == tresc.size();
    };
    // -nodes leaves the private keys unencrypted, so openssl never stops to ask for a passphrase.
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    auto urzad = [&](const QString& nazwa, const QString& cn) {
        return openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
                       QStringList{QStringLiteral("-keyout"), nazwa + QStringLiteral(".key"), QStringLiteral("-out"),
                                   nazwa + QStringLiteral(".pem"), QStringLiteral("-days"), QStringLiteral("2"),
                                   QStringLiteral("-subj"), QStringLiteral("/CN=") + cn});
    };
    // Two steps: a key with a signing request, then a certificate signed by ca.key. The subject
    // alternative name comes from the `rozszerzenia` file at signing, not from the request.
    auto serwer = [&](const QString& nazwa, const QString& cn, const QString& rozszerzenia) {
        return openssl(QStringList{QStringLiteral("req")} + ec +
                       QStringList{QStringLiteral("-keyout"), nazwa + QStringLiteral(".key"), QStringLiteral("-out"),
                                   nazwa + QStringLiteral(".csr"), QStringLiteral("-subj"), QStringLiteral("/CN=") + cn}) &&
               openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), nazwa + QStringLiteral(".csr"),
                        QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                        QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), nazwa + QStringLiteral(".pem"),
                        QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), rozszerzenia});
    };
    // The && chain fixes the order and stops at the first failure: the extension files and ca.pem
    // with ca.key must exist before `serwer` runs.
    Gotowe = plik("san.cnf", "subjectAltName=IP:127.0.0.1\n") && plik("inny.cnf", "subjectAltName=DNS:inny.example\n") &&
             urzad(QStringLiteral("ca"), QStringLiteral("Test CA")) && urzad(QStringLiteral("obcy"), QStringLiteral("Obce CA")) &&
             serwer(QStringLiteral("serwer"), QStringLiteral("127.0.0.1"), QStringLiteral("san.cnf")) &&
             serwer(QStringLiteral("inny"), QStringLiteral("inny.example"), QStringLiteral("inny.cnf"));
}
