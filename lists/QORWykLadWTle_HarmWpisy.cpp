/*
 * Supplies the list of price schedule entries: it builds the index query, loads the details of a
 * page of rows, formats cells and carries out the row actions. Tryb steers much of it: 2 shows the
 * cyclic patterns (HarmTyp 4 and 5), other values show the remaining entries, and 1 can begin at a
 * first new id. Filtering a page by shop takes three steps: PrzejmijFiltry prepares a query,
 * UzupelnijStrone drops rows with it and ZakonczUzupelnianie releases it. Creating, editing,
 * deleting and restoring entries go through the callbacks of TUslugiHarmWpisow.
 */
#include "lists/QORWykLadWTle_HarmWpisy.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "lists/QORWykLadWTle_DaneHarmWpisu.h"
#include "lists/QORWykLadWTle_FiltrKontekstowy.h"
#include "lists/QORWykLadWTle_Filtr_HZCBlokadyCen.h"
#include "lists/QORWykLadWTle_Filtr_HZCNarzucane.h"
#include "lists/QORWykLadWTle_Filtr_HZCPoziomCen.h"
#include "lists/QORWykLadWTle_Filtr_HZCSklepy.h"
#include "lists/QORWykLadWTle_Filtr_HZCStatus.h"
#include "lists/QORWykLadWTle_Filtr_HZCTowar.h"
#include "lists/QORWykLadWTle_Filtr_HZCTypWpisu.h"
#include "lists/QORWykLadWTle_Filtr_HZCWaznyOdDo.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "lists/QORWykLadWTle_StronaIndeksu.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "lists/SlownikHarmWpisow.h"
#include "lists/UslugiHarmWpisow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QDateTime>
#include <QStringList>
#include <vector>

namespace
{
// The name of the entry's cyclic pattern, for sorting by it and for its column.
const QString NazwaWzorca = QStringLiteral(" (select top 1 HWC.Nazwa from HarmHarm HH, HarmWpis HWC\r\n"
                                           "  where HWC.HarmId = HH.PoprzHarmId\r\n"
                                           "  and HH.HarmId = HW.HarmId and HH.Znaczenie = 0)");

// Maps both a column left out of the query and a database null to -1, the "none" value of the
// optional ids in the row data.
int LiczbaLubBrak(const TMField* f)
{
    return f == nullptr || f->GetIsNull() ? -1 : f->GetAsInteger();
}

// Gives null when no factory is registered or there is no wykazy, so each caller has to check the
// result before using the record.
std::unique_ptr<TRekordHarmWpisu> NowyRekord(TDmQORWDWykazy* wykazy)
{
    const auto& utworz = TUslugiHarmWpisow::Biezace().UtworzWpis;
    if (!utworz || wykazy == nullptr)
        return nullptr;
    return utworz(*wykazy);
}
} // namespace

// The first new id counts only in Tryb 1; in any other mode it becomes -1, which keeps the HarmId
// limit out of the index query.
TQORWykLadWTle_HarmWpisy::TQORWykLadWTle_HarmWpisy(TDmQORWDWykazy* wykazy, int tryb, int pierwszyNowyId)
    : TQORWykLadWTle_Abstrakcyjny(wykazy), Tryb(tryb), PierwszyNowyId(tryb == 1 ? pierwszyNowyId : -1)
{
    // Without wykazy the shop and head office flags keep their initial values.
    if (wykazy != nullptr) {
        int numer = 0;
        CzySklep = wykazy->PodajNumerSklepu(numer, false);
        CzyCentrala = wykazy->CzyCentrala(false);
        CzyCentralaNaModemach = wykazy->CentralaNaModemach;
        CzySerwisCennikow = wykazy->CzySerwisCennikow();
    }
}

TQORWykLadWTle_HarmWpisy::~TQORWykLadWTle_HarmWpisy() = default;

bool TQORWykLadWTle_HarmWpisy::UstawTowar(int towId)
{
    // The cast relies on 19131 being the identifier of the goods filter class. A negative towId
    // stands for no goods item, as in a new filter.
    auto* f = static_cast<TQORWykLadWTle_Filtr_HZCTowar*>(PodajFiltr(19131, towId >= 0));
    if (f == nullptr)
        return false;
    f->UstawTowId(towId);
    return true;
}

int TQORWykLadWTle_HarmWpisy::PodajPoziomCen()
{
    // 0 is the fallback; UtworzFiltry adds no price level filter for the cyclic patterns.
    return TQORWykLadWTle_FiltrWyborZListy::PodajWartoscFiltra(PodajUstawienia().PodajFiltry(), 19001, 0);
}

