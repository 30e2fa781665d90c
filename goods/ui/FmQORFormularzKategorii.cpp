/*
 * Edits a category: its name, its ordered parameters with their default values and, when articles
 * are enabled, the size parameter and the code format. The list held by FKategoria is the source
 * of truth, and the Parametry panel mirrors it position by position. List buttons change that list
 * first and then call PokazPanel, which makes DostosujKontrolke rebuild the panel if the ids no
 * longer match. Default values pass between the panel and the list rows through two callbacks set
 * there. Code that walks the list moves its shared current row, so a position must be set before a
 * row is read.
 */
#include "goods/ui/FmQORFormularzKategorii.h"
#include "goods/ui/ListaRozwijana.h"

#include "framework/ui/FmQORParametr.h"
#include "framework/ui/FmQORParametry.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORParametr.h"
#include "goods/ui/RegulySlownikow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFmQORFormularzKategorii::TFmQORFormularzKategorii(QWidget* owner, TDmQORKategoria* kategoria)
    : TFmQORFormularzSlownika(owner, kategoria, u"QorWyDok_FQorFmKt"_s, u"Kategoria"_s), FKategoria(kategoria)
{
    setObjectName(u"FmQORFormularzKategorii"_s);
    Etykieta("LblNazwa", Tekst(u"LblNazwaCaption"_s, u"Nazwa:"_s), 56, 12);
    EdNazwa = Kontrolka<QLineEdit>("EdNazwa", 110, 8, 482, 23);
    // No longer than its column: a longer name would be refused by the server, or kept whole by SQLite.
    EdNazwa->setMaxLength(60);
    Etykieta("LblParametry", Tekst(u"LblParametryCaption"_s, u"Parametry:"_s), 8, 44);
    Etykieta("LblParDom1", Tekst(u"LblParDom1Caption"_s, u"(wartości"_s), 8, 62);
    Etykieta("LblParDom2", Tekst(u"LblParDom2Caption"_s, u"domyślne)"_s), 8, 78);
    PanWartosci = new QFrame(PodajObszar());
    PanWartosci->setObjectName(u"PanWartosci"_s);
    PanWartosci->setFrameShape(QFrame::StyledPanel);
    PanWartosci->setFrameShadow(QFrame::Sunken);
    PanWartosci->setGeometry(110, 40, 482, 161);
    auto* uklad = new QVBoxLayout(PanWartosci);
    uklad->setContentsMargins(2, 2, 2, 2);
    uklad->setSpacing(0);
    // Created without a parent and then moved into the frame; Qt leaves a reparented widget hidden
    // until it is shown, hence the explicit show() below.
    Parametry = new TFmQORParametry(nullptr);
    Parametry->setParent(PanWartosci);
    uklad->addWidget(Parametry, 1);
    Parametry->show();
    SBarLista =
        PrzyciskiListy(PanWartosci, Tekst(u"SBarListaButtons0Text"_s, u"Dodaj"_s),
                       Tekst(u"SBarListaButtons1Text"_s, u"Usuń"_s),
                       Tekst(u"SBarListaButtons2Text"_s, u"Zmiana kolejności"_s),
                       [this](TMStatusButton* p, bool& obsluzony) { SBarListaButtonClick(p, obsluzony); });
    uklad->addWidget(SBarLista);
    StatBar->AddButton(u"Parametry"_s,
                       Tekst(u"StatBarButtonsParametryText"_s, u"Wykaz wszystkich parametrów"_s),
                       QKeySequence(Qt::Key_F5));

    // The article section: help on the code format in the suite's help colour.
    QList<QWidget*> artykul;
    // Besides styling the label, this adds it to artykul, so the help texts are shown or hidden
    // together with the fields they explain.
    auto pomoc = [&](const char* nazwa, const QString& tekst, int gora, bool naglowek) {
        QLabel* l = Etykieta(nazwa, tekst, 8, gora);
        QFont f(u"Arial"_s);
        f.setPointSize(8);
        f.setItalic(true);
        f.setUnderline(naglowek);
        l->setFont(f);
        QPalette kolor = l->palette();
        kolor.setColor(QPalette::WindowText, QColor(31, 95, 143));
        l->setPalette(kolor);
        l->adjustSize();
        artykul << l;
    };
    pomoc("LblDlaArtykulu",
          Tekst(u"LblDlaArtykuluCaption"_s,
                u"Używane przy automatycznym zakładaniu kart towarów (rozmiarów) dla artykułu:"_s),
          212, true);
    artykul << Etykieta("LblParRozmiar", Tekst(u"LblParRozmiarCaption"_s, u"Rozmiarem jest ten parametr:"_s),
                        8, 240);
    // The box is filled anew each time it drops down, because parameters can be added, removed or
    // reordered while the window is open.
    auto* rozmiar = Kontrolka<TListaRozwijana>("CbParRozmiar", 407, 236, 185, 23);
    rozmiar->OnDropDown = [this] { CbParRozmiarDropDown(); };
    CbParRozmiar = rozmiar;
    artykul << CbParRozmiar;
    artykul << Etykieta(
        "LblFormatKodu",
        Tekst(u"LblFormatKoduCaption"_s, u"Format kodu przy zakładaniu rozmiarów artykułu:"_s), 8, 270);
    EdFormatKodu = Kontrolka<QLineEdit>("EdFormatKodu", 407, 266, 185, 23);
    EdFormatKodu->setFont(QFont(u"Courier New"_s));
    EdFormatKodu->setMaxLength(20);
    artykul << EdFormatKodu;
    pomoc("LblOpisTytul", Tekst(u"LblOpisTytulCaption"_s, u"Przykłady, czego można użyć w formacie kodu:"_s),
          300, true);
    const char* const opisy[] = {
        "AAAA, BBB itd. - liczbowa wartość pierwszego, drugiego itd. parametru",
        "!!!!! - licznik artykułów dla jednego producenta",
        "@@@@ - kod producenta towaru (tylko dla kodu producenta składającego się z cyfr)",
        "$$$$$ - id artykułu (sposób na użycie w kodzie unikalnej liczby, wspólnej dla artykułu)",
        "# - cyfra kontrolna EAN (dozwolona tylko jako ostatni znak formatu 13-to znakowego)",
        "220001 - stałe cyfry przepisywane w tym miejscu do kodu.",
        "Uwaga dot. użycia liter i znaków @, $: jeśli liczba dłuższa niż ciąg znaków w formacie",
        "to brane są ostatnie jej cyfry. Jeśli jest krótsza, to jest uzupełniana od lewej zerami."};
    const char* const nazwy[] = {"LblOpis0", "LblOpis1", "LblOpis2",       "LblOpis3",
                                 "LblOpis4", "LblOpis5", "LblOpisFinito1", "LblOpisFinito2"};
    // Rows stand 13 apart from 312, and the two closing remarks sit 4 lower to set them off: i = 5
    // gives 377, i = 6 gives 394.
    for (int i = 0; i < 8; ++i)
        pomoc(nazwy[i], Tekst(QString::fromLatin1(nazwy[i]) + u"Caption"_s, QString::fromUtf8(opisy[i])),
              312 + i * 13 + (i >= 6 ? 4 : 0), false);

    // One picker serves each use of the Dodaj button. Its hook runs after the list opens and takes
    // out parameters the category already has, so the choice follows the category's current state.
    FWybor = TDmQORWDBase::Utworz<TDmQORListaParametrow>(nullptr, false, Wykazy);
    FWybor->KatIdFiltru = -1;
    FWybor->FiltrKategoriiDostepny = false;
    FWybor->UstawPoleSortowania(u"Nazwa"_s);
    FWybor->UstawKierunekSortowania(true);
    FWybor->OnPoOtwarciu = [this](TDmQORListaElementow& lista, bool pelne) {
        PominParametryKategorii(lista, pelne);
    };

    // Decided once for the life of the window: the flag hides the article controls, lowers the
    // height from 430 to 230 and later keeps their values from being read or written.
    FArtykuly = RegulySlownikow::CzyParametrWlaczony(Wykazy, 67);
    for (QWidget* w : artykul)
        w->setVisible(FArtykuly);
    resize(600, PodajStatBar()->sizeHint().height() + TFmQORParametr::SkalujOdleglosc(FArtykuly ? 430 : 230));
}

