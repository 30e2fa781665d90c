/*
 * Holds the pairs in two parallel vectors ordered by second key and then id, and turns them into
 * SQL conditions. Szukaj gives both membership and the place for an insertion, so the order must
 * hold after each change: Dodaj inserts at that place, while the bulk loaders take over the order
 * of their source set. The vectors are sized to FPojemnosc but only the first FLiczba entries are
 * valid. Nothing here takes a lock.
 */
#include "lists/QORWykLadWTle_IdentyfikatoryPosortowane.h"

#include "lists/QORWykLadWTle_Warunki.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <algorithm>

namespace
{
const QString KoniecLinii = QStringLiteral("\r\n");
}

// A step below 1 is raised to 1; with 0 the loaders would divide by zero and Dodaj would never
// gain room.
TQORWykLadWTle_IdentyfikatoryPosortowane::TQORWykLadWTle_IdentyfikatoryPosortowane(int krok)
    : FKrok(std::max(krok, 1))
{
}

void TQORWykLadWTle_IdentyfikatoryPosortowane::Wyczysc()
{
    FLiczba = 0;
    FBezDrugiegoKlucza = true;
}

void TQORWykLadWTle_IdentyfikatoryPosortowane::Kopiuj(const TQORWykLadWTle_IdentyfikatoryPosortowane& zbior)
{
    // The capacity has to travel with the vectors because it states their size. FKrok stays this
    // set's own.
    FPojemnosc = zbior.FPojemnosc;
    FLiczba = zbior.FLiczba;
    FDrugieKlucze = zbior.FDrugieKlucze;
    FIdentyfikatory = zbior.FIdentyfikatory;
    FBezDrugiegoKlucza =
        std::none_of(FDrugieKlucze.begin(), FDrugieKlucze.begin() + FLiczba, [](int k) { return k >= 0; });
}

// Binary search that returns the index of the pair, or the place where it belongs. With (-1,5),
// (-1,9), (3,2) held, a search for (-1,7) tests index 1, then 0, and returns 1 with `jest` false.
int TQORWykLadWTle_IdentyfikatoryPosortowane::Szukaj(int drugiKlucz, int id, bool& jest) const
{
    int dol = 0;
    int gora = FLiczba - 1;
    const std::pair<int, int> szukana(drugiKlucz, id);
    jest = false;
    while (dol <= gora) {
        const int srodek = (dol + gora) / 2;
        const std::pair<int, int> para(FDrugieKlucze[srodek], FIdentyfikatory[srodek]);
        if (para == szukana) {
            jest = true;
            return srodek;
        }
        if (para < szukana)
            dol = srodek + 1;
        else
            gora = srodek - 1;
    }
    return dol;
}

// Sets the exact size, so `ile` must not be below FLiczba or valid entries would be cut off.
void TQORWykLadWTle_IdentyfikatoryPosortowane::Rezerwuj(int ile)
{
    FPojemnosc = ile;
    FDrugieKlucze.resize(FPojemnosc);
    FIdentyfikatory.resize(FPojemnosc);
}

void TQORWykLadWTle_IdentyfikatoryPosortowane::Dodaj(int drugiKlucz, int id)
{
    bool jest = false;
    const int miejsce = Szukaj(drugiKlucz, id, jest);
    if (jest)
        return;
    // Grows one entry early: with capacity 4 and 3 entries it already enlarges, so the shift below
    // has its extra slot.
    if (FLiczba + 1 >= FPojemnosc)
        Rezerwuj(FPojemnosc + FKrok);
    // Source and target overlap one place apart, so the copy must run from the end; a forward copy
    // would overwrite entries not yet moved.
    std::copy_backward(FDrugieKlucze.begin() + miejsce, FDrugieKlucze.begin() + FLiczba,
                       FDrugieKlucze.begin() + FLiczba + 1);
    std::copy_backward(FIdentyfikatory.begin() + miejsce, FIdentyfikatory.begin() + FLiczba,
                       FIdentyfikatory.begin() + FLiczba + 1);
    FDrugieKlucze[miejsce] = drugiKlucz;
    FIdentyfikatory[miejsce] = id;
    ++FLiczba;
    if (drugiKlucz >= 0)
        FBezDrugiegoKlucza = false;
}

