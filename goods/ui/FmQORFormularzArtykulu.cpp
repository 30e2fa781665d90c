/*
 * Shows one article with its name and a grid of the goods cards that are its sizes, and lets the
 * user link, unlink, inspect and sort them. The rows come from FTowary, a goods list limited to
 * the ids in FIdyTowarow, and the grid is bound to that list's Query. Toolbar buttons, keys,
 * header clicks and double clicks lead to small action methods, which end in OdswiezRozmiary when
 * the rows or their order may have changed; it settles the sort field and the column groups first
 * and then has WczytajRozmiary load under a progress window. A second list, FListaWyboru, is
 * created on demand for picking cards to add. A cancelled question travels as EQORPrzerwanie,
 * which Wykonaj swallows.
 */
#include "goods/ui/FmQORFormularzArtykulu.h"

#include "config/DmQORWDWykazy.h"
#include "config/PolaReplikacjiTowarow.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/ui/FmQORKonfiguracjaKolumn.h"
#include "framework/ui/KolumnySiatki.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORTowar.h"
#include "goods/QORTowStareCeny.h"
#include "goods/ui/RegulySlownikow.h"
#include "goods/ui/RozmiaryArtykulu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORTransakcja.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace FmQORFormularzArtykulu_detail
{

// One status bar button as the constructor's table gives it. A null Id means the caption has no
// translation entry and Tekst is shown as it stands; Widoczny is only the starting state, as
// ModyfikujPrzyciski sets the visibility anew.
struct TPrzyciskArtykulu {
    const char* Nazwa;
    const char* Id;
    const char* Tekst;
    QKeyCombination Klawisz;
    bool Widoczny;
};

// A column of the size grid: its title is translated under "HdRozmiaSections1Title_000NN" when `Numer` is
// above 0; `Grupa` is the goods list's column group it needs (-1: always loaded), `Prawo` the right without
// which that group is not loaded.
struct TKolumna {
    // This becomes the section's name, and the same name is passed to the goods list as the sort
    // field, so it must be one that list knows.
    const char* Pole;
    const char* Tytul;
    int Numer;
    Qt::Alignment Wyrownanie;
    int Szerokosc;
    // Only the starting state: the column settings read in WczytajUstawieniaFormularza and the
    // column dialog can change it later.
    bool Widoczna;
    // Used as a bit number in a 64-bit mask by UstalGrupyKolumn, so it must stay below 64.
    int Grupa;
    int Prawo;
};

// The row order is the order in which the sections are added. Titles of the five WartParam columns
// are placeholders, because DostosujFormularz replaces them with the parameters' own names. A
// column whose group is wrong here would show without its data being asked for, since the load is
// driven by these numbers.
const TKolumna Kolumny[] = {
    {"TowId", "Id", 1, Qt::AlignRight, 50, false, -1, 0},
    {"Nazwa", "Nazwa", 2, Qt::AlignLeft, 200, true, -1, 0},
    {"Skrot", "Nazwa na kasie", 3, Qt::AlignLeft, 150, true, 0, 0},
    {"Kod", "Kod", 4, Qt::AlignLeft, 120, true, -1, 0},
    {"Indeks1", "SWW", 5, Qt::AlignLeft, 100, false, 1, 0},
    {"Indeks2", "PKWiU", 6, Qt::AlignLeft, 100, false, 2, 0},
    {"CKU", "CKU", 7, Qt::AlignLeft, 100, false, 3, 0},
    {"Marza", "Marża zał.", 8, Qt::AlignRight, 70, false, 4, 13},
    {"MarzaEf", "Marża rz.", 9, Qt::AlignRight, 70, false, 5, 13},
    {"CenaEw", "Cena ewidencyjna", 10, Qt::AlignRight, 110, false, 10, 13},
    {"CenaDet", "Cena detaliczna", 11, Qt::AlignRight, 110, false, 11, 0},
    {"CenaHurt", "Cena hurtowa", 12, Qt::AlignRight, 110, false, 12, 0},
    {"CenaDod", "Cena dodatkowa", 13, Qt::AlignRight, 110, false, 14, 0},
    {"CenaNoc", "Cena nocna", 14, Qt::AlignRight, 110, false, 13, 0},
    {"Stawka", "Stawka VAT", 15, Qt::AlignRight, 100, false, -1, 0},
    {"Zmiana", "Ost. zmiana", 16, Qt::AlignRight, 100, false, 15, 0},
    {"IloscZBlokada", "Ilość", 17, Qt::AlignRight, 90, true, 17, 26},
    {"JM", "JM", 18, Qt::AlignLeft, 80, false, 18, 0},
    {"Asortyment", "Asortyment", 19, Qt::AlignLeft, 100, false, 22, 0},
    {"Kategoria", "Kategoria", 20, Qt::AlignLeft, 100, false, 21, 0},
    {"Opis1", "Opis 1", 21, Qt::AlignLeft, 250, false, 23, 0},
    {"Opis2", "Opis 2", 22, Qt::AlignLeft, 250, false, 24, 0},
    {"Opis3", "Opis 3", 23, Qt::AlignLeft, 250, false, 25, 0},
    {"Opis4", "Opis 4", 24, Qt::AlignLeft, 250, false, 26, 0},
    {"NazwaProducenta", "Producent", 25, Qt::AlignLeft, 200, false, 27, 0},
    {"PoziomCen", "Wysyłać", 26, Qt::AlignHCenter, 50, false, -1, 0},
    {"ArtNazwa", "Artykuł", 27, Qt::AlignLeft, 200, false, 28, 0},
    {"WysylacNaSklepInternetowy", "Wysyłać na SI", 0, Qt::AlignHCenter, 80, false, 38, 0},
    {"AktywnyWSI", "Aktywny w SI", 0, Qt::AlignHCenter, 80, false, 39, 0},
    {"NazwaWSI", "Nazwa w SI", 0, Qt::AlignLeft, 200, false, 40, 0},
    {"WartParam1", "Parametr 1", 0, Qt::AlignLeft, 90, false, 43, 0},
    {"WartParam2", "Parametr 2", 0, Qt::AlignLeft, 90, false, 44, 0},
    {"WartParam3", "Parametr 3", 0, Qt::AlignLeft, 90, false, 45, 0},
    {"WartParam4", "Parametr 4", 0, Qt::AlignLeft, 90, false, 46, 0},
    {"WartParam5", "Parametr 5", 0, Qt::AlignLeft, 90, false, 47, 0},
};

// The e-shop columns are recognised by their group numbers alone, 38 to 40. The parameter columns
// start at 43 and stay outside, but any new column given a group in this range would also vanish
// for users without the e-shop right.
bool CzyKolumnaSI(const TKolumna& k)
{
    return k.Grupa >= 38 && k.Grupa <= 40;
}

// The sections of the form's design, the e-shop ones only with their right.
void DodajSekcje(TMHeader& naglowek, bool kolumnySI,
                 const std::function<QString(const QString&, const QString&)>& tekst)
{
    TMSections& sekcje = naglowek.GetSections();
    sekcje.BeginUpdate();
    for (const TKolumna& k : Kolumny) {
        if (CzyKolumnaSI(k) && !kolumnySI)
            continue;
        const QString tytul = QString::fromUtf8(k.Tytul);
        // The number is padded to five digits, so column 7 looks up "HdRozmiaSections1Title_00007"
        // with the Polish title as the default. Cells keep the alignment from the table while the
        // title is centred separately.
        sekcje
            .Add(QString::fromLatin1(k.Pole),
                 k.Numer > 0 ? tekst(u"HdRozmiaSections1Title_%1"_s.arg(k.Numer, 5, 10, QChar(u'0')), tytul)
                             : tytul,
                 k.Szerokosc, k.Widoczna, true, k.Wyrownanie | Qt::AlignVCenter)
            ->SetTitleAlignment(Qt::AlignCenter);
    }
    sekcje.EndUpdate();
}

// The n-th shown section that takes clicks (from 1), null when there is none.
TMSection* SekcjaWidoczna(TMHeader& naglowek, int numer)
{
    // The callers count from 1 and the header from 0. A negative index means fewer sections are
    // shown than asked for, for example number 10 with four columns visible.
    const int indeks = naglowek.GetVisibleSection(numer - 1);
    return indeks < 0 ? nullptr : naglowek.GetSections().GetItem(indeks);
}

// The hook lives in a function-local static so that it is constructed on first use. Code that runs
// during static initialisation can therefore reach it whatever order the source files are
// initialised in.
TFmQORFormularzArtykulu::TParametryWWykazie& ParametryWWykazie()
{
    static TFmQORFormularzArtykulu::TParametryWWykazie dialog;
    return dialog;
}

// The variable exists only for the side effect of its initialiser, which registers the hook's name
// at program start. The predicate looks at the hook when it is called, so a dialog installed after
// the registration is still noticed.
[[maybe_unused]] const bool ZgloszonePunkty = PunktyRejestracji::Zglos(
    u"TFmQORFormularzArtykulu::UstawParametryWWykazieTowarow"_s, [] { return bool(ParametryWWykazie()); });

} // namespace FmQORFormularzArtykulu_detail

