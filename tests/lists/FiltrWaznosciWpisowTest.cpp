#include "lists/QORWykLadWTle_Filtr_HZCWaznyOdDo.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"
#include "tests/support/UstawieniaUzytkownikaBezZapisu.h"

#include <QSettings>
#include <gtest/gtest.h>
#include <vector>

namespace
{
TDateTime Dzien(int d, int h = 0, int m = 0, int s = 0)
{
    return TDateTime::EncodeDate(2026, 5, d) + TDateTime::EncodeTime(h, m, s).Value();
}

// The dialog's answer for the next choice; `wywolan` counts the dialogs opened.
struct TOdpowiedzDialogu {
    bool Akceptuj = true;
    bool Ustawiona = true;
    TDateTime Wartosc;
    QString Tytul;
    bool KoniecDnia = false;
    int Wywolan = 0;
};
TOdpowiedzDialogu Dialog;

class FiltrWaznosci : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dialog = {};
        TQORWykLadWTle_Filtr_HZCWaznyOdDo::ZarejestrujWyborDaty(
            [](TDateTime& w, bool& ust, bool, const QString& tytul, bool koniec, bool, bool) {
                ++Dialog.Wywolan;
                Dialog.Tytul = tytul;
                Dialog.KoniecDnia = koniec;
                if (!Dialog.Akceptuj)
                    return false;
                w = Dialog.Wartosc;
                ust = Dialog.Ustawiona;
                return true;
            });
        Ustawienia::Uzytkownika()->remove(Klucz);
    }
    void TearDown() override
    {
        TQORWykLadWTle_Filtr_HZCWaznyOdDo::ZarejestrujWyborDaty({});
        Ustawienia::Uzytkownika()->remove(Klucz);
    }
    const QString Klucz = QStringLiteral("WykLadWTle/TestHZC/Filters/HZCWaznyOdDo");
};

TEST_F(FiltrWaznosci, GraniceWybieraneCzyszczoneIOpisane)
{
    TQORWykLadWTle_Filtr_HZCWaznyOdDo f(true, false);
    EXPECT_EQ(TQORWykLadWTle_Filtr::SkrotNaTekst(f.PodajSkrot(0)), QStringLiteral("Ctrl+P"));
    EXPECT_EQ(TQORWykLadWTle_Filtr::SkrotNaTekst(f.PodajSkrot(1)), QStringLiteral("Ctrl+K"));
    EXPECT_EQ(f.PodajTekstWartosci(), QStringLiteral("<bez ograniczeń>"));
    // Clearing an unset bound changes nothing and its clear button is disabled.
    EXPECT_FALSE(f.CzyPrzyciskAktywny(1));
    EXPECT_FALSE(f.Wyczysc(0));

    int pole = -1;
    quint16 skrot = 0;
    QString obrazek, opis, tekst, podpowiedz;
    bool zamykany = true, edytowalny = true;
    ASSERT_TRUE(f.PodajOpisPanelu(1, pole, skrot, obrazek, opis, tekst, podpowiedz, zamykany, edytowalny));
    EXPECT_EQ(opis, QStringLiteral("Do"));
    EXPECT_EQ(podpowiedz, QStringLiteral("Koniec przeszukiwanego okresu"));
    EXPECT_FALSE(zamykany);
    EXPECT_FALSE(f.PodajOpisPanelu(2, pole, skrot, obrazek, opis, tekst, podpowiedz, zamykany, edytowalny));

    // A cancelled dialog changes nothing.
    Dialog.Akceptuj = false;
    EXPECT_FALSE(f.KliknijPrzycisk2(0));
    EXPECT_EQ(Dialog.Tytul, QStringLiteral("Koniec okresu przeszukiwania"));
    EXPECT_TRUE(Dialog.KoniecDnia);
    EXPECT_FALSE(f.CzyGranicaUstawiona(1));

    Dialog.Akceptuj = true;
    Dialog.Wartosc = Dzien(15);
    EXPECT_TRUE(f.KliknijPrzycisk2(0));
    EXPECT_EQ(f.PodajTekstWartosci2(), QStringLiteral("2026-05-15"));
    EXPECT_TRUE(f.CzyPrzyciskAktywny2(1));
    // A start after the end moves the end to it, an end before the start moves the start.
    Dialog.Wartosc = Dzien(20);
    EXPECT_TRUE(f.KliknijPrzycisk(0));
    EXPECT_EQ(Dialog.Tytul, QStringLiteral("Początek okresu przeszukiwania"));
    EXPECT_EQ(f.PodajGranice(1), Dzien(20));
    Dialog.Wartosc = Dzien(10);
    EXPECT_TRUE(f.KliknijPrzycisk2(0));
    EXPECT_EQ(f.PodajGranice(0), Dzien(10));
    // An accepted dialog with the tick cleared unsets the bound.
    Dialog.Ustawiona = false;
    EXPECT_TRUE(f.KliknijPrzycisk(0));
    EXPECT_FALSE(f.CzyGranicaUstawiona(0));
    EXPECT_TRUE(f.Wyczysc(1));
    EXPECT_FALSE(f.CzyGranicaUstawiona(1));
}

