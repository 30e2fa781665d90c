/*
 * Tests person types with their ordered consent forms: editing in memory, saving, deleting and
 * restoring, listing, and opening a registered edit window. The fixture builds a type in memory,
 * and the tests save it and read the stored form, change registrations and consent stamps back
 * from the tables. The network settings decide much of the outcome, since a head office imposes
 * types and stamps consents while a shop may not alter types taken over from the centre. Refusals
 * are compared by error code.
 */
#include "contractors/DmQORListaTypowOsob.h"
#include "contractors/DmQORTypOsoby.h"
#include "framework/OknoEdycjiElementu.h"
#include "framework/QORWDError.h"
#include "tests/contractors/KontrahentTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class TypOsobyTest : public KontrahentBazaTest
{
protected:
    // Builds the type in memory without saving it, so a test can look at the unsaved state or
    // expect the save to be refused. Each pair is a consent id and its required mark, and the
    // order of the pairs becomes the order of the form.
    TDmQORWDBase::TModul<TDmQORTypOsoby> Typ(const QString& nazwa,
                                             std::initializer_list<std::pair<int, bool>> zgody)
    {
        auto t = TDmQORWDBase::Utworz<TDmQORTypOsoby>(nullptr, Wykazy());
        t->UstawNazwa(nazwa);
        for (const auto& [id, wymagana] : zgody)
            t->DodajZgode(id, wymagana);
        return t;
    }
    // Turns a refusal into its code, with 0 meaning that nothing was thrown. Exceptions of other
    // types pass through and fail the test instead of being taken for a refusal.
    static int Kod(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const EQORWDError& e) {
            return e.MacCode();
        }
        return 0;
    }
    // Returns the type's change registrations in the order they were written, so a missing,
    // additional or misplaced one fails the comparison.
    QList<int> Rejestracje(int id)
    {
        QList<int> akcje;
        auto q = Otworz(u"select Akcja from Zmiana where Tabela = 29 and TabId = :Id order by ZmId"_s,
                        {{u"Id"_s, id}});
        for (; !q->GetEof(); q->Next())
            akcje << q->FieldByName(u"Akcja"_s).GetAsInteger();
        return akcje;
    }
    // "consent:required" in the stored order.
    QStringList Formularz(int id)
    {
        QStringList f;
        auto q = Otworz(u"select ZgId, Wymagana from FormZgod where TypOsId = :Id order by Kolejnosc"_s,
                        {{u"Id"_s, id}});
        for (; !q->GetEof(); q->Next())
            f << u"%1:%2"_s.arg(q->FieldByName(u"ZgId"_s).GetAsInteger())
                     .arg(q->FieldByName(u"Wymagana"_s).GetAsInteger());
        return f;
    }
    // Inserts consents under chosen ids and leaves Zmiana out of the insert, so that stamps
    // written later by a save can be counted.
    void Zgody(std::initializer_list<int> idy)
    {
        for (int id : idy)
            Baza().ExecSQL(u"insert into Zgoda (ZgId, Nazwa) values (:Id, :N)"_s,
                           {{u"Id"_s, id}, {u"N"_s, u"z"_s + QString::number(id)}});
    }
    // Counts stamped consents in the whole table. Stamps from earlier saves stay until a test sets
    // them back to null.
    int OznaczoneZgody() { return Liczba(u"select count(*) from Zgoda where Zmiana is not null"_s); }
};

TRELVO_NA_OBU_SILNIKACH(TypOsobyTest);

