#pragma once

#include <QList>
#include <QString>
#include <QTreeWidget>

// The list of a run's progress: one row per step, its text on the left and on the right its outcome
// ("Ok", "Błąd"), its position as a percentage of its total, or the number that belongs to it (a counter).
// Messages are taken as they come and shown when the window asks, so a long run is not slowed by drawing.
// Each column is as wide as the widest text it has shown needs in the font the view got, and never narrower
// than the width it was laid out for.
class TLProgressView : public QTreeWidget
{
public:
    explicit TLProgressView(QWidget* rodzic);

    // Message 1 starts a row (state 2: the value is the step's total; 3: a caption whose number follows;
    // 4: a step without a measure); message 2 ends the last row when it is a step's (state 0 "Ok", 1 "Błąd");
    // message 3 gives the last row its position (state 2) or its number (state 4).
    void AddMessage(int nr, const QString& tekst, int stan, int wartosc);
    // Shows the messages taken since the last call.
    void CheckMessages();
    // Empties the list for the next run, its columns back at their least widths.
    void Wyczysc();
    // The width that shows both columns whole beside the vertical scroll bar of a long run's list.
    int PodajSzerokosc() const;

private:
    struct TWiadomosc {
        int Nr;
        QString Tekst;
        int Stan;
        int Wartosc;
    };
    void Pokaz(const TWiadomosc& w);
    void UstawSzerokosciKolumn();
    void Poszerz(QTreeWidgetItem* wiersz, int kolumna);

    QList<TWiadomosc> FOczekujace;
    int FSuma = 0;
    // The last row is a step's (message 1 in state 2 or 4), which message 2 ends.
    bool FWierszKroku = false;
    int FSzerokosci[2] = {};
};
