/*
 * Runs the query behind a list of goods sets and gives the name on the row where it stands; the
 * query takes only chunk 1 of each hint, so a long hint still makes one row.
 */
#include "goods/QORKomplety.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

TQORKomplety::TQORKomplety(TDmQORWDWykazy* wykazy) : FWykazy(wykazy), FZapytanie(std::make_unique<TKMQuery>())
{
    FWykazy->Baza->PowiazQuery(*FZapytanie);
}

TQORKomplety::~TQORKomplety() = default;

void TQORKomplety::Wczytaj()
{
    FZapytanie->Close();
    FWykazy->Baza->PowiazQuery(*FZapytanie);
    FZapytanie->SetSQL(
        u"select Z.Typ as Nazwa, Z.Sciezka as Poczatek\r\nfrom Zasob Z\r\nwhere Z.Tabela = :Tabela\r\n"
        "and   Z.Id = 1\r\norder by Z.Tabela, Z.Id, Z.Typ"_s);
    FZapytanie->ParamByName(u"Tabela"_s).SetAsInteger(1001);
    FZapytanie->Open();
    FZapytanie->First();
}

int TQORKomplety::PodajPozycje() const
{
    return FZapytanie->GetActive() && !FZapytanie->IsEmpty() ? FZapytanie->GetPosition() : -1;
}

QString TQORKomplety::PodajNazwe() const
{
    return PodajPozycje() < 0 ? QString() : FZapytanie->FieldByName(u"Nazwa"_s).GetAsString().trimmed();
}

// A hint of "Ser\r\nWino" shows as "Ser...", and a one-line hint gets the dots too. A blank hint
// comes back as it is, without dots, and one that starts with a line break shows only the dots.
QString TQORKomplety::TekstPoczatku(const QString& poczatek)
{
    if (poczatek.trimmed().isEmpty())
        return poczatek;
    const qsizetype koniec = poczatek.indexOf(QRegularExpression(u"[\r\n]"_s));
    return (koniec < 0 ? poczatek : poczatek.left(koniec)) + u"..."_s;
}
