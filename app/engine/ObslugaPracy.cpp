#include "app/engine/ObslugaPracy.h"

#include "app/engine/QorAktual.h"

#include <QEventLoop>

TObslugaPracy::~TObslugaPracy() = default;

QString TObslugaPracy::WybierzPlik(bool, const QString&, const QString&, const QString&)
{
    return {};
}

void TObslugaPracy::Czekaj(TQorAktual& praca, const QString&)
{
    QEventLoop petla;
    QObject::connect(&praca, &QThread::finished, &petla, &QEventLoop::quit);
    if (!praca.isFinished())
        petla.exec();
}
