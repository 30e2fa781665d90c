// Chain replication settings, the data a head office manages for its shops, and the saving step that flags
// goods and contractors for the shops: refusals, questions, stored values and pending marks by role, and the
// flags written into real rows on both engines.

#include "config/DmQORWDWykazy.h"
#include "config/PolaReplikacjiTowarow.h"
#include "framework/DmQORListaElementow.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/config/WykazyTest.h"

#include <QFile>
#include <QTemporaryDir>
#include <deque>

namespace
{

// The module is empty until a test calls Modul with a role, and P, Kth, Tow and Znaczniki all go
// through it, so that call must come first.
class ReplikacjaSieci : public WykazyTest
{
protected:
    void TearDown() override
    {
        // The module is released while the database of the base fixture still stands.
        Wykazy.reset();
        WykazyTest::TearDown();
    }
    void Modul(TRolaBazy rola)
    {
        // The old module is released before the next one is built on the same database. The new
        // one starts with its marks clear, which the expectations of the role table depend on.
        Wykazy.reset();
        Wykazy = UtworzWRoli(rola);
    }
    TMCfgParam& P(int numer) { return *Wykazy->PodajParametr(numer); }
    // The contractor and goods settings live in two groups of their own and are found by name, not
    // by number. The name must exist, because the pointer found is used without a check.
    TMCfgParam& Kth(const char* nazwa) { return *Wykazy->CfgReplKth.FindParam(QString::fromLatin1(nazwa)); }
    TMCfgParam& Tow(const char* nazwa) { return *Wykazy->CfgReplTow.FindParam(QString::fromLatin1(nazwa)); }
    // Gives the pending marks as letters in a fixed order, K, T, S, F, so that one comparison also
    // catches a mark raised by mistake. The separate mark for franchise shops has no letter here.
    QString Znaczniki() const
    {
        QString z;
        const std::pair<char, bool> m[] = {{'K', Wykazy->DoWyslaniaKontrahenci},
                                           {'T', Wykazy->DoWyslaniaTowaryCentralne},
                                           {'S', Wykazy->DoWyslaniaStaleTeksty},
                                           {'F', Wykazy->DoWyslaniaFormyPlatnosci}};
        for (const auto& [litera, ustawiony] : m)
            if (ustawiony)
                z += QLatin1Char(litera);
        return z;
    }
    // Reads the first column of the first row as a number, so the query has to return a row, as a
    // count does. It runs on the test's own connection and therefore sees changes that an open
    // transaction has not yet stored.
    int Liczba(const QString& sql)
    {
        TKMQuery q;
        Baza().PowiazQuery(q);
        q.SetSQL(sql);
        q.Open();
        return q.GetFields().GetField(0)->GetAsInteger();
    }

