// Dictionary choices against real rows: names from lists loaded once, choices through the lists' windows, the
// contractor read again only for another id, and the legacy names whose editing moved elsewhere.

#include "config/DmQORWDWykazy.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "framework/DmQORListaElementow.h"
#include "framework/OknoWykazu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/config/WykazyTest.h"
#include "tests/framework/TestoweModuly.h"
#include "tests/support/OknoWyboru.h"

namespace EdycjaSlownikowTest
{

using TestoweModuly::TDmTestListaJm;

// Fixture that swaps the real dictionaries and their window for test ones. The lists read rows
// from TestJm, and the window runs a callback that notes how it was opened and answers with Wybor
// and Wynik. A test therefore sets those two fields, calls Klik, then checks the parameter's value
// and the recorded state.
class EdycjaSlownikow : public WykazyTest
{
protected:
    void SetUp() override
    {
        WykazyTest::SetUp();
        // A skip in the base SetUp ends only that function, so without this check the tables would
        // be built for a test that will not run.
        if (IsSkipped())
            return;
        TestoweModuly::UtworzTabele(Baza(), Db().Silnik());
        // The tests rely on the insert order: the rows are expected to get ids 1 for kg, 2 for szt
        // and 3 for m.
        for (const char* nazwa : {"kg", "szt", "m"})
            Baza().ExecSQL(QStringLiteral("insert into TestJm (Nazwa, Precyzja) values (:N, 0)"),
                           {{QStringLiteral("N"), QString::fromUtf8(nazwa)}});
        // Units and warehouses share one class and the same rows, but each kind gets its own list.
        // Utworzone counts factory runs, so it shows when a list is built a second time.
        for (TPomocnikWykazow rodzaj : {pwListaJednostek, pwListaMagazynow})
            TDmQORWDWykazy::ZarejestrujPomocnika<TDmQORListaElementow>(
                rodzaj, [this](TDmQORWDWykazy& w) -> TDmQORListaElementow* {
                    ++Utworzone;
                    return new TDmTestListaJm(nullptr, w.Baza);
                });
        // Countries: the same rows, with a code that is empty for the second.
        TDmQORWDWykazy::ZarejestrujPomocnika<TDmQORListaElementow>(
            pwListaKrajow, [](TDmQORWDWykazy& w) -> TDmQORListaElementow* {
                auto* lista = new TDmTestListaJm(nullptr, w.Baza);
                lista->OnUtworzZapytanie = [](TDmQORListaElementow&, TKMQuery& q) {
                    // Id 1 gives the code KG and id 2 gives an empty one, which is the pair the
                    // country test needs.
                    q.SetSQL(QStringLiteral("select JMId, Nazwa, case when JMId = 2 then '' else upper(Nazwa) end "
                                            "as Kod from TestJm order by JMId"));
                };
                return lista;
            });
        // The registration belongs to the list class, so one fake window serves units, warehouses
        // and countries alike. Okna counts the windows built, which lets a test prove that none
        // was opened.
        TDmQORListaElementow::ZarejestrujOkno<TDmTestListaJm>([this](TDmQORListaElementow& lista, int) {
            ++Okna;
            return std::make_unique<TOknoWyboru>([this, &lista](TOknoWyboru& okno) {
                Tryby.push_back(okno.TekstWszystko);
                // Taken before ZnajdzElement is called, so it holds the id the caller asked for
                // and not the one the test is about to pick.
                StartoweId = lista.SzukanyId;
                // With Wybor at -1 the list stays on the entry it was opened on.
                if (Wybor >= 0)
                    lista.ZnajdzElement(Wybor, -1);
                return Wynik;
            });
        });
        // Made last, so the factories and the window are registered before the module can ask for
        // them.
        Wykazy = Utworz();
    }
    void TearDown() override
    {
        // The module goes first, while its factories are still registered. The registrations
        // outlive the fixture and their lambdas hold its pointer, so each is replaced with an
        // empty one before the next test.
        Wykazy.reset();
        TDmQORListaElementow::ZarejestrujOkno<TDmTestListaJm>({});
        for (TPomocnikWykazow rodzaj : {pwListaJednostek, pwListaMagazynow, pwListaKrajow})
            TDmQORWDWykazy::ZarejestrujPomocnika(rodzaj, {});
        TDmQORWDWykazy::UstawNazweKontrahenta({});
        WykazyTest::TearDown();
    }
    // The result is dereferenced unchecked, so pass only numbers the module knows.
    TMCfgParam& P(int numer) { return *Wykazy->PodajParametr(numer); }
    // Runs the button handler directly. The flag starts as false, so a handler that leaves it
    // alone counts as a choice not accepted.
    bool Klik(int numer)
    {
        bool zaakceptowano = false;
        P(numer).OnBtnClick(P(numer), zaakceptowano);
        return zaakceptowano;
    }

