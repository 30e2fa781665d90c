#pragma once

#include "platform/korvel/Currency.h"

#include <QString>
#include <vector>

// One goods item a customer may choose within a component of a gastronomy set.
struct TTowarNazwa {
    int TowId = -1;
    // As loaded or chosen; not written back.
    QString Nazwa;
    bool Domyslny = false;
    // The price is the goods card's, not the entry's.
    bool CenaZKartyTow = false;
    Currency Cena;
    Currency Ilosc;
};

// One component of a gastronomy set with the goods that may fill it, in their order. Every change marks it
// changed; positions outside the entries never raise.
class TQORSkladnik
{
public:
    TQORSkladnik();

    void Wyczysc();

    int PodajSkWzId() const { return FSkWzId; }
    const QString& PodajNazwe() const { return FNazwa; }
    int PodajTowIdWzorca() const { return FTowIdWzorca; }
    Currency PodajCene() const { return FCena; }
    Currency PodajIlosc() const { return FIlosc; }
    bool CzyObowiazkowy() const { return FObowiazkowy; }
    bool CzyWyborWielu() const { return FWyborWielu; }
    bool CzyDodatek() const { return FCzyDodatek; }
    bool CzyRozneCeny() const { return FRozneCeny; }
    bool CzyWyliczenieCeny() const { return FWyliczenieCeny; }
    bool CzyZmieniony() const { return FZmieniony; }
    void UstawZmieniony(bool v) { FZmieniony = v; }

    void UstawSkWzId(int v);
    void UstawNazwe(const QString& v);
    void UstawTowIdWzorca(int v);
    void UstawCene(Currency v);
    void UstawIlosc(Currency v);
    void UstawObowiazkowy(bool v);
    void UstawCzyDodatek(bool v);
    // Switching it off keeps the default mark on the first marked entry only.
    void UstawWyborWielu(bool v);
    // Switching it off also switches the computed price off.
    void UstawRozneCeny(bool v);
    // Stays off while the goods have no prices of their own.
    void UstawWyliczenieCeny(bool v);

    int PodajLiczbeTowarow() const { return int(FTowary.size()); }
    const TTowarNazwa* PodajTowar(int i) const;
    int PodajTowId(int i) const;
    QString PodajNazweTowaru(int i) const;
    bool CzyDomyslny(int i) const;
    bool CzyCenaZKartyTow(int i) const;
    Currency PodajCeneTowaru(int i) const;
    Currency PodajIloscTowaru(int i) const;

    void DodajTowar(int towId, const QString& nazwa, bool cenaZKartyTow, Currency ilosc, Currency cena,
                    bool domyslny);
    bool UsunTowar(int i);
    void ZamienTowary(int a, int b);
    // True when another entry lost its default mark (only in a component of one choice).
    bool UstawDomyslny(int i, bool v);
    void UstawCeneZKartyTow(int i, bool v);
    // Changes below 0.0001 are no change.
    void UstawCeneTowaru(int i, Currency v);
    void UstawIloscTowaru(int i, Currency v);

    // The component's own price, or with prices per goods the highest of them (0 when none is above 0).
    Currency PodajCeneDoZapisu() const;

private:
    bool CzyPozycja(int i) const { return i >= 0 && i < PodajLiczbeTowarow(); }

    int FSkWzId = -1;
    QString FNazwa;
    int FTowIdWzorca = -1;
    Currency FCena;
    Currency FIlosc;
    bool FObowiazkowy = true;
    bool FWyborWielu = false;
    bool FCzyDodatek = false;
    bool FRozneCeny = false;
    bool FWyliczenieCeny = false;
    bool FZmieniony = true;
    std::vector<TTowarNazwa> FTowary;
};
