/*
 * Loads, edits and saves a goods category together with its linked parameters, its code format and
 * its size parameter. The name lives in the Query row, the format and size parameter come from
 * Zasob, and the parameter list is created when first asked for, along with ZapisaneParametry, a
 * snapshot of the stored links. A save writes the category row first, then Zapisano writes the
 * differences from that snapshot, the resources and the change record; PoZapisie or
 * PoNieudanymZapisie then settles the snapshot. Static functions delete categories, align goods
 * with their categories' parameters and narrow parameter sets, and CzytajZawczasu reads many
 * categories in one go.
 */
#include "goods/DmQORKategoria.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "framework/ZmianyKonfiguracji.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORParametr.h"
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

#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORKategoria_detail
{

// The statements a load reads: the category's row, its resources, its stored parameter links.
const QString TekstWiersza = u"select * from Kategoria where KatId = :Id"_s;
// The single load and the batch read share these constants, so a change to one of them reaches
// both; the batch variant of the statement must then be changed to match.
const QString TekstZasobow = u"select Typ, Sciezka from Zasob where Tabela = :Tabela and Id = :Id"_s;
const QString TekstZapisanychParametrow = u"select ParId, Kolejnosc, WartDom from KatParam where KatId = :KatId"_s;

void DodajPola(TKMQuery& q)
{
    q.GetFields().Add(u"KatId"_s, ftInteger);
    q.GetFields().Add(u"Nazwa"_s, ftString);
}

} // namespace DmQORKategoria_detail

