#include "config/QORParametrId.h"

#include "config/DmQORWDWykazy.h"

TQORParametrId::TQORParametrId(QString name, QString value, const TDmQORWDWykazy* wykazy)
    : TMCfgParam(std::move(name), std::move(value)), FWykazy(wykazy)
{
}

std::unique_ptr<TMCfgParam> TQORParametrId::Clone() const
{
    return std::make_unique<TQORParametrId>(*this);
}

int TQORParametrId::GetAsInteger() const
{
    bool ok = false;
    int id = GetValue().trimmed().toInt(&ok, 10);
    if (!ok)
        id = -1;
    if (FWykazy != nullptr && id <= 0)
        id = FWykazy->PodajDomyslnyMagazynUzytkownika(false);
    return id;
}

QString TQORParametrId::GetAsString() const
{
    return FWykazy != nullptr ? QString::number(GetAsInteger()) : TMCfgParam::GetAsString();
}

double TQORParametrId::GetAsExtended() const
{
    return FWykazy != nullptr ? double(GetAsInteger()) : TMCfgParam::GetAsExtended();
}
