#pragma once

#include <QDialog>

class QLineEdit;

// Asks the logged-in operator for the log-in password before a service operation; the connection checks it.
class TFmQORHasloSerwisowe : public QDialog
{
    Q_OBJECT
public:
    explicit TFmQORHasloSerwisowe(const QString& identyfikator, QWidget* parent = nullptr);

    // Makes this window the one TQORBazaDanych::WeryfikacjaHaslaPrzedOperacjaSerwisowa shows.
    static void Zarejestruj();

    QString PodajHaslo() const;

private:
    QLineEdit* EdHaslo;
};
