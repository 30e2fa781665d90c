/*
 * Reads single facts about a goods item, the code from the goods buffer when it can and otherwise
 * from the item's row.
 */
#include "documents/DaneTowaruPartii.h"

#include "config/DmQORWDWykazy.h"
#include "documents/WartosciSql.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBuforTowarow.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// The column name becomes part of the SQL text, so it must be a fixed name from the code. The
// returned field belongs to q and is valid only while q lives and stays open.
TMField* PoleTowaru(TKMQuery& q, TDmQORWDWykazy* wykazy, int towId, const QString& kolumna)
{
    OtworzZapytanie(*wykazy->Baza, q, u"select "_s + kolumna + u" from Towar where TowId = :Tow"_s,
                    {{u"Tow"_s, towId}});
    return q.IsEmpty() ? nullptr : &q.FieldByName(kolumna);
}

} // namespace

QString PodajKodGlownyTowaru(TDmQORWDWykazy* wykazy, int towId)
{
    if (TQORBuforTowarow* bufor = wykazy->PodajBuforTowarow(); bufor && bufor->IleJestTowarow() > 0) {
        const bool jest = bufor->ZablokujNaTowarze(towId);
        // Unlocks on every way out, also when the item was not found; the code is copied into the
        // result before the lock goes.
        struct TZwolnienie {
            TQORBuforTowarow* B;
            ~TZwolnienie() { B->Odblokuj(); }
        } zwolnienie{bufor};
        if (jest)
            return bufor->PodajTowar().Kod;
    }
    TKMQuery q;
    const TMField* pole = PoleTowaru(q, wykazy, towId, u"Kod"_s);
    return pole ? pole->GetAsString().trimmed() : QString();
}

int PodajNumerProfiluTowaru(TDmQORWDWykazy* wykazy, int towId)
{
    TKMQuery q;
    const TMField* pole = PoleTowaru(q, wykazy, towId, u"ObslugaPartii"_s);
    // Keeps the number within 0 to 99: -1 becomes 0 and 120 becomes 99.
    return pole ? std::clamp(pole->GetAsInteger(), 0, 99) : 0;
}
