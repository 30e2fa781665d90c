// Editing handlers of the parameters that name an entry of a dictionary, and of the legacy names whose
// editing moved into dictionaries.

#include "config/DmQORWDWykazy.h"
#include "config/QORProfilPrtMag.h"
#include "config/TekstWCzesciach.h"
#include "platform/korvel/PunktyRejestracji.h"

#include "config/MetodaCenMagazynowych.h"

#include "config/EdycjaParametrow.h"
#include "config/FormyPlatnosci.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "framework/DmQORListaElementow.h"
#include "framework/QORStawkiVat.h"
#include "framework/StawkaVat.h"
#include "framework/TekstyIdListy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace EdycjaParametrow;

namespace
{
// Held as a static inside a function, so it is constructed at first use. A module that registers
// its source during static initialisation finds it ready, whatever the order in which the source
// files are initialised.
TDmQORWDWykazy::TNazwaKontrahenta& NazwaKontrahenta()
{
    static TDmQORWDWykazy::TNazwaKontrahenta zrodlo;
    return zrodlo;
}

// Same arrangement as for the contractor's name: one check for the whole program, empty until
// UstawKonfiguracjeShoper supplies it.
TDmQORWDWykazy::TKonfiguracjaShoper& KonfiguracjaShoper()
{
    static TDmQORWDWykazy::TKonfiguracjaShoper sprawdzenie;
    return sprawdzenie;
}

// The constant exists for the sake of its initialiser, which reports the registration point at
// program start. The lambda looks at the stored function when it is called, so a check supplied
// later is still seen as present.
[[maybe_unused]] const bool ZgloszonyPunktKonfiguracjaShoper = PunktyRejestracji::Zglos(
    QStringLiteral("TDmQORWDWykazy::UstawKonfiguracjeShoper"), [] { return bool(KonfiguracjaShoper()); });

// Reports the point where the contractor's name source is plugged in; the lambda answers whether
// one is there at the moment of asking.
[[maybe_unused]] const bool ZgloszonyPunktNazwaKontrahenta = PunktyRejestracji::Zglos(
    QStringLiteral("TDmQORWDWykazy::UstawNazweKontrahenta"), [] { return bool(NazwaKontrahenta()); });

// Drivers of this kind are the EDI converters.
constexpr int RodzajKonwerteraEDI = 4;
} // namespace

void TDmQORWDWykazy::UstawNazweKontrahenta(TNazwaKontrahenta zrodlo)
{
    // An empty function is a permitted argument: CfgParamsKthGetText tests for it and shows "?"
    // when there is no source.
    NazwaKontrahenta() = std::move(zrodlo);
}

void TDmQORWDWykazy::UstawKonfiguracjeShoper(TKonfiguracjaShoper sprawdzenie)
{
    KonfiguracjaShoper() = std::move(sprawdzenie);
}

bool TDmQORWDWykazy::CzyKonfiguracjaShoperKompletna()
{
    // With no check registered the configuration counts as incomplete. Testing first also avoids
    // calling an empty function.
    return KonfiguracjaShoper() && KonfiguracjaShoper()(*this);
}

TDmQORListaElementow* TDmQORWDWykazy::PodajSlownik(TPomocnikWykazow rodzaj, bool doWyboru)
{
    // One list per kind is created at first need and shared by all handlers of the module. The
    // same object therefore carries its search fields and current row from one use to the next,
    // and it is not loaded again here.
    if (FPomocnicy[rodzaj] != nullptr)
        return static_cast<TDmQORListaElementow*>(FPomocnicy[rodzaj]);
    const auto rejestracja = PobierzRejestracje(rodzaj);
    // A program may not register every kind of list. Display then gets a null pointer, which
    // PodajNazweZeSlownika turns into "?", while a choice fails with a message the user can see.
    // Callers that pass true need no null check.
    if (!rejestracja.Utworz) {
        if (!doWyboru)
            return nullptr;
        throw EMException(QStringLiteral("Słownik nie jest dostępny w tym programie"));
    }
    // The cast is not checked at run time, so a creator registered for a kind requested through
    // this method must produce a TDmQORListaElementow.
    auto* lista = static_cast<TDmQORListaElementow*>(rejestracja.Utworz(*this));
    // The list and the function that destroys it are stored before loading, because
    // ZwolnijPomocnika is given only the kind and must find both if loading fails.
    FPomocnicy[rodzaj] = lista;
    FUsuwaniePomocnikow[rodzaj] = rejestracja.Usun;
    try {
        lista->Wczytaj();
    } catch (...) {
        // A display keeps the unloaded list and shows "?" from then on; a choice reports the failure.
        if (doWyboru) {
            // Releasing the list before passing the exception on keeps a failed choice from
            // leaving an unloaded list in the cache.
            ZwolnijPomocnika(rodzaj);
            throw;
        }
    }
    return lista;
}

