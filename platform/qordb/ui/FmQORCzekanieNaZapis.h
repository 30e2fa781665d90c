#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The window the main thread shows while it waits for another program's write in an SQLite database (a
// log-in writing its session, a window saving): what it waits for and for how long so far, and "Anuluj",
// which ends the wait at once. It comes up only once a wait has lasted a moment, and the program's windows
// keep painting meanwhile.
class TFmQORCzekanieNaZapis : public QDialog
{
    Q_OBJECT
public:
    // A wait shorter than this shows nothing.
    static constexpr int OpoznienieMs = 500;

    explicit TFmQORCzekanieNaZapis(const QString& baza, QWidget* parent = nullptr);

    // Makes the window the watcher of the main thread's waits.
    static void Zarejestruj();

    void PokazCzas(int uplynaloMs, int limitMs);
    bool GetAnulowano() const { return FAnulowano; }

public slots:
    void BtnAnulujClick();

protected:
    // Esc and the close box are "Anuluj".
    void reject() override;

private:
    QLabel* LbOpis;
    QLabel* LbCzas;
    QPushButton* BtnAnuluj;
    bool FAnulowano = false;
};
