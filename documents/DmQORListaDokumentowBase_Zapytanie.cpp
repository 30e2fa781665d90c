/*
 * Builds the SQL statement of the document list from the filters, visible columns and sort field,
 * and hands it to Query. UtworzZapytanie first gathers the column state, then joins the select
 * list, the sources with their conditions, the type and identifier filters, the context filters
 * and the sort order. Shop documents and own documents have separate source builders, which share
 * the date, option and settlement conditions. Names such as :DodatkoweWarunki are markers that get
 * their text after the statement is set. Text typed by the user travels apart from the SQL and is
 * bound last.
 */
#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "documents/DmQORListaDokumentowBase.h"
#include "documents/StanZapytaniaDokumentow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlTekst.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"

using namespace Qt::StringLiterals;

namespace DmQORListaDokumentowBase_Zapytanie_detail
{

// Servers limit the length of an in-list; longer sets are written in chunks of this many, joined by "or".
constexpr int NajwiecejWLiscie = 255;

// A caption made of blanks counts as no column, the same as an empty one.
bool Jest(const QString& naglowek)
{
    return !naglowek.trimmed().isEmpty();
}

QString Liczba(int n)
{
    return QString::number(n);
}

// "kolumna in (...)" for up to 255 values in the list's own form, chunks joined by "or" above that.
QString WarunekListy(const QString& kolumna, const TMacSetOfIntegers& zbior, int wciecie)
{
    if (zbior.GetCount() <= NajwiecejWLiscie)
        return kolumna + u" in ("_s + FormatujListeLiczb(zbior, wciecie, 16, true) + u")"_s;
    return FormatujWarunekListyLiczb(kolumna, zbior, wciecie, 16, NajwiecejWLiscie, NajwiecejWLiscie);
}

} // namespace DmQORListaDokumentowBase_Zapytanie_detail

