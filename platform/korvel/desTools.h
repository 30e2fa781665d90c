#pragma once

#include <QString>

// DES enciphering of short secrets kept in text stores (FTP passwords,
// service access data). The key is made from the installation's key text
// (a setting, never a text of the program) and the caller's key text, such
// as the user name, so that a secret read under another user fails.
class TdesTools
{
public:
    // The installation setting that holds the key text.
    static constexpr const char* UstawienieKlucza = "Instalacja/KluczDES";

    // keySetting names the installation setting with the key text; a caller
    // whose stored secrets have a documented key text passes it as the
    // setting's default.
    explicit TdesTools(QString userKey = {}, QString keySetting = QString::fromLatin1(UstawienieKlucza),
                       QString keyDefault = {});

    // A text of letters, digits, '+', '/' and '=' (no ';', no blanks), a new
    // random one at every call. Raises EMException when the installation has
    // no key text.
    QString EncryptToStr(const QString& text) const;
    // The text EncryptToStr was given; ok tells whether the text deciphered
    // under this key (an empty text on failure). Raises EMException when the
    // installation has no key text.
    QString DecryptFromStr(const QString& text, bool* ok = nullptr) const;

private:
    QByteArray Klucz() const;

    QString FUserKey;
    QString FKeySetting;
    QString FKeyDefault;
};
