/*
 * Serves loyalty accounts to the contractor window from memory. The constructor of
 * TKontaLojTestowe puts lambdas into the shared TUslugiKontLojFormularza, and they answer from its
 * own fields: Lista for the edited contractor, Zapisane for accounts loaded by id, and the OK and
 * password switches for what the user would do. A test sets those fields before it acts and
 * afterwards reads Wywolania, where dialogs and password checks are noted in order. The lambdas
 * hold `this`, so the object must outlive each use of the services.
 */
#pragma once

#include "contractors/ui/KontaLojFormularza.h"

#include <QHash>
#include <algorithm>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <vector>

// Loyalty accounts held in memory, as the loyalty module would give them to the contractor window.
struct TKartaTestowa {
    // With an id and a code alone the card is valid, of type 0 and without dates or holder.
    TKartaTestowa(int id, const QString& kod, int typ = 0, TDateTime od = {}, TDateTime doDnia = {},
                  TDateTime uniewazniono = {}, const QString& posiadacz = {}, bool wazna = true)
        : Id(id), Kod(kod), Typ(typ), WaznaOd(od), WaznaDo(doDnia), Uniewazniono(uniewazniono),
          Posiadacz(posiadacz), Wazna(wazna)
    {
    }
    int Id;
    QString Kod;
    int Typ;
    TDateTime WaznaOd, WaznaDo, Uniewazniono;
    QString Posiadacz;
    // Given by the test, not worked out from the dates: a card with a past WaznaDo still counts as
    // valid while this is true.
    bool Wazna;
};

// Setters follow the interface, while the public fields let a test put in a value unchanged, such
// as a name with blanks around it.
class TKontoTestowe : public TKontoLojFormularza
{
public:
    int Id = -1;
    int KontrId = -1;
    bool Aktywne = true;
    QString Nazwa;
    Currency Stan;
    int Matka = -1;
    std::vector<TKartaTestowa> Karty;
    TDmQORKontrahent* Wlasciciel = nullptr;

    int PodajId() const override { return Id; }
    // Each negative id becomes -1, so "no contractor" has one value: -7 is kept as -1, while 0
    // stays 0.
    void UstawIdKontrahenta(int id) override { KontrId = id < 0 ? -1 : id; }
    int PodajIdKontrahenta() const override { return KontrId; }
    bool CzyAktywne() const override { return Aktywne; }
    void UstawAktywne(bool a) override { Aktywne = a; }
    QString PodajNazwe() const override { return Nazwa; }
    void UstawNazwe(const QString& n) override { Nazwa = n.trimmed(); }
    Currency PodajStan() const override { return Stan; }
    int PodajKontoMatke() const override { return Matka; }
    void UstawKontoMatke(int id) override { Matka = id < 0 ? -1 : id; }
    // Only remembered for the test to look at; the account neither uses nor frees the contractor.
    void UstawWlasciciela(TDmQORKontrahent* k) override { Wlasciciel = k; }
    int PodajLiczbeKart() const override { return int(Karty.size()); }
    // The range check for the card getters: a row outside the list gives nullptr, which they turn
    // into -1, 0 or an empty value. The pointer goes into the vector, so adding or removing a card
    // makes it invalid.
    const TKartaTestowa* Karta(int w) const { return w >= 0 && w < PodajLiczbeKart() ? &Karty[w] : nullptr; }
    int PodajIdKarty(int w) const override { return Karta(w) ? Karta(w)->Id : -1; }
    QString PodajKodKarty(int w) const override { return Karta(w) ? Karta(w)->Kod.trimmed() : QString(); }
    int PodajTypKarty(int w) const override { return Karta(w) ? Karta(w)->Typ : 0; }
    TDateTime PodajWaznaOd(int w) const override { return Karta(w) ? Karta(w)->WaznaOd : TDateTime(); }
    TDateTime PodajWaznaDo(int w) const override { return Karta(w) ? Karta(w)->WaznaDo : TDateTime(); }
    TDateTime PodajUniewazniono(int w) const override { return Karta(w) ? Karta(w)->Uniewazniono : TDateTime(); }
    QString PodajPosiadacza(int w) const override { return Karta(w) ? Karta(w)->Posiadacz : QString(); }
    // The first valid card is the current one, else the first card.
    QString PodajBiezacaKarte(int& wazne, int& niewazne) const override
    {
        // Both counters start from zero here, so the caller need not clear them.
        wazne = niewazne = 0;
        QString kod;
        for (const TKartaTestowa& k : Karty) {
            (k.Wazna ? wazne : niewazne)++;
            if (kod.isEmpty() && (k.Wazna || wazne == 0))
                kod = k.Kod;
        }
        return kod;
    }
    bool UsunNowaKarte(int w) override
    {
        // A negative id marks a card not stored yet, and only such a card may go. A stored card or
        // a row out of range is refused and the list stays as it was.
        if (!Karta(w) || Karta(w)->Id >= 0)
            return false;
        Karty.erase(Karty.begin() + w);
        return true;
    }
};

class TListaKontTestowa : public TListaKontLojFormularza
{
public:
    // The row has an active flag of its own. It starts equal to the account's, but
    // UstawAktywnyWiersz changes the row's alone.
    struct TWiersz {
        bool Aktywny;
        std::unique_ptr<TKontoLojFormularza> Konto;
    };
    std::vector<TWiersz> Wiersze;

