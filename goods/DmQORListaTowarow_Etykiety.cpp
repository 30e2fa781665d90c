#include "goods/DmQORListaTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "framework/Postep.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/ZbioryTowarow.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORUprawnienia.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace DmQORListaTowarow_Etykiety_detail
{

TDmQORListaTowarow::TDrukEtykiet& ModulEtykiet()
{
    static TDmQORListaTowarow::TDrukEtykiet modul;
    return modul;
}

// Holds the goods buffer on one goods item and releases it on every path.
struct TBlokadaBufora {
    TQORBuforTowarow& Bufor;
    TBlokadaBufora(TQORBuforTowarow& bufor, int towId) : Bufor(bufor) { Bufor.ZablokujNaTowarze(towId); }
    ~TBlokadaBufora() { Bufor.Odblokuj(); }
    TBlokadaBufora(const TBlokadaBufora&) = delete;
    TBlokadaBufora& operator=(const TBlokadaBufora&) = delete;
};

} // namespace DmQORListaTowarow_Etykiety_detail

namespace etykiety = DmQORListaTowarow_Etykiety_detail;

void TDmQORListaTowarow::UstawModulEtykiet(TDrukEtykiet modul)
{
    UstawDrukEtykiet(bool(modul.WybierzDrukarkeEtykietGrupowo));
    etykiety::ModulEtykiet() = std::move(modul);
}

