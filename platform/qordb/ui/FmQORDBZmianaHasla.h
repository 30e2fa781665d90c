#pragma once

#include <QDialog>

#include "platform/qordb/QORBazaDanych.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a user's new password, typed twice; OK takes only a password that is not empty, not longer than
// its stores hold and typed the same both times. The password is never shown.
class TFmQORDBZmianaHasla : public QDialog
{
    Q_OBJECT
public:
    TFmQORDBZmianaHasla(const QString& identyfikator, TQORKontekstZmianyHasla kontekst,
                        QWidget* parent = nullptr);

    // Makes this window the one TQORBazaDanych::PobierzHaslo shows.
    static void Zarejestruj();
    // The window run modally: the password, or nothing when cancelled.
    static std::optional<QString> PobierzHaslo(TQORBazaDanych& baza, const QString& identyfikator,
                                               TQORKontekstZmianyHasla kontekst);

    QString PodajHaslo() const;

    // The longest password, in bytes of UTF-8, that every store of it holds: the prepaid one is kept
    // enciphered, nonce and tag in base64 included, in 255 characters.
    static constexpr int NajdluzszeHaslo = 160;

private:
    static bool DlugoscDozwolona(const QString& haslo);
    void Odswiez();

    QLineEdit* EdHaslo;
    QLineEdit* EdPowtorzHaslo;
    QLabel* LbZgodnosc;
    QPushButton* BtnOK;
};
