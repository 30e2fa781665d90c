/*
 * Holds the lines of one receipt in a query with a single current row and writes them back as a
 * complete set. The owning receipt supplies the database access, the id to load and whether there
 * is anything stored to load. Callers choose a row with UstawPozycje and then read it through the
 * getters, which take no index. Zapisz moves the same cursor through the rows, so a position
 * chosen before saving has to be set again.
 */
#include "pricing/DmQORPozycjePar.h"

#include "framework/Liczby.h"
#include "framework/QORWDError.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORParagon.h"

#include <QVariant>

using namespace Qt::StringLiterals;

// The receipt is held by reference and asked again on each load, so it must outlive this object.
TDmQORPozycjePar::TDmQORPozycjePar(QObject* owner, TDmQORParagon& paragon)
    : TDmQORWDBase(owner, paragon.PodajWykazy()), QLinie(std::make_unique<TKMQuery>()), FParagon(paragon)
{
    QLinie->SetCachedUpdates(true);
    TMFields& pola = QLinie->GetFields();
    pola.Add(u"ParId"_s, ftInteger);
    pola.Add(u"Kolejnosc"_s, ftInteger);
    pola.Add(u"TowId"_s, ftInteger);
    pola.Add(u"Kod"_s, ftString);
    pola.Add(u"TypPozPar"_s, ftInteger);
    pola.Add(u"Stawka"_s, ftInteger);
    for (const char* pole : {"Ilosc", "RabatKwot", "WartoscBrutto"})
        pola.Add(QString::fromLatin1(pole), ftCurrency);
    pola.Add(u"GrupaGTU"_s, ftString);
    OtworzPusty();
}

TDmQORPozycjePar::~TDmQORPozycjePar() = default;

void TDmQORPozycjePar::OtworzPusty()
{
    QLinie->Close();
    PodajBazeDanych()->PowiazQuery(*QLinie);
    QLinie->SetOpenEmpty(true);
    QLinie->Open();
}

void TDmQORPozycjePar::Wczytaj()
{
    QLinie->Close();
    PodajBazeDanych()->PowiazQuery(*QLinie);
    QLinie->SetSQL(u"select * from PozPar\r\nwhere ParId = :Id\r\norder by Kolejnosc"_s);
    QLinie->ParamByName(u"Id"_s).SetAsInteger(FParagon.PodajId());
    // A new receipt has no stored lines, so the query opens empty whatever its id is.
    QLinie->SetOpenEmpty(FParagon.CzyNowy());
    QLinie->Open();
}

void TDmQORPozycjePar::Zapisz(int parId)
{
    const TQORBazaDanych& baza = *PodajBazeDanych();
    // All stored lines are replaced, which also removes those no longer in the query.
    baza.ExecSQL(u"delete from PozPar where ParId = :Id"_s, {{u"Id"_s, parId}});
    for (int i = 0; i < PodajLiczbePozycji(); ++i) {
        QLinie->SetPosition(i);
        // Keeps null as null for the goods id, code and rate, where a plain integer or text read
        // would lose the difference.
        const auto wartosc = [this](const char* nazwa) {
            const TMField& pole = QLinie->FieldByName(QString::fromLatin1(nazwa));
            return pole.GetIsNull() ? QVariant() : pole.GetValue();
        };
        const QString gtu = QLinie->FieldByName(u"GrupaGTU"_s).GetAsString();
        // Kolejnosc is numbered anew from the row order: lines stored as 1, 4 and 7 are written as
        // 1, 2 and 3. TypPozPar is written as the field holds it, without the range check of
        // PodajTypPozPar.
        baza.ExecSQL(
            u"insert into PozPar (ParId, Kolejnosc,\r\n"
            " TowId, Kod, TypPozPar, Stawka, Ilosc, RabatKwot, WartoscBrutto, GrupaGTU)\r\n"
            "values (:ParId, :Kolejnosc, :TowId, :Kod, :TypPozPar, :Stawka, :Ilosc, :RabatKwot,"
            " :WartoscBrutto, :GrupaGTU)"_s,
            {{u"ParId"_s, parId},
             {u"Kolejnosc"_s, i + 1},
             {u"TowId"_s, wartosc("TowId")},
             {u"Kod"_s, wartosc("Kod")},
             {u"TypPozPar"_s, QLinie->FieldByName(u"TypPozPar"_s).GetAsInteger()},
             {u"Stawka"_s, wartosc("Stawka")},
             {u"Ilosc"_s, QVariant::fromValue(QLinie->FieldByName(u"Ilosc"_s).GetAsCurrency())},
             {u"RabatKwot"_s, QVariant::fromValue(QLinie->FieldByName(u"RabatKwot"_s).GetAsCurrency())},
             {u"WartoscBrutto"_s,
              QVariant::fromValue(QLinie->FieldByName(u"WartoscBrutto"_s).GetAsCurrency())},
             {u"GrupaGTU"_s, gtu.isEmpty() ? QVariant() : QVariant(gtu)}});
    }
}

bool TDmQORPozycjePar::CzySaZmiany()
{
    // An inactive query counts as unchanged and is not asked for pending updates.
    return QLinie->GetActive() && QLinie->GetUpdatesPending();
}

int TDmQORPozycjePar::PodajLiczbePozycji()
{
    return QLinie->GetCount();
}

int TDmQORPozycjePar::PodajNumerPozycji()
{
    // Uses the same numbering as UstawPozycje, so a caller can remember the row and return to it.
    return QLinie->GetPosition();
}

void TDmQORPozycjePar::UstawPozycje(int n)
{
    if (n < 0 || n >= PodajLiczbePozycji())
        throw EQORWDError(2025, nullptr, QString::number(n));
    QLinie->SetPosition(n);
}

int TDmQORPozycjePar::PodajTowId()
{
    // Like the getters below, this reads the current row, so the row must be chosen first.
    return QLinie->FieldByName(u"TowId"_s).GetAsId();
}

int TDmQORPozycjePar::PodajTypPozPar()
{
    const int typ = QLinie->FieldByName(u"TypPozPar"_s).GetAsInteger();
    // Values outside 0 to 3 read as 0, so a stored 4 gives 0 while the field itself is left alone.
    return typ >= 0 && typ <= 3 ? typ : 0;
}

int TDmQORPozycjePar::PodajStawke()
{
    return PobierzStawkeVatZPola(QLinie->FieldByName(u"Stawka"_s));
}

Currency TDmQORPozycjePar::PodajIlosc()
{
    return PobierzIloscZPola(QLinie->FieldByName(u"Ilosc"_s), true);
}

Currency TDmQORPozycjePar::PodajRabatKwot()
{
    return PobierzKwoteZPola(QLinie->FieldByName(u"RabatKwot"_s), 2);
}

Currency TDmQORPozycjePar::PodajWartoscBrutto()
{
    return PobierzKwoteZPola(QLinie->FieldByName(u"WartoscBrutto"_s), 2);
}
