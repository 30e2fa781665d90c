#include "framework/ui/FmQORParametr.h"

#include "framework/ui/FmQORParametry.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

TFmQORParametr::TFmQORParametr(QWidget* owner, TFmQORParametry* parametry, int idParametru,
                               const QString& nazwa)
    : TFmQORWDBase(owner), Parametry(parametry), IdParametru(idParametru)
{
    setWindowFlags(Qt::Widget);
    setObjectName(QStringLiteral("FmQORParametr"));
    resize(333, 24);
    LblOpis = new QLabel(nazwa + QLatin1Char(':'), this);
    LblOpis->setObjectName(QStringLiteral("LblOpis"));
    LblOpis->adjustSize();
    LblOpis->move(SkalujOdleglosc(4), SkalujOdleglosc(4));
    LblNr = new QLabel(this);
    LblNr->setObjectName(QStringLiteral("LblNr"));
    QFont litera(QStringLiteral("Arial"));
    litera.setBold(true);
    litera.setPixelSize(13);
    LblNr->setFont(litera);
    QPalette niebieski = LblNr->palette();
    niebieski.setColor(QPalette::WindowText, Qt::blue);
    LblNr->setPalette(niebieski);
    LblNr->setGeometry(4, 4, SkalujOdleglosc(18), 16);
    LblNr->hide();
    // The new row goes under the last one; the panel's layout later places every row again.
    const QList<TFmQORParametr*>& wiersze = Parametry->FWiersze;
    setParent(Parametry->FObszar);
    if (!wiersze.isEmpty())
        move(wiersze.last()->x(), wiersze.last()->y() + wiersze.last()->height());
    else
        move(0, 0);
    Parametry->FWiersze.append(this);
}

TFmQORParametr::~TFmQORParametr()
{
    Parametry->FWiersze.removeAll(this);
}

bool TFmQORParametr::CzyMoznaZmieniac() const
{
    return bool(Parametry->OnUstawWartosc);
}

bool TFmQORParametr::CzyMoznaWybierac() const
{
    return bool(Parametry->OnWybierz);
}

bool TFmQORParametr::Wybierz()
{
    bool zmiana = false;
    if (const auto zdarzenie = Parametry->OnWybierz)
        zdarzenie(Parametry, IdParametru, zmiana);
    return zmiana;
}

QString TFmQORParametr::PodajTekst()
{
    QString tekst;
    if (const auto zdarzenie = Parametry->OnPodajTekst)
        zdarzenie(Parametry, IdParametru, tekst);
    return tekst;
}

int TFmQORParametr::PodajWartosc()
{
    int wartosc = 0;
    if (const auto zdarzenie = Parametry->OnPodajWartosc)
        zdarzenie(Parametry, IdParametru, wartosc);
    return wartosc;
}

void TFmQORParametr::UstawWartosc(int wartosc)
{
    if (const auto zdarzenie = Parametry->OnUstawWartosc)
        zdarzenie(Parametry, IdParametru, wartosc);
}

int TFmQORParametr::PodajSzerokoscOpisu() const
{
    return SkalujOdleglosc(8) + LblOpis->width();
}

int TFmQORParametr::SkalujOdleglosc(int odleglosc)
{
    return TQORBazaDanych::SkalujOdleglosc(odleglosc);
}
