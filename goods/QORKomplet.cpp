/*
 * Keeps named goods sets as text in Zasob, cut into chunks numbered from 1 under the set's name,
 * and ties goods to a set by writing that name into one of four description columns of Towar.
 * TQORKomplet carries the stored name, the current name and the lines of text from loading to
 * saving, and the difference between the two names decides whether a save is a rename. Saving and
 * deleting share the free functions below, which open transactions of their own within the
 * caller's. The last function is separate and removes dated Zasob entries.
 */
#include "goods/QORKomplet.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "framework/ZmianyKonfiguracji.h"
#include "goods/OknaKompletow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace QORKomplet_detail
{

constexpr int TabelaKompletow = 1001;
constexpr int TabelaWpisowMagazynu = 1075;
constexpr int DlugoscNazwy = 40;
constexpr int DlugoscKawalka = 255;
const QString Crlf = u"\r\n"_s;

// Set names compare without regard to case on both engines, as their equality everywhere assumes.
const QString WarunekNazwy = u"and   lower(Typ) = lower(:Nazwa)"_s;

// One chunk of the text from line `i` on: whole lines joined by CR LF while they fit, a longer line cut.
QString NastepnyKawalek(const QStringList& linie, int& i)
{
    // The caller must make sure that line i exists. Lines of 100, 150 and 10 characters give a
    // first chunk of 252, since 100 + 2 + 150 fits in 255, and the third line opens the next
    // chunk. The line break between two chunks is not stored; loading restores it by starting each
    // chunk on a new line.
    QString kawalek = linie[i++].left(DlugoscKawalka);
    while (i < linie.size() && kawalek.size() + 2 + linie[i].size() <= DlugoscKawalka)
        kawalek += Crlf + linie[i++];
    return kawalek;
}

QStringList NaLinie(const QString& tekst)
{
    // Splitting an empty string would give one empty line rather than none.
    return tekst.isEmpty() ? QStringList() : tekst.split(Crlf);
}

bool CzyJestKawalek(const TQORBazaDanych& baza, int id, const QString& nazwa)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select Id from Zasob\r\nwhere Tabela = :Tabela\r\nand   Id = :Id\r\n"_s + WarunekNazwy);
    q.ParamByName(u"Tabela"_s).SetAsInteger(TabelaKompletow);
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.ParamByName(u"Nazwa"_s).SetAsString(nazwa);
    q.Open();
    return !q.IsEmpty();
}

} // namespace QORKomplet_detail

namespace kp = QORKomplet_detail;

QString NormalizujNazweKompletu(const QString& nazwa)
{
    const QString n = nazwa.trimmed();
    // The second trim is needed because the cut can leave a space at the end: 39 letters, a space
    // and more text come out as the 39 letters.
    return n.size() > kp::DlugoscNazwy ? n.left(kp::DlugoscNazwy).trimmed() : n;
}

int NumerOpisuKompletu(TDmQORWDWykazy* wykazy)
{
    const TMCfgParam* p = wykazy->PodajParametr(56, false);
    const int n = p ? p->GetAsInteger() : 0;
    // Zero means that no column holds set names: the parameter is missing or outside 1 to 4. The
    // goods functions then do nothing.
    return n >= 1 && n <= 4 ? n : 0;
}

TQORKomplet::TQORKomplet(TDmQORWDWykazy* wykazy) : FWykazy(wykazy) {}

void TQORKomplet::Wyczysc()
{
    FNazwaZapisana.clear();
    FNazwa.clear();
    FTekst.clear();
}

void TQORKomplet::UstawNazwe(const QString& nazwa)
{
    FNazwa = NormalizujNazweKompletu(nazwa);
}

bool TQORKomplet::CzyZmienionoNazwe() const
{
    // A set without a stored name is not a rename, and neither is a change of letter case alone.
    return !FNazwaZapisana.isEmpty() && FNazwaZapisana.compare(FNazwa, Qt::CaseInsensitive) != 0;
}

bool TQORKomplet::CzyZmianaNazwy(const QString& tekst) const
{
    return !FNazwaZapisana.isEmpty() &&
           FNazwaZapisana.compare(NormalizujNazweKompletu(tekst), Qt::CaseInsensitive) != 0;
}

