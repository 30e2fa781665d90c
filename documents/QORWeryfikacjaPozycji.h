#pragma once

#include "documents/QORWerPozNode.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/MException.h"

#include <memory>
#include <vector>

class TDmQORPozycjeDok;
class TDmQORWDWykazy;
class TMField;

// The check, when the installation asks for it, that a save of a document's lines left in the database exactly
// what it meant to: before the first write it records every line, the lot each creates, the lots each settles
// and the stock each touched goods item must show afterwards in the document's previous and current warehouse;
// after the last write, in the same transaction, it reads them back and raises at the first difference, so that
// the whole save is rolled back.
class TQORWeryfikacjaPozycji
{
public:
    explicit TQORWeryfikacjaPozycji(TDmQORWDWykazy* wykazy);
    ~TQORWeryfikacjaPozycji();

    // Whether a line save of the kind is verified: the switch on, and not a document whose header row was
    // stored beforehand (4) nor the kinds 7 and 8.
    static bool CzyWeryfikowac(const TDmQORWDWykazy* wykazy, int rodzajZapisu);

    // `zapisanyDokId` is the stored document whose stored lines leave the previous warehouse (-1: none);
    // `stany` whether the lines being saved take effect on the current warehouse's stock. Leaves the lines
    // module on its last line.
    void ZapamietajPrzedZapisem(TDmQORPozycjeDok& pozycje, int zapisanyDokId, bool stany, int magId,
                                int poprzedniMagId);
    // Raises EMException with the message of the first difference.
    void PorownajPoZapisie(int dokId);
    void WyczyscStany(bool poprzedni, bool aktualny);
    void UsunWezly();

    int PodajLiczbeWezlow() const { return int(FWezly.size()); }

private:
    // The expected stock of the goods of one warehouse, in ascending goods order.
    struct TStany {
        int MagId = -1;
        std::vector<int> Towary;
        std::vector<Currency> Stany;
        void Dodaj(int towId);
        // -1 when the goods is not among them.
        int Indeks(int towId) const;
    };
    // Calls `wiersz(TowId, MagId, StanMag)` for each stock row of the goods in the two warehouses.
    template <typename F>
    void CzytajStany(bool zablokuj, F wiersz);

    TDmQORWDWykazy* const FWykazy;
    std::vector<std::unique_ptr<TQORWerPozNode>> FWezly;
    TStany FPoprzedni;
    TStany FAktualny;
};

// The exception of message `numer` (0: the same lot settled twice in a line).
EMException BladWeryfikacjiPozycji(int numer);
// True when the value and the field's differ by less than half the fourth decimal.
bool PorownajLiczbeZPolem(const TMField& pole, Currency wartosc);
// A null field is the zero date; compared by calendar day.
bool PorownajDateZPolem(const TMField& pole, TDateTime data);
// The stock a line moves in its document's warehouse: goods kinds 0 and 1 with a goods item, by the line kind.
Currency WplywPozycjiNaStan(int typPoz, int typTowaru, int towId, Currency iloscPlus, Currency iloscMinus);
