/*
 * Decides whether a loyalty card code may be given to a card, and from which day. The contractor's
 * own cards are weighed as they stand in memory, then the other contractors' cards as the database
 * holds them. A card without an end blocks its code; a card with an end can free it on the
 * following day, and the latest such day counts. SprawdzKodKarty only answers, while
 * UpewnijSieCzyKartyUnikalne also moves the start of unsaved cards and words the refusal. Walking
 * the contractor's list of accounts changes its current position.
 */
#include "customers/DmQORKontoLoj.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "customers/DmQORListaKontLoj.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace DmQORKontoLoj_Karty_detail
{

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_DQorKonL"_s, id, domyslny);
}

// The first day on which a code is free again: an end of 10 May 23:59 gives 11 May 00:00. The time
// of day is cut off before the day is added.
TDateTime DzienPo(TDateTime koniec)
{
    return (koniec.Date() + 1.0).Date();
}

// Blanks around a code and its letter case do not count, so ' ab1' equals 'AB1'. Leading zeros do
// count: '0123' and '123' differ here unless NormalizujKodKarty was applied to both before.
bool TenSamKod(const QString& a, const QString& b)
{
    return QString::localeAwareCompare(a.trimmed().toLower(), b.trimmed().toLower()) == 0;
}

} // namespace DmQORKontoLoj_Karty_detail

namespace karty = DmQORKontoLoj_Karty_detail;

QString TDmQORKontoLoj::NormalizujKodKarty(const QString& kod)
{
    QString wynik = kod.trimmed();
    // Trimming after each zero also drops blanks between zeros, so '0 012' becomes '12'. A code of
    // zeros alone ends as an empty text, which the first test stops on.
    while (!wynik.isEmpty() && wynik.front() == u'0')
        wynik = wynik.mid(1).trimmed();
    // The cut can fall just after a blank inside the code, hence the second trim.
    if (wynik.size() > 20)
        wynik = wynik.left(20).trimmed();
    return wynik;
}

QString TDmQORKontoLoj::PodajNazweKontrahenta(TDmQORWDWykazy* wykazy, int kontrId)
{
    // A negative id stands for no contractor and gives the same empty name as an id that is not
    // found, without a query.
    if (kontrId < 0)
        return QString();
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select Nazwa from Kontrahent where KontrId = :Id"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(kontrId);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(u"Nazwa"_s).GetAsString().trimmed();
}

