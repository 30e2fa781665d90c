#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/DmQORListaKrajow.h"
#include "framework/OknoWykazu.h"
#include "framework/QORPrzerwanie.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaMagazynow.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "tests/goods/ListaTowarowTest.h"
#include "tests/goods/ZapisPostepu.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// A chooser window that picks the given ids (one positions the list on it), or is cancelled when none.
class OknoWyboru : public TOknoWykazu
{
public:
    // Static because the list creates the window through a factory and the test holds no handle on
    // it. An empty optional cancels the window, while an engaged but empty vector accepts it with
    // nothing marked; the warehouse test relies on that difference to drop its restriction.
    static inline std::optional<std::vector<int>> Wybor;
    // The window's "all" button instead of a choice.
    static inline bool Wszystkie = false;

    explicit OknoWyboru(TDmQORListaElementow& lista) : FLista(lista) {}
    // The rows are loaded before the window is shown, so that ShowModal can position the list on
    // one of them.
    void Przygotuj(bool) override { FLista.Wczytaj(); }
    // Returns 12 for the "all" button, 2 for cancel and 1 for an accepted choice. Wszystkie is
    // tested first, so it wins even while Wybor still holds ids from an earlier step, as it does
    // in the country test.
    int ShowModal() override
    {
        if (Wszystkie)
            return 12;
        if (!Wybor)
            return 2;
        // PodajZaznaczone hands this set out by reference, so the caller may have filled it
        // already; clearing it makes the result exactly the ids in Wybor.
        FZaznaczone.Clear();
        // The id is the second coordinate here, with -1 as the first, whereas ZnajdzElement below
        // takes the id first.
        for (int id : *Wybor)
            FZaznaczone.Add(-1, id);
        // With exactly one id the list is also moved to that row, for callers that read the
        // current element instead of the marked set. With none or several the position is left as
        // it was.
        if (Wybor->size() == 1)
            FLista.ZnajdzElement(Wybor->front(), -1);
        return 1;
    }
    void ZapiszUstawienia() override {}
    void UstawTekstWszystko(const QString&) override {}
    void UstawMoznaPusty(bool) override {}
    TMacSetOfCoords& PodajZaznaczone() override { return FZaznaczone; }
    void UstawBlokady(const TMacSetOfCoords&, const TMacSetOfCoords&) override {}
    void ZastosujBlokady() override {}
    bool CzyMoznaZaznaczac() override { return true; }

private:
    // Not owned: the list passed to the constructor has to outlive the window.
    TDmQORListaElementow& FLista;
    TMacSetOfCoords FZaznaczone;
};

// Rows inserted by one statement come in the engine's order.
QStringList Posortowane(QStringList lista)
{
    // The list is taken by value, so the sort works on a copy. Both sides of a comparison go
    // through here, which makes it independent of row order but still sensitive to duplicates.
    lista.sort();
    return lista;
}

// One message box as it was requested. Flagi keeps the raw number passed to the box: in these
// tests 64 comes with a success, 48 with an interrupted run and 16 with an error.
struct Komunikat {
    QString Tekst, Tytul;
    int Flagi;
};

// Fixture that puts scripted answers in the place of the operator. Komunikaty records what was
// shown and Odpowiedzi decides what is answered, so a test can prove both that a question was
// asked and that none was.
class AkcjeGrupoweTest : public ListaTowarowTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because it may skip the test. A skip inside it returns only
        // from that function, so the flag has to be checked here before going on.
        ListaTowarowTest::SetUp();
        if (IsSkipped())
            return;
        // One factory serves all five list types, since the window needs nothing but the common
        // base class. Its second argument is ignored.
        auto fabryka = [](TDmQORListaElementow& lista, int) { return std::make_unique<OknoWyboru>(lista); };
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaAsortymentow>(fabryka);
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKategorii>(fabryka);
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaMagazynow>(fabryka);
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>(fabryka);
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKrajow>(fabryka);
        // The operator confirms every service password; the gate's refusals are tested on their own.
        TDmQORListaTowarow::UstawWeryfikacjeHasla([](TQORBazaDanych&, int, bool) {});
        // The handler captures this, so it must be removed in TearDown before the fixture is
        // destroyed.
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
            Komunikaty.push_back({tekst, tytul, flagi});
            // Answers are used from the front, and an empty queue answers 6, which is Yes. Result
            // boxes take from the same queue: with {7} the first box gets No and the one after it
            // falls back to 6.
            const int odpowiedz = Odpowiedzi.empty() ? 6 : Odpowiedzi.front();
            if (!Odpowiedzi.empty())
                Odpowiedzi.erase(Odpowiedzi.begin());
            return odpowiedz;
        });
    }
    // Clears the static hooks and window choices that would otherwise leak into the next test. It
    // does not cover every hook: the dialogs for hiding and categories, the progress runner and
    // the button press are reset by the tests that set them.
    void TearDown() override
    {
        OknoWyboru::Wybor.reset();
        OknoWyboru::Wszystkie = false;
        TxTools::UstawObslugeMsgBox({});
        TDmQORListaTowarow::UstawWeryfikacjeHasla({});
        TDmQORListaTowarow::UstawRegulyAsortymentow({});
        TDmQORListaTowarow::UstawModulEtykiet({});
        // Pointers are used because an initializer list cannot hold references and type_info
        // cannot be copied. An empty factory takes the place of the one registered in SetUp.
        for (const auto* typ :
             {&typeid(TDmQORListaAsortymentow), &typeid(TDmQORListaKategorii), &typeid(TDmQORListaMagazynow),
              &typeid(TDmQORListaKontrahentow), &typeid(TDmQORListaKrajow)})
            TDmQORListaElementow::ZarejestrujOkno(*typ, {});
        ListaTowarowTest::TearDown();
    }

    // Builds a list with the given ids marked but its rows not loaded, so PodajIlosc stays 0 until
    // an action refreshes it; several tests use that to tell whether a refresh happened. Ids are
    // not checked against the goods, which lets tests mark ones that do not exist.
    TLista Zaznaczona(const std::vector<int>& idy, TDmQORWDWykazy* wykazy = nullptr)
    {
        TLista lista = Lista(wykazy);
        // Both pauses are set to zero so that a run over several batches or goods does not wait
        // between them.
        lista->PauzaPartiiMs = 0;
        lista->PauzaTowarowMs = 0;
        for (int id : idy)
            lista->ZaznaczoneTowary.Add(id);
        return lista;
    }


    // Goods 1..n with their UkrycNaKasie.
    void Towary(int n, const QVariant& ukryc)
    {
        // The recursive query counts from 1 up to :N in one statement: with n = 300 it yields
        // codes T1 to T300 and stops when i reaches 300. The callers also rely on TowId being 1 to
        // n, so the goods table has to be empty and its ids unused before the call.
        Baza().ExecSQL(u"insert into Towar (Kod, UkrycNaKasie) "
                       "with recursive n(i) as (select 1 union all select i + 1 from n where i < :N) "
                       "select 'T' || i, :U from n"_s,
                       {{u"N"_s, n}, {u"U"_s, ukryc}});
    }

    // Boxes in the order shown. Tests that click several times either clear this or look at
    // back(), which is the result box when a run has ended.
    std::vector<Komunikat> Komunikaty;
    // Answers still to be given; assigning a new list discards any left over from an earlier
    // click.
    std::vector<int> Odpowiedzi;
};

// The tests below are written with TEST_P, so they run once for each parameter the suite is
// instantiated with.
TRELVO_NA_OBU_SILNIKACH(AkcjeGrupoweTest);

// Six goods cover the cases: four in the old assortment with different CKU and lock values, one
// already in the target and one with no assortment. Only the first four are candidates for a
// change. A null AsId stays null here, unlike the category change, which also fills goods that had
// no category.
TEST_P(AkcjeGrupoweTest, AssortmentChangeLogsOldAndNewAndLeavesOutWhatHeadOfficeManagesOnAShop)
{
    const int napoje = Asortyment(u"Napoje"_s);
    const int soki = Asortyment(u"Soki"_s, napoje);
    const int wlasny = DodajTowar(u"1"_s, {{u"AsId"_s, napoje}, {u"CKU"_s, u""_s}});
    const int zablokowany =
        DodajTowar(u"2"_s, {{u"AsId"_s, napoje}, {u"CKU"_s, u"C2"_s}, {u"BlokZmian"_s, 1}});
    const int centralny =
        DodajTowar(u"3"_s, {{u"AsId"_s, napoje}, {u"CKU"_s, u"C3"_s}, {u"BlokZmian"_s, QVariant()}});
    const int bezCKU = DodajTowar(u"4"_s, {{u"AsId"_s, napoje}, {u"CKU"_s, QVariant()}});
    const int juzWSokach = DodajTowar(u"5"_s, {{u"AsId"_s, soki}});
    const int bezAsortymentu = DodajTowar(u"6"_s, {{u"AsId"_s, QVariant()}});
    const std::vector<int> wszystkie{wlasny, zablokowany, centralny, bezCKU, juzWSokach, bezAsortymentu};
    // Builds the expected log row as action, goods id and text: for goods 3 moved from assortment
    // 1 to 2 it gives "208:3:z 1 na 2". The 9 passed to Zmiany is the table number under which
    // changes of goods are logged.
    auto z = [&](int id) { return u"208:%1:z %2 na %3"_s.arg(id).arg(napoje).arg(soki); };

    // Outside a chain nothing is left out, whatever head office would manage.
    UstawKonfiguracje(u"ReplTow"_s, u"Asortyment"_s, u"2"_s);
    auto lista = Zaznaczona(wszystkie);
    lista->OstatniAsortyment = soki;
    ZapisPostepu postep;
    // The worker is called directly, so no window or confirmation is involved; OstatniAsortyment
    // has to be set beforehand, as the handler would do from the chooser.
    lista->WykonajZmianeAsortymentu(postep);
    EXPECT_EQ(Posortowane(Zmiany(9)),
              Posortowane((QStringList{z(wlasny), z(zablokowany), z(centralny), z(bezCKU)})));
    EXPECT_EQ(lista->LiczbaZablokowanych, 0);
    // Four of the six need the change; the one already in the target and the one with a null
    // assortment are counted only among the marked.
    EXPECT_EQ(postep.Linia2, u"Zmiana potrzebna dla 4 z zaznaczonych 6"_s);
    // The four that moved and the one that was there from the start.
    EXPECT_EQ(Liczba(u"select count(*) from Towar where AsId = :S"_s, {{u"S"_s, soki}}), 5);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where AsId is null"_s), 1);

    // On a shop: mode 1 leaves out the locked central goods, mode 2 every central goods; a null CKU or lock
    // is neither. Past 255 marked ids the same goods are found.
    struct Przypadek {
        const char16_t* Tryb;
        std::vector<int> Zmienione;
    };
    // Mode 0 changes all four, mode 1 drops only the goods with both a CKU and a lock of 1, and
    // mode 2 drops that one and the central goods whose lock is null. An empty or null CKU keeps
    // goods in under each mode.
    for (const Przypadek& p :
         {Przypadek{u"0", {wlasny, zablokowany, centralny, bezCKU}},
          Przypadek{u"1", {wlasny, centralny, bezCKU}}, Przypadek{u"2", {wlasny, bezCKU}}}) {
        for (bool duzo : {false, true}) {
            // Puts the first four goods back into the old assortment for the next round. The limit
            // works because ids grow in the order of insertion, so the last two goods keep their
            // own AsId.
            Baza().ExecSQL(u"update Towar set AsId = :N where TowId <= :Id"_s,
                           {{u"N"_s, napoje}, {u"Id"_s, bezCKU}});
            // The log accumulates, so rows of the previous round would otherwise be compared with
            // this round's expectation.
            Baza().ExecSQL(u"delete from Zmiana"_s);
            UstawKonfiguracje(u"ReplTow"_s, u"Asortyment"_s, QString::fromUtf16(p.Tryb));
            // The list receives a raw pointer to this object, so it is declared first and
            // destroyed after the list.
            auto sklep = Sklep();
            auto wSklepie = Zaznaczona(wszystkie, sklep.get());
            // Three hundred ids that match no goods raise the marked set from 6 to 306. The
            // expected rows do not change, so a difference here points at how large sets are
            // handled.
            if (duzo)
                for (int i = 1000; i < 1300; ++i)
                    wSklepie->ZaznaczoneTowary.Add(i);
            wSklepie->OstatniAsortyment = soki;
            ZapisPostepu p2;
            wSklepie->WykonajZmianeAsortymentu(p2);
            QStringList oczekiwane;
            for (int id : p.Zmienione)
                oczekiwane << z(id);
            EXPECT_EQ(Posortowane(Zmiany(9)), Posortowane(oczekiwane))
                << QString::fromUtf16(p.Tryb).toStdString() << duzo;
            // Four candidates less the changed ones: 0, 1 and 2 left out for modes 0, 1 and 2.
            EXPECT_EQ(wSklepie->LiczbaZablokowanych, int(4 - p.Zmienione.size()))
                << QString::fromUtf16(p.Tryb).toStdString();
        }
    }
}

