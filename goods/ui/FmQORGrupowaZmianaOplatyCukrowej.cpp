/*
 * Edits a set of drink fee parameters in bulk, where each parameter has a box saying whether to
 * change it and a control with the new value. One index ties everything together: the row table,
 * the widget arrays and the worker's CzyZmiana and NowaWartosc use the same position for the same
 * parameter. The constructor builds the rows from the table, and Znaczenie turns a widget back
 * into its index when it is accepted or adjusted. Values live in the worker, so the controls can
 * be refilled from it. Confirming asks a question before the change goes ahead.
 */
#include "goods/ui/FmQORGrupowaZmianaOplatyCukrowej.h"

#include "config/DmQORWDWykazy.h"
#include "framework/ui/MEditor.h"
#include "goods/QORGrupowaZmianaOplatyCukrowej.h"
#include "goods/ui/FmQORGrupowaZmianaBase.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace FmQORGrupowaZmianaOplatyCukrowej_detail
{

// The controls of one row: the value control's name and, for a number, its labels before and after.
struct TWiersz {
    const char* Nazwa;
    // Object name of the row's change box, which every row has.
    const char* ZmianaNazwa;
    const char* Przed;
    const char16_t* PrzedTekst;
    // Null when nothing follows the number, as in the MEdIleGramCukru row; the constructor then
    // skips this label and does not read PoTekst.
    const char* Po;
    const char16_t* PoTekst;
};

// The position in this table is the parameter's index, so the order has to match the one behind
// CzyFlaga and Pozycja. A row that is not a flag needs Przed and PrzedTekst, because the
// constructor builds that label without testing for null.
const TWiersz Wiersze[TQORGrupowaZmianaOplatyCukrowej::LiczbaZnaczen] = {
    {"CbOplataCukrowa", "CbZmOplataCukrowa", nullptr, nullptr, nullptr, nullptr},
    {"MEdIleMLNapoju", "CbZmIleMLNapoju", "LblIleNapoju", u"Ilość napoju w mililitrach 1 [JM] =",
     "LblIloscNapML", u"mililitrów."},
    {"MEdIleGramCukru", "CbZmIleGramCukru", "LblZawartoscCukru",
     u"Zawartość cukru w gramach w 100 mililitrach napoju:", nullptr, nullptr},
    {"CbZawieraSubstancjeSlodzaca", "CbZmZawieraSubstancjeSlodzaca", nullptr, nullptr, nullptr, nullptr},
    {"CbZawieraKofeine", "CbZmZawieraKofeine", nullptr, nullptr, nullptr, nullptr},
    {"CbZawieraSok", "CbZmZawieraSok", nullptr, nullptr, nullptr, nullptr},
    {"CbRoztworWE", "CbZmRoztworWE", nullptr, nullptr, nullptr, nullptr},
    {"CbOplataOdMalpek", "CbZmOplataOdMalpek", nullptr, nullptr, nullptr, nullptr},
    {"MEdIleMLAlkoholu", "CbZmIleMLAlkoholu", "LblIloscAlkoholu",
     u"Ilość napoju alkoholowego w mililitrach: 1 [JM] =", "LblIloscAlkML", u"mililitrów."},
    {"MEdZawartoscProcAlkoholu", "CbZmProcAlkoholu", "LblZawartoscProcAlkoholu",
     u"Zawartość procentowa alkoholu:", "LblProcAlkoholu", u"%"},
};

} // namespace FmQORGrupowaZmianaOplatyCukrowej_detail

namespace focu = FmQORGrupowaZmianaOplatyCukrowej_detail;

