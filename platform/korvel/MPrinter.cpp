/*
 * Turns a print job into pages and sends them to a preview, a system printer, a port or a PDF
 * file. A build sizes a document from the text grid or from A4 less the dead margins, then hands
 * it to the owner's OnBuildDoc. The last document stays in FDocument, with FDocumentText telling
 * its form, which lets Print reuse the previewed one. Control sequences for text come from
 * SpecialBuffer, where the owner's event may replace the built-in ones.
 */
#include "platform/korvel/MPrinter.h"

#include "platform/korvel/MDrukarkiSystemowe.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MPrintDocument.h"
#include "platform/korvel/MPrintMetrics.h"
#include "platform/korvel/PlikiOtwartychBaz.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace
{
// A4 in tenths of a millimetre.
constexpr int SzerokoscA4 = 2100;
constexpr int WysokoscA4 = 2970;
} // namespace

TMPrinter::TMPrinter() = default;
// Defaulted here and not in the header, where TMPrintDocument is only declared: the unique_ptr
// member needs the complete type to destroy it.
TMPrinter::~TMPrinter() = default;

void TMPrinter::SetDeadMargins(int side, int percent)
{
    if (side >= 0 && side < 4)
        FDeadMargins[side] = std::clamp(percent, 0, 99);
}

void TMPrinter::ReadConfig()
{
    if (OnReadConfig)
        OnReadConfig(*this);
}

bool TMPrinter::Config()
{
    bool zmiana = false;
    if (OnConfig)
        OnConfig(*this, zmiana);
    return zmiana;
}

bool TMPrinter::BuildsAsText(bool preview) const
{
    if (PrintOptions == mpoText)
        return true;
    if (PrintOptions == mpoGraphic)
        return false;
    return preview ? PreviewPrefersText : (PrintOutput == mpoPort || DriverPrefersText);
}

std::unique_ptr<TMPrintDocument> TMPrinter::Build(bool text)
{
    std::unique_ptr<TMPrintDocument> dokument;
    if (text) {
        dokument = std::make_unique<TMPrintDocument>(FTextNormalWidth, FTextHeight, true);
    } else {
        const int szer = Landscape ? WysokoscA4 : SzerokoscA4;
        const int wys = Landscape ? SzerokoscA4 : WysokoscA4;
        // Opposite margins are summed before the page shrinks: 10 left and 5 right leave 2100 * 85
        // / 100 = 1785. Each may reach 99, so the sum can pass 100; the floor of 1 percent keeps
        // the size positive.
        dokument = std::make_unique<TMPrintDocument>(
            szer * std::max(1, 100 - FDeadMargins[0] - FDeadMargins[2]) / 100,
            wys * std::max(1, 100 - FDeadMargins[1] - FDeadMargins[3]) / 100, false);
    }
    if (OnBuildDoc)
        OnBuildDoc(*this, *dokument);
    return dokument;
}

void TMPrinter::ModalPreview()
{
    ReadConfig();
    FDocumentText = BuildsAsText(true);
    FDocument = Build(FDocumentText);
    if (OnPreview)
        OnPreview(*this);
}

void TMPrinter::PrintWithoutPreview()
{
    ReadConfig();
    FDocumentText = BuildsAsText(false);
    FDocument = Build(FDocumentText);
    Wydrukuj(*FDocument, FDocumentText, true);
}

void TMPrinter::Print()
{
    // The preview shows what the preview prefers; the printer may want the other form.
    const bool tekst = BuildsAsText(false);
    // An automatic job for the port that was previewed as graphics has FDocumentText false and
    // tekst true, so it is built again. Otherwise the previewed document is printed as it stands,
    // without another OnBuildDoc call.
    if (!FDocument || tekst != FDocumentText) {
        FDocumentText = tekst;
        FDocument = Build(tekst);
    }
    Wydrukuj(*FDocument, tekst, true);
}

void TMPrinter::Wydrukuj(TMPrintDocument& document, bool text, bool askRange)
{
    int od = 0;
    int doStrony = document.GetPageCount() - 1;
    int kopie = FCopies;
    // The minimum count is at least 1, so an empty document never asks.
    if (askRange && OnPageRange && document.GetPageCount() >= FMinPageCountToQuery) {
        // Pages travel counted from 0, as the range dialog keeps them and the printer list prints them.
        bool zgoda = true;
        // The handler works on locals: the copies it picks hold for this job, and FCopies stays.
        OnPageRange(*this, zgoda, od, doStrony, document.GetPageCount(), false, kopie);
        if (!zgoda)
            return;
    }
    TMDrukarkiSystemowe& drukarki = TMDrukarkiSystemowe::Printer();
    // Both must hold: a graphic document goes to the system printer even when the output is the
    // port, and so does text meant for a printer.
    if (text && PrintOutput == mpoPort) {
        const QByteArray dane = TextOf(document).toLatin1();
        for (int i = 0; i < std::max(1, kopie); ++i)
            drukarki.DrukujNaPort(PortName, dane);
        return;
    }
    drukarki.Poziomo = Landscape;
    drukarki.Drukuj(document, SystemPrinter.isEmpty() ? drukarki.NazwaBiezacej() : SystemPrinter, JobTitle,
                    kopie, od, doStrony);
}

