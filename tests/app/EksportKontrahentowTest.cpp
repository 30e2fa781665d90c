/*
 * Exports contractors from a seeded database to a tab-separated Windows-1250 file and checks its
 * lines, its access mode and the log. The fixture stores the contractors, runs the export and
 * splits the file into fields; whole files are compared with golden copies once their FTP
 * passwords are deciphered. The default QLocale decides the decimal separator and is shared by the
 * whole process, so each test that changes it depends on its being put back.
 */
#include "app/engine/KodowanieTekstu.h"
#include "app/engine/PlikWlasny.h"
#include "contractors/DefinicjaPolaczeniaFtp.h"
#include "contractors/DmQORKontrahent.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/aesTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/SilnikBazy.h"
#include "tests/support/OtwieraniePlikow.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Real follows the default locale: with a comma it cuts trailing zeros but leaves one decimal, so
// 3 gives "3,0"; with a point it writes six decimals, "3.000000". Stala gives the same as
// ToString, even under the Polish locale.
TEST(UstawSeparatorDziesietny, ACommaSystemCutsTrailingZerosAPointSystemKeepsThem)
{
    const struct {
        const char* wartosc;
        const char* przecinek;
        const char* kropka;
    } przypadki[] = {{"12.5", "12,5", "12.500000"},
                     {"3", "3,0", "3.000000"},
                     {"0", "0,0", "0.000000"},
                     {"-1.25", "-1,25", "-1.250000"},
                     {"0.0125", "0,0125", "0.012500"}};
    // A default-constructed QLocale is a copy of the current default, so this must be taken before
    // the loop changes it.
    const QLocale przed;
    for (const auto& p : przypadki) {
        const Currency v = *Currency::FromString(QString::fromLatin1(p.wartosc));
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        EXPECT_EQ(PlikWlasny::Real(v), QString::fromLatin1(p.przecinek));
        EXPECT_EQ(PlikWlasny::Stala(v, 2), v.ToString(2));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(PlikWlasny::Real(v), QString::fromLatin1(p.kropka));
    }
    QLocale::setDefault(przed);
}

namespace
{

class EksportKontrahentow : public SilnikBazy
{
protected:
    void TearDown() override
    {
        // Done here and not in the tests, since TearDown runs even when an ASSERT has left the
        // test early.
        QLocale::setDefault(FLocale);
        SilnikBazy::TearDown();
    }

