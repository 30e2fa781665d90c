/*
 * Carries the common part of a window that edits one element: its stored settings, icon, the save,
 * apply and cancel buttons, and closing. A save keeps a fixed order: the active control is
 * committed, the controls are accepted, the data is checked, the element is written within a
 * transaction, and PoZapisaniu follows only after the commit. Zapisano remembers that a save went
 * through and decides what a later cancel reports, with modal result 2 for leaving without a save.
 * BezZapisu makes OK close the window without writing anything.
 */
#include "framework/ui/FmQORFormularzElementu.h"

#include "framework/DmQORElement.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QLabel>
#include <QLineEdit>

namespace FmQORFormularzElementu_detail
{

const QString Sekcja = QStringLiteral("QorWyDok_FQorForm");

QString Tekst(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

} // namespace FmQORFormularzElementu_detail

// The element must not be null, as it is queried at once. BylNowy keeps whether it was new when
// the window was created and is not updated by a save; FormCloseQuery passes it on, while Zapisz
// determines the state afresh each time.
TFmQORFormularzElementu::TFmQORFormularzElementu(QWidget* owner, TDmQORElement* element)
    : TFmQORWDDlgBase(owner), Element(element), Wykazy(element->PodajWykazy()), BylNowy(element->CzyNowy())
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    UstawRamkeStala();
    Image = new QLabel(PodajObszar());
    Image->setObjectName(QStringLiteral("Image"));
    Image->setGeometry(8, 8, 32, 32);
    Image->setScaledContents(true);

