/*
 * Holds one parameter of goods as an editable record: its row in Query and, when it is a list and
 * not a range, its numbered texts in QWartosci. PoOtwarciu loads the list and two pictures of the
 * stored state: FWczytany, by which CzyJakWczytany tells whether anything changed, and
 * ZapisaneWartosci, by which ZapiszWartosci writes just the rows that differ. Dodaj and Aktualizuj
 * run SprawdzNazwe before any write; the new picture waits in WartosciWZapisie until PoZapisie
 * adopts it or PoNieudanymZapisie drops it. Reading a listed value moves the cursor of QWartosci,
 * so an edit must position it last.
 */
#include "goods/DmQORParametr.h"

#include "framework/QORWDError.h"
#include "framework/ZmianyKonfiguracji.h"
#include "goods/NazwySlownikow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlOdczytZawczasu.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <algorithm>
#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORParametr_detail
{

// Shared by both constructors. The names must match the columns of the load's statements, since
// the accessors find their fields by these texts.
void DodajPola(TKMQuery& q, TKMQuery& wartosci)
{
    q.GetFields().Add(u"ParId"_s, ftInteger);
    q.GetFields().Add(u"Nazwa"_s, ftString);
    q.GetFields().Add(u"TypPar"_s, ftInteger);
    q.GetFields().Add(u"WartMin"_s, ftInteger);
    q.GetFields().Add(u"WartMax"_s, ftInteger);
    wartosci.GetFields().Add(u"Wartosc"_s, ftInteger);
    wartosci.GetFields().Add(u"Tekst"_s, ftString);
}

} // namespace DmQORParametr_detail

