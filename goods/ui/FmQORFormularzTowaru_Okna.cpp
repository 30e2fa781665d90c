// Handlers of the goods card that open a window of another subsystem about the goods, or switch what the
// card shows: delivery history, price schedule, price view, picture, set and recipe templates, gastronomy
// service, component warehouse.
#include "goods/ui/FmQORFormularzTowaru.h"
#include "goods/ui/FmQORFormularzTowaru_Pomoc.h"

#include "config/DmQORWDWykazy.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORMagazyn.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QAbstractButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace FmQORFormularzTowaru_Okna_detail
{

// Yes and No with the exclamation icon.
constexpr int OstrzezenieTakNie = 48 + 4;




} // namespace FmQORFormularzTowaru_Okna_detail

using namespace FmQORFormularzTowaru_Okna_detail;

bool TFmQORFormularzTowaru::FormCloseQuery()
{
    // Saving a new goods from inside the card (to edit its templates) must not close it.
    if (CzyZostanPoZapisie) {
        // The close is refused, but whether the card was about to close with result 1 is kept for
        // ZapiszNowyIZostan, which takes it as the sign that the save went through.
        CzyZatrzymanoZamkniecie = PodajWynikModalny() == 1;
        return false;
    }
    return TFmQORFormularzElementu::FormCloseQuery();
}

bool TFmQORFormularzTowaru::ZapiszNowyIZostan()
{
    // The three flags must be set before the click, because FormCloseQuery reads
    // CzyZostanPoZapisie while the click is being handled. CzyZatrzymanoZamkniecie is cleared so
    // that a result left from an earlier save is not taken for this one.
    PytajOZapis = false;
    CzyZostanPoZapisie = true;
    CzyZatrzymanoZamkniecie = false;
    try {
        StatBar->ButtonByName(u"OK"_s).DoClick();
    } catch (...) {
        // An exception from the save must not leave the flags set, or the card would refuse to
        // close from then on. They are restored and the exception goes on to the caller.
        PytajOZapis = true;
        CzyZostanPoZapisie = false;
        throw;
    }
    PytajOZapis = true;
    CzyZostanPoZapisie = false;
    // The save counts as done in two cases: the close was stopped with result 1, or the modal
    // result is 1 without FormCloseQuery having noted it.
    const bool zapisano = CzyZatrzymanoZamkniecie || PodajWynikModalny() == 1;
    if (!zapisano)
        return false;
    // The modal result is put back to 0 so that the card stays open. The record is then read again
    // under its id and the controls are refreshed from it.
    UstawWynikModalny(0);
    TDmQORTowar& towar = PodajTowar();
    if (towar.PodajId() > 0) {
        towar.Wczytaj(towar.PodajId());
        DostosujWszystkieKontrolki();
    }
    return true;
}

// --- delivery history, price schedule ---

void TFmQORFormularzTowaru::SbDostawyClick()
{
    KartaTowaru::UstawTag(K("SbDostawy"), 0);
    KartaTowaru::UstawTag(K("SbMrvDostawy"), 0);
    TDmQORTowar& towar = PodajTowar();
    const int typ = towar.PodajTypTowaru();
    // These are the conditions under which PokazUkladZakladek enables the two delivery buttons: a
    // stored goods of type 0 or 1, with rights 13 and 26.
    if (towar.CzyNowy() || (typ != 0 && typ != 1) || !KartaTowaru::Prawo(towar, 13) || !KartaTowaru::Prawo(towar, 26))
        return;
    TDmQORWDWykazy* wykazy = towar.PodajWykazy();
    const int raporty = KartaTowaru::Parametr(wykazy, 449);
    // With program number 5 and parameter 449 equal to 1 or 2, the report by shops takes the place
    // of the delivery history. The return stands outside the inner test, so without a registered
    // report function nothing opens.
    if (towar.PodajBazeDanych()->NumerProgramu() == 5 && (raporty == 1 || raporty == 2)) {
        if (TUslugiKartyTowaru::Biezace().PokazRaportTowaruWgSklepow)
            TUslugiKartyTowaru::Biezace().PokazRaportTowaruWgSklepow(towar.PodajId(), 0);
        return;
    }
    TUslugiKartyTowaru::Biezace().OknaPomocnicze->PokazHistorieDostaw(towar, KartaTowaru::Parametr(wykazy, 603) == 1);
}

