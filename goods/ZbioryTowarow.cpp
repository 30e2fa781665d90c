/*
 * Collects ids of goods from Towar into a set the caller owns, writes the price level back for
 * such a set, and words a sentence on chosen warehouses. The readers decide by the kind of
 * database whether to read at all, then hand a statement to Zbierz, which refills the set and
 * applies a row test where the statement alone does not settle the matter. The price level is
 * written in batches, with the id list built by the same helper that the locked price search uses.
 */
#include "goods/ZbioryTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QStringList>
#include <QVariantMap>
#include <functional>

using namespace Qt::StringLiterals;

namespace ZbioryTowarow_detail
{

// Serves both as the longest id list put into a search and as the batch size of UstawPoziomCen.
constexpr int LimitListy = 255;

// Both conditions count: the number must be found and be above zero, so a stored 0 is no shop.
bool CzySklep(TDmQORWDWykazy* wykazy)
{
    int numer = 0;
    return wykazy->PodajNumerSklepu(numer, false) && numer > 0;
}

bool CzySiec(TDmQORWDWykazy* wykazy)
{
    return CzySklep(wykazy) || wykazy->CzyCentrala(false);
}

// Walks the statement's rows forward once; `bierz` tells from a row whether its goods enters the set.
int Zbierz(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& towary, const QString& sql,
           const std::function<bool(const QVariantList&)>& bierz = {}, const QVariantMap& parametry = {})
{
    // Column 0 of every statement passed in must be TowId, since it is read by position. Without a
    // row test each row is taken.
    towary.Clear();
    const auto kursor = wykazy->PodajBazeDanych()->GetPolaczenie().Otworz(sql, parametry);
    QVariantList wiersz;
    while (kursor->Nastepny(wiersz))
        if (!bierz || bierz(wiersz))
            towary.Add(TMField::NaInt(wiersz[0]));
    return towary.GetCount();
}

// A shop's own goods (no central code) or goods free of the lock in the statement's third column.
bool BezBlokady(const QVariantList& w)
{
    // Relies on the column order TowId, CKU, lock. A CKU of blanks only counts as none, so such
    // goods pass whatever their lock says.
    return TMField::NaTekst(w[1]).trimmed().isEmpty() || TMField::NaCalkowita(w[2]) == 0;
}

// Markers of the ids, in a line break after every 16.
QString ListaIdow(const std::vector<int>& idy, size_t od, size_t ile, QVariantMap& parametry)
{
    // Gives ":T0, :T1, ..." and puts the matching values into `parametry`. Numbering starts at T0
    // on each call, whatever `od` is, so every statement needs a map of its own. The caller keeps
    // od + ile within the vector, and `ile` above 0, as an empty list would leave "in ()".
    QString tekst;
    for (size_t i = 0; i < ile; ++i) {
        if (i > 0)
            tekst += i % 16 == 0 ? u",\r\n"_s : u", "_s;
        const QString nazwa = u"T%1"_s.arg(i);
        tekst += u':' + nazwa;
        parametry.insert(nazwa, idy[od + i]);
    }
    return tekst;
}

} // namespace ZbioryTowarow_detail

namespace zbiory = ZbioryTowarow_detail;

int PobierzWszystkieTowary(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& towary)
{
    return zbiory::Zbierz(wykazy, towary, u"select TowId from Towar order by TowId"_s);
}

int PobierzTowaryZCKU(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& towary)
{
    // Cleared here as well as in Zbierz, because the early return must also leave an empty set.
    towary.Clear();
    if (!zbiory::CzySiec(wykazy))
        return 0;
    return zbiory::Zbierz(wykazy, towary,
                          u"/* Wyszukiwanie towarow z CKU */\r\nselect TowId, CKU from Towar where CKU <> '' order by TowId"_s);
}

int PobierzTowaryBezBlokadyDostawcow(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& towary)
{
    if (!zbiory::CzySklep(wykazy))
        return PobierzWszystkieTowary(wykazy, towary);
    return zbiory::Zbierz(wykazy, towary, u"select TowId, CKU, BlokDostawcow from Towar order by TowId"_s,
                          zbiory::BezBlokady);
}

