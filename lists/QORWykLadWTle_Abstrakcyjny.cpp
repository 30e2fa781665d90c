/*
 * Runs a list that loads in the background: a page mine reads the index in pages, a data mine adds
 * row details and summaries, and the window asks this class for rows, cells and marks.
 * RozpocznijWczytywanie starts a load under a new request number; repeated calls of Synchronizuj
 * then move finished pages and summaries into the list. PoKonstrukcji must run before the first
 * load, and PrzedZniszczeniem must run while the concrete list still exists. Marked rows are kept
 * by key, apart from the pages, so they outlast a reload.
 */
#include "lists/QORWykLadWTle_Abstrakcyjny.h"

#include "framework/Liczby.h"
#include "lists/OknoWykLadWTle.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/QORWykLadWTle_Filtr.h"
#include "lists/QORWykLadWTle_FiltrKontekstowy.h"
#include "lists/QORWykLadWTle_FiltrZakres.h"
#include "lists/QORWykLadWTle_IdentyfikatoryDoWyszukania.h"
#include "lists/QORWykLadWTle_KopalniaDanych.h"
#include "lists/QORWykLadWTle_KopalniaStron.h"
#include "lists/QORWykLadWTle_ListaStron.h"
#include "lists/QORWykLadWTle_Podsumowania_Abstrakcyjne.h"
#include "lists/QORWykLadWTle_StronaIndeksu.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORPolaFiltrowane.h"

#include <QDateTime>
#include <limits>
#include <tuple>

TQORWykLadWTle_Abstrakcyjny::TQORWykLadWTle_Abstrakcyjny(TDmQORWDWykazy* wykazy)
    : TDmQORWDBase(nullptr, wykazy)
{
    Utworz();
}

TQORWykLadWTle_Abstrakcyjny::TQORWykLadWTle_Abstrakcyjny(TQORBazaDanych* baza) : TDmQORWDBase(nullptr, baza)
{
    Utworz();
}

// Creates the parts for both constructors. Columns and filters wait for PoKonstrukcji, because a
// virtual call made during construction would not reach a derived class.
void TQORWykLadWTle_Abstrakcyjny::Utworz()
{
    FDzialanieOkna = std::make_unique<TQORWykLadWTle_DzialanieOkna>(*this);
    FUstawienia = std::make_unique<TQORWykLadWTle_Ustawienia>();
    FUstawieniaWczytywania = std::make_unique<TQORWykLadWTle_Ustawienia>();
    FListaStron = std::make_unique<TQORWykLadWTle_ListaStron>(*this);
    FDoWyszukania = std::make_unique<TQORWykLadWTle_IdentyfikatoryDoWyszukania>();
    FKopalniaStron = std::make_unique<TQORWykLadWTle_KopalniaStron>(*this);
    FKopalniaDanych = std::make_unique<TQORWykLadWTle_KopalniaDanych>(*this);
}

// After PrzedZniszczeniem both pointers are already null and the resets do nothing.
TQORWykLadWTle_Abstrakcyjny::~TQORWykLadWTle_Abstrakcyjny()
{
    // The threads and pages went in PrzedZniszczeniem, while the concrete operations still existed.
    FKopalniaDanych.reset();
    FKopalniaStron.reset();
}

// Second step of construction, for a complete object. The same columns are defined in three
// settings: the list's own, the copy used for the load and the data mine's. The filters must come
// after the columns, because SpiszPolaFiltrowane collects their fields from FUstawienia.
void TQORWykLadWTle_Abstrakcyjny::PoKonstrukcji()
{
    UwzglednijDzialanieOkna();
    DefiniujKolumny(*FUstawienia);
    DefiniujKolumny(*FUstawieniaWczytywania);
    DefiniujKolumny(FKopalniaDanych->PodajUstawienia());
    TQORWykLadWTle_ListaFiltrow oferowane;
    UtworzFiltry(oferowane);
    FMaFiltry = oferowane.PodajLiczbe() > 0;
    SynchronizujFiltry(FUstawienia->PodajFiltry(), oferowane, true, true, nullptr);
    OdczytajFiltry(FUstawienia->PodajFiltry(), oferowane, PodajKluczRejestru());
}

// Rebuilds the offered filters from the column definitions. A kind without an available field is
// not offered, so a list may end up with no filter at all.
void TQORWykLadWTle_Abstrakcyjny::UtworzFiltry(TQORWykLadWTle_ListaFiltrow& filtry)
{
    filtry.UsunWszystkie();
    TQORPolaFiltrowane kontekstowe;
    TQORPolaFiltrowane zakresowe;
    SpiszPolaFiltrowane(kontekstowe, zakresowe);
    if (kontekstowe.GetIleDostepnych() > 0)
        filtry.Dodaj(new TQORWykLadWTle_FiltrKontekstowy(true, kontekstowe));
    if (zakresowe.GetIleDostepnych() > 0)
        filtry.Dodaj(new TQORWykLadWTle_FiltrZakres(false, zakresowe));
}

