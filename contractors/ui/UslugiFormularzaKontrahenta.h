#pragma once

#include "platform/korvel/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TDmQORKontrahent;
class TDmQORListaKontBankowychKontr;
class TDmQORListaKontrahentow;
class TDmQORWDWykazy;
class TMacSetOfIntegers;

// What the contractor window uses of the modules around it that this program does not hold itself: the own
// bank accounts and the countries, the contractor dictionaries and dialogs (voivodeships, shipping kinds and
// couriers, person types, the FTP password dialog), the users and the loyalty accounts. Each hook belongs to
// one neighbouring module, which installs it at start; until it does, the defaults do the least the window
// needs (no own accounts, no countries, the dictionaries the configuration holds, dialogs that cancel).
struct TUslugiFormularzaKontrahenta {
    struct TKontoFirmy {
        QString Numer;
        QString Bank;
        bool Domyslne = false;
    };

    // Active own bank accounts, in the list's order.
    std::function<QList<TKontoFirmy>(TDmQORWDWykazy*)> KontaFirmy;
    // The contractor's bank-account list to mark rows (or, without `zmiany`, to browse): the number of rows
    // marked, -1 when closed without confirming.
    std::function<int(TDmQORWDWykazy*, TDmQORListaKontBankowychKontr&, bool zmiany)> KontaBankoweKontrahenta;
    // The bank's window in the mode where OK does not save.
    std::function<void(TDmQORWDWykazy*, int bankId)> PokazBank;
    // The name of a country; raises when there is none with the id.
    std::function<QString(TDmQORWDWykazy*, int krajId)> NazwaKraju;
    // The country list to choose one, started on `biezacy`; nullopt when closed without a choice, -1 for
    // the extra button, which reads `brak` ("Brak powiązania" as the picker translates it). `zmiany`: the
    // list may change countries.
    std::function<std::optional<int>(TDmQORWDWykazy*, int biezacy, bool zmiany, const QString& brak)>
        WybierzKraj;
    std::function<QStringList(TDmQORWDWykazy*)> Wojewodztwa;
    // Edits the voivodeship dictionary; true when it was confirmed and saved.
    std::function<bool(TDmQORWDWykazy*, bool zmiany)> EdytujWojewodztwa;
    std::function<QStringList(TDmQORWDWykazy*)> RodzajeWysylki;
    std::function<QStringList(TDmQORWDWykazy*)> Kurierzy;
    // Edits the dictionary of shipping kinds (`kurierzy` false) or of couriers; true when it was saved.
    std::function<bool(TDmQORWDWykazy*, bool kurierzy, bool zmiany)> EdytujDaneLogistyczne;
    // The password typed twice and confirmed, as typed; nullopt when cancelled.
    std::function<std::optional<QString>()> WprowadzHasloFtp;
    // The description of a person type; empty when there is none with the id.
    std::function<QString(TDmQORWDWykazy*, int typOsId)> NazwaTypuOsoby;
    // The person-type list to mark rows: `zaznaczone` in and out, `zablokowane` not changeable, view only
    // without `zmiany`; true when confirmed.
    std::function<bool(TDmQORWDWykazy*, TMacSetOfIntegers& zaznaczone, const TMacSetOfIntegers& zablokowane,
                       bool zmiany)>
        WybierzTypyOsob;
    // The person's consents: what the user asked for there (0 nothing, 1 forget the person, 2 record new
    // decisions), each counted only when allowed.
    std::function<int(TDmQORWDWykazy*, int kontrId, const TMacSetOfIntegers& typy, bool mozeRejestrowac,
                      bool mozeZapomniec)>
        PokazZgody;
    // The consents dialog of one contractor, from its list; true when it changed anything. None by default,
    // and the list then offers no consents.
    std::function<bool(TDmQORWDWykazy*, int kontrId)> PokazZgodyKontrahenta;
    // New consent decisions of the person named `nazwa`: the granted ids in `zgody`, the form and date;
    // 1 OK, 2 cancelled, 3 withdrawn.
    std::function<int(TDmQORWDWykazy*, const QString& nazwa, const TMacSetOfIntegers& typy,
                      TMacSetOfIntegers& zgody, int& forma, double& data, bool pierwsze)>
        WprowadzZgody;
    // The warning before a person's data are forgotten at saving: asked when the forgetting is chosen, and
    // again (`zapisywanaTeraz`, the OK/Cancel form) when the card is being saved; true to forget.
    std::function<bool(TDmQORWDWykazy*, bool zapisywanaTeraz)> PotwierdzZapomnienie;
    // The user list to choose one, started on `biezacy`; nullopt without a choice, -1 for the extra button,
    // which reads `brak`.
    std::function<std::optional<int>(TDmQORWDWykazy*, int biezacy, const QString& brak)> WybierzUzytkownika;
    // The user's edit window, with saving.
    std::function<void(TDmQORWDWykazy*, int uzId)> EdytujUzytkownika;
    // The id of the wholesaler contractor the configuration names, -1 when none exists.
    std::function<int(TDmQORWDWykazy*)> IdKontrahentaHurtowni;

