/*
 * Keeps a scrolling column of parameter rows and works out their common layout. The Dodaj methods
 * create rows that are reached through FWiersze, and UlozParametry must run after them to place
 * and show the rows. OdswiezParametry passes each row's control to the refresh, and a resize
 * repeats the layout unless scaling is under way.
 */
#include "framework/ui/FmQORParametry.h"

#include "framework/ui/FmQORParametrFiltr.h"
#include "framework/ui/FmQORParametrLista.h"
#include "framework/ui/FmQORParametrZakres.h"

#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>
#include <stdexcept>

TFmQORParametry::TFmQORParametry(QWidget* owner) : TFmQORWDBase(owner)
{
    setWindowFlags(Qt::Widget);
    setObjectName(QStringLiteral("FmQORParametry"));
    resize(333, 125);
    SBox = new QScrollArea(this);
    SBox->setObjectName(QStringLiteral("SBox"));
    SBox->setFrameShape(QFrame::NoFrame);
    // The scrolled area keeps the size that UlozParametry gives it, and the scroll box derives its
    // range from that size.
    SBox->setWidgetResizable(false);
    SBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FObszar = new QWidget;
    FObszar->setObjectName(QStringLiteral("SBoxObszar"));
    FObszar->resize(0, 0);
    SBox->setWidget(FObszar);
    SBox->setGeometry(rect());
}

TFmQORParametry::~TFmQORParametry()
{
    // The rows go while FWiersze still exists; Qt would delete them as child widgets only after
    // the members are gone.
    UsunParametry();
}

void TFmQORParametry::UsunParametry()
{
    // The loop ends only because a row takes itself out of FWiersze as it is destroyed; that must
    // stay so for each kind of row.
    while (!FWiersze.isEmpty())
        delete FWiersze.last();
}

TFmQORParametr* TFmQORParametry::PodajParametr(int indeks) const
{
    if (indeks < 0 || indeks >= FWiersze.size())
        throw std::out_of_range("TFmQORParametry::PodajParametr: indeks poza zakresem");
    return FWiersze.at(indeks);
}

int TFmQORParametry::PodajIndeksAktywnego() const
{
    const QWidget* aktywna = PodajAktywnaKontrolke();
    if (aktywna == nullptr)
        return -1;
    for (int i = 0; i < FWiersze.size(); ++i)
        if (FWiersze.at(i)->PodajKontrolke() == aktywna)
            return i;
    return -1;
}

void TFmQORParametry::PokazParametr(int indeks)
{
    if (FWiersze.isEmpty())
        return;
    QWidget* kontrolka =
        FWiersze.at(std::clamp(indeks, 0, static_cast<int>(FWiersze.size()) - 1))->PodajKontrolke();
    PokazKontrolke(kontrolka);
    SBox->ensureWidgetVisible(kontrolka);
}

void TFmQORParametry::DodajParametrListy(int idParametru, const QString& nazwa, const QList<int>& idWartosci,
                                         const QStringList& teksty)
{
    // The pointer is not kept here: the row is given this panel and has to enter FWiersze itself,
    // which is where UsunParametry finds it.
    new TFmQORParametrLista(nullptr, this, idParametru, nazwa, idWartosci, teksty);
}

void TFmQORParametry::DodajParametrZakresu(int idParametru, const QString& nazwa, int wartMin, int wartMax)
{
    new TFmQORParametrZakres(nullptr, this, idParametru, nazwa, wartMin, wartMax);
}

void TFmQORParametry::DodajParametrFiltra(int idParametru, const QString& nazwa)
{
    new TFmQORParametrFiltr(nullptr, this, idParametru, nazwa);
}

void TFmQORParametry::UlozParametry(bool zLiterami)
{
    // Remembered for the layout that resizeEvent runs before the panel is visible.
    FLitery = zLiterami;
    if (FWiersze.isEmpty())
        return;
    const auto S = &TFmQORParametr::SkalujOdleglosc;
    // The scroll bar's room is kept whether it shows or not, so rows do not jump as it comes and goes.
    const int w = SBox->contentsRect().width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 5;
    int l = 0;
    for (int i = 0; i < FWiersze.size(); ++i) {
        TFmQORParametr* wiersz = FWiersze.at(i);
        wiersz->hide();
        int potrzeba = wiersz->PodajSzerokoscOpisu();
        if (zLiterami) {
            // Letters run from A to Z, so the 27th row and later ones have none but keep the same
            // indent.
            if (i < 26) {
                wiersz->LblNr->setText(QString(QChar(u'A' + i)));
                wiersz->LblNr->show();
            } else {
                wiersz->LblNr->clear();
                wiersz->LblNr->hide();
            }
            wiersz->LblOpis->move(S(24), wiersz->LblOpis->y());
            // The added 20 is the difference between the label's indent with a letter, 24, and
            // without one, 4.
            potrzeba += S(20);
        } else {
            wiersz->LblNr->clear();
            wiersz->LblNr->hide();
            wiersz->LblOpis->move(S(4), wiersz->LblOpis->y());
        }
        l = std::max(l, potrzeba);
    }
    // With w 400 and l 150 the editor gets 250. With w 250 and l 200 it gets 100 and the labels
    // shrink to 150. With w 80 and l 50 the labels drop to 0 and the editor to 80.
    int e = std::clamp(w - l, 100, 300);
    // The label column gives way first; the editor narrows below 100 only on a panel narrower than that.
    if (w - e < l)
        l = w - e;
    if (l < 0)
        l = 0;
    if (w - l < e)
        e = w - l;
    int y = 0;
    for (TFmQORParametr* wiersz : std::as_const(FWiersze)) {
        wiersz->setGeometry(0, y, w, wiersz->height());
        wiersz->UlozKontrolke(l, e);
        wiersz->show();
        y += wiersz->height();
    }
    FObszar->resize(std::max(w, 0), y);
}

void TFmQORParametry::OdswiezParametry()
{
    // The loop walks a copy of the list, so its iterators stay valid if a refresh leads to rows
    // being added.
    for (TFmQORParametr* wiersz : QList<TFmQORParametr*>(FWiersze))
        DostosujKontrolke(wiersz->PodajKontrolke());
}

void TFmQORParametry::resizeEvent(QResizeEvent* zdarzenie)
{
    TFmQORWDBase::resizeEvent(zdarzenie);
    // The scroll box is sized first because UlozParametry takes the row width from its contents.
    SBox->setGeometry(rect());
    // The host's layout sizes the panel once more before it first shows: that layout keeps the letters the
    // host asked for; a resize of the shown panel lays the rows out plainly.
    if (!CzyTrwaSkalowanie())
        UlozParametry(isVisible() ? false : FLitery);
}
