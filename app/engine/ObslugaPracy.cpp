/*
 * Fallbacks for whoever starts a run: no file chosen, editing left to the record itself, and a
 * wait that lasts until the worker thread finishes.
 */
#include "app/engine/ObslugaPracy.h"

#include "app/engine/QorAktual.h"
#include "framework/DmQORElement.h"

#include <QEventLoop>

TObslugaPracy::~TObslugaPracy() = default;

QString TObslugaPracy::WybierzPlik(bool, const QString&, const QString&, const QString&)
{
    return {};
}

bool TObslugaPracy::Edytuj(TDmQORElement& element)
{
    return element.Edytuj();
}

bool TObslugaPracy::MaOknoEdycji(const TDmQORElement& element) const
{
    return TDmQORElement::CzyJestFormularz(typeid(element));
}

void TObslugaPracy::Czekaj(TQorAktual& praca, const QString&)
{
    QEventLoop petla;
    // Connected before the isFinished check, so a thread ending in between still leaves a queued
    // quit for exec.
    QObject::connect(&praca, &QThread::finished, &petla, &QEventLoop::quit);
    if (!praca.isFinished())
        petla.exec();
}
