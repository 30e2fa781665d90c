/*
 * Prepares what the window needs to describe and restore its filters. Lookup lists of accounts,
 * shops, payment forms and warehouses are loaded on first need and kept, and the ids held in
 * filters are turned into text through them. Reading the settings fills the date ranges and the
 * chosen parts, passes them to the document list and attaches the shop description callback, which
 * the destructor detaches again. The activity choices AktywnoscKont and AktywnoscSklepow take
 * effect only when the matching Przygotuj method loads its list again.
 */
#include "config/DmQORWDWykazy.h"
#include "config/FormyPlatnosci.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontBankowych.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "documents/DmQORListaDokumentowBase.h"
#include "documents/QORListaSkladnikow.h"
#include "documents/ui/FmQORWykazDokumentowBase.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QComboBox>
#include <QStringList>
#include <exception>

using namespace Qt::StringLiterals;

namespace
{

// A description starts as the bare id, which stays when the list does not hold the row (for example one the
// activity filter leaves out).
bool ZacznijOpis(QString& tekst, bool dotyczy, int id)
{
    tekst.clear();
    // On false the text is left empty and the caller has nothing to look up. On true it already
    // holds, say, "id = 17", which the caller overwrites if it finds the row.
    if (!dotyczy || id < 0)
        return false;
    tekst = TFmQORWykazDokumentowBase::TekstOkna(u"IdRowne"_s, "id = ") + QString::number(id);
    return true;
}

bool CzyNieaktywny(TDmQORListaElementow* lista, const TMField* aktywny, int id)
{
    // The order of the tests matters: the field is read only after the row has been found, because
    // it gives the value of the current row. A null list also means that the field pointer has not
    // been set yet. An id that is not in the list is not reported as inactive.
    return id >= 0 && lista && lista->ZnajdzElement(id, -1) && aktywny->GetAsInteger() == 0;
}

} // namespace

TFmQORWykazDokumentowBase::~TFmQORWykazDokumentowBase()
{
    // The list may outlive the window; it must not call a description of a window that is gone.
    if (FOpisSklepuPodpiety && PodajListe())
        PodajListeDokumentow().OnOpisSklepu = nullptr;
}

// Loaded on the first call and reused afterwards, so later changes to the payment forms are not
// seen through this object.
TQORFormyPlatnosci& TFmQORWykazDokumentowBase::PodajFormyPlatnosci()
{
    if (!FormyPlatnosci) {
        FormyPlatnosci = std::make_unique<TQORFormyPlatnosci>(PodajWykazy());
        FormyPlatnosci->Wczytaj();
    }
    return *FormyPlatnosci;
}

// Creates the list once but loads it again on each call, so that a changed AktywnoscKont takes
// effect. The field pointers are fetched after each load and belong to this list's query, so they
// may be used only while ListaKontBankowych exists.
void TFmQORWykazDokumentowBase::PrzygotujKontaBankowe()
{
    if (!ListaKontBankowych)
        ListaKontBankowych = std::make_unique<TDmQORListaKontBankowych>(nullptr, PodajWykazy());
    ListaKontBankowych->FiltrAktywne = AktywnoscKont;
    ListaKontBankowych->Wczytaj();
    TKMQuery& q = *ListaKontBankowych->Query;
    PoleKontaId = &q.FieldByName(u"KBId"_s);
    PoleKontaNazwa = &q.FieldByName(u"Nazwa"_s);
    PoleKontaAktywne = &q.FieldByName(u"Aktywne"_s);
    PoleKontaNumer = &q.FieldByName(u"Numer"_s);
}

void TFmQORWykazDokumentowBase::GetOpisKonta(QString& tekst, int id)
{
    if (!ZacznijOpis(tekst, CzyFiltrKontaBankowego(), id))
        return;
    if (!ListaKontBankowych)
        PrzygotujKontaBankowe();
    // An account found in the list replaces the bare id with its name and number, separated by a
    // space.
    if (ListaKontBankowych->ZnajdzElement(id, -1))
        tekst = PoleKontaNazwa->GetAsString() + u' ' + PoleKontaNumer->GetAsString();
}

// Only ever raises the flag. WybierzZbior lowers it before checking a set, so after the loop it
// tells whether at least one account was inactive.
void TFmQORWykazDokumentowBase::SprawdzKontoNieaktywne(int id)
{
    if (CzyNieaktywny(ListaKontBankowych.get(), PoleKontaAktywne, id))
        KontoNieaktywne = true;
}

// Same pattern as for the accounts: kind, sorting and activity are set before the load, and the
// fields are taken from the query afterwards. WybierzZbior calls it again after changing
// AktywnoscSklepow.
void TFmQORWykazDokumentowBase::PrzygotujSklepy()
{
    if (!ListaSklepow)
        ListaSklepow = std::make_unique<TDmQORListaKontrahentow>(nullptr, false, PodajWykazy());
    ListaSklepow->UstawRodzajListy(6);
    ListaSklepow->UstawPoleSortowania(u"NrSklepu"_s);
    ListaSklepow->UstawKierunekSortowania(true);
    ListaSklepow->FiltrAktywnosci = AktywnoscSklepow;
    ListaSklepow->Wczytaj();
    TKMQuery& q = *ListaSklepow->Query;
    PoleSklepuNumer = &q.FieldByName(u"NrSklepu"_s);
    PoleSklepuNazwa = &q.FieldByName(u"Nazwa"_s);
    PoleSklepuAktywny = &q.FieldByName(u"Aktywny"_s);
}

