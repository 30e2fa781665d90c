#include "framework/ui/FmQORParametrFiltr.h"

#include <QLineEdit>
#include <QToolButton>

TFmQORParametrFiltr::TFmQORParametrFiltr(QWidget* owner, TFmQORParametry* parametry, int idParametru,
                                         const QString& nazwa)
    : TFmQORParametr(owner, parametry, idParametru, nazwa)
{
    setObjectName(QStringLiteral("FmQORParametrFiltr"));
    setFixedHeight(SkalujOdleglosc(24));
    EdFiltr = new QLineEdit(this);
    EdFiltr->setObjectName(QStringLiteral("EdFiltr"));
    EdFiltr->setReadOnly(true);
    EdFiltr->setGeometry(56, 0, 241, 24);
    PowiazZmiane(EdFiltr);
    SbFiltr = new QToolButton(this);
    SbFiltr->setObjectName(QStringLiteral("SbFiltr"));
    SbFiltr->setText(QStringLiteral("..."));
    SbFiltr->setFocusPolicy(Qt::NoFocus);
    SbFiltr->setGeometry(EdFiltr->x() + EdFiltr->width(), 0, 23, 23);
    connect(SbFiltr, &QToolButton::clicked, this, [this] { SbFiltrClick(); });
}

QWidget* TFmQORParametrFiltr::PodajKontrolke()
{
    return EdFiltr;
}

void TFmQORParametrFiltr::UlozKontrolke(int lewa, int szerokosc)
{
    EdFiltr->setGeometry(lewa, EdFiltr->y(), szerokosc - SbFiltr->width(), EdFiltr->height());
    SbFiltr->move(lewa + EdFiltr->width(), SbFiltr->y());
}

void TFmQORParametrFiltr::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdFiltr) {
        SbFiltr->setEnabled(CzyMoznaWybierac());
        EdFiltr->setText(PodajTekst());
        EdFiltr->setCursorPosition(0);
    }
    TFmQORParametr::DostosujKontrolke(kontrolka);
}

void TFmQORParametrFiltr::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == EdFiltr) {
        const bool zmiana = Wybierz();
        if (zmiana)
            DostosujKontrolke(EdFiltr);
        przejdzDalej = zmiana && !ctrl;
        return;
    }
    TFmQORParametr::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORParametrFiltr::SbFiltrClick()
{
    if (CzyMoznaWybierac() && Wybierz())
        DostosujKontrolke(EdFiltr);
}
