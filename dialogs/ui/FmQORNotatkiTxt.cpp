/*
 * Edits or shows the note of one goods record as plain text, with a limited length, a character
 * count and buttons that put HTML tags into it. The textChanged handler keeps the text within
 * MaksZnakow and refreshes the count. "Ok" leads to Zapisz, which puts the note into the record
 * and, for goods already saved, stores it at once. PokazNotatki hands the text back to its caller
 * separately from that save.
 */
#include "dialogs/ui/FmQORNotatkiTxt.h"

#include "goods/DmQORTowar.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MemoTylkoDoOdczytu.h"
#include "platform/korvel/xTools.h"

#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
QString TekstNotatek(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorNot"_s, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}
} // namespace

TFmQORNotatkiTxt::TFmQORNotatkiTxt(QWidget* owner, TDmQORTowar& towar, const QString& tekst,
                                   bool tylkoDoOdczytu)
    : TFmQORWDDlgBase(owner), Towar(towar), TylkoDoOdczytu(tylkoDoOdczytu)
{
    setObjectName(u"FmQORNotatkiTxt"_s);
    resize(661, 605);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    PanTlo = new QFrame(PodajObszar());
    PanTlo->setObjectName(u"PanTlo"_s);
    uklad->addWidget(PanTlo);
    auto* tlo = new QVBoxLayout(PanTlo);
    tlo->setContentsMargins(0, 0, 0, 0);
    tlo->setSpacing(0);
    NotatkiTxt = new QPlainTextEdit(PanTlo);
    NotatkiTxt->setObjectName(u"NotatkiTxt"_s);
    NotatkiTxt->setFrameShape(QFrame::NoFrame);
    tlo->addWidget(NotatkiTxt, 1);
    PanLiczZnaki = new QFrame(PanTlo);
    PanLiczZnaki->setObjectName(u"PanLiczZnaki"_s);
    PanLiczZnaki->setFixedHeight(23);
    lblLiczZnaki = new QLabel(u"-"_s, PanLiczZnaki);
    lblLiczZnaki->setObjectName(u"lblLiczZnaki"_s);
    lblLiczZnaki->move(10, 2);
    lblLiczZnaki->setMinimumWidth(200);
    tlo->addWidget(PanLiczZnaki);

    StatBar->AddButton(u"Ok"_s, TekstNotatek("StatBarButtonsOkText", "Zapisz"), QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, TekstNotatek("StatBarButtonsAnulujText", "Anuluj"),
                       QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(u"FormatujHTML"_s, TekstNotatek("StatBarButtonsFormatujText", "Formatuj <HTML>"),
                       QKeySequence(Qt::CTRL | Qt::Key_H));
    StatBar->AddButton(u"Pogrubienie"_s, TekstNotatek("StatBarButtonsPogrubieText", "Pogrubienie <B>"),
                       QKeySequence(Qt::CTRL | Qt::Key_B));
    StatBar->AddButton(u"Podkreslenie"_s, TekstNotatek("StatBarButtonsPodkreslText", "Podkreślenie <U>"),
                       QKeySequence(Qt::CTRL | Qt::Key_U));

    // The note is shown as a line: its text followed by a line break.
    NotatkiTxt->setPlainText((TylkoDoOdczytu ? Towar.PodajNotatki() : tekst.trimmed()) + u'\n');
    // Read-only, the box shows the note of the record itself and tekst is not used.
    UstawMemoTylkoDoOdczytu(*NotatkiTxt, TylkoDoOdczytu);
    // Connected after the first text is set, so opening the window does not trigger the handler;
    // the count is therefore shown by a separate call at the end.
    connect(NotatkiTxt, &QPlainTextEdit::textChanged, this, [this] {
        // Typing stops at the limit.
        const QString t = NotatkiTxt->toPlainText();
        if (t.size() > MaksZnakow) {
            QTextCursor kursor = NotatkiTxt->textCursor();
            // The cursor may stand beyond the part that is kept, for instance after a paste at the
            // end, so its position is limited to the new length.
            const int pozycja = std::min(kursor.position(), MaksZnakow);
            // Replacing the text would raise textChanged again from inside its own handler. The
            // block ends with these braces, before the count is refreshed.
            const QSignalBlocker blokada(NotatkiTxt);
            NotatkiTxt->setPlainText(t.left(MaksZnakow));
            // Replacing the whole text moves the cursor to the start, so a fresh one is taken and
            // put back where the user was typing.
            kursor = NotatkiTxt->textCursor();
            kursor.setPosition(pozycja);
            NotatkiTxt->setTextCursor(kursor);
        }
        PokazLiczbeZnakow();
    });
    setWindowTitle(TekstNotatek("TFmQORNoCaption", "Notatki TowId:[") + QString::number(Towar.PodajId()) +
                   u']');
    PokazLiczbeZnakow();
}

void TFmQORNotatkiTxt::PokazLiczbeZnakow()
{
    // Counts what the box holds, including the line break added on opening: the note "abc" shows 4
    // at first, although 3 characters would be saved after trimming.
    lblLiczZnaki->setText(QString::number(NotatkiTxt->toPlainText().size()) + u" / "_s +
                          QString::number(MaksZnakow));
}

void TFmQORNotatkiTxt::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // The base class goes first, so that read-only mode has the last word on these four buttons.
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
    for (const QString& nazwa : {u"Ok"_s, u"FormatujHTML"_s, u"Pogrubienie"_s, u"Podkreslenie"_s})
        if (TMStatusButton* b = bar->FindButton(nazwa))
            b->SetEnabled(!TylkoDoOdczytu);
}

