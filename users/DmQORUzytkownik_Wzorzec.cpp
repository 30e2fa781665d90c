#include "platform/korvel/MException.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/aesTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "users/DmQORUzytkownik.h"

#include <QVariantList>

using namespace Qt::StringLiterals;

QString TDmQORUzytkownik::PodajHasloPrepaid(int uzId)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    if (uzId < 0)
        return {};
    const QVariantList wiersz = baza.GetPolaczenie().PierwszyWiersz(
        u"select HasloPrepaid from %1 where %2 = :Id"_s.arg(TabelaUzytkownikow(), KolumnaId()),
        {{u"Id"_s, uzId}});
    const QString zapisane = wiersz.value(0).toString();
    if (zapisane.isEmpty())
        return {};
    bool ok = false;
    const QString haslo = TaesTools(KluczHaslaPrepaid(uzId)).DecryptFromStr(zapisane, &ok);
    if (!ok) {
        // Another installation's key or a secret moved from another user: no password, and said so.
        baza.LogujKomunikat(
            u"Nie udało się odczytać hasła prepaid użytkownika %1: hasło pominięto."_s.arg(uzId));
        return {};
    }
    return haslo;
}

void TDmQORUzytkownik::KopiujZUzytkownika(TDmQORUzytkownik* wzorzec)
{
    WzorzecUzId = -1;
    if (!wzorzec)
        return;
    WzorzecUzId = wzorzec->PodajId();
    UstawAktywny(wzorzec->CzyAktywny());
    Uprawnienia = wzorzec->Uprawnienia;
    BezLogowaniaDoProgramow = wzorzec->BezLogowaniaDoProgramow;
    // A shop user's number is its shop's business: its copy takes the source's number itself.
    if (!CzyUzytkownikSklepu()) {
        const int numer = PodajWolnyNrKasjera(Wykazy, -1);
        if (numer == 0)
            throw EMException(u"Brak wolnego numeru kasjera: wszystkie numery od 1 do 999 są zajęte."_s);
        UstawNrKasjera(numer);
    }
    UstawIdentPrepaid(wzorzec->PodajIdentPrepaid());
    NoweHasloPrepaid = wzorzec->CzyNowy() ? QString() : PodajHasloPrepaid(wzorzec->PodajId());
    UstawRole(wzorzec->PodajRole());
    UstawRoleKasjera(wzorzec->PodajRoleKasjera());
    UstawJezyk(wzorzec->PodajJezyk());
    for (int i = 0; i < wzorzec->PodajIloscKas(); ++i) {
        if (!wzorzec->CzyKasaPrzydzielona(i))
            continue;
        for (int j = 0; j < PodajIloscKas(); ++j)
            if (PodajIdKasy(j) == wzorzec->PodajIdKasy(i)) {
                UstawKasePrzydzielona(j, true);
                UstawNrKasjeraDlaKasy(j, wzorzec->PodajNrKasjeraDlaKasy(i));
                break;
            }
    }
    for (int i = 0; i < wzorzec->PodajIloscMagazynow(); ++i) {
        if (!wzorzec->CzyMagazynPrzydzielony(i))
            continue;
        for (int j = 0; j < PodajIloscMagazynow(); ++j)
            if (PodajIdMagazynu(j) == wzorzec->PodajIdMagazynu(i)) {
                UstawMagazynPrzydzielony(j, true);
                break;
            }
    }
    // Shop users belong to one shop and have no shop links.
    if (CzyUzytkownikSklepu() || wzorzec->CzyUzytkownikSklepu())
        return;
    TMacSetOfIntegers sklepy;
    wzorzec->PodajIdSklepow(sklepy);
    if (!sklepy.GetIsEmpty())
        UstawSklepy(sklepy);
}
