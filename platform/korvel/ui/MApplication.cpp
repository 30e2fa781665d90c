#include "platform/korvel/ui/MApplication.h"

#include "platform/korvel/ui/MExceptionDialog.h"

TMApplication::TMApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TMApplication::notify(QObject* odbiorca, QEvent* zdarzenie)
{
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (const std::exception& blad) {
        if (!TMExceptionDialog::PokazWyjatek(blad))
            throw;
        return false;
    }
}
