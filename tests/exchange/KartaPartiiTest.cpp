/*
 * Drives the card of a goods lot the way a user does and compares its captions, controls,
 * settlement rows, stored data and exported workbook with fixed expectations. A test inserts lots
 * and documents, loads or fills a TQORPrtMag, and builds the card over it by reference, so the lot
 * has to outlive the card. Edits stay in the card until PrzepiszZmiany copies them to the lot; the
 * test that goes through PokazKartePartii also checks what reaches the database. Message boxes,
 * mail, label printing and file opening are replaced by handlers that write into a test's local
 * variables, so a handler must be cleared or restored before those variables are relied on no
 * longer.
 */
#include "tests/documents/PartieTest.h"
#include "tests/exchange/PorownanieEdiTest.h"

#include "documents/QORPrtMag.h"
#include "exchange/ArkuszPartii.h"
#include "exchange/KomorkiSkoroszytu.h"
#include "exchange/QORKonfigXls.h"
#include "exchange/QORPartiaDlaEtykiety.h"
#include "exchange/Skoroszyt.h"
#include "exchange/ui/FmQORStaraPrtMag.h"
#include "exchange/ui/OtwarcieEksportu.h"
#include "framework/ui/PocztaWykazu.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{

// Mail of an export: what it was given, and whether it was sent.
struct PocztaTestowa : TPocztaWykazu {
    // Not owned. The factory makes a new mailer on each call, so the attachments are gathered in
    // the test's own list, which must outlive the mailers.
    QStringList* Zalaczniki;
    explicit PocztaTestowa(QStringList* z) : Zalaczniki(z) {}
    bool CzyWysyla() const override { return Wysyla; }
    void WstepnieFormatujWiadomosc() override {}
    bool OdczytajKonfiguracje(bool) override { return true; }
    void UstawTypDokumentu(const QString&) override {}
    void UstawTemat(const QString&) override {}
    void UstawTresc(const QString&) override {}
    void UstawAdresKontrahenta(int) override {}
    void DodajZalacznik(const QString& plik) override { *Zalaczniki << plik; }
    void WyslijEmail() override {}
    // Static because the card gets its mailer from the factory and the test has no pointer to it.
    // The value outlives a test, so whoever sets it to true has to set it back.
    static inline bool Wysyla = false;
};

// Adds to the lot fixture a lot with known movements, a loader and a text dump of the settlement
// grid. Tests that set a message box handler leave its removal to TearDown.
class KartaPartiiTest : public PartieBazaTest
{
protected:
    void TearDown() override
    {
        // The handlers capture locals of the test body by reference, and those are gone by now.
        // The handler is dropped before the base class tears down, so a message raised there
        // cannot reach them.
        TxTools::UstawObslugeMsgBox({});
        PartieBazaTest::TearDown();
    }

    // A lot of 10 delivered on 1 March, 4 taken on 2 March, 2 reserved and 1 sold on 2 March (one document).
    void PartiaZRuchami()
    {
        // The remaining 6 is the delivered 10 less the 4 of WZ 2, and has to agree with the links
        // added below.
        NowaPartia(1, {{u"NrPartii"_s, u"L-1"_s}, {u"CenaZak"_s, 12.5}, {u"Dostarczono"_s, 10}, {u"Pozostalo"_s, 6},
                       {u"Rezerwacja"_s, 2}});
        D1 = NowyDok(2, DzienMarca(1), u"PZ 1"_s);
        D2 = NowyDok(5, DzienMarca(2), u"WZ 2"_s);
        // The receipt is dated 3 March, so the three documents have three different dates and
        // sorting by date puts its two rows together at one end.
        F = NowyDok(73, DzienMarca(3), u"KP 3"_s, 1);
        // The second argument decides the grid column a quantity lands in: 0 is a change of stock,
        // with the stock before and after it; 5 is a reservation (column 6) and 6 a sale (column
        // 7), which leave the stock columns blank. The fourth is the document line, which tells
        // the two links of F apart.
        NowePowiazanie(1, 0, D1, 1, 10);
        NowePowiazanie(1, 0, D2, 1, -4);
        NowePowiazanie(1, 5, F, 1, 2);
        NowePowiazanie(1, 6, F, 2, -1);
    }

    // Reads a lot already inserted by NowaPartia and hands it to the caller, who must keep it for
    // as long as a card built over it exists.
    std::unique_ptr<TQORPrtMag> Wczytana(int pmId = 1)
    {
        auto p = std::make_unique<TQORPrtMag>(Wykazy(), Towar(), pmId);
        p->Wczytaj(Towar(), pmId);
        return p;
    }

