/*
 * Builds and runs a modal window that edits the Excel settings held in a TQORKonfigXls, either for
 * export or for import. The constructor creates the controls of both modes, and DostosujDoTrybu
 * then hides the panels the chosen mode does not use. Values travel from the configuration to a
 * control in DostosujKontrolke and back in AkceptujKontrolke, so the two must stay mirror images.
 * The configuration belongs to the window; KonfigurujImportXls copies the caller's values in and
 * copies them out again only after OK. The directory and program choosers are replaceable
 * functions shared by the whole process and guarded by one mutex.
 */
#include "exchange/ui/FmQORKonfiguracjaXls.h"

#include "exchange/QORKonfigXls.h"
#include "framework/Kodowanie.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/OknoPliku.h"
#include "platform/korvel/xTools.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace FmQORKonfiguracjaXls_detail
{

const QString Sekcja = QStringLiteral("QorWyDok_FQorKXls_001");
const QString KluczOkna = QStringLiteral("Okna\\KonfigExcel");

// The Polish text written in the code is passed along as the default, so each caller keeps a
// readable caption beside its identifier. Identifiers are converted as Latin-1 and should stay
// plain ASCII.
QString Tekst(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), domyslny);
}

// One mutex serves both chooser functions below. Being a function-local static, it is constructed
// on first use, so it is ready even for a call made during static initialisation elsewhere.
QMutex& Blokada()
{
    static QMutex m;
    return m;
}

// Hands out a reference to the shared function itself, not a copy, so a caller must hold Blokada
// for as long as it reads or replaces it. Until UstawWyborKatalogu puts another in place, the
// standard directory dialog is used.
TFmQORKonfiguracjaXls::TWyborKatalogu& WyborKatalogu()
{
    static TFmQORKonfiguracjaXls::TWyborKatalogu wybor = [](QWidget* okno, const QString& tytul,
                                                            const QString& katalog) {
        return TOknoPliku::Katalog(okno, tytul, katalog);
    };
    return wybor;
}

// The same locking rule applies as for WyborKatalogu. This chooser takes no window argument, so
// the default one opens the file dialog with a null parent.
TFmQORKonfiguracjaXls::TWyborProgramu& WyborProgramu()
{
    static TFmQORKonfiguracjaXls::TWyborProgramu wybor = [](const QString& tytul, const QString& plik) {
        return TOknoPliku::PlikDoOdczytu(nullptr, tytul, plik, QStringLiteral("*.exe (*.exe *.EXE)"));
    };
    return wybor;
}

} // namespace FmQORKonfiguracjaXls_detail

using FmQORKonfiguracjaXls_detail::Tekst;