namespace fart = FmQORFormularzArtykulu_detail;

// Installs the dialog behind the Parametry button. It must return true when the list has to be
// read again; while none is installed, ObsluzPrzycisk leaves the button without effect.
void TFmQORFormularzArtykulu::UstawParametryWWykazieTowarow(TParametryWWykazie dialog)
{
    fart::ParametryWWykazie() = std::move(dialog);
}

// Builds the window in dependency order: controls and buttons, then the goods list, then the grid
// callbacks that read that list, and the header sections last. The list is only opened empty here;
// its rows arrive with the first OdswiezRozmiary, once the stored columns and sorting are known.
TFmQORFormularzArtykulu::TFmQORFormularzArtykulu(QWidget* owner, TDmQORArtykul* artykul)
    : TFmQORFormularzSlownika(owner, artykul, u"QorWyDok_FQorFmAr"_s, u"Artykul"_s), FArtykul(artykul)
{
    setObjectName(u"FmQORFormularzArtykulu"_s);
    setMinimumSize(320, 180);
    QWidget* obszar = PodajObszar();
    Image->move(8, 8);
    Etykieta("LblArtNazwa", Tekst(u"LblArtNaCaption"_s, u"Nazwa:"_s), 48, 14);
    EdArtNazwa = Kontrolka<QLineEdit>("EdArtNazwa", 100, 10, 570, 23);
    EdArtNazwa->setMaxLength(120);

    auto* panRozmiary = new QFrame(obszar);
    panRozmiary->setObjectName(u"PanRozmiary"_s);
    panRozmiary->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* uklad = new QVBoxLayout(panRozmiary);
    uklad->setContentsMargins(1, 1, 1, 1);
    uklad->setSpacing(0);
    HdRozmiary = new TMHeader(panRozmiary);
    HdRozmiary->setObjectName(u"HdRozmiary"_s);
    GrRozmiary = new TMDataGrid(panRozmiary, HdRozmiary);
    GrRozmiary->setObjectName(u"GrRozmiary"_s);
    uklad->addWidget(HdRozmiary);
    uklad->addWidget(GrRozmiary, 1);
    auto* calosc = new QVBoxLayout(obszar);
    calosc->setContentsMargins(8, 40, 8, 8);
    calosc->addWidget(panRozmiary, 1);

    PopMenDodaj = new QMenu(this);
    PopMenDodaj->setObjectName(u"PopMenDodaj"_s);
    // Both menu actions run inside Wykonaj, because they leave by throwing EQORPrzerwanie when the
    // user backs out.
    DodajNowy =
        PopMenDodaj->addAction(Tekst(u"DodajNowCaption"_s, u"&Nowe rozmiary - załóż nowe karty towarów"_s),
                               this, [this] { Wykonaj([this] { DodajNowyClick(); }); });
    DodajNowy->setObjectName(u"DodajNowy"_s);
    DodajZListy =
        PopMenDodaj->addAction(Tekst(u"DodajZLiCaption"_s, u"Dodaj rozmiary &wybrane z listy towarów"_s),
                               this, [this] { Wykonaj([this] { DodajZListyClick(); }); });
    DodajZListy->setObjectName(u"DodajZListy"_s);

    for (const fart::TPrzyciskArtykulu& p :
         {fart::TPrzyciskArtykulu{"Dodaj", "StatBarButtons1Text_00008", "Dodaj", Qt::Key_Insert, true},
          {"Usun", "StatBarButtons1Text_00009", "Usuń", Qt::Key_Delete, true},
          {"Szczegoly", "StatBarButtons1Text_00010", "Szczegóły", Qt::Key_F7, true},
          {"UstalGlowny", "StatBarButtonsUstalGloText", "Ustaw jako główny", Qt::Key_F9, true},
          {"Kolumny", "StatBarButtons1Text_00011", "Kolumny", Qt::CTRL | Qt::Key_F8, true},
          {"Odswiez", "StatBarButtons1Text_00012", "Odśwież", Qt::Key_F8, false},
          {"Parametry", nullptr, "Parametry", Qt::CTRL | Qt::Key_R, true}})
        StatBar->AddButton(QString::fromLatin1(p.Nazwa),
                           p.Id ? Tekst(QString::fromLatin1(p.Id), QString::fromUtf8(p.Tekst))
                                : QString::fromUtf8(p.Tekst),
                           QKeySequence(p.Klawisz), p.Widoczny);
    resize(678, 340 + PodajStatBar()->sizeHint().height());

    // Settled once for the life of the window. A new article has no stored id to look up, so it
    // never counts as coming from the head office; CzyMoznaZapisac and the window title rely on
    // this flag.
    CzyZCentrali = !FArtykul->CzyNowy() && CzyArtykulZCentrali(Wykazy, FArtykul->PodajId());
    // Stopped by the user, the window does not open.
    Wykazy->OdswiezBuforTowarow(true);
    // This list feeds the grid and is separate from the chooser made in PodajListeWyboru, so
    // filters or a position set on one do not disturb the other.
    FTowary = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, true, Wykazy);
    // The list is given the address of the member set, not a set of its own. The same set is
    // handed to OtworzListeTowarow here and before each load, so it must keep its place in memory
    // while the list exists.
    FTowary->TylkoTowary = &FIdyTowarow;
    // Every size of the article, the inactive ones too: they show marked as removed.
    FTowary->Tryb = 11;
    FArtykul->OtworzListeTowarow(&FIdyTowarow);
    FTowary->OtworzPusta();

    TMDataSetModel& model = GrRozmiary->GetModel();
    if (TDmQORWDBase* modul = TDmQORWDBase::ModulWykazow(Wykazy))
        model.OnGetPicture = [modul](const QString& nazwa, const QString& nakladka) {
            // The label is never shown; it only serves as the 16 by 16 surface the module draws
            // on, and its pixmap is returned. The module is captured as a plain pointer, so it has
            // to outlive the grid's model.
            QLabel obraz;
            obraz.resize(16, 16);
            modul->RysujIkoneElementu(&obraz, nazwa, Qt::transparent, nakladka);
            return obraz.pixmap();
        };
    // The model stands the goods list on the row before it asks, and puts it back after.
    model.OnGetGraphicNames = [this](int wiersz, QStringList& nazwy) {
        // The model may ask about a row the list no longer has, for example between a reload and
        // the grid's own update. Such a row gets no icon names.
        if (wiersz < 0 || wiersz >= FTowary->PodajIlosc())
            return;
        const TKMQuery& q = *FTowary->Query;
        // Being the main goods item takes precedence over the goods type, so a main item that is a
        // service shows the main icon. A TypTowaru other than 1, 2 or 3 keeps the plain goods
        // icon.
        QString pierwszy = u"Towar"_s;
        if (q.FieldByName(u"TowId"_s).GetAsInteger() == FArtykul->PodajGlownyTowId())
            pierwszy = u"GlownyTowar"_s;
        else
            switch (q.FieldByName(u"TypTowaru"_s).GetAsInteger()) {
            case 1:
                pierwszy = u"Opakowanie"_s;
                break;
            case 2:
                pierwszy = u"Usluga"_s;
                break;
            case 3:
                pierwszy = u"PrePaid"_s;
                break;
            }
        const bool usuniety = q.FieldByName(u"Aktywny"_s).GetAsInteger() == 0;
        // Four entries are appended each time, with empty strings holding the unused places, so
        // that the removed mark stays in the third place whether or not it is set.
        nazwy << pierwszy << QString() << (usuniety ? u"ElementUsuniety"_s : QString()) << QString();
    };
    // Only the main goods item gets its own text colour: a darker blue on the current row and a
    // bright blue elsewhere. The background and the other rows keep what the grid chose.
    model.OnGetColors = [this](int, int wiersz, QColor&, QColor& tekst) {
        if (wiersz < 0 || wiersz >= FTowary->PodajIlosc() ||
            FTowary->Query->FieldByName(u"TowId"_s).GetAsInteger() != FArtykul->PodajGlownyTowId())
            return;
        tekst = wiersz == GrRozmiary->GetRow() ? QColor(0, 0, 128) : QColor(0, 0, 255);
    };
    GrRozmiary->OnKeyDown = [this](QKeyEvent* k, bool& h) { Wykonaj([&] { GrRozmiaryKeyDown(k, h); }); };
    GrRozmiary->OnCellClick = [this](int, int wiersz, QPoint, Qt::MouseButton, Qt::KeyboardModifiers,
                                     bool podwojny) {
        if (podwojny)
            Wykonaj([&] { PokazSzczegolyWiersza(wiersz); });
    };
    // The buttons depend both on the current row and on whether the grid is the active control, so
    // moving between rows and leaving the grid each have to refresh them.
    GrRozmiary->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };
    GrRozmiary->OnExit = [this] { UstawStanKontrolek(); };
    HdRozmiary->SetOnSectionClick([this](TMSection* s, Qt::MouseButton przycisk, Qt::KeyboardModifiers) {
        if (przycisk == Qt::LeftButton)
            Wykonaj([&] { HdRozmiarySectionClick(s); });
    });

    // Kept in a member because Kolumny() builds its pattern header with the same flag. If the two
    // differed, the column dialog would work from a design that does not match this header.
    CzyKolumnySI = RegulySlownikow::MaPrawo(Wykazy, 270);
    fart::DodajSekcje(*HdRozmiary, CzyKolumnySI,
                      [this](const QString& id, const QString& d) { return Tekst(id, d); });
}

