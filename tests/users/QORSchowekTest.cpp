// The users' clipboard on both engines: which codes a paste changes (never 57, 72, 73, 150 and 265, never 0
// and 60 of the logged-in user, codes outside the catalogue only from a source of the target's kind), the
// role-wide paste, right 0, the questions and notes, and the settings parts with their kind check and the
// panel paste.

#include "users/QORSchowek.h"
#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "platform/qordb/QORUprawnienia.h"
#include "tests/support/JezykTestowy.h"
#include "tests/users/UzytkownikBazaTest.h"
#include "users/RejestracjaUzytkownikow.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// Pastes between users written straight into the tables and compares the rows left behind.
// Ordinary users live in Uzytkownik and Uprawnienie, users imposed on a shop in UzNaSklep and
// UprawnienieNaSklep, and the sklepu flag picks the pair throughout. Each test has its own
// clipboard and knows the logged-in user as Ja. Once Odpowiadaj() is called, message boxes are
// answered by it and recorded in Okna and Teksty, so the order and wording of the questions can be
// checked.
class SchowekTest : public UzytkownikBazaTest
{
protected:
    void SetUp() override
    {
        UzytkownikBazaTest::SetUp();
        if (IsSkipped())
            return;
        Schowek = std::make_unique<TQORSchowek>(&Baza());
        Ja = Baza().GetUzId();
    }
    void TearDown() override
    {
        // The handler holds this fixture's address, so it is removed before the fixture goes. The
        // clipboard works on Baza() and is released before the base class closes down.
        TxTools::UstawObslugeMsgBox({});
        Schowek.reset();
        UzytkownikBazaTest::TearDown();
    }
    int Wstaw(const QString& sql, const QVariantMap& p = {})
    {
        // Held until the new id is read, so that no other thread's insert can come between the two
        // calls.
        std::lock_guard<std::recursive_mutex> blokada(Baza().GetBlokada());
        Baza().ExecSQL(sql, p);
        return Baza().PobierzAutoId();
    }
    // A user with exactly these rows (codes outside 0 to 306 too).
    int Uzytkownik(const QString& ident, std::initializer_list<int> kody, int rola = -1, bool sklepu = false)
    {
        // The ids come from two separate tables and may coincide, so an id says who is meant only
        // together with sklepu. A role left out is stored as -1, not as null.
        const int id =
            sklepu ? Wstaw(u"insert into UzNaSklep (SklepId, Identyfikator, Rola) values (1, :I, :R)"_s,
                           {{u"I"_s, ident}, {u"R"_s, rola}})
                   : Wstaw(u"insert into Uzytkownik (Identyfikator, Rola) values (:I, :R)"_s,
                           {{u"I"_s, ident}, {u"R"_s, rola}});
        for (int k : kody)
            Baza().ExecSQL(sklepu ? u"insert into UprawnienieNaSklep (UzNSId, Rodzaj) values (:U, :K)"_s
                                  : u"insert into Uprawnienie (UzId, Rodzaj) values (:U, :K)"_s,
                           {{u"U"_s, id}, {u"K"_s, k}});
        return id;
    }
    // The codes in rising order joined by commas, such as "4,57"; an empty string when the user
    // has none.
    QString Kody(int id, bool sklepu = false)
    {
        QStringList w;
        for (auto q =
                 Otworz(sklepu ? u"select Rodzaj from UprawnienieNaSklep where UzNSId = :U order by Rodzaj"_s
                               : u"select Rodzaj from Uprawnienie where UzId = :U order by Rodzaj"_s,
                        {{u"U"_s, id}});
             !q->GetEof(); q->Next())
            w << q->FieldByName(u"Rodzaj"_s).GetAsString();
        return w.join(u',');
    }
    void Odpowiadaj(int odpowiedz)
    {
        // Each box adds one entry to both lists, so the same index means the same box as long as
        // neither is cleared. Okna holds caption and flags, as in "Schowek pusty|64". The answer
        // stays the same until Odpowiadaj is called again.
        TxTools::UstawObslugeMsgBox([this, odpowiedz](const QString& t, const QString& k, int f) {
            Okna << k + u'|' + QString::number(f);
            Teksty << t;
            return odpowiedz;
        });
    }
    std::unique_ptr<TQORSchowek> Schowek;
    int Ja = -1;
    QStringList Okna, Teksty;
};

