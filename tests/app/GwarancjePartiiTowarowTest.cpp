#include "app/engine/PartiaZapisow.h"
#include "config/DmQORWDWykazy.h"
#include "goods/DmQORArtykul.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/ImportTowarowTestowy.h"
#include "tests/app/PorownanieImportow.h"
#include "tests/app/TowaryKazdegoPola.h"
#include "tests/support/PomocnikTestu.h"
#include "tests/support/WierszeZapytania.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>
#include <utility>

using namespace Qt::StringLiterals;
using namespace ImportTowarowTest_detail;
using namespace TowaryKazdegoPola_detail;

namespace GwarancjePartiiTowarowTest_detail
{

// The helper process finds its database, its file and its batch size here, one a line.
const char* const ZmiennaPomocnika = "TRELVO_TEST_IMPORT_POMOCNIKA";

QString Nip(int numer)
{
    return QString::number(5000000000LL + qint64(numer) * 7);
}

// Goods records as a till's export fills them: names cut to the till's length, every thirteenth the name of
// the record three before it; short names the till made of them, each shared by six records, the first also by
// a stored goods item; an article new to the database for every three records; the producer and a supplier
// by the NIPs of stored contractors. `przesuniecie` moves the codes of even records, so that another file
// gives the same names, short names and articles under other codes.
QStringList RekordyUzytkownika(int liczba, int pierwszy = 0, int przesuniecie = 0)
{
    QStringList linie;
    for (int i = pierwszy; i < pierwszy + liczba; ++i) {
        const int kod = 4000000 + i + (i % 2 == 0 ? przesuniecie : 0);
        linie << Towar(QString::number(kod), u"Sok jabłkowy tłocz. 1L nr %1"_s.arg(i % 13 == 5 ? i - 3 : i),
                       {{2, u"SOK JAB%1"_s.arg(i / 6)},
                        {19, u"4,99"_s},
                        {24, u"2300"_s},
                        {25, u"Soki"_s},
                        {26, u"Sok tłoczony %1"_s.arg(i / 3)},
                        {27, u"szt."_s},
                        {33, Nip(i % 5)},
                        {34, u"(%1)"_s.arg(Nip((i + 1) % 5))}});
    }
    return linie;
}

// Goods records as RekordyUzytkownika gives them, each with a name and an article of its own, named after its
// code, and with `skroty` a short name of its own too.
QStringList RekordyWlasnychNazw(int liczba, int pierwszy, bool skroty = true)
{
    QStringList linie = RekordyUzytkownika(liczba, pierwszy);
    for (QString& linia : linie) {
        QStringList pola = linia.split(u'\t');
        pola[1] = u"Sok "_s + pola[0];
        if (skroty)
            pola[2] = u"S"_s + pola[0];
        pola[26] = u"Artykuł "_s + pola[0];
        linia = pola.join(u'\t');
    }
    return linie;
}

// The goods as stored, by their codes: what two databases given the same files hold alike, whatever ids
// their sequences gave.
QStringList Stan(TQORBazaDanych& baza)
{
    QStringList wynik = WierszeZapytania(
        baza, u"select T.Kod, T.Nazwa, T.Skrot, T.Aktywny, T.CenaDet, A.ArtNazwa, "
              "(select count(*) from KodDod K where K.TowId = T.TowId), "
              "(select count(*) from Dostawca D where D.TowId = T.TowId), "
              "(select count(*) from Zmiana Z where Z.Tabela = 9 and Z.TabId = T.TowId) "
              "from Towar T left join Artykul A on A.ArtId = T.ArtId order by T.Kod"_s);
    for (const QString& artykul : WierszeZapytania(baza, u"select ArtNazwa from Artykul order by ArtNazwa"_s))
        wynik << u"artykuł "_s + artykul;
    return wynik;
}

// Rows a line each, as a failure shows them.
std::string Jako(const QStringList& wiersze)
{
    return wiersze.join(u'\n').toStdString();
}

int LiczbaW(TQORBazaDanych& baza, const QString& sql)
{
    return baza.GetPolaczenie().PierwszyWiersz(sql, {}).value(0).toInt();
}

// The transactions a run's connection rolled back whole, by the statements it waited for: a batch the server
// refused is rolled back before it is written again; the records' own rollbacks go to their savepoints.
qint64 Wycofania(const QHash<QString, qint64>& spis)
{
    qint64 wynik = 0;
    for (auto i = spis.cbegin(); i != spis.cend(); ++i)
        if (i.key().trimmed().compare(u"rollback"_s, Qt::CaseInsensitive) == 0)
            wynik += i.value();
    return wynik;
}

// Values of the column held by more than one row of the table.
QString Powtorzone(TQORBazaDanych& baza, const QString& tabela, const QString& kolumna)
{
    return WierszeZapytania(
               baza, u"select %2 from %1 where %2 is not null group by %2 having count(*) > 1"_s.arg(tabela, kolumna))
        .join(u", "_s);
}

// A run of `ile` new goods each naming a new article beside another program that stored `obcych` articles
// "Obcy …": nothing passed over, every goods item with its own article, every article of the other program
// kept, no name twice.
void KazdyZWlasnymArtykulem(TQORBazaDanych& baza, const QStringList& pominiete, const TQorAktual::TLiczniki& liczniki,
                            int ile, int obcych)
{
    EXPECT_EQ(Jako(pominiete), "");
    EXPECT_EQ(liczniki.DodaneTowary, ile);
    EXPECT_EQ(liczniki.DodaneArtykuly, ile);
    EXPECT_EQ(LiczbaW(baza, u"select count(*) from Towar T join Artykul A on A.ArtId = T.ArtId "
                            "where A.ArtNazwa = 'Artykuł ' || T.Kod"_s),
              ile);
    EXPECT_EQ(LiczbaW(baza, u"select count(*) from Artykul where ArtNazwa like 'Obcy %'"_s), obcych);
    EXPECT_EQ(Powtorzone(baza, u"Artykul"_s, u"lower(trim(ArtNazwa))"_s).toStdString(), "");
}

// What the records name: five contractors by their NIPs, and a stored goods item holding the first shared
// short name.
void Przygotuj(TQORBazaDanych& baza)
{
    for (int i = 0; i < 5; ++i)
        baza.ExecSQL(u"insert into Kontrahent (Nazwa, NIP) values (:Nazwa, :NIP)"_s,
                     {{u"Nazwa"_s, u"Kontrahent %1"_s.arg(i)}, {u"NIP"_s, Nip(i)}});
    baza.ExecSQL(u"insert into Towar (Kod, Nazwa, Skrot) values ('3999999', 'Sok stary', 'SOK JAB0')"_s);
}

std::vector<int> Liczby(const TQorAktual::TLiczniki& l)
{
    return {l.DodaneTowary, l.PoprawioneTowary, l.PominieteTowary, l.DodaneArtykuly};
}

// A run of the file into the database as the main window starts it, with its default options: its counters,
// and its log's skipped records into `pominiete`; `miedzyPartiami` is called between two batches.
TQorAktual::TLiczniki Przebieg(TQORBazaDanych& baza, const QString& plik, QStringList* pominiete = nullptr,
                               const std::function<void()>& miedzyPartiami = {})
{
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &baza);
    TObslugaTestowa obsluga;
    TOpcjeUruchomienia opcje;
    opcje.BiezacyPlType = 7;
    TQorAktual praca(&baza, wykazy.get(), obsluga, opcje);
    if (!praca.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, TQorAktual::RekordTowaru, plik)) {
        ADD_FAILURE() << plik.toStdString();
        return {};
    }
    praca.MiedzyPartiami = miedzyPartiami;
    praca.UruchomImport(TQorAktual::RekordTowaru, TQorAktual::PlikWlasny, {}, {}, false, {});
    EXPECT_TRUE(praca.PodajBladPracy().isEmpty()) << praca.PodajBladPracy().toStdString();
    if (pominiete)
        for (const QString& linia : obsluga.Linie())
            if (linia.count(u" | "_s) == 2)
                *pominiete << linia;
    return praca.PodajLiczniki();
}