QString TDmQORWDWykazy::PodajNazweZeSlownika(TPomocnikWykazow rodzaj, int id)
{
    // A negative id means nothing is chosen and gives an empty text, as opposed to "?", which
    // marks an id that could not be resolved.
    if (id < 0)
        return {};
    TDmQORListaElementow* lista = nullptr;
    // Creating the list may fail, and the texts are asked for while cells are drawn, so the
    // exception stops here and the pointer stays null.
    try {
        lista = PodajSlownik(rodzaj, false);
    } catch (const std::exception&) {
    }
    QString nazwa = QStringLiteral("?");
    try {
        if (lista != nullptr && lista->ZnajdzElement(id, -1))
            lista->PodajOpisElementu(nazwa);
    } catch (const std::exception&) {
        // The description is written straight into nazwa, so an exception part way could leave a
        // fragment there; the mark is put back.
        nazwa = QStringLiteral("?");
    }
    return nazwa;
}

// --- Ids ---

void TDmQORWDWykazy::CfgWykazyParamsDomyslnyIdDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                     double& f, double& e, TDateTime& d)
{
    // The integer is parsed here so that text which is no number gives -1: " 15 " reads as 15,
    // while a blank or "abc" reads as -1. A stored 0 stays 0, and it is up to the caller whether
    // that counts as an id.
    if (rodzaj == TMCfgParam::mftInteger) {
        bool ok = false;
        i = p.GetValue().trimmed().toInt(&ok);
        if (!ok)
            i = -1;
    } else {
        p.DefaultDecode(rodzaj, t, i, f, e, d);
    }
}

void TDmQORWDWykazy::CfgWykazyParamsDomyslnyMagZmOIdDecode(const TMCfgParam& p, int rodzaj, QString& t,
                                                           int& i, double& f, double& e, TDateTime& d)
{
    // The value is first read as an integer into a local variable, whatever form was asked for,
    // because only the number shows whether a warehouse is set. Both 0 and -1 count as not set
    // here. For a real id the second decoding fills the form the caller wanted.
    int id = 0;
    CfgWykazyParamsDomyslnyIdDecode(p, TMCfgParam::mftInteger, t, id, f, e, d);
    if (id > 0) {
        CfgWykazyParamsDomyslnyIdDecode(p, rodzaj, t, i, f, e, d);
        return;
    }
    // None set: the user's own default warehouse, in whatever form was asked.
    Wypelnij(PodajDomyslnyMagazynUzytkownika(false), t, i, f, e, d);
}

void TDmQORWDWykazy::CfgWykazyParamsDomyslnyMagazynGetText(TMCfgParam& p, QString& tekst, bool)
{
    // An unset warehouse gives a blank cell and an id missing from the dictionary gives "?"; the
    // asortyment, unit and country texts below behave the same way.
    tekst = PodajNazweZeSlownika(pwListaMagazynow, p.GetAsInteger());
}

void TDmQORWDWykazy::CfgWykazyParamsDomyslnyAsortymentGetText(TMCfgParam& p, QString& tekst, bool)
{
    tekst = PodajNazweZeSlownika(pwListaAsortymentow, p.GetAsInteger());
}

void TDmQORWDWykazy::CfgWykazyParamsDomyslnaJMGetText(TMCfgParam& p, QString& tekst, bool)
{
    tekst = PodajNazweZeSlownika(pwListaJednostek, p.GetAsInteger());
}

void TDmQORWDWykazy::CfgFirmaParamsKrajGetText(TMCfgParam& p, QString& tekst, bool)
{
    tekst = PodajNazweZeSlownika(pwListaKrajow, p.GetAsInteger());
}