    TModul Wykazy;
};
TRELVO_NA_OBU_SILNIKACH(ReplikacjaSieci);

TEST_P(ReplikacjaSieci, ReplicationHandlersByRole)
{
    const QString b3 = QStringLiteral("Nieprawidłowa konfiguracja centrali|48");
    const QString b8 = QStringLiteral("Wykryto potencjalny problem|308");
    // Each row gives the role, the related values set beforehand, the parameter and the choice,
    // the queued answers (6 is Yes, 7 is No), the box headings, the value at the end, the marks
    // raised, and whether the choice is broken off by an exception.
    const struct {
        TRolaBazy Rola;
        std::vector<std::pair<int, int>> Powiazane;
        int Numer;
        int Indeks;
        std::deque<int> Odpowiedzi;
        QStringList Pudelka;
        int Zapisane;
        const char* Znaczniki;
        bool Przerwane = false;
    } wiersze[] = {
        // Contractor block: a first block asks B1 without a mark; a change between blocks asks B2 once.
        {Centrala, {}, 438, 1, {6}, {"Blokada replikacji kontrahentów|292"}, 1, ""},
        {Centrala, {{438, 1}}, 438, 2, {6}, {"Zmiana zasad replikacji kontrahentów|292"}, 2, "K"},
        {Centrala, {{438, 1}}, 438, 0, {7}, {"Zmiana zasad replikacji kontrahentów|292"}, 1, ""},
        {Sklep, {}, 438, 2, {}, {}, 2, ""},
        // Copies of shop documents and network settlements exclude each other.
        {PozaSiecia, {{476, 1}}, 432, 1, {}, {b3}, 0, ""},
        {Centrala, {{432, 1}}, 476, 2, {}, {b3}, 0, ""},
        {Centrala, {{440, 2}}, 432, 1, {}, {}, 1, ""},
        {Centrala, {{440, 1}}, 432, 1, {7}, {b8}, 0, "", true},
        {Centrala, {{432, 1}, {440, 2}}, 440, 0, {7}, {b8}, 2, "", true},
        {Centrala, {{432, 1}, {440, 0}}, 440, 1, {6}, {b8}, 1, ""},
        {Centrala, {{432, 1}, {440, 0}}, 440, 2, {}, {}, 2, ""},
        // Assortments: only a head office with the assortment group managed refuses 0 and 1.
        {Sklep, {}, 430, 1, {}, {}, 1, ""},
        {Centrala, {}, 430, 1, {}, {}, 1, ""},
        // Recipe templates stay locked while the template list is imposed.
        {Centrala, {{523, 1}, {453, 2}}, 453, 0, {}, {"UWAGA!|48"}, 2, ""},
        // Fixed texts only at head office.
        {Centrala, {}, 464, 1, {}, {}, 1, "S"},
        {Sklep, {}, 464, 1, {}, {}, 0, ""},
        // Head-office-only choices and the till server's device range.
        {Sklep, {}, 596, 1, {}, {}, 0, ""},
        {Centrala, {}, 596, 1, {}, {}, 1, ""},
        {PozaSiecia, {{723, 1}}, 723, 0, {7}, {"Zmiana sposobu komunikacji z urządzeniami|292"}, 1, ""},
        {PozaSiecia, {{723, 1}}, 723, 0, {6}, {"Zmiana sposobu komunikacji z urządzeniami|292"}, 0, ""},
    };
    for (const auto& w : wiersze) {
        Modul(w.Rola);
        // Set as plain numbers and not as choices, which asks nothing and raises no mark. What is
        // seen afterwards therefore comes from the one choice under test.
        for (const auto& [numer, wartosc] : w.Powiazane)
            P(numer).SetAsInteger(wartosc);
        Odpowiedzi odpowiedzi(w.Odpowiedzi);
        SCOPED_TRACE(testing::Message() << "parametr " << w.Numer << ", wybór " << w.Indeks << ", rola " << w.Rola);
        bool przerwane = false;
        // A No can end in two ways. For the contractor block it returns normally with the old
        // value, while for the copies of shop documents against parameter 440 it throws
        // EQORPrzerwanie.
        try {
            P(w.Numer).SetText(QString(), w.Indeks);
        } catch (const EQORPrzerwanie&) {
            przerwane = true;
        }
        // Comparing the flag catches both an expected break that did not come and one that was not
        // expected.
        EXPECT_EQ(przerwane, w.Przerwane);
        EXPECT_EQ(odpowiedzi.Naglowki(), w.Pudelka);
        EXPECT_EQ(P(w.Numer).GetAsInteger(), w.Zapisane);
        EXPECT_EQ(Znaczniki(), QLatin1String(w.Znaczniki));
    }
}

TEST_P(ReplikacjaSieci, MarksOfPaymentFormsAndTheTextsShown)
{
    Modul(Centrala);
    Odpowiedzi odpowiedzi;
    P(491).SetAsInteger(0);
    // Going from 0 to 1 raises the mark at once, together with a box that only informs.
    P(491).SetText(QString(), 1);
    EXPECT_EQ(Znaczniki(), "F");
    ASSERT_EQ(odpowiedzi.Pudelka.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pudelka[0],
              "Replikacja form płatności Kasix 7|Włączenie replikacji form płatności Kasix7 z centrali spowoduje "
              "nadpisanie istniejących już form płatności w sklepie.\r\nUpewnij się, że w centrali masz aktualny i "
              "zgodny wykaz tych form płatności.|0");
    // The stored 1 becomes 0 here and the mark stays. Choosing 0 once more, when 0 is already
    // stored, is what clears it.
    P(491).SetText(QString(), 0);
    EXPECT_EQ(Znaczniki(), "F") << "the first 0 only stores";
    P(491).SetText(QString(), 0);
    EXPECT_EQ(Znaczniki(), "");

    const std::pair<int, const char*> historia[] = {{0, "nie replikować historii kursu"}, {1, "1 dzień"}, {5, "5 dni"}};
    for (const auto& [dni, tekst] : historia) {
        P(458).SetAsInteger(dni);
        EXPECT_EQ(P(458).GetText(true), QString::fromUtf8(tekst));
    }

    // With the assortment group managed at head office only the two "add missing" modes stay open.
    Tow("Asortyment").SetAsInteger(1);
    P(430).SetAsInteger(2);
    // Refused with a box while the group is managed at head office. Together with the box about
    // payment forms that makes two, and the later choice of 3 adds none.
    P(430).SetText(QString(), 0);
    EXPECT_EQ(P(430).GetAsInteger(), 2);
    P(430).SetText(QString(), 3);
    EXPECT_EQ(P(430).GetAsInteger(), 3);
    EXPECT_EQ(odpowiedzi.Pudelka.size(), 2u);
}

// The two questions of the contractor block, whole: the pieces and the line breaks that end or open them.
TEST_P(ReplikacjaSieci, ContractorBlockQuestionsKeepTheirLineEnds)
{
    Modul(Centrala);
    // The first Yes matters for the second question too: the block must really be stored as 1 for
    // the step to 2 to count as a change between blocks.
    Odpowiedzi odpowiedzi({6, 6});
    P(438).SetText(QString(), 1);
    P(438).SetText(QString(), 2);
    ASSERT_EQ(odpowiedzi.Pudelka.size(), 2u);
    EXPECT_EQ(odpowiedzi.Pudelka[0],
              "Blokada replikacji kontrahentów|Zablokowanie replikacji kontrahentów do sklepów nie spowoduje "
              "usunięcia\r\nz baz sklepowych już wcześniej przesłanych kontrahentów.\r\nJedynie spowoduje, że w "
              "wyniku replikacji w bazach sklepów nie będą zakładani\r\nnowi kontrahenci, a już wcześniej "
              "przesłani nie będą aktualizowani.\r\n\r\nWyjątkiem są narzucani przez centralę dostawcy (dla "
              "wybranych towarów).\r\nTacy kontrahenci nadal będą przesyłani do tych sklepów, których dotyczą "
              "blokady dostawców.\r\n\r\nCzy na pewno zmienić wartość tego parametru?|292");
    // This question ends with a line break after its last sentence and the first one does not, so
    // both are compared to the last character.
    EXPECT_EQ(odpowiedzi.Pudelka[1],
              "Zmiana zasad replikacji kontrahentów|Po zmianie zasad blokady replikacji kontrahentów konieczna "
              "jest\r\naktualizacja danych wszystkich kontrahentów na sklepach,\r\naby zagwarantować zgodność "
              "odpowiednich danych sklepu i centrali.\r\n\r\nZa chwilę, przy zapisie zmodyfikowanych "
              "parametrów, program automatycznie ustawi\r\nwszystkim kontrahentom flagę 'do wysłania na "
              "sklepy'.\r\nNajbliższa replikacja do sklepów może być długotrwała.\r\n\r\nCzy na pewno chcesz "
              "zmienić wartość parametru ?\r\n|292");
}

TEST_P(ReplikacjaSieci, ChainContractorsAndLookups)
{
    Modul(Centrala);
    P(401).SetValue(QStringLiteral("7"));
    EXPECT_EQ(P(401).GetAsInteger(), -1) << "outside a shop there is no central supplier";
    bool zaakceptowano = true;
    // At head office the button has no supplier to offer and must throw. ADD_FAILURE reports the
    // case where it returns, and the handler makes sure that it is the right error.
    try {
        P(401).OnBtnClick(P(401), zaakceptowano);
        ADD_FAILURE() << "bez błędu 2863";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2863);
    }
    // An empty value reads as -1, meaning no contractor, and not as 0.
    P(493).SetValue(QString());
    EXPECT_EQ(P(493).GetAsInteger(), -1);

