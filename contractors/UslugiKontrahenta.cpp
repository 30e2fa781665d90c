/*
 * Holds the set of services a contractor's record calls and builds the defaults they start from.
 * One holder is created on first use of Biezace and handed out by reference, so a module installs
 * its service by assigning a member and later calls through the holder reach it. Six of the
 * default members share a single object that mostly does nothing or calls back into the record,
 * while person events, register checks and head-office control have objects of their own. The
 * three setters at the end wrap the banks' service current at that moment, so the order of
 * installing matters: a whole banks' service assigned later discards the wrapped functions.
 */
#include "contractors/UslugiKontrahenta.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaTypowOsob.h"
#include "contractors/KartyLojKontrahenta.h"
#include "contractors/KluczeZdarzenOsob.h"
#include "contractors/SprawdzeniaKontrahenta.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <functional>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace UslugiKontrahenta_detail
{

// The objects these services save (bank accounts, discounts, loyalty accounts, payer
// lists, linked users) come with their own modules; until those are installed the record has none to save.
class TBrakObiektow : public TListyIDialogiKontrahentow,
                      public TBankiKrajeIWaluty,
                      public TCennikiIRabaty,
                      public TKontaLojalnosciowe,
                      public TUzytkownicySklepu,
                      public TPlatnicyKontrahenta
{
public:
    int PobierzTypyOsobZCentrali(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& typy, int tryb) override
    {
        return TDmQORListaTypowOsob::PobierzTypyOsobZCentrali(wykazy, typy, tryb);
    }
    void ZapiszKontaBankowe(TDmQORKontrahent&, int) override {}
    // The name is cleared as well as -1 returned, so a caller reusing its variable is not left
    // with the name of a previous country.
    int ZnajdzKrajWgKodu(TDmQORWDWykazy*, const QString&, QString& nazwa) override
    {
        nazwa.clear();
        return -1;
    }
    // Both output texts stay as the caller passed them, so they mean nothing after false.
    bool ZnajdzKontoFirmy(TDmQORWDWykazy*, const QString&, QString&, QString&) override { return false; }
    void ZapiszRabaty(TDmQORKontrahent&, int) override {}
    void ZapiszKontaLoj(TDmQORKontrahent&, int) override {}
    // Does nothing, so the contractor's card columns keep their stored values.
    void OdswiezKarteKontrahenta(TDmQORWDWykazy*, int) override {}
    // The stored accounts answer: a record not yet saved has none.
    bool CzyJestAktywneKontoLoj(TDmQORKontrahent& k) override
    {
        // A new record, or one with no TDmQORWDWykazy, is answered before anything is counted.
        // Past this point only the result of the count is used; the two card totals are required
        // arguments and are dropped.
        if (k.CzyNowy() || !k.PodajWykazy())
            return false;
        int karty = 0, wazne = 0;
        return PoliczKartyLojKontrahenta(k.PodajWykazy(), k.PodajId(), karty, wazne);
    }
    bool UniewaznijWazneKarty(TDmQORWDWykazy* wykazy, int kontoId, TDateTime teraz) override
    {
        return UniewaznijWazneKartyWTabeli(wykazy, kontoId, teraz);
    }
    // This and the next two hand the work straight back to the record's own methods, with the id
    // given by the caller, so the record itself does the saving.
    void ZapiszUzytkownikowSklepu(TDmQORKontrahent& k, int id) override { k.ZapiszUzytkownikowSklepu(id); }
    void ZapiszOpiekunow(TDmQORKontrahent& k, int id) override { k.ZapiszOpiekunow(id); }
    void ZapiszPowiazanegoUzytkownika(TDmQORKontrahent& k, int id) override
    {
        k.ZapiszPowiazanegoUzytkownika(id);
    }
    // False reads as a cancelled choice, and the caller's set is left unchanged.
    bool WybierzUzytkownikow(TDmQORWDWykazy*, TMacSetOfIntegers&, bool) override { return false; }
    void ZapiszKontrahentowPlatnika(TDmQORKontrahent&, int) override {}
};

// The configuration module's head-office control, whose flags read "managed" while its last load failed, so
// a shop keeps its hands off the supplier and recipient flags then. Without a configuration module there is
// no exchange with head office.
class TKontrolaZKonfiguracji : public TKontrolaCentralnaKontrahentow
{
public:
    // Without a control object the answer is false, meaning not managed. The object is asked again
    // on each call, so nothing is remembered here between calls.
    bool CzyZarzadzaDostawcami(TDmQORWDWykazy* wykazy) override
    {
        const TQORKontrolaCentralna* k = Kontrola(wykazy);
        return k != nullptr && k->ZarzDostK();
    }
    bool CzyZarzadzaOdbiorcami(TDmQORWDWykazy* wykazy) override
    {
        const TQORKontrolaCentralna* k = Kontrola(wykazy);
        return k != nullptr && k->ZarzOdbK();
    }

private:
    static const TQORKontrolaCentralna* Kontrola(TDmQORWDWykazy* wykazy)
    {
        return wykazy != nullptr ? wykazy->PodajKontroleCentralna() : nullptr;
    }
};

// Person events are written; consents need the consent module, and no replacement texts of forgotten names
// are configured without it.
class TZdarzeniaOsob : public TZgodyIDaneOsobowe
{
public:
    // A negative user or type id is passed as an empty QVariant instead of the number: type -1
    // goes in without a value, type 5 as 5. The `wykazy` pointer is dereferenced at once and must
    // not be null.
    void ZapiszZdarzenieOsoby(TDmQORWDWykazy* wykazy, int id, int akcja, int typOsId) override
    {
        const TQORBazaDanych& baza = *wykazy->Baza;
        WstawZdarzenieOsoby(wykazy, id,
                            {{u"UzId"_s, baza.GetUzId() < 0 ? QVariant() : QVariant(baza.GetUzId())},
                             {u"Akcja"_s, akcja},
                             {u"TypOsId"_s, typOsId < 0 ? QVariant() : QVariant(typOsId)}});
    }
    void ZapiszZgody(TDmQORKontrahent&, int, bool) override {}
    // A name of spaces alone counts as empty too: "  " gives true, "X" gives false.
    bool CzyNazwaZapomniana(TDmQORWDWykazy*, const QString& nazwa) override
    {
        return nazwa.trimmed().isEmpty();
    }
    // Sets the person flag to -1 and writes event 113, both ahead of the single Zatwierdz, so the
    // flag and its event belong to one transaction. An unknown id returns false before any write.
    bool ZapomnijOsobe(TDmQORWDWykazy* wykazy, int id) override
    {
        const TQORBazaDanych& baza = *wykazy->Baza;
        TQORTransakcja transakcja(baza);
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select Osoba from Kontrahent where KontrId = :Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(id);
        q.Open();
        if (q.IsEmpty())
            return false;
        // Only a flag of 0 or more is changed. On a second call for the same contractor the flag
        // is already -1, so there is no new change time and no second event, yet the result is
        // still true.
        if (q.FieldByName(u"Osoba"_s).GetAsInteger() >= 0) {
            baza.ExecSQL(u"update Kontrahent set Osoba = -1, Zmiana = getdate() where KontrId = :Id"_s,
                         {{u"Id"_s, id}});
            ZapiszZdarzenieOsoby(wykazy, id, 113, -1);
        }
        transakcja.Zatwierdz();
        return true;
    }
};

// The banks' interface with some members replaced, the others passed on to the one it stands over.
class TZamianaBankow : public TBankiKrajeIWaluty
{
public:
    using TZapisz = std::function<void(TDmQORKontrahent&, int)>;
    using TZnajdzKraj = std::function<int(TDmQORWDWykazy*, const QString&, QString&)>;
    using TZnajdzKonto = std::function<bool(TDmQORWDWykazy*, const QString&, QString&, QString&)>;
    // An empty function means "pass this member on", so `reszta` may be null only if all three
    // functions are given.
    TZamianaBankow(std::shared_ptr<TBankiKrajeIWaluty> reszta, TZapisz zapisz, TZnajdzKraj kraj,
                   TZnajdzKonto konto)
        : FReszta(std::move(reszta)), FZapisz(std::move(zapisz)), FKraj(std::move(kraj)),
          FKonto(std::move(konto))
    {
    }
    void ZapiszKontaBankowe(TDmQORKontrahent& k, int id) override
    {
        FZapisz ? FZapisz(k, id) : FReszta->ZapiszKontaBankowe(k, id);
    }
    int ZnajdzKrajWgKodu(TDmQORWDWykazy* wykazy, const QString& kod, QString& nazwa) override
    {
        return FKraj ? FKraj(wykazy, kod, nazwa) : FReszta->ZnajdzKrajWgKodu(wykazy, kod, nazwa);
    }
    bool ZnajdzKontoFirmy(TDmQORWDWykazy* wykazy, const QString& numer, QString& konto,
                          QString& bank) override
    {
        return FKonto ? FKonto(wykazy, numer, konto, bank)
                      : FReszta->ZnajdzKontoFirmy(wykazy, numer, konto, bank);
    }

private:
    // Shared ownership keeps the wrapped service alive after the holder's member has been pointed
    // at this object. Wrappers can stack, each one holding the one before it.
    std::shared_ptr<TBankiKrajeIWaluty> FReszta;
    TZapisz FZapisz;
    TZnajdzKraj FKraj;
    TZnajdzKonto FKonto;
};

// Each call makes new objects, so two sets of defaults share nothing. The `brak` object serves six
// members under one reference count and lives until the last of them is replaced; it has no
// fields, so the sharing carries no state across services.
TUslugiKontrahenta Domyslne()
{
    auto brak = std::make_shared<TBrakObiektow>();
    TUslugiKontrahenta u;
    u.ListyIDialogi = brak;
    u.BankiKrajeIWaluty = brak;
    u.CennikiIRabaty = brak;
    u.KontaLojalnosciowe = brak;
    u.ZgodyIDaneOsobowe = std::make_shared<TZdarzeniaOsob>();
    u.UzytkownicySklepu = brak;
    u.Platnicy = brak;
    u.Sprawdzenia = std::make_shared<TRejestracjaSprawdzen>();
    u.KontrolaCentralna = std::make_shared<TKontrolaZKonfiguracji>();
    return u;
}

} // namespace UslugiKontrahenta_detail