TDmQORKategoria::TDmQORKategoria(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORElement(owner, wykazy)
{
    DmQORKategoria_detail::DodajPola(*Query);
}

TDmQORKategoria::TDmQORKategoria(QObject* owner, TQORBazaDanych* baza) : TDmQORElement(owner, baza)
{
    DmQORKategoria_detail::DodajPola(*Query);
}

TDmQORKategoria::~TDmQORKategoria()
{
    RekordParametruRozmiaru.reset();
    ListaParametrow.reset();
}

QString TDmQORKategoria::PodajNazwe()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

void TDmQORKategoria::UstawNazwe(const QString& nazwa)
{
    Query->FieldByName(u"Nazwa"_s).SetAsString(nazwa.trimmed());
}

// Gives a list that is set up but not yet read. Both the real load and CzytajZawczasu build it
// here, so the SQL text the batch prepares is the one a loaded category's list will ask for.
TDmQORKategoria::TModul<TDmQORListaParametrow> TDmQORKategoria::UtworzListeParametrow(int katId)
{
    auto lista = Wykazy != nullptr ? Utworz<TDmQORListaParametrow>(nullptr, false, Wykazy)
                                   : Utworz<TDmQORListaParametrow>(nullptr, false, PodajBazeDanych());
    lista->UstawPoleSortowania(QString());
    lista->UstawKierunekSortowania(true);
    lista->FiltrKategoriiDostepny = false;
    lista->KatIdFiltru = katId;
    return lista;
}

// The list is read before the stored links because WczytajZapisaneParametry keeps just the links
// found on it. A category without an id yet gets an unread list and an empty snapshot, so whatever
// is later put on the list is saved as an insert. Later calls return the same list until
// PrzedZamknieciem drops it.
TDmQORListaParametrow* TDmQORKategoria::PodajListeParametrow()
{
    if (ListaParametrow)
        return ListaParametrow.get();
    const int id = PodajId();
    ListaParametrow = UtworzListeParametrow(id);
    ZapisaneParametry.clear();
    if (id >= 0) {
        ListaParametrow->Wczytaj();
        WczytajZapisaneParametry(id);
    }
    return ListaParametrow.get();
}

// Fills the connection's read buffer for many categories, so that loading them one by one
// afterwards can be answered from it. It does nothing for an empty list of ids or when
// PoczatekOdczytuZawczasu gives 0.
void TDmQORKategoria::CzytajZawczasu(const QVariantList& idy)
{
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    if (idy.isEmpty() || polaczenie.PoczatekOdczytuZawczasu() == 0)
        return;
    // Bound as a load binds them: a query's whole number of 64 bits (the buffer keeps an answer by its
    // value's kind too).
    QVariantList wartosci;
    for (const QVariant& id : idy)
        wartosci.append(qlonglong(id.toLongLong()));
    // The batch statements replace the single id with the whole list and add the category id as
    // WgKategorii, which tells to which category a returned row belongs.
    const TMSqlOdczytZawczasu wiersz{
        DmQORKategoria_detail::TekstWiersza,
        u"Id"_s,
        {},
        u"select *, KatId as WgKategorii from Kategoria where KatId in (:Lista)"_s};
    wiersz.Przeczytaj(polaczenie, wartosci);
    // The per-record read gives a category's resources in no order of its own: here as they were added.
    polaczenie.UstawKluczOdczytu(DmQORKategoria_detail::TekstZasobow, u"Id"_s, u"Id"_s, {u"Zasob"_s});
    const TMSqlOdczytZawczasu zasoby{DmQORKategoria_detail::TekstZasobow,
                                     u"Id"_s,
                                     {{u"Tabela"_s, qlonglong(ZasobKategorii)}},
                                     u"select Typ, Sciezka, Id as WgKategorii from Zasob where Tabela = "_s +
                                         QString::number(ZasobKategorii) +
                                         u" and Id in (:Lista) order by Id, ZasobId"_s};
    zasoby.Przeczytaj(polaczenie, wartosci);
    // The parameters' list as a loaded category's list reads it, by the list's own text; one of another form
    // (a filter, another order) is read by the load itself.
    const auto lista = UtworzListeParametrow(0);
    // Just the query text is built and the list is never read here. The id 0 it was created with
    // stands in for a category, while the real ids are supplied by the batch.
    lista->UtworzZapytanie();
    const QString& parametry = lista->Query->GetSQL();
    const QString tabele = u"\r\nfrom Parametr P, KatParam KP"_s;
    const QString warunek = u"and   KP.KatId = :KatId\r\n"_s;
    const QString kolejnosc = u"order by KP.Kolejnosc"_s;
    // Each fragment must occur exactly once, because replace changes every occurrence: a second
    // match would alter another part of the statement, and a missing one would leave the batch
    // without its category column, its id list or its order.
    if (parametry.count(tabele) == 1 && parametry.count(warunek) == 1 && parametry.count(kolejnosc) == 1) {
        // Sorting by category first keeps each category's parameters together, and within a
        // category Kolejnosc still gives the order of the single read.
        const TMSqlOdczytZawczasu odczyt{parametry, u"KatId"_s, {},
                                         QString(parametry)
                                             .replace(tabele, u", KP.KatId as WgKategorii"_s + tabele)
                                             .replace(warunek, u"and   KP.KatId in (:Lista)\r\n"_s)
                                             .replace(kolejnosc, u"order by KP.KatId, KP.Kolejnosc"_s)};
        odczyt.Przeczytaj(polaczenie, wartosci);
    }
    const TMSqlOdczytZawczasu zapisane{
        DmQORKategoria_detail::TekstZapisanychParametrow,
        u"KatId"_s,
        {},
        u"select ParId, Kolejnosc, WartDom, KatId as WgKategorii from KatParam where KatId in (:Lista)"_s};
    zapisane.Przeczytaj(polaczenie, wartosci);
}

// Needs ListaParametrow to be already created and read. Walking the list moves its current
// position, so a caller can't count on the row it stood on before.
void TDmQORKategoria::WczytajZapisaneParametry(int katId)
{
    TDmQORListaParametrow& lista = *ListaParametrow;
    TMacSetOfIntegers naLiscie;
    for (int i = 0; i < lista.PodajIlosc(); ++i) {
        lista.UstawPozycje(i);
        if (!lista.CzyIdPuste())
            naLiscie.Add(lista.PodajId());
    }
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(DmQORKategoria_detail::TekstZapisanychParametrow);
    q.ParamByName(u"KatId"_s).SetAsInteger(katId);
    q.Open();
    // A row linked after the list was read is none the user saw, and no save of this list takes it away.
    for (q.First(); !q.GetEof(); q.Next()) {
        const int parId = q.FieldByName(u"ParId"_s).GetAsInteger();
        // A null default is kept as an empty QVariant, so it is not mistaken for a stored 0 when a
        // save compares rows.
        const TMField& domyslna = q.FieldByName(u"WartDom"_s);
        if (naLiscie.Contains(parId))
            ZapisaneParametry[parId] = {q.FieldByName(u"Kolejnosc"_s).GetAsInteger(),
                                        domyslna.GetIsNull() ? QVariant() : QVariant(domyslna.GetAsInteger())};
    }
}

// A negative id clears the choice. Another id is taken only when it is on the category's list and
// is not a range; otherwise the previous choice stays as it was. Checking this loads the parameter
// list if it wasn't loaded yet.
void TDmQORKategoria::UstawParametrRozmiaru(int parId)
{
    if (parId < 0) {
        ParametrRozmiaru = -1;
        return;
    }
    TDmQORListaParametrow& lista = *PodajListeParametrow();
    for (int i = 0; i < lista.PodajIlosc(); ++i) {
        lista.UstawPozycje(i);
        if (!lista.CzyZakres() && lista.PodajId() == parId) {
            ParametrRozmiaru = parId;
            return;
        }
    }
}

// The choice is checked against the list again on each call, since the parameter may have been
// taken off after it was chosen. The member itself is left alone, so putting the parameter back on
// the list makes the choice count again.
int TDmQORKategoria::PodajParametrRozmiaru()
{
    if (ParametrRozmiaru < 0)
        return -1;
    TDmQORListaParametrow& lista = *PodajListeParametrow();
    for (int i = 0; i < lista.PodajIlosc(); ++i) {
        lista.UstawPozycje(i);
        if (!lista.CzyZakres() && lista.PodajId() == ParametrRozmiaru)
            return ParametrRozmiaru;
    }
    return -1;
}

// Null when there is no valid size parameter or when the loaded record turns out to be a range.
// The record stays owned by this object, so callers must not delete it.
TDmQORParametr* TDmQORKategoria::PodajRekordParametruRozmiaru()
{
    const int id = PodajParametrRozmiaru();
    if (id < 0)
        return nullptr;
    if (!RekordParametruRozmiaru) {
        RekordParametruRozmiaru = Wykazy != nullptr ? Utworz<TDmQORParametr>(nullptr, Wykazy)
                                                    : Utworz<TDmQORParametr>(nullptr, PodajBazeDanych());
        RekordParametruRozmiaru->Wczytaj(id);
    }
    return RekordParametruRozmiaru->CzyZakres() ? nullptr : RekordParametruRozmiaru.get();
}

// Writes only what differs from the snapshot: new links are inserted, changed ones updated,
// missing ones deleted, and unchanged ones cause no statement. With 5 and 7 stored at positions 1
// and 2 and a list now holding 7 and 9, 7 is updated to position 1, 9 is inserted at 2 and 5 is
// deleted.
void TDmQORKategoria::ZapiszParametry(int katId)
{
    TDmQORListaParametrow& lista = *PodajListeParametrow();
    TQORBazaDanych& baza = *PodajBazeDanych();
    auto parametr = Utworz<TDmQORParametr>(nullptr, &baza);
    TZapisaneParametry zapisane;
    TMacSetOfIntegers wartosci;
    // Positions count the rows written, not the rows of the list: for ids 7, blank, 9, 7 the
    // result is 7 at 1 and 9 at 2, as blank and repeated rows are skipped without leaving a gap.
    int pozycja = 1;
    for (int i = 0; i < lista.PodajIlosc(); ++i) {
        lista.UstawPozycje(i);
        if (lista.CzyIdPuste() || zapisane.contains(lista.PodajId()))
            continue;
        const int parId = lista.PodajId();
        parametr->Wczytaj(parId);
        // The default is brought within what the parameter allows before it is stored. For a range
        // of 10 to 20, 25 becomes 20 and 4 becomes 10. For a parameter with listed values, a
        // default outside them becomes the first value, while a parameter with no values keeps the
        // default as it is.
        int domyslna = lista.Query->FieldByName(u"WartDom"_s).GetAsInteger();
        if (parametr->CzyZakres()) {
            if (domyslna < parametr->PodajWartMin())
                domyslna = parametr->PodajWartMin();
            else if (domyslna > parametr->PodajWartMax())
                domyslna = parametr->PodajWartMax();
        } else {
            parametr->PodajWartosci(wartosci);
            if (wartosci.GetCount() > 0 && !wartosci.Contains(domyslna))
                domyslna = wartosci.GetValues(0);
        }
        const TZapisanyParametr wiersz{pozycja++, QVariant(domyslna)};
        zapisane[parId] = wiersz;
        const QVariantMap wartosciWiersza{{u"KatId"_s, katId},
                                          {u"ParId"_s, parId},
                                          {u"Kolejnosc"_s, wiersz.Kolejnosc},
                                          {u"WartDom"_s, wiersz.WartDom}};
        const auto byl = ZapisaneParametry.find(parId);
        if (byl == ZapisaneParametry.end()) {
            // Another program may have linked the same parameter meanwhile: the card's row is the one kept.
            baza.ExecSQL(u"delete from KatParam where KatId = :KatId and ParId = :ParId"_s,
                         {{u"KatId"_s, katId}, {u"ParId"_s, parId}});
            baza.ExecSQL(u"insert into KatParam (KatId, ParId, Kolejnosc, WartDom) "
                         "values (:KatId, :ParId, :Kolejnosc, :WartDom)"_s,
                         wartosciWiersza);
        } else if (!(byl->second == wiersz)) {
            baza.ExecSQL(u"update KatParam set Kolejnosc = :Kolejnosc, WartDom = :WartDom "
                         "where KatId = :KatId and ParId = :ParId"_s,
                         wartosciWiersza);
        }
    }
    // Goes through the snapshot and not the table, so a link added by someone else after the load
    // survives this save.
    for (const auto& [parId, wiersz] : ZapisaneParametry)
        if (!zapisane.contains(parId))
            baza.ExecSQL(u"delete from KatParam where KatId = :KatId and ParId = :ParId"_s,
                         {{u"KatId"_s, katId}, {u"ParId"_s, parId}});
    // The new state is only parked here, because the save can still fail after this point;
    // PoZapisie makes it the snapshot.
    ParametryWZapisie = std::move(zapisane);
}

void TDmQORKategoria::PoZapisie(int)
{
    // Empty when the parameter list was never requested, as Zapisano then skips ZapiszParametry
    // and the old snapshot still holds.
    if (ParametryWZapisie)
        ZapisaneParametry = std::move(*ParametryWZapisie);
    ParametryWZapisie.reset();
}

// Dropping the parked state leaves the snapshot at the last saved links, so a repeated save works
// out its differences from those again.
void TDmQORKategoria::PoNieudanymZapisie()
{
    ParametryWZapisie.reset();
}

TDmQORElement::TPrzywrocenie TDmQORKategoria::ZapamietajStanZapisany()
{
    // The snapshot is copied by value, so later saves don't change what will be restored. The
    // function also holds this object's pointer and must not be called after the object is gone.
    return [base = TDmQORElement::ZapamietajStanZapisany(), this, przed = ZapisaneParametry] {
        base();
        ZapisaneParametry = przed;
    };
}

// The category's resource rows are replaced as a whole, and both rows are written even when there
// is nothing to tell: an empty format is stored as such, and no size parameter is stored as "-1",
// which PoOtwarciu reads back as none.
void TDmQORKategoria::ZapiszZasoby(int katId)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    baza.ExecSQL(u"delete from Zasob where Tabela = :Tabela and Id = :Id"_s,
                 {{u"Tabela"_s, ZasobKategorii}, {u"Id"_s, katId}});
    const QString wstaw =
        u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (:Tabela, :Id, :Typ, :Sciezka)"_s;
    baza.ExecSQL(wstaw, {{u"Tabela"_s, ZasobKategorii},
                         {u"Id"_s, katId},
                         {u"Typ"_s, u"Format"_s},
                         {u"Sciezka"_s, FormatKodu}});
    baza.ExecSQL(wstaw, {{u"Tabela"_s, ZasobKategorii},
                         {u"Id"_s, katId},
                         {u"Typ"_s, u"ParRozmiar"_s},
                         {u"Sciezka"_s, QString::number(PodajParametrRozmiaru())}});
}

