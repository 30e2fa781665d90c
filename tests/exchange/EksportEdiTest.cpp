// The EDI export of a schedule entry pair through a converter that copies the working file: the file against
// a golden one, the variants of one entry, and the import parser reading back every value it acts on.

#include "tests/exchange/EdiTest.h"

#include "contractors/DmQORKontrahent.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "exchange/GrupyEdi.h"
#include "exchange/OknoZapisuEdi.h"
#include "exchange/PlikTekstowyEdi.h"
#include "exchange/SterownikEdiStd.h"
#include "exchange/WartosciEdi.h"
#include "exchange/WpisHarmonogramuEdi.h"
#include "framework/Postep.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/exchange/ZajetyFolder.h"
#include "tests/support/OtwieraniePlikow.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTime>
#include <csignal>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
// A schedule entry as the schedule's record would give it.
class WpisTestowy : public TWpisHarmonogramuEdi
{
public:
    int Typ = 0;
    QString Nazwa;
    TDateTime Od, Do;
    QList<int> Sklepy;
    bool Narzuca = false, Blokuje = false;
    std::map<int, std::array<double, 4>> Ceny;

    int PodajHarmTyp() override { return Typ; }
    QString PodajNazwe() override { return Nazwa; }
    TDateTime PodajWaznyOd() override { return Od; }
    TDateTime PodajWaznyDo() override { return Do; }
    void PodajSklepy(TMacSetOfIntegers& s) override
    {
        for (int id : Sklepy)
            s.Add(id);
    }
    bool CzyNarzucaSklepy() override { return Narzuca; }
    bool CzyBlokujeCeny() override { return Blokuje; }
    bool PodajCenyTowaru(int towId, Currency& det, Currency& noc, Currency& dod, Currency& hurt) override
    {
        det = noc = dod = hurt = Currency();
        const auto it = Ceny.find(towId);
        if (it == Ceny.end())
            return false;
        det = Currency::FromDouble(it->second[0]);
        noc = Currency::FromDouble(it->second[1]);
        dod = Currency::FromDouble(it->second[2]);
        hurt = Currency::FromDouble(it->second[3]);
        return true;
    }
};

TDateTime Chwila(int dzien, int godzina)
{
    return TDateTime::FromQDateTime(QDateTime(QDate(2026, 3, dzien), QTime(godzina, 30)));
}

class EksportEdi : public EdiTest
{
protected:
    void SetUp() override
    {
        EdiTest::SetUp();
        if (IsSkipped())
            return;
        Cel = Katalog.filePath(u"wynik.edi"_s);
        Konwerter.QORDLLEdiPrzedEksportem = [this](void*, const void*, QString& nazwa, QString& filtr,
                                                   QString&, qint32& pokaz) {
            nazwa = Cel;
            filtr = u"EDI (*.edi)|*.edi"_s;
            pokaz = 0;
            return 1;
        };
        Konwerter.QORDLLEdiEksportujDokument = [this](void*, const void*, const QString& roboczy,
                                                      const QString& cel) {
            QFile::remove(cel);
            return Odmowa ? 0 : (QFile::copy(roboczy, cel) ? 1 : 0);
        };
    }

    QByteArray Eksportuj(WpisTestowy* zakup, WpisTestowy* sprzedaz, const QList<int>& towary)
    {
        auto edi = UtworzEdi();
        edi->EksportujWpisHZC(zakup, sprzedaz, towary);
        QFile f(Cel);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    // A saved document of its header only.
    int DokumentWBazie(int typ, const QString& nr, const QString& data)
    {
        Baza().ExecSQL(u"insert into Dok (TypDok, NrDok, Data, Aktywny) values (:Typ, :Nr, :Data, 1)"_s,
                       {{u"Typ"_s, typ}, {u"Nr"_s, nr}, {u"Data"_s, data}});
        return Otworz(u"select max(DokId) as Id from Dok"_s)->FieldByName(u"Id"_s).GetAsInteger();
    }

    // A sales-price change of one goods item from the 3rd at 6:30, with the first parameter off.
    void ZmianaCenSprzedazy(WpisTestowy& sprzedaz, int towar)
    {
        sprzedaz.Nazwa = u"Zmiana"_s;
        sprzedaz.Od = Chwila(3, 6);
        sprzedaz.Ceny[towar] = {10, 0, 0, 0};
        Parametr(0, u"0"_s);
    }

    // An unsaved invoice of one goods item, a line of 10 at 1 for each rate given.
    auto Faktura(const std::vector<int>& stawki)
    {
        const int a = Towar(u"5900000000011"_s);
        auto dok = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
        dok->Nowy();
        dok->UstawTypDok(33);
        dok->UstawNrDok(u"FV 2/2026"_s);
        TDmQORPozycjeDok& p = *dok->PodajPozycje();
        for (const int stawka : stawki) {
            p.DodajPozycje(a);
            p.UstawTypPoz(1);
            p.UstawStawke(stawka);
            p.UstawIlosciICene(Currency::FromInt(10), Currency::FromInt(1), Currency());
        }
        return dok;
    }

    QString Cel;
    bool Odmowa = false;
};

TRELVO_NA_OBU_SILNIKACH(EksportEdi);

TEST_P(EksportEdi, ParaWpisowHarmonogramu)
{
    const int a = Towar(u"5900000000011"_s);
    KodDodatkowy(a, u"5900000000066"_s, 6);
    const int b = Towar(u""_s);
    KodDodatkowy(b, u"5900000000042"_s, 12);
    const int c = Towar(u"5900000000028"_s);
    Baza().ExecSQL(u"update Towar set Nazwa = 'Kawa {mielona}' where TowId = :T"_s, {{u"T"_s, a}});
    Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu) values (7, 12)"_s);

    WpisTestowy zakup, sprzedaz;
    zakup.Typ = 1;
    zakup.Nazwa = u"Promocja\r\nTypDok:PZ"_s;
    zakup.Od = Chwila(2, 8);
    zakup.Do = Chwila(9, 20);
    zakup.Ceny[a] = {4.5, 0, 0, 0};
    sprzedaz.Typ = 1;
    sprzedaz.Od = Chwila(3, 6);
    sprzedaz.Do = Chwila(10, 22);
    sprzedaz.Sklepy = {7};
    sprzedaz.Ceny[a] = {10, 9, 8, 7};
    sprzedaz.Ceny[b] = {20, 0, 0, 18};
    Parametr(0, u"1"_s);