    StatBar->AddButton(QStringLiteral("OK"), QStringLiteral("Zapis i wyjście"), QKeySequence(Qt::Key_F2));
    StatBar->AddButton(QStringLiteral("Zastosuj"), QStringLiteral("Tylko zapis"),
                       QKeySequence(Qt::SHIFT | Qt::Key_F2));
    StatBar->AddButton(QStringLiteral("Anuluj"), QStringLiteral("Wyjście bez zapisu"),
                       QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(
        FmQORFormularzElementu_detail::Sekcja,
        QStringList{QStringLiteral("OK"), QStringLiteral("Zastosuj"), QStringLiteral("Anuluj")} +
            PrzyciskiPol());
}

TFmQORFormularzElementu::~TFmQORFormularzElementu() = default;

QString TFmQORFormularzElementu::KluczFormularza()
{
    return QStringLiteral("Formularze\\") + PodajKluczRejestru();
}

void TFmQORFormularzElementu::WczytajUstawienia()
{
    const QString klucz = KluczFormularza();
    QList<int> lista;
    // The base call fills lista along with reading the placement, so WczytajParametry can only
    // come after it.
    TFmQORWDBase::WczytajUstawienia(klucz, &lista);
    WczytajUstawieniaFormularza(klucz);
    WczytajParametry(lista);
}

void TFmQORFormularzElementu::ZapiszUstawienia()
{
    const QString klucz = KluczFormularza();
    QList<int> lista;
    // The reverse of loading: the parameters have to be in lista before the base call stores it.
    ZapiszParametry(lista);
    TFmQORWDBase::ZapiszUstawienia(klucz, &lista);
    ZapiszUstawieniaFormularza(klucz);
}

void TFmQORFormularzElementu::UstawIkone()
{
    QString obraz;
    QString nakladka;
    PodajIkone(obraz, nakladka);
    if (TDmQORWDBase* wykazy = TDmQORWDBase::ModulWykazow(Wykazy))
        wykazy->RysujIkoneElementu(PodajObrazIkony(), obraz, palette().color(backgroundRole()), nakladka);
}

void TFmQORFormularzElementu::ZapiszElement(bool bylNowy)
{
    // Runs inside the transaction opened by Zapisz, so an exception from either call keeps the
    // commit from being reached. Work whose failure must not cost the save belongs in PoZapisaniu.
    Element->Zapisz();
    PoZapisaniuElementu(bylNowy);
}

QLabel* TFmQORFormularzElementu::PodajObrazIkony()
{
    Image->setFixedSize(32, 32);
    return Image;
}

void TFmQORFormularzElementu::WczytajPonownie()
{
    Element->Wczytaj(Element->PodajId());
}

void TFmQORFormularzElementu::DostosujWszystkieKontrolki()
{
    TFmQORWDDlgBase::DostosujWszystkieKontrolki();
    UstawIkone();
    DostosujFormularz();
}

void TFmQORFormularzElementu::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // FindButton can come back empty, so each button is adjusted only if the bar has it.
    if (TMStatusButton* ok = bar->FindButton(QStringLiteral("OK"))) {
        ok->SetText(
            BezZapisu ? FmQORFormularzElementu_detail::Tekst("TFmQORFoModyfikuBText", "OK")
                      : FmQORFormularzElementu_detail::Tekst("StatBarButtons1Text_00001", "Zapis i wyjście"));
        ok->SetEnabled(CzyMoznaZapisac());
    }
    if (TMStatusButton* zastosuj = bar->FindButton(QStringLiteral("Zastosuj"))) {
        if (BezZapisu) {
            zastosuj->SetVisible(false);
        } else {
            bool zmieniony = Element->CzyZmieniony();
            const bool widoczny = CzyMoznaZastosowac(zmieniony);
            zastosuj->SetVisible(widoczny);
            // A change still sitting in the active control counts too; otherwise the button would
            // stay disabled until the user left the field.
            zastosuj->SetEnabled(widoczny && CzyMoznaZapisac() &&
                                 (zmieniony || CzyKontrolkaZmieniona(PodajAktywnaKontrolke())));
        }
    }
    if (TMStatusButton* anuluj = bar->FindButton(QStringLiteral("Anuluj")))
        anuluj->SetText(
            BezZapisu
                ? FmQORFormularzElementu_detail::Tekst("TFmQORFoModyfikuBText_00001", "Anuluj")
                : FmQORFormularzElementu_detail::Tekst("StatBarButtons1Text_00003", "Wyjście bez zapisu"));
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORFormularzElementu::PotwierdzZapis(const char* idTekstu)
{
    return TxTools::MsgBox(FmQORFormularzElementu_detail::Tekst(idTekstu, "Czy na pewno zapisać?"),
                           windowTitle(), TxTools::mbYesNo | TxTools::mbIconQuestion) == TxTools::idYes;
}

void TFmQORFormularzElementu::Zapisz(bool& bylNowy)
{
    // The check comes first, so bad data never opens a transaction. bylNowy is read before the
    // write, since the callers need the state from before the save. An exception on the way skips
    // Zatwierdz.
    SprawdzPoprawnosc();
    bylNowy = Element->CzyNowy();
    TQORTransakcja transakcja(*Element->PodajBazeDanych());
    ZapiszElement(bylNowy);
    transakcja.Zatwierdz();
}

void TFmQORFormularzElementu::PoZapisaniuZBledem(bool bylNowy)
{
    // The record is committed by now: an error of what follows is shown, the save still counts.
    try {
        PoZapisaniu(bylNowy);
    } catch (const std::exception& blad) {
        EMException::ShowExceptionNow(blad);
    }
}

bool TFmQORFormularzElementu::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                             bool akcjaDozwolona)
{
    if (przycisk->HasName(QStringLiteral("OK"))) {
        if (!akcjaDozwolona || !CzyMoznaZapisac())
            return false;
        bool zamknij = false;
        ZatwierdzAktywnaKontrolke();
        // A failure refreshes the controls and is passed on, so the modal result is not set.
        try {
            AkceptujWszystkieKontrolki();
            // In this mode the data is still checked, but neither the question nor the transaction
            // takes place.
            if (BezZapisu) {
                SprawdzPoprawnosc();
                zamknij = true;
            } else if (!PytajOZapis || PotwierdzZapis("ifmrYesTxToolsMsgBox")) {
                bool bylNowy = false;
                Zapisz(bylNowy);
                zamknij = true;
                // Set only once the commit has succeeded, and before PoZapisaniu, whose errors do
                // not undo the save.
                Zapisano = true;
                PoZapisaniuZBledem(bylNowy);
            }
        } catch (...) {
            DostosujWszystkieKontrolki();
            throw;
        }
        // zamknij is still false when the user declined the question; the window then stays open
        // with refreshed controls.
        if (zamknij)
            UstawWynikModalny(1);
        else
            DostosujWszystkieKontrolki();
        return true;
    }
    if (przycisk->HasName(QStringLiteral("Zastosuj"))) {
        if (!akcjaDozwolona || !CzyMoznaZapisac() || BezZapisu)
            return false;
        bool zmieniony = Element->CzyZmieniony();
        if (!CzyMoznaZastosowac(zmieniony))
            return false;
        ZatwierdzAktywnaKontrolke();
        try {
            AkceptujWszystkieKontrolki();
            // Unlike OK, this asks regardless of PytajOZapis and leaves the window open.
            if (PotwierdzZapis("ifmrYesTxToolsMsgBox_00001")) {
                bool bylNowy = false;
                Zapisz(bylNowy);
                // The window goes on being used, so the element is read back by its identifier and
                // further editing starts from what was stored.
                WczytajPonownie();
                Zapisano = true;
                PoZapisaniuZBledem(bylNowy);
            }
        } catch (...) {
            DostosujWszystkieKontrolki();
            throw;
        }
        DostosujWszystkieKontrolki();
        return true;
    }
    if (przycisk->HasName(QStringLiteral("Anuluj"))) {
        if (!akcjaDozwolona)
            return false;
        // With result 2 the question about unsaved changes is left to FormCloseQuery. After an
        // earlier save the result is 1, for which FormCloseQuery does not ask, so the question has
        // to be put here.
        if (!Zapisano)
            UstawWynikModalny(2);
        // An earlier "Tylko zapis" stored the record: the caller must learn that it was saved.
        else if (!CzySaZmiany() || PotwierdzAnulowanie())
            UstawWynikModalny(1);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORFormularzElementu::CzySaZmiany()
{
    if (Element->CzyZmieniony())
        return true;
    // A text typed into the active control is taken only when the control is left, which Esc does not do:
    // it is a change all the same.
    QWidget* aktywna = PodajAktywnaKontrolke();
    // The focus may be in another window, whose edits do not concern this element.
    if (aktywna == nullptr || !isAncestorOf(aktywna))
        return false;
    if (CzyKontrolkaZmieniona(aktywna))
        return true;
    const QLineEdit* pole = PoleTekstowe(aktywna);
    // Typed and typed back to what the window showed is no change.
    return pole != nullptr && !pole->isReadOnly() && pole->isModified() && CzyWpisanoDoPola(aktywna);
}

bool TFmQORFormularzElementu::FormCloseQuery()
{
    // Only abandoning leads to the question, and declining it keeps the window open before
    // PrzyZamykaniu has done anything.
    if (PodajWynikModalny() == 2 && CzySaZmiany() && !PotwierdzAnulowanie())
        return false;
    try {
        // The first argument is true for any result other than 2. The value returned decides
        // whether the window may close.
        return PrzyZamykaniu(PodajWynikModalny() != 2, BylNowy);
    } catch (const std::exception& blad) {
        // What the closing check was doing failed: the user is told at once, and the card still closes, since
        // a check that fails again at every attempt would otherwise leave no way out of it but ending the
        // program.
        EMException::ShowExceptionNow(blad);
        return true;
    }
}

void TFmQORFormularzElementu::OgraniczDoKolumny(QLineEdit* pole, const QString& tabela,
                                                const QString& kolumna)
{
    OgraniczDoKolumny(pole, *Element->PodajBazeDanych(), tabela, kolumna);
}

void TFmQORFormularzElementu::OgraniczDoKolumny(QLineEdit* pole, const TQORBazaDanych& baza,
                                                const QString& tabela, const QString& kolumna)
{
    const int dlugosc = baza.PodajDlugoscKolumny(tabela, kolumna);
    // The limit is only ever lowered: a column of 40 cuts a field that allows 100 down to 40,
    // while a later call for a column of 60 leaves it at 40. A length of zero or less changes
    // nothing.
    if (dlugosc > 0 && dlugosc < pole->maxLength())
        pole->setMaxLength(dlugosc);
}
