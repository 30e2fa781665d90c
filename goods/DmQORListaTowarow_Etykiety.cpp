/*
 * Handles three kinds of work around the goods list: printing labels for the marked goods,
 * choosing the warehouses whose stock is summed, and assigning a producer. Labels go through a
 * replaceable set of functions that choose a printer, print one item and close the run, in that
 * order; prices come from the goods buffer or from a chosen shop's rows, completed from the buffer
 * on request. Buffer entries are read under a lock on the item concerned. The producer change
 * passes its target in IdProducentaDoPrzypisania to a worker that collects the goods that differ
 * and updates them in batches.
 */
#include "goods/DmQORListaTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/ZbioryTowarow.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PunktyRejestracji.h"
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

// The probe looks at the printing function when it is called, so it reflects the module installed
// by then.
[[maybe_unused]] const bool ZgloszonyPunktModulEtykiet =
    PunktyRejestracji::Zglos(QStringLiteral("TDmQORListaTowarow::UstawModulEtykiet"),
                             [] { return bool(ModulEtykiet().DrukujEtykietyTowaruWGrupie); });

// Holds the goods buffer on one goods item and releases it on every path.
struct TBlokadaBufora {
    // The guard only refers to the buffer, which must outlive it.
    TQORBuforTowarow& Bufor;
    TBlokadaBufora(TQORBuforTowarow& bufor, int towId) : Bufor(bufor) { Bufor.ZablokujNaTowarze(towId); }
    ~TBlokadaBufora() { Bufor.Odblokuj(); }
    // A copy would release the same lock a second time in its destructor, so copying and
    // assignment are ruled out.
    TBlokadaBufora(const TBlokadaBufora&) = delete;
    TBlokadaBufora& operator=(const TBlokadaBufora&) = delete;
};

} // namespace DmQORListaTowarow_Etykiety_detail

namespace etykiety = DmQORListaTowarow_Etykiety_detail;

// The reference leads to the shared module itself, so a later UstawModulEtykiet changes what its
// holder sees.
const TDmQORListaTowarow::TDrukEtykiet& TDmQORListaTowarow::PodajModulEtykiet()
{
    return etykiety::ModulEtykiet();
}

void TDmQORListaTowarow::UstawModulEtykiet(TDrukEtykiet modul)
{
    // This must come before the move below, which may leave modul empty. The presence of the
    // printer choice decides whether label printing is switched on.
    UstawDrukEtykiet(bool(modul.WybierzDrukarkeEtykietGrupowo));
    etykiety::ModulEtykiet() = std::move(modul);
}

// Prints labels with the common prices from the buffer. Declining the question ends the handler at
// once, while giving up the printer choice skips the printing but still refreshes the list.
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
                // The lock covers only the reading of the prices. It is released before printing,
                // so a slow printer doesn't hold the buffer.
                etykiety::TBlokadaBufora blokada(bufor, towId);
                etykieta.Ceny = bufor.PodajTowar().Ceny;
            }
            // A price counts as present from 0.0001 in absolute value: 0.00005 is treated as
            // missing, -0.5 as present.
            for (size_t i = 0; i < etykieta.Ceny.size(); ++i)
                etykieta.JestCena[i] = std::abs(etykieta.Ceny[i]) >= 0.0001;
            modul.DrukujEtykietyTowaruWGrupie(drukarka, kopie, etykieta);
        }
        // Closes the run once, after the last item, for the printer chosen above.
        modul.ZakonczWydrukEtykietGrupowy(drukarka);
        TxTools::MsgBox(TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00006", u"Operacja zakończona pomyślnie"),
                        TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00007", u"Drukowanie etykiet"), 64);
    }
    OdswiezPoAkcjiGrupowej();
}

