#include "contractors/QORKontrahenciPlatnika.h"
#include "tests/contractors/KontrahentTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class KontrahenciPlatnikaTest : public KontrahentBazaTest
{
protected:
    int Kontrahent(const QString& nazwa)
    {
        Baza().ExecSQL(u"insert into Kontrahent (Nazwa) values (:N)"_s, {{u"N"_s, nazwa}});
        return Baza().PobierzAutoId();
    }
    QStringList Powiazania()
    {
        TKMQuery q;
        Baza().PowiazQuery(q);
        q.SetSQL(u"select Id, Typ from Zasob where Tabela = 1096 order by Id, Typ"_s);
        q.Open();
        QStringList w;
        for (; !q.GetEof(); q.Next())
            w << u"%1:%2"_s.arg(q.FieldByName(u"Id"_s).GetAsInteger()).arg(q.FieldByName(u"Typ"_s).GetAsString());
        return w;
    }
    // Contractors stamped as changed since the last call.
    QStringList Dotkniete()
    {
        TKMQuery q;
        Baza().PowiazQuery(q);
        q.SetSQL(u"select Nazwa from Kontrahent where Zmiana is not null order by Nazwa"_s);
        q.Open();
        QStringList w;
        for (; !q.GetEof(); q.Next())
            w << q.FieldByName(u"Nazwa"_s).GetAsString();
        Baza().ExecSQL(u"update Kontrahent set Zmiana = null"_s);
        return w;
    }
};

TRELVO_NA_OBU_SILNIKACH(KontrahenciPlatnikaTest);

