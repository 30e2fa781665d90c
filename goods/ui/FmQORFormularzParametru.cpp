/*
 * Edits one goods parameter, which is either a list of texts with numbers or a range of numbers;
 * the record's CzyZakres flag decides which half of the form is live. The grid keeps no data: its
 * callbacks read FParametr cell by cell and show one extra row after the last value for a new
 * entry. Whatever adds or removes values must therefore refresh the grid through
 * DostosujKontrolke, which sets the row count again. SprawdzPoprawnosc finally compares the edited
 * settings with category defaults and goods that already use the parameter, and asks before
 * leaving them outside.
 */
#include "goods/ui/FmQORFormularzParametru.h"

#include "framework/QORPrzerwanie.h"
#include "framework/ui/LiczbaZPola.h"
#include "framework/ui/OdmowaLiczbyPola.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/RegulySlownikow.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <map>

using namespace Qt::StringLiterals;

TFmQORFormularzParametru::TFmQORFormularzParametru(QWidget* owner, TDmQORParametr* parametr)
    : TFmQORFormularzSlownika(owner, parametr, u"QorWyDok_FQorFmPa"_s, u"ParametrLista"_s),
      FParametr(parametr)
{
    setObjectName(u"FmQORFormularzParametru"_s);
    Etykieta("LblNazwa", Tekst(u"LblNazwaCaption"_s, u"Nazwa:"_s), 56, 12);
    EdNazwa = Kontrolka<QLineEdit>("EdNazwa", 110, 8, 245, 23);
    OgraniczDoKolumny(EdNazwa, u"Parametr"_s, u"Nazwa"_s);
    Etykieta("LblTyp", Tekst(u"LblTypCaption"_s, u"Typ:"_s), 56, 42);
    CbTyp = Kontrolka<QComboBox>("CbTyp", 110, 38, 245, 23);
    // The order is fixed by the code: AkceptujKontrolke reads index 1 as a range and index 0 as a
    // list.
    CbTyp->addItems(Tekst(u"CbTypItems"_s, u"lista wartości\nzakres liczb"_s).split(u'\n'));
    LblLista = Etykieta("LblLista", Tekst(u"LblListaCaption"_s, u"Lista wartości:"_s), 8, 72);
    auto* panel = new QFrame(PodajObszar());
    panel->setObjectName(u"PanWartosci"_s);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setGeometry(8, 92, 347, 244);
    HdWartosci = new TMHeader(panel);
    HdWartosci->setObjectName(u"HdWartosci"_s);
    HdWartosci->setGeometry(2, 2, 343, 22);
    // The first argument is the internal name that Kolumna returns and the callbacks compare; only
    // the title is translated. Renaming a section breaks those comparisons.
    HdWartosci->GetSections().Add(u"Tekst"_s, Tekst(u"HdWartosciSections0Title"_s, u"Tekst"_s), 160, true,
                                  false, Qt::AlignCenter);
    HdWartosci->GetSections().Add(u"Wartosc"_s, Tekst(u"HdWartosciSections1Title"_s, u"Wartość"_s), 60, true,
                                  false, Qt::AlignCenter);
    GrWartosci = new TMTextGrid(panel, HdWartosci, u"GrWartosci"_s);
    GrWartosci->setGeometry(2, 24, 343, 188);
    GrWartosci->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrWartosci->setSelectionMode(QAbstractItemView::SingleSelection);
    SBarLista =
        PrzyciskiListy(panel, QString(), Tekst(u"SBarListaButtons0Text"_s, u"Usuń"_s),
                       Tekst(u"SBarListaButtons1Text"_s, u"Przesuń"_s),
                       [this](TMStatusButton* p, bool& obsluzony) { SBarListaButtonClick(p, obsluzony); });
    SBarLista->setGeometry(2, 214, 343, 28);
    LblZakres = Etykieta("LblZakres", Tekst(u"LblZakresCaption"_s, u"Zakres liczb:"_s), 8, 346);
    LblWartoscMin = Etykieta("LblWartoscMin", Tekst(u"LblWartoscMinCaption"_s, u"od:"_s), 40, 372);
    EdWartoscMin = Kontrolka<QLineEdit>("EdWartoscMin", 70, 368, 100, 23);
    // The nine digits the bounds always took, in the grouped form a clerk types ("999 999 999").
    const int dlugosc = DlugoscPolaLiczby(NajmniejszaGranica, NajwiekszaGranica);
    EdWartoscMin->setMaxLength(dlugosc);
    LblWartoscMax = Etykieta("LblWartoscMax", Tekst(u"LblWartoscMaxCaption"_s, u"do:"_s), 190, 372);
    EdWartoscMax = Kontrolka<QLineEdit>("EdWartoscMax", 220, 368, 100, 23);
    EdWartoscMax->setMaxLength(dlugosc);
    resize(363, 436 + PodajStatBar()->height());

    const QColor zielony(0, 128, 0), limonka(0, 255, 0);
    // A row equal to the number of values is the new-entry row: with 3 values, rows 0 to 2 come
    // from the record, while row 3 shows the placeholder in the text column and nothing in the
    // number column.
    GrWartosci->OnGetText = [this](int k, int w, QString& t) {
        const QString pole = Kolumna(k);
        if (w < FParametr->PodajLiczbeWartosci())
            t = pole == u"Wartosc"_s ? QString::number(FParametr->PodajWartosc(w))
                                     : FParametr->PodajTekstWartosci(w);
        else
            t = pole == u"Tekst"_s ? Tekst(u"Txt"_s, u"<nowy wpis>"_s) : QString();
    };
    // On the new-entry row the editor opens empty; otherwise the placeholder would be offered for
    // editing and could be accepted as a value.
    GrWartosci->OnGetEditText = [this](int k, int w, QString& t) {
        if (w < FParametr->PodajLiczbeWartosci())
            GrWartosci->OnGetText(k, w, t);
        else
            t.clear();
    };
    GrWartosci->OnGetAlignment = [this](int k, int w, Qt::Alignment& a) {
        if (Kolumna(k) == u"Wartosc"_s)
            a = Qt::AlignRight | Qt::AlignVCenter;
        else
            a = (w >= FParametr->PodajLiczbeWartosci() ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
    };
    // Only the new-entry row is coloured, in the lighter green while it is the current row.
    GrWartosci->OnGetColors = [this, zielony, limonka](int, int w, QColor&, QColor& t) {
        if (w == FParametr->PodajLiczbeWartosci() && CzyMoznaZapisac() && !FParametr->CzyZakres())
            t = w == GrWartosci->GetRow() ? limonka : zielony;
    };
    // The new-entry row is edited in its text column only, because its number has no value to
    // belong to until the text has been added.
    GrWartosci->OnGetEditStyle = [this](int k, int w) {
        if (!CzyMoznaZapisac() || FParametr->CzyZakres())
            return int(TMTextGrid::esNone);
        if (Kolumna(k) == u"Tekst"_s || w < FParametr->PodajLiczbeWartosci())
            return int(TMTextGrid::esSimple);
        return int(TMTextGrid::esNone);
    };
    // The record keeps 40 characters of a text, and a number longer than 9 digits is no value number.
    GrWartosci->OnGetEditLimit = [this](int k, int, int& limit) {
        limit = Kolumna(k) == u"Wartosc"_s ? 9 : 40;
    };
    GrWartosci->OnAcceptText = [this](int k, int w, const QString& t, int) { GrWartosciAcceptText(k, w, t); };
    // Moving onto the new-entry row always lands in the text column, the one that can be edited
    // there.
    GrWartosci->OnNavigation = [this](int& k, int& w) {
        if (w == FParametr->PodajLiczbeWartosci())
            k = HdWartosci->GetSections().IndexOf(HdWartosci->GetSections().Find(u"Tekst"_s));
    };
    // The list buttons depend on the current row, so their state is worked out again at each
    // selection.
    GrWartosci->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };
}

