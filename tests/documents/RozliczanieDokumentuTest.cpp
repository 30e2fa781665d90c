#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/DmQORRozliczanieDokumentu.h"
#include "documents/OdswiezaniePartii.h"
#include "documents/UslugiPartiiMagazynowych.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "tests/documents/PartieTest.h"
#include "tests/documents/PozycjeTest.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace
{

// Documents and their lines are written as rows; the run is the one a save makes, on the stored document.
class RozliczanieTest : public PartieBazaTest
{
protected:
    void SetUp() override
    {
        PartieBazaTest::SetUp();
        if (IsSkipped())
            return;
        Profil(0, u"Domyślny"_s, true);
        Profil(1, u"Bez partii"_s, false);
        // The lot unit the program installs: the lines' own save keeps the links it can read.
        FUslugi = std::make_unique<TUslugiPartiiMagazynowych>(Wykazy());
        UstawUslugiPartii(FUslugi.get());
    }
    void TearDown() override
    {
        UstawUslugiPartii(nullptr);
        FUslugi.reset();
        PartieBazaTest::TearDown();
    }
    void Profil(int numer, const QString& nazwa, bool otwarty)
    {
        const QString p = u"A%1_"_s.arg(numer, 2, 10, QLatin1Char('0'));
        Baza().ZapiszWartoscKonfiguracji(u"ProfilePrtMag"_s, p + u"Nazwa"_s, nazwa);
        Baza().ZapiszWartoscKonfiguracji(u"ProfilePrtMag"_s, p + u"PartieWOkresieOtwartym"_s, otwarty ? u"1"_s : u"0"_s);
    }

    struct TNaglowek {
        int Typ = 5;
        int Dzien = 10;
        int Kolejny = 1;
        int Opcja1 = 0;
        int Opcja4 = 0;
        int PoziomCen = 1;
        int Kontr = -1;
    };
    int Dok(const TNaglowek& n)
    {
        Baza().ExecSQL(u"insert into Dok (TypDok, MagId, Data, KolejnyWDniu, NrDok, Opcja1, Opcja4, PoziomCen) "
                       "values (:Typ, :Mag, :Data, :Kol, 'X', :O1, :O4, :Poz)"_s,
                       {{u"Typ"_s, n.Typ},
                        {u"Mag"_s, Magazyn()},
                        {u"Data"_s, DzienMarca(n.Dzien).ToQDateTime()},
                        {u"Kol"_s, n.Kolejny},
                        {u"O1"_s, n.Opcja1},
                        {u"O4"_s, n.Opcja4},
                        {u"Poz"_s, n.PoziomCen}});
        const int id = Baza().PobierzAutoId();
        if (n.Kontr >= 0)
            Baza().ExecSQL(u"insert into DokKontr (DokId, KontrId) values (:D, :K)"_s, {{u"D"_s, id}, {u"K"_s, n.Kontr}});
        return id;
    }
    int Dok(int typ, int dzien = 10, int kolejny = 1)
    {
        TNaglowek n;
        n.Typ = typ;
        n.Dzien = dzien;
        n.Kolejny = kolejny;
        return Dok(n);
    }
    // A line; its quantity is signed: positive IloscPlus, negative IloscMinus.
    void Poz(int dok, int kol, int tow, const char* ilosc, const char* cena, int typPoz = 1, int typTowaru = 0,
             const QString& nrPartii = {}, const char* cenaMag = "0")
    {
        const Currency q = K(ilosc);
        Baza().ExecSQL(u"insert into PozDok (DokId, Kolejnosc, TowId, NrPozycji, TypPoz, IloscPlus, IloscMinus, "
                       "CenaPoRab, CenaPrzedRab, CenaMag, Stawka, TypTowaru) "
                       "values (:D, :K, :T, :K, :TP, :P, :M, :C, :C, :CM, 2300, :TT)"_s,
                       {{u"D"_s, dok},
                        {u"K"_s, kol},
                        {u"T"_s, tow},
                        {u"TP"_s, typPoz},
                        {u"P"_s, QVariant::fromValue(q > Currency() ? q : Currency())},
                        {u"M"_s, QVariant::fromValue(q < Currency() ? -q : Currency())},
                        {u"C"_s, QVariant::fromValue(K(cena))},
                        {u"CM"_s, QVariant::fromValue(K(cenaMag))},
                        {u"TT"_s, typTowaru}});
        if (!nrPartii.isEmpty())
            TekstPoz(dok, kol, 32, nrPartii);
    }
    void TekstPoz(int dok, int kol, int znaczenie, const QString& tekst)
    {
        Baza().ExecSQL(u"insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values (:D, :K, :Z, :T)"_s,
                       {{u"D"_s, dok}, {u"K"_s, kol}, {u"Z"_s, znaczenie}, {u"T"_s, tekst}});
    }
    // A lot delivered by a receipt of its own, with its stock on it.
    int Dostawa(const char* ilosc, int dzien, int kolejny = 1, const char* cena = "10", const QString& nr = {},
                int tow = -1, int kontr = -1)
    {
        const int t = tow < 0 ? Towar() : tow;
        TNaglowek n;
        n.Typ = 2;
        n.Dzien = dzien;
        n.Kolejny = kolejny;
        n.Kontr = kontr;
        const int pz = Dok(n);
        Poz(pz, 1, t, ilosc, cena);
        const int pmId = ++FOstatniaPartia;
        QVariantMap k{{u"Data"_s, DzienMarca(dzien).ToQDateTime()},
                      {u"KolejnyWDniu"_s, kolejny},
                      {u"CenaZak"_s, QVariant::fromValue(K(cena))},
                      {u"Pozostalo"_s, QVariant::fromValue(K(ilosc))},
                      {u"Dostarczono"_s, QVariant::fromValue(K(ilosc))}};
        if (!nr.isEmpty())
            k.insert(u"NrPartii"_s, nr);
        if (kontr >= 0)
            k.insert(u"KontrId"_s, kontr);
        NowaPartia(pmId, k, t);
        NowePowiazanie(pmId, 1, pz, 1, QVariant(), t);
        NowePowiazanie(pmId, 0, pz, 1, QVariant::fromValue(K(ilosc)), t);
        FDostawy[pmId] = pz;
        return pmId;
    }

    // The run a save makes.
    bool Rozlicz(int dokId, const TMacSetOfIntegers* zmienione = nullptr)
    {
        auto d = Nowy();
        d->Wczytaj(dokId);
        RozliczDokumentPartiami(*d, dokId, -1, 999, zmienione);
        return true;
    }
    TDmQORWDBase::TModul<TDmQORRozliczanieDokumentu> Modul()
    {
        return TDmQORWDBase::Utworz<TDmQORRozliczanieDokumentu>(nullptr, 3, Wykazy());
    }
    // "line:lot:meaning:quantity" of the document's links, in key order.
    QString Linki(int dokId)
    {
        auto q = Otworz(u"select Kolejnosc, PMId, Znaczenie, IloscPrt from RozPrtMag where DokId = :D "
                        "order by Kolejnosc, Znaczenie, PMId"_s,
                        {{u"D"_s, dokId}});
        QStringList w;
        for (q->First(); !q->GetEof(); q->Next()) {
            const auto& f = q->GetFields();
            w << u"%1:%2:%3:%4"_s.arg(f.GetField(0)->GetAsInteger())
                     .arg(f.GetField(1)->GetAsInteger())
                     .arg(f.GetField(2)->GetAsInteger())
                     .arg(f.GetField(3)->GetIsNull() ? u"-"_s : f.GetField(3)->GetAsCurrency().ToShortString());
        }
        return w.join(u' ');
    }
    // The stored settlement is right, and every lot's stock and reservation follow its links.
    void SprawdzSpojnosc(int dokId)
    {
        auto d = Nowy();
        d->Wczytaj(dokId);
        EXPECT_TRUE(Modul()->CzyRozliczeniePoprawne(dokId, Magazyn(), true, d->PodajOpcja4(), d->PodajOpcja1(),
                                                    d->PodajTypDok()))
            << dokId;
        auto q = Otworz(u"select PMId, Pozostalo, coalesce(Rezerwacja, 0) as Rez,\r\n"
                        " coalesce((select sum(IloscPrt) from RozPrtMag R where R.TowId = PrtMag.TowId\r\n"
                        "  and R.PMId = PrtMag.PMId and R.Znaczenie = 0), 0) as S0,\r\n"
                        " coalesce((select sum(IloscPrt) from RozPrtMag R where R.TowId = PrtMag.TowId\r\n"
                        "  and R.PMId = PrtMag.PMId and R.Znaczenie = 5), 0) as S5\r\n"
                        "from PrtMag"_s);
        for (q->First(); !q->GetEof(); q->Next()) {
            const auto& f = q->GetFields();
            EXPECT_EQ(f.GetField(1)->GetAsCurrency(), f.GetField(3)->GetAsCurrency()) << f.GetField(0)->GetAsInteger();
            EXPECT_EQ(f.GetField(2)->GetAsCurrency(), f.GetField(4)->GetAsCurrency()) << f.GetField(0)->GetAsInteger();
        }
    }
    // An own invoice that settles the warehouse document, with one line of the goods.
    int Faktura(int wz, const char* ilosc)
    {
        TNaglowek n;
        n.Typ = 33;
        n.Kolejny = 2;
        const int fv = Dok(n);
        Baza().ExecSQL(u"insert into Rozlicza (DokId, RozliczanyDokId, Kolejnosc) values (:F, :W, 1)"_s,
                       {{u"F"_s, fv}, {u"W"_s, wz}});
        Poz(fv, 1, Towar(), ilosc, "20", 0);
        return fv;
    }
    // A correction of the invoice's one line from `przed` to `po`, with the document that keeps the invoice as
    // it stood before; the latter is settled.
    std::pair<int, int> Korekta(int fv, const char* przed, const char* po)
    {
        const int kor = Dok(34, 11, 1);
        const int stan = Dok(35, 11, 2);
        for (const auto& [d, pd] : {std::pair(kor, fv), std::pair(stan, kor)})
            Baza().ExecSQL(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (:D, :P)"_s,
                           {{u"D"_s, d}, {u"P"_s, pd}});
        Poz(stan, 1, Towar(), przed, "20", 0);
        Poz(kor, 1, Towar(), po, "20", 0);
        Rozlicz(stan);
        return {kor, stan};
    }
    void DoInnegoMagazynu(int pmId)
    {
        Baza().ExecSQL(u"update PrtMag set MagId = :M where PMId = :P"_s, {{u"M"_s, Magazyn() + 1}, {u"P"_s, pmId}});
    }
    int NowaPartiaDokumentu(int dokId, int kolejnosc)
    {
        return Liczba(u"select max(PMId) from RozPrtMag where DokId = :D and Kolejnosc = :K and Znaczenie = 1"_s,
                      {{u"D"_s, dokId}, {u"K"_s, kolejnosc}});
    }
    QString Kolumna(int pmId, const QString& kolumna, int tow = -1) { return PartieBazaTest::Kolumna(pmId, kolumna, tow); }
    qint64 Polecenia() { return Baza().GetPolaczenie().GetLiczbaPolecen(); }
    // The statements since `poczatek` only read: no write and no transaction.
    void SprawdzSamOdczyt(qint64 poczatek)
    {
        const QStringList ostatnie = Baza().GetPolaczenie().GetOstatniePolecenia();
        const qint64 ile = std::min<qint64>(Polecenia() - poczatek, ostatnie.size());
        for (qsizetype i = ostatnie.size() - ile; i < ostatnie.size(); ++i) {
            const QString t = ostatnie[i].toLower();
            EXPECT_FALSE(t.contains(u"insert"_s) || t.contains(u"update "_s) || t.contains(u"delete"_s) ||
                         t.contains(u"begin"_s))
                << ostatnie[i].toStdString();
        }
    }

    std::unique_ptr<TUslugiPartiiMagazynowych> FUslugi;
    int FOstatniaPartia = 100;
    std::map<int, int> FDostawy;
};

TRELVO_NA_OBU_SILNIKACH(RozliczanieTest);

TEST_P(RozliczanieTest, DocumentsThatSettleNothing)
{
    const int lot = Dostawa("10", 1);
    // An own invoice kept outside stock has no lot movement: nothing is written and the run says so.
    TNaglowek faktura;
    faktura.Typ = 33;
    faktura.Opcja4 = 1;
    const int fv = Dok(faktura);
    Poz(fv, 1, Towar(), "3", "5", 0);
    auto m = Modul();
    m->UstawZmienionePozycje(fv, nullptr);
    EXPECT_FALSE(m->RozliczDokument(fv, Magazyn(), nullptr, 1, DzienMarca(10), true, -1, 1, 0, 33));
    // The lot correction of a closed day answers at once.
    const int korekta = Dok(73);
    Poz(korekta, 1, Towar(), "-3", "5");
    EXPECT_TRUE(m->RozliczDokument(korekta, Magazyn(), nullptr, 1, DzienMarca(10), true, -1, 0, 0, 73));
    EXPECT_TRUE(Modul()->CzyRozliczeniePoprawne(korekta, Magazyn(), true, 0, 0, 73));
    // A service line and goods whose profile keeps lots only at day closing get no lot.
    const int wz = Dok(5);
    Poz(wz, 1, Towar(), "-2", "5", 1, 2);
    const int slaby = NowyTowar(u"T2"_s, 1);
    Poz(wz, 2, slaby, "-2", "5");
    Rozlicz(wz);
    EXPECT_EQ(Linki(fv) + Linki(korekta) + Linki(wz), QString());
    // A document not saved yet is not settled.
    auto nowy = Nowy();
    nowy->UstawTypDok(5);
    RozliczDokumentPartiami(*nowy, -1, -1, 999, nullptr);
    // A stock-taking with goods kept at day closing is marked as not settled by lots throughout.
    const int rem = Dok(16);
    Poz(rem, 1, slaby, "1", "5");
    Rozlicz(rem);
    EXPECT_EQ(Tekst(u"select Tekst from TekstDok where DokId = :D and Znaczenie = 113"_s, {{u"D"_s, rem}}), u"2"_s);
    EXPECT_EQ(Ilosc(lot, u"Pozostalo"_s), K("10"));
    for (int d : {fv, korekta, wz, rem})
        SprawdzSpojnosc(d);

    // A cancelled issue settles nothing and gives its lot back what it took.
    const int anulowany = Dok(5);
    Poz(anulowany, 1, Towar(), "-3", "5");
    Rozlicz(anulowany);
    EXPECT_EQ(Ilosc(lot, u"Pozostalo"_s), K("7"));
    Baza().ExecSQL(u"update Dok set Aktywny = 0 where DokId = :D"_s, {{u"D"_s, anulowany}});
    m->UstawZmienionePozycje(anulowany, nullptr);
    EXPECT_FALSE(m->RozliczDokument(anulowany, Magazyn(), nullptr, 1, DzienMarca(10), false, -1, 0, 0, 5));
    EXPECT_EQ(Linki(anulowany), QString());
    EXPECT_EQ(Ilosc(lot, u"Pozostalo"_s), K("10"));
}

TEST_P(RozliczanieTest, AnIssueTakesTheOldestLotsAndPutsTheRestOnTheLast)
{
    const int starsza = Dostawa("6", 1);
    const int nowsza = Dostawa("3", 2);
    const int wz = Dok(5);
    Poz(wz, 1, Towar(), "-10", "20");
    Rozlicz(wz);
    EXPECT_EQ(Linki(wz), u"1:%1:0:-6 1:%2:0:-4"_s.arg(starsza).arg(nowsza));
    EXPECT_EQ(Ilosc(nowsza, u"Pozostalo"_s), K("-1"));
    EXPECT_EQ(Ilosc(starsza, u"Pozostalo"_s), Currency());
    SprawdzSpojnosc(wz);

    // Without any lot the issue opens one of its own, below zero.
    const int inny = NowyTowar(u"T3"_s);
    const int wz2 = Dok(5, 11);
    Poz(wz2, 1, inny, "-2", "20");
    Rozlicz(wz2);
    const int nowa = NowaPartiaDokumentu(wz2, 1);
    EXPECT_EQ(Linki(wz2), u"1:%1:0:-2 1:%1:1:-"_s.arg(nowa));
    EXPECT_EQ(K(Kolumna(nowa, u"Pozostalo"_s, inny).toLatin1().constData()), K("-2"));
    SprawdzSpojnosc(wz2);
}

TEST_P(RozliczanieTest, AShortSetOfLinesSettlesOnlyThoseLinesALongOneEveryLine)
{
    const int lot = Dostawa("10", 1);
    auto wz = [&] {
        const int id = Dok(5);
        Poz(id, 1, Towar(), "-1", "20");
        Poz(id, 2, Towar(), "-2", "20");
        return id;
    };
    auto rozlicz = [&](int dokId, const TMacSetOfIntegers& pozycje) {
        auto m = Modul();
        m->UstawZmienionePozycje(dokId, nullptr);
        m->RozliczDokument(dokId, Magazyn(), &pozycje, 1, DzienMarca(10), true, -1, 0, 0, 5);
    };
    TMacSetOfIntegers krotki;
    krotki.Add(1);
    const int pierwszy = wz();
    rozlicz(pierwszy, krotki);
    EXPECT_EQ(Linki(pierwszy), u"1:%1:0:-1"_s.arg(lot));
    // From 256 numbers on the statement names no lines, and every line of the document is settled.
    TMacSetOfIntegers dlugi;
    dlugi.Add(1);
    for (int k = 1000; dlugi.GetCount() < 256; ++k)
        dlugi.Add(k);
    const int drugi = wz();
    rozlicz(drugi, dlugi);
    EXPECT_EQ(Linki(drugi), u"1:%1:0:-1 2:%1:0:-2"_s.arg(lot));
}

TEST_P(RozliczanieTest, LotNumberFirstThenDayOrderThenLotId)
{
    // Same day: the lower order in the day first, then the lower lot id; the line's own number before all.
    const int a = Dostawa("2", 3, 2);
    const int b = Dostawa("2", 3, 1);
    const int c = Dostawa("2", 3, 1);
    const int d = Dostawa("2", 4, 1, "10", u"N'1%_"_s);
    const int wz = Dok(5, 10);
    Poz(wz, 1, Towar(), "-7", "20", 1, 0, u"N'1%_"_s);
    Rozlicz(wz);
    EXPECT_EQ(Linki(wz), u"1:%1:0:-1 1:%2:0:-2 1:%3:0:-2 1:%4:0:-2"_s.arg(a).arg(b).arg(c).arg(d));
    EXPECT_EQ(Ilosc(d, u"Pozostalo"_s), Currency());
    EXPECT_EQ(Ilosc(b, u"Pozostalo"_s), Currency());
    EXPECT_EQ(Ilosc(c, u"Pozostalo"_s), Currency());
    EXPECT_EQ(Ilosc(a, u"Pozostalo"_s), K("1"));
    // A lot numbered like the line but with "%" taken as a pattern is not the line's lot.
    const int obcy = Dostawa("5", 5, 1, "10", u"N'1XY"_s);
    const int wz2 = Dok(5, 11);
    Poz(wz2, 1, Towar(), "-1", "20", 1, 0, u"N'1%_"_s);
    Rozlicz(wz2);
    EXPECT_EQ(Linki(wz2), u"1:%1:0:-1"_s.arg(a));
    EXPECT_EQ(Ilosc(obcy, u"Pozostalo"_s), K("5"));
    SprawdzSpojnosc(wz);
    SprawdzSpojnosc(wz2);
}

TEST_P(RozliczanieTest, ReceiptsOpenLotsAtThePriceTheirKindNames)
{
    const int pz = Dok(2);
    Poz(pz, 1, Towar(), "5", "7.5", 1, 0, u"L-5"_s);
    Rozlicz(pz);
    const int lot = NowaPartiaDokumentu(pz, 1);
    EXPECT_EQ(Linki(pz), u"1:%1:0:5 1:%1:1:-"_s.arg(lot));
    EXPECT_EQ(Kolumna(lot, u"NrPartii"_s), u"L-5"_s);
    EXPECT_EQ(Ilosc(lot, u"CenaZak"_s), K("7.5"));
    EXPECT_EQ(Ilosc(lot, u"Pozostalo"_s), K("5"));
    SprawdzSpojnosc(pz);

    // An opening balance prices at warehouse prices on level 6, at the line's price on 5 and 7.
    for (const auto& [poziom, cena] : std::vector<std::pair<int, const char*>>{{6, "3"}, {5, "4"}, {7, "4"}}) {
        TNaglowek n;
        n.Typ = 14;
        n.PoziomCen = poziom;
        const int bo = Dok(n);
        Poz(bo, 1, Towar(), "2", "4", 1, 0, {}, "3");
        Rozlicz(bo);
        EXPECT_EQ(Ilosc(NowaPartiaDokumentu(bo, 1), u"CenaZak"_s), K(cena)) << poziom;
        SprawdzSpojnosc(bo);
    }
}

TEST_P(RozliczanieTest, SavingAgainKeepsTheLinksThatStillFit)
{
    const int pz = Dok(2);
    Poz(pz, 1, Towar(), "10", "5");
    Rozlicz(pz);
    const int lot = NowaPartiaDokumentu(pz, 1);
    const QString przed = Linki(pz);

    // Unchanged: the run only reads.
    const qint64 poczatek = Polecenia();
    Rozlicz(pz);
    EXPECT_EQ(Linki(pz), przed);
    SprawdzSamOdczyt(poczatek);

    // Lowered and raised, the one link follows the line.
    for (const char* ilosc : {"6", "10"}) {
        Baza().ExecSQL(u"update PozDok set IloscPlus = :I where DokId = :D"_s,
                       {{u"I"_s, QVariant::fromValue(K(ilosc))}, {u"D"_s, pz}});
        Rozlicz(pz);
        EXPECT_EQ(Linki(pz), u"1:%1:0:%2 1:%1:1:-"_s.arg(lot).arg(QString::fromLatin1(ilosc)));
        SprawdzSpojnosc(pz);
    }
    // A new price keeps the link only while the links still give the line's quantity and value.
    Baza().ExecSQL(u"update PozDok set CenaPoRab = 6 where DokId = :D"_s, {{u"D"_s, pz}});
    Rozlicz(pz);
    EXPECT_FALSE(Linki(pz).contains(u"1:%1:0:"_s.arg(lot)));
    EXPECT_EQ(Ilosc(NowaPartiaDokumentu(pz, 1), u"CenaZak"_s), K("6"));
    SprawdzSpojnosc(pz);
}

TEST_P(RozliczanieTest, AMoveReceiptCarriesCopiesOfTheIssuedLots)
{
    const int a = Dostawa("4", 1);
    const int b = Dostawa("6", 2);
    const int mw = Dok(6, 10, 1);
    Poz(mw, 1, Towar(), "-10", "10");
    Rozlicz(mw);
    const int mp = Dok(3, 10, 2);
    Baza().ExecSQL(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (:D, :P)"_s, {{u"D"_s, mp}, {u"P"_s, mw}});
    Poz(mp, 1, Towar(), "10", "10");
    Rozlicz(mp);
    auto kopia = [&](int zrodlo) {
        return Liczba(u"select PMId from SzczegPrtMag where TypDanych = 0 and Tekst = :T"_s,
                      {{u"T"_s, u"%1;MM;%2;%3"_s.arg(zrodlo).arg(mp).arg(mw)}});
    };
    const int ka = kopia(a);
    const int kb = kopia(b);
    ASSERT_GT(ka, 0);
    ASSERT_GT(kb, 0);
    EXPECT_EQ(Ilosc(ka, u"Pozostalo"_s), K("4"));
    EXPECT_EQ(Ilosc(kb, u"Pozostalo"_s), K("6"));
    // The issue now takes 5 and 5: the copies follow on the next save, no third lot comes.
    Baza().ExecSQL(u"update RozPrtMag set IloscPrt = -5 where DokId = :D and Znaczenie = 0"_s, {{u"D"_s, mw}});
    for (int pm : {a, b})
        OdswiezDanePartii(Wykazy(), Towar(), pm, false, true, false, TDateTime(), false);
    Rozlicz(mp);
    EXPECT_EQ(Ilosc(ka, u"Pozostalo"_s), K("5"));
    EXPECT_EQ(Ilosc(kb, u"Pozostalo"_s), K("5"));
    EXPECT_EQ(Liczba(u"select count(*) from RozPrtMag where DokId = :D and Znaczenie = 0"_s, {{u"D"_s, mp}}), 2);
    SprawdzSpojnosc(mp);
}

TEST_P(RozliczanieTest, TheLinkedDocumentIsAnActiveOneOfTheWantedType)
{
    const int mw = Dok(11);
    const int mp = Dok(12);
    Baza().ExecSQL(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (:D, :P)"_s, {{u"D"_s, mp}, {u"P"_s, mw}});
    EXPECT_EQ(TDmQORRozliczanieDokumentu::SzukajPoprzedniegoDokumentu(Wykazy(), mp, 11), mw);
    EXPECT_EQ(TDmQORRozliczanieDokumentu::SzukajPoprzedniegoDokumentu(Wykazy(), mp, 6), -1);

    const int zd = Dok(4);
    const int zo = Dok(7);
    for (const auto& [tekst, typ, wynik] : std::vector<std::tuple<QString, int, int>>{
             {u" %1 "_s.arg(zd), 4, zd}, {u"abc"_s, 4, -1}, {QString::number(zd), 26, -1}}) {
        Baza().ExecSQL(u"delete from TekstDok where DokId = :D"_s, {{u"D"_s, zo}});
        Baza().ExecSQL(u"insert into TekstDok (DokId, Znaczenie, Tekst) values (:D, 142, :T)"_s,
                       {{u"D"_s, zo}, {u"T"_s, tekst}});
        EXPECT_EQ(TDmQORRozliczanieDokumentu::SzukajDokumentuPowiazanegoTekstowo(Wykazy(), zo, typ), wynik)
            << tekst.toStdString();
    }

    // An inactive document links nothing, either way.
    Baza().ExecSQL(u"update Dok set Aktywny = 0 where DokId in (:A, :B)"_s, {{u"A"_s, mw}, {u"B"_s, zd}});
    Baza().ExecSQL(u"update TekstDok set Tekst = :T where DokId = :D"_s, {{u"T"_s, QString::number(zd)}, {u"D"_s, zo}});
    EXPECT_EQ(TDmQORRozliczanieDokumentu::SzukajPoprzedniegoDokumentu(Wykazy(), mp, 11), -1);
    EXPECT_EQ(TDmQORRozliczanieDokumentu::SzukajDokumentuPowiazanegoTekstowo(Wykazy(), zo, 4), -1);
}

TEST_P(RozliczanieTest, ReturnsGoBackToTheLotsOfWhatTheyReturn)
{
    // One delivery with lots of 5 and 10: a return of 7 empties the first and takes 2 of the second.
    const int pz = Dok(2, 1);
    Poz(pz, 1, Towar(), "5", "10");
    Poz(pz, 2, Towar(), "10", "10");
    Rozlicz(pz);
    const int a = NowaPartiaDokumentu(pz, 1);
    const int b = NowaPartiaDokumentu(pz, 2);
    const int zwrot = Dok(4, 5);
    Baza().ExecSQL(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (:D, :P)"_s, {{u"D"_s, zwrot}, {u"P"_s, pz}});
    Poz(zwrot, 1, Towar(), "-7", "10");
    Rozlicz(zwrot);
    EXPECT_EQ(Linki(zwrot), u"1:%1:0:-5 1:%2:0:-2"_s.arg(a).arg(b));
    SprawdzSpojnosc(zwrot);

    // A recipient's return of 3 against an issue of 2 and 4 goes back 2 and 1.
    const int t = NowyTowar(u"T9"_s);
    const int a2 = Dostawa("2", 1, 1, "10", {}, t);
    const int b2 = Dostawa("10", 2, 1, "10", {}, t);
    const int wz = Dok(5, 6);
    Poz(wz, 1, t, "-6", "20");
    Rozlicz(wz);
    ASSERT_EQ(Linki(wz), u"1:%1:0:-2 1:%2:0:-4"_s.arg(a2).arg(b2));
    const int zo = Dok(7, 7);
    Baza().ExecSQL(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (:D, :P)"_s, {{u"D"_s, zo}, {u"P"_s, wz}});
    Poz(zo, 1, t, "3", "20");
    // A second line of the same goods finds the first lot given back whole and goes on the second.
    Poz(zo, 2, t, "2", "20");
    Rozlicz(zo);
    EXPECT_EQ(Linki(zo), u"1:%1:0:2 1:%2:0:1 2:%2:0:2"_s.arg(a2).arg(b2));
    SprawdzSpojnosc(zo);
    SprawdzSpojnosc(wz);
}

// A return to the supplier goes to the delivery's lots at its own price first, then at any price, and passes
// over a lot whose delivered quantity an earlier return already took back.
TEST_P(RozliczanieTest, ASupplierReturnTakesItsPriceFirstAndSkipsLotsReturnedAlready)
{
    const int pz = Dok(2, 1);
    Poz(pz, 1, Towar(), "3", "10");
    Poz(pz, 2, Towar(), "10", "12");
    Poz(pz, 3, Towar(), "5", "10");
    Rozlicz(pz);
    const int c = NowaPartiaDokumentu(pz, 1);
    const int a = NowaPartiaDokumentu(pz, 2);
    const int b = NowaPartiaDokumentu(pz, 3);
    auto zwrot = [&](int dzien, const char* ilosc) {
        const int z = Dok(4, dzien);
        Baza().ExecSQL(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (:D, :P)"_s, {{u"D"_s, z}, {u"P"_s, pz}});
        Poz(z, 1, Towar(), ilosc, "10");
        Rozlicz(z);
        return z;
    };
    const int pierwszy = zwrot(5, "-3");
    EXPECT_EQ(Linki(pierwszy), u"1:%1:0:-3"_s.arg(c));
    const int drugi = zwrot(6, "-7");
    EXPECT_EQ(Linki(drugi), u"1:%1:0:-2 1:%2:0:-5"_s.arg(a).arg(b));
    for (int d : {pierwszy, drugi})
        SprawdzSpojnosc(d);
}

TEST_P(RozliczanieTest, AnInvoiceTakesOverItsIssuesAndReservesTheRest)
{
    const int a = Dostawa("20", 1);
    const int wz = Dok(5, 10, 1);
    Poz(wz, 1, Towar(), "-6", "20");
    Rozlicz(wz);
    TNaglowek n;
    n.Typ = 33;
    n.Kolejny = 2;
    const int fv = Dok(n);
    Baza().ExecSQL(u"insert into Rozlicza (DokId, RozliczanyDokId, Kolejnosc) values (:F, :W, 1)"_s,
                   {{u"F"_s, fv}, {u"W"_s, wz}});
    Poz(fv, 1, Towar(), "10", "20", 0);
    Rozlicz(fv);
    EXPECT_EQ(Linki(fv), u"1:%1:5:4 1:%1:6:6"_s.arg(a));
    EXPECT_EQ(Ilosc(a, u"Rezerwacja"_s), K("4"));
    SprawdzSpojnosc(fv);

    // The issue takes the reserved 4: the invoice is settled again and holds all 10 as taken over.
    Baza().ExecSQL(u"update PozDok set IloscMinus = 10 where DokId = :D"_s, {{u"D"_s, wz}});
    Rozlicz(wz);
    EXPECT_EQ(Linki(wz), u"1:%1:0:-10"_s.arg(a));
    EXPECT_EQ(Linki(fv), u"1:%1:6:10"_s.arg(a));
    EXPECT_EQ(Ilosc(a, u"Rezerwacja"_s), Currency());
    SprawdzSpojnosc(wz);
    SprawdzSpojnosc(fv);
}

TEST_P(RozliczanieTest, AnIssueTakesTheInvoicesLotsAtItsPriceFirst)
{
    // The invoice keeps gross prices: the line price 10.0203 is 12.32 gross, as is 10.0122, while 10.0204 is
    // 12.33; rounding the tax first would make 10.0203 and 10.0204 the same price.
    for (const auto& [brutto, cenaA, cenaB] : std::vector<std::tuple<int, const char*, const char*>>{
             {0, "10.0203", "9.5"}, {1, "10.0204", "10.0122"}}) {
        const int a = Dostawa("10", 1);
        const int b = Dostawa("10", 2);
        const int wz = Dok(5, 10, 1);
        Poz(wz, 1, Towar(), "-6", "10.0203");
        TNaglowek n;
        n.Typ = 33;
        n.Kolejny = 2;
        const int fv = Dok(n);
        Baza().ExecSQL(u"update Dok set CenySpBrutto = :B where DokId = :D"_s, {{u"B"_s, brutto}, {u"D"_s, fv}});
        Baza().ExecSQL(u"insert into Rozlicza (DokId, RozliczanyDokId, Kolejnosc) values (:F, :W, 1)"_s,
                       {{u"F"_s, fv}, {u"W"_s, wz}});
        Poz(fv, 1, Towar(), "4", cenaA, 0);
        Poz(fv, 2, Towar(), "5", cenaB, 0);
        NowePowiazanie(a, 5, fv, 1, QVariant::fromValue(K("4")));
        NowePowiazanie(b, 5, fv, 2, QVariant::fromValue(K("5")));
        for (int pm : {a, b})
            OdswiezDanePartii(Wykazy(), Towar(), pm, false, true, false, TDateTime(), false);
        Rozlicz(wz);
        // The lot at the line's price first, then any price: net, 4 of A and 2 of B; gross, 5 of B and 1 of A.
        if (brutto == 0)
            EXPECT_EQ(Linki(wz), u"1:%1:0:-4 1:%2:0:-2"_s.arg(a).arg(b));
        else
            EXPECT_EQ(Linki(wz), u"1:%1:0:-1 1:%2:0:-5"_s.arg(a).arg(b));
    }
}

TEST_P(RozliczanieTest, PlusLinesOfAPriceChangeGetClonesOfTheIssuedLots)
{
    Dostawa("3", 1, 1, "2", u"L1"_s);
    Dostawa("2", 2, 1, "2.5", u"L2"_s);
    const int y = NowyTowar(u"Y"_s);
    const int usluga = NowyTowar(u"U"_s);
    const int z = NowyTowar(u"Z"_s);
    const int mm = Dok(78);
    Poz(mm, 1, Towar(), "-5", "0");
    Poz(mm, 2, y, "5", "0");
    Poz(mm, 3, usluga, "-1", "30", 1, 2);
    Poz(mm, 4, z, "6", "0");
    Rozlicz(mm);
    auto q = Otworz(u"select P.TowId, P.CenaZak, P.NrPartii, R.IloscPrt from RozPrtMag R, PrtMag P\r\n"
                    "where R.DokId = :D and R.Znaczenie = 0 and R.Kolejnosc in (2, 4)\r\n"
                    "and P.TowId = R.TowId and P.PMId = R.PMId order by R.Kolejnosc, P.CenaZak"_s,
                    {{u"D"_s, mm}});
    QStringList w;
    for (q->First(); !q->GetEof(); q->Next())
        w << u"%1 %2 %3 %4"_s.arg(q->FieldByName(u"TowId"_s).GetAsInteger() == y ? u"Y"_s : u"Z"_s,
                                  q->FieldByName(u"CenaZak"_s).GetAsCurrency().ToString(2),
                                  q->FieldByName(u"NrPartii"_s).GetAsString(),
                                  q->FieldByName(u"IloscPrt"_s).GetAsCurrency().ToShortString());
    EXPECT_EQ(w.join(u", "_s), u"Y 2.00 L1 3, Y 2.50 L2 2, Z 5.00  6"_s);
    // Saved again, the plus lines keep their links and nothing is cloned.
    const int partie = Liczba(u"select count(*) from PrtMag"_s);
    const QString linki = Linki(mm);
    Rozlicz(mm);
    EXPECT_EQ(Linki(mm), linki);
    EXPECT_EQ(Liczba(u"select count(*) from PrtMag"_s), partie);
    SprawdzSpojnosc(mm);

    // Two issued lots of one price and number make one clone, and the plus line one link to it.
    const int x = NowyTowar(u"X"_s);
    Dostawa("3", 3, 1, "4", u"L3"_s, x);
    Dostawa("2", 4, 1, "4", u"L3"_s, x);
    const int v = NowyTowar(u"V"_s);
    const int mm2 = Dok(78, 11);
    Poz(mm2, 1, x, "-5", "0");
    Poz(mm2, 2, v, "5", "0");
    Rozlicz(mm2);
    const int klon = Liczba(u"select PMId from PrtMag where TowId = :T"_s, {{u"T"_s, v}});
    EXPECT_EQ(Linki(mm2).section(u' ', 2), u"2:%1:0:5 2:%1:1:-"_s.arg(klon));
    SprawdzSpojnosc(mm2);
}

TEST_P(RozliczanieTest, WarehousePricesFollowTheLots)
{
    Dostawa("2", 1, 1, "10");
    Dostawa("1", 2, 1, "13");
    const int wz = Dok(5);
    Poz(wz, 1, Towar(), "-3", "20");
    Rozlicz(wz);
    EXPECT_EQ(Tekst(u"select CenaMag from PozDok where DokId = :D"_s, {{u"D"_s, wz}}).toDouble(), 11.0);
    auto wartosci = [&](int dok) {
        auto q = Otworz(u"select CenaMag, Netto, Podatek from PozDok where DokId = :D"_s, {{u"D"_s, dok}});
        return std::tuple(q->FieldByName(u"CenaMag"_s).GetAsCurrency(), q->FieldByName(u"Netto"_s).GetAsCurrency(),
                          q->FieldByName(u"Podatek"_s).GetAsCurrency());
    };
    EXPECT_EQ(wartosci(wz), std::tuple(K("11"), K("-33"), K("-7.59")));
    SprawdzSpojnosc(wz);

    // A line of TypPoz 7: 4 issued at 5.00, 1 coming in at the same price.
    const int inny = NowyTowar(u"T7"_s);
    Dostawa("10", 1, 1, "5", {}, inny);
    const int dok = Dok(5, 11);
    Baza().ExecSQL(u"insert into PozDok (DokId, Kolejnosc, TowId, TypPoz, IloscPlus, IloscMinus, CenaPoRab, Stawka) "
                   "values (:D, 1, :T, 7, 1, 4, 5, 0)"_s,
                   {{u"D"_s, dok}, {u"T"_s, inny}});
    Rozlicz(dok);
    EXPECT_EQ(std::get<1>(wartosci(dok)), K("-15"));
    SprawdzSpojnosc(dok);

    // Service lines without settled services keep their warehouse price; stored values are cleared.
    const int usluga = NowyTowar(u"U"_s);
    const int uslugi = Dok(5, 12);
    for (int kol : {1, 2})
        Poz(uslugi, kol, usluga, "-1", "30", 1, 2, {}, "7");
    Baza().ExecSQL(u"update PozDok set Netto = 5, Podatek = 1 where DokId = :D and Kolejnosc = 2"_s,
                   {{u"D"_s, uslugi}});
    TMacSetOfIntegers obie;
    obie.Add(1);
    obie.Add(2);
    Rozlicz(uslugi, &obie);
    EXPECT_EQ(Liczba(u"select count(*) from PozDok where DokId = :D and CenaMag = 7 and Netto is null "
                     "and Podatek is null"_s,
                     {{u"D"_s, uslugi}}),
              2);
}

// The settlement sums a line's lot values at six decimals and stores the price and the values with four: an
// issue of 0.001 from a lot at 12.3456 is worth 0.012346, so its warehouse price is 12.346, not the 12.3 of
// a value cut to 0.0123; and a price change's plus line of 0.007 at 1.2345 is worth 0.008642, so the lot it
// opens costs 1.2346 (0.0086 / 0.007 would be 1.2286).
TEST_P(RozliczanieTest, LotValuesKeepSixDecimalsUntilThePriceIsStored)
{
    Dostawa("5", 1, 1, "12.3456");
    const int wz = Dok(5);
    Poz(wz, 1, Towar(), "-0.001", "20");
    Rozlicz(wz);
    auto q = Otworz(u"select CenaMag, Netto, Podatek from PozDok where DokId = :D"_s, {{u"D"_s, wz}});
    EXPECT_EQ(q->FieldByName(u"CenaMag"_s).GetAsCurrency(), K("12.346"));
    EXPECT_EQ(q->FieldByName(u"Netto"_s).GetAsCurrency(), K("-0.0123"));
    EXPECT_EQ(q->FieldByName(u"Podatek"_s).GetAsCurrency(), K("-0.0028"));
    SprawdzSpojnosc(wz);

    const int y = NowyTowar(u"Y"_s);
    const int mm = Dok(78, 11);
    Poz(mm, 1, y, "0.007", "1.2345");
    Rozlicz(mm);
    const int nowa = NowaPartiaDokumentu(mm, 1);
    ASSERT_GT(nowa, 0);
    EXPECT_EQ(Kolumna(nowa, u"CenaZak"_s, y).toDouble(), 1.2346);
    SprawdzSpojnosc(mm);
}

TEST_P(RozliczanieTest, ARecipeSpreadsItsCostOverItsProducts)
{
    Dostawa("10", 1, 1, "10");
    // By the products' reference values, or by their quantities once a product has no reference price.
    const struct {
        const char* Cena1;
        const char* Cena2;
    } przypadki[] = {{"20", "20"}, {"0", "30"}};
    for (const auto& c : przypadki) {
        const int p1 = NowyTowar(QString::fromLatin1(c.Cena1) + u"P1"_s);
        const int p2 = NowyTowar(QString::fromLatin1(c.Cena1) + u"P2"_s);
        const int rec = Dok(25);
        Poz(rec, 1, Towar(), "-10", "10");
        Poz(rec, 2, p1, "3", c.Cena1);
        Poz(rec, 3, p2, "1", c.Cena2);
        // The net total a save gives it: its lines' values do not balance.
        Baza().ExecSQL(u"update Dok set Netto = -20 where DokId = :D"_s, {{u"D"_s, rec}});
        Rozlicz(rec);
        EXPECT_EQ(Kolumna(NowaPartiaDokumentu(rec, 2), u"CenaZak"_s, p1).toDouble(), 25.0) << c.Cena1;
        EXPECT_EQ(Kolumna(NowaPartiaDokumentu(rec, 3), u"CenaZak"_s, p2).toDouble(), 25.0) << c.Cena1;
        SprawdzSpojnosc(rec);
    }
    // No cent of the balance fits a product's unit price, so the products keep their price form.
    EXPECT_EQ(Tekst(u"select min(Metoda) || '/' || max(Metoda) from PozDok P, Dok D "
                    "where D.DokId = P.DokId and D.TypDok = 25 and P.IloscPlus > 0"_s),
              u"1/1"_s);
}

TEST_P(RozliczanieTest, TheCheckComparesLinesWithTheirMovementLinks)
{
    const int lot = Dostawa("100", 1);
    const struct {
        int TypPoz;
        const char* Link;
        bool Poprawne;
    } przypadki[] = {
        {1, "-4.9995", true}, {1, "-4.998", false}, {1, "-5", true}, {5, nullptr, true}, {5, "-1", false},
        {6, "-1", false},     {1, nullptr, false},
    };
    for (const auto& c : przypadki) {
        const int wz = Dok(5);
        Poz(wz, 1, Towar(), "-5", "20", c.TypPoz);
        if (c.Link)
            NowePowiazanie(lot, 0, wz, 1, QVariant::fromValue(K(c.Link)));
        EXPECT_EQ(Modul()->CzyRozliczeniePoprawne(wz, Magazyn(), true, 0, 0, 5), c.Poprawne)
            << c.TypPoz << " " << (c.Link ? c.Link : "-");
    }
}

TEST_P(RozliczanieTest, CorrectionsMoveTheInvoiceLinksWithTheirLines)
{
    const int a = Dostawa("20", 1);
    // An invoice of 10 on lot a, corrected down to 6; then one of 6 corrected up to 10.
    for (const auto& [przed, po, wynik] :
         std::vector<std::tuple<const char*, const char*, const char*>>{{"10", "6", "6"}, {"6", "10", "10"}}) {
        const int wz = Dok(5, 10, 1);
        Poz(wz, 1, Towar(), (u"-"_s + QString::fromLatin1(przed)).toLatin1().constData(), "20");
        Rozlicz(wz);
        TNaglowek n;
        n.Typ = 33;
        n.Kolejny = 2;
        const int fv = Dok(n);
        Baza().ExecSQL(u"insert into Rozlicza (DokId, RozliczanyDokId, Kolejnosc) values (:F, :W, 1)"_s,
                       {{u"F"_s, fv}, {u"W"_s, wz}});
        Poz(fv, 1, Towar(), przed, "20", 0);
        Rozlicz(fv);
        ASSERT_EQ(Linki(fv), u"1:%1:6:%2"_s.arg(a).arg(QString::fromLatin1(przed)));
        const auto [kor, stan] = Korekta(fv, przed, po);
        EXPECT_EQ(Linki(stan), u"1:%1:6:-%2"_s.arg(a).arg(QString::fromLatin1(przed)));
        Rozlicz(kor);
        EXPECT_EQ(Linki(kor), u"1:%1:6:%2"_s.arg(a).arg(QString::fromLatin1(wynik)));
        for (int d : {wz, fv, stan, kor})
            SprawdzSpojnosc(d);
    }
}

TEST_P(RozliczanieTest, AVatChangeCopiesTheLotsUnderTheNewRate)
{
    const int zrodlo = Dostawa("5", 1);
    const int dok = Dok(100);
    Poz(dok, 1, Towar(), "5", "10", 4);
    Baza().ExecSQL(u"insert into PozDok (DokId, Kolejnosc, TowId, NrPozycji, TypPoz, IloscPlus, CenaPoRab, Stawka) "
                   "values (:D, 2, :T, 2, 1, 5, 10, 800)"_s,
                   {{u"D"_s, dok}, {u"T"_s, Towar()}});
    Rozlicz(dok);
    const int kopia = Liczba(u"select PMId from SzczegPrtMag where TypDanych = 0 and Tekst = :T"_s,
                             {{u"T"_s, u"%1;VAT;%2"_s.arg(zrodlo).arg(dok)}});
    ASSERT_GT(kopia, 0);
    EXPECT_EQ(Kolumna(kopia, u"Stawka"_s), u"800"_s);
    EXPECT_EQ(Linki(dok), u"1:%1:0:-5 2:%2:0:5 2:%2:1:-"_s.arg(zrodlo).arg(kopia));
    // Saved again, the copy is found by its marker.
    Rozlicz(dok);
    EXPECT_EQ(Linki(dok), u"1:%1:0:-5 2:%2:0:5 2:%2:1:-"_s.arg(zrodlo).arg(kopia));
    SprawdzSpojnosc(dok);
}

TEST_P(RozliczanieTest, StockTakingAndServiceLinksFollowWhatTheLineWants)
{
    const int a = Dostawa("5", 1);
    const int b = Dostawa("5", 2);
    const int rem = Dok(16);
    Poz(rem, 1, Towar(), "2", "10");
    for (const auto& [pm, zn, ilosc] : std::vector<std::tuple<int, int, const char*>>{
             {a, 3, "5"}, {a, 4, "5"}, {a, 0, "1"}, {b, 3, "5"}, {b, 4, "7"}})
        NowePowiazanie(pm, zn, rem, 1, QVariant::fromValue(K(ilosc)));
    OdswiezDanePartii(Wykazy(), Towar(), a, false, true, false, TDateTime(), false);
    Rozlicz(rem);
    // No difference on a: its movement goes; b's difference of 2 is linked.
    EXPECT_EQ(Linki(rem), u"1:%2:0:2 1:%1:3:5 1:%2:3:5 1:%1:4:5 1:%2:4:7"_s.arg(a).arg(b));
    EXPECT_EQ(Tekst(u"select Tekst from TekstDok where DokId = :D and Znaczenie = 113"_s, {{u"D"_s, rem}}), u"1"_s);
    SprawdzSpojnosc(rem);

    // A service line that wants nothing loses its purchase link.
    const int usluga = NowyTowar(u"U"_s);
    const int pz = Dok(2, 12);
    Poz(pz, 1, usluga, "1", "30", 1, 2);
    const int lot = Dostawa("1", 3, 1, "30", {}, usluga);
    NowePowiazanie(lot, 9, pz, 1, QVariant::fromValue(K("1")), usluga);
    Rozlicz(pz);
    EXPECT_EQ(Linki(pz), QString());
    SprawdzSpojnosc(pz);
}

TEST_P(RozliczanieTest, ASupplierReturnTakesOnlyItsSuppliersLotsAtItsPrice)
{
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa) values ('D7')"_s);
    const int d7 = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa) values ('D8')"_s);
    const int d8 = Baza().PobierzAutoId();
    Dostawa("5", 1, 1, "10", {}, -1, d8);
    const int swoja = Dostawa("5", 2, 1, "10", {}, -1, d7);
    Dostawa("5", 3, 1, "12", {}, -1, d7);
    TNaglowek n;
    n.Typ = 4;
    n.Kontr = d7;
    const int zwrot = Dok(n);
    Poz(zwrot, 1, Towar(), "-3", "10");
    Rozlicz(zwrot);
    EXPECT_EQ(Linki(zwrot), u"1:%1:0:-3"_s.arg(swoja));
    SprawdzSpojnosc(zwrot);
}

TEST_P(RozliczanieTest, NewLotsAreNumberedUnderTheCountersLock)
{
    Baza().ExecSQL(u"insert into NumDok (TypNumeru, Licznik, Format) values (1001, 41, 'L\\N')"_s);
    const int pz = Dok(2);
    Poz(pz, 1, Towar(), "5", "10");
    Poz(pz, 2, Towar(), "1", "10");
    Rozlicz(pz);
    const QString pierwszy = Kolumna(NowaPartiaDokumentu(pz, 1), u"NrPartii"_s);
    const QString drugi = Kolumna(NowaPartiaDokumentu(pz, 2), u"NrPartii"_s);
    EXPECT_TRUE(pierwszy.startsWith(u'L') && pierwszy.endsWith(u"42"_s)) << pierwszy.toStdString();
    EXPECT_TRUE(drugi.endsWith(u"43"_s)) << drugi.toStdString();
    EXPECT_EQ(Liczba(u"select Licznik from NumDok where TypNumeru = 1001"_s), 43);
    SprawdzSpojnosc(pz);
}

TEST_P(RozliczanieTest, AnInternalIssueSellsAtItsNewWarehousePrice)
{
    Dostawa("5", 1, 1, "10");
    const int rw = Dok(10);
    Poz(rw, 1, Towar(), "-2", "50");
    // A line entered at a price of its own; the first keeps the warehouse-price form it was entered in.
    Poz(rw, 2, Towar(), "-2", "50");
    Baza().ExecSQL(u"update PozDok set Metoda = 2 where DokId = :D and Kolejnosc = 2"_s, {{u"D"_s, rw}});
    Rozlicz(rw);
    auto q = Otworz(u"select CenaMag, CenaPoRab, CenaPrzedRab, Metoda from PozDok where DokId = :D order by Kolejnosc"_s,
                    {{u"D"_s, rw}});
    for (int metoda : {0, 1}) {
        EXPECT_EQ(q->FieldByName(u"CenaMag"_s).GetAsCurrency(), K("10"));
        EXPECT_EQ(q->FieldByName(u"CenaPoRab"_s).GetAsCurrency(), K("10"));
        EXPECT_EQ(q->FieldByName(u"CenaPrzedRab"_s).GetAsCurrency(), K("10"));
        EXPECT_EQ(q->FieldByName(u"Metoda"_s).GetAsInteger(), metoda);
        q->Next();
    }
    SprawdzSpojnosc(rw);
}

TEST_P(RozliczanieTest, ALineUsedUpByItsFirstLinksDropsTheRest)
{
    // A receipt of 10 spread over two lots of 5 at its price, lowered to 5: the first link keeps 5 and the
    // second goes, so the links never carry more than the line.
    const int pz = Dok(2);
    Poz(pz, 1, Towar(), "10", "10");
    const int a = Dostawa("1", 1);
    const int b = Dostawa("1", 1);
    for (int pm : {a, b}) {
        NowePowiazanie(pm, 0, pz, 1, QVariant::fromValue(K("5")));
        OdswiezDanePartii(Wykazy(), Towar(), pm, false, true, false, TDateTime(), false);
    }
    Baza().ExecSQL(u"update PozDok set IloscPlus = 5 where DokId = :D"_s, {{u"D"_s, pz}});
    Rozlicz(pz);
    EXPECT_EQ(Linki(pz), u"1:%1:0:5"_s.arg(a));
    SprawdzSpojnosc(pz);
}

TEST_P(RozliczanieTest, ChangedDocumentsAreStampedInGroupsOf255)
{
    auto m = Modul();
    m->UstawZmienionePozycje(-1, nullptr);
    Baza().StartTransakcji();
    for (int i = 0; i < 256; ++i) {
        const int pz = Dok(2);
        Poz(pz, 1, Towar(), "1", "10");
        m->RozliczDokument(pz, Magazyn(), nullptr, 1, DzienMarca(10), true, -1, 0, 0, 2);
    }
    Baza().KoniecTransakcji();
    ASSERT_EQ(m->PodajZmienioneDokumenty().size(), 256u);
    const qint64 przed = Polecenia();
    m->OznaczZmienioneDokumenty();
    EXPECT_EQ(Polecenia() - przed, 2);
    EXPECT_EQ(Liczba(u"select count(*) from Dok where TypDok = 2 and Zmiana is null"_s), 0);
}

TEST_P(RozliczanieTest, APressSettlementTakesWhatItSettlesFromTheDeliveredLot)
{
    const int dostawa = Dok(81, 1);
    Poz(dostawa, 1, Towar(), "10", "2.5");
    Rozlicz(dostawa);
    const int lot = NowaPartiaDokumentu(dostawa, 1);
    const int rozl = Dok(82, 5);
    Baza().ExecSQL(u"insert into Zaleznosc (DokId, PoprzedniDokId) values (:D, :P)"_s,
                   {{u"D"_s, rozl}, {u"P"_s, dostawa}});
    Baza().ExecSQL(u"insert into RozliczeniePartii (RozDokId, RozKolejnosc, PrtDokId, PrtKolejnosc, Rozliczenie) "
                   "values (:R, 1, :P, 1, 4)"_s,
                   {{u"R"_s, rozl}, {u"P"_s, dostawa}});
    Poz(rozl, 1, Towar(), "-4", "3");
    Rozlicz(rozl);
    EXPECT_EQ(Linki(rozl), u"1:%1:0:-4"_s.arg(lot));
    EXPECT_EQ(Ilosc(lot, u"Pozostalo"_s), K("6"));
    EXPECT_EQ(Otworz(u"select CenaMag from PozDok where DokId = :D"_s, {{u"D"_s, rozl}})
                  ->FieldByName(u"CenaMag"_s)
                  .GetAsCurrency(),
              K("2.5"));
    SprawdzSpojnosc(rozl);
}

// With the check of saved lines switched on, a save whose lots give its lines new warehouse prices still goes
// through, and the prices stay those of the lots.
TEST_P(RozliczanieTest, ACheckedSaveKeepsThePricesItsLotsGive)
{
    Wykazy()->WeryfikacjaPozycji = true;
    Dostawa("5", 1, 1, "10");
    auto d = Nowy();
    d->UstawTypDok(5);
    d->UstawMagId(Magazyn());
    d->UstawDate(DzienMarca(10));
    TDmQORPozycjeDok& p = *d->PodajPozycje();
    p.DodajPozycje(Towar());
    p.UstawTypPoz(1);
    p.UstawStawke(2300);
    p.UstawIlosciICene(K("20"), Currency(), K("2"));
    const int wz = d->Zapisz();
    EXPECT_EQ(Otworz(u"select CenaMag from PozDok where DokId = :D"_s, {{u"D"_s, wz}})
                  ->FieldByName(u"CenaMag"_s)
                  .GetAsCurrency(),
              K("10"));
    SprawdzSpojnosc(wz);

    // Saved again with a changed quantity, the check still agrees with what the lots made of the line.
    auto w = Nowy();
    w->Wczytaj(wz);
    w->PodajPozycje()->UstawPozycje(0);
    w->PodajPozycje()->UstawIlosciICene(K("20"), Currency(), K("3"));
    w->Zapisz();
    EXPECT_EQ(Linki(wz), u"1:%1:0:-3"_s.arg(FOstatniaPartia));
    SprawdzSpojnosc(wz);
}

// With services settled by lots, a delivered service keeps its purchase on a lot of its own: saved again
// unchanged the run only reads, a new quantity moves the one link.
TEST_P(RozliczanieTest, AServicePurchaseFollowsItsLine)
{
    Wykazy()->PodajParametr(721)->SetAsString(u"1"_s);
    const int usluga = NowyTowar(u"U"_s);
    const int pz = Dok(2);
    Poz(pz, 1, usluga, "2", "30", 1, 2);
    Rozlicz(pz);
    const QString przed = Linki(pz);
    const int lot = Liczba(u"select max(PMId) from RozPrtMag where DokId = :D and Znaczenie = 9"_s, {{u"D"_s, pz}});
    EXPECT_TRUE(przed.contains(u"1:%1:9:2"_s.arg(lot))) << przed.toStdString();

    const qint64 poczatek = Polecenia();
    Rozlicz(pz);
    EXPECT_EQ(Linki(pz), przed);
    SprawdzSamOdczyt(poczatek);

    Baza().ExecSQL(u"update PozDok set IloscPlus = 3 where DokId = :D"_s, {{u"D"_s, pz}});
    Rozlicz(pz);
    EXPECT_TRUE(Linki(pz).contains(u"1:%1:9:3"_s.arg(lot))) << Linki(pz).toStdString();
}

// Two invoice lines of one goods item share the issue of their WZ: what the last line takes beyond its
// quantity goes on the same lot to the line still uncovered.
TEST_P(RozliczanieTest, InvoiceLinesShareTheirIssueInListOrder)
{
    const int a = Dostawa("20", 1);
    const int wz = Dok(5, 10, 1);
    Poz(wz, 1, Towar(), "-8", "20");
    Rozlicz(wz);
    TNaglowek n;
    n.Typ = 33;
    n.Kolejny = 2;
    const int fv = Dok(n);
    Baza().ExecSQL(u"insert into Rozlicza (DokId, RozliczanyDokId, Kolejnosc) values (:F, :W, 1)"_s,
                   {{u"F"_s, fv}, {u"W"_s, wz}});
    Poz(fv, 1, Towar(), "3", "20", 0);
    Poz(fv, 2, Towar(), "5", "20", 0);
    Rozlicz(fv);
    EXPECT_EQ(Linki(fv), u"1:%1:6:3 2:%1:6:5"_s.arg(a));
    SprawdzSpojnosc(fv);
}

// A recipient's return that an earlier correction settles goes back to the lot whose sale the correction
// lowered, and the correction settled again keeps its links.
TEST_P(RozliczanieTest, AReturnSettledByACorrectionGoesBackToTheLotTheCorrectionFreed)
{
    const int a = Dostawa("5", 1);
    const int b = Dostawa("5", 2);
    const int wz = Dok(5, 10, 1);
    Poz(wz, 1, Towar(), "-10", "20");
    Rozlicz(wz);
    ASSERT_EQ(Linki(wz), u"1:%1:0:-5 1:%2:0:-5"_s.arg(a).arg(b));
    TNaglowek n;
    n.Typ = 33;
    n.Kolejny = 2;
    const int fv = Dok(n);
    Baza().ExecSQL(u"insert into Rozlicza (DokId, RozliczanyDokId, Kolejnosc) values (:F, :W, 1)"_s,
                   {{u"F"_s, fv}, {u"W"_s, wz}});
    Poz(fv, 1, Towar(), "10", "20", 0);
    Rozlicz(fv);
    ASSERT_EQ(Linki(fv), u"1:%1:6:5 1:%2:6:5"_s.arg(a).arg(b));
    const auto [kor, stan] = Korekta(fv, "10", "7");
    Rozlicz(kor);
    EXPECT_EQ(Linki(kor), u"1:%1:6:5 1:%2:6:2"_s.arg(a).arg(b));
    const int zwrot = Dok(7, 12, 1);
    Baza().ExecSQL(u"insert into Rozlicza (DokId, RozliczanyDokId, Kolejnosc) values (:F, :W, 1)"_s,
                   {{u"F"_s, kor}, {u"W"_s, zwrot}});
    Poz(zwrot, 1, Towar(), "3", "20");
    Rozlicz(zwrot);
    EXPECT_EQ(Linki(zwrot), u"1:%1:0:3"_s.arg(b));
    Rozlicz(kor);
    EXPECT_EQ(Linki(kor), u"1:%1:6:5 1:%2:6:2"_s.arg(a).arg(b));
    for (int d : {wz, fv, stan, kor, zwrot})
        SprawdzSpojnosc(d);
}

// An invoice keeps a taken-over issue on a lot of another warehouse but not a reservation there, and
// reserves in its own warehouse instead; the nested run for an invoice deletes no stale link and reserves
// nothing by FIFO.
TEST_P(RozliczanieTest, AnInvoiceReservesOnlyInItsWarehouseAndANestedRunDeletesNothing)
{
    const int a = Dostawa("20", 1);
    const int x = Dostawa("10", 2);
    DoInnegoMagazynu(x);
    const int wz = Dok(5, 10, 1);
    Poz(wz, 1, Towar(), "-1", "20");
    NowePowiazanie(x, 0, wz, 1, QVariant::fromValue(K("-1")));
    const int fv = Faktura(wz, "5");
    NowePowiazanie(x, 5, fv, 1, QVariant::fromValue(K("2")));
    NowePowiazanie(x, 6, fv, 1, QVariant::fromValue(K("1")));
    OdswiezDanePartii(Wykazy(), Towar(), x, false, true, false, TDateTime(), false);
    const QString przed = Linki(fv);

    auto zagniezdzony = TDmQORWDBase::Utworz<TDmQORRozliczanieDokumentu>(nullptr, 4, Wykazy());
    zagniezdzony->UstawZmienionePozycje(-1, nullptr);
    EXPECT_TRUE(zagniezdzony->RozliczDokument(fv, Magazyn(), nullptr, 2, DzienMarca(10), true, -1, 0, 0, 33));
    EXPECT_EQ(Linki(fv), przed);

    Rozlicz(fv);
    EXPECT_EQ(Linki(fv), u"1:%1:5:4 1:%2:6:1"_s.arg(a).arg(x));
    EXPECT_EQ(Ilosc(x, u"Rezerwacja"_s), Currency());
    SprawdzSpojnosc(fv);
}

// A correction keeps only issue links on its own warehouse's lots: a reservation it holds and a link to a lot
// of another warehouse go.
TEST_P(RozliczanieTest, ACorrectionDropsItsReservationsAndOtherWarehousesLinks)
{
    const int a = Dostawa("20", 1);
    const int x = Dostawa("5", 2);
    DoInnegoMagazynu(x);
    const int wz = Dok(5, 10, 1);
    Poz(wz, 1, Towar(), "-10", "20");
    Rozlicz(wz);
    const int fv = Faktura(wz, "10");
    Rozlicz(fv);
    const auto [kor, stan] = Korekta(fv, "10", "6");
    NowePowiazanie(a, 5, kor, 1, QVariant::fromValue(K("2")));
    NowePowiazanie(x, 6, kor, 1, QVariant::fromValue(K("1")));
    for (int pm : {a, x})
        OdswiezDanePartii(Wykazy(), Towar(), pm, false, true, false, TDateTime(), false);
    Rozlicz(kor);
    EXPECT_EQ(Linki(kor), u"1:%1:6:6"_s.arg(a));
    EXPECT_EQ(Ilosc(a, u"Rezerwacja"_s), Currency());
    for (int d : {wz, fv, stan, kor})
        SprawdzSpojnosc(d);
}

} // namespace