void TQORWykLadWTle_HarmWpisy::DefiniujKolumny(TQORWykLadWTle_Ustawienia& u)
{
    // Patterns have no status column and no column for the pattern an entry follows, and their
    // dates are captioned as a repetition period.
    const bool wzorce = Tryb == 2;
    u.DodajKolumne(QStringLiteral("HarmId"), KolHarmId, QStringLiteral("Id"), 60, 1, 1024);
    u.DodajKolumne(QStringLiteral("Aktywny"), KolAktywny, QStringLiteral("Aktywny"), 60, 2, 1);
    u.DodajKolumne(QStringLiteral("HarmTyp"), KolHarmTyp, QStringLiteral("Typ"), 60, 2, 8);
    u.DodajKolumne(QStringLiteral("Nazwa"), KolNazwa, QStringLiteral("Nazwa"), 180, 0, 168);
    if (!wzorce)
        u.DodajKolumne(QStringLiteral("Uwzgledniony"), KolUwzgledniony, QStringLiteral("Status"), 60, 2, 8);
    u.DodajKolumne(QStringLiteral("WaznyOd"), KolWaznyOd,
                   wzorce ? QStringLiteral("Powtarzać od") : QStringLiteral("Ważny od"), 100, 0,
                   wzorce ? 1544 : 1800);
    u.DodajKolumne(QStringLiteral("WaznyDo"), KolWaznyDo,
                   wzorce ? QStringLiteral("Powtarzać do") : QStringLiteral("Ważny do"), 100, 0,
                   wzorce ? 1544 : 1800);
    // Shops are listed only at a head office, under the same two flags that make UtworzFiltry add
    // the shop filter.
    if (CzyCentrala || CzyCentralaNaModemach)
        u.DodajKolumne(QStringLiteral("Sklepy"), KolSklepy, QStringLiteral("Sklepy"), 180, 0, 2);
    if (!wzorce)
        u.DodajKolumne(QStringLiteral("CyklHarmNazwa"), KolCyklHarmNazwa,
                       QStringLiteral("Wg wzorca cyklicznego"), 180, 0, 8);
}

void TQORWykLadWTle_HarmWpisy::PodajWarunkiWyszukiwania(QString& przed, QString& po, int /*kolumna*/,
                                                        bool /*dlaSklepow*/, int /*opcje*/)
{
    // This list adds nothing around a search, so both texts are emptied whatever the column.
    przed.clear();
    po.clear();
}

// Puts together the query that yields the ids in display order. Sorted by name, descending, it
// reads "select HarmId, Nazwa as KolSort ... order by KolSort desc, HarmId desc".
void TQORWykLadWTle_HarmWpisy::PodajSQLIndeksu(TQORWykLadWTle_Ustawienia& u,
                                               TQORWykLadWTle_IdentyfikatoryDoWyszukania* doWyszukania,
                                               QString& sql)
{
    QString sortowanie;
    switch (u.PodajKolumneSortowania()) {
    case KolAktywny:
        sortowanie = QStringLiteral("Aktywny");
        break;
    case KolHarmTyp:
        sortowanie = QStringLiteral("HarmTyp");
        break;
    case KolNazwa:
        sortowanie = QStringLiteral("Nazwa");
        break;
    case KolUwzgledniony:
        sortowanie = QStringLiteral("Uwzgledniony");
        break;
    case KolWaznyOd:
        sortowanie = QStringLiteral("WaznyOd");
        break;
    case KolWaznyDo:
        sortowanie = QStringLiteral("WaznyDo");
        break;
    case KolCyklHarmNazwa:
        // The pattern name is a subquery, not a column of HarmWpis; the KolSort alias lets the
        // order clause refer to it like the others.
        sortowanie = QStringLiteral("\r\n") + NazwaWzorca;
        break;
    // The id and shop columns end here with an empty text, so the list is then ordered by HarmId
    // alone.
    default:
        break;
    }
    sql = QStringLiteral("/* NOWA LISTA HZC - INDEKS */\r\nselect HarmId");
    if (!sortowanie.isEmpty())
        sql += QStringLiteral(", ") + sortowanie + QStringLiteral(" as KolSort");
    // The where clause must be open before the filters are applied, because they append pieces
    // such as "and   HW.HarmTyp in (2, 0, 4)". Those pieces also depend on the alias HW.
    sql += QStringLiteral("\r\nfrom HarmWpis HW\r\nwhere HarmTyp ") +
           (Tryb == 2 ? QStringLiteral("in") : QStringLiteral("not in")) + QStringLiteral(" (4, 5)\r\n");
    if (PierwszyNowyId >= 0)
        sql += QStringLiteral("and   HarmId >= ") + QString::number(PierwszyNowyId) + QStringLiteral("\r\n");
    const TQORWykLadWTle_ListaFiltrow& filtry = u.PodajFiltry();
    DodajWarunekPoziomuCenWpisow(filtry, sql);
    DodajWarunekStatusuWpisow(filtry, sql);
    DodajWarunekTypuWpisow(filtry, sql);
    DodajWarunekBlokadCenWpisow(filtry, sql);
    DodajWarunekNarzuconychWpisow(filtry, sql);
    PodajWarunekSklepowWpisow(filtry, sql);
    PodajWarunekWaznosciWpisow(filtry, sql);
    PodajWarunekTowaruWpisow(filtry, sql);
    // The name filter is offered on the name column, so it narrows the entries by their name; its text is
    // bound by the context-filter machinery.
    DodajWarunkiFiltrowKontekstowych(filtry, sql, false, {}, 0);
    // When particular ids are being looked up, the conditions are enough and no order clause is
    // added.
    if (doWyszukania != nullptr)
        return;
    const QString kierunek = u.CzyRosnaco() ? QStringLiteral(" asc") : QStringLiteral(" desc");
    sql += QStringLiteral("order by ");
    if (!sortowanie.isEmpty())
        sql += QStringLiteral("KolSort") + kierunek + QStringLiteral(", ");
    // HarmId comes last so that entries with equal sort values still have a fixed order, turned
    // round together with the main column.
    sql += QStringLiteral("HarmId ") + kierunek + QStringLiteral("\r\n");
}

