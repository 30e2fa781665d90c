#pragma once

#include "users/DmQORListaUzytkownikow.h"

// The users head office defines for the chain's shops (table UzNaSklep), each with its shop; the status, who
// (till service) and shop filters of the user list apply. A deleted shop user is only made inactive.
class TDmQORListaUzNaSklep : public TDmQORListaUzytkownikow
{
public:
    TDmQORListaUzNaSklep(QObject* owner, TDmQORWDWykazy* wykazy, bool bezBuforowania = false);

    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("UzNaSklep"); }
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int id) override;
};