// Wraps actions started from Qt callbacks, since an exception must not travel through Qt's event
// handling. EQORPrzerwanie means the user gave up and ends the action silently; other standard
// exceptions are shown as an error. The action runs before this returns, which is why callers may
// capture their locals by reference.
void TFmQORFormularzArtykulu::Wykonaj(const std::function<void()>& akcja)
{
    try {
        akcja();
    } catch (const EQORPrzerwanie&) {
    } catch (const std::exception& blad) {
        PokazBlad(blad);
    }
}

TFmQORFormularzArtykulu::~TFmQORFormularzArtykulu()
{
    // C++ destroys the members, the goods list and its Query among them, before the base class
    // deletes the child widgets. Without this the grid would still point at a destroyed query
    // during that time.
    GrRozmiary->SetDataSet(nullptr);
}

// Creates the chooser on first use and keeps it for the life of the window, so whatever is set on
// it stays until changed. That is why DodajZListyClick has to clear BezTowarow again after each
// run.
TDmQORListaTowarow* TFmQORFormularzArtykulu::PodajListeWyboru()
{
    if (!FListaWyboru)
        FListaWyboru = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, Wykazy);
    // Sizes are mostly told apart by their category's parameters, so the chooser always offers that filter.
    FListaWyboru->GrupaEdytowalna = true;
    return FListaWyboru.get();
}

// The single rule on whether this article may be changed; the action methods ask it again instead
// of relying on the button state. A replicated article is always refused. An existing one needs
// right 296, while a new one is refused where goods come from the head office and otherwise
// depends on the shop's locks. The last case may create the chooser list as a side effect.
bool TFmQORFormularzArtykulu::CzyMoznaZapisac()
{
    if (CzyZCentrali)
        return false;
    if (!FArtykul->CzyNowy())
        return RegulySlownikow::MaPrawo(Wykazy, 296);
    if (RegulySlownikow::CzyTowaryZCentrali(Wykazy))
        return false;
    try {
        // The shop's locks are read by the goods list; a failed read refuses, never counts as no locks.
        return CzyWolnoBezZnacznikaNWTW(Wykazy, PodajListeWyboru()->PodajSpecjalneBlokadyWSklepie());
    } catch (const std::exception&) {
        return false;
    }
}

void TFmQORFormularzArtykulu::DostosujFormularz()
{
    // A stored article with id 15 gets "Artykuł [15]", with the replication note appended when it
    // came from the head office.
    QString tytul = FArtykul->CzyNowy()
                        ? Tekst(u"str"_s, u"Nowy artykuł"_s)
                        : Tekst(u"str_00001"_s, u"Artykuł ["_s) + QString::number(FArtykul->PodajId()) + u']';
    if (CzyZCentrali)
        tytul += Tekst(u"str_00002"_s, u" (replikowany z centrali)"_s);
    setWindowTitle(tytul);
    // Sections are numbered from 1 and the list's parameters from 0, so WartParam3 takes parameter
    // 2. Where no stored parameter is assigned, the title becomes "<parametr 3>". OdswiezRozmiary
    // calls this method first, so a changed assignment reaches the titles with the next refresh.
    for (int i = 1; i <= 5; ++i) {
        TMSection* s = HdRozmiary->GetSections().Find(u"WartParam%1"_s.arg(i));
        if (s == nullptr)
            continue;
        TDmQORParametr* parametr = FTowary->PodajParametrKolumny(i - 1);
        s->SetTitle(parametr != nullptr && !parametr->CzyNowy() ? parametr->PodajNazwe()
                                                                : u"<parametr %1>"_s.arg(i));
    }
}

