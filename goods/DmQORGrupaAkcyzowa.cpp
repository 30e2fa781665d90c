/*
 * Reads, checks and saves excise groups together with their dated table of rates, and offers
 * helpers for the coded pattern options and the lists of CN digits. The rates are loaded only when
 * PodajTabele is first called; a save leaves the stored ones alone if that never happened.
 * WczytajTabeleAkcyzowa gives the rows in date order, by whole days for editing or with exact
 * times for comparison. ZapiszTabeleAkcyzowa uses the exact form to delete, insert and update just
 * the rows that differ. Outside the exceptions tested in SprawdzNarzucona, groups imposed by head
 * office are refused for change and deletion.
 */
#include "goods/DmQORGrupaAkcyzowa.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORGrupaAkcyzowa_detail
{

// These names serve as dataset fields, as columns and as statement parameters, so all three must
// stay spelled alike.
const QStringList Stawki{u"StawkaAkc"_s, u"ProcCenyMax"_s, u"MinStawkaAkc"_s};

// A null rate stays null on its way to the database and does not turn into 0.
QVariant Wartosc(const TMField& pole)
{
    return pole.GetIsNull() ? QVariant() : QVariant(pole.GetAsCurrency().ToDouble());
}

// In a shop (other than under program 6) a group imposed by head office is not changed.
void SprawdzNarzucona(TDmQORWDWykazy* wykazy, int grAkcId)
{
    int sklep = 0;
    TQORBazaDanych& baza = *wykazy->PodajBazeDanych();
    if (!wykazy->PodajNumerSklepu(sklep, false) || sklep <= 0 || baza.NumerProgramu() == 6)
        return;
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select CentrGrAkcId from GrupaAkcyzowa where GrAkcId = :Id"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(grAkcId);
    q.Open();
    if (!q.IsEmpty() && !q.FieldByName(u"CentrGrAkcId"_s).GetIsNull())
        throw EQORWDError(2951);
}

// The statements passed in select a min(), which returns one row even when nothing matches; the
// test is therefore for a null value, not for an empty result.
bool Uzywana(TQORBazaDanych& baza, const QString& sql, int grAkcId)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(sql);
    q.ParamByName(u"Id"_s).SetAsInteger(grAkcId);
    q.Open();
    return !q.GetFields().GetField(0)->GetIsNull();
}

} // namespace DmQORGrupaAkcyzowa_detail

namespace akcyza = DmQORGrupaAkcyzowa_detail;

