#pragma once

#include <functional>

class QAbstractItemView;
class QTableView;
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
// Tab or Shift+Tab on a grid that takes typed text (`naprzod` forward): the cell the cursor goes to, the next
// or previous one that takes text (`przyjmuje`) in the order the grid shows its cells, along the row and on
// to the next row's first, so that what is typed next goes into a cell: never into one that takes no text or
// over the one just left, and never over a field of the window. The grid's last row and its first are its
// ends: past them the cursor would land on another row's stored value, which the next key would replace.
// Forward from the last cell that takes text the cursor goes on to the grid's adding row where the grid ends
// in one that takes no typing (`wierszDodawania`, given a row), and stays on its cell otherwise. `popraw` is
// the window's correction of a cell the cursor steps to. An invalid index where the grid has no cell that
// takes text.
QModelIndex KomorkaTabulatora(const QTableView& siatka, bool naprzod,
                              const std::function<QModelIndex(const QModelIndex&)>& popraw,
                              const std::function<bool(const QModelIndex&)>& przyjmuje,
                              const std::function<bool(int)>& wierszDodawania = {});
// The cell a move reaches, as the window's navigation handler corrects it (none: the cell as it is).
QModelIndex PoprawionaKomorka(const QModelIndex& cel,
                              const std::function<void(int& kolumna, int& wiersz)>& nawigacja);
// A window's selection of a row after it took a text into its grid, posted so that it comes once the grid's
// event has ended: `zaznacz` runs when the event loop is back, unless the grid's cursor has moved meanwhile.
// A key that went on from the edited cell (Tab to the next row) has chosen the next cell itself: taken back
// to the edited row, the key after it would go over the text just typed, or into a cell that takes none.
void ZaznaczPoZdarzeniu(QAbstractItemView& siatka, std::function<void()> zaznacz);
// The same for a list kept in order, whose window moves the cursor to where the entry taken went (its sorted
// place, the next entry after one emptied, the adding row after one added): the selection comes after Enter's
// step on from the edited cell as well (KrokEnter), so that the cursor follows the entry; Tab's step stands.
void ZaznaczPoKroku(QAbstractItemView& siatka, std::function<void()> zaznacz);
// Enter's step on from the edited cell (`krok`): a selection the window posted with ZaznaczPoKroku as it took
// the text comes after it.
void KrokEnter(QAbstractItemView& siatka, const std::function<void()>& krok);
