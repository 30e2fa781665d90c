/*
 * Keeps the rows of one kind of record in a query, moves among them, attaches a loaded element to
 * a row and runs the modal windows in which the user picks rows. A read goes through
 * PrzygotujOdczyt, which closes the query and has its statement built, then opens it, binds PoleId
 * and reports through PoOtwarciu. PoleId is valid only while the query stays open, so the id
 * readers depend on that binding. The pickers share PokazOkno and take their results in its last
 * callback. The window factories and the filter dialog are shared by all lists of the program.
 */
#include "framework/DmQORListaElementow.h"

#include "framework/DmQORElement.h"
#include "framework/OknoWykazu.h"
#include "framework/QORWDError.h"
#include "framework/RejestrFabryk.h"
#include "framework/RodzajeOkien.h"
#include "framework/TekstyIdListy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>

namespace DmQORListaElementow_detail
{

// A function-local static is built on first use, so a registration made from another file's static
// initializer finds the registry ready.
TRejestrFabryk<TDmQORListaElementow::TFabrykaOkna>& FabrykiOkien()
{
    static TRejestrFabryk<TDmQORListaElementow::TFabrykaOkna> fabryki;
    return fabryki;
}

// The one slot for the filter dialog, shared by all lists and empty until UstawEdycjeFiltrow fills
// it.
TDmQORListaElementow::TEdycjaFiltrow& EdycjaFiltrow()
{
    static TDmQORListaElementow::TEdycjaFiltrow edycja;
    return edycja;
}

// The constant exists so that the call runs during static initialization. The lambda looks at the
// slot when it is called, not now, so a dialog set later still counts as present.
[[maybe_unused]] const bool ZgloszonyPunktEdycjaFiltrow = PunktyRejestracji::Zglos(
    QStringLiteral("TDmQORListaElementow::UstawEdycjeFiltrow"), [] { return bool(EdycjaFiltrow()); });

// Lets the pickers write their out arguments without testing each for null.
void Ustaw(int* cel, int wartosc)
{
    if (cel != nullptr)
        *cel = wartosc;
}

} // namespace DmQORListaElementow_detail

TDmQORListaElementow::TDmQORListaElementow(QObject* owner, TDmQORWDWykazy* wykazy, bool bezBuforowania)
    : TDmQORWDBase(owner, wykazy), Query(std::make_unique<TKMQuery>()),
      PolaTekstowe(std::make_unique<TQORPolaFiltrowane>()),
      PolaLiczbowe(std::make_unique<TQORPolaFiltrowane>())
{
    PrzygotujZapytanieListy(bezBuforowania);
}

TDmQORListaElementow::TDmQORListaElementow(QObject* owner, TQORBazaDanych* baza, bool bezBuforowania)
    : TDmQORWDBase(owner, baza), Query(std::make_unique<TKMQuery>()),
      PolaTekstowe(std::make_unique<TQORPolaFiltrowane>()),
      PolaLiczbowe(std::make_unique<TQORPolaFiltrowane>())
{
    PrzygotujZapytanieListy(bezBuforowania);
}

// Shared by both constructors. Nothing here may depend on a derived list, whose part does not
// exist yet; such work waits for PoKonstrukcji.
void TDmQORListaElementow::PrzygotujZapytanieListy(bool bezBuforowania)
{
    Query->SetCachedUpdates(!bezBuforowania);
    // A row owns the element cached on it: the element goes with the row.
    Query->SetOnDeleteData([this](QObject* obiekt) { QueryDeleteData(obiekt); });
}

TDmQORListaElementow::~TDmQORListaElementow()
{
    // The rows' elements go with the rows, while this module still exists.
    Query->Close();
    // The handler captures this, so it is taken off before the members are destroyed, but only
    // after Close, which still needs it to release the elements.
    Query->SetOnDeleteData({});
    TQORFiltrKontekstowy::WyczyscFiltry(FiltryKontekstowe);
}

