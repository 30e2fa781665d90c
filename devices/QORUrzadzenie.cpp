#include "devices/QORUrzadzenie.h"

#include "config/DmQORWDWykazy.h"
#include "config/OperacjeSterownikow.h"
#include "config/QORSterownik.h"
#include "devices/DmQORKasa.h"
#include "framework/QORWDError.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MException.h"
#include "platform/qordb/QORBazaDanych.h"

namespace QORUrzadzenie_detail
{

void Dolacz(TMConfig& cel, const TMConfig& zrodlo)
{
    const TMCfgParams& parametry = zrodlo.GetParams();
    for (int i = 0; i < parametry.GetCount(); ++i) {
        const TMCfgParam* p = parametry.GetItem(i);
        const QString nazwa = p->GetName().trimmed();
        if (!nazwa.isEmpty() && cel.FindParam(nazwa) == nullptr)
            cel.AddParam(nazwa, p->GetValue());
    }
}

} // namespace QORUrzadzenie_detail

using namespace QORUrzadzenie_detail;

TQORUrzadzenie::TQORUrzadzenie(TDmQORKasa& kasa, TQORSterownik* sterownik, QString nazwaKontekstu,
                               const TMConfig* dodatkowa)
    : Sterownik(sterownik), NazwaKontekstu(std::move(nazwaKontekstu))
{
    IdUrzadzenia = kasa.TDmQORElement::PodajId();
    NumerUrzadzenia = kasa.PodajNumer();
    NazwaUrzadzenia = kasa.PodajNazwe();
    RodzajUrzadzenia = kasa.PodajRodzaj();
    Stanowisko = kasa.PodajStanowisko();
    Dolacz(Konfiguracja, kasa.CfgWlasne);
    TDmQORWDWykazy* wykazy = kasa.PodajWykazy();
    if (wykazy != nullptr)
        Dolacz(Konfiguracja, wykazy->CfgUrzadzenia);
    if (dodatkowa != nullptr)
        Dolacz(Konfiguracja, *dodatkowa);
    StawkiVat.Wyczysc();
    StawkiVat.WczytajZBazy(*kasa.PodajBazeDanych());
    if (wykazy != nullptr) {
        auto kody = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, true, wykazy);
        kody->Wczytaj();
        for (int i = 0; i < kody->Query->GetCount(); ++i) {
            kody->UstawPozycje(i);
            FormatyKodowWazonych << kody->PodajMaskeWiersza();
        }
    }
    OpisWgSterownika = PodajOpisUrzadzeniaSterownika(Sterownik, this);
}

void TQORUrzadzenie::Odmow() const
{
    throw EQORWDError(2029, nullptr, PodajNazweKlasy());
}

int TQORUrzadzenie::ObsluzWywolanie(TRekordWywolaniaUrzadzenia& rekord, int wartosc1, int wartosc2)
{
    const qint32 status = rekord.Status;
    // The driver reads the record as its status followed by the data area.
    const int wynik =
        Sterownik ? WykonajOperacjeSerwera(Sterownik, this, &rekord.Status, wartosc1, wartosc2) : 0;
    if (rekord.Status != status) {
        rekord.Sterownik = Sterownik;
        rekord.NazwaWgSterownika = PodajNazweWgSterownika();
    }
    return wynik;
}

void TQORUrzadzenie::OperacjaSterownika1()
{
    Odmow();
}
void TQORUrzadzenie::OperacjaSterownika2()
{
    Odmow();
}
void TQORUrzadzenie::OperacjaSterownika3()
{
    Odmow();
}
void TQORUrzadzenie::OperacjaSterownika4(int, int, int, int)
{
    Odmow();
}
void TQORUrzadzenie::OperacjaSterownika5(int, const QString&)
{
    Odmow();
}
bool TQORUrzadzenie::UstawParametr(const QString&, const QString&)
{
    Odmow();
}
void TQORUrzadzenie::OperacjaSterownika7()
{
    Odmow();
}
void TQORUrzadzenie::OperacjaSterownika8(const QString&)
{
    Odmow();
}
void TQORUrzadzenie::OperacjaSterownika9(const QString&)
{
    Odmow();
}
void TQORUrzadzenie::OperacjaSterownika10(const QString&, int, const QString&, int, const QString&,
                                          const QString&, const int (&)[15], const QString&)
{
    Odmow();
}
void TQORUrzadzenie::OperacjaSterownika12(int, const QString&)
{
    Odmow();
}
void TQORUrzadzenie::OperacjaSterownika13(int, const QString&)
{
    Odmow();
}
void TQORUrzadzenie::OperacjaSterownika14()
{
    Odmow();
}
void TQORUrzadzenie::OperacjaSterownika15(const QString&, int)
{
    Odmow();
}
void TQORUrzadzenie::OperacjaSterownika16()
{
    Odmow();
}

void TQORUrzadzenie::UstawWartoscParametru(const QString& nazwa, const QString& wartosc)
{
    TMCfgParam* p = Konfiguracja.FindParam(nazwa);
    if (p == nullptr)
        p = Konfiguracja.AddParam(nazwa);
    p->SetValue(wartosc);
}

QString TQORUrzadzenie::PodajNazweWgSterownika() const
{
    return PodajWlasciwoscUrzadzenia(Sterownik, this, 1102).trimmed();
}

void TQORKonwerterFiltrowParagonuSerKas::PokazBlad(const std::exception& blad)
{
    EMException::ShowExceptionNow(blad);
}
