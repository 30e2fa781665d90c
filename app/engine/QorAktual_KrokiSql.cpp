#include "app/engine/QorAktual.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/QORKontrahenciPlatnika.h"
#include "contractors/SzukanieKontrahentow.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORMagazyn.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlOdczytZawczasu.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QSet>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace QorAktual_KrokiSql_detail
{

// Payer links of contractors among the resource rows.
constexpr int ZasobPlatnika = 1096;

QString KluczPlatnika(QChar litera, int platnikId)
{
    return QString(litera) + QString::number(platnikId);
}

} // namespace QorAktual_KrokiSql_detail

using namespace QorAktual_KrokiSql_detail;

bool TQorAktual::UstawStanMagazynowy(int towId, int magId, Currency stan)
{
    return UstawStanyMagazynowe(towId, {{magId, stan}});
}

bool TQorAktual::UstawStanyMagazynowe(int towId, const QList<std::pair<int, Currency>>& stany)
{
    // The goods item's rows are read once for all the levels. A warehouse named more than once gets the level
    // the writes one after another would leave it, compared once with the stored one: a record that repeats
    // what is stored changes nothing on the way.
    std::optional<QList<std::pair<int, Currency>>> zapisane;
    bool zPamieci = false;
    struct TPoziom {
        int MagId;
        Currency Zapisany;
        Currency Nowy;
        // Only added to the stored level: written as what it adds, so that another program's change of the
        // level since it was read (a batch reads it ahead) is kept.
        bool Dodany = true;
    };
    std::vector<TPoziom> poziomy;
    const int sumowanie = FOpcje.Liczba(u"ParSumowanieStanow"_s, 0);
    for (const auto& [magId, stan] : stany) {
        auto poziom = std::find_if(poziomy.begin(), poziomy.end(),
                                   [id = magId](const TPoziom& p) { return p.MagId == id; });
        if (poziom == poziomy.end()) {
            if (!zapisane)
                zapisane = StanyTowaru(Baza(), towId, zPamieci);
            const auto wiersz = std::find_if(zapisane->cbegin(), zapisane->cend(),
                                             [id = magId](const auto& s) { return s.first == id; });
            std::optional<Currency> zapisany;
            if (wiersz != zapisane->cend())
                zapisany = wiersz->second;
            else if (zPamieci)
                zapisany = StanTowaru(Baza(), towId, magId);
            // Without a stock row (a warehouse the database does not have) the update writes nothing: no
            // change.
            if (!zapisany)
                continue;
            poziom = poziomy.insert(poziomy.end(), {magId, *zapisany, *zapisany});
        }
        Currency& nowy = poziom->Nowy;
        switch (sumowanie) {
        case 1: {
            // Summed over the records of the file: the first record of a goods
            // item and warehouse replaces the stored level, later ones add to it.
            // A record may list several warehouses, so the pair is the key.
            const std::pair<int, int> klucz{towId, magId};
            if (FStanyUstawione.contains(klucz))
                nowy = stan + nowy;
            else {
                FStanyUstawione.insert(klucz);
                nowy = stan;
                poziom->Dodany = false;
            }
            break;
        }
        case 2:
            nowy = stan + nowy;
            break;
        default:
            nowy = stan;
            poziom->Dodany = false;
            break;
        }
    }
    bool zmiana = false;
    for (const TPoziom& p : poziomy) {
        if (p.Nowy == p.Zapisany)
            continue;
        TQORTransakcja transakcja(Baza());
        Baza().GetPolaczenie().WykonajBezOczekiwania(
            p.Dodany
                ? u"update Istw set StanMag = coalesce(StanMag, 0) + :Stan where TowId = :TowId and MagId = :MagId"_s
                : u"update Istw set StanMag = :Stan where TowId = :TowId and MagId = :MagId"_s,
            {{u"Stan"_s, QVariant::fromValue(p.Dodany ? p.Nowy - p.Zapisany : p.Nowy)},
             {u"TowId"_s, towId},
             {u"MagId"_s, p.MagId}});
        transakcja.Zatwierdz();
        zmiana = true;
    }
    return zmiana;
}

