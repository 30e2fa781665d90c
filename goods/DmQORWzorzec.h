#pragma once

#include "framework/DmQORElement.h"
#include "framework/DmQORWDBase.h"
#include "platform/korvel/Currency.h"

#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class TDmQORTowar;
class TDmQORWDWykazy;

// One goods conversion template (table Wzorzec) with its positions (PozWz): a recipe (0), a transfer
// between goods whose positions come in pairs, outgoing then incoming (1), a production recipe (2) or a
// collective recipe with at most one incoming position (3).
//
// Positions are edited in memory, in list order, and reach the table only when the record is saved; then
// their order numbers become 1..count. A template that still carries the name generated from its goods
// keeps it current as the goods and quantities change.
class TDmQORWzorzec : public TDmQORElement
{
public:
    TDmQORWzorzec(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORWzorzec() override;

    QString PodajNazwa();
    // Trimmed and cut to 120 characters; an empty name takes the generated one.
    void UstawNazwa(const QString& nazwa);
    QString PodajOpis();
    void UstawOpis(const QString& opis);
    int PodajTypWzorca();
    void UstawTypWzorca(int typ);
    // The loss percentage (Param1).
    int PodajStrate();
    void UstawStrate(int strata);
    void UstawParam1(int wartosc) { UstawStrate(wartosc); }
    bool CzyGrupoweGenerowanie();
    bool CzyAutomatyczny();
    void UstawAutomatyczny(bool automatyczny);

    void OtworzPozycje();
    int PodajLiczbePozycji();
    int PodajTowar(int n);
    Currency PodajIloscPlus(int n);
    Currency PodajIloscMinus(int n);
    // Incoming less outgoing.
    Currency PodajIlosc(int n);
    // On a transfer template the incoming side of a pair follows the outgoing side of the same pair.
    void UstawIloscPlus(int n, Currency x);
    void UstawIloscMinus(int n, Currency x);
    // The net quantity, kept in IloscPlus with IloscMinus 0.
    void UstawIlosc(int n, Currency x);
    // The index of the new position; `kolejnosc` below 0 for none.
    int DodajTowar(int towId, int kolejnosc = -1);
    void UsunPozycje(int n);
    bool PrzesunPozycje(int n, bool wDol, bool tylkoSprawdz);
    bool CzyTowarNaWzorcu(int towId);
    // The goods of position n: its name, unit name and unit precision; false past the last position.
    bool PodajDaneTowaru(int n, QString& nazwa, QString& jednostka, int& precyzja);
    QString PodajNazweDomyslna();
    void SprawdzPozycje();
    bool CzyMozeBycAutomatyczny();
    bool CzyWielePozycjiPrzychodowych();
    // True when automatic templates of this kind call one another in a loop (or deeper than ten levels);
    // `idWzorcow` lists the templates of the chain, each preceded by ", ".
    bool SprawdzZapetlenieWzorcow(QString& idWzorcow);

    QString PodajNazwePolaId() override { return QStringLiteral("WzId"); }
    void PrzygotujZapytanie(int id) override;
    void PrzedZamknieciem() override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;

    // Set by the goods card for the recipe of its own goods: the first position stays first.
    bool ZablokowanaPierwszaPozycja = false;
    // Set while the template follows a goods name that is not saved yet: the goods' position (the one the
    // generated name starts from) reports the template's own name in place of the stored one.
    bool NazwaTowaruZWzorca = false;

    struct TPozycja {
        std::optional<int> Kolejnosc;
        int TowId = -1;
        Currency IloscPlus;
        Currency IloscMinus;
    };

private:
    TPozycja& Pozycja(int n);
    bool CzyProgramBezKontroli();
    bool CzyNazwaDomyslna();
    void OdnowNazwe(bool domyslna);
    // The many-to-many rule of recipes under a warehouse price method: true when it applies.
    bool CzyRegulaWieluPozycji();
    std::pair<int, int> PoliczInnePozycje(int n) const;
    bool OdmowaJednejPrzychodowej(int n, const char16_t* idTytulu, const char16_t* idTekstu);
    void ZapiszPozycje(int wzId);
    void SprawdzPrzedZapisem(int wykluczoneId);
    bool SzukajZapetlenia(int towId, int& glebokosc, QString& idWzorcow);

    std::vector<TPozycja> Pozycje;
    bool PozycjeOtwarte = false;
    TModul<TDmQORTowar> DaneTowaru;
    struct TWezel {
        int WzId = -1;
        std::vector<int> Skladniki;
    };
    std::map<int, TWezel> Graf;
};

// A template of that trimmed name and kind other than `wykluczoneId` (below 0 for none); its id or -1.
bool ZnajdzWzorzecPoNazwie(TDmQORWDWykazy* wykazy, int& id, const QString& nazwa, int wykluczoneId, int typ);
bool ZnajdzWzorzecAutomatyczny(TDmQORWDWykazy* wykazy, int& id, QString& nazwa, bool tylkoAutomatyczne,
                               int wykluczoneId, int typ, int towId);
// The recipe template of the goods: the one that makes one unit of it from other goods, else one that
// makes one unit, else the first that starts with it; -1 when none.
int PobierzWzorceTowaru(TDmQORWDWykazy* wykazy, int towId, bool przychod, int& liczba, bool& dokladny);
bool PodajIdWzorcaCentrali(TDmQORWDWykazy* wykazy, int wzId, int& idCentrali);
bool CzyMoznaEdytowacWzorce(TDmQORWDWykazy* wykazy, int typ);
// Production recipes do not count.
bool CzyTowarWeWzorcach(TDmQORWDWykazy* wykazy, int towId);