// The found id goes out through katId, the lowest one if several categories share the name; it is
// negative when the result is false.
bool TDmQORKategoria::ZnajdzKategorieONazwie(int& katId, const QString& nazwa, int pomijaneId)
{
    katId = ZnajdzIdPoNazwie(
        *PodajBazeDanych(),
        u"select KatId from Kategoria where Nazwa = :Nazwa and KatId <> :Id order by KatId limit 1"_s, nazwa,
        pomijaneId);
    return katId >= 0;
}

void TDmQORKategoria::PrzygotujZapytanie(int id)
{
    Query->SetSQL(DmQORKategoria_detail::TekstWiersza);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

// PodajListeParametrow reuses a list that exists, so without this the next category opened in the
// same object would show the parameters of the previous one.
void TDmQORKategoria::PrzedZamknieciem()
{
    ListaParametrow.reset();
}

void TDmQORKategoria::PoOtwarciu(bool nowy, int id)
{
    // Reset before anything is read, because the resource rows may be absent and
    // UstawParametrRozmiaru keeps the old value when the stored id is not on the list. Without it
    // the previous category's settings would carry over.
    ParametrRozmiaru = -1;
    FormatKodu.clear();
    if (nowy) {
        UstawNazwe(QString());
        return;
    }
    const QString& zasoby = DmQORKategoria_detail::TekstZasobow;
    // A write naming other ids (an assortment added beside it, its link to its parent) keeps a batch's
    // answer for this category; whatever names its id, of any resource table, drops it.
    PodajBazeDanych()->GetPolaczenie().UstawKluczOdczytu(zasoby, u"Id"_s, u"Id"_s, {u"Zasob"_s});
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(zasoby);
    q.ParamByName(u"Tabela"_s).SetAsInteger(ZasobKategorii);
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.Open();
    for (q.First(); !q.GetEof(); q.Next()) {
        const QString typ = q.FieldByName(u"Typ"_s).GetAsString().trimmed();
        const QString sciezka = q.FieldByName(u"Sciezka"_s).GetAsString();
        // Types are compared trimmed and regardless of case, and rows of other types are ignored.
        // If a type occurs twice, a later Format row replaces the earlier one.
        if (typ.compare(u"Format"_s, Qt::CaseInsensitive) == 0) {
            FormatKodu = sciezka.trimmed();
        } else if (typ.compare(u"ParRozmiar"_s, Qt::CaseInsensitive) == 0) {
            bool ok = false;
            const int parId = sciezka.trimmed().toInt(&ok);
            // Text that isn't a whole number counts as no size parameter. A stored "12" is taken
            // only if parameter 12 is on the category's list, so this call may load that list
            // during opening.
            UstawParametrRozmiaru(ok ? parId : -1);
        }
    }
}

// Common end of Dodaj and Aktualizuj, called once the category has an id, which the link and
// resource rows need. Links are touched only if the list was requested; a category merely renamed
// keeps its KatParam rows as they are.
void TDmQORKategoria::Zapisano(int kodZmiany, int katId)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    if (ListaParametrow)
        ZapiszParametry(katId);
    ZapiszZasoby(katId);
    baza.RejestrujZmiane(kodZmiany, PodajNazwe().trimmed(), TabelaZmian, katId, -1, QString());
    ZapiszCzasZmianyKategoriiIParametrow(baza);
}