// Runs after construction because the steps below call virtual methods, some of them pure, such as
// PodajNazwePolaId. The columns are listed first, then the query is opened without rows.
void TDmQORListaElementow::PoKonstrukcji()
{
    TDmQORWDBase::PoKonstrukcji();
    UstalDostepnePola();
    OtworzPusta();
}

// TUsuwacz calls this before delete, so the rows and their elements go while the derived list is
// still whole. The base's own step comes last.
void TDmQORListaElementow::PrzedZniszczeniem()
{
    Zamknij();
    TDmQORWDBase::PrzedZniszczeniem();
}

// An element is itself a data module and has to get its PrzedZniszczeniem before delete, which
// TUsuwacz sees to. Any other object is simply deleted.
void TDmQORListaElementow::QueryDeleteData(QObject* obiekt)
{
    if (auto* modul = dynamic_cast<TDmQORWDBase*>(obiekt))
        TUsuwacz()(modul);
    else
        delete obiekt;
}

// PoleId points at a field of the query, so it is dropped together with the rows. Until
// PowiazPoleId binds it again, PodajId gives -1 and CzyIdPuste gives true.
void TDmQORListaElementow::Zamknij()
{
    Query->Close();
    PoleId = nullptr;
}

// A row with a null id has nothing to read, so the element stays as UtworzElement made it.
void TDmQORListaElementow::WczytajElement(TDmQORElement& element)
{
    if (!CzyIdPuste())
        element.Wczytaj(PodajId());
}

std::unique_ptr<TOknoWykazu> TDmQORListaElementow::UtworzOkno(int tryb)
{
    // typeid(*this) gives the most derived type, so each kind of list needs its own registration;
    // one made for its base class is not found. The null result becomes error 2010 in PokazOkno.
    const TFabrykaOkna fabryka = DmQORListaElementow_detail::FabrykiOkien().Znajdz(typeid(*this));
    return fabryka ? fabryka(*this, tryb) : nullptr;
}

void TDmQORListaElementow::PowiazZBaza()
{
    PodajBazeDanych()->PowiazQuery(*Query);
}

void TDmQORListaElementow::PoOtwarciu(bool pelne)
{
    if (OnPoOtwarciu)
        OnPoOtwarciu(*this, pelne);
}

void TDmQORListaElementow::UstawPoleSortowania(const QString& nazwa)
{
    const QString przycieta = nazwa.trimmed();
    // The same name in another case or with outer spaces changes nothing, and the stored spelling
    // stays.
    if (przycieta.compare(PoleSortowania.trimmed(), Qt::CaseInsensitive) == 0)
        return;
    // An empty name clears the sort column. A name the list does not accept is ignored and the
    // previous column stays.
    if (przycieta.isEmpty() || CzyPoleSortowania(przycieta))
        PoleSortowania = przycieta;
}

// Both values are set to -1 before the first test, so a caller never sees stale numbers after
// false. A current row whose id is null also gives false, because PodajId returns -1 for it.
bool TDmQORListaElementow::PodajKlucz(int& pierwszyKlucz, int& id)
{
    pierwszyKlucz = -1;
    id = -1;
    if (PodajPozycje() < 0)
        return false;
    id = PodajId();
    return id >= 0;
}

// Gives -1 for a closed query as well as an empty one; the other methods use this as their test
// for a current row.
int TDmQORListaElementow::PodajPozycje()
{
    return Query->GetActive() && !Query->IsEmpty() ? Query->GetPosition() : -1;
}

// With no rows a negative index is accepted and does nothing, so the -1 from PodajPozycje can be
// passed back. With 5 rows, 0 to 4 are valid, and both -1 and 5 raise 2003.
void TDmQORListaElementow::UstawPozycje(int indeks)
{
    if (Query->GetActive() && !Query->IsEmpty()) {
        if (indeks < 0 || indeks >= Query->GetCount())
            throw EQORWDError(2003, nullptr, QString::number(indeks));
        Query->SetPosition(indeks);
    } else if (indeks >= 0) {
        throw EQORWDError(2003, nullptr, QString::number(indeks));
    }
}

