/*
 * Supplies the split-payment variant of a group change of goods: its texts, its query, the test
 * for goods already in the wanted state and the batch write. AnalizujBlokady has to come before
 * WykonajZmiane, since it fills DoZmiany from the marked goods and gathers the unmarked
 * reverse-charge goods, taking out of both what head office locks for a shop. WykonajZmiane then
 * joins the two sets if asked to and hands over to the base class. WlaczMPP is the shared choice
 * that the question, the test, the write and the report read.
 */
#include "goods/QORGrupowaZmianaMPP.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Postep.h"
#include "goods/ZmianaTowarowPartiami.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace
{

// A notes flag as the goods record reads it: the trimmed text a whole number other than 0.
bool CzyFlaga(const QVariant& tekst)
{
    bool liczba = false;
    // The conversion sets liczba before the last operand reads it. Text that is no number, or too
    // large for an int, counts as unset: " 1 " gives true, "0" and "abc" give false.
    return !TMField::CzyNull(tekst) && TMField::NaTekst(tekst).trimmed().toInt(&liczba) != 0 && liczba;
}

} // namespace

TQORGrupowaZmianaMPP::TQORGrupowaZmianaMPP(const TMacSetOfIntegers& zaznaczone, TDmQORWDWykazy* wykazy)
    : TQORGrupowaZmianaTowarow(zaznaczone, wykazy,
                               u"Grupowa zmiana znacznika mechanizmu podzielonej płatności (MPP)"_s),
      OONiezaznaczone(0), WszystkieOO(0)
{
}

void TQORGrupowaZmianaMPP::UstawWlaczMPP(bool wlacz)
{
    WlaczMPP = wlacz;
    // Switching on again does not bring UstawDlaOO back. PodajKoniecPytania relies on this
    // clearing, because it tests UstawDlaOO alone.
    if (!wlacz)
        UstawDlaOO = false;
}

void TQORGrupowaZmianaMPP::AnalizujOdwrotneObciazenie(TPostep& postep)
{
    OONiezaznaczone.Clear();
    WszystkieOO.Clear();
    postep.UstawTekst1(Tytul);
    postep.UstawTekst2(u"Analiza podlegania rozliczeniu Odwrotnym Obciążeniem..."_s);
    postep.UstawTekst3(QString());
    postep.UstawProcent(-1);
    // The reverse-charge goods are those whose row 139 holds exactly '1', the text every writer stores.
    const auto kursor =
        Baza().GetPolaczenie().Otworz(u"select T.TowId from Towar T, Notatki N where T.TowId = "
                                      "N.TowId and N.Kolejnosc = 139 and N.Tekst = '1'"_s);
    QVariantList w;
    int wiersz = 0;
    while (kursor->Nastepny(w)) {
        if (wiersz++ % 1000 == 0)
            postep.UstawTekst3(QString::number(wiersz - 1));
        const int towId = TMField::NaInt(w[0]);
        WszystkieOO.Add(towId);
        // DoZmiany must still hold the whole marked set here, before locked goods are taken out;
        // otherwise a marked but locked item would pass for an unmarked one.
        if (!DoZmiany.Contains(towId))
            OONiezaznaczone.Add(towId);
    }
}

void TQORGrupowaZmianaMPP::AnalizujBlokady(TPostep& postep)
{
    // Starts again from the marked goods, so additions and removals of an earlier run do not carry
    // over.
    DoZmiany = Zaznaczone;
    IleZablokowanychOO = 0;
    AnalizujOdwrotneObciazenie(postep);
    postep.UstawTekst1(Tytul);
    postep.UstawTekst2(u"Analiza blokad z centrali..."_s);
    postep.UstawTekst3(QString());
    IleZablokowanych = 0;
    TMacSetOfIntegers badane = DoZmiany;
    for (int id : OONiezaznaczone.Values())
        badane.Add(id);
    int numer = 0;
    // Without a positive shop number no lock is looked up: both sets stay whole and both lock
    // counters stay 0.
    if (!Wykazy->PodajNumerSklepu(numer, false) || numer <= 0 || badane.GetCount() == 0)
        return;
    ZnajdzZablokowaneZCentrali(*Wykazy, badane, PodajGrupeBlokady(), postep, [this](int towId) {
        if (DoZmiany.Remove(towId))
            ++IleZablokowanych;
        // The two tests are independent: a locked item that is marked and under reverse charge
        // raises both counters, an unmarked one only IleZablokowanychOO.
        if (WszystkieOO.Contains(towId)) {
            OONiezaznaczone.Remove(towId);
            ++IleZablokowanychOO;
        }
    });
}