void TQorAktual::UstawStanMinMax(int towId, int magId, bool maks, Currency wartosc)
{
    // A stored empty level reads as 0, as below: the write changes only a level that differs.
    static const QString minimum = u"update Istw set StanMin = :Stan where TowId = :TowId and MagId = :MagId "
                                   u"and coalesce(StanMin, 0) <> :Stan"_s;
    static const QString maksimum =
        u"update Istw set StanMax = :Stan where TowId = :TowId and MagId = :MagId "
        u"and coalesce(StanMax, 0) <> :Stan"_s;
    TQORTransakcja transakcja(Baza());
    Baza().GetPolaczenie().WykonajBezOczekiwania(
        maks ? maksimum : minimum,
        {{u"Stan"_s, QVariant::fromValue(wartosc)}, {u"TowId"_s, towId}, {u"MagId"_s, magId}});
    transakcja.Zatwierdz();
}

bool TQorAktual::UstawStanyMinMax(int towId, int magId, std::optional<Currency> minimum,
                                  std::optional<Currency> maksimum)
{
    // Both levels of the row in one read off the connection's cursor, bound as a batch's read ahead keys it
    // (CzytajZawczasu); without the row nothing is written.
    const QVariantList wiersz = Baza().GetPolaczenie().PierwszyWiersz(
        TekstStanuMinMax(), {{u"TowId"_s, qlonglong(towId)}, {u"MagId"_s, qlonglong(magId)}});
    if (wiersz.isEmpty())
        return false;
    // A stored empty level reads as 0.
    const bool innyMin = minimum && !(*minimum == TMField::NaKwote(wiersz.value(0)));
    const bool innyMaks = maksimum && !(*maksimum == TMField::NaKwote(wiersz.value(1)));
    if (!innyMin && !innyMaks)
        return false;
    // Both levels in one write where both changed (see UstawStanyMinMaxNowego).
    static const QString oba =
        u"update Istw set StanMin = :Min, StanMax = :Max where TowId = :TowId and MagId = :MagId"_s;
    static const QString jeden[] = {
        u"update Istw set StanMin = :Stan where TowId = :TowId and MagId = :MagId"_s,
        u"update Istw set StanMax = :Stan where TowId = :TowId and MagId = :MagId"_s,
    };
    TQORTransakcja transakcja(Baza());
    if (innyMin && innyMaks)
        Baza().GetPolaczenie().WykonajBezOczekiwania(oba, {{u"Min"_s, QVariant::fromValue(*minimum)},
                                                           {u"Max"_s, QVariant::fromValue(*maksimum)},
                                                           {u"TowId"_s, towId},
                                                           {u"MagId"_s, magId}});
    else
        Baza().GetPolaczenie().WykonajBezOczekiwania(
            jeden[innyMaks ? 1 : 0], {{u"Stan"_s, QVariant::fromValue(innyMin ? *minimum : *maksimum)},
                                      {u"TowId"_s, towId},
                                      {u"MagId"_s, magId}});
    transakcja.Zatwierdz();
    return true;
}

void TQorAktual::UstawStanyMinMaxNowego(int towId, int magId, Currency minimum, Currency maksimum)
{
    static const QString sql =
        u"update Istw set StanMin = :Min, StanMax = :Max where TowId = :TowId and MagId = :MagId "
        u"and (coalesce(StanMin, 0) <> :Min or coalesce(StanMax, 0) <> :Max)"_s;
    TQORTransakcja transakcja(Baza());
    Baza().GetPolaczenie().WykonajBezOczekiwania(sql, {{u"Min"_s, QVariant::fromValue(minimum)},
                                                       {u"Max"_s, QVariant::fromValue(maksimum)},
                                                       {u"TowId"_s, towId},
                                                       {u"MagId"_s, magId}});
    transakcja.Zatwierdz();
}

const QString& TQorAktual::TekstTowaruPoKodzie()
{
    // One look-up per record: a main code first, else the goods item whose extra code it is. At most a row
    // from each table, ranked here: an "order by" over the union sorts in temporary trees. Of a code several
    // goods items hold, each half takes the lowest id, as the batch's read does: a server hands equal rows
    // back in the order its last updates left them, and the record would write another goods item each run.
    static const QString sql =
        u"select * from (select TowId, Kod, 1 as Gdzie from Towar where Kod = :Kod "
        u"order by TowId limit 1) as G "
        u"union all select * from (select T.TowId, T.Kod, 2 as Gdzie from KodDod D "
        u"join Towar T on T.TowId = D.TowId where D.Kod = :Kod order by D.TowId limit 1) as K"_s;
    return sql;
}

