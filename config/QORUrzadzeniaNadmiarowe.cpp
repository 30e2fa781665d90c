/*
 * Fills the caller's register with till numbers taken from one configuration group and notes the
 * database name beside them. While that name matches, a repeated call returns without reading; a
 * different name makes it clear the set and read again.
 */
#include "config/QORUrzadzeniaNadmiarowe.h"

#include "config/DmQORWDWykazy.h"
#include "config/EdycjaParametrow.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MConfig.h"
#include "platform/qordb/QORBazaDanych.h"

#include <climits>

void WczytajUrzadzeniaNadmiarowe(TQORUrzadzeniaNadmiarowe& rejestr, TDmQORWDWykazy& wykazy)
{
    const QString nazwaBazy = wykazy.Baza->GetNazwaBazy();
    if (rejestr.Kasy && rejestr.NazwaBazy == nazwaBazy)
        return;
    if (!rejestr.Kasy)
        rejestr.Kasy.emplace();
    rejestr.Kasy->Clear();
    TMConfig grupa;
    wykazy.Baza->WczytajKonfiguracje(grupa, QStringLiteral("UrzadzeniaNadmiarowe"));
    const QLatin1String przedrostek("KasaId_");
    for (int i = 0; i < grupa.GetParams().GetCount(); ++i) {
        const TMCfgParam* p = grupa.GetParams().GetItem(i);
        const QString nazwa = p->GetName().trimmed();
        if (!nazwa.startsWith(przedrostek) || EdycjaParametrow::LiczbaLub(nazwa.mid(przedrostek.size()), -1) < 0)
            continue;
        const qint64 kasa = EdycjaParametrow::LiczbaLub(p->GetValue().trimmed(), -1);
        // The range is checked on the 64-bit value before the cast, so 2147483648 is dropped, not
        // wrapped to a negative number.
        if (kasa >= 0 && kasa <= INT_MAX)
            rejestr.Kasy->Add(int(kasa));
    }
    rejestr.NazwaBazy = nazwaBazy;
}
