#pragma once

#include <QApplication>

// The program's application object: every event it delivers goes through the exception window of
// TMExceptionDialog, so an exception a handler lets escape is shown instead of ending the program.
class TMApplication : public QApplication
{
public:
    TMApplication(int& argc, char** argv);

    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;
};
