#include "config/QORParametrDaty.h"

#include "platform/korvel/dtTools.h"

#include <cmath>

TQORParametrDaty::TQORParametrDaty(QString name, QString value, TRodzaj rodzaj, TDateTime domyslna)
    : TMCfgParam(std::move(name), std::move(value)), FRodzaj(rodzaj), FDomyslna(domyslna)
{
}

std::unique_ptr<TMCfgParam> TQORParametrDaty::Clone() const
{
    return std::make_unique<TQORParametrDaty>(*this);
}

TDateTime TQORParametrDaty::Odczytaj() const
{
    const QString tekst = GetValue().trimmed();
    TDateTime data;
    switch (FRodzaj) {
    case rdZDomyslna:
        // Shorter texts were never dates of this kind; reading them would only guess.
        if (tekst.size() >= 8)
            data = TdtTools::TryFromString(tekst).value_or(TDateTime()).Date();
        return data.Value() <= 0.1 ? FDomyslna.Date() : data;
    case rdOpcjonalna:
        if (!tekst.isEmpty())
            data = TdtTools::TryFromString(tekst).value_or(TDateTime()).Date();
        return data.Value() < 0.1 ? TDateTime() : data;
    case rdOdRoku2000: {
        const TDateTime poczatek = TDateTime::EncodeDate(2000, 1, 1);
        if (!tekst.isEmpty())
            data = TdtTools::TryFromString(tekst).value_or(poczatek).Date();
        return data < poczatek ? poczatek : data;
    }
    }
    return data;
}

TDateTime TQORParametrDaty::GetAsDateTime() const
{
    return Odczytaj();
}

int TQORParametrDaty::GetAsInteger() const
{
    return int(std::floor(Odczytaj().Value()));
}

double TQORParametrDaty::GetAsExtended() const
{
    return Odczytaj().Value();
}

QString TQORParametrDaty::GetAsString() const
{
    const TDateTime data = Odczytaj();
    if (FRodzaj == rdOpcjonalna && data.Value() < 0.1)
        return {};
    return TdtTools::ToString(data, TdtTools::dtfDate);
}