class GwarancjePartiiTowarow : public ImportTowarow
{
protected:
    void SetUp() override
    {
        ImportTowarow::SetUp();
        if (IsSkipped())
            return;
        Przygotuj(Baza());
        TPartiaZapisow::RekordyWPartii = 10;
    }
    TPrzywrocPartie przywroc;

    QString Plik(const QString& nazwa, const QStringList& linie)
    {
        const QString sciezka = katalog.filePath(nazwa);
        ZapiszBajty(sciezka, (linie.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
        return sciezka;
    }

    // The helper process importing the file into the named database in batches of ten, started.
    void UruchomProgram(QProcess& proces, const QString& baza, const QString& plik)
    {
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QString::fromLatin1(ZmiennaPomocnika), baza + u'\n' + plik + u"\n10"_s);
        UruchomPomocnika(proces, u"GwarancjePartiiTowarowPomocnik.DISABLED_Import"_s, srodowisko);
        ASSERT_TRUE(proces.waitForStarted());
    }

    // The import of the lines with another program's writes done once: as the record numbered `rekord`
    // reaches its save (inside its batch), or else between the run's first two batches. False when they were
    // never done.
    bool ImportujZZapisemInnego(const QStringList& linie, bool wPartii, int rekord,
                                const std::function<void()>& zapisz)
    {
        bool zapisal = false;
        const auto raz = [&] {
            if (!std::exchange(zapisal, true))
                zapisz();
        };
        if (wPartii)
            obserwator = [&](TImportTowarow& imp) {
                if (imp.NumerRekordu() == rekord)
                    raz();
            };
        else
            miedzyPartiami = [&] {
                if (!rekordy.empty())
                    raz();
            };
        Importuj(linie);
        obserwator = nullptr;
        miedzyPartiami = {};
        return zapisal;
    }

    // The counters the helper process printed as it ended.
    static std::vector<int> LicznikiProgramu(QProcess& proces)
    {
        EXPECT_TRUE(proces.waitForFinished(120000));
        const QString wyjscie = QString::fromUtf8(proces.readAllStandardOutput());
        const qsizetype od = wyjscie.indexOf(u"LICZNIKI "_s);
        EXPECT_GE(od, 0) << wyjscie.toStdString() << proces.readAllStandardError().toStdString();
        std::vector<int> wynik;
        for (const QString& liczba : wyjscie.mid(od + 9).section(u'\n', 0, 0).split(u' ', Qt::SkipEmptyParts))
            wynik.push_back(liczba.toInt());
        return wynik;
    }
};

// The helper process: the run of the named file into the named database, in batches of the size named, as
// the main window starts it; it prints its counters as it ends. Only the tests below start it.
TEST(GwarancjePartiiTowarowPomocnik, DISABLED_Import)
{
    const QStringList wiersze = qEnvironmentVariable(ZmiennaPomocnika).split(u'\n');
    ASSERT_EQ(wiersze.size(), 3);
    TQORBazaDanych baza(26, u"1.0.0.0"_s, 0);
    ASSERT_EQ(baza.Zaloguj(wiersze[0], TestDatabase::Uzytkownik(), TestDatabase::Haslo()), QString());
    TPartiaZapisow::RekordyWPartii = wiersze[2].toInt();
    QStringList liczby;
    QStringList pominiete;
    for (const int n : Liczby(Przebieg(baza, wiersze[1], &pominiete)))
        liczby << QString::number(n);
    printf("LICZNIKI %s\n", qPrintable(liczby.join(u' ')));
    for (const QString& linia : pominiete)
        printf("%s\n", qPrintable(linia));
    fflush(stdout);
}

// Another program adds, between the batch's reads ahead and the records that ask them, a goods item of the
// name a later record of the batch gives and one of the short name another gives: each record decides as it
// would have, record by record, with what the other program committed: the name is known (the default
// options skip the record), the short name is taken (the save numbers it). In a full batch, and in the
// file's last batch, which ends with the run.
TEST_P(GwarancjePartiiTowarow, ANameAndAShortNameAnotherProgramTakesInsideTheBatchAreTakenForItsLaterRecords)
{
    if (GetParam() != TSilnikBazy::PostgreSQL)
        GTEST_SKIP() << "the embedded engine's batch holds the write lock: no other program writes inside it";
    const struct {
        int Pierwszy, Ile, Nazwa;
        const char16_t* Skrot;
        const char16_t* Pominiete;
        int Dodane;
    } przypadki[] = {
        // Record 109 gives the name of 106.
        {100, 10, 106, u"SOK JAB18",
         u"4000106 | Sok jabłkowy tłocz. 1L nr 106 | Towar o takiej nazwie jest już w bazie\n"
         "4000109 | Sok jabłkowy tłocz. 1L nr 106 | Towar o takiej nazwie jest już w bazie",
         8},
        {200, 7, 205, u"SOK JAB34", u"4000205 | Sok jabłkowy tłocz. 1L nr 205 | Towar o takiej nazwie jest już w bazie",
         6},
    };
    const auto inny = Db().NowePolaczenie();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Ile);
        const QString kod = QString::number(3990000 + p.Pierwszy);
        bool zapisal = false;
        obserwator = [&](TImportTowarow& imp) {
            if (imp.NumerRekordu() != 2 || std::exchange(zapisal, true))
                return;
            inny->ExecSQL(u"insert into Towar (Kod, Nazwa, Skrot) values (:K, :N, 'INNY')"_s,
                          {{u"K"_s, kod}, {u"N"_s, u"Sok jabłkowy tłocz. 1L nr %1"_s.arg(p.Nazwa)}});
            inny->ExecSQL(u"insert into Towar (Kod, Nazwa, Skrot) values (:K, :K, :S)"_s,
                          {{u"K"_s, kod + u'1'}, {u"S"_s, QString::fromUtf16(p.Skrot)}});
        };
        Importuj(RekordyUzytkownika(p.Ile, p.Pierwszy));
        obserwator = nullptr;

        EXPECT_EQ(Powtorzone(Baza(), u"Towar"_s, u"Nazwa"_s), QString());
        EXPECT_EQ(Powtorzone(Baza(), u"Towar"_s, u"Skrot"_s), QString());
        EXPECT_EQ(Pominiete().join(u'\n'), QString::fromUtf16(p.Pominiete));
        EXPECT_EQ(Liczniki().DodaneTowary, p.Dodane);
        EXPECT_EQ(Tekst(u"select Skrot from Towar where Kod = :K"_s, {{u"K"_s, kod + u'1'}}),
                  QString::fromUtf16(p.Skrot));
        Baza().ExecSQL(u"update Towar set Skrot = null where Skrot = 'INNY'"_s);
    }
}