// The state must be complete before any SQL is written, because the field list, the sources and
// the sort order all read it. The source builder writes "where" with its first condition, so
// everything appended after it here can start with "and". Parameter values come after SetSQL,
// since their names are part of the text set there.
void TDmQORListaDokumentowBase::UtworzZapytanie()
{
    using namespace DmQORListaDokumentowBase_Zapytanie_detail;
    TStan s;
    s.IdDokRozliczajacego = PodajDokumentRozliczajacy();
    QString a, b, c, d, e, f, g;
    // The strings a to g are reused by the calls below, so the flags have to be read from them
    // before the next call overwrites the captions.
    s.OdwrocKierunekRozliczen = RozliczeniaKolumny(a, b);
    s.JestDoZaplaty = Jest(a);
    s.JestZaplacono = Jest(b);
    RozliczeniaKolumnyVAT(a, b);
    s.JestDoZaplatyPodatek = Jest(a);
    s.JestZaplaconoPodatek = Jest(b);
    WidoczneKolumnyKwot(false, a, b, c, d, e, f, g, s.OdliczDokumentNastepny);
    s.JestPrzychBrutto = Jest(a);
    s.JestRozchBrutto = Jest(b);
    s.JestNetto = Jest(c);
    s.JestBrutto = Jest(d);
    s.JestNettoDet = Jest(e);
    s.JestBruttoDet = Jest(f);
    s.JestVat = Jest(g);
    WidoczneKolumnyMag(false, a, b);
    s.JestNettoMag = Jest(a);
    s.JestBruttoMag = Jest(b);
    WidoczneKolumnyRabatu(false, a, b);
    s.JestRabatProc = Jest(a);
    s.JestRabatCalosciowy = Jest(b);
    WidoczneKolumnyMarzy(false, a, b);
    s.JestMarzaProc = Jest(a);
    s.JestMarzaKwot = Jest(b);
    bool ukryta = false;
    // Options are numbered from 1, so index 0 of JestOpcja is not set here.
    for (int i = 1; i <= 8; ++i)
        s.JestOpcja[i] = Jest(NazwaOpcji(i, ukryta));
    s.JestRazem = Jest(NazwaRazem(ukryta));
    WidoczneKolumnyDat(false, a, b);
    s.JestDataDod = Jest(a);
    s.JestDataPom = Jest(b);
    s.JestTerminPlat = CzyKolumnaTerminuPlat(false);
    WidoczneKolumnyDni(false, a, b);
    s.JestDniDoZakRekl = Jest(a);
    s.JestWIleDniZakRekl = Jest(b);
    PodajParametryGodzin(s.RodzajData, s.RodzajDataDod, s.RodzajDataPom);
    // Amounts less the following document's need one of the amount columns that take them.
    const bool kwotaOdliczana = (s.JestNetto && CzyKolumna(14)) || (s.JestBrutto && CzyKolumna(15)) ||
                                (s.JestNettoDet && CzyKolumna(16)) || (s.JestBruttoDet && CzyKolumna(17)) ||
                                (s.JestNettoMag && CzyKolumna(18)) || (s.JestBruttoMag && CzyKolumna(19)) ||
                                (s.JestRazem && CzyKolumna(20)) || (s.JestVat && CzyKolumna(21)) ||
                                (s.JestRabatProc && CzyKolumna(22)) ||
                                (s.JestRabatCalosciowy && CzyKolumna(23));
    // The flag also steers the sources: while it is set they join the following document and
    // demand one of type 35 or 38. Clearing it when no column takes the deduction therefore
    // removes that join as well, so this has to happen before the sources are built.
    s.OdliczDokumentNastepny = s.OdliczDokumentNastepny && kwotaOdliczana;

    const bool sklepowe = CzySklepowe();
    QString sql;
    if (KomentarzZapytania)
        sql = sklepowe ? u"/* Lista replik dokumentów */\r\n"_s : u"/* Lista dokumentów */\r\n"_s;
    // The correction-origin column calls one fixed database function with the related types as an argument,
    // so a list never changes the schema.
    if (Wykazy->PodajParametr(289, true)->GetAsInteger() != 0)
        PodajTypyPowiazane(&s.TypyPowiazane);

    sql += u"select :DodatkowePola\r\n"_s + (sklepowe ? PolaSklepowe(s) : PolaWlasne(s));
    sql += sklepowe ? ZrodlaSklepowe(s) : ZrodlaWlasne(s);

    const QString al = Alias();
    // Variant 1 keeps its types 10000 higher in the same column: type 12 is written as 10012, and
    // all types become the range 10001 to 10999. The set of chosen types holds the plain numbers,
    // so the offset is added when the list is written.
    const int przesuniecie = PodajWariantTypow() == 1 ? 10000 : 0;
    if (CzyWszystkieTypy()) {
        sql += u"and   "_s + al + u"TypDok between "_s + Liczba(przesuniecie + 1) + u" and "_s +
               Liczba(przesuniecie + 999) + u"\r\n"_s;
    } else {
        TQORTypyDokumentow typy;
        PodajTypyDokumentow(typy);
        QStringList lista;
        for (int t = 1; t <= 999; ++t)
            if (typy.Zawiera(t))
                lista.append(Liczba(t + przesuniecie));
        // An empty list would be no valid SQL on every engine; the query opens empty anyway.
        sql += u"and   "_s + al + u"TypDok in ("_s + (lista.isEmpty() ? u"-1"_s : lista.join(u", "_s)) +
               u")\r\n"_s;
        if (lista.isEmpty())
            Query->SetOpenEmpty(true);
    }
    // Zero is a valid payment form; a negative number means no filter.
    const int formaPlatnosci = PodajFormePlatnosciFiltra();
    if (formaPlatnosci >= 0)
        sql += u"and   "_s + al + u"FormaPlat = "_s + Liczba(formaPlatnosci) + u"\r\n"_s;
    // A null set means there is no identifier filter, while an empty one means that nothing was
    // selected, so the query opens empty instead of showing all documents.
    if (IdentyfikatoryFiltra != nullptr) {
        const int ile = IdentyfikatoryFiltra->GetCount();
        if (ile == 0) {
            Query->SetOpenEmpty(true);
        } else if (ile <= NajwiecejWLiscie) {
            sql += u"and   "_s + al + (sklepowe ? u"SklepDokId in ("_s : u"DokId in ("_s);
            for (int i = 0; i < ile; ++i) {
                // Sixteen numbers go on a line: the separator before the 17th, at i = 16, carries
                // the line break.
                if (i > 0)
                    sql += i % 16 == 0 ? u",\r\n"_s + QString(18, u' ') : u", "_s;
                sql += Liczba(IdentyfikatoryFiltra->GetValues(i));
            }
            sql += u")\r\n"_s;
        }
    }
    // Appends the conditions to sql and returns the typed texts by parameter name; they are kept
    // until the statement is set.
    const QList<QPair<QString, QString>> wpisane =
        DodajFiltryKontekstowe(sql, s.OdliczDokumentNastepny ? 1 : 0);
    if (!sql.endsWith(u"\n"_s))
        sql += u"\r\n"_s;
    // Sorting by either of these two columns also narrows the rows: the first keeps Opcja1 below
    // 3, the second 3 and above, so the two sort orders show separate sets of documents. The field
    // name is compared without regard to case or outer blanks.
    if (PoleSortowania.trimmed().compare(u"DniDoZakRekl"_s, Qt::CaseInsensitive) == 0)
        sql += u"and   "_s + al + u"Opcja1 < 3\r\n"_s;
    if (PoleSortowania.trimmed().compare(u"WIleDniZakRekl"_s, Qt::CaseInsensitive) == 0)
        sql += u"and   "_s + al + u"Opcja1 >= 3\r\n"_s;
    sql += u"order by :KolejnoscSortowania"_s;
    Query->SetSQL(sql);
    for (const auto& [nazwa, wartosc] : wpisane)
        Query->ParamByName(nazwa).SetAsString(wartosc);
    // Marker texts of the previous statement go first. All four names used in the text are then
    // set again, three of them to nothing, so that the statement is valid even if nobody adds
    // fields, tables or conditions.
    Znaczniki.clear();
    UstawZnacznik(u"DodatkowePola"_s, {});
    UstawZnacznik(u"DodatkoweTabele"_s, {});
    UstawZnacznik(u"DodatkoweWarunki"_s, {});
    UstawZnacznik(u"KolejnoscSortowania"_s, KolejnoscSortowania(s));
}