int TDmQORKontoLoj::PodajDaneKonta(TDmQORWDWykazy* wykazy, int kontoId, QString& nazwaKonta,
                                   QString& nazwaKontrahenta, Currency& stan)
{
    // Emptied before the read, so that a result of -1 does not leave an earlier account's values
    // in the caller's variables.
    nazwaKonta.clear();
    nazwaKontrahenta.clear();
    stan = Currency();
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    // The outer join keeps an account whose contractor row is absent: its own name and balance
    // still come back.
    q.SetSQL(u"select K.KontrId, K.Nazwa as NazwaKontrahenta, KL.Nazwa as NazwaKonta, KL.Stan\r\n"
             "from KontoLoj KL left outer join Kontrahent K on (K.KontrId = KL.KontrId)\r\n"
             "where KL.KontoId = :Id\r\n"
             "limit 1"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(kontoId);
    q.GetFields().Add(u"Stan"_s, ftCurrency);
    q.Open();
    if (q.IsEmpty())
        return -1;
    nazwaKonta = q.FieldByName(u"NazwaKonta"_s).GetAsString();
    nazwaKontrahenta = q.FieldByName(u"NazwaKontrahenta"_s).GetAsString();
    stan = q.FieldByName(u"Stan"_s).GetAsCurrency();
    return q.FieldByName(u"KontrId"_s).GetAsId();
}

// Goes through the cards of active accounts that hold the code and keeps the latest day on which
// they free it, with that card's account in `kontoId`. Ends of 10 and 20 May give 21 May. An end
// still ahead does not refuse the code, it only puts the day later. After false `kontoId` names
// the blocking account, and `wolnaOd` is no answer because the loop stopped midway.
bool TDmQORKontoLoj::SprawdzKodKartyWBazie(TDmQORWDWykazy* wykazy, const QString& kod, TDateTime& wolnaOd,
                                           int pominiety, int& kontoId)
{
    wolnaOd = TDateTime();
    kontoId = -1;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    // Codes compared in any letter case, as the cards in memory are and as the suite's server compares
    // them; the capitals have an index of their own on both engines.
    q.SetSQL(u"select KL.KontoId, KL.WaznaDo, KL.Uniewazniono, KO.KontrId from KartaLoj KL, KontoLoj KO\r\n"
             "where upper(KL.KodKarty) = upper(:Kod)\r\n"
             "and KO.KontoId = KL.KontoId\r\n"
             "and KO.Aktywne <> 0\r\n"_s +
             (pominiety >= 0 ? u"and KO.KontrId <> :Pominiety\r\n"_s : QString()));
    q.ParamByName(u"Kod"_s).SetAsString(kod);
    // The parameter is in the text only when the condition was added, so this test has to match
    // the one above.
    if (pominiety >= 0)
        q.ParamByName(u"Pominiety"_s).SetAsInteger(pominiety);
    q.GetFields().Add(u"WaznaDo"_s, ftDateTime);
    q.GetFields().Add(u"Uniewazniono"_s, ftDateTime);
    q.Open();
    for (q.First(); !q.GetEof(); q.Next()) {
        const TMField& u = q.FieldByName(u"Uniewazniono"_s);
        const TMField& d = q.FieldByName(u"WaznaDo"_s);
        const TDateTime koniec = PodajKoniecWaznosci(u.GetIsNull() ? TDateTime() : u.GetAsDateTime(),
                                                     d.GetIsNull() ? TDateTime() : d.GetAsDateTime().Date());
        const int konto = q.FieldByName(u"KontoId"_s).GetAsInteger();
        if (CzyDataPusta(koniec)) {
            kontoId = konto;
            return false;
        }
        const TDateTime dzien = karty::DzienPo(koniec);
        // Strictly earlier: of two cards that free the code on the same day, the first one read
        // keeps its account in `kontoId`.
        if (wolnaOd < dzien) {
            wolnaOd = dzien;
            kontoId = konto;
        }
    }
    return true;
}

// Collects the contractor's cards with their unsaved edits and leaves the rule to the other
// overload. Without a contractor there are no own cards and the database is asked about
// everybody's.
bool TDmQORKontoLoj::SprawdzKodKarty(TDmQORWDWykazy* wykazy, const QString& kod, int& kontrId, int poz,
                                     TDmQORKontoLoj* konto, TDmQORKontrahent* kontrahent, TDateTime& wolnaOd)
{
    std::vector<TKartaDoWyboru> wlasne;
    int pominiety = -1;
    if (kontrahent != nullptr) {
        TDmQORListaKontLoj& lista = PodajListeKontLoj(*kontrahent);
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            lista.UstawPozycje(i);
            if (lista.Query->FieldByName(u"Aktywne"_s).GetAsInteger() == 0)
                continue;
            TDmQORKontoLoj& inne = lista.PodajKonto();
            // The card being checked is told by its account object and position, since a card not
            // saved yet has no id of its own.
            for (int j = 0; j < inne.PodajLiczbeKart(); ++j)
                if (&inne != konto || j != poz)
                    wlasne.push_back({inne.PodajKodKarty(j), inne.PodajKoniecWaznosciKarty(j)});
        }
        pominiety = kontrahent->PodajId();
    }
    return SprawdzKodKarty(wykazy, kod, kontrId, wlasne, pominiety, wolnaOd);
}

// A refusal by one of the contractor's own cards leaves `kontrId` at -1; a refusal by the database
// gives the contractor of the account that holds the code.
bool TDmQORKontoLoj::SprawdzKodKarty(TDmQORWDWykazy* wykazy, const QString& kod, int& kontrId,
                                     const std::vector<TKartaDoWyboru>& wlasne, int pominiety, TDateTime& wolnaOd,
                                     const TKodWBazie* wBazie)
{
    kontrId = -1;
    wolnaOd = TDateTime();
    const QString c = kod.trimmed();
    for (const TKartaDoWyboru& karta : wlasne) {
        if (!karty::TenSamKod(c, karta.Kod))
            continue;
        if (CzyDataPusta(karta.Koniec))
            return false;
        wolnaOd = std::max(wolnaOd, karty::DzienPo(karta.Koniec));
    }
    if (wBazie != nullptr) {
        if (!wBazie->Wolny)
            kontrId = wBazie->KontrId;
        return wBazie->Wolny;
    }
    TDateTime wolnaWBazie;
    int kontoId = -1;
    QString nazwaKonta, nazwaKontrahenta;
    Currency stan;
    if (!SprawdzKodKartyWBazie(wykazy, c, wolnaWBazie, pominiety, kontoId)) {
        kontrId = PodajDaneKonta(wykazy, kontoId, nazwaKonta, nazwaKontrahenta, stan);
        return false;
    }
    // The holder is reported although the code is accepted, because his card sets the day. With an
    // own card giving 11 May and another contractor's giving 21 May, the result is 21 May and that
    // contractor; the other way round it is 21 May with `kontrId` -1.
    if (!CzyDataPusta(wolnaWBazie) && wolnaOd < wolnaWBazie) {
        kontrId = PodajDaneKonta(wykazy, kontoId, nazwaKonta, nazwaKontrahenta, stan);
        wolnaOd = wolnaWBazie;
    }
    return true;
}

