/*
 * Checks the document-list filters that offer a choice from a list of values, at three levels. The
 * first test compares the exact text of the conditions that the DodajWarunek functions add to a
 * query, without a database. The second covers what the filters show and allow: locked values,
 * panel texts, keys, shortcuts and the building of option lists. The last one runs combined status
 * and lock conditions on real tables. Throughout, a filter is put into a filter list first, and
 * the condition functions find it there and add their text to the caller's string.
 */
#include "lists/QORWykLadWTle_Filtr_BlokadyDok.h"
#include "lists/QORWykLadWTle_Filtr_DokEtapWDrodze.h"
#include "lists/QORWykLadWTle_Filtr_DokKthPlatnikiem.h"
#include "lists/QORWykLadWTle_Filtr_DokPlatnoscMPP.h"
#include "lists/QORWykLadWTle_Filtr_DokPowiazaniaDF.h"
#include "lists/QORWykLadWTle_Filtr_DokPowiazanieFaktDokMag.h"
#include "lists/QORWykLadWTle_Filtr_DokStatus.h"
#include "lists/QORWykLadWTle_Filtr_DokStatusEtapuWDrodze.h"
#include "lists/QORWykLadWTle_Filtr_DokWyborOpcja.h"
#include "lists/QORWykLadWTle_Filtr_WBuforze.h"
#include "lists/QORWykLadWTle_LiczbyPosortowane.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// One row of the condition table: which filter to build, which value to give it, which function to
// call and what text must result.
struct TPrzypadek {
    const char* Opis;
    // It makes a new filter on each call, because the filter is handed to the list of its own
    // case. A null entry becomes an empty std::function, which the loop tests before calling.
    std::function<TQORWykLadWTle_FiltrWyborZListy*()> Filtr; // none: the list holds no filter
    // The value -1 makes the loop clear the filter, which is how a neutral value is reached. It is
    // not used when the row has no filter.
    int Wartosc;
    std::function<bool(const TQORWykLadWTle_ListaFiltrow&, QString&)> Warunek;
    // An empty text also means that the function has to return false, so one field sets both
    // expectations.
    QString Oczekiwany;
};

