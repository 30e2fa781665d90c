#pragma once

#include <QDate>
#include <QObject>
#include <QString>

class QCoreApplication;
class QEvent;

// The program's windows follow Polish conventions whatever the machine's locale: Polish is the default
// locale (calendars, numbers and dates that Qt formats), Qt's own dialogs speak Polish through Qt's Polish
// translations, and every date edit shows the one date format of the program, the one its lists and
// documents use, and nothing for the records' day zero, which stands for no date. The C library keeps the C
// numeric conventions, so that no file a library writes depends on the machine's locale. Set once at the
// start, after the application and before the first window; the tests' start sets it the same way.
class TKonwencjePolskie : public QObject
{
public:
    // How every date edit shows its date.
    static const QString FormatDaty;
    // The day a record's date of 0 falls on: no date.
    static const QDate DzienZero;

    // False when Qt's Polish translations are missing (the package qt6-translations-l10n): the dialogs then
    // keep Qt's English texts, everything else still holds.
    static bool Ustaw(QCoreApplication& aplikacja);

protected:
    // A date edit takes the shared format when it is polished, before it is first shown or measured, unless
    // its window chose another format for it, and day zero as its least date, shown empty, unless its window
    // bounded it.
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    using QObject::QObject;
};