    // Goods lists: the goods window of a supplier (1), recipient (2) or producer (3).
    std::function<void(TDmQORWDWykazy*, TDmQORKontrahent&, int rodzaj)> PokazTowaryKontrahenta;
    // The contractor's parameter values of a kind (0 shop, 1 regular customer) to choose; true on OK.
    std::function<bool(TDmQORWDWykazy*, TDmQORKontrahent&, int rodzaj, bool zmiany)>
        WybierzParametryKontrahenta;

    // Payer links of one side (recipient side when `odbiorca`), kept with the record until it is saved.
    // The name of this contractor's own payer, empty for none.
    std::function<QString(TDmQORKontrahent&, bool odbiorca)> NazwaPlatnika;
    // Whether the contractor pays for any contractor of the side.
    std::function<bool(TDmQORKontrahent&, bool odbiorca)> CzySaKontrahenciPlatnika;
    std::function<void(TDmQORKontrahent&, bool odbiorca)> WyczyscKontrahentowPlatnika;
    // The window of the contractors the payer pays for.
    std::function<void(TDmQORKontrahent&, bool odbiorca, bool zmiany)> KonfigurujKontrahentowPlatnika;
    // The payer chosen from the list of payers of the side; nullopt without a choice, else its name.
    std::function<std::optional<QString>(TDmQORKontrahent&, bool odbiorca)> WybierzPlatnika;

    // Producer discounts of the contractor, the supplier's (`dostawca`) or the recipient's, kept with the
    // record until it is saved: the producer's discount, nullopt for none; setting nullopt removes it.
    std::function<std::optional<Currency>(TDmQORKontrahent&, bool dostawca, int producentId)> RabatProducenta;
    std::function<void(TDmQORKontrahent&, bool dostawca, int producentId, std::optional<Currency>)>
        UstawRabatProducenta;
    // The producers holding a discount of the side.
    std::function<QList<int>(TDmQORKontrahent&, bool dostawca)> ProducenciZRabatem;
    // The recipient's individual price list (producer discounts, discounts and fixed prices on chosen goods)
    // replaced by the source's, or emptied; the supplier's producer discounts are not touched.
    std::function<void(TDmQORKontrahent& cel, TDmQORKontrahent& zrodlo)> KopiujCennik;
    std::function<void(TDmQORKontrahent&)> WyczyscCennik;
    // The window of discounts and fixed prices on chosen goods, editing the record's chosen goods.
    std::function<void(TDmQORWDWykazy*, TDmQORKontrahent&, TDmQORListaKontrahentow& producenci)>
        PokazRabatyIStaleCenyTowarow;
    // The dialog of the shop's users: lists the record's shop-user rows and changes them; on OK it stores
    // them as the record's chosen users, any other close leaves the chosen users as they were.
    std::function<void(TDmQORWDWykazy*, TDmQORKontrahent&)> PokazUzytkownikowSklepu;

    // Consents: whether a consent the person types require is missing from the granted ones (no set: none
    // granted).
    std::function<bool(TDmQORWDWykazy*, const TMacSetOfIntegers& typy, const TMacSetOfIntegers* udzielone)>
        CzyBrakWymaganejZgody;

    // Loyalty accounts of the contractor as the save looks at them.
    struct TStanKontLoj {
        int AktywneKonta = 0;
        // Cards of the account shown when the contractor has one account; -1 when there is none.
        int KartyKonta = -1;
        bool KontoNowe = false;
        bool AktywneBezKarty = false;
        // The text of a card code another contractor holds, empty when all are unique.
        QString NieunikalnaKarta;
    };
    std::function<TStanKontLoj(TDmQORWDWykazy*, TDmQORKontrahent&)> StanKontLoj;
    // Drops the contractor's first active account when it is new and has no cards (from the list, not the
    // database).
    std::function<void(TDmQORWDWykazy*, TDmQORKontrahent&)> PorzucPusteKontoLoj;

    // Hooks of the public registers; none set by default, and a step that needs one then does nothing.
    // The tax id's check: whether it is valid; `odczytano` false when the data for the answer were
    // unreadable.
    std::function<bool(const QString& nip, bool& odczytano)> KontrolaNIP;
    struct TStatusPodatnika {
        int StatusVat = 0;
        bool JestStatusVat = false;
        double DataStatusu = 0;
        double DataWykreslenia = 0;
        QString KomunikatVat;
        bool CzynnyUE = false;
        bool JestStatusUE = false;
        QString KomunikatUE;
    };
    std::function<void(const QString& nip, TStatusPodatnika& wynik)> StatusPodatnika;

    static TUslugiFormularzaKontrahenta& Biezace();
    static void Przywroc();
};