// The rules hook is asked up to twice for one change, first about points and then about the other
// rules, and a true answer leads to a question for the operator. The test counts the questions
// that go through the window thread and checks that nothing is written before the last one is
// accepted.
TEST_P(AkcjeGrupoweTest, LoyaltyWarningsAreAskedInTheWindowThreadAndADeclineChangesNothing)
{
    const int napoje = Asortyment(u"Napoje"_s);
    const int soki = Asortyment(u"Soki"_s, napoje);
    const int towar = DodajTowar(u"1"_s, {{u"AsId"_s, napoje}});
    std::vector<std::pair<bool, bool>> pytania;
    TMacSetOfIntegers asortymenty;
    // Returning true makes both warnings apply, and the recorded flag pairs show which rule was
    // asked and in what order.
    TDmQORListaTowarow::UstawRegulyAsortymentow(
        [&](TDmQORWDWykazy&, const TMacSetOfIntegers& a, bool punkty, bool inne) {
            pytania.emplace_back(punkty, inne);
            asortymenty = a;
            return true;
        });
    auto lista = Zaznaczona({towar});
    lista->OstatniAsortyment = soki;

    // Declining the points warning skips the other one and writes nothing.
    Odpowiedzi = {7};
    ZapisPostepu postep;
    lista->WykonajZmianeAsortymentu(postep);
    // One question went through the window thread, because the refusal ended the run before the
    // second rule was looked at.
    EXPECT_EQ(postep.WWatkuOkna, 1);
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_EQ(Komunikaty[0].Tytul, u"Ostrzeżenie"_s);
    EXPECT_EQ(Komunikaty[0].Flagi, 308);
    EXPECT_TRUE(Komunikaty[0].Tekst.endsWith(u"\n\nKontynuować zmianę asortymentu?"_s));
    EXPECT_EQ(pytania, (std::vector<std::pair<bool, bool>>{{true, false}}));
    // The rules receive the assortment the goods leave as well as the one they go to, since either
    // may be bound to a promotion of its own.
    EXPECT_EQ(asortymenty.Values(), (std::vector<int>{napoje, soki}));
    EXPECT_TRUE(Zmiany(9).isEmpty());
    EXPECT_EQ(lista->LiczbaZmienionych, 0);

    // One answer for each of the two warnings; only after both does the single change row appear.
    Odpowiedzi = {6, 6};
    ZapisPostepu zgoda;
    lista->WykonajZmianeAsortymentu(zgoda);
    EXPECT_EQ(zgoda.WWatkuOkna, 2);
    EXPECT_TRUE(Komunikaty.back().Tekst.startsWith(u"Zmiana asortymentu dla wybranych towarów"_s));
    EXPECT_EQ(Zmiany(9).size(), 1);

    // With the online loyalty service on, the points warning is not asked; the other rules still are.
    Baza().ExecSQL(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Brenvo', 'FidrexOnline', '1')"_s);
    pytania.clear();
    Komunikaty.clear();
    // The goods now sit in the former target, so the direction is reversed; with the same target
    // there would be nothing to change.
    lista->OstatniAsortyment = napoje;
    Odpowiedzi = {6};
    ZapisPostepu online;
    lista->WykonajZmianeAsortymentu(online);
    EXPECT_EQ(pytania, (std::vector<std::pair<bool, bool>>{{false, true}}));
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_TRUE(Komunikaty[0].Tekst.startsWith(u"Zmiana asortymentu dla wybranych towarów"_s));
    // One row from the accepted change before and one from this one, as the log is not cleared in
    // between.
    EXPECT_EQ(Zmiany(9).size(), 2);
}

// The result boxes of a group change take their captions under ids of their own, apart from the question's:
// a language that words them differently is shown in each box.
TEST_P(AkcjeGrupoweTest, ResultBoxesTakeTheirCaptionsUnderTheirOwnIds)
{
    const int napoje = Asortyment(u"Napoje"_s);
    const int soki = Asortyment(u"Soki"_s, napoje);
    const int towar = DodajTowar(u"1"_s, {{u"AsId"_s, napoje}});
    // This handler opens a dialog of its own instead of a message box. The hook accepts with the
    // value 1, and so the handler's entry in the table below has no scripted answers.
    TDmQORListaTowarow::UstawWyborUkrycNaKasie([](int, int, int& wartosc) {
        wartosc = 1;
        return true;
    });
    // An id of -1 asks for the category to be removed, so the test needs no category row.
    TDmQORListaTowarow::UstawWyborKategorii([](TDmQORListaKategorii&, int& id) {
        id = -1;
        return true;
    });
    using TAkcja = void (TDmQORListaTowarow::*)();
    // Pairs each handler with the caption id of its success box, the caption id of its
    // interruption box and the answers its question needs.
    const struct {
        TAkcja Akcja;
        const char* Sukces;
        const char* Przerwanie;
        std::vector<int> Odpowiedzi;
    } przypadki[] = {
        {&TDmQORListaTowarow::PMIAkcjaGrupowaZmianaAsortymentuClick, "TxToolsMsgBox_00005", "TxToolsMsgBox_00003",
         {6}},
        {&TDmQORListaTowarow::PMIAkcjaGrupowaZmianaKategoriiClick, "TxToolsMsgBox_00009", "TxToolsMsgBox_00007",
         {6}},
        {&TDmQORListaTowarow::PMIAkcjaGrupowaWysylajNaUrzadzeniaClick, "MLiPMIAkcjaTxToolsMsgBox_00011",
         "MLiPMIAkcjaTxToolsMsgBox_00009", {6}},
        {&TDmQORListaTowarow::PMIAkcjaAktualizacjaDoZamknietejZmianyFiskalnejClick,
         "MLiPMIAkcjaTxToolsMsgBox_00027", "MLiPMIAkcjaTxToolsMsgBox_00025", {6}},
        {&TDmQORListaTowarow::PMIAkcjaGrupowaUkrycNaKasieClick, "TxToolsMsgBox_00013", "TxToolsMsgBox_00011", {}},
        {&TDmQORListaTowarow::PMIAkcjaGrupowaPodlegaOOClick, "MLiPMIAkcjaTxToolsMsgBox_00031",
         "MLiPMIAkcjaTxToolsMsgBox_00029", {6}},
        {&TDmQORListaTowarow::PMIAkcjaGrupowaWysylacNaSklepInternetowyClick, "MLiPMIAkcjaTxToolsMsgBox_00023",
         "MLiPMIAkcjaTxToolsMsgBox_00021", {6}},
        {&TDmQORListaTowarow::PMIAkcjaGrupowaAktwynyWSklepieInterClick, "MLiPMIAkcjaTxToolsMsgBox_00019",
         "MLiPMIAkcjaTxToolsMsgBox_00017", {6}},
    };
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(u"jezyk.txt"_s);
    {
        // The inner block closes the file before the language is loaded; without it the text could
        // still sit in the write buffer.
        QFile plik(sciezka);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
        // Each line gives a caption id a translation equal to the id itself, so the caption of a
        // box reveals which id it was looked up under.
        for (const auto& p : przypadki)
            for (const char* id : {p.Sukces, p.Przerwanie})
                plik.write(QByteArray("QorWyDok_DQorLiTw\t") + id + '\t' + id + '\n');
    }
    ASSERT_TRUE(TMLgTools::LoadLanguage(sciezka));
    // The first pass lets the runs finish, the second replaces the progress runner with one that
    // returns false without calling the operation, so each handler takes its interruption path.
    for (const bool przerwana : {false, true}) {
        if (przerwana)
            UstawWykonawcePostepu([](TDmQORWDWykazy*, bool, const QList<QPixmap>*, const TOperacjaZPostepem&) {
                return false;
            });
        for (const auto& p : przypadki) {
            auto lista = Zaznaczona({towar});
            OknoWyboru::Wybor = std::vector<int>{soki};
            Komunikaty.clear();
            Odpowiedzi = p.Odpowiedzi;
            (lista.get()->*p.Akcja)();
            ASSERT_FALSE(Komunikaty.empty()) << p.Sukces;
            // The last box is the result; a question, where there is one, comes before it.
            EXPECT_EQ(Komunikaty.back().Tytul.toStdString(), przerwana ? p.Przerwanie : p.Sukces);
            EXPECT_EQ(Komunikaty.back().Flagi, przerwana ? 48 : 64) << p.Sukces;
        }
    }
    // The progress runner and the loaded language are global and TearDown does not touch them, so
    // they are restored here together with the two dialog hooks.
    UstawWykonawcePostepu({});
    TMLgTools::UnloadLanguage();
    TDmQORListaTowarow::UstawWyborUkrycNaKasie({});
    TDmQORListaTowarow::UstawWyborKategorii({});
}

// Three goods start with no category, the old one and the target one. The change skips only the
// goods already in the target, and goods without a category get a log row with an empty old value.
TEST_P(AkcjeGrupoweTest, CategoryChangeAndRemovalLogTheOldValueOrNothing)
{
    Baza().ExecSQL(u"insert into Kategoria (Nazwa) values ('A')"_s);
    // The id has to be read straight after the insert it belongs to, before another insert
    // replaces it.
    const int a = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into Kategoria (Nazwa) values ('B')"_s);
    const int b = Baza().PobierzAutoId();
    const int bez = DodajTowar(u"1"_s, {{u"KatId"_s, QVariant()}});
    const int wA = DodajTowar(u"2"_s, {{u"KatId"_s, a}});
    const int wB = DodajTowar(u"3"_s, {{u"KatId"_s, b}});
    auto lista = Zaznaczona({bez, wA, wB});
    lista->OstatniaKategoria = b;
    ZapisPostepu postep;
    lista->WykonajZmianeKategorii(postep);
    // The two spaces in "z  na" are the empty old value. Goods wB already has category b and gets
    // no row.
    EXPECT_EQ(Posortowane(Zmiany(9)),
              Posortowane((QStringList{u"210:%1:z  na %2"_s.arg(bez).arg(b),
                                       u"210:%1:z %2 na %3"_s.arg(wA).arg(a).arg(b)})));

    // Removal writes again goods that have no category.
    Baza().ExecSQL(u"delete from Zmiana"_s);
    // After the change above all three goods are in category b, so one is emptied again to give
    // the removal a case with nothing to remove.
    Baza().ExecSQL(u"update Towar set KatId = null where TowId = :Id"_s, {{u"Id"_s, bez}});
    // The value -1 stands for no category, and the log text then ends in "na null".
    lista->OstatniaKategoria = -1;
    lista->WykonajZmianeKategorii(postep);
    // Three rows are expected for three goods, one of them with an empty old value, because the
    // removal does not skip goods that are already without a category.
    EXPECT_EQ(Posortowane(Zmiany(9)),
              Posortowane({u"210:%1:z  na null"_s.arg(bez), u"210:%1:z %2 na null"_s.arg(wA).arg(b),
                           u"210:%1:z %2 na null"_s.arg(wB).arg(b)}));
    EXPECT_EQ(Liczba(u"select count(*) from Towar where KatId is null"_s), 3);
}

// Follows the handler through cancel, No, Yes and a repeat with nothing to change, and then the
// refusal for lack of a right. The loaded row count serves as the sign of whether the list was
// refreshed.
TEST_P(AkcjeGrupoweTest, AssortmentHandlerAsksWithThePathAndChangesOnlyAfterYes)
{
    const int napoje = Asortyment(u"Napoje"_s);
    const int soki = Asortyment(u"Soki"_s, napoje);
    const int t1 = DodajTowar(u"1"_s, {{u"AsId"_s, napoje}});
    const int t2 = DodajTowar(u"2"_s, {{u"AsId"_s, napoje}});
    auto lista = Zaznaczona({t1, t2});

    // A cancelled choice forgets the last one and asks nothing.
    lista->OstatniAsortyment = napoje;
    // Wybor is still empty here, so the window reports a cancel. The handler resets the remembered
    // assortment from a valid id to -1, so that an old choice cannot be applied by a later run.
    lista->PMIAkcjaGrupowaZmianaAsortymentuClick();
    EXPECT_EQ(lista->OstatniAsortyment, -1);
    EXPECT_TRUE(Komunikaty.empty());

    OknoWyboru::Wybor = std::vector<int>{soki};
    Odpowiedzi = {7};
    lista->PMIAkcjaGrupowaZmianaAsortymentuClick();
    ASSERT_EQ(Komunikaty.size(), 1u);
    // The question shows the id and the full path from the parent, so two assortments with the
    // same name can be told apart.
    EXPECT_EQ(Komunikaty[0].Tekst, u"Zaznaczono towarów: 2.\r\nCzy wszystkie te towary przenieść teraz do "
                                   "asortymentu\r\n[id = %1] Napoje / Soki?"_s.arg(soki));
    EXPECT_EQ(Komunikaty[0].Flagi, 292);
    EXPECT_TRUE(Zmiany(9).isEmpty());
    EXPECT_EQ(lista->PodajIlosc(), 0); // no refresh after No

    // The scripted No has been used up, so this click gets the default Yes.
    lista->PMIAkcjaGrupowaZmianaAsortymentuClick();
    EXPECT_EQ(Zmiany(9).size(), 2);
    EXPECT_EQ(Komunikaty.back().Tekst, u"Operacja zakończona pomyślnie."_s);
    EXPECT_EQ(Komunikaty.back().Flagi, 64);
    // The refresh after the run has loaded both goods into a list that was empty until now.
    EXPECT_EQ(lista->PodajIlosc(), 2);
    // Nothing left to change.
    lista->PMIAkcjaGrupowaZmianaAsortymentuClick();
    EXPECT_EQ(Komunikaty.back().Tekst, u"Operacja zakończona - nie dokonano zmian w towarach."_s);

    // Without right 142 the handler does nothing, though the menu may have shown the item.
    Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj = 142"_s);
    const std::unique_ptr<TQORBazaDanych> bezPrawa = Db().NowePolaczenie();
    // A new connection is needed because rights are read once per connection; the fixture's own
    // would still hold right 142.
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, bezPrawa.get());
    auto ograniczona = Zaznaczona({t1, t2}, wykazy.get());
    const size_t ile = Komunikaty.size();
    // Both entrances are tried, the dispatcher by action number and the handler itself. Neither
    // may add a box, which the unchanged count shows.
    ograniczona->AkcjaGrupowaClick(agZmianaAsortymentu);
    ograniczona->PMIAkcjaGrupowaZmianaAsortymentuClick();
    EXPECT_EQ(Komunikaty.size(), ile);
}

