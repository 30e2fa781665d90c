/*
 * Shows the goods of one contractor, a supplier, a producer or a recipient, in a modal window. The
 * show functions at the end create a goods list that carries the contractor's id in the field for
 * its role, build the window on it, load it, and save the settings after closing. The window keeps
 * no role of its own: captions, colours and allowed actions are read back from the list. For a
 * supplier at head office two drop-downs choose the kind of view and the shop; accepting a change
 * writes it into the list and reloads. The column table drives both the header and the data groups
 * the query fetches.
 */
#include "goods/ui/FmQORWykazTowarowDostawcy.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "framework/Postep.h"
#include "framework/ui/FmQORKonfiguracjaKolumn.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORMagazyn.h"
#include "goods/ui/FmQORWykazTowarow_Pomoc.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QScopeGuard>
#include <QStringList>
#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

namespace FmQORWykazTowarowDostawcy_detail
{

// Fixes the section name for this window's texts, so callers give just the id and the built-in
// Polish text that serves as the default.
QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQORWyTD"_s, id, domyslny);
}

// One row of the column table. Pole is the key by which PrzygotujKolumnyZapytania finds the header
// section again. The position of a row matters too: the constructor numbers the title ids by it,
// so a row inserted in the middle shifts the ids of all rows after it.
struct TKolumna {
    const char* Pole;
    const char* Tytul;
    Qt::Alignment Wyrownanie;
    int Szerokosc;
    bool Widoczna;
    // The data group the list fetches for the column (-1 none needed) and the right it needs (0 none).
    int Grupa;
    int Prawo;
};

// Prawo limits what is fetched, not what the header holds: the constructor adds a section for
// every row, and PrzygotujKolumnyZapytania leaves out the group when the right is missing. Marza,
// for example, has group 4 and needs right 13.
const TKolumna Kolumny[] = {
    {"TowId", "Id", Qt::AlignRight, 50, false, -1, 0},
    {"Nazwa", "Nazwa", Qt::AlignLeft, 200, true, -1, 0},
    {"Skrot", "Nazwa na kasie", Qt::AlignLeft, 150, true, 0, 0},
    {"Kod", "Kod", Qt::AlignLeft, 120, true, -1, 0},
    {"Indeks1", "SWW", Qt::AlignLeft, 100, false, 1, 0},
    {"Indeks2", "PKWiU", Qt::AlignLeft, 100, false, 2, 0},
    {"CKU", "CKU", Qt::AlignLeft, 100, false, 3, 0},
    {"Marza", "Marża zał.", Qt::AlignRight, 70, false, 4, 13},
    {"MarzaEf", "Marża rz.", Qt::AlignRight, 70, false, 5, 13},
    {"CenaEw", "Cena ewidencyjna", Qt::AlignRight, 110, false, 10, 13},
    {"CenaDet", "Cena detaliczna", Qt::AlignRight, 110, false, 11, 0},
    {"CenaHurt", "Cena hurtowa", Qt::AlignRight, 110, false, 12, 0},
    {"CenaDod", "Cena dodatkowa", Qt::AlignRight, 110, false, 14, 0},
    {"CenaNoc", "Cena nocna", Qt::AlignRight, 110, false, 13, 0},
    {"Stawka", "Stawka VAT", Qt::AlignRight, 100, false, -1, 0},
    {"Zmiana", "Ost. zmiana", Qt::AlignRight, 100, false, 15, 0},
    {"IloscZBlokada", "Ilość", Qt::AlignRight, 90, false, 17, 26},
    {"JM", "JM", Qt::AlignLeft, 80, false, 18, 0},
    {"Asortyment", "Asortyment", Qt::AlignLeft, 100, false, 22, 0},
    {"Kategoria", "Kategoria", Qt::AlignLeft, 100, false, 21, 0},
};

// Nazwa ties a button to its handling in ModyfikujPrzyciski and ObsluzPrzycisk, so renaming one
// here means renaming it there. Widoczny is just the starting state; ModyfikujPrzyciski sets it
// anew for Magazyn, Powiel, Kopiuj and Wklej.
struct TPrzycisk {
    const char* Nazwa;
    const char* Tekst;
    QKeyCombination Skrot;
    bool Widoczny;
};

// The buttons this window adds to the list window's bar, after `Kolumny`.
const TPrzycisk Przyciski[] = {
    {"Magazyn", "Magazyn", Qt::CTRL | Qt::Key_M, true},
    {"Rodzaj", "Rodzaj", Qt::Key_F5, false},
    {"Sklep", "Sklep", Qt::Key_F6, false},
    {"Powiel", "Powiel", Qt::CTRL | Qt::Key_P, true},
    {"Kopiuj", "Kopiuj", Qt::CTRL | Qt::Key_C, true},
    {"Wklej", "Wklej", Qt::CTRL | Qt::Key_V, true},
};