TQORWykLadWTle_DaneWiersza* TQORWykLadWTle_HarmWpisy::UtworzDaneWiersza()
{
    // Row data made here is released by UsunDaneWiersza, so allocation and deletion have to be
    // changed together.
    return new TQORWykLadWTle_DaneHarmWpisu;
}

void TQORWykLadWTle_HarmWpisy::UsunDaneWiersza(TQORWykLadWTle_DaneWiersza* dane)
{
    delete dane;
}

void TQORWykLadWTle_HarmWpisy::KopiujDaneWiersza(TQORWykLadWTle_DaneWiersza* cel,
                                                 const TQORWykLadWTle_DaneWiersza* zrodlo)
{
    // Both casts assume rows that came from UtworzDaneWiersza of this list.
    KopiujDaneHarmWpisu(*static_cast<TQORWykLadWTle_DaneHarmWpisu*>(cel),
                        *static_cast<const TQORWykLadWTle_DaneHarmWpisu*>(zrodlo));
}

// Fills the row data of one page with a single query and marks in znalezione the rows that still
// exist. Shops come from a second query on the same object, run only when their column is in use.
void TQORWykLadWTle_HarmWpisy::WczytajSzczegoly(TKMQuery& q, TQORWykLadWTle_StronaIndeksu& strona,
                                                unsigned char* znalezione, TQORWykLadWTle_Ustawienia& u)
{
    TMacSetOfIntegers kolumny;
    u.SpiszKolumny(kolumny, false);
    // Entries are keyed without a shop, so a page that has no such rows needs no query at all.
    if (!strona.CzySaBezSklepu())
        return;
    QString sql =
        QStringLiteral("/* NOWA LISTA HZC - SZCZEGOLY */\r\n"
                       "select HarmId, Aktywny, HarmTyp, Nazwa, Uwzgledniony, WaznyOd, WaznyDo, Opcje,\r\n");
    // Each optional piece ends with a comma and CentrHarmId closes the select list, so any
    // combination of pieces stays valid SQL.
    if (Tryb != 2) {
        sql +=
            QStringLiteral(" (select min(HW2.HarmId) from HarmWpis HW2\r\n"
                           "  where HW2.PolId = HW.PolId and HW2.HarmId <> HW.HarmId) as DrugiHarmId,\r\n");
        // The two subqueries on the pattern run for every row, so they are included only when the
        // column is in use.
        if (kolumny.Contains(KolCyklHarmNazwa))
            sql += QStringLiteral(" (select top 1 PoprzHarmId from HarmHarm\r\n"
                                  "  where HarmId = HW.HarmId and Znaczenie = 0) as HarmIdCyklicznego,\r\n") +
                   NazwaWzorca + QStringLiteral(" as NazwaCyklicznego,\r\n");
    }
    sql += QStringLiteral(" CentrHarmId\r\nfrom HarmWpis HW\r\nwhere ") +
           strona.PodajWarunekBezSklepu(QStringLiteral("HarmId")) + QStringLiteral("\r\n");
    q.Close();
    q.SetSQL(sql);
    q.Open();
    const TMField& harmId = q.FieldByName(QStringLiteral("HarmId"));
    const TMField& aktywny = q.FieldByName(QStringLiteral("Aktywny"));
    const TMField& harmTyp = q.FieldByName(QStringLiteral("HarmTyp"));
    const TMField& nazwa = q.FieldByName(QStringLiteral("Nazwa"));
    const TMField& uwzgledniony = q.FieldByName(QStringLiteral("Uwzgledniony"));
    const TMField& waznyOd = q.FieldByName(QStringLiteral("WaznyOd"));
    const TMField& waznyDo = q.FieldByName(QStringLiteral("WaznyDo"));
    const TMField& opcje = q.FieldByName(QStringLiteral("Opcje"));
    // FindField is used because this column is absent for the patterns; a null pointer then
    // becomes -1 through LiczbaLubBrak.
    const TMField* drugiHarmId = q.FindField(QStringLiteral("DrugiHarmId"));
    const TMField* harmIdCyklicznego = q.FindField(QStringLiteral("HarmIdCyklicznego"));
    // Both pattern columns are added to the query together, so finding the first guarantees the
    // second.
    const TMField* nazwaCyklicznego =
        harmIdCyklicznego != nullptr ? &q.FieldByName(QStringLiteral("NazwaCyklicznego")) : nullptr;
    const TMField* centrHarmId = q.FindField(QStringLiteral("CentrHarmId"));
    for (; !q.GetEof(); q.Next()) {
        // The -1 is the second key of rows without a shop; an entry that is not on the page is
        // skipped.
        const int p = strona.Znajdz(-1, harmId.GetAsInteger());
        if (p < 0)
            continue;
        // Set before the row data is checked, so an entry counts as found even when there is
        // nowhere to store its details.
        znalezione[p] = 1;
        auto* d = static_cast<TQORWykLadWTle_DaneHarmWpisu*>(strona.PodajDaneWiersza(p));
        if (d == nullptr)
            continue;
        d->HarmId = harmId.GetAsInteger();
        d->Aktywny = aktywny.GetAsInteger() != 0;
        d->HarmTyp = harmTyp.GetAsInteger();
        d->Nazwa = nazwa.GetAsString().trimmed();
        d->Uwzgledniony = uwzgledniony.GetAsInteger();
        d->WaznyOd = waznyOd.GetAsDateTime();
        d->WaznyDo = waznyDo.GetAsDateTime();
        d->Opcje = opcje.GetAsString().trimmed();
        d->DrugiHarmId = LiczbaLubBrak(drugiHarmId);
        d->HarmIdCyklicznego = LiczbaLubBrak(harmIdCyklicznego);
        d->NazwaCyklicznego =
            nazwaCyklicznego != nullptr ? nazwaCyklicznego->GetAsString().trimmed() : QString();
        d->CentrHarmId = LiczbaLubBrak(centrHarmId);
        // WczytajSklepy only adds shops, so a reloaded row has to start from an empty set.
        d->Sklepy.Clear();
    }
    q.Close();
    if (kolumny.Contains(KolSklepy))
        WczytajSklepy(q, strona, nullptr, nullptr);
}