// Looks for the kind among the active filters first. Without dodaj a missing kind ends in
// Podaj(-1), so Podaj has to accept that position.
TQORWykLadWTle_Filtr* TQORWykLadWTle_Abstrakcyjny::PodajFiltr(int rodzaj, bool dodaj)
{
    TQORWykLadWTle_ListaFiltrow& aktywne = FUstawienia->PodajFiltry();
    const int pozycja = aktywne.ZnajdzRodzaj(rodzaj);
    if (pozycja >= 0 || !dodaj)
        return aktywne.Podaj(pozycja);
    TQORWykLadWTle_ListaFiltrow oferowane;
    UtworzFiltry(oferowane);
    const int o = oferowane.ZnajdzRodzaj(rodzaj);
    if (o < 0)
        return nullptr;
    // The offered filters live in a local list that ends with this method, so the active list gets
    // a copy, which then takes over the value as well.
    TQORWykLadWTle_Filtr* kopia = aktywne.Podaj(aktywne.DodajKopie(*oferowane.Podaj(o)));
    kopia->PrzejmijWartosc(*oferowane.Podaj(o));
    return kopia;
}

void TQORWykLadWTle_Abstrakcyjny::SpiszPolaFiltrowane(TQORPolaFiltrowane& kontekstowe,
                                                      TQORPolaFiltrowane& zakresowe) const
{
    kontekstowe.Wyczysc();
    zakresowe.Wyczysc();
    for (int i = 0; i < FUstawienia->PodajLiczbeKolumn(); ++i) {
        const TQORWykLadWTle_Kolumna& k = *FUstawienia->PodajKolumne(i);
        if (k.Techniczna)
            continue;
        // A column flagged for both filters goes to the context filter only.
        if (k.PoleFiltraKontekstowego)
            kontekstowe.Dodaj(k.NazwaPola, k.Tytul, k.DomyslnieWybrana);
        else if (k.PoleFiltraZakresu)
            zakresowe.Dodaj(k.NazwaPola, k.Tytul, k.DomyslnieWybrana);
    }
}

// A field without a column leaves both texts as they came in.
void TQORWykLadWTle_Abstrakcyjny::PodajWarunkiPola(QString& przed, QString& po, const QString& pole,
                                                   bool dlaSklepow, int opcje)
{
    if (const TQORWykLadWTle_Kolumna* k = FUstawienia->ZnajdzKolumne(pole))
        PodajWarunkiWyszukiwania(przed, po, k->Id, dlaSklepow, opcje);
}

// Has to run before the concrete part is destroyed, since ending the filling-in and the threads
// may still need its operations. The mines go before the page list, so that no worker is left when
// the pages disappear.
void TQORWykLadWTle_Abstrakcyjny::PrzedZniszczeniem()
{
    if (FUzupelnianie) {
        ZakonczUzupelnianie();
        FUzupelnianie = false;
    }
    FKopalniaDanych.reset();
    FKopalniaStron.reset();
    FDoWyszukania.reset();
    FListaStron.reset();
    FPodsumowania.reset();
    FZaznaczone.Clear();
    FZaznaczoneStale.Clear();
    FNiedozwolone.Clear();
}

// The default for a list without summaries: null makes PrzeliczPodsumowania hide the summary row.
std::unique_ptr<TQORWykLadWTle_Podsumowania_Abstrakcyjne>
TQORWykLadWTle_Abstrakcyjny::UtworzPodsumowania(TQORWykLadWTle_Ustawienia&, const TMacSetOfIntegers&, int,
                                                const TMacSetOfCoords*)
{
    return nullptr;
}

// A change of marks matters to the summaries only when they are counted over the marked rows;
// otherwise nothing is recounted.
void TQORWykLadWTle_Abstrakcyjny::OdswiezJesliZmieniony()
{
    if (FPodsumowaniaZaznaczonych)
        PrzeliczPodsumowania(true, true);
}

void TQORWykLadWTle_Abstrakcyjny::PodajSkroty(QStringList& skroty)
{
    skroty.clear();
    skroty << QStringLiteral("F5") << QStringLiteral("F6") << QStringLiteral("F9") << QStringLiteral("F10")
           << QStringLiteral("F11");
    // Ctrl+F8 is left out, which gives 16 shortcuts together with the five above.
    for (int i = 1; i <= 12; ++i)
        if (i != 8)
            skroty << QStringLiteral("Ctrl+F%1").arg(i);
}

int TQORWykLadWTle_Abstrakcyjny::PodajLiczbeWierszy() const
{
    return FListaStron->PodajLiczbeWierszy(FNumerZlecenia);
}

// Pages that have been read but not yet taken by Synchronizuj still count as loading.
bool TQORWykLadWTle_Abstrakcyjny::CzyWczytuje() const
{
    return FKopalniaStron->CzyPracuje() || FKopalniaStron->PodajLiczbeStron() > 0;
}

