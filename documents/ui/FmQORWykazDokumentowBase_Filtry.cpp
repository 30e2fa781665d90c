/*
 * Runs the filter strip of the document list window: it shows the state of each filter, takes the
 * user's choice and reacts to the filter keys. The state lives in the list object returned by
 * PodajListeDokumentow, and the controls mirror it. DostosujKontrolke copies that state into one
 * control at a time; AkceptujKontrolke writes a changed combo box back and reloads through
 * Odswiez; ObsluzEnter and ObsluzPrzycisk open pickers or click clear buttons. Ids below 0 mean
 * that nothing is chosen, so combo boxes that open with an "all" item are offset by one from the
 * underlying positions.
 */
#include "config/DmQORWDWykazy.h"
#include "config/FormyPlatnosci.h"
#include "contractors/DmQORKontrahent.h"
#include "documents/DmQORListaDokumentowBase.h"
#include "documents/WyborKas.h"
#include "documents/ui/FmQORWykazDokumentowBase.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <array>
#include <exception>
#include <initializer_list>
#include <tuple>
#include <type_traits>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{

// Labels, field and picker button of one filter are passed together, so the filter greys out as a
// whole. Each pointer is dereferenced unchecked, so the controls must already exist.
void Wlacz(std::initializer_list<QWidget*> kontrolki, bool wlaczone)
{
    for (QWidget* k : kontrolki)
        k->setEnabled(wlaczone);
}

// A caption set at run time may be longer than the design one: shown whole, it pushes its control right,
// which keeps its right edge.
void Podpisz(QLabel* etykieta, QWidget* kontrolka, const QString& tekst)
{
    etykieta->setText(tekst);
    // The label has to take its new size before its right edge is read below; with the old
    // geometry a longer caption would run under the control.
    etykieta->adjustSize();
    // QRect::right() is x + width - 1, hence the + 1 here and below. At a scale of 1, a label
    // ending at pixel 130 puts the control at 134; a control that spanned 100 to 300 becomes 166
    // wide. Taking the larger value means the control only ever moves right: a later, shorter
    // caption does not bring it back.
    const int lewa =
        std::max(kontrolka->x(), etykieta->geometry().right() + 1 + TQORBazaDanych::SkalujOdleglosc(4));
    kontrolka->setGeometry(lewa, kontrolka->y(), kontrolka->geometry().right() + 1 - lewa,
                           kontrolka->height());
}

// A fixed drop-down list's item for a value of 0 to `ostatni`; anything else shows the item `inne`.
int Pozycja(int wartosc, int ostatni, int inne)
{
    // With `ostatni` 1 and `inne` 2, the value 1 gives item 1, while -1 and 7 both give item 2.
    return wartosc >= 0 && wartosc <= ostatni ? wartosc : inne;
}

} // namespace

// Reads the number after the first '=' of an option line: "Open=3" gives 3. A line with no '=', or
// with something other than an integer after it, gives -1, the same result as an explicit "=-1".
int TFmQORWykazDokumentowBase::WartoscLinii(const QString& linia)
{
    bool liczba = false;
    const int wartosc = linia.section(u'=', 1).trimmed().toInt(&liczba);
    return liczba ? wartosc : -1;
}

// Finds an option by the exact, case-sensitive text before its '='. When names repeat, the first
// line decides; an unknown name gives -1.
int TFmQORWykazDokumentowBase::WartoscOpcji(const QStringList& linie, const QString& nazwa)
{
    for (const QString& linia : linie)
        if (linia.section(u'=', 0, 0) == nazwa)
            return WartoscLinii(linia);
    return -1;
}

// Fetches the "name=value" lines of filter B or filter A, and its heading when the caller passes a
// pointer for it. The number that the list returns alongside is dropped here; callers read the
// current value through the list's own getters.
QStringList TFmQORWykazDokumentowBase::LinieOpcji(bool filtrB, QString* naglowek)
{
    TDmQORListaDokumentowBase& lista = PodajListeDokumentow();
    QString podpis;
    QStringList linie;
    int numer = 0;
    if (filtrB)
        lista.GetFiltrB(podpis, &linie, numer);
    else
        lista.GetFiltrA(podpis, &linie, numer);
    if (naglowek)
        *naglowek = podpis;
    return linie;
}

