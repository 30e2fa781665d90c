#include "lists/QORWykLadWTle_ListaStron.h"

#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/QORWykLadWTle_IdentyfikatoryDoWyszukania.h"
#include "lists/QORWykLadWTle_Podsumowania_Abstrakcyjne.h"
#include "lists/QORWykLadWTle_StronaIndeksu.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QThread>
#include <algorithm>

TQORWykLadWTle_ListaStron::TQORWykLadWTle_ListaStron(TQORWykLadWTle_Abstrakcyjny& lista) : FLista(lista) {}

TQORWykLadWTle_ListaStron::~TQORWykLadWTle_ListaStron()
{
    UsunStrony();
}

void TQORWykLadWTle_ListaStron::UsunStrony()
{
    std::lock_guard blokada(FBlokada);
    FStrony.clear();
    FUsuniecia.clear();
    FLiczbaWierszy = 0;
    FRezerwa = 0;
    FPierwszaWidoczna = FOstatniaWidoczna = -1;
}

int TQORWykLadWTle_ListaStron::SzukajStrony(int wiersz) const
{
    if (wiersz < 0 || wiersz >= FLiczbaWierszy)
        return -1;
    int dol = 0;
    int gora = int(FStrony.size()) - 1;
    while (dol <= gora) {
        const int srodek = (dol + gora) / 2;
        const TQORWykLadWTle_StronaIndeksu& s = *FStrony[srodek];
        if (wiersz < s.PodajPierwszyWiersz())
            gora = srodek - 1;
        else if (wiersz >= s.PodajPierwszyWiersz() + s.PodajLiczbeWierszy())
            dol = srodek + 1;
        else
            return srodek;
    }
    return -1;
}

int TQORWykLadWTle_ListaStron::KrokDoStrony(int strona, int wiersz) const
{
    if (strona < 0 || strona >= int(FStrony.size()) || wiersz < 0 || wiersz >= FLiczbaWierszy)
        return SzukajStrony(wiersz);
    while (strona > 0 && wiersz < FStrony[strona]->PodajPierwszyWiersz())
        --strona;
    while (strona + 1 < int(FStrony.size()) &&
           wiersz >= FStrony[strona]->PodajPierwszyWiersz() + FStrony[strona]->PodajLiczbeWierszy())
        ++strona;
    return strona;
}

int TQORWykLadWTle_ListaStron::ZnajdzStroneWiersza(int drugiKlucz, int id, int& pozycja) const
{
    for (int i = 0; i < int(FStrony.size()); ++i) {
        pozycja = FStrony[i]->Znajdz(drugiKlucz, id);
        if (pozycja >= 0)
            return i;
    }
    pozycja = -1;
    return -1;
}

void TQORWykLadWTle_ListaStron::PoprawPozycje(int& biezacy, int& gorny, int& liczbaDoPokazania, int& widoczne,
                                              bool widocznyBiezacy)
{
    widoczne = std::clamp(widoczne, 1, 500);
    if (FLiczbaWierszy == 0 || biezacy >= FLiczbaWierszy)
        FRezerwa = 0;
    liczbaDoPokazania = FLiczbaWierszy + FRezerwa;
    if (liczbaDoPokazania == 0)
        biezacy = -1;
    else
        biezacy = std::clamp(biezacy, 0, std::max(FLiczbaWierszy - 1, 0));
    if (widocznyBiezacy) {
        if (biezacy < gorny)
            gorny = biezacy;
        else
            gorny = std::max(gorny, biezacy - widoczne + 1);
    }
    gorny = std::max(std::min(gorny, liczbaDoPokazania - widoczne), 0);
}

void TQORWykLadWTle_ListaStron::UstawWidoczneStrony(int gorny, int widoczne)
{
    FPierwszaWidoczna = SzukajStrony(gorny);
    if (FPierwszaWidoczna < 0) {
        FOstatniaWidoczna = -1;
        return;
    }
    const int ostatnia = SzukajStrony(gorny + widoczne);
    FOstatniaWidoczna = std::max(ostatnia < 0 ? int(FStrony.size()) - 1 : ostatnia, FPierwszaWidoczna);
}