// Returns the call of the database function as text, or an empty string when parameter 289 is 0 or
// there are no related types. For an own document with idy set and mode 2 the arguments are
// D.DokId, 0, 1, 0, the quoted type list and 2. Shop documents pass their shop number second and 1
// in the fourth place. Nonzero modes other than 2 are passed as 1.
QString TDmQORListaDokumentowBase::WyrazenieFakturyKorOryg(bool idy)
{
    const int tryb = Wykazy->PodajParametr(289, true)->GetAsInteger();
    TMacSetOfIntegers typy(100);
    if (tryb == 0 || !PodajTypyPowiazane(&typy) || typy.GetCount() == 0)
        return {};
    // The types are our own numbers, written as one text argument of the fixed function.
    const QString lista =
        u"'"_s + FormatujListeLiczb(typy, 0, 64, false).remove(u"\r\n"_s).remove(u' ') + u"'"_s;
    const QString czyId = idy ? u"1"_s : u"0"_s;
    const QString rodzaj = QString::number(tryb == 2 ? 2 : 1);
    if (CzySklepowe())
        return u"FakturyKorOryg(SD.SklepDokId, SD.SklepId, "_s + czyId + u", 1, "_s + lista + u", "_s +
               rodzaj + u")"_s;
    return u"FakturyKorOryg(D.DokId, 0, "_s + czyId + u", 0, "_s + lista + u", "_s + rodzaj + u")"_s;
}

