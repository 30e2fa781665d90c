#pragma once

#include "lists/QORWykLadWTle_FiltrWyborZListyStalej.h"

#include <QString>

class TQORWykLadWTle_ListaFiltrow;

// Documents that are active, deleted or both; a list showing active documents only imposes "aktywne".
class TQORWykLadWTle_Filtr_DokStatus final : public TQORWykLadWTle_FiltrWyborZListyStalej
{
public:
    TQORWykLadWTle_Filtr_DokStatus(bool domyslnieWidoczny, bool tylkoAktywne);

    QString PodajKlucz() const override { return QStringLiteral("DokStatus"); }
    int PodajIdentyfikator() const override { return 10001; }
    QString PodajNazwe() const override { return QStringLiteral("Aktywne / usunięte"); }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PodajWartoscDomyslna(int& id) const override
    {
        id = 0;
        return true;
    }
    void WypelnijPozycje() override;
    bool PodajWartoscNarzucona(int& id) const override;
    void UstawTylkoAktywne(bool tylkoAktywne);

private:
    bool TylkoAktywne;
};

// The active flag of own documents (alias D) or of shop replicas (SD); active only whatever the filter holds
// when the list shows active documents only.
bool DodajWarunekStatusuDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, bool dlaSklepow,
                            bool tylkoAktywne);
