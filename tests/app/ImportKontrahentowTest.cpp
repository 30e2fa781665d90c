#include "contractors/DefinicjaPolaczeniaFtp.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/QORDaneLogistyczne.h"
#include "contractors/SlownikiWalutIKrajow.h"
#include "contractors/UslugiKontrahenta.h"
#include "customers/DmQORListaKontLoj.h"
#include "customers/RejestracjaKlientow.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/aesTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/PorownanieImportow.h"
#include "tests/app/SilnikBazy.h"
#include "tests/app/WierszePostepu.h"
#include "tests/support/SzczytPamieci.h"
#include "tests/support/WierszeZapytania.h"

#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace Qt::StringLiterals;

namespace ImportKontrahentowTest_detail
{

constexpr int PrzerwijImport = 3;
constexpr int ZignorujPytanie = 5;

// One own-format contractor line of 115 fields, the given ones filled.
QString LiniaKontrahenta(const std::map<int, QString>& pola, int liczba = 115)
{
    QStringList l(liczba);
    for (const auto& [nr, wartosc] : pola)
        l[nr] = wartosc;
    return l.join(u'\t');
}

QString Rekord(const QString& nazwa, const QString& nip, std::map<int, QString> pola = {})
{
    pola[0] = nazwa;
    pola[1] = nip;
    return LiniaKontrahenta(pola);
}

class ImportKontrahentow : public SilnikBazy
{
protected:
    // Runs the contractor import of these lines (UTF-8, CR LF) as the main window does.
    void Importuj(const QStringList& linie) { ImportujBajty((linie.join(u"\r\n"_s) + u"\r\n"_s).toUtf8(), 7); }
    void ImportujBajty(const QByteArray& bajty, int stronaKodowa)
    {
        ZapiszBajty(katalog.filePath(u"kontrahenci.txt"_s), bajty);
        opcje.BiezacyPlType = stronaKodowa;
        poczatekDziennika = obsluga.Linie().size();
        praca = std::make_unique<TQorAktual>(&Baza(), &Wykazy(), obsluga, opcje);
        praca->MiedzyPartiami = miedzyPartiami;
        ASSERT_TRUE(praca->OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, 2, katalog.filePath(u"kontrahenci.txt"_s)));
        praca->UruchomImport(2, TQorAktual::PlikWlasny, {}, {}, false, {});
    }
    // Skipped-records lines of the run log: "NIP | name | reason".
    QStringList Pominiete() const
    {
        QStringList wynik;
        for (const QString& linia : obsluga.Linie().mid(poczatekDziennika))
            if (linia.count(u" | "_s) == 2)
                wynik << linia;
        return wynik;
    }
    QStringList Powody() const
    {
        QStringList wynik;
        for (const QString& linia : Pominiete())
            wynik << linia.section(u" | "_s, 2);
        return wynik;
    }
    std::vector<int> Liczniki() const
    {
        const TQorAktual::TLiczniki& l = praca->PodajLiczniki();
        return {l.DodaniKontrahenci, l.PoprawieniKontrahenci, l.PominieciKontrahenci};
    }
    // The file just imported, into `baza` again committed record by record with every look-up asked: the same
    // counters and skipped records as the run just made.
    void PorownajZPojedynczym(TQORBazaDanych& baza, TDmQORWDWykazy& wykazy, const std::string& ktory)
    {
        const std::vector<int> partiami = Liczniki();
        const QStringList pominietePartiami = Pominiete();
        TPartiaZapisow::RekordyWPartii = 1;
        TPartiaZapisow::BuforOdczytow = false;
        TObslugaTestowa obsluga;
        TQorAktual pojedynczo(&baza, &wykazy, obsluga, opcje);
        ASSERT_TRUE(pojedynczo.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, 2,
                                                       katalog.filePath(u"kontrahenci.txt"_s)));
        pojedynczo.UruchomImport(2, TQorAktual::PlikWlasny, {}, {}, false, {});
        const TQorAktual::TLiczniki& l = pojedynczo.PodajLiczniki();
        EXPECT_EQ((std::vector<int>{l.DodaniKontrahenci, l.PoprawieniKontrahenci, l.PominieciKontrahenci}),
                  partiami)
            << ktory;
        QStringList pominietePojedynczo;
        for (const QString& linia : obsluga.Linie())
            if (linia.count(u" | "_s) == 2)
                pominietePojedynczo << linia;
        EXPECT_EQ(pominietePojedynczo, pominietePartiami) << ktory;
    }
    void Opcja(const QString& klucz, const QString& wartosc) { opcje.UstawOpcje(klucz, wartosc); }
    // The existing-NIP choice: "1" skip (update), "2" add, "3" add when the address differs.
    void JestNIP(int wybor)
    {
        Opcja(u"ParPominBoTakiNIPJuzJest"_s, wybor == 1 ? u"1"_s : u"0"_s);
        Opcja(u"ParDodajChociazTakiNIPJuzJest"_s, wybor == 2 ? u"1"_s : u"0"_s);
        Opcja(u"ParDodajJesliMaInnyAdres"_s, wybor == 3 ? u"1"_s : u"0"_s);
    }
    int Istniejacy(const QString& nip, const QString& ulica = {})
    {
        return Wstaw(u"Kontrahent"_s, {{u"Nazwa"_s, u"Stary"_s}, {u"NIP"_s, nip}, {u"Ulica"_s, ulica},
                                       {u"Miasto"_s, u"Kraków"_s}, {u"Dostawca"_s, 1}});
    }
    QString Opis(int kontrId, int kod)
    {
        return Tekst(u"select Tekst from KontrOpis where KontrId = :Id and Znaczenie = :Kod"_s,
                     {{u"Id"_s, kontrId}, {u"Kod"_s, kod}});
    }
    void OczekujBezBledu() const
    {
        ASSERT_TRUE(praca->PodajBladPracy().isEmpty()) << praca->PodajBladPracy().toStdString();
    }
    // A run of these lines, and the waits for the engine's answers it cost by statement text (the embedded
    // engine: every statement stepped).
    QHash<QString, qint64> ImportujZeSpisem(const QStringList& linie)
    {
        Baza().GetPolaczenie().SetSpisOczekiwan(true);
        Importuj(linie);
        const QHash<QString, qint64> spis = Baza().GetPolaczenie().GetSpisOczekiwan();
        Baza().GetPolaczenie().SetSpisOczekiwan(false);
        return spis;
    }
    // The waits of the statements whose text holds this.
    static qint64 Oczekiwania(const QHash<QString, qint64>& spis, const QString& fragment)
    {
        qint64 wynik = 0;
        for (auto i = spis.cbegin(); i != spis.cend(); ++i)
            if (i.key().contains(fragment))
                wynik += i.value();
        return wynik;
    }
    // Each contractor's name and card columns, in the order of the names.
    QStringList KolumnyKart()
    {
        QStringList w;
        auto k = Baza().GetPolaczenie().Otworz(
            u"select Nazwa || ' ' || coalesce(KodKarty, '-') || ' ' || KartaAktywna || ' ' || "
            "substr(cast(TermWaznKarty as varchar(30)), 1, 10) || ' ' || PoziomRabatu as W "
            "from Kontrahent order by Nazwa"_s,
            QVariantMap{});
        for (QVariantList wiersz; k->Nastepny(wiersz);)
            w << wiersz.value(0).toString();
        return w;
    }
    // Every contractor's card columns spoilt, then taken again from his stored cards.
    void PrzeliczKolumnyKart()
    {
        Baza().ExecSQL(
            u"update Kontrahent set KodKarty = 'X', KartaAktywna = 9, TermWaznKarty = null, PoziomRabatu = 99"_s);
        std::vector<int> id;
        {
            auto k = Baza().GetPolaczenie().Otworz(u"select KontrId from Kontrahent"_s, QVariantMap{});
            for (QVariantList wiersz; k->Nastepny(wiersz);)
                id.push_back(wiersz.value(0).toInt());
        }
        for (int k : id)
            TDmQORListaKontLoj::AktualizujKarteKontrahenta(&Wykazy(), k);
    }

    std::unique_ptr<TQorAktual> praca;
    qsizetype poczatekDziennika = 0;
    // Runs between two batches of the run, when it holds no transaction (as another program writes then).
    std::function<void()> miedzyPartiami;
};

} // namespace ImportKontrahentowTest_detail

using namespace ImportKontrahentowTest_detail;

TEST_P(ImportKontrahentow, IdentifiesRecordsByNipAndAddressUnderTheOptions)
{
    struct Przypadek {
        const char* opis;
        QString istniejacyNIP; // empty: no contractor before the run
        int jestNIP;
        bool aktualizacja;
        QStringList linie;
        std::vector<int> liczniki; // added, updated, skipped
        QStringList powody;
        int wierszy;
    };
    const QString adres = u"Polna"_s;
    auto zAdresem = [](const QString& nazwa, const QString& nip, const QString& ulica) {
        return Rekord(nazwa, nip, {{3, ulica}, {6, u"Kraków"_s}});
    };
    const Przypadek przypadki[] = {
        {"a new NIP twice: the first adds, the second updates",
         {},
         1,
         true,
         {Rekord(u"Nowy"_s, u"1111111111"_s), Rekord(u"Nowy 2"_s, u"111-111-11-11"_s)},
         {1, 1, 0},
         {},
         1},
        {"a prefixed NIP is found by its digits",
         u"1234567890"_s,
         1,
         true,
         {Rekord(u"Inny"_s, u"PL 123-456-78-90"_s)},
         {0, 1, 0},
         {},
         1},
        {"another country's letters are another taxpayer",
         u"AT123456789"_s,
         1,
         true,
         {Rekord(u"Inny"_s, u"DE123456789"_s)},
         {1, 0, 0},
         {},
         2},
        {"the same country's letters in another spelling are the same",
         u"AT123456789"_s,
         1,
         true,
         {Rekord(u"Inny"_s, u"at 123-456-789"_s)},
         {0, 1, 0},
         {},
         1},
        {"two countries' taxpayers of one run",
         {},
         1,
         true,
         {Rekord(u"Wiedeń"_s, u"AT111111111"_s), Rekord(u"Berlin"_s, u"DE111111111"_s),
          Rekord(u"Wiedeń 2"_s, u"AT 111111111"_s)},
         {2, 1, 0},
         {},
         2},
        {"updating off, skip for an existing NIP",
         u"1234567890"_s,
         1,
         false,
         {Rekord(u"Inny"_s, u"1234567890"_s)},
         {0, 0, 1},
         {u"Kontrahent z tym NIP-em jest już w bazie"_s},
         1},
        {"same address updates",
         u"1234567890"_s,
         3,
         true,
         {zAdresem(u"Inny"_s, u"1234567890"_s, adres)},
         {0, 1, 0},
         {},
         1},
        {"same address without updating is skipped",
         u"1234567890"_s,
         3,
         false,
         {zAdresem(u"Inny"_s, u"1234567890"_s, adres)},
         {0, 0, 1},
         {u"Kontrahent z tym NIP-em i takim adresem jest już w bazie"_s},
         1},
        {"an address one character apart adds a second contractor",
         u"1234567890"_s,
         3,
         true,
         {zAdresem(u"Inny"_s, u"1234567890"_s, u"Polny"_s)},
         {1, 0, 0},
         {},
         2},
        {"add although the NIP exists",
         u"1234567890"_s,
         2,
         true,
         {Rekord(u"Inny"_s, u"1234567890"_s)},
         {1, 0, 0},
         {},
         2},
        {"an empty NIP is skipped by default",
         {},
         1,
         true,
         {Rekord(u"Bez"_s, {})},
         {0, 0, 1},
         {u"Brak NIPu kontrahenta"_s},
         0},
        {"no name and no NIP without updating",
         {},
         1,
         false,
         {Rekord({}, {})},
         {0, 0, 1},
         {u"Brak nazwy i NIPu kontrahenta w linii 1"_s},
         0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Baza().ExecSQL(u"delete from Kontrahent"_s);
        Baza().ExecSQL(u"delete from KontrOpis"_s);
        if (!p.istniejacyNIP.isEmpty())
            Istniejacy(p.istniejacyNIP, adres);
        JestNIP(p.jestNIP);
        Opcja(u"ParAktualKontr"_s, p.aktualizacja ? u"1"_s : u"0"_s);
        Importuj(p.linie);
        OczekujBezBledu();
        EXPECT_EQ(Liczniki(), p.liczniki);
        EXPECT_EQ(Powody(), p.powody);
        EXPECT_EQ(Liczba(u"select count(*) from Kontrahent"_s), p.wierszy);
    }
    // A new contractor keeps its NIP as the file gives it.
    Baza().ExecSQL(u"delete from Kontrahent"_s);
    JestNIP(1);
    Importuj({Rekord(u"Nowy"_s, u"PL 123-456-78-90"_s)});
    EXPECT_EQ(Tekst(u"select NIP from Kontrahent"_s), u"PL 123-456-78-90"_s);
}

// The progress window as the run feeds it: the record number's row keeps the number of the last record
// read, which the end of the records does not replace with a step's "Ok".
TEST_P(ImportKontrahentow, TheProgressShowsTheLastRecordsNumberWhereTheRecordNumberStands)
{
    Importuj({Rekord(u"Pierwszy"_s, u"1111111111"_s), Rekord(u"Drugi"_s, u"2222222222"_s),
              Rekord(u"Trzeci"_s, u"3333333333"_s)});
    ASSERT_EQ(Liczniki(), (std::vector<int>{3, 0, 0}));
    const QStringList wiersze = WierszePostepu(obsluga);
    EXPECT_TRUE(wiersze.contains(u"Numer aktualnego rekordu |3"_s)) << wiersze.join(u'\n').toStdString();
    EXPECT_TRUE(wiersze.contains(u"zamykanie pliku importu|Ok"_s)) << wiersze.join(u'\n').toStdString();
}

// A credit limit a spreadsheet saved under the Polish notation, its thousands parted by a no-break space (a
// byte of the code page) or a narrow one, is the number it writes; the same for a whole-number field.
TEST_P(ImportKontrahentow, AmountsWithThePolishGroupSeparatorAreTheNumbersTheyWrite)
{
    const struct {
        const char* Opis;
        int Strona;
        QByteArray Separator;
    } przypadki[] = {{"Windows-1250", 0, "\xA0"}, {"Latin II", 1, "\xFF"}, {"UTF-8", 7, "\xE2\x80\xAF"}};
    int nr = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        const QString nip = QString(10, QChar(u'0' + ++nr));
        QList<QByteArray> l(115);
        l[0] = "Firma " + QByteArray::number(nr);
        l[1] = nip.toLatin1();
        l[33] = "1" + p.Separator + "000";
        l[38] = "12" + p.Separator + "500,00";
        ImportujBajty(l.join('\t') + "\r\n", p.Strona);
        EXPECT_TRUE(obsluga.Linie().mid(poczatekDziennika).filter(u"nie jest liczbą"_s).isEmpty())
            << obsluga.Linie().mid(poczatekDziennika).join(u'\n').toStdString();
        const QVariantMap k{{u"N"_s, nip}};
        EXPECT_EQ(Liczba(u"select TermPlatDost from Kontrahent where NIP = :N"_s, k), 1000);
        EXPECT_EQ(Currency::FromString(Tekst(u"select MaxKredyt from Kontrahent where NIP = :N"_s, k)),
                  Currency::FromInt(12500));
    }
}