int TDmQORKategoria::Dodaj()
{
    const QString nazwa = PodajNazwe().trimmed();
    if (nazwa.isEmpty())
        throw EQORWDError(2877);
    int inna = -1;
    // Nothing has been written yet when 2877 or 2878 is thrown. The second carries the id of the
    // category already using the name.
    if (ZnajdzKategorieONazwie(inna, nazwa, -1))
        throw EQORWDError(2878, nullptr, QString::number(inna));
    TQORBazaDanych& baza = *PodajBazeDanych();
    int id = -1;
    {
        // Held until the new id is read, so that an insert by another thread on this connection
        // can't put its own id in between; the links and resources written next depend on this id.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(u"insert into Kategoria (Nazwa) values (:Nazwa)"_s, {{u"Nazwa"_s, nazwa}});
        id = baza.PobierzAutoId();
    }
    Zapisano(181, id);
    return id;
}

void TDmQORKategoria::Aktualizuj(int id)
{
    const QString nazwa = PodajNazwe().trimmed();
    if (nazwa.isEmpty())
        throw EQORWDError(2877);
    int inna = -1;
    // The category's own id is excluded, so saving it under an unchanged name is not refused.
    if (ZnajdzKategorieONazwie(inna, nazwa, id))
        throw EQORWDError(2878, nullptr, QString::number(inna));
    PodajBazeDanych()->ExecSQL(u"update Kategoria set Nazwa = :Nazwa where KatId = :Id"_s,
                               {{u"Nazwa"_s, nazwa}, {u"Id"_s, id}});
    Zapisano(183, id);
}