    // Cells of the grid, row by row, columns joined by "|".
    static QStringList Wiersze(const TFmQORStaraPrtMag& karta)
    {
        // Goes through GrRozliczeniaGetText, so the comparison sees the displayed text in the
        // current sort order, and blank cells stay visible as neighbouring bars. That method takes
        // the column first and the row second.
        QStringList w;
        for (int r = 0; r < karta.Partia.PodajLiczbePowiazan(); ++r) {
            QStringList k;
            for (int c = 0; c < 8; ++c)
                k << karta.GrRozliczeniaGetText(c, r);
            w << k.join(u'|');
        }
        return w;
    }

    // The ids stay at -1 until PartiaZRuchami fills them, and the cards here are given -1 when
    // there is no document to point at.
    int D1 = -1, D2 = -1, F = -1;
};
TRELVO_NA_OBU_SILNIKACH(KartaPartiiTest);

// Walks one card through its states: open, opened read-only, deleted, a shop's replica, and a user
// without rights. The states that forbid editing are checked separately because they differ in
// what else they show: a deleted lot keeps its price box, missing rights hide it.
TEST_P(KartaPartiiTest, CaptionAndEditingFollowTheLotAndTheUsersRights)
{
    NowaPartia(34, {{u"CenaZak"_s, 0}});
    // Status 0 is what makes this lot a deleted one; its price of 3 gives the price box something
    // to show.
    NowaPartia(35, {{u"Status"_s, 0}, {u"CenaZak"_s, 3}});
    auto otwarta = Wczytana(34);
    auto usunieta = Wczytana(35);
    const QString tw = QString::number(Towar());
    // Kept outside the block because the card holding the picture is gone by the time the deleted
    // lot's picture is compared with it.
    QImage obrazOtwartej;
    {
        TFmQORStaraPrtMag karta(nullptr, *otwarta, -1, -1);
        karta.DostosujWszystkieKontrolki();
        EXPECT_EQ(karta.windowTitle(), u"Partia towaru ["_s + tw + u"/34]"_s);
        EXPECT_TRUE(karta.CzyMoznaEdytowac());
        EXPECT_TRUE(karta.EdNrPartii->isEnabled());
        // A price of 0 shows nothing; no expiry date: box cleared, picker off at today.
        EXPECT_EQ(karta.MEdCenaZak->text(), QString());
        EXPECT_FALSE(karta.DtpDataWazn->isEnabled());
        EXPECT_EQ(karta.DtpDataWazn->date(), QDate::currentDate());
        obrazOtwartej = karta.Img->pixmap().toImage();
    }
    {
        // The fifth argument opens the card read-only. The same lot was editable a moment ago, so
        // the flag alone accounts for the difference.
        TFmQORStaraPrtMag karta(nullptr, *otwarta, -1, -1, true);
        karta.DostosujWszystkieKontrolki();
        EXPECT_FALSE(karta.CzyMoznaEdytowac());
        EXPECT_FALSE(karta.PodajStatBar()->ButtonByName(u"OK"_s).GetEnabled());
    }
    {
        TFmQORStaraPrtMag karta(nullptr, *usunieta, -1, -1);
        karta.DostosujWszystkieKontrolki();
        EXPECT_EQ(karta.windowTitle(), u"Usunięta partia towaru ["_s + tw + u"/35]"_s);
        EXPECT_FALSE(karta.CzyMoznaEdytowac());
        EXPECT_FALSE(karta.EdNrPartii->isEnabled());
        EXPECT_FALSE(karta.MEdCenaZak->isHidden());
        // The lot picture carries the deleted-element mark.
        EXPECT_FALSE(obrazOtwartej.isNull());
        // Both pictures are checked for being present first, since a missing picture would also
        // differ from the other one and let the next comparison pass.
        EXPECT_FALSE(karta.Img->pixmap().isNull());
        EXPECT_NE(karta.Img->pixmap().toImage(), obrazOtwartej);
    }

    {
        // A shop's replica is never editable.
        TQORPrtMag replika(Wykazy(), 12, 34);
        // The replica is filled by hand and never loaded. A shop id makes it a replica, and TowId
        // then carries the goods number shown in the caption.
        replika.SklepId = 3;
        replika.TowId = 12;
        replika.PMId = 34;
        replika.Status = 0;
        TFmQORStaraPrtMag karta(nullptr, replika, -1, -1);
        // No DostosujWszystkieKontrolki here: the caption and the right to edit are already
        // settled once the card is constructed.
        EXPECT_EQ(karta.windowTitle(), u"Replika usuniętej partii towaru [12/34]"_s);
        EXPECT_FALSE(karta.CzyMoznaEdytowac());
    }

    // Without rights 89 and 228: nothing editable, no purchase price.
    Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj in (89, 228)"_s);
    // The rights are gone from the database, and a new connection with a new module makes sure
    // that nothing the fixture's module has already read can answer for them. The declaration
    // order matters: the module uses the connection by raw pointer, so the connection must be
    // destroyed after it.
    const std::unique_ptr<TQORBazaDanych> baza = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza.get());
    TQORPrtMag p(wykazy.get(), Towar(), 34);
    p.Wczytaj(Towar(), 34);
    TFmQORStaraPrtMag karta(nullptr, p, -1, -1);
    karta.DostosujWszystkieKontrolki();
    EXPECT_FALSE(karta.CzyMoznaEdytowac());
    EXPECT_TRUE(karta.MEdCenaZak->isHidden());
}

