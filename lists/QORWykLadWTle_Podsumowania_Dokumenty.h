#pragma once

#include "lists/QORWykLadWTle_DaneDokumentu.h"
#include "lists/QORWykLadWTle_Podsumowania_Abstrakcyjne.h"
#include "platform/korvel/Currency.h"

#include <QString>
#include <array>

struct TKwotyDokumentu;
class TKMQuery;
class TMField;

// The totals of the document list's summary row: 29 sums, each fed by one field of the summaries statement
// and rounded to two decimals at every addition.
class TQORWykLadWTle_Podsumowania_Dokumenty : public TQORWykLadWTle_Podsumowania_Abstrakcyjne
{
public:
    static constexpr int LiczbaSum = 29;

    TQORWykLadWTle_Podsumowania_Dokumenty(const TMacSetOfIntegers& kolumny, CzesciSzczegolow czesci,
                                          const TMacSetOfCoords* zaznaczone, int numerZlecenia);

    // Looks the sum fields up in the opened statement; a missing one feeds nothing.
    void PowiazPola(TKMQuery& zapytanie);
    void DodajWiersz();
    Currency PodajSume(int numer) const { return FSumy[size_t(numer - 1)]; }
    // The sums, `zastepcza` for those that could not be read, which `nieczytelne` then tells.
    TKwotyDokumentu PodajKwoty(Currency zastepcza, bool& nieczytelne) const;
    const CzesciSzczegolow& PodajCzesci() const { return FCzesci; }
    // The summary text of a column, two decimals grouped; empty for a column without one.
    QString Formatuj(int kolumna, bool przeceny) const;

private:
    CzesciSzczegolow FCzesci;
    std::array<const TMField*, LiczbaSum> FPola{};
    std::array<Currency, LiczbaSum> FSumy{};
    std::array<bool, LiczbaSum> FNieczytelne{};
};
