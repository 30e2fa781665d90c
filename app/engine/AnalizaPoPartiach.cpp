#include "app/engine/AnalizaPoPartiach.h"

#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORSchemat.h"

#include <exception>
#include <utility>

TAnalizaPoPartiach::TAnalizaPoPartiach(QString tabele) : FTabele(std::move(tabele)) {}

void TAnalizaPoPartiach::PoPartii(TQORBazaDanych& baza)
{
    ++FPartie;
    if ((FPartie & (FPartie - 1)) != 0)
        return;
    if (!TQORSchemat::CzyPostgres(baza.GetPolaczenie()) || baza.GetCzyWTransakcji())
        return;
    try {
        baza.ExecSQL(QStringLiteral("analyze ") + FTabele);
    } catch (const std::exception&) {
    }
}
