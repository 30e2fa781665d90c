/*
 * Builds the SQL behind columns that show the documents related to a row's document.
 * PodajZrodloDokPow turns Rodzaj into a table, a column and a direction, ZbudujFromDokPow writes
 * the from-and-where text, and the display expression, the filter, the extra fields and the direct
 * query embed that same text, so they agree on which documents count. With ids of -1 the text
 * refers to the outer row through the alias D or SD, which the enclosing statement must supply;
 * with real ids it stands alone. The free functions at the end keep a list of at most five
 * columns, whose ids 51 to 55 follow from their position.
 */
#include "lists/QORWykLadWTle_KolDokPow.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace
{
// Callers test for an empty set first, since `in ()` is not valid SQL.
QString Lista(const TMacSetOfIntegers& typy)
{
    QStringList t;
    for (int i = 0; i < typy.GetCount(); ++i)
        t << QString::number(typy.GetValues(i));
    return t.join(u", "_s);
}
} // namespace

TQORWykLadWTle_KolDokPow::TQORWykLadWTle_KolDokPow(int idKolumny, const QString& naglowek, int rodzaj)
    : IdKolumny(idKolumny), Naglowek(naglowek), Rodzaj(rodzaj)
{
}

void TQORWykLadWTle_KolDokPow::PodajZrodloDokPow(TMacSetOfIntegers& typy, QString& tabela, QString& kolumna,
                                                 bool& kierunek, bool& przezPoprzedni) const
{
    // `typy` is purely an output. If it ends up empty, the builder adds no type condition and
    // documents of every type match.
    typy.Clear();
    for (int t = 1; t <= 999; ++t)
        if (TypyDokPowiazanych.Zawiera(t))
            typy.Add(t);
    // Kinds 4 and 5 read Zaleznosc, the others Rozlicza. Kind 5 looks for rows that name the
    // document in the Poprzedni column, kind 4 follows that column from the document; kinds 1 and
    // 3 start from the document's predecessor instead of the document itself.
    const bool zaleznosc = Rodzaj == 4 || Rodzaj == 5;
    tabela = zaleznosc ? u"Zaleznosc"_s : u"Rozlicza"_s;
    kolumna = zaleznosc ? u"Poprzedni"_s : u"Rozliczany"_s;
    kierunek = Rodzaj == 2 || Rodzaj == 3 || Rodzaj == 4;
    przezPoprzedni = Rodzaj == 1 || Rodzaj == 3;
}

// Without `kierunek` the document is matched against the `kolumna` field and the rows' own
// documents are the result; with it the document's own rows are taken and `kolumna` leads to the
// result. For Zaleznosc, Poprzedni and id 7 the first form finds the documents whose predecessor
// is 7, the second the predecessors of 7.
QString ZbudujFromDokPow(bool dlaSklepow, const TMacSetOfIntegers& typy, const QString& tabela,
                         const QString& kolumna, bool kierunek, bool przezPoprzedni, int sklep, int id)
{
    QString t;
    if (!dlaSklepow) {
        const QString dok = id >= 0 ? QString::number(id) : u"D.DokId"_s;
        // The subquery stands on one side of `=`, so it must yield a single value, hence top 1.
        // For a document with no predecessor it is null and no related document matches.
        const QString x =
            przezPoprzedni
                ? u"(select top 1  Z.PoprzedniDokId from Zaleznosc Z where Z.DokId = "_s + dok + u")"_s
                : dok;
        t = tabela + u" R, Dok RD where "_s;
        if (!kierunek)
            t += u"R."_s + kolumna + u"Dokid = "_s + x + u" and R.DokId = RD.DokId"_s;
        else
            t += u"R.DokId = "_s + x + u" and R."_s + kolumna + u"DokId = RD.DokId"_s;
        if (!typy.GetIsEmpty())
            t += u" and RD.TypDok in ("_s + Lista(typy) + u") "_s;
        return t;
    }
    // A shop document is identified by shop and id together, so literal numbers are used only when
    // both are given; otherwise both come from the SD alias.
    const bool oba = sklep >= 0 && id >= 0;
    QString x;
    if (przezPoprzedni)
        x = u"(select top 1  SZ.PoprzedniSklepDokId from SklepZaleznosc SZ where"_s +
            (oba ? u" SZ.SklepDokId = "_s + QString::number(id) + u" and SZ.SklepId = "_s +
                       QString::number(sklep) + u")"_s
                 : u" SZ.SklepDokId = SD.SklepDokId and SZ.SklepId = SD.SklepId)"_s);
    else
        x = oba ? QString::number(id) : u"SD.SklepDokId"_s;
    // The shop stays that of the row even when the id is replaced by its predecessor's, so the
    // related documents are sought under the same shop.
    const QString y = oba ? QString::number(sklep) : u"SD.SklepId"_s;
    t = u"Sklep"_s + tabela + u" SR, SklepDok SRD where "_s;
    if (!kierunek)
        t += u"SR."_s + kolumna + u"SklepDokId = "_s + x + u" and SR."_s + kolumna + u"SklepId = "_s + y +
             u" and SR.SklepDokId = SRD.SklepDokId and SR.SklepId = SRD.SklepId "_s;
    else
        t += u"SR.SklepDokId = "_s + x + u" and SR.SklepId = "_s + y + u" and SR."_s + kolumna +
             u"SklepDokId = SRD.SklepDokId and SR."_s + kolumna + u"SklepId = SRD.SklepId"_s;
    if (!typy.GetIsEmpty())
        t += u" and SRD.TypDok in ("_s + Lista(typy) + u") "_s;
    return t;
}