// Another program takes the short name a record gives its stored goods item, inside the record's batch of
// updates or just before it: the record's save numbers it as a run record by record numbers it, and the other
// program's goods item keeps its own.
TEST_P(GwarancjePartiiTowarow, AShortNameAnotherProgramTakesBeforeABatchOfUpdatesSavesItIsNumberedForTheRecordGivingIt)
{
    TPartiaZapisow::RekordyWPartii = 5;
    QStringList linie = RekordyUzytkownika(10, 100);
    Importuj(linie);
    ASSERT_EQ(Liczniki().DodaneTowary, 9) << Pominiete().join(u'\n').toStdString();
    // The eighth record, in the second batch.
    QStringList pola = linie[7].split(u'\t');
    pola[2] = u"SOK NOWY"_s;
    linie[7] = pola.join(u'\t');
    const QString zapisany = Tekst(u"select Skrot from Towar where Kod = '4000107'"_s);
    const auto inny = Db().NowePolaczenie();
    for (const bool wPartii : {false, true}) {
        if (wPartii && GetParam() != TSilnikBazy::PostgreSQL)
            continue; // the embedded engine's batch holds the write lock: no other program writes inside it
        SCOPED_TRACE(wPartii);
        Baza().ExecSQL(u"delete from Towar where Kod = '3990001'"_s);
        Baza().ExecSQL(u"update Towar set Skrot = :S where Kod = '4000107'"_s, {{u"S"_s, zapisany}});
        ASSERT_TRUE(ImportujZZapisemInnego(linie, wPartii, 7, [&] {
            inny->ExecSQL(u"insert into Towar (Kod, Nazwa, Skrot) values ('3990001', 'Obcy', 'SOK NOWY')"_s);
        }));
        EXPECT_EQ(Powtorzone(Baza(), u"Towar"_s, u"Skrot"_s), QString());
        EXPECT_EQ(Tekst(u"select Skrot from Towar where Kod = '3990001'"_s), u"SOK NOWY"_s);
        EXPECT_EQ(Tekst(u"select Skrot from Towar where Kod = '4000107'"_s), u"SOK NOWY 1"_s);
    }
}

// Another program takes the short names a price list gives extra codes, inside the records' batch or just
// before it: a new one of a stored goods item's extra code, and that of a new goods item's. Each save numbers
// its name as a run record by record numbers it, and the other program's goods item keeps its own: no short
// name is held by two goods items, as the main or an extra code's.
TEST_P(GwarancjePartiiTowarow, ShortNamesAnotherProgramTakesBeforeABatchSavesItsExtraCodesAreNumberedForThem)
{
    TPartiaZapisow::RekordyWPartii = 5;
    Importuj(TowaryKazdegoPola(10));
    ASSERT_EQ(Liczniki().DodaneTowary, 10) << Jako(Pominiete());
    // In the second batch: the eighth record renames its stored goods item's second extra code, and the
    // ninth, a goods item new to the database, gives its first extra code a name of its own.
    QStringList cennik = TowaryKazdegoPola(10);
    cennik[7].replace(u"||KB7|"_s, u"||KB NOWY|"_s);
    cennik[8] = TowaryKazdegoPola(1, 50)[0].replace(u"||KA50|"_s, u"||KA NOWY|"_s);
    const QString przed = Tekst(u"select K.Skrot from KodDod K join Towar T on T.TowId = K.TowId "
                                "where T.Kod = '1000007' and K.Skrot = 'KB7'"_s);
    ASSERT_EQ(przed, u"KB7"_s);
    const auto inny = Db().NowePolaczenie();
    // Every short name held by more than one goods item, by its main short name or an extra code's.
    const auto wspolne = [&] {
        return Jako(WierszeZapytania(
            Baza(), u"select S from (select Skrot as S, TowId from Towar where Skrot <> '' union "
                    "select Skrot, TowId from KodDod where Skrot <> '') as W group by S having count(*) > 1"_s));
    };
    for (const bool wPartii : {false, true}) {
        if (wPartii && GetParam() != TSilnikBazy::PostgreSQL)
            continue; // the embedded engine's batch holds the write lock: no other program writes inside it
        SCOPED_TRACE(wPartii ? "inside the batch" : "between batches");
        Baza().ExecSQL(u"delete from KodDod where TowId in (select TowId from Towar where Kod like '399%')"_s);
        Baza().ExecSQL(u"delete from Towar where Kod like '399%'"_s);
        Baza().ExecSQL(u"delete from KodDod where TowId in (select TowId from Towar where Kod = '1000050')"_s);
        Baza().ExecSQL(u"delete from Towar where Kod = '1000050'"_s);
        Baza().ExecSQL(u"update KodDod set Skrot = 'KB7' where Skrot like 'KB NOWY%'"_s);
        ASSERT_TRUE(ImportujZZapisemInnego(cennik, wPartii, 7, [&] {
            inny->ExecSQL(u"insert into Towar (Kod, Nazwa, Skrot) values ('3990001', 'Obcy', 'KB NOWY')"_s);
            inny->ExecSQL(u"insert into Towar (Kod, Nazwa, Skrot) values ('3990002', 'Obcy drugi', 'OBCY 2')"_s);
            inny->ExecSQL(u"insert into KodDod (TowId, Kolejnosc, Kod, Skrot) select TowId, 1, '3990003', "
                          "'KA NOWY' from Towar where Kod = '3990002'"_s);
        }));
        EXPECT_EQ(Liczniki().PominieteTowary, 0) << Jako(Pominiete());
        EXPECT_EQ(Liczniki().DodaneTowary, 1);
        EXPECT_EQ(wspolne(), "");
        EXPECT_EQ(Tekst(u"select Skrot from Towar where Kod = '3990001'"_s), u"KB NOWY"_s);
        EXPECT_EQ(Tekst(u"select Skrot from KodDod where Kod = '3990003'"_s), u"KA NOWY"_s);
        for (const char16_t* kod : {u"1000007", u"1000050"})
            EXPECT_EQ(Liczba(u"select count(*) from KodDod K join Towar T on T.TowId = K.TowId "
                             "where T.Kod = :K and K.Skrot like 'K_ NOWY _%'"_s,
                             {{u"K"_s, QString::fromUtf16(kod)}}),
                      1)
                << QString::fromUtf16(kod).toStdString();
    }
}

