#include "users/DmQORUzytkownik.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORPoleceniaCentraliDlaSklepu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "users/RoleUzytkownikow.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace DmQORUzytkownik_detail
{

std::unique_ptr<TKMQuery> Lista(std::initializer_list<std::pair<QString, TMFieldType>> pola)
{
    auto lista = std::make_unique<TKMQuery>();
    for (const auto& [nazwa, typ] : pola)
        lista->GetFields().Add(nazwa, typ);
    lista->SetOpenEmpty(true);
    return lista;
}

} // namespace DmQORUzytkownik_detail

TDmQORUzytkownik::TDmQORUzytkownik(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORElement(owner, wykazy),
      DSKasy(DmQORUzytkownik_detail::Lista({{u"Przydzielony"_s, ftInteger},
                                            {u"KasaId"_s, ftInteger},
                                            {u"RodzajKasy"_s, ftInteger},
                                            {u"NrKasy"_s, ftInteger},
                                            {u"NazwaKasy"_s, ftString},
                                            {u"NrKasjeraDlaKasy"_s, ftInteger}})),
      DSMagUz(DmQORUzytkownik_detail::Lista({{u"MUPrzydzielony"_s, ftInteger},
                                             {u"MUMagId"_s, ftInteger},
                                             {u"MUNazwa"_s, ftString},
                                             {u"MUNumer"_s, ftInteger}})),
      DSSklepUz(DmQORUzytkownik_detail::Lista({{u"SUSklepId"_s, ftInteger}, {u"SUNazwa"_s, ftString}})),
      DSSklepOpiekun(DmQORUzytkownik_detail::Lista({{u"SOPrzydzielony"_s, ftInteger},
                                                    {u"SOSklepId"_s, ftInteger},
                                                    {u"SONazwa"_s, ftString},
                                                    {u"SONumer"_s, ftInteger}}))
{
    TMFields& pola = Query->GetFields();
    pola.Add(u"UzId"_s, ftInteger);
    pola.Add(u"Identyfikator"_s, ftString);
    pola.Add(u"Nazwisko"_s, ftString);
    pola.Add(u"Aktywny"_s, ftInteger);
    pola.Add(u"NrKasjera"_s, ftInteger);
    pola.Add(u"KodKasjera"_s, ftString);
    pola.Add(u"Jezyk"_s, ftString);
    pola.Add(u"Opiekun"_s, ftInteger);
    pola.Add(u"IdentPrepaid"_s, ftString);
    pola.Add(u"Rola"_s, ftInteger);
    pola.Add(u"RolaKasjera"_s, ftInteger);
}

TDmQORUzytkownik::~TDmQORUzytkownik() = default;

TMField& TDmQORUzytkownik::Pole(const QString& nazwa)
{
    return Query->FieldByName(nazwa);
}

QString TDmQORUzytkownik::PodajNazwePolaId()
{
    return u"UzId"_s;
}

bool TDmQORUzytkownik::CzySaZmiany()
{
    return Uprawnienia != UprawnieniaWczytane || TDmQORElement::CzySaZmiany();
}

void TDmQORUzytkownik::PrzygotujZapytanie(int id)
{
    Query->SetSQL(
        u"select U.*, (select Id from PowiazanieUz PU where PU.RodzajPow = %1 and PU.UzId = U.UzId) "
        "as PowiazanyKontrId \r\n from Uzytkownik U where U.UzId = :Id"_s.arg(PowiazanieKontrahent));
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORUzytkownik::PrzygotujZapytanieKopiiSklepu()
{
    Query->SetSQL(u"select S.*, S.SklepUzId as UzId from SklepUzytkownik S\r\nwhere S.SklepId = :Sklep\r\n"
                  "and   S.SklepUzId = :Kopia"_s);
    Query->ParamByName(u"Sklep"_s).SetAsInteger(IdSklepu);
    Query->ParamByName(u"Kopia"_s).SetAsInteger(IdKopii);
}

void TDmQORUzytkownik::PrzedZamknieciem()
{
    DSKasy->Close();
    DSMagUz->Close();
    DSSklepUz->Close();
    DSSklepOpiekun->Close();
    Uprawnienia.Clear();
    UprawnieniaWczytane.Clear();
    UprawnieniaZapisane.reset();
    TDmQORElement::PrzedZamknieciem();
}

void TDmQORUzytkownik::UzupelnijRole()
{
    if (PodajRole() == 0)
        UstawRole(DekodujRoleUzytkownikaZUprawnien(Uprawnienia));
    if (Pole(u"RolaKasjera"_s).GetIsNull())
        UstawRoleKasjera(DekodujRoleKasjeraZUprawnien(Uprawnienia));
}

void TDmQORUzytkownik::PoOtwarciu(bool nowy, int id)
{
    ZamknijKasy();
    ZamknijMagazyny();
    ZamknijSklepyOpiekuna();
    if (nowy) {
        UstawIdentyfikator(QString());
        UstawNazwisko(QString());
        UstawAktywny(true);
        UstawNrKasjera(1);
        UstawKodKasjera(QString());
        UstawJezyk(QString());
        UprawnieniaWczytane.Clear();
        UprawnieniaZapisane = TQORUprawnienia();
        Uprawnienia.Clear();
        Uprawnienia << Uprawnienie::LogowanieDoProgramow;
        UstawRole(PodajDomyslnaRole(*PodajBazeDanych(), 0));
        UstawRoleKasjera(PodajDomyslnaRole(*PodajBazeDanych(), 1));
        UstawieniaPaska.GetParams().Clear();
    } else {
        // Written only when out of range, so that a stored number in range leaves the record unchanged.
        if (Pole(u"NrKasjera"_s).GetAsInteger() != PodajNrKasjera())
            UstawNrKasjera(PodajNrKasjera());
        PodajBazeDanych()->WczytajUprawnieniaUzytkownika(UprawnieniaWczytane, -1, id, CzyUzytkownikSklepu());
        Uprawnienia = UprawnieniaWczytane;
        UprawnieniaZapisane = UprawnieniaWczytane;
        UzupelnijRole();
        WczytajUstawieniaPaska(id);
    }
    LogiczniePoprawUprawnienia(Uprawnienia);
    BezLogowaniaDoProgramow = false;
    if (!nowy)
        PrzyjmijWczytane();
}

void TDmQORUzytkownik::PrzyjmijWczytane()
{
    // What the load itself completed (a cashier number brought within range, the roles decoded from the
    // rights, the rights made consistent) is no one's change: the record counts as unchanged until edited,
    // and a later save still writes it, as it writes every column.
    UprawnieniaWczytane = Uprawnienia;
    Query->ApplyUpdates();
}

void TDmQORUzytkownik::PoWczytaniuKopiiSklepu(bool jakoNowy)
{
    ZamknijKasy();
    ZamknijMagazyny();
    ZamknijSklepyOpiekuna();
    PodajBazeDanych()->WczytajUprawnieniaUzytkownika(UprawnieniaWczytane, IdSklepu, IdKopii, false);
    Uprawnienia = UprawnieniaWczytane;
    UprawnieniaZapisane.reset();
    LogiczniePoprawUprawnienia(Uprawnienia);
    BezLogowaniaDoProgramow = false;
    UstawieniaPaska.GetParams().Clear();
    UzupelnijRole();
    if (!jakoNowy)
        PrzyjmijWczytane();
}

// --- columns

QString TDmQORUzytkownik::PodajIdentyfikator()
{
    return Pole(u"Identyfikator"_s).GetAsString();
}

void TDmQORUzytkownik::UstawIdentyfikator(const QString& identyfikator)
{
    Pole(u"Identyfikator"_s).SetAsString(identyfikator.trimmed());
}

QString TDmQORUzytkownik::PodajNazwisko()
{
    return Pole(u"Nazwisko"_s).GetAsString();
}

void TDmQORUzytkownik::UstawNazwisko(const QString& nazwisko)
{
    Pole(u"Nazwisko"_s).SetAsString(nazwisko.trimmed());
}

bool TDmQORUzytkownik::CzyAktywny()
{
    return Pole(u"Aktywny"_s).GetAsInteger() != 0;
}

void TDmQORUzytkownik::UstawAktywny(bool aktywny)
{
    Pole(u"Aktywny"_s).SetAsInteger(aktywny ? 1 : 0);
}

bool TDmQORUzytkownik::CzyOpiekun()
{
    return Pole(u"Opiekun"_s).GetAsInteger() != 0;
}

void TDmQORUzytkownik::UstawOpiekun(bool opiekun)
{
    Pole(u"Opiekun"_s).SetAsInteger(opiekun ? 1 : 0);
}

int TDmQORUzytkownik::PodajNrKasjera()
{
    return std::clamp(Pole(u"NrKasjera"_s).GetAsInteger(), 1, 999);
}

void TDmQORUzytkownik::UstawNrKasjera(int numer)
{
    Pole(u"NrKasjera"_s).SetAsInteger(std::clamp(numer, 1, 999));
}

QString TDmQORUzytkownik::PodajKodKasjera()
{
    return Pole(u"KodKasjera"_s).GetAsString().trimmed();
}

void TDmQORUzytkownik::UstawKodKasjera(const QString& kod)
{
    Pole(u"KodKasjera"_s).SetAsString(kod.trimmed());
}

QString TDmQORUzytkownik::PodajJezyk()
{
    return Pole(u"Jezyk"_s).GetAsString().trimmed();
}

void TDmQORUzytkownik::UstawJezyk(const QString& jezyk)
{
    Pole(u"Jezyk"_s).SetAsString(jezyk.trimmed());
}

QString TDmQORUzytkownik::PodajIdentPrepaid()
{
    return Pole(u"IdentPrepaid"_s).GetAsString();
}

void TDmQORUzytkownik::UstawIdentPrepaid(const QString& identyfikator)
{
    Pole(u"IdentPrepaid"_s).SetAsString(identyfikator.trimmed());
}

int TDmQORUzytkownik::PodajPowiazanyKontrId()
{
    const TMField* pole = Query->FindField(u"PowiazanyKontrId"_s);
    return pole ? pole->GetAsId() : -1;
}

void TDmQORUzytkownik::UstawPowiazanyKontrId(int kontrId)
{
    if (TMField* pole = Query->FindField(u"PowiazanyKontrId"_s)) {
        if (kontrId < 0)
            pole->SetNull();
        else
            pole->SetAsInteger(kontrId);
    }
}

int TDmQORUzytkownik::PodajRole()
{
    return Pole(u"Rola"_s).GetAsInteger();
}

void TDmQORUzytkownik::UstawRole(int rola)
{
    Pole(u"Rola"_s).SetAsInteger(rola);
}

int TDmQORUzytkownik::PodajRoleKasjera()
{
    return Pole(u"RolaKasjera"_s).GetAsInteger();
}

void TDmQORUzytkownik::UstawRoleKasjera(int rola)
{
    Pole(u"RolaKasjera"_s).SetAsInteger(rola);
}

// --- head office

bool TDmQORUzytkownik::CzyCentralaNarzucaUzytkownikow()
{
    if (NarzucanieUzytkownikow < 0)
        NarzucanieUzytkownikow = CzyUzytkownicyZCentrali(Wykazy) ? 1 : 0;
    return NarzucanieUzytkownikow == 1;
}

bool TDmQORUzytkownik::CzyUzytkownicyZCentrali(TDmQORWDWykazy* wykazy)
{
    int numerSklepu = 0;
    if (!wykazy || !wykazy->PodajNumerSklepu(numerSklepu, false) || numerSklepu <= 0)
        return false;
    TQORPoleceniaCentraliDlaSklepu polecenia(wykazy);
    polecenia.Wczytaj();
    return polecenia.NarzucacUzytkownikowNaSklepy;
}

bool TDmQORUzytkownik::CzyNarzuconyPrzezCentrale()
{
    if (!CzyCentralaNarzucaUzytkownikow())
        return false;
    const TMField* pole = Query->FindField(u"CentrUzNSId"_s);
    return pole && !pole->GetIsNull();
}

// --- settings groups

int TDmQORUzytkownik::PodajZasobNarzedzi()
{
    if (CzyUzytkownikSklepu())
        return 1069;
    return PodajWykazy()->PodajZasobUstawienUzytkownika();
}

int TDmQORUzytkownik::PodajZasobPaska()
{
    if (CzyUzytkownikSklepu())
        return 2007;
    return PodajBazeDanych()->NumerProgramu() == 5 ? 2006 : 2005;
}

void TDmQORUzytkownik::WczytajUstawieniaPaska(int uzId)
{
    UstawieniaPaska.GetParams().Clear();
    if (uzId > 0)
        PodajBazeDanych()->WczytajKonfiguracjeZZasob(UstawieniaPaska, PodajZasobPaska(), uzId);
}

void TDmQORUzytkownik::ZapiszUstawieniaPaska(int uzId)
{
    PodajBazeDanych()->ZapiszKonfiguracjeDoZasob(UstawieniaPaska, PodajZasobPaska(), uzId);
}

void TDmQORUzytkownik::KopiujUstawieniaNarzedzi(int zUzId, int doUzId)
{
    TMConfig ustawienia;
    PodajBazeDanych()->WczytajKonfiguracjeZZasob(ustawienia, PodajZasobNarzedzi(), zUzId);
    PodajBazeDanych()->ZapiszKonfiguracjeDoZasob(ustawienia, PodajZasobNarzedzi(), doUzId);
}

void TDmQORUzytkownik::KopiujUstawieniaPaska(int zUzId, int doUzId)
{
    // Both programs' toolbars go with the user, whichever program copies it.
    for (int zasob : {2005, 2006}) {
        TMConfig ustawienia;
        PodajBazeDanych()->WczytajKonfiguracjeZZasob(ustawienia, zasob, zUzId);
        PodajBazeDanych()->ZapiszKonfiguracjeDoZasob(ustawienia, zasob, doUzId);
    }
}
