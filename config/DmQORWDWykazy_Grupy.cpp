// Loading the configuration groups from Konfig, the parameters made at run time and the single rows the
// module reads or writes itself.

#include "config/DmQORWDWykazy.h"
#include "platform/qordb/OdczytOgraniczen.h"

#include "config/ParametrySterownika.h"
#include "config/PolaReplikacjiTowarow.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "config/QORUrzadzeniaNadmiarowe.h"
#include "config/TabeleParametrowDodatkowych.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <map>

namespace DmQORWDWykazy_Grupy_detail
{

// The first value of one Konfig row, or no value when the row is missing.
bool CzyJeden(const std::optional<QString>& wartosc)
{
    bool ok = false;
    return wartosc && wartosc->trimmed().toInt(&ok, 10) == 1 && ok;
}

// A source of run-time parameters whose titles are the members' captions as the goods record gives them
// (the older ones translated).
template <bool (*Zrodlo)(int, TParametrDodatkowy&), QString (*Opis)(int, bool)>
bool TytulemZOpisu(int indeks, TParametrDodatkowy& parametr)
{
    if (!Zrodlo(indeks, parametr))
        return false;
    parametr.Tytul = Opis(indeks, false);
    return true;
}

} // namespace DmQORWDWykazy_Grupy_detail

namespace grupy = DmQORWDWykazy_Grupy_detail;

void TDmQORWDWykazy::WczytajGrupe(TMConfig& skladnik, const QString& grupa)
{
    TMConfig zapisane;
    Baza->WczytajKonfiguracje(zapisane, grupa);
    PrzepiszZapisane(skladnik, zapisane);
}

void TDmQORWDWykazy::PrzepiszZapisane(TMConfig& skladnik, const TMConfig& zapisane)
{
    for (int i = 0; i < skladnik.GetParams().GetCount(); ++i) {
        TMCfgParam* parametr = skladnik.GetParams().GetItem(i);
        const TMCfgParam* zapisany = zapisane.FindParam(parametr->GetName());
        if (zapisany == nullptr)
            continue;
        // Copied as text: the stored value is read through the parameter's own decoding when it is asked for.
        parametr->SetValue(zapisany->GetValue());
        parametr->SetPresent(true);
        // The connection delivers a locked stored value read-only. A lock is never lifted by a later load:
        // the parameter stays read-only, in the plain style, until the module is built again.
        if (!zapisany->GetAllowEdit()) {
            parametr->SetEditStyle(TMCfgParam::mesNone);
            parametr->SetAllowEdit(false);
        }
    }
}

void TDmQORWDWykazy::WczytajWszystkieGrupy()
{
    if (ListaSterownikow != nullptr && ListaSterownikow->UrzadzeniaNadmiarowe)
        WczytajUrzadzeniaNadmiarowe(*ListaSterownikow->UrzadzeniaNadmiarowe, *this);
    DataOstatniegoBO = TDateTime();
    DataOstatniegoBOUstalona = false;
    CzasWczytaniaKonfiguracji = TDateTime::Now();
    ++LicznikWczytanKonfiguracji;
    UstalWymianeZCentrala();
    if (FPomocnicy[pwKontrolaCentralna] != nullptr)
        if (const auto odswiez = PobierzRejestracje(pwKontrolaCentralna).Odswiez)
            odswiez(FPomocnicy[pwKontrolaCentralna], *this);
    DodajParametryUrzadzen();
    DodajParametryReplKth();
    DodajParametryReplTow();
    DodajParametryReplDok();
    DodajParametryArtPola();
    // Helpers that exist read their settings again; none is made here.
    for (TPomocnikWykazow rodzaj : {pwInwentaryzator, pwUstawieniaEtykiet, pwDrukarka,
                                    pwUstawieniaTypowDokQorvana, pwUstawieniaTypowDokQorEDI})
        if (FPomocnicy[rodzaj] != nullptr)
            if (const auto odswiez = PobierzRejestracje(rodzaj).Odswiez)
                odswiez(FPomocnicy[rodzaj], *this);
    // Several components share one stored group ("Inne" holds three, "Sprzedaz" two); the groups are read
    // in one statement, each once.
    static constexpr TSkladnikKonfiguracji skladniki[] = {
        sWykazy, sZakupy,   sSprzedaz, sTalvoprint, sFirma,   sCentrala,  sInne,      sPartie,
        sKsiegowosc, sUrzadzenia, sReplKth, sReplTow, sReplDok, sArtPola, sProdukcja, sNaprStanCenMag};
    std::map<QString, TMConfig> zapisane;
    for (TSkladnikKonfiguracji s : skladniki)
        zapisane.try_emplace(TKatalogParametrow::NazwaGrupy(s));
    Baza->WczytajKonfiguracje(zapisane);
    for (TSkladnikKonfiguracji s : skladniki)
        PrzepiszZapisane(Skladnik(s), zapisane.at(TKatalogParametrow::NazwaGrupy(s)));
    if (PodajParametr(577)->GetAsInteger() == 1)
        UstawPoziomyCenFifrano();
}