bool TQORKomplet::Wczytaj(const QString& nazwa, bool dopuscBrak)
{
    Wyczysc();
    UstawNazwe(nazwa);
    if (dopuscBrak && FNazwa.isEmpty())
        return false;
    TKMQuery q;
    FWykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select Typ, Sciezka from Zasob\r\nwhere Tabela = :Tabela\r\nand   Id = :Id\r\n"_s +
             kp::WarunekNazwy);
    bool jest = false;
    // Reads chunks until the first missing number, so a gap would end the text there. The first
    // chunk also supplies the name as stored, whose letter case may differ from the one asked for.
    for (int i = 1;; ++i) {
        q.Close();
        q.ParamByName(u"Tabela"_s).SetAsInteger(kp::TabelaKompletow);
        q.ParamByName(u"Id"_s).SetAsInteger(i);
        q.ParamByName(u"Nazwa"_s).SetAsString(FNazwa);
        q.Open();
        if (q.IsEmpty())
            break;
        const QString kawalek = q.FieldByName(u"Sciezka"_s).GetAsString();
        if (i == 1) {
            FNazwaZapisana = q.FieldByName(u"Typ"_s).GetAsString().trimmed();
            FTekst = kp::NaLinie(kawalek);
        } else {
            FTekst += kp::NaLinie(kawalek);
        }
        jest = true;
    }
    if (!jest && !dopuscBrak)
        throw EQORWDError(2001);
    return jest;
}

void TQORKomplet::Zapisz(int* ileTowarow)
{
    if (FNazwa.isEmpty())
        throw EQORWDError(2915);
    TQORBazaDanych& baza = *FWykazy->Baza;
    TQORTransakcja transakcja(baza);
    // A change of case alone skips this check, which would otherwise find the set itself and
    // refuse the save.
    if (CzyNowy() || CzyZmienionoNazwe())
        SprawdzNowaNazweKompletu(FWykazy, FNazwa);
    // Goods are looked up by the old name, so only a rename moves any; otherwise the set stays
    // empty and the count is 0. With a null pointer the goods keep the name they have.
    if (ileTowarow) {
        TMacSetOfIntegers towary;
        if (CzyZmienionoNazwe())
            PodajTowaryKompletu(FWykazy, towary, FNazwaZapisana);
        UstawKompletTowarom(FWykazy, towary, FNazwa);
        *ileTowarow = towary.GetCount();
    }
    // Called without a counter, this removes the chunks alone and leaves the goods' descriptions
    // as they are.
    if (!CzyNowy())
        UsunKomplet(FWykazy, FNazwaZapisana);

    int linia = 0;
    // Each number is deleted before the exit test, so the one just past the end is cleared too; a
    // leftover there would be read as more text. Two chunks of text mean inserts at 1 and 2 and a
    // bare delete at 3. An empty text still writes chunk 1, since that row is what makes the set
    // exist.
    for (int j = 1;; ++j) {
        const QVariantMap p{{u"Tabela"_s, kp::TabelaKompletow}, {u"Id"_s, j}, {u"Nazwa"_s, FNazwa}};
        baza.ExecSQL(
            u"delete from Zasob\r\nwhere Tabela = :Tabela\r\nand   Id = :Id\r\n"_s + kp::WarunekNazwy, p);
        if (linia >= FTekst.size() && j > 1)
            break;
        QVariantMap w = p;
        w.insert(u"Kawalek"_s, linia < FTekst.size() ? kp::NastepnyKawalek(FTekst, linia) : QString());
        baza.ExecSQL(
            u"insert into Zasob (Tabela, Id, Typ, Sciezka)\r\nvalues (:Tabela, :Id, :Nazwa, :Kawalek)"_s, w);
    }
    ZapiszCzasZmianyKompletow(baza);
    transakcja.Zatwierdz();
    // Set only after the commit, so a failed save leaves the object still knowing the name in the
    // database.
    FNazwaZapisana = FNazwa;
}

bool CzyKompletIstnieje(TDmQORWDWykazy* wykazy, const QString& nazwa)
{
    return kp::CzyJestKawalek(*wykazy->Baza, 1, NormalizujNazweKompletu(nazwa));
}

void SprawdzNowaNazweKompletu(TDmQORWDWykazy* wykazy, const QString& nazwa)
{
    if (CzyKompletIstnieje(wykazy, nazwa))
        throw EQORWDError(2916);
}

void UsunKomplet(TDmQORWDWykazy* wykazy, const QString& nazwa, int* ileTowarow)
{
    const QString n = NormalizujNazweKompletu(nazwa);
    TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    if (ileTowarow) {
        TMacSetOfIntegers towary;
        PodajTowaryKompletu(wykazy, towary, n);
        UstawKompletTowarom(wykazy, towary, QString());
        *ileTowarow = towary.GetCount();
    }
    // Stops at the first missing number. A name with no chunks deletes nothing, yet the sets'
    // change time is still written.
    for (int i = 1; kp::CzyJestKawalek(baza, i, n); ++i)
        baza.ExecSQL(u"delete from Zasob\r\nwhere Tabela = :Tabela\r\nand   Id = :Id\r\n"_s +
                         kp::WarunekNazwy,
                     {{u"Tabela"_s, kp::TabelaKompletow}, {u"Id"_s, i}, {u"Nazwa"_s, n}});
    ZapiszCzasZmianyKompletow(baza);
    transakcja.Zatwierdz();
}

