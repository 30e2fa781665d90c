/*
 * Connects the goods card to the subsystems around it through two registries, each built with its
 * defaults on first use. One holds single functions, written by the static setters and called by
 * the default methods of the interfaces; the other, TUslugiKartyTowaru, holds whole interface
 * objects and further functions. The default methods look their function up at each call, so one
 * installed later also works for objects made earlier. Both registries are also reported by field
 * name to PunktyRejestracji while the program's static objects are initialised.
 */
#include "goods/ui/UslugiKartyTowaru.h"

#include "documents/ZamrozonaPrzecena.h"
#include "goods/DmQORTowar.h"
#include "goods/GrupyGTU.h"
#include "platform/korvel/PunktyRejestracji.h"

#include <QString>
#include <functional>
#include <utility>

namespace UslugiKartyTowaru_detail
{

// Members filled one by one, each by its own folder.
struct TCzlonki {
    // The forwarding methods call these without a check, and calling an empty std::function
    // throws, so a new member also needs its default in DomyslneCzlonki.
    std::function<bool(TDmQORWDWykazy*, const QString&)> CzyIstniejeKomplet;
    std::function<bool(TDmQORTowar&)> CzySkladnikiZestawuBezCKU;
    std::function<bool(TDmQORWDWykazy*, const QString&, QString&)> WybierzKomplet;
    std::function<void(TDmQORTowar&)> EdytujKodySubsysTowaru;
    std::function<bool(TDmQORTowar&, bool)> EdytujZestawGastro;
    std::function<bool(TDmQORTowar&, bool)> EdytujStratyTowaru;
    std::function<void(TDmQORWDWykazy*, int)> PokazHarmonogramZmianCen;
    std::function<bool(TDmQORWDWykazy*)> CzyDrukEtykiet;
    std::function<void(TDmQORWDWykazy*, int)> DrukujEtykieteNowegoTowaru;
    // The flags stand for the retail, wholesale, night and additional price, in the order det,
    // hurt, noc, dod; the compiler would not notice them swapped.
    std::function<void(TDmQORWDWykazy*, int, bool, bool, bool, bool)> DrukujEtykietePoZmianieCeny;
    std::function<void(TDmQORTowar&, bool)> PokazHistorieDostaw;
    std::function<bool(TDmQORWDWykazy*, int, QString&, bool)> PokazZdjecie;
    std::function<bool(QString&)> WprowadzKodTowaru;
    // The goods id comes first, then the template id, where -1 asks for a new template.
    std::function<void(TDmQORWDWykazy*, int, int)> EdytujWzorzecReceptury;
};

// Builds a fresh set at each call, so one default can be taken from it without touching the
// functions in use.
TCzlonki DomyslneCzlonki()
{
    TCzlonki c;
    // The only default that answers true: until a function is installed, every name counts as a
    // stored set.
    c.CzyIstniejeKomplet = [](TDmQORWDWykazy*, const QString&) { return true; };
    c.CzySkladnikiZestawuBezCKU = [](TDmQORTowar&) { return false; };
    // False reads as a cancelled window, and the caller's `komplet` is left as it was.
    c.WybierzKomplet = [](TDmQORWDWykazy*, const QString&, QString&) { return false; };
    c.EdytujKodySubsysTowaru = [](TDmQORTowar&) {};
    c.EdytujZestawGastro = [](TDmQORTowar&, bool) { return false; };
    c.EdytujStratyTowaru = [](TDmQORTowar&, bool) { return false; };
    c.PokazHarmonogramZmianCen = [](TDmQORWDWykazy*, int) {};
    c.CzyDrukEtykiet = [](TDmQORWDWykazy*) { return false; };
    c.DrukujEtykieteNowegoTowaru = [](TDmQORWDWykazy*, int) {};
    c.DrukujEtykietePoZmianieCeny = [](TDmQORWDWykazy*, int, bool, bool, bool, bool) {};
    c.PokazHistorieDostaw = [](TDmQORTowar&, bool) {};
    c.PokazZdjecie = [](TDmQORWDWykazy*, int, QString&, bool) { return false; };
    c.WprowadzKodTowaru = [](QString&) { return false; };
    c.EdytujWzorzecReceptury = [](TDmQORWDWykazy*, int, int) {};
    return c;
}

// The static inside the function is built at the first call, so static initialisers of other
// source files can use the registry whatever order they run in.
TCzlonki& Czlonki()
{
    static TCzlonki czlonki = DomyslneCzlonki();
    return czlonki;
}

// Replaces one field and leaves the rest alone. An empty `f` brings back the default of that
// field, so after Ustaw(&TCzlonki::CzyDrukEtykiet, {}) the question is answered false again. Both
// parameters deduce F, so the function must have exactly the type of the field.
template <class F> void Ustaw(F TCzlonki::*pole, F f)
{
    Czlonki().*pole = f ? std::move(f) : DomyslneCzlonki().*pole;
}

// The constant exists so that its initialiser makes the call at start. The three reports share one
// registry and one set of defaults, and divide the fields by the interface that offers them.
[[maybe_unused]] const bool ZgloszoneCzlonkiZapisu = PunktyRejestracji::ZglosPola(
    QStringLiteral("TZapisKartyTowaru"), &Czlonki, &DomyslneCzlonki,
    std::pair{"CzyIstniejeKomplet", &TCzlonki::CzyIstniejeKomplet},
    std::pair{"CzySkladnikiZestawuBezCKU", &TCzlonki::CzySkladnikiZestawuBezCKU},
    std::pair{"CzyDrukEtykiet", &TCzlonki::CzyDrukEtykiet},
    std::pair{"DrukujEtykieteNowegoTowaru", &TCzlonki::DrukujEtykieteNowegoTowaru},
    std::pair{"DrukujEtykietePoZmianieCeny", &TCzlonki::DrukujEtykietePoZmianieCeny});
[[maybe_unused]] const bool ZgloszoneCzlonkiDialogow =
    PunktyRejestracji::ZglosPola(QStringLiteral("TDialogiTowarow"), &Czlonki, &DomyslneCzlonki,
                                 std::pair{"WybierzKomplet", &TCzlonki::WybierzKomplet},
                                 std::pair{"EdytujKodySubsysTowaru", &TCzlonki::EdytujKodySubsysTowaru},
                                 std::pair{"EdytujZestawGastro", &TCzlonki::EdytujZestawGastro},
                                 std::pair{"EdytujStratyTowaru", &TCzlonki::EdytujStratyTowaru},
                                 std::pair{"EdytujWzorzecReceptury", &TCzlonki::EdytujWzorzecReceptury});
[[maybe_unused]] const bool ZgloszoneCzlonkiOkien =
    PunktyRejestracji::ZglosPola(QStringLiteral("TOknaPomocniczeTowaru"), &Czlonki, &DomyslneCzlonki,
                                 std::pair{"PokazHarmonogramZmianCen", &TCzlonki::PokazHarmonogramZmianCen},
                                 std::pair{"PokazHistorieDostaw", &TCzlonki::PokazHistorieDostaw},
                                 std::pair{"PokazZdjecie", &TCzlonki::PokazZdjecie},
                                 std::pair{"WprowadzKodTowaru", &TCzlonki::WprowadzKodTowaru});

} // namespace UslugiKartyTowaru_detail

