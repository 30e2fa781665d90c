#include "devices/QOROknoUrzadzeniaSerKas.h"

#include "devices/DmQORKasa.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"

TQOROknoUrzadzeniaSerKas::TQOROknoUrzadzeniaSerKas(TDmQORKasa& kasa, TQORSterownik* sterownik)
    : TQORUrzadzenie(kasa, sterownik, QString(), nullptr), RekordKasy(kasa)
{
}

bool TQOROknoUrzadzeniaSerKas::UstawParametr(const QString& nazwa, const QString& wartosc)
{
    TMCfgParam* p = RekordKasy.CfgWlasne.FindParam(nazwa);
    if (p == nullptr)
        p = RekordKasy.CfgWlasne.AddParam(nazwa);
    p->SetValue(wartosc);
    UstawWartoscParametru(nazwa, wartosc);
    return true;
}

void TQOROknoUrzadzeniaSerKas::PokazBlad(const std::exception& blad)
{
    EMException::ShowExceptionNow(blad);
}