// Text for a filter that admits several values: none chosen reads as "all", a single one shows its
// own description, and three show as "<wybrano 3>" in the default wording. The closing bracket is
// added here because the translated text holds only the part before the number. `opisJednego`
// matters only when `ile` is 1, so callers leave it empty otherwise.
QString TFmQORWykazDokumentowBase::OpisWyboru(int ile, const QString& opisJednego)
{
    if (ile == 0)
        return TekstOkna(u"Wszystkie"_s, "<wszystkie>");
    if (ile == 1)
        return opisJednego;
    return TekstOkna(u"Wybrano"_s, "<wybrano ") + QString::number(ile) + u'>';
}

// Gives the name of the filter's contractor or goods item through a record object kept by the
// form. The object is created on first use and read again only when the id changes, so repeated
// refreshes of the same control cost no further read.
template <class TRekord>
QString TFmQORWykazDokumentowBase::NazwaFiltru(TDmQORWDBase::TModul<TRekord>& rekord, int id)
{
    // An empty filter returns before the record is created or touched, so a name read earlier
    // stays available if the same id comes back.
    if (id < 0)
        return {};
    if (!rekord)
        rekord = TDmQORWDBase::Utworz<TRekord>(nullptr, PodajWykazy());
    // A record that reports itself as new holds nothing read yet, so its id is not compared.
    if (!rekord->CzyNowy() && rekord->PodajId() == id) {
        // The goods class names its getter differently from the other record type; `if constexpr`
        // keeps the call that does not exist from being compiled.
        if constexpr (std::is_same_v<TRekord, TDmQORTowar>)
            return rekord->PodajNazwe();
        else
            return rekord->PodajNazwa();
    }
    try {
        rekord->Wczytaj(id);
    } catch (const std::exception&) {
        // A filter on a contractor or goods item that cannot be read still shows that it filters.
        return u"???"_s;
    }
    if constexpr (std::is_same_v<TRekord, TDmQORTowar>)
        return rekord->PodajNazwe();
    else
        return rekord->PodajNazwa();
}

