#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

class TDmQORWDWykazy;
class TQORRabatyNaWybraneTowary;

// One goods line of a spreadsheet read into a recipient's individual price list: the goods item (id, name,
// VAT rate in hundredths of a percent) and the line's fixed price and discount in percent; a value of
// 0.0001 or less means the line gives none.
struct TPozycjaRabatuXls {
    int TowId = -1;
    QString Nazwa;
    int Stawka = 0;
    double StalaCena = 0;
    double Rabat = 0;

    // The line as the spreadsheet import hands it over in its discount mode, where the purchase-price
    // field carries the fixed price and the sale-price field the discount.
    static TPozycjaRabatuXls ZPozycji(const QVariantMap& pozycja);
};

// The spreadsheet import of a recipient's discounts and fixed prices on chosen goods: decides per line
// between a fixed price and a discount, asks about goods that already hold one as the configuration says
// (parameter 318: 0 never, 1 once for the rest, 2 at every such line), counts the lines and reports them.
// The changes stay in the record's price-list object until the contractor is saved.
class TImportRabatowOdbiorcyXls
{
public:
    TImportRabatowOdbiorcyXls(TQORRabatyNaWybraneTowary& rabaty, int trybPytaniaXls, bool cenyBrutto);

    // Whether the window shows the goods item now, and the window's refresh positioned on it, after which
    // a goods item just added counts as shown.
    std::function<bool(int towId)> CzyPokazany;
    std::function<void(int towId)> Odswiez;

    // Opens the spreadsheet import window on this price list and, however it ends, shows the summary.
    void ImportXls(TDmQORWDWykazy* wykazy);
    void Rozpocznij();
    // EQORWDError 2402 for a discount beyond 99.99 %, passed on into the spreadsheet import.
    void ImportujPozycjeXls(const TPozycjaRabatuXls& pozycja);
    QString PodajPodsumowanie() const;

    int LicznikNowych = 0;
    int LicznikZaktualizowanych = 0;
    int LicznikOdrzuconych = 0;
    bool PytanieZadane = false;
    bool OdpowiedzAktualizuj = true;
    const int TrybPytaniaXls;
    const bool CenyBrutto;

private:
    // False when the line is skipped.
    bool CzyAktualizowac(const TPozycjaRabatuXls& pozycja, bool jestCena, bool jestRabat);

    TQORRabatyNaWybraneTowary& Rabaty;
};
