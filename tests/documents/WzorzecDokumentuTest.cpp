// A stored goods item put onto a document template: the template chosen from its list window, the quantity
// proposed in whole packs, the line stored with the template's recomputed totals.

#include "documents/DmQORListaDokumentow.h"
#include "documents/WzorzecDokumentu.h"
#include "framework/IloscCena.h"
#include "framework/QORWDError.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/xTools.h"
#include "tests/documents/PozycjeTest.h"
#include "tests/support/OknoWyboru.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// Replaces the three places where the code would wait for a user: the list window, the message box
// and the quantity-and-price question. The handlers answer from the fields below and record what
// they were shown, so a test sets the fields, calls Dodaj and then checks the records and the
// database.
class WzorzecDokumentuTest : public PozycjeTest
{
protected:
    void SetUp() override
    {
        PozycjeTest::SetUp();
        // A skip in the base SetUp returns here like a normal call, so without this check the
        // handlers would be registered for a test that does not run.
        if (IsSkipped())
            return;
        // The window's action keeps a reference to the list it was opened for, so it may run only
        // while that list exists.
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaDokumentow>([this](TDmQORListaElementow& lista, int) {
            return std::make_unique<TOknoWyboru>([this, &lista](TOknoWyboru&) {
                lista.Wczytaj();
                // Counted after loading and before the choice, so it is the number of templates
                // the list offers, even when the window is then cancelled.
                WidoczneWzorce = lista.Query->GetCount();
                if (Wybor < 0)
                    return int(TDmQORListaElementow::WynikAnuluj);
                // OK by itself carries no id. The list has to stand on the chosen element first.
                lista.ZnajdzElement(Wybor, -1);
                return int(TDmQORListaElementow::WynikOK);
            });
        });
        // Questions and plain notices arrive here alike and get the same answer. Both are recorded
        // as "title: text", so the size of Komunikaty counts them together.
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int) {
            Komunikaty << tytul + u": "_s + tekst;
            return OdpowiedzTak ? int(TxTools::idYes) : int(TxTools::idNo);
        });
        UstawOknoIlosciICeny([this](TIloscICena& dane) {
            // Copied before the typed values go in, so Zaproponowano keeps the proposal and not
            // the user's entry.
            Zaproponowano = dane;
            if (Wpisz)
                dane.Ilosc = *Wpisz;
            if (WpiszCene)
                dane.Cena = *WpiszCene;
            return ZatwierdzIlosc;
        });
    }
    void TearDown() override
    {
        // The handlers capture this fixture and are held outside it. Left registered, they would
        // be called on a destroyed object by a later test.
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaDokumentow>({});
        TxTools::UstawObslugeMsgBox({});
        UstawOknoIlosciICeny({});
        // The goods module was built on Wykazy(), so it is released before the base class takes
        // its own things down.
        FTowar.reset();
        PozycjeTest::TearDown();
    }
    // A template in purchase (1) or sale (0) prices, with a line of goods `towId` at `ilosc` in packs of
    // `opakowanie` when asked.
    int Wzorzec(int rodzaj, const char* numer, int towId = -1, const char* ilosc = "0",
                const char* opakowanie = "0", bool aktywny = true)
    {
        auto d = Dokument(998);
        d->UstawOpcja1(rodzaj);
        d->UstawNrDok(QString::fromLatin1(numer));
        if (towId >= 0) {
            TDmQORPozycjeDok& p = *d->PodajPozycje();
            // The setters that follow work on the line just added, so DodajPozycje has to come
            // first.
            p.DodajPozycje(towId);
            p.UstawTypPoz(0);
            // The line's price of 1 differs from the goods' retail price of 4, which lets a test
            // tell which of the two was proposed.
            p.UstawCenePrzedRabatem(K("1"), K(ilosc), Currency(), K(opakowanie), Currency());
        }
        // Stored first even for an inactive template, because the update that switches it off
        // needs the id.
        const int id = d->Zapisz();
        if (!aktywny)
            Baza().ExecSQL(u"update Dok set Aktywny = 0 where DokId = :D"_s, {{u"D"_s, id}});
        return id;
    }
    // The module stays owned by the fixture and the next call replaces it, so a reference from an
    // earlier call must not be used afterwards.
    TDmQORTowar& ZapisanyTowar(const char* opakowanie, const char* cenaEw = "2.5")
    {
        const int id = Towar(cenaEw);
        // Written straight to the row and loaded after that, so the module sees the pack size and
        // the retail price of 4.
        Baza().ExecSQL(u"update Towar set IleWZgrzewce = :I, CenaDet = 4 where TowId = :T"_s,
                       {{u"I"_s, QVariant::fromValue(K(opakowanie))}, {u"T"_s, id}});
        FTowar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy());
        FTowar->Wczytaj(id);
        return *FTowar;
    }
    void Dodaj(TDmQORTowar& towar) { DodajTowarDoWzorcaDokumentu(Wykazy(), &towar); }
    Currency IloscNaWzorcu(int dokId, int towId)
    {
        return Kwota(u"select IloscPlus - IloscMinus from PozDok where DokId = :D and TowId = :T"_s,
                     {{u"D"_s, dokId}, {u"T"_s, towId}});
    }

    int Wybor = -1;
    // Stays -1 until the list window opens, which keeps "not opened" apart from "opened with no
    // templates".
    int WidoczneWzorce = -1;
    bool OdpowiedzTak = true;
    bool ZatwierdzIlosc = true;
    // While unset, the proposed quantity is accepted as it stands. The same holds for the price
    // below.
    std::optional<Currency> Wpisz;
    std::optional<Currency> WpiszCene;
    std::optional<TIloscICena> Zaproponowano;
    QStringList Komunikaty;

