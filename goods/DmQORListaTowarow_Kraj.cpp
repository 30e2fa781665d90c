/*
 * Assigns one country of origin to the picked goods, or removes it. The click handler checks the
 * right, lets the user pick a country, deals with locked goods, asks for confirmation and then
 * starts the group run, which calls the worker below. The choice travels between them in
 * IdKrajuPochodzenia, where a negative value means removal, so it must be set before the run
 * starts. The worker first finds the goods whose country would really change and then updates them
 * in batches.
 */
#include "goods/DmQORListaTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKraj.h"
#include "contractors/DmQORListaKrajow.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QVariant>

using namespace Qt::StringLiterals;

// None of this operation's texts is translated: the ids below name no translation.
void TDmQORListaTowarow::PMIAkcjaGrupowaPrzypisanieKrajuClick()
{
    if (!PodajBazeDanych()->GetUprawnienia().Contains(296))
        return;
    QString nazwaKraju;
    {
        auto kraje = Utworz<TDmQORListaKrajow>(nullptr, false, Wykazy);
        kraje->FiltrAktywne = TDmQORListaKrajow::faAktywne;
        kraje->FiltrAktywneDostepny = true;
        kraje->Tytul = u"Wybierz kraj pochodzenia, który zostanie przypisany wybranym towarom"_s;
        IdKrajuPochodzenia = -1;
        bool usun = false;
        if (!kraje->WybierzElementLubWszystkie(&usun, u"Usuń przypisanie kraju"_s, nullptr,
                                               &IdKrajuPochodzenia))
            return;
        // Removal wins over whatever id the picker left behind; no country is loaded then, and
        // nazwaKraju stays empty because the removal question does not use it.
        if (usun) {
            IdKrajuPochodzenia = -1;
        } else {
            auto kraj = Utworz<TDmQORKraj>(nullptr, Wykazy);
            kraj->Wczytaj(IdKrajuPochodzenia);
            nazwaKraju = kraj->PodajNazwa();
        }
    }
    PominZablokowaneWSklepie(
        43, {u"PrzypisanieKraju_Blokada1", u"PrzypisanieKraju_Blokada2", u"PrzypisanieKraju_BrakTowarow",
             u"Ponieważ wszystkie wybrane towary mają blokadę zmiany kraju pochodzenia\n"});
    // With 7 goods in ZaznaczoneTowary and LiczbaZablokowanych at 3 the text says 10, of which 3
    // locked, so the lock check above has to come first.
    QString pytanie = u"Zaznaczono towarów: %1.\r\n"_s.arg(ZaznaczoneTowary.GetCount() + LiczbaZablokowanych);
    if (LiczbaZablokowanych > 0)
        pytanie += u"W tym %1 z blokadą zmian kraju pochodzenia.\r\n"_s.arg(LiczbaZablokowanych);
    pytanie += IdKrajuPochodzenia < 0
                   ? u"Czy usunąć im przypisanie kraju pochodzenia?"_s
                   : u"Czy zmienić im przypisanie kraju pochodzenia na: %1 [%2]?"_s.arg(nazwaKraju)
                         .arg(IdKrajuPochodzenia);
    if (TxTools::MsgBox(pytanie, u"Kontynuować?"_s, 36) != 6)
        return;
    WykonajAkcjeGrupowa(
        u"Przypisanie kraju pochodzenia"_s, [this](TPostep& postep) { WykonajPrzypisanieKraju(postep); },
        [] { return u"Operacja zakończona pomyślnie"_s; },
        u"Operacja została przerwana.\rKraj pochodzenia mógł zostać zmieniony tylko dla części towarów."_s,
        false, u"Zmiana kraju pochodzenia towarom"_s);
}

void TDmQORListaTowarow::PominZablokowaneKrajPochodzenia(TPostep& postep)
{
    PominZablokowaneZCentrali(postep, 43);
}

void TDmQORListaTowarow::WykonajPrzypisanieKraju(TPostep& postep)
{
    const int cel = IdKrajuPochodzenia;
    // A null country differs from every chosen one.
    const QString warunek =
        cel < 0 ? u"where KrajIdPochodzenia is not null "_s
                : u"where ((KrajIdPochodzenia is null) or (KrajIdPochodzenia <> %1))"_s.arg(cel);
    // For country 5 this collects goods with null or 7 and passes over those with 5, whose change
    // dates thus stay as they are.
    auto analiza = [&](TMacSetOfIntegers& potrzebne, TPostep&) {
        CzytajZaznaczone(u"select TowId from Towar\r\n"_s + warunek + u"\r\n"_s, true,
                         [&](int towId, const QVariantList&) { potrzebne.Add(towId); });
    };
    TQORBazaDanych& baza = *PodajBazeDanych();
    // Removal writes null and not -1, since the conditions above read a missing country as null.
    auto partia = [&](const QString& lista) {
        baza.ExecSQL(u"update Towar\r\nset KrajIdPochodzenia = "_s +
                     (cel < 0 ? u"null"_s : QString::number(cel)) +
                     u", Zmiana = getdate(), ZmianaIstotna = getdate()\r\nwhere TowId in (\r\n"_s + lista +
                     u")\r\n"_s);
    };
    ZmienTowaryPartiami(postep, u"Zmiana kraju pochodzenia"_s, 204, analiza, partia);
}
