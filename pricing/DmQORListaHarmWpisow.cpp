/*
 * Builds and shows the list of schedule entries: it turns the list's settings into SQL, narrows
 * the opened rows by shop and supplies column texts. UtworzZapytanie writes the query and empties
 * the shop cache, after which PoOtwarciu drops the rows that fail the shop filter and hands over
 * to the inherited method. SklepyWpisu fills that cache on first use, and the filter, the shop
 * column and PodajSklepyWpisu all read from it. Deleting and restoring go through TDmQORHarmWpis,
 * which holds the rules for them.
 */
#include "pricing/DmQORListaHarmWpisow.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORPrzerwanie.h"
#include "lists/SlownikHarmWpisow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"
#include "pricing/DmQORHarmWpis.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace
{
const QString SekcjaListy = u"QorWyDok_DQorLiHW"_s;

// A sort name is pasted into the order by clause as text, so only the column names listed here get
// through.
const char* const PolaSortowania[] = {"HarmId",  "HarmTyp", "Nazwa",  "Uwzgledniony",
                                      "Aktywny", "WaznyOd", "WaznyDo"};

// The known form of a sort field, empty for an unknown one.
QString PoleSortowaniaListy(const QString& nazwa)
{
    for (const char* pole : PolaSortowania)
        if (nazwa.trimmed().compare(QLatin1String(pole), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(pole);
    return QString();
}
} // namespace

TDmQORListaHarmWpisow::TDmQORListaHarmWpisow(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORListaElementow(owner, wykazy, false)
{
    TMFields& pola = Query->GetFields();
    for (const char* pole : {"HarmId", "HarmTyp"})
        pola.Add(QString::fromLatin1(pole), ftInteger);
    pola.Add(u"Nazwa"_s, ftString);
    pola.Add(u"Aktywny"_s, ftInteger);
    pola.Add(u"Uwzgledniony"_s, ftInteger);
    pola.Add(u"Opcje"_s, ftString);
    pola.Add(u"CentrHarmId"_s, ftInteger);
    pola.Add(u"WaznyOd"_s, ftDateTime);
    pola.Add(u"WaznyDo"_s, ftDateTime);
    // The select does not return this column; its text comes from QueryFieldsSklepyGetText.
    pola.Add(u"Sklepy"_s, ftString);
    pola.Add(u"CyklHarmId"_s, ftInteger);
    pola.Add(u"CyklHarmNazwa"_s, ftString);
    auto obsluga = [this](void (TDmQORListaHarmWpisow::*metoda)(TMField&, QString&, bool)) {
        return [this, metoda](TMField& pole, QString& tekst, bool wyswietlanie) {
            (this->*metoda)(pole, tekst, wyswietlanie);
        };
    };
    Query->FieldByName(u"HarmTyp"_s).SetOnGetText(obsluga(&TDmQORListaHarmWpisow::QueryFieldsHarmTypGetText));
    Query->FieldByName(u"Uwzgledniony"_s)
        .SetOnGetText(obsluga(&TDmQORListaHarmWpisow::QueryFieldsUwzglednionyGetText));
    Query->FieldByName(u"WaznyOd"_s)
        .SetOnGetText(obsluga(&TDmQORListaHarmWpisow::QueryFieldsDataCzasGetText));
    Query->FieldByName(u"WaznyDo"_s)
        .SetOnGetText(obsluga(&TDmQORListaHarmWpisow::QueryFieldsDataCzasGetText));
    Query->FieldByName(u"Sklepy"_s).SetOnGetText(obsluga(&TDmQORListaHarmWpisow::QueryFieldsSklepyGetText));
    if (wykazy != nullptr)
        CentralaSieci = wykazy->CzyCentrala(false);
}

TDmQORListaHarmWpisow::~TDmQORListaHarmWpisow() = default;

void TDmQORListaHarmWpisow::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                              TQORPolaFiltrowane& liczbowe)
{
    rodzajFiltru = 0;
    tekstowe.Dodaj(u"Nazwa"_s,
                   TMLgTools::GetString(SekcjaListy, u"zDosAPolaTekDodajDostrue_00001"_s, u"Nazwa"_s), true);
    liczbowe.Dodaj(u"HarmId"_s,
                   TMLgTools::GetString(SekcjaListy, u"zDosAPolaLicDodajDostrue_00001"_s, u"Id wpisu"_s),
                   true);
}

bool TDmQORListaHarmWpisow::CzyPoleSortowania(const QString& nazwa)
{
    return !PoleSortowaniaListy(nazwa).isEmpty();
}

// The order of the steps is fixed: each branch opens the where clause with HarmTyp, so later
// conditions can start with "and"; then comes the sort, and the parameters are set once the text
// that names them is in the query.
void TDmQORListaHarmWpisow::UtworzZapytanie()
{
    // Reopening the list has to read the shops afresh. The flag goes with the map: a cleared map
    // with the flag still set would make every entry look as if it had no shops.
    FSklepy.clear();
    FSklepyWczytane = false;
    auto lista = [](std::initializer_list<int> liczby) {
        QStringList t;
        for (int n : liczby)
            t << QString::number(n);
        return t.join(u", "_s);
    };
    QString sql = u"select HarmId,\r\n"_s;
    // Lists of kind 2 get no pattern columns. In the others, limit 1 holds each subquery to a
    // single value.
    if (RodzajCen != 2)
        sql += u" (select PoprzHarmId from HarmHarm\r\n"
               "  where HarmId = HarmWpis.HarmId and Znaczenie = 0 limit 1) as CyklHarmId,\r\n"
               " (select CHW.Nazwa from HarmHarm HH, HarmWpis CHW\r\n"
               "  where HH.HarmId = HarmWpis.HarmId and HH.Znaczenie = 0 and CHW.HarmId = HH.PoprzHarmId "
               "limit 1)"
               " as CyklHarmNazwa,\r\n"_s;
    sql +=
        u" HarmTyp, Nazwa, Aktywny, Uwzgledniony, Opcje, CentrHarmId, WaznyOd, WaznyDo\r\nfrom HarmWpis\r\n"_s;
    if (RodzajCen == 2) {
        sql += u"where HarmTyp in (%1)\r\n"_s.arg(lista({4, 5}));
        if (FiltrStanu == 4)
            sql += u"and   Aktywny = 0\r\n"_s;
        else if (FiltrStanu != 5)
            sql += u"and   Aktywny <> 0\r\n"_s;
    } else if (FiltrStanu == 6) {
        sql += u"where HarmTyp in (%1)\r\n"
               "and   ((Aktywny <> 0) or (Uwzgledniony = 1))\r\n"
               "and   Uwzgledniony in (0, 1)\r\n"_s.arg(lista({0, 1, 2, 3}));
    } else {
        sql += u"where HarmTyp in (%1)\r\n"_s.arg(RodzajCen == 0 ? lista({2, 3}) : lista({0, 1}));
        // State 0 joins active entries with Uwzgledniony 0 and all entries with Uwzgledniony 1,
        // deleted ones included. A deleted entry with Uwzgledniony 1 thus appears under 0, 2 and
        // 4, but not under 1 or 3. Values without a case add no condition.
        switch (FiltrStanu) {
        case 0:
            sql += u"and   ((Uwzgledniony = 0 and Aktywny <> 0) or\r\n       (Uwzgledniony = 1))\r\n"_s;
            break;
        case 1:
            sql += u"and   Uwzgledniony = 0 and Aktywny <> 0\r\n"_s;
            break;
        case 2:
            sql += u"and   Uwzgledniony = 1\r\n"_s;
            break;
        case 3:
            sql += u"and   Uwzgledniony = 2 and Aktywny <> 0\r\n"_s;
            break;
        case 4:
            sql += u"and   Aktywny = 0\r\n"_s;
            break;
        default:
            break;
        }
    }
    // A date value below 0.1 counts as not set, so a bound of 0 does not limit the list. The same
    // two flags later decide which date parameters are filled, keeping text and parameters in
    // step.
    const bool odDaty = RodzajCen != 2 && FiltrDat && DataOd.Value() >= 0.1;
    const bool doDaty = RodzajCen != 2 && FiltrDat && DataDo.Value() >= 0.1;
    if (odDaty)
        sql += u"and   WaznyOd >= :DataOd\r\n"_s;
    // A one-off change stores its end equal to its start, so the upper bound limits promotions only.
    if (doDaty)
        sql += u"and   WaznyDo <= Case when (HarmTyp in (2, 0)) then WaznyOd\r\nelse :DataDo end\r\n"_s;
    if (FiltrTowaru >= 0)
        sql += u"and   HarmId in (select HarmId from HarmCeny where TowId = :Towar)\r\n"_s;
    if (FiltrTypu == 0)
        sql += u"and   HarmTyp in (0, 2, 4)\r\n"_s;
    else if (FiltrTypu == 1)
        sql += u"and   HarmTyp in (1, 3, 5)\r\n"_s;
    // Opcje is searched for the letter in either case: 1 wants it present, 0 absent, and other
    // values add no condition. A null Opcje fits neither, since like and not like both give an
    // unknown result for it.
    if (FiltrBlokad == 1)
        sql += u"and   (Opcje like '%b%' or Opcje like '%B%')\r\n"_s;
    else if (FiltrBlokad == 0)
        sql += u"and   (Opcje not like '%b%' and Opcje not like '%B%')\r\n"_s;
    if (FiltrNarzucony == 1)
        sql += u"and   (Opcje like '%n%' or Opcje like '%N%')\r\n"_s;
    else if (FiltrNarzucony == 0)
        sql += u"and   (Opcje not like '%n%' and Opcje not like '%N%')\r\n"_s;
    if (MinHarmId >= 0)
        sql += u"and   HarmId >= :MinHarmId\r\n"_s;
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, false, *PolaTekstowe, *PolaLiczbowe);
    // An unknown or empty sort name falls back to HarmId. Sorting by Nazwa downwards gives "order
    // by Nazwa desc, HarmId asc", where the id settles the order of equal names.
    const QString pole = PoleSortowaniaListy(PoleSortowania);
    const QString sortowanie = pole.isEmpty() || pole == u"HarmId"_s ? u"HarmId"_s : pole;
    if (!sql.endsWith(u"\r\n"_s))
        sql += u"\r\n"_s;
    sql += u"order by "_s + sortowanie + (Rosnaco ? u" asc"_s : u" desc"_s);
    if (sortowanie != u"HarmId"_s)
        sql += u", HarmId asc"_s;
    Query->SetSQL(sql);
    if (odDaty)
        Query->ParamByName(u"DataOd"_s).SetAsDateTime(DataOd);
    if (doDaty)
        Query->ParamByName(u"DataDo"_s).SetAsDateTime(DataDo);
    if (FiltrTowaru >= 0)
        Query->ParamByName(u"Towar"_s).SetAsInteger(FiltrTowaru);
    if (MinHarmId >= 0)
        Query->ParamByName(u"MinHarmId"_s).SetAsInteger(MinHarmId);
}

QString TDmQORListaHarmWpisow::PodajOpis()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString().trimmed();
}

