// Every action that a user's right decides, in the window that offers it, opened as the program opens it
// after its own start-up registration: on for a user who holds every right, off for one who lacks the right
// (each right of the row taken away together), and a press of its key then does nothing.

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORBank.h"
#include "contractors/DmQORKontoBankowe.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORKraj.h"
#include "contractors/DmQORKthParam.h"
#include "contractors/DmQORListaBankow.h"
#include "contractors/DmQORListaKontBankowych.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/DmQORListaKrajow.h"
#include "contractors/DmQORListaTypowOsob.h"
#include "contractors/DmQORListaWalut.h"
#include "contractors/DmQORTypOsoby.h"
#include "contractors/DmQORWaluta.h"
#include "contractors/TowaryKontrahenta.h"
#include "contractors/ui/RejestryPubliczneOkna.h"
#include "customers/DmQORKontoLoj.h"
#include "customers/DmQORListaKontLoj.h"
#include "customers/DmQORListaZgod.h"
#include "customers/DmQORZgoda.h"
#include "devices/DmQORFormaPlatnosciKASIX.h"
#include "devices/DmQORKasa.h"
#include "devices/DmQORListaFormPlatnosciKASIX.h"
#include "devices/DmQORListaKas.h"
#include "documents/DmQORListaDokumentow.h"
#include "documents/QORListaPrtMag.h"
#include "exchange/SterownikEdiStd.h"
#include "framework/DmQORElement.h"
#include "framework/DmQORListaElementow.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "framework/ui/FmQORWykazElementow.h"
#include "goods/AkcjeGrupoweTowarow.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORDefinicjaKodu.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/DmQORJednostka.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORKodWazony.h"
#include "goods/DmQORListaArtykulow.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaGrupAkcyzowych.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORMagazyn.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORTowar.h"
#include "goods/DmQORWzorzec.h"
#include "goods/QORAsTreeNode.h"
#include "goods/ui/FmQORDrzewkoAsortymentow.h"
#include "goods/ui/FmQORKodySubsys.h"
#include "goods/ui/FmQORWykazAsortymentowZDrzewkiem.h"
#include "goods/ui/FmQORWykazKompletow.h"
#include "goods/ui/FmQORWykazTowarowDostawcy.h"
#include "goods/ui/MenuAkcjiGrupowych.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/QORWykLadWTle_HarmWpisy.h"
#include "lists/WyborWzorcaDokumentu.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"
#include "pricing/DmQORListaHarmWpisow.h"
#include "pricing/ui/FmQORWykKontrRabatyIStCenyTowarow.h"
#include "tests/app/BazaProgramuTest.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// The rows the windows are opened on, made once per test.
struct TDane {
    // Ids start at -1 and are filled by Wypelnij before a window is opened. The window table
    // refers to these fields by pointer to member, such as &TDane::Bank, because it is built once
    // while the ids are known only per test.
    int Bank = -1, Kraj = -1, Waluta = -1, Konto = -1, Kasa = -1, FormaKasix = -1, KodWazony = -1;
    int Jednostka = -1, Magazyn = -1, Kategoria = -1, Parametr = -1, Asortyment = -1, PodAsortyment = -1;
    int Zgoda = -1, TypOsoby = -1, KthParam = -1, KontoLoj = -1, Kontrahent = -1, Towar = -1, Artykul = -1;
    int HarmWpis = -1, GrupaAkcyzowa = -1, Wzorzec = -1;
};

// What a window is opened with: the configuration module of a user with the rights of the round.
struct TSrodowisko {
    // Both members are borrowed references. The module belongs to the user kept in Uzytkownicy and
    // the ids belong to the fixture, so an environment must not outlive the test that made it.
    TDmQORWDWykazy& Wykazy;
    const TDane& Dane;
};

using TSprawdz = std::function<void(QWidget& okno)>;

// A window by the name the table gives it: `Pokaz` shows it as the program does and runs the check while it
// is up; `Nacisnij` presses an action's key as a user without the right would, true when nothing happened.
struct TOkno {
    // The call is synchronous: it returns after the check has run, and for a modal window after
    // that window has closed. This is what lets the test's checks capture local variables by
    // reference.
    std::function<void(TSrodowisko& s, const TSprawdz& sprawdz)> Pokaz;
    // Left empty for windows whose actions are status-bar buttons; NacisnijBezPrawa then goes
    // through the dialog's own button handler. The group operations menu has no status bar, so it
    // supplies its own press.
    std::function<bool(QWidget& okno, const QString& akcja)> Nacisnij;
};

// The window the program shows modally, checked inside its modal loop and closed afterwards; a check that
// fails leaves the window to be closed all the same.
void WOknie(const std::function<void()>& otworz, const std::function<void(TFmQORWDDlgBase&)>& sprawdz)
{
    // Set by the timer's handler and read once the opening call is back, so that an opening which
    // returned without showing a window fails the test instead of passing with its check skipped.
    bool pokazane = false;
    // The opening call blocks in the window's modal loop, so the check can't simply follow it. A
    // timer started beforehand fires inside that loop and does the work from there.
    QTimer czekaj;
    czekaj.setInterval(5);
    QObject::connect(&czekaj, &QTimer::timeout, [&] {
        // Early ticks may find no modal widget, one of another class, or one not yet visible. They
        // return and leave the timer running for the next try, 5 ms later.
        auto* okno = dynamic_cast<TFmQORWDDlgBase*>(QApplication::activeModalWidget());
        if (okno == nullptr || !okno->isVisible())
            return;
        // The timer has to stop before the check: processEvents and the check itself run the event
        // loop, and a further tick there would start the same check a second time.
        czekaj.stop();
        pokazane = true;
        // Qt gives a widget the keyboard focus only when its window is the active one, and several
        // actions depend on the focused control. The events are then processed so that the
        // activation is delivered before the check looks at the window.
        QApplication::setActiveWindow(okno);
        QApplication::processEvents();
        sprawdz(*okno);
        // The result is set the window's own way first. If the window is still up, the qualified
        // call runs QDialog::done itself and passes over an override in the window's class, so the
        // modal loop ends either way.
        okno->UstawWynikModalny(2);
        if (okno->isVisible())
            okno->QDialog::done(2);
    });
    czekaj.start();
    otworz();
    EXPECT_TRUE(pokazane) << "the window did not show";
}

