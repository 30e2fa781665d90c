/*
 * Handles the buttons that choose and clear the filters of a document list. Partners, goods and
 * tills hold one id, with -1 for no filter, and go through WybierzJeden and Kasuj. Shops and bank
 * accounts hold a set of ids and go through WybierzZbior and KasujZbior, while date ranges and
 * document parts have their own dialogs. A handler changes the filter held by the document list
 * first, then updates the field that shows it, and then reloads through Odswiez. The chooser lists
 * are created on first use and kept by the window.
 */
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontBankowych.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "documents/DmQORListaDokumentowBase.h"
#include "documents/QORListaSkladnikow.h"
#include "documents/WyborKas.h"
#include "documents/ui/FmQORWykazDokumentowBase.h"
#include "documents/ui/FmQorSkladniki.h"
#include "goods/DmQORListaTowarow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/xTools.h"

#include <QLineEdit>
#include <QStringList>
#include <QToolButton>
#include <exception>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

// Carries what differs between picking shops and picking accounts, so that WybierzZbior can run
// the same steps for both. The pointers refer to lists, flags and filters owned elsewhere and need
// to stay valid only for the length of that call. It is filled by position, so the order of the
// members must match the braced lists in the two click handlers.
struct TFmQORWykazDokumentowBase::TWyborZbioru {
    // The list shown to the user for marking.
    TDmQORListaElementow* Wybor;
    // The activity filter of the list shown.
    int* AktywnoscWyboru;
    // The window's lookup list, loaded under the remembered activity choice; the marks are checked
    // and counted against it.
    TDmQORListaElementow* Wszystkie;
    // Loads Wszystkie again, using the current value behind Aktywnosc.
    std::function<void()> Przygotuj;
    // The shops are loaded before the pick, the accounts only after it.
    bool PrzygotujNajpierw;
    // The activity choice remembered by the window: 0 and 1 limit the elements to one kind, 2 sets
    // no limit.
    int* Aktywnosc;
    bool* Nieaktywny;
    // Raises the flag behind Nieaktywny when the given id is an inactive element of Wszystkie.
    std::function<void(int)> Sprawdz;
    TMacSetOfIntegers* Filtr;
    // When set, the dialog opens without the earlier marks, and an empty pick is not copied to the
    // filter.
    bool BezWyboru;
    // The id column in the query of Wszystkie, used when the filter has to be built from all its
    // rows.
    const char* PoleId;
    // 0 for no limit.
    int Limit;
    QLineEdit* Pole;
};

void TFmQORWykazDokumentowBase::PowiazWybory()
{
    using T = TFmQORWykazDokumentowBase;
    // All buttons are bound whether or not the list has the filter in question, so the handlers
    // for partners, goods, tills, extra dates, shops and accounts test that themselves.
    PowiazPrzycisk(SbFiltrKontrahent, &T::SbFiltrKontrahentClick);
    PowiazPrzycisk(SbKasujKontrahenta, &T::SbKasujKontrahentaClick);
    PowiazPrzycisk(SbFiltrTowar, &T::SbFiltrTowarClick);
    PowiazPrzycisk(SbKasujTowar, &T::SbKasujTowarClick);
    PowiazPrzycisk(SbFiltrKasa, &T::SbFiltrKasaClick);
    PowiazPrzycisk(SbKasujKase, &T::SbKasujKaseClick);
    PowiazPrzycisk(SbOkres, &T::SbOkresClick);
    PowiazPrzycisk(SbOkresDod, &T::SbOkresDodClick);
    PowiazPrzycisk(SbOkresPom, &T::SbOkresPomClick);
    PowiazPrzycisk(SbFiltrSklepy, &T::SbFiltrSklepyClick);
    PowiazPrzycisk(SbKasujSklepy, &T::SbKasujSklepyClick);
    PowiazPrzycisk(SbFiltrKontoBank, &T::SbFiltrKontoBankClick);
    PowiazPrzycisk(SbKasujKontaBank, &T::SbKasujKontaBankClick);
    PowiazPrzycisk(SbStatusSkladniki, &T::SbStatusSkladnikiClick);
}

// The handlers that use this call it before their own checks, so the tag is reset and the grid
// shown even when the click then does nothing.
void TFmQORWykazDokumentowBase::ZacznijWybor(QAbstractButton* przycisk)
{
    przycisk->setProperty("Tag", 0);
    PokazKontrolke(GrDane);
}

