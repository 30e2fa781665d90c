/*
 * Keeps a consent and the versions of its text: the consent is one row of Zgoda, while each
 * version is a set of numbered pieces in TekstZgody under a code that the row's Wersja points to.
 * Editing works on the fields of Query, with the new text held apart in NowyTekst and NowaWersja
 * telling whether it is to be stored. Dodaj and Aktualizuj write the text under a fresh code first
 * and only then point the consent to it. Deleting and restoring just switch Aktywna. A shop's copy
 * can be read from the Sklep tables but not edited.
 */
#include "customers/DmQORZgoda.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/KluczeZdarzenOsob.h"
#include "framework/OknoEdycjiElementu.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORZgoda_detail
{

enum : int { RejDodanie = 270, RejUsuniecie = 271, RejPrzywrocenie = 272, RejZmiana = 273, RejTekst = 274 };
// The program whose connection may change anything (it keeps the consents of the whole chain).
constexpr int ProgramBezKontroli = 6;
constexpr int NajwyzszyNumer = 99;

// A database belongs to a shop when it has a shop number above 0; without Wykazy it counts as not
// a shop's.
bool CzySklepBazy(const TDmQORWDWykazy* wykazy)
{
    int numer = 0;
    return wykazy != nullptr && wykazy->PodajNumerSklepu(numer, false) && numer > 0;
}

// For this program the checks of a blank or repeated name, of central consents in a shop and of
// use on forms are all skipped.
bool BezKontroli(const TQORBazaDanych& baza)
{
    return baza.NumerProgramu() == ProgramBezKontroli;
}

} // namespace DmQORZgoda_detail

using namespace DmQORZgoda_detail;