// The bar's order of the buttons whose texts are translated by number ("StatBarButtons1Text_00001" on).
const char* const KolejnoscTlumaczen[] = {"PrevCtrl",  "NextCtrl", "CtrlEnter", "OK",       "Wszystko",
                                          "Anuluj",    "Drukuj",   "Ins",       "Klonuj",   "Del",
                                          "Szczegoly", "Magazyn",  "Odswiez",   "Kontekst", "Kolumny",
                                          "Rodzaj",    "Sklep",    "Powiel",    "Kopiuj",   "Wklej"};

// The same right as on the IloscZBlokada row of Kolumny, so the quantity column and the Magazyn
// button are granted together; change both or neither.
constexpr int PrawoStanow = 26;

// Makes the bold key hint that stands before a drop-down's caption. The label belongs to rodzic,
// which deletes it.
QLabel* Skrot(QWidget* rodzic, const QString& nazwa, const QString& tekst)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(nazwa);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLabel* Napis(QWidget* rodzic, const QString& nazwa, const QString& tekst)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(nazwa);
    return l;
}

// The whole set of entries is one translated text with a line break between entries. A translation
// has to keep the number and order of the lines, because AkceptujKontrolke turns the index of
// CbRodzaj straight into the filter kind: the second line has index 1 and means kind 2.
QStringList Pozycje(const char* id, const QStringList& domyslne)
{
    return Tekst(QString::fromLatin1(id), domyslne.join(u'\n')).split(u'\n');
}

} // namespace FmQORWykazTowarowDostawcy_detail

namespace wtd = FmQORWykazTowarowDostawcy_detail;

