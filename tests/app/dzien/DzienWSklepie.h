#pragma once

// The day in a shop's database and its steps, shared by the scenario's sources.

#include "app/KodyWyjscia.h"
#include "app/engine/OpcjeUruchomienia.h"
#include "app/engine/QorAktual.h"
#include "app/ui/RejestracjaProgramu.h"
#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/PowiazaniaPartiiLinii.h"
#include "documents/UslugiPartiiMagazynowych.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/QORGrupowaZmianaStawkiVAT.h"
#include "tests/app/ObslugaTestowa.h"
#include "tests/goods/ZapisPostepu.h"
#include "tests/support/BazaTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <ostream>
#include <utility>

using namespace Qt::StringLiterals;

// Texts in failure messages as text.
static void PrintTo(const QString& tekst, std::ostream* os)
{
    *os << '"' << tekst.toStdString() << '"';
}

const QString Probki = QStringLiteral(TRELVO_ZRODLA "/samples");

inline Currency K(const char* tekst)
{
    return *Currency::FromString(QString::fromLatin1(tekst));
}

class DzienWSklepie : public BazaTest
{
protected:
    static void SetUpTestSuite() { ZarejestrujUslugiProgramu(); }

    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(FKatalog.isValid());
        // The head office of a chain of two shops; its own number is 0.
        {
            auto ustawienia = Ustawienia::Instalacji();
            ustawienia->setValue(u"Instalacja/CentralaSieci"_s, true);
            ustawienia->setValue(u"Instalacja/LiczbaSklepowSieci"_s, 2);
        }
        Baza().ZapiszWartoscKonfiguracji(u"Firma"_s, u"NrSklepu"_s, u"0"_s);
        // The demo's warehouses and VAT rates: the sample goods bring their stock into warehouses 1 and 2.
        QFile dane(QStringLiteral(TRELVO_ZRODLA "/db/demo/dane.sql"));
        ASSERT_TRUE(dane.open(QIODevice::ReadOnly));
        const QString bezUwag = QString::fromUtf8(dane.readAll()).remove(QRegularExpression(u"--[^\n]*"_s));
        for (const QString& polecenie : bezUwag.split(u';'))
            if (!polecenie.trimmed().isEmpty())
                Baza().ExecSQL(polecenie.trimmed());
        FMagazyn = Liczba(u"select min(MagId) from Magazyn"_s);
        Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, u"DomyslnyMagazyn"_s, QString::number(FMagazyn));
        // Work with lots, under the default profile whose lots stay open within the period.
        Baza().OznaczUpgrade(117);
        Baza().ZapiszWartoscKonfiguracji(u"ProfilePrtMag"_s, u"A00_Nazwa"_s, u"Domyślny"_s);
        Baza().ZapiszWartoscKonfiguracji(u"ProfilePrtMag"_s, u"A00_PartieWOkresieOtwartym"_s, u"1"_s);
        FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        FWykazy->WczytajWszystkieGrupy();
        // As the main window installs the lot unit after its log-in.
        FUslugiPartii = std::make_unique<TUslugiPartiiMagazynowych>(FWykazy.get());
        UstawUslugiPartii(FUslugiPartii.get());
    }
    void TearDown() override
    {
        UstawUslugiPartii(nullptr);
        FUslugiPartii.reset();
        FWykazy.reset();
        auto ustawienia = Ustawienia::Instalacji();
        for (const QString& klucz : {u"Instalacja/CentralaSieci"_s, u"Instalacja/LiczbaSklepowSieci"_s})
            ustawienia->remove(klucz);
        BazaTest::TearDown();
    }

    int Liczba(const QString& sql, const QVariantMap& p = {})
    {
        return Otworz(sql, p)->GetFields().GetField(0)->GetAsInteger();
    }
    Currency Kwota(const QString& sql, const QVariantMap& p = {})
    {
        return Otworz(sql, p)->GetFields().GetField(0)->GetAsCurrency();
    }
    int TowarOKodzie(const QString& kod)
    {
        return Liczba(u"select coalesce(max(TowId), 0) from Towar where Kod = :K"_s, {{u"K"_s, kod}});
    }

    // A program run from the day's folder, so its run log and skipped-records files land there; no
    // display, the password from the environment as a scheduler's job gives it.
    int Uruchom(const QString& program, const QStringList& argumenty, QString& wyjscie)
    {
        QProcess proces;
        QProcessEnvironment otoczenie = QProcessEnvironment::systemEnvironment();
        for (const QString& zmienna : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
            otoczenie.remove(zmienna);
        otoczenie.insert(u"TRELVO_HASLO"_s, TestDatabase::Haslo());
        proces.setProcessEnvironment(otoczenie);
        proces.setWorkingDirectory(FKatalog.path());
        proces.setProcessChannelMode(QProcess::MergedChannels);
        proces.start(program, argumenty);
        const bool skonczony = proces.waitForFinished(120000);
        wyjscie = QString::fromUtf8(proces.readAll());
        if (!skonczony) {
            proces.kill();
            proces.waitForFinished();
            return -1;
        }
        return proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
    }

    // 1. The head office takes in its contractors by the unattended run and its goods by the goods import.
    void CentralaPrzyjmujeKontrahentowITowary()
    {
        const QString trelvo = QDir(FKatalog.path()).filePath(u"trelvo"_s);
        ASSERT_TRUE(QFile::copy(QStringLiteral(TRELVO_PROGRAM), trelvo));
        // The run takes its settings from the defaults file in the folder it starts in.
        ASSERT_TRUE(
            QFile::copy(Probki + u"/KONTR_I.cfg"_s, QDir(FKatalog.path()).filePath(u"TrelvoDef.cfg"_s)));
        const int kontrahenciPrzed = Liczba(u"select count(*) from Kontrahent"_s);
        QString wyjscie;
        const int kod = Uruchom(trelvo,
                                {u"-cpar=\"Baza=%1;Id=%2;TypAkcji=IMPKON;Plik=%3\""_s.arg(
                                    Db().Nazwa(), TestDatabase::Uzytkownik(), Probki + u"/KONTR_I.txt"_s)},
                                wyjscie);
        ASSERT_EQ(kod, KodSukces) << wyjscie.toStdString();
        // 47 new of 51 records: the two without a NIP stay out, the sixth contractor's second line updates it
        // and a line of three fields is passed over.
        EXPECT_EQ(Liczba(u"select count(*) from Kontrahent"_s) - kontrahenciPrzed, 47);
        EXPECT_EQ(Liczba(u"select count(*) from Kontrahent where NIP is null or NIP = ''"_s), 0);

        const int kod2 = Uruchom(QStringLiteral(TRELVO_DEMO_TOWARY),
                                 {Db().Nazwa(), TestDatabase::Uzytkownik(), Probki + u"/TOWARY_I.txt"_s,
                                  Probki + u"/TOWARY_I.cfg"_s, FKatalog.path()},
                                 wyjscie);
        ASSERT_EQ(kod2, KodSukces) << wyjscie.toStdString();
        EXPECT_EQ(Liczba(u"select count(*) from Towar"_s), 201);
        // Record 121 came without a code and is stored under the program's own code.
        EXPECT_NE(TowarOKodzie(u"1001"_s), 0);
        EXPECT_GT(Liczba(u"select count(*) from Istw where StanMag > 0"_s), 0);
        EXPECT_GT(Liczba(u"select count(*) from KodDod"_s), 0);
    }

    TDmQORWDBase::TModul<TDmQORDokument> Dokument(int typ)
    {
        auto d = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, FWykazy.get());
        d->UstawTypDok(typ);
        return d;
    }
    static void Linia(TDmQORPozycjeDok& p, int towId, const char* ilosc, const char* cena, int typPoz = 1)
    {
        p.DodajPozycje(towId);
        p.UstawTypPoz(typPoz);
        p.UstawStawke(2300);
        p.UstawIlosciICene(K(cena), K(ilosc), Currency());
    }
    Currency Stan(int towId)
    {
        return Kwota(u"select coalesce(sum(StanMag), 0) from Istw where TowId = :T and MagId = :M"_s,
                     {{u"T"_s, towId}, {u"M"_s, FMagazyn}});
    }

    // The lot links of a document as "line:meaning:quantity", the lots in order of delivery.
    QString Linki(int dokId)
    {
        auto q = Otworz(u"select R.Kolejnosc, R.Znaczenie, R.IloscPrt from RozPrtMag R "
                        "join PrtMag P on P.TowId = R.TowId and P.PMId = R.PMId "
                        "where R.DokId = :D order by R.Kolejnosc, P.Data, P.PMId, R.Znaczenie"_s,
                        {{u"D"_s, dokId}});
        QStringList w;
        for (q->First(); !q->GetEof(); q->Next()) {
            const auto& f = q->GetFields();
            w << u"%1:%2:%3"_s.arg(f.GetField(0)->GetAsInteger())
                     .arg(f.GetField(1)->GetAsInteger())
                     .arg(f.GetField(2)->GetIsNull() ? u"-"_s
                                                     : f.GetField(2)->GetAsCurrency().ToShortString());
        }
        return w.join(u' ');
    }

    // 2. Two purchases of the same goods on two days: each line opens a lot with its quantity and price.
    void ZakupPrzyjmujeTowarNaPartie()
    {
        FTowar = Liczba(u"select min(TowId) from Towar"_s);
        FStanPrzed = Stan(FTowar);
        for (const char* cena : {"4.00", "5.00"}) {
            auto d = Dokument(2);
            Linia(*d->PodajPozycje(), FTowar, "10", cena);
            FZakupy << d->Zapisz();
        }
        EXPECT_EQ(Stan(FTowar), FStanPrzed + K("20"));
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Linki(FZakupy[i]), u"1:0:10 1:1:-"_s) << i;
        EXPECT_EQ(Kwota(u"select sum(Pozostalo) from PrtMag where TowId = :T and CenaZak in (4, 5)"_s,
                        {{u"T"_s, FTowar}}),
                  K("20"));
    }

    // 3. A sale of 12 takes the first lot whole and 2 of the second.
    void SprzedazRozliczaPartieFifo()
    {
        auto d = Dokument(5);
        Linia(*d->PodajPozycje(), FTowar, "-12", "9.99");
        FSprzedaz = d->Zapisz();
        EXPECT_EQ(Linki(FSprzedaz), u"1:0:-10 1:0:-2"_s);
        EXPECT_EQ(Stan(FTowar), FStanPrzed + K("8"));
        EXPECT_EQ(
            Kwota(u"select Pozostalo from PrtMag where TowId = :T and CenaZak = 4"_s, {{u"T"_s, FTowar}}),
            K("0"));
        EXPECT_EQ(
            Kwota(u"select Pozostalo from PrtMag where TowId = :T and CenaZak = 5"_s, {{u"T"_s, FTowar}}),
            K("8"));
    }

    // 4. The customer brings 3 back: they go back onto the oldest lot the sale took. Then the sale is
    // corrected down to 11: its links give one back and the lots' stock follows.
    void ZwrotIKorektaSprzedazy()
    {
        auto zwrot = Dokument(7);
        zwrot->UstawPoprzedniDokId(FSprzedaz);
        Linia(*zwrot->PodajPozycje(), FTowar, "3", "9.99");
        const int id = zwrot->Zapisz();
        EXPECT_EQ(Linki(id), u"1:0:3"_s);
        EXPECT_EQ(
            Kwota(u"select Pozostalo from PrtMag where TowId = :T and CenaZak = 4"_s, {{u"T"_s, FTowar}}),
            K("3"));
        EXPECT_EQ(Stan(FTowar), FStanPrzed + K("11"));

        auto sprzedaz = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, FWykazy.get());
        sprzedaz->Wczytaj(FSprzedaz);
        TDmQORPozycjeDok& p = *sprzedaz->PodajPozycje();
        p.UstawIlosciICene(K("9.99"), K("-11"), Currency());
        sprzedaz->Zapisz();
        EXPECT_EQ(Kwota(u"select sum(IloscPrt) from RozPrtMag where DokId = :D and Znaczenie = 0"_s,
                        {{u"D"_s, FSprzedaz}}),
                  K("-11"));
        EXPECT_EQ(Kwota(u"select sum(Pozostalo) from PrtMag where TowId = :T and CenaZak in (4, 5)"_s,
                        {{u"T"_s, FTowar}}),
                  K("12"));
        EXPECT_EQ(Stan(FTowar), FStanPrzed + K("12"));
    }

    // 5. The goods list's group change of the VAT rate, from 23 % to 8 %, on two marked goods of 23 %.
    void GrupowaZmianaStawkiVat()
    {
        auto q = Otworz(u"select TowId from Towar where Stawka = 2300 order by TowId"_s);
        TMacSetOfIntegers zaznaczone;
        for (q->First(); !q->GetEof() && zaznaczone.GetCount() < 2; q->Next())
            zaznaczone.Add(q->GetFields().GetField(0)->GetAsInteger());
        ASSERT_EQ(zaznaczone.GetCount(), 2);
        const int pozostale = Liczba(u"select count(*) from Towar where Stawka = 2300"_s) - 2;
        ZapisPostepu postep;
        TQORGrupowaZmianaStawkiVAT zmiana(*FWykazy, &zaznaczone, -1);
        zmiana.AnalizujBlokady(postep);
        zmiana.NowaStawka = 800;
        zmiana.DataDok = TDateTime::Now().Date();
        zmiana.ZmienStawki(postep);
        EXPECT_EQ(zmiana.Zmieniono, 2);
        for (int towId : zaznaczone.Values())
            EXPECT_EQ(Liczba(u"select Stawka from Towar where TowId = :T"_s, {{u"T"_s, towId}}), 800)
                << towId;
        EXPECT_EQ(Liczba(u"select count(*) from Towar where Stawka = 2300"_s), pozostale);
        EXPECT_FALSE(zmiana.Dokumenty.empty());
    }

    // 6. The goods and contractors exported in the own format and imported onto a fresh database give the
    // same goods and contractors.
    void EksportyWracajaNaTrzeciaBaze()
    {
        TObslugaTestowa obsluga;
        TOpcjeUruchomienia opcje;
        opcje.KatalogProgramu = FKatalog.path();
        const QString towary = QDir(FKatalog.path()).filePath(u"towary_eksport.txt"_s);
        const QString kontrahenci = QDir(FKatalog.path()).filePath(u"kontrahenci_eksport.txt"_s);
        obsluga.Pliki << towary << kontrahenci;
        for (int rodzaj : {TQorAktual::RekordTowaru, RekordKontrahenta}) {
            TQorAktual eksport(&Baza(), FWykazy.get(), obsluga, opcje);
            ASSERT_TRUE(rodzaj == TQorAktual::RekordTowaru ? eksport.OtworzPlikEksportuTowarow()
                                                           : eksport.OtworzPlikEksportuKontrahentow());
            eksport.UruchomEksport(rodzaj);
            ASSERT_EQ(eksport.PodajBladPracy(), QString());
        }

        TestDatabase trzecia(GetParam());
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &trzecia.Baza());
        wykazy->WczytajWszystkieGrupy();
        opcje.BiezacyOdLinii = 2;
        for (const auto& [rodzaj, plik] :
             {std::pair(TQorAktual::RekordTowaru, towary), std::pair(RekordKontrahenta, kontrahenci)}) {
            TQorAktual import(&trzecia.Baza(), wykazy.get(), obsluga, opcje);
            ASSERT_TRUE(import.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, rodzaj, plik));
            import.UruchomImport(rodzaj, TQorAktual::PlikWlasny, u"\t"_s, {}, true, {});
            import.ZamknijPliki();
            ASSERT_EQ(import.PodajBladPracy(), QString());
        }
        // The goods item stored under the program's own short code is refused as such by the import.
        EXPECT_TRUE(obsluga.Linie().contains(u"1001 | Towar bez kodu | Kod krótki"_s));
        const QString sqlTowarow = u"select Kod, Nazwa, Stawka, CenaDet from Towar order by Kod"_s;
        const QString sqlKontrahentow =
            u"select NIP, Nazwa, Miasto from Kontrahent where NIP <> '' order by NIP"_s;
        for (const QString& sql : {sqlTowarow, sqlKontrahentow}) {
            const QStringList tutaj = Wiersze(Baza(), sql).filter(QRegularExpression(u"^(?!1001\\|)"_s));
            EXPECT_GT(tutaj.size(), 40);
            EXPECT_EQ(Wiersze(trzecia.Baza(), sql), tutaj) << sql.toStdString();
        }
    }
    static QStringList Wiersze(TQORBazaDanych& baza, const QString& sql)
    {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(sql);
        q.Open();
        QStringList wynik;
        for (q.First(); !q.GetEof(); q.Next()) {
            QStringList pola;
            for (int i = 0; i < q.GetFields().GetCount(); ++i)
                pola << q.GetFields().GetField(i)->GetAsString();
            wynik << pola.join(u'|');
        }
        return wynik;
    }

    static constexpr int RekordKontrahenta = 2;

    // The later steps, in DzienWSklepieDruk.cpp: through the windows a user opens and the print-outs.
    void GrupowaZmianaStawkiVatZWykazuTowarow();
    void WydrukEtykietNieDocieraDoSerwera();
    void WydrukSprzedazyDoPdf();
    void KontoLojalnoscioweKlientaSprzedazy();
    void RolaBezPrawaDoSprzedazy();
    // The goods list opened for a group operation on the configuration given, the goods marked and the
    // group menu's item of the name chosen.
    void PozycjaMenuGrupowego(TDmQORWDWykazy& wykazy, const QList<int>& towary, const QString& pozycja);
    // The text of a PDF file, as pdftotext gives it.
    static QString TekstPdf(const QString& plik);

    QTemporaryDir FKatalog;
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
    std::unique_ptr<TUslugiPartiiMagazynowych> FUslugiPartii;
    int FMagazyn = 0;
    int FTowar = 0;
    Currency FStanPrzed;
    QList<int> FZakupy;
    int FSprzedaz = 0;
};