// Another program adds an article while the batch adds its own, taking the id the batch's next article
// would have taken after its first: every record is stored with an article of its own name, the other
// program's article kept.
TEST_P(GwarancjePartiiTowarow, AnArticleAnotherProgramAddsInsideTheBatchLeavesEveryRecordItsOwn)
{
    if (GetParam() != TSilnikBazy::PostgreSQL)
        GTEST_SKIP() << "the embedded engine's batch holds the write lock: no other program writes inside it";
    const auto inny = Db().NowePolaczenie();
    bool zapisal = false;
    obserwator = [&](TImportTowarow& imp) {
        if (imp.NumerRekordu() != 4 || std::exchange(zapisal, true))
            return;
        // The highest id the batch gave so far, which only its own transaction sees: an id it holds would
        // keep the other program waiting for its commit.
        const int najwyzszy = Liczba(u"select max(ArtId) from Artykul"_s);
        for (const int i : {1, 2})
            inny->ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (:Id, :N)"_s,
                          {{u"Id"_s, najwyzszy + i}, {u"N"_s, u"Obcy %1"_s.arg(i)}});
    };
    // An article of its own for each record.
    QStringList linie = RekordyUzytkownika(30, 300);
    for (int i = 0; i < linie.size(); ++i) {
        QStringList pola = linie[i].split(u'\t');
        pola[26] = u"Sok nr %1"_s.arg(i);
        linie[i] = pola.join(u'\t');
    }
    Importuj(linie);
    obserwator = nullptr;

    // Only the records that give an earlier record's name are skipped.
    EXPECT_EQ(Pominiete().join(u'\n'),
              u"4000304 | Sok jabłkowy tłocz. 1L nr 301 | Towar o takiej nazwie jest już w bazie\n"
              "4000317 | Sok jabłkowy tłocz. 1L nr 314 | Towar o takiej nazwie jest już w bazie"_s);
    EXPECT_EQ(Liczniki().DodaneTowary, 28);
    EXPECT_EQ(Liczniki().DodaneArtykuly, Liczniki().DodaneTowary);
    EXPECT_EQ(Liczba(u"select count(*) from Towar T join Artykul A on A.ArtId = T.ArtId "
                     "where A.ArtNazwa like 'Sok nr %'"_s),
              Liczniki().DodaneTowary);
    EXPECT_EQ(Liczba(u"select count(*) from Artykul where ArtNazwa like 'Obcy%'"_s), 2);
}

// A goods import of new goods each naming a new article, in batches of the size the program uses, while
// another program stores two hundred articles of its own the whole time, each numbered as an older program
// numbers it, the highest id it sees plus one (one refused tries again): no batch is rolled back to be
// written again, every record is stored with its own article, and every article of the other program once.
// The runs and the records of each are TRELVO_TEST_PRZEBIEGI_ARTYKULOW and TRELVO_TEST_REKORDY_ARTYKULOW
// (a soak: 40 runs of 20,000).
TEST_P(GwarancjePartiiTowarow, ArticlesAnotherProgramNumbersItselfAllTheWhileRefuseNoBatch)
{
    if (GetParam() != TSilnikBazy::PostgreSQL)
        GTEST_SKIP() << "the embedded engine's batch holds the write lock: no other program writes inside it";
    TPartiaZapisow::RekordyWPartii = TPartiaZapisow::DomyslnieRekordyWPartii;
    const auto liczba = [](const char* zmienna, int domyslna) {
        bool ok = false;
        const int n = qEnvironmentVariableIntValue(zmienna, &ok);
        return ok && n > 0 ? n : domyslna;
    };
    const int przebiegi = liczba("TRELVO_TEST_PRZEBIEGI_ARTYKULOW", 2);
    const int ile = liczba("TRELVO_TEST_REKORDY_ARTYKULOW", 3000);
    constexpr int Obcych = 200;
    const QString plik = Plik(u"towary.txt"_s, RekordyWlasnychNazw(ile, 20000));
    for (int przebieg = 0; przebieg < przebiegi; ++przebieg) {
        SCOPED_TRACE(przebieg);
        TestDatabase baza(GetParam());
        Przygotuj(baza.Baza());
        std::atomic<bool> koniec{false};
        std::atomic<int> zapisane{0};
        // Opened before the run: a test connection's log-in writes through the run's.
        const auto polaczenie = baza.NowePolaczenie();
        std::thread inny([&] {
            // Spread over the run, which stores a few thousand records a second.
            const unsigned odstep = unsigned(std::clamp(ile * 5 / 4, 200, 50000));
            for (int n = 0; zapisane < Obcych && !koniec; ++n) {
                try {
                    polaczenie->ExecSQL(
                        u"insert into Artykul (ArtId, ArtNazwa) select max(ArtId) + 1, :N from Artykul"_s,
                        {{u"N"_s, u"Obcy %1"_s.arg(zapisane.load())}});
                    ++zapisane;
                } catch (const std::exception&) {
                    // An id the import holds: the other program's own refusal, which it tries again.
                }
                QThread::usleep(odstep);
            }
        });
        baza.Baza().GetPolaczenie().SetSpisOczekiwan(true);
        QStringList pominiete;
        const TQorAktual::TLiczniki liczniki = Przebieg(baza.Baza(), plik, &pominiete);
        const QHash<QString, qint64> spis = baza.Baza().GetPolaczenie().GetSpisOczekiwan();
        baza.Baza().GetPolaczenie().SetSpisOczekiwan(false);
        koniec = true;
        inny.join();

        EXPECT_EQ(Wycofania(spis), 0) << "a batch was rolled back to be written again";
        EXPECT_GT(zapisane, 0);
        KazdyZWlasnymArtykulem(baza.Baza(), pominiete, liczniki, ile, zapisane);
    }
}

// Another program adds articles through its article card the whole time a goods import adds articles of
// its own: every record is stored with the article of its own name, and every article the other program
// saved is kept; neither takes an id the other took.
TEST_P(GwarancjePartiiTowarow, ArticlesAnotherProgramAddsAllTheWhileCostTheImportNoRecord)
{
    constexpr int Ile = 150;
    const QStringList linie = RekordyWlasnychNazw(Ile, 700, false);
    std::atomic<bool> koniec{false};
    std::atomic<int> zapisane{0};
    QStringList bledy;
    std::thread inny([&] {
        const auto baza = Db().NowePolaczenie();
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza.get());
        auto artykul = TDmQORWDBase::Utworz<TDmQORArtykul>(nullptr, wykazy.get());
        for (int n = 0; !koniec; ++n) {
            try {
                artykul->Nowy();
                artykul->UstawNazwe(u"Obcy %1"_s.arg(n));
                artykul->Zapisz();
                ++zapisane;
            } catch (const std::exception& e) {
                bledy << QString::fromUtf8(e.what());
            }
            QThread::usleep(200);
        }
    });
    Importuj(linie);
    // On the embedded engine the batch holds the write lock to its end, so the other program may not have
    // stored one article yet when the import is done: let it store one before it stops.
    for (int i = 0; zapisane == 0 && bledy.isEmpty() && i < 10000; ++i)
        QThread::usleep(1000);
    koniec = true;
    inny.join();

    EXPECT_EQ(Jako(Pominiete()), "");
    EXPECT_EQ(Liczniki().DodaneTowary, Ile);
    EXPECT_EQ(Liczniki().DodaneArtykuly, Ile);
    EXPECT_EQ(Liczba(u"select count(*) from Towar T join Artykul A on A.ArtId = T.ArtId "
                     "where A.ArtNazwa = 'Artykuł ' || T.Kod"_s),
              Ile);
    EXPECT_EQ(Jako(bledy), "");
    EXPECT_GT(zapisane, 0);
    EXPECT_EQ(Liczba(u"select count(*) from Artykul where ArtNazwa like 'Obcy %'"_s), zapisane.load());
    EXPECT_EQ(Powtorzone(Baza(), u"Artykul"_s, u"ArtNazwa"_s), QString());
}

