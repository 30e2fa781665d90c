/*
 * Works out how much of each position of a source receipt or document is still free for a target
 * document. Loading a source reads its positions, then adds to each the quantities taken by other
 * documents whose position texts point back to it. The collection caches the loaded sources, and
 * its queries only look into that cache, so a source has to be loaded before its quantities can be
 * asked for.
 */
#include "documents/PozycjeParagonow.h"

#include "documents/DmQORDokument.h"
#include "documents/TekstyPozycji.h"
#include "framework/Liczby.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace PozycjeParagonow_detail
{

constexpr int ZnaczenieLinku = 11;
constexpr int TypReklamacji = 24;
constexpr int TypZwrotuDoParagonu = 8;

int Klucz(int id, bool zParagonu)
{
    return zParagonu ? -id : id;
}

Currency DoTrzech(Currency x)
{
    return x.Round(3);
}

void Otworz(TKMQuery& q, TQORBazaDanych& baza, const QString& sql, const QVariantMap& parametry)
{
    baza.PowiazQuery(q);
    q.SetSQL(sql);
    for (auto it = parametry.cbegin(); it != parametry.cend(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.Open();
}

} // namespace PozycjeParagonow_detail

using namespace PozycjeParagonow_detail;

void TQORPowiazaniePozycjiParagonu::Wczytaj(int id, bool zParagonu, TDmQORDokument& dokument)
{
    // Clearing first keeps a repeated load from adding to the sums of the previous one.
    Wyczysc();
    Id = id;
    ZParagonu = zParagonu;
    TQORBazaDanych& baza = *dokument.PodajBazeDanych();

    TKMQuery pozycje;
    Otworz(pozycje, baza,
           zParagonu ? u"select PP.Kolejnosc, PP.Ilosc, PP.TowId from PozPar PP where PP.ParId = :Id "
                       "order by PP.Kolejnosc asc"_s
                     : u"select PD.Kolejnosc, PD.IloscPlus - PD.IloscMinus as Ilosc, PD.TowId from PozDok PD "
                       "where PD.DokId = :Id"_s,
           {{u"Id"_s, id}});
    for (pozycje.First(); !pozycje.GetEof(); pozycje.Next()) {
        const int kolejnosc = pozycje.FieldByName(u"Kolejnosc"_s).GetAsInteger();
        // Positions are keyed by their number, by which the links below find them, and start with
        // nothing taken.
        Pozycje[kolejnosc] = std::make_unique<TQORDanePozyjiParagonu>(
            kolejnosc, pozycje.FieldByName(u"TowId"_s).GetAsId(),
            pozycje.FieldByName(u"Ilosc"_s).GetAsCurrency(), Currency());
    }

    // Types are compared as stored: a document held in the buffer (its type 10000 higher) has taken nothing
    // yet, and only an active type-37 correction settles a return.
    const int typCelu = dokument.PodajTypDok();
    const bool celReklamacja = typCelu == TypReklamacji;
    // A target of type 24 is measured only against other documents of that type. Any other target
    // counts types 36 and 120, and type 8 under the condition below.
    auto liczonyTyp = [&](int typ) {
        return celReklamacja ? typ == TypReklamacji : (typ == 36 || typ == 120);
    };
    // A saved document already has its own links in the database. Counting them would make it
    // compete with itself: of 5 pieces, 2 of them its own, it would see only 3 free while being
    // edited.
    const bool pomijajWlasne = !dokument.CzyNowy() && !dokument.CzyKopiaSklepu();
    const int idCelu = dokument.PodajId();
    // The semicolon after the id closes it, so "P;15;%" does not match a link to receipt 150. The
    // leading letter keeps receipts and documents with equal ids apart.
    const QString wzor = (zParagonu ? u"P;"_s : u"D;"_s) + QString::number(id) + u";%"_s;

    TKMQuery linki;
    // The query returns inactive documents too, which the loop drops. Powiazanie is 1 when an
    // active document of type 37 settles the linked one.
    Otworz(linki, baza,
           u"/* Wczytywanie pozycji z paragonu */\r\n"
           "select TP.DokId, TP.Tekst,\r\n"
           "  (select PD.IloscPlus - PD.IloscMinus from PozDok PD\r\n"
           "   where PD.DokId = TP.DokId and PD.Kolejnosc = TP.Kolejnosc limit 1) as Ilosc,\r\n"
           "  D.Aktywny, D.TypDok,\r\n"
           "  case when exists (select 1 from Rozlicza R, Dok DR where R.RozliczanyDokId = TP.DokId\r\n"
           "                    and DR.DokId = R.DokId and DR.Aktywny <> 0 and DR.TypDok = 37)\r\n"
           "       then 1 else 0 end as Powiazanie\r\n"
           "from TekstPoz TP, Dok D\r\n"
           "where D.DokId = TP.DokId and TP.Znaczenie = :Znaczenie and TP.Tekst like :Wzor"_s,
           {{u"Znaczenie"_s, ZnaczenieLinku}, {u"Wzor"_s, wzor}});
    for (linki.First(); !linki.GetEof(); linki.Next()) {
        if (linki.FieldByName(u"Aktywny"_s).GetAsInteger() == 0)
            continue;
        const int dokId = linki.FieldByName(u"DokId"_s).GetAsInteger();
        if (pomijajWlasne && dokId == idCelu)
            continue;
        const int typ = linki.FieldByName(u"TypDok"_s).GetAsInteger();
        // A return to the receipt counts for invoices until a correction of an invoice to a receipt settles
        // it.
        if (!liczonyTyp(typ) && (celReklamacja || typ != TypZwrotuDoParagonu ||
                                 linki.FieldByName(u"Powiazanie"_s).GetAsInteger() != 0))
            continue;
        TOdwolanieDoPozycji link;
        if (!RozbierzOdwolanieDoPozycji(linki.FieldByName(u"Tekst"_s).GetAsString(), link))
            continue;
        // A link to a position that the source lacks is skipped, so it creates no entry.
        const auto pozycja = Pozycje.find(link.Pozycja);
        if (pozycja == Pozycje.end())
            continue;
        TQORDanePozyjiParagonu& p = *pozycja->second;
        // The quantity is plus less minus, so a linked position with more minus than plus lowers
        // the sum: 5 taken and then -2 gives 3.
        p.Wykorzystano = DoTrzech(p.Wykorzystano + linki.FieldByName(u"Ilosc"_s).GetAsCurrency());
    }
}

bool TQORPowiazaniePozycjiParagonu::PodajDostepnaIlosc(int kolejnosc, Currency& ilosc) const
{
    const auto it = Pozycje.find(kolejnosc);
    if (it == Pozycje.end()) {
        ilosc = Currency();
        return false;
    }
    // The difference drops below zero when more was taken than the source holds: 2 with 3 taken
    // gives -1.
    ilosc = it->second->Ilosc - it->second->Wykorzystano;
    return true;
}

void TQORPozycjeParagonow::Doczytaj(int id, bool zParagonu)
{
    const int klucz = Klucz(id, zParagonu);
    // A source already loaded is not read again, so later changes in the database show only after
    // Wyczysc.
    if (Zrodla.count(klucz) != 0)
        return;
    auto zrodlo = std::make_unique<TQORPowiazaniePozycjiParagonu>();
    zrodlo->Wczytaj(id, zParagonu, *Dokument);
    // The source enters the map only once its load has finished. If the load throws, no half-read
    // source is left behind and the next call tries again.
    Zrodla[klucz] = std::move(zrodlo);
}

const TQORPowiazaniePozycjiParagonu* TQORPozycjeParagonow::Zrodlo(int id, bool zParagonu) const
{
    const auto it = Zrodla.find(Klucz(id, zParagonu));
    return it == Zrodla.end() ? nullptr : it->second.get();
}

bool TQORPozycjeParagonow::CzyJestDostepnaIlosc(int id, bool zParagonu) const
{
    const TQORPowiazaniePozycjiParagonu* zrodlo = Zrodlo(id, zParagonu);
    if (zrodlo == nullptr)
        return true;
    // One position with something left is enough. Comparing at three decimals keeps a remainder
    // such as 0.0004 from counting as available.
    for (const auto& [kolejnosc, p] : zrodlo->Pozycje)
        if (PorownajLiczby(3, DoTrzech(p->Ilosc - p->Wykorzystano), Currency()) > 0)
            return true;
    return false;
}

bool TQORPozycjeParagonow::CzyJestWykorzystanaIlosc(int id, bool zParagonu) const
{
    const TQORPowiazaniePozycjiParagonu* zrodlo = Zrodlo(id, zParagonu);
    if (zrodlo == nullptr)
        return false;
    // Sums of zero or less do not count as taken, so a position whose links cancel out is treated
    // as untouched.
    for (const auto& [kolejnosc, p] : zrodlo->Pozycje)
        if (PorownajLiczby(3, p->Wykorzystano, Currency()) > 0)
            return true;
    return false;
}

bool TQORPozycjeParagonow::PodajDostepnaIlosc(int id, bool zParagonu, int kolejnosc, Currency& ilosc) const
{
    // False has two causes here, a source that was not loaded and a position that the source
    // lacks; the quantity is 0 in both.
    const TQORPowiazaniePozycjiParagonu* zrodlo = Zrodlo(id, zParagonu);
    if (zrodlo == nullptr) {
        ilosc = Currency();
        return false;
    }
    return zrodlo->PodajDostepnaIlosc(kolejnosc, ilosc);
}
