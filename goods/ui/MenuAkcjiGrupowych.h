#pragma once

class QMenu;
class QWidget;
class TDmQORListaTowarow;

// The goods list's group-operation menu as a popup of the list window: one item per group operation, named
// after it, shown and enabled as the list's rules say; choosing one runs the list's handler of the item.
// The menu belongs to the window.
QMenu* UtworzMenuAkcjiGrupowych(TDmQORListaTowarow& lista, QWidget* okno);
// Registers the popup with the goods list, so a confirmed marking opens it at the window's "OK" button.
void ZarejestrujMenuAkcjiGrupowych();
