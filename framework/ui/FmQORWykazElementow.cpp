/*
 * Shows a list of records in a modal window, where the user can choose or mark rows, act on them,
 * filter and print. Rows and the current position live in FLista and its Query; the window adds
 * the mode FTryb, the marks FZaznaczone and the forced marks. A button goes through
 * ObsluzPrzycisk, an element action runs in AkcjaElementu under the busy lock, and a true result
 * leads to Odswiez, which reloads in WczytajDane and restores marks and position.
 * ModyfikujPrzyciski shows the buttons by largely the same tests that ObsluzPrzycisk repeats
 * before acting. Zajmij and Zwolnij must stay paired, which ZZamknieciem secures when a step
 * throws.
 */
#include "framework/ui/FmQORWykazElementow.h"

#include "framework/DmQORElement.h"
#include "framework/DmQORListaElementow.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/ui/PocztaWykazu.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "framework/ui/WydrukWykazu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MFilterPanel.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHideEvent>
#include <QMenu>
#include <QSettings>
#include <QThread>
#include <QVBoxLayout>

namespace FmQORWykazElementow_detail
{

const QString Sekcja = QStringLiteral("QorWyDok_FQorWyk");

// The right of the user to change a list's columns, unless the window kind names its own.
constexpr int PrawoKolumn = 156;

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

// Runs the step and the closing step after it, also when the step fails.
template <class F, class G> void ZZamknieciem(F&& krok, G&& zamkniecie)
{
    // The closing call on the good path stands outside the try; inside it, an exception of its own
    // would make the handler run it a second time. If closing throws while a failure is being
    // handled, the new exception replaces the first.
    try {
        krok();
    } catch (...) {
        zamkniecie();
        throw;
    }
    zamkniecie();
}

} // namespace FmQORWykazElementow_detail

using namespace FmQORWykazElementow_detail;

// The list must exist before the window and may not be null: the constructor already asks it for
// PodajWykazy, and later methods use it without a test.
TFmQORWykazElementow::TFmQORWykazElementow(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWDDlgBase(owner), FLista(lista), FTryb(tryb)
{
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);

    struct TPrzycisk {
        const char* Nazwa;
        const char* Tekst;
        QKeySequence Skrot;
    };
    // The buttons are added in the order of this table. Names are plain Latin-1 keys used by
    // HasName and FindButton, while the texts hold Polish letters and are read as UTF-8.
    const TPrzycisk przyciski[] = {
        {"OK", "OK", QKeySequence(Qt::Key_F2)},
        {"Wszystko", "Wszystko", QKeySequence(Qt::Key_F3)},
        {"Anuluj", "Anuluj", QKeySequence(Qt::Key_Escape)},
        {"Drukuj", "Drukuj", QKeySequence(Qt::Key_F4)},
        {"Ins", "Dodaj", QKeySequence(Qt::Key_Insert)},
        {"Klonuj", "Klonuj", QKeySequence(Qt::CTRL | Qt::Key_Insert)},
        {"Del", "Usuń", QKeySequence(Qt::Key_Delete)},
        {"Kontekst", "Kontekst - nazwa", QKeySequence(Qt::Key_F9)},
        {"Szczegoly", "Szczegóły", QKeySequence(Qt::Key_F7)},
        {"Odswiez", "Odswież", QKeySequence(Qt::Key_F8)},
        {"KontekstKol", "Kontekst", QKeySequence(Qt::CTRL | Qt::Key_F9)},
    };
    for (const TPrzycisk& p : przyciski)
        StatBar->AddButton(QString::fromLatin1(p.Nazwa), QString::fromUtf8(p.Tekst), p.Skrot);
    // A list names its two confirm keys after the keys themselves; only the Ctrl one is translated.
    for (const char* nazwa : {"Enter", "CtrlEnter"})
        StatBar->ButtonByName(QString::fromLatin1(nazwa)).SetText(QString::fromLatin1(nazwa));
    // The text numbers are written out because they do not follow the position in the table above:
    // "CtrlEnter" takes 3, "OK" takes 4 and thus "StatBarButtons1Text_00004". "Kontekst" has no
    // entry and keeps its built-in text here.
    const std::pair<const char*, int> tlumaczenia[] = {
        {"PrevCtrl", 1}, {"NextCtrl", 2}, {"CtrlEnter", 3}, {"OK", 4},   {"Wszystko", 5},   {"Anuluj", 6},
        {"Drukuj", 7},   {"Ins", 8},      {"Klonuj", 9},    {"Del", 10}, {"Szczegoly", 12}, {"Odswiez", 13},
    };
    for (const auto& [nazwa, numer] : tlumaczenia)
        if (TMStatusButton* p = StatBar->FindButton(QString::fromLatin1(nazwa)))
            p->SetText(Tekst(QStringLiteral("StatBarButtons1Text_%1").arg(numer, 5, 10, QLatin1Char('0')),
                             p->GetText()));
    // This button takes an id without a number, so it cannot go through the table.
    TMStatusButton& kontekstKol = StatBar->ButtonByName(QStringLiteral("KontekstKol"));
    kontekstKol.SetText(Tekst(QStringLiteral("StatBarButtonsKontekstText"), kontekstKol.GetText()));

    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    PanFiltry = new QFrame(PodajObszar());
    PanFiltry->setObjectName(QStringLiteral("PanFiltry"));
    PanFiltry->setFixedHeight(41);
    // Derived windows that place filter controls on it show it.
    PanFiltry->hide();
    uklad->addWidget(PanFiltry);
    PanFiltryKontekstowe = new QFrame(PodajObszar());
    PanFiltryKontekstowe->setObjectName(QStringLiteral("PanFiltryKontekstowe"));
    auto* ukladFiltrow = new QVBoxLayout(PanFiltryKontekstowe);
    ukladFiltrow->setContentsMargins(0, 0, 0, 0);
    ukladFiltrow->setSpacing(0);
    FPFiltryKontekstowe = new TMFilterPanel(PanFiltryKontekstowe, QStringLiteral("FPFiltryKontekstowe"));
    FPFiltryKontekstowe->SetCloseHint(QStringLiteral("Usuń ten filtr"));
    // The panel asks for filters by index through this callback and keeps no copy handed over
    // here; what it shows follows FLista->FiltryKontekstowe.
    FPFiltryKontekstowe->OnGetFilterInfo = [this](int n, bool& jest, QString& s, QString& k, QString& p) {
        FPFiltryKontekstoweGetFilterInfo(n, jest, s, k, p);
    };
    // A click on the panel does not pass through StatBarButtonClick and its error handling, so
    // Wykonaj catches failures here.
    FPFiltryKontekstowe->OnFilterClick = [this](int n, bool zamknij) {
        Wykonaj([&] { FPFiltryKontekstoweFilterClick(n, zamknij); });
    };
    ukladFiltrow->addWidget(FPFiltryKontekstowe, 1);
    BvFiltryKontekstowe = new QFrame(PanFiltryKontekstowe);
    BvFiltryKontekstowe->setObjectName(QStringLiteral("BvFiltryKontekstowe"));
    BvFiltryKontekstowe->setFrameShape(QFrame::HLine);
    BvFiltryKontekstowe->setFrameShadow(QFrame::Sunken);
    BvFiltryKontekstowe->setFixedHeight(2);
    ukladFiltrow->addWidget(BvFiltryKontekstowe);
    // Until DopasujPanelFiltrow finds filters to show, the panel is just as high as its separating
    // line.
    PanFiltryKontekstowe->setFixedHeight(2);
    uklad->addWidget(PanFiltryKontekstowe);
    // An empty layout that takes the remaining height; the view of the rows is to be placed in it.
    FUkladDanych = new QVBoxLayout();
    FUkladDanych->setContentsMargins(0, 0, 0, 0);
    FUkladDanych->setSpacing(0);
    uklad->addLayout(FUkladDanych, 1);

    // Builds a menu item bound to a method of this class. The handler is called through a member
    // pointer, so virtual overrides in derived windows are honoured, and Wykonaj stands in for the
    // error handling that bar clicks get.
    auto akcja = [this](QMenu* menu, const char* nazwa, const QString& id, const char* tekst,
                        void (TFmQORWykazElementow::*obsluga)()) {
        QAction* a = menu->addAction(Tekst(id, QString::fromUtf8(tekst)));
        a->setObjectName(QString::fromLatin1(nazwa));
        connect(a, &QAction::triggered, this, [this, obsluga] { Wykonaj([&] { (this->*obsluga)(); }); });
        return a;
    };
    PopMen = new QMenu(this);
    PopMen->setObjectName(QStringLiteral("PopMen"));
    PMISzczegoly = akcja(PopMen, "PMISzczegoly", QStringLiteral("PMISzczeCaption"), "&Szczegóły",
                         &TFmQORWykazElementow::PMISzczegolyClick);
    PMIDodaj = akcja(PopMen, "PMIDodaj", QStringLiteral("PMIDodajCaption"), "&Dodaj",
                     &TFmQORWykazElementow::PMIDodajClick);
    PMIUsun = akcja(PopMen, "PMIUsun", QStringLiteral("PMIUsunCaption"), "&Usuń",
                    &TFmQORWykazElementow::PMIUsunClick);
    PMIPrzywroc = akcja(PopMen, "PMIPrzywroc", QStringLiteral("PMIPrzywCaption"), "&Przywróć",
                        &TFmQORWykazElementow::PMIPrzywrocClick);
    KopiujWartoscKomorki = akcja(PopMen, "KopiujWartoscKomorki", QStringLiteral("KopiujWartoscKomorki"),
                                 "Kopiuj wartość komórki", &TFmQORWykazElementow::KopiujWartoscKomorkiClick);
    // Disabled at first, because no cell text has been remembered yet.
    KopiujWartoscKomorki->setEnabled(false);

    PopMenDrukuj = new QMenu(this);
    PopMenDrukuj->setObjectName(QStringLiteral("PopMenDrukuj"));
    PMIDrukujNaDrukarce = akcja(PopMenDrukuj, "PMIDrukujNaDrukarce", QStringLiteral("PMIDrukuCaption"),
                                "Wydruk na &drukarce", &TFmQORWykazElementow::PMIDrukujNaDrukarceClick);
    PMIDrukujDoExcel = akcja(PopMenDrukuj, "PMIDrukujDoExcel", QStringLiteral("PMIDrukuCaption_00001"),
                             "Eksport do &Excel", &TFmQORWykazElementow::PMIDrukujDoExcelClick);
    PMIDrukujDoPliku = akcja(PopMenDrukuj, "PMIDrukujDoPliku", QStringLiteral("PMIDrukuCaption_00002"),
                             "Eksport do pliku &TXT", &TFmQORWykazElementow::PMIDrukujDoPlikuClick);
    PMIDrukujDoOpenOffice =
        akcja(PopMenDrukuj, "PMIDrukujDoOpenOffice", QStringLiteral("PMIDrukuCaption_00003"),
              "Eksport do &OpenOffice", &TFmQORWykazElementow::PMIDrukujDoOpenOfficeClick);
    PMIDrukujWgSzablonu = akcja(PopMenDrukuj, "PMIDrukujWgSzablonu", QStringLiteral("PMIDrukuCaption_00004"),
                                "Wydruk wg &szablonu", &TFmQORWykazElementow::PMIDrukujWgSzablonuClick);
    PMIDrukujEksportPdfNaEmail =
        akcja(PopMenDrukuj, "PMIDrukujEksportPdfNaEmail", QStringLiteral("PMIDrukuCaption_00007"),
              "Eksport pdf na Email", &TFmQORWykazElementow::PMIDrukujEksportPdfNaEmailClick);
    PMIDrukujEksportXlsNaEmail =
        akcja(PopMenDrukuj, "PMIDrukujEksportXlsNaEmail", QStringLiteral("PMIDrukuCaption_00008"),
              "Eksport xls na Email", &TFmQORWykazElementow::PMIDrukujEksportXlsNaEmailClick);

    // The mail module's sending thread starts stopped.
    FPoczta = TPocztaWykazu::Utworz(PodajWykazy());
}