    TModul Wykazy;
    int Utworzone = 0;
    int Okna = 0;
    int Wybor = -1;
    int Wynik = TDmQORListaElementow::WynikOK;
    // Starts at -100 rather than -1, since -1 is a value the parameters really store for no
    // choice.
    int StartoweId = -100;
    std::vector<QString> Tryby;
    ZapisKomunikatow Zapis;
    // A reference into Zapis, so Zapis must stay declared above it: members are initialized in
    // declaration order.
    std::vector<QString>& Komunikaty = Zapis.Komunikaty;
};
TRELVO_NA_OBU_SILNIKACH(EdycjaSlownikow);

TEST_P(EdycjaSlownikow, IdsShowNamesFromListsLoadedOnce)
{
    // A known id gives its name, an unknown one a question mark, and both -1 and text that is no
    // number give an empty name.
    const std::pair<const char*, const char*> przypadki[] = {{"2", "szt"}, {"9", "?"}, {"-1", ""}, {"x", ""}};
    for (const auto& [wartosc, nazwa] : przypadki) {
        P(35).SetValue(QLatin1String(wartosc));
        EXPECT_EQ(P(35).GetText(true), QString::fromUtf8(nazwa)) << wartosc;
        P(28).SetValue(QLatin1String(wartosc));
        EXPECT_EQ(P(28).GetText(true), QString::fromUtf8(nazwa)) << wartosc;
    }
    // Eight reads through two parameters ran the factories twice, so the lists are kept between
    // reads.
    EXPECT_EQ(Utworzone, 2) << "one list per dictionary";

    // Each id in the joined value is looked up separately, so the unknown 9 becomes a question
    // mark without spoiling the names of 1 and 3.
    P(36).SetValue(QStringLiteral("1;3;9"));
    EXPECT_EQ(P(36).GetText(true), "kg;m;?");
    P(36).SetValue(QStringLiteral("  "));
    EXPECT_EQ(P(36).GetText(true), "<nie wybrane>");
    EXPECT_EQ(P(36).GetText(false), "");
    // Parameter 36 is served by a list that is already loaded, so the count does not grow.
    EXPECT_EQ(Utworzone, 2);
}

TEST_P(EdycjaSlownikow, ChoicesGoThroughTheListModes)
{
    P(35).SetValue(QStringLiteral("1"));
    Wybor = 3;
    EXPECT_TRUE(Klik(35));
    EXPECT_EQ(P(35).GetValue(), "3");
    EXPECT_EQ(StartoweId, 1) << "the window opens on the current entry";
    Wynik = TDmQORListaElementow::WynikAnuluj;
    EXPECT_FALSE(Klik(35));
    EXPECT_EQ(P(35).GetValue(), "3");

    // The none or all button stores -1 under the parameter's caption.
    Wynik = TDmQORListaElementow::WynikWszystkie;
    EXPECT_TRUE(Klik(551));
    EXPECT_EQ(P(551).GetValue(), "-1");
    EXPECT_EQ(P(551).GetText(true), "");
    EXPECT_TRUE(Klik(28));
    EXPECT_EQ(P(28).GetValue(), "-1");
    // The last window was opened by parameter 28 and the one before it by 551, so the two captions
    // show that the button's text depends on the parameter.
    EXPECT_EQ(Tryby.back(), "Brak domyślnego");
    EXPECT_EQ(Tryby[Tryby.size() - 2], "Wszystkie");

    // A set warehouse is cleared in one click without a window; the next click opens the list.
    Wynik = TDmQORListaElementow::WynikOK;
    P(240).SetValue(QStringLiteral("2"));
    const int okna = Okna;
    EXPECT_TRUE(Klik(240));
    EXPECT_EQ(P(240).GetValue(), "-1");
    EXPECT_EQ(Okna, okna);
    Wybor = 1;
    EXPECT_TRUE(Klik(240));
    EXPECT_EQ(Okna, okna + 1);
    // The window starts on 2, the warehouse the previous click cleared, although the stored value
    // is already -1.
    EXPECT_EQ(StartoweId, 2);
    EXPECT_EQ(P(240).GetValue(), "1");
}

TEST_P(EdycjaSlownikow, CountrySetsItsCodeWhenItHasOne)
{
    // A code is set beforehand so that both replacing it and leaving it alone can be seen.
    P(408).SetValue(QStringLiteral("PL"));
    Wybor = 1;
    EXPECT_TRUE(Klik(407));
    EXPECT_EQ(P(407).GetValue(), "1");
    EXPECT_EQ(P(407).GetText(true), "kg");
    EXPECT_EQ(P(408).GetValue(), "KG");
    Wybor = 2;
    EXPECT_TRUE(Klik(407));
    EXPECT_EQ(P(407).GetValue(), "2");
    EXPECT_EQ(P(408).GetValue(), "KG") << "an empty code leaves the code as it was";
}

TEST_P(EdycjaSlownikow, WeighedUnitsAreStoredAsJoinedIds)
{
    // Replaces the fixture's window for this test; TearDown clears the same registration.
    TDmQORListaElementow::ZarejestrujOkno<TDmTestListaJm>([this](TDmQORListaElementow&, int) {
        return std::make_unique<TOknoWyboru>([](TOknoWyboru& okno) {
            // The operator leaves only kg and m marked.
            okno.Zaznaczone.Clear();
            okno.Zaznaczone.Add(-1, 1);
            okno.Zaznaczone.Add(-1, 3);
            return int(TDmQORListaElementow::WynikOK);
        });
    });
    // The stored 2 must disappear, since the result is what the window leaves marked and not a
    // merge with the old value.
    P(36).SetValue(QStringLiteral("2"));
    EXPECT_TRUE(Klik(36));
    EXPECT_EQ(P(36).GetValue(), "1;3");
    EXPECT_EQ(P(36).GetText(true), "kg;m");
}

TEST_P(EdycjaSlownikow, ContractorIsReadAgainOnlyForAnotherId)
{
    Baza().ExecSQL(QStringLiteral("insert into Kontrahent (KontrId, Nazwa) values (5, 'Alfa')"));
    Baza().ExecSQL(QStringLiteral("insert into Kontrahent (KontrId, Nazwa) values (6, 'Beta')"));
    int odczyty = 0;
    // The lambda refers to the local counter, so the hook must not be used after this test body;
    // TearDown empties it.
    TDmQORWDWykazy::UstawNazweKontrahenta([&](TDmQORWDWykazy& w, int id) -> std::optional<QString> {
        ++odczyty;
        TKMQuery q;
        w.Baza->PowiazQuery(q);
        q.SetSQL(QStringLiteral("select Nazwa from Kontrahent where KontrId = :Id"));
        q.ParamByName(QStringLiteral("Id")).SetAsInteger(id);
        q.Open();
        // No row is reported as nullopt, which the parameter shows as a question mark.
        if (q.GetEof())
            return std::nullopt;
        return q.FieldByName(QStringLiteral("Nazwa")).GetAsString();
    });
    P(743).SetValue(QStringLiteral("5"));
    EXPECT_EQ(P(743).GetText(true), "Alfa");
    // The row changes behind the module's back, so the old name in the next check proves that
    // nothing was read.
    Baza().ExecSQL(QStringLiteral("update Kontrahent set Nazwa = 'Alfa Nowa' where KontrId = 5"));
    EXPECT_EQ(P(743).GetText(true), "Alfa") << "the same id is not read again";
    P(670).SetValue(QStringLiteral("5"));
    EXPECT_EQ(P(670).GetText(true), "Alfa");
    EXPECT_EQ(odczyty, 1);
    P(670).SetValue(QStringLiteral("6"));
    EXPECT_EQ(P(670).GetText(true), "Beta");
    // Reading 6 displaced the remembered 5, so 5 is read again and the new name appears. One
    // contractor is remembered at a time, shared by both parameters.
    EXPECT_EQ(P(743).GetText(true), "Alfa Nowa");
    P(743).SetValue(QStringLiteral("77"));
    EXPECT_EQ(P(743).GetText(true), "?");
    P(743).SetValue(QStringLiteral("-1"));
    EXPECT_EQ(P(743).GetText(true), "");
    // The reads were for 5, 6, 5 again and 77; -1 is answered without a read.
    EXPECT_EQ(odczyty, 4);
}

TEST_P(EdycjaSlownikow, DefaultRateAndVoivodeshipLists)
{
    TMCfgParam& s = P(26);
    s.SetValue(QString());
    EXPECT_EQ(s.GetText(true), "<brak domyślnej>");
    s.OnPrepareDropList(s);
    ASSERT_FALSE(s.GetDropList().isEmpty());
    EXPECT_EQ(s.GetDropList().first(), "<brak domyślnej>");
    // Typed text arrives with index -1 and is parsed: 8% is stored as a bare 8, and the percent
    // sign returns only in the display text.
    s.SetText(QStringLiteral("8%"), -1);
    EXPECT_EQ(s.GetValue(), "8");
    EXPECT_EQ(s.GetText(true), "8 %");
    EXPECT_EQ(s.GetText(false), "8");
    s.SetText(QStringLiteral("<brak domyślnej>"), 0);
    EXPECT_EQ(s.GetValue(), "");
    s.SetValue(QStringLiteral("23"));
    // A rejected text throws before the stored rate is touched, so 23 survives.
    EXPECT_ANY_THROW(s.SetText(QStringLiteral("abc"), -1));
    EXPECT_EQ(s.GetValue(), "23");

    // Entries are joined across keys and split at semicolons, with spaces trimmed. The empty part
    // before pomorskie adds no row; the one empty row stands first, for no choice.
    Zapisz(QStringLiteral("Dane_wojewodztwa"), QStringLiteral("A"), QStringLiteral("mazowieckie; śląskie"));
    Zapisz(QStringLiteral("Dane_wojewodztwa"), QStringLiteral("B"), QStringLiteral(";pomorskie"));
    TMCfgParam& w = P(402);
    w.OnPrepareDropList(w);
    EXPECT_EQ(w.GetDropList(), (QStringList{QString(), "mazowieckie", "śląskie", "pomorskie"}));
    // The text is stored as given, leading space included, and not taken from the list by index.
    // Only a blank text is reduced to an empty value.
    w.SetText(QStringLiteral(" śląskie"), 2);
    EXPECT_EQ(w.GetValue(), " śląskie");
    w.SetText(QStringLiteral("  "), 0);
    EXPECT_EQ(w.GetValue(), "");
}

TEST_P(EdycjaSlownikow, DropListsAreBuiltWhenTheyOpen)
{
    TMCfgParam& poziom = P(562);
    ASSERT_EQ(poziom.GetDropList().size(), 8);
    poziom.OnPrepareDropList(poziom);
    EXPECT_EQ(poziom.GetDropList()[6], "ceny magazynowe");
    // Entry 6 is named when the list opens, so the changed setting shows only after the next
    // OnPrepareDropList.
    P(577).SetValue(QStringLiteral("1"));
    poziom.OnPrepareDropList(poziom);
    EXPECT_EQ(poziom.GetDropList()[6], "ceny FIFO (wg fifrano.exe)");
    EXPECT_EQ(poziom.GetDropList().size(), 8) << "the FIFO entry stays without lots";
    // 7 is the last index of the eight entries; text that is no number falls back to 0.
    poziom.SetValue(QStringLiteral("7"));
    EXPECT_EQ(poziom.GetAsInteger(), 7);
    poziom.SetValue(QStringLiteral("x"));
    EXPECT_EQ(poziom.GetAsInteger(), 0);

    TMCfgParam& profil = P(97);
    profil.OnPrepareDropList(profil);
    EXPECT_TRUE(profil.GetDropList().isEmpty()) << "no lots, no profiles";

    TMCfgParam& edi = P(593);
    edi.OnPrepareDropList(edi);
    EXPECT_TRUE(edi.GetDropList().isEmpty());
    edi.SetText(QStringLiteral("  Konwerter A "), -1);
    EXPECT_EQ(edi.GetValue(), "Konwerter A");

    // With lots a stored FIFO level reads as the lots' purchase prices, and the cell names them before the list
    // is ever opened.
    Baza().OznaczUpgrade(117);
    // The same stored 7 that read as 7 above now reads as 6.
    poziom.SetValue(QStringLiteral("7"));
    EXPECT_EQ(poziom.GetAsInteger(), 6);
    EXPECT_EQ(poziom.GetText(true), "ceny zakupu wg partii");
}

// A driver the host loaded, of a kind and with a name.
class TSterownikTestowy : public TQORSterownik
{
public:
    // Nazwa is inherited, so it is set in the body and cannot go in the initializer list.
    TSterownikTestowy(int rodzaj, const char* nazwa) : Rodzaj(rodzaj) { Nazwa = QString::fromUtf8(nazwa); }
    int PodajRodzaj() const override { return Rodzaj; }
    QStringList* PodajKomunikaty(const void*) override { return nullptr; }
    int Rodzaj;
};

TEST_P(EdycjaSlownikow, ConverterListOffersTheNamedEdiDrivers)
{
    // Only kind 4 with a name that is not blank is offered, which leaves a and b. The drivers are
    // declared before the list and the module that point to them, so they are destroyed after
    // both.
    TSterownikTestowy a(4, " Konwerter A "), waga(2, "Waga"), pusty(4, "  "), b(4, "Konwerter B");
    TQORListaSterownikow lista;
    lista << &a << &waga << &pusty << &b;
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &lista, &Baza());
    TMCfgParam* edi = wykazy->PodajParametr(593);
    // The stale entry proves that opening rebuilds the list instead of adding to it.
    edi->GetDropList() << QStringLiteral("stary");
    edi->OnPrepareDropList(*edi);
    EXPECT_EQ(edi->GetDropList(), (QStringList{"Konwerter A", "Konwerter B"}));

