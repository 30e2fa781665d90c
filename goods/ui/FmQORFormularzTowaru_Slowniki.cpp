// Buttons of the goods card that place the goods in the dictionaries or give it an identifying value:
// assortment and its margins, new category and unit, default CKU code, producer, article, set, and which
// goods types a new goods may take.
#include "goods/ui/FmQORFormularzTowaru.h"
#include "goods/ui/FmQORFormularzTowaru_Pomoc.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORListaArtykulow.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "goods/ui/PanelParametrow.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QAbstractButton>
#include <QComboBox>

using namespace Qt::StringLiterals;

namespace FmQORFormularzTowaru_Slowniki_detail
{

// Yes and No, exclamation icon, No the default.
constexpr int OstrzezenieNieDomyslne = 48 + 4 + 256;


// Cuts leading white space alone: "  AB " gives "AB ", and a text of nothing but spaces runs i up
// to the size and comes back empty. SbKompletClick needs the start cleared before it takes 40
// characters, or blanks would use them up.
QString ObetnijZLewej(const QString& tekst)
{
    qsizetype i = 0;
    while (i < tekst.size() && tekst.at(i).isSpace())
        ++i;
    return tekst.mid(i);
}


} // namespace FmQORFormularzTowaru_Slowniki_detail

using namespace FmQORFormularzTowaru_Slowniki_detail;

// Passes the named controls to DostosujKontrolke in the order given. A name for which K returns
// null is skipped, so a caller may list controls without testing them first.
void TFmQORFormularzTowaru::PokazKontrolki(std::initializer_list<const char*> nazwy)
{
    for (const char* nazwa : nazwy)
        if (QWidget* w = K(nazwa))
            DostosujKontrolke(w);
}

// --- assortment and margins ---

bool TFmQORFormularzTowaru::CzyMoznaBracMarzeZAsortymentu() const
{
    return !CzyCentralaZarzadzaTowarami && !PodajTowar().CzyBlokadaCenSp() && Reguly().CzyMoznaZmieniacCeneDet() &&
           CzyMoznaZmieniacPole(23);
}

// For a new goods the margins button is a switch whose state counts; for a saved one it is a plain
// command. SbAsortMarzaClick tells the two apart by this answer.
bool TFmQORFormularzTowaru::CzyPrzelacznikMarzZAsortymentu() const
{
    return CzyMoznaBracMarzeZAsortymentu() && PodajTowar().CzyNowy();
}

void TFmQORFormularzTowaru::SbAsortMarzaClick()
{
    auto* sb = K<QAbstractButton>("SbAsortMarza");
    KartaTowaru::UstawTag(sb, 0);
    if (!CzyMoznaBracMarzeZAsortymentu())
        return;
    TDmQORTowar& towar = PodajTowar();
    // With the margins allowed, a saved goods passes the first test whatever the button's state, a
    // new one only while it is checked. A negative assortment id means none is chosen: nothing is
    // taken over then, though EdAsortyment is still refreshed below. SbAsortymentClick also comes
    // through here for a new goods, so picking an assortment brings its margins in at once when
    // the switch is on.
    if ((!CzyPrzelacznikMarzZAsortymentu() || sb->isChecked()) && towar.PodajAsId() >= 0) {
        towar.UstawWgAsortymentu();
        if (!AkceptacjaWszystkich)
            PokazKontrolki({"MEdMarza", "MEdHurtRabat", "MEdNocNarzut", "MEdCenaDet", "MEdCenaDet2", "MEdCenaHurt",
                            "MEdCenaHurt2", "MEdCenaNoc", "MEdCenaNoc2", "MEdMarzaEfektywna",
                            "MEdHurtRabatEfektywny", "MEdNocNarzutEfektywny"});
    }
    if (!AkceptacjaWszystkich)
        PokazKontrolki({"EdAsortyment"});
}