void TDmQORWDWykazy::CfgParamsKthGetText(TMCfgParam& p, QString& tekst, bool)
{
    // Contractors are not taken from a dictionary list here but one at a time from the registered
    // name source, so no contractor list has to be loaded to draw the cell.
    tekst.clear();
    const int id = p.GetAsInteger();
    if (id < 0)
        return;
    // Read again only for another id: the grid asks for the text on every repaint.
    if (id != IdPokazanegoKontrahenta || !NazwaPokazanegoKontrahenta) {
        // The old name is dropped before the lookup, so a failure cannot show the previous
        // contractor's name under the new id. As no name is kept after a failure, the next request
        // for the text tries again.
        NazwaPokazanegoKontrahenta.reset();
        IdPokazanegoKontrahenta = id;
        try {
            if (NazwaKontrahenta())
                NazwaPokazanegoKontrahenta = NazwaKontrahenta()(*this, id);
        } catch (const std::exception&) {
        }
    }
    tekst = NazwaPokazanegoKontrahenta.value_or(QStringLiteral("?"));
}

// --- Choices in list windows ---

namespace
{
// Opens the list on the current entry; a value below 0 leaves where an earlier use of the list left it.
void UstawPoczatek(TDmQORListaElementow& lista, int wartosc)
{
    if (wartosc >= 0) {
        lista.SzukanyKlucz = -1;
        lista.SzukanyId = wartosc;
    }
}

// Plain choice of one entry with no way to pick none. A cancelled window leaves the parameter
// untouched, and an unavailable list throws from PodajSlownik before anything is changed.
bool WybierzJeden(TDmQORWDWykazy& w, TMCfgParam& p, TPomocnikWykazow rodzaj)
{
    const int wartosc = p.GetAsInteger();
    TDmQORListaElementow* lista = w.PodajSlownik(rodzaj, true);
    UstawPoczatek(*lista, wartosc);
    int indeks = -1, id = -1;
    if (!lista->WybierzElement(&indeks, &id))
        return false;
    p.SetAsInteger(id);
    return true;
}

// The none or all button stores -1.
bool WybierzJedenLubBrak(TDmQORWDWykazy& w, TMCfgParam& p, TPomocnikWykazow rodzaj, const QString& przycisk)
{
    const int wartosc = p.GetAsInteger();
    TDmQORListaElementow* lista = w.PodajSlownik(rodzaj, true);
    UstawPoczatek(*lista, wartosc);
    bool wszystkie = false;
    int indeks = -1, id = -1;
    if (!lista->WybierzElementLubWszystkie(&wszystkie, przycisk, &indeks, &id))
        return false;
    // When the extra button was used, id carries no choice and is ignored. The stored -1 is what
    // the text handlers show as a blank.
    p.SetAsInteger(wszystkie ? -1 : id);
    return true;
}
} // namespace

void TDmQORWDWykazy::CfgWykazyParamsDomyslnyMagazynBtnClick(TMCfgParam& p, bool& zaakceptowano)
{
    zaakceptowano =
        WybierzJedenLubBrak(*this, p, pwListaMagazynow, Tekst("ifFLiMgWybierzJwszystki", "Brak domyślnego"));
}

void TDmQORWDWykazy::CfgProdukcjaParamsProdukcjaMagazynDrugiEtapBtnClick(TMCfgParam& p, bool& zaakceptowano)
{
    // Differs from the default warehouse handler only in the key of the button's text, so the two
    // captions can be translated separately.
    zaakceptowano = WybierzJedenLubBrak(*this, p, pwListaMagazynow,
                                        Tekst("uifFLiMgWybierzJwszystki_00001", "Brak domyślnego"));
}

void TDmQORWDWykazy::CfgInneParamsJMSumowanaBtnClick(TMCfgParam& p, bool& zaakceptowano)
{
    // The stored -1 means all units here, not "none" as with the warehouses, although both go
    // through the same helper.
    zaakceptowano =
        WybierzJedenLubBrak(*this, p, pwListaJednostek, Tekst("ifFLiJMWybierzJwszystki", "Wszystkie"));
}

void TDmQORWDWykazy::CfgProdukcjaParamsProdukcjaKontrahentDrugiEtapBtnClick(TMCfgParam& p,
                                                                            bool& zaakceptowano)
{
    // Uses the separate list of contractors for production, so the choices offered can differ from
    // those of the general contractor list.
    zaakceptowano = WybierzJedenLubBrak(*this, p, pwListaKontrahentowProdukcji,
                                        Tekst("oduifFLiOdbWybierzJzaden_00001", "Brak powiązania"));
}