// Copies the record into the current row of the query. The cast is not checked at run time, so
// element has to be a TDmQORHarmWpis, the type UtworzElement creates.
void TDmQORListaHarmWpisow::PrzepiszElement(TDmQORElement& element)
{
    auto& wpis = static_cast<TDmQORHarmWpis&>(element);
    Query->FieldByName(u"HarmTyp"_s).SetAsInteger(wpis.PodajTyp());
    Query->FieldByName(u"Nazwa"_s).SetAsString(wpis.PodajNazwe());
    Query->FieldByName(u"Aktywny"_s).SetAsInteger(wpis.CzyAktywny() ? 1 : 0);
    Query->FieldByName(u"Uwzgledniony"_s).SetAsInteger(wpis.PodajStan());
    Query->FieldByName(u"Opcje"_s)
        .SetAsString(TDmQORHarmWpis::ZakodujOpcje(wpis.CzyDlaSklepow(), wpis.CzyBlokadyCen()));
    TMField& centr = Query->FieldByName(u"CentrHarmId"_s);
    if (wpis.PodajCentrHarmId() < 0)
        centr.SetNull();
    else
        centr.SetAsInteger(wpis.PodajCentrHarmId());
    Query->FieldByName(u"WaznyOd"_s).SetAsDateTime(wpis.PodajWaznyOd());
    Query->FieldByName(u"WaznyDo"_s).SetAsDateTime(wpis.PodajWaznyDo());
    // The shop column shows the stored shops: a save writes the record's set only where the entry is for
    // chosen shops, so the record's own set may hold shops that were never stored.
    const int harmId = wpis.PodajId();
    // Only this entry's set is read again; the rest of the cache stays. An id not yet in the cache
    // first gets a new set to read into.
    if (harmId >= 0)
        TDmQORHarmWpis::WczytajSklepy(Wykazy, harmId, FSklepy.try_emplace(harmId, 4).first->second, false);
}