// Appends the context filter conditions to sql and returns the name and value pairs the caller
// must bind once the statement is set. Without filters sql stays untouched and the list is empty.
QList<QPair<QString, QString>> TDmQORListaDokumentowBase::DodajFiltryKontekstowe(QString& sql,
                                                                                 int odliczNastepny)
{
    if (FiltryKontekstowe.empty())
        return {};
    // The list's answer for a field is the text around the compared column ending in the column itself, or
    // the compared expression alone; the filter compares that in place of the field's own expression.
    QString warunki;
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, warunki, false, *PolaTekstowe, *PolaLiczbowe,
                                          [&](QString& przed, QString& po, const QString& pole) {
                                              WyrazeniePolaFiltru(przed, po, pole, odliczNastepny, 0);
                                          });
    // What the user typed goes to the server as a bound value: the filter writes it as the one literal
    // pattern "'%...%'" of each comparison, which becomes a parameter here.
    QList<QPair<QString, QString>> wpisane;
    // The text is split into pieces so that whole literals can be exchanged, with no risk of
    // touching a similar sequence elsewhere in the conditions.
    QList<TMSqlTekst::TKawalek> kawalki = TMSqlTekst::Podziel(warunki);
    for (TMSqlTekst::TKawalek& k : kawalki) {
        // The shortest pattern is '%%', four characters with its quotes. Other literals belong to
        // the condition itself and stay in the text.
        if (k.Rodzaj != TMSqlTekst::rsLiteral || !k.Tekst.startsWith(u"'%"_s) || k.Tekst.size() < 4)
            continue;
        const QString nazwa = u"FiltrKontekstowy"_s + QString::number(wpisane.size() + 1);
        // The outer quotes go and doubled quotes become single, because a bound value is not SQL
        // text: '%d''or%' is bound as %d'or%. The percent signs stay, as they are part of the
        // pattern.
        wpisane.append({nazwa, k.Tekst.mid(1, k.Tekst.size() - 2).replace(u"''"_s, u"'"_s)});
        k.Tekst = u":"_s + nazwa;
    }
    if (!kawalki.isEmpty() && !sql.endsWith(u"\n"_s))
        sql += u"\r\n"_s;
    sql += TMSqlTekst::Zloz(kawalki);
    return wpisane;
}

QString TDmQORListaDokumentowBase::WarunkiDat()
{
    QString sql;
    // Zero in Wartosc means the bound is open. The value here serves that test alone; WarunekDat
    // reads the date again from the fields, so Dolna and Rodzaj in a row must point at the same
    // field as its Wartosc.
    const struct {
        TDateTime Wartosc;
        bool Dolna;
        int Rodzaj;
    } granice[] = {{DataOd, true, 0},     {DataDo, false, 0},   {DataDodOd, true, 1},
                   {DataDodDo, false, 1}, {DataPomOd, true, 2}, {DataPomDo, false, 2}};
    for (const auto& g : granice)
        if (g.Wartosc.Value() != 0)
            sql += WarunekDat(g.Dolna, g.Rodzaj);
    return sql;
}

QString TDmQORListaDokumentowBase::WarunkiOpcji()
{
    // The caption is not wanted here, only the option number each filter works on.
    QString sql;
    QString naglowek;
    int opcja = -1;
    // opcja is filled by the call in the condition and used straight after it, before the other
    // filter overwrites it.
    if (GetFiltrB(naglowek, nullptr, opcja))
        sql += WarunekFiltraB(opcja);
    if (GetFiltrA(naglowek, nullptr, opcja))
        sql += WarunekFiltraA(opcja);
    // The several-values form of filter B ends without a line end.
    if (!sql.isEmpty() && !sql.endsWith(u"\n"_s))
        sql += u"\r\n"_s;
    return sql;
}