// The list must already carry its contractor ids, since the last step here picks the caption and
// the name by them. The data is not loaded here; that is left to Przygotuj. The constructor also
// runs for the temporary pattern window of the Kolumny action.
TFmQORWykazTowarowDostawcy::TFmQORWykazTowarowDostawcy(QWidget* owner, TDmQORListaElementow* lista)
    : TFmQORWykazZwykly(owner, lista, TDmQORListaElementow::TrybPrzegladania)
{
    setObjectName(u"FQORWyTD"_s);
    TMSections& sekcje = Header->GetSections();
    sekcje.BeginUpdate();
    // Title ids count from 1 and are padded to five digits, so Kod, the fourth row, looks up
    // HeaderSections1Title_00004.
    int numer = 1;
    for (const wtd::TKolumna& k : wtd::Kolumny)
        sekcje.Add(QString::fromLatin1(k.Pole),
                   wtd::Tekst(u"HeaderSections1Title_%1"_s.arg(numer++, 5, 10, QChar(u'0')),
                              QString::fromUtf8(k.Tytul)),
                   k.Szerokosc, k.Widoczna, true, Qt::Alignment(k.Wyrownanie | Qt::AlignVCenter));
    sekcje.EndUpdate();
    // A button the base window has already put on the bar is kept as it is; adding it again would
    // give two with one name.
    for (const wtd::TPrzycisk& p : wtd::Przyciski)
        if (StatBar->FindButton(QString::fromLatin1(p.Nazwa)) == nullptr)
            StatBar->AddButton(QString::fromLatin1(p.Nazwa), QString::fromUtf8(p.Tekst),
                               QKeySequence(p.Skrot), p.Widoczny);
    StatBar->MoveButton(&StatBar->ButtonByName(u"Magazyn"_s),
                        StatBar->IndexOf(&StatBar->ButtonByName(u"Szczegoly"_s)) + 1);
    // No cloning here: the button stays hidden.
    StatBar->ButtonByName(u"Klonuj"_s).SetVisible(false);
    // Beside Ctrl+F9 on the sort column, F9 filters on the whole list: its caption says so.
    StatBar->ButtonByName(u"Kontekst"_s).SetText(u"Kontekst - nazwa"_s);
    // The number is the place in KolejnoscTlumaczen, not on the bar, so it also advances past a
    // button that is not found: Magazyn stays 12 whatever is missing before it. The button's
    // present caption is the default, which is why the Kontekst caption has to be set before this
    // loop.
    numer = 1;
    for (const char* nazwa : wtd::KolejnoscTlumaczen) {
        if (TMStatusButton* p = StatBar->FindButton(QString::fromLatin1(nazwa)))
            p->SetText(wtd::Tekst(u"StatBarButtons1Text_%1"_s.arg(numer, 5, 10, QChar(u'0')), p->GetText()));
        ++numer;
    }
    // This button has a text id of its own and stands outside the numbered table.
    TMStatusButton& kontekstKol = StatBar->ButtonByName(u"KontekstKol"_s);
    kontekstKol.SetText(wtd::Tekst(u"StatBarButtonsKontekstText"_s, kontekstKol.GetText()));

    PanFiltry->setFixedHeight(TQORBazaDanych::SkalujOdleglosc(81));
    PanFiltry->show();
    auto* siatka = new QGridLayout(PanFiltry);
    siatka->setContentsMargins(8, 4, 8, 4);
    siatka->setHorizontalSpacing(6);
    siatka->setVerticalSpacing(2);
    LblDostawca = wtd::Napis(PanFiltry, u"LblDostawca"_s, wtd::Tekst(u"LblDostaCaption"_s, u"Dostawca:"_s));
    StDostawca = wtd::Napis(PanFiltry, u"StDostawca"_s, u"StDostawca"_s);
    StDostawca->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    StDostawca->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    LblRodzajF = wtd::Skrot(PanFiltry, u"LblRodzajF"_s, u"F5"_s);
    LblRodzaj = wtd::Napis(PanFiltry, u"LblRodzaj"_s, wtd::Tekst(u"LblRodzaCaption"_s, u"Pokaż:"_s));
    CbRodzaj = new QComboBox(PanFiltry);
    CbRodzaj->setObjectName(u"CbRodzaj"_s);
    CbRodzaj->addItems(wtd::Pozycje("CbRodzajItems", {u"towary wybranego dostawcy"_s,
                                                      u"towary, którym narzucamy tego dostawcę"_s,
                                                      u"informację ze sklepu o towarach dostawcy"_s}));
    LblSklepF = wtd::Skrot(PanFiltry, u"LblSklepF"_s, u"F6"_s);
    LblSklep = wtd::Napis(PanFiltry, u"LblSklep"_s, wtd::Tekst(u"LblSklepCaption"_s, u"Sklep:"_s));
    CbSklep = new QComboBox(PanFiltry);
    CbSklep->setObjectName(u"CbSklep"_s);
    // These entries stand until PrzygotujListeSklepow replaces them with the shops. When it finds
    // none, PrzygotujWykazTowarowKontrahenta hides the box.
    CbSklep->addItems(wtd::Pozycje("CbSklepItems", {u"towary wybranego dostawcy"_s,
                                                    u"towary, którym narzucamy tego dostawcę"_s,
                                                    u"informację ze sklepu o towarach dostawcy"_s}));
    for (QComboBox* c : {CbRodzaj, CbSklep}) {
        // Click focus keeps Tab from stopping on the boxes; from the keyboard they are reached
        // through the Rodzaj and Sklep actions, F5 and F6.
        c->setFocusPolicy(Qt::ClickFocus);
        c->setMinimumWidth(273);
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        PowiazZmiane(c);
    }
    siatka->addWidget(LblDostawca, 0, 1);
    siatka->addWidget(StDostawca, 0, 2, 1, 2);
    siatka->addWidget(LblRodzajF, 1, 0);
    siatka->addWidget(LblRodzaj, 1, 1);
    siatka->addWidget(CbRodzaj, 1, 2);
    siatka->addWidget(LblSklepF, 2, 0);
    siatka->addWidget(LblSklep, 2, 1);
    siatka->addWidget(CbSklep, 2, 2);
    // Spare width goes to column 3, which just the contractor's name spans, so the drop-downs do
    // not stretch with the window.
    siatka->setColumnStretch(3, 1);

    // The contractor's label and name, by the role the show function set.
    TDmQORListaTowarow& l = *PodajListeTowarow();
    // -1 means no contractor, and the name then stays blank. A list from
    // UtworzListeTowarowKontrahenta has at most one of the three ids set, so the order of the
    // tests matters only for lists filled in another way.
    int kontrId = -1;
    if (l.PodajIdDostawcy() >= 0) {
        LblDostawca->setText(wtd::Tekst(u"LblDostaCaption_00001"_s, u"Dostawca:"_s));
        kontrId = l.PodajIdDostawcy();
    } else if (l.IdProducenta >= 0) {
        LblDostawca->setText(wtd::Tekst(u"LblDostaCaption_00002"_s, u"Producent:"_s));
        kontrId = l.IdProducenta;
    } else if (l.PodajIdOdbiorcy() >= 0) {
        LblDostawca->setText(wtd::Tekst(u"TFmQORWyLblDostaCaption"_s, u"Odbiorca:"_s));
        kontrId = l.PodajIdOdbiorcy();
    }
    StDostawca->clear();
    if (kontrId >= 0) {
        try {
            auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, PodajWykazy());
            kontrahent->Wczytaj(kontrId);
            StDostawca->setText(kontrahent->PodajNazwa());
        } catch (const std::exception& blad) {
            // The window still opens; its caption tells that the name is unknown.
            EMException::ShowExceptionNow(blad);
            StDostawca->setText(u"???"_s);
        }
    }
}

