#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// AES-256-GCM enciphering of short secrets kept in text stores (FTP passwords). The key is 32 random bytes
// in a file that only its owner may read, made at the first enciphering: the file the installation's setting
// names, else "klucz-szyfrowania.bin" beside the user's settings file, where the running account may write.
// One that lies beside the installation's settings file, where keys were made before (a chain's shared key
// copied there among them), is enciphered under while this account may read it, and a text it does not
// decipher is tried with the account's own. A key file is taken only as a regular file of the running
// account or root that neither its group nor others may write, reached through no link or folder of
// another's; any other is refused with the reason. The caller's text (such as the user name) is bound in as
// authenticated data, so a secret moved under another user does not decipher.
class TaesTools
{
    // The cipher set up for one key.
    struct TKlucz;
    // The key to encipher under, and the one a text it does not decipher is tried with (or why that one
    // could not be read).
    struct TKlucze {
        std::shared_ptr<const TKlucz> Glowny;
        std::shared_ptr<const TKlucz> Drugi;
        QString BladDrugiego;
    };

public:
    // The installation setting that names the key file; empty: the defaults above.
    static constexpr const char* UstawieniePliku = "Instalacja/PlikKluczaSzyfrowania";
    // Every enciphered text begins with it, so the reader tells it from older forms.
    static constexpr const char* Przedrostek = "A1:";

    explicit TaesTools(QString boundText = {});

    // The prefix and letters, digits, '+', '/' and '=' (no ';', no blanks); a new random nonce at every
    // call. An empty text stays empty, and needs no key. Raises EMException when the key file cannot be read
    // or made.
    QString EncryptToStr(const QString& text) const;
    // The text EncryptToStr was given; ok tells whether the text deciphered under this key and bound text
    // (an empty text on failure). Raises EMException when the key file cannot be read.
    QString DecryptFromStr(const QString& text, bool* ok = nullptr) const;

    static bool CzyZaszyfrowany(const QString& text);
    // The key file the installation's setting names; empty when it names none.
    static QString SciezkaKlucza();

    // Every call reads the key's file and the settings that name it, so that a replaced key is seen at once.
    // While one of these lives in a thread, that thread's calls take the key read at the first of them since
    // it began or was renewed: work that enciphers and deciphers record by record in one transaction reads
    // the files once for the transaction, not several times a record. A call that finds no key still
    // raises, and keeps nothing.
    class TZakres
    {
    public:
        TZakres();
        ~TZakres();
        TZakres(const TZakres&) = delete;
        TZakres& operator=(const TZakres&) = delete;
        // The next call reads the files again.
        void Odnow();

    private:
        friend class TaesTools;
        TZakres* FZewnetrzny;
        TKlucze FKlucze;
    };

private:
    // With utworz a missing key file is made. KluczeZPlikow reads them whatever scope is open.
    static TKlucze Klucze(bool utworz);
    static TKlucze KluczeZPlikow(bool utworz);

    QString FBoundText;
};
