#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The thirteen GTU groups of the tax report: the codes "01" to "13" as a goods item stores them in
// Towar.GrupaGTU, and their descriptions.

// Appends the codes, "01" first; nothing without a list. Callers put their own first items ahead.
void PodajKodyGTU(QStringList* lista);
// The description of a code, compared exactly; the empty text for any other text.
QString PodajOpisGrupyGTU(const QString& kod);
// Every description, each under "GTU_" and its code, entries parted by an empty line.
QString TekstOpisuGrupGTU();

// Shows every description in the text window under "Opis grup GTU".
void PokazOpisGrupGTU();

// The modal text window of the auxiliary dialogs: text, caption, editable, vertical scroll bar only, text of
// its "OK" button, fixed-pitch font, "Zapisz" offered; true when closed with OK. The dialogs register it;
// without one nothing is shown.
using TPokazText =
    std::function<bool(const QString& tekst, const QString& tytul, bool edytowalny, bool tylkoPionowy,
                       const QString& tekstOK, bool stalaSzerokosc, bool zapisz)>;
void UstawPokazText(TPokazText pokaz);
