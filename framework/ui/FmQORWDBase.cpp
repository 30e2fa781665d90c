#include "framework/ui/FmQORWDBase.h"

#include "framework/QORPrzerwanie.h"
#include "framework/ui/MEditor.h"
#include "framework/ui/OdmowaLiczbyPola.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QThread>

namespace FmQORWDBase_detail
{

QRect Ekran(const QWidget* okno)
{
    const QScreen* ekran = okno->screen() != nullptr ? okno->screen() : QGuiApplication::primaryScreen();
    return ekran != nullptr ? ekran->geometry() : QRect(0, 0, 1024, 768);
}

// Settings keep integers as text; anything else counts as a missing value.
std::optional<int> Liczba(const QSettings& rejestr, const QString& nazwa)
{
    const QVariant wartosc = rejestr.value(nazwa);
    if (!wartosc.isValid())
        return std::nullopt;
    bool ok = false;
    const int liczba = wartosc.toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(liczba) : std::nullopt;
}

// Sets a window's flag for one task and gives it back its earlier value afterwards, also on an error.
class TFlagaNaCzas
{
public:
    explicit TFlagaNaCzas(bool& flaga) : FFlaga(flaga), FPoprzednia(flaga) { FFlaga = true; }
    ~TFlagaNaCzas() { FFlaga = FPoprzednia; }
    TFlagaNaCzas(const TFlagaNaCzas&) = delete;
    TFlagaNaCzas& operator=(const TFlagaNaCzas&) = delete;

private:
    bool& FFlaga;
    bool FPoprzednia;
};

bool CzySiatka(const QWidget* kontrolka)
{
    return qobject_cast<const QAbstractItemView*>(kontrolka) != nullptr;
}

// The text of a field a clerk types into (an edit, an editable drop list, a memo, a number or date field);
// none for any other control.
std::optional<QString> TekstPola(QWidget* kontrolka)
{
    if (const QLineEdit* pole = TFmQORWDBase::PoleTekstowe(kontrolka))
        return pole->text();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(kontrolka))
        return memo->toPlainText();
    if (const auto* memo = qobject_cast<const QTextEdit*>(kontrolka))
        return memo->toPlainText();
    if (const auto* liczba = qobject_cast<const QAbstractSpinBox*>(kontrolka))
        return liczba->text();
    return std::nullopt;
}

// The controls or sub-windows a pass walks, each watched: a control's handler may rebuild a panel (a list's
// filter buttons, a row of rows) and delete controls later in the pass, which it then skips.
template <class T> QList<QPointer<T>> Zywe(const QList<T*>& lista)
{
    QList<QPointer<T>> wynik;
    wynik.reserve(lista.size());
    for (T* w : lista)
        wynik.append(w);
    return wynik;
}

// Whether the control lies on a page whose tab the window hides, at any depth of page controls: such a
// page is out of the operator's reach, and so is everything on it.
bool CzyNaUkrytejStronie(const QWidget* kontrolka)
{
    for (const QWidget* rodzic = kontrolka->parentWidget(); rodzic != nullptr;
         rodzic = rodzic->parentWidget()) {
        if (const auto* zakladki = qobject_cast<const QTabWidget*>(rodzic))
            for (int indeks = 0; indeks < zakladki->count(); ++indeks)
                if (zakladki->widget(indeks)->isAncestorOf(kontrolka) && !zakladki->isTabVisible(indeks))
                    return true;
        if (rodzic->isWindow())
            break;
    }
    return false;
}

} // namespace FmQORWDBase_detail