// Lot 1 is given the number of lot 2 of the same goods. OK then depends on the answer to a
// question, and in the stricter mode the check fails without a choice.
TEST_P(KartaPartiiTest, OkAsksBeforeReusingANumberAndCancelLeavesTheLot)
{
    NowaPartia(1, {{u"NrPartii"_s, u"A"_s}});
    NowaPartia(2, {{u"NrPartii"_s, u"B"_s}});
    auto p = Wczytana(1);
    QStringList pytania;
    // Captured by reference, so the same handler first answers No (7) and later Yes (6).
    int odpowiedz = 7;
    TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int flagi) {
        // Title, text and flags are joined into one string, so a single comparison pins all three,
        // and the size of the list shows how often the user was asked.
        pytania << tytul + u": "_s + tekst + u" "_s + QString::number(flagi);
        return odpowiedz;
    });
    TFmQORStaraPrtMag karta(nullptr, *p, -1, -1);
    karta.DostosujWszystkieKontrolki();
    // The spaces are deliberate: the number must still be recognised as that of lot 2, and it
    // reaches the lot as "B" at the end.
    karta.EdNrPartii->setText(u" B "_s);
    // Setting the text from code does not raise the signals that typing and leaving the field
    // would, so the edit is accepted explicitly.
    karta.AkceptujKontrolke(karta.EdNrPartii);
    karta.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    EXPECT_EQ(pytania, QStringList{u"Nieunikalny nr partii: Czy na pewno zapisać? 308"_s});
    EXPECT_NE(karta.PodajWynikModalny(), 1);
    // The refused card is still usable: the second click asks again, and this time the modal
    // result becomes 1.
    odpowiedz = 6;
    karta.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    EXPECT_EQ(karta.PodajWynikModalny(), 1);
    // Mode 2 refuses and names the other lot.
    karta.TrybUnikalnosci = 2;
    // The second click added its own question to the list, so it is emptied before the text of the
    // refusal is compared.
    pytania.clear();
    // The handler still answers 6 here, and the check fails all the same.
    EXPECT_FALSE(karta.SprawdzUnikalnoscNrPartii());
    EXPECT_EQ(pytania, QStringList{u"Nieunikalny nr partii: Nr partii już użyty dla partii ["_s +
                                   QString::number(Towar()) + u"/2] 48"_s});
    EXPECT_EQ(p->NrPartii, u"A"_s) << "the lot changes only when the card's edits are taken over";
    karta.PrzepiszZmiany();
    EXPECT_EQ(p->NrPartii, u"B"_s);

}

