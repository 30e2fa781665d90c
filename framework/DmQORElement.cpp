/*
 * Carries a single record through loading, editing and saving, with its state held in the query's
 * row and the two shop ids. A null id field marks the record as new, and that alone decides
 * between insert and update. Nowy, Wczytaj and WczytajKopieSklepu each close the old data, then
 * prepare and open the query before the derived record's hooks run. ZapiszPrzez writes inside a
 * transaction, and under a caller's transaction it also leaves an undo with the connection, so
 * that a rollback returns the record to its state before the save.
 */
#include "framework/DmQORElement.h"

#include "framework/OknoEdycjiElementu.h"
#include "framework/QORWDError.h"
#include "framework/RejestrFabryk.h"
#include "framework/RodzajeOkien.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

namespace DmQORElement_detail
{

// Built on first use, so a registration made during static initialisation finds it ready.
TRejestrFabryk<TDmQORElement::TFabrykaFormularza>& Fabryki()
{
    static TRejestrFabryk<TDmQORElement::TFabrykaFormularza> fabryki;
    return fabryki;
}

// The record's query keeps its changes in memory; the record writes them with SQL of its own.
std::unique_ptr<TKMQuery> NoweZapytanie()
{
    auto zapytanie = std::make_unique<TKMQuery>();
    zapytanie->SetCachedUpdates(true);
    return zapytanie;
}

} // namespace DmQORElement_detail