void TQorAktual::CzytajTowaryZawczasu(const QVariantList& kody)
{
    // Each half's row is any of those of the code: the lowest id here.
    static const TMSqlOdczytZawczasu odczyt{
        TekstTowaruPoKodzie(), u"Kod"_s, {},
        u"select TowId, Kod, Gdzie, Wartosc from ("
        u"select TowId, Kod, 1 as Gdzie, Kod as Wartosc, row_number() over (partition by Kod order by TowId) as Nr "
        u"from Towar where Kod in (:Lista) "
        u"union all select T.TowId, T.Kod, 2 as Gdzie, D.Kod as Wartosc, "
        u"row_number() over (partition by D.Kod order by T.TowId) as Nr "
        u"from KodDod D join Towar T on T.TowId = D.TowId where D.Kod in (:Lista)) as W where Nr = 1"_s};
    // Where the list goes as one array, the extra codes are looked through only for the codes no goods item
    // holds as its main code: the look-up ranks a main code first, so an extra code's row of such a code
    // decides nothing, and a price list read again finds its codes as main ones, in the batch's first exchange,
    // which its records wait for.
    static const TMSqlOdczytZawczasu tablicowy{
        TekstTowaruPoKodzie(), u"Kod"_s, {},
        u"select TowId, Kod, Gdzie, Wartosc from (with G as materialized ("
        u"select TowId, Kod, row_number() over (partition by Kod order by TowId) as Nr "
        u"from Towar where Kod in (:Lista)) "
        u"select TowId, Kod, 1 as Gdzie, Kod as Wartosc, Nr from G "
        u"union all select T.TowId, T.Kod, 2 as Gdzie, D.Kod as Wartosc, "
        u"row_number() over (partition by D.Kod order by T.TowId) as Nr "
        u"from KodDod D join Towar T on T.TowId = D.TowId "
        u"where D.Kod = any(array(select cast(L as varchar) from unnest(:Lista) as L except select Kod from G))"
        u") as W where Nr = 1"_s};
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    UstawKluczTowaruPoKodzie(polaczenie);
    // A code no goods item can hold is not sent: its record's look-up answers it without the engine.
    QVariantList mozliwe;
    mozliwe.reserve(kody.size());
    for (const QVariant& kod : kody)
        if (!TDmQORListaKodowWazonych::CzyKodPozaKolumnami(Baza(), kod.toString()))
            mozliwe.append(kod);
    (polaczenie.GetCzyListyJakoTablice() ? tablicowy : odczyt).Przeczytaj(polaczenie, mozliwe);
}

void TQorAktual::UstawKluczTowaruPoKodzie(TMSqlPolaczenie& polaczenie)
{
    // A run's buffer keeps the answer until a write names this code or a goods item found.
    polaczenie.UstawKluczOdczytu(TekstTowaruPoKodzie(), u"Kod"_s, u"TowId"_s, {u"Towar"_s, u"KodDod"_s});
}

int TQorAktual::ZnajdzTowarPoKodzie(const QString& kod, int& towId, QString& kodGlowny)
{
    if (TDmQORListaKodowWazonych::CzyKodPozaKolumnami(Baza(), kod))
        return 0;
    const QString& sql = TekstTowaruPoKodzie();
    const TMSqlParametryWgKolejnosci wartosci{{u"Kod"_s, kod}};
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    UstawKluczTowaruPoKodzie(polaczenie);
    const auto kursor = polaczenie.Otworz(sql, wartosci);
    int wynik = 0;
    QVariantList w;
    while (kursor->Nastepny(w)) {
        const int gdzie = int(w.value(2).toLongLong());
        if (wynik == 0 || gdzie < wynik) {
            wynik = gdzie;
            towId = int(w.value(0).toLongLong());
            kodGlowny = gdzie == 1 ? kod : w.value(1).toString();
        }
    }
    return wynik;
}

bool TQorAktual::CzyTowarWyslanyNaKase(int towId)
{
    return Baza()
               .GetPolaczenie()
               .PierwszyWiersz(TDmQORTowar::TekstWyslanychNaKase(), {{u"TowId"_s, towId}})
               .value(0)
               .toLongLong() > 0;
}