QString TQORWykLadWTle_KolDokPow::ZbudujFrom(bool dlaSklepow, int sklep, int id) const
{
    TMacSetOfIntegers typy;
    QString tabela, kolumna;
    bool kierunek = false, przezPoprzedni = false;
    PodajZrodloDokPow(typy, tabela, kolumna, kierunek, przezPoprzedni);
    return ZbudujFromDokPow(dlaSklepow, typy, tabela, kolumna, kierunek, przezPoprzedni, sklep, id);
}

// Yields the related document's number when there is one, the count when there are more, and null
// when there is none. Three related documents give "3", padded with blanks by char(10); the cast
// gives the count a character type to share the case with NrDok.
QString TQORWykLadWTle_KolDokPow::PodajWyrazenieDokPow(bool dlaSklepow) const
{
    const QString f = ZbudujFrom(dlaSklepow, -1, -1);
    const QString licz = dlaSklepow ? u"count(SR.SklepDokId)"_s : u"count(R.DokId)"_s;
    const QString nr = dlaSklepow ? u"SRD.NrDok"_s : u"RD.NrDok"_s;
    return u" (case\r\n  when (select "_s + licz + u" from "_s + f + u") > 1 then\r\n   (select  CAST("_s +
           licz + u" as char(10))  from "_s + f + u")\r\n  else\r\n   (select top 1 "_s + nr + u" from "_s +
           f + u")\r\n  end)"_s;
}

// `poczatek` ends right after the number field, so the caller must put a comparison there and then
// `koniec`, which closes the brackets. The count of 1 limits hits to rows where the column shows a
// number, so a search never matches one of several hidden numbers.
void TQORWykLadWTle_KolDokPow::PodajWarunekDokPow(bool dlaSklepow, QString& poczatek, QString& koniec) const
{
    const QString f = ZbudujFrom(dlaSklepow, -1, -1);
    const QString nr = dlaSklepow ? u"SRD.NrDok"_s : u"RD.NrDok"_s;
    poczatek = u"(exists (select top 1 "_s + nr + u" from "_s + f + u" and "_s + nr;
    koniec = u") and (select "_s + (dlaSklepow ? u"count(SR.SklepDokId)"_s : u"count(R.DokId)"_s) +
             u" from "_s + f + u") = 1)"_s;
}

// Both fields end with a comma, so the caller must append at least one more field after them.
void TQORWykLadWTle_KolDokPow::DodajPolaDokPow(QString& tekst, const QString& aliasNumeru,
                                               const QString& aliasLiczby, bool dlaSklepow) const
{
    const QString f = ZbudujFrom(dlaSklepow, -1, -1);
    tekst += (dlaSklepow ? u"(select top 1 SRD.NrDok from "_s : u"(select top 1 RD.NrDok from "_s) + f +
             u") as "_s + aliasNumeru + u",\r\n"_s;
    tekst += (dlaSklepow ? u"(select count(SR.SklepDokId) from "_s : u"(select count(R.DokId) from "_s) + f +
             u") as "_s + aliasLiczby + u",\r\n"_s;
}