// Lets the user pick one element or all of them and returns true only if the filter changed. The
// filter is passed by reference and belongs to the document list, so the reload at the end already
// works with the new value.
bool TFmQORWykazDokumentowBase::WybierzJeden(TDmQORListaElementow& lista, const QString& tekstWszystkie,
                                             int& filtr, QLineEdit* pole)
{
    const int poprzedni = filtr;
    // With no filter set, SzukanyId is left alone; it may still hold the element that Kasuj put
    // there.
    if (poprzedni >= 0)
        lista.SzukanyId = poprzedni;
    bool wszystkie = false;
    int id = -1;
    try {
        lista.WybierzElementLubWszystkie(&wszystkie, tekstWszystkie, nullptr, &id);
    } catch (...) {
        // The field is brought back in line with the unchanged filter before the error goes on.
        DostosujKontrolke(pole);
        throw;
    }
    // -1 stands both for all elements and for no answer, so the flag has to tell them apart. With
    // filter 7, choosing all gives -1 and a reload; closing the dialog leaves the flag false and
    // id at -1, so 7 stays. Picking 7 again changes nothing and does not reload.
    const int nowy = wszystkie ? -1 : id;
    if ((wszystkie || id >= 0) && nowy != poprzedni) {
        filtr = nowy;
        DostosujKontrolke(pole);
        Odswiez(true);
        return true;
    }
    DostosujKontrolke(pole);
    return false;
}

// Callers return earlier when the filter is already negative, which avoids a needless reload and
// keeps a remembered SzukanyId from being replaced by -1.
void TFmQORWykazDokumentowBase::Kasuj(TDmQORListaElementow& lista, int& filtr, QLineEdit* pole)
{
    // The next pick opens on the element just cleared.
    lista.SzukanyId = filtr;
    filtr = -1;
    DostosujKontrolke(pole);
    Odswiez(true);
}

// Returns true only when the list has just been created. The kind passed in is applied at that
// moment and is not looked at on later calls.
bool TFmQORWykazDokumentowBase::UtworzListeKontrahentow(int rodzaj)
{
    // A list made once keeps what the user set in its window for the next pick.
    if (ListaKontrahentow)
        return false;
    ListaKontrahentow = std::make_unique<TDmQORListaKontrahentow>(nullptr, false, PodajWykazy());
    ListaKontrahentow->FiltrAktywnosci = 0;
    ListaKontrahentow->UstawTylkoStali(false);
    ListaKontrahentow->UstawRodzajListy(rodzaj);
    return true;
}

void TFmQORWykazDokumentowBase::SbFiltrKontrahentClick()
{
    ZacznijWybor(SbFiltrKontrahent);
    TDmQORListaDokumentowBase& l = PodajListeDokumentow();
    int rodzaj = 0;
    // Both the presence of the filter and the kind of partner come from the document list; without
    // a kind there is nothing to choose from.
    if (!l.CzyFiltrKontrahenta() || !l.PodajRodzajKontrahenta(rodzaj))
        return;
    if (UtworzListeKontrahentow(rodzaj))
        PrzygotujListeKontrahentow(ListaKontrahentow.get());
    WybierzJeden(*ListaKontrahentow, TekstOkna(u"WszyscyKontrahenci"_s, "Wszyscy kontrahenci"),
                 l.KontrahentFiltra, EdFiltrKontrahent);
}

void TFmQORWykazDokumentowBase::SbKasujKontrahentaClick()
{
    ZacznijWybor(SbKasujKontrahenta);
    TDmQORListaDokumentowBase& l = PodajListeDokumentow();
    int rodzaj = 0;
    if (!l.CzyFiltrKontrahenta() || !l.PodajRodzajKontrahenta(rodzaj) || l.PodajKontrahentaFiltra() < 0)
        return;
    UtworzListeKontrahentow(rodzaj);
    Kasuj(*ListaKontrahentow, l.KontrahentFiltra, EdFiltrKontrahent);
}

void TFmQORWykazDokumentowBase::SbFiltrTowarClick()
{
    ZacznijWybor(SbFiltrTowar);
    TDmQORListaDokumentowBase& l = PodajListeDokumentow();
    // The document list and the window must both allow the filter.
    if (!l.CzyFiltrTowaru() || !CzyFiltrTowaru())
        return;
    if (!ListaTowarow)
        ListaTowarow = std::make_unique<TDmQORListaTowarow>(nullptr, false, PodajWykazy());
    WybierzJeden(*ListaTowarow, TekstOkna(u"WszystkieTowary"_s, "Wszystkie towary"), l.TowarFiltra,
                 EdFiltrTowar);
}

