/*
 * Runs a modal window whose commands and field moves arrive through one status-button bar. The
 * constructor wires bar clicks to StatBarButtonClick, which looks at the focused control, decides
 * whether arrows, Enter and commands are open to it, and then moves the focus, confirms the field
 * or hands the button to ObsluzPrzycisk. Closing ends in UstawWynikModalny, which stores the code
 * in FWynikModalny and asks CloseQuery before QDialog::done. ShowModal clears that code, runs the
 * event loop between the log-out service's show and hide calls, and returns the code.
 */
#include "framework/ui/FmQORWDDlgBase.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MAdvFilterPanel.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/DmQORDBGraphEnvResources.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWindow>

namespace FmQORWDDlgBase_detail
{

// A memo as the dialog sees it: its text, caret, selection and whether it takes Return itself.
struct TMemo {
    QString Tekst;
    // The start of the selection, or the caret itself when nothing is selected; it is compared
    // with indexes into Tekst.
    int Kursor = 0;
    bool Zaznaczenie = false;
    bool BierzeEnter = true;
};

std::optional<TMemo> Memo(QWidget* kontrolka)
{
    // The two Qt editors share no text interface, so each is cast in turn. A null control fails
    // both casts and gives nullopt.
    if (auto* p = qobject_cast<QPlainTextEdit*>(kontrolka))
        return TMemo{p->toPlainText(), p->textCursor().selectionStart(), p->textCursor().hasSelection(),
                     !p->isReadOnly()};
    if (auto* t = qobject_cast<QTextEdit*>(kontrolka))
        return TMemo{t->toPlainText(), t->textCursor().selectionStart(), t->textCursor().hasSelection(),
                     !t->isReadOnly()};
    return std::nullopt;
}

// The grid whose cell editor the control is (or lies in); none for any other control.
QAbstractItemView* SiatkaEdytora(QWidget* kontrolka)
{
    // The walk starts at the parent, so a grid that has the focus itself does not count as its own
    // cell editor.
    for (QWidget* w = kontrolka != nullptr ? kontrolka->parentWidget() : nullptr; w != nullptr;
         w = w->parentWidget())
        if (auto* siatka = qobject_cast<QAbstractItemView*>(w))
            return siatka;
    return nullptr;
}

bool CzyZnakKoncaLinii(QChar znak)
{
    return znak == u'\r' || znak == u'\n' || znak == QChar::ParagraphSeparator;
}

// The window's answers to the log-out service, each asked while the window may already be gone.
TDmQORDBGraphEnvResources::TOknoModalne OdpowiedziDlaWylogowania(TFmQORWDDlgBase* dialog)
{
    // The callbacks may run after the window is destroyed; QPointer then turns null and they
    // answer false or do nothing.
    const QPointer<TFmQORWDDlgBase> okno(dialog);
    TDmQORDBGraphEnvResources::TOknoModalne odpowiedzi;
    odpowiedzi.MoznaZamknac = [okno](bool& mozna) { mozna = okno && okno->CzyZamykacPrzyWylogowaniu(); };
    odpowiedzi.ZamknijTeraz = [okno](bool& zamknieto) {
        // AnulujPrzyWylogowaniu acts, so it must come last: a window that is gone or refuses stops
        // the chain before it.
        zamknieto = okno && okno->CzyZamykacPrzyWylogowaniu() && okno->AnulujPrzyWylogowaniu();
    };
    odpowiedzi.GdzieJest = [okno](bool& aktywne, bool& naWierzchu) {
        aktywne = okno && QApplication::activeWindow() == okno;
        naWierzchu = aktywne;
        // Without a native window there is no handle to compare, so the answer stays the same as
        // for being active.
        if (!okno || !okno->testAttribute(Qt::WA_WState_Created))
            return;
        // In front when the window with the keyboard is this one or one it belongs to.
        naWierzchu = false;
        // Transient parents are followed too, so a dialog opened from this window still counts as
        // this window being in front.
        for (QWindow* w = QGuiApplication::focusWindow(); w != nullptr && !naWierzchu;
             w = w->parent(QWindow::IncludeTransients))
            naWierzchu = w == okno->windowHandle();
    };
    odpowiedzi.NaWierzch = [okno] {
        if (okno && QApplication::activeWindow() == okno && okno->testAttribute(Qt::WA_WState_Created) &&
            okno->isVisible() && okno->isEnabled()) {
            okno->raise();
            okno->activateWindow();
        }
    };
    return odpowiedzi;
}

} // namespace FmQORWDDlgBase_detail