// True from the moment the summary row is shown until a result arrives, and again after each added
// page, which clears the result.
bool TQORWykLadWTle_Abstrakcyjny::CzyCzekaNaPodsumowania() const
{
    return FPodsumowaniaPokazane && !FPodsumowania;
}

void TQORWykLadWTle_Abstrakcyjny::ZatrzymajWczytywanie()
{
    if (FUzupelnianie) {
        ZakonczUzupelnianie();
        FUzupelnianie = false;
    }
    FKopalniaDanych->Zatrzymaj();
    FKopalniaStron->Zatrzymaj();
}

// Starts a new load, ending what the previous one left running. The caller's row positions are
// passed to the page list, which may adjust them while it prepares to look for the wanted row.
void TQORWykLadWTle_Abstrakcyjny::RozpocznijWczytywanie(int& biezacy, int& gorny, int& liczbaWierszy,
                                                        int widoczne, int drugiKlucz, int id)
{
    if (FUzupelnianie) {
        ZakonczUzupelnianie();
        FUzupelnianie = false;
    }
    FKopalniaDanych->Zatrzymaj();
    // Pages and summaries ordered from here on carry this number. Synchronizuj drops pages with
    // any other number, so rows of an earlier load cannot mix with the new ones.
    ++FNumerZlecenia;
    FOstatniePrzeniesienie = 0;
    FIndeksKompletny = false;
    FWybranyDrugiKlucz = FWybranyId = -1;
    // An id below 0 adds nothing, but a row put there earlier, such as the initial row from
    // PokazOkno, is still searched for.
    if (id >= 0)
        FDoWyszukania->Dodaj(std::max(drugiKlucz, -1), id, 0);
    FListaStron->UstawDoWyszukania(*FDoWyszukania, biezacy, gorny, liczbaWierszy, widoczne);
    FKopalniaStron->ZlecIndeks(*FUstawienia, FNumerZlecenia, *FDoWyszukania);
    // A page mine that is still running gets the order through ZlecIndeks above; one that is not
    // is stopped and started anew.
    if (!FKopalniaStron->CzyDziala()) {
        FKopalniaStron->Zatrzymaj();
        FKopalniaStron->Uruchom();
    }
    FKopalniaDanych->Uruchom(*FUstawienia, FNumerZlecenia);
    // PrzejmijFiltry works on a copy, so the settings the user sees stay as they are. When it
    // returns true, Synchronizuj passes each page through UzupelnijStrone with this same copy.
    FUstawieniaWczytywania->Kopiuj(*FUstawienia);
    FUzupelnianie = PrzejmijFiltry(*FUstawieniaWczytywania);
    bool dlaZaznaczonych = false;
    const bool wlaczone = CzyPodsumowaniaWlaczone(dlaZaznaczonych);
    // Remembered so that OdswiezJesliZmieniony knows whether later changes of marks need a
    // recount.
    FPodsumowaniaZaznaczonych = wlaczone && dlaZaznaczonych;
    PrzeliczPodsumowania(wlaczone, dlaZaznaczonych);
}

void TQORWykLadWTle_Abstrakcyjny::SprawdzWatki()
{
    FKopalniaStron->PokazBladWatku();
    FKopalniaDanych->PokazBladWatku();
}

