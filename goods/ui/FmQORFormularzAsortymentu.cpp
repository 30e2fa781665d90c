/*
 * Shows one assortment record in a form and takes the user's changes back into it.
 * DostosujKontrolke copies the record into a control, AkceptujKontrolke carries a control's
 * content back, and both then hand the control on to the base form. The margin, wholesale and
 * night editors go through Modyfikator, which wraps the record's current value in an object that
 * formats and parses it. FCenyOdZakupu, read once in the constructor, selects the captions, the
 * modifiers and the setters, so those three places must stay in step. The categories take their
 * own route, from the button or Ctrl+K through a list into the record's assignment.
 */
#include "goods/ui/FmQORFormularzAsortymentu.h"

#include "framework/Liczby.h"
#include "framework/QORMarza.h"
#include "framework/QORNarzutNocny.h"
#include "framework/QORRabatHurtowy.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/ui/RegulySlownikow.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <limits>

using namespace Qt::StringLiterals;

// The record is kept as a plain pointer and read by nearly every method, so it has to outlive the
// form.
TFmQORFormularzAsortymentu::TFmQORFormularzAsortymentu(QWidget* owner, TDmQORAsortyment* asortyment)
    : TFmQORFormularzSlownika(owner, asortyment, u"QorWyDok_FQORFmAs"_s, u"Asortyment"_s),
      FAsortyment(asortyment)
{
    setObjectName(u"FmQORFormularzAsortymentu"_s);
    LblRodzic = Etykieta("LblRodzic", Tekst(u"LblRodziCaption"_s, u"W asortymencie:"_s), 8, 10);
    EdRodzic = new QLineEdit(PodajObszar());
    EdRodzic->setObjectName(u"EdRodzic"_s);
    EdRodzic->setGeometry(140, 6, 282, 23);
    EdRodzic->setReadOnly(true);
    // Read-only and out of the focus order: the parent is shown here for information and
    // AkceptujKontrolke has no branch for it.
    EdRodzic->setFocusPolicy(Qt::NoFocus);
    QPalette zolty = EdRodzic->palette();
    zolty.setColor(QPalette::Base, QColor(255, 255, 183));
    zolty.setColor(QPalette::Text, QColor(79, 79, 79));
    EdRodzic->setPalette(zolty);
    auto* linia = new QFrame(PodajObszar());
    linia->setObjectName(u"BvRodzic"_s);
    linia->setFrameShape(QFrame::HLine);
    linia->setGeometry(8, 34, 414, 4);
    Image->move(8, 44);
    // Left edge of the value column. Edytor repeats the same 300 for its editors, so moving the
    // column means changing both.
    const int x = 300;
    Etykieta("LblNazwa", Tekst(u"LblNazwaCaption"_s, u"Nazwa:"_s), 56, 50);
    EdNazwa = Kontrolka<QLineEdit>("EdNazwa", 110, 46, 312, 23);
    // No longer than its column: a longer name would be refused by the server, or kept whole by SQLite.
    EdNazwa->setMaxLength(120);
    // Has to be read before the captions below are chosen. It is not read again, so a form that is
    // already open keeps the meaning it started with.
    FCenyOdZakupu = RegulySlownikow::CzyParametrWlaczony(Wykazy, 4);
    Etykieta("LblMarza", Tekst(u"LblMarzaCaption"_s, u"Domyślna marża:"_s), 56, 84);
    MEdMarza = Edytor("MEdMarza", 80);
    Etykieta("LblHurtRabat",
             FCenyOdZakupu ? Tekst(u"LblHurtRCaption_00001"_s, u"Domyślna marża hurtowa:"_s)
                           : Tekst(u"LblHurtRCaption_00002"_s, u"Domyślny rabat hurtowy:"_s),
             56, 112);
    MEdHurtRabat = Edytor("MEdHurtRabat", 108);
    Etykieta("LblNocNarzut",
             FCenyOdZakupu ? Tekst(u"LblNocNaCaption_00001"_s, u"Domyślna marża nocna:"_s)
                           : Tekst(u"LblNocNaCaption_00002"_s, u"Domyślny narzut nocny:"_s),
             56, 140);
    MEdNocNarzut = Edytor("MEdNocNarzut", 136);
    LblPrzydzialKategorii =
        Etykieta("LblPrzydzialKategorii",
                 Tekst(u"LblPrzydCaption"_s, u"Przydział kategorii do tego asortymentu:"_s), 8, 172);
    SbPrzydzialKategorii = new QToolButton(PodajObszar());
    SbPrzydzialKategorii->setObjectName(u"SbPrzydzialKategorii"_s);
    // The dots stand for the picker's picture; the shortcut beside them is bold.
    SbPrzydzialKategorii->setText(u"... Ctrl+K"_s);
    QFont gruba = SbPrzydzialKategorii->font();
    gruba.setBold(true);
    SbPrzydzialKategorii->setFont(gruba);
    SbPrzydzialKategorii->setGeometry(x, 168, 122, 23);
    SbPrzydzialKategorii->setFocusPolicy(Qt::NoFocus);
    // Qt does not support exceptions leaving a slot, so errors from the category list are caught
    // here and shown.
    connect(SbPrzydzialKategorii, &QToolButton::clicked, this, [this] {
        try {
            SbPrzydzialKategoriiClick();
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
    // The right-to-left layout puts the caption on the left and the box at the right end, in line
    // with the value column.
    auto pole = [this](const char* nazwa, const QString& tekst, int gora) {
        auto* c = Kontrolka<QCheckBox>(nazwa, 8, gora, 330, 22);
        c->setText(tekst);
        c->setLayoutDirection(Qt::RightToLeft);
        return c;
    };
    CbUkrytyNaPanelach =
        pole("CbUkrytyNaPanelach", Tekst(u"LblUkrytCaption"_s, u"Ukryty na panelach Kasix:"_s), 200);
    CbDostepnyNaBonowniku =
        pole("CbDostepnyNaBonowniku", Tekst(u"LblDostNCaption"_s, u"Dostępny na Bonowniku:"_s), 226);
    CbAutoEtykiety =
        pole("CbAutoEtykiety", Tekst(u"CbAutoEtCaption"_s, u"Automatyczne etykiety po zmianie ceny:"_s), 252);
    LblZapas = Etykieta("LblZapas",
                        Tekst(u"LblZapasCaption"_s, u"Wskaźnik zapasu dla generatora zamówień:"_s), 8, 284);
    MEdZapas = Edytor("MEdZapas", 280);
    const char* const uwagi[] = {"Operacje narzucania marży (rabatu, narzutu) na towary z asortymentu",
                                 "dawniej uruchamiane z tego okna, od wersji 7.2.111.150 są dostępne",
                                 "w menu głównym programu: Towary -> Grupowe operacje na towarach."};
    const char* const idUwag[] = {"LblUwagaCaption_00001", "LblUwagaCaption_00002", "LblUwagaCaption"};
    // The note is three separate labels, 15 pixels apart at 314, 329 and 344. Their translation
    // keys are irregular: the first two are numbered, the last is the bare LblUwagaCaption.
    for (int i = 0; i < 3; ++i) {
        QLabel* l =
            Etykieta(i == 0   ? "LblUwaga1"
                     : i == 1 ? "LblUwaga2"
                              : "LblUwaga3",
                     Tekst(QString::fromLatin1(idUwag[i]), QString::fromUtf8(uwagi[i])), 8, 314 + i * 15);
        QFont f = l->font();
        f.setItalic(true);
        f.setPointSize(8);
        l->setFont(f);
        QPalette granat = l->palette();
        granat.setColor(QPalette::WindowText, QColor(0, 0, 128));
        l->setPalette(granat);
        l->adjustSize();
    }
    // The tool button merely displays Ctrl+K; the key itself is registered here. ObsluzPrzycisk
    // recognises the action by this name, so the two strings must match.
    StatBar->AddButton(u"PrzydzialKategorii"_s, u"PrzydzialKategorii"_s, QKeySequence(Qt::CTRL | Qt::Key_K),
                       false);
    // The last note line starts at 344, so 363 leaves room for it, and the status bar's own height
    // is added below.
    resize(430, 363 + PodajStatBar()->sizeHint().height());

    // Kept for the life of the form, like FCenyOdZakupu: it enables the category button and is
    // checked again before the list opens.
    FPrzydzialKategorii = RegulySlownikow::CzyParametrWlaczony(Wykazy, 70);
    // A new assortment under a hidden parent starts hidden as well. The value goes into the record
    // and not the check box, because DostosujKontrolke fills the box from the record.
    if (FAsortyment->CzyNowy() && FAsortyment->CzyRodzicUkryty())
        FAsortyment->UstawUkrytyNaPanelach(true);
}

// Creates a right-aligned number editor in the value column. Its text is not set here:
// PodajTekstKontrolki supplies it from the record.
TMEditor* TFmQORFormularzAsortymentu::Edytor(const char* nazwa, int gora)
{
    auto* e = new TMEditor(PodajObszar(), QString::fromLatin1(nazwa));
    e->setGeometry(300, gora, 122, 23);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PowiazEdytor(e);
    return e;
}

// Both conditions are needed: the record must allow editing and the goods must not come from the
// central office. The same answer enables the controls, gates AkceptujKontrolke and decides
// whether chosen categories are kept, so a stricter rule belongs here.
bool TFmQORFormularzAsortymentu::CzyMoznaZapisac()
{
    return FAsortyment->CzyWolnoEdytowac() && !RegulySlownikow::CzyTowaryZCentrali(Wykazy);
}

void TFmQORFormularzAsortymentu::DostosujFormularz()
{
    UstawTytul(u"Nowy asortyment"_s, u"Asortyment ["_s);
}

// Builds a fresh object on each call, so parsing text into it leaves the record untouched until a
// setter is called. For a control other than the three editors the result is null, and the callers
// use that as their test of whether the control is one of them.
std::unique_ptr<TQORModyfikatorBase> TFmQORFormularzAsortymentu::Modyfikator(QWidget* kontrolka)
{
    const int marza = FAsortyment->PodajFormeMarzy() ? 1 : 0;
    std::unique_ptr<TQORModyfikatorBase> m;
    if (kontrolka == MEdMarza) {
        m = std::make_unique<TQORMarza>(marza);
        m->UstawWartosc(FAsortyment->PodajMarze());
    } else if (kontrolka == MEdHurtRabat) {
        // With FCenyOdZakupu set, the wholesale field holds a margin and follows the margin's
        // form; otherwise it holds a discount with a form of its own. AkceptujKontrolke must pick
        // the setter by the same flag, or a margin would be stored as a discount.
        if (FCenyOdZakupu) {
            m = std::make_unique<TQORMarza>(marza);
            m->UstawWartosc(FAsortyment->PodajRabatHurtowyJakoMarze());
        } else {
            m = std::make_unique<TQORRabatHurtowy>(FAsortyment->PodajFormeRabatu() ? 1 : 0);
            m->UstawWartosc(FAsortyment->PodajRabatHurtowy());
        }
    } else if (kontrolka == MEdNocNarzut) {
        // The night field switches in the same way, between a margin and a surcharge with its own
        // form.
        if (FCenyOdZakupu) {
            m = std::make_unique<TQORMarza>(marza);
            m->UstawWartosc(FAsortyment->PodajNarzutNocnyJakoMarze());
        } else {
            m = std::make_unique<TQORNarzutNocny>(FAsortyment->PodajFormeNarzutu() ? 1 : 0);
            m->UstawWartosc(FAsortyment->PodajNarzutNocny());
        }
    }
    return m;
}

// Gives two texts for one value. For display a zero is left blank and other values use the
// two-place format; for editing the modifier's plain format is used, and AkceptujKontrolke
// compares against that one to detect a change.
void TFmQORFormularzAsortymentu::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    if (auto m = Modyfikator(kontrolka)) {
        tekst = !doWyswietlenia              ? m->Formatuj()
                : m->PodajWartosc().IsZero() ? QString()
                                             : m->FormatujDwaMiejsca();
    } else if (kontrolka == MEdZapas) {
        // A stock index of 0 displays as an empty field but is edited as "0"; an index of 14 reads
        // "14" both ways.
        const int zapas = FAsortyment->PodajWskaznikZapasu();
        tekst = doWyswietlenia && zapas == 0 ? QString() : QString::number(zapas);
    }
    TFmQORFormularzSlownika::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

// Writes one control into the record. On a form that may not be saved the writing is skipped, but
// the base form still gets its call at the end.
void TFmQORFormularzAsortymentu::AkceptujKontrolke(QWidget* kontrolka)
{
    if (CzyMoznaZapisac()) {
        if (kontrolka == EdNazwa) {
            FAsortyment->UstawNazwe(EdNazwa->text());
        } else if (auto m = Modyfikator(kontrolka)) {
            // The cast is sound because Modyfikator returns an object for the three TMEditor
            // fields and nothing else. Text equal to the record's own edit text is neither parsed
            // nor stored, so leaving a field unchanged does not touch the record.
            const QString tekst = static_cast<TMEditor*>(kontrolka)->text().trimmed();
            QString biezacy;
            PodajTekstKontrolki(biezacy, kontrolka, false);
            if (tekst != biezacy) {
                Currency wartosc;
                // An emptied field bypasses the parser and stores a default Currency, so clearing
                // the text is a valid entry and not a parse error.
                if (!tekst.isEmpty()) {
                    m->UstawZTekstu(tekst);
                    wartosc = m->PodajWartosc();
                }
                if (kontrolka == MEdMarza)
                    FAsortyment->UstawMarze(wartosc);
                else if (kontrolka == MEdHurtRabat)
                    FCenyOdZakupu ? FAsortyment->UstawRabatHurtowyJakoMarze(wartosc)
                                  : FAsortyment->UstawRabatHurtowy(wartosc);
                else
                    FCenyOdZakupu ? FAsortyment->UstawNarzutNocnyJakoMarze(wartosc)
                                  : FAsortyment->UstawNarzutNocny(wartosc);
            }
        } else if (kontrolka == MEdZapas && FAsortyment->CzyMoznaZmieniacWskaznikZapasu()) {
            // The same comparison as for the margins: unchanged text does not reach the setter.
            const QString tekst = MEdZapas->text().trimmed();
            QString biezacy;
            PodajTekstKontrolki(biezacy, MEdZapas, false);
            if (tekst != biezacy) {
                // Read as every number field reads: the grouped form taken, no number and a value no whole
                // number of days can hold refused with the catalogue's word, which puts the text back.
                const Currency wartosc =
                    tekst.isEmpty() ? Currency()
                                    : ZamienTekstNaLiczbe(tekst, Currency::Miejsca, ZnakDowolny,
                                                          Currency::FromInt(std::numeric_limits<int>::max()) +
                                                              Currency::FromInt(1));
                // Days are whole and not negative: 2.9 is stored as 2, while 0.5 and -3 both
                // become 0.
                FAsortyment->UstawWskaznikZapasu(wartosc < Currency::FromInt(1) ? 0 : int(wartosc.Trunc()));
            }
        } else if (kontrolka == CbUkrytyNaPanelach) {
            FAsortyment->UstawUkrytyNaPanelach(CbUkrytyNaPanelach->isChecked());
        } else if (kontrolka == CbDostepnyNaBonowniku) {
            FAsortyment->UstawDostepnyNaBonowniku(CbDostepnyNaBonowniku->isChecked());
        } else if (kontrolka == CbAutoEtykiety && FAsortyment->CzyMoznaZmieniacAutoEtykiety()) {
            FAsortyment->UstawAutoEtykiety(CbAutoEtykiety->isChecked());
        }
    }
    TFmQORFormularzSlownika::AkceptujKontrolke(kontrolka);
}

// Fills one control from the record and enables it by the current rights. The enabling conditions
// mirror the ones in AkceptujKontrolke, so a field that looks editable is also one whose value is
// taken.
void TFmQORFormularzAsortymentu::DostosujKontrolke(QWidget* kontrolka)
{
    const bool mozna = CzyMoznaZapisac();
    if (kontrolka == EdNazwa) {
        EdNazwa->setText(FAsortyment->PodajNazwe());
        EdNazwa->setEnabled(mozna);
        // These two follow the setting alone and not the right to save, so a user who may not edit
        // can still open the list and look at the assignment.
        LblPrzydzialKategorii->setEnabled(FPrzydzialKategorii);
        SbPrzydzialKategorii->setEnabled(FPrzydzialKategorii);
        // The parent shows with the name: a top-level assortment says so instead.
        if (FAsortyment->PodajRodzica() < 0) {
            EdRodzic->clear();
            EdRodzic->hide();
            LblRodzic->setText(
                FAsortyment->CzyNowy()
                    ? Tekst(u"LblRodziCaption_00001"_s, u"To będzie jeden z głównych asortymentów."_s)
                    : Tekst(u"LblRodziCaption_00002"_s, u"To jest jeden z głównych asortymentów."_s));
        } else {
            EdRodzic->setText(FAsortyment->PodajNazweRodzica());
            EdRodzic->show();
            LblRodzic->setText(Tekst(u"LblRodziCaption_00003"_s, u"W asortymencie:"_s));
        }
        // The caption varies in length between the three texts, so the label is measured again
        // after each change.
        LblRodzic->adjustSize();
        EdRodzic->setEnabled(mozna);
    } else if (kontrolka == MEdMarza || kontrolka == MEdHurtRabat || kontrolka == MEdNocNarzut) {
        auto* e = static_cast<TMEditor*>(kontrolka);
        e->setEnabled(mozna);
        // The text about to be shown comes from the record, so the mark of a user's edit is
        // dropped with it.
        e->setModified(false);
        e->Odswiez();
    } else if (kontrolka == MEdZapas) {
        // The index has a condition of its own on top of the right to save, and its caption is
        // greyed together with the field.
        const bool zapas = mozna && FAsortyment->CzyMoznaZmieniacWskaznikZapasu();
        MEdZapas->setEnabled(zapas);
        LblZapas->setEnabled(zapas);
        MEdZapas->setModified(false);
        MEdZapas->Odswiez();
    } else if (kontrolka == CbUkrytyNaPanelach) {
        CbUkrytyNaPanelach->setChecked(FAsortyment->CzyUkrytyNaPanelach());
        CbUkrytyNaPanelach->setEnabled(mozna);
    } else if (kontrolka == CbDostepnyNaBonowniku) {
        CbDostepnyNaBonowniku->setChecked(FAsortyment->CzyDostepnyNaBonowniku());
        CbDostepnyNaBonowniku->setEnabled(mozna);
    } else if (kontrolka == CbAutoEtykiety) {
        CbAutoEtykiety->setChecked(FAsortyment->CzyAutoEtykiety());
        CbAutoEtykiety->setEnabled(mozna && FAsortyment->CzyMoznaZmieniacAutoEtykiety());
    }
    TFmQORFormularzSlownika::DostosujKontrolke(kontrolka);
}

// Lets the user tick categories in a list and compares the result with the previous set. A
// cancelled list or an unchanged set ends without a message.
void TFmQORFormularzAsortymentu::SbPrzydzialKategoriiClick()
{
    if (!FPrzydzialKategorii)
        return;
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKategorii>(nullptr, false, Wykazy);
    TQORPrzydzialKategoriiDoAsortymentu* przydzial = FAsortyment->PodajPrzydzialKategorii();
    TMacSetOfIntegers przed;
    przydzial->PodajKategorie(przed);
    // The list works on a copy, so the original set stays available for the comparison.
    TMacSetOfIntegers wybrane = przed;
    if (!lista->WybierzElementyZZaznaczeniem(wybrane, true, nullptr, false))
        return;
    // Different sizes already mean a change; with equal sizes one new member proves it. From {1,
    // 2} to {1, 3} the sizes match, but 3 is not in the old set, so it counts as changed.
    bool zmiana = wybrane.GetCount() != przed.GetCount();
    for (int i = 0; !zmiana && i < wybrane.GetCount(); ++i)
        zmiana = !przed.Contains(wybrane.GetValues(i));
    if (!zmiana)
        return;
    // The new set goes into the record's assignment, and the message tells the user that the
    // database follows when the card is approved. Without the right to save, the choice is dropped
    // and the user is told so.
    if (CzyMoznaZapisac()) {
        przydzial->UstawKategorie(wybrane);
        TxTools::MsgBox(Tekst(u"str_00001"_s,
                              u"Zmodyfikowano przydział kategorii do asortymentu.\r\nZmiany zostaną "
                              u"zapisane do bazy dopiero po zatwierdzeniu karty asortymentu.\r\n"_s),
                        Tekst(u"str_00002"_s, u"Zmiany jeszcze nie zatwierdzone"_s), 64);
    } else {
        TxTools::MsgBox(Tekst(u"str_00003"_s,
                              u"Nie modyfikowano przydziału kategorii do asortymentu.\r\nLista "
                              u"kategorii była wyświetlona tylko do wglądu."_s),
                        Tekst(u"str_00004"_s, u"Brak uprawnień"_s), 64);
    }
}

// The shortcut is stricter than the tool button: it also requires the right to save, so viewing
// the list on a read-only card is left to the mouse. False means the action was refused.
bool TFmQORFormularzAsortymentu::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                bool akcjaDozwolona)
{
    if (przycisk->HasName(u"PrzydzialKategorii"_s)) {
        if (!akcjaDozwolona || !CzyMoznaZapisac() || !FPrzydzialKategorii)
            return false;
        // Goes through the tool button instead of calling the handler, because the button's
        // connection is what catches exceptions.
        KliknijPrzycisk(SbPrzydzialKategorii);
        return true;
    }
    return TFmQORFormularzSlownika::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}