TEST(FiltryDokumentow, WarunkiZapytania)
{
    const auto status = [] { return new TQORWykLadWTle_Filtr_DokStatus(true, false); };
    // Value 1 asks for documents without any row in Zasob. Values 2 and 3 ask for a row whose Typ
    // is filled or empty.
    const auto blokady = [] { return new TQORWykLadWTle_Filtr_BlokadyDok(true); };
    const auto faktura = [] { return new TQORWykLadWTle_Filtr_DokPowiazanieFaktDokMag(true, false, false); };
    const auto paragon = [] { return new TQORWykLadWTle_Filtr_DokPowiazanieFaktDokMag(true, true, true); };
    // The chosen value is not always the stored one: value 1 here searches for the text '0',
    // whereas value 3 of the filter below searches for '3'.
    const auto etap = [] { return new TQORWykLadWTle_Filtr_DokEtapWDrodze(true, true); };
    const auto statusDwd = [] { return new TQORWykLadWTle_Filtr_DokStatusEtapuWDrodze(true); };
    // The neutral value is -1 here, so 0 is a real choice and must give a condition. With 0 as
    // neutral, "nie" could not be told from no choice.
    const auto opcja = [] {
        auto* f =
            new TQORWykLadWTle_Filtr_DokWyborOpcja(true, 3, QStringLiteral(" Opcja trzecia "), QString(), -1);
        f->DodajWartosc(0, QStringLiteral("nie"), QString());
        f->DodajWartosc(1, QStringLiteral("tak"), QString());
        return f;
    };
    using L = const TQORWykLadWTle_ListaFiltrow&;
    // The expected texts are compared character by character, including spaces and line ends, so a
    // mere layout change in a condition fails here. A true flag for shops moves the condition from
    // alias D to SD. In the status rows the last flag asks for active documents only: it works
    // without a filter and overrides a filter set to deleted, giving "<> 0" instead of "= 0".
    const TPrzypadek przypadki[] = {
        {"status aktywne", status, 0,
         [](L f, QString& w) { return DodajWarunekStatusuDok(f, w, false, false); },
         QStringLiteral("and   D.Aktywny <> 0\r\n")},
        {"status usunięte w sklepach", status, 1,
         [](L f, QString& w) { return DodajWarunekStatusuDok(f, w, true, false); },
         QStringLiteral("and   SD.Aktywny = 0\r\n")},
        {"status wszystkie", status, 2,
         [](L f, QString& w) { return DodajWarunekStatusuDok(f, w, false, false); }, QString()},
        {"tylko aktywne bez filtra", nullptr, 0,
         [](L f, QString& w) { return DodajWarunekStatusuDok(f, w, true, true); },
         QStringLiteral("and   SD.Aktywny <> 0\r\n")},
        {"tylko aktywne przy usuniętych", status, 1,
         [](L f, QString& w) { return DodajWarunekStatusuDok(f, w, false, true); },
         QStringLiteral("and   D.Aktywny <> 0\r\n")},
        {"bez blokady", blokady, 1, DodajWarunekBlokadDok,
         QStringLiteral("and not exists (select Id from Zasob where Id = D.DokId and Tabela = 1073)\r\n")},
        {"na wyłączność", blokady, 2, DodajWarunekBlokadDok,
         QStringLiteral(
             "and exists (select Id from Zasob where Id = D.DokId and Tabela = 1073 and Typ <> '')\r\n")},
        {"całkowita", blokady, 3, DodajWarunekBlokadDok,
         QStringLiteral(
             "and exists (select Id from Zasob where Id = D.DokId and Tabela = 1073 and Typ = '')\r\n")},
        {"faktura dowolnie", faktura, 0,
         [](L f, QString& w) { return DodajWarunekPowiazaniaFaktDokMag(f, w, false); }, QString()},
        {"faktura niepowiązane", faktura, 1,
         [](L f, QString& w) { return DodajWarunekPowiazaniaFaktDokMag(f, w, false); },
         QStringLiteral("and   not exists\r\n (select top 1 R.DokId from Dok F, Rozlicza R\r\n"
                        "  where F.DokId = R.DokId\r\n  and   R.RozliczanyDokId = D.DokId\r\n"
                        "  and   F.TypDok in (31, 32, 33, 34, 35, 36, 37, 38, 39, 40))\r\n")},
        {"paragon w sklepach", paragon, 2,
         [](L f, QString& w) { return DodajWarunekPowiazaniaFaktDokMag(f, w, true); },
         QStringLiteral("and   exists\r\n (select top 1 Tekst from SklepTekstDok\r\n"
                        "  where SklepId = SD.SklepId and SklepDokId = SD.SklepDokId\r\n"
                        "  and   Znaczenie = 29)\r\n")},
        {"etap w drodze", etap, 1, [](L f, QString& w) { return DodajWarunekEtapuWDrodzeDok(f, w, false); },
         QStringLiteral(
             "and   exists\r\n (select top 1 Znaczenie from TekstDok\r\n  where DokId = D.DokId\r\n"
             "  and   Znaczenie = 119\r\n  and   Tekst like '0')\r\n")},
        {"status dwd", statusDwd, 3,
         [](L f, QString& w) { return DodajWarunekStatusuEtapuWDrodzeDok(f, w, false); },
         QStringLiteral(
             "and   exists\r\n (select top 1 Znaczenie from TekstDok\r\n  where DokId = D.DokId\r\n"
             "  and   Znaczenie = 247\r\n  and   Tekst like '3')\r\n")},
        {"opcja 0 przy neutralnej -1", opcja, 0,
         [](L f, QString& w) { return DodajWarunekWyboruOpcjiDok(f, w, false, 3); },
         QStringLiteral("and   D.Opcja3 = 0\r\n")},
        {"opcja neutralna", opcja, -1,
         [](L f, QString& w) { return DodajWarunekWyboruOpcjiDok(f, w, false, 3); }, QString()},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        TQORWykLadWTle_ListaFiltrow filtry;
        if (p.Filtr) {
            auto* f = p.Filtr();
            filtry.Dodaj(f);
            f->UstawWartosc(0, p.Wartosc);
            // Clearing returns the filter to its neutral value, which for the option filter is the
            // -1 passed to its constructor.
            if (p.Wartosc == -1)
                f->Wyczysc(0);
            // A fatal check: if the filter refused the value, comparing the text would only report
            // a misleading difference.
            ASSERT_EQ(f->PodajWybranaWartosc(), p.Wartosc);
        }
        QString w;
        // The string is new for each case, since the functions add to what it already holds.
        EXPECT_EQ(p.Warunek(filtry, w), !p.Oczekiwany.isEmpty());
        EXPECT_EQ(w, p.Oczekiwany);
    }

    // Both VAT-payer filters make one condition with "or", the supplier's mark 124 first.
    TQORWykLadWTle_ListaFiltrow platnicy;
    // The second flag separates the two: false is the supplier with mark 124, true the recipient
    // with mark 123.
    auto* dostawca = new TQORWykLadWTle_Filtr_DokKthPlatnikiem(true, false);
    auto* odbiorca = new TQORWykLadWTle_Filtr_DokKthPlatnikiem(true, true);
    // The recipient is added first on purpose, so the order in the condition cannot simply come
    // from the order in the list.
    platnicy.Dodaj(odbiorca);
    platnicy.Dodaj(dostawca);
    // With one filter set there is no "or" and no outer bracket, so the text ends right after the
    // single exists.
    odbiorca->UstawWartosc(0, 1);
    QString w;
    EXPECT_TRUE(DodajWarunekKthPlatnikiemDok(platnicy, w, false));
    EXPECT_TRUE(w.endsWith(QStringLiteral("KO.Znaczenie = 123)\r\n")));
    dostawca->UstawWartosc(0, 1);
    w.clear();
    EXPECT_TRUE(DodajWarunekKthPlatnikiemDok(platnicy, w, false));
    EXPECT_TRUE(w.startsWith(QStringLiteral("and   (\r\n exists (select DDK.KontrId")));
    EXPECT_LT(w.indexOf(QStringLiteral("= 124)")), w.indexOf(QStringLiteral("       or\r\n")));
    // The second closing bracket ends the group around both parts. Without that group, "or" would
    // bind more weakly than the "and" before it and let in documents that other conditions
    // exclude.
    EXPECT_GT(w.indexOf(QStringLiteral("= 123))")), w.indexOf(QStringLiteral("       or\r\n")));
}

