#pragma once

#include <QString>

// A throwaway certificate authority, a server certificate it signs for 127.0.0.1 ("serwer.pem"), one it signs
// for another host name ("inny.pem"), and a foreign authority ("obcy.pem"), made with openssl in a folder.
struct TCertyfikaty {
    explicit TCertyfikaty(const QString& katalog);
    QString Plik(const char* nazwa) const { return Katalog + QLatin1Char('/') + QString::fromLatin1(nazwa); }
    QString Katalog;
    bool Gotowe = false;
};
