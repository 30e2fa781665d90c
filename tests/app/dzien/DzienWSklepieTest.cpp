// A day in a shop, told in order on one fresh database of each engine: the head office takes in its
// contractors and goods as its users do it (the unattended run a scheduler starts, the goods import the main
// window starts), then buys and sells through the document module the document window drives. Every step
// checks the rows it left behind.

#include "tests/app/dzien/DzienWSklepie.h"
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
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <ostream>
#include <utility>

using namespace Qt::StringLiterals;

namespace dzien
{

// 1. The head office takes in its contractors by the unattended run and its goods by the goods import.
void DzienWSklepie::CentralaPrzyjmujeKontrahentowITowary()
{
    const QString trelvo = QDir(FKatalog.path()).filePath(u"trelvo"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TRELVO_PROGRAM), trelvo));
    // The run takes its settings from the defaults file in the folder it starts in.
    ASSERT_TRUE(QFile::copy(Probki + u"/KONTR_I.cfg"_s, QDir(FKatalog.path()).filePath(u"TrelvoDef.cfg"_s)));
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

    // The sample goods are a Polish workstation's: their stock lists have the decimal comma of its system.
    const int kod2 = Uruchom(QStringLiteral(TRELVO_DEMO_TOWARY),
                             {Db().Nazwa(), TestDatabase::Uzytkownik(), Probki + u"/TOWARY_I.txt"_s,
                              Probki + u"/TOWARY_I.cfg"_s, FKatalog.path()},
                             wyjscie, u"pl_PL.UTF-8"_s);
    ASSERT_EQ(kod2, KodSukces) << wyjscie.toStdString();
    EXPECT_EQ(Liczba(u"select count(*) from Towar"_s), 201);
    // Record 121 came without a code and is stored under the program's own code.
    EXPECT_NE(TowarOKodzie(u"1001"_s), 0);
    EXPECT_GT(Liczba(u"select count(*) from Istw where StanMag > 0"_s), 0);
    EXPECT_GT(Liczba(u"select count(*) from KodDod"_s), 0);
}

// 2. Two purchases of the same goods on two days: each line opens a lot with its quantity and price.
void DzienWSklepie::ZakupPrzyjmujeTowarNaPartie()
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
void DzienWSklepie::SprzedazRozliczaPartieFifo()
{
    auto d = Dokument(5);
    Linia(*d->PodajPozycje(), FTowar, "-12", "9.99");
    FSprzedaz = d->Zapisz();
    EXPECT_EQ(Linki(FSprzedaz), u"1:0:-10 1:0:-2"_s);
    EXPECT_EQ(Stan(FTowar), FStanPrzed + K("8"));
    EXPECT_EQ(Kwota(u"select Pozostalo from PrtMag where TowId = :T and CenaZak = 4"_s, {{u"T"_s, FTowar}}),
              K("0"));
    EXPECT_EQ(Kwota(u"select Pozostalo from PrtMag where TowId = :T and CenaZak = 5"_s, {{u"T"_s, FTowar}}),
              K("8"));
}

// 4. The customer brings 3 back: they go back onto the oldest lot the sale took. Then the sale is
// corrected down to 11: its links give one back and the lots' stock follows.
void DzienWSklepie::ZwrotIKorektaSprzedazy()
{
    auto zwrot = Dokument(7);
    zwrot->UstawPoprzedniDokId(FSprzedaz);
    Linia(*zwrot->PodajPozycje(), FTowar, "3", "9.99");
    const int id = zwrot->Zapisz();
    EXPECT_EQ(Linki(id), u"1:0:3"_s);
    EXPECT_EQ(Kwota(u"select Pozostalo from PrtMag where TowId = :T and CenaZak = 4"_s, {{u"T"_s, FTowar}}),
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
void DzienWSklepie::GrupowaZmianaStawkiVat()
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
        EXPECT_EQ(Liczba(u"select Stawka from Towar where TowId = :T"_s, {{u"T"_s, towId}}), 800) << towId;
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Stawka = 2300"_s), pozostale);
    EXPECT_FALSE(zmiana.Dokumenty.empty());
}

// 6. The goods and contractors exported in the own format and imported onto a fresh database give the
// same goods and contractors.
void DzienWSklepie::EksportyWracajaNaTrzeciaBaze()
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
    // The goods item stored under the program's own code comes back under it, not refused as a short code.
    EXPECT_FALSE(obsluga.Linie().contains(u"1001 | Towar bez kodu | Kod krótki"_s));
    const QString sqlTowarow = u"select Kod, Nazwa, Stawka, CenaDet from Towar order by Kod"_s;
    const QString sqlKontrahentow =
        u"select NIP, Nazwa, Miasto from Kontrahent where NIP <> '' order by NIP"_s;
    for (const QString& sql : {sqlTowarow, sqlKontrahentow}) {
        const QStringList tutaj = Wiersze(Baza(), sql);
        EXPECT_GT(tutaj.size(), 40);
        EXPECT_EQ(Wiersze(trzecia.Baza(), sql), tutaj) << sql.toStdString();
    }
}

TEST_P(DzienWSklepie, FromTheMorningImportsToTheEveningExports)
{
    CentralaPrzyjmujeKontrahentowITowary();
    if (HasFatalFailure())
        return;
    ZakupPrzyjmujeTowarNaPartie();
    if (HasFatalFailure())
        return;
    SprzedazRozliczaPartieFifo();
    ZwrotIKorektaSprzedazy();
    SprzedazPrzezEdiNaDrugaBaze();
    CennikZArkuszaDoHarmonogramu();
    GrupowaZmianaStawkiVat();
    if (HasFatalFailure())
        return;
    GrupowaZmianaStawkiVatZWykazuTowarow();
    WydrukEtykietNieDocieraDoSerwera();
    WydrukSprzedazyDoPdf();
    KontoLojalnoscioweKlientaSprzedazy();
    RolaBezPrawaDoSprzedazy();
    EksportyWracajaNaTrzeciaBaze();
}

TRELVO_NA_OBU_SILNIKACH(DzienWSklepie);

} // namespace dzien