void TQORWykLadWTle_ListaStron::DodajStrone(std::unique_ptr<TQORWykLadWTle_StronaIndeksu> strona,
                                            int& biezacy, int& gorny, int& liczbaDoPokazania, int widoczne)
{
    std::lock_guard blokada(FBlokada);
    if (!FStrony.empty() && FStrony.front()->PodajNumerZlecenia() != strona->PodajNumerZlecenia())
        UsunStrony();
    if (FStrony.empty())
        FLista.PrzygotujSzczegoly(strona->PodajNumerZlecenia());
    PoprawPozycje(biezacy, gorny, liczbaDoPokazania, widoczne, false);
    TQORWykLadWTle_IdentyfikatoryDoWyszukania& doWyszukania = FLista.PodajDoWyszukania();
    // The user has moved meanwhile: a sought row that comes later must not take the cursor away.
    if (!FStrony.empty() && biezacy != 0)
        doWyszukania.Wyczysc();
    strona->UstawPierwszyWiersz(FLiczbaWierszy);
    FLiczbaWierszy += strona->PodajLiczbeWierszy();
    FRezerwa = std::max(FRezerwa - strona->PodajLiczbeWierszy(), 0);
    const int cel = strona->PodajPozycjeCelu();
    int przesuniecie = 0;
    if (cel >= 0 && doWyszukania.Znajdz(strona->PodajDrugiKlucz(cel), strona->PodajIdentyfikator(cel),
                                        przesuniecie) >= 0) {
        doWyszukania.Wyczysc();
        const int pozycja = std::min(cel, strona->PodajLiczbeWierszy() - 1);
        przesuniecie = std::min(przesuniecie, widoczne - 1);
        biezacy = strona->PodajPierwszyWiersz() + pozycja;
        gorny = biezacy - przesuniecie;
        // Enough rows to show a whole window from the found row's top row on (top row + visible rows in
        // all), so that the clamp below leaves the row at its distance from the top.
        FRezerwa = std::max(widoczne + biezacy - przesuniecie - FLiczbaWierszy, 0);
    }
    FStrony.push_back(std::move(strona));
    PoprawPozycje(biezacy, gorny, liczbaDoPokazania, widoczne, false);
    UstawWidoczneStrony(gorny, widoczne);
}

void TQORWykLadWTle_ListaStron::WykonajUsuniecia(int& biezacy, int& gorny, int& liczbaDoPokazania,
                                                 bool& zmiana, int widoczne)
{
    std::lock_guard blokada(FBlokada);
    PoprawPozycje(biezacy, gorny, liczbaDoPokazania, widoczne, false);
    while (!FUsuniecia.empty()) {
        const TUsuniecie u = std::move(FUsuniecia.front());
        FUsuniecia.pop_front();
        int pozycja = -1;
        const int s = ZnajdzStroneWiersza(u.DrugiKlucz, u.Id, pozycja);
        if (s < 0 || pozycja != 0)
            continue;
        TQORWykLadWTle_StronaIndeksu& strona = *FStrony[s];
        if (strona.PodajNumerZlecenia() != u.NumerZlecenia ||
            strona.PodajLiczbeWierszy() != u.LiczbaWierszy || strona.PodajPojemnosc() != u.Pojemnosc)
            continue;
        if (s >= FPierwszaWidoczna && s <= FOstatniaWidoczna)
            zmiana = true;
        int usuniete = 0;
        for (auto p = u.Pozycje.rbegin(); p != u.Pozycje.rend(); ++p) {
            if (!strona.Usun(*p))
                continue;
            ++usuniete;
            const int wiersz = strona.PodajPierwszyWiersz() + *p;
            if (biezacy > wiersz)
                --biezacy;
            if (gorny > wiersz)
                --gorny;
        }
        if (usuniete > 0) {
            strona.Sortuj();
            for (size_t i = size_t(s) + 1; i < FStrony.size(); ++i)
                FStrony[i]->UstawPierwszyWiersz(FStrony[i]->PodajPierwszyWiersz() - usuniete);
            FLiczbaWierszy -= usuniete;
            PoprawPozycje(biezacy, gorny, liczbaDoPokazania, widoczne, false);
        }
    }
    UstawWidoczneStrony(gorny, std::clamp(widoczne, 1, 500));
}

