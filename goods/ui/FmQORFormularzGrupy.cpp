/*
 * Lets the user build a goods filter from categories, parameter values and a description, writing
 * what is accepted straight into the TDmQORGrupa the caller passed in. DostosujKontrolke fills a
 * control from the group and AkceptujKontrolke reads it back. The chosen categories decide which
 * rows stay in ListaParametrow, and that trimmed list feeds the parameter panel, its texts and the
 * dropping of stored values. After a change of categories the panel therefore has to be refreshed
 * before ListaParametrow is relied on. Filter mode adds saving and reading of a filter and closes
 * with a modal result of its own.
 */
#include "goods/ui/FmQORFormularzGrupy.h"

#include "framework/ui/FmQORParametr.h"
#include "framework/ui/FmQORParametry.h"
#include "goods/DmQORGrupa.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORParametr.h"
#include "goods/ui/FmQOREdycjaFiltru.h"
#include "goods/ui/FmQORZapisFiltraTowarow.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{
// The modal result by which the filter-mode window says its filter is to be applied.
constexpr int WynikZastosuj = 6;
} // namespace

// Builds the controls of both modes and hides those the current mode does not use, so the other
// methods can address a control without a null check. The group is kept as a bare pointer, so it
// must stay alive as long as the window uses it. The two lists are created last; nothing before
// that point may refresh the category or parameter controls.
TFmQORFormularzGrupy::TFmQORFormularzGrupy(QWidget* owner, TDmQORGrupa* grupa, bool trybFiltru)
    : TFmQORFormularzSlownika(owner, grupa, u"QorWyDok_FQorFmGr"_s, u"GrupaTowarowa"_s),
      TrybFiltru(trybFiltru), FGrupa(grupa)
{
    setObjectName(u"FmQORFormularzGrupy"_s);
    QLabel* lblNazwa = Etykieta("LblNazwa", Tekst(u"LblNazwaCaption"_s, u"Nazwa:"_s), 56, 12);
    EdNazwa = Kontrolka<QLineEdit>("EdNazwa", 130, 8, 486, 23);
    OgraniczDoKolumny(EdNazwa, u"GrupaTow"_s, u"Nazwa"_s);
    RbNieKat = Kontrolka<QRadioButton>("RbNieKat", 56, 2, 480, 20);
    RbNieKat->setText(Tekst(u"RbNieKatCaption"_s, u"Pokaż towary nie należące do żadnej kategorii"_s));
    RbKat = Kontrolka<QRadioButton>("RbKat", 56, 24, 480, 20);
    RbKat->setText(Tekst(u"RbKatCaption"_s, u"Pokaż towary należące do tych kategorii:"_s));
    RbKat->setChecked(true);
    // Makes a flat button of at least 40 by 40 pixels that grows with its text: a size hint of 28
    // by 50 gives 40 by 50.
    auto duzy = [this](const char* nazwa, const QString& tekst, const QString& podpowiedz,
                       void (TFmQORFormularzGrupy::*obsluga)()) {
        auto* b = new QToolButton(PodajObszar());
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setText(tekst);
        b->setToolTip(podpowiedz);
        b->setAutoRaise(true);
        // Without focus of its own the button leaves the edited field active when clicked, which
        // is why SbZapisClick has to commit that field itself.
        b->setFocusPolicy(Qt::NoFocus);
        b->resize(b->sizeHint().expandedTo(QSize(40, 40)));
        b->setVisible(TrybFiltru);
        connect(b, &QToolButton::clicked, this, [this, obsluga] {
            // Qt does not support exceptions that leave a slot, so the handler's error is shown
            // here.
            try {
                (this->*obsluga)();
            } catch (const std::exception& blad) {
                PokazBlad(blad);
            }
        });
        return b;
    };
    QLabel* lblZapis = Etykieta("LblZapis", Tekst(u"LblZapisCaption"_s, u"Zapisz:"_s), 0, 0);
    SbZapis = duzy("SbZapis", u"F5"_s, Tekst(u"SbZapisHint"_s, u"Zapisz ustawienia filtra do bazy"_s),
                   &TFmQORFormularzGrupy::SbZapisClick);
    QLabel* lblOdczyt = Etykieta("LblOdczyt", Tekst(u"LblOdczyCaption"_s, u"Odczytaj:"_s), 0, 0);
    SbOdczyt = duzy("SbOdczyt", u"F6"_s,
                    Tekst(u"SbOdczytHint"_s, u"Odczytaj zapamiętane wcześniej ustawienia filtra"_s),
                    &TFmQORFormularzGrupy::SbOdczytClick);
    // The two buttons end the first row at the right edge of the fields below it, each after its caption,
    // as wide as the font the window got makes them.
    const int prawa = EdNazwa->geometry().right() + 1;
    // Placement runs from right to left, each item from the left edge of the one before.
    // QRect::right() is x + width - 1, so a field at 130, 486 wide, gives prawa = 616, and a
    // button 40 wide starts at 576.
    SbOdczyt->move(prawa - SbOdczyt->width(), 2);
    lblOdczyt->move(SbOdczyt->x() - lblOdczyt->width() - 2,
                    2 + (SbOdczyt->height() - lblOdczyt->height()) / 2);
    SbZapis->move(lblOdczyt->x() - 8 - SbZapis->width(), 2);
    lblZapis->move(SbZapis->x() - lblZapis->width() - 2, 2 + (SbZapis->height() - lblZapis->height()) / 2);
    lblZapis->setVisible(TrybFiltru);
    lblOdczyt->setVisible(TrybFiltru);
    // The radio buttons start at 56, so a width of x - 60 ends them 4 pixels before the caption:
    // for a caption at 400 the width is 340 and the end is at 396.
    RbNieKat->resize(lblZapis->x() - 60, RbNieKat->height());
    RbKat->resize(lblZapis->x() - 60, RbKat->height());
    StatBar->AddButton(u"Zapis"_s, Tekst(u"StatBarButtons1Text_00008"_s, u"Zapis"_s),
                       QKeySequence(Qt::Key_F5), false);
    StatBar->AddButton(u"Odczyt"_s, Tekst(u"StatBarButtons1Text_00009"_s, u"Odczyt"_s),
                       QKeySequence(Qt::Key_F6), false);
    LblKategorie = Etykieta("LblKategorie", Tekst(u"LblKategCaption"_s, u"Kategorie:"_s), 56, 52);
    EdKategorie = Kontrolka<QLineEdit>("EdKategorie", 130, 48, 462, 23);
    // The text is a summary built from the group and cannot be parsed back; the choice changes
    // through SbKategorie.
    EdKategorie->setReadOnly(true);
    SbKategorie = new QToolButton(PodajObszar());
    SbKategorie->setObjectName(u"SbKategorie"_s);
    SbKategorie->setText(u"..."_s);
    SbKategorie->setToolTip(Tekst(u"SbKategoHint"_s, u"Wybierz kategorie"_s));
    SbKategorie->setGeometry(593, 48, 23, 23);
    SbKategorie->setFocusPolicy(Qt::NoFocus);
    connect(SbKategorie, &QToolButton::clicked, this, [this] {
        try {
            SbKategorieClick();
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
    LblParametry = Etykieta("LblParametry", Tekst(u"LblParamCaption"_s, u"Parametry:"_s), 8, 84);
    const char* const wspolne[] = {"(wspólne", "wybranych", "kategorii)"};
    // The three words stack 16 pixels apart, at 102, 118 and 134. The text key takes the number
    // padded to five digits, so i = 0 asks for LblParWsCaption_00001.
    for (int i = 0; i < 3; ++i)
        LblParWspolne[i] =
            Etykieta(QString(u"LblParWspolne%1"_s.arg(i + 1)).toLatin1().constData(),
                     Tekst(u"LblParWsCaption_%1"_s.arg(i + 1, 5, 10, QLatin1Char('0')), QString::fromUtf8(wspolne[i])), 8,
                     102 + i * 16);
    LblParWszystkie = Etykieta("LblParWszystkie", Tekst(u"LblParWsCaption"_s, u"(wszystkie)"_s), 8, 102);
    auto* panel = new QFrame(PodajObszar());
    panel->setObjectName(u"PanWartosci"_s);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setGeometry(95, 80, 521, 281);
    auto* uklad = new QVBoxLayout(panel);
    uklad->setContentsMargins(2, 2, 2, 2);
    Parametry = new TFmQORParametry(nullptr);
    // Setting the parent also resets the window flags and hides the widget, so the panel becomes
    // an embedded child and needs the show() below.
    Parametry->setParent(panel);
    uklad->addWidget(Parametry);
    Parametry->show();
    Etykieta("LblOpis", Tekst(u"LblOpisCaption"_s, u"Opis:"_s), 56, 374);
    EdOpis = Kontrolka<QLineEdit>("EdOpis", 130, 370, 486, 23);
    OgraniczDoKolumny(EdOpis, u"GrupaTow"_s, u"Opis"_s);
    StatBar->AddButton(u"WyczyscParametry"_s, Tekst(u"StatBarButtons1Text_00010"_s, u"Wyczyść parametry"_s),
                       QKeySequence(Qt::Key_F8));
    // The name shares the top strip with the two radio buttons, so just one of these sets may be
    // visible.
    lblNazwa->setVisible(!TrybFiltru);
    EdNazwa->setVisible(!TrybFiltru);
    RbNieKat->setVisible(TrybFiltru);
    RbKat->setVisible(TrybFiltru);
    // The real height of the status bar takes the place of 30 pixels: a bar 36 high gives a window
    // of 443.
    resize(624, 437 + PodajStatBar()->sizeHint().height() - 30);

    ListaParametrow = TDmQORWDBase::Utworz<TDmQORListaParametrow>(nullptr, false, Wykazy);
    ListaParametrow->KatIdFiltru = -1;
    ListaParametrow->FiltrKategoriiDostepny = false;
    ListaParametrow->UstawPoleSortowania(u"Nazwa"_s);
    ListaParametrow->UstawKierunekSortowania(true);
    ListaKategorii = TDmQORWDBase::Utworz<TDmQORListaKategorii>(nullptr, false, Wykazy);
    ListaKategorii->UstawPoleSortowania(u"Nazwa"_s);
    ListaKategorii->UstawKierunekSortowania(true);
}

// The parameter panel goes before ListaParametrow because its callbacks read that list. Deleting a
// child by hand is allowed in Qt, as it detaches itself from its parent and is not deleted twice.
TFmQORFormularzGrupy::~TFmQORFormularzGrupy()
{
    ListaKategorii.reset();
    delete Parametry;
    ListaParametrow.reset();
}

// The group is edited in place; the result only tells the caller whether to apply it. The window's
// settings are saved whichever way it was closed.
bool TFmQORFormularzGrupy::EdytujJakoFiltr(TDmQORGrupa& grupa)
{
    TFmQORFormularzGrupy okno(nullptr, &grupa, true);
    okno.WczytajUstawienia();
    okno.DostosujWszystkieKontrolki();
    const int wynik = okno.ShowModal();
    okno.ZapiszUstawienia();
    return wynik == WynikZastosuj;
}

// In group mode the flag is ignored, so a group stored with it still shows and edits its
// categories.
bool TFmQORFormularzGrupy::BezKategorii() const
{
    return TrybFiltru && FGrupa->TowaryBezKategorii;
}

// For a stored group with id 15 both modes give "Filtr towarów [15]"; for a new one filter mode
// drops the brackets and group mode says "Nowy filtr towarów".
void TFmQORFormularzGrupy::DostosujFormularz()
{
    if (TrybFiltru)
        setWindowTitle(Tekst(u"str"_s, u"Filtr towarów"_s) +
                       (FGrupa->CzyNowy() ? QString() : u" ["_s + QString::number(FGrupa->PodajId()) + u']'));
    else
        setWindowTitle(FGrupa->CzyNowy() ? Tekst(u"str_00001"_s, u"Nowy filtr towarów"_s)
                                         : Tekst(u"str_00002"_s, u"Filtr towarów ["_s) +
                                               QString::number(FGrupa->PodajId()) + u']');
}

// Copies the group's state into one control. The category and parameter branches also reload their
// lists, so they cost more than a plain field, and the base class gets its turn for whichever
// control was passed.
void TFmQORFormularzGrupy::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdNazwa) {
        EdNazwa->setText(FGrupa->PodajNazwe());
    } else if (kontrolka == EdOpis) {
        EdOpis->setText(FGrupa->PodajOpis());
    } else if (kontrolka == RbNieKat || kontrolka == RbKat) {
        RbNieKat->setChecked(FGrupa->TowaryBezKategorii);
        RbKat->setChecked(!FGrupa->TowaryBezKategorii);
        // Only the checked button accepts focus from the Tab key, so the pair is a single stop;
        // the other can still be clicked.
        RbNieKat->setFocusPolicy(RbNieKat->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        RbKat->setFocusPolicy(RbKat->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    } else if (kontrolka == EdKategorie) {
        ListaKategorii->Wczytaj();
        QString tekst = Tekst(u"str_00003"_s, u"<bez filtrowania>"_s);
        const int ile = FGrupa->PodajLiczbeKategorii();
        // With no category the loop does not run and the "no filtering" text stays. One category
        // shows just its name; three out of twelve give "3 z 12: " and then the names, separated
        // by commas.
        for (int i = 0; i < ile; ++i) {
            if (i == 0) {
                tekst = ile == 1 ? QString()
                                 : QString::number(ile) + Tekst(u"str_00004"_s, u" z "_s) +
                                       QString::number(ListaKategorii->PodajIlosc()) + u": "_s;
            } else {
                tekst += u", "_s;
                // The length is tested before the next name is added, so names are not cut, but
                // the text can run past 50 characters.
                if (tekst.size() > 50) {
                    tekst += u"..."_s;
                    break;
                }
            }
            QString opis = u"???"_s;
            if (ListaKategorii->ZnajdzElement(FGrupa->PodajIdKategorii(i), -1))
                ListaKategorii->PodajOpisElementu(opis);
            tekst += opis;
        }
        EdKategorie->setText(tekst);
        EdKategorie->setCursorPosition(0);
        LblKategorie->setEnabled(!BezKategorii());
        EdKategorie->setEnabled(LblKategorie->isEnabled());
        SbKategorie->setEnabled(EdKategorie->isEnabled());
    } else if (kontrolka == Parametry) {
        const bool bez = BezKategorii();
        // The label for all parameters takes the place of the first of the three "shared" labels;
        // at most one of the two captions is visible, and neither when goods without categories
        // are chosen.
        LblParWszystkie->move(LblParWspolne[0]->pos());
        LblParametry->setEnabled(!bez);
        const bool sa = FGrupa->PodajLiczbeKategorii() > 0;
        for (QLabel* l : LblParWspolne)
            l->setVisible(!bez && sa);
        LblParWszystkie->setVisible(!bez && !sa);
        // The list has to be loaded afresh because the previous pass removed rows from it, and a
        // new choice of categories may need them again.
        ListaParametrow->Wczytaj();
        TMacSetOfIntegers pokazane;
        // For goods without categories the set stays empty, so the loop below removes every row
        // and no parameter is offered.
        if (!bez) {
            ListaParametrow->PodajWszystkieId(pokazane);
            TMacSetOfIntegers kategorie;
            FGrupa->PodajKategorie(kategorie);
            TDmQORKategoria::OgraniczDoWspolnychParametrow(*ListaParametrow->PodajBazeDanych(), pokazane,
                                                           kategorie);
        }
        // Going backwards keeps the indexes still to be visited valid, since removing row 3 shifts
        // only the rows after it.
        for (int i = ListaParametrow->PodajIlosc() - 1; i >= 0; --i) {
            ListaParametrow->UstawPozycje(i);
            if (!pokazane.Contains(ListaParametrow->PodajId()))
                ListaParametrow->UsunWiersz();
        }
        // The panel is rebuilt only when the number of parameters or an id at some position
        // differs; otherwise its rows stay as they are and just their texts are refreshed.
        bool rozne = Parametry->PodajLiczbeParametrow() != ListaParametrow->PodajIlosc();
        for (int i = 0; !rozne && i < ListaParametrow->PodajIlosc(); ++i) {
            ListaParametrow->UstawPozycje(i);
            rozne = Parametry->PodajParametr(i)->IdParametru != ListaParametrow->PodajId();
        }
        if (rozne) {
            // The callbacks are taken off for the rebuild, so the half-built panel cannot call
            // back into the window; they are set again below in both cases.
            Parametry->OnPodajTekst = nullptr;
            Parametry->OnWybierz = nullptr;
            const int aktywny = Parametry->PodajIndeksAktywnego();
            Parametry->UsunParametry();
            for (int i = 0; i < ListaParametrow->PodajIlosc(); ++i) {
                ListaParametrow->UstawPozycje(i);
                Parametry->DodajParametrFiltra(ListaParametrow->PodajId(),
                                               ListaParametrow->PodajNazwe().trimmed());
            }
            // The row at the former index is shown again; an index of -1, meaning none, becomes 0.
            if (isVisible())
                Parametry->PokazParametr(std::max(aktywny, 0));
            Parametry->UlozParametry(false);
        }
        Parametry->OnPodajTekst = [this](TFmQORParametry*, int id, QString& t) {
            t = PodajTekstParametru(id);
        };
        // The flag handed back tells the panel whether the values in the group were changed.
        Parametry->OnWybierz = [this](TFmQORParametry*, int id, bool& zmiana) {
            zmiana = WybierzWartosciParametru(id);
        };
        Parametry->OdswiezParametry();
    }
    TFmQORFormularzSlownika::DostosujKontrolke(kontrolka);
}

// The mode conditions keep hidden controls from writing: filter mode leaves the group's name
// alone, and group mode leaves TowaryBezKategorii alone. A radio button accepted by itself redraws
// what depends on it at once; while all controls are being accepted that redraw is skipped.
void TFmQORFormularzGrupy::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdNazwa && !TrybFiltru) {
        FGrupa->UstawNazwe(EdNazwa->text());
    } else if (kontrolka == EdOpis) {
        FGrupa->UstawOpis(EdOpis->text());
    } else if ((kontrolka == RbNieKat || kontrolka == RbKat) && TrybFiltru) {
        FGrupa->TowaryBezKategorii = RbNieKat->isChecked();
        if (!AkceptacjaWszystkich) {
            DostosujKontrolke(Parametry);
            DostosujKontrolke(EdKategorie);
        }
    }
    TFmQORFormularzSlownika::AkceptujKontrolke(kontrolka);
}

void TFmQORFormularzGrupy::SbKategorieClick()
{
    // The flag turns true only at the very end, so a cancelled choice or an exception leaves it
    // false for ObsluzEnter.
    FKategorieWybrane = false;
    if (!BezKategorii()) {
        TMacSetOfIntegers kategorie;
        FGrupa->PodajKategorie(kategorie);
        // The dialog works on a local set, so cancelling leaves the group's categories untouched.
        if (!ListaKategorii->WybierzElementyZZaznaczeniem(kategorie, true, nullptr, false))
            return;
        FGrupa->UstawKategorie(kategorie);
        // A group kept from filter mode for goods in no category stores the categories chosen here.
        if (!TrybFiltru && kategorie.GetCount() > 0)
            FGrupa->TowaryBezKategorii = false;
    }
    DostosujKontrolke(Parametry);
    DostosujKontrolke(EdKategorie);
    FKategorieWybrane = true;
}

// Enter on the category field presses its button. The button's handler shows errors itself, so
// FKategorieWybrane is the way to learn here whether the choice was finished; only then, and
// without Ctrl, does the focus move on.
void TFmQORFormularzGrupy::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == EdKategorie) {
        KliknijPrzycisk(SbKategorie);
        przejdzDalej = FKategorieWybrane && !ctrl;
        return;
    }
    TFmQORFormularzSlownika::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORFormularzGrupy::SbZapisClick()
{
    if (!TrybFiltru)
        return;
    // The order matters: the field being edited is committed first, then all controls are read,
    // then the check drops values of parameters no longer shown, and only that state is stored. On
    // failure the controls are refilled and the error goes on to the button's handler.
    try {
        ZatwierdzAktywnaKontrolke();
        AkceptujWszystkieKontrolki();
        SprawdzPoprawnosc();
        ZapiszFiltrTowarow(*FGrupa);
    } catch (...) {
        DostosujWszystkieKontrolki();
        throw;
    }
    DostosujWszystkieKontrolki();
}