int TDmQORListaElementow::PodajIlosc()
{
    return Query->GetActive() ? Query->GetCount() : 0;
}

int TDmQORListaElementow::PodajId()
{
    return PoleId == nullptr || PodajPozycje() < 0 || PoleId->GetIsNull() ? -1 : PoleId->GetAsInteger();
}

bool TDmQORListaElementow::CzyIdPuste()
{
    return PoleId == nullptr || PodajPozycje() < 0 || PoleId->GetIsNull();
}

void TDmQORListaElementow::UstawId(int id)
{
    Query->FieldByName(PodajNazwePolaId()).SetAsInteger(id);
}

void TDmQORListaElementow::UstawIdPuste()
{
    Query->FieldByName(PodajNazwePolaId()).SetNull();
}

// Has to be repeated after each Open, since Zamknij clears the pointer.
void TDmQORListaElementow::PowiazPoleId()
{
    PoleId = &Query->FieldByName(PodajNazwePolaId());
}

// The handler gets the list's own description already filled in and may extend or replace it.
void TDmQORListaElementow::PodajOpisElementu(QString& tekst)
{
    tekst = PodajOpis();
    if (OnOpisElementu)
        OnOpisElementu(*this, tekst);
}

// The first call for a row creates and loads the element and hands it to the row; later calls
// return that same object. The caller gets a plain pointer and must not delete it, and it is good
// only as long as the row keeps the element.
TDmQORElement* TDmQORListaElementow::PodajElement()
{
    if (auto* element = dynamic_cast<TDmQORElement*>(Query->GetObject()))
        return element;
    // Holds the element until it is fully loaded. If a step throws, it is destroyed here and the
    // row stays without one, so a later call tries again.
    TModul<TDmQORElement> element;
    try {
        element = UtworzElement(nullptr);
        if (!element)
            throw EMException(QStringLiteral("Lista nie utworzyła elementu"));
        WczytajElement(*element);
    } catch (const std::exception& blad) {
        throw EQORWDError(2004, &blad);
    } catch (...) {
        throw EQORWDError(2004);
    }
    // The pointer is taken before release, which leaves the holder empty.
    TDmQORElement* wynik = element.get();
    Query->SetObject(element.release());
    return wynik;
}

// Only looks at what the row already holds and loads nothing, unlike PodajElement.
bool TDmQORListaElementow::CzyMaElement()
{
    return PodajPozycje() >= 0 && dynamic_cast<TDmQORElement*>(Query->GetObject()) != nullptr;
}

// Moves the current row as it searches. On success the list stands on the match; on failure it is
// left on the last row, so a caller that needs the old position has to save it first.
bool TDmQORListaElementow::ZnajdzElement(int id, int pierwszyKlucz)
{
    if (PodajIlosc() == 0)
        return false;
    // The current row is tried first, which saves the scan and leaves the position alone. The
    // arguments go in the opposite order to this method's own, and as both are int the compiler
    // would not notice a swap.
    if (CzyBiezacyToElement(pierwszyKlucz, id))
        return true;
    for (int i = 0; i < PodajIlosc(); ++i) {
        UstawPozycje(i);
        if (CzyBiezacyToElement(pierwszyKlucz, id))
            return true;
    }
    return false;
}

bool TDmQORListaElementow::CzyBiezacyToElement(int pierwszyKlucz, int id)
{
    int k = -1;
    int i = -1;
    return PodajKlucz(k, i) && CzyTenSamKlucz(k, i, pierwszyKlucz, id);
}

// All negative first keys mean "none" and equal one another, while a negative id matches nothing.
// So (-1, 7) equals (-2, 7), but (3, 7) differs from (-1, 7), and (3, -1) does not even equal
// itself.
bool TDmQORListaElementow::CzyTenSamKlucz(int klucz1, int id1, int klucz2, int id2)
{
    return id1 >= 0 && id1 == id2 && (klucz1 == klucz2 || (klucz1 < 0 && klucz2 < 0));
}