void TDmQORWDWykazy::DodajParametryDodatkowe(TMConfig& skladnik, bool (*zrodlo)(int, TParametrDodatkowy&),
                                             bool przycinac)
{
    TParametrDodatkowy opis;
    for (int indeks = 0; zrodlo(indeks, opis); ++indeks) {
        const QString nazwa = przycinac ? opis.Nazwa.trimmed() : opis.Nazwa;
        if (nazwa.isEmpty() || skladnik.FindParam(nazwa) != nullptr)
            continue;
        TMCfgParam* parametr = skladnik.GetParams().Add(nazwa, opis.Wartosc);
        parametr->SetTitle(przycinac ? opis.Tytul.trimmed() : opis.Tytul);
        parametr->SetAllowEdit(false);
        parametr->SetEditStyle(TMCfgParam::mesDrop);
        parametr->SetDropList(opis.Lista);
    }
}

void TDmQORWDWykazy::DodajParametryReplKth()
{
    DodajParametryDodatkowe(CfgReplKth, &TTabeleParametrowDodatkowych::OpcjaReplikacjiKontrahentow, true);
    PowiazEdycjeGrupy(CfgReplKth, &TDmQORWDWykazy::CfgReplKthParamsSetText);
}

void TDmQORWDWykazy::DodajParametryReplTow()
{
    DodajParametryDodatkowe(
        CfgReplTow,
        &grupy::TytulemZOpisu<&TTabeleParametrowDodatkowych::PoleReplikacjiTowarow, &OpisReplPolaTow>, true);
    PowiazEdycjeGrupy(CfgReplTow, &TDmQORWDWykazy::CfgReplTowParamsSetText);
}

void TDmQORWDWykazy::PowiazEdycjeGrupy(TMConfig& skladnik,
                                       void (TDmQORWDWykazy::*setText)(TMCfgParam&, const QString&, int))
{
    for (int i = 0; i < skladnik.GetParams().GetCount(); ++i) {
        TMCfgParam* p = skladnik.GetParams().GetItem(i);
        p->OnGetText = [this](TMCfgParam& par, QString& t, bool pokaz) { CfgParamsReadOnlyDropGetText(par, t, pokaz); };
        p->OnSetText = [this, setText](TMCfgParam& par, const QString& t, int indeks) { (this->*setText)(par, t, indeks); };
    }
}

void TDmQORWDWykazy::DodajParametryReplDok()
{
    DodajParametryDodatkowe(CfgReplDok, &TTabeleParametrowDodatkowych::EksportTypuDokumentu, false);
    PowiazEdycjeGrupy(CfgReplDok, &TDmQORWDWykazy::CfgParamsReadOnlyDropSetText);
}