    const QByteArray plik = Eksportuj(&zakup, &sprzedaz, {a, b, c});
    QFile wzorzec(QStringLiteral(TRELVO_TEST_DATA "/eksport_edi/hzc_para.edi"));
    wzorzec.open(QIODevice::ReadOnly);
    EXPECT_EQ(QString::fromLatin1(plik)
                  .replace(u"TowId{%1}"_s.arg(a), u"TowId{A}"_s)
                  .replace(u"TowId{%1}"_s.arg(b), u"TowId{B}"_s)
                  .toLatin1(),
              wzorzec.readAll());

    // The import reads back what it acts on. Goods without a main code give "code;quantity" as their code,
    // which the import takes as one code: the form other installations read.
    auto edi = UtworzEdi();
    Wczytaj(*edi, CzytajLiniePlikuEdi(Cel));
    EXPECT_EQ(edi->Naglowek.Tekst(u"TypDok"_s), u"HZC_PROMOCJA"_s);
    EXPECT_EQ(edi->Naglowek.Tekst(u"NazwaHZC"_s), u"Promocja  TypDok:PZ"_s);
    EXPECT_EQ(edi->Naglowek.Tekst(u"SklepyHZC"_s), u"12"_s);
    EXPECT_EQ(edi->Naglowek.Tekst(u"Data3"_s), u"03.03.2026"_s);
    EXPECT_EQ(edi->Naglowek.Tekst(u"Data4DoCzas"_s), u"22.30"_s);
    ASSERT_EQ(edi->DSLinie.size(), 2u);
    const TLiniaEDI& la = edi->DSLinie[0];
    EXPECT_EQ(la.Nazwa, u"Kawa mielona"_s);
    EXPECT_EQ(la.Kody.value_or(QString()).section(u';', 0, 0), u"5900000000011"_s);
    EXPECT_EQ(la.Cena, Currency::FromDouble(4.5));
    EXPECT_FALSE(la.CenaBrutto);
    EXPECT_EQ(la.CenaSp, Currency::FromDouble(12.3));
    EXPECT_TRUE(la.CenaSpBrutto);
    EXPECT_EQ(la.CenaHurt, Currency::FromDouble(8.61));
    EXPECT_EQ(la.Stawka, 2300);
    const TLiniaEDI& lb = edi->DSLinie[1];
    EXPECT_FALSE(lb.Cena.has_value());
    // The named exception: a goods item without a main code is written with "code;quantity" as its code, a
    // form other installations read, which this parser does not take as the code.
    EXPECT_NE(lb.Kody.value_or(QString()), u"5900000000042"_s);
    EXPECT_TRUE(CzytajLiniePlikuEdi(Cel).at(33).contains(u"Kod{5900000000042;12}"_s));
    EXPECT_EQ(lb.CenaSp, Currency::FromDouble(24.6));
}

TEST_P(EksportEdi, TylkoWpisCenSprzedazy)
{
    const int a = Towar(u"5900000000011"_s);
    WpisTestowy sprzedaz;
    ZmianaCenSprzedazy(sprzedaz, a);
    // The working file names contractors and prices: it is the user's alone from the moment it is made.
    const QString roboczy = Ustawienia::KatalogPrywatny(u"EDI"_s);
    QFile::remove(QDir(roboczy).filePath(u"EDI.exp"_s));
    const mode_t maska = ::umask(022);
    TOtwieraniePlikow otwieranie(roboczy);
    const QString tekst = QString::fromLatin1(Eksportuj(nullptr, &sprzedaz, {a}));
    ::umask(maska);
    EXPECT_EQ(otwieranie.TrybPliku(u"EDI.exp"_s), 0600);
    EXPECT_TRUE(
        tekst.startsWith(u"TypDok:HZC_ZMIANA\r\nNazwaHZC:Zmiana\r\nData:03.03.2026\r\nDataOdCzas:06.30\r\n"
                         "SklepyHZC:0\r\nNazwaWystawcy:"_s))
        << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(u"Data3"_s));
    EXPECT_FALSE(tekst.contains(u"Cena{"_s));
    EXPECT_TRUE(tekst.contains(u"CenaSp{n10.00}"_s));

    // A converter that refuses the conversion is said so.
    Odmowa = true;
    Odpowiedzi odpowiedzi;
    Eksportuj(nullptr, &sprzedaz, {a});
    ASSERT_EQ(odpowiedzi.Pudelka.size(), 1u);
    EXPECT_TRUE(odpowiedzi.Pudelka[0].contains(u"nie powiodła się"_s));
}

// A disk that takes nothing more while the working file is written: the export ends with the write error, and
// no converter is handed a file cut short.
TEST_P(EksportEdi, AWorkingFileTheDiskCannotTakeEndsTheExport)
{
    // The limit on the process's files would hold the SQLite database's own writes as well.
    if (GetParam() == TSilnikBazy::SQLite)
        GTEST_SKIP() << "a full disk is stood for by the process's file-size limit, which binds SQLite too";
    const int a = Towar(u"5900000000011"_s);
    WpisTestowy sprzedaz;
    ZmianaCenSprzedazy(sprzedaz, a);
    rlimit przed{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &przed), 0);
    const auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
    const auto przedEksportem = Konwerter.QORDLLEdiPrzedEksportem;
    Konwerter.QORDLLEdiPrzedEksportem = [&](void* h, const void* d, QString& nazwa, QString& filtr, QString& t,
                                            qint32& pokaz) {
        rlimit pelny = przed;
        pelny.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &pelny);
        return przedEksportem(h, d, nazwa, filtr, t, pokaz);
    };
    bool przekazany = false;
    const auto eksportuj = Konwerter.QORDLLEdiEksportujDokument;
    Konwerter.QORDLLEdiEksportujDokument = [&](void* h, const void* d, const QString& roboczy,
                                               const QString& cel) {
        ::setrlimit(RLIMIT_FSIZE, &przed);
        przekazany = true;
        return eksportuj(h, d, roboczy, cel);
    };
    QString blad;
    try {
        Eksportuj(nullptr, &sprzedaz, {a});
    } catch (const EMException& e) {
        blad = e.MacMessage();
    }
    ::setrlimit(RLIMIT_FSIZE, &przed);
    std::signal(SIGXFSZ, sygnal);
    EXPECT_TRUE(blad.startsWith(u"Nie można zapisać pliku "_s)) << blad.toStdString();
    EXPECT_FALSE(przekazany);
}

