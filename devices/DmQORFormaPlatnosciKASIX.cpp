/*
 * Keeps payment forms in FormaPlatnKasix7 and copies what the till needs into Konfig rows named by
 * the form's id. The setters and PoOtwarciu fill the record held by Query, WartosciZapisu turns it
 * into SQL parameters, and Dodaj or Aktualizuj writes the row. Both then go through
 * PoZapisieWiersza, which rewrites the Konfig rows and registers the change. The free functions
 * that switch a form off and on skip the record and work on the database by id, inside a
 * transaction of their own.
 */
#include "devices/DmQORFormaPlatnosciKASIX.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QVariant>
#include <QVariantMap>
#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORFormaPlatnosciKASIX_detail
{

const QString GrupaForm = u"PosPaymentForm"_s;
const QString GrupaAutoryzacji = u"PosPaymentFormAuth"_s;

void UsunWierszeKonfiguracji(TQORBazaDanych& baza, int id)
{
    // One id names a row in each group, so both are cleared together. A form without authorisation
    // has no row in the second group, and the delete then simply matches nothing.
    for (const QString& grupa : {GrupaForm, GrupaAutoryzacji})
        baza.ExecSQL(u"delete from Konfig where ParGrupa = :Grupa and ParNazwa = :Nazwa"_s,
                     {{u"Grupa"_s, grupa}, {u"Nazwa"_s, QString::number(id)}});
}

// Rewritten whole, so an authorisation switched off loses its row at the next save.
void ZapiszWierszeKonfiguracji(TQORBazaDanych& baza, int id, int typ, const QString& nazwa, bool reszta,
                               bool autoryzacja)
{
    UsunWierszeKonfiguracji(baza, id);
    const QString sql =
        u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values (:Grupa, :Nazwa, :Wartosc)"_s;
    // The till's value packs three things into one string: type 1, name "Karta" and no change give
    // "01Karta".
    baza.ExecSQL(sql, {{u"Grupa"_s, GrupaForm},
                       {u"Nazwa"_s, QString::number(id)},
                       {u"Wartosc"_s, PodajWartoscFormyPlatnosci(typ, nazwa, reszta)}});
    // Presence of the row carries the meaning: it is written as "1" when authorisation is required
    // and left out otherwise, never written as "0".
    if (autoryzacja)
        baza.ExecSQL(
            sql, {{u"Grupa"_s, GrupaAutoryzacji}, {u"Nazwa"_s, QString::number(id)}, {u"Wartosc"_s, u"1"_s}});
}

QVariant Tekst(const TMField& pole)
{
    return QVariant(pole.GetIsNull() ? QString() : pole.GetAsString());
}

} // namespace DmQORFormaPlatnosciKASIX_detail

namespace fp = DmQORFormaPlatnosciKASIX_detail;

