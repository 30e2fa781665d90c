/*
 * Shows a contractor's discounts and fixed prices for chosen goods in a grid, where they can be
 * typed, stepped, added, deleted, copied from another contractor or imported. The contractor's
 * discount set holds the data; the goods list only supplies rows, limited to the ids in
 * PokazywaneTowary, which OdswiezTowary rebuilds before it reloads. Cells are computed from the
 * list's current row, so that row must be set before a value is read or changed. Edits go to the
 * discount set at once, and their outcome decides whether one row or the whole list is redrawn.
 */
#include "pricing/ui/FmQORWykKontrRabatyIStCenyTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/RegulyEdycjiKontrahenta.h"
#include "contractors/TowaryKontrahenta.h"
#include "framework/Liczby.h"
#include "framework/QORDaneKolumnyTabeli.h"
#include "goods/DmQORListaTowarow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORPolaFiltrowane.h"
#include "pricing/BlokadaTowaru.h"
#include "pricing/EdycjaCennikaOdbiorcy.h"
#include "pricing/ImportRabatowOdbiorcyXls.h"
#include "pricing/QORRabatyNaTowaryProducenta.h"
#include "pricing/QORRabatyNaWybraneTowary.h"
#include "pricing/RabatyKontrahenta.h"
#include "pricing/ui/FmQORDodajTowaryDoWybranych.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace FmQORWykKontrRabatyIStCenyTowarow_detail
{

const QString Sekcja = u"QorWyDok_FQorWKRC"_s;

// Texts shown by this window are looked up under the one section above, so an id has to be unique
// within it. The button and header ids are partly built from names, and renaming a column or
// button there changes its id too.
QString T(const QString& id, const QString& tekst)
{
    return TMLgTools::GetString(Sekcja, id, tekst);
}

QString Tytul()
{
    return T(u"TFmQORWyDostosujCaption"_s, u"Dod. rabat / stała cena dla wybranych towarów"_s);
}

// One grid column as the constructor adds it. Prawa picks right alignment and Szerokosc is only a
// lower limit, as a longer title widens the column.
struct TKolumna {
    const char16_t* Nazwa;
    const char16_t* Tytul;
    bool Prawa;
    int Szerokosc;
    // The title when the wholesale and night columns are margins on the purchase price.
    const char16_t* TytulOdCenyZakupu = nullptr;
};

// The names are keys, not just labels: NazwaKolumny hands them to the column code lookups, and
// RabatTow and StalaCena are also compared by name for editing and navigation. A renamed entry has
// to be changed in those places as well.
constexpr TKolumna Kolumny[] = {
    {u"TowId", u"Id", true, 50},
    {u"Nazwa", u"Towar", false, 150},
    {u"Kod", u"Kod", false, 100},
    {u"RabatTow", u"Rabat", true, 80},
    {u"StalaCena", u"Stała cena", true, 75},
    {u"CenaDet", u"Cena det.", true, 75},
    {u"CenaDetPoRab", u"Cena det. po st. rab. %", true, 75},
    {u"CenaHurt", u"Cena hurt.", true, 75},
    {u"CenaHurtPoRab", u"Cena hurt. po st. rab. %", true, 75},
    {u"CenaNoc", u"Cena noc.", true, 75},
    {u"CenaNocPoRab", u"Cena noc. po st. rab. %", true, 75},
    {u"CenaDod", u"Cena dod.", true, 75},
    {u"CenaDodPoRab", u"Cena dod. po st. rab. %", true, 75},
    {u"CenaEw", u"Cena ew.", true, 75},
    {u"Asortyment", u"Asortyment", false, 100},
    {u"Kategoria", u"Kategoria", false, 100},
    {u"NazwaProducenta", u"Producent", false, 100},
    {u"Stawka", u"Stawka", true, 75},
    {u"Indeks1", u"Sww", false, 50},
    {u"MarzaDet", u"Marża % det.", true, 80},
    {u"RabatHurt", u"Rabat % hurt.", true, 50, u"Marża % hurt."},
    {u"NarzutNoc", u"Narzut % noc.", true, 50, u"Marża % noc."},
    {u"MarzaDetKwot", u"Marża det.", true, 80},
    {u"RabatHurtKwot", u"Rabat hurt.", true, 50, u"Marża hurt."},
    {u"NarzutNocKwot", u"Narzut noc.", true, 50, u"Marża noc."},
};

// One status bar button: Nazwa is what FindButton and ObsluzPrzycisk match, Id is the key of its
// text, and Widoczny is only the starting state, which ModyfikujPrzyciski may change.
struct TPrzycisk {
    const char* Nazwa;
    const char* Id;
    const char16_t* Tekst;
    QKeyCombination Klawisz;
    bool Widoczny;
};

// The names of the first six have a matching row in the action table of ObsluzPrzycisk; a new
// button needs an entry in both. The last three start hidden and stay so.
const TPrzycisk Przyciski[] = {
    {"DodajTowary", "StatBarButtonsDodajTowText", u"Dodaj towary", QKeyCombination(Qt::Key_Insert), true},
    {"UsunTowar", "StatBarButtonsUsunTowText", u"Usuń towar", QKeyCombination(Qt::CTRL, Qt::Key_Delete),
     true},
    {"KopiujCennik", "StatBarButtonsKopiujCenText", u"Kopiuj cennik innego odbiorcy",
     QKeyCombination(Qt::CTRL, Qt::Key_K), true},
    {"WyczyscCennik", "StatBarButtonsWyczyscCenText", u"Wyczyść cennik indywidualny",
     QKeyCombination(Qt::CTRL, Qt::Key_W), true},
    {"UsunWidoczneTowary", "StatBarButtonsUsunWidText", u"Usuń widoczne towary",
     QKeyCombination(Qt::ALT, Qt::Key_Delete), true},
    {"XLS", "StatBarButtonsXLSText", u"Import XLS", QKeyCombination(Qt::CTRL, Qt::Key_X), true},
    {"Przychod", "StatBarButtonsPrzychodText", u"Przychód", QKeyCombination(Qt::CTRL, Qt::Key_P), false},
    {"Rozchod", "StatBarButtonsRozchodText", u"Rozchód", QKeyCombination(Qt::CTRL, Qt::Key_R), false},
    {"Obrot", "StatBarButtonsObrotText", u"Obrót", QKeyCombination(Qt::CTRL, Qt::Key_O), false},
};

// The goods-kind filter sets of both goods lists: ordinary goods and fuels.
void UstawRodzajeTowarow(TDmQORListaTowarow& lista)
{
    // Both sets are emptied first, so kinds left from the list's earlier set-up cannot remain, and
    // the chosen kinds equal the available ones.
    for (TMacSetOfIntegers* zbior : {&lista.GrupyTypowWybrane, &lista.GrupyTypowDostepne}) {
        zbior->Clear();
        zbior->Add(0);
        zbior->Add(2);
    }
}

// The extra columns the goods list delivers: the SWW index, category, assortment and producer names.
constexpr quint64 GrupyKolumn =
    (quint64(1) << 1) | (quint64(1) << 21) | (quint64(1) << 22) | (quint64(1) << 27);

// The nearer of the two editable columns; at equal distance the discount.
int Blizsza(int cel, int rabat, int cena)
{
    // With the discount at position 3 and the price at 6, a target of 2 gives 3 (distance 1
    // against 4) and a target of 8 gives 6 (distance 5 against 2).
    return std::abs(cel - rabat) <= std::abs(cel - cena) ? rabat : cena;
}

} // namespace FmQORWykKontrRabatyIStCenyTowarow_detail