// Covers a profile with its own descriptions: which fields show, how the supplier's passport fills
// the first one, and how an empty number blocks OK until the user agrees to have one given.
TEST_P(KartaPartiiTest, PlantPassportProfileShowsItsDescriptionsAndChecksTheNumber)
{
    for (const auto& [klucz, wartosc] : {std::pair{u"A00_Nazwa"_s, u"Domyślny"_s},
                                         {u"A01_Nazwa"_s, u"paszporty roślin"_s},
                                         {u"A01_DodOpisPartii1"_s, u"Kraj i rejestr"_s},
                                         {u"A01_DodOpisPartii4"_s, u"Paszport"_s}})
        Baza().ZapiszWartoscKonfiguracji(u"ProfilePrtMag"_s, klucz, wartosc);
    const int towar = NowyTowar(u"ROSLINA"_s, 1);
    Baza().ExecSQL(u"insert into Kraj (Kod, Nazwa) values ('NL', 'Holandia')"_s);
    // The id is fetched straight after its insert, before the next insert produces another one.
    const int kraj = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa, KontrKrajId) values ('Szkółka', :K)"_s, {{u"K"_s, kraj}});
    const int kontr = Baza().PobierzAutoId();
    // The text is stored with spaces around it. With the supplier's country code NL it becomes "NL
    // - NL-123" in the first description, so it is trimmed on the way.
    Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:K, 151, ' NL-123 ')"_s,
                   {{u"K"_s, kontr}});
    NowaPartia(1, {{u"KontrId"_s, kontr}}, towar);
    // Created after the profiles, country and supplier are in place, so its groups are read with
    // them included.
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    wykazy->WczytajWszystkieGrupy();
    TQORPrtMag p(wykazy.get(), towar, 1);
    p.Wczytaj(towar, 1);
    QStringList komunikaty;
    // Answers 7 to everything, so a question counts as refused, and records the texts to show
    // which message stopped OK.
    TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString&, int) {
        komunikaty << tekst;
        return 7;
    });

    TFmQORStaraPrtMag karta(nullptr, p, -1, -1);
    karta.DostosujWszystkieKontrolki();
    EXPECT_EQ(karta.EdDostawca->text(), u"Szkółka"_s);
    EXPECT_EQ(karta.LblNrPartii->text(), u"Nr partii / nr identyfikacyjny rośliny:"_s);
    // Empty captions hide descriptions 2 and 3.
    EXPECT_FALSE(karta.EdOpis[0]->isHidden());
    EXPECT_TRUE(karta.EdOpis[1]->isHidden());
    EXPECT_TRUE(karta.EdOpis[2]->isHidden());
    // The field arrays count from 0 and the configuration keys from 1, so index 3 belongs to
    // DodOpisPartii4. The colon is added by the card.
    EXPECT_EQ(karta.LblOpis[3]->text(), u"Paszport:"_s);

    // The button fills the description from the supplier's data but leaves the lot number empty,
    // which is why the OK below is refused with a message and the card stays open.
    karta.PodajStatBar()->ButtonByName(u"PaszportDostawcy"_s).DoClick();
    EXPECT_EQ(karta.EdOpis[0]->text(), u"NL - NL-123"_s);
    karta.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    EXPECT_EQ(komunikaty, QStringList{u"Nie podano nr identyfikacyjnego rośliny."_s});
    EXPECT_NE(karta.PodajWynikModalny(), 1);

    // Own passport with an empty number: asked, and Yes gives the lot a number from the format when saved.
    karta.PodajStatBar()->ButtonByName(u"PaszportWlasny"_s).DoClick();
    karta.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    EXPECT_NE(karta.PodajWynikModalny(), 1);
    // From here questions are answered Yes. Nothing else changes between the two clicks, so the
    // consent is what lets the card close.
    TxTools::UstawObslugeMsgBox([](const QString&, const QString&, int) { return 6; });
    karta.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    EXPECT_EQ(karta.PodajWynikModalny(), 1);
    // The flag is on the lot as soon as OK is accepted, before PrzepiszZmiany copies the edited
    // fields.
    EXPECT_TRUE(p.NadajNumerWgFormatu);
    karta.PrzepiszZmiany();
    EXPECT_EQ(p.PodajSzczegol(101), u"-"_s);
}

// A shop's lot shows the name and profile of the shop's copy of its goods; the central goods item it is
// linked to, when it has one, gives them in its place.
TEST_P(KartaPartiiTest, ReplicaShowsTheShopsGoodsWithoutACentralLink)
{
    for (const auto& [klucz, wartosc] : {std::pair{u"A00_Nazwa"_s, u"Domyślny"_s},
                                         {u"A01_Nazwa"_s, u"paszporty roślin"_s},
                                         {u"A01_DodOpisPartii1"_s, u"Kraj i rejestr"_s}})
        Baza().ZapiszWartoscKonfiguracji(u"ProfilePrtMag"_s, klucz, wartosc);
    // Both shop goods have ObslugaPartii 1, so the link is what separates them. Item 55 has none
    // and shows its own trimmed name and the plant profile; item 56 is linked to the central T1
    // and shows that name and the default label, though the shop calls it otherwise.
    Baza().ExecSQL(u"insert into SklepTowar (SklepId, SklepTowId, TowId, Nazwa, ObslugaPartii) values "
                   "(3, 55, null, ' Sadzonka ze sklepu ', 1), (3, 56, :T, 'Nazwa w sklepie', 1)"_s,
                   {{u"T"_s, Towar()}});
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    wykazy->WczytajWszystkieGrupy();
    const struct {
        int SklepTowId;
        QString Nazwa, EtykietaNumeru;
        bool Opis1;
    } przypadki[] = {
        {55, u"Sadzonka ze sklepu"_s, u"Nr partii / nr identyfikacyjny rośliny:"_s, true},
        {56, u"T1"_s, u"Numer partii:"_s, false},
    };
    for (const auto& p : przypadki) {
        TQORPrtMag replika(wykazy.get(), p.SklepTowId, 1);
        replika.SklepId = 3;
        // With a shop id set, TowId is the shop's number for the goods, not the central one.
        replika.TowId = p.SklepTowId;
        replika.PMId = 1;
        // Status 1 is not a deleted lot, so the refusal to edit checked below comes from its being
        // a replica.
        replika.Status = 1;
        TFmQORStaraPrtMag karta(nullptr, replika, -1, -1);
        karta.DostosujWszystkieKontrolki();
        EXPECT_EQ(karta.EdTowNazwa->text(), p.Nazwa) << p.SklepTowId;
        EXPECT_EQ(karta.LblNrPartii->text(), p.EtykietaNumeru) << p.SklepTowId;
        EXPECT_EQ(!karta.EdOpis[0]->isHidden(), p.Opis1) << p.SklepTowId;
        EXPECT_FALSE(karta.CzyMoznaEdytowac());
    }
}