// Writes the chosen combo item into the list's filter field and reloads when the value differs.
// Each branch also checks that its filter is available, so a control of an unavailable filter
// changes nothing. The base class is called in every case.
void TFmQORWykazDokumentowBase::AkceptujKontrolke(QWidget* kontrolka)
{
    TDmQORListaDokumentowBase& lista = PodajListeDokumentow();
    auto* cb = qobject_cast<QComboBox*>(kontrolka);
    // Leaving a list unchanged must not reload it.
    auto zmien = [&](int& pole, int nowa, int biezaca) {
        // This `return` leaves only the lambda, so the base class still receives the control at
        // the end of the method. An unchanged choice just sends the user back to the grid.
        if (nowa == biezaca) {
            PokazKontrolke(GrDane);
            return;
        }
        // The field must be set before the reload, which is what makes the new filter take effect.
        pole = nowa;
        Odswiez(true);
    };
    auto opcja = [&](bool filtrB) {
        // The lines are fetched again and must come in the order in which PokazOpcje added them,
        // since the combo index is used to pick the line. With "Open=0" and "Closed=3", index 1
        // gives 3; an index past the end gives -1.
        const QStringList linie = LinieOpcji(filtrB);
        const int indeks = std::max(cb->currentIndex(), 0);
        return indeks < linie.size() ? WartoscOpcji(linie, linie.at(indeks).section(u'=', 0, 0)) : -1;
    };
    // Controls that are not combo boxes get -1 and match none of the branches below.
    const int indeks = cb ? cb->currentIndex() : -1;
    if (kontrolka == CbFiltrMagazyn && !CzySklepowe() && lista.CzyFiltrMagazynu()) {
        // Item 0 is "all", so item 3 stands for warehouse position 2. Item 0 or an index outside
        // the warehouse list leaves `nowa` at -1, which removes the filter.
        const int pozycja = indeks - 1;
        int nowa = -1;
        if (pozycja >= 0 && pozycja < ListaMagazynow->PodajIlosc()) {
            // The id is read from the current row of the warehouse list, so the row has to be set
            // first.
            ListaMagazynow->UstawPozycje(pozycja);
            nowa = ListaMagazynow->PodajId();
        }
        zmien(lista.MagazynFiltra, nowa, lista.PodajMagazynFiltra());
    } else if (kontrolka == CbFiltrAktywne && lista.ZmianaFiltraAktywnych) {
        // Here the neutral value is 2, not 0: no selection or an unexpected index falls back to
        // it. DostosujKontrolke uses the same fallback when showing the value.
        zmien(lista.FiltrAktywnych, indeks == 0 || indeks == 1 ? indeks : 2, lista.FiltrAktywnych);
    } else if (kontrolka == CbFiltrFakturowanie && lista.CzyFiltrFakturowania()) {
        zmien(lista.FiltrFakturowania, indeks == 1 || indeks == 2 ? indeks : 0,
              lista.PodajFiltrFakturowania());
    } else if (kontrolka == CbFiltrBlokadyDok && CzyFiltrBlokad()) {
        zmien(lista.FiltrBlokad, indeks >= 1 && indeks <= 3 ? indeks : 0, lista.FiltrBlokad);
    } else if (kontrolka == CbFiltrFormaPlat && CzyFiltrFormyPlatnosci()) {
        // Shifted by one for the "all" item: item 0 gives -1, item 1 the first payment form. A
        // missing selection gives -2, which is brought back to -1 below, as is an index past the
        // last form.
        const int forma = indeks - 1;
        zmien(lista.FormaPlatnosciFiltra,
              forma < -1 || forma >= PodajFormyPlatnosci().PodajLiczbe() ? -1 : forma,
              lista.PodajFormePlatnosciFiltra());
    } else if (kontrolka == CbFiltrOpcja && CzyFiltrOpcji()) {
        zmien(lista.WartoscFiltraB, opcja(true), lista.PodajWartoscFiltraB());
    } else if (kontrolka == CbFiltrDrugaOpcja && CzyFiltrDrugiejOpcji()) {
        zmien(lista.WartoscFiltraA, opcja(false), lista.PodajWartoscFiltraA());
    }
    TFmQORWykazZwykly::AkceptujKontrolke(kontrolka);
}

// Enter in one of these read-only edits works as a click on its picker button, because the value
// cannot be typed.
void TFmQORWykazDokumentowBase::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    const std::array<std::pair<QWidget*, QToolButton*>, 6> wybory{{{EdFiltrKontrahent, SbFiltrKontrahent},
                                                                   {EdFiltrKasa, SbFiltrKasa},
                                                                   {EdOkres, SbOkres},
                                                                   {EdOkresDod, SbOkresDod},
                                                                   {EdOkresPom, SbOkresPom},
                                                                   {EdFiltrTowar, SbFiltrTowar}}};
    for (const auto& [pole, przycisk] : wybory)
        if (kontrolka == pole) {
            // Cleared so that Enter does not also move on to the next control. The flag is handed
            // by reference to the base class afterwards, which sees it already cleared.
            przejdzDalej = false;
            KliknijPrzycisk(przycisk);
        }
    TFmQORWykazZwykly::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

// Refills an option combo from the list's lines and selects the one whose number equals the
// current filter value. AkceptujKontrolke later maps the index back to a line, so one item must be
// added per line, in the same order.
void TFmQORWykazDokumentowBase::PokazOpcje(QComboBox* lista, QLabel* etykieta, bool filtrB)
{
    TDmQORListaDokumentowBase& l = PodajListeDokumentow();
    QString naglowek;
    const QStringList linie = LinieOpcji(filtrB, &naglowek);
    // The caption goes first because it may narrow the combo, and the width decides below which
    // items need a hint.
    Podpisz(etykieta, lista, naglowek);
    const int wartosc = filtrB ? l.PodajWartoscFiltraB() : l.PodajWartoscFiltraA();
    lista->clear();
    // Stays at -1 when no line carries the current value, which leaves the combo without a
    // selection.
    int wybrana = -1;
    for (const QString& linia : linie) {
        const QString nazwa = linia.section(u'=', 0, 0);
        lista->addItem(nazwa);
        // The status list is narrower than some of its items: those show whole as a hint.
        if (lista == CbFiltrOpcja && lista->fontMetrics().horizontalAdvance(nazwa) > lista->width())
            lista->setItemData(lista->count() - 1, nazwa, Qt::ToolTipRole);
        if (WartoscLinii(linia) == wartosc)
            wybrana = lista->count() - 1;
    }
    lista->setCurrentIndex(wybrana);
}