TEST_P(TypOsobyTest, TheConsentFormIsEditedInMemoryInItsOrder)
{
    auto t = Typ(u"  Klient  "_s, {{7, false}, {3, true}, {9, false}});
    EXPECT_EQ(t->PodajNazwa(), u"Klient"_s);
    EXPECT_TRUE(t->CzySaZmiany());
    // Adding a consent that is present returns its position and takes over the new required mark:
    // 7 stays at 0 and becomes required, 3 stays at 1 and stops being required.
    EXPECT_EQ(t->DodajZgode(7, true), 0) << "a consent already there keeps its place";
    EXPECT_TRUE(t->CzyZgodaWymagana(0));
    EXPECT_EQ(t->DodajZgode(3, false), 1);
    EXPECT_FALSE(t->CzyZgodaWymagana(1));
    // A negative id is refused with -1 and the form keeps its three consents.
    EXPECT_EQ(t->DodajZgode(-2, true), -1);
    EXPECT_EQ(t->PodajLiczbeZgod(), 3);
    // The first consent cannot go up and the last, at position 2 of three, cannot go down. Both
    // calls report false.
    EXPECT_FALSE(t->PrzesunZgodeWyzej(0));
    EXPECT_FALSE(t->PrzesunZgodeNizej(2));
    // The order 7, 3, 9 becomes 3, 7, 9.
    EXPECT_TRUE(t->PrzesunZgodeNizej(0));
    EXPECT_EQ(t->PodajIdZgody(0), 3);
    EXPECT_EQ(t->PodajIdZgody(1), 7);
    // Positions past the end give -1 or false instead of an error.
    EXPECT_EQ(t->PodajIdZgody(3), -1);
    EXPECT_FALSE(t->CzyZgodaWymagana(5));
    EXPECT_EQ(t->ZnajdzZgode(-1), -1);
    t->UsunZgode(7);
    EXPECT_EQ(t->ZnajdzZgode(7), -1);
    // After 7 is removed the form is 3, 9, so adding 7 again puts it at the end, position 2, and
    // not back in its old place.
    EXPECT_EQ(t->DodajZgode(7, false), 2);
    EXPECT_FALSE(t->CzyZgodaWymagana(2)) << "removing a consent forgets its required mark";
    t->WyczyscZgody();
    EXPECT_EQ(t->PodajLiczbeZgod(), 0);
}

TEST_P(TypOsobyTest, AHeadOfficeTypeIsImposedAndItsSavesRegisterAndStampTheConsents)
{
    UstawSiec(true, 3, 0);
    Zgody({1, 2, 3});
    auto t = Typ(u"Klient"_s, {{2, true}, {1, false}});
    EXPECT_TRUE(t->CzyNarzucac()) << "a new head-office type starts imposed";
    const int id = t->Zapisz();
    // Consent 2 comes first because it was added first: the stored order follows the form and not
    // the ids.
    EXPECT_EQ(Formularz(id), (QStringList{u"2:1"_s, u"1:0"_s}));
    EXPECT_EQ(Liczba(u"select Narzucac from TypOs where TypOsId = :Id"_s, {{u"Id"_s, id}}), 1);
    // The first save registers 260 and, for the form, 264. Below, a save that leaves the form
    // alone adds just 263, and one that rewrites it adds 263 and 264.
    EXPECT_EQ(Rejestracje(id), (QList<int>{260, 264}));
    // Consent 3 is not on the form, so two of the three are stamped.
    EXPECT_EQ(OznaczoneZgody(), 2);

    // A stored mark other than 1 shows whether the form was rewritten.
    Baza().ExecSQL(u"update FormZgod set Wymagana = 5 where ZgId = 2"_s);
    Baza().ExecSQL(u"update Zgoda set Zmiana = null"_s);
    t->Wczytaj(id);
    // Loading a form with the odd mark 5 does not count as an edit, otherwise the next save would
    // rewrite it.
    EXPECT_FALSE(t->CzySaZmiany());
    t->UstawKomentarz(u" uwagi "_s);
    t->Zapisz();
    EXPECT_EQ(Formularz(id), (QStringList{u"2:5"_s, u"1:0"_s})) << "an unchanged form stays as stored";
    EXPECT_EQ(OznaczoneZgody(), 0);
    EXPECT_EQ(Rejestracje(id), (QList<int>{260, 264, 263}));
    EXPECT_EQ(Tekst(u"select Komentarz from TypOs where TypOsId = :Id"_s, {{u"Id"_s, id}}), u"uwagi"_s);

    t->Wczytaj(id);
    // Consent 1 was stored as not required, so this changes a mark without changing which consents
    // are on the form. The rewrite also turns the planted 5 of consent 2 back into 1.
    t->DodajZgode(1, true);
    EXPECT_TRUE(t->CzySaZmiany());
    t->UstawNarzucac(false);
    t->Zapisz();
    EXPECT_EQ(Formularz(id), (QStringList{u"2:1"_s, u"1:1"_s})) << "a required mark rewrites the whole form";
    EXPECT_EQ(OznaczoneZgody(), 2);
    EXPECT_EQ(Liczba(u"select Narzucac from TypOs where TypOsId = :Id"_s, {{u"Id"_s, id}}), 0);
    EXPECT_EQ(Rejestracje(id), (QList<int>{260, 264, 263, 263, 264}));

    t->Wczytaj(id);
    t->UsunZgode(2);
    t->DodajZgode(3, false);
    // The stamps are cleared after the edits in memory and right before the save, so those counted
    // below come from this save. Consent 2 was taken off, 3 was put on and 1 stayed, and all three
    // are stamped.
    Baza().ExecSQL(u"update Zgoda set Zmiana = null"_s);
    t->Zapisz();
    EXPECT_EQ(Formularz(id), (QStringList{u"1:1"_s, u"3:0"_s}));
    EXPECT_EQ(OznaczoneZgody(), 3) << "the consents taken off and those put on are stamped";
}