namespace ukt = UslugiKartyTowaru_detail;

// A derived class that overrides this method bypasses the installed function.
bool TZapisKartyTowaru::CzyIstniejeKomplet(TDmQORWDWykazy* wykazy, const QString& nazwa)
{
    return ukt::Czlonki().CzyIstniejeKomplet(wykazy, nazwa);
}

bool TZapisKartyTowaru::CzySkladnikiZestawuBezCKU(TDmQORTowar& towar)
{
    return ukt::Czlonki().CzySkladnikiZestawuBezCKU(towar);
}

// The function goes to the shared registry, not to one object, and a second call replaces the
// first.
void TZapisKartyTowaru::UstawCzyIstniejeKomplet(std::function<bool(TDmQORWDWykazy*, const QString&)> f)
{
    ukt::Ustaw(&ukt::TCzlonki::CzyIstniejeKomplet, std::move(f));
}

void TZapisKartyTowaru::UstawCzySkladnikiZestawuBezCKU(std::function<bool(TDmQORTowar&)> f)
{
    ukt::Ustaw(&ukt::TCzlonki::CzySkladnikiZestawuBezCKU, std::move(f));
}

// WybierzKomplet is pure virtual in TDialogiTowarow, so what is set here is reached through
// TDialogiTowarowBrak and classes derived from it; another implementation need not call it.
void TDialogiTowarow::UstawWybierzKomplet(std::function<bool(TDmQORWDWykazy*, const QString&, QString&)> f)
{
    ukt::Ustaw(&ukt::TCzlonki::WybierzKomplet, std::move(f));
}