// Reads the shop lists of the page's entries for one of two purposes. Without flagi it collects
// the shops into the row data; with flagi it sets to 0 the flag of each row that matches sklepy
// and leaves the row data alone.
void TQORWykLadWTle_HarmWpisy::WczytajSklepy(TKMQuery& q, TQORWykLadWTle_StronaIndeksu& strona,
                                             const TMacSetOfIntegers* sklepy, unsigned char* flagi)
{
    q.Close();
    QString sql = QStringLiteral("select Id, Sciezka from Zasob\r\nwhere Tabela = 1021\r\n"
                                 "and   Typ like 'Sklepy%'\r\nand   ") +
                  strona.PodajWarunekBezSklepu(QStringLiteral("Id")) + QStringLiteral("\r\n");
    // Rows with an empty path have nothing to add to the row data, so only the filtering pass
    // reads them.
    if (flagi == nullptr)
        sql += QStringLiteral("and   Sciezka <> ''\r\n");
    sql += QStringLiteral("order by Tabela, Id, Typ");
    q.SetSQL(sql);
    try {
        q.Open();
        const TMField& poleId = q.FieldByName(QStringLiteral("Id"));
        const TMField& poleSciezki = q.FieldByName(QStringLiteral("Sciezka"));
        for (; !q.GetEof(); q.Next()) {
            const int p = strona.Znajdz(-1, poleId.GetAsInteger());
            // An entry can have several rows here, as Typ is matched by prefix; once one has
            // matched, the others need no check.
            if (p < 0 || (flagi != nullptr && flagi[p] == 0))
                continue;
            const QString sciezka = poleSciezki.GetAsString();
            if (flagi == nullptr) {
                if (auto* d = static_cast<TQORWykLadWTle_DaneHarmWpisu*>(strona.PodajDaneWiersza(p)))
                    DodajSklepyZListy(sciezka, d->Sklepy);
                continue;
            }
            // The callback answers false for a shop that is in the filter, and a false result of
            // the whole walk is what counts as a match.
            if (sklepy != nullptr &&
                !DlaSklepowZListy(sciezka, [sklepy](int id) { return !sklepy->Contains(id); }))
                flagi[p] = 0;
        }
    } catch (...) {
        // The query object belongs to the caller and is used again, so it is closed before the
        // error goes on.
        q.Close();
        throw;
    }
    q.Close();
}