void TFmQORWykazDokumentowBase::SbKasujTowarClick()
{
    ZacznijWybor(SbKasujTowar);
    TDmQORListaDokumentowBase& l = PodajListeDokumentow();
    if (!l.CzyFiltrTowaru() || !CzyFiltrTowaru() || l.PodajTowarFiltra() < 0)
        return;
    if (!ListaTowarow)
        ListaTowarow = std::make_unique<TDmQORListaTowarow>(nullptr, false, PodajWykazy());
    Kasuj(*ListaTowarow, l.TowarFiltra, EdFiltrTowar);
}

// Sets the kind to 1, whatever the caller passed, before the checks. They run from left to right,
// so the till list is prepared only once both the list and the window have accepted the filter.
bool TFmQORWykazDokumentowBase::PrzygotujListeKas(int& rodzaj)
{
    rodzaj = 1;
    return PodajListeDokumentow().CzyFiltrKasy() && CzyFiltrKasy(rodzaj) &&
           WyborKas::PrzygotujListeKas(ListaKas, PodajWykazy(), rodzaj);
}

void TFmQORWykazDokumentowBase::SbFiltrKasaClick()
{
    ZacznijWybor(SbFiltrKasa);
    int rodzaj = 1;
    if (!PrzygotujListeKas(rodzaj))
        return;
    // The kind is read after PrzygotujListeKas has run; 3 means that the list offers printers, so
    // the entry for all of them is worded differently.
    const QString wszystkie = rodzaj == 3 ? TekstOkna(u"WszystkieDrukarki"_s, "Wszystkie drukarki")
                                          : TekstOkna(u"WszystkieKasy"_s, "Wszystkie kasy");
    WybierzJeden(*ListaKas, wszystkie, PodajListeDokumentow().KasaFiltra, EdFiltrKasa);
}

void TFmQORWykazDokumentowBase::SbKasujKaseClick()
{
    ZacznijWybor(SbKasujKase);
    TDmQORListaDokumentowBase& l = PodajListeDokumentow();
    int rodzaj = 1;
    // The filter is tested first, so that no till list is prepared when there is nothing to clear.
    if (l.PodajKaseFiltra() < 0 || !PrzygotujListeKas(rodzaj))
        return;
    Kasuj(*ListaKas, l.KasaFiltra, EdFiltrKasa);
}

// The range is edited in place in the window's copy and then passed to the document list. The name
// must be the one WczytajUstawieniaDodatkowe reads from, so that a stored range is found again the
// next time the settings are read.
void TFmQORWykazDokumentowBase::WybierzOkres(TQORZakresListyDokumentow& zakres, const QString& nazwa,
                                             bool platnosci, QLineEdit* pole)
{
    // Only the dialog's own "Zapisz" stores the range; a range chosen with OK serves this list alone.
    if (!zakres.Edytuj(nazwa, platnosci))
        return;
    PodajListeDokumentow().UstawZakresDat(zakres, platnosci);
    DostosujKontrolke(pole);
    Odswiez(true);
}

void TFmQORWykazDokumentowBase::SbOkresClick()
{
    ZacznijWybor(SbOkres);
    WybierzOkres(ZakresDaty, PodajNazweZakresu(), CzyZakresPlatnosci(), EdOkres);
}

void TFmQORWykazDokumentowBase::SbOkresDodClick()
{
    ZacznijWybor(SbOkresDod);
    if (PodajListeDokumentow().CzyJestDataDod() && CzyJestDataDod())
        WybierzOkres(ZakresDatyDod, PodajNazweZakresuDod(), false, EdOkresDod);
}

void TFmQORWykazDokumentowBase::SbOkresPomClick()
{
    ZacznijWybor(SbOkresPom);
    if (PodajListeDokumentow().CzyJestDataPom() && CzyJestDataPom())
        WybierzOkres(ZakresDatyPom, PodajNazweZakresuPom(), false, EdOkresPom);
}

