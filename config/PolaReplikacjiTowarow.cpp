#include "config/PolaReplikacjiTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "config/TabeleParametrowDodatkowych.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/xfTools.h"

namespace PolaReplikacjiTowarow_detail
{

// Titles of the older entries come through the translation module; the newer ones were only ever Polish.
QString Opis(bool znany, const TParametrDodatkowy& opis, bool klucz, bool tlumaczony)
{
    if (!znany || opis.Nazwa.isEmpty())
        return klucz ? QString() : QStringLiteral("???");
    if (klucz)
        return opis.Nazwa;
    return tlumaczony ? TMLgTools::GetString(QStringLiteral("QorWyDok_DQorTow"), opis.Nazwa, opis.Tytul)
                      : opis.Tytul;
}

} // namespace PolaReplikacjiTowarow_detail

QString OpisReplPolaTow(int grupa, bool klucz)
{
    TParametrDodatkowy opis;
    const bool znany = TTabeleParametrowDodatkowych::PoleReplikacjiTowarow(grupa, opis);
    return PolaReplikacjiTowarow_detail::Opis(znany, opis, klucz, grupa < 40);
}

int PodajTrybReplikacjiPola(int grupa, TDmQORWDWykazy* wykazy, bool domyslny)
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
    // A text that is no number is no mode at all: like any value outside 0..2 it gives the group's default,
    // never the shop's own mode 0 that the integer reading would make of it.
    if (!TxfTools::TryFromString(p->GetValue().trimmed()))
        return domyslnyTryb;
    const int tryb = p->GetAsInteger();
    return tryb >= 0 && tryb <= 2 ? tryb : domyslnyTryb;
}

void RozdzielPolaReplikowane(TDmQORWDWykazy* wykazy, TQORReplPolaTow& zBlokada, TQORReplPolaTow& wszystkie)
{
    zBlokada.reset();
    wszystkie.reset();
    for (int grupa = 0; grupa < LiczbaPolReplikacjiTowaru; ++grupa) {
        const int tryb = PodajTrybReplikacjiPola(grupa, wykazy, false);
        if (tryb == 1)
            zBlokada.set(grupa);
        else if (tryb == 2)
            wszystkie.set(grupa);
    }
}

QString OpisArtPola(int pole, bool klucz)
{
    TParametrDodatkowy opis;
    const bool znany = TTabeleParametrowDodatkowych::PoleArtykulu(pole, opis);
    return PolaReplikacjiTowarow_detail::Opis(znany, opis, klucz, pole < 37);
}

bool CzyWspolnePoleArtykulu(int pole, TDmQORWDWykazy* wykazy, bool domyslny)
{
    TParametrDodatkowy opis;
    if (!TTabeleParametrowDodatkowych::PoleArtykulu(pole, opis) || opis.Nazwa.isEmpty())
        return false;
    if (domyslny)
        return opis.Wartosc.toInt() != 0;
    const TMCfgParam* p = wykazy->CfgArtPola.FindParam(opis.Nazwa);
    return p != nullptr && p->GetAsInteger() != 0;
}

TQORWspolnePolaArtykulu PodajWspolnePolaArtykulu(TDmQORWDWykazy* wykazy)
{
    TQORWspolnePolaArtykulu pola;
    for (int pole = 0; pole < LiczbaWspolnychPolArtykulu; ++pole)
        if (CzyWspolnePoleArtykulu(pole, wykazy, false))
            pola.set(pole);
    return pola;
}