// Releases the modules in a fixed order that does not depend on how the members are declared,
// while the base window still exists.
TFmQORWykazTowarowDostawcy::~TFmQORWykazTowarowDostawcy()
{
    FMagazyn.reset();
    FListaTowarowDoWyboru.reset();
    FListaSklepow.reset();
}

// The cast is unchecked. The constructor accepts any TDmQORListaElementow, so whoever creates the
// window must pass a goods list.
TDmQORListaTowarow* TFmQORWykazTowarowDostawcy::PodajListeTowarow() const
{
    return static_cast<TDmQORListaTowarow*>(PodajListe());
}

// Derives the role from the ids: a recipient wins, then a missing supplier means producer, even if
// no producer id is set. With supplier 7 and recipient -1 the result is Dostawca; with both at -1
// it is Producent. The value also serves as an index in UstawTytulOkna.
TFmQORWykazTowarowDostawcy::TRola TFmQORWykazTowarowDostawcy::PodajRole() const
{
    const TDmQORListaTowarow& l = *PodajListeTowarow();
    if (l.PodajIdOdbiorcy() > 0)
        return TRola::Odbiorca;
    if (l.PodajIdDostawcy() < 0)
        return TRola::Producent;
    return TRola::Dostawca;
}

// The kind is one more than the index in CbRodzaj: 1 the supplier's goods, 2 goods the supplier is
// imposed on, 3 the shop's information. Kinds 2 and 3 are the ones that work with a chosen shop.
int TFmQORWykazTowarowDostawcy::PodajDostawcaTryb() const
{
    return PodajListeTowarow()->PodajRodzajFiltraDostawcy();
}

bool TFmQORWykazTowarowDostawcy::CzyGrDaneAktywne() const
{
    return PodajAktywnaKontrolke() == GrDane;
}

// Returns true when this is head office and there is at least one shop. Otherwise FListaSklepow
// stays empty, and the other methods take that as the sign that neither the kind nor the shop can
// be chosen.
bool TFmQORWykazTowarowDostawcy::PrzygotujListeSklepow()
{
    FListaSklepow.reset();
    if (!PodajWykazy()->CzyCentrala(false))
        return false;
    auto sklepy = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, PodajWykazy());
    // The kind of list and the sorting are set before Wczytaj, so that the load already uses them.
    sklepy->UstawRodzajListy(6);
    sklepy->UstawPoleSortowania(u"Nazwa"_s);
    sklepy->UstawKierunekSortowania(true);
    sklepy->Wczytaj();
    if (sklepy->PodajIlosc() == 0)
        return false;
    CbSklep->clear();
    // The description is that of the current element, hence the move before each call. Entry i of
    // the box matches position i of the list, and AkceptujKontrolke relies on that to get from the
    // index to the shop's id.
    for (int i = 0; i < sklepy->PodajIlosc(); ++i) {
        sklepy->UstawPozycje(i);
        QString opis;
        sklepy->PodajOpisElementu(opis);
        CbSklep->addItem(opis);
    }
    // The first shop of the sorted list becomes the chosen one. As this writes into the goods
    // list, it has to happen before the goods are loaded.
    sklepy->UstawPozycje(0);
    PodajListeTowarow()->IdSklepuDostawcy = sklepy->PodajId();
    // Stored last: while the box is being refilled the member is still empty, so AkceptujKontrolke
    // would take neither of its own branches, and an exception on the way leaves no half-prepared
    // list behind.
    FListaSklepow = std::move(sklepy);
    return true;
}

// The goods buffer is refreshed before the base class loads the rows. The progress object belongs
// to the caller, so the list may point to it just for the length of the load.
void TFmQORWykazTowarowDostawcy::WczytajDane(TPostep& postep)
{
    FmQORWykazTowarow_detail::OdswiezBuforTowarow(*PodajWykazy(), postep);
    TDmQORListaTowarow& lista = *PodajListeTowarow();
    lista.UstawOknoPostepu(&postep);
    try {
        TFmQORWykazZwykly::WczytajDane(postep);
    } catch (...) {
        // The pointer is taken back on failure too; otherwise the list would keep the address of a
        // progress object that may no longer exist.
        lista.UstawOknoPostepu(nullptr);
        throw;
    }
    lista.UstawOknoPostepu(nullptr);
}

