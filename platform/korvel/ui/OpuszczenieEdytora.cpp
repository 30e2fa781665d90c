#include "platform/korvel/ui/OpuszczenieEdytora.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QTableView>
#include <QVariant>
#include <QWidget>

bool CzyOpuszczaEdytor(const QWidget& edytor, const QEvent& zdarzenie)
{
    if (zdarzenie.type() != QEvent::FocusOut)
        return false;
    const auto& fokus = static_cast<const QFocusEvent&>(zdarzenie);
    return fokus.reason() != Qt::PopupFocusReason && fokus.reason() != Qt::ActiveWindowFocusReason &&
           !edytor.isAncestorOf(QApplication::focusWidget());
}

bool CzyTabulator(const QEvent& zdarzenie, bool& naprzod)
{
    if (zdarzenie.type() != QEvent::KeyPress)
        return false;
    const auto& klawisz = static_cast<const QKeyEvent&>(zdarzenie);
    if ((klawisz.key() != Qt::Key_Tab && klawisz.key() != Qt::Key_Backtab) ||
        (klawisz.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    naprzod = klawisz.key() == Qt::Key_Tab && !(klawisz.modifiers() & Qt::ShiftModifier);
    return true;
}

void ZamknijPoOpuszczeniu(QObject* siatka, QWidget* edytor, std::function<QWidget*()> otwarty,
                          std::function<void()> zamknij)
{
    QMetaObject::invokeMethod(
        siatka,
        [edytor = QPointer<QWidget>(edytor), otwarty = std::move(otwarty), zamknij = std::move(zamknij)] {
            if (edytor != nullptr && otwarty() == edytor)
                zamknij();
        },
        Qt::QueuedConnection);
}

namespace
{

// The cell after or before `od` in the order shown, hidden rows and columns passed by; none past the last
// row's last cell or before the first row's first.
QModelIndex Sasiednia(const QTableView& siatka, const QModelIndex& od, bool naprzod)
{
    // The rows and columns the view knows: a model may count a row it has not yet announced.
    const QHeaderView& poziomy = *siatka.horizontalHeader();
    const QHeaderView& pionowy = *siatka.verticalHeader();
    const int kolumny = poziomy.count();
    const int wiersze = pionowy.count();
    int k = od.isValid() ? poziomy.visualIndex(od.column()) : naprzod ? -1 : kolumny;
    int w = od.isValid() ? pionowy.visualIndex(od.row()) : naprzod ? 0 : wiersze - 1;
    while (kolumny > 0) {
        k += naprzod ? 1 : -1;
        if (k >= kolumny || k < 0) {
            k = naprzod ? 0 : kolumny - 1;
            w += naprzod ? 1 : -1;
        }
        if (w < 0 || w >= wiersze)
            break;
        const int kolumna = poziomy.logicalIndex(k);
        const int wiersz = pionowy.logicalIndex(w);
        if (!siatka.isColumnHidden(kolumna) && !siatka.isRowHidden(wiersz))
            return siatka.model()->index(wiersz, kolumna, siatka.rootIndex());
    }
    return {};
}

} // namespace

QModelIndex KomorkaTabulatora(const QTableView& siatka, bool naprzod,
                              const std::function<QModelIndex(const QModelIndex&)>& popraw,
                              const std::function<bool(const QModelIndex&)>& przyjmuje,
                              const std::function<bool(int)>& wierszDodawania)
{
    if (siatka.model() == nullptr)
        return {};
    const QModelIndex start = siatka.currentIndex();
    // Ahead of the cursor up to the grid's end, never round to its other end: the cell there holds another
    // row's stored value, which the next key would replace.
    for (QModelIndex krok = Sasiednia(siatka, start, naprzod); krok.isValid();
         krok = Sasiednia(siatka, krok, naprzod)) {
        const QModelIndex cel = popraw(krok);
        if (cel.isValid() && cel != start && przyjmuje(cel))
            return cel;
        if (naprzod && wierszDodawania && wierszDodawania(krok.row()) && krok.row() != start.row())
            return cel.isValid() ? cel : krok;
    }
    // Nothing ahead: the cursor stays, where the grid has a cell that takes text at all.
    if (!start.isValid())
        return {};
    for (QModelIndex krok = Sasiednia(siatka, start, !naprzod); krok.isValid();
         krok = Sasiednia(siatka, krok, !naprzod))
        if (const QModelIndex cel = popraw(krok); cel.isValid() && przyjmuje(cel))
            return start;
    const QModelIndex cel = popraw(start);
    return cel.isValid() && przyjmuje(cel) ? start : QModelIndex();
}

QModelIndex PoprawionaKomorka(const QModelIndex& cel,
                              const std::function<void(int& kolumna, int& wiersz)>& nawigacja)
{
    if (!nawigacja || !cel.isValid())
        return cel;
    int kolumna = cel.column();
    int wiersz = cel.row();
    nawigacja(kolumna, wiersz);
    const QModelIndex poprawiony = cel.model()->index(wiersz, kolumna, cel.parent());
    return poprawiony.isValid() ? poprawiony : cel;
}

namespace
{

const QString NazwaZlecenia = QStringLiteral("ZaznaczenieZlecone");

// The selection posted: it runs when the cursor stands where the grid had it as the window took the text, or
// where Enter's step put it after, for one that follows the step (`poKroku`).
void Zlec(QAbstractItemView& siatka, std::function<void()> zaznacz, bool poKroku)
{
    // The grid owns the request and is the call's context: a grid gone meanwhile drops it.
    auto* zlecenie = new QObject(&siatka);
    zlecenie->setObjectName(NazwaZlecenia);
    zlecenie->setProperty("wiersz", siatka.currentIndex().row());
    zlecenie->setProperty("kolumna", siatka.currentIndex().column());
    zlecenie->setProperty("poKroku", poKroku);
    QMetaObject::invokeMethod(
        zlecenie,
        [&siatka, zlecenie, zaznacz = std::move(zaznacz)] {
            const QModelIndex biezaca = siatka.currentIndex();
            zlecenie->setObjectName(QString());
            zlecenie->deleteLater();
            if (biezaca.row() == zlecenie->property("wiersz").toInt() &&
                biezaca.column() == zlecenie->property("kolumna").toInt())
                zaznacz();
        },
        Qt::QueuedConnection);
}

} // namespace

void ZaznaczPoZdarzeniu(QAbstractItemView& siatka, std::function<void()> zaznacz)
{
    Zlec(siatka, std::move(zaznacz), false);
}

void ZaznaczPoKroku(QAbstractItemView& siatka, std::function<void()> zaznacz)
{
    Zlec(siatka, std::move(zaznacz), true);
}

void KrokEnter(QAbstractItemView& siatka, const std::function<void()>& krok)
{
    krok();
    for (QObject* zlecenie : siatka.findChildren<QObject*>(NazwaZlecenia, Qt::FindDirectChildrenOnly))
        if (zlecenie->property("poKroku").toBool()) {
            zlecenie->setProperty("wiersz", siatka.currentIndex().row());
            zlecenie->setProperty("kolumna", siatka.currentIndex().column());
        }
}