TDmQORParametr::TDmQORParametr(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORElement(owner, wykazy), QWartosci(std::make_unique<TKMQuery>())
{
    DmQORParametr_detail::DodajPola(*Query, *QWartosci);
}

TDmQORParametr::TDmQORParametr(QObject* owner, TQORBazaDanych* baza)
    : TDmQORElement(owner, baza), QWartosci(std::make_unique<TKMQuery>())
{
    DmQORParametr_detail::DodajPola(*Query, *QWartosci);
}

TDmQORParametr::~TDmQORParametr() = default;

QString TDmQORParametr::PodajNazwe()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

void TDmQORParametr::UstawNazwe(const QString& nazwa)
{
    Query->FieldByName(u"Nazwa"_s).SetAsString(nazwa.trimmed());
}

// Any TypPar other than 0 reads as a range, while UstawZakres writes just 0 or 1.
bool TDmQORParametr::CzyZakres()
{
    return Query->FieldByName(u"TypPar"_s).GetAsInteger() != 0;
}

void TDmQORParametr::UstawZakres(bool zakres)
{
    Query->FieldByName(u"TypPar"_s).SetAsInteger(zakres ? 1 : 0);
}

int TDmQORParametr::PodajWartMin()
{
    return Query->FieldByName(u"WartMin"_s).GetAsInteger();
}

int TDmQORParametr::PodajWartMax()
{
    return Query->FieldByName(u"WartMax"_s).GetAsInteger();
}

// Keeps minimum <= maximum by pulling the other bound along: with bounds 2 to 3, setting the
// minimum to 5 gives 5 to 5. UstawWartMax does the same downwards.
void TDmQORParametr::UstawWartMin(int wartosc)
{
    Query->FieldByName(u"WartMin"_s).SetAsInteger(wartosc);
    if (PodajWartMax() < wartosc)
        Query->FieldByName(u"WartMax"_s).SetAsInteger(wartosc);
}

void TDmQORParametr::UstawWartMax(int wartosc)
{
    Query->FieldByName(u"WartMax"_s).SetAsInteger(wartosc);
    if (PodajWartMin() > wartosc)
        Query->FieldByName(u"WartMin"_s).SetAsInteger(wartosc);
}

// A range counts as having no listed values even when QWartosci holds rows, and so does a list not
// yet opened. The methods that take an index check it against this count, so for a range they
// return empty results or do nothing.
int TDmQORParametr::PodajLiczbeWartosci()
{
    return CzyZakres() || !QWartosci->GetActive() ? 0 : QWartosci->GetCount();
}

// An index out of range gives 0, which is also a valid number, so a caller has to check the count
// to tell the two apart. The cursor stays on the row read.
int TDmQORParametr::PodajWartosc(int indeks)
{
    if (indeks < 0 || indeks >= PodajLiczbeWartosci())
        return 0;
    QWartosci->SetPosition(indeks);
    return QWartosci->FieldByName(u"Wartosc"_s).GetAsInteger();
}

QString TDmQORParametr::PodajTekstWartosci(int indeks)
{
    if (indeks < 0 || indeks >= PodajLiczbeWartosci())
        return {};
    QWartosci->SetPosition(indeks);
    return QWartosci->FieldByName(u"Tekst"_s).GetAsString();
}

void TDmQORParametr::DodajWartosc(const QString& tekst)
{
    if (CzyZakres() || !QWartosci->GetActive())
        return;
    // The new value gets the smallest number not in use: with 0, 1 and 3 listed it gets 2. The
    // numbers are gathered before Append because reading them moves the cursor, which must stay on
    // the new row while its fields are set.
    TMacSetOfIntegers zajete;
    PodajWartosci(zajete);
    int numer = 0;
    while (zajete.Contains(numer))
        ++numer;
    QWartosci->Append();
    QWartosci->FieldByName(u"Wartosc"_s).SetAsInteger(numer);
    QWartosci->FieldByName(u"Tekst"_s).SetAsString(NormalizujTekst(tekst));
}

void TDmQORParametr::UstawWartosc(int indeks, int wartosc)
{
    if (indeks < 0 || indeks >= PodajLiczbeWartosci())
        return;
    // Numbers are unique within the list, as goods and category defaults refer to a value by its
    // number. The row's own number is left out, so setting it again is no clash.
    for (int i = 0; i < PodajLiczbeWartosci(); ++i)
        if (i != indeks && PodajWartosc(i) == wartosc)
            throw EQORWDError(2871);
    // Positioned after the check, whose calls to PodajWartosc leave the cursor on another row.
    QWartosci->SetPosition(indeks);
    QWartosci->FieldByName(u"Wartosc"_s).SetAsInteger(wartosc);
}

void TDmQORParametr::UstawTekstWartosci(int indeks, const QString& tekst)
{
    if (indeks < 0 || indeks >= PodajLiczbeWartosci())
        return;
    // The text is compared in the form it will be stored in, without regard to letter case: " Red
    // " clashes with "red" on another row. Nothing is written before the check has passed.
    const QString nowy = NormalizujTekst(tekst);
    for (int i = 0; i < PodajLiczbeWartosci(); ++i)
        if (i != indeks && PodajTekstWartosci(i).trimmed().compare(nowy, Qt::CaseInsensitive) == 0)
            throw EQORWDError(2872);
    QWartosci->SetPosition(indeks);
    QWartosci->FieldByName(u"Tekst"_s).SetAsString(nowy);
}

// Swaps two rows of the list. The order of the rows is what a save turns into KolejnoscListy, so
// this is how a value changes its place; indexes out of range or equal are ignored.
void TDmQORParametr::ZamienWartosci(int a, int b)
{
    const int ile = PodajLiczbeWartosci();
    if (a != b && a >= 0 && b >= 0 && a < ile && b < ile)
        QWartosci->Exchange(a, b);
}

void TDmQORParametr::UsunWartosc(int indeks)
{
    if (indeks < 0 || indeks >= PodajLiczbeWartosci())
        return;
    QWartosci->SetPosition(indeks);
    QWartosci->Delete();
}

// Returns the index in the list, not the number, and gives the trimmed text; when the number is
// not listed the result is -1 and the text is emptied.
int TDmQORParametr::ZnajdzWartosc(int wartosc, QString& tekst)
{
    for (int i = 0; i < PodajLiczbeWartosci(); ++i)
        if (PodajWartosc(i) == wartosc) {
            tekst = PodajTekstWartosci(i).trimmed();
            return i;
        }
    tekst.clear();
    return -1;
}

QString TDmQORParametr::NormalizujTekst(const QString& tekst)
{
    // Trimmed again after the cut, which may fall just behind a space: 39 letters, a space and
    // another word are cut to 40 characters and end up as the 39 letters.
    return tekst.trimmed().left(40).trimmed();
}

// Fits a selection to what the parameter allows now. For a range the set's first and last entries
// are taken as the bounds of the selection; for a list, numbers no longer listed are dropped.
void TDmQORParametr::PoprawWybor(TMacSetOfIntegers& wybor)
{
    if (CzyZakres()) {
        // An empty selection stands for the whole range. With bounds 10 to 50, {5, 30} becomes
        // {10, 30}, an empty set becomes {10, 50}, and {60, 70} gives 60 to 50, which is no range,
        // so the set is left empty.
        int od = wybor.GetCount() > 0 ? wybor.GetValues(0) : PodajWartMin();
        int doo = wybor.GetCount() > 0 ? wybor.GetValues(wybor.GetCount() - 1) : PodajWartMax();
        od = std::max(od, PodajWartMin());
        doo = std::min(doo, PodajWartMax());
        wybor.Clear();
        if (od <= doo) {
            wybor.Add(od);
            wybor.Add(doo);
        }
        return;
    }
    TMacSetOfIntegers listowane;
    PodajWartosci(listowane);
    // Runs from the end so that a removal does not shift the entries still to be visited.
    for (int i = wybor.GetCount() - 1; i >= 0; --i)
        if (!listowane.Contains(wybor.GetValues(i)))
            wybor.Remove(wybor.GetValues(i));
}

// Looks for another parameter of the same trimmed name; `pomijaneId` leaves out the record being
// saved, and -1 is passed for one not stored yet. When none is found `id` is -1.
bool TDmQORParametr::ZnajdzParametrONazwie(const QString& nazwa, int pomijaneId, int& id)
{
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select ParId from Parametr where Nazwa = :Nazwa and ParId <> :Pomijane"_s);
    q.ParamByName(u"Nazwa"_s).SetAsString(nazwa.trimmed());
    q.ParamByName(u"Pomijane"_s).SetAsInteger(pomijaneId);
    q.Open();
    id = q.IsEmpty() ? -1 : q.FieldByName(u"ParId"_s).GetAsInteger();
    return id >= 0;
}

// Gives the default of this parameter in each category that uses it, keyed by the category's id.
// The keys also serve ZnajdzTowarZNiepoprawnaWartoscia as the set of categories concerned.
int TDmQORParametr::PodajWartosciDomyslneKategorii(std::map<int, int>& domyslne)
{
    domyslne.clear();
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(u"select KatId, WartDom from KatParam where ParId = :Id"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(PodajId());
    q.Open();
    for (; !q.GetEof(); q.Next())
        domyslne.emplace(q.FieldByName(u"KatId"_s).GetAsInteger(), q.FieldByName(u"WartDom"_s).GetAsInteger());
    return int(domyslne.size());
}

// Finds one stored goods item whose value of this parameter the rules on the card, saved or not,
// would no longer allow. Goods without a category, or in a category that does not use the
// parameter, are passed over. A new parameter has no stored values to check, so the answer is
// false at once, with `towId` -1.
bool TDmQORParametr::ZnajdzTowarZNiepoprawnaWartoscia(int& towId, int& wartosc)
{
    towId = -1;
    wartosc = 0;
    if (CzyNowy())
        return false;
    std::map<int, int> kategorie;
    PodajWartosciDomyslneKategorii(kategorie);
    TMacSetOfIntegers listowane;
    PodajWartosci(listowane);
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetForwardOnly(true);
    QString sql = u"select TW.Wartosc, TW.TowId, T.KatId from TowWartosc TW, Towar T\r\n"
                  "where T.TowId = TW.TowId and TW.ParId = :Id"_s;
    QVariantMap parametry{{u"Id"_s, PodajId()}};
    // Three forms of the search: values outside the bounds for a range, values not among the
    // listed numbers for a list, and no condition for a list without values, where each value
    // stored in a category concerned counts as wrong.
    if (CzyZakres()) {
        sql += u" and (TW.Wartosc < :Min or TW.Wartosc > :Max)"_s;
        q.SetSQL(sql);
        q.ParamByName(u"Min"_s).SetAsInteger(PodajWartMin());
        q.ParamByName(u"Max"_s).SetAsInteger(PodajWartMax());
    } else if (listowane.GetCount() > 0) {
        // The statement names at most 255 numbers; the check below covers the rest.
        QStringList nazwy;
        // Each number gets a parameter of its own, :W0, :W1 and so on; the binding below drops the
        // colon with mid(1). SetSQL has to come before the binding, as the parameters belong to
        // the text set.
        for (int i = 0; i < std::min(listowane.GetCount(), 255); ++i)
            nazwy << u":W%1"_s.arg(i);
        sql += u" and TW.Wartosc not in ("_s + nazwy.join(u", "_s) + u')';
        q.SetSQL(sql);
        for (int i = 0; i < nazwy.size(); ++i)
            q.ParamByName(nazwy[i].mid(1)).SetAsInteger(listowane.GetValues(i));
    } else
        q.SetSQL(sql);
    q.ParamByName(u"Id"_s).SetAsInteger(PodajId());
    q.Open();
    for (; !q.GetEof(); q.Next()) {
        TMField& kat = q.FieldByName(u"KatId"_s);
        if (kat.GetIsNull() || !kategorie.contains(kat.GetAsInteger()))
            continue;
        const int w = q.FieldByName(u"Wartosc"_s).GetAsInteger();
        // Needed for lists longer than the statement can name: with 300 values, rows holding one
        // of the last 45 are returned as well and are dropped here.
        if (!CzyZakres() && listowane.Contains(w))
            continue;
        towId = q.FieldByName(u"TowId"_s).GetAsInteger();
        wartosc = w;
        return true;
    }
    return false;
}

// Names the category with the lowest id that uses the parameter, one being enough to refuse a
// deletion and word the reason. Without any, `katId` is -1 and the name is empty.
bool TDmQORParametr::ZnajdzKategorieParametru(TQORBazaDanych& baza, int parId, int& katId, QString& nazwa)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select K.KatId, K.Nazwa from KatParam KP, Kategoria K\r\n"
             "where KP.ParId = :Id and K.KatId = KP.KatId order by K.KatId limit 1"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(parId);
    q.Open();
    katId = q.IsEmpty() ? -1 : q.FieldByName(u"KatId"_s).GetAsInteger();
    nazwa = q.IsEmpty() ? QString() : q.FieldByName(u"Nazwa"_s).GetAsString().trimmed();
    return katId >= 0;
}

void TDmQORParametr::PodajWartosci(TMacSetOfIntegers& wartosci)
{
    wartosci.Clear();
    for (int i = 0; i < PodajLiczbeWartosci(); ++i)
        wartosci.Add(PodajWartosc(i));
}

namespace DmQORParametr_detail
{
// The statements a load reads: the parameter's row, its listed values in their order, and the values as
// stored (WczytajZapisaneWartosci).
const QString TekstWiersza = u"select * from Parametr where ParId = :Id"_s;
const QString TekstWartosci =
    u"select Wartosc, Tekst from ParWartosc where ParId = :Id order by KolejnoscListy"_s;
const QString TekstZapisanychWartosci =
    u"select Wartosc, KolejnoscListy, Tekst from ParWartosc where ParId = :Id"_s;
} // namespace DmQORParametr_detail

// Reads for many parameters at once what PoOtwarciu and PrzygotujZapytanie would ask one by one.
// Each entry pairs a load's own statement with one over a list of ids, so both must return the
// same columns, rows and order for a parameter.
void TDmQORParametr::CzytajZawczasu(TMSqlPolaczenie& polaczenie, const QVariantList& idy)
{
    using namespace DmQORParametr_detail;
    if (idy.isEmpty() || polaczenie.PoczatekOdczytuZawczasu() == 0)
        return;
    // Bound as a load binds them: a query's whole number of 64 bits.
    QVariantList wartosci;
    for (const QVariant& id : idy)
        wartosci.append(qlonglong(id.toLongLong()));
    // The added column WgParametru carries the parameter's id beside each row, which the two
    // statements on ParWartosc would otherwise lack. Ordering by ParId and then KolejnoscListy
    // keeps each parameter's values in the order its single load gives.
    for (const TMSqlOdczytZawczasu& odczyt :
         {TMSqlOdczytZawczasu{TekstWiersza,
                              u"Id"_s,
                              {},
                              u"select *, ParId as WgParametru from Parametr where ParId in (:Lista)"_s},
          TMSqlOdczytZawczasu{
              TekstWartosci,
              u"Id"_s,
              {},
              u"select Wartosc, Tekst, ParId as WgParametru from ParWartosc where ParId in (:Lista) "
              "order by ParId, KolejnoscListy"_s},
          TMSqlOdczytZawczasu{TekstZapisanychWartosci,
                              u"Id"_s,
                              {},
                              u"select Wartosc, KolejnoscListy, Tekst, ParId as WgParametru from ParWartosc "
                              "where ParId in (:Lista)"_s}})
        odczyt.Przeczytaj(polaczenie, wartosci);
}

void TDmQORParametr::PrzygotujZapytanie(int id)
{
    // The same constant CzytajZawczasu names; a text written out here could drift from the one
    // read ahead.
    Query->SetSQL(DmQORParametr_detail::TekstWiersza);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORParametr::PrzedZamknieciem()
{
    QWartosci->Close();
}

// Runs once the parameter's row is open. Both pictures of the stored state are dropped first, so
// nothing of the record held before can be compared with this one; a new record gets its defaults
// and no pictures.
void TDmQORParametr::PoOtwarciu(bool nowy, int id)
{
    FWczytany.reset();
    ZapisaneWartosci.clear();
    WartosciWZapisie.reset();
    QWartosci->Close();
    PodajBazeDanych()->PowiazQuery(*QWartosci);
    if (nowy) {
        UstawNazwe(QString());
        UstawZakres(false);
        Query->FieldByName(u"WartMin"_s).SetAsInteger(0);
        Query->FieldByName(u"WartMax"_s).SetAsInteger(0);
    }
    // Edits of the list stay in the query; ZapiszWartosci writes them with statements of its own.
    QWartosci->SetCachedUpdates(true);
    QWartosci->SetSQL(DmQORParametr_detail::TekstWartosci);
    QWartosci->ParamByName(u"Id"_s).SetAsInteger(id);
    // A new parameter or a range opens with no rows but still active, so that DodajWartosc works
    // as soon as the parameter is switched to a list.
    QWartosci->SetOpenEmpty(nowy || CzyZakres());
    QWartosci->Open();
    if (nowy)
        return;
    WczytajZapisaneWartosci(id);
    // A null field would read the same as an empty text or a 0. Without FWczytany, CzyJakWczytany
    // answers false and the record is saved instead of being taken as unchanged.
    for (const QString& pole : {u"Nazwa"_s, u"TypPar"_s, u"WartMin"_s, u"WartMax"_s})
        if (Query->FieldByName(pole).GetIsNull())
            return;
    // TypPar is kept as stored, not as 0 or 1: a stored 2 reads as a range but differs from the 1
    // a save writes, so the record counts as changed.
    TWczytany wczytany{
        PodajNazwe(), Query->FieldByName(u"TypPar"_s).GetAsInteger(), PodajWartMin(), PodajWartMax(), {}};
    bool pelny = true;
    const int pozycja = QWartosci->GetPosition();
    const int ile = PodajLiczbeWartosci();
    const TMField& wartosc = QWartosci->FieldByName(u"Wartosc"_s);
    const TMField& tekst = QWartosci->FieldByName(u"Tekst"_s);
    wczytany.Wartosci.reserve(ile);
    // One null text among the values ends the reading, and FWczytany stays empty for the same
    // reason as with a null in the row.
    for (int i = 0; i < ile && pelny; ++i) {
        QWartosci->SetPosition(i);
        pelny = !tekst.GetIsNull();
        wczytany.Wartosci.append({wartosc.GetAsInteger(), tekst.GetAsString()});
    }
    // The values stand where they were opened.
    if (ile > 0)
        QWartosci->SetPosition(pozycja);
    if (pelny)
        FWczytany = std::move(wczytany);
}

void TDmQORParametr::WczytajZapisaneWartosci(int id)
{
    const int ile = PodajLiczbeWartosci();
    if (ile == 0)
        return;
    const int pozycja = QWartosci->GetPosition();
    // The keys are fixed first from the list as opened; the second read fills in positions and
    // texts for those keys alone.
    for (int i = 0; i < ile; ++i)
        ZapisaneWartosci[PodajWartosc(i)] = {};
    QWartosci->SetPosition(pozycja);
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(DmQORParametr_detail::TekstZapisanychWartosci);
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.Open();
    // The stored positions, not the load's order: two rows may share one. A value added after the list was
    // read is none the user saw, and no save of this list takes it away.
    for (q.First(); !q.GetEof(); q.Next())
        if (const auto w = ZapisaneWartosci.find(q.FieldByName(u"Wartosc"_s).GetAsInteger());
            w != ZapisaneWartosci.end())
            w->second = {q.FieldByName(u"KolejnoscListy"_s).GetAsInteger(), q.FieldByName(u"Tekst"_s).GetAsString()};
}

// The values in list order, each number once; a repeated number keeps its first row. Numbers 3, 5,
// 3 give 3 and 5, saved at positions 1 and 2.
QList<std::pair<int, QString>> TDmQORParametr::WartosciDoZapisu()
{
    QList<std::pair<int, QString>> wartosci;
    TMacSetOfIntegers numery;
    for (int i = 0; i < PodajLiczbeWartosci(); ++i)
        if (numery.Add(PodajWartosc(i)))
            wartosci.append({PodajWartosc(i), PodajTekstWartosci(i)});
    return wartosci;
}

// Tells whether a save would leave the stored record as it is. It has to follow the rules of
// SprawdzNazwe and WartosciDoZapisu: a change in what they write must be made here too, or a real
// change could be taken for none.
bool TDmQORParametr::CzyJakWczytany()
{
    if (!FWczytany || CzyNowy())
        return false;
    // What the save would refuse is left to it, so that it still raises.
    const QString nazwa = PodajNazwe().trimmed();
    if (nazwa.isEmpty() || (!CzyZakres() && PodajLiczbeWartosci() == 0))
        return false;
    // Every save writes the positions 1 to n in list order, so the values' order stands for them.
    if (nazwa != FWczytany->Nazwa || (CzyZakres() ? 1 : 0) != FWczytany->TypPar ||
        PodajWartMin() != FWczytany->WartMin ||
        std::max(PodajWartMin(), PodajWartMax()) != FWczytany->WartMax)
        return false;
    // The values as a save writes them (WartosciDoZapisu), compared in place without a list of them.
    const QList<std::pair<int, QString>>& wczytane = FWczytany->Wartosci;
    const int ile = PodajLiczbeWartosci();
    if (ile == 0)
        return wczytane.isEmpty();
    const TMField& wartosc = QWartosci->FieldByName(u"Wartosc"_s);
    const TMField& tekst = QWartosci->FieldByName(u"Tekst"_s);
    TMacSetOfIntegers numery;
    qsizetype j = 0;
    for (int i = 0; i < ile; ++i) {
        QWartosci->SetPosition(i);
        const int numer = wartosc.GetAsInteger();
        // Repeated numbers are skipped as WartosciDoZapisu skips them, so `j` counts distinct
        // values and points at the loaded value expected next.
        if (!numery.Add(numer))
            continue;
        if (j == wczytane.size() || wczytane[j].first != numer || wczytane[j].second != tekst.GetAsString())
            return false;
        ++j;
    }
    // Catches values removed from the end: with three loaded and two left, the loop finds no
    // difference but `j` stops at 2.
    return j == wczytane.size();
}

// Refuses, by raising, an empty name, a name another parameter holds and a list without values, in
// that order. Bounds in the wrong order are not refused but corrected on the card: 10 to 4 becomes
// 10 to 10.
void TDmQORParametr::SprawdzNazwe(int pomijaneId)
{
    const QString nazwa = PodajNazwe().trimmed();
    if (nazwa.isEmpty())
        throw EQORWDError(2873);
    int inny = -1;
    if (ZnajdzParametrONazwie(nazwa, pomijaneId, inny))
        throw EQORWDError(2874, nullptr, QString::number(inny));
    if (!CzyZakres() && PodajLiczbeWartosci() == 0)
        throw EQORWDError(2875);
    if (PodajWartMax() < PodajWartMin())
        Query->FieldByName(u"WartMax"_s).SetAsInteger(PodajWartMin());
}

// Brings ParWartosc in line with the card by the difference from ZapisaneWartosci. With 0 "S" and
// 1 "M" stored and 1 "M" and 2 "L" on the card, value 1 is updated to position 1, value 2 is
// inserted at position 2 and value 0 is deleted. `poprawDomyslne` is set for a parameter already
// stored, whose rows and category defaults may exist outside this card.
void TDmQORParametr::ZapiszWartosci(int id, bool poprawDomyslne)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    TZapisaneWartosci zapisane;
    int pozycja = 1;
    for (const auto& [wartosc, tekst] : WartosciDoZapisu()) {
        const TZapisanaWartosc wiersz{pozycja++, tekst};
        zapisane[wartosc] = wiersz;
        const QVariantMap wartosciWiersza{
            {u"Id"_s, id}, {u"Wartosc"_s, wartosc}, {u"Kolejnosc"_s, wiersz.Kolejnosc}, {u"Tekst"_s, tekst}};
        const auto byl = ZapisaneWartosci.find(wartosc);
        if (byl == ZapisaneWartosci.end()) {
            // Another program may have added the same number meanwhile: the card's value is the one kept.
            if (poprawDomyslne)
                baza.ExecSQL(u"delete from ParWartosc where ParId = :Id and Wartosc = :Wartosc"_s,
                             {{u"Id"_s, id}, {u"Wartosc"_s, wartosc}});
            baza.ExecSQL(u"insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) "
                         "values (:Id, :Wartosc, :Kolejnosc, :Tekst)"_s,
                         wartosciWiersza);
        } else if (!(byl->second == wiersz)) {
            baza.ExecSQL(u"update ParWartosc set KolejnoscListy = :Kolejnosc, Tekst = :Tekst "
                         "where ParId = :Id and Wartosc = :Wartosc"_s,
                         wartosciWiersza);
        }
    }
    // A range keeps no listed values, those another program added included.
    if (poprawDomyslne && CzyZakres())
        baza.ExecSQL(u"delete from ParWartosc where ParId = :Id"_s, {{u"Id"_s, id}});
    else
        for (const auto& [wartosc, wiersz] : ZapisaneWartosci)
            if (!zapisane.contains(wartosc))
                baza.ExecSQL(u"delete from ParWartosc where ParId = :Id and Wartosc = :Wartosc"_s,
                             {{u"Id"_s, id}, {u"Wartosc"_s, wartosc}});
    // Not yet ZapisaneWartosci: if the save fails later, the next attempt must still compare with
    // what was stored before.
    WartosciWZapisie = std::move(zapisane);
    if (poprawDomyslne) {
        // A default on a value another program added meanwhile still names a listed value.
        TMacSetOfIntegers listowane;
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select Wartosc from ParWartosc where ParId = :Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(id);
        q.Open();
        for (q.First(); !q.GetEof(); q.Next())
            listowane.Add(q.FieldByName(u"Wartosc"_s).GetAsInteger());
        PoprawDomyslne(baza, id, listowane);
    }
    ZapiszCzasZmianyKategoriiIParametrow(baza);
}

// Moves category defaults the parameter no longer allows. In a range of 10 to 50 a default of 60
// becomes 50 and one of 5 becomes 10; in a list an unlisted default becomes the set's first
// number, and with nothing listed it stays. The defaults are read for PodajId() and written for
// `id`, so both must mean the same parameter.
void TDmQORParametr::PoprawDomyslne(TQORBazaDanych& baza, int id, const TMacSetOfIntegers& listowane)
{
    // Read whole before the first correction is written.
    std::map<int, int> domyslne;
    PodajWartosciDomyslneKategorii(domyslne);
    for (const auto& [katId, stara] : domyslne) {
        int nowa = stara;
        if (CzyZakres())
            nowa = std::clamp(stara, PodajWartMin(), PodajWartMax());
        else if (listowane.GetCount() > 0 && !listowane.Contains(stara))
            nowa = listowane.GetValues(0);
        if (nowa != stara)
            baza.ExecSQL(u"update KatParam set WartDom = :Wartosc where KatId = :KatId and ParId = :Id"_s,
                         {{u"Wartosc"_s, nowa}, {u"KatId"_s, katId}, {u"Id"_s, id}});
    }
}

// Adopts the picture ZapiszWartosci prepared, so that the next save from the same card writes just
// what changes from here on.
void TDmQORParametr::PoZapisie(int)
{
    if (WartosciWZapisie)
        ZapisaneWartosci = std::move(*WartosciWZapisie);
    WartosciWZapisie.reset();
}

void TDmQORParametr::PoNieudanymZapisie()
{
    WartosciWZapisie.reset();
}

// Returns a function that puts the record's stored state back: the base class's part, then the
// values' picture, copied now. It holds `this`, so it must not be called after the object is gone.
TDmQORElement::TPrzywrocenie TDmQORParametr::ZapamietajStanZapisany()
{
    return [base = TDmQORElement::ZapamietajStanZapisany(), this, przed = ZapisaneWartosci] {
        base();
        ZapisaneWartosci = przed;
    };
}

int TDmQORParametr::Dodaj()
{
    SprawdzNazwe(-1);
    TQORBazaDanych& baza = *PodajBazeDanych();
    int id = -1;
    {
        // The insert and the reading of its id are held under one lock, so that no other holder of
        // the lock can insert between them and have its id taken for this row's.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(u"insert into Parametr (Nazwa, TypPar, WartMin, WartMax) "
                     "values (:Nazwa, :TypPar, :WartMin, :WartMax)"_s,
                     {{u"Nazwa"_s, PodajNazwe().trimmed()},
                      {u"TypPar"_s, CzyZakres() ? 1 : 0},
                      {u"WartMin"_s, PodajWartMin()},
                      {u"WartMax"_s, PodajWartMax()}});
        id = baza.PobierzAutoId();
    }
    // A parameter just added has no category defaults to correct and no values from elsewhere,
    // hence false.
    ZapiszWartosci(id, false);
    return id;
}

