#include "platform/korvel/ui/MApplication.h"

#include "platform/korvel/ui/MExceptionDialog.h"

#include <QThread>

TMApplication::TMApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TMApplication::notify(QObject* odbiorca, QEvent* zdarzenie)
{
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (const std::exception& blad) {
        // A box belongs to the main thread; another thread's loop passes the error on as before.
        if (QThread::currentThread() != thread() || !TMExceptionDialog::PokazWyjatek(blad))
            throw;
        return false;
    }
}