TFmQORWykazElementow::~TFmQORWykazElementow() = default;

TDmQORWDWykazy* TFmQORWykazElementow::PodajWykazy() const
{
    return FLista->PodajWykazy();
}

QString TFmQORWykazElementow::KluczUstawien()
{
    // The list's key keeps the settings of different lists apart under one common branch.
    return QStringLiteral("Wykazy\\") + PodajKluczWykazu();
}

void TFmQORWykazElementow::Wykonaj(const std::function<void()>& akcja)
{
    // An interruption is caught first and swallowed, so it never reaches PokazBlad; other standard
    // exceptions are shown. Exceptions of foreign types pass on to the caller.
    try {
        akcja();
    } catch (const EQORPrzerwanie&) {
        // A declined question or a cancelled dialog ends the action without a message.
    } catch (const std::exception& blad) {
        PokazBlad(blad);
    }
}

// --- preparation, loading, settings ------------------------------------------------------------------

void TFmQORWykazElementow::Przygotuj(bool wczytaj)
{
    // Prepares the window before it is shown. With wczytaj false only the saved placement is read,
    // and no data or column settings are touched.
    const QString klucz = KluczUstawien();
    WczytajPolozenie(klucz);
    if (!wczytaj)
        return;
    // The saved column choices and the controls come first, then the query's columns, then the
    // load, so that the first load already works with the user's settings.
    WczytajUstawieniaDodatkowe(klucz);
    DostosujWszystkieKontrolki();
    PrzygotujKolumnyZapytania();
    // Marks the first load for the list. The flag must fall on each way out, so the empty opening
    // below clears it as well.
    FLista->PierwszeWczytanie = true;
    // The window still opens, empty, with the error shown once; the user can refresh or close.
    auto otworzPusta = [this] {
        // The flag is cleared before the empty opening, which therefore does not count as the
        // first load. The controls are then adjusted again to the empty list.
        FLista->PierwszeWczytanie = false;
        FLista->OtworzPusta();
        DostosujWszystkieKontrolki();
    };
    try {
        Odswiez(true);
    } catch (const EQORPrzerwanie&) {
        // The progress window has shown why the load ended.
        otworzPusta();
    } catch (const std::exception& blad) {
        // The list is put into its empty state before the message appears, so nothing behind the
        // message works on a half-loaded query.
        otworzPusta();
        EMException::ShowExceptionNow(blad);
    }
    FLista->PierwszeWczytanie = false;
}

void TFmQORWykazElementow::Odswiez(bool)
{
    // While the window is busy FPFiltryKontekstoweGetFilterInfo reports no filters, so a refit now
    // would shrink the panel. Zwolnij does the refit when the last hold ends.
    if (!CzyZajety()) {
        DopasujPanelFiltrow();
        update();
    }
    UstawTytulOkna(false);
    // The caption is read before the load and copied into the step below, so the progress code
    // does not have to touch the window for it.
    const QString tytul = windowTitle();
    // From here the query's updates are held back and the window is busy. Both must be undone on
    // success and failure alike, in the reverse order, which poWczytaniu does.
    FLista->Query->BeginUpdate();
    Zajmij(true, 0);
    auto poWczytaniu = [this] {
        Zwolnij(0);
        FLista->Query->EndUpdate();
    };
    // After a failure the query may be in another state than the buttons show, so they are worked
    // out again once the lock is released.
    auto poNieudanym = [this, &poWczytaniu] {
        poWczytaniu();
        UstawStanKontrolek();
        if (CzyTrybZaznaczania())
            OdswiezStan(false);
    };
    bool wczytano = false;
    try {
        // A failed load can come back in two ways: as an exception, passed on after the clean-up,
        // or as false when the progress window has already shown the error.
        wczytano = WykonajZPostepem(PodajWykazy(), false, nullptr, [this, tytul](TPostep& postep) {
            postep.UstawTekst2(tytul);
            WczytajDane(postep);
        });
    } catch (...) {
        poNieudanym();
        throw;
    }
    if (!wczytano) {
        // The progress window has shown the error; the caller stops as it would on the error itself.
        poNieudanym();
        // Callers that run through Wykonaj end quietly on this exception, so the error is not
        // shown twice.
        throw EQORPrzerwanie();
    }
    poWczytaniu();
    // A caption supplied by the list wins over the one UstawTytulOkna makes.
    if (FLista->Tytul.isEmpty())
        UstawTytulOkna(true);
    else
        setWindowTitle(FLista->Tytul);
    UstawStanKontrolek();
    if (CzyTrybZaznaczania())
        OdswiezStan(false);
}

