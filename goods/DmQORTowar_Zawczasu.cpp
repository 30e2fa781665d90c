// A batch's stored goods items read ahead: each look-up a record makes of them by id, for the whole batch.
#include "goods/DmQORTowar.h"

#include "goods/DmQORMagazyn.h"
#include "goods/DmQORNazwySkrocone.h"
#include "goods/QORSubsys.h"
#include "goods/QORTowStratyMiesa.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlOdczytZawczasu.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>
#include <functional>
#include <span>

using namespace Qt::StringLiterals;

namespace DmQORTowar_Zawczasu_detail
{

QString Zamienione(QString tekst, std::initializer_list<std::pair<QString, QString>> zamiany)
{
    for (const auto& [co, na] : zamiany) {
        Q_ASSERT(tekst.contains(co));
        tekst.replace(co, na);
    }
    return tekst;
}

// A goods item's numbered rows: the per-record statement with the goods item's id after its last column.
TMSqlOdczytZawczasu Wiersze(const QString& sql, const QString& ostatniaKolumna)
{
    return {sql,
            u"TowId"_s,
            {},
            Zamienione(sql, {{ostatniaKolumna, ostatniaKolumna + u", TowId as Wartosc"_s},
                             {u"where TowId = :TowId"_s, u"where TowId in (:Lista)"_s},
                             {u"order by Kolejnosc"_s, u"order by TowId, Kolejnosc"_s}})};
}

// Every goods item gets its count, none too.
TMSqlOdczytZawczasu WyslaneNaKase()
{
    return {TDmQORTowar::TekstWyslanychNaKase(),
            u"TowId"_s,
            {},
            u"select count(K.TowId) as Ile, T.TowId as Wartosc\r\n"
            "from Towar T left outer join KasTow K on (K.TowId = T.TowId and K.FlagaExp <> -1)\r\n"
            "where T.TowId in (:Lista)\r\ngroup by T.TowId"_s};
}

TMSqlOdczytZawczasu NaKasach()
{
    return {
        TDmQORTowar::TekstNaKasach(),
        u"TowId"_s,
        {},
        u"select KasaId, TowId as Wartosc from (\r\n"
        "select KasaId, TowId, row_number() over (partition by TowId order by KasaId) as Nr from KasTow\r\n"
        "where TowId in (:Lista) and FlagaExp <> -1) as W\r\nwhere Nr = 1"_s};
}

// The ids these answer for are taken from the goods table: only a stored goods item is asked after.
TMSqlOdczytZawczasu BrakujaceStany()
{
    return {TekstBrakujacychStanow(),
            u"TowId"_s,
            {},
            u"select MagId, TowId as Wartosc from (\r\n"
            "select M.MagId, T.TowId, row_number() over (partition by T.TowId order by M.MagId) as Nr\r\n"
            "from Towar T, Magazyn M\r\n"
            "where T.TowId in (:Lista)\r\n"
            // The list once more, for the server to read the list's stock rows alone rather than all of them.
            "and not exists (select 1 from Istw I where I.MagId = M.MagId and I.TowId = T.TowId\r\n"
            "                and I.TowId in (:Lista))) as W\r\n"
            "where Nr = 1"_s};
}

} // namespace DmQORTowar_Zawczasu_detail

using namespace DmQORTowar_Zawczasu_detail;

const QString& TDmQORTowar::TekstWyslanychNaKase()
{
    static const QString sql =
        u"select count(*) as Ile from KasTow where TowId = :TowId and FlagaExp <> -1"_s;
    return sql;
}