void TDmQORParametr::Aktualizuj(int id)
{
    // Checked under its own id, so that keeping the name is no clash. The check may also raise
    // WartMax, so it must come before the bounds are read for the update.
    SprawdzNazwe(id);
    PodajBazeDanych()->ExecSQL(u"update Parametr set Nazwa = :Nazwa, TypPar = :TypPar, WartMin = :WartMin, "
                               "WartMax = :WartMax where ParId = :Id"_s,
                               {{u"Nazwa"_s, PodajNazwe().trimmed()},
                                {u"TypPar"_s, CzyZakres() ? 1 : 0},
                                {u"WartMin"_s, PodajWartMin()},
                                {u"WartMax"_s, PodajWartMax()},
                                {u"Id"_s, id}});
    ZapiszWartosci(id, true);
}

// Refuses to delete a parameter a category still uses, naming that category in the error. The
// check and the deletes share one transaction; rows that refer to the parameter go before its own
// row, and the commit comes last.
void TDmQORParametr::UsunParametr(TQORBazaDanych& baza, int id)
{
    TQORTransakcja transakcja(baza);
    int katId = -1;
    QString nazwa;
    if (TDmQORParametr::ZnajdzKategorieParametru(baza, id, katId, nazwa))
        throw EQORWDError(2876, nullptr, u'[' + QString::number(katId) + u"] "_s + nazwa);
    const QVariantMap parametry{{u"Id"_s, id}};
    baza.ExecSQL(u"delete from TowWartosc where ParId = :Id"_s, parametry);
    baza.ExecSQL(u"delete from GrWartosc where ParId = :Id"_s, parametry);
    baza.ExecSQL(u"delete from ParWartosc where ParId = :Id"_s, parametry);
    baza.ExecSQL(u"delete from Parametr where ParId = :Id"_s, parametry);
    ZapiszCzasZmianyKategoriiIParametrow(baza);
    transakcja.Zatwierdz();
}