void TDialogiTowarow::UstawEdytujKodySubsysTowaru(std::function<void(TDmQORTowar&)> f)
{
    ukt::Ustaw(&ukt::TCzlonki::EdytujKodySubsysTowaru, std::move(f));
}

void TDialogiTowarow::UstawEdytujZestawGastro(std::function<bool(TDmQORTowar&, bool)> f)
{
    ukt::Ustaw(&ukt::TCzlonki::EdytujZestawGastro, std::move(f));
}

void TDialogiTowarow::UstawEdytujStratyTowaru(std::function<bool(TDmQORTowar&, bool)> f)
{
    ukt::Ustaw(&ukt::TCzlonki::EdytujStratyTowaru, std::move(f));
}

void TDialogiTowarow::UstawEdytujWzorzecReceptury(std::function<void(TDmQORWDWykazy*, int, int)> f)
{
    ukt::Ustaw(&ukt::TCzlonki::EdytujWzorzecReceptury, std::move(f));
}

void TOknaPomocniczeTowaru::PokazHarmonogramZmianCen(TDmQORWDWykazy* wykazy, int towId)
{
    ukt::Czlonki().PokazHarmonogramZmianCen(wykazy, towId);
}

void TOknaPomocniczeTowaru::UstawPokazHarmonogramZmianCen(std::function<void(TDmQORWDWykazy*, int)> f)
{
    ukt::Ustaw(&ukt::TCzlonki::PokazHarmonogramZmianCen, std::move(f));
}

void TOknaPomocniczeTowaru::PokazHistorieDostaw(TDmQORTowar& towar, bool szybki)
{
    ukt::Czlonki().PokazHistorieDostaw(towar, szybki);
}

// `plik` is passed on by reference, so the installed function writes the chosen name straight into
// the caller's string.
bool TOknaPomocniczeTowaru::PokazZdjecie(TDmQORWDWykazy* wykazy, int rodzaj, QString& plik, bool wybor)
{
    return ukt::Czlonki().PokazZdjecie(wykazy, rodzaj, plik, wybor);
}

bool TOknaPomocniczeTowaru::WprowadzKodTowaru(QString& kod)
{
    return ukt::Czlonki().WprowadzKodTowaru(kod);
}

void TOknaPomocniczeTowaru::UstawPokazHistorieDostaw(std::function<void(TDmQORTowar&, bool)> f)
{
    ukt::Ustaw(&ukt::TCzlonki::PokazHistorieDostaw, std::move(f));
}

void TOknaPomocniczeTowaru::UstawPokazZdjecie(std::function<bool(TDmQORWDWykazy*, int, QString&, bool)> f)
{
    ukt::Ustaw(&ukt::TCzlonki::PokazZdjecie, std::move(f));
}

void TOknaPomocniczeTowaru::UstawWprowadzKodTowaru(std::function<bool(QString&)> f)
{
    ukt::Ustaw(&ukt::TCzlonki::WprowadzKodTowaru, std::move(f));
}

// The empty result has Id -1, meaning no template. Neither this method nor ZmienNazweWzorca has a
// setter, so template support comes from a derived class placed in `Zapis`.
TZapisKartyTowaru::TWzorzec TZapisKartyTowaru::ZnajdzWzorzecAutomatyczny(TDmQORWDWykazy*, int)
{
    return {};
}

void TZapisKartyTowaru::ZmienNazweWzorca(TDmQORWDWykazy*, int, const QString&) {}