void TFmQORWykazElementow::WczytajDane(TPostep& postep)
{
    // Reloads the rows, then puts back the marks and the current row by key, since row numbers may
    // have changed. The target is the searched element if one was set, otherwise the row that was
    // current before.
    postep.UstawTekst1(Tekst(QStringLiteral("AFmProgrUstawTek"), QStringLiteral("Trwa odświeżanie listy")));
    // The searched key is taken and cleared at once, so it steers just this load; EdytujNowy sets
    // it for an element just added. A later refresh then keeps to the current row.
    int klucz = FLista->SzukanyKlucz;
    int id = FLista->SzukanyId;
    FLista->SzukanyKlucz = -1;
    FLista->SzukanyId = -1;
    // True while marks still have to be carried over; the walk below switches it off early when a
    // single mark is enough.
    bool przenies = CzyTrybZaznaczania() && CzyMoznaZaznaczac();
    TMacSetOfCoords odlozone(200);
    if (przenies) {
        // The old marks are set aside together with the forced ones and without the forbidden
        // ones. FZaznaczone is then refilled from rows that are really loaded, so marks of rows
        // that have vanished are dropped.
        odlozone = FZaznaczone;
        for (int i = 0; FWymuszoneZaznaczone && i < FWymuszoneZaznaczone->GetCount(); ++i)
            odlozone.Add(FWymuszoneZaznaczone->GetValues(i).first, FWymuszoneZaznaczone->GetValues(i).second);
        for (int i = 0; FWymuszoneOdznaczone && i < FWymuszoneOdznaczone->GetCount(); ++i)
            odlozone.Remove(FWymuszoneOdznaczone->GetValues(i).first,
                            FWymuszoneOdznaczone->GetValues(i).second);
        FZaznaczone.Clear();
    }
    TKMQuery& q = *FLista->Query;
    // The old row number is the last resort when the key is not found; -1 means there was no
    // current row.
    const int stara = q.GetActive() && !q.IsEmpty() ? q.GetPosition() : -1;
    // A key explicitly searched for has priority; only without one does the current row's own key
    // become the target.
    if (stara >= 0 && id < 0)
        FLista->PodajKlucz(klucz, id);
    // The list is told the target before loading, so that it may find the row itself;
    // PodajPozycjeSzukanego gives -1 when it did not.
    UstawSzukanyElement(klucz, id);
    if (FLista->CzyOdswiezac())
        FLista->Wczytaj();
    int nowa = PodajPozycjeSzukanego();
    // Walking the rows is needed only if there is a target the list did not find, or if there are
    // marks to carry over.
    bool szukaj = nowa == -1 && id >= 0;
    if (szukaj || przenies) {
        q.BeginScrollUpdate();
        ZZamknieciem(
            [&] {
                // One pass serves both searches and stops as soon as neither has anything left to
                // do, which spares the rest of a long list.
                for (q.First(); !q.GetEof() && (szukaj || przenies); q.Next()) {
                    int k = -1;
                    int i = -1;
                    // A row that gives no key can be neither marked nor matched, so it is passed
                    // over.
                    if (!FLista->PodajKlucz(k, i))
                        continue;
                    if (przenies && odlozone.Contains(k, i)) {
                        FZaznaczone.Add(k, i);
                        // Where one mark is the limit, the first match ends the carrying over,
                        // even if several marks had been set aside.
                        if (CzyZaznaczaniePojedyncze())
                            przenies = false;
                    }
                    if (szukaj && TDmQORListaElementow::CzyTenSamKlucz(k, i, klucz, id)) {
                        nowa = q.GetPosition();
                        szukaj = false;
                    }
                }
            },
            [&] { q.EndScrollUpdate(); });
    } else if (q.GetActive()) {
        q.First();
    }
    // Runs after the walk, because refilling FZaznaczone could have left out forced rows. It does
    // not look whether those rows are in the list.
    ZastosujBlokady();
    // If the last of 10 rows (position 9) was deleted, its key is not found and 9 is taken again;
    // with 9 rows left the clamp gives 8, the new last row. Without an old row, -1 becomes 0.
    if (nowa == -1)
        nowa = stara;
    const int ile = FLista->PodajIlosc();
    // An empty list has no position to set, and std::clamp needs an upper limit that is not below
    // the lower one.
    if (ile > 0)
        FLista->UstawPozycje(std::clamp(nowa, 0, ile - 1));
    // In modes 3 and 4 CzyMoznaWybrac counts bookmarks, so the current row is bookmarked to have a
    // choice ready after loading.
    if ((FTryb == 3 || FTryb == 4) && FLista->PodajPozycje() >= 0)
        q.SetBookmark(true);
}

void TFmQORWykazElementow::ZapiszUstawienia()
{
    const QString klucz = KluczUstawien();
    ZapiszUstawieniaDodatkowe(klucz);
    ZapiszPolozenie(klucz);
}

void TFmQORWykazElementow::WczytajPolozenie(const QString& klucz)
{
    TFmQORWDBase::WczytajUstawienia(klucz);
}

void TFmQORWykazElementow::ZapiszPolozenie(const QString& klucz)
{
    TFmQORWDBase::ZapiszUstawienia(klucz);
}

std::array<std::pair<QString, TQORPolaFiltrowane*>, 2> TFmQORWykazElementow::ZbioryKolumn() const
{
    // Loading and saving both go through these pairs, so the registry names cannot drift apart.
    // The pointers are borrowed from FLista and valid only while it keeps the sets.
    return {{{QStringLiteral("SzukajWKolumnachTekstowych"), FLista->PolaTekstowe.get()},
             {QStringLiteral("SzukajWKolumnachLiczbowych"), FLista->PolaLiczbowe.get()}}};
}

void TFmQORWykazElementow::WczytajUstawieniaDodatkowe(const QString& klucz)
{
    auto rejestr = Ustawienia::Uzytkownika();
    for (const auto& [nazwa, pola] : ZbioryKolumn()) {
        if (pola->GetIleDostepnych() == 0)
            continue;
        rejestr->beginGroup(Ustawienia::Klucz(klucz) + QLatin1Char('/') + nazwa);
        // A column without a stored value keeps its present choice, so newly added columns start
        // with their default. Any stored number other than 0 means chosen.
        for (int i = 0; i < pola->GetIleDostepnych(); ++i)
            if (const auto v = LiczbaZRejestru(*rejestr, pola->GetNazwa(i)))
                pola->SetWybrane(i, *v != 0);
        // The group must be closed before the next set, whose path would otherwise be nested under
        // this one.
        rejestr->endGroup();
    }
}

void TFmQORWykazElementow::ZapiszUstawieniaDodatkowe(const QString& klucz)
{
    auto rejestr = Ustawienia::Uzytkownika();
    for (const auto& [nazwa, pola] : ZbioryKolumn()) {
        if (pola->GetIleDostepnych() == 0)
            continue;
        rejestr->beginGroup(Ustawienia::Klucz(klucz) + QLatin1Char('/') + nazwa);
        // Every available column is written, as 1 or 0, so a column switched off is told apart
        // from one never saved.
        for (int i = 0; i < pola->GetIleDostepnych(); ++i)
            rejestr->setValue(pola->GetNazwa(i), pola->GetWybrane(i) ? 1 : 0);
        rejestr->endGroup();
    }
    // Called after the groups are closed, so that the keys it writes do not land inside a column
    // group.
    UstawieniaWykazow::ZapiszRejestr(*rejestr, klucz);
}

// --- busy lock ---------------------------------------------------------------------------------------

bool TFmQORWykazElementow::Zajmij(bool czekaj, int wlasciciel)
{
    // A counted lock held by an owner number, not by a thread. The same owner may take it again:
    // two calls with 0 bring FZajetosc to 2, and two releases are needed to free it. Another owner
    // waits, or gets false when czekaj is false.
    for (;;) {
        {
            std::lock_guard<std::mutex> blokada(FBlokada);
            if (FZajetosc < 1 || FWlascicielBlokady == wlasciciel) {
                ++FZajetosc;
                FWlascicielBlokady = wlasciciel;
                return true;
            }
        }
        if (!czekaj)
            return false;
        // The pause lies outside the mutex block; sleeping with FBlokada held would keep Zwolnij
        // from ever lowering the count.
        QThread::msleep(50);
    }
}

void TFmQORWykazElementow::Zwolnij(int wlasciciel)
{
    // The decision is made under the mutex, but the refit runs after it is let go: the panel's
    // filter callback takes the same mutex in CzyZajety, and a std::mutex may not be locked twice
    // by one thread.
    bool wolne = false;
    {
        std::lock_guard<std::mutex> blokada(FBlokada);
        // A release by anyone but the present owner leaves the count alone.
        if (FWlascicielBlokady == wlasciciel)
            --FZajetosc;
        wolne = FZajetosc <= 0;
    }
    if (!wolne)
        return;
    // The refit touches controls: a worker's release leaves it to the main thread.
    if (QThread::currentThread() == thread())
        DopasujPanelFiltrow();
    else
        QMetaObject::invokeMethod(
            this, [this] { DopasujPanelFiltrow(); }, Qt::QueuedConnection);
}

bool TFmQORWykazElementow::CzyZajety()
{
    std::lock_guard<std::mutex> blokada(FBlokada);
    return FZajetosc > 0;
}

void TFmQORWykazElementow::UstawTekstWszystko(const QString& tekst)
{
    // An empty text is remembered but leaves the button's present caption in place.
    FTekstWszystko = tekst;
    if (!tekst.isEmpty())
        if (TMStatusButton* p = StatBar->FindButton(QStringLiteral("Wszystko")))
            p->SetText(tekst);
}

// --- buttons -----------------------------------------------------------------------------------------

bool TFmQORWykazElementow::Przycisk(const QString& nazwa, const std::function<void(TMStatusButton&)>& ustaw)
{
    // A button missing from the bar is skipped without an error. "Kolumny", for one, is not added
    // by this constructor, so its rule takes effect only in windows that have such a button.
    TMStatusButton* p = StatBar->FindButton(nazwa);
    if (p != nullptr)
        ustaw(*p);
    return p != nullptr;
}

bool TFmQORWykazElementow::RegulaOK()
{
    // Decides whether the present marks may be accepted. No marks depend on FMoznaPusty, one mark
    // will do, and three pass only where marking is not limited to a single row.
    if (!CzyMoznaZaznaczac())
        return false;
    const int ile = FZaznaczone.GetCount();
    if (ile == 0)
        return FMoznaPusty;
    return ile == 1 || !CzyZaznaczaniePojedyncze();
}

bool TFmQORWykazElementow::CzyMoznaKonfigurowacKolumny()
{
    return FLista->PodajBazeDanych()->GetUprawnienia().Contains(PrawoKolumn);
}