    // Returns a contractor that is not yet stored: the caller sets the rest and calls Zapisz.
    // Recipient and active are set for everyone, so a test of the choice options has to switch off
    // what it doesn't want.
    TDmQORWDBase::TModul<TDmQORKontrahent> Nowy(const QString& nazwa, const QString& nip)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, &Wykazy());
        k->UstawNazwa(nazwa);
        k->UstawNIP(nip);
        k->UstawOdbiorca(true);
        k->UstawAktywny(true);
        return k;
    }

    // Three contractors: a full one, a bare one and an inactive supplier.
    void Zasiej()
    {
        const int kraj = Wstaw(u"Kraj"_s, {{u"Kod"_s, u"PL"_s}, {u"Nazwa"_s, u"Polska"_s}});
        // Saved first because the link below needs its id. It is a contractor like the others and
        // gets its own line, so the seeded file has four.
        auto platnik = Nowy(u"Płatnik SA"_s, u"999-000-11-22"_s);
        const int platnikId = platnik->Zapisz();

        auto k = Nowy(u"Hurtownia \"Ząb\""_s, u"PL 526-10-40-828"_s);
        k->UstawSkrot(u"Ząb"_s);
        k->UstawUlica(u"Polna"_s);
        k->UstawKod(u"00-950"_s);
        k->UstawMiasto(u"Łódź"_s);
        k->UstawWojewodztwo(u"łódzkie"_s);
        k->UstawDostawca(true);
        k->UstawRabatDost(*Currency::FromString(u"0.05"_s));
        k->UstawMaxKredyt(Currency::FromInt(1500));
        k->UstawKontrKrajId(kraj);
        k->UstawOpis(102, u"2;6"_s);
        k->UstawOpis(77, u"4"_s);
        k->UstawOpis(61, u"1"_s);
        k->UstawOpis(62, u"0"_s);
        k->UstawPoleAdresu(0, 1, u"Magazyn"_s);
        // The password goes in before the user here, while the file has the user in field 48 and
        // the password in 49.
        k->UstawOpis(1,
                     ZapiszDefinicjePolaczeniaFtp(u"ftp.example.pl"_s, 21, true, 5000, u"tajne"_s, u"jan"_s));
        k->DodajOsobeKontaktowa(u"Anna"_s);
        k->DodajOsobeKontaktowa(u"Piotr"_s);
        k->Pole(TDmQORKontrahent::kRezerwa1).SetAsString(u"ZakPrzedRb;ZakPoRb;SprzBrutto;PozSpHurt"_s);
        const int id = k->Zapisz();
        // This link is what puts the payer's NIP, 999-000-11-22, into field 94 of the Hurtownia
        // line.
        Praca().DodajPowiazaniePlatnika(id, platnikId, u'O');
        const int konto = Wstaw(u"KontoLoj"_s, {{u"KontrId"_s, id}, {u"Stan"_s, u"12.5"_s}});
        Wstaw(u"KartaLoj"_s, {{u"KontoId"_s, konto},
                              {u"KodKarty"_s, u"211533"_s},
                              {u"WaznaOd"_s, u"2009-09-24 00:00:00"_s},
                              {u"TypKarty"_s, 1},
                              {u"Posiadacz"_s, u"Anna"_s}});
        // The account's parent, whose current card is the later of two, and two registration numbers.
        const int matka = Wstaw(u"KontoLoj"_s, {{u"Stan"_s, 0}});
        Wstaw(u"KartaLoj"_s, {{u"KontoId"_s, matka}, {u"KodKarty"_s, u"9009"_s},
                              {u"WaznaDo"_s, u"2010-01-01 00:00:00"_s}});
        Wstaw(u"KartaLoj"_s, {{u"KontoId"_s, matka}, {u"KodKarty"_s, u"9010"_s}});
        Wstaw(u"PowKontLoj"_s, {{u"NoweKontoId"_s, konto}, {u"RodzajPow"_s, 0}, {u"StareKontoId"_s, matka}}, false);
        // Stored in falling order on purpose: the file must list them as (AB12345|AB12346).
        for (const QString& numer : {u"AB12346"_s, u"AB12345"_s})
            Wstaw(u"NrRej"_s, {{u"KontrId"_s, id}, {u"NrFormat"_s, numer}, {u"NrWpisany"_s, numer}}, false);

        Nowy(u"Goły"_s, QString())->Zapisz();
        auto nieaktywny = Nowy(u"Dawny"_s, u"111"_s);
        nieaktywny->UstawAktywny(false);
        nieaktywny->Zapisz();
    }

    QByteArray Eksportuj() { return SilnikBazy::Eksportuj(2); }
    // The file with its FTP passwords (fields 49 and 58) deciphered for their connections (server, user and port
    // in fields 47, 48 and 52, and 56, 57 and 61) and the line's NIP: the enciphered form differs at every run.
    // Every password must have come enciphered.
    static QByteArray Odszyfrowane(const QByteArray& plik)
    {
        // Splitting on the line feed alone leaves the carriage return in the last field, so the
        // joins below restore every byte outside the passwords.
        QList<QByteArray> linie = plik.split('\n');
        for (QByteArray& linia : linie) {
            QList<QByteArray> pola = linia.split('\t');
            for (const int nr : {49, 58}) {
                // The port lies three fields after the password, so shorter lines, such as the
                // empty piece after the last line feed, are passed over. An empty password has
                // nothing to decipher, and the heading line holds names.
                if (pola.size() <= nr + 3 || pola[nr].isEmpty() || linia.startsWith("Nazwa\t"))
                    continue;
                EXPECT_TRUE(pola[nr].startsWith(TaesTools::Przedrostek)) << pola[nr].constData();
                const auto tekst = [&](int i) { return QString::fromLatin1(pola[i]); };
                // The connection is built from the same line: for field 49 that is the server in
                // 47, the port in 52, the user in 48 and the NIP in 1. A change to the column
                // order must be followed here.
                const std::optional<QString> haslo = HasloFtpZPliku(
                    tekst(nr), {tekst(nr - 2), tekst(nr + 3).toInt(), tekst(nr - 1), tekst(1)});
                EXPECT_TRUE(haslo.has_value());
                // A password that can't be deciphered becomes empty, so the comparison with the
                // golden copy differs too.
                pola[nr] = haslo.value_or(QString()).toLatin1();
            }
            linia = pola.join('\t');
        }
        return linie.join('\n');
    }
    std::vector<QStringList> Odczytaj(const QByteArray& plik) { return SilnikBazy::Odczytaj(plik, 2); }

    static QByteArray Wzor(const QString& nazwa)
    {
        return CzytajBajty(QStringLiteral(TRELVO_TEST_DATA "/eksport/") + nazwa);
    }

    // Filled when the fixture is constructed, before the test body can change the default.
    QLocale FLocale;
};