TEST_P(SchowekTest, WklejenieUprawnienUzytkownikowi)
{
    const int zrodlo = Uzytkownik(u"ZRODLO"_s, {1, 2, 60, 265, 306, 400});
    const int cel = Uzytkownik(u"CEL"_s, {3, 57, 72, 500});
    EXPECT_FALSE(Schowek->WklejUprawnienia(cel, false, false)) << "nothing held";
    ASSERT_TRUE(Schowek->KopiujUprawnieniaUzytkownika(zrodlo, u"ZRODLO"_s, false, false));
    // Emptied first, so that a value found after the paste can only come from the paste.
    Baza().ExecSQL(u"update Uzytkownik set Zmiana = null where UzId = :U"_s, {{u"U"_s, cel}});
    ASSERT_TRUE(Schowek->WklejUprawnienia(cel, false, false));
    // Code by code: 3 goes because the source lacks it; 1, 2, 60 and 306 come in; 57 and 72 stay
    // since a paste never touches them, and for the same reason 265 is not taken. The source is of
    // the same kind, so its 400 is added, while the target's own 500 stays.
    EXPECT_EQ(Kody(cel), u"1,2,57,60,72,306,400,500"_s);
    EXPECT_EQ(
        Tekst(u"select count(*) from Uzytkownik where UzId = :U and Zmiana is not null"_s, {{u"U"_s, cel}}),
        u"1"_s);
    EXPECT_EQ(Kody(zrodlo), u"1,2,60,265,306,400"_s);

    // The logged-in user keeps 0 and 60; another user of the same id of the other kind lends no codes outside
    // the catalogue.
    const int obcy = Uzytkownik(u"OBCY"_s, {5, 600}, -1, true);
    ASSERT_TRUE(Schowek->KopiujUprawnieniaUzytkownika(obcy, u"OBCY"_s, false, true));
    ASSERT_TRUE(Schowek->WklejUprawnienia(Ja, false, false));
    const QString moje = Kody(Ja);
    // Only the start and two codes are checked, because the logged-in user holds other rows too.
    // "0,5," says that 0 stayed, 5 came and nothing between them is left; 600 is not lent by a
    // shop user.
    EXPECT_TRUE(moje.startsWith(u"0,5,"_s) && moje.contains(u",60"_s) && !moje.contains(u"600"_s))
        << moje.toStdString();
    ASSERT_TRUE(Schowek->WklejUprawnienia(cel, false, false));
    // Here 60 does go, as CEL is not the logged-in user, together with 1, 2 and 306. His 400 and
    // 500 stay though the source has neither: codes outside the catalogue are not removed.
    EXPECT_EQ(Kody(cel), u"5,57,72,400,500"_s);
    // Onto a shop user of its own kind the source's codes outside the catalogue do go.
    const int sklepowy = Uzytkownik(u"SKL"_s, {0, 60}, -1, true);
    ASSERT_TRUE(Schowek->WklejUprawnienia(sklepowy, false, true));
    // A shop user who is not logged in loses both 0 and 60.
    EXPECT_EQ(Kody(sklepowy, true), u"5,600"_s);
}