// Does one step of handing the workers' results to the list and may leave pages for the next call.
// Both flags are cleared on entry, but FZmianaPodsumowan keeps a change made between two calls
// until it has been reported here.
void TQORWykLadWTle_Abstrakcyjny::Synchronizuj(int& biezacy, int& gorny, int& liczbaWierszy, bool& odswiez,
                                               bool& zmianaPodsumowan, int widoczne)
{
    odswiez = false;
    zmianaPodsumowan = false;
    const qint64 poczatek = QDateTime::currentMSecsSinceEpoch();
    // A statement still running for an older request is of no use any more.
    FKopalniaStron->PrzerwijPolecenie(FNumerZlecenia);
    // Finished summaries are collected only after the index is complete, since until then more
    // rows may still come.
    if (FIndeksKompletny) {
        if (auto p = FKopalniaDanych->PobierzPodsumowania(FNumerZlecenia))
            PrzyjmijPodsumowania(std::move(p));
    } else if (!FKopalniaStron->CzyPracuje() && FKopalniaStron->PodajLiczbeStron() == 0) {
        // Reached once per load, when the page mine has finished and its queue is empty, so no
        // sooner than the call after the one that took the last page. The search is given up here
        // because no further page can bring the wanted row.
        FIndeksKompletny = true;
        PrzyjmijPodsumowania(nullptr);
        PrzerwijWyszukiwanie();
        FListaStron->ZakonczIndeks(FNumerZlecenia, &FZaznaczone, &FZaznaczoneStale);
        odswiez = true;
        FKopalniaDanych->Obudz();
    }
    FListaStron->WykonajUsuniecia(biezacy, gorny, liczbaWierszy, odswiez, widoczne);
    // When the page mine has finished, the waiting pages are moved at once. While it works, the
    // queue is looked at about once a second and moved only if at least 4 pages wait. With 3 pages
    // nothing moves and the next look comes after another second.
    const bool pracuje = FKopalniaStron->CzyPracuje();
    bool przenies = !pracuje;
    if (pracuje && poczatek - FOstatniePrzeniesienie > 1000) {
        FOstatniePrzeniesienie = poczatek;
        przenies = FKopalniaStron->PodajLiczbeStron() >= 4;
    }
    if (przenies) {
        int dodane = 0;
        while (auto strona = FKopalniaStron->PobierzStrone()) {
            // Pages of an older request and empty pages are dropped without touching the list.
            if (strona->PodajNumerZlecenia() != FNumerZlecenia || strona->PodajLiczbeWierszy() == 0)
                continue;
            if (FUzupelnianie) {
                UzupelnijStrone(*FUstawieniaWczytywania, *strona);
                // Filling in can remove rows, so the page is tested for emptiness again.
                if (strona->PodajLiczbeWierszy() == 0)
                    continue;
            }
            FListaStron->DodajStrone(std::move(strona), biezacy, gorny, liczbaWierszy, widoczne);
            // A result counted before this page no longer matches the rows, so it is cleared while
            // the summary row stays shown.
            PrzyjmijPodsumowania(nullptr);
            odswiez = true;
            // Filling in runs inside this call, so the time is checked after every fifth page. If
            // 5 pages took 150 ms the loop goes on; if 10 took 260 ms it ends and the rest stay
            // queued.
            if (FUzupelnianie && ++dodane % 5 == 0 && QDateTime::currentMSecsSinceEpoch() - poczatek >= 200)
                break;
        }
        // The data mine waits for pages to detail and sum: new ones end its pause.
        if (odswiez)
            FKopalniaDanych->Obudz();
    }
    if (FZmianaPodsumowan) {
        FZmianaPodsumowan = false;
        zmianaPodsumowan = true;
    }
}

void TQORWykLadWTle_Abstrakcyjny::PrzerwijWyszukiwanie()
{
    FDoWyszukania->Wyczysc();
}

// Negative second keys are all stored as -1, the form also used by the marks and the row lookup,
// so -5 and -1 name the same row.
void TQORWykLadWTle_Abstrakcyjny::UstawWybrany(int drugiKlucz, int id)
{
    FWybranyDrugiKlucz = std::max(drugiKlucz, -1);
    FWybranyId = id;
}

// Orders new summaries from the data mine, or passes null when they are off, no column is summed
// or the list makes none. A result already shown stays until the new one replaces it; it is
// cleared at once only when the row is hidden.
void TQORWykLadWTle_Abstrakcyjny::PrzeliczPodsumowania(bool wlaczone, bool dlaZaznaczonych)
{
    std::unique_ptr<TQORWykLadWTle_Podsumowania_Abstrakcyjne> nowe;
    if (wlaczone) {
        TMacSetOfIntegers kolumny(100);
        if (FUstawienia->SpiszKolumny(kolumny, true) > 0)
            nowe = UtworzPodsumowania(*FUstawienia, kolumny, FNumerZlecenia,
                                      dlaZaznaczonych ? &FZaznaczone : nullptr);
    }
    if (FPodsumowania && (!nowe || !FPodsumowaniaPokazane)) {
        FPodsumowania.reset();
        FZmianaPodsumowan = true;
    }
    if (FPodsumowaniaPokazane && !nowe) {
        FPodsumowaniaPokazane = false;
        FZmianaPodsumowan = true;
    }
    if (!FPodsumowaniaPokazane && nowe) {
        FPodsumowaniaPokazane = true;
        FZmianaPodsumowan = true;
    }
    FKopalniaDanych->ZlecPodsumowania(std::move(nowe));
}

// Null clears the result but leaves the summary row shown. A result that arrives after the row was
// hidden is thrown away.
void TQORWykLadWTle_Abstrakcyjny::PrzyjmijPodsumowania(
    std::unique_ptr<TQORWykLadWTle_Podsumowania_Abstrakcyjne> podsumowania)
{
    FPodsumowania.reset();
    if (FPodsumowaniaPokazane)
        FPodsumowania = std::move(podsumowania);
    FZmianaPodsumowan = true;
}

QString TQORWykLadWTle_Abstrakcyjny::PodajTekstPodsumowania(int kolumna) const
{
    if (!FPodsumowaniaPokazane || !FPodsumowania || !FPodsumowania->CzyKolumna(kolumna))
        return {};
    int ile = 0;
    // Summaries over marked rows give empty text, not a zero, when nothing is marked.
    if (FPodsumowania->CzyTylkoZaznaczone(ile) && ile == 0)
        return {};
    // FormatujPodsumowanie is not const, hence the cast; an implementation has to leave the list
    // unchanged, because callers rely on a const method.
    return const_cast<TQORWykLadWTle_Abstrakcyjny*>(this)->FormatujPodsumowanie(*FPodsumowania, kolumna);
}

