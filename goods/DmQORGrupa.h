#pragma once

#include "framework/DmQORElement.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>

#include <memory>
#include <optional>
#include <set>
#include <utility>

class TDmQORParametr;
class TDmQORWDWykazy;
class TQORBazaDanych;

// A goods group: a goods filter saved under a name (table GrupaTow) with its categories (or the goods
// without a category) and the values chosen per description parameter (GrWartosc). The goods list also
// keeps one unsaved group as its current filter.
class TDmQORGrupa : public TDmQORElement
{
public:
    static constexpr int TabelaZasobu = 1011;

    TDmQORGrupa(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORGrupa() override;

    QString PodajNazwe();
    void UstawNazwe(const QString& nazwa);
    QString PodajOpis();
    void UstawOpis(const QString& opis);

    int PodajLiczbeKategorii() const { return Kategorie.GetCount(); }
    int PodajIdKategorii(int indeks) const;
    void PodajKategorie(TMacSetOfIntegers& kategorie) const { kategorie = Kategorie; }
    // Categories that no longer exist are dropped.
    void UstawKategorie(const TMacSetOfIntegers& kategorie);

    int PodajParametry(TMacSetOfIntegers& parametry);
    int PodajWartosciParametru(TMacSetOfIntegers& wartosci, int parId);
    // An empty set removes the parameter from the group.
    void UstawWartosciParametru(const TMacSetOfIntegers& wartosci, int parId);
    void WyczyscWartosci();
    void OgraniczDoParametrow(const TMacSetOfIntegers& parametry);
    bool CzyMaParametry();
    bool CzyUzywaParametrow(const TMacSetOfIntegers& parametry);

    // The goods whose own values, or their category's defaults, fail the chosen values; reads the goods
    // without own values from the goods buffer, which the caller keeps loaded.
    int PodajWykluczoneTowary(TMacSetOfIntegers& towary);
    // The description, or a one-line summary of the filter when there is none.
    QString PodajOpisFiltra();
    // A copy keeps the other group's id, so saving it updates that group.
    void KopiujZGrupy(TDmQORGrupa& inna);
    // The group form in filter mode; nothing is saved.
    bool EdytujJakoFiltr();

    QString PodajNazwePolaId() override { return QStringLiteral("GrId"); }
    void PrzygotujZapytanie(int id) override;
    void PrzedZamknieciem() override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;

    // The chosen values, one row of ParId and Wartosc each; written by the save.
    const std::unique_ptr<TKMQuery> QWartosci;
    bool TowaryBezKategorii = false;

    using TFormularzFiltra = std::function<bool(TDmQORGrupa& grupa)>;
    // The windows register the filter-mode form.
    static void ZarejestrujFormularzFiltra(TFormularzFiltra formularz);

protected:
    void PoZapisie(int id) override;
    void PoNieudanymZapisie() override;
    TPrzywrocenie ZapamietajStanZapisany() override;

private:
    // The (ParId, Wartosc) rows of GrWartosc as the record last read or wrote them. A save deletes the rows
    // the user took away and inserts the new ones, so that a value another program chose meanwhile stays.
    using TZapisaneWartosci = std::set<std::pair<int, int>>;
    TZapisaneWartosci ZapisaneWartosci;
    std::optional<TZapisaneWartosci> WartosciWZapisie;

    void WczytajKategorie();
    void UsunNieistniejaceKategorie();
    // The group's choice of a parameter normalised by it; false when the parameter no longer exists.
    bool WczytajWybor(TDmQORParametr& parametr, int parId, TMacSetOfIntegers& wartosci);
    void ZapiszWartosci(int id);
    void ZapiszKategorie(int id);
    bool CzyNazwaZajeta(int& innyId, const QString& nazwa, int pomijanyId);
    void Sprawdz(int pomijanyId);

    TMacSetOfIntegers Kategorie;
};

// Deletes the group's values and row in the caller's transaction or one of its own; its Zasob entries stay.
void UsunGrupe(TQORBazaDanych& baza, int grId);
