#pragma once

#include "framework/ui/FmQORFormularzElementu.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class TDmQORZgoda;

// The edit window of one consent: its name and comment, and its text in three views: the current version,
// a new version being written, or an earlier version. Read-only for a consent imposed by head office and for
// a user without right 260.
class TFmQORFormularzZgody : public TFmQORFormularzElementu
{
public:
    TFmQORFormularzZgody(QWidget* owner, TDmQORZgoda* zgoda);

    TDmQORZgoda& PodajZgode() const;
    bool ObsluzPrzejscie(QWidget* kontrolka, bool naprzod) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void SprawdzPoprawnosc() override;
    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("Zgoda"); }
    void PodajIkone(QString& obraz, QString& nakladka) override;
    void DostosujFormularz() override;

    QLabel* LblNazwa;
    QLineEdit* EdNazwa;
    QLabel* LblKomentarz;
    QPlainTextEdit* MemKomentarz;
    QLabel* LblWersja;
    QRadioButton* RbAktualna;
    QRadioButton* RbNowa;
    QRadioButton* RbStara;
    QLabel* LblKodWersjiAktualnej;
    QLineEdit* EdKodWersjiAktualnej;
    QLabel* LblKodWersjiStarej;
    QComboBox* CbKodWersjiStarej;
    QLabel* LblTekst;
    QPlainTextEdit* MemTekst;

private:
    enum class TWidok { Zaden, Aktualna, Nowa, Stara };
    void PokazWidok();

    QString TekstAktualny;
    TWidok Widok = TWidok::Zaden;
    QString KodStarejWidocznej;
};