TFmQORWDBase::TFmQORWDBase(QWidget* owner) : QDialog(owner)
{
    QFont czcionka(QStringLiteral("Arial"));
    czcionka.setPointSize(10);
    setFont(czcionka);
    TrwaSkalowanie = true;
    TQORBazaDanych::ZastosujNowyWygladKontrolek(this, 1);
    TrwaSkalowanie = false;
    // The dialog keys must be seen before the focused control; the status-button bar, created later,
    // filters first and takes its shortcuts, this filter handles what the bar leaves.
    qApp->installEventFilter(this);
    FZmianaFokusu = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nowa) {
        ZapamietajPole(nowa);
        if (nowa == nullptr || nowa->window() != window() || !isVisible())
            return;
        try {
            UstawStanKontrolek();
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
}

TFmQORWDBase::~TFmQORWDBase()
{
    disconnect(FZmianaFokusu);
    qApp->removeEventFilter(this);
    // The dialog hides as it goes, and a field that had the focus then reports its edit; the window that
    // would take the report is gone by then. Qt still sends the controls' own `destroyed`.
    for (QObject* kontrolka : findChildren<QObject*>())
        kontrolka->blockSignals(true);
    // A form set into a window (a filter's panel, a row of rows) would hand the focus it holds on to the
    // window's next control as it hides, and the window's focus handler would then walk its panels while
    // its owner is taking them away. It lets the focus go; the owner puts it where it belongs afterwards.
    if (!isWindow())
        if (QWidget* fokus = QApplication::focusWidget(); fokus != nullptr && isAncestorOf(fokus))
            fokus->clearFocus();
}

void TFmQORWDBase::ZapamietajPole(QWidget* kontrolka)
{
    if (kontrolka == nullptr || !isAncestorOf(kontrolka) || kontrolka == FPole)
        return;
    const std::optional<QString> tekst = FmQORWDBase_detail::TekstPola(kontrolka);
    FPole = tekst ? kontrolka : nullptr;
    FTekstPola = tekst.value_or(QString());
}

bool TFmQORWDBase::CzyWpisanoDoPola(QWidget* kontrolka) const
{
    if (kontrolka == nullptr || kontrolka != FPole)
        return true;
    return FmQORWDBase_detail::TekstPola(kontrolka) != FTekstPola;
}

QLineEdit* TFmQORWDBase::PoleTekstowe(QWidget* kontrolka)
{
    if (auto* lista = qobject_cast<QComboBox*>(kontrolka); lista != nullptr && lista->isEditable())
        return lista->lineEdit();
    return qobject_cast<QLineEdit*>(kontrolka);
}

void TFmQORWDBase::UstawRamkeStala()
{
    FRozciagalne = false;
    setSizeGripEnabled(false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
}

void TFmQORWDBase::UstawRamkeZmienna()
{
    FRozciagalne = true;
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
}

void TFmQORWDBase::UstawStanKontrolek()
{
    if (TFmQORWDBase* gospodarz = Gospodarz())
        gospodarz->UstawStanKontrolek();
}

void TFmQORWDBase::ObsluzWyjscieZSiatki(bool& mozna, QWidget* siatka, bool naprzod)
{
    if (TFmQORWDBase* pod = ZnajdzPodformularz(siatka))
        pod->ObsluzWyjscieZSiatki(mozna, siatka, naprzod);
}

bool TFmQORWDBase::ObsluzPrzejscie(QWidget* kontrolka, bool naprzod)
{
    if (TFmQORWDBase* pod = ZnajdzPodformularz(kontrolka))
        return pod->ObsluzPrzejscie(kontrolka, naprzod);
    return false;
}

void TFmQORWDBase::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    if (TFmQORWDBase* pod = ZnajdzPodformularz(kontrolka))
        pod->PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmQORWDBase::AkceptujKontrolke(QWidget* kontrolka)
{
    if (TFmQORWDBase* pod = ZnajdzPodformularz(kontrolka))
        pod->AkceptujKontrolke(kontrolka);
}

void TFmQORWDBase::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (TFmQORWDBase* pod = ZnajdzPodformularz(kontrolka))
        pod->ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORWDBase::DostosujKontrolke(QWidget* kontrolka)
{
    if (TFmQORWDBase* pod = ZnajdzPodformularz(kontrolka))
        pod->DostosujKontrolke(kontrolka);
}

void TFmQORWDBase::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    for (const QPointer<TFmQORWDBase>& pod : FmQORWDBase_detail::Zywe(Podformularze()))
        if (pod)
            pod->ModyfikujPrzyciski(bar);
}

bool TFmQORWDBase::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    for (const QPointer<TFmQORWDBase>& pod : FmQORWDBase_detail::Zywe(Podformularze()))
        if (pod && pod->ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona))
            return true;
    return false;
}

