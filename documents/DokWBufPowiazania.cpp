/*
 * Keeps a document's buffered links in one sorted vector and moves them between memory and two
 * tables, one for links of the whole document and one for links of its lines. Insertion keeps the
 * order by line and kind, which the lookups need for their binary search and the save needs to
 * number links with equal keys. Loading replaces the list; saving replaces the document's stored
 * rows in one transaction.
 */
#include "documents/DokWBufPowiazania.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QVariant>
#include <QVariantMap>
#include <algorithm>
#include <mutex>

using namespace Qt::StringLiterals;

namespace
{

bool Przed(const TQORDokWBufPowiazanie& a, const TQORDokWBufPowiazanie& b)
{
    return a.Kolejnosc != b.Kolejnosc ? a.Kolejnosc < b.Kolejnosc : a.JakiePow < b.JakiePow;
}

// A negative id is stored as NULL, and Wczytaj turns NULL back into -1.
QVariant IdLubNull(int id)
{
    return id < 0 ? QVariant() : QVariant(id);
}

QVariant TekstLubNull(const QString& tekst)
{
    return tekst.isEmpty() ? QVariant() : QVariant(tekst.left(255));
}

} // namespace

// The new link goes after its equals, which keeps the order of adding: among the keys (0,3),
// (0,3), (1,2) another (0,3) lands at index 2. The reference points into the vector, so it holds
// only until the next insertion or clearing, and changing the key fields through it would break
// the sort order.
TQORDokWBufPowiazanie& TQORDokWBufPowiazania::Dodaj(int kolejnosc, int jakiePow)
{
    TQORDokWBufPowiazanie nowe;
    nowe.Kolejnosc = kolejnosc;
    nowe.JakiePow = jakiePow;
    auto miejsce = std::upper_bound(FLista.begin(), FLista.end(), nowe, Przed);
    return *FLista.insert(miejsce, nowe);
}

void TQORDokWBufPowiazania::DodajPowiazanieDokumentu(int jakiePow, int id, const QString& tekst)
{
    TQORDokWBufPowiazanie& p = Dodaj(-1, jakiePow);
    p.Id = id;
    p.Param = tekst;
}

// A negative line is dropped, since -1 would file the link under the whole document.
void TQORDokWBufPowiazania::DodajPowiazaniePozycji(int kolejnosc, int jakiePow, const QString& tekst, int id)
{
    if (kolejnosc < 0)
        return;
    TQORDokWBufPowiazanie& p = Dodaj(kolejnosc, jakiePow);
    p.Id = id;
    p.Param = tekst;
}

// Both ends are inclusive: matches at indexes 4 and 5 give od 4 and do_ 5. Without a match both
// are -1.
bool TQORDokWBufPowiazania::PodajZakres(int kolejnosc, int jakiePow, int& od, int& do_) const
{
    TQORDokWBufPowiazanie klucz;
    klucz.Kolejnosc = kolejnosc;
    klucz.JakiePow = jakiePow;
    const auto [poczatek, koniec] = std::equal_range(FLista.begin(), FLista.end(), klucz, Przed);
    if (poczatek == koniec) {
        od = do_ = -1;
        return false;
    }
    od = int(poczatek - FLista.begin());
    do_ = int(koniec - FLista.begin()) - 1;
    return true;
}

bool TQORDokWBufPowiazania::PodajZakresPozycji(int kolejnosc, int jakiePow, int& od, int& do_) const
{
    if (kolejnosc < 0) {
        od = do_ = -1;
        return false;
    }
    return PodajZakres(kolejnosc, jakiePow, od, do_);
}

// Reads only the first link of the kind; when there is none, id and tekst stay as the caller set
// them.
bool TQORDokWBufPowiazania::PodajPowiazanieDokumentu(int jakiePow, int& id, QString& tekst) const
{
    int od = -1;
    int do_ = -1;
    if (!PodajZakresDokumentu(jakiePow, od, do_))
        return false;
    id = FLista[od].Id;
    tekst = FLista[od].Param;
    return true;
}

