#pragma once

#include <QString>
#include <QStringList>

class QObject;
class TMConfig;
class TQORSterownik;

// The parameters a driver describes in a parameter set (101 a device, 102 the device group, 301, 401, 501,
// 701 by kind), made configuration parameters with a value type, bounds and a drop list. A parameter the
// group already has, by name, is never added or changed again.
void DodajParametrySterownika(TQORSterownik* sterownik, TMConfig& konfiguracja, int zestaw);
void DodajParametrSterownika(QObject* wlasciciel, TMConfig& konfiguracja, const QString& nazwa,
                             const QString& tytul, const QString& domyslna, const QString& dolna,
                             const QString& gorna, int typ, int znacznik, const QStringList* lista);
// Makes visible every parameter of the group that the driver describes in the set; adds nothing.
void PokazParametrySterownika(TQORSterownik* sterownik, TMConfig& konfiguracja, int zestaw);
// The identifier a described parameter is held under: Latin letters, digits and "_" only, never a leading
// digit.
QString NazwaParametru(const QString& tekst);
