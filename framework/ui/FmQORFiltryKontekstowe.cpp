/*
 * Runs the modal dialog that edits the context filters of a list, one row widget per filter inside
 * a scroll area. The static Edytuj makes the whole round: it builds rows from the list's filters,
 * chooses the one to focus, shows the window and, on OK, clears the list's filters and refills
 * them from the rows. Layout, focus, button states and deletion all work from one shared row list,
 * which only DodajWiersz and UsunWiersz change, so a row has to enter and leave through them.
 */
#include "framework/ui/FmQORFiltryKontekstowe.h"

#include "framework/DmQORListaElementow.h"
#include "framework/ui/FmQORFiltrKontekstowy.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORFiltrKontekstowy.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace FmQORFiltryKontekstowe_detail
{
const QString Sekcja = QStringLiteral("QorWyDok_FQorFiKo_001");

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}
} // namespace FmQORFiltryKontekstowe_detail

TFmQORFiltryKontekstowe::TFmQORFiltryKontekstowe(TDmQORListaElementow& lista) : TFmQORWDDlgBase(nullptr), FLista(lista)
{
    using namespace FmQORFiltryKontekstowe_detail;
    setWindowTitle(Tekst(QStringLiteral("Caption"), QStringLiteral("Filtrowanie listy")));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setMinimumSize(600, 120);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    SBox = new QScrollArea(PodajObszar());
    SBox->setObjectName(QStringLiteral("SBox"));
    SBox->setFrameShape(QFrame::NoFrame);
    SBox->setWidgetResizable(true);
    SBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FKontener = new QWidget(SBox);
    FKontener->setObjectName(QStringLiteral("SBoxWiersze"));
    FUkladWierszy = new QVBoxLayout(FKontener);
    FUkladWierszy->setContentsMargins(0, 0, 0, 0);
    FUkladWierszy->setSpacing(0);
    // The stretch must stay the last item of the layout: it pushes the rows to the top, and
    // DodajWiersz counts on it when it works out where to insert.
    FUkladWierszy->addStretch(1);
    SBox->setWidget(FKontener);
    uklad->addWidget(SBox);

    StatBar->AddButton(QStringLiteral("OK"), QStringLiteral("OK"), QKeySequence(Qt::Key_F2));
    StatBar->AddButton(QStringLiteral("Anuluj"), QStringLiteral("Anuluj"), QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(QStringLiteral("WyborTypuIPol"), QStringLiteral("WyborTypuIPol"), QKeySequence(Qt::Key_F9),
                       false);
    StatBar->AddButton(QStringLiteral("Dodaj"), QStringLiteral("Dodaj filtr"), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    StatBar->AddButton(QStringLiteral("Usun"), QStringLiteral("Usuń filtr"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PrzetlumaczPrzyciski(Sekcja, {
                                     {"PrevCtrl", "StatBarButtonsPrevCtrlText"},
                                     {"NextCtrl", "StatBarButtonsNextCtrlText"},
                                     {"Enter", "StatBarButtonsEnterText"},
                                     {"CtrlEnter", "StatBarButtonsCtrlEnteText"},
                                     {"OK", "StatBarButtonsOKText"},
                                     {"Anuluj", "StatBarButtonsAnulujText"},
                                     {"WyborTypuIPol", "StatBarButtonsWyborTypText"},
                                     {"Dodaj", "StatBarButtonsDodajText"},
                                     {"Usun", "StatBarButtonsUsunText"},
                                 });
}

TFmQORFiltryKontekstowe::~TFmQORFiltryKontekstowe()
{
    // Each delete has to shrink FWiersze, by the row signing off through UsunWiersz; a row that
    // stayed listed would make this loop endless. The rows go here, while the list still exists,
    // because the QWidget base destroys its remaining children only after the members are gone.
    while (!FWiersze.isEmpty())
        delete FWiersze.last();
}

void TFmQORFiltryKontekstowe::Zarejestruj()
{
    TDmQORListaElementow::UstawEdycjeFiltrow(&TFmQORFiltryKontekstowe::Edytuj);
}

void TFmQORFiltryKontekstowe::DodajWiersz(TFmQORFiltrKontekstowy* wiersz)
{
    // count() - 1 is the place just before the closing stretch: with two rows the layout holds
    // three items, so a third row goes in at 2. The order on screen and the order in FWiersze thus
    // agree, which CzyOstatniaKontrolka needs.
    FUkladWierszy->insertWidget(FUkladWierszy->count() - 1, wiersz);
    FWiersze.append(wiersz);
}

void TFmQORFiltryKontekstowe::UsunWiersz(TFmQORFiltrKontekstowy* wiersz)
{
    // Walks from the end so that removeAt does not shift entries still to be checked. The widget
    // itself is not deleted here.
    for (int i = FWiersze.size() - 1; i >= 0; --i)
        if (FWiersze.at(i) == wiersz)
            FWiersze.removeAt(i);
    // The caret marker may point into the row that is going, and must not outlive it.
    if (ZnacznikKursora != nullptr && wiersz->isAncestorOf(ZnacznikKursora))
        ZnacznikKursora = nullptr;
}

TFmQORFiltrKontekstowy* TFmQORFiltryKontekstowe::UtworzWierszFiltra(const TQORFiltrKontekstowy* zrodlo)
{
    const bool tekstowe = FLista.PolaTekstowe->GetIleDostepnych() > 0;
    const bool liczbowe = FLista.PolaLiczbowe->GetIleDostepnych() > 0;
    // With no field available of either kind there is nothing to filter by; callers have to cope
    // with the null.
    if (!tekstowe && !liczbowe)
        return nullptr;
    // The kind comes from the source filter, or from RodzajFiltru of the list for a new row, but a
    // kind without available fields gives way to the other. A source of kind 0 (text) on a list
    // with numeric fields only gives a row of kind 1.
    int rodzaj = zrodlo != nullptr ? zrodlo->Rodzaj : FLista.RodzajFiltru;
    if (!tekstowe)
        rodzaj = 1;
    else if (!liczbowe)
        rodzaj = 0;
    return new TFmQORFiltrKontekstowy(this, rodzaj, *FLista.PolaTekstowe, *FLista.PolaLiczbowe, zrodlo);
}

void TFmQORFiltryKontekstowe::UlozFiltry(bool poczatkowe)
{
    // The focused control stays the candidate when it belongs to a row; otherwise the first
    // control of the first row takes its place. Without rows it remains null and the focus is left
    // alone.
    QWidget* kandydat = nullptr;
    QWidget* aktywna = PodajAktywnaKontrolke();
    int wysokosc = 0;
    for (TFmQORFiltrKontekstowy* wiersz : FWiersze) {
        wiersz->setVisible(true);
        wysokosc += wiersz->sizeHint().height();
        if (kandydat == nullptr && wiersz->CzyKontrolkaFiltru(aktywna))
            kandydat = aktywna;
    }
    if (kandydat == nullptr && !FWiersze.isEmpty())
        kandydat = FWiersze.first()->PodajPierwszaKontrolke();
    if (poczatkowe && CzyRozciagalne() && !isMaximized()) {
        // resize() sets the size without the window frame, so the frame's height is taken off the
        // available screen height. 2000 is the limit when no screen is known.
        const int ramka = std::max(0, frameGeometry().height() - geometry().height());
        const QScreen* ekran = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
        const int najwyzej = ekran != nullptr ? ekran->availableGeometry().height() - ramka : 2000;
        // With a status bar of 30 and rows adding up to 150 the height becomes 190. Rows of 1500
        // give 1540, which a screen with 1040 available and a frame of 30 cuts to 1010; the rest
        // is reached by scrolling. The screen limit is applied last, so it wins over the minimum
        // height.
        resize(width(), std::min(najwyzej, std::max(minimumHeight(), 10 + StatBar->sizeHint().height() + wysokosc)));
    }
    if (kandydat != nullptr && kandydat != aktywna)
        PokazKontrolke(kandydat);
    DostosujWszystkieKontrolki();
}

TFmQORFiltrKontekstowy* TFmQORFiltryKontekstowe::PodajBiezacyFiltr() const
{
    // The focus decides which row is current; the result is null when it is outside the rows, and
    // the button actions then do nothing.
    QWidget* aktywna = PodajAktywnaKontrolke();
    for (TFmQORFiltrKontekstowy* wiersz : FWiersze)
        if (wiersz->CzyKontrolkaFiltru(aktywna))
            return wiersz;
    return nullptr;
}

bool TFmQORFiltryKontekstowe::CzyOstatniaKontrolka() const
{
    // The null check keeps a missing focus from matching a last control that is null as well.
    return !FWiersze.isEmpty() && PodajAktywnaKontrolke() != nullptr &&
           PodajAktywnaKontrolke() == FWiersze.last()->PodajOstatniaKontrolke();
}

void TFmQORFiltryKontekstowe::UstawStanKontrolek()
{
    TFmQORWDDlgBase::UstawStanKontrolek();
    QWidget* aktywna = PodajAktywnaKontrolke();
    // Every row is told, not just the focused one, so that the row the focus has left is updated
    // too.
    for (TFmQORFiltrKontekstowy* wiersz : FWiersze)
        wiersz->UstawOpisPrzyciskuWyboru(wiersz->CzyKontrolkaFiltru(aktywna));
}

void TFmQORFiltryKontekstowe::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // The button announces Enter exactly while ObsluzEnter would turn a plain Enter into OK: both
    // ask CzyOstatniaKontrolka, and they have to stay in step.
    bar->ButtonByName(QStringLiteral("OK"))
        .SetShortCutText(CzyOstatniaKontrolka() ? QStringLiteral("F2, Enter") : QString());
    bar->ButtonByName(QStringLiteral("Usun")).SetEnabled(FWiersze.size() > 1);
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

void TFmQORFiltryKontekstowe::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // A plain Enter on the last control confirms the dialog, and przejdzDalej is cleared so that
    // the focus does not move on as well. Ctrl+Enter goes to the base class even there.
    if (!ctrl && CzyOstatniaKontrolka()) {
        przejdzDalej = false;
        StatBar->ButtonByName(QStringLiteral("OK")).DoClick();
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

bool TFmQORFiltryKontekstowe::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    static const QStringList wlasne{QStringLiteral("Anuluj"), QStringLiteral("OK"), QStringLiteral("WyborTypuIPol"),
                                    QStringLiteral("Dodaj"), QStringLiteral("Usun")};
    if (!wlasne.contains(przycisk->GetName(), Qt::CaseInsensitive))
        return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
    if (!akcjaDozwolona)
        return false;
    if (przycisk->HasName(QStringLiteral("Anuluj"))) {
        UstawWynikModalny(2);
    } else if (przycisk->HasName(QStringLiteral("OK"))) {
        // What is still only in the controls has to be accepted before the window closes, because
        // Edytuj reads the rows' filters as soon as ShowModal returns.
        AkceptujWszystkieKontrolki();
        UstawWynikModalny(1);
    } else if (przycisk->HasName(QStringLiteral("WyborTypuIPol"))) {
        if (TFmQORFiltrKontekstowy* wiersz = PodajBiezacyFiltr()) {
            AkceptujWszystkieKontrolki();
            KliknijPrzycisk(wiersz->SbGdzie);
        }
    } else if (przycisk->HasName(QStringLiteral("Dodaj"))) {
        AkceptujWszystkieKontrolki();
        TFmQORFiltrKontekstowy* wiersz = UtworzWierszFiltra(nullptr);
        if (wiersz == nullptr)
            return true;
        QWidget* pierwsza = wiersz->PodajPierwszaKontrolke();
        // The new row is shown and the window fitted to it before its type and columns are asked
        // for. When that choice is abandoned, the row is deleted and a second layout takes its
        // height back; pierwsza must not be touched in that branch, since it went with the row.
        UlozFiltry(true);
        if (!wiersz->WybierzTypIKolumny()) {
            delete wiersz;
            UlozFiltry(true);
        } else if (pierwsza->isVisible() && pierwsza->isEnabled()) {
            PokazKontrolke(pierwsza);
        }
    } else if (przycisk->HasName(QStringLiteral("Usun"))) {
        TFmQORFiltrKontekstowy* wiersz = PodajBiezacyFiltr();
        // One row has to remain, and without a focused row there is nothing to delete.
        if (FWiersze.size() <= 1 || wiersz == nullptr)
            return true;
        AkceptujWszystkieKontrolki();
        // Only a row that holds a condition is worth a question; an empty one goes at once.
        if (wiersz->Filtr().CzyJestCos()) {
            const QString pytanie = FmQORFiltryKontekstowe_detail::Tekst(QStringLiteral("TFmQORFiObsluzPrstr"),
                                                                         QStringLiteral("Czy usunąć filtr \"")) +
                                    wiersz->Filtr().SkrotUstawien() + QStringLiteral("\"?");
            if (TxTools::MsgBox(pytanie, windowTitle(), 36) != 6)
                return true;
        }
        // The index is taken before the delete, which removes the row from FWiersze, and
        // afterwards names the row that followed. With rows A, B and C, deleting B (1) moves the
        // focus to C; deleting C (2) leaves two rows, no row has that index, and UlozFiltry
        // settles the focus.
        const int indeks = FWiersze.indexOf(wiersz);
        delete wiersz;
        if (indeks < FWiersze.size())
            PokazKontrolke(FWiersze.at(indeks)->PodajPierwszaKontrolke());
        UlozFiltry(true);
    }
    return true;
}

bool TFmQORFiltryKontekstowe::Edytuj(TDmQORListaElementow& lista, const QString& kluczListy, const QString& kolumna,
                                     int indeks, const QString& tekst)
{
    using Filtr = TQORFiltrKontekstowy;
    const QString klucz = QStringLiteral("Wykazy\\") + kluczListy + QStringLiteral("\\Filtry");
    TFmQORFiltryKontekstowe okno(lista);
    okno.WczytajUstawienia(klucz);
    const Filtr::TLista& filtry = lista.FiltryKontekstowe;
    // cel is the existing filter to open on. A valid index wins over the text, and the text over
    // the column; an index out of range falls through to the other two. uzytaKolumna and
    // uzytyTekst are filled only in the branch taken, so the steps below can tell which request
    // applies.
    Filtr* cel = nullptr;
    QString uzytaKolumna;
    QString uzytyTekst;
    if (indeks >= 0 && indeks < Filtr::IleFiltrow(filtry)) {
        cel = Filtr::KolejnyFiltr(filtry, indeks);
    } else if (!tekst.isEmpty() && lista.PolaTekstowe->GetIleDostepnych() > 0) {
        uzytyTekst = tekst;
        // The first text filter receives the typed text, even if it already holds a condition.
        for (const auto& f : filtry)
            if (f->Rodzaj == 0) {
                cel = f.get();
                break;
            }
    } else if (!kolumna.isEmpty() && (lista.PolaTekstowe->CzyTakiePoleJestDostepne(kolumna) ||
                                      lista.PolaLiczbowe->CzyTakiePoleJestDostepne(kolumna))) {
        uzytaKolumna = kolumna;
        // Among the filters that use this column, one with a condition is preferred and ends the
        // search; the first without a condition is kept only as a fallback.
        Filtr* bezWarunku = nullptr;
        for (const auto& f : filtry) {
            const TQORPolaFiltrowane& pola = f->Rodzaj == 0 ? f->PolaTekstowe : f->PolaLiczbowe;
            if (!pola.GetWybrane(pola.Znajdz(kolumna)))
                continue;
            if (f->CzyJestCos()) {
                cel = f.get();
                break;
            }
            if (bezWarunku == nullptr)
                bezWarunku = f.get();
        }
        if (cel == nullptr)
            cel = bezWarunku;
    }

    TFmQORFiltrKontekstowy* fokus = nullptr;
    Filtr* pierwszyPusty = nullptr;
    for (const auto& f : filtry) {
        // Filters without a condition get no row, unless the filter is the target. The focus
        // starts with the first row made and moves to the target's row when that one is reached;
        // later rows no longer take it.
        if (f->CzyJestCos() || f.get() == cel) {
            TFmQORFiltrKontekstowy* wiersz = okno.UtworzWierszFiltra(f.get());
            if (wiersz != nullptr && (fokus == nullptr || f.get() == cel))
                fokus = wiersz;
        } else if (pierwszyPusty == nullptr) {
            pierwszyPusty = f.get();
        }
    }
    // No filter uses the column yet, so a new row gets it as its only selected field. A column
    // found among both text and numeric fields counts as text. The kind may differ from the one
    // the row was created with, hence the refresh of its controls.
    if (!uzytaKolumna.isEmpty() && cel == nullptr) {
        if (TFmQORFiltrKontekstowy* wiersz = okno.UtworzWierszFiltra(nullptr)) {
            const bool tekstowa = lista.PolaTekstowe->CzyTakiePoleJestDostepne(uzytaKolumna);
            Filtr& f = wiersz->Filtr();
            f.Rodzaj = tekstowa ? 0 : 1;
            TQORPolaFiltrowane& pola = tekstowa ? f.PolaTekstowe : f.PolaLiczbowe;
            pola.WyczyscWybrane();
            pola.WybierzTakiePole(uzytaKolumna, true);
            wiersz->UstawWidocznoscKontrolek(false);
            fokus = wiersz;
        }
    }
    if (!uzytyTekst.isEmpty()) {
        if (cel == nullptr) {
            if (TFmQORFiltrKontekstowy* wiersz = okno.UtworzWierszFiltra(nullptr)) {
                wiersz->Filtr().Rodzaj = 0;
                wiersz->UstawWidocznoscKontrolek(false);
                fokus = wiersz;
            }
        }
        if (fokus != nullptr) {
            // The text goes into the row's filter, so it reaches the list only through OK. The
            // marker lets the user go on typing after it instead of overwriting a selection.
            fokus->Filtr().FiltrowanieTekstu.SetSekwencja(uzytyTekst);
            if (qobject_cast<QLineEdit*>(fokus->PodajPierwszaKontrolke()) != nullptr)
                okno.ZnacznikKursora = fokus->PodajPierwszaKontrolke();
        }
    }
    // No row was focused so far, as when no filter holds a condition: the dialog then opens with a
    // row for the first empty filter, or with a new one when pierwszyPusty is null.
    if (fokus == nullptr)
        fokus = okno.UtworzWierszFiltra(pierwszyPusty);
    if (fokus != nullptr)
        okno.PokazKontrolke(fokus->PodajPierwszaKontrolke());
    okno.resize(std::max(okno.width(), 600), okno.height());
    okno.UlozFiltry(true);
    const bool ok = okno.ShowModal() == 1;
    // The placement is stored whatever the answer was.
    okno.ZapiszUstawienia(klucz);
    if (ok) {
        // From here on cel and pierwszyPusty must not be used, as the filters they point to are
        // being dropped. The rows are still there, since okno lives until the method ends. When no
        // row holds a condition, the list is left without filters and the result is still true.
        Filtr::WyczyscFiltry(lista.FiltryKontekstowe);
        for (TFmQORFiltrKontekstowy* wiersz : okno.Wiersze())
            if (wiersz->Filtr().CzyJestCos())
                Filtr::DodajFiltr(lista.FiltryKontekstowe, *lista.PolaTekstowe, *lista.PolaLiczbowe, wiersz->Filtr());
    }
    return ok;
}
