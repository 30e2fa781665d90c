/*
 * Edits one filter condition, on text or on numbers, as a row of controls inside the filtering
 * dialog. FFiltr is the row's only store: AkceptujKontrolke writes to it, while DostosujKontrolke
 * and PodajTekstKontrolki read from it. Its Rodzaj (0 text, 1 numbers) and the list option behind
 * CzyRozszerzone decide which controls show, which of them count as input and how a number is
 * understood. The row adds itself to the dialog at the end of its constructor and removes itself
 * in its destructor, so the dialog's list of rows must still exist when a row is destroyed.
 */
#include "framework/ui/FmQORFiltrKontekstowy.h"

#include "framework/ui/FmQORFiltryKontekstowe.h"
#include "framework/ui/FmQORTypIKolumnyFiltraKontekstowego.h"
#include "framework/ui/MEditor.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORFiltrKontekstowy.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

namespace FmQORFiltrKontekstowy_detail
{
const QString Sekcja = QStringLiteral("QorWyDok_FQORFiK1");

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

// The entries come as one text split at line ends, with empty entries kept. The code works with
// their indexes, so a translation has to keep their number and order.
QStringList Wpisy(const QString& id, const QString& domyslne)
{
    return Tekst(id, domyslne).split(QLatin1Char('\n'));
}

// The index in this list is the operator's number in the filter: 0 none, 1 ">", 2 ">=", 3 "<", 4
// "<=", 5 "=", 6 "<>". AkceptujKontrolke stores the index as it is, and writes 2 and 4 itself for
// the plain range.
const QString Operatory = QStringLiteral("<brak>\n>\n>=\n<\n<=\n=\n<>");
} // namespace FmQORFiltrKontekstowy_detail

