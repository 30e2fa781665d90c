/*
 * Builds a label and a drop-down list for each parameter of one kind and keeps them in step with a
 * set of chosen value ids owned by the host. Parametry, Etykiety and Edytory run in parallel:
 * index i means the same parameter in all three, and item w of a list stands for IdWartosci[w].
 * Odswiez reads the set through one callback and shows it; eventFilter notices when a choice is
 * finished and calls Wybrano, which reads the set again, changes it, writes it through the other
 * callback and refreshes. Until both callbacks are given, the lists are disabled.
 */
#include "contractors/ui/FmQORParametryKth.h"

#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QComboBox>
#include <QAbstractItemView>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace FmQORParametryKth_detail
{

// Distances in the layout go through this scaling; the limits on the lists' width are used
// unscaled.
int S(int n)
{
    return TQORBazaDanych::SkalujOdleglosc(n);
}

} // namespace FmQORParametryKth_detail

namespace fpkt = FmQORParametryKth_detail;

TFmQORParametryKth::TFmQORParametryKth(QWidget* panel, TDmQORWDWykazy* wykazy, int rodzaj)
    : QWidget(panel), Wykazy(wykazy), Rodzaj(rodzaj)
{
    setObjectName(u"FmQORParametryKth"_s);
    // The panel must not have a layout yet, since Qt does not replace an existing one and this
    // widget would then not be docked.
    auto* uklad = new QVBoxLayout(panel);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(this);
    auto* wlasny = new QVBoxLayout(this);
    wlasny->setContentsMargins(0, 0, 0, 0);
    // Many parameters scroll inside the panel instead of stretching the page.
    SBox = new QScrollArea(this);
    SBox->setObjectName(u"SBox"_s);
    SBox->setFrameShape(QFrame::NoFrame);
    // The scroll area does not size its content, so Rozmiesc must do it, both after building and
    // whenever the viewport changes its width.
    SBox->setWidgetResizable(false);
    SBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Wnetrze = new QWidget;
    Wnetrze->setObjectName(u"SBoxWnetrze"_s);
    SBox->setWidget(Wnetrze);
    SBox->viewport()->installEventFilter(this);
    wlasny->addWidget(SBox);
    setFont(panel->font());
    setVisible(true);
    // Comes last because the rows need the scroll area and its inner widget. No callback is set
    // yet, so the lists come up blank and disabled.
    UtworzKontrolki();
}

// The rows are deleted here and not left to QWidget's destructor, which runs only after the
// vectors used by the handlers have been destroyed.
TFmQORParametryKth::~TFmQORParametryKth()
{
    UsunKontrolki();
}

void TFmQORParametryKth::UsunKontrolki()
{
    // From here PodajIndeksKontrolki answers -1 for every control, so events sent by the dying
    // lists store nothing.
    Utworzone = false;
    // Out of the lists first: a deleted editor that held the focus hands it on, and the handlers that run
    // then must find only the controls that stay.
    const auto edytory = std::exchange(Edytory, {});
    const auto etykiety = std::exchange(Etykiety, {});
    Parametry.clear();
    for (auto it = edytory.rbegin(); it != edytory.rend(); ++it)
        delete *it;
    for (auto it = etykiety.rbegin(); it != etykiety.rend(); ++it)
        delete *it;
}

void TFmQORParametryKth::UtworzKontrolki()
{
    UsunKontrolki();
    Parametry = WczytajParametryKth(Wykazy, Rodzaj);
    for (size_t i = 0; i < Parametry.size(); ++i) {
        auto* etykieta = new QLabel(Parametry[i].Nazwa, Wnetrze);
        etykieta->setObjectName(u"LblParametr%1"_s.arg(Parametry[i].Id));
        etykieta->show();
        Etykiety.push_back(etykieta);
    }
    for (size_t i = 0; i < Parametry.size(); ++i) {
        auto* lista = new QComboBox(Wnetrze);
        lista->setObjectName(u"CbParametr%1"_s.arg(Parametry[i].Id));
        lista->addItems(Parametry[i].Teksty);
        lista->setCurrentIndex(-1);
        lista->setEnabled(false);
        // Long value texts show whole in the open list even where the closed one is narrow.
        lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        lista->installEventFilter(this);
        // The open list is a window of its own; its closing is the close-up that takes the choice.
        lista->view()->window()->installEventFilter(this);
        lista->show();
        Edytory.push_back(lista);
    }
    // Set before Odswiez, whose callback receives this panel and may ask it for a control's index.
    Utworzone = true;
    Rozmiesc();
    Odswiez();
}

