#pragma once

#include "framework/DmQORElement.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>

#include <memory>
#include <optional>

class TDmQORWDWykazy;
class TMSqlPolaczenie;
class TQORBazaDanych;

// The categories that goods of an assortment may take (Zasob kind 1051), when the assignment is switched
// on (parameter 70); switched off, every category is allowed.
class TQORPrzydzialKategoriiDoAsortymentu
{
public:
    explicit TQORPrzydzialKategoriiDoAsortymentu(TDmQORWDWykazy* wykazy, TQORBazaDanych* baza);

    void Odswiez();
    bool CzyDozwolona(int katId) const { return !Wlaczony || Kategorie.Contains(katId); }
    int PodajKategorie(TMacSetOfIntegers& kategorie) const;
    void UstawKategorie(const TMacSetOfIntegers& kategorie) { Kategorie = kategorie; }
    void DodajKategorie(int katId) { Kategorie.Add(katId); }
    void Wczytaj(int asId);
    // Rows of "Y<id>" pieces joined by ";", each under 255 characters; nothing when switched off.
    void Zapisz(int asId);

    bool Wlaczony = false;

private:
    TDmQORWDWykazy* Wykazy;
    TQORBazaDanych* Baza;
    TMacSetOfIntegers Kategorie;
};

// One assortment (table Asort): its price defaults in the configured forms, flags for the tills and the
// order terminals, its parent in the tree (Zasob kind 1052) and its category assignment.
class TDmQORAsortyment : public TDmQORElement
{
public:
    static constexpr int TabelaZmian = 7;
    static constexpr int ZasobRodzica = 1052;
    static constexpr int ZasobKategorii = 1051;

    TDmQORAsortyment(QObject* owner, TDmQORWDWykazy* wykazy);
    TDmQORAsortyment(QObject* owner, TQORBazaDanych* baza);
    ~TDmQORAsortyment() override;

    QString PodajNazwe();
    void UstawNazwe(const QString& nazwa);

    Currency PodajMarze();
    void UstawMarze(Currency wartosc);
    Currency PodajRabatHurtowyJakoMarze();
    void UstawRabatHurtowyJakoMarze(Currency wartosc);
    Currency PodajNarzutNocnyJakoMarze();
    void UstawNarzutNocnyJakoMarze(Currency wartosc);
    Currency PodajRabatHurtowy();
    void UstawRabatHurtowy(Currency wartosc);
    Currency PodajNarzutNocny();
    void UstawNarzutNocny(Currency wartosc);
    // The configured forms, true for the mark-up form.
    bool PodajFormeMarzy();
    bool PodajFormeRabatu();
    bool PodajFormeNarzutu();

    bool CzyUkrytyNaPanelach();
    void UstawUkrytyNaPanelach(bool ukryty);
    bool CzyDostepnyNaBonowniku();
    void UstawDostepnyNaBonowniku(bool dostepny);
    bool CzyAutoEtykiety();
    void UstawAutoEtykiety(bool auto_);
    int PodajWskaznikZapasu();
    void UstawWskaznikZapasu(int dni);

    // -1 for a top-level assortment and for a parent that no longer exists.
    int PodajRodzica();
    QString PodajNazweRodzica();
    bool CzyRodzicUkryty();
    void UstawRodzica(int asId);

    TQORPrzydzialKategoriiDoAsortymentu* PodajPrzydzialKategorii();

    bool CzyWolnoEdytowac();
    bool CzyMoznaZmieniacAutoEtykiety();
    bool CzyMoznaZmieniacWskaznikZapasu();
    bool ZnajdzPoNazwie(int& asId, const QString& nazwa, int pomijaneId);
    // The same-name check of new assortments for each of `nazwy` (trimmed, as the check binds them), read for
    // a batch by one statement and kept as its answers in the connection's read buffer.
    static void CzytajNazwyZawczasu(TMSqlPolaczenie& polaczenie, const QVariantList& nazwy);
    // The record's read of each of `idy`, read for a batch by one statement into the connection's read buffer.
    static void CzytajZawczasu(TMSqlPolaczenie& polaczenie, const QVariantList& idy);

    QString PodajNazwePolaId() override { return QStringLiteral("AsId"); }
    void PrzygotujZapytanie(int id) override;
    void PrzedZamknieciem() override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;
    bool Edytuj() override;

private:
    struct TRodzic {
        int Id = -1;
        QString Nazwa;
        bool Ukryty = false;
    };
    const TRodzic& Rodzic();
    bool Parametr(int numer);
    template <class TModyfikator>
    Currency PodajDomyslna(const QString& kolumna, const QString& forma, int parametr);
    template <class TModyfikator>
    void UstawDomyslna(const QString& kolumna, const QString& forma, int parametr, Currency wartosc);
    void SprawdzPrzedZapisem(int pomijaneId);
    void SprawdzPowiazanie(int id);
    QVariantMap Wartosci();

    std::optional<TRodzic> FRodzic;
    bool EdycjaFormularza = false;
    std::optional<bool> MoznaAutoEtykiety;
    std::optional<bool> MoznaWskaznikZapasu;
    bool CenyOdCenyZakupu = false;
    std::unique_ptr<TQORPrzydzialKategoriiDoAsortymentu> Przydzial;
};

// Deletes the assortment with its links; refused with 2809 while goods (inactive too) are in it and with
// 2932 while it holds sub-assortments. In the caller's transaction or one of its own.
void UsunAsortyment(TQORBazaDanych& baza, int asId);
// False when the child would become its own ancestor; ends on stored cycles that do not hold the child.
bool CzyMoznaPowiazacAsortymenty(TQORBazaDanych& baza, int rodzicId, int dzieckoId);
int ZnajdzAsortymentPoNazwie(TDmQORWDWykazy* wykazy, const QString& nazwa);
bool CzyWolnoZmieniacAutoEtykiety(TDmQORWDWykazy* wykazy);
bool CzyWolnoZmieniacWskaznikZapasu(TDmQORWDWykazy* wykazy);