// The button's Tag is 0 from the start and turns 1 only once the new id has been stored, so a
// missing right, a cancelled list or an unconfirmed warning leaves the old assortment and a Tag of
// 0. The record changes first, then the controls that depend on it.
void TFmQORFormularzTowaru::SbAsortymentClick()
{
    QWidget* sb = K("SbAsortyment");
    KartaTowaru::UstawTag(sb, 0);
    if (!CzyMoznaZmieniacPole(28) || !Reguly().CzyMoznaZmieniacAsortyment() || CzyBlokadaCentrali(3))
        return;
    PokazKontrolke(K("EdAsortyment"));
    TDmQORTowar& towar = PodajTowar();
    // Made on the first click and kept for the next ones. Both handlers hold the record by
    // reference, so it must outlive the list's last call to them; the tests inside are needed
    // because the record's own callbacks may be unset.
    if (!ListaAsortymentow) {
        ListaAsortymentow = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, towar.PodajWykazy());
        // A new assortment made in the list is the goods record's to name and to learn.
        ListaAsortymentow->PrzedNowymAsortymentem = [&towar](TDmQORAsortyment& a) {
            if (towar.PrzedNowymAsortymentem)
                towar.PrzedNowymAsortymentem(towar, a);
        };
        ListaAsortymentow->PoDodaniuAsortymentu = [&towar](TDmQORAsortyment& a) {
            if (towar.PoNowymAsortymencie)
                towar.PoNowymAsortymencie(towar, a);
        };
    }
    ListaAsortymentow->SzukanyId = towar.PodajAsId();
    int id = -1;
    if (!ListaAsortymentow->WybierzElement(nullptr, &id) || id < 0)
        return;
    // A new goods is not asked, nor a saved one whose change was already confirmed on this card.
    // The set holds both the new and the old id, so rules tied to either assortment count. The
    // first rule check is skipped when points are online. If both flags come out true, two
    // questions follow, points first, and an answer other than Tak ends the change.
    if (!towar.CzyNowy() && !CzyPotwierdzonoZmianeAsortymentu) {
        TMacSetOfIntegers asortymenty;
        asortymenty.Add(id);
        asortymenty.Add(towar.PodajAsId());
        TRegulyLojalnosciowe& reguly = *TUslugiKartyTowaru::Biezace().Reguly;
        TDmQORWDWykazy* wykazy = towar.PodajWykazy();
        const bool punkty = !reguly.CzyPunktyOnline(wykazy) && reguly.CzyRegulyDlaAsortymentow(wykazy, asortymenty, true);
        const bool inne = reguly.CzyRegulyDlaAsortymentow(wykazy, asortymenty, false);
        if (punkty) {
            const QString tekst =
                Tekst("str_00055", "Zmiana przypisania towaru do wskazanego asortymentu może spowodować błędne "
                                   "naliczenie punktów po ") +
                Tekst("str_00056", "operacjach serwisowych wycofania i ponownego naliczenia punktów.") + u"\n"_s +
                Tekst("str_00057", "Zaleca się usunięcie towaru i utworzenie nowego lub wykonanie inicjacji "
                                   "punktów, aby ponowne naliczanie ") +
                Tekst("str_00058", "nie naliczyło błędnie punktów.") +
                Tekst("str_00059", "\n\nKontynuować zmianę asortymentu?");
            if (TxTools::MsgBox(tekst, Tekst("YesTxToolsMsgBoxstrc_str", "Ostrzeżenie"), OstrzezenieNieDomyslne) != KartaTowaru::Tak)
                return;
            CzyPotwierdzonoZmianeAsortymentu = true;
        }
        if (inne) {
            const QString tekst =
                Tekst("TFmQORFoSbAsortystr_00004",
                      "Zmiana asortymentu towaru może spowodować błędne działanie systemu lojalnościowego Fidrex.") +
                Tekst("TFmQORFoSbAsortystr_00005", "Reguły lojalnościowe posiadają przypisania do asortymentów "
                                                   "przez co może się zmienić ich działanie ") +
                Tekst("TFmQORFoSbAsortystr_00006", "dla tego towaru.") +
                Tekst("TFmQORFoSbAsortystr_00007", "\n\nKontynuować zmianę asortymentu?");
            if (TxTools::MsgBox(tekst, Tekst("YesTxToolsMsgBoxstrc_str_00002", "Ostrzeżenie"),
                                OstrzezenieNieDomyslne) != KartaTowaru::Tak)
                return;
            CzyPotwierdzonoZmianeAsortymentu = true;
        }
    }
    towar.UstawAsId(id);
    PokazKontrolki({"EdAsortyment"});
    KartaTowaru::UstawTag(sb, 1);
    WypelnijListeKategorii();
    PokazKontrolki({"CbKategoria"});
    DostosujKontrolke(PgCtrl);
    if (PanelParametrow != nullptr)
        DostosujKontrolke(PanelParametrow);
    if (towar.CzyNowy())
        SbAsortMarzaClick();
}

