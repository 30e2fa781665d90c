/*
 * Bounds a configured number by what the installation reports through the shared FWykazy
 * reference, asked anew at each integer read. That object must outlive the parameter and its
 * clones.
 */
#include "config/QORParametrRoli.h"

#include "config/DmQORWDWykazy.h"

TQORParametrRoli::TQORParametrRoli(QString name, QString value, TRodzaj rodzaj, const TDmQORWDWykazy& wykazy)
    : TMCfgParam(std::move(name), std::move(value)), FRodzaj(rodzaj), FWykazy(wykazy)
{
}

std::unique_ptr<TMCfgParam> TQORParametrRoli::Clone() const
{
    return std::make_unique<TQORParametrRoli>(*this);
}

int TQORParametrRoli::GetAsInteger() const
{
    if (FRodzaj == rrNrSklepu) {
        int liczbaSklepow = 0;
        if (FWykazy.CzyCentrala(false, liczbaSklepow))
            return 0;
        // Read without trimming, as the shop number always was.
        bool ok = GetValue() == GetValue().trimmed();
        const int numer = ok ? GetValue().toInt(&ok, 10) : 0;
        // With 5 shops a stored 7 reads as 5. The inner qMax keeps the upper bound from dropping
        // below 0, which qBound requires.
        return ok ? qBound(0, numer, qMax(0, liczbaSklepow)) : 0;
    }
    const int stanowiska = FRodzaj == rrStanowiskaKasix7 ? FWykazy.PodajLiczbeStanowiskKasix7()
                                                         : FWykazy.PodajLiczbeStanowiskDromix();
    return qBound(0, TMCfgParam::GetAsInteger(), qMax(0, stanowiska));
}