// A run that fails part way has written what it committed: the list shows it, and the error goes on.
TEST_P(AkcjeGrupoweTest, AFailedGroupActionStillReloadsTheList)
{
    const int t1 = DodajTowar(u"1"_s);
    const int t2 = DodajTowar(u"2"_s);
    auto lista = Zaznaczona({t1, t2});
    // The marked ids alone do not load rows, so the count of 2 at the end can come only from the
    // reload after the failure.
    ASSERT_EQ(lista->PodajIlosc(), 0);
    // The error is shown, then the warning of a run that did not finish.
    EXPECT_FALSE(lista->WykonajAkcjeGrupowa(
        u"Test"_s, [](TPostep&) { throw std::runtime_error("Błąd zapisu"); }, [] { return QString(); },
        u"Przerwano"_s, false));
    // The exception does not leave WykonajAkcjeGrupowa: it becomes a box with the error text, then
    // the interruption text follows, and the function returns false.
    ASSERT_EQ(Komunikaty.size(), 2u);
    // Text and flags are joined with a bar so that one failed comparison prints both.
    EXPECT_EQ(Komunikaty[0].Tekst + u'|' + QString::number(Komunikaty[0].Flagi), u"Błąd zapisu|16"_s);
    EXPECT_EQ(Komunikaty[1].Tekst + u'|' + QString::number(Komunikaty[1].Flagi), u"Przerwano|48"_s);
    // The reload happens although the operation threw, since a real run may have committed part of
    // its work before the error.
    EXPECT_EQ(lista->PodajIlosc(), 2);
}

// In PoziomCen, 1 marks goods not sent to devices and 0 goods that are sent. Switching writes only
// to goods in the opposite state, and a null is in neither, so it survives both directions.
TEST_P(AkcjeGrupoweTest, SendingToDevicesSwitchesOnlyGoodsInTheOtherStateOneByOne)
{
    const int nieWysylany = DodajTowar(u"1"_s, {{u"PoziomCen"_s, 1}});
    const int wysylany = DodajTowar(u"2"_s, {{u"PoziomCen"_s, 0}});
    const int bezPoziomu = DodajTowar(u"3"_s, {{u"PoziomCen"_s, QVariant()}});
    // Gives the goods a shop row that could be stamped. Without it the final check for missing
    // stamps would pass on an empty table.
    Baza().ExecSQL(u"insert into SklepFlagi (SklepId, TowId) values (1, :Id)"_s, {{u"Id"_s, nieWysylany}});
    auto lista = Zaznaczona({nieWysylany, wysylany, bezPoziomu});

    // Cancel changes nothing; Yes switches sending on.
    Odpowiedzi = {2, 6};
    lista->PMIAkcjaGrupowaWysylajNaUrzadzeniaClick();
    // A cancelled question is not followed by a result box.
    EXPECT_EQ(Komunikaty.size(), 1u);
    EXPECT_EQ(Komunikaty[0].Flagi, 35);
    lista->PMIAkcjaGrupowaWysylajNaUrzadzeniaClick();
    // Switching on is logged as action 218 and switching off as 219, in both cases with no further
    // text.
    EXPECT_EQ(Zmiany(9), QStringList{u"218:%1:"_s.arg(nieWysylany)});
    EXPECT_EQ(Komunikaty.back().Tytul, u"Zmiana parametru: Wysyłaj na urządzenia"_s);
    EXPECT_EQ(Komunikaty.back().Flagi, 64);

    lista->WysylacNaUrzadzenia = false;
    ZapisPostepu postep;
    lista->WykonajWysylajNaUrzadzenia(postep);
    // Two goods need switching off: the one switched on a moment ago and the one sent from the
    // start. The null one is not counted.
    EXPECT_EQ(postep.Linie3, QStringList{u"Gotowe dla: 0 z 2"_s});
    // The first row belongs to the earlier switching on and is skipped. The rest is compared
    // without sorting, because goods handled one at a time are logged in a fixed order.
    EXPECT_EQ(Zmiany(9).mid(1), (QStringList{u"219:%1:"_s.arg(nieWysylany), u"219:%1:"_s.arg(wysylany)}));
    EXPECT_EQ(Liczba(u"select count(*) from Towar where PoziomCen = 1"_s), 2);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where PoziomCen is null"_s), 1);
    // Outside a chain the shops are not stamped.
    EXPECT_EQ(Liczba(u"select count(*) from SklepFlagi where ZmianaIstotna is not null"_s), 0);
}

