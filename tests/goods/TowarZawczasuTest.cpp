#include "tests/goods/TowarTest.h"

#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORMagazyn.h"
#include "goods/DmQORNazwySkrocone.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlNagranie.h"
#include "platform/korvel/MSqlPolaczenie.h"

#include <functional>

// What a record loads and asks of stored goods items, read ahead for a batch by one statement each: every
// goods item must get what its own look-up gives, counts and first rows included.
class TowarZawczasuTest : public TowarTest
{
protected:
    TMSqlPolaczenie& Polaczenie() { return Baza().GetPolaczenie(); }

    struct TOdczyt {
        const char* Nazwa;
        QString Sql;
        bool JakoZapytanie; // bound as a query binds an integer parameter
        bool TylkoTowary;   // answered for the ids of stored goods items only
        // A first row of no order: any of the rows the statement gives without its "top 1".
        bool DowolnyZ = false;
    };
    std::vector<TOdczyt> Odczyty()
    {
        return {
            {"wiersz", TDmQORTowar::TekstZapytania(u":TowId"_s, Baza().RodzajSerwera(), false), true, false},
            {"kody dodatkowe", TDmQORTowar::TekstKodowDod(), true, false},
            {"notatki", TDmQORTowar::TekstNotatek(), false, false},
            {"na kasach", TDmQORTowar::TekstNaKasach(), false, false, true},
            {"wysłane na kasę", TDmQORTowar::TekstWyslanychNaKase(), false, true},
            {"brakujące stany", TekstBrakujacychStanow(), false, true},
            {"stany", TekstStanowTowaru(), false, false}};
    }
    // The look-up's answer: column names, then each row's values.
    QStringList Odpowiedz(const TOdczyt& odczyt, int id, bool wszystkie = false)
    {
        const TMSqlParametryWgKolejnosci parametry{
            {u"TowId"_s, odczyt.JakoZapytanie ? QVariant(qlonglong(id)) : QVariant(id)}};
        const auto kursor =
            Polaczenie().Otworz(wszystkie ? QString(odczyt.Sql).remove(u"top 1 "_s) : odczyt.Sql, parametry);
        QStringList wynik;
        QStringList nazwy;
        for (int k = 0; k < kursor->GetLiczbaKolumn(); ++k)
            nazwy.append(kursor->GetNazwaKolumny(k).toLower());
        wynik.append(nazwy.join(u','));
        QVariantList w;
        while (kursor->Nastepny(w)) {
            QStringList pola;
            for (const QVariant& v : std::as_const(w))
                pola.append(v.isNull() ? u"<null>"_s : v.toString());
            wynik.append(pola.join(u'|'));
        }
        return wynik;
    }
    void Wstaw(const QString& sql, const TMSqlListaParametrow& parametry) { Baza().ExecSQL(sql, parametry); }

    // A search of each goods item's own value (the goods column `kolumna`) gives after `czytaj` read the
    // list ahead what it gives without, and asks the engine nothing.
    void Porownaj(const QString& kolumna, const std::vector<int>& idy,
                  const std::function<void(const QVariantList&)>& czytaj,
                  const std::function<QString(const QString&, int)>& szukaj)
    {
        std::map<int, QString> wartosci;
        std::map<int, QString> oczekiwane;
        QVariantList lista;
        for (int id : idy) {
            wartosci[id] = Polaczenie()
                               .PierwszyWiersz(u"select "_s + kolumna + u" from Towar where TowId = :TowId"_s,
                                               {{u"TowId"_s, id}})
                               .value(0)
                               .toString();
            oczekiwane[id] = szukaj(wartosci[id], id);
            lista.append(id);
        }
        Polaczenie().WlaczBuforOdczytow();
        Baza().StartTransakcji();
        czytaj(lista);
        for (int id : idy) {
            SCOPED_TRACE(std::to_string(id));
            const qint64 przed = Polaczenie().GetLicznikiSilnika().Polecenia;
            EXPECT_EQ(szukaj(wartosci[id], id), oczekiwane[id]);
            EXPECT_EQ(Polaczenie().GetLicznikiSilnika().Polecenia, przed);
        }
        Baza().WycofTransakcji();
        Polaczenie().WylaczBuforOdczytow();
    }
};

