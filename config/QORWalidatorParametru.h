#pragma once

#include "platform/korvel/DateTime.h"
#include "platform/korvel/MCfgParam.h"

#include <QString>
#include <functional>
#include <memory>

// Gives a configuration parameter a value type with bounds: whatever form a value arrives in, the stored text
// stays within the bounds and in one format per type. Types: 1 text, 2 a drop-list choice, 3 a drop-list
// choice or free text, 4 a whole number, 5 a date, 6 a folder, 7 a drop-list line stored as its index from 0,
// 8 a decimal number (a bound may carry "|" and a count of decimals: the least with the lowest bound, the
// most with the highest), 9 a whole number from -1 (none) to 999999999. Unreadable input never raises.
class TQORWalidatorParametru
{
public:
    TQORWalidatorParametru(int typ, const QString& wartoscDomyslna, const QString& granicaDolna,
                           const QString& granicaGorna);

    // Binds the parameter's events to the validator, which lives as long as any of them.
    static void Powiaz(TMCfgParam& p, const std::shared_ptr<TQORWalidatorParametru>& walidator);

    void Koduj(TMCfgParam& p, int rodzaj, const QString& t, int i, double f, double e, TDateTime d) const;
    void Dekoduj(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e, TDateTime& d) const;
    // Up/down of a number (`wDol` set for down); for a folder, whether the chosen folder was taken.
    void KliknijPrzycisk(TMCfgParam& p, bool& wDol) const;
    // The calendar of a date offers only the days between the bounds and opens on the value.
    void PrzygotujKalendarz(TMCfgParam& p, TMCfgParam::TCalendarRecord& kalendarz) const;
    void PodajTekst(TMCfgParam& p, QString& tekst, bool pokaz) const;
    void UstawTekst(TMCfgParam& p, const QString& tekst, int indeks) const;

    // The bounds of type 8 without their "|" parts and the least and most count of decimals.
    void PodajGraniceDziesietne(QString& dolna, QString& gorna, int& min, int& max) const;
    // False, with `wartosc` unchanged, for a text that is no number.
    static bool TekstNaLiczbe(const QString& tekst, double& wartosc);

    // How a folder is chosen (the windows register a folder dialog): the path in and out, true when accepted.
    using TWyborKatalogu = std::function<bool(QString& sciezka)>;
    static void UstawWyborKatalogu(TWyborKatalogu wybor);

    const int Typ;
    const QString WartoscDomyslna;
    const QString GranicaDolna;
    const QString GranicaGorna;
};