void TMPrinter::ExportToPDFWithoutPreview(const QString& path)
{
    ReadConfig();
    FDocumentText = false;
    FDocument = Build(false);
    WritePdf(*FDocument, path, JobTitle, Landscape);
}

void TMPrinter::WritePdf(const TMPrintDocument& document, const QString& path, const QString& title,
                         bool landscape)
{
    // A printout carries the data of its documents: its file is its owner's alone, made or reused only as the
    // owner's own regular file, never through a link.
    QFile plik;
    QString blad;
    if (!TPlikiOtwartychBaz::Otworz(plik, path, QIODevice::WriteOnly | QIODevice::Truncate, &blad,
                                    TPlikiOtwartychBaz::Prywatne(), true))
        throw EMException(QStringLiteral("Nie można zapisać pliku \"%1\": %2").arg(path, blad));
    QPdfWriter pdf(&plik);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Qorvana 7"));
    pdf.setResolution(MPrintMetrics::Rozdzielczosc);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                  landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    // Declared after the file and the writer, so that it is destroyed before them when an
    // exception leaves the function.
    QPainter painter;
    if (!painter.begin(&pdf))
        throw EMException(QStringLiteral("Nie można zapisać pliku \"%1\".").arg(path));
    // The document's pages stand inside the dead margins.
    const int x = (pdf.width() - document.GetPageWidth()) / 2;
    const int y = (pdf.height() - document.GetPageHeight()) / 2;
    for (int i = 0; i < document.GetPageCount(); ++i) {
        // The writer starts on its first page, so a new one is opened only before the second and
        // later.
        if (i > 0)
            pdf.newPage();
        painter.save();
        painter.translate(std::max(0, x), std::max(0, y));
        document.DrawPage(painter, i, 1);
        painter.restore();
    }
    // Ended explicitly, since the destructor could not report a failure.
    if (!painter.end())
        throw EMException(QStringLiteral("Nie można zapisać pliku \"%1\".").arg(path));
}

void TMPrinter::RegisterExportType(const std::function<void(TMPrinter&)>& handler, const QString& caption,
                                   int options)
{
    // Captions stay unique: registering one again replaces the old entry and puts the new one
    // last.
    UnregisterExportType(caption);
    FExportTypes.push_back({caption, options, handler});
}

void TMPrinter::UnregisterExportType(const QString& caption)
{
    std::erase_if(FExportTypes, [&](const TExportType& t) { return t.Caption == caption; });
}

void TMPrinter::ConcatenateBuffer(QString& buffer, QList<int>& set, const QString& text, int style)
{
    buffer += text;
    for (qsizetype i = 0; i < text.size(); ++i)
        set.append(style);
}

QString TMPrinter::SpecialBuffer(int kind)
{
    QString bufor;
    QList<int> zbior;
    bool obsluzone = false;
    if (OnGetSpecialBuffer)
        OnGetSpecialBuffer(*this, bufor, zbior, obsluzone, kind);
    // A handled event wins even with an empty buffer, which suppresses the sequence.
    if (obsluzone)
        return bufor;
    switch (kind) {
    case 1:
        // With FormFeed 2, three pages get two feeds between them and one at the end; 1 gives just
        // the last, 3 just those between, any other value none.
        return FormFeed == 1 || FormFeed == 2 ? QStringLiteral("\f") : QString();
    case 2:
        return FormFeed == 2 || FormFeed == 3 ? QStringLiteral("\f") : QString();
    case 3:
        // The literal is split because E is a hex digit and would otherwise be read as part of the
        // escape before it.
        return QStringLiteral("\x1b"
                              "E");
    case 4:
        return QStringLiteral("\x1b"
                              "4");
    case 6:
    case 8:
        return QStringLiteral("\r\n");
    default:
        return {};
    }
}

QString TMPrinter::TextOf(const TMPrintDocument& document)
{
    QString tekst;
    const QString koniecLinii = SpecialBuffer(8);
    const QString miedzyStronami = SpecialBuffer(2);
    for (int i = 0; i < document.GetPageCount(); ++i) {
        if (i > 0)
            tekst += miedzyStronami;
        for (const QString& linia : document.PageText(i))
            tekst += linia + koniecLinii;
    }
    return tekst + SpecialBuffer(1);
}