// The document list calls this through OnOpisSklepu; the list argument is not needed, because the
// window looks shops up in its own ListaSklepow. Shop number 12 named "Centrum" gives "12
// Centrum".
void TFmQORWykazDokumentowBase::PodajOpisSklepu(TDmQORListaDokumentowBase&, QString& tekst, int id)
{
    if (!ZacznijOpis(tekst, CzySklepowe(), id))
        return;
    if (!ListaSklepow)
        PrzygotujSklepy();
    if (ListaSklepow->ZnajdzElement(id, -1))
        tekst = QString::number(PoleSklepuNumer->GetAsInteger()) + u' ' + PoleSklepuNazwa->GetAsString();
}

void TFmQORWykazDokumentowBase::SprawdzSklepNieaktywny(int id)
{
    if (CzyNieaktywny(ListaSklepow.get(), PoleSklepuAktywny, id))
        SklepNieaktywny = true;
}

// Fills the box once per window; ListaMagazynow must already exist when this is called.
void TFmQORWykazDokumentowBase::WypelnijMagazyny()
{
    // Shop copies are filtered by shop, not by warehouse.
    if (MagazynyWczytane || CzySklepowe())
        return;
    ListaMagazynow->TylkoMagazynyUzytkownika = true;
    ListaMagazynow->UstawPoleSortowania(u"Nazwa"_s);
    ListaMagazynow->UstawKierunekSortowania(true);
    ListaMagazynow->Wczytaj();
    CbFiltrMagazyn->clear();
    // The entry for all warehouses takes index 0, so the warehouse at list position i stands at
    // index i + 1: the first one is at 1.
    CbFiltrMagazyn->addItem(TekstOkna(u"CbFiltrMItemsAdd"_s, "<wszystkie>"));
    for (int i = 0; i < ListaMagazynow->PodajIlosc(); ++i) {
        ListaMagazynow->UstawPozycje(i);
        QString opis;
        ListaMagazynow->PodajOpisElementu(opis);
        CbFiltrMagazyn->addItem(opis);
    }
    MagazynyWczytane = true;
}

void TFmQORWykazDokumentowBase::WczytajUstawieniaDodatkowe(const QString& klucz)
{
    TFmQORWykazZwykly::WczytajUstawieniaDodatkowe(klucz);
    TDmQORListaDokumentowBase& lista = PodajListeDokumentow();
    const bool narzucone = lista.ZakresDatNarzucony;
    const bool platnosci = CzyZakresPlatnosci();
    // Picks the source of one range: defaults when the list has no such date, the list's own range
    // when the caller imposed it, and otherwise the range stored in the registry under the given
    // name.
    auto wczytaj = [narzucone](TQORZakresListyDokumentow& zakres, const TQORZakresListyDokumentow& listy,
                               bool jest, const QString& nazwa, bool platnosci) {
        if (!jest)
            zakres.UstawDomyslne(false);
        else if (narzucone)
            zakres.Przepisz(listy);
        else
            zakres.OdczytajZRejestru(nazwa, platnosci);
    };
    wczytaj(ZakresDaty, lista.ZakresData, true, PodajNazweZakresu(), platnosci);
    wczytaj(ZakresDatyDod, lista.ZakresDataDod, CzyJestDataDod(), PodajNazweZakresuDod(), false);
    wczytaj(ZakresDatyPom, lista.ZakresDataPom, CzyJestDataPom(), PodajNazweZakresuPom(), false);
    // The window keeps its own copies of the ranges for editing, so they have to be passed to the
    // list here. WybierzOkres does the same after each change.
    lista.UstawZakresDat(ZakresDaty, platnosci);
    lista.UstawZakresDat(ZakresDatyDod, false);
    lista.UstawZakresDat(ZakresDatyPom, false);

    lista.OnOpisSklepu = [this](TDmQORListaDokumentowBase& l, QString& tekst, int id) {
        PodajOpisSklepu(l, tekst, id);
    };
    // Remembers that the callback was set by this window, so that the destructor clears only what
    // was attached here.
    FOpisSklepuPodpiety = true;
    // The statements a window loads say what they are in the server's logs.
    lista.KomentarzZapytania = true;
    if (CzyFiltrSkladnikow())
        WczytajSkladniki();
}

void TFmQORWykazDokumentowBase::WczytajSkladniki()
{
    TMacSetOfIntegers domyslne(100);
    TQORListaSkladnikow skladniki;
    try {
        TDmQORListaDokumentowBase& lista = PodajListeDokumentow();
        const QStringList linie = LinieOpcji(true);
        for (const QString& linia : linie) {
            // Each line has the form name=value; the part before the first equals sign is the
            // name.
            const QString nazwa = linia.section(u'=', 0, 0);
            const int wartosc = WartoscOpcji(linie, nazwa);
            if (CzySkladnikDomyslny(wartosc))
                domyslne.Add(wartosc);
            skladniki.Dodaj(nazwa, true, false, wartosc);
        }
        // This is a reference to the list's own filter, so reading the stored choice changes the
        // filter directly.
        TMacSetOfIntegers& wybrane = lista.PodajStatusyFiltraB();
        OdczytajSkladnikiZRejestru(PodajWykazy(), skladniki, wybrane,
                                   PodajKluczWykazu() + PodajKluczSkladnikow());
        // A stored choice that is empty cannot be told from a missing one; both give the default
        // parts.
        if (wybrane.GetCount() == 0)
            wybrane.CopySet(domyslne);
    } catch (const std::exception& blad) {
        // The window still opens on the parts chosen so far; the user learns why the stored choice is not
        // there.
        PokazBlad(blad);
    }
}