    // Profiles are offered only while work with lots is in force.
    TMCfgParam& profil = P(97);
    profil.GetDropList() << QStringLiteral("stary");
    profil.OnPrepareDropList(profil);
    EXPECT_TRUE(profil.GetDropList().isEmpty());
    Baza().OznaczUpgrade(117);
    profil.OnPrepareDropList(profil);
    EXPECT_EQ(profil.GetDropList(), QStringList{QStringLiteral("Domyślny")});
}

TEST_P(EdycjaSlownikow, LegacyNamesPointToTheirNewPlaces)
{
    P(249).SetValue(QStringLiteral("  "));
    EXPECT_EQ(P(249).GetAsString(), "NADZÓR");
    P(64).SetValue(QString());
    EXPECT_EQ(P(64).GetAsString(), "NADZÓR");
    // Editing only shows a message; the stored blanks stay, although the parameter reads as
    // NADZÓR.
    P(249).SetText(QStringLiteral("Szef"), -1);
    EXPECT_EQ(P(249).GetValue(), "  ");
    P(394).SetValue(QStringLiteral("PKO"));
    P(394).SetText(QStringLiteral("ING"), -1);
    EXPECT_EQ(P(394).GetValue(), "PKO");
    // Must be an ASSERT, as the next checks index both entries.
    ASSERT_EQ(Komunikaty.size(), 2u);
    EXPECT_EQ(Komunikaty[0], "Przeniesienie konfiguracji|Ustawienia nazw ról dokonuje się teraz w:\n"
                             "Kontrola->Użytkownicy->Role kasjerów|64");
    EXPECT_EQ(Komunikaty[1], "Zmiana miejsca konfiguracji banków i kont.|Edycja banków i kont bankowych odbywa się "
                             "teraz z poziomu: \"Kontrola->Konfiguracja->Słownik wykazów->Banki i konta\"|64");

    QString nazwa = QStringLiteral("dodatkowa forma płatności");
    // Without a stored name the call returns false and leaves the caller's text as it was.
    EXPECT_FALSE(Wykazy->PodajNazweDodatkowejFormyPlatnosci(nazwa));
    EXPECT_EQ(nazwa, "dodatkowa forma płatności");
    P(360).SetValue(QStringLiteral(" Bon-y, towarowe: ok "));
    // The dash, comma and colon are dropped and the ends trimmed before the cut to ten characters:
    // "Bony towarowe ok" becomes "Bony towar".
    EXPECT_EQ(P(360).GetAsString(), "Bony towar");
    P(360).SetValue(QStringLiteral("Czek:"));
    EXPECT_TRUE(Wykazy->PodajNazweDodatkowejFormyPlatnosci(nazwa));
    EXPECT_EQ(nazwa, "Czek");
}

} // namespace EdycjaSlownikowTest