void TFmQORWDBase::WczytajWlasneUstawienia(QSettings&, const QString&) {}

void TFmQORWDBase::ZapiszWlasneUstawienia(QSettings&, const QString&) {}

void TFmQORWDBase::AkceptujWszystkieKontrolki()
{
    if (TFmQORWDBase* gospodarz = Gospodarz()) {
        gospodarz->AkceptujWszystkieKontrolki();
        return;
    }
    FmQORWDBase_detail::TFlagaNaCzas aktualizacja(AktualizacjaKontrolek);
    FmQORWDBase_detail::TFlagaNaCzas wszystkie(AkceptacjaWszystkich);
    for (const QPointer<QWidget>& zywa : FmQORWDBase_detail::Zywe(KontrolkiWKolejnosci())) {
        QWidget* kontrolka = zywa.data();
        if (kontrolka == nullptr)
            continue;
        try {
            // A grid takes its values through its own editor: a cell still being typed is closed in place,
            // and its text must reach the window's handler, which the flag would hold off.
            if (FmQORWDBase_detail::CzySiatka(kontrolka)) {
                AktualizacjaKontrolek = false;
                try {
                    if (auto* dane = dynamic_cast<TMDataGrid*>(kontrolka))
                        dane->HideEditorNoMove();
                    else if (auto* tekstowa = dynamic_cast<TMTextGrid*>(kontrolka))
                        tekstowa->HideEditorNoMove();
                } catch (...) {
                    AktualizacjaKontrolek = true;
                    throw;
                }
                AktualizacjaKontrolek = true;
                continue;
            }
            // A one-cell editor a clerk cannot type into holds no value of his: it shows the record's, which
            // taking it would turn into another (a novelty of 0 days taken as 1).
            if (auto* edytor = dynamic_cast<TMEditor*>(kontrolka);
                edytor != nullptr && (!edytor->isEnabled() || edytor->isReadOnly()))
                continue;
            if (kontrolka == PodajAktywnaKontrolke())
                ZatwierdzDate(kontrolka);
            AkceptujKontrolke(kontrolka);
        } catch (...) {
            PokazKontrolke(zywa);
            throw;
        }
    }
}

void TFmQORWDBase::DostosujWszystkieKontrolki()
{
    if (TFmQORWDBase* gospodarz = Gospodarz()) {
        gospodarz->DostosujWszystkieKontrolki();
        return;
    }
    {
        FmQORWDBase_detail::TFlagaNaCzas aktualizacja(AktualizacjaKontrolek);
        for (const QPointer<QWidget>& kontrolka : FmQORWDBase_detail::Zywe(KontrolkiWKolejnosci()))
            if (kontrolka)
                DostosujKontrolke(kontrolka);
    }
    UstawStanKontrolek();
}