// Before loading, the short title is shown; afterwards the long one with the row count, which is
// not known earlier, and the warehouse text. With 12 rows a supplier's title in the built-in texts
// begins "Lista towarów dostawcy / znaleziono: 12".
void TFmQORWykazTowarowDostawcy::UstawTytulOkna(bool wczytano)
{
    struct TTytul {
        const char* IdKrotki;
        const char* Krotki;
        const char* IdDlugi;
        const char* Dlugi;
    };
    // The rows are picked by the numeric value of TRola, so their order has to follow that type:
    // supplier, producer, recipient.
    static const TTytul tytuly[] = {
        {"TFmQORWyDostosujCaption", "Towary dostawcy", "TFmQORWyDostosujCaption_00001",
         "Lista towarów dostawcy"},
        {"TFmQORWyDostosujCaption_00002", "Towary producenta", "TFmQORWyDostosujCaption_00003",
         "Lista towarów producenta"},
        {"TFmQORWyDostosujCaption_00004", "Towary odbiorcy", "TFmQORWyDostosujCaption_00005",
         "Lista towarów odbiorcy"},
    };
    const TTytul& t = tytuly[int(PodajRole())];
    if (!wczytano) {
        setWindowTitle(wtd::Tekst(QString::fromLatin1(t.IdKrotki), QString::fromUtf8(t.Krotki)));
        return;
    }
    setWindowTitle(wtd::Tekst(QString::fromLatin1(t.IdDlugi), QString::fromUtf8(t.Dlugi)) +
                   wtd::Tekst(u"TFmQORWyDostosujCaption_00006"_s, u" / znaleziono: "_s) +
                   QString::number(PodajListe()->PodajIlosc()) +
                   FmQORWykazTowarow_detail::MagazynyWTytule(PodajWykazy(), FMagazyn));
}

// Builds a bit mask of the data groups needed by the visible columns and returns true if it
// differs from the list's present one. With the starting columns just Skrot needs a group, 0, so
// the mask is 1. Showing Marza adds bit 4 and gives 17 if the user has right 13; without the right
// it stays 1.
bool TFmQORWykazTowarowDostawcy::PrzygotujKolumnyZapytania()
{
    const TQORUprawnienia& prawa = PodajListe()->PodajBazeDanych()->GetUprawnienia();
    quint64 grupy = 0;
    for (const wtd::TKolumna& k : wtd::Kolumny) {
        const TMSection* s = Header->GetSections().Find(QString::fromLatin1(k.Pole));
        // The test for a negative group has to come before the shift below, because shifting by -1
        // is undefined. A column whose section is not in the header counts as not shown.
        if (k.Grupa >= 0 && s != nullptr && s->GetVisible() && (k.Prawo == 0 || prawa.Contains(k.Prawo)))
            grupy |= quint64(1) << k.Grupa;
    }
    TDmQORListaTowarow& lista = *PodajListeTowarow();
    if (grupy == lista.KolumnyWyniku)
        return false;
    lista.KolumnyWyniku = grupy;
    return true;
}

// Just image 0 is supplied. It is worked out from the query's current record, so the query must
// stand on the row being drawn.
bool TFmQORWykazTowarowDostawcy::PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory)
{
    if (ktory != 0)
        return false;
    nakladka.clear();
    FmQORWykazTowarow_detail::ObrazekTowaru(*PodajListe()->Query, obrazek, nakladka);
    return true;
}

// Allows searching in these text columns, whatever the case of the name or the spaces around it.
// JM, though text as well, is not one of them.
bool TFmQORWykazTowarowDostawcy::CzyKolumnaSzukania(const QString& nazwaPola)
{
    static const QStringList kolumny = {u"Nazwa"_s,   u"Skrot"_s, u"Kod"_s,        u"Indeks1"_s,
                                        u"Indeks2"_s, u"CKU"_s,   u"Asortyment"_s, u"Kategoria"_s};
    return kolumny.contains(nazwaPola.trimmed(), Qt::CaseInsensitive);
}

const SzukanieWKolumnie::TZnakiPomijane& TFmQORWykazTowarowDostawcy::PodajZnakiPomijane()
{
    // Static because a reference is returned and has to outlive the call.
    static const SzukanieWKolumnie::TZnakiPomijane zadne;
    return zadne;
}