bool TQORWykLadWTle_Abstrakcyjny::PodajKlucze(int wiersz, int& drugiKlucz, int& id) const
{
    return FListaStron->PodajKlucze(wiersz, drugiKlucz, id);
}

// With tylkoBiezace the current request number narrows the search; otherwise -1 takes its place.
int TQORWykLadWTle_Abstrakcyjny::PodajNumerWiersza(bool tylkoBiezace, int drugiKlucz, int id) const
{
    return FListaStron->PodajNumerWiersza(std::max(drugiKlucz, -1), id, tylkoBiezace ? FNumerZlecenia : -1);
}

bool TQORWykLadWTle_Abstrakcyjny::CzyKolumnaTechniczna(int kolumna) const
{
    const TQORWykLadWTle_Kolumna* k = FUstawienia->ZnajdzKolumneId(kolumna);
    return k && k->Techniczna;
}

// Runs f on a single row and tells whether the row was found. For a missing row f is not called,
// so the callers' initial values stand: PodajTekst returns empty text and PodajKolory leaves the
// colours alone.
bool TQORWykLadWTle_Abstrakcyjny::JedenWiersz(
    int wiersz, int kolumna, const std::function<void(int, int, TQORWykLadWTle_DaneWiersza*)>& f)
{
    bool byl = false;
    FListaStron->PrzegladajWiersze(
        -1, kolumna,
        [&](bool&, int, int, int drugiKlucz, int id, TQORWykLadWTle_DaneWiersza* dane) {
            byl = true;
            f(drugiKlucz, id, dane);
        },
        wiersz, 1, false, nullptr, {});
    return byl;
}

QString TQORWykLadWTle_Abstrakcyjny::PodajTekst(int wiersz, int kolumna)
{
    QString tekst;
    JedenWiersz(wiersz, kolumna, [&](int drugiKlucz, int id, TQORWykLadWTle_DaneWiersza* dane) {
        tekst = PodajTekstKomorki(kolumna, wiersz, drugiKlucz, id, dane);
    });
    return tekst;
}

void TQORWykLadWTle_Abstrakcyjny::PodajKolory(int wiersz, int kolumna, QColor& tlo, QColor& czcionka,
                                              bool zaznaczona)
{
    JedenWiersz(wiersz, kolumna, [&](int drugiKlucz, int id, TQORWykLadWTle_DaneWiersza* dane) {
        PodajKoloryKomorki(tlo, czcionka, zaznaczona, kolumna, wiersz, drugiKlucz, id, dane);
    });
}

void TQORWykLadWTle_Abstrakcyjny::PodajObrazki(int wiersz, bool& pierwszy, QString& nazwa1,
                                               QString& drugaNazwa1, bool& drugi, QString& nazwa2,
                                               QString& drugaNazwa2)
{
    JedenWiersz(wiersz, -1, [&](int drugiKlucz, int id, TQORWykLadWTle_DaneWiersza* dane) {
        PodajAtrybutyWiersza(pierwszy, nazwa1, drugaNazwa1, drugi, nazwa2, drugaNazwa2, wiersz, drugiKlucz,
                             id, dane);
    });
}

// The outputs are preset to keys of -1 and usuniety true, which is what a missing row leaves
// behind, along with a false result.
bool TQORWykLadWTle_Abstrakcyjny::PodajStanWiersza(int wiersz, int& drugiKlucz, int& id, bool& usuniety)
{
    drugiKlucz = id = -1;
    usuniety = true;
    JedenWiersz(wiersz, -1, [&](int k, int i, TQORWykLadWTle_DaneWiersza* dane) {
        drugiKlucz = k;
        id = i;
        usuniety = CzyUsuniety(wiersz, k, i, dane);
    });
    return id >= 0;
}

// Not the opposite of CzyWierszAktywny: for a missing row both return false.
bool TQORWykLadWTle_Abstrakcyjny::CzyWierszUsuniety(int wiersz)
{
    int k, id;
    bool usuniety;
    return PodajStanWiersza(wiersz, k, id, usuniety) && usuniety;
}

bool TQORWykLadWTle_Abstrakcyjny::CzyWierszAktywny(int wiersz)
{
    int k, id;
    bool usuniety;
    return PodajStanWiersza(wiersz, k, id, usuniety) && !usuniety;
}

// A row already deleted is refused before Usun is called, just as PrzywrocWiersz refuses one that
// is not deleted.
bool TQORWykLadWTle_Abstrakcyjny::UsunWiersz(int wiersz)
{
    int k, id;
    bool usuniety;
    return PodajStanWiersza(wiersz, k, id, usuniety) && !usuniety && Usun(k, id);
}