int TQorAktual::SprawdzCzyMoznaUsunacTowar(int towId)
{
    constexpr int Usluga = 2;
    TQORBazaDanych& baza = Baza();
    const bool wlasna = !baza.GetCzyWTransakcji();
    try {
        if (wlasna)
            baza.StartTransakcji();
        TKMQuery& q = Zapytanie();
        q.Close();
        q.SetSQL(u"select TypTowaru, CKU from Towar where TowId = :TowId"_s);
        q.ParamByName(u"TowId"_s).SetAsInteger(towId);
        q.Open();
        int sklep = 0;
        int wynik = 0;
        if (!q.FieldByName(u"CKU"_s).GetAsString().trimmed().isEmpty() && Wykazy().PodajNumerSklepu(sklep, false)) {
            wynik = 1;
        } else {
            int typ = q.FieldByName(u"TypTowaru"_s).GetAsInteger();
            if (typ < 0 || typ > 3)
                typ = 0;
            q.Close();
            if (typ != Usluga) {
                q.SetSQL(u"select StanMag, BlokadaMag from Istw where TowId = :TowId order by TowId, MagId"_s);
                q.ParamByName(u"TowId"_s).SetAsInteger(towId);
                for (q.Open(); !q.GetEof() && wynik == 0; q.Next())
                    if (!q.FieldByName(u"StanMag"_s).GetAsCurrency().Round(3).IsZero() ||
                        !q.FieldByName(u"BlokadaMag"_s).GetAsCurrency().Round(3).IsZero())
                        wynik = 2;
            }
        }
        q.Close();
        if (wlasna)
            baza.KoniecTransakcji();
        return wynik;
    } catch (const std::exception&) {
        if (wlasna)
            baza.WycofTransakcji();
        return 3;
    }
}

void TQorAktual::ZapiszNotatkeTowaru(int towId, const QString& tekst, int pozycja)
{
    // Together, so that a failed insert does not leave the row deleted.
    TQORTransakcja transakcja(Baza());
    const QVariantMap klucz{{u"TowId"_s, towId}, {u"Poz"_s, pozycja}};
    Baza().ExecSQL(u"delete from Notatki where TowId = :TowId and Kolejnosc = :Poz"_s, klucz);
    QVariantMap wiersz = klucz;
    wiersz.insert(u"Tekst"_s, tekst);
    Baza().ExecSQL(
        u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (:TowId, :Poz, :Tekst, 0)"_s,
        wiersz);
    transakcja.Zatwierdz();
}

QString TQorAktual::PodajNotatkeTowaru(int towId, int pozycja)
{
    TKMQuery& q = Zapytanie();
    q.SetSQL(u"select Tekst from Notatki where TowId = :TowId and Kolejnosc = :Poz"_s);
    q.ParamByName(u"TowId"_s).SetAsInteger(towId);
    q.ParamByName(u"Poz"_s).SetAsInteger(pozycja);
    q.Open();
    const QString wynik = q.GetEof() ? QString() : q.FieldByName(u"Tekst"_s).GetAsString();
    q.Close();
    return wynik;
}

namespace QorAktual_KrokiSql_detail
{

// A contractor's payer links. The last link row of the kind wins: the last written, whichever way the engine
// reads the rows.
const QString PlatnikKontrahenta =
    u"select Typ from Zasob where Tabela = :Tabela and Id = :Id order by ZasobId"_s;
// The contractors a payer pays for, by the key of his links of a kind.
const QString KontrahenciPlatnika = u"select Id from Zasob where Tabela = :Tabela and Typ = :Typ"_s;

// A look-up of the payer links `sql` by its column `klucz`, read ahead for a batch's values of it: `kolumna`
// the column it gives, `koniec` its order.
void CzytajLinkiPlatnikow(TMSqlPolaczenie& polaczenie, const QString& sql, const QString& klucz,
                          const QString& kolumna, const QString& koniec, const QVariantList& wartosci)
{
    if (wartosci.isEmpty() || polaczenie.PoczatekOdczytuZawczasu() == 0)
        return;
    // A link written or dropped names its contractor and its payer's key: the other answers stay.
    polaczenie.UstawKluczOdczytu(sql, klucz, u"Id"_s, {u"Zasob"_s});
    // The kind of link as the look-up's query binds a whole number.
    const TMSqlOdczytZawczasu odczyt{
        sql,
        klucz,
        {{u"Tabela"_s, qlonglong(ZasobPlatnika)}},
        u"select "_s + kolumna + u", "_s + klucz + u" as Wartosc from Zasob where Tabela = "_s +
            QString::number(ZasobPlatnika) + u" and "_s + klucz + u" in (:Lista)"_s + koniec};
    odczyt.Przeczytaj(polaczenie, wartosci);
}

} // namespace QorAktual_KrokiSql_detail