void TQORGrupowaZmianaMPP::WykonajZmiane(TPostep& postep)
{
    // The additions must be in DoZmiany before the base class runs. Locked ones are already gone
    // from OONiezaznaczone.
    if (WlaczMPP && UstawDlaOO)
        for (int id : OONiezaznaczone.Values())
            DoZmiany.Add(id);
    TQORGrupowaZmianaTowarow::WykonajZmiane(postep);
}

TQORGrupowaZmianaTowarow::TTekstyBlokady TQORGrupowaZmianaMPP::PodajTekstyBlokady() const
{
    return {
        u"Zaznaczono towary, dla których centrala sieci narzuca znacznik mechaznimu podzielonej płatności (MPP)."_s,
        u"Towary z centralną blokadą znacznika MPP"_s,
        u"Wszystkie zaznaczone towary mają zablokowaną zmianę znacznika podzielonej płatności."_s,
        u"Grupowa zmiana MPP"_s};
}

QString TQORGrupowaZmianaMPP::PodajFrazePytania() const
{
    return (WlaczMPP ? u"Czy włączyć "_s : u"Czy wyłączyć "_s) +
           u"teraz mechanizm podzielonej płatności (MPP) \r\n"_s;
}

QString TQORGrupowaZmianaMPP::PodajKoniecPytania() const
{
    return UstawDlaOO ? u" oraz towarów z włączonym\npodleganiem rozliczeniu Odwrotnym Obciążeniem?"_s
                      : u"?"_s;
}

QString TQORGrupowaZmianaMPP::PodajTytulPustego() const
{
    return u"Grupowa zmiana znacznika mechanizmu podzielonej płatności"_s;
}

QString TQORGrupowaZmianaMPP::PodajTytulRaportu() const
{
    return u"Grupowa zmiana znacznika MPP"_s;
}

QString TQORGrupowaZmianaMPP::PodajTekstOdczytu() const
{
    return u"Odczyt aktualnych znaczników MPP..."_s;
}

QString TQORGrupowaZmianaMPP::PodajTekstZapisu() const
{
    return u"Aktualizacja znaczników MPP..."_s;
}

QString TQORGrupowaZmianaMPP::PodajZapytanie() const
{
    // The min folds duplicate rows 140 into one value, as a scalar subquery may return only one
    // row. Goods without the row give null, which CzyFlaga reads as off.
    return u"select T.TowId , (select min(Tekst) from Notatki where TowId = T.TowId and Kolejnosc = 140) as "
           u"PodlegaMPP "
           "\r\n from Towar T\r\n"_s;
}

bool TQORGrupowaZmianaMPP::CzyMaWartosc(const QVariantList& wiersz) const
{
    return CzyFlaga(wiersz[1]) == WlaczMPP;
}

void TQORGrupowaZmianaMPP::ZapiszPartie(TQORBazaDanych& baza, const QString& listaIdow)
{
    // Deleting first keeps the insert from adding a second row 140, and is all that switching off
    // needs. The list must not be empty, or the SQL is invalid.
    baza.ExecSQLWKolejce(u"delete from Notatki where TowId in ("_s + listaIdow + u") and Kolejnosc = 140"_s);
    if (WlaczMPP)
        baza.ExecSQLWKolejce(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) \r\n"
                             " select TowId, 140, '1', 0 \r\n from Towar where TowId in ("_s +
                             listaIdow + u")\r\n"_s);
    baza.ExecSQLWKolejce(
        u"update Towar set\r\n Zmiana = getdate(), ZmianaIstotna = getdate()\r\nwhere TowId in ("_s +
        listaIdow + u")\r\n"_s);
}

QString TQORGrupowaZmianaMPP::PodajWynik() const
{
    return (WlaczMPP ? u"Włączono "_s : u"Wyłączono "_s) +
           u"mechanizm podzielonej płatności dla tylu towarów: "_s + QString::number(IleZmienionych) +
           u".\r\n"_s + u"Tyle towarów pominięto: "_s + QString::number(IlePominietych) +
           u" bo już miały tak ustawiony MPP.\r\n"_s;
}
