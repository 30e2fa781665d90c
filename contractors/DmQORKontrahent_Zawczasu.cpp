// The look-ups by id of loading and saving a stored contractor, and their forms for a batch of contractors
// read ahead into the read buffer.
#include "contractors/DmQORKontrahent.h"

#include "contractors/NumeryRejKontrahenta.h"
#include "platform/korvel/MSqlOdczytZawczasu.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace DmQORKontrahent_Zawczasu_detail
{

// The row with its descriptions in columns and its shop row; `wartosc` the column added for a batch's read.
// One contractor's six descriptions are six look-ups by the key; a batch's come from one read of their rows
// grouped by contractor, limited by the batch's ids as the contractors are: on a server six look-ups a
// contractor were most of the work of a batch's read, while the embedded engine would group anew at every
// single load.
QString Wiersz(const QString& wartosc, const QString& warunek, bool partia)
{
    static const QString opisyPojedynczo =
        u" (select Tekst from KontrOpis where KontrId = K.KontrId and Znaczenie = 10) as KCStatus,\r\n"
        " (select Tekst from KontrOpis where KontrId = K.KontrId and Znaczenie = 140) as Pracownik,\r\n"
        " (select Tekst from KontrOpis where KontrId = K.KontrId and Znaczenie = 145)"
        " as PodmiotPowiazany,\r\n"
        " (select Tekst from KontrOpis where KontrId = K.KontrId and Znaczenie = 146)"
        " as RodzajPodmiotu,\r\n"
        " (select Tekst from KontrOpis where KontrId = K.KontrId and Znaczenie = 141)"
        " as TypDokOdbiorcy,\r\n"
        " (select Tekst from KontrOpis where KontrId = K.KontrId and Znaczenie = 143)"
        " as AutoAktualizacja,\r\n"_s;
    static const QString opisyZGrupy = u" O.KCStatus, O.Pracownik, O.PodmiotPowiazany, O.RodzajPodmiotu,"
                                       " O.TypDokOdbiorcy, O.AutoAktualizacja,\r\n"_s;
    // The user linked to the contractor as its employee: the least of them, should several be, so that a
    // batch's grouped read gives what a single load gives.
    static const QString powiazanyPojedynczo =
        u"(select min(PU.UzId) from PowiazanieUz PU where PU.Id = K.KontrId and PU.RodzajPow = 2004)"
        " as PowiazanyUzId,\r\n"_s;
    static const QString powiazanyZGrupy = u" P.PowiazanyUzId,\r\n"_s;
    QString sql =
        u"select K.*,\r\n"_s + (partia ? powiazanyZGrupy : powiazanyPojedynczo) +
        (partia ? opisyZGrupy : opisyPojedynczo) +
        u" S.SklepId, S.NrSklepu, S.NrSeryjny, S.MagId, S.Rola, S.KrajId,\r\n"
        " S.OstImport, S.WymImport, S.DataBO, S.KolejnyWDniuBO, S.PelnyImport, S.OstEksport,"
        " S.PotwEksport"_s +
        wartosc +
        u"\r\n"
        "from Kontrahent K left outer join Sklep S on (K.KontrId = S.SklepId)\r\n"_s;
    if (partia)
        sql += u"left outer join (select KontrId as OpisyKontrId,\r\n"
               " max(case when Znaczenie = 10 then Tekst end) as KCStatus,\r\n"
               " max(case when Znaczenie = 140 then Tekst end) as Pracownik,\r\n"
               " max(case when Znaczenie = 145 then Tekst end) as PodmiotPowiazany,\r\n"
               " max(case when Znaczenie = 146 then Tekst end) as RodzajPodmiotu,\r\n"
               " max(case when Znaczenie = 141 then Tekst end) as TypDokOdbiorcy,\r\n"
               " max(case when Znaczenie = 143 then Tekst end) as AutoAktualizacja\r\n"
               " from KontrOpis\r\n"
               " where Znaczenie in (10, 140, 141, 143, 145, 146) and KontrId"_s +
               warunek +
               u"\r\n"
               " group by KontrId) O on (O.OpisyKontrId = K.KontrId)\r\n"
               "left outer join (select Id as PowiazanyKontrId, min(UzId) as PowiazanyUzId\r\n"
               " from PowiazanieUz\r\n"
               " where RodzajPow = 2004 and Id"_s +
               warunek +
               u"\r\n"
               " group by Id) P on (P.PowiazanyKontrId = K.KontrId)\r\n"_s;
    return sql + u"where K.KontrId"_s + warunek;
}

const QString Opisy =
    u"select Znaczenie, Tekst from KontrOpis\r\nwhere KontrId = :KontrId\r\nand   Znaczenie <= 9999"_s;
const QString Stan = u"select Osoba, Nazwa, Rezerwa2 from Kontrahent where KontrId = :KontrId"_s;

// The stored row's check for the batch, the rows locked first where they must be (see CzytajZawczasu); in
// the order of their ids, so that two runs over the same contractors take their locks in one order.
const TMSqlOdczytZawczasu& OdczytStanu(bool blokada)
{
    static const auto odczyt = [](const QString& koniec) {
        return TMSqlOdczytZawczasu{
            Stan,
            u"KontrId"_s,
            {},
            u"select Osoba, Nazwa, Rezerwa2, KontrId as Wartosc from Kontrahent where KontrId in (:Lista)"_s +
                koniec};
    };
    static const TMSqlOdczytZawczasu zBlokada = odczyt(u" order by KontrId for no key update"_s);
    static const TMSqlOdczytZawczasu bezBlokady = odczyt(QString());
    return blokada ? zBlokada : bezBlokady;
}

// The contractor's row as its load reads it, and for a batch's ids at once.
const TMSqlOdczytZawczasu& OdczytWierszy()
{
    static const TMSqlOdczytZawczasu odczyt{Wiersz(QString(), u" = :KontrId"_s, false),
                                            u"KontrId"_s,
                                            {},
                                            Wiersz(u", K.KontrId as Wartosc"_s, u" in (:Lista)"_s, true)};
    return odczyt;
}

} // namespace DmQORKontrahent_Zawczasu_detail