// Reads the stored shops of all entries in one query at first use, so that filtering or showing
// rows does not cost a query each. Null means the cache holds nothing for the entry. The pointer
// leads into FSklepy and must not be kept past UtworzZapytanie, which clears it.
const TMacSetOfIntegers* TDmQORListaHarmWpisow::SklepyWpisu(int harmId)
{
    if (!FSklepyWczytane) {
        FSklepyWczytane = true;
        TKMQuery q;
        PodajBazeDanych()->PowiazQuery(q);
        q.SetSQL(u"select Id, Sciezka from Zasob\r\nwhere Tabela = 1021\r\nand   Typ like 'Sklepy%'\r\n"
                 "order by Tabela, Id, Typ"_s);
        q.Open();
        FSklepy.reserve(q.GetCount());
        const TMField& id = q.FieldByName(u"Id"_s);
        const TMField& sciezka = q.FieldByName(u"Sciezka"_s);
        // Rows of one entry add to the same set. The text sort puts Sklepy10 before Sklepy2, which
        // does not matter because each row holds whole numbers.
        for (; !q.GetEof(); q.Next())
            DodajSklepyZListy(sciezka.GetAsString(), FSklepy.try_emplace(id.GetAsInteger(), 4).first->second);
    }
    const auto it = FSklepy.find(harmId);
    return it == FSklepy.end() ? nullptr : &it->second;
}