TEST_P(EksportEdi, SklepyWpisuWKolejnosciNumerow)
{
    Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu) values (7, 12)"_s);
    Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu) values (8, 3)"_s);
    Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu) values (9, 1)"_s);
    auto edi = UtworzEdi();
    const struct {
        QList<int> Sklepy;
        QString Tekst;
    } przypadki[] = {{{}, u"0"_s}, {{8, 9}, u"1.3"_s}, {{7, 8, 9}, u"1.3.12"_s}, {{55}, u""_s}, {{55, 7}, u"12"_s}};
    for (const auto& p : przypadki) {
        WpisTestowy wpis;
        wpis.Sklepy = p.Sklepy;
        EXPECT_EQ(SklepyWpisuEdi(*edi, wpis), p.Tekst) << p.Sklepy.size();
    }
}

int Odbiorca(TDmQORWDWykazy* wykazy, bool osoba)
{
    auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, wykazy);
    k->Nowy();
    k->UstawNazwa(osoba ? u"Jan Kowalski"_s : u"Hurtownia Lipa"_s);
    k->UstawUlica(u"Lipowa"_s);
    k->UstawNrDomu(u"5"_s);
    k->UstawNrLokalu(u"2"_s);
    k->UstawBank(u"Bank Odbiorcy"_s);
    k->UstawNrSklepu(3);
    k->UstawOsoba(osoba);
    return k->Zapisz();
}

TEST_P(EksportEdi, DokumentZLiniamiIStawkamiVat)
{
    const int a = Towar(u"5900000000011"_s);
    const int b = Towar(u"5900000000028"_s, {}, 0, 0, 800);
    auto dok = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
    dok->Nowy();
    dok->UstawTypDok(33);
    dok->UstawOpcja1(3);
    dok->UstawNrDok(u"FV 1/2026"_s);
    dok->UstawKontrId(Odbiorca(Wykazy.get(), true));
    TDmQORPozycjeDok& p = *dok->PodajPozycje();
    for (const auto& [tow, stawka, cena] :
         {std::tuple{a, 2300, 10.0}, std::tuple{b, 800, 2.5}, std::tuple{a, 2300, 1.0}}) {
        p.DodajPozycje(tow);
        p.UstawTypPoz(1);
        p.UstawStawke(stawka);
        p.UstawIlosciICene(Currency::FromDouble(cena), Currency::FromInt(2), Currency());
    }
    auto edi = UtworzEdi();
    edi->PrawoDanychOsob = false;
    edi->EksportujDokument(dok.get());
    const QStringList linie = CzytajLiniePlikuEdi(Cel);
    auto naglowek = [&](const QString& klucz) -> std::optional<QString> {
        for (const QString& l : linie)
            if (l.startsWith(klucz + u':'))
                return l.mid(klucz.size() + 1);
        return std::nullopt;
    };
    EXPECT_EQ(naglowek(u"TypDok"_s), u"FW_WE"_s);
    EXPECT_EQ(naglowek(u"NazwaOdbiorcy"_s), u"<osoba fizyczna>"_s);
    EXPECT_EQ(naglowek(u"UlicaOdbiorcy"_s), u""_s);
    EXPECT_FALSE(naglowek(u"BankOdbiorcy"_s));
    EXPECT_FALSE(naglowek(u"KontoOdbiorcy"_s));
    EXPECT_TRUE(naglowek(u"NrOdbiorcyWSieciSklepow"_s));
    EXPECT_EQ(naglowek(u"OdbiorcaToCentralaSieci"_s), u"0"_s);
    EXPECT_TRUE(naglowek(u"NrOdbiorcyObcyWSieciSklepow"_s));
    EXPECT_EQ(naglowek(u"IloscLinii"_s), u"3"_s);
    // An export invoice carries no VAT: the total is the net of 2 × 10, 2 × 2.5 and 2 × 1.
    EXPECT_EQ(naglowek(u"DoZaplaty"_s), u"27.00"_s);
    // FW_WE writes every price net.
    for (const QString& l : linie) {
        if (l.startsWith(u"Linia:"_s)) {
            EXPECT_FALSE(l.contains(u"{b"_s)) << l.toStdString();
        }
    }

    // A company recipient keeps its data; its street line joins the numbers.
    dok->UstawKontrId(Odbiorca(Wykazy.get(), false));
    edi->EksportujDokument(dok.get());
    auto edi2 = UtworzEdi();
    Wczytaj(*edi2, CzytajLiniePlikuEdi(Cel));
    EXPECT_EQ(edi2->Naglowek.Tekst(u"UlicaOdbiorcy"_s), u"Lipowa 5/2"_s);
    EXPECT_EQ(edi2->Naglowek.Tekst(u"NazwaUlicyOdbiorcy"_s), u"Lipowa"_s);
    EXPECT_EQ(edi2->Naglowek.Tekst(u"BankOdbiorcy"_s), u"Bank Odbiorcy"_s);
    ASSERT_EQ(edi2->DSLinie.size(), 3u);
    EXPECT_EQ(edi2->DSLinie[1].Cena, Currency::FromDouble(2.5));
    EXPECT_EQ(edi2->DSLinie[1].Stawka, 800);
    EXPECT_EQ(edi2->DSLinie[2].Ilosc, Currency::FromInt(2));
}

// The VAT lines follow the document's breakdown, highest rate first and exempt last, whatever order the lines
// bring the rates in.
TEST_P(EksportEdi, StawkiVatOdNajwyzszej)
{
    auto dok = Faktura({800, -1, 2300, 0, 800, 500});
    auto edi = UtworzEdi();
    edi->EksportujDokument(dok.get());
    QStringList stawki;
    for (const QString& l : CzytajLiniePlikuEdi(Cel))
        if (l.startsWith(u"Stawka:"_s))
            stawki << l.section(u'{', 1, 1).section(u'}', 0, 0);
    EXPECT_EQ(stawki, (QStringList{StawkaVatEdi(2300), StawkaVatEdi(800), StawkaVatEdi(500), StawkaVatEdi(0),
                                   StawkaVatEdi(-1)}));
}

