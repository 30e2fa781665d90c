/*
 * Lets the contractor form work with customer accounts and their cards through interfaces, without
 * knowing the data modules behind them. TKontoLojKlienta is a view of one account and
 * TListaKontKlienta a view of the contractor's account list; both pass calls on to the records. A
 * view either owns its record, as for a new or separately loaded account, or points at one held by
 * the list, and DodajWiersz turns the first kind into the second. ZarejestrujKontaLojKlientow puts
 * the functions into shared service objects and has to run before the form uses them.
 */
#include "customers/ui/KontaLojKlientow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/ObiektKontrahenta.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "customers/DmQORKontoLoj.h"
#include "customers/DmQORListaKontLoj.h"
#include "customers/ui/FmQORKartaLoj.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"

#include <map>

using namespace Qt::StringLiterals;

// FKonto takes its pointer from FWlasne, and members are initialised in the order they are
// declared, so FWlasne must stay declared before FKonto.
TKontoLojKlienta::TKontoLojKlienta(TDmQORWDBase::TModul<TDmQORKontoLoj> konto)
    : FWlasne(std::move(konto)), FKonto(FWlasne.get())
{
}

// A view of a record owned elsewhere: FWlasne stays empty, Oddaj has nothing to give, and the
// record must outlive the view.
TKontoLojKlienta::TKontoLojKlienta(TDmQORKontoLoj& konto) : FKonto(&konto) {}

TKontoLojKlienta::~TKontoLojKlienta() = default;

// Gives up ownership but leaves FKonto set, so the view goes on working for as long as the new
// owner keeps the record.
TDmQORWDBase::TModul<TDmQORKontoLoj> TKontoLojKlienta::Oddaj()
{
    return std::move(FWlasne);
}

int TKontoLojKlienta::PodajId() const
{
    return FKonto->PodajId();
}
void TKontoLojKlienta::UstawIdKontrahenta(int kontrId)
{
    FKonto->UstawKontrId(kontrId);
}
int TKontoLojKlienta::PodajIdKontrahenta() const
{
    return FKonto->PodajKontrId();
}
bool TKontoLojKlienta::CzyAktywne() const
{
    return FKonto->CzyAktywne();
}
void TKontoLojKlienta::UstawAktywne(bool aktywne)
{
    FKonto->UstawAktywne(aktywne);
}
QString TKontoLojKlienta::PodajNazwe() const
{
    return FKonto->PodajNazwe();
}
void TKontoLojKlienta::UstawNazwe(const QString& nazwa)
{
    FKonto->UstawNazwe(nazwa);
}
Currency TKontoLojKlienta::PodajStan() const
{
    return FKonto->PodajStan();
}
int TKontoLojKlienta::PodajKontoMatke() const
{
    return FKonto->PodajKontoMatke();
}
void TKontoLojKlienta::UstawKontoMatke(int kontoId)
{
    FKonto->UstawKontoMatke(kontoId);
}
void TKontoLojKlienta::UstawWlasciciela(TDmQORKontrahent* kontrahent)
{
    // Only a pointer is handed over, so the contractor must stay alive while the account may use
    // it.
    FKonto->KontrahentEdytowany = kontrahent;
}
int TKontoLojKlienta::PodajLiczbeKart() const
{
    return FKonto->PodajLiczbeKart();
}
int TKontoLojKlienta::PodajIdKarty(int wiersz) const
{
    return FKonto->PodajIdKarty(wiersz);
}
QString TKontoLojKlienta::PodajKodKarty(int wiersz) const
{
    return FKonto->PodajKodKarty(wiersz);
}
int TKontoLojKlienta::PodajTypKarty(int wiersz) const
{
    return FKonto->PodajTypKarty(wiersz);
}
TDateTime TKontoLojKlienta::PodajWaznaOd(int wiersz) const
{
    return FKonto->PodajWaznaOd(wiersz);
}
TDateTime TKontoLojKlienta::PodajWaznaDo(int wiersz) const
{
    return FKonto->PodajWaznaDo(wiersz);
}
TDateTime TKontoLojKlienta::PodajUniewazniono(int wiersz) const
{
    return FKonto->PodajUniewazniono(wiersz);
}
QString TKontoLojKlienta::PodajPosiadacza(int wiersz) const
{
    return FKonto->PodajPosiadacza(wiersz);
}
bool TKontoLojKlienta::UsunNowaKarte(int wiersz)
{
    return FKonto->UsunNowaKarte(wiersz);
}

QString TKontoLojKlienta::PodajBiezacaKarte(int& wazne, int& niewazne) const
{
    TDmQORKontoLoj::TBiezacaKarta karta;
    const QString kod = FKonto->PodajBiezacaKarte(&karta);
    wazne = karta.Wazne;
    niewazne = karta.Niewazne;
    return kod;
}