TFmQORFormularzKategorii::~TFmQORFormularzKategorii()
{
    // The panel's callbacks capture this window, so it goes first, while the window's members
    // still exist. Deleting a child widget also detaches it from its parent, so the frame will not
    // delete it again.
    delete Parametry;
}

TDmQORListaParametrow& TFmQORFormularzKategorii::Lista()
{
    return *FKategoria->PodajListeParametrow();
}

bool TFmQORFormularzKategorii::CzyMoznaZapisac()
{
    // Either of the two rights is enough.
    return RegulySlownikow::MaPrawo(Wykazy, 7) || RegulySlownikow::MaPrawo(Wykazy, 135);
}

void TFmQORFormularzKategorii::DostosujFormularz()
{
    UstawTytul(u"Nowa kategoria"_s, u"Kategoria ["_s);
}

QList<int> TFmQORFormularzKategorii::ParametryListowe()
{
    // Must skip the same rows in the same order as WypelnijParametryRozmiaru, since an index in
    // the size box is turned into an id by its place here. With a list parameter A, a range B and
    // a list parameter C, the result is A, C, and box index 1 means C.
    QList<int> ids;
    TDmQORListaParametrow& l = Lista();
    for (int i = 0; i < l.PodajIlosc(); ++i) {
        l.UstawPozycje(i);
        if (!l.CzyZakres())
            ids << l.PodajId();
    }
    return ids;
}