// A working file the disk cannot take whole ends the export with the write error: what was buffered at its
// end is lost, so the converter must not make a target of the rest. The disk fills once the goods lines are
// written, so the database writes as it would.
TEST_P(EksportEdi, PlikRoboczyNaPelnymDyskuKonczyEksportBledem)
{
    auto dok = Faktura(std::vector<int>(10, 2300));
    QFile::remove(Cel);
    rlimit przed{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &przed), 0);
    const auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
    // The progress of the writing tells when the goods lines are done.
    class PelnyDysk : public TPostep
    {
    public:
        explicit PelnyDysk(const rlimit& przed) : Przed(przed) {}
        void UstawTekst1(const QString&) override {}
        void UstawTekst2(const QString& t) override
        {
            if (t == u"Eksport rozbicia na stawki VAT"_s) {
                rlimit limit = Przed;
                limit.rlim_cur = 512;
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
        }
        void UstawTekst3(const QString&) override {}
        void UstawProcent(int) override {}
        bool CzyPrzerwac() override { return false; }
        void WykonajWWatkuOkna(const std::function<void()>& kod) override { kod(); }
        const rlimit& Przed;
    };
    UstawWykonawcePostepu([&](TDmQORWDWykazy*, bool, const QList<QPixmap>*, const TOperacjaZPostepem& o) {
        PelnyDysk postep(przed);
        o(postep);
        return true;
    });
    const auto eksportuj = Konwerter.QORDLLEdiEksportujDokument;
    Konwerter.QORDLLEdiEksportujDokument = [&](void* k, const void* m, const QString& roboczy,
                                               const QString& cel) {
        ::setrlimit(RLIMIT_FSIZE, &przed);
        return eksportuj(k, m, roboczy, cel);
    };
    QString blad;
    try {
        UtworzEdi()->EksportujDokument(dok.get());
    } catch (const EMException& e) {
        blad = e.MacMessage();
    }
    ::setrlimit(RLIMIT_FSIZE, &przed);
    std::signal(SIGXFSZ, sygnal);
    UstawWykonawcePostepu({});
    Konwerter.QORDLLEdiEksportujDokument = eksportuj;
    EXPECT_TRUE(blad.startsWith(u"Nie można zapisać pliku "_s)) << blad.toStdString();
    EXPECT_FALSE(QFile::exists(Cel));
}

TEST_P(EksportEdi, StronyZamowieniaSklepuInternetowegoIDokumentuSklepu)
{
    auto naglowek = [this](const QString& klucz) -> std::optional<QString> {
        for (const QString& l : CzytajLiniePlikuEdi(Cel))
            if (l.startsWith(klucz + u':'))
                return l.mid(klucz.size() + 1);
        return std::nullopt;
    };
    const int klient = Odbiorca(Wykazy.get(), false);
    auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy.get());
    k->Nowy();
    k->UstawNazwa(u"Odbiorca zamówienia"_s);
    const int odbiorca = k->Zapisz();
    auto dok = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
    dok->Nowy();
    dok->UstawTypDok(49);
    dok->UstawNrDok(u"ZO 1/2026"_s);
    dok->UstawKontrId(klient);
    dok->PodajDodatkowychKontrahentow()->Add(odbiorca);
    auto edi = UtworzEdi();
    edi->EksportujDokument(dok.get());
    // Not from the internet shop: the own firm issues to the contractor.
    EXPECT_EQ(naglowek(u"NazwaOdbiorcy"_s), u"Hurtownia Lipa"_s);
    dok->UstawOpcja2(1);
    edi->EksportujDokument(dok.get());
    EXPECT_EQ(naglowek(u"NazwaWystawcy"_s), u"Hurtownia Lipa"_s);
    EXPECT_EQ(naglowek(u"NazwaOdbiorcy"_s), u"Odbiorca zamówienia"_s);

    // A head office over modems with the issuer read by warehouse: the shop of the document's warehouse.
    dok->UstawTypDok(9);
    dok->UstawMagId(1);
    Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu, MagId) values (:K, 4, :M)"_s,
                   {{u"K"_s, odbiorca}, {u"M"_s, dok->PodajMagId()}});
    Parametr(647, u"1"_s);
    Wykazy->CentralaNaModemach = true;
    edi->EksportujDokument(dok.get());
    EXPECT_EQ(naglowek(u"NazwaWystawcy"_s), u"Odbiorca zamówienia"_s);
    EXPECT_EQ(naglowek(u"WystawcaToCentralaSieci"_s), u"0"_s);
    Wykazy->CentralaNaModemach = false;
    edi->EksportujDokument(dok.get());
    EXPECT_NE(naglowek(u"NazwaWystawcy"_s), u"Odbiorca zamówienia"_s);
}

// The header lines of an exported file, in file order, as "key:value".
QStringList NaglowkiPliku(const QStringList& linie)
{
    QStringList wynik;
    for (const QString& l : linie)
        if (!l.startsWith(u"Linia:"_s) && !l.startsWith(u"Partia:"_s) && !l.startsWith(u"Stawka:"_s))
            wynik << l;
    return wynik;
}