// Stops at the first conflict, with `wlasneKonta` telling the contractor's own card from another
// contractor's. Cards are taken from the last to the first, and a start moved before the conflict
// was met stays moved.
bool TDmQORKontoLoj::UpewnijSieCzyKartyUnikalne(QString& komunikat, bool& wlasneKonta,
                                                TDmQORKontrahent* kontrahent)
{
    komunikat.clear();
    wlasneKonta = false;
    for (int q = PodajLiczbeKart() - 1; q >= 0; --q) {
        if (PodajIdKarty(q) >= 0)
            continue;
        const QString c = PodajKodKarty(q);
        if (kontrahent != nullptr) {
            TDmQORListaKontLoj& lista = PodajListeKontLoj(*kontrahent);
            for (int i = lista.PodajIlosc() - 1; i >= 0; --i) {
                lista.UstawPozycje(i);
                if (lista.Query->FieldByName(u"Aktywne"_s).GetAsInteger() == 0)
                    continue;
                TDmQORKontoLoj& inne = lista.PodajKonto();
                for (int j = 0; j < inne.PodajLiczbeKart(); ++j) {
                    // The contractor's list can hold this very account, and a card must not clash
                    // with itself.
                    if (&inne == this && j == q)
                        continue;
                    if (!karty::TenSamKod(c, inne.PodajKodKarty(j)))
                        continue;
                    const TDateTime koniec = inne.PodajKoniecWaznosciKarty(j);
                    // Stricter than SprawdzKodKarty: here an own card refuses the code while its
                    // end is still ahead, not only when it has no end.
                    if (CzyDataPusta(koniec) || !(koniec < TDateTime::Now())) {
                        komunikat = karty::Tekst(u"TDmQORKoUpewnijSAOpis"_s, u"Karta '"_s) + c + u"'"_s;
                        if (&inne == this)
                            komunikat +=
                                karty::Tekst(u"TDmQORKoUpewnijSAOpis_00001"_s,
                                             u" jest wpisana jako aktywna przynajmniej dwukrotnie"_s) +
                                u"\r\n"_s +
                                karty::Tekst(u"TDmQORKoUpewnijSAOpis_00002"_s,
                                             u"w tym samym koncie lojalnościowym kontrahenta."_s) +
                                u"\r\n"_s;
                        else
                            komunikat += karty::Tekst(u"TDmQORKoUpewnijSAOpis_00003"_s,
                                                      u" jest wpisana jako aktywna w innym koncie"_s) +
                                         u"\r\n"_s +
                                         karty::Tekst(u"TDmQORKoUpewnijSAOpis_00004"_s,
                                                      u"lojalnościowym tego samego kontrahenta."_s) +
                                         u"\r\n"_s;
                        wlasneKonta = true;
                        return false;
                    }
                    const TDateTime dzien = karty::DzienPo(koniec);
                    // The start only moves forward. After an earlier use that ended on 10 May, a
                    // start of 5 May becomes 11 May and one of 20 May stays.
                    if (PodajWaznaOd(q) < dzien)
                        UstawWaznaOd(q, dzien);
                }
            }
        }
        TDateTime wolnaOd;
        int kontoId = -1;
        // The contractor's own accounts were dealt with above, so they are left out here; without
        // a contractor, -1 leaves nobody out. Another contractor's card that has an end, even one
        // still ahead, refuses nothing and only moves the start.
        if (!SprawdzKodKartyWBazie(Wykazy, c, wolnaOd, kontrahent != nullptr ? kontrahent->PodajId() : -1,
                                   kontoId)) {
            QString nazwaKonta, nazwaKontrahenta;
            Currency stan;
            PodajDaneKonta(Wykazy, kontoId, nazwaKonta, nazwaKontrahenta, stan);
            komunikat = karty::Tekst(u"TDmQORKoUpewnijSAOpis_00005"_s, u"Karta '"_s) + c + u"'"_s +
                        karty::Tekst(u"TDmQORKoUpewnijSAOpis_00006"_s,
                                     u" jest już wpisana jako aktywna dla kontrahenta:"_s) +
                        u"\r\n"_s + nazwaKontrahenta + u".\r\n"_s;
            return false;
        }
        if (!CzyDataPusta(wolnaOd) && PodajWaznaOd(q) < wolnaOd)
            UstawWaznaOd(q, wolnaOd);
    }
    return true;
}