TDmQORZgoda::TDmQORZgoda(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORElement(owner, wykazy)
{
    Query->GetFields().Add(u"ZgId"_s, ftInteger);
    Query->GetFields().Add(u"Nazwa"_s, ftString);
    Query->GetFields().Add(u"Aktywna"_s, ftInteger);
    Query->GetFields().Add(u"Wersja"_s, ftString);
    Query->GetFields().Add(u"DaneOs"_s, ftString);
    Query->GetFields().Add(u"Zastosowania"_s, ftString);
    Query->GetFields().Add(u"Komentarz"_s, ftString);
    Query->GetFields().Add(u"CentrZgId"_s, ftInteger);
}

bool TDmQORZgoda::CzySklep() const
{
    return CzySklepBazy(Wykazy);
}

QString TDmQORZgoda::PodajNazwe()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

void TDmQORZgoda::UstawNazwe(const QString& nazwa)
{
    Query->FieldByName(u"Nazwa"_s).SetAsString(nazwa.trimmed());
}

QString TDmQORZgoda::PodajWersje()
{
    return Query->FieldByName(u"Wersja"_s).GetAsString();
}

QString TDmQORZgoda::PodajKomentarz()
{
    return Query->FieldByName(u"Komentarz"_s).GetAsString();
}

void TDmQORZgoda::UstawKomentarz(const QString& komentarz)
{
    Query->FieldByName(u"Komentarz"_s).SetAsString(komentarz.trimmed());
}

bool TDmQORZgoda::CzyAktywna()
{
    return Query->FieldByName(u"Aktywna"_s).GetAsInteger() != 0;
}

// A filled CentrZgId marks a central consent, which a shop may not change, delete or restore
// unless BezKontroli applies.
bool TDmQORZgoda::CzyCentralna()
{
    return !Query->FieldByName(u"CentrZgId"_s).GetIsNull();
}

// A new consent always needs its first text version, even an empty one. An existing one gets
// another only while it is active and NowaWersja is set, and a shop's copy never does.
bool TDmQORZgoda::CzyNowaWersjaTekstu()
{
    if (CzyKopiaSklepu())
        return false;
    if (CzyNowy())
        return true;
    return CzyAktywna() && NowaWersja;
}

// The code is the server time, a two-digit number and the shop's text, so numbers 00 to 99 give a
// hundred codes for one time. If all are taken, the time moves on by one second (a day has 86400)
// and the numbers start again. Only this consent's own versions are compared, ignoring letter
// case, so a code is unique within the consent.
QString TDmQORZgoda::NowyKodWersji()
{
    QStringList zajete;
    PodajWersjeTekstu(Wykazy, zajete, PodajId(), -1);
    const QString sklep = TekstSklepuKlucza(Wykazy);
    TDateTime czas = PodajBazeDanych()->PobierzCzasSerwera();
    for (;;) {
        const QString tekstCzasu = TekstCzasuKlucza(czas);
        for (int n = 0; n <= NajwyzszyNumer; ++n) {
            const QString kod = tekstCzasu + u"%1"_s.arg(n, 2, 10, QLatin1Char('0')) + sklep;
            if (!zajete.contains(kod, Qt::CaseInsensitive))
                return kod;
        }
        czas = czas + 1.0 / 86400.0;
    }
}

// Opening the form for a shop's copy is broken off here, before a window exists.
std::unique_ptr<TOknoEdycjiElementu> TDmQORZgoda::UtworzFormularz()
{
    if (CzyKopiaSklepu())
        throw EQORPrzerwanie();
    return TDmQORElement::UtworzFormularz();
}

// The new text lives outside Query, so the base class alone could miss a change made only to the
// text.
bool TDmQORZgoda::CzySaZmiany()
{
    return CzyNowaWersjaTekstu() || TDmQORElement::CzySaZmiany();
}

void TDmQORZgoda::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select ZgId, Nazwa, Aktywna, Wersja, DaneOs, Zastosowania, Komentarz, CentrZgId\r\n"
                  "from Zgoda where ZgId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

// A copy is found by the shop and its id there together; ZgId is read as an ordinary column and is
// not part of the search.
void TDmQORZgoda::PrzygotujZapytanieKopiiSklepu()
{
    Query->SetSQL(
        u"select SklepId, SklepZgId, ZgId, Nazwa, Aktywna, Wersja, DaneOs, Zastosowania, Komentarz, "
        "CentrZgId\r\n"
        "from SklepZgoda\r\n"
        "where SklepId = :SklepId\r\n"
        "and   SklepZgId = :Id"_s);
    Query->ParamByName(u"SklepId"_s).SetAsInteger(IdSklepu);
    Query->ParamByName(u"Id"_s).SetAsInteger(IdKopii);
}

void TDmQORZgoda::PoOtwarciu(bool nowy, int)
{
    // Cleared at each opening, so that a text prepared for the previous record cannot be saved as
    // a version of this one.
    NowyTekst.clear();
    NowaWersja = false;
    if (nowy && !CzyKopiaSklepu()) {
        UstawNazwe(QString());
        Query->FieldByName(u"Aktywna"_s).SetAsInteger(1);
    }
}

// With an id the consent itself is left out, otherwise saving it under an unchanged name would
// find its own row. Aktywna is not looked at, so a deleted consent still keeps its name taken.
void TDmQORZgoda::SprawdzNazwe(int id)
{
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(id >= 0 ? u"select ZgId from Zgoda where Nazwa = :Nazwa\r\nand ZgId <> :Id"_s
                     : u"select ZgId from Zgoda where Nazwa = :Nazwa"_s);
    q.ParamByName(u"Nazwa"_s).SetAsString(PodajNazwe());
    if (id >= 0)
        q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.Open();
    if (!q.IsEmpty())
        throw EQORWDError(2975);
}

int TDmQORZgoda::Dodaj()
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    if (!BezKontroli(baza)) {
        if (PodajNazwe().trimmed().isEmpty())
            throw EQORWDError(2974);
        SprawdzNazwe(-1);
    }
    int id = -1;
    {
        // The lock covers both the insert and the reading of its id, so another thread that takes
        // the same lock cannot insert in between and have its id returned here.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(u"insert into Zgoda (Nazwa, Aktywna, Zmiana, DaneOs, Zastosowania, Komentarz)\r\n"
                     "values (:Nazwa, 1, getdate(), :DaneOs, :Zastosowania, :Komentarz)"_s,
                     {{u"Nazwa"_s, PodajNazwe()},
                      {u"DaneOs"_s, Query->FieldByName(u"DaneOs"_s).GetValue()},
                      {u"Zastosowania"_s, Query->FieldByName(u"Zastosowania"_s).GetValue()},
                      {u"Komentarz"_s, PodajKomentarz()}});
        id = baza.PobierzAutoId();
    }
    baza.RejestrujZmiane(RejDodanie, PodajNazwe(), TabelaZmian, id, -1, QString());
    // The text rows need the consent's id, so the row goes in without a version and receives the
    // code only after the text has been stored.
    const QString kod = NowyKodWersji();
    ZapiszTekstWersji(Wykazy, NowyTekst, kod, id);
    baza.ExecSQL(u"update Zgoda set\r\n Wersja = :Wersja,\r\n Zmiana = getdate()\r\nwhere ZgId = :Id"_s,
                 {{u"Wersja"_s, kod}, {u"Id"_s, id}});
    Query->FieldByName(u"Wersja"_s).SetAsString(kod);
    return id;
}