void TQORWykLadWTle_ListaStron::ZakonczIndeks(int numer, TMacSetOfCoords* wybrane,
                                              const TMacSetOfCoords* stale)
{
    std::lock_guard blokada(FBlokada);
    FRezerwa = 0;
    if (!FStrony.empty() && FStrony.front()->PodajNumerZlecenia() != numer)
        UsunStrony();
    if (wybrane) {
        for (int i = wybrane->GetCount() - 1; i >= 0; --i) {
            const auto [k, id] = wybrane->GetValues(i);
            int pozycja = -1;
            if ((!stale || !stale->Contains(k, id)) && ZnajdzStroneWiersza(k, id, pozycja) < 0)
                wybrane->Remove(k, id);
        }
    }
    FZakonczonyIndeks = numer;
}

bool TQORWykLadWTle_ListaStron::UstawDoWyszukania(TQORWykLadWTle_IdentyfikatoryDoWyszukania& doWyszukania,
                                                  int& biezacy, int& gorny, int& liczbaDoPokazania,
                                                  int widoczne)
{
    std::lock_guard blokada(FBlokada);
    gorny = std::max(gorny, 0);
    PoprawPozycje(biezacy, gorny, liczbaDoPokazania, widoczne, true);
    if (biezacy >= 0) {
        int strona = -1;
        for (int w = biezacy; w <= gorny + widoczne && w < FLiczbaWierszy; ++w) {
            strona = KrokDoStrony(strona, w);
            if (strona < 0)
                break;
            const TQORWykLadWTle_StronaIndeksu& s = *FStrony[strona];
            const int p = w - s.PodajPierwszyWiersz();
            doWyszukania.Dodaj(s.PodajDrugiKlucz(p), s.PodajIdentyfikator(p), biezacy - gorny);
        }
        strona = -1;
        for (int w = biezacy - 1; w >= gorny; --w) {
            strona = KrokDoStrony(strona, w);
            if (strona < 0)
                break;
            const TQORWykLadWTle_StronaIndeksu& s = *FStrony[strona];
            const int p = w - s.PodajPierwszyWiersz();
            doWyszukania.Dodaj(s.PodajDrugiKlucz(p), s.PodajIdentyfikator(p), w - gorny);
        }
    }
    return doWyszukania.CzyNiepusta();
}

int TQORWykLadWTle_ListaStron::PodajLiczbeWierszy(int numer) const
{
    std::lock_guard blokada(FBlokada);
    if (FStrony.empty() || FStrony.front()->PodajNumerZlecenia() != numer)
        return 0;
    return FLiczbaWierszy;
}

int TQORWykLadWTle_ListaStron::PodajNumerWiersza(int drugiKlucz, int id, int numer) const
{
    std::lock_guard blokada(FBlokada);
    if (FStrony.empty() || (numer >= 0 && FStrony.front()->PodajNumerZlecenia() != numer))
        return -1;
    int pozycja = -1;
    const int s = ZnajdzStroneWiersza(drugiKlucz, id, pozycja);
    return s < 0 ? -1 : FStrony[s]->PodajPierwszyWiersz() + pozycja;
}

bool TQORWykLadWTle_ListaStron::PodajKlucze(int wiersz, int& drugiKlucz, int& id) const
{
    std::lock_guard blokada(FBlokada);
    drugiKlucz = id = -1;
    const int s = SzukajStrony(wiersz);
    if (s < 0)
        return false;
    const int p = wiersz - FStrony[s]->PodajPierwszyWiersz();
    drugiKlucz = FStrony[s]->PodajDrugiKlucz(p);
    id = FStrony[s]->PodajIdentyfikator(p);
    return true;
}

bool TQORWykLadWTle_ListaStron::CzyPozaLista(int wiersz) const
{
    std::lock_guard blokada(FBlokada);
    return wiersz < 0 || wiersz >= FLiczbaWierszy;
}