// The id is taken only when there is no first key: (-1, 42) stores 42, while (3, 42) stores -1 and
// so cancels an earlier request. PodajPozycjeSzukanego later works from the same list.
void TFmQORWykazTowarowDostawcy::UstawSzukanyElement(int pierwszyKlucz, int id)
{
    PodajListeTowarow()->IdDoOdnalezienia = pierwszyKlucz < 0 ? id : -1;
}

int TFmQORWykazTowarowDostawcy::PodajPozycjeSzukanego()
{
    return FmQORWykazTowarow_detail::PozycjaSzukanegoTowaru(*PodajListeTowarow());
}

// Carries the list's state into one control; AkceptujKontrolke goes the other way. The base class
// gets its turn for every control, also those handled here.
void TFmQORWykazTowarowDostawcy::DostosujKontrolke(QWidget* kontrolka)
{
    const int tryb = PodajDostawcaTryb();
    if (kontrolka == GrDane) {
        // The background tells the views apart: pale yellow tones for a recipient and a producer,
        // and for a supplier green at kind 3, red at kind 2 and white otherwise.
        switch (PodajRole()) {
        case TRola::Odbiorca:
            FKolorDanych = QColor(255, 255, 250);
            break;
        case TRola::Producent:
            FKolorDanych = QColor(255, 255, 224);
            break;
        case TRola::Dostawca:
            FKolorDanych = tryb == 3   ? QColor(224, 255, 224)
                           : tryb == 2 ? QColor(255, 224, 224)
                                       : QColor(Qt::white);
        }
        QPalette paleta = GrDane->palette();
        paleta.setColor(QPalette::Base, FKolorDanych);
        GrDane->setPalette(paleta);
    } else if (kontrolka == CbRodzaj) {
        // Kind 1 selects entry 0. Kind 0, which lists of producers and recipients carry, selects
        // nothing.
        CbRodzaj->setCurrentIndex(tryb >= 1 && tryb <= 3 ? tryb - 1 : -1);
    } else if (kontrolka == CbSklep) {
        const bool sklep = tryb == 2 || tryb == 3;
        for (QWidget* w : std::initializer_list<QWidget*>{LblSklepF, LblSklep, CbSklep})
            w->setEnabled(sklep);
        // The box stays without a choice when the kind uses no shop, when no shops were loaded, or
        // when the stored id is not among them.
        int pozycja = -1;
        if (sklep && FListaSklepow && FListaSklepow->ZnajdzElement(PodajListeTowarow()->IdSklepuDostawcy, -1))
            pozycja = FListaSklepow->PodajPozycje();
        CbSklep->setCurrentIndex(pozycja);
    }
    TFmQORWykazZwykly::DostosujKontrolke(kontrolka);
}

// Writes the user's choice into the list. A changed value leads to a reload; an unchanged one
// merely returns to the grid and saves the query.
void TFmQORWykazTowarowDostawcy::AkceptujKontrolke(QWidget* kontrolka)
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    if (kontrolka == CbRodzaj && FListaSklepow && l.PodajIdDostawcy() >= 0) {
        const int pozycja = CbRodzaj->currentIndex();
        if (pozycja >= 0 && pozycja <= 2) {
            if (pozycja + 1 == l.FiltrDostawcy.Rodzaj) {
                PokazKontrolke(GrDane);
            } else {
                // The kind has to be written before the two controls are adjusted, as they depend
                // on it. Picking entry 1 gives kind 2: the shop box becomes available, the grid
                // turns red and the goods are reloaded.
                l.FiltrDostawcy.Rodzaj = pozycja + 1;
                DostosujKontrolke(CbSklep);
                DostosujKontrolke(GrDane);
                Odswiez(true);
            }
        }
    } else if (kontrolka == CbSklep && FListaSklepow &&
               (PodajDostawcaTryb() == 2 || PodajDostawcaTryb() == 3)) {
        const int pozycja = CbSklep->currentIndex();
        // An index outside the shop list, such as -1 for no choice, stands for shop -1.
        int id = -1;
        if (pozycja >= 0 && pozycja < FListaSklepow->PodajIlosc()) {
            FListaSklepow->UstawPozycje(pozycja);
            id = FListaSklepow->PodajId();
        }
        if (id == l.IdSklepuDostawcy) {
            PokazKontrolke(GrDane);
        } else {
            l.IdSklepuDostawcy = id;
            Odswiez(true);
        }
    }
    TFmQORWykazZwykly::AkceptujKontrolke(kontrolka);
}