TRELVO_NA_OBU_SILNIKACH(TowarZawczasuTest);

TEST_P(TowarZawczasuTest, EveryGoodsItemGetsWhatItsOwnLookUpGives)
{
    Wstaw(u"insert into Magazyn (Nazwa) values ('Drugi')"_s, {});
    // Saved with a stock row in every warehouse.
    const int pelny = Zapisany(u"5901"_s);
    const int zNotatkami = Zapisany(u"5902"_s);
    const int naKasach = Zapisany(u"5903"_s);
    const int wycofany = Zapisany(u"5904"_s);
    const int bezStanow = Zapisany(u"5905"_s);
    const int bezWierszy = 999999;

    for (const auto& [kolejnosc, tekst] :
         {std::pair{29, "3,4"}, {142, "regał 7"}, {144, "Malus"}, {1, "uwagi"}})
        Wstaw(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (:TowId, :K, :X, 0)"_s,
              {{u"TowId"_s, zNotatkami}, {u"K"_s, kolejnosc}, {u"X"_s, QString::fromUtf8(tekst)}});
    Wstaw(u"insert into Powiazanie (TowId, OpakId, IleWOpak, Tandem) values (:TowId, :O, 6, 1)"_s,
          {{u"TowId"_s, zNotatkami}, {u"O"_s, pelny}});
    // Extra codes, one of them sent to a till under another goods item.
    for (const auto& [towId, kolejnosc, kod] :
         {std::tuple{naKasach, 2, "7701"}, {naKasach, 1, "7702"}, {zNotatkami, 1, "7703"}})
        Wstaw(u"insert into KodDod (TowId, Kolejnosc, Kod, Skrot) values (:TowId, :K, :Kod, :Kod)"_s,
              {{u"TowId"_s, towId}, {u"K"_s, kolejnosc}, {u"Kod"_s, QString::fromLatin1(kod)}});
    // Several tills, one link not sent; a goods item whose only link is not sent.
    for (const auto& [kasa, towId, kod, flaga] : {std::tuple{3, naKasach, "7702", 0},
                                                  {1, naKasach, "5903", 0},
                                                  {2, naKasach, "5903", -1},
                                                  {1, pelny, "7703", 0},
                                                  {1, wycofany, "5904", -1}})
        Wstaw(
            u"insert into KasTow (KasaId, TowId, KodWyslany, FlagaExp) values (:Kasa, :TowId, :Kod, :F)"_s,
            {{u"Kasa"_s, kasa}, {u"TowId"_s, towId}, {u"Kod"_s, QString::fromLatin1(kod)}, {u"F"_s, flaga}});
    Wstaw(u"delete from Istw where TowId = :TowId"_s, {{u"TowId"_s, bezStanow}});
    Wstaw(u"delete from Istw where TowId = :TowId and MagId = (select max(MagId) from Magazyn)"_s,
          {{u"TowId"_s, naKasach}});

    Wstaw(
        u"update Istw set StanMin = 2, StanMax = 9 where TowId = :TowId and MagId = (select min(MagId) from Magazyn)"_s,
        {{u"TowId"_s, pelny}});

    const std::vector<int> idy{pelny, zNotatkami, naKasach, wycofany, bezStanow, bezWierszy};
    std::map<std::pair<std::string, int>, QStringList> oczekiwane;
    for (const TOdczyt& o : Odczyty())
        for (int id : idy)
            oczekiwane[{o.Nazwa, id}] = Odpowiedz(o, id, o.DowolnyZ);
    // The levels by the pair of goods item and warehouse, bound as the stock fields bind them.
    QList<int> magazyny;
    {
        const auto kursor = Polaczenie().Otworz(u"select MagId from Magazyn order by MagId"_s);
        for (QVariantList w; kursor->Nastepny(w);)
            magazyny.append(w.value(0).toInt());
    }
    const auto poziomy = [&](int id, int magId) {
        const QVariantList w = Polaczenie().PierwszyWiersz(
            TekstStanuMinMax(), {{u"TowId"_s, qlonglong(id)}, {u"MagId"_s, qlonglong(magId)}});
        return w.isEmpty() ? u"brak"_s : w.value(0).toString() + u'|' + w.value(1).toString();
    };
    std::map<std::pair<int, int>, QString> oczekiwanePoziomy;
    for (int id : idy)
        for (int magId : magazyny)
            oczekiwanePoziomy[{id, magId}] = poziomy(id, magId);

    Polaczenie().WlaczBuforOdczytow();
    Baza().StartTransakcji();
    QVariantList lista;
    for (int id : idy)
        lista.append(id);
    const auto nagranie = std::make_shared<TMSqlNagranie>();
    Polaczenie().SetNagranie(nagranie);
    T().CzytajZawczasu({lista});
    Polaczenie().WyslijOdczyty();
    Polaczenie().SetNagranie(nullptr);
    // The stock rows are read once for the stock, the levels and the warehouses without a row of the goods
    // item (these by a statement of their own, which also reads the warehouses).
    int odczytyStanow = 0;
    TMSqlNagranie::TCzytnik czytnik(*nagranie);
    for (TMSqlNagranie::TWpis wpis; czytnik.Nastepny(wpis);) {
        for (int i = 0; i < wpis.Ile; ++i)
            czytnik.Wartosc();
        if (wpis.Tekst >= 0 && nagranie->Teksty().at(wpis.Tekst).contains("from Istw"))
            ++odczytyStanow;
    }
    EXPECT_EQ(odczytyStanow, 2);
    for (int id : idy)
        for (int magId : magazyny) {
            SCOPED_TRACE("poziomy " + std::to_string(id) + " " + std::to_string(magId));
            const qint64 przed = Polaczenie().GetLicznikiSilnika().Polecenia;
            EXPECT_EQ(poziomy(id, magId), (oczekiwanePoziomy[{id, magId}]));
            // A warehouse without the goods item's row is asked by its record.
            const bool wiersz = oczekiwanePoziomy[{id, magId}] != u"brak"_s;
            EXPECT_EQ(Polaczenie().GetLicznikiSilnika().Polecenia == przed, wiersz);
        }
    for (const TOdczyt& o : Odczyty())
        for (int id : idy) {
            if (id == bezWierszy && o.TylkoTowary)
                continue;
            SCOPED_TRACE(std::string(o.Nazwa) + " " + std::to_string(id));
            const qint64 przed = Polaczenie().GetLicznikiSilnika().Polecenia;
            const QStringList odpowiedz = Odpowiedz(o, id);
            const QStringList& wiersze = oczekiwane[{o.Nazwa, id}];
            if (o.DowolnyZ) {
                EXPECT_EQ(odpowiedz.size(), std::min<qsizetype>(wiersze.size(), 2));
                EXPECT_TRUE(wiersze.contains(odpowiedz.last()));
            } else {
                EXPECT_EQ(odpowiedz, wiersze);
            }
            EXPECT_EQ(Polaczenie().GetLicznikiSilnika().Polecenia, przed);
        }
    Baza().WycofTransakcji();
    Polaczenie().WylaczBuforOdczytow();
}