// A list window in the mode given, on its first row with the focus on its data.
void WWykazie(TDmQORListaElementow& lista, int tryb, const TSprawdz& sprawdz,
              const std::function<void(TFmQORWykazElementow&)>& ustaw = {})
{
    WOknie(
        [&] {
            // The window is created and owned inside the opening callback, so it lives until
            // ShowModal returns, which covers the whole check. The list is held by the caller and
            // outlives it.
            std::unique_ptr<TOknoWykazu> okno = lista.UtworzOkno(tryb);
            okno->Przygotuj(true);
            okno->ShowModal();
        },
        [&](TFmQORWDDlgBase& okno) {
            // The cast is by reference, so a window that isn't a list window throws std::bad_cast
            // here rather than going on with a null pointer.
            auto& wykaz = dynamic_cast<TFmQORWykazElementow&>(okno);
            wykaz.UstawFokusNaDanych();
            // An empty list has no row to stand on, so its position is left alone. Actions that
            // need a current row can be judged only if Wypelnij has stored a record for the list.
            if (lista.PodajIlosc() > 0)
                lista.UstawPozycje(0);
            // The extra set-up runs after the first row is chosen, so it can move the selection
            // elsewhere, as Drzewko does when it looks for an assortment's row.
            if (ustaw)
                ustaw(wykaz);
            // The control states are worked out again after the focus, the row and the extra
            // set-up are in place. Done earlier, the check would read states that belong to the
            // previous focus or row.
            wykaz.UstawStanKontrolek();
            sprawdz(wykaz);
        });
}

// Builds a list module whichever of two constructor shapes its class has, so that the window table
// can name the class alone. The extra arguments are used by the second shape, as with the 5 given
// for the Kasy window.
template <class T, class... A> TDmQORWDBase::TModul<T> Lista(TDmQORWDWykazy& wykazy, A... argumenty)
{
    // The choice is made at compile time and the branch not taken isn't instantiated, so a list
    // class needs just one of the two constructors. In this first branch the extra arguments are
    // not passed on.
    if constexpr (std::is_constructible_v<T, QObject*, bool, TDmQORWDWykazy*>)
        return TDmQORWDBase::Utworz<T>(nullptr, false, &wykazy);
    else
        return TDmQORWDBase::Utworz<T>(nullptr, &wykazy, argumenty...);
}

// The list's window in browse mode (or the mode given).
template <class T> TOkno Wykaz(int tryb = 0)
{
    // The list is made anew at each showing, for the module of that round's user, so nothing
    // loaded under full rights is carried into the round without them. The mode is captured by
    // value because the table outlives this call.
    return {[tryb](TSrodowisko& s, const TSprawdz& sprawdz) {
                auto lista = Lista<T>(s.Wykazy);
                WWykazie(*lista, tryb, sprawdz);
            },
            {}};
}

// The edit window of a saved record (a new one without an id), as its Edytuj opens it, with the focus on
// the control named when one is.
template <class T> TOkno Formularz(int TDane::*id, const char* fokus = nullptr)
{
    // The control's name is kept as a bare pointer inside a table that lives until the program
    // ends, so it must be a string literal or something equally long-lived.
    return {[id, fokus](TSrodowisko& s, const TSprawdz& sprawdz) {
                auto rekord = TDmQORWDBase::Utworz<T>(nullptr, &s.Wykazy);
                // A null pointer to member asks for a new record: NoweKontoLojalnosciowe uses it
                // to judge OK on an unsaved account, while FormularzKontaLojalnosciowego loads the
                // stored one and depends on other rights.
                if (id != nullptr)
                    rekord->Wczytaj(s.Dane.*id);
                else
                    rekord->Nowy();
                WOknie([&] { rekord->Edytuj(); },
                       [&](TFmQORWDDlgBase& okno) {
                           if (fokus != nullptr) {
                               // The focus decides which right applies. On the goods card, Dodaj
                               // is tied to right 1 while the focus is on CbJM and to rights 7 and
                               // 135 while it is on CbKategoria.
                               auto* k = okno.findChild<QWidget*>(QString::fromLatin1(fokus));
                               // In a lambda this assertion leaves only the lambda: a misspelt
                               // control name records a failure and skips the check, and WOknie
                               // still closes the window.
                               ASSERT_NE(k, nullptr) << fokus;
                               k->setFocus();
                               // The focus change is delivered first and the states worked out
                               // afterwards, so that the buttons reflect the control just entered.
                               QApplication::processEvents();
                               okno.UstawStanKontrolek();
                           }
                           sprawdz(okno);
                       });
            },
            {}};
}

// A background list's window, once its index is loaded, on its first row.
TOkno WykazWTle(const std::function<void(TSrodowisko& s)>& otworz)
{
    // The opening is passed in as a callback because background lists are started in different
    // ways: one builds a list object and shows it, another calls a function that picks a document.
    return {[otworz](TSrodowisko& s, const TSprawdz& sprawdz) {
                WOknie([&] { otworz(s); },
                       [&](TFmQORWDDlgBase& okno) {
                           // The index and the first page come from the list's workers.
                           auto* siatka = okno.findChild<TMTextGrid*>(u"GrTabela"_s);
                           // Without the grid there is nothing to wait for, so the check is
                           // skipped with a failure recorded and WOknie closes the window.
                           ASSERT_NE(siatka, nullptr);
                           QElapsedTimer czas;
                           czas.start();
                           // The loop ends as soon as the grid has a row or after 10 seconds. It
                           // has to keep processing events, up to 20 ms a pass, since the window
                           // can't take in the workers' results while this code holds the thread.
                           // An empty list uses up the full 10 seconds and then goes on.
                           while (siatka->GetRowCount() == 0 && czas.elapsed() < 10000)
                               QApplication::processEvents(QEventLoop::AllEvents, 20);
                           // The first row may appear before the rest of the loading has settled.
                           // The further 300 ms run the event loop too, so late results arrive
                           // before the focus and the row are set.
                           QTest::qWait(300);
                           siatka->setFocus();
                           siatka->SetRow(0);
                           okno.UstawStanKontrolek();
                           sprawdz(okno);
                       });
            },
            {}};
}

// The assortment tree on the row of the assortment named, or on the root.
TOkno Drzewko(int TDane::*id)
{
    // The pointer to member is resolved against the round's data when the window opens. A null one
    // stands for the root, where Ins is tied to right 133; on an assortment Ins is tied to 134
    // instead.
    return {[id](TSrodowisko& s, const TSprawdz& sprawdz) {
                auto lista = Lista<TDmQORListaAsortymentow>(s.Wykazy);
                WWykazie(*lista, 0, sprawdz, [&](TFmQORWykazElementow& okno) {
                    // Opening a branch adds its children below it, and the loop that follows reads
                    // the row count again on each pass, so newly revealed branches are opened as
                    // well. Stored once beforehand, the count would miss the deeper rows.
                    TFmQORDrzewkoAsortymentow& d =
                        *dynamic_cast<TFmQORWykazAsortymentowZDrzewkiem&>(okno).PodajDrzewko();
                    // The root and every branch opened, so that a sub-assortment has its row.
                    for (int i = 0; i < d.PodajLiczbeWierszy(); ++i)
                        if (d.PodajWezel(i)->Rodzaj == TQORAsTreeNode::Korzen ||
                            d.PodajWezel(i)->Rodzaj == TQORAsTreeNode::Galaz)
                            d.GrAsortymentyExpandOrCollapseTreeBranch(i, true);
                    // Row 0 is the root and serves as the default: it stays chosen when no
                    // assortment is asked for, and also when the id isn't found among the rows.
                    int wiersz = 0;
                    for (int i = 0; id != nullptr && i < d.PodajLiczbeWierszy(); ++i)
                        if (d.PodajWezel(i)->Id == s.Dane.*id)
                            wiersz = i;
                    d.UstawBiezacyWiersz(wiersz);
                });
            },
            {}};
}

