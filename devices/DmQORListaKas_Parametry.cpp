/*
 * Decides which operation parameters are shown for the current purpose and the ticked devices. A
 * fixed table settles the parameters known by name, then the drivers of the ticked devices show
 * their own under an operation code. Rows of the device list are examined by walking the list's
 * own query, so both helpers that do this note the current position and put it back afterwards.
 * The list query must be open for any device to be found.
 */
#include "config/DmQORWDWykazy.h"
#include "config/ParametrySterownika.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "devices/DmQORListaKas.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MCustomDataSet.h"
#include "platform/korvel/MField.h"

using namespace Qt::StringLiterals;

namespace DmQORListaKas_Parametry_detail
{

// The purposes each operation parameter is shown for by its name; the others come only from drivers.
struct TParametrPrzeznaczenia {
    const char16_t* Nazwa;
    int Przeznaczenie;
};

// The search stops at the first matching name, so a name can serve one purpose here; a second row
// for it would not be reached.
const TParametrPrzeznaczenia ParametryPrzeznaczen[] = {
    {u"RodzajTransmisji", 6},
    {u"DataParagonu", 10},
    {u"IdParagonuWBazie", 10},
    {u"NumerParagonu", 10},
    {u"NumerSystemowy", 10},
    {u"PoziomCen", 12},
    {u"SprawdzanieEksportuAutomatycznego", 7},
    {u"WstrzymanieEksportuAutomatycznego", 7},
    {u"ProbPrzedBuforowaniemOdrzucenKasa", 7},
    {u"ProbPrzedBuforowaniemOdrzucenWaga", 7},
    {u"ProbPrzedBuforowaniemOdrzucenSprawdzarka", 7},
    {u"IleMinutBuforowaniaOdrzuconych", 7},
    {u"OkresImportuAutomatycznego", 9},
    {u"OkresImportuLicznikow", 13},
};

// The operation under which drivers describe their parameters for a purpose; 0 when there is none.
int KodOperacji(int przeznaczenie)
{
    switch (przeznaczenie) {
    case 6:
        return 103;
    case 7:
        return 106;
    case 8:
        return 104;
    case 9:
        return 107;
    case 10:
        return 105;
    case 13:
        return 108;
    default:
        return 0;
    }
}

// The Rodzaj of the listed row of the id; -1 when no row has it. The list's current row is kept.
int RodzajWiersza(TDmQORListaKas& lista, int id)
{
    TKMQuery& q = *lista.Query;
    if (!q.GetActive())
        return -1;
    // Taken before the walk moves the current row; -1 marks an empty list, which has no position
    // to restore.
    const int biezacy = q.IsEmpty() ? -1 : lista.PodajPozycje();
    int rodzaj = -1;
    {
        TMPrzegladanieDanych przegladanie(q);
        for (q.First(); !q.GetEof(); q.Next())
            if (q.FieldByName(u"KasaId"_s).GetAsInteger() == id) {
                rodzaj = q.FieldByName(u"Rodzaj"_s).GetAsInteger();
                break;
            }
    }
    if (biezacy >= 0)
        lista.UstawPozycje(biezacy);
    return rodzaj;
}

} // namespace DmQORListaKas_Parametry_detail

namespace lkp = DmQORListaKas_Parametry_detail;

// With a null `idy` each listed row counts, otherwise just the rows whose KasaId is in the set.
// Type names are compared trimmed and in upper case, so " abc" equals "ABC". A closed or empty
// list gives false before any position is read.
bool CzyJestUrzadzenieTypu(TDmQORListaKas& lista, const QString& typ, const TMacSetOfIntegers* idy)
{
    TKMQuery& q = *lista.Query;
    if (!q.GetActive() || q.IsEmpty())
        return false;
    const QString szukany = typ.trimmed().toUpper();
    const int biezacy = lista.PodajPozycje();
    bool jest = false;
    {
        TMPrzegladanieDanych przegladanie(q);
        for (q.First(); !q.GetEof() && !jest; q.Next()) {
            if (idy != nullptr && !idy->Contains(q.FieldByName(u"KasaId"_s).GetAsInteger()))
                continue;
            jest = q.FieldByName(u"Typ"_s).GetAsString().trimmed().toUpper() == szukany;
        }
    }
    lista.UstawPozycje(biezacy);
    return jest;
}

// Resets the visibility of each parameter and returns the row of `biezacy` among the visible ones,
// or -1 when it is null, hidden or not in the list.
int TDmQORListaKas::UstawWidocznoscParametrow(const TMacSetOfIntegers& zaznaczone, const TMCfgParam* biezacy)
{
    const TMCfgParams& parametry = CfgKontekst.GetParams();
    const bool saZaznaczone = zaznaczone.GetCount() > 0;
    for (int i = 0; i < parametry.GetCount(); ++i) {
        TMCfgParam* p = parametry.GetItem(i);
        bool widoczny = false;
        for (const lkp::TParametrPrzeznaczenia& pp : lkp::ParametryPrzeznaczen) {
            const QString nazwa = QString::fromUtf16(pp.Nazwa);
            if (!p->HasName(nazwa))
                continue;
            if (pp.Przeznaczenie != Przeznaczenie)
                break;
            // The transmission kind and the receipt date need at least one ticked device. The
            // other parameters of purpose 10 need exactly one, and its Rodzaj must be 3; the count
            // is tested first, so value 0 of the set exists when it is read.
            if (nazwa == u"RodzajTransmisji"_s || nazwa == u"DataParagonu"_s)
                widoczny = saZaznaczone;
            else if (pp.Przeznaczenie == 10)
                widoczny =
                    zaznaczone.GetCount() == 1 && lkp::RodzajWiersza(*this, zaznaczone.GetValues(0)) == 3;
            else
                widoczny = true;
            break;
        }
        p->SetVisible(widoczny);
    }
    const int kod = lkp::KodOperacji(Przeznaczenie);
    const TQORListaSterownikow* sterowniki = Wykazy->ListaSterownikow;
    // This has to follow the loop above, which hides parameters that are not in the table and
    // would undo what the drivers show. A purpose without an operation code, such as 12, relies on
    // the table alone.
    if (kod != 0 && sterowniki != nullptr && saZaznaczone)
        for (TQORSterownik* s : *sterowniki) {
            const int r = s->PodajRodzaj();
            if ((r == 1 || r == 2 || r == 6 || r == 11) &&
                CzyJestUrzadzenieTypu(*this, s->NazwaTypu, &zaznaczone))
                PokazParametrySterownika(s, CfgKontekst, kod);
        }
    if (biezacy == nullptr || !biezacy->GetVisible())
        return -1;
    // Hidden parameters take no row: with A visible, B hidden and C visible, C gets index 1.
    int indeks = 0;
    for (int i = 0; i < parametry.GetCount(); ++i) {
        const TMCfgParam* p = parametry.GetItem(i);
        if (p == biezacy)
            return indeks;
        if (p->GetVisible())
            ++indeks;
    }
    return -1;
}