// The users' folder chooses a shop's users in its user list.
[[maybe_unused]] const bool ZgloszoneUzytkownicySklepu = PunktyRejestracji::ZglosPola(
    QStringLiteral("TUslugiKontrahenta"), &TUslugiKontrahenta::Biezace, &UslugiKontrahenta_detail::Domyslne,
    std::pair{"UzytkownicySklepu", &TUslugiKontrahenta::UzytkownicySklepu});

// Being a local static, the holder is built when first asked for, so code running during static
// initialisation can use it whatever the order of the source files.
TUslugiKontrahenta& TUslugiKontrahenta::Biezace()
{
    static TUslugiKontrahenta uslugi = UslugiKontrahenta_detail::Domyslne();
    return uslugi;
}

// Assigns over the existing holder, so references obtained from Biezace stay valid while the
// installed services are released, wrapped bank functions included. The register look-up and the
// data export become empty again.
void TUslugiKontrahenta::Przywroc()
{
    Biezace() = UslugiKontrahenta_detail::Domyslne();
}

// `banki` refers to the holder's member itself. Its current pointer is copied into the wrapper
// before the member is assigned, so the earlier service survives inside the new one. An empty
// `znajdz` does not undo an earlier replacement; calls simply pass through to it.
void TUslugiKontrahenta::UstawZnajdzKrajWgKodu(
    std::function<int(TDmQORWDWykazy* wykazy, const QString& kod, QString& nazwa)> znajdz)
{
    auto& banki = Biezace().BankiKrajeIWaluty;
    banki = std::make_shared<UslugiKontrahenta_detail::TZamianaBankow>(banki, nullptr, std::move(znajdz),
                                                                       nullptr);
}

// Wrappers add up: after a country look-up is set and then this function, a save stops at the
// outer object, while a country query finds no function there and goes on to the inner one.
void TUslugiKontrahenta::UstawZapiszKontaBankowe(
    std::function<void(TDmQORKontrahent& kontrahent, int id)> zapisz)
{
    auto& banki = Biezace().BankiKrajeIWaluty;
    banki = std::make_shared<UslugiKontrahenta_detail::TZamianaBankow>(banki, std::move(zapisz), nullptr,
                                                                       nullptr);
}

// Set twice, the later function answers and the earlier one is no longer reached, though its
// wrapper stays in the chain and still passes on the other two members.
void TUslugiKontrahenta::UstawZnajdzKontoFirmy(
    std::function<bool(TDmQORWDWykazy* wykazy, const QString& numer, QString& konto, QString& bank)> znajdz)
{
    auto& banki = Biezace().BankiKrajeIWaluty;
    banki = std::make_shared<UslugiKontrahenta_detail::TZamianaBankow>(banki, nullptr, nullptr,
                                                                       std::move(znajdz));
}