bool TFmQORWDBase::WczytajUstawienia(const QString& klucz, QList<int>* lista)
{
    const QRect ekran = FmQORWDBase_detail::Ekran(this);
    int szerokosc = width();
    int wysokosc = height();
    if (FRozciagalne) {
        szerokosc = std::clamp(szerokosc, 0, ekran.width());
        wysokosc = std::clamp(wysokosc, 0, ekran.height());
    }
    int lewy = ekran.x() + (ekran.width() - szerokosc) / 2;
    int gorny = ekran.y() + (ekran.height() - wysokosc) / 2;
    bool zmaksymalizowane = false;
    bool wynik = false;

    auto rejestr = Ustawienia::Uzytkownika();
    const QString grupa = Ustawienia::Klucz(klucz);
    rejestr->beginGroup(grupa);
    const bool jest = !rejestr->allKeys().isEmpty();
    if (jest) {
        if (lista != nullptr) {
            lista->clear();
            for (int i = 1;; ++i) {
                const std::optional<int> p =
                    FmQORWDBase_detail::Liczba(*rejestr, QStringLiteral("Param%1").arg(i));
                if (!p)
                    break;
                lista->append(*p);
            }
        }
        if (const std::optional<int> m = FmQORWDBase_detail::Liczba(*rejestr, QStringLiteral("Maximized"))) {
            zmaksymalizowane = *m != 0;
            wynik = zmaksymalizowane;
        }
        const std::optional<int> l = FmQORWDBase_detail::Liczba(*rejestr, QStringLiteral("Left"));
        const std::optional<int> t = FmQORWDBase_detail::Liczba(*rejestr, QStringLiteral("Top"));
        if (l && t) {
            if (FRozciagalne) {
                const std::optional<int> w = FmQORWDBase_detail::Liczba(*rejestr, QStringLiteral("Width"));
                const std::optional<int> h = FmQORWDBase_detail::Liczba(*rejestr, QStringLiteral("Height"));
                if (w && h) {
                    szerokosc = std::clamp(*w, 0, ekran.width());
                    wysokosc = std::clamp(*h, 0, ekran.height());
                }
            }
            lewy = std::max(ekran.x(), std::min(*l, ekran.x() + ekran.width() - szerokosc));
            gorny = std::max(ekran.y(), std::min(*t, ekran.y() + ekran.height() - wysokosc));
            wynik = true;
        }
    }
    rejestr->endGroup();
    if (jest)
        WczytajWlasneUstawienia(*rejestr, grupa);

    if (FRozciagalne) {
        resize(szerokosc, wysokosc);
        move(lewy, gorny);
        setWindowState(zmaksymalizowane ? (windowState() | Qt::WindowMaximized)
                                        : (windowState() & ~Qt::WindowMaximized));
    } else {
        move(lewy, gorny);
    }
    return wynik;
}

void TFmQORWDBase::ZapiszUstawienia(const QString& klucz, const QList<int>* lista)
{
    auto rejestr = Ustawienia::Uzytkownika();
    const QString grupa = Ustawienia::Klucz(klucz);
    rejestr->beginGroup(grupa);
    if (lista != nullptr) {
        // The value just after the last is always removed, so a shorter list reads back exactly.
        for (int i = 1;; ++i) {
            const QString nazwa = QStringLiteral("Param%1").arg(i);
            rejestr->remove(nazwa);
            if (i > lista->size())
                break;
            rejestr->setValue(nazwa, lista->at(i - 1));
        }
    }
    rejestr->remove(QStringLiteral("Maximized"));
    if (FRozciagalne)
        rejestr->setValue(QStringLiteral("Maximized"), isMaximized() ? 1 : 0);
    // A maximised window keeps its last normal bounds.
    if (!isMaximized() && !isMinimized()) {
        rejestr->setValue(QStringLiteral("Left"), x());
        rejestr->setValue(QStringLiteral("Top"), y());
        rejestr->remove(QStringLiteral("Width"));
        rejestr->remove(QStringLiteral("Height"));
        if (FRozciagalne) {
            rejestr->setValue(QStringLiteral("Width"), width());
            rejestr->setValue(QStringLiteral("Height"), height());
        }
    }
    rejestr->endGroup();
    ZapiszWlasneUstawienia(*rejestr, grupa);
    UstawieniaWykazow::ZapiszRejestr(*rejestr, klucz);
}

void TFmQORWDBase::PokazKontrolke(QWidget* kontrolka)
{
    if (kontrolka == nullptr || FmQORWDBase_detail::CzyNaUkrytejStronie(kontrolka))
        return;
    // Every tab page on the way up becomes current, so the control can be seen and focused.
    // A page sits in the tab widget's own stack, so the page is the one that holds the control.
    for (QWidget* rodzic = kontrolka->parentWidget(); rodzic != nullptr; rodzic = rodzic->parentWidget()) {
        if (auto* zakladki = qobject_cast<QTabWidget*>(rodzic))
            for (int indeks = 0; indeks < zakladki->count(); ++indeks)
                if (zakladki->widget(indeks)->isAncestorOf(kontrolka))
                    zakladki->setCurrentIndex(indeks);
        if (rodzic == window())
            break;
    }
    if (kontrolka->isEnabled() && kontrolka->focusPolicy() != Qt::NoFocus)
        kontrolka->setFocus(Qt::OtherFocusReason);
}

