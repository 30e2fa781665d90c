/*
 * Keeps one country record: its row in Kraj, held in the fields of Query, and its VAT rates from
 * KrajStawka, held in StawkiVat. Opening a record runs the select from PrzygotujZapytanie, and
 * PoOtwarciu then fills in defaults or loads the rates. Dodaj and Aktualizuj first call Sprawdz,
 * which throws on bad data, then write the row, the rates and an entry in the change log. The free
 * functions work straight on the database: they switch a country off or on and look one up by
 * code, name or id.
 */
#include "contractors/DmQORKraj.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/PrzycietyTekst.h"
#include "framework/QORStawkiVat.h"
#include "framework/QORWDError.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QVariant>
#include <QVariantMap>
#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORKraj_detail
{

// The first row of a one-parameter statement; false when there is none.
bool Pierwszy(TQORBazaDanych& baza, TKMQuery& q, const QString& sql, const QString& parametr,
              const QVariant& w)
{
    // On true, q stands on the first row and the caller reads its fields, so q belongs to the
    // caller and has to outlive the reading.
    baza.PowiazQuery(q);
    q.SetSQL(sql);
    q.ParamByName(parametr).SetValue(w);
    q.Open();
    return !q.IsEmpty();
}

// Opens no transaction of its own; UsunKraj and PrzywrocKraj wrap it in theirs, so the flag and
// its log entry are committed together.
void UstawAktywnosc(TQORBazaDanych& baza, int krajId, bool aktywny)
{
    baza.ExecSQL(u"update Kraj set Aktywny = :Aktywny where KrajId = :Id"_s,
                 {{u"Aktywny"_s, aktywny ? 1 : 0}, {u"Id"_s, krajId}});
    baza.RejestrujZmiane(aktywny ? 168 : 167, QString(), TDmQORKraj::TabelaZmian, krajId, -1, QString());
}

} // namespace DmQORKraj_detail

namespace kraj = DmQORKraj_detail;

TDmQORKraj::TDmQORKraj(QObject* owner, TDmQORWDWykazy* wykazy, bool edytowalny)
    : TDmQORElement(owner, wykazy), StawkiVat(std::make_unique<TQORStawkiVat>()), Edytowalny(edytowalny)
{
    // The six names added here match the columns selected in PrzygotujZapytanie, and the getters
    // and setters find their fields by them, so the two lists have to change together.
    for (const char* pole : {"KrajId", "WalId", "Aktywny"})
        Query->GetFields().Add(QString::fromLatin1(pole), ftInteger);
    for (const char* pole : {"Kod", "Nazwa", "ZdjecieFlagi"})
        Query->GetFields().Add(QString::fromLatin1(pole), ftString);
}

TDmQORKraj::~TDmQORKraj() = default;

int TDmQORKraj::PodajWalId()
{
    return Query->FieldByName(u"WalId"_s).GetAsId();
}

void TDmQORKraj::UstawWalId(int walId)
{
    // A negative id means no currency chosen and is stored as null; 0 is kept as an ordinary id.
    TMField& pole = Query->FieldByName(u"WalId"_s);
    if (walId < 0)
        pole.SetNull();
    else
        pole.SetAsInteger(walId);
}

QString TDmQORKraj::PodajKod()
{
    return Query->FieldByName(u"Kod"_s).GetAsString();
}

void TDmQORKraj::UstawKod(const QString& kod)
{
    Query->FieldByName(u"Kod"_s).SetAsString(PrzycietyTekst(kod, 10));
}

QString TDmQORKraj::PodajNazwa()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

void TDmQORKraj::UstawNazwa(const QString& nazwa)
{
    Query->FieldByName(u"Nazwa"_s).SetAsString(PrzycietyTekst(nazwa, 60));
}

QString TDmQORKraj::PodajZdjecieFlagi()
{
    return Query->FieldByName(u"ZdjecieFlagi"_s).GetAsString();
}

void TDmQORKraj::UstawZdjecieFlagi(const QString& plik)
{
    Query->FieldByName(u"ZdjecieFlagi"_s).SetAsString(PrzycietyTekst(plik, 100));
}

bool TDmQORKraj::CzyAktywny()
{
    return Query->FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
}

void TDmQORKraj::UstawAktywny(bool aktywny)
{
    Query->FieldByName(u"Aktywny"_s).SetAsInteger(aktywny ? 1 : 0);
}

int TDmQORKraj::PodajLiczbeStawek() const
{
    return StawkiVat->PodajLiczbe();
}

int TDmQORKraj::PodajStawke(int indeks) const
{
    return StawkiVat->PodajStawke(indeks);
}

void TDmQORKraj::DodajStawke(int stawka)
{
    StawkiVat->DodajStawke(stawka);
    // The rates live outside Query, so the base class's check for changes can't see them; this
    // flag makes CzySaZmiany report them.
    StawkiZmienione = true;
}