TEST_F(FiltrWaznosci, GraniceZapisaneIOdczytane)
{
    TQORWykLadWTle_Filtr_HZCWaznyOdDo f(true, true);
    f.UstawGranice(0, Dzien(10, 8, 15));
    f.UstawGranice(1, Dzien(12, 14, 30));
    EXPECT_EQ(f.PodajTekstGranicy(1), QStringLiteral("2026-05-12 14:30:00"));
    f.ZapiszDoRejestru(Klucz);

    TQORWykLadWTle_Filtr_HZCWaznyOdDo z(true, true);
    z.OdczytajZRejestru(Klucz);
    EXPECT_EQ(z.PodajGranice(0), Dzien(10, 8, 15));
    EXPECT_EQ(z.PodajGranice(1), Dzien(12, 14, 30));
    // Whole days drop the time they read.
    TQORWykLadWTle_Filtr_HZCWaznyOdDo dni(true, false);
    dni.OdczytajZRejestru(Klucz);
    EXPECT_EQ(dni.PodajGranice(0), Dzien(10));
    {
        // Bounds the system refuses to store reach the caller.
        TUstawieniaUzytkownikaBezZapisu bezZapisu;
        EXPECT_THROW(f.ZapiszDoRejestru(Klucz), EMException);
    }

    // A stored area without "WaznyDo" leaves the end unset; an end before the start moves to the start;
    // a value that is no date is no bound.
    auto s = Ustawienia::Uzytkownika();
    s->remove(Klucz + QStringLiteral("/WaznyDo"));
    s->sync();
    z.OdczytajZRejestru(Klucz);
    EXPECT_TRUE(z.CzyGranicaUstawiona(0));
    EXPECT_FALSE(z.CzyGranicaUstawiona(1));
    s->setValue(Klucz + QStringLiteral("/WaznyDo"), TdtTools::ToString(Dzien(9), TdtTools::dtfCompact));
    s->setValue(Klucz + QStringLiteral("/WaznyOd"), QStringLiteral("xyz"));
    s->sync();
    z.OdczytajZRejestru(Klucz);
    EXPECT_FALSE(z.CzyGranicaUstawiona(0));
    EXPECT_EQ(z.PodajGranice(1), Dzien(9));
    s->setValue(Klucz + QStringLiteral("/WaznyOd"), TdtTools::ToString(Dzien(10), TdtTools::dtfCompact));
    s->sync();
    z.OdczytajZRejestru(Klucz);
    EXPECT_EQ(z.PodajGranice(1), Dzien(10));

    // A key never written changes nothing; a copy starts unset, taking the value copies both bounds.
    TQORWykLadWTle_Filtr_HZCWaznyOdDo nic(true, true);
    nic.UstawGranice(0, Dzien(3));
    nic.OdczytajZRejestru(QStringLiteral("WykLadWTle/TestHZC/Filters/Brak"));
    EXPECT_TRUE(nic.CzyGranicaUstawiona(0));
    std::unique_ptr<TQORWykLadWTle_Filtr> kopia(f.Klonuj());
    auto& k = static_cast<TQORWykLadWTle_Filtr_HZCWaznyOdDo&>(*kopia);
    EXPECT_TRUE(k.CzyZCzasem());
    EXPECT_FALSE(k.CzyGranicaUstawiona(0));
    EXPECT_TRUE(k.PrzejmijWartosc(f));
    EXPECT_EQ(k.PodajGranice(1), Dzien(12, 14, 30));
}