bool TQORWykLadWTle_HarmWpisy::PrzejmijFiltry(TQORWykLadWTle_Ustawienia& u)
{
    // Clears what an earlier run left, so that a filter without shops also switches
    // UzupelnijStrone off.
    SklepyFiltra.Clear();
    ZapytanieSklepow.reset();
    // False means no shop is chosen and the pages need no further filtering.
    if (PodajSklepyWpisow(u.PodajFiltry(), SklepyFiltra) == 0)
        return false;
    ZapytanieSklepow = std::make_unique<TKMQuery>();
    PodajBazeDanych()->PowiazQuery(*ZapytanieSklepow);
    ZapytanieSklepow->SetForwardOnly(true);
    return true;
}

void TQORWykLadWTle_HarmWpisy::UzupelnijStrone(TQORWykLadWTle_Ustawienia& /*u*/,
                                               TQORWykLadWTle_StronaIndeksu& s)
{
    // Without chosen shops, rows or a prepared query the page stays as it is.
    if (SklepyFiltra.GetIsEmpty() || s.PodajLiczbeWierszy() == 0 || !ZapytanieSklepow)
        return;
    // Every row starts as rejected, so an entry for which the query returns nothing is removed
    // too.
    std::vector<unsigned char> flagi(size_t(s.PodajLiczbeWierszy()), 1);
    WczytajSklepy(*ZapytanieSklepow, s, &SklepyFiltra, flagi.data());
    bool usuniete = false;
    // Going from the end keeps the remaining row numbers in step with flagi while rows are taken
    // out.
    for (int i = s.PodajLiczbeWierszy() - 1; i >= 0; --i)
        if (flagi[size_t(i)] == 1)
            usuniete = s.Usun(i) || usuniete;
    // Sorting waits until the loop is over because flagi is indexed by the old row numbers.
    if (usuniete)
        s.Sortuj();
}

void TQORWykLadWTle_HarmWpisy::ZakonczUzupelnianie()
{
    // SklepyFiltra keeps its shops, but UzupelnijStrone does nothing until PrzejmijFiltry makes a
    // new query.
    ZapytanieSklepow.reset();
}

QString TQORWykLadWTle_HarmWpisy::PodajTekstKomorki(int kolumna, int /*wiersz*/, int drugiKlucz, int id,
                                                    TQORWykLadWTle_DaneWiersza* dane)
{
    // The number needs only the keys, so it can be shown before the row data is loaded; the other
    // columns stay empty until then.
    if (kolumna == KolHarmId)
        return FormatujNumerSklepowy(drugiKlucz, id);
    const auto* d = static_cast<const TQORWykLadWTle_DaneHarmWpisu*>(dane);
    if (d == nullptr)
        return {};
    switch (kolumna) {
    case KolAktywny:
        return d->Aktywny ? QStringLiteral("aktywny") : QStringLiteral("usunięty");
    case KolHarmTyp:
        return PodajNazweTypuWpisu(d->HarmTyp);
    case KolNazwa:
        return d->Nazwa;
    case KolUwzgledniony:
        // At a shop, an entry received from the head office.
        return (CzySklep && d->CentrHarmId >= 0 ? QStringLiteral("[C] ") : QString()) +
               PodajNazweStatusuWpisu(d->Uwzgledniony);
    case KolWaznyOd:
        // The patterns pass false here, in line with PodajDateKomorki, which cuts their dates to
        // whole days.
        return FormatujDateWpisu(Tryb != 2, d->WaznyOd);
    case KolWaznyDo:
        return FormatujDateWpisu(Tryb != 2, d->WaznyDo);
    case KolSklepy:
        return QStringLiteral("wybranych: ") + QString::number(d->Sklepy.GetCount());
    case KolCyklHarmNazwa:
        return d->NazwaCyklicznego;
    default:
        return {};
    }
}