void TFmQORFormularzTowaru::SbNowaKategoriaClick()
{
    KartaTowaru::UstawTag(K("SbNowaKategoria"), 0);
    TDmQORTowar& towar = PodajTowar();
    if (!CzyMoznaZmieniacTowar() || !(KartaTowaru::Prawo(towar, 7) || KartaTowaru::Prawo(towar, 135)))
        return;
    QWidget* cb = K("CbKategoria");
    PokazKontrolke(cb);
    if (!towar.DodajNowaKategorie(cb->isEnabled()))
        return;
    WypelnijListeKategorii();
    DostosujKontrolke(cb);
    DostosujKontrolke(PgCtrl);
    if (PanelParametrow != nullptr)
        DostosujKontrolke(PanelParametrow);
}

void TFmQORFormularzTowaru::SbNowaJMClick()
{
    KartaTowaru::UstawTag(K("SbNowaJM"), 0);
    TDmQORTowar& towar = PodajTowar();
    if (!CzyMoznaZmieniacTowar() || !KartaTowaru::Prawo(towar, 1) || CzyCentralaZarzadzaTowarami)
        return;
    QWidget* cb = K("CbJM");
    PokazKontrolke(cb);
    if (!towar.DodajNowaJednostke())
        return;
    WypelnijListeJednostek();
    DostosujKontrolke(cb);
    // The excise blocks carry a conversion caption that starts from one unit of the goods, so all
    // of FSkladniki is gone through after a new unit, not just the unit's combo box.
    for (int nr = 0; nr < FSkladniki.size(); ++nr)
        DostosujSkladnikAkcyzy(nr);
}

// --- CKU, producer, article, set ---

void TFmQORFormularzTowaru::SbCKUClick()
{
    TDmQORTowar& towar = PodajTowar();
    // A code already present is not replaced: the default one is given while the field is empty or
    // holds spaces alone.
    if (!CzyMoznaZmieniacTowar() || !towar.PodajCKU().trimmed().isEmpty())
        return;
    PokazKontrolke(K("EdCKU"));
    KartaTowaru::UstawTag(K("SbCKU"), 0);
    towar.UstawCKU(towar.ZnajdzWolnyKodCKU());
    PokazKontrolki({"EdCKU"});
}

void TFmQORFormularzTowaru::SbProducentClick()
{
    PokazKontrolke(K("EdProducent"));
    KartaTowaru::UstawTag(K("SbProducent"), 0);
    TDmQORTowar& towar = PodajTowar();
    TDmQORWDWykazy* wykazy = towar.PodajWykazy();
    if (!ListaKontrahentow) {
        ListaKontrahentow = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, wykazy);
        ListaKontrahentow->UstawRodzajListy(5);
    }
    if (!Producent)
        Producent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, wykazy);
    // Where the list opens: at the goods' own producer, else at the one last loaded into
    // Producent, else at -1. With producer 12 on the goods it is 12; after 7 was picked and then
    // removed from the goods it is 7, since Producent still holds that record.
    ListaKontrahentow->SzukanyId = towar.PodajProducenta() >= 0 ? towar.PodajProducenta()
                                   : !Producent->CzyNowy()     ? Producent->PodajId()
                                                               : -1;
    // The producer is loaded before the goods gets its id, so a failed load leaves the goods'
    // producer unchanged; the field is then refreshed and the exception passed on. Choosing "Bez
    // producenta", or a negative id, stores -1.
    try {
        bool bez = false;
        int id = -1;
        if (ListaKontrahentow->WybierzElementLubWszystkie(&bez, Tekst("ifFProduceWybierzJzaden", "Bez producenta"),
                                                          nullptr, &id)) {
            if (bez || id < 0) {
                towar.UstawProducenta(-1);
            } else {
                Producent->Wczytaj(id);
                towar.UstawProducenta(Producent->PodajId());
            }
        }
    } catch (...) {
        PokazKontrolki({"EdProducent"});
        throw;
    }
    PokazKontrolki({"EdProducent"});
}

void TFmQORFormularzTowaru::SbKasujProducentaClick()
{
    KartaTowaru::UstawTag(K("SbKasujProducenta"), 0);
    PokazKontrolke(K("EdProducent"));
    TDmQORTowar& towar = PodajTowar();
    if (towar.PodajProducenta() >= 0) {
        // Whichever of the two producer buttons is pressed first makes the shared list, so list
        // type 5 has to be set here just as in SbProducentClick.
        if (!ListaKontrahentow) {
            ListaKontrahentow = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, towar.PodajWykazy());
            ListaKontrahentow->UstawRodzajListy(5);
        }
        ListaKontrahentow->SzukanyId = towar.PodajProducenta();
    }
    towar.UstawProducenta(-1);
    PokazKontrolki({"EdProducent"});
}