void TFmQORFormularzKategorii::CbParRozmiarDropDown()
{
    // The parameters may have changed since the box was last filled: it offers them as they stand.
    WypelnijParametryRozmiaru();
}

void TFmQORFormularzKategorii::WypelnijParametryRozmiaru()
{
    QStringList nazwy;
    TDmQORListaParametrow& l = Lista();
    for (int i = 0; i < l.PodajIlosc(); ++i) {
        l.UstawPozycje(i);
        if (!l.CzyZakres())
            nazwy << l.PodajNazwe().trimmed();
    }
    // Items are changed in place instead of clearing the box, because clearing would lose the
    // current selection. Only differing texts are replaced, missing ones are appended, and the
    // loop below drops the surplus from the end.
    for (int i = 0; i < nazwy.size(); ++i) {
        if (i >= CbParRozmiar->count())
            CbParRozmiar->addItem(nazwy.at(i));
        else if (CbParRozmiar->itemText(i) != nazwy.at(i))
            CbParRozmiar->setItemText(i, nazwy.at(i));
    }
    while (CbParRozmiar->count() > nazwy.size())
        CbParRozmiar->removeItem(CbParRozmiar->count() - 1);
}

void TFmQORFormularzKategorii::PodajWartoscDomyslna(int idParametru, int& wartosc)
{
    TDmQORListaParametrow& l = Lista();
    // For an id that is not in the list the caller's value is left as it was. The field is read
    // from the row the search has found.
    if (l.ZnajdzElement(idParametru, -1))
        wartosc = l.Query->FieldByName(u"WartDom"_s).GetAsInteger();
}

void TFmQORFormularzKategorii::UstawWartoscDomyslna(int idParametru, int wartosc)
{
    TDmQORListaParametrow& l = Lista();
    // The right is checked again here, besides the callback being withheld without it. An id no
    // longer in the list is ignored, so no other row receives the value.
    if (CzyMoznaZapisac() && l.ZnajdzElement(idParametru, -1)) {
        l.Query->FieldByName(u"WartDom"_s).SetAsInteger(wartosc);
    }
}

void TFmQORFormularzKategorii::PominParametryKategorii(TDmQORListaElementow& lista, bool)
{
    TMacSetOfIntegers kategorii;
    Lista().PodajWszystkieId(kategorii);
    // Goes from the end because removing a row shifts those after it: when row 2 goes, old row 3
    // takes its place, and it has already been checked.
    for (int i = lista.PodajIlosc() - 1; i >= 0; --i) {
        lista.UstawPozycje(i);
        if (kategorii.Contains(lista.PodajId()))
            lista.UsunWiersz();
    }
}

void TFmQORFormularzKategorii::AkceptujKontrolke(QWidget* kontrolka)
{
    // Without the right to save nothing reaches the category, yet the base class still gets the
    // control.
    if (CzyMoznaZapisac()) {
        if (kontrolka == EdNazwa) {
            FKategoria->UstawNazwe(EdNazwa->text());
        } else if (kontrolka == CbParRozmiar && FArtykuly) {
            const QList<int> ids = ParametryListowe();
            const int i = CbParRozmiar->currentIndex();
            // An empty selection, or an index beyond the ids, is stored as -1, meaning no size
            // parameter.
            FKategoria->UstawParametrRozmiaru(i >= 0 && i < ids.size() ? ids.at(i) : -1);
        } else if (kontrolka == EdFormatKodu && FArtykuly) {
            FKategoria->UstawFormatKodu(EdFormatKodu->text(), AkceptacjaWszystkich);
        }
    }
    TFmQORFormularzSlownika::AkceptujKontrolke(kontrolka);
}