// Shares the width between the label column and the lists. Unscaled, with a 16-pixel scroll bar
// and a viewport of 328, 300 remain. Labels of 80 leave the lists 216. Labels of 250 would leave
// 46, so the lists get their minimum of 100 and the labels shrink to 196. When even that does not
// fit, the labels drop to 0 and the lists go below their minimum.
void TFmQORParametryKth::Rozmiesc()
{
    using fpkt::S;
    int w = 0;
    for (QLabel* e : Etykiety)
        w = std::max(w, e->sizeHint().width());
    const int pasek = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Room for the scroll bar is set aside whether or not it is showing.
    const int a = SBox->viewport()->width() - (S(8) + pasek + S(4));
    int c = std::clamp(a - (S(4) + w), MinSzerokoscListy, MaksSzerokoscListy);
    if (a - (S(4) + c) < w)
        w = a - (S(4) + c);
    w = std::max(w, 0);
    if (a - (S(4) + w) < c)
        c = a - (S(4) + w);
    // Rows step by 24 pixels, or by the lists' own height where the font makes them taller.
    int krok = S(24);
    for (QComboBox* lista : Edytory)
        krok = std::max(krok, lista->sizeHint().height());
    int dol = 0;
    for (size_t i = 0; i < Etykiety.size(); ++i) {
        const int wysokosc = Edytory[i]->sizeHint().height();
        Etykiety[i]->setGeometry(S(8), S(4) + krok * int(i), w, Etykiety[i]->sizeHint().height());
        Edytory[i]->setGeometry(S(8) + w + S(4), krok * int(i), std::max(c, 0), wysokosc);
        dol = krok * int(i) + wysokosc;
    }
    // The height ends just under the last row: three rows with a step of 24 and lists 22 high give
    // 48 + 22 + 4 = 74. Without parameters only the bottom margin remains.
    Wnetrze->resize(SBox->viewport()->width(), dol + S(4));
}

