/*
 * Lets the user edit a list's filters on a working set, FRobocze, which WczytajFiltry fills from
 * the list's settings and UstawDomyslneFiltry from the available filters in FDostepne.
 * ZastosujFiltry, run on OK, copies the working set back. FPanele maps each working filter to its
 * panel, and UlozPanele creates missing panels, stacks them in filter order and rebuilds the tab
 * order, so it has to run after filters are added, removed or moved. Panels refer to their filters
 * and are keyed by their addresses, so they go before the filters do.
 */
#include "lists/ui/FmQORWykLadWTleFiltry.h"

#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/QORWykLadWTle_Filtr.h"
#include "lists/QORWykLadWTle_FiltrKontekstowy.h"
#include "lists/QORWykLadWTle_FiltrWyborZListy.h"
#include "lists/QORWykLadWTle_FiltrZPrzyciskiem.h"
#include "lists/QORWykLadWTle_FiltrZakres.h"
#include "lists/ui/FmQORWykLadWTleFiltr.h"
#include "lists/ui/FmQORWykLadWTleFiltrKontekstowy.h"
#include "lists/ui/FmQORWykLadWTleFiltrWyborZListy.h"
#include "lists/ui/FmQORWykLadWTleFiltrZPrzyciskiem.h"
#include "lists/ui/FmQORWykLadWTleFiltrZPrzyciskiemPodwojny.h"
#include "lists/ui/FmQORWykLadWTleFiltrZakres.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MacShiftColor.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

// The casts are tried in order and the first match wins, so a filter class derived from another
// one tested here has to be tested before its base.
std::unique_ptr<TFmQORWykLadWTleFiltr> UtworzPanelFiltra(TQORWykLadWTle_Filtr& filtr,
                                                         TFmQORWykLadWTleFiltry& menedzer)
{
    if (auto* f = dynamic_cast<TQORWykLadWTle_FiltrKontekstowy*>(&filtr))
        return std::make_unique<TFmQORWykLadWTleFiltrKontekstowy>(menedzer, *f);
    if (auto* f = dynamic_cast<TQORWykLadWTle_FiltrZakres*>(&filtr))
        return std::make_unique<TFmQORWykLadWTleFiltrZakres>(menedzer, *f);
    if (auto* f = dynamic_cast<TQORWykLadWTle_FiltrZPrzyciskiem*>(&filtr)) {
        // Two fields need the two-row panel; any other count gets the single row.
        if (f->PodajLiczbePol() == 2)
            return std::make_unique<TFmQORWykLadWTleFiltrZPrzyciskiemPodwojny>(menedzer, *f);
        return std::make_unique<TFmQORWykLadWTleFiltrZPrzyciskiem>(menedzer, *f);
    }
    if (auto* f = dynamic_cast<TQORWykLadWTle_FiltrWyborZListy*>(&filtr))
        return std::make_unique<TFmQORWykLadWTleFiltrWyborZListy>(menedzer, *f);
    // A filter of another kind still takes its place, its shortcut and its buttons.
    return std::make_unique<TFmQORWykLadWTleFiltr>(menedzer, filtr);
}