// The label module is replaced by callbacks that choose a printer, take one label and close the
// job. The test checks that the choice made in the first callback reaches each label and that a
// job is closed once.
TEST_P(AkcjeGrupoweTest, LabelsOfTheMarkedGoodsGoIntoOneJobWithTheirPricesFromTheBuffer)
{
    // The price 0.00004 is not zero, yet it counts as missing on the label.
    const int a = DodajTowar(u"1"_s, {{u"CenaDet"_s, 3.49}, {u"CenaEw"_s, 0.00004}, {u"CenaHurt"_s, 2.0}});
    const int b = DodajTowar(u"2"_s, {{u"CenaDet"_s, 0}});
    // Labels take their prices from this buffer, so it is loaded after the goods have been
    // inserted.
    Wykazy().PodajBuforTowarow()->WczytajWszystko(0);
    int wybory = 0, zakonczenia = 0;
    bool wybierz = false;
    std::vector<TDmQORListaTowarow::TEtykietaTowaru> etykiety;
    TDmQORListaTowarow::UstawModulEtykiet(
        {[&](int& drukarka, int& kopie, QString& waluta) {
             ++wybory;
             // The number of copies arrives preset to 1, so a module that does not touch it prints
             // one label per goods.
             EXPECT_EQ(kopie, 1);
             drukarka = 2;
             kopie = 3;
             waluta = u"PLN"_s;
             return wybierz;
         },
         [&](int drukarka, int kopie, const TDmQORListaTowarow::TEtykietaTowaru& e) {
             EXPECT_EQ(drukarka, 2);
             EXPECT_EQ(kopie, 3);
             etykiety.push_back(e);
         },
         [&](int) { ++zakonczenia; },
         {},
         {}});
    // The id -5 matches no goods. It still counts in the question, which says 3, but produces no
    // label, so two labels are printed.
    auto lista = Zaznaczona({-5, a, b});

    // A cancelled printer prints nothing, yet the list is refreshed after Yes.
    lista->PMIAkcjaGrupowaWydrukEtykietClick();
    EXPECT_EQ(Komunikaty.size(), 1u);
    EXPECT_EQ(Komunikaty[0].Tekst,
              u"Zaznaczono towarów: 3.\r\nWykonać teraz zbiorczy wydruk etykiet dla tych towarów?"_s);
    EXPECT_EQ(Komunikaty[0].Flagi, 36);
    EXPECT_TRUE(etykiety.empty());
    // The refresh follows the Yes to the question, not the printing, so the rows are loaded even
    // though no printer was chosen.
    EXPECT_EQ(lista->PodajIlosc(), 2);

    wybierz = true;
    lista->PMIAkcjaGrupowaWydrukEtykietClick();
    EXPECT_EQ(wybory, 2);
    // Two clicks opened the printer choice twice, but only the accepted one started and closed a
    // job.
    EXPECT_EQ(zakonczenia, 1);
    ASSERT_EQ(etykiety.size(), 2u);
    EXPECT_EQ(etykiety[0].TowId, a);
    EXPECT_EQ(etykiety[0].Waluta, u"PLN"_s);
    EXPECT_DOUBLE_EQ(etykiety[0].Ceny[1], 3.49);
    // The slots hold CenaEw, CenaDet, CenaHurt, CenaNoc and CenaDod in that order. Here 3.49 and
    // 2.0 are present, 0.00004 is too small, and the last two were not given.
    EXPECT_EQ(etykiety[0].JestCena, (std::array<bool, 5>{false, true, true, false, false}));
    EXPECT_EQ(etykiety[1].JestCena, (std::array<bool, 5>{}));
    EXPECT_EQ(Komunikaty.back().Tytul, u"Drukowanie etykiet"_s);
}

// Each call first shows the current choice of warehouses and then opens the chooser, so the text
// of a box reflects the call before it. The answer 1 goes on and 2 gives up.
TEST_P(AkcjeGrupoweTest, StockWarehousesAreShownChosenAndHandedToTheBuffer)
{
    // The ids 1 to 3 used below are those of A, B and C, which holds as long as the table starts
    // empty.
    for (const char16_t* nazwa : {u"A", u"B", u"C"})
        Baza().ExecSQL(u"insert into Magazyn (Nazwa) values (:N)"_s, {{u"N"_s, QString::fromUtf16(nazwa)}});
    auto lista = Lista();
    TQORBuforTowarow& bufor = *Wykazy().PodajBuforTowarow();
    TMacSetOfIntegers magazyny;

    Odpowiedzi = {2};
    EXPECT_FALSE(lista->ZmienMagazynyStanow());
    EXPECT_TRUE(Komunikaty[0].Tekst.contains(u"Teraz nie jest wybrany żaden magazyn."_s));
    EXPECT_EQ(Komunikaty[0].Flagi, 65);

    Odpowiedzi = {1};
    OknoWyboru::Wybor = std::vector<int>{2};
    EXPECT_TRUE(lista->ZmienMagazynyStanow());
    // The buffer returns true when a restriction is set and fills the set with its ids.
    EXPECT_TRUE(bufor.PodajMagazynyStanow(magazyny));
    EXPECT_EQ(magazyny.Values(), std::vector<int>{2});

    Odpowiedzi = {1};
    OknoWyboru::Wybor = std::vector<int>{1, 2, 3};
    EXPECT_TRUE(lista->ZmienMagazynyStanow());
    // The box was shown before the new choice of three, so it still names warehouse B.
    EXPECT_TRUE(Komunikaty.back().Tekst.contains(u"Teraz jest wybrany magazyn \"B\" (id: 2).\r\n"_s));
    Odpowiedzi = {1};
    // An accepted window with nothing marked lifts the restriction, so the buffer then returns
    // false.
    OknoWyboru::Wybor = std::vector<int>{};
    EXPECT_TRUE(lista->ZmienMagazynyStanow());
    EXPECT_TRUE(Komunikaty.back().Tekst.contains(u"Teraz są wybrane 3 magazyny."_s));
    EXPECT_FALSE(bufor.PodajMagazynyStanow(magazyny));
}

// Shows the batch limit of 255 ids and that a batch is one transaction covering the goods, their
// change rows and the shop stamps. The second half forces an error in the second batch to see what
// remains.
TEST_P(AkcjeGrupoweTest, BatchedRewriteCommitsEachBatchWithItsChangeRowsAndShopStamps)
{
    Towary(300, 0);
    // Leaves goods 1 to 256 to be changed, one more than fits into a batch, and 44 already in the
    // target state.
    Baza().ExecSQL(u"update Towar set UkrycNaKasie = 1 where TowId > 256"_s);
    // One row per goods in shop 1, so the number of stamped rows can be compared directly with the
    // number of changed goods.
    Baza().ExecSQL(u"insert into SklepFlagi (SklepId, TowId) select 1, TowId from Towar"_s);
    auto centrala = Centrala();
    std::vector<int> wszystkie;
    for (int i = 1; i <= 300; ++i)
        wszystkie.push_back(i);
    auto lista = Zaznaczona(wszystkie, centrala.get());
    lista->WartoscUkrycNaKasie = 1;
    ZapisPostepu postep;
    lista->WykonajUkrycNaKasie(postep);
    // Progress is reported once per batch: 255 goods in the first and the single remaining one in
    // the second.
    EXPECT_EQ(postep.Linie3, (QStringList{u"Gotowe dla: 255 z 256"_s, u"Gotowe dla: 256 z 256"_s}));
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Akcja = 204 and Tabela = 9 and TabId <= 256"_s),
              256);
    // Goods already hidden get nothing: no change row, no stamp.
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana"_s), 256);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where ZmianaIstotna is not null"_s), 256);
    EXPECT_EQ(Liczba(u"select count(*) from SklepFlagi where ZmianaIstotna is not null"_s), 256);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where UkrycNaKasie = 1"_s), 300);

    // A failing statement rolls its own batch back; the batch before it stays.
    Baza().ExecSQL(u"delete from Zmiana"_s);
    int partie = 0;
    // Selects all 300 ids without looking at their state, so the batches hold 255 and 45 goods.
    auto analiza = [&](TMacSetOfIntegers& potrzebne, TPostep&) {
        for (int i = 1; i <= 300; ++i)
            potrzebne.Add(i);
    };
    // The ids arrive as text ready to be placed between the brackets of an "in" condition.
    auto partia = [&](const QString& idy) {
        Baza().ExecSQL(u"update Towar set UkrycNaKasie = 2, Zmiana = getdate(), ZmianaIstotna = getdate() "
                       "where TowId in ("_s +
                       idy + u')');
        // The error comes after this batch's own update has succeeded, so its 45 goods must be
        // undone by the rollback and are not merely left unreached.
        if (++partie == 2)
            Baza().ExecSQL(u"update Nieistniejaca set X = 1"_s);
    };
    ZapisPostepu drugi;
    EXPECT_ANY_THROW(lista->ZmienTowaryPartiami(drugi, u"Test"_s, 204, analiza, partia));
    // The 255 goods of the first batch keep the new value together with their 255 log rows, and
    // none of the second batch shows.
    EXPECT_EQ(Liczba(u"select count(*) from Towar where UkrycNaKasie = 2"_s), 255);
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana"_s), 255);
    // The failed batch must not leave its transaction open, or later statements on this connection
    // would join it.
    EXPECT_FALSE(Baza().GetCzyWTransakcji());
}

// A null in UkrycNaKasie counts as 0: target 0 leaves it alone, targets 1 and 2 change it. The
// condition therefore has two alternatives, and both have to be limited to the marked ids.
TEST_P(AkcjeGrupoweTest, HidingConditionsRestrictBothAlternativesToTheMarkedGoods)
{
    const int pusty = DodajTowar(u"1"_s, {{u"UkrycNaKasie"_s, QVariant()}});
    const int nie = DodajTowar(u"2"_s, {{u"UkrycNaKasie"_s, 0}});
    const int tak = DodajTowar(u"3"_s, {{u"UkrycNaKasie"_s, 1}});
    const int usunac = DodajTowar(u"4"_s, {{u"UkrycNaKasie"_s, 2}});
    // Not marked, but null like the goods that do change, so it would be caught if the null
    // alternative were not tied to the marked ids.
    const int obcy = DodajTowar(u"5"_s, {{u"UkrycNaKasie"_s, QVariant()}});
    struct Przypadek {
        int Cel;
        std::vector<int> Zmienione;
    };
    for (const Przypadek& p :
         {Przypadek{0, {tak, usunac}}, Przypadek{1, {pusty, nie, usunac}}, Przypadek{2, {pusty, nie, tak}}}) {
        Baza().ExecSQL(u"delete from Zmiana"_s);
        auto lista = Zaznaczona({pusty, nie, tak, usunac});
        lista->WartoscUkrycNaKasie = p.Cel;
        ZapisPostepu postep;
        lista->WykonajUkrycNaKasie(postep);
        QStringList oczekiwane;
        for (int id : p.Zmienione)
            oczekiwane << u"204:%1:"_s.arg(id);
        EXPECT_EQ(Posortowane(Zmiany(9)), Posortowane(oczekiwane)) << p.Cel;
        // Restores the four starting values for the next round; the else branch gives the unmarked
        // goods its null back.
        Baza().ExecSQL(
            u"update Towar set UkrycNaKasie = case TowId when :P then null when :N then 0 when :T then 1 "
            "when :U then 2 else null end"_s,
            {{u"P"_s, pusty}, {u"N"_s, nie}, {u"T"_s, tak}, {u"U"_s, usunac}});
    }
    // The log is emptied at the start of each round, so this looks at the last one. In the earlier
    // rounds an extra row would already fail the comparison with the whole log.
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where TabId = :Id"_s, {{u"Id"_s, obcy}}), 0);
}