TDmQORFormaPlatnosciKASIX::TDmQORFormaPlatnosciKASIX(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORElement(owner, wykazy)
{
    for (const char* pole : {"FormaId", "Autoryzacja", "Typ", "Reszta", "Aktywny", "Kolejnosc"})
        Query->GetFields().Add(QString::fromLatin1(pole), ftInteger);
    for (const char* pole : {"Nazwa", "SerwisPlatniczy"})
        Query->GetFields().Add(QString::fromLatin1(pole), ftString);
}

QString TDmQORFormaPlatnosciKASIX::PodajNazwe()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

void TDmQORFormaPlatnosciKASIX::UstawNazwe(const QString& nazwa)
{
    // A longer name is cut to the column's 60 characters without an error.
    Query->FieldByName(u"Nazwa"_s).SetAsString(nazwa.left(DlugoscNazwy));
}

QString TDmQORFormaPlatnosciKASIX::PodajSerwisPlatniczy()
{
    return Query->FieldByName(u"SerwisPlatniczy"_s).GetAsString();
}

void TDmQORFormaPlatnosciKASIX::UstawSerwisPlatniczy(const QString& serwis)
{
    Query->FieldByName(u"SerwisPlatniczy"_s).SetAsString(serwis.left(DlugoscSerwisu));
}

int TDmQORFormaPlatnosciKASIX::PodajTyp()
{
    const int typ = Query->FieldByName(u"Typ"_s).GetAsInteger();
    // Only the reading is limited: -1 or 9 comes back as 6, while the field keeps the stored
    // number.
    return typ < 0 || typ > 6 ? 6 : typ;
}

void TDmQORFormaPlatnosciKASIX::UstawTyp(int typ)
{
    Query->FieldByName(u"Typ"_s).SetAsInteger(typ);
}

bool TDmQORFormaPlatnosciKASIX::CzyResztaDozwolona()
{
    return Query->FieldByName(u"Reszta"_s).GetAsInteger() != 0;
}

void TDmQORFormaPlatnosciKASIX::UstawResztaDozwolona(bool dozwolona)
{
    Query->FieldByName(u"Reszta"_s).SetAsInteger(dozwolona ? 1 : 0);
}

bool TDmQORFormaPlatnosciKASIX::CzyWymaganaAutoryzacja()
{
    return Query->FieldByName(u"Autoryzacja"_s).GetAsInteger() != 0;
}

void TDmQORFormaPlatnosciKASIX::UstawWymaganaAutoryzacja(bool wymagana)
{
    Query->FieldByName(u"Autoryzacja"_s).SetAsInteger(wymagana ? 1 : 0);
}

bool TDmQORFormaPlatnosciKASIX::CzyAktywny()
{
    return Query->FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
}

int TDmQORFormaPlatnosciKASIX::PodajKolejnosc()
{
    return Query->FieldByName(u"Kolejnosc"_s).GetAsInteger();
}

void TDmQORFormaPlatnosciKASIX::UstawKolejnosc(int kolejnosc)
{
    Query->FieldByName(u"Kolejnosc"_s).SetAsInteger(kolejnosc);
}

void TDmQORFormaPlatnosciKASIX::PrzygotujZapytanie(int id)
{
    // The columns are the same eight that the constructor adds as fields; a new column has to be
    // added in both places.
    Query->SetSQL(
        u"select FormaId, Nazwa, Reszta, Typ, Autoryzacja, Aktywny, SerwisPlatniczy, Kolejnosc from "
        "FormaPlatnKasix7 \r\nwhere FormaId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORFormaPlatnosciKASIX::PoOtwarciu(bool nowy, int)
{
    // An existing record keeps what the query read. The defaults below are for a new one: type 0
    // (cash), no change, no authorisation, position 0 and active.
    if (!nowy)
        return;
    UstawNazwe(QString());
    UstawTyp(0);
    UstawWymaganaAutoryzacja(false);
    UstawResztaDozwolona(false);
    UstawSerwisPlatniczy(QString());
    UstawKolejnosc(0);
    Query->FieldByName(u"Aktywny"_s).SetAsInteger(1);
}

// The keys are the parameter names used by both the insert and the update, so renaming one means
// changing both statements. The position comes as an argument because Dodaj assigns a fresh one
// while Aktualizuj passes the record's own.
QVariantMap TDmQORFormaPlatnosciKASIX::WartosciZapisu(int kolejnosc)
{
    return {{u"Nazwa"_s, fp::Tekst(Query->FieldByName(u"Nazwa"_s))},
            {u"Reszta"_s, CzyResztaDozwolona() ? 1 : 0},
            {u"Autoryzacja"_s, CzyWymaganaAutoryzacja() ? 1 : 0},
            {u"Typ"_s, Query->FieldByName(u"Typ"_s).GetAsInteger()},
            {u"Serwis"_s, fp::Tekst(Query->FieldByName(u"SerwisPlatniczy"_s))},
            {u"Aktywny"_s, CzyAktywny() ? 1 : 0},
            {u"Kolejnosc"_s, kolejnosc}};
}

// Runs after the row is written, because a new form has no id before that. The action number comes
// from the caller: 390 for an added form, 391 for a changed one.
void TDmQORFormaPlatnosciKASIX::PoZapisieWiersza(int id, int akcja, int kolejnosc)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    fp::ZapiszWierszeKonfiguracji(baza, id, PodajTyp(), PodajNazwe(), CzyResztaDozwolona(),
                                  CzyWymaganaAutoryzacja());
    baza.RejestrujZmiane(akcja,
                         PodajOpisZmianyFormyPlatnosci(PodajTyp(), CzyResztaDozwolona(),
                                                       CzyWymaganaAutoryzacja(), PodajNazwe(), kolejnosc),
                         TabelaZmian, id, -1, QString());
}

int TDmQORFormaPlatnosciKASIX::Dodaj()
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    // Stays 0 if the query gives no row, so the first form gets position 1. Inactive forms count
    // as well, since the query does not filter them: positions 1, 2 and 5 give 6, and gaps are not
    // filled.
    int najwyzsza = 0;
    {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select max(Kolejnosc) as MaxKolejnosc from FormaPlatnKasix7"_s);
        q.Open();
        if (!q.IsEmpty())
            najwyzsza = q.FieldByName(u"MaxKolejnosc"_s).GetAsInteger();
    }
    // A new form always goes to the end, whatever position the record holds.
    const int kolejnosc = najwyzsza + 1;
    int id = -1;
    {
        // The lock spans the insert and the reading of its id. Without it another thread using
        // this database object could insert in between, and the id would belong to that thread's
        // row.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(
            u"insert into FormaPlatnKasix7 (Nazwa, Reszta, Autoryzacja, Typ, SerwisPlatniczy, Aktywny, "
            "Kolejnosc, Zmiana) values (:Nazwa, :Reszta, :Autoryzacja, :Typ, :Serwis, :Aktywny, "
            ":Kolejnosc, getdate())"_s,
            WartosciZapisu(kolejnosc));
        id = baza.PobierzAutoId();
    }
    PoZapisieWiersza(id, 390, kolejnosc);
    return id;
}

