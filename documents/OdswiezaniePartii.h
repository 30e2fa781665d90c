#pragma once

#include "platform/korvel/DateTime.h"

class TDmQORWDWykazy;

// The summary columns of warehouse lots follow from their links and from the documents that delivered them;
// nothing keeps them up to date by itself, so whoever changes a lot's links refreshes the lot right after.
//
// The lots refreshed: with `wgZmiany` those changed since `data`; with both ids negative and a date, those
// marked by a meaning -1 link of that day or later; otherwise the one lot. `dostawa` takes the delivery data
// from the lot's delivering document (the lowest DokId among its meaning-1 links), `dostarczono` sums what
// those documents brought, `status` moves a lot between deleted (0) and open (1) by whether it has movements;
// a closed lot keeps its status. Remaining and reserved quantities are always recomputed.
void OdswiezDanePartii(TDmQORWDWykazy* wykazy, int towId, int pmId, bool dostawa, bool dostarczono, bool status,
                       TDateTime data, bool wgZmiany);
// The delivery data of every lot the document delivered, so its current date, number, supplier and line
// numbers reach them.
void OdswiezDaneDostawyPartiiDokumentu(TDmQORWDWykazy* wykazy, int dokId);