void TDmQORZgoda::Aktualizuj(int id)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    if (!BezKontroli(baza)) {
        if (PodajNazwe().trimmed().isEmpty())
            throw EQORWDError(2974);
        // The stored CentrZgId is read again, so the decision does not rest on the value loaded
        // when the record was opened.
        if (CzySklep()) {
            TKMQuery q;
            baza.PowiazQuery(q);
            q.SetSQL(u"select CentrZgId from Zgoda where ZgId = :Id"_s);
            q.ParamByName(u"Id"_s).SetAsInteger(id);
            q.Open();
            if (!q.IsEmpty() && !q.FieldByName(u"CentrZgId"_s).GetIsNull())
                throw EQORWDError(2977);
        }
        SprawdzNazwe(id);
    }
    QString kod;
    // Setting the flag is not enough: a text equal to the one stored under the current code makes
    // no new version. A changed text is added under a new code, and the rows of earlier versions
    // stay as they were.
    if (CzyNowaWersjaTekstu() && NowyTekst != PodajTekstWersji(Wykazy, PodajWersje(), id, -1)) {
        kod = NowyKodWersji();
        // Keeping the old text while reporting a saved change would mislead the operator.
        if (kod.isEmpty())
            throw EMException(u"Brak wolnego kodu wersji tekstu zgody."_s);
        ZapiszTekstWersji(Wykazy, NowyTekst, kod, id);
    }
    QString sql =
        u"update Zgoda set\r\n Nazwa = :Nazwa,\r\n DaneOs = :DaneOs,\r\n Zastosowania = :Zastosowania,\r\n"
        " Komentarz = :Komentarz,\r\n"_s;
    QVariantMap parametry{{u"Nazwa"_s, PodajNazwe()},
                          {u"DaneOs"_s, Query->FieldByName(u"DaneOs"_s).GetValue()},
                          {u"Zastosowania"_s, Query->FieldByName(u"Zastosowania"_s).GetValue()},
                          {u"Komentarz"_s, PodajKomentarz()},
                          {u"Id"_s, id}};
    // Wersja joins the update only when a new text was stored, so other edits keep the old code.
    // Every part ends with a comma because the Zmiana assignment always closes the list.
    if (!kod.isEmpty()) {
        sql += u" Wersja = :Wersja,\r\n"_s;
        parametry.insert(u"Wersja"_s, kod);
    }
    baza.ExecSQL(sql + u" Zmiana = getdate()\r\nwhere ZgId = :Id"_s, parametry);
    baza.RejestrujZmiane(RejZmiana, PodajNazwe(), TabelaZmian, id, -1, QString());
    if (!kod.isEmpty())
        Query->FieldByName(u"Wersja"_s).SetAsString(kod);
}

// Deleting keeps the row and its texts and only sets Aktywna to 0. A missing or already inactive
// consent returns quietly with nothing written or logged. Otherwise a central consent in a shop is
// refused first, then a consent still used on a form, which shows as a filled PierwszyTypOsId.
void TDmQORZgoda::UsunZgode(TDmQORWDWykazy* wykazy, int id)
{
    const TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    bool centralna = false;
    {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select Aktywna, CentrZgId,\r\n"
                 " (select top 1 TypOsId from FormZgod where ZgId = Zgoda.ZgId) as PierwszyTypOsId\r\n"
                 "from Zgoda where ZgId = :Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(id);
        q.Open();
        if (q.IsEmpty() || q.FieldByName(u"Aktywna"_s).GetAsInteger() == 0)
            return;
        centralna = !q.FieldByName(u"CentrZgId"_s).GetIsNull();
        if (!BezKontroli(baza)) {
            if (centralna && CzySklepBazy(wykazy))
                throw EQORWDError(2976);
            if (!q.FieldByName(u"PierwszyTypOsId"_s).GetIsNull())
                throw EQORWDError(2978);
        }
    }
    // When the program without checks deletes a central consent, the link to the centre is cut as
    // well. CentrZgId is then null, so the consent no longer counts as central and a shop may
    // later restore it. In other cases the link is kept.
    baza.ExecSQL(
        BezKontroli(baza) && centralna
            ? u"update Zgoda set\r\nAktywna = 0,\r\nCentrZgId = null,\r\n Zmiana = getdate()\r\nwhere ZgId = :Id"_s
            : u"update Zgoda set\r\nAktywna = 0,\r\n Zmiana = getdate()\r\nwhere ZgId = :Id"_s,
        {{u"Id"_s, id}});
    baza.RejestrujZmiane(RejUsuniecie, QString(), TabelaZmian, id, -1, QString());
    transakcja.Zatwierdz();
}

