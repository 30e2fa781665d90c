/*
 * Shows a run's steps as rows of a two-column list. AddMessage only queues; CheckMessages empties
 * the queue through Pokaz, which adds a row or changes the last one. The order of messages
 * matters, because FSuma and FWierszKroku describe the row started most recently. Widths in
 * FSzerokosci grow through Poszerz until Wyczysc resets them.
 */
#include "app/ui/LProgressView.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// The columns' widths as the list was laid out, the least each column takes.
constexpr int SzerokoscOperacji = 250;
constexpr int SzerokoscStanu = 57;
} // namespace

TLProgressView::TLProgressView(QWidget* rodzic) : QTreeWidget(rodzic)
{
    setObjectName(u"tlp"_s);
    setColumnCount(2);
    setHeaderLabels({u"Operacja"_s, u"Stan"_s});
    setRootIsDecorated(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsClickable(false);
    setStyleSheet(u"QTreeWidget { background-color: #CCFFFF; }"_s);
    UstawSzerokosciKolumn();
}

void TLProgressView::UstawSzerokosciKolumn()
{
    const int najmniejsze[] = {SzerokoscOperacji, SzerokoscStanu};
    for (int kolumna : {0, 1}) {
        FSzerokosci[kolumna] = std::max(najmniejsze[kolumna], header()->sectionSizeHint(kolumna));
        setColumnWidth(kolumna, FSzerokosci[kolumna]);
    }
}

// Measures the cell through its delegate with the view's own font, which initViewItemOption
// supplies, and applies the result only when the column must grow.
void TLProgressView::Poszerz(QTreeWidgetItem* wiersz, int kolumna)
{
    QStyleOptionViewItem opcja;
    initViewItemOption(&opcja);
    const QModelIndex komorka = indexFromItem(wiersz, kolumna);
    const int potrzeba = itemDelegateForIndex(komorka)->sizeHint(opcja, komorka).width();
    if (potrzeba <= FSzerokosci[kolumna])
        return;
    FSzerokosci[kolumna] = potrzeba;
    setColumnWidth(kolumna, potrzeba);
}

int TLProgressView::PodajSzerokosc() const
{
    return 2 * frameWidth() + FSzerokosci[0] + FSzerokosci[1] + verticalScrollBar()->sizeHint().width();
}

void TLProgressView::AddMessage(int nr, const QString& tekst, int stan, int wartosc)
{
    // A run of positions needs only its latest: an older one waiting is replaced.
    if (nr == 3 && stan == 2 && !FOczekujace.isEmpty() && FOczekujace.last().Nr == 3 &&
        FOczekujace.last().Stan == 2) {
        // After positions 10, 20 and 30 a single entry waits, holding 30. Any other message in
        // between ends the run, so the order of messages is kept.
        FOczekujace.last().Wartosc = wartosc;
        return;
    }
    FOczekujace.append({nr, tekst, stan, wartosc});
}

void TLProgressView::CheckMessages()
{
    if (FOczekujace.isEmpty())
        return;
    // The queue is taken whole first, so a message added while these are shown waits for the next
    // call.
    const QList<TWiadomosc> wiadomosci = std::exchange(FOczekujace, {});
    for (const TWiadomosc& w : wiadomosci)
        Pokaz(w);
    if (QTreeWidgetItem* ostatni = topLevelItem(topLevelItemCount() - 1)) {
        setCurrentItem(ostatni);
        scrollToItem(ostatni);
    }
}

void TLProgressView::Pokaz(const TWiadomosc& w)
{
    if (w.Nr == 1) {
        auto* wiersz = new QTreeWidgetItem(this, {w.Tekst, QString()});
        FSuma = w.Stan == 2 ? w.Wartosc : 0;
        FWierszKroku = w.Stan != 3;
        if (w.Stan == 2)
            wiersz->setText(1, u"0%"_s);
        Poszerz(wiersz, 0);
        Poszerz(wiersz, 1);
        return;
    }
    // With no rows the index is -1, for which topLevelItem returns null, so an outcome or position
    // arriving before the first row is dropped.
    QTreeWidgetItem* wiersz = topLevelItem(topLevelItemCount() - 1);
    if (wiersz == nullptr)
        return;
    if (w.Nr == 2) {
        // A step's end: a row holding a number (the record being read, a counter) is no step and keeps it.
        if (FWierszKroku && (w.Stan == 0 || w.Stan == 1))
            wiersz->setText(1, w.Stan == 0 ? u"Ok"_s : u"Błąd"_s);
    } else if (w.Nr == 3 && w.Stan == 2) {
        // The 64-bit product cannot overflow. 50 of 200 gives 25%, and 250 of 200 is held at 100%;
        // without a total the result is -1 and the plain value is shown.
        const qint64 procent = FSuma > 0 ? qint64(w.Wartosc) * 100 / FSuma : -1;
        wiersz->setText(1, procent >= 0 ? QString::number(std::clamp<qint64>(procent, 0, 100)) + u'%'
                                        : QString::number(w.Wartosc));
    } else if (w.Nr == 3 && w.Stan == 4) {
        wiersz->setText(1, QString::number(w.Wartosc));
    }
    Poszerz(wiersz, 1);
}

void TLProgressView::Wyczysc()
{
    // Waiting messages go too, or the next run's list would open with the previous run's rows.
    FOczekujace.clear();
    FSuma = 0;
    FWierszKroku = false;
    clear();
    UstawSzerokosciKolumn();
}