void TFmQORFormularzGrupy::SbOdczytClick()
{
    if (!TrybFiltru)
        return;
    // Typed text is not accepted first, since the filter read replaces it. The controls are
    // refilled after a failure too, because they must show whatever the group then holds.
    try {
        OdczytajFiltrTowarow(*FGrupa);
    } catch (...) {
        DostosujWszystkieKontrolki();
        throw;
    }
    DostosujWszystkieKontrolki();
}

// Gives the panel the text of one parameter's chosen values, empty when there is none.
// ListaParametrow is left positioned on the parameter found.
QString TFmQORFormularzGrupy::PodajTekstParametru(int idParametru)
{
    TMacSetOfIntegers wybor;
    if (FGrupa->PodajWartosciParametru(wybor, idParametru) == 0 || wybor.GetCount() == 0)
        return QString();
    // A parameter missing from the trimmed list cannot name its values, so just their number is
    // given.
    if (!ListaParametrow->ZnajdzElement(idParametru, -1))
        return Tekst(u"AFiltr"_s, u"wybrane "_s) + QString::number(wybor.GetCount()) +
               Tekst(u"AFiltr_00001"_s, u" wartości"_s);
    auto* parametr = static_cast<TDmQORParametr*>(ListaParametrow->PodajElement());
    // The correction is made on the local copy, so the group keeps its values; it can leave
    // nothing chosen, hence the second test for an empty set.
    parametr->PoprawWybor(wybor);
    if (wybor.GetCount() == 0)
        return QString();
    if (parametr->CzyZakres()) {
        // A range is told by its first and last value: 2, 3, 4, 5 reads "od 2 do 5", and a lone 4
        // reads "4".
        const int od = wybor.GetValues(0);
        const int doW = wybor.GetValues(wybor.GetCount() - 1);
        return od == doW ? QString::number(od)
                         : Tekst(u"AFiltr_00002"_s, u"od "_s) + QString::number(od) +
                               Tekst(u"AFiltr_00003"_s, u" do "_s) + QString::number(doW);
    }
    // The names come in the parameter's own order, not in the order of choosing; two out of five
    // values start with "2/5: ".
    QStringList teksty;
    for (int i = 0; i < parametr->PodajLiczbeWartosci(); ++i)
        if (wybor.Contains(parametr->PodajWartosc(i)))
            teksty << parametr->PodajTekstWartosci(i);
    return QString::number(wybor.GetCount()) + u'/' + QString::number(parametr->PodajLiczbeWartosci()) +
           u": "_s + teksty.join(u", "_s);
}

