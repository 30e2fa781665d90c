#pragma once

#include <QByteArray>
#include <QString>

// The sqlite3 shell running a script on a database file, as a benchmark's reference: its time in seconds, or
// a negative time and the shell's error text when it failed.
double CzasPowlokiSqlite3(const QString& baza, const QString& skrypt, QByteArray& blad);