void TFmQORWDBase::PrzejdzDoKontrolki(bool naprzod)
{
    QWidget* okno = window();
    QWidget* start = okno->focusWidget() != nullptr ? okno->focusWidget() : okno;
    QWidget* w = start;
    do {
        w = naprzod ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w != okno && w->window() == okno && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            w->isEnabled() && w->isVisibleTo(okno)) {
            w->setFocus(naprzod ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    } while (w != start);
}

bool TFmQORWDBase::KliknijPrzycisk(QAbstractButton* przycisk)
{
    // A key clicks no button of a page the window hides, as the operator could not.
    if (przycisk == nullptr || !przycisk->isEnabled() || FmQORWDBase_detail::CzyNaUkrytejStronie(przycisk))
        return false;
    przycisk->setDown(true);
    przycisk->repaint();
    QThread::msleep(100);
    przycisk->setDown(false);
    // The click may take the button away with what it belongs to (a filter's row deleting itself).
    const QPointer<QAbstractButton> zywy(przycisk);
    przycisk->click();
    return zywy && zywy->property("Tag").toInt() != 0;
}

void TFmQORWDBase::ZatwierdzAktywnaKontrolke()
{
    QWidget* kontrolka = PodajAktywnaKontrolke();
    if (kontrolka == nullptr || FmQORWDBase_detail::CzySiatka(kontrolka) || AktualizacjaKontrolek)
        return;
    FmQORWDBase_detail::TFlagaNaCzas aktualizacja(AktualizacjaKontrolek);
    ZatwierdzDate(kontrolka);
    AkceptujKontrolke(kontrolka);
    DostosujKontrolke(kontrolka);
    ZapamietajTekstPola(kontrolka);
}

void TFmQORWDBase::ZatwierdzPrzyPrzejsciu()
{
    if (QWidget* kontrolka = PodajAktywnaKontrolke(); kontrolka == nullptr || CzyPrzyjmowac(kontrolka))
        ZatwierdzAktywnaKontrolke();
}

bool TFmQORWDBase::CzyPrzyjmowac(QWidget* kontrolka)
{
    // A drop list's choice is made, never left: it is always taken.
    return qobject_cast<QComboBox*>(kontrolka) != nullptr || CzyWpisanoDoPola(kontrolka) ||
           CzyPustePoleWypelniane(kontrolka);
}

void TFmQORWDBase::ZapamietajTekstPola(QWidget* kontrolka)
{
    // What the field shows now is the record's: leaving it again without typing takes nothing.
    if (kontrolka == FPole)
        if (const std::optional<QString> tekst = FmQORWDBase_detail::TekstPola(kontrolka))
            FTekstPola = *tekst;
}

TFmQORWDBase* TFmQORWDBase::ZnajdzPodformularz(QWidget* kontrolka)
{
    if (kontrolka == nullptr || kontrolka == this)
        return nullptr;
    TFmQORWDBase* wynik = nullptr;
    for (QWidget* w = kontrolka->parentWidget(); w != nullptr && w != this; w = w->parentWidget())
        if (auto* pod = dynamic_cast<TFmQORWDBase*>(w))
            wynik = pod;
    return wynik;
}

QWidget* TFmQORWDBase::PodajAktywnaKontrolke() const
{
    return window()->focusWidget();
}

bool TFmQORWDBase::PokazPierwszaKontrolkeStrony(QWidget* strona)
{
    QWidget* aktywna = PodajAktywnaKontrolke();
    if (strona == nullptr || (aktywna != nullptr && (aktywna == strona || strona->isAncestorOf(aktywna))))
        return false;
    for (QWidget* w : KontrolkiWKolejnosci())
        if (strona->isAncestorOf(w) && w->isVisibleTo(strona) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            PokazKontrolke(w);
            break;
        }
    return true;
}

void TFmQORWDBase::ZmianaKontrolki(QObject* sender)
{
    auto* kontrolka = qobject_cast<QWidget*>(sender);
    if (AktualizacjaKontrolek || kontrolka == nullptr)
        return;
    FmQORWDBase_detail::TFlagaNaCzas aktualizacja(AktualizacjaKontrolek);
    try {
        // A field the user left shows its text from the beginning.
        if (auto* edycja = qobject_cast<QLineEdit*>(kontrolka);
            edycja != nullptr && edycja != PodajAktywnaKontrolke() && edycja->isEnabled() &&
            (edycja->cursorPosition() > 0 || edycja->hasSelectedText()))
            edycja->setCursorPosition(0);
        // Leaving a field, or Return in it, with nothing typed takes nothing: a field that takes an untouched
        // text could fill others from it (the transfer lines from the name), or store an empty text where
        // the record holds none, a change nobody made by looking at a page or a window over it.
        if (!CzyPrzyjmowac(kontrolka))
            return;
        if (!FmQORWDBase_detail::CzySiatka(kontrolka)) {
            try {
                AkceptujKontrolke(kontrolka);
            } catch (const EOdmowaLiczbyPola&) {
                // The number refused stays as typed, to be corrected where it stands.
                UstawStanKontrolek();
                PokazKontrolke(kontrolka);
                throw;
            } catch (...) {
                DostosujKontrolke(kontrolka);
                UstawStanKontrolek();
                PokazKontrolke(kontrolka);
                throw;
            }
        }
        DostosujKontrolke(kontrolka);
        ZapamietajTekstPola(kontrolka);
        UstawStanKontrolek();
    } catch (const std::exception& blad) {
        PokazBlad(blad);
    }
}

void TFmQORWDBase::PowiazEdytor(TMEditor* edytor)
{
    PowiazTekstyEdytora(edytor);
    PowiazZmiane(edytor);
}

void TFmQORWDBase::PowiazTekstyEdytora(TMEditor* edytor)
{
    edytor->OnGetText = [this, edytor](bool doWyswietlenia) {
        QString tekst;
        PodajTekstKontrolki(tekst, edytor, doWyswietlenia);
        return tekst;
    };
}

void TFmQORWDBase::PowiazZmiane(QWidget* kontrolka)
{
    auto zmiana = [this, kontrolka] { ZmianaKontrolki(kontrolka); };
    if (auto* c = qobject_cast<QComboBox*>(kontrolka))
        connect(c, &QComboBox::activated, this, zmiana);
    else if (auto* d = qobject_cast<QDateTimeEdit*>(kontrolka))
        connect(d, &QDateTimeEdit::editingFinished, this, zmiana);
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(kontrolka))
        connect(s, &QAbstractSpinBox::editingFinished, this, zmiana);
    else if (auto* e = qobject_cast<QLineEdit*>(kontrolka))
        connect(e, &QLineEdit::editingFinished, this, zmiana);
    else if (auto* b = qobject_cast<QAbstractButton*>(kontrolka))
        connect(b, &QAbstractButton::clicked, this, zmiana);
}