TEST_P(EksportEdi, NaglowekKorektyWWalucie)
{
    const int faktura = DokumentWBazie(33, u"FV 7/2026"_s, u"2026-03-02 00:00:00"_s);
    Parametr(546, u"2"_s);
    auto dok = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
    dok->Nowy();
    dok->UstawTypDok(34);
    dok->UstawNrDok(u"KOR 1/2026"_s);
    dok->UstawOpcja1(2);
    dok->UstawPoprzedniDokId(faktura);
    dok->UstawDateDod(TDateTime::EncodeDate(2026, 3, 9));
    dok->UstawDatePom(TDateTime::EncodeDate(2026, 3, 8));
    dok->UstawParam5(int(TDateTime::EncodeDate(2026, 3, 10).Value()));
    // The old-style euro rate keeps the four places of a rate, not the two of an amount.
    dok->UstawKwota10(Currency::FromDouble(4.3251));
    auto edi = UtworzEdi();
    edi->EksportujDokument(dok.get());
    const QStringList naglowki = NaglowkiPliku(CzytajLiniePlikuEdi(Cel));
    // The correction's dates, then the documents it concerns, the original, and an old-style euro rate.
    const QStringList oczekiwane = {u"DataKorekty:09.03.2026"_s,  u"DataRejestruVat:10.03.2026"_s,
                                    u"DotyczyDok:FV 7/2026"_s,    u"OrygNrDok:FV 7/2026"_s,
                                    u"OrygData:02.03.2026"_s,     u"WalutaKod:EUR"_s,
                                    u"WalutaKurs:4.3251"_s,       u"WalutaDataKursu:08.03.2026"_s,
                                    u"WalutaNrTabeli:"_s};
    qsizetype poprzedni = -1;
    for (const QString& n : oczekiwane) {
        const qsizetype i = naglowki.indexOf(n);
        EXPECT_GT(i, poprzedni) << n.toStdString() << " in " << naglowki.join(u" | "_s).toStdString();
        poprzedni = qMax(poprzedni, i);
    }
    // A correction of kind 2 carries no VAT-register marking; a type 37 document is marked "FP".
    EXPECT_FALSE(naglowki.join(u'|').contains(u"TypDokV7"_s)) << naglowki.join(u" | "_s).toStdString();

    // A previous document that cannot be read loses only the reference, which falls back to text 28.
    dok->UstawTypDok(37);
    dok->UstawPoprzedniDokId(faktura + 1000);
    dok->UstawTekst(28, u" ZW 3 "_s);
    edi->EksportujDokument(dok.get());
    const QStringList bez = NaglowkiPliku(CzytajLiniePlikuEdi(Cel));
    EXPECT_TRUE(bez.contains(u"DotyczyDok:ZW 3"_s)) << bez.join(u" | "_s).toStdString();
    // Its place is after the payment lines, before the central-index line.
    const qsizetype v7 = bez.indexOf(u"TypDokV7:FP"_s);
    EXPECT_GT(v7, bez.indexOf(QRegularExpression(u"TerminPlatn:.*"_s))) << bez.join(u" | "_s).toStdString();
    EXPECT_LT(v7, bez.indexOf(QRegularExpression(u"IndeksCentralny:.*"_s))) << bez.join(u" | "_s).toStdString();
    EXPECT_FALSE(bez.join(u'|').contains(u"Waluta"_s)) << "type 37 is no sale in a foreign currency";
    // A correction whose original is gone cannot say what it corrects: the export stops.
    dok->UstawTypDok(34);
    QFile::remove(Cel);
    Odpowiedzi odpowiedzi;
    EXPECT_ANY_THROW(edi->EksportujDokument(dok.get()));
    EXPECT_FALSE(QFile::exists(Cel));
}

TEST_P(EksportEdi, ZakupZKosztamiIZamowieniami)
{
    const int a = Towar(u"5900000000011"_s);
    const int zam1 = DokumentWBazie(50, u"ZAM 1"_s, u"2026-03-01 00:00:00"_s);
    const int fv = DokumentWBazie(33, u"FV 2"_s, u"2026-03-01 00:00:00"_s);
    const int zam2 = DokumentWBazie(50, u"ZAM 3"_s, u"2026-03-01 00:00:00"_s);
    const int dokId = DokumentWBazie(2, u"FZ 5/2026"_s, u"2026-03-04 00:00:00"_s);
    Baza().ExecSQL(u"update Dok set Opcja1 = 5, Kwota1 = 10, Kwota2 = 20 where DokId = :D"_s, {{u"D"_s, dokId}});
    int kolejnosc = 0;
    for (int r : {zam1, fv, zam2})
        Baza().ExecSQL(u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId) values (:D, :K, :R)"_s,
                       {{u"D"_s, dokId}, {u"K"_s, kolejnosc++}, {u"R"_s, r}});
    Baza().ExecSQL(u"insert into Waluta (Kod, Nazwa, Znaczenie) values ('USD', 'Dolar', 0)"_s);
    const int usd = Otworz(u"select WalId from Waluta where Kod = 'USD'"_s)->FieldByName(u"WalId"_s).GetAsInteger();
    Baza().ExecSQL(u"insert into DokKurs (DokId, Znaczenie, WalId, Kurs, Data, NrTabeli) "
                   "values (:D, 0, :W, 3.9, '2026-03-03 00:00:00', 'A/1'), "
                   "(:D, 1, :W, 4.1, '2026-03-02 00:00:00', 'B/2')"_s,
                   {{u"D"_s, dokId}, {u"W"_s, usd}});
    auto dok = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
    dok->Wczytaj(dokId);
    TDmQORPozycjeDok& p = *dok->PodajPozycje();
    for (double cena : {15.0, 5.0}) {
        p.DodajPozycje(a);
        p.UstawTypPoz(1);
        p.UstawStawke(2300);
        p.UstawIlosciICene(Currency::FromDouble(cena), Currency::FromInt(2), Currency());
    }
    auto edi = UtworzEdi();
    edi->EksportujDokument(dok.get());
    const QStringList linie = CzytajLiniePlikuEdi(Cel);
    const QStringList naglowki = NaglowkiPliku(linie);
    for (const QString& n :
         {u"NrZamowien:ZAM 1;ZAM 3"_s, u"WalutaKod:USD"_s, u"WalutaKurs:3.9000"_s, u"WalutaDataKursu:03.03.2026"_s,
          u"WalutaNrTabeli:A/1"_s, u"KosztyZagr:10.00"_s, u"KosztyZagrKod:USD"_s, u"KosztyZagrKurs:4.1000"_s,
          u"KosztyZagrNrTabeli:B/2"_s, u"KosztyKraj:20.00"_s, u"KosztyKrajKod:PLN"_s})
        EXPECT_TRUE(naglowki.contains(n)) << n.toStdString() << " in " << naglowki.join(u" | "_s).toStdString();
    // Domestic costs without a rate of their own name only the home currency.
    EXPECT_FALSE(naglowki.join(u'|').contains(u"KosztyKrajKurs"_s));
    // The costs go to the lines by their share of the net sum (30 and 10 of 40).
    const QStringList towarowe = linie.filter(u"Linia:"_s);
    ASSERT_EQ(towarowe.size(), 2);
    EXPECT_TRUE(towarowe[0].contains(u"KosztyZagr{7.50}KosztyKraj{15.00}"_s)) << towarowe[0].toStdString();
    EXPECT_TRUE(towarowe[1].contains(u"KosztyZagr{2.50}KosztyKraj{5.00}"_s)) << towarowe[1].toStdString();
    auto wczytane = UtworzEdi();
    Wczytaj(*wczytane, linie);
    ASSERT_EQ(wczytane->DSLinie.size(), 2u);
    EXPECT_EQ(wczytane->DSLinie[1].Cena, Currency::FromInt(5));

    // Lines whose net values sum to 0 share nothing.
    for (int i = 0; i < 2; ++i) {
        p.UstawPozycje(i);
        p.UstawIlosciICene(Currency(), Currency::FromInt(2), Currency());
    }
    edi->EksportujDokument(dok.get());
    EXPECT_FALSE(CzytajLiniePlikuEdi(Cel).filter(u"Linia:"_s).join(u'|').contains(u"Koszty"_s));
}

