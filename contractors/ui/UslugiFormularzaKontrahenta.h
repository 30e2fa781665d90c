#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TDmQORListaKontBankowychKontr;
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
    // "Brak powiązania". `zmiany`: the list may change countries.
    std::function<std::optional<int>(TDmQORWDWykazy*, int biezacy, bool zmiany)> WybierzKraj;
    std::function<QStringList(TDmQORWDWykazy*)> Wojewodztwa;
    // Edits the voivodeship dictionary; true when it was confirmed and saved.
    std::function<bool(TDmQORWDWykazy*, bool zmiany)> EdytujWojewodztwa;
    std::function<QStringList(TDmQORWDWykazy*)> RodzajeWysylki;
    std::function<QStringList(TDmQORWDWykazy*)> Kurierzy;
    // Edits the dictionary of shipping kinds (`kurierzy` false) or of couriers; true when it was saved.
    std::function<bool(TDmQORWDWykazy*, bool kurierzy, bool zmiany)> EdytujDaneLogistyczne;
    // The password typed twice and confirmed, trimmed; nullopt when cancelled.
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
    // New consent decisions: the granted ids in `zgody`, the form and date; 1 OK, 2 cancelled, 3 withdrawn.
    std::function<int(TDmQORWDWykazy*, const TMacSetOfIntegers& typy, TMacSetOfIntegers& zgody, int& forma,
                      double& data, bool pierwsze)>
        WprowadzZgody;
    // The warning before a person's data are forgotten at saving; true to forget.
    std::function<bool(TDmQORWDWykazy*)> PotwierdzZapomnienie;
    // The user list to choose one, started on `biezacy`; nullopt without a choice, -1 for "Brak powiązania".
    std::function<std::optional<int>(TDmQORWDWykazy*, int biezacy)> WybierzUzytkownika;
    // The user's edit window, with saving.
    std::function<void(TDmQORWDWykazy*, int uzId)> EdytujUzytkownika;
    // The id of the contractor's current loyalty account (-1 none) and the number of its active accounts.
    std::function<int(TDmQORWDWykazy*, int kontrId)> LiczbaAktywnychKontLoj;
    // The id of the wholesaler contractor the configuration names, -1 when none exists.
    std::function<int(TDmQORWDWykazy*)> IdKontrahentaHurtowni;

    static TUslugiFormularzaKontrahenta& Biezace();
    static void Przywroc();
};