bool TFmQORWDBase::ObsluzKlawiszDialogowy(QKeyEvent* klawisz)
{
    if (klawisz->modifiers() & Qt::AltModifier)
        return false;
    switch (klawisz->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (klawisz->modifiers() & Qt::ControlModifier)
            return true;
        // A memo hands the focus on as every field does: its text takes no tab character.
        if (QWidget* aktywna = PodajAktywnaKontrolke(); qobject_cast<QPlainTextEdit*>(aktywna) != nullptr ||
                                                        qobject_cast<QTextEdit*>(aktywna) != nullptr) {
            focusNextPrevChild(klawisz->key() == Qt::Key_Tab && !(klawisz->modifiers() & Qt::ShiftModifier));
            return true;
        }
        return false;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Arrows never move the focus by themselves: that is the previous- and next-field commands' work.
        return qobject_cast<QAbstractButton*>(PodajAktywnaKontrolke()) != nullptr;
    case Qt::Key_F2:
    case Qt::Key_F3:
    case Qt::Key_F4:
    case Qt::Key_F5:
    case Qt::Key_F6:
    case Qt::Key_F7:
    case Qt::Key_F8:
    case Qt::Key_F9:
    case Qt::Key_F10:
        return true;
    default:
        return false;
    }
}

std::optional<int> TFmQORWDBase::LiczbaZRejestru(const QSettings& rejestr, const QString& nazwa)
{
    return FmQORWDBase_detail::Liczba(rejestr, nazwa);
}