// The reverse of UsunZgode: only an inactive consent is changed, and use on forms does not matter
// here. A CentrZgId cleared by the deletion is not brought back.
void TDmQORZgoda::PrzywrocZgode(TDmQORWDWykazy* wykazy, int id)
{
    const TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select Aktywna, CentrZgId from Zgoda where ZgId = :Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(id);
        q.Open();
        if (q.IsEmpty() || q.FieldByName(u"Aktywna"_s).GetAsInteger() != 0)
            return;
        if (!BezKontroli(baza) && CzySklepBazy(wykazy) && !q.FieldByName(u"CentrZgId"_s).GetIsNull())
            throw EQORWDError(2976);
    }
    baza.ExecSQL(u"update Zgoda set Aktywna = 1, Zmiana = getdate() where ZgId = :Id"_s, {{u"Id"_s, id}});
    baza.RejestrujZmiane(RejPrzywrocenie, QString(), TabelaZmian, id, -1, QString());
    transakcja.Zatwierdz();
}

// A negative `sklepId` reads the consent's own versions, any other that shop's copies, where `id`
// is the consent's id in the shop. A negative `id` gives an empty list and 0.
int TDmQORZgoda::PodajWersjeTekstu(TDmQORWDWykazy* wykazy, QStringList& wersje, int id, int sklepId)
{
    wersje.clear();
    if (id < 0)
        return 0;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    if (sklepId < 0) {
        q.SetSQL(u"select distinct Wersja from TekstZgody\r\nwhere ZgId = :Id\r\norder by Wersja"_s);
    } else {
        q.SetSQL(u"select distinct Wersja from SklepTekstZgody\r\nwhere SklepId = :SklepId\r\n"
                 "and   SklepZgId = :Id\r\norder by Wersja"_s);
        q.ParamByName(u"SklepId"_s).SetAsInteger(sklepId);
    }
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.Open();
    for (; !q.GetEof(); q.Next()) {
        const QString wersja = q.FieldByName(u"Wersja"_s).GetAsString().trimmed();
        // Trimming can make two distinct stored values equal, so duplicates are checked again
        // after the query's distinct.
        if (!wersja.isEmpty() && !wersje.contains(wersja))
            wersje << wersja;
    }
    return int(wersje.size());
}

// Joins the pieces with nothing between them, so their order by Kolejnosc is what restores the
// text. An unknown version gives an empty string, just like a version whose text is empty.
QString TDmQORZgoda::PodajTekstWersji(TDmQORWDWykazy* wykazy, const QString& wersja, int id, int sklepId)
{
    if (id < 0)
        return {};
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    if (sklepId < 0) {
        q.SetSQL(u"select Tekst from TekstZgody\r\nwhere ZgId = :Id\r\nand   Wersja = :Wersja\r\n"
                 "order by ZgId, Wersja, Kolejnosc"_s);
    } else {
        q.SetSQL(u"select Tekst from SklepTekstZgody\r\nwhere SklepId = :SklepId\r\nand   SklepZgId = :Id\r\n"
                 "and   Wersja = :Wersja\r\norder by SklepId, SklepZgId, Wersja, Kolejnosc"_s);
        q.ParamByName(u"SklepId"_s).SetAsInteger(sklepId);
    }
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.ParamByName(u"Wersja"_s).SetAsString(wersja);
    q.Open();
    QString tekst;
    for (; !q.GetEof(); q.Next())
        tekst += q.FieldByName(u"Tekst"_s).GetAsString();
    return tekst;
}

// Cuts the trimmed text into pieces numbered from 1, all within one transaction, so that a failure
// cannot leave half a text. With pieces of length L, a text of 2L characters makes two rows and
// one of 2L + 1 makes three. The loop tests its condition at the end, so an empty text still
// writes one row and its version is found by PodajWersjeTekstu.
void TDmQORZgoda::ZapiszTekstWersji(TDmQORWDWykazy* wykazy, const QString& tekst, const QString& wersja,
                                    int id)
{
    const TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    const QString caly = tekst.trimmed();
    int kolejnosc = 1;
    qsizetype od = 0;
    do {
        baza.ExecSQL(u"insert into TekstZgody (ZgId, Wersja, Kolejnosc, Tekst, Zmiana)\r\n"
                     "values (:Id, :Wersja, :Kolejnosc, :Tekst, getdate())"_s,
                     {{u"Id"_s, id},
                      {u"Wersja"_s, wersja},
                      {u"Kolejnosc"_s, kolejnosc++},
                      {u"Tekst"_s, caly.mid(od, DlugoscCzesciTekstu)}});
        od += DlugoscCzesciTekstu;
    } while (od < caly.size());
    baza.RejestrujZmiane(RejTekst, wersja, TabelaZmian, id, -1, QString());
    transakcja.Zatwierdz();
}
