/*
 * Works out the workstation's name, from an environment variable or else the host name, and
 * compares names. Both go through one filter, so " kasa1 " and "KASA1" count as the same station.
 */
#include "platform/qordb/QORBazaDanych.h"

#include <QSysInfo>
#include <QtGlobal>

QString TQORBazaDanych::PodajNazweStanowiska() const
{
    QString nazwa = qEnvironmentVariable("TRELVO_STANOWISKO");
    // A variable holding nothing but spaces counts as unset.
    if (nazwa.trimmed().isEmpty())
        nazwa = QSysInfo::machineHostName();
    FiltrujNazweStanowiska(nazwa);
    return nazwa;
}

void TQORBazaDanych::FiltrujNazweStanowiska(QString& nazwa)
{
    nazwa = nazwa.trimmed().toUpper();
}

bool TQORBazaDanych::PorownajNazwyStanowisk(const QString& a, const QString& b)
{
    // The filter changes its argument in place, hence the copies.
    QString x = a, y = b;
    FiltrujNazweStanowiska(x);
    FiltrujNazweStanowiska(y);
    return x == y;
}

bool TQORBazaDanych::CzyNazwaStanowiskaJest(const QString& nazwa) const
{
    return PorownajNazwyStanowisk(nazwa, PodajNazweStanowiska());
}
