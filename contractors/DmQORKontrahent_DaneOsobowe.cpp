#include "contractors/DmQORKontrahent.h"

#include "contractors/UslugiKontrahenta.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

using namespace Qt::StringLiterals;

void TDmQORKontrahent::UstawKrajKontrahenta(int krajId)
{
    if (krajId < 0 || krajId == ZapamietanyKrajId)
        return;
    ZapamietanyKrajId = krajId;
    NazwaKraju.clear();
    KodKrajuZapamietany.clear();
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select Nazwa, Kod from Kraj where KrajId = :Id"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(krajId);
    q.Open();
    if (q.IsEmpty())
        throw EQORWDError(2001);
    NazwaKraju = q.FieldByName(u"Nazwa"_s).GetAsString();
    KodKrajuZapamietany = q.FieldByName(u"Kod"_s).GetAsString();
}

void TDmQORKontrahent::EksportujDaneOsobowe()
{
    const TUslugiKontrahenta& uslugi = TUslugiKontrahenta::Biezace();
    if (!uslugi.EksportDanychOsobowych)
        return;
    UstawKrajKontrahenta(PodajKontrKrajId());
    uslugi.EksportDanychOsobowych(*this);
    TQORTransakcja transakcja(*PodajBazeDanych());
    uslugi.ZgodyIDaneOsobowe->ZapiszZdarzenieOsoby(Wykazy, PodajId(), 120, -1);
    transakcja.Zatwierdz();
}