// A shop of 0 or more selects the shop tables and fills (shop, id) pairs; otherwise the pairs are
// (-1, id). `pary` is cleared before the id is tested, so a negative id leaves it empty and
// returns 0.
int TQORWykLadWTle_KolDokPow::PodajDokumentyPowiazane(TDmQORWDWykazy& wykazy, TMacSetOfCoords& pary,
                                                      int sklep, int id) const
{
    pary.Clear();
    if (id < 0)
        return 0;
    const bool replika = sklep >= 0;
    const QString f = ZbudujFrom(replika, sklep, id);
    TKMQuery q;
    wykazy.Baza->PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL((replika ? u"select SRD.SklepId, SRD.SklepDokId from "_s : u"select RD.DokId from "_s) + f);
    q.Open();
    for (; !q.GetEof(); q.Next()) {
        if (replika)
            pary.Add(q.FieldByName(u"SklepId"_s).GetAsInteger(),
                     q.FieldByName(u"SklepDokId"_s).GetAsInteger());
        else
            pary.Add(-1, q.FieldByName(u"DokId"_s).GetAsInteger());
    }
    return pary.GetCount();
}

// The id comes from the size before the insertion, so the first column gets 51 and the fifth 55; a
// sixth call returns null and leaves the list unchanged. A 999 among `typy` is skipped. The list
// owns the column, and the returned pointer outlives later additions because only the owning
// pointers move when the list grows.
TQORWykLadWTle_KolDokPow* DodajKolumneDokPow(TQORWykLadWTle_KolumnyDokPow& lista, const QString& naglowek,
                                             int rodzaj, std::initializer_list<int> typy)
{
    int id = -1;
    if (!PodajIdKolumnyDokPow(int(lista.size()), id))
        return nullptr;
    auto kolumna = std::make_unique<TQORWykLadWTle_KolDokPow>(id, naglowek, rodzaj);
    for (int t : typy)
        if (t != 999)
            kolumna->TypyDokPowiazanych.Dodaj(t);
    lista.push_back(std::move(kolumna));
    return lista.back().get();
}

void WyczyscKolumnyDokPow(TQORWykLadWTle_KolumnyDokPow& lista)
{
    while (!lista.empty())
        lista.pop_back();
}

void KopiujKolumnyDokPow(TQORWykLadWTle_KolumnyDokPow& cel, const TQORWykLadWTle_KolumnyDokPow& zrodlo)
{
    // Copying a list onto itself would otherwise clear the source before it is read.
    if (&cel == &zrodlo)
        return;
    WyczyscKolumnyDokPow(cel);
    for (const auto& k : zrodlo) {
        int id = -1;
        if (!PodajIdKolumnyDokPow(int(cel.size()), id))
            break;
        // Copies are separate objects with ids recomputed from their place in `cel`, so later
        // changes to one list's columns do not reach the other.
        auto kopia = std::make_unique<TQORWykLadWTle_KolDokPow>(id, k->Naglowek, k->Rodzaj);
        kopia->TypyDokPowiazanych = k->TypyDokPowiazanych;
        cel.push_back(std::move(kopia));
    }
}

TQORWykLadWTle_KolDokPow* PodajElementListyKolumn(const TQORWykLadWTle_KolumnyDokPow& lista, int indeks)
{
    return indeks >= 0 && indeks < int(lista.size()) ? lista[size_t(indeks)].get() : nullptr;
}

// Keys count from 1: column 51 gives "DokPow1" and 55 gives "DokPow5"; an id outside that range
// gives an empty string.
QString PodajKluczKolumnyDokPow(int idKolumny)
{
    int indeks = 0;
    return PodajIndeksKolumnyDokPow(idKolumny, indeks) ? u"DokPow"_s + QString::number(indeks + 1)
                                                       : QString();
}

// Inverse of PodajIdKolumnyDokPow; the limits of both must change together. On false `indeks` is
// left as it was.
bool PodajIndeksKolumnyDokPow(int idKolumny, int& indeks)
{
    if (idKolumny < 51 || idKolumny > 55)
        return false;
    indeks = idKolumny - 51;
    return true;
}

bool PodajIdKolumnyDokPow(int indeks, int& idKolumny)
{
    if (indeks < 0 || indeks > 4)
        return false;
    idKolumny = 51 + indeks;
    return true;
}