void TDmQORTowar::CzytajZawczasu(const std::vector<QVariantList>& czesci, bool zNaKasach,
                                 bool sprawdzenieNaZadanie, bool tylkoKodow,
                                 const std::function<void(size_t)>& wCzesci)
{
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    if (std::all_of(czesci.cbegin(), czesci.cend(), [](const QVariantList& idy) { return idy.isEmpty(); }) ||
        polaczenie.PoczatekOdczytuZawczasu() == 0) {
        // A batch reading nothing ahead drops the read the batch before put off: its ids are not this one's.
        if (sprawdzenieNaZadanie)
            PodajNazwySkrocone().CzytajZawczasuWlasne({}, true);
        return;
    }
    QVariantList wszystkie;
    // A record giving extra codes checks their short names whether or not it changes its goods item, and only
    // a changed one's check asks its own short name: where only the extra codes' names are read ahead, each
    // part's codes are read with the goods items holding their names, in the statement that reads the codes'
    // rows, so that its first record waits for no statement more than a part without them; the rest waits
    // with the others' for a look-up it would answer.
    const bool kodyZNazwami = !sprawdzenieNaZadanie && tylkoKodow;
    for (size_t c = 0; c < czesci.size(); ++c) {
        const QVariantList& idy = czesci[c];
        if (idy.isEmpty())
            continue;
        polaczenie.GranicaOdczytow();
        if (wCzesci)
            wCzesci(c);
        // Bound as the short names' search binds them.
        if (sprawdzenieNaZadanie || tylkoKodow)
            for (const QVariant& id : idy)
                wszystkie.append(int(id.toLongLong()));
        if (!sprawdzenieNaZadanie && !tylkoKodow) {
            QVariantList teraz;
            for (const QVariant& id : idy)
                teraz.append(int(id.toLongLong()));
            PodajNazwySkrocone().CzytajZawczasuWlasne(teraz);
        }
        CzytajWierszeZawczasu(idy, zNaKasach, kodyZNazwami);
    }
    // Put off after every part's read: a read now stands in place of what an earlier batch put off.
    if (!wszystkie.isEmpty() || sprawdzenieNaZadanie)
        PodajNazwySkrocone().CzytajZawczasuWlasne(wszystkie, true);
}

void TDmQORTowar::CzytajWierszeZawczasu(const QVariantList& idy, bool zNaKasach, bool kodyZNazwami)
{
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    // Every statement answers by the goods item's own rows alone: writes naming other goods items keep it.
    const auto wgId = [&](const QString& sql, const QStringList& tabele) {
        polaczenie.UstawKluczOdczytu(sql, u"TowId"_s, u"TowId"_s, tabele);
    };
    // Bound as the record binds them: the row and the extra codes through a query's integer parameter.
    QVariantList dlugie;
    QVariantList krotkie;
    for (const QVariant& id : idy) {
        dlugie.append(qlonglong(id.toLongLong()));
        krotkie.append(int(id.toLongLong()));
    }

    const int rodzaj = PodajBazeDanych()->RodzajSerwera();
    const QString& wiersz = TekstWiersza();
    if (wiersz.contains(u" left outer join "_s)) {
        wgId(wiersz, {u"Towar"_s, u"Notatki"_s, u"Powiazanie"_s});
        const TMSqlOdczytZawczasu odczyt{
            wiersz,
            u"TowId"_s,
            {},
            Zamienione(TekstZapytania(u"T.TowId"_s, rodzaj, CzyWymianaZCentrala()),
                       {{u" P.Tandem\r\n"_s, u" P.Tandem, T.TowId as Wartosc\r\n"_s},
                        {u"where T.TowId = T.TowId"_s, u"where T.TowId in (:Lista)"_s}})};
        odczyt.Przeczytaj(polaczenie, dlugie);
    }

    if (kodyZNazwami) {
        PodajNazwySkrocone().CzytajKodyZawczasu(dlugie);
    } else {
        wgId(TekstKodowDod(), {u"KodDod"_s});
        Wiersze(TekstKodowDod(), u" as Wyslany"_s).Przeczytaj(polaczenie, dlugie);
    }
    Wiersze(TekstNotatek(), u" KoniecLinii"_s).Przeczytaj(polaczenie, krotkie);

    if (zNaKasach)
        NaKasach().Przeczytaj(polaczenie, krotkie);
    WyslaneNaKase().Przeczytaj(polaczenie, krotkie);

    UstawKluczBrakujacychStanow(polaczenie);
    BrakujaceStany().Przeczytaj(polaczenie, krotkie);
    // A stored goods item's rows in the tables a record loads of it by its id alone, each read for the batch
    // by the look-up's columns with the id after them: its excise items and parameter values (through the
    // record's queries), its code subsystems and its loss norms.
    struct TWgTowaru {
        const QString& Sql;
        QString Tabela;
        QString Zbiorczy;
        const QVariantList& Idy;
    };
    for (const TWgTowaru& w :
         {TWgTowaru{TekstAkcyz(), u"TowAkcyza"_s,
                    u"select *, TowId as WgTowaru from TowAkcyza\r\nwhere TowId in (:Lista)\r\n"
                    "order by TowId, Kolejnosc\r\n"_s,
                    dlugie},
          TWgTowaru{TekstWartosciParametrow(), u"TowWartosc"_s,
                    u"select ParId, Wartosc, TowId as WgTowaru\r\nfrom TowWartosc\r\n"
                    "where TowId in (:Lista)\r\norder by TowId, ParId asc"_s,
                    dlugie},
          TWgTowaru{TekstSubsysTowaru(), u"Subsys"_s,
                    u"select *, TowId as WgTowaru from Subsys where TowId in (:Lista)\r\n"
                    "order by TowId, KodSubsys"_s,
                    dlugie},
          TWgTowaru{TekstStratTowaru(), u"TowStraty"_s,
                    u"select IdxRodzStrat, Odliczanie, NormaStrat, TowId as WgTowaru from TowStraty\r\n"
                    "where TowId in (:Lista)"_s,
                    dlugie},
          TWgTowaru{TekstStratSklepow(), u"TowStratyDlaSklepu"_s,
                    u"select IdxRodzStrat, SklepId, NormaStrat, TowId as WgTowaru from TowStratyDlaSklepu\r\n"
                    "where TowId in (:Lista)"_s,
                    dlugie}}) {
        wgId(w.Sql, {w.Tabela});
        TMSqlOdczytZawczasu{w.Sql, u"TowId"_s, {}, w.Zbiorczy}.Przeczytaj(polaczenie, w.Idy);
    }
    // Its stock in each warehouse, and the minimum and maximum by the pair of goods item and warehouse as the
    // stock fields ask them, from one read of its stock rows: a warehouse without the goods item's row is
    // asked by its record.
    const TMSqlOdczytZawczasu stany{TekstStanowTowaru(), u"TowId"_s, {}, {}};
    const TMSqlOdczytZawczasu poziomy{TekstStanuMinMax(), u"TowId"_s, {}, {}};
    wgId(stany.Sql, {u"Istw"_s});
    wgId(poziomy.Sql, {u"Istw"_s});
    const TMSqlOdczytZawczasu::TCzesc czesci[] = {
        {&stany, &krotkie, {0, 1, 4}},
        {&poziomy, &dlugie, {2, 3, 0, 4}, u"MagId"_s, QMetaType::fromType<qlonglong>()}};
    TMSqlOdczytZawczasu::PrzeczytajRazem(polaczenie,
                                         u"select MagId, StanMag, StanMin, StanMax, TowId from Istw\r\n"
                                         "where TowId in (:Lista)\r\norder by TowId, MagId"_s,
                                         czesci);
}

