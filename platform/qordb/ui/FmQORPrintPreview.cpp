/*
 * Shows the document held by a printer object one page at a time, with buttons for printing,
 * settings, export and closing. Execute builds the window and runs it modally. The constructor
 * makes the controls, then Odswiez reads the page count and shows the first page, and
 * UstawRozmiarPoczatkowy fits the window to it. Later page changes go from the spin box to
 * PokazStrone, which asks the printer for its document anew each time and shows either text lines
 * or a drawn picture.
 */
#include "platform/qordb/ui/FmQORPrintPreview.h"

#include "platform/korvel/MException.h"
#include "platform/korvel/MPrintDocument.h"
#include "platform/korvel/MPrinter.h"

#include <QFont>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

TFmQORPrintPreview::TFmQORPrintPreview(TMPrinter& drukarka, QWidget* parent)
    : QDialog(parent), FDrukarka(drukarka)
{
    setObjectName(QStringLiteral("FmQORPrintPreview"));
    setWindowTitle(drukarka.PreviewTitle.isEmpty() ? QStringLiteral("Podgląd wydruku")
                                                   : drukarka.PreviewTitle);
    auto* uklad = new QVBoxLayout(this);
    auto* pasek = new QHBoxLayout;
    SbDrukuj = new QPushButton(QStringLiteral("Drukuj"), this);
    SbDrukuj->setObjectName(QStringLiteral("SbDrukuj"));
    SbUstawienia = new QPushButton(QStringLiteral("Ustawienia"), this);
    SbUstawienia->setObjectName(QStringLiteral("SbUstawienia"));
    EdStrona = new QSpinBox(this);
    EdStrona->setObjectName(QStringLiteral("EdStrona"));
    LbStrona = new QLabel(this);
    LbStrona->setObjectName(QStringLiteral("LbStrona"));
    SbZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    SbZamknij->setObjectName(QStringLiteral("SbZamknij"));
    pasek->addWidget(SbDrukuj);
    pasek->addWidget(SbUstawienia);
    // The printer's export types, each a button of its own.
    for (const TMPrinter::TExportType& typ : drukarka.ExportTypes()) {
        auto* przycisk = new QPushButton(typ.Caption, this);
        przycisk->setObjectName(QStringLiteral("SbEksport"));
        // The click comes long after the loop has ended, so the lambda keeps its own copy of the
        // handler instead of the loop's reference.
        const auto obsluga = typ.Handler;
        connect(przycisk, &QPushButton::clicked, this, [this, obsluga] {
            // Qt does not support exceptions that leave a slot through its event loop, so each
            // button's action catches its own and shows it.
            try {
                obsluga(FDrukarka);
            } catch (const std::exception& e) {
                EMException::ShowExceptionNow(e);
            }
        });
        pasek->addWidget(przycisk);
    }
    pasek->addStretch();
    pasek->addWidget(new QLabel(QStringLiteral("Strona:"), this));
    pasek->addWidget(EdStrona);
    pasek->addWidget(LbStrona);
    pasek->addWidget(SbZamknij);
    uklad->addLayout(pasek);
    ImStrona = new QLabel;
    ImStrona->setObjectName(QStringLiteral("ImStrona"));
    ImStrona->setAlignment(Qt::AlignCenter);
    ScStrona = new QScrollArea(this);
    ScStrona->setWidget(ImStrona);
    ScStrona->setWidgetResizable(true);
    uklad->addWidget(ScStrona, 1);

    connect(SbZamknij, &QPushButton::clicked, this, &QDialog::accept);
    // The spin box counts pages from 1 and PokazStrone from 0. With no pages its value is 0, which
    // gives the index -1 that PokazStrone turns down.
    connect(EdStrona, &QSpinBox::valueChanged, this, [this](int n) { PokazStrone(n - 1); });
    connect(SbDrukuj, &QPushButton::clicked, this, [this] {
        try {
            FDrukarka.Print();
        } catch (const std::exception& e) {
            EMException::ShowExceptionNow(e);
        }
    });
    connect(SbUstawienia, &QPushButton::clicked, this, [this] {
        try {
            // Changed settings take a new build, as a fresh preview would.
            if (FDrukarka.Config()) {
                FDrukarka.ReadConfig();
                FDrukarka.Print();
            }
        } catch (const std::exception& e) {
            EMException::ShowExceptionNow(e);
        }
    });
    // The order matters: the starting size is measured from the page that Odswiez puts into the
    // label.
    Odswiez();
    UstawRozmiarPoczatkowy();
}