// Prints labels with the prices of one chosen shop. It reads that shop's rows, adds the marked
// goods that have none, asks what to do about missing prices and leaves the printing to
// DrukujEtykietyZCenamiSklepu.
void TDmQORListaTowarow::PMIAkcjaWydrukEtykietZdalneZarzadzanieClick()
{
    const QString pytanie =
        TekstAkcji(u"TDmQORLiPMIAkcjastr_00018", u"Zaznaczono towarów: ") +
        QString::number(ZaznaczoneTowary.GetCount()) + u".\r\n"_s +
        TekstAkcji(u"TDmQORLiPMIAkcjastr_00019", u"Wykonać teraz zbiorczy wydruk etykiet dla tych towarów?");
    if (TxTools::MsgBox(pytanie, TekstAkcji(u"YesTxToolsMsgBoxstrc_str_00002", u"Wydruk etykiet"), 36) != 6)
        return;
    int sklepId = -1;
    {
        auto sklepy = Utworz<TDmQORListaKontrahentow>(nullptr, false, Wykazy);
        // These settings narrow the contractor list to shops by switching the other kinds off.
        sklepy->FiltrAktywnosci = 0;
        sklepy->PokazSklepy = true;
        sklepy->PokazDostawcow = sklepy->PokazStalychKlientow = sklepy->PokazOdbiorcow = false;
        sklepy->PokazProducentow = sklepy->PokazPozostalych = sklepy->PokazPracownikow = false;
        sklepy->UstawTylkoStali(false);
        // The id is put back to -1 on cancelling, so the single test below covers this case
        // whatever the list wrote to it.
        if (!sklepy->WybierzElement(nullptr, &sklepId))
            sklepId = -1;
    }
    if (sklepId < 0) {
        TxTools::MsgBox(TekstAkcji(u"TDmQORLiPMIAkcjastr_00020",
                                   u"Nie został wybrany żaden sklep dla wydruku etykiet.\r\n") +
                            TekstAkcji(u"TDmQORLiPMIAkcjastr_00021", u"Wydruk etykiet zostanie przerwany."),
                        TekstAkcji(u"cjaTxToolsMsgBoxstrc_str_00002", u"Wydruk etykiet"), 48);
        return;
    }

    // The shop's rows of the marked goods: the marked ids named when they fit one list, else the shop's rows
    // filtered here.
    std::vector<TQORDaneEtykiety> lista;
    // Holds the marked goods that have a row for the shop; the others are added after the query.
    // With 5 goods marked, 3 rows found and one of these lacking a night price, niepelne is 1,
    // bezWiersza is 2 and lista has 5 entries.
    TMacSetOfIntegers znalezione;
    int niepelne = 0;
    int bezWiersza = 0;
    QString nazwaSklepu;
    {
        QString sql = u"select (select Nazwa from Kontrahent where KontrId = SklepId) as SklepNazwa,\r\n"
                      "TowId, NarzCenaDet, NarzCenaHurt, NarzCenaNoc, NarzCenaDod\r\n"
                      " from SklepFlagi where SklepId = :Sklep\r\n"_s;
        if (ZaznaczoneTowary.GetCount() <= 255)
            sql += u" and TowId in ("_s + FormatujListeLiczb(ZaznaczoneTowary, 1, 16, true) + u")\r\n"_s;
        sql += u"order by SklepId, TowId"_s;
        const auto kursor = PodajBazeDanych()->GetPolaczenie().Otworz(sql, {{u"Sklep"_s, sklepId}});
        QVariantList w;
        while (kursor->Nastepny(w)) {
            const int towId = TMField::NaInt(w[1]);
            // With more than 255 marked goods the query returns the shop's whole assortment of
            // rows, so the selection has to happen here.
            if (!ZaznaczoneTowary.Contains(towId))
                continue;
            nazwaSklepu = TMField::NaTekst(w[0]);
            znalezione.Add(towId);
            TQORDaneEtykiety d;
            d.TowId = towId;
            d.CenaDet = TMField::NaZmiennoprzecinkowa(w[2]);
            d.CenaHurt = TMField::NaZmiennoprzecinkowa(w[3]);
            d.CenaNoc = TMField::NaZmiennoprzecinkowa(w[4]);
            d.CenaDod = TMField::NaZmiennoprzecinkowa(w[5]);
            d.JestCenaDet = std::abs(d.CenaDet) >= 0.0001;
            d.JestCenaHurt = std::abs(d.CenaHurt) >= 0.0001;
            d.JestCenaNoc = std::abs(d.CenaNoc) >= 0.0001;
            d.JestCenaDod = std::abs(d.CenaDod) >= 0.0001;
            // One missing price out of the four is enough to count the item as incomplete.
            if (!(d.JestCenaDet && d.JestCenaHurt && d.JestCenaNoc && d.JestCenaDod))
                ++niepelne;
            lista.push_back(d);
        }
    }
    // znalezione holds marked ids only, so equal counts mean that every marked item has its row
    // and the search can be skipped.
    if (znalezione.GetCount() < ZaznaczoneTowary.GetCount())
        for (int towId : ZaznaczoneTowary.Values())
            if (!znalezione.Contains(towId)) {
                // Only the id is filled in; such an entry goes to the end of the list, after the
                // rows sorted by TowId.
                TQORDaneEtykiety d;
                d.TowId = towId;
                lista.push_back(d);
                ++bezWiersza;
            }
    bool wydrukowano = false;
    if (niepelne > 0 || bezWiersza > 0) {
        const QString brak =
            TekstAkcji(u"TDmQORLiPMIAkcjastr_00022", u"W sklepie ") + nazwaSklepu +
            TekstAkcji(u"TDmQORLiPMIAkcjastr_00034", u" dla towarów brakuje cen indywidualnych.") +
            u"\r\n\r\n"_s +
            TekstAkcji(u"TDmQORLiPMIAkcjastr_00027",
                       u"TAK - drukuj wszystkie, brakujące uzupełniaj cenami wspólnymi\r\n") +
            TekstAkcji(u"TDmQORLiPMIAkcjastr_00028", u"NIE - drukuj tylko z cenami indywidualnymi\r\n") +
            TekstAkcji(u"TDmQORLiPMIAkcjastr_00029", u"ANULUJ - przerwij drukowanie");
        const int odpowiedz =
            TxTools::MsgBox(brak, TekstAkcji(u"amrTxToolsMsgBoxstrc_str_00001", u"Wydruk etykiet"), 35);
        // The exception leaves the handler before the printing, the success message and the final
        // refresh.
        if (odpowiedz != 6 && odpowiedz != 7)
            throw EQORPrzerwanie();
        // Answer 6 completes missing prices with the common ones, and 7 prints only goods with
        // individual prices, so at most one of the flags is true.
        wydrukowano = DrukujEtykietyZCenamiSklepu(odpowiedz == 6, odpowiedz == 7, std::move(lista));
    } else {
        // Here each entry has all four shop prices, so neither completing nor skipping could
        // change anything.
        wydrukowano = DrukujEtykietyZCenamiSklepu(false, false, std::move(lista));
    }
    if (wydrukowano)
        TxTools::MsgBox(TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00014", u"Operacja zakończona pomyślnie"),
                        TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00015", u"Drukowanie etykiet"), 64);
    OdswiezPoAkcjiGrupowej();
}

// Prints the given entries and returns true once the run has been closed, even if entries were
// skipped. It returns false when there is no printer choice function or the user gives up
// choosing, and then nothing is printed.
bool TDmQORListaTowarow::DrukujEtykietyZCenamiSklepu(bool uzupelniajBrakujace,
                                                     bool tylkoZCenamiIndywidualnymi,
                                                     std::vector<TQORDaneEtykiety> lista)
{
    const TDrukEtykiet& modul = etykiety::ModulEtykiet();
    int drukarka = -1;
    int kopie = 1;
    QString waluta;
    if (!modul.WybierzDrukarkeEtykietGrupowo || !modul.WybierzDrukarkeEtykietGrupowo(drukarka, kopie, waluta))
        return false;
    TQORBuforTowarow& bufor = *Wykazy->PodajBuforTowarow();
    for (const TQORDaneEtykiety& d : lista) {
        // An item is skipped only if all four shop prices are missing. One with just a retail
        // price is still printed, and its other shop prices stay as they were read.
        if (tylkoZCenamiIndywidualnymi &&
            !(d.JestCenaDet || d.JestCenaHurt || d.JestCenaNoc || d.JestCenaDod))
            continue;
        TEtykietaTowaru etykieta;
        etykieta.TowId = d.TowId;
        etykieta.Waluta = waluta;
        {
            // The lock must last until the prices are merged, because wspolne refers directly to
            // the buffer's entry.
            etykiety::TBlokadaBufora blokada(bufor, d.TowId);
            // Registered, retail, wholesale, night, additional: the buffer's order.
            const std::array<double, 5>& wspolne = bufor.PodajTowar().Ceny;
            // The first place is only a filler, since the loop starts at 1. With common prices 10,
            // 11, 8, 12, 13 and a shop that has only retail 9.99, completing gives 10, 9.99, 8,
            // 12, 13; without it the result is 10, 9.99, 0, 0, 0.
            const std::array<double, 5> sklepu{0, d.CenaDet, d.CenaHurt, d.CenaNoc, d.CenaDod};
            // The shop's data has no registered price, so this one comes from the buffer whatever
            // the flags say.
            etykieta.Ceny[0] = wspolne[0];
            // Only an exact 0 is completed: a price below the presence threshold stays as it is.
            for (size_t i = 1; i < etykieta.Ceny.size(); ++i)
                etykieta.Ceny[i] = uzupelniajBrakujace && sklepu[i] == 0 ? wspolne[i] : sklepu[i];
        }
        // Presence is worked out again from the merged prices, as the flags in d describe the
        // shop's prices alone.
        for (size_t i = 0; i < etykieta.Ceny.size(); ++i)
            etykieta.JestCena[i] = std::abs(etykieta.Ceny[i]) >= 0.0001;
        modul.DrukujEtykietyTowaruWGrupie(drukarka, kopie, etykieta);
    }
    modul.ZakonczWydrukEtykietGrupowy(drukarka);
    return true;
}

// Shows the current choice of warehouses, lets the user change it and passes the result to the
// buffer. It returns true only after the buffer has been given the new setting; declining either
// window returns false and leaves the setting alone.
bool TDmQORListaTowarow::ZmienMagazynyStanow()
{
    TQORBuforTowarow& bufor = *Wykazy->PodajBuforTowarow();
    TMacSetOfIntegers magazyny;
    bufor.PodajMagazynyStanow(magazyny);
    QString tekst = TekstAkcji(
        u"str_00017", u"Zmiana magazynów, dla których w liście towarów wyświetlane są stany towarów.\r\n");
    if (magazyny.GetCount() == 1) {
        const int id = magazyny.GetValues(0);
        // The question marks stay if the warehouse is no longer in the database.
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
    // The set goes in as the current marking and comes back as the user's choice.
    if (!lista->WybierzElementyZZaznaczeniem(magazyny, true, nullptr, false))
        return false;
    // A user kept to some warehouses sums only those, also when choosing none.
    TMacSetOfIntegers uzytkownika;
    if (Wykazy->PodajMagazynyUzytkownika(&uzytkownika)) {
        // With warehouses 1 and 2 allowed, choosing none gives both, and choosing 1 and 3 leaves
        // 1. The loop walks over a copy of the values because Remove changes the set itself.
        if (magazyny.GetCount() == 0)
            magazyny = uzytkownika;
        else
            for (int id : std::vector<int>(magazyny.Values()))
                if (!uzytkownika.Contains(id))
                    magazyny.Remove(id);
        bufor.UstawMagazynyStanow(&magazyny);
    } else {
        // For a user without such a limit an empty choice is passed as a null pointer, the setting
        // for no chosen warehouse, where the stock of all of them is summed.
        bufor.UstawMagazynyStanow(magazyny.GetCount() > 0 ? &magazyny : nullptr);
    }
    return true;
}

// Lets the user choose a producer, checks the choice, sets aside goods whose producer is blocked
// and starts the change after confirmation.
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
    // The choice is kept in a member because WykonajPrzypisanieProducenta reads it later. The
    // reset keeps an earlier producer from being offered to the list.
    IdProducentaDoPrzypisania = -1;
    if (!lista->WybierzElement(nullptr, &IdProducentaDoPrzypisania))
        return;
    auto producent = Utworz<TDmQORKontrahent>(nullptr, Wykazy);
    // The contractor is loaded to check that it really is a producer and to show its name in the
    // question.
    producent->Wczytaj(IdProducentaDoPrzypisania);
    if (!producent->CzyProducent()) {
        TxTools::MsgBox(TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox", u"Wybrany kontrahent nie jest producentem."),
                        TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00001", u"Błędny wybór kontrahenta"), 48);
        return;
    }
    // This has to run before the question, which reports LiczbaZablokowanych.
    PominZablokowaneWSklepie(17, {u"TDmQORLiPMIAkcjastr", u"TDmQORLiPMIAkcjastr_00001",
                                  u"cjaTxToolsMsgBoxstrc_str",
                                  u"Ponieważ wszystkie wybrane towary mają blokadę zmiany producenta\n"});
    // The total joins the goods still marked with the blocked ones: 9 and 3 are shown as 12
    // marked, followed by the note that 3 of them are blocked.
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
            u"Operacja została przerwana.\r\nProducent mógł zostać zmieniony tylko dla części towarów."),
        false, TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00003", u"Zmiana producenta towarom"));
}

void TDmQORListaTowarow::WykonajPrzypisanieProducenta(TPostep& postep)
{
    const int cel = IdProducentaDoPrzypisania;
    TQORBuforTowarow& bufor = *Wykazy->PodajBuforTowarow();
    // Compares against the buffer rather than querying the database. Goods that already have this
    // producer are left out, so their change dates aren't touched.
    auto analiza = [&](TMacSetOfIntegers& potrzebne, TPostep&) {
        for (int towId : ZaznaczoneTowary.Values()) {
            // The guard lives for one pass of the loop, so each item is released before the next
            // one is locked.
            etykiety::TBlokadaBufora blokada(bufor, towId);
            if (bufor.PodajTowar().Producent != cel)
                potrzebne.Add(towId);
        }
    };
    TQORBazaDanych& baza = *PodajBazeDanych();
    // Updates one batch, given as a text list of ids, and stamps both change dates together with
    // the new producer.
    auto partia = [&](const QString& lista) {
        baza.ExecSQL(u"update Towar\r\nset Producent = %1, Zmiana = getdate(), ZmianaIstotna = getdate()\r\n"
                     "where TowId in (\r\n"_s.arg(cel) +
                     lista + u")\r\n"_s);
    };
    ZmienTowaryPartiami(postep, TekstAkcji(u"WewnGrupAFmProgrUstawTek", u"Zmiana producenta"), 204, analiza,
                        partia);
}