// The check before saving a stored goods item looks its own short name up with the item left out: the same
// goods item and message, with and without spaces counted.
TEST_P(TowarZawczasuTest, EveryGoodsItemsOwnShortNameIsFoundAsItsOwnSearchFindsIt)
{
    std::vector<int> idy;
    for (const auto& [kod, skrot] : {std::pair{"6901", "Mleko"},
                                     {"6902", "Mleko"},
                                     {"6903", "Ser"},
                                     {"6904", "Kefir"},
                                     {"6905", "Mle ko"},
                                     {"6906", "Jogurt"}}) {
        idy.push_back(Zapisany(QString::fromLatin1(kod)));
        Wstaw(u"update Towar set Skrot = :Skrot where TowId = :TowId"_s,
              {{u"Skrot"_s, QString::fromLatin1(skrot)}, {u"TowId"_s, idy.back()}});
    }
    // "Ser" also an extra code's name; "Kefir" only the goods item's own extra code's.
    for (const auto& [towId, skrot] : {std::pair{idy[3], "Ser"}, {idy[3], "Kefir"}, {idy[5], "Jogurt"}})
        Wstaw(u"insert into KodDod (TowId, Kolejnosc, Kod, Skrot) values (:TowId, 1, :Kod, :Skrot)"_s,
              {{u"TowId"_s, towId},
               {u"Kod"_s, u"77"_s + QString::number(towId)},
               {u"Skrot"_s, QString::fromLatin1(skrot)}});
    Wstaw(u"update KodDod set Kolejnosc = 2 where Skrot = 'Kefir'"_s, {});

    TDmQORNazwySkrocone& nazwy = T().PodajNazwySkrocone();
    for (const bool bezSpacji : {false, true}) {
        SCOPED_TRACE(bezSpacji ? "bez spacji" : "ze spacjami");
        nazwy.SpacjeUsunacPrzyPorownaniu = bezSpacji;
        Porownaj(
            u"Skrot"_s, idy, [&](const QVariantList& lista) { T().CzytajZawczasu({lista}); },
            [&](const QString& skrot, int id) {
                QString komunikat;
                const int znaleziony = nazwy.ZnajdzTowarZeSkrotem(skrot, komunikat, false, id);
                return QString::number(znaleziony) + u' ' + komunikat;
            });
    }
}

