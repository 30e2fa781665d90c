/*
 * Works out which tax markings a document carries and whether it needs goods group codes. The
 * decisions come from the document type, its options, amounts and texts; the related-party marking
 * also falls back to the contractor's own record. The receipt test is shared, so the 450 limit
 * applies alike to markings and group codes.
 */
#include "documents/DmQORDokument.h"

#include "contractors/SprawdzeniaKontrahenta.h"
#include "documents/RegulyTypowDokumentu.h"
#include "framework/Liczby.h"

using namespace Qt::StringLiterals;

namespace DmQORDokument_Oznaczenia_detail
{

const Currency ProgMPP = Currency::FromInt(15000);
const Currency ProgParagonuZNip = Currency::FromInt(450);

} // namespace DmQORDokument_Oznaczenia_detail

using namespace DmQORDokument_Oznaczenia_detail;

QString TDmQORDokument::PodajOznaczeniaDokumentu()
{
    QString wynik;
    const int typ = PodajTypDok();
    if (typ == 8 || typ == 52 || typ == 53)
        DopiszOznaczenie(wynik, u"RO"_s);
    // Payable amounts of type 31 are negated before the comparison: -15000.00 becomes 15000.00 and
    // just reaches the limit. Type 32 with kind 7 gets MPP whatever the amount.
    if (typ == 31 || typ == 32) {
        if (PodajOpcja2Do4() == 3)
            DopiszOznaczenie(wynik, u"VAT_RR"_s);
        const int rodzaj = PodajOpcja1Do7();
        if (rodzaj == 2 || rodzaj == 5)
            DopiszOznaczenie(wynik, u"MK"_s);
        else if (rodzaj == 7 && (typ == 32 || (PorownajZDokladnoscia(2, -PodajDoZaplaty(), ProgMPP) >= 0 &&
                                               !PodajKwota6().IsZero())))
            DopiszOznaczenie(wynik, u"MPP"_s);
    }
    if (typ == 33 && PodajOpcja1Do8() == 6 && PorownajZDokladnoscia(2, PodajDoZaplaty(), ProgMPP) >= 0 &&
        PodajKwota6() > Currency())
        DopiszOznaczenie(wynik, u"MPP"_s);
    if (typ == 34 && PodajOpcja1Do8() == 6)
        DopiszOznaczenie(wynik, u"MPP"_s);
    if (typ == 36 || typ == 37)
        DopiszOznaczenie(wynik, u"FP"_s);
    const bool fakturaDostawcy = typ == 31 || typ == 32;
    if ((!fakturaDostawcy || CzyRodzajFaktury3Do5(PodajOpcja1Do7())) && CzyPodmiotPowiazany())
        DopiszOznaczenie(wynik, u"TP"_s);
    return wynik;
}

bool TDmQORDokument::CzyPodmiotPowiazany()
{
    if (!CzyFakturaLubParagonZNip())
        return false;
    const int platnik = PodajPlatnikId();
    const int kontrahent = PodajKontrId();
    // A filled text overrides the contractor's record: 1 means related, anything else means not
    // related. Text 251 serves when payer and contractor are the same, 252 when they differ.
    const QString tekst = PodajTekst(platnik == kontrahent ? 251 : 252);
    if (!tekst.isEmpty())
        return tekst == u"1"_s;
    return CzyKontrahentPodmiotemPowiazanym(Wykazy, platnik > 0 ? platnik : kontrahent);
}

namespace DmQORDokument_Oznaczenia_detail
{

bool CzyParagonZNip(TDmQORDokument& d)
{
    // The limit is inclusive, so 450.00 still qualifies and 450.01 does not.
    return d.PodajTypDok() == 21 && PorownajZDokladnoscia(2, d.PodajRazem(), ProgParagonuZNip) <= 0 &&
           !d.PodajTekst(120).isEmpty();
}

} // namespace DmQORDokument_Oznaczenia_detail

bool TDmQORDokument::CzyFakturaLubParagonZNip()
{
    const int typ = PodajTypDok();
    // Type 35 is left out here, although CzyWymagaGrupGTU accepts it.
    return (typ >= 31 && typ <= 34) || typ == 36 || typ == 37 || CzyParagonZNip(*this);
}

bool TDmQORDokument::CzyWymagaGrupGTU()
{
    const int typ = PodajTypDok();
    return (typ >= 33 && typ <= 38) || CzyParagonZNip(*this);
}