TEST_P(SchowekTest, WklejenieRoliIWPamieci)
{
    // Makes the logged-in user a member of role 7, so that the role-wide paste and the role sets
    // further down have to spare 0 and 60.
    Baza().ExecSQL(u"update Uzytkownik set Rola = 7 where UzId = :U"_s, {{u"U"_s, Ja}});
    const int a = Uzytkownik(u"A"_s, {0, 60, 57, 9}, 7);
    const int b = Uzytkownik(u"B"_s, {}, 7);
    const int inny = Uzytkownik(u"INNY"_s, {9}, 8);
    const int zrodlo = Uzytkownik(u"ZRODLO"_s, {4, 150});
    ASSERT_TRUE(Schowek->KopiujUprawnieniaUzytkownika(zrodlo, u"ZRODLO"_s, false, false));
    ASSERT_TRUE(Schowek->WklejUprawnieniaUzytkownikomRoli(7, false, false));
    // From 0, 9, 57 and 60 only 57 survives, being excluded from pastes, and 4 arrives. The
    // source's 150 is excluded as well, which is why B, who had nothing, ends with 4 alone.
    EXPECT_EQ(Kody(a), u"4,57"_s);
    EXPECT_EQ(Kody(b), u"4"_s);
    EXPECT_EQ(Kody(inny), u"9"_s);
    EXPECT_TRUE(Kody(Ja).startsWith(u"0,4,"_s)) << "the logged-in member keeps 0 and 60";
    EXPECT_TRUE(Schowek->WklejUprawnieniaUzytkownikomRoli(99, false, false)) << "a role without members";

    // In memory: excluded codes and those outside the catalogue stay; the own record keeps 0 and 60.
    TQORUprawnienia zbior;
    zbior << 0 << 60 << 57 << 8 << 500;
    // Changes only the set passed in, and the id tells whose set it is. A is not logged in, so 0,
    // 60 and 8 leave, 4 comes in, and 57 and 500 stay.
    ASSERT_TRUE(Schowek->UstawUprawnienia(zbior, a, false));
    EXPECT_FALSE(zbior.Contains(0) || zbior.Contains(60) || zbior.Contains(8));
    EXPECT_TRUE(zbior.Contains(4) && zbior.Contains(57) && zbior.Contains(500) && !zbior.Contains(150));
    TQORUprawnienia wlasny;
    // Nothing was put into wlasny, yet it ends with 0 and 60: for the logged-in user's own record
    // the two are added, not just left in place.
    ASSERT_TRUE(Schowek->UstawUprawnienia(wlasny, Ja, false));
    EXPECT_TRUE(wlasny.Contains(0) && wlasny.Contains(60) && wlasny.Contains(4));
    TQORUprawnienia rola;
    // The role the logged-in user belongs to is treated like the own record, so it receives 0 and
    // 60; role 8 below does not.
    ASSERT_TRUE(Schowek->WklejUprawnieniaRoli(rola, 7, false));
    EXPECT_TRUE(rola.Contains(0) && rola.Contains(60));
    TQORUprawnienia obcaRola;
    ASSERT_TRUE(Schowek->WklejUprawnieniaRoli(obcaRola, 8, false));
    EXPECT_FALSE(obcaRola.Contains(0));
}

