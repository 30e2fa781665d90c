#pragma once

#include "framework/KlientSMTP.h"
#include "framework/KontoEmail.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TDmQORWDWykazy;
class TMThread;
class TPostep;
class TQORBazaDanych;

// What the e-mail module needs of the configuration, the account and message dialogs and the contractors,
// which live in higher layers; they register theirs at start, tests register fakes.
class TUslugiPoczty
{
public:
    virtual ~TUslugiPoczty() = default;
    // "EksportPDFNaEmail": 0 own SMTP client, 1 and 2 the mail program.
    virtual int EksportPDFNaEmail() = 0;
    // "EksportEmailOknoWiadomosci": 1 lets the user edit the message first.
    virtual int EksportEmailOknoWiadomosci() = 0;
    // The current user's account; false when none is stored.
    virtual bool OdczytajKonfiguracjeEmail(TKontoEmail& konto) = 0;
    // The account settings dialog with empty fields; true when it was closed with OK and the account stored.
    virtual bool PokazKonfiguracje() = 0;
    virtual QString PodajPodpisEmail() = 0;
    // The message shown before an SMTP send, with its subject and text editable; false when the user
    // declines it.
    virtual bool PokazWiadomoscEmail(const QString& odbiorcy, const QString& nadawca,
                                     const QStringList& zalaczniki, QString& temat, QString& tresc) = 0;
    // The user's choice of one contractor; false when none was chosen.
    virtual bool WybierzKontrahenta(int& id) = 0;
    // The contractor's e-mail address and name; raises when there is no such contractor.
    virtual void PodajKontrahenta(int id, QString& email, QString& nazwa) = 0;
    virtual void EdytujKontrahenta(int id) = 0;
};

// The user's mail program: found, started, handed the message; the result says whether it took it.
class TProgramPocztowy
{
public:
    struct TWiadomosc {
        QString Odbiorcy;
        QString NazwaOdbiorcy;
        QString Temat;
        QString Tresc;
        QStringList Zalaczniki;
        bool OknoWiadomosci = true;
    };
    virtual ~TProgramPocztowy() = default;
    virtual bool Znajdz() = 0;
    virtual bool Uruchom() = 0;
    // Runs in the module's worker thread.
    virtual bool Przekaz(const TWiadomosc& wiadomosc) = 0;
    // The first of the recipients (separated by ';' or ',') that is no plain address; a null text when all
    // are good (or there are none: the mail program then asks for them).
    static QString NiepoprawnyAdres(const QString& odbiorcy);
};

// The desktop's mail program through xdg-email, with its arguments passed as they are (no shell).
class TProgramPocztowyXdg : public TProgramPocztowy
{
public:
    bool Znajdz() override;
    bool Uruchom() override { return !FSciezka.isEmpty(); }
    bool Przekaz(const TWiadomosc& wiadomosc) override;

private:
    QString FSciezka;
};

// Sends one prepared message, as a rule an exported print-out, over the module's own SMTP client or through
// the user's mail program, reports the result, deletes the attachment files and registers a note of every
// sent message.
class TDmQorMail : public QObject
{
public:
    TDmQorMail(QObject* owner, TQORBazaDanych* baza);
    ~TDmQorMail() override;

    using TFabrykaProgramu = std::function<std::unique_ptr<TProgramPocztowy>()>;
    static void UstawUslugi(std::shared_ptr<TUslugiPoczty> uslugi);
    static void UstawProgramPocztowy(TFabrykaProgramu fabryka);
    // Whether the program installed the services (account, dialogs, contractors) the module needs.
    static bool CzySaUslugi();

    void WstepnieFormatujWiadomosc();
    // `podane`: the account was set through the setters and nothing is read; else the user's stored account
    // is read, and offered for entry when there is none. False when no account could be had.
    bool OdczytajKonfiguracje(bool podane);
    void UstawLogin(const QString& tekst);
    void UstawHaslo(const QString& tekst) { Haslo = tekst; }
    void UstawHost(const QString& tekst) { Host = tekst; }
    void UstawPort(int port) { Port = port; }
    void UstawWersjeTLS(int kod) { WersjaTLS = kod; }
    void UstawNadawce(const QString& tekst) { Nadawca = tekst; }
    void UstawTypDokumentu(const QString& tekst) { TypDokumentu = tekst; }
    void UstawTemat(const QString& tekst) { Temat = tekst; }
    void UstawTresc(const QString& tekst);
    void UstawOdbiorcow(const QString& tekst) { Odbiorcy = tekst; }
    void UstawAdresKontrahenta(int id) { UstawOdbiorcow(PobierzAdresKontrahenta(id)); }
    QString PobierzAdresKontrahenta(int id);
    void DodajZalacznik(const QString& plik) { FZalaczniki.append(plik); }
    void WyslijEmail();
    void WyslijSMTP(TPostep* postep);
    void WyslijProgramemPocztowym();
    // Whether a hand-over to the mail program still runs.
    bool CzyWysyla() const;
    // Waits for a running hand-over (the owner's end, tests).
    void CzekajNaWyslanie();
    void ZapiszAkcje(int droga);

    QString Login;
    QString Haslo;
    QString Host;
    int Port = -1;
    int Uwierzytelnianie = 0;
    int TrybTLS = 3;
    // 3 and 4 (TLS 1.0 and 1.1) are kept as stored, yet every connection asks for TLS 1.2 or newer.
    int WersjaTLS = 3;
    QString Nadawca;
    QString TypDokumentu;
    QString Temat;
    QString Tresc;
    QString Odbiorcy;
    int IdKontrahenta = 0;
    bool WysylacKopie = false;
    QString AdresKopii;
    bool Przerwano = false;
    bool WymusSMTP = false;
    bool Wyslano = false;
    bool BezKomunikatow = false;
    bool UsuwacZalaczniki = true;
    QString NazwaOdbiorcy;
    // Connection limit of the SMTP client.
    int LimitPolaczeniaMs = 30000;


private:
    void Komunikat(const QString& id, const QString& tekst, const QString& idTytulu, const QString& tytul,
                   int flagi);
    // Both routes send only to plain addresses: the first that is none is named and nothing goes out.
    bool AdresyPoprawne(const QString& adresy);
    void UsunZalaczniki(const QStringList& pliki);
    TUslugiPoczty& Uslugi();

    TQORBazaDanych* FBaza;
    QStringList FZalaczniki;
    std::unique_ptr<TMThread> MTEmail;
};