// Returns true only after the new values are in the group. The dialog starts from the current
// values in a local set, so refusing it changes nothing.
bool TFmQORFormularzGrupy::WybierzWartosciParametru(int idParametru)
{
    if (!ListaParametrow->ZnajdzElement(idParametru, -1))
        return false;
    auto* parametr = static_cast<TDmQORParametr*>(ListaParametrow->PodajElement());
    TMacSetOfIntegers wybor;
    FGrupa->PodajWartosciParametru(wybor, idParametru);
    if (!WybierzWartosciFiltru(wybor, *parametr))
        return false;
    FGrupa->UstawWartosciParametru(wybor, idParametru);
    return true;
}

// Trusts that ListaParametrow was already trimmed by the last refresh of the parameter panel.
void TFmQORFormularzGrupy::ZostawWartosciParametrow()
{
    TMacSetOfIntegers pokazane;
    ListaParametrow->PodajWszystkieId(pokazane);
    FGrupa->OgraniczDoParametrow(pokazane);
}

void TFmQORFormularzGrupy::DostosujWszystkieKontrolki()
{
    // The refill has to come first, because refreshing the panel is what fits ListaParametrow to
    // the present categories; dropping values earlier would go by the previous ones.
    TFmQORFormularzSlownika::DostosujWszystkieKontrolki();
    ZostawWartosciParametrow();
}

