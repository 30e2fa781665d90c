#include "app/engine/AnalizaPoPartiach.h"
#include "app/engine/KodowanieTekstu.h"
#include "app/engine/PartiaZapisow.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORKolejkaPiszacych.h"
#include "platform/qordb/QORSchemat.h"
#include "tests/app/ImportTowarowTestowy.h"
#include "tests/app/PorownanieImportow.h"
#include "tests/app/TowaryKazdegoPola.h"
#include "tests/support/PomocnikTestu.h"
#include "tests/support/WierszeZapytania.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <atomic>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <numeric>
#include <thread>
#include <tuple>

using namespace Qt::StringLiterals;
using namespace ImportTowarowTest_detail;
using namespace TowaryKazdegoPola_detail;

namespace PartieImportuTowarowTest_detail
{

// The helper process of the killed-run test finds its database and file here.
const char* const ZmiennaPrzerwanego = "TRELVO_TEST_IMPORT_DO_PRZERWANIA";

QString NipKontrahenta(int numer)
{
    return QString::number(5000000000LL + qint64(numer) * 7);
}

// Goods records as a shop's full export fills them: two extra codes, a category with parameters, stock of two
// warehouses, a producer and two suppliers, an order code, remarks of two rows, novelty dates, a loss norm.
QStringList PelneRekordy(int liczba, int pierwszy = 0)
{
    QStringList linie;
    for (int i = pierwszy; i < pierwszy + liczba; ++i) {
        const QString kodDod = u"59%1"_s.arg(i, 10, 10, QChar(u'0'));
        linie << Towar(QString::number(1000000 + i), u"Żurek %1"_s.arg(i),
                       {{19, u"12,50"_s},
                        {24, u"2300"_s},
                        {25, u"Asortyment %1"_s.arg(i % 4)},
                        {27, u"szt."_s},
                        {28, u"1;(%1||KA%3|0|6|1),(%2||KB%3|0|12|1)"_s.arg(kodDod + u'1', kodDod + u'2',
                                                                           QString::number(i))},
                        {29, u"Zupy:Smak(%1:pomidorowa|ogórkowa|żurek),Gramatura(500:100..1000)"_s.arg(i % 3 + 1)},
                        {30, u"(1|%1),(2|%2)"_s.arg(i % 20).arg(i % 7)},
                        {33, NipKontrahenta(i % 5)},
                        {34, u"(%1|%2)"_s.arg(NipKontrahenta((i + 1) % 5), NipKontrahenta((i + 2) % 5))},
                        {36, kodDod + u'1'},
                        {39, u"Dostawa we wtorki##EOL##%1 opakowań na palecie"_s.arg(i % 40 + 10)},
                        {68, u"20260101"_s},
                        {69, u"30"_s},
                        {73, u"(0|0|2,5)"_s}});
    }
    return linie;
}

// A dBase III table of character fields, each as wide as its longest value (UTF-8); a record of no values, or
// whose first value begins with "#", is stored deleted.
QByteArray TabelaDbf(const QStringList& nazwy, const QList<QStringList>& rekordy)
{
    std::vector<int> szerokosci(size_t(nazwy.size()), 1);
    for (const QStringList& r : rekordy)
        for (qsizetype i = 0; i < r.size(); ++i)
            szerokosci[size_t(i)] = std::max(szerokosci[size_t(i)], int(r[i].toUtf8().size()));
    const auto slowo = [](QByteArray& dane, int od, int wartosc, int bajty) {
        for (int b = 0; b < bajty; ++b)
            dane[od + b] = char((wartosc >> (8 * b)) & 0xFF);
    };
    const int dlugoscNaglowka = 32 + 32 * int(nazwy.size()) + 1;
    const int dlugoscRekordu = 1 + std::accumulate(szerokosci.begin(), szerokosci.end(), 0);
    QByteArray dane(32, '\0');
    dane[0] = 3;
    slowo(dane, 4, int(rekordy.size()), 4);
    slowo(dane, 8, dlugoscNaglowka, 2);
    slowo(dane, 10, dlugoscRekordu, 2);
    for (qsizetype i = 0; i < nazwy.size(); ++i) {
        QByteArray opis(32, '\0');
        opis.replace(0, nazwy[i].size(), nazwy[i].toLatin1());
        opis[11] = 'C';
        opis[16] = char(szerokosci[size_t(i)]);
        dane += opis;
    }
    dane += '\r';
    for (const QStringList& r : rekordy) {
        dane += r.isEmpty() || r[0].startsWith(u'#') ? '*' : ' ';
        for (size_t i = 0; i < szerokosci.size(); ++i)
            dane += r.value(qsizetype(i)).toUtf8().leftJustified(szerokosci[i], ' ');
    }
    return dane + '\x1A';
}

// The rows an import writes, by table; columns of the clock (times of the run) left out.
const char* const TabeleImportu[] = {"Towar",     "KodDod",        "Notatki",    "Istw",   "TowWartosc",
                                     "TowStraty", "Dostawca",      "Asort",      "JM",     "Kategoria",
                                     "KatParam",  "Parametr",      "ParWartosc", "Zmiana", "Kontrahent",
                                     "Artykul",   "GrupaAkcyzowa", "KodWazony"};

class PartieImportuTowarow : public ImportTowarow
{
protected:
    // Another program asks for the database's lock while the batch of records 3 and 4 is worked on and keeps
    // it, from that batch's end, for longer than the run waits: the run stops where its next batch would begin.
    void ZablokowanaPoDrugiejPartii(int ile)
    {
        TPartiaZapisow::RekordyWPartii = 2;
        const int czas = TQORKolejkaPiszacych::UstawCzasOczekiwaniaMs(3000);
        const auto inny = Db().NowePolaczenie();
        std::promise<void> puszcza;
        std::promise<void> pyta;
        std::future<void> zapytal = pyta.get_future();
        std::thread drugi;
        // Record 3 begins the second batch: the other program asks for the lock now and gets it at its end. The
        // batch's last record waits until it has asked: a quick run would otherwise end the batch first.
        obserwator = [&](TImportTowarow& imp) {
            if (imp.NumerRekordu() == 4 && zapytal.valid()) {
                zapytal.wait();
                QThread::msleep(200);
                zapytal = {};
            }
            if (imp.NumerRekordu() != 3 || drugi.joinable())
                return;
            drugi = std::thread([&inny, &pyta, koniec = puszcza.get_future()]() mutable {
                try {
                    pyta.set_value();
                    inny->StartTransakcji();
                    koniec.wait();
                    inny->WycofTransakcji();
                } catch (const std::exception& e) {
                    ADD_FAILURE() << e.what();
                }
            });
        };
        Importuj(PelneRekordy(ile));
        puszcza.set_value();
        drugi.join();
        TQORKolejkaPiszacych::UstawCzasOczekiwaniaMs(czas);
        obserwator = nullptr;
    }

    void SetUp() override
    {
        ImportTowarow::SetUp();
        if (IsSkipped())
            return;
        Przygotuj(Baza());
        opcje.UstawOpcje(u"ParTowarZTaSamaNazwa"_s, u"2"_s);
        opcje.UstawOpcje(u"ParImportStanow"_s, u"1#2"_s);
    }
    TPrzywrocPartie przywroc;

    // The import of the lines, while another program writes `sql` and commits it just before the record
    // numbered `numer` is saved.
    void ImportujZObcymZapisem(const QStringList& linie, int numer, const QString& sql)
    {
        const auto inny = Db().NowePolaczenie();
        obserwator = [&](TImportTowarow& imp) {
            if (imp.NumerRekordu() == numer)
                inny->ExecSQL(sql);
        };
        Importuj(linie);
        obserwator = nullptr;
    }

    // What the records name: two warehouses and five contractors.
    static void Przygotuj(TQORBazaDanych& baza)
    {
        for (const QString& nazwa : {u"Magazyn nr 1"_s, u"Magazyn nr 2"_s})
            baza.ExecSQL(u"insert into Magazyn (Nazwa) values (:Nazwa)"_s, {{u"Nazwa"_s, nazwa}});
        for (int i = 0; i < 5; ++i)
            baza.ExecSQL(u"insert into Kontrahent (Nazwa, NIP) values (:Nazwa, :NIP)"_s,
                         {{u"Nazwa"_s, u"Kontrahent %1"_s.arg(i)}, {u"NIP"_s, NipKontrahenta(i)}});
    }

    // What a run counted and reported, and the statements it waited for (stepped on the embedded engine) by
    // text.
    struct TPrzebieg {
        TQorAktual::TLiczniki Liczniki;
        QStringList Pominiete;
        QHash<QString, qint64> Spis;

        // Of the statements whose text holds this; with `pojedyncze` only those asking for one value, not
        // a read ahead of a list (on a server "= any(" an array), which a wait of a batch's exchange is
        // counted under when it goes last.
        qint64 Oczekiwania(const QString& fragment, bool pojedyncze = false) const
        {
            qint64 wynik = 0;
            for (auto i = Spis.cbegin(); i != Spis.cend(); ++i)
                if (i.key().contains(fragment) && !(pojedyncze && i.key().contains(u"= any("_s)))
                    wynik += i.value();
            return wynik;
        }
    };
    // The input of a run.
    struct TWejscie {
        int Rodzaj = TQorAktual::PlikWlasny;
        QString Plik;
        QString Separator;
        QStringList Mapa;
        QStringList OpisyVat;
    };

