/*
 * Gathers one page's (second key, id) pairs into fixed arrays and turns them into SQL conditions
 * and parameter values. WypelnijPaczke has to run first for each page, since the other batch
 * methods read what it left. A negative second key puts a pair in the group without a shop, zero
 * or more in the group with one. The parameter condition and the binding go together: both use the
 * SumId prefix and both must see the same batch.
 */
#include "lists/QORWykLadWTle_Podsumowania_Abstrakcyjne.h"

#include "lists/QORWykLadWTle_StronaIndeksu.h"
#include "lists/QORWykLadWTle_Warunki.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MParam.h"

#include <vector>

namespace
{
const QString ParametrIdentyfikatora = QStringLiteral("SumId");
} // namespace

// A null `zaznaczone` means that all rows count, an empty set that none do. CzyTylkoZaznaczone
// gives 0 pairs for both, so its return value is what tells them apart.
TQORWykLadWTle_Podsumowania_Abstrakcyjne::TQORWykLadWTle_Podsumowania_Abstrakcyjne(
    const TMacSetOfIntegers& kolumny, int numerZlecenia, const TMacSetOfCoords* zaznaczone)
    : FKolumny(kolumny), FNumerZlecenia(numerZlecenia),
      FZaznaczone(zaznaczone ? std::make_unique<TMacSetOfCoords>(*zaznaczone) : nullptr)
{
}

TQORWykLadWTle_Podsumowania_Abstrakcyjne::~TQORWykLadWTle_Podsumowania_Abstrakcyjne() = default;

bool TQORWykLadWTle_Podsumowania_Abstrakcyjne::CzyTylkoZaznaczone(int& ile) const
{
    ile = FZaznaczone ? FZaznaczone->GetCount() : 0;
    return FZaznaczone != nullptr;
}

// Pairs are packed without gaps, so a batch index is not a page position: of ids 10, 11, 12 with
// 11 unmarked, the batch holds 10 at 0 and 12 at 1.
bool TQORWykLadWTle_Podsumowania_Abstrakcyjne::WypelnijPaczke(const TQORWykLadWTle_StronaIndeksu& strona)
{
    FLiczbaWPaczce = 0;
    for (int i = 0; i < strona.PodajLiczbeWierszy() && FLiczbaWPaczce < RozmiarPaczki; ++i) {
        const int k = strona.PodajDrugiKlucz(i);
        const int id = strona.PodajIdentyfikator(i);
        if (FZaznaczone && !FZaznaczone->Contains(k, id))
            continue;
        FDrugieKlucze[FLiczbaWPaczce] = k;
        FIdentyfikatory[FLiczbaWPaczce] = id;
        ++FLiczbaWPaczce;
    }
    return FLiczbaWPaczce > 0;
}

// Checked against the batch count, not the array size: entries behind it are left from an earlier
// page or were never set.
int TQORWykLadWTle_Podsumowania_Abstrakcyjne::PodajDrugiKlucz(int n) const
{
    return n >= 0 && n < FLiczbaWPaczce ? FDrugieKlucze[n] : -1;
}

int TQORWykLadWTle_Podsumowania_Abstrakcyjne::PodajIdentyfikator(int n) const
{
    return n >= 0 && n < FLiczbaWPaczce ? FIdentyfikatory[n] : -1;
}

bool TQORWykLadWTle_Podsumowania_Abstrakcyjne::CzySaZeSklepem() const
{
    for (int i = 0; i < FLiczbaWPaczce; ++i)
        if (FDrugieKlucze[i] >= 0)
            return true;
    return false;
}

bool TQORWykLadWTle_Podsumowania_Abstrakcyjne::CzySaBezSklepu() const
{
    for (int i = 0; i < FLiczbaWPaczce; ++i)
        if (FDrugieKlucze[i] < 0)
            return true;
    return false;
}

QString TQORWykLadWTle_Podsumowania_Abstrakcyjne::PodajWarunekZeSklepem(const QString& poleKlucza,
                                                                        const QString& poleId) const
{
    return WarunekParZeSklepem(poleKlucza, poleId, FLiczbaWPaczce, FDrugieKlucze, FIdentyfikatory);
}

QString TQORWykLadWTle_Podsumowania_Abstrakcyjne::PodajWarunekBezSklepu(const QString& poleId) const
{
    return WarunekIdentyfikatorowBezSklepu(poleId, FLiczbaWPaczce, FDrugieKlucze, FIdentyfikatory);
}

QString TQORWykLadWTle_Podsumowania_Abstrakcyjne::PodajWarunekParametrowBezSklepu(const QString& poleId) const
{
    int ile = 0;
    for (int i = 0; i < FLiczbaWPaczce; ++i)
        ile += FDrugieKlucze[i] < 0 ? 1 : 0;
    // The text depends only on the field and the count. Two pages of 255 pairs without a shop
    // share one text, and a last page of 40 builds another. The initial -1 makes even a count of 0
    // build at first.
    if (ile != FIleWWarunkuParametrow || poleId != FPoleWarunkuParametrow) {
        FWarunekParametrow = WarunekParametrowBezSklepu(poleId, ile, ParametrIdentyfikatora);
        FPoleWarunkuParametrow = poleId;
        FIleWWarunkuParametrow = ile;
    }
    return FWarunekParametrow;
}

// Ids are numbered among the pairs without a shop only: keys -1, 3, -1 with ids 7, 8, 9 give
// SumId0 the value 7 and SumId1 the value 9.
void TQORWykLadWTle_Podsumowania_Abstrakcyjne::PowiazIdentyfikatoryBezSklepu(TKMQuery& zapytanie) const
{
    std::vector<int> idy;
    for (int i = 0; i < FLiczbaWPaczce; ++i)
        if (FDrugieKlucze[i] < 0)
            idy.push_back(FIdentyfikatory[i]);
    for (int i = 0; i < zapytanie.GetParamCount(); ++i) {
        TMParam& p = zapytanie.GetParam(i);
        const QString& nazwa = p.GetName();
        if (nazwa.size() <= ParametrIdentyfikatora.size() || !nazwa.startsWith(ParametrIdentyfikatora))
            continue;
        // The number after the prefix, read by hand: the call binds a whole page a statement.
        int n = 0;
        bool liczba = true;
        for (const QChar c : QStringView(nazwa).mid(ParametrIdentyfikatora.size())) {
            // The bound is tested before the next digit is added, so n never passes 2549 and a
            // long digit string cannot overflow it.
            if (c < QLatin1Char('0') || c > QLatin1Char('9') || n >= RozmiarPaczki) {
                liczba = false;
                break;
            }
            n = n * 10 + (c.unicode() - u'0');
        }
        if (liczba && n < int(idy.size()))
            p.SetAsInteger(idy[size_t(n)]);
    }
}
