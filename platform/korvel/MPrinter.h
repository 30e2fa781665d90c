#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TMPrintDocument;

// Print options: built as text, as graphics, or as the output prefers (text on a port or for a driver that
// prefers text).
enum TMPrintOptions { mpoText = 0, mpoGraphic = 1, mpoAuto = 2 };
enum TMPrintOutput { mpoPrinter = 0, mpoPort = 1 };

// A printer of print-outs: its settings, the events through which its owner builds and configures the
// document, and the ways out (preview, print, PDF file, text).
class TMPrinter
{
public:
    TMPrinter();
    ~TMPrinter();
    TMPrinter(const TMPrinter&) = delete;
    TMPrinter& operator=(const TMPrinter&) = delete;

    // Settings, read and written as data unless a setter checks them.
    int PrintOptions = mpoAuto;
    int PrintOutput = mpoPrinter;
    QString JobTitle;
    QString PreviewTitle;
    int ScrollDiv = 2;
    bool PreviewPrefersText = false;
    bool DriverPrefersText = false;
    int Factor = 40;
    bool AvoidRasterPrinting = false;
    QString PortName = QStringLiteral("LPT1");
    int CharSet = 0;
    int FormFeed = 0;
    int SavePaper = 0;
    bool Indirect = false;
    int ExportCharSet = 0;
    QString ExportPageBreak = QString(16, QLatin1Char('*'));
    QString TextFont = QStringLiteral("Courier New");
    // Whether the preview offers what needs the user's right (saving and exporting).
    bool RightOption = true;
    // The system printer that prints the graphic jobs; empty, the current one.
    QString SystemPrinter;
    bool Landscape = false;

    int Copies() const { return FCopies; }
    void SetCopies(int value) { FCopies = value < 1 ? 1 : value; }
    int DeadMargin(int side) const { return side >= 0 && side < 4 ? FDeadMargins[side] : 0; }
    // Side 0 left, 1 top, 2 right, 3 bottom, in percent of the page, 0 to 99.
    void SetDeadMargins(int side, int percent);
    // 0 is the preview's fastest scrolling, a setting of its own; only a negative value is raised.
    void SetScrollDiv(int value) { ScrollDiv = value < 0 ? 0 : value; }
    // An enlargement of 0 % leaves the condensed characters as they are.
    void SetFactor(int value) { Factor = value < 0 ? 0 : value; }
    int MinPageCountToQuery() const { return FMinPageCountToQuery; }
    void SetMinPageCountToQuery(int value) { FMinPageCountToQuery = value < 1 ? 1 : value; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int value) { FTextHeight = value < 1 ? 1 : value; }
    int TextNormalWidth() const { return FTextNormalWidth; }
    void SetTextNormalWidth(int value) { FTextNormalWidth = value < 1 ? 1 : value; }
    int TextCondensedWidth() const { return FTextCondensedWidth; }
    void SetTextCondensedWidth(int value) { FTextCondensedWidth = value < 1 ? 1 : value; }

    // Events.
    std::function<void(TMPrinter& printer, TMPrintDocument& document)> OnBuildDoc;
    std::function<void(TMPrinter& printer)> OnReadConfig;
    std::function<void(TMPrinter& printer, bool& changed)> OnConfig;
    std::function<void(TMPrinter& printer)> OnPreview;
    // The first and the last page are counted from 0, in and out.
    std::function<void(TMPrinter& printer, bool& accept, int& firstPage, int& lastPage, int pageCount,
                       bool isExport, int& copies)>
        OnPageRange;
    // Kinds: 1 after the last page, 2 between pages, 3 bold, 4 italic, 6 line end in a record, 8 line end.
    std::function<void(TMPrinter& printer, QString& buffer, QList<int>& set, bool& handled, int kind)>
        OnGetSpecialBuffer;

    void ReadConfig();
    // The settings button of the preview; true when the settings changed.
    bool Config();
    // Builds the document and fires the preview event, which shows it; returns when that returns.
    void ModalPreview();
    // Builds and prints on the system printer or the port.
    void PrintWithoutPreview();
    // Prints the document last built (from the preview), asking the page range from the minimum count on.
    void Print();
    // Builds the document as graphics and writes it into a PDF file.
    void ExportToPDFWithoutPreview(const QString& path);

    // A build for the given output: true text, false graphics.
    std::unique_ptr<TMPrintDocument> Build(bool text);
    // The document last built, kept for the preview; none before the first build.
    TMPrintDocument* Document() const { return FDocument.get(); }
    bool BuildsAsText(bool preview) const;
    // Lines in text mode: the pages joined by the page-feed sequences.
    QString TextOf(const TMPrintDocument& document);
    static void WritePdf(const TMPrintDocument& document, const QString& path, const QString& title,
                         bool landscape);

    struct TExportType {
        QString Caption;
        int Options = mpoAuto;
        std::function<void(TMPrinter& sender)> Handler;
    };
    void RegisterExportType(const std::function<void(TMPrinter&)>& handler, const QString& caption,
                            int options);
    // Withdraws the export type of that caption.
    void UnregisterExportType(const QString& caption);
    const std::vector<TExportType>& ExportTypes() const { return FExportTypes; }

    static void ConcatenateBuffer(QString& buffer, QList<int>& set, const QString& text, int style);
    // The control text of a kind: the owner's when its event handles it, else the framework's own.
    QString SpecialBuffer(int kind);

private:
    void Wydrukuj(TMPrintDocument& document, bool text, bool askRange);

    int FCopies = 1;
    int FDeadMargins[4] = {0, 0, 0, 0};
    int FMinPageCountToQuery = 1;
    int FTextHeight = 64;
    int FTextNormalWidth = 80;
    int FTextCondensedWidth = 132;
    std::unique_ptr<TMPrintDocument> FDocument;
    bool FDocumentText = false;
    std::vector<TExportType> FExportTypes;
};