// Abort at the short-record question ends the records as their end would, but the run's end tells the stop
// in the progress window and the run log, before the counters of what was stored up to it; and its box says
// the run was stopped, at which record, and that the rest of the file was not read.
TEST_P(ImportKontrahentow, AbortAtTheShortRecordQuestionEndsARunThatSaysItWasStopped)
{
    const QString stop = u"Przerwano na życzenie operatora"_s;
    for (const int odpowiedz : {ZignorujPytanie, PrzerwijImport}) {
        Baza().ExecSQL(u"delete from Kontrahent"_s);
        obsluga.Komunikaty.clear();
        obsluga.Pytania.clear();
        obsluga.Odpowiedz = [&](const QString&, const QString&, int) { return odpowiedz; };
        Importuj({Rekord(u"A"_s, u"1111111111"_s), Rekord(u"B"_s, u"2222222222"_s), u"C\t3333333333\t"_s,
                  Rekord(u"D"_s, u"4444444444"_s)});
        OczekujBezBledu();
        const QStringList log = obsluga.Linie().mid(poczatekDziennika);
        const QStringList wiersze = WierszePostepu(obsluga);
        const QStringList koniec = obsluga.Pytania.filter(u"Koniec: "_s);
        if (odpowiedz == ZignorujPytanie) {
            EXPECT_FALSE(log.contains(stop));
            EXPECT_FALSE(wiersze.contains(stop + u'|'));
            EXPECT_EQ(koniec, QStringList{u"Koniec: Aktualizację zakończono"_s});
            continue;
        }
        EXPECT_EQ(koniec,
                  QStringList{u"Koniec: Aktualizacja przerwana przez operatora na rekordzie 3 (NIP "
                              u"3333333333): ten rekord i dalsza część pliku nie zostały wczytane."_s});
        EXPECT_EQ(Liczniki(), (std::vector<int>{2, 0, 0}));
        // The progress window's record number is the box's.
        int pozycja = -1;
        for (const TObslugaTestowa::TKomunikat& k : obsluga.Komunikaty)
            if (k.Nr == 3 && k.Stan == 2)
                pozycja = k.Wartosc;
        EXPECT_EQ(pozycja, 3);
        const qsizetype gdzie = log.indexOf(stop);
        ASSERT_GE(gdzie, 0) << log.join(u'\n').toStdString();
        EXPECT_EQ(log.mid(gdzie + 1).filter(u"Liczba dodanych kontrahentów "_s).size(), 1);
        EXPECT_EQ(log.at(log.indexOf(u"Liczba dodanych kontrahentów "_s, gdzie) + 1), u"2"_s);
        EXPECT_TRUE(wiersze.contains(stop + u'|')) << wiersze.join(u'\n').toStdString();
    }
}

TEST_P(ImportKontrahentow, WithoutANipAnAddressAlreadyKnownIsSkipped)
{
    Opcja(u"ParPominKontrBezNIPu"_s, u"0"_s);
    Opcja(u"ParDodajKontrBezNIPuJesliInnyAdres"_s, u"1"_s);
    Importuj({Rekord(u"A"_s, {}, {{3, u"Polna"_s}}), Rekord(u"B"_s, {}, {{3, u"Polna"_s}}),
              Rekord(u"C"_s, {}, {{3, u"Leśna"_s}})});
    OczekujBezBledu();
    EXPECT_EQ(Liczniki(), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(Powody(), QStringList{u"Kontrahent bez NIPu i z tym adresem jest już w bazie"_s});
}

// The right to natural persons' data governs what lists and print-outs show, not what an import may change: a
// sole trader found by his NIP is updated, compared by address and linked as a payer or among a payer's
// recipients and suppliers alike for a clerk with the right and one without it.
TEST_P(ImportKontrahentow, ANaturalPersonIsUpdatedAndLinkedWhetherOrNotTheUserSeesPersonsData)
{
    for (const bool prawo : {false, true}) {
        SCOPED_TRACE(prawo);
        Baza().ExecSQL(u"delete from Zasob where Tabela = 1096"_s);
        Baza().ExecSQL(u"delete from Kontrahent"_s);
        const int osoba = Wstaw(u"Kontrahent"_s, {{u"Nazwa"_s, u"Jan Kowalski"_s},
                                                  {u"NIP"_s, u"526-104-08-28"_s},
                                                  {u"Ulica"_s, u"Polna 1"_s},
                                                  {u"Osoba"_s, 1},
                                                  {u"Odbiorca"_s, 1}});
        const int zapomniany = Wstaw(u"Kontrahent"_s, {{u"Nazwa"_s, u"X"_s},
                                                       {u"NIP"_s, u"5260001246"_s},
                                                       {u"Ulica"_s, u"Polna 1"_s},
                                                       {u"Osoba"_s, -1}});
        Istniejacy(u"1111111111"_s);
        Baza().ExecSQL(u"delete from Uprawnienie where UzId = :U and Rodzaj = 268"_s,
                       {{u"U"_s, Baza().GetUzId()}});
        if (prawo)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:U, 268)"_s,
                           {{u"U"_s, Baza().GetUzId()}});
        Baza().OdswiezDaneUzytkownika(false);
        ASSERT_EQ(Baza().GetUprawnienia().Contains(268), prawo);

        JestNIP(1);
        Importuj({Rekord(u"Kowalski Jan"_s, u"5261040828"_s, {{3, u"Leśna 2"_s}}),
                  Rekord(u"Zapomniany"_s, u"526-000-12-46"_s, {{3, u"Leśna 2"_s}})});
        OczekujBezBledu();
        EXPECT_EQ(Liczniki(), (std::vector<int>{0, 2, 0}));
        EXPECT_EQ(Pominiete(), QStringList{});
        EXPECT_EQ(
            Tekst(u"select Nazwa || ' ' || Ulica from Kontrahent where KontrId = :K"_s, {{u"K"_s, osoba}}),
            u"Kowalski Jan Leśna 2"_s);
        EXPECT_EQ(Tekst(u"select Nazwa from Kontrahent where KontrId = :K"_s, {{u"K"_s, zapomniany}}),
                  u"Zapomniany"_s);

        // Adding only on another address compares the person's address as anyone's: the same one updates him.
        JestNIP(3);
        Importuj({Rekord(u"Kowalski"_s, u"5261040828"_s, {{3, u"Leśna 2"_s}})});
        OczekujBezBledu();
        EXPECT_EQ(Liczniki(), (std::vector<int>{0, 1, 0}));
        EXPECT_EQ(Liczba(u"select count(*) from Kontrahent where NIP = '526-104-08-28'"_s), 1);

        JestNIP(1);
        Importuj({Rekord(u"Nowa"_s, u"3333333333"_s, {{18, u"1"_s}, {94, u"5261040828"_s}}),
                  Rekord(u"Stary"_s, u"1111111111"_s, {{95, u"(5261040828)"_s}})});
        OczekujBezBledu();
        EXPECT_EQ(Pominiete(), QStringList{});
        EXPECT_EQ(Liczniki(), (std::vector<int>{1, 1, 0}));
        EXPECT_EQ(Liczba(u"select count(*) from Zasob where Tabela = 1096 and Id = :K"_s, {{u"K"_s, osoba}}),
                  1);
    }
}