void TDmQORWDWykazy::CfgSprzedazParamsZbijanieSpDetDoMagazynuBtnClick(TMCfgParam& p, bool& zaakceptowano)
{
    const int wartosc = p.GetAsInteger();
    TDmQORListaElementow* lista = PodajSlownik(pwListaMagazynow, true);
    // A set warehouse is cleared by one click; the list opens on it next time.
    if (wartosc >= 0 && lista->ZnajdzElement(wartosc, -1)) {
        // Must precede the clearing. With 5 stored, the search target is set to 5 and the
        // parameter to -1; at the next click the value is negative, this branch is skipped, and
        // the window still opens on 5.
        UstawPoczatek(*lista, wartosc);
        p.SetAsInteger(-1);
        zaakceptowano = true;
        return;
    }
    int indeks = -1, id = -1;
    zaakceptowano = lista->WybierzElement(&indeks, &id);
    if (zaakceptowano)
        p.SetAsInteger(id);
}

void TDmQORWDWykazy::CfgWykazyParamsDomyslnyAsortymentBtnClick(TMCfgParam& p, bool& zaakceptowano)
{
    zaakceptowano = WybierzJeden(*this, p, pwListaAsortymentow);
}

void TDmQORWDWykazy::CfgWykazyParamsDomyslnaJMBtnClick(TMCfgParam& p, bool& zaakceptowano)
{
    zaakceptowano = WybierzJeden(*this, p, pwListaJednostek);
}

void TDmQORWDWykazy::CfgFirmaParamsKrajBtnClick(TMCfgParam& p, bool& zaakceptowano)
{
    zaakceptowano = WybierzJeden(*this, p, pwListaKrajow);
    if (!zaakceptowano)
        return;
    // The country's code follows the choice; the list's current row is the chosen country.
    TDmQORListaElementow* lista = PodajSlownik(pwListaKrajow, true);
    // Finding the id again makes its row the current one, and the code is read from that row
    // below. If it is not found, the chosen country stays stored and its code is left as it was.
    if (!lista->ZnajdzElement(p.GetAsInteger(), -1))
        return;
    // The column is looked for first, since a dictionary query without "Kod" should count as a
    // country without a code. A blank code does not overwrite parameter 408.
    const QString kod = lista->Query->FindField(QStringLiteral("Kod")) != nullptr
                            ? lista->Query->FieldByName(QStringLiteral("Kod")).GetAsString().trimmed()
                            : QString();
    if (!kod.isEmpty())
        PodajParametr(408)->SetValue(kod);
}

// --- Weighed units: many ids in one text ---

void TDmQORWDWykazy::CfgWykazyParamsJMWazoneGetText(TMCfgParam& p, QString& tekst, bool pokaz)
{
    // Each id in the text is turned into a name through the unit dictionary, so a unit that was
    // removed appears as "?" among the others.
    tekst =
        ZbiorIdNaNazwy(p.GetValue(), [this](int id) { return PodajNazweZeSlownika(pwListaJednostek, id); });
    // The placeholder is for display only; with pokaz false the text stays empty, so it cannot be
    // taken for a value while editing.
    if (pokaz && tekst.trimmed().isEmpty())
        tekst = Tekst("Text_00008", "<nie wybrane>");
}

void TDmQORWDWykazy::CfgWykazyParamsJMWazoneBtnClick(TMCfgParam& p, bool& zaakceptowano)
{
    // The window works on a set of its own, filled from the stored text. Ticks changed before a
    // cancel are lost with the set, and the parameter is rewritten only on acceptance.
    TMacSetOfIntegers idy;
    TekstNaZbiorId(idy, p.GetValue());
    TDmQORListaElementow* lista = PodajSlownik(pwListaJednostek, true);
    zaakceptowano = lista->WybierzElementyZZaznaczeniem(idy, true, nullptr, false);
    if (zaakceptowano)
        p.SetValue(ZbiorIdNaTekst(idy));
}

// --- Default VAT rate ---

