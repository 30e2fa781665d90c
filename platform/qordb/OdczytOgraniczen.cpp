#include "platform/qordb/OdczytOgraniczen.h"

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
    // Only a whole number written as one: a fraction ("0.5") is no answer either, though a setting read
    // as a number would take its whole part.
    bool ok = false;
    const int liczba = wartosc.trimmed().toInt(&ok);
    if (ok)
        return liczba;
    if (baza == nullptr)
        return zamknieta;
    // Every load of the group meets the same value again: one line a value of a database is enough to find
    // it. A log-in reads before the connection holds its database's name, once: its line is always written.
    static QMutex straz;
    static QSet<QString> zgloszone;
    const QString nazwa = baza->GetNazwaBazy();
    bool nowe = true;
    if (!nazwa.isEmpty()) {
        const QString znak = nazwa + u'\x1f' + grupa + u'\x1f' + klucz + u'\x1f' + wartosc;
        QMutexLocker blokada(&straz);
        nowe = !zgloszone.contains(znak);
        if (nowe)
            zgloszone.insert(znak);
    }
    if (nowe)
        baza->LogujKomunikat(
            QStringLiteral("Wartość \"%1\" klucza %2 w grupie konfiguracji %3 nie jest liczbą całkowitą: "
                           "przyjęto %4, ograniczenie pozostaje w mocy.")
                .arg(wartosc.left(200), klucz, grupa, QString::number(zamknieta)));
    return zamknieta;
}