    // The warehouse's shop, bound; a negative id asks nothing.
    Baza().ExecSQL(QStringLiteral("insert into Sklep (SklepId, NrSklepu, MagId) values (40, 3, 9)"));
    // The function returns the shop's id and puts its number in the second argument: warehouse 9
    // gives id 40 and number 3.
    int numer = 0;
    EXPECT_EQ(Wykazy->PodajSklepMagazynu(9, numer), 40);
    EXPECT_EQ(numer, 3);
    // The variable still holds 3 from the call above, so finding -1 in it proves that a failed
    // search overwrites the number as well.
    EXPECT_EQ(Wykazy->PodajSklepMagazynu(8, numer), -1);
    EXPECT_EQ(numer, -1);
    EXPECT_EQ(Wykazy->PodajSklepMagazynu(-1, numer), -1);

    // Makro by the digits of its tax number, looked up once.
    Zapisz(QStringLiteral("MakroSrvKK"), QStringLiteral("NIP_Kont_Makro"), QStringLiteral("521-00-12-345"));
    // This row holds the exact digits but is inactive. The next one has spaces and is active, and
    // it is the one to be found.
    Baza().ExecSQL(QStringLiteral("insert into Kontrahent (KontrId, Nazwa, NIP, Aktywny) values (12, 'M', "
                                  "'5210012345', 0)"));
    Baza().ExecSQL(QStringLiteral("insert into Kontrahent (KontrId, Nazwa, NIP, Aktywny) values (15, 'M', "
                                  "'521 001 23 45', 1)"));
    EXPECT_EQ(Wykazy->PodajIdKontrahentaMakro(), 15);
    // Wiping every tax number makes a fresh search fail, so getting 15 again shows that the module
    // kept its first result.
    Baza().ExecSQL(QStringLiteral("update Kontrahent set NIP = null"));
    EXPECT_EQ(Wykazy->PodajIdKontrahentaMakro(), 15);
}

