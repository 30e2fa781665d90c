#include "config/PolaReplikacjiTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "config/EdycjaParametrow.h"
#include "config/TabeleParametrowDodatkowych.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MLgTools.h"

QString PodajNazwePolaReplikacjiTowaru(int grupa, bool nazwa)
{
    TParametrDodatkowy opis;
    if (!TTabeleParametrowDodatkowych::PoleReplikacjiTowarow(grupa, opis))
        return nazwa ? QString() : QStringLiteral("???");
    if (nazwa)
        return opis.Nazwa;
    return TMLgTools::GetString(QStringLiteral("QorWyDok_DQorTow"), opis.Nazwa, opis.Tytul);
}

int PodajTrybPolaReplikacjiTowaru(int grupa, TDmQORWDWykazy* wykazy, bool domyslny)
{
    TParametrDodatkowy opis;
    if (!TTabeleParametrowDodatkowych::PoleReplikacjiTowarow(grupa, opis))
        return 0;
    const int domyslnyTryb = opis.Wartosc.toInt();
    if (domyslny)
        return domyslnyTryb;
    const TMCfgParam* p = wykazy->CfgReplTow.FindParam(opis.Nazwa);
    if (p == nullptr)
        return 0;
    const qint64 tryb = EdycjaParametrow::LiczbaLub(p->GetValue().trimmed(), -1);
    return tryb >= 0 && tryb <= 2 ? int(tryb) : domyslnyTryb;
}

void RozdzielPolaReplikowane(TDmQORWDWykazy* wykazy, TQORReplPolaTow& zBlokada, TQORReplPolaTow& wszystkie)
{
    zBlokada.reset();
    wszystkie.reset();
    for (int grupa = 0; grupa < LiczbaPolReplikacjiTowaru; ++grupa) {
        const int tryb = PodajTrybPolaReplikacjiTowaru(grupa, wykazy, false);
        if (tryb == 1)
            zBlokada.set(grupa);
        else if (tryb == 2)
            wszystkie.set(grupa);
    }
}