TFmQORWDDlgBase::TFmQORWDDlgBase(QWidget* owner) : TFmQORWDBase(owner)
{
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    FObszar = new QWidget(this);
    FObszar->setObjectName(QStringLiteral("Obszar"));
    uklad->addWidget(FObszar, 1);
    StatBar = new TMStatusButtonBar(this);
    uklad->addWidget(StatBar);
    StatBar->SetOnButtonClick(
        [this](TMStatusButton* przycisk, bool& handled) { StatBarButtonClick(przycisk, handled); });

    // Both arrays run parallel to PrzyciskiPol: a name added there needs a text and a shortcut
    // here, or the loop reads past their ends.
    const QString teksty[] = {QStringLiteral("Poprz. pole"), QStringLiteral("Nast. pole"),
                              QStringLiteral("Zatw. pole"), QStringLiteral("Zatw. pole")};
    const QKeySequence skroty[] = {QKeySequence(Qt::Key_Up), QKeySequence(Qt::Key_Down),
                                   QKeySequence(Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Return)};
    for (int i = 0; i < PrzyciskiPol().size(); ++i)
        StatBar->AddButton(PrzyciskiPol().at(i), teksty[i], skroty[i], false);
    PrzetlumaczPrzyciski(QStringLiteral("QorWyDok_FQorWDDg"), PrzyciskiPol());
}

TFmQORWDDlgBase::~TFmQORWDDlgBase() = default;

const QStringList& TFmQORWDDlgBase::PrzyciskiPol()
{
    static const QStringList nazwy = {QStringLiteral("PrevCtrl"), QStringLiteral("NextCtrl"),
                                      QStringLiteral("Enter"), QStringLiteral("CtrlEnter")};
    return nazwy;
}

void TFmQORWDDlgBase::PrzetlumaczPrzyciski(const QString& sekcja, const QStringList& nazwy)
{
    for (int i = 0; i < nazwy.size(); ++i) {
        // ButtonByName gives a reference, so the named button must have been added before its text
        // is translated.
        TMStatusButton& przycisk = StatBar->ButtonByName(nazwy.at(i));
        przycisk.SetText(TMLgTools::GetString(
            sekcja, QStringLiteral("StatBarButtons1Text_%1").arg(i + 1, 5, 10, QLatin1Char('0')),
            przycisk.GetText()));
    }
}

void TFmQORWDDlgBase::PrzetlumaczPrzyciski(const QString& sekcja,
                                          std::initializer_list<std::pair<const char*, const char*>> idy)
{
    for (const auto& [nazwa, id] : idy) {
        TMStatusButton& przycisk = StatBar->ButtonByName(QString::fromLatin1(nazwa));
        przycisk.SetText(TMLgTools::GetString(sekcja, QString::fromLatin1(id), przycisk.GetText()));
    }
}

void TFmQORWDDlgBase::PrzetlumaczPrzyciskiWgNazw(const QString& sekcja, const QStringList& nazwy)
{
    for (const QString& nazwa : nazwy) {
        TMStatusButton& przycisk = StatBar->ButtonByName(nazwa);
        // The cut can make ids meet: "Szczegoly" gives "StatBarButtonsSzczegolText", while
        // "Kontekst" and "KontekstKol" both give "StatBarButtonsKontekstText".
        przycisk.SetText(TMLgTools::GetString(
            sekcja, QStringLiteral("StatBarButtons%1Text").arg(nazwa.left(8)), przycisk.GetText()));
    }
}

std::optional<bool> TFmQORWDDlgBase::ObsluzOKIAnuluj(TMStatusButton* przycisk, bool akcjaDozwolona)
{
    const bool ok = przycisk->HasName(QStringLiteral("OK"));
    if (!ok && !przycisk->HasName(QStringLiteral("Anuluj")))
        return std::nullopt;
    // False means a known button that may not act now, which callers can tell from the nullopt of
    // a foreign button.
    if (!akcjaDozwolona)
        return false;
    // Values still being edited are taken before the window closes. If that throws, the result is
    // not set and the window stays open.
    if (ok)
        AkceptujWszystkieKontrolki();
    UstawWynikModalny(ok ? 1 : 2);
    return true;
}

bool TFmQORWDDlgBase::AnulujPrzyWylogowaniu()
{
    UstawWynikModalny(2);
    return true;
}

bool TFmQORWDDlgBase::CzyMoznaKontynuowac()
{
    return !TDmQORDBGraphEnvResources::AutoLogoutInProgress();
}