// The printing hook catches what would go on the label. The number is changed in the field but
// neither accepted nor saved, so the label must carry the one loaded with the lot.
TEST_P(KartaPartiiTest, LabelGetsTheStoredNumberNotTheEditedOne)
{
    NowaPartia(1, {{u"NrPartii"_s, u"STARY"_s}});
    auto p = Wczytana(1);
    QString wydrukowany;
    UstawDrukEtykietyPartii([&](TDmQORWDWykazy*, int, const TQORPartiaDlaEtykiety& e) { wydrukowany = e.NrPartii; });
    TFmQORStaraPrtMag karta(nullptr, *p, -1, -1);
    karta.DostosujWszystkieKontrolki();
    karta.EdNrPartii->setText(u"NOWY"_s);
    karta.PodajStatBar()->ButtonByName(u"Etykieta"_s).DoClick();
    // The hook refers to a local of this test, so it is removed before the local goes out of
    // scope.
    UstawDrukEtykietyPartii({});
    EXPECT_EQ(wydrukowany, u"STARY"_s);
}

TEST_P(KartaPartiiTest, PrintMenuDropsFromTheDrukujButton)
{
    NowaPartia(1);
    auto p = Wczytana(1);
    TFmQORStaraPrtMag karta(nullptr, *p, -1, -1);
    karta.DostosujWszystkieKontrolki();
    // The card has to be on screen, because the menu is placed by the button's global position.
    karta.show();
    TMStatusButton& drukuj = karta.PodajStatBar()->ButtonByName(u"Drukuj"_s);
    drukuj.DoClick();
    EXPECT_TRUE(karta.PopMenDrukuj->isVisible());
    // Just the left edges are compared; the vertical position is left open.
    EXPECT_EQ(karta.PopMenDrukuj->x(), drukuj.mapToGlobal(QPoint(0, 0)).x());
    karta.PopMenDrukuj->hide();
}

// Checks the text of each settlement cell, the order of rows, and how header clicks, direct
// sorting and the stored column name work together.
TEST_P(KartaPartiiTest, SettlementCellsAndSortOrders)
{
    PartiaZRuchami();
    auto p = Wczytana();
    TFmQORStaraPrtMag karta(nullptr, *p, F, 2);
    karta.DostosujWszystkieKontrolki();
    karta.SortujRozliczenia(2);
    // Comes after the sort, because the row number of the document line depends on the order.
    karta.UstawWierszDokumentu();
    const QString d1 = QString::number(D1), d2 = QString::number(D2), f = QString::number(F);
    // First opening: newest first.
    EXPECT_EQ(Wiersze(karta), (QStringList{
                                  f + u"|KP 3|2024-03-03|||||-1"_s,
                                  f + u"|KP 3|2024-03-03||||2|"_s,
                                  d2 + u"|WZ 2|2024-03-02|10|6|-4||"_s,
                                  d1 + u"|PZ 1|2024-03-01|0|10|+10||"_s,
                              }));
    // The row of the given document line is the current one.
    EXPECT_EQ(karta.GrRozliczenia->GetRow(), 0);
    // Writes a picture of the card to the path in the variable, when it is set. The checks do not
    // depend on it.
    if (qEnvironmentVariableIsSet("TRELVO_ZRZUT_KARTY")) {
        karta.show();
        karta.grab().save(qEnvironmentVariable("TRELVO_ZRZUT_KARTY"));
    }

    // A click on another column sorts it descending, a second one ascending. The card marks its sort column
    // with picture 10 descending and 11 ascending; no other column has one.
    const auto obrazki = [&karta] {
        // One entry per column, -1 where the header has no picture, so a mark left behind on the
        // previous column would show up.
        QList<int> o;
        for (int i = 0; i < 8; ++i)
            o << karta.HdRozliczenia->GetSections().GetItem(i)->GetSecondImageIndex();
        return o;
    };
    EXPECT_EQ(obrazki(), (QList<int>{-1, -1, 10, -1, -1, -1, -1, -1}));
    karta.HdRozliczeniaSectionClick(3);
    EXPECT_FALSE(karta.Rosnaco);
    EXPECT_EQ(obrazki(), (QList<int>{-1, -1, -1, 10, -1, -1, -1, -1}));
    karta.HdRozliczeniaSectionClick(3);
    EXPECT_TRUE(karta.Rosnaco);
    EXPECT_EQ(obrazki(), (QList<int>{-1, -1, -1, 11, -1, -1, -1, -1}));
    EXPECT_EQ(karta.KodSortowania, 3);
    // Column 3 is the stock before the movement. Ascending, the delivery comes first with 0, ahead
    // of WZ 2 with 10.
    EXPECT_EQ(karta.GrRozliczeniaGetText(1, 0), u"PZ 1"_s);

    // Sorted by change of stock ascending: reservation and sale first.
    karta.Rosnaco = true;
    // Unlike a header click, a direct call does not turn the direction round; it sorts by the
    // Rosnaco set beforehand.
    karta.SortujRozliczenia(5);
    // A blank comes before the -4 of WZ 2, so it is not ranked as 0.
    EXPECT_EQ(karta.GrRozliczeniaGetText(5, 0), QString());
    EXPECT_EQ(karta.GrRozliczeniaGetText(5, 3), u"+10"_s);

    // The stored sort column goes by name both ways.
    for (int kod = 0; kod < 8; ++kod)
        EXPECT_EQ(TFmQORStaraPrtMag::KodKolumnyZNazwy(TFmQORStaraPrtMag::NazwaKolumnyZKodu(kod)), kod);
    // Unknown input falls back to the date column in both directions: a strange name gives code 2,
    // and a code outside the columns gives "DataDok".
    EXPECT_EQ(TFmQORStaraPrtMag::KodKolumnyZNazwy(u"nieznana"_s), 2);
    EXPECT_EQ(TFmQORStaraPrtMag::NazwaKolumnyZKodu(12), u"DataDok"_s);
}