// The element serves only to fill the row and is destroyed on return. The row does not keep it, so
// PodajElement loads its own later.
int TDmQORListaElementow::DodajWierszElementu(int id)
{
    TModul<TDmQORElement> element = UtworzElement(nullptr);
    element->Wczytaj(id);
    return DodajWierszElementu(*element);
}

int TDmQORListaElementow::DodajWierszElementu(TDmQORElement& element)
{
    // The new row becomes the current one, and the two writes below go to it.
    Query->Append();
    UstawId(element.PodajId());
    PrzepiszElement(element);
    return Query->GetPosition();
}

int TDmQORListaElementow::DodajPustyWiersz()
{
    Query->Append();
    UstawIdPuste();
    return Query->GetPosition();
}

// A null element leaves a blank row with a null id. Otherwise the row owns the element from
// SetObject on.
int TDmQORListaElementow::DodajWiersz(TModul<TDmQORElement> element)
{
    const int indeks = DodajPustyWiersz();
    if (element) {
        UstawPozycje(indeks);
        Query->SetObject(element.release());
        // PodajElement inside finds the object just attached, so nothing is loaded. Passing false
        // keeps the values the caller set, which a reload would overwrite.
        OdswiezWiersz(false);
    }
    return indeks;
}

bool TDmQORListaElementow::CzyBiezacySpelniaFiltry() const
{
    // Each filter asks for its value by kind and column name: kind 0 looks among the text columns,
    // any other among the numeric ones. A column that is not listed, or is absent from the query,
    // yields no value, which is distinct from a field that is there.
    return TQORFiltrKontekstowy::CzySpelniajaWszystkie(
        FiltryKontekstowe, [this](int rodzaj, const QString& nazwa) -> std::optional<QVariant> {
            const TQORPolaFiltrowane& pola = rodzaj == 0 ? *PolaTekstowe : *PolaLiczbowe;
            const int i = pola.Znajdz(nazwa);
            const TMField* pole = i >= 0 ? Query->FindField(pola.GetNazwa(i)) : nullptr;
            if (pole == nullptr)
                return std::nullopt;
            return pole->GetValue();
        });
}

void TDmQORListaElementow::UsunWiersz()
{
    Query->Delete();
}

// Loads the element first if the row has none. A new element has no stored record, so its row gets
// a null id and is not reread even when a reload is asked for.
void TDmQORListaElementow::OdswiezWiersz(bool wczytajPonownie)
{
    TDmQORElement* element = PodajElement();
    if (element->CzyNowy()) {
        UstawIdPuste();
    } else {
        if (wczytajPonownie)
            element->Wczytaj(element->PodajId());
        UstawId(element->PodajId());
    }
    PrzepiszElement(*element);
}

// Replaces the content of the set and skips rows with a null id. It moves the current row to the
// end of the list. The result is the size of the set, not the number of rows passed.
int TDmQORListaElementow::PodajWszystkieId(TMacSetOfIntegers& zbior)
{
    zbior.Clear();
    Query->BeginScrollUpdate();
    try {
        for (Query->First(); !Query->GetEof(); Query->Next())
            if (!CzyIdPuste())
                zbior.Add(PodajId());
    } catch (...) {
        // The scroll update has to be ended on the failing path too, or the query would stay in
        // it.
        Query->EndScrollUpdate();
        throw;
    }
    Query->EndScrollUpdate();
    return zbior.GetCount();
}

// Does not build a statement: the query opens with its columns only. The hooks get false to tell
// this from a full read, and the answer of CzyPonowic is ignored, so there is no second pass.
void TDmQORListaElementow::OtworzPusta()
{
    Zamknij();
    PowiazZBaza();
    Query->SetOpenEmpty(true);
    PrzedOtwarciem(false);
    Query->SetMaxRows(LimitWierszy);
    Query->Open();
    PowiazPoleId();
    CzyPonowic(false);
    PoOtwarciu(false);
}

