#include "framework/ZmianyKonfiguracji.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

namespace ZmianyKonfiguracji_detail
{

const QString Grupa = QStringLiteral("ZmianyKonfiguracji");

void ZapiszStempel(TQORBazaDanych& baza, const QString& nazwa)
{
    const QString czas = TdtTools::ToString(baza.PobierzCzasSerwera(), TdtTools::dtfCompact);
    TQORTransakcja transakcja(baza);
    TKMQuery zapytanie;
    baza.PowiazQuery(zapytanie);
    zapytanie.SetForwardOnly(true);
    zapytanie.SetSQL(
        QStringLiteral("select ParWartosc from Konfig where ParGrupa = :Grupa and ParNazwa = :Nazwa"));
    zapytanie.ParamByName(QStringLiteral("Grupa")).SetAsString(Grupa);
    zapytanie.ParamByName(QStringLiteral("Nazwa")).SetAsString(nazwa);
    zapytanie.Open();
    const bool jest = !zapytanie.GetEof();
    zapytanie.Close();
    zapytanie.SetSQL(jest ? QStringLiteral("update Konfig set ParWartosc = :Wartosc "
                                           "where ParGrupa = :Grupa and ParNazwa = :Nazwa")
                          : QStringLiteral("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) "
                                           "values (:Grupa, :Nazwa, :Wartosc)"));
    zapytanie.ParamByName(QStringLiteral("Grupa")).SetAsString(Grupa);
    zapytanie.ParamByName(QStringLiteral("Nazwa")).SetAsString(nazwa);
    zapytanie.ParamByName(QStringLiteral("Wartosc")).SetAsString(czas);
    zapytanie.ExecSQL();
    transakcja.Zatwierdz();
}

} // namespace ZmianyKonfiguracji_detail

void ZapiszCzasZmianyParametrow(TQORBazaDanych& baza)
{
    // Written through the whole group, so every other stamp of the group is stored back as it was.
    TMConfig grupa;
    baza.WczytajKonfiguracje(grupa, ZmianyKonfiguracji_detail::Grupa);
    TMCfgParam* parametr = grupa.FindParam(QStringLiteral("Parametry"));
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
