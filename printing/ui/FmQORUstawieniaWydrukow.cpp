/*
 * Builds and runs the window that edits the print settings kept in a TDmQORDrukarka module and its
 * TMPrinter. EdytujUstawieniaWydrukow drives it: Wczytaj copies the module's values into the
 * controls, and Zapisz copies them back and stores them once the window is accepted. Numbers take
 * a detour through members such as Marginesy: AkceptujKontrolke fills them from valid text and
 * DostosujKontrolke shows them again, so Zapisz does not read the number fields. The system
 * printer dialog and the folder chooser sit behind replaceable functions.
 */
#include "printing/ui/FmQORUstawieniaWydrukow.h"

#include "framework/ui/LiczbaZPola.h"
#include "platform/korvel/MDrukarkiSystemowe.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/OknoPliku.h"
#include "platform/korvel/xTools.h"
#include "printing/DmQORDrukarka.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSlider>
#include <QToolButton>
#include <algorithm>
#include <optional>

namespace FmQORUstawieniaWydrukow_detail
{
const QString Sekcja = QStringLiteral("QorWyDok_FqorDruk");

QString T(const char* id, const QString& tekst)
{
    return TMLgTools::GetString(Sekcja, QLatin1String(id), tekst);
}

// The function takes a position in the system printers' list and may change it. It gives false
// when the user backs out, and the caller then changes nothing more.
TFmQORUstawieniaWydrukow::TUstawienieDrukarki& UstawienieDrukarki()
{
    static TFmQORUstawieniaWydrukow::TUstawienieDrukarki ustawienie = [](int& indeks) {
        const QStringList nazwy = TMDrukarkiSystemowe::Printer().Nazwy();
        // A position outside the list gives an empty name here rather than an error.
        QPrinter drukarka(QPrinterInfo::printerInfo(nazwy.value(indeks)));
        QPrintDialog dialog(&drukarka);
        TOknoPliku::ListujBezOdczytu(&dialog);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The user may switch to another printer inside the dialog, so the position is looked up
        // again by name. It becomes -1 when the list has no such name, which SbMoreClick checks
        // for.
        indeks = int(nazwy.indexOf(drukarka.printerName()));
        return true;
    };
    return ustawienie;
}

QString DomyslnyWyborKatalogu(const QString& start)
{
    return TOknoPliku::Katalog(
        nullptr, T("FolderDlCaption", QStringLiteral("Wskaż katalog, w którym zapisywane są pliki PDF")),
        start);
}

TFmQORUstawieniaWydrukow::TWyborKatalogu& WyborKatalogu()
{
    static TFmQORUstawieniaWydrukow::TWyborKatalogu wybor = &DomyslnyWyborKatalogu;
    return wybor;
}
} // namespace FmQORUstawieniaWydrukow_detail

using namespace FmQORUstawieniaWydrukow_detail;

void TFmQORUstawieniaWydrukow::UstawUstawienieDrukarki(TUstawienieDrukarki ustawienie)
{
    UstawienieDrukarki() = std::move(ustawienie);
}

void TFmQORUstawieniaWydrukow::UstawWyborKatalogu(TWyborKatalogu wybor)
{
    // No chooser of one's own brings back the folder dialog.
    WyborKatalogu() = wybor ? std::move(wybor) : TWyborKatalogu(&DomyslnyWyborKatalogu);
}

// The rule for closing separators is left to the printer module, so that folders typed, picked and
// saved here all take the same form.
QString TFmQORUstawieniaWydrukow::OczyscKatalog(const QString& katalog)
{
    return TDmQORDrukarka::BezSeparatorowNaKoncu(katalog);
}