void TDmQORListaElementow::PrzygotujOdczyt()
{
    Zamknij();
    PowiazZBaza();
    Query->SetOpenEmpty(false);
    // A handler set on the list replaces the list's own statement altogether.
    if (OnUtworzZapytanie)
        OnUtworzZapytanie(*this, *Query);
    else
        UtworzZapytanie();
    // Comes after the statement is built, so the hook can still adjust it, or switch the query to
    // open empty, which PoliczWiersze checks for.
    PrzedOtwarciem(true);
}

// Each pass closes the list and builds the statement afresh, so whatever CzyPonowic changed takes
// effect in the next one. PoOtwarciu runs once, after the last pass.
void TDmQORListaElementow::Wczytaj()
{
    do {
        PrzygotujOdczyt();
        Query->Open();
        PowiazPoleId();
    } while (CzyPonowic(true));
    PoOtwarciu(true);
}

int TDmQORListaElementow::PoliczWiersze()
{
    // A handler of OnPoOtwarciu may change the rows after the read, so when one is set the rows
    // have to be read before they are counted.
    if (!CzyLiczonaWSilniku() || OnPoOtwarciu) {
        Wczytaj();
        return PodajIlosc();
    }
    PrzygotujOdczyt();
    // The preparation decided that the query opens without rows, so there is nothing to ask the
    // engine.
    if (Query->GetOpenEmpty())
        return 0;
    if (Query->GetLink()) {
        Query->Open();
        PowiazPoleId();
        PoOtwarciu(true);
        return PodajIlosc();
    }
    TKMQuery licznik;
    PodajBazeDanych()->PowiazQuery(licznik);
    // The list's statement becomes a subquery, so its conditions apply unchanged. The line breaks
    // keep a trailing line comment in it from swallowing the closing bracket.
    licznik.SetSQL(QStringLiteral("select count(*) as Ile from (\r\n") + Query->GetSQL() +
                   QStringLiteral("\r\n) as L"));
    // The counter is a separate query with parameters of its own, so the values are carried over
    // by name.
    for (int i = 0; i < Query->GetParamCount(); ++i) {
        const TMParam& parametr = Query->GetParam(i);
        if (TMParam* p = licznik.FindParam(parametr.GetName()))
            p->SetValue(parametr.GetValue());
    }
    licznik.Open();
    const int ile = licznik.IsEmpty() ? 0 : licznik.FieldByName(QStringLiteral("Ile")).GetAsInteger();
    // The count does not know the list's row limit, so it is applied here: 120 counted rows with a
    // limit of 50 give 50, and a limit of 0 leaves 120.
    return Query->GetMaxRows() > 0 ? std::min(ile, Query->GetMaxRows()) : ile;
}

void TDmQORListaElementow::UstalDostepnePola()
{
    RodzajFiltru = 0;
    PolaTekstowe->Wyczysc();
    PolaLiczbowe->Wyczysc();
    SpiszDostepnePola(RodzajFiltru, *PolaTekstowe, *PolaLiczbowe);
    // Moves the default kind away from one that has no columns. With no text columns and two
    // numeric ones, 0 becomes 1. When both kinds are empty, the value chosen by SpiszDostepnePola
    // stays.
    if (RodzajFiltru == 0 && PolaTekstowe->GetIleDostepnych() == 0 && PolaLiczbowe->GetIleDostepnych() > 0)
        RodzajFiltru = 1;
    else if (RodzajFiltru == 1 && PolaTekstowe->GetIleDostepnych() > 0 &&
             PolaLiczbowe->GetIleDostepnych() == 0)
        RodzajFiltru = 0;
}