TEST_P(TypOsobyTest, TheSaveRefusesAnEmptyOrUsedNameAndWritesNothing)
{
    auto pierwszy = Typ(u"Klient"_s, {});
    const int id = pierwszy->Zapisz();
    // Spaces are trimmed before the check, so a name of three spaces counts as empty. The consent
    // in the form shows that a refused save leaves no FormZgod row behind either.
    EXPECT_EQ(Kod([&] { Typ(u"   "_s, {{1, true}})->Zapisz(); }), 2970);
    EXPECT_EQ(Kod([&] { Typ(u"Klient"_s, {{1, true}})->Zapisz(); }), 2971);
    auto drugi = Typ(u"Pracownik"_s, {});
    const int id2 = drugi->Zapisz();
    // Loaded again before the rename, so this checks an existing type taking a used name and not
    // just a new one.
    drugi->Wczytaj(id2);
    drugi->UstawNazwa(u"Klient"_s);
    EXPECT_EQ(Kod([&] { drugi->Zapisz(); }), 2971);
    pierwszy->Wczytaj(id);
    pierwszy->UstawKomentarz(u"x"_s);
    EXPECT_EQ(Kod([&] { pierwszy->Zapisz(); }), 0) << "its own name does not count";
    // The two accepted types are all that is stored. The refused saves left neither a type nor a
    // form row.
    EXPECT_EQ(Liczba(u"select count(*) from TypOs"_s), 2);
    EXPECT_EQ(Liczba(u"select count(*) from FormZgod"_s), 0);
    EXPECT_EQ(Liczba(u"select Narzucac from TypOs where TypOsId = :Id"_s, {{u"Id"_s, id}}), 0)
        << "outside a head office nothing is imposed";
}

TEST_P(TypOsobyTest, AShopNeverImposesAndKeepsTheTypesTakenOverAsTheyCame)
{
    UstawSiec(false, 3, 2);
    auto wlasny = Typ(u"Własny"_s, {{4, true}});
    EXPECT_FALSE(wlasny->CzyNarzucac());
    // In a shop the setter has no effect, so the value stays false both in memory and in the saved
    // row.
    wlasny->UstawNarzucac(true);
    EXPECT_FALSE(wlasny->CzyNarzucac());
    const int id = wlasny->Zapisz();
    EXPECT_EQ(Liczba(u"select Narzucac from TypOs where TypOsId = :Id"_s, {{u"Id"_s, id}}), 0);
    // The form holds a consent, yet 264 is missing here: outside the head office the save
    // registers just the type itself.
    EXPECT_EQ(Rejestracje(id), QList<int>{260});
    EXPECT_FALSE(wlasny->CzyZCentrali());

    // A filled CentrTypOsId is what makes a type one taken over from the centre. The row is
    // inserted directly because it arrives in that form and is not created by a save in the shop.
    Baza().ExecSQL(u"insert into TypOs (Nazwa, Aktywny, CentrTypOsId) values ('Centralny', 1, 40)"_s);
    const int centralny = Liczba(u"select TypOsId from TypOs where Nazwa = 'Centralny'"_s);
    auto t = TDmQORWDBase::Utworz<TDmQORTypOsoby>(nullptr, Wykazy());
    t->Wczytaj(centralny);
    EXPECT_TRUE(t->CzyZCentrali());
    t->UstawKomentarz(u"zmiana"_s);
    EXPECT_EQ(Kod([&] { t->Zapisz(); }), 2973);
    EXPECT_EQ(Kod([&] { TDmQORTypOsoby::UsunTypOsoby(Wykazy(), centralny); }), 2972);
    // The type is made inactive directly, since deleting it is refused. Restoring it then has
    // something to do, and the 2972 comes from its origin and not from its being active already.
    Baza().ExecSQL(u"update TypOs set Aktywny = 0 where TypOsId = :Id"_s, {{u"Id"_s, centralny}});
    EXPECT_EQ(Kod([&] { TDmQORTypOsoby::PrzywrocTypOsoby(Wykazy(), centralny); }), 2972);
    // Neither the refused save nor the refused delete and restore may leave a registration.
    EXPECT_TRUE(Rejestracje(centralny).isEmpty());

    TDmQORTypOsoby::UsunTypOsoby(Wykazy(), id);
    EXPECT_EQ(Rejestracje(id), (QList<int>{260, 261})) << "a shop's own type is deleted as anywhere";
}