private:
    TDmQORWDBase::TModul<TDmQORTowar> FTowar;
};

TRELVO_NA_OBU_SILNIKACH(WzorzecDokumentuTest);

TEST_P(WzorzecDokumentuTest, IloscProponowanaWPelnychOpakowaniach)
{
    struct TPrzypadek {
        const char* opis;
        const char* iloscLinii;
        const char* opakowanieLinii;
        const char* opakowanieTowaru;
        const char* propozycja;
    };
    // With different pack sizes the line's quantity is cut to whole packs of the goods: 20 / 6
    // gives 3 packs, so 18, and 2 / 6 gives none, which is raised to one pack, so 6.
    const std::vector<TPrzypadek> przypadki = {
        {"the same pack size keeps the quantity", "7", "6", "6", "7"},
        {"another pack size gives whole packs", "7", "0", "6", "6"},
        {"20 units are three packs of six", "20", "0", "6", "18"},
        {"at least one pack", "2", "0", "6", "6"},
        {"a negative quantity proposes one", "-3", "6", "6", "1"},
        {"zero stays zero with equal pack sizes", "0", "6", "6", "0"},
        {"goods without a pack size are not divided by", "7", "2", "0", "7"},
    };
    int numer = 0;
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TDmQORTowar& towar = ZapisanyTowar(p.opakowanieTowaru);
        Wybor = Wzorzec(0, "W", towar.PodajId(), p.iloscLinii, p.opakowanieLinii);
        // Cleared in each round, so a round in which the question was not asked fails instead of
        // passing on the previous answer.
        Zaproponowano.reset();
        Komunikaty.clear();
        Dodaj(towar);
        ASSERT_TRUE(Zaproponowano.has_value());
        EXPECT_EQ(Zaproponowano->Ilosc, K(p.propozycja));
        EXPECT_EQ(Zaproponowano->Cena, K("4")) << "a sale-price template proposes the retail price";
        // The first message is the question about the line already there, the second the closing
        // confirmation.
        ASSERT_EQ(Komunikaty.size(), 2) << ++numer;
        EXPECT_TRUE(Komunikaty[0].startsWith(u"Towar już istnieje: Na wybranym wzorcu dokumentu jest już ten towar.\n"
                                             "Czy edytować teraz ilość i cenę pozycji z tym towarem?"_s));
    }

    // A new line proposes the goods' pack size above 1, else one.
    for (auto [opakowanie, propozycja] : {std::pair{"12", "12"}, {"1", "1"}, {"0", "1"}}) {
        TDmQORTowar& towar = ZapisanyTowar(opakowanie);
        // This template has no line, so the proposal comes from the goods alone.
        Wybor = Wzorzec(1, "Z");
        Dodaj(towar);
        EXPECT_EQ(Zaproponowano->Ilosc, K(propozycja)) << opakowanie;
        EXPECT_EQ(Zaproponowano->Cena, K("2.5")) << "a purchase-price template proposes the purchase price";
        EXPECT_EQ(Zaproponowano->RodzajWzorca, 1);
    }
}

