#include "config/QORParametrGodziny.h"

#include <QRegularExpression>
#include <cmath>

TQORParametrGodziny::TQORParametrGodziny(QString name, QString value)
    : TMCfgParam(std::move(name), std::move(value))
{
}

std::unique_ptr<TMCfgParam> TQORParametrGodziny::Clone() const
{
    return std::make_unique<TQORParametrGodziny>(*this);
}

int TQORParametrGodziny::Ogranicz(int minuty)
{
    // A negative time was always taken as one minute past midnight, not midnight itself.
    if (minuty < 0)
        return 1;
    return qMin(minuty, 1439);
}

int TQORParametrGodziny::Minuty() const
{
    return Ogranicz(TMCfgParam::GetAsInteger());
}

QString TQORParametrGodziny::GetAsString() const
{
    const int m = Minuty();
    return QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

void TQORParametrGodziny::SetAsString(const QString& value)
{
    static const QRegularExpression wzor(QStringLiteral("^\\s*(\\d{1,2})\\s*[:;]\\s*(\\d{1,2})\\s*$"));
    const auto dopasowanie = wzor.match(value);
    if (!dopasowanie.hasMatch())
        return;
    const int godzina = dopasowanie.captured(1).toInt();
    const int minuta = dopasowanie.captured(2).toInt();
    if (godzina > 23 || minuta > 59)
        return;
    SetAsInteger(godzina * 60 + minuta);
}

int TQORParametrGodziny::GetAsInteger() const
{
    return Minuty();
}

void TQORParametrGodziny::SetAsInteger(int value)
{
    TMCfgParam::SetAsInteger(Ogranicz(value));
}

double TQORParametrGodziny::GetAsExtended() const
{
    return Minuty();
}

void TQORParametrGodziny::SetAsExtended(double value)
{
    SetAsInteger(int(std::trunc(value)));
}

TDateTime TQORParametrGodziny::GetAsDateTime() const
{
    const int m = Minuty();
    return TDateTime::EncodeTime(m / 60, m % 60, 0);
}

void TQORParametrGodziny::SetAsDateTime(TDateTime value)
{
    const int sekundy = int(std::lround(value.Time().Value() * 86400.0));
    SetAsInteger(qMin(sekundy / 60, 1439));
}