void TDmQORTowar::InneNizZapisane(const std::vector<TPodaneZapisanemu>& podane, QStringList& skroty,
                                  QVariantList& kody)
{
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    const QString& wiersz = TekstWiersza();
    // The kept answer of the goods item's look-up, its columns named found once for all of them (every
    // answer of a look-up kept has the same); false where it is not kept.
    struct TOdczyt {
        const QString& Sql;
        std::initializer_list<QString> Nazwy;
        QList<int> Miejsca = {};
    };
    TOdczyt towar{wiersz, {u"Skrot"_s}};
    TOdczyt kodyTowaru{TekstKodowDod(), {u"Kod"_s, u"Skrot"_s}};
    const auto czytaj = [&](TOdczyt& odczyt, int id, const std::function<void(const QVariantList&)>& wiersz) {
        // Bound as the record binds them (CzytajZawczasu).
        const TMSqlParametryWgKolejnosci parametry{{u"TowId"_s, qlonglong(id)}};
        if (!polaczenie.CzyOdczytZachowany(odczyt.Sql, parametry))
            return false;
        const auto kursor = polaczenie.Otworz(odczyt.Sql, parametry);
        if (odczyt.Miejsca.isEmpty())
            for (const QString& nazwa : odczyt.Nazwy)
                for (int k = 0; k < kursor->GetLiczbaKolumn(); ++k)
                    if (kursor->GetNazwaKolumny(k).compare(nazwa, Qt::CaseInsensitive) == 0) {
                        odczyt.Miejsca.append(k);
                        break;
                    }
        if (odczyt.Miejsca.size() != qsizetype(odczyt.Nazwy.size()))
            return false;
        // Only the cells asked for are made: the goods item's row has well over a hundred.
        const std::span<const int> kolumny(odczyt.Miejsca.constData(), size_t(odczyt.Miejsca.size()));
        for (QVariantList w; kursor->NastepneKomorki(kolumny, w);)
            wiersz(w);
        return true;
    };
    QHash<QString, QString> zapisane;
    for (const TPodaneZapisanemu& p : podane) {
        if (!p.Skrot->isEmpty()) {
            // The save numbers a file's short name only where it is not the stored one, in any letter case.
            bool taSama = false;
            const bool znany = czytaj(towar, p.Id, [&](const QVariantList& w) {
                taSama = p.Skrot->compare(w.value(0).toString(), Qt::CaseInsensitive) == 0;
            });
            if (!znany || !taSama)
                skroty.append(*p.Skrot);
        }
        if (p.KodyDodatkowe->isEmpty())
            continue;
        zapisane.clear();
        czytaj(kodyTowaru, p.Id, [&](const QVariantList& w) {
            zapisane.insert(w.value(0).toString(), w.value(1).toString());
        });
        for (const auto& [kod, skrotKodu] : *p.KodyDodatkowe) {
            const auto z = zapisane.constFind(kod);
            // A code the goods item lacks is looked up before it is added with its short name; a code it
            // holds takes the file's short name, searched for where it is another.
            if (z == zapisane.cend())
                kody.append(kod);
            if ((z == zapisane.cend() || *z != skrotKodu) && !skrotKodu.trimmed().isEmpty())
                skroty.append(skrotKodu);
        }
    }
}