// Writes the from clause and the main conditions for shop documents. Optional tables are named in
// the from clause and tied to SD in the where clause under the same test. Changing just one of the
// two places would give an unknown alias or pair each document with every row of the table.
QString TDmQORListaDokumentowBase::ZrodlaSklepowe(const TStan& s)
{
    using namespace DmQORListaDokumentowBase_Zapytanie_detail;
    QString sql = u"from :DodatkoweTabele"_s;
    if (s.OdliczDokumentNastepny)
        sql += u" SklepZaleznosc SZFO, SklepDok SFO,"_s;
    const int kontrahent = PodajKontrahentaFiltra();
    if (kontrahent >= 0)
        sql += u" SklepKontr SKH,"_s;
    // SklepDok SD has to stay last in the comma list: an explicit join binds tighter than a comma,
    // so the outer joins that follow attach to SD and can refer to its columns. For the same
    // reason the optional tables come earlier, each with its own trailing comma.
    sql += u" Sklep S, SklepDok SD"_s;
    if (s.IdDokRozliczajacego >= 0)
        sql += u" left outer join Dok DPR on (DPR.DokId = SD.DokId)"_s
               u" left outer join Rozlicza PR on (PR.RozliczanyDokId = DPR.DokId and PR.DokId = "_s +
               Liczba(s.IdDokRozliczajacego) + u")"_s;
    sql += u"\r\n"_s;
    // FiltrAktywnych 0 keeps active documents, 1 inactive ones, and other values keep both. Each
    // branch opens the where clause, which lets the later pieces start with "and".
    sql += FiltrAktywnych == 0   ? u"where SD.Aktywny <> 0\r\n"_s
           : FiltrAktywnych == 1 ? u"where SD.Aktywny = 0\r\n"_s
                                 : u"where SD.Aktywny is not null\r\n"_s;
    sql += u"and   S.SklepId = SD.SklepId\r\n"_s;
    // This is an inner join, so while the flag is set a document without a follower of type 35 or
    // 38 is not listed.
    if (s.OdliczDokumentNastepny)
        sql +=
            u"and   SD.SklepId = SZFO.PoprzedniSklepId and SD.SklepDokId = SZFO.PoprzedniSklepDokId and\r\n"
            "      SZFO.SklepId = SFO.SklepId and SZFO.SklepDokId = SFO.SklepDokId\r\n"
            "and   SFO.TypDok in (35, 38)\r\n"_s;
    if (kontrahent >= 0) {
        sql += CzyFiltrKontrahentaWgPlatnika()
                   ? u"and   SKH.SklepId = SD.SklepId and SKH.SklepKontrId = SD.SklepPlatnikId\r\n"_s
                   : u"and   SKH.SklepId = SD.SklepId and SKH.SklepKontrId = SD.SklepKontrId\r\n"_s;
        sql += u"and   SKH.KontrId = "_s + Liczba(kontrahent) + u"\r\n"_s;
    }
    // A subquery is used instead of a join so that a document with the same goods in several
    // positions still gives one row. With CzyFiltrTowaruPrzezNastepne the positions of the
    // following documents are searched, not the document's own.
    const int towar = PodajTowarFiltra();
    if (towar >= 0) {
        sql +=
            u"and   exists (select SPD.SklepId, SPD.SklepDokId, SPD.Kolejnosc from SklepPozDok SPD, SklepTowar ST"_s;
        if (CzyFiltrTowaruPrzezNastepne())
            sql +=
                u", SklepZaleznosc SZ where SZ.PoprzedniSklepDokId = SD.SklepDokId and SZ.PoprzedniSklepId = "
                "SD.SklepId \r\n"
                "              and SPD.SklepDokId = SZ.SklepDokId and SPD.SklepId = SZ.SklepId \r\n"_s;
        else
            sql +=
                u"\r\n              where SPD.SklepId = SD.SklepId and SPD.SklepDokId = SD.SklepDokId\r\n"_s;
        sql += u"              and   SPD.SklepId = ST.SklepId and SPD.SklepTowId = ST.SklepTowId\r\n"
               "              and   ST.TowId = "_s +
               Liczba(towar) + u")\r\n"_s;
    }
    sql += WarunekRozliczen();
    // Text put in place of this marker must start with its own "and" and leave a complete
    // condition, since more conditions follow it.
    sql += u":DodatkoweWarunki\r\n"_s;
    sql += WarunkiDat();
    if (!CzyBezSklepow()) {
        const TMacSetOfIntegers& sklepy = PodajSklepyFiltra();
        if (sklepy.GetCount() == 1)
            sql += u"and   SD.SklepId = "_s + Liczba(sklepy.GetValues(0)) + u"\r\n"_s;
        else
            sql += u"and   "_s + WarunekListy(u"SD.SklepId"_s, sklepy, 21) + u"\r\n"_s;
    }
    sql += WarunkiOpcji();
    // The shop's account is matched to the central one by its number, because the filter holds
    // KBId values while the document carries the shop's own SklepKBId.
    if (!CzyBezKontBankowych())
        sql += u" and exists (select top 1 KB.KBId from KontoBankowe KB, SklepKontoBankowe SKB where \r\n"
               "     SKB.SklepId = SD.SklepId and SKB.SklepKBId = SD.SklepKBId and \r\n"
               "     SKB.Numer = KB.Numer and \r\n"
               "     "_s +
               WarunekListy(u"KB.KBId"_s, PodajKontaBankoweFiltra(), 1) + u" \r\n     ) \r\n"_s;
    return sql;
}