// Another program stores articles all the while a goods import adds its own in full batches: names that
// records a little ahead in the file bring, and now and then, as an older program does, an article numbered
// the highest id it sees plus one; 50 articles were stored before the run with ids of their own, above those
// the database gave.
// Every record is stored with the article of its name, the other program's where it stored the name first;
// no name is stored twice; and the run takes not many times as long as the same run without the other
// program.
TEST_P(GwarancjePartiiTowarow, ArticlesAnotherProgramStoresDuringABatchedImportAreUsedAndCostItLittle)
{
    TPartiaZapisow::RekordyWPartii = 100;
    constexpr int Ile = 1000;
    const auto plik = [](int pierwszy) { return RekordyWlasnychNazw(Ile, pierwszy); };
    QElapsedTimer zegar;
    zegar.start();
    Importuj(plik(10000));
    const qint64 sam = zegar.elapsed();
    ASSERT_EQ(Liczniki().DodaneTowary, Ile) << Jako(Pominiete());
    const int najwyzszy = Liczba(u"select max(ArtId) from Artykul"_s);
    for (int i = 1; i <= 50; ++i)
        Baza().ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (:I, :N)"_s,
                       {{u"I"_s, najwyzszy + i}, {u"N"_s, u"Stary %1"_s.arg(i)}});

    std::atomic<int> biezacy{-1};
    std::atomic<bool> koniec{false};
    std::thread inny([&] {
        const auto baza = Db().NowePolaczenie();
        for (int n = 0; !koniec; ++n) {
            const int rekord = biezacy;
            if (rekord < 0 || rekord + 40 >= Ile) {
                QThread::usleep(500);
                continue;
            }
            try {
                if (n % 10 == 9)
                    // An older program's article: the id its read gives, which a write of the import inside
                    // its batch may have taken first (the other program's insert then fails, not the import's).
                    baza->ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) select max(ArtId) + 1, :N from Artykul"_s,
                                  {{u"N"_s, u"Obcy %1"_s.arg(n)}});
                else
                    // The name of a record the import meets soon, unless stored by then.
                    baza->ExecSQL(u"insert into Artykul (ArtNazwa) select cast(:N as varchar(120)) where not exists "
                                  "(select 1 from Artykul where ArtNazwa = :N)"_s,
                                  {{u"N"_s, u"Artykuł %1"_s.arg(4020000 + rekord + 30)}});
            } catch (const std::exception&) {
                // Its own failure (a key the older program's article took first) is its own business.
            }
            QThread::usleep(2000);
        }
    });
    obserwator = [&](TImportTowarow& imp) { biezacy = imp.NumerRekordu(); };
    zegar.restart();
    Importuj(plik(20000));
    const qint64 zInnym = zegar.elapsed();
    obserwator = nullptr;
    koniec = true;
    inny.join();

    EXPECT_EQ(Jako(Pominiete()), "");
    EXPECT_EQ(Liczniki().DodaneTowary, Ile);
    EXPECT_EQ(Liczba(u"select count(*) from Towar T join Artykul A on A.ArtId = T.ArtId "
                     "where A.ArtNazwa = 'Artykuł ' || T.Kod"_s),
              2 * Ile);
    EXPECT_EQ(Liczba(u"select count(*) from Artykul where ArtNazwa like 'Artykuł 402%'"_s), Ile);
    EXPECT_EQ(Powtorzone(Baza(), u"Artykul"_s, u"lower(trim(ArtNazwa))"_s).toStdString(), "");
    EXPECT_LT(zInnym, 3 * sam + 3000) << "alone " << sam << " ms, beside another program " << zInnym << " ms";
}

// Between two batches of a goods import another program stores articles the file does not bring, each
// numbered as an older program numbers it, the highest id it sees plus one: one, and two hundred. The ids the
// import took ahead from the sequence then stand taken; the import gives none of them, and writes no batch
// again for them. Every record is stored with its own article, no name twice, and the run takes about as
// long as the same run into a database alike without the other program.
TEST_P(GwarancjePartiiTowarow, ArticlesAnotherProgramNumbersItselfDuringABatchedImportCostItNoTime)
{
    TPartiaZapisow::RekordyWPartii = 100;
    constexpr int Ile = 3000;
    const QString plik = Plik(u"towary.txt"_s, RekordyWlasnychNazw(Ile, 20000));
    for (const int obcych : {1, 200}) {
        SCOPED_TRACE(obcych);
        // Each run into a fresh database: a run into one holding an earlier run's rows costs more.
        TestDatabase sama(GetParam());
        Przygotuj(sama.Baza());
        QElapsedTimer zegar;
        zegar.start();
        ASSERT_EQ(Przebieg(sama.Baza(), plik).DodaneTowary, Ile);
        const qint64 sam = zegar.elapsed();

        TestDatabase obok(GetParam());
        Przygotuj(obok.Baza());
        const auto inny = obok.NowePolaczenie();
        int partie = 0;
        QStringList pominiete;
        zegar.restart();
        const TQorAktual::TLiczniki liczniki = Przebieg(obok.Baza(), plik, &pominiete, [&] {
            if (++partie == 3)
                for (int i = 0; i < obcych; ++i)
                    inny->ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) select max(ArtId) + 1, :N from Artykul"_s,
                                  {{u"N"_s, u"Obcy %1"_s.arg(i)}});
        });
        const qint64 zInnym = zegar.elapsed();

        ASSERT_GE(partie, 3);
        KazdyZWlasnymArtykulem(obok.Baza(), pominiete, liczniki, Ile, obcych);
        EXPECT_LE(zInnym, sam * 3 / 2 + 500) << "alone " << sam << " ms, beside another program " << zInnym << " ms";
    }
}

// Inside a batch another program adds an article of a name the batch's read found new and renames one it
// found: the later record naming the new one links to it, and the renamed one's name gets an article anew, as
// a run record by record decides them; no name is borne by two articles.
TEST_P(GwarancjePartiiTowarow, ArticlesAnotherProgramAddsOrRenamesInsideTheBatchAreDecidedAsStoredThen)
{
    if (GetParam() != TSilnikBazy::PostgreSQL)
        GTEST_SKIP() << "the embedded engine's batch holds the write lock: no other program writes inside it";
    Baza().ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (7, 'Kurtka')"_s);
    QStringList linie = RekordyUzytkownika(6, 500);
    const QString nazwy[] = {u"Alfa"_s, u"Kurtka"_s, u"Gamma"_s, u"BETA"_s, u"kurtka"_s, u"Alfa"_s};
    for (int i = 0; i < linie.size(); ++i) {
        QStringList pola = linie[i].split(u'\t');
        pola[26] = nazwy[i];
        linie[i] = pola.join(u'\t');
    }
    const auto inny = Db().NowePolaczenie();
    bool zapisal = false;
    obserwator = [&](TImportTowarow& imp) {
        if (imp.NumerRekordu() != 3 || std::exchange(zapisal, true))
            return;
        inny->ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (500, 'Beta')"_s);
        inny->ExecSQL(u"update Artykul set ArtNazwa = 'Płaszcz' where ArtId = 7"_s);
    };
    Importuj(linie);
    obserwator = nullptr;

    ASSERT_TRUE(zapisal);
    ASSERT_EQ(Liczniki().DodaneTowary, 6) << Pominiete().join(u'\n').toStdString();
    EXPECT_EQ(Liczba(u"select ArtId from Towar where Kod = '4000503'"_s), 500);
    // The batch taken again record by record meets the renamed article at its first record naming it.
    EXPECT_EQ(Tekst(u"select lower(A.ArtNazwa) from Towar T join Artykul A on A.ArtId = T.ArtId "
                    "where T.Kod = '4000504' and A.ArtId <> 7"_s),
              u"kurtka"_s);
    EXPECT_EQ(Powtorzone(Baza(), u"Artykul"_s, u"lower(ArtNazwa)"_s), QString());
    EXPECT_EQ(Liczba(u"select count(*) from Towar where ArtId not in (select ArtId from Artykul)"_s), 0);
}

