// What a document list window restores when it is prepared (date ranges, chosen list parts, the shop
// description) and the ids it puts into words for its filters, offscreen on both engines.

#include "config/DmQORWDWykazy.h"
#include "documents/QORListaSkladnikow.h"
#include "documents/QORZakresListyDokumentow.h"
#include "documents/ui/FmQORWykazDokumentowDowolnegoTypu.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "tests/documents/ui/OknaDokumentowTest.h"

#include <QComboBox>
#include <QSettings>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// Gives the set's ids as a plain vector, so that gtest can compare and print them; the tests
// expect them lowest first.
std::vector<int> Wartosci(const TMacSetOfIntegers& zbior)
{
    return zbior.Values();
}

class UstawieniaWykazu : public OknaDokumentowTest
{
protected:
    void SetUp() override
    {
        // A skip raised in the base set-up does not leave this method, hence the check before
        // anything touches the database.
        OknaDokumentowTest::SetUp();
        if (IsSkipped())
            return;
        ListaSk = TDmQORWDBase::Utworz<TListaOpcji>(nullptr, Wykazy());
        Usun();
    }
    void TearDown() override
    {
        // The window was built on a plain pointer to the list and has to go first; ListaSk is
        // still null when the test was skipped.
        Okno.reset();
        if (ListaSk)
            Usun();
        ListaSk.reset();
        OknaDokumentowTest::TearDown();
    }
    // The stored ranges and parts of the any-type window, which every test starts without.
    void Usun()
    {
        auto rejestr = Ustawienia::Uzytkownika();
        rejestr->remove(Ustawienia::Klucz(u"Wykazy/ZakresListyDokumentow"_s));
        rejestr->remove(Ustawienia::Klucz(u"Dokumenty/DowolnegoTypu"_s));
        rejestr->sync();
    }
    TFmQORWykazDokumentowBase& Otworz()
    {
        // The new window is constructed before the assignment destroys the old one, so a test that
        // needs the old one gone first calls Okno.reset() itself. The list stays the same, with
        // whatever the last window left in it.
        Okno = std::make_unique<TFmQORWykazDokumentowDowolnegoTypu>(nullptr, ListaSk.get(), 0);
        Okno->Przygotuj(false);
        Okno->WczytajUstawieniaDodatkowe(u"Wykazy\\Dokumenty\\DowolnegoTypu"_s);
        return *Okno;
    }

    TDmQORWDBase::TModul<TListaOpcji> ListaSk;
    std::unique_ptr<TFmQORWykazDokumentowBase> Okno;
};

TRELVO_NA_OBU_SILNIKACH(UstawieniaWykazu);

// The first opening takes the 30 stored days. For the second, NarzucZakresDat makes the list's own
// 5 win over them, and that opening uses the mark up, so ZakresDatNarzucony is false again
// afterwards.
TEST_P(UstawieniaWykazu, TheStoredRangeIsReadUnlessTheCallerPresetOne)
{
    TQORZakresListyDokumentow zapisany(0);
    zapisany.JakiZakres = 3;
    zapisany.IleOstatnichDni = 30;
    zapisany.ZapiszDoRejestru(u"Zwykle"_s);

    EXPECT_EQ(Otworz().ZakresDaty.IleOstatnichDni, 30);
    EXPECT_EQ(ListaSk->ZakresData.IleOstatnichDni, 30);
    Okno.reset();

    ListaSk->ZakresData.JakiZakres = 3;
    ListaSk->ZakresData.IleOstatnichDni = 5;
    ListaSk->NarzucZakresDat();
    EXPECT_EQ(Otworz().ZakresDaty.IleOstatnichDni, 5);
    EXPECT_EQ(ListaSk->ZakresData.IleOstatnichDni, 5);
    EXPECT_FALSE(ListaSk->ZakresDatNarzucony);
}

// The expected values come from UstawDomyslne, not from literals, so the test holds if the
// defaults change. The stored 30 days may reach neither the window's range nor the list's second
// dates, which stay zero.
TEST_P(UstawieniaWykazu, AListWithoutASecondDateAppliesTheDefaultsWhateverIsStored)
{
    TQORZakresListyDokumentow zapisany(1);
    zapisany.JakiZakres = 3;
    zapisany.IleOstatnichDni = 30;
    zapisany.ZapiszDoRejestru(u"ZwykleDod"_s);
    TQORZakresListyDokumentow domyslny(1);
    domyslny.UstawDomyslne(false);

    Otworz();
    EXPECT_EQ(Okno->ZakresDatyDod.JakiZakres, domyslny.JakiZakres);
    EXPECT_EQ(Okno->ZakresDatyDod.IleOstatnichDni, domyslny.IleOstatnichDni);
    EXPECT_EQ(ListaSk->DataDodOd.Value(), 0.0);
    EXPECT_EQ(ListaSk->DataDodDo.Value(), 0.0);
}