TDmQORElement::TDmQORElement(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORWDBase(owner, wykazy), Query(DmQORElement_detail::NoweZapytanie())
{
}

TDmQORElement::TDmQORElement(QObject* owner, TQORBazaDanych* baza)
    : TDmQORWDBase(owner, baza), Query(DmQORElement_detail::NoweZapytanie())
{
}

TDmQORElement::~TDmQORElement() = default;

// Nowy reaches the derived record's overrides, which a call from the base constructor could not;
// closing before destruction has the same need.
void TDmQORElement::PoKonstrukcji()
{
    Nowy();
    TDmQORWDBase::PoKonstrukcji();
}

void TDmQORElement::PrzedZniszczeniem()
{
    Zamknij();
    TDmQORWDBase::PrzedZniszczeniem();
}

int TDmQORElement::PodajId()
{
    return CzyNowy() ? -1 : PoleId().GetAsInteger();
}

TMField& TDmQORElement::ZnajdzPoleId()
{
    FPoleId = &Query->FieldByName(PodajNazwePolaId());
    return *FPoleId;
}

std::unique_ptr<TOknoEdycjiElementu> TDmQORElement::UtworzFormularz()
{
    const TFabrykaFormularza fabryka = DmQORElement_detail::Fabryki().Znajdz(typeid(*this));
    if (!fabryka)
        throw EMException(QStringLiteral("Brak okna edycji dla tego rodzaju obiektu"));
    return fabryka(*this);
}

bool TDmQORElement::CzySaZmiany()
{
    return Query->GetUpdatesPending();
}

// A kind of record without shop copies ends here, and WczytajKopieSklepu then falls back to a new
// record.
void TDmQORElement::PrzygotujZapytanieKopiiSklepu()
{
    throw EQORWDError(2032);
}

bool TDmQORElement::CzyZmieniony()
{
    return CzyNowy() || CzySaZmiany();
}

void TDmQORElement::Zamknij()
{
    // The undos would put the previous record's rows back into a query about to hold another's, so
    // they go first.
    FCofniecia.clear();
    PrzedZamknieciem();
    Query->Close();
}

// Only prepares the query; the caller opens it, after putting in the SQL where it needs any.
void TDmQORElement::Otworz(bool pusta)
{
    Zamknij();
    PodajBazeDanych()->PowiazQuery(*Query);
    Query->SetOpenEmpty(pusta);
}

void TDmQORElement::Nowy()
{
    IdSklepu = -1;
    IdKopii = -1;
    CzasWczytania = TDateTime();
    // A new record needs no SQL: the declared fields and one empty row are the record.
    Otworz(true);
    Query->Open();
    Query->Append();
    PoOtwarciu(true, -1);
}

void TDmQORElement::Wczytaj(int id)
{
    Otworz(false);
    IdSklepu = -1;
    IdKopii = -1;
    try {
        PrzygotujZapytanie(id);
        // Read before the row, so a change stored between the two steps is later than this time.
        CzasWczytania = PodajBazeDanych()->PobierzCzasSerwera();
        Query->Open();
        if (Query->IsEmpty())
            throw EQORWDError(2001);
        PoOtwarciu(false, id);
    } catch (...) {
        Nowy();
        throw;
    }
}

void TDmQORElement::WczytajKopieSklepu(int idSklepu, int idKopii, bool jakoNowy)
{
    Otworz(false);
    IdSklepu = idSklepu;
    IdKopii = idKopii;
    try {
        if (IdSklepu < 0)
            throw EQORWDError(2034);
        PrzygotujZapytanieKopiiSklepu();
        CzasWczytania = PodajBazeDanych()->PobierzCzasSerwera();
        Query->Open();
        if (Query->IsEmpty())
            throw EQORWDError(2031);
        PoWczytaniuKopiiSklepu(jakoNowy);
        // The hook above still sees the shop ids. Clearing them and the id afterwards makes
        // CzyKopiaSklepu false and CzyNowy true, so Zapisz accepts the record and inserts it.
        if (jakoNowy) {
            IdSklepu = -1;
            IdKopii = -1;
            PoleId().SetNull();
        }
    } catch (...) {
        Nowy();
        throw;
    }
}

int TDmQORElement::Zapisz()
{
    return ZapiszPrzez({});
}

void TDmQORElement::UstawLiczbeZBrakiem(TMField& pole, int wartosc, int brak)
{
    // With brak 0, a stored null given 0 stays null and given 5 becomes 5; a new record writes the
    // 0 too.
    if (wartosc == brak && pole.GetIsNull() && !CzyNowy())
        return;
    pole.SetAsInteger(wartosc);
}

void TDmQORElement::UstawZnacznik(TMField& pole, bool wartosc, bool brak)
{
    UstawLiczbeZBrakiem(pole, wartosc ? 1 : 0, brak ? 1 : 0);
}

int TDmQORElement::ZapiszPrzez(const std::function<void(int)>& aktualizacja)
{
    // Raised ahead of the try, so PoNieudanymZapisie does not run for a refused shop copy.
    if (CzyKopiaSklepu())
        throw EQORWDError(2033);
    int id = -1;
    try {
        // Opens a transaction only when the caller has none, and rolls it back unless it commits.
        TQORTransakcja transakcja(*PodajBazeDanych());
        if (CzyNowy()) {
            id = Dodaj();
        } else {
            id = PodajId();
            if (aktualizacja)
                aktualizacja(id);
            else
                Aktualizuj(id);
        }
        transakcja.Zatwierdz();
    } catch (...) {
        PoNieudanymZapisie();
        throw;
    }
    // Outside a transaction (ours committed) nothing is kept.
    TPrzywrocenie przywroc;
    // Our own transaction has ended with the block above, so one still open here is the caller's.
    if (PodajBazeDanych()->GetCzyWTransakcji())
        przywroc = ZapamietajStanZapisany();
    TMField& poleId = PoleId();
    const bool wstawiony = poleId.GetIsNull();
    // The id is set only after the save stands, so a failed insert leaves the record new. If Dodaj
    // gave 17, the field goes from null to 17, and a rollback makes it null again for the next
    // save to insert.
    if (wstawiony)
        poleId.SetAsInteger(id);
    // Moved, not copied: the undo holds the rows as read, and a copy of it is one more of everything it
    // holds.
    if (przywroc)
        PrzyWycofaniuZapisu([this, przywroc = std::move(przywroc), wstawiony] {
            przywroc();
            if (wstawiony)
                PoleId().SetNull();
        });
    // Outside the try: an exception from here does not call PoNieudanymZapisie, since the save
    // already stands.
    PoZapisie(id);
    return id;
}

TDmQORElement::TPrzywrocenie TDmQORElement::ZapamietajStanZapisany()
{
    return [this, stan = Query->PodajStanOdczytu()] { Query->PrzywrocStanOdczytu(stan); };
}

void TDmQORElement::PrzyWycofaniuZapisu(TPrzywrocenie przywroc)
{
    if (!przywroc || !PodajBazeDanych()->GetCzyWTransakcji())
        return;
    // The undo finds its own entry by this number; capturing its own shared pointer instead would
    // keep it alive for good.
    const quint64 numer = ++FNumerCofniecia;
    auto cofnij = std::make_shared<const std::function<void()>>([this, numer, przywroc = std::move(przywroc)] {
        // The connection holds this undo while it runs: letting go of the record's copy first is safe.
        std::erase_if(FCofniecia, [numer](const auto& c) { return c.first == numer; });
        przywroc();
    });
    if (PodajBazeDanych()->GetPolaczenie().PrzyWycofaniu(cofnij))
        FCofniecia.emplace_back(numer, std::move(cofnij));
}

bool TDmQORElement::Edycja(bool bezZapisu)
{
    std::unique_ptr<TOknoEdycjiElementu> okno = UtworzFormularz();
    okno->UstawBezZapisu(bezZapisu);
    okno->WczytajUstawienia();
    okno->DostosujWszystkieKontrolki();
    // Only a window that saves is asked whether editing is allowed; a refusal returns before it is
    // shown or its settings are stored.
    if (!bezZapisu && !okno->CzyMoznaEdytowac())
        return false;
    const bool wynik = okno->ShowModal() == 1;
    // Settings are stored after a cancelled edit as well.
    okno->ZapiszUstawienia();
    return wynik;
}

bool TDmQORElement::Edytuj()
{
    return Edycja(false);
}

bool TDmQORElement::EdytujBezZapisu()
{
    return Edycja(true);
}

void TDmQORElement::ZarejestrujFormularz(const std::type_info& rodzaj, TFabrykaFormularza fabryka)
{
    DmQORElement_detail::Fabryki().Zarejestruj(rodzaj, std::move(fabryka));
}

bool TDmQORElement::CzyJestFormularz(const std::type_info& rodzaj)
{
    return bool(DmQORElement_detail::Fabryki().Znajdz(rodzaj));
}

std::vector<std::type_index> RodzajeOkien::Formularzy()
{
    return DmQORElement_detail::Fabryki().Rodzaje();
}
