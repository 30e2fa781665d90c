#pragma once

#include <functional>

class QAbstractItemView;
class QModelIndex;
class QEvent;
class QObject;
class QWidget;

// How the in-place editor of a grid's cell is left: its text counts once the user leaves the cell, as when
// moving on with a key, so every grid takes it alike.

// Whether the event takes the focus out of the editor for good: not for a popup (a drop list, a calendar) or
// another window (a message box), after which the focus comes back to it.
bool CzyOpuszczaEdytor(const QWidget& edytor, const QEvent& zdarzenie);
// Whether the event is Tab or Shift+Tab (without Ctrl or Alt); `naprzod` tells which way the focus goes.
bool CzyTabulator(const QEvent& zdarzenie, bool& naprzod);
// Runs `zamknij` once the event loop is back from the focus change, when the grid (`siatka`) still has
// `edytor` open as `otwarty` tells: the focus change must end before the editor goes and its text is taken.
void ZamknijPoOpuszczeniu(QObject* siatka, QWidget* edytor, std::function<QWidget*()> otwarty,
                          std::function<void()> zamknij);
// Tab or Shift+Tab on a grid that takes typed text (`naprzod` forward): the grid steps to its next or previous
// cell, as a spreadsheet does, and keeps the focus, so that what is typed next goes into a cell and never over
// a field of the window. `krok` gives the cell the view's own cursor step reaches.
void KrokTabulatora(QAbstractItemView& siatka, bool naprzod, const std::function<QModelIndex(bool)>& krok);