void TFmQORWDBase::PokazBlad(const std::exception& blad)
{
    // A stop the user chose (or a refused save that already said why) shows nothing more.
    if (dynamic_cast<const EQORPrzerwanie*>(&blad) != nullptr)
        return;
    // While the message shows, the control that lost the focus must not take its value a second time.
    FmQORWDBase_detail::TFlagaNaCzas aktualizacja(AktualizacjaKontrolek);
    EMException::ShowExceptionNow(blad);
}

void TFmQORWDBase::PowiazPrzycisk(QAbstractButton* przycisk, std::function<void()> obsluga)
{
    connect(przycisk, &QAbstractButton::clicked, this, [this, obsluga = std::move(obsluga)] {
        try {
            obsluga();
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
        UstawStanKontrolek();
    });
}

QList<QWidget*> TFmQORWDBase::KontrolkiWKolejnosci() const
{
    QList<QWidget*> wynik;
    QWidget* okno = const_cast<TFmQORWDBase*>(this);
    for (QWidget* w = okno->nextInFocusChain(); w != okno && w != nullptr; w = w->nextInFocusChain())
        if (okno->isAncestorOf(w))
            wynik.append(w);
    return wynik;
}

QList<TFmQORWDBase*> TFmQORWDBase::Podformularze() const
{
    QList<TFmQORWDBase*> wynik;
    for (QWidget* w : KontrolkiWKolejnosci()) {
        auto* pod = dynamic_cast<TFmQORWDBase*>(w);
        if (pod == nullptr || !pod->isVisibleTo(const_cast<TFmQORWDBase*>(this)))
            continue;
        TFmQORWDBase* najblizszy = nullptr;
        for (QWidget* r = pod->parentWidget(); r != nullptr && najblizszy == nullptr; r = r->parentWidget())
            najblizszy = dynamic_cast<TFmQORWDBase*>(r);
        if (najblizszy == this)
            wynik.append(pod);
    }
    return wynik;
}

TFmQORWDBase* TFmQORWDBase::Gospodarz() const
{
    if (isWindow())
        return nullptr;
    for (QWidget* r = parentWidget(); r != nullptr; r = r->parentWidget())
        if (auto* gospodarz = dynamic_cast<TFmQORWDBase*>(r))
            return gospodarz;
    return nullptr;
}

void TFmQORWDBase::ZatwierdzDate(QWidget* kontrolka)
{
    // A date being typed counts only once the picker has read its text.
    if (auto* data = qobject_cast<QDateTimeEdit*>(kontrolka))
        data->interpretText();
}

bool TFmQORWDBase::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (zdarzenie->type() != QEvent::KeyPress || !obiekt->isWidgetType() || !isWindow())
        return false;
    auto* widget = static_cast<QWidget*>(obiekt);
    if (widget->window() != this)
        return false;
    QWidget* fokus = focusWidget();
    if (widget != (fokus != nullptr ? fokus : this))
        return false;
    return ObsluzKlawiszDialogowy(static_cast<QKeyEvent*>(zdarzenie));
}

void TFmQORWDBase::changeEvent(QEvent* zdarzenie)
{
    // An embedded window takes the look of its host.
    if (zdarzenie->type() == QEvent::ParentChange && parentWidget() != nullptr)
        TQORBazaDanych::ZastosujNowyWygladKontrolek(this, 1);
    QDialog::changeEvent(zdarzenie);
}

void TFmQORWDBase::keyPressEvent(QKeyEvent* klawisz)
{
    // Enter and Esc act only through the status-button bar, never as the dialog's own accept and reject.
    QWidget::keyPressEvent(klawisz);
}
