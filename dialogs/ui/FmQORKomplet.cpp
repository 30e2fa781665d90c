/*
 * Edits the name and the seller's hint of one TQORKomplet, or only shows them when the user has no
 * right to edit. The right is read once, in the constructor, and then decides in each method
 * whether a control can change the set and which buttons are seen. Accepted controls write into
 * Komplet, and Zapisz stores it, asking first what to do with linked goods when the name has
 * changed. The window closes with 1 after storing and with 2 when left through Anuluj.
 */
#include "dialogs/ui/FmQORKomplet.h"

#include "framework/QORPrzerwanie.h"
#include "goods/OknaKompletow.h"
#include "goods/QORKomplet.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MemoTylkoDoOdczytu.h"
#include "platform/korvel/xTools.h"

#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// Fetches a text from this window's own language section, with the Polish wording as the default.
QString TekstKompletu(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorKplt"_s, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}
} // namespace

// Keeps a reference to the set, which must outlive the window. The controls are left empty here
// and get their contents from DostosujKontrolke.
TFmQORKomplet::TFmQORKomplet(QWidget* owner, TQORKomplet& komplet)
    : TFmQORWDDlgBase(owner), Komplet(komplet), Prawo(CzyWolnoEdytowacKomplety(komplet.PodajWykazy()))
{
    setObjectName(u"FmQORKomplet"_s);
    setWindowTitle(TekstKompletu("Caption", "Szczegóły kompletu"));
    setMinimumSize(300, 180);
    resize(564, 326);
    auto* uklad = new QGridLayout(PodajObszar());
    uklad->setContentsMargins(8, 8, 8, 8);
    QFont arial(u"Arial"_s);
    arial.setPixelSize(13);
    LblNazwa = new QLabel(TekstKompletu("LblNazwaCaption", "Nazwa:"), PodajObszar());
    LblNazwa->setObjectName(u"LblNazwa"_s);
    LblNazwa->setFont(arial);
    EdNazwa = new QLineEdit(PodajObszar());
    EdNazwa->setObjectName(u"EdNazwa"_s);
    LblNazwa->setBuddy(EdNazwa);
    LblTekst =
        new QLabel(TekstKompletu("LblTekstCaption", "Tekst podpowiedzi dla sprzedawcy:"), PodajObszar());
    LblTekst->setObjectName(u"LblTekst"_s);
    MemTekst = new QPlainTextEdit(PodajObszar());
    MemTekst->setObjectName(u"MemTekst"_s);
    MemTekst->setLineWrapMode(QPlainTextEdit::NoWrap);
    LblTekst->setBuddy(MemTekst);
    uklad->addWidget(LblNazwa, 0, 0);
    uklad->addWidget(EdNazwa, 0, 1);
    uklad->addWidget(LblTekst, 1, 0, 1, 2);
    uklad->addWidget(MemTekst, 2, 0, 1, 2);
    // The signal also comes when the text is set from code, so the label's colour follows both
    // typing and refilling.
    connect(EdNazwa, &QLineEdit::textChanged, this, [this] { EdNazwaChange(); });
    PowiazZmiane(EdNazwa);
    StatBar->AddButton(u"OK"_s, TekstKompletu("StatBarButtons1Text_00005", "Zapisz zmiany"),
                       QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, TekstKompletu("StatBarButtons1Text_00006", "Wyjście bez zapisu"),
                       QKeySequence(Qt::Key_Escape));
}

// Turns the label red as a warning while the typed name counts as a change for an existing set. A
// new set has no earlier name to differ from, and without the right to edit there is nothing to
// warn about.
void TFmQORKomplet::EdNazwaChange()
{
    const bool inna = Prawo && !Komplet.CzyNowy() && Komplet.CzyZmianaNazwy(EdNazwa->text());
    LblNazwa->setStyleSheet(inna ? u"color: red;"_s : QString());
}