TEST_P(KontrahenciPlatnikaTest, PayeesAndThePayerAreWrittenAsLinksAndTouchEveryoneConcerned)
{
    const int platnik = Kontrahent(u"Płatnik"_s);
    const int a = Kontrahent(u"A"_s), b = Kontrahent(u"B"_s), c = Kontrahent(u"C"_s);
    Dotkniete();
    TQORKontrahenciPlatnika odbiorcy(Wykazy(), platnik, 2);
    odbiorcy.Wczytaj();
    EXPECT_FALSE(odbiorcy.CzyJestPlatnikiem());
    odbiorcy.UstawKontrahentow(Zbior({a, b}));
    EXPECT_TRUE(odbiorcy.CzySaZmiany());
    odbiorcy.Zapisz();
    EXPECT_EQ(Powiazania(), (QStringList{u"%1:O%2"_s.arg(a).arg(platnik), u"%1:O%2"_s.arg(b).arg(platnik)}));
    EXPECT_EQ(Dotkniete(), (QStringList{u"A"_s, u"B"_s}));

    // Each side reads the other: A's payer of recipients is the payer, of suppliers none.
    QString nazwa;
    EXPECT_EQ(TQORKontrahenciPlatnika::PodajPlatnika(Wykazy(), a, 2, nazwa), platnik);
    EXPECT_EQ(nazwa, u"Płatnik"_s);
    EXPECT_EQ(TQORKontrahenciPlatnika::PodajPlatnika(Wykazy(), a, 1, nazwa), -1);
    EXPECT_EQ(nazwa, QString());

    // C chooses the payer too; the old payer of C, if any, is touched; payer 0 changes nothing.
    TQORKontrahenciPlatnika strona(Wykazy(), c, 2);
    strona.Wczytaj();
    strona.UstawPlatnika(0);
    EXPECT_FALSE(strona.CzySaZmiany());
    strona.UstawPlatnika(platnik);
    strona.Zapisz();
    EXPECT_EQ(Dotkniete(), QStringList{u"Płatnik"_s});
    odbiorcy.Wczytaj();
    EXPECT_EQ(odbiorcy.PodajKontrahentow().Values(), (std::vector<int>{a, b, c}));

    // Removing every payee deletes their links and touches each of them.
    odbiorcy.UsunKontrahentow();
    odbiorcy.Zapisz();
    EXPECT_TRUE(Powiazania().isEmpty());
    EXPECT_EQ(Dotkniete(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
}

TEST_P(KontrahenciPlatnikaTest, ANewPayerKeepsTheContractorsItPaysForAndAnUnsavedOneWritesNothing)
{
    const int p1 = Kontrahent(u"P1"_s), p2 = Kontrahent(u"P2"_s), srodek = Kontrahent(u"Środek"_s),
              a = Kontrahent(u"A"_s);
    TQORKontrahenciPlatnika wlasne(Wykazy(), srodek, 1);
    wlasne.Wczytaj();
    wlasne.UstawKontrahentow(Zbior({a}));
    wlasne.UstawPlatnika(p1);
    wlasne.Zapisz();
    wlasne.Wczytaj();
    wlasne.UstawPlatnika(p2);
    wlasne.Zapisz();
    EXPECT_EQ(Powiazania(), (QStringList{u"%1:D%2"_s.arg(srodek).arg(p2), u"%1:D%2"_s.arg(a).arg(srodek)}));

    // A stray link of the kind without digits names no payer.
    const int e = Kontrahent(u"E"_s);
    Baza().ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1096, :E, 'D', '')"_s, {{u"E"_s, e}});
    int platnik = 0;
    EXPECT_TRUE(wlasne.ZnajdzPlatnika(e, platnik));
    EXPECT_EQ(platnik, -1);

    TQORKontrahenciPlatnika nowy(Wykazy(), -1, 1);
    nowy.Wczytaj();
    nowy.UstawKontrahentow(Zbior({a}));
    nowy.Zapisz();
    EXPECT_EQ(Powiazania().size(), 3) << "a contractor without an id writes nothing";
}

TEST_P(KontrahenciPlatnikaTest, TheContractorRecordSavesItsPayerListsWithItself)
{
    const int a = Kontrahent(u"A"_s);
    auto k = Nowy();
    k->UstawNazwa(u"Płatnik"_s);
    k->PodajDostawcowPlatnika().UstawKontrahentow(Zbior({a}));
    const int id = k->Zapisz();
    EXPECT_EQ(Powiazania(), QStringList{u"%1:D%2"_s.arg(a).arg(id)}) << "a new payer writes with its new id";

    k->Wczytaj(id);
    EXPECT_FALSE(k->CzySaZmiany());
    k->PodajDostawcowPlatnika().UsunKontrahentow();
    EXPECT_TRUE(k->CzySaZmiany());
    k->Zapisz();
    EXPECT_TRUE(Powiazania().isEmpty());
}

// Another program links contractors to the payer while the card is open: the save writes only what the user
// changed, the next save too, and a link both made is one row.
TEST_P(KontrahenciPlatnikaTest, ASaveWritesOnlyTheContractorsTheUserChanged)
{
    const int platnik = Kontrahent(u"Płatnik"_s);
    const int a = Kontrahent(u"A"_s), b = Kontrahent(u"B"_s), c = Kontrahent(u"C"_s), d = Kontrahent(u"D"_s);
    const auto link = [&](int id) { return u"%1:D%2"_s.arg(id).arg(platnik); };
    auto inne = Db().NowePolaczenie();
    const auto dodajInny = [&](int id) {
        inne->ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1096, :Id, :Typ, '')"_s,
                      {{u"Id"_s, id}, {u"Typ"_s, u"D%1"_s.arg(platnik)}});
    };
    dodajInny(a);
    auto k = Nowy();
    k->Wczytaj(platnik);
    ASSERT_EQ(k->PodajDostawcowPlatnika().PodajKontrahentow().Values(), std::vector<int>{a});
    dodajInny(b);
    dodajInny(d);
    k->PodajDostawcowPlatnika().UstawKontrahentow(Zbior({c, d}));
    Dotkniete();
    k->Zapisz();
    EXPECT_EQ(Powiazania(), (QStringList{link(b), link(c), link(d)}));
    EXPECT_EQ(Dotkniete(), (QStringList{u"A"_s, u"C"_s, u"D"_s, u"Płatnik"_s}));

    // Saved again without a read: what the first save wrote is what this one compares with.
    k->PodajDostawcowPlatnika().UstawKontrahentow(Zbior({d}));
    k->Zapisz();
    EXPECT_EQ(Powiazania(), (QStringList{link(b), link(d)}));
}

} // namespace