    // The reference stays good when more rows are added, because the vector moves only the owning
    // pointers and not the accounts. The test uses it to fill in cards or a parent account.
    TKontoTestowe& Dodaj(int id, bool aktywne, const QString& nazwa)
    {
        auto k = std::make_unique<TKontoTestowe>();
        k->Id = id;
        k->Aktywne = aktywne;
        k->Nazwa = nazwa;
        TKontoTestowe& wynik = *k;
        Wiersze.push_back({aktywne, std::move(k)});
        return wynik;
    }
    // The cast is unchecked, so each row must hold a TKontoTestowe, as those from Dodaj and
    // NoweKonto do. A row out of range throws.
    TKontoTestowe& Konto(int i) { return static_cast<TKontoTestowe&>(*Wiersze.at(i).Konto); }
    int PodajIlosc() const override { return int(Wiersze.size()); }
    bool CzyAktywnyWiersz(int i) const override { return Wiersze.at(i).Aktywny; }
    void UstawAktywnyWiersz(int i, bool a) override { Wiersze.at(i).Aktywny = a; }
    TKontoLojFormularza* PodajKonto(int i) override { return Wiersze.at(i).Konto.get(); }
    void DodajWiersz(std::unique_ptr<TKontoLojFormularza> k) override
    {
        // Read while `k` still owns the account; the next line moves it into the row.
        const bool a = k->CzyAktywne();
        Wiersze.push_back({a, std::move(k)});
    }
};

// Installs the accounts of one contractor and the stored accounts of others (by id, with their owners).
struct TKontaLojTestowe {
    TListaKontTestowa Lista;
    // WczytajKonto searches by key but copies the Id field, and AktywneKonta returns that field,
    // so the two should be equal.
    QHash<int, TKontoTestowe> Zapisane;
    QStringList Wywolania;
    bool EdycjaOK = true;
    bool SzczegolyOK = true;
    bool HasloOdrzucone = false;
    // A negative value means that the user closed the chooser without a choice.
    int WybraneKonto = -1;

    TKontaLojTestowe()
    {
        TUslugiKontLojFormularza& u = TUslugiKontLojFormularza::Biezace();
        u.ListaKontLoj = [this](TDmQORKontrahent&) { return &Lista; };
        u.NoweKonto = [](TDmQORWDWykazy*) { return std::make_unique<TKontoTestowe>(); };
        u.WczytajKonto = [this](TDmQORWDWykazy*, int id) -> std::unique_ptr<TKontoLojFormularza> {
            // Checked before the lookup below, since operator[] of a QHash would insert an empty
            // account under an unknown id.
            if (!Zapisane.contains(id))
                throw std::runtime_error("brak konta");
            // A separate account is built, so edits to it never reach Zapisane. Fields not copied
            // here keep their defaults.
            auto k = std::make_unique<TKontoTestowe>();
            const TKontoTestowe& z = Zapisane[id];
            k->Id = z.Id;
            k->KontrId = z.KontrId;
            k->Nazwa = z.Nazwa;
            k->Matka = z.Matka;
            k->Karty = z.Karty;
            return k;
        };
        u.EdytujKonto = [this](TDmQORWDWykazy*, TKontoLojFormularza& k) {
            Wywolania << QStringLiteral("EdytujKonto ") + k.PodajNazwe();
            return EdycjaOK;
        };
        u.AktywneKonta = [this](TDmQORWDWykazy*, int kontrId) {
            QList<int> ids;
            for (const TKontoTestowe& k : Zapisane)
                if (k.KontrId == kontrId)
                    ids << k.Id;
            // QHash gives its items in no fixed order; sorting makes the result the same on each
            // run.
            std::sort(ids.begin(), ids.end());
            return ids;
        };
        u.WybierzKonto = [this](TDmQORWDWykazy*, int kontrId, int) -> std::optional<int> {
            Wywolania << QStringLiteral("WybierzKonto %1").arg(kontrId);
            return WybraneKonto < 0 ? std::nullopt : std::optional<int>(WybraneKonto);
        };
        u.SzczegolyKarty = [this](TDmQORWDWykazy*, TKontoLojFormularza& k, int wiersz,
                                  const std::array<bool, 7>& edycja) {
            // Flags become digits in their order: only the first one set gives "1000000".
            QString flagi;
            for (bool e : edycja)
                flagi += e ? u'1' : u'0';
            Wywolania << QStringLiteral("SzczegolyKarty %1 %2").arg(wiersz).arg(flagi);
            // Accepting the dialog for a negative row adds a card with id -1, which UsunNowaKarte
            // can later take away. Cancelling adds nothing.
            if (SzczegolyOK && wiersz < 0)
                static_cast<TKontoTestowe&>(k).Karty.emplace_back(-1, QStringLiteral("NOWA"), 1);
            return SzczegolyOK;
        };
        u.WeryfikacjaHasla = [this](TQORBazaDanych&, int rodzaj, bool) {
            // Noted before the throw, so a refused password check is on the list too.
            Wywolania << QStringLiteral("WeryfikacjaHasla %1").arg(rodzaj);
            if (HasloOdrzucone)
                throw std::runtime_error("Niepoprawne hasło");
        };
    }
    // The services must let go of the lambdas before the fields they use disappear.
    ~TKontaLojTestowe() { TUslugiKontLojFormularza::Przywroc(); }
    // The lambdas point at one object; a copy would not be the one answering, yet its destructor
    // would still call Przywroc.
    TKontaLojTestowe(const TKontaLojTestowe&) = delete;
    TKontaLojTestowe& operator=(const TKontaLojTestowe&) = delete;
};