void TQorAktual::CzytajPlatnikowZawczasu(const QVariantList& idy)
{
    QorAktual_KrokiSql_detail::CzytajLinkiPlatnikow(Baza().GetPolaczenie(),
                                                    QorAktual_KrokiSql_detail::PlatnikKontrahenta, u"Id"_s,
                                                    u"Typ"_s, u" order by ZasobId"_s, idy);
}

TQorAktual::TPlatnicy TQorAktual::PodajPlatnikow(int kontrId)
{
    TPlatnicy p;
    if (FZPlatnikiem && !FZPlatnikiem->contains(kontrId))
        return p;
    // One read for both kinds, off the cursor: of each kind the last link in the order of the rows.
    static const QString NazwaTabeli = u"Tabela"_s;
    static const QString NazwaId = u"Id"_s;
    // Bound as a query binds whole numbers: the read buffer knows an answer by its values' types too.
    static const QVariant tabela{qlonglong(QorAktual_KrokiSql_detail::ZasobPlatnika)};
    const QVariant id{qlonglong(kontrId)};
    TMSqlWskazaniaWgKolejnosci parametry;
    parametry.Dodaj(NazwaTabeli, tabela);
    parametry.Dodaj(NazwaId, id);
    const auto kursor =
        Baza().GetPolaczenie().Otworz(QorAktual_KrokiSql_detail::PlatnikKontrahenta, parametry);
    for (QVariantList wiersz; kursor->Nastepny(wiersz);) {
        QString typ = wiersz.isEmpty() ? QString() : TMField::NaTekst(wiersz[0]);
        const bool o = typ.contains(u'O');
        const bool d = typ.contains(u'D');
        if (!o && !d)
            continue;
        ZostawCyfry(typ);
        typ.remove(u'O');
        bool ok = false;
        const int n = typ.toInt(&ok);
        (o ? p.Odbiorcy : p.Dostawcy) = ok ? n : -1;
    }
    return p;
}

QSet<int> TQorAktual::WczytajKontrahentowZPlatnikiem()
{
    TKMQuery& q = Zapytanie();
    q.SetSQL(u"select distinct Id from Zasob where Tabela = :Tabela"_s);
    q.ParamByName(u"Tabela"_s).SetAsInteger(ZasobPlatnika);
    q.Open();
    QSet<int> wynik;
    for (q.First(); !q.GetEof(); q.Next())
        wynik.insert(q.FieldByName(u"Id"_s).GetAsInteger());
    q.Close();
    return wynik;
}

QString TQorAktual::PodajNIPPlatnika(int kontrId, int rodzaj)
{
    if (FZPlatnikiem && !FZPlatnikiem->contains(kontrId))
        return {};
    QString nazwa;
    const int platnikId = TQORKontrahenciPlatnika::PodajPlatnika(&Wykazy(), kontrId, rodzaj, nazwa);
    QString nip;
    if (platnikId > 0)
        PobierzNazweINipKontrahenta(&Wykazy(), platnikId, nip);
    return nip;
}

QStringList TQorAktual::PodajNIPyKontrahentowPlatnika(int platnikId, QChar litera)
{
    TKMQuery& q = Zapytanie();
    q.SetSQL(u"select K.NIP from Zasob Z join Kontrahent K on K.KontrId = Z.Id "
             "where Z.Tabela = :Tabela and Z.Typ = :Typ order by Z.ZasobId"_s);
    q.ParamByName(u"Tabela"_s).SetAsInteger(ZasobPlatnika);
    q.ParamByName(u"Typ"_s).SetAsString(KluczPlatnika(litera, platnikId));
    q.Open();
    QStringList nipy;
    for (q.First(); !q.GetEof(); q.Next()) {
        const QString nip = q.FieldByName(u"NIP"_s).GetAsString();
        if (!nip.isEmpty())
            nipy << nip;
    }
    q.Close();
    return nipy;
}