TEST_P(EksportKontrahentow, TheFileMatchesItsGoldenCopyUnderBothSeparators)
{
    Zasiej();
    // A mask of 022 would let others read a file made with ordinary rights, so the 0600 expected
    // below has to come from the export itself and not from a strict mask on the machine.
    const mode_t maska = ::umask(022);
    // Made before the first export, since TrybPliku is asked below about the files of both runs.
    TOtwieraniePlikow otwieranie(katalog.path());
    for (const auto& [locale, wzor] :
         {std::pair{QLocale(QLocale::Polish, QLocale::Poland), u"kontrahenci_przecinek.txt"_s},
          std::pair{QLocale(QLocale::English, QLocale::UnitedStates), u"kontrahenci_kropka.txt"_s}}) {
        QLocale::setDefault(locale);
        const QByteArray zaszyfrowany = Eksportuj();
        EXPECT_FALSE(zaszyfrowany.contains("tajne"));
        const QByteArray plik = Odszyfrowane(zaszyfrowany);
        // With the variable set, the golden copy is overwritten just before it is compared, so the
        // comparison proves nothing in that run. Set it only to accept a new file format, and read
        // the difference afterwards.
        if (qEnvironmentVariableIsSet("TRELVO_ZAPISZ_WZORY"))
            ZapiszBajty(QStringLiteral(TRELVO_TEST_DATA "/eksport/") + wzor, plik);
        EXPECT_EQ(plik, Wzor(wzor)) << plik.constData();

        const QList<QByteArray> linie = plik.split('\n');
        // 114 tabs make 115 columns, numbered 0 to 114 in the checks below.
        EXPECT_EQ(linie.first().count('\t'), 114);
        EXPECT_TRUE(linie.first().startsWith("Nazwa\tNIP\t"));
        std::map<QString, QStringList> pola;
        for (const QStringList& p : Odczytaj(plik))
            pola[p[0]] = p;
        // Checked before the look-ups by name, because operator[] on a map adds an empty entry for
        // a missing key.
        ASSERT_EQ(pola.size(), 4u);
        const QStringList& z = pola[u"Hurtownia \"Ząb\""_s];
        EXPECT_EQ(z[0], u"Hurtownia \"Ząb\""_s);
        EXPECT_EQ(z[27], u"1"_s);
        EXPECT_EQ(z[40], u"2"_s);
        EXPECT_EQ(z[41], u"1"_s);
        EXPECT_EQ(z[42], u"6m"_s);
        // The first bracket joins the parent account's current card, 9010, with the contractor's
        // own balance of 12.5; the parent's balance is 0. The second is the contractor's card:
        // number, start date, type 1 and holder among its parts. The balance keeps its point under
        // both locales.
        EXPECT_EQ(z[43], u"(9010|12.500);(211533|20090924|0|0|1|Anna||)"_s);
        EXPECT_EQ(z[44], u"(AB12345|AB12346)"_s);
        EXPECT_EQ(z[45], u"(Anna|Piotr)"_s);
        EXPECT_EQ(z[47], u"ftp.example.pl"_s);
        EXPECT_EQ(z[48], u"jan"_s);
        EXPECT_EQ(z[49], u"tajne"_s);
        EXPECT_EQ(z[65], u"Polska"_s);
        EXPECT_EQ(z[88], u"Faktura Sprzedaży"_s);
        EXPECT_TRUE(z[89].startsWith(u"1;(Magazyn|"_s));
        EXPECT_EQ(z[94], u"999-000-11-22"_s);
        const bool przecinek = locale.decimalPoint() == u","_s;
        // The discount was stored as the fraction 0.05 and is written as a percentage, 5.
        EXPECT_EQ(z[31], przecinek ? u"5,0"_s : u"5.000000"_s);
        EXPECT_EQ(z[38], przecinek ? u"1500,0"_s : u"1500.000000"_s);
        const QStringList& g = pola[u"Goły"_s];
        EXPECT_EQ(QStringList(g.mid(27, 4)), (QStringList{u"2"_s, u"2"_s, u"2"_s, u"2"_s}));
        EXPECT_EQ(g[52], u"-1"_s);
        EXPECT_EQ(g[55], u"10000"_s);
        EXPECT_EQ(g[102], u"1"_s);
        EXPECT_EQ(g[104], u"1"_s);
        EXPECT_EQ(g[91], u"1"_s);
        // With nothing to list, the field stays empty and has no pair of brackets.
        for (int kod : {42, 43, 44, 45, 89, 95, 96, 113})
            EXPECT_EQ(g[kod], QString()) << kod;
    }
    // Passwords and personal data travel in the file, and still it is its owner's alone from the moment it is
    // made; the passwords never reach the log.
    ::umask(maska);
    // Each pass of the loop has written a file of its own, numbered in order.
    for (const QString& nazwa : {u"eksport_1.txt"_s, u"eksport_2.txt"_s})
        EXPECT_EQ(otwieranie.TrybPliku(nazwa), 0600) << nazwa.toStdString();
    EXPECT_TRUE(Dziennik(u"tajne"_s).isEmpty());
}