void TFmQORFormularzKategorii::DostosujKontrolke(QWidget* kontrolka)
{
    const bool mozna = CzyMoznaZapisac();
    if (kontrolka == EdNazwa) {
        EdNazwa->setText(FKategoria->PodajNazwe());
        EdNazwa->setEnabled(mozna);
    } else if (kontrolka == CbParRozmiar && FArtykuly) {
        WypelnijParametryRozmiaru();
        // A stored id that is missing from the list, or now belongs to a range, gives -1 and
        // clears the selection. This must follow the filling, since Qt selects the first item
        // added to an empty box.
        CbParRozmiar->setCurrentIndex(ParametryListowe().indexOf(FKategoria->PodajParametrRozmiaru()));
    } else if (kontrolka == EdFormatKodu && FArtykuly) {
        EdFormatKodu->setText(FKategoria->PodajFormatKodu());
        EdFormatKodu->setEnabled(mozna);
    } else if (kontrolka == Parametry) {
        TDmQORListaParametrow& l = Lista();
        // Ids are compared by position, so a mere change of order counts as a difference too. The
        // loop runs only when the counts agree, which keeps the panel index within range.
        bool rozne = Parametry->PodajLiczbeParametrow() != l.PodajIlosc();
        for (int i = 0; !rozne && i < l.PodajIlosc(); ++i) {
            l.UstawPozycje(i);
            rozne = Parametry->PodajParametr(i)->IdParametru != l.PodajId();
        }
        if (rozne) {
            // Both callbacks are detached for the rebuild, so that removing and adding panels
            // cannot read or write default values through them. They are set again after this
            // block.
            Parametry->OnPodajWartosc = nullptr;
            Parametry->OnUstawWartosc = nullptr;
            // Read before the panels are removed, so the same position can be shown again
            // afterwards; -1 means there was none.
            const int aktywny = Parametry->PodajIndeksAktywnego();
            Parametry->UsunParametry();
            for (int i = 0; i < l.PodajIlosc(); ++i) {
                l.UstawPozycje(i);
                const QString nazwa = l.PodajNazwe().trimmed();
                if (l.CzyZakres()) {
                    Parametry->DodajParametrZakresu(l.PodajId(), nazwa, l.PodajWartMin(), l.PodajWartMax());
                } else {
                    // A range needs only its limits, but a list parameter has to be fetched as an
                    // object to get its values. The two lists are filled in step, so a value and
                    // its text share an index.
                    auto* parametr = static_cast<TDmQORParametr*>(l.PodajElement());
                    QList<int> wartosci;
                    QStringList teksty;
                    for (int w = 0; w < parametr->PodajLiczbeWartosci(); ++w) {
                        wartosci << parametr->PodajWartosc(w);
                        teksty << parametr->PodajTekstWartosci(w);
                    }
                    Parametry->DodajParametrListy(l.PodajId(), nazwa, wartosci, teksty);
                }
            }
            if (aktywny >= 0)
                Parametry->PokazParametr(aktywny);
            Parametry->UlozParametry(FArtykuly);
            if (FArtykuly) {
                // The size box offers this same list, so it has to follow the change. The nested
                // calls take other branches of this method and do not come back to the panel.
                DostosujKontrolke(CbParRozmiar);
                DostosujKontrolke(EdFormatKodu);
            }
        }
        Parametry->OnPodajWartosc = [this](TFmQORParametry*, int id, int& w) { PodajWartoscDomyslna(id, w); };
        // With no write callback a changed default value has nowhere to go, which keeps the panel
        // read-only for the category.
        if (mozna)
            Parametry->OnUstawWartosc = [this](TFmQORParametry*, int id, int w) {
                UstawWartoscDomyslna(id, w);
            };
        else
            Parametry->OnUstawWartosc = nullptr;
        // Runs even without a rebuild, so the panels pick up the values currently in the list
        // through the callbacks just set.
        Parametry->OdswiezParametry();
    }
    TFmQORFormularzSlownika::DostosujKontrolke(kontrolka);
}

void TFmQORFormularzKategorii::PokazPanel(int indeks)
{
    // The panel has to match the list before an index is chosen, because callers pass a position
    // in the changed list. Button states come last, as they depend on the active panel.
    DostosujKontrolke(Parametry);
    Parametry->PokazParametr(indeks);
    UstawStanKontrolek();
}

