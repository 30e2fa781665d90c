/*
 * Narrows the base document query to the documents whose dependency rows name the held document as
 * the previous one. The constructor fixes the filters and the order, and UtworzZapytanie picks the
 * link table, SklepZaleznosc for a shop's copy and Zaleznosc otherwise. The held document has to
 * be set before the query is built, since without it the list opens empty.
 */
#include "documents/DmQORListaDokumentowNastepnych.h"

#include "documents/DmQORDokument.h"
#include "framework/OknoWykazu.h"
#include "platform/korvel/KMQuery.h"

using namespace Qt::StringLiterals;

TDmQORListaDokumentowNastepnych::TDmQORListaDokumentowNastepnych(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORListaDokumentowBase(owner, wykazy)
{
    PominKolumnyOsobIKont();
    FiltrAktywnych = 2;
    MagazynFiltra = -1;
    KontrahentFiltra = -1;
    // Newest first: the base orders by date against the ascending flag.
    UstawPoleSortowania(u"Data"_s);
    UstawKierunekSortowania(true);
}

bool TDmQORListaDokumentowNastepnych::CzySklepowe()
{
    return Dokument != nullptr && Dokument->CzyKopiaSklepu();
}

void TDmQORListaDokumentowNastepnych::UtworzZapytanie()
{
    // A document not saved yet has nothing following it.
    if (Dokument == nullptr || (Dokument->CzyNowy() && !CzySklepowe())) {
        // A shop's copy goes on even when new, because its links are found by shop id and copy id,
        // not by PodajId.
        Query->SetOpenEmpty(true);
        return;
    }
    // Whatever a caller added since.
    PominKolumnyOsobIKont();
    TDmQORListaDokumentowBase::UtworzZapytanie();
    if (CzySklepowe()) {
        UstawZnacznik(u"DodatkoweTabele"_s, u"SklepZaleznosc SZAL,"_s);
        UstawZnacznik(u"DodatkoweWarunki"_s,
                      u"and   SD.SklepId = SZAL.SklepId and SD.SklepDokId = SZAL.SklepDokId\r\n"_s
                      u"and   SZAL.PoprzedniSklepId = "_s +
                          QString::number(Dokument->IdSklepu) + u"\r\nand   SZAL.PoprzedniSklepDokId = "_s +
                          QString::number(Dokument->IdKopii));
    } else {
        // With exists instead of a join, a document linked to the same previous one by several
        // rows is still listed once.
        UstawZnacznik(
            u"DodatkoweWarunki"_s,
            u"and   exists (select DokId from Zaleznosc where DokId = D.DokId and PoprzedniDokId = "_s +
                QString::number(Dokument->PodajId()) + u")"_s);
    }
}

std::unique_ptr<TOknoWykazu> TDmQORListaDokumentowNastepnych::UtworzOkno(int)
{
    return nullptr;
}
