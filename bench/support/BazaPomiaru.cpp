#include "bench/support/BazaPomiaru.h"

#include "platform/qordb/QORBazaDanych.h"

#include <QTemporaryDir>
#include <stdexcept>

std::unique_ptr<TQORBazaDanych> BazaPomiaru(const QTemporaryDir& katalog, const QString& plik)
{
    const QString uzytkownik = QStringLiteral("POMIAR");
    const QString haslo = QStringLiteral("Pomiar-Haslo-1");
    qputenv("TRELVO_SETTINGS_DIR", katalog.path().toUtf8());
    const QString nazwa = katalog.filePath(plik);
    TQORBazaDanych::UtworzBaze(nazwa);
    TQORBazaDanych::DodajUzytkownika(nazwa, uzytkownik, haslo);
    auto baza = std::make_unique<TQORBazaDanych>(26, QStringLiteral("1.0.0.0"));
    const QString powod = baza->Zaloguj(nazwa, uzytkownik, haslo);
    if (!powod.isEmpty())
        throw std::runtime_error(powod.toStdString());
    return baza;
}
