/*
 * Decides from a document's type, kind and amounts whether split payment can be used, whether it
 * is still required, and whether an ordinary payment may go through. The three public functions
 * keep no state and share the helpers that pick out types, kinds and the amount threshold. Amounts
 * are signed, so the last two functions mirror their comparisons when the amount to pay is not
 * above zero.
 */
#include "documents/PodzielonaPlatnosc.h"

#include "documents/RegulyTypowDokumentu.h"
#include "framework/Liczby.h"
#include "framework/NazwyKodow.h"

namespace PodzielonaPlatnosc_detail
{

// More than this amount to pay puts a goods issue or a customer order under split payment.
const Currency Prog = Currency::FromInt(15000);
// 1 November 2019, from which goods issues and customer orders count.
constexpr double DzienObowiazku = 43770;

bool CzyOznaczony(int typ, int rodzaj)
{
    return ((typ == 31 || typ == 32) && rodzaj == 7) || ((typ == 33 || typ == 34) && rodzaj == 6);
}

bool CzyWydanieLubZamowienie(int typ)
{
    return typ == 5 || typ == 49;
}

bool PonadProgiem(Currency doZaplaty)
{
    return PorownajZDokladnoscia(2, doZaplaty, Prog) > 0;
}

} // namespace PodzielonaPlatnosc_detail

using namespace PodzielonaPlatnosc_detail;

bool CzyPodzielonaPlatnoscMozliwa(int typ, int rodzaj, bool wykluczony, Currency doZaplatyPodatek)
{
    if (doZaplatyPodatek.IsZero() || wykluczony)
        return false;
    if (typ == 31 || typ == 32)
        return CzyRodzajFakturyInnyNiz3Do5(rodzaj);
    if (typ == 33 || typ == 34)
        return CzySprzedazKrajowa(rodzaj);
    return CzyWydanieLubZamowienie(typ);
}

bool CzyWymaganaPodzielonaPlatnosc(int typ, int rodzaj, bool wykluczony, Currency doZaplaty,
                                   Currency doZaplatyPodatek, Currency minVatMPP, Currency zaplaconoPodatek)
{
    if (doZaplatyPodatek.IsZero() || minVatMPP.IsZero() || wykluczony)
        return false;
    if (!CzyOznaczony(typ, rodzaj) && !(CzyWydanieLubZamowienie(typ) && PonadProgiem(doZaplaty)))
        return false;
    // Required while the tax paid is short of the minimum: 100 paid against 230 gives true, 230
    // against 230 gives false.
    if (doZaplaty > Currency())
        return PorownajZDokladnoscia(2, zaplaconoPodatek, minVatMPP) < 0;
    // Below zero "short of" turns round: -100 paid against -230 is greater, so split payment is
    // still required.
    return PorownajZDokladnoscia(2, zaplaconoPodatek, minVatMPP) > 0;
}

bool SprawdzKwotyPodzielonejPlatnosci(int typ, int rodzaj, TDateTime data, Currency doZaplaty,
                                      Currency zaplacono, Currency zaplaconoPodatek, Currency minVatMPP)
{
    // Kinds marked for split payment skip the date and threshold tests, which concern goods issues
    // and orders only.
    if (!CzyOznaczony(typ, rodzaj)) {
        if (!CzyWydanieLubZamowienie(typ))
            return true;
        if (data.Date().Value() < DzienObowiazku || !PonadProgiem(doZaplaty))
            return true;
    }
    if (minVatMPP.IsZero())
        return true;
    // Refused when what remains is exactly the outstanding tax. With 1230 to pay, 1000 paid and
    // 230 of tax unpaid, both sides are 230 and the result is false; with nothing paid, 1230
    // differs from 230 and it is true.
    const Currency vatDoMPP = (minVatMPP - zaplaconoPodatek).Round(2);
    const Currency pozostalo = (doZaplaty - zaplacono).Round(2);
    const bool rowne = PorownajZDokladnoscia(2, vatDoMPP, pozostalo) == 0;
    if (doZaplaty > Currency())
        return !(vatDoMPP > Currency() && rowne);
    return !(vatDoMPP < Currency() && rowne);
}
