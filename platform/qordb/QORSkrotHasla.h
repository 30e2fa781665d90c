#pragma once

#include <QString>

// Stored form of a log-in password: salted PBKDF2-HMAC-SHA256, written as
// "pbkdf2-sha256$<iterations>$<salt>$<hash>" (salt and hash in Base64), so
// that the iteration count can grow without breaking stored passwords.
class TQORSkrotHasla
{
public:
    static constexpr int DomyslneIteracje = 100000;

    // A new stored form with a fresh random salt.
    static QString Utworz(const QString& haslo, int iteracje = DomyslneIteracje);
    // True when the password gives the stored form; false for any stored
    // text that is not such a form.
    static bool Sprawdz(const QString& haslo, const QString& skrot);

    // The longest password, in bytes of UTF-8, that every store of it holds: the prepaid one is kept
    // enciphered, nonce and tag in base64 included, in 255 characters.
    static constexpr int NajdluzszeHaslo = 160;
    static bool DlugoscDozwolona(const QString& haslo);
    // What a password too long is told, wherever it is given.
    static QString ZaDlugie();
};