void TDmQORWDWykazy::CfgWykazyParamsDomyslnaStawkaPrepareDropList(TMCfgParam& p)
{
    // The rates are read from the database whenever the list is prepared, so newly added ones
    // appear. The first entry stands for no default, and its wording must match the one that
    // CfgWykazyParamsDomyslnaStawkaSetText recognises.
    QStringList lista{Tekst("fgWykazSenderDropListAdd_00001", "<brak domyślnej>")};
    TQORStawkiVat stawki;
    stawki.WczytajZBazy(*Baza);
    for (int i = 0; i < stawki.PodajLiczbe(); ++i)
        lista << FormatujStawkeVat(stawki.PodajStawke(i), false);
    p.SetDropList(lista);
}

void TDmQORWDWykazy::CfgWykazyParamsDomyslnaStawkaGetText(TMCfgParam& p, QString& tekst, bool pokaz)
{
    tekst.clear();
    const QString wartosc = p.GetValue().trimmed();
    if (wartosc.isEmpty()) {
        tekst = Tekst("TDmQORWDCfgWykazText_00006", "<brak domyślnej>");
        return;
    }
    // A stored text that cannot be read as a VAT rate leaves the cell empty, since an exception
    // should not escape while it is drawn.
    try {
        tekst = FormatujStawkeVat(ZamienTekstNaStawkeVat(wartosc, true), pokaz);
    } catch (const std::exception&) {
    }
}

void TDmQORWDWykazy::CfgWykazyParamsDomyslnaStawkaSetText(TMCfgParam& p, const QString& tekst, int)
{
    // The entry for no default rate is recognised by its wording and stored as an empty value,
    // which the text handler above turns back into the same entry.
    if (tekst.trimmed().isEmpty() || tekst == Tekst("fgWykazifTextIsEmptyText_00001", "<brak domyślnej>")) {
        p.SetValue(QString());
        return;
    }
    // The pick is parsed and written again in the form used by the drop list, so equal rates are
    // stored alike. Storing comes last: if parsing throws, the old rate remains.
    p.SetValue(FormatujStawkeVat(ZamienTekstNaStawkeVat(tekst, true), false));
}

// --- Voivodeship ---

void TDmQORWDWykazy::CfgFirmaParamsWojewodztwoGetText(TMCfgParam& p, QString& tekst, bool)
{
    tekst = p.GetValue();
}

void TDmQORWDWykazy::CfgFirmaParamsWojewodztwoSetText(TMCfgParam& p, const QString& tekst, int)
{
    // Text made up of blanks counts as no voivodeship. Any other text is stored exactly as given,
    // including blanks around it.
    p.SetValue(tekst.trimmed().isEmpty() ? QString() : tekst);
}

void TDmQORWDWykazy::CfgFirmaParamsWojewodztwoPrepareDropList(TMCfgParam& p)
{
    // The empty entry in front lets the user clear the choice; the remaining names keep the order
    // of the dictionary group.
    p.SetDropList(QStringList{QString()} + PodajNazwyWojewodztw());
}

QStringList TDmQORWDWykazy::PodajNazwyWojewodztw() const
{
    // The names of the dictionary group without the empty ones, which a pick list has no use for.
    QStringList nazwy;
    for (const QString& n :
         WczytajNazwyZCzesci(*Baza, QStringLiteral("Dane_wojewodztwa"), QStringLiteral("Wojewodztwa_")))
        if (!n.isEmpty())
            nazwy << n;
    return nazwy;
}

// --- Legacy names ---

