#pragma once

#include "framework/DmQORWDBase.h"
#include "platform/korvel/Currency.h"

#include <QString>
#include <QVariantMap>
#include <memory>

class TKMQuery;

// The amounts of one document per currency, one row per currency in load order. Reads take a row index
// within the count.
class TDmQORDokWaluty : public TDmQORWDBase
{
public:
    TDmQORDokWaluty(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORDokWaluty() override;

    void Wczytaj(int dokId);
    void WczytajKopieSklepu(int sklepId, int sklepDokId);
    void OtworzPuste();

    int PodajLiczbeWalut();
    // -1 for a shop's currency head office has no id for.
    int PodajWalId(int indeks);
    Currency PodajWalKwote(int indeks);
    Currency PodajKurs(int indeks);
    Currency PodajDokKwote(int indeks);

    // Writes the rows under the document in the caller's transaction; `nowy` skips deleting the old rows.
    void Zapisz(int dokId, bool nowy);

    const std::unique_ptr<TKMQuery> QWaluty;

private:
    void Otworz(const QString& sql, const QVariantMap& parametry, bool pusty);
};