bool TQORWykLadWTle_Abstrakcyjny::PokazSzczegolyWiersza(int wiersz)
{
    int k, id;
    return PodajKlucze(wiersz, k, id) && PokazSzczegoly(k, id);
}

bool TQORWykLadWTle_Abstrakcyjny::KlonujWiersz(int wiersz, int& nowyDrugiKlucz, int& nowyId)
{
    int k, id;
    return PodajKlucze(wiersz, k, id) && Klonuj(k, id, nowyDrugiKlucz, nowyId);
}

bool TQORWykLadWTle_Abstrakcyjny::PrzywrocWiersz(int wiersz)
{
    int k, id;
    bool usuniety;
    return PodajStanWiersza(wiersz, k, id, usuniety) && usuniety && Przywroc(k, id);
}

// With n equal to 3 and the expression D.Data it returns ", D.Data as KolSort3" and leaves n at 4.
// Aliases stay unique as long as one query uses the same counter.
QString TQORWykLadWTle_Abstrakcyjny::DodajKolumneSortowania(int& n, const QString& wyrazenie)
{
    return QStringLiteral(", ") + wyrazenie + QStringLiteral(" as KolSort") + QString::number(n++);
}

// A missing field and a null value both give the default.
int TQORWykLadWTle_Abstrakcyjny::PodajLiczbePola(const TMField* pole, int domyslna)
{
    return !pole || pole->GetIsNull() ? domyslna : pole->GetAsInteger();
}

double TQORWykLadWTle_Abstrakcyjny::PodajWartoscPola(const TMField* pole, double domyslna)
{
    return !pole || pole->GetIsNull() ? domyslna : pole->GetAsExtended();
}

QString TQORWykLadWTle_Abstrakcyjny::PodajTekstPola(const TMField* pole)
{
    return pole ? pole->GetAsString() : QString();
}

// A missing or null amount counts as 0, while one outside the amounts' range becomes NaN, which
// TKwotyNieczytelne::Kwota recognises. Test for it with std::isnan, because NaN compares unequal
// even to itself.
double TQORWykLadWTle_Abstrakcyjny::PodajKwotePola(const TMField* pole)
{
    if (!pole || pole->GetIsNull())
        return 0.0;
    if (!pole->GetAsKwotaWZakresie())
        return std::numeric_limits<double>::quiet_NaN();
    return PobierzKwoteZPola(*pole, 2).ToDouble();
}

// The keys 3 and 120 give "3/120", -1 and 120 give "120", and a negative number gives empty text.
QString TQORWykLadWTle_Abstrakcyjny::FormatujNumerSklepowy(int drugiKlucz, int numer)
{
    if (numer < 0)
        return {};
    return drugiKlucz >= 0 ? QString::number(drugiKlucz) + QLatin1Char('/') + QString::number(numer)
                           : QString::number(numer);
}

// Keeps the keys and not the row number, since rows can move as pages arrive.
bool TQORWykLadWTle_Abstrakcyjny::WybierzWiersz(int wiersz, TOknoWykLadWTle*)
{
    int k = -1;
    int id = -1;
    if (!PodajKlucze(wiersz, k, id))
        return false;
    UstawWybrany(k, id);
    return true;
}

