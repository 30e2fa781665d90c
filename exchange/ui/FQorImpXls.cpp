/*
 * Builds and runs the Excel import window, which has one tab for goods, one for contractors and
 * one for a goods list, each with a grid of formats, entry fields and a preview grid. The
 * constructor works out FSkala and calls Zbuduj(), which has a separate method fill each tab with
 * controls made by Etykieta(), Pole(), SiatkaFormatow() and similar helpers. Column fields are
 * kept by name in PolaTowaru and PolaWykazu. Zarejestruj() hands PokazImportXls() to TImportXls;
 * that function shows the window modally and copies out the ids it found.
 */
#include "exchange/ui/FQorImpXls.h"

#include "config/DmQORWDWykazy.h"
#include "exchange/QORKonfigXls.h"
#include "exchange/ui/ModelPodgladu.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/ui/OknoPliku.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace FQorImpXls_detail
{

const QString Sekcja = QStringLiteral("QorWyDok_FQorIXls");

// The text id of a control's caption or items: the first eight characters of its name and the property.
QString IdTekstu(const char* nazwa, const char* wlasnosc)
{
    // LNazSzablon with Caption gives LNazSzabCaption. Names alike in their first eight characters
    // give the same id: LPromocjaOd and LPromocjaDo would both ask for LPromocjCaption, so the
    // tables below give them ids of their own.
    return QString::fromLatin1(nazwa).left(8) + QLatin1String(wlasnosc);
}

QMutex& BlokadaWyboru()
{
    static QMutex blokada;
    return blokada;
}

// The current function for choosing a file, at first TOknoPliku::PlikDoOdczytu() with the ReadOnly
// option. The reference leads to state shared by the whole process, so UstawWyborPliku() and
// PodajWyborPliku() use it with BlokadaWyboru() held.
TFQorImpXls::TWyborPliku& WyborPliku()
{
    static TFQorImpXls::TWyborPliku wybor = [](QWidget* okno, const QString& katalog, const QString& filtr) {
        return TOknoPliku::PlikDoOdczytu(okno, QString(), katalog, filtr, nullptr, QFileDialog::ReadOnly);
    };
    return wybor;
}

// The grids show the default format of their kind in bold.
class TPogrubienieDomyslnego : public QStyledItemDelegate
{
public:
    TPogrubienieDomyslnego(QObject* rodzic, std::function<bool(int)> czyDomyslny)
        : QStyledItemDelegate(rodzic), FCzyDomyslny(std::move(czyDomyslny))
    {
    }

protected:
    // Asks the row test each time an item is drawn or measured, so a changed default shows at the
    // next repaint. The base call comes first because it fills in the font that is then made bold.
    void initStyleOption(QStyleOptionViewItem* opcje, const QModelIndex& indeks) const override
    {
        QStyledItemDelegate::initStyleOption(opcje, indeks);
        if (FCzyDomyslny(indeks.row()))
            opcje->font.setBold(true);
    }

private:
    std::function<bool(int)> FCzyDomyslny;
};

} // namespace FQorImpXls_detail

using FQorImpXls_detail::Sekcja;

// wykazy must not be null: its Baza is dereferenced for Formaty before the constructor's body
// runs. The pointers are stored as given, so what they point to must last as long as the window
// uses it.
TFQorImpXls::TFQorImpXls(QWidget* owner, TDmQORWDWykazy* wykazy, TImportXls::TObslugaPozycji obslugaPozycji,
                         TDmQORDokument* dokument, TImportXls::TObslugaPoImporcie obslugaPoImporcie,
                         QStringList* odbiorcaNazwyPliku, bool pytajOPonownyImport)
    : TFmQORWDDlgBase(owner), Wykazy(wykazy), ObslugaPozycji(std::move(obslugaPozycji)), Dokument(dokument),
      ObslugaPoImporcie(std::move(obslugaPoImporcie)), OdbiorcaNazwyPliku(odbiorcaNazwyPliku),
      PytajOPonownyImport(pytajOPonownyImport), Formaty(*wykazy->Baza)
{
    setObjectName(QStringLiteral("FQorImpXls"));
    // The previews want room: the window can be maximised, not minimised.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(Tekst(QStringLiteral("Caption"), QStringLiteral("Import Excel")));
    // The positions are those of the design font; a wider font moves the columns apart alike.
    FSkala = std::max(1.0, QFontMetrics(font()).horizontalAdvance(QStringLiteral("Numer pierwszego wiersza")) / 150.0);
    // FSkala has to be known before the controls are placed. A caption 180 pixels wide gives 1.2,
    // while one of 120 stays at 1.0, so a narrow font doesn't push the columns together.
    Zbuduj();
    resize(X(837), 506 + StatBar->sizeHint().height());
    setMinimumSize(820, 430);
}

TFQorImpXls::~TFQorImpXls() = default;

QString TFQorImpXls::Tekst(const QString& id, const QString& domyslny) const
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

// Makes a caption sized to its text and keeps it in Etykiety under its name. A null id is built
// from the name by IdTekstu(), and an id with characters is used as it stands. The size is that of
// unwrapped text, so a caller that wants wrapping has to set the geometry again.
QLabel* TFQorImpXls::Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst, int x, int y,
                              const char* id)
{
    auto* l = new QLabel(rodzic);
    l->setObjectName(QLatin1String(nazwa));
    // An empty id marks the few captions that are never translated.
    const bool tlumaczony = id == nullptr || *id != '\0';
    l->setText(tlumaczony ? Tekst(id ? QLatin1String(id) : FQorImpXls_detail::IdTekstu(nazwa, "Caption"), tekst)
                          : tekst);
    l->move(X(x), y);
    l->adjustSize();
    Etykiety.insert(l->objectName(), l);
    return l;
}