// The goods list's group operations, offered for one marked goods item.
TOkno MenuAkcjiGrupowych()
{
    TOkno o;
    // The menu is not run modally, so WOknie isn't needed: it is built, checked directly and
    // thrown away. The list is declared before the menu and therefore destroyed after it.
    o.Pokaz = [](TSrodowisko& s, const TSprawdz& sprawdz) {
        auto lista = Lista<TDmQORListaTowarow>(s.Wykazy);
        // One marked item gives the group operations something to work on, so an item that is off
        // can be put down to the rights and not to an empty selection.
        lista->ZaznaczoneTowary.Add(s.Dane.Towar);
        std::unique_ptr<QMenu> menu(UtworzMenuAkcjiGrupowych(*lista, nullptr));
        // The menu's items find their list through the menu's property set below.
        menu->setProperty("lista", QVariant::fromValue(static_cast<void*>(lista.get())));
        sprawdz(*menu);
    };
    o.Nacisnij = [](QWidget& okno, const QString& akcja) {
        // The pointer travels as void*, so it has to be cast back to exactly the type it was
        // stored from. Changing the list's class in Pokaz means changing it here too.
        auto* lista = static_cast<TDmQORListaTowarow*>(okno.property("lista").value<void*>());
        // The item's name is turned into an operation's number by searching the operations'
        // descriptions. The operation is then called on the list directly, past the menu's enabled
        // state, so its own refusal is what gets tried.
        for (int a = 0; a < agLiczbaAkcji; ++a)
            if (QString::fromUtf16(OpisAkcjiGrupowej(a).Nazwa) == akcja)
                lista->AkcjaGrupowaClick(a);
        // This result carries no verdict: NacisnijBezPrawa ignores it and judges by the dialogs
        // and message boxes that came up during the call.
        return true;
    };
    return o;
}

