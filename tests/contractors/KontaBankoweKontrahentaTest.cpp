#include "contractors/DmQORKontoBankoweKontr.h"
#include "contractors/DmQORListaKontBankowychKontr.h"
#include "contractors/RejestracjaKontBankowych.h"
#include "framework/QORWDError.h"
#include "tests/contractors/KontrahentTest.h"
#include "tests/framework/TestLiczb.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

const QString Numer1 = u"PL61 1090 1014 0000 0712 1981 2874"_s;
const QString Numer2 = u"27 1140 2004 0000 3002 0135 5387"_s;

// A contractor with two stored accounts, the first its default one, edited in memory and saved with it.
class KontaBankoweKontrahentaTest : public KontrahentBazaTest
{
protected:
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        if (IsSkipped())
            return;
        ZarejestrujKontaBankowe();
        Baza().ExecSQL(u"insert into Waluta (Kod, Nazwa, Znaczenie) values ('PLN', 'Złoty', 1)"_s);
        Baza().ExecSQL(u"insert into Bank (Nazwa, NrRozliBank) values ('Bank', 10901014)"_s);
        auto k = Nowy();
        k->UstawNazwa(u"Kowalski"_s);
        TKontoBankoweKontr a, b;
        a.Numer = Numer1;
        a.Domyslne = true;
        b.Numer = Numer2;
        k->PodajListeKontBankowych().DodajWiersz(a);
        k->PodajListeKontBankowych().DodajWiersz(b);
        Kontr = k->Zapisz();
    }
    TDmQORWDBase::TModul<TDmQORKontrahent> Wczytany()
    {
        auto k = Nowy();
        k->Wczytaj(Kontr);
        return k;
    }
    // "number digits' last four:default:active:name" of every stored account of the contractor, by id.
    QString Konta(int kontrId)
    {
        auto q = Otworz(u"select Numer, Domyslne, Aktywne, Nazwa from KontoBankoweKontr where KontrId = :K "
                        "order by KBKId"_s,
                        {{u"K"_s, kontrId}});
        QStringList wynik;
        for (q->First(); !q->GetEof(); q->Next())
            wynik << u"%1:%2:%3:%4"_s.arg(q->FieldByName(u"Numer"_s).GetAsString().right(4),
                                          q->FieldByName(u"Domyslne"_s).GetAsString(),
                                          q->FieldByName(u"Aktywne"_s).GetAsString(),
                                          q->FieldByName(u"Nazwa"_s).GetAsString());
        return wynik.join(u' ');
    }

    int Kontr = -1;
};

TRELVO_NA_OBU_SILNIKACH(KontaBankoweKontrahentaTest);

TEST_P(KontaBankoweKontrahentaTest, EditsInMemoryAreWrittenWithTheContractorsSave)
{
    struct TScenariusz {
        const char* Opis;
        std::function<void(TDmQORListaKontBankowychKontr&)> Edycja;
        QString Po;
    };
    const TScenariusz scenariusze[] = {
        {"add",
         [](TDmQORListaKontBankowychKontr& l) {
             TKontoBankoweKontr c;
             c.Numer = u"11 2222 3333"_s;
             c.Nazwa = u"Nowe"_s;
             l.DodajWiersz(c);
         },
         u"2874:1:1: 5387:0:1: 3333:0:1:Nowe"_s},
        {"change",
         [](TDmQORListaKontBankowychKontr& l) {
             l.Wiersze()[1].Nazwa = u"Zmienione"_s;
             l.Wiersze()[1].Zmienione = true;
         },
         u"2874:1:1: 5387:0:1:Zmienione"_s},
        {"move the default", [](TDmQORListaKontBankowychKontr& l) { l.UstawDomyslnyWiersz(1); },
         u"2874:0:1: 5387:1:1:"_s},
        {"delete",
         [](TDmQORListaKontBankowychKontr& l) {
             l.Wiersze()[1].Aktywne = false;
             l.Wiersze()[1].Zmienione = true;
         },
         u"2874:1:1: 5387:0:0:"_s},
        {"unchanged rows are not written",
         [](TDmQORListaKontBankowychKontr& l) { l.Wiersze()[1].Nazwa = u"X"_s; }, u"2874:1:1: 5387:0:1:"_s},
    };
    for (const TScenariusz& s : scenariusze) {
        Baza().ExecSQL(u"update KontoBankoweKontr set Nazwa = '', Aktywne = 1, Domyslne = 0"_s);
        Baza().ExecSQL(u"update KontoBankoweKontr set Domyslne = 1 where KBKId = (select min(KBKId) from "
                       "KontoBankoweKontr)"_s);
        Baza().ExecSQL(u"delete from KontoBankoweKontr where KBKId > (select min(KBKId) + 1 from "
                       "KontoBankoweKontr)"_s);
        auto k = Wczytany();
        s.Edycja(k->PodajListeKontBankowych());
        k->Zapisz();
        EXPECT_EQ(Konta(Kontr), s.Po) << s.Opis;
        // A reload shows what was saved and writes nothing more.
        auto ponownie = Wczytany();
        ponownie->PodajListeKontBankowych();
        ponownie->Zapisz();
        EXPECT_EQ(Konta(Kontr), s.Po) << s.Opis;
    }
    // Restoring a deleted account.
    TDmQORKontoBankoweKontr::Usun(Baza(), Liczba(u"select max(KBKId) from KontoBankoweKontr"_s));
    auto k = Wczytany();
    TDmQORListaKontBankowychKontr& l = k->PodajListeKontBankowych();
    ASSERT_EQ(l.Wiersze().size(), 2);
    EXPECT_FALSE(l.Wiersze()[1].Aktywne);
    l.Wiersze()[1].Aktywne = true;
    l.Wiersze()[1].Zmienione = true;
    k->Zapisz();
    EXPECT_EQ(Konta(Kontr), u"2874:1:1: 5387:0:1:"_s);
}