// A width below 100 is taken in plain pixels; one of 100 or more, such as the 145 of ENazSzablon,
// goes through X() as the left edge does. PowiazZmiane() is called here, so callers don't repeat
// it for their fields.
QLineEdit* TFQorImpXls::Pole(QWidget* rodzic, const char* nazwa, int x, int y, int szerokosc)
{
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(QLatin1String(nazwa));
    e->setGeometry(X(x), y, szerokosc < 100 ? szerokosc : X(szerokosc), 24);
    PowiazZmiane(e);
    return e;
}

QCheckBox* TFQorImpXls::Brutto(QWidget* rodzic, const char* nazwa, int x, int y, const char* id)
{
    auto* c = new QCheckBox(rodzic);
    c->setObjectName(QLatin1String(nazwa));
    c->setText(Tekst(id ? QLatin1String(id) : FQorImpXls_detail::IdTekstu(nazwa, "Caption"), QStringLiteral("Brutto")));
    c->setGeometry(X(x), y, X(70), 20);
    PolaBrutto.insert(c->objectName(), c);
    return c;
}

// Fills rodzic with a header and a grid of the formats of one kind: 0 for goods, 1 for
// contractors, 2 for the goods list. Names aren't copied into the grid; its callbacks look the row
// up in Formaty by number. naglowek is an out parameter, set before the grid is built on it.
TMTextGrid* TFQorImpXls::SiatkaFormatow(QWidget* rodzic, TMHeader*& naglowek, const char* nazwaNaglowka,
                                        const char* nazwaSekcji, const char* nazwa, const char* idTytulu,
                                        int rodzaj)
{
    auto* uklad = new QVBoxLayout(rodzic);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    naglowek = new TMHeader(rodzic);
    naglowek->setObjectName(QLatin1String(nazwaNaglowka));
    naglowek->setFixedHeight(20);
    // Wide enough for the names the grid lists.
    naglowek->GetSections().Add(QLatin1String(nazwaSekcji), Tekst(QLatin1String(idTytulu), QStringLiteral("Format")),
                                rodzic->width() - 4, true, rodzaj == 2);
    uklad->addWidget(naglowek);
    auto* siatka = new TMTextGrid(rodzic, naglowek, QLatin1String(nazwa));
    siatka->setSelectionBehavior(QAbstractItemView::SelectRows);
    siatka->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list is fetched in each call and not captured, since a reference kept between calls
    // could outlive a reload. A row outside the list gives an empty text.
    siatka->OnGetText = [this, rodzaj](int, int r, QString& t) {
        const QList<FormatImportu>& lista = Formaty.FormatyRodzaju(rodzaj);
        t = r >= 0 && r < lista.size() ? lista[r].Nazwa : QString();
    };
    // The grid is the delegate's parent and so deletes it, because setItemDelegate() takes no
    // ownership. No row is bold while CzyTrwaSkalowanie() is true.
    siatka->setItemDelegate(new FQorImpXls_detail::TPogrubienieDomyslnego(siatka, [this, rodzaj](int r) {
        const QList<FormatImportu>& lista = Formaty.FormatyRodzaju(rodzaj);
        return !CzyTrwaSkalowanie() && r >= 0 && r < lista.size() && lista[r].Domyslny == 1;
    }));
    // A selection that moves while AktualizacjaKontrolek is set is ignored, so an update of the
    // controls doesn't count as the user's choice and start another update.
    siatka->OnSelectCell = [this, rodzaj](int, int r) {
        if (AktualizacjaKontrolek)
            return;
        const QList<FormatImportu>& lista = Formaty.FormatyRodzaju(rodzaj);
        // While a new format is being added the current number stays, so moving over the grid
        // doesn't switch to a listed format; the controls are still refreshed.
        if (!DodawanieFormatu && r >= 0 && r < lista.size())
            NrBiezacegoFormatu = lista[r].NrFormatu;
        // Errors end here as a message, because Qt doesn't support exceptions that leave a handler
        // called from its event loop.
        try {
            PokazBiezacyFormat();
            DostosujWszystkieKontrolki();
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    };
    // A double click on a format does what Enter on it does: a clerk takes one for the other. Told by the
    // grid itself: the choice its first click made has refilled the grid, which forgets the row pressed.
    siatka->OnCellClick = [this](int, int r, QPoint, Qt::MouseButton przycisk, Qt::KeyboardModifiers,
                                 bool podwojny) {
        if (podwojny && przycisk == Qt::LeftButton && r >= 0)
            StatBar->ButtonByName(QStringLiteral("Enter")).DoClick();
    };
    uklad->addWidget(siatka);
    return siatka;
}

// Makes a preview that can't be edited, fills rodzic and starts hidden. Cells begin at 64 by 20
// pixels; with rozmiary false the user can't drag them to another size, as on the goods-list tab.
QTableView* TFQorImpXls::Podglad(QWidget* rodzic, const char* nazwa, bool rozmiary)
{
    auto* uklad = new QVBoxLayout(rodzic);
    uklad->setContentsMargins(0, 0, 0, 0);
    auto* siatka = new QTableView(rodzic);
    siatka->setObjectName(QLatin1String(nazwa));
    siatka->setFrameShape(QFrame::NoFrame);
    siatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    siatka->setSelectionMode(QAbstractItemView::ContiguousSelection);
    siatka->horizontalHeader()->setDefaultSectionSize(64);
    siatka->verticalHeader()->setDefaultSectionSize(20);
    if (!rozmiary) {
        siatka->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        siatka->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    }
    // Header cells light grey, their text centred.
    const QString naglowki = QStringLiteral("QHeaderView::section { background-color: rgb(244, 244, 244); }");
    siatka->horizontalHeader()->setStyleSheet(naglowki);
    siatka->verticalHeader()->setStyleSheet(naglowki);
    siatka->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    siatka->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    siatka->hide();
    uklad->addWidget(siatka);
    return siatka;
}

void TFQorImpXls::Zbuduj()
{
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    PCImport = new QTabWidget(PodajObszar());
    PCImport->setObjectName(QStringLiteral("PCImport"));
    uklad->addWidget(PCImport);
    TsTowar = new QWidget;
    TsTowar->setObjectName(QStringLiteral("TsTowar"));
    TsPotwierdzenie = new QWidget;
    TsPotwierdzenie->setObjectName(QStringLiteral("TsPotwierdzenie"));
    TsWykazTowar = new QWidget;
    TsWykazTowar->setObjectName(QStringLiteral("TsWykazTowar"));
    PCImport->addTab(TsTowar, Tekst(QStringLiteral("TsTowarCaption"), QStringLiteral("Towar")));
    PCImport->addTab(TsPotwierdzenie, Tekst(QStringLiteral("TsPotwieCaption"), QStringLiteral("Kontrahent")));
    PCImport->addTab(TsWykazTowar, Tekst(QStringLiteral("TsWykazTCaption_00001"), QStringLiteral("Wykaz Towar")));
    ZbudujTowar(TsTowar);
    ZbudujKontrahent(TsPotwierdzenie);
    ZbudujWykazTowar(TsWykazTowar);

    struct TPrzycisk {
        const char* Nazwa;
        const char* Tekst;
        QKeySequence Klawisz;
        bool Widoczny;
        const char* Id;
    };
    // Each row becomes one button, in this order. Wyczysc and UsunFormat share Ctrl+Delete, so
    // Wyczysc starts hidden and disabled; code that brings it into use has to take UsunFormat out
    // of use, or two enabled buttons would claim the same keys.
    const TPrzycisk przyciski[] = {
        {"Zapisz", "Zapisz", QKeySequence(Qt::Key_F2), true, "StatBarButtonsZapiszText"},
        {"AnulujZmiane", "Anuluj zmianę", QKeySequence(Qt::CTRL | Qt::Key_A), true, "StatBarButtonsAnulujZmText"},
        {"Anuluj", "Anuluj", QKeySequence(Qt::Key_Escape), true, "StatBarButtonsAnulujText"},
        {"Zmiana", "Edytuj", QKeySequence(Qt::Key_F10), true, "StatBarButtonsZmianaText"},
        {"UsunFormat", "Usuń format", QKeySequence(Qt::CTRL | Qt::Key_Delete), true, "StatBarButtonsUsunFormText"},
        {"Otworz", "Otwórz", QKeySequence(Qt::CTRL | Qt::Key_O), true, "StatBarButtonsOtworzText"},
        {"Import", "Import", QKeySequence(Qt::CTRL | Qt::Key_I), true, "StatBarButtonsImportText"},
        {"Wyczysc", "Wyczyść formularz", QKeySequence(Qt::CTRL | Qt::Key_Delete), false, "StatBarButtonsWyczyscText"},
        {"NowyFormat", "Dodaj nowy format", QKeySequence(Qt::Key_Insert), true, "StatBarButtonsNowyFormText"},
        {"AnulujNowyFormat", "Anuluj nowy format", QKeySequence(Qt::CTRL | Qt::Key_F), false,
         "StatBarButtonsAnulujNoText"},
        {"UstawJakoDomyslny", "Ustaw jako domyślny", QKeySequence(Qt::Key_F5), true, "StatBarButtonsUstawJakText"},
        {"UsunDomyslny", "Usuń domyślny format", QKeySequence(Qt::CTRL | Qt::Key_F5), false,
         "StatBarButtonsUsunDomyText"},
        {"KatalogImportu", "Katalog Importu", QKeySequence(Qt::CTRL | Qt::Key_K), true,
         "StatBarButtonsKatalogIText_00001"},
    };
    for (const TPrzycisk& p : przyciski) {
        // Names and ids are plain ASCII and can be read as Latin-1. The captions hold Polish
        // letters in UTF-8, each of which would show as two characters without fromUtf8().
        TMStatusButton* b = StatBar->AddButton(QLatin1String(p.Nazwa), Tekst(QLatin1String(p.Id), QString::fromUtf8(p.Tekst)),
                                               p.Klawisz, p.Widoczny);
        if (!p.Widoczny)
            b->SetEnabled(false);
    }
    // These four aren't in the table above and get only their captions here. SiatkaFormatow()
    // finds one of them by the name Enter.
    PrzetlumaczPrzyciski(Sekcja, {{"PrevCtrl", "StatBarButtonsPrevCtrlText"},
                                  {"NextCtrl", "StatBarButtonsNextCtrlText"},
                                  {"Enter", "StatBarButtonsEnterText"},
                                  {"CtrlEnter", "StatBarButtonsCtrlEnteText"}});
    // Connected last: QTabWidget emits currentChanged when its first tab is added, and
    // ZmianaKontrolki() would then run before the pages have their controls.
    connect(PCImport, &QTabWidget::currentChanged, this, [this] { ZmianaKontrolki(PCImport); });
}

// Lays the page out from top to bottom: the format's settings, the grid of formats beside a
// scrolled area of fields, and the preview. The top and the preview have fixed heights, so the
// middle takes what a larger window gives.
void TFQorImpXls::ZbudujTowar(QWidget* strona)
{
    auto* uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto* pan = new QWidget(strona);
    pan->setObjectName(QStringLiteral("Pan4TsTowar"));
    uklad->addWidget(pan);
    auto* panUklad = new QVBoxLayout(pan);
    panUklad->setContentsMargins(0, 0, 0, 0);
    panUklad->setSpacing(0);

    auto* pTop = new QWidget(pan);
    pTop->setObjectName(QStringLiteral("PTop"));
    pTop->setFixedHeight(65);
    auto* pSzablon = new QWidget(pTop);
    pSzablon->setObjectName(QStringLiteral("PSzablon"));
    pSzablon->setGeometry(0, 0, X(168), 65);
    Etykieta(pSzablon, "LNazSzablon", QStringLiteral("Nazwa formatu"), 2, 5);
    ENazSzablon = Pole(pSzablon, "ENazSzablon", 2, 30, 145);
    auto* pFormat = new QWidget(pTop);
    pFormat->setObjectName(QStringLiteral("PFormat"));
    pFormat->setGeometry(X(168), 0, X(580), 65);
    Etykieta(pFormat, "LArkusz", QStringLiteral("Arkusz"), 6, 5);
    CbArkusz = new QComboBox(pFormat);
    CbArkusz->setObjectName(QStringLiteral("CbArkusz"));
    CbArkusz->setGeometry(X(140), 2, X(160), 24);
    PowiazZmiane(CbArkusz);
    Etykieta(pFormat, "LRowStart", QStringLiteral("Numer pierwszego wiersza"), 319, 5);
    ERow = Pole(pFormat, "ERow", 480, 2);
    Etykieta(pFormat, "LWeryfiTow", QStringLiteral("Weryfikacja towaru po"), 6, 33);
    CbWeryfiTow = new QComboBox(pFormat);
    CbWeryfiTow->setObjectName(QStringLiteral("CbWeryfiTow"));
    CbWeryfiTow->setGeometry(X(140), 30, X(160), 24);
    // The items are one text split at each line break, so a translation has to keep the \r\n
    // between them, or they would merge into one item.
    CbWeryfiTow->addItems(Tekst(QStringLiteral("CbWeryfiItems"), QStringLiteral("Kod kreskowy\r\nSWW")).split(QStringLiteral("\r\n")));
    PowiazZmiane(CbWeryfiTow);
    Etykieta(pFormat, "LRowStop", QStringLiteral("Numer ostatniego wiersza"), 319, 33);
    ERowStop = Pole(pFormat, "ERowStop", 480, 30);
    // The row numbers are kept in PolaTowaru together with the column fields. textEdited comes
    // from typing and not from setText(), so filling these fields by code doesn't run
    // ZmianaKontrolki() through this connection.
    for (QLineEdit* e : {ERow, ERowStop}) {
        PolaTowaru.insert(e->objectName(), e);
        connect(e, &QLineEdit::textEdited, this, [this, e] { ZmianaKontrolki(e); });
    }
    panUklad->addWidget(pTop);

    auto* srodek = new QHBoxLayout;
    srodek->setSpacing(0);
    auto* pLeft = new QWidget(pan);
    pLeft->setObjectName(QStringLiteral("PLeft"));
    // Set before the grid is made, because SiatkaFormatow() takes the width of the header's
    // section from rodzic->width().
    pLeft->setFixedWidth(X(169));
    GrFormatList = SiatkaFormatow(pLeft, HFormatList, "HFormatList", "HsFormat", "GrFormatList",
                                  "HFormatLSectionsHsFormatTitle", 0);
    srodek->addWidget(pLeft);

    SbFormatPola = new QScrollArea(pan);
    SbFormatPola->setObjectName(QStringLiteral("SbFormatPola"));
    SbFormatPola->setFrameShape(QFrame::NoFrame);
    auto* pola = new QWidget(SbFormatPola);
    pola->setObjectName(QStringLiteral("PolaTowaru"));
    // The fields stand at fixed places without a layout, so this minimum keeps them all reachable:
    // SbFormatPola scrolls when it is lower than 415 pixels.
    pola->setMinimumSize(X(665), 415);
    auto* naglowek = Etykieta(pola, "LLiniaTow", QStringLiteral("Identyfikatory kolumn"), 3, 3);
    QFont pogrubiona = naglowek->font();
    pogrubiona.setBold(true);
    naglowek->setFont(pogrubiona);
    naglowek->adjustSize();

    // One caption with its field. Brutto names the gross box beside the field and is null where
    // there is none; a row with a null Pole only fills up a group of fewer than seven.
    struct TKomorka {
        const char* Etykieta;
        const char* Tekst;
        const char* Id; // null: the id by the name; "": not translated
        const char* Pole;
        const char* Brutto;
        const char* IdBrutto;
    };
    // Rows by groups: group 1 with the gross boxes, then groups 2 to 4.
    const TKomorka grupy[4][7] = {
        {{"LCenaZak", "Cena zakupu", nullptr, "ECenaZak", "ChBCenaZakBrutto", nullptr},
         {"LCenaSp", "Cena sprzedaży", nullptr, "ECenaSp", "ChBCenaSpBrutto", nullptr},
         {"LblCenaSpPrzedRab", "Cena sp. przed rab.", "LblCenaSCaption_00001", "ECenaSpPrzedRab",
          "ChbCenaSpPrzedRabBrutto", "ChbCenaSCaption_00002"},
         {"LCenaHurt", "Cena hurtowa", nullptr, "ECenaHurt", "ChBCenaHurtBrutto", nullptr},
         {"LCenaDod", "Cena dodatkowa", nullptr, "ECenaDod", "ChBCenaDodBrutto", nullptr},
         {"LCenaNoc", "Cena nocna", nullptr, "ECenaNoc", "ChBCenaNocBrutto", nullptr},
         {"LWartosc", "Wartość", nullptr, "EWartosc", "ChBWartoscBrutto", nullptr}},
        {{"LKodEAN", "Kod kreskowy", nullptr, "EKodEAN", nullptr, nullptr},
         {"LnazwaTow", "Nazwa towaru", nullptr, "ENazwaTow", nullptr, nullptr},
         {"LIleWZgrzewce", "Ilość w zgrzewce", nullptr, "EIleWZgrzewce", nullptr, nullptr},
         {"LAsort", "Asortyment", nullptr, "EAsort", nullptr, nullptr},
         {"LStanPocz", "Stan początkowy", nullptr, "EStanPocz", nullptr, nullptr},
         {"LblKomentarz1", "Komentarz 1:", "", "EKomentarz1", nullptr, nullptr},
         {"LblKomentarz2", "Komentarz 2:", "", "EKomentarz2", nullptr, nullptr}},
        {{"LSWW", "SWW", nullptr, "ESWW", nullptr, nullptr},
         {"LJm", "Jm", nullptr, "EJm", nullptr, nullptr},
         {"LIlosc", "Ilość", nullptr, "EIlosc", nullptr, nullptr},
         {"LblKodCN", "Kod CN", "", "EKodCN", nullptr, nullptr},
         {"LblGTU", "GTU", "", "EGrupaGTU", nullptr, nullptr},
         {"LblNrSklep", "Nr sklepu", nullptr, "ENrSklep", nullptr, nullptr},
         {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
        {{"LPkwiu", "PKWiU", nullptr, "EPkwiu", nullptr, nullptr},
         {"LOpis1", "Opis 1", nullptr, "EOpis1", nullptr, nullptr},
         {"LOpis2", "Opis 2", nullptr, "EOpis2", nullptr, nullptr},
         {"LOpis3", "Opis 3", nullptr, "EOpis3", nullptr, nullptr},
         {"LOpis4", "Opis 4", nullptr, "EOpis4", nullptr, nullptr},
         {"LVat", "VAT", nullptr, "EVat", nullptr, nullptr},
         {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    };
    const int xEtykiety[4] = {3, 255, 430, 535};
    const int xPola[4] = {119, 375, 480, 590};
    for (int g = 0; g < 4; ++g)
        for (int w = 0; w < 7; ++w) {
            const TKomorka& k = grupy[g][w];
            if (!k.Pole)
                continue;
            // Rows are 27 pixels apart, and a field stands 3 above its caption so that their texts
            // line up: row 2 has its caption at 86, its field at 83 and its gross box at 85.
            const int y = 32 + 27 * w;
            // Compared as a string_view, since == on two char pointers would compare addresses and
            // not the names.
            const int x = std::string_view(k.Etykieta) == "LblNrSklep" ? 420 : xEtykiety[g];
            Etykieta(pola, k.Etykieta, QString::fromUtf8(k.Tekst), x, y, k.Id);
            PolaTowaru.insert(QLatin1String(k.Pole), Pole(pola, k.Pole, xPola[g], y - 3));
            if (k.Brutto)
                Brutto(pola, k.Brutto, 160, y - 1, k.IdBrutto);
        }
    // Besides the PowiazZmiane() that Pole() does for each field, the bar-code column reports
    // typing to ZmianaKontrolki(). This has to follow the loop, which creates the field and puts
    // it into the map.
    connect(PolaTowaru.value(QStringLiteral("EKodEAN")), &QLineEdit::textEdited, this,
            [this] { ZmianaKontrolki(PolaTowaru.value(QStringLiteral("EKodEAN"))); });

    PanCennikProd = new QWidget(pola);
    PanCennikProd->setObjectName(QStringLiteral("PanCennikProd"));
    // The panel carries the rows above on: the seventh field stands at 32 + 27 * 6 - 3 = 191, and
    // 27 more is 218. Inside it the fields start at 0, 27 and 54 and are 24 high, so the last ends
    // at 78 of its 80 pixels. Being its children, they move and hide with it.
    PanCennikProd->setGeometry(0, 218, X(660), 80);
    struct TCennik {
        const char* Etykieta;
        const char* Tekst;
        const char* Id;
        const char* Pole;
    };
    const TCennik cennik[3][3] = {
        {{"LNIPPoz", "NIP w pozycji", nullptr, "ENIPPoz"},
         {"LblDataDod", "Data od (zak.)", "LblDataDCaption_00001", "EDataDod"},
         {"LblDataPom", "Data do (zak.)", "LblDataPCaption_00001", "EDataPom"}},
        {{"LCenaRetro", "Cena retro", "LCenaRetCaption_00001", "ECenaRetro"},
         {"LPromocjaOd", "Promocja od (sprz.)", "LPromocjCaption_00002", "EPromocjaOd"},
         {"LPromocjaDo", "Promocja do (sprz.)", "LPromocjCaption_00003", "EPromocjaDo"}},
        {{"LNarzSklepy", "Narz. sklepy", "LNarzSklCaption_00001", "ENarzSklepy"},
         {"LBlokCen", "Blokada cen", "LBlokCenCaption_00001", "EBlokCen"},
         {nullptr, nullptr, nullptr, nullptr}},
    };
    const int xEtykietCennika[3] = {3, 255, 470};
    const int xPolCennika[3] = {119, 375, 590};
    for (int w = 0; w < 3; ++w)
        for (int g = 0; g < 3; ++g) {
            const TCennik& k = cennik[w][g];
            if (!k.Pole)
                continue;
            Etykieta(PanCennikProd, k.Etykieta, QString::fromUtf8(k.Tekst), xEtykietCennika[g], 3 + 27 * w, k.Id);
            PolaTowaru.insert(QLatin1String(k.Pole), Pole(PanCennikProd, k.Pole, xPolCennika[g], 27 * w));
        }
    // The lot-number column is kept with a goods format but never offered.
    Etykieta(pola, "LNrpartii", QStringLiteral("Nr partii"), 480, 389)->hide();
    // Though hidden, the field is in PolaTowaru like the others, so code that goes through the map
    // reaches it too.
    QLineEdit* nrPartii = Pole(pola, "ENrPartii", 551, 384);
    nrPartii->hide();
    PolaTowaru.insert(QStringLiteral("ENrPartii"), nrPartii);
    SbFormatPola->setWidget(pola);
    srodek->addWidget(SbFormatPola, 1);
    panUklad->addLayout(srodek, 1);

    PBottom = new QWidget(pan);
    PBottom->setObjectName(QStringLiteral("PBottom"));
    PBottom->setFixedHeight(172);
    SgPodglad = Podglad(PBottom, "SgPodglad", true);
    panUklad->addWidget(PBottom);
}

// Here the middle is fixed at 200 pixels and the preview takes the remaining height, the other way
// round from the goods page. The NIPs can be named by one cell or by a column with its first and
// last row, and both ways have their fields side by side.
void TFQorImpXls::ZbudujKontrahent(QWidget* strona)
{
    auto* uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto* pTop = new QWidget(strona);
    pTop->setObjectName(QStringLiteral("PTopKontr"));
    pTop->setFixedHeight(57);
    Etykieta(pTop, "LFormatKontr", QStringLiteral("Nazwa formatu"), 0, 3);
    ENazSzablonKontr = Pole(pTop, "ENazSzablonKontr", 0, 25, 161);
    Etykieta(pTop, "LKontrArkusz", QStringLiteral("Arkusz"), 175, 3);
    CbArkuszKontr = new QComboBox(pTop);
    CbArkuszKontr->setObjectName(QStringLiteral("CbArkuszKontr"));
    CbArkuszKontr->setGeometry(X(175), 25, X(146), 24);
    PowiazZmiane(CbArkuszKontr);
    uklad->addWidget(pTop);

    auto* pCenter = new QWidget(strona);
    pCenter->setObjectName(QStringLiteral("PCenterKontr"));
    pCenter->setFixedHeight(200);
    auto* centrum = new QHBoxLayout(pCenter);
    centrum->setContentsMargins(0, 0, 0, 0);
    auto* pLeft = new QWidget(pCenter);
    pLeft->setObjectName(QStringLiteral("PLeftKontr"));
    pLeft->setFixedWidth(X(161));
    GrFormatKontr = SiatkaFormatow(pLeft, HFormatKontr, "HFormatKontr", "FormatKontr", "GrFormatKontr",
                                   "HFormatKSectionsFormatKoTitle", 1);
    centrum->addWidget(pLeft);
    auto* info = new QWidget(pCenter);
    info->setObjectName(QStringLiteral("PInfoImport"));
    centrum->addWidget(info, 1);
    Etykieta(info, "LCelKontrl", QStringLiteral("Komórka z NIPami kontrahentów"), 5, 18);
    ECellKontr = Pole(info, "ECellKontr", 212, 15);
    auto* pomocKom = Etykieta(info, "LPomocKom",
                              QStringLiteral("(w jednej komórce NIPy odzielone spacją lub przecinkiem, wpisz "
                                             "identyfikator komórki np. A1)"),
                              263, 10);
    Etykieta(info, "LNIPKontr", QStringLiteral("Kolumna z NIPami kontrahentów"), 5, 68);
    ENIPKontr = Pole(info, "ENIPKontr", 212, 65);
    // LPomocKom and LPomocKol share their first eight characters, so the second caption needs an
    // id of its own.
    auto* pomocKol = Etykieta(info, "LPomocKol",
                              QStringLiteral("(w jednej kolumnie umieszczone NIPy, wpisz identyfikator kolumny np. A)"),
                              263, 60, "LPomocKoCaption_00001");
    // Etykieta() sized both texts for a single line. Wrapping has to be switched on before
    // heightForWidth() is asked, or it would count one line only; a result of 40 is used as it is,
    // while 30 is raised to 34.
    for (auto [l, w] : {std::pair{pomocKom, 341}, std::pair{pomocKol, 227}}) {
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: grey"));
        // Two lines of the font the window got, however tall its lines are.
        l->setGeometry(l->x(), l->y(), X(w), std::max(34, l->heightForWidth(X(w))));
    }
    Etykieta(info, "LRowStartKontr", QStringLiteral("Numer pierwszego wiersza"), 5, 105, "LRowStarCaption_00001");
    ERowKontr = Pole(info, "ERowKontr", 212, 102);
    Etykieta(info, "LRowStopKontr", QStringLiteral("Numer ostatniego wiersza"), 263, 105, "LRowStopCaption_00001");
    ERowStopKontr = Pole(info, "ERowStopKontr", 436, 102);
    // These four say which cells are read, and typing in them is reported to ZmianaKontrolki()
    // directly; ENazSzablonKontr has only what Pole() connects.
    for (QLineEdit* e : {ECellKontr, ENIPKontr, ERowKontr, ERowStopKontr})
        connect(e, &QLineEdit::textEdited, this, [this, e] { ZmianaKontrolki(e); });
    uklad->addWidget(pCenter);

    auto* pBottom = new QWidget(strona);
    pBottom->setObjectName(QStringLiteral("PBottomKontr"));
    SgPodgldKontr = Podglad(pBottom, "SgPodgldKontr", true);
    uklad->addWidget(pBottom, 1);
}

// As on the goods page, the preview has a fixed height and the middle takes the remainder. The
// kinds of code in CbSzukajWykTow stand in the same order as the column fields made below: bar
// code, SWW, PKWiU, CN code. A change to one list has to be made in the other.
void TFQorImpXls::ZbudujWykazTowar(QWidget* strona)
{
    auto* uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto* pTop = new QWidget(strona);
    pTop->setObjectName(QStringLiteral("PanTop"));
    pTop->setFixedHeight(55);
    Etykieta(pTop, "LblNazwaFormatuWyktow", QStringLiteral("Nazwa formatu"), 2, 5, "LblNazwaCaption_00001");
    ENazSzablonuWykTow = Pole(pTop, "ENazSzablonuWykTow", 2, 25, 160);
    Etykieta(pTop, "LblArkuszWykTow", QStringLiteral("Arkusz"), 200, 5, "LblArkusCaption_00001");
    CbArkuszWykTow = new QComboBox(pTop);
    CbArkuszWykTow->setObjectName(QStringLiteral("CbArkuszWykTow"));
    CbArkuszWykTow->setGeometry(X(200), 25, X(150), 24);
    PowiazZmiane(CbArkuszWykTow);
    Etykieta(pTop, "LblWyszukiwanie", QStringLiteral("Wyszukiwanie towaru według"), 370, 5, "LblWyszuCaption_00001");
    CbSzukajWykTow = new QComboBox(pTop);
    CbSzukajWykTow->setObjectName(QStringLiteral("CbSzukajWykTow"));
    CbSzukajWykTow->setGeometry(X(370), 25, X(170), 24);
    CbSzukajWykTow->addItems(Tekst(QStringLiteral("CbSzukajItems_00001"),
                                   QStringLiteral("Kod kreskowy\r\nSWW\r\nPKWiU\r\nKod CN"))
                                 .split(QStringLiteral("\r\n")));
    // No search is chosen until a format or the user chooses one.
    CbSzukajWykTow->setCurrentIndex(-1);
    // Called after the items are in and the index is cleared: adding items to an empty combo box
    // selects the first one, which should not pass for a change by the user.
    PowiazZmiane(CbSzukajWykTow);
    CbSzukajTezKodyDod = new QCheckBox(pTop);
    CbSzukajTezKodyDod->setObjectName(QStringLiteral("CbSzukajTezKodyDod"));
    CbSzukajTezKodyDod->setText(Tekst(QStringLiteral("CbSzukajCaption"), QStringLiteral("Uwzględnij kody dodatkowe")));
    CbSzukajTezKodyDod->move(X(546), 29);
    CbSzukajTezKodyDod->adjustSize();
    PowiazZmiane(CbSzukajTezKodyDod);
    uklad->addWidget(pTop);

    auto* pCenter = new QWidget(strona);
    pCenter->setObjectName(QStringLiteral("PanCenter"));
    auto* centrum = new QHBoxLayout(pCenter);
    centrum->setContentsMargins(0, 0, 0, 0);
    auto* pLeft = new QWidget(pCenter);
    pLeft->setObjectName(QStringLiteral("PanLeftFormaty"));
    pLeft->setFixedWidth(X(160));
    GrFormatWykTow = SiatkaFormatow(pLeft, HFormatWykTow, "HFormatWykTow", "Format", "GrFormatWykTow",
                                    "HFormatWSectionsFormatTitle_00001", 2);
    centrum->addWidget(pLeft);
    auto* prawy = new QWidget(pCenter);
    prawy->setObjectName(QStringLiteral("PanPolaWykTow"));
    // Leaves room for the last column field, which starts at 115, is 24 high and so ends at 139.
    prawy->setMinimumHeight(145);
    centrum->addWidget(prawy, 1);
    Etykieta(prawy, "LblRowStartWykTow", QStringLiteral("Numer pierwszego wiersza"), 7, 10, "LblRowStCaption_00002");
    EdRowStartWykTow = Pole(prawy, "EdRowStartWykTow", 168, 6);
    Etykieta(prawy, "LblRowStopWykTow", QStringLiteral("Numer ostatniego wiersza"), 220, 10, "LblRowStCaption_00003");
    EdRowStopWykTow = Pole(prawy, "EdRowStopWykTow", 376, 6);
    // Unlike ERow and ERowStop on the goods page, these two are not put into the map of column
    // fields, so PolaWykazu holds columns alone.
    for (QLineEdit* e : {EdRowStartWykTow, EdRowStopWykTow})
        connect(e, &QLineEdit::textEdited, this, [this, e] { ZmianaKontrolki(e); });
    struct TKolumna {
        const char* Etykieta;
        const char* Tekst;
        const char* Id;
        const char* Pole;
        int Y;
    };
    const TKolumna kolumny[] = {
        {"LblWykazTowKodKol", "Kolumna z kodem towaru ", "LblWykazCaption_00002", "EdWykTowKodKol", 40},
        {"LblWykazTowSWWKol", "Kolumna z SWW towaru", "LblWykazCaption_00003", "EdWykTowSWWKol", 65},
        {"LblWykazTowPKWiUKol", "Kolumna z PKWiU towaru", "", "EdWykTowPKWiUKol", 90},
        {"LblWykazTowKodCNKol", "Kolumna z Kod CN towaru", "", "EdWykTowKodCNKol", 115},
    };
    for (const TKolumna& k : kolumny) {
        Etykieta(prawy, k.Etykieta, QString::fromUtf8(k.Tekst), 7, k.Y + 4, k.Id);
        PolaWykazu.insert(QLatin1String(k.Pole), Pole(prawy, k.Pole, 168, k.Y));
    }
    auto* pomoc = Etykieta(prawy, "LblPomoc",
                           QStringLiteral("(w jednej kolumnie umieszczone kody, SWW, PKWiU lub kod CN, wpisz "
                                          "identyfikator kolumny np. A)"),
                           220, 48, "LblPomocCaption_00001");
    pomoc->setWordWrap(true);
    pomoc->setStyleSheet(QStringLiteral("color: grey"));
    pomoc->setGeometry(X(220), 48, X(240), 64);
    uklad->addWidget(pCenter, 1);

    auto* pBottom = new QWidget(strona);
    pBottom->setObjectName(QStringLiteral("PanBottom"));
    pBottom->setFixedHeight(180);
    SgPodgladWykTow = Podglad(pBottom, "SgPodgladWykTow", false);
    uklad->addWidget(pBottom);
}

QString TFQorImpXls::KatalogBinariow()
{
    return TQORKonfigXls::KatalogBinariow();
}

// Replaces the file chooser for the whole process and returns the former one, so that a caller can
// put it back. One lock covers both steps, so no other thread can change the chooser between them.
TFQorImpXls::TWyborPliku TFQorImpXls::UstawWyborPliku(TWyborPliku wybor)
{
    QMutexLocker blokada(&FQorImpXls_detail::BlokadaWyboru());
    TWyborPliku poprzedni = FQorImpXls_detail::WyborPliku();
    FQorImpXls_detail::WyborPliku() = std::move(wybor);
    return poprzedni;
}

// Returns a copy made under the lock, so the caller runs it with the lock released. A dialog that
// stays open then doesn't hold up UstawWyborPliku(), and replacing the chooser meanwhile doesn't
// disturb the running one.
TFQorImpXls::TWyborPliku TFQorImpXls::PodajWyborPliku()
{
    QMutexLocker blokada(&FQorImpXls_detail::BlokadaWyboru());
    return FQorImpXls_detail::WyborPliku();
}

// Shows the window for one import and returns true when it closes with 1. The window lives on the
// stack without an owner, so it is gone when this returns.
bool TFQorImpXls::PokazImportXls(const TImportXls::TParametry& p, TMacSetOfIntegers& znalezione)
{
    TFQorImpXls okno(nullptr, p.Wykazy, p.ObslugaPozycji, p.Dokument, p.ObslugaPoImporcie, p.OdbiorcaNazwyPliku,
                     p.PytajOPonownyImport);
    // Replaces the caption that the constructor set.
    okno.setWindowTitle(p.Tytul);
    okno.WczytajUstawienia(QStringLiteral("Okna\\ImportExcel"));
    okno.Przygotuj(p.RodzajImportu, p.ObslugaWyniku, p.TrybRabatow);
    const bool wynik = okno.ShowModal() == 1;
    // Saved whatever the result, under the key read before the window was shown, so a cancelled
    // import keeps the window's settings as well.
    okno.ZapiszUstawienia(QStringLiteral("Okna\\ImportExcel"));
    // The caller's set is emptied even after a cancelled import, so old ids don't survive the
    // call. The new ones have to be copied here, because ZnalezioneId goes away with okno.
    znalezione.Clear();
    for (int id : okno.ZnalezioneId.Values())
        znalezione.Add(id);
    return wynik;
}

// Gives TImportXls the function that opens this window, so code that starts an import can go
// through TImportXls without knowing the window's class. Nothing in this code calls it by itself
// at start-up; the program has to.
void TFQorImpXls::Zarejestruj()
{
    TImportXls::Zarejestruj(&TFQorImpXls::PokazImportXls);
}
