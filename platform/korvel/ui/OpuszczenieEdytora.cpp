#include "platform/korvel/ui/OpuszczenieEdytora.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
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

void KrokTabulatora(QAbstractItemView& siatka, bool naprzod, const std::function<QModelIndex(bool)>& krok)
{
    // Where the grid offers no other cell (one cell, or a row whose other cells its window refuses) the cursor
    // stays: handing the focus on would select the next field's text for the next key to replace.
    const QModelIndex cel = krok(naprzod);
    if (cel.isValid() && cel != siatka.currentIndex())
        siatka.setCurrentIndex(cel);
}
