// What a head office imposes on its shops: each handler's refusals, questions and stored values with the
// pending marks, by the role of the database, and the marks that keep later changes of a kind from asking
// again.

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MCfgParam.h"
#include "tests/config/WykazyTest.h"

#include <deque>

namespace
{

// Drives the parameter handlers of one module per database role and compares the boxes shown, the
// value kept and the pending marks. A test first stores the related parameters directly, then
// makes a choice by index, which is the step that runs the checks and questions. Odpowiedzi
// supplies the queued answers and records the boxes. The marks live in the module and influence
// later choices, so the order of choices within a test matters, and a new module is the way to
// start over.
class ImpozycjeCentrali : public WykazyTest
{
protected:
    void TearDown() override
    {
        // The module goes before the base fixture tears down its own part, so it is no longer
        // alive while that happens.
        Wykazy.reset();
        WykazyTest::TearDown();
    }
    void Modul(TRolaBazy rola)
    {
        // Without this reset the new module would be built while the old one still exists, because
        // an assignment evaluates its right side first.
        Wykazy.reset();
        Wykazy = UtworzWRoli(rola);
    }
    TMCfgParam& P(int numer) { return *Wykazy->PodajParametr(numer); }
    // Choosing by index runs the handler with its refusals and questions. SetAsInteger on the same
    // parameter stores the value without a box or a mark, which is why the tests use it for
    // preparation.
    void Wybierz(int numer, int indeks) { P(numer).SetText(QString(), indeks); }
    // The pending marks as letters: T goods, F franchise goods, U users, P toolbar, R roles, O commissions,
    // B banks.
    QString Znaczniki() const
    {
        QString z;
        // The order of this table fixes the order of the letters, so goods and users together read
        // "TU" and never "UT". A new mark needs an entry here, or the tests will not notice it.
        const std::pair<char, bool> m[] = {
            {'T', Wykazy->DoWyslaniaTowaryCentralne},  {'F', Wykazy->DoWyslaniaTowaryDlaFranszyzowych},
            {'U', Wykazy->DoWyslaniaUzytkownicy},      {'P', Wykazy->DoWyslaniaPasekNarzedziowy},
            {'R', Wykazy->DoWyslaniaRole},             {'O', Wykazy->DoWyslaniaProwizjeIOdsetki},
            {'B', Wykazy->DoWyslaniaBankiIKontaBankowe}};
        for (const auto& [litera, ustawiony] : m)
            if (ustawiony)
                z += QLatin1Char(litera);
        return z;
    }

