/*
 * Prints through Qt and keeps the one process-wide printers object. Printer() creates the Qt
 * implementation at first use unless Ustaw has installed another. Ustaw destroys the object it
 * replaces, so a reference taken from Printer() earlier must not be used after it.
 */
#include "platform/korvel/MDrukarkiSystemowe.h"

#include "platform/korvel/MException.h"
#include "platform/korvel/MPrintDocument.h"
#include "platform/korvel/MPrintMetrics.h"
#include "platform/korvel/PlikiOtwartychBaz.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace
{
class TDrukarkiQt : public TMDrukarkiSystemowe
{
public:
    QStringList Nazwy() const override { return QPrinterInfo::availablePrinterNames(); }
    int Domyslna() const override
    {
        // A default printer missing from the list gives -1; the first printer then stands in, and
        // -1 is left only for an empty list.
        const int i = int(Nazwy().indexOf(QPrinterInfo::defaultPrinterName()));
        return i < 0 && !Nazwy().isEmpty() ? 0 : i;
    }
    void Drukuj(const TMPrintDocument& dokument, const QString& drukarka, const QString& tytul, int kopie,
                int odStrony, int doStrony) override
    {
        QPrinter printer(QPrinterInfo::printerInfo(drukarka), QPrinter::HighResolution);
        printer.setDocName(tytul);
        printer.setCopyCount(std::max(1, kopie));
        printer.setPageOrientation(Poziomo ? QPageLayout::Landscape : QPageLayout::Portrait);
        // Coordinates count from the paper's corner, not from the printable area's.
        printer.setFullPage(true);
        QPainter painter;
        if (!painter.begin(&printer))
            throw EMException(
                QStringLiteral("Nie można rozpocząć wydruku na drukarce \"%1\".").arg(drukarka));
        // Scales document units to printer dots: a printer at twice Rozdzielczosc gives 2.0, so x
        // = 100 lands on dot 200.
        const double skala = printer.resolution() / double(MPrintMetrics::Rozdzielczosc);
        // Pages count from 0 and both ends are included: for 5 pages, a range of -1 to 9 prints 0
        // to 4.
        for (int i = std::max(0, odStrony); i <= std::min(doStrony, dokument.GetPageCount() - 1); ++i) {
            // The printer starts on a first page of its own, so a new one is asked for only
            // between pages.
            if (i > std::max(0, odStrony))
                printer.newPage();
            // Without save and restore the scale would multiply from page to page.
            painter.save();
            painter.scale(skala, skala);
            dokument.DrawPage(painter, i, 0);
            painter.restore();
        }
        painter.end();
    }
    void DrukujNaPort(const QString& port, const QByteArray& dane) override
    {
        QFile plik;
        if (!TPlikiOtwartychBaz::Otworz(plik, port, QIODevice::WriteOnly) || plik.write(dane) != dane.size())
            throw EMException(QStringLiteral("Nie można pisać do portu \"%1\".").arg(port));
    }
};

std::unique_ptr<TMDrukarkiSystemowe>& Zainstalowane()
{
    static std::unique_ptr<TMDrukarkiSystemowe> drukarki;
    return drukarki;
}
} // namespace

QString TMDrukarkiSystemowe::NazwaBiezacej() const
{
    const QStringList nazwy = Nazwy();
    const int i = Biezaca();
    // An index set earlier may no longer fit the current list; it gives an empty name.
    return i >= 0 && i < nazwy.size() ? nazwy[i] : QString();
}

TMDrukarkiSystemowe& TMDrukarkiSystemowe::Printer()
{
    auto& drukarki = Zainstalowane();
    if (!drukarki)
        drukarki = std::make_unique<TDrukarkiQt>();
    return *drukarki;
}

void TMDrukarkiSystemowe::Ustaw(std::unique_ptr<TMDrukarkiSystemowe> drukarki)
{
    Zainstalowane() = std::move(drukarki);
}