TEST_P(TypOsobyTest, DeletingAndRestoringMarkTheTypeOnceAndStampItsConsentsAtTheHeadOffice)
{
    UstawSiec(true, 3, 0);
    Zgody({1});
    const int id = Typ(u"Klient"_s, {{1, false}})->Zapisz();
    const int bez = Typ(u"Bez zgód"_s, {})->Zapisz();
    Baza().ExecSQL(u"update Zgoda set Zmiana = null"_s);
    // This type has no consents, so deleting it stamps nothing. A count of 1 here would mean that
    // consents of other types were touched.
    TDmQORTypOsoby::UsunTypOsoby(Wykazy(), bez);
    EXPECT_EQ(OznaczoneZgody(), 0);
    TDmQORTypOsoby::UsunTypOsoby(Wykazy(), id);
    EXPECT_EQ(OznaczoneZgody(), 1);
    EXPECT_EQ(Liczba(u"select Aktywny from TypOs where TypOsId = :Id"_s, {{u"Id"_s, id}}), 0);
    TDmQORTypOsoby::UsunTypOsoby(Wykazy(), id);
    // An id that matches no type is passed over without an error.
    TDmQORTypOsoby::UsunTypOsoby(Wykazy(), 999);
    EXPECT_EQ(Rejestracje(id), (QList<int>{260, 264, 261})) << "deleting a deleted type registers nothing";
    TDmQORTypOsoby::PrzywrocTypOsoby(Wykazy(), id);
    // The second restore finds the type active and registers nothing, so 262 appears once.
    TDmQORTypOsoby::PrzywrocTypOsoby(Wykazy(), id);
    EXPECT_EQ(Rejestracje(id), (QList<int>{260, 264, 261, 262}));
    EXPECT_EQ(Liczba(u"select Aktywny from TypOs where TypOsId = :Id"_s, {{u"Id"_s, id}}), 1);
}

TEST_P(TypOsobyTest, TheTypesTakenOverAreListedByModeIntoAnEmptiedSet)
{
    TMacSetOfIntegers typy = Zbior({77, 78});
    EXPECT_EQ(TDmQORListaTypowOsob::PobierzTypyOsobZCentrali(Wykazy(), typy, 2), 0);
    EXPECT_EQ(typy.GetCount(), 0) << "emptied even when nothing is found";
    Baza().ExecSQL(u"insert into TypOs (Nazwa, Aktywny, CentrTypOsId) values ('A', 1, 10)"_s);
    Baza().ExecSQL(u"insert into TypOs (Nazwa, Aktywny, CentrTypOsId) values ('B', 0, 11)"_s);
    Baza().ExecSQL(u"insert into TypOs (Nazwa, Aktywny) values ('C', 1)"_s);
    const int a = Liczba(u"select TypOsId from TypOs where Nazwa = 'A'"_s);
    const int b = Liczba(u"select TypOsId from TypOs where Nazwa = 'B'"_s);
    // Mode 0 gives the active types taken over, 1 the inactive ones and 2 both. C has no
    // CentrTypOsId and so belongs to none of the results.
    for (const auto& [tryb, oczekiwane] :
         std::vector<std::pair<int, std::vector<int>>>{{0, {a}}, {1, {b}}, {2, {a, b}}}) {
        // Filled with a foreign id before each mode, so a result that were added to the set
        // instead of replacing it would be noticed.
        typy = Zbior({77});
        EXPECT_EQ(TDmQORListaTypowOsob::PobierzTypyOsobZCentrali(Wykazy(), typy, tryb),
                  int(oczekiwane.size()));
        std::vector<int> w = typy.Values();
        std::sort(w.begin(), w.end());
        EXPECT_EQ(w, oczekiwane) << "mode " << tryb;
    }
    // The contractor's save reaches them through its services.
    typy = Zbior({77});
    EXPECT_EQ(TUslugiKontrahenta::Biezace().ListyIDialogi->PobierzTypyOsobZCentrali(Wykazy(), typy, 1), 1);
    EXPECT_TRUE(typy.Contains(b));
}