// Opens the chooser with the current filter marked, then settles the result in a fixed order: take
// over the activity choice, reload Wszystkie, drop marks it does not hold, apply the limit, and
// write the filter. Each step relies on the one before, so they cannot be reordered freely.
void TFmQORWykazDokumentowBase::WybierzZbior(const TWyborZbioru& w)
{
    TMacSetOfIntegers wybrane(100);
    if (w.PrzygotujNajpierw)
        w.Przygotuj();
    if (!w.BezWyboru) {
        *w.Aktywnosc = 0;
        *w.Nieaktywny = false;
        w.Wybor->SzukanyId = w.Filtr->GetValues(0);
        // A choice of every element opens with nothing marked.
        if (w.Filtr->GetCount() != w.Wszystkie->PodajIlosc())
            wybrane.CopySet(*w.Filtr);
        for (int id : wybrane.Values())
            w.Sprawdz(id);
        // A marked element that is inactive would not appear in a chooser limited to active ones,
        // so in that case the chooser opens with activity 2.
        if (*w.Nieaktywny)
            *w.AktywnoscWyboru = 2;
    }
    bool wybrano = false;
    try {
        wybrano = w.Wybor->WybierzElementyZZaznaczeniem(wybrane, true, nullptr, false);
    } catch (...) {
        // The field is refreshed even when the dialog fails, and the error is then passed on.
        DostosujKontrolke(w.Pole);
        throw;
    }
    if (!wybrano)
        return;
    *w.Aktywnosc = *w.AktywnoscWyboru;
    // Wszystkie has to be loaded under the activity chosen in the dialog before the marks are
    // compared with it below.
    w.Przygotuj();
    // The loop removes ids from the set, so it runs over a copy. With 4 and 9 marked and the
    // dialog then switched to active only, an inactive 9 is not found and just 4 remains.
    const std::vector<int> oznaczone = wybrane.Values();
    for (int id : oznaczone)
        if (!w.Wszystkie->ZnajdzElement(id, -1))
            wybrane.Remove(id);
    // Marking everything with no activity limit is the same as no filter, so 12 marks out of 12
    // become an empty set. Under activity 0 or 1 the marks stay, because the filter must still
    // leave out the other kind.
    if (wybrane.GetCount() == w.Wszystkie->PodajIlosc() && *w.Aktywnosc == 2)
        wybrane.Clear();
    // With a limit of 255, 255 marks pass and 256 are refused. The marks are then dropped and the
    // activity set to 2, which also keeps the branch for a single kind below from filling the
    // filter again.
    if (w.Limit > 0 && wybrane.GetCount() > w.Limit) {
        TxTools::MsgBox(
            TekstOkna(u"NieMoznaZaznaczyc"_s, "Nie można zaznaczyć więcej sklepów niż ") +
                QString::number(w.Limit) + u".\n"_s +
                TekstOkna(u"FiltrWylaczony"_s,
                          "Filtr zostaje wyłączony. Pokazane zostaną dokumenty wszystkich sklepów."),
            TekstOkna(u"OgraniczenieTechnologiczne"_s, "Ograniczenie technologiczne"),
            TxTools::mbOK | TxTools::mbIconWarning);
        wybrane.Clear();
        *w.Aktywnosc = 2;
        w.Przygotuj();
    }
    if (!w.BezWyboru || wybrane.GetCount() > 0)
        w.Filtr->CopySet(wybrane);
    if ((*w.Aktywnosc == 0 || *w.Aktywnosc == 1) && wybrane.GetCount() == 0) {
        // Active only or deleted only with nothing marked filters by every element of that kind; the
        // statement takes a set of any size.
        TMacSetOfIntegers wgAktywnosci(100);
        // The field gives the value of the current row, so one reference taken before the loop
        // serves every position.
        TMField& id = w.Wszystkie->Query->FieldByName(QString::fromLatin1(w.PoleId));
        for (int i = 0; i < w.Wszystkie->PodajIlosc(); ++i) {
            w.Wszystkie->UstawPozycje(i);
            wgAktywnosci.Add(id.GetAsInteger());
        }
        w.Filtr->CopySet(wgAktywnosci);
        // PrzygotujNajpierw is set only for shops, so here it also decides whether the ids are
        // kept in the shop member.
        if (w.PrzygotujNajpierw)
            IdSklepowWgAktywnosci.CopySet(wgAktywnosci);
    }
    DostosujKontrolke(w.Pole);
    Odswiez(true);
}