// An index without a section gives an empty string, which matches neither column name.
QString TFmQORFormularzParametru::Kolumna(int kolumna) const
{
    const TMSection* s = HdWartosci->GetSections().GetItem(kolumna);
    return s != nullptr ? s->GetName() : QString();
}

bool TFmQORFormularzParametru::CzyMoznaZapisac()
{
    // Either of the two rights is enough.
    return RegulySlownikow::MaPrawo(Wykazy, 7) || RegulySlownikow::MaPrawo(Wykazy, 135);
}

void TFmQORFormularzParametru::PodajIkone(QString& obraz, QString& nakladka)
{
    obraz = FParametr->CzyZakres() ? u"ParametrZakres"_s : u"ParametrLista"_s;
    nakladka.clear();
}

void TFmQORFormularzParametru::DostosujFormularz()
{
    UstawTytul(u"Nowy parametr"_s, u"Parametr ["_s);
}

void TFmQORFormularzParametru::AkceptujKontrolke(QWidget* kontrolka)
{
    if (CzyMoznaZapisac()) {
        if (kontrolka == EdNazwa) {
            FParametr->UstawNazwe(EdNazwa->text());
        } else if (kontrolka == CbTyp && CbTyp->currentIndex() >= 0) {
            FParametr->UstawZakres(CbTyp->currentIndex() == 1);
            // The refresh clears or fills the other half of the form to suit the new type. While
            // all the controls are being accepted it is skipped, since it would overwrite typed
            // text that may still be waiting to be read.
            if (!AkceptacjaWszystkich) {
                UstawIkone();
                DostosujKontrolke(EdWartoscMin);
                DostosujKontrolke(EdWartoscMax);
                DostosujKontrolke(GrWartosci);
            }
        } else if ((kontrolka == EdWartoscMin || kontrolka == EdWartoscMax) && FParametr->CzyZakres()) {
            const bool min = kontrolka == EdWartoscMin;
            const int biezaca = min ? FParametr->PodajWartMin() : FParametr->PodajWartMax();
            // A text that is no whole number keeps the bound; a number past what the field takes is refused
            // with its bound, unless it is the stored bound shown again.
            const std::optional<int64_t> liczba =
                CalkowitaZTekstu(static_cast<QLineEdit*>(kontrolka)->text());
            // The number is held in 64 bits, so one too long for an int can still be compared with
            // the limits. The exception leaves before any setter runs, so the record keeps its old
            // bound.
            if (liczba && *liczba != biezaca && (*liczba < NajmniejszaGranica || *liczba > NajwiekszaGranica))
                throw EOdmowaLiczbyPola(min ? u"Początek zakresu liczb"_s : u"Koniec zakresu liczb"_s,
                                        NajmniejszaGranica, NajwiekszaGranica, liczba);
            // The cast cannot cut the number here: it has either passed the limits or equals the
            // stored bound.
            const int wartosc = liczba ? int(*liczba) : biezaca;
            if (min)
                FParametr->UstawWartMin(wartosc);
            else
                FParametr->UstawWartMax(wartosc);
            // The opposite bound is shown again from the record, so that an adjustment made there
            // by the setter would be seen.
            if (!AkceptacjaWszystkich)
                DostosujKontrolke(min ? EdWartoscMax : EdWartoscMin);
        }
    }
    TFmQORFormularzSlownika::AkceptujKontrolke(kontrolka);
}