TDmQORGrupaAkcyzowa::TDmQORGrupaAkcyzowa(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORElement(owner, wykazy)
{
    for (const QString& pole : {u"Kod"_s, u"Nazwa"_s, u"AkcJM"_s, u"DodJM"_s, u"OpcjeWzoru"_s, u"PrefiksyCN"_s})
        Query->GetFields().Add(pole, ftString);
    Query->GetFields().Add(u"GrAkcId"_s, ftInteger);
    Query->GetFields().Add(u"IleDodJMWAkcJM"_s, ftCurrency);
    Query->GetFields().Add(u"CentrGrAkcId"_s, ftInteger);
}

TDmQORGrupaAkcyzowa::~TDmQORGrupaAkcyzowa() = default;

QString TDmQORGrupaAkcyzowa::PodajKod() { return Query->FieldByName(u"Kod"_s).GetAsString(); }
void TDmQORGrupaAkcyzowa::UstawKod(const QString& kod) { Query->FieldByName(u"Kod"_s).SetAsString(kod.trimmed()); }
QString TDmQORGrupaAkcyzowa::PodajNazwe() { return Query->FieldByName(u"Nazwa"_s).GetAsString(); }
void TDmQORGrupaAkcyzowa::UstawNazwe(const QString& nazwa)
{
    Query->FieldByName(u"Nazwa"_s).SetAsString(nazwa.trimmed());
}
QString TDmQORGrupaAkcyzowa::PodajAkcJM() { return Query->FieldByName(u"AkcJM"_s).GetAsString(); }
void TDmQORGrupaAkcyzowa::UstawAkcJM(const QString& jm) { Query->FieldByName(u"AkcJM"_s).SetAsString(jm.trimmed()); }
QString TDmQORGrupaAkcyzowa::PodajDodJM() { return Query->FieldByName(u"DodJM"_s).GetAsString(); }
void TDmQORGrupaAkcyzowa::UstawDodJM(const QString& jm) { Query->FieldByName(u"DodJM"_s).SetAsString(jm.trimmed()); }

// A missing conversion rate reads as 1, the same value Wartosci() saves when an additional unit is
// given.
Currency TDmQORGrupaAkcyzowa::PodajIleDodJMWAkcJM()
{
    const TMField& pole = Query->FieldByName(u"IleDodJMWAkcJM"_s);
    return pole.GetIsNull() ? Currency::FromInt(1) : PobierzKursZPola(pole);
}

void TDmQORGrupaAkcyzowa::UstawIleDodJMWAkcJM(Currency ile)
{
    UstawKursWPolu(Query->FieldByName(u"IleDodJMWAkcJM"_s), ile);
}

// Normalised on reading as well as on writing, so a stored text with other separators comes out in
// the same form.
QString TDmQORGrupaAkcyzowa::PodajPrefiksyCN()
{
    return NormalizujPrefiksyCN(Query->FieldByName(u"PrefiksyCN"_s).GetAsString());
}

void TDmQORGrupaAkcyzowa::UstawPrefiksyCN(const QString& prefiksy)
{
    Query->FieldByName(u"PrefiksyCN"_s).SetAsString(NormalizujPrefiksyCN(prefiksy));
}

int TDmQORGrupaAkcyzowa::PodajWzor()
{
    int wzor = 0, sklad = 0;
    OdkodujOpcjeWzoru(Query->FieldByName(u"OpcjeWzoru"_s).GetAsString(), wzor, sklad);
    return wzor;
}

// Both options share one text field, so setting one encodes it again together with the current
// value of the other.
void TDmQORGrupaAkcyzowa::UstawWzor(int wzor)
{
    Query->FieldByName(u"OpcjeWzoru"_s).SetAsString(ZakodujOpcjeWzoru(wzor, PodajSklad()));
}

int TDmQORGrupaAkcyzowa::PodajSklad()
{
    int wzor = 0, sklad = 0;
    OdkodujOpcjeWzoru(Query->FieldByName(u"OpcjeWzoru"_s).GetAsString(), wzor, sklad);
    return sklad;
}

void TDmQORGrupaAkcyzowa::UstawSklad(int sklad)
{
    Query->FieldByName(u"OpcjeWzoru"_s).SetAsString(ZakodujOpcjeWzoru(PodajWzor(), sklad));
}

bool TDmQORGrupaAkcyzowa::CzyNarzuconaCentralnie()
{
    return !Query->FieldByName(u"CentrGrAkcId"_s).GetIsNull();
}

// The table is read by whole days on first use and then kept, with the user's edits, until the
// record closes. A new group passes -1 and gets an empty table with its fields ready.
TMCustomDataSet& TDmQORGrupaAkcyzowa::PodajTabele()
{
    if (!Tabela) {
        Tabela = std::make_unique<TKMQuery>();
        WczytajTabeleAkcyzowa(*Tabela, Wykazy, CzyNowy() ? -1 : PodajId(), true);
    }
    return *Tabela;
}

void TDmQORGrupaAkcyzowa::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select GrAkcId, Kod, Nazwa, AkcJM, DodJM, IleDodJMWAkcJM, OpcjeWzoru, PrefiksyCN, CentrGrAkcId "
                  "from GrupaAkcyzowa where GrAkcId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

// Without this the next record opened in the same object would show, and save, the rates of the
// previous one.
void TDmQORGrupaAkcyzowa::PrzedZamknieciem()
{
    Tabela.reset();
}

void TDmQORGrupaAkcyzowa::PoOtwarciu(bool nowy, int)
{
    if (!nowy)
        return;
    for (const QString& pole : {u"Kod"_s, u"Nazwa"_s, u"AkcJM"_s, u"DodJM"_s})
        Query->FieldByName(pole).SetAsString(QString());
    Query->FieldByName(u"OpcjeWzoru"_s).SetAsString(ZakodujOpcjeWzoru(0, 0));
}

// Raises 2947 or 2949 for an empty code or name, and 2948 or 2950 when another group already has
// it. The group being saved is passed over by its id.
void TDmQORGrupaAkcyzowa::Sprawdz(int pomijaneId)
{
    if (PodajKod().trimmed().isEmpty())
        throw EQORWDError(2947);
    if (PodajNazwe().trimmed().isEmpty())
        throw EQORWDError(2949);
    for (const auto& [pole, kod] : {std::pair{u"Kod"_s, 2948}, std::pair{u"Nazwa"_s, 2950}}) {
        TKMQuery q;
        PodajBazeDanych()->PowiazQuery(q);
        // A column name cannot be a statement parameter, so it is joined into the text; it comes
        // only from the two constants above.
        q.SetSQL(u"select GrAkcId from GrupaAkcyzowa where "_s + pole + u" = :Tekst and GrAkcId <> :Id"_s);
        q.ParamByName(u"Tekst"_s).SetAsString(Query->FieldByName(pole).GetAsString().trimmed());
        q.ParamByName(u"Id"_s).SetAsInteger(pomijaneId);
        q.Open();
        if (!q.IsEmpty())
            throw EQORWDError(kod);
    }
}

// Values shared by the insert and the update. CentrGrAkcId is not among them, so a save does not
// alter the head office mark. Without an additional unit its conversion rate is stored as null.
QVariantMap TDmQORGrupaAkcyzowa::Wartosci()
{
    const TMField& ile = Query->FieldByName(u"IleDodJMWAkcJM"_s);
    const bool bezDodJM = PodajDodJM().trimmed().isEmpty();
    return {{u"Kod"_s, PodajKod().trimmed()},
            {u"Nazwa"_s, PodajNazwe().trimmed()},
            {u"AkcJM"_s, PodajAkcJM()},
            {u"DodJM"_s, PodajDodJM()},
            {u"Ile"_s, bezDodJM ? QVariant() : QVariant(ile.GetIsNull() ? 1.0 : ile.GetAsCurrency().ToDouble())},
            {u"Opcje"_s, Query->FieldByName(u"OpcjeWzoru"_s).GetAsString()},
            {u"Prefiksy"_s, PodajPrefiksyCN()}};
}

int TDmQORGrupaAkcyzowa::Dodaj()
{
    Sprawdz(-1);
    TQORBazaDanych& baza = *PodajBazeDanych();
    int id = -1;
    {
        // Keeps the insert and the reading of the generated id together, so that another thread's
        // insert under the same lock cannot change which id is returned.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(u"insert into GrupaAkcyzowa (Kod, Nazwa, AkcJM, DodJM, IleDodJMWAkcJM, OpcjeWzoru, PrefiksyCN, "
                     "Zmiana) values (:Kod, :Nazwa, :AkcJM, :DodJM, :Ile, :Opcje, :Prefiksy, getdate())"_s,
                     Wartosci());
        id = baza.PobierzAutoId();
    }
    // Rates come after the insert because their rows need the new id.
    if (Tabela)
        ZapiszTabeleAkcyzowa(*Tabela, Wykazy, id);
    return id;
}