int TQORWykLadWTle_HarmWpisy::PodajLiczbeKomorki(int kolumna, int, int, int id, TQORWykLadWTle_DaneWiersza*)
{
    // The id is the only numeric column; the others give 0.
    return kolumna == KolHarmId ? id : 0;
}

double TQORWykLadWTle_HarmWpisy::PodajWartoscKomorki(int kolumna, int wiersz, int drugiKlucz, int id,
                                                     TQORWykLadWTle_DaneWiersza* dane)
{
    return PodajLiczbeKomorki(kolumna, wiersz, drugiKlucz, id, dane);
}

QDateTime TQORWykLadWTle_HarmWpisy::PodajDateKomorki(int kolumna, int, int, int,
                                                     TQORWykLadWTle_DaneWiersza* dane)
{
    const auto* d = static_cast<const TQORWykLadWTle_DaneHarmWpisu*>(dane);
    // A row without data and a column that holds no date both give an invalid QDateTime.
    if (d == nullptr || (kolumna != KolWaznyOd && kolumna != KolWaznyDo))
        return {};
    TDateTime data = kolumna == KolWaznyOd ? d->WaznyOd : d->WaznyDo;
    if (Tryb == 2)
        data = data.Date();
    return data.ToQDateTime();
}

void TQORWykLadWTle_HarmWpisy::PodajAtrybutyWiersza(bool& /*pierwszy*/, QString& /*nazwa1*/,
                                                    QString& /*drugaNazwa1*/, bool& drugi, QString& nazwa2,
                                                    QString& drugaNazwa2, int, int, int,
                                                    TQORWykLadWTle_DaneWiersza* dane)
{
    // Only the second attribute pair is filled; drugaNazwa2 is left untouched for active entries
    // and for rows not loaded yet.
    drugi = true;
    nazwa2 = QStringLiteral("ZmianaCeny");
    const auto* d = static_cast<const TQORWykLadWTle_DaneHarmWpisu*>(dane);
    if (d != nullptr && !d->Aktywny)
        drugaNazwa2 = QStringLiteral("ElementUsuniety");
}

bool TQORWykLadWTle_HarmWpisy::CzyUsuniety(int, int, int, TQORWykLadWTle_DaneWiersza* dane)
{
    const auto* d = static_cast<const TQORWykLadWTle_DaneHarmWpisu*>(dane);
    // A row whose data is not loaded yet counts as not deleted.
    return d != nullptr && !d->Aktywny;
}

QString TQORWykLadWTle_HarmWpisy::PodajKluczListy()
{
    // The list of new entries (Tryb 1) shares its key with the ordinary list; only the patterns
    // have their own.
    return Tryb == 2 ? QStringLiteral("HZC_WzorceCykliczne") : QStringLiteral("HZC");
}

void TQORWykLadWTle_HarmWpisy::UtworzFiltry(TQORWykLadWTle_ListaFiltrow& filtry)
{
    // The filters added here are the ones whose conditions PodajSQLIndeksu appends, so a new
    // filter also needs its condition there.
    TQORWykLadWTle_Abstrakcyjny::UtworzFiltry(filtry);
    if (Tryb != 2)
        filtry.Dodaj(new TQORWykLadWTle_Filtr_HZCPoziomCen(true));
    filtry.Dodaj(new TQORWykLadWTle_Filtr_HZCStatus(true, Tryb == 2));
    filtry.Dodaj(new TQORWykLadWTle_Filtr_HZCTypWpisu(true));
    // The full head office comes first: when both flags are set, it gets the lock and imposed
    // price filters and the shop filter with false as its second argument.
    if (CzyCentrala) {
        filtry.Dodaj(new TQORWykLadWTle_Filtr_HZCBlokadyCen(true));
        filtry.Dodaj(new TQORWykLadWTle_Filtr_HZCNarzucane(true));
        filtry.Dodaj(new TQORWykLadWTle_Filtr_HZCSklepy(true, false));
    } else if (CzyCentralaNaModemach) {
        filtry.Dodaj(new TQORWykLadWTle_Filtr_HZCSklepy(true, true));
    }
    // For the patterns the period filter is hidden by default and works with whole days; elsewhere
    // it is visible and keeps times.
    filtry.Dodaj(new TQORWykLadWTle_Filtr_HZCWaznyOdDo(Tryb != 2, Tryb != 2));
    filtry.Dodaj(new TQORWykLadWTle_Filtr_HZCTowar(false));
}