bool TDmQORListaHarmWpisow::CzySklep() const
{
    int numer = 0;
    return Wykazy != nullptr && Wykazy->PodajNumerSklepu(numer, false);
}

// The shop filter works on the opened rows and not in SQL, since shops are stored as lists packed
// into text. It runs before the inherited method, which then finds only the rows that stay.
void TDmQORListaHarmWpisow::PoOtwarciu(bool pelne)
{
    if (FiltrSklepow != nullptr && !FiltrSklepow->GetIsEmpty() &&
        (FiltrNarzucony == 1 || CzyFiltrSklepowNaModemach())) {
        const TMField& id = Query->FieldByName(u"HarmId"_s);
        // The rows that stay are swapped forward in their order and the rest cut from the end, each removal
        // the data set's last row: deleting from the middle would shift every later row each time.
        int zostaje = 0;
        const int ile = Query->GetCount();
        for (int i = 0; i < ile; ++i) {
            Query->SetPosition(i);
            const TMacSetOfIntegers* sklepy = id.GetIsNull() ? nullptr : SklepyWpisu(id.GetAsInteger());
            bool pasuje = false;
            // One shop in common is enough, and an entry without stored shops is dropped.
            if (sklepy != nullptr)
                for (const int s : sklepy->Values())
                    if (FiltrSklepow->Contains(s)) {
                        pasuje = true;
                        break;
                    }
            if (!pasuje)
                continue;
            // With rows A, B, C, D of which B and D match, the swaps give B, A, C, D and then B,
            // D, C, A, and the last two are cut. As zostaje never passes i, rows still to be
            // checked are not moved.
            if (i != zostaje)
                Query->Exchange(zostaje, i);
            ++zostaje;
        }
        while (Query->GetCount() > zostaje) {
            Query->SetPosition(Query->GetCount() - 1);
            UsunWiersz();
        }
        if (!Query->IsEmpty())
            Query->First();
    }
    TDmQORListaElementow::PoOtwarciu(pelne);
}

// Given an entry as the model, copies it and leaves its type alone. Otherwise the new record gets
// a type that this list's query selects, 5 for kind 2 and 2 for kind 0; any other kind keeps the
// type the record starts with.
TDmQORWDBase::TModul<TDmQORElement> TDmQORListaHarmWpisow::UtworzElement(TDmQORElement* wzor)
{
    auto wpis = Utworz<TDmQORHarmWpis>(nullptr, Wykazy);
    if (auto* zrodlo = dynamic_cast<TDmQORHarmWpis*>(wzor)) {
        wpis->KopiujZ(zrodlo);
        return wpis;
    }
    if (RodzajCen == 2)
        wpis->UstawTyp(5);
    else if (RodzajCen == 0)
        wpis->UstawTyp(2);
    return wpis;
}