    TModul Wykazy;
};
TRELVO_NA_OBU_SILNIKACH(ImpozycjeCentrali);

TEST_P(ImpozycjeCentrali, EachHandlerRefusesAsksAndMarks)
{
    const QString bledne = QStringLiteral("Błędne ustawienie paramentrów|48");
    const QString ceny = QStringLiteral("Zmiana zasad blokowania cen|292");
    const QString uwaga = QStringLiteral("UWAGA|52");
    // One row is one choice in a new module. In a heading the number after the bar tells the kinds
    // of box apart: rows with 292 or 52 use up an answer, rows with 48 are refusals and take none.
    // Answer 6 lets the change through and 7 keeps the old value. For example, 423 set to 1 at
    // head office with answer 7 stays 0 and leaves no mark, while answer 6 stores 1 and sets T.
    const struct {
        TRolaBazy Rola;
        // Parameter numbers with the values they hold before the choice. They are stored
        // unchecked, so a row can also start from a combination the handlers would refuse.
        std::vector<std::pair<int, int>> Powiazane;
        int Numer;
        int Indeks;
        std::deque<int> Odpowiedzi;
        QStringList Pudelka;
        // The value read back after the choice. A refused choice leaves the earlier one: 509
        // stored as 2 and then set to 1 still reads 2.
        int Zapisane;
        // An empty text also covers a confirmed question about an unchanged value: 503 already at
        // 2 and chosen as 2 again asks, but sets no mark.
        const char* Znaczniki;
    } wiersze[] = {
        // Prices from the goods card: asked only at head office for a switch between "nie" and "tak".
        {Centrala, {}, 423, 1, {7}, {ceny}, 0, ""},
        {Centrala, {}, 423, 1, {6}, {ceny}, 1, "T"},
        {Centrala, {{424, 1}}, 424, 1, {}, {}, 1, ""},
        {Sklep, {}, 425, 1, {}, {}, 1, ""},
        {Centrala, {}, 425, 5, {}, {}, 0, ""},
        // Purchase prices for franchise shops.
        {Centrala, {}, 459, 1, {6}, {QStringLiteral("Zmiana zasad blokowania cen|292")}, 1, "F"},
        {Centrala, {}, 459, 1, {7}, {ceny}, 0, ""},
        {PozaSiecia, {}, 459, 1, {}, {}, 1, ""},
        // Users: the roles must cover the scope, then the question.
        {PozaSiecia, {{509, 3}, {510, 1}}, 503, 1, {6}, {uwaga}, 1, "U"},
        {Centrala, {{509, 3}, {510, 1}}, 503, 1, {7}, {uwaga}, 0, ""},
        {Centrala, {{509, 2}, {510, 3}}, 503, 1, {}, {bledne}, 0, ""},
        {Centrala, {{509, 3}, {510, 2}}, 503, 3, {}, {bledne}, 0, ""},
        {Centrala, {{509, 3}, {510, 3}, {503, 2}}, 503, 2, {6}, {uwaga}, 2, ""},
        {Centrala, {{503, 2}}, 503, 0, {}, {}, 0, ""},
        // Toolbar icons: no check, the mark follows every store.
        {Centrala, {{526, 2}}, 526, 2, {}, {}, 2, "P"},
        {Sklep, {}, 526, 0, {}, {}, 0, ""},
        // Roles.
        {Centrala, {{503, 1}}, 509, 0, {}, {bledne}, 0, ""},
        {Centrala, {{503, 1}}, 509, 3, {6}, {uwaga}, 3, "R"},
        {Centrala, {{503, 2}, {509, 2}}, 509, 1, {}, {bledne}, 2, ""},
        {Centrala, {{509, 2}}, 509, 2, {6}, {uwaga}, 2, ""},
        {Centrala, {{510, 1}}, 510, 2, {7}, {uwaga}, 1, ""},
        {Centrala, {{509, 1}, {510, 0}}, 509, 0, {}, {}, 0, ""},
        // Recipe templates need 453 at "tak, blokada".
        {Centrala, {{453, 1}}, 523, 1, {}, {QStringLiteral("UWAGA!|48")}, 0, ""},
        {Centrala, {{453, 2}}, 523, 1, {}, {}, 1, ""},
        // Commissions need banks; banks stay while commissions are imposed.
        {Centrala, {{528, 0}}, 529, 1, {}, {bledne}, 0, ""},
        {Centrala, {{528, 1}}, 529, 1, {}, {}, 1, "O"},
        {Centrala, {{528, 1}, {529, 1}}, 528, 0, {}, {bledne}, 1, ""},
        {Sklep, {}, 528, 1, {}, {}, 1, "B"},
    };
    for (const auto& w : wiersze) {
        // Marks left by an earlier row could silence the question of the next one, so each row
        // gets its own module.
        Modul(w.Rola);
        for (const auto& [numer, wartosc] : w.Powiazane)
            P(numer).SetAsInteger(wartosc);
        // Created after the related values are stored, so the recorded boxes come from the tested
        // choice alone.
        Odpowiedzi odpowiedzi(w.Odpowiedzi);
        Wybierz(w.Numer, w.Indeks);
        SCOPED_TRACE(testing::Message() << "parametr " << w.Numer << ", wybór " << w.Indeks << ", rola " << w.Rola);
        EXPECT_EQ(odpowiedzi.Naglowki(), w.Pudelka);
        EXPECT_EQ(P(w.Numer).GetAsInteger(), w.Zapisane);
        EXPECT_EQ(Znaczniki(), QLatin1String(w.Znaczniki));
    }
}

TEST_P(ImpozycjeCentrali, MessagesKeepTheirLineEnds)
{
    Modul(Centrala);
    // 509 at 2 is too low for 503 at 1, so the first choice below ends in the refusal whose text
    // is checked.
    P(509).SetAsInteger(2);
    // No answers are queued, as this test compares only the texts of the boxes and not what gets
    // stored.
    Odpowiedzi odpowiedzi;
    Wybierz(503, 1);
    Wybierz(423, 1);
    // Recipe templates are refused unless 453 holds 2, so 0 brings up the third box.
    P(453).SetAsInteger(0);
    Wybierz(523, 1);
    // Stops the test here if a box is missing, since the lines below index the list directly.
    ASSERT_EQ(odpowiedzi.Pudelka.size(), 3u);
    EXPECT_EQ(odpowiedzi.Pudelka[0],
              "Błędne ustawienie paramentrów|Aby można było włączyć narzucanie użytkowników na sklepy\n"
              "musi być również włączone narzucanie ról użytkowników i kasjerów.\n"
              "(parametry: \"Narzucać role użytkowników na sklepy\" oraz\n"
              "\"Narzucać role kasjerów na sklepy\")|48");
    EXPECT_EQ(odpowiedzi.Pudelka[1],
              "Zmiana zasad blokowania cen|Po zmianie tego parametru konieczna będzie aktualizacja wszystkich "
              "towarów centralnych\r\nna wszystkich sklepach, aby zagwarantować zgodność odpowiednich danych sklepu "
              "i centrali.\r\n\r\nZa chwilę, przy zapisie zmodyfikowanych parametrów, program automatycznie "
              "ustawi\r\nwszystkim towarom centralnym flagę 'do wysłania na sklepy'.\r\nNajbliższa replikacja do "
              "sklepów może być długotrwała.\r\n\r\nCzy na pewno chcesz zmienić wartość parametru ?\r\n|292");
    EXPECT_EQ(odpowiedzi.Pudelka[2],
              "UWAGA!|Zmiana wartości parametru nie jest możliwa, gdy włączony parametr\r\n \"Replikacja do sklepów "
              "wzorców receptur\" ustawiony jest na wartość: \"tak, blokada zakładania i modyfikacji na "
              "sklepie\".|48");

    // With 509 at 3 and 510 at 1 the roles cover the scope, so the same choice of 503 now gets
    // past the refusal and reaches the question.
    P(509).SetAsInteger(3);
    P(510).SetAsInteger(1);
    Wybierz(503, 1);
    ASSERT_EQ(odpowiedzi.Pudelka.size(), 4u);
    EXPECT_EQ(odpowiedzi.Pudelka[3],
              "UWAGA|Przed włączeniem narzucania użytkowników na sklepy upewnij się, że założyłeś i przydzieliłeś "
              "nowych użytkowników na wszystkie sklepy w sieci (np. na podstawie replik, bazując na danych "
              "zaimportowanych ze sklepów o użytkownikach aktualnie korzystających z programu Qorvana).\n"
              "Włączenie \"Narzucania użytkowników na sklepy\" spowoduje przy najlbliższej transmisji danych do "
              "sklepów w sieci, deaktywację wszystkich użytkowników założenych bezpośrednio w bazach sklepów, "
              "uniemożliwiając tym samym ich zalogowanie do programu.\n\n"
              "Aby przydzielić użytkowników na sklepy skorzystaj z opcji dostępnej w menu:\n"
              "Kontrola -> Użytkownicy -> Dla Sklepów -> Przydział użytkownika/ wielu użytkowników z replik\n\n"
              "Czy jesteś pewien, że przydzieliłeś użytkowników do sklepów i chcesz włączyć ich narzucanie na "
              "sklepy?|52");
}

TEST_P(ImpozycjeCentrali, AConfirmedMarkSilencesLaterChangesOfItsKind)
{
    Modul(Centrala);
    // Both roles at 3 let the later choices of 503 pass the role check and go straight to their
    // question.
    P(509).SetAsInteger(3);
    P(510).SetAsInteger(3);
    // One answer is for the price question and two are for the two choices of 503.
    Odpowiedzi odpowiedzi({6, 6, 6});
    Wybierz(423, 1);
    Wybierz(424, 1);
    // On its own this choice would ask and set F. With T already pending it does neither, yet the
    // value is still stored.
    Wybierz(459, 1);
    EXPECT_EQ(odpowiedzi.Pudelka.size(), 1u) << "after the goods mark no price question is asked again";
    EXPECT_EQ(P(424).GetAsInteger(), 1);
    EXPECT_EQ(P(459).GetAsInteger(), 1);
    EXPECT_EQ(Znaczniki(), "T");

    // Users are asked again for an unchanged value; the mark stays as it was.
    Wybierz(503, 1);
    Wybierz(503, 1);
    EXPECT_EQ(odpowiedzi.Pudelka.size(), 3u);
    EXPECT_EQ(Znaczniki(), "TU");
    // Switching the imposition off takes back its pending mark and leaves the goods mark alone.
    Wybierz(503, 0);
    EXPECT_EQ(Znaczniki(), "T");

    // A role switched off clears the roles mark only once the other role is off too.
    P(509).SetAsInteger(0);
    P(510).SetAsInteger(0);
    // The mark is set by hand, because both roles were just stored as 0 and no choice has raised
    // it.
    Wykazy->DoWyslaniaRole = true;
    P(510).SetAsInteger(1);
    // 510 still holds 1 at this point, so roles are still imposed and the mark has to survive.
    Wybierz(509, 0);
    EXPECT_TRUE(Wykazy->DoWyslaniaRole);
    Wybierz(510, 0);
    EXPECT_FALSE(Wykazy->DoWyslaniaRole);
}

} // namespace
