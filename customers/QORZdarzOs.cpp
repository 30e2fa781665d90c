/*
 * Writes one event about a person with its descriptions, and carries a consent decision on into
 * the stored state of that consent. A caller resets the event with Inicjuj, fills the public
 * fields and then calls Zapisz, which issues its inserts and updates under one transaction object.
 * Values that were not given are turned into nulls by small conversion helpers. PodajStanZgody
 * reads the stored state, and Zapisz uses its answer to choose between an insert, an update and no
 * change.
 */
#include "customers/QORZdarzOs.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/KluczeZdarzenOsob.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QVariant>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace QORZdarzOs_detail
{

constexpr double BrakDaty = 0.1;

QVariant Tekst(const QString& tekst)
{
    return tekst.trimmed().isEmpty() ? QVariant() : QVariant(tekst.trimmed());
}

QVariant Data(TDateTime data)
{
    return data.Value() < BrakDaty ? QVariant() : QVariant(data.ToQDateTime());
}

// A form 0 tells nothing without a date; with one it says "another way".
QVariant Forma(int forma, TDateTime data)
{
    return forma == 0 && data.Value() < BrakDaty ? QVariant() : QVariant(forma);
}

// The insert of a person's first state of a consent.
QString PodajSQLDodaniaStanuZgody()
{
    return u"insert into StanZgody (KontrId, ZgId, Status, Kiedy, Wersja, FormaDec, DataDec, Zmiana)\r\n"
           "values (:KontrId, :ZgId, :Status, :Kiedy, :Wersja, :FormaDec, :DataDec, getdate())"_s;
}

// The update of a stored state by a newer decision; an event without a version leaves the stored one.
QString PodajSQLZmianyStanuZgody(bool zWersja)
{
    return u"update StanZgody set\r\n Status = :Status,\r\n Kiedy = :Kiedy,\r\n"_s +
           (zWersja ? u" Wersja = :Wersja,\r\n"_s : QString()) +
           u" FormaDec = :FormaDec,\r\n DataDec = :DataDec,\r\n Zmiana = getdate()\r\n"
           "where KontrId = :KontrId\r\nand   ZgId = :ZgId"_s;
}

} // namespace QORZdarzOs_detail

// One object can serve many events in a row, as the consent set does in its loops; a field left
// out here would carry its value into the next event.
void TQORZdarzOs::Inicjuj(int kontrId)
{
    KontrId = kontrId;
    Kiedy.clear();
    Akcja = 0;
    TypOsId = -1;
    ZgId = -1;
    PodanyStatus = false;
    NowyStatus = false;
    Wersja.clear();
    FormaDec = 0;
    DataDec = TDateTime();
    DodPar.clear();
    UsunOpisy();
}

int TQORZdarzOs::PodajZnaczenieOpisu(int indeks) const
{
    return indeks >= 0 && indeks < PodajLiczbeOpisow() ? Opisy[size_t(indeks)].Znaczenie : 0;
}

QString TQORZdarzOs::PodajTekstOpisu(int indeks) const
{
    return indeks >= 0 && indeks < PodajLiczbeOpisow() ? Opisy[size_t(indeks)].Tekst : QString();
}