TFmQORFiltrKontekstowy::TFmQORFiltrKontekstowy(TFmQORFiltryKontekstowe* dialog, int rodzaj,
                                               TQORPolaFiltrowane& tekstoweListy, TQORPolaFiltrowane& liczboweListy,
                                               const TQORFiltrKontekstowy* zrodlo)
    : TFmQORWDBase(dialog->PodajKontenerWierszy()), FFiltr(std::make_unique<TQORFiltrKontekstowy>()),
      FDialog(dialog), FTekstoweListy(tekstoweListy), FLiczboweListy(liczboweListy)
{
    using namespace FmQORFiltrKontekstowy_detail;
    // The row lives in the dialog's container, so it has to be an ordinary child widget and not a
    // window of its own.
    setWindowFlags(Qt::Widget);
    setObjectName(QStringLiteral("FmQORFiltrKontekstowy"));
    auto* siatka = new QGridLayout(this);
    siatka->setContentsMargins(6, 4, 6, 4);
    siatka->setHorizontalSpacing(8);
    siatka->setVerticalSpacing(4);
    auto etykieta = [this](const QString& nazwa, const QString& tekst) {
        auto* l = new QLabel(tekst, this);
        l->setObjectName(nazwa);
        return l;
    };
    auto lista = [this](const QString& nazwa, const QStringList& wpisy) {
        auto* c = new QComboBox(this);
        c->setObjectName(nazwa);
        c->addItems(wpisy);
        PowiazZmiane(c);
        return c;
    };
    auto edytor = [this](const QString& nazwa) {
        auto* e = new TMEditor(this, nazwa);
        e->setAlignment(Qt::AlignRight);
        PowiazEdytor(e);
        return e;
    };
    LblOpisTekst = etykieta(QStringLiteral("LblOpisTekst"), Tekst(QStringLiteral("LblOpisTCaption"), QStringLiteral("Szukaj  tekstu:")));
    EdTekst = new QLineEdit(this);
    EdTekst->setObjectName(QStringLiteral("EdTekst"));
    EdTekst->setMaxLength(TQORFiltrowanieTekstu::NajdluzszaSekwencja);
    PowiazZmiane(EdTekst);
    EdTekst->installEventFilter(this);
    LblOpisZakres = etykieta(QStringLiteral("LblOpisZakres"), Tekst(QStringLiteral("LblOpisZCaption"), QStringLiteral("Szukaj wartości:")));
    CbWar1 = lista(QStringLiteral("CbWar1"), Wpisy(QStringLiteral("CbWar1Items"), Operatory));
    LblWartMin = etykieta(QStringLiteral("LblWartMin"), Tekst(QStringLiteral("LblWartMCaption"), QStringLiteral("od")));
    MEdWar1 = edytor(QStringLiteral("MEdWar1"));
    // The default splits into three entries, "i", "lub" and an empty one. Index 0 joins the two
    // comparisons with "and", index 1 with "or", and the empty one changes nothing when accepted.
    CbDrugi = lista(QStringLiteral("CbDrugi"), Wpisy(QStringLiteral("CbDrugiItems"), QStringLiteral("i\nlub\n")));
    CbWar2 = lista(QStringLiteral("CbWar2"), Wpisy(QStringLiteral("CbWar2Items"), Operatory));
    LblWartMax = etykieta(QStringLiteral("LblWartMax"), Tekst(QStringLiteral("LblWartMCaption_00001"), QStringLiteral("do")));
    MEdWar2 = edytor(QStringLiteral("MEdWar2"));
    LblGdzie = etykieta(QStringLiteral("LblGdzie"), Tekst(QStringLiteral("LblGdzieCaption"), QStringLiteral("w kolumnach:")));
    PanGdzie = new QFrame(this);
    PanGdzie->setObjectName(QStringLiteral("PanGdzie"));
    auto* gdzie = new QHBoxLayout(PanGdzie);
    gdzie->setContentsMargins(0, 0, 0, 0);
    gdzie->setSpacing(0);
    EdGdzie = new QLineEdit(PanGdzie);
    EdGdzie->setObjectName(QStringLiteral("EdGdzie"));
    // This edit only shows the names of the chosen columns; they are changed through the button
    // beside it.
    EdGdzie->setEnabled(false);
    SbGdzie = new QToolButton(PanGdzie);
    SbGdzie->setObjectName(QStringLiteral("SbGdzie"));
    // Without a focus of its own the button leaves the focus in the field the user was typing in,
    // so the row still counts as the active one.
    SbGdzie->setFocusPolicy(Qt::NoFocus);
    SbGdzie->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SbGdzie->setArrowType(Qt::DownArrow);
    SbGdzie->setToolTip(Tekst(QStringLiteral("SbGdzieHint"), QStringLiteral("Rodzja filtru i wybór kolumn")));
    connect(SbGdzie, &QToolButton::clicked, this, [this] {
        // An exception must not leave a slot and run through Qt's event loop, so it is shown to
        // the user here.
        try {
            SbGdzieClick();
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
    gdzie->addWidget(EdGdzie, 1);
    gdzie->addWidget(SbGdzie);

    // The text line and the number line share the first row: only one kind shows at a time.
    auto* liczby = new QHBoxLayout;
    liczby->setSpacing(8);
    for (QWidget* w : {static_cast<QWidget*>(CbWar1), static_cast<QWidget*>(LblWartMin),
                       static_cast<QWidget*>(MEdWar1), static_cast<QWidget*>(CbDrugi),
                       static_cast<QWidget*>(CbWar2), static_cast<QWidget*>(LblWartMax),
                       static_cast<QWidget*>(MEdWar2)})
        liczby->addWidget(w, w == MEdWar1 || w == MEdWar2 ? 1 : 0);
    siatka->addWidget(LblOpisTekst, 0, 0);
    siatka->addWidget(LblOpisZakres, 0, 0);
    siatka->addWidget(EdTekst, 0, 1);
    siatka->addLayout(liczby, 0, 1);
    siatka->addWidget(LblGdzie, 1, 0);
    siatka->addWidget(PanGdzie, 1, 1);
    siatka->setColumnStretch(1, 1);

    // The kind is set after the copy, so the row gets the kind it was asked for whatever the
    // source had. Visibility depends on the kind and comes next, and the dialog learns of the row
    // last, when all its controls exist.
    FFiltr->SkopiujDaneZ(tekstoweListy, liczboweListy, zrodlo);
    FFiltr->Rodzaj = rodzaj;
    UstawWidocznoscKontrolek(false);
    FDialog->DodajWiersz(this);
}

TFmQORFiltrKontekstowy::~TFmQORFiltrKontekstowy()
{
    FDialog->UsunWiersz(this);
}

// Acts only when the dialog's marker points at this row's edit and the text is selected. Otherwise
// the marker stays for a later call; once used it is cleared, so the next focus selects the text
// as usual.
void TFmQORFiltrKontekstowy::PolozKursorZaTekstem()
{
    if (FDialog->ZnacznikKursora != EdTekst || FFiltr->Rodzaj != 0 || !EdTekst->hasSelectedText())
        return;
    EdTekst->deselect();
    EdTekst->end(false);
    FDialog->ZnacznikKursora = nullptr;
}

// An event filter runs before the edit handles the event, so the caret is moved by a zero timer,
// after the edit has selected its text. With the row as the timer's context, the call is dropped
// if the row is destroyed first.
bool TFmQORFiltrKontekstowy::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // The edit selects its text when it takes the focus; a text taken over from typing in the list keeps
    // the caret after it instead, once.
    if (obiekt == EdTekst && zdarzenie->type() == QEvent::FocusIn && FDialog->ZnacznikKursora == EdTekst)
        QTimer::singleShot(0, this, [this] { PolozKursorZaTekstem(); });
    return TFmQORWDBase::eventFilter(obiekt, zdarzenie);
}

// Read from the options on each call and not kept in the row, so the methods here go by the
// setting of the moment.
bool TFmQORFiltrKontekstowy::CzyRozszerzone() const
{
    return UstawieniaWykazow::Opcje().RozszerzoneWarunkiLiczbowe;
}

// Shows the controls that fit the kind and the option, then mends the focus if the focused control
// has gone. wymusFokus moves the focus to the first control even when no control of this row had
// it.
void TFmQORFiltrKontekstowy::UstawWidocznoscKontrolek(bool wymusFokus)
{
    // The focused control is taken before anything is hidden, because Qt moves the focus away from
    // a widget being hidden. When the kind has just changed, the old field no longer passes
    // CzyKontrolkaFiltru: EdTekst fails for numbers, and only wymusFokus then brings the focus to
    // the new first field.
    QWidget* aktywna = PodajAktywnaKontrolke();
    QWidget* zapamietana = CzyKontrolkaFiltru(aktywna) ? aktywna : nullptr;
    const bool tekst = FFiltr->Rodzaj == 0;
    const bool rozszerzone = CzyRozszerzone();
    LblOpisTekst->setVisible(tekst);
    EdTekst->setVisible(tekst);
    LblOpisZakres->setVisible(!tekst);
    MEdWar1->setVisible(!tekst);
    MEdWar2->setVisible(!tekst);
    // Numbers have two forms in the same row: operator lists with "i"/"lub" between them, or just
    // the "od" and "do" labels before the values.
    CbWar1->setVisible(!tekst && rozszerzone);
    CbDrugi->setVisible(!tekst && rozszerzone);
    CbWar2->setVisible(!tekst && rozszerzone);
    LblWartMin->setVisible(!tekst && !rozszerzone);
    LblWartMax->setVisible(!tekst && !rozszerzone);
    if (aktywna != nullptr && CzyKontrolkaFiltru(aktywna) && !aktywna->isHidden())
        return;
    QWidget* pierwsza = PodajPierwszaKontrolke();
    if ((zapamietana != nullptr || wymusFokus) && pierwsza != nullptr && !pierwsza->isHidden())
        PokazKontrolke(pierwsza);
}

QWidget* TFmQORFiltrKontekstowy::PodajPierwszaKontrolke() const
{
    if (FFiltr->Rodzaj == 0)
        return EdTekst;
    return CzyRozszerzone() ? static_cast<QWidget*>(CbWar1) : static_cast<QWidget*>(MEdWar1);
}

QWidget* TFmQORFiltrKontekstowy::PodajOstatniaKontrolke() const
{
    return FFiltr->Rodzaj == 0 ? static_cast<QWidget*>(EdTekst) : static_cast<QWidget*>(MEdWar2);
}

// Goes by the current kind and option, not by what is visible, so it can also be asked before the
// controls have been switched over.
bool TFmQORFiltrKontekstowy::CzyKontrolkaFiltru(QWidget* kontrolka) const
{
    if (kontrolka == nullptr)
        return false;
    if (FFiltr->Rodzaj == 0)
        return kontrolka == EdTekst;
    if (kontrolka == MEdWar1 || kontrolka == MEdWar2)
        return true;
    return CzyRozszerzone() && (kontrolka == CbWar1 || kontrolka == CbDrugi || kontrolka == CbWar2);
}

// The key hint stands on the button only while the focus is in this row, which tells the user
// whose columns the key would open.
void TFmQORFiltrKontekstowy::UstawOpisPrzyciskuWyboru(bool maFokus)
{
    SbGdzie->setText(maFokus ? QStringLiteral("F9") : QString());
}

bool TFmQORFiltrKontekstowy::WybierzTypIKolumny()
{
    // The chooser gets the lower left corner of the column panel in screen coordinates, and the
    // panel's width, so that it can open right under it.
    const QPoint rog = PanGdzie->mapToGlobal(QPoint(0, PanGdzie->height()));
    if (!TFmQORTypIKolumnyFiltraKontekstowego::Wykonaj(*FFiltr, FFiltr->PolaTekstowe, FFiltr->PolaLiczbowe, rog.x(),
                                                        rog.y(), PanGdzie->width(), FTekstoweListy,
                                                        FLiczboweListy))
        return false;
    // The kind may be another one now, so the visible fields are switched first, and then the
    // column names and the state of the controls follow.
    UstawWidocznoscKontrolek(true);
    DostosujKontrolke(PanGdzie);
    UstawStanKontrolek();
    return true;
}

void TFmQORFiltrKontekstowy::SbGdzieClick()
{
    WybierzTypIKolumny();
}

void TFmQORFiltrKontekstowy::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    const TQORFiltrowanieLiczb& l = FFiltr->FiltrowanieLiczb;
    if (FFiltr->Rodzaj == 1 && (kontrolka == MEdWar1 || kontrolka == MEdWar2)) {
        const bool pierwszy = kontrolka == MEdWar1;
        // A comparison without a valid operator shows an empty field, although its number may
        // still be stored.
        const int op = pierwszy ? l.Operator1 : l.Operator2;
        tekst = TQORFiltrowanieLiczb::CzyOperator(op) ? TxfTools::ToString(pierwszy ? l.Wartosc1 : l.Wartosc2, 0, 4)
                                                      : QString();
    }
    TFmQORWDBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

// Writes one control into the filter. A control of the other kind writes nothing, so hidden fields
// cannot spoil the filter when all controls are accepted.
void TFmQORFiltrKontekstowy::AkceptujKontrolke(QWidget* kontrolka)
{
    TQORFiltrowanieLiczb& l = FFiltr->FiltrowanieLiczb;
    const bool liczby = FFiltr->Rodzaj == 1;
    const bool rozszerzone = CzyRozszerzone();
    if (kontrolka == EdTekst && !liczby) {
        FFiltr->FiltrowanieTekstu.SetSekwencja(EdTekst->text().trimmed());
    } else if (liczby && rozszerzone && (kontrolka == CbWar1 || kontrolka == CbWar2)) {
        auto* lista = static_cast<QComboBox*>(kontrolka);
        const int indeks = lista->currentIndex();
        // An index that is no operator, such as -1 for no selection, is stored as 0.
        const int op = TQORFiltrowanieLiczb::CzyOperator(indeks) ? indeks : 0;
        int& cel = kontrolka == CbWar1 ? l.Operator1 : l.Operator2;
        const bool zmiana = cel != op;
        cel = op;
        // A changed operator may lock or open the value field and empty or fill it, so that field
        // is brought up to date at once, except while all controls are being accepted.
        if (zmiana && !AkceptacjaWszystkich)
            DostosujKontrolke(kontrolka == CbWar1 ? MEdWar1 : MEdWar2);
    } else if (liczby && (kontrolka == MEdWar1 || kontrolka == MEdWar2)) {
        const bool pierwszy = kontrolka == MEdWar1;
        const QString tekst = static_cast<TMEditor*>(kontrolka)->text();
        int& op = pierwszy ? l.Operator1 : l.Operator2;
        double& wartosc = pierwszy ? l.Wartosc1 : l.Wartosc2;
        // In the plain form the operator follows from the text: "od" 10 is stored as operator 2
        // (>=) with 10, "do" 20 as operator 4 (<=) with 20. Clearing a field sets just its
        // operator to 0.
        if (!rozszerzone) {
            if (tekst.trimmed().isEmpty()) {
                op = 0;
            } else {
                // A text that is no number, or a number no comparison holds, raises before anything is stored.
                wartosc = TQORFiltrowanieLiczb::WartoscZTekstu(tekst);
                op = pierwszy ? 2 : 4;
            }
        } else if (op != 0) {
            // With operator lists the number is read only when an operator is chosen; with
            // "<brak>" the text is ignored.
            wartosc = TQORFiltrowanieLiczb::WartoscZTekstu(tekst);
        }
    } else if (liczby && rozszerzone && kontrolka == CbDrugi) {
        if (CbDrugi->currentIndex() == 0)
            l.Lub = false;
        else if (CbDrugi->currentIndex() == 1)
            l.Lub = true;
    }
    TFmQORWDBase::AkceptujKontrolke(kontrolka);
}

void TFmQORFiltrKontekstowy::DostosujKontrolke(QWidget* kontrolka)
{
    const TQORFiltrowanieLiczb& l = FFiltr->FiltrowanieLiczb;
    if (kontrolka == EdTekst) {
        EdTekst->setText(FFiltr->FiltrowanieTekstu.GetSekwencja());
        PolozKursorZaTekstem();
    } else if (kontrolka == CbWar1 || kontrolka == CbWar2) {
        const int op = kontrolka == CbWar1 ? l.Operator1 : l.Operator2;
        static_cast<QComboBox*>(kontrolka)->setCurrentIndex(TQORFiltrowanieLiczb::CzyOperator(op) ? op : 0);
    } else if (kontrolka == MEdWar1 || kontrolka == MEdWar2) {
        const int op = kontrolka == MEdWar1 ? l.Operator1 : l.Operator2;
        auto* e = static_cast<TMEditor*>(kontrolka);
        // The value is locked only where a list says "<brak>". In the plain form it must stay open
        // at operator 0, since typing the number is what sets the operator.
        e->setReadOnly(CzyRozszerzone() && op == 0);
        e->Odswiez();
    } else if (kontrolka == CbDrugi) {
        CbDrugi->setCurrentIndex(l.Lub ? 1 : 0);
    } else if (kontrolka == PanGdzie || kontrolka == EdGdzie) {
        // The panel and the edit inside it are treated alike, so WybierzTypIKolumny can refresh
        // the names through the panel.
        EdGdzie->setText(FFiltr->Rodzaj == 0   ? FFiltr->PolaTekstowe.SpiszWybraneOpisy()
                         : FFiltr->Rodzaj == 1 ? FFiltr->PolaLiczbowe.SpiszWybraneOpisy()
                                               : QString());
        // setText leaves the cursor at the end; moved to the front, it makes a long list of
        // columns show its beginning.
        EdGdzie->setCursorPosition(0);
        UstawOpisPrzyciskuWyboru(CzyKontrolkaFiltru(PodajAktywnaKontrolke()));
    }
    TFmQORWDBase::DostosujKontrolke(kontrolka);
}