// Wykazy and TrybEksportu get their real values only at the very end, so nothing called earlier in
// the constructor may create the configuration or depend on the mode. PodajKonfiguracje would
// otherwise build it with a null Wykazy and keep that object.
TFmQORKonfiguracjaXls::TFmQORKonfiguracjaXls(QWidget* owner, TDmQORWDWykazy* wykazy, bool trybEksportu)
    : TFmQORWDDlgBase(owner), Wykazy(nullptr), TrybEksportu(false)
{
    // The flags are listed explicitly so that the title bar has a close button but none to
    // minimise or maximise, which suits the fixed size set in DostosujDoTrybu.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    // Every panel gets its own three-column grid: caption, field, optional button. Only column 1
    // stretches, so spare width goes to the field.
    const auto panel = [this, uklad](const char* nazwa) {
        auto* p = new QWidget(PodajObszar());
        p->setObjectName(QLatin1String(nazwa));
        auto* siatka = new QGridLayout(p);
        siatka->setContentsMargins(8, 6, 8, 6);
        siatka->setHorizontalSpacing(8);
        siatka->setVerticalSpacing(5);
        siatka->setColumnStretch(1, 1);
        uklad->addWidget(p);
        return p;
    };
    const auto etykieta = [](QWidget* p, const char* nazwa, const char* tekst) {
        auto* l = new QLabel(QString::fromUtf8(tekst), p);
        l->setObjectName(QLatin1String(nazwa));
        return l;
    };
    // Appends a row below the existing ones. An empty QGridLayout already reports one row, so the
    // first call on a fresh panel lands in row 1 and row 0 stays free; PanOO puts its separator
    // line there. Without a button the field spans columns 1 and 2, which keeps the right edges
    // aligned with rows that have one. The static_cast relies on the panel coming from the lambda
    // above.
    const auto wiersz = [](QWidget* p, QLabel* l, QWidget* k, QToolButton* b = nullptr) {
        auto* siatka = static_cast<QGridLayout*>(p->layout());
        const int r = siatka->rowCount();
        siatka->addWidget(l, r, 0);
        siatka->addWidget(k, r, 1, 1, b != nullptr ? 1 : 2);
        if (b != nullptr)
            siatka->addWidget(b, r, 2);
    };
    const auto edycja = [this](QWidget* p, const char* nazwa, bool tylkoOdczyt) {
        auto* e = new QLineEdit(p);
        e->setObjectName(QLatin1String(nazwa));
        e->setReadOnly(tylkoOdczyt);
        return e;
    };
    const auto lista = [this](QWidget* p, const char* nazwa, const QStringList& pozycje) {
        auto* c = new QComboBox(p);
        c->setObjectName(QLatin1String(nazwa));
        c->addItems(pozycje);
        PowiazZmiane(c);
        return c;
    };
    // The handler runs inside a Qt signal, and exceptions must not escape into the event loop, so
    // anything derived from std::exception is shown through PokazBlad instead. Without a focus
    // policy the button leaves the keyboard focus where it was when clicked.
    const auto przycisk = [this](QWidget* p, const char* nazwa, void (TFmQORKonfiguracjaXls::*obsluga)()) {
        auto* b = new QToolButton(p);
        b->setObjectName(QLatin1String(nazwa));
        b->setText(QStringLiteral("..."));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, obsluga] {
            try {
                (this->*obsluga)();
            } catch (const std::exception& e) {
                PokazBlad(e);
            }
        });
        return b;
    };

    PanEksport = panel("PanEksport");
    LblKatalogEksp = etykieta(PanEksport, "LblKatalogEksp", "Katalog eksportu:");
    EdKatalogEksp = edycja(PanEksport, "EdKatalogEksp", true);
    SbKatalogEksp = przycisk(PanEksport, "SbKatalogEksp", &TFmQORKonfiguracjaXls::SbKatalogEkspClick);
    wiersz(PanEksport, LblKatalogEksp, EdKatalogEksp, SbKatalogEksp);
    LblNazwaPlikuEksp = etykieta(PanEksport, "LblNazwaPlikuEksp", "Początek nazwy pliku eksportu:");
    EdNazwaPlikuEksp = edycja(PanEksport, "EdNazwaPlikuEksp", false);
    EdNazwaPlikuEksp->setText(QStringLiteral("XLS"));
    wiersz(PanEksport, LblNazwaPlikuEksp, EdNazwaPlikuEksp);
    LblRozszerzenie = etykieta(PanEksport, "LblRozszerzenie", "Rozszerzenie:");
    // The workbook writer writes the xlsx format alone (a workbook asked for as xls is written as xlsx and named
    // so): the list offers what is written. A stored 0, the older format, is shown as what it gives.
    CbRozszerzenie = lista(PanEksport, "CbRozszerzenie", {QStringLiteral("xlsx")});
    wiersz(PanEksport, LblRozszerzenie, CbRozszerzenie);
    LblNrPlik = etykieta(PanEksport, "LblNrPlik", "Pliki eksportowe numerowane:");
    // The index of the chosen entry is what goes into NrPliku, so the order of entries here is
    // part of the stored data. The same holds for the action, Excel installation and file deletion
    // lists below.
    CbNrEksp = lista(PanEksport, "CbNrEksp", {QStringLiteral("Kolejno"), QStringLiteral("ID dokumentu")});
    wiersz(PanEksport, LblNrPlik, CbNrEksp);
    LblStronaKodEksp = etykieta(PanEksport, "LblStronaKodEksp", "Strona kodowa:");
    // Left empty here, as is CbKodowanieImp; DostosujDoTrybu fills both with the code page names.
    CbKodowaEksp = lista(PanEksport, "CbKodowaEksp", {});
    wiersz(PanEksport, LblStronaKodEksp, CbKodowaEksp);
    LblAkcjaEksp = etykieta(PanEksport, "LblAkcjaEksp", "Akcja po eksporcie:");
    CbAkcjaEksp = lista(PanEksport, "CbAkcjaEksp",
                        {QStringLiteral("Podgląd"), QStringLiteral("Zapisz"), QStringLiteral("Zapisz i otwórz")});
    wiersz(PanEksport, LblAkcjaEksp, CbAkcjaEksp);
    LblInstExcel = etykieta(PanEksport, "LblInstExcel", "Instalacja Excel:");
    CbInstExcel = lista(PanEksport, "CbInstExcel", {QStringLiteral("Niewymagana"), QStringLiteral("Wymagana")});
    wiersz(PanEksport, LblInstExcel, CbInstExcel);
    LblDelPlik = etykieta(PanEksport, "LblDelPlik", "Usunąć imp. plik po zapisie dok:");
    CbDelPlik = lista(PanEksport, "CbDelPlik",
                      {QStringLiteral("nie usuwać"), QStringLiteral("pytać (domyślnie nie)"),
                       QStringLiteral("pytać (domyślnie tak)"), QStringLiteral("usuwać bez pytania")});
    wiersz(PanEksport, LblDelPlik, CbDelPlik);

    PanImport = panel("PanImport");
    LblKatalogImp = etykieta(PanImport, "LblKatalogImp", "Katalog importu:");
    EdKatalogImp = edycja(PanImport, "EdKatalogImp", true);
    SbKatalogImp = przycisk(PanImport, "SbKatalogImp", &TFmQORKonfiguracjaXls::SbKatalogImpClick);
    wiersz(PanImport, LblKatalogImp, EdKatalogImp, SbKatalogImp);
    LblStronaKodowaImp = etykieta(PanImport, "LblStronaKodowaImp", "Strona kodowa:");
    CbKodowanieImp = lista(PanImport, "CbKodowanieImp", {});
    wiersz(PanImport, LblStronaKodowaImp, CbKodowanieImp);

    PanOO = panel("PanOO");
    Bevel1 = new QFrame(PanOO);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    static_cast<QGridLayout*>(PanOO->layout())->addWidget(Bevel1, 0, 0, 1, 3);
    LblKatProgOO = etykieta(PanOO, "LblKatProgOO", "Katalog progr. OpenOffice:");
    EdKatProgOO = edycja(PanOO, "EdKatProgOO", true);
    SbKatProgOO = przycisk(PanOO, "SbKatProgOO", &TFmQORKonfiguracjaXls::SbKatProgOOClick);
    wiersz(PanOO, LblKatProgOO, EdKatProgOO, SbKatProgOO);

    // ObsluzPrzycisk recognises these two buttons by the names OK and Anuluj, and
    // ModyfikujPrzyciski looks up OK the same way, so a renamed button would stop reacting.
    StatBar->AddButton(QStringLiteral("OK"), QStringLiteral("Zapis i wyjście"), QKeySequence(Qt::Key_F2));
    StatBar->AddButton(QStringLiteral("Anuluj"), QStringLiteral("Anuluj"), QKeySequence(Qt::Key_Escape));

    setWindowTitle(Tekst("Caption", QStringLiteral("Konfiguracja importu/eksportu do pliku Excel")));
    PrzetlumaczPrzyciski(FmQORKonfiguracjaXls_detail::Sekcja, {{"PrevCtrl", "StatBarButtonsPrevCtrlText"},
                                  {"NextCtrl", "StatBarButtonsNextCtrlText"},
                                  {"Enter", "StatBarButtonsEnterText"},
                                  {"CtrlEnter", "StatBarButtonsCtrlEnteText"},
                                  {"OK", "StatBarButtonsOKText"},
                                  {"Anuluj", "StatBarButtonsAnulujText"}});
    const std::pair<QLabel*, const char*> etykiety[] = {
        {LblKatalogEksp, "LblKatalCaption"},       {LblNazwaPlikuEksp, "LblNazwaCaption"},
        {LblNrPlik, "LblNrPliCaption"},            {LblStronaKodEksp, "LblStronCaption"},
        {LblRozszerzenie, "LblRozszCaption"},      {LblAkcjaEksp, "LblAkcjaCaption"},
        {LblInstExcel, "LblInstECaption"},         {LblKatalogImp, "LblKatalCaption_00001"},
        {LblStronaKodowaImp, "LblStronCaption_00001"}, {LblKatProgOO, "LblKatPrCaption"},
    };
    // The Polish caption already on the label serves as the default, so it is written only once,
    // where the label is created.
    for (const auto& [l, id] : etykiety)
        l->setText(Tekst(id, l->text()));
    EdNazwaPlikuEksp->setText(Tekst("EdNazwaPText", EdNazwaPlikuEksp->text()));
    const std::pair<QComboBox*, const char*> listy[] = {
        {CbNrEksp, "CbNrEkspItems"}, {CbAkcjaEksp, "CbAkcjaEItems"}, {CbInstExcel, "CbInstExItems"}};
    // A whole list is translated as one text with its entries separated by line breaks, for
    // example "Kolejno\nID dokumentu". A translation must keep the number and order of entries,
    // because the configuration stores the index and not the wording.
    for (const auto& [c, id] : listy) {
        QStringList pozycje;
        for (int i = 0; i < c->count(); ++i)
            pozycje << c->itemText(i);
        const QStringList nowe = Tekst(id, pozycje.join(u'\n')).split(u'\n');
        c->clear();
        c->addItems(nowe);
    }
    TytulWyboruKatalogu = Tekst("FolderDiCaption", QStringLiteral("Wskaż katalog"));

    Wykazy = wykazy;
    TrybEksportu = trybEksportu;
    UstawRamkeStala();
}