void TFmQORKomplet::AkceptujKontrolke(QWidget* kontrolka)
{
    // Without the right to edit nothing is copied, so the set keeps its values even if a control
    // is accepted.
    if (Prawo && kontrolka == EdNazwa)
        Komplet.UstawNazwe(EdNazwa->text());
    else if (Prawo && kontrolka == MemTekst)
        Komplet.Tekst() = MemTekst->toPlainText().split(u'\n');
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORKomplet::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdNazwa) {
        setWindowTitle(Komplet.CzyNowy()
                           ? TekstKompletu("CaptionKompletCzyNowy", "Nowy komplet")
                           : TekstKompletu("CaptionKompletCzyNowy_00001", "Szczegóły kompletu"));
        // Set on each refresh, so the field's state follows the right to edit along with its text.
        EdNazwa->setEnabled(Prawo);
        EdNazwa->setText(Komplet.PodajNazwe());
        // Called explicitly because setting the same text again emits no textChanged, and the
        // colour would then not be refreshed.
        EdNazwaChange();
    } else if (kontrolka == MemTekst) {
        // Joins the lines with the same character AkceptujKontrolke splits at, so the two lines
        // "a" and "b" come back as the same two lines.
        MemTekst->setPlainText(Komplet.Tekst().join(u'\n'));
        UstawMemoTylkoDoOdczytu(*MemTekst, !Prawo);
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

// Without the right to edit OK disappears and the remaining button reads "Powrót", as there is
// nothing to save or give up.
void TFmQORKomplet::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // The bar may have no such button, so the pointer is tested before use.
    if (TMStatusButton* ok = bar->FindButton(u"OK"_s)) {
        ok->SetText(Komplet.CzyNowy() ? TekstKompletu("BOKTextKompletCzyNowy", "Zapisz nowy")
                                      : TekstKompletu("BOKTextKompletCzyNowy_00001", "Zapisz zmiany"));
        ok->SetEnabled(Prawo);
        ok->SetVisible(Prawo);
    }
    if (TMStatusButton* anuluj = bar->FindButton(u"Anuluj"_s))
        anuluj->SetText(Prawo ? TekstKompletu("BAnulujText", "Wyjście bez zapisu")
                              : TekstKompletu("BAnulujText_00001", "Powrót"));
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

void TFmQORKomplet::Zapisz()
{
    // Brings what is still only in the controls into Komplet. It has to come first, or a name just
    // typed would be missed by the test below and by the save.
    AkceptujWszystkieKontrolki();
    bool poprawOpisy = false;
    if (Komplet.CzyZmienionoNazwe()) {
        // Asked only after a change of name, as the goods' Opis field may still carry the old one.
        // The third button, cancel, is the default, so a stray Enter saves nothing.
        const int odpowiedz = TxTools::MsgBox(
            TekstKompletu("mrTxToolsMsgBoxstr", "UWAGA: zmieniono nazwę kompletu !") + u'\n' +
                TekstKompletu("mrTxToolsMsgBoxstr_00001", "Czy dla towarów dotychczas powiązanych z tym "
                                                          "kompletem poprawić odpowiednie pole Opis ?") +
                u"\n\n"_s +
                TekstKompletu(
                    "mrTxToolsMsgBoxstr_00002",
                    " [TAK] - zapis zmian kompletu i poprawienie pola Opis w powiązanych towarach") +
                u'\n' +
                TekstKompletu(
                    "mrTxToolsMsgBoxstr_00003",
                    " [NIE] - tylko zapis zmian kompletu, mogą pozostać towary z nieprawidłowym wpisem") +
                u'\n' +
                TekstKompletu("mrTxToolsMsgBoxstr_00004", " [ANULUJ] - rezygnacja z zapisu mian kompletu"),
            TekstKompletu("mrTxToolsMsgBoxstrc_str", "Modyfikacja kompletu"),
            TxTools::mbYesNoCancel | TxTools::mbIconQuestion | TxTools::mbDefButton3);
        // Any answer other than yes or no leaves before the save, and the window stays open for
        // further editing.
        if (odpowiedz != TxTools::idYes && odpowiedz != TxTools::idNo)
            return;
        poprawOpisy = odpowiedz == TxTools::idYes;
    }
    int ile = 0;
    // The pointer doubles as the switch: with an address the linked goods are corrected and
    // counted in ile, with null only the set is stored.
    Komplet.Zapisz(poprawOpisy ? &ile : nullptr);
    if (poprawOpisy)
        TxTools::MsgBox(TekstKompletu("TxToolsMsgBoxstr", "Poprawiono odpowiednie pole Opis dla towarów: ") +
                            QString::number(ile),
                        TekstKompletu("TxToolsMsgBoxstrc_str", "Zmieniono komplet"),
                        TxTools::mbOK | TxTools::mbIconInformation);
    // Reached only after the save has returned, so an exception from it leaves the window without
    // an accepting result.
    UstawWynikModalny(1);
}

bool TFmQORKomplet::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s)) {
        // The right is tested here too and not left to the hidden button alone.
        if (!akcjaDozwolona || !Prawo)
            return false;
        Zapisz();
        return true;
    }
    if (przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        UstawWynikModalny(2);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Returns true only when the set was saved. The window's own settings are written back in either
// case.
bool TFmQORKomplet::EdytujKompletWOknie(TQORKomplet& komplet)
{
    const QString klucz = u"Formularze\\Komplet"_s;
    auto okno = std::make_unique<TFmQORKomplet>(nullptr, komplet);
    okno->WczytajUstawienia(klucz);
    // Fills the controls from the set before showing; the constructor has only built them.
    okno->DostosujWszystkieKontrolki();
    const bool ok = okno->ShowModal() == 1;
    okno->ZapiszUstawienia(klucz);
    return ok;
}

// Gives TOknaKompletow a pointer to the editing function, so the goods code can open this window
// without including it.
void TFmQORKomplet::Zarejestruj()
{
    TOknaKompletow::UstawEdytujKompletWOknie(&TFmQORKomplet::EdytujKompletWOknie);
}