void TDmQORGrupaAkcyzowa::Aktualizuj(int id)
{
    Sprawdz(id);
    // Must come before the first write, so a refused change leaves both the rates and the group as
    // they were.
    akcyza::SprawdzNarzucona(Wykazy, id);
    if (Tabela)
        ZapiszTabeleAkcyzowa(*Tabela, Wykazy, id);
    QVariantMap wartosci = Wartosci();
    wartosci.insert(u"Id"_s, id);
    PodajBazeDanych()->ExecSQL(
        u"update GrupaAkcyzowa set Kod = :Kod, Nazwa = :Nazwa, AkcJM = :AkcJM, DodJM = :DodJM, "
        "IleDodJMWAkcJM = :Ile, OpcjeWzoru = :Opcje, PrefiksyCN = :Prefiksy, Zmiana = getdate() "
        "where GrAkcId = :Id"_s,
        wartosci);
}

// Builds a zero, a digit for the pattern and a letter for sklad: 0 and 0 give "01N", 1 and 2 give
// "02P". Unlisted values fall back to the digit 1 and the letter N.
QString ZakodujOpcjeWzoru(int wzor, int sklad)
{
    const QChar znakWzoru = wzor == 1 ? u'2' : wzor == 2 ? u'3' : u'1';
    QString znakSkladu = u"N"_s;
    if (sklad == 1)
        znakSkladu = u"A"_s;
    else if (sklad == 2)
        znakSkladu = u"P"_s;
    else if (sklad == 3)
        znakSkladu = TMLgTools::GetString(u"QorWyDok_DQorGrAk"_s, u"TDmQORGrZakodujOstr"_s, u"K"_s);
    return u'0' + QString(znakWzoru) + znakSkladu;
}

// Text shorter than three characters or not starting with 0 returns false with both values 0.
// Otherwise unknown characters read as 0, and anything after the third is ignored: "03a" gives 2
// and 1.
bool OdkodujOpcjeWzoru(const QString& tekst, int& wzor, int& sklad)
{
    const QString t = tekst.trimmed();
    wzor = 0;
    sklad = 0;
    if (t.size() <= 2 || t[0] != u'0')
        return false;
    wzor = t[1] == u'2' ? 1 : t[1] == u'3' ? 2 : 0;
    const QChar s = t[2].toUpper();
    sklad = s == u'A' ? 1 : s == u'P' ? 2 : s == u'K' ? 3 : 0;
    return true;
}

