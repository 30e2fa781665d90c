#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;
class TLProgressView;
class TQorAktual;

// The window the operator watches while a run works in its thread: the run's steps and counters, the
// button that asks for a stop ("Przerwij", then "Czekaj" until the run answers) and, once the run has
// ended, "Zamknij". While the run waits for another program's write in the database, the band above the
// list says so. It cannot be closed while the run goes on. One window serves every run of the program; it
// widens with its list's columns, within the screen, and takes its laid-out width again at each showing.
class Tfrm_progress : public QDialog
{
public:
    explicit Tfrm_progress(QWidget* owner = nullptr);

    // Shows the running worker modally and returns once the run has ended and the window was closed. In
    // batch mode nothing is shown: it only waits for the run's end.
    void Pokaz(TQorAktual& praca, const QString& tytul, bool trybWsadowy);

    void FormShow();
    void timerTimer();
    void buttonClick();
    bool FormCloseQuery();

    QPushButton* button;
    TLProgressView* tlp;
    // Above the list: what the run waits for while another program writes in the database.
    QLabel* LbOczekiwanie;
    QTimer* timer;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;
    void reject() override;

private:
    // Shows the messages taken and widens the window to the list's columns.
    void PokazKomunikaty();
    void DopasujSzerokosc();

    TQorAktual* FPraca = nullptr;
    bool FTrybWsadowy = false;
    // The band's least height, for two lines; a longer text takes more.
    int FWysokoscPaska = 0;
};
