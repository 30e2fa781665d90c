/*
 * Reads a numeric restriction from configuration text so that an unreadable value keeps the
 * restriction closed instead of lifting it. The overload taking a parameter unpacks its name and
 * value for the other, which parses, reports a bad value and falls back to `zamknieta`.
 */
#include "config/OdczytOgraniczen.h"

#include "platform/korvel/MCfgParam.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QMutex>
#include <QSet>

int OgraniczenieZKonfiguracji(TQORBazaDanych* baza, const QString& grupa, const TMCfgParam& parametr,
                              int zamknieta)
{
    return OgraniczenieZKonfiguracji(baza, grupa, parametr.GetName(), parametr.GetValue(), zamknieta);
}

int OgraniczenieZKonfiguracji(TQORBazaDanych* baza, const QString& grupa, const QString& klucz,
                              const QString& wartosc, int zamknieta)
{
    if (const std::optional<int> liczba = TMCfgParam::TryInteger(wartosc))
        return *liczba;
    // Every load of the group meets the same value again: one line a value is enough to find it.
    static QMutex straz;
    static QSet<QString> zgloszone;
    // The separator keeps neighbouring parts apart: "ab" with "c" must differ from "a" with "bc".
    const QString znak = (baza != nullptr ? baza->GetNazwaBazy() : QString()) + u'\x1f' + grupa + u'\x1f' +
                         klucz + u'\x1f' + wartosc;
    bool nowe = false;
    {
        // The lock covers only the shared set and is released before logging.
        QMutexLocker blokada(&straz);
        nowe = !zgloszone.contains(znak);
        if (nowe)
            zgloszone.insert(znak);
    }
    if (nowe && baza != nullptr)
        baza->LogujKomunikat(
            QStringLiteral("Wartość \"%1\" klucza %2 w grupie konfiguracji %3 nie jest liczbą całkowitą: "
                           "przyjęto %4, ograniczenie pozostaje w mocy.")
                .arg(wartosc.left(200), klucz, grupa, QString::number(zamknieta)));
    return zamknieta;
}
