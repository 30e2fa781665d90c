#pragma once

#include "framework/DmQORWDBase.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MField.h"

#include <QString>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

class TKMQuery;
class TMField;
class TOknoEdycjiElementu;

// Base of every single-record module. It holds one record in `Query`: a new record not stored yet (null id
// column), a stored record read by its id, or a read-only copy that a shop sent to the head office. The base
// fixes the order of the steps, the transaction and the failures; a derived record gives the SQL, the
// defaults, the insert and the update.
//
// Build it with `Utworz`, which starts it holding a new empty record.
class TDmQORElement : public TDmQORWDBase
{
public:
    TDmQORElement(QObject* owner, TDmQORWDWykazy* wykazy);
    TDmQORElement(QObject* owner, TQORBazaDanych* baza);
    ~TDmQORElement() override;

    void PoKonstrukcji() override;
    void PrzedZniszczeniem() override;

    // -1 for a new record.
    virtual int PodajId();
    // The record's edit window; the base asks the factory registered for this kind of record.
    virtual std::unique_ptr<TOknoEdycjiElementu> UtworzFormularz();
    virtual QString PodajNazwePolaId() = 0;
    virtual bool CzySaZmiany();
    // Puts into `Query` the SELECT of the record with this id.
    virtual void PrzygotujZapytanie(int id) = 0;
    // Runs just before the query is closed.
    virtual void PrzedZamknieciem() {}
    // After the query was opened: (true, -1) fills a new record's defaults, (false, id) reads further rows.
    virtual void PoOtwarciu(bool nowy, int id) = 0;
    // Inserts the record with SQL of its own; gives the new id.
    virtual int Dodaj() = 0;
    virtual void Aktualizuj(int id) = 0;
    // After `Zapisz` stands: its own transaction committed, or the caller's holding the save. A record takes
    // what it wrote as stored only here: on a server a refused queued write raises at the commit, after
    // `Dodaj` or `Aktualizuj` returned.
    virtual void PoZapisie(int id) {}
    // After `Zapisz` failed at any step, the commit included: undoes what the record took from the save.
    virtual void PoNieudanymZapisie() {}
    // Taken just before `PoZapisie` when the save stands inside a caller's transaction: what the record
    // remembers as stored, and how to put it back should that transaction (or the savepoint the save came
    // under) roll back, so that the next save writes again what the database no longer holds. The base takes
    // the query's rows as read; a record that remembers more adds its own. What it gives must not raise.
    using TPrzywrocenie = std::function<void()>;
    virtual TPrzywrocenie ZapamietajStanZapisany();
    // Kinds of records that shops replicate to the head office give the SELECT of the copy.
    virtual void PrzygotujZapytanieKopiiSklepu();
    virtual void PoWczytaniuKopiiSklepu(bool jakoNowy) {}
    // Edits in the edit window, which saves; true when it closed with OK.
    virtual bool Edytuj();
    // Edits in the edit window, which only checks; the caller saves.
    virtual bool EdytujBezZapisu();

    // Inline, with the id field found once: a record asks it before most of what it does.
    bool CzyNowy() { return PoleId().GetIsNull(); }
    bool CzyZmieniony();
    bool CzyKopiaSklepu() const { return IdSklepu >= 0; }
    // Runs `przywroc` should what the record has just written inside a transaction be rolled back; nothing
    // is kept outside one, or once the record holds other data.
    void PrzyWycofaniuZapisu(TPrzywrocenie przywroc);

    void Nowy();
    // Raises 2001 when there is no such record; after any failure the module holds a new record.
    void Wczytaj(int id);
    // With `jakoNowy` the copy becomes a new own record that `Zapisz` inserts.
    void WczytajKopieSklepu(int idSklepu, int idKopii, bool jakoNowy);
    // Inserts or updates in its own transaction, or inside the caller's, which it leaves to the caller.
    int Zapisz();

    using TFabrykaFormularza = std::function<std::unique_ptr<TOknoEdycjiElementu>(TDmQORElement& element)>;
    // The window library registers the edit window of each kind of record.
    static void ZarejestrujFormularz(const std::type_info& rodzaj, TFabrykaFormularza fabryka);
    template <class T> static void ZarejestrujFormularz(TFabrykaFormularza fabryka)
    {
        ZarejestrujFormularz(typeid(T), std::move(fabryka));
    }
    // Whether an edit window is registered for exactly this kind of record.
    static bool CzyJestFormularz(const std::type_info& rodzaj);

    const std::unique_ptr<TKMQuery> Query;
    int IdSklepu = -1;
    int IdKopii = -1;
    // The server's time taken just before the record's row was read; 0 for a new record.
    TDateTime CzasWczytania;

protected:
    // Writes a whole number. A stored row's null, which the record reads as `brak`, stays null when the field
    // is given that value: a card saved as it showed stores no value a clerk did not give.
    void UstawLiczbeZBrakiem(TMField& pole, int wartosc, int brak = 0);
    // The same for a 0/1 flag.
    void UstawZnacznik(TMField& pole, bool wartosc, bool brak = false);
    // Zapisz with `aktualizacja` in place of Aktualizuj for a stored record, under the same transaction,
    // with the same undo and the same steps after a save that stands or fails: a record's narrower save.
    int ZapiszPrzez(const std::function<void(int)>& aktualizacja);

private:
    void Zamknij();
    void Otworz(bool pusta);
    bool Edycja(bool bezZapisu);
    // The id field, found once: a data set's fields stay for its life, and a record asks for its id all the
    // time.
    TMField& PoleId() { return FPoleId ? *FPoleId : ZnajdzPoleId(); }
    TMField& ZnajdzPoleId();

    TMField* FPoleId = nullptr;
    // A record saved inside a caller's transaction holds what it wrote as stored, and a new one its id, only
    // while that transaction may still commit: should it be rolled back, each save's undo puts back what the
    // record held before it, the last save's first (see TMSqlPolaczenie::PrzyWycofaniu). Let go of when the
    // record holds other data.
    std::vector<std::pair<quint64, std::shared_ptr<const std::function<void()>>>> FCofniecia;
    quint64 FNumerCofniecia = 0;
};