void TQorAktual::CzytajKontrahentowPlatnikowZawczasu(const QVariantList& platnicy)
{
    QVariantList klucze;
    klucze.reserve(platnicy.size() * 2);
    for (const QVariant& id : platnicy)
        for (const QChar litera : {u'O', u'D'})
            klucze.append(KluczPlatnika(litera, id.toInt()));
    QorAktual_KrokiSql_detail::CzytajLinkiPlatnikow(Baza().GetPolaczenie(),
                                                    QorAktual_KrokiSql_detail::KontrahenciPlatnika, u"Typ"_s,
                                                    u"Id"_s, QString(), klucze);
}

void TQorAktual::PodajKontrahentowPlatnika(TMacSetOfIntegers& kontrahenci, int platnikId, QChar litera)
{
    kontrahenci.Clear();
    static const QString NazwaTabeli = u"Tabela"_s;
    static const QString NazwaTypu = u"Typ"_s;
    static const QVariant tabela{qlonglong(QorAktual_KrokiSql_detail::ZasobPlatnika)};
    const QVariant typ{QorAktual_KrokiSql_detail::KluczPlatnika(litera, platnikId)};
    TMSqlWskazaniaWgKolejnosci parametry;
    parametry.Dodaj(NazwaTabeli, tabela);
    parametry.Dodaj(NazwaTypu, typ);
    const auto kursor =
        Baza().GetPolaczenie().Otworz(QorAktual_KrokiSql_detail::KontrahenciPlatnika, parametry);
    for (QVariantList wiersz; kursor->Nastepny(wiersz);)
        if (!wiersz.isEmpty())
            kontrahenci.Add(TMField::NaInt(wiersz[0]));
}

void TQorAktual::DodajPowiazaniePlatnika(int kontrId, int platnikId, QChar litera)
{
    // One row of its own: the contractor's other links (as recipient and as
    // supplier) stay as they are.
    // Bound in the statements' order, each value at its marker's place (a map would hand them out sorted by
    // name, each then looked for by name).
    const QString typ = KluczPlatnika(litera, platnikId);
    TQORTransakcja transakcja(Baza());
    Baza().ExecSQLWKolejce(u"delete from Zasob where Tabela = :Tabela and Id = :Id and Typ = :Typ"_s,
                           {{u"Tabela"_s, ZasobPlatnika}, {u"Id"_s, kontrId}, {u"Typ"_s, typ}});
    Baza().ExecSQLWKolejce(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (:Tabela, :Id, :Typ, '')"_s,
                           {{u"Tabela"_s, ZasobPlatnika}, {u"Id"_s, kontrId}, {u"Typ"_s, typ}});
    transakcja.Zatwierdz();
}

void TQorAktual::UsunPowiazaniePlatnika(QChar litera, int platnikId, int kontrId)
{
    TQORTransakcja transakcja(Baza());
    Baza().ExecSQLWKolejce(
        u"delete from Zasob where Tabela = :Tabela and Id = :Id and Typ = :Typ"_s,
        {{u"Tabela"_s, ZasobPlatnika}, {u"Id"_s, kontrId}, {u"Typ"_s, KluczPlatnika(litera, platnikId)}});
    transakcja.Zatwierdz();
}

bool TQorAktual::PowiazKontoLojalnosciowe(const QString& kodKarty, int noweKontoId)
{
    return PowiazZKontemMatka(ZnajdzKontoPoKodzieKarty(kodKarty), noweKontoId);
}

bool TQorAktual::PowiazZKontemMatka(int stare, int noweKontoId)
{
    if (stare <= 0)
        return false;
    if (noweKontoId > 0)
        Baza().ExecSQLWKolejce(u"delete from PowKontLoj where NoweKontoId = :Nowe and RodzajPow = 0"_s,
                               {{u"Nowe"_s, noweKontoId}});
    Baza().ExecSQLWKolejce(
        u"insert into PowKontLoj (NoweKontoId, RodzajPow, StareKontoId) values (:Nowe, 0, :Stare)"_s,
        {{u"Nowe"_s, noweKontoId}, {u"Stare"_s, stare}});
    return true;
}

bool TQorAktual::CzyIstniejeTypOsoby(int typOsId)
{
    try {
        TKMQuery& q = Zapytanie();
        q.SetSQL(u"select TypOsId from TypOs where TypOsId = :Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(typOsId);
        q.Open();
        const bool jest = !q.GetEof();
        q.Close();
        return jest;
    } catch (...) {
        return false;
    }
}