namespace frc = FmQORWykKontrRabatyIStCenyTowarow_detail;
namespace kro = KolumnyRabatowOdbiorcy;

// The price settings are read once here and hold for the window's life. Gross or net follows the
// contractor: a value of 1 means gross, 2 defers to parameter 0, and anything else means net. The
// lists and the contractor are kept as plain pointers and must outlive the window.
TFmQORWykKontrRabatyIStCenyTowarow::TFmQORWykKontrRabatyIStCenyTowarow(
    QWidget* owner, TDmQORListaKontrahentow* listaProducentow, TDmQORKontrahent* kontrahent,
    TDmQORListaTowarow* lista)
    : TFmQORWykazZwykly(owner, lista, 0), Kontrahent(kontrahent), ListaProducentow(listaProducentow),
      NarzutyOdCenyZakupu(PodajWykazy()->PodajParametr(4)->GetAsInteger() != 0),
      CenyBrutto(kontrahent->PodajKwotySprzedazy() == 2 ? PodajWykazy()->PodajParametr(0)->GetAsInteger() != 0
                                                        : kontrahent->PodajKwotySprzedazy() == 1),
      TrybPytaniaXls(PodajWykazy()->PodajParametr(318)->GetAsInteger())
{
    setObjectName(u"FmQORWykKontrRabatyIStCenyTowarow"_s);
    Reguly = std::make_unique<TRegulyEdycjiKontrahenta>(*Kontrahent);
    resize(909, 479);

    // These buttons are added in the table's order; the loop after it only sets texts on buttons
    // the base bar already has, and passes over one that is not there.
    for (const frc::TPrzycisk& p : frc::Przyciski)
        StatBar->AddButton(QString::fromLatin1(p.Nazwa),
                           frc::T(QString::fromLatin1(p.Id), QString::fromUtf16(p.Tekst)),
                           QKeySequence(p.Klawisz), p.Widoczny);
    for (const auto& [nazwa, tekst] :
         {std::pair{u"Kolumny"_s, u"Ustawienia"_s}, {u"OK"_s, u"OK"_s}, {u"Anuluj"_s, u"Anuluj"_s}})
        if (TMStatusButton* p = StatBar->FindButton(nazwa))
            p->SetText(frc::T(u"StatBarButtons"_s + nazwa + u"Text"_s, tekst));

    auto* uklad = new QHBoxLayout(PanFiltry);
    uklad->setContentsMargins(8, 4, 8, 4);
    LblTowProd = new QLabel(frc::T(u"LblTowPrCaption"_s, u"Towary producenta:"_s), PanFiltry);
    LblTowProd->setObjectName(u"LblTowProd"_s);
    CbTowProd = new QComboBox(PanFiltry);
    CbTowProd->setObjectName(u"CbTowProd"_s);
    CbTowProd->setMinimumWidth(250);
    CbTowProd->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    uklad->addWidget(LblTowProd);
    uklad->addWidget(CbTowProd);
    uklad->addStretch(1);
    // Ties the box to the common change handling; the choice itself is taken in AkceptujKontrolke.
    PowiazZmiane(CbTowProd);
    PanFiltry->show();

    TMSections& sekcje = Header->GetSections();
    // The header sections are added in table order, and only the wholesale and night columns have
    // a second title. A title 90 pixels wide needs 118, so a column given as 50 becomes 118, while
    // one given as 150 stays 150.
    for (const frc::TKolumna& k : frc::Kolumny) {
        const QString nazwa = QString::fromUtf16(k.Nazwa);
        const QString tytul = NarzutyOdCenyZakupu && k.TytulOdCenyZakupu != nullptr
                                  ? QString::fromUtf16(k.TytulOdCenyZakupu)
                                  : QString::fromUtf16(k.Tytul);
        const QString przetlumaczony = frc::T(u"HeaderSections"_s + nazwa + u"Title"_s, tytul);
        // A title is read whole: the column is at least as wide as it, beside the sort key's mark.
        const int szerokosc =
            std::max(k.Szerokosc, Header->fontMetrics().horizontalAdvance(przetlumaczony) + 28);
        sekcje.Add(nazwa, przetlumaczony, szerokosc, true, true,
                   (k.Prawa ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }

    UstawPolaFiltrowania();
    // Entry 0 stands for no producer filter, so the producer in list row i sits at entry i + 1.
    // AkceptujKontrolke and DostosujKontrolke both count on this shift, so the box and the list
    // must keep the same order.
    CbTowProd->clear();
    CbTowProd->addItem(frc::T(u"TFmQORWyCbTowProItemsAdd"_s, u"<wszystkie towary>"_s));
    for (int i = 0; i < ListaProducentow->PodajIlosc(); ++i) {
        ListaProducentow->UstawPozycje(i);
        QString opis;
        ListaProducentow->PodajOpisElementu(opis);
        CbTowProd->addItem(opis);
    }
    // Reading the descriptions moved the current row of the shared producer list, so it is put
    // back to the first one.
    if (ListaProducentow->PodajIlosc() > 0)
        ListaProducentow->UstawPozycje(0);
    CbTowProd->setCurrentIndex(0);

    // The window gives the computed cells and the editing; a click never marks a row and typing neither
    // searches nor opens the context filter.
    TMDataSetModel& model = GrDane->GetModel();
    // The row number is dropped here because the cell is computed from the goods list's current
    // row; the grid has to stand on the row it asks about. The accept and up-down handlers do get
    // the row and set the position themselves.
    model.OnGetText = [this](int kolumna, int, QString& tekst) { return GrDaneGetText(kolumna, tekst); };
    model.OnGetEditStyle = [this](int kolumna, int) { return GrDaneGetEditStyle(kolumna); };
    GrDane->OnGetEditText = [this](int kolumna, int, QString& tekst) { GrDaneGetEditText(kolumna, tekst); };
    // Handlers that change data or reorder rows run inside Wykonaj, unlike the ones that only
    // supply text, style or a target column.
    GrDane->OnAcceptText = [this](int kolumna, int wiersz, const QString& tekst) {
        Wykonaj([&] { GrDaneAcceptText(kolumna, wiersz, tekst); });
    };
    GrDane->OnUpDownClick = [this](int kolumna, int wiersz, bool wGore) {
        Wykonaj([&] { GrDaneUpDownClick(kolumna, wiersz, wGore); });
    };
    GrDane->OnNavigation = [this](int& kolumna, int& wiersz) { GrDaneNavigation(kolumna, wiersz); };
    // Marking the key as handled is what keeps typed characters from starting a search.
    GrDane->OnKeyPress = [](QChar, bool& obsluzony) { obsluzony = true; };
    GrDane->OnCellClick = nullptr;
    Header->SetOnSectionClick([this](TMSection* s, Qt::MouseButton b, Qt::KeyboardModifiers m) {
        Wykonaj([&] { HeaderSectionClick(s, b, m); });
    });
    setWindowTitle(frc::Tytul());
}

TFmQORWykKontrRabatyIStCenyTowarow::~TFmQORWykKontrRabatyIStCenyTowarow()
{
    // The editor is dropped first, while the handlers still exist. They are then detached because
    // they capture this window, and the base class destructor still runs after this one, when the
    // members they use are already gone.
    GrDane->DiscardEditor();
    GrDane->GetModel().OnGetText = nullptr;
    GrDane->GetModel().OnGetEditStyle = nullptr;
    GrDane->OnAcceptText = nullptr;
    GrDane->OnUpDownClick = nullptr;
    GrDane->OnNavigation = nullptr;
    // The goods list outlives the window; it must not keep pointing at the window's set.
    if (PodajTowary().TylkoTowary == &PokazywaneTowary)
        PodajTowary().TylkoTowary = nullptr;
}

TDmQORListaTowarow& TFmQORWykKontrRabatyIStCenyTowarow::PodajTowary() const
{
    // The cast holds because the constructor accepts only a goods list and passes that same object
    // to the base class.
    return static_cast<TDmQORListaTowarow&>(*PodajListe());
}

TQORRabatyNaWybraneTowary& TFmQORWykKontrRabatyIStCenyTowarow::PodajRabaty() const
{
    // Asked of the contractor on each call instead of being kept, so a caller works on the
    // contractor's own set and no second copy has to be matched with it.
    return PodajRabatyNaWybraneTowary(*Kontrahent);
}

bool TFmQORWykKontrRabatyIStCenyTowarow::CzyCennikWlaczony() const
{
    // One of the two kinds is enough: with only fixed prices on, goods can still be added and
    // deleted, while the discount column stays read-only through GrDaneGetEditStyle.
    const TQORRabatyNaWybraneTowary& r = PodajRabaty();
    return r.RabatyWlaczone || r.StaleCenyWlaczone;
}

bool TFmQORWykKontrRabatyIStCenyTowarow::CzyMoznaEdytowac()
{
    // Right 294 for a saved contractor, any right of adding contractors for a new one; never for a person
    // whose kind is not determined.
    return Reguly->CzyMoznaModyfikowac();
}

void TFmQORWykKontrRabatyIStCenyTowarow::UstawPolaFiltrowania()
{
    TDmQORListaTowarow& l = PodajTowary();
    // Emptied before filling, so that building a second window on the same list, as
    // UtworzWzorKolumn does, does not add the fields twice.
    l.PolaTekstowe->Wyczysc();
    l.PolaLiczbowe->Wyczysc();
    l.PolaTekstowe->Dodaj(u"Asortyment"_s, u"Asortyment"_s, true);
    l.PolaTekstowe->Dodaj(u"Nazwa"_s, u"Nazwa"_s, true);
    l.PolaTekstowe->Dodaj(u"Indeks1"_s, u"SWW"_s, false);
    l.PolaTekstowe->Dodaj(u"Kod"_s, u"Kod"_s, false);
    l.PolaLiczbowe->Dodaj(u"CenaDet"_s, u"Cena detaliczna"_s, true);
    l.PolaLiczbowe->Dodaj(u"CenaHurt"_s, u"Cena hurtowa"_s, true);
    l.PolaLiczbowe->Dodaj(u"CenaNoc"_s, u"Cena nocna"_s, true);
    l.PolaLiczbowe->Dodaj(u"CenaDod"_s, u"Cena dodatkowa"_s, true);
}

// --- the list ----------------------------------------------------------------------------------------

void TFmQORWykKontrRabatyIStCenyTowarow::OdswiezTowary(int towId)
{
    TDmQORListaTowarow& l = PodajTowary();
    // The current id and position are taken before the reload, since afterwards the old rows are
    // gone. Both stay -1 when the list is closed or empty, which switches off the steps that use
    // them below.
    const bool saWiersze = l.Query->GetActive() && l.PodajIlosc() > 0;
    const int biezacyId = saWiersze ? l.PodajId() : -1;
    const int biezacaPozycja = saWiersze ? l.PodajPozycje() : -1;
    // A text still being typed is thrown away, not posted; a caller that wants it kept has to post
    // it before refreshing.
    GrDane->DiscardEditor();
    PodajRabaty().PodajTowary(PokazywaneTowary);
    // A negative producer means no filter. Otherwise the priced goods are cut down to that
    // producer's: priced 3, 5, 9 and producer's 5, 9, 12 leave 5, 9. The result is gathered in a
    // separate set because the one being walked must not change meanwhile.
    if (ProducentFiltra >= 0) {
        TMacSetOfIntegers producenta;
        PobierzTowaryProducenta(PodajWykazy(), ProducentFiltra, producenta, nullptr);
        TMacSetOfIntegers pokazywane;
        for (int id : PokazywaneTowary.Values())
            if (producenta.Contains(id))
                pokazywane.Add(id);
        PokazywaneTowary.CopySet(pokazywane);
    }
    // The list holds the address of the set, not a copy made here, so the set has to be filled
    // before Wczytaj reads it.
    l.TylkoTowary = &PokazywaneTowary;
    GrDane->BeginUpdate();
    {
        // The guard ends the grid update also when loading throws; otherwise the grid would stay
        // frozen.
        const auto wznow = qScopeGuard([this] { GrDane->EndUpdate(); });
        l.Wczytaj();
    }
    // The row is chosen in three steps: the requested goods item, then the one that was current,
    // then the old position held within the new length. After deleting down from eight rows to
    // five, old position 7 becomes 4; with no old position the first row is taken.
    if (l.PodajIlosc() > 0) {
        if (!(towId >= 0 && l.ZnajdzElement(towId, -1)) &&
            !(biezacyId >= 0 && l.ZnajdzElement(biezacyId, -1)))
            l.UstawPozycje(biezacaPozycja < 0 ? 0 : std::min(biezacaPozycja, l.PodajIlosc() - 1));
        GrDane->FollowDataSet();
    }
    GrDane->DiscardEditor();
    DostosujWszystkieKontrolki();
}

void TFmQORWykKontrRabatyIStCenyTowarow::UstawTytulOkna(bool)
{
    // The caption is fixed, so the argument is ignored and the base class's own title is not used.
    setWindowTitle(frc::Tytul());
}

bool TFmQORWykKontrRabatyIStCenyTowarow::PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory)
{
    // Only the first picture slot is filled; for others the out parameters are left untouched.
    if (ktory != 0)
        return false;
    TDmQORListaTowarow& l = PodajTowary();
    switch (l.PodajTypTowaru()) {
    case 1:
        obrazek = u"Opakowanie"_s;
        break;
    case 2:
        obrazek = u"Usluga"_s;
        break;
    case 3:
        obrazek = u"PrePaid"_s;
        break;
    default:
        obrazek = u"Towar"_s;
    }
    // An inactive goods item keeps the picture of its kind and gets the deleted mark over it. The
    // mark is set to empty for active ones so that the previous row's mark does not carry over.
    nakladka = l.Query->FieldByName(u"Aktywny"_s).GetAsInteger() == 0 ? u"ElementUsuniety"_s : QString();
    return true;
}

bool TFmQORWykKontrRabatyIStCenyTowarow::DaneDoWydruku(QString& tytul, QString& podtytul, QString& klucz)
{
    // The base class runs first because it supplies the key and the result; only its title and
    // subtitle are then replaced.
    const bool wynik = TFmQORWykazZwykly::DaneDoWydruku(tytul, podtytul, klucz);
    tytul = frc::T(u"TFmQORWyDaneDoWyATytul"_s, u"Dod. rabat / stała cena dla wybranych towarów"_s);
    podtytul = frc::T(u"TFmQORWyDaneDoWyAPodtytu"_s, u"Odbiorca: "_s) + Kontrahent->PodajNazwa();
    return wynik;
}

// --- computed columns --------------------------------------------------------------------------------

kro::TUstawienia TFmQORWykKontrRabatyIStCenyTowarow::PodajUstawienia() const
{
    TDmQORWDWykazy* w = PodajWykazy();
    kro::TUstawienia u;
    u.CenyBrutto = CenyBrutto;
    u.NarzutyOdCenyZakupu = NarzutyOdCenyZakupu;
    u.RachunekMarzy = w->PodajParametr(1)->GetAsInteger();
    u.RachunekRabatuHurtowego = w->PodajParametr(2)->GetAsInteger();
    u.RachunekNarzutuNocnego = w->PodajParametr(3)->GetAsInteger();
    return u;
}

// Gathers what one row's computed columns need, from three sources: the goods list's current row,
// the goods buffer and the contractor's discount set. It does not move the list, so a caller that
// wants another row sets the position first.
kro::TWiersz TFmQORWykKontrRabatyIStCenyTowarow::PodajWiersz(bool zNazwami)
{
    TDmQORListaTowarow& l = PodajTowary();
    kro::TWiersz w;
    const int towId = l.PodajId();
    w.Stawka = l.PodajStawkeVat();
    {
        // The block keeps the goods item locked only while its prices are copied. If the buffer
        // has no such item, the prices keep their starting values.
        TBlokadaTowaru blokada(PodajWykazy(), towId);
        if (const TQORBuforTowarow::TTowar* t = blokada.Towar()) {
            // The order must match the buffer's: purchase, retail, wholesale, night, additional. A
            // negative price is shown as 0 and the rest are rounded to four places, so -1.5 gives
            // 0 and 2.34567 gives 2.3457.
            Currency* ceny[] = {&w.CenaEw, &w.CenaDet, &w.CenaHurt, &w.CenaNoc, &w.CenaDod};
            for (size_t i = 0; i < std::size(ceny); ++i)
                *ceny[i] = Currency::FromDouble(std::max(0.0, t->Ceny[i])).Round(4);
        }
    }
    // These columns are looked up with FindField, which lets them be absent from the query; an
    // absent or blank one leaves the name empty.
    for (auto [pole, wartosc] :
         {std::pair{u"Kategoria"_s, &w.Kategoria}, {u"NazwaProducenta"_s, &w.Producent}})
        if (const TMField* f = l.Query->FindField(pole);
            f != nullptr && !f->GetAsString().trimmed().isEmpty())
            *wartosc = f->GetAsString().trimmed();
    const TQORRabatyNaWybraneTowary& r = PodajRabaty();
    Currency v;
    // A stored value counts only while its kind is switched on, so a discount still in the set
    // does not affect the computed prices when discounts are off.
    if (r.RabatyWlaczone && r.PodajRabatTowaru(towId, v))
        w.Rabat = v;
    if (r.StaleCenyWlaczone && r.PodajStalaCene(towId, v))
        w.StalaCena = v;
    return w;
}

QString TFmQORWykKontrRabatyIStCenyTowarow::NazwaKolumny(int kolumna) const
{
    const TMSection* s = Header->GetSections().GetItem(kolumna);
    return s != nullptr ? s->GetName().trimmed() : QString();
}

int TFmQORWykKontrRabatyIStCenyTowarow::KolumnaSekcji(const QString& nazwa) const
{
    const TMSection* s = Header->GetSections().Find(nazwa);
    // Gives -1 for a column the header does not have; callers have to test for it before using it
    // as an index.
    return s != nullptr ? Header->GetSections().IndexOf(s) : -1;
}

bool TFmQORWykKontrRabatyIStCenyTowarow::GrDaneGetText(int kolumna, QString& tekst)
{
    const int kod = kro::PodajKodKolumny(NazwaKolumny(kolumna));
    // A column without a code is not computed here; false reports that no text was given.
    if (kod < 0)
        return false;
    try {
        tekst = kro::PodajTekstKolumny(kod, PodajWiersz(), PodajUstawienia(), true);
    } catch (const std::exception&) {
        // A cell is painted, not acted on: a row that cannot be read shows nothing.
        tekst.clear();
    }
    return true;
}

void TFmQORWykKontrRabatyIStCenyTowarow::GrDaneGetEditText(int kolumna, QString& tekst)
{
    const int kod = kro::PodajKodKolumny(NazwaKolumny(kolumna));
    // Same value as the painted cell but with the last argument false, which asks for the editing
    // form of the text. Unlike painting, an error in reading the row is not swallowed here.
    tekst = kod < 0 ? QString() : kro::PodajTekstKolumny(kod, PodajWiersz(), PodajUstawienia(), false);
}

void TFmQORWykKontrRabatyIStCenyTowarow::PodajWartoscKomorki(TQORDaneKolumnyTabeli& kolumna, QString& tekst,
                                                             TDateTime& data, double& liczba, int& calkowita)
{
    TFmQORWykazZwykly::PodajWartoscKomorki(kolumna, tekst, data, liczba, calkowita);
    // Printing identifies columns by field name, through a different lookup than the grid's. Only
    // the text is replaced; date and numbers stay as the base class set them.
    const int kod = kro::PodajKodKolumnyWydruku(kolumna.NazwaPola);
    if (kod >= 0)
        tekst = kro::PodajTekstKolumny(kod, PodajWiersz(), PodajUstawienia(), true);
}

// --- sorting in memory -------------------------------------------------------------------------------

void TFmQORWykKontrRabatyIStCenyTowarow::HeaderSectionClick(TMSection* sekcja, Qt::MouseButton przycisk,
                                                            Qt::KeyboardModifiers shift)
{
    // Computed columns are not in the query, so they are sorted in memory with this window as the
    // comparer. Columns without a sort code, and clicks with other buttons, go to the base class.
    const int kod = sekcja != nullptr ? kro::PodajKodKolumnySortowania(sekcja->GetName()) : -1;
    if (kod < 0 || przycisk != Qt::LeftButton) {
        TFmQORWykazZwykly::HeaderSectionClick(sekcja, przycisk, shift);
        return;
    }
    WyczyscSzukanie(true);
    GrDane->DiscardEditor();
    KodSortowania = kod;
    TDmQORListaTowarow& l = PodajTowary();
    // The direction flips on each such click, also when another column is chosen, and
    // PorownajWartoscSortowania reads it while the sort runs. It must therefore be set before
    // QuickSort.
    l.UstawKierunekSortowania(!l.Rosnaco);
    TKMQuery& q = *l.Query;
    q.SetOnCacheCurrentValue([this] { ZapamietajWartoscSortowania(); });
    q.SetOnCompareCurrentValue([this] { return PorownajWartoscSortowania(); });
    // The parameters are read once for the whole sort instead of at each comparison, which also
    // keeps the order consistent from first to last.
    UstawieniaSortowania = PodajUstawienia();
    WartosciSortowania.clear();
    GrDane->BeginUpdate();
    // Runs on leaving, also after an exception: the comparer must not stay on the query, and the
    // cached values must not outlive the sort, since an edit would make them stale.
    const auto koniec = qScopeGuard([this, &q] {
        q.SetOnCacheCurrentValue(nullptr);
        q.SetOnCompareCurrentValue(nullptr);
        UstawieniaSortowania.reset();
        WartosciSortowania.clear();
        GrDane->EndUpdate();
    });
    q.QuickSort();
}

Currency TFmQORWykKontrRabatyIStCenyTowarow::WartoscSortowania()
{
    // A sort asks for the same row many times, and computing it means locking the goods item and
    // reading its prices. The value is therefore kept per goods id until the sort ends. Called
    // outside a sort, value() would throw, as the settings are set only there.
    const int towId = PodajTowary().PodajId();
    if (const auto it = WartosciSortowania.find(towId); it != WartosciSortowania.end())
        return it->second;
    const Currency v = kro::PodajWartoscSortowania(KodSortowania, PodajWiersz(false), UstawieniaSortowania.value());
    WartosciSortowania.emplace(towId, v);
    return v;
}

void TFmQORWykKontrRabatyIStCenyTowarow::ZapamietajWartoscSortowania()
{
    // Cleared first so that, if computing the value throws, the previous row's reference does not
    // stay behind.
    WartoscOdniesienia = 0;
    WartoscOdniesienia = WartoscSortowania().ToDouble();
}

int TFmQORWykKontrRabatyIStCenyTowarow::PorownajWartoscSortowania()
{
    const Currency c = WartoscSortowania();
    const int wynik = PorownajLiczby(3, c, Currency::FromDouble(WartoscOdniesienia));
    // The data set's answers: 0 the current row goes first, 1 equal, 2 it goes after.
    if (wynik == 0)
        return 1;
    // Ascending, a current value of 5 against a reference of 8 is smaller and gives 0, so it goes
    // first; descending, the same pair gives 2. Equal values have already returned 1.
    const bool mniejsza = wynik < 0;
    return mniejsza == PodajTowary().Rosnaco ? 0 : 2;
}

// --- editing -----------------------------------------------------------------------------------------

int TFmQORWykKontrRabatyIStCenyTowarow::GrDaneGetEditStyle(int kolumna)
{
    // The column first: the rights are asked only of the two editable columns.
    const QString nazwa = NazwaKolumny(kolumna);
    // A column is editable only while its kind of pricing is on. The returned style also tells the
    // two apart for the handlers below: up-down means discount, simple means fixed price.
    const TQORRabatyNaWybraneTowary& r = PodajRabaty();
    const bool rabat = nazwa == u"RabatTow"_s && r.RabatyWlaczone;
    const bool cena = nazwa == u"StalaCena"_s && r.StaleCenyWlaczone;
    if ((!rabat && !cena) || !CzyMoznaEdytowac())
        return TMDataGrid::esNone;
    return rabat ? TMDataGrid::esUpDown : TMDataGrid::esSimple;
}

void TFmQORWykKontrRabatyIStCenyTowarow::Zastosuj(TSkutekEdycjiCennika skutek, int wiersz)
{
    // Any other outcome redraws nothing. The row matters only for the single-row refresh, so a
    // caller passing -1 relies on not getting that outcome.
    if (skutek == TSkutekEdycjiCennika::OdswiezWiersz)
        OdswiezWiersz(wiersz);
    else if (skutek == TSkutekEdycjiCennika::OdswiezListe)
        OdswiezTowary(-1);
}

void TFmQORWykKontrRabatyIStCenyTowarow::GrDaneAcceptText(int kolumna, int wiersz, const QString& tekst)
{
    // The style is asked again when the text arrives, so a text for a column that is no longer
    // editable, or for a row no longer in the list, is dropped.
    const int styl = GrDaneGetEditStyle(kolumna);
    TDmQORListaTowarow& l = PodajTowary();
    if (styl == TMDataGrid::esNone || wiersz < 0 || wiersz >= l.PodajIlosc())
        return;
    // The list is moved to the edited row first, because the goods id and the VAT rate are read
    // from the current row.
    l.UstawPozycje(wiersz);
    TEdycjaCennikaOdbiorcy edycja(PodajRabaty());
    const int towId = l.PodajId();
    Zastosuj(styl == TMDataGrid::esUpDown
                 ? edycja.PrzyjmijRabat(towId, tekst)
                 : edycja.PrzyjmijStalaCene(towId, tekst, l.PodajStawkeVat(), CenyBrutto),
             wiersz);
    DostosujWszystkieKontrolki();
}

void TFmQORWykKontrRabatyIStCenyTowarow::GrDaneUpDownClick(int kolumna, int wiersz, bool wGore)
{
    TDmQORListaTowarow& l = PodajTowary();
    // Only the discount has the up-down style, so this check also keeps a step from reaching the
    // fixed price.
    if (GrDaneGetEditStyle(kolumna) != TMDataGrid::esUpDown || wiersz < 0 || wiersz >= l.PodajIlosc())
        return;
    l.UstawPozycje(wiersz);
    Zastosuj(TEdycjaCennikaOdbiorcy(PodajRabaty()).ZmienRabat(l.PodajId(), wGore), wiersz);
}

void TFmQORWykKontrRabatyIStCenyTowarow::GrDaneNavigation(int& kolumna, int&)
{
    // Positions are compared as they appear on screen, not as section indexes, because hidden or
    // moved columns make the two differ.
    const int r = Header->GetVisiblePosition(KolumnaSekcji(u"RabatTow"_s));
    const int s = Header->GetVisiblePosition(KolumnaSekcji(u"StalaCena"_s));
    const TMSection* rs = Header->GetSections().Find(u"RabatTow"_s);
    const TMSection* ss = Header->GetSections().Find(u"StalaCena"_s);
    const bool jestR = rs != nullptr && rs->GetVisible() && r >= 0;
    const bool jestS = ss != nullptr && ss->GetVisible() && s >= 0;
    if (!jestR && !jestS)
        return;
    int cel = 0;
    // With just one of the columns visible, a move to any cell ends in that one; with neither, the
    // target was left unchanged above.
    if (!jestR || !jestS) {
        cel = jestR ? r : s;
    } else {
        const int t = Header->GetVisiblePosition(kolumna);
        const int biezaca = Header->GetVisiblePosition(GrDane->currentIndex().column());
        // A target between the two is a step away from the current column, so it jumps to the
        // other one. With the discount at 3 and the price at 6, moving right from 3 aims at 4 and
        // lands on 6; moving left from 6 aims at 5 and lands on 3. Going to the nearer one would
        // send it back.
        if (t > std::min(r, s) && t < std::max(r, s))
            cel = biezaca == s ? r : s;
        else
            cel = frc::Blizsza(t, r, s);
    }
    // The position is turned back into a section index, which is what the grid expects in this
    // argument.
    kolumna = Header->GetVisibleSection(cel);
}

void TFmQORWykKontrRabatyIStCenyTowarow::ObsluzEnter(QWidget*, bool& przejdzDalej, bool)
{
    // Enter posts a typed text; otherwise it only shows the controls again.
    przejdzDalej = false;
    if (GrDane->IsEditing())
        GrDane->HideEditorNoMove();
    DostosujWszystkieKontrolki();
}

// --- the producer filter -----------------------------------------------------------------------------

void TFmQORWykKontrRabatyIStCenyTowarow::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbTowProd) {
        const int i = CbTowProd->currentIndex();
        int producent = -1;
        // Entry 3 means list row 2; entry 0, no selection or an entry past the list gives -1, no
        // filter.
        if (i > 0 && i <= ListaProducentow->PodajIlosc()) {
            ListaProducentow->UstawPozycje(i - 1);
            producent = ListaProducentow->PodajId();
        }
        // The goods are reloaded only when the producer really changes, as the box may be accepted
        // again with the same choice, and a reload would discard an open editor.
        if (producent != ProducentFiltra) {
            ProducentFiltra = producent;
            OdswiezTowary(-1);
        }
    }
    TFmQORWykazZwykly::AkceptujKontrolke(kontrolka);
}