TEST_P(KontaBankoweKontrahentaTest, ANewContractorsAccountsAreWrittenWithItsNewId)
{
    auto k = Nowy();
    k->UstawNazwa(u"Nowak"_s);
    EXPECT_TRUE(k->PodajListeKontBankowych().Wiersze().isEmpty());
    TKontoBankoweKontr c;
    c.Numer = Numer1; // another contractor's number is free
    c.Domyslne = true;
    k->PodajListeKontBankowych().DodajWiersz(c);
    const int id = k->Zapisz();
    EXPECT_EQ(Konta(id), u"2874:1:1:"_s);
    EXPECT_EQ(Konta(Kontr), u"2874:1:1: 5387:0:1:"_s);
}

TEST_P(KontaBankoweKontrahentaTest, AnAccountRefusedWithItsNumberRollsTheWholeContractorBack)
{
    TDmQORKontoBankoweKontr::Usun(Baza(), Liczba(u"select max(KBKId) from KontoBankoweKontr"_s));
    auto k = Wczytany();
    k->UstawNazwa(u"Kowalski-Nowak"_s);
    TDmQORListaKontBankowychKontr& l = k->PodajListeKontBankowych();
    l.UstawDomyslnyWiersz(2);
    TKontoBankoweKontr c;
    // The deleted account's digits typed with hyphens: the same account.
    c.Numer = u"27-1140-2004-0000-3002-0135-5387"_s;
    c.Domyslne = true;
    l.DodajWiersz(c);
    EXPECT_EQ(TestLiczb::KodBledu([&] { k->Zapisz(); }), 3000);
    EXPECT_EQ(Liczba(u"select count(*) from Kontrahent where Nazwa = 'Kowalski'"_s), 1);
    EXPECT_EQ(Konta(Kontr), u"2874:1:1: 5387:0:0:"_s);
    // The rows stay as they were, so the operator can mend the number and save again.
    ASSERT_EQ(l.Wiersze().size(), 3);
    EXPECT_EQ(l.Wiersze()[2].KBKId, -1);
    l.Wiersze()[2].Numer = u"11 2222"_s;
    k->Zapisz();
    EXPECT_EQ(Konta(Kontr), u"2874:0:1: 5387:0:0: 2222:1:1:"_s);
}

TEST_P(KontaBankoweKontrahentaTest, TheListAnswersWhetherANumberIsTakenAndWhetherAnotherAccountIsTheDefault)
{
    auto k = Wczytany();
    TDmQORListaKontBankowychKontr& l = k->PodajListeKontBankowych();
    TKontoBankoweKontr c;
    c.Numer = u"11 2222"_s;
    l.DodajWiersz(c);
    struct TPrzypadek {
        QString Numer;
        int Pozycja;
        bool Unikalny;
    };
    const TPrzypadek przypadki[] = {
        {u"61109010140000071219812874"_s, 0, true},        // the edited row's own stored account
        {u"61-1090-1014-0000-0712-1981-2874"_s, 1, false}, // another row's, with hyphens
        {Numer2, -1, false},                               // a stored account's, for a new account
        {u"pl27 1140 2004 0000 3002 0135 5387"_s, 0, false},
        {u"112222"_s, 1, false}, // a new row's
        {u"112222"_s, 2, true},
        {u"99 9999"_s, -1, true},
    };
    for (const TPrzypadek& p : przypadki)
        EXPECT_EQ(l.CzyNumerUnikalny(p.Numer, p.Pozycja), p.Unikalny)
            << p.Numer.toStdString() << " " << p.Pozycja;

    // The stored default counts even with its mark cleared in memory; clearing writes nothing.
    EXPECT_FALSE(l.CzyInneDomyslne(0));
    EXPECT_TRUE(l.CzyInneDomyslne(1));
    l.UsunInneDomyslne(2);
    EXPECT_FALSE(l.Wiersze()[0].Domyslne);
    EXPECT_TRUE(l.CzyInneDomyslne(1));
    EXPECT_FALSE(l.CzyInneDomyslne(0));
    EXPECT_EQ(Konta(Kontr), u"2874:1:1: 5387:0:1:"_s);
}

} // namespace