// Fills the dataset afresh and returns its row count. With dniami the time of day is cut off and
// only the first row read for a day is kept; without it, every row stays with its exact time.
int WczytajTabeleAkcyzowa(TMCustomDataSet& tabela, TDmQORWDWykazy* wykazy, int grAkcId, bool dniami)
{
    tabela.Close();
    auto zapewnij = [&](const QString& nazwa, TMFieldType typ) {
        if (TMField* pole = tabela.FindField(nazwa))
            pole->SetType(typ);
        else
            tabela.GetFields().Add(nazwa, typ);
    };
    zapewnij(u"OdDaty"_s, ftDateTime);
    for (const QString& nazwa : akcyza::Stawki)
        zapewnij(nazwa, ftCurrency);
    // A query has to be told to open without a statement; another kind of dataset is simply
    // opened.
    if (auto* q = dynamic_cast<TKMQuery*>(&tabela))
        q->SetOpenEmpty(true);
    tabela.Open();
    if (grAkcId < 0)
        return 0;
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select OdDaty, StawkaAkc, ProcCenyMax, MinStawkaAkc from TabelaAkcyzowa where GrAkcId = :Id"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(grAkcId);
    q.Open();
    for (; !q.GetEof(); q.Next()) {
        TDateTime data = q.FieldByName(u"OdDaty"_s).GetAsDateTime();
        if (dniami)
            data = data.Date();
        int miejsce = -1;
        bool pominiety = false;
        // Insertion sort by date, as the select sets no order. With 1 January and 1 March present,
        // 1 February stops at index 1 and goes in before March; a date later than all others is
        // appended.
        for (int i = 0; i < tabela.GetCount(); ++i) {
            tabela.SetPosition(i);
            const TDateTime jest = tabela.FieldByName(u"OdDaty"_s).GetAsDateTime();
            if (dniami && jest.Date().Value() == data.Value()) {
                pominiety = true;
                break;
            }
            if (jest.Value() > data.Value()) {
                miejsce = i;
                break;
            }
        }
        if (pominiety)
            continue;
        if (miejsce >= 0) {
            tabela.SetPosition(miejsce);
            tabela.Insert();
        } else
            tabela.Append();
        tabela.FieldByName(u"OdDaty"_s).SetAsDateTime(data);
        // Null rates are left unset, so that a missing rate can still be told from a rate of 0.
        for (const QString& nazwa : akcyza::Stawki)
            if (!q.FieldByName(nazwa).GetIsNull())
                tabela.FieldByName(nazwa).SetAsCurrency(q.FieldByName(nazwa).GetAsCurrency());
    }
    return tabela.GetCount();
}

// Null equals only null, so null and 0 count as different. Amounts are compared in their raw form,
// without rounding through a floating-point number.
bool CzyRozneWartosci(const TMField& a, const TMField& b)
{
    if (a.GetIsNull() || b.GetIsNull())
        return a.GetIsNull() != b.GetIsNull();
    return a.GetAsCurrency().Raw() != b.GetAsCurrency().Raw();
}

