#include "goods/ui/FmQORFormularzSlownika.h"

#include "platform/korvel/MLgTools.h"

#include <QLabel>

TFmQORFormularzSlownika::TFmQORFormularzSlownika(QWidget* owner, TDmQORElement* element,
                                                 const QString& sekcja)
    : TFmQORFormularzElementu(owner, element), FSekcja(sekcja)
{
}

QString TFmQORFormularzSlownika::Tekst(const QString& id, const QString& domyslny) const
{
    return TMLgTools::GetString(FSekcja, id, domyslny);
}

QLabel* TFmQORFormularzSlownika::Etykieta(const char* nazwa, const QString& tekst, int lewa, int gora)
{
    auto* l = new QLabel(tekst, PodajObszar());
    l->setObjectName(QString::fromLatin1(nazwa));
    l->move(lewa, gora);
    l->adjustSize();
    return l;
}