// With kolumna set, the question is about the sort column alone, and an empty one cannot be
// filtered. Otherwise one available column of either kind is enough.
bool TDmQORListaElementow::CzyMoznaFiltrowac(bool kolumna)
{
    if (!kolumna)
        return PolaTekstowe->GetIleDostepnych() > 0 || PolaLiczbowe->GetIleDostepnych() > 0;
    const QString pole = PoleSortowania.trimmed();
    if (pole.isEmpty())
        return false;
    return PolaTekstowe->CzyTakiePoleJestDostepne(pole) || PolaLiczbowe->CzyTakiePoleJestDostepne(pole);
}

bool TDmQORListaElementow::EdytujFiltryKontekstowe(const QString& kluczListy, bool kolumna,
                                                   const QString& tekst, int indeksFiltru)
{
    if (!CzyMoznaFiltrowac(kolumna))
        return false;
    QString pole;
    QString poczatkowy;
    int indeks = -1;
    // Exactly one starting point reaches the dialog: the sort column, else the given text, else
    // the index of a filter. The others stay empty or -1, so the column wins over a text passed
    // with it.
    if (kolumna)
        pole = PoleSortowania.trimmed();
    else if (tekst.isEmpty())
        indeks = indeksFiltru;
    else
        poczatkowy = tekst;
    // A starting text can only begin a text filter, so without text columns the dialog is not
    // opened.
    if (!poczatkowy.isEmpty() && PolaTekstowe->GetIleDostepnych() == 0)
        return false;
    const TEdycjaFiltrow& edycja = DmQORListaElementow_detail::EdycjaFiltrow();
    return edycja && edycja(*this, kluczListy, pole, indeks, poczatkowy);
}

// The order matters to the callbacks: przed sees the window before Przygotuj, poPrzygotowaniu
// after it and before it is shown, and po once it has closed but still exists. Any of the three
// may be empty.
int TDmQORListaElementow::PokazOkno(int tryb, const std::function<void(TOknoWykazu&)>& przed,
                                    const std::function<void(TOknoWykazu&)>& poPrzygotowaniu,
                                    const std::function<void(TOknoWykazu&, int wynik)>& po)
{
    std::unique_ptr<TOknoWykazu> okno = UtworzOkno(tryb);
    if (!okno)
        throw EQORWDError(2010);
    if (przed)
        przed(*okno);
    // Clears the id left by an earlier run, so that after this window a value other than -1 comes
    // from this run.
    IdDodanego = -1;
    okno->Przygotuj(true);
    if (poPrzygotowaniu)
        poPrzygotowaniu(*okno);
    const int wynik = okno->ShowModal();
    // The window's settings are saved whatever the result, cancelling included.
    okno->ZapiszUstawienia();
    if (po)
        po(*okno, wynik);
    return wynik;
}

void TDmQORListaElementow::Przegladaj()
{
    PokazOkno(TrybPrzegladania, {}, {}, {});
}

bool TDmQORListaElementow::WybierzElement(int* indeks, int* id)
{
    return WybierzElementZeSklepem(indeks, nullptr, id);
}

// The out arguments are preset to -1, so they hold a defined value after a cancel. The lambda may
// capture locals by reference because PokazOkno calls it before returning.
bool TDmQORListaElementow::WybierzElementZeSklepem(int* indeks, int* pierwszyKlucz, int* id)
{
    DmQORListaElementow_detail::Ustaw(indeks, -1);
    DmQORListaElementow_detail::Ustaw(pierwszyKlucz, -1);
    DmQORListaElementow_detail::Ustaw(id, -1);
    bool wybrano = false;
    PokazOkno(TrybWyboruJednego, {}, {}, [&](TOknoWykazu&, int wynik) {
        // OK on an empty list, or on a row without an id, counts as no choice.
        if (wynik != WynikOK || PodajPozycje() < 0 || CzyIdPuste())
            return;
        wybrano = true;
        DmQORListaElementow_detail::Ustaw(indeks, PodajPozycje());
        if (pierwszyKlucz != nullptr || id != nullptr) {
            int k = -1;
            int i = -1;
            // Goes through the virtual PodajKlucz, so a list that has a first key can supply it;
            // with the base version it stays -1.
            PodajKlucz(k, i);
            DmQORListaElementow_detail::Ustaw(pierwszyKlucz, k);
            DmQORListaElementow_detail::Ustaw(id, i);
        }
    });
    return wybrano;
}