void TQORZdarzOs::Zapisz(TDmQORWDWykazy* wykazy)
{
    namespace d = QORZdarzOs_detail;
    if (KontrId < 0 || Akcja == 0)
        return;
    const TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    // Three outcomes: 1 for granted, 0 for refused or withdrawn, and null for an event that is not
    // about a decision. NowyStatus counts only while PodanyStatus is set.
    const QVariant status = PodanyStatus ? QVariant(NowyStatus ? 1 : 0) : QVariant();
    // The event goes first because its insert returns the key, which the description rows and the
    // consent state below both store. Negative ids go out as nulls.
    Kiedy = WstawZdarzenieOsoby(wykazy, KontrId,
                                {{u"UzId"_s, baza.GetUzId() < 0 ? QVariant() : QVariant(baza.GetUzId())},
                                 {u"Akcja"_s, Akcja},
                                 {u"TypOsId"_s, TypOsId < 0 ? QVariant() : QVariant(TypOsId)},
                                 {u"ZgId"_s, ZgId < 0 ? QVariant() : QVariant(ZgId)},
                                 {u"NowyStatus"_s, status},
                                 {u"Wersja"_s, d::Tekst(Wersja)},
                                 {u"FormaDec"_s, d::Forma(FormaDec, DataDec)},
                                 {u"DataDec"_s, d::Data(DataDec)},
                                 {u"DodPar"_s, d::Tekst(DodPar)}});
    for (const TQORZdarzOsOpis& opis : Opisy)
        baza.ExecSQL(u"insert into ZdarzOsOpis (KontrId, Kiedy, Znaczenie, Tekst)\r\n"
                     "values (:KontrId, :Kiedy, :Znaczenie, :Tekst)"_s,
                     {{u"KontrId"_s, KontrId},
                      {u"Kiedy"_s, Kiedy},
                      {u"Znaczenie"_s, opis.Znaczenie},
                      {u"Tekst"_s, opis.Tekst}});
    // An event that names a consent but gives no status, or gives a status without a consent,
    // leaves StanZgody alone.
    if (PodanyStatus && ZgId >= 0) {
        bool udzielona = false;
        QString kiedy, wersja;
        int forma = 0;
        TDateTime data;
        const QVariantMap wiersz{
            {u"KontrId"_s, KontrId},         {u"ZgId"_s, ZgId},
            {u"Status"_s, status},           {u"Kiedy"_s, Kiedy},
            {u"Wersja"_s, d::Tekst(Wersja)}, {u"FormaDec"_s, d::Forma(FormaDec, DataDec)},
            {u"DataDec"_s, d::Data(DataDec)}};
        // Without a stored row the decision is inserted. With one, it is updated only if this
        // event's key compares greater than the stored key, so an equal or later stored decision
        // stays as it is.
        if (!PodajStanZgody(wykazy, KontrId, ZgId, udzielona, kiedy, wersja, forma, data))
            baza.ExecSQL(d::PodajSQLDodaniaStanuZgody(), wiersz);
        else if (PorownajKluczeZdarzen(Kiedy, kiedy) > 0)
            baza.ExecSQL(d::PodajSQLZmianyStanuZgody(!Wersja.trimmed().isEmpty()), wiersz);
    }
    transakcja.Zatwierdz();
}

bool PodajStanZgody(TDmQORWDWykazy* wykazy, int kontrId, int zgId, bool& udzielona, QString& kiedy,
                    QString& wersja, int& formaDec, TDateTime& dataDec)
{
    // The outputs are reset before the query so that nothing left in the caller's variables can
    // pass for a stored state when no row is found.
    udzielona = false;
    kiedy.clear();
    wersja.clear();
    formaDec = 0;
    dataDec = TDateTime();
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select Status, Kiedy, Wersja, FormaDec, DataDec\r\nfrom StanZgody\r\n"
             "where KontrId = :KontrId\r\nand   ZgId = :ZgId"_s);
    q.ParamByName(u"KontrId"_s).SetAsInteger(kontrId);
    q.ParamByName(u"ZgId"_s).SetAsInteger(zgId);
    q.Open();
    if (q.IsEmpty())
        return false;
    udzielona = q.FieldByName(u"Status"_s).GetAsInteger() != 0;
    kiedy = q.FieldByName(u"Kiedy"_s).GetAsString().trimmed();
    wersja = q.FieldByName(u"Wersja"_s).GetAsString().trimmed();
    formaDec = q.FieldByName(u"FormaDec"_s).GetAsInteger();
    dataDec = q.FieldByName(u"DataDec"_s).GetAsDateTime();
    return true;
}