void TDmQORListaTowarow::PMIAkcjaGrupowaWydrukEtykietClick()
{
    const TDrukEtykiet& modul = etykiety::ModulEtykiet();
    if (!modul.WybierzDrukarkeEtykietGrupowo)
        return;
    const QString pytanie =
        TekstAkcji(u"TDmQORLiPMIAkcjastr_00005", u"Zaznaczono towarów: ") +
        QString::number(ZaznaczoneTowary.GetCount()) + u".\r\n"_s +
        TekstAkcji(u"TDmQORLiPMIAkcjastr_00006", u"Wykonać teraz zbiorczy wydruk etykiet dla tych towarów?");
    if (TxTools::MsgBox(pytanie, TekstAkcji(u"YesTxToolsMsgBoxstrc_str_00001", u"Wydruk etykiet"), 36) != 6)
        return;
    int drukarka = -1;
    int kopie = 1;
    QString waluta;
    if (modul.WybierzDrukarkeEtykietGrupowo(drukarka, kopie, waluta)) {
        TQORBuforTowarow& bufor = *Wykazy->PodajBuforTowarow();
        for (int towId : ZaznaczoneTowary.Values()) {
            if (towId < 0)
                continue;
            TEtykietaTowaru etykieta;
            etykieta.TowId = towId;
            etykieta.Waluta = waluta;
            {
                etykiety::TBlokadaBufora blokada(bufor, towId);
                etykieta.Ceny = bufor.PodajTowar().Ceny;
            }
            for (size_t i = 0; i < etykieta.Ceny.size(); ++i)
                etykieta.JestCena[i] = std::abs(etykieta.Ceny[i]) >= 0.0001;
            modul.DrukujEtykietyTowaruWGrupie(drukarka, kopie, etykieta);
        }
        modul.ZakonczWydrukEtykietGrupowy(drukarka);
        TxTools::MsgBox(TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00006", u"Operacja zakończona pomyślnie"),
                        TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00007", u"Drukowanie etykiet"), 64);
    }
    Wczytaj();
}

bool TDmQORListaTowarow::ZmienMagazynyStanow()
{
    TQORBuforTowarow& bufor = *Wykazy->PodajBuforTowarow();
    TMacSetOfIntegers magazyny;
    bufor.PodajMagazynyStanow(magazyny);
    QString tekst = TekstAkcji(
        u"str_00017", u"Zmiana magazynów, dla których w liście towarów wyświetlane są stany towarów.\r\n");
    if (magazyny.GetCount() == 1) {
        const int id = magazyny.GetValues(0);
        QString nazwa = u"???"_s;
        const auto kursor = PodajBazeDanych()->GetPolaczenie().Otworz(
            u"select Nazwa from Magazyn where MagId = :Id"_s, {{u"Id"_s, id}});
        QVariantList wiersz;
        if (kursor->Nastepny(wiersz))
            nazwa = TMField::NaTekst(wiersz[0]);
        tekst += TekstAkcji(u"str_00024", u"Teraz jest wybrany magazyn \"") + nazwa +
                 TekstAkcji(u"str_00025", u"\" (id: ") + QString::number(id) + u").\r\n"_s;
    } else if (magazyny.GetCount() > 1) {
        tekst += TekstLiczbyMagazynow(magazyny.GetCount()) +
                 TekstAkcji(u"str_00023", u" Wyświetlana jest suma stanów z wybranych magazynów.\r\n");
    } else {
        tekst +=
            TekstAkcji(u"str_00018", u"Teraz nie jest wybrany żaden magazyn. Wyświetlana jest suma stanów ze "
                                     u"wszystkich magazynów.\r\n");
    }
    tekst += TekstAkcji(u"str_00026", u"Należy zaznaczyć magazyny, dla których mają być sumowane stany "
                                      u"poszczególnych towarów do kolumny \"Ilość\".\r\n") +
             TekstAkcji(u"str_00027", u"Uwaga: po zmianie nastąpi przeładowanie bufora towarów.\r\n");
    if (TxTools::MsgBox(
            tekst, TekstAkcji(u"ifTxToolsMsgBoxstrc_str", u"Zmiana magazynów do sumowania stanów"), 65) != 1)
        return false;
    auto lista = Utworz<TDmQORListaMagazynow>(nullptr, false, Wykazy);
    lista->TylkoMagazynyUzytkownika = true;
    if (magazyny.GetCount() > 0)
        lista->SzukanyId = magazyny.GetValues(0);
    if (!lista->WybierzElementyZZaznaczeniem(magazyny, true, nullptr, false))
        return false;
    // A user kept to some warehouses sums only those, also when choosing none.
    TMacSetOfIntegers uzytkownika;
    if (Wykazy->PodajMagazynyUzytkownika(&uzytkownika)) {
        if (magazyny.GetCount() == 0)
            magazyny = uzytkownika;
        else
            for (int id : std::vector<int>(magazyny.Values()))
                if (!uzytkownika.Contains(id))
                    magazyny.Remove(id);
        bufor.UstawMagazynyStanow(&magazyny);
    } else {
        bufor.UstawMagazynyStanow(magazyny.GetCount() > 0 ? &magazyny : nullptr);
    }
    return true;
}

void TDmQORListaTowarow::PMIAkcjaGrupowaPrzypisanieProducentaClick()
{
    if (!PodajBazeDanych()->GetUprawnienia().Contains(296))
        return;
    auto lista = Utworz<TDmQORListaKontrahentow>(nullptr, false, Wykazy);
    lista->UstawRodzajListy(5);
    lista->UstawTylkoStali(false);
    lista->Tytul =
        TekstAkcji(u"CMLiPMIAkcjalikoAlternat", u"Wybierz producenta, który zostanie przypisany wybranym "
                                                u"towarom");
    IdProducentaDoPrzypisania = -1;
    if (!lista->WybierzElement(nullptr, &IdProducentaDoPrzypisania))
        return;
    auto producent = Utworz<TDmQORKontrahent>(nullptr, Wykazy);
    producent->Wczytaj(IdProducentaDoPrzypisania);
    if (!producent->CzyProducent()) {
        TxTools::MsgBox(TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox", u"Wybrany kontrahent nie jest producentem."),
                        TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00001", u"Błędny wybór kontrahenta"), 48);
        return;
    }
    PominZablokowaneWSklepie(17, {u"TDmQORLiPMIAkcjastr", u"TDmQORLiPMIAkcjastr_00001",
                                  u"cjaTxToolsMsgBoxstrc_str",
                                  u"Ponieważ wszystkie wybrane towary mają blokadę zmiany producenta\n"});
    QString pytanie = TekstAkcji(u"TDmQORLiPMIAkcjastr_00002", u"Zaznaczono towarów: ") +
                      QString::number(ZaznaczoneTowary.GetCount() + LiczbaZablokowanych) + u".\r\n"_s;
    if (LiczbaZablokowanych > 0)
        pytanie += TekstAkcji(u"TDmQORLiPMIAkcjastr_00003", u"W tym ") +
                   QString::number(LiczbaZablokowanych) +
                   TekstAkcji(u"QORLiPMIAkcjastrAnsiStri", u" z blokadą zmian producenta.\r\n");
    pytanie += TekstAkcji(u"TDmQORLiPMIAkcjastr_00004", u"Czy zmienić im przypisanie producenta na :") +
               producent->PodajNazwa() + u" ["_s + QString::number(IdProducentaDoPrzypisania) + u"]?"_s;
    if (TxTools::MsgBox(pytanie, TekstAkcji(u"YesTxToolsMsgBoxstrc_str", u"Kontynuować?"), 36) != 6)
        return;
    WykonajAkcjeGrupowa(
        TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00005", u"Przypisanie producenta"),
        [this](TPostep& postep) { WykonajPrzypisanieProducenta(postep); },
        [] { return TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00004", u"Operacja zakończona pomyślnie"); },
        TekstAkcji(
            u"MLiPMIAkcjaTxToolsMsgBox_00002",
            u"Operacja została przerwana.\r\nProducent mógł zostać zmieniony tylko dla części towarów."));
}

void TDmQORListaTowarow::WykonajPrzypisanieProducenta(TPostep& postep)
{
    const int cel = IdProducentaDoPrzypisania;
    TQORBuforTowarow& bufor = *Wykazy->PodajBuforTowarow();
    auto analiza = [&](TMacSetOfIntegers& potrzebne, TPostep&) {
        for (int towId : ZaznaczoneTowary.Values()) {
            etykiety::TBlokadaBufora blokada(bufor, towId);
            if (bufor.PodajTowar().Producent != cel)
                potrzebne.Add(towId);
        }
    };
    TQORBazaDanych& baza = *PodajBazeDanych();
    auto partia = [&](const QString& lista) {
        baza.ExecSQL(u"update Towar\r\nset Producent = %1, Zmiana = getdate(), ZmianaIstotna = getdate()\r\n"
                     "where TowId in (\r\n"_s.arg(cel) +
                     lista + u")\r\n"_s);
    };
    ZmienTowaryPartiami(postep, TekstAkcji(u"WewnGrupAFmProgrUstawTek", u"Zmiana producenta"), 204, analiza,
                        partia);
}