void TFmQORWykazElementow::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // Sets visibility, state and caption of the buttons from mode, focus and current row. While
    // rows are being marked, "Ins" and "Del" change their meaning, so both get new captions too.
    const bool zaznaczanie = CzyTrybZaznaczania();
    Przycisk(QStringLiteral("OK"), [&](TMStatusButton& p) {
        // Mode 0 has nothing to choose. Modes 1 and 3 need a choice, 2 and 4 also accept the whole
        // list, and marking follows RegulaOK.
        p.SetVisible(FTryb != 0);
        bool wlaczony = true;
        if (FTryb == 1 || FTryb == 3)
            wlaczony = CzyMoznaWybrac();
        else if (FTryb == 2 || FTryb == 4)
            wlaczony = CzyMoznaWybrac() || CzyWybranoWszystkie();
        else if (zaznaczanie)
            wlaczony = RegulaOK();
        p.SetEnabled(wlaczony);
        p.SetText(Tekst(QStringLiteral("BText"), QStringLiteral("OK")));
    });
    Przycisk(QStringLiteral("Wszystko"), [&](TMStatusButton& p) {
        // Taking the whole list is offered only in modes 2 and 4, and only if the window allows
        // it.
        const bool jest = CzyWyborWszystkich() && (FTryb == 2 || FTryb == 4);
        p.SetVisible(jest);
        p.SetEnabled(jest);
    });
    Przycisk(QStringLiteral("Drukuj"), [&](TMStatusButton& p) {
        p.SetVisible(CzyWydrukDostepny());
        p.SetEnabled(CzyMoznaDrukowac());
    });
    Przycisk(QStringLiteral("Anuluj"), [&](TMStatusButton& p) {
        // The way out stays open in each mode; only the wording changes: leaving a list in mode 0,
        // cancelling in mode 2 or while marking, and going without a choice otherwise.
        p.SetVisible(true);
        p.SetEnabled(true);
        if (FTryb == 0)
            p.SetText(Tekst(QStringLiteral("BText_00001"), QStringLiteral("Powrót")));
        else if (FTryb == 2 || zaznaczanie)
            p.SetText(Tekst(QStringLiteral("BText_00002"), QStringLiteral("Anuluj")));
        else
            p.SetText(Tekst(QStringLiteral("BText_00003"), QStringLiteral("Bez wyboru")));
    });
    Przycisk(QStringLiteral("Szczegoly"), [&](TMStatusButton& p) {
        p.SetVisible(true);
        p.SetEnabled(CzyMoznaPokazacSzczegoly());
        p.SetText(PodajOpisSzczegolow(false));
    });
    Przycisk(QStringLiteral("Odswiez"), [&](TMStatusButton& p) {
        p.SetVisible(true);
        p.SetEnabled(true);
        p.SetText(Tekst(QStringLiteral("BText_00004"), QStringLiteral("Odśwież")));
    });
    Przycisk(QStringLiteral("Kontekst"),
             [&](TMStatusButton& p) { p.SetEnabled(FLista->CzyMoznaFiltrowac(false)); });
    Przycisk(QStringLiteral("KontekstKol"),
             [&](TMStatusButton& p) { p.SetEnabled(FLista->CzyMoznaFiltrowac(true)); });
    Przycisk(QStringLiteral("Kolumny"),
             [&](TMStatusButton& p) { p.SetEnabled(CzyMoznaKonfigurowacKolumny()); });
    Przycisk(QStringLiteral("Ins"), [&](TMStatusButton& p) {
        if (zaznaczanie) {
            // With single marking there is nothing to mark in bulk, so the button is hidden.
            p.SetVisible(!CzyZaznaczaniePojedyncze());
            p.SetEnabled(CzyFokusNaDanych() && CzyMoznaZaznaczac());
            p.SetText(Tekst(QStringLiteral("BText_00006"), QStringLiteral("Zaznacz wszystko")));
        } else {
            const bool dostepne = CzyDodawanieDostepne();
            p.SetVisible(dostepne);
            p.SetEnabled(dostepne && CzyMoznaDodac());
            // The two ids share a default but can be translated apart, so the caption may differ
            // when adding is not available.
            p.SetText(dostepne ? Tekst(QStringLiteral("BText_00007"), QStringLiteral("Dodaj"))
                               : Tekst(QStringLiteral("BText_00008"), QStringLiteral("Dodaj")));
        }
    });
    Przycisk(QStringLiteral("Klonuj"), [&](TMStatusButton& p) {
        const bool dostepne = !zaznaczanie && CzyKlonowanieDostepne();
        p.SetVisible(dostepne);
        p.SetEnabled(dostepne && CzyMoznaKlonowac());
    });
    Przycisk(QStringLiteral("Del"), [&](TMStatusButton& p) {
        if (zaznaczanie) {
            p.SetVisible(!CzyZaznaczaniePojedyncze());
            p.SetEnabled(CzyFokusNaDanych() && CzyMoznaZaznaczac());
            p.SetText(Tekst(QStringLiteral("BText_00009"), QStringLiteral("Odznacz wszystko")));
            return;
        }
        const bool usuwanie = CzyUsuwanieDostepne();
        const bool przywracanie = CzyPrzywracanieDostepne();
        // One button serves deleting and restoring. Deleting comes first here and in
        // ObsluzPrzycisk, and the two orders must agree, or the caption would name another action
        // than the one performed.
        const bool moznaUsunac = usuwanie && CzyMoznaUsunac();
        const bool moznaPrzywrocic = przywracanie && CzyMoznaPrzywrocic();
        p.SetVisible(usuwanie || przywracanie);
        p.SetEnabled(moznaUsunac || moznaPrzywrocic);
        if (moznaUsunac)
            p.SetText(Tekst(QStringLiteral("BText_00010"), QStringLiteral("Usuń")));
        else if (moznaPrzywrocic)
            p.SetText(Tekst(QStringLiteral("BText_00011"), QStringLiteral("Przywróć")));
        else if (usuwanie)
            p.SetText(Tekst(QStringLiteral("BText_00012"), QStringLiteral("Usuń")));
        else if (przywracanie)
            p.SetText(Tekst(QStringLiteral("BText_00013"), QStringLiteral("Przywróć")));
        else
            p.SetText(Tekst(QStringLiteral("BText_00014"), QStringLiteral("Usuń")));
    });
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
    // Runs after the captions and states are settled, since the Enter mark depends on the current
    // row and the marks.
    OznaczPrzyciskEnter();
    // The window is never narrower than its shown buttons, whose captions change with the mode.
    const int potrzebna = bar->minimumSizeHint().width();
    // The limit only grows: a later set of shorter captions does not lower it again.
    if (minimumWidth() < potrzebna)
        setMinimumWidth(potrzebna);
}