// Makes the stored rows match the edited table within one transaction. The saved rows are read
// with exact times: a row saved for 13:00 does not equal the edited midnight of that day, so it is
// deleted and inserted again at midnight.
void ZapiszTabeleAkcyzowa(TMCustomDataSet& tabela, TDmQORWDWykazy* wykazy, int grAkcId)
{
    TQORBazaDanych& baza = *wykazy->PodajBazeDanych();
    TQORTransakcja transakcja(baza);
    TKMQuery zapisane;
    WczytajTabeleAkcyzowa(zapisane, wykazy, grAkcId, false);
    auto dzien = [](TMCustomDataSet& t, int i) {
        t.SetPosition(i);
        return t.FieldByName(u"OdDaty"_s).GetAsDateTime();
    };
    for (int s = 0; s < zapisane.GetCount(); ++s) {
        const TDateTime data = dzien(zapisane, s);
        bool zostaje = false;
        for (int e = 0; e < tabela.GetCount() && !zostaje; ++e)
            zostaje = dzien(tabela, e).Date().Value() == data.Value();
        // Deletes by the exact stored time; the date alone would not match a row saved with an
        // hour.
        if (!zostaje)
            baza.ExecSQL(u"delete from TabelaAkcyzowa where GrAkcId = :Id and OdDaty = :Data"_s,
                         {{u"Id"_s, grAkcId}, {u"Data"_s, data.ToQDateTime()}});
    }
    for (int e = 0; e < tabela.GetCount(); ++e) {
        const TDateTime data = dzien(tabela, e).Date();
        QVariantMap wartosci{{u"Id"_s, grAkcId}, {u"Data"_s, data.ToQDateTime()}};
        for (const QString& nazwa : akcyza::Stawki)
            wartosci.insert(nazwa, akcyza::Wartosc(tabela.FieldByName(nazwa)));
        int znaleziony = -1;
        for (int s = 0; s < zapisane.GetCount() && znaleziony < 0; ++s)
            if (dzien(zapisane, s).Value() == data.Value())
                znaleziony = s;
        tabela.SetPosition(e);
        if (znaleziony < 0) {
            baza.ExecSQL(u"insert into TabelaAkcyzowa (GrAkcId, OdDaty, StawkaAkc, ProcCenyMax, MinStawkaAkc) "
                         "values (:Id, :Data, :StawkaAkc, :ProcCenyMax, :MinStawkaAkc)"_s,
                         wartosci);
            continue;
        }
        zapisane.SetPosition(znaleziony);
        bool rozne = false;
        for (const QString& nazwa : akcyza::Stawki)
            rozne = rozne || CzyRozneWartosci(tabela.FieldByName(nazwa), zapisane.FieldByName(nazwa));
        // Rows with equal rates are not written at all.
        if (rozne)
            baza.ExecSQL(u"update TabelaAkcyzowa set StawkaAkc = :StawkaAkc, ProcCenyMax = :ProcCenyMax, "
                         "MinStawkaAkc = :MinStawkaAkc where GrAkcId = :Id and OdDaty = :Data"_s,
                         wartosci);
    }
    transakcja.Zatwierdz();
}

// A group used by goods or document items raises 2952, and this is tested before the head office
// rule. Rates are deleted before the group they belong to.
void UsunGrupeAkcyzowa(TDmQORWDWykazy* wykazy, int grAkcId)
{
    TQORBazaDanych& baza = *wykazy->PodajBazeDanych();
    TQORTransakcja transakcja(baza);
    if (akcyza::Uzywana(baza, u"select min(TowId) from TowAkcyza where GrAkcId = :Id"_s, grAkcId) ||
        akcyza::Uzywana(baza, u"select min(DokId) from PozAkcyza where GrAkcId = :Id"_s, grAkcId))
        throw EQORWDError(2952);
    akcyza::SprawdzNarzucona(wykazy, grAkcId);
    const QVariantMap klucz{{u"Id"_s, grAkcId}};
    baza.ExecSQL(u"delete from TabelaAkcyzowa where GrAkcId = :Id"_s, klucz);
    baza.ExecSQL(u"delete from GrupaAkcyzowa where GrAkcId = :Id"_s, klucz);
    transakcja.Zatwierdz();
}

// Accepts ASCII digits only: "2204 21-38" gives "22042138".
QString ZostawTylkoCyfry(const QString& tekst)
{
    QString wynik;
    for (QChar z : tekst.trimmed())
        if (z >= u'0' && z <= u'9')
            wynik += z;
    return wynik;
}

// Turns the listed separators into semicolons and drops other non-digits: "2204, 2205.10/" becomes
// "2204;2205;10". A dot separates too, so "2205.10" makes two entries.
QString NormalizujPrefiksyCN(const QString& tekst)
{
    QString wynik;
    for (QChar z : tekst.trimmed()) {
        if (QStringView(u" ,.:/\\").contains(z))
            wynik += u';';
        else if ((z >= u'0' && z <= u'9') || z == u';')
            wynik += z;
    }
    // One replacement only halves a longer run, as four semicolons become two, so it is repeated
    // until no pair is left. After that, at most one remains at each end.
    while (wynik.contains(u";;"_s))
        wynik.replace(u";;"_s, u";"_s);
    if (wynik.startsWith(u';'))
        wynik.remove(0, 1);
    if (wynik.endsWith(u';'))
        wynik.chop(1);
    return wynik;
}

// The result is the length of the longest matching entry, and 0 means no match or an empty list or
// code. For "2204;22042" and the code "2204 21", both entries match and the answer is 5.
int DopasujPrefiksCN(const QString& prefiksy, const QString& kod)
{
    const QString lista = NormalizujPrefiksyCN(prefiksy);
    const QString cyfry = ZostawTylkoCyfry(kod);
    if (lista.isEmpty() || cyfry.isEmpty())
        return 0;
    int najdluzszy = 0;
    for (const QString& prefiks : lista.split(u';', Qt::SkipEmptyParts))
        if (cyfry.contains(prefiks.trimmed()))
            najdluzszy = std::max(najdluzszy, int(prefiks.trimmed().size()));
    return najdluzszy;
}
