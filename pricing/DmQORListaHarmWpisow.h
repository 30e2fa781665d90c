#pragma once

#include "framework/DmQORListaElementow.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <memory>
#include <unordered_map>

class TDmQORWDWykazy;

// The list of price-change schedule entries: one price direction (or the cyclic entries) filtered by state,
// kind, period, one goods item, the head-office options and a set of shops.
class TDmQORListaHarmWpisow : public TDmQORListaElementow
{
public:
    TDmQORListaHarmWpisow(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORListaHarmWpisow() override;

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("HarmWpis"); }
    QString PodajNazwePolaId() override { return QStringLiteral("HarmId"); }
    QString PodajOpis() override;
    void PrzepiszElement(TDmQORElement& element) override;
    void PoOtwarciu(bool pelne) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int id) override;

    bool CzyFiltrSklepowNarzuconych() const;
    bool CzyFiltrSklepowNaModemach() const;
    bool PodajSklepyWpisu(TMacSetOfIntegers& sklepy);

    // The texts of the columns, as the query's fields show them.
    void QueryFieldsHarmTypGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsUwzglednionyGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsDataCzasGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsSklepyGetText(TMField& pole, QString& tekst, bool wyswietlanie);

    // 0 purchase-price entries, 1 sale-price entries, 2 cyclic entries.
    int RodzajCen = 1;
    // 0 planned and running promotions, 1 planned, 2 running promotions, 3 finished, 4 deleted, 5 all, 6
    // planned or running entries of both price directions.
    int FiltrStanu = 0;
    bool FiltrDat = false;
    TDateTime DataOd;
    TDateTime DataDo;
    int FiltrTowaru = -1;
    bool MoznaZmieniacTowar = true;
    int MinHarmId = -1;
    // 0 one-off changes, 1 temporary prices, 2 all.
    int FiltrTypu = 2;
    int FiltrNarzucony = -1;
    int FiltrBlokad = -1;
    // The caller's set, kept alive by it as long as the list.
    TMacSetOfIntegers* FiltrSklepow = nullptr;
    bool CentralaSieci = false;

private:
    // The shops of every listed entry, read in one statement after each load.
    const TMacSetOfIntegers* SklepyWpisu(int harmId);
    bool CzySklep() const;

    std::unordered_map<int, TMacSetOfIntegers> FSklepy;
    bool FSklepyWczytane = false;
    // The shop column's label, fetched once per load rather than per row.
    QString FTekstWybranych;
};
