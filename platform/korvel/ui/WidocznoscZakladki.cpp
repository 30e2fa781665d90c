/*
 * Hides or shows a tab and, from the first such call on a page control, keeps a currentChanged
 * handler there that steps off hidden tabs, using the last visible page it recorded.
 */
#include "platform/korvel/ui/WidocznoscZakladki.h"

#include <QObject>
#include <QTabWidget>
#include <memory>

namespace
{

// Marks a page control already watched.
constexpr const char* Straz = "trelvo_straz_ukrytych_zakladek";

void PilnujUkrytych(QTabWidget& zakladki)
{
    if (zakladki.property(Straz).toBool())
        return;
    zakladki.setProperty(Straz, true);
    // The page shown before the change, for the direction of the step.
    auto poprzednia = std::make_shared<int>(zakladki.currentIndex());
    QObject::connect(&zakladki, &QTabWidget::currentChanged, &zakladki, [z = &zakladki, poprzednia](int i) {
        if (i < 0 || z->isTabVisible(i)) {
            *poprzednia = i;
            return;
        }
        // With tab 1 hidden and page 0 recorded, a move to 1 gives krok 1 and tries 2; coming from
        // 2 it gives -1 and tries 0.
        const int krok = i < *poprzednia ? -1 : 1;
        for (int j = i + krok; j >= 0 && j < z->count(); j += krok)
            if (z->isTabVisible(j)) {
                z->setCurrentIndex(j);
                return;
            }
        if (*poprzednia >= 0 && *poprzednia < z->count() && z->isTabVisible(*poprzednia)) {
            z->setCurrentIndex(*poprzednia);
            return;
        }
        for (int j = 0; j < z->count(); ++j)
            if (z->isTabVisible(j)) {
                z->setCurrentIndex(j);
                return;
            }
    });
}

} // namespace

void UstawWidocznoscZakladki(QTabWidget& zakladki, int indeks, bool widoczna)
{
    // Watching starts before the hiding, because Qt picks another page when the current tab is
    // hidden.
    PilnujUkrytych(zakladki);
    zakladki.setTabVisible(indeks, widoczna);
}