TEST_P(EksportKontrahentow, ManyContractorsWithAccountsAndPayersGiveTheSameFileAsBefore)
{
    // Contractors with several accounts and cards, payer links both ways and descriptions: what a run reads
    // once for all must still give every line its own fields.
    Zasiej();
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // Zasiej keeps the ids to itself, so the payer is found by name.
    const int platnik = Liczba(u"select KontrId from Kontrahent where Nazwa = 'Płatnik SA'"_s);
    for (int i = 0; i < 24; ++i) {
        // The different remainders of i mix the features: i = 9 has no NIP, is no supplier, has no
        // account and is linked with the payer in both directions.
        auto k = Nowy(u"Firma %1"_s.arg(i), i % 5 == 4 ? QString() : u"%1"_s.arg(7000000000LL + i));
        k->UstawUlica(u"Ulica %1"_s.arg(i));
        k->UstawDostawca(i % 2 == 0);
        k->UstawOdbiorcaPlatnikiem(i % 3 == 0);
        k->UstawDostawcaPlatnikiem(i % 4 == 0);
        if (i % 3 == 1)
            k->UstawOpis(63, u"Opis %1"_s.arg(i));
        if (i % 7 == 2)
            k->DodajOsobeKontaktowa(u"Osoba %1"_s.arg(i));
        const int id = k->Zapisz();
        if (i % 2 == 1)
            Praca().DodajPowiazaniePlatnika(id, platnik, i % 4 == 1 ? u'O' : u'D');
        if (i % 3 == 0)
            Praca().DodajPowiazaniePlatnika(platnik, id, u'O');
        // Contractor i gets i % 3 accounts, and account a gets a + 1 cards. For i = 2 that is card
        // K2-0-0 on the first account and K2-1-0 and K2-1-1 on the second, with balances 2 and 3.
        for (int a = 0; a < i % 3; ++a) {
            const int konto = Wstaw(u"KontoLoj"_s, {{u"KontrId"_s, id}, {u"Stan"_s, i + a}});
            for (int c = 0; c <= a; ++c)
                Wstaw(u"KartaLoj"_s, {{u"KontoId"_s, konto},
                                      {u"KodKarty"_s, u"K%1-%2-%3"_s.arg(i).arg(a).arg(c)},
                                      {u"WaznaOd"_s, u"2020-01-0%1 00:00:00"_s.arg(c + 1)},
                                      {u"TypKarty"_s, c},
                                      {u"Posiadacz"_s, u"P%1"_s.arg(c)}});
        }
    }
    // Drops the messages collected so far, so the loop below sees this export alone.
    obsluga.Komunikaty.clear();
    const QByteArray plik = Odszyfrowane(Eksportuj());
    // The walk's step ends at its whole: the last position it shows is the number of contractors it read.
    int suma = -1, ostatnia = -1;
    bool wKroku = false;
    for (const auto& k : obsluga.Komunikaty) {
        // Message 1 opens a step and carries its whole; message 3 with state 2 carries a position.
        // Any other step's opening clears wKroku, so its positions are not taken for this one's.
        if (k.Nr == 1) {
            wKroku = k.Tekst == u"eksport bazy kontrahentów"_s;
            if (wKroku)
                suma = k.Wartosc;
        } else if (k.Nr == 3 && k.Stan == 2 && wKroku) {
            ostatnia = k.Wartosc;
        }
    }
    // Without this check the next one would also pass when the step was never announced, as both
    // values would still be -1.
    EXPECT_GT(suma, 24);
    EXPECT_EQ(ostatnia, suma);
    if (qEnvironmentVariableIsSet("TRELVO_ZAPISZ_WZORY"))
        ZapiszBajty(QStringLiteral(TRELVO_TEST_DATA "/eksport/kontrahenci_zestaw.txt"), plik);
    EXPECT_EQ(plik, Wzor(u"kontrahenci_zestaw.txt"_s)) << plik.constData();
    // The heading, four seeded contractors and 24 added here.
    EXPECT_EQ(plik.count('\n'), 29);
}

