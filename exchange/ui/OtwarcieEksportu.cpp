#include "exchange/ui/OtwarcieEksportu.h"

#include <QDesktopServices>
#include <QUrl>
#include <utility>

namespace
{
OtwarcieEksportu::TOtwarcie& Biezace()
{
    static OtwarcieEksportu::TOtwarcie otwarcie = [](const QString& plik) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(plik));
    };
    return otwarcie;
}
} // namespace

void OtwarcieEksportu::Otworz(const QString& plik)
{
    if (const TOtwarcie& otwarcie = Biezace())
        otwarcie(plik);
}

OtwarcieEksportu::TOtwarcie OtwarcieEksportu::Ustaw(TOtwarcie otwarcie)
{
    std::swap(Biezace(), otwarcie);
    return otwarcie;
}
