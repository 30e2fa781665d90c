#pragma once

#include <QFileIconProvider>

// Icons and type names of a file dialog's entries from their names alone. Qt's own provider guesses a type
// from a file's first bytes when its name says nothing, which opens the file: for the database's files
// (trelvo.db, its -wal and -shm) that close drops the process's SQLite locks. Called from the dialog's
// file-information thread too, so it keeps no state.
class TIkonyPlikowBezOdczytu : public QFileIconProvider
{
public:
    // The one instance every dialog of the program shares (a dialog does not own its provider).
    static TIkonyPlikowBezOdczytu& Wspolne();

    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};
