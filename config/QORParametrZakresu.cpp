#include "config/QORParametrZakresu.h"

#include "config/KatalogParametrow.h"

#include <algorithm>

TQORParametrZakresu::TQORParametrZakresu(QString name, QString value, const TZakresParametru& zakres)
    : TMCfgParam(std::move(name), std::move(value)), FZakres(zakres)
{
}

std::unique_ptr<TMCfgParam> TQORParametrZakresu::Clone() const
{
    return std::make_unique<TQORParametrZakresu>(*this);
}

int TQORParametrZakresu::Ogranicz(qint64 wartosc) const
{
    wartosc = std::clamp<qint64>(wartosc, FZakres.Min, FZakres.Max);
    if (FZakres.Krok > 1)
        wartosc = (wartosc + FZakres.Krok / 2) / FZakres.Krok * FZakres.Krok;
    return int(wartosc);
}

int TQORParametrZakresu::Odczytaj() const
{
    // Some settings were always read without trimming: a number typed with blanks around it reads as not
    // a number there, and the default applies.
    const QString tekst = FZakres.Przycinac ? GetValue().trimmed() : GetValue();
    bool ok = tekst == tekst.trimmed();
    const qint64 liczba = ok ? tekst.toLongLong(&ok, 10) : 0;
    return Ogranicz(ok ? liczba : FZakres.Domyslna);
}

QString TQORParametrZakresu::GetAsString() const
{
    return FZakres.WszystkieFormy ? QString::number(Odczytaj()) : TMCfgParam::GetAsString();
}

int TQORParametrZakresu::GetAsInteger() const
{
    return Odczytaj();
}

void TQORParametrZakresu::SetAsInteger(int value)
{
    TMCfgParam::SetAsInteger(Ogranicz(value));
}

double TQORParametrZakresu::GetAsExtended() const
{
    return FZakres.WszystkieFormy ? double(Odczytaj()) : TMCfgParam::GetAsExtended();
}

Currency TQORParametrZakresu::GetAsCurrency() const
{
    return FZakres.WszystkieFormy ? Currency::FromInt(Odczytaj()) : TMCfgParam::GetAsCurrency();
}

TDateTime TQORParametrZakresu::GetAsDateTime() const
{
    // A count of days read as a moment is that many days after day 0.
    return FZakres.WszystkieFormy ? TDateTime(Odczytaj()) : TMCfgParam::GetAsDateTime();
}