bool TQORWykLadWTle_IdentyfikatoryPosortowane::CzyZawiera(int drugiKlucz, int id) const
{
    bool jest = false;
    Szukaj(drugiKlucz, id, jest);
    return jest;
}

void TQORWykLadWTle_IdentyfikatoryPosortowane::WczytajPary(const TMacSetOfCoords& pary)
{
    Wyczysc();
    const int n = pary.GetCount();
    // Rounds up to a multiple of the step above n: with a step of 100, 250 pairs reserve 300 and
    // 200 pairs also 300.
    if (FPojemnosc < n)
        Rezerwuj((n / FKrok + 1) * FKrok);
    // The coordinate set keeps the same order.
    for (int i = 0; i < n; ++i) {
        const auto [k, id] = pary.GetValues(i);
        FDrugieKlucze[i] = k;
        FIdentyfikatory[i] = id;
        if (k >= 0)
            FBezDrugiegoKlucza = false;
    }
    FLiczba = n;
}

void TQORWykLadWTle_IdentyfikatoryPosortowane::WczytajLiczby(const TMacSetOfIntegers& liczby)
{
    Wyczysc();
    const int n = liczby.GetCount();
    if (FPojemnosc < n)
        Rezerwuj((n / FKrok + 1) * FKrok);
    // Each entry gets the second key -1, so the order rests on the ids alone and needs `liczby` to
    // hand them out ascending. FBezDrugiegoKlucza stays true from Wyczysc.
    for (int i = 0; i < n; ++i) {
        FDrugieKlucze[i] = -1;
        FIdentyfikatory[i] = liczby.GetValues(i);
    }
    FLiczba = n;
}

bool TQORWykLadWTle_IdentyfikatoryPosortowane::PodajWarunekBezSklepu(QString& tekst,
                                                                     const QString& poleId) const
{
    TMacSetOfIntegers identyfikatory(256);
    for (int i = 0; i < FLiczba; ++i)
        if (FDrugieKlucze[i] < 0)
            identyfikatory.Add(FIdentyfikatory[i]);
    // Leaving the condition out for an empty set would let the statement select every row instead
    // of none.
    if (identyfikatory.GetCount() == 0) {
        tekst += QStringLiteral("and   ") + poleId + QStringLiteral(" = -1") + KoniecLinii;
        return false;
    }
    tekst +=
        QStringLiteral("and   ") + FormatujWarunekIn(poleId, identyfikatory, 6, 255, 255, 16) + KoniecLinii;
    return true;
}

bool TQORWykLadWTle_IdentyfikatoryPosortowane::PodajWarunekZeSklepem(QString& tekst,
                                                                     const QString& poleKlucza,
                                                                     const QString& poleId) const
{
    // Collects the keys first, so that each shop gets one bracket with its ids: (3,10), (3,12),
    // (5,7) give a bracket for key 3 with ids 10 and 12, or-ed with one for key 5 with id 7.
    TMacSetOfIntegers klucze(256);
    for (int i = 0; i < FLiczba; ++i)
        if (FDrugieKlucze[i] >= 0)
            klucze.Add(FDrugieKlucze[i]);
    if (klucze.GetCount() == 0) {
        tekst += QStringLiteral("and   ") + poleKlucza + QStringLiteral(" = -1") + QStringLiteral(" and   ") +
                 poleId + QStringLiteral(" = -1") + KoniecLinii;
        return false;
    }
    for (int g = 0; g < klucze.GetCount(); ++g) {
        const int k = klucze.GetValues(g);
        TMacSetOfIntegers identyfikatory(256);
        for (int i = 0; i < FLiczba; ++i)
            if (FDrugieKlucze[i] == k)
                identyfikatory.Add(FIdentyfikatory[i]);
        // The outer bracket opened with the first key keeps the `or` parts together; without it
        // they would escape the conditions joined before by `and`.
        tekst += g == 0 ? QStringLiteral("and   (")
                        : QStringLiteral(" or") + KoniecLinii + QString(7, QLatin1Char(' '));
        tekst += QStringLiteral("(") + poleKlucza + QStringLiteral(" = ") + QString::number(k) +
                 QStringLiteral(" and") + KoniecLinii + QString(8, QLatin1Char(' ')) +
                 FormatujWarunekIn(poleId, identyfikatory, 8, 255, 255, 16) + QStringLiteral(")");
    }
    tekst += QStringLiteral(")") + KoniecLinii;
    return true;
}
