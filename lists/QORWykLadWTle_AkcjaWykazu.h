#pragma once

#include <QString>
#include <functional>

class QObject;
class TMacSetOfCoords;

// A further status-bar action a caller gives a background list's window.
class TQORWykLadWTle_AkcjaWykazu
{
public:
    // The pressed status button, the action's name, out: reload wanted, the (second key, id) pairs it applies
    // to.
    using TObsluga = std::function<void(QObject* przycisk, const QString& nazwa, bool& przeladuj,
                                        const TMacSetOfCoords& pary)>;

    QString Nazwa;
    QString Opis;
    quint16 Skrot = 0;
    TObsluga Obsluga;
};