// Only builds and connects the controls; their values come from Wczytaj, which has to run before
// the window is shown.
TFmQORUstawieniaWydrukow::TFmQORUstawieniaWydrukow(QWidget* owner, TDmQORDrukarka& modul)
    : TFmQORWDDlgBase(owner), FModul(modul)
{
    setWindowTitle(T("Caption", QStringLiteral("Ustawienia wydruków")));
    // Two columns, each a grid of its own so that neither row heights the other, and the bevel between.
    auto* uklad = new QGridLayout(PodajObszar());
    uklad->setContentsMargins(10, 10, 10, 10);
    uklad->setHorizontalSpacing(8);
    auto* lewa = new QGridLayout;
    auto* prawaKolumna = new QGridLayout;
    for (QGridLayout* kolumna : {lewa, prawaKolumna}) {
        kolumna->setVerticalSpacing(fontMetrics().height() / 2);
        kolumna->setHorizontalSpacing(8);
    }
    uklad->addLayout(lewa, 0, 0);
    // Column 1 is left free for the bevel, which is added after both columns are filled.
    uklad->addLayout(prawaKolumna, 0, 2);
    // The next free row of the left and of the right column. The helpers below advance them, so
    // the order of their calls is the order on the screen.
    int wierszL = 0, wierszP = 0;
    const auto naglowek = [&](const char* nazwa, const char* id, const QString& tekst, bool prawa) {
        auto* l = new QLabel(T(id, tekst), PodajObszar());
        l->setObjectName(QLatin1String(nazwa));
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("font-weight: bold; color: navy;"));
        (prawa ? prawaKolumna : lewa)->addWidget(l, prawa ? wierszP++ : wierszL++, 0, 1, 2);
    };
    // Adds a label and its control as one row, with an optional button sharing the control's cell.
    // Only the control itself is linked to the change handling; a control nested inside it has to
    // be linked separately, as TbDiv is.
    const auto wiersz = [&](QWidget* kontrolka, const char* nazwaEtykiety, const char* id,
                            const QString& tekst, bool prawa, QWidget* obok = nullptr) {
        auto* l = new QLabel(T(id, tekst), PodajObszar());
        l->setObjectName(QLatin1String(nazwaEtykiety));
        l->setBuddy(kontrolka);
        const int w = prawa ? wierszP++ : wierszL++;
        QGridLayout* kolumna = prawa ? prawaKolumna : lewa;
        kolumna->addWidget(l, w, 0);
        if (obok) {
            auto* para = new QHBoxLayout;
            para->addWidget(kontrolka, 1);
            para->addWidget(obok);
            kolumna->addLayout(para, w, 1);
        } else {
            kolumna->addWidget(kontrolka, w, 1);
        }
        PowiazZmiane(kontrolka);
    };
    // The entries arrive as one translated text, one per line. Apart from the port names, the
    // lists are read and saved by position, so a translation has to keep the number and order of
    // the lines. A null id leaves the list empty for Wczytaj to fill with printers.
    const auto lista = [this](const char* nazwa, const char* id, const QString& pozycje) {
        auto* c = new QComboBox(PodajObszar());
        c->setObjectName(QLatin1String(nazwa));
        if (id)
            c->addItems(T(id, pozycje).split(QLatin1Char('\n')));
        return c;
    };
    // A length above 0 limits the characters and fixes a narrow width for numbers; 0 leaves both
    // free, as the folder fields need.
    const auto pole = [this](const char* nazwa, int dlugosc, QWidget* rodzic = nullptr) {
        auto* e = new QLineEdit(rodzic ? rodzic : PodajObszar());
        e->setObjectName(QLatin1String(nazwa));
        if (dlugosc > 0) {
            e->setMaxLength(dlugosc);
            e->setFixedWidth(60);
        }
        return e;
    };
    const auto przycisk = [this](const char* nazwa, const QString& tekst) {
        auto* b = new QToolButton(PodajObszar());
        b->setObjectName(QLatin1String(nazwa));
        b->setText(tekst);
        // The buttons stay out of the tab order; from the keyboard they are reached by Enter in
        // the control beside them, through ObsluzEnter.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };

    naglowek("Label1", "Label1Caption", QStringLiteral("OGÓLNE"), false);
    CbPrintOutput = lista("CbPrintOutput", "CbPrintOItems",
                          QStringLiteral("na drukarce systemu Windows\ndo portu (na drukarkę igłową)"));
    wiersz(CbPrintOutput, "LblPrintOutput", "LblPrintCaption", QStringLiteral("Wydruk do:"), false);
    // The track bar between its two ends' labels; the row's label still focuses the track bar itself.
    auto* suwak = new QWidget(PodajObszar());
    auto* ukladSuwaka = new QHBoxLayout(suwak);
    ukladSuwaka->setContentsMargins(0, 0, 0, 0);
    const auto koniecSuwaka = [&](const char* nazwa, const char* id, const QString& tekst) {
        auto* l = new QLabel(T(id, tekst), suwak);
        l->setObjectName(QLatin1String(nazwa));
        ukladSuwaka->addWidget(l);
    };
    koniecSuwaka("LblFast", "LblFastCaption", QStringLiteral("szybkie"));
    TbDiv = new QSlider(Qt::Horizontal, suwak);
    TbDiv->setObjectName(QStringLiteral("TbDiv"));
    // The same range 0 to 4 to which Wczytaj clamps the stored value.
    TbDiv->setRange(0, 4);
    // Qt's default page step of 10 would jump over the whole range at once.
    TbDiv->setPageStep(1);
    ukladSuwaka->addWidget(TbDiv, 1);
    koniecSuwaka("LblSlow", "LblSlowCaption", QStringLiteral("płynne"));
    wiersz(suwak, "LblPrev", "LblPrevCaption", QStringLiteral("Pr&zewijanie okna podglądu:"), false);
    // The row helper gives back no label, so it is found by its object name, which has to stay the
    // same as in the call above. Until here its buddy is the holder, not the track bar.
    findChild<QLabel*>(QStringLiteral("LblPrev"))->setBuddy(TbDiv);
    // The row helper linked only the holder widget, so the track bar's own changes are linked
    // here.
    PowiazZmiane(TbDiv);
    CbPreviewPrefersText =
        lista("CbPreviewPrefersText", "CbPrevieItems", QStringLiteral("graficzne (zalecane)\ntekstowe"));
    wiersz(CbPreviewPrefersText, "LblPreviewPrefersText", "LblPreviCaption",
           QStringLiteral("Wyświetlanie w oknie podglądu:"), false);
    // Six digits are just enough for 999999, the highest number AkceptujKontrolke lets through.
    EdMinRange = pole("EdMinRange", 6);
    wiersz(EdMinRange, "LblMinRange", "LblMinRaCaption",
           QStringLiteral("Nie pytać o zakres gdy liczba stron mniejsza niż:"), false);
    naglowek("Label2", "Label2Caption", QStringLiteral("DRUKARKA SYSTEMOWA"), false);
    CbDriver = lista("CbDriver", nullptr, {});
    SbMore = przycisk("SbMore", T("SbMoreCaption", QStringLiteral("Więcej")));
    wiersz(CbDriver, "LblDriver", "LblDriveCaption", QStringLiteral("Sterownik:"), false, SbMore);
    auto* lblMarg =
        new QLabel(T("LblMargCaption", QStringLiteral("Martwe marginesy [% szerokości / wysokości strony]:")),
                   PodajObszar());
    lblMarg->setObjectName(QStringLiteral("LblMarg"));
    lblMarg->setStyleSheet(QStringLiteral("text-decoration: underline;"));
    // This label is not made by the row helper, so it takes its row in the left column by hand.
    lewa->addWidget(lblMarg, wierszL++, 0, 1, 2);
    // The four margins lie in a frame like the sides of a page; made in it, in their tab order.
    auto* bvMarginesy = new QFrame(PodajObszar());
    bvMarginesy->setObjectName(QStringLiteral("BvMarginesy"));
    bvMarginesy->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* ukladMarginesow = new QGridLayout(bvMarginesy);
    // Two characters cover the accepted range of 0 to 99.
    EdMargL = pole("EdMargL", 2, bvMarginesy);
    EdMargT = pole("EdMargT", 2, bvMarginesy);
    EdMargR = pole("EdMargR", 2, bvMarginesy);
    EdMargB = pole("EdMargB", 2, bvMarginesy);
    // Puts a label and its field into a cell of a three by three grid: left in the middle row, top
    // in the middle column, and so on. These fields bypass the row helper, so they are linked to
    // the change handling here.
    const auto margines = [&](QLineEdit* e, const char* nazwa, const char* id, const QString& tekst, int w,
                              int k, Qt::Alignment wyrownanie) {
        auto* l = new QLabel(T(id, tekst), bvMarginesy);
        l->setObjectName(QLatin1String(nazwa));
        l->setBuddy(e);
        auto* para = new QHBoxLayout;
        para->addWidget(l);
        para->addWidget(e);
        ukladMarginesow->addLayout(para, w, k, wyrownanie);
        PowiazZmiane(e);
    };
    margines(EdMargL, "LblMargL", "LblMargLCaption", QStringLiteral("Lewy:"), 1, 0, Qt::AlignLeft);
    margines(EdMargT, "LblMargT", "LblMargTCaption", QStringLiteral("Górny:"), 0, 1, Qt::AlignHCenter);
    margines(EdMargR, "LblMargR", "LblMargRCaption", QStringLiteral("Prawy:"), 1, 2, Qt::AlignRight);
    margines(EdMargB, "LblMargB", "LblMargBCaption", QStringLiteral("Dolny:"), 2, 1, Qt::AlignHCenter);
    lewa->addWidget(bvMarginesy, wierszL++, 0, 1, 2);
    CbDriverPrefersText =
        lista("CbDriverPrefersText", "CbDriverItems", QStringLiteral("graficzny (zalecany)\ntekstowy"));
    wiersz(CbDriverPrefersText, "LblDriverPrefersText", "LblDriveCaption_00001",
           QStringLiteral("Format wydruku na drukarce:"), false);
    EdFactor = pole("EdFactor", 2);
    wiersz(EdFactor, "LblFactor", "LblFactoCaption",
           QStringLiteral("Powiększenie znaków w trybie 'condensed' [w %]:"), false);
    CbAvoidRasterPrinting = lista("CbAvoidRasterPrinting", "CbAvoidRItems", QStringLiteral("nie\ntak"));
    wiersz(CbAvoidRasterPrinting, "LblAvoidRasterPrinting", "LblAvoidCaption",
           QStringLiteral("Blokada wydruku bitmap:"), false);

    // Shared by the file export and the dot-matrix printer lists. The position chosen is saved as
    // the number of the character set, so the order matters to both.
    const QString zestawy = QStringLiteral("ANSI Windows\nNieznany ASCII\nLatin 2\nMazovia");
    naglowek("Label4", "Label4Caption", QStringLiteral("EKSPORT TEKSTOWY DO PLIKU"), true);
    CbExportCharSet = lista("CbExportCharSet", "CbExportItems", zestawy);
    wiersz(CbExportCharSet, "LblExportCharSet", "LblExporCaption", QStringLiteral("Zestaw znaków w pliku:"),
           true);
    naglowek("Label6", "Label6Caption_00001", QStringLiteral("BEZPOŚREDNI EKSPORT DO PLIKU PDF"), true);
    EdPDFWewnFolder = pole("EdPDFWewnFolder", 0);
    SbPDFWewn = przycisk("SbPDFWewn", QStringLiteral("..."));
    SbPDFWewn->setToolTip(T("SbPDFWewHint_00001", QStringLiteral("Wskaż katalog")));
    wiersz(EdPDFWewnFolder, "LblPdfWewnKatalog", "LblPdfWeCaption_00001", QStringLiteral("Katalog:"), true,
           SbPDFWewn);
    naglowek("Label5", "Label5Caption", QStringLiteral("EKSPORT DO PLIKU PDF"), true);
    naglowek("Label7", "Label7Caption", QStringLiteral("(przez drukarkę wirtualną)"), true);
    // Wczytaj puts an entry for no PDF export at the top of this list, so its positions run one
    // ahead of those in CbDriver.
    CbPDFDriver = lista("CbPDFDriver", nullptr, {});
    SbPDFMore = przycisk("SbPDFMore", T("SbPDFMorCaption", QStringLiteral("Więcej")));
    wiersz(CbPDFDriver, "LblPDFDriver", "LblPDFDrCaption", QStringLiteral("Sterownik:"), true, SbPDFMore);
    EdPDFFolder = pole("EdPDFFolder", 0);
    SbPDFFolder = przycisk("SbPDFFolder", QStringLiteral("..."));
    SbPDFFolder->setToolTip(T("SbPDFFolHint", QStringLiteral("Wskaż katalog")));
    wiersz(EdPDFFolder, "LblPDFFolder", "LblPDFFoCaption", QStringLiteral("Katalog:"), true, SbPDFFolder);
    CbFullPathInPDFJob = lista("CbFullPathInPDFJob", "CbFullPaItems",
                               QStringLiteral("tylko nazwę pliku\npełną ścieżkę pliku"));
    wiersz(CbFullPathInPDFJob, "LblFullPathInPDFJob", "LblFullPCaption",
           QStringLiteral("Przekazywać do sterownika:"), true);
    CblZawszeCzekacNaPDF = lista("CblZawszeCzekacNaPDF", "CblZawszItems",
                                 QStringLiteral("jeśli ma być dalej przetwarzany\nzawsze"));
    wiersz(CblZawszeCzekacNaPDF, "LblZawszeCzekacNaPDF", "LblZawszCaption",
           QStringLiteral("Czekać na plik PDF:"), true);
    naglowek("Label3", "Label3Caption", QStringLiteral("DRUKARKA IGŁOWA"), true);
    // Unlike the other fixed lists, the port is matched and saved by its text, so a changed entry
    // no longer matches a port name stored before.
    CbPortName = lista("CbPortName", "CbPortNaItems",
                       QStringLiteral("LPT1\nLPT2\nLPT3\nLPT4\nLPT5\nLPT6\nLPT7\nLPT8"));
    wiersz(CbPortName, "LblPortName", "LblPortNCaption", QStringLiteral("Nazwa portu drukarki:"), true);
    CbCharSet = lista("CbCharSet", "CbCharSeItems", zestawy);
    wiersz(CbCharSet, "LblCharSet", "LblCharSCaption", QStringLiteral("Zestaw znaków na drukarce:"), true);
    CbSpecial = lista("CbSpecial", "CbSpeciaItems",
                      QStringLiteral("zgodne z IBM\nIBM, bez wytłuszczeń / italików\nbrak"));
    wiersz(CbSpecial, "LblSpecial", "LblSpeciCaption", QStringLiteral("Sekwencje sterujące:"), true);
    CbFormFeed = lista("CbFormFeed", "CbFormFeItems",
                       QStringLiteral("nie\ntylko ostatniej\nwszystkich\nza wyjątkiem ostatniej"));
    wiersz(CbFormFeed, "LblFormFeed", "LblFormFCaption", QStringLiteral("Wysuwanie strony:"), true);
    CbSavePaper =
        lista("CbSavePaper", "CbSavePaItems", QStringLiteral("nie\ntylko ostatnia strona\nwszystkie strony"));
    wiersz(CbSavePaper, "LblSavePaper", "LblSavePCaption", QStringLiteral("Oszczędzanie papieru:"), true);
    EdTextHeight = pole("EdTextHeight", 2);
    wiersz(EdTextHeight, "LblTextHeight", "LblTextHCaption",
           QStringLiteral("Liczba linii tekstu na stronie:"), true);
    CbIndirect = lista("CbIndirect", "CbIndireItems", QStringLiteral("bezpośrednia\npośrednio przez plik"));
    wiersz(CbIndirect, "LblIndirect", "LblIndirCaption", QStringLiteral("Metoda drukowania na port:"), true);

    // The counters now stand one past the last row. The stretch there takes up the spare height,
    // so the shorter column stays packed at the top; rows added later would have to come before
    // this.
    lewa->setRowStretch(wierszL, 1);
    prawaKolumna->setRowStretch(wierszP, 1);
    auto* bevel1 = new QFrame(PodajObszar());
    bevel1->setObjectName(QStringLiteral("Bevel1"));
    bevel1->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    uklad->addWidget(bevel1, 0, 1);
    // The all-users switch has a row of its own below both columns, after its label.
    CbZrodloKonfiguracji = new QCheckBox(PodajObszar());
    CbZrodloKonfiguracji->setObjectName(QStringLiteral("CbZrodloKonfiguracji"));
    auto* lbZrodlo = new QLabel(
        T("LbZrodloCaption", QStringLiteral("Zapis konfiguracji dla wszystkich użytkowników Windows:")),
        PodajObszar());
    lbZrodlo->setObjectName(QStringLiteral("LbZrodloKonfiguracji"));
    lbZrodlo->setBuddy(CbZrodloKonfiguracji);
    auto* zrodlo = new QHBoxLayout;
    zrodlo->addWidget(lbZrodlo);
    zrodlo->addWidget(CbZrodloKonfiguracji);
    zrodlo->addStretch(1);
    // Spans all three columns, the bevel's included.
    uklad->addLayout(zrodlo, 1, 0, 1, 3);
    PowiazZmiane(CbZrodloKonfiguracji);

    // Both buttons share one handler, which tells by the button passed which of the two printer
    // lists is meant.
    connect(SbMore, &QToolButton::clicked, this, [this] { SbMoreClick(SbMore); });
    connect(SbPDFMore, &QToolButton::clicked, this, [this] { SbMoreClick(SbPDFMore); });
    connect(SbPDFFolder, &QToolButton::clicked, this, [this] { SbPDFFolderClick(SbPDFFolder); });
    connect(SbPDFWewn, &QToolButton::clicked, this, [this] { SbPDFWewnClick(SbPDFWewn); });

    // ObsluzPrzycisk recognises saving by the name "OK", so the name has to stay whatever the
    // shown text is.
    StatBar->AddButton(QStringLiteral("OK"), T("StatBarButtons1Text_00005", QStringLiteral("Zapisz")),
                       QKeySequence(Qt::Key_F2));
    StatBar->AddButton(QStringLiteral("Anuluj"),
                       T("StatBarButtons1Text_00006", QStringLiteral("Wyjście bez zapisu")),
                       QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(Sekcja, PrzyciskiPol());
    UstawRamkeStala();
}

// Sets the lists and folder texts directly. The numbers go into members first and reach their
// fields in the refresh at the end.
void TFmQORUstawieniaWydrukow::Wczytaj()
{
    const TMPrinter& d = FModul.Drukarka;
    CbPrintOutput->setCurrentIndex(d.PrintOutput == mpoPort ? 1 : 0);
    // Keeps a stored value outside the track bar's range from being passed on to it.
    TbDiv->setValue(std::clamp(d.ScrollDiv, 0, 4));
    CbPreviewPrefersText->setCurrentIndex(d.PreviewPrefersText ? 1 : 0);
    CbDriver->clear();
    CbPDFDriver->clear();
    CbPDFDriver->addItem(T("FmCbPDFDriItemsAdd", QStringLiteral("<bez eksportu do PDF>")));
    // Positions in the system's list, -1 for not found. The PDF list adds one for its top entry:
    // the printer at position 2 is shown at 3, and a missing one at 0, which means no export.
    int sterownik = -1, pdf = -1;
    const bool sa = CzySaDrukarkiWSystemie();
    if (sa) {
        const QStringList nazwy = TMDrukarkiSystemowe::Printer().Nazwy();
        for (int i = 0; i < nazwy.size(); ++i) {
            CbDriver->addItem(nazwy[i]);
            CbPDFDriver->addItem(nazwy[i]);
            const QString n = nazwy[i].trimmed();
            // A nameless printer still takes its place in both lists, so that positions agree with
            // Nazwy. It is not compared, or an empty stored name, which means no PDF export, would
            // match it.
            if (n.isEmpty())
                continue;
            // Compared without regard to case or outer blanks. The loop runs on after a match, so
            // the last of equal names wins.
            if (n.compare(FModul.NazwaDrukarki.trimmed(), Qt::CaseInsensitive) == 0)
                sterownik = i;
            if (n.compare(FModul.NazwaDrukarkiPDF.trimmed(), Qt::CaseInsensitive) == 0)
                pdf = i;
        }
    }
    // When the stored printer is not in the system nothing is selected, and Zapisz then keeps the
    // stored name.
    CbDriver->setCurrentIndex(sterownik);
    CbPDFDriver->setCurrentIndex(pdf + 1);
    for (QWidget* w : std::initializer_list<QWidget*>{CbDriver, CbPDFDriver, SbMore, SbPDFMore})
        w->setEnabled(sa);
    // The sides run left, top, right, bottom, the order of the field arrays in AkceptujKontrolke
    // and DostosujKontrolke. A different order would swap the margins.
    for (int s = 0; s < 4; ++s)
        Marginesy[s] = d.DeadMargin(s);
    CbDriverPrefersText->setCurrentIndex(d.DriverPrefersText ? 1 : 0);
    CbAvoidRasterPrinting->setCurrentIndex(d.AvoidRasterPrinting ? 1 : 0);
    Powiekszenie = d.Factor;
    int port = -1;
    // Stops at the first match; without one the list shows no choice.
    for (int i = 0; i < CbPortName->count() && port < 0; ++i)
        if (CbPortName->itemText(i).trimmed().toUpper() == d.PortName.trimmed().toUpper())
            port = i;
    CbPortName->setCurrentIndex(port);
    CbCharSet->setCurrentIndex(d.CharSet);
    CbSpecial->setCurrentIndex(FModul.SekwencjeSterujace);
    CbFormFeed->setCurrentIndex(d.FormFeed);
    CbSavePaper->setCurrentIndex(d.SavePaper);
    LiniiTekstu = d.TextHeight();
    MinimumStron = d.MinPageCountToQuery();
    CbIndirect->setCurrentIndex(d.Indirect ? 1 : 0);
    CbExportCharSet->setCurrentIndex(d.ExportCharSet);
    EdPDFFolder->setText(FModul.KatalogPDF);
    CbFullPathInPDFJob->setCurrentIndex(FModul.PelnaSciezkaPDF ? 1 : 0);
    CblZawszeCzekacNaPDF->setCurrentIndex(FModul.CzekajNaPDF ? 1 : 0);
    EdPDFWewnFolder->setText(FModul.KatalogWewnPDF);
    // Has to come before the refresh below, which shows the module's KonfiguracjaGlobalna in the
    // check box.
    FModul.OdczytajZrodloKonfiguracji();
    DostosujWszystkieKontrolki();
}

// Copies everything into the module first and stores it with the last call, so a setting added
// here belongs above that call. The numbers come from the members, already checked when their
// fields were accepted.
void TFmQORUstawieniaWydrukow::Zapisz()
{
    TMPrinter& d = FModul.Drukarka;
    d.PrintOutput = CbPrintOutput->currentIndex() == 1 ? mpoPort : mpoPrinter;
    d.SetScrollDiv(TbDiv->value());
    d.PreviewPrefersText = CbPreviewPrefersText->currentIndex() != 0;
    const TMDrukarkiSystemowe& drukarki = TMDrukarkiSystemowe::Printer();
    const QStringList nazwy = drukarki.Nazwy();
    // Without a choice or without system printers the stored name is left as it is. The position
    // is checked against the list read just now, not the one Wczytaj saw.
    if (drukarki.Istnieje() && CbDriver->currentIndex() >= 0 && CbDriver->currentIndex() < nazwy.size())
        FModul.NazwaDrukarki = nazwy[CbDriver->currentIndex()];
    // Takes off the top entry for no export: position 3 stores the name at 2, and position 0
    // stores an empty name. Without system printers the stored name stays.
    if (drukarki.Istnieje() && CbPDFDriver->currentIndex() - 1 < nazwy.size())
        FModul.NazwaDrukarkiPDF =
            CbPDFDriver->currentIndex() - 1 < 0 ? QString() : nazwy[CbPDFDriver->currentIndex() - 1];
    for (int s = 0; s < 4; ++s)
        d.SetDeadMargins(s, Marginesy[s]);
    d.DriverPrefersText = CbDriverPrefersText->currentIndex() != 0;
    d.AvoidRasterPrinting = CbAvoidRasterPrinting->currentIndex() != 0;
    d.SetFactor(Powiekszenie);
    // No choice stores an empty port name.
    d.PortName = CbPortName->currentIndex() >= 0 ? CbPortName->currentText() : QString();
    d.CharSet = CbCharSet->currentIndex();
    FModul.SekwencjeSterujace = CbSpecial->currentIndex();
    d.FormFeed = CbFormFeed->currentIndex();
    d.SavePaper = CbSavePaper->currentIndex();
    d.SetTextHeight(LiniiTekstu);
    d.SetMinPageCountToQuery(MinimumStron);
    d.Indirect = CbIndirect->currentIndex() == 1;
    d.ExportCharSet = CbExportCharSet->currentIndex();
    FModul.KatalogPDF = OczyscKatalog(EdPDFFolder->text());
    FModul.PelnaSciezkaPDF = CbFullPathInPDFJob->currentIndex() != 0;
    FModul.CzekajNaPDF = CblZawszeCzekacNaPDF->currentIndex() != 0;
    FModul.KatalogWewnPDF = OczyscKatalog(EdPDFWewnFolder->text());
    FModul.ZapiszUstawienia();
}

// Takes the accepted text of a control into its member. A number that cannot be used leaves the
// member at its last good value. The base class is called last, when the members are already up to
// date.
void TFmQORUstawieniaWydrukow::AkceptujKontrolke(QWidget* kontrolka)
{
    QLineEdit* const marginesy[4] = {EdMargL, EdMargT, EdMargR, EdMargB};
    for (int s = 0; s < 4; ++s)
        if (kontrolka == marginesy[s]) {
            // The -1 passed as the fallback fails the range test, so text that is no number
            // changes nothing.
            const int n = LiczbaZPola(marginesy[s]->text(), -1);
            if (n >= 0 && n <= 99)
                Marginesy[s] = n;
            // Left and right, top and bottom, leave at least a percent of the page between them.
            const int naprzeciw = (s + 2) % 4;
            // The side just entered wins and the opposite one gives way: with 60 entered on the
            // left and 50 on the right, 50 is more than 99 - 60, so the right becomes 39. The step
            // of 2 pairs left with right and top with bottom. The other field is refreshed at
            // once, because only the member has changed.
            if (Marginesy[naprzeciw] > 99 - Marginesy[s]) {
                Marginesy[naprzeciw] = 99 - Marginesy[s];
                DostosujKontrolke(marginesy[naprzeciw]);
            }
        }
    if (kontrolka == EdFactor) {
        const int n = LiczbaZPola(EdFactor->text(), -1);
        if (n >= 0 && n <= 99)
            Powiekszenie = n;
    } else if (kontrolka == EdTextHeight) {
        const int n = LiczbaZPola(EdTextHeight->text(), -1);
        // Numbers out of range are pulled in here, not refused as for the margins: 5 becomes 10.
        if (n >= 0)
            LiniiTekstu = std::clamp(n, 10, 100);
    } else if (kontrolka == EdMinRange) {
        const int n = LiczbaZPola(EdMinRange->text(), -1);
        // The lowest value is 1, so a typed 0 becomes 1.
        if (n >= 0)
            MinimumStron = std::clamp(n, 1, 999999);
    } else if (kontrolka == EdPDFFolder || kontrolka == EdPDFWewnFolder) {
        auto* e = static_cast<QLineEdit*>(kontrolka);
        e->setText(OczyscKatalog(e->text()));
    } else if (kontrolka == CbZrodloKonfiguracji) {
        bool zmiana = false;
        // The switch reaches the module as soon as it is accepted and does not wait for Zapisz.
        // Whether anything changed, given out in the second argument, is not used here.
        FModul.UstawKonfiguracjeGlobalna(CbZrodloKonfiguracji->isChecked(), zmiana);
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

// The way back from AkceptujKontrolke: shows what the member holds, so refused text gives way to
// the last good number and a corrected one appears as corrected.
void TFmQORUstawieniaWydrukow::DostosujKontrolke(QWidget* kontrolka)
{
    QLineEdit* const marginesy[4] = {EdMargL, EdMargT, EdMargR, EdMargB};
    for (int s = 0; s < 4; ++s)
        if (kontrolka == marginesy[s])
            marginesy[s]->setText(QString::number(Marginesy[s]));
    if (kontrolka == EdFactor)
        EdFactor->setText(QString::number(Powiekszenie));
    else if (kontrolka == EdTextHeight)
        EdTextHeight->setText(QString::number(LiniiTekstu));
    else if (kontrolka == EdMinRange)
        EdMinRange->setText(QString::number(MinimumStron));
    else if (kontrolka == CbZrodloKonfiguracji)
        CbZrodloKonfiguracji->setChecked(FModul.KonfiguracjaGlobalna);
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

// Enter in a control that has a button beside it presses that button. Other controls leave the
// pointer null and przejdzDalej as it came.
void TFmQORUstawieniaWydrukow::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    QToolButton* przycisk = nullptr;
    // While the list is dropped down, Enter belongs to choosing an entry, so the button is not
    // pressed.
    if (kontrolka == CbDriver && !CbDriver->view()->isVisible())
        przycisk = SbMore;
    else if (kontrolka == CbPDFDriver && !CbPDFDriver->view()->isVisible())
        przycisk = SbPDFMore;
    else if (kontrolka == EdPDFFolder)
        przycisk = SbPDFFolder;
    else if (kontrolka == EdPDFWewnFolder)
        przycisk = SbPDFWewn;
    // The focus may move on only when KliknijPrzycisk reports true and Ctrl is not held.
    if (przycisk)
        przejdzDalej = KliknijPrzycisk(przycisk) && !ctrl;
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

bool TFmQORUstawieniaWydrukow::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                              bool akcjaDozwolona)
{
    // Saving is refused with a message while the system has no printers, and false comes back
    // before the common OK handling is reached. Leaving without saving is not affected.
    if (akcjaDozwolona && przycisk->HasName(QStringLiteral("OK")) && !CzySaDrukarkiWSystemie()) {
        TxTools::MsgBox(
            T("TFmQORUsObsluzPrstr_00001",
              QStringLiteral("Nie można zapisać konfiguracji, brak dostępnych drukarek w systemie!")),
            T("zPrTxToolsMsgBoxstrc_str_00001", QStringLiteral("Uwaga")), 64);
        return false;
    }
    // A result means the button was OK or cancel and has been dealt with; no result passes it on
    // to the base class.
    if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQORUstawieniaWydrukow::SbMoreClick(QToolButton* sender)
{
    // Cleared first, so that each early return below leaves 0; it becomes 1 only after the
    // printer's dialog was accepted.
    sender->setProperty("Tag", 0);
    // The PDF list is one entry ahead, so its top entry, no export, gives -1 and there is nothing
    // to set up.
    int pozycja = sender == SbMore ? CbDriver->currentIndex() : CbPDFDriver->currentIndex() - 1;
    const TMDrukarkiSystemowe& drukarki = TMDrukarkiSystemowe::Printer();
    if (!drukarki.Istnieje() || pozycja < 0 || pozycja >= drukarki.Nazwy().size())
        return;
    TMDrukarkiSystemowe::Printer().UstawBiezaca(pozycja);
    const int przed = pozycja;
    // The position goes in by reference and may come back changed, which is why the old one was
    // kept above.
    if (!UstawienieDrukarki()(pozycja))
        return;
    sender->setProperty("Tag", 1);
    // Makes EdytujUstawieniaWydrukow report true even when this window is then left without
    // saving.
    Ustawiono = true;
    // The list follows the printer picked in the dialog. A position of -1, a name not in the
    // system's list, leaves the choice as it was. CbDriver serves as the bound for both buttons
    // because it has exactly one entry per printer.
    if (pozycja != przed && pozycja >= 0 && pozycja < CbDriver->count()) {
        TMDrukarkiSystemowe::Printer().UstawBiezaca(pozycja);
        if (sender == SbMore)
            CbDriver->setCurrentIndex(pozycja);
        else
            CbPDFDriver->setCurrentIndex(pozycja + 1);
    }
}

void TFmQORUstawieniaWydrukow::SbPDFFolderClick(QToolButton*)
{
    WskazKatalog(EdPDFFolder);
}

void TFmQORUstawieniaWydrukow::SbPDFWewnClick(QToolButton*)
{
    WskazKatalog(EdPDFWewnFolder);
}

// Opens the chooser at the folder now in the field. An empty answer, as when nothing was picked,
// leaves the text alone.
void TFmQORUstawieniaWydrukow::WskazKatalog(QLineEdit* pole)
{
    const QString wybrany = WyborKatalogu()(OczyscKatalog(pole->text()));
    if (!wybrany.isEmpty())
        pole->setText(OczyscKatalog(wybrany));
}

// Shows the window for the module and tells whether something was set: the values were saved, or a
// printer's own dialog was accepted along the way.
bool EdytujUstawieniaWydrukow(TDmQORDrukarka& modul)
{
    const QString klucz = QStringLiteral("Okna\\KonfiguracjaWydruku");
    TFmQORUstawieniaWydrukow okno(nullptr, modul);
    okno.adjustSize();
    okno.WczytajUstawienia(klucz);
    okno.Wczytaj();
    bool wynik = okno.Ustawiono;
    // Only the result 1 writes the controls back to the module.
    if (okno.ShowModal() == 1) {
        okno.Zapisz();
        wynik = true;
    } else {
        // Read again after the window closes, because Ustawiono is set by a button pressed while
        // it is open.
        wynik = okno.Ustawiono;
    }
    // The window's own settings are kept under the same key whether or not the print settings were
    // saved.
    okno.ZapiszUstawienia(klucz);
    return wynik;
}
