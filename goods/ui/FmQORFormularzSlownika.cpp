#include "goods/ui/FmQORFormularzSlownika.h"

#include "framework/DmQORElement.h"
#include "platform/korvel/MLgTools.h"

#include <QLabel>

TFmQORFormularzSlownika::TFmQORFormularzSlownika(QWidget* owner, TDmQORElement* element, const QString& sekcja,
                                                 const QString& ikona)
    : TFmQORFormularzElementu(owner, element), FSekcja(sekcja), FIkona(ikona)
{
}

void TFmQORFormularzSlownika::PodajIkone(QString& obraz, QString& nakladka)
{
    obraz = FIkona;
    nakladka.clear();
}

void TFmQORFormularzSlownika::UstawTytul(const QString& nowy, const QString& istniejacy)
{
    setWindowTitle(Element->CzyNowy() ? Tekst(QStringLiteral("str"), nowy)
                                      : Tekst(QStringLiteral("str_00001"), istniejacy) +
                                            QString::number(Element->PodajId()) + QLatin1Char(']'));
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