// Records the database refuses as the last of one batch and the first of the next: each is skipped alone,
// and the records after them that give the same names and short names find those free, as the refused ones
// stored nothing; the records of the same names stored before the refusal stay known.
TEST_P(GwarancjePartiiTowarow, ARecordRefusedAtABatchsEndOrStartLeavesItsNameAndShortNameToTheRecordsAfterIt)
{
    QStringList linie;
    for (int i = 1; i <= 14; ++i)
        linie << Towar(QString::number(5000000 + i), u"Barszcz %1"_s.arg(i),
                       {{2, u"BAR %1"_s.arg(i)}, {19, u"3,50"_s}, {24, u"2300"_s}, {25, u"Zupy"_s},
                        {26, u"Barszcz w kartonie %1"_s.arg(i)}, {27, u"szt."_s}});
    // Records 12 and 13 give the names, short names and articles of the refused 10 and 11, record 14 that of
    // the stored 9.
    for (const auto& [nr, jak] : {std::pair{12, 10}, {13, 11}, {14, 9}})
        linie[nr - 1] = Towar(QString::number(5000000 + nr), u"Barszcz %1"_s.arg(jak),
                              {{2, u"BAR %1"_s.arg(jak)}, {19, u"3,50"_s}, {24, u"2300"_s}, {25, u"Zupy"_s},
                               {26, u"Barszcz w kartonie %1"_s.arg(jak)}, {27, u"szt."_s}});
    OdmowZapisu(u"Towar"_s, u"new.Kod in ('5000010', '5000011')"_s);
    Importuj(linie);
    ZezwolNaZapis(u"Towar"_s);

    EXPECT_EQ(Liczniki().DodaneTowary, 11);
    EXPECT_EQ(Liczniki().PominieteTowary, 3);
    EXPECT_EQ(Tekst(u"select Nazwa || '/' || Skrot from Towar where Kod = '5000012'"_s), u"Barszcz 10/BAR 10"_s);
    EXPECT_EQ(Tekst(u"select Nazwa || '/' || Skrot from Towar where Kod = '5000013'"_s), u"Barszcz 11/BAR 11"_s);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Kod = '5000014'"_s), 0);
    EXPECT_EQ(Liczba(u"select count(*) from Artykul where ArtNazwa like 'Barszcz w kartonie %'"_s), 11);
    EXPECT_EQ(Powtorzone(Baza(), u"Artykul"_s, u"ArtNazwa"_s), QString());
    const QStringList pominiete = Pominiete();
    ASSERT_EQ(pominiete.size(), 3) << pominiete.join(u'\n').toStdString();
    EXPECT_TRUE(pominiete[0].startsWith(u"5000010 | "_s)) << pominiete[0].toStdString();
    EXPECT_TRUE(pominiete[1].startsWith(u"5000011 | "_s)) << pominiete[1].toStdString();
    EXPECT_TRUE(pominiete[2].startsWith(u"5000014 | "_s)) << pominiete[2].toStdString();

    // A price list over stored goods of every field, raising every price, whose records the database refuses
    // as the last of one batch and the first of the next: each is skipped alone, its goods item as it was,
    // and every other goods item raised.
    Importuj(TowaryKazdegoPola(14, 50));
    ASSERT_EQ(Liczniki().DodaneTowary, 14) << Jako(Pominiete());
    QStringList cennik = TowaryKazdegoPola(14, 50);
    for (QString& linia : cennik)
        linia.replace(u"\t12,50\t"_s, u"\t14,00\t"_s);
    OdmowZapisu(u"Towar"_s, u"new.Kod in ('1000059', '1000060')"_s);
    Importuj(cennik);
    ZezwolNaZapis(u"Towar"_s);

    EXPECT_EQ(Liczniki().PoprawioneTowary, 12);
    EXPECT_EQ(Liczniki().PominieteTowary, 2);
    EXPECT_EQ(
        Jako(WierszeZapytania(Baza(), u"select Kod from Towar where Kod like '10%' and CenaDet = 12.5"_s)),
        "1000059\n1000060");
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Kod like '10%' and CenaDet = 14"_s), 12);
    const QStringList odmowy = Pominiete();
    ASSERT_EQ(odmowy.size(), 2) << Jako(Pominiete());
    EXPECT_TRUE(odmowy[0].startsWith(u"1000059 | "_s)) << odmowy[0].toStdString();
    EXPECT_TRUE(odmowy[1].startsWith(u"1000060 | "_s)) << odmowy[1].toStdString();
}

