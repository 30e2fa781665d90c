#pragma once

#include "framework/QORPrzerwanie.h"
#include "platform/korvel/Ustawienia.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <stdexcept>

// A plain file where a working folder of the user's data would be made, so that the folder cannot be made;
// removed again at the end of the scope.
class ZajetyFolder
{
public:
    explicit ZajetyFolder(const QString& nazwa)
        : Sciezka(QDir(Ustawienia::KatalogDanychUzytkownika()).filePath(nazwa))
    {
        QDir(Sciezka).removeRecursively();
        QFile f(Sciezka);
        Utworzony = f.open(QIODevice::WriteOnly);
    }
    ~ZajetyFolder() { QFile::remove(Sciezka); }

    // The text of the error the work raises; "silent" for the silent abort, empty for none.
    static QString Blad(const std::function<void()>& praca)
    {
        try {
            praca();
        } catch (const EQORPrzerwanie&) {
            return QStringLiteral("silent");
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }

    const QString Sciezka;
    bool Utworzony = false;
};
