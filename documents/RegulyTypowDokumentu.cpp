/*
 * Answers questions that depend on a document's type number: how it moves lots, which right it
 * needs, whether it may be touched in a closed period. Most answers come from fixed sets of
 * numbers, with a few types decided by an option before the tables are searched. The type
 * functions expect the bare number, so a value carrying the 10000 offset goes through
 * RozdzielTypDokumentu first. Only the rights check and the closed-period check use the lists
 * module, and the latter can also refresh its parameter.
 */
#include "documents/RegulyTypowDokumentu.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QDate>
#include <QStringList>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace RegulyTypowDokumentu_detail
{

bool Jest(std::initializer_list<int> typy, int typ)
{
    for (int t : typy)
        if (t == typ)
            return true;
    return false;
}

// Types with a fixed lot movement; the types missing here move lots as kind 12 or by an option.
struct TRuchTypu {
    int Rodzaj;
    std::initializer_list<int> Typy;
};
// Searched from the top with the first match winning, so a type belongs in one row only. Types 6,
// 7, 33, 64 and 80 are settled in PodajRodzajRuchuPartii before the search; a row for them here
// would have no effect.
const TRuchTypu RuchyTypow[] = {
    {0, {13, 15, 17, 18,  19,  22,  29,  36,  48,  51,  52,  53,  54,  59,
         60, 70, 79, 115, 119, 120, 121, 122, 123, 124, 126, 982, 998, 999}},
    {1, {14}},
    {2, {16}},
    {3, {2, 3, 9, 27, 81, 91}},
    {4, {12}},
    {5, {4, 26}},
    {6, {82}},
    {7, {25, 88}},
    {8, {78}},
    {9, {100}},
    {10, {5, 8, 20, 21, 24, 28, 66, 75, 76}},
    {11, {40, 49, 125}},
    {16, {35, 38}},
    {17, {34, 37}},
    {18, {73}},
};

struct TPrawoTypu {
    int Prawo;
    std::initializer_list<int> Typy;
};
// Types 1, 5, 6, 8, 63 and 80 are settled before this table is searched, and a type found in no
// row needs right 16.
const TPrawoTypu PrawaTypow[] = {
    {27, {21, 28, 54, 75, 76}},
    {28, {47, 50}},
    {29, {2, 3, 4, 26, 27, 30, 31, 32, 81, 82, 85, 87, 91, 114, 116, 127}},
    {30, {7, 24, 33, 34, 36, 37, 40, 44}},
    {31, {9, 10, 11, 12, 14, 16, 18, 23, 25, 66, 78, 88, 92, 100, 126}},
    {32, {15, 43, 51, 121, 122, 123, 124}},
    {40, {20, 52}},
    {49, {55}},
    {61, {56, 58}},
    {130, {90}},
    {219, {48, 49, 119, 125}},
};
// Serves twice: as the right needed for an unlisted type, and as the one whose holder passes for
// every type.
constexpr int PrawoWszystkichTypow = 16;
constexpr int PrawoZwrotuParagonu = 27;

} // namespace RegulyTypowDokumentu_detail

using namespace RegulyTypowDokumentu_detail;

// A parked document carries its type plus 10000: 10033 gives type 33 and true, 33 gives type 33
// and false. A type outside 1 to 999 becomes 999, so 10000 gives 999 and still true.
bool RozdzielTypDokumentu(int wartosc, int& typ)
{
    const bool zaparkowany = wartosc > 9999;
    typ = zaparkowany ? wartosc - 10000 : wartosc;
    if (typ < 1 || typ > 999)
        typ = 999;
    return zaparkowany;
}

// An offset already present is taken off first, so it is never added twice: with `bufor` 1 both 33
// and 10033 give 10033, and with any other `bufor` both give 33.
int PolaczTypDokumentu(int bufor, int wartosc)
{
    int typ = 999;
    RozdzielTypDokumentu(wartosc, typ);
    return bufor == 1 ? typ + 10000 : typ;
}

QString ListaTypowFaktur()
{
    QStringList typy;
    for (int typ = 31; typ <= 40; ++typ)
        typy << QString::number(typ);
    return typy.join(u", "_s);
}

bool CzyTypDokumentuDoCzyszczeniaDanych(int typ)
{
    return (typ >= 1 && typ <= 7) || (typ >= 31 && typ <= 34) ||
           Jest({24, 26, 27, 36, 37, 40, 44, 49, 51, 81, 82, 91, 121, 125}, typ);
}

bool CzyTypDokumentuZBlokadaEdycji(int typ)
{
    return !Jest({13, 14, 17, 19, 21}, typ);
}

bool CzyTypDokumentuZNarzutem(int typ)
{
    return Jest({5, 7, 33, 80}, typ);
}

bool CzyRodzajFaktury3Do5(int rodzaj)
{
    return rodzaj >= 3 && rodzaj <= 5;
}

bool CzyRodzajFakturyInnyNiz3Do5(int rodzaj)
{
    return !CzyRodzajFaktury3Do5(rodzaj);
}

bool CzyWariantKorekty(int wartosc)
{
    return wartosc != 0 && wartosc != 2;
}

bool CzyTypDozwolonyWOkresieZamknietym(int typ)
{
    return Jest({14, 29, 30, 65, 68, 69, 74, 89}, typ);
}

// The types allowed in a closed period plus 31, 32 and 90; the lists are separate, so a change to
// one does not reach the other.
bool CzyTypDozwolonyPrzyRozliczeniuFifo(int typ)
{
    return Jest({14, 29, 30, 31, 32, 65, 68, 69, 74, 89, 90}, typ);
}