// Only the article's own data decides whether there is something to apply. Cards linked in
// DodajZListyClick or unlinked in UsunRozmiar are written by those methods at once and do not wait
// for this window to be saved.
bool TFmQORFormularzArtykulu::CzyMoznaZastosowac(bool& zmieniony)
{
    zmieniony = FArtykul->CzyZmieniony();
    return true;
}

void TFmQORFormularzArtykulu::AkceptujKontrolke(QWidget* kontrolka)
{
    // The text is taken over only while saving is allowed, so a read-only article cannot become
    // changed just because its name field was left.
    if (kontrolka == EdArtNazwa && CzyMoznaZapisac())
        FArtykul->UstawNazwe(EdArtNazwa->text());
    TFmQORFormularzSlownika::AkceptujKontrolke(kontrolka);
}

void TFmQORFormularzArtykulu::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdArtNazwa) {
        EdArtNazwa->setText(FArtykul->PodajNazwe());
        EdArtNazwa->setEnabled(CzyMoznaZapisac());
    } else if (kontrolka == GrRozmiary) {
        // The display text is attached again on each pass and the field is looked up by name, so
        // it holds even if the query's fields were made anew by a load.
        TKMQuery* q = FTowary->Query.get();
        if (TMField* nazwa = q->FindField(u"Nazwa"_s))
            nazwa->SetOnGetText([this](TMField& pole, QString& tekst, bool) {
                if (pole.GetIsNull()) {
                    tekst.clear();
                    return;
                }
                tekst = pole.GetAsString();
                // A blank name is shown as stored and gets no main mark. Otherwise the spaces
                // around it are dropped first, so " Koszulka M " of the main item reads "Koszulka
                // M [GŁÓWNY]". Only the displayed text changes, not the field's value.
                if (tekst.trimmed().isEmpty())
                    return;
                tekst = tekst.trimmed();
                if (FTowary->Query->FieldByName(u"TowId"_s).GetAsInteger() == FArtykul->PodajGlownyTowId())
                    tekst += Tekst(u"TFmQORFoQueryFieText"_s, u" [GŁÓWNY]"_s);
            });
        // The first pass binds the grid to the query; later passes find it already bound and only
        // have it read the rows again.
        if (GrRozmiary->GetDataSet() != q)
            GrRozmiary->SetDataSet(q);
        else
            GrRozmiary->Reload();
    } else if (kontrolka == HdRozmiary) {
        TMSections& sekcje = HdRozmiary->GetSections();
        // Puts the sort mark on the header and returns the sorted section's index, negative when
        // there is none. The header is moved to that section only if it is shown.
        const int sortowana = UstawObrazkiNaglowka(*HdRozmiary, FTowary->PoleSortowania, FTowary->Rosnaco);
        if (sortowana >= 0 && sekcje.GetItem(sortowana)->GetVisible())
            HdRozmiary->ShowSection(sortowana);
    }
    TFmQORFormularzSlownika::DostosujKontrolke(kontrolka);
}

void TFmQORFormularzArtykulu::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // Enter in the grid opens the goods card instead of moving the focus on, so passing to the
    // next control is switched off before the card opens.
    if (kontrolka == GrRozmiary) {
        przejdzDalej = false;
        PokazSzczegolyWiersza(GrRozmiary->GetRow());
        return;
    }
    TFmQORFormularzSlownika::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

// Visibility and availability are decided separately. With the grid active on a saved but empty
// article that may be changed, Usun is visible yet disabled, because rozmiary is false. Usun,
// Szczegoly and UstalGlowny act on the current row and so appear only while the grid is active,
// whereas Parametry stays visible and is merely disabled elsewhere.
void TFmQORFormularzArtykulu::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const bool zapisany = !FArtykul->CzyNowy();
    const bool siatka = PodajAktywnaKontrolke() == GrRozmiary;
    const bool rozmiary = MaRozmiary();
    const bool mozna = CzyMoznaZapisac();
    auto ustaw = [bar](const QString& nazwa, bool widoczny, bool dostepny) {
        TMStatusButton& p = bar->ButtonByName(nazwa);
        p.SetVisible(widoczny);
        // A hidden button is disabled as well, whatever was passed for availability.
        p.SetEnabled(widoczny && dostepny);
    };
    ustaw(u"Dodaj"_s, mozna && zapisany, true);
    ustaw(u"Usun"_s, siatka && mozna && zapisany, rozmiary);
    ustaw(u"Szczegoly"_s, siatka && zapisany, rozmiary);
    ustaw(u"UstalGlowny"_s, siatka && zapisany, rozmiary);
    ustaw(u"Odswiez"_s, zapisany, true);
    ustaw(u"Kolumny"_s, true, true);
    ustaw(u"Parametry"_s, true, siatka);
    TFmQORFormularzSlownika::ModyfikujPrzyciski(bar);
}