TEST_P(EksportKontrahentow, TheChoiceStepsPickContractors)
{
    Zasiej();
    // Each call runs a new export with the options as they stand at that moment. The names are
    // sorted, so the order of the lines in the file doesn't matter.
    auto nazwy = [&] {
        QStringList wynik;
        for (const QStringList& p : Odczytaj(Eksportuj()))
            wynik << p[0];
        wynik.sort();
        return wynik;
    };
    opcje.RBKontrahenciAktywniEksp = true;
    EXPECT_EQ(nazwy(), (QStringList{u"Goły"_s, u"Hurtownia \"Ząb\""_s, u"Płatnik SA"_s}));
    opcje.RBKontrahenciAktywniEksp = false;
    // The options add up from here on. This one drops Goły, who has no NIP, while Dawny is back
    // because inactive contractors are taken again.
    opcje.UstawOpcje(u"ParGdyNieZnamyNIPu"_s, u"0"_s);
    EXPECT_EQ(nazwy(), (QStringList{u"Dawny"_s, u"Hurtownia \"Ząb\""_s, u"Płatnik SA"_s}));
    opcje.UstawOpcje(u"ParGdyKontaktyTymczasowe"_s, u"0"_s);
    EXPECT_EQ(nazwy(), QStringList{u"Hurtownia \"Ząb\""_s});
    // Hurtownia is both recipient and supplier, so it goes only when both of these are off.
    for (const QString& klucz :
         {u"ParGdyOdbiorca"_s, u"ParGdyDostawca"_s, u"ParGdyProducent"_s, u"ParGdySklep"_s, u"ParGdyStaly"_s})
        opcje.UstawOpcje(klucz, u"0"_s);
    EXPECT_EQ(nazwy(), QStringList());
}