namespace KontaLojKlientow_detail
{

// The contractor's account list as the window sees it, kept with the contractor beside the list itself.
class TListaKontKlienta : public TListaKontLojFormularza, public TObiektKontrahenta
{
public:
    explicit TListaKontKlienta(TDmQORListaKontLoj& lista) : FLista(lista) {}
    int PodajIlosc() const override { return FLista.PodajIlosc(); }
    bool CzyAktywnyWiersz(int wiersz) const override
    {
        // The list has a single current position. Each access by row moves it and does not put it
        // back, so callers that depend on the position must set it again afterwards.
        FLista.UstawPozycje(wiersz);
        return FLista.Query->FieldByName(u"Aktywne"_s).GetAsInteger() != 0;
    }
    void UstawAktywnyWiersz(int wiersz, bool aktywny) override
    {
        FLista.UstawPozycje(wiersz);
        // Changes the field in the list's query only; nothing is saved at this point.
        FLista.Query->FieldByName(u"Aktywne"_s).SetAsInteger(aktywny ? 1 : 0);
    }
    TKontoLojFormularza* PodajKonto(int wiersz) override
    {
        FLista.UstawPozycje(wiersz);
        TDmQORKontoLoj& konto = FLista.PodajKonto();
        // Each record gets one view, made on first request and kept, so asking again returns the
        // same pointer. The key is the record's address and not the row number, so a view stays
        // with its record if the rows shift.
        std::unique_ptr<TKontoLojKlienta>& widok = FWidoki[&konto];
        if (!widok)
            widok = std::make_unique<TKontoLojKlienta>(konto);
        return widok.get();
    }
    void DodajWiersz(std::unique_ptr<TKontoLojFormularza> konto) override
    {
        auto* nasze = dynamic_cast<TKontoLojKlienta*>(konto.get());
        // A view of another class, or one that does not own its record, gives null here. Nothing
        // is added then, and the view passed in is destroyed on return.
        TDmQORWDBase::TModul<TDmQORKontoLoj> rekord = nasze != nullptr ? nasze->Oddaj() : nullptr;
        if (!rekord)
            return;
        // The address is noted before the record goes to the list, as it is needed below as the
        // key of the view.
        TDmQORKontoLoj* wiersz = rekord.get();
        FLista.DodajWiersz(TDmQORWDBase::TModul<TDmQORElement>(rekord.release()));
        // The view handed in stays the row's view: the caller may go on using it, as the list owns it now.
        konto.release();
        // FWidoki is now the view's only owner. Without the release above, both pointers would
        // delete the same object.
        FWidoki[wiersz].reset(nasze);
    }
    // The accounts are the list's; the list saves them with the contractor.
    bool CzySaZmiany() override { return false; }
    void Zapisz(TDmQORKontrahent&, int) override {}

private:
    // A reference only, so the list must live at least as long as this view of it.
    TDmQORListaKontLoj& FLista;
    std::map<TDmQORKontoLoj*, std::unique_ptr<TKontoLojKlienta>> FWidoki;
};

// PodajObiekt looks the object up by type and can build it with the function passed in. The type
// given as the key and the type created must stay the same, because the cast relies on it.
TListaKontLojFormularza* ListaKontrahenta(TDmQORKontrahent& kontrahent)
{
    TDmQORListaKontLoj& lista = PodajListeKontLoj(kontrahent);
    return &static_cast<TListaKontKlienta&>(kontrahent.PodajObiekt(
        typeid(TListaKontKlienta), [&lista] { return std::make_unique<TListaKontKlienta>(lista); }));
}

// Loads a list of its own, so the current position of a list open in the form is not disturbed.
// The filter fields are set before Wczytaj so that they apply to the loading.
QList<int> AktywneKonta(TDmQORWDWykazy* wykazy, int kontrId)
{
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontLoj>(nullptr, false, wykazy);
    lista->FiltrujKontrahenta = true;
    lista->FiltrKontrId = kontrId;
    lista->Wczytaj();
    QList<int> id;
    for (int i = 0; i < lista->PodajIlosc(); ++i) {
        lista->UstawPozycje(i);
        id << lista->PodajId();
    }
    return id;
}

// Sums up the contractor's active accounts in two passes: the first counts them and notes the
// cards, the second checks that the cards are unique. Both move the list's position. One active
// account with two cards gives AktywneKonta 1 and KartyKonta 2.
TUslugiFormularzaKontrahenta::TStanKontLoj StanKont(TDmQORWDWykazy*, TDmQORKontrahent& kontrahent)
{
    TUslugiFormularzaKontrahenta::TStanKontLoj stan;
    TDmQORListaKontLoj& lista = PodajListeKontLoj(kontrahent);
    for (int i = 0; i < lista.PodajIlosc(); ++i) {
        lista.UstawPozycje(i);
        if (lista.Query->FieldByName(u"Aktywne"_s).GetAsInteger() == 0)
            continue;
        ++stan.AktywneKonta;
        TDmQORKontoLoj& konto = lista.PodajKonto();
        stan.KartyKonta = konto.PodajLiczbeKart();
        stan.KontoNowe = konto.CzyNowy();
    }
    // No active account gives -1, which tells that case apart from one active account with no
    // cards, where the value is 0.
    if (stan.AktywneKonta != 1)
        stan.KartyKonta = stan.AktywneKonta == 0 ? -1 : stan.KartyKonta;
    stan.AktywneBezKarty = lista.CzyJestAktywneBezKarty();
    // Stops at the first account that yields a message, so one conflict is reported at a time.
    // Accounts that are not active are passed over.
    for (int i = 0; i < lista.PodajIlosc() && stan.NieunikalnaKarta.isEmpty(); ++i) {
        lista.UstawPozycje(i);
        if (lista.Query->FieldByName(u"Aktywne"_s).GetAsInteger() == 0)
            continue;
        QString komunikat;
        bool wlasne = false;
        if (!lista.PodajKonto().UpewnijSieCzyKartyUnikalne(komunikat, wlasne, &kontrahent))
            stan.NieunikalnaKarta = komunikat;
    }
    return stan;
}

void PorzucPusteKonto(TDmQORWDWykazy*, TDmQORKontrahent& kontrahent)
{
    // The account the window works on is the first active one, whatever deleted accounts come before it.
    TDmQORListaKontLoj& lista = PodajListeKontLoj(kontrahent);
    for (int i = 0; i < lista.PodajIlosc(); ++i) {
        lista.UstawPozycje(i);
        if (lista.Query->FieldByName(u"Aktywne"_s).GetAsInteger() == 0)
            continue;
        TDmQORKontoLoj& konto = lista.PodajKonto();
        // Only a new account without cards is dropped. The loop ends after the first active
        // account either way: for a deleted row, an empty new one and another active one, just the
        // second is removed. Leaving at once also means that neither konto nor the row index is
        // used after the removal.
        if (konto.CzyNowy() && konto.PodajLiczbeKart() == 0)
            lista.UsunWiersz();
        return;
    }
}

} // namespace KontaLojKlientow_detail