int PodajRodzajRuchuPartii(int typ, int opcja1, int opcja4)
{
    // A number outside the range gives 0, unlike an unlisted type within it, which gives 12.
    if (typ < 1 || typ > 999)
        return 0;
    const bool opcja1Jeden = opcja1 == 1;
    const bool opcja4Faktury = opcja4 == 1 || opcja4 == 2;
    // The options matter only for these types: type 6 gives 12 when `opcja1` is 1 and 10
    // otherwise, while type 33 looks at `opcja4` alone.
    switch (typ) {
    case 6:
    case 7:
    case 64:
        return opcja1Jeden ? 12 : 10;
    case 80:
        return opcja1Jeden ? 14 : 13;
    case 33:
        return opcja4Faktury ? 0 : 15;
    default:
        break;
    }
    for (const TRuchTypu& ruch : RuchyTypow)
        if (Jest(ruch.Typy, typ))
            return ruch.Rodzaj;
    return 12;
}

int PodajUprawnienieTypuDokumentu(int typ, int opcja1)
{
    switch (typ) {
    case 1:
        // Any nonzero option counts for type 1, but the types below need exactly 1: an option of 2
        // gives 30 for type 1 and also 30, the "no" answer, for type 5.
        return opcja1 != 0 ? 30 : 29;
    case 5:
    case 6:
    case 63:
    case 80:
        return opcja1 == 1 ? 31 : 30;
    case 8:
        return 30;
    default:
        break;
    }
    for (const TPrawoTypu& prawo : PrawaTypow)
        if (Jest(prawo.Typy, typ))
            return prawo.Prawo;
    return PrawoWszystkichTypow;
}

bool CzyUprawnionyDoTypuDokumentu(TDmQORWDWykazy* wykazy, int typ, int opcja1)
{
    const TQORUprawnienia prawa = wykazy->Baza->GetUprawnienia();
    if (prawa.Contains(PrawoWszystkichTypow))
        return true;
    if (prawa.Contains(PodajUprawnienieTypuDokumentu(typ, opcja1)))
        return true;
    // Type 8 normally needs right 30; right 27 is accepted in its place.
    return typ == 8 && prawa.Contains(PrawoZwrotuParagonu);
}

// True when the date is on or before the closing day, that day included. `mozeNadpisac` is set
// whatever the result and tells only whether this user may override: right 16, and no work with
// lots.
bool SprawdzOkresZamkniety(TDmQORWDWykazy* wykazy, bool& mozeNadpisac, bool odczytajPonownie, TDateTime data)
{
    mozeNadpisac =
        !wykazy->CzyPracaZPartiami() && wykazy->Baza->GetUprawnienia().Contains(PrawoWszystkichTypow);
    TMCfgParam* parametr = wykazy->PodajParametr(772);
    TDateTime koniec = parametr->GetAsDateTime().Date();
    if (odczytajPonownie) {
        TKMQuery q;
        wykazy->Baza->PowiazQuery(q);
        q.SetSQL(u"select ParWartosc from Konfig where ParGrupa = :Grupa and ParNazwa = :Nazwa"_s);
        q.ParamByName(u"Grupa"_s).SetAsString(u"Ksiegowosc"_s);
        q.ParamByName(u"Nazwa"_s).SetAsString(u"KoniecOkresuZamknietego"_s);
        q.Open();
        // Stays the zero date when the row is missing, so the period then ends before any real
        // document date.
        TDateTime zapisany;
        if (!q.IsEmpty()) {
            // The stored text has the parameter's own form; the parameter reads it.
            const QString poprzedni = parametr->GetAsString();
            parametr->SetAsString(q.FieldByName(u"ParWartosc"_s).GetAsString());
            zapisany = parametr->GetAsDateTime().Date();
            // The parameter only served to interpret the text, so its earlier value goes back; it
            // changes for good below, and only when the stored day differs.
            parametr->SetAsString(poprzedni);
        }
        if (zapisany != koniec) {
            koniec = zapisany;
            parametr->SetAsDateTime(zapisany);
        }
    }
    return data.Date() <= koniec;
}

// Up to 15 January 2020 the limit is 90 days back, so that day gives 17 October 2019. Later dates
// go by the day of the month: 20 March gives 1 March, 10 March gives 1 February.
TDateTime PodajNajwczesniejszaDateParagonuDoFaktury(TDateTime data)
{
    const TDateTime dzien = data.Date();
    if (dzien <= TDateTime::EncodeDate(2020, 1, 15))
        return dzien - 90;
    const QDate d = dzien.ToQDate();
    if (d.day() >= 16)
        return TDateTime::EncodeDate(d.year(), d.month(), 1);
    // Stepping back from the first of the month avoids a day the shorter month lacks, and January
    // goes to December of the year before.
    const QDate poprzedni = QDate(d.year(), d.month(), 1).addMonths(-1);
    return TDateTime::FromQDate(poprzedni);
}

// Adds to the set without clearing it, so calls for the payer and for the other party can fill the
// same set; their numbers do not overlap.
void PodajZnaczeniaDanychKontrahenta(TMacSetOfIntegers& znaczenia, bool platnik)
{
    if (platnik) {
        for (int z = 157; z <= 174; ++z)
            znaczenia.Add(z);
        znaczenia.Add(213);
        znaczenia.Add(252);
        return;
    }
    for (int z = 88; z <= 95; ++z)
        znaczenia.Add(z);
    for (int z = 145; z <= 154; ++z)
        znaczenia.Add(z);
    znaczenia.Add(212);
    znaczenia.Add(251);
}

// The separator goes in only between entries. A code already in the list is added again.
void DopiszOznaczenie(QString& lista, const QString& kod)
{
    if (!lista.isEmpty())
        lista += u';';
    lista += kod;
}