// Choosing everything returns true with wszystkie set and leaves indeks and id at -1. A caller
// that passes null for wszystkie can tell that case only by those -1 values.
bool TDmQORListaElementow::WybierzElementLubWszystkie(bool* wszystkie, const QString& tekstWszystkie,
                                                      int* indeks, int* id)
{
    DmQORListaElementow_detail::Ustaw(indeks, -1);
    DmQORListaElementow_detail::Ustaw(id, -1);
    if (wszystkie != nullptr)
        *wszystkie = false;
    bool wybrano = false;
    PokazOkno(
        TrybWyboruJednegoLubWszystkich, {},
        [&](TOknoWykazu& okno) { okno.UstawTekstWszystko(tekstWszystkie); },
        [&](TOknoWykazu&, int wynik) {
            if (wynik != WynikOK && wynik != WynikWszystkie)
                return;
            const bool wszystko = wynik == WynikWszystkie;
            if (wszystkie != nullptr)
                *wszystkie = wszystko;
            if (wszystko) {
                wybrano = true;
            } else if (PodajPozycje() >= 0 && !CzyIdPuste()) {
                wybrano = true;
                DmQORListaElementow_detail::Ustaw(indeks, PodajPozycje());
                DmQORListaElementow_detail::Ustaw(id, PodajId());
            }
        });
    return wybrano;
}

// What is counted depends on idy. With three marked rows, one of them without an id, the result is
// 3 when idy is null and 2 when it is given, because only then are rows without an id skipped.
int TDmQORListaElementow::WybierzElementy(TMacSetOfIntegers* indeksy, TMacSetOfIntegers* idy)
{
    if (indeksy != nullptr)
        indeksy->Clear();
    if (idy != nullptr)
        idy->Clear();
    int ile = 0;
    PokazOkno(TrybWyboruWielu, {}, {}, [&](TOknoWykazu&, int wynik) {
        if (wynik != WynikOK)
            return;
        if (idy == nullptr) {
            ile = Query->GetBookmarkCount();
            if (indeksy != nullptr)
                for (int pozycja : Query->GetBookmarkPositions())
                    indeksy->Add(pozycja);
            return;
        }
        // Going through the bookmarks moves the current row, so it is done inside an update, which
        // is ended on both the normal and the failing path.
        Query->BeginUpdate();
        try {
            for (bool jest = Query->GotoFirstBookmark(); jest; jest = Query->GotoNextBookmark()) {
                if (PodajPozycje() < 0 || CzyIdPuste())
                    continue;
                ++ile;
                if (indeksy != nullptr)
                    indeksy->Add(PodajPozycje());
                idy->Add(PodajId());
            }
        } catch (...) {
            Query->EndUpdate();
            throw;
        }
        Query->EndUpdate();
    });
    return ile;
}

// The caller's set is both input and output: it is copied into the window before preparation and
// overwritten only when the choice is accepted, so a cancel leaves it as it was.
bool TDmQORListaElementow::WybierzKomorki(TMacSetOfCoords& zaznaczone, bool moznaPusty,
                                          const TMacSetOfCoords* zablokowane, bool zablokowanie)
{
    bool wybrano = false;
    PokazOkno(
        zablokowanie ? TrybZaznaczaniaZablokowany : TrybZaznaczania,
        [&](TOknoWykazu& okno) {
            okno.UstawMoznaPusty(moznaPusty);
            okno.PodajZaznaczone() = zaznaczone;
            if (zablokowane != nullptr)
                okno.UstawBlokady(*zablokowane, zaznaczone);
        },
        {},
        [&](TOknoWykazu& okno, int wynik) {
            // In the locked mode OK is enough. In the ordinary mode the window must also report
            // that marking is possible.
            wybrano = wynik == WynikOK && (zablokowanie || okno.CzyMoznaZaznaczac());
            if (!wybrano)
                return;
            // The locks are applied before the marks are read, so the set handed back already
            // reflects them.
            if (zablokowane != nullptr)
                okno.ZastosujBlokady();
            zaznaczone = okno.PodajZaznaczone();
        });
    return wybrano;
}