TEST(FiltryDokumentow, WlasnosciIPrzyciski)
{
    // An active-only list imposes "aktywne" on the status filter.
    TQORWykLadWTle_Filtr_DokStatus status(true, true);
    EXPECT_TRUE(status.CzyNarzucony());
    // While the value is imposed, the change is refused and reported by the return value. Once the
    // restriction is lifted below, the same filter accepts a new one.
    EXPECT_FALSE(status.UstawWartosc(0, 1));
    status.UstawTylkoAktywne(false);
    EXPECT_TRUE(status.UstawWartosc(0, 2));

    // These variables receive the output of PodajOpisPanelu and are reused by the later calls, so
    // each check has to follow its own call directly.
    int pole = 0;
    quint16 skrot = 0;
    QString obrazek, opis, tekst, podpowiedz;
    bool zamykany = false, edytowalny = false;
    TQORWykLadWTle_Filtr_DokKthPlatnikiem odbiorca(true, true);
    EXPECT_EQ(odbiorca.PodajIdentyfikator(), 10072);
    EXPECT_EQ(odbiorca.PodajSkrot(0), 0);
    ASSERT_TRUE(
        odbiorca.PodajOpisPanelu(0, pole, skrot, obrazek, opis, tekst, podpowiedz, zamykany, edytowalny));
    EXPECT_EQ(opis, QStringLiteral("Odbiorca"));
    EXPECT_EQ(tekst, QStringLiteral("dowolny"));
    EXPECT_EQ(podpowiedz, QStringLiteral("Czy odbiorca musi być płatnikiem VAT"));
    TQORWykLadWTle_Filtr_DokPowiazanieFaktDokMag dokMag(true, true, false);
    EXPECT_EQ(dokMag.PodajNazwe(), QStringLiteral("Powiązanie z dok. mag."));
    // The value is set before the panel is read because the panel text follows the choice: 2 reads
    // "jest".
    dokMag.UstawWartosc(0, 2);
    ASSERT_TRUE(
        dokMag.PodajOpisPanelu(0, pole, skrot, obrazek, opis, tekst, podpowiedz, zamykany, edytowalny));
    EXPECT_EQ(opis, QStringLiteral("Dok. mag."));
    EXPECT_EQ(tekst, QStringLiteral("jest"));
    TQORWykLadWTle_Filtr_DokPlatnoscMPP mpp(true);
    // A new filter of this kind starts at -1, so its neutral value is not 0 as it is for the
    // status filter's "aktywne".
    EXPECT_EQ(mpp.PodajWybranaWartosc(), -1);

    // Option values: a repeated value or an empty text adds nothing; fixed filters with values keep the rest
    // out.
    TQORWykLadWTle_Filtr_DokWyborOpcja opcja(true, 9, QStringLiteral("Opcja"), QStringLiteral(" Krótka "), 0);
    EXPECT_EQ(opcja.PodajIdentyfikator(), 10051);
    EXPECT_EQ(opcja.PodajKlucz(), QStringLiteral("DokOpcja1"));
    // The set is still empty when the first value is added, and an empty set does not restrict
    // anything, so 1 gets in. Once it holds 2, the value 3 is kept out and 2 is accepted.
    TQORWykLadWTle_LiczbyPosortowane dozwolone(10);
    opcja.DodajWartosc(1, QStringLiteral("jeden"), QString(), &dozwolone);
    dozwolone.Dodaj(2);
    opcja.DodajWartosc(3, QStringLiteral("trzy"), QString(), &dozwolone);
    opcja.DodajWartosc(2, QStringLiteral("dwa"), QString(), &dozwolone);
    opcja.DodajWartosc(2, QStringLiteral("znów dwa"), QString());
    opcja.DodajWartosc(4, QStringLiteral("  "), QString());
    // Five calls leave two entries, 1 and 2: 3 is not in the allowed set, the second 2 is a
    // repeat, and 4 has only spaces for a text.
    EXPECT_EQ(opcja.PodajLiczbePozycji(), 2);
    // The copy has to carry the added values too, not just the constructor's arguments. Klonuj
    // gives a pointer to the base class, hence the cast in the next check.
    std::unique_ptr<TQORWykLadWTle_Filtr> kopia(opcja.Klonuj());
    EXPECT_EQ(static_cast<TQORWykLadWTle_FiltrWyborZListy&>(*kopia).PodajLiczbePozycji(), 2);
    ASSERT_TRUE(
        opcja.PodajOpisPanelu(0, pole, skrot, obrazek, opis, tekst, podpowiedz, zamykany, edytowalny));
    // The panel shows the short name in place of the full one, with the spaces around it removed.
    EXPECT_EQ(opis, QStringLiteral("Krótka"));

    // The two link filters share "Ctrl+F4": the one added later loses it.
    TQORWykLadWTle_ListaFiltrow filtry;
    filtry.Dodaj(new TQORWykLadWTle_Filtr_DokPowiazanieFaktDokMag(true, false, false));
    auto* df = new TQORWykLadWTle_Filtr_DokPowiazaniaDF(true);
    filtry.Dodaj(df);
    // A shortcut of 0 means none. The filter added first keeps the key, so the order of the two
    // Dodaj calls matters here.
    EXPECT_EQ(df->PodajSkrot(0), 0);
    TQORWykLadWTle_Filtr_WBuforze bufor(true);
    EXPECT_EQ(TQORWykLadWTle_Filtr::SkrotNaTekst(bufor.PodajSkrot(0)), QStringLiteral("Ctrl+B"));
}