bool TQORWykLadWTle_HarmWpisy::WykonajAkcje(int wiersz, int kolumna, bool& wybierzIZamknij)
{
    wybierzIZamknij = false;
    int drugiKlucz = -1, id = -1;
    // The only action is on the shop column, and only for rows keyed without a shop.
    if (kolumna != KolSklepy || !PodajKlucze(wiersz, drugiKlucz, id) || drugiKlucz >= 0 ||
        PodajWykazy() == nullptr)
        return false;
    // The contractor list gets the address of this set, not its contents, so the set has to
    // outlive the list's use of it.
    TMacSetOfIntegers sklepy;
    // An entry for which no shops are returned opens nothing.
    if (PodajSklepyHarmWpisu(*PodajWykazy(), id, sklepy, true) == 0)
        return false;
    // Exactly the entry's shops, however many.
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, PodajWykazy());
    lista->UstawRodzajListy(6);
    lista->UstawTylkoStali(false);
    lista->OgraniczenieDoId = &sklepy;
    lista->Przegladaj();
    return true;
}

bool TQORWykLadWTle_HarmWpisy::PodajOpisSzczegolow(QString& opis, bool zAkceleratorem, bool& aktywny)
{
    TQORWykLadWTle_Abstrakcyjny::PodajOpisSzczegolow(opis, zAkceleratorem, aktywny);
    // The base class supplies the caption, but details can be opened whatever it decided about the
    // active state.
    aktywny = true;
    return true;
}

bool TQORWykLadWTle_HarmWpisy::PokazSzczegoly(int drugiKlucz, int id)
{
    // Records are loaded by HarmId alone, so a row with a shop key or without an id is refused.
    if (drugiKlucz >= 0 || id < 0)
        return false;
    auto rekord = NowyRekord(PodajWykazy());
    if (!rekord)
        return false;
    rekord->Wczytaj(id);
    // The result is that of the editor, so closing it without acceptance gives false.
    return rekord->Edytuj();
}

// Shared by the four edit commands below. The price list service hides them altogether, while a
// user without permission 65 still sees them greyed out.
bool TQORWykLadWTle_HarmWpisy::OpisEdycji(bool /*widoczny*/, bool& aktywny) const
{
    if (CzySerwisCennikow) {
        aktywny = false;
        return false;
    }
    aktywny = PodajBazeDanych()->GetUprawnienia().Contains(65);
    return true;
}

bool TQORWykLadWTle_HarmWpisy::PodajOpisDodaj(QString& opis, bool zAkceleratorem, bool& aktywny)
{
    TQORWykLadWTle_Abstrakcyjny::PodajOpisDodaj(opis, zAkceleratorem, aktywny);
    // Called after the base class, so that its decision on aktywny is the one that stands; the
    // three methods below keep the same order.
    return OpisEdycji(true, aktywny);
}

bool TQORWykLadWTle_HarmWpisy::PodajOpisKlonuj(QString& opis, bool zAkceleratorem, bool& aktywny)
{
    TQORWykLadWTle_Abstrakcyjny::PodajOpisKlonuj(opis, zAkceleratorem, aktywny);
    return OpisEdycji(true, aktywny);
}

bool TQORWykLadWTle_HarmWpisy::PodajOpisUsun(QString& opis, bool zAkceleratorem, bool& aktywny)
{
    TQORWykLadWTle_Abstrakcyjny::PodajOpisUsun(opis, zAkceleratorem, aktywny);
    return OpisEdycji(true, aktywny);
}

bool TQORWykLadWTle_HarmWpisy::PodajOpisPrzywroc(QString& opis, bool zAkceleratorem, bool& aktywny)
{
    TQORWykLadWTle_Abstrakcyjny::PodajOpisPrzywroc(opis, zAkceleratorem, aktywny);
    return OpisEdycji(true, aktywny);
}

bool TQORWykLadWTle_HarmWpisy::Dodaj(int& /*drugiKlucz*/, int& id)
{
    auto rekord = NowyRekord(PodajWykazy());
    if (!rekord)
        return false;
    rekord->Nowy();
    // New entries start with a temporary type, one of the 3, 1 and 5 that the type filter groups
    // as promotions: 5 for a pattern, 3 when price level 1 is filtered, otherwise 1.
    rekord->UstawTyp(Tryb == 2 ? 5 : PodajPoziomCen() == 1 ? 3 : 1);
    if (!rekord->Edytuj())
        return false;
    // The id is handed out only after the editor was accepted; on a cancelled entry the caller's
    // value stays unchanged.
    id = rekord->PodajId();
    return true;
}