// Another program changes a stored goods item of a price list's batch: its retail price, its short name and
// its excise item, which the list gives, and its CN code and CKU, which it does not. Between the batch before
// and the item's own, and, on a server, inside the item's batch before its record. What the list gives is
// decided against the change (the list's values, as a run record by record writes them) or the change is
// kept; what it does not give keeps the change: nothing goes back to what the batch read before the change.
TEST_P(GwarancjePartiiTowarow, AnotherProgramsChangeToAStoredGoodsItemOfTheBatchIsSeenOrKept)
{
    Importuj(TowaryKazdegoPola(30));
    ASSERT_EQ(Liczniki().DodaneTowary, 30) << Jako(Pominiete());
    // The goods item of record 12, in the second batch, a raised price and an excise item.
    const QString towar = u"(select TowId from Towar where Kod = '1000012')"_s;
    const auto stan = [&](const QString& wyrazenie) {
        return Tekst(u"select %1 from Towar T join TowAkcyza A on A.TowId = T.TowId where T.TowId = %2"_s.arg(
            wyrazenie, towar));
    };
    const auto cena = [&] { return stan(u"cast(T.CenaDet * 100 as integer) || '/' || T.Skrot"_s); };
    const auto akcyza = [&] { return stan(u"cast(A.CenaMax * 100 as integer)"_s); };
    const QString przedZmiana = cena();
    const QString akcyzaPrzedZmiana = akcyza();
    const QString zmiany[] = {
        u"update TowAkcyza set CenaMax = 33 where TowId = %1"_s.arg(towar),
        u"update Towar set CenaDet = 99, Skrot = 'OBCY 12', KodCN = '22030001', CKU = 'CKU12' where Kod = '1000012'"_s};
    for (const bool wPartii : {false, true}) {
        if (wPartii && GetParam() != TSilnikBazy::PostgreSQL)
            continue; // the embedded engine's batch holds the write lock: no other program writes inside it
        SCOPED_TRACE(wPartii ? "inside the batch" : "between batches");
        Przebieg(Baza(), Plik(u"zapisane.txt"_s, TowaryKazdegoPola(30)));
        Baza().ExecSQL(u"update Towar set KodCN = null, CKU = null where Kod = '1000012'"_s);
        ASSERT_EQ(cena(), przedZmiana);
        // Another program's connection in a thread of its own: inside the batch its goods row update may wait
        // for the batch's commit.
        std::thread inny;
        const auto zmien = [&] {
            inny = std::thread([&] {
                const auto polaczenie = Db().NowePolaczenie();
                for (const QString& sql : zmiany)
                    polaczenie->ExecSQL(sql);
            });
        };
        if (wPartii)
            obserwator = [&](TImportTowarow& imp) {
                if (imp.NumerRekordu() == 12 && !inny.joinable()) {
                    zmien();
                    // Its excise item's change goes through at once.
                    QThread::msleep(50);
                }
            };
        else
            miedzyPartiami = [&] {
                if (!rekordy.empty() && !inny.joinable()) {
                    zmien();
                    inny.join();
                    inny = std::thread([] {});
                }
            };
        Importuj(TowaryKazdegoPola(30, 0, true));
        obserwator = nullptr;
        miedzyPartiami = {};
        ASSERT_TRUE(inny.joinable());
        inny.join();

        EXPECT_EQ(Liczniki().PominieteTowary, 0) << Jako(Pominiete());
        EXPECT_THAT(cena(), ::testing::AnyOf(u"1375/ŻUR 12"_s, u"9900/OBCY 12"_s))
            << przedZmiana.toStdString();
        EXPECT_THAT(akcyza(), ::testing::AnyOf(akcyzaPrzedZmiana, u"3300"_s));
        EXPECT_EQ(Tekst(u"select KodCN || '/' || CKU from Towar where Kod = '1000012'"_s),
                  u"22030001/CKU12"_s);
    }
}

// New assortments the batch adds, one of which the database refuses: the records that name the refused one
// are skipped after the operator was asked about it, as a run record by record from the start does, and the
// other new assortment is stored with its goods.
TEST_P(GwarancjePartiiTowarow, AnAssortmentTheDatabaseRefusesSkipsOnlyTheRecordsThatNameIt)
{
    QStringList linie = RekordyUzytkownika(25, 600);
    for (const auto& [nr, asortyment] : {std::pair{4, u"Napoje"_s}, {7, u"Woda"_s}, {15, u"Napoje"_s}}) {
        QStringList pola = linie[nr].split(u'\t');
        pola[25] = asortyment;
        linie[nr] = pola.join(u'\t');
    }
    OdmowZapisu(u"Asort"_s, u"new.Nazwa = 'Napoje'"_s);
    struct TWynik {
        QStringList Stan, Pominiete, Pytania;
        std::vector<int> Liczniki;
        int Asortymenty = 0;
    };
    const auto przebieg = [&](bool bezOczekiwan) {
        TPartiaZapisow::BezOczekiwan = bezOczekiwan;
        const qsizetype pytania = obsluga.Pytania.size();
        Importuj(linie);
        TWynik w{Stan(Baza()), Pominiete(), obsluga.Pytania.mid(pytania), Liczby(Liczniki()),
                 Liczniki().DodaneAsortymenty};
        // The next run adds the same goods and assortments again.
        for (const QString& sql : {u"delete from Dostawca"_s, u"delete from KodDod"_s, u"delete from Istw"_s,
                                   u"delete from Notatki"_s, u"delete from Towar where Kod <> '3999999'"_s,
                                   u"delete from Artykul"_s, u"delete from Asort where Nazwa in ('Soki', 'Woda')"_s})
            Baza().ExecSQL(sql);
        return w;
    };
    const TWynik poRekordzie = przebieg(false);
    const TWynik partiami = przebieg(true);
    ZezwolNaZapis(u"Asort"_s);

    EXPECT_EQ(poRekordzie.Asortymenty, 2);
    EXPECT_EQ(poRekordzie.Pominiete.filter(u"Błąd w polu 'asortyment'"_s).size(), 2) << Jako(poRekordzie.Pominiete);
    EXPECT_FALSE(poRekordzie.Pytania.filter(u"Nie mozna dodać asortymentu"_s).isEmpty()) << Jako(poRekordzie.Pytania);
    EXPECT_EQ(Jako(partiami.Stan), Jako(poRekordzie.Stan));
    EXPECT_EQ(Jako(partiami.Pominiete), Jako(poRekordzie.Pominiete));
    EXPECT_EQ(Jako(partiami.Pytania), Jako(poRekordzie.Pytania));
    EXPECT_EQ(partiami.Liczniki, poRekordzie.Liczniki);
    EXPECT_EQ(partiami.Asortymenty, poRekordzie.Asortymenty);
}

// A file like a user's read again unchanged: nothing is added or updated, and no row changes, the goods
// items' change stamps and the change log included.
TEST_P(GwarancjePartiiTowarow, AnUnchangedFileLikeAUsersReadAgainChangesNothing)
{
    const QString plik = Plik(u"towary.txt"_s, RekordyUzytkownika(40));
    const TQorAktual::TLiczniki pierwszy = Przebieg(Baza(), plik);
    ASSERT_GT(pierwszy.DodaneTowary, 30);
    const auto wiersze = [&] {
        QStringList wynik;
        for (const char* tabela : {"Towar", "KodDod", "Artykul", "Dostawca", "Zmiana", "ZnacznikZmianyTowaru"})
            wynik << WierszeTabeli(Baza(), QString::fromLatin1(tabela));
        auto kursor = Baza().GetPolaczenie().Otworz(u"select TowId, Zmiana from Towar order by TowId"_s);
        QVariantList w;
        while (kursor->Nastepny(w))
            wynik << w.value(0).toString() + u' ' + w.value(1).toString();
        return wynik;
    };
    const QStringList przed = wiersze();
    const TQorAktual::TLiczniki drugi = Przebieg(Baza(), plik);
    EXPECT_EQ(drugi.DodaneTowary, 0);
    EXPECT_EQ(drugi.PoprawioneTowary, 0);
    EXPECT_EQ(drugi.DodaneArtykuly, 0);
    EXPECT_EQ(drugi.PominieteTowary, pierwszy.PominieteTowary);
    EXPECT_EQ(Jako(wiersze()), Jako(przed));
}