// Follows an export from the stored settings to the file, then reads the workbook back and watches
// what is mailed and opened. Argument 1 is a plain export governed by the stored action, 5 is an
// export for e-mail.
TEST_P(KartaPartiiTest, ExportReadsBackAndMailGoesOnlyWithThisExportsFile)
{
    PartiaZRuchami();
    QTemporaryDir katalog;
    {
        // The settings go through the database and are saved before the card is built, so the card
        // finds them there.
        TQORKonfigXls k(Wykazy());
        k.KatalogEksp = katalog.path();
        k.AkcjaEksportu = 1;
        k.ZapiszUstawienia();
    }
    QStringList zalaczniki;
    TPocztaWykazu::UstawFabryke([&](TDmQORWDWykazy*) { return std::make_unique<PocztaTestowa>(&zalaczniki); });
    QStringList otwarte;
    // Records the path in place of opening the file. Ustaw returns the handler it replaces, which
    // is put back at the end.
    auto poprzednie = OtwarcieEksportu::Ustaw([&](const QString& plik) {
        otwarte << plik;
        return true;
    });
    auto p = Wczytana();
    TFmQORStaraPrtMag karta(nullptr, *p, -1, -1);
    karta.DostosujWszystkieKontrolki();
    // Fixes the row order, since the cell positions checked below rely on it.
    karta.SortujRozliczenia(2);

    karta.EksportujDoXls(1);
    const QString plik = katalog.filePath(u"XLS_Partie.xlsx"_s);
    EXPECT_EQ(karta.SciezkaEksportu, plik);
    EXPECT_TRUE(zalaczniki.isEmpty());
    EXPECT_TRUE(otwarte.isEmpty());

    TSkoroszyt s;
    s.Otworz(plik);
    EXPECT_EQ(s.NazwaArkusza(1), u"Szczegoly_Partii_Towaru"_s);
    EXPECT_EQ(s.Wartosc(1, 2, 2).Napis, u"Szczegóły partii L-1"_s);
    EXPECT_EQ(s.Wartosc(1, 5, 3).Napis, u"T1"_s);
    EXPECT_EQ(s.Wartosc(1, 6, 3).Napis, u"Główny"_s);
    EXPECT_EQ(s.Wartosc(1, 9, 5).Napis, u"było przed"_s);
    // Row 9 holds the column headings and the four settlement rows follow: 9 + 4 = 13. Grid column
    // n stands in sheet column n + 2, so the date (2) is in 4 and the change of stock (5) in 7.
    EXPECT_EQ(s.IleWierszy(1), 13);
    // The oldest delivery is the last row: id as a number, date in a date cell, quantities as numbers.
    QString format;
    // The last argument is filled with the cell's number format, so each format is checked before
    // the next call overwrites it.
    EXPECT_EQ(s.Wartosc(1, 13, 2, format).Wartosc, D1);
    EXPECT_EQ(format, u"0"_s);
    EXPECT_EQ(s.Wartosc(1, 13, 4, format).Napis, u"2024-03-01"_s);
    EXPECT_EQ(format.toLower(), u"yyyy-mm-dd"_s);
    const TWartoscKomorki zmiana = s.Wartosc(1, 13, 7, format);
    EXPECT_EQ(zmiana.Rodzaj, TWartoscKomorki::Liczba);
    EXPECT_EQ(zmiana.Wartosc, 10);
    EXPECT_EQ(format, u"#,##0.00"_s);
    // Row 12 is WZ 2, which found 10 in stock.
    EXPECT_EQ(s.Wartosc(1, 12, 5).Wartosc, 10);

    // For e-mail: into the temporary folder, sent with that file; a plain export afterwards sends nothing.
    karta.EksportujDoXls(5);
    // An assertion that ends the test, because the lines below take element 0 and must not run on
    // an empty list.
    ASSERT_EQ(zalaczniki.size(), 1);
    EXPECT_EQ(zalaczniki.at(0), karta.SciezkaEksportu);
    EXPECT_TRUE(zalaczniki.at(0).startsWith(QDir::tempPath()));
    karta.EksportujDoXls(1);
    EXPECT_EQ(zalaczniki.size(), 1);

    // "Podgląd" and "Zapisz i otwórz" save and open, "Zapisz" saves only; a stored action outside the three
    // (read without a range check) saves nothing and opens nothing, while a file for e-mail is written
    // whatever is stored.
    const struct {
        int Akcja;
        bool Zapisany;
        bool Otwarty;
    } akcje[] = {{0, true, true}, {2, true, true}, {1, true, false}, {7, false, false}, {-1, false, false}};
    for (const auto& a : akcje) {
        SCOPED_TRACE(a.Akcja);
        {
            TQORKonfigXls k(Wykazy());
            k.KatalogEksp = katalog.path();
            k.AkcjaEksportu = a.Akcja;
            k.ZapiszUstawienia();
        }
        // A new card for each action, so its export path starts empty and a path left by an
        // earlier export cannot pass for a result.
        TFmQORStaraPrtMag inna(nullptr, *p, -1, -1);
        inna.DostosujWszystkieKontrolki();
        // Each round writes to the same name. Without the removal, the file of an earlier round
        // would make the actions that save nothing look as if they had saved.
        QFile::remove(plik);
        otwarte.clear();
        inna.EksportujDoXls(1);
        EXPECT_EQ(QFile::exists(plik), a.Zapisany);
        EXPECT_EQ(inna.SciezkaEksportu, a.Zapisany ? plik : QString());
        EXPECT_EQ(otwarte, a.Otwarty ? QStringList{plik} : QStringList());
        // The list keeps growing over the rounds, so the increase by one is checked, not the
        // total.
        const qsizetype wyslane = zalaczniki.size();
        inna.EksportujDoXls(5);
        EXPECT_EQ(zalaczniki.size(), wyslane + 1);
    }

    // While the message is being sent the card does not close.
    PocztaTestowa::Wysyla = true;
    QString uwaga;
    TxTools::UstawObslugeMsgBox([&](const QString&, const QString& tytul, int) {
        uwaga = tytul;
        return 1;
    });
    EXPECT_FALSE(karta.FormCloseQuery());
    EXPECT_EQ(uwaga, u"Uwaga"_s);
    // Cleared so the same card can now close, and so the static flag does not hold up cards in
    // later tests.
    PocztaTestowa::Wysyla = false;
    EXPECT_TRUE(karta.FormCloseQuery());
    // The factory refers to the local list of attachments, and TearDown clears just the message
    // box handler.
    TPocztaWykazu::UstawFabryke({});
    OtwarcieEksportu::Ustaw(poprzednie);
}