// Sets the window's own buttons by focus, kind and rights, then lets the base class handle the
// bar. Wklej is hidden at kind 3, and Powiel shows just at kind 2 with shops loaded.
// ObsluzPrzycisk repeats these conditions, so a change here usually needs one there.
void TFmQORWykazTowarowDostawcy::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const bool dane = CzyGrDaneAktywne();
    const int tryb = PodajDostawcaTryb();
    if (TMStatusButton* p = bar->FindButton(u"Kopiuj"_s)) {
        p->SetVisible(true);
        p->SetEnabled(dane);
    }
    if (TMStatusButton* p = bar->FindButton(u"Wklej"_s)) {
        p->SetVisible(tryb != 3);
        p->SetEnabled(dane && CzyMoznaDodac() && PodajListe()->CzySchowekMaTekst());
    }
    if (TMStatusButton* p = bar->FindButton(u"Powiel"_s)) {
        const bool jest = tryb == 2 && FListaSklepow;
        p->SetVisible(jest);
        p->SetEnabled(jest && dane && CzyMoznaDodac());
    }
    if (TMStatusButton* p = bar->FindButton(u"Magazyn"_s)) {
        const bool prawo = PodajListe()->PodajBazeDanych()->GetUprawnienia().Contains(wtd::PrawoStanow);
        p->SetVisible(prawo);
        p->SetEnabled(prawo && CzyFokusNaDanych());
    }
    TFmQORWykazZwykly::ModyfikujPrzyciski(bar);
}

// The result tells whether the action was carried out. Names handled here never reach the base
// class, even when refused; any other button is passed on to it.
bool TFmQORWykazTowarowDostawcy::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                bool akcjaDozwolona)
{
    auto jest = [przycisk](const char16_t* nazwa) { return przycisk->HasName(QString::fromUtf16(nazwa)); };
    TDmQORListaTowarow& l = *PodajListeTowarow();
    if (jest(u"Rodzaj")) {
        if (!CzyGrDaneAktywne() || !FListaSklepow)
            return false;
        // The box gets the focus first, then opens, so the arrow keys work in it at once.
        PokazKontrolke(CbRodzaj);
        CbRodzaj->showPopup();
        return true;
    }
    if (jest(u"Sklep")) {
        const int tryb = PodajDostawcaTryb();
        if (!CzyGrDaneAktywne() || !FListaSklepow || (tryb != 2 && tryb != 3))
            return false;
        PokazKontrolke(CbSklep);
        CbSklep->showPopup();
        return true;
    }
    if (jest(u"Kopiuj"))
        return akcjaDozwolona && CzyGrDaneAktywne() && Kopiuj();
    if (jest(u"Wklej"))
        return akcjaDozwolona && CzyGrDaneAktywne() && CzyMoznaDodac() && PodajListe()->CzySchowekMaTekst() &&
               Wklej();
    if (jest(u"Powiel"))
        return akcjaDozwolona && CzyGrDaneAktywne() && CzyMoznaDodac() && l.PodajIdDostawcy() >= 0 &&
               PodajDostawcaTryb() == 2 && FListaSklepow && Powiel();
    if (jest(u"Magazyn")) {
        if (!akcjaDozwolona || !CzyFokusNaDanych() ||
            !PodajListe()->PodajBazeDanych()->GetUprawnienia().Contains(wtd::PrawoStanow))
            return false;
        // The reload is done only if the choice of warehouses changed; closing the choice without
        // a change still counts as handled.
        if (l.ZmienMagazynyStanow())
            Odswiez(true);
        return true;
    }
    if (jest(u"Kolumny")) {
        // The right is tested again: a key reaches the action also while its button is disabled.
        if (!akcjaDozwolona || !CzyMoznaKonfigurowacKolumny())
            return false;
        WyczyscSzukanie(false);
        TMSections& sekcje = Header->GetSections();
        bool zmiana = false;
        sekcje.BeginUpdate();
        // Ends the update when this branch is left, also through an exception. The guard lives to
        // the end of the branch, so the reload below still runs inside the update.
        const auto koniec = qScopeGuard([&] { sekcje.EndUpdate(); });
        {
            // A second window of this kind only supplies the design columns.
            TFmQORWykazTowarowDostawcy wzor(nullptr, PodajListe());
            // The inner block ends the pattern window's life before the reload of the list it
            // shares with this one.
            zmiana =
                KonfigurujKolumnyWykazu(sekcje, &wzor.Header->GetSections(), QString(), nullptr, nullptr);
        }
        // A change of columns refreshes the window either way; the flag says whether the fetched
        // groups changed as well. Showing Stawka, which has group -1, gives false.
        if (zmiana)
            Odswiez(PrzygotujKolumnyZapytania());
        return true;
    }
    return TFmQORWykazZwykly::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// --- the show functions ------------------------------------------------------------------------------

TDmQORWDBase::TModul<TDmQORListaTowarow> UtworzListeTowarowKontrahenta(TDmQORWDWykazy* wykazy, int rola,
                                                                       int kontrId)
{
    // Stores the role by setting one id and putting -1 in the other two. For producer 7 the
    // supplier is -1 with kind 0, IdProducenta is 7 and the recipient is -1; PodajRole then yields
    // Producent.
    auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, wykazy);
    TDmQORListaTowarow& l = *lista;
    l.Tryb = 11;
    l.TrybEdytowalny = false;
    l.AsId = -1;
    l.AsortymentEdytowalny = false;
    l.GrupyTypowWybrane.Clear();
    l.GrupyTypowDostepne.Clear();
    // Groups 0 to 3 are both offered and selected, so none of the offered groups is left out at
    // the start.
    for (int g = 0; g < 4; ++g) {
        l.GrupyTypowWybrane.Add(g);
        l.GrupyTypowDostepne.Add(g);
    }
    l.UstawIdDostawcy(rola == RolaDostawcy ? kontrId : -1);
    // A supplier's list opens at kind 1, the first entry of CbRodzaj.
    l.FiltrDostawcy.Rodzaj = rola == RolaDostawcy ? 1 : 0;
    l.IdProducenta = rola == RolaProducenta ? kontrId : -1;
    l.UstawIdOdbiorcy(rola == RolaOdbiorcy ? kontrId : -1);
    l.FiltrOdbiorcy.Rodzaj = 1;
    return lista;
}