// Asks first when a promotion has Uwzgledniony 1, because UsunWpis may cut its end. The question
// comes before UsunWpis opens its transaction, so that transaction does not wait for the user, and
// a refusal throws before anything is changed.
void TDmQORListaHarmWpisow::UsunElement(int id)
{
    {
        auto wpis = Utworz<TDmQORHarmWpis>(nullptr, Wykazy);
        wpis->Wczytaj(id);
        if (TDmQORHarmWpis::CzyTypPromocji(wpis->PodajTyp()) && wpis->PodajStan() == 1 &&
            TxTools::MsgBox(TMLgTools::GetString(SekcjaListy, u"TDmQORLiUsunElemstr_00001"_s,
                                                 u"Promocja jeszcze trwa. Przy usuwaniu jej czas zakończenia "
                                                 "zostanie skrócony. Czy kontynuować operację?"_s),
                            TMLgTools::GetString(SekcjaListy, u"YesTxToolsMsgBoxstrc_str_00001"_s,
                                                 u"Harmonogram Zmian Cen"_s),
                            308) != TxTools::idYes)
            throw EQORPrzerwanie();
    }
    TDmQORHarmWpis::UsunWpis(*PodajBazeDanych(), id, CzySklep());
}

void TDmQORListaHarmWpisow::PrzywrocElement(int id)
{
    TDmQORHarmWpis::PrzywrocWpis(*PodajBazeDanych(), id, CzySklep());
}

bool TDmQORListaHarmWpisow::CzyFiltrSklepowNarzuconych() const
{
    return FiltrSklepow != nullptr && CentralaSieci && FiltrNarzucony == 1;
}

// Wykazy is tested for null before its field is read. When this holds, PoOtwarciu applies a
// non-empty shop filter even if FiltrNarzucony is not 1.
bool TDmQORListaHarmWpisow::CzyFiltrSklepowNaModemach() const
{
    return FiltrSklepow != nullptr && Wykazy != nullptr && Wykazy->CentralaNaModemach &&
           PodajBazeDanych()->NumerProgramu() == 3;
}

// The set is emptied first, so a false answer comes with an empty set and not with the shops of an
// earlier row. True means at least one shop was copied from the cache.
bool TDmQORListaHarmWpisow::PodajSklepyWpisu(TMacSetOfIntegers& sklepy)
{
    sklepy.Clear();
    if (!CentralaSieci && !(Wykazy != nullptr && Wykazy->CentralaNaModemach))
        return false;
    if (Query->IsEmpty() || Query->FieldByName(u"HarmId"_s).GetIsNull())
        return false;
    if (const TMacSetOfIntegers* s = SklepyWpisu(Query->FieldByName(u"HarmId"_s).GetAsInteger()))
        sklepy.CopySet(*s);
    return !sklepy.GetIsEmpty();
}

void TDmQORListaHarmWpisow::QueryFieldsHarmTypGetText(TMField& pole, QString& tekst, bool)
{
    tekst.clear();
    if (!pole.GetIsNull())
        tekst = TDmQORHarmWpis::PodajTekstTypu(pole.GetAsInteger());
}

// In a shop, an entry with a CentrHarmId gets a mark before its state text. The mark depends on
// the current row and not on the field passed in, so it shows even when the state is null.
void TDmQORListaHarmWpisow::QueryFieldsUwzglednionyGetText(TMField& pole, QString& tekst, bool)
{
    tekst.clear();
    if (CzySklep() && !Query->FieldByName(u"CentrHarmId"_s).GetIsNull())
        tekst = TMLgTools::GetString(SekcjaListy, u"Text"_s, u"[C] "_s);
    if (!pole.GetIsNull())
        tekst += TDmQORHarmWpis::PodajTekstStanu(pole.GetAsInteger());
}

void TDmQORListaHarmWpisow::QueryFieldsDataCzasGetText(TMField& pole, QString& tekst, bool)
{
    tekst.clear();
    if (!pole.GetIsNull())
        tekst = TDmQORHarmWpis::PodajTekstDaty(pole.GetAsDateTime(), RodzajCen != 2);
}

// Shows the number of stored shops, such as "Wybranych: 3", with 0 for an entry that has none. The
// label is looked up once and kept, since this runs again for each row shown.
void TDmQORListaHarmWpisow::QueryFieldsSklepyGetText(TMField&, QString& tekst, bool)
{
    tekst.clear();
    if (!CentralaSieci && !(Wykazy != nullptr && Wykazy->CentralaNaModemach))
        return;
    const TMField& id = Query->FieldByName(u"HarmId"_s);
    const TMacSetOfIntegers* sklepy = id.GetIsNull() ? nullptr : SklepyWpisu(id.GetAsInteger());
    if (FTekstWybranych.isEmpty())
        FTekstWybranych =
            TMLgTools::GetString(SekcjaListy, u"TDmQORLiQueryFieText_00001"_s, u"Wybranych: "_s);
    tekst = FTekstWybranych + QString::number(sklepy == nullptr ? 0 : sklepy->GetCount());
}
