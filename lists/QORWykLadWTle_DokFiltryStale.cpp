#include "lists/QORWykLadWTle_DokFiltryStale.h"

namespace
{
std::array<TQORWykLadWTle_LiczbyPosortowane, 8> PusteOpcje()
{
    return {TQORWykLadWTle_LiczbyPosortowane(10), TQORWykLadWTle_LiczbyPosortowane(10),
            TQORWykLadWTle_LiczbyPosortowane(10), TQORWykLadWTle_LiczbyPosortowane(10),
            TQORWykLadWTle_LiczbyPosortowane(10), TQORWykLadWTle_LiczbyPosortowane(10),
            TQORWykLadWTle_LiczbyPosortowane(10), TQORWykLadWTle_LiczbyPosortowane(10)};
}
} // namespace

TQORWykLadWTle_DokFiltryStale::TQORWykLadWTle_DokFiltryStale() : Opcje(PusteOpcje()) {}

TQORWykLadWTle_DokFiltryStale::TQORWykLadWTle_DokFiltryStale(const TQORWykLadWTle_DokFiltryStale& inne)
    : Opcje(PusteOpcje())
{
    Kopiuj(inne);
}

TQORWykLadWTle_DokFiltryStale&
TQORWykLadWTle_DokFiltryStale::operator=(const TQORWykLadWTle_DokFiltryStale& inne)
{
    Kopiuj(inne);
    return *this;
}

TQORWykLadWTle_DokFiltryStale::~TQORWykLadWTle_DokFiltryStale() = default;

void TQORWykLadWTle_DokFiltryStale::Kopiuj(const TQORWykLadWTle_DokFiltryStale& inne)
{
    if (&inne == this)
        return;
    WariantListy = inne.WariantListy;
    Zakres = inne.Zakres;
    PodWariant = inne.PodWariant;
    Naleznosci = inne.Naleznosci;
    PodzielonaPlatnoscWlaczona = inne.PodzielonaPlatnoscWlaczona;
    PodzielonaPlatnoscWymagana = inne.PodzielonaPlatnoscWymagana;
    FiltrBufora = inne.FiltrBufora;
    DokumentPlatnosciId = inne.DokumentPlatnosciId;
    PokazBlokady = inne.PokazBlokady;
    TypyDok.CopySet(inne.TypyDok);
    for (size_t i = 0; i < Opcje.size(); ++i)
        Opcje[i].Kopiuj(inne.Opcje[i]);
    KwotaStala = inne.KwotaStala;
    CzySklep = inne.CzySklep;
    CzyCentralaSieci = inne.CzyCentralaSieci;
    WieluKontrahentow = inne.WieluKontrahentow;
    FiltrKontrahenta = inne.FiltrKontrahenta;
    FiltrPlatnika = inne.FiltrPlatnika;
    RodzajListyKontrahentow = inne.RodzajListyKontrahentow;
    MiejsceDaty = inne.MiejsceDaty;
}

int TQORWykLadWTle_DokFiltryStale::PodajTypDok() const
{
    return TypyDok.GetIsEmpty() ? 999 : TypyDok.GetValues(0);
}

void TQORWykLadWTle_DokFiltryStale::PodajTypyDok(TMacSetOfIntegers& typy) const
{
    typy.CopySet(TypyDok);
}

bool TQORWykLadWTle_DokFiltryStale::CzyPrzeceny() const
{
    const int typ = PodajTypDok();
    return WariantListy == 0 && (typ == 18 || typ == 19);
}

bool TQORWykLadWTle_DokFiltryStale::CzyKorekty(int& typKopii) const
{
    typKopii = -1;
    if (WariantListy != 0)
        return false;
    const int typ = PodajTypDok();
    if (typ == 34)
        typKopii = 35;
    else if (typ == 37)
        typKopii = 38;
    return typKopii > 0;
}

bool TQORWykLadWTle_DokFiltryStale::CzyZNastepnymi64() const
{
    return Zakres == 0 && TypyDok.Contains(63);
}

int TQORWykLadWTle_DokFiltryStale::PodajKolumneDaty(int kolumna) const
{
    return kolumna >= 12 && kolumna <= 14 ? MiejsceDaty[size_t(kolumna - 12)] : 0;
}

bool PodajParametryFiltraKontrahenta(const TQORWykLadWTle_DokFiltryStale& stale, bool& platnik,
                                     int& rodzajListy, bool& wielu)
{
    platnik = stale.FiltrPlatnika;
    rodzajListy = stale.RodzajListyKontrahentow;
    wielu = stale.WieluKontrahentow;
    return stale.FiltrKontrahenta;
}