// Brings one control in line with the list: enables it with its labels and buttons, then fills in
// text or selection. It is called per control, so a branch touches only the controls of its own
// filter. A filter that the form does not offer matches no branch and goes straight to the base
// class.
void TFmQORWykazDokumentowBase::DostosujKontrolke(QWidget* kontrolka)
{
    TDmQORListaDokumentowBase& lista = PodajListeDokumentow();
    // Tab passes the filters by: their keys reach them, and the edits are set only through their pickers.
    const std::initializer_list<QLineEdit*> pola{EdFiltrSklepy, EdFiltrKontrahent, EdOkres,
                                                 EdFiltrKasa,   EdOkresDod,        EdOkresPom,
                                                 EdFiltrTowar,  EdStatusSkladniki, EdFiltrKontoBank};
    const std::initializer_list<QComboBox*> listy{CbFiltrMagazyn,    CbFiltrAktywne,      CbFiltrFormaPlat,
                                                  CbFiltrBlokadyDok, CbFiltrFakturowanie, CbFiltrDrugaOpcja,
                                                  CbFiltrOpcja};
    for (QLineEdit* pole : pola)
        if (kontrolka == pole) {
            pole->setReadOnly(true);
            pole->setFocusPolicy(Qt::ClickFocus);
        }
    for (QComboBox* cb : listy)
        if (kontrolka == cb)
            cb->setFocusPolicy(Qt::ClickFocus);

    if (kontrolka == CbFiltrMagazyn && !CzySklepowe()) {
        Wlacz({LblFiltrMagazyn1, LblFiltrMagazyn2, CbFiltrMagazyn}, lista.CzyFiltrMagazynu());
        // The combo must be filled before an item can be selected. A warehouse found at position 2
        // selects item 3, because item 0 is "all"; an id that is not in the list also shows as
        // item 0.
        WypelnijMagazyny();
        const int id = lista.PodajMagazynFiltra();
        CbFiltrMagazyn->setCurrentIndex(
            id >= 0 && ListaMagazynow->ZnajdzElement(id, -1) ? ListaMagazynow->PodajPozycje() + 1 : 0);
    } else if (kontrolka == EdFiltrSklepy && CzySklepowe()) {
        Wlacz({LblFiltrSklepy1, LblFiltrSklepy2, EdFiltrSklepy, SbFiltrSklepy}, true);
        TMacSetOfIntegers& sklepy = lista.PodajSklepyFiltra();
        // The clear button follows the selection, not just the availability of the filter, so it
        // is disabled when there is nothing to clear.
        SbKasujSklepy->setEnabled(sklepy.GetCount() > 0);
        QString opis;
        // The description is fetched only for a single shop, since OpisWyboru ignores it for any
        // other count.
        if (sklepy.GetCount() == 1)
            PodajOpisSklepu(lista, opis, sklepy.GetValues(0));
        EdFiltrSklepy->setText(OpisWyboru(sklepy.GetCount(), opis));
    } else if (kontrolka == CbFiltrAktywne) {
        Wlacz({LblFiltrAktywne1, LblFiltrAktywne2, CbFiltrAktywne}, lista.ZmianaFiltraAktywnych);
        CbFiltrAktywne->setCurrentIndex(Pozycja(lista.FiltrAktywnych, 1, 2));
    } else if (kontrolka == CbFiltrFakturowanie) {
        Wlacz({LblFiltrZafakt1, LblFiltrZafakt2, CbFiltrFakturowanie}, lista.CzyFiltrFakturowania());
        CbFiltrFakturowanie->setCurrentIndex(Pozycja(lista.PodajFiltrFakturowania(), 2, 0));
    } else if (kontrolka == CbFiltrBlokadyDok) {
        Wlacz({LblFiltrBlokadyDok1, LblFiltrBlokadyDok2, CbFiltrBlokadyDok}, CzyFiltrBlokad());
        CbFiltrBlokadyDok->setCurrentIndex(Pozycja(lista.FiltrBlokad, 3, 0));
    } else if (kontrolka == EdFiltrKontrahent) {
        const bool jest = lista.CzyFiltrKontrahenta();
        const int id = lista.PodajKontrahentaFiltra();
        Wlacz({LblFiltrKontrahent1, LblFiltrKontrahent2, EdFiltrKontrahent, SbFiltrKontrahent}, jest);
        SbKasujKontrahenta->setEnabled(jest && id >= 0);
        EdFiltrKontrahent->setText(NazwaFiltru(Kontrahent, id));
    } else if (int rodzaj = 1; kontrolka == EdFiltrKasa && CzyFiltrKasy(rodzaj)) {
        // The filter may be visible but fixed: then the labels, edit and buttons are disabled
        // while the device's description still shows.
        const bool aktywny = lista.ZmianaFiltraKasy;
        const int id = lista.PodajKaseFiltra();
        Wlacz({LblFiltrKasa1, LblFiltrKasa2, EdFiltrKasa, SbFiltrKasa}, aktywny);
        SbKasujKase->setEnabled(aktywny && id >= 0);
        // OpisKasy caches the description of the device whose id is in KasaOpisu, so it is looked
        // up only when the filter moves to another device. Both must change together, or the edit
        // would show the wrong device.
        if (id >= 0 && id != KasaOpisu) {
            OpisKasy = WyborKas::PodajOpisKasy(PodajWykazy(), id);
            KasaOpisu = id;
        }
        EdFiltrKasa->setText(id < 0 ? QString() : OpisKasy);
    } else if (kontrolka == CbFiltrFormaPlat && CzyFiltrFormyPlatnosci()) {
        // The payment form combo shares its labels with the device filter. CzyFiltrFormyPlatnosci
        // returns false wherever there is a device filter, so the two never compete for them.
        Wlacz({LblFiltrKasa1, LblFiltrKasa2, CbFiltrFormaPlat}, true);
        CbFiltrFormaPlat->clear();
        CbFiltrFormaPlat->addItem(TekstOkna(u"Wszystkie"_s, "<wszystkie>"));
        TQORFormyPlatnosci& formy = PodajFormyPlatnosci();
        for (int i = 0; i < formy.PodajLiczbe(); ++i)
            CbFiltrFormaPlat->addItem(formy.PodajNazwe(i));
        // The filter value -1 becomes item 0, "all", and form 0 becomes item 1. A value beyond the
        // list of forms also falls back to item 0.
        const int pozycja = lista.PodajFormePlatnosciFiltra() + 1;
        CbFiltrFormaPlat->setCurrentIndex(pozycja > 0 && pozycja < CbFiltrFormaPlat->count() ? pozycja : 0);
    } else if (kontrolka == EdOkres) {
        QString etykieta, tekst;
        ZakresDaty.PodajOpis(etykieta, tekst, true, false, CzyZakresPlatnosci());
        LblOkres2->setText(etykieta);
        EdOkres->setText(tekst);
    } else if ((kontrolka == EdOkresDod && CzyJestDataDod()) ||
               (kontrolka == EdOkresPom && CzyJestDataPom())) {
        // One branch serves both additional date ranges; `dod` picks the labels, edit, button and
        // range of the one being shown.
        const bool dod = kontrolka == EdOkresDod;
        Wlacz(dod ? std::initializer_list<QWidget*>{LblOkresDod1, LblOkresDod2, EdOkresDod, SbOkresDod}
                  : std::initializer_list<QWidget*>{LblOkresPom1, LblOkresPom2, EdOkresPom, SbOkresPom},
              true);
        QString dataDod, dataPom, etykieta, tekst;
        // The caption comes from the list's date columns, so the filter is named like the column
        // it works on. An empty caption keeps the label's design text.
        lista.WidoczneKolumnyDat(false, dataDod, dataPom);
        if (const QString& podpis = dod ? dataDod : dataPom; !podpis.isEmpty())
            Podpisz(dod ? LblOkresDod2 : LblOkresPom2, dod ? EdOkresDod : EdOkresPom, podpis);
        (dod ? ZakresDatyDod : ZakresDatyPom).PodajOpis(etykieta, tekst, true, false, false);
        (dod ? EdOkresDod : EdOkresPom)->setText(tekst);
    } else if (kontrolka == EdFiltrTowar && CzyFiltrTowaru()) {
        const bool jest = lista.CzyFiltrTowaru();
        const int id = lista.PodajTowarFiltra();
        Wlacz({LblTowar, LblTowar2, EdFiltrTowar}, jest);
        SbFiltrTowar->setVisible(jest);
        SbKasujTowar->setEnabled(jest && id >= 0);
        EdFiltrTowar->setText(NazwaFiltru(Towar, id));
    } else if (kontrolka == CbFiltrOpcja && CzyFiltrOpcji()) {
        Wlacz({LblOpcja, LblOpcja2, CbFiltrOpcja}, true);
        PokazOpcje(CbFiltrOpcja, LblOpcja2, true);
    } else if (kontrolka == CbFiltrDrugaOpcja && CzyFiltrDrugiejOpcji()) {
        Wlacz({LblDrugaOpcja, LblDrugaOpcja2, CbFiltrDrugaOpcja}, true);
        PokazOpcje(CbFiltrDrugaOpcja, LblDrugaOpcja2, false);
    } else if (kontrolka == EdStatusSkladniki && CzyFiltrSkladnikow()) {
        // The check-list uses the same labels as the option combo. CzyFiltrOpcji excludes this
        // case, so only one of the two sets the heading.
        Wlacz({LblOpcja, LblOpcja2, EdStatusSkladniki, SbStatusSkladniki}, true);
        QString naglowek;
        const QStringList linie = LinieOpcji(true, &naglowek);
        Podpisz(LblOpcja2, EdStatusSkladniki, naglowek);
        // No part ticked and all parts ticked both read as "all"; two of five show as "2 z 5" in
        // the default wording.
        const int ile = lista.PodajStatusyFiltraB().GetCount();
        EdStatusSkladniki->setText(ile > 0 && ile != linie.size()
                                       ? QString::number(ile) + TekstOkna(u"Z"_s, " z ") +
                                             QString::number(linie.size())
                                       : TekstOkna(u"Wszystkie"_s, "<wszystkie>"));
    } else if (kontrolka == EdFiltrKontoBank && CzyFiltrKontaBankowego()) {
        Wlacz({LblKontoBank, LblKontoBank2, EdFiltrKontoBank, SbFiltrKontoBank}, true);
        TMacSetOfIntegers& konta = lista.PodajKontaBankoweFiltra();
        SbKasujKontaBank->setEnabled(konta.GetCount() > 0);
        QString opis;
        if (konta.GetCount() == 1)
            GetOpisKonta(opis, konta.GetValues(0));
        EdFiltrKontoBank->setText(OpisWyboru(konta.GetCount(), opis));
    }
    TFmQORWykazZwykly::DostosujKontrolke(kontrolka);
}