TEST_P(EksportEdi, KodySubsysIOpakowanieZbiorcze)
{
    Parametr(78, u"1"_s);
    const int a = Towar(u"5900000000011"_s);
    KodDodatkowy(a, u"5900000000103"_s, 4);
    KodDodatkowy(a, u"5900000000110"_s, 10);
    // The first coded row stands until a default row replaces it.
    Baza().ExecSQL(u"insert into Subsys (KodSubsys, TowId, Domyslny, KodZgrzewki, IleWZgrzewce) values "
                   "('S-1', :T, 0, '5900000000103', 6), ('S-2', :T, 1, '5900000000110', 12), "
                   "('S-3', :T, 0, 'X', 24)"_s,
                   {{u"T"_s, a}});
    const int b = Towar(u"5900000000028"_s);
    KodDodatkowy(b, u"5900000000127"_s, 8);
    Baza().ExecSQL(u"update Towar set Rezerwa1 = '0;1;5900000000127' where TowId = :T"_s, {{u"T"_s, b}});
    auto dok = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
    dok->Nowy();
    dok->UstawTypDok(1);
    TDmQORPozycjeDok& p = *dok->PodajPozycje();
    for (int tow : {a, b, a}) {
        p.DodajPozycje(tow);
        p.UstawTypPoz(1);
        p.UstawIlosciICene(Currency::FromInt(1), Currency::FromInt(1), Currency());
    }
    // A line that names its own subsystem code reads no rows; its pack quantity is kept in thousandths.
    p.UstawTekstPozycji(15, u"L-9;5900000000103;3000"_s);
    auto edi = UtworzEdi();
    edi->EksportujDokument(dok.get());
    const QStringList linie = CzytajLiniePlikuEdi(Cel).filter(u"Linia:"_s);
    ASSERT_EQ(linie.size(), 3);
    EXPECT_TRUE(linie[0].contains(u"Kod{5900000000110}"_s)) << linie[0].toStdString();
    EXPECT_TRUE(linie[0].contains(u"Subsys{S-2}KodDlaSubsys{5900000000110}"_s)) << linie[0].toStdString();
    EXPECT_TRUE(linie[0].contains(u"IleWOpak{10}"_s)) << linie[0].toStdString();
    EXPECT_TRUE(linie[0].contains(u"IleWOpak1{12}Kod1{5900000000011}IleWOpak2{4}Kod2{5900000000103}"_s))
        << linie[0].toStdString();
    // The collective package's code leads without being a subsystem pack.
    EXPECT_TRUE(linie[1].contains(u"Kod{5900000000127}"_s)) << linie[1].toStdString();
    EXPECT_FALSE(linie[1].contains(u"KodDlaSubsys"_s)) << linie[1].toStdString();
    EXPECT_TRUE(linie[1].contains(u"IleWOpak{8}"_s) && linie[1].contains(u"IleWOpak1{1}Kod1{5900000000028}"_s))
        << linie[1].toStdString();
    EXPECT_TRUE(linie[2].contains(u"Kod{5900000000103}"_s)) << linie[2].toStdString();
    EXPECT_TRUE(linie[2].contains(u"Subsys{L-9}KodDlaSubsys{5900000000103}"_s)) << linie[2].toStdString();
    EXPECT_TRUE(linie[2].contains(u"IleWOpak1{3}Kod1{5900000000011}"_s)) << linie[2].toStdString();

    auto wczytane = UtworzEdi();
    Wczytaj(*wczytane, CzytajLiniePlikuEdi(Cel));
    ASSERT_EQ(wczytane->DSLinie.size(), 3u);
    EXPECT_EQ(wczytane->DSLinie[0].Subsys, u"S-2"_s);
    EXPECT_EQ(wczytane->DSLinie[0].KodDlaSubsys, u"5900000000110"_s);
    EXPECT_EQ(wczytane->DSLinie[0].IleWZgrzewce, Currency::FromInt(10));
    EXPECT_EQ(wczytane->DSLinie[2].Subsys, u"L-9"_s);
}

TEST_P(EksportEdi, PartieNiezapisanegoRemanentu)
{
    Baza().OznaczUpgrade(117);
    ASSERT_TRUE(Wykazy->CzyPracaZPartiami());
    const int a = Towar(u"5900000000011"_s);
    const int b = Towar(u"5900000000028"_s);
    for (const auto& [pm, nr] : {std::pair{7, u"N7"_s}, std::pair{8, u"{N8}"_s}})
        Baza().ExecSQL(u"insert into PrtMag (TowId, PMId, MagId, NrPartii) values (:T, :P, 1, :N)"_s,
                       {{u"T"_s, a}, {u"P"_s, pm}, {u"N"_s, nr}});
    // The second lot came with a delivery of its own, kept in its details.
    Baza().ExecSQL(u"insert into SzczegPrtMag (TowId, PMId, TypDanych, Tekst) values "
                   "(:T, 8, 1101, '20260305'), (:T, 8, 1102, 'WZ 9'), (:T, 8, 102, 'opis {2}')"_s,
                   {{u"T"_s, a}});
    auto dok = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
    dok->Nowy();
    dok->UstawTypDok(16);
    TDmQORPozycjeDok& p = *dok->PodajPozycje();
    for (int tow : {a, b}) {
        p.DodajPozycje(tow);
        p.UstawTypPoz(1);
        p.UstawIlosciICene(Currency::FromInt(1), Currency::FromInt(5), Currency());
    }
    // An unsaved stock-taking document writes the lots its lines hold, up to the first record that is not
    // a stored lot of the line's goods.
    p.UstawPozycje(0);
    *p.PodajDrugaListePartii(true) = {{a, 7, Currency::FromInt(2)}, {a, 8, Currency::FromInt(3)},
                                      {b, 9, Currency::FromInt(1)}, {a, 7, Currency::FromInt(4)}};
    p.UstawPozycje(1);
    *p.PodajDrugaListePartii(true) = {{b, -1, Currency::FromInt(5)}};
    auto edi = UtworzEdi();
    edi->EksportujDokument(dok.get());
    const QStringList linie = CzytajLiniePlikuEdi(Cel);
    const QStringList partie = linie.filter(u"Partia:"_s);
    ASSERT_EQ(partie.size(), 2) << partie.join(u" | "_s).toStdString();
    EXPECT_TRUE(partie[0].startsWith(u"Partia:IdxLinii{0}IdxPartii{0}Ilosc{2}CenaZak{n0.00}NrPartii{N7}"_s))
        << partie[0].toStdString();
    EXPECT_TRUE(partie[1].startsWith(u"Partia:IdxLinii{0}IdxPartii{1}Ilosc{3}CenaZak{n0.00}NrPartii{N8}"_s))
        << partie[1].toStdString();
    EXPECT_TRUE(partie[1].endsWith(u"Opis2{opis 2}Data{05.03.2026}NrDostawy{WZ 9}"_s)) << partie[1].toStdString();
    EXPECT_TRUE(linie.filter(u"Linia:"_s).value(1).contains(u"IdxLinii{1}"_s));
}

