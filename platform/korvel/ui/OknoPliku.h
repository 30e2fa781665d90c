#pragma once

#include <QFileDialog>
#include <QString>
#include <memory>

// Every file dialog of the program is made here (TDialogPliku). It is Qt's own dialog, never the desktop's
// (which runs inside this process and reads files to guess their types), with a model that knows its entries
// by name only (TIkonyPlikowBezOdczytu): listing the database's folder must not open the database's files,
// since closing them drops the process's SQLite locks. It is read-only and lists no file of an open database,
// so that no dialog deletes or renames the log of a database another program is using.
class TOknoPliku
{
public:
    // A dialog for the caller to set up further and show. The start is a folder, or a file whose folder is
    // shown with the file chosen; empty starts where Qt's dialogs start (the last folder visited, else the
    // current one).
    static std::unique_ptr<QFileDialog> Utworz(QWidget* rodzic, const QString& tytul = {},
                                               const QString& start = {}, const QString& filtr = {});

    // The counterparts of QFileDialog's static choices; an empty text when the operator cancels.
    static QString PlikDoOdczytu(QWidget* rodzic, const QString& tytul, const QString& start,
                                 const QString& filtr, QString* wybranyFiltr = nullptr,
                                 QFileDialog::Options opcje = {});
    static QString PlikDoZapisu(QWidget* rodzic, const QString& tytul, const QString& start,
                                const QString& filtr, QString* wybranyFiltr = nullptr,
                                QFileDialog::Options opcje = {});
    static QString Katalog(QWidget* rodzic, const QString& tytul, const QString& start,
                           QFileDialog::Options opcje = QFileDialog::ShowDirsOnly);

    // The same for the file models inside another of Qt's windows (the print dialog completes its output
    // file's name from a model of the home folder, and chooses that file in a dialog of its own, which this
    // makes ours); called before the window shows.
    static void ListujBezOdczytu(QObject* okno);
};
