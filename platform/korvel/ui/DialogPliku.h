#pragma once

#include <QFileDialog>

// The program's file dialog (made by TOknoPliku): Qt's own dialog opened read-only, so that it deletes,
// renames and makes nothing, listing no file of an open database. A name holding a wildcard ("*", "*.txt",
// "a?c") typed and confirmed filters the list, as it does in the system's dialogs, instead of naming a file.
class TDialogPliku : public QFileDialog
{
public:
    TDialogPliku(QWidget* rodzic, const QString& tytul, const QString& filtr);

    void accept() override;

    // Whether a typed name is a filter rather than a file's name.
    static bool CzyWzorzec(const QString& nazwa);
};