// A saved stock-taking document writes the lots of its end states, and only of goods whose lots are settled
// as documents are saved: goods kept by lots only at day closing have no lot lines.
TEST_P(EksportEdi, PartieZapisanegoRemanentuTylkoTowarowRozliczanychPartiami)
{
    Baza().OznaczUpgrade(117);
    ASSERT_TRUE(Wykazy->CzyPracaZPartiami());
    Parametr(709, u"1"_s);
    for (const auto& [profil, otwarty] : {std::pair{u"A00_"_s, u"1"_s}, std::pair{u"A01_"_s, u"0"_s}}) {
        Baza().ZapiszWartoscKonfiguracji(u"ProfilePrtMag"_s, profil + u"Nazwa"_s, profil);
        Baza().ZapiszWartoscKonfiguracji(u"ProfilePrtMag"_s, profil + u"PartieWOkresieOtwartym"_s, otwarty);
    }
    const int a = Towar(u"5900000000011"_s);
    const int b = Towar(u"5900000000028"_s);
    Baza().ExecSQL(u"update Towar set ObslugaPartii = 1 where TowId = :T"_s, {{u"T"_s, b}});
    Baza().ExecSQL(u"insert into Dok (TypDok, NrDok, Data, Aktywny, MagId) "
                   "values (16, 'REM 1', '2026-03-02 00:00:00', 1, 1)"_s);
    const int dokId = Otworz(u"select max(DokId) as Id from Dok"_s)->FieldByName(u"Id"_s).GetAsInteger();
    for (const auto& [kol, tow, pm, nr] : {std::tuple{1, a, 7, u"N7"_s}, std::tuple{2, b, 8, u"N8"_s}}) {
        const QVariantMap p{{u"D"_s, dokId}, {u"K"_s, kol}, {u"T"_s, tow}, {u"P"_s, pm}, {u"N"_s, nr}};
        Baza().ExecSQL(u"insert into PrtMag (TowId, PMId, MagId, NrPartii, Stawka) values (:T, :P, 1, :N, 2300)"_s, p);
        Baza().ExecSQL(u"insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, IloscPlus, CenaPoRab, "
                       "Stawka, TypTowaru) values (:D, :K, :K, :T, 1, 2, 5, 2300, 0)"_s,
                       p);
        Baza().ExecSQL(u"insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) "
                       "values (:T, :P, 4, :D, :K, 2)"_s,
                       p);
    }
    auto dok = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
    dok->Wczytaj(dokId);
    auto edi = UtworzEdi();
    edi->EksportujDokument(dok.get());
    const QStringList partie = CzytajLiniePlikuEdi(Cel).filter(u"Partia:"_s);
    ASSERT_EQ(partie.size(), 1) << partie.join(u" | "_s).toStdString();
    EXPECT_TRUE(partie[0].startsWith(u"Partia:IdxLinii{0}IdxPartii{0}Ilosc{2}"_s)) << partie[0].toStdString();
    EXPECT_TRUE(partie[0].contains(u"NrPartii{N7}"_s)) << partie[0].toStdString();
}

// The names of a line's groups in order, as a reader finds them.
QStringList GrupyLinii(const QString& linia)
{
    QStringList nazwy;
    PrzejdzGrupyEdi(linia.section(u':', 1), [&](QStringView przed, const QString&) {
        nazwy << przed.mid(przed.lastIndexOf(u'}') + 1).toString();
    });
    return nazwy;
}

