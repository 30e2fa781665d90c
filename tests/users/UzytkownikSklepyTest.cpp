// A user's shops and supervised shops on both engines: links withdrawn rather than deleted, a relink
// reviving the old row, and supervised shops kept while the user is no supervisor.

#include "contractors/DmQORListaKontrahentow.h"
#include "framework/OknoWykazu.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/users/UzytkownikBazaTest.h"

#include <functional>
#include <memory>

#include <QStringList>
#include <gtest/gtest.h>
#include <mutex>

using namespace Qt::StringLiterals;

namespace
{

class SklepyUzytkownikaTest : public UzytkownikBazaTest
{
protected:
    void SetUp() override
    {
        UzytkownikBazaTest::SetUp();
        if (IsSkipped())
            return;
        // Inserted out of name order: the list shows shops by name.
        A = Sklep(u"Sklep B"_s);
        B = Sklep(u"Sklep A"_s);
        C = Sklep(u"Sklep C"_s);
    }
    int Sklep(const QString& nazwa)
    {
        std::lock_guard<std::recursive_mutex> blokada(Baza().GetBlokada());
        Baza().ExecSQL(u"insert into Kontrahent (Nazwa, Skrot) values (:N, :N)"_s, {{u"N"_s, nazwa}});
        const int id = Baza().PobierzAutoId();
        Baza().ExecSQL(u"insert into Sklep (SklepId) values (:Id)"_s, {{u"Id"_s, id}});
        return id;
    }
    QStringList Linki(int uzId)
    {
        auto q = Otworz(
            u"select SklepId, Aktywny from PowiazanieSklep where Id = :U and Typ = 1 order by SklepId"_s,
            {{u"U"_s, uzId}});
        QStringList w;
        for (; !q->GetEof(); q->Next())
            w << u"%1:%2"_s.arg(q->FieldByName(u"SklepId"_s).GetAsInteger())
                     .arg(q->FieldByName(u"Aktywny"_s).GetAsInteger());
        return w;
    }
    QString Opiekowane(int uzId)
    {
        return Tekst(u"select count(*) from PowiazanieUz where UzId = :U and RodzajPow = 2002"_s,
                     {{u"U"_s, uzId}});
    }
    int A = -1, B = -1, C = -1;
};

TEST_P(SklepyUzytkownikaTest, SklepyIOpiekaZapisaneIWczytane)
{
    const int id = Zapisany(u"SPRZEDAWCA"_s, [&](TDmQORUzytkownik& u) {
        TMacSetOfIntegers sklepy;
        sklepy.Add(A);
        sklepy.Add(B);
        u.UstawSklepy(sklepy);
        u.UstawOpiekun(true);
        for (int i = 0; i < u.PodajIloscSklepowOpiekuna(); ++i)
            u.UstawSklepOpiekunaPrzydzielony(i, true);
    });
    auto u = Wczytany(id);
    ASSERT_EQ(u->PodajIloscSklepow(), 2);
    EXPECT_EQ(u->PodajNazweSklepu(0), u"Sklep A"_s);
    EXPECT_EQ(u->PodajIdSklepu(1), A);
    EXPECT_EQ(u->PodajIdSklepu(2), -1);
    EXPECT_EQ(Opiekowane(id), u"3"_s);

    // Withdrawn, never deleted; a shop taken back revives its old row.
    u->UsunSklep(1);
    u->Zapisz();
    EXPECT_EQ(Linki(id), (QStringList{u"%1:0"_s.arg(A), u"%1:1"_s.arg(B)}));
    u->Wczytaj(id);
    TMacSetOfIntegers znowu;
    znowu.Add(A);
    znowu.Add(C);
    u->UstawSklepy(znowu);
    u->Zapisz();
    EXPECT_EQ(Linki(id), (QStringList{u"%1:1"_s.arg(A), u"%1:0"_s.arg(B), u"%1:1"_s.arg(C)}));

    // Clearing the supervisor mark keeps the supervised shops.
    u->Wczytaj(id);
    u->UstawOpiekun(false);
    u->UstawSklepOpiekunaPrzydzielony(0, false);
    u->Zapisz();
    EXPECT_EQ(Opiekowane(id), u"3"_s);

    // A link to a shop no longer in the chain is not offered.
    Baza().ExecSQL(u"delete from Sklep where SklepId = :S"_s, {{u"S"_s, C}});
    TMacSetOfIntegers sklepy;
    u->PodajSklepyUzytkownika(sklepy, id);
    EXPECT_EQ(sklepy.Values(), std::vector<int>{A});
    TMacSetOfIntegers uzytkownicy;
    TDmQORUzytkownik::PodajUzytkownikowSklepu(uzytkownicy, A, Baza());
    EXPECT_EQ(uzytkownicy.Values(), std::vector<int>{id});
}

// The link helpers the contractor record calls, and a shop whose contractor is inactive: it stays among the
// user's shops, so saving the user does not withdraw its link.
TEST_P(SklepyUzytkownikaTest, PomocnicyPowiazanISklepNieaktywny)
{
    const int id = Zapisany(u"X"_s);
    const int drugi = Zapisany(u"Y"_s);
    TDmQORUzytkownik::DodajPowiazanieZeSklepem(Baza(), id, A);
    EXPECT_TRUE(TDmQORUzytkownik::CzyJestPowiazanieZeSklepem(Baza(), id, A));
    EXPECT_FALSE(TDmQORUzytkownik::CzyJestPowiazanieZeSklepem(Baza(), id, B));
    Baza().ExecSQL(u"update PowiazanieSklep set Aktywny = 0 where Id = :U"_s, {{u"U"_s, id}});
    TDmQORUzytkownik::AktywujPowiazanieZeSklepem(Baza(), id, A);
    EXPECT_EQ(Linki(id), QStringList{u"%1:1"_s.arg(A)});
    TMacSetOfIntegers wszyscy;
    wszyscy.Add(-5);
    TDmQORUzytkownik::PodajWszystkichUzytkownikow(wszyscy, Baza());
    EXPECT_TRUE(wszyscy.Contains(id) && wszyscy.Contains(drugi) && !wszyscy.Contains(-5));

    Baza().ExecSQL(u"update Kontrahent set Aktywny = 0 where KontrId = :K"_s, {{u"K"_s, A}});
    auto u = Wczytany(id);
    ASSERT_EQ(u->PodajIloscSklepow(), 1);
    u->Zapisz();
    EXPECT_EQ(Linki(id), QStringList{u"%1:1"_s.arg(A)});
}

// A save whose shop lists were never opened leaves the stored links as they are.
TEST_P(SklepyUzytkownikaTest, NieotwarteListyNieZmieniajaPowiazan)
{
    const int id = Zapisany(u"X"_s);
    TDmQORUzytkownik::PowiazZeSklepem(Baza(), id, A);
    Baza().ExecSQL(u"insert into PowiazanieUz (UzId, RodzajPow, Id) values (:U, 2002, :S)"_s,
                   {{u"U"_s, id}, {u"S"_s, B}});
    auto u = Wczytany(id);
    u->UstawOpiekun(true);
    u->Zapisz();
    EXPECT_EQ(Linki(id), QStringList{u"%1:1"_s.arg(A)});
    EXPECT_EQ(Opiekowane(id), u"1"_s);
}

// The chain's shop list as the contractors' window library gives it: it sees the marks it was given and marks
// what the test asks, or is cancelled.
class OknoWyboruSklepow : public TOknoWykazu
{
public:
    OknoWyboruSklepow(TMacSetOfIntegers& widziane, std::function<void(TMacSetOfCoords&)> zaznacz)
        : FWidziane(widziane), FZaznacz(std::move(zaznacz))
    {
    }
    void Przygotuj(bool) override {}
    int ShowModal() override
    {
        FZaznaczone.ExtractSetOfY(-1, FWidziane);
        if (!FZaznacz)
            return TDmQORListaElementow::WynikAnuluj;
        FZaznacz(FZaznaczone);
        return TDmQORListaElementow::WynikOK;
    }
    void ZapiszUstawienia() override {}
    void UstawTekstWszystko(const QString&) override {}
    void UstawMoznaPusty(bool) override {}
    TMacSetOfCoords& PodajZaznaczone() override { return FZaznaczone; }
    void UstawBlokady(const TMacSetOfCoords&, const TMacSetOfCoords&) override {}
    void ZastosujBlokady() override {}
    bool CzyMoznaZaznaczac() override { return true; }

private:
    TMacSetOfIntegers& FWidziane;
    std::function<void(TMacSetOfCoords&)> FZaznacz;
    TMacSetOfCoords FZaznaczone;
};

TEST_P(SklepyUzytkownikaTest, WyborSklepowWLiscieKontrahentow)
{
    const int id = Zapisany(u"WYBOR"_s);
    TDmQORUzytkownik::PowiazZeSklepem(Baza(), id, B);
    auto u = Wczytany(id);
    TMacSetOfIntegers widziane;
    const auto okno = [&](std::function<void(TMacSetOfCoords&)> zaznacz) {
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>(
            [&widziane, zaznacz](TDmQORListaElementow&, int) -> std::unique_ptr<TOknoWykazu> {
                return std::make_unique<OknoWyboruSklepow>(widziane, zaznacz);
            });
    };
    okno([&](TMacSetOfCoords& z) {
        z.Clear();
        z.Add(-1, A);
        z.Add(-1, C);
    });
    u->WybierzSklepy();
    EXPECT_EQ(widziane.Values(), std::vector<int>{B}) << "the user's shops come marked";
    // The marks replace the list: the unmarked shop goes, the new ones come in name order.
    ASSERT_EQ(u->PodajIloscSklepow(), 2);
    EXPECT_EQ(u->PodajIdSklepu(0), A);
    EXPECT_EQ(u->PodajIdSklepu(1), C);
    // Cancelled: the list stays.
    okno(nullptr);
    u->WybierzSklepy();
    EXPECT_EQ(u->PodajIloscSklepow(), 2);
    u->Zapisz();
    EXPECT_EQ(Linki(id), (QStringList{u"%1:1"_s.arg(A), u"%1:0"_s.arg(B), u"%1:1"_s.arg(C)}));
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>({});
}

} // namespace

TRELVO_NA_OBU_SILNIKACH(SklepyUzytkownikaTest);
