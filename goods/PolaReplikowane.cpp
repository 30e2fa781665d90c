#include "goods/PolaReplikowane.h"

#include "config/DmQORWDWykazy.h"
#include "config/TabeleParametrowDodatkowych.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MField.h"

int TrybPolaReplikowanego(TDmQORWDWykazy& wykazy, int grupa)
{
    TParametrDodatkowy opis;
    if (!TTabeleParametrowDodatkowych::PoleReplikacjiTowarow(grupa, opis) || opis.Nazwa.isEmpty())
        return 0;
    const TMCfgParam* parametr = wykazy.CfgReplTow.FindParam(opis.Nazwa);
    if (parametr == nullptr || parametr->GetValue().trimmed().isEmpty())
        return 0;
    bool liczba = false;
    const int tryb = parametr->GetValue().trimmed().toInt(&liczba);
    if (liczba && tryb >= 0 && tryb <= 2)
        return tryb;
    return opis.Wartosc.toInt();
}

bool CzyPoleZarzadzaneCentralnie(int tryb, const QVariant& cku, const QVariant& blokZmian)
{
    if (tryb == 0 || TMField::CzyNull(cku) || TMField::NaTekst(cku).isEmpty())
        return false;
    return tryb == 2 || (!TMField::CzyNull(blokZmian) && TMField::NaCalkowita(blokZmian) != 0);
}