void TQORWykLadWTle_ListaStron::PodajKluczeWierszy(TMacSetOfCoords& pary,
                                                   const TMacSetOfIntegers& wiersze) const
{
    std::lock_guard blokada(FBlokada);
    pary.Clear();
    for (int i = 0; i < wiersze.GetCount(); ++i) {
        int k = -1;
        int id = -1;
        PodajKlucze(wiersze.GetValues(i), k, id);
        pary.Add(k, id);
    }
}

bool TQORWykLadWTle_ListaStron::Zakres(int& poczatek, int& ile, bool wszystkie) const
{
    if (wszystkie) {
        poczatek = 0;
        ile = FLiczbaWierszy;
        return true;
    }
    if (poczatek < 0) {
        ile += poczatek;
        poczatek = 0;
    }
    return ile >= 1;
}

void TQORWykLadWTle_ListaStron::PrzejdzZakres(int poczatek, int ile, bool wszystkie,
                                              const std::function<void(int, int, int)>& naWiersz) const
{
    if (!Zakres(poczatek, ile, wszystkie))
        return;
    int strona = -1;
    for (int w = poczatek; w < poczatek + ile && w < FLiczbaWierszy; ++w) {
        strona = KrokDoStrony(strona, w);
        if (strona < 0)
            break;
        const int p = w - FStrony[strona]->PodajPierwszyWiersz();
        naWiersz(w, FStrony[strona]->PodajDrugiKlucz(p), FStrony[strona]->PodajIdentyfikator(p));
    }
}

int TQORWykLadWTle_ListaStron::PodajKluczeZakresu(TMacSetOfCoords& pary, int poczatek, int ile,
                                                  bool wszystkie) const
{
    std::lock_guard blokada(FBlokada);
    pary.Clear();
    PrzejdzZakres(poczatek, ile, wszystkie, [&pary](int, int k, int id) { pary.Add(k, id); });
    return pary.GetCount();
}

int TQORWykLadWTle_ListaStron::PodajZaznaczoneWiersze(TMacSetOfIntegers& wiersze, int poczatek, int ile,
                                                      bool wszystkie) const
{
    std::lock_guard blokada(FBlokada);
    wiersze.Clear();
    if (FLista.PodajLiczbeZaznaczonych() == 0)
        return 0;
    PrzejdzZakres(poczatek, ile, wszystkie, [&](int w, int k, int id) {
        if (FLista.CzyZaznaczony(k, id))
            wiersze.Add(w);
    });
    return wiersze.GetCount();
}

bool TQORWykLadWTle_ListaStron::PrzegladajWiersze(int numer, int kolumna, const TNaWiersz& naWiersz,
                                                  int poczatek, int ile, bool wszystkie,
                                                  const TMacSetOfCoords* wybrane,
                                                  const TNaCzekanie& naCzekanie)
{
    if (kolumna >= 0 && FLista.CzyKolumnaTechniczna(kolumna))
        return false;
    if (!wszystkie) {
        if (poczatek < 0) {
            ile += poczatek;
            poczatek = 0;
        }
        if (ile < 1)
            return true;
    }
    struct TPrzywroc {
        TQORWykLadWTle_ListaStron& L;
        ~TPrzywroc()
        {
            std::lock_guard blokada(L.FBlokada);
            L.FPotrzebnaStrona = -1;
        }
    } przywroc{*this};
    int wiersz = poczatek;
    int strona = -1;
    int numerWalki = numer;
    for (;;) {
        bool czekaj = false;
        {
            std::lock_guard blokada(FBlokada);
            for (;; ++wiersz) {
                if (!wszystkie && wiersz >= poczatek + ile)
                    return true;
                strona = wiersz < FLiczbaWierszy ? KrokDoStrony(strona, wiersz) : -1;
                if (strona < 0) {
                    if (naCzekanie && FLista.CzyWczytuje()) {
                        czekaj = true;
                        break;
                    }
                    return true;
                }
                const TQORWykLadWTle_StronaIndeksu& s = *FStrony[strona];
                if (numerWalki < 0)
                    numerWalki = s.PodajNumerZlecenia();
                if (s.PodajNumerZlecenia() != numerWalki)
                    return false;
                const int p = wiersz - s.PodajPierwszyWiersz();
                const int k = s.PodajDrugiKlucz(p);
                const int id = s.PodajIdentyfikator(p);
                if (wybrane && !wybrane->Contains(k, id))
                    continue;
                if (naCzekanie && !s.CzyMaDaneWierszy()) {
                    FPotrzebnaStrona = strona;
                    czekaj = true;
                    break;
                }
                bool przerwij = false;
                naWiersz(przerwij, kolumna, wiersz, k, id, s.PodajDaneWiersza(p));
                if (przerwij)
                    return false;
            }
        }
        if (!czekaj || !naCzekanie)
            return false;
        bool przerwij = false;
        naCzekanie(przerwij, kolumna);
        if (przerwij)
            return false;
        QThread::msleep(20);
    }
}

