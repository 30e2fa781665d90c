#pragma once

#include <QObject>
#include <exception>

// The exception window of a form: while a component of it is in use, an exception that an event handler
// lets escape is shown to the operator (EMException::ShowExceptionNow) and the program goes on, in place of
// ending it. The application reaches it through TMApplication.
class TMExceptionDialog : public QObject
{
public:
    explicit TMExceptionDialog(QObject* owner = nullptr);
    ~TMExceptionDialog() override;

    void SetUsed(bool used);

    // Shows an exception that escaped an event handler; false, showing nothing, when no component is in
    // use, and the exception is then the caller's to pass on.
    static bool PokazWyjatek(const std::exception& blad);

private:
    bool FUsed = false;
};
