// Services of the configuration module against real rows: the role and the shop number, the user's
// warehouses and supervised shops, the latest opening balance and the goods buffer.

#include "config/DmQORWDWykazy.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "tests/config/WykazyTest.h"

namespace
{

std::vector<int> Wartosci(const TMacSetOfIntegers& zbior)
{
    return zbior.Values();
}

class WykazyUslugi : public WykazyTest
{
protected:
    // Numbers the warehouses from 1 to ile explicitly, so tests can name them by number without
    // querying.
    void DodajMagazyny(int ile)
    {
        for (int i = 1; i <= ile; ++i)
            Baza().ExecSQL(
                QStringLiteral("insert into Magazyn (MagId, Nazwa) values (:Id, :Nazwa)"),
                {{QStringLiteral("Id"), i}, {QStringLiteral("Nazwa"), QStringLiteral("Magazyn %1").arg(i)}});
    }
    // Ties a record to the user logged in on the fixture's connection. The tests below use kind
    // 2000 for warehouses and 2002 for supervised shops.
    void Powiaz(int rodzaj, int id)
    {
        Baza().ExecSQL(
            QStringLiteral("insert into PowiazanieUz (UzId, RodzajPow, Id) values (:UzId, :Rodzaj, :Id)"),
            {{QStringLiteral("UzId"), Baza().GetUzId()},
             {QStringLiteral("Rodzaj"), rodzaj},
             {QStringLiteral("Id"), id}});
    }
    // Stamps Zmiana with the server's time, as the updates in the buffer test do. TowId is not set
    // here, so a test that needs it has to query it by code.
    void DodajTowar(const QString& kod, const QString& nazwa, int aktywny = 1)
    {
        Baza().ExecSQL(QStringLiteral("insert into Towar (Kod, Nazwa, Aktywny, Zmiana) "
                                      "values (:Kod, :Nazwa, :Aktywny, getdate())"),
                       {{QStringLiteral("Kod"), kod},
                        {QStringLiteral("Nazwa"), nazwa},
                        {QStringLiteral("Aktywny"), aktywny}});
    }
};
TRELVO_NA_OBU_SILNIKACH(WykazyUslugi);

// Each block builds its own module, and its settings guard ends with the block, but the Konfig
// rows stay. The shop number 9 written in the second block is therefore still stored when the head
// office in the third reports none.
TEST_P(WykazyUslugi, NumerSklepuIRolaInstalacji)
{
    // A negative stored number counts as no shop number at all.
    Zapisz(QStringLiteral("Firma"), QStringLiteral("NrSklepu"), QStringLiteral("-3"));
    {
        auto wykazy = Utworz();
        wykazy->WczytajWszystkieGrupy();
        // Starting from -1 shows that the method writes 0 even when it answers false.
        int numer = -1;
        EXPECT_FALSE(wykazy->PodajNumerSklepu(numer, false));
        EXPECT_EQ(numer, 0);
        try {
            // The second argument turns the same negative answer into an exception, as the
            // argument of CzyCentrala does further down.
            wykazy->PodajNumerSklepu(numer, true);
            ADD_FAILURE() << "bez błędu 2863";
        } catch (const EQORWDError& e) {
            EXPECT_EQ(e.MacCode(), 2863);
        }
        EXPECT_FALSE(wykazy->CzyCentrala());
        EXPECT_THROW(wykazy->CzyCentrala(true), EQORWDError);
        EXPECT_FALSE(wykazy->CzyRaportyWWW());
    }
    {
        // A shop of a chain of 5: a number beyond the chain reads as its last shop.
        UstawieniaInstalacji rola({{QStringLiteral("Instalacja/LiczbaSklepowSieci"), 5},
                                   {QStringLiteral("Instalacja/StanowiskaKasix7"), 3}});
        Zapisz(QStringLiteral("Firma"), QStringLiteral("NrSklepu"), QStringLiteral("9"));
        // The stored 9 is more than the 3 stations in the installation settings; after loading,
        // parameter 727 reads 3 and parameter 728 reads 0.
        Zapisz(QStringLiteral("Kasy"), QStringLiteral("ZSKLiczbaKasKasix7Offline"), QStringLiteral("9"));
        auto wykazy = Utworz();
        wykazy->WczytajWszystkieGrupy();
        int numer = 0, sklepy = 0;
        EXPECT_TRUE(wykazy->PodajNumerSklepu(numer, sklepy, true));
        EXPECT_EQ(numer, 5);
        EXPECT_EQ(sklepy, 5);
        EXPECT_EQ(wykazy->PodajParametr(727)->GetAsInteger(), 3);
        EXPECT_EQ(wykazy->PodajParametr(728)->GetAsInteger(), 0);
    }
    {
        // A head office has no shop number, and remote price management never comes with it.
        UstawieniaInstalacji rola({{QStringLiteral("Instalacja/CentralaSieci"), true},
                                   {QStringLiteral("Instalacja/LiczbaSklepowSieci"), 5},
                                   {QStringLiteral("Instalacja/ZdalneZarzadzanieCenami"), true}});
        auto wykazy = Utworz();
        wykazy->WczytajWszystkieGrupy();
        int numer = -1, sklepy = 0;
        EXPECT_FALSE(wykazy->PodajNumerSklepu(numer, false));
        EXPECT_EQ(numer, 0);
        EXPECT_TRUE(wykazy->CzyCentrala(true, sklepy));
        EXPECT_EQ(sklepy, 5);
        EXPECT_FALSE(wykazy->CzyZdalneZarzadzanieCenami());
        EXPECT_TRUE(wykazy->CzyRaportyWWW());
        EXPECT_TRUE(wykazy->CzyCentralneCenniki());
        EXPECT_FALSE(wykazy->CzySerwisCennikow());
        // The answer follows the parameter's current value, so it changes without a reload, and
        // spaces around the address do not stop it from counting as set.
        wykazy->PodajParametr(484)->SetValue(QStringLiteral(" https://cenniki "));
        EXPECT_TRUE(wykazy->CzySerwisCennikow());
    }
    {
        // With neither head office nor chain size set, remote price management alone is enough for
        // the web reports, though not for central price lists. The groups are not loaded in this
        // block.
        UstawieniaInstalacji rola({{QStringLiteral("Instalacja/ZdalneZarzadzanieCenami"), true}});
        auto wykazy = Utworz();
        EXPECT_TRUE(wykazy->CzyRaportyWWW());
        EXPECT_FALSE(wykazy->CzyCentralneCenniki());
        EXPECT_TRUE(wykazy->CzyInwentaryzacjaMobilna());
        // Mobile stocktaking was on before this change; the value 2 turns it off at once.
        wykazy->PodajParametr(589)->SetValue(QStringLiteral("2"));
        EXPECT_FALSE(wykazy->CzyInwentaryzacjaMobilna());
    }
}

TEST_P(WykazyUslugi, MagazynyUzytkownika)
{
    DodajMagazyny(5);
    // This is the stored form of parameter 58, which the end of the test switches off directly on
    // the module.
    Zapisz(QStringLiteral("Wykazy"), QStringLiteral("PrzydzialUzytkownikowDoMagazynow"), QStringLiteral("1"));
    {
        // Assignments on, but none for this user: every warehouse.
        auto wykazy = Utworz();
        wykazy->WczytajWszystkieGrupy();
        TMacSetOfIntegers magazyny;
        // False means that the user is not restricted, not that nothing was found: the set is
        // still filled, here with all five warehouses.
        EXPECT_FALSE(wykazy->PodajMagazynyUzytkownika(&magazyny));
        EXPECT_EQ(Wartosci(magazyny), (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_TRUE(wykazy->CzyMagazynUzytkownika(4));
        EXPECT_EQ(wykazy->PodajDomyslnyMagazynUzytkownika(false), 1);
    }
    // The user may use 3, 5 and a warehouse that no longer exists; a log-in reads the assignments.
    Powiaz(2000, 5);
    // Inserted after 5 on purpose of order: the default expected below is 3, the lowest number,
    // not the first row.
    Powiaz(2000, 3);
    // Warehouses run from 1 to 5, so this link points at nothing and must drop out of the result.
    Powiaz(2000, 7);
    // The fixture's own connection logged in before the links existed, so a new one is needed to
    // see them. It is declared before the module, which holds a plain pointer to it, and so is
    // destroyed after it.
    auto polaczenie = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenie.get());
    wykazy->WczytajWszystkieGrupy();
    EXPECT_FALSE(wykazy->CzyMagazynUzytkownika(4));
    EXPECT_TRUE(wykazy->CzyMagazynUzytkownika(3));
    EXPECT_EQ(wykazy->PodajDomyslnyMagazynUzytkownika(false), 3);
    // A missing target warehouse of an order reads as the user's default warehouse.
    EXPECT_EQ(wykazy->PodajParametr(31)->GetAsInteger(), 3);
    TMacSetOfIntegers magazyny;
    EXPECT_TRUE(wykazy->PodajMagazynyUzytkownika(&magazyny));
    EXPECT_EQ(Wartosci(magazyny), (std::vector<int>{3, 5}));
    // A null set is allowed when the caller wants just the yes or no.
    EXPECT_TRUE(wykazy->PodajMagazynyUzytkownika(nullptr));

    // With true passed, the warehouse named in parameter 29 wins; with false the answer above was
    // 3, the lowest one assigned.
    wykazy->PodajParametr(29)->SetValue(QStringLiteral("5"));
    EXPECT_EQ(wykazy->PodajDomyslnyMagazynUzytkownika(true), 5);
    // Assignments off: the user's own list does not matter.
    wykazy->PodajParametr(58)->SetValue(QStringLiteral("0"));
    EXPECT_TRUE(wykazy->CzyMagazynUzytkownika(4));
    EXPECT_EQ(wykazy->PodajDomyslnyMagazynUzytkownika(false), 1);
    // The set still holds 3 and 5 from the earlier call, so a count of 5 shows that its content is
    // replaced by the full list.
    EXPECT_FALSE(wykazy->PodajMagazynyUzytkownika(&magazyny));
    EXPECT_EQ(magazyny.GetCount(), 5);
}

TEST_P(WykazyUslugi, SklepyOpiekuna)
{
    // The links exist from the start, so the first refusal below can come from nothing but the
    // user's missing Opiekun flag.
    Powiaz(2002, 4);
    Powiaz(2002, 2);
    auto wykazy = Utworz();
    TMacSetOfIntegers sklepy;
    // A leftover value proves that the set is emptied even when the answer is false.
    sklepy.Add(99);
    EXPECT_FALSE(wykazy->PodajSklepyOpiekuna(&sklepy));
    EXPECT_EQ(sklepy.GetCount(), 0);
    // The same module sees the flag on its next call, without a reload or a new log-in, so the
    // answer must not be cached.
    Baza().ExecSQL(QStringLiteral("update Uzytkownik set Opiekun = 1 where UzId = :UzId"),
                   {{QStringLiteral("UzId"), Baza().GetUzId()}});
    EXPECT_TRUE(wykazy->PodajSklepyOpiekuna(&sklepy));
    EXPECT_EQ(Wartosci(sklepy), (std::vector<int>{2, 4}));
    EXPECT_TRUE(wykazy->PodajSklepyOpiekuna(nullptr));
}

TEST_P(WykazyUslugi, DataOstatniegoBilansuOtwarcia)
{
    DodajMagazyny(2);
    // Adds an opening balance, document type 14, for one warehouse; aktywny 0 makes it one that
    // must not count.
    auto dodajBO = [this](int magId, const QString& data, int aktywny) {
        Baza().ExecSQL(
            QStringLiteral(
                "insert into Dok (TypDok, MagId, Data, Aktywny) values (14, :MagId, :Data, :Aktywny)"),
            {{QStringLiteral("MagId"), magId},
             {QStringLiteral("Data"), data},
             {QStringLiteral("Aktywny"), aktywny}});
    };
    auto wykazy = Utworz();
    // Asking before any balance exists matters: the empty date is itself remembered, as the
    // repeated question below shows.
    EXPECT_EQ(wykazy->PodajDateOstatniegoBO(), TDateTime());
    dodajBO(1, QStringLiteral("2023-01-01 10:30:00"), 1);
    dodajBO(2, QStringLiteral("2024-03-05 08:00:00"), 1);
    // This is the latest date of the three, but the document is inactive, so the expected answer
    // stays with 2024.
    dodajBO(2, QStringLiteral("2025-01-01 00:00:00"), 0);
    // Kept until the configuration is loaded again.
    EXPECT_EQ(wykazy->PodajDateOstatniegoBO(), TDateTime());
    wykazy->WczytajWszystkieGrupy();
    // The latest active balance is taken across both warehouses, and its time is dropped:
    // 2024-03-05 08:00 reads as the bare date.
    EXPECT_EQ(wykazy->PodajDateOstatniegoBO(), TDateTime::EncodeDate(2024, 3, 5));
}

// A progress window that the operator has already stopped.
class ZatrzymanyPostep : public TPostep
{
public:
    // Keeps the first line of text so that the test can check which caption the operation showed.
    void UstawTekst1(const QString& tekst) override { Tekst1 = tekst; }
    void UstawTekst2(const QString&) override {}
    void UstawTekst3(const QString&) override {}
    void UstawProcent(int) override {}
    // Reports a stop from the first question on, so the load is broken off instead of finishing.
    bool CzyPrzerwac() override { return true; }
    // Runs the code straight away on the calling thread, as there is no window here; dropping it
    // would lose work the operation relies on.
    void WykonajWWatkuOkna(const std::function<void()>& kod) override { kod(); }
    QString Tekst1;
};

TEST_P(WykazyUslugi, BuforTowarowWczytanyRazIOdswiezanyZmianami)
{
    DodajTowar(QStringLiteral("001"), QStringLiteral("Mleko"));
    DodajTowar(QStringLiteral("002"), QStringLiteral("Chleb"));
    DodajTowar(QStringLiteral("003"), QStringLiteral("Stary"), 0);
    auto wykazy = Utworz();
    TQORBuforTowarow* bufor = wykazy->PodajBuforTowarow();
    ASSERT_NE(bufor, nullptr);
    // Asking for the buffer creates it empty; filling it is a separate step.
    EXPECT_EQ(bufor->IleJestTowarow(), 0);
    wykazy->WczytajBuforTowarow(false, TQORBuforTowarow::ssNazwa);
    // Two of the three goods, because 003 is inactive.
    EXPECT_EQ(bufor->IleJestTowarow(), 2);

    // New, changed and withdrawn goods reach the buffer only when it is refreshed.
    DodajTowar(QStringLiteral("004"), QStringLiteral("Masło"));
    Baza().ExecSQL(
        QStringLiteral("update Towar set Nazwa = 'Mleko 2%', Zmiana = getdate() where Kod = '001'"));
    Baza().ExecSQL(QStringLiteral("update Towar set Aktywny = 0, Zmiana = getdate() where Kod = '002'"));
    EXPECT_EQ(bufor->IleJestTowarow(), 2);
    EXPECT_TRUE(wykazy->OdswiezBuforTowarow(false));
    // The count is the same by arithmetic: 002 leaves and 004 arrives. It cannot show by itself
    // that the refresh worked, hence the check of the changed name below.
    EXPECT_EQ(bufor->IleJestTowarow(), 2);
    auto q = Otworz(QStringLiteral("select TowId from Towar where Kod = '001'"));
    const int mleko = q->FieldByName(QStringLiteral("TowId")).GetAsInteger();
    // PodajTowar reads the item the buffer is locked on, so a failed lock has to end the test
    // here, and Odblokuj must follow a successful one.
    ASSERT_TRUE(bufor->ZablokujNaTowarze(mleko));
    EXPECT_EQ(bufor->PodajTowar().Nazwa, QStringLiteral("Mleko 2%"));
    bufor->Odblokuj();

    // Stopped behind the progress window: the silent abort, and the buffer keeps what it had.
    ZatrzymanyPostep postep;
    // The executor stands in for the progress window. It swallows the interruption and returns
    // false, and the module must turn that false back into EQORPrzerwanie for its caller.
    UstawWykonawcePostepu(
        [&postep](TDmQORWDWykazy*, bool, const QList<QPixmap>*, const TOperacjaZPostepem& op) {
            try {
                op(postep);
            } catch (const EQORPrzerwanie&) {
                return false;
            }
            return true;
        });
    EXPECT_THROW(wykazy->WczytajBuforTowarow(true, 0), EQORPrzerwanie);
    // The executor refers to the local postep, so it has to be withdrawn before the test ends.
    UstawWykonawcePostepu({});
    EXPECT_EQ(postep.Tekst1, QStringLiteral("Ładowanie bufora towarów"));
    EXPECT_EQ(bufor->IleJestTowarow(), 2);
}

TEST_P(WykazyUslugi, BuforPrzekazanyPrzezTworceJestJegoWlasnoscia)
{
    DodajTowar(QStringLiteral("001"), QStringLiteral("Mleko"));
    // Declared outside the block so that it outlives the module that borrows it.
    TQORBuforTowarow bufor(nullptr, &Baza());
    {
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza(), &bufor);
        EXPECT_EQ(wykazy->PodajBuforTowarow(), &bufor);
        wykazy->WczytajBuforTowarow(false, 0);
    }
    // The load made through the module went into this buffer, and its content survives the
    // module's destruction.
    EXPECT_EQ(bufor.IleJestTowarow(), 1);
    // The buffer can still read changes by itself, since it was given its own pointer to the
    // database.
    EXPECT_TRUE(bufor.WczytajZmiany());
}

} // namespace