void TDmQORTowar::ZablokujZawczasu(const QVariantList& idy)
{
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    if (idy.isEmpty() || polaczenie.CzyTransakcjaWidziTylkoSwoje())
        return;
    TMSqlOdczytZawczasu::CzytajListe(
        polaczenie, u"select TowId from Towar where TowId in (:Lista) order by TowId for no key update"_s, idy,
        [](TMSqlKursor& kursor) {
            QVariantList wiersz;
            while (kursor.Nastepny(wiersz)) {
            }
        });
}

void TDmQORTowar::CzytajSprawdzenieZawczasu(const QVariantList& asIdy)
{
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    if (asIdy.isEmpty() || polaczenie.PoczatekOdczytuZawczasu() == 0)
        return;
    // An answer counts the rows of its own assortment and unit: the batch's writes of other assortments'
    // rows, a new one's insert among them, leave it as it was.
    polaczenie.UstawKluczOdczytu(TekstSprawdzeniaSlownikow(), u"AsId"_s, u"AsId"_s, {u"Asort"_s, u"JM"_s});
    // A stored assortment with a stored unit counts one of each; a pair naming one that is not stored is not
    // read, and its record asks as before.
    const TMSqlOdczytZawczasu odczyt{
        TekstSprawdzeniaSlownikow(),
        u"AsId"_s,
        {},
        u"select (select count(*) from Asort where AsId = A.AsId),\r\n"
        "       (select count(*) from JM where JMId = J.JMId), J.JMId, A.AsId as Wartosc\r\n"
        "from Asort A, JM J\r\nwhere A.AsId in (:Lista)"_s};
    odczyt.PrzeczytajPary(polaczenie, asIdy, u"JMId"_s, QMetaType::fromType<int>());
}

bool TDmQORTowar::ZachowajSprawdzenieNowego(int asId, const QVariantList& asIdy, const QList<int>& jmIdy)
{
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    if (!polaczenie.CzyIdWzieteWTransakcji(u"AsId"_s, asId))
        return false;
    const QString& sql = TekstSprawdzeniaSlownikow();
    bool znane = false;
    for (const int jmId : jmIdy)
        for (const QVariant& inny : asIdy) {
            const TMSqlParametryWgKolejnosci parametry{{u"AsId"_s, inny.toInt()}, {u"JMId"_s, jmId}};
            if (inny.toInt() == asId || !polaczenie.CzyOdczytZachowany(sql, parametry))
                continue;
            const auto kursor = polaczenie.Otworz(sql, parametry);
            QVariantList wiersz;
            // Only a stored assortment counts as the new one does.
            if (!kursor->Nastepny(wiersz) || wiersz.value(0).toLongLong() != 1)
                continue;
            QStringList nazwy;
            QList<TMFieldType> typy;
            for (int k = 0; k < kursor->GetLiczbaKolumn(); ++k) {
                nazwy.append(kursor->GetNazwaKolumny(k));
                typy.append(kursor->GetTypKolumny(k));
            }
            polaczenie.ZachowajZapisany(sql, TMSqlParametryWgKolejnosci{{u"AsId"_s, asId}, {u"JMId"_s, jmId}},
                                        nazwy, typy, {wiersz});
            znane = true;
            break;
        }
    return znane;
}