TEST_P(SchowekTest, PrawoZeroPytaniaIKomunikaty)
{
    const int zrodlo = Uzytkownik(u"ZRODLO"_s, {4});
    const int cel = Uzytkownik(u"CEL"_s, {5});
    Odpowiadaj(7);
    // Nothing has been copied yet, so the only box is the note on the empty clipboard and no
    // question is asked.
    EXPECT_FALSE(Schowek->WklejUprawnienia(cel, true, false));
    ASSERT_TRUE(Schowek->KopiujUprawnieniaUzytkownika(zrodlo, u"Zenon"_s, true, false));
    EXPECT_FALSE(Schowek->WklejUprawnienia(cel, true, false)) << "declined";
    EXPECT_EQ(Kody(cel), u"5"_s);
    // One box for each of the three calls: the empty clipboard, the note on copying and the
    // declined question. The copy names the source by the text passed in, "Zenon", not by the
    // stored identifier ZRODLO.
    EXPECT_EQ(Okna, (QStringList{u"Schowek pusty|64"_s, u"Informacja|64"_s, u"Nadpisać uprawnienia?|292"_s}));
    EXPECT_EQ(Teksty[1], u"Skopiowano do schowka uprawnienia użytkownika: Zenon [Id: %1]"_s.arg(zrodlo));
    EXPECT_EQ(Teksty[2],
              u"Czy ustawić teraz użytkownikowi uprawnienia\nskopiowane z użytkownika: Zenon [Id: %1]?"_s.arg(
                  zrodlo));
    // With 6 as the answer the paste goes ahead and closes with a note.
    Odpowiadaj(6);
    EXPECT_TRUE(Schowek->WklejUprawnienia(cel, true, false));
    EXPECT_EQ(Okna.last(), u"Operacja zakończona|64"_s);

    // Without right 0 nothing is done: quietly false, interactively error 2801 naming the right.
    Baza().ExecSQL(u"delete from Uprawnienie where UzId = :U and Rodzaj = 0"_s, {{u"U"_s, Ja}});
    // The right was deleted straight in the table, so the data held on the logged-in user is
    // refreshed before the next calls depend on it.
    Baza().OdswiezDaneUzytkownika(false);
    EXPECT_FALSE(Schowek->KopiujUprawnieniaUzytkownika(cel, u"CEL"_s, false, false));
    EXPECT_FALSE(Schowek->WklejUprawnienia(zrodlo, false, false));
    // Caught by hand and not with EXPECT_THROW, as the code and the extra text of the error are
    // checked too.
    try {
        Schowek->WklejUprawnienia(zrodlo, true, false);
        ADD_FAILURE() << "no error";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2801);
        EXPECT_EQ(e.PodajTekstDodatkowy(), NazwaUprawnienia(0));
    }
    EXPECT_EQ(Kody(zrodlo), u"4"_s);
}

// The user paste speaks the loaded language; the role window's paste keeps its Polish texts.
TEST_P(SchowekTest, WklejenieRoliBezTlumaczenia)
{
    // One line for each text: the group, the text's name and its translation, divided by tabs. The
    // translation is the name with "T:" before it, so a translated box is told from a Polish one
    // at sight.
    QByteArray wiersze;
    for (const char* id : {"ZrodloUprawnien", "Nadpisac", "Wklejone", "Zakonczona"})
        wiersze += "QorWyDok_UQorSUpr\t" + QByteArray(id) + "\tT:" + QByteArray(id) + '\n';
    // Optional, so that the test language can be ended inside the test and not only at its close.
    std::optional<TJezykTestowy> jezyk(std::in_place, wiersze);
    ASSERT_TRUE(jezyk->CzyWczytany());
    const int zrodlo = Uzytkownik(u"ZRODLO"_s, {4});
    Odpowiadaj(6);
    // Copied without messages, so the first recorded box is the question of the user paste.
    ASSERT_TRUE(Schowek->KopiujUprawnieniaUzytkownika(zrodlo, u"Z"_s, false, false));
    TQORUprawnienia uzytkownik, rola;
    // The id -1 stands for no stored user; the paste only fills the set in memory.
    EXPECT_TRUE(Schowek->UstawUprawnienia(uzytkownik, -1, true));
    EXPECT_TRUE(Schowek->WklejUprawnieniaRoli(rola, 99, true));
    jezyk.reset();
    // Two boxes for each paste, the question and the closing note, and only the first pair is
    // translated.
    EXPECT_EQ(Okna, (QStringList{u"T:Nadpisac|292"_s, u"T:Zakonczona|64"_s, u"Nadpisać uprawnienia?|292"_s,
                                 u"Operacja zakończona|64"_s}));
    // value() gives an empty string when fewer boxes came, so the check fails cleanly where
    // indexing would go out of range.
    EXPECT_EQ(Teksty.value(2),
              u"Czy ustawić teraz uprawnienia dla roli\nskopiowane z użytkownika: Z [Id: %1]?"_s.arg(zrodlo));
    EXPECT_EQ(Teksty.value(3), u"Uprawnienia zostały wklejone."_s);
}