// Sets the state of the bar buttons for the current filters and focus. It depends on the focused
// control, so its result holds only until the focus moves.
void TFmQORWykazDokumentowBase::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TDmQORListaDokumentowBase& lista = PodajListeDokumentow();
    auto ustaw = [bar](const QString& nazwa, bool wlaczony) {
        if (TMStatusButton* b = bar->FindButton(nazwa)) {
            // The filter buttons stay hidden even when enabled: the user sees the filter controls,
            // while the buttons answer to their keys through ObsluzPrzycisk. A name that the bar
            // does not have is skipped.
            b->SetVisible(false);
            b->SetEnabled(wlaczony);
        }
    };
    ustaw(u"FiltrMagazyn"_s, CzySklepowe() || lista.CzyFiltrMagazynu());
    ustaw(u"FiltrAktywne"_s, lista.ZmianaFiltraAktywnych);
    ustaw(u"FiltrBlokDok"_s, CzyFiltrBlokad());
    ustaw(u"FiltrKontrahent"_s, lista.CzyFiltrKontrahenta());
    ustaw(u"FiltrKasa"_s, lista.CzyFiltrKasy() || CzyFiltrFormyPlatnosci());
    ustaw(u"FiltrTowar"_s, lista.CzyFiltrTowaru());
    ustaw(u"FiltrDostPlatnik"_s, false);
    ustaw(u"FiltrOdbPlatnik"_s, false);

    // Del clears the filter whose edit has the focus, and is the list's own Del everywhere else.
    const std::array<std::pair<QLineEdit*, QToolButton*>, 5> kasowane{
        {{EdFiltrSklepy, SbKasujSklepy},
         {EdFiltrKontrahent, SbKasujKontrahenta},
         {EdFiltrKasa, SbKasujKase},
         {EdFiltrTowar, SbKasujTowar},
         {EdFiltrKontoBank, SbKasujKontaBank}}};
    const QWidget* fokus = PodajAktywnaKontrolke();
    bool naFiltrze = false;
    for (const auto& [pole, przycisk] : kasowane) {
        const bool tu = fokus == pole;
        naFiltrze = naFiltrze || tu;
        // The small clear button shows the key only while its own edit has the focus, which tells
        // the user what Del would remove.
        przycisk->setText(tu ? u"Del"_s : QString());
    }
    const QKeySequence del(u"Del"_s);
    // Del and Kasuj trade the shortcut so that only one of them holds the key at a time. With the
    // focus in a filter edit, Kasuj gets the real shortcut and Del keeps just the caption text;
    // elsewhere it is the other way round.
    if (TMStatusButton* b = bar->FindButton(u"Del"_s)) {
        b->SetShortCut(naFiltrze ? QKeySequence() : del);
        b->SetShortCutText(naFiltrze ? u"Del"_s : QString());
    }
    if (TMStatusButton* b = bar->FindButton(u"Kasuj"_s)) {
        b->SetShortCut(naFiltrze ? del : QKeySequence());
        b->SetShortCutText(naFiltrze ? QString() : u"Del"_s);
    }

    TFmQORWykazZwykly::ModyfikujPrzyciski(bar);

    // Set after the base class has gone through the bar, so that the user's right has the last
    // word on this button.
    if (TMStatusButton* b = bar->FindButton(u"Kolumny"_s))
        b->SetVisible(CzyMoznaKonfigurowacKolumny());
}