// Gives one goods item of the category, enough to refuse a deletion and name a culprit in the
// message. With none, towId is -1 and the name is empty.
bool TDmQORKategoria::ZnajdzTowarKategorii(TQORBazaDanych& baza, int katId, int& towId, QString& nazwa)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select TowId, Nazwa from Towar where KatId = :Id order by KatId limit 1"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(katId);
    q.Open();
    if (q.IsEmpty()) {
        towId = -1;
        nazwa.clear();
        return false;
    }
    towId = q.FieldByName(u"TowId"_s).GetAsInteger();
    nazwa = q.FieldByName(u"Nazwa"_s).GetAsString().trimmed();
    return true;
}

// Refused with 2879 while goods belong to the category, with a text such as "[12] name"
// identifying one of them. The links, the category, its resources and the change record go in one
// transaction committed at the end, so a failure part way leaves no category stripped of its
// links.
void TDmQORKategoria::UsunKategorie(TQORBazaDanych& baza, int katId)
{
    TQORTransakcja transakcja(baza);
    int towId = -1;
    QString nazwa;
    if (ZnajdzTowarKategorii(baza, katId, towId, nazwa))
        throw EQORWDError(2879, nullptr, u'[' + QString::number(towId) + u"] "_s + nazwa);
    const QVariantMap id{{u"Id"_s, katId}};
    baza.ExecSQL(u"delete from KatParam where KatId = :Id"_s, id);
    baza.ExecSQL(u"delete from Kategoria where KatId = :Id"_s, id);
    baza.ExecSQL(u"delete from Zasob where Tabela = :Tabela and Id = :Id"_s,
                 {{u"Tabela"_s, ZasobKategorii}, {u"Id"_s, katId}});
    baza.RejestrujZmiane(182, QString(), TabelaZmian, katId, -1, QString());
    ZapiszCzasZmianyKategoriiIParametrow(baza);
    transakcja.Zatwierdz();
}