bool TQORWykLadWTle_ListaStron::PodajStroneDoSzczegolow(TQORWykLadWTle_StronaIndeksu& robocza)
{
    std::lock_guard blokada(FBlokada);
    const auto Potrzebuje = [](const TQORWykLadWTle_StronaIndeksu& s) {
        return s.PodajLiczbeWierszy() > 0 && !s.CzyMaDaneWierszy();
    };
    int znaleziona = -1;
    if (FPierwszaWidoczna >= 0)
        for (int i = FPierwszaWidoczna; i <= FOstatniaWidoczna && i < int(FStrony.size()); ++i)
            if (Potrzebuje(*FStrony[i])) {
                znaleziona = i;
                break;
            }
    if (znaleziona < 0 && FPotrzebnaStrona >= 0)
        for (int i = FPotrzebnaStrona; i < int(FStrony.size()); ++i)
            if (Potrzebuje(*FStrony[i])) {
                znaleziona = i;
                break;
            }
    if (znaleziona < 0)
        return false;
    const TQORWykLadWTle_StronaIndeksu& s = *FStrony[znaleziona];
    if (s.PodajNumerZlecenia() != robocza.PodajNumerZlecenia() ||
        s.PodajPojemnosc() != robocza.PodajPojemnosc())
        return false;
    robocza.PrzepiszZ(s);
    return true;
}

void TQORWykLadWTle_ListaStron::PrzejmijSzczegoly(TQORWykLadWTle_StronaIndeksu& robocza,
                                                  const unsigned char* znalezione)
{
    std::lock_guard blokada(FBlokada);
    if (robocza.PodajLiczbeWierszy() == 0)
        return;
    int pozycja = -1;
    const int s = ZnajdzStroneWiersza(robocza.PodajDrugiKlucz(0), robocza.PodajIdentyfikator(0), pozycja);
    if (s < 0 || pozycja != 0)
        return;
    TQORWykLadWTle_StronaIndeksu& strona = *FStrony[s];
    if (strona.PodajNumerZlecenia() != robocza.PodajNumerZlecenia() ||
        strona.PodajLiczbeWierszy() != robocza.PodajLiczbeWierszy() ||
        strona.PodajPojemnosc() != robocza.PodajPojemnosc())
        return;
    strona.PrzejmijDaneWierszy(robocza);
    TUsuniecie u{strona.PodajDrugiKlucz(0),   strona.PodajIdentyfikator(0), strona.PodajNumerZlecenia(),
                 strona.PodajLiczbeWierszy(), strona.PodajPojemnosc(),      {}};
    for (int i = 0; i < strona.PodajLiczbeWierszy(); ++i)
        if (!znalezione[i])
            u.Pozycje.push_back(i);
    FUsuniecia.push_back(std::move(u));
}

bool TQORWykLadWTle_ListaStron::PodajStroneDoPodsumowan(
    TQORWykLadWTle_Podsumowania_Abstrakcyjne& podsumowania, int& strona, bool& kompletne)
{
    std::lock_guard blokada(FBlokada);
    if (!FStrony.empty() && FStrony.front()->PodajNumerZlecenia() != podsumowania.PodajNumerZlecenia())
        return false;
    for (int i = std::max(strona + 1, 0); i < int(FStrony.size()); ++i)
        if (podsumowania.WypelnijPaczke(*FStrony[i])) {
            strona = i;
            return true;
        }
    kompletne = FZakonczonyIndeks == podsumowania.PodajNumerZlecenia();
    return false;
}