void TFmQORFormularzKategorii::UstawStanKontrolek()
{
    TFmQORFormularzSlownika::UstawStanKontrolek();
    const bool mozna = CzyMoznaZapisac();
    const int biezacy = Parametry->PodajIndeksAktywnego();
    if (TMStatusButton* p = SBarLista->FindButton(u"Dodaj"_s))
        p->SetEnabled(mozna);
    // The active panel's index and the number of panels are passed along so that the buttons can
    // depend on the position; without the right, or with no active panel, they are told the list
    // cannot be changed.
    UstawPrzyciskiListy(SBarLista, mozna && biezacy >= 0, biezacy, Parametry->PodajLiczbeParametrow());
}

void TFmQORFormularzKategorii::SBarListaButtonClick(TMStatusButton* przycisk, bool& obsluzony)
{
    // The flag stays false for a button that did nothing, such as one pressed without the right to
    // save or a move past either end of the list.
    obsluzony = false;
    if (!CzyMoznaZapisac())
        return;
    TDmQORListaParametrow& l = Lista();
    const int biezacy = Parametry->PodajIndeksAktywnego();
    const int ile = l.PodajIlosc();
    if (przycisk->HasName(u"Dodaj"_s)) {
        obsluzony = true;
        int indeks = -1, id = -1;
        // The list is searched once more although the picker leaves out its parameters, so that a
        // parameter cannot be added twice. The new row goes to the end, hence the last index is
        // shown.
        if (FWybor->WybierzElement(&indeks, &id) && id >= 0 && !l.ZnajdzElement(id, -1)) {
            l.DodajWierszElementu(id);
            PokazPanel(l.PodajIlosc() - 1);
        }
    } else if (przycisk->HasName(u"Usun"_s) && biezacy >= 0) {
        // The active panel's index serves directly as the row number, which holds because the
        // panel is kept in the list's order.
        l.UstawPozycje(biezacy);
        l.UsunWiersz();
        PokazPanel(biezacy);
        obsluzony = true;
    } else if (przycisk->HasName(u"Przesun"_s) && biezacy >= 0) {
        // This button moves nothing and only explains the keys; the order is changed by the WGore
        // and WDol branch below.
        TxTools::MsgBox(Tekst(u"str_00002"_s,
                              u"Użyj klawiatury: SHIFT + strzałka w górę lub w dół\r\naby zmienić "
                              u"kolejność parametrów na kartach towarów"_s),
                        Tekst(u"str_00003"_s, u"Przesuń parametr"_s), 64);
        obsluzony = true;
    } else if (ile >= 2 && biezacy >= 0 &&
               ((przycisk->HasName(u"WGore"_s) && biezacy > 0) ||
                (przycisk->HasName(u"WDol"_s) && biezacy < ile - 1))) {
        // With row 2 active, WGore swaps rows 2 and 1 and then shows panel 1, so the moved
        // parameter stays active and can be moved again.
        const int cel = przycisk->HasName(u"WGore"_s) ? biezacy - 1 : biezacy + 1;
        l.Query->Exchange(biezacy, cel);
        PokazPanel(cel);
        obsluzony = true;
    }
    UstawStanKontrolek();
}

bool TFmQORFormularzKategorii::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                              bool akcjaDozwolona)
{
    if (przycisk->HasName(u"Parametry"_s)) {
        if (!akcjaDozwolona)
            return false;
        // A separate list is opened here instead of FWybor: it lets the user filter by category
        // and has no hook, so it also shows parameters the category already uses.
        auto wszystkie = TDmQORWDBase::Utworz<TDmQORListaParametrow>(nullptr, false, Wykazy);
        wszystkie->KatIdFiltru = -1;
        wszystkie->FiltrKategoriiDostepny = true;
        wszystkie->UstawPoleSortowania(u"Nazwa"_s);
        wszystkie->UstawKierunekSortowania(true);
        wszystkie->Przegladaj();
        return true;
    }
    return TFmQORFormularzSlownika::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQORFormularzKategorii::PoZapisaniu(bool bylNowy)
{
    // The base class finishes first. The call after it gets only Wykazy, not this category, and is
    // made for new and edited categories alike.
    TFmQORFormularzSlownika::PoZapisaniu(bylNowy);
    // After the commit: a failure bringing the goods' values in line is shown, and the saved category stands.
    TDmQORKategoria::UzgodnijWartosciParametrowTowarow(Wykazy);
}