void TFmQORWykazDokumentowBase::SbFiltrSklepyClick()
{
    ZacznijWybor(SbFiltrSklepy);
    if (!CzySklepowe())
        return;
    if (!ListaSklepowWyboru)
        ListaSklepowWyboru = std::make_unique<TDmQORListaKontrahentow>(nullptr, false, PodajWykazy());
    ListaSklepowWyboru->UstawRodzajListy(6);
    ListaSklepowWyboru->UstawPoleSortowania(u"NrSklepu"_s);
    ListaSklepowWyboru->UstawKierunekSortowania(true);
    ListaSklepowWyboru->FiltrAktywnosci = 0;
    TDmQORListaDokumentowBase& l = PodajListeDokumentow();
    // Must run before the braces below are evaluated, because they take the raw pointer of
    // ListaSklepow, which is null until the first load.
    PrzygotujSklepy();
    WybierzZbior({ListaSklepowWyboru.get(), &ListaSklepowWyboru->FiltrAktywnosci, ListaSklepow.get(),
                  [this] { PrzygotujSklepy(); }, true, &AktywnoscSklepow, &SklepNieaktywny,
                  [this](int id) { SprawdzSklepNieaktywny(id); }, &l.PodajSklepyFiltra(), l.CzyBezSklepow(),
                  "KontrId", 255, EdFiltrSklepy});
}

void TFmQORWykazDokumentowBase::SbFiltrKontoBankClick()
{
    ZacznijWybor(SbFiltrKontoBank);
    if (!CzyFiltrKontaBankowego())
        return;
    if (!ListaKontBankowychWyboru)
        ListaKontBankowychWyboru = std::make_unique<TDmQORListaKontBankowych>(nullptr, PodajWykazy());
    // The chooser starts with active accounts on each click; WybierzZbior widens this when a
    // marked account is inactive.
    ListaKontBankowychWyboru->FiltrAktywne = 0;
    TDmQORListaDokumentowBase& l = PodajListeDokumentow();
    // One load is enough here, since WybierzZbior reloads the accounts after the pick. Without it,
    // the pointer passed as Wszystkie would be null on first use.
    if (!ListaKontBankowych)
        PrzygotujKontaBankowe();
    WybierzZbior({ListaKontBankowychWyboru.get(), &ListaKontBankowychWyboru->FiltrAktywne,
                  ListaKontBankowych.get(), [this] { PrzygotujKontaBankowe(); }, false, &AktywnoscKont,
                  &KontoNieaktywne, [this](int id) { SprawdzKontoNieaktywne(id); },
                  &l.PodajKontaBankoweFiltra(), l.CzyBezKontBankowych(), "KBId", 0, EdFiltrKontoBank});
}

// The set to clear is given as a pointer to an accessor of the document list, so shops and
// accounts share this code. The accessor is called only once the filter is known to apply.
void TFmQORWykazDokumentowBase::KasujZbior(QAbstractButton* przycisk, bool jest,
                                           TMacSetOfIntegers& (TDmQORListaDokumentowBase::*zbior)(),
                                           QLineEdit* pole)
{
    ZacznijWybor(przycisk);
    if (!jest)
        return;
    // The activity choice stays for the next pick; the list reloads also when nothing was chosen.
    (PodajListeDokumentow().*zbior)().Clear();
    DostosujKontrolke(pole);
    Odswiez(true);
}

void TFmQORWykazDokumentowBase::SbKasujSklepyClick()
{
    KasujZbior(SbKasujSklepy, CzySklepowe(), &TDmQORListaDokumentowBase::PodajSklepyFiltra, EdFiltrSklepy);
}

void TFmQORWykazDokumentowBase::SbKasujKontaBankClick()
{
    KasujZbior(SbKasujKontaBank, CzyFiltrKontaBankowego(),
               &TDmQORListaDokumentowBase::PodajKontaBankoweFiltra, EdFiltrKontoBank);
}

void TFmQORWykazDokumentowBase::SbStatusSkladnikiClick()
{
    bool wybrano = false;
    try {
        TQORListaSkladnikow skladniki;
        const QStringList linie = LinieOpcji(true);
        for (const QString& linia : linie)
            skladniki.Dodaj(linia.section(u'=', 0, 0), true, false, WartoscLinii(linia));
        // The chooser works on the list's own filter set and uses the same key as
        // WczytajSkladniki, so both refer to one stored choice.
        wybrano = WybierzSkladniki(PodajWykazy(), skladniki, PodajListeDokumentow().PodajStatusyFiltraB(),
                                   false, PodajKluczWykazu() + PodajKluczSkladnikow());
    } catch (const std::exception& blad) {
        // The filter stays as it was; the user learns why the chooser did not open.
        PokazBlad(blad);
    }
    // The field is refreshed on every outcome, also after an error, while the list reloads only
    // when a choice was confirmed.
    DostosujKontrolke(EdStatusSkladniki);
    if (wybrano)
        Odswiez(true);
}