TFmQORGrupowaZmianaOplatyCukrowej::TFmQORGrupowaZmianaOplatyCukrowej(QWidget* owner,
                                                                     TQORGrupowaZmianaOplatyCukrowej& zmiana)
    : TFmQORWDDlgBase(owner), FZmiana(zmiana)
{
    setWindowTitle(
        u"Grupowa zmiana parametrów wyliczenia opłaty cukrowej oraz opłaty od napojów alkoholowych "
        u"do 300ml"_s);
    QWidget* o = PodajObszar();
    auto* panel = TFmQORGrupowaZmianaBase::Nazwany(new QWidget(o), "PanMain");
    auto* zewn = new QGridLayout(o);
    zewn->setContentsMargins(0, 0, 0, 0);
    zewn->addWidget(panel, 0, 0);
    auto* u = new QGridLayout(panel);
    u->setContentsMargins(10, 8, 10, 8);
    u->setVerticalSpacing(4);
    int r = 0;
    // Collects the value controls while the rows are built. Wartosc stays null until the loop is
    // over, so Znaczenie does not recognise a value control before then.
    std::array<QWidget*, 10> wartosci{};
    for (int z = 0; z < TQORGrupowaZmianaOplatyCukrowej::LiczbaZnaczen; ++z) {
        const focu::TWiersz& w = focu::Wiersze[z];
        // The separator takes a grid row of its own, which is why r is counted apart from z:
        // parameter 6 sits in row 6, the line in row 7 and parameter 7 in row 8.
        if (z == 7) {
            auto* bevel = TFmQORGrupowaZmianaBase::Nazwany(new QFrame(panel), "Bevel2");
            bevel->setFrameShape(QFrame::HLine);
            bevel->setFrameShadow(QFrame::Sunken);
            u->addWidget(bevel, r++, 0, 1, 4);
        }
        auto* zmianaCb = TFmQORGrupowaZmianaBase::Nazwany(new QCheckBox(panel), w.ZmianaNazwa);
        CbZmiana[size_t(z)] = zmianaCb;
        u->addWidget(zmianaCb, r, 0);
        PowiazZmiane(zmianaCb);
        if (TQORGrupowaZmianaOplatyCukrowej::CzyFlaga(z)) {
            auto* cb = TFmQORGrupowaZmianaBase::Nazwany(
                new QCheckBox(QString::fromUtf16(TQORGrupowaZmianaOplatyCukrowej::Pozycja(z).Opis), panel),
                w.Nazwa);
            // A flag carries its description itself, so it spans the three columns that a number
            // uses for label, editor and unit.
            u->addWidget(cb, r, 1, 1, 3);
            wartosci[size_t(z)] = cb;
        } else {
            auto* przed = TFmQORGrupowaZmianaBase::Nazwany(
                new QLabel(QString::fromUtf16(w.PrzedTekst), panel), w.Przed);
            auto* e = new TMEditor(panel, QString::fromLatin1(w.Nazwa));
            e->setAlignment(Qt::AlignRight);
            e->setMaximumWidth(110);
            PowiazTekstyEdytora(e);
            przed->setBuddy(e);
            u->addWidget(przed, r, 1);
            u->addWidget(e, r, 2);
            // Kept by index so that DostosujKontrolke can grey the labels together with their
            // editor.
            Etykiety[size_t(z)].push_back(przed);
            if (w.Po != nullptr) {
                auto* po =
                    TFmQORGrupowaZmianaBase::Nazwany(new QLabel(QString::fromUtf16(w.PoTekst), panel), w.Po);
                u->addWidget(po, r, 3);
                Etykiety[size_t(z)].push_back(po);
            }
            wartosci[size_t(z)] = e;
        }
        PowiazZmiane(wartosci[size_t(z)]);
        ++r;
    }
    u->setColumnStretch(3, 1);
    Wartosc = wartosci;
    // The value controls first, in meaning order, then the change boxes.
    QWidget* poprzedni = nullptr;
    for (QWidget* w : wartosci) {
        if (poprzedni != nullptr)
            setTabOrder(poprzedni, w);
        poprzedni = w;
    }
    // poprzedni still points at the last value control here, so the first change box follows it
    // and the two groups form one tab chain.
    for (QCheckBox* cb : CbZmiana) {
        setTabOrder(poprzedni, cb);
        poprzedni = cb;
    }
    // ModyfikujPrzyciski looks the button up by this name, so the spelling "Ok" has to be the same
    // in both places.
    StatBar->AddButton(u"Ok"_s, u"Ok"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    // The size hint wins only when it is larger: a hint 700 wide gives 718, a hint 760 wide gives
    // 760.
    resize(std::max(718, sizeHint().width()), std::max(293, sizeHint().height()));
    UstawRamkeStala();
}

// Searches by pointer either the change boxes or the value controls, as zmiana says, and returns
// the parameter's index. A result of -1 means the widget is not in that group, so callers try one
// group and then the other.
int TFmQORGrupowaZmianaOplatyCukrowej::Znaczenie(QWidget* kontrolka, bool zmiana) const
{
    for (int z = 0; z < TQORGrupowaZmianaOplatyCukrowej::LiczbaZnaczen; ++z)
        if (kontrolka == (zmiana ? static_cast<QWidget*>(CbZmiana[size_t(z)]) : Wartosc[size_t(z)]))
            return z;
    return -1;
}

void TFmQORGrupowaZmianaOplatyCukrowej::AkceptujKontrolke(QWidget* kontrolka)
{
    if (const int z = Znaczenie(kontrolka, true); z >= 0) {
        FZmiana.CzyZmiana[size_t(z)] = CbZmiana[size_t(z)]->isChecked();
        // The value control's enabled state follows the tick just stored, so it is adjusted after
        // CzyZmiana is written.
        DostosujKontrolke(Wartosc[size_t(z)]);
        UstawStanKontrolek();
    } else if (const int w = Znaczenie(kontrolka, false); w >= 0) {
        // The casts rely on the constructor, which makes a QCheckBox exactly where CzyFlaga is
        // true and a TMEditor elsewhere. A flag is stored as 1 or 0, a number as whatever
        // OdczytajWartosc reads from the text.
        if (TQORGrupowaZmianaOplatyCukrowej::CzyFlaga(w))
            FZmiana.NowaWartosc[size_t(w)] = static_cast<QCheckBox*>(kontrolka)->isChecked() ? 1 : 0;
        else
            FZmiana.NowaWartosc[size_t(w)] = TQORGrupowaZmianaOplatyCukrowej::OdczytajWartosc(
                w, static_cast<TMEditor*>(kontrolka)->text());
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORGrupowaZmianaOplatyCukrowej::DostosujKontrolke(QWidget* kontrolka)
{
    if (const int z = Znaczenie(kontrolka, true); z >= 0) {
        CbZmiana[size_t(z)]->setChecked(FZmiana.CzyZmiana[size_t(z)]);
    } else if (const int w = Znaczenie(kontrolka, false); w >= 0) {
        const bool dostepna = FZmiana.CzyZmiana[size_t(w)];
        kontrolka->setEnabled(dostepna);
        // The list is empty for flags, so this loop touches number rows alone.
        for (QLabel* l : Etykiety[size_t(w)])
            l->setEnabled(dostepna);
        if (TQORGrupowaZmianaOplatyCukrowej::CzyFlaga(w))
            static_cast<QCheckBox*>(kontrolka)->setChecked(FZmiana.NowaWartosc[size_t(w)] != 0);
        else
            static_cast<TMEditor*>(kontrolka)->Odswiez();
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORGrupowaZmianaOplatyCukrowej::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka,
                                                            bool doWyswietlenia)
{
    // The text comes from the stored value and not from what was typed, so an accepted entry
    // reappears in FormatujWartosc's form. It is the same whether or not doWyswietlenia is set.
    if (const int w = Znaczenie(kontrolka, false); w >= 0 && !TQORGrupowaZmianaOplatyCukrowej::CzyFlaga(w))
        tekst = TQORGrupowaZmianaOplatyCukrowej::FormatujWartosc(w, FZmiana.NowaWartosc[size_t(w)]);
    TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmQORGrupowaZmianaOplatyCukrowej::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    if (TMStatusButton* ok = bar->FindButton(u"Ok"_s))
        ok->SetEnabled(FZmiana.CzyCosZmieniane());
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORGrupowaZmianaOplatyCukrowej::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                       bool akcjaDozwolona)
{
    // An optional with a value means the button was dealt with and that value is the answer; an
    // empty one passes the button on to the base dialog. The condition checks for a chosen change
    // first, so the question is not asked when there is none.
    if (const std::optional<bool> wynik = TFmQORGrupowaZmianaBase::ObsluzWykonaj(
            *this, przycisk, akcjaDozwolona, *FZmiana.Wykazy->Baza, [this] {
                return FZmiana.CzyCosZmieniane() &&
                       TxTools::MsgBox(FZmiana.PodajPytanie(), u"Grupowa zmiana opłaty cukrowej"_s, 36) == 6;
            }))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORGrupowaZmianaOplatyCukrowej::Pokaz(TQORGrupowaZmianaOplatyCukrowej* zmiana)
{
    if (zmiana == nullptr)
        return false;
    const QString klucz = u"Formularze\\GrZmianOC"_s;
    TFmQORGrupowaZmianaOplatyCukrowej okno(nullptr, *zmiana);
    okno.WczytajUstawienia(klucz);
    // The constructor leaves the controls unfilled; this call brings in the worker's values and
    // enabled states before the window appears.
    okno.DostosujWszystkieKontrolki();
    const bool wynik = okno.ShowModal() == 1;
    // Settings are saved under the key they were read from, whatever the result, so a cancelled
    // dialog stores them too.
    okno.ZapiszUstawienia(klucz);
    return wynik;
}

void TFmQORGrupowaZmianaOplatyCukrowej::Zarejestruj()
{
    // Gives the worker a callback that opens this window, so the worker can show it without
    // knowing the dialog class.
    TQORGrupowaZmianaOplatyCukrowej::UstawOkno([](TQORGrupowaZmianaOplatyCukrowej& z) { return Pokaz(&z); });
}