TFmQORKonfiguracjaXls::~TFmQORKonfiguracjaXls() = default;

// Creates the configuration on first use and afterwards returns the same object, so edits made
// through different controls add up. The window keeps ownership: the pointer must not be deleted
// or used after the window is gone.
TQORKonfigXls* TFmQORKonfiguracjaXls::PodajKonfiguracje()
{
    if (!Konfiguracja)
        Konfiguracja = std::make_unique<TQORKonfigXls>(Wykazy);
    return Konfiguracja.get();
}

// Call it once per window, because it appends the code page names without clearing the lists. It
// must also run before the controls are filled: selecting an index in a still empty QComboBox has
// no effect, so the stored code page would not appear.
void TFmQORKonfiguracjaXls::DostosujDoTrybu()
{
    // The names are added in ascending order from 0 to 8, so an entry's index equals its code page
    // number and can be stored directly as StronaKodowa.
    for (int strona = 0; strona <= 8; ++strona) {
        CbKodowaEksp->addItem(Kodowanie::NazwaKodowania(strona));
        CbKodowanieImp->addItem(Kodowanie::NazwaKodowania(strona));
    }
    if (TrybEksportu) {
        setWindowTitle(Tekst("TFmQORKoDostosujCaption", QStringLiteral("Konfiguracja eksportu do pliku Excel")));
        PanImport->hide();
    } else {
        setWindowTitle(Tekst("TFmQORKoDostosujCaption_00001", QStringLiteral("Konfiguracja importu z pliku Excel")));
        PanEksport->hide();
        PanOO->hide();
    }
    // The size follows the panels shown, so no caption is clipped whatever the font; 368 at the least.
    for (QWidget* pole : {static_cast<QWidget*>(EdKatalogEksp), static_cast<QWidget*>(EdKatalogImp),
                          static_cast<QWidget*>(EdKatProgOO)})
        pole->setMinimumWidth(160);
    adjustSize();
    // The width is the larger of 368 and the layout's hint: a hint of 300 gives 368, one of 420
    // stays 420. Panels have to be hidden before this point, since hidden ones do not count
    // towards the hint.
    setFixedSize(std::max(368, sizeHint().width()), sizeHint().height());
}