void TDmQORKategoria::UzgodnijWartosciParametrowTowarow(TDmQORWDWykazy* wykazy)
{
    UzgodnijWartosciParametrowTowarow(*wykazy->Baza);
}

// Makes the goods' parameter values match the links of their categories. Values a goods item
// already has for a linked parameter are kept, so running it again with nothing changed deletes
// and inserts no values.
void TDmQORKategoria::UzgodnijWartosciParametrowTowarow(TQORBazaDanych& baza)
{
    QList<int> parametry;
    {
        // The ids are collected and the query closed by the end of this block before the first
        // transaction starts, so no open read runs alongside the changes.
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select ParId from Parametr order by ParId"_s);
        q.Open();
        for (q.First(); !q.GetEof(); q.Next())
            parametry.append(q.FieldByName(u"ParId"_s).GetAsInteger());
    }
    // Each parameter in a transaction of its own: the parameters before a failure stay aligned, and the
    // category saved before this runs stands.
    for (const int parId : parametry) {
        TQORTransakcja transakcja(baza);
        const QVariantMap parametr{{u"ParId"_s, parId}};
        // Removes the values whose goods no longer have the parameter through their category. If a
        // category lost parameter 5, its goods lose their values for 5 here; values of goods that
        // no longer exist go as well.
        baza.ExecSQL(u"delete from TowWartosc\r\n"
                     "where ParId = :ParId\r\n"
                     "and   not exists (select 1 from Towar T, KatParam KP\r\n"
                     "                  where T.TowId = TowWartosc.TowId\r\n"
                     "                  and   KP.KatId = T.KatId\r\n"
                     "                  and   KP.ParId = :ParId)"_s,
                     parametr);
        // Goods whose category has the parameter but which have no value for it receive the
        // category's default. A value already set is not overwritten, even when it differs from
        // the default.
        baza.ExecSQL(
            u"insert into TowWartosc (TowId, ParId, Wartosc)\r\n"
            "select T.TowId, KP.ParId, KP.WartDom\r\n"
            "from Towar T, KatParam KP\r\n"
            "where KP.KatId = T.KatId\r\n"
            "and   KP.ParId = :ParId\r\n"
            "and   not exists (select 1 from TowWartosc TW where TW.TowId = T.TowId and TW.ParId = :ParId)"_s,
            parametr);
        transakcja.Zatwierdz();
    }
    if (!parametry.isEmpty())
        ZapiszCzasZmianyKategoriiIParametrow(baza);
}