void TFmQORFormularzGrupy::SprawdzPoprawnosc()
{
    // If the base check throws, the values are left as they are.
    TFmQORFormularzSlownika::SprawdzPoprawnosc();
    ZostawWartosciParametrow();
}

void TFmQORFormularzGrupy::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TFmQORFormularzSlownika::ModyfikujPrzyciski(bar);
    if (TMStatusButton* ok = bar->FindButton(u"OK"_s))
        ok->SetText(TrybFiltru ? Tekst(u"BText"_s, u"Zastosuj filtr"_s)
                               : Tekst(u"BText_00001"_s, u"Zapis i wyjście"_s));
    if (TMStatusButton* anuluj = bar->FindButton(u"Anuluj"_s))
        anuluj->SetText(TrybFiltru ? Tekst(u"BText_00002"_s, u"Rezygnacja ze zmian"_s)
                                   : Tekst(u"BText_00003"_s, u"Wyjście bez zapisu"_s));
    // Clearing is offered only when the group holds values for a parameter now shown.
    if (TMStatusButton* f8 = bar->FindButton(u"WyczyscParametry"_s)) {
        TMacSetOfIntegers pokazane;
        ListaParametrow->PodajWszystkieId(pokazane);
        f8->SetEnabled(FGrupa->CzyUzywaParametrow(pokazane));
    }
}