// Moves the value of one control into the configuration in memory; nothing is written to storage
// here. Controls of the other mode match no branch, so their contents cannot overwrite a setting.
// Whatever the control, the base class is called last.
void TFmQORKonfiguracjaXls::AkceptujKontrolke(QWidget* k)
{
    TQORKonfigXls& c = *PodajKonfiguracje();
    const auto pozycja = [](QWidget* w) { return static_cast<QComboBox*>(w)->currentIndex(); };
    if (TrybEksportu) {
        // CbRozszerzenie is the exception among the lists: its only entry has index 0, yet 1 is
        // stored, so the index must not be copied there. For CbDelPlik, values 1 to 3 are kept and
        // anything else, such as the -1 of an empty selection, becomes 0, the entry that does not
        // delete.
        if (k == EdKatalogEksp)
            c.KatalogEksp = EdKatalogEksp->text().trimmed();
        else if (k == EdNazwaPlikuEksp)
            c.PoczatekNazwyEksp = EdNazwaPlikuEksp->text().trimmed();
        else if (k == CbNrEksp)
            c.NrPliku = pozycja(k);
        else if (k == CbKodowaEksp)
            c.StronaKodowa = pozycja(k);
        else if (k == CbRozszerzenie)
            c.Rozszerzenie = 1;
        else if (k == CbAkcjaEksp)
            c.AkcjaEksportu = pozycja(k);
        else if (k == CbInstExcel)
            c.Instalacja = pozycja(k);
        else if (k == CbDelPlik)
            c.UsunPlikXls = pozycja(k) >= 1 && pozycja(k) <= 3 ? pozycja(k) : 0;
        else if (k == EdKatProgOO)
            c.SciezkaOpenOffice = EdKatProgOO->text();
    } else {
        // Import has no fields of its own in the configuration: its directory and code page use
        // KatalogEksp and StronaKodowa, the same ones export uses. The two modes therefore need
        // separate configuration objects if their values are to differ.
        if (k == EdKatalogImp)
            c.KatalogEksp = EdKatalogImp->text().trimmed();
        else if (k == CbKodowanieImp)
            c.StronaKodowa = pozycja(k);
    }
    TFmQORWDDlgBase::AkceptujKontrolke(k);
}

