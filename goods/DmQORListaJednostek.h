#pragma once

#include "framework/DmQORListaElementow.h"

#include <QString>

class TDmQORWDWykazy;
class TMField;

// The units of measure, sortable by id, name and precision code.
class TDmQORListaJednostek : public TDmQORListaElementow
{
public:
    TDmQORListaJednostek(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy);
    TDmQORListaJednostek(QObject* owner, bool bezBuforowania, TQORBazaDanych* baza);

    QString PodajNazwe();
    // Decimals of the current row (1 for halves, 2 for quarters).
    int PodajPrecyzje();

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UstawPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("JednostkaMiary"); }
    QString PodajNazwePolaId() override { return QStringLiteral("JMId"); }
    QString PodajOpis() override;
    void PrzepiszElement(TDmQORElement& element) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int) override {}

    // The precision column shows the sale step with three decimals: 0.250, 0.500, 1.000, 0.100, ...
    static void QueryFieldsPrecyzjaGetText(TMField& pole, QString& tekst, bool wyswietlanie);
};