bool TFmQORParametryKth::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == SBox->viewport() && zdarzenie->type() == QEvent::Resize)
        Rozmiesc();
    // A choice is taken when its list is left or closes up, not at every item the cursor passes over.
    if (zdarzenie->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(zdarzenie)->reason() != Qt::PopupFocusReason) {
        // The filter also watches the viewport and the popup windows; for them the index is -1 and
        // nothing is taken.
        if (const int i = PodajIndeksKontrolki(qobject_cast<QWidget*>(obiekt)); i >= 0)
            Wybrano(i);
    }
    if (auto* okno = qobject_cast<QWidget*>(obiekt);
        zdarzenie->type() == QEvent::Hide && okno != nullptr && okno->isWindow()) {
        // The list sets its item after its window has closed.
        if (auto* lista = qobject_cast<QComboBox*>(okno->parentWidget()); PodajIndeksKontrolki(lista) >= 0)
            QMetaObject::invokeMethod(
                this,
                [this, lista = QPointer<QComboBox>(lista)] {
                    if (const int i = PodajIndeksKontrolki(lista); i >= 0)
                        Wybrano(i);
                },
                Qt::QueuedConnection);
    }
    // Delete or Backspace on a closed list takes the parameter's value away.
    if (zdarzenie->type() == QEvent::KeyPress) {
        const int i = PodajIndeksKontrolki(qobject_cast<QWidget*>(obiekt));
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        if (i >= 0 && (klawisz == Qt::Key_Delete || klawisz == Qt::Key_Backspace)) {
            // This only blanks the list. The removal is stored when the list loses the focus or
            // Akceptuj is called, and a refresh before that brings the old value back.
            if (Edytory[size_t(i)]->isEnabled())
                Edytory[size_t(i)]->setCurrentIndex(-1);
            return true;
        }
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

int TFmQORParametryKth::PodajIndeksKontrolki(const QWidget* kontrolka) const
{
    if (!Utworzone || !kontrolka)
        return -1;
    const size_t n = std::min(Parametry.size(), Edytory.size());
    for (size_t i = 0; i < n; ++i)
        if (Edytory[i] == kontrolka)
            return int(i);
    return -1;
}

void TFmQORParametryKth::UstawOdczytWartosci(TWartosci odczyt)
{
    OnPobierzWartosci = std::move(odczyt);
    Odswiez();
}

void TFmQORParametryKth::UstawZapisWartosci(TWartosci zapis)
{
    // Compared before the move, which leaves zapis in an unspecified state. Swapping one writer
    // for another needs no refresh, as only the presence of a writer affects the lists.
    const bool zmiana = bool(zapis) != bool(OnZapiszWartosci);
    OnZapiszWartosci = std::move(zapis);
    if (zmiana)
        Odswiez();
}

// Shows for each parameter the first of its values, in item order, that is in the set: with ids
// 11, 12, 13 and a set of 12 and 13, item 1 is selected. With none of them in the set, or without
// a reading callback, the list is blank.
void TFmQORParametryKth::Odswiez()
{
    TMacSetOfIntegers wartosci;
    if (OnPobierzWartosci)
        OnPobierzWartosci(*this, wartosci);
    // Disabling a focused list makes it lose the focus, which leads through eventFilter to
    // Wybrano. The flag stops a half-refreshed panel from being written back.
    Odswiezanie = true;
    for (size_t i = 0; i < Edytory.size(); ++i) {
        const TParametrKth& p = Parametry[i];
        const int n = std::min(int(p.IdWartosci.size()), Edytory[i]->count());
        int pozycja = -1;
        for (int w = 0; w < n && pozycja < 0; ++w)
            if (wartosci.Contains(p.IdWartosci[size_t(w)]))
                pozycja = w;
        Edytory[i]->setCurrentIndex(pozycja);
        Edytory[i]->setEnabled(OnZapiszWartosci && OnPobierzWartosci);
    }
    Odswiezanie = false;
}

// All lists are taken in one call, with one read and one write. Calling Wybrano for each row would
// refresh after the first and lose the choices still pending in the others.
void TFmQORParametryKth::Akceptuj()
{
    Wybrano(0, int(std::min(Parametry.size(), Edytory.size())));
}

// Judges the stored set and not what the lists show, so a choice not yet taken counts as missing
// until Akceptuj. A parameter that has no values at all also gives true.
bool TFmQORParametryKth::CzyBrakWartosci()
{
    if (!Utworzone || !OnPobierzWartosci)
        return false;
    TMacSetOfIntegers wartosci;
    OnPobierzWartosci(*this, wartosci);
    for (size_t i = 0; i < Edytory.size(); ++i) {
        const TParametrKth& p = Parametry[i];
        const int n = std::min(int(p.IdWartosci.size()), Edytory[i]->count());
        bool jest = false;
        for (int w = 0; w < n && !jest; ++w)
            jest = wartosci.Contains(p.IdWartosci[size_t(w)]);
        if (!jest)
            return true;
    }
    return false;
}

// Each parameter in the range ends up with at most its selected value, while ids belonging to no
// parameter in the range stay in the set. With ids 11, 12, 13 and a stored set of 5 and 12,
// choosing item 2 gives 5 and 13; a blank list, index -1, leaves just 5. The range must lie within
// the existing rows, as it is not checked here.
void TFmQORParametryKth::Wybrano(int parametr, int ile)
{
    if (Odswiezanie || !OnZapiszWartosci || !OnPobierzWartosci)
        return;
    TMacSetOfIntegers wartosci;
    OnPobierzWartosci(*this, wartosci);
    // Every list read before the choice is shown again: showing it sets each list from what is stored.
    for (int k = parametr; k < parametr + ile; ++k) {
        const TParametrKth& p = Parametry[size_t(k)];
        const int pozycja = Edytory[size_t(k)]->currentIndex();
        const int n = std::min(int(p.IdWartosci.size()), Edytory[size_t(k)]->count());
        for (int w = 0; w < n; ++w) {
            if (w == pozycja)
                wartosci.Add(p.IdWartosci[size_t(w)]);
            else
                wartosci.Remove(p.IdWartosci[size_t(w)]);
        }
    }
    OnZapiszWartosci(*this, wartosci);
    // The lists are set from a fresh read, so they show what the host holds after the write, even
    // if that differs from the choice.
    Odswiez();
}