void TFmQORNotatkiTxt::OtoczZaznaczenie(const QString& poczatek, const QString& koniec)
{
    const QTextCursor kursor = NotatkiTxt->textCursor();
    QString tekst = NotatkiTxt->toPlainText();
    // Without a selection, or without room, the text stays as it is. The 8 covers the 7 characters
    // of a pair such as <B> and </B> and leaves one spare.
    if (!kursor.hasSelection() || tekst.size() + 8 > MaksZnakow)
        return;
    // The closing tag goes in first, because inserting the opening one would shift the end of the
    // selection. With "ala" selected in "ala ma", "</B>" goes in at 3 and "<B>" at 0, which gives
    // "<B>ala</B> ma".
    tekst.insert(kursor.selectionEnd(), koniec);
    tekst.insert(kursor.selectionStart(), poczatek);
    NotatkiTxt->setPlainText(tekst);
    PokazLiczbeZnakow();
}

void TFmQORNotatkiTxt::Zapisz()
{
    // Trimming also takes off the line break the constructor added. The record gets the note in
    // both cases below; they differ only in whether it is stored now.
    Towar.UstawNotatki(NotatkiTxt->toPlainText().trimmed());
    // An id of -1 marks goods not saved yet: there is no stored record to update, so the user is
    // told that the note waits for the card's own save.
    if (Towar.PodajId() == -1)
        TxTools::MsgBox(
            TekstNotatek("TFmQORNoObsluzPrmsg", "Uwaga, nowy towar nie został jeszcze zapisany.") + u'\n' +
                TekstNotatek("TFmQORNoObsluzPrmsg_00001",
                             "Zapis notatki nastąpi po zapisaniu towaru z poziomu karty towaru."),
            TekstNotatek("zPrTxToolsMsgBoxmsgc_str", "Nowy towar"), TxTools::mbOK | TxTools::mbIconWarning);
    else
        Towar.ZapiszSameNotatki();
    UstawWynikModalny(1);
}

bool TFmQORNotatkiTxt::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    // Sorting out the window's own buttons first lets one akcjaDozwolona check serve all five, and
    // makes the last else below mean "FormatujHTML" only.
    const bool nasz = przycisk->HasName(u"Ok"_s) || przycisk->HasName(u"Anuluj"_s) ||
                      przycisk->HasName(u"FormatujHTML"_s) || przycisk->HasName(u"Pogrubienie"_s) ||
                      przycisk->HasName(u"Podkreslenie"_s);
    if (!nasz)
        return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
    if (!akcjaDozwolona)
        return false;
    if (przycisk->HasName(u"Anuluj"_s)) {
        UstawWynikModalny(2);
        return true;
    }
    // Read-only: only Anuluj acts.
    if (TylkoDoOdczytu)
        return true;
    if (przycisk->HasName(u"Ok"_s))
        Zapisz();
    else if (przycisk->HasName(u"Pogrubienie"_s))
        OtoczZaznaczenie(TekstNotatek("B", "<B>"), TekstNotatek("B_00001", "</B>"));
    else if (przycisk->HasName(u"Podkreslenie"_s))
        OtoczZaznaczenie(TekstNotatek("U", "<U>"), TekstNotatek("U_00001", "</U>"));
    else {
        const QString tekst = NotatkiTxt->toPlainText();
        // The 13 is the length of "<HTML>" and "</HTML>" together, 6 + 7, with 1 kept spare. A
        // text that would not fit is left unwrapped, since the length limit would otherwise cut
        // off the closing tag.
        if (tekst.size() + 13 + 1 <= MaksZnakow) {
            NotatkiTxt->setPlainText(TekstNotatek("HTML", "<HTML>") + tekst +
                                     TekstNotatek("HTML_00001", "</HTML>"));
            PokazLiczbeZnakow();
        }
    }
    return true;
}

void TFmQORNotatkiTxt::PokazNotatki(TDmQORTowar& towar, QString& tekst, bool tylkoDoOdczytu)
{
    const QString klucz = u"Okna\\Notatki"_s;
    auto okno = std::make_unique<TFmQORNotatkiTxt>(nullptr, towar, tekst, tylkoDoOdczytu);
    okno->WczytajUstawienia(klucz);
    okno->DostosujWszystkieKontrolki();
    // The modal result is not needed: Zapisz has already dealt with the record if "Ok" was
    // pressed. The text handed back may end with the added line break, which the constructor trims
    // when it is passed in again for editing.
    okno->ShowModal();
    okno->ZapiszUstawienia(klucz);
    // However the window closed, the caller gets what the box holds: after Anuluj the goods record keeps its
    // old note, and the card, which shows the text, decides with its own save whether it stays.
    tekst = okno->NotatkiTxt->toPlainText();
}

void TFmQORNotatkiTxt::Zarejestruj()
{
    // The goods card opens the note window through this hook, and assigning it replaces whatever
    // was set there before.
    TUslugiKartyTowaru::Biezace().EdytujNotatki = &TFmQORNotatkiTxt::PokazNotatki;
}
