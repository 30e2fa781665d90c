/*
 * Puts one question built from translated fragments, then walks the set of record ids with a
 * single document object that is loaded anew for each id. Nothing is loaded or written before the
 * answer is Yes. Marking means clearing the record's active flag and saving it; the row itself is
 * not deleted here.
 */
#include "pricing/OznaczUsunieteDaneZInwMobilnego.h"

#include "documents/DmQORDokument.h"
#include "framework/DmQORWDBase.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace OznaczUsunieteDaneZInwMobilnego_detail
{
// The document type under which the mobile device's exported counts are kept.
constexpr int TypDanychInwentaryzatora = 981;

// `id` picks the text within one fixed section; `domyslny` is the wording handed over as its
// default.
QString Tekst(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_OznaczImportyInw"_s, QString::fromLatin1(id), domyslny);
}
} // namespace OznaczUsunieteDaneZInwMobilnego_detail

void OznaczUsunieteDaneZInwMobilnego(TDmQORWDWykazy* wykazy, bool dlaWpisuHZC,
                                     const TMacSetOfIntegers* importy)
{
    namespace d = OznaczUsunieteDaneZInwMobilnego_detail;
    if (importy == nullptr || importy->GetCount() == 0)
        return;
    const QString tekst =
        (dlaWpisuHZC
             ? d::Tekst("str_00001", u"Na wpis HZC wciągano dane z inwentaryzatora mobilnego.\r\n"_s)
             : d::Tekst("str_00002", u"Na dokument wciągano dane z inwentaryzatora mobilnego.\r\n"_s)) +
        d::Tekst("str_00003", u"Czy teraz oznaczyć te zapisy jako \"usunięte\"?"_s);
    const QString tytul = dlaWpisuHZC ? d::Tekst("str_00004", u"Po zapisie wpisu HZC"_s)
                                      : d::Tekst("str_00005", u"Po zapisie dokumentu"_s);
    if (TxTools::MsgBox(tekst, tytul, TxTools::mbYesNo | TxTools::mbIconQuestion) != TxTools::idYes)
        return;
    auto dokument = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, wykazy);
    for (int i = 0; i < importy->GetCount(); ++i) {
        // A record deleted since it was taken has nothing left to mark; the others still are.
        try {
            dokument->Wczytaj(importy->GetValues(i));
        } catch (const EQORWDError& blad) {
            // Code 2001 is the one failure skipped here. Another code leaves the loop at once, so
            // the ids after it are not reached.
            if (blad.MacCode() != 2001)
                throw;
            continue;
        }
        // Checked on the loaded record, as the set holds bare ids: one of another type, or one
        // already inactive, is left unsaved.
        if (dokument->PodajTypDok() == d::TypDanychInwentaryzatora && dokument->CzyAktywny()) {
            dokument->UstawAktywny(false);
            dokument->Zapisz();
        }
    }
}
