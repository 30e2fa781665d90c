#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TQORBazaDanych;

// The log-in window. It logs in through the connection it was given and
// closes with OK only when the user got in; a refusal is shown in the
// window and the password is typed again. A database of the program that
// has no user yet gets its first user here: the window asks for the password
// twice and creates the user before logging in. It creates no database.
class TFmQORLogowanie : public QDialog
{
    Q_OBJECT
public:
    TFmQORLogowanie(TQORBazaDanych& baza, const QString& polaczenie, const QString& identyfikator,
                    QWidget* parent = nullptr);

    // Makes this window the one TQORBazaDanych::Polacz shows.
    static void Zarejestruj();

    bool GetTrybZakladania() const { return FTrybZakladania; }
    QString GetKomunikat() const;

public slots:
    void BtnZalogujClick();

private:
    void PokazKomunikat(const QString& tekst);
    void UstawTrybZakladania(bool zakladanie);
    bool ZalozPierwszegoUzytkownika(const QString& baza, const QString& identyfikator, const QString& haslo);

    TQORBazaDanych& FBaza;
    bool FTrybZakladania = false;
    QLineEdit* EdBaza;
    QLineEdit* EdIdentyfikator;
    QLineEdit* EdHaslo;
    QLineEdit* EdHasloPowtorz;
    QLabel* LbHasloPowtorz;
    QLabel* LbKomunikat;
    QPushButton* BtnZaloguj;
    QPushButton* BtnAnuluj;
};