// Takes its input from FDzialanieOkna, shows the window and writes the outcome back there. False
// means cancelled, no window available or nothing chosen where a choice was needed.
bool TQORWykLadWTle_Abstrakcyjny::PokazOkno()
{
    TQORWykLadWTle_DzialanieOkna& d = *FDzialanieOkna;
    d.NicNieWybrano = false;
    d.WybranyDrugiKlucz = d.WybranyId = -1;
    FZaznaczone.Clear();
    FZaznaczoneStale.Clear();
    FNiedozwolone.Clear();
    // Locking freezes a row in its present state, so the marks must be loaded before the locks.
    // With 5 marked and both 5 and 8 locked, 5 can no longer be unmarked and 8 can no longer be
    // marked.
    const auto Zablokuj = [this](int k, int id) {
        if (id < 0)
            return;
        k = std::max(k, -1);
        (FZaznaczone.Contains(k, id) ? FZaznaczoneStale : FNiedozwolone).Add(k, id);
    };
    if (d.Zaznaczone) {
        for (int i = 0; i < d.Zaznaczone->GetCount(); ++i) {
            const auto [k, id] = d.Zaznaczone->GetValues(i);
            if (id >= 0)
                FZaznaczone.Add(std::max(k, -1), id);
        }
        if (d.Zablokowane)
            for (int i = 0; i < d.Zablokowane->GetCount(); ++i) {
                const auto [k, id] = d.Zablokowane->GetValues(i);
                Zablokuj(k, id);
            }
    } else if (d.ZaznaczoneId) {
        // Plain ids carry no second key and are stored under -1; the same key picks them out again
        // when the choice is handed back.
        for (int id : d.ZaznaczoneId->Values())
            if (id >= 0)
                FZaznaczone.Add(-1, id);
        if (d.ZablokowaneId)
            for (int id : d.ZablokowaneId->Values())
                Zablokuj(-1, id);
    }
    FDoWyszukania->Wyczysc();
    if (d.WstepnyId >= 0)
        FDoWyszukania->Dodaj(std::max(d.WstepnyDrugiKlucz, -1), d.WstepnyId, 0);
    int wynik = TOknoWykLadWTle::Anulowano;
    {
        // The inner block destroys the window before the outcome is worked out.
        std::unique_ptr<TOknoWykLadWTle> okno = TOknoWykLadWTle::UtworzOkno(*this);
        if (!okno)
            return false;
        okno->WczytajUstawienia();
        wynik = okno->ShowModal();
        // Settings are saved after a cancelled window too.
        okno->ZapiszUstawienia();
    }
    // Any other result leaves the caller's set of marks as it was.
    if (wynik != TOknoWykLadWTle::Zatwierdzono && wynik != TOknoWykLadWTle::BezWyboru)
        return false;
    switch (d.Tryb) {
    case TQORWykLadWTle_DzialanieOkna::WyborJednego:
        // Closing without a choice counts only where an empty choice is allowed; otherwise the row
        // remembered by UstawWybrany decides.
        if (d.MozeBycPusty && wynik == TOknoWykLadWTle::BezWyboru) {
            d.NicNieWybrano = true;
            return true;
        }
        if (FWybranyId < 0)
            return false;
        // The chosen row also becomes the initial one, so the next PokazOkno looks for it.
        d.WybranyDrugiKlucz = d.WstepnyDrugiKlucz = FWybranyDrugiKlucz;
        d.WybranyId = d.WstepnyId = FWybranyId;
        return true;
    case TQORWykLadWTle_DzialanieOkna::WyborWielu:
        if (d.Zaznaczone) {
            *d.Zaznaczone = FZaznaczone;
            return true;
        }
        if (d.ZaznaczoneId) {
            FZaznaczone.ExtractSetOfY(-1, *d.ZaznaczoneId);
            return true;
        }
        return false;
    // Other modes have nothing to hand back, so an accepted window is enough.
    default:
        return true;
    }
}

// A position outside the set gives false and keys of -1.
bool TQORWykLadWTle_Abstrakcyjny::PodajZaznaczony(int n, int& drugiKlucz, int& id) const
{
    drugiKlucz = id = -1;
    if (n < 0 || n >= FZaznaczone.GetCount())
        return false;
    std::tie(drugiKlucz, id) = FZaznaczone.GetValues(n);
    return true;
}

bool TQORWykLadWTle_Abstrakcyjny::CzyZaznaczony(int drugiKlucz, int id) const
{
    return id >= 0 && FZaznaczone.Contains(std::max(drugiKlucz, -1), id);
}

void TQORWykLadWTle_Abstrakcyjny::Zaznacz(int drugiKlucz, int id, bool bezOdswiezenia)
{
    if (id < 0)
        return;
    drugiKlucz = std::max(drugiKlucz, -1);
    // Rows locked as unmarked are refused, and a row already marked causes no recount.
    // bezOdswiezenia lets callers that mark many rows recount once at the end.
    if (FNiedozwolone.Contains(drugiKlucz, id) || !FZaznaczone.Add(drugiKlucz, id))
        return;
    if (!bezOdswiezenia)
        OdswiezJesliZmieniony();
}

void TQORWykLadWTle_Abstrakcyjny::Odznacz(int drugiKlucz, int id, bool bezOdswiezenia)
{
    if (id < 0)
        return;
    drugiKlucz = std::max(drugiKlucz, -1);
    // The mirror of Zaznacz: a permanent mark cannot be taken off, and a row that was not marked
    // causes no recount.
    if (FZaznaczoneStale.Contains(drugiKlucz, id) || !FZaznaczone.Remove(drugiKlucz, id))
        return;
    if (!bezOdswiezenia)
        OdswiezJesliZmieniony();
}

bool TQORWykLadWTle_Abstrakcyjny::CzyWierszZaznaczony(int wiersz) const
{
    int k = -1;
    int id = -1;
    return PodajKlucze(wiersz, k, id) && CzyZaznaczony(k, id);
}

void TQORWykLadWTle_Abstrakcyjny::ZaznaczJeden(int wiersz)
{
    int k = -1;
    int id = -1;
    if (PodajKlucze(wiersz, k, id))
        Zaznacz(k, id);
}

void TQORWykLadWTle_Abstrakcyjny::OdznaczJeden(int wiersz)
{
    int k = -1;
    int id = -1;
    if (PodajKlucze(wiersz, k, id))
        Odznacz(k, id);
}