void TFmQORWykKontrRabatyIStCenyTowarow::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbTowProd) {
        // The way back from the filter to the box: the producer's row plus one, or entry 0 without
        // a filter. The search leaves the shared producer list standing on the row found.
        int pozycja = 0;
        for (int i = 0; ProducentFiltra >= 0 && i < ListaProducentow->PodajIlosc(); ++i) {
            ListaProducentow->UstawPozycje(i);
            if (ListaProducentow->PodajId() == ProducentFiltra) {
                pozycja = i + 1;
                break;
            }
        }
        CbTowProd->setCurrentIndex(pozycja);
    }
    TFmQORWykazZwykly::DostosujKontrolke(kontrolka);
}

// --- buttons -----------------------------------------------------------------------------------------

void TFmQORWykKontrRabatyIStCenyTowarow::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // The base class sets the buttons first, so that the states given below are the ones that
    // remain.
    TFmQORWykazZwykly::ModyfikujPrzyciski(bar);
    const bool wlaczony = CzyCennikWlaczony();
    const bool edycja = CzyMoznaEdytowac();
    const bool saWiersze = PodajTowary().Query->GetActive() && PodajTowary().PodajIlosc() > 0;
    // A hidden button is also disabled, whatever was asked for. A name the bar does not have is
    // passed over.
    auto ustaw = [bar](const QString& nazwa, bool widoczny, bool wlaczony) {
        if (TMStatusButton* p = bar->FindButton(nazwa)) {
            p->SetVisible(widoczny);
            p->SetEnabled(widoczny && wlaczony);
        }
    };
    ustaw(u"OK"_s, true, true);
    ustaw(u"Anuluj"_s, true, true);
    ustaw(u"DodajTowary"_s, wlaczony, edycja);
    if (TMStatusButton* p = bar->FindButton(u"DodajTowary"_s)) {
        p->SetShortCut(QKeySequence(Qt::Key_Insert));
        p->SetText(frc::T(u"TFmQORWyModyfikuBText"_s, u"Dodaj towary"_s));
    }
    // An open cell editor counts as being on the grid, because the keyboard focus is then in the
    // editor and not in the grid itself.
    const bool naSiatce = CzyFokusNaDanych() || GrDane->IsEditing();
    ustaw(u"UsunTowar"_s, naSiatce && wlaczony, edycja && saWiersze);
    if (TMStatusButton* p = bar->FindButton(u"UsunTowar"_s))
        p->SetText(naSiatce ? frc::T(u"StatBarButtonsUsunTowText"_s, u"Usuń towar"_s) : u"Usuń"_s);
    ustaw(u"XLS"_s, true, edycja);
    // The configuration module of this program lends no turnover windows of a goods item.
    for (const QString& nazwa : {u"Obrot"_s, u"Przychod"_s, u"Rozchod"_s})
        ustaw(nazwa, false, false);
}