// Returns true when the press was dealt with, even if only by showing a message, and false when
// nothing was done. The conditions are checked here again, so the result does not depend on the
// buttons having been refreshed for the present row. Names not known here go to the base form.
bool TFmQORFormularzArtykulu::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                             bool akcjaDozwolona)
{
    if (przycisk->HasName(u"Dodaj"_s)) {
        if (!akcjaDozwolona || !CzyMoznaZapisac() || FArtykul->CzyNowy())
            return false;
        przycisk->DoPopupMenu(PopMenDodaj);
        return true;
    }
    if (przycisk->HasName(u"Usun"_s))
        return akcjaDozwolona && UsunRozmiar();
    if (przycisk->HasName(u"UstalGlowny"_s))
        return akcjaDozwolona && UstalGlowny();
    if (przycisk->HasName(u"Odswiez"_s)) {
        if (!akcjaDozwolona || FArtykul->CzyNowy())
            return false;
        OdswiezRozmiary();
        return true;
    }
    if (przycisk->HasName(u"Kolumny"_s))
        return akcjaDozwolona && Kolumny();
    if (przycisk->HasName(u"Szczegoly"_s)) {
        // BiezacyTowar is asked not only for the id: it also moves the goods list to the grid's
        // current row.
        if (!akcjaDozwolona || FArtykul->CzyNowy() || BiezacyTowar() < 0)
            return false;
        EdytujRozmiar();
        return true;
    }
    if (przycisk->HasName(u"Parametry"_s)) {
        if (!akcjaDozwolona || PodajAktywnaKontrolke() != GrRozmiary || !fart::ParametryWWykazie())
            return false;
        // The dialog may change which parameters the columns stand for, so a true result reloads
        // the rows and, through DostosujFormularz, the column titles. Closing it without a change
        // still counts as handled.
        if (fart::ParametryWWykazie()(*Wykazy))
            OdswiezRozmiary();
        return true;
    }
    return TFmQORFormularzSlownika::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQORFormularzArtykulu::SprawdzPoprawnosc()
{
    TFmQORFormularzSlownika::SprawdzPoprawnosc();
    // An existing article is left out of the search by its own id, otherwise it would always clash
    // with its own stored name. A new one has nothing to leave out and passes -1.
    const int pomijany = FArtykul->CzyNowy() ? -1 : FArtykul->PodajId();
    if (ZnajdzArtykulPoNazwie(Wykazy, FArtykul->PodajNazwe(), pomijany) < 0)
        return;
    // A repeated name is allowed after confirmation. No is the default button, and any answer but
    // Yes stops the save by throwing EQORPrzerwanie, so the callers need no result to check.
    if (TxTools::MsgBox(
            Tekst(u"str_00003"_s,
                  u"Jest już wpisany przynajmniej jeden inny artykuł o tej samej nazwie.\r\n"_s) +
                Tekst(u"str_00004"_s, u"Czy na pewno zapisać kolejny artykuł z taką samą nazwą ?\r\n"_s) +
                Tekst(u"str_00005"_s,
                      u"Nieunikalne nazwy mogą być przyczyną pomyłek w obsłudze programu..."_s),
            Tekst(u"ifTxToolsMsgBoxstrc_str"_s, u"Konflikt nazwy artykułu"_s),
            TxTools::mbYesNo | TxTools::mbIconWarning | TxTools::mbDefButton2) != TxTools::idYes)
        throw EQORPrzerwanie();
}

void TFmQORFormularzArtykulu::WczytajPonownie()
{
    TFmQORFormularzSlownika::WczytajPonownie();
    OdswiezRozmiary();
}

// The stored columns and sorting must be in place before OdswiezRozmiary, which derives the loaded
// column groups from the visible sections and checks the sort field against them.
void TFmQORFormularzArtykulu::WczytajUstawieniaFormularza(const QString& klucz)
{
    TFmQORFormularzSlownika::WczytajUstawieniaFormularza(klucz);
    UstawieniaWykazow::WczytajOpcjeWykazow();
    QString pole;
    bool rosnaco = true;
    UstawieniaWykazow::WczytajKolumnyNaglowka(*HdRozmiary, klucz, pole, rosnaco, false);
    FTowary->UstawPoleSortowania(pole);
    FTowary->UstawKierunekSortowania(rosnaco);
    OdswiezRozmiary();
}

void TFmQORFormularzArtykulu::ZapiszUstawieniaFormularza(const QString& klucz)
{
    TFmQORFormularzSlownika::ZapiszUstawieniaFormularza(klucz);
    UstawieniaWykazow::ZapiszKolumnyNaglowka(*HdRozmiary, klucz, FTowary->PoleSortowania, FTowary->Rosnaco,
                                             nullptr);
}

// Reads everything again and keeps the window consistent with it. The order matters: titles, then
// a valid sort field, then the header mark, then the column groups, and only then the load that
// uses them.
void TFmQORFormularzArtykulu::OdswiezRozmiary()
{
    DostosujFormularz();
    TMSections& sekcje = HdRozmiary->GetSections();
    // Sorting is tied to a column the user can see and click. A stored sort field whose column has
    // since been hidden is dropped below, and the first usable visible column takes over in
    // ascending order. If there is none, the field stays empty.
    auto sortowalna = [](const TMSection* s) {
        return s->GetVisible() && s->GetClickable() && !s->GetName().isEmpty();
    };
    if (!FTowary->PoleSortowania.isEmpty()) {
        bool jest = false;
        for (int i = 0; i < sekcje.GetCount() && !jest; ++i)
            jest = sortowalna(sekcje.GetItem(i)) && sekcje.GetItem(i)->HasName(FTowary->PoleSortowania);
        if (!jest)
            FTowary->PoleSortowania.clear();
    }
    if (FTowary->PoleSortowania.isEmpty())
        for (int n = 0; n < HdRozmiary->GetVisibleCount(); ++n) {
            TMSection* s = sekcje.GetItem(HdRozmiary->GetVisibleSection(n));
            if (sortowalna(s)) {
                FTowary->UstawPoleSortowania(s->GetName());
                FTowary->UstawKierunekSortowania(true);
                break;
            }
        }
    DostosujKontrolke(HdRozmiary);
    UstalGrupyKolumn();
    // Scope guards run in reverse order of declaration. This one, declared first, runs last: the
    // query's update is closed and the buttons are refreshed before the grid reads the rows. Both
    // also run when the load is interrupted or fails.
    const auto siatka = qScopeGuard([this] { DostosujKontrolke(GrRozmiary); });
    FTowary->Query->BeginUpdate();
    const auto koniec = qScopeGuard([this] {
        FTowary->Query->EndUpdate();
        UstawStanKontrolek();
    });
    // The worker does not touch the window: the caption goes to it as a text.
    FTytulPostepu = windowTitle();
    // While the work runs, the query stays between BeginUpdate and EndUpdate, so the grid is not
    // meant to follow the rows as they change.
    WykonajZPostepem(Wykazy, false, nullptr, [this](TPostep& postep) { WczytajRozmiary(postep); });
}

// Brings the goods buffer up to date first and then loads the list, finally returning to the row
// the user was on. The wanted row is found by id during the load, by key in a scan afterwards, or
// by its old position as the last resort.
void TFmQORFormularzArtykulu::WczytajRozmiary(TPostep& postep)
{
    postep.UstawTekst1(Tekst(u"AFmProgrUstawTek"_s, u"Odświeżanie bufora towarów"_s));
    if (TQORBuforTowarow* bufor = Wykazy->PodajBuforTowarow())
        bufor->WczytajZmiany([&postep](int procent, const QString& tekst) {
            // Cancelling is noticed between portions of the buffer update: the callback throws,
            // which also skips the list load below.
            postep.UstawTekst2(tekst);
            postep.UstawProcent(procent);
            if (postep.CzyPrzerwac())
                throw EQORPrzerwanie();
        });
    TDmQORListaTowarow& lista = *FTowary;
    lista.UstawOknoPostepu(&postep);
    // The list holds only a pointer to the caller's progress object, so it is cleared on every way
    // out, an exception included.
    const auto bezPostepu = qScopeGuard([&lista] { lista.UstawOknoPostepu(nullptr); });
    postep.UstawTekst1(Tekst(u"AFmProgrUstawTek_00001"_s, u"Trwa odświeżanie listy"_s));
    postep.UstawTekst2(FTytulPostepu);
    // A requested row is good for one load only. The values are taken over and the list's fields
    // cleared at once, so a later refresh does not jump back to it.
    int klucz = lista.SzukanyKlucz;
    int id = lista.SzukanyId;
    lista.SzukanyKlucz = -1;
    lista.SzukanyId = -1;
    TKMQuery& q = *lista.Query;
    // The position means something only while the query is open and has rows; -1 stands for no
    // earlier row. If no particular row was requested, the key of this one is remembered so that
    // it can be found after sorting or filtering moves it.
    const int stara = q.GetActive() && !q.IsEmpty() ? q.GetPosition() : -1;
    if (id < 0 && stara >= 0)
        lista.PodajKlucz(klucz, id);
    // Finding by id alone can be left to the load. When there is also a key, both parts must
    // match, so this is switched off and the scan after the load does the search.
    lista.IdDoOdnalezienia = klucz < 0 ? id : -1;
    FArtykul->OtworzListeTowarow(&FIdyTowarow);
    lista.Wczytaj();
    int nowa = lista.IdDoOdnalezienia >= 0 ? lista.Warunki().PozycjaOdnalezionego : -1;
    lista.IdDoOdnalezienia = -1;
    // Runs only if the load did not find the row. It moves the list's own position as it goes,
    // which does no harm because the final position is set below.
    for (int i = 0; nowa < 0 && id >= 0 && i < lista.PodajIlosc(); ++i) {
        lista.UstawPozycje(i);
        int k = -1;
        int n = -1;
        if (lista.PodajKlucz(k, n) && TDmQORListaElementow::CzyTenSamKlucz(k, n, klucz, id))
            nowa = i;
    }
    if (nowa < 0)
        nowa = stara;
    // The old position may lie past the end. If row 4 was the last of five and was removed, four
    // rows remain and the clamp gives 3; with no earlier position, -1 becomes 0. An empty list is
    // left alone because the clamp would have no valid range.
    if (lista.PodajIlosc() > 0)
        lista.UstawPozycje(std::clamp(nowa, 0, lista.PodajIlosc() - 1));
}

// Works out which column groups the next load needs, so that hidden or forbidden columns cost
// nothing. With the default columns and right 26 the mask has bits 0 and 17, which is 131073;
// without that right only bit 0 remains. The result tells whether the mask changed, but
// OdswiezRozmiary loads in either case.
bool TFmQORFormularzArtykulu::UstalGrupyKolumn()
{
    const TQORUprawnienia& prawa = FArtykul->PodajBazeDanych()->GetUprawnienia();
    quint64 grupy = 0;
    // The table needs its namespace here: inside the class the bare name Kolumny is the method
    // that opens the column dialog.
    for (const fart::TKolumna& k : fart::Kolumny) {
        const TMSection* s = HdRozmiary->GetSections().Find(QString::fromLatin1(k.Pole));
        if (k.Grupa < 0 || s == nullptr || !s->GetVisible() || (k.Prawo > 0 && !prawa.Contains(k.Prawo)))
            continue;
        // The 1 is widened before the shift, because groups go up to 47 and shifting a 32-bit
        // value that far is undefined.
        grupy |= quint64(1) << k.Grupa;
    }
    // A chain's head office reads the CKU codes whether they are shown or not.
    if (Wykazy->CzyCentrala())
        grupy |= quint64(1) << 3;
    if (grupy == FTowary->KolumnyWyniku)
        return false;
    FTowary->KolumnyWyniku = grupy;
    return true;
}

// A click on the sorted column reverses the direction, and a click on another sorts by it in
// ascending order. The list's setter has the final word on the field, so the state is compared
// with the one before, and nothing is reloaded if it came out the same.
void TFmQORFormularzArtykulu::HdRozmiarySectionClick(TMSection* sekcja)
{
    if (sekcja == nullptr || sekcja->GetName().isEmpty())
        return;
    TDmQORListaTowarow& lista = *FTowary;
    const QString pole = lista.PoleSortowania;
    const bool rosnaco = lista.Rosnaco;
    if (sekcja->HasName(pole)) {
        lista.UstawKierunekSortowania(!rosnaco);
    } else {
        lista.UstawPoleSortowania(sekcja->GetName());
        if (lista.PoleSortowania != pole)
            lista.UstawKierunekSortowania(true);
    }
    if (lista.PoleSortowania != pole || lista.Rosnaco != rosnaco)
        OdswiezRozmiary();
}

void TFmQORFormularzArtykulu::GrRozmiaryKeyDown(QKeyEvent* klawisz, bool& obsluzony)
{
    // The grids' navigation to the row's first cell (Home) is not the grid's to make here.
    if (klawisz->key() == Qt::Key_Home) {
        obsluzony = true;
        return;
    }
    // Only these three modifiers are compared, so the keypad flag is ignored and Ctrl with a
    // keypad digit works too. Ctrl combined with Shift or Alt is left to the grid.
    const Qt::KeyboardModifiers m =
        klawisz->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (m != Qt::ControlModifier || klawisz->key() < Qt::Key_0 || klawisz->key() > Qt::Key_9)
        return;
    // Ctrl+1 to Ctrl+9 stand for the first nine visible columns and Ctrl+0 for the tenth. The key
    // counts as handled even when there is no such column.
    const int cyfra = klawisz->key() - Qt::Key_0;
    TMSection* s = fart::SekcjaWidoczna(*HdRozmiary, cyfra == 0 ? 10 : cyfra);
    obsluzony = true;
    if (s != nullptr && s->GetClickable())
        HdRozmiarySectionClick(s);
}

// Gives the id of the goods in the grid's current row, or -1 when the row is outside the list. It
// moves the list to that row as well, because the field is read from the query's current record.
int TFmQORFormularzArtykulu::BiezacyTowar()
{
    const int wiersz = GrRozmiary->GetRow();
    if (wiersz < 0 || wiersz >= FTowary->PodajIlosc())
        return -1;
    FTowary->UstawPozycje(wiersz);
    return FTowary->Query->FieldByName(u"TowId"_s).GetAsInteger();
}

bool TFmQORFormularzArtykulu::MaRozmiary()
{
    return FTowary->Query->GetActive() && FTowary->PodajIlosc() > 0;
}

void TFmQORFormularzArtykulu::PokazSzczegolyWiersza(int wiersz)
{
    if (wiersz < 0 || wiersz >= FTowary->PodajIlosc())
        return;
    // The row is selected first because the button's action works on the grid's current row, not
    // on the one passed here. Going through the button keeps one path for Enter, a double click
    // and F7.
    GrRozmiary->SetRow(wiersz);
    StatBar->ButtonByName(u"Szczegoly"_s).DoClick();
}

void TFmQORFormularzArtykulu::EdytujRozmiar()
{
    const int towId = BiezacyTowar();
    if (towId < 0)
        return;
    bool zapisany = false;
    {
        // The goods module lives only inside this block, so it is gone before the list is read
        // again. The refresh is made only when the card was actually saved.
        auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
        towar->Wczytaj(towId);
        zapisany = towar->Edytuj();
    }
    if (zapisany)
        OdswiezRozmiary();
}

bool TFmQORFormularzArtykulu::Kolumny()
{
    TMSections& sekcje = HdRozmiary->GetSections();
    bool zmienione = false;
    {
        // The header is held still while the dialog changes its sections. The block ends before
        // the refresh, so OdswiezRozmiary sees the final set of visible columns.
        sekcje.BeginUpdate();
        const auto koniec = qScopeGuard([&sekcje] { sekcje.EndUpdate(); });
        // The form's own design, with the translated titles and without the columns the user may not see.
        TMHeader wzor(nullptr);
        fart::DodajSekcje(wzor, CzyKolumnySI,
                          [this](const QString& id, const QString& d) { return Tekst(id, d); });
        zmienione = KonfigurujKolumnyWykazu(sekcje, &wzor.GetSections(), QString(), nullptr, nullptr);
    }
    if (zmienione)
        OdswiezRozmiary();
    return true;
}

void TFmQORFormularzArtykulu::DodajNowyClick()
{
    // The menu can act on its own, so the conditions of the Dodaj button are checked again here.
    if (!CzyMoznaZapisac() || FArtykul->CzyNowy())
        return;
    // Whatever the wizard did, the grid shows what is stored.
    const auto odswiez = qScopeGuard([this] { OdswiezRozmiary(); });
    DodajRozmiaryArtykulu(*FArtykul);
}

// Unlinks the current goods from the article without deleting its card. Refusing either question
// throws EQORPrzerwanie, and nothing has been written up to that point.
bool TFmQORFormularzArtykulu::UsunRozmiar()
{
    const int towId = BiezacyTowar();
    if (!CzyMoznaZapisac() || FArtykul->CzyNowy() || towId < 0)
        return false;
    // The main item can be unlinked only when it is the last one left. While others remain, the
    // user must choose a new main item first, so the article keeps one of its own sizes as the
    // main one. Returning true marks the press as handled, since a message was shown.
    if (FTowary->PodajIlosc() > 1 && towId == FArtykul->PodajGlownyTowId()) {
        TxTools::MsgBox(
            Tekst(u"TFmQORFoObsluzPrstr"_s,
                  u"Nie można usunąć towaru z listy rozmiarów ponieważ jest on głównym towarem artykułu."_s) +
                Tekst(u"TFmQORFoObsluzPrstr_00001"_s,
                      u"\r\nNależy najpierw ustawić inny towar jako główny."_s),
            Tekst(u"ObsluzPrTxToolsMsgBoxstr"_s, u"Główny towar artykułu"_s), TxTools::mbIconWarning);
        return true;
    }
    const QString tytul = Tekst(u"ifTxToolsMsgBox_00001"_s, u"Usuwanie rozmiaru z listy"_s);
    if (TxTools::MsgBox(
            Tekst(u"ifTxToolsMsgBox"_s, u"Czy na pewno usunąć ten towar z listy rozmiarów artykułu "
                                        u"?\r\nUwaga: towar pozostanie w liście towarów!"_s),
            tytul, TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) != TxTools::idYes)
        throw EQORPrzerwanie();
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
    towar->Wczytaj(towId);
    bool wylaczWysylke = false;
    if (towar->PodajWysylacNaSklepInternetowy()) {
        const int odpowiedz = TxTools::MsgBox(
            Tekst(u"TFmQORFoObsluzPrstr_00002"_s,
                  u"Usuwany rozmiar jest oznaczony jako do wysyłki do sklepu internetowego.\n"_s) +
                Tekst(u"TFmQORFoObsluzPrstr_00003"_s,
                      u"Odpięcie go od artykułu spowoduje, że będzie on wysłany jako zwykły towar.\n"_s) +
                Tekst(u"TFmQORFoObsluzPrstr_00004"_s,
                      u"Kontynuować usuwanie rozmiaru z artykułu usuwając flagę "
                      u"wysyłki do sklepu internetowego?\n"_s) +
                Tekst(u"TFmQORFoObsluzPrstr_00005"_s,
                      u" [Tak] - usuwa rozmiar z artykułu i wyłącza mu wysyłkę do sklepu\n"_s) +
                Tekst(u"TFmQORFoObsluzPrstr_00006"_s,
                      u" [Nie] - usuwa rozmiar z artykułu i zostawia mu włączoną wysyłkę do sklepu\n"_s) +
                Tekst(u"TFmQORFoObsluzPrstr_00007"_s,
                      u" [Anuluj] - anulowanie usunięta rozmiaru z artykułu"_s),
            Tekst(u"sluzPrmrTxToolsMsgBoxstr"_s, u"Usuwanie rozmiaru z listy"_s),
            TxTools::mbYesNoCancel | TxTools::mbIconQuestion);
        // Three outcomes are told apart: Yes unlinks and clears the e-shop flag, No unlinks and
        // leaves it set, and anything else, such as closing the box, cancels the whole operation.
        if (odpowiedz != TxTools::idYes && odpowiedz != TxTools::idNo)
            throw EQORPrzerwanie();
        wylaczWysylke = odpowiedz == TxTools::idYes;
    }
    // This goes to the chooser, not to the grid's list: the card just removed is the one a later
    // selection should look for.
    PodajListeWyboru()->SzukanyId = towId;
    {
        // The cleared flag and the unlinking go together: a failed unlink leaves the flag set.
        TQORTransakcja transakcja(*FArtykul->PodajBazeDanych());
        if (wylaczWysylke) {
            towar->UstawWysylacNaSklepInternetowy(false);
            towar->Zapisz();
        }
        FArtykul->OdlaczTowar(towId);
        transakcja.Zatwierdz();
    }
    OdswiezRozmiary();
    return true;
}

bool TFmQORFormularzArtykulu::UstalGlowny()
{
    const int towId = BiezacyTowar();
    // Choosing the present main item again is not an action, so it returns false before any
    // question is asked.
    if (!CzyMoznaZapisac() || FArtykul->CzyNowy() || towId < 0 || towId == FArtykul->PodajGlownyTowId())
        return false;
    QString nazwa;
    int katId = -1;
    // The name and category are copied out under the buffer's lock, and the guard releases it at
    // the end of this block. The question below may stay open for long, and the buffer must not be
    // locked for that time.
    if (TQORBuforTowarow* bufor = Wykazy->PodajBuforTowarow()) {
        const auto odblokuj = qScopeGuard([bufor] { bufor->Odblokuj(); });
        if (bufor->ZablokujNaTowarze(towId)) {
            nazwa = bufor->PodajTowar().Nazwa;
            katId = bufor->PodajTowar().KatId;
        }
    }
    QString tekst = Tekst(u"TFmQORFoObsluzPrstr_00008"_s, u"Zmienić główny towar tego artykułu na: "_s) +
                    nazwa + u".\r\n"_s;
    if (katId < 0)
        tekst += Tekst(u"TFmQORFoObsluzPrstr_00009"_s, u"Towar ten nie ma przypisanej żadnej kategorii."_s);
    if (TxTools::MsgBox(tekst, Tekst(u"rifmrYesTxToolsMsgBoxstr"_s, u"Zmiana głównego towaru"_s),
                        TxTools::mbYesNo | TxTools::mbIconQuestion) == TxTools::idYes) {
        FArtykul->UstawGlownyTowId(towId);
        OdswiezRozmiary();
        // The icon, the colour and the main mark depend on the article's main id and not on the
        // row's data, so the visible rows are repainted explicitly.
        GrRozmiary->viewport()->update();
    }
    return true;
}

// Links existing goods cards to the article. The selection is collected and checked first, then
// each card takes over the common fields of a pattern card and is saved if its parameter values
// are unique in the article, and at the end a main item is set if there was none.
void TFmQORFormularzArtykulu::DodajZListyClick()
{
    if (!CzyMoznaZapisac() || FArtykul->CzyNowy())
        return;
    TMacSetOfIntegers towaryArtykulu;
    // The ids present before the run are used four times below: to keep them out of the chooser,
    // to choose between one card and many, to check the limit, and to find a pattern or main item.
    FTowary->PodajWszystkieId(towaryArtykulu);
    TDmQORListaTowarow& wybor = *PodajListeWyboru();
    // The chooser outlives this run; it must not keep the set once the run is over.
    wybor.BezTowarow = &towaryArtykulu;
    const auto bezObecnych = qScopeGuard([&wybor] { wybor.BezTowarow = nullptr; });
    TMacSetOfIntegers wybrane;
    TMacSetOfIntegers dodane;
    QString odrzucone;
    int ileOdrzuconych = 0;
    // The first card will supply the common fields for later ones, so with an empty article only
    // one may be picked. Otherwise several can be marked, and an empty selection counts as giving
    // up.
    if (towaryArtykulu.GetCount() == 0) {
        if (TxTools::MsgBox(
                Tekst(u"str_00006"_s, u"W artykule nie ma jeszcze ani jednego rozmiaru.\r\n"_s) +
                    Tekst(u"str_00007"_s, u"Wybrany z listy towar będzie więc wzorcem pól wspólnych artykułu "
                                          u"dla później dodanych rozmiarów.\r\n"_s) +
                    Tekst(u"str_00008"_s, u"Dlatego teraz można wybrać tylko jeden towar. Przy dodawaniu "
                                          u"kolejnych rozmiarów do artykułu,\r\n"_s) +
                    Tekst(u"str_00009"_s, u"w którym są już jakieś rozmiary, będzie można wybrać z listy "
                                          u"więcej niż jeden towar.\r\n"_s),
                Tekst(u"ifTxToolsMsgBoxstrc_str_00001"_s, u"Pierwszy rozmiar"_s),
                TxTools::mbOKCancel | TxTools::mbIconInformation) != TxTools::idOK)
            throw EQORPrzerwanie();
        int id = -1;
        if (!wybor.WybierzElement(nullptr, &id) || id < 0)
            throw EQORPrzerwanie();
        wybrane.Add(id);
    } else if (!wybor.WybierzElementyZZaznaczeniem(wybrane, false, nullptr, false) ||
               wybrane.GetCount() == 0) {
        throw EQORPrzerwanie();
    }
    // Present and chosen cards count together: 97 with 3 more make 100 and pass, while 97 with 4
    // more are refused. The whole selection is turned down before any card is changed.
    if (wybrane.GetCount() + towaryArtykulu.GetCount() > 100) {
        TxTools::MsgBox(Tekst(u"str_00010"_s, u"W artykule nie powinno być zbyt wiele rozmiarów, gdyż "
                                              u"spowodowałoby to spadek wydajności programu.\r\n"_s) +
                            Tekst(u"str_00011"_s,
                                  u"W programie jest ograniczenie do 100 rozmiarów dla jednego artykułu."_s),
                        Tekst(u"TxToolsMsgBoxstrc_str"_s, u"Za dużo towarów"_s),
                        TxTools::mbOK | TxTools::mbIconWarning);
        throw EQORPrzerwanie();
    }
    TDmQORWDBase::TModul<TDmQORTowar> wzor;
    const int glowny = FArtykul->PodajGlownyTowId();
    // The main item is the pattern, or the first size present if no main one is set. For the first
    // card of an empty article wzor stays empty, and the loop then copies no fields.
    if (glowny > 0 || towaryArtykulu.GetCount() > 0) {
        wzor = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
        wzor->Wczytaj(glowny > 0 ? glowny : towaryArtykulu.GetValues(0));
    }
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
    const TQORWspolnePolaArtykulu wspolne = PodajWspolnePolaArtykulu(Wykazy);
    TQORReplPolaTow zBlokada;
    TQORReplPolaTow wszystkie;
    RozdzielPolaReplikowane(Wykazy, zBlokada, wszystkie);
    for (int i = 0; i < wybrane.GetCount(); ++i) {
        const int id = wybrane.GetValues(i);
        towar->Wczytaj(id);
        // The article is assigned before the uniqueness check, because the parameter values have
        // to be unique within that article.
        towar->UstawArtId(FArtykul->PodajId());
        bool stareCeny = false;
        bool staraCenaZak = false;
        if (wzor) {
            bool zmieniony = false;
            towar->KopiujPolaZTowaru(*wzor, zmieniony, wspolne, zBlokada, wszystkie, stareCeny, staraCenaZak);
        }
        bool unikalne = true;
        towar->SprawdzUnikalnoscParametrow(unikalne);
        // A rejected card is skipped before Zapisz, so its stored record keeps its previous values
        // although the loaded copy was already altered. Only the first six codes are collected to
        // keep the message short; with nine rejected cards it names six.
        if (!unikalne) {
            if (ileOdrzuconych < 6) {
                odrzucone += (odrzucone.isEmpty() ? QString() : u","_s) + towar->PodajKod();
                ++ileOdrzuconych;
            }
            continue;
        }
        towar->Zapisz();
        dodane.Add(id);
        // The copying may have replaced prices, and the two flags tell which earlier ones need
        // recording. They are reset for each card and used only after the card itself is saved, so
        // a rejected card leaves no price record.
        if (stareCeny)
            towar->PodajStareCeny().Zapisz(Wykazy, id, true);
        if (staraCenaZak)
            towar->PodajStaraCeneZak().Zapisz(Wykazy, id, true);
    }
    if (ileOdrzuconych > 0)
        TxTools::MsgBox(
            Tekst(u"TFmQORFoDodajZListr"_s, u"Kod towaru "_s) + odrzucone + u"\r\n"_s +
                Tekst(u"TFmQORFoDodajZListr_00001"_s,
                      u"Wartości parametrów towaru nie są unikalne w ramach artykułu.\r\n"_s) +
                Tekst(u"TFmQORFoDodajZListr_00002"_s, u"Towar nie może zostać przypisany do artykułu."_s),
            Tekst(u"ZLiTxToolsMsgBoxstrc_str"_s, u"Unikalność wartości parametrów"_s),
            TxTools::mbOK | TxTools::mbIconWarning);
    // Needed only when the article had no main item and at least one card was really added. If the
    // article was empty, the first saved card becomes the main one; otherwise it is the first size
    // present before, the same card that served as the pattern.
    if (glowny < 0 && dodane.GetCount() > 0) {
        const int nowyGlowny =
            towaryArtykulu.GetCount() == 0 ? dodane.GetValues(0) : towaryArtykulu.GetValues(0);
        QString nazwa;
        if (TQORBuforTowarow* bufor = Wykazy->PodajBuforTowarow()) {
            const auto odblokuj = qScopeGuard([bufor] { bufor->Odblokuj(); });
            if (bufor->ZablokujNaTowarze(nowyGlowny))
                nazwa = bufor->PodajTowar().Nazwa;
        }
        TxTools::MsgBox(
            Tekst(u"MFoDodajZLiTxToolsMsgBox"_s,
                  u"Ponieważ artykuł nie ma jeszcze głównego towaru ustawiam: "_s) +
                nazwa +
                Tekst(u"BuforTowPoleNazwAsString"_s, u" jako główny.\r\nBędzie można to później zmienić."_s),
            Tekst(u"BuforTowPoleNazwAsString_00001"_s, u"Ustawienie głównego towaru"_s),
            TxTools::mbOK | TxTools::mbIconInformation);
        FArtykul->UstawGlownyTowId(nowyGlowny);
    }
    // Both goods modules are released before the list is read again, as they are no longer needed
    // once the cards are saved.
    towar.reset();
    wzor.reset();
    OdswiezRozmiary();
}