// The same check of the goods item's own main code, with the item left out: another goods item holding
// the code is found before the item itself, in the goods table and among the extra codes.
TEST_P(TowarZawczasuTest, EveryGoodsItemsOwnCodeIsFoundAsItsOwnSearchFindsIt)
{
    std::vector<int> idy;
    for (const char* kod : {"5801", "5802", "5803", "5804", "5805"})
        idy.push_back(Zapisany(QString::fromLatin1(kod)));
    // Two goods items of one main code; a main code another goods item holds as an extra code, twice.
    Wstaw(u"update Towar set Kod = '5801' where TowId = :TowId"_s, {{u"TowId"_s, idy[1]}});
    for (int towId : {idy[3], idy[4]})
        Wstaw(
            u"insert into KodDod (TowId, Kolejnosc, Kod, Skrot, IleWKodzie) values (:TowId, 1, '5803', :S, 6)"_s,
            {{u"TowId"_s, towId}, {u"S"_s, u"D"_s + QString::number(towId)}});
    Wstaw(u"insert into KodDod (TowId, Kolejnosc, Kod, Skrot) values (:TowId, 2, '5804', 'W')"_s,
          {{u"TowId"_s, idy[3]}});

    auto kody = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, &Wykazy());
    kody->Wczytaj();
    Porownaj(
        u"Kod"_s, idy, [&](const QVariantList& lista) { kody->CzytajZawczasuWlasne(lista); },
        [&](const QString& kod, int id) {
            int towId = -1;
            Currency ilosc;
            QString komunikat;
            bool aktywny = false;
            const int wynik = kody->ZnajdzTowarZKodem(kod, towId, false, &ilosc, nullptr, nullptr, nullptr,
                                                      komunikat, aktywny, id);
            return u"%1 %2 %3 %4 %5"_s.arg(wynik).arg(towId).arg(ilosc.ToString(4), komunikat).arg(aktywny);
        });
}