bool TDmQORListaElementow::WybierzElementyZZaznaczeniem(TMacSetOfIntegers& idy, bool moznaPusty,
                                                        const TMacSetOfIntegers* zablokowane,
                                                        bool zablokowanie)
{
    // The window works with pairs, so each id is stored under the fixed first key -1: ids 4 and 9
    // become (-1, 4) and (-1, 9). ExtractSetOfY with the same -1 turns them back after acceptance.
    TMacSetOfCoords zaznaczone;
    for (int id : idy.Values())
        zaznaczone.Add(-1, id);
    TMacSetOfCoords blokady;
    if (zablokowane != nullptr)
        for (int id : zablokowane->Values())
            blokady.Add(-1, id);
    // The address of the lock set is passed even when the caller gave none, so WybierzKomorki
    // takes its lock steps with an empty set.
    if (!WybierzKomorki(zaznaczone, moznaPusty, &blokady, zablokowanie))
        return false;
    zaznaczone.ExtractSetOfY(-1, idy);
    return true;
}

void TDmQORListaElementow::KopiujDoSchowka(const TMacSetOfIntegers& idy)
{
    // The text carries the kind of list, and WklejZeSchowka passes its own kind when parsing, so
    // ids copied from one kind are not taken for those of another.
    QGuiApplication::clipboard()->setText(ZbiorIdNaTekstListy(PodajRodzaj(), idy));
}

bool TDmQORListaElementow::CzySchowekMaTekst()
{
    const QMimeData* dane = QGuiApplication::clipboard()->mimeData();
    return dane != nullptr && dane->hasText();
}

// Without text on the clipboard, idy is emptied and blad is filled, so the caller's earlier ids do
// not survive that failure.
bool TDmQORListaElementow::WklejZeSchowka(TMacSetOfIntegers& idy, QString& blad)
{
    if (!CzySchowekMaTekst()) {
        idy.Clear();
        blad = TMLgTools::GetString(QStringLiteral("QorWyDok_DQorList"), QStringLiteral("AOpisBle"),
                                    QStringLiteral("Schowek pusty lub zły format danych"));
        return false;
    }
    return TekstListyNaZbiorId(QGuiApplication::clipboard()->text(), PodajRodzaj(), idy, blad);
}

void TDmQORListaElementow::ZarejestrujOkno(const std::type_info& rodzaj, TFabrykaOkna fabryka)
{
    DmQORListaElementow_detail::FabrykiOkien().Zarejestruj(rodzaj, std::move(fabryka));
}

// Asks by exact type, as UtworzOkno does, so true here means that UtworzOkno's base version will
// find a factory.
bool TDmQORListaElementow::CzyJestOkno(const std::type_info& rodzaj)
{
    return bool(DmQORListaElementow_detail::FabrykiOkien().Znajdz(rodzaj));
}

std::vector<std::type_index> RodzajeOkien::Wykazow()
{
    return DmQORListaElementow_detail::FabrykiOkien().Rodzaje();
}

void TDmQORListaElementow::UstawEdycjeFiltrow(TEdycjaFiltrow edycja)
{
    // Replaces the dialog for all lists at once. An empty function takes it away, and
    // EdytujFiltryKontekstowe then returns false.
    DmQORListaElementow_detail::EdycjaFiltrow() = std::move(edycja);
}