// The countries are named from the country list, which holds the active ones: a deleted country names none.
TEST_P(EksportKontrahentow, ACountryOutsideTheCountryListIsNotNamed)
{
    const int polska = Wstaw(u"Kraj"_s, {{u"Kod"_s, u"PL"_s}, {u"Nazwa"_s, u"Polska"_s}});
    // The row stays in the table and contractor B still points to it, yet field 65 comes out
    // empty.
    const int dawny = Wstaw(u"Kraj"_s, {{u"Kod"_s, u"XX"_s}, {u"Nazwa"_s, u"Dawny kraj"_s}, {u"Aktywny"_s, 0}});
    for (const auto& [nazwa, kraj] : {std::pair{u"A"_s, polska}, std::pair{u"B"_s, dawny}}) {
        auto k = Nowy(nazwa, QString());
        k->UstawKontrKrajId(kraj);
        k->Zapisz();
    }
    QStringList kraje;
    for (const QStringList& p : Odczytaj(Eksportuj()))
        kraje << p[0] + u'=' + p[65];
    kraje.sort();
    EXPECT_EQ(kraje, (QStringList{u"A=Polska"_s, u"B="_s}));
}

TEST_P(EksportKontrahentow, ABreakInsideATextBecomesABlankAndIsLogged)
{
    auto k = Nowy(u"Dwa\twiersze\r\nnazwy"_s, u"1"_s);
    k->Zapisz();
    const QByteArray plik = Eksportuj();
    // Two line ends, the heading's and the contractor's: the one inside the name is gone.
    EXPECT_EQ(plik.count("\r\n"), 2);
    // Each character is replaced by itself, so the tab gives one blank and the carriage return
    // with line feed gives two.
    EXPECT_TRUE(plik.contains("\r\nDwa wiersze  nazwy\t1\t"));
    // Three characters were replaced in the name, but it is logged once.
    EXPECT_EQ(Dziennik(u"Znaki tabulacji i końca wiersza"_s).size(), 1);
}

// The file is Windows-1250: a character it lacks goes out as "?", and the log names the contractor, since a
// re-import would read the "?". Polish letters and the page's other characters go out as themselves.
TEST_P(EksportKontrahentow, ACharacterTheCodePageLacksIsLogged)
{
    // Windows-1250 has ü as well as the Polish letters, so this name must add nothing to the log.
    Nowy(u"Łódź Müller"_s, u"1"_s)->Zapisz();
    Nowy(u"Sklep 中文"_s, u"2"_s)->Zapisz();
    const QByteArray plik = Eksportuj();
    EXPECT_TRUE(plik.contains("\r\nSklep ??\t2\t"));
    const QStringList wpisy = Dziennik(u"Znaki spoza strony kodowej"_s);
    ASSERT_EQ(wpisy.size(), 1);
    EXPECT_TRUE(wpisy[0].endsWith(u"2 | Sklep 中文"_s)) << wpisy[0].toStdString();
}

// A TEST_P has no runs until its suite is instantiated with parameters, which is done here for all
// the tests above that use the fixture.
TRELVO_NA_OBU_SILNIKACH(EksportKontrahentow);

} // namespace
