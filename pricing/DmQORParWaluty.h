#pragma once

#include "framework/DmQORWDBase.h"
#include "platform/korvel/Currency.h"

#include <memory>

class TDmQORWDWykazy;
class TKMQuery;

// A receipt's payment in foreign currencies split by currency (ParWaluta, a shop's copy in SklepParWaluta),
// read only to be written again with the receipt.
class TDmQORParWaluty : public TDmQORWDBase
{
public:
    TDmQORParWaluty(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORParWaluty() override;

    void OtworzPusty();
    void Wczytaj(int parId);
    void WczytajKopieSklepu(int sklepId, int sklepParId);
    void Zapisz(int parId);
    int PodajLiczbeWalut();
    int PodajWalId(int i);
    Currency PodajWalKwota(int i);
    Currency PodajKurs(int i);
    Currency PodajParKwota(int i);

    const std::unique_ptr<TKMQuery> QWaluty;

private:
    void Otworz(const QString& sql, const QVariantMap& parametry, bool pusty);
};