// Counterpart of ZrodlaSklepowe for own documents, with the same layout: optional tables first,
// Dok D last before the outer join, and then the conditions. It adds filters for cash desk, locks
// and warehouses.
QString TDmQORListaDokumentowBase::ZrodlaWlasne(const TStan& s)
{
    using namespace DmQORListaDokumentowBase_Zapytanie_detail;
    QString sql = u"from :DodatkoweTabele"_s;
    if (s.OdliczDokumentNastepny)
        sql += u" Zaleznosc ZFO, Dok FO,"_s;
    const int kontrahent = PodajKontrahentaFiltra();
    if (kontrahent >= 0)
        sql += u" DokKontr DKH,"_s;
    const int kasa = PodajKaseFiltra();
    if (kasa >= 0)
        sql += u" DokKasa DKS,"_s;
    sql += u" Dok D"_s;
    if (s.IdDokRozliczajacego >= 0)
        sql += u" left outer join Rozlicza PR on (PR.RozliczanyDokId = D.DokId and PR.DokId = "_s +
               Liczba(s.IdDokRozliczajacego) + u")"_s;
    sql += u"\r\n"_s;
    const QString aktywne = FiltrAktywnych == 0   ? u"D.Aktywny <> 0"_s
                            : FiltrAktywnych == 1 ? u"D.Aktywny = 0"_s
                                                  : u"D.Aktywny is not null"_s;
    sql += u"where "_s + aktywne + u"\r\n"_s;
    // 1 keeps documents without a row in Zasob, 2 those having a row with Typ filled in, 3 those
    // having one with Typ blank. Other values add no condition.
    if (FiltrBlokad >= 1 && FiltrBlokad <= 3) {
        sql += FiltrBlokad == 1 ? u"and D.DokId not in "_s : u"and exists "_s;
        sql += u"(Select Id from Zasob where Id = D.DokId and Tabela = 1073"_s;
        if (FiltrBlokad != 1)
            sql += FiltrBlokad == 2 ? u" and Typ <> ''"_s : u" and Typ = ''"_s;
        sql += u")\r\n"_s;
    }
    if (s.OdliczDokumentNastepny)
        sql += u"and   D.DokId = ZFO.PoprzedniDokId and ZFO.DokId = FO.DokId\r\n"
               "and   FO.TypDok in (35, 38)\r\n"_s;
    if (kontrahent >= 0) {
        // As payer the filter is the payer's own condition, written by the list that offers it.
        if (CzyFiltrKontrahentaWgPlatnika())
            sql += u"and  DKH.DokId = D.DokId\r\n"_s;
        else
            sql += u"and   DKH.DokId = D.DokId and DKH.KontrId = "_s + Liczba(kontrahent) + u"\r\n"_s;
    }
    const int towar = PodajTowarFiltra();
    if (towar >= 0) {
        const QString t = Liczba(towar);
        // Here documents of type 6 are searched by their own positions and those of type 63 by the
        // positions of their followers; other types match nothing. This test comes first, so it
        // wins when CzyFiltrTowaruPrzezNastepne is true as well.
        if (CzyFiltrTowaruRowniezNastepne())
            // Both tests in one parenthesis: an "or" on its own would let a matching document past every
            // other condition of the statement.
            sql += u"and (exists (select PD.DokId, PD.Kolejnosc from PozDok PD\r\n"
                   "            where PD.DokId = D.DokId and PD.TowId = "_s +
                   t +
                   u" and D.TypDok = 6)\r\n"
                   "     or exists (select PD.DokId, PD.Kolejnosc from PozDok PD, Zaleznosc Z\r\n"
                   "            where Z.PoprzedniDokId = D.DokId and PD.DokId = Z.DokId and PD.TowId = "_s +
                   t + u"\r\n            and D.TypDok = 63 and "_s + aktywne + u"))\r\n"_s;
        else if (CzyFiltrTowaruPrzezNastepne())
            sql += u"and   exists (select PD.DokId, PD.Kolejnosc from PozDok PD, Zaleznosc Z\r\n"
                   "              where Z.PoprzedniDokId = D.DokId and PD.DokId = Z.DokId and PD.TowId = "_s +
                   t + u")\r\n"_s;
        else
            sql += u"and   exists (select PD.DokId, PD.Kolejnosc from PozDok PD\r\n"
                   "              where PD.DokId = D.DokId and PD.TowId = "_s +
                   t + u")\r\n"_s;
    }
    sql += WarunekRozliczen();
    if (kasa >= 0)
        sql += u"and   DKS.DokId = D.DokId and DKS.KasaId = "_s + Liczba(kasa) + u"\r\n"_s;
    sql += u":DodatkoweWarunki\r\n"_s;
    sql += WarunkiDat();
    const int magazyn = PodajMagazynFiltra();
    if (magazyn >= 0)
        sql += u"and   D.MagId = "_s + Liczba(magazyn) + u"\r\n"_s;
    sql += WarunkiOpcji();
    TMacSetOfIntegers magazyny(100);
    // A true result means the user is restricted to the given set. The condition comes on top of
    // the chosen warehouse above: with warehouse 7 chosen and 2 and 3 allowed, no document matches
    // both.
    if (Wykazy->PodajMagazynyUzytkownika(&magazyny))
        sql += WarunekMagazynow(magazyny);
    if (!CzyBezKontBankowych())
        sql += u" and exists (select DKB.KBId from DokKontoBankowe DKB \r\n"
               "     where DKB.DokId = D.DokId \r\n"
               "     and "_s +
               WarunekListy(u"DKB.KBId"_s, PodajKontaBankoweFiltra(), 1) + u" \r\n     ) \r\n"_s;
    return sql;
}