void ZarejestrujKontaLojKlientow()
{
    namespace d = KontaLojKlientow_detail;
    TUslugiKontLojFormularza& u = TUslugiKontLojFormularza::Biezace();
    u.ListaKontLoj = &d::ListaKontrahenta;
    // This function and the next return views that own their records, which is the kind
    // DodajWiersz can take over.
    u.NoweKonto = [](TDmQORWDWykazy* wykazy) -> std::unique_ptr<TKontoLojFormularza> {
        return std::make_unique<TKontoLojKlienta>(TDmQORWDBase::Utworz<TDmQORKontoLoj>(nullptr, wykazy));
    };
    u.WczytajKonto = [](TDmQORWDWykazy* wykazy, int kontoId) -> std::unique_ptr<TKontoLojFormularza> {
        auto konto = TDmQORWDBase::Utworz<TDmQORKontoLoj>(nullptr, wykazy);
        konto->Wczytaj(kontoId);
        return std::make_unique<TKontoLojKlienta>(std::move(konto));
    };
    u.EdytujKonto = [](TDmQORWDWykazy*, TKontoLojFormularza& konto) {
        // The form passes the account as its interface type; one that is not a TKontoLojKlienta is
        // answered with false and not edited.
        auto* nasze = dynamic_cast<TKontoLojKlienta*>(&konto);
        return nasze != nullptr && nasze->Konto().EdytujBezZapisu();
    };
    u.AktywneKonta = &d::AktywneKonta;
    u.WybierzKonto = [](TDmQORWDWykazy* wykazy, int kontrId, int biezace) -> std::optional<int> {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaKontLoj>(nullptr, false, wykazy);
        // A negative contractor id turns the filter off, so the choice is not limited to one
        // contractor.
        lista->FiltrujKontrahenta = kontrId >= 0;
        lista->FiltrKontrId = kontrId;
        lista->Wczytaj();
        lista->SzukanyId = biezace;
        int id = -1;
        // Nothing chosen and a negative id both come back as an empty result, so a returned value
        // is always 0 or more.
        if (!lista->WybierzElement(nullptr, &id) || id < 0)
            return std::nullopt;
        return id;
    };
    u.SzczegolyKarty = [](TDmQORWDWykazy*, TKontoLojFormularza& konto, int wiersz,
                          const std::array<bool, 7>& edycja) {
        auto* nasze = dynamic_cast<TKontoLojKlienta*>(&konto);
        // The details window needs the record itself, so a view of another class ends with false
        // before it is opened.
        return nasze != nullptr && PokazSzczegolyKartyLoj(nasze->Konto(), wiersz, edycja);
    };
    u.WeryfikacjaHasla = [](TQORBazaDanych& baza, int rodzaj, bool pytaj) {
        baza.WeryfikacjaHaslaPrzedOperacjaSerwisowa(rodzaj, pytaj);
    };
    TUslugiFormularzaKontrahenta& f = TUslugiFormularzaKontrahenta::Biezace();
    f.StanKontLoj = &d::StanKont;
    f.PorzucPusteKontoLoj = &d::PorzucPusteKonto;
}
