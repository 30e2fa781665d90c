#pragma once

#include <QString>
#include <bitset>
#include <memory>
#include <optional>

class TDmQORTowar;

// What the edit questions of a goods item read. Every call reads afresh, so a change of the user's rights
// or of the goods' marks between two questions is seen.
class TFaktyEdycjiTowaru
{
public:
    virtual ~TFaktyEdycjiTowaru() = default;
    virtual bool Prawo(int numer) const = 0;
    virtual bool CzyNowy() const = 0;
    virtual bool MaCKU() const = 0;
    virtual int TypTowaru() const = 0;
    // The kind of an ordinary goods item (column SledzPartii).
    virtual int RodzajTowaru() const = 0;
    // The shop's special-locks text; nullopt when it could not be read.
    virtual std::optional<QString> SpecjalneBlokady() const = 0;
    virtual bool BlokadaCenyZak() const = 0;
    virtual bool BlokadaCenSp() const = 0;
    virtual bool BlokadaZmian() const = 0;
    // The outside head-office system's marks; empty while the exchange is off.
    virtual QString ZnacznikStatusu() const = 0;
    virtual QString ZnacznikCenSp() const = 0;
    virtual bool CzyStratyNarzucone() const = 0;
    virtual bool CzySerwisCennikow() const = 0;
};

// Settings of the database the questions depend on, fixed when the goods window opens.
struct TUstawieniaEdycjiTowaru {
    static constexpr int LiczbaGrupPol = 48;
    bool CzyBazaSklepu = false;
    bool CzyCentralaZarzadzaTowarami = false;
    bool StratyMiesaWgSprzedazy = false;
    // Replicated field groups in mode 1 and in mode 2.
    std::bitset<LiczbaGrupPol> PolaZCentraliPrzyBlokadzie;
    std::bitset<LiczbaGrupPol> PolaZCentraliZCKU;
};

// May the current user change this part of the goods item now? Each answer joins the user's rights, the
// head office's policy for a shop and the marks of an outside head-office system. The questions show,
// ask and change nothing.
class TRegulyEdycjiTowaru
{
public:
    TRegulyEdycjiTowaru(const TFaktyEdycjiTowaru& fakty, const TUstawieniaEdycjiTowaru& ustawienia)
        : Fakty(fakty), Ustawienia(ustawienia) {}

    // Head-office lock kinds.
    enum TBlokada : int {
        bCKU = 0, bStawka = 1, bCenaEwStawka = 2, bOgolna = 3, bCenaEwEnter = 4, bIndeksCentralny = 6,
        bKodGlowny = 7, bSiatki = 8
    };

    // Adding new goods by this user under the shop's markers; a failed read of the markers refuses.
    bool CzyWolnoDodacNowy() const;

    bool CzyMoznaDodawacKodyDodatkowe() const { return NowyLubPrawo(77); }
    bool CzyMoznaZmieniacCeneEw() const { return NowyLubPrawo(67); }
    bool CzyMoznaZmieniacStawke() const { return NowyLubPrawo(94); }
    bool CzyMoznaZmieniacCeneDet() const { return NowyLubCena(90); }
    bool CzyMoznaZmieniacCeneHurt() const { return NowyLubCena(91); }
    bool CzyMoznaZmieniacCeneNoc() const { return NowyLubCena(92); }
    bool CzyMoznaZmieniacCeneDod() const { return NowyLubCena(93); }
    bool CzyMoznaZmieniacWszystkieCeny() const;
    bool CzyMoznaZmieniacTowar() const;
    bool CzyMoznaZmieniacStatusDoZam() const { return NowyLubPrawo(272); }
    bool CzyMoznaZmieniacSubsysKoduGlownego() const;
    bool CzyMoznaZmieniacWysylanieNaKasy() const;
    bool CzyObslugiwacStraty() const;
    bool CzyMoznaZmieniacStraty() const;
    bool CzyMoznaZmieniacAsortyment() const { return NowyLubPrawo(142); }
    bool CzyMoznaZmieniacSklepInternetowy() const { return NowyLubPrawo(269); }
    bool CzyMoznaZmieniacWysylacNaSklepInternetowy() const { return NowyLubPrawo(284); }
    bool CzyMoznaZmieniacNazwaSklepInternetowy() const { return NowyLubPrawo(285); }
    bool CzyMoznaZmieniacAktywnySklepInternetowy() const { return NowyLubPrawo(286); }
    bool CzyMoznaZmieniacKod2EANSklepInternetowy() const { return NowyLubPrawo(305); }

    bool CzyBlokadaCentrali(int rodzaj) const;
    // Field groups 0..47; any other number is a general group.
    bool CzyMoznaZmieniacPole(int grupa) const;
    bool CzyMoznaZapisac() const;

    // The head-office lock kind a field group asks; -1 for none.
    static int BlokadaGrupy(int grupa);

private:
    bool NowyLubPrawo(int prawo) const;
    bool NowyLubCena(int prawo) const;

    const TFaktyEdycjiTowaru& Fakty;
    const TUstawieniaEdycjiTowaru& Ustawienia;
};

// The facts of a goods record and the user of its database.
class TFaktyTowaru : public TFaktyEdycjiTowaru
{
public:
    explicit TFaktyTowaru(TDmQORTowar& towar) : Towar(towar) {}

    bool Prawo(int numer) const override;
    bool CzyNowy() const override;
    bool MaCKU() const override;
    int TypTowaru() const override;
    int RodzajTowaru() const override;
    std::optional<QString> SpecjalneBlokady() const override;
    bool BlokadaCenyZak() const override;
    bool BlokadaCenSp() const override;
    bool BlokadaZmian() const override;
    QString ZnacznikStatusu() const override;
    QString ZnacznikCenSp() const override;
    bool CzyStratyNarzucone() const override;
    bool CzySerwisCennikow() const override;

private:
    TDmQORTowar& Towar;
};

// The database settings the goods window reads once.
TUstawieniaEdycjiTowaru WczytajUstawieniaEdycjiTowaru(TDmQORTowar& towar);
