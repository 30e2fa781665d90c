#pragma once

#include <QDialog>

#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORSkrotHasla.h"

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

    static constexpr int NajdluzszeHaslo = TQORSkrotHasla::NajdluzszeHaslo;

private:
    void Odswiez();

    QLineEdit* EdHaslo;
    QLineEdit* EdPowtorzHaslo;
    QLabel* LbZgodnosc;
    QPushButton* BtnOK;
};
