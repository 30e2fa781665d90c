/*
 * Stamps the server's time into one configuration group, under a separate name for each kind of
 * data that changed. Three of the stamps are written directly as single text values, while the one
 * for parameters loads the group, changes its entry and saves the group again.
 */
#include "framework/ZmianyKonfiguracji.h"

#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"

namespace ZmianyKonfiguracji_detail
{

const QString Grupa = QStringLiteral("ZmianyKonfiguracji");

void ZapiszStempel(TQORBazaDanych& baza, const QString& nazwa)
{
    // The time is stored as text in the compact format.
    baza.ZapiszWartoscKonfiguracji(Grupa, nazwa,
                                   TdtTools::ToString(baza.PobierzCzasSerwera(), TdtTools::dtfCompact));
}

} // namespace ZmianyKonfiguracji_detail

void ZapiszCzasZmianyParametrow(TQORBazaDanych& baza)
{
    // Written through the whole group, so every other stamp of the group is stored back as it was.
    TMConfig grupa;
    // Loading has to come first, since the save below writes the group from this object.
    baza.WczytajKonfiguracje(grupa, ZmianyKonfiguracji_detail::Grupa);
    TMCfgParam* parametr = grupa.FindParam(QStringLiteral("Parametry"));
    // The entry does not exist until the first stamp, so it is added then.
    if (parametr == nullptr)
        parametr = grupa.AddParam(QStringLiteral("Parametry"));
    parametr->SetAsDateTime(baza.PobierzCzasSerwera());
    baza.ZapiszKonfiguracje(grupa, ZmianyKonfiguracji_detail::Grupa);
}

void ZapiszCzasZmianyKategoriiIParametrow(TQORBazaDanych& baza)
{
    ZmianyKonfiguracji_detail::ZapiszStempel(baza, QStringLiteral("KategorieIParametry"));
}

void ZapiszCzasZmianyAsortymentow(TQORBazaDanych& baza)
{
    ZmianyKonfiguracji_detail::ZapiszStempel(baza, QStringLiteral("Asortymenty"));
}

void ZapiszCzasZmianyKompletow(TQORBazaDanych& baza)
{
    ZmianyKonfiguracji_detail::ZapiszStempel(baza, QStringLiteral("Komplety"));
}
