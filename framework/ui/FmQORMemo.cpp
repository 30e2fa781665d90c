#include "framework/ui/FmQORMemo.h"

#include "framework/Kodowanie.h"
#include "platform/korvel/MFile.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MemoTylkoDoOdczytu.h"
#include "platform/korvel/ui/OknoPliku.h"

#include <QFontDatabase>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
QString TekstMemo(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorMemo"_s, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}
} // namespace

TFmQORMemo::TFmQORMemo(QWidget* owner) : TFmQORWDDlgBase(owner)
{
    setObjectName(u"FmQORMemo"_s);
    setWindowTitle(TekstMemo("Caption", "Memo"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(820, 452);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    Memo = new QPlainTextEdit(PodajObszar());
    Memo->setObjectName(u"Memo"_s);
    UstawMemoTylkoDoOdczytu(*Memo, true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    uklad->addWidget(Memo);

    // Owned by the window, as its child.
    SaveDlg = TOknoPliku::Utworz(this, TekstMemo("SaveDlgTitle_00001", "Wpisz nazwę pliku")).release();
    SaveDlg->setObjectName(u"SaveDlg"_s);
    SaveDlg->setAcceptMode(QFileDialog::AcceptSave);
    SaveDlg->setFileMode(QFileDialog::AnyFile);
    SaveDlg->setDefaultSuffix(u"txt"_s);
    // The designed filter in the platform's form: "description|pattern|...".
    const QStringList filtr =
        TekstMemo("SaveDlgFilter_00001", "pliki tekstowe (*.TXT)|*.txt|wszystkie pliki (*.*)|*.*")
            .split(u'|');
    QStringList filtry;
    for (int i = 0; i + 1 < filtr.size(); i += 2)
        filtry << filtr[i] + u" ("_s + filtr[i + 1] + u')';
    SaveDlg->setNameFilters(filtry);

    StatBar->AddButton(u"OK"_s, TekstMemo("StatBarButtonsOKText", "OK"), QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Wyjscie"_s, TekstMemo("StatBarButtons1Text_00005", "Wyjście"),
                       QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(u"Zapisz"_s, TekstMemo("StatBarButtonsZapiszText", "Zapisz tekst do pliku"),
                       QKeySequence(Qt::Key_F3));
}

bool TFmQORMemo::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (przycisk->HasName(u"Wyjscie"_s) || przycisk->HasName(u"OK"_s) || przycisk->HasName(u"Zapisz"_s)) {
        if (!akcjaDozwolona)
            return false;
        if (przycisk->HasName(u"Zapisz"_s))
            Zapisz();
        else
            UstawWynikModalny(przycisk->HasName(u"OK"_s) ? 1 : 2);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQORMemo::Zapisz()
{
    SaveDlg->selectFile(QString());
    if (SaveDlg->exec() != QDialog::Accepted || SaveDlg->selectedFiles().isEmpty())
        return;
    TMFile plik;
    plik.SetPath(SaveDlg->selectedFiles().constFirst());
    plik.SetReadOnly(false);
    plik.Open();
    try {
        plik.SetPointer(plik.GetSize());
        // The box keeps its lines apart by LF alone; in the file CR LF ends every line, the last one too.
        const QString tekst = Memo->toPlainText().replace(u'\n', u"\r\n"_s);
        plik.WriteLine(Kodowanie::Utf8NaAnsi(tekst.toUtf8()));
        // The text sits in the file's buffer: a disk that cannot take it must say so, which a close would not.
        plik.Flush();
    } catch (...) {
        plik.Close();
        throw;
    }
    plik.Close();
}

bool TFmQORMemo::PokazText(const QString& tekst, const QString& tytul, bool potwierdzenie, bool zapisz,
                           bool stalaSzerokosc, const QString& tekstOK, bool tylkoPionowy)
{
    const QString klucz = u"Formularze\\Memo"_s;
    auto okno = std::make_unique<TFmQORMemo>(nullptr);
    if (stalaSzerokosc) {
        QFont czcionka = okno->Memo->font();
        czcionka.setFamily(u"Courier new"_s);
        czcionka.setStyleHint(QFont::Monospace);
        okno->Memo->setFont(czcionka);
    }
    // Only a vertical bar: long lines wrap instead of scrolling sideways.
    okno->Memo->setLineWrapMode(tylkoPionowy ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    okno->Memo->setHorizontalScrollBarPolicy(tylkoPionowy ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    okno->Memo->setPlainText(tekst);
    okno->setWindowTitle(tytul);
    okno->WczytajUstawienia(klucz);
    okno->DostosujWszystkieKontrolki();
    TMStatusButtonBar* bar = okno->PodajStatBar();
    if (potwierdzenie)
        bar->ButtonByName(u"Wyjscie"_s).SetText(TekstMemo("TFmQORMePokazText", "Anuluj"));
    TMStatusButton& ok = bar->ButtonByName(u"OK"_s);
    ok.SetEnabled(potwierdzenie);
    ok.SetVisible(potwierdzenie);
    ok.SetText(tekstOK);
    bar->ButtonByName(u"Zapisz"_s).SetEnabled(zapisz);
    bar->ButtonByName(u"Zapisz"_s).SetVisible(zapisz);
    const bool wynik = okno->ShowModal() == 1;
    okno->ZapiszUstawienia(klucz);
    return wynik;
}
