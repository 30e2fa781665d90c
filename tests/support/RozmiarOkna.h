#pragma once

#include <QString>

#include <functional>
#include <string>

class QAbstractItemView;
class QDialog;
class QTabWidget;
class QWidget;

// Checks of a window's opening size, shared by the windows' tests.

// Every visible button of the window's status bar lies whole inside the window, at its full width.
void SprawdzPasekPrzyciskow(QWidget& okno);

// Nothing of what the window shows is cut, in whatever font it got: every visible control lies whole inside
// its panel, and every label, check box, radio button and push button is at least as large as its text
// needs. A control inside a scroll area is measured against the scrolled content. Returns how many controls
// it measured.
int SprawdzKontrolki(QWidget& okno);

// No text of the list or grid is cut, in whatever font it got: every column shown is at least as wide as
// the text of each of its cells and of its header needs with the style's margins (a wider text is drawn
// elided), and the columns end inside the view, beside its vertical scroll bar when it shows one. Returns
// how many cells it measured.
int SprawdzKolumny(QAbstractItemView& widok);

// Shows each visible page of the tabs in turn and runs the check on it; with TRELVO_ZDJECIA_KART naming a
// folder, keeps a picture of the window on each page there for a look by eye ("<przedrostek>_<page>.png").
// With TRELVO_ZDJECIA_KART naming a folder, keeps a picture of the window there ("<nazwa>.png") for a look by
// eye; without it writes nothing, so test runs leave no files behind.
void ZachowajZdjecie(QWidget& okno, const QString& nazwa);

void PrzejdzZakladki(QWidget& okno, QTabWidget& zakladki, const QString& przedrostek,
                     void (*sprawdz)(QWidget& strona) = nullptr);

// Runs `otworz`, which shows a dialog modally as its caller shows it; once it shows, runs `wOknie` on it
// (what a test types into it, its own checks), keeps its picture (as ZachowajZdjecie), runs both checks above
// on it and cancels it. The silent stop a cancelled dialog may end its entry with is swallowed; a dialog that
// never shows fails the check.
void SprawdzOknoModalne(const std::string& nazwa, const std::function<void()>& otworz,
                        const std::function<void(QDialog&)>& wOknie = {});
