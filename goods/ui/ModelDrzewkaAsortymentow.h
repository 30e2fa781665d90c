#pragma once

#include "platform/korvel/ui/MColumnModel.h"
#include "platform/korvel/ui/MObrazkiWiersza.h"

class TFmQORDrzewkoAsortymentow;

// The tree panel's grid: one row per visible row of the panel, one column per header section. The tree's
// shape reaches the view as roles of the cells, so a view draws indentation and expanders from them.
class TModelDrzewkaAsortymentow : public TMColumnModel
{
public:
    enum : int { RolaPoziomu = Qt::UserRole + 1, RolaRozwijalny, RolaRozwiniety };

    TModelDrzewkaAsortymentow(TFmQORDrzewkoAsortymentow& panel, TMHeader* naglowek);

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    bool setData(const QModelIndex& indeks, const QVariant& wartosc, int rola) override;
    Qt::ItemFlags flags(const QModelIndex& indeks) const override;

    // The rows were built anew.
    void Przebuduj();
    void Odswiez();
    bool CzyKolumnaNazwy(int kolumna) const;
    QString NazwaKolumny(int kolumna) const;

    TMOnGetPicture OnGetPicture;

private:
    TFmQORDrzewkoAsortymentow& FPanel;
    int FWiersze = 0;
};
