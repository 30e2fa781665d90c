#include "dialogs/SprawdzenieWzorca.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "goods/DmQORWzorzec.h"
#include "tests/goods/TowarTest.h"

#include <functional>
#include <vector>

namespace
{

// A template's positions: goods and signed quantity.
struct TPoz {
    int TowId;
    const char* Ilosc;
};

class SprawdzenieWzorca : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        if (IsSkipped())
            return;
        Poprzednia = TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString&, int flagi) {
            Pytania << tekst;
            Flagi.push_back(flagi);
            const size_t i = Pytania.size() - 1;
            return i < Odpowiedzi.size() ? Odpowiedzi[i] : int(TxTools::idYes);
        });
        Towar = Wyrob(u"100"_s, 0, -1, "0");
    }
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox(Poprzednia);
        TowarTest::TearDown();
    }
    // A goods item of that kind (SledzPartii: 3 carton, 6 recipe goods), article and purchase price.
    int Wyrob(const QString& kod, int sledzPartii, int artId, const char* cenaEw, const QString& cku = {})
    {
        const int id = Zapisany(kod);
        Baza().ExecSQL(
            u"update Towar set SledzPartii = :S, ArtId = :A, CenaEw = :C, CKU = :K where TowId = :T"_s,
            {{u"S"_s, sledzPartii},
             {u"A"_s, artId < 0 ? QVariant() : QVariant(artId)},
             {u"C"_s, QString::fromLatin1(cenaEw)},
             {u"K"_s, cku.isEmpty() ? QVariant() : QVariant(cku)},
             {u"T"_s, id}});
        return id;
    }
    TDmQORWDBase::TModul<TDmQORWzorzec> Wzorzec(int typ, const std::vector<TPoz>& pozycje,
                                                bool automatyczny = false)
    {
        auto w = TDmQORWDBase::Utworz<TDmQORWzorzec>(nullptr, &Wykazy());
        w->UstawTypWzorca(typ);
        for (const TPoz& p : pozycje) {
            const int n = w->DodajTowar(p.TowId);
            w->UstawIlosc(n, Kwota(p.Ilosc));
        }
        w->UstawAutomatyczny(automatyczny);
        return w;
    }
    // "ok", "przerwane" or the data error's code.
    QString Sprawdz(TDmQORWzorzec& w)
    {
        Pytania.clear();
        Flagi.clear();
        try {
            TSprawdzenieWzorca(w, &Wykazy()).SprawdzPoprawnosc();
            return u"ok"_s;
        } catch (const EQORPrzerwanie&) {
            return u"przerwane"_s;
        } catch (const EQORWDError& e) {
            return QString::number(e.MacCode());
        }
    }

    QStringList Pytania;
    std::vector<int> Flagi;
    std::vector<int> Odpowiedzi;
    TxTools::TObslugaMsgBox Poprzednia;
    int Towar = -1;
};

TRELVO_NA_OBU_SILNIKACH(SprawdzenieWzorca);