// The filter removes locked goods from the marked set before the dialog opens. It has to tell
// apart goods partly locked, where the action goes on with the rest, and goods all locked, where
// the handler stops.
TEST_P(AkcjeGrupoweTest, LockFilterOnAShopLeavesOutWhatHeadOfficeManagesAndStopsWhenNothingIsLeft)
{
    const int wlasny = DodajTowar(u"1"_s, {{u"CKU"_s, u""_s}, {u"UkrycNaKasie"_s, 0}});
    const int bezCKU = DodajTowar(u"2"_s, {{u"CKU"_s, QVariant()}, {u"UkrycNaKasie"_s, 0}});
    const int zablokowany =
        DodajTowar(u"3"_s, {{u"CKU"_s, u"C3"_s}, {u"BlokZmian"_s, 1}, {u"UkrycNaKasie"_s, 0}});
    const int bezBlokady = DodajTowar(u"4"_s, {{u"CKU"_s, u"C4"_s}, {u"BlokZmian"_s, QVariant()}});
    const std::vector<int> wszystkie{wlasny, bezCKU, zablokowany, bezBlokady};
    struct Przypadek {
        const char16_t* Tryb;
        std::vector<int> Zostaja;
    };
    for (const Przypadek& p : {Przypadek{u"0", wszystkie}, Przypadek{u"1", {wlasny, bezCKU, bezBlokady}},
                               Przypadek{u"2", {wlasny, bezCKU}}}) {
        for (bool duzo : {false, true}) {
            UstawKonfiguracje(u"ReplTow"_s, u"UkrycNaKasie"_s, QString::fromUtf16(p.Tryb));
            auto sklep = Sklep();
            auto lista = Zaznaczona(wszystkie, sklep.get());
            std::vector<int> zostaja = p.Zostaja;
            // The 252 extra ids bring the marked set to 256, just over the size of one batch. They
            // match no goods and must stay marked: the filter takes out what it finds locked
            // instead of keeping what it finds free.
            if (duzo)
                for (int i = 1000; i < 1252; ++i) {
                    lista->ZaznaczoneTowary.Add(i);
                    zostaja.push_back(i);
                }
            ZapisPostepu postep;
            lista->PominZablokowaneZCentrali(postep, 38);
            // Compared without sorting, because the extra ids are higher than the real ones and
            // the set returns its values in ascending order.
            EXPECT_EQ(lista->ZaznaczoneTowary.Values(), zostaja)
                << QString::fromUtf16(p.Tryb).toStdString() << duzo;
            EXPECT_EQ(lista->LiczbaZablokowanych, int(4 - p.Zostaja.size()));
        }
    }

    // Everything left out: "Brak towarów" and the silent abort, nothing asked or written.
    auto sklep = Sklep();
    // The setting is still at mode 2 from the last round, so both goods are locked: both have a
    // CKU, and in this mode the lock column does not matter.
    auto lista = Zaznaczona({zablokowany, bezBlokady}, sklep.get());
    TDmQORListaTowarow::UstawWyborUkrycNaKasie([](int, int, int&) {
        ADD_FAILURE();
        return false;
    });
    // After its warning the handler throws an interruption that leaves it, so the dialog is not
    // reached; the hook above would fail the test if it were.
    EXPECT_THROW(lista->PMIAkcjaGrupowaUkrycNaKasieClick(), EQORPrzerwanie);
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_EQ(Komunikaty[0].Tytul, u"Brak towarów"_s);
    EXPECT_EQ(Komunikaty[0].Tekst, u"Ponieważ wszystkie wybrane towary mają blokadę zmiany z centrali,\n"
                                   "nie można przeprowadzić grupowej operacji."_s);
    // Partly locked: the dialog sees the total and the locked ones; only the rest changes.
    auto czesc = Zaznaczona({wlasny, zablokowany}, sklep.get());
    // The dialog is given 2 as the total, with the locked goods included, and 1 as the locked
    // number, although the marked set has already been reduced.
    TDmQORListaTowarow::UstawWyborUkrycNaKasie([](int wszystkie, int zablokowane, int& wartosc) {
        EXPECT_EQ(wszystkie, 2);
        EXPECT_EQ(zablokowane, 1);
        wartosc = 1;
        return true;
    });
    czesc->PMIAkcjaGrupowaUkrycNaKasieClick();
    EXPECT_EQ(Zmiany(9), QStringList{u"204:%1:"_s.arg(wlasny)});
    TDmQORListaTowarow::UstawWyborUkrycNaKasie({});
}

// The flag is a row in Notatki with Kolejnosc 139. It counts as set when its text trimmed of
// spaces is exactly "1", so " 1 " is set and "10" is not.
TEST_P(AkcjeGrupoweTest, ReverseChargeRowIsSetOnceAndClearedOnlyWhereItReadsAsOne)
{
    const int brak = DodajTowar(u"1"_s);
    const int jest = DodajTowar(u"2"_s);
    const int zeSpacjami = DodajTowar(u"3"_s);
    const int dziesiec = DodajTowar(u"4"_s);
    auto notatka = [&](int id, const QString& tekst) {
        Baza().ExecSQL(
            u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (:T, 139, :X, 0)"_s,
            {{u"T"_s, id}, {u"X"_s, tekst}});
    };
    notatka(jest, u"1"_s);
    notatka(zeSpacjami, u" 1 "_s);
    notatka(dziesiec, u"10"_s);
    auto lista = Zaznaczona({brak, jest, zeSpacjami, dziesiec});

    // Clearing touches only rows reading as 1.
    Odpowiedzi = {7};
    // The answer 7 is the NIE of this question and clears the flag; it is a choice here, not a
    // refusal.
    lista->PMIAkcjaGrupowaPodlegaOOClick();
    EXPECT_EQ(Komunikaty[0].Tekst, u"Zaznaczono towarów: 4.\r\nZmienić ustawienie parametru \"Podlega "
                                   u"rozliczeniu Odwrotnym Obciążeniem\" "
                                   "na:\r\n\r\n TAK - podlega rozliczeniu OO\r\n NIE - nie podlega "
                                   "rozliczeniu OO\r\n ANULUJ - anulowanie "
                                   "operacji\r\n"_s);
    EXPECT_EQ(Posortowane(Zmiany(9)),
              Posortowane((QStringList{u"204:%1:"_s.arg(jest), u"204:%1:"_s.arg(zeSpacjami)})));
    // What remains is the row "10", which does not read as 1 and so was not deleted.
    EXPECT_EQ(Liczba(u"select count(*) from Notatki where Kolejnosc = 139"_s), 1);
    ASSERT_EQ(Komunikaty.size(), 2u);
    // The captions of the question and of the result differ in the case of one letter; they are
    // separate texts and both are fixed here.
    EXPECT_EQ(Komunikaty[0].Tytul, u"Zmiana parametru: Podlega rozliczeniu OO"_s);
    EXPECT_EQ(Komunikaty[1].Tytul, u"Zmiana parametru: podlega rozliczeniu OO"_s);

    // Setting writes one row "1" per goods: the stray "10" goes first.
    Baza().ExecSQL(u"delete from Zmiana"_s);
    lista->PodlegaOOWlaczyc = true;
    ZapisPostepu postep;
    lista->WykonajPodlegaOO(postep);
    // All four need a row now: one had none, two lost theirs in the clearing, and one holds "10".
    EXPECT_EQ(Zmiany(9).size(), 4);
    EXPECT_EQ(Liczba(u"select count(*) from Notatki where Kolejnosc = 139 and Tekst = '1'"_s), 4);
    // The same total as in the check above means that "10" was replaced and not kept beside the
    // new row.
    EXPECT_EQ(Liczba(u"select count(*) from Notatki where Kolejnosc = 139"_s), 4);
    ZapisPostepu ponownie;
    lista->WykonajPodlegaOO(ponownie);
    // A repeated run finds each goods with its "1" and selects nothing, so no duplicate rows can
    // build up.
    EXPECT_EQ(ponownie.Linia2, u"Zmiana potrzebna dla 0 z zaznaczonych 4"_s);
}

// Goods with a weight of 0 and a unit that is not one of weight are taken out before the question.
// A null weight is not treated as 0, so such goods stay marked and are changed.
TEST_P(AkcjeGrupoweTest, FoodFlagIsSetOnlyOnGoodsWithAWeightOrAUnitOfWeight)
{
    // The unit is written in capitals here and in small letters in the test of the questions, and
    // goods in it are accepted in both.
    Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('KG', 3)"_s);
    const int kg = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('szt', 0)"_s);
    const int szt = Baza().PobierzAutoId();
    const int bezWagi = DodajTowar(u"1"_s, {{u"Waga"_s, 0}, {u"JMId"_s, szt}});
    const int wKilogramach = DodajTowar(u"2"_s, {{u"Waga"_s, 0}, {u"JMId"_s, kg}, {u"Zywnosc"_s, 1}});
    const int wagaPusta = DodajTowar(u"3"_s, {{u"Waga"_s, QVariant()}, {u"JMId"_s, szt}});
    const int zWaga = DodajTowar(u"4"_s, {{u"Waga"_s, 500}, {u"JMId"_s, szt}, {u"Zywnosc"_s, 0}});

    // Nothing marked reads nothing.
    auto pusta = Zaznaczona({});
    ZapisPostepu postep;
    pusta->PominBezWagi(postep);
    EXPECT_EQ(pusta->LiczbaBezWagi, 0);

    auto lista = Zaznaczona({bezWagi, wKilogramach, wagaPusta, zWaga});
    lista->PMIAkcjaGrupowaZywnoscClick();
    ASSERT_FALSE(Komunikaty.empty());
    EXPECT_TRUE(Komunikaty[0].Tekst.startsWith(
        u"Zaznaczono towarów: 4.\r\nW tym 1 towarów bez wagi lub odpowiedniej jednostki.\r\n"_s));
    EXPECT_EQ(Komunikaty[0].Flagi, 35);
    // The filter alters the marked set of the list itself, so the goods left out are also unmarked
    // for whatever is done next.
    EXPECT_EQ(lista->ZaznaczoneTowary.Values(), (std::vector<int>{wKilogramach, wagaPusta, zWaga}));
    // The goods in kilograms already had the flag, so two rows are logged for the three goods that
    // stayed.
    EXPECT_EQ(Posortowane(Zmiany(9)), Posortowane({u"204:%1:"_s.arg(wagaPusta), u"204:%1:"_s.arg(zWaga)}));
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Zywnosc = 1"_s), 3);

    // Only weightless goods marked: "Brak towarów" and nothing asked.
    Komunikaty.clear();
    auto bez = Zaznaczona({bezWagi});
    EXPECT_THROW(bez->PMIAkcjaGrupowaZywnoscClick(), EQORPrzerwanie);
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_EQ(Komunikaty[0].Tytul, u"Brak towarów"_s);
}