TEST_P(ReplikacjaSieci, ReplicatedDataOnlyAtHeadOfficeWithItsRules)
{
    Modul(Sklep);
    // In a shop these choices are dropped in silence: both settings keep their defaults, 0 and 1,
    // and no box appears.
    Odpowiedzi wSklepie;
    Kth("ReplKthNazwa").SetText(QString(), 1);
    Tow("Opis1").SetText(QString(), 2);
    EXPECT_EQ(Kth("ReplKthNazwa").GetAsInteger(), 0);
    EXPECT_EQ(Tow("Opis1").GetAsInteger(), 1);
    EXPECT_TRUE(wSklepie.Pudelka.empty());

    // In a fresh database the defaults are in force.
    EXPECT_EQ(Kth("ReplKartaMatka").GetAsInteger(), 1);
    EXPECT_EQ(Kth("ReplKthZapominanie").GetAsInteger(), 1);
    EXPECT_EQ(Kth("ReplKthNazwa").GetText(true), "w sklepie");

    Modul(Centrala);
    // Warnings take an answer from the queue too.
    Odpowiedzi odpowiedzi({1, 1, 6, 6});
    // With parameter 457 at 0 the countries cannot be imposed, so the choice below is refused with
    // the first box.
    P(457).SetAsInteger(0);
    Kth("ReplKraje").SetText(QString(), 1);
    EXPECT_EQ(Kth("ReplKraje").GetAsInteger(), 0);
    // Refused because the setting for whether the recipient is the payer is still 0. The same
    // choice is accepted further down, once that is 1.
    Kth("ReplKthOdbPlatnikLista").SetText(QString(), 1);
    EXPECT_EQ(Kth("ReplKthOdbPlatnikLista").GetAsInteger(), 0);
    ASSERT_EQ(odpowiedzi.Pudelka.size(), 2u);
    EXPECT_EQ(odpowiedzi.Pudelka[1], "Błędne ustawienie parametru|Aby można było włączyć narzucanie odbiorców "
                                     "płatnika dla kontrahentów\r\nparametr: \"czy odbiorca jest płatnikiem\" musi "
                                     "być ustawiony na \"w centrali\".|48");

    // With the payer on and contractors blocked: C3, then C5 once; a later widening asks nothing.
    Kth("ReplKthCzyOdbPlatnik").SetAsInteger(1);
    P(438).SetAsInteger(1);
    Kth("ReplKthOdbPlatnikLista").SetText(QString(), 1);
    EXPECT_EQ(Kth("ReplKthOdbPlatnikLista").GetAsInteger(), 1);
    // The first two headings belong to the refusals checked above and are passed over.
    EXPECT_EQ(odpowiedzi.Naglowki().mid(2), (QStringList{"Błędne ustawienie parametru|36",
                                                         "Zmiana zasad replikacji kontrahentów|292"}));
    // Another setting raised under the same block asks nothing more: the number of boxes stays at
    // four, as the mark for contractors is already up.
    Kth("ReplKthSkrot").SetText(QString(), 1);
    EXPECT_EQ(Kth("ReplKthSkrot").GetAsInteger(), 1);
    EXPECT_EQ(odpowiedzi.Pudelka.size(), 4u);
    // The dependence works both ways: the list needs the payer, so the payer cannot be switched
    // off while the list is on.
    Kth("ReplKthCzyOdbPlatnik").SetText(QString(), 0);
    EXPECT_EQ(Kth("ReplKthCzyOdbPlatnik").GetAsInteger(), 1) << "the payer's list is still imposed";
    EXPECT_EQ(Znaczniki(), "K");

    // Goods: the assortment group needs 430 at 2 or 3; raising asks C7, lowering never.
    Odpowiedzi towary({1, 7, 6});
    P(430).SetAsInteger(0);
    Tow("Asortyment").SetText(QString(), 1);
    EXPECT_EQ(Tow("Asortyment").GetAsInteger(), 0);
    Tow("Opis1").SetText(QString(), 2);
    EXPECT_EQ(Tow("Opis1").GetAsInteger(), 1) << "No keeps the value";
    // Going down from 1 to 0 asks nothing, so the 6 stays in the queue for the next raise.
    Tow("Opis1").SetText(QString(), 0);
    EXPECT_EQ(Tow("Opis1").GetAsInteger(), 0);
    // At 0 the same group was refused above. At 2 the choice is let through to the question.
    P(430).SetAsInteger(2);
    Tow("Asortyment").SetText(QString(), 2);
    EXPECT_EQ(Tow("Asortyment").GetAsInteger(), 2);
    EXPECT_EQ(towary.Naglowki(), (QStringList{"Błędne ustawienie paramentrów|48",
                                              "Zmiana zasad replikacji towarów centralnych|292",
                                              "Zmiana zasad replikacji towarów centralnych|292"}));
    // K is left from the contractor part and T comes from the accepted raise of the assortment
    // group.
    EXPECT_EQ(Znaczniki(), "KT");
}