bool TFmQORWykKontrRabatyIStCenyTowarow::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                        bool akcjaDozwolona)
{
    const QString nazwa = przycisk->GetName();
    if (nazwa == u"OK"_s) {
        // The modal result is set before the base class handles the button, and only when the
        // action is allowed.
        if (akcjaDozwolona)
            UstawWynikModalny(TDmQORListaElementow::WynikOK);
        return TFmQORWykazZwykly::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
    }
    using TAkcja = void (TFmQORWykKontrRabatyIStCenyTowarow::*)();
    // Maps a button to its method. A disallowed action returns false; an allowed one returns true
    // even when the contractor may not be modified, so the press counts as handled and goes no
    // further.
    const std::pair<const char16_t*, TAkcja> akcje[] = {
        {u"DodajTowary", &TFmQORWykKontrRabatyIStCenyTowarow::DodajTowary},
        {u"UsunTowar", &TFmQORWykKontrRabatyIStCenyTowarow::UsunBiezacyTowar},
        {u"UsunWidoczneTowary", &TFmQORWykKontrRabatyIStCenyTowarow::UsunWidoczneTowary},
        {u"KopiujCennik", &TFmQORWykKontrRabatyIStCenyTowarow::KopiujCennik},
        {u"WyczyscCennik", &TFmQORWykKontrRabatyIStCenyTowarow::WyczyscCennik},
        {u"XLS", &TFmQORWykKontrRabatyIStCenyTowarow::ImportXls},
    };
    for (const auto& [przyciskAkcji, akcja] : akcje)
        if (nazwa == QString::fromUtf16(przyciskAkcji)) {
            if (!akcjaDozwolona)
                return false;
            // Every one of them changes the price list: without the right each does nothing.
            if (CzyMoznaEdytowac())
                (this->*akcja)();
            return true;
        }
    if (nazwa == u"Obrot"_s || nazwa == u"Przychod"_s || nazwa == u"Rozchod"_s)
        return false;
    return TFmQORWykazZwykly::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

std::unique_ptr<TOknoWykazu> TFmQORWykKontrRabatyIStCenyTowarow::UtworzWzorKolumn()
{
    // The sample is a full second window on the same lists. Its destructor finds that the goods
    // list points at the real window's set, not its own, and so leaves that pointer alone.
    return std::make_unique<TFmQORWykKontrRabatyIStCenyTowarow>(nullptr, ListaProducentow, Kontrahent,
                                                                &PodajTowary());
}

void TFmQORWykKontrRabatyIStCenyTowarow::UsunBiezacyTowar()
{
    TDmQORListaTowarow& l = PodajTowary();
    // The focus test repeats the one that shows the button, so that the delete acts only on a row
    // the user is working in.
    if (!CzyCennikWlaczony() || !(CzyFokusNaDanych() || GrDane->IsEditing()) || !l.Query->GetActive() ||
        l.PodajIlosc() == 0)
        return;
    // The editor goes first, so that a half-typed value is not posted to the item being deleted.
    GrDane->DiscardEditor();
    Zastosuj(TEdycjaCennikaOdbiorcy(PodajRabaty()).UsunTowar(l.PodajId()), l.PodajPozycje());
}

void TFmQORWykKontrRabatyIStCenyTowarow::UsunWidoczneTowary()
{
    TDmQORListaTowarow& l = PodajTowary();
    if (!CzyCennikWlaczony() || !l.Query->GetActive() || l.PodajIlosc() == 0)
        return;
    GrDane->DiscardEditor();
    TMacSetOfIntegers widoczne;
    // Takes the ids the list holds now. With a producer chosen these are only that producer's
    // goods, and prices of others stay.
    l.PodajWszystkieId(widoczne);
    const QList<int> towary(widoczne.Values().begin(), widoczne.Values().end());
    Zastosuj(TEdycjaCennikaOdbiorcy(PodajRabaty()).UsunTowary(towary), -1);
}

void TFmQORWykKontrRabatyIStCenyTowarow::WyczyscCennik()
{
    if (!CzyCennikWlaczony())
        return;
    // The contractor's producer discounts are handed over along with the goods set. When the call
    // returns false the list stays as it is, with its editor still open.
    if (!TEdycjaCennikaOdbiorcy(PodajRabaty()).WyczyscCennik(PodajRabatyProducentow(*Kontrahent, 0)))
        return;
    GrDane->DiscardEditor();
    OdswiezTowary(-1);
}

void TFmQORWykKontrRabatyIStCenyTowarow::ImportXls()
{
    GrDane->DiscardEditor();
    // The import writes to the contractor's set and reaches the window only through two callbacks:
    // one asks whether an item is listed now, so goods hidden by the producer filter count as not
    // shown, and the other reloads the list on a given item.
    TImportRabatowOdbiorcyXls import(PodajRabaty(), TrybPytaniaXls, CenyBrutto);
    import.CzyPokazany = [this](int towId) { return PokazywaneTowary.Contains(towId);
};
import.Odswiez = [this](int towId) { OdswiezTowary(towId);
}
;
import.ImportXls(PodajWykazy());
}

void TFmQORWykKontrRabatyIStCenyTowarow::DodajTowary()
{
    TQORRabatyNaWybraneTowary& rabaty = PodajRabaty();
    if (!rabaty.RabatyWlaczone && !rabaty.StaleCenyWlaczone)
        return;
    PokazKontrolke(GrDane);
    // The chooser is created at first use and kept for later runs, so what changes between runs,
    // the excluded goods and the producer, is set again below each time.
    if (!ListaDoWyboruTowarow) {
        ListaDoWyboruTowarow = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, PodajWykazy());
        ListaDoWyboruTowarow->Tryb = 0;
        frc::UstawRodzajeTowarow(*ListaDoWyboruTowarow);
    }
    TDmQORListaTowarow& wybor = *ListaDoWyboruTowarow;
    // Goods already listed are left out of the choice, through a copy that belongs to this run
    // alone.
    TMacSetOfIntegers pominiete;
    pominiete.CopySet(PokazywaneTowary);
    TMacSetOfIntegers wybrane;
    {
        // The chooser outlives this run; it must not keep the set once the run is over.
        wybor.BezTowarow = &pominiete;
        wybor.IdProducenta = ProducentFiltra;
        const auto odlacz = qScopeGuard([&wybor] { wybor.BezTowarow = nullptr; });
        // A cancelled choice empties the set, so ids picked before cancelling are not added.
        if (!wybor.WybierzElementyZZaznaczeniem(wybrane, false, nullptr, false))
            wybrane.Clear();
    }
    if (wybrane.GetCount() == 0)
        return;
    int sposob = 0;
    Currency rabat;
    if (!PokazDodajTowaryDoWybranych(sposob, rabat, wybrane.GetCount(), rabaty.RabatyWlaczone,
                                     rabaty.StaleCenyWlaczone))
        return;
    // A way from 1 to 4 fixes the item's current price and doubles as its index in the buffer's
    // prices; 2, for example, takes the wholesale price. Other values give the same discount to
    // each chosen item.
    const bool cena = sposob >= 1 && sposob <= 4;
    for (int towId : wybrane.Values()) {
        if (!cena) {
            rabaty.UstawRabatTowaru(towId, rabat);
            continue;
        }
        Currency c;
        {
            // The lock covers only the reading of the price and is released before the discount
            // set is written.
            TBlokadaTowaru blokada(PodajWykazy(), towId);
            // The goods buffer keeps the purchase price first, then the retail, wholesale, night and
            // additional prices of the four kinds.
            if (const TQORBuforTowarow::TTowar* t = blokada.Towar())
                c = Currency::FromDouble(std::max(0.0, t->Ceny[size_t(sposob)])).Round(4);
        }
        rabaty.UstawStalaCene(towId, c);
    }
    // The cursor goes to the column just filled, so the new value can be corrected at once. This
    // is done before the reload and again after it, because the reload may move the current cell
    // or give the grid its first row.
    const int kolumna = KolumnaSekcji(cena ? u"StalaCena"_s : u"RabatTow"_s);
    if (kolumna >= 0 && !GrDane->isColumnHidden(kolumna) && GrDane->currentIndex().isValid())
        GrDane->setCurrentIndex(GrDane->currentIndex().siblingAtColumn(kolumna));
    OdswiezTowary(wybrane.GetValues(0));
    if (kolumna >= 0 && !GrDane->isColumnHidden(kolumna) && GrDane->currentIndex().isValid())
        GrDane->setCurrentIndex(GrDane->currentIndex().siblingAtColumn(kolumna));
}