bool TQORWykLadWTle_HarmWpisy::Klonuj(int drugiKlucz, int id, int& /*nowyDrugiKlucz*/, int& nowyId)
{
    if (drugiKlucz >= 0 || id < 0)
        return false;
    auto nowy = NowyRekord(PodajWykazy());
    auto zrodlo = NowyRekord(PodajWykazy());
    // Both records are checked before either is touched.
    if (!nowy || !zrodlo)
        return false;
    // The target is set up as a new entry before the copy, so KopiujZ works on a fresh record and
    // the source is only read.
    nowy->Nowy();
    zrodlo->Wczytaj(id);
    nowy->KopiujZ(*zrodlo);
    if (!nowy->Edytuj())
        return false;
    nowyId = nowy->PodajId();
    return true;
}

bool TQORWykLadWTle_HarmWpisy::Usun(int /*drugiKlucz*/, int id)
{
    const auto& uslugi = TUslugiHarmWpisow::Biezace();
    auto rekord = NowyRekord(PodajWykazy());
    // Checked before the question below, so the user is not asked to confirm something that cannot
    // be carried out.
    if (!rekord || !uslugi.UsunWpis)
        return false;
    rekord->Wczytaj(id);
    // Only a promotion with status 1 needs consent, since deleting it shortens its end. The second
    // button is the default, so pressing Enter means no; anything but yes leaves the entry alone.
    if (CzyPromocja(rekord->PodajTyp()) && rekord->PodajStatus() == 1 &&
        TxTools::MsgBox(
            QStringLiteral("Promocja jeszcze trwa.\r\nPodczas usuwania czas jej zakończenia zostanie "
                           "skrócony.\r\nCzy kontynuować operację?"),
            QStringLiteral("Harmonogram Zmian Cen"),
            TxTools::mbYesNo | TxTools::mbIconWarning | TxTools::mbDefButton2) != TxTools::idYes)
        return false;
    // The record was loaded only for its type and status; the deletion itself works on the
    // database and the id.
    uslugi.UsunWpis(*PodajBazeDanych(), id, CzySklep);
    return true;
}

bool TQORWykLadWTle_HarmWpisy::Przywroc(int /*drugiKlucz*/, int id)
{
    const auto& przywroc = TUslugiHarmWpisow::Biezace().PrzywrocWpis;
    if (!przywroc)
        return false;
    // Restoring asks no question and loads no record; CzySklep tells the service whether this is a
    // shop, as in Usun.
    przywroc(*PodajBazeDanych(), id, CzySklep);
    return true;
}

bool TQORWykLadWTle_HarmWpisy::CzyAkcjaDozwolona(int /*rodzaj*/, bool teraz)
{
    // Permission 238 matters only when teraz is set; otherwise the answer is yes for any kind of
    // action.
    return !teraz || PodajBazeDanych()->GetUprawnienia().Contains(238);
}

void TQORWykLadWTle_HarmWpisy::PodajSkroty(QStringList& skroty)
{
    TQORWykLadWTle_Abstrakcyjny::PodajSkroty(skroty);
    // Added to those of the base class. Ctrl+P and Ctrl+K are the shortcuts the period filter
    // gives its start and end, so a change there has to be repeated here.
    skroty << QStringLiteral("Ctrl+N") << QStringLiteral("Ctrl+P") << QStringLiteral("Ctrl+K");
}

QString TQORWykLadWTle_HarmWpisy::Tytul() const
{
    QString tytul = Tryb == 2 ? QStringLiteral("Wzorce cykliczne Harmonogramu Zmian Cen")
                              : QStringLiteral("Harmonogram Zmian Cen");
    if (Tryb == 1)
        tytul += QStringLiteral(" - nowe wpisy");
    return tytul;
}

void TQORWykLadWTle_HarmWpisy::PodajTytul(QString& tytul, QString& /*podtytul*/, QString& /*klucz*/)
{
    // The subtitle and the key are left as the caller passed them.
    tytul = Tytul();
}

QString TQORWykLadWTle_HarmWpisy::PodajNaglowek(bool indeksKompletny, int liczbaWierszy)
{
    // While the index is still incomplete the count is provisional and the header says so, for
    // example "Harmonogram Zmian Cen / ODŚWIEŻANIE znaleziono 12".
    return Tytul() + QStringLiteral(" / ") + (indeksKompletny ? QString() : QStringLiteral("ODŚWIEŻANIE ")) +
           QStringLiteral("znaleziono ") + QString::number(liczbaWierszy);
}
