// The EDI export of a schedule entry pair through a converter that copies the working file: the file against
// a golden one, the variants of one entry, and the import parser reading back every value it acts on.

#include "tests/exchange/EdiTest.h"

#include "contractors/DmQORKontrahent.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "exchange/PlikTekstowyEdi.h"
#include "exchange/WpisHarmonogramuEdi.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTime>
#include <gtest/gtest.h>
#include <map>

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

    QString Cel;
    bool Odmowa = false;
};
} // namespace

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
    sprzedaz.Nazwa = u"Zmiana"_s;
    sprzedaz.Od = Chwila(3, 6);
    sprzedaz.Ceny[a] = {10, 0, 0, 0};
    Parametr(0, u"0"_s);
    const QString tekst = QString::fromLatin1(Eksportuj(nullptr, &sprzedaz, {a}));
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

namespace
{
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
} // namespace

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
    for (const QString& l : linie)
        if (l.startsWith(u"Linia:"_s))
            EXPECT_FALSE(l.contains(u"{b"_s)) << l.toStdString();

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