TEST_P(ReplikacjaSieci, SavingFlagsWhatTheMarksPromise)
{
    Modul(Centrala);
    // Shop 1 has role 0 and shop 2 role 1, the one that the franchise mark is meant for. With
    // three goods this makes 2 * 3 = 6 flag rows, and two contractors are added beside them.
    for (int sklep : {1, 2})
        Baza().ExecSQL(QStringLiteral("insert into Sklep (SklepId, NrSklepu, Rola) values (:S, :N, :R)"),
                       {{QStringLiteral("S"), sklep}, {QStringLiteral("N"), sklep}, {QStringLiteral("R"), sklep == 2 ? 1 : 0}});
    for (int tow : {1, 2, 3})
        for (int sklep : {1, 2})
            Baza().ExecSQL(QStringLiteral("insert into SklepFlagi (SklepId, TowId) values (:S, :T)"),
                           {{QStringLiteral("S"), sklep}, {QStringLiteral("T"), tow}});
    for (int k : {1, 2})
        Baza().ExecSQL(QStringLiteral("insert into Kontrahent (KontrId, Nazwa) values (:K, 'k')"),
                       {{QStringLiteral("K"), k}});

    // One mark that the saving step acts on and one that it leaves alone, so that the check below
    // can tell clearing the right marks from clearing all of them.
    Wykazy->DoWyslaniaTowaryDlaFranszyzowych = true;
    Wykazy->DoWyslaniaStaleTeksty = true;
    Wykazy->OznaczDoWyslaniaNaSklepy();
    EXPECT_EQ(Liczba(QStringLiteral("select count(*) from SklepFlagi where ZmianaIstotna is not null and SklepId = 2")),
              3);
    // The same 3 without the shop condition proves that no row of shop 1 was touched.
    EXPECT_EQ(Liczba(QStringLiteral("select count(*) from SklepFlagi where ZmianaIstotna is not null")), 3);
    EXPECT_EQ(Liczba(QStringLiteral("select count(*) from Kontrahent where Zmiana is not null")), 0);
    EXPECT_EQ(Znaczniki(), "S") << "only the marks acted on are cleared";

    // Inside the caller's transaction, which undoes the flags with everything else.
    Wykazy->DoWyslaniaTowaryCentralne = true;
    Wykazy->DoWyslaniaKontrahenci = true;
    // The step is called inside a transaction opened by the caller. It must leave that transaction
    // open, or the rollback below could not undo the flags.
    Baza().StartTransakcji();
    Wykazy->OznaczDoWyslaniaNaSklepy();
    // Shop 1 adds its three rows to the three already flagged for shop 2.
    EXPECT_EQ(Liczba(QStringLiteral("select count(*) from SklepFlagi where ZmianaIstotna is not null")), 6);
    Baza().WycofTransakcji();
    // Back to the three rows flagged by the first call, which ran before this transaction and so
    // is not undone.
    EXPECT_EQ(Liczba(QStringLiteral("select count(*) from SklepFlagi where ZmianaIstotna is not null")), 3);

    // The step clears the marks it has acted on, and a rollback concerns rows in the database, so
    // the marks are raised again for the run that is to last.
    Wykazy->DoWyslaniaTowaryCentralne = true;
    Wykazy->DoWyslaniaKontrahenci = true;
    Wykazy->OznaczDoWyslaniaNaSklepy();
    EXPECT_EQ(Liczba(QStringLiteral("select count(*) from SklepFlagi where ZmianaIstotna is not null")), 6);
    // The contractors are flagged now and not in the first run, because only here was their mark
    // up.
    EXPECT_EQ(Liczba(QStringLiteral("select count(*) from Kontrahent where Zmiana is not null")), 2);
    EXPECT_EQ(Znaczniki(), "S");
}

} // namespace