TFmQORWykLadWTleFiltry::TFmQORWykLadWTleFiltry(QWidget* owner, int indeksFokusu, int dodatkowy,
                                               TQORWykLadWTle_Abstrakcyjny& lista)
    : TFmQORWDDlgBase(owner), FLista(lista), FIndeksFokusu(indeksFokusu), FDodatkowy(dodatkowy)
{
    setObjectName(QStringLiteral("FmQORWykLadWTleFiltry"));
    setWindowTitle(QStringLiteral("Filtry"));
    resize(624, 211 + StatBar->sizeHint().height());
    setMinimumSize(640, 250);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    SBox = new QScrollArea(PodajObszar());
    SBox->setObjectName(QStringLiteral("SBox"));
    SBox->setFrameShape(QFrame::NoFrame);
    SBox->setWidget(new QWidget);
    SBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    uklad->addWidget(SBox);
    // The panels follow the scroll box's own size, which the dialog's layout sets after the dialog's resize.
    SBox->viewport()->installEventFilter(this);

    StatBar->AddButton(QStringLiteral("OK"), QStringLiteral("Zastosuj"), QKeySequence(Qt::Key_F2));
    StatBar->AddButton(QStringLiteral("Anuluj"), QStringLiteral("Rezygnacja"), QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(QStringLiteral("DodajFiltr"), QStringLiteral("Dodaj filtr"),
                       QKeySequence(Qt::CTRL | Qt::Key_Insert));
    StatBar->AddButton(QStringLiteral("FiltrWGore"), QStringLiteral("FiltrWGore"),
                       QKeySequence(Qt::CTRL | Qt::Key_Up), false);
    StatBar->AddButton(QStringLiteral("FiltrWDol"), QStringLiteral("FiltrWDol"),
                       QKeySequence(Qt::CTRL | Qt::Key_Down), false);
    StatBar->AddButton(QStringLiteral("UsunFiltr"), QStringLiteral("UsunFiltr"),
                       QKeySequence(Qt::CTRL | Qt::Key_Delete), false);
    StatBar->AddButton(QStringLiteral("PrzywrocDomyslne"), QStringLiteral("Przywróć domyślne"),
                       QKeySequence(Qt::CTRL | Qt::Key_F3));

    // FDostepne is filled once and then serves as the pattern for the defaults, the menu of
    // addable filters and each added copy.
    FLista.PodajSkroty(FSkroty);
    FLista.UtworzFiltry(FDostepne);
}

TFmQORWykLadWTleFiltry::~TFmQORWykLadWTleFiltry()
{
    UsunPanele();
}

// The panels leave the map before they go: a panel's deletion may move the focus, and the focus handler
// asks the map for the panels, which must then hold only those that stay.
void TFmQORWykLadWTleFiltry::UsunPanele()
{
    auto panele = std::exchange(FPanele, {});
    panele.clear();
}

void TFmQORWykLadWTleFiltry::UsunPanel(const TQORWykLadWTle_Filtr* filtr)
{
    // extract takes the entry out of the map first; the panel is deleted with the local handle at
    // the end of the method, when the map no longer lists it.
    auto panel = FPanele.extract(filtr);
}

void TFmQORWykLadWTleFiltry::Przygotuj()
{
    for (int i = 0; i < FRobocze.PodajLiczbe(); ++i)
        FRobocze.Podaj(i)->Przygotuj(FLista);
}

void TFmQORWykLadWTleFiltry::WczytajFiltry()
{
    // The map's keys are filter addresses. If panels stayed while the filters went, a new filter
    // created at an old address could be given a stale panel.
    UsunPanele();
    FRobocze.UsunWszystkie();
    std::vector<int> rodzaje;
    for (int i = 0; i < FDostepne.PodajLiczbe(); ++i)
        rodzaje.push_back(FDostepne.Podaj(i)->PodajIdentyfikator());
    SynchronizujFiltry(FRobocze, FLista.PodajUstawienia().PodajFiltry(), true, false, &rodzaje);
    Przygotuj();
}

void TFmQORWykLadWTleFiltry::UstawDomyslneFiltry()
{
    UsunPanele();
    FRobocze.UsunWszystkie();
    // Only the working set is replaced here; the list's own filters stay as they are until OK.
    SynchronizujFiltry(FRobocze, FDostepne, true, true, nullptr);
    Przygotuj();
}

void TFmQORWykLadWTleFiltry::ZastosujFiltry()
{
    SynchronizujFiltry(FLista.PodajUstawienia().PodajFiltry(), FRobocze, true, false, nullptr);
}

TFmQORWykLadWTleFiltr* TFmQORWykLadWTleFiltry::PodajPanel(int indeks) const
{
    // The result is null for an index out of range and also for a filter that has no panel yet, as
    // between WczytajFiltry and UlozPanele.
    if (indeks < 0 || indeks >= FRobocze.PodajLiczbe())
        return nullptr;
    const auto it = FPanele.find(FRobocze.Podaj(indeks));
    return it == FPanele.end() ? nullptr : it->second.get();
}

int TFmQORWykLadWTleFiltry::PodajIndeksPanelu(const TFmQORWykLadWTleFiltr* panel) const
{
    for (int i = 0; i < FRobocze.PodajLiczbe(); ++i)
        if (PodajPanel(i) == panel)
            return i;
    return -1;
}

int TFmQORWykLadWTleFiltry::PodajAktywnyFiltr()
{
    for (int i = 0; i < FRobocze.PodajLiczbe(); ++i)
        if (TFmQORWykLadWTleFiltr* p = PodajPanel(i); p && p->CzyMaFokus())
            return i;
    return -1;
}

void TFmQORWykLadWTleFiltry::UlozPanele(bool poZmianie)
{
    QWidget* obszar = SBox->widget();
    const int szerokosc = SBox->viewport()->width();
    const int wysokosc = SBox->viewport()->height();
    // The dialog's resize, the viewport's resize and the first showing can all ask for a layout;
    // with poZmianie set, a request that finds the viewport's size unchanged is dropped.
    if (poZmianie && szerokosc == FSzerokosc && wysokosc == FWysokosc)
        return;
    FSzerokosc = szerokosc;
    FWysokosc = wysokosc;
    // Read before the panels are hidden below, because hiding a focused control makes it lose the
    // focus; PokazFiltr gives it back at the end.
    const int aktywny = PodajAktywnyFiltr();
    int d = 0;
    int r = 0;
    for (int i = 0; i < FRobocze.PodajLiczbe(); ++i) {
        TQORWykLadWTle_Filtr* f = FRobocze.Podaj(i);
        // For a filter without a panel operator[] adds an empty entry, and the reference lets the
        // branch below fill it in place.
        auto& panel = FPanele[f];
        if (!panel) {
            panel = UtworzPanelFiltra(*f, *this);
            panel->hide();
            panel->setParent(obszar);
            // Qt::Widget clears the window flags, so the panel sits inside the scrolled area and
            // is no window of its own.
            panel->setWindowFlags(Qt::Widget);
            // The shortcuts go in before PokazOpis, which in the derived panels ends by setting
            // the controls from the filter; a shortcut can be selected only in a filled combo.
            panel->WypelnijSkroty(FSkroty);
            panel->PokazOpis();
        } else {
            panel->hide();
        }
        // The widest description sets the column for the whole window, so the values line up
        // across the panels.
        d = std::max(d, panel->PodajSzerokoscOpisu());
        if (r == 0 && panel->PanDodatki->width() > 0)
            r = panel->PanDodatki->width();
    }
    const int l = szerokosc - qApp->style()->pixelMetric(QStyle::PM_ScrollBarExtent) -
                  TQORBazaDanych::SkalujOdleglosc(5) - r;
    const int g = TQORBazaDanych::SkalujOdleglosc(120);
    const int h = TQORBazaDanych::SkalujOdleglosc(1200);
    int w = 0;
    // With g = 120 and h = 1200, l = 500 and d = 150 give w = 350. At l = 200 the description is
    // cut to d = 80 to keep w = 120, at l = 100 it gets no room and w = 100, and at l = 2000 w
    // stops at 1200.
    if (l <= 0) {
        d = 0;
    } else if (l <= g) {
        d = 0;
        w = l;
    } else if (d + g >= l) {
        d = l - g;
        w = g;
    } else {
        w = std::min(l - d, h);
    }
    int gora = 0;
    for (int i = 0; i < FRobocze.PodajLiczbe(); ++i) {
        // Not null here: the first loop has given each working filter a panel.
        TFmQORWykLadWTleFiltr* p = PodajPanel(i);
        p->setGeometry(0, gora, std::max(l, 0) + r, p->height());
        p->UlozKontrolki(d, w);
        p->show();
        gora += p->height();
    }
    UstawKolejnoscTab();
    obszar->resize(szerokosc, std::max(gora, 1));
    // With bezPorownania set the focus is placed even though the index has not changed. If no
    // panel had it, aktywny is -1 and the first filter gets it.
    PokazFiltr(aktywny, false, true, 0);
    UstawStanKontrolek();
}

void TFmQORWykLadWTleFiltry::UstawKolejnoscTab()
{
    // Tab walks the panels in the filters' order, also after a filter was moved. The panels take no focus
    // themselves, so their controls are chained, each panel's in its own order.
    const int n = FRobocze.PodajLiczbe();
    // The controls are collected first and linked afterwards, since setTabOrder changes the very
    // chain that the loop below walks.
    std::vector<std::vector<QWidget*>> kontrolki(n);
    QWidget* k = this;
    // The focus chain is a ring, so the walk ends when it comes back to the dialog itself.
    do {
        k = k->nextInFocusChain();
        if (!(k->focusPolicy() & Qt::TabFocus))
            continue;
        for (int i = 0; i < n; ++i)
            if (TFmQORWykLadWTleFiltr* p = PodajPanel(i); p && p->isAncestorOf(k)) {
                kontrolki[i].push_back(k);
                break;
            }
    } while (k != this);
    QWidget* poprzednia = nullptr;
    for (const auto& panelu : kontrolki)
        for (QWidget* kontrolka : panelu) {
            // Each control is linked to the one before it, across panels too: with a1, a2 in the
            // first panel and b1 in the second the links are a1-a2 and a2-b1.
            if (poprzednia)
                QWidget::setTabOrder(poprzednia, kontrolka);
            poprzednia = kontrolka;
        }
}

void TFmQORWykLadWTleFiltry::PokazFiltr(int indeks, bool otworz, bool bezPorownania, int dodatkowy)
{
    const int n = FRobocze.PodajLiczbe();
    // Returning here also keeps clamp below from getting an upper limit of -1, which is not
    // allowed.
    if (n == 0)
        return;
    int biezacy = -1;
    if (!bezPorownania) {
        biezacy = PodajAktywnyFiltr();
        // An index out of range means the active filter; if there is none either, clamp turns -1
        // into 0.
        if (indeks < 0 || indeks >= n)
            indeks = biezacy;
    }
    indeks = std::clamp(indeks, 0, n - 1);
    if (TFmQORWykLadWTleFiltr* p = PodajPanel(indeks)) {
        SBox->ensureWidgetVisible(p, 0, 0);
        // A panel that already has the focus is left alone unless it is to be opened. Going from
        // filter 2 to 1 passes zGory as false, so the panel is entered from its lower end; going
        // from 1 to 2 enters it from the top.
        if (otworz || indeks != biezacy)
            p->UstawFokus(indeks >= biezacy, otworz, dodatkowy);
    }
}

bool TFmQORWykLadWTleFiltry::UsunFiltr(int indeks)
{
    if (indeks < 0 || indeks >= FRobocze.PodajLiczbe())
        return false;
    TQORWykLadWTle_Filtr* f = FRobocze.Podaj(indeks);
    if (!f->CzyMoznaUsunac()) {
        TxTools::MsgBox(QStringLiteral("Filtr \"") + f->PodajNazwe() +
                            QStringLiteral("\" powinien pozostać w oknie wykazu."),
                        QStringLiteral("Nie można usunąć stałego filtra"), TxTools::mbIconInformation);
        return false;
    }
    // The focus moves to a neighbour before the panel goes, to the next one or, for the last
    // filter, the previous one. UlozPanele then finds it by panel: removing filter 1 of 0..2
    // focuses filter 2, which becomes filter 1.
    if (indeks + 1 < FRobocze.PodajLiczbe())
        PokazFiltr(indeks + 1, false, false, 0);
    else if (indeks > 0)
        PokazFiltr(indeks - 1, false, false, 0);
    if (TFmQORWykLadWTleFiltr* p = PodajPanel(indeks))
        p->hide();
    // The panel goes first, while the filter it refers to, whose address is its key, still exists.
    UsunPanel(f);
    FRobocze.Usun(indeks);
    UlozPanele();
    return true;
}

bool TFmQORWykLadWTleFiltry::PrzesunFiltr(int indeks, bool wDol)
{
    if (indeks < 0 || indeks >= FRobocze.PodajLiczbe())
        return false;
    // Focusing the panel first lets UlozPanele find it at its new place and keep it in view after
    // the move.
    PokazFiltr(indeks, false, false, 0);
    if (!FRobocze.Przesun(indeks, wDol))
        return false;
    UlozPanele();
    return true;
}

// Returns the new filter's index, or -1 when the kind is not available, may not be repeated, or
// the user declines a repeat.
int TFmQORWykLadWTleFiltry::DodajFiltr(int rodzaj)
{
    const int dostepny = FDostepne.ZnajdzRodzaj(rodzaj);
    if (dostepny < 0)
        return -1;
    const TQORWykLadWTle_Filtr& wzor = *FDostepne.Podaj(dostepny);
    if (FRobocze.ZnajdzRodzaj(rodzaj) >= 0) {
        // Only a filter whose CzyTekstowy() is true may occur more than once, and then after a
        // question whose default answer is the second button, No.
        if (!wzor.CzyTekstowy())
            return -1;
        if (TxTools::MsgBox(QStringLiteral("Już jest przynajmniej jeden filtr \"") + wzor.PodajNazwe() +
                                QStringLiteral("\"\r\nCzy na pewno jest potrzebny jeszcze jeden?"),
                            QStringLiteral("Kolejny filtr tego samego typu"),
                            TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) !=
            TxTools::idYes)
            return -1;
    }
    const int indeks = FRobocze.DodajKopie(wzor);
    TQORWykLadWTle_Filtr* nowy = FRobocze.Podaj(indeks);
    nowy->PrzejmijWartosc(wzor);
    OdczytajFiltry(FRobocze, FDostepne, FLista.PodajKluczRejestru(), indeks);
    // The filter is prepared before UlozPanele, which creates its panel and reads the filter's
    // label, buttons and values.
    nowy->Przygotuj(FLista);
    UlozPanele();
    return indeks;
}

int TFmQORWykLadWTleFiltry::UtworzMenuFiltrow()
{
    if (!MenuFiltrow) {
        MenuFiltrow = new QMenu(this);
        MenuFiltrow->setObjectName(QStringLiteral("MenuFiltrow"));
        // Drawn as part of the status bar it drops from: its font and colour, the hot item shifted a step.
        MenuFiltrow->setFont(StatBar->font());
        const QColor tlo = StatBar->palette().color(QPalette::Button);
        MenuFiltrow->setStyleSheet(
            QStringLiteral("QMenu { background: %1; color: %2; } QMenu::item { padding: 2px 5px 2px 3px; } "
                           "QMenu::item:selected { background: %3; color: %2; }")
                .arg(tlo.name(), StatBar->palette().color(QPalette::ButtonText).name(),
                     MacShiftColor(tlo, StatBar->palette().color(QPalette::Highlight), 20).name()));
    }
    // The menu object is kept, but its items are built anew each time because they depend on which
    // filters are in the window now. clear() also deletes the old actions, and their connections
    // go with them.
    MenuFiltrow->clear();
    for (int i = 0; i < FDostepne.PodajLiczbe(); ++i) {
        const TQORWykLadWTle_Filtr* f = FDostepne.Podaj(i);
        const int rodzaj = f->PodajIdentyfikator();
        // The same rule as in DodajFiltr, so the menu does not offer a kind that would be turned
        // down without a question.
        if (!f->CzyTekstowy() && FRobocze.ZnajdzRodzaj(rodzaj) >= 0)
            continue;
        QAction* a = MenuFiltrow->addAction(f->PodajNazwe());
        a->setObjectName(QStringLiteral("MIFiltr%1").arg(rodzaj));
        connect(a, &QAction::triggered, this, [this, rodzaj] {
            // An exception must not leave a slot called by Qt's event loop, so it is caught here
            // and shown.
            try {
                const int indeks = DodajFiltr(rodzaj);
                if (indeks >= 0)
                    PokazFiltr(indeks, true, false, 0);
            } catch (const std::exception& blad) {
                PokazBlad(blad);
            }
        });
    }
    return int(MenuFiltrow->actions().size());
}

void TFmQORWykLadWTleFiltry::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
    const int f = PodajAktywnyFiltr();
    const int n = FRobocze.PodajLiczbe();
    for (int i = 0; i < n; ++i) {
        TFmQORWykLadWTleFiltr* p = PodajPanel(i);
        if (!p)
            continue;
        // Only the active panel shows its move and remove buttons. The first filter cannot go up
        // nor the last one down; with a single filter both arrows and their shortcut label are
        // disabled.
        p->PanStrzalki->setVisible(i == f);
        if (i == f) {
            p->SbWyzej->setEnabled(i > 0);
            p->SbNizej->setEnabled(i < n - 1);
            p->LblSkrotStrzalek->setEnabled(i > 0 || i < n - 1);
            p->SbUsunFiltr->setEnabled(true);
            p->LblSkrotUsunFiltr->setEnabled(true);
        }
    }
}

