#include "lists/QORWykLadWTle_Podsumowania_Dokumenty.h"

#include "framework/Liczby.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/xfTools.h"

#include <optional>

namespace
{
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

QString TQORWykLadWTle_Podsumowania_Dokumenty::NazwaSumy(int numer)
{
    return numer >= 1 && numer <= LiczbaSum ? QString::fromLatin1(Nazwy[numer - 1]) : QString();
}

void TQORWykLadWTle_Podsumowania_Dokumenty::PowiazPola(TKMQuery& zapytanie)
{
    for (int i = 0; i < LiczbaSum; ++i)
        FPola[size_t(i)] = zapytanie.FindField(QString::fromLatin1(Nazwy[i]));
}

void TQORWykLadWTle_Podsumowania_Dokumenty::DodajWiersz()
{
    for (int i = 0; i < LiczbaSum; ++i) {
        const TMField* pole = FPola[size_t(i)];
        if (!pole)
            continue;
        const double kwota = PobierzKwoteZPola(*pole, 2).ToDouble();
        FSumy[size_t(i)] = TxfTools::Round(FSumy[size_t(i)] + kwota, 2);
    }
}

QString TQORWykLadWTle_Podsumowania_Dokumenty::Formatuj(int kolumna, bool przeceny) const
{
    const auto s = [this](int n) { return PodajSume(n); };
    std::optional<double> w;
    switch (kolumna) {
    case 101:
        w = przeceny ? s(Netto) - s(NettoDet) : s(Netto);
        break;
    case 102:
        w = przeceny ? (s(Netto) + s(Podatek)) - (s(NettoDet) + s(PodatekDet)) : s(Netto) + s(Podatek);
        break;
    case 103:
        w = przeceny ? s(Podatek) - s(PodatekDet) : s(Podatek);
        break;
    case 111:
        w = s(NettoDet);
        break;
    case 112:
        w = s(NettoDet) + s(PodatekDet);
        break;
    case 113:
        w = s(PodatekDet);
        break;
    case 121:
        w = s(NettoMag);
        break;
    case 122:
        w = s(NettoMag) + s(PodatekMag);
        break;
    case 123:
        w = s(PodatekMag);
        break;
    case 131:
        w = s(Kwota1) - s(Netto);
        break;
    case 132:
        w = s(Kwota1 + 2) + s(Kwota1 + 3) - s(NettoDet) - s(PodatekDet);
        break;
    case 171:
        w = s(DoZaplaty);
        break;
    case 172:
        w = s(Zaplacono);
        break;
    case 173:
        w = s(DoZaplaty) - s(Zaplacono);
        break;
    case 174:
        w = s(DoZaplatyVat);
        break;
    case 175:
        w = s(ZaplaconoVat);
        break;
    case 176:
        w = s(DoZaplatyVat) - s(ZaplaconoVat);
        break;
    case 181:
        w = s(PoleZaplacono);
        break;
    case 182:
        w = s(SumaRozliczen);
        break;
    case 183:
        w = s(PoleZaplacono) - s(SumaRozliczen);
        break;
    case 231:
        w = s(Kwota1) + s(Kwota1 + 1);
        break;
    case 232:
        w = s(Kwota1 + 2) + s(Kwota1 + 3);
        break;
    case 233:
        w = s(PoleZaplacono) - (s(Kwota1 + 3) + s(Kwota1 + 4) + s(Kwota1 + 5) + s(Waluty) + s(Kwota1 + 9) +
                                s(Kwota1 + 10) + s(Kwota1 + 11));
        break;
    case 234:
        w = s(Waluty);
        break;
    case 235:
        w = s(Razem) - (s(Kwota1 + 5) + s(Kwota1 + 6) + s(Kwota1 + 7) + s(Kwota1 + 8));
        break;
    case 291:
        w = s(Razem);
        break;
    case 303:
    case 304:
        w = s(RabatKwot);
        break;
    case 313:
    case 314:
        w = s(DlaMarzySprzedaz) - s(DlaMarzyZakup);
        break;
    default:
        if (kolumna >= 201 && kolumna <= 212)
            w = s(Kwota1 + kolumna - 201);
        break;
    }
    return w ? QString::number(TxfTools::Round(*w, 2), 'f', 2) : QString();
}
