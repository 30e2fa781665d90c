#pragma once

#include "framework/DmQORWDBase.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <vector>

class TDmQORWDWykazy;

// The loyalty-discount settings of the database (Konfig group "RabatyLojalnosciowe"): 100 card types with
// their names and limits, and the discount changes by card type. Read only: nothing is written back.
class TDmQORRabatyLojalnosciowe : public TDmQORWDBase
{
public:
    static constexpr int LiczbaTypowKart = 100;

    struct TTypKarty {
        int Indeks = 0;
        QString Nazwa;
        Currency LimitDzienny;
        Currency LimitTygodniowy;
        Currency LimitMiesieczny;
        Currency SztukWMiesiacu;
    };
    struct TZmiana {
        int TypKarty = 0;
        // 0 N, 1 P, 2 O, 3 S, 4 D, 5 M.
        int JakaZmiana = 3;
        int CzasZmiany = 0;
        Currency KwotaZmiany = Currency::FromRaw(100);
        // A fraction: 2.5 % is 0.025.
        Currency RabatPoZmianie;
        TDateTime DataStartZmiany;
    };

    TDmQORRabatyLojalnosciowe(QObject* owner, TDmQORWDWykazy* wykazy);

    void Wczytaj();

    QString PodajNazweTypuKarty(int n) const;
    void UstawNazweTypuKarty(int n, const QString& nazwa);
    void UstawLimitDzienny(int n, Currency kwota);
    void UstawLimitTygodniowy(int n, Currency kwota);
    void UstawLimitMiesieczny(int n, Currency kwota);
    void UstawSztukWMiesiacu(int n, Currency ilosc);

    int PodajLiczbeZmian() const { return int(FZmiany.size()); }
    int DodajZmiane();
    void UsunZmiane(int i);
    void WyczyscZmiany() { FZmiany.clear(); }
    void UstawTypKartyZmiany(int i, int typ);
    void UstawJakaZmiana(int i, int jaka);
    void UstawCzasZmiany(int i, int czas);
    void UstawKwoteZmiany(int i, Currency kwota);
    void UstawRabatPoZmianie(int i, Currency ulamek);
    void UstawDateStartZmiany(int i, TDateTime data);
    // "type;kind letter;periods;amount in grosze;discount in hundredths of a percent;start": false when the
    // kind letter is none of N, P, O, S, D, M.
    bool WczytajZmiane(int i, const QString& tekst);

    // The two in-memory data sets callers read: the 100 card types (row i is type i) and the changes in the
    // order read. Plain rows serve here, as nothing edits them through a grid.
    const std::vector<TTypKarty>& TypyKart() const { return FTypy; }
    const std::vector<TZmiana>& Zmiany() const { return FZmiany; }
    bool CzyBlokadaKonfiguracji() const { return FBlokada; }

private:
    TTypKarty* Typ(int n);
    TZmiana* Zmiana(int i);

    std::vector<TTypKarty> FTypy;
    std::vector<TZmiana> FZmiany;
    bool FBlokada = false;
};