void TFmQORFormularzParametru::DostosujKontrolke(QWidget* kontrolka)
{
    const bool mozna = CzyMoznaZapisac();
    const bool zakres = FParametr->CzyZakres();
    if (kontrolka == EdNazwa) {
        EdNazwa->setText(FParametr->PodajNazwe());
        EdNazwa->setEnabled(mozna);
    } else if (kontrolka == CbTyp) {
        CbTyp->setCurrentIndex(zakres ? 1 : 0);
        CbTyp->setEnabled(mozna);
    } else if (kontrolka == GrWartosci) {
        const int wartosci = zakres ? 0 : FParametr->PodajLiczbeWartosci();
        const bool edycja = mozna && !zakres;
        // Three values give 4 rows when editing is allowed and 3 when the right is missing; a
        // range gives none.
        GrWartosci->SetRowCount(edycja ? wartosci + 1 : wartosci);
        GrWartosci->setEnabled(edycja);
        GrWartosci->Repaint();
        // The two headings change only in this branch, so a change of type has to refresh the grid
        // as well as the bounds.
        LblLista->setEnabled(!zakres);
        LblZakres->setEnabled(zakres);
    } else if (kontrolka == EdWartoscMin || kontrolka == EdWartoscMax) {
        const bool min = kontrolka == EdWartoscMin;
        // For a list the bounds are shown blank. AkceptujKontrolke ignores these fields unless the
        // type is a range, so the blanks never reach the record.
        static_cast<QLineEdit*>(kontrolka)->setText(
            zakres ? QString::number(min ? FParametr->PodajWartMin() : FParametr->PodajWartMax())
                   : QString());
        kontrolka->setEnabled(mozna && zakres);
        (min ? LblWartoscMin : LblWartoscMax)->setEnabled(zakres);
    }
    TFmQORFormularzSlownika::DostosujKontrolke(kontrolka);
}

