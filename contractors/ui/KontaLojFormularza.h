#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class TDmQORKontrahent;
class TDmQORWDWykazy;
class TQORBazaDanych;

// One loyalty account as the contractor window shows and changes it. The loyalty module gives its own
// account records behind this; the window only reads them and marks changes, which the record saves.
class TKontoLojFormularza
{
public:
    virtual ~TKontoLojFormularza() = default;
    // -1 for an account not saved yet.
    virtual int PodajId() const = 0;
    // A negative id stores none (an account of an unsaved contractor).
    virtual void UstawIdKontrahenta(int kontrId) = 0;
    virtual int PodajIdKontrahenta() const = 0;
    virtual bool CzyAktywne() const = 0;
    virtual void UstawAktywne(bool aktywne) = 0;
    virtual QString PodajNazwe() const = 0;
    virtual void UstawNazwe(const QString& nazwa) = 0;
    virtual Currency PodajStan() const = 0;
    // -1 when the account has no parent; a negative id removes the link.
    virtual int PodajKontoMatke() const = 0;
    virtual void UstawKontoMatke(int kontoId) = 0;
    // The contractor record the account's own window shows as its owner, saved or not.
    virtual void UstawWlasciciela(TDmQORKontrahent* kontrahent) = 0;

    // Cards by position; out of range: 0, empty texts and no dates (0).
    virtual int PodajLiczbeKart() const = 0;
    // -1 for a card not saved yet.
    virtual int PodajIdKarty(int wiersz) const = 0;
    virtual QString PodajKodKarty(int wiersz) const = 0;
    virtual int PodajTypKarty(int wiersz) const = 0;
    virtual TDateTime PodajWaznaOd(int wiersz) const = 0;
    virtual TDateTime PodajWaznaDo(int wiersz) const = 0;
    virtual TDateTime PodajUniewazniono(int wiersz) const = 0;
    virtual QString PodajPosiadacza(int wiersz) const = 0;
    // The code of the current card, with the numbers of valid and of invalid cards.
    virtual QString PodajBiezacaKarte(int& wazne, int& niewazne) const = 0;
    // Deletes a card not saved yet; false for a saved card or a row out of range.
    virtual bool UsunNowaKarte(int wiersz) = 0;
};

// The contractor's accounts, active and deleted, ordered by id, those added in the window last. Each row
// carries its own activity column beside the account's.
class TListaKontLojFormularza
{
public:
    virtual ~TListaKontLojFormularza() = default;
    virtual int PodajIlosc() const = 0;
    virtual bool CzyAktywnyWiersz(int wiersz) const = 0;
    virtual void UstawAktywnyWiersz(int wiersz, bool aktywny) = 0;
    // The row's account, loaded on first use.
    virtual TKontoLojFormularza* PodajKonto(int wiersz) = 0;
    // From then on the list owns the account.
    virtual void DodajWiersz(std::unique_ptr<TKontoLojFormularza> konto) = 0;
};

// What the loyalty panel of the contractor window asks of the loyalty module and its dialogs. Until the
// module installs them the contractor has no accounts: the panel shows none and creates none.
struct TUslugiKontLojFormularza {
    // The record's own list of accounts, kept and saved with it; none without the loyalty module.
    std::function<TListaKontLojFormularza*(TDmQORKontrahent&)> ListaKontLoj;
    // A new account: active, type 1, no name, no cards. None when accounts cannot be created.
    std::function<std::unique_ptr<TKontoLojFormularza>(TDmQORWDWykazy*)> NoweKonto;
    // The account with this id; raises when it cannot be read.
    std::function<std::unique_ptr<TKontoLojFormularza>(TDmQORWDWykazy*, int kontoId)> WczytajKonto;
    // The account's own edit window in the mode where OK only checks; true on OK.
    std::function<bool(TDmQORWDWykazy*, TKontoLojFormularza&)> EdytujKonto;
    // The ids of the contractor's active accounts, in the list's order.
    std::function<QList<int>(TDmQORWDWykazy*, int kontrId)> AktywneKonta;
    // One of the contractor's active accounts chosen from their list started on `biezace`; nullopt when
    // closed without a choice.
    std::function<std::optional<int>(TDmQORWDWykazy*, int kontrId, int biezace)> WybierzKonto;
    // The card details dialog for a card row (-1: a new card) with its seven edit flags (code, discount
    // level and type, validity, cancellation, holder, first and second description); true on OK.
    std::function<bool(TDmQORWDWykazy*, TKontoLojFormularza&, int wiersz, const std::array<bool, 7>& edycja)>
        SzczegolyKarty;
    // The operator's password before a service operation; raises when refused. None set: refused.
    std::function<void(TQORBazaDanych&, int rodzaj, bool pytaj)> WeryfikacjaHasla;

    static TUslugiKontLojFormularza& Biezace();
    static void Przywroc();
};
