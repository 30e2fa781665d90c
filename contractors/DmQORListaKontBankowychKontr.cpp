#include "contractors/DmQORListaKontBankowychKontr.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORBank.h"
#include "contractors/QORDaneImpKontrahenta.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace DmQORListaKontBankowychKontr_detail
{

QVariant Id(int id)
{
    return id < 0 ? QVariant() : QVariant(id);
}

QString BezSpacji(const QString& numer)
{
    return QString(numer).remove(u' ');
}

} // namespace DmQORListaKontBankowychKontr_detail

using namespace DmQORListaKontBankowychKontr_detail;

TDmQORListaKontBankowychKontr::TDmQORListaKontBankowychKontr(TDmQORWDWykazy* wykazy, int kontrId)
    : FWykazy(wykazy), FKontrId(kontrId)
{
}

void TDmQORListaKontBankowychKontr::Wczytaj()
{
    FWiersze.clear();
    if (FKontrId < 0)
        return;
    TKMQuery q;
    FWykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select k.KBKId, k.Numer, k.BankId, b.Nazwa as NazwaBanku, k.Domyslne, k.Aktywne, k.WykazVat "
             "from KontoBankoweKontr k left join Bank b on b.BankId = k.BankId where k.KontrId = :KontrId "
             "order by k.KBKId"_s);
    q.ParamByName(u"KontrId"_s).SetAsInteger(FKontrId);
    q.Open();
    for (q.First(); !q.GetEof(); q.Next()) {
        TKontoBankoweKontr k;
        k.KBKId = q.FieldByName(u"KBKId"_s).GetAsInteger();
        k.Numer = q.FieldByName(u"Numer"_s).GetAsString();
        k.BankId = q.FieldByName(u"BankId"_s).GetIsNull() ? -1 : q.FieldByName(u"BankId"_s).GetAsInteger();
        k.NazwaBanku = q.FieldByName(u"NazwaBanku"_s).GetAsString();
        k.Domyslne = q.FieldByName(u"Domyslne"_s).GetAsInteger() != 0;
        k.Aktywne = q.FieldByName(u"Aktywne"_s).GetAsInteger() != 0;
        k.WykazVat = q.FieldByName(u"WykazVat"_s).GetAsInteger() != 0;
        FWiersze << k;
    }
}

void TDmQORListaKontBankowychKontr::Zapisz(int kontrId)
{
    const TQORBazaDanych& baza = *FWykazy->Baza;
    for (TKontoBankoweKontr& k : FWiersze) {
        const QVariantMap p{{u"Numer"_s, k.Numer.trimmed().left(40)}, {u"KontrId"_s, kontrId},
                            {u"BankId"_s, Id(k.BankId)},          {u"Domyslne"_s, k.Domyslne ? 1 : 0},
                            {u"Aktywne"_s, k.Aktywne ? 1 : 0},    {u"WykazVat"_s, k.WykazVat ? 1 : 0},
                            {u"KBKId"_s, k.KBKId}};
        if (k.KBKId < 0) {
            baza.ExecSQL(u"insert into KontoBankoweKontr (Numer, KontrId, BankId, Domyslne, Aktywne, WykazVat) "
                         "values (:Numer, :KontrId, :BankId, :Domyslne, :Aktywne, :WykazVat)"_s,
                         p);
            k.KBKId = baza.PobierzAutoId();
        } else if (k.Zmienione) {
            baza.ExecSQL(u"update KontoBankoweKontr set Numer = :Numer, KontrId = :KontrId, BankId = :BankId, "
                         "Domyslne = :Domyslne, Aktywne = :Aktywne, WykazVat = :WykazVat where KBKId = :KBKId"_s,
                         p);
        }
        k.Zmienione = false;
    }
    FKontrId = kontrId;
}

int TDmQORListaKontBankowychKontr::PodajDomyslneKonto() const
{
    for (int i = 0; i < FWiersze.size(); ++i)
        if (FWiersze[i].Aktywne && FWiersze[i].Domyslne)
            return i;
    return -1;
}

void TDmQORListaKontBankowychKontr::UstawDomyslnyWiersz(int wiersz)
{
    for (int i = 0; i < FWiersze.size(); ++i) {
        const bool domyslne = i == wiersz;
        if (FWiersze[i].Domyslne != domyslne) {
            FWiersze[i].Domyslne = domyslne;
            FWiersze[i].Zmienione = true;
        }
    }
}

bool TDmQORListaKontBankowychKontr::CzyNumerUnikalny(const QString& numer, int pomijanyWiersz) const
{
    const QString cyfry = TylkoCyfry(numer);
    for (int i = 0; i < FWiersze.size(); ++i)
        if (i != pomijanyWiersz && TylkoCyfry(FWiersze[i].Numer) == cyfry)
            return false;
    int kbkId = -1;
    if (CzyNowyNumerKontaKontrahenta(FWykazy, FKontrId, numer, kbkId))
        return true;
    return kbkId < 0 || (pomijanyWiersz >= 0 && pomijanyWiersz < FWiersze.size() &&
                         FWiersze[pomijanyWiersz].KBKId == kbkId);
}

void TDmQORListaKontBankowychKontr::DodajWiersz(const TKontoBankoweKontr& konto)
{
    FWiersze << konto;
}

bool CzyNowyNumerKontaKontrahenta(TDmQORWDWykazy* wykazy, int kontrId, const QString& numer, int& kbkId)
{
    kbkId = -1;
    if (kontrId < 0)
        return true;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select Numer, KBKId from KontoBankoweKontr where KontrId = :KontrId"_s);
    q.ParamByName(u"KontrId"_s).SetAsInteger(kontrId);
    q.Open();
    const QString szukany = BezSpacji(numer);
    for (q.First(); !q.GetEof(); q.Next())
        if (BezSpacji(q.FieldByName(u"Numer"_s).GetAsString()).compare(szukany, Qt::CaseInsensitive) == 0) {
            kbkId = q.FieldByName(u"KBKId"_s).GetAsInteger();
            return false;
        }
    return true;
}

int ZnajdzBankWgNumeruRozliczeniowego(TDmQORWDWykazy* wykazy, const QString& numer)
{
    bool ok = false;
    const int nr = numer.toInt(&ok);
    if (!ok)
        return -1;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select BankId from Bank where NrRozliBank = :Nr order by BankId limit 1"_s);
    q.ParamByName(u"Nr"_s).SetAsInteger(nr);
    q.Open();
    return q.IsEmpty() ? -1 : q.FieldByName(u"BankId"_s).GetAsInteger();
}