namespace
{

TEST_P(ReplikacjaSieci, GoodsGroupsReadBackAsTwoSets)
{
    Modul(Sklep);
    // The position in a set is the number of the goods group. A group at 1 goes into the first
    // set, a group at 2 into the second, and a group at 0 into neither.
    TQORReplPolaTow zBlokada, wszystkie;
    RozdzielPolaReplikowane(Wykazy.get(), zBlokada, wszystkie);
    TQORReplPolaTow oczekiwane;
    for (int g : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 20, 21, 22, 25, 27, 29, 30, 31, 33})
        oczekiwane.set(g);
    EXPECT_EQ(zBlokada, oczekiwane) << "the defaults of a fresh database";
    EXPECT_TRUE(wszystkie.none());

    // Written straight into the stored configuration, past the checks of the settings, so that
    // values no choice would give can be read: 7, -1 and a text.
    Zapisz(QStringLiteral("ReplTow"), QStringLiteral("Opis1"), QStringLiteral("7"));
    Zapisz(QStringLiteral("ReplTow"), QStringLiteral("StawkaVat"), QStringLiteral("2"));
    Zapisz(QStringLiteral("ReplTow"), QStringLiteral("Indeks1"), QStringLiteral("0"));
    Zapisz(QStringLiteral("ReplTow"), QStringLiteral("Indeks2"), QStringLiteral("-1"));
    Zapisz(QStringLiteral("ReplTow"), QStringLiteral("JM"), QStringLiteral("x"));
    // The module works on the values it has already loaded, so the groups have to be read again
    // before the new ones count.
    Wykazy->WczytajWszystkieGrupy();
    EXPECT_EQ(PodajTrybReplikacjiPola(10, Wykazy.get(), false), 1) << "a stored 7 reads as the default";
    EXPECT_EQ(PodajTrybReplikacjiPola(3, Wykazy.get(), false), 1) << "a stored -1 reads as the default";
    EXPECT_EQ(PodajTrybReplikacjiPola(4, Wykazy.get(), false), 1) << "a text that is no number reads as the default";
    RozdzielPolaReplikowane(Wykazy.get(), zBlokada, wszystkie);
    // StawkaVat is group 0 and was stored as 2, so it moves into the second set. Indeks1 is group
    // 2 and was stored as 0, so it leaves the first.
    EXPECT_TRUE(wszystkie.test(0));
    EXPECT_FALSE(zBlokada.test(2));
    EXPECT_TRUE(zBlokada.test(4)) << "the unit stays head office's under the change lock";
    // With true the name of the setting is returned, with false the caption for people. A number
    // that stands for no group gives question marks.
    EXPECT_EQ(OpisReplPolaTow(28, true), "Asortyment");
    EXPECT_EQ(OpisReplPolaTow(48, false), "???");
}