// The reverse of AkceptujKontrolke: shows the configuration's value in one control. A setting
// added to one of the two methods has to be added to the other, or it will be shown without being
// taken over, or the opposite.
void TFmQORKonfiguracjaXls::DostosujKontrolke(QWidget* k)
{
    const TQORKonfigXls& c = *PodajKonfiguracje();
    const auto pokaz = [k](int wartosc) { static_cast<QComboBox*>(k)->setCurrentIndex(wartosc); };
    if (TrybEksportu) {
        // The extension list shows index 0 whatever is stored, as it has a single entry. A
        // UsunPlikXls outside 1 to 3, say 7, is shown as entry 0, matching the rule used when
        // accepting.
        if (k == EdKatalogEksp)
            EdKatalogEksp->setText(c.KatalogEksp);
        else if (k == EdNazwaPlikuEksp)
            EdNazwaPlikuEksp->setText(c.PoczatekNazwyEksp);
        else if (k == CbNrEksp)
            pokaz(c.NrPliku);
        else if (k == CbKodowaEksp)
            pokaz(c.StronaKodowa);
        else if (k == CbRozszerzenie)
            pokaz(0);
        else if (k == CbAkcjaEksp)
            pokaz(c.AkcjaEksportu);
        else if (k == CbInstExcel)
            pokaz(c.Instalacja);
        else if (k == CbDelPlik)
            pokaz(c.UsunPlikXls >= 1 && c.UsunPlikXls <= 3 ? c.UsunPlikXls : 0);
        else if (k == EdKatProgOO)
            EdKatProgOO->setText(c.SciezkaOpenOffice);
    } else {
        if (k == EdKatalogImp)
            EdKatalogImp->setText(c.KatalogEksp);
        else if (k == CbKodowanieImp)
            pokaz(c.StronaKodowa);
    }
    TFmQORWDDlgBase::DostosujKontrolke(k);
}