TEST_P(ImportKontrahentow, TheNipCheckWarnsOrSkipsAVatPayerWithABadNip)
{
    struct Przypadek {
        QString poprawnosc;
        std::map<int, QString> pola;
        std::vector<int> liczniki;
        QStringList powody;
    } przypadki[] = {
        {u"1"_s, {{102, u"1"_s}}, {1, 0, 0},
         {u"Ostrzeżenie: Numer NIP nieprawidłowy, ale kontrahenta nie pominięto na tym etapie analizy"_s}},
        {u"2"_s, {{102, u"1"_s}}, {0, 0, 1}, {u"Kontrahenta pominięto ze względu na nieprawidłowy numer NIP"_s}},
        {u"2"_s, {{102, u"0"_s}, {104, u"0"_s}}, {1, 0, 0}, {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.poprawnosc.toStdString());
        Baza().ExecSQL(u"delete from Kontrahent"_s);
        Opcja(u"ParPoprawnoscNIP"_s, p.poprawnosc);
        Importuj({Rekord(u"Zły"_s, u"1234567890"_s, p.pola), Rekord(u"Dobry"_s, u"5260001246"_s, p.pola)});
        OczekujBezBledu();
        EXPECT_EQ(Liczniki(), (std::vector<int>{p.liczniki[0] + 1, p.liczniki[1], p.liczniki[2]}));
        EXPECT_EQ(Powody(), p.powody);
    }
}

TEST_P(ImportKontrahentow, FieldsCountChangesAndAnUnchangedContractorIsNotSaved)
{
    const int id = Istniejacy(u"5260001246"_s, u"Polna"_s);
    // All fields selected: the empty street clears the stored one.
    Importuj({Rekord(u"Stary"_s, u"5260001246"_s,
                         {{6, u"Kraków"_s}, {20, u"7"_s}, {71, u"7"_s}, {31, u"12,5"_s}, {42, u"30d"_s},
                          {88, u"Paragon / WZ-ka paragonowa"_s}, {99, u"ab"_s}})});
    OczekujBezBledu();
    EXPECT_EQ(Liczniki(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(Powody(), QStringList{u"Błąd w polu Pochodzenie kontrahenta"_s});
    auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, &Wykazy());
    k->Wczytaj(id);
    EXPECT_EQ(k->PodajUlica(), QString());
    EXPECT_TRUE(k->CzySklep());
    EXPECT_EQ(k->PodajNrSklepu(), 7);
    EXPECT_EQ(k->PodajRabatDost(), Currency::FromString(u"0.125").value());
    EXPECT_EQ(Opis(id, 102), u"1;30"_s);
    EXPECT_EQ(Opis(id, 77), u"1"_s);

    // What the export writes of it reads back as no change.
    const QByteArray plik = Eksportuj(2);
    ImportujBajty(plik, 0);
    OczekujBezBledu();
    EXPECT_EQ(Liczniki(), (std::vector<int>{0, 0, 0}));
    // The export writes "0" for no consents, which is what the contractor holds: nothing to refuse.
    EXPECT_EQ(Powody(), QStringList{u"Kontrahent bez zmian"_s});
}

// What the export writes reads back as no change, again and again: the connections' passwords, which it
// writes enciphered anew each time, are the stored ones, and the contractor's card columns stay as they are.
TEST_P(ImportKontrahentow, AnExportReadBackTwiceKeepsTheConnectionsPasswordsAndChangesNothing)
{
    std::map<int, QString> pola;
    for (const auto& [pierwsze, serwer, uzytkownik, haslo] :
         {std::tuple{47, u"ftp.przychodzace.pl"_s, u"jan"_s, u"tajne"_s},
          {56, u"ftp.wychodzace.pl"_s, u"ewa"_s, u"inne"_s}})
        for (const auto& [nr, wartosc] : std::map<int, QString>{
                 {0, serwer}, {1, uzytkownik}, {2, haslo}, {5, u"21"_s}, {6, u"1"_s}, {8, u"5000"_s}})
            pola[pierwsze + nr] = wartosc;
    pola[43] = u"(-1|0.000);(K1|20200101|20301231|0|1|||)"_s;
    Importuj({Rekord(u"Firma"_s, u"1111111111"_s, pola)});
    OczekujBezBledu();
    ASSERT_EQ(Liczniki(), (std::vector<int>{1, 0, 0}));
    const QString przed =
        Tekst(u"select Zmiana || ' ' || KodKarty from Kontrahent where NIP = '1111111111'"_s);
    EXPECT_TRUE(przed.endsWith(u" K1"_s)) << przed.toStdString();
    const QString definicje = Opis(Liczba(u"select KontrId from Kontrahent where NIP = '1111111111'"_s), 1);
    for (int odczyt = 1; odczyt <= 2; ++odczyt) {
        SCOPED_TRACE(odczyt);
        ImportujBajty(Eksportuj(2), 0);
        OczekujBezBledu();
        EXPECT_EQ(Liczniki(), (std::vector<int>{0, 0, 0})) << Powody().join(u'\n').toStdString();
    }
    EXPECT_EQ(Tekst(u"select Zmiana || ' ' || KodKarty from Kontrahent where NIP = '1111111111'"_s), przed);
    EXPECT_EQ(Opis(Liczba(u"select KontrId from Kontrahent where NIP = '1111111111'"_s), 1), definicje);
}

// An update compares the texts of its columns as they keep them and empties what its empty fields name: the
// folders and drivers of connections it defines none of, a street of blanks. The same record again, or with
// blanks around a text, is no change.
TEST_P(ImportKontrahentow, AnUpdateEmptiesWhatItsEmptyFieldsNameAndRepeatedTextsAreNoChange)
{
    const int id = Istniejacy(u"5260001246"_s, u"Polna 1"_s);
    for (const int kod : {2, 3, 4, 107, 108, 109})
        Wstaw(u"KontrOpis"_s, {{u"KontrId"_s, id}, {u"Znaczenie"_s, kod}, {u"Tekst"_s, u"edi"_s}}, false);
    const QString bezZmian = u"Kontrahent bez zmian"_s;
    const struct {
        const char* Ulica;
        int Poprawieni;
        const char* Zapisana;
        QStringList Powody;
    } kroki[] = {
        {"Polna 1", 1, "Polna 1", {}},
        {"Polna 1", 0, "Polna 1", {bezZmian}},
        {"  Polna 1 ", 0, "Polna 1", {bezZmian}},
        {"Polna 2", 1, "Polna 2", {}},
        {" ", 1, "", {}},
        {"", 0, "", {bezZmian}},
    };
    for (const auto& krok : kroki) {
        SCOPED_TRACE(krok.Ulica);
        Importuj({Rekord(u"Stary"_s, u"5260001246"_s,
                         {{3, QString::fromUtf8(krok.Ulica)}, {6, u"Kraków"_s}, {17, u"1"_s}})});
        OczekujBezBledu();
        EXPECT_EQ(Liczniki(), (std::vector<int>{0, krok.Poprawieni, 0}));
        EXPECT_EQ(Tekst(u"select Ulica from Kontrahent"_s), QString::fromUtf8(krok.Zapisana));
        EXPECT_EQ(Powody(), krok.Powody) << Powody().join(u'\n').toStdString();
        EXPECT_EQ(Liczba(u"select count(*) from KontrOpis where Znaczenie in (2, 3, 4, 107, 108, 109)"_s), 0);
    }
}

// A shipping kind or a courier new to the logistics dictionary joins it, so that a fresh load of the
// dictionary offers it; a name the dictionary holds is not added twice.
TEST_P(ImportKontrahentow, NewShippingKindsAndCouriersJoinTheLogisticsDictionary)
{
    // The dictionary the configuration module shares, as the program's start registers it.
    ZarejestrujSlownikiWalutIKrajow();
    Importuj({Rekord(u"Pierwszy"_s, u"5260001246"_s, {{74, u"Paczkomat"_s}, {75, u"Kurier X"_s}}),
              Rekord(u"Drugi"_s, u"1111111111"_s, {{74, u"Paczkomat"_s}, {75, u"Kurier Y"_s}})});
    OczekujBezBledu();
    EXPECT_EQ(Liczniki(), (std::vector<int>{2, 0, 0}));
    const int id = Tekst(u"select KontrId from Kontrahent where Nazwa = 'Pierwszy'"_s).toInt();
    EXPECT_EQ(Opis(id, 63), u"Paczkomat"_s);
    EXPECT_EQ(Opis(id, 64), u"Kurier X"_s);
    TQORDaneLogistyczne swiezy(&Wykazy());
    swiezy.Wczytaj();
    EXPECT_EQ(swiezy.RodzajeWysylki, QStringList{u"Paczkomat"_s});
    EXPECT_EQ(swiezy.Kurierzy, (QStringList{u"Kurier X"_s, u"Kurier Y"_s}));
}

TEST_P(ImportKontrahentow, OurAccountMustBeOneOfTheOwnAccountsAndNotesFollowTheFieldOrder)
{
    Wstaw(u"KontoBankowe"_s, {{u"Numer"_s, u" 61 1090 1014 0000 0712 1981 2874 "_s}, {u"Aktywne"_s, 1}});
    const int id = Istniejacy(u"5260001246"_s);
    Importuj({Rekord(u"Stary"_s, u"5260001246"_s,
                     {{68, u"61 1090 1014 0000 0712 1981 2874"_s}, {39, u"10000"_s}, {40, u" "_s}}),
              Rekord(u"Nowy"_s, u"1111111111"_s, {{68, u"11 2222 3333"_s}, {18, u"1"_s}}),
              Rekord(u"Z odstepami"_s, u"7740001454"_s, {{68, u"  61 1090 1014 0000 0712 1981 2874  "_s}})});
    OczekujBezBledu();
    EXPECT_EQ(Opis(id, 7), u"61 1090 1014 0000 0712 1981 2874"_s);
    // Field 39's note comes before field 40's, as the fields stand in the record.
    EXPECT_EQ(Powody(), (QStringList{u"Błąd w polu 'Maksymalny termin płatności'"_s,
                                     u"Błąd w polu 'Domyślny poziom cen sprzedaży'"_s,
                                     u"Podany numer naszego konta (11 2222 3333) nie jest zdefiniowany w bazie"_s}));
    const int nowy = Tekst(u"select KontrId from Kontrahent where Nazwa = 'Nowy'"_s).toInt();
    EXPECT_EQ(Opis(nowy, 7), QString());
    const int zOdstepami = Tekst(u"select KontrId from Kontrahent where Nazwa = 'Z odstepami'"_s).toInt();
    EXPECT_EQ(Opis(zOdstepami, 7), u"61 1090 1014 0000 0712 1981 2874"_s);
}

TEST_P(ImportKontrahentow, AnEmptyShopNumberFieldLeavesTheNumberAlone)
{
    // A new shop takes its number from field 20; an empty field 71 does not replace it with 1.
    Importuj({Rekord(u"Sklep"_s, u"5260001246"_s, {{20, u"5"_s}})});
    OczekujBezBledu();
    EXPECT_EQ(Liczniki(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(Liczba(u"select NrSklepu from Sklep"_s), 5);
    // Updated, it keeps the number; a number in field 71 replaces it.
    Importuj({Rekord(u"Sklep"_s, u"5260001246"_s, {{20, u"5"_s}, {12, u"123"_s}})});
    OczekujBezBledu();
    EXPECT_EQ(Liczba(u"select NrSklepu from Sklep"_s), 5);
    Importuj({Rekord(u"Sklep"_s, u"5260001246"_s, {{20, u"5"_s}, {71, u"6"_s}})});
    OczekujBezBledu();
    EXPECT_EQ(Liczba(u"select NrSklepu from Sklep"_s), 6);
}

// The file's registration numbers replace the stored ones; the same list again, or "()", changes nothing, and
// a list without parentheses is noted. The lines are the export's of the contractor.
TEST_P(ImportKontrahentow, RegistrationNumbersReplaceTheStoredOnesAndTheSameListIsNoChange)
{
    JestNIP(1);
    Importuj({Rekord(u"Firma"_s, u"5260001246"_s, {{18, u"1"_s}})});
    const std::vector<QStringList> wyeksportowane = Odczytaj(Eksportuj(2), 2);
    ASSERT_EQ(wyeksportowane.size(), 1u);
    QStringList pola = wyeksportowane[0];
    const QString numery = u"select count(*) || ':' || min(NrWpisany) || ':' || max(NrWpisany) from NrRej"_s;
    const QString bezZmian = u"Kontrahent bez zmian"_s;
    const struct {
        const char* Pole;
        int Poprawieni;
        const char* Numery;
        QStringList Powody;
    } przypadki[] = {
        {"(AB 123|AB124)", 1, "2:AB 123:AB124", {}},
        {"(AB 123|AB124)", 0, "2:AB 123:AB124", {bezZmian}},
        {"( AB124 )", 1, "1:AB124:AB124", {}},
        {"()", 0, "1:AB124:AB124", {bezZmian}},
        {"AB1", 0, "1:AB124:AB124", {u"Błąd w polu numerów rejestracyjnych"_s, bezZmian}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Pole);
        pola[44] = QString::fromUtf8(p.Pole);
        Importuj({pola.join(u'\t')});
        OczekujBezBledu();
        EXPECT_EQ(Liczniki(), (std::vector<int>{0, p.Poprawieni, 0}));
        EXPECT_EQ(Tekst(numery), QString::fromUtf8(p.Numery));
        EXPECT_EQ(Powody(), p.Powody) << Powody().join(u'\n').toStdString();
    }
}

// A contractor the run adds has no registration numbers stored before his save writes them: none are deleted
// for him then. A contractor the database held has his stored ones replaced.
TEST_P(ImportKontrahentow, ANewContractorsRegistrationNumbersAreWrittenWithoutDeletingAny)
{
    const bool postgres = GetParam() == TSilnikBazy::PostgreSQL;
    // On the server each delete statement run on the numbers' tables leaves a row, even one deleting nothing.
    if (postgres) {
        Baza().ExecSQL(u"create table UsuniecieNumerow (Tabela varchar(20))"_s);
        Baza().ExecSQL(
            u"create function NotujUsuniecieNumerow() returns trigger language plpgsql as $$ begin "
            "insert into UsuniecieNumerow values (TG_TABLE_NAME); return null; end $$"_s);
        for (const QString& tabela : {u"NrRej"_s, u"NrRejKarta"_s})
            Baza().ExecSQL(u"create trigger %1Usuwane before delete on %1 for each statement "
                           "execute function NotujUsuniecieNumerow()"_s.arg(tabela));
    }
    constexpr int Nowi = 12;
    QStringList linie;
    for (int i = 0; i < Nowi; ++i)
        linie << Rekord(u"Firma %1"_s.arg(i), QString::number(4000000000LL + i * 7919),
                        {{18, u"1"_s}, {44, u"(KR%1A|KR%1B)"_s.arg(i)}});
    JestNIP(1);
    TPrzywrocPartie przywroc;
    TPartiaZapisow::RekordyWPartii = 5;
    Importuj(linie);
    OczekujBezBledu();
    EXPECT_EQ(Liczniki(), (std::vector<int>{Nowi, 0, 0}));
    const QString numery = u"select count(*) || ':' || min(r.NrWpisany) || ':' || max(r.NrWpisany) "
                           "from NrRej r join Kontrahent k on k.KontrId = r.KontrId where k.Nazwa = :N"_s;
    for (int i = 0; i < Nowi; ++i)
        EXPECT_EQ(Tekst(numery, {{u"N"_s, u"Firma %1"_s.arg(i)}}), u"2:KR%1A:KR%1B"_s.arg(i)) << i;
    if (postgres)
        EXPECT_EQ(Liczba(u"select count(*) from UsuniecieNumerow"_s), 0);

    Importuj(
        {Rekord(u"Firma 3"_s, QString::number(4000000000LL + 3 * 7919), {{18, u"1"_s}, {44, u"(KR3C)"_s}})});
    OczekujBezBledu();
    EXPECT_EQ(Liczniki(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(Tekst(numery, {{u"N"_s, u"Firma 3"_s}}), u"1:KR3C:KR3C"_s);
    EXPECT_EQ(Tekst(numery, {{u"N"_s, u"Firma 4"_s}}), u"2:KR4A:KR4B"_s);
    if (postgres)
        EXPECT_GT(Liczba(u"select count(*) from UsuniecieNumerow"_s), 0);
}

// The reader's changes of a text are noted beside the contractor as a cut is.
TEST_P(ImportKontrahentow, ANulByteDroppedFromATextIsNoted)
{
    QByteArray bajty = Rekord(u"Firma"_s, u"5260001246"_s, {{3, u"Polna"_s}}).toUtf8();
    bajty.replace("\tPolna\t", QByteArray("\tPol\0na\t", 8));
    ImportujBajty(bajty + "\r\n", 7);
    OczekujBezBledu();
    EXPECT_EQ(Tekst(u"select Ulica from Kontrahent"_s), u"Polna"_s);
    EXPECT_EQ(Powody(), QStringList{u"Z tekstu pola 'Ulica' usunięto znak NUL"_s});
}

TEST_P(ImportKontrahentow, TextsLongerThanTheContractorKeepsAreCutAndNotedOnBothEngines)
{
    Importuj(
        {Rekord(QString(300, u'n'), u"5260001246"_s, {{3, QString(200, u'u')}, {87, QString(300, u'x')}})});
    OczekujBezBledu();
    EXPECT_EQ(Liczniki(), (std::vector<int>{1, 0, 0}));
    const int id = Liczba(u"select KontrId from Kontrahent"_s);
    EXPECT_EQ(Tekst(u"select Nazwa from Kontrahent"_s), QString(255, u'n'));
    EXPECT_EQ(Tekst(u"select Ulica from Kontrahent"_s), QString(120, u'u'));
    EXPECT_EQ(Opis(id, 76), QString(255, u'x'));
    EXPECT_EQ(Powody(), (QStringList{u"Tekst pola 'Nazwa kontrahenta' skrócono do 255 znaków"_s,
                                     u"Tekst pola 'Ulica' skrócono do 120 znaków"_s,
                                     u"Tekst pola 'Notatki' skrócono do 255 znaków"_s}));
}

TEST_P(ImportKontrahentow, SkipTextsDropTheRecordAndANonNumberIsNoted)
{
    struct Przypadek {
        std::map<int, QString> pola;
        QString opcja;
        QString wartosc;
        QString powod;
    } przypadki[] = {
        {{{46, u"0"_s}}, u"ParJacyKontrahenci"_s, u"2"_s, u"Kontrahent usunięty"_s},
        {{{46, u"1"_s}}, u"ParJacyKontrahenci"_s, u"3"_s, u"Kontrahent aktywny"_s},
        {{}, u"ParUstawDostawce"_s, u"0"_s, u"Nie ustawiono typu kontrahenta"_s},
    };
    Opcja(u"ParUstawOdbiorce"_s, u"0"_s);
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.powod.toStdString());
        Opcja(u"ParJacyKontrahenci"_s, u"1"_s);
        Opcja(u"ParUstawDostawce"_s, u"1"_s);
        Opcja(p.opcja, p.wartosc);
        Importuj({Rekord(u"K"_s, u"5260001246"_s, p.pola)});
        OczekujBezBledu();
        EXPECT_EQ(Liczniki(), (std::vector<int>{0, 0, 1}));
        EXPECT_EQ(Powody(), QStringList{p.powod});
        EXPECT_EQ(Liczba(u"select count(*) from Kontrahent"_s), 0);
    }
    Opcja(u"ParUstawDostawce"_s, u"1"_s);
    Opcja(u"ParJacyKontrahenci"_s, u"1"_s);
    Importuj({Rekord(u"A"_s, u"1111111111"_s), Rekord(u"B"_s, u"2222222222"_s, {{32, u"x1"_s}}),
              Rekord(u"C"_s, u"3333333333"_s)});
    OczekujBezBledu();
    EXPECT_EQ(Liczniki(), (std::vector<int>{3, 0, 0}));
    EXPECT_EQ(Powody(),
              QStringList{u"Pole 032 „Forma płatności dostawcy”: „x1” nie jest liczbą całkowitą"_s});
    EXPECT_EQ(Liczba(u"select count(*) from Kontrahent"_s), 3);
}

// A field of 20 MB the import refuses is noted by its start and its length, in the log and in the
// skipped-records file alike, which take a short line of it; and the run holds no more copies of it than
// reading it takes. A number, and a connection's folder that leads out of the EDI folder.
TEST_P(ImportKontrahentow, ARefusedLongFieldIsNotedByItsStartAndLength)
{
    const qsizetype dlugosc = 20 << 20;
    const QString poczatek = u"(początek wartości o długości %1 znaków)"_s.arg(dlugosc + 1);
    const struct {
        int Pole;
        QString Wartosc;
        QString Powod;
    } przypadki[] = {
        {32, QString(dlugosc, u'7') + u'x',
         u"Pole 032 „Forma płatności dostawcy”: „%1…” %2 nie jest liczbą całkowitą"_s.arg(QString(100, u'7'),
                                                                                         poczatek)},
        {50, u"../"_s + QString(dlugosc - 2, u'7'),
         u"Błąd w polu 'Import Katalog zdalny': Katalog \"../%1…\" %2 musi być podkatalogiem katalogu EDI: nie "
         u"może zaczynać się od dysku ani katalogu głównego i nie może zawierać \".\", \"..\" ani \":\"."_s.arg(
             QString(97, u'7'), poczatek)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Pole);
        Baza().ExecSQL(u"delete from Kontrahent"_s);
        const QByteArray plik = (Rekord(u"A"_s, u"1111111111"_s, {{p.Pole, p.Wartosc}}) + u"\r\n"_s).toUtf8();
        const TSzczytPamieci szczyt;
        ImportujBajty(plik, 7);
        OczekujBezBledu();
        const qint64 pamiec = szczyt.PonadPoczatek();
        EXPECT_EQ(Powody(), QStringList{p.Powod});
        EXPECT_LT(QFileInfo(praca->PodajPlikPominietych()).size(), 1024);
        EXPECT_LT(pamiec, 200);
    }
}

TEST_P(ImportKontrahentow, ShortLinesAreAskedAboutAndTheLoopEndsWithTheInput)
{
    struct Przypadek {
        int odpowiedz;
        std::vector<int> liczniki;
        int pytan;
    } przypadki[] = {
        {0, {2, 0, 0}, 2},        // passed over, as unattended
        {ZignorujPytanie, {4, 0, 0}, 1}, // imported, asked once
        {PrzerwijImport, {1, 0, 0}, 1}, // the loop ends
    };
    for (const Przypadek& p : przypadki) {
        Baza().ExecSQL(u"delete from Kontrahent"_s);
        obsluga.Pytania.clear();
        obsluga.Odpowiedz = [&](const QString&, const QString&, int) { return p.odpowiedz; };
        Importuj({u"# comment"_s, Rekord(u"A"_s, u"1111111111"_s), {}, u"B\t2222222222\t"_s,
                  Rekord(u"C"_s, u"3333333333"_s), u"D\t4444444444"_s});
        OczekujBezBledu();
        EXPECT_EQ(Liczniki(), p.liczniki) << p.odpowiedz;
        const QStringList pytania = obsluga.Pytania.filter(u"Liczba pól"_s);
        ASSERT_EQ(int(pytania.size()), p.pytan) << p.odpowiedz;
        // Each question names the number the line would take; a comment line is no record, and neither is a
        // line passed over: the next short line is asked about under the same number.
        EXPECT_EQ(pytania[0],
                  u"Uwaga: Liczba pól w rekordzie 2 wynosi 3, deklarowana liczba pól wynosi 115."_s);
        if (p.pytan == 2) {
            EXPECT_EQ(pytania[1],
                      u"Uwaga: Liczba pól w rekordzie 3 wynosi 2, deklarowana liczba pól wynosi 115."_s);
        }
    }

    // Lines passed over inside a range are not counted: the range's records lie beyond them.
    Baza().ExecSQL(u"delete from Kontrahent"_s);
    obsluga.Odpowiedz = [](const QString&, const QString&, int) { return 0; };
    QStringList linie;
    for (int i = 1; i <= 8; ++i)
        linie << (i == 3 || i == 5 ? u"X\t%1"_s.arg(i)
                                   : Rekord(u"K%1"_s.arg(i), QString(10, QChar(u'0' + i))));
    opcje.BiezacyOdLinii = 2;
    opcje.BiezacyDoLinii = 6;
    Importuj(linie);
    OczekujBezBledu();
    EXPECT_EQ(WierszeZapytania(Baza(), u"select Nazwa from Kontrahent order by Nazwa"_s),
              QStringList({u"K2"_s, u"K4"_s, u"K6"_s, u"K7"_s, u"K8"_s}));
}

TEST_P(ImportKontrahentow, CardsAreAppliedWithTheirDatesConflictsAndParents)
{
    const QString karty = u"(-1|0.000);(K1|20200101|31.12.2030|0|1|Jan|a|b),(K2|31.02.2020|0|0|1|||),"
                          "(K3|20200101|0|0|1|||)"_s;
    // The parent's card comes with the next record.
    Importuj({Rekord(u"A"_s, u"1111111111"_s, {{43, karty}}),
              Rekord(u"B"_s, u"2222222222"_s, {{43, u"(K9|0.000);(K4|0|0|0|1|||)"_s}}),
              Rekord(u"C"_s, u"3333333333"_s, {{43, u"(-1|0.000);(K4|0|0|0|1|||)"_s}}),
              Rekord(u"D"_s, u"4444444444"_s, {{43, u"(-1|0.000);(K5|0|0|0|1|||)"_s}}),
              Rekord(u"E"_s, u"5555555555"_s, {{43, u"(K5|0.000);(K6|0|0|0|1|||)"_s}})});
    OczekujBezBledu();
    EXPECT_EQ(Liczniki(), (std::vector<int>{5, 0, 0}));
    EXPECT_EQ(Powody(), (QStringList{u"Błąd w polu 'waznaOd' karty klienta"_s,
                                     u"Karta klienta z kodem K4 jest w konflikcie z kartą klienta z KontrId=%1"_s.arg(
                                         Liczba(u"select KontrId from Kontrahent where Nazwa = 'B'"_s))}));
    EXPECT_EQ(Tekst(u"select Nazwa from KontoLoj where KontrId = (select KontrId from Kontrahent where Nazwa = 'A')"_s),
              u"Konto lojalnościowe"_s);
    EXPECT_EQ(Tekst(u"select KodKarty || ' ' || Posiadacz from KartaLoj where KodKarty = 'K1'"_s), u"K1 Jan"_s);
    EXPECT_EQ(Tekst(u"select substr(cast(WaznaDo as varchar(30)), 1, 10) from KartaLoj where KodKarty = 'K1'"_s),
              u"2030-12-31"_s);
    EXPECT_EQ(Liczba(u"select count(*) from KartaLoj where KodKarty in ('K2', 'K3')"_s), 0);
    // C had no account left: none is stored; B waited for K9's account, which never came; E found D's at once.
    EXPECT_EQ(Liczba(u"select count(*) from KontoLoj"_s), 4);
    EXPECT_EQ(Liczba(u"select count(*) from PowKontLoj"_s), 1);
    EXPECT_EQ(Liczba(u"select p.StareKontoId from PowKontLoj p join KontoLoj k on k.KontoId = p.NoweKontoId "
                     "join Kontrahent c on c.KontrId = k.KontrId where c.Nazwa = 'E'"_s),
              Liczba(u"select KontoId from KartaLoj where KodKarty = 'K5'"_s));
}

// A contractor the run adds holds in his card columns what his stored cards give, though the run does not
// read them back: the columns read from the cards afterwards are the same. His row is written with them at
// once, not updated after his cards are stored.
TEST_P(ImportKontrahentow, ANewContractorsCardColumnsAreThoseHisStoredCardsGive)
{
    const std::vector<QString> pola{
        u"(-1|0.000);(A1|0|31.12.2030|0|3|||),(A2|0|20250101|0|5|||)"_s,
        u"(-1|0.000);(B1|0|0|20240301|2|||),(B2|0|20280101|0|4|||)"_s,
        u"(-1|0.000);(C1|0|0|20240301|2|||),(C2|0|20240101|20230101|7|||)"_s,
        u"(-1|0.000);(D1|0|20300101|0|1|||),(D2|0|0|0|6|||),(D3|0|20350101|0|8|||)"_s,
        u"(-1|0.000);(E1|0|20300101|20290101|1|||)"_s,
        u"(-1|0.000);(F1|0|20300101|0|1|||),(F1|0|0|0|2|||)"_s,
    };
    QStringList rekordy;
    for (size_t i = 0; i < pola.size(); ++i)
        rekordy.push_back(
            Rekord(u"K%1"_s.arg(i), QString::number(1111111111 + qint64(i) * 1111), {{43, pola[i]}}));
    const QHash<QString, qint64> spis = ImportujZeSpisem(rekordy);
    OczekujBezBledu();
    EXPECT_EQ(Liczniki(), (std::vector<int>{int(pola.size()), 0, 0}));
    const QStringList poImporcie = KolumnyKart();
    ASSERT_EQ(poImporcie.size(), qsizetype(pola.size()));
    // The embedded engine lists every statement it steps.
    if (GetParam() == TSilnikBazy::SQLite)
        EXPECT_EQ(Oczekiwania(spis, u"update Kontrahent set KodKarty"_s), 0);
    PrzeliczKolumnyKart();
    EXPECT_EQ(KolumnyKart().join(u'\n').toStdString(), poImporcie.join(u'\n').toStdString());
}

// With the program's loyalty and person services, as the program registers them: a contractor the run adds
// with no account of his own list has no cards to read at his save, and his card columns come out as a read
// of his stored cards gives them, without a read waited for at every record.
TEST_P(ImportKontrahentow, TheProgramsServicesGiveANewContractorHisCardColumnsWithoutReadingHisCards)
{
    TUslugiKontrahenta& uslugi = TUslugiKontrahenta::Biezace();
    const auto konta = uslugi.KontaLojalnosciowe;
    const auto zgody = uslugi.ZgodyIDaneOsobowe;
    ZarejestrujUslugiKlientow();
    struct TPrzywroc {
        TUslugiKontrahenta& U;
        std::shared_ptr<TKontaLojalnosciowe> K;
        std::shared_ptr<TZgodyIDaneOsobowe> Z;
        ~TPrzywroc()
        {
            U.KontaLojalnosciowe = K;
            U.ZgodyIDaneOsobowe = Z;
        }
    } przywroc{uslugi, konta, zgody};
    constexpr int Rekordy = 24, WPartii = 8;
    QStringList linie;
    for (int i = 0; i < Rekordy; ++i)
        linie << Rekord(u"K%1"_s.arg(i, 2, 10, QLatin1Char('0')), QString::number(3000000000LL + i * 7919),
                        i % 3 ? std::map<int, QString>{{43, u"(-1|0.000);(C%1|0|20300101|0|%2|||)"_s.arg(i).arg(i % 5)}}
                              : std::map<int, QString>{});
    TPrzywrocPartie przywrocPartie;
    TPartiaZapisow::RekordyWPartii = WPartii;
    const QHash<QString, qint64> spis = ImportujZeSpisem(linie);
    OczekujBezBledu();
    EXPECT_EQ(Liczniki(), (std::vector<int>{Rekordy, 0, 0}));

    const QStringList poImporcie = KolumnyKart();
    ASSERT_EQ(poImporcie.size(), Rekordy);
    EXPECT_EQ(poImporcie.first(), u"K00  0 2099-12-31 0"_s);
    EXPECT_EQ(poImporcie[1], u"K01 C1 1 2030-01-01 1"_s);
    PrzeliczKolumnyKart();
    EXPECT_EQ(KolumnyKart().join(u'\n').toStdString(), poImporcie.join(u'\n').toStdString());

    if (GetParam() != TSilnikBazy::PostgreSQL)
        return;
    // The contractor's accounts are read at most once a batch, for the shape of the answers the batch then
    // knows without asking, beside the run's counts of how full the cards' tables grow.
    EXPECT_LE(Oczekiwania(spis, u"from KontoLoj"_s), 2 * ((Rekordy + WPartii - 1) / WPartii));
}

// A card without an end of validity holds its code against the code in any letter case; one whose validity
// ended holds it against none. The capitals are looked up through an index of their own.
TEST_P(ImportKontrahentow, ACardCodeIsTakenInAnyLetterCase)
{
    Importuj({Rekord(u"A"_s, u"1111111111"_s, {{43, u"(-1|0.000);(Ab12|0|0|0|1|||)"_s}}),
              Rekord(u"B"_s, u"2222222222"_s, {{43, u"(-1|0.000);(aB12|0|0|0|1|||)"_s}}),
              Rekord(u"C"_s, u"3333333333"_s, {{43, u"(-1|0.000);(X7|0|20200101|0|1|||)"_s}}),
              Rekord(u"D"_s, u"4444444444"_s, {{43, u"(-1|0.000);(x7|0|0|0|1|||)"_s}})});
    OczekujBezBledu();
    EXPECT_EQ(Liczniki(), (std::vector<int>{4, 0, 0}));
    EXPECT_EQ(Powody(),
              QStringList{u"Karta klienta z kodem aB12 jest w konflikcie z kartą klienta z KontrId=%1"_s.arg(
                  Liczba(u"select KontrId from Kontrahent where Nazwa = 'A'"_s))});
    EXPECT_EQ(Liczba(u"select count(*) from KartaLoj"_s), 3);
    EXPECT_EQ(Liczba(u"select count(*) from KartaLoj where KodKarty in ('Ab12', 'X7', 'x7')"_s), 3);
}

// A code of digits is checked against the batch's cards as the database holds them at each check: one stored
// before the run, one an earlier record of the batch gave, one a record of the batch ended, the account's own
// card and one of an inactive account, and one another program stored between two batches.
TEST_P(ImportKontrahentow, ADigitCardCodeIsCheckedAgainstTheCardsAsTheBatchLeavesThem)
{
    const auto konto = [&](int kontrId, int aktywne, const QString& kod) {
        const int id = Wstaw(u"KontoLoj"_s, {{u"KontrId"_s, kontrId}, {u"Aktywne"_s, aktywne}});
        Wstaw(u"KartaLoj"_s, {{u"KontoId"_s, id}, {u"KodKarty"_s, kod}});
    };
    const int s = Istniejacy(u"5555555555"_s), t = Istniejacy(u"6666666666"_s), u = Istniejacy(u"7777777777"_s);
    konto(s, 1, u"111"_s);
    konto(t, 1, u"222"_s);
    konto(u, 0, u"333"_s);
    JestNIP(1);
    const auto karta = [](const QString& kod, const QString& waznaDo = u"0"_s) {
        return std::map<int, QString>{{43, u"(-1|0.000);(%1|0|%2|0|1|||)"_s.arg(kod, waznaDo)}};
    };
    TPrzywrocPartie przywroc;
    TPartiaZapisow::RekordyWPartii = 7;
    TPartiaZapisow::BuforOdczytowNaSQLite = true;
    miedzyPartiami = [&, zrobione = false]() mutable {
        if (!std::exchange(zrobione, true))
            konto(s, 1, u"888"_s);
    };
    Importuj({Rekord(u"A"_s, u"1111111111"_s, karta(u"111"_s)), Rekord(u"B"_s, u"2222222222"_s, karta(u"444"_s)),
              Rekord(u"C"_s, u"3333333333"_s, karta(u"444"_s)),
              // T's own card without an end holds the code against T too: it stays, and D conflicts with T.
              Rekord(u"T"_s, u"6666666666"_s, karta(u"222"_s, u"20200101"_s)),
              Rekord(u"D"_s, u"4444444444"_s, karta(u"222"_s)), Rekord(u"E"_s, u"8888888888"_s, karta(u"333"_s)),
              // B's card, stored by the batch, is G's parent at once.
              Rekord(u"G"_s, u"1212121212"_s, {{43, u"(444|0.000);(555|0|0|0|1|||)"_s}}),
              // The next batch.
              Rekord(u"F"_s, u"9999999999"_s, karta(u"888"_s))});
    TPartiaZapisow::BuforOdczytowNaSQLite = false;
    miedzyPartiami = {};
    OczekujBezBledu();
    EXPECT_EQ(Liczniki(), (std::vector<int>{7, 1, 0}));
    const QString konflikt = u"Karta klienta z kodem %1 jest w konflikcie z kartą klienta z KontrId=%2"_s;
    EXPECT_EQ(Powody(), (QStringList{konflikt.arg(u"111"_s).arg(s),
                                     konflikt.arg(u"444"_s).arg(Liczba(u"select KontrId from Kontrahent where Nazwa = 'B'"_s)),
                                     u"Karta klienta z kodem 222 jest w konflikcie z inną kartą"_s,
                                     konflikt.arg(u"222"_s).arg(t), konflikt.arg(u"888"_s).arg(s)}));
    EXPECT_EQ(Liczba(u"select count(*) from KartaLoj where KodKarty = '222' and WaznaDo is null"_s), 1);
    EXPECT_EQ(Liczba(u"select count(*) from KartaLoj where KodKarty = '333'"_s), 2);
    // Linked as it was added: its account registered once (a parent linked after the loop registers it again).
    const int kontoG = Liczba(u"select KontoId from KartaLoj where KodKarty = '555'"_s);
    EXPECT_EQ(Liczba(u"select StareKontoId from PowKontLoj where NoweKontoId = :Id"_s, {{u"Id"_s, kontoG}}),
              Liczba(u"select KontoId from KartaLoj where KodKarty = '444'"_s));
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Tabela = 24 and TabId = :Id"_s, {{u"Id"_s, kontoG}}), 1);
}

// A card the contractor already holds without an end of validity is in conflict with the card the file gives
// for it, in any letter case, and stays as it is; one with an end is updated. The same on the batch's read of
// a code of digits and on the check's own read of a code with letters, and whichever of the contractor's
// active accounts holds it.
TEST_P(ImportKontrahentow, ACardTheContractorHoldsWithoutAnEndStaysUnchanged)
{
    const int kontrId = Istniejacy(u"5555555555"_s);
    const auto konto = [&](int aktywne) {
        return Wstaw(u"KontoLoj"_s, {{u"KontrId"_s, kontrId}, {u"Aktywne"_s, aktywne}});
    };
    const int pierwsze = konto(1), drugie = konto(1), nieaktywne = konto(0);
    const struct {
        int Konto;
        const char* Zapisany;
        const char* ZPliku;
        const char* WaznaDo; // of the stored card, none for an open end
        bool Zmieniona;
    } przypadki[] = {
        {pierwsze, "777", "777", nullptr, false},     {pierwsze, "Kx7", "kX7", nullptr, false},
        {drugie, "778", "778", nullptr, false},       {drugie, "Ky8", "Ky8", nullptr, false},
        {pierwsze, "779", "779", "2040-01-01", true}, {nieaktywne, "Kz9", "Kz9", nullptr, true},
    };
    for (const auto& p : przypadki) {
        QVariantMap karta{{u"KontoId"_s, p.Konto}, {u"KodKarty"_s, QString::fromUtf8(p.Zapisany)}};
        if (p.WaznaDo != nullptr)
            karta.insert(u"WaznaDo"_s, QDate::fromString(QString::fromUtf8(p.WaznaDo), Qt::ISODate).startOfDay());
        Wstaw(u"KartaLoj"_s, karta);
    }
    JestNIP(1);
    QStringList linie;
    for (const auto& p : przypadki)
        linie << Rekord(u"S"_s, u"5555555555"_s,
                        {{43, u"(-1|0.000);(%1|0|20300101|0|1|||)"_s.arg(QString::fromUtf8(p.ZPliku))}});
    TPrzywrocPartie przywroc;
    TPartiaZapisow::BuforOdczytowNaSQLite = true;
    Importuj(linie);
    TPartiaZapisow::BuforOdczytowNaSQLite = false;
    OczekujBezBledu();
    QStringList konflikty;
    for (const auto& p : przypadki) {
        const QString kod = QString::fromUtf8(p.ZPliku);
        if (!p.Zmieniona)
            konflikty << u"Karta klienta z kodem %1 jest w konflikcie z inną kartą"_s.arg(kod);
        // The card of an inactive account holds no code: the file's card is added to the first account.
        EXPECT_EQ(Liczba(u"select count(*) from KartaLoj where upper(KodKarty) = upper(:Kod) "
                         "and substr(cast(WaznaDo as varchar(30)), 1, 10) = '2030-01-01'"_s,
                         {{u"Kod"_s, kod}}),
                  p.Zmieniona ? 1 : 0)
            << kod.toStdString();
    }
    EXPECT_EQ(Powody().filter(u"w konflikcie"_s), konflikty);
}

// The card check is prepared once a run: its plan must come from what the cards' tables hold by then, not
// from the empty tables of the run's first records, which made every check read all the accounts.
TEST_P(ImportKontrahentow, TheCardsTablesAreAnalysedAsARunFillsThem)
{
    if (GetParam() != TSilnikBazy::PostgreSQL)
        GTEST_SKIP() << "the embedded engine plans each statement as it prepares it";
    QStringList linie;
    for (int i = 0; i < 501; ++i)
        linie << Rekord(u"K%1"_s.arg(i), QString::number(1000000000 + i),
                        {{43, u"(-1|0.000);(C%1|0|0|0|1|||)"_s.arg(i)}});
    Importuj(linie);
    OczekujBezBledu();
    EXPECT_EQ(Liczba(u"select count(*) from KartaLoj"_s), 501);
    // Never analysed reads -1; the first batch's 500 cards once it is.
    EXPECT_GE(Liczba(u"select cast(reltuples as integer) from pg_class where relname = 'kartaloj'"_s), 500);
    EXPECT_GE(Liczba(u"select cast(reltuples as integer) from pg_class where relname = 'kontoloj'"_s), 500);
}

// A new contractor's save deletes his registration numbers before it writes them: over a table the server
// never analysed the batches' deletes read it whole, so that a run of new contractors grew with the square
// of its size.
TEST_P(ImportKontrahentow, TheBatchesFindTheRunsRegistrationNumbersByTheirIndex)
{
    if (GetParam() != TSilnikBazy::PostgreSQL)
        GTEST_SKIP() << "the embedded engine plans each statement as it prepares it";
    constexpr int Ile = 3000;
    QStringList linie;
    for (int i = 0; i < Ile; ++i)
        linie << Rekord(u"K%1"_s.arg(i), QString::number(1000000000 + i), {{44, u"(WA%1A|WA%1B)"_s.arg(i)}});
    Importuj(linie);
    OczekujBezBledu();
    ASSERT_EQ(Liczba(u"select count(*) from NrRej"_s), 2 * Ile);
    const auto plan = [this](const QString& sql) {
        QString wynik;
        auto k = Baza().GetPolaczenie().Otworz(u"explain "_s + sql, QVariantMap{});
        for (QVariantList w; k->Nastepny(w);)
            wynik += w.value(0).toString() + u'\n';
        return wynik;
    };
    // As the batches send them, for a handful of the run's contractors.
    const QString numery = plan(u"delete from NrRej using unnest('{11,12,13,14,15}'::integer[]) as v(Id) "
                                "where KontrId = v.Id"_s);
    EXPECT_TRUE(numery.contains(u"NrRejKontrId"_s, Qt::CaseInsensitive)) << numery.toStdString();
    // The server keeps the plans it made over a batch's first records until the tables are analysed: never
    // analysed reads -1, the first batch's numbers once they are (the payer links' resources, which a new
    // contractor's save deletes too, may hold none).
    const auto wiersze = [this](const char* tabela) {
        return Liczba(u"select cast(reltuples as integer) from pg_class where relname = :T"_s,
                      {{u"T"_s, QString::fromLatin1(tabela)}});
    };
    EXPECT_GE(wiersze("nrrej"), 500);
    EXPECT_GE(wiersze("zasob"), 0);
}

// A stored payer's links are looked up by their type at every record naming the payer: without an index on
// it each look-up read every link stored, so that a run of updates naming payers grew with the square of its
// size (on the embedded engine most of all, which looks them up record by record).
TEST_P(ImportKontrahentow, APayersLinksAreFoundByTheirIndex)
{
    const bool pg = GetParam() == TSilnikBazy::PostgreSQL;
    // The server would read a table this small whole whatever its indexes.
    if (pg)
        Baza().ExecSQL(u"set enable_seqscan = off"_s);
    QString plan;
    auto k = Baza().GetPolaczenie().Otworz(
        (pg ? u"explain "_s : u"explain query plan "_s) + u"select Id from Zasob where Tabela = 1096 and Typ = 'O12'"_s,
        QVariantMap{});
    for (QVariantList w; k->Nastepny(w);)
        for (const QVariant& v : w)
            plan += v.toString() + u'\n';
    EXPECT_TRUE(plan.contains(u"ZasobTabelaTyp"_s, Qt::CaseInsensitive)) << plan.toStdString();
}

// A file imported again into a database it has just filled: every record finds its contractor, and the
// batches read the stored contractors, their NIPs and descriptions by lists of values. The server has not
// analysed the tables the first run filled, and a plan made from their statistics then read the
// descriptions, and the contractors for their locks, whole for every batch's list.
TEST_P(ImportKontrahentow, ARunOfUpdatesFindsTheStoredContractorsByTheirIndexes)
{
    if (GetParam() != TSilnikBazy::PostgreSQL)
        GTEST_SKIP() << "the embedded engine plans each statement as it prepares it";
    constexpr int Ile = 2000;
    QStringList linie;
    for (int i = 0; i < Ile; ++i)
        linie << Rekord(u"K%1"_s.arg(i), QString::number(1000000000 + 7919 * i),
                        {{3, u"Polna %1"_s.arg(i % 300)}, {6, u"Kraków"_s}, {17, u"1"_s}, {31, u"2,5"_s}});
    Importuj(linie);
    OczekujBezBledu();
    ASSERT_EQ(Liczniki(), (std::vector<int>{Ile, 0, 0}));
    // The whole reads of each table so far, as the connection's own counts reach the server's view.
    const auto odczytyCale = [this](const char* tabela) {
        Liczba(u"select 0 from (select pg_stat_force_next_flush()) as F"_s);
        return Liczba(u"select cast(seq_scan as integer) from pg_stat_user_tables where relname = :T"_s,
                      {{u"T"_s, QString::fromLatin1(tabela)}});
    };
    const int kontrahenci = odczytyCale("kontrahent");
    const int opisy = odczytyCale("kontropis");
    Importuj(linie);
    OczekujBezBledu();
    EXPECT_EQ(Liczniki(), (std::vector<int>{0, 0, 0}));
    // The run's start counts the list of contractors, and its first batch finds the NIPs as the server's
    // plan decides; no batch then reads a table whole.
    EXPECT_LE(odczytyCale("kontrahent") - kontrahenci, 2);
    EXPECT_EQ(odczytyCale("kontropis") - opisy, 0);
}

TEST_P(ImportKontrahentow, ImportedAccountsAndCardsAreRegisteredForTheShops)
{
    // As the loyalty account's own save registers them: added once, changed when a card or its parent changed,
    // nothing for an account the file repeats.
    const auto zmiany = [&](int akcja) {
        return Liczba(u"select count(*) from Zmiana where Tabela = 24 and Akcja = :A"_s, {{u"A"_s, akcja}});
    };
    Importuj({Rekord(u"A"_s, u"1111111111"_s, {{43, u"(-1|0.000);(K1|20200101|20301231|0|1|Jan||)"_s}}),
              Rekord(u"B"_s, u"2222222222"_s, {{43, u"(K1|0.000);(K2|20200101|20301231|0|1|||)"_s}})});
    OczekujBezBledu();
    EXPECT_EQ(zmiany(321), 2);
    EXPECT_EQ(zmiany(324), 0);
    Importuj({Rekord(u"A"_s, u"1111111111"_s, {{43, u"(-1|0.000);(K1|20200101|20301231|0|1|Jan||)"_s}})});
    OczekujBezBledu();
    EXPECT_EQ(zmiany(324), 0);
    Importuj({Rekord(u"A"_s, u"1111111111"_s, {{43, u"(-1|0.000);(K1|20200101|20301231|0|1|Anna||)"_s}})});
    OczekujBezBledu();
    EXPECT_EQ(zmiany(321), 2);
    EXPECT_EQ(zmiany(324), 1);
    EXPECT_EQ(Liczba(u"select TabId from Zmiana where Tabela = 24 and Akcja = 324"_s),
              Liczba(u"select KontoId from KartaLoj where KodKarty = 'K1'"_s));
    // An added account's registration names the contractor and type its row holds.
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana z join KontoLoj k on k.KontoId = z.TabId "
                     "where z.Tabela = 24 and z.Akcja = 321 "
                     "and z.Tekst = cast(k.KontrId as varchar(20)) || '/' || cast(k.TypKonta as varchar(20))"_s),
              2);
}

TEST_P(ImportKontrahentow, AParentCardOfALaterRecordIsLinkedAfterTheLoop)
{
    Importuj({Rekord(u"A"_s, u"1111111111"_s, {{43, u"(M1|0.000);(K1|0|0|0|1|||)"_s}}),
              Rekord(u"B"_s, u"2222222222"_s, {{43, u"(-1|0.000);(M1|0|0|0|1|||)"_s}})});
    OczekujBezBledu();
    EXPECT_EQ(Liczba(u"select StareKontoId from PowKontLoj"_s),
              Liczba(u"select KontoId from KartaLoj where KodKarty = 'M1'"_s));
}

namespace ImportKontrahentowTest_detail
{

// A shop of a chain: the installation knows the chain before the configuration module is made.
class ImportKontrahentowSklepu : public ImportKontrahentow
{
protected:
    void SetUp() override
    {
        Ustawienia::Instalacji()->setValue(u"Instalacja/LiczbaSklepowSieci"_s, 5);
        ImportKontrahentow::SetUp();
    }
    void TearDown() override
    {
        ImportKontrahentow::TearDown();
        Ustawienia::Instalacji()->remove(u"Instalacja/LiczbaSklepowSieci"_s);
    }
};

} // namespace ImportKontrahentowTest_detail

TEST_P(ImportKontrahentowSklepu, KeepsItsAccountsUnderTheReplicationOptions)
{
    Baza().ZapiszWartoscKonfiguracji(u"Firma"_s, u"NrSklepu"_s, u"3"_s);
    Baza().ZapiszWartoscKonfiguracji(u"ReplKth"_s, u"ReplKthKodKarty"_s, u"1"_s);
    Baza().ZapiszWartoscKonfiguracji(u"ReplKth"_s, u"ReplKartaMatka"_s, u"1"_s);
    const int id = Istniejacy(u"1111111111"_s);
    const int konto = Wstaw(u"KontoLoj"_s, {{u"KontrId"_s, id}});
    Wstaw(u"KartaLoj"_s, {{u"KontoId"_s, konto}, {u"KodKarty"_s, u"K1"_s}, {u"WaznaDo"_s, u"2030-01-01 00:00:00"_s}});
    Importuj({Rekord(u"Stary"_s, u"1111111111"_s, {{43, u"(K1|0.000);(K2|0|0|0|1|||)"_s}}),
              Rekord(u"Nowy"_s, u"2222222222"_s, {{43, u"(K1|0.000);(K3|0|0|0|1|||)"_s}})});
    OczekujBezBledu();
    EXPECT_TRUE(Powody().contains(u"Nie można dodawać nowych kart do istniejącego konta"_s))
        << Powody().join(u'\n').toStdString() << obsluga.Linie().join(u'\n').toStdString();
    EXPECT_EQ(Liczba(u"select count(*) from KartaLoj where KodKarty = 'K2'"_s), 0);
    // A new account may take cards and a parent whatever the options say.
    EXPECT_EQ(Liczba(u"select count(*) from KartaLoj where KodKarty = 'K3'"_s), 1);
    EXPECT_EQ(Liczba(u"select StareKontoId from PowKontLoj"_s), konto);
}

TEST_P(ImportKontrahentow, PayerListsLinkOnceAndAMalformedListDropsTheRecord)
{
    Istniejacy(u"1111111111"_s);
    Istniejacy(u"2222222222"_s);
    const QString linia = Rekord(u"Płatnik"_s, u"3333333333"_s, {{95, u"(1111111111|222-222-22-22)"_s}});
    Importuj({linia});
    OczekujBezBledu();
    EXPECT_EQ(Liczniki(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(Liczba(u"select count(*) from Zasob where Tabela = 1096 and Typ like 'O%'"_s), 2);
    Importuj({linia});
    EXPECT_EQ(Liczba(u"select count(*) from Zasob where Tabela = 1096"_s), 2);

    struct Przypadek {
        QString pole;
        QStringList powody;
        int dodane;
    } przypadki[] = {
        {u"1111111111|2222222222)"_s, {u"Błąd w polu NIP-ów odbiorców płatnika"_s}, 0},
        // A rest without a separator ends the list and is reported; a new contractor keeps what was found.
        {u"(1111111111|22222222222222"_s, {u"Błąd w polu NIP-ów odbiorców płatnika"_s}, 1},
        {u"(9999999999)"_s, {u"Brak kontrahenta z NIPem odbiorcy płatnika 9999999999"_s}, 1},
    };
    int nip = 4000000000;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.pole.toStdString());
        Importuj({Rekord(u"N"_s, QString::number(++nip), {{95, p.pole}})});
        OczekujBezBledu();
        EXPECT_EQ(Powody(), p.powody);
        EXPECT_EQ(Liczniki(), (std::vector<int>{p.dodane, 0, 0}));
    }
}

// A stored contractor's payer links of both kinds are one look-up: a recipient's link decides, else a
// supplier's; the same payer again is no change, another one is replaced, and a contractor without a link
// gets one (a recipient's). Asked record by record, each record reads the links once.
TEST_P(ImportKontrahentow, AStoredContractorsPayerLinksAreReadOnceAndKeptOrReplaced)
{
    const int platnik = Istniejacy(u"9999999999"_s);
    const int inny = Istniejacy(u"8888888888"_s);
    const int odbiorca = Istniejacy(u"1111111111"_s);
    const int dostawca = Istniejacy(u"2222222222"_s);
    const int zmieniany = Istniejacy(u"3333333333"_s);
    const int bezLinku = Istniejacy(u"4444444444"_s);
    Baza().ExecSQL(u"update Kontrahent set Odbiorca = 1"_s);
    const auto link = [&](int kontrId, const QString& typ) {
        Wstaw(u"Zasob"_s,
              {{u"Tabela"_s, 1096}, {u"Id"_s, kontrId}, {u"Typ"_s, typ}, {u"Sciezka"_s, QString()}});
    };
    link(odbiorca, u"O%1"_s.arg(platnik));
    link(dostawca, u"D%1"_s.arg(platnik));
    link(zmieniany, u"D%1"_s.arg(inny));
    JestNIP(1);
    TPrzywrocPartie przywroc;
    TPartiaZapisow::BuforOdczytow = false;
    QStringList plik;
    for (const char* nip : {"1111111111", "2222222222", "3333333333", "4444444444"})
        plik << Rekord(u"Stary"_s, QString::fromLatin1(nip), {{6, u"Kraków"_s}, {94, u"9999999999"_s}});
    const auto linki = [&](int kontrId) {
        QStringList typy;
        auto k = Baza().GetPolaczenie().Otworz(
            u"select Typ from Zasob where Tabela = 1096 and Id = :Id order by Typ"_s,
            QVariantMap{{u"Id"_s, kontrId}});
        for (QVariantList w; k->Nastepny(w);)
            typy << w.value(0).toString();
        return typy;
    };
    for (const bool znowu : {false, true}) {
        SCOPED_TRACE(znowu ? "the same file again" : "the file");
        const QHash<QString, qint64> spis = ImportujZeSpisem(plik);
        OczekujBezBledu();
        if (znowu)
            EXPECT_EQ(Liczniki(), (std::vector<int>{0, 0, 0})) << Powody().join(u'\n').toStdString();
        // On the embedded engine the text as it runs, its markers numbered.
        EXPECT_EQ(Oczekiwania(spis, u"select Typ from Zasob where Tabela = "_s), 4);
        EXPECT_EQ(linki(odbiorca), QStringList{u"O%1"_s.arg(platnik)});
        EXPECT_EQ(linki(dostawca), QStringList{u"D%1"_s.arg(platnik)});
        EXPECT_EQ(linki(zmieniany), QStringList{u"O%1"_s.arg(platnik)});
        EXPECT_EQ(linki(bezLinku), QStringList{u"O%1"_s.arg(platnik)});
    }
}

TEST_P(ImportKontrahentow, AFailedSaveLeavesNothingOfTheRecord)
{
    Istniejacy(u"1111111111"_s);
    // The payer link of the first record cannot be written.
    Baza().ExecSQL(u"alter table Zasob rename to ZasobOdlozony"_s);
    Importuj({Rekord(u"P"_s, u"3333333333"_s, {{95, u"(1111111111)"_s}}),
              Rekord(u"Q"_s, u"3333333333"_s)});
    OczekujBezBledu();
    // The first record's row went with its link; the second is new again.
    EXPECT_EQ(Liczniki(), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(Liczba(u"select count(*) from Kontrahent where NIP = '3333333333'"_s), 1);
    EXPECT_EQ(Tekst(u"select Nazwa from Kontrahent where NIP = '3333333333'"_s), u"Q"_s);
    ASSERT_EQ(Pominiete().size(), 1);
    EXPECT_TRUE(Pominiete()[0].startsWith(u"3333333333 | P | "_s)) << Pominiete()[0].toStdString();
}

// A new contractor's row the database refuses inside a batch (its insert queued on the server with an id taken
// ahead): that record alone is skipped with the database's reason, the records around it are stored.
TEST_P(ImportKontrahentow, ANewContractorTheDatabaseRefusesIsSkippedAlone)
{
    OdmowZapisu(u"Kontrahent"_s, u"new.Nazwa = 'P'"_s);
    Importuj({Rekord(u"O"_s, u"3333333331"_s), Rekord(u"P"_s, u"3333333332"_s), Rekord(u"Q"_s, u"3333333333"_s)});
    OczekujBezBledu();
    EXPECT_EQ(Liczniki(), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(Liczba(u"select count(*) from Kontrahent where NIP like '333333333%'"_s), 2);
    EXPECT_EQ(Tekst(u"select Nazwa from Kontrahent where NIP = '3333333333'"_s), u"Q"_s);
    ASSERT_EQ(Pominiete().size(), 1);
    EXPECT_TRUE(Pominiete()[0].startsWith(u"3333333332 | P | "_s)) << Pominiete()[0].toStdString();
    EXPECT_TRUE(Pominiete()[0].contains(u"odmowa zapisu"_s)) << Pominiete()[0].toStdString();
}

// The rows a new contractor's fields write beside it (numbers, contact persons, its loyalty account and card,
// its payer link) may wait on the server behind the contractor's row: one the database refuses still skips
// that record alone with the database's reason and leaves nothing of it.
TEST_P(ImportKontrahentow, ARefusedRowBesideANewContractorSkipsItsRecordAlone)
{
    const int platnik = Istniejacy(u"9999999999"_s);
    struct TPrzypadek {
        QString tabela, warunek;
        int pole;
        QString wartosc;
    };
    const std::vector<TPrzypadek> przypadki{
        {u"NrRej"_s, u"new.NrWpisany = 'KRODMOWA'"_s, 44, u"(KR1|KRODMOWA)"_s},
        {u"Osoba"_s, u"new.Nazwisko = 'Odmowa'"_s, 45, u"(Jan Nowak|Odmowa)"_s},
        {u"KartaLoj"_s, u"new.KodKarty = 'KODMOWA'"_s, 43, u"(-1|0.000);(KODMOWA|0|0|0|1|||)"_s},
        {u"KontoLoj"_s, u"new.Nazwa is not null"_s, 43, u"(-1|0.000);(KKONTO|0|0|0|1|||)"_s},
        {u"Zasob"_s, u"new.Sciezka = ''"_s, 95, u"(9999999999)"_s},
    };
    int n = 0;
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.tabela.toStdString());
        OdmowZapisu(p.tabela, p.warunek);
        const QString nip = u"%1"_s.arg(4000000000LL + 10 * n++);
        const QString odmowiony = u"%1"_s.arg(nip.toLongLong() + 1);
        Importuj({Rekord(u"O"_s, nip), Rekord(u"P"_s, odmowiony, {{p.pole, p.wartosc}}),
                  Rekord(u"Q"_s, u"%1"_s.arg(nip.toLongLong() + 2))});
        ZezwolNaZapis(p.tabela);
        OczekujBezBledu();
        EXPECT_EQ(Liczniki(), (std::vector<int>{2, 0, 1}));
        EXPECT_EQ(Liczba(u"select count(*) from Kontrahent where NIP = :N"_s, {{u"N"_s, odmowiony}}), 0);
        ASSERT_EQ(Pominiete().size(), 1);
        EXPECT_TRUE(Pominiete()[0].startsWith(odmowiony + u" | P | "_s)) << Pominiete()[0].toStdString();
        EXPECT_TRUE(Pominiete()[0].contains(u"odmowa zapisu"_s)) << Pominiete()[0].toStdString();
    }
    EXPECT_EQ(Liczba(u"select count(*) from Kontrahent"_s), 1 + 2 * int(przypadki.size()));
    EXPECT_EQ(Liczba(u"select count(*) from Osoba where Nazwisko = 'Jan Nowak'"_s), 0);
    EXPECT_EQ(Liczba(u"select count(*) from NrRej"_s), 0);
    EXPECT_EQ(Liczba(u"select count(*) from KontoLoj"_s), 0);
    EXPECT_EQ(Liczba(u"select count(*) from Zasob where Id <> :P"_s, {{u"P"_s, platnik}}), 0);
}

// An update's contact persons (field 45) are read ahead for the batch only where a record of it gives some:
// the one that gives them has them written, the one that gives none keeps those stored, untouched.
TEST_P(ImportKontrahentow, AnUpdatesContactPersonsAreWrittenWhereGivenAndLeftWhereNot)
{
    const int z = Istniejacy(u"5000000001"_s);
    const int bez = Istniejacy(u"5000000002"_s);
    Wstaw(u"Osoba"_s, {{u"KontrId"_s, bez}, {u"Nazwisko"_s, u"Zenon"_s}});
    Importuj({Rekord(u"A"_s, u"5000000001"_s, {{45, u"(Anna|Bogdan)"_s}}), Rekord(u"B"_s, u"5000000002"_s)});
    OczekujBezBledu();
    EXPECT_EQ(Liczba(u"select count(*) from Osoba where KontrId = :Id and Nazwisko in ('Anna', 'Bogdan')"_s,
                     {{u"Id"_s, z}}),
              2);
    EXPECT_EQ(Tekst(u"select Nazwa from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, bez}}), u"B"_s);
    EXPECT_EQ(Liczba(u"select count(*) from Osoba where KontrId = :Id"_s, {{u"Id"_s, bez}}), 1);
    EXPECT_EQ(Tekst(u"select Nazwisko from Osoba where KontrId = :Id"_s, {{u"Id"_s, bez}}), u"Zenon"_s);
}

TEST_P(ImportKontrahentow, TheRunWritesInBatchesAndEveryEndCommitsThem)
{
    // A question past the first batch finds the batch committed, no transaction open while the operator
    // reads it; stopping there keeps every record before it, a refused one among them counted once.
    Istniejacy(u"9999999999"_s);
    Baza().ExecSQL(u"alter table Zasob rename to ZasobOdlozony"_s);
    QStringList linie;
    for (int i = 1; i <= 600; ++i)
        linie << Rekord(u"K%1"_s.arg(i), u"%1"_s.arg(1000000000 + i));
    linie[299] = Rekord(u"Z"_s, u"2000000000"_s, {{95, u"(9999999999)"_s}});
    linie[549] = u"Krotki\t3000000000"_s;
    bool wTransakcji = false;
    obsluga.Odpowiedz = [&](const QString& tekst, const QString&, int) {
        if (!tekst.startsWith(u"Liczba pól"_s))
            return 0;
        wTransakcji = Baza().GetCzyWTransakcji();
        return PrzerwijImport;
    };
    Importuj(linie);
    OczekujBezBledu();
    EXPECT_FALSE(wTransakcji);
    EXPECT_FALSE(Baza().GetCzyWTransakcji());
    EXPECT_EQ(Liczniki(), (std::vector<int>{548, 0, 1}));
    EXPECT_EQ(Liczba(u"select count(*) from Kontrahent"_s), 549);
    EXPECT_EQ(Liczba(u"select count(*) from Kontrahent where NIP = '2000000000'"_s), 0);
    EXPECT_EQ(Pominiete().size(), 1);
}

TEST_P(ImportKontrahentow, CompositeFieldsOfAddressesConsentsAndFolders)
{
    const int id = Istniejacy(u"1111111111"_s);
    for (int a = 0; a < 3; ++a)
        Wstaw(u"KontrOpis"_s, {{u"KontrId"_s, id}, {u"Znaczenie"_s, 8000 + 20 * a}, {u"Tekst"_s, u"stary"_s}},
              false);
    Wstaw(u"KontrOpis"_s, {{u"KontrId"_s, id}, {u"Znaczenie"_s, 61}, {u"Tekst"_s, u"3"_s}}, false);
    Importuj({Rekord(u"Stary"_s, u"1111111111"_s,
                         {{89, u"2;(Dom|Polna|1|2|Kraków|30-001|Kraków|||||||),(Biuro|Leśna|3||Gdańsk|80-001||||||||)"_s},
                          {98, u"1x0"_s},
                          {112, u"1"_s},
                          {51, u"../../etc"_s},
                          {50, u"przychodzace/edi"_s}})});
    OczekujBezBledu();
    EXPECT_EQ(Liczniki(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(Opis(id, 61), u"2"_s);
    EXPECT_EQ(Opis(id, 62), u"1"_s);
    EXPECT_EQ(Opis(id, 8000), u"Dom"_s);
    EXPECT_EQ(Opis(id, 8020), u"Biuro"_s);
    EXPECT_EQ(Opis(id, 8040), QString());
    EXPECT_EQ(Opis(id, 118), u"1x0"_s);
    EXPECT_EQ(Opis(id, 3), u"przychodzace/edi"_s);
    EXPECT_EQ(Opis(id, 2), QString());
    const QStringList powody = Powody();
    EXPECT_TRUE(powody.contains(u"Błąd w polu Opcje kontrahenta. Opcja nr: 2"_s)) << powody.join(u'\n').toStdString();
    EXPECT_EQ(powody.filter(u"Błąd w polu 'Import Katalog lokalny'"_s).size(), 1) << powody.join(u'\n').toStdString();
}

// A list of addresses replaces the stored ones field by field: a stored address's field its item does not carry
// is emptied and the addresses past the list are dropped, while the same list again, blanks around its parts
// included, is no change.
TEST_P(ImportKontrahentow, AnAddressListReplacesTheStoredAddressesAndTheSameListIsNoChange)
{
    const int id = Istniejacy(u"5260001246"_s);
    const QString dom = u"(Dom|Polna|1|2|Kraków|30-001|Kraków|||||||)"_s;
    const QString dwa = u"2;"_s + dom + u",(Biuro|Leśna|3||Gdańsk|80-001||||||||)"_s;
    const std::map<int, QString> dwaZapisane = {{61, u"2"_s},     {62, u"1"_s},     {8000, u"Dom"_s},
                                                {8001, u"Polna"_s}, {8013, u"1"_s},   {8020, u"Biuro"_s},
                                                {8021, u"Leśna"_s}, {8008, QString()}};
    const struct {
        const char* Krok;
        QString Adresy;
        // Stored by another program before the run.
        std::map<int, QString> Wstawione;
        int Poprawieni;
        std::map<int, QString> Zapisane;
    } kroki[] = {
        {"two addresses", dwa, {}, 1, dwaZapisane},
        {"the same list", dwa, {}, 0, dwaZapisane},
        {"blanks around its parts",
         u"2;( Dom |Polna | 1|2|Kraków|30-001|Kraków|||||||),(Biuro|Leśna|3||Gdańsk|80-001||||||||)"_s, {}, 0,
         dwaZapisane},
        {"a stored field the item does not carry", dwa, {{8008, u"x"_s}}, 1, dwaZapisane},
        {"one address fewer", u"1;"_s + dom, {}, 1,
         {{61, u"1"_s}, {62, u"0"_s}, {8000, u"Dom"_s}, {8013, u"1"_s}, {8020, QString()}, {8021, QString()}}},
        {"the first one's house number", u"1;(Dom|Polna|5|2|Kraków|30-001|Kraków|||||||)"_s, {}, 1,
         {{61, u"1"_s}, {8000, u"Dom"_s}, {8013, u"5"_s}, {8014, u"2"_s}}},
    };
    for (const auto& krok : kroki) {
        SCOPED_TRACE(krok.Krok);
        for (const auto& [kod, tekst] : krok.Wstawione)
            Wstaw(u"KontrOpis"_s, {{u"KontrId"_s, id}, {u"Znaczenie"_s, kod}, {u"Tekst"_s, tekst}}, false);
        Importuj({Rekord(u"Stary"_s, u"5260001246"_s, {{6, u"Kraków"_s}, {17, u"1"_s}, {89, krok.Adresy}})});
        OczekujBezBledu();
        EXPECT_EQ(Liczniki(), (std::vector<int>{0, krok.Poprawieni, 0})) << Powody().join(u'\n').toStdString();
        EXPECT_EQ(Powody(), krok.Poprawieni ? QStringList() : QStringList{u"Kontrahent bez zmian"_s});
        for (const auto& [kod, tekst] : krok.Zapisane)
            EXPECT_EQ(Opis(id, kod), tekst) << kod;
    }
}

// A password goes only to the server, port and user it was given for: a file that changes any of them,
// without giving a password, leaves the definition without one; a password the file gives is stored. The TLS
// option of a stored definition stays while the line names its connection, and a definition written before
// the option existed requires TLS.
TEST_P(ImportKontrahentow, AChangedFtpServerOrUserForgetsTheStoredPassword)
{
    const int id = Istniejacy(u"1111111111"_s);
    const QString nowa =
        ZapiszDefinicjePolaczeniaFtp(u"ftp.example.pl"_s, 21, true, 5000, u"tajne"_s, u"jan"_s);
    const QString dawna =
        ZapiszDefinicjePolaczeniaFtp(u"ftp.stary.pl"_s, 21, true, 5000, u"stare"_s, u"jan"_s)
            .section(u';', 0, 5);
    Wstaw(u"KontrOpis"_s, {{u"KontrId"_s, id}, {u"Znaczenie"_s, 1}, {u"Tekst"_s, nowa}}, false);
    Wstaw(u"KontrOpis"_s, {{u"KontrId"_s, id}, {u"Znaczenie"_s, 106}, {u"Tekst"_s, dawna}}, false);
    struct TDefinicja {
        QString serwer, uzytkownik, haslo;
        bool bezTls;
    };
    const auto definicja = [&](int kod) {
        const QString linia = Opis(id, kod);
        TDefinicja d;
        int port = 0, czas = 0;
        bool pasywny = false;
        WczytajDefinicjePolaczeniaFtp(linia, d.serwer, port, pasywny, d.uzytkownik, d.haslo, czas);
        d.bezTls = CzyDefinicjaFtpBezTls(linia);
        return d;
    };
    // The two connections' fields: server, user, password, folders, port, passive mode, driver, time-out.
    const auto rekord = [](const QString& serwer, const QString& uzytkownik, const QString& haslo,
                           const QString& serwerEksp, const QString& uzytkownikEksp,
                           const QString& port = u"21"_s) {
        std::map<int, QString> pola;
        for (const auto& [pierwsze, s, u] :
             {std::tuple{47, serwer, uzytkownik}, {56, serwerEksp, uzytkownikEksp}})
            for (const auto& [nr, wartosc] : std::map<int, QString>{{0, s},
                                                                    {1, u},
                                                                    {2, haslo},
                                                                    {3, u""_s},
                                                                    {4, u""_s},
                                                                    {5, port},
                                                                    {6, u"1"_s},
                                                                    {7, u""_s},
                                                                    {8, u"5000"_s}})
                pola[pierwsze + nr] = wartosc;
        return Rekord(u"Stary"_s, u"1111111111"_s, pola);
    };
    JestNIP(1);
    opcje.PolaPlikuKontr[49] = opcje.PolaPlikuKontr[58] = 0;
    Importuj({rekord(u"ftp.obcy.pl"_s, u"jan"_s, {}, u"ftp.stary.pl"_s, u"ewa"_s)});
    OczekujBezBledu();
    TDefinicja d = definicja(1);
    EXPECT_EQ(d.serwer, u"ftp.obcy.pl"_s);
    EXPECT_EQ(d.haslo, QString());
    EXPECT_FALSE(d.bezTls);
    d = definicja(106);
    EXPECT_EQ(d.uzytkownik, u"ewa"_s);
    EXPECT_EQ(d.haslo, QString());
    EXPECT_FALSE(d.bezTls);

    // Given by the file, the password is stored with the new server; a change of neither keeps it.
    opcje.PolaPlikuKontr[49] = 1;
    Importuj({rekord(u"ftp.inny.pl"_s, u"jan"_s, u"nowe"_s, u"ftp.stary.pl"_s, u"ewa"_s)});
    OczekujBezBledu();
    EXPECT_EQ(definicja(1).haslo, u"nowe"_s);
    opcje.PolaPlikuKontr[49] = 0;
    Importuj({rekord(u"FTP.inny.pl"_s, u"jan"_s, {}, u"ftp.stary.pl"_s, u"ewa"_s)});
    OczekujBezBledu();
    EXPECT_EQ(definicja(1).haslo, u"nowe"_s);
    EXPECT_EQ(definicja(1).serwer, u"FTP.inny.pl"_s);
    Importuj({rekord(u"FTP.inny.pl"_s, u"jan"_s, {}, u"ftp.stary.pl"_s, u"ewa"_s, u"2121"_s)});
    OczekujBezBledu();
    EXPECT_EQ(definicja(1).haslo, QString());

    // The password as the export writes it, enciphered for the line's connection and contractor, comes in
    // deciphered.
    opcje.PolaPlikuKontr[49] = 1;
    const TWiazanieHaslaFtp wiazanie{u"FTP.inny.pl"_s, 2121, u"jan"_s, u"1111111111"_s};
    Importuj({rekord(u"FTP.inny.pl"_s, u"jan"_s, HasloFtpDoPliku(u"z pliku"_s, wiazanie), u"ftp.stary.pl"_s,
                     u"ewa"_s, u"2121"_s)});
    OczekujBezBledu();
    EXPECT_EQ(definicja(1).haslo, u"z pliku"_s);
    EXPECT_TRUE(Powody().isEmpty()) << Powody().join(u'\n').toStdString();

    // An exported password in a line whose server, port, user or NIP was changed, or one bound to the user alone
    // as older exports wrote it, is not stored: the note says why, and a changed connection keeps no password.
    const auto inne = [&](auto zmien) {
        TWiazanieHaslaFtp w = wiazanie;
        zmien(w);
        return HasloFtpDoPliku(u"obce"_s, w);
    };
    const struct {
        const char* opis;
        QString serwer, port, haslo;
        QString zostaje;
    } przypadki[] = {
        {"another server in the line", u"ftp.zly.pl"_s, u"2121"_s, HasloFtpDoPliku(u"obce"_s, wiazanie), {}},
        {"another port in the line", u"FTP.inny.pl"_s, u"21"_s, HasloFtpDoPliku(u"obce"_s, wiazanie), {}},
        {"bound to another user", u"FTP.inny.pl"_s, u"2121"_s,
         inne([](TWiazanieHaslaFtp& w) { w.Uzytkownik = u"ewa"_s; }), u"z pliku"_s},
        {"bound to another contractor", u"FTP.inny.pl"_s, u"2121"_s,
         inne([](TWiazanieHaslaFtp& w) { w.NIP = u"2222222222"_s; }), u"z pliku"_s},
        {"bound to the user alone", u"FTP.inny.pl"_s, u"2121"_s, TaesTools(u"jan"_s).EncryptToStr(u"obce"_s),
         u"z pliku"_s},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Importuj({rekord(u"FTP.inny.pl"_s, u"jan"_s, HasloFtpDoPliku(u"z pliku"_s, wiazanie), u"ftp.stary.pl"_s,
                         u"ewa"_s, u"2121"_s)});
        Importuj({rekord(p.serwer, u"jan"_s, p.haslo, u"ftp.stary.pl"_s, u"ewa"_s, p.port)});
        OczekujBezBledu();
        EXPECT_EQ(definicja(1).serwer, p.serwer);
        EXPECT_EQ(definicja(1).haslo, p.zostaje);
        EXPECT_FALSE(definicja(1).bezTls);
        // A line that only repeats the stored connection besides the refused password changes nothing.
        const QStringList powody = Powody();
        ASSERT_EQ(powody.size(), p.serwer == u"FTP.inny.pl"_s && p.port == u"2121"_s ? 2 : 1)
            << powody.join(u'\n').toStdString();
        EXPECT_TRUE(powody[0].startsWith(u"Błąd w polu 'Import Hasło': Hasła nie zapisano"_s))
            << powody[0].toStdString();
    }

    // Plain FTP was chosen for its server: a line that keeps the connection keeps the choice, one that points
    // the definition at another server leaves it requiring TLS, so no password typed for that server goes out
    // plain.
    Baza().ExecSQL(u"update KontrOpis set Tekst = :Tekst where KontrId = :Id and Znaczenie = 1"_s,
                   QVariantMap{{u"Tekst"_s, ZapiszDefinicjePolaczeniaFtp(u"FTP.inny.pl"_s, 2121, true, 5000,
                                                                         u"tajne"_s, u"jan"_s, true)},
                               {u"Id"_s, id}});
    opcje.PolaPlikuKontr[49] = 0;
    Importuj({rekord(u"FTP.inny.pl"_s, u"jan"_s, {}, u"ftp.stary.pl"_s, u"ewa"_s, u"2121"_s)});
    OczekujBezBledu();
    EXPECT_TRUE(definicja(1).bezTls);
    EXPECT_EQ(definicja(1).haslo, u"tajne"_s);
    Importuj({rekord(u"ftp.obcy.pl"_s, u"jan"_s, {}, u"ftp.stary.pl"_s, u"ewa"_s, u"2121"_s)});
    OczekujBezBledu();
    EXPECT_EQ(definicja(1).serwer, u"ftp.obcy.pl"_s);
    EXPECT_EQ(definicja(1).haslo, QString());
    EXPECT_FALSE(definicja(1).bezTls);
}

// The same files with the batches of a run and with a commit after every record and every look-up asked of
// the database: the same counters, the same skipped records and, row for row, the same data, after new
// contractors (one NIP twice, one refused) and again after a file that changes half of them and adds more.
TEST_P(ImportKontrahentow, BatchedRunStoresWhatOneRecordAtATimeStores)
{
    const auto rekord = [](int i, const QString& nazwa, const QString& ulica, const QString& uwagi = {}) {
        return Rekord(nazwa, QString::number(1000000000LL + qint64(i) * 7919),
                      {{3, ulica}, {4, u"30-001"_s}, {6, u"Kraków"_s}, {7, uwagi}, {12, u"12 345 67 89"_s},
                       {17, u"1"_s}, {31, u"2,5"_s}});
    };
    QStringList nowi;
    for (int i = 0; i < 40; ++i)
        nowi << rekord(i, u"Kontrahent %1"_s.arg(i), u"Polna %1"_s.arg(i % 7));
    nowi[9] = rekord(3, u"Drugi raz 3"_s, u"Leśna 1"_s);
    nowi[17] = Rekord(u"Z"_s, u"2000000000"_s, {{95, u"(9999999999)"_s}});
    QStringList zmiany = nowi;
    for (int i = 0; i < 40; i += 2)
        zmiany[i] = rekord(i, u"Zmieniony %1"_s.arg(i), u"Nowa %1"_s.arg(i));
    for (int i = 40; i < 46; ++i)
        zmiany << rekord(i, u"Kontrahent %1"_s.arg(i), u"Polna 1"_s);
    // One contractor changed twice in the batch, its row and a description: the second time compares with
    // what the first wrote.
    zmiany << QStringList(2, rekord(5, u"Piąty"_s, u"Druga 5"_s, u"Uwagi piątego"_s));
    JestNIP(1);
    TPrzywrocPartie przywroc;

    std::unique_ptr<TestDatabase> druga;
    TDmQORWDBase::TModul<TDmQORWDWykazy> wykazy;
    for (const QStringList* plik : {&nowi, &zmiany}) {
        const std::string ktory = plik == &nowi ? "new contractors" : "changes";
        TPartiaZapisow::RekordyWPartii = TPartiaZapisow::DomyslnieRekordyWPartii;
        TPartiaZapisow::BuforOdczytow = true;
        // The embedded engine too reads the batch ahead here, where a run leaves it off only for speed.
        TPartiaZapisow::BuforOdczytowNaSQLite = true;
        Importuj(*plik);
        TPartiaZapisow::BuforOdczytowNaSQLite = false;
        OczekujBezBledu();
        ASSERT_GT(Liczniki()[plik == &nowi ? 0 : 1], 10) << ktory;

        if (!druga) {
            druga = std::make_unique<TestDatabase>(GetParam());
            wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &druga->Baza());
        }
        PorownajZPojedynczym(druga->Baza(), *wykazy, ktory);
        for (const char* tabela : {"Kontrahent", "KontrOpis", "Osoba", "KontoBankoweKontr", "Zasob", "Zmiana"})
            EXPECT_EQ(WierszeTabeli(druga->Baza(), QString::fromLatin1(tabela)),
                      WierszeTabeli(Baza(), QString::fromLatin1(tabela)))
                << tabela << ", " << ktory;
    }
}

// Batches of three, each reading its contractors ahead by the NIPs the batch before took off its lines while
// the server ran its last writes, a refused record at a batch's end and one inside the next: each batch finds
// its own contractors (none asked one by one), and new contractors and then changes of them store what a run
// committed record by record stores, the same counters, skipped records and rows.
TEST_P(ImportKontrahentow, EveryBatchFindsItsContractorsInTheReadsAheadTakenAtTheBatchBefore)
{
    constexpr int Rekordy = 11;
    constexpr int WPartii = 3;
    const auto plik = [](const QString& nazwa) {
        QStringList linie;
        for (int i = 0; i < Rekordy; ++i)
            linie << Rekord(i == 2 || i == 4 ? u"Odmowa"_s : nazwa.arg(i),
                            QString::number(1000000000LL + qint64(i) * 7919),
                            {{3, u"Polna %1"_s.arg(i)}, {6, u"Kraków"_s}, {17, u"1"_s}});
        return linie;
    };
    const QStringList nowi = plik(u"Kontrahent %1"_s);
    const QStringList zmiany = plik(u"Zmieniony %1"_s);
    const QString odmowa = u"new.Nazwa = 'Odmowa'"_s;
    OdmowZapisu(u"Kontrahent"_s, odmowa);
    JestNIP(1);
    TPrzywrocPartie przywroc;
    TestDatabase druga(GetParam());
    OdmowZapisu(druga.Baza(), u"Kontrahent"_s, odmowa);
    TDmQORWDBase::TModul<TDmQORWDWykazy> wykazy =
        TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &druga.Baza());
    for (const QStringList* linie : {&nowi, &zmiany}) {
        const std::string ktory = linie == &nowi ? "new contractors" : "changes";
        TPartiaZapisow::RekordyWPartii = WPartii;
        TPartiaZapisow::BuforOdczytow = true;
        TPartiaZapisow::BuforOdczytowNaSQLite = true;
        const QHash<QString, qint64> spis = ImportujZeSpisem(*linie);
        TPartiaZapisow::BuforOdczytowNaSQLite = false;
        OczekujBezBledu();
        EXPECT_EQ(Liczniki(), (linie == &nowi ? std::vector<int>{9, 0, 2} : std::vector<int>{0, 9, 2}))
            << ktory;
        // A batch read ahead by another batch's NIPs would have its records look theirs up one by one.
        EXPECT_EQ(Oczekiwania(spis, u"SetNumberOnly(NIP) = :Cyfry"_s), 0) << ktory;
        PorownajZPojedynczym(druga.Baza(), *wykazy, ktory);
        // The change rows' keys come from a sequence a batch taken again does not give back: their rows only.
        for (const char* tabela : {"Kontrahent", "KontrOpis"})
            EXPECT_EQ(WierszeTabeli(druga.Baza(), QString::fromLatin1(tabela)),
                      WierszeTabeli(Baza(), QString::fromLatin1(tabela)))
                << tabela << ", " << ktory;
        EXPECT_EQ(WierszeTabeli(druga.Baza(), u"Zmiana"_s).size(), WierszeTabeli(Baza(), u"Zmiana"_s).size())
            << ktory;
    }
}

// Contractors whose lines fill what a firm's export fills (address and house number, telephone, e-mail, bank
// account, a card and a family's parent account, registration numbers, contact persons, descriptions,
// delivery addresses, a payer, person types), and the same file again with every third telephone and house
// number changed, in batches of twenty: the same counters, skipped records and rows as a run committed record
// by record, and on the server the updates' look-ups of a batch answered by its grouped reads, none waited
// for record by record.
TEST_P(ImportKontrahentow,
       UpdatesOfFullContractorsInBatchesStoreWhatOneRecordAtATimeStoresWithoutWaitingForEach)
{
    constexpr int Rekordy = 60;
    constexpr int WPartii = 20;
    constexpr int Partie = (Rekordy + WPartii - 1) / WPartii;
    const QString platnik = u"9999999999"_s;
    // A person type and the payer the lines name, in this database and in the one run record by record.
    const auto przygotuj = [&](TQORBazaDanych& baza) {
        baza.ExecSQL(u"insert into TypOs (Nazwa) values ('Klient detaliczny')"_s);
        baza.ExecSQL(
            u"insert into Kontrahent (Nazwa, NIP, Miasto, Dostawca) values ('Stary', :NIP, 'Kraków', 1)"_s,
            QVariantMap{{u"NIP"_s, platnik}});
    };
    przygotuj(Baza());
    const int typ = Liczba(u"select max(TypOsId) from TypOs"_s);
    const auto rekord = [&](int i, bool zmieniony) {
        const bool osoba = i % 5 == 3;
        std::map<int, QString> pola{
            {2, u"Skrót %1"_s.arg(i)},
            {3, u"Polna"_s},
            {4, u"30-%1"_s.arg(100 + i)},
            {6, u"Kraków"_s},
            {10, QString::number(zmieniony ? 200 + i : 1 + i)},
            {11, QString::number(1 + i % 7)},
            {12, zmieniony ? u"22 400 00 %1"_s.arg(10 + i) : u"12 300 00 %1"_s.arg(10 + i)},
            {14, u"biuro%1@firma.pl"_s.arg(i)},
            {15, u"Bank Spółdzielczy"_s},
            {16, u"%1 8591 0007 1000 2000 %2"_s.arg(10 + i).arg(3000 + i)},
            {17, u"1"_s},
            {18, u"1"_s},
            {31, u"2,5"_s},
            // The second to fourth of ten belong to the first's account as its family.
            {43,
             u"(%1|0.000);(29%2|20240115|0|0|1|Jan Nowak|karta stałego klienta|)"_s
                 .arg(i % 10 >= 1 && i % 10 <= 3 ? u"29%1"_s.arg(i - i % 10, 10, 10, QChar(u'0')) : u"-1"_s)
                 .arg(i, 10, 10, QChar(u'0'))},
            {44, u"(KR%1A|KR%1B)"_s.arg(i)},
            {45, u"(Jan Nowak|Anna Wiśniewska)"_s},
            {85, u"Stały klient od %1 roku"_s.arg(2005 + i)},
            {86, u"Dostawy tylko w dni robocze"_s},
            {89, u"1;(Magazyn|ul. Składowa|%1|2|Kraków|30-001|Kraków|małopolskie|||||||)"_s.arg(i)},
            {94, i % 3 == 0 ? platnik : QString()},
        };
        if (osoba) {
            pola[112] = u"1"_s;
            pola[113] = u"(%1)"_s.arg(typ);
        }
        return Rekord((osoba ? u"Kowalska Zofia %1"_s : u"Firma %1 sp. z o.o."_s).arg(i),
                      QString::number(1000000000LL + qint64(i) * 7919), pola);
    };
    QStringList nowi, zmiany;
    for (int i = 0; i < Rekordy; ++i) {
        nowi << rekord(i, false);
        zmiany << rekord(i, i % 3 == 1);
    }
    JestNIP(1);
    TPrzywrocPartie przywroc;
    TestDatabase druga(GetParam());
    przygotuj(druga.Baza());
    TDmQORWDBase::TModul<TDmQORWDWykazy> wykazy =
        TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &druga.Baza());
    for (const QStringList* linie : {&nowi, &zmiany}) {
        const std::string ktory = linie == &nowi ? "new contractors" : "changes";
        TPartiaZapisow::RekordyWPartii = WPartii;
        TPartiaZapisow::BuforOdczytow = true;
        TPartiaZapisow::BuforOdczytowNaSQLite = true;
        const QHash<QString, qint64> spis = ImportujZeSpisem(*linie);
        TPartiaZapisow::BuforOdczytowNaSQLite = false;
        OczekujBezBledu();
        if (linie == &nowi)
            EXPECT_EQ(Liczniki(), (std::vector<int>{Rekordy, 0, 0})) << Powody().join(u'\n').toStdString();
        else
            EXPECT_EQ(Liczniki()[1], Rekordy / 3) << Powody().join(u'\n').toStdString();
        // A batch's begin, lock, reads and commit, and the run's own at its start and end (its settings'
        // groups, read once): nothing a record of the twenty of a batch waits for alone.
        if (linie == &zmiany && GetParam() == TSilnikBazy::PostgreSQL)
            for (auto i = spis.cbegin(); i != spis.cend(); ++i)
                if (!i.key().contains(u"from Konfig"_s))
                    EXPECT_LE(i.value(), Partie + 3) << i.key().toStdString();
        PorownajZPojedynczym(druga.Baza(), *wykazy, ktory);
        for (const char* tabela : {"Kontrahent", "KontrOpis", "Osoba", "KontoBankoweKontr", "NrRej",
                                   "KthTypOs", "KartaLoj", "KontoLoj", "PowKontLoj"})
            EXPECT_EQ(WierszeTabeli(druga.Baza(), QString::fromLatin1(tabela)),
                      WierszeTabeli(Baza(), QString::fromLatin1(tabela)))
                << tabela << ", " << ktory;
    }
}

// A new natural person's events are written with the batch's other writes, not one wait each, under keys of
// the same form as ever: the second, the number of the contractor's events before it in that second, the
// shop. A person the database held already still has his event's key looked up and its insert waited for.
TEST_P(ImportKontrahentow, ANewPersonsEventsGoWithTheBatchUnderKeysOfTheUsualForm)
{
    const int t1 = Wstaw(u"TypOs"_s, {{u"Nazwa"_s, u"Klient detaliczny"_s}});
    const int t2 = Wstaw(u"TypOs"_s, {{u"Nazwa"_s, u"Pracownik firmy"_s}});
    const int stary = Wstaw(u"Kontrahent"_s, {{u"Nazwa"_s, u"Stary"_s}, {u"NIP"_s, u"1111111111"_s},
                                              {u"Osoba"_s, 1}, {u"Odbiorca"_s, 1}});
    constexpr int Nowi = 30, WPartii = 10;
    QStringList linie;
    for (int i = 0; i < Nowi; ++i)
        linie << Rekord(u"Kowalska Zofia %1"_s.arg(i), QString::number(2000000000LL + i * 7919),
                        {{112, u"1"_s}, {113, u"(%1|%2)"_s.arg(t1).arg(t2)}});
    linie.insert(Nowi / 2, Rekord(u"Stary"_s, u"1111111111"_s, {{112, u"1"_s}, {113, u"(%1)"_s.arg(t1)}}));
    JestNIP(1);
    TPrzywrocPartie przywroc;
    TPartiaZapisow::RekordyWPartii = WPartii;
    // The embedded engine reads the batch ahead too, so that both take the same route.
    TPartiaZapisow::BuforOdczytowNaSQLite = true;
    const QHash<QString, qint64> spis = ImportujZeSpisem(linie);
    OczekujBezBledu();
    EXPECT_EQ(Liczniki(), (std::vector<int>{Nowi, 1, 0}));

    struct TZdarzenie {
        QString Kiedy;
        int Akcja;
        int TypOsId;
    };
    std::map<int, std::vector<TZdarzenie>> zdarzenia;
    const auto kursor = Baza().GetPolaczenie().Otworz(
        u"select KontrId, Kiedy, Akcja, coalesce(TypOsId, -1) from ZdarzOs order by KontrId, Kiedy"_s);
    for (QVariantList w; kursor->Nastepny(w);)
        zdarzenia[w.value(0).toInt()].push_back({w.value(1).toString(), w.value(2).toInt(), w.value(3).toInt()});
    ASSERT_EQ(zdarzenia.size(), size_t(Nowi + 1));
    for (const auto& [kontrId, lista] : zdarzenia) {
        SCOPED_TRACE(kontrId);
        std::vector<int> akcje, typy;
        for (size_t i = 0; i < lista.size(); ++i) {
            const QString& k = lista[i].Kiedy;
            ASSERT_EQ(k.size(), 20) << k.toStdString();
            EXPECT_TRUE(std::all_of(k.cbegin(), k.cend(), [](QChar c) { return c.isDigit(); })) << k.toStdString();
            EXPECT_EQ(k.mid(16), u"0000"_s) << k.toStdString();
            int wSekundzie = 0;
            for (size_t j = 0; j < i; ++j)
                wSekundzie += lista[j].Kiedy.left(14) == k.left(14);
            EXPECT_EQ(k.mid(14, 2).toInt(), wSekundzie) << k.toStdString();
            akcje.push_back(lista[i].Akcja);
            typy.push_back(lista[i].TypOsId);
        }
        if (kontrId == stary) {
            EXPECT_EQ(akcje, std::vector<int>{84});
            EXPECT_EQ(typy, std::vector<int>{t1});
        } else {
            EXPECT_EQ(akcje, (std::vector<int>{81, 84, 84}));
            EXPECT_EQ(typy, (std::vector<int>{-1, t1, t2}));
        }
    }

    // The embedded engine counts every statement it steps, the server only the answers waited for: a batch
    // waits at most once for the shape of a new person's keys, the person held before for his key and insert.
    if (GetParam() != TSilnikBazy::PostgreSQL)
        return;
    EXPECT_LE(Oczekiwania(spis, u"ZdarzOs"_s), (Nowi + 1 + WPartii - 1) / WPartii + 2);
}

// Another program changing a contractor of the batch after the batch read it ahead and before its record
// is saved: the batch locked the contractors it read, so that the check of the stored row before the update
// still sees what the update overwrites; the other program's change goes through once the batch is stored.
TEST_P(ImportKontrahentow, AContractorTheBatchReadStaysLockedUntilTheBatchIsStored)
{
    if (GetParam() != TSilnikBazy::PostgreSQL)
        GTEST_SKIP() << "the embedded engine's batch holds the write lock: no other program writes inside it";
    JestNIP(1);
    Istniejacy(u"1111111111"_s);
    const int drugi = Istniejacy(u"2222222222"_s);
    const auto inny = Db().NowePolaczenie();
    inny->ExecSQL(u"set lock_timeout = '300ms'"_s);
    const auto zmienDrugiego = [&] {
        inny->ExecSQL(u"update Kontrahent set Rezerwa2 = 'obcy' where KontrId = :Id"_s, {{u"Id"_s, drugi}});
    };
    int odmowy = 0;
    // The first record's note comes while the second record waits for its turn.
    obsluga.PoDzienniku = [&](const QString& linia) {
        if (!linia.contains(u"nie jest liczbą całkowitą"_s))
            return;
        try {
            zmienDrugiego();
        } catch (const std::exception&) {
            ++odmowy;
        }
    };
    Importuj({Rekord(u"Pierwszy"_s, u"1111111111"_s, {{32, u"x1"_s}}), Rekord(u"Drugi"_s, u"2222222222"_s)});
    obsluga.PoDzienniku = nullptr;
    OczekujBezBledu();
    EXPECT_EQ(Liczniki(), (std::vector<int>{0, 2, 0}));
    EXPECT_EQ(odmowy, 1);
    EXPECT_EQ(Tekst(u"select Nazwa from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, drugi}}), u"Drugi"_s);
    zmienDrugiego();
    EXPECT_EQ(Tekst(u"select Rezerwa2 from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, drugi}}), u"obcy"_s);
}

// A contractor of the batch another program holds past the server's wait: the batch's read is no record's
// failure, so the records read theirs one by one and only that contractor's record is skipped.
TEST_P(ImportKontrahentow, AContractorAnotherProgramHoldsSkipsOnlyItsRecord)
{
    if (GetParam() != TSilnikBazy::PostgreSQL)
        GTEST_SKIP() << "the embedded engine's batch holds the write lock: no other program writes inside it";
    JestNIP(1);
    const int pierwszy = Istniejacy(u"1111111111"_s);
    const int drugi = Istniejacy(u"2222222222"_s);
    const auto inny = Db().NowePolaczenie();
    inny->StartTransakcji();
    inny->ExecSQL(u"update Kontrahent set Rezerwa2 = 'obcy' where KontrId = :Id"_s, {{u"Id"_s, drugi}});
    Baza().ExecSQL(u"set lock_timeout = '300ms'"_s);
    Importuj({Rekord(u"Pierwszy"_s, u"1111111111"_s), Rekord(u"Drugi"_s, u"2222222222"_s)});
    Baza().ExecSQL(u"set lock_timeout = 0"_s);
    inny->WycofTransakcji();
    OczekujBezBledu();
    EXPECT_EQ(Liczniki(), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(Tekst(u"select Nazwa from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, pierwszy}}), u"Pierwszy"_s);
    EXPECT_EQ(Tekst(u"select Nazwa from Kontrahent where KontrId = :Id"_s, {{u"Id"_s, drugi}}), u"Stary"_s);
    ASSERT_EQ(Pominiete().size(), 1);
    EXPECT_TRUE(Pominiete()[0].startsWith(u"2222222222 | Drugi | "_s)) << Pominiete()[0].toStdString();
}

TRELVO_NA_OBU_SILNIKACH(ImportKontrahentow);
TRELVO_NA_OBU_SILNIKACH(ImportKontrahentowSklepu);