void TFmQORFormularzTowaru::SbArtykulClick()
{
    TDmQORTowar& towar = PodajTowar();
    if (!CzyArtykuly || !CzyMoznaZmieniacTowar() || CzyBlokadaCentrali(3))
        return;
    PokazKontrolke(K("EdNazwa"));
    bool wybrano = false;
    bool bez = false;
    int id = -1;
    {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaArtykulow>(nullptr, false, towar.PodajWykazy());
        lista->SzukanyId = towar.PodajArtId();
        wybrano = lista->WybierzElementLubWszystkie(&bez, Tekst("okArtykulyWybierzJzaden", "Bez wyboru"), nullptr, &id);
    }
    // A choice has three outcomes: "Bez wyboru" stores -1, an id from 0 up is stored as it is, and
    // a negative id without "Bez wyboru" leaves at once. A cancelled list falls through to the
    // layout of the name row with the article unchanged.
    if (wybrano) {
        if (bez)
            towar.UstawArtId(-1);
        else if (id < 0)
            return;
        else
            towar.UstawArtId(id);
    }
    UlozWierszNazwy();
}

void TFmQORFormularzTowaru::SbPokazArtykulClick()
{
    TDmQORTowar& towar = PodajTowar();
    if (!CzyArtykuly || towar.PodajArtId() < 0)
        return;
    PokazKontrolke(K("EdNazwa"));
    const bool zapisany = !towar.CzyNowy();
    TMacSetOfIntegers przed;
    TMacSetOfIntegers po;
    bool zapisano = false;
    {
        auto artykul = TDmQORWDBase::Utworz<TDmQORArtykul>(nullptr, towar.PodajWykazy());
        artykul->Wczytaj(towar.PodajArtId());
        if (zapisany)
            artykul->OtworzListeTowarow(&przed);
        zapisano = artykul->Edytuj();
        if (zapisano && zapisany)
            artykul->OtworzListeTowarow(&po);
    }
    // The article's window may have taken this goods off the article, and the open card must then
    // drop the article id too. Being listed before and missing after is the proof; a goods that
    // was not on the list before the edit keeps its id.
    if (zapisano && zapisany && przed.Contains(towar.PodajId()) && !po.Contains(towar.PodajId()))
        towar.UstawArtId(-1);
    UlozWierszNazwy();
}

void TFmQORFormularzTowaru::SbKompletClick()
{
    QWidget* sb = K("SbKomplet");
    KartaTowaru::UstawTag(sb, 0);
    const int n = NrOpisuKompletu;
    // Descriptions 1 to 4 are checked as fields 10 to 13, so n = 3 asks for field 12. As n is
    // copied once, the same description is checked, handed to the dialog and written.
    if (!CzyMoznaZmieniacTowar() || n < 1 || n > 4 || !CzyMoznaZmieniacPole(9 + n))
        return;
    TDmQORTowar& towar = PodajTowar();
    QString komplet;
    if (!TUslugiKartyTowaru::Biezace().Dialogi->WybierzKomplet(towar.PodajWykazy(),
                                                             ObetnijZLewej(towar.PodajOpis(n)).left(40), komplet))
        return;
    QWidget* ed = K(QStringLiteral("EdOpis%1").arg(n).toLatin1().constData());
    if (PodajAktywnaKontrolke() != ed)
        PokazKontrolke(ed);
    towar.UstawOpis(n, komplet);
    DostosujKontrolke(ed);
    KartaTowaru::UstawTag(sb, 1);
}

void TFmQORFormularzTowaru::CbTypTowaruIsItemGrayed(int pozycja, bool& wyszarzona)
{
    // Positions follow the ten items of CbTypTowaru, 0 to 9: position 1, the press, asks the NWPR
    // rule and the other nine the NWTW rule. For a saved goods, or a position outside the range,
    // wyszarzona stays as the caller set it.
    TDmQORTowar& towar = PodajTowar();
    if (!towar.CzyNowy() || pozycja < 0 || pozycja > 9)
        return;
    const QString blokady = towar.PodajSpecjalneBlokadyWSklepie();
    if (pozycja == 1)
        wyszarzona = !CzyWolnoBezZnacznikaNWPR(towar.PodajWykazy(), blokady);
    else
        wyszarzona = !CzyWolnoBezZnacznikaNWTW(towar.PodajWykazy(), blokady);
}
