/*
 * Holds the one table of hooks through which the contractor window reaches its neighbours.
 * Domyslne builds a table of harmless answers, Instancja keeps the live copy, and start-up code
 * overwrites single hooks through Biezace. The live table, the default builder and the hook names
 * are also handed to PunktyRejestracji while static objects are initialised. Przywroc puts the
 * defaults back over whatever was installed.
 */
#include "contractors/ui/UslugiFormularzaKontrahenta.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PunktyRejestracji.h"

#include <QString>
#include <utility>

namespace UslugiFormularzaKontrahenta_detail
{

// Three hooks get no default and stay empty: PokazZgodyKontrahenta, KontrolaNIP and
// StatusPodatnika. Their callers must test them first, because calling an empty std::function
// throws. Any hook added to the struct without a line here joins them.
TUslugiFormularzaKontrahenta Domyslne()
{
    TUslugiFormularzaKontrahenta u;
    u.KontaFirmy = [](TDmQORWDWykazy*) { return QList<TUslugiFormularzaKontrahenta::TKontoFirmy>{}; };
    // The -1 says the list was closed without confirming; 0 would mean a confirmed choice with no
    // rows marked.
    u.KontaBankoweKontrahenta = [](TDmQORWDWykazy*, TDmQORListaKontBankowychKontr&, bool) { return -1; };
    u.PokazBank = [](TDmQORWDWykazy*, int) {};
    // Raising is this hook's answer for a country that cannot be found, so without a country
    // module each id ends that way. The return type is spelled out because a body that only throws
    // would deduce void.
    u.NazwaKraju = [](TDmQORWDWykazy*, int) -> QString { throw EQORWDError(2001); };
    u.WybierzKraj = [](TDmQORWDWykazy*, int, bool, const QString&) -> std::optional<int> {
        return std::nullopt;
    };
    // The only dictionary default that reads real data; a null configuration gives an empty list.
    u.Wojewodztwa = [](TDmQORWDWykazy* w) { return w ? w->PodajNazwyWojewodztw() : QStringList{}; };
    u.EdytujWojewodztwa = [](TDmQORWDWykazy*, bool) { return false; };
    u.RodzajeWysylki = [](TDmQORWDWykazy*) { return QStringList{}; };
    u.Kurierzy = [](TDmQORWDWykazy*) { return QStringList{}; };
    u.EdytujDaneLogistyczne = [](TDmQORWDWykazy*, bool, bool) { return false; };
    u.WprowadzHasloFtp = []() -> std::optional<QString> { return std::nullopt; };
    u.NazwaTypuOsoby = [](TDmQORWDWykazy*, int) { return QString(); };
    u.WybierzTypyOsob = [](TDmQORWDWykazy*, TMacSetOfIntegers&, const TMacSetOfIntegers&, bool) {
        return false;
    };
    // The 0 means the user asked for nothing, so neither forgetting nor recording follows.
    u.PokazZgody = [](TDmQORWDWykazy*, int, const TMacSetOfIntegers&, bool, bool) { return 0; };
    // The 2 means cancelled, and the granted ids, form and date are left as the caller passed
    // them.
    u.WprowadzZgody = [](TDmQORWDWykazy*, const QString&, const TMacSetOfIntegers&, TMacSetOfIntegers&, int&,
                         double&, bool) { return 2; };
    // Answering false keeps the person's data, since only true means to forget.
    u.PotwierdzZapomnienie = [](TDmQORWDWykazy*, bool) { return false; };
    u.WybierzUzytkownika = [](TDmQORWDWykazy*, int, const QString&) -> std::optional<int> {
        return std::nullopt;
    };
    u.EdytujUzytkownika = [](TDmQORWDWykazy*, int) {};
    // The -1 stands for no wholesaler contractor.
    u.IdKontrahentaHurtowni = [](TDmQORWDWykazy*) { return -1; };
    u.PokazTowaryKontrahenta = [](TDmQORWDWykazy*, TDmQORKontrahent&, int) {};
    u.WybierzParametryKontrahenta = [](TDmQORWDWykazy*, TDmQORKontrahent&, int, bool) { return false; };
    u.NazwaPlatnika = [](TDmQORKontrahent&, bool) { return QString(); };
    u.CzySaKontrahenciPlatnika = [](TDmQORKontrahent&, bool) { return false; };
    u.WyczyscKontrahentowPlatnika = [](TDmQORKontrahent&, bool) {};
    u.KonfigurujKontrahentowPlatnika = [](TDmQORKontrahent&, bool, bool) {};
    u.WybierzPlatnika = [](TDmQORKontrahent&, bool) -> std::optional<QString> { return std::nullopt; };
    u.RabatProducenta = [](TDmQORKontrahent&, bool, int) -> std::optional<Currency> { return std::nullopt; };
    // The value is discarded, so after setting a discount RabatProducenta still gives nullopt
    // until both hooks are installed.
    u.UstawRabatProducenta = [](TDmQORKontrahent&, bool, int, std::optional<Currency>) {};
    u.ProducenciZRabatem = [](TDmQORKontrahent&, bool) { return QList<int>{}; };
    u.KopiujCennik = [](TDmQORKontrahent&, TDmQORKontrahent&) {};
    u.WyczyscCennik = [](TDmQORKontrahent&) {};
    u.PokazRabatyIStaleCenyTowarow = [](TDmQORWDWykazy*, TDmQORKontrahent&, TDmQORListaKontrahentow&) {};
    // Without the dialog, the users list's choice of many stands for it: a confirmed choice is its OK.
    u.PokazUzytkownikowSklepu = [](TDmQORWDWykazy*, TDmQORKontrahent& k) {
        // A cancelled choice returns before anything is stored, so the record's loaded users stay
        // as they were.
        if (!k.WybierzUzytkownikowSklepu())
            return;
        TMacSetOfIntegers wybrani;
        // The confirmed choice is read back from the record and then stored as its loaded users;
        // without the second step the two sets could differ after OK.
        k.PodajUzytkownikowSklepu(wybrani);
        k.UstawZaladowanychUzytkownikowSklepu(wybrani);
    };
    // With no consent rules to consult nothing counts as missing, even when the granted set is
    // null.
    u.CzyBrakWymaganejZgody = [](TDmQORWDWykazy*, const TMacSetOfIntegers&, const TMacSetOfIntegers*) {
        return false;
    };
    // The struct's own initial values mean no accounts: AktywneKonta is 0 and KartyKonta is -1,
    // which differs from 0, an account without cards.
    u.StanKontLoj = [](TDmQORWDWykazy*, TDmQORKontrahent&) {
        return TUslugiFormularzaKontrahenta::TStanKontLoj{};
    };
    u.PorzucPusteKontoLoj = [](TDmQORWDWykazy*, TDmQORKontrahent&) {};
    return u;
}

// A function-local static is built on the first call, so the registration below and code in other
// translation units can use the table during static initialisation, whatever order they run in.
TUslugiFormularzaKontrahenta& Instancja()
{
    static TUslugiFormularzaKontrahenta uslugi = Domyslne();
    return uslugi;
}

using U = TUslugiFormularzaKontrahenta;

// The hooks other folders fill. Not named: the voivodeships, whose default reads them from the configuration
// where they live, and the taxpayer status of the public registers, which this program leaves unset.
[[maybe_unused]] const bool ZgloszoneUslugi = PunktyRejestracji::ZglosPola(
    QStringLiteral("TUslugiFormularzaKontrahenta"), &Instancja, &Domyslne,
    std::pair{"KontaFirmy", &U::KontaFirmy},
    std::pair{"KontaBankoweKontrahenta", &U::KontaBankoweKontrahenta}, std::pair{"PokazBank", &U::PokazBank},
    std::pair{"NazwaKraju", &U::NazwaKraju}, std::pair{"WybierzKraj", &U::WybierzKraj},
    std::pair{"EdytujWojewodztwa", &U::EdytujWojewodztwa}, std::pair{"RodzajeWysylki", &U::RodzajeWysylki},
    std::pair{"Kurierzy", &U::Kurierzy}, std::pair{"EdytujDaneLogistyczne", &U::EdytujDaneLogistyczne},
    std::pair{"WprowadzHasloFtp", &U::WprowadzHasloFtp}, std::pair{"NazwaTypuOsoby", &U::NazwaTypuOsoby},
    std::pair{"WybierzTypyOsob", &U::WybierzTypyOsob}, std::pair{"PokazZgody", &U::PokazZgody},
    std::pair{"PokazZgodyKontrahenta", &U::PokazZgodyKontrahenta},
    std::pair{"WprowadzZgody", &U::WprowadzZgody},
    std::pair{"PotwierdzZapomnienie", &U::PotwierdzZapomnienie},
    std::pair{"WybierzUzytkownika", &U::WybierzUzytkownika},
    std::pair{"EdytujUzytkownika", &U::EdytujUzytkownika},
    std::pair{"IdKontrahentaHurtowni", &U::IdKontrahentaHurtowni},
    std::pair{"PokazTowaryKontrahenta", &U::PokazTowaryKontrahenta},
    std::pair{"WybierzParametryKontrahenta", &U::WybierzParametryKontrahenta},
    std::pair{"NazwaPlatnika", &U::NazwaPlatnika},
    std::pair{"CzySaKontrahenciPlatnika", &U::CzySaKontrahenciPlatnika},
    std::pair{"WyczyscKontrahentowPlatnika", &U::WyczyscKontrahentowPlatnika},
    std::pair{"KonfigurujKontrahentowPlatnika", &U::KonfigurujKontrahentowPlatnika},
    std::pair{"WybierzPlatnika", &U::WybierzPlatnika}, std::pair{"RabatProducenta", &U::RabatProducenta},
    std::pair{"UstawRabatProducenta", &U::UstawRabatProducenta},
    std::pair{"ProducenciZRabatem", &U::ProducenciZRabatem}, std::pair{"KopiujCennik", &U::KopiujCennik},
    std::pair{"WyczyscCennik", &U::WyczyscCennik},
    std::pair{"PokazRabatyIStaleCenyTowarow", &U::PokazRabatyIStaleCenyTowarow},
    std::pair{"PokazUzytkownikowSklepu", &U::PokazUzytkownikowSklepu},
    std::pair{"CzyBrakWymaganejZgody", &U::CzyBrakWymaganejZgody}, std::pair{"StanKontLoj", &U::StanKontLoj},
    std::pair{"PorzucPusteKontoLoj", &U::PorzucPusteKontoLoj}, std::pair{"KontrolaNIP", &U::KontrolaNIP});

} // namespace UslugiFormularzaKontrahenta_detail

TUslugiFormularzaKontrahenta& TUslugiFormularzaKontrahenta::Biezace()
{
    // The reference leads to the live table, so assigning to a hook through it takes effect for
    // later calls everywhere.
    return UslugiFormularzaKontrahenta_detail::Instancja();
}

void TUslugiFormularzaKontrahenta::Przywroc()
{
    // Assigns into the existing object, so references held from Biezace stay valid. Installed
    // hooks are dropped, the three without a default become empty again, and the registration
    // functions have to run once more to bring the dialogs back.
    UslugiFormularzaKontrahenta_detail::Instancja() = UslugiFormularzaKontrahenta_detail::Domyslne();
}