// The questions with no choice before them, as the operator reads them; an answer but Yes changes nothing.
TEST_P(AkcjeGrupoweTest, ClosedShiftAndFoodQuestionsReadInFullAndOnlyYesGoesOn)
{
    Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('kg', 3)"_s);
    // The unit's id is read while the arguments are evaluated, before the goods are inserted, so
    // it is still the id of the JM row.
    const int towar = DodajTowar(u"1"_s, {{u"Waga"_s, 0}, {u"JMId"_s, Baza().PobierzAutoId()}});
    // A row with the export flag at 0, which a run going past the question would set to 1.
    Baza().ExecSQL(u"insert into KasTow (KasaId, TowId, ZmianyInne) values (1, :T, 0)"_s, {{u"T"_s, towar}});
    using TAkcja = void (TDmQORListaTowarow::*)();
    // Each case uses the answer that declines its box: 7 where only Yes and No are offered, 2
    // where No would itself be a choice.
    const struct {
        TAkcja Akcja;
        int Odpowiedz;
        QString Tekst, Tytul;
        int Flagi;
    } przypadki[] = {
        {&TDmQORListaTowarow::PMIAkcjaAktualizacjaDoZamknietejZmianyFiskalnejClick, 7,
         u"Operacja ustawia wskazanym towarom flagi eksportu \"aktualizacja do zamkniętej zmiany fiskalnej\".\r\n"
         "W celu wymuszenia eksportu wprowadzonych zmian należy uruchomić transmisję towarów w trybie "
         "\"aktualizacja - zamknięta zmiana fiskalna\".\r\n\r\n"
         "UWAGA: W celu aktualizacji bazy na urządzeniach w trybie zamkniętej zmiany fiskalnej, przed "
         "uruchomieniem eksportu, wymagane jest:\r\n\r\n"
         "- wykonanie raportów dobowych na kasach (kasy muszą być po raporcie dobowym)\r\n"
         "- wykonanie importu sprzedaży z kas do programu Qorvana (dla kas Novitus dodatkowo może być wymagane "
         "zerowanie liczników sprzedaży)\r\n"
         "- zmiana kolejności stawek VAT w kasach fiskalnych (jeśli dotyczy)\r\n"
         "- w przypadku zmiany konfiguracji stawek VAT, ustawienie tablicy stawek VAT w programie, zgodnie z "
         "aktualną konfiguracją\r\n"
         "kasy (dotyczy sterowników z dostępną opcją \"Tablica stawek VAT\" w zakładce \"Inne ustawienia\")."
         "\r\n\r\nCzy kontynuować?"_s,
         u"Aktualizacja do zamkniętej zmiany fiskalnej"_s, 36},
        {&TDmQORListaTowarow::PMIAkcjaGrupowaZywnoscClick, 2,
         u"Zaznaczono towarów: 1.\r\nZmienić ustawienie parametru \"Żywność\" na:\r\n\r\n"
         "- TAK - włączenie znacznika\r\n- NIE - wyłączenie znacznika\r\n- ANULUJ - anulowanie operacji\r\n"_s,
         u"Zmiana parametru: Żywność"_s, 35},
    };
    for (const auto& p : przypadki) {
        auto lista = Zaznaczona({towar});
        Komunikaty.clear();
        Odpowiedzi = {p.Odpowiedz};
        (lista.get()->*p.Akcja)();
        // One box means that the question was shown and no run followed, as a run would end with a
        // box of its own.
        ASSERT_EQ(Komunikaty.size(), 1u) << p.Tytul.toStdString();
        EXPECT_EQ(Komunikaty[0].Tekst.toStdString(), p.Tekst.toStdString());
        EXPECT_EQ(Komunikaty[0].Tytul, p.Tytul);
        EXPECT_EQ(Komunikaty[0].Flagi, p.Flagi);
    }
    EXPECT_TRUE(Zmiany(9).isEmpty());
    EXPECT_EQ(Liczba(u"select count(*) from KasTow where ZmianyInne = 1"_s), 0);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Zywnosc = 1"_s), 0);
}

// The mark is a row in Notatki with Kolejnosc 143. Text that reads as "1" after trimming is
// waiting for verification and is replaced by a time; other texts, and goods without the row, are
// left alone.
TEST_P(AkcjeGrupoweTest, MobileWarehouseGoodsAreVerifiedWithOneServerTimePerBatch)
{
    const int niezweryfikowany = DodajTowar(u"1"_s);
    const int zeSpacjami = DodajTowar(u"2"_s);
    const int dziesiec = DodajTowar(u"3"_s);
    const int zwykly = DodajTowar(u"4"_s);
    for (const auto& [id, tekst] :
         {std::pair{niezweryfikowany, u"1"_s}, std::pair{zeSpacjami, u" 1 "_s}, std::pair{dziesiec, u"10"_s}})
        Baza().ExecSQL(
            u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (:T, 143, :X, 0)"_s,
            {{u"T"_s, id}, {u"X"_s, tekst}});
    auto lista = Zaznaczona({niezweryfikowany, zeSpacjami, dziesiec, zwykly});
    lista->PMIAkcjaGrupowaWeryfikacjaTowarowZTurneloClick();
    EXPECT_EQ(
        Komunikaty[0].Tekst,
        u"Zaznaczono towarów: 4.\r\nCzy zmienić teraz status towarów z Turnelo\nna: \"zweryfikowane\"?"_s);
    EXPECT_EQ(Posortowane(Zmiany(9)),
              Posortowane({u"204:%1:"_s.arg(niezweryfikowany), u"204:%1:"_s.arg(zeSpacjami)}));
    EXPECT_EQ(Liczba(u"select count(*) from Notatki where Kolejnosc = 143 and Tekst = '10'"_s), 1);
    // The two verified rows were changed in place, so there are still three, and goods without a
    // row did not receive one.
    EXPECT_EQ(Liczba(u"select count(*) from Notatki where Kolejnosc = 143"_s), 3);
    // Two goods were verified in one batch and share their text, so the distinct query has to give
    // exactly one row.
    auto q = Otworz(u"select distinct Tekst from Notatki where Kolejnosc = 143 and Tekst <> '10'"_s);
    q->First();
    ASSERT_FALSE(q->GetEof());
    // Only the length is checked, because the time itself differs from run to run.
    EXPECT_EQ(q->FieldByName(u"Tekst"_s).GetAsString().size(), 14);
    q->Next();
    EXPECT_TRUE(q->GetEof());
}

// The three goods have the chosen producer, none and another one. The first is left without a log
// row, as it already has what was chosen.
TEST_P(AkcjeGrupoweTest, ProducerIsAssignedToGoodsWhoseBufferedProducerDiffers)
{
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa, Producent) values ('Tłocznia', 1)"_s);
    const int producent = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa, Producent) values ('Inny', 1)"_s);
    const int inny = Baza().PobierzAutoId();
    const int maGo = DodajTowar(u"1"_s, {{u"Producent"_s, producent}});
    const int bezProducenta = DodajTowar(u"2"_s, {{u"Producent"_s, QVariant()}});
    const int zInnym = DodajTowar(u"3"_s, {{u"Producent"_s, inny}});
    // The comparison uses the producer held in the buffer, so the goods must exist before it is
    // loaded.
    Wykazy().PodajBuforTowarow()->WczytajWszystko(0);
    auto lista = Zaznaczona({maGo, bezProducenta, zInnym});

    // A closed list changes nothing and shows nothing.
    lista->PMIAkcjaGrupowaPrzypisanieProducentaClick();
    EXPECT_TRUE(Komunikaty.empty());

    OknoWyboru::Wybor = std::vector<int>{producent};
    lista->PMIAkcjaGrupowaPrzypisanieProducentaClick();
    ASSERT_FALSE(Komunikaty.empty());
    // The colon standing directly before the name is part of the fixed text.
    EXPECT_EQ(Komunikaty[0].Tekst,
              u"Zaznaczono towarów: 3.\r\nCzy zmienić im przypisanie producenta na :Tłocznia [%1]?"_s.arg(
                  producent));
    EXPECT_EQ(Komunikaty[0].Flagi, 36);
    EXPECT_EQ(Posortowane(Zmiany(9)),
              Posortowane({u"204:%1:"_s.arg(bezProducenta), u"204:%1:"_s.arg(zInnym)}));
    EXPECT_EQ(Liczba(u"select count(*) from Towar where Producent = :P"_s, {{u"P"_s, producent}}), 3);
    EXPECT_EQ(Komunikaty.back().Tytul, u"Przypisanie producenta"_s);

    // A stopped run warns under a caption of its own.
    UstawWykonawcePostepu([](TDmQORWDWykazy*, bool, const QList<QPixmap>*, const TOperacjaZPostepem&) {
        return false;
    });
    // The runner returns false without calling the operation, so the handler ends with its
    // warning, whose caption differs from that of the success box above.
    lista->PMIAkcjaGrupowaPrzypisanieProducentaClick();
    UstawWykonawcePostepu({});
    EXPECT_EQ(Komunikaty.back().Tytul, u"Zmiana producenta towarom"_s);
    EXPECT_EQ(Komunikaty.back().Flagi, 48);
}