TEST_P(TypOsobyTest, TheListFiltersByActivityAndSortsByName)
{
    for (const char* n : {"Beta", "alfa", "Gamma"})
        Typ(QString::fromUtf8(n), {})->Zapisz();
    // Deleting makes Gamma inactive and keeps its row, which gives the activity filter something
    // to separate.
    TDmQORTypOsoby::UsunTypOsoby(Wykazy(), Liczba(u"select TypOsId from TypOs where Nazwa = 'Gamma'"_s));
    auto lista = TDmQORWDBase::Utworz<TDmQORListaTypowOsob>(nullptr, false, Wykazy());
    EXPECT_EQ(lista->PodajRodzaj(), u"TypOsoby"_s);
    // The sort field is accepted in lower case and with spaces around it, while a column not meant
    // for sorting is refused.
    EXPECT_TRUE(lista->CzyPoleSortowania(u" nazwa "_s));
    EXPECT_FALSE(lista->CzyPoleSortowania(u"Aktywny"_s));
    // Loads the list anew on each call, so that a filter or sort order set in between takes
    // effect. The position has to be set before the description is read.
    const auto nazwy = [&] {
        lista->Wczytaj();
        QStringList n;
        for (int i = 0; i < lista->PodajIlosc(); ++i) {
            lista->UstawPozycje(i);
            n << lista->PodajOpis();
        }
        return n;
    };
    // Active types are listed by default. Beta stands before alfa because the comparison is
    // case-sensitive and capital letters sort before small ones.
    EXPECT_EQ(nazwy(), (QStringList{u"Beta"_s, u"alfa"_s}));
    lista->FiltrAktywnych = 1;
    EXPECT_EQ(nazwy(), QStringList{u"Gamma"_s});
    lista->FiltrAktywnych = 2;
    lista->UstawPoleSortowania(u"TypOsId"_s);
    // The types were saved as Beta, alfa, Gamma, so descending ids reverse that order. Filter
    // value 2 brings the inactive Gamma back among the others.
    lista->UstawKierunekSortowania(false);
    EXPECT_EQ(nazwy(), (QStringList{u"Gamma"_s, u"alfa"_s, u"Beta"_s}));
    lista->UstawPozycje(0);
    // Position 0 is Gamma, which is inactive already. Deleting it again changes nothing, and
    // restoring it makes all three types active.
    lista->UsunElement(lista->PodajId());
    lista->PrzywrocElement(lista->PodajId());
    EXPECT_EQ(Liczba(u"select count(*) from TypOs where Aktywny <> 0"_s), 3);
}

// Stands for the person-type edit window of another folder: names the type and saves it.
class TOknoTypuOsoby : public TOknoEdycjiElementu
{
public:
    // Keeps a reference to the edited type, so the window must not outlive it.
    explicit TOknoTypuOsoby(TDmQORTypOsoby& typ) : Typ(typ) {}
    void UstawBezZapisu(bool) override {}
    void WczytajUstawienia() override {}
    void ZapiszUstawienia() override {}
    void DostosujWszystkieKontrolki() override {}
    bool CzyMoznaEdytowac() override { return true; }
    // Does at once what a user would do in the window, without waiting for input. The test expects
    // Edytuj to return true after this returns 1.
    int ShowModal() override
    {
        ++Otwarcia;
        Typ.UstawNazwa(u"Z okna"_s);
        Typ.Zapisz();
        return 1;
    }
    // Shared by all windows of this class, since the window is created inside the registered
    // function and the test has no access to it. The count survives from one test run to the next
    // and is set to 0 before use.
    static inline int Otwarcia = 0;
    TDmQORTypOsoby& Typ;
};

TEST_P(TypOsobyTest, TheTypesEditOpensTheWindowRegisteredForIt)
{
    // The cast is valid because the function is registered for this one element class and so
    // receives elements of that class.
    TDmQORElement::ZarejestrujFormularz<TDmQORTypOsoby>(
        [](TDmQORElement& e) { return std::make_unique<TOknoTypuOsoby>(static_cast<TDmQORTypOsoby&>(e)); });
    auto lista = TDmQORWDBase::Utworz<TDmQORListaTypowOsob>(nullptr, false, Wykazy());
    auto typ = lista->UtworzElement(nullptr);
    TOknoTypuOsoby::Otwarcia = 0;
    EXPECT_TRUE(typ->Edytuj());
    EXPECT_EQ(TOknoTypuOsoby::Otwarcia, 1);
    EXPECT_EQ(Tekst(u"select Nazwa from TypOs"_s), u"Z okna"_s);
    // The registration belongs to the class and not to an object of this test, so it is emptied
    // here. Otherwise later edits in the same process would still open this window.
    TDmQORElement::ZarejestrujFormularz<TDmQORTypOsoby>({});
}

} // namespace
