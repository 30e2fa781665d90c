#pragma once

class TDmQORKontrahent;
class TQORRabatyNaTowaryProducenta;
class TQORRabatyNaWybraneTowary;

// The contractor's discounts, kept by the contractor record among the objects of higher folders: each made
// and read on first request, with the record's id (-1 while it is new), and dropped with the record.
TQORRabatyNaWybraneTowary& PodajRabatyNaWybraneTowary(TDmQORKontrahent& kontrahent);
// Kind 0 the recipient's producer discounts, 1 the supplier's.
TQORRabatyNaTowaryProducenta& PodajRabatyProducentow(TDmQORKontrahent& kontrahent, int rodzaj);
// The objects made so far, else null.
TQORRabatyNaWybraneTowary* ZnajdzRabatyNaWybraneTowary(const TDmQORKontrahent& kontrahent);
TQORRabatyNaTowaryProducenta* ZnajdzRabatyProducentow(const TDmQORKontrahent& kontrahent, int rodzaj);
// The recipient's individual price list (its producer discounts and chosen goods) replaced by the source's;
// the supplier's producer discounts stay.
void KopiujCennikOdbiorcy(TDmQORKontrahent& cel, TDmQORKontrahent& zrodlo);
// Inside the contractor's save: the recipient's, then the supplier's producer discounts, then the chosen
// goods, each only when it was made, under the contractor's id. Objects nobody asked for are not written, so
// a contractor saved without them keeps its stored terms.
void ZapiszRabatyKontrahenta(TDmQORKontrahent& kontrahent, int id);