namespace
{
// Ties a legacy parameter to the text shown while its value is blank: Nazwa is matched against the
// parameter, Klucz finds the translated text and Domyslna is its fallback.
struct TRola {
    const char* Nazwa;
    const char* Klucz;
    const char* Domyslna;
};
// Four rows are required, because RolaDecode takes a reference to an array of exactly that size;
// another length would not compile.
const TRola RoleUzytkownikow[] = {{"RolaUzytkownika1", "AString_00004", "KASJER"},
                                  {"RolaUzytkownika2", "AString_00005", "NADZÓR"},
                                  {"RolaUzytkownika3", "AString_00006", "MENADŻER"},
                                  {"RolaUzytkownika4", "AString_00007", "SERWIS"}};
// Same default wording as for the user roles, but with parameter names and text keys of its own,
// so the two sets can be translated apart.
const TRola RoleKasjerow[] = {{"SprzedazRolaKasjera1", "AString", "KASJER"},
                              {"SprzedazRolaKasjera2", "AString_00001", "NADZÓR"},
                              {"SprzedazRolaKasjera3", "AString_00002", "MENADŻER"},
                              {"SprzedazRolaKasjera4", "AString_00003", "SERWIS"}};

void RolaDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e, TDateTime& d,
                const TRola (&role)[4])
{
    // The default decoding fills the requested form, and only the string form is adjusted
    // afterwards. A stored " Szef " reads as "Szef"; a blank RolaUzytkownika2 reads as "NADZÓR". A
    // blank parameter not named in the table stays blank.
    p.DefaultDecode(rodzaj, t, i, f, e, d);
    if (rodzaj != TMCfgParam::mftString)
        return;
    t = t.trimmed();
    if (t.isEmpty())
        for (const auto& r : role)
            if (p.HasName(QLatin1String(r.Nazwa)))
                t = Tekst(r.Klucz, r.Domyslna);
}
} // namespace

void TDmQORWDWykazy::CfgWykazyParamsRolaUzytkownikaDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                          double& f, double& e, TDateTime& d)
{
    RolaDecode(p, rodzaj, t, i, f, e, d, RoleUzytkownikow);
}

void TDmQORWDWykazy::CfgSprzedazParamsSprzedazRolaKasjeraDecode(const TMCfgParam& p, int rodzaj, QString& t,
                                                                int& i, double& f, double& e, TDateTime& d)
{
    RolaDecode(p, rodzaj, t, i, f, e, d, RoleKasjerow);
}

void TDmQORWDWykazy::CfgWykazyParamsRolaUzytkownika1SetText(TMCfgParam&, const QString&, int)
{
    // The typed text is dropped on purpose, as the unnamed arguments show: the user is sent to the
    // window where the names are kept now, and the old value stays readable through the decoder.
    TxTools::MsgBox(Tekst("MWDCfgWykazTxToolsMsgBox_00002", "Ustawienia nazw ról dokonuje się teraz w:") +
                        QLatin1Char('\n') + QStringLiteral("Kontrola->Użytkownicy->Role użytkowników"),
                    Tekst("MWDCfgWykazTxToolsMsgBox_00003", "Przeniesienie konfiguracji"), 64);
}

void TDmQORWDWykazy::CfgSprzedazParamsSprzedazRolaKasjera1SetText(TMCfgParam&, const QString&, int)
{
    TxTools::MsgBox(Tekst("MWDCfgSprzeTxToolsMsgBox", "Ustawienia nazw ról dokonuje się teraz w:") +
                        QLatin1Char('\n') + QStringLiteral("Kontrola->Użytkownicy->Role kasjerów"),
                    Tekst("MWDCfgSprzeTxToolsMsgBox_00001", "Przeniesienie konfiguracji"), 64);
}

namespace
{
void BankIKonta(const char* kluczTekstu, const char* kluczTytulu)
{
    // Common to the bank and the account field, which differ only in text keys. Neither setter
    // stores anything, so the old values can no longer be changed from this grid.
    TxTools::MsgBox(Tekst(kluczTekstu, "Edycja banków i kont bankowych odbywa się teraz z poziomu: ") +
                        QStringLiteral("\"Kontrola->Konfiguracja->Słownik wykazów->Banki i konta\""),
                    Tekst(kluczTytulu, "Zmiana miejsca konfiguracji banków i kont."), 64);
}
} // namespace

void TDmQORWDWykazy::CfgFirmaParamsBankSetText(TMCfgParam&, const QString&, int)
{
    BankIKonta("MWDCfgFirmaTxToolsMsgBox_00004", "MWDCfgFirmaTxToolsMsgBox_00005");
}

void TDmQORWDWykazy::CfgFirmaParamsKontoSetText(TMCfgParam&, const QString&, int)
{
    BankIKonta("MWDCfgFirmaTxToolsMsgBox", "MWDCfgFirmaTxToolsMsgBox_00001");
}