TEST_P(SchowekTest, UstawieniaNarzedziIPaska)
{
    const int zwykly = Uzytkownik(u"ZWYKLY"_s, {});
    const int sklepowy = Uzytkownik(u"SKL"_s, {}, -1, true);
    TMConfig narzedzia;
    narzedzia.GetParams().Add(u"Przycisk"_s, u"Faktura"_s);
    // The tools' settings are kept under 1067 and the panel bar's, further down, under 2007, each
    // with the user's id.
    Baza().ZapiszKonfiguracjeDoZasob(narzedzia, 1067, zwykly);

    Odpowiadaj(6);
    ASSERT_TRUE(Schowek->KopiujUstawieniaNarzedzi(zwykly, u"ZWYKLY"_s, true, false));
    // The answer is set to 6, yet the paste is refused: the kinds differ, so a note is shown in
    // place of the question.
    EXPECT_FALSE(Schowek->WklejUstawieniaNarzedzi(sklepowy, true, true));
    EXPECT_EQ(Okna.last(), u"Niewłaściwe dane w schowku|64"_s);
    EXPECT_EQ(Teksty.last(),
              u"W schowku są ustawienia zakładki narzędzi dla zwykłego użytkownika.\nNie można takich "
              "ustawień wkleić użytkownikowi narzucanemu na sklep.\n"_s);
    const int drugi = Uzytkownik(u"DRUGI"_s, {});
    // An id of -1 names no user to write to, so even the right kind of settings is not pasted.
    EXPECT_FALSE(Schowek->WklejUstawieniaNarzedzi(-1, true, false));
    ASSERT_TRUE(Schowek->WklejUstawieniaNarzedzi(drugi, true, false));
    // Read back from the database, so the check covers what was stored and not what the clipboard
    // holds.
    TMConfig wczytane;
    Baza().WczytajKonfiguracjeZZasob(wczytane, 1067, drugi);
    ASSERT_NE(wczytane.GetParams().Find(u"Przycisk"_s), nullptr);

    // Icons of a user with none stored: said, and the part stays empty.
    Okna.clear();
    EXPECT_FALSE(Schowek->KopiujUstawieniaPaska(zwykly, u"ZWYKLY"_s, true, false));
    // Okna was emptied just before, so a single entry shows that the copy said this and nothing
    // else.
    EXPECT_EQ(Okna, QStringList{u"Brak danych do kopiowania|48"_s});
    EXPECT_FALSE(Schowek->CzyZawieraUstawieniaPaska());
    TMConfig pasek;
    pasek.GetParams().Add(u"Ikona"_s, u"1"_s);
    Baza().ZapiszKonfiguracjeDoZasob(pasek, 2007, sklepowy);
    ASSERT_TRUE(Schowek->KopiujUstawieniaPaska(sklepowy, u"SKL"_s, false, true));
    // The bar part remembers the kind of its own source, here a shop user, although the tools were
    // copied from an ordinary one. The paste to another shop user below depends on it.
    EXPECT_TRUE(Schowek->FCzyUzNSPaska);
    const int drugiSklepowy = Uzytkownik(u"SKL2"_s, {}, -1, true);
    ASSERT_TRUE(Schowek->WklejUstawieniaPaska(drugiSklepowy, false, true));
    TMConfig ikony;
    Baza().WczytajKonfiguracjeZZasob(ikony, 2007, drugiSklepowy);
    EXPECT_NE(ikony.GetParams().Find(u"Ikona"_s), nullptr);
}