// Unlike its neighbours, this default does real work without anything being installed: it calls
// the markdown function of the documents folder directly.
void TZapisKartyTowaru::ZapiszPrzeceneZKarty(TDmQORWDWykazy* wykazy, TDmQORTowar& towar,
                                             Currency staraCenaDet)
{
    ZapiszZamrozonaPrzecene(wykazy, towar, staraCenaDet);
}

// The two printing methods below do not ask this themselves; the question is left to their caller.
bool TZapisKartyTowaru::CzyDrukEtykiet(TDmQORWDWykazy* wykazy)
{
    return ukt::Czlonki().CzyDrukEtykiet(wykazy);
}

void TZapisKartyTowaru::DrukujEtykieteNowegoTowaru(TDmQORWDWykazy* wykazy, int towId)
{
    ukt::Czlonki().DrukujEtykieteNowegoTowaru(wykazy, towId);
}

void TZapisKartyTowaru::DrukujEtykietePoZmianieCeny(TDmQORWDWykazy* wykazy, int towId, bool det, bool hurt,
                                                    bool noc, bool dod)
{
    ukt::Czlonki().DrukujEtykietePoZmianieCeny(wykazy, towId, det, hurt, noc, dod);
}

void TZapisKartyTowaru::UstawCzyDrukEtykiet(std::function<bool(TDmQORWDWykazy*)> f)
{
    ukt::Ustaw(&ukt::TCzlonki::CzyDrukEtykiet, std::move(f));
}

void TZapisKartyTowaru::UstawDrukujEtykieteNowegoTowaru(std::function<void(TDmQORWDWykazy*, int)> f)
{
    ukt::Ustaw(&ukt::TCzlonki::DrukujEtykieteNowegoTowaru, std::move(f));
}

void TZapisKartyTowaru::UstawDrukujEtykietePoZmianieCeny(
    std::function<void(TDmQORWDWykazy*, int, bool, bool, bool, bool)> f)
{
    ukt::Ustaw(&ukt::TCzlonki::DrukujEtykietePoZmianieCeny, std::move(f));
}

// The leading :: selects the free function; without it the name would find this method again and
// recurse without end.
void TDialogiTowarow::PokazOpisGrupGTU()
{
    ::PokazOpisGrupGTU();
}