    // An own-format file whose record i names the article nazwy[i] (unit "szt."), its goods code 1000001 + i;
    // the record at `krotki` has a code no goods item can hold ("Krótki kod").
    TWejscie PlikArtykulow(const QStringList& nazwy, qsizetype krotki = -1)
    {
        QStringList linie;
        for (qsizetype i = 0; i < nazwy.size(); ++i)
            linie << Towar(i == krotki ? u"1"_s : QString::number(1000001 + i), u"Towar %1"_s.arg(i),
                           {{26, nazwy[i]}, {27, u"szt."_s}});
        ZapiszBajty(katalog.filePath(u"import.txt"_s), (linie.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
        opcje.BiezacyPlType = TKodowanieTekstu::StronaUtf8;
        return {TQorAktual::PlikWlasny, katalog.filePath(u"import.txt"_s), {}, {}, {}};
    }

    // The file committed record by record into `druga`, which holds the article "Kurtka" (7) as the articles'
    // tests store it before their run.
    TPrzebieg PojedynczoZKurtka(TestDatabase& druga, const TWejscie& plik)
    {
        Przygotuj(druga.Baza());
        druga.Baza().ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (7, 'Kurtka')"_s);
        const auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &druga.Baza());
        return Przebieg(druga.Baza(), *wykazy, plik, 0);
    }

    // A run of the input into the database in batches of `wPartii` records with the read buffer, or (0) with
    // a commit after every record and every look-up asked of the database.
    TPrzebieg Przebieg(TQORBazaDanych& baza, TDmQORWDWykazy& wykazy, const TWejscie& w, int wPartii)
    {
        TPartiaZapisow::RekordyWPartii = std::max(wPartii, 1);
        TPartiaZapisow::BuforOdczytow = wPartii > 0;
        TPartiaZapisow::BezOczekiwan = wPartii > 0;
        TObslugaTestowa obslugaPrzebiegu;
        TQorAktual praca(&baza, &wykazy, obslugaPrzebiegu, opcje);
        TPrzebieg wynik;
        if (!praca.OtworzPodanyPlikImportu(w.Rodzaj, TQorAktual::RekordTowaru, w.Plik)) {
            ADD_FAILURE() << w.Plik.toStdString();
            return wynik;
        }
        praca.PrzedZapisemTowaru = [this](TImportTowarow& imp) {
            if (obserwator)
                obserwator(imp);
        };
        baza.GetPolaczenie().SetSpisOczekiwan(true);
        praca.UruchomImport(TQorAktual::RekordTowaru, w.Rodzaj, w.Separator, w.Mapa, false, w.OpisyVat);
        wynik.Spis = baza.GetPolaczenie().GetSpisOczekiwan();
        baza.GetPolaczenie().SetSpisOczekiwan(false);
        EXPECT_TRUE(praca.PodajBladPracy().isEmpty()) << praca.PodajBladPracy().toStdString();
        wynik.Liczniki = praca.PodajLiczniki();
        wynik.Pominiete = Pominiete(obslugaPrzebiegu.Linie());
        return wynik;
    }

    // Two runs of one input counted, reported and, row for row, stored the same.
    static void SprawdzTeSame(const TPrzebieg& a, TQORBazaDanych& bazaA, const TPrzebieg& b,
                              TQORBazaDanych& bazaB, const std::string& ktory)
    {
        const auto liczniki = [](const TQorAktual::TLiczniki& l) {
            return std::vector<int>{
                l.DodaneTowary,        l.PoprawioneTowary, l.PominieteTowary,           l.DodaneAsortymenty,
                l.DodaneArtykuly,      l.DodaneJednostki,  l.DodaneStawkiVat,           l.DodaneKategorie,
                l.DodaneGrupyAkcyzowe, l.DodaneParametry,  l.DodaneFormatyKodowWazonych};
        };
        EXPECT_EQ(liczniki(a.Liczniki), liczniki(b.Liczniki)) << ktory;
        EXPECT_EQ(a.Pominiete, b.Pominiete) << ktory;
        for (const char* tabela : TabeleImportu)
            EXPECT_EQ(WierszeTabeli(bazaA, QString::fromLatin1(tabela)),
                      WierszeTabeli(bazaB, QString::fromLatin1(tabela)))
                << tabela << ", " << ktory;
    }

    // The `stare` lines into two fresh databases holding the records' assortment (a database without one is
    // given the default one by its first goods import), then the `linie` into one in batches of three with
    // the read buffer, into the other committed record by record: both runs, the two counted, reported and
    // stored the same. `zBazy` is asked of the batched run's database.
    std::pair<TPrzebieg, TPrzebieg> PartiamiIPojedynczo(const QStringList& stare, const QStringList& linie,
                                                        const std::string& ktory,
                                                        const std::function<void(TQORBazaDanych&)>& zBazy = {})
    {
        ZapiszBajty(katalog.filePath(u"stare.txt"_s), (stare.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
        ZapiszBajty(katalog.filePath(u"import.txt"_s), (linie.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
        const TWejscie stary{TQorAktual::PlikWlasny, katalog.filePath(u"stare.txt"_s), {}, {}, {}};
        const TWejscie plik{TQorAktual::PlikWlasny, katalog.filePath(u"import.txt"_s), {}, {}, {}};
        opcje.BiezacyPlType = TKodowanieTekstu::StronaUtf8;
        TestDatabase pierwsza(GetParam());
        TestDatabase druga(GetParam());
        for (TestDatabase* d : {&pierwsza, &druga}) {
            Przygotuj(d->Baza());
            d->Baza().ExecSQL(u"insert into Asort (Nazwa) values ('Zupy')"_s);
        }
        const auto wykazy1 = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &pierwsza.Baza());
        const auto wykazy2 = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &druga.Baza());
        EXPECT_EQ(Przebieg(pierwsza.Baza(), *wykazy1, stary, 0).Liczniki.DodaneTowary, stare.size()) << ktory;
        EXPECT_EQ(Przebieg(druga.Baza(), *wykazy2, stary, 0).Liczniki.DodaneTowary, stare.size()) << ktory;
        TPartiaZapisow::BuforOdczytowNaSQLite = true;
        TPrzebieg partiami = Przebieg(pierwsza.Baza(), *wykazy1, plik, 3);
        TPartiaZapisow::BuforOdczytowNaSQLite = false;
        TPrzebieg pojedynczo = Przebieg(druga.Baza(), *wykazy2, plik, 0);
        SprawdzTeSame(partiami, pierwsza.Baza(), pojedynczo, druga.Baza(), ktory);
        if (zBazy)
            zBazy(pierwsza.Baza());
        return {std::move(partiami), std::move(pojedynczo)};
    }

    // A file of `rekordy` full records at the retail price `cena`.
    TWejscie PlikPelnych(const QString& nazwa, int rekordy, const QString& cena)
    {
        QStringList linie = PelneRekordy(rekordy);
        for (QString& linia : linie)
            linia.replace(u"12,50"_s, cena);
        ZapiszBajty(katalog.filePath(nazwa), (linie.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
        return TWejscie{TQorAktual::PlikWlasny, katalog.filePath(nazwa), {}, {}, {}};
    }

    // The `zmiany` run over the `nowe` one, once more on a second database committed record by record: the
    // same as `partiami` gave in this one.
    // With `potem` that file run after the changes, and compared in their place.
    void SprawdzZmianyPojedynczo(const TWejscie& nowe, const TWejscie& zmiany, int rekordy,
                                 const TPrzebieg& partiami, const TWejscie* potem = nullptr)
    {
        TestDatabase druga(GetParam());
        Przygotuj(druga.Baza());
        const auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &druga.Baza());
        ASSERT_EQ(Przebieg(druga.Baza(), *wykazy, nowe, 0).Liczniki.DodaneTowary, rekordy);
        TPrzebieg pojedynczo = Przebieg(druga.Baza(), *wykazy, zmiany, 0);
        if (potem)
            pojedynczo = Przebieg(druga.Baza(), *wykazy, *potem, 0);
        SprawdzTeSame(pojedynczo, druga.Baza(), partiami, Baza(), "one at a time");
    }

    static int LiczbaW(TQORBazaDanych& baza, const QString& sql)
    {
        return baza.GetPolaczenie().PierwszyWiersz(sql, {}).value(0).toInt();
    }

    // The goods stored are the file's first ones, a whole number of batches of them, each whole.
    void SprawdzCzystyPoczatek(TQORBazaDanych& baza, int wPartii)
    {
        const int towary = LiczbaW(baza, u"select count(*) from Towar"_s);
        EXPECT_GT(towary, 0);
        EXPECT_EQ(towary % wPartii, 0);
        EXPECT_EQ(LiczbaW(baza, u"select max(cast(Kod as integer)) - 1000000 + 1 from Towar"_s), towary);
        SprawdzCaleRekordy(baza);
    }

    // Of six full records the fourth was refused: skipped with the reasons of a refused save, nothing of it
    // stored, the other five whole.
    void SprawdzCzwartyPominiety()
    {
        EXPECT_EQ(Liczniki().DodaneTowary, 5);
        EXPECT_EQ(Liczniki().PominieteTowary, 1);
        // A run without a window says why at once, in the words of the database's engine.
        const QStringList pominiete = Pominiete();
        const QString powod = u"1000003 | Żurek 3 | Błąd dodania towaru: "_s;
        ASSERT_EQ(pominiete.size(), 1) << pominiete.join(u'\n').toStdString();
        EXPECT_TRUE(pominiete[0].startsWith(powod) && pominiete[0].size() > powod.size())
            << pominiete[0].toStdString();
        EXPECT_EQ(Liczba(u"select count(*) from Towar where Kod = '1000003'"_s), 0);
        EXPECT_EQ(Liczba(u"select count(*) from KodDod where Kod like '5900000000031%'"_s), 0);
        SprawdzCaleRekordy(Baza());
        EXPECT_EQ(Liczba(u"select count(*) from Towar"_s), 5);
    }

    // The file of the last run here, once more on `druga` committed record by record with every look-up
    // asked: the same counters, the same skipped records and, row for row, the same data as `partiami` gave;
    // or, where the ids a rolled-back batch took from the sequences are gone (`zIdami` false), as many rows.
    void UruchomPojedynczo(TQORBazaDanych& druga, TDmQORWDWykazy& wykazy, const TQorAktual::TLiczniki& partiami,
                           const QStringList& pominietePartiami, const std::string& ktory, bool zIdami = true)
    {
        TPartiaZapisow::RekordyWPartii = 1;
        TPartiaZapisow::BuforOdczytow = false;
        TPartiaZapisow::BezOczekiwan = false;
        TObslugaTestowa obslugaDrugiej;
        TQorAktual praca(&druga, &wykazy, obslugaDrugiej, opcje);
        ASSERT_TRUE(praca.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, TQorAktual::RekordTowaru,
                                                  katalog.filePath(u"import.txt"_s)));
        praca.UruchomImport(TQorAktual::RekordTowaru, TQorAktual::PlikWlasny, {}, {}, false, {});

        const TQorAktual::TLiczniki& pojedynczo = praca.PodajLiczniki();
        EXPECT_EQ(pojedynczo.DodaneTowary, partiami.DodaneTowary) << ktory;
        EXPECT_EQ(pojedynczo.PoprawioneTowary, partiami.PoprawioneTowary) << ktory;
        EXPECT_EQ(pojedynczo.PominieteTowary, partiami.PominieteTowary) << ktory;
        EXPECT_EQ(pojedynczo.DodaneAsortymenty, partiami.DodaneAsortymenty) << ktory;
        EXPECT_EQ(pojedynczo.DodaneKategorie, partiami.DodaneKategorie) << ktory;
        EXPECT_EQ(pojedynczo.DodaneParametry, partiami.DodaneParametry) << ktory;
        QStringList pominietePojedynczo;
        for (const QString& l : obslugaDrugiej.Linie())
            if (l.count(u" | "_s) == 2)
                pominietePojedynczo << l;
        EXPECT_EQ(pominietePojedynczo, pominietePartiami) << ktory;
        for (const char* tabela : TabeleImportu) {
            const QStringList tu = WierszeTabeli(Baza(), QString::fromLatin1(tabela));
            const QStringList tam = WierszeTabeli(druga, QString::fromLatin1(tabela));
            if (zIdami)
                EXPECT_EQ(tam, tu) << tabela << ", " << ktory;
            else
                EXPECT_EQ(tam.size(), tu.size()) << tabela << ", " << ktory;
        }
        PlikPominietych = CzytajPlik(praca.PodajPlikPominietych());
    }
    QByteArray PlikPominietych;
    static QByteArray CzytajPlik(const QString& sciezka)
    {
        QFile plik(sciezka);
        return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
    }

    // Every goods item stored holds as many rows of each table as the first does, and no row names a goods
    // item that is not stored.
    void SprawdzCaleRekordy(TQORBazaDanych& baza)
    {
        const auto liczba = [&](const QString& sql) { return LiczbaW(baza, sql); };
        const int towary = liczba(u"select count(*) from Towar"_s);
        for (const char* tabela : {"KodDod", "Notatki", "Istw", "TowWartosc", "TowStraty", "Dostawca"}) {
            const QString t = QString::fromLatin1(tabela);
            const int naPierwszy =
                liczba(u"select count(*) from %1 where TowId = (select min(TowId) from Towar)"_s.arg(t));
            EXPECT_GT(naPierwszy, 0) << tabela;
            EXPECT_EQ(liczba(u"select count(*) from %1"_s.arg(t)), naPierwszy * towary) << tabela;
            EXPECT_EQ(liczba(u"select count(*) from %1 where TowId not in (select TowId from Towar)"_s.arg(t)), 0)
                << tabela;
        }
        EXPECT_EQ(liczba(u"select count(*) from Zmiana where Tabela = 9 and TabId not in (select TowId from Towar)"_s),
                  0);
    }
};

// The same files with the batches of a run and with a commit after every record and every look-up asked of
// the database: the same counters, the same skipped records and, row for row, the same data, after the new
// goods and again after a second file that changes them (prices, names, codes, stock, suppliers, parameters)
// and adds some.
TEST_P(PartieImportuTowarow, BatchedRunStoresWhatOneRecordAtATimeStores)
{
    QStringList linie = PelneRekordy(30);
    // A record refused by its code, one by its unit, one whose order code is none of its codes.
    linie[7] = Towar(u"1"_s, u"Krótki kod"_s);
    linie[12] = Towar(u"1000012"_s, u"Beczka"_s, {{27, u"beczka"_s}});
    linie[20].replace(u"\t5900000000201\t"_s, u"\t123\t"_s);
    // The second file: every other record changed, one goods item twice, one record's extra code another
    // goods item's main code, one a code of a goods item the file added earlier in the same batch.
    QStringList zmiany = PelneRekordy(34);
    for (int i = 0; i < zmiany.size(); i += 2)
        zmiany[i].replace(u"\t12,50\t"_s, u"\t%1,25\t"_s.arg(13 + i)).replace(u"(1|"_s, u"(1|%1"_s.arg(i));
    zmiany[5].replace(u"Żurek 5"_s, u"Barszcz 5"_s);
    // The goods item changed twice: its second record puts back the price, remarks, extra codes and stock the
    // first changed, so it must compare with what the first wrote, not with the rows the batch read ahead.
    zmiany[9] = zmiany[3];
    zmiany[3]
        .replace(u"\t12,50\t"_s, u"\t99,00\t"_s)
        .replace(u"Dostawa we wtorki"_s, u"Dostawa w piątki"_s)
        .replace(u"|KB3|0|12|1)"_s, u"|KB3|0|24|1)"_s)
        .replace(u"(2|3)"_s, u"(2|8)"_s);
    // Another one whose first record changes its price alone.
    zmiany[21] = zmiany[1];
    zmiany[1].replace(u"\t12,50\t"_s, u"\t77,00\t"_s);
    zmiany[11].replace(u"5900000000111"_s, u"1000004"_s);
    zmiany[32] = Towar(u"1000030"_s, u"Drugi 30"_s, {{19, u"7,00"_s}});
    // What an earlier record of the batch writes changes what a later one finds: an extra code one record
    // adds is the main code of a new goods item after it, and a short name one record gives clashes with
    // the one a later record gives.
    zmiany[13].replace(u"KB13|0|12|1)"_s, u"KB13|0|12|1),(5909999999991||KX13|0|1|1)"_s);
    zmiany[17] = Towar(u"5909999999991"_s, u"Trzeci kod"_s, {{19, u"5,00"_s}, {27, u"szt."_s}});
    for (const int i : {15, 19}) {
        QStringList pola = zmiany[i].split(u'\t');
        pola[2] = u"Wspólny"_s;
        zmiany[i] = pola.join(u'\t');
    }
    // A third file of prices alone, two goods items twice: the second record of each puts back the price the
    // file found, which the batch read ahead before the first changed it.
    QStringList ceny{Towar(u"1000000"_s, u"Żurek 0"_s, {{19, u"55,00"_s}}),
                           Towar(u"1000002"_s, u"Żurek 2"_s, {{19, u"44,00"_s}}),
                           Towar(u"1000000"_s, u"Żurek 0"_s, {{19, u"13,25"_s}}),
                           Towar(u"1000002"_s, u"Żurek 2"_s, {{19, u"15,25"_s}})};
    opcje.UstawOpcje(u"ParNoweJednostki"_s, u"0"_s);
    Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('szt.', 0)"_s);

    // Made after the first run, as the default assortment the run finds is kept per process.
    std::unique_ptr<TestDatabase> druga;
    TDmQORWDBase::TModul<TDmQORWDWykazy> wykazy;
    for (const QStringList* plik : {&linie, &zmiany, &ceny}) {
        const std::string ktory = plik == &linie ? "new goods" : plik == &zmiany ? "changes" : "prices";
        TPartiaZapisow::RekordyWPartii = TPartiaZapisow::DomyslnieRekordyWPartii;
        TPartiaZapisow::BuforOdczytow = true;
        // The batch's read-ahead on the embedded engine too, where a run keeps it off for speed.
        TPartiaZapisow::BuforOdczytowNaSQLite = true;
        Importuj(*plik);
        TPartiaZapisow::BuforOdczytowNaSQLite = false;
        const TPrzebieg partiami{Liczniki(), Pominiete(), {}};
        if (plik == &linie)
            ASSERT_EQ(partiami.Liczniki.DodaneTowary, 28);
        else if (plik == &zmiany)
            ASSERT_GT(partiami.Liczniki.PoprawioneTowary, 10);
        else
            ASSERT_EQ(partiami.Liczniki.PoprawioneTowary, 4);

        if (!druga) {
            druga = std::make_unique<TestDatabase>(GetParam());
            Przygotuj(druga->Baza());
            druga->Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('szt.', 0)"_s);
            wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &druga->Baza());
        }
        const TPrzebieg pojedynczo =
            Przebieg(druga->Baza(), *wykazy,
                     {TQorAktual::PlikWlasny, katalog.filePath(u"import.txt"_s), {}, {}, {}}, 0);
        SprawdzTeSame(pojedynczo, druga->Baza(), partiami, Baza(), ktory);
    }
}

// Stored goods of every field in the three forms of a price list read again: the same file, a third of its
// retail prices raised, and the program's own goods export of the first state read back over that. In
// batches with the batch's reads ahead, and committed record by record with every look-up asked: after each
// form the same rows in every table of the database, and the same counters, nothing updated by the same file
// and a third of the goods by each of the others.
TEST_P(PartieImportuTowarow,
       StoredGoodsOfEveryFieldInEachFormOfAPriceListReadAgainAreDecidedAsOneRecordAtATime)
{
    constexpr int Ile = 90;
    for (const QString& klucz : {u"ParImportStanowMin"_s, u"ParImportStanowMax"_s})
        opcje.UstawOpcje(klucz, u"1#2"_s);
    TestDatabase druga(GetParam());
    Przygotuj(druga.Baza());
    for (TQORBazaDanych* baza : {&Baza(), &druga.Baza()})
        baza->ExecSQL(u"insert into Asort (Nazwa) values ('Zupy')"_s);
    const auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &druga.Baza());
    const auto plik = [&](const QString& nazwa, const QByteArray& bajty) {
        ZapiszBajty(katalog.filePath(nazwa), bajty);
        return TWejscie{TQorAktual::PlikWlasny, katalog.filePath(nazwa), {}, {}, {}};
    };
    const auto utf8 = [](const QStringList& linie) { return (linie.join(u"\r\n"_s) + u"\r\n"_s).toUtf8(); };
    const TWejscie towary = plik(u"towary.txt"_s, utf8(TowaryKazdegoPola(Ile)));
    const TWejscie podwyzka = plik(u"podwyzka.txt"_s, utf8(TowaryKazdegoPola(Ile, 0, true)));
    const auto obaPrzebiegi = [&](const TWejscie& w, int strona, const std::string& ktory) {
        opcje.BiezacyPlType = strona;
        TPartiaZapisow::BuforOdczytowNaSQLite = true;
        const TPrzebieg partiami = Przebieg(Baza(), Wykazy(), w, 7);
        TPartiaZapisow::BuforOdczytowNaSQLite = false;
        const TPrzebieg pojedynczo = Przebieg(druga.Baza(), *wykazy, w, 0);
        SprawdzTeSame(partiami, Baza(), pojedynczo, druga.Baza(), ktory);
        for (QString tabela : TabeleBazy(Baza())) {
            // The configuration's stamps of changed dictionaries are times of the run, written as text.
            if (tabela.compare(u"Konfig"_s, Qt::CaseInsensitive) == 0)
                tabela += u" where ParGrupa <> 'ZmianyKonfiguracji'"_s;
            EXPECT_EQ(WierszeTabeli(Baza(), tabela).join(u'\n').toStdString(),
                      WierszeTabeli(druga.Baza(), tabela).join(u'\n').toStdString())
                << tabela.toStdString() << ", " << ktory;
        }
        return partiami.Liczniki;
    };
    ASSERT_EQ(obaPrzebiegi(towary, TKodowanieTekstu::StronaUtf8, "new goods").DodaneTowary, Ile);
    const TWejscie zEksportu = plik(u"eksport.txt"_s, Eksportuj(TQorAktual::RekordTowaru));
    // Then file after file, each keeping the changes of those before it, a kind of the rows the batch reads
    // ahead changed on stored goods items of the first batch: the first goods item named is given twice in a
    // row, its second record changing again what its first changed.
    QStringList zmiany = TowaryKazdegoPola(Ile);
    const auto zmienione = [&](const QString& nazwa, std::initializer_list<int> rekordy,
                               const std::function<void(QStringList&, int, int)>& zmien) {
        const int dwaRazy = *rekordy.begin();
        QString drugi;
        for (const int i : rekordy) {
            QStringList pola = zmiany[i].split(u'\t');
            zmien(pola, i, 1);
            zmiany[i] = pola.join(u'\t');
            if (i == dwaRazy) {
                zmien(pola, i, 2);
                drugi = pola.join(u'\t');
            }
        }
        QStringList linie = zmiany;
        linie.insert(dwaRazy + 1, drugi);
        zmiany[dwaRazy] = drugi;
        return plik(nazwa, utf8(linie));
    };
    const auto akcyza = [](int sklad, const QString& ile) {
        return u"(|%1|%2|0|Zupy akcyzowe|ZA)"_s.arg(ile).arg(sklad);
    };
    // An excise item changed and a second added, one removed, one added to a goods item without.
    const TWejscie akcyzy = zmienione(u"akcyzy.txt"_s, {0, 8, 9}, [&](QStringList& p, int i, int wersja) {
        if (i == 0) {
            p[55] = QString::number(wersja);
            p[56] = wersja == 1 ? akcyza(1, u"0,7"_s) : akcyza(1, u"0,9"_s) + u","_s + akcyza(2, u"0,2"_s);
        } else if (i == 8) {
            p[55] = u"0"_s;
            p[56].clear();
        } else {
            p[55] = u"1"_s;
            p[56] = akcyza(3, u"0,5"_s);
        }
    });
    // A parameter's value changed, then the other parameter's left out.
    const TWejscie parametry = zmienione(u"parametry.txt"_s, {1, 21}, [](QStringList& p, int i, int wersja) {
        p[29] = u"Zupy:Smak(%1:pomidorowa|ogórkowa|żurek)"_s.arg((i + wersja) % 3 + 1);
        if (wersja == 1)
            p[29] += u",Gramatura(%1:100..1000)"_s.arg(600 + i);
    });
    const TWejscie stany = zmienione(u"stany.txt"_s, {2, 22}, [](QStringList& p, int i, int wersja) {
        p[30] = u"(1|%1),(2|%2)"_s.arg(50 + i + wersja).arg(wersja);
        p[31] = u"(1|%1),(2|1)"_s.arg(3 + wersja);
        p[32] = u"(1|%1),(2|%2)"_s.arg(90 + wersja).arg(30 + i);
    });
    const TWejscie straty = zmienione(u"straty.txt"_s, {3, 23}, [](QStringList& p, int, int wersja) {
        p[73] = wersja == 1 ? u"(0|0|3,5)"_s : u"(1|1|4)"_s;
    });
    // An extra code's short name changed, then to one another stored goods item's extra code holds.
    const TWejscie skroty = zmienione(u"skroty.txt"_s, {4, 24}, [](QStringList& p, int i, int wersja) {
        p[28].replace(wersja == 1 ? u"|KA%1|"_s.arg(i) : u"|KX%1|"_s.arg(i),
                      wersja == 1 ? u"|KX%1|"_s.arg(i) : u"|KA30|"_s);
    });
    const TWejscie subsys = zmienione(u"subsys.txt"_s, {5, 25}, [](QStringList& p, int i, int wersja) {
        p[51] = u"S%1-%2"_s.arg(i).arg(wersja);
    });

    for (const auto& [w, strona, poprawione, ktory] :
         {std::tuple{towary, int(TKodowanieTekstu::StronaUtf8), 0, "the same file again"},
          {podwyzka, int(TKodowanieTekstu::StronaUtf8), PodniesioneCeny(Ile), "a third of the prices raised"},
          {zEksportu, int(TKodowanieTekstu::StronaWindows), PodniesioneCeny(Ile),
           "the export of the first state"},
          {akcyzy, int(TKodowanieTekstu::StronaUtf8), 4, "excise items"},
          {parametry, int(TKodowanieTekstu::StronaUtf8), 3, "parameter values"},
          {stany, int(TKodowanieTekstu::StronaUtf8), 3, "stock, minimum and maximum"},
          {straty, int(TKodowanieTekstu::StronaUtf8), 3, "loss norms"},
          {skroty, int(TKodowanieTekstu::StronaUtf8), 3, "extra codes' short names"},
          {subsys, int(TKodowanieTekstu::StronaUtf8), 3, "the main code's subsystem"}}) {
        const TQorAktual::TLiczniki l = obaPrzebiegi(w, strona, ktory);
        EXPECT_EQ(l.DodaneTowary, 0) << ktory;
        EXPECT_EQ(l.PoprawioneTowary, poprawione) << ktory;
        EXPECT_EQ(l.PominieteTowary, 0) << ktory;
    }
}

// A price list changing the prices of stored goods of every field writes none of their parameter values,
// which it gives again as stored (the database refuses to store any): in batches with the reads ahead and
// committed record by record, each goods item raised or put back is updated and none skipped.
TEST_P(PartieImportuTowarow, APriceListChangingPricesAloneWritesNoParameterValueAgain)
{
    constexpr int Ile = 12;
    const auto plik = [&](const QString& nazwa, const QStringList& linie) {
        ZapiszBajty(katalog.filePath(nazwa), (linie.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
        return TWejscie{TQorAktual::PlikWlasny, katalog.filePath(nazwa), {}, {}, {}};
    };
    const TWejscie towary = plik(u"towary.txt"_s, TowaryKazdegoPola(Ile));
    ASSERT_EQ(Przebieg(Baza(), Wykazy(), towary, 7).Liczniki.DodaneTowary, Ile);
    const QStringList wartosci = WierszeTabeli(Baza(), u"TowWartosc"_s);
    ASSERT_EQ(wartosci.size(), 2 * Ile);
    OdmowZapisu(u"TowWartosc"_s, u"1 = 1"_s);
    for (const auto& [w, wPartii, ktory] :
         {std::tuple{plik(u"podwyzka.txt"_s, TowaryKazdegoPola(Ile, 0, true)), 7, "raised in batches"},
          {towary, 0, "put back record by record"}}) {
        TPartiaZapisow::BuforOdczytowNaSQLite = true;
        const TPrzebieg p = Przebieg(Baza(), Wykazy(), w, wPartii);
        TPartiaZapisow::BuforOdczytowNaSQLite = false;
        EXPECT_EQ(p.Liczniki.PoprawioneTowary, PodniesioneCeny(Ile)) << ktory;
        EXPECT_EQ(p.Liczniki.PominieteTowary, 0) << ktory << p.Pominiete.join(u'\n').toStdString();
        EXPECT_EQ(WierszeTabeli(Baza(), u"TowWartosc"_s), wartosci) << ktory;
    }
    ZezwolNaZapis(u"TowWartosc"_s);
}

// Another program changes a kind of the rows the batch reads ahead of a stored goods item, inside the batch,
// after its reads and before the goods item's record: the record sees the change as a run record by record
// sees it, or the other program's change is kept; nothing the batch read before is written over it.
TEST_P(PartieImportuTowarow, AnotherProgramsChangeToAStoredGoodsItemsRowsInsideTheBatchIsSeenOrKept)
{
    if (GetParam() != TSilnikBazy::PostgreSQL)
        GTEST_SKIP() << "the embedded engine's batch holds the write lock: no other program writes inside it";
    constexpr int Ile = 8;
    // The goods item of the file's fifth record (an excise item's), changed as the second record is saved.
    const QString kod = u"1000004"_s;
    struct TPrzypadek {
        const char* Nazwa;
        QString Sumowanie;
        std::map<int, QString> Pola; // of the record, the file's as stored where it names none
        QString Obcy;                // the other program's statement, :TowId the goods item
        QString Wynik;               // the goods item's rows after the run, each row's values after "|"
        QString Zachowany;           // the rows where the record keeps the other program's change
    };
    const QString stany =
        u"select MagId, cast(StanMag as varchar(20)) from Istw where TowId = :TowId order by MagId"_s;
    const QString akcyzy =
        u"select Kolejnosc, cast(IleAkcJM as varchar(20)) from TowAkcyza where TowId = :TowId order by Kolejnosc"_s;
    const QString skroty = u"select Skrot from KodDod where TowId = :TowId order by Kod"_s;
    const TPrzypadek przypadki[] = {
        {"stock added to the stored level",
         u"2"_s,
         {},
         u"update Istw set StanMag = StanMag - 1 where TowId = :TowId and MagId = 1"_s,
         stany,
         {}},
        {"stock replaced",
         u"0"_s,
         {{30, u"(1|9),(2|4)"_s}},
         u"update Istw set StanMag = StanMag - 1 where TowId = :TowId"_s,
         stany,
         u"1|9; 2|3"_s},
        {"minimum stock",
         u"0"_s,
         {},
         u"update Istw set StanMin = 7 where TowId = :TowId and MagId = 2"_s,
         u"select cast(StanMin as varchar(20)), cast(StanMax as varchar(20)) from Istw where TowId = :TowId "
         "order by MagId"_s,
         u"2|44; 7|24"_s},
        {"excise item",
         u"0"_s,
         {},
         u"update TowAkcyza set IleAkcJM = 0.9 where TowId = :TowId"_s,
         akcyzy,
         u"0|0.9"_s},
        {"excise item the file changes",
         u"0"_s,
         {{56, u"(|0,7|5|0|Zupy akcyzowe|ZA)"_s}},
         u"update TowAkcyza set IleAkcJM = 0.9 where TowId = :TowId"_s,
         akcyzy,
         {}},
        {"excise item added",
         u"0"_s,
         {},
         u"insert into TowAkcyza (TowId, Kolejnosc, GrAkcId, IleAkcJM) "
         "select TowId, 1, GrAkcId, 0.3 from TowAkcyza where TowId = :TowId"_s,
         akcyzy,
         u"0|0.5; 1|0.3"_s},
        {"parameter value",
         u"0"_s,
         {},
         u"update TowWartosc set Wartosc = '900' where TowId = :TowId "
         "and ParId = (select max(ParId) from TowWartosc where TowId = :TowId)"_s,
         u"select Wartosc from TowWartosc where TowId = :TowId order by ParId"_s,
         u"1; 900"_s},
        {"loss norm",
         u"0"_s,
         {},
         u"update TowStraty set NormaStrat = 0.05 where TowId = :TowId"_s,
         u"select IdxRodzStrat, cast(NormaStrat as varchar(20)) from TowStraty where TowId = :TowId"_s,
         u"0|0.05"_s},
        {"code subsystem",
         u"0"_s,
         {},
         u"insert into Subsys (KodSubsys, TowId, Domyslny) values ('OBCY', :TowId, 0)"_s,
         u"select KodSubsys from Subsys where TowId = :TowId order by KodSubsys"_s,
         u"OBCY"_s},
        {"extra code's short name",
         u"0"_s,
         {},
         u"update KodDod set Skrot = 'OBCY' where TowId = :TowId and Skrot like 'KA%'"_s,
         skroty,
         u"OBCY; KB4"_s},
        {"a short name the file gives an extra code, taken",
         u"0"_s,
         {{28, u"1;(5900000000041||NOWY 4|0|6|1),(5900000000042||KB4|0|12|1)"_s}},
         u"insert into Towar (Kod, Nazwa, Skrot) values ('3990004', 'Obcy', 'NOWY 4')"_s,
         skroty,
         {}},
        {"a short name the file gives a new goods item's extra code, taken",
         u"0"_s,
         {{0, u"1000099"_s},
          {1, u"Nowy 99"_s},
          {2, u"NOWY 99"_s},
          {28, u"1;(5900000000991||NOWY 4|0|6|1)"_s},
          {36, {}}},
         u"insert into Towar (Kod, Nazwa, Skrot) values ('3990004', 'Obcy', 'NOWY 4')"_s,
         u"select Skrot from KodDod where Kod = '5900000000991' and TowId <> :TowId"_s,
         {}},
    };
    opcje.UstawOpcje(u"ParImportStanowMin"_s, u"1#2"_s);
    opcje.UstawOpcje(u"ParImportStanowMax"_s, u"1#2"_s);
    const auto utf8 = [](const QStringList& linie) { return (linie.join(u"\r\n"_s) + u"\r\n"_s).toUtf8(); };
    ZapiszBajty(katalog.filePath(u"towary.txt"_s), utf8(TowaryKazdegoPola(Ile)));
    const TWejscie towary{TQorAktual::PlikWlasny, katalog.filePath(u"towary.txt"_s), {}, {}, {}};
    opcje.BiezacyPlType = TKodowanieTekstu::StronaUtf8;
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        QStringList linie = TowaryKazdegoPola(Ile);
        QStringList pola = linie[4].split(u'\t');
        for (const auto& [nr, wartosc] : p.Pola)
            pola[nr] = wartosc;
        linie[4] = pola.join(u'\t');
        ZapiszBajty(katalog.filePath(u"zmiany.txt"_s), utf8(linie));
        const TWejscie zmiany{TQorAktual::PlikWlasny, katalog.filePath(u"zmiany.txt"_s), {}, {}, {}};
        // In batches with the reads ahead, and record by record with every look-up asked, each into a
        // database of its own holding the goods.
        QStringList wyniki;
        for (const int wPartii : {7, 0}) {
            TestDatabase baza(GetParam());
            Przygotuj(baza.Baza());
            baza.Baza().ExecSQL(u"insert into Asort (Nazwa) values ('Zupy')"_s);
            const auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &baza.Baza());
            opcje.UstawOpcje(u"ParSumowanieStanow"_s, u"0"_s);
            ASSERT_EQ(Przebieg(baza.Baza(), *wykazy, towary, 0).Liczniki.DodaneTowary, Ile);
            opcje.UstawOpcje(u"ParSumowanieStanow"_s, p.Sumowanie);
            const int towId = LiczbaW(baza.Baza(), u"select TowId from Towar where Kod = '%1'"_s.arg(kod));
            const QVariantMap id{{u"TowId"_s, towId}};
            const auto inny = baza.NowePolaczenie();
            bool zapisal = false;
            obserwator = [&](TImportTowarow& imp) {
                if (imp.NumerRekordu() == 2 && !std::exchange(zapisal, true))
                    inny->ExecSQL(p.Obcy, id);
            };
            TPartiaZapisow::BuforOdczytowNaSQLite = true;
            const TPrzebieg przebieg = Przebieg(baza.Baza(), *wykazy, zmiany, wPartii);
            TPartiaZapisow::BuforOdczytowNaSQLite = false;
            obserwator = nullptr;
            EXPECT_TRUE(zapisal);
            EXPECT_EQ(przebieg.Liczniki.PominieteTowary, 0) << przebieg.Pominiete.join(u'\n').toStdString();
            QStringList wynik;
            auto kursor = baza.Baza().GetPolaczenie().Otworz(p.Wynik, id);
            for (QVariantList w; kursor->Nastepny(w);) {
                QStringList komorki;
                for (const QVariant& v : w) {
                    bool liczba = false;
                    const double d = v.toString().toDouble(&liczba);
                    komorki << (v.isNull() ? u"null"_s : liczba ? QString::number(d) : v.toString());
                }
                wynik << komorki.join(u'|');
            }
            wyniki << wynik.join(u"; "_s);
            EXPECT_EQ(WierszeZapytania(
                          baza.Baza(),
                          u"select S from (select trim(Skrot) as S from Towar union all select trim(Skrot) "
                          "from KodDod) as W where S <> '' group by S having count(*) > 1"_s)
                          .join(u", "_s),
                      QString());
        }
        // What the run record by record stores, or the other program's change where the record keeps it.
        if (wyniki[0] != wyniki[1]) {
            EXPECT_EQ(wyniki[0].toStdString(), p.Zachowany.toStdString())
                << "record by record: " << wyniki[1].toStdString();
        }
    }
}

// A new full-profile goods item is saved three times in its record (the insert, its supplier links, the
// article's fields). The later saves repeat no look-up of a goods item by code: committed record by record,
// a record asks for its two extra codes before the insert and for its three codes in the insert's checks,
// no more; in a batch read ahead, for next to none (each of its later saves asked for three).
TEST_P(PartieImportuTowarow, TheSavesAfterANewGoodsItemsInsertAskNoGoodsByCode)
{
    constexpr int rekordy = 6;
    ZapiszBajty(katalog.filePath(u"import.txt"_s), (PelneRekordy(rekordy).join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
    const TWejscie plik{TQorAktual::PlikWlasny, katalog.filePath(u"import.txt"_s), {}, {}, {}};
    const QString poKodzie = u"1 as Rodzaj"_s;
    TPartiaZapisow::BuforOdczytowNaSQLite = true;
    const TPrzebieg partiami = Przebieg(Baza(), Wykazy(), plik, TPartiaZapisow::DomyslnieRekordyWPartii);
    TPartiaZapisow::BuforOdczytowNaSQLite = false;
    ASSERT_EQ(partiami.Liczniki.DodaneTowary, rekordy) << partiami.Pominiete.join(u'\n').toStdString();
    EXPECT_EQ(Liczba(u"select count(*) from Dostawca"_s), 2 * rekordy);
    EXPECT_LT(partiami.Oczekiwania(poKodzie), rekordy);

    TestDatabase druga(GetParam());
    Przygotuj(druga.Baza());
    const auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &druga.Baza());
    const TPrzebieg pojedynczo = Przebieg(druga.Baza(), *wykazy, plik, 0);
    ASSERT_EQ(pojedynczo.Liczniki.DodaneTowary, rekordy);
    EXPECT_LE(pojedynczo.Oczekiwania(poKodzie), 5 * rekordy);
}

// A batch reads ahead the numbered short names its new goods items' extra codes are offered, as the saves
// make them: names that fit the short name's length whole, but not with the number after them, are cut before
// it, so that no record searches for one itself. Stored the same as committed record by record.
TEST_P(PartieImportuTowarow, TheNumberedShortNamesOfExtraCodesAreReadAheadAsTheSavesCutThem)
{
    constexpr int rekordy = 6;
    // "Żurek 10000" fits twelve characters; "Żurek 10000 1" does not, and is offered as "Żurek 1000 1".
    opcje.BiezacyPlType = TKodowanieTekstu::StronaUtf8;
    ZapiszBajty(katalog.filePath(u"import.txt"_s),
                (PelneRekordy(rekordy, 10000).join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
    const TWejscie plik{TQorAktual::PlikWlasny, katalog.filePath(u"import.txt"_s), {}, {}, {}};
    TPartiaZapisow::BuforOdczytowNaSQLite = true;
    const TPrzebieg partiami = Przebieg(Baza(), Wykazy(), plik, TPartiaZapisow::DomyslnieRekordyWPartii);
    TPartiaZapisow::BuforOdczytowNaSQLite = false;
    ASSERT_EQ(partiami.Liczniki.DodaneTowary, rekordy) << partiami.Pominiete.join(u'\n').toStdString();
    EXPECT_EQ(partiami.Oczekiwania(u"Wyszukiwanie wolnej nazwy skroconej"_s), 0);

    TestDatabase druga(GetParam());
    Przygotuj(druga.Baza());
    const auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &druga.Baza());
    SprawdzTeSame(Przebieg(druga.Baza(), *wykazy, plik, 0), druga.Baza(), partiami, Baza(), "one at a time");
}

// In batches of three, the same-name check of new goods items and the search for a free short name are
// answered by the batch's reads: names and short names that collide with stored goods items, with a record
// of the batch before and with one of the same batch are decided as a run committed record by record decides
// them, under each way of treating a known name (skip, add, add as an extra code), and no record waits for
// either look-up but those whose name or short name a goods item of its own batch took.
TEST_P(PartieImportuTowarow, ABatchsSameNameAndShortNameDecisionsAreThoseOfARunRecordByRecord)
{
    const QStringList stare{
        Towar(u"2000001"_s, u"Stary 1"_s, {{2, u"ŻUR 1"_s}, {24, u"2300"_s}, {25, u"Zupy"_s}, {27, u"szt."_s}}),
        Towar(u"2000002"_s, u"Stary 2"_s, {{2, u"ŻUR 2"_s}, {24, u"2300"_s}, {25, u"Zupy"_s}, {27, u"szt."_s}})};
    const auto rekord = [](int i, const QString& nazwa, const QString& skrot) {
        return Towar(QString::number(1000000 + i), nazwa,
                     {{2, skrot}, {19, u"12,50"_s}, {24, u"2300"_s}, {25, u"Zupy"_s}, {27, u"szt."_s}});
    };
    const QStringList linie{
        rekord(0, u"Żurek A"_s, u"ŻUR 1"_s),      // the short name a stored goods item holds
        rekord(1, u"Stary 1"_s, u"ŻUR 3"_s),      // a stored goods item's name
        rekord(2, u"Żurek B"_s, u"ŻUR 3"_s),      // the short name of the record before, in its batch
        rekord(3, u"Żurek A"_s, u"ŻUR 4"_s),      // the name of the batch before
        rekord(4, u"Żurek C"_s, u"ŻUR 4"_s),      // the short name of the record before
        rekord(5, u"Żurek C"_s, u"ŻUR 5"_s),      // the name of the record before, in its batch
        rekord(6, u"Żurek D"_s, {}),              // a short name made of the name
        rekord(7, u"Żurek D"_s, u"ŻUR 2 1"_s),    // the name, and a stored one's numbered short name
        rekord(8, u"Żurek E"_s, u"ŻUR 2"_s)};     // a stored goods item's, whose numbered form is taken
    for (const char* wybor : {"1", "2", "3"}) {
        SCOPED_TRACE(wybor);
        opcje.UstawOpcje(u"ParTowarZTaSamaNazwa"_s, QString::fromLatin1(wybor));
        const auto [partiami, pojedynczo] = PartiamiIPojedynczo(stare, linie, wybor);
        EXPECT_GT(pojedynczo.Liczniki.DodaneTowary, 3);
        // No record asks its name of the database, nor a short name read ahead or given by a record before
        // (committed record by record, each of nine records asks both). A known name added as an extra code
        // checks its goods item's short name with that goods item left out, which was not read ahead.
        EXPECT_EQ(partiami.Oczekiwania(u"select TowId, Nazwa from Towar where Nazwa"_s), 0);
        EXPECT_LE(partiami.Oczekiwania(u"Wyszukiwanie wolnej nazwy skroconej"_s), std::string(wybor) == "3" ? 8 : 3);
    }
}

// In batches of three, short names numbered past the forms a batch first reads ahead, because stored goods
// items hold the unnumbered and the first numbered forms (as their own short names and as an extra code's),
// are decided as a run committed record by record decides them: made of alike names where the file gives
// none, and a file's short name given by two records of one batch. No record waits for the search.
TEST_P(PartieImportuTowarow, ShortNamesNumberedPastTheBatchsFirstReadsAskNothingAndAreThoseOfARunRecordByRecord)
{
    const auto towar = [](int i, const QString& nazwa, const QString& skrot, const QString& kody = {}) {
        return Towar(QString::number(1000000 + i), nazwa,
                     {{2, skrot}, {19, u"12,50"_s}, {24, u"2300"_s}, {25, u"Zupy"_s}, {27, u"szt."_s}, {28, kody}});
    };
    // "Zupa pomidorowa z ryżem N" gives "Zup pom z ry" unnumbered, "Zup pom z 1" and on numbered.
    QStringList stare{towar(900, u"Stary 0"_s, u"Zup pom z ry"_s), towar(901, u"Stary 1"_s, u"ŻUR"_s)};
    for (int n = 1; n <= 5; ++n)
        stare << towar(901 + n, u"Stary %1"_s.arg(n + 1), u"Zup pom z %1"_s.arg(n));
    stare << towar(910, u"Stary 10"_s, u"ŻUR 1"_s, u"1;(5900000000901||Zup pom z 7|0|6|1)"_s)
          << towar(911, u"Stary 11"_s, u"ŻUR 2"_s, u"1;(5900000000902||ŻUR 3|0|6|1)"_s);
    QStringList linie;
    for (int i = 0; i < 7; ++i)
        linie << towar(i, u"Zupa pomidorowa z ryżem %1"_s.arg(i), {});
    linie << towar(7, u"Żurek 7"_s, u"ŻUR"_s) << towar(8, u"Żurek 8"_s, u"ŻUR"_s);
    // Past the stored forms and the extra code's, each record of a batch the next free number.
    QStringList skroty;
    const auto [partiami, pojedynczo] = PartiamiIPojedynczo(stare, linie, "numbered", [&](TQORBazaDanych& baza) {
        auto kursor = baza.GetPolaczenie().Otworz(
            u"select Skrot from Towar where cast(Kod as integer) < 1000100 order by Kod"_s);
        for (QVariantList w; kursor->Nastepny(w);)
            skroty << w.value(0).toString();
    });
    EXPECT_EQ(pojedynczo.Liczniki.DodaneTowary, linie.size());
    EXPECT_EQ(skroty, (QStringList{u"Zup pom z 6"_s, u"Zup pom z 8"_s, u"Zup pom z 9"_s, u"Zup pom z 10"_s,
                                   u"Zup pom z 11"_s, u"Zup pom z 12"_s, u"Zup pom z 13"_s, u"ŻUR 4"_s,
                                   u"ŻUR 5"_s}));
    EXPECT_EQ(partiami.Oczekiwania(u"Wyszukiwanie wolnej nazwy skroconej"_s), 0);
}

// A batch of price updates of stored goods items found by their main codes reads ahead only what its records
// ask: each record tells its save whether its goods item is on tills, and its check knows who holds the main
// code from the record's own look-up, so that neither is asked of the database, ahead or by a record. Stored
// the same as committed record by record.
TEST_P(PartieImportuTowarow, APriceUpdateBatchAsksNoTillStateAndNoMainCodeOfTheWeighedCodeList)
{
    constexpr int rekordy = 6;
    const auto plik = [&](const QString& nazwa, const QString& cena) {
        QStringList linie;
        for (int i = 0; i < rekordy; ++i)
            linie << Towar(QString::number(1000000 + i), u"Żurek %1"_s.arg(i),
                           {{19, cena}, {24, u"2300"_s}, {25, u"Zupy"_s}, {27, u"szt."_s}});
        ZapiszBajty(katalog.filePath(nazwa), (linie.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
        return TWejscie{TQorAktual::PlikWlasny, katalog.filePath(nazwa), {}, {}, {}};
    };
    const TWejscie nowe = plik(u"nowe.txt"_s, u"12,50"_s);
    const TWejscie zmiany = plik(u"zmiany.txt"_s, u"13,75"_s);
    TPartiaZapisow::BuforOdczytowNaSQLite = true;
    ASSERT_EQ(Przebieg(Baza(), Wykazy(), nowe, TPartiaZapisow::DomyslnieRekordyWPartii).Liczniki.DodaneTowary,
              rekordy);
    const TPrzebieg partiami = Przebieg(Baza(), Wykazy(), zmiany, TPartiaZapisow::DomyslnieRekordyWPartii);
    TPartiaZapisow::BuforOdczytowNaSQLite = false;
    ASSERT_EQ(partiami.Liczniki.PoprawioneTowary, rekordy) << partiami.Pominiete.join(u'\n').toStdString();
    EXPECT_EQ(partiami.Oczekiwania(u"KasaId"_s), 0);
    EXPECT_EQ(partiami.Oczekiwania(u"KD.IleWKodzie as Ilosc"_s), 0);

    SprawdzZmianyPojedynczo(nowe, zmiany, rekordy, partiami);
}

// A batch of stored goods items of every field read again (the same file, then a third of the prices raised)
// finds what their records load and their saves check in the batch's reads ahead: their excise items,
// parameter values, stock rows with the minimum and maximum stock, code subsystems, loss norms, their extra
// codes' short names and codes with the goods item left out, and the short names and extra codes the file
// gives them anew. Stored the same as committed record by record.
TEST_P(PartieImportuTowarow, StoredGoodsOfEveryFieldAskNothingOfTheirOwnRowsByRecord)
{
    constexpr int rekordy = 7;
    opcje.UstawOpcje(u"ParImportStanowMin"_s, u"1#2"_s);
    opcje.UstawOpcje(u"ParImportStanowMax"_s, u"1#2"_s);
    // With `skroty` the prices raised, and the short names the file gives changed: of the second goods item
    // its own, of the third its second extra code's, and the fifth given an extra code it lacks.
    const auto plik = [&](const QString& nazwa, bool podwyzka, bool skroty = false) {
        QStringList linie = PelneRekordy(rekordy);
        for (int i = 0; i < rekordy; ++i) {
            QStringList pola = linie[i].split(u'\t');
            pola[2] = u"ŻUR %1"_s.arg(i);
            if ((podwyzka || skroty) && i % 3 == 0)
                pola[19] = u"13,75"_s;
            pola[31] = u"(1|2),(2|1)"_s;
            pola[32] = u"(1|%1),(2|%2)"_s.arg(i + 40).arg(i + 20);
            pola[55] = u"1"_s;
            pola[56] = u"(|0,5|%1|0|Zupy akcyzowe|ZA)"_s.arg(i + 1);
            if (skroty && i == 1)
                pola[2] = u"ZUR NOWY"_s;
            if (skroty && i == 2)
                pola[28].replace(u"||KB2|"_s, u"||KB NOWY|"_s);
            if (skroty && i == 4)
                pola[28] += u",(5909999999994||KC NOWY|0|1|1)"_s;
            linie[i] = pola.join(u'\t');
        }
        ZapiszBajty(katalog.filePath(nazwa), (linie.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
        return TWejscie{TQorAktual::PlikWlasny, katalog.filePath(nazwa), {}, {}, {}};
    };
    const TWejscie nowe = plik(u"nowe.txt"_s, false);
    const TWejscie zmiany = plik(u"zmiany.txt"_s, true);
    const TWejscie skroty = plik(u"skroty.txt"_s, true, true);
    TPartiaZapisow::BuforOdczytowNaSQLite = true;
    ASSERT_EQ(Przebieg(Baza(), Wykazy(), nowe, TPartiaZapisow::DomyslnieRekordyWPartii).Liczniki.DodaneTowary,
              rekordy);
    ASSERT_EQ(Liczba(u"select count(*) from TowAkcyza"_s), rekordy);
    const TPrzebieg tenSam = Przebieg(Baza(), Wykazy(), nowe, TPartiaZapisow::DomyslnieRekordyWPartii);
    const TPrzebieg partiami = Przebieg(Baza(), Wykazy(), zmiany, TPartiaZapisow::DomyslnieRekordyWPartii);
    const TPrzebieg noweSkroty = Przebieg(Baza(), Wykazy(), skroty, TPartiaZapisow::DomyslnieRekordyWPartii);
    TPartiaZapisow::BuforOdczytowNaSQLite = false;
    EXPECT_EQ(tenSam.Liczniki.PoprawioneTowary, 0) << tenSam.Pominiete.join(u'\n').toStdString();
    ASSERT_EQ(partiami.Liczniki.PoprawioneTowary, 3) << partiami.Pominiete.join(u'\n').toStdString();
    ASSERT_EQ(noweSkroty.Liczniki.PoprawioneTowary, 3) << noweSkroty.Pominiete.join(u'\n').toStdString();
    EXPECT_EQ(Tekst(u"select Skrot from Towar where Kod = '1000001'"_s), u"ZUR NOWY"_s);
    for (const TPrzebieg* przebieg : {&tenSam, &partiami, &noweSkroty})
        // The look-ups by one goods item's id; the reads ahead ask "in" a list.
        for (const QString& tekst :
             {u"TowAkcyza\r\nwhere TowId = "_s, u"TowWartosc\r\nwhere TowId = "_s, u"from Istw where TowId = "_s,
              u"from Subsys where TowId = "_s, u"from TowStraty where TowId = "_s,
              u"from TowStratyDlaSklepu where TowId = "_s, u"Wyszukiwanie wolnej nazwy skroconej"_s,
              u"case when TowId = "_s}) {
            SCOPED_TRACE(tekst.toStdString());
            EXPECT_EQ(przebieg->Oczekiwania(tekst, true), 0);
        }
    // What only the check before a save asks (another goods item holding a stored goods item's extra codes):
    // read once for a batch that saves, and not at all for one that changes nothing.
    EXPECT_EQ(tenSam.Oczekiwania(u"P.TowId) as WKodach"_s), 0);
    EXPECT_EQ(partiami.Oczekiwania(u"P.TowId) as WKodach"_s), 1);
    // The short names other goods items hold: those of the extra codes, which every record giving extra codes
    // asks with its goods item left out, changed or not, read with the codes' rows by the statement that
    // reads those for the batch, once, on a server with its parts, not in a wait of their own, and by no
    // statement of their own; a goods item's own, which only the check before a save asks, read once for a
    // batch that saves, and not at all for one that changes nothing.
    for (const TPrzebieg* przebieg : {&tenSam, &partiami, &noweSkroty}) {
        EXPECT_EQ(przebieg->Oczekiwania(u"with X as materialized (\r\nselect Kolejnosc"_s),
                  GetParam() == TSilnikBazy::SQLite ? 1 : 0);
        EXPECT_EQ(przebieg->Oczekiwania(u"with S as (select distinct TowId"_s), 0);
        EXPECT_EQ(przebieg->Oczekiwania(u"as Skrot from Towar where TowId"_s), przebieg == &tenSam ? 0 : 1);
    }

    SprawdzZmianyPojedynczo(nowe, zmiany, rekordy, noweSkroty, &skroty);
}

// A shop's price list read again (ImportTowarowPomiaru::PolaCennika: seven categories with parameters of
// their own in a third of the records, one extra code with its short name in a third, notes in a seventh):
// each record finds its category with its parameters, the parameters' values, its extra code's holders and
// its notes among the batch's reads, so that none reads them by one value on the server, and the embedded
// engine loads each category and parameter once a batch, not at every record naming it after another. A later
// file gives two goods items of one category a parameter the category lacks: the first record adds it to the
// category, the second finds it there; another goods item a short name a third holds; and two more goods
// items higher prices. Stored the same as committed record by record.
TEST_P(PartieImportuTowarow, StoredGoodsOfAShopsPriceListFindTheirCategoriesAndParametersInTheBatchsReads)
{
    constexpr int rekordy = 28;
    const auto plik = [&](const QString& nazwa, bool nowyParametr) {
        QStringList linie;
        for (int i = 0; i < rekordy; ++i) {
            QStringList pola = ImportTowarowPomiaru::PolaCennika(i);
            // No CN code: one given is saved however equal to the stored one.
            pola[54].clear();
            // Records 3 and 24 name the category "Napoje"; the second chooses the value that is no goods
            // item's by default.
            if (nowyParametr && (i == 3 || i == 24))
                pola[29] += u",Kolor(%1:zielony|czerwony)"_s.arg(i == 3 ? 1 : 2);
            // A record giving no extra code takes another goods item's short name: its save's check finds
            // the holder, which the batch read for none but the records giving extra codes.
            if (nowyParametr && i == 2)
                pola[2] = u"ŻUR 5"_s;
            // Two goods items of other categories with their prices raised.
            if (nowyParametr && (i == 0 || i == 6))
                pola[19] = u"13,75"_s;
            linie << pola.join(u'\t');
        }
        ZapiszBajty(katalog.filePath(nazwa), (linie.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
        return TWejscie{TQorAktual::PlikWlasny, katalog.filePath(nazwa), {}, {}, {}};
    };
    opcje.BiezacyPlType = TKodowanieTekstu::StronaUtf8;
    const TWejscie nowe = plik(u"nowe.txt"_s, false);
    const TWejscie zmiany = plik(u"zmiany.txt"_s, true);
    ASSERT_EQ(Przebieg(Baza(), Wykazy(), nowe, TPartiaZapisow::DomyslnieRekordyWPartii).Liczniki.DodaneTowary,
              rekordy);
    ASSERT_EQ(Liczba(u"select count(*) from Kategoria"_s), ImportTowarowPomiaru::LiczbaKategoriiCennika);
    const TPrzebieg tenSam = Przebieg(Baza(), Wykazy(), nowe, TPartiaZapisow::DomyslnieRekordyWPartii);
    EXPECT_EQ(tenSam.Liczniki.PoprawioneTowary, 0) << tenSam.Pominiete.join(u'\n').toStdString();
    const bool serwer = GetParam() == TSilnikBazy::PostgreSQL;
    // Of the seven categories and their fourteen parameters, by one value: none on the server, each once on
    // the embedded engine (ten records name a category, three of them one named before), a category's row
    // once more as the run first learns its name.
    const std::pair<QString, int> wczytania[] = {{u"select * from Kategoria where KatId = "_s, 2 * 7},
                                                 {u"select Typ, Sciezka from Zasob where Tabela = "_s, 2 * 7},
                                                 {u"and   KP.KatId = "_s, 7},
                                                 {u"from KatParam where KatId = "_s, 7},
                                                 {u"from Parametr where ParId = "_s, 14},
                                                 {u"from ParWartosc where ParId = "_s, 2 * 11}};
    for (const auto& [tekst, razy] : wczytania) {
        SCOPED_TRACE(tekst.toStdString());
        EXPECT_EQ(tenSam.Oczekiwania(tekst, true), serwer ? 0 : razy);
    }
    // What a stored goods item's record reads of its extra code and notes, by its id alone, the server has
    // answered with the batch.
    if (serwer)
        for (const QString& tekst :
             {u"from KodDod where TowId = "_s, u"Wyszukiwanie wolnej nazwy skroconej"_s,
              u"from Notatki where TowId = "_s}) {
            SCOPED_TRACE(tekst.toStdString());
            EXPECT_EQ(tenSam.Oczekiwania(tekst, true), 0);
        }
    const TPrzebieg partiami = Przebieg(Baza(), Wykazy(), zmiany, TPartiaZapisow::DomyslnieRekordyWPartii);
    ASSERT_EQ(partiami.Liczniki.PoprawioneTowary, 5) << partiami.Pominiete.join(u'\n').toStdString();
    EXPECT_EQ(partiami.Liczniki.DodaneParametry, 1);
    // The changed goods items' saves check their parameters against their categories' among the batch's
    // reads, but for the one whose category a record of the batch wrote.
    if (serwer)
        EXPECT_EQ(partiami.Oczekiwania(u"select ParId from KatParam where KatId = "_s, true), 1);
    EXPECT_EQ(
        Liczba(u"select count(*) from KatParam KP, Kategoria K, Parametr P where KP.KatId = K.KatId and "
               "KP.ParId = P.ParId and K.Nazwa = 'Napoje' and P.Nazwa = 'Kolor'"_s),
        1);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Skrot like 'ŻUR 5%'"_s), 2);
    SprawdzZmianyPojedynczo(nowe, zmiany, rekordy, partiami);
}

// A price list read again into goods whose assortments hang under others (a fresh run, remembering no
// assortment's name): each record finds its stored goods item's assortment in the batch's reads ahead instead
// of reading it, parent link and all, and the run stores what one committed record by record does.
TEST_P(PartieImportuTowarow, StoredGoodsFindTheirAssortmentsAndParentsInTheBatchsReadsAhead)
{
    constexpr int rekordy = 6;
    const TWejscie nowe = PlikPelnych(u"nowe.txt"_s, rekordy, u"12,50"_s);
    const TWejscie zmiany = PlikPelnych(u"zmiany.txt"_s, rekordy, u"13,75"_s);
    TPartiaZapisow::BuforOdczytowNaSQLite = true;
    ASSERT_EQ(Przebieg(Baza(), Wykazy(), nowe, TPartiaZapisow::DomyslnieRekordyWPartii).Liczniki.DodaneTowary,
              rekordy);
    // Every assortment but the first under the first.
    const auto podRodzicem = [](TQORBazaDanych& baza) {
        baza.ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) select 1052, AsId, 'TREE_PARENT', "
                     "(select min(AsId) from Asort where Nazwa like 'Asortyment %') from Asort "
                     "where Nazwa like 'Asortyment %' and AsId > (select min(AsId) from Asort "
                     "where Nazwa like 'Asortyment %')"_s);
    };
    podRodzicem(Baza());
    ASSERT_EQ(Liczba(u"select count(*) from Zasob where Tabela = 1052 and Typ = 'TREE_PARENT'"_s), 3);
    const TPrzebieg partiami = Przebieg(Baza(), Wykazy(), zmiany, TPartiaZapisow::DomyslnieRekordyWPartii);
    TPartiaZapisow::BuforOdczytowNaSQLite = false;
    ASSERT_EQ(partiami.Liczniki.PoprawioneTowary, rekordy) << partiami.Pominiete.join(u'\n').toStdString();
    EXPECT_EQ(partiami.Oczekiwania(u"from Asort A where A.AsId = "_s), 0);
    EXPECT_EQ(Liczba(u"select count(*) from Zasob where Tabela = 1052 and Typ = 'TREE_PARENT'"_s), 3);

    TestDatabase druga(GetParam());
    Przygotuj(druga.Baza());
    const auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &druga.Baza());
    ASSERT_EQ(Przebieg(druga.Baza(), *wykazy, nowe, 0).Liczniki.DodaneTowary, rekordy);
    podRodzicem(druga.Baza());
    SprawdzTeSame(Przebieg(druga.Baza(), *wykazy, zmiany, 0), druga.Baza(), partiami, Baza(),
                  "one at a time");
}

// Each batch's reads ahead taken off its lines at the end of the batch before, while the server ran that
// batch's last writes: every batch's records find their goods items by code there, and the run stores what
// one committed record by record does.
TEST_P(PartieImportuTowarow, EveryBatchFindsItsGoodsInTheReadsAheadTakenAtTheBatchBefore)
{
    constexpr int rekordy = 7;
    constexpr int wPartii = 3;
    const TWejscie nowe = PlikPelnych(u"nowe.txt"_s, rekordy, u"12,50"_s);
    const TWejscie zmiany = PlikPelnych(u"zmiany.txt"_s, rekordy, u"13,75"_s);
    TPartiaZapisow::BuforOdczytowNaSQLite = true;
    ASSERT_EQ(Przebieg(Baza(), Wykazy(), nowe, wPartii).Liczniki.DodaneTowary, rekordy);
    const TPrzebieg partiami = Przebieg(Baza(), Wykazy(), zmiany, wPartii);
    TPartiaZapisow::BuforOdczytowNaSQLite = false;
    ASSERT_EQ(partiami.Liczniki.PoprawioneTowary, rekordy) << partiami.Pominiete.join(u'\n').toStdString();
    // A batch taken off the wrong lines would have each of its records look its goods item up; on the server
    // one look-up a batch goes past the reads ahead as it did before they were taken at the batch before.
    EXPECT_LE(partiami.Oczekiwania(u"1 as Gdzie from Towar where Kod"_s), (rekordy + wPartii - 1) / wPartii);

    SprawdzZmianyPojedynczo(nowe, zmiany, rekordy, partiami);
}

// Assortments a batch adds are found by its later records that name them in another letter case, without
// adding them twice or waiting for their checks; a new goods item without an assortment after them takes the list's first as the list
// holds it with them (one of them sorts first). The same as committed record by record.
TEST_P(PartieImportuTowarow, AssortmentsABatchAddsServeItsLaterRecords)
{
    const QStringList linie{Towar(u"1000001"_s, u"Pierwszy"_s, {{25, u"Zupy"_s}, {27, u"szt."_s}}),
                            Towar(u"1000002"_s, u"Drugi"_s, {{25, u"Kasze"_s}, {27, u"szt."_s}}),
                            Towar(u"1000003"_s, u"Trzeci"_s, {{25, u"ZUPY"_s}, {27, u"szt."_s}}),
                            Towar(u"1000004"_s, u"Czwarty"_s, {{27, u"szt."_s}}),
                            Towar(u"1000005"_s, u"Piąty"_s, {{25, u"KASZE"_s}, {27, u"szt."_s}})};
    ZapiszBajty(katalog.filePath(u"import.txt"_s), (linie.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
    const TWejscie plik{TQorAktual::PlikWlasny, katalog.filePath(u"import.txt"_s), {}, {}, {}};
    TPartiaZapisow::BuforOdczytowNaSQLite = true;
    const TPrzebieg partiami = Przebieg(Baza(), Wykazy(), plik, TPartiaZapisow::DomyslnieRekordyWPartii);
    TPartiaZapisow::BuforOdczytowNaSQLite = false;
    ASSERT_EQ(partiami.Liczniki.DodaneTowary, 5) << partiami.Pominiete.join(u'\n').toStdString();
    EXPECT_EQ(partiami.Liczniki.DodaneAsortymenty, 2);
    EXPECT_EQ(Liczba(u"select count(*) from Asort where Nazwa in ('Zupy', 'Kasze')"_s), 2);
    // The new ones' same-name checks are answered by the batch's reads (one asked at most, where the run
    // first adds one).
    EXPECT_LE(partiami.Oczekiwania(u"select AsId from Asort where Nazwa"_s), 1);
    EXPECT_EQ(Liczba(u"select count(distinct T.AsId) from Towar T, Asort A where T.AsId = A.AsId and "
                     "T.Kod in ('1000001', '1000003') and A.Nazwa = 'Zupy'"_s),
              1);
    EXPECT_EQ(Liczba(u"select count(*) from Towar T, Asort A where T.AsId = A.AsId and "
                     "T.Kod in ('1000002', '1000005') and A.Nazwa = 'Kasze'"_s),
              2);

    TestDatabase druga(GetParam());
    Przygotuj(druga.Baza());
    const auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &druga.Baza());
    SprawdzTeSame(Przebieg(druga.Baza(), *wykazy, plik, 0), druga.Baza(), partiami, Baza(), "one at a time");
}

// Articles, units, categories, parameters and excise groups a batch adds serve its later records that name
// them in another letter case (Polish letters too), each added once, and the batch reads none of their lists
// again for them: a run that adds entry after entry would otherwise read the whole list again for each. A new
// goods item without a unit after them takes the list's first as the list holds it with them (the database
// had none before). The same as committed record by record.
TEST_P(PartieImportuTowarow, DictionaryEntriesABatchAddsServeItsLaterRecordsWithoutReadingTheirListsAgain)
{
    const auto towar = [](int i, const QString& artykul, const QString& jm, const QString& kategoria,
                          const QString& akcyza) {
        std::map<int, QString> pola{{26, artykul}, {29, kategoria}};
        if (!jm.isEmpty())
            pola[27] = jm;
        if (!akcyza.isEmpty())
            pola.insert({{54, u"22030001"_s}, {55, u"1"_s}, {56, akcyza}});
        return Towar(QString::number(1000000 + i), u"Towar %1"_s.arg(i), pola);
    };
    const QStringList linie{
        towar(1, u"Bluza"_s, u"kg"_s, u"Odzież:Rozmiar(2:S|M|L)"_s, u"(22030001|1|0,5|10|Piwo|PW)"_s),
        towar(2, u"BLUZA"_s, u"KG"_s, u"ODZIEŻ:ROZMIAR(1:S|M|L)"_s, u"(22030001|1|0,5|10|PIWO|pw)"_s),
        towar(3, u"Spodnie"_s, u"l"_s, u"Napoje:Smak(1:cytryna|malina)"_s, {}),
        towar(4, u"Żakiet"_s, {}, u"napoje:smak(2:cytryna|malina)"_s, {}),
        towar(5, u"żakiet"_s, u"L"_s, u"odzież"_s, u"(22030001|1|0,5|10|piwo|PW)"_s)};
    ZapiszBajty(katalog.filePath(u"import.txt"_s), (linie.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
    opcje.BiezacyPlType = TKodowanieTekstu::StronaUtf8;
    const TWejscie plik{TQorAktual::PlikWlasny, katalog.filePath(u"import.txt"_s), {}, {}, {}};
    const TPrzebieg partiami = Przebieg(Baza(), Wykazy(), plik, TPartiaZapisow::DomyslnieRekordyWPartii);
    ASSERT_EQ(partiami.Liczniki.DodaneTowary, 5) << partiami.Pominiete.join(u'\n').toStdString();
    const TQorAktual::TLiczniki& l = partiami.Liczniki;
    EXPECT_EQ(l.DodaneArtykuly, 3);
    EXPECT_EQ(l.DodaneJednostki, 2);
    EXPECT_EQ(l.DodaneKategorie, 2);
    EXPECT_EQ(l.DodaneParametry, 2);
    EXPECT_EQ(l.DodaneGrupyAkcyzowe, 1);
    EXPECT_EQ(Liczba(u"select count(distinct ArtId) from Towar"_s), 3);
    EXPECT_EQ(Liczba(u"select count(*) from Towar T, JM J where T.JMId = J.JMId and J.Nazwa = 'kg'"_s), 3);
    // The run reads each list once, before its first record, and not again for what it adds, nor for the
    // goods item that takes the unit list's first row, one the run added. On the server what the run wrote
    // before its first record is committed apart, so the batch's first name missing from each list reads it
    // again in the batch's own transaction; the parameters' list, which the batch's records name, goes with
    // the batch's first reads there, in no wait of its own. Of the articles the batch reads in one read those
    // bearing its names and those stored above the highest id the run knows, on both engines.
    const int naSerwerze = GetParam() == TSilnikBazy::PostgreSQL ? 1 : 0;
    const std::pair<QString, int> listy[] = {{u"from Artykul A\r\nleft join Towar T"_s, 1},
                                             {u"from Artykul where ArtId > "_s, 1},
                                             {u"from Kategoria\r\nwhere KatId = KatId"_s, 1 + naSerwerze},
                                             {u"P.WartMax\r\nfrom Parametr P\r\n"_s, 1},
                                             {u"IleDodJMWAkcJM\r\n"_s, 1 + naSerwerze},
                                             {u"Precyzja\r\nfrom JM\r\norder by JMId"_s, 1 + naSerwerze}};
    for (const auto& [lista, razy] : listy)
        EXPECT_EQ(partiami.Oczekiwania(lista), razy) << lista.toStdString();

    TestDatabase druga(GetParam());
    Przygotuj(druga.Baza());
    const auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &druga.Baza());
    SprawdzTeSame(Przebieg(druga.Baza(), *wykazy, plik, 0), druga.Baza(), partiami, Baza(), "one at a time");
}

// Articles earlier batches added, and one stored before the run, serve later batches' records that name them
// in another letter case (Polish letters too), each added once, and no later batch reads the article list
// again for the new names it meets: the list joins every article's goods fields, and a run adding article
// after article would read it whole for each batch. The same as committed record by record, ids included.
TEST_P(PartieImportuTowarow, ArticlesEarlierBatchesAddedServeLaterBatchesWithoutTheListReadAgain)
{
    Baza().ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (7, 'Kurtka')"_s);
    const TWejscie plik = PlikArtykulow({u"Sukienka"_s, u"Płaszcz"_s, u"SUKIENKA"_s, u"Żakiet"_s, u"ŻAKIET"_s,
                                         u"Kamizelka"_s, u"kurtka"_s, u"PŁASZCZ"_s});
    const TPrzebieg partiami = Przebieg(Baza(), Wykazy(), plik, 2);
    ASSERT_EQ(partiami.Liczniki.DodaneTowary, 8) << partiami.Pominiete.join(u'\n').toStdString();
    EXPECT_EQ(partiami.Liczniki.DodaneArtykuly, 4);
    EXPECT_EQ(Liczba(u"select count(*) from Artykul"_s), 5);
    EXPECT_EQ(Liczba(u"select ArtId from Towar where Kod = '1000007'"_s), 7);
    EXPECT_EQ(Liczba(u"select count(distinct ArtId) from Towar where Kod in ('1000002', '1000008')"_s), 1);
    EXPECT_EQ(partiami.Oczekiwania(u"from Artykul A\r\nleft join Towar T"_s), 1);
    // Each batch reads its articles once, and no highest id for its first new article: that read gives it.
    EXPECT_EQ(partiami.Oczekiwania(u"from Artykul where ArtId > "_s), 4);
    EXPECT_EQ(partiami.Oczekiwania(u"select max(ArtId)"_s), 0);

    TestDatabase druga(GetParam());
    SprawdzTeSame(PojedynczoZKurtka(druga, plik), druga.Baza(), partiami, Baza(), "one at a time");
}

// The new articles of a batch on a server go in one insert at its first new one, numbered in its records'
// order, and each record adding one takes its own row without waiting for an insert of its own; the name of a
// record refused before it names its article leaves no article behind. The same articles, and the same
// article of each goods item, as committed record by record.
TEST_P(PartieImportuTowarow, ABatchsNewArticlesGoInOneInsertAndLeaveNoneARefusedRecordNamed)
{
    Baza().ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (7, 'Kurtka')"_s);
    const TWejscie plik = PlikArtykulow({u"Sukienka"_s, u"Płaszcz"_s, u"SUKIENKA"_s, u"Kapelusz"_s,
                                         u"Żakiet"_s, u"Kamizelka"_s, u"żakiet"_s, u"Szal"_s, u"kurtka"_s},
                                        3);
    const TPrzebieg partiami = Przebieg(Baza(), Wykazy(), plik, 4);
    ASSERT_EQ(partiami.Liczniki.DodaneTowary, 8) << partiami.Pominiete.join(u'\n').toStdString();
    EXPECT_EQ(partiami.Liczniki.DodaneArtykuly, 5);
    EXPECT_EQ(Liczba(u"select count(*) from Artykul where ArtNazwa = 'Kapelusz'"_s), 0);
    EXPECT_EQ(Liczba(u"select count(*) from Artykul"_s), 6);
    EXPECT_EQ(Liczba(u"select ArtId from Towar where Kod = '1000009'"_s), 7);
    // Within a batch the ids rise with the records.
    EXPECT_LT(Liczba(u"select ArtId from Towar where Kod = '1000001'"_s),
              Liczba(u"select ArtId from Towar where Kod = '1000002'"_s));
    EXPECT_LT(Liczba(u"select ArtId from Towar where Kod = '1000006'"_s),
              Liczba(u"select ArtId from Towar where Kod = '1000008'"_s));
    if (GetParam() == TSilnikBazy::PostgreSQL) {
        EXPECT_EQ(partiami.Oczekiwania(u"insert into Artykul (ArtNazwa, GlownyTowId)"_s), 0);
        EXPECT_LE(partiami.Oczekiwania(u"insert into Artykul (ArtNazwa)\r\nselect"_s), 2);
    }

    TestDatabase druga(GetParam());
    const TPrzebieg pojedynczo = PojedynczoZKurtka(druga, plik);
    EXPECT_EQ(pojedynczo.Liczniki.DodaneArtykuly, partiami.Liczniki.DodaneArtykuly);
    const QString artykuly =
        u"select T.Kod, A.ArtNazwa from Towar T join Artykul A on A.ArtId = T.ArtId order by T.Kod"_s;
    const QString nazwyArtykulow = u"select ArtNazwa from Artykul order by ArtNazwa"_s;
    for (const QString& zapytanie : {artykuly, nazwyArtykulow})
        EXPECT_EQ(WierszeZapytania(Baza(), zapytanie), WierszeZapytania(druga.Baza(), zapytanie))
            << zapytanie.toStdString();
}

// An article another program stores while a run goes is found by a later batch's record that names it in
// another letter case, not added again, and the run's next new article is stored as one of its own.
TEST_P(PartieImportuTowarow, AnArticleAnotherProgramStoresMidRunServesTheLaterBatches)
{
    if (GetParam() != TSilnikBazy::PostgreSQL)
        GTEST_SKIP() << "the embedded engine's batch holds the write lock: no other program writes inside it";
    TPartiaZapisow::RekordyWPartii = 2;
    const QString nazwy[] = {u"Sukienka"_s, u"Płaszcz"_s, u"OBCY łańcuszek"_s, u"Nowy"_s};
    QStringList linie;
    for (int i = 0; i < 4; ++i)
        linie << Towar(QString::number(1000001 + i), u"Towar %1"_s.arg(i), {{26, nazwy[i]}, {27, u"szt."_s}});
    ImportujZObcymZapisem(linie, 2, u"insert into Artykul (ArtId, ArtNazwa) values (50, 'Obcy Łańcuszek')"_s);

    ASSERT_EQ(Liczniki().DodaneTowary, 4);
    EXPECT_EQ(Liczniki().DodaneArtykuly, 3);
    EXPECT_EQ(Liczba(u"select ArtId from Towar where Kod = '1000003'"_s), 50);
    EXPECT_EQ(Tekst(u"select A.ArtNazwa from Towar T join Artykul A on A.ArtId = T.ArtId where T.Kod = '1000004'"_s),
              u"Nowy"_s);
    EXPECT_EQ(Liczba(u"select count(*) from Artykul"_s), 4);
}

// Between two batches another program renames an article, deletes one and stores one with an id below the
// highest: the later batches' records that name them find the renamed article and the one stored below, in
// another letter case, and add an article of the deleted one's name anew, and of the renamed one's old name
// for the goods item it held, in batches as committed record by record: no name borne by two articles, no
// goods item linked to an article that is gone.
TEST_P(PartieImportuTowarow, ArticlesAnotherProgramChangesBetweenBatchesAreDecidedAsStoredThen)
{
    for (const int wPartii : {2, 1}) {
        SCOPED_TRACE(wPartii);
        Baza().ExecSQL(u"delete from Towar"_s);
        Baza().ExecSQL(u"delete from Artykul"_s);
        Baza().ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (6, 'Bluza')"_s);
        Baza().ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (7, 'Kurtka')"_s);
        Baza().ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (8, 'Sukienka')"_s);
        // A letter the database's comparison tells apart in case is still found as the run found it.
        Baza().ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (9, 'Éclair')"_s);
        TPartiaZapisow::RekordyWPartii = wPartii;
        const QString nazwy[] = {u"Bluza"_s,    u"Kurtka"_s, u"Nowy"_s,  u"PŁASZCZ"_s,
                                 u"Sukienka"_s, u"żakiet"_s, u"éclair"_s};
        QStringList linie;
        for (int i = 0; i < 7; ++i)
            linie << Towar(QString::number(1000001 + i), u"Towar %1"_s.arg(i), {{26, nazwy[i]}, {27, u"szt."_s}});
        // The goods item of the first record, whose article the other program renamed, named by its old name.
        linie << Towar(u"1000001"_s, u"Towar 0"_s, {{26, u"Bluza"_s}, {27, u"szt."_s}});
        bool zmienione = false;
        miedzyPartiami = [&] {
            if (rekordy.size() != 2 || std::exchange(zmienione, true))
                return;
            const std::unique_ptr<TQORBazaDanych> inny = Db().NowePolaczenie();
            inny->ExecSQL(u"update Artykul set ArtNazwa = 'Płaszcz' where ArtId = 7"_s);
            inny->ExecSQL(u"update Artykul set ArtNazwa = 'Sweter' where ArtId = 6"_s);
            inny->ExecSQL(u"delete from Artykul where ArtId = 8"_s);
            inny->ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (3, 'Żakiet')"_s);
        };
        Importuj(linie);
        miedzyPartiami = {};
        ASSERT_TRUE(zmienione);
        ASSERT_EQ(Liczniki().DodaneTowary, 7) << Pominiete().join(u'\n').toStdString();
        EXPECT_EQ(Liczniki().PoprawioneTowary, 1);
        EXPECT_EQ(Liczniki().DodaneArtykuly, 3);
        EXPECT_EQ(Tekst(u"select A.ArtNazwa from Towar T join Artykul A on A.ArtId = T.ArtId "
                        "where T.Kod = '1000001' and A.ArtId <> 6"_s),
                  u"Bluza"_s);
        EXPECT_EQ(Liczba(u"select ArtId from Towar where Kod = '1000004'"_s), 7);
        EXPECT_EQ(Liczba(u"select ArtId from Towar where Kod = '1000006'"_s), 3);
        EXPECT_EQ(Liczba(u"select ArtId from Towar where Kod = '1000007'"_s), 9);
        EXPECT_EQ(Tekst(u"select A.ArtNazwa from Towar T join Artykul A on A.ArtId = T.ArtId "
                        "where T.Kod = '1000005'"_s),
                  u"Sukienka"_s);
        EXPECT_EQ(Liczba(u"select count(*) from Towar where ArtId not in (select ArtId from Artykul)"_s), 0);
        EXPECT_EQ(Liczba(u"select count(*) from Artykul"_s), 7);
    }
}

// Weighed-code formats a batch adds serve its later records, each added once and named after the list's rows
// with those added; a code whose prefix a format of another length holds adds none and ends its record with
// nothing written. The batch reads the formats' list once and none of their records: a run would otherwise
// read the list, and every format in it, for each weighed code. The same as committed record by record.
TEST_P(PartieImportuTowarow, WeighedCodeFormatsABatchAddsServeItsLaterRecords)
{
    opcje.UstawOpcje(u"ParKodyWazone"_s, u"1"_s);
    const QStringList kody{u"211001???????"_s, u"211002???????"_s, u"2220010??????"_s, u"21100????????"_s,
                           u"2220011??????"_s, u"2310001??????"_s, u"211003???????"_s, u"2310002??????"_s};
    QStringList linie;
    for (int i = 0; i < kody.size(); ++i)
        linie << Towar(kody[i], u"Ważony %1"_s.arg(i), {{27, u"kg"_s}});
    ZapiszBajty(katalog.filePath(u"import.txt"_s), (linie.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
    opcje.BiezacyPlType = TKodowanieTekstu::StronaUtf8;
    const TWejscie plik{TQorAktual::PlikWlasny, katalog.filePath(u"import.txt"_s), {}, {}, {}};
    const int przed = Liczba(u"select count(*) from KodWazony"_s);
    const TPrzebieg partiami = Przebieg(Baza(), Wykazy(), plik, TPartiaZapisow::DomyslnieRekordyWPartii);
    EXPECT_EQ(partiami.Liczniki.DodaneTowary, 7) << partiami.Pominiete.join(u'\n').toStdString();
    EXPECT_EQ(partiami.Liczniki.DodaneFormatyKodowWazonych, 3);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Kod = '21100????????'"_s), 0);
    for (const auto& [prefiks, numer] : {std::pair{22, 2}, std::pair{23, 3}})
        EXPECT_EQ(
            Liczba(u"select count(*) from KodWazony where Prefix = :P and CzescStala = 5 and Nazwa = :N"_s,
                   {{u"P"_s, prefiks}, {u"N"_s, u"KW typ %1"_s.arg(przed + numer)}}),
            1)
            << prefiks;
    // Before the first record and, on the server, once more in the batch's own transaction (what the run did
    // before it is committed apart).
    const int naSerwerze = GetParam() == TSilnikBazy::PostgreSQL ? 1 : 0;
    EXPECT_EQ(partiami.Oczekiwania(u"from KodWazony\r\nwhere Prefix >= "_s), 1 + naSerwerze);
    EXPECT_EQ(partiami.Oczekiwania(u"select * from KodWazony where KWId"_s), 0);

    TestDatabase druga(GetParam());
    Przygotuj(druga.Baza());
    const auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &druga.Baza());
    SprawdzTeSame(Przebieg(druga.Baza(), *wykazy, plik, 0), druga.Baza(), partiami, Baza(), "one at a time");
}

// Delimited, fixed-width and dBase inputs of the same records, run in batches with the look-ups read ahead
// (on the embedded engine too) and with a commit after every record and every look-up asked of the database:
// the same counters, skipped records and rows; and the batched run asks for goods by code one by one as
// seldom as the own file's run of the same records, whose look-ups are read ahead from its lines. The
// records: a code given twice in one batch and again in a later one, an extra code a record adds that the
// next one has as its main code, a short name two records give, a VAT description no entry names, a text with
// a NUL byte, and places of no record (a comment and a blank line, deleted dBase records) that shift the
// batches' starts.
TEST_P(PartieImportuTowarow, BatchedRunOfEveryFileKindStoresWhatOneRecordAtATimeStores)
{
    const int kolumny[] = {0, 1, 2, 19, 24, 25, 27, 28};
    const QString nul(1, QChar(0));
    const QList<QStringList> rekordy = {
        {u"1000001"_s,
         u"Żurek 1"_s,
         {},
         u"12,50"_s,
         u"23%"_s,
         u"Zupy"_s,
         u"szt."_s,
         u"1;(5900000000011||KA1|0|6|1)"_s},
        {u"1000002"_s, u"Barszcz 2"_s, u"Wspólny"_s, u"7,00"_s, u"23%"_s, u"Zupy"_s, u"szt."_s, {}},
        {u"#1000090"_s, u"Komentarz"_s},
        {u"1000003"_s, u"Rosół 3"_s, u"Wspólny"_s, u"8,00"_s, u"8%"_s, u"Zupy"_s, u"szt."_s,
         u"1;(5909999999991||KX3|0|1|1)"_s},
        {u"5909999999991"_s, u"Trzeci kod"_s, {}, u"5,00"_s, u"23%"_s, u"Zupy"_s, u"szt."_s, {}},
        {},
        {u"1000001"_s,
         u"Żurek 1 nowy"_s,
         {},
         u"13,50"_s,
         u"23%"_s,
         u"Zupy"_s,
         u"szt."_s,
         u"1;(5900000000012||KB1|0|12|1)"_s},
        {u"1000004"_s, u"Ch"_s + nul + u"leb 4"_s, {}, u"3,00"_s, u"5,5%"_s, u"Zupy"_s, u"szt."_s, {}},
        {u"1000004"_s, u"Chleb 4"_s, {}, u"3,20"_s, u"5,5%"_s, u"Zupy"_s, u"szt."_s, {}},
        {u"1000005"_s, u"Kasza 5"_s, u"Kasza"_s, u"4,00"_s, u"8%"_s, u"Zupy"_s, u"szt."_s,
         u"1;(5900000000051||Kasza|0|1|1)"_s},
        {u"1000002"_s, u"Barszcz 2"_s, u"Wspólny"_s, u"7,50"_s, u"23%"_s, u"Zupy"_s, u"szt."_s, {}},
    };
    const QStringList opisyVat = {u"2323%"_s, u"088%"_s};
    std::vector<int> szerokosci(std::size(kolumny), 1);
    for (const QStringList& r : rekordy)
        for (qsizetype i = 0; i < r.size(); ++i)
            szerokosci[size_t(i)] = std::max(szerokosci[size_t(i)], int(r[i].size()) + 1);
    QString wlasny, zSeparatorem, staleSzerokosci;
    QStringList mapaZSeparatorem, mapaStala, mapaDbf, polaDbf;
    for (size_t i = 0; i < std::size(kolumny); ++i) {
        const QString kod = u"%1"_s.arg(kolumny[i], 3, 10, QChar(u'0'));
        mapaZSeparatorem << kod;
        mapaStala << kod + u"%1"_s.arg(szerokosci[i], 3, 10, QChar(u'0'));
        polaDbf << u"P"_s + kod;
        mapaDbf << kod + polaDbf.last();
    }
    for (const QStringList& r : rekordy) {
        std::map<int, QString> pola;
        QStringList wKwalifikatorach;
        for (qsizetype i = 0; i < r.size(); ++i) {
            // The own file holds the rate the descriptions give; one that none names gives none.
            pola[kolumny[i]] = kolumny[i] != 24   ? r[i]
                               : r[i] == u"23%"_s ? u"2300"_s
                               : r[i] == u"8%"_s  ? u"0800"_s
                                                  : QString();
            wKwalifikatorach << u'"' + r[i] + u'"';
            staleSzerokosci += r[i].leftJustified(szerokosci[size_t(i)]);
        }
        const bool komentarz = !r.isEmpty() && r[0].startsWith(u'#');
        wlasny += (r.isEmpty() ? QString() : komentarz ? r.join(u'\t') : Linia(pola)) + u"\r\n"_s;
        zSeparatorem += (komentarz ? r.join(u';') : wKwalifikatorach.join(u';')) + u"\r\n"_s;
        staleSzerokosci += u"\r\n"_s;
    }
    ZapiszBajty(katalog.filePath(u"w.txt"_s), wlasny.toUtf8());
    ZapiszBajty(katalog.filePath(u"t.txt"_s), zSeparatorem.toUtf8());
    ZapiszBajty(katalog.filePath(u"s.txt"_s), staleSzerokosci.toUtf8());
    ZapiszBajty(katalog.filePath(u"t.dbf"_s), TabelaDbf(polaDbf, rekordy));
    const TWejscie wejscia[] = {
        {TQorAktual::PlikWlasny, katalog.filePath(u"w.txt"_s), {}, {}, {}},
        {TQorAktual::PlikZSeparatorem, katalog.filePath(u"t.txt"_s), u";"_s, mapaZSeparatorem, opisyVat},
        {TQorAktual::PlikStalejSzerokosci, katalog.filePath(u"s.txt"_s), {}, mapaStala, opisyVat},
        {TQorAktual::PlikDbf, katalog.filePath(u"t.dbf"_s), {}, mapaDbf, opisyVat},
    };
    // The own file takes the fields the other inputs carry, no other.
    opcje.PolaPlikuTow.assign(79, 0);
    for (const int k : kolumny)
        opcje.PolaPlikuTow[size_t(k)] = 1;
    opcje.BiezacyKwalifikator = 0;
    opcje.BiezacyPlType = TKodowanieTekstu::StronaUtf8;
    TPartiaZapisow::BuforOdczytowNaSQLite = true;
    // Three places a batch: batches begin after a comment, a blank line or a deleted record too.
    constexpr int wPartii = 3;
    // The record's look-up of the goods item by its code (main or extra).
    const QString PoKodzie = u"1 as Gdzie from Towar where Kod ="_s;
    // Each run into a database of its own, whose default assortment is there before: the run finds the one of
    // the process's first run as the process keeps it.
    struct TNowa {
        TestDatabase Db;
        TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
        explicit TNowa(TSilnikBazy silnik) : Db(silnik)
        {
            Przygotuj(Db.Baza());
            Db.Baza().ExecSQL(u"insert into Asort (Nazwa) values ('Domyślny')"_s);
            Db.Baza().ZapiszWartoscKonfiguracji(
                u"Wykazy"_s, u"DomyslnyAsortyment"_s,
                QString::number(LiczbaW(Db.Baza(), u"select max(AsId) from Asort"_s)));
            Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Db.Baza());
        }
    };
    TNowa wlasna(GetParam());
    const TPrzebieg zWlasnego = Przebieg(wlasna.Db.Baza(), *wlasna.Wykazy, wejscia[0], wPartii);
    ASSERT_EQ(zWlasnego.Liczniki.DodaneTowary, 5) << zWlasnego.Pominiete.join(u'\n').toStdString();
    for (const TWejscie& w : wejscia) {
        if (w.Rodzaj == TQorAktual::PlikWlasny)
            continue;
        const std::string ktory = std::to_string(w.Rodzaj);
        TNowa partiami(GetParam()), pojedynczo(GetParam());
        const TPrzebieg a = Przebieg(partiami.Db.Baza(), *partiami.Wykazy, w, wPartii);
        const TPrzebieg b = Przebieg(pojedynczo.Db.Baza(), *pojedynczo.Wykazy, w, 0);
        SprawdzTeSame(a, partiami.Db.Baza(), b, pojedynczo.Db.Baza(), ktory);
        EXPECT_EQ(a.Liczniki.DodaneTowary, zWlasnego.Liczniki.DodaneTowary) << ktory;
        // The goods items by code were read ahead for the batch: asked one by one only where an earlier
        // record of the batch wrote the code, as for the own file.
        EXPECT_EQ(a.Oczekiwania(PoKodzie), zWlasnego.Oczekiwania(PoKodzie)) << ktory;
        EXPECT_LT(a.Oczekiwania(PoKodzie), b.Oczekiwania(PoKodzie)) << ktory;
    }
}

// After its first, second, fourth ... batch a run analyses a table it fills once it has doubled since its
// statistics, from a small sample, and leaves one it has not grown as it was; the session's own target stays.
TEST_P(PartieImportuTowarow, ARunAnalysesATableFromASmallSampleOnlyAsItGrows)
{
    if (GetParam() == TSilnikBazy::SQLite)
        GTEST_SKIP() << "the embedded engine plans without the server's statistics";
    Baza().ExecSQL(u"create table Probka (Id integer, Wartosc varchar(20)) with (autovacuum_enabled = false)"_s);
    const auto wstaw = [&](int od, int ile) {
        Baza().ExecSQL(u"insert into Probka (Id, Wartosc) select i, 'w' || i from generate_series(cast(:Od as integer), cast(:Do as integer)) as i"_s,
                       {{u"Od"_s, od}, {u"Do"_s, od + ile - 1}});
    };
    const auto wiersze = [&] { return Liczba(u"select cast(reltuples as integer) from pg_class where relname = 'probka'"_s); };
    const QString przedzialy =
        u"select array_length(histogram_bounds, 1) from pg_stats where tablename = 'probka' and attname = 'wartosc'"_s;
    const QString cel = Tekst(u"show default_statistics_target"_s);
    TAnalizaPoPartiach analiza({u"Probka"_s});
    wstaw(1, 600);
    analiza.PoPartii(Baza());
    EXPECT_EQ(wiersze(), 600);
    EXPECT_LE(Liczba(przedzialy), TAnalizaPoPartiach::CelStatystyk + 1);
    // Rows deleted leave the table's pages as they were: its statistics stay.
    Baza().ExecSQL(u"delete from Probka where Id > 300"_s);
    analiza.PoPartii(Baza());
    EXPECT_EQ(wiersze(), 600);
    wstaw(1000, 3000);
    analiza.PoPartii(Baza());
    EXPECT_EQ(wiersze(), 600) << "only after the fourth batch";
    analiza.PoPartii(Baza());
    EXPECT_EQ(wiersze(), 3300);
    EXPECT_EQ(Tekst(u"show default_statistics_target"_s), cel);
}

// New goods items with a producer and two suppliers, in one batch on a server: what a record looks up of its
// item's producer and suppliers is known from what the batch read ahead and what the record itself wrote,
// so a batch of twelve records waits for each look-up no more often than a batch of six (its first run in
// the batch, which tells its columns, and the run's own loads), where each record waited once. The rows
// stored are checked against a run record by record by the tests above.
TEST_P(PartieImportuTowarow, ANewGoodsItemsSuppliersAndProducerAreFoundWithoutWaits)
{
    if (GetParam() == TSilnikBazy::SQLite)
        GTEST_SKIP() << "the embedded engine waits for no server";
    opcje.UstawOpcje(u"ParNoweJednostki"_s, u"0"_s);
    Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('szt.', 0)"_s);
    opcje.BiezacyPlType = 7;
    const QStringList linie = PelneRekordy(18);
    const auto przebieg = [&](const QStringList& rekordy) {
        ZapiszBajty(katalog.filePath(u"nowe.txt"_s), (rekordy.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
        return Przebieg(Baza(), Wykazy(),
                        {TQorAktual::PlikWlasny, katalog.filePath(u"nowe.txt"_s), {}, {}, {}}, 20);
    };
    const TPrzebieg szesc = przebieg(linie.mid(0, 6));
    const TPrzebieg dwanascie = przebieg(linie.mid(6));
    ASSERT_EQ(szesc.Liczniki.DodaneTowary, 6);
    ASSERT_EQ(dwanascie.Liczniki.DodaneTowary, 12);
    EXPECT_EQ(Liczba(u"select count(*) from Dostawca"_s), 36);
    for (const QString& odczyt :
         {u"select KontrId from Dostawca where TowId ="_s, u"select TowId from Dostawca where KontrId ="_s,
          u"select TowId from Towar where Producent ="_s, u"select K.KontrId, K.Zmiana"_s,
          u"select Producent from Kontrahent where KontrId ="_s, u"select Dostawca from Kontrahent where KontrId ="_s})
        EXPECT_LE(dwanascie.Oczekiwania(odczyt), std::max<qint64>(szesc.Oczekiwania(odczyt), 1))
            << odczyt.toStdString();
}

// New goods items of full records in one batch, with stock in both warehouses: their stock rows and the
// question of a warehouse without one are known from each item's own insert, so that only the batch's first
// item asks the database for them.
TEST_P(PartieImportuTowarow, ANewGoodsItemsStockRowsAreNotAskedOfTheDatabase)
{
    ZapiszBajty(katalog.filePath(u"import.txt"_s), (PelneRekordy(20).join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
    opcje.BiezacyPlType = 7;
    TPartiaZapisow::BuforOdczytowNaSQLite = true;
    const TPrzebieg przebieg =
        Przebieg(Baza(), Wykazy(), {TQorAktual::PlikWlasny, katalog.filePath(u"import.txt"_s), {}, {}, {}},
                 TPartiaZapisow::DomyslnieRekordyWPartii);
    ASSERT_EQ(przebieg.Liczniki.DodaneTowary, 20);
    EXPECT_EQ(przebieg.Oczekiwania(u"StanMag from Istw"_s), 1);
    EXPECT_EQ(przebieg.Oczekiwania(u"not exists (select 1 from Istw I"_s), 1);
    EXPECT_EQ(Liczba(u"select count(*) from Istw where StanMag <> 0"_s), 20 + 20 - 1 - 3);
}

// Another program adds a warehouse while a batch of new goods items is written: the goods items saved after
// its commit get their stock rows there as before, and the records' levels for it, though the batch read the
// warehouses before.
TEST_P(PartieImportuTowarow, AWarehouseAnotherProgramAddsInsideABatchGetsTheLaterGoodsItemsLevels)
{
    if (GetParam() != TSilnikBazy::PostgreSQL)
        GTEST_SKIP() << "the embedded engine's batch holds the write lock: no other program writes inside it";
    opcje.UstawOpcje(u"ParImportStanow"_s, u"1#2#3"_s);
    QStringList linie = PelneRekordy(8);
    for (QString& linia : linie)
        linia.replace(u"\t(1|"_s, u"\t(3|9),(1|"_s);
    ImportujZObcymZapisem(linie, 4, u"insert into Magazyn (Nazwa) values ('Obcy')"_s);

    ASSERT_EQ(Liczniki().DodaneTowary, 8);
    const int wNowym = Liczba(u"select count(*) from Istw where MagId = 3"_s);
    EXPECT_GT(wNowym, 0);
    EXPECT_LT(wNowym, 8);
    EXPECT_EQ(Liczba(u"select count(*) from Istw where MagId = 3 and StanMag = 9"_s), wNowym);
}

// A record whose note the database itself refuses inside a batch (an index no check of the import knows): the
// record is skipped with the reasons of a refused save and leaves nothing of itself, and the batch's other records are
// stored whole.
TEST_P(PartieImportuTowarow, ARecordTheDatabaseRefusesLeavesTheRestOfItsBatchStored)
{
    Baza().ExecSQL(u"create unique index OdmowaTestowa on Notatki (Tekst) where Kolejnosc = 1"_s);
    QStringList linie = PelneRekordy(6);
    linie[3] = linie[3].replace(u"##EOL##13 opakowań"_s, u"##EOL##11 opakowań"_s);
    Importuj(linie);
    SprawdzCzwartyPominiety();
}

// The goods row itself refused, its insert queued on the server with an id taken ahead: the same record alone is
// skipped with the same reasons, and the ids the others keep point at their own rows.
TEST_P(PartieImportuTowarow, AGoodsRowTheDatabaseRefusesLeavesTheRestOfItsBatchStored)
{
    OdmowZapisu(u"Towar"_s, u"new.Kod = '1000003'"_s);
    Importuj(PelneRekordy(6));
    SprawdzCzwartyPominiety();
    EXPECT_EQ(Liczba(u"select count(*) from KodDod D join Towar T on T.TowId = D.TowId "
                     "where cast(substr(D.Kod, 3, 10) as integer) + 1000000 = cast(T.Kod as integer)"_s),
              Liczba(u"select count(*) from KodDod"_s));
}

// A record the server refuses in the middle of a batch that went without waiting for the server: the batch is
// taken again from where it began, record by record, and the run ends as one committed record by record does,
// the skipped-records file included, though later records of the batch use what earlier ones added (the
// assortments, the category and its parameters, a goods item changed again) and the refusal surfaced records
// after the refused one.
TEST_P(PartieImportuTowarow, ABatchTakenAgainAfterARefusalEndsAsOneCommittedRecordByRecord)
{
    const QString odmowa = u"new.Kod = '1000003'"_s;
    OdmowZapisu(u"Towar"_s, odmowa);
    QStringList linie = PelneRekordy(9);
    linie[7] = linie[1];
    linie[7].replace(u"\t12,50\t"_s, u"\t17,25\t"_s);
    linie[8] = Towar(u"1"_s, u"Krótki kod"_s);
    Importuj(linie);
    const TQorAktual::TLiczniki partiami = Liczniki();
    const QStringList pominietePartiami = Pominiete();
    const QByteArray plikPartiami = CzytajPlik(praca->PodajPlikPominietych());
    ASSERT_EQ(partiami.DodaneTowary, 6);
    ASSERT_EQ(partiami.PoprawioneTowary, 1);
    ASSERT_EQ(pominietePartiami.size(), 2);

    TestDatabase druga(GetParam());
    Przygotuj(druga.Baza());
    TDmQORWDBase::TModul<TDmQORWDWykazy> wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &druga.Baza());
    OdmowZapisu(druga.Baza(), u"Towar"_s, odmowa);
    UruchomPojedynczo(druga.Baza(), *wykazy, partiami, pominietePartiami, "refused in a batch", false);
    SprawdzCaleRekordy(Baza());
    EXPECT_EQ(PlikPominietych, plikPartiami);
    EXPECT_FALSE(plikPartiami.isEmpty());
}

// The writes of each record, or of every two, sent to the server while the next records are prepared, the
// refused one among them: its refusal is met at a later record's exchange, and the batch is still taken again
// from its beginning and ends as a run committed record by record does, every other record stored whole. The
// same where the refused record is a batch's last, its writes sent while the next batch's records are read
// ahead of the commit that meets the refusal: the next batch begins where the batch taken again ends.
TEST_P(PartieImportuTowarow, ARefusalAmongWritesSentWithoutWaitingTakesTheBatchAgain)
{
    const QString odmowa = u"new.Kod = '1000003'"_s;
    for (const auto [wTle, wPartii] : {std::pair{1, TPartiaZapisow::DomyslnieRekordyWPartii},
                                       {2, TPartiaZapisow::DomyslnieRekordyWPartii},
                                       {TPartiaZapisow::DomyslnieRekordyWTle, 4}}) {
        TestDatabase baza(GetParam());
        Przygotuj(baza.Baza());
        TDmQORWDBase::TModul<TDmQORWDWykazy> wykazy =
            TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &baza.Baza());
        OdmowZapisu(baza.Baza(), u"Towar"_s, odmowa);
        ZapiszBajty(katalog.filePath(u"import.txt"_s),
                    (PelneRekordy(9).join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
        const TWejscie plik{TQorAktual::PlikWlasny, katalog.filePath(u"import.txt"_s), {}, {}, {}};
        TPartiaZapisow::RekordyWTle = wTle;
        const TPrzebieg partiami = Przebieg(baza.Baza(), *wykazy, plik, wPartii);
        TPartiaZapisow::RekordyWTle = TPartiaZapisow::DomyslnieRekordyWTle;
        const std::string ktory =
            "sent every " + std::to_string(wTle) + ", batches of " + std::to_string(wPartii);
        EXPECT_EQ(partiami.Liczniki.DodaneTowary, 8) << ktory;
        ASSERT_EQ(partiami.Pominiete.size(), 1) << ktory;
        EXPECT_TRUE(partiami.Pominiete[0].contains(u"1000003 | "_s) &&
                    partiami.Pominiete[0].contains(u"Błąd dodania towaru: "_s))
            << ktory << ": " << partiami.Pominiete[0].toStdString();
        SprawdzCaleRekordy(baza.Baza());

        TestDatabase druga(GetParam());
        Przygotuj(druga.Baza());
        TDmQORWDBase::TModul<TDmQORWDWykazy> wykazyDrugiej =
            TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &druga.Baza());
        OdmowZapisu(druga.Baza(), u"Towar"_s, odmowa);
        const TPrzebieg pojedynczo = Przebieg(druga.Baza(), *wykazyDrugiej, plik, 0);
        EXPECT_EQ(partiami.Pominiete, pojedynczo.Pominiete) << ktory;
        for (const char* tabela : TabeleImportu)
            EXPECT_EQ(WierszeTabeli(baza.Baza(), QString::fromLatin1(tabela)).size(),
                      WierszeTabeli(druga.Baza(), QString::fromLatin1(tabela)).size())
                << tabela << ", " << ktory;
    }
}

// The numbered short name a clash gives an extra code before the refused record of a batch: the batch taken
// again numbers it as a run record by record does, not from where the rolled-back attempt left the run's
// counter.
TEST_P(PartieImportuTowarow, ABatchTakenAgainNumbersExtraCodeShortNamesAsOneRecordAtATime)
{
    OdmowZapisu(u"Towar"_s, u"new.Kod = '1000003'"_s);
    QStringList linie = PelneRekordy(6);
    linie[2].replace(u"||KA2|"_s, u"||KA0|"_s);
    linie[4].replace(u"||KA4|"_s, u"||KA1|"_s);
    Importuj(linie);
    EXPECT_EQ(Liczniki().DodaneTowary, 5);
    const auto skrot = [this](const char* kod) {
        return Tekst(u"select Skrot from KodDod where Kod = :Kod"_s, {{u"Kod"_s, QString::fromLatin1(kod)}});
    };
    EXPECT_EQ(skrot("5900000000021"), skrot("5900000000001") + u" 1"_s);
    EXPECT_EQ(skrot("5900000000041"), skrot("5900000000011") + u" 2"_s);
}

// A run whose connection the server ends mid-batch keeps the batches committed before, each record whole, and
// nothing of the batch it was in.
TEST_P(PartieImportuTowarow, AKilledServerConnectionLeavesACleanPrefixOfWholeRecords)
{
    if (GetParam() != TSilnikBazy::PostgreSQL)
        GTEST_SKIP() << "the embedded engine has no server connection: a killed process stands for it";
    TPartiaZapisow::RekordyWPartii = 10;
    auto obserwator = Db().NowePolaczenie();
    std::atomic<bool> koniec = false;
    std::thread zabojca([&] {
        while (!koniec) {
            const int zapisane =
                obserwator->GetPolaczenie().PierwszyWiersz(u"select count(*) from Towar"_s, {}).value(0).toInt();
            if (zapisane >= 20) {
                obserwator->ExecSQL(u"select pg_terminate_backend(pid) from pg_stat_activity "
                                    "where datname = current_database() and pid <> pg_backend_pid()"_s);
                return;
            }
            QThread::msleep(5);
        }
    });
    Importuj(PelneRekordy(400));
    koniec = true;
    zabojca.join();

    EXPECT_LT(Liczniki().DodaneTowary, 400);
    // The watcher's is the one connection the server left: the test's own went with the others.
    SprawdzCzystyPoczatek(*obserwator, 10);
}

// The killed-run test's helper process: the run of the named file into the named SQLite database, batches of
// ten records; only the test below starts it, and it is killed mid-run.
TEST(PartieImportuTowarowPomocnik, DISABLED_ImportDoPrzerwania)
{
    const QStringList sciezki = qEnvironmentVariable(ZmiennaPrzerwanego).split(u'\n');
    ASSERT_EQ(sciezki.size(), 2);
    TQORBazaDanych baza(26, u"1.0.0.0"_s, 0);
    ASSERT_EQ(baza.Zaloguj(sciezki[0], TestDatabase::Uzytkownik(), TestDatabase::Haslo()), QString());
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &baza);
    TPartiaZapisow::RekordyWPartii = 10;
    TObslugaTestowa obsluga;
    TOpcjeUruchomienia opcje;
    opcje.BiezacyPlType = 7;
    opcje.UstawOpcje(u"ParTowarZTaSamaNazwa"_s, u"2"_s);
    opcje.UstawOpcje(u"ParImportStanow"_s, u"1#2"_s);
    TQorAktual praca(&baza, wykazy.get(), obsluga, opcje);
    ASSERT_TRUE(praca.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, TQorAktual::RekordTowaru, sciezki[1]));
    praca.UruchomImport(TQorAktual::RekordTowaru, TQorAktual::PlikWlasny, {}, {}, false, {});
}

// The embedded engine's run killed in the middle of a batch: the database opens again with the batches
// committed before, each record whole, and nothing of the batch it was in.
TEST_P(PartieImportuTowarow, AKilledProcessLeavesACleanPrefixOfWholeRecords)
{
    if (GetParam() != TSilnikBazy::SQLite)
        GTEST_SKIP() << "the server's side is the killed connection";
    const QString plik = katalog.filePath(u"import.txt"_s);
    ZapiszBajty(plik, (PelneRekordy(2000).join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
    QProcess pomocnik;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QString::fromLatin1(ZmiennaPrzerwanego), Db().Nazwa() + u'\n' + plik);
    UruchomPomocnika(pomocnik, u"PartieImportuTowarowPomocnik.DISABLED_ImportDoPrzerwania"_s, srodowisko);
    ASSERT_TRUE(pomocnik.waitForStarted());
    const QDeadlineTimer termin(60000);
    int zapisane = 0;
    while (zapisane < 25 && !termin.hasExpired() && pomocnik.state() == QProcess::Running) {
        QThread::msleep(2);
        zapisane = Liczba(u"select count(*) from Towar"_s);
    }
    pomocnik.kill();
    pomocnik.waitForFinished();
    ASSERT_GE(zapisane, 25) << (pomocnik.readAllStandardOutput() + pomocnik.readAllStandardError()).toStdString();
    ASSERT_EQ(pomocnik.exitStatus(), QProcess::CrashExit);

    SprawdzCzystyPoczatek(*Db().NowePolaczenie(), 10);
    EXPECT_LT(Liczba(u"select count(*) from Towar"_s), 2000);
}

// Whatever waits for the operator inside a run (the run's own question, a record's edit window, a box a
// record module asks from the run's thread), the batch before it is committed and no transaction stays open:
// another program sees every record stored so far and may write meanwhile.
TEST_P(PartieImportuTowarow, NoQuestionOfARunKeepsItsBatchOpen)
{
    const int czas = TQORKolejkaPiszacych::UstawCzasOczekiwaniaMs(2000);
    opcje.UstawOpcje(u"ParTowarBezNazwy"_s, u"3"_s);
    QStringList linie;
    for (int i = 1; i <= 9; ++i)
        linie << Towar(QString::number(1000000 + i), u"Żurek %1"_s.arg(i));
    // A line of too few fields, a goods item without a name.
    linie[3] = u"1000004\tKrótka linia\t\t\t"_s;
    linie[6] = Towar(u"1000007"_s, {});
    const auto inny = Db().NowePolaczenie();
    QStringList widziane;
    const auto sprawdz = [&](const QString& gdzie) {
        const int swoje = LiczbaW(Baza(), u"select count(*) from Towar"_s);
        const int cudze = LiczbaW(*inny, u"select count(*) from Towar"_s);
        QString zapis = u"zapis"_s;
        try {
            inny->ExecSQL(u"insert into JM (Nazwa, Precyzja) values (:N, 0)"_s, {{u"N"_s, gdzie.left(10)}});
        } catch (const std::exception& e) {
            zapis = QString::fromUtf8(e.what()).section(u'\n', 0, 0);
        }
        widziane << u"%1: %2 %3 z %4, %5"_s.arg(gdzie, Baza().GetCzyWTransakcji() ? u"w transakcji"_s : u"bez"_s)
                        .arg(cudze)
                        .arg(swoje)
                        .arg(zapis);
    };
    obsluga.Odpowiedz = [&](const QString& tekst, const QString&, int) {
        sprawdz(tekst.left(9));
        return Zignoruj;
    };
    obsluga.Edycja = [&](TDmQORElement&) {
        sprawdz(u"karta"_s);
        return false;
    };
    const TxTools::TObslugaMsgBox poprzednia = TxTools::UstawObslugeMsgBox([&](const QString&, const QString&, int) {
        sprawdz(u"moduł"_s);
        return TxTools::idYes;
    });
    obserwator = [](TImportTowarow& imp) {
        if (imp.NumerRekordu() == 9)
            TxTools::MsgBox(u"Pytanie modułu"_s, {}, TxTools::mbYesNo);
    };
    Importuj(linie);
    TxTools::UstawObslugeMsgBox(poprzednia);
    TQORKolejkaPiszacych::UstawCzasOczekiwaniaMs(czas);

    EXPECT_EQ(widziane.join(u" | "_s).toStdString(),
              "Liczba pó: bez 3 z 3, zapis | Brak nazw: bez 6 z 6, zapis | karta: bez 6 z 6, zapis | "
              "Zignorowa: bez 6 z 6, zapis | moduł: bez 7 z 7, zapis | Aktualiza: bez 8 z 8, zapis");
}

// Another program keeps the database locked from the end of one batch for longer than the run waits: the run
// stops there, says in Polish which file and record it stopped at and how to go on, counts no record twice,
// and the same file imported again once the database is free stores the rest.
TEST_P(PartieImportuTowarow, ARunThatFindsTheDatabaseLockedBetweenBatchesSaysWhereItStoppedAndHowToRerun)
{
    if (GetParam() != TSilnikBazy::SQLite)
        GTEST_SKIP() << "a server keeps no lock of the whole database";
    ZablokowanaPoDrugiejPartii(10);

    EXPECT_EQ(praca->PodajBladPracy().toStdString(),
              u"Baza danych jest zajęta przez inny program: przez 3 s nie można było w niej zapisać. Import pliku %1 "
              u"zatrzymano na rekordzie 5: ten rekord i dalsze nie zostały zapisane, rekordy przed nim tak. "
              u"Uruchom import tego pliku ponownie, gdy tamten program skończy zapis: rekordy już zapisane zostaną "
              u"rozpoznane i zaktualizowane, a pozostałe dodane."_s.arg(katalog.filePath(u"import.txt"_s)).toStdString());
    EXPECT_EQ(Liczniki().DodaneTowary, 4);
    EXPECT_EQ(Liczniki().PominieteTowary, 0);
    EXPECT_TRUE(Pominiete().isEmpty()) << Pominiete().join(u'\n').toStdString();
    SprawdzCzystyPoczatek(Baza(), 2);

    Importuj(PelneRekordy(10));
    EXPECT_TRUE(praca->PodajBladPracy().isEmpty()) << praca->PodajBladPracy().toStdString();
    EXPECT_EQ(Liczniki().DodaneTowary, 6);
    EXPECT_EQ(LiczbaW(Baza(), u"select count(*) from Towar"_s), 10);
    SprawdzCaleRekordy(Baza());
}

// The batch that ends with the file's last record ends before another program keeps the database locked: the
// run stops where a next batch would begin, after every record was stored, and says so rather than name a
// record past the file's last.
TEST_P(PartieImportuTowarow, ARunThatFindsTheDatabaseLockedAfterItsLastBatchSaysThatEveryRecordWasStored)
{
    if (GetParam() != TSilnikBazy::SQLite)
        GTEST_SKIP() << "a server keeps no lock of the whole database";
    ZablokowanaPoDrugiejPartii(4);
    EXPECT_TRUE(praca->PodajBladPracy().contains(
        u"zatrzymano po ostatnim rekordzie: wszystkie rekordy zostały zapisane."_s))
        << praca->PodajBladPracy().toStdString();
    EXPECT_EQ(Liczniki().DodaneTowary, 4);
    EXPECT_EQ(LiczbaW(Baza(), u"select count(*) from Towar"_s), 4);
}

// Another program changing a goods item of the batch after the batch read it ahead and before its record is
// saved, whether or not the records name their producer and suppliers by NIP (with them each goods item is
// saved again, which writes its notes rows): the batch locked the goods items it read, so that what the record
// compares and keeps is what it overwrites; the other program's change goes through once the batch is stored.
TEST_P(PartieImportuTowarow, AGoodsItemTheBatchReadStaysLockedUntilTheBatchIsStored)
{
    if (GetParam() != TSilnikBazy::PostgreSQL)
        GTEST_SKIP() << "the embedded engine's batch holds the write lock: no other program writes inside it";
    const auto bezNipow = [](QStringList linie) {
        for (QString& linia : linie) {
            QStringList pola = linia.split(u'\t');
            pola[33].clear();
            pola[34].clear();
            linia = pola.join(u'\t');
        }
        return linie;
    };
    for (const bool zNipami : {true, false}) {
        SCOPED_TRACE(zNipami ? "with NIPs" : "without NIPs");
        Baza().ExecSQL(u"delete from Towar"_s);
        Importuj(zNipami ? PelneRekordy(12) : bezNipow(PelneRekordy(12)));
        QStringList zmiany = zNipami ? PelneRekordy(12) : bezNipow(PelneRekordy(12));
        for (QString& linia : zmiany)
            linia.replace(u"\t12,50\t"_s, u"\t14,00\t"_s);
        const auto inny = Db().NowePolaczenie();
        inny->ExecSQL(u"set lock_timeout = '300ms'"_s);
        const auto zmienDziesiaty = [&] {
            inny->ExecSQL(u"update Towar set KodCN = '1234', CKU = 'CKU1', MinCenaSp = 3, Nazwa = 'Obcy 10' "
                          "where Kod = '1000010'"_s);
        };
        int odmowy = 0;
        obserwator = [&](TImportTowarow& imp) {
            if (imp.NumerRekordu() != 3)
                return;
            try {
                zmienDziesiaty();
            } catch (const std::exception&) {
                ++odmowy;
            }
        };
        Importuj(zmiany);
        obserwator = nullptr;

        EXPECT_EQ(odmowy, 1);
        EXPECT_EQ(Liczniki().PoprawioneTowary, 12);
        EXPECT_EQ(Tekst(u"select Nazwa from Towar where Kod = '1000010'"_s), u"Żurek 10"_s);
        EXPECT_EQ(Liczba(u"select count(*) from Towar where CenaDet = 14"_s), 12);
        zmienDziesiaty();
        EXPECT_EQ(Tekst(u"select KodCN || '/' || CKU || '/' || cast(MinCenaSp as integer) || '/' || Nazwa "
                        "from Towar where Kod = '1000010'"_s),
                  u"1234/CKU1/3/Obcy 10"_s);
    }
}

// A goods item of the batch another program holds past the server's wait: the batch's lock is no record's
// failure, so the records read theirs when they come and only that goods item's record is skipped.
TEST_P(PartieImportuTowarow, AGoodsItemAnotherProgramHoldsSkipsOnlyItsRecord)
{
    if (GetParam() != TSilnikBazy::PostgreSQL)
        GTEST_SKIP() << "the embedded engine's batch holds the write lock: no other program writes inside it";
    Importuj(PelneRekordy(6));
    QStringList zmiany = PelneRekordy(6);
    for (QString& linia : zmiany)
        linia.replace(u"\t12,50\t"_s, u"\t14,00\t"_s);
    const auto inny = Db().NowePolaczenie();
    inny->StartTransakcji();
    inny->ExecSQL(u"update Towar set Nazwa = 'Obcy 4' where Kod = '1000004'"_s);
    Baza().ExecSQL(u"set lock_timeout = '300ms'"_s);
    Importuj(zmiany);
    Baza().ExecSQL(u"set lock_timeout = 0"_s);
    inny->WycofTransakcji();

    EXPECT_EQ(Liczniki().PoprawioneTowary, 5);
    EXPECT_EQ(Liczniki().PominieteTowary, 1);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where CenaDet = 14 and Kod <> '1000004'"_s), 5);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Kod = '1000004' and CenaDet = 12.5"_s), 1);
    EXPECT_EQ(Tekst(u"select Nazwa from Towar where Kod = '1000004'"_s), u"Żurek 4"_s);
    ASSERT_EQ(Pominiete().size(), 1);
    EXPECT_TRUE(Pominiete()[0].startsWith(u"1000004"_s)) << Pominiete()[0].toStdString();
}

TRELVO_NA_OBU_SILNIKACH(PartieImportuTowarow);

} // namespace PartieImportuTowarowTest_detail