void TDmQORFormaPlatnosciKASIX::Aktualizuj(int id)
{
    // The position is written back as the record holds it, so an edit does not move the form to
    // the end as adding does.
    QVariantMap wartosci = WartosciZapisu(PodajKolejnosc());
    wartosci.insert(u"Id"_s, id);
    PodajBazeDanych()->ExecSQL(
        u"update FormaPlatnKasix7 set Nazwa = :Nazwa, Reszta = :Reszta, Autoryzacja = :Autoryzacja, "
        "Typ = :Typ, SerwisPlatniczy = :Serwis, Aktywny = :Aktywny, Kolejnosc = :Kolejnosc, "
        "Zmiana = getdate() where FormaId = :Id"_s,
        wartosci);
    PoZapisieWiersza(id, 391, PodajKolejnosc());
}

void UsunFormePlatnosciKASIX(TQORBazaDanych& baza, int id)
{
    // The inactive flag, the removal of the Konfig rows and the registered change are committed as
    // one step, so the till's rows and the table do not drift apart.
    TQORTransakcja transakcja(baza);
    baza.ExecSQL(u"update FormaPlatnKasix7 set Aktywny = 0, Zmiana = getdate() where FormaId = :Id"_s,
                 {{u"Id"_s, id}});
    fp::UsunWierszeKonfiguracji(baza, id);
    baza.RejestrujZmiane(392, QString(), TDmQORFormaPlatnosciKASIX::TabelaZmian, id, -1, QString());
    transakcja.Zatwierdz();
}

void PrzywrocFormePlatnosciKASIX(TQORBazaDanych& baza, int id)
{
    // Switching a form off deleted its Konfig rows, so their content has to be rebuilt from the
    // table row, which was kept. It is read before the transaction starts.
    QString nazwa;
    int typ = 0;
    bool reszta = false;
    bool autoryzacja = false;
    {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select Nazwa, Reszta, Autoryzacja, Typ from FormaPlatnKasix7 where FormaId = :Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(id);
        q.Open();
        nazwa = q.FieldByName(u"Nazwa"_s).GetAsString();
        typ = q.FieldByName(u"Typ"_s).GetAsInteger();
        reszta = q.FieldByName(u"Reszta"_s).GetAsInteger() != 0;
        autoryzacja = q.FieldByName(u"Autoryzacja"_s).GetAsInteger() != 0;
    }
    TQORTransakcja transakcja(baza);
    baza.ExecSQL(u"update FormaPlatnKasix7 set Aktywny = 1 where FormaId = :Id"_s, {{u"Id"_s, id}});
    fp::ZapiszWierszeKonfiguracji(baza, id, typ, nazwa, reszta, autoryzacja);
    baza.RejestrujZmiane(393, QString(), TDmQORFormaPlatnosciKASIX::TabelaZmian, id, -1, QString());
    transakcja.Zatwierdz();
}

QString PodajWartoscFormyPlatnosci(int typ, const QString& nazwa, bool reszta)
{
    // Type 0 with change allowed and the name " Bon " gives "10Bon". The type sits right after the
    // flag with no separator, which works because the types 0 to 6 are one digit long.
    QString w = (reszta ? u"1"_s : u"0"_s) + QString::number(typ) + nazwa.trimmed();
    if (w.size() > 255) {
        w.truncate(255);
        // The cut can fall just after a space between two words; trailing spaces are dropped so
        // that the value still ends like a trimmed name.
        while (!w.isEmpty() && w.back().isSpace())
            w.chop(1);
    }
    return w;
}

QString PodajOpisZmianyFormyPlatnosci(int typ, bool reszta, bool autoryzacja, const QString& nazwa,
                                      int kolejnosc)
{
    // Type 1, no change, authorisation required, name "Karta" and position 4 read as
    // "1/0/1/Karta/4".
    return QString::number(typ) + u'/' + (reszta ? u'1' : u'0') + u'/' + (autoryzacja ? u'1' : u'0') + u'/' +
           nazwa + u'/' + QString::number(kolejnosc);
}

QString PodajTekstTypuFormyPlatnosci(int typ)
{
    static const char16_t* const Teksty[] = {u"gotówka", u"karta kredytowa", u"karta płatnicza",      u"czek",
                                             u"bon",     u"przelew",         u"inny sposób płatności"};
    if (typ < 0 || typ > 6)
        return u"???"_s;
    // Type 0 uses the bare identifier; the others get a number padded to five digits, so type 3
    // looks up "Text_00003". The table above has to stay in type order, because the type is its
    // index.
    const QString id = typ == 0 ? u"Text"_s : u"Text_%1"_s.arg(typ, 5, 10, QLatin1Char('0'));
    return TMLgTools::GetString(u"QorWyDok_DQorLiFP"_s, id, QString::fromUtf16(Teksty[typ]));
}