TEST_P(SprawdzenieWzorca, EachRuleAsksOrRefusesInItsOrder)
{
    const int karton = Wyrob(u"201"_s, 3, -1, "0");
    const int karton2 = Wyrob(u"208"_s, 3, -1, "0");
    const int receptura = Wyrob(u"202"_s, 6, -1, "0");
    const int a = Wyrob(u"203"_s, 0, -1, "0");
    const int b = Wyrob(u"204"_s, 0, -1, "0");
    const struct {
        const char* Opis;
        int Typ;
        std::vector<TPoz> Pozycje;
        bool Automatyczny;
        std::vector<int> Odpowiedzi;
        const char* Wynik;
        std::vector<const char*> Pytania;
    } przypadki[] = {
        {"no positions", 1, {}, false, {}, "2883", {}},
        {"cartons at 2 and 4 ask once, naming 2",
         0,
         {{a, "1"}, {karton, "-1"}, {b, "-1"}, {karton2, "1"}},
         false,
         {TxTools::idYes},
         "ok",
         {"Znaleziono karton w pozycji 2 !"}},
        {"No to the carton stops",
         0,
         {{a, "1"}, {karton, "-1"}},
         false,
         {TxTools::idNo},
         "przerwane",
         {"karton"}},
        {"a collective template does not look for cartons",
         3,
         {{a, "1"}, {karton, "-1"}},
         false,
         {},
         "ok",
         {}},
        {"a carton out at -1.0004 passes", 0, {{karton, "-1.0004"}, {a, "1"}}, false, {}, "ok", {}},
        {"a carton out at -2 asks", 0, {{karton, "-2"}, {a, "1"}}, false, {}, "ok", {"nie ma rozchodu 1"}},
        {"every outgoing content asks, then the articles",
         0,
         {{karton, "-1"}, {a, "-1"}, {b, "-1"}},
         false,
         {},
         "ok",
         {"pozycji 2 wzorca ma wpisany rozchód", "pozycji 3 wzorca ma wpisany rozchód"}},
        {"a recipe goods first without the automatic flag asks to set it",
         0,
         {{receptura, "1"}, {a, "-1"}},
         false,
         {TxTools::idNo},
         "ok",
         {"Czy włączyć teraz opcję automatyczny?"}},
        {"an automatic recipe with a second incoming position is refused",
         0,
         {{a, "1"}, {b, "1"}},
         true,
         {},
         "przerwane",
         {"nie spełnia wymagań"}},
        {"a purchase balance of 0.01 asks",
         0,
         {{Wyrob(u"209"_s, 0, -1, "2"), "1"}, {Wyrob(u"205"_s, 0, -1, "1.99"), "-1"}},
         false,
         {TxTools::idNo},
         "przerwane",
         {"Sumy przychodu i rozchodu w cenach zakupu nie są równe."}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        Odpowiedzi = p.Odpowiedzi;
        auto w = Wzorzec(p.Typ, p.Pozycje, p.Automatyczny);
        EXPECT_EQ(Sprawdz(*w), QString::fromLatin1(p.Wynik));
        ASSERT_EQ(Pytania.size(), qsizetype(p.Pytania.size())) << Pytania.join(u"\n---\n"_s).toStdString();
        for (size_t i = 0; i < p.Pytania.size(); ++i)
            EXPECT_TRUE(Pytania[i].contains(QString::fromUtf8(p.Pytania[i]))) << Pytania[i].toStdString();
    }
}

// The record itself keeps a second incoming position off a collective template it edits; one stored so
// elsewhere is still refused.
TEST_P(SprawdzenieWzorca, AStoredCollectiveTemplateWithTwoIncomingPositionsIsRefused)
{
    Baza().ExecSQL(u"insert into Wzorzec (TypWzorca, Nazwa, Automatyczny) values (3, 'Zbiorczy', 1)"_s);
    const int id = Baza().PobierzAutoId();
    int k = 1;
    for (const char* kod : {"203", "204"})
        Baza().ExecSQL(
            u"insert into PozWz (WzId, Kolejnosc, TowId, IloscPlus, IloscMinus) values (:W, :K, :T, 1, 0)"_s,
            {{u"W"_s, id}, {u"K"_s, k++}, {u"T"_s, Wyrob(QString::fromLatin1(kod), 0, -1, "0")}});
    auto w = TDmQORWDBase::Utworz<TDmQORWzorzec>(nullptr, &Wykazy());
    w->Wczytaj(id);
    EXPECT_EQ(Sprawdz(*w), u"przerwane"_s);
    EXPECT_EQ(Pytania, QStringList{u"Wzorzec zbiorczy może zawierać tylko jedną pozycję przychodową."_s});
}

TEST_P(SprawdzenieWzorca, CartonContentsFromTwoArticlesAsk)
{
    const int art = 7;
    Baza().ExecSQL(u"insert into Artykul (ArtId, ArtNazwa) values (7, 'But')"_s);
    const int karton = Wyrob(u"201"_s, 3, -1, "0");
    auto w =
        Wzorzec(0, {{karton, "-1"}, {Wyrob(u"238"_s, 0, art, "0"), "1"}, {Wyrob(u"239"_s, 0, -1, "0"), "1"}});
    EXPECT_EQ(Sprawdz(*w), u"ok"_s);
    ASSERT_EQ(Pytania.size(), 1);
    EXPECT_TRUE(Pytania[0].startsWith(u"Nie wszystkie pozycje zawartości kartonu należą"_s));
    EXPECT_EQ(Flagi[0], TxTools::mbYesNo | TxTools::mbIconWarning | TxTools::mbDefButton2);
}

// The duplicate and loop look-ups are the record's; collective templates take them too.
TEST_P(SprawdzenieWzorca, ASecondAutomaticTemplateAndALoopAreRefused)
{
    const int maka = Wyrob(u"206"_s, 0, -1, "1");
    const int ciasto = Wyrob(u"205"_s, 0, -1, "1");
    for (int typ : {0, 3}) {
        SCOPED_TRACE(typ);
        auto pierwszy = Wzorzec(typ, {{ciasto, "1"}, {maka, "-1"}}, true);
        pierwszy->UstawNazwa(u"Ciasto"_s);
        const int id = pierwszy->Zapisz();
        EXPECT_EQ(Sprawdz(*pierwszy), u"ok"_s) << "its own id is excluded";
        auto drugi = Wzorzec(typ, {{ciasto, "1"}, {maka, "-1"}}, true);
        EXPECT_EQ(Sprawdz(*drugi), u"przerwane"_s);
        ASSERT_EQ(Pytania.size(), 1);
        EXPECT_TRUE(Pytania[0].contains(u"Wzorzec: Ciasto [WzId: %1]"_s.arg(id))) << Pytania[0].toStdString();

        auto petla = Wzorzec(typ, {{maka, "1"}, {ciasto, "-1"}}, true);
        EXPECT_EQ(Sprawdz(*petla), u"przerwane"_s);
        ASSERT_EQ(Pytania.size(), 1);
        // The path comes without its leading comma.
        EXPECT_TRUE(Pytania[0].contains(u"[WzId]: \n -1, %1, "_s.arg(id))) << Pytania[0].toStdString();
        Baza().ExecSQL(u"delete from PozWz"_s);
        Baza().ExecSQL(u"delete from Wzorzec"_s);
    }
}

TEST_P(SprawdzenieWzorca, AHeadOfficeAsksOncePerGoodsWithoutACentralCodeAndProductionTurnsAutomatic)
{
    const int centralny = Wyrob(u"207"_s, 0, -1, "1", u"CKU1"_s);
    const int a = Wyrob(u"203"_s, 0, -1, "1");
    const int b = Wyrob(u"204"_s, 0, -1, "0");
    UstawCentrale(true);
    auto w = Wzorzec(2, {{centralny, "1"}, {a, "-1"}, {b, "-1"}});
    EXPECT_EQ(Sprawdz(*w), u"ok"_s);
    EXPECT_EQ(Pytania.size(), 2);
    EXPECT_TRUE(w->CzyAutomatyczny());
    UstawCentrale(false);
    auto sklep = Wzorzec(2, {{centralny, "1"}, {a, "-1"}, {b, "-1"}});
    EXPECT_EQ(Sprawdz(*sklep), u"ok"_s);
    EXPECT_TRUE(Pytania.isEmpty());
}

TEST_P(SprawdzenieWzorca, TotalsRoundEachPriceAndEachSum)
{
    const int a = Wyrob(u"203"_s, 0, -1, "0.127");
    Baza().ExecSQL(u"update Towar set CenaDet = 10, Stawka = 2300 where TowId = :T"_s, {{u"T"_s, a}});
    auto w = Wzorzec(0, {{a, "8"}});
    TSprawdzenieWzorca s(*w, &Wykazy());
    EXPECT_EQ(s.ObliczSumy(false).Zakup, Kwota("1.04"));
    auto trzy = Wzorzec(0, {{a, "3"}});
    TSprawdzenieWzorca t(*trzy, &Wykazy());
    EXPECT_EQ(t.ObliczSumy(true).Sprzedaz, Kwota("36.90"));
    EXPECT_EQ(t.ObliczSumy(false).Sprzedaz, Kwota("30.00"));
}

} // namespace