// Builds the window and loads its data without showing it. The window works on the caller's list,
// which therefore has to outlive it. The shops are prepared before Przygotuj, because they set the
// shop id that the load may need.
std::unique_ptr<TFmQORWykazTowarowDostawcy> PrzygotujWykazTowarowKontrahenta(TDmQORListaTowarow& lista,
                                                                             TDmQORKontrahent* odbiorca)
{
    auto okno = std::make_unique<TFmQORWykazTowarowDostawcy>(nullptr, &lista);
    // The shops are looked up just for a supplier's list; for the other roles the test stops at
    // the id.
    const bool sklepy = lista.PodajIdDostawcy() >= 0 && okno->PrzygotujListeSklepow();
    for (QWidget* w : std::initializer_list<QWidget*>{okno->LblRodzajF, okno->LblRodzaj, okno->CbRodzaj,
                                                      okno->LblSklepF, okno->LblSklep, okno->CbSklep})
        w->setVisible(sklepy);
    // The full height holds three rows; without the kind and shop rows the panel shrinks to the
    // contractor's line.
    okno->PanFiltry->setFixedHeight(TQORBazaDanych::SkalujOdleglosc(sklepy ? 81 : 33));
    okno->FOdbiorca = odbiorca;
    okno->Przygotuj(true);
    return okno;
}

namespace FmQORWykazTowarowDostawcy_detail
{

void Pokaz(TDmQORWDWykazy* wykazy, int rola, int kontrId, TDmQORKontrahent* odbiorca)
{
    auto lista = UtworzListeTowarowKontrahenta(wykazy, rola, kontrId);
    auto okno = PrzygotujWykazTowarowKontrahenta(*lista, odbiorca);
    okno->ShowModal();
    // The settings are saved once the modal window has closed, whichever way it was closed.
    okno->ZapiszUstawienia();
    // The window before its list.
    okno.reset();
}

} // namespace FmQORWykazTowarowDostawcy_detail

void PokazTowaryDostawcy(TDmQORWDWykazy* wykazy, int dostawcaId)
{
    wtd::Pokaz(wykazy, RolaDostawcy, dostawcaId, nullptr);
}

void PokazTowaryProducenta(TDmQORWDWykazy* wykazy, int producentId)
{
    wtd::Pokaz(wykazy, RolaProducenta, producentId, nullptr);
}

// Takes the record, not just an id, because the window keeps the pointer in FOdbiorca. It must not
// be null, as its id is read here, and it has to live until the window closes.
void PokazTowaryOdbiorcy(TDmQORWDWykazy* wykazy, TDmQORKontrahent* odbiorca)
{
    wtd::Pokaz(wykazy, RolaOdbiorcy, odbiorca->PodajId(), odbiorca);
}
