#pragma once

#include <QString>

// The program's version text.
class TMExeVersion
{
public:
    // QCoreApplication::applicationVersion when the program set one, else
    // the version the project was built as.
    static QString GetFileVersion();
};
