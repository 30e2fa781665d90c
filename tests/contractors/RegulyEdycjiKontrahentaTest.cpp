/*
 * Runs a table of contractor situations through the editing rules and compares the yes/no answers
 * with a string of ones and zeros. A row gives the user's rights, the contractor's state, what
 * head office manages and whether the database belongs to a shop; the test builds the contractor,
 * hands the rules a set of callbacks as their sources and asks its questions. The contractor must
 * reach its state before the rules are asked, and the callbacks refer to variables local to the
 * loop, so they are usable only within their own pass. The database is shared by the rows of one
 * run.
 */
#include "contractors/RegulyEdycjiKontrahenta.h"
#include "platform/korvel/MField.h"
#include "tests/contractors/KontrahentTest.h"

#include <functional>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace
{

class RegulyEdycjiKontrahentaTest : public KontrahentBazaTest
{
protected:
    // A saved contractor, loaded again, with its roles set before the save.
    void Zapisany(TDmQORKontrahent& k, bool dostawca, bool odbiorca)
    {
        // The roles are set before Zapisz so that they are part of the stored record; reading it
        // back by the returned id leaves k as a saved contractor instead of a new one holding the
        // same values.
        k.Nowy();
        k.UstawNazwa(u"Firma testowa"_s);
        k.UstawDostawca(dostawca);
        k.UstawOdbiorca(odbiorca);
        const int id = k.Zapisz();
        k.Wczytaj(id);
    }
};

TRELVO_NA_OBU_SILNIKACH(RegulyEdycjiKontrahentaTest);

// In Odpowiedzi 1 means allowed and 0 refused. "11000 1101111" reads: modify and save yes, VAT
// status, person mark and types no, then of the groups 0, 9, 15, 24, 25, 36, 55 only 15 is locked.
struct TPrzypadek {
    const char* Nazwa;
    std::initializer_list<int> Prawa;
    // "n" new, "z" saved, "d" saved supplier, "o" saved recipient, "T" head-office mark with the T flag,
    // "f" natural person, "t" with a person type, "x" personal data forgotten.
    const char* Stan;
    // Head office manages: "D" suppliers, "O" recipients, "G" goods; "L" an active loyalty account.
    const char* Centrala;
    bool Sklep;
    // Answers: modify, save, VAT status, natural-person mark, person types; then field groups 0, 9, 15, 24,
    // 25, 36, 55.
    const char* Odpowiedzi;
};

const TPrzypadek Przypadki[] = {
    {"243 only on a saved contractor", {243}, "z", "", false, "01100 1111111"},
    {"undetermined person", {294, 15, 243, 261, 266, 267}, "zfx", "", false, "00000 0000000"},
    {"new contractor with right 85 only", {85}, "n", "", false, "11000 1111111"},
    {"saved contractor with 15 and 82 but not 294", {15, 82}, "z", "", false, "00000 0000000"},
    {"supplier management locks the supplier box of a new one", {294}, "n", "D", false, "11000 1101111"},
    {"supplier management locks the NIP of a saved supplier", {294}, "d", "D", false, "11000 1001111"},
    {"a T mark makes a saved supplier read-only", {294}, "dT", "D", false, "11000 0000000"},
    {"recipient management locks recipient and loyalty boxes", {294}, "n", "O", false, "11000 1111001"},
    {"goods management locks the producer box", {294}, "n", "G", false, "11000 1110111"},
    {"an active loyalty account with a T mark locks everything", {294}, "zT", "L", false, "11000 0000000"},
    {"a T mark alone locks nothing", {294}, "zT", "", false, "11000 1111111"},
    {"a shop's database locks replicated groups of a saved one", {294, 261}, "z", "", true, "11000 1011111"},
    {"a shop's database leaves a new one free", {294, 266, 267}, "n", "", true, "11010 1111111"},
    {"a person with a type keeps the mark; types change with 261",
     {294, 261},
     "zft",
     "",
     true,
     "11001 1011111"},
    {"a new person with 267 only cannot change the mark", {294, 267}, "nf", "", false, "11001 1111111"},
    {"a saved company may change the mark with 261", {294, 261}, "z", "", false, "11010 1111111"},
};

TEST_P(RegulyEdycjiKontrahentaTest, AnswersFollowRightsStateAndHeadOffice)
{
    // The shop's database replicates the NIP to its shops.
    Baza().ZapiszWartoscKonfiguracji(u"ReplKth"_s, u"ReplKthNIP"_s, u"1"_s);
    for (const TPrzypadek& p : Przypadki) {
        SCOPED_TRACE(p.Nazwa);
        // Set again for each row, because the database outlives the pass and a shop row would
        // otherwise leave its setting to the next one.
        UstawSiec(false, p.Sklep ? 5 : 0, p.Sklep ? 3 : 0);
        auto k = Nowy();
        const QString stan = QString::fromLatin1(p.Stan);
        if (stan.contains(u'n'))
            k->Nowy();
        else
            Zapisany(*k, stan.contains(u'd'), stan.contains(u'o'));
        // The marks from here on are put on the contractor after the load and are not saved, so
        // the rules have to judge the object in memory.
        if (stan.contains(u'f'))
            k->UstawOsoba(true);
        if (stan.contains(u't'))
            k->DodajTypOsoby(1);
        // Comes after the "f" step on purpose: in "zfx" the person mark is first set to true and
        // then overwritten with -1, the undetermined value.
        if (stan.contains(u'x'))
            k->Pole(TDmQORKontrahent::kOsoba).SetAsInteger(-1);
        // Three semicolons put the T in the fourth field of the status text.
        if (stan.contains(u'T'))
            k->Pole(TDmQORKontrahent::kKCStatus).SetAsString(u";;;T"_s);
        TQORUprawnienia prawa;
        for (int r : p.Prawa)
            prawa << r;
        const QString centrala = QString::fromLatin1(p.Centrala);
        int pytania = 0;
        TRegulyEdycjiKontrahenta::TZrodla zrodla;
        // Captured by reference, so emptying prawa later changes what the same rules object
        // receives, and pytania counts how often it asks.
        zrodla.Uprawnienia = [&] {
            ++pytania;
            return prawa;
        };
        zrodla.ZarzDostK = [&] { return centrala.contains(u'D'); };
        zrodla.ZarzOdbK = [&] { return centrala.contains(u'O'); };
        zrodla.ZarzTowK = [&] { return centrala.contains(u'G'); };
        zrodla.AktywneKontoLoj = [&] { return centrala.contains(u'L'); };
        const TRegulyEdycjiKontrahenta r(*k, zrodla);
        QString odpowiedzi;
        // The order of this list, like that of the groups below, fixes which digit belongs to
        // which question; a change here means rewriting the strings in Przypadki.
        for (bool b : {r.CzyMoznaModyfikowac(), r.CzyMoznaZapisac(), r.CzyMoznaEdytowacCzynnyPodatnikVat(),
                       r.CzyMoznaEdytowacOsobeFizyczna(), r.CzyMoznaEdytowacTypyOsob()})
            odpowiedzi += b ? u'1' : u'0';
        odpowiedzi += u' ';
        for (int g : {0, 9, 15, 24, 25, 36, 55})
            odpowiedzi += r.CzyMoznaEdytowacPole(g) ? u'1' : u'0';
        EXPECT_EQ(odpowiedzi.toStdString(), std::string(p.Odpowiedzi));
        // The EU and non-EU marks follow the VAT mark in each row, which is why the expected
        // string has one digit for the three.
        EXPECT_EQ(r.CzyMoznaEdytowacCzynnyPodatnikUE(), r.CzyMoznaEdytowacCzynnyPodatnikVat());
        EXPECT_EQ(r.CzyMoznaEdytowacCzynnyPodatnikNonUE(), r.CzyMoznaEdytowacCzynnyPodatnikVat());
        // Nothing is remembered: a right taken away counts at the next question.
        if (r.CzyMoznaModyfikowac()) {
            // Rows that refuse modification from the start skip this step, since losing the rights
            // could not change their answer.
            const int przed = pytania;
            prawa = TQORUprawnienia();
            EXPECT_FALSE(r.CzyMoznaModyfikowac());
            EXPECT_GT(pytania, przed);
        }
    }
}

} // namespace
