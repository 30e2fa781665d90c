#pragma once

#include <QFileDevice>
#include <QString>

// While it lives, the installation's settings file is one this account may read but not write, as the
// machine's file is for an ordinary account: made read-only, and a test run as root reaches files as
// "nobody" in the calling thread (root writes any file). Made when missing, with one value.
class TUstawieniaBezZapisu
{
public:
    TUstawieniaBezZapisu();
    ~TUstawieniaBezZapisu();
    TUstawieniaBezZapisu(const TUstawieniaBezZapisu&) = delete;
    TUstawieniaBezZapisu& operator=(const TUstawieniaBezZapisu&) = delete;

    const QString& Plik() const { return FPlik; }
    // The file's text as it is now.
    QByteArray Tresc() const;

private:
    QString FPlik;
    QString FKatalog;
    QFileDevice::Permissions FPrawaKatalogu;
    bool FJakoNikt = false;
};