void TFmQORFormularzTowaru::SbHZCClick()
{
    KartaTowaru::UstawTag(K("SbHZC"), 0);
    KartaTowaru::UstawTag(K("SbMrvHZC"), 0);
    TDmQORTowar& towar = PodajTowar();
    if (towar.CzyNowy())
        return;
    TUslugiKartyTowaru::Biezace().OknaPomocnicze->PokazHarmonogramZmianCen(towar.PodajWykazy(), towar.PodajId());
}

// --- which prices the card shows ---

void TFmQORFormularzTowaru::SbKtoreCenyClick()
{
    QWidget* ceny = K("TsCeny");
    // The click is ignored while CzyUstawiaPrzyciskiCen is set, and also when there are no
    // promotional prices or the price tab is hidden or not the current one.
    if (!CzyCenyPromocyjne || CzyUstawiaPrzyciskiCen || !PgCtrl->isTabVisible(PgCtrl->indexOf(ceny)) ||
        PgCtrl->currentWidget() != ceny)
        return;
    if (K<QAbstractButton>("SbCenyPromocyjne")->isChecked())
        CzyPokazCenyPromocyjne = true;
    else if (K<QAbstractButton>("SbCenyZwykle")->isChecked())
        CzyPokazCenyPromocyjne = false;
    PokazKtoreCeny(true);
}

void TFmQORFormularzTowaru::LblCenaEw1Click()
{
    if (!CzyCenaZakPromocyjna || !KartaTowaru::Prawo(PodajTowar(), 13))
        return;
    CzyPokazCeneZakPromocyjna = !CzyPokazCeneZakPromocyjna;
    PokazKtoreCeny(true);
}

// --- picture ---

void TFmQORFormularzTowaru::SbZdjecieClick()
{
    TDmQORTowar& towar = PodajTowar();
    QString plik = towar.PodajZdjecie();
    const bool wybor = CzyMoznaZmieniacTowar() && CzyMoznaZmieniacPole(19);
    // The window opens in both cases, since the call stands before the test of wybor. Without the
    // right to change the picture, the path that comes back is not written to the goods.
    if (!TUslugiKartyTowaru::Biezace().OknaPomocnicze->PokazZdjecie(towar.PodajWykazy(), 0, plik, wybor) || !wybor)
        return;
    towar.UstawZdjecie(plik);
    UstawIkone();
}

// --- gastronomy set and recipe templates ---

void TFmQORFormularzTowaru::SbWzorzecZestawuClick()
{
    TDmQORTowar& towar = PodajTowar();
    if (towar.CzyNowy()) {
        if (TxTools::MsgBox(Tekst("ifmrYesTxToolsMsgBox", "Przed edycją wzorca należy zapisać towar.\n"
                                                          "Wykonać zapis towaru i wejść do edycji wzorca?"),
                            Tekst("ifmrYesTxToolsMsgBox_00001", "Uwaga"), OstrzezenieTakNie) == KartaTowaru::Tak)
            ZapiszNowyIZostan();
        // The record is tested again instead of the result of ZapiszNowyIZostan, so a refused
        // question and a failed save end in the same place: a goods that is still new gets no
        // template.
        if (towar.CzyNowy())
            return;
    }
    const bool edycja = CzyMoznaZmieniacTowar() && CzyMoznaZmieniacPole(31);
    // A set's retail price can be typed or not depending on CzyStalaCenaZestawu, so its editor is
    // shown again after the template was edited.
    if (TUslugiKartyTowaru::Biezace().Dialogi->EdytujZestawGastro(towar, edycja))
        PokazKontrolki({"MEdCenaDet"});
}

