#pragma once

#include "framework/DmQORWDBase.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

class TKMQuery;

// The exchange rates of one document, one per meaning (0 the amounts' currency, 1 foreign costs, 2 domestic
// costs). Of two rows with one meaning only the first counts, for reading and for writing back.
class TDmQORDokKursy : public TDmQORWDBase
{
public:
    TDmQORDokKursy(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORDokKursy() override;

    void Wczytaj(int dokId);
    void WczytajKopieSklepu(int sklepId, int sklepDokId);
    void OtworzPuste();

    int PodajLiczbeZnaczen() const { return int(FIndeks.size()); }
    // 0 outside the positions.
    int PodajZnaczenie(int pozycja) const;
    // -1 without a row, and for a shop's currency head office has no id for.
    int PodajWalId(int znaczenie);
    // 1 without a row.
    Currency PodajKurs(int znaczenie);
    // The zero date without a row or a date.
    TDateTime PodajDateKursu(int znaczenie);
    QString PodajNrTabeli(int znaczenie);

    // Writes the rates under the document in the caller's transaction; `nowy` skips deleting the old rows.
    void Zapisz(int dokId, bool nowy);

    const std::unique_ptr<TKMQuery> QKursy;

private:
    void Otworz(const QString& sql, const QVariantMap& parametry, bool pusty);
    bool Ustaw(int znaczenie);

    // (meaning, row) of each meaning's first row, in load order.
    std::vector<std::pair<int, int>> FIndeks;
};