int TQORDokWBufPowiazania::PodajPowiazania(int kolejnosc, int jakiePow, QStringList& teksty,
                                           QList<int>& idy) const
{
    teksty.clear();
    idy.clear();
    int od = -1;
    int do_ = -1;
    if (PodajZakres(kolejnosc, jakiePow, od, do_))
        for (int i = od; i <= do_; ++i) {
            teksty.append(FLista[i].Param);
            idy.append(FLista[i].Id);
        }
    return int(teksty.size());
}

int TQORDokWBufPowiazania::Wczytaj(TDmQORWDWykazy* wykazy, int dokId)
{
    Wyczysc();
    TMSqlPolaczenie& polaczenie = wykazy->Baza->GetPolaczenie();
    std::lock_guard blokada(polaczenie.GetBlokada());
    QVariantList w;
    {
        // The enclosing block ends this cursor before the second query opens on the same
        // connection. Rows come in KtorePow order, so adding them one by one rebuilds the order
        // they were saved in.
        auto kursor =
            polaczenie.Otworz(u"select DokId, JakiePow, KtorePow, Id, Param from DokWBufPowiazanie\r\n"
                              "where DokId = :Dok\r\norder by DokId, JakiePow, KtorePow"_s,
                              {{u"Dok"_s, dokId}});
        while (kursor->Nastepny(w))
            DodajPowiazanieDokumentu(TMField::NaInt(w[1]),
                                     TMField::CzyNull(w[3]) ? -1 : TMField::NaInt(w[3]),
                                     TMField::NaTekst(w[4]));
    }
    auto kursor = polaczenie.Otworz(
        u"select DokId, Kolejnosc, JakiePow, KtorePow, Id, Param from PozDokWBufPowiazanie\r\n"
        "where DokId = :Dok\r\norder by DokId, Kolejnosc, JakiePow, KtorePow"_s,
        {{u"Dok"_s, dokId}});
    while (kursor->Nastepny(w))
        DodajPowiazaniePozycji(TMField::NaInt(w[1]), TMField::NaInt(w[2]),
                               TMField::NaTekst(w[5]),
                               TMField::CzyNull(w[4]) ? -1 : TMField::NaInt(w[4]));
    return PodajIlosc();
}

void TQORDokWBufPowiazania::Zapisz(TDmQORWDWykazy* wykazy, int dokId) const
{
    const TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    baza.ExecSQL(u"delete from DokWBufPowiazanie\r\nwhere DokId = :Dok"_s, {{u"Dok"_s, dokId}});
    baza.ExecSQL(u"delete from PozDokWBufPowiazanie\r\nwhere DokId = :Dok"_s, {{u"Dok"_s, dokId}});
    int ktore = 0;
    for (size_t i = 0; i < FLista.size(); ++i) {
        const TQORDokWBufPowiazanie& p = FLista[i];
        // Numbers the links within one line and kind from 0. In a sorted list, a neighbour that is
        // not before this link has the same key, so kinds 2, 2, 5 of one line get 0, 1, 0.
        ktore = i > 0 && !Przed(FLista[i - 1], p) ? ktore + 1 : 0;
        QVariantMap wartosci{{u"Dok"_s, dokId},
                             {u"Jakie"_s, p.JakiePow},
                             {u"Ktore"_s, ktore},
                             {u"Id"_s, IdLubNull(p.Id)},
                             {u"Param"_s, TekstLubNull(p.Param)}};
        if (p.Kolejnosc < 0) {
            baza.ExecSQLWKolejce(u"insert into DokWBufPowiazanie (DokId, JakiePow, KtorePow, Id, Param)\r\n"
                                 "values (:Dok, :Jakie, :Ktore, :Id, :Param)"_s,
                                 wartosci);
        } else {
            wartosci.insert(u"Kol"_s, p.Kolejnosc);
            baza.ExecSQLWKolejce(
                u"insert into PozDokWBufPowiazanie (DokId, Kolejnosc, JakiePow, KtorePow, Id, Param)\r\n"
                "values (:Dok, :Kol, :Jakie, :Ktore, :Id, :Param)"_s,
                wartosci);
        }
    }
    transakcja.Zatwierdz();
}

// Saving an empty list runs both deletes and inserts nothing.
void UsunBuforowanePowiazania(TDmQORWDWykazy* wykazy, int dokId)
{
    TQORDokWBufPowiazania().Zapisz(wykazy, dokId);
}
