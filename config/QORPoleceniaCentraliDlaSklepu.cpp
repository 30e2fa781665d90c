#include "config/QORPoleceniaCentraliDlaSklepu.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

void TQORPoleceniaCentraliDlaSklepu::Wczytaj()
{
    TMConfig grupa;
    Wykazy->Baza->WczytajKonfiguracje(grupa, u"PoleceniaZCentrali"_s);
    const auto tak = [&grupa](const QString& nazwa) {
        const TMCfgParam* p = grupa.FindParam(nazwa);
        return p == nullptr || p->GetAsInteger() != 0;
    };
    const TMCfgParam* blokady = grupa.FindParam(u"SpecjalneBlokadyWSklepie"_s);
    SpecjalneBlokadyWSklepie = blokady ? blokady->GetAsString().trimmed() : QString();
    WolnoDodawacKodyEAN = tak(u"WolnoDodawacKodyEAN"_s);
    WolnoDodawacKodyWazone = tak(u"WolnoDodawacKodyWazone"_s);
    WolnoDodawacKodyInne = tak(u"WolnoDodawacKodyInne"_s);
    NarzucacSklepomStraty = tak(u"NarzucacSklepomStraty"_s);
}