int PobierzTowaryBezBlokadyZmian(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& towary)
{
    if (!zbiory::CzySklep(wykazy))
        return PobierzWszystkieTowary(wykazy, towary);
    return zbiory::Zbierz(wykazy, towary, u"select TowId, CKU, BlokZmian from Towar order by TowId"_s,
                          zbiory::BezBlokady);
}

int PobierzTowaryZBlokadaCenSprzedazy(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& towary,
                                      const TMacSetOfIntegers* kandydaci)
{
    towary.Clear();
    // An empty candidate set ends here with nothing found, while a null one means no restriction;
    // the two must not be confused.
    if (!zbiory::CzySklep(wykazy) || (kandydaci != nullptr && kandydaci->GetCount() == 0))
        return 0;
    QString sql = u"/* Wyszukiwanie towarow z blokadami cen sprzedazy */\r\n"
                  "select TowId from Towar where CKU <> '' and BlokCenSp <> 0"_s;
    QVariantMap parametry;
    // With 255 candidates the statement names them all; with 256 it names none and the row test
    // below does the choosing.
    const bool lista = kandydaci != nullptr && kandydaci->GetCount() <= zbiory::LimitListy;
    if (lista)
        sql += u"\r\nand   TowId in ("_s + zbiory::ListaIdow(kandydaci->Values(), 0, kandydaci->Values().size(), parametry) +
               u')';
    sql += u"\r\norder by TowId"_s;
    // Past 255 candidates every locked goods item is read and only the candidates kept.
    return zbiory::Zbierz(wykazy, towary, sql,
                          [&](const QVariantList& w) {
                              return lista || kandydaci == nullptr ||
                                     kandydaci->Contains(TMField::NaInt(w[0]));
                          },
                          parametry);
}

void UstawPoziomCen(TDmQORWDWykazy* wykazy, bool centralne, const TMacSetOfIntegers& towary)
{
    TQORBazaDanych& baza = *wykazy->PodajBazeDanych();
    const std::vector<int>& idy = towary.Values();
    // 600 goods go as 255, 255 and 90. An empty set never enters the loop, so no statement runs.
    for (size_t od = 0; od < idy.size(); od += zbiory::LimitListy) {
        const size_t ile = std::min<size_t>(zbiory::LimitListy, idy.size() - od);
        // Lives for one pass of the loop, so the registered changes and the update of a batch are
        // confirmed together by Zatwierdz.
        TQORTransakcja transakcja(baza);
        QVariantMap parametry;
        const QString sql = u"update Towar set"_s + (centralne ? u" PoziomCen = 0,"_s : u" PoziomCen = 1,"_s) +
                            u" Zmiana = getdate(), ZmianaIstotna = getdate()\r\nwhere TowId in ("_s +
                            zbiory::ListaIdow(idy, od, ile, parametry) + u')';
        for (size_t i = 0; i < ile; ++i)
            baza.RejestrujZmiane(centralne ? 218 : 219, QString(), 9, idy[od + i], -1, QString());
        baza.ExecSQL(sql, parametry);
        transakcja.Zatwierdz();
    }
}

QString TekstLiczbyMagazynow(int ile)
{
    auto tekst = [](const char16_t* id, const char16_t* domyslny) {
        return TMLgTools::GetString(u"QorWyDok_DQorLiTw"_s, QString::fromUtf16(id), QString::fromUtf16(domyslny));
    };
    // Polish plural: "są wybrane 2 magazyny", but "jest wybranych 5 (12, 21) magazynów".
    const bool dopelniacz = (ile % 100) / 10 == 1 || ile % 10 < 2 || ile % 10 > 4;
    return dopelniacz ? tekst(u"str_00021", u"Teraz jest wybranych ") + QString::number(ile) +
                            tekst(u"str_00022", u" magazynów.")
                      : tekst(u"str_00019", u"Teraz są wybrane ") + QString::number(ile) +
                            tekst(u"str_00020", u" magazyny.");
}