void TFmQORPrintPreview::UstawRozmiarPoczatkowy()
{
    // A whole page and the button row as their fonts and pixels need them, but never more than the screen
    // leaves for a window: the page scrolls then.
    const int ramka = 2 * ScStrona->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize strona = ImStrona->sizeHint() + QSize(ramka, ramka);
    const QMargins marginesy = layout()->contentsMargins();
    const QSize pasek = layout()->itemAt(0)->sizeHint();
    QSize rozmiar(std::max(pasek.width(), strona.width()),
                  pasek.height() + layout()->spacing() + strona.height());
    rozmiar += QSize(marginesy.left() + marginesy.right(), marginesy.top() + marginesy.bottom());
    if (const QScreen* ekran = screen()) {
        // The window manager's frame and title come on top of the client area.
        const QSize wolne = ekran->availableGeometry().size() * 0.9;
        // Width and height are limited separately. With 1920 by 1040 pixels available the limit is
        // 1728 by 936, so a page needing 800 by 1100 gets a window of 800 by 936.
        rozmiar = rozmiar.boundedTo(wolne);
    }
    // The minimum size is applied last, so it wins even over the screen limit.
    resize(rozmiar.expandedTo(minimumSizeHint()));
}

void TFmQORPrintPreview::Odswiez()
{
    const TMPrintDocument* dokument = FDrukarka.Document();
    const int stron = dokument ? dokument->GetPageCount() : 0;
    // A missing document counts as no pages and gives the range 0 to 0. With pages the range
    // starts at 1, which lifts a new spin box from 0 to 1 and already shows the page through
    // valueChanged.
    EdStrona->setRange(stron > 0 ? 1 : 0, stron);
    LbStrona->setText(QStringLiteral("z %1").arg(stron));
    SbDrukuj->setEnabled(stron > 0);
    // Called directly as well, because without pages the value stays 0, no signal comes, and the
    // label still has to be cleared.
    PokazStrone(0);
}

void TFmQORPrintPreview::PokazStrone(int indeks)
{
    const TMPrintDocument* dokument = FDrukarka.Document();
    if (!dokument || indeks < 0 || indeks >= dokument->GetPageCount()) {
        ImStrona->clear();
        return;
    }
    FStrona = indeks;
    // A text document is not drawn: its lines go into the label as they are, in a fixed-width font
    // so that columns built from spaces stay aligned.
    if (dokument->TextMode()) {
        QFont czcionka(FDrukarka.TextFont);
        czcionka.setStyleHint(QFont::Monospace);
        ImStrona->setFont(czcionka);
        ImStrona->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ImStrona->setText(dokument->PageText(indeks).join(QLatin1Char('\n')));
        return;
    }
    // A page at a third of its size in units: a tenth of a millimetre, about 85 dots per inch.
    const double skala = 1.0 / 3;
    // The conversion to int cuts the fraction, and the added pixel makes up for it: 2000 units
    // give 666.67, cut to 666, so the picture is 667 pixels wide.
    QImage obraz(int(dokument->GetPageWidth() * skala) + 1, int(dokument->GetPageHeight() * skala) + 1,
                 QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the paper has to be painted before the page.
    obraz.fill(Qt::white);
    QPainter painter(&obraz);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // With the painter scaled, DrawPage works in the document's own units and needs no knowledge
    // of the preview's size.
    painter.scale(skala, skala);
    dokument->DrawPage(painter, indeks, 0);
    // Painting is finished before the image is turned into a pixmap.
    painter.end();
    ImStrona->setPixmap(QPixmap::fromImage(obraz));
}

void TFmQORPrintPreview::Execute(TMPrinter& drukarka)
{
    TFmQORPrintPreview okno(drukarka);
    okno.exec();
}