int PodajTowaryKompletu(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& towary, const QString& nazwa)
{
    towary.Clear();
    const int n = NumerOpisuKompletu(wykazy);
    if (n == 0)
        return 0;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    // The column's number comes from the fixed range 1 to 4, never from a text.
    q.SetSQL(u"select TowId from Towar where lower(Opis%1) = lower(:Nazwa)"_s.arg(n));
    q.ParamByName(u"Nazwa"_s).SetAsString(NormalizujNazweKompletu(nazwa));
    q.Open();
    for (q.First(); !q.GetEof(); q.Next())
        towary.Add(q.FieldByName(u"TowId"_s).GetAsInteger());
    return towary.GetCount();
}

void UstawKompletTowarom(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& towary, const QString& nazwa)
{
    const int n = NumerOpisuKompletu(wykazy);
    if (towary.GetCount() == 0 || n == 0)
        return;
    const TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    const QString sql =
        u"update Towar set\r\n Opis%1 = :Nazwa,\r\n Zmiana = getdate(), ZmianaIstotna = getdate()\r\n"
        "where TowId = :TowId"_s.arg(n);
    const QString wartosc = NormalizujNazweKompletu(nazwa);
    for (int id : towary.Values())
        baza.ExecSQL(sql, {{u"Nazwa"_s, wartosc}, {u"TowId"_s, id}});
    transakcja.Zatwierdz();
}

bool EdytujKomplet(TDmQORWDWykazy* wykazy, bool jakoNowy, const QString& nazwa)
{
    TQORKomplet komplet(wykazy);
    // A new set with a blank name starts empty. A new one with a name is a copy: the source is
    // loaded and its stored name forgotten, so saving does not replace it. In both loading cases a
    // missing set throws.
    if (!(jakoNowy && nazwa.trimmed().isEmpty())) {
        komplet.Wczytaj(nazwa, false);
        if (jakoNowy)
            komplet.ZapomnijNazweZapisana();
    }
    return TOknaKompletow::Biezace().EdytujKompletWOknie(komplet);
}

bool WybierzKomplet(TDmQORWDWykazy* wykazy, QString& nazwa)
{
    // The choice is made on a copy, so the caller's name is untouched when the window is
    // cancelled.
    QString wybrana = NormalizujNazweKompletu(nazwa);
    if (!TOknaKompletow::Biezace().WybierzKompletZWykazu(wykazy, wybrana))
        return false;
    nazwa = wybrana;
    return true;
}

bool CzyWolnoEdytowacKomplety(TDmQORWDWykazy* wykazy)
{
    return wykazy->Baza->GetUprawnienia().Contains(296);
}

void UsunWpisyZasobuOdDaty(TDmQORWDWykazy* wykazy, int magId, TDateTime data)
{
    const TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(
        u"select Typ from Zasob\r\nwhere Tabela = :Tabela\r\nand   Id = :Id\r\norder by Tabela, Id, Typ"_s);
    q.ParamByName(u"Tabela"_s).SetAsInteger(kp::TabelaWpisowMagazynu);
    q.ParamByName(u"Id"_s).SetAsInteger(magId);
    q.Open();
    // The names are gathered and the query closed before the first delete, so no delete runs under
    // an open cursor. They are kept untrimmed to match the stored text.
    QStringList doUsuniecia;
    for (q.First(); !q.GetEof(); q.Next()) {
        const QString typ = q.FieldByName(u"Typ"_s).GetAsString();
        const std::optional<TDateTime> dzien = TdtTools::TryFromString(typ.trimmed());
        // A Typ that does not parse as a date is compared as data itself and so is removed as
        // well. With data at 10 March, an entry of 9 March stays, while those of 10 and 11 March
        // go.
        if (TdtTools::DateCompare(dzien ? TdtTools::Date(*dzien) : data, data) >= 0)
            doUsuniecia << typ;
    }
    q.Close();
    for (const QString& typ : doUsuniecia)
        baza.ExecSQL(u"delete from Zasob\r\nwhere Tabela = :Tabela\r\nand   Id = :Id\r\nand   Typ = :Typ"_s,
                     {{u"Tabela"_s, kp::TabelaWpisowMagazynu}, {u"Id"_s, magId}, {u"Typ"_s, typ}});
    transakcja.Zatwierdz();
}