class FiltryDokumentowWBazie : public BazaTest
{
};

// Runs the generated conditions as real queries, to show that they are accepted and select the
// right rows, not just that their text matches.
TEST_P(FiltryDokumentowWBazie, BlokadyIStatusNaObuSilnikach)
{
    // Documents 1..3: 2 deleted; 1 edited exclusively, 3 locked completely.
    for (int aktywny : {1, 0, 1})
        Baza().ExecSQL(QStringLiteral("insert into Dok (TypDok, Aktywny) values (1, :a)"),
                       QVariantMap{{QStringLiteral("a"), aktywny}});
    // The table number has to be the 1073 that the lock condition looks for, or the rows would not
    // count as document locks. The filled Typ marks the exclusive lock and the empty one the
    // complete lock.
    Baza().ExecSQL(QStringLiteral("insert into Zasob (Tabela, Id, Typ) values (1073, 1, 'E')"));
    Baza().ExecSQL(QStringLiteral("insert into Zasob (Tabela, Id, Typ) values (1073, 3, '')"));
    const auto dokumenty = [&](const TQORWykLadWTle_ListaFiltrow& filtry) {
        // The condition "1 = 1" is there so that each added part can start with "and", whether or
        // not another part came before it.
        QString sql = QStringLiteral("select D.DokId from Dok D where 1 = 1\r\n");
        // The return values are not needed: a filter at its neutral value adds nothing, and the
        // query stays valid.
        DodajWarunekStatusuDok(filtry, sql, false, false);
        DodajWarunekBlokadDok(filtry, sql);
        std::vector<int> ids;
        for (auto q = Otworz(sql + QStringLiteral("order by D.DokId")); !q->GetEof(); q->Next())
            ids.push_back(q->FieldByName(QStringLiteral("DokId")).GetAsInteger());
        return ids;
    };
    TQORWykLadWTle_ListaFiltrow filtry;
    auto* status = new TQORWykLadWTle_Filtr_DokStatus(true, false);
    auto* blokady = new TQORWykLadWTle_Filtr_BlokadyDok(true);
    filtry.Dodaj(status);
    filtry.Dodaj(blokady);
    // With nothing set, the status filter stands at 0, active only, and the lock filter adds no
    // condition. Document 2 is therefore the one left out, and the locks on 1 and 3 do not matter.
    EXPECT_EQ(dokumenty(filtry), (std::vector<int>{1, 3}));
    // The status has to go to "all" first. Document 2 is both deleted and the only one without a
    // lock, so with the default status the next query would find nothing.
    status->UstawWartosc(0, 2);
    blokady->UstawWartosc(0, 1);
    EXPECT_EQ(dokumenty(filtry), std::vector<int>{2});
    blokady->UstawWartosc(0, 2);
    EXPECT_EQ(dokumenty(filtry), std::vector<int>{1});
    blokady->UstawWartosc(0, 3);
    EXPECT_EQ(dokumenty(filtry), std::vector<int>{3});
}

TRELVO_NA_OBU_SILNIKACH(FiltryDokumentowWBazie);
} // namespace