void TFmQORWykKontrRabatyIStCenyTowarow::KopiujCennik()
{
    if (!CzyCennikWlaczony())
        return;
    TDmQORWDWykazy* wykazy = PodajWykazy();
    int id = -1;
    {
        // The inner blocks free the chooser before the source contractor is loaded, and the source
        // before the lists are rebuilt.
        auto odbiorcy = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, wykazy);
        odbiorcy->UstawRodzajListy(2);
        odbiorcy->FiltrAktywnosci = 0;
        // The recipient being edited is no source of its own list.
        const int wlasny = Kontrahent->CzyNowy() ? -1 : Kontrahent->PodajId();
        // A new contractor has no saved id to look for, so -1 skips the removal; otherwise the own
        // row is taken out once the list has opened.
        odbiorcy->OnPoOtwarciu = [wlasny](TDmQORListaElementow& lista, bool) {
            if (wlasny >= 0 && lista.ZnajdzElement(wlasny, -1))
                lista.UsunWiersz();
        };
        if (!odbiorcy->WybierzElement(nullptr, &id) || id < 0)
            return;
    }
    {
        auto zrodlo = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, wykazy);
        zrodlo->Wczytaj(id);
        KopiujCennikOdbiorcy(*Kontrahent, *zrodlo);
    }
    // The copy may bring discounts of producers that the list lacks. Those are added to both the
    // list and the box, so that the filter can offer them.
    TMacSetOfIntegers obecni;
    ListaProducentow->PodajWszystkieId(obecni);
    TMacSetOfIntegers producenci;
    PodajRabatyProducentow(*Kontrahent, 0).PodajProducentow(producenci);
    ListaProducentow->Query->BeginUpdate();
    PodajTowary().Query->BeginUpdate();
    {
        // Updates are resumed also when adding a row fails, in the reverse order of their
        // suspension.
        const auto wznow = qScopeGuard([this] {
            PodajTowary().Query->EndUpdate();
            ListaProducentow->Query->EndUpdate();
        });
        for (int producent : producenci.Values())
            if (obecni.Add(producent)) {
                ListaProducentow->DodajWierszElementu(producent);
                QString opis;
                ListaProducentow->PodajOpisElementu(opis);
                CbTowProd->addItem(opis);
            }
        if (ListaProducentow->PodajIlosc() > 0)
            ListaProducentow->UstawPozycje(0);
    }
    // Adding rows moved the producer list's cursor, so the box is set again from the filter before
    // the goods are reloaded.
    DostosujKontrolke(CbTowProd);
    OdswiezTowary(-1);
}

