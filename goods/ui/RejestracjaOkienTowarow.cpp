#include "goods/ui/RejestracjaOkienTowarow.h"

#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaWalut.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "documents/QORListaPrtMag.h"
#include "goods/DmQORListaArtykulow.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORTowar.h"
#include "goods/DmQORWzorzec.h"
#include "goods/OknaKompletow.h"
#include "goods/QORGrupowaZmianaJednostkiMiary.h"
#include "goods/QORGrupowaZmianaKodCN.h"
#include "goods/QORGrupowaZmianaOplatyCukrowej.h"
#include "goods/QORKomplet.h"
#include "goods/QORListaSkladnikowWzorcaGastro.h"
#include "goods/WydrukEtykiet.h"
#include "goods/ZwykleTowary.h"
#include "goods/ui/FmGrupowaZmianaKategorii.h"
#include "goods/ui/FmQOREdytorZestawuGastro.h"
#include "goods/ui/FmQORFormularzTowaru.h"
#include "goods/ui/FmQORGrupowaZmianaDomyslnaKolejnoscWydruku.h"
#include "goods/ui/FmQORGrupowaZmianaDrukarkiKuchennej.h"
#include "goods/ui/FmQORGrupowaZmianaGrupyGTU.h"
#include "goods/ui/FmQORGrupowaZmianaJednostkiMiary.h"
#include "goods/ui/FmQORGrupowaZmianaKodCN.h"
#include "goods/ui/FmQORGrupowaZmianaMPP.h"
#include "goods/ui/FmQORGrupowaZmianaOplatyCukrowej.h"
#include "goods/ui/FmQORGrupowaZmianaStatusuTowaru.h"
#include "goods/ui/FmQORGrupowaZmianaWartosciParametru.h"
#include "goods/ui/FmQORKlonowanieTowarow.h"
#include "goods/ui/FmQORKodySubsys.h"
#include "goods/ui/FmQORPrzedWydrukiemEtykiet.h"
#include "goods/ui/FmQORStratyTowaru.h"
#include "goods/ui/FmQORWyborProfiluPrtMag.h"
#include "goods/ui/FmQORWyborUkrycTowarNaKasie.h"
#include "goods/ui/FmQORWykazArtykulow.h"
#include "goods/ui/FmQORWykazKompletow.h"
#include "goods/ui/FmQORWykazTowPorownanieGrupSklepow.h"
#include "goods/ui/FmQORWykazTowarow.h"
#include "goods/ui/FmQORWykazTowarowDostawcy.h"
#include "goods/ui/MenuAkcjiGrupowych.h"
#include "goods/ui/RejestracjaSlownikowTowarow.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "goods/ui/ZapisKartyZWzorcami.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"

#include <memory>
#include <vector>

namespace
{

// A goods group change behind its menu item: the goods list reloads when the operator confirmed it.
template <class TOkno> void ZarejestrujZmianeGrupowa(int akcja)
{
    TDmQORListaTowarow::UstawOperacje(akcja, [](TDmQORListaTowarow& lista) {
        if (TOkno::PokazIWykonaj(lista.PodajWykazy(), lista.ZaznaczoneTowary))
            lista.OdswiezPoAkcjiGrupowej();
    });
}

// The loss settings of the marked goods: ordinary goods alone, the dialog opened on the first of them.
void UstawRodzajStratZaznaczonym(TDmQORListaTowarow& lista)
{
    const QString tytul = TDmQORListaTowarow::TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00013",
                                                         u"Grupowe ustawianie strat towarów");
    const int zaznaczonych = lista.ZaznaczoneTowary.GetCount();
    if (zaznaczonych == 0) {
        TxTools::MsgBox(TDmQORListaTowarow::TekstAkcji(u"MLiPMIAkcjaTxToolsMsgBox_00012",
                                                       u"Nie zaznaczono ani jednego towaru"),
                        tytul, 48);
        return;
    }
    TMacSetOfIntegers zwykle;
    const int ile = WybierzZwykleTowary(lista.PodajWykazy(), zwykle, lista.ZaznaczoneTowary);
    if (ile < zaznaczonych) {
        QString tekst =
            TDmQORListaTowarow::TekstAkcji(
                u"TDmQORLiPMIAkcjastr_00012",
                u"Wśród zaznaczonych towarów są towary z niewłaściwym typem.\r\n") +
            TDmQORListaTowarow::TekstAkcji(u"TDmQORLiPMIAkcjastr_00013",
                                           u"Modyfikowane będą tylko zwykłe towary.\r\n") +
            TDmQORListaTowarow::TekstAkcji(u"TDmQORLiPMIAkcjastr_00014", u"Zaznaczonych: ") +
            QString::number(zaznaczonych) + QStringLiteral(".\r\n") +
            TDmQORListaTowarow::TekstAkcji(u"TDmQORLiPMIAkcjastr_00015", u"Odpowiednich do tej operacji: ") +
            QString::number(ile) + QStringLiteral(".\r\n");
        // Each box's caption has an id of its own, as translations may word them apart.
        if (ile == 0) {
            TxTools::MsgBox(
                tekst + TDmQORListaTowarow::TekstAkcji(u"TDmQORLiPMIAkcjastr_00016", u"Operacja przerwana."),
                TDmQORListaTowarow::TekstAkcji(u"cjaTxToolsMsgBoxstrc_str_00001",
                                               u"Grupowe ustawianie strat towarów"),
                48);
            return;
        }
        if (TxTools::MsgBox(tekst +
                                TDmQORListaTowarow::TekstAkcji(
                                    u"TDmQORLiPMIAkcjastr_00017",
                                    u"Czy kontynuować dla towarów, które pomyślnie przeszły weryfikację?"),
                            TDmQORListaTowarow::TekstAkcji(u"aifTxToolsMsgBoxstrc_str",
                                                           u"Grupowe ustawianie strat towarów"),
                            52) != 6)
            return;
    }
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, lista.PodajWykazy());
    towar->Wczytaj(zwykle.GetValues(0));
    TFmQORStratyTowaru::Pokaz(*towar, 0, true, &zwykle);
    lista.OdswiezPoAkcjiGrupowej();
}

} // namespace

