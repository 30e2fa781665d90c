// Sale prices of a goods item kept in step with its purchase price and its margins.
#include "goods/DmQORTowar.h"

#include "framework/QORMarza.h"
#include "framework/QORNarzutNocny.h"
#include "framework/QORRabatHurtowy.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORMarzownik.h"

#include <algorithm>
#include <exception>
#include <initializer_list>

TDmQORMarzownik& TDmQORTowar::Marzownik(int rodzaj)
{
    auto& marzownik = FMarzowniki[rodzaj - 1];
    if (!marzownik)
        marzownik = UtworzMarzownik(Wykazy, rodzaj);
    return *marzownik;
}

Currency TDmQORTowar::ZaokraglijCene(int rodzaj, Currency cena, Currency cenaZak)
{
    return Marzownik(rodzaj).ZaokraglijCene(PodajStawke(), cena, cenaZak);
}

Currency TDmQORTowar::PodajCeneZakZKosztami()
{
    return PodajCeneEw() + PodajKosztyDodatkowe();
}

Currency TDmQORTowar::WyliczCeneDetWgMarzy()
{
    const Currency cenaZak = PodajCeneZakZKosztami();
    TQORMarza marza(Konfiguracja.RachunekMarzy);
    marza.UstawWartosc(PodajMarze());
    return ZaokraglijCene(1, marza.WyliczCeneSprzedazy(cenaZak), cenaZak);
}

void TDmQORTowar::PrzeliczCeny(int rodzaj)
{
    // Kinds 7 and 8 (the wholesale or the night price typed in) derive nothing: what the user typed stays.
    const auto wsrod = [rodzaj](std::initializer_list<int> rodzaje) {
        return std::find(rodzaje.begin(), rodzaje.end(), rodzaj) != rodzaje.end();
    };
    bool detal = true, hurt = true, noc = true;
    if ((rodzaj == 2 || rodzaj == 3 || rodzaj == 6) && !CzyNowy() && !Prawo(68)) {
        detal = Prawo(90);
        hurt = Prawo(91);
        noc = Prawo(92);
    }
    const Currency cenaEw = PodajCeneEw();
    const bool zestaw = PodajTypTowaru() == 0 && PodajSledzPartii() == 5;
    const bool wgMarzy = cenaEw > Currency() && !zestaw;
    const bool odCenyZak = Konfiguracja.CenyOdCenyZak;
    // A sale price from the purchase price with a value in the margin form.
    const auto zCenyZak = [&](int tabela, Currency wartosc) {
        TQORMarza marza(Konfiguracja.RachunekMarzy);
        marza.UstawWartosc(wartosc);
        return ZaokraglijCene(tabela, marza.WyliczCeneSprzedazy(cenaEw), cenaEw);
    };

    if (detal && rodzaj >= 1 && rodzaj <= 3 && wgMarzy)
        UstawCeneDet(zCenyZak(1, PodajMarze()));
    const Currency cenaDet = PodajCeneDet();
    if (hurt) {
        if (odCenyZak) {
            if ((rodzaj == 1 || rodzaj == 2 || rodzaj == 4) && wgMarzy)
                UstawCeneHurt(zCenyZak(2, PodajHurtRabatWFormieMarzy()));
        } else if (wsrod({1, 2, 3, 4, 6}) && cenaDet > Currency()) {
            TQORRabatHurtowy rabat(Konfiguracja.RachunekRabatu);
            rabat.UstawWartosc(PodajHurtRabat());
            UstawCeneHurt(ZaokraglijCene(2, rabat.WyliczCeneHurtowa(cenaDet), cenaEw));
        }
    }
    if (noc) {
        if (odCenyZak) {
            if ((rodzaj == 1 || rodzaj == 2 || rodzaj == 5) && wgMarzy)
                UstawCeneNoc(zCenyZak(3, PodajNocNarzutWFormieMarzy()));
        } else if (wsrod({1, 2, 3, 5, 6}) && cenaDet > Currency()) {
            TQORNarzutNocny narzut(Konfiguracja.RachunekNarzutu);
            narzut.UstawWartosc(PodajNocNarzut());
            UstawCeneNoc(ZaokraglijCene(3, narzut.WyliczCeneNocna(cenaDet), cenaEw));
        }
    }
}

void TDmQORTowar::UstawWgAsortymentu(bool tylkoPuste)
{
    const int asId = PodajAsId();
    if (asId < 0)
        return;
    auto asortyment = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, Wykazy);
    try {
        asortyment->Wczytaj(asId);
    } catch (const std::exception&) {
        return;
    }
    const Currency zero;
    // A default takes the place of a value the record holds only when asked for all of them.
    const auto wolno = [&](Currency obecna) { return !tylkoPuste || obecna == zero; };
    if (const Currency marza = asortyment->PodajMarze(); marza > zero && wolno(PodajMarze()))
        UstawMarze(marza);
    if (Konfiguracja.CenyOdCenyZak) {
        if (const Currency rabat = asortyment->PodajRabatHurtowyJakoMarze();
            rabat > zero && wolno(PodajHurtRabatWFormieMarzy()))
            UstawHurtRabatWFormieMarzy(rabat);
        if (const Currency narzut = asortyment->PodajNarzutNocnyJakoMarze();
            narzut > zero && wolno(PodajNocNarzutWFormieMarzy()))
            UstawNocNarzutWFormieMarzy(narzut);
    } else {
        if (const Currency rabat = asortyment->PodajRabatHurtowy(); rabat > zero && wolno(PodajHurtRabat()))
            UstawHurtRabat(rabat);
        if (const Currency narzut = asortyment->PodajNarzutNocny(); narzut > zero && wolno(PodajNocNarzut()))
            UstawNocNarzut(narzut);
    }
    // Goods that came filled keep every price they came with, a price they leave at 0 included: the same
    // record saved without the card stores it so.
    if (!tylkoPuste)
        PrzeliczCeny(3);
}