bool TFmQORWykazDokumentowBase::CzyMoznaKonfigurowacKolumny()
{
    // Column setup is granted per user: the right is looked up by number in the database's
    // permission set.
    return PodajWykazy()->PodajBazeDanych()->GetUprawnienia().Contains(152);
}

// Returns true when the button was acted on and false when it is refused in the current state. A
// name recognised here is never passed on to the base class, even when refused; other buttons go
// there at the end.
bool TFmQORWykazDokumentowBase::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                               bool akcjaDozwolona)
{
    TDmQORListaDokumentowBase& lista = PodajListeDokumentow();
    const QWidget* fokus = PodajAktywnaKontrolke();
    // Most filter keys work only from the grid. The contractor, goods and device keys also work
    // elsewhere, because doFiltru treats a second press in the edit itself differently.
    const bool siatka = fokus == GrDane;
    auto rozwin = [this](QComboBox* cb) {
        PokazKontrolke(cb);
        cb->showPopup();
    };
    // A filter edit with a value is focused first; from the edit itself, or with no value, the picker opens.
    auto doFiltru = [&](QLineEdit* pole, QToolButton* wybor, bool wybrano) {
        // With a contractor set, the first press from the grid focuses the edit, where Del can
        // clear it, and the second opens the picker. With none set, the first press opens the
        // picker at once.
        if (fokus != pole && wybrano)
            PokazKontrolke(pole);
        else
            KliknijPrzycisk(wybor);
    };
    if (przycisk->HasName(u"FiltrMagazyn"_s)) {
        if (!siatka)
            return false;
        if (CzySklepowe()) {
            doFiltru(EdFiltrSklepy, SbFiltrSklepy, lista.PodajSklepyFiltra().GetCount() > 0);
            return true;
        }
        if (!lista.CzyFiltrMagazynu())
            return false;
        rozwin(CbFiltrMagazyn);
        return true;
    }
    if (przycisk->HasName(u"FiltrKontaBank"_s)) {
        if (!siatka)
            return false;
        doFiltru(EdFiltrKontoBank, SbFiltrKontoBank, lista.PodajKontaBankoweFiltra().GetCount() > 0);
        return true;
    }
    // The table is rebuilt at each call, so the availability flags are those of the moment the key
    // was pressed.
    const std::array<std::tuple<const char*, QComboBox*, bool>, 4> listy{
        {{"FiltrAktywne", CbFiltrAktywne, lista.ZmianaFiltraAktywnych},
         {"FiltrFakturowane", CbFiltrFakturowanie, lista.CzyFiltrFakturowania()},
         {"FiltrBlokDok", CbFiltrBlokadyDok, CzyFiltrBlokad()},
         {"FiltrDrugaOpcja", CbFiltrDrugaOpcja, CzyFiltrDrugiejOpcji()}}};
    for (const auto& [nazwa, cb, jest] : listy)
        if (przycisk->HasName(QString::fromLatin1(nazwa))) {
            if (!siatka || !jest)
                return false;
            rozwin(cb);
            return true;
        }
    if (przycisk->HasName(u"FiltrKontrahent"_s)) {
        if (!lista.CzyFiltrKontrahenta())
            return false;
        doFiltru(EdFiltrKontrahent, SbFiltrKontrahent, lista.PodajKontrahentaFiltra() >= 0);
        return true;
    }
    if (przycisk->HasName(u"FiltrTowar"_s)) {
        if (!lista.CzyFiltrTowaru())
            return false;
        doFiltru(EdFiltrTowar, SbFiltrTowar, lista.PodajTowarFiltra() >= 0);
        return true;
    }
    if (przycisk->HasName(u"FiltrKasa"_s)) {
        // One button serves two filters: the device filter takes precedence, and the payment form
        // combo is opened only when the device filter is not available.
        if (lista.CzyFiltrKasy()) {
            doFiltru(EdFiltrKasa, SbFiltrKasa, lista.PodajKaseFiltra() >= 0);
            return true;
        }
        if (!CzyFiltrFormyPlatnosci() || !siatka)
            return false;
        rozwin(CbFiltrFormaPlat);
        return true;
    }
    const std::array<std::pair<const char*, QToolButton*>, 3> okresy{
        {{"FiltrOkres", SbOkres}, {"FiltrOkresDod", SbOkresDod}, {"FiltrOkresPom", SbOkresPom}}};
    for (const auto& [nazwa, sb] : okresy)
        if (przycisk->HasName(QString::fromLatin1(nazwa))) {
            if (!siatka)
                return false;
            KliknijPrzycisk(sb);
            return true;
        }
    if (przycisk->HasName(u"FiltrOpcja"_s)) {
        // The same key opens the drop-down list or, for a filter that admits several values, the
        // check-list of parts.
        if (CzyFiltrOpcji()) {
            if (!siatka)
                return false;
            rozwin(CbFiltrOpcja);
            return true;
        }
        if (!CzyFiltrSkladnikow() || !siatka)
            return false;
        KliknijPrzycisk(SbStatusSkladniki);
        return true;
    }
    // Clears the filter whose edit has the focus by clicking its clear button, so key and mouse
    // take the same path. With the focus elsewhere, or with an empty filter, nothing is done and
    // false is returned.
    if (przycisk->HasName(u"Kasuj"_s)) {
        const std::array<std::tuple<QLineEdit*, QToolButton*, bool>, 5> kasowane{
            {{EdFiltrSklepy, SbKasujSklepy, CzySklepowe() && lista.PodajSklepyFiltra().GetCount() > 0},
             {EdFiltrKontrahent, SbKasujKontrahenta,
              lista.CzyFiltrKontrahenta() && lista.PodajKontrahentaFiltra() >= 0},
             {EdFiltrKasa, SbKasujKase, lista.CzyFiltrKasy() && lista.PodajKaseFiltra() >= 0},
             {EdFiltrTowar, SbKasujTowar, lista.CzyFiltrTowaru() && lista.PodajTowarFiltra() >= 0},
             {EdFiltrKontoBank, SbKasujKontaBank,
              CzyFiltrKontaBankowego() && lista.PodajKontaBankoweFiltra().GetCount() > 0}}};
        for (const auto& [pole, sb, wybrano] : kasowane)
            if (fokus == pole && wybrano) {
                KliknijPrzycisk(sb);
                return true;
            }
        return false;
    }
    return TFmQORWykazZwykly::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}