using namespace DmQORKontrahent_Zawczasu_detail;

const QString& TDmQORKontrahent::TekstWiersza()
{
    return OdczytWierszy().Sql;
}

const QString& TDmQORKontrahent::TekstOsob()
{
    static const QString sql = u"select distinct Nazwisko from Osoba where KontrId = :KontrId"_s;
    return sql;
}

const QString& TDmQORKontrahent::TekstOpisow()
{
    return Opisy;
}

const QString& TDmQORKontrahent::TekstStanu()
{
    return Stan;
}

const QString& TDmQORKontrahent::TekstTypowOsob()
{
    static const QString sql = u"select TypOsId from KthTypOs where KontrId = :KontrId"_s;
    return sql;
}

const QString& TDmQORKontrahent::TekstSklepu()
{
    static const QString sql = u"select SklepId from Sklep where SklepId = :SklepId"_s;
    return sql;
}

void TDmQORKontrahent::UstawKluczeOdczytu(TMSqlPolaczenie& polaczenie)
{
    // A write naming another contractor's id keeps an answer; one touching a table it reads and naming no id
    // drops it. The stored row's check names the column Osoba, which is also a table the save writes.
    polaczenie.UstawKluczOdczytu(TekstWiersza(), u"KontrId"_s, u"KontrId"_s,
                                 {u"Kontrahent"_s, u"PowiazanieUz"_s, u"KontrOpis"_s, u"Sklep"_s});
    polaczenie.UstawKluczOdczytu(TekstOsob(), u"KontrId"_s, u"KontrId"_s, {u"Osoba"_s});
    polaczenie.UstawKluczOdczytu(TekstOpisow(), u"KontrId"_s, u"KontrId"_s, {u"KontrOpis"_s});
    polaczenie.UstawKluczOdczytu(TekstStanu(), u"KontrId"_s, u"KontrId"_s, {u"Kontrahent"_s, u"Osoba"_s});
    polaczenie.UstawKluczOdczytu(TekstSklepu(), u"SklepId"_s, u"SklepId"_s, {u"Sklep"_s});
    polaczenie.UstawKluczOdczytu(TekstTypowOsob(), u"KontrId"_s, u"KontrId"_s, {u"KthTypOs"_s});
    polaczenie.UstawKluczOdczytu(TQORNumeryRejKontrahenta::TekstNumerow(), u"KontrId"_s, u"KontrId"_s,
                                 {u"NrRej"_s});
    polaczenie.UstawKluczOdczytu(TQORNumeryRejKontrahenta::TekstKartNumerow(), u"KontrId"_s, u"KontrId"_s,
                                 {u"NrRejKarta"_s});
}