// The table is built on the first call and shared by later tests in the process. It must therefore
// hold no ids, modules or connections of a particular test; its functions take those from the
// environment handed to them.
const std::map<QString, TOkno>& Okna()
{
    static const std::map<QString, TOkno> okna = {
        {u"Banki"_s, Wykaz<TDmQORListaBankow>()},
        {u"Kraje"_s, Wykaz<TDmQORListaKrajow>()},
        {u"Waluty"_s, Wykaz<TDmQORListaWalut>()},
        {u"KontaBankowe"_s, Wykaz<TDmQORListaKontBankowych>()},
        {u"Kasy"_s,
         {[](TSrodowisko& s, const TSprawdz& sprawdz) {
              // Devices of purpose 5 are the ones a list may add.
              auto lista = Lista<TDmQORListaKas>(s.Wykazy, 5);
              WWykazie(*lista, 0, sprawdz);
          },
          {}}},
        {u"FormyPlatnosciKasix"_s, Wykaz<TDmQORListaFormPlatnosciKASIX>()},
        {u"KodyWazone"_s, Wykaz<TDmQORListaKodowWazonych>()},
        {u"Jednostki"_s, Wykaz<TDmQORListaJednostek>()},
        {u"Magazyny"_s, Wykaz<TDmQORListaMagazynow>()},
        {u"GrupyAkcyzowe"_s, Wykaz<TDmQORListaGrupAkcyzowych>()},
        {u"Kategorie"_s, Wykaz<TDmQORListaKategorii>()},
        {u"Parametry"_s, Wykaz<TDmQORListaParametrow>()},
        {u"AsortymentyDoWyboru"_s, Wykaz<TDmQORListaAsortymentow>(3)},
        {u"DrzewkoNaKorzeniu"_s, Drzewko(nullptr)},
        {u"DrzewkoNaAsortymencie"_s, Drzewko(&TDane::Asortyment)},
        {u"DrzewkoNaPodasortymencie"_s, Drzewko(&TDane::PodAsortyment)},
        {u"Zgody"_s, Wykaz<TDmQORListaZgod>()},
        {u"TypyOsob"_s, Wykaz<TDmQORListaTypowOsob>()},
        {u"KontaLojalnosciowe"_s, Wykaz<TDmQORListaKontLoj>()},
        {u"Artykuly"_s, Wykaz<TDmQORListaArtykulow>()},
        {u"HarmonogramyCen"_s, Wykaz<TDmQORListaHarmWpisow>()},
        {u"Kontrahenci"_s, Wykaz<TDmQORListaKontrahentow>()},
        {u"Dokumenty"_s,
         {[](TSrodowisko& s, const TSprawdz& sprawdz) {
              auto lista = Lista<TDmQORListaDokumentow>(s.Wykazy);
              // The document type is set before the window opens, because the window is opened on
              // the list as it then stands. Wypelnij stores a document of type 33, so there is a
              // first row for Drukuj to apply to.
              lista->UstawTypDok(33);
              WWykazie(*lista, 0, sprawdz);
          },
          {}}},
        {u"Towary"_s, Wykaz<TDmQORListaTowarow>()},
        {u"KontrahenciUsunieci"_s,
         {[](TSrodowisko& s, const TSprawdz& sprawdz) {
              auto lista = Lista<TDmQORListaKontrahentow>(s.Wykazy);
              // The filter is set before the window opens on the list. Wypelnij stores one
              // contractor with Aktywny 0 next to the active one, and this entry lets Del be
              // judged separately from the Kontrahenci window.
              lista->FiltrAktywnosci = 1;
              WWykazie(*lista, 0, sprawdz);
          },
          {}}},
        {u"RabatyOdbiorcy"_s,
         {[](TSrodowisko& s, const TSprawdz& sprawdz) {
              // Discounts and fixed prices on chosen goods both kept.
              s.Wykazy.PodajParametr(227)->SetAsInteger(1);
              // Both parameters are set before the window is built. They are set on the round's
              // own module, so the user with full rights and the user without the right see the
              // same settings.
              s.Wykazy.PodajParametr(228)->SetAsInteger(1);
              auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, &s.Wykazy);
              kontrahent->Wczytaj(s.Dane.Kontrahent);
              // The list of producers is passed to the window by reference, so it is kept in a
              // local variable that lives until the modal call returns.
              auto producenci = Lista<TDmQORListaKontrahentow>(s.Wykazy);
              WOknie([&] { PokazRabatyIStaleCeny(&s.Wykazy, *kontrahent, *producenci); },
                     [&](TFmQORWDDlgBase& okno) { sprawdz(okno); });
          },
          {}}},
        {u"TowaryDostawcy"_s,
         {[](TSrodowisko& s, const TSprawdz& sprawdz) {
              WOknie([&] { PokazTowaryDostawcy(&s.Wykazy, s.Dane.Kontrahent); },
                     [&](TFmQORWDDlgBase& okno) {
                         auto& wykaz = dynamic_cast<TFmQORWykazElementow&>(okno);
                         wykaz.UstawFokusNaDanych();
                         // The window builds this list itself, so its rows are reached through the
                         // window. The guard covers a supplier without goods; DodajTowarDostawcy
                         // in Wypelnij gives the test's supplier one.
                         if (wykaz.PodajListe()->PodajIlosc() > 0)
                             wykaz.PodajListe()->UstawPozycje(0);
                         wykaz.UstawStanKontrolek();
                         sprawdz(wykaz);
                     });
          },
          {}}},
        {u"AkcjeGrupowe"_s, MenuAkcjiGrupowych()},
        {u"FormularzBanku"_s, Formularz<TDmQORBank>(&TDane::Bank)},
        {u"FormularzKraju"_s, Formularz<TDmQORKraj>(&TDane::Kraj)},
        {u"FormularzWaluty"_s, Formularz<TDmQORWaluta>(&TDane::Waluta)},
        {u"FormularzKontaBankowego"_s, Formularz<TDmQORKontoBankowe>(&TDane::Konto)},
        {u"FormularzJednostki"_s, Formularz<TDmQORJednostka>(&TDane::Jednostka)},
        {u"FormularzKoduWazonego"_s, Formularz<TDmQORKodWazony>(&TDane::KodWazony)},
        {u"FormularzKategorii"_s, Formularz<TDmQORKategoria>(&TDane::Kategoria)},
        {u"FormularzParametru"_s, Formularz<TDmQORParametr>(&TDane::Parametr)},
        {u"FormularzAsortymentu"_s, Formularz<TDmQORAsortyment>(&TDane::Asortyment)},
        {u"FormularzPodasortymentu"_s, Formularz<TDmQORAsortyment>(&TDane::PodAsortyment)},
        {u"FormularzGrupyAkcyzowej"_s, Formularz<TDmQORGrupaAkcyzowa>(&TDane::GrupaAkcyzowa)},
        {u"FormularzDefinicjiKodu"_s, Formularz<TDmQORDefinicjaKodu>(nullptr)},
        {u"KodySubsysTowaru"_s,
         {[](TSrodowisko& s, const TSprawdz& sprawdz) {
              auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &s.Wykazy);
              towar->Wczytaj(s.Dane.Towar);
              WOknie([&] { TFmQORKodySubsys::PokazFm(*towar); },
                     [&](TFmQORWDDlgBase& okno) { sprawdz(okno); });
          },
          {}}},
        {u"FormularzMagazynu"_s, Formularz<TDmQORMagazyn>(&TDane::Magazyn)},
        {u"FormularzFormyPlatnosciKasix"_s, Formularz<TDmQORFormaPlatnosciKASIX>(&TDane::FormaKasix)},
        {u"FormularzKasy"_s, Formularz<TDmQORKasa>(&TDane::Kasa)},
        {u"FormularzZgody"_s, Formularz<TDmQORZgoda>(&TDane::Zgoda)},
        {u"FormularzTypuOsoby"_s, Formularz<TDmQORTypOsoby>(&TDane::TypOsoby)},
        {u"FormularzParametruKontrahenta"_s, Formularz<TDmQORKthParam>(&TDane::KthParam)},
        {u"FormularzKontaLojalnosciowego"_s, Formularz<TDmQORKontoLoj>(&TDane::KontoLoj)},
        {u"FormularzArtykulu"_s, Formularz<TDmQORArtykul>(&TDane::Artykul)},
        {u"FormularzWzorca"_s, Formularz<TDmQORWzorzec>(&TDane::Wzorzec)},
        {u"KartaTowaru"_s, Formularz<TDmQORTowar>(&TDane::Towar)},
        {u"KartaTowaruNaJednostce"_s, Formularz<TDmQORTowar>(&TDane::Towar, "CbJM")},
        {u"KartaTowaruNaKategorii"_s, Formularz<TDmQORTowar>(&TDane::Towar, "CbKategoria")},
        {u"FormularzWalutyNaKursach"_s, Formularz<TDmQORWaluta>(&TDane::Waluta, "GrKursy")},
        {u"NoweKontoLojalnosciowe"_s, Formularz<TDmQORKontoLoj>(nullptr)},
        {u"HarmonogramCenWTle"_s, WykazWTle([](TSrodowisko& s) {
             auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_HarmWpisy>(&s.Wykazy, 0, -1);
             // The browse mode is set between creating the list and showing it, since the callback
             // has no later chance: the showing call is the one that blocks while the check runs.
             lista->PodajDzialanieOkna().UstawPrzegladanie();
             lista->PokazOkno();
         })},
        {u"DokumentyWTle"_s, WykazWTle([](TSrodowisko& s) { WybierzDokumentZWykazuWTle(&s.Wykazy, 33); })},
        {u"WyborPartii"_s,
         {[](TSrodowisko& s, const TSprawdz& sprawdz) {
              // The list can live on the stack because the selection window is modal: the call
              // that shows it returns only after the check has run and the window has closed.
              TQORListaPrtMag lista(&s.Wykazy, s.Dane.Towar);
              WOknie([&] { lista.PokazWOknieWyboru(-1); },
                     [&](TFmQORWDDlgBase& okno) {
                         // The focus is a help here and not a condition: if the grid isn't found
                         // the check still runs, unlike in Formularz, where a missing control is a
                         // failure.
                         if (auto* siatka = okno.findChild<QWidget*>(u"GrPartie"_s))
                             siatka->setFocus();
                         okno.UstawStanKontrolek();
                         sprawdz(okno);
                     });
          },
          {}}},
        {u"Komplety"_s,
         {[](TSrodowisko& s, const TSprawdz& sprawdz) {
              // Receives the name of the chosen set. WOknie closes the window without a choice
              // being made, so the value isn't looked at afterwards.
              QString nazwa;
              WOknie([&] { WybierzKompletZWykazu(&s.Wykazy, nazwa); },
                     [&](TFmQORWDDlgBase& okno) { sprawdz(okno); });
          },
          {}}},
        {u"KartaKontrahenta"_s, Formularz<TDmQORKontrahent>(&TDane::Kontrahent)},
    };
    return okna;
}