void TDmQORKraj::UsunStawke(int indeks)
{
    StawkiVat->UsunStawke(indeks);
    StawkiZmienione = true;
}

// Fills whichever list it is given, not always the record's own: Aktualizuj passes a temporary one
// to compare with. It adds to that list directly, so StawkiZmienione stays as it was.
void TDmQORKraj::WczytajStawki(TQORStawkiVat& stawki, int krajId)
{
    stawki.Wyczysc();
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select Stawka from KrajStawka where KrajId = :Id"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(krajId);
    for (q.Open(); !q.GetEof(); q.Next())
        stawki.DodajStawke(PobierzStawkeVatZPola(q.FieldByName(u"Stawka"_s)));
}

bool TDmQORKraj::CzySaZmiany()
{
    return TDmQORElement::CzySaZmiany() || StawkiZmienione;
}

void TDmQORKraj::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select KrajId, WalId, Kod, Nazwa, Aktywny, ZdjecieFlagi from Kraj where KrajId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORKraj::PoOtwarciu(bool nowy, int id)
{
    StawkiVat->Wyczysc();
    // A new record starts active, with no currency and with empty code and name, so Sprawdz
    // refuses it until all three are given.
    if (nowy) {
        UstawWalId(-1);
        UstawKod(QString());
        UstawNazwa(QString());
        UstawAktywny(true);
    } else {
        WczytajStawki(*StawkiVat, id);
    }
    StawkiZmienione = false;
}

// Throws at the first rule broken, so a record with several faults reports only one. The tests on
// the fields come first, before any query is run.
void TDmQORKraj::Sprawdz(int wlasneId)
{
    if (PodajNazwa().trimmed().isEmpty())
        throw EQORWDError(2934);
    if (PodajKod().trimmed().isEmpty())
        throw EQORWDError(2935);
    if (PodajWalId() < 0)
        throw EQORWDError(2937);
    TQORBazaDanych& baza = *PodajBazeDanych();
    {
        TKMQuery q;
        baza.PowiazQuery(q);
        // For a new record wlasneId is -1, so any row with this code is a clash. When record 7 is
        // updated, row 7 is left out and only another row counts. Inactive countries also hold
        // their codes, as Aktywny is not tested.
        q.SetSQL(u"select KrajId from Kraj where Kod = :Kod and (:Wlasny < 0 or KrajId <> :Wlasny)"_s);
        q.ParamByName(u"Kod"_s).SetAsString(PodajKod());
        q.ParamByName(u"Wlasny"_s).SetAsInteger(wlasneId);
        q.Open();
        if (!q.IsEmpty())
            throw EQORWDError(2936);
    }
    TKMQuery q;
    if (!kraj::Pierwszy(baza, q, u"select WalId from Waluta where WalId = :Id"_s, u"Id"_s, PodajWalId()))
        throw EQORWDError(2938);
}

// Only inserts, so any earlier rates of krajId must be deleted first, as Aktualizuj does.
void TDmQORKraj::ZapiszStawki(int krajId)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    for (int i = 0; i < StawkiVat->PodajLiczbe(); ++i)
        baza.ExecSQL(u"insert into KrajStawka (KrajId, Stawka) values (:Id, :Stawka)"_s,
                     {{u"Id"_s, krajId}, {u"Stawka"_s, StawkiVat->PodajStawke(i)}});
}

namespace DmQORKraj_detail
{

// The keys are the parameter names shared by the insert and the update; Aktualizuj adds Id. A null
// text field is passed on as null, not as an empty string.
QVariantMap Wartosci(TDmQORKraj& k)
{
    const auto tekst = [&](const char* pole) {
        const TMField& f = k.Query->FieldByName(QString::fromLatin1(pole));
        return f.GetIsNull() ? QVariant() : QVariant(f.GetAsString());
    };
    return {{u"WalId"_s, k.PodajWalId() < 0 ? QVariant() : QVariant(k.PodajWalId())},
            {u"Kod"_s, tekst("Kod")},
            {u"Nazwa"_s, tekst("Nazwa")},
            {u"Aktywny"_s, k.CzyAktywny() ? 1 : 0},
            {u"ZdjecieFlagi"_s, tekst("ZdjecieFlagi")}};
}

} // namespace DmQORKraj_detail

int TDmQORKraj::Dodaj()
{
    Sprawdz(-1);
    TQORBazaDanych& baza = *PodajBazeDanych();
    int id = -1;
    {
        // Held across both calls, so that no other thread taking this lock can insert between them
        // and have its id returned here.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(u"insert into Kraj (WalId, Kod, Nazwa, Aktywny, ZdjecieFlagi) "
                     "values (:WalId, :Kod, :Nazwa, :Aktywny, :ZdjecieFlagi)"_s,
                     kraj::Wartosci(*this));
        id = baza.PobierzAutoId();
    }
    ZapiszStawki(id);
    baza.RejestrujZmiane(165, OpisZmianyKraju(PodajWalId(), PodajKod(), PodajNazwa()), TabelaZmian, id, -1,
                         QString());
    return id;
}

