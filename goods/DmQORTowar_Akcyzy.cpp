// Excise items of a goods item.
#include "goods/DmQORTowar.h"

#include "goods/DmQORGrupaAkcyzowa.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

void TDmQORTowar::WczytajAkcyzy()
{
    if (FAkcyzy)
        return;
    FAkcyzy = std::make_unique<std::vector<std::unique_ptr<TQORTowAkcyza>>>();
    if (!CzyNowy() && !BezWierszy(TQORObecnoscSzczegolowTowarow::TowAkcyza)) {
        TKMQuery q;
        PodajBazeDanych()->PowiazQuery(q);
        q.SetSQL(u"select * from TowAkcyza\r\nwhere TowId = :TowId\r\norder by TowId, Kolejnosc\r\n"_s);
        q.ParamByName(u"TowId"_s).SetAsInteger(PodajId());
        q.Open();
        for (q.First(); !q.GetEof(); q.Next()) {
            const TMField& grupa = q.FieldByName(u"GrAkcId"_s);
            auto& a = *FAkcyzy->emplace_back(std::make_unique<TQORTowAkcyza>(
                grupa.GetIsNull() ? -1 : grupa.GetAsInteger(), [this] { OznaczZmianeAkcyz(); }));
            if (const TMField& f = q.FieldByName(u"KodCN"_s); !f.GetIsNull())
                a.UstawKodCN(f.GetAsString().trimmed());
            if (const TMField& f = q.FieldByName(u"IleAkcJM"_s); !f.GetIsNull())
                a.UstawIleAkcJM(f.GetAsExtended());
            if (const TMField& f = q.FieldByName(u"Sklad"_s); !f.GetIsNull())
                a.UstawSklad(f.GetAsExtended());
            if (const TMField& f = q.FieldByName(u"CenaMax"_s); !f.GetIsNull())
                a.UstawCenaMax(f.GetAsExtended());
        }
    }
    FAkcyzyZmienione = false;
}

void TDmQORTowar::ZwolnijAkcyzy()
{
    FAkcyzy.reset();
    FAkcyzyZmienione = false;
}

int TDmQORTowar::PodajLiczbeAkcyz()
{
    WczytajAkcyzy();
    return int(FAkcyzy->size());
}

TQORTowAkcyza* TDmQORTowar::PodajAkcyze(int i)
{
    WczytajAkcyzy();
    return i >= 0 && i < int(FAkcyzy->size()) ? (*FAkcyzy)[i].get() : nullptr;
}

int TDmQORTowar::DodajAkcyze(int grAkcId)
{
    WczytajAkcyzy();
    FAkcyzy->push_back(std::make_unique<TQORTowAkcyza>(grAkcId, [this] { OznaczZmianeAkcyz(); }));
    OznaczZmianeAkcyz();
    return int(FAkcyzy->size()) - 1;
}

void TDmQORTowar::UsunAkcyze(int i)
{
    WczytajAkcyzy();
    if (i < 0 || i >= int(FAkcyzy->size()))
        return;
    FAkcyzy->erase(FAkcyzy->begin() + i);
    OznaczZmianeAkcyz();
}

void TDmQORTowar::UsunWszystkieAkcyzy()
{
    if (!FAkcyzy)
        return;
    while (!FAkcyzy->empty())
        FAkcyzy->pop_back();
    OznaczZmianeAkcyz();
}

void TDmQORTowar::ZapiszAkcyzy(int id, bool nowy)
{
    const int akcyzowy = PodajAkcyzowy();
    if (akcyzowy > 0)
        WczytajAkcyzy();
    if (!FAkcyzy)
        return;
    while (int(FAkcyzy->size()) > akcyzowy)
        UsunAkcyze(int(FAkcyzy->size()) - 1);
    if (akcyzowy == 1 && FAkcyzy->size() == 1 && FAkcyzy->front()->GrAkcId() < 0)
        UsunAkcyze(0);
    if (!FAkcyzy->empty())
        FAkcyzy->front()->UstawKodCN(PodajKodCN());
    if (!FAkcyzyZmienione)
        return;
    const TQORBazaDanych& baza = *PodajBazeDanych();
    if (!nowy)
        baza.ExecSQLWKolejce(u"delete from TowAkcyza where TowId = :TowId\r\n"_s, {{u"TowId"_s, id}});
    int p = 0;
    for (const auto& a : *FAkcyzy)
        baza.ExecSQLWKolejce(u"insert into TowAkcyza (TowId, Kolejnosc, GrAkcId, KodCN, IleAkcJM, Sklad, CenaMax)\r\n"
                             "values (:TowId, :Kolejnosc, :GrAkcId, :KodCN, :IleAkcJM, :Sklad, :CenaMax)\r\n"_s,
                             {{u"TowId"_s, id},
                              {u"Kolejnosc"_s, p++},
                              {u"GrAkcId"_s, a->GrAkcId()},
                              {u"KodCN"_s, a->PodajKodCN()},
                              {u"IleAkcJM"_s, TxfTools::ToDBField(a->IleAkcJM(), 1, 4)},
                              {u"Sklad"_s, TxfTools::ToDBField(a->Sklad(), 1, 4)},
                              {u"CenaMax"_s, TxfTools::ToDBField(a->CenaMax(), 1, 4)}});
}