void TFmQORWDDlgBase::UstawStanKontrolek()
{
    StatBar->BeginUpdate();
    try {
        // The move buttons are reset to enabled but hidden before ModyfikujPrzyciski, so whatever
        // that hook decides is the last word.
        for (const QString& nazwa : PrzyciskiPol())
            if (TMStatusButton* przycisk = StatBar->FindButton(nazwa)) {
                przycisk->SetEnabled(true);
                przycisk->SetVisible(false);
            }
        ModyfikujPrzyciski(StatBar);
    } catch (...) {
        // BeginUpdate needs its EndUpdate on the failing path too, or the bar would be left in the
        // middle of an update.
        StatBar->EndUpdate();
        throw;
    }
    StatBar->EndUpdate();
}

bool TFmQORWDDlgBase::CzyKontrolkaMaKlawiature(QWidget* kontrolka) const
{
    // An open drop-down list or calendar works with the keys itself; while it is closed the
    // control counts as an ordinary field.
    if (auto* c = qobject_cast<QComboBox*>(kontrolka))
        return c->view() != nullptr && c->view()->isVisible();
    if (auto* d = qobject_cast<QDateTimeEdit*>(kontrolka))
        return d->calendarPopup() && d->calendarWidget() != nullptr && d->calendarWidget()->isVisible();
    return false;
}

void TFmQORWDDlgBase::StatBarButtonClick(TMStatusButton* przycisk, bool& handled)
{
    handled = false;
    try {
        // The flags open field moves, Enter and the window's commands. The branches below close
        // those that the focused control needs for itself; leaving with handled still false lets
        // the key go on to that control.
        bool nawigacja = true;
        bool enter = true;
        bool ogolnieDozwolone = true;
        bool akcjaDozwolona = true;
        QWidget* aktywna = PodajAktywnaKontrolke();
        const bool naprzod = przycisk->HasName(QStringLiteral("NextCtrl"));
        const bool ruchPola = naprzod || przycisk->HasName(QStringLiteral("PrevCtrl"));
        std::optional<FmQORWDDlgBase_detail::TMemo> memo = FmQORWDDlgBase_detail::Memo(aktywna);

        if (aktywna == nullptr) {
            // Nothing has the focus: every command and move is open.
        } else if (CzyKontrolkaMaKlawiature(aktywna)) {
            nawigacja = enter = ogolnieDozwolone = akcjaDozwolona = false;
        } else if (qobject_cast<QTreeView*>(aktywna) != nullptr) {
            // A tree view is also a QAbstractItemView, so this test must stand before the grid
            // branch, whose first and last row rule would otherwise apply to it.
            nawigacja = false;
        } else if (qobject_cast<QDateTimeEdit*>(aktywna) != nullptr) {
            // A date picker acts out the arrows itself: they step the part of the date under the caret.
            nawigacja = false;
        } else if (FmQORWDDlgBase_detail::SiatkaEdytora(aktywna) != nullptr) {
            // A cell being edited keeps the keys of the window's commands.
            nawigacja = false;
            akcjaDozwolona = false;
        } else if (auto* siatka = qobject_cast<QAbstractItemView*>(aktywna)) {
            // A grid moves between its own rows and lets the focus go only at its first or last row.
            if (ruchPola) {
                const int wiersze =
                    siatka->model() != nullptr ? siatka->model()->rowCount(siatka->rootIndex()) : 0;
                const int wiersz = siatka->currentIndex().row();
                // With 5 rows, Up leaves from row 0 and Down from row 4. Without a current row the
                // index is -1: Up leaves, Down stays. An empty grid or one without a model lets
                // both go.
                nawigacja = wiersze < 1 || (!naprzod && wiersz <= 0) || (naprzod && wiersz >= wiersze - 1);
                if (nawigacja)
                    ObsluzWyjscieZSiatki(nawigacja, siatka, naprzod);
            }
        } else if (memo) {
            // With text selected the arrows stay in the memo. Return is closed to the window only
            // if the memo can be edited; a read-only one lets it through.
            nawigacja = !memo->Zaznaczenie;
            enter = !memo->BierzeEnter;
        } else if (qobject_cast<TMFilterEdit*>(aktywna) != nullptr) {
            // Return in a filter panel's editor ends the edit there.
            enter = false;
        }

        if (ruchPola) {
            if (!nawigacja)
                return;
            // True from ObsluzPrzejscie means the move is already dealt with, so neither the
            // commit nor the focus change below may follow.
            if (aktywna != nullptr && ObsluzPrzejscie(aktywna, naprzod)) {
                handled = true;
                return;
            }
            if (memo) {
                // The caret leaves a memo only from its first line upwards and from its last line downwards.
                const QString& tekst = memo->Tekst;
                // In "ab", line end, "cd" the line end has index 2. With the caret at 1, Down
                // finds 2 >= 1 and stays, while Up finds no line end before 1 and leaves. With the
                // caret at 4 it is the other way round.
                for (int i = 0; i < tekst.size(); ++i)
                    if (FmQORWDDlgBase_detail::CzyZnakKoncaLinii(tekst.at(i)) &&
                        (naprzod ? i >= memo->Kursor : i < memo->Kursor))
                        return;
            }
            // The value is committed before the focus moves; if the commit throws, the focus stays
            // on the field and the error is shown.
            ZatwierdzPrzyPrzejsciu();
            PrzejdzDoKontrolki(naprzod);
            handled = true;
        } else if (przycisk->HasName(QStringLiteral("Enter")) ||
                   przycisk->HasName(QStringLiteral("CtrlEnter"))) {
            if (!enter)
                return;
            handled = true;
            const bool ctrl = przycisk->HasName(QStringLiteral("CtrlEnter"));
            bool przejdzDalej = !ctrl;
            // A cell being typed into stands for its grid: the window's Enter there is the grid's, so that
            // the key goes where the grid's Enter takes it, not out of the grid.
            QWidget* kontrolka = FmQORWDDlgBase_detail::SiatkaEdytora(aktywna);
            // Outside a grid cell the focused control gets the Enter, and the window itself when
            // nothing has the focus.
            if (kontrolka == nullptr)
                kontrolka = aktywna != nullptr ? aktywna : this;
            ObsluzEnter(kontrolka, przejdzDalej, ctrl);
            if (przejdzDalej) {
                ZatwierdzPrzyPrzejsciu();
                PrzejdzDoKontrolki(true);
            }
        } else {
            handled = ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
        }
    } catch (const std::exception& blad) {
        // The key of a failed command is spent: it must not reach the control and fail a second time.
        handled = true;
        PokazBlad(blad);
    }
}