// Enter in the grid never leaves for the next field, and without an open editor it does nothing.
// The row is compared with the number of values before the editor closes, because closing it can
// add a value: with 3 values, row 3 is still the new-entry row at that moment, but would count as
// an ordinary row afterwards.
void TFmQORFormularzParametru::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == GrWartosci) {
        przejdzDalej = false;
        if (!GrWartosci->GetEditing())
            return;
        // A value added on the new-entry row puts the cursor on the next new-entry row itself.
        if (GrWartosci->GetRow() >= FParametr->PodajLiczbeWartosci())
            GrWartosci->HideEditorNoMove();
        else
            GrWartosci->HideEditorGoForward();
        return;
    }
    TFmQORFormularzSlownika::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORFormularzParametru::PokazWiersz(int wiersz)
{
    // The row count has to grow first, since the target can be a row that did not exist before the
    // value was added.
    DostosujKontrolke(GrWartosci);
    GrWartosci->SetCell(HdWartosci->GetSections().IndexOf(HdWartosci->GetSections().Find(u"Tekst"_s)),
                        wiersz);
}

void TFmQORFormularzParametru::GrWartosciAcceptText(int kolumna, int wiersz, const QString& tekst)
{
    const QString t = tekst.trimmed();
    const int wartosci = FParametr->PodajLiczbeWartosci();
    // An empty text changes nothing, so clearing a cell does not remove its value. A row equal to
    // the count is let through because it is the new-entry row.
    if (t.isEmpty() || !CzyMoznaZapisac() || FParametr->CzyZakres() || wiersz < 0 || wiersz > wartosci)
        return;
    const QString pole = Kolumna(kolumna);
    if (wiersz < wartosci && pole == u"Wartosc"_s) {
        bool liczba = false;
        const int numer = t.toInt(&liczba);
        // A text that is no whole number, such as "12a", writes the present number back.
        FParametr->UstawWartosc(wiersz, liczba ? numer : FParametr->PodajWartosc(wiersz));
    } else if (wiersz < wartosci && pole == u"Tekst"_s) {
        FParametr->UstawTekstWartosci(wiersz, t);
    } else if (wiersz == wartosci && pole == u"Tekst"_s) {
        // The new entry is not compared with the listed texts: the operator corrects a repeat in its row.
        FParametr->DodajWartosc(t);
        // The count was taken before the addition: with 3 values the new one sits in row 3 and the
        // next new-entry row is 4.
        PokazWiersz(wartosci + 1);
    }
}

// True only for a row holding a stored value, not the new-entry row, and only while the grid has
// the focus or an open editor. UstawStanKontrolek and SBarListaButtonClick share this test, so the
// buttons' look and their effect agree.
bool TFmQORFormularzParametru::CzyWierszWartosci()
{
    const int wiersz = GrWartosci->GetRow();
    return CzyMoznaZapisac() && !FParametr->CzyZakres() && FParametr->PodajLiczbeWartosci() > 0 &&
           (GrWartosci->hasFocus() || GrWartosci->GetEditing()) && wiersz >= 0 &&
           wiersz < FParametr->PodajLiczbeWartosci();
}

void TFmQORFormularzParametru::UstawStanKontrolek()
{
    TFmQORFormularzSlownika::UstawStanKontrolek();
    UstawPrzyciskiListy(SBarLista, CzyWierszWartosci(), GrWartosci->GetRow(),
                        FParametr->PodajLiczbeWartosci());
}