// Limits the list to the user's warehouses in one of three forms: a condition that matches
// nothing, a plain list, or chunks when there are more than 255. For the transfer types 11 and 12
// it then also checks the warehouse of the linked document.
QString TDmQORListaDokumentowBase::WarunekMagazynow(const TMacSetOfIntegers& magazyny)
{
    using namespace DmQORListaDokumentowBase_Zapytanie_detail;
    // The user is restricted: the restriction is never dropped, however many warehouses there are, and
    // without an existing warehouse it matches nothing.
    QString sql;
    if (magazyny.GetCount() == 0) {
        sql = u"and   D.MagId in (\r\n -1)\r\n"_s;
    } else if (magazyny.GetCount() <= NajwiecejWLiscie) {
        sql = u"and   D.MagId in ("_s;
        for (int i = 0; i < magazyny.GetCount(); ++i) {
            if (i > 0)
                sql += u","_s;
            // Every sixteenth number, counted from the first, starts a new line; the comma is
            // already written before it.
            sql += i % 16 == 0 ? u"\r\n "_s : u" "_s;
            sql += Liczba(magazyny.GetValues(i));
        }
        sql += u")\r\n"_s;
    } else {
        sql = u"and   "_s + WarunekListy(u"D.MagId"_s, magazyny, 6) + u"\r\n"_s;
    }
    // With no warehouses the condition above already rules out all rows, and the checks below
    // would have an empty list to compare with.
    if (magazyny.GetCount() == 0)
        return sql;
    TQORTypyDokumentow typy;
    PodajTypyDokumentow(typy);
    // The negation encloses the whole condition. With 300 warehouses it covers both chunks joined
    // by "or"; negating the first alone would let through documents that it should exclude.
    const QString poza = u"not ("_s + WarunekListy(u"DPom.MagId"_s, magazyny, 1) + u")"_s;
    // A transfer's other half outside the user's warehouses hides the half inside them.
    if (typy.Zawiera(12))
        sql += u"and   not exists ( select top 1 DPom.DokId from Dok DPom, Zaleznosc Z where \r\n"
               "       DPom.DokId = Z.PoprzedniDokId and D.DokId = Z.DokId\r\n"
               "       and DPom.TypDok = 11 and D.TypDok = 12\r\n"
               "       and "_s +
               poza + u" ) \r\n"_s;
    // The same check from the other end of the link: a document of type 11 is the earlier one, so
    // D takes the PoprzedniDokId side and its partner of type 12 the DokId side.
    if (typy.Zawiera(11))
        sql += u"and   not exists ( select top 1 DPom.DokId from Dok DPom, Zaleznosc Z where \r\n"
               "       DPom.DokId = Z.DokId and D.DokId = Z.PoprzedniDokId\r\n"
               "       and DPom.TypDok = 12 and D.TypDok = 11\r\n"
               "       and "_s +
               poza + u" ) \r\n"_s;
    return sql;
}
