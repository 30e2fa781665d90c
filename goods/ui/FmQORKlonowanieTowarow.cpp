/*
 * Asks for the whole percentage of retail price lost by cloned goods and refuses text that gives
 * no usable number. ProcentStraty is the single source of the value: the editor draws its text
 * from it through PodajTekstKontrolki, and AkceptujKontrolke writes it back once the input has
 * passed the checks. PodajProcentStraty wraps this in a modal call and copies the member out on
 * OK, and Zarejestruj installs that call as the cloning operation's question.
 */
#include "goods/ui/FmQORKlonowanieTowarow.h"

#include "framework/QORPrzerwanie.h"
#include "framework/ui/MEditor.h"
#include "goods/KlonowanieTowarow.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"

#include <QGridLayout>
#include <QLabel>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace FmQORKlonowanieTowarow_detail
{

QString Tekst(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorKlTw"_s, QString::fromLatin1(id), domyslny);
}

// An empty `kolor` sets no style sheet, so the label keeps the colour it would have anyway.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst, const QString& kolor = {})
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    if (!kolor.isEmpty())
        l->setStyleSheet(u"color: "_s + kolor);
    return l;
}

} // namespace FmQORKlonowanieTowarow_detail

namespace fkt = FmQORKlonowanieTowarow_detail;

TFmQORKlonowanieTowarow::TFmQORKlonowanieTowarow(QWidget* owner, int liczbaTowarow, int procentStraty)
    : TFmQORWDDlgBase(owner), LiczbaTowarow(liczbaTowarow), ProcentStraty(procentStraty)
{
    setWindowTitle(fkt::Tekst("Caption", u"Klonowanie towarów"_s));
    QWidget* obszar = PodajObszar();
    auto* uklad = new QGridLayout(obszar);
    uklad->setContentsMargins(14, 12, 14, 12);
    uklad->setHorizontalSpacing(6);
    uklad->setVerticalSpacing(4);
    // The sentence runs over two labels, as the closing warning does, so the captions of each pair
    // have to be translated to read on from one another.
    uklad->addWidget(fkt::Etykieta(obszar, "LblInfo1", fkt::Tekst("LblInfo1Caption", u"Wywołano grupową operację klonowania kartotek "_s)),
                     0, 0, 1, 4);
    uklad->addWidget(fkt::Etykieta(obszar, "LblInfo2", fkt::Tekst("LblInfo2Caption", u"do wzorców przesunięć z towaru na towar."_s)),
                     1, 0, 1, 4);
    uklad->addWidget(fkt::Etykieta(obszar, "LblInfo3", fkt::Tekst("LblInfo3Caption", u"Wybrano towarów."_s)), 2, 0, 1, 2);
    LblTowarow = fkt::Etykieta(obszar, "LblTowarow", QString::number(LiczbaTowarow), u"blue"_s);
    uklad->addWidget(LblTowarow, 2, 2, 1, 2);
    uklad->setRowMinimumHeight(3, 8);
    uklad->addWidget(fkt::Etykieta(obszar, "LblOpisProcCeny",
                              fkt::Tekst("LblOpisProcCenyCaption", u"Proszę podać procent straty ceny det. klonowanego towaru:"_s)),
                     4, 0, 1, 4);
    QLabel* lblStrata = fkt::Etykieta(obszar, "LblStrata", fkt::Tekst("LblStrataCaption", u"Strata:"_s));
    EdProcent = new TMEditor(obszar, u"EdProcent"_s);
    EdProcent->setAlignment(Qt::AlignRight);
    EdProcent->setMaximumWidth(80);
    // The editor asks for its text instead of storing it, so each Odswiez shows the current
    // ProcentStraty. The callback captures `this`, which is fine as the editor is a child of the
    // dialog.
    EdProcent->OnGetText = [this](bool doWyswietlenia) {
        QString t;
        PodajTekstKontrolki(t, EdProcent, doWyswietlenia);
        return t;
    };
    PowiazZmiane(EdProcent);
    lblStrata->setBuddy(EdProcent);
    uklad->addWidget(lblStrata, 5, 0);
    uklad->addWidget(EdProcent, 5, 1);
    uklad->addWidget(fkt::Etykieta(obszar, "LblProc", u"%"_s), 5, 2);
    uklad->setRowMinimumHeight(6, 8);
    uklad->addWidget(fkt::Etykieta(obszar, "LblUwaga",
                              fkt::Tekst("LblUwagaCaption", u"UWAGA: Operacja zostanie wykonana tylko dla towarów,"_s),
                              u"maroon"_s),
                     7, 0, 1, 4);
    uklad->addWidget(fkt::Etykieta(obszar, "Label2",
                              fkt::Tekst("Label2Caption", u"które jeszcze nigdy nie były klonowane."_s), u"maroon"_s),
                     8, 0, 1, 4);
    // The empty last column takes the spare width, which keeps the field and its percent sign side
    // by side.
    uklad->setColumnStretch(3, 1);

    StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(u"QorWyDok_FQorKlTw"_s, QStringList{u"OK"_s, u"Anuluj"_s});

    // Needs OnGetText and ProcentStraty to be set already; it puts the starting percentage into
    // the field.
    EdProcent->Odswiez();
    resize(std::max(375, sizeHint().width()), std::max(216, sizeHint().height()));
    UstawRamkeStala();
}