// A run killed (kill -9) anywhere leaves the batches it committed, each whole, and nothing of the batch it
// was in; the same file run again then stores what the run uninterrupted stores. New goods, and a price list
// raising a third of the prices of stored goods of every field.
TEST_P(GwarancjePartiiTowarow, AKilledRunRunAgainStoresWhatTheUninterruptedRunStores)
{
    constexpr int Ile = 600;
    struct TForma {
        const char* Opis;
        QStringList Zapisane;
        QStringList Plik;
        // What the run stored so far: the goods added, or the prices raised.
        QString Postep;
        // The number of the file's record a goods item holds, from its code.
        QString Numer;
    };
    const TForma formy[] = {
        {"new goods",
         {},
         RekordyUzytkownika(Ile),
         u"select count(*) from Towar where Kod like '40%'"_s,
         u"cast(Kod as integer) - 4000000"_s},
        {"stored goods", TowaryKazdegoPola(Ile), TowaryKazdegoPola(Ile, 0, true),
         u"select count(*) from Towar where CenaDet = 13.75"_s, u"cast(Kod as integer) - 1000000"_s},
    };
    for (const TForma& f : formy) {
        SCOPED_TRACE(f.Opis);
        TestDatabase przerwana(GetParam());
        TestDatabase wzorzec(GetParam());
        const QString plik = Plik(u"towary.txt"_s, f.Plik);
        for (TestDatabase* d : {&przerwana, &wzorzec}) {
            Przygotuj(d->Baza());
            if (!f.Zapisane.isEmpty())
                ASSERT_EQ(Przebieg(d->Baza(), Plik(u"zapisane.txt"_s, f.Zapisane)).DodaneTowary, Ile);
        }
        Przebieg(wzorzec.Baza(), plik);
        const QStringList calosc = Stan(wzorzec.Baza());
        // Of the rows a price list rewrites, those it may not add to.
        const auto wiersze = [&](TQORBazaDanych& baza) {
            QStringList wynik;
            for (const char* tabela :
                 {"Towar", "KodDod", "Istw", "TowAkcyza", "TowWartosc", "Dostawca", "Notatki"})
                wynik << WierszeTabeli(baza, QString::fromLatin1(tabela));
            return wynik;
        };

        QProcess program;
        UruchomProgram(program, przerwana.Nazwa(), plik);
        const QDeadlineTimer termin(60000);
        int zapisane = 0;
        while (zapisane < 40 && !termin.hasExpired() && program.state() == QProcess::Running) {
            QThread::msleep(2);
            zapisane = LiczbaW(przerwana.Baza(), f.Postep);
        }
        program.kill();
        program.waitForFinished();
        ASSERT_GE(zapisane, 40) << program.readAllStandardError().toStdString();
        ASSERT_EQ(program.exitStatus(), QProcess::CrashExit) << "the run ended before it was killed";

        // Whole batches: the goods stored or raised are those the uninterrupted run stores or raises of the
        // file's first batches.
        const QString zapisaneWiersze = f.Postep.section(u"where "_s, 1);
        const int ostatni =
            LiczbaW(przerwana.Baza(), u"select max(%1) from Towar where %2"_s.arg(f.Numer, zapisaneWiersze));
        const int rekordy = (ostatni / 10 + 1) * 10;
        EXPECT_LT(rekordy, Ile);
        if (f.Zapisane.isEmpty()) {
            QStringList poczatek;
            for (const QString& wiersz : calosc)
                if (const int nr = wiersz.section(u'|', 0, 0).toInt() - 4000000; nr < 0 || nr < rekordy)
                    if (!wiersz.startsWith(u"artykuł"_s))
                        poczatek << wiersz.section(u'|', 0, 7);
            QStringList stan;
            for (const QString& wiersz : Stan(przerwana.Baza()))
                if (!wiersz.startsWith(u"artykuł"_s))
                    stan << wiersz.section(u'|', 0, 7);
            EXPECT_EQ(Jako(stan), Jako(poczatek));
        } else {
            QStringList podniesione;
            for (int i = 0; i < rekordy; i += 3)
                podniesione << QString::number(1000000 + i);
            EXPECT_EQ(
                Jako(WierszeZapytania(przerwana.Baza(),
                                      u"select Kod from Towar where %1 order by Kod"_s.arg(zapisaneWiersze))),
                Jako(podniesione));
        }

        Przebieg(przerwana.Baza(), plik);
        EXPECT_EQ(Jako(Stan(przerwana.Baza())), Jako(calosc));
        if (!f.Zapisane.isEmpty())
            EXPECT_EQ(Jako(wiersze(przerwana.Baza())), Jako(wiersze(wzorzec.Baza())));
    }
}

// Two programs importing at once files that give the same new goods (the same codes), the same names and
// short names under other codes, and the same new articles: nothing is stored twice, and their counters add
// up to what the two files count one after the other. And two programs reading at once the same price list
// over stored goods of every field, a third of its prices raised: each goods item is changed once, by one of
// them.
TEST_P(GwarancjePartiiTowarow, TwoProgramsImportingAtOnceAddNothingTwiceAndTheirCountersAddUp)
{
    const struct {
        const char* Opis;
        QStringList Zapisane, A, B;
    } formy[] = {
        {"new goods", {}, RekordyUzytkownika(150), RekordyUzytkownika(150, 75, 500000)},
        {"one price list over stored goods", TowaryKazdegoPola(150), TowaryKazdegoPola(150, 0, true),
         TowaryKazdegoPola(150, 0, true)},
    };
    for (const auto& f : formy) {
        SCOPED_TRACE(f.Opis);
        TestDatabase razem(GetParam());
        TestDatabase kolejno(GetParam());
        for (TestDatabase* d : {&razem, &kolejno}) {
            Przygotuj(d->Baza());
            if (!f.Zapisane.isEmpty())
                ASSERT_EQ(Przebieg(d->Baza(), Plik(u"zapisane.txt"_s, f.Zapisane)).DodaneTowary, 150);
        }
        const QString a = Plik(u"a.txt"_s, f.A);
        const QString b = Plik(u"b.txt"_s, f.B);
        std::vector<int> oczekiwane = Liczby(Przebieg(kolejno.Baza(), a));
        const std::vector<int> poA = Liczby(Przebieg(kolejno.Baza(), b));
        for (size_t i = 0; i < oczekiwane.size(); ++i)
            oczekiwane[i] += poA[i];

        QProcess pierwszy;
        QProcess drugi;
        UruchomProgram(pierwszy, razem.Nazwa(), a);
        UruchomProgram(drugi, razem.Nazwa(), b);
        std::vector<int> liczniki = LicznikiProgramu(pierwszy);
        const std::vector<int> drugiego = LicznikiProgramu(drugi);
        ASSERT_EQ(liczniki.size(), oczekiwane.size());
        ASSERT_EQ(drugiego.size(), oczekiwane.size());
        for (size_t i = 0; i < liczniki.size(); ++i)
            liczniki[i] += drugiego[i];
        EXPECT_EQ(liczniki, oczekiwane);
        for (const auto& [tabela, kolumna] : {std::pair{u"Towar"_s, u"Kod"_s},
                                              {u"Towar"_s, u"Nazwa"_s},
                                              {u"Towar"_s, u"Skrot"_s},
                                              {u"Artykul"_s, u"ArtNazwa"_s}})
            EXPECT_EQ(Powtorzone(razem.Baza(), tabela, kolumna), QString()) << kolumna.toStdString();
        EXPECT_EQ(LiczbaW(razem.Baza(), u"select count(*) from Towar"_s),
                  LiczbaW(kolejno.Baza(), u"select count(*) from Towar"_s));
        // A goods item changed twice would have registered its change twice.
        if (!f.Zapisane.isEmpty())
            EXPECT_EQ(Jako(Stan(razem.Baza())), Jako(Stan(kolejno.Baza())));
    }
}

TRELVO_NA_OBU_SILNIKACH(GwarancjePartiiTowarow);

} // namespace GwarancjePartiiTowarowTest_detail