void ZarejestrujOknaTowarow()
{
    ZarejestrujMenuAkcjiGrupowych();
    TFmQORWykazTowPorownanieGrupSklepow::Zarejestruj();
    // The contractor window's goods buttons: supplier (1), recipient (2), producer (3).
    TUslugiFormularzaKontrahenta::Biezace().PokazTowaryKontrahenta =
        [](TDmQORWDWykazy* wykazy, TDmQORKontrahent& kontrahent, int rodzaj) {
            if (rodzaj == 1)
                PokazTowaryDostawcy(wykazy, kontrahent.PodajId());
            else if (rodzaj == 2)
                PokazTowaryOdbiorcy(wykazy, &kontrahent);
            else if (rodzaj == 3)
                PokazTowaryProducenta(wykazy, kontrahent.PodajId());
        };
    TFmQORFormularzTowaru::Zarejestruj();
    TFmQORKlonowanieTowarow::Zarejestruj();
    ZarejestrujZmianeGrupowa<TFmQORGrupowaZmianaGrupyGTU>(agZmianaGTU);
    ZarejestrujZmianeGrupowa<TFmQORGrupowaZmianaMPP>(agZmianaMPP);
    ZarejestrujZmianeGrupowa<TFmQORGrupowaZmianaStatusuTowaru>(agZmianaStatusu);
    ZarejestrujZmianeGrupowa<TQORGrupowaZmianaJednostkiMiary>(agZmianaJednoskiMiary);
    TFmQORGrupowaZmianaJednostkiMiary::Zarejestruj();
    ZarejestrujZmianeGrupowa<TQORGrupowaZmianaKodCN>(agZmianaKodCNAkcyza);
    TFmQORGrupowaZmianaKodCN::Zarejestruj();
    ZarejestrujZmianeGrupowa<TFmQORGrupowaZmianaDrukarkiKuchennej>(agZmianaDrukarkiKuchennej);
    ZarejestrujZmianeGrupowa<TFmQORGrupowaZmianaDomyslnaKolejnoscWydruku>(agGastroDomyslnaKolejnoscWydruku);
    ZarejestrujZmianeGrupowa<TQORGrupowaZmianaOplatyCukrowej>(agOplataCukrowa);
    TFmQORGrupowaZmianaOplatyCukrowej::Zarejestruj();
    TDmQORListaTowarow::UstawOperacje(agZmianaProfiluPrtMag, [](TDmQORListaTowarow& lista) {
        if (TFmQORWyborProfiluPrtMag::Wykonaj(lista.PodajWykazy(), lista.ZaznaczoneTowary,
                                              lista.PierwszyZaznaczony))
            lista.OdswiezPoAkcjiGrupowej();
    });
    // The parameter is chosen first from the goods list's own chooser, which opens on the last real choice;
    // closing it without a choice forgets the last one.
    TDmQORListaTowarow::UstawOperacje(agZmianaParametru, [](TDmQORListaTowarow& lista) {
        TDmQORListaParametrow& parametry = *lista.PodajListeParametrow();
        int id = -1;
        if (!parametry.WybierzElement(nullptr, &id) || id < 0) {
            lista.OstatniParametr = -1;
            return;
        }
        lista.OstatniParametr = id;
        parametry.SzukanyId = id;
        auto parametr = TDmQORWDBase::Utworz<TDmQORParametr>(nullptr, lista.PodajWykazy());
        parametr->Wczytaj(id);
        if (TFmQORGrupowaZmianaWartosciParametru::PokazIWykonaj(lista.PodajWykazy(), lista.ZaznaczoneTowary,
                                                                *parametr))
            lista.OdswiezPoAkcjiGrupowej();
    });
    TFmQORGrupowaZmianaWartosciParametru::Zarejestruj();
    // The card's loss settings edit its record in memory; the card saves them.
    TDialogiTowarow::UstawEdytujStratyTowaru(
        [](TDmQORTowar& towar, bool edycja) { return TFmQORStratyTowaru::Pokaz(towar, 0, edycja, nullptr); });
    TDmQORListaTowarow::UstawOperacje(agRodzajStrat, &UstawRodzajStratZaznaczonym);
    TDmQORListaTowarow::UstawWyborKategorii([](TDmQORListaKategorii& lista, int& id) {
        return TFmGrupowaZmianaKategorii::WybierzKategorie(lista, &id);
    });
    ZarejestrujOknaSlownikowTowarow();
    ZarejestrujOknoWykazu<TDmQORListaArtykulow, TFmQORWykazArtykulow>();
    TFmQORWykazTowarow::Zarejestruj();
    TDmQORListaTowarow::UstawWyborUkrycNaKasie([](int wszystkie, int zablokowane, int& wartosc) {
        return TFmQORWyborUkrycTowarNaKasie::WybierzUkrycTowarNaKasie(wartosc, wszystkie, zablokowane);
    });
    // The card's lots are the lot list's: its chooser, on the lots that still hold a quantity or a
    // reservation.
    TUslugiKartyTowaru::Biezace().PokazPartie = [](TDmQORWDWykazy* wykazy, int towId, int magId) {
        TQORListaPrtMag lista(wykazy, towId);
        lista.FiltrMagazynu = magId;
        lista.FiltrStatusu = 1;
        lista.PokazWOknieWyboru(-1);
    };
    // The card's recipe and carton questions count the goods' templates of that kind: a recipe makes one
    // unit of the goods, a carton takes one.
    TUslugiKartyTowaru::Biezace().PobierzWzorceTowaru = [](TDmQORWDWykazy* wykazy, int towId,
                                                           bool receptura) {
        TUslugiKartyTowaru::TWzorce wzorce;
        wzorce.Id = PobierzWzorceTowaru(wykazy, towId, receptura, wzorce.Liczba, wzorce.CzyPoprawny);
        return wzorce;
    };
    TUslugiKartyTowaru::Biezace().Dialogi = UtworzDialogiTowarow();
    // The sets list: the goods-side choice and the card's button both reach it.
    TOknaKompletow::UstawWybierzKompletZWykazu(&WybierzKompletZWykazu);
    TDialogiTowarow::UstawWybierzKomplet([](TDmQORWDWykazy* wykazy, const QString& tekst, QString& komplet) {
        komplet = tekst;
        return WybierzKomplet(wykazy, komplet);
    });
    TDialogiTowarow::UstawEdytujKodySubsysTowaru(
        [](TDmQORTowar& towar) { TFmQORKodySubsys::PokazFm(towar); });
    // The set's components are saved only on OK; an error of the save reaches the card, which shows it.
    TDialogiTowarow::UstawEdytujZestawGastro([](TDmQORTowar& towar, bool edycja) {
        TQORListaSkladnikowWzorcaGastro lista(towar.PodajWykazy());
        lista.WczytajDlaTowaru(towar.PodajId());
        if (PokazEdytorZestawuGastro(lista, edycja) != 1)
            return false;
        lista.Zapisz();
        // The editor wrote the set's options: the goods record reads them again, so the card it shows opens
        // or locks the fixed set price at once.
        towar.OdswiezStalaCeneZestawu();
        return true;
    });
    TWydrukEtykiet::UstawOkno(&WybierzParametryWydrukuEtykiet);
    // The label's currencies are the currency list's rows, in its order.
    TWydrukEtykiet::UstawWaluty([](TDmQORWDWykazy* wykazy) {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaWalut>(nullptr, wykazy);
        lista->Wczytaj();
        std::vector<TWalutaEtykiety> waluty;
        for (lista->Query->First(); !lista->Query->GetEof(); lista->Query->Next())
            waluty.push_back({lista->PodajId(), lista->PodajNazwa()});
        return waluty;
    });
    TUslugiKartyTowaru::Biezace().Zapis = std::make_shared<TZapisKartyZWzorcami>();
    // The card's checks before saving, on the goods sets and the gastronomy set's components.
    TZapisKartyTowaru::UstawCzyIstniejeKomplet(&CzyKompletIstnieje);
    TZapisKartyTowaru::UstawCzySkladnikiZestawuBezCKU(
        [](TDmQORTowar& towar) { return CzyTowarSkladnikaBezCKU(towar.PodajWykazy(), towar.PodajId()); });
}