void TDmQORKontrahent::CzytajZawczasu(TMSqlPolaczenie& polaczenie, const QVariantList& idy, bool doZapisu,
                                      bool osoby, bool numeryRej, bool typyOsob)
{
    if (idy.isEmpty() || polaczenie.PoczatekOdczytuZawczasu() == 0)
        return;
    UstawKluczeOdczytu(polaczenie);
    if (doZapisu) {
        // The check reads what other programs changed since the record was loaded: where their commits show
        // inside the transaction, the rows are locked before anything of them is read, so that they stay as
        // read until the batch commits (an embedded engine's writing transaction lets no other writer in).
        OdczytStanu(!polaczenie.CzyTransakcjaWidziTylkoSwoje()).Przeczytaj(polaczenie, idy);
    }
    static const TMSqlOdczytZawczasu odczytOsob{
        TekstOsob(),
        u"KontrId"_s,
        {},
        u"select distinct Nazwisko, KontrId as Wartosc from Osoba where KontrId in (:Lista)"
        " order by KontrId, Nazwisko"_s};
    static const TMSqlOdczytZawczasu odczytOpisow{
        Opisy,
        u"KontrId"_s,
        {},
        u"select Znaczenie, Tekst, KontrId as Wartosc from KontrOpis\r\nwhere KontrId in (:Lista)\r\n"
        "and   Znaczenie <= 9999"_s};
    static const TMSqlOdczytZawczasu sklepy{
        TekstSklepu(),
        u"SklepId"_s,
        {},
        u"select SklepId, SklepId as Wartosc from Sklep where SklepId in (:Lista)"_s};
    OdczytWierszy().Przeczytaj(polaczenie, idy);
    if (osoby)
        odczytOsob.Przeczytaj(polaczenie, idy);
    odczytOpisow.Przeczytaj(polaczenie, idy);
    if (doZapisu)
        sklepy.Przeczytaj(polaczenie, idy);
    static const TMSqlOdczytZawczasu typy{
        TekstTypowOsob(),
        u"KontrId"_s,
        {},
        u"select TypOsId, KontrId as Wartosc from KthTypOs where KontrId in (:Lista)"_s};
    if (typyOsob)
        typy.Przeczytaj(polaczenie, idy);
    if (!numeryRej)
        return;
    // Without an order of their own, as the look-up by one contractor gives them: by the index of the
    // contractors' ids in both.
    static const TMSqlOdczytZawczasu numery{
        TQORNumeryRejKontrahenta::TekstNumerow(),
        u"KontrId"_s,
        {},
        u"select NrWpisany, WyborKart, KontrId as Wartosc from NrRej where KontrId in (:Lista)"_s};
    static const TMSqlOdczytZawczasu kartyNumerow{
        TQORNumeryRejKontrahenta::TekstKartNumerow(),
        u"KontrId"_s,
        {},
        u"select NrFormat, KartaId, KontrId as Wartosc from NrRejKarta where KontrId in (:Lista)"_s};
    numery.Przeczytaj(polaczenie, idy);
    kartyNumerow.Przeczytaj(polaczenie, idy);
}

void TDmQORKontrahent::DoczytajZawczasu(TMSqlPolaczenie& polaczenie, const QVariantList& potrzebne,
                                        const QVariantList& idy)
{
    // A write of the contractor (its change stamp) drops its row: when one about to be loaded has gone,
    // every one gone is read again at once.
    const TMSqlOdczytZawczasu& wiersze = OdczytWierszy();
    if (!wiersze.Brakujace(polaczenie, potrzebne).isEmpty())
        wiersze.Przeczytaj(polaczenie, wiersze.Brakujace(polaczenie, idy));
}
