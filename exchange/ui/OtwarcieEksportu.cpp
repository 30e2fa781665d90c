#include "exchange/ui/OtwarcieEksportu.h"

#include "platform/korvel/xTools.h"

#include <QDir>
#include <QProcess>
#include <utility>

namespace
{
OtwarcieEksportu::TOtwarcie& Biezace()
{
    static OtwarcieEksportu::TOtwarcie otwarcie = &OtwarcieEksportu::OtworzWProgramieSystemu;
    return otwarcie;
}
} // namespace

bool OtwarcieEksportu::OtworzWProgramieSystemu(const QString& plik)
{
    // xdg-open ends at once with a code of its own when no program takes the file's kind; where it waits for
    // the program it started, that program has the file, and xdg-open is left to end on its own.
    auto* proces = new QProcess;
    proces->start(QStringLiteral("xdg-open"), {plik});
    if (!proces->waitForStarted(5000)) {
        delete proces;
        return false;
    }
    if (proces->waitForFinished(3000)) {
        const bool otwarty = proces->exitStatus() == QProcess::NormalExit && proces->exitCode() == 0;
        delete proces;
        return otwarty;
    }
    QObject::connect(proces, &QProcess::finished, proces, &QObject::deleteLater);
    return true;
}

void OtwarcieEksportu::Otworz(const QString& plik)
{
    const TOtwarcie& otwarcie = Biezace();
    if (otwarcie && otwarcie(plik))
        return;
    TxTools::MsgBox(QStringLiteral("Nie znaleziono programu, który otworzyłby zapisany plik:\r\n%1")
                        .arg(QDir::toNativeSeparators(plik)),
                    QStringLiteral("Otwarcie pliku"), 48);
}

OtwarcieEksportu::TOtwarcie OtwarcieEksportu::Ustaw(TOtwarcie otwarcie)
{
    std::swap(Biezace(), otwarcie);
    return otwarcie;
}
