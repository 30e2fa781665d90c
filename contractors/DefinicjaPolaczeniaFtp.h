#pragma once

#include <QString>

#include <optional>

class TDmQORWDWykazy;

// A contractor's FTP connection as one line of seven ";"-separated fields: server, port (-1 the default),
// passive mode, user, enciphered password, time-out in milliseconds, and "1" when the server speaks plain FTP
// only (the connection may then go without TLS; "0" requires TLS).

// The server and the user are escaped as every field of a ";"-separated record is (KodujPoleRekordu).

// The line's fields, defaults where missing or bad; true when the line has five fields or more and a
// server. A password that does not decipher reads as empty, and bladHasla (when given) gets the reason.
bool WczytajDefinicjePolaczeniaFtp(const QString& linia, QString& serwer, int& port, bool& pasywny,
                                   QString& uzytkownik, QString& haslo, int& czasOczekiwania,
                                   QString* bladHasla = nullptr);
// Always seven fields; the password enciphered under the installation's key with the user name bound in.
QString ZapiszDefinicjePolaczeniaFtp(const QString& serwer, int port, bool pasywny, int czasOczekiwania,
                                     const QString& haslo, const QString& uzytkownik, bool bezTls = false);
// Whether the definition lets the connection go without TLS: only a seventh field of "1", an operator's choice.
// A line of six fields, written before the option existed, requires TLS, as does an empty line.
bool CzyDefinicjaFtpBezTls(const QString& linia);
// The stored line `dawna` with these values. noweHaslo, when given, is stored; without it the stored password
// stays, but is forgotten when the server, the port or the user changes (it was typed for the old server and
// must not go to the new one) and when bezTls switches TLS off (it was typed for a connection that hid it).
// The plain-FTP option stays as stored unless bezTls gives it, and only for the same server, port and user:
// another requires TLS, as do a new definition and one of six fields.
QString ZmienDefinicjePolaczeniaFtp(const QString& dawna, const QString& serwer, int port, bool pasywny,
                                    int czasOczekiwania, const std::optional<QString>& noweHaslo,
                                    const QString& uzytkownik, std::optional<bool> bezTls = std::nullopt);

// Whether two lines define the same connection once read: the same server, port, mode, user, time-out and TLS
// choice, and passwords that decipher to the same text (each is enciphered anew at every write).
bool TaSamaDefinicjaPolaczeniaFtp(const QString& a, const QString& b);

// What a password in the contractor file is bound to: the connection it was given for and the contractor whose
// line carries it, by his NIP as the import finds him. A line whose server, port, user or NIP was changed on the
// way no longer deciphers it, so nobody sends the partner's password to a server of his own choosing.
struct TWiazanieHaslaFtp {
    QString Serwer;
    int Port = -1;
    QString Uzytkownik;
    QString NIP;
};

// A connection's password as the contractor file carries it: enciphered under the installation's key with its
// binding, so the file can be sent on without the secret; empty stays empty. A chain that moves contractors
// between installations shares the key, as for the definitions.
QString HasloFtpDoPliku(const QString& haslo, const TWiazanieHaslaFtp& wiazanie);
// The password a contractor file gives: an enciphered one deciphered under this binding, any other text as it
// stands (files written by hand or before the cipher). nullopt when it does not decipher (another binding, an
// older file that bound it to the user alone, another key), and blad gets the reason.
std::optional<QString> HasloFtpZPliku(const QString& pole, const TWiazanieHaslaFtp& wiazanie,
                                      QString* blad = nullptr);

// Whether the contractor is ready for sending files by FTP (a usable definition of code 106 and both
// directories), with its EDI driver, remote and local directories and definition line.
bool WczytajUstawieniaEksportuFtp(TDmQORWDWykazy* wykazy, int kontrId, QString& sterownik, QString& katalogZdalny,
                                  QString& katalogLokalny, QString& definicja);

// Trimmed, without leading dots and backslashes and without trailing backslashes.
QString OczyscNazweKatalogu(const QString& katalog);
// A subdirectory of the EDI directory: empty, or plain relative segments with either separator (no ".",
// "..", ":", drive, UNC or root). blad gets the reason of a refusal.
bool CzyKatalogPodrzednyEdi(const QString& katalog, QString* blad = nullptr);
// The subdirectory joined to the EDI directory, checked as above and, with links resolved, lying within it:
// the deepest part of it that exists is resolved, so a new folder under a link is never made outside.
bool SciezkaWKataloguEdi(const QString& katalogEdi, const QString& podkatalog, QString& sciezka,
                         QString* blad = nullptr);