bool TFmQORWykLadWTleFiltry::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                            bool akcjaDozwolona)
{
    auto jest = [przycisk](const char* nazwa) { return przycisk->HasName(QString::fromLatin1(nazwa)); };
    if (jest("OK") || jest("Anuluj") || jest("FiltrWGore") || jest("FiltrWDol") || jest("UsunFiltr") ||
        jest("DodajFiltr") || jest("PrzywrocDomyslne")) {
        // Returning true marks the button as handled, so a press that is not allowed now does
        // nothing and does not reach the base class either.
        if (!akcjaDozwolona)
            return true;
    }
    if (jest("OK")) {
        // The controls' contents must reach the working filters before these are copied to the
        // list, or a value still in an editor would be left out.
        AkceptujWszystkieKontrolki();
        ZastosujFiltry();
        UstawWynikModalny(1);
        return true;
    }
    if (jest("Anuluj")) {
        UstawWynikModalny(2);
        return true;
    }
    const int i = PodajAktywnyFiltr();
    const int n = FRobocze.PodajLiczbe();
    if (jest("FiltrWGore")) {
        // The shortcut presses the active panel's own button. i > 0 rules out both the first
        // filter and -1, when no panel has the focus.
        if (i > 0)
            KliknijPrzycisk(PodajPanel(i)->SbWyzej);
        return true;
    }
    if (jest("FiltrWDol")) {
        if (i >= 0 && i < n - 1)
            KliknijPrzycisk(PodajPanel(i)->SbNizej);
        return true;
    }
    if (jest("UsunFiltr")) {
        if (i >= 0)
            KliknijPrzycisk(PodajPanel(i)->SbUsunFiltr);
        return true;
    }
    if (jest("DodajFiltr")) {
        // An empty menu is not opened; the user gets a message in its place.
        if (UtworzMenuFiltrow() == 0)
            TxTools::MsgBox(QStringLiteral("Wszystkie dostępne filtry są już na liście"),
                            QStringLiteral("Brak dostępnych filtrów"), TxTools::mbIconInformation);
        else
            przycisk->DoPopupMenu(MenuFiltrow);
        return true;
    }
    if (jest("PrzywrocDomyslne")) {
        if (TxTools::MsgBox(QStringLiteral("Czy na pewno przywrócić domyślne ustawienia filtrów?"),
                            QStringLiteral("Przywracanie ustawień domyślnych"),
                            TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) ==
            TxTools::idYes) {
            UstawDomyslneFiltry();
            // UstawDomyslneFiltry has removed the panels, so they are created again before the
            // controls are refreshed.
            UlozPanele();
            DostosujWszystkieKontrolki();
        }
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQORWykLadWTleFiltry::showEvent(QShowEvent* zdarzenie)
{
    TFmQORWDDlgBase::showEvent(zdarzenie);
    // A window can be shown more than once, for instance after being minimised; the focus is set
    // only the first time.
    if (!FPierwszePokazanie)
        return;
    FPierwszePokazanie = false;
    UlozPanele(true);
    // The focus goes to the caller's filter once the dialog is on screen.
    QTimer::singleShot(0, this, [this] { UstawPierwszyFokus(); });
}

void TFmQORWykLadWTleFiltry::UstawPierwszyFokus()
{
    // A negative FIndeksFokusu focuses the first filter without opening it; an index from the
    // caller also opens that filter.
    PokazFiltr(FIndeksFokusu, FIndeksFokusu >= 0, true, FDodatkowy);
}

void TFmQORWykLadWTleFiltry::resizeEvent(QResizeEvent* zdarzenie)
{
    TFmQORWDDlgBase::resizeEvent(zdarzenie);
    if (!CzyTrwaSkalowanie())
        UlozPanele(true);
}

bool TFmQORWykLadWTleFiltry::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (SBox && obiekt == SBox->viewport() && zdarzenie->type() == QEvent::Resize && !CzyTrwaSkalowanie())
        UlozPanele(true);
    return TFmQORWDDlgBase::eventFilter(obiekt, zdarzenie);
}

bool PokazOknoFiltrow(TQORWykLadWTle_Abstrakcyjny& lista, int indeksFokusu, int dodatkowy)
{
    TFmQORWykLadWTleFiltry okno(nullptr, indeksFokusu, dodatkowy, lista);
    const QString klucz = QStringLiteral("WykLadWTle\\Filtry");
    okno.WczytajUstawienia(klucz);
    okno.WczytajFiltry();
    okno.UlozPanele();
    // Runs after UlozPanele, because the panels do not exist before it.
    okno.DostosujWszystkieKontrolki();
    // OK ends the dialog with 1 and Anuluj with 2. The window's own settings are saved in both
    // cases; the result tells the caller whether the list's filters were replaced.
    const bool ok = okno.ShowModal() == 1;
    okno.ZapiszUstawienia(klucz);
    return ok;
}