// One (right, action) pair: the window, the action (a status-bar button, or a menu item named "PMI..."),
// and the rights taken away from the user who must not have it. A right that another one can stand in for
// is taken away together with it; rights needed together make a row each.
struct TPara {
    // Must match a key of Okna() exactly; the test looks it up for each row and stops at a name it
    // can't find.
    const char* Okno;
    // The prefix decides how the action is found: "PMI" means a QAction, "Sb" a child widget of
    // that name, and anything else a button of the dialog's status bar.
    const char* Akcja;
    // Order and repeats don't matter, since Bez turns the rights into a set. Rows that name the
    // same rights share one user and one connection.
    std::vector<int> Prawa;
    // Set where the window leaves the button as it was when its rule does not hold (the goods card's Kasuj):
    // only the press is judged.
    bool TylkoNacisniecie = false;
    // Set where the window takes the key and does nothing with it (the recipient's price list): the press
    // only must show nothing.
    bool PrzyjetyBezSkutku = false;
};

// Two rows for one action mean it needs both rights. In AsortymentyDoWyboru, Ins appears with {7,
// 133} and again with {7, 134}: losing 133 together with 7 turns it off, and so does losing 134
// together with 7. Right 7 is in both rows because it can stand in for either. A single row {133,
// 134} would not show that each of them is needed.
const TPara Pary[] = {
    // The plain list windows' column settings, and their own windows' rights.
    {"Banki", "Kolumny", {156}},
    {"Banki", "Ins", {1}},
    {"Banki", "Del", {1}},
    {"Banki", "PMIDodaj", {1}},
    {"Banki", "PMIUsun", {1}},
    {"Kraje", "Kolumny", {156}},
    {"Kraje", "Ins", {1}},
    {"Kraje", "Del", {1}},
    {"Waluty", "Kolumny", {156}},
    {"Waluty", "Ins", {1}},
    {"Waluty", "Del", {1}},
    {"Waluty", "PMIDodaj", {1}},
    {"Waluty", "PMIUsun", {1}},
    {"KontaBankowe", "Kolumny", {156}},
    {"KontaBankowe", "Ins", {1}},
    {"KontaBankowe", "Del", {1}},
    {"Kasy", "Kolumny", {156}},
    {"Kasy", "Ins", {1}},
    {"Kasy", "Del", {1}},
    {"FormyPlatnosciKasix", "Ins", {1}},
    {"FormyPlatnosciKasix", "Del", {1}},
    {"FormyPlatnosciKasix", "PrzesunDol", {1}},
    {"KodyWazone", "Kolumny", {156}},
    {"KodyWazone", "Ins", {1}},
    {"KodyWazone", "Del", {1}},
    {"Jednostki", "Kolumny", {156}},
    {"Jednostki", "Ins", {1}},
    {"Jednostki", "Del", {1}},
    {"Magazyny", "Ins", {1}},
    {"Magazyny", "Del", {1}},
    {"GrupyAkcyzowe", "Ins", {1}},
    {"GrupyAkcyzowe", "Del", {1}},
    {"Kategorie", "Ins", {7, 135}},
    {"Kategorie", "Del", {7, 135}},
    {"Parametry", "Ins", {7, 135}},
    {"Parametry", "Del", {7, 135}},
    {"AsortymentyDoWyboru", "Ins", {7, 133}},
    {"AsortymentyDoWyboru", "Ins", {7, 134}},
    {"AsortymentyDoWyboru", "Del", {7, 133}},
    {"AsortymentyDoWyboru", "Del", {7, 134}},
    {"DrzewkoNaKorzeniu", "Kolumny", {156}},
    {"DrzewkoNaKorzeniu", "Ins", {7, 133}},
    {"DrzewkoNaAsortymencie", "Ins", {7, 134}},
    {"DrzewkoNaAsortymencie", "Del", {7, 133}},
    {"DrzewkoNaAsortymencie", "PrzeniesTen", {7, 133}},
    {"DrzewkoNaPodasortymencie", "Del", {7, 134}},
    {"DrzewkoNaPodasortymencie", "PrzeniesTen", {7, 134}},
    {"Zgody", "Ins", {260}},
    {"Zgody", "Del", {260}},
    {"TypyOsob", "Ins", {260}},
    {"TypyOsob", "Del", {260}},
    {"KontaLojalnosciowe", "Kolumny", {156}},
    {"Artykuly", "Ins", {12}},
    {"Artykuly", "Del", {297}},
    {"HarmonogramyCen", "Kolumny", {156}},
    {"HarmonogramyCen", "Ins", {65}},
    {"HarmonogramyCen", "Klonuj", {65}},
    {"HarmonogramyCen", "Del", {65}},
    {"Kontrahenci", "Kolumny", {155}},
    {"Kontrahenci", "Kolumny", {156}},
    {"Kontrahenci", "Ins", {294, 15}},
    {"Kontrahenci", "Del", {295}},
    {"KontrahenciUsunieci", "Del", {295}},
    {"RabatyOdbiorcy", "DodajTowary", {294}, false, true},
    {"RabatyOdbiorcy", "XLS", {294}, false, true},
    {"Dokumenty", "Kolumny", {152}},
    {"Dokumenty", "Drukuj", {238}},
    {"Towary", "Kolumny", {154}},
    {"Towary", "Ins", {12, 78}},
    {"Towary", "Del", {297}},
    {"Towary", "Magazyn", {26}},
    {"Towary", "ZmienWyslijNaKasy", {296}},
    {"TowaryDostawcy", "Kolumny", {156}},
    {"TowaryDostawcy", "Magazyn", {26}},
    {"TowaryDostawcy", "Ins", {296}},
    {"TowaryDostawcy", "Del", {297}},
    // The goods list's group operations.
    {"AkcjeGrupowe", "PMIAkcjaGrupowaZmianaAsortymentu", {142}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaZmianaKategorii", {296}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaZmianaParametru", {296}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaMarzaRabatNarzut", {296}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaZmianaStawkiVAT", {296}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaZmianaDrukarkiKuchennej", {296}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaUkrycNaKasie", {296}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaWeryfikacjaTowarowZTurnelo", {296}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaKlonowanie", {296}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaKlonowanie", {24}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaDodRabatNaKasach", {296}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaPrzypisanieProducenta", {296}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaZmianaStatusu", {296, 297}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaWysylacNaSklepInternetowy", {284, 269}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaWysylacNaSklepInternetowy", {270}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaAktwynyWSklepieInter", {286, 269}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaAktwynyWSklepieInter", {270}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaPodlegaOO", {296}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaZmianaProfiluPrtMag", {296}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaRodzajStrat", {296}},
    {"AkcjeGrupowe", "PMIAkcjaAktualizacjaDoZamknietejZmianyFiskalnej", {296}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaZmianaKodCNAkcyza", {296}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaZmianaJednoskiMiary", {296}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaZmianaGTU", {296}},
    {"AkcjeGrupowe", "PMIAkcjaGrupowaZmianaMPP", {296}},
    // The menu leaves the sugar fee item as designed: its operation refuses a user without the right.
    {"AkcjeGrupowe", "PMIAkcjaGrupowaOplataCukrowa", {296}, true},
    // Edit windows: saving.
    {"FormularzBanku", "OK", {1}},
    {"FormularzKraju", "OK", {1}},
    {"FormularzWaluty", "OK", {1, 42}},
    {"FormularzKontaBankowego", "OK", {1}},
    {"FormularzJednostki", "OK", {1}},
    {"FormularzKoduWazonego", "OK", {1}},
    {"FormularzKategorii", "OK", {7, 135}},
    {"FormularzParametru", "OK", {7, 135}},
    {"FormularzAsortymentu", "OK", {7, 133}},
    {"FormularzPodasortymentu", "OK", {7, 134}},
    {"FormularzGrupyAkcyzowej", "OK", {1}},
    {"FormularzDefinicjiKodu", "OK", {1}},
    {"FormularzMagazynu", "OK", {1}},
    {"FormularzFormyPlatnosciKasix", "OK", {1}},
    {"FormularzKasy", "OK", {55, 1}},
    {"FormularzZgody", "OK", {260}},
    {"FormularzTypuOsoby", "OK", {260}},
    {"FormularzParametruKontrahenta", "OK", {1}},
    {"FormularzKontaLojalnosciowego", "OK", {294}},
    {"FormularzArtykulu", "OK", {296}},
    {"FormularzWzorca", "OK", {24}},
    // The goods and contractor cards' own buttons.
    {"KartaTowaru", "DodajDoWzorcaDok", {22, 37, 16}},
    {"KartaTowaru", "Partie", {26}},
    {"KartaTowaru", "SbDostawy", {13}},
    {"KartaTowaru", "SbDostawy", {26}},
    {"KartaTowaruNaJednostce", "Dodaj", {1}},
    {"KartaTowaruNaKategorii", "Dodaj", {7, 135}},
    {"FormularzWalutyNaKursach", "KursZak", {42}},
    {"FormularzWalutyNaKursach", "KursSp", {42}},
    {"NoweKontoLojalnosciowe", "OK", {294, 15, 84}},
    {"HarmonogramCenWTle", "Ins", {65}},
    {"HarmonogramCenWTle", "Klonuj", {65}},
    {"HarmonogramCenWTle", "Del", {65}},
    {"HarmonogramCenWTle", "Drukuj", {238}},
    {"DokumentyWTle", "Kolumny", {152}},
    {"DokumentyWTle", "Drukuj", {238}},
    {"Komplety", "Dodaj", {296}},
    {"WyborPartii", "Szczegoly", {229}},
    {"KartaTowaru", "Kasuj", {297}, true},
    {"KartaKontrahenta", "AktualizacjaDanych", {151}},
    {"KodySubsysTowaru", "OK", {296}},
    {"KodySubsysTowaru", "Dodaj", {296}},
};

// Keeps two sorts of connection apart. The main one stores the test data and edits the rights
// table; the windows are opened on separate connections made by Bez, one for each set of missing
// rights.
class PrawaAkcji : public BazaProgramuTest
{
protected:
    void Przygotuj() override
    {
        // Message boxes are answered at once with their default reply, so none can stop the test
        // waiting for a user. Their texts are collected, and NacisnijBezPrawa compares the count
        // before and after a press. The handler is in place before Wypelnij, so messages from
        // saving the data are caught as well.
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int styl) {
            Komunikaty << tytul + u": "_s + tekst;
            return TxTools::DomyslnaOdpowiedz(styl);
        });
        Wypelnij();
    }
    void TearDown() override
    {
        // The users' modules and connections go first, while the base class still has its database
        // up.
        Uzytkownicy.clear();
        // The handler captures this fixture, so it is taken out before the object is gone; left in
        // place, a later message box would write to a destroyed list.
        TxTools::UstawObslugeMsgBox({});
        BazaTest::TearDown();
    }

    // Returns the id the database gave the new row. It suits tables with an automatic key; the
    // Artykul row brings its own key and is inserted with ExecSQL instead.
    int Wstaw(const QString& sql, const QVariantMap& parametry = {})
    {
        Baza().ExecSQL(sql, parametry);
        // Read straight after the insert and on the same connection, because another insert in
        // between would change which id comes back.
        return Baza().PobierzAutoId();
    }
    void Wypelnij()
    {
        // The order of the inserts follows the references between rows: the bank before its
        // account, the warehouse before the device, the contractor before the loyalty account, the
        // assortment before the goods item.
        TDane& d = Dane;
        d.Bank = Wstaw(u"insert into Bank (Nazwa) values ('Bank Próbny')"_s);
        d.Kraj = Wstaw(u"insert into Kraj (Kod, Nazwa) values ('DE', 'Niemcy')"_s);
        d.Waluta = Wstaw(u"insert into Waluta (Kod, Nazwa) values ('USD', 'Dolar')"_s);
        d.Konto = Wstaw(u"insert into KontoBankowe (BankId) values (:B)"_s, {{u"B"_s, d.Bank}});
        d.Magazyn = Wstaw(u"insert into Magazyn (Nazwa) values ('Magazyn próbny')"_s);
        // Rodzaj is 5 to match the purpose with which the Kasy window opens its list, so the
        // window has this device on its first row.
        d.Kasa =
            Wstaw(u"insert into Kasa (MagId, Numer, Nazwa, Rodzaj, Typ) values (:M, 9, 'Licznik', 5, 'LK')"_s,
                  {{u"M"_s, d.Magazyn}});
        d.FormaKasix = Wstaw(u"insert into FormaPlatnKasix7 (Nazwa, Kolejnosc) values ('Bon', 1)"_s);
        // The second payment form gives PrzesunDol somewhere to go: the first has Kolejnosc 1 and
        // this one 2, so the first row can be moved down for a user with the right.
        Wstaw(u"insert into FormaPlatnKasix7 (Nazwa, Kolejnosc) values ('Czek', 2)"_s);
        d.Jednostka = Wstaw(u"insert into JM (Nazwa, Precyzja) values ('kg', 3)"_s);
        d.KodWazony = Wstaw(u"insert into KodWazony (Prefix, Nazwa) values (29, 'Waga')"_s);
        d.GrupaAkcyzowa = Wstaw(u"insert into GrupaAkcyzowa (Kod, Nazwa) values ('A1', 'Alkohol')"_s);
        d.Kategoria = Wstaw(u"insert into Kategoria (Nazwa) values ('Napoje')"_s);
        d.Parametr = Wstaw(u"insert into Parametr (Nazwa) values ('Kolor')"_s);
        d.Asortyment = Wstaw(u"insert into Asort (Nazwa) values ('Spożywcze')"_s);
        // The sub-assortment is made through the record class and not by a plain insert: the
        // parent is set by its id, and Zapisz returns the new id. The parent row must therefore
        // exist already.
        auto pod = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, &Wykazy());
        pod->Nowy();
        pod->UstawNazwe(u"Pieczywo"_s);
        pod->UstawRodzica(d.Asortyment);
        d.PodAsortyment = pod->Zapisz();
        d.Zgoda = Wstaw(u"insert into Zgoda (Nazwa, Wersja) values ('Marketing', '1')"_s);
        d.TypOsoby = Wstaw(u"insert into TypOs (Nazwa) values ('Klient')"_s);
        d.KthParam = Wstaw(u"insert into KthParam (Nazwa) values ('Region')"_s);
        // The one contractor is both supplier and recipient, so the same id opens TowaryDostawcy
        // and RabatyOdbiorcy.
        d.Kontrahent = Wstaw(
            u"insert into Kontrahent (Nazwa, Skrot, Dostawca, Odbiorca) values ('Hurtownia', 'H', 1, 1)"_s);
        Wstaw(u"insert into Kontrahent (Nazwa, Skrot, Aktywny) values ('Dawny', 'D', 0)"_s);
        d.KontoLoj =
            Wstaw(u"insert into KontoLoj (KontrId, Nazwa) values (:K, 'Konto')"_s, {{u"K"_s, d.Kontrahent}});
        d.Towar = Wstaw(
            u"insert into Towar (Kod, Nazwa, Skrot, AsId) values ('5900000000017', 'Mleko', 'Mleko', :A)"_s,
            {{u"A"_s, d.Asortyment}});
        // The goods item and the article point at each other, so neither can be complete when
        // first inserted. The goods item goes in without an article, article 7 is inserted naming
        // it as the main item, and the goods item is then updated with ArtId 7.
        d.Artykul = 7;
        Baza().ExecSQL(u"insert into Artykul (ArtId, ArtNazwa, GlownyTowId) values (7, 'Koszula', :T)"_s,
                       {{u"T"_s, d.Towar}});
        Baza().ExecSQL(u"update Towar set ArtId = 7 where TowId = :T"_s, {{u"T"_s, d.Towar}});
        TMacSetOfIntegers towary;
        towary.Add(d.Towar);
        // Links the goods item to the contractor, so that the TowaryDostawcy window has a row on
        // which Del and Magazyn can be on.
        DodajTowarDostawcy(&Wykazy(), d.Kontrahent, towary, -1);
        d.Wzorzec = Wstaw(u"insert into Wzorzec (TypWzorca, Nazwa) values (1, 'Przesunięcie')"_s);
        d.HarmWpis = Wstaw(u"insert into HarmWpis (Nazwa) values ('Promocja')"_s);
        Baza().ExecSQL(u"insert into Dok (TypDok, NrDok, Data) values (33, 'FV/1', getdate())"_s);
        // Work with lots, and the lot of the goods item.
        Baza().OznaczUpgrade(117);
        // The lot belongs to the test's goods item and warehouse and has 4 left, so WyborPartii
        // has a row for Szczegoly to act on.
        Baza().ExecSQL(
            u"insert into PrtMag (TowId, PMId, MagId, NrPartii, Status, Pozostalo, Data, KolejnyWDniu) "
            u"values (:T, 1, :M, 'L-1', 1, 4, getdate(), 1)"_s,
            {{u"T"_s, d.Towar}, {u"M"_s, d.Magazyn}});
    }
    // The module on the main connection, made on first use and kept. Wypelnij needs it to save
    // records; the windows under test get their modules from Bez and not from here.
    TDmQORWDWykazy& Wykazy()
    {
        if (!FWykazy)
            FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, PodajWbudowaneSterowniki(), &Baza());
        return *FWykazy;
    }

    // A user holding every right but those given: his own connection and configuration module, kept for the
    // test. Rights are read once per connection, so the rows are given back as soon as he is logged in.
    struct TUzytkownik {
        // Declared before the module because the module is given a bare pointer to this
        // connection. Members are destroyed in reverse order, so the module goes first and doesn't
        // outlive what it points to.
        std::unique_ptr<TQORBazaDanych> Baza;
        TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy{nullptr, {}};
    };
    TDmQORWDWykazy& Bez(const std::vector<int>& prawa)
    {
        // The set is the cache key: {294, 15} and {15, 294} give the same user. An empty list
        // gives the user with full rights, for whom no rows are removed.
        const std::set<int> klucz(prawa.begin(), prawa.end());
        auto it = Uzytkownicy.find(klucz);
        if (it != Uzytkownicy.end())
            return *it->second.Wykazy;
        // The rows are removed from the main connection's own user, the only one edited here.
        // Connections made earlier keep the rights they read at their login, so cached users
        // aren't disturbed.
        for (int prawo : klucz)
            Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj = :R and UzId = :U"_s,
                           {{u"R"_s, prawo}, {u"U"_s, Baza().GetUzId()}});
        TUzytkownik u;
        // The new connection has to be opened exactly between the deletion and the re-insertion.
        // Earlier it would read the full rights, and after the rows are back it would lack
        // nothing.
        u.Baza = Db().NowePolaczenie();
        // Puts the rows back so that the next call starts from the full set again; otherwise the
        // losses would add up from one user to the next.
        for (int prawo : klucz)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:U, :R)"_s,
                           {{u"R"_s, prawo}, {u"U"_s, Baza().GetUzId()}});
        u.Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, PodajWbudowaneSterowniki(), u.Baza.get());
        u.Wykazy->WczytajWszystkieGrupy();
        // Losses counted by sales: the group change of the loss kind is offered.
        u.Wykazy->PodajParametr(79)->SetAsInteger(1);
        TRejestryPubliczneOkna::Zainstaluj(u.Wykazy.get());
        // Confirms that the new connection really lacks the rights. Without this, a failed removal
        // would show up only later, as actions wrongly found to be on.
        for (int prawo : klucz)
            EXPECT_FALSE(u.Baza->GetUprawnienia().Contains(prawo));
        // Moving the user into the map doesn't move the connection object itself, which stays at
        // the same heap address, so the module's pointer to it remains good. References into a
        // std::map also survive later insertions, so a returned module can be held while other
        // users are added.
        return *Uzytkownicy.emplace(klucz, std::move(u)).first->second.Wykazy;
    }

    // The action's state in the window: a menu item is on while shown and enabled, a button while enabled
    // (a hidden button's key still works when it is enabled).
    static bool Wlaczona(QWidget& okno, const QString& akcja)
    {
        if (akcja.startsWith(u"PMI"_s)) {
            // A list window's context menu is brought up to date first, so that its items show the
            // present row and rights. The group operations menu isn't a list window, so the cast
            // gives null and it is read as built.
            if (auto* wykaz = dynamic_cast<TFmQORWykazElementow*>(&okno))
                wykaz->UstawMenuPodreczne(true);
            auto* a = okno.findChild<QAction*>(akcja);
            // A missing item is reported as a failure besides returning false. On its own, false
            // would pass for "off" in the round without the right and hide a misspelt name.
            if (a == nullptr) {
                ADD_FAILURE() << "no menu item " << akcja.toStdString();
                return false;
            }
            return a->isVisible() && a->isEnabled();
        }
        // These controls sit in the window itself and not on its status bar, so they are found as
        // child widgets and judged by their enabled state alone.
        if (akcja.startsWith(u"Sb"_s)) {
            auto* k = okno.findChild<QWidget*>(akcja);
            if (k == nullptr)
                ADD_FAILURE() << "no control " << akcja.toStdString();
            return k != nullptr && k->isEnabled();
        }
        TMStatusButton* p = Przycisk(okno, akcja);
        return p != nullptr && p->GetEnabled();
    }
    static TMStatusButton* Przycisk(QWidget& okno, const QString& akcja)
    {
        auto* dialog = dynamic_cast<TFmQORWDDlgBase*>(&okno);
        // Gives null with a failure recorded both when the widget isn't a dialog of the program
        // and when its status bar has no such button. Callers therefore test the pointer but
        // needn't report it again.
        TMStatusButton* p = dialog != nullptr ? dialog->PodajStatBar()->FindButton(akcja) : nullptr;
        if (p == nullptr)
            ADD_FAILURE() << "no button " << akcja.toStdString();
        return p;
    }
    // A press of the action by a user without the right: the button's handler refuses it, and no window or
    // message box comes up.
    bool NacisnijBezPrawa(const TOkno& okno, QWidget& w, const QString& akcja, bool przyjetyBezSkutku)
    {
        int pokazane = 0;
        QTimer straz;
        straz.setInterval(5);
        // A press that wrongly opens a dialog would block in that dialog's modal loop, so a timer
        // watches from inside the loop, counts the dialog and closes it. The window under test is
        // itself modal and is left out by the comparison with its address.
        QObject::connect(&straz, &QTimer::timeout, [&] {
            auto* modalne = dynamic_cast<QDialog*>(QApplication::activeModalWidget());
            if (modalne != nullptr && modalne != &w && modalne->isVisible()) {
                ++pokazane;
                modalne->done(2);
            }
        });
        // The list of messages grows over the whole test, so the press is judged by whether its
        // length changes and not by whether it is empty.
        const int komunikaty = Komunikaty.size();
        straz.start();
        // Starts as a refusal and is changed only by the status-bar branch, the one that gets an
        // answer from a handler.
        bool odmowa = true;
        // Three ways to press. A window with its own Nacisnij uses it. Other "PMI" and "Sb"
        // actions aren't pressed at all, so their on or off state decides. A status-bar button
        // goes to ObsluzPrzycisk, where a true result means the press was accepted and so counts
        // against the refusal, unless the row says that acceptance without effect is expected.
        if (okno.Nacisnij)
            okno.Nacisnij(w, akcja);
        else if (akcja.startsWith(u"PMI"_s) || akcja.startsWith(u"Sb"_s))
            odmowa = true;
        else if (TMStatusButton* p = Przycisk(w, akcja))
            odmowa = !dynamic_cast<TFmQORWDDlgBase&>(w).ObsluzPrzycisk(p, true, true) || przyjetyBezSkutku;
        // Gives anything the press has queued a chance to appear while the watching timer still
        // runs; stopped sooner, a window opened with a delay would go uncounted.
        QApplication::processEvents();
        straz.stop();
        // All three must hold: the handler refused, no other dialog was seen, and no message was
        // added. A refusal that explains itself in a message box therefore fails.
        return odmowa && pokazane == 0 && Komunikaty.size() == komunikaty;
    }

    TDane Dane;
    QStringList Komunikaty;
    std::map<std::set<int>, TUzytkownik> Uzytkownicy;
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy{nullptr, {}};
};