void TDmQORWDWykazy::CfgTalvoprintParamsTalvoprintDodFPlatDecode(const TMCfgParam& p, int rodzaj, QString& t,
                                                                 int& i, double& f, double& e, TDateTime& d)
{
    p.DefaultDecode(rodzaj, t, i, f, e, d);
    if (rodzaj != TMCfgParam::mftString)
        return;
    // A list of permitted characters, not of forbidden ones: Polish and Latin letters, digits,
    // underscore and blank. Whatever is not named here, punctuation included, is removed without a
    // message.
    static const QString dozwolone =
        QStringLiteral("AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻaąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż0123456789_ ");
    QString wynik;
    for (QChar c : t)
        if (dozwolone.contains(c))
            wynik += c;
    // The parameter's own edit limit applies if it has one, otherwise ten characters.
    const int limit = p.GetEditLimit() > 0 ? p.GetEditLimit() : 10;
    // Trimmed twice for two reasons: before the cut, so that leading blanks do not use up the
    // limit, and after it, as the cut may fall just behind a blank. With a limit of 10, "Platnosci
    // z bonu" is cut to "Platnosci " and ends as "Platnosci".
    t = wynik.trimmed().left(limit).trimmed();
}

// --- EDI converter, lot profile and the price level of stock-taking ---

void TDmQORWDWykazy::CfgInneParamsImportZKolektoraTypEDIGetText(TMCfgParam& p, QString& tekst, bool)
{
    tekst = p.GetValue().trimmed();
}

void TDmQORWDWykazy::CfgInneParamsImportZKolektoraTypEDISetText(TMCfgParam& p, const QString& tekst, int)
{
    p.SetValue(tekst.trimmed());
}

void TDmQORWDWykazy::CfgInneParamsMetodaImportuZKolektoraTypEDIPrepareDropList(TMCfgParam& p)
{
    QStringList& lista = p.GetDropList();
    // Emptied first, since the list belongs to the parameter and would otherwise grow by the same
    // names at each opening.
    lista.clear();
    const int liczba = PodajLiczbeSterownikow(ListaSterownikow, RodzajKonwerteraEDI);
    for (int n = 0; n < liczba; ++n) {
        const TQORSterownik* sterownik = PodajSterownik(ListaSterownikow, RodzajKonwerteraEDI, n);
        // A position without a driver and a driver without a name are both skipped. The user picks
        // by name and the name is what gets stored, so a blank entry would be of no use.
        const QString nazwa = sterownik ? sterownik->Nazwa.trimmed() : QString();
        if (!nazwa.isEmpty())
            lista << nazwa;
    }
}

void TDmQORWDWykazy::CfgWykazyParamsDomyslnyProfilPartiiPrepareDropList(TMCfgParam& p)
{
    QStringList& lista = p.GetDropList();
    // Clearing before the profiles are requested means that without lots the user sees an empty
    // list, not the one from an earlier opening.
    lista.clear();
    // Without lots there are no profiles to offer (the list is then not loaded).
    if (const auto profile = WczytajProfilePrtMag(*this))
        for (const auto& profil : *profile)
            lista.append(profil->Nazwa);
}

void TDmQORWDWykazy::CfgInneParamsPoziomCenNaRemanenciePrepareDropList(TMCfgParam& p)
{
    QStringList& lista = p.GetDropList();
    // Position 6 holds the warehouse prices, whose name depends on the configuration. The size is
    // checked first because the entry is replaced in place.
    if (lista.size() > 6)
        lista[6] = NazwaCenMagazynowych(*this, lista[6]);
    // Working with lots drops entry 7, the FIFO prices. For a list of eight entries the first
    // opening leaves seven, and the size check then keeps later openings from removing anything
    // more.
    if (CzyPracaZPartiami() && lista.size() >= 8)
        lista.removeAt(7);
}

void TDmQORWDWykazy::CfgInneParamsPoziomCenNaRemanencieDecode(const TMCfgParam& p, int rodzaj, QString& t,
                                                              int& i, double& f, double& e, TDateTime& d)
{
    // The corrections below concern the integer form only; a stored 7 is still given as it stands
    // in the other forms.
    if (rodzaj != TMCfgParam::mftInteger) {
        p.DefaultDecode(rodzaj, t, i, f, e, d);
        return;
    }
    bool ok = false;
    // Only the result is corrected, not the parameter: a value that is no number reads as 0, and a
    // stored 7 reads as 6 while lots are in use and as 7 again without them.
    i = p.GetValue().toInt(&ok);
    if (!ok)
        i = 0;
    // FIFO prices are not offered with lots: their place is taken by the lots' purchase prices.
    if (i == 7 && CzyPracaZPartiami())
        i = 6;
    // The cell shows the list's entry, so the warehouse prices carry their present name before the list is
    // opened; the list is written only when the name changes.
    const QStringList& lista = p.GetDropList();
    if (lista.size() > 6) {
        const QString nazwa = NazwaCenMagazynowych(*this, lista[6]);
        if (nazwa != lista[6])
            const_cast<TMCfgParam&>(p).GetDropList()[6] = nazwa;
    }
}

