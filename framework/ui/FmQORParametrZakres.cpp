/*
 * Shows and edits one whole number that the row itself does not store. The editor's text is built
 * from PodajWartosc when the editor asks for it, and accepted text goes back through UstawWartosc
 * after being held within WartMin and WartMax. The arrow buttons and Ctrl+Up or Ctrl+Down end in
 * Przesun, which writes the new value first and then refreshes the editor from it.
 */
#include "framework/ui/FmQORParametrZakres.h"

#include "framework/ui/LiczbaZPola.h"
#include "framework/ui/MEditor.h"

#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>

TFmQORParametrZakres::TFmQORParametrZakres(QWidget* owner, TFmQORParametry* parametry, int idParametru,
                                           const QString& nazwa, int wartMin, int wartMax)
    : TFmQORParametr(owner, parametry, idParametru, nazwa), WartMin(wartMin), WartMax(wartMax)
{
    setObjectName(QStringLiteral("FmQORParametrZakres"));
    setFixedHeight(SkalujOdleglosc(24));
    MEdWartosc = new TMEditor(this, QStringLiteral("MEdWartosc"));
    MEdWartosc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MEdWartosc->setGeometry(64, 0, 177, 23);
    // The editor pulls its text through this hook, so a refresh shows the present value without a
    // text being pushed into it.
    MEdWartosc->OnGetText = [this](bool doWyswietlenia) {
        QString tekst;
        PodajTekstKontrolki(tekst, MEdWartosc, doWyswietlenia);
        return tekst;
    };
    MEdWartosc->installEventFilter(this);
    PowiazZmiane(MEdWartosc);
    auto przycisk = [this](const char* nazwa, Qt::ArrowType strzalka, int gora) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1StringView(nazwa));
        b->setArrowType(strzalka);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(241, gora, 18, 12);
        return b;
    };
    SbUp = przycisk("SbUp", Qt::UpArrow, 0);
    SbDown = przycisk("SbDown", Qt::DownArrow, 12);
    connect(SbUp, &QToolButton::clicked, this, [this] { SbUpClick(); });
    connect(SbDown, &QToolButton::clicked, this, [this] { SbDownClick(); });
}

TFmQORParametrZakres::~TFmQORParametrZakres()
{
    // The editor still shows its text when it loses the focus as the dying window hides.
    MEdWartosc->OnGetText = nullptr;
    // The editor is a child widget and is deleted after this body has run, so both of its ways
    // back into the row are cut here.
    MEdWartosc->removeEventFilter(this);
}

QWidget* TFmQORParametrZakres::PodajKontrolke()
{
    return MEdWartosc;
}

void TFmQORParametrZakres::UlozKontrolke(int lewa, int szerokosc)
{
    // With szerokosc 200 and a scroll bar extent of 17, the editor gets 181 and the buttons 17,
    // which leaves 2 free at the right edge.
    const int przycisk = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int krawedz = 2;
    const int edytor = szerokosc - krawedz - przycisk;
    MEdWartosc->setGeometry(lewa, MEdWartosc->y(), edytor, MEdWartosc->height());
    // An odd height gives its spare pixel to the lower button: 23 splits into 11 and 12, so no gap
    // is left under the arrows.
    const int polowa = MEdWartosc->height() / 2;
    SbUp->setGeometry(lewa + edytor, MEdWartosc->y(), przycisk, polowa);
    SbDown->setGeometry(lewa + edytor, MEdWartosc->y() + polowa, przycisk, MEdWartosc->height() - polowa);
}

void TFmQORParametrZakres::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    if (kontrolka == MEdWartosc)
        tekst = QString::number(PodajWartosc());
    TFmQORParametr::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmQORParametrZakres::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == MEdWartosc) {
        const bool mozna = CzyMoznaZmieniac();
        MEdWartosc->setModified(false);
        MEdWartosc->Odswiez();
        MEdWartosc->setEnabled(mozna);
        SbUp->setEnabled(mozna);
        SbDown->setEnabled(mozna);
    }
    TFmQORParametr::DostosujKontrolke(kontrolka);
}

void TFmQORParametrZakres::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == MEdWartosc && CzyMoznaZmieniac()) {
        // Text that yields no whole number falls back to the present value. With bounds 1 and 10,
        // an entry of 15 is stored as 10.
        UstawWartosc(WGranicach(CalkowitaZPola(MEdWartosc->text()).value_or(PodajWartosc())));
    }
    TFmQORParametr::AkceptujKontrolke(kontrolka);
}

void TFmQORParametrZakres::SbUpClick()
{
    Przesun(1);
}

void TFmQORParametrZakres::SbDownClick()
{
    Przesun(-1);
}

int TFmQORParametrZakres::WGranicach(int wartosc) const
{
    if (wartosc < WartMin)
        return WartMin;
    if (wartosc > WartMax)
        return WartMax;
    return wartosc;
}

void TFmQORParametrZakres::Przesun(int krok)
{
    // The step counts from PodajWartosc, not from the text in the editor. At a bound the clamp
    // writes the same value again: 10 + 1 becomes 10 when WartMax is 10.
    UstawWartosc(WGranicach(PodajWartosc() + krok));
    DostosujKontrolke(MEdWartosc);
    UstawStanKontrolek();
    MEdWartosc->setFocus(Qt::OtherFocusReason);
}

bool TFmQORParametrZakres::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == MEdWartosc && zdarzenie->type() == QEvent::KeyPress) {
        const auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
        // Arrows on the numeric keypad carry an extra modifier, which is dropped before the
        // comparison. Ctrl must then stand alone, so Ctrl+Shift+Up goes on to the base.
        const Qt::KeyboardModifiers mod = klawisz->modifiers() & ~Qt::KeypadModifier;
        if (mod == Qt::ControlModifier && (klawisz->key() == Qt::Key_Up || klawisz->key() == Qt::Key_Down)) {
            KliknijPrzycisk(klawisz->key() == Qt::Key_Up ? SbUp : SbDown);
            return true;
        }
    }
    return TFmQORParametr::eventFilter(obiekt, zdarzenie);
}