int TFmQORWDDlgBase::ShowModal()
{
    // While a log-out is under way no new window may show; the caller takes it for a cancelled one.
    if (!TDmQORDBGraphEnvResources::WaitForAppRestoreBeforeShowingModalForm(this, {}) ||
        !CzyMoznaKontynuowac())
        return 2;
    if (CzyRejestrowacOknoModalne())
        TDmQORDBGraphEnvResources::OnModalFormShow(this,
                                                   FmQORWDDlgBase_detail::OdpowiedziDlaWylogowania(this));
    // Zero means no result yet; without the reset a second show could return the code of the
    // first.
    FWynikModalny = 0;
    try {
        // Button states are set before exec, so the window first appears with the right commands.
        UstawStanKontrolek();
        exec();
    } catch (...) {
        // The hide call is made on both ways out, and also for a window that
        // CzyRejestrowacOknoModalne kept from registering.
        TDmQORDBGraphEnvResources::OnModalFormHide(this);
        throw;
    }
    TDmQORDBGraphEnvResources::OnModalFormHide(this);
    return FWynikModalny;
}

void TFmQORWDDlgBase::UstawWynikModalny(int wynik)
{
    FWynikModalny = wynik;
    if (wynik == 0)
        return;
    // A window that is not visible just keeps the code: there is nothing to close, so CloseQuery
    // is not asked.
    if (!isVisible())
        return;
    if (!CloseQuery()) {
        // A refused close takes the code back, so the window goes on as if no result had been
        // chosen.
        FWynikModalny = 0;
        return;
    }
    // The qualified call is needed: this class's own done leads back here and would recurse
    // without end.
    QDialog::done(wynik);
}

bool TFmQORWDDlgBase::FormCloseQuery()
{
    return true;
}

bool TFmQORWDDlgBase::CloseQuery()
{
    // During an automatic log-out FormCloseQuery is skipped, so a question or refusal there cannot
    // hold the log-out up.
    if (CzyZamykacPrzyWylogowaniu() && TDmQORDBGraphEnvResources::AutoLogoutInProgress())
        return true;
    return FormCloseQuery();
}

void TFmQORWDDlgBase::done(int wynik)
{
    // QDialog::Rejected is 0, which here means no result and would not close the window, so it
    // becomes 2.
    UstawWynikModalny(wynik == QDialog::Rejected ? 2 : wynik);
}

void TFmQORWDDlgBase::reject()
{
    // Qt's own close event calls reject, so the title bar's close button passes through CloseQuery
    // as well.
    UstawWynikModalny(2);
}

void TFmQORWDDlgBase::accept()
{
    UstawWynikModalny(1);
}