// Free texts with braces, line breaks and tabs come back from our own import as the values they were, each in
// its own group: what a text holds neither ends its line nor opens a group, as a price or a goods line.
TEST_P(EksportEdi, TekstyWolneWracajaZImportuBezObcychGrup)
{
    Baza().OznaczUpgrade(117);
    Parametr(78, u"1"_s);
    const int a = Towar(u"5900000000011"_s);
    Baza().ExecSQL(u"update Towar set Nazwa = :N where TowId = :T"_s,
                   {{u"N"_s, u"Kawa\t{mielona}\r\nTypDok:PZ"_s}, {u"T"_s, a}});
    Baza().ExecSQL(u"insert into PrtMag (TowId, PMId, MagId, NrPartii) values (:T, 7, 1, :N)"_s,
                   {{u"T"_s, a}, {u"N"_s, u"N}Cena{n1\n7"_s}});
    Baza().ExecSQL(u"insert into SzczegPrtMag (TowId, PMId, TypDanych, Tekst) values (:T, 7, 101, :O)"_s,
                   {{u"T"_s, a}, {u"O"_s, u"opis\r\nPartia:IdxLinii{0}IdxPartii{1}Ilosc{9}"_s}});
    auto dok = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
    dok->Nowy();
    dok->UstawTypDok(16);
    TDmQORPozycjeDok& p = *dok->PodajPozycje();
    p.DodajPozycje(a);
    p.UstawTypPoz(1);
    p.UstawIlosciICene(Currency::FromInt(1), Currency::FromInt(5), Currency());
    p.UstawTekstPozycji(0, u"X}Cena{n0.01\tdalej"_s);
    p.UstawTekstPozycji(13, u"drugi\r\nLinia:Nazwa{Obca}Ilosc{1}"_s);
    p.UstawTekstPozycji(15, u"S}Cena{n0.03;K{1}\r\n;2000"_s);
    p.UstawTekstPozycji(54, u"0}Ilosc{9"_s);
    *p.PodajDrugaListePartii(true) = {{a, 7, Currency::FromInt(1)}};
    auto edi = UtworzEdi();
    edi->EksportujDokument(dok.get());

    const QStringList linie = CzytajLiniePlikuEdi(Cel);
    const QStringList towary = linie.filter(u"Linia:"_s);
    ASSERT_EQ(towary.size(), 1) << linie.join(u'\n').toStdString();
    ASSERT_EQ(linie.filter(u"Partia:"_s).size(), 1) << linie.join(u'\n').toStdString();
    for (const QString& l : linie)
        EXPECT_FALSE(l.contains(u"TypDok:PZ"_s) && !l.startsWith(u"Linia:"_s)) << l.toStdString();
    EXPECT_EQ(GrupyLinii(towary[0]),
              (QStringList{u"Nazwa"_s,    u"Kod"_s,        u"Vat"_s,          u"Jm"_s,       u"Asortyment"_s,
                           u"Sww"_s,      u"Subsys"_s,     u"KodDlaSubsys"_s, u"PKWiU"_s,    u"GrupaGTU"_s,
                           u"Ilosc"_s,    u"Cena"_s,       u"Wartosc"_s,      u"IleWOpak"_s, u"CenaSp"_s,
                           u"StanPocz"_s, u"Komentarz1"_s, u"Komentarz2"_s,   u"IdxLinii"_s, u"TowId"_s}));
    EXPECT_EQ(
        GrupyLinii(linie.filter(u"Partia:"_s)[0]),
        (QStringList{u"IdxLinii"_s, u"IdxPartii"_s, u"Ilosc"_s, u"CenaZak"_s, u"NrPartii"_s, u"Opis1"_s}));

    auto wczytane = UtworzEdi();
    Wczytaj(*wczytane, linie);
    ASSERT_EQ(wczytane->DSLinie.size(), 1u);
    const TLiniaEDI& l = wczytane->DSLinie[0];
    EXPECT_EQ(l.Nazwa, u"Kawa\tmielona  TypDok:PZ"_s);
    EXPECT_EQ(l.Komentarz1, u"XCenan0.01\tdalej"_s);
    EXPECT_EQ(l.Komentarz2, u"drugi  Linia:NazwaObcaIlosc1"_s);
    EXPECT_EQ(l.Subsys, u"SCenan0.03"_s);
    EXPECT_EQ(l.KodDlaSubsys, u"K1"_s);
    EXPECT_EQ(l.Cena, Currency::FromInt(1));
    EXPECT_EQ(l.Ilosc, Currency::FromInt(5));
    ASSERT_EQ(wczytane->DSPartie.size(), 1u);
    EXPECT_EQ(wczytane->DSPartie[0].NrPartii, u"NCenan1 7"_s);
    EXPECT_EQ(wczytane->DSPartie[0].Opis1, u"opis  Partia:IdxLinii0IdxPartii1Ilosc9"_s);
    EXPECT_EQ(wczytane->DSPartie[0].Ilosc, Currency::FromInt(1));
}

// The converter built into the program: its analysis lets the export through to the save dialog, which the
// record's id names, and the file lands where the user saves it.
// A working folder that cannot be made stops the exchange with a word on where, never silently.
TEST_P(EksportEdi, BrakFolderuRoboczegoMowiDlaczego)
{
    const ZajetyFolder folder(u"EDI"_s);
    ASSERT_TRUE(folder.Utworzony);
    const int a = Towar(u"5900000000011"_s);
    WpisTestowy sprzedaz;
    sprzedaz.Ceny[a] = {10, 9, 8, 7};
    Konwerter.Lista = QStringList{};
    const std::function<void(TDmQOREDI&)> wymiany[] = {
        [&](TDmQOREDI& edi) { edi.EksportujWpisHZC(nullptr, &sprzedaz, {a}); },
        [&](TDmQOREDI& edi) {
            TDmQOREDI::TWynikImportu wynik;
            int magazyn = -1;
            edi.ImportujNaDokument(nullptr, false, false, {}, nullptr, wynik, 1, -1, nullptr, magazyn, 0, {});
        },
    };
    for (const auto& wymiana : wymiany) {
        auto edi = UtworzEdi();
        const QString blad = ZajetyFolder::Blad([&] { wymiana(*edi); });
        EXPECT_TRUE(blad.contains(folder.Sciezka)) << blad.toStdString();
    }
}

TEST_P(EksportEdi, WbudowanyKonwerterPytaOPlik)
{
    TSterownikEdiStd standardowy;
    Lista << &standardowy;
    const int dokId = DokumentWBazie(33, u"FV 4/2026"_s, u"2026-03-04 00:00:00"_s);
    struct Pytanie {
        QString Nazwa, Filtr, Katalog;
    };
    std::vector<Pytanie> pytania;
    const QString zapis = Katalog.filePath(u"zapis.edi"_s);
    UstawOknoZapisuEDI([&](TDmQOREDI& edi) {
        pytania.push_back({edi.NazwaPlikuDocelowego, edi.FiltrPlikuDocelowego, edi.KatalogPlikuDocelowego});
        edi.NazwaPlikuDocelowego = zapis;
        return true;
    });
    auto edi = TDmQORWDBase::Utworz<TDmQOREDI>(nullptr, Wykazy.get());
    edi->WczytajSterowniki();
    edi->UstawSterownik(1);
    auto dok = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
    dok->Wczytaj(dokId);
    edi->EksportujDokument(dok.get());
    dok->Nowy();
    dok->UstawTypDok(33);
    edi->EksportujDokument(dok.get());
    UstawOknoZapisuEDI({});

    ASSERT_EQ(pytania.size(), 2u);
    EXPECT_EQ(pytania[0].Nazwa, QString::number(dokId));
    EXPECT_EQ(pytania[1].Nazwa, QString()) << "an unsaved document has no id";
    EXPECT_EQ(pytania[0].Filtr, u"Wszystkie pliki (*.*)|*.*"_s);
    // A proposed name without a folder names none: the dialog opens where it would, not in the program's
    // working folder.
    EXPECT_EQ(pytania[0].Katalog, QString());
    EXPECT_EQ(pytania[1].Katalog, QString());
    const QStringList zapisane = CzytajLiniePlikuEdi(zapis);
    ASSERT_FALSE(zapisane.isEmpty());
    EXPECT_TRUE(zapisane.front().startsWith(u"TypDok:"_s)) << zapisane.front().toStdString();
    EXPECT_FALSE(QFile::exists(Cel)) << "the test converter was not asked";
}

} // namespace