// Opens the card through PokazKartePartii three times: cancelled, accepted and read-only. Each
// opening is checked by the return value and, where it matters, by the row in the database.
TEST_P(KartaPartiiTest, EntrySavesOnlyAfterOkAndKeepsTheSortColumnByName)
{
    // The sort is kept per user across runs: start from none stored, whichever engine ran first in this process.
    Ustawienia::Uzytkownika()->remove(Ustawienia::Klucz(u"Okna\\JednaPartiaMag"_s));
    PartiaZRuchami();
    TFmQORStaraPrtMag::Zarejestruj();
    // Queues a step for the card that the next PokazKartePartii opens. That call returns after the
    // card is closed, so the step is handed over first and must end by pressing a button that
    // closes it.
    const auto naKarcie = [](std::function<void(TFmQORStaraPrtMag&)> krok) { WOknie<TFmQORStaraPrtMag>(krok); };
    // Starts at a value that is no column, so a step that never ran would fail the comparison.
    int kod = -1;
    naKarcie([&](TFmQORStaraPrtMag& k) {
        kod = k.KodSortowania;
        k.EdNrPartii->setText(u"ZMIANA"_s);
        k.AkceptujKontrolke(k.EdNrPartii);
        // Cancel throws away the new number but not the sort column: the second opening starts
        // with 4, where this one started with 2.
        k.HdRozliczeniaSectionClick(4);
        k.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(PokazKartePartii(Wykazy(), Towar(), 1, -1, -1, -1, false));
    EXPECT_EQ(kod, 2);
    // Read from the database, not from a lot object, to show that nothing was saved.
    EXPECT_EQ(Kolumna(1, u"NrPartii"_s), u"L-1"_s);

    naKarcie([&](TFmQORStaraPrtMag& k) {
        kod = k.KodSortowania;
        EXPECT_FALSE(k.Rosnaco);
        k.EdNrPartii->setText(u"ZMIANA"_s);
        k.AkceptujKontrolke(k.EdNrPartii);
        k.EdOpis[0]->setText(u"x"_s); // hidden under the default profile: not taken
        k.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    EXPECT_TRUE(PokazKartePartii(Wykazy(), Towar(), 1, -1, -1, -1, false));
    EXPECT_EQ(kod, 4);
    EXPECT_EQ(Kolumna(1, u"NrPartii"_s), u"ZMIANA"_s);
    EXPECT_EQ(Liczba(u"select count(*) from SzczegPrtMag"_s), 0);

    // OK does nothing on a read-only card, which stays visible, so the step closes it with Anuluj.
    naKarcie([](TFmQORStaraPrtMag& k) {
        k.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        EXPECT_TRUE(k.isVisible());
        k.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(PokazKartePartii(Wykazy(), Towar(), 1, -1, -1, -1, true)) << "read-only";
    UstawOknoPartii({});
}

// A description caption wider than its label is cut so that its colon fits and stands whole in the hint.
TEST(KartaPartii, DescriptionCaptionsWiderThanTheLabelAreCut)
{
    QLabel etykieta;
    // The caption fits in 122, so it gets its colon and no hint; a hint appears when something was
    // cut.
    TFmQORStaraPrtMag::UstawEtykieteOpisu(&etykieta, u"Kolor"_s, 122);
    EXPECT_EQ(etykieta.text(), u"Kolor:"_s);
    EXPECT_EQ(etykieta.toolTip(), QString());
    EXPECT_EQ(etykieta.width(), 122);
    const QString dlugi = u"Numer świadectwa fitosanitarnego wystawionego przez inspekcję"_s;
    TFmQORStaraPrtMag::UstawEtykieteOpisu(&etykieta, dlugi, 122);
    const QString ciety = etykieta.text();
    EXPECT_TRUE(ciety.endsWith(u':'));
    EXPECT_LT(ciety.size(), dlugi.size());
    // Without its last character, the colon, the cut caption must be an untouched beginning of the
    // full one.
    EXPECT_TRUE(dlugi.startsWith(ciety.chopped(1)));
    // The fit is allowed to miss by two average characters, so the check does not hang on the
    // metrics of one font.
    EXPECT_LE(etykieta.fontMetrics().horizontalAdvance(ciety), 122 + etykieta.fontMetrics().averageCharWidth() * 2);
    EXPECT_EQ(etykieta.toolTip(), dlugi);
}

// Whatever code page the export is set to, the spreadsheet import set to the same page reads the texts back.
TEST_P(KartaPartiiTest, AnExportInAnyCodePageReadsBackThroughTheImportsConversion)
{
    PartiaZRuchami();
    QTemporaryDir katalog;
    auto p = Wczytana();
    // Each round overwrites the same file, and stores the page before building the card that
    // exports with it.
    for (int strona : {0, 2, 7, 8}) {
        SCOPED_TRACE(strona);
        {
            TQORKonfigXls k(Wykazy());
            k.KatalogEksp = katalog.path();
            k.AkcjaEksportu = 1;
            k.StronaKodowa = strona;
            k.ZapiszUstawienia();
        }
        TFmQORStaraPrtMag karta(nullptr, *p, -1, -1);
        karta.DostosujWszystkieKontrolki();
        karta.EksportujDoXls(1);
        TSkoroszyt s;
        s.Otworz(karta.SciezkaEksportu);
        const auto odczytany = [&](int wiersz, int kolumna) {
            // The reading side gets the same page as the export. The texts checked below contain
            // Polish letters outside ASCII, which a wrong conversion on either side would spoil.
            return TKomorkiSkoroszytu::PodajTekstKomorki(s, 1, wiersz, kolumna, TKomorkiSkoroszytu::Tekst, strona, -1);
        };
        EXPECT_EQ(odczytany(2, 2), u"Szczegóły partii L-1"_s);
        EXPECT_EQ(odczytany(6, 3), u"Główny"_s);
        EXPECT_EQ(odczytany(9, 5), u"było przed"_s);
    }
}

} // namespace