TQORFormyPlatnosci* TDmQORWDWykazy::PodajFormyPlatnosci()
{
    // Created at first use and kept by the module. Since the object exists even when loading
    // fails, the failed load is not repeated at each request for a name.
    if (!FormyPlatnosci) {
        FormyPlatnosci = std::make_unique<TQORFormyPlatnosci>(this);
        // Names shown from a table that cannot be read yet are only the built-in ones.
        try {
            FormyPlatnosci->Wczytaj();
        } catch (const std::exception&) {
        }
    }
    return FormyPlatnosci.get();
}

void TDmQORWDWykazy::CfgInneParamsRozlDokDomyslnaMetodaZaplatyGetText(TMCfgParam& p, QString& tekst, bool)
{
    const int wartosc = p.GetAsInteger();
    // The stored value is one higher than the form's index, because 0 is taken by "from the first
    // document". A stored 3 thus shows the form at index 2.
    tekst = wartosc > 0 ? PodajFormyPlatnosci()->PodajNazwe(wartosc - 1)
                        : Tekst("Text_00016", "Pobierana z pierwszego dokumentu");
}

void TDmQORWDWykazy::CfgInneParamsRozlDokDomyslnaMetodaZaplatyPrepareDropList(TMCfgParam& p)
{
    // A list of its own, so that forms added since the module loaded its names are offered.
    TQORFormyPlatnosci formy(this);
    // Loaded before the drop list is touched, so an exception leaves the earlier entries in place.
    formy.Wczytaj();
    QStringList& lista = p.GetDropList();
    // The extra first entry produces the shift by one used by the text handler: entry n of the
    // list is the form at index n - 1. Moving it or adding another would change the meaning of
    // stored values.
    lista = QStringList{Tekst("SenderDropListAdd", "Pobierana z pierwszego dokumentu")};
    for (int i = 0; i < formy.PodajLiczbe(); ++i)
        lista << formy.PodajNazwe(i);
}

void TDmQORWDWykazy::CfgInneParamsRozlDokDomyslnaMetodaZaplatyDecode(const TMCfgParam& p, int rodzaj,
                                                                     QString& t, int& i, double& f, double& e,
                                                                     TDateTime& d)
{
    p.DefaultDecode(rodzaj, t, i, f, e, d);
    // The upper bound is the number of forms itself, not one less, because of that shift: with
    // five forms 5 is still valid and names the last one, while 6 and negative values fall back to
    // 0.
    if (rodzaj == TMCfgParam::mftInteger && (i < 0 || i > PodajFormyPlatnosci()->PodajLiczbe()))
        i = 0;
}

bool TDmQORWDWykazy::PodajNazweDodatkowejFormyPlatnosci(QString& nazwa)
{
    // Removes one closing colon and the blanks around it, so "Bon :" becomes "Bon". Configured and
    // caller's names go through the same step and can be compared or labelled alike.
    auto bezDwukropka = [](QString t) {
        t = t.trimmed();
        if (t.endsWith(QLatin1Char(':')))
            t = t.chopped(1).trimmed();
        return t;
    };
    // nazwa works both ways. A name configured in parameter 360 replaces it and gives true;
    // otherwise the caller's own name is returned, just tidied, with false. A configured text of
    // only a colon counts as none.
    const QString skonfigurowana = bezDwukropka(PodajParametr(360)->GetAsString());
    if (!skonfigurowana.isEmpty()) {
        nazwa = skonfigurowana;
        return true;
    }
    nazwa = bezDwukropka(nazwa);
    return false;
}

void TDmQORWDWykazy::CfgWykazyParamsArtykulyDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                   double& f, double& e, TDateTime& d)
{
    p.DefaultDecode(rodzaj, t, i, f, e, d);
}
