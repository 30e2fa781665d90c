#pragma once

class QTabWidget;

// Shows or hides a tab of a page control, and keeps a hidden tab's page from being the one shown. Qt's own
// steps between tabs (the arrows on the focused tab bar, the mouse wheel over it) and a page made current by
// name land on a hidden tab as well and show its page, whose fields would take typing the window no longer
// takes: the page control goes on past it in the direction of the step, or back to the page it came from.
void UstawWidocznoscZakladki(QTabWidget& zakladki, int indeks, bool widoczna);