// Row numbers are turned into keys first, then marked without a recount, so the summaries are
// recounted once however many rows there are. Locked rows are passed over by Zaznacz.
void TQORWykLadWTle_Abstrakcyjny::ZaznaczWiersze(const TMacSetOfIntegers& wiersze)
{
    TMacSetOfCoords pary(200);
    FListaStron->PodajKluczeWierszy(pary, wiersze);
    for (int i = 0; i < pary.GetCount(); ++i) {
        const auto [k, id] = pary.GetValues(i);
        Zaznacz(k, id, true);
    }
    OdswiezJesliZmieniony();
}

void TQORWykLadWTle_Abstrakcyjny::OdznaczWiersze(const TMacSetOfIntegers& wiersze)
{
    TMacSetOfCoords pary(200);
    FListaStron->PodajKluczeWierszy(pary, wiersze);
    for (int i = 0; i < pary.GetCount(); ++i) {
        const auto [k, id] = pary.GetValues(i);
        Odznacz(k, id, true);
    }
    OdswiezJesliZmieniony();
}

void TQORWykLadWTle_Abstrakcyjny::ZaznaczWszystkie()
{
    TMacSetOfCoords pary(200);
    FListaStron->PodajKluczeZakresu(pary, 0, 0, true);
    for (int i = 0; i < pary.GetCount(); ++i) {
        const auto [k, id] = pary.GetValues(i);
        Zaznacz(k, id, true);
    }
    OdswiezJesliZmieniony();
}

// Locked rows keep their state: a permanent mark survives Odznacz and a forbidden row is refused
// by Zaznacz.
void TQORWykLadWTle_Abstrakcyjny::OdwrocZaznaczenie()
{
    TMacSetOfCoords pary(200);
    FListaStron->PodajKluczeZakresu(pary, 0, 0, true);
    for (int i = 0; i < pary.GetCount(); ++i) {
        const auto [k, id] = pary.GetValues(i);
        if (CzyZaznaczony(k, id))
            Odznacz(k, id, true);
        else
            Zaznacz(k, id, true);
    }
    OdswiezJesliZmieniony();
}

// Goes back to the permanent marks, not to all those set when the window opened. If 5 and 6 were
// marked at the start and only 5 was locked, just 5 remains.
void TQORWykLadWTle_Abstrakcyjny::PrzywrocZaznaczenie()
{
    // The comparison goes by position and relies on both sets keeping equal pairs in the same
    // order. Equal sets return early and save a recount.
    bool rowne = FZaznaczone.GetCount() == FZaznaczoneStale.GetCount();
    for (int i = 0; rowne && i < FZaznaczone.GetCount(); ++i)
        rowne = FZaznaczone.GetValues(i) == FZaznaczoneStale.GetValues(i);
    if (rowne)
        return;
    FZaznaczone = FZaznaczoneStale;
    OdswiezJesliZmieniony();
}

void TQORWykLadWTle_Abstrakcyjny::PodajZaznaczoneWiersze(TMacSetOfIntegers& wiersze) const
{
    FListaStron->PodajZaznaczoneWiersze(wiersze, 0, 0, true);
}

bool TQORWykLadWTle_Abstrakcyjny::CzyPozaLista(int wiersz) const
{
    return FListaStron->CzyPozaLista(wiersz);
}

namespace
{
// Gives an action its text but leaves it disabled and returns false. Without the accelerator
// "Klo&nuj" becomes "Klonuj".
bool OpisAkcji(QString& opis, bool zAkceleratorem, bool& aktywny, const QString& tekst)
{
    opis = zAkceleratorem ? tekst : QString(tekst).remove(QLatin1Char('&'));
    aktywny = false;
    return false;
}
} // namespace

// This and the following action descriptions are defaults that differ only in their text; a list
// that offers an action has to supply its own description.
bool TQORWykLadWTle_Abstrakcyjny::PodajOpisSzczegolow(QString& opis, bool zAkceleratorem, bool& aktywny)
{
    return OpisAkcji(opis, zAkceleratorem, aktywny, QStringLiteral("&Szczegóły"));
}

bool TQORWykLadWTle_Abstrakcyjny::PodajOpisDodaj(QString& opis, bool zAkceleratorem, bool& aktywny)
{
    return OpisAkcji(opis, zAkceleratorem, aktywny, QStringLiteral("&Dodaj"));
}

bool TQORWykLadWTle_Abstrakcyjny::PodajOpisKlonuj(QString& opis, bool zAkceleratorem, bool& aktywny)
{
    return OpisAkcji(opis, zAkceleratorem, aktywny, QStringLiteral("Klo&nuj"));
}

bool TQORWykLadWTle_Abstrakcyjny::PodajOpisUsun(QString& opis, bool zAkceleratorem, bool& aktywny)
{
    return OpisAkcji(opis, zAkceleratorem, aktywny, QStringLiteral("&Usuń"));
}

bool TQORWykLadWTle_Abstrakcyjny::PodajOpisPrzywroc(QString& opis, bool zAkceleratorem, bool& aktywny)
{
    return OpisAkcji(opis, zAkceleratorem, aktywny, QStringLiteral("&Przywróć"));
}