// The settings carry the members' captions: the older ones translated as the goods record shows them, the
// newer ones in Polish whatever the translation holds.
TEST_P(ReplikacjaSieci, SettingTitlesAreTheMembersCaptions)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("jezyk.txt"));
    {
        // The inner block closes the file before it is loaded; otherwise the text might still sit
        // in the buffer.
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each line holds a section, a field and its translation, split by tabs. PodlegaMPP is
        // translated on purpose: it is one of the newer captions, so its translation must be
        // ignored.
        f.write("QorWyDok_DQorTow\tStawkaVat\tVAT rate\nQorWyDok_DQorTow\tPodlegaMPP\tsplit payment\n"
                "QorWyDok_DQorTow\tCenaEw\tpurchase price\n");
    }
    ASSERT_TRUE(TMLgTools::LoadLanguage(plik));
    // The module is built while the language is loaded, so the translation is there for the titles
    // from the start.
    Modul(Sklep);
    const QString stawka = Tow("StawkaVat").GetTitle();
    const QString mpp = Tow("PodlegaMPP").GetTitle();
    const QString cena = Wykazy->CfgArtPola.FindParam(QStringLiteral("CenaEw"))->GetTitle();
    const QString mppArt = Wykazy->CfgArtPola.FindParam(QStringLiteral("PodlegaMPP"))->GetTitle();
    // The titles are already copied, so the language can go before the checks and does not stay in
    // force for other tests.
    TMLgTools::UnloadLanguage();
    EXPECT_EQ(stawka, QStringLiteral("VAT rate"));
    EXPECT_EQ(mpp, QString::fromUtf8("podlega mechanizmowi podzielonej płatności"));
    EXPECT_EQ(cena, QStringLiteral("purchase price"));
    EXPECT_EQ(mppArt, QString::fromUtf8("podlega mechanizmowi podzielonej płatności"));
}

TEST_P(ReplikacjaSieci, ArticleFieldsFollowTheirSwitches)
{
    Modul(Sklep);
    TQORWspolnePolaArtykulu oczekiwane;
    // Starts from all fields on and takes away two: 24, which has no setting behind it, and 37,
    // which is off by default.
    oczekiwane.set();
    oczekiwane.reset(24);
    oczekiwane.reset(37);
    EXPECT_EQ(PodajWspolnePolaArtykulu(Wykazy.get()), oczekiwane) << "the defaults of a fresh database";

    // CenaEw is field 0. After the groups are read again it is the one extra field missing from
    // the expected set.
    Zapisz(QStringLiteral("ArtPola"), QStringLiteral("CenaEw"), QStringLiteral("0"));
    Wykazy->WczytajWszystkieGrupy();
    oczekiwane.reset(0);
    EXPECT_EQ(PodajWspolnePolaArtykulu(Wykazy.get()), oczekiwane);
    // With true the stored switch does not decide: field 0 was just turned off and is still
    // reported. Field 24 stays out, since there is no such field to report.
    EXPECT_TRUE(CzyWspolnePoleArtykulu(0, Wykazy.get(), true));
    EXPECT_FALSE(CzyWspolnePoleArtykulu(24, Wykazy.get(), true));

    // For a number without a field the name is empty, while the caption is question marks. The
    // same caption comes back for 40, just past the last field, 39.
    EXPECT_EQ(OpisArtPola(24, true), QString());
    EXPECT_EQ(OpisArtPola(24, false), "???");
    EXPECT_EQ(OpisArtPola(40, false), "???");
    EXPECT_EQ(OpisArtPola(39, true), "KodGl2KodEANSklepieInt");
    EXPECT_EQ(OpisReplPolaTow(46, false), QString::fromUtf8("żywność"));
}

} // namespace