TEST_P(UstawieniaWykazu, TheChosenPartsComeBackAndWithNoneStoredEveryPartIsChosen)
{
    ListaSk->Wielokrotny = true;
    ListaSk->LinieB = {u"Otwarte=1"_s, u"Zamknięte=0"_s, u"Inne=x"_s};
    Otworz();
    // What follows the equals sign becomes the id, and text that is not a number counts as -1: 1,
    // 0 and x give {-1, 0, 1}.
    EXPECT_EQ(Wartosci(ListaSk->PodajStatusyFiltraB()), (std::vector<int>{-1, 0, 1}));
    Okno.reset();

    TQORListaSkladnikow skladniki;
    skladniki.Dodaj(u"Otwarte"_s, false, false, 1);
    skladniki.Dodaj(u"Zamknięte"_s, true, false, 0);
    skladniki.Dodaj(u"Inne"_s, false, false, -1);
    // Only the part with id 0 is stored as chosen. The key is one that Usun removes, so the choice
    // does not reach the next test.
    ZapiszSkladnikiWRejestrze(Wykazy(), skladniki, u"Dokumenty/DowolnegoTypu"_s);
    Otworz();
    EXPECT_EQ(Wartosci(ListaSk->PodajStatusyFiltraB()), (std::vector<int>{0}));
}

TEST_P(UstawieniaWykazu, TheShopColumnIsDescribedByTheWindowTillItCloses)
{
    // A shop shares its id with a contractor: the description joins number 7 from Sklep with the
    // name from Kontrahent.
    Wstaw(u"Kontrahent"_s, {{u"KontrId"_s, 812}, {u"Nazwa"_s, u"Sklep Rynek"_s}, {u"Osoba"_s, 0}});
    Wstaw(u"Sklep"_s, {{u"SklepId"_s, 812}, {u"NrSklepu"_s, 7}});
    QString tekst = u"x"_s;

    EXPECT_FALSE(ListaSk->KomentarzZapytania);
    Otworz();
    // The window's list also begins its statements with their head comment.
    EXPECT_TRUE(ListaSk->KomentarzZapytania);
    ASSERT_TRUE(ListaSk->OnOpisSklepu);
    ListaSk->OnOpisSklepu(*ListaSk, tekst, 812);
    EXPECT_EQ(tekst, QString()) << "own documents have no shops";
    Okno.reset();
    EXPECT_FALSE(ListaSk->OnOpisSklepu);

    ListaSk->Sklepowe = true;
    Otworz();
    ListaSk->OnOpisSklepu(*ListaSk, tekst, 812);
    EXPECT_EQ(tekst, u"7 Sklep Rynek"_s);
    // No shop has id 813, so the id itself is shown, while -1 stands for no shop and gives an
    // empty text.
    ListaSk->OnOpisSklepu(*ListaSk, tekst, 813);
    EXPECT_EQ(tekst, u"id = 813"_s);
    ListaSk->OnOpisSklepu(*ListaSk, tekst, -1);
    EXPECT_EQ(tekst, QString());
}

TEST_P(UstawieniaWykazu, BankAccountsAreDescribedByNameAndNumberAndMissingOnesById)
{
    Wstaw(u"KontoBankowe"_s,
          {{u"KBId"_s, 5}, {u"Nazwa"_s, u"Główne"_s}, {u"Numer"_s, u"11 2222"_s}, {u"Aktywne"_s, 0}});
    ListaSk->KontaBankowe = true;
    Otworz();
    QString tekst = u"x"_s;
    Okno->GetOpisKonta(tekst, -1);
    EXPECT_EQ(tekst, QString());
    // Only active accounts are listed by default but the account is still described.
    Okno->AktywnoscKont = 2;
    Okno->GetOpisKonta(tekst, 5);
    EXPECT_EQ(tekst, u"Główne 11 2222"_s);
    Okno->GetOpisKonta(tekst, 6);
    EXPECT_EQ(tekst, u"id = 6"_s);
    EXPECT_FALSE(Okno->KontoNieaktywne);
    // Describing the account left the inactive mark alone; it takes this separate call to set it
    // for account 5, stored with Aktywne 0.
    Okno->SprawdzKontoNieaktywne(5);
    EXPECT_TRUE(Okno->KontoNieaktywne);
}

TEST_P(UstawieniaWykazu, TheWarehouseListHoldsTheUsersWarehousesOnceAndNothingForShopCopies)
{
    Otworz();
    Okno->WypelnijMagazyny();
    ASSERT_GE(Okno->CbFiltrMagazyn->count(), 2);
    EXPECT_EQ(Okno->CbFiltrMagazyn->itemText(0), u"<wszystkie>"_s);
    EXPECT_EQ(Okno->CbFiltrMagazyn->itemText(1), u"Główny"_s);
    const int ile = Okno->CbFiltrMagazyn->count();
    Baza().ExecSQL(u"insert into Magazyn (Nazwa) values ('Nowy')"_s);
    // A second fill replaces the entries instead of adding to them, and the warehouse just
    // inserted does not raise the count either.
    Okno->WypelnijMagazyny();
    EXPECT_EQ(Okno->CbFiltrMagazyn->count(), ile);

    ListaSk->Sklepowe = true;
    Otworz();
    Okno->WypelnijMagazyny();
    // Shop copies leave the list wholly empty, without even the entry for all warehouses.
    EXPECT_EQ(Okno->CbFiltrMagazyn->count(), 0);
}

} // namespace
