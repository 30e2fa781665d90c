#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

// How a document may be paid under split payment; pure functions of the document's type (the bare code), its
// kind (Opcja1) and amounts.

// Whether split payment may be used for the document.
bool CzyPodzielonaPlatnoscMozliwa(int typ, int rodzaj, bool wykluczony, Currency doZaplatyPodatek);
// Whether the document must still be paid by split payment.
bool CzyWymaganaPodzielonaPlatnosc(int typ, int rodzaj, bool wykluczony, Currency doZaplaty,
                                   Currency doZaplatyPodatek, Currency minVatMPP, Currency zaplaconoPodatek);
// Whether an ordinary payment may settle the document.
bool SprawdzKwotyPodzielonejPlatnosci(int typ, int rodzaj, TDateTime data, Currency doZaplaty,
                                      Currency zaplacono, Currency zaplaconoPodatek, Currency minVatMPP);
