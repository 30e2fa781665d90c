/*
 * Adds up the rows of the summaries statement and turns the totals into the text of a column.
 * PowiazPola comes first, then DodajWiersz once for each row, then Formatuj. One index runs
 * through Nazwy, FPola, FSumy and FNieczytelne, while the enum and PodajSume count from 1. FPola
 * only borrows the statement's fields, so the statement must outlast the adding.
 */
#include "lists/QORWykLadWTle_Podsumowania_Dokumenty.h"

#include "framework/Liczby.h"
#include "lists/KwotyDokumentu.h"
#include "lists/KwotyNieczytelne.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/LiczbaPozaZakresem.h"
#include "platform/korvel/MField.h"

#include <utility>

namespace
{
// The order is binding: entry i is sum number i + 1, so SumWaluty at index 19 has to be Waluty =
// 20 in the enum.
const char* const Nazwy[] = {
    "SumNetto",         "SumPodatek",   "SumNettoDet",         "SumPodatekDet",   "SumNettoMag",
    "SumPodatekMag",    "SumRazem",     "SumKwota1",           "SumKwota2",       "SumKwota3",
    "SumKwota4",        "SumKwota5",    "SumKwota6",           "SumKwota7",       "SumKwota8",
    "SumKwota9",        "SumKwota10",   "SumKwota11",          "SumKwota12",      "SumWaluty",
    "SumDoZaplaty",     "SumZaplacono", "SumDoZaplatyVat",     "SumZaplaconoVat", "SumPoleZaplacono",
    "SumSumaRozliczen", "SumRabatKwot", "SumDlaMarzySprzedaz", "SumDlaMarzyZakup"};
enum {
    Netto = 1,
    Podatek,
    NettoDet,
    PodatekDet,
    NettoMag,
    PodatekMag,
    Razem,
    Kwota1,
    // Kwota1 is 8 and the twelve amounts take 8 to 19, addressed as Kwota1 + i, which is why the
    // count resumes at 20.
    Waluty = 20,
    DoZaplaty,
    Zaplacono,
    DoZaplatyVat,
    ZaplaconoVat,
    PoleZaplacono,
    SumaRozliczen,
    RabatKwot,
    DlaMarzySprzedaz,
    DlaMarzyZakup
};
} // namespace

TQORWykLadWTle_Podsumowania_Dokumenty::TQORWykLadWTle_Podsumowania_Dokumenty(
    const TMacSetOfIntegers& kolumny, CzesciSzczegolow czesci, const TMacSetOfCoords* zaznaczone,
    int numerZlecenia)
    : TQORWykLadWTle_Podsumowania_Abstrakcyjne(kolumny, numerZlecenia, zaznaczone), FCzesci(czesci)
{
}

void TQORWykLadWTle_Podsumowania_Dokumenty::PowiazPola(TKMQuery& zapytanie)
{
    for (int i = 0; i < LiczbaSum; ++i)
        FPola[size_t(i)] = zapytanie.FindField(QString::fromLatin1(Nazwy[i]));
}

// The unreadable mark is never cleared: one amount out of range spoils that sum for good, though
// later rows still add to it. PodajSume returns the bare sum without looking at the mark;
// PodajKwoty does look.
void TQORWykLadWTle_Podsumowania_Dokumenty::DodajWiersz()
{
    for (int i = 0; i < LiczbaSum; ++i) {
        const TMField* pole = FPola[size_t(i)];
        if (!pole)
            continue;
        // A sum no amount holds (TKwotyNieczytelne) stops no other.
        if (!pole->GetAsKwotaWZakresie())
            FNieczytelne[size_t(i)] = true;
        else
            FSumy[size_t(i)] = (FSumy[size_t(i)] + PobierzKwoteZPola(*pole, 2)).Round(2);
    }
}

// `nieczytelne` is only ever set here, never reset, so the caller starts it at false.
TKwotyDokumentu TQORWykLadWTle_Podsumowania_Dokumenty::PodajKwoty(Currency zastepcza, bool& nieczytelne) const
{
    const auto s = [&](int n) {
        if (!FNieczytelne[size_t(n - 1)])
            return PodajSume(n);
        nieczytelne = true;
        return zastepcza;
    };
    TKwotyDokumentu k;
    k.Netto = s(Netto);
    k.Podatek = s(Podatek);
    k.NettoDet = s(NettoDet);
    k.PodatekDet = s(PodatekDet);
    k.NettoMag = s(NettoMag);
    k.PodatekMag = s(PodatekMag);
    k.Razem = s(Razem);
    for (int i = 0; i < 12; ++i)
        k.Kwoty[size_t(i)] = s(Kwota1 + i);
    k.Waluty = s(Waluty);
    k.DoZaplaty = s(DoZaplaty);
    k.Zaplacono = s(Zaplacono);
    k.DoZaplatyVat = s(DoZaplatyVat);
    k.ZaplaconoVat = s(ZaplaconoVat);
    k.PoleZaplacono = s(PoleZaplacono);
    k.SumaRozliczen = s(SumaRozliczen);
    k.RabatKwot = s(RabatKwot);
    k.DlaMarzySprzedaz = s(DlaMarzySprzedaz);
    k.DlaMarzyZakup = s(DlaMarzyZakup);
    return k;
}

// The formula is passed on as a function of the substitute amount, which lets TKwotyNieczytelne
// choose what unreadable sums count as. There are three outcomes: no result gives the out-of-range
// text, a column without a formula gives an empty string, and otherwise the amount is formatted.
QString TQORWykLadWTle_Podsumowania_Dokumenty::Formatuj(int kolumna, bool przeceny) const
{
    bool nieczytelne = false;
    const auto wylicz = [&](Currency zastepcza) {
        Currency w;
        const bool jest = PodajKwoteWzoru(kolumna, PodajKwoty(zastepcza, nieczytelne), przeceny, w);
        return std::pair{jest, w};
    };
    const auto wynik = TKwotyNieczytelne::Wylicz(wylicz, nieczytelne);
    if (!wynik)
        return TLiczbaPozaZakresem::Napis();
    return wynik->first ? FormatujKwote(true, wynik->second) : QString();
}