TEST_P(SchowekTest, PanelSklepu)
{
    const int zrodlo = Uzytkownik(u"ZRODLO"_s, {});
    const int cel = Uzytkownik(u"CEL"_s, {});
    // T and Rodzaj get values of their own so that the copy can be seen to carry them. The
    // switched-off panel added next must not become an active one of the target.
    const int p1 =
        Wstaw(u"insert into Panel (UzId, Nazwa, Aktywny, T, Rodzaj) values (:U, 'Aktualności', 1, 5, 2)"_s,
              {{u"U"_s, zrodlo}});
    Wstaw(u"insert into Panel (UzId, Nazwa, Aktywny) values (:U, 'Wyłączony', 0)"_s, {{u"U"_s, zrodlo}});
    Baza().ExecSQL(
        u"insert into PanelParam (PanelId, ParNazwa, ParWartosc) values (:P, 'Kolor', 'zielony')"_s,
        {{u"P"_s, p1}});
    const int stary =
        Wstaw(u"insert into Panel (UzId, Nazwa, Aktywny) values (:U, 'Stary', 1)"_s, {{u"U"_s, cel}});

    ASSERT_TRUE(Schowek->KopiujUstawieniaPanelu(zrodlo, u"ZRODLO"_s, false, false));
    ASSERT_TRUE(Schowek->WklejUstawieniaPanelu(cel, false, false));
    // The target's earlier panel is switched off, not deleted.
    EXPECT_EQ(Tekst(u"select Aktywny from Panel where PanelId = :P"_s, {{u"P"_s, stary}}), u"0"_s);
    auto q = Otworz(u"select PanelId, Nazwa, T, Rodzaj from Panel where UzId = :U and Aktywny = 1"_s,
                    {{u"U"_s, cel}});
    // Asserted first, as the fields read below need a row.
    ASSERT_FALSE(q->IsEmpty());
    const int nowy = q->FieldByName(u"PanelId"_s).GetAsInteger();
    EXPECT_NE(nowy, p1);
    EXPECT_EQ(q->FieldByName(u"Nazwa"_s).GetAsString(), u"Aktualności"_s);
    EXPECT_EQ(q->FieldByName(u"T"_s).GetAsInteger(), 5);
    // The parameters are looked up under the new panel's id, so they were copied along and do not
    // hang on the source's panel.
    EXPECT_EQ(Tekst(u"select ParWartosc from PanelParam where PanelId = :P"_s, {{u"P"_s, nowy}}),
              u"zielony"_s);

    // Onto the source itself: its panels are read first, so it keeps an active copy of each.
    ASSERT_TRUE(Schowek->WklejUstawieniaPanelu(zrodlo, false, false));
    EXPECT_EQ(Tekst(u"select count(*) from Panel where UzId = :U and Aktywny = 1 and Nazwa = 'Aktualności'"_s,
                    {{u"U"_s, zrodlo}}),
              u"1"_s);

    // A failure part-way undoes the whole paste: the target's panels stay active.
    Baza().ExecSQL(u"drop table PanelParam"_s);
    EXPECT_ANY_THROW(Schowek->WklejUstawieniaPanelu(cel, false, false));
    EXPECT_EQ(Tekst(u"select count(*) from Panel where UzId = :U and Aktywny = 1"_s, {{u"U"_s, cel}}),
              u"1"_s);
    // The count alone would also fit a new copy in place of the old panel; the id shows it is the
    // very panel from the first paste.
    EXPECT_EQ(Tekst(u"select PanelId from Panel where UzId = :U and Aktywny = 1"_s, {{u"U"_s, cel}}).toInt(),
              nowy);
}

TEST_P(SchowekTest, ModulKonfiguracjiDajeJedenSchowek)
{
    ZarejestrujUslugiUzytkownikow();
    // Asked for after the registration, which supplies the clipboard. Both calls must give the
    // same object, since what one window copies another has to find, and it starts with no rights
    // held.
    TQORSchowek* schowek = Wykazy->PodajSchowek();
    ASSERT_NE(schowek, nullptr);
    EXPECT_EQ(Wykazy->PodajSchowek(), schowek);
    EXPECT_FALSE(schowek->CzyZawieraUprawnienia());
}

} // namespace

TRELVO_NA_OBU_SILNIKACH(SchowekTest);