// Removes from the set each parameter not linked to every given category and gives the number
// removed. For parameters 1, 2, 3 and categories holding 2, 3 and 3, 4, the first removes 1, the
// second removes 2, so 3 remains and the result is 2. With no categories the set is left
// untouched.
int TDmQORKategoria::OgraniczDoWspolnychParametrow(TQORBazaDanych& baza, TMacSetOfIntegers& parametry,
                                                   const TMacSetOfIntegers& kategorie)
{
    if (parametry.GetCount() == 0 || kategorie.GetCount() == 0)
        return 0;
    const int przed = parametry.GetCount();
    TKMQuery q;
    baza.PowiazQuery(q);
    for (int i = 0; i < kategorie.GetCount() && parametry.GetCount() > 0; ++i) {
        q.Close();
        q.SetSQL(u"select ParId from KatParam where KatId = :KatId"_s);
        q.ParamByName(u"KatId"_s).SetAsInteger(kategorie.GetValues(i));
        q.Open();
        TMacSetOfIntegers kategorii;
        for (q.First(); !q.GetEof(); q.Next())
            kategorii.Add(q.FieldByName(u"ParId"_s).GetAsInteger());
        // Goes from the end because removing an element shortens the set; the positions still to
        // be visited keep their values.
        for (int p = parametry.GetCount() - 1; p >= 0; --p)
            if (!kategorii.Contains(parametry.GetValues(p)))
                parametry.Remove(parametry.GetValues(p));
    }
    return przed - parametry.GetCount();
}