void TFmQORFormularzTowaru::SbWzorzecRecepturyClick()
{
    TDmQORTowar& towar = PodajTowar();
    if (towar.PodajTypTowaru() != 0 || towar.PodajSledzPartii() != 6)
        return;
    if (towar.CzyNowy()) {
        if (TxTools::MsgBox(Tekst("ifmrYesTxToolsMsgBox_00002",
                                  "Wzorzec receptury można stworzyć tylko dla zapisanego towaru.\n"
                                  "Wykonać zapis towaru i wejść do edycji wzorca?"),
                            Tekst("ifmrYesTxToolsMsgBox_00003", "Uwaga"), OstrzezenieTakNie) != KartaTowaru::Tak)
            return;
        ZapiszNowyIZostan();
        if (towar.CzyNowy())
            return;
    }
    TDialogiTowarow& dialogi = *TUslugiKartyTowaru::Biezace().Dialogi;
    TDmQORWDWykazy* wykazy = towar.PodajWykazy();
    int wzorzec = -1;
    dialogi.PobierzWzorceTowaru(wykazy, towar.PodajId(), wzorzec);
    dialogi.EdytujWzorzecReceptury(wykazy, towar.PodajId(), wzorzec);
    // The templates are counted a second time because the editing may have changed their number.
    // More than one gives a notice, and one or more marks the recipe template as chosen.
    const int liczba = dialogi.PobierzWzorceTowaru(wykazy, towar.PodajId(), wzorzec);
    if (liczba > 1)
        TxTools::MsgBox(Tekst("TxToolsMsgBox_00008", "Uwaga: dla towaru zdefiniowano więcej niż jeden wzorzec receptury."),
                        Tekst("TxToolsMsgBox_00009", "Wzorzec receptury"), 0);
    if (liczba >= 1)
        CzyWybranoWzorzecReceptury = true;
}

void TFmQORFormularzTowaru::MEdGastroSerwisButtonClick(bool wGore)
{
    if (!CzyMoznaZmieniacPole(15) || !CzyMoznaZmieniacTowar())
        return;
    TDmQORTowar& towar = PodajTowar();
    const int serwis = towar.PodajSerwisGastro();
    // The service value stays within 0 to 100: from 99 a step up gives 100, and a further step up
    // changes nothing.
    if (wGore && serwis < 100)
        towar.UstawSerwisGastro(serwis + 1);
    else if (!wGore && serwis > 0)
        towar.UstawSerwisGastro(serwis - 1);
    PokazKontrolki({"MEdGastroSerwis"});
}

// --- component warehouse ---

void TFmQORFormularzTowaru::SbMagazynSkladnikaClick()
{
    KartaTowaru::UstawTag(K("SbMagazynSkladnika"), 0);
    QWidget* ed = K("EdMagazynSkladnika");
    PokazKontrolke(ed);
    TDmQORTowar& towar = PodajTowar();
    if (!ListaMagazynow)
        ListaMagazynow = TDmQORWDBase::Utworz<TDmQORListaMagazynow>(nullptr, false, towar.PodajWykazy());
    const int biezacy = towar.PodajMagazynSkladnikaProdukcji();
    // The chooser starts on the linked warehouse, else on the one last read into Magazyn, else on
    // none. With no link and Magazyn holding id 7, it starts on 7.
    ListaMagazynow->SzukanyId = biezacy >= 0 ? biezacy : Magazyn->CzyNowy() ? -1 : Magazyn->PodajId();
    bool bez = false;
    int id = -1;
    if (!ListaMagazynow->WybierzElementLubWszystkie(
            &bez, Tekst("yifFMagazynWybierzJzaden_00001", "Brak powiązania magazynu składnika"), nullptr, &id))
        return;
    // Choosing the entry for no link stores -1, the value the card reads as no component
    // warehouse. A cancelled choice has already returned above and keeps the old link.
    if (bez || id < 0) {
        towar.UstawMagazynSkladnikaProdukcji(-1);
    } else {
        // The warehouse is read before its id is stored, so an id that fails to load with an
        // exception does not reach the goods. The field's show routine can then take the name from
        // Magazyn without another read.
        Magazyn->Wczytaj(id);
        towar.UstawMagazynSkladnikaProdukcji(Magazyn->PodajId());
    }
    DostosujKontrolke(ed);
    UstawStanKontrolek();
}

void TFmQORFormularzTowaru::SbKasujMagazynSkladnikaClick()
{
    KartaTowaru::UstawTag(K("SbKasujMagazynSkladnika"), 0);
    TDmQORTowar& towar = PodajTowar();
    if (towar.PodajMagazynSkladnikaProdukcji() < 0 || !CzyMoznaZmieniacTowar())
        return;
    towar.UstawMagazynSkladnikaProdukcji(-1);
    QWidget* ed = K("EdMagazynSkladnika");
    DostosujKontrolke(ed);
    PokazKontrolke(ed);
}
