#pragma once

#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "tests/support/BazaTest.h"

#include <QString>
#include <vector>

// A database with own documents and shop replicas, and the rows a condition of the document list keeps.
class DokumentyTest : public BazaTest
{
protected:
    void TearDown() override;
    // The configuration module of the test's database, made on first use.
    TDmQORWDWykazy* Wykazy();
    TDmQORWDBase::TModul<TQORWykLadWTle_Dokumenty> Lista(const TQORWykLadWTle_DokFiltryStale& stale);
    void Wykonaj(const QString& sql);
    void Dok(int id, int typ, const QString& dodatkowe = QString());
    void Replika(int sklep, int id, int typ, const QString& dodatkowe = QString());
    // Contractor (and shop with a number >= 0).
    void Kontrahent(int id, const QString& nazwa, int nrSklepu = -1, int aktywny = 1);
    // The own document ids (or the replicas' shop document ids) the condition keeps, ascending.
    std::vector<int> Wlasne(const QString& warunek);
    std::vector<int> Repliki(const QString& warunek);
    // The ids the list's index query gives, ascending.
    std::vector<int> Indeks(TQORWykLadWTle_Dokumenty& lista);

private:
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
};