void TFmQORFormularzParametru::SBarListaButtonClick(TMStatusButton* przycisk, bool& obsluzony)
{
    obsluzony = false;
    if (CzyWierszWartosci()) {
        const int wiersz = GrWartosci->GetRow();
        const int ile = FParametr->PodajLiczbeWartosci();
        const int kolumna = GrWartosci->GetColumn();
        if (przycisk->HasName(u"Usun"_s)) {
            // The editor is dropped before the value goes; text accepted later would be written to
            // the value that has moved up into this row.
            GrWartosci->DiscardEditor();
            FParametr->UsunWartosc(wiersz);
            DostosujKontrolke(GrWartosci);
            obsluzony = true;
        } else if (przycisk->HasName(u"Przesun"_s)) {
            // This button moves nothing itself; it only explains the keyboard way.
            TxTools::MsgBox(Tekst(u"str_00001Przesun"_s,
                                  u"Użyj klawiatury: SHIFT + strzałka w górę lub w dół\r\n"
                                  u"aby zmienić kolejność tekstów w listach wyboru"_s),
                            Tekst(u"str_00002Przesun"_s, u"Przesuń wartość"_s), 64);
            obsluzony = true;
        } else if (ile >= 2 && ((przycisk->HasName(u"WGore"_s) && wiersz > 0) ||
                                (przycisk->HasName(u"WDol"_s) && wiersz < ile - 1))) {
            // With 3 values, moving down from row 1 swaps rows 1 and 2, while row 2 is already
            // stopped by the condition above.
            const int cel = przycisk->HasName(u"WGore"_s) ? wiersz - 1 : wiersz + 1;
            GrWartosci->DiscardEditor();
            FParametr->ZamienWartosci(wiersz, cel);
            DostosujKontrolke(GrWartosci);
            // The selection follows the moved value, so pressing the button again carries the same
            // value further.
            GrWartosci->SetCell(kolumna, cel);
            obsluzony = true;
        }
    } else if (przycisk->HasName(u"Przesun"_s)) {
        obsluzony = false;
    }
    // Deleting or moving changes the row or the count, so the buttons are brought up to date
    // whatever branch ran.
    UstawStanKontrolek();
}

void TFmQORFormularzParametru::SprawdzPoprawnosc()
{
    TFmQORFormularzSlownika::SprawdzPoprawnosc();
    // The checks below concern categories and goods already using the parameter, so a new one
    // skips them.
    if (FParametr->CzyNowy())
        return;
    const bool zakres = FParametr->CzyZakres();
    TMacSetOfIntegers lista;
    if (!zakres)
        FParametr->PodajWartosci(lista);
    // Both ends of a range belong to it: for 5 to 10, the value 10 passes and 11 does not. For a
    // list the value must be among the numbers collected above.
    auto poprawna = [&](int wartosc) {
        return zakres ? wartosc >= FParametr->PodajWartMin() && wartosc <= FParametr->PodajWartMax()
                      : lista.Contains(wartosc);
    };
    auto zapytaj = [&](const QString& poczatek, int wartosc) {
        const QString tekst =
            poczatek + QString::number(wartosc) +
            (zakres ? Tekst(u"str_00005"_s, u", czyli spoza dopuszczalnego zakresu.\r\n"_s)
                    : Tekst(u"str_00006"_s, u", której nie ma na liście poprawnych wartości.\r\n"_s)) +
            Tekst(u"str_00007"_s, u"Czy na pewno zapisać nowe ustawienia parametru ?\r\n"_s);
        // Any answer but 6 throws, which leaves the whole check at once, so a refusal about a
        // category means the goods are not looked at.
        if (TxTools::MsgBox(tekst, Tekst(u"str_00008"_s, u"Zmiana parametru opisu towaru"_s), 48 | 4 | 256) !=
            6)
            throw EQORPrzerwanie();
    };
    std::map<int, int> domyslne;
    FParametr->PodajWartosciDomyslneKategorii(domyslne);
    // The map is ordered by category id, so the question names the offending category with the
    // lowest id.
    for (const auto& [katId, wartosc] : domyslne)
        if (!poprawna(wartosc)) {
            auto kategoria = TDmQORWDBase::Utworz<TDmQORKategoria>(nullptr, Wykazy);
            kategoria->Wczytaj(katId);
            zapytaj(Tekst(u"str_00003"_s, u"Kategoria "_s) + u'"' + kategoria->PodajNazwe() + u'"' +
                        Tekst(u"str_00004"_s, u" ma dla tego parametru ustawioną wartość domyślną "_s),
                    wartosc);
            // One confirmed category stands for the rest: the operator is not asked again for each
            // of them, but the goods are still checked.
            break;
        }
    int towId = -1, wartosc = 0;
    // The record does this search itself and hands back one item with its value, so at most one
    // question is asked about goods.
    if (FParametr->ZnajdzTowarZNiepoprawnaWartoscia(towId, wartosc)) {
        auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
        towar->Wczytaj(towId);
        zapytaj(Tekst(u"str_00009"_s, u"Towar "_s) + u'"' + towar->PodajNazwe() + u'"' +
                    Tekst(u"str_00010"_s, u" ma dla tego parametru ustawioną wartość "_s),
                wartosc);
    }
}