void TFmQORKonfiguracjaXls::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // In import mode OK does not store the settings, it only closes the window with a positive
    // result, so the button carries the bare text. The lookup may give null, in which case nothing
    // is changed.
    if (!TrybEksportu)
        if (TMStatusButton* ok = bar->FindButton(QStringLiteral("OK")))
            ok->SetText(QStringLiteral("OK"));
}

// Result 1 means accepted and 2 cancelled; KonfigurujImportXls tests for 1. A button whose action
// is not permitted now is reported as unhandled by returning false, and buttons with other names
// go to the base class.
bool TFmQORKonfiguracjaXls::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    const QString nazwa = przycisk->GetName();
    if (nazwa == QLatin1String("OK")) {
        if (!akcjaDozwolona)
            return false;
        // All controls are accepted before saving, so a value still being edited is included. The
        // modal result is set last: if accepting or saving throws, the window is not told to
        // close.
        AkceptujWszystkieKontrolki();
        if (TrybEksportu)
            PodajKonfiguracje()->ZapiszUstawienia();
        UstawWynikModalny(1);
        return true;
    }
    if (nazwa == QLatin1String("Anuluj")) {
        if (!akcjaDozwolona)
            return false;
        UstawWynikModalny(2);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Both directory buttons end here. The chosen path goes into KatalogEksp in either mode, and
// `pole` only says which field to refresh afterwards.
void TFmQORKonfiguracjaXls::WybierzKatalog(QLineEdit* pole)
{
    TWyborKatalogu wybor;
    {
        // The function is copied under the lock and called after the lock is released. A dialog
        // may stay open for long, and QMutex is not recursive, so calling it while locked would
        // block other users of the choosers and deadlock if the chooser itself replaced one.
        QMutexLocker blokada(&FmQORKonfiguracjaXls_detail::Blokada());
        wybor = FmQORKonfiguracjaXls_detail::WyborKatalogu();
    }
    const QString katalog = wybor(this, TytulWyboruKatalogu, PodajKonfiguracje()->KatalogEksp);
    // An empty path means nothing was chosen, so the previous directory stays and the refresh
    // below simply shows it again.
    if (!katalog.isEmpty())
        PodajKonfiguracje()->KatalogEksp = katalog;
    DostosujKontrolke(pole);
}

void TFmQORKonfiguracjaXls::SbKatalogEkspClick()
{
    WybierzKatalog(EdKatalogEksp);
}

void TFmQORKonfiguracjaXls::SbKatalogImpClick()
{
    WybierzKatalog(EdKatalogImp);
}

// An accepted program path is saved inside WskazProgramOpenOffice straight away, so cancelling
// this window later does not take it back. The field is refreshed even after a refusal, when it
// shows the unchanged path.
void TFmQORKonfiguracjaXls::SbKatProgOOClick()
{
    WskazProgramOpenOffice(*PodajKonfiguracje(), false);
    DostosujKontrolke(EdKatProgOO);
}

// Returns the function that was in force, so a caller can install its own for a while and put the
// earlier one back. The swap is done under the lock, so a concurrent reader gets either the old or
// the new one whole. An empty function must not be left installed, because calling it throws
// std::bad_function_call.
TFmQORKonfiguracjaXls::TWyborKatalogu TFmQORKonfiguracjaXls::UstawWyborKatalogu(TWyborKatalogu wybor)
{
    QMutexLocker blokada(&FmQORKonfiguracjaXls_detail::Blokada());
    TWyborKatalogu poprzedni = FmQORKonfiguracjaXls_detail::WyborKatalogu();
    FmQORKonfiguracjaXls_detail::WyborKatalogu() = std::move(wybor);
    return poprzedni;
}

TFmQORKonfiguracjaXls::TWyborProgramu TFmQORKonfiguracjaXls::UstawWyborProgramu(TWyborProgramu wybor)
{
    QMutexLocker blokada(&FmQORKonfiguracjaXls_detail::Blokada());
    TWyborProgramu poprzedni = FmQORKonfiguracjaXls_detail::WyborProgramu();
    FmQORKonfiguracjaXls_detail::WyborProgramu() = std::move(wybor);
    return poprzedni;
}

// Gives a copy, so the caller can run the chooser without holding the lock and is unaffected by a
// later replacement.
TFmQORKonfiguracjaXls::TWyborProgramu TFmQORKonfiguracjaXls::PodajWyborProgramu()
{
    QMutexLocker blokada(&FmQORKonfiguracjaXls_detail::Blokada());
    return FmQORKonfiguracjaXls_detail::WyborProgramu();
}

// Edits the window's own configuration, so `konfiguracja` stays untouched on cancel or if an
// exception leaves the function. Returns true only after OK.
bool KonfigurujImportXls(TQORKonfigXls& konfiguracja, TDmQORWDWykazy* wykazy)
{
    TFmQORKonfiguracjaXls okno(nullptr, wykazy, false);
    okno.WczytajUstawienia(FmQORKonfiguracjaXls_detail::KluczOkna);
    TQORKonfigXls& wlasna = *okno.PodajKonfiguracje();
    // These values have to be in place before the controls are filled below. An empty directory is
    // replaced by the default one and a negative code page by 0, so -1 is shown as the first
    // entry; after OK the caller receives these replacements even if the user changed nothing.
    wlasna.KatalogEksp =
        konfiguracja.KatalogEksp.isEmpty() ? TQORKonfigXls::PodajDomyslnyKatalog() : konfiguracja.KatalogEksp;
    wlasna.StronaKodowa = konfiguracja.StronaKodowa < 0 ? 0 : konfiguracja.StronaKodowa;
    okno.DostosujDoTrybu();
    okno.DostosujWszystkieKontrolki();
    const bool ok = okno.ShowModal() == 1;
    // Runs after OK and cancel alike, since it concerns the window's settings under KluczOkna and
    // not the Excel configuration being edited.
    okno.ZapiszUstawienia(FmQORKonfiguracjaXls_detail::KluczOkna);
    if (ok) {
        konfiguracja.KatalogEksp = wlasna.KatalogEksp;
        konfiguracja.StronaKodowa = wlasna.StronaKodowa;
    }
    return ok;
}

// Asks for the OpenOffice program until a choice is confirmed or the chooser returns nothing. With
// `nieZnaleziono` set, a message comes first and the chooser starts with an empty path; otherwise
// it starts from the stored one. False means the configuration was left as it was.
bool WskazProgramOpenOffice(TQORKonfigXls& konfiguracja, bool nieZnaleziono)
{
    const QString tytul = Tekst("onfWskazKatopen_diaTitle", QStringLiteral("Wskaż aruksz kalkulacyjny OpenOffice."));
    QString plik;
    if (nieZnaleziono)
        TxTools::MsgBox(Tekst("onfWskazKatTxToolsMsgBox", QStringLiteral("Nie znaleziono arkusza kalkulacyjnego OpenOffice!")),
                        Tekst("onfWskazKatTxToolsMsgBox_00001", QStringLiteral("Błąd!!!")), 0);
    else
        plik = konfiguracja.SciezkaOpenOffice;
    const TFmQORKonfiguracjaXls::TWyborProgramu wybor = TFmQORKonfiguracjaXls::PodajWyborProgramu();
    for (;;) {
        const QString wybrany = wybor(tytul, plik);
        if (wybrany.isEmpty())
            return false;
        // A relative choice is resolved against the current directory, so the question shows, and
        // the configuration keeps, a path that does not depend on where the program is started
        // later.
        const QString pelna = QFileInfo(wybrany).absoluteFilePath();
        const QString pytanie = Tekst("TQORKonfWskazKatstr", QStringLiteral("Wybrano:\n ")) + pelna +
                                Tekst("MKonfWskazKatstrfile_nam", QStringLiteral("\n zakceptować?"));
        // Only answer 6 accepts and saves the path. Any other reply opens the chooser again,
        // starting from the file just refused, so a user who picked a neighbouring file need not
        // search from the beginning.
        if (TxTools::MsgBox(pytanie, QString(), 4) == 6) {
            konfiguracja.SciezkaOpenOffice = pelna;
            konfiguracja.ZapiszSciezkeOpenOffice();
            return true;
        }
        plik = wybrany;
    }
}