TEST_P(WzorzecDokumentuTest, ZatwierdzonaIloscZapisujeWzorzecZSumami)
{
    TDmQORTowar& towar = ZapisanyTowar("6", "2.5");
    // Stored beside the active template so that the count of one below shows it was filtered out.
    Wzorzec(0, "nieaktywny", -1, "0", "0", false);
    Wybor = Wzorzec(1, "WZ/7");
    Wpisz = K("12");
    Dodaj(towar);
    EXPECT_EQ(WidoczneWzorce, 1) << "only active templates are offered";
    EXPECT_EQ(IloscNaWzorcu(Wybor, towar.PodajId()), K("12"));
    // 12 units at the purchase price of 2.5 give 30.
    EXPECT_EQ(Kwota(u"select Netto from Dok where DokId = :D"_s, {{u"D"_s, Wybor}}), K("30"));
    // Compared with the row's own net and tax, so the check does not depend on the tax rate.
    EXPECT_EQ(Kwota(u"select Razem from Dok where DokId = :D"_s, {{u"D"_s, Wybor}}),
              Kwota(u"select Netto + Podatek from Dok where DokId = :D"_s, {{u"D"_s, Wybor}}));
    // The goods were not on the template yet, so no question comes before the confirmation.
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_EQ(Komunikaty[0], u"Operacja zakończona: Towar dodany do wzorca: WZ/7"_s);
}

TEST_P(WzorzecDokumentuTest, OdmowaLubBrakWyboruNicNieZmienia)
{
    TDmQORTowar& towar = ZapisanyTowar("1");
    const int wzorzec = Wzorzec(0, "W", towar.PodajId(), "3");

    Wybor = -1;
    Dodaj(towar);
    EXPECT_TRUE(Komunikaty.isEmpty()) << "no template chosen, no message";

    Wybor = wzorzec;
    OdpowiedzTak = false;
    Dodaj(towar);
    EXPECT_FALSE(Zaproponowano.has_value()) << "declined: no quantity asked";

    OdpowiedzTak = true;
    // The user agrees to edit the line but cancels the quantity question, so the typed 9 must not
    // replace the stored 3.
    ZatwierdzIlosc = false;
    Wpisz = K("9");
    Komunikaty.clear();
    Dodaj(towar);
    EXPECT_EQ(IloscNaWzorcu(wzorzec, towar.PodajId()), K("3"));
    EXPECT_EQ(Komunikaty.size(), 1) << "only the question";

    auto nowy = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy());
    nowy->Nowy();
    // Wybor still names a template and the answer is still yes, so the unchanged message count is
    // due to the goods being unsaved.
    Dodaj(*nowy);
    EXPECT_EQ(Komunikaty.size(), 1) << "a goods item never stored is not offered";
}

// The price the user types in the quantity-and-price question is the line's price.
TEST_P(WzorzecDokumentuTest, WpisanaCenaTrafiaDoPozycji)
{
    TDmQORTowar& towar = ZapisanyTowar("0");
    Wybor = Wzorzec(0, "W");
    // Differs from the proposed retail price of 4, so the stored 7.5 can only come from the entry.
    WpiszCene = K("7.5");
    Wpisz = K("2");
    Dodaj(towar);
    EXPECT_EQ(Kwota(u"select CenaPrzedRab from PozDok where DokId = :D and TowId = :T"_s,
                    {{u"D"_s, Wybor}, {u"T"_s, towar.PodajId()}}),
              K("7.5"));
    EXPECT_EQ(IloscNaWzorcu(Wybor, towar.PodajId()), K("2"));
}

// A count and a price each within its field whose line value passes every amount the program holds: the
// catalogue's error, in Polish to its last word, and the template as it was.
TEST_P(WzorzecDokumentuTest, WartoscPozaZakresemKwotZgloszonaPoPolsku)
{
    TDmQORTowar& towar = ZapisanyTowar("0");
    Wybor = Wzorzec(0, "W");
    // Each factor is about 31 million, but their product is about 968.58 trillion.
    Wpisz = K("31122026");
    WpiszCene = K("31122026");
    // Caught by hand because both the code and the inner message are checked. ADD_FAILURE does not
    // leave the test, so the line count below is still verified.
    try {
        Dodaj(towar);
        ADD_FAILURE() << "the line was stored";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2006);
        EXPECT_EQ(e.MacInnerMessage().toStdString(), "Liczba poza zakresem kwot");
    }
    EXPECT_EQ(Kwota(u"select count(*) from PozDok where DokId = :D"_s, {{u"D"_s, Wybor}}), Currency());
}

} // namespace