// --- opening -----------------------------------------------------------------------------------------

void PokazRabatyIStaleCeny(TDmQORWDWykazy* wykazy, TDmQORKontrahent& kontrahent,
                           TDmQORListaKontrahentow& producenci)
{
    // The goods list is declared before the window, so even when an exception leaves this
    // function, the window is destroyed first and can still detach its set from the list.
    auto towary = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, wykazy);
    towary->Tryb = 11;
    towary->KolumnyWyniku = frc::GrupyKolumn;
    frc::UstawRodzajeTowarow(*towary);
    towary->UstawPoleSortowania(u"Nazwa"_s);
    towary->UstawKierunekSortowania(true);
    auto okno =
        std::make_unique<TFmQORWykKontrRabatyIStCenyTowarow>(nullptr, &producenci, &kontrahent, towary.get());
    towary->TylkoTowary = &okno->PokazywaneTowary;
    okno->PanFiltry->setFixedHeight(TQORBazaDanych::SkalujOdleglosc(33));
    // The rows are loaded before the window is prepared and shown, so the list is already limited
    // to the contractor's priced goods when it appears.
    okno->OdswiezTowary(-1);
    okno->Przygotuj(true);
    // The modal result is not used here, because edits reach the contractor's discount set while
    // the window is open and there is nothing to write back afterwards.
    okno->ShowModal();
    okno->ZapiszUstawienia();
    // The window goes before the goods list it shows, also when a step fails.
    okno.reset();
}
