/*
 * Gives the version set on the application, or TRELVO_VERSION when that is empty.
 */
#include "platform/korvel/MExeVersion.h"

#include <QCoreApplication>

#ifndef TRELVO_VERSION
#define TRELVO_VERSION "0.0.0"
#endif

QString TMExeVersion::GetFileVersion()
{
    const QString set = QCoreApplication::applicationVersion();
    return set.isEmpty() ? QStringLiteral(TRELVO_VERSION) : set;
}
