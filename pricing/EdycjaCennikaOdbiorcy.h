#pragma once

#include <QList>
#include <QString>

class TQORRabatyNaTowaryProducenta;
class TQORRabatyNaWybraneTowary;

// What an edit of a recipient's individual price list asks of the list that shows it.
enum class TSkutekEdycjiCennika { Brak, OdswiezWiersz, OdswiezListe };

// The rules by which the recipient's discounts and fixed prices window changes the price list: the typed
// discount and fixed price, the discount's up and down buttons in whole percentage points, the removal
// question and the clearing of the whole list. A feature switched off in the price list changes nothing.
// Number errors (EQORWDError) pass to the caller with nothing stored.
class TEdycjaCennikaOdbiorcy
{
public:
    explicit TEdycjaCennikaOdbiorcy(TQORRabatyNaWybraneTowary& rabaty);

    // A percentage with 2 decimals; empty is 0, and 0 asks the removal question.
    TSkutekEdycjiCennika PrzyjmijRabat(int towId, const QString& tekst);
    // A net price, or a gross one at the goods item's VAT rate; empty asks the removal question, "0" is a
    // fixed price of 0.
    TSkutekEdycjiCennika PrzyjmijStalaCene(int towId, const QString& tekst, int stawka, bool cenyBrutto);
    TSkutekEdycjiCennika ZmienRabat(int towId, bool wGore);
    // Yes removes the goods row (an ordered one only loses its prices), No clears its prices only.
    TSkutekEdycjiCennika UsunTowar(int towId);
    // The same question for all the goods shown, one answer for all of them.
    TSkutekEdycjiCennika UsunTowary(const QList<int>& towary);
    // After the operator's Yes empties the producer discounts and the goods' discounts and fixed prices.
    bool WyczyscCennik(TQORRabatyNaTowaryProducenta& producenta);

private:
    TSkutekEdycjiCennika Usun(const QList<int>& towary, const QString& pytanie);

    TQORRabatyNaWybraneTowary& Rabaty;
};
