#pragma once

#include <QString>

// What one user's employee contractor must look like; KontrId -1 when it is still to be created.
struct TQORDaneUzDlaKontr {
    QString Nazwa;
    int KontrId = -1;
    bool Aktywny = true;
};
