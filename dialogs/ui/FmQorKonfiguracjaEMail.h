#pragma once

#include "framework/KontoEmail.h"
#include "framework/ui/FmQORWDDlgBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDmQORWDWykazy;

// The SMTP account of the logged-in user, of the whole database or of a given user: edited, filled from
// provider presets, tested and cleared. A stored password is never put into the window; it stays as stored
// until a new one is typed, and a changed server needs it typed again.
class TFmQorKonfiguracjaEMail : public TFmQORWDDlgBase
{
public:
    TFmQorKonfiguracjaEMail(QWidget* owner, TDmQORWDWykazy* wykazy);

    bool Pokaz(bool wczytaj);
    static bool KonfigurujUzytkownika(TDmQORWDWykazy* wykazy, int uzId);
    void UstawWartosci(const TKontoEmail& konto);
    void UstawUzytkownika(int uzId) { UzId = uzId; }

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    void CBKonfSerwChange();
    void BtnTestClick();
    void CbKonfiguracjaChange();

    QWidget* PanKonfig;
    QComboBox* CbKonfiguracja;
    QLineEdit* EdLogin;
    QLineEdit* EdHaslo;
    QLineEdit* EdHost;
    QLineEdit* EdPort;
    QComboBox* CbUwierzytelnienia;
    QComboBox* CbSzyfrowanie;
    QComboBox* CbTLSWersja;
    QComboBox* CBKonfSerw;
    QLineEdit* EdNadawca;
    QCheckBox* CBWysylacKopieNaEmail;
    QLineEdit* EdKopiaEmail;
    QPushButton* BtnTest;

private:
    bool CzyGlobalna() const;
    // Whether the group shown now may be shown, stored, tested or cleared by the logged-in user.
    bool CzyWolnoGrupe() const;
    // The account as the window holds it, with the password typed now or, while the server is the one it was
    // stored for, the stored one read at this moment; false after the message that says what is missing. A test
    // needs no copy address.
    bool PodajKontoDoUzycia(TKontoEmail& konto, bool test);
    bool CzyZmienionySerwer() const;
    void Wyczysc();

    TDmQORWDWykazy* Wykazy;
    int UzId = -1;
    QString Login, Haslo, Host, Nadawca, KopiaEmail;
    int Port = 0;
    bool WysylacKopie = false;
    // What the shown group holds in store: whether a password is kept, whether it deciphered, and the server
    // it belongs to.
    bool JestZapisaneHaslo = false;
    bool HasloNieodczytane = false;
    QString ZapisanyHost;
    int ZapisanyPort = -1;
    int ZapisanyTrybTLS = -1;
};