void TDmQORKraj::Aktualizuj(int id)
{
    Sprawdz(id);
    TQORBazaDanych& baza = *PodajBazeDanych();
    QVariantMap wartosci = kraj::Wartosci(*this);
    wartosci.insert(u"Id"_s, id);
    baza.ExecSQL(u"update Kraj set WalId = :WalId, Kod = :Kod, Nazwa = :Nazwa, Aktywny = :Aktywny, "
                 "ZdjecieFlagi = :ZdjecieFlagi where KrajId = :Id"_s,
                 wartosci);
    // Compares with the rates now stored instead of relying on StawkiZmienione. When the lists
    // differ, the whole set is replaced; when they are equal, KrajStawka is not touched.
    TQORStawkiVat zapisane;
    WczytajStawki(zapisane, id);
    if (!zapisane.CzyRowne(*StawkiVat)) {
        baza.ExecSQL(u"delete from KrajStawka where KrajId = :Id"_s, {{u"Id"_s, id}});
        ZapiszStawki(id);
    }
    baza.RejestrujZmiane(166, OpisZmianyKraju(PodajWalId(), PodajKod(), PodajNazwa()), TabelaZmian, id, -1,
                         QString());
}

// The row stays in Kraj and only becomes inactive, so PrzywrocKraj can bring it back. A country
// still used by a row of Sklep, HarmWpis or Kontrahent is refused, with the error of the first use
// found.
void UsunKraj(TQORBazaDanych& baza, int krajId)
{
    TQORTransakcja transakcja(baza);
    static const struct {
        const char16_t* Sql;
        int Blad;
    } Sprawdzenia[] = {{u"select min(SklepId) as Id from Sklep where KrajId = :Id", 2939},
                       {u"select min(HarmId) as Id from HarmWpis where KrajId = :Id", 2940},
                       {u"select min(KontrId) as Id from Kontrahent where KontrKrajId = :Id", 2962}};
    for (const auto& s : Sprawdzenia) {
        TKMQuery q;
        kraj::Pierwszy(baza, q, QString::fromUtf16(s.Sql), u"Id"_s, krajId);
        // min over no rows still returns one row, holding null, so Pierwszy's result says nothing
        // here and the null is tested instead. If the lowest SklepId is 5, the value is 5 and
        // error 2939 is thrown.
        if (!q.FieldByName(u"Id"_s).GetIsNull())
            throw EQORWDError(s.Blad);
    }
    kraj::UstawAktywnosc(baza, krajId, false);
    transakcja.Zatwierdz();
}

void PrzywrocKraj(TQORBazaDanych& baza, int krajId)
{
    TQORTransakcja transakcja(baza);
    kraj::UstawAktywnosc(baza, krajId, true);
    transakcja.Zatwierdz();
}

int ZnajdzKrajWgKodu(TDmQORWDWykazy* wykazy, const QString& kod, QString& nazwa)
{
    // Emptied first, so nazwa is blank whenever -1 is returned. The caller must not pass one
    // string as both kod and nazwa, as kod is read only after this.
    nazwa.clear();
    TKMQuery q;
    if (!kraj::Pierwszy(*wykazy->PodajBazeDanych(), q,
                        u"select top 1 KrajId, Nazwa from Kraj where Kod = :Kod"_s, u"Kod"_s, kod.trimmed()))
        return -1;
    nazwa = q.FieldByName(u"Nazwa"_s).GetAsString();
    return q.FieldByName(u"KrajId"_s).GetAsInteger();
}

// Gives -1 and an empty kod when no row matches. Inactive countries are found too, as in the
// search by code.
int ZnajdzKrajWgNazwy(TDmQORWDWykazy* wykazy, const QString& nazwa, QString& kod)
{
    kod.clear();
    TKMQuery q;
    if (!kraj::Pierwszy(*wykazy->PodajBazeDanych(), q,
                        u"select top 1 KrajId, Kod from Kraj where Nazwa = :Nazwa"_s, u"Nazwa"_s,
                        nazwa.trimmed()))
        return -1;
    kod = q.FieldByName(u"Kod"_s).GetAsString();
    return q.FieldByName(u"KrajId"_s).GetAsInteger();
}

QString PodajKodKraju(TDmQORWDWykazy* wykazy, int krajId)
{
    TKMQuery q;
    // An unknown id gives an empty string, not an error.
    if (!kraj::Pierwszy(*wykazy->PodajBazeDanych(), q, u"select Kod from Kraj where KrajId = :Id"_s, u"Id"_s,
                        krajId))
        return QString();
    return q.FieldByName(u"Kod"_s).GetAsString();
}

// The text logged when a country is added or updated: code PL, walId 3 and name Polska give
// "PL/WalId=3/Polska".
QString OpisZmianyKraju(int walId, const QString& kod, const QString& nazwa)
{
    return kod + u"/WalId="_s + QString::number(walId) + u'/' + nazwa;
}