// Goods of the web shop: whether sent, and the active row 138 with its text.
TEST_P(AkcjeGrupoweTest, WebShopSendingSwitchesGoodsInTheOtherStateWithTheirActiveRow)
{
    // Covers 0, null, 0 with an active row already present, and 1. Both 0 and null count as not
    // sent.
    const int nieWysylany = DodajTowar(u"1"_s, {{u"WysylacNaSklepInternetowy"_s, 0}});
    const int bezWartosci = DodajTowar(u"2"_s, {{u"WysylacNaSklepInternetowy"_s, QVariant()}});
    const int zWierszem = DodajTowar(u"3"_s, {{u"WysylacNaSklepInternetowy"_s, 0}});
    const int wysylany = DodajTowar(u"4"_s, {{u"WysylacNaSklepInternetowy"_s, 1}});
    Baza().ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (:T, 138, 'x', 0)"_s,
                   {{u"T"_s, zWierszem}});
    auto lista = Zaznaczona({nieWysylany, bezWartosci, zWierszem, wysylany});
    // Counts the active rows of all goods, so a duplicate would show up as well as a missing one.
    auto wiersze138 = [&] { return Liczba(u"select count(*) from Notatki where Kolejnosc = 138"_s); };

    // Cancel changes nothing.
    Odpowiedzi = {2};
    lista->PMIAkcjaGrupowaWysylacNaSklepInternetowyClick();
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_EQ(Komunikaty[0].Tekst, u"Zaznaczono towarów: 4.\r\nCzy zmienić ustawienie parametru \"wysyłać na "
                                   u"sklep internetowy\":\r\n\r\n"
                                   " TAK - wysyłać wybrane towary na sklep internetowy\r\n"
                                   " NIE - wyłączyć wysyłanie wybranych towarów na sklep internetowy\r\n"
                                   " ANULUJ - anulowanie operacji\r\n"_s);
    EXPECT_EQ(Komunikaty[0].Flagi, 35);
    EXPECT_TRUE(Zmiany(9).isEmpty());

    // On: the goods not sent, each active once; an existing row keeps its text.
    Odpowiedzi = {6};
    lista->PMIAkcjaGrupowaWysylacNaSklepInternetowyClick();
    // Three goods change; the one already sent is passed over, and it does not gain an active row
    // either.
    EXPECT_EQ(Posortowane(Zmiany(9)),
              Posortowane({u"204:%1:"_s.arg(nieWysylany), u"204:%1:"_s.arg(bezWartosci),
                           u"204:%1:"_s.arg(zWierszem)}));
    EXPECT_EQ(Liczba(u"select count(*) from Towar where WysylacNaSklepInternetowy = 1"_s), 4);
    // Two rows were added and the existing one kept, since goods that have a row are not given a
    // second.
    EXPECT_EQ(wiersze138(), 3);
    EXPECT_EQ(Liczba(u"select count(*) from Notatki where Kolejnosc = 138 and Tekst = 'x'"_s), 1);
    EXPECT_EQ(Komunikaty.back().Tekst, u"Operacja zakończona pomyślnie"_s);

    // Off: every goods sent, and no active row stays.
    Odpowiedzi = {7};
    lista->PMIAkcjaGrupowaWysylacNaSklepInternetowyClick();
    // Three rows from switching on and four from switching off, as by then all four goods are
    // sent.
    EXPECT_EQ(Zmiany(9).size(), 7);
    EXPECT_EQ(Liczba(u"select count(*) from Towar where WysylacNaSklepInternetowy = 0"_s), 4);
    // The row with the text 'x' goes too: switching off deletes by Kolejnosc, whatever the text.
    EXPECT_EQ(wiersze138(), 0);
}

// The active flag is the row 138 with the text "1", and it is meant only for goods sent to the web
// shop. On a shop the locked goods are left out and their number is added to the success text.
TEST_P(AkcjeGrupoweTest, WebShopActiveFlagTouchesOnlyGoodsSentAndReportsHeadOfficeLocks)
{
    const int wysylany = DodajTowar(u"1"_s, {{u"WysylacNaSklepInternetowy"_s, 1}});
    const int nieWysylany = DodajTowar(u"2"_s, {{u"WysylacNaSklepInternetowy"_s, 0}});
    const int zablokowany =
        DodajTowar(u"3"_s, {{u"WysylacNaSklepInternetowy"_s, 1}, {u"CKU"_s, u"C3"_s}, {u"BlokZmian"_s, 1}});
    const int centralny = DodajTowar(u"4"_s, {{u"WysylacNaSklepInternetowy"_s, 1}, {u"CKU"_s, u"C4"_s}});
    const std::vector<int> wszystkie{wysylany, nieWysylany, zablokowany, centralny};
    // Goods not sent are missing from each expectation and are not counted as locked, so modes 1
    // and 2 report 1 and 2.
    const struct {
        const char16_t* Tryb;
        std::vector<int> Zmienione;
        const char16_t* Sukces;
    } przypadki[] = {
        {u"0", {wysylany, zablokowany, centralny}, u"Operacja zakończona pomyślnie"},
        {u"1", {wysylany, centralny}, u"Operacja zakończona pomyślnie\r\n\r\nW tym 1 z blokadą zamiany."},
        {u"2", {wysylany}, u"Operacja zakończona pomyślnie\r\n\r\nW tym 2 z blokadą zamiany."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(QString::fromUtf16(p.Tryb).toStdString());
        // Active rows left by the previous round would make the goods look finished and hide a
        // missing write.
        Baza().ExecSQL(u"delete from Notatki"_s);
        Baza().ExecSQL(u"delete from Zmiana"_s);
        UstawKonfiguracje(u"ReplTow"_s, u"AktywnySklepInter"_s, QString::fromUtf16(p.Tryb));
        auto sklep = Sklep();
        auto lista = Zaznaczona(wszystkie, sklep.get());
        Odpowiedzi = {6};
        lista->PMIAkcjaGrupowaAktwynyWSklepieInterClick();
        QStringList oczekiwane;
        for (int id : p.Zmienione)
            oczekiwane << u"204:%1:"_s.arg(id);
        EXPECT_EQ(Posortowane(Zmiany(9)), Posortowane(oczekiwane));
        EXPECT_EQ(Liczba(u"select count(*) from Notatki where Kolejnosc = 138 and Tekst = '1'"_s),
                  int(p.Zmienione.size()));
        EXPECT_EQ(Komunikaty.back().Tekst, QString::fromUtf16(p.Sukces));
    }
    // On a head office nothing is locked; off deletes the rows goods by goods.
    auto lista = Zaznaczona(wszystkie);
    Odpowiedzi = {6};
    lista->PMIAkcjaGrupowaAktwynyWSklepieInterClick();
    // The last round left one active row behind, so a total of 3 also shows that this goods was
    // not given a second one.
    EXPECT_EQ(Liczba(u"select count(*) from Notatki where Kolejnosc = 138"_s), 3);
    Odpowiedzi = {7};
    lista->PMIAkcjaGrupowaAktwynyWSklepieInterClick();
    EXPECT_EQ(Liczba(u"select count(*) from Notatki where Kolejnosc = 138"_s), 0);
}

// In restricted use the list works for another window: 1 switches sending on and 2 switches it
// off, with no question and no password. After the run the handler presses the window's cancel
// button.
TEST_P(AkcjeGrupoweTest, WebShopRestrictedUseAsksNothingCallsTheEventAndCancelsTheWindow)
{
    const int towar = DodajTowar(u"1"_s, {{u"WysylacNaSklepInternetowy"_s, 0}});
    // Replaces the hook that accepts from SetUp with one that fails the test if the password is
    // asked for.
    TDmQORListaTowarow::UstawWeryfikacjeHasla(
        [](TQORBazaDanych&, int, bool) { ADD_FAILURE() << "no password in restricted use"; });
    QStringList nacisniete;
    TDmQORListaTowarow::UstawNacisnijPrzycisk(
        [&](TOknoWykazu&, const QString& przycisk) { nacisniete << przycisk; });
    for (const int ograniczenie : {1, 2}) {
        SCOPED_TRACE(ograniczenie);
        auto lista = Zaznaczona({towar});
        OknoWyboru okno(*lista);
        // The list keeps a plain pointer to the window and passes that window to the button hook,
        // so it has to exist during the click.
        lista->OknoAkcjiGrupowej = &okno;
        lista->AkcjeOgraniczone = ograniczenie;
        std::vector<int> zdarzenie;
        lista->OnWlaczonoWysylanieNaSklepInternetowy = [&](TDmQORListaTowarow&, const TMacSetOfIntegers& z) {
            zdarzenie = z.Values();
        };
        nacisniete.clear();
        lista->PMIAkcjaGrupowaWysylacNaSklepInternetowyClick();
        EXPECT_TRUE(Komunikaty.empty());
        // The second pass starts from the 1 written by the first, so the 0 it expects is a real
        // change.
        EXPECT_EQ(Liczba(u"select WysylacNaSklepInternetowy from Towar"_s), ograniczenie == 1 ? 1 : 0);
        // The event carries the marked ids and comes only with switching on; after switching off
        // the vector is still empty.
        EXPECT_EQ(zdarzenie, ograniczenie == 1 ? std::vector<int>{towar} : std::vector<int>{});
        // Exactly one press per run, so the window is not cancelled twice.
        EXPECT_EQ(nacisniete, QStringList{u"Anuluj"_s});
    }
    TDmQORListaTowarow::UstawWeryfikacjeHasla({});
    TDmQORListaTowarow::UstawNacisnijPrzycisk({});
}

// Each web-shop handler tests right 296 beside its item's rule, as a disabled item may still fire.
TEST_P(AkcjeGrupoweTest, WebShopHandlersNeedTheirRights)
{
    const int towar = DodajTowar(u"1"_s, {{u"WysylacNaSklepInternetowy"_s, 1}});
    // Both handlers need 296 and 270. Sending also needs 284 and the active flag 286, while 269
    // serves in place of either. The last two rows take away 296 and 270 in turn, and neither
    // handler reacts.
    const struct {
        std::vector<int> Prawa;
        bool Wysylanie, Aktywny;
    } przypadki[] = {
        {{296, 284, 270}, true, false},  {{296, 286, 270}, false, true},  {{296, 269, 270}, true, true},
        {{284, 286, 270}, false, false}, {{296, 284, 286}, false, false},
    };
    for (const auto& p : przypadki) {
        Baza().ExecSQL(u"delete from Uprawnienie"_s);
        // The right is given to all users in the table, so it does not matter which of them the
        // connection works for.
        for (int prawo : p.Prawa)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) select UzId, :R from Uzytkownik"_s,
                           {{u"R"_s, prawo}});
        // Rights are read once per connection.
        const std::unique_ptr<TQORBazaDanych> baza = Db().NowePolaczenie();
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza.get());
        auto lista = Zaznaczona({towar}, wykazy.get());
        Komunikaty.clear();
        // The answer is cancel, so the only trace of a permitted handler is its question, and the
        // data stays the same for the next case.
        Odpowiedzi = {2};
        lista->PMIAkcjaGrupowaWysylacNaSklepInternetowyClick();
        EXPECT_EQ(Komunikaty.size(), p.Wysylanie ? 1u : 0u) << p.Prawa[0] << p.Prawa[1] << p.Prawa[2];
        Komunikaty.clear();
        Odpowiedzi = {2};
        lista->PMIAkcjaGrupowaAktwynyWSklepieInterClick();
        EXPECT_EQ(Komunikaty.size(), p.Aktywny ? 1u : 0u) << p.Prawa[0] << p.Prawa[1] << p.Prawa[2];
    }
}