bool TFmQORWykazElementow::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                          bool akcjaDozwolona)
{
    // The conditions are tested again here, as the bar may show a state from before the last
    // change. False means the button did not act; true means it was dealt with, even if nothing
    // was changed.
    const bool zaznaczanie = CzyTrybZaznaczania();
    if (przycisk->HasName(QStringLiteral("OK"))) {
        if (!akcjaDozwolona)
            return false;
        if (((FTryb == 1 || FTryb == 3) && !CzyMoznaWybrac()) ||
            ((FTryb == 2 || FTryb == 4) && !CzyMoznaWybrac() && !CzyWybranoWszystkie()) ||
            (zaznaczanie && !RegulaOK()))
            return false;
        // Values still open in controls are taken before the list judges the choice.
        AkceptujWszystkieKontrolki();
        Zajmij(true, 0);
        bool przyjety = false;
        // The list may refuse the choice or throw; the lock is released in both cases, and before
        // the window is asked to close.
        ZZamknieciem([&] { przyjety = FLista->AkceptacjaWyboru(this, &FZaznaczone); }, [&] { Zwolnij(0); });
        // The caller learns from the code whether single rows or the whole list were taken. A
        // refusal leaves the window open, and in marking mode the view of the marks is refreshed.
        if (przyjety)
            UstawWynikModalny((FTryb == 2 || FTryb == 4) && CzyWybranoWszystkie()
                                  ? TDmQORListaElementow::WynikWszystkie
                                  : TDmQORListaElementow::WynikOK);
        else if (zaznaczanie)
            OdswiezStan(true);
        return true;
    }
    if (przycisk->HasName(QStringLiteral("Wszystko"))) {
        // The whole list is taken without looking at the current row or calling AkceptacjaWyboru.
        if (!akcjaDozwolona || !CzyWyborWszystkich() || (FTryb != 2 && FTryb != 4))
            return false;
        UstawWynikModalny(TDmQORListaElementow::WynikWszystkie);
        return true;
    }
    if (przycisk->HasName(QStringLiteral("Drukuj"))) {
        if (!akcjaDozwolona || !CzyMoznaDrukowac())
            return false;
        WyczyscSzukanie(false);
        PokazMenuWydruku(przycisk);
        return true;
    }
    if (przycisk->HasName(QStringLiteral("Anuluj"))) {
        if (!akcjaDozwolona)
            return false;
        UstawWynikModalny(TDmQORListaElementow::WynikAnuluj);
        return true;
    }
    if (przycisk->HasName(QStringLiteral("Szczegoly"))) {
        if (!CzyMoznaPokazacSzczegoly())
            return false;
        WyczyscSzukanie(false);
        // The action has let go of the lock by the time Odswiez takes it, and the reload happens
        // only if the action reports a change.
        if (AkcjaElementu(&TFmQORWykazElementow::PokazSzczegoly))
            Odswiez(true);
        return true;
    }
    if (przycisk->HasName(QStringLiteral("Odswiez"))) {
        Odswiez(true);
        return true;
    }
    const bool kontekst = przycisk->HasName(QStringLiteral("Kontekst"));
    if (kontekst || przycisk->HasName(QStringLiteral("KontekstKol"))) {
        // The two filter buttons differ only in this flag, which goes both to the test and to the
        // editor. The -1 stands where a click on the panel passes the number of an existing
        // filter.
        const bool kolumna = !kontekst;
        if (!FLista->CzyMoznaFiltrowac(kolumna))
            return false;
        WyczyscSzukanie(false);
        if (FLista->EdytujFiltryKontekstowe(PodajKluczWykazu(), kolumna, QString(), -1))
            Odswiez(true);
        return true;
    }
    if (przycisk->HasName(QStringLiteral("Ins"))) {
        if (zaznaczanie) {
            if (!CzyFokusNaDanych() || !CzyMoznaZaznaczac())
                return false;
            // In single marking the button is hidden, but should the command still arrive it marks
            // the current row alone.
            if (CzyZaznaczaniePojedyncze())
                ZaznaczTylkoBiezacy();
            else
                ZaznaczWszystkie();
            return true;
        }
        if (!CzyDodawanieDostepne() || !CzyMoznaDodac())
            return false;
        WyczyscSzukanie(false);
        if (AkcjaElementu(&TFmQORWykazElementow::DodajElement))
            Odswiez(true);
        return true;
    }
    if (przycisk->HasName(QStringLiteral("Klonuj"))) {
        if (zaznaczanie || !CzyKlonowanieDostepne() || !CzyMoznaKlonowac())
            return false;
        WyczyscSzukanie(false);
        if (AkcjaElementu(&TFmQORWykazElementow::KlonujElement))
            Odswiez(true);
        return true;
    }
    if (przycisk->HasName(QStringLiteral("Del"))) {
        if (zaznaczanie) {
            if (!CzyFokusNaDanych() || !CzyMoznaZaznaczac())
                return false;
            OdznaczWszystkie();
            return true;
        }
        // The action is picked before it is run, so both share the same lock, clean-up and
        // refresh. A null pointer means neither is possible.
        bool (TFmQORWykazElementow::*akcja)() = nullptr;
        if (CzyUsuwanieDostepne() && CzyMoznaUsunac())
            akcja = &TFmQORWykazElementow::UsunElement;
        else if (CzyPrzywracanieDostepne() && CzyMoznaPrzywrocic())
            akcja = &TFmQORWykazElementow::PrzywrocElement;
        if (akcja == nullptr)
            return false;
        WyczyscSzukanie(false);
        if (AkcjaElementu(akcja))
            Odswiez(true);
        return true;
    }
    // Buttons not known here go on to the base class.
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQORWykazElementow::NacisnijPrzycisk(const QString& nazwa)
{
    // The press goes through the button itself, so it meets the same rules as a click; a missing
    // button does nothing.
    if (TMStatusButton* p = StatBar->FindButton(nazwa))
        p->DoClick();
}

void TFmQORWykazElementow::WykonajDomyslnaAkcje(int wiersz, bool szczegoly)
{
    // A row number outside the list is ignored. A valid one is made current first, because the
    // buttons' tests look at the current row.
    if (wiersz < 0 || wiersz >= FLista->PodajIlosc())
        return;
    FLista->UstawPozycje(wiersz);
    // Mode 0 opens the details and modes 1 to 4 accept the choice; asking for details overrides
    // the mode.
    if (szczegoly || FTryb == 0) {
        NacisnijPrzycisk(QStringLiteral("Szczegoly"));
    } else if (FTryb >= 1 && FTryb <= 4) {
        NacisnijPrzycisk(QStringLiteral("OK"));
    } else {
        if (!CzyMoznaZaznaczac() || FLista->PodajPozycje() < 0)
            return;
        // In marking mode the first call on a row makes it the sole mark, and a second call on the
        // same row finds it so and confirms.
        if (FZaznaczone.GetCount() == 1 && CzyBiezacyZaznaczony())
            NacisnijPrzycisk(QStringLiteral("OK"));
        else
            ZaznaczTylkoBiezacy();
    }
}

void TFmQORWykazElementow::OznaczPrzyciskEnter()
{
    // An empty name means that Enter has no button at present. The choice follows
    // WykonajDomyslnaAkcje, and the two must change together.
    QString nazwa;
    if (FLista->PodajPozycje() >= 0) {
        if (FTryb == 0)
            nazwa = QStringLiteral("Szczegoly");
        else if (FTryb <= 4)
            nazwa = QStringLiteral("OK");
        else if (CzyMoznaZaznaczac() && FZaznaczone.GetCount() == 1 && CzyBiezacyZaznaczony())
            nazwa = QStringLiteral("OK");
    }
    for (const QString& n : {QStringLiteral("Szczegoly"), QStringLiteral("OK")})
        Przycisk(n, [&](TMStatusButton& p) {
            // Each of the two buttons has its own translation of the mark.
            const QString id =
                n == QStringLiteral("OK") ? QStringLiteral("str_00017") : QStringLiteral("str_00016");
            // For "Szczegoly" with F7 the text becomes "F7, Enter"; the button without the mark
            // gets an empty text.
            p.SetShortCutText(n == nazwa ? p.GetShortCut().toString(QKeySequence::NativeText) +
                                               Tekst(id, QStringLiteral(", Enter"))
                                         : QString());
        });
}

bool TFmQORWykazElementow::CzyMoznaWybrac()
{
    // Modes 3 and 4 choose by bookmarks, so the current row alone is not enough there; in the
    // others it is.
    if (FTryb == 3 || FTryb == 4)
        return FLista->Query->GetActive() && FLista->Query->GetBookmarkCount() > 0;
    return FLista->PodajPozycje() >= 0;
}

QString TFmQORWykazElementow::PodajOpisSzczegolow(bool dlaMenu)
{
    // The menu text carries an ampersand for its access key, which the button text does without.
    return dlaMenu ? Tekst(QStringLiteral("return"), QStringLiteral("&Szczegóły"))
                   : Tekst(QStringLiteral("return_00001"), QStringLiteral("Szczegóły"));
}

bool TFmQORWykazElementow::CzyMoznaPokazacSzczegoly()
{
    // A current row is not enough: the focus must be on the data, so keys pressed in another field
    // do not reach the row.
    return FLista->PodajPozycje() >= 0 && CzyFokusNaDanych();
}

bool TFmQORWykazElementow::CzyMoznaKlonowac()
{
    // A clone is a new element as well, so it needs the right to add in addition to a row to copy.
    return FLista->PodajPozycje() >= 0 && CzyMoznaDodac();
}

bool TFmQORWykazElementow::CzyMoznaUsunac()
{
    return FLista->PodajPozycje() >= 0 && CzyFokusNaDanych();
}

bool TFmQORWykazElementow::CzyMoznaPrzywrocic()
{
    return FLista->PodajPozycje() >= 0 && CzyFokusNaDanych();
}

// --- element actions ---------------------------------------------------------------------------------

bool TFmQORWykazElementow::AkcjaElementu(bool (TFmQORWykazElementow::*akcja)())
{
    // The lock covers the whole action, including the element's dialog, and falls also when the
    // action throws. The result tells the caller whether to reload.
    Zajmij(true, 0);
    bool wynik = false;
    ZZamknieciem([&] { wynik = (this->*akcja)(); }, [&] { Zwolnij(0); });
    return wynik;
}

bool TFmQORWykazElementow::PokazSzczegoly()
{
    auto element = FLista->UtworzElement(nullptr);
    if (!element)
        return false;
    // With an empty id there is nothing to read, and the element is opened as it was created.
    if (!FLista->CzyIdPuste())
        element->Wczytaj(FLista->PodajId());
    // The reload depends on what the editor reports, so a dialog left without a change does not
    // cause one.
    return element->Edytuj();
}

bool TFmQORWykazElementow::EdytujNowy(TDmQORElement* element)
{
    if (!element->Edytuj())
        return false;
    // Only an element that is no longer new has an id to search for. It is left for WczytajDane,
    // so the added row becomes current after the reload; an element still new leads to a reload
    // without a target.
    if (!element->CzyNowy()) {
        FLista->SzukanyKlucz = -1;
        FLista->SzukanyId = element->PodajId();
        FLista->IdDodanego = element->PodajId();
        PoDodaniu(element);
    }
    return true;
}

bool TFmQORWykazElementow::DodajElement()
{
    auto element = FLista->UtworzElement(nullptr);
    // No element, or a preparation that refuses, ends the action before the editor opens.
    if (!element || !PrzygotujNowyElement(element.get()))
        return false;
    return EdytujNowy(element.get());
}

bool TFmQORWykazElementow::KlonujElement()
{
    auto wzor = FLista->UtworzElement(nullptr);
    // Without an id there is no stored element to copy.
    if (!wzor || FLista->CzyIdPuste())
        return false;
    wzor->Wczytaj(FLista->PodajId());
    // The pattern must be read before the copy is made from it, and stays alive until the copy has
    // been edited.
    auto kopia = FLista->UtworzElement(wzor.get());
    return kopia && EdytujNowy(kopia.get());
}

bool TFmQORWykazElementow::UsunElement()
{
    // There is no refusal by return value here: either the call throws, or the list is reloaded.
    FLista->UsunElement(FLista->PodajId());
    return true;
}

bool TFmQORWykazElementow::PrzywrocElement()
{
    FLista->PrzywrocElement(FLista->PodajId());
    return true;
}

// --- row menu ----------------------------------------------------------------------------------------

void TFmQORWykazElementow::PokazMenuPodreczne(int wiersz, QPoint punkt)
{
    // A menu opened outside the rows leaves the current position as it was.
    const bool jestWiersz = wiersz >= 0 && wiersz < FLista->PodajIlosc();
    if (jestWiersz)
        FLista->UstawPozycje(wiersz);
    UstawMenuPodreczne(jestWiersz);
    PopMen->popup(punkt);
}

void TFmQORWykazElementow::UstawMenuPodreczne(bool)
{
    // The bool argument is not used; the state follows from the current row, focus and mode.
    PMISzczegoly->setEnabled(CzyMoznaPokazacSzczegoly());
    PMISzczegoly->setText(PodajOpisSzczegolow(true));
    // Each item is paired with two tests, whether the window offers the action at all and whether
    // it can be done now. The first decides on showing, both together on enabling.
    const std::tuple<QAction*, bool (TFmQORWykazElementow::*)(), bool (TFmQORWykazElementow::*)()> pozycje[] =
        {{PMIDodaj, &TFmQORWykazElementow::CzyDodawanieDostepne, &TFmQORWykazElementow::CzyMoznaDodac},
         {PMIUsun, &TFmQORWykazElementow::CzyUsuwanieDostepne, &TFmQORWykazElementow::CzyMoznaUsunac},
         {PMIPrzywroc, &TFmQORWykazElementow::CzyPrzywracanieDostepne,
          &TFmQORWykazElementow::CzyMoznaPrzywrocic}};
    // While rows are marked the element actions do nothing, so the menu does not show them, as the bar does not.
    const bool zaznaczanie = CzyTrybZaznaczania();
    for (const auto& [a, dostepne, mozna] : pozycje) {
        const bool jest = !zaznaczanie && (this->*dostepne)();
        a->setVisible(jest);
        a->setEnabled(jest && (this->*mozna)());
    }
}

void TFmQORWykazElementow::PMISzczegolyClick()
{
    // Goes through the bar's button, so the details open under the same conditions as from the
    // keyboard.
    NacisnijPrzycisk(QStringLiteral("Szczegoly"));
}

void TFmQORWykazElementow::AkcjaZMenu(bool (TFmQORWykazElementow::*dostepna)(),
                                      bool (TFmQORWykazElementow::*mozna)(),
                                      bool (TFmQORWykazElementow::*akcja)())
{
    // The tests are repeated at the click, since focus or data may have changed while the menu was
    // open. What follows is the same sequence as for the bar: clear the search, act, reload if
    // needed.
    if (CzyTrybZaznaczania() || !(this->*dostepna)() || !(this->*mozna)())
        return;
    WyczyscSzukanie(false);
    if (AkcjaElementu(akcja))
        Odswiez(true);
}

void TFmQORWykazElementow::PMIDodajClick()
{
    AkcjaZMenu(&TFmQORWykazElementow::CzyDodawanieDostepne, &TFmQORWykazElementow::CzyMoznaDodac,
               &TFmQORWykazElementow::DodajElement);
}

void TFmQORWykazElementow::PMIUsunClick()
{
    AkcjaZMenu(&TFmQORWykazElementow::CzyUsuwanieDostepne, &TFmQORWykazElementow::CzyMoznaUsunac,
               &TFmQORWykazElementow::UsunElement);
}

void TFmQORWykazElementow::PMIPrzywrocClick()
{
    AkcjaZMenu(&TFmQORWykazElementow::CzyPrzywracanieDostepne, &TFmQORWykazElementow::CzyMoznaPrzywrocic,
               &TFmQORWykazElementow::PrzywrocElement);
}

void TFmQORWykazElementow::KopiujWartoscKomorkiClick()
{
    // With no remembered text the clipboard keeps what it holds.
    if (!FZapamietanyTekstKomorki.isEmpty())
        QApplication::clipboard()->setText(FZapamietanyTekstKomorki);
}

// --- marking -----------------------------------------------------------------------------------------

void TFmQORWykazElementow::UstawBlokady(const TMacSetOfCoords& zablokowane, const TMacSetOfCoords& zaznaczone)
{
    // New locks replace the old ones completely; a null set means there are no locks of that kind,
    // which is why the loops over them test the pointer first.
    FWymuszoneZaznaczone.reset();
    FWymuszoneOdznaczone.reset();
    for (int i = 0; i < zablokowane.GetCount(); ++i) {
        const auto [x, y] = zablokowane.GetValues(i);
        // The reference picks the member to fill, and the set is created on first use. With (1,5)
        // and (1,6) locked and only (1,5) marked, 5 goes to the forced marks and 6 to the
        // forbidden ones.
        auto& zbior = zaznaczone.Contains(x, y) ? FWymuszoneZaznaczone : FWymuszoneOdznaczone;
        if (!zbior)
            zbior = std::make_unique<TMacSetOfCoords>(200);
        zbior->Add(x, y);
    }
}

void TFmQORWykazElementow::ZastosujBlokady()
{
    // Brings FZaznaczone back in line with the locks. UstawBlokady puts a key into one of the two
    // sets only, so the order of the loops does not matter.
    for (int i = 0; FWymuszoneZaznaczone && i < FWymuszoneZaznaczone->GetCount(); ++i)
        FZaznaczone.Add(FWymuszoneZaznaczone->GetValues(i).first, FWymuszoneZaznaczone->GetValues(i).second);
    for (int i = 0; FWymuszoneOdznaczone && i < FWymuszoneOdznaczone->GetCount(); ++i)
        FZaznaczone.Remove(FWymuszoneOdznaczone->GetValues(i).first,
                           FWymuszoneOdznaczone->GetValues(i).second);
}

bool TFmQORWykazElementow::CzyZablokowany(int pierwszyKlucz, int id, bool& stan) const
{
    // For a row without a lock stan is left untouched, which ZaznaczBiezacy relies on.
    if (FWymuszoneZaznaczone && FWymuszoneZaznaczone->Contains(pierwszyKlucz, id)) {
        stan = true;
        return true;
    }
    if (FWymuszoneOdznaczone && FWymuszoneOdznaczone->Contains(pierwszyKlucz, id)) {
        stan = false;
        return true;
    }
    return false;
}

bool TFmQORWykazElementow::CzyBiezacyZaznaczony()
{
    int k = -1;
    int id = -1;
    // The cheap tests come first; the key is read only in marking mode with at least one mark.
    return CzyTrybZaznaczania() && FZaznaczone.GetCount() > 0 && FLista->PodajKlucz(k, id) &&
           FZaznaczone.Contains(k, id);
}

void TFmQORWykazElementow::ZaznaczWWalce(const std::function<void()>& operacja)
{
    TKMQuery& q = *FLista->Query;
    // Wraps a change of the marks that may walk the rows. Scrolling is held back meanwhile, and
    // the state is refreshed at the end, also after a failure that left the marks half changed.
    q.BeginScrollUpdate();
    ZZamknieciem(operacja, [&] {
        q.EndScrollUpdate();
        OdswiezStan(false);
    });
}

void TFmQORWykazElementow::ZaznaczBiezacy(bool zaznaczony)
{
    int k = -1;
    int id = -1;
    if (!FLista->PodajKlucz(k, id))
        return;
    // The return value is not needed: a lock overwrites zaznaczony with its own state, and without
    // one the caller's wish stands. Refreshing the view is left to the caller.
    CzyZablokowany(k, id, zaznaczony);
    if (zaznaczony)
        FZaznaczone.Add(k, id);
    else
        FZaznaczone.Remove(k, id);
}

void TFmQORWykazElementow::ZaznaczWszystkie()
{
    if (!CzyMoznaZaznaczac() || CzyZaznaczaniePojedyncze())
        return;
    ZaznaczWWalce([this] {
        // Clearing first drops marks of rows that are no longer listed. The locks come last,
        // because the walk also adds rows that must stay unmarked.
        FZaznaczone.Clear();
        DlaKluczyWierszy([this](int k, int id) { FZaznaczone.Add(k, id); });
        ZastosujBlokady();
    });
}

void TFmQORWykazElementow::OdznaczWszystkie()
{
    if (!CzyMoznaZaznaczac())
        return;
    ZaznaczWWalce([this] {
        // Rows with a forced mark get it back right away, so the set need not be empty afterwards.
        FZaznaczone.Clear();
        ZastosujBlokady();
    });
}

void TFmQORWykazElementow::OdwrocZaznaczenie()
{
    if (!CzyMoznaZaznaczac() || CzyZaznaczaniePojedyncze())
        return;
    ZaznaczWWalce([this] {
        // The result is built in a separate set, since the walk still asks the old marks. With
        // keys 1, 2, 3 listed and 2 marked, it yields 1 and 3; locked rows are then set back.
        TMacSetOfCoords nowe(200);
        DlaKluczyWierszy([&](int k, int id) {
            if (!FZaznaczone.Contains(k, id))
                nowe.Add(k, id);
        });
        FZaznaczone = nowe;
        ZastosujBlokady();
    });
}

void TFmQORWykazElementow::ZaznaczTylkoBiezacy()
{
    if (!CzyMoznaZaznaczac())
        return;
    ZaznaczWWalce([this] {
        // Clearing also removes forced marks on other rows, so the locks are applied again after
        // the current row has been marked.
        FZaznaczone.Clear();
        ZaznaczBiezacy(true);
        ZastosujBlokady();
    });
}

void TFmQORWykazElementow::OdswiezStan(bool)
{
    // The bool has no effect here; the state of the buttons is simply worked out anew.
    UstawStanKontrolek();
}

void TFmQORWykazElementow::DlaKluczyWierszy(const std::function<void(int pierwszyKlucz, int id)>& akcja)
{
    TKMQuery& q = *FLista->Query;
    // The walk moves the query's own position, so the callback may read the row it stands on, as
    // DrukujListe does with GetPosition. The former row is restored afterwards, also when the
    // callback throws.
    const int biezacy = FLista->PodajPozycje();
    ZZamknieciem(
        [&] {
            for (q.First(); q.GetActive() && !q.GetEof(); q.Next()) {
                int k = -1;
                int id = -1;
                if (FLista->PodajKlucz(k, id))
                    akcja(k, id);
            }
        },
        [&] {
            if (biezacy >= 0)
                FLista->UstawPozycje(biezacy);
        });
}

// --- context filters ---------------------------------------------------------------------------------

void TFmQORWykazElementow::FPFiltryKontekstoweGetFilterInfo(int indeks, bool& jest, QString& skrot,
                                                            QString& kolumny, QString& podpowiedz)
{
    // The outputs are cleared first, so each early return means "no such filter" and leaves no old
    // text behind.
    jest = false;
    skrot.clear();
    kolumny.clear();
    podpowiedz.clear();
    // While the window is busy the filters count as absent; the release of the lock refits the
    // panel and they appear again.
    if (FLista == nullptr || CzyZajety() || indeks < 0 ||
        indeks >= TQORFiltrKontekstowy::IleFiltrow(FLista->FiltryKontekstowe))
        return;
    const TQORFiltrKontekstowy& filtr = *FLista->FiltryKontekstowe[size_t(indeks)];
    jest = true;
    const bool tekstowy = filtr.Rodzaj == 0;
    const TQORPolaFiltrowane& pola = tekstowy ? filtr.PolaTekstowe : filtr.PolaLiczbowe;
    skrot = filtr.SkrotUstawien();
    // The columns as the user knows them, the same wording the filter's own dialog shows.
    kolumny = pola.SpiszWybraneOpisy();
    // With 2 of 5 text columns chosen the default texts give "Szukanie tekstu, wybrano kolumn 2 z
    // dostępnych 5".
    podpowiedz = (tekstowy ? Tekst(QStringLiteral("TFmQORWyFPFiltryATxtHint_00004"),
                                   QStringLiteral("Szukanie tekstu, wybrano kolumn "))
                           : Tekst(QStringLiteral("TFmQORWyFPFiltryATxtHint_00006"),
                                   QStringLiteral("Szukanie liczb, wybrano kolumn "))) +
                 QString::number(pola.GetIleWybranych()) +
                 Tekst(tekstowy ? QStringLiteral("TFmQORWyFPFiltryATxtHint_00005")
                                : QStringLiteral("TFmQORWyFPFiltryATxtHint_00007"),
                       QStringLiteral(" z dostępnych ")) +
                 QString::number(pola.GetIleDostepnych());
}

void TFmQORWykazElementow::FPFiltryKontekstoweFilterClick(int indeks, bool znakZamkniecia)
{
    // The index comes from the panel and is checked against the present filters, whose number may
    // have changed since the panel was drawn.
    if (FLista == nullptr || !FLista->CzyMoznaFiltrowac(false) || indeks < 0 ||
        indeks >= TQORFiltrKontekstowy::IleFiltrow(FLista->FiltryKontekstowe))
        return;
    WyczyscSzukanie(false);
    bool zmiana = false;
    // The closing sign removes the filter without a question; a click elsewhere opens the editor
    // on it, and the list is reloaded only if something was changed there.
    if (znakZamkniecia) {
        TQORFiltrKontekstowy::UsunFiltr(FLista->FiltryKontekstowe, indeks);
        zmiana = true;
    } else {
        zmiana = FLista->EdytujFiltryKontekstowe(PodajKluczWykazu(), false, QString(), indeks);
    }
    if (zmiana)
        Odswiez(true);
}

void TFmQORWykazElementow::DopasujPanelFiltrow()
{
    FPFiltryKontekstowe->AdjustFilterButtons();
    const int potrzebna = std::max(0, FPFiltryKontekstowe->NeedsHeightForFilterButtons());
    // The height is that of the buttons plus the line, at most 240: a need of 30 gives 32, a need
    // of 300 gives 240, and no filters leave only the line's 2.
    PanFiltryKontekstowe->setFixedHeight(std::min(240, potrzebna + BvFiltryKontekstowe->height()));
}

// --- printing ----------------------------------------------------------------------------------------

void TFmQORWykazElementow::PodajDostepneWydruki(bool& drukarka, bool& arkusz, bool& plik, bool& biuro,
                                                bool& pdfEmail, bool& szablon, bool& arkuszEmail)
{
    // The base offers each kind of output; PokazMenuWydruku still combines this with whether there
    // is anything to print from.
    drukarka = arkusz = plik = biuro = pdfEmail = szablon = arkuszEmail = true;
}

bool TFmQORWykazElementow::DaneDoWydruku(QString& tytul, QString& podtytul, QString& klucz)
{
    tytul.clear();
    podtytul.clear();
    klucz = PodajKluczWykazu();
    // False says that the window has no table of its own to print. Printing then depends on the
    // list's OnDrukuj.
    return false;
}

bool TFmQORWykazElementow::CzyWydrukDostepny()
{
    if (FLista->OnDrukuj)
        return true;
    QString t;
    QString p;
    QString k;
    return DaneDoWydruku(t, p, k);
}

bool TFmQORWykazElementow::RozpocznijPrzewijanie()
{
    // Holds scrolling and takes the lock once more for the length of the print. ZakonczPrzewijanie
    // undoes both in reverse order and must follow if this returned true.
    FLista->Query->BeginScrollUpdate();
    Zajmij(true, 0);
    return true;
}

void TFmQORWykazElementow::ZakonczPrzewijanie()
{
    Zwolnij(0);
    FLista->Query->EndScrollUpdate();
}

void TFmQORWykazElementow::PokazMenuWydruku(TMStatusButton* przycisk)
{
    QString t;
    QString p;
    QString k;
    // The table outputs need the window's own data, the template output needs OnDrukuj. Without it
    // the template item is hidden, while the others are only disabled.
    const bool dane = DaneDoWydruku(t, p, k);
    const bool wlasny = bool(FLista->OnDrukuj);
    bool drukarka, arkusz, plik, biuro, pdfEmail, szablon, arkuszEmail;
    PodajDostepneWydruki(drukarka, arkusz, plik, biuro, pdfEmail, szablon, arkuszEmail);
    PMIDrukujNaDrukarce->setEnabled(dane && drukarka);
    PMIDrukujDoExcel->setEnabled(dane && arkusz);
    PMIDrukujDoPliku->setEnabled(dane && plik);
    PMIDrukujDoOpenOffice->setEnabled(dane && biuro);
    PMIDrukujWgSzablonu->setEnabled(wlasny && szablon);
    PMIDrukujWgSzablonu->setVisible(wlasny && szablon);
    PMIDrukujEksportPdfNaEmail->setEnabled(dane && pdfEmail);
    PMIDrukujEksportXlsNaEmail->setEnabled(dane && arkuszEmail);
    if (przycisk != nullptr)
        przycisk->DoPopupMenu(PopMenDrukuj);
}

void TFmQORWykazElementow::DrukujZMenu(bool szablon, int cel)
{
    DrukujListe(szablon, cel, nullptr);
}

void TFmQORWykazElementow::DrukujListe(bool szablon, int cel, QString* plik)
{
    // Asks what is to be printed, sets FPozycjeWydruku accordingly and runs either the list's
    // template handler or the table output. A refusal is thrown as an interruption, so the closing
    // step below is the one place that restores the state.
    if (!CzyMoznaDrukowac())
        return;
    PrzedWydrukiem();
    Zajmij(true, 0);
    // Remembers whether scrolling was really held back, since the questions before it may end the
    // action earlier.
    bool przewijanie = false;
    QString wynik;
    ZZamknieciem(
        [&] {
            const bool eksport = !szablon && cel != 0;
            const QString tytulPytan =
                eksport ? Tekst(QStringLiteral("tytDlg"), QStringLiteral("Eksport listy"))
                        : Tekst(QStringLiteral("tytDlg_00001"), QStringLiteral("Wydruk listy"));
            const QString czy = eksport
                                    ? Tekst(QStringLiteral("str_00001"), QStringLiteral(" Czy eksportować?"))
                                    : Tekst(QStringLiteral("str_00002"), QStringLiteral(" Czy drukować?"));
            const int ile = FLista->PodajIlosc();
            if (ile > 0) {
                // The set exists only in marking mode with a list that is not empty. From here on
                // a null pointer means the whole list.
                if (CzyTrybZaznaczania())
                    FPozycjeWydruku = std::make_unique<TMacSetOfIntegers>(100);
            } else if (TxTools::MsgBox(
                           Tekst(QStringLiteral("str"), QStringLiteral("Lista jest pusta.")) + czy,
                           tytulPytan, TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) !=
                       TxTools::idYes) {
                throw EQORPrzerwanie();
            }
            if (FPozycjeWydruku) {
                TKMQuery& q = *FLista->Query;
                q.BeginScrollUpdate();
                ZZamknieciem(
                    [&] {
                        // Positions are stored instead of keys, because printing walks by row
                        // number; the callback runs while the query stands on the row.
                        DlaKluczyWierszy([&](int k, int id) {
                            if (FZaznaczone.Contains(k, id))
                                FPozycjeWydruku->Add(q.GetPosition());
                        });
                    },
                    [&] { q.EndScrollUpdate(); });
                const QString nl = QStringLiteral("\r\n");
                QString pytanie =
                    Tekst(QStringLiteral("str_00003"), QStringLiteral("Lista zawiera elementów: ")) +
                    QString::number(ile) + nl +
                    Tekst(QStringLiteral("str_00004"), QStringLiteral("Zaznaczono elementów: ")) +
                    QString::number(FPozycjeWydruku->GetCount()) + nl;
                if (eksport)
                    pytanie +=
                        Tekst(QStringLiteral("str_00005"),
                              QStringLiteral("Czy eksportować tylko zaznaczone ?")) +
                        nl +
                        Tekst(QStringLiteral("str_00006"),
                              QStringLiteral("[tak] - eksport tylko zaznaczonych")) +
                        nl +
                        Tekst(QStringLiteral("str_00007"), QStringLiteral("[nie] - eksport całej listy")) +
                        nl + Tekst(QStringLiteral("str_00008"), QStringLiteral("[anuluj] - rezygnacja"));
                else
                    pytanie +=
                        Tekst(QStringLiteral("str_00009"),
                              QStringLiteral("Czy drukować tylko zaznaczone ?")) +
                        nl +
                        Tekst(QStringLiteral("str_00010"),
                              QStringLiteral("[tak] - wydruk tylko zaznaczonych")) +
                        nl +
                        Tekst(QStringLiteral("str_00011"), QStringLiteral("[nie] - wydruk całej listy")) +
                        nl + Tekst(QStringLiteral("str_00012"), QStringLiteral("[anuluj] - rezygnacja"));
                const int odpowiedz =
                    TxTools::MsgBox(pytanie, tytulPytan, TxTools::mbYesNoCancel | TxTools::mbIconQuestion);
                // No drops the set and so prints the whole list. Yes keeps it, with one more
                // question if nothing is marked; agreeing there gives an output with no rows.
                if (odpowiedz == TxTools::idNo) {
                    FPozycjeWydruku.reset();
                } else if (odpowiedz == TxTools::idYes) {
                    if (FPozycjeWydruku->GetCount() == 0 &&
                        TxTools::MsgBox(
                            Tekst(QStringLiteral("str_00013"),
                                  QStringLiteral("Nie zaznaczono ani jednego elementu!")) +
                                (eksport
                                     ? Tekst(QStringLiteral("str_00014"), QStringLiteral(" Czy eksportować?"))
                                     : Tekst(QStringLiteral("str_00015"), QStringLiteral(" Czy drukować?"))),
                            tytulPytan, TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) !=
                            TxTools::idYes)
                        throw EQORPrzerwanie();
                } else {
                    // Cancel, or closing the question, ends the print without a message of its
                    // own.
                    throw EQORPrzerwanie();
                }
            }
            przewijanie = RozpocznijPrzewijanie();
            if (szablon) {
                // The handler gets a bare pointer to the positions, or null for the whole list;
                // the set is destroyed once the print is over.
                if (FLista->OnDrukuj)
                    FLista->OnDrukuj(*FLista, FPozycjeWydruku.get());
            } else {
                QString tytul;
                QString podtytul;
                QString klucz;
                // Without table data there is nothing to put out, so the action ends like a
                // declined one.
                if (!DaneDoWydruku(tytul, podtytul, klucz))
                    throw EQORPrzerwanie();
                WydrukWykazu::TWywolania w;
                // The printing code knows nothing of this window and reaches its cells, columns
                // and rows through these callbacks. They hold a bare this, so they must not be
                // used after the window is gone.
                w.PodajDaneKomorkiWydruku = [this](TQORDaneKolumnyTabeli& k, QString& t, TDateTime& d,
                                                   double& l,
                                                   int& c) { PodajDaneKomorkiWydruku(k, t, d, l, c); };
                w.UzupelnijKolumnyWydruku = [this](TQORListaDanychKolumnyTabeli& d,
                                                   TQORListaKolumnTabeli& k) {
                    UzupelnijKolumnyWydruku(d, k);
                };
                w.PowiazKolumneZPolem = [this](TQORDaneKolumnyTabeli& k) { PowiazKolumneZPolem(k); };
                w.PodajWartoscKomorki = [this](TQORDaneKolumnyTabeli& k, QString& t, TDateTime& d, double& l,
                                               int& c) { PodajWartoscKomorki(k, t, d, l, c); };
                w.PrzejdzDoWierszaWydruku = [this](int n) { PrzejdzDoWierszaWydruku(n); };
                w.PrzygotujKolumnyWydruku = [this](TQORListaDanychKolumnyTabeli& d, TQORListaKolumnTabeli& k,
                                                   int c) { PrzygotujKolumnyWydruku(d, k, c); };
                // The count must match the numbering that PrzejdzDoWierszaWydruku expects: marked
                // rows when a set is present, otherwise the rows of the list.
                const int wierszy = FPozycjeWydruku ? FPozycjeWydruku->GetCount() : FLista->PodajIlosc();
                wynik = WydrukWykazu::DrukujLubEksportujTabele(PodajWykazy(), tytul, podtytul, w, wierszy,
                                                               cel, klucz);
            }
        },
        [&] {
            // Undone in reverse: scrolling first, then the positions, then the lock. PoWydruku
            // comes last and so finds the state as it was before the print.
            if (przewijanie)
                ZakonczPrzewijanie();
            FPozycjeWydruku.reset();
            Zwolnij(0);
            PoWydruku();
        });
    // Written only after a print that ended normally; an exception leaves the caller's text as it
    // was.
    if (plik != nullptr)
        *plik = wynik;
}

void TFmQORWykazElementow::PrzejdzDoWierszaWydruku(int numer)
{
    const int ile = FLista->PodajIlosc();
    if (ile == 0)
        return;
    // Turns a row number of the print into a position in the list. If the set holds 2, 5 and 9,
    // number 1 gives 5, and 7 is cut to the last entry, 9. Without a set the number itself is the
    // position.
    numer = std::max(0, numer);
    if (FPozycjeWydruku) {
        if (FPozycjeWydruku->GetCount() == 0)
            return;
        numer = FPozycjeWydruku->GetValues(std::min(numer, FPozycjeWydruku->GetCount() - 1));
    }
    // The list may have become shorter than the remembered positions, so the result is kept within
    // its rows.
    FLista->UstawPozycje(std::clamp(numer, 0, ile - 1));
}

void TFmQORWykazElementow::EksportNaEmail(int cel)
{
    QString plik;
    // The e-mail setting lies outside this window, so it must be switched off again even if the
    // export throws; otherwise later exports would still run with it.
    WydrukWykazu::UstawEksportEmail(PodajWykazy(), true);
    ZZamknieciem([&] { DrukujListe(false, cel, &plik); },
                 [&] { WydrukWykazu::UstawEksportEmail(PodajWykazy(), false); });
    // A print the user may not run, or one that wrote nothing, leaves nothing to attach: asking for a
    // recipient would only end in a failed send.
    if (!FPoczta || plik.trimmed().isEmpty())
        return;
    QString tytul;
    QString podtytul;
    QString klucz;
    // Asked again only for the texts of the message. The returned flag can be ignored, as a file
    // could not have come out without this data.
    DaneDoWydruku(tytul, podtytul, klucz);
    FPoczta->WstepnieFormatujWiadomosc();
    FPoczta->OdczytajKonfiguracje(false);
    // Only target 4 passes the subtitle on as the document type as well.
    if (cel == 4)
        FPoczta->UstawTypDokumentu(podtytul);
    FPoczta->UstawTemat(tytul);
    FPoczta->UstawTresc(podtytul);
    FPoczta->UstawAdresKontrahenta(-1);
    FPoczta->DodajZalacznik(plik);
    // Sending comes last, after subject, body and attachment have been set.
    FPoczta->WyslijEmail();
}

bool TFmQORWykazElementow::FormCloseQuery()
{
    if (FPoczta && FPoczta->CzyWysyla()) {
        TxTools::MsgBox(
            Tekst(QStringLiteral("TFmQORWyFormClosstr_00001"),
                  QStringLiteral("Aktywne okno wysyłania wiadomości Email, zamknij okno wiadomości.")),
            TMLgTools::GetString(Sekcja, QStringLiteral("losTxToolsMsgBoxstrc_str_00001"),
                                 QStringLiteral("Uwaga")),
            TxTools::mbIconWarning);
        // The refusal makes UstawWynikModalny take the result back. During an automatic log-out
        // CloseQuery can pass this check by.
        return false;
    }
    return TFmQORWDDlgBase::FormCloseQuery();
}

void TFmQORWykazElementow::hideEvent(QHideEvent* zdarzenie)
{
    TFmQORWDDlgBase::hideEvent(zdarzenie);
    // A spontaneous hide comes from the window system, for instance when the window is minimised,
    // and must not be taken for closing.
    if (!zdarzenie->spontaneous())
        PrzyZamykaniuOkna();
}
