/*
 * Asks how the file of an EDI import is to be found and turns the answer into one of the codes the
 * EDI module expects. Zarejestruj installs a callback that calls ZapytajOImportZFtp, which shows
 * the window with its stored settings and reads the radio buttons after OK. The window changes the
 * keyboard handling so that moving between the choices also checks them and Enter accepts.
 */
#include "exchange/ui/FmQORImportEdiZFtp.h"

#include "exchange/PytanieImportuFtp.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{
const QString SekcjaImportuFtp = u"QorWyDok_FQorImpE"_s;
}

TFmQORImportEdiZFtp::TFmQORImportEdiZFtp(QWidget* owner) : TFmQORWDDlgBase(owner)
{
    setObjectName(u"FmQORImportEdiZFtp"_s);
    UstawRamkeStala();
    // Each text is looked up by its id, with the Polish wording as the default.
    auto tekst = [](const QString& id, const QString& domyslny) { return TMLgTools::GetString(SekcjaImportuFtp, id, domyslny); };
    setWindowTitle(tekst(u"Caption"_s, u"Import EDI z serwera FTP"_s));
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(10, 8, 10, 8);
    uklad->setSpacing(4);
    Label1 = new QLabel(tekst(u"Label1Caption"_s, u"Dla wybranego kontrahenta zdefiniowano połączenie FTP."_s),
                        PodajObszar());
    Label1->setObjectName(u"Label1"_s);
    Label2 = new QLabel(tekst(u"Label2Caption"_s, u"Czy importować pliki z serwera FTP?"_s), PodajObszar());
    Label2->setObjectName(u"Label2"_s);
    auto radio = [&](const char* nazwa, const QString& id, const QString& domyslny) {
        auto* r = new QRadioButton(tekst(id, domyslny), PodajObszar());
        r->setObjectName(QString::fromLatin1(nazwa));
        return r;
    };
    RbImportFTP = radio("RbImportFTP", u"RbImportCaption"_s,
                        u"&Import nowych plików z serwera FTP i wybór pliku z katalogu kontrahenta"_s);
    RbWyborFTP = radio("RbWyborFTP", u"RbWyborFCaption"_s,
                       u"&Pominięcie importu FTP, od razu wybór pliku z katalogu kontrahenta"_s);
    RbWyborStd = radio("RbWyborStd", u"RbWyborSCaption"_s, u"Import &EDI wg ustawień parametrów sterownika"_s);
    auto* grupa = new QButtonGroup(this);
    for (QRadioButton* r : {RbImportFTP, RbWyborFTP, RbWyborStd})
        grupa->addButton(r);
    RbImportFTP->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(RbImportFTP), static_cast<QWidget*>(RbWyborFTP),
                       static_cast<QWidget*>(RbWyborStd)})
        uklad->addWidget(w);
    setTabOrder(RbImportFTP, RbWyborFTP);
    setTabOrder(RbWyborFTP, RbWyborStd);

    TMStatusButton* ok = StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    // Names Enter as well, because ObsluzEnter turns it into a click on this button.
    ok->SetShortCutText(u"F2, Enter"_s);
    StatBar->AddButton(u"Anuluj"_s, u"Rezygnacja"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(SekcjaImportuFtp, {u"PrevCtrl"_s, u"NextCtrl"_s, u"Enter"_s, u"CtrlEnter"_s, u"OK"_s, u"Anuluj"_s});
    adjustSize();
    // Measured after the texts are in place, since translations change the size hint. A hint of
    // 400 gives a width of 467, a hint of 520 stays 520.
    setFixedSize(std::max(467, sizeHint().width()), sizeHint().height());
    RbImportFTP->setFocus();
}

// The first and last choices are end stops: moving back from the first or on from the last stays
// there. The choice reached is checked at once, so focus and answer agree.
bool TFmQORImportEdiZFtp::ObsluzPrzejscie(QWidget* kontrolka, bool naprzod)
{
    QRadioButton* cel = nullptr;
    if (kontrolka == RbImportFTP)
        cel = naprzod ? RbWyborFTP : RbImportFTP;
    else if (kontrolka == RbWyborFTP)
        cel = naprzod ? RbWyborStd : RbImportFTP;
    else if (kontrolka == RbWyborStd)
        cel = naprzod ? RbWyborStd : RbWyborFTP;
    else
        return TFmQORWDDlgBase::ObsluzPrzejscie(kontrolka, naprzod);
    PokazKontrolke(cel);
    cel->setChecked(true);
    return true;
}

void TFmQORImportEdiZFtp::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == RbImportFTP || kontrolka == RbWyborFTP || kontrolka == RbWyborStd) {
        // Enter does not move to the next control here; with Ctrl it does not accept either.
        przejdzDalej = false;
        if (!ctrl)
            StatBar->ButtonByName(u"OK"_s).DoClick();
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

bool TFmQORImportEdiZFtp::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    // An empty result means the button was neither of the two, and the base class decides.
    if (std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool ZapytajOImportZFtp(bool& importFtp, bool& wyborZKatalogu)
{
    // Set before the window opens, so a cancelled question leaves both answers true.
    importFtp = true;
    wyborZKatalogu = true;
    TFmQORImportEdiZFtp okno(nullptr);
    const QString klucz = u"Okna\\PrzedImportemEdiFTP"_s;
    okno.WczytajUstawienia(klucz);
    int wynik = 0;
    try {
        wynik = okno.ShowModal();
    } catch (...) {
        // Settings are stored on this path too, and the exception then goes on to the caller.
        okno.ZapiszUstawienia(klucz);
        throw;
    }
    okno.ZapiszUstawienia(klucz);
    if (wynik != 1)
        return false;
    // The three choices give the pairs true and true, false and true, false and false, in the
    // order they stand in the window.
    importFtp = okno.RbImportFTP->isChecked();
    wyborZKatalogu = !okno.RbWyborStd->isChecked();
    return true;
}

void TFmQORImportEdiZFtp::Zarejestruj()
{
    UstawOknoImportuEdiZFtp([](TDmQOREDI&) {
        bool importFtp = true;
        bool wyborZKatalogu = true;
        if (!ZapytajOImportZFtp(importFtp, wyborZKatalogu))
            return wifAnuluj;
        // Tested first, because with a download wanted the second answer is true as well and tells
        // nothing more.
        if (importFtp)
            return wifPobierz;
        return wyborZKatalogu ? wifBezPobierania : wifUstawieniaSterownika;
    });
}