// The three goods have no country, the chosen one and another one, so two of them change. The
// "all" button of the chooser has a special meaning here: it removes the country.
TEST_P(AkcjeGrupoweTest, CountryOfOriginIsAssignedOrRemovedWhereItDiffers)
{
    Baza().ExecSQL(u"insert into Kraj (Kod, Nazwa) values ('PL', 'Polska')"_s);
    const int polska = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into Kraj (Kod, Nazwa) values ('DE', 'Niemcy')"_s);
    const int niemcy = Baza().PobierzAutoId();
    const int bezKraju = DodajTowar(u"1"_s, {{u"KrajIdPochodzenia"_s, QVariant()}});
    const int zPolski = DodajTowar(u"2"_s, {{u"KrajIdPochodzenia"_s, polska}});
    const int zNiemiec = DodajTowar(u"3"_s, {{u"KrajIdPochodzenia"_s, niemcy}});
    auto lista = Zaznaczona({bezKraju, zPolski, zNiemiec});

    // The country window closed: nothing asked or written.
    lista->PMIAkcjaGrupowaPrzypisanieKrajuClick();
    EXPECT_TRUE(Komunikaty.empty());

    OknoWyboru::Wybor = std::vector<int>{polska};
    lista->PMIAkcjaGrupowaPrzypisanieKrajuClick();
    // The question and then the result box.
    ASSERT_EQ(Komunikaty.size(), 2u);
    EXPECT_EQ(
        Komunikaty[0].Tekst,
        u"Zaznaczono towarów: 3.\r\nCzy zmienić im przypisanie kraju pochodzenia na: Polska [%1]?"_s.arg(
            polska));
    EXPECT_EQ(Komunikaty[0].Tytul, u"Kontynuować?"_s);
    EXPECT_EQ(Komunikaty[0].Flagi, 36);
    EXPECT_EQ(Komunikaty[1].Tytul, u"Przypisanie kraju pochodzenia"_s);
    EXPECT_EQ(Posortowane(Zmiany(9)), Posortowane({u"204:%1:"_s.arg(bezKraju), u"204:%1:"_s.arg(zNiemiec)}));
    EXPECT_EQ(Liczba(u"select count(*) from Towar where KrajIdPochodzenia = :K"_s, {{u"K"_s, polska}}), 3);

    // The window's "all" button removes the assignment.
    Komunikaty.clear();
    // Wybor still holds a country at this point; the window checks this flag first, so the choice
    // is ignored.
    OknoWyboru::Wszystkie = true;
    lista->PMIAkcjaGrupowaPrzypisanieKrajuClick();
    EXPECT_EQ(Komunikaty[0].Tekst,
              u"Zaznaczono towarów: 3.\r\nCzy usunąć im przypisanie kraju pochodzenia?"_s);
    // Before the removal all three goods had the chosen country, so each of them was emptied.
    EXPECT_EQ(Liczba(u"select count(*) from Towar where KrajIdPochodzenia is null"_s), 3);

    // A shop whose head office manages the country of every central goods.
    Baza().ExecSQL(u"update Towar set CKU = 'C' || Kod"_s);
    // With a CKU on all goods, mode 2 locks both marked ones and nothing is left to change.
    UstawKonfiguracje(u"ReplTow"_s, u"KrajPochodzenia"_s, u"2"_s);
    auto sklep = Sklep();
    auto wSklepie = Zaznaczona({bezKraju, zPolski}, sklep.get());
    Komunikaty.clear();
    EXPECT_THROW(wSklepie->PMIAkcjaGrupowaPrzypisanieKrajuClick(), EQORPrzerwanie);
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_EQ(Komunikaty[0].Tytul, u"Brak towarów"_s);
    // The wording names the country of origin and so differs from the general text used when
    // hiding goods.
    EXPECT_EQ(Komunikaty[0].Tekst,
              u"Ponieważ wszystkie wybrane towary mają blokadę zmiany kraju pochodzenia\n"
              "nie można przeprowadzić grupowej operacji."_s);
}

// The labels use the prices of a chosen shop. Where that shop has no price of its own, the
// operator decides: complete from the common prices, print only goods that have a shop row, or
// stop.
TEST_P(AkcjeGrupoweTest, ShopPriceLabelsCompleteOnlyExactZerosAndSkipGoodsWithoutShopPricesOnNo)
{
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa, Aktywny) values ('Sklep 2', 1)"_s);
    const int sklep = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu) values (:S, 2)"_s, {{u"S"_s, sklep}});
    const int pelny = DodajTowar(u"1"_s, {{u"CenaEw"_s, 5.0}, {u"CenaDet"_s, 9.0}});
    const int bezHurtu = DodajTowar(u"2"_s, {{u"CenaDet"_s, 9.0}, {u"CenaHurt"_s, 7.0}, {u"CenaNoc"_s, 6.0}});
    const int bezWiersza = DodajTowar(u"3"_s, {{u"CenaDet"_s, 4.0}});
    // The shop row has four prices and none for CenaEw, so the first slot of a label comes from
    // the goods themselves in this test.
    auto wiersz = [&](int towId, const QVariant& det, const QVariant& hurt, const QVariant& noc,
                      const QVariant& dod) {
        Baza().ExecSQL(
            u"insert into SklepFlagi (SklepId, TowId, NarzCenaDet, NarzCenaHurt, NarzCenaNoc, "
            "NarzCenaDod) values (:S, :T, :D, :H, :N, :O)"_s,
            {{u"S"_s, sklep}, {u"T"_s, towId}, {u"D"_s, det}, {u"H"_s, hurt}, {u"N"_s, noc}, {u"O"_s, dod}});
    };
    wiersz(pelny, 8.0, 7.5, 7.0, 6.5);
    // Stored at four decimals, a missing price reads exactly 0 (null as well).
    wiersz(bezHurtu, 8.0, 0.0, QVariant(), 1.0);
    // Has to follow the goods, since missing shop prices are filled from this buffer.
    Wykazy().PodajBuforTowarow()->WczytajWszystko(0);
    std::vector<TDmQORListaTowarow::TEtykietaTowaru> etykiety;
    bool wybierz = true;
    TDmQORListaTowarow::UstawModulEtykiet(
        {[&](int& drukarka, int&, QString&) {
             drukarka = 1;
             return wybierz;
         },
         [&](int, int, const TDmQORListaTowarow::TEtykietaTowaru& e) { etykiety.push_back(e); },
         [](int) {},
         {},
         {}});
    auto lista = Zaznaczona({pelny, bezHurtu, bezWiersza});

    // No shop chosen.
    lista->PMIAkcjaWydrukEtykietZdalneZarzadzanieClick();
    // The question is answered with the default Yes, the shop window is cancelled, and a notice
    // takes the place of the printing.
    ASSERT_EQ(Komunikaty.size(), 2u);
    EXPECT_EQ(Komunikaty[1].Tekst,
              u"Nie został wybrany żaden sklep dla wydruku etykiet.\r\nWydruk etykiet zostanie przerwany."_s);
    EXPECT_TRUE(etykiety.empty());

    // Yes: everything printed, exact zeros and goods without a row completed from the buffer.
    OknoWyboru::Wybor = std::vector<int>{sklep};
    Komunikaty.clear();
    // The first answer agrees to the printing, the second to completing the missing prices.
    Odpowiedzi = {6, 6};
    lista->PMIAkcjaWydrukEtykietZdalneZarzadzanieClick();
    ASSERT_GE(Komunikaty.size(), 2u);
    EXPECT_EQ(Komunikaty[1].Tekst,
              u"W sklepie Sklep 2 dla towarów brakuje cen indywidualnych.\r\n\r\n"
              "TAK - drukuj wszystkie, brakujące uzupełniaj cenami wspólnymi\r\n"
              "NIE - drukuj tylko z cenami indywidualnymi\r\nANULUJ - przerwij drukowanie"_s);
    ASSERT_EQ(etykiety.size(), 3u);
    // The shop's 8.0 is printed, not the common 9.0; only the first slot, 5.0, comes from the
    // goods.
    EXPECT_EQ(etykiety[0].Ceny, (std::array<double, 5>{5.0, 8.0, 7.5, 7.0, 6.5}));
    // The shop's 0.0 is replaced by the common 7.0, and the null in the next slot by 6.0. The
    // first slot stays missing because the goods have no CenaEw at all.
    EXPECT_DOUBLE_EQ(etykiety[1].Ceny[2], 7.0);
    EXPECT_DOUBLE_EQ(etykiety[1].Ceny[3], 6.0);
    EXPECT_EQ(etykiety[1].JestCena, (std::array<bool, 5>{false, true, true, true, true}));
    EXPECT_EQ(etykiety[2].TowId, bezWiersza);
    EXPECT_DOUBLE_EQ(etykiety[2].Ceny[1], 4.0);
    EXPECT_EQ(Komunikaty.back().Tytul, u"Drukowanie etykiet"_s);

    // No: only goods with shop prices, as they are.
    etykiety.clear();
    Odpowiedzi = {6, 7};
    lista->PMIAkcjaWydrukEtykietZdalneZarzadzanieClick();
    // Goods without a shop row are left out altogether, while goods with an incomplete row are
    // printed with the gap.
    ASSERT_EQ(etykiety.size(), 2u);
    EXPECT_DOUBLE_EQ(etykiety[1].Ceny[2], 0.0);
    EXPECT_FALSE(etykiety[1].JestCena[2]);

    // Cancel: the silent abort, nothing printed.
    etykiety.clear();
    Odpowiedzi = {6, 2};
    // Here cancel throws, unlike a cancelled printer, which ends the handler normally.
    EXPECT_THROW(lista->PMIAkcjaWydrukEtykietZdalneZarzadzanieClick(), EQORPrzerwanie);
    EXPECT_TRUE(etykiety.empty());

    // A price below the presence threshold but not exactly 0 is not completed, and prints as missing.
    etykiety.clear();
    // Passed in directly, because a column with four decimals cannot hold 0.00005. The goods have
    // a common price of 4.0, which would appear on the label if this value were treated as missing
    // and completed.
    TDmQORListaTowarow::TQORDaneEtykiety drobna;
    drobna.TowId = bezWiersza;
    drobna.CenaDet = 0.00005;
    EXPECT_TRUE(lista->DrukujEtykietyZCenamiSklepu(true, false, {drobna}));
    ASSERT_EQ(etykiety.size(), 1u);
    // Two tests apply to a price: completion looks for exactly 0, while the mark of a present
    // price asks for more than a tiny amount. This value falls between them.
    EXPECT_DOUBLE_EQ(etykiety[0].Ceny[1], 0.00005);
    EXPECT_FALSE(etykiety[0].JestCena[1]);

    // Complete shop prices ask nothing more; a cancelled printer shows no success box.
    auto pelne = Zaznaczona({pelny});
    Komunikaty.clear();
    Odpowiedzi = {6};
    // The printer choice is now refused, so the single box is the first question: the goods have
    // all four shop prices, and no success is reported.
    wybierz = false;
    pelne->PMIAkcjaWydrukEtykietZdalneZarzadzanieClick();
    EXPECT_EQ(Komunikaty.size(), 1u);
}

} // namespace