class WarunekWaznosci : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        // id, type, start, end
        struct TWpis {
            int Typ;
            TDateTime Od, Do;
        };
        const TWpis wpisy[] = {
            {0, Dzien(10), Dzien(10)},                 // 1 price change before the start
            {1, Dzien(10), Dzien(20, 23, 59)},         // 2 promotion still running at the start
            {1, Dzien(1), Dzien(11, 23, 59)},          // 3 promotion over before the start
            {2, Dzien(15, 23), Dzien(15, 23)},         // 4 purchase change late on 15 May
            {0, Dzien(16), Dzien(16)},                 // 5 change at 16 May midnight
            {4, Dzien(15, 14, 30, 30), Dzien(30)},     // 6 cyclic change starting 14:30:30
            {0, Dzien(15, 14, 31), Dzien(15, 14, 31)}, // 7 change at 14:31
        };
        for (const TWpis& w : wpisy)
            Baza().ExecSQL(
                QStringLiteral("insert into HarmWpis (HarmTyp, Nazwa, WaznyOd, WaznyDo) values "
                               "(:typ, 'w', :od, :do)"),
                QVariantMap{{QStringLiteral("typ"), w.Typ},
                            {QStringLiteral("od"), TdtTools::ToString(w.Od, TdtTools::dtfDBDateTime)},
                            {QStringLiteral("do"), TdtTools::ToString(w.Do, TdtTools::dtfDBDateTime)}});
    }
    std::vector<int> Wpisy(const TQORWykLadWTle_ListaFiltrow& filtry, bool* dodane = nullptr)
    {
        QString sql = QStringLiteral("select HarmId from HarmWpis HW where 1 = 1\r\n");
        const bool d = PodajWarunekWaznosciWpisow(filtry, sql);
        if (dodane)
            *dodane = d;
        auto q = Otworz(sql + QStringLiteral("order by HarmId"));
        std::vector<int> ids;
        for (; !q->GetEof(); q->Next())
            ids.push_back(q->FieldByName(QStringLiteral("HarmId")).GetAsInteger());
        return ids;
    }
};

TEST_P(WarunekWaznosci, OkresWybieraWpisyNaObuSilnikach)
{
    TQORWykLadWTle_ListaFiltrow filtry;
    bool dodane = true;
    EXPECT_EQ(Wpisy(filtry, &dodane).size(), 7u);
    EXPECT_FALSE(dodane);
    auto* f = new TQORWykLadWTle_Filtr_HZCWaznyOdDo(true, false);
    filtry.Dodaj(f);
    EXPECT_EQ(Wpisy(filtry, &dodane).size(), 7u);
    EXPECT_FALSE(dodane);

    // Whole days: an end of 15 May keeps what starts before 16 May 00:00.
    f->UstawGranice(1, Dzien(15, 9));
    EXPECT_EQ(Wpisy(filtry, &dodane), (std::vector<int>{1, 2, 3, 4, 6, 7}));
    EXPECT_TRUE(dodane);
    // A start counts a change by its start, a promotion or cyclic entry while it is still valid.
    f->UstawGranice(0, Dzien(12, 17));
    EXPECT_EQ(Wpisy(filtry), (std::vector<int>{2, 4, 6, 7}));
    f->WyczyscGranice(1);
    EXPECT_EQ(Wpisy(filtry), (std::vector<int>{2, 4, 5, 6, 7}));

    // With times an end of 15 May 14:30 keeps what starts before 14:31.
    auto* t = new TQORWykLadWTle_Filtr_HZCWaznyOdDo(true, true);
    filtry.UsunWszystkie();
    filtry.Dodaj(t);
    t->UstawGranice(1, Dzien(15, 14, 30));
    EXPECT_EQ(Wpisy(filtry), (std::vector<int>{1, 2, 3, 6}));
    t->UstawGranice(0, Dzien(11, 23, 59, 30));
    EXPECT_EQ(Wpisy(filtry), (std::vector<int>{2, 6}));
}

TRELVO_NA_OBU_SILNIKACH(WarunekWaznosci);
} // namespace