namespace
{

// The default dialogs: everything goes to the installed functions except the template count, which
// has none and reports no templates.
class TDialogiTowarowBrak : public TDialogiTowarow
{
public:
    bool WybierzKomplet(TDmQORWDWykazy* wykazy, const QString& tekst, QString& komplet) override
    {
        return ukt::Czlonki().WybierzKomplet(wykazy, tekst, komplet);
    }
    void EdytujKodySubsysTowaru(TDmQORTowar& towar) override { ukt::Czlonki().EdytujKodySubsysTowaru(towar); }
    bool EdytujStratyTowaru(TDmQORTowar& towar, bool edycja) override
    {
        return ukt::Czlonki().EdytujStratyTowaru(towar, edycja);
    }
    bool EdytujZestawGastro(TDmQORTowar& towar, bool edycja) override
    {
        return ukt::Czlonki().EdytujZestawGastro(towar, edycja);
    }
    int PobierzWzorceTowaru(TDmQORWDWykazy*, int, int& wzorzecId) override
    {
        // Set even though nothing was found, so the caller does not go on with an older id.
        wzorzecId = -1;
        return 0;
    }
    void EdytujWzorzecReceptury(TDmQORWDWykazy* wykazy, int towId, int wzorzecId) override
    {
        ukt::Czlonki().EdytujWzorzecReceptury(wykazy, towId, wzorzecId);
    }
};

// Changes only the template count, so the other dialogs still go through the installed functions.
class TDialogiTowarowKarty : public TDialogiTowarowBrak
{
public:
    int PobierzWzorceTowaru(TDmQORWDWykazy* wykazy, int towId, int& wzorzecId) override
    {
        // Read from the current services at each call, so a lookup installed after this object was
        // made is used too.
        const auto& pobierz = TUslugiKartyTowaru::Biezace().PobierzWzorceTowaru;
        if (!pobierz)
            return TDialogiTowarowBrak::PobierzWzorceTowaru(wykazy, towId, wzorzecId);
        // True asks for recipe templates, not carton ones. Only the id and the number are handed
        // on; CzyPoprawny has no place in this interface.
        const TUslugiKartyTowaru::TWzorce wzorce = pobierz(wykazy, towId, true);
        wzorzecId = wzorce.Id;
        return wzorce.Liczba;
    }
};

// Needs no body, because every window method of the base already has a default that calls its
// installed function.
class TOknaPomocniczeTowaruBrak : public TOknaPomocniczeTowaru
{
};

// Answers as if there were no loyalty rules: none refers to the assortments, no points are held
// online and the list of names is empty.
class TRegulyLojalnoscioweBrak : public TRegulyLojalnosciowe
{
public:
    bool CzyRegulyDlaAsortymentow(TDmQORWDWykazy*, const TMacSetOfIntegers&, bool) override { return false; }
    bool CzyPunktyOnline(TDmQORWDWykazy*) override { return false; }
    QString PodajRegulyZTowarem(TDmQORWDWykazy*, int, bool) override { return {}; }
};

// Fills the four interfaces, so they can be used without a null check, and leaves the functions
// empty, so those must be tested before a call. `Dialogi` gets the plain default, which counts no
// templates even when PobierzWzorceTowaru is set; for that, an object from UtworzDialogiTowarow
// has to be put there.
TUslugiKartyTowaru Domyslne()
{
    TUslugiKartyTowaru u;
    u.Zapis = std::make_shared<TZapisKartyTowaru>();
    u.Dialogi = std::make_shared<TDialogiTowarowBrak>();
    u.OknaPomocnicze = std::make_shared<TOknaPomocniczeTowaruBrak>();
    u.Reguly = std::make_shared<TRegulyLojalnoscioweBrak>();
    return u;
}

// The hooks other folders fill. Not named: the reports and the outside goods reading, a host program's hooks
// that nothing in this program sets, and the helper windows, whose default object hands each window to a hook
// of its own (the "TOknaPomocniczeTowaru" members above).
[[maybe_unused]] const bool ZgloszoneUslugiKartyTowaru = PunktyRejestracji::ZglosPola(
    QStringLiteral("TUslugiKartyTowaru"), &TUslugiKartyTowaru::Biezace, &Domyslne,
    std::pair{"Zapis", &TUslugiKartyTowaru::Zapis}, std::pair{"Dialogi", &TUslugiKartyTowaru::Dialogi},
    std::pair{"Reguly", &TUslugiKartyTowaru::Reguly},
    std::pair{"DrukujEtykiete", &TUslugiKartyTowaru::DrukujEtykiete},
    std::pair{"PokazPartie", &TUslugiKartyTowaru::PokazPartie},
    std::pair{"EdytujNotatki", &TUslugiKartyTowaru::EdytujNotatki},
    std::pair{"PobierzWzorceTowaru", &TUslugiKartyTowaru::PobierzWzorceTowaru},
    std::pair{"EdytujWzorzec", &TUslugiKartyTowaru::EdytujWzorzec},
    std::pair{"DodajTowarDoWzorcaDokumentu", &TUslugiKartyTowaru::DodajTowarDoWzorcaDokumentu},
    std::pair{"PodajKodDlaOknaWTimerze", &TUslugiKartyTowaru::PodajKodDlaOknaWTimerze});

} // namespace

// Makes a new object at each call and does not install it; the caller stores it in `Dialogi`. The
// object holds no state of its own.
std::shared_ptr<TDialogiTowarow> UtworzDialogiTowarow()
{
    return std::make_shared<TDialogiTowarowKarty>();
}

// The reference is writable: a subsystem installs its part by assigning to a field.
TUslugiKartyTowaru& TUslugiKartyTowaru::Biezace()
{
    static TUslugiKartyTowaru uslugi = Domyslne();
    return uslugi;
}

// Replaces the whole structure, so functions installed in it become empty again. Functions set
// through the static setters live in the other registry and stay, and the new default objects go
// on calling them; each is reset by passing an empty function to its setter.
void TUslugiKartyTowaru::Przywroc()
{
    Biezace() = Domyslne();
}