void TDmQORWDWykazy::DodajParametryArtPola()
{
    DodajParametryDodatkowe(
        CfgArtPola, &grupy::TytulemZOpisu<&TTabeleParametrowDodatkowych::PoleArtykulu, &OpisArtPola>, true);
    PowiazEdycjeGrupy(CfgArtPola, &TDmQORWDWykazy::CfgParamsReadOnlyDropSetText);
}

void TDmQORWDWykazy::DodajParametryUrzadzen()
{
    // The drivers are loaded by the program that hosts the module; this tool hands over none.
    if (ListaSterownikow == nullptr)
        return;
    UstawJezykSterownikow(ListaSterownikow);
    for (TQORSterownik* s : *ListaSterownikow)
        if (s != nullptr && (s->PodajRodzaj() == 1 || s->PodajRodzaj() == 2 || s->PodajRodzaj() == 6 ||
                             s->PodajRodzaj() == 11))
            DodajParametrySterownika(s, CfgUrzadzenia, 102);
}

bool TDmQORWDWykazy::CzyZmienionoAsortymenty(TDateTime& czasOstatniegoSprawdzenia)
{
    if (PodajParametr(71)->GetAsInteger() == 0) {
        czasOstatniegoSprawdzenia = TDateTime();
        return true;
    }
    const TDateTime czasSerwera = Baza->PobierzCzasSerwera();
    TDateTime stempel;
    if (const auto tekst = Baza->WczytajWartoscKonfiguracji(QStringLiteral("ZmianyKonfiguracji"),
                                                            QStringLiteral("Asortymenty")))
        // A stamp that does not read as a moment counts as a change made now, so the list reloads.
        stempel = TdtTools::TryFromString(*tekst).value_or(czasSerwera);
    const bool zmiana = czasOstatniegoSprawdzenia.Value() < 0.1 || czasOstatniegoSprawdzenia <= stempel;
    // One second back, so a stamp written within the second of this look still counts at the next one.
    czasOstatniegoSprawdzenia = czasSerwera - 1.0 / 86400.0;
    return zmiana;
}

void TDmQORWDWykazy::UstawPoziomyCenFifrano()
{
    if (Baza->WczytajWartoscKonfiguracji(QStringLiteral("Fifrano"), QStringLiteral("UstawionoPoziomyCen")))
        return;
    Baza->ExecSQL(QStringLiteral("update Konfig set ParWartosc = '2' where ParGrupa = 'Inne' and ParNazwa in "
                                 "('PoziomCenNaMWZak', 'PoziomCenNaRecepturze', 'PoziomCenNaStracie')"));
    Baza->ExecSQL(QStringLiteral("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) "
                                 "values ('Fifrano', 'UstawionoPoziomyCen', '1')"));
    WczytajGrupe(CfgInne, TKatalogParametrow::NazwaGrupy(sInne));
}

void TDmQORWDWykazy::UstalWymianeZCentrala()
{
    // A database without the row keeps the switch as it was: off in a new module.
    const std::optional<QString> zapisana = Baza->WczytajWartoscKonfiguracji(
        QStringLiteral("KontrolaCentralna"), QStringLiteral("WymianaZCentrala"));
    if (!zapisana)
        return;
    // A switch that holds no whole number leaves the exchange on: its locks are head office's to lift.
    WymianaZCentrala = OgraniczenieZKonfiguracji(Baza, QStringLiteral("KontrolaCentralna"),
                                                 QStringLiteral("WymianaZCentrala"), *zapisana, 1) != 0;
}

bool TDmQORWDWykazy::CzyFidrexOnline()
{
    if (DmQORWDWykazy_Grupy_detail::CzyJeden(Baza->WczytajWartoscKonfiguracji(
            QStringLiteral("BrenvoPomin"), QStringLiteral("FidrexOnlinePomin"))))
        return false;
    return DmQORWDWykazy_Grupy_detail::CzyJeden(
        Baza->WczytajWartoscKonfiguracji(QStringLiteral("Brenvo"), QStringLiteral("FidrexOnline")));
}