void TFmQORKlonowanieTowarow::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    if (kontrolka == EdProcent)
        tekst = QString::number(ProcentStraty);
    TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

// Either stores a valid percentage or throws and leaves ProcentStraty as it was, so the base class
// is reached only with accepted input.
void TFmQORKlonowanieTowarow::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdProcent) {
        // Text that is no number gives an empty optional; the 0 used then only keeps `procent`
        // defined, and the condition below still refuses it. The limit is tested after rounding:
        // 100.004 becomes 100 and passes, while 100.01 is refused. The lower bound is written as a
        // negated comparison, so a NaN would fail it too.
        const std::optional<double> wartosc = TxfTools::TryFromString(EdProcent->text().trimmed());
        // Rounded to hundredths first, so 12.999 is 13 and 12.5 is 12.
        const double procent = wartosc ? TxfTools::Round(*wartosc, 2) : 0;
        // A loss of the whole price gives the clone a retail price of 0; more would give one below. A gain
        // no whole percent can hold is no value either (its conversion would be undefined).
        if (!wartosc || procent > 100 || !(procent > double(std::numeric_limits<int>::min()) - 1)) {
            TxTools::MsgBox(fkt::Tekst("TxToolsMsgBox", u"Błędna wartość straty."_s),
                            fkt::Tekst("TxToolsMsgBox_00001", u"Błędna wartość"_s), 48);
            // Must come before the throw: it replaces the refused text with the last accepted
            // percentage.
            EdProcent->Odswiez();
            throw EQORPrzerwanie();
        }
        // Cuts towards zero, so 12.5 gives 12 and a gain entered as -12.5 gives -12. The checks
        // above guarantee that the result fits an int.
        ProcentStraty = int(std::trunc(procent));
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

bool TFmQORKlonowanieTowarow::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    // An empty result means the button is neither of the two handled there, and the base class
    // gets it.
    if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// `procent` is both the starting value and the result, and it is read at once, so it must not be
// null. Window settings are saved on cancel as well.
bool TFmQORKlonowanieTowarow::PodajProcentStraty(int* procent, int liczbaTowarow)
{
    const QString klucz = u"Okna\\KlonowanieTowarow"_s;
    TFmQORKlonowanieTowarow okno(nullptr, liczbaTowarow, *procent);
    okno.WczytajUstawienia(klucz);
    okno.DostosujWszystkieKontrolki();
    const bool ok = okno.ShowModal() == 1;
    if (ok)
        *procent = okno.PodajProcent();
    okno.ZapiszUstawienia(klucz);
    return ok;
}

void TFmQORKlonowanieTowarow::Zarejestruj()
{
    // Adapts the reference the cloning side passes to the pointer PodajProcentStraty takes; the
    // address of a reference is never null here.
    UstawWyborProcentuStratyKlonowania(
        [](int& procent, int liczbaTowarow) { return PodajProcentStraty(&procent, liczbaTowarow); });
}
