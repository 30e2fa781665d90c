#pragma once

#include <QString>

class TDmQORWDWykazy;

// A contractor's FTP connection as one line of six ";"-separated fields: server, port (-1 the default),
// passive mode, user, enciphered password, time-out in milliseconds.

// Bytes outside the safe set (the blank, ";", the backslash, quotes, control characters) written as a
// backslash and two hexadecimal digits, of the text in Windows-1250; and back.
QString ZakodujZnakiSpecjalne(const QString& tekst);
QString OdkodujZnakiSpecjalne(const QString& tekst);

// The line's fields, defaults where missing or bad; true when the line has five fields or more and a
// server. A password that does not decipher reads as empty, and bladHasla (when given) gets the reason.
bool WczytajDefinicjePolaczeniaFtp(const QString& linia, QString& serwer, int& port, bool& pasywny,
                                   QString& uzytkownik, QString& haslo, int& czasOczekiwania,
                                   QString* bladHasla = nullptr);
// Always six fields; the password enciphered under the installation's key with the user name bound in.
QString ZapiszDefinicjePolaczeniaFtp(const QString& serwer, int port, bool pasywny, int czasOczekiwania,
                                     const QString& haslo, const QString& uzytkownik);

// Whether the contractor is ready for sending files by FTP (a usable definition of code 106 and both
// directories), with its EDI driver, remote and local directories and definition line.
bool WczytajUstawieniaEksportuFtp(TDmQORWDWykazy* wykazy, int kontrId, QString& sterownik, QString& katalogZdalny,
                                  QString& katalogLokalny, QString& definicja);

// Trimmed, without leading dots and backslashes and without trailing backslashes.
QString OczyscNazweKatalogu(const QString& katalog);
// A subdirectory of the EDI directory: empty, or plain relative segments with either separator (no ".",
// "..", ":", drive, UNC or root). blad gets the reason of a refusal.
bool CzyKatalogPodrzednyEdi(const QString& katalog, QString* blad = nullptr);
// The subdirectory joined to the EDI directory, checked as above and, with links resolved, lying within it.
bool SciezkaWKataloguEdi(const QString& katalogEdi, const QString& podkatalog, QString& sciezka,
                         QString* blad = nullptr);