TRELVO_NA_OBU_SILNIKACH(PrawaAkcji);

TEST_P(PrawaAkcji, EveryActionARightDecidesIsOnWithItAndOffAndInertWithoutIt)
{
    for (const TPara& p : Pary) {
        const QString nazwa = QString::fromLatin1(p.Okno);
        const QString akcja = QString::fromLatin1(p.Akcja);
        // Names the window, the action and the missing rights in a failure message, since all the
        // rows run through the same few checks in one loop.
        SCOPED_TRACE(std::string(p.Okno) + " " + p.Akcja + " without " + ::testing::PrintToString(p.Prawa));
        const auto it = Okna().find(nazwa);
        // A window name missing from the table ends the whole test and not just this row, as the
        // iterator is used right after.
        ASSERT_NE(it, Okna().end());
        const TOkno& okno = it->second;
        // The round with every right comes first and proves that the action can be on with this
        // data. Without it, an action that is off for some other reason would pass the second
        // round unnoticed.
        TSrodowisko wszystkie{Bez({}), Dane};
        okno.Pokaz(wszystkie, [&](QWidget& w) { EXPECT_TRUE(Wlaczona(w, akcja)) << "with every right"; });
        TSrodowisko bez{Bez(p.Prawa), Dane};
        // The window is opened afresh on the other user's module. State and press are checked in
        // the same showing, the state first, since the press might change it.
        okno.Pokaz(bez, [&](QWidget& w) {
            // Where the button's state proves nothing, as with Kasuj on the goods card, this check
            // is left out and the row rests on the press alone.
            if (!p.TylkoNacisniecie) {
                EXPECT_FALSE(Wlaczona(w, akcja)) << "without the right";
            }
            EXPECT_TRUE(NacisnijBezPrawa(okno, w, akcja, p.PrzyjetyBezSkutku)) << "pressed without the right";
        });
    }
}

} // namespace