bool TFmQORFormularzGrupy::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                          bool akcjaDozwolona)
{
    // In group mode OK falls through to the base class. Here the modal result is set last, so a
    // failed check leaves the window open with its controls refilled.
    if (przycisk->HasName(u"OK"_s) && TrybFiltru) {
        if (!akcjaDozwolona)
            return false;
        ZatwierdzAktywnaKontrolke();
        try {
            AkceptujWszystkieKontrolki();
            SprawdzPoprawnosc();
        } catch (...) {
            DostosujWszystkieKontrolki();
            throw;
        }
        UstawWynikModalny(WynikZastosuj);
        return true;
    }
    if (przycisk->HasName(u"Zapis"_s) || przycisk->HasName(u"Odczyt"_s)) {
        if (!akcjaDozwolona || !TrybFiltru)
            return false;
        // Keys go through the tool button, so they share its handler and its error display.
        KliknijPrzycisk(przycisk->HasName(u"Zapis"_s) ? SbZapis : SbOdczyt);
        return true;
    }
    if (przycisk->HasName(u"WyczyscParametry"_s)) {
        TMacSetOfIntegers pokazane;
        ListaParametrow->PodajWszystkieId(pokazane);
        if (!akcjaDozwolona || !FGrupa->CzyUzywaParametrow(pokazane))
            return false;
        if (TxTools::MsgBox(
                Tekst(u"ifTxToolsMsgBox"_s, u"Czy na pewno wyczyścić warunki wyszukiwania po parametrach?"_s),
                Tekst(u"ifTxToolsMsgBox_00001"_s, u"Czyszczenie filtra"_s), 292) == 6) {
            FGrupa->WyczyscWartosci();
            // Answering no also returns true, as the press has been dealt with; on yes the refill
            // makes the panel show the emptied values.
            DostosujWszystkieKontrolki();
        }
        return true;
    }
    return TFmQORFormularzSlownika::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}
