/*
 * Drives the loss settings window over goods records, from its opening state through edits to the
 * rows that end up stored. Some tests build the window and call its loading steps themselves;
 * others give OknaTestowe::PodczasOkna a callback that plays the user, and then open the window
 * through Pokaz, a list operation or the card's dialogs. For a single goods item the accepted
 * settings go into the record and are stored only when that record is saved, while the group mode
 * saves each item itself. Messages shown on the way collect in Komunikaty.
 */
#include "contractors/DmQORListaKontrahentow.h"
#include "framework/DmQORListaElementow.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/FmQORStratyTowaru.h"
#include "goods/ui/RejestracjaOkienTowarow.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/GrupowaZmianaTest.h"
#include "tests/support/JezykTestowy.h"
#include "tests/support/OknoPostepuTestu.h"
#include "tests/support/OknoWyboru.h"

#include <QComboBox>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// The loss settings window over a goods record, with two loss kinds configured.
class StratyTowaruOknoTest : public GrupowaZmianaTest
{
protected:
    void SetUp() override
    {
        GrupowaZmianaTest::SetUp();
        if (IsSkipped())
            return;
        // Default norms are written in ten-thousandths: 250 is read as 0.025 and 500 as 0.05,
        // which the window shows as 5 %. Kinds are read up to the first missing number, so the
        // keys must run on from S000 without a gap.
        for (const auto& [klucz, wartosc] : {std::pair{u"S000_Nazwa"_s, u"Ubytek"_s},
                                             {u"S000_DomyslnaNorma"_s, u"250"_s},
                                             {u"S001_Nazwa"_s, u"Wyciek"_s},
                                             {u"S001_DomyslnaNorma"_s, u"500"_s}})
            Baza().ZapiszWartoscKonfiguracji(u"RodzajeStratMiesa"_s, klucz, wartosc);
    }
    // Writes the goods-wide row directly, past the record, so that a test can start from a state
    // the window itself would not leave, such as two kinds at once. The norm is a fraction: 0.02
    // is 2 %.
    void Strata(int towId, int rodzaj, double norma, bool odliczanie = false)
    {
        Baza().ExecSQL(
            u"insert into TowStraty (TowId, IdxRodzStrat, Odliczanie, NormaStrat) values (:T, :R, :O, :N)"_s,
            {{u"T"_s, towId}, {u"R"_s, rodzaj}, {u"O"_s, odliczanie ? 1 : 0}, {u"N"_s, norma}});
    }
    void Wyjatek(int towId, int rodzaj, int sklep, double norma)
    {
        Baza().ExecSQL(
            u"insert into TowStratyDlaSklepu (TowId, IdxRodzStrat, SklepId, NormaStrat) values (:T, :R, :S, :N)"_s,
            {{u"T"_s, towId}, {u"R"_s, rodzaj}, {u"S"_s, sklep}, {u"N"_s, norma}});
    }
    // A shop is a contractor row and a Sklep row sharing one id. The contractor goes first, and
    // its id is fetched before the next insert; that same id is the SklepId of the exceptions.
    int DodajSklep(const QString& nazwa, int numer)
    {
        Baza().ExecSQL(u"insert into Kontrahent (Nazwa, Aktywny) values (:N, 1)"_s, {{u"N"_s, nazwa}});
        const int id = Baza().PobierzAutoId();
        Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu) values (:S, :N)"_s,
                       {{u"S"_s, id}, {u"N"_s, numer}});
        return id;
    }
    // A goods item its record can save.
    int Zapisywalny(const QString& kod, QVariantMap kolumny = {})
    {
        // The assortment and the unit are made on the first call and shared by the later ones; -1
        // marks that they do not exist yet.
        if (AsId < 0) {
            Baza().ExecSQL(u"insert into Asort (Nazwa) values ('Ogólny')"_s);
            AsId = Baza().PobierzAutoId();
            Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('szt', 0)"_s);
            JMId = Baza().PobierzAutoId();
        }
        // These four values replace any the caller passed for the same columns. The short name
        // comes from the code, "1" giving "S1", so different codes never share one.
        kolumny.insert(u"Stawka"_s, 23);
        kolumny.insert(u"Skrot"_s, u"S"_s + kod);
        kolumny.insert(u"AsId"_s, AsId);
        kolumny.insert(u"JMId"_s, JMId);
        return DodajTowar(kod, kolumny);
    }
    // The module passed in decides what the window offers: with Wykazy() it behaves as in a shop's
    // database, with Centrala() as in the head office, where exceptions can be edited.
    TDmQORWDBase::TModul<TDmQORTowar> Towar(int towId, TDmQORWDWykazy& wykazy)
    {
        auto t = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &wykazy);
        t->Wczytaj(towId);
        return t;
    }
    // The goods item's entries as "kind:norm:deduct[:shop=norm...]", read from a fresh record.
    QStringList Wpisy(int towId)
    {
        auto t = Towar(towId, Wykazy());
        QStringList w;
        for (int i = 0; i < t->PodajLiczbeNormStrat(); ++i) {
            const TQORTowStratyMiesa* s = t->PodajNormeStrat(i);
            QString opis = u"%1:%2:%3"_s.arg(s->IdxRodzStrat).arg(s->NormaStrat).arg(int(s->Odliczanie));
            int sklep = -1;
            double norma = 0;
            // The loop ends when PodajNormeSklepuNr returns false. Kind 0 at 2 % with shop 12 at 0
            // % and shop 9999 at 5 % reads "0:0.02:0:12=0:9999=0.05".
            for (int j = 0; s->PodajNormeSklepuNr(j, sklep, norma); ++j)
                opis += u":%1=%2"_s.arg(sklep).arg(norma);
            w << opis;
        }
        return w;
    }
    int AsId = -1, JMId = -1;
    // The index is set first and then reported through ZmianaKontrolki, which reads the new state.
    // In CbRodzaj index 0 means no kind, so kind n sits at index n + 1.
    static void Wybierz(TFmQORStratyTowaru& okno, QComboBox* cb, int indeks)
    {
        cb->setCurrentIndex(indeks);
        okno.ZmianaKontrolki(cb);
    }
    // Accepting the text can raise an EQORWDError for a norm out of range, so a test expecting a
    // refusal wraps this call in KodBledu.
    static void Wpisz(TFmQORStratyTowaru& okno, const QString& tekst)
    {
        okno.MEdNorma->setText(tekst);
        okno.AkceptujKontrolke(okno.MEdNorma);
    }
    static void Kliknij(TFmQORStratyTowaru& okno, const char16_t* przycisk)
    {
        // The closing step below concerns only OK on a visible window that has no modal result
        // yet; after the other buttons the window is left as the click left it.
        okno.PodajStatBar()->ButtonByName(QString::fromUtf16(przycisk)).DoClick();
        // A window that refused stays open: it is closed, so that the test does not wait on it.
        if (okno.isVisible() && okno.PodajWynikModalny() == 0 && QString::fromUtf16(przycisk) == u"OK"_s)
            okno.UstawWynikModalny(2);
    }
};

TRELVO_NA_OBU_SILNIKACH(StratyTowaruOknoTest);

TEST_P(StratyTowaruOknoTest, AGoodsWithoutEntriesOpensOnNothingAndAKindBringsItsNorm)
{
    const int towId = DodajTowar(u"1"_s);
    auto towar = Towar(towId, Wykazy());
    TFmQORStratyTowaru okno(nullptr, *towar, 0, true, nullptr);
    // Pokaz is not used here, so the test loads the kinds, sets up the exceptions' view and
    // adjusts the controls itself before looking at them.
    okno.WczytajRodzajeStrat();
    okno.UstawWidokWyjatkow();
    okno.DostosujWszystkieKontrolki();
    EXPECT_EQ(okno.CbRodzaj->currentText(), u"<nie wybrany>"_s);
    EXPECT_EQ(okno.CbRodzaj->itemText(2), u"[1] Wyciek"_s);
    EXPECT_EQ(okno.CbOdliczanie->currentIndex(), 0);
    // Without a kind there is nothing a norm or a deduct setting could belong to, so both controls
    // stay disabled.
    EXPECT_FALSE(okno.CbOdliczanie->isEnabled());
    EXPECT_FALSE(okno.MEdNorma->isEnabled());
    EXPECT_EQ(okno.MEdNorma->text(), QString());
    EXPECT_FALSE(okno.CzySaZmiany());
    // In a shop's database there are no exceptions to edit.
    EXPECT_TRUE(okno.PanWyjatki->isHidden());
    // The mask drops any vertical flags, so only the horizontal alignment of the two column
    // headers is compared.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(okno.HdSklepy->GetSections().GetItem(i)->GetAlignment() & Qt::AlignHorizontal_Mask,
                  Qt::AlignHCenter);

    // Index 2 is kind 1, whose configured 500 becomes the 5 % shown. Choosing a kind already
    // counts as a change, before any norm is typed.
    Wybierz(okno, okno.CbRodzaj, 2);
    EXPECT_TRUE(okno.MEdNorma->isEnabled());
    EXPECT_TRUE(okno.CbOdliczanie->isEnabled());
    EXPECT_TRUE(okno.CzySaZmiany());
    EXPECT_EQ(okno.MEdNorma->text(), u"5 %"_s);

    // 0 is kept as the lowest norm, 100 % is refused.
    Wpisz(okno, u"0"_s);
    EXPECT_EQ(KodBledu([&] { Wpisz(okno, u"100"_s); }), 2402);
    EXPECT_TRUE(okno.ZastosujUstawienia());
    EXPECT_EQ(towar->PodajLiczbeNormStrat(), 1);
    // The typed 0 became 0.0001 and the refused 100 did not replace it. A goods-wide row with norm
    // 0 and no deduction is read back as no entry, so a true 0 would lose the kind.
    EXPECT_DOUBLE_EQ(towar->PodajNormeStrat(0)->NormaStrat, 0.0001);
    EXPECT_EQ(towar->PodajNormeStrat(0)->IdxRodzStrat, 1);
}

TEST_P(StratyTowaruOknoTest, EveryStatusBarButtonTakesItsTranslatedText)
{
    const QStringList przyciski{u"PrevCtrl"_s, u"NextCtrl"_s, u"Enter"_s, u"CtrlEnter"_s,
                                u"OK"_s,       u"Anuluj"_s,   u"Dodaj"_s, u"Usun"_s};
    QByteArray wiersze;
    // A row's key holds at most the first eight characters of the button's name: "CtrlEnter" is
    // looked up as "CtrlEnte", while the other names fit whole.
    for (const QString& p : przyciski)
        wiersze +=
            (u"QorWyDok_FQorStTw\tStatBarButtons"_s + p.left(8) + u"Text\t<"_s + p + u">\n"_s).toUtf8();
    // The language is loaded before the window is built, and the angle brackets in its texts tell
    // a translated caption from a built-in one.
    TJezykTestowy jezyk(wiersze);
    ASSERT_TRUE(jezyk.CzyWczytany());
    auto towar = Towar(DodajTowar(u"1"_s), Wykazy());
    TFmQORStratyTowaru okno(nullptr, *towar, 0, true, nullptr);
    for (const QString& p : przyciski)
        EXPECT_EQ(okno.PodajStatBar()->ButtonByName(p).GetText(), u'<' + p + u'>') << p.toStdString();
}

TEST_P(StratyTowaruOknoTest, OfTwoKindsTheFirstIsEditedAndAnyChangeLeavesOne)
{
    const int towId = DodajTowar(u"1"_s);
    Strata(towId, 0, 0.02);
    Strata(towId, 1, 0.04);
    auto towar = Towar(towId, Wykazy());
    // The callback has to be set before Pokaz, which returns only once the window is closed.
    OknaTestowe::PodczasOkna<TFmQORStratyTowaru>([](TFmQORStratyTowaru& okno) {
        EXPECT_EQ(okno.CbRodzaj->currentIndex(), 1);
        Kliknij(okno, u"OK");
    });
    EXPECT_TRUE(TFmQORStratyTowaru::Pokaz(*towar, 0, true, nullptr));
    // OK without a change leaves the record alone: the second kind survives although the window
    // shows only the first.
    EXPECT_EQ(towar->PodajLiczbeNormStrat(), 2);

    OknaTestowe::PodczasOkna<TFmQORStratyTowaru>([](TFmQORStratyTowaru& okno) {
        Wybierz(okno, okno.CbOdliczanie, 1);
        Kliknij(okno, u"OK");
    });
    EXPECT_TRUE(TFmQORStratyTowaru::Pokaz(*towar, 0, true, nullptr));
    // One changed field is enough to replace the whole list by the edited kind, so the entry of
    // kind 1 with 0.04 is gone.
    ASSERT_EQ(towar->PodajLiczbeNormStrat(), 1);
    EXPECT_TRUE(towar->PodajNormeStrat(0)->Odliczanie);

    // Not editable: OK does nothing and the answer is no.
    bool otwarte = false;
    // The flag proves that the window really opened; a Pokaz that returned false without showing
    // anything would otherwise pass as well.
    OknaTestowe::PodczasOkna<TFmQORStratyTowaru>([&](TFmQORStratyTowaru& okno) {
        EXPECT_FALSE(okno.PodajStatBar()->ButtonByName(u"OK"_s).GetEnabled());
        otwarte = true;
        Kliknij(okno, u"Anuluj");
    });
    EXPECT_FALSE(TFmQORStratyTowaru::Pokaz(*towar, 0, false, nullptr));
    EXPECT_TRUE(otwarte);
}

TEST_P(StratyTowaruOknoTest, HeadOfficeEditsTheShopsExceptionsWhichDeductModeHidesAndKeeps)
{
    const int sklep = DodajSklep(u"Sklep Rynek"_s, 2);
    const int inny = DodajSklep(u"Sklep Dworzec"_s, 3);
    const int towId = Zapisywalny(u"1"_s);
    Strata(towId, 0, 0.02);
    Wyjatek(towId, 0, sklep, 0.03);
    // No shop has id 9999. Its exception must still be listed, under a text showing the id, and
    // must survive the save.
    Wyjatek(towId, 0, 9999, 0.05);
    auto centrala = Centrala();
    auto towar = Towar(towId, *centrala);
    TFmQORStratyTowaru okno(nullptr, *towar, 0, true, nullptr);
    okno.WczytajRodzajeStrat();
    okno.UstawWidokWyjatkow();
    okno.DostosujWszystkieKontrolki();
    EXPECT_FALSE(okno.PanWyjatki->isHidden());
    ASSERT_EQ(okno.GrSklepy->GetRowCount(), 2);
    QString tekst;
    okno.GrSklepy->OnGetText(0, 0, tekst);
    EXPECT_EQ(tekst, u"Sklep Rynek"_s);
    okno.GrSklepy->OnGetText(0, 1, tekst);
    EXPECT_EQ(tekst, u"???     [id=9999]"_s);

    // An exception may be 0 %.
    okno.GrSklepy->OnAcceptText(1, 0, u"0"_s, -1);
    // Deduct mode empties the grid but not the exceptions behind it. They return with the 0 typed
    // just before, as the rows stored at the end of the test show.
    Wybierz(okno, okno.CbOdliczanie, 1);
    EXPECT_EQ(okno.GrSklepy->GetRowCount(), 0);
    Wybierz(okno, okno.CbOdliczanie, 0);
    EXPECT_EQ(okno.GrSklepy->GetRowCount(), 2);

    // A shop already listed is refused; a new one takes the entry's norm.
    int wybrany = sklep;
    // This picker answers 1 when it finds the contractor and 2 when it does not. It reads wybrany
    // by reference at the moment it opens, so a later assignment changes what the next click on
    // Dodaj picks.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>([&](TDmQORListaElementow& lista, int) {
        return std::make_unique<TOknoWyboru>([&](TOknoWyboru&) {
            lista.Wczytaj();
            return lista.ZnajdzElement(wybrany, -1) ? 1 : 2;
        });
    });
    // The window must be shown from here on, because the grid takes the focus and opens its
    // editor.
    okno.show();
    okno.GrSklepy->setFocus();
    // Enter opens the norm's editor on an exception row and takes it, the cursor staying on its row; so does
    // Ctrl+Enter on the norm.
    okno.GrSklepy->SetCell(1, 1);
    // Each pass makes two calls on the same row: the first opens the editor, the second relies on
    // it being open and closes it.
    for (const bool ctrl : {false, true}) {
        bool dalej = true;
        okno.ObsluzEnter(okno.GrSklepy, dalej, ctrl);
        EXPECT_FALSE(dalej);
        EXPECT_TRUE(okno.GrSklepy->GetEditing()) << ctrl;
        okno.ObsluzEnter(okno.GrSklepy, dalej, ctrl);
        EXPECT_FALSE(okno.GrSklepy->GetEditing()) << ctrl;
        EXPECT_EQ(okno.GrSklepy->GetRow(), 1);
    }
    okno.GrSklepy->setFocus();
    okno.UstawStanKontrolek();
    EXPECT_TRUE(okno.PodajStatBar()->ButtonByName(u"Dodaj"_s).GetVisible());
    Kliknij(okno, u"Dodaj");
    EXPECT_EQ(Teksty(), QStringList{u"Wybrany sklep jest już na liście wyjątków"_s});
    wybrany = inny;
    Kliknij(okno, u"Dodaj");
    // Two rows plus one: the refused shop added nothing, and the new one came in with the entry's
    // 0.02.
    EXPECT_EQ(okno.GrSklepy->GetRowCount(), 3);
    // The registered callback refers to local variables of this test, so it must be removed before
    // they go out of scope.
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>({});
    EXPECT_TRUE(okno.ZastosujUstawienia());
    towar->Zapisz();
    // The record stores no shop's norm equal to the goods-wide one, so the shop just added is not kept.
    EXPECT_EQ(Wpisy(towId), QStringList{u"0:0.02:0:%1=0:9999=0.05"_s.arg(sklep)});

    // A shop's window is shorter by the exceptions' panel.
    auto wSklepie = Towar(towId, Wykazy());
    TFmQORStratyTowaru sklepowe(nullptr, *wSklepie, 0, true, nullptr);
    sklepowe.UstawWidokWyjatkow();
    EXPECT_EQ(okno.height() - sklepowe.height(), okno.PanWyjatki->height());
}

TEST_P(StratyTowaruOknoTest, TheGroupModeKeepsOrdinaryGoodsAndSavesEachChangedOne)
{
    ZarejestrujOknaTowarow();
    const int zwykly = Zapisywalny(u"1"_s);
    const int usluga = Zapisywalny(u"2"_s, {{u"TypTowaru"_s, 2}});
    const int zestaw = Zapisywalny(u"3"_s, {{u"SledzPartii"_s, 5}});
    const int gotowy = Zapisywalny(u"4"_s);
    Strata(gotowy, 1, 0.05);
    auto lista = Lista();
    // Four items are selected but only two qualify: TypTowaru 2 and SledzPartii 5 each rule one
    // out. These are the counts in the message below.
    for (int id : {zwykly, usluga, zestaw, gotowy})
        lista->ZaznaczoneTowary.Add(id);
    OknaTestowe::PodczasOkna<TFmQORStratyTowaru>([](TFmQORStratyTowaru& okno) {
        Wybierz(okno, okno.CbRodzaj, 2);
        Kliknij(okno, u"OK");
    });
    TDmQORListaTowarow::PodajOperacje(agRodzajStrat)(*lista);
    ASSERT_GE(Komunikaty.size(), 2u);
    EXPECT_EQ(Komunikaty[0].Tekst,
              u"Wśród zaznaczonych towarów są towary z niewłaściwym typem.\r\nModyfikowane będą "
              "tylko zwykłe towary.\r\nZaznaczonych: 4.\r\nOdpowiednich do tej operacji: 2.\r\n"
              "Czy kontynuować dla towarów, które pomyślnie przeszły weryfikację?"_s);
    EXPECT_EQ(Komunikaty[0].Flagi, 52);
    EXPECT_EQ(Komunikaty[1].Tekst, u"Czy zapisać te ustawienia dla wybranych towarów?"_s);
    EXPECT_EQ(Wpisy(zwykly), QStringList{u"1:0.05:0"_s});
    // This item already held kind 1 at 0.05, so the run leaves it with the same single entry.
    EXPECT_EQ(Wpisy(gotowy), QStringList{u"1:0.05:0"_s});
    EXPECT_EQ(Wpisy(usluga), QStringList());
    EXPECT_EQ(Wpisy(zestaw), QStringList());
    TDmQORListaTowarow::UstawOperacje(agRodzajStrat, {});

    // A goods item gone meanwhile ends the run; those saved before stay.
    UstawWykonawcePostepu([this](TDmQORWDWykazy*, bool, const QList<QPixmap>*, const TOperacjaZPostepem& op) {
        // A failure inside the operation becomes a false result here, so Pokaz has to handle an
        // unfinished run rather than an exception.
        try {
            op(Postep);
        } catch (const std::exception&) {
            return false;
        }
        return true;
    });
    // Item 99999 does not exist. The existing item is handled before it, so its new norm is
    // already stored when the run breaks off.
    TMacSetOfIntegers zbior;
    zbior.Add(zwykly);
    zbior.Add(99999);
    auto towar = Towar(zwykly, Wykazy());
    OknaTestowe::PodczasOkna<TFmQORStratyTowaru>([](TFmQORStratyTowaru& okno) {
        Wybierz(okno, okno.CbRodzaj, 1);
        Kliknij(okno, u"OK");
    });
    Komunikaty.clear();
    // The answer is yes even for a broken run, since some goods may have changed. Index 1 is kind
    // 0, whose default 250 gives the 0.025 checked below.
    EXPECT_TRUE(TFmQORStratyTowaru::Pokaz(*towar, 0, true, &zbior));
    EXPECT_EQ(Teksty().back(), u"Operacja została przerwana.\r\nNie wszystkie towary zmienione."_s);
    EXPECT_EQ(Wpisy(zwykly), QStringList{u"0:0.025:0"_s});
}

// Behind the real progress window a goods item gone meanwhile fails the run: the error is shown, then the
// run's own message, and the entry still answers yes so that the goods list reloads.
TEST_P(StratyTowaruOknoTest, AFailedGroupRunIsReportedBehindTheRealProgressWindow)
{
    const int zwykly = Zapisywalny(u"1"_s);
    // It has to live until Pokaz returns, as the run goes through the progress window it looks
    // after.
    const TOknoPostepuTestu oknoPostepu;
    TMacSetOfIntegers zbior;
    zbior.Add(zwykly);
    zbior.Add(99999);
    auto towar = Towar(zwykly, Wykazy());
    OknaTestowe::PodczasOkna<TFmQORStratyTowaru>([](TFmQORStratyTowaru& okno) {
        Wybierz(okno, okno.CbRodzaj, 1);
        Kliknij(okno, u"OK");
    });
    bool wynik = false;
    EXPECT_NO_THROW(wynik = TFmQORStratyTowaru::Pokaz(*towar, 0, true, &zbior));
    EXPECT_TRUE(wynik);
    // At least three messages must exist before the last two are indexed from the end.
    ASSERT_GE(Komunikaty.size(), 3u);
    EXPECT_EQ(Komunikaty[Komunikaty.size() - 2].Flagi, 16);
    EXPECT_EQ(Komunikaty.back().Tekst, u"Operacja została przerwana.\r\nNie wszystkie towary zmienione."_s);
    EXPECT_EQ(Komunikaty.back().Flagi, 48);
    EXPECT_EQ(Wpisy(zwykly), QStringList{u"0:0.025:0"_s});
}

// The goods card's loss button reaches the window through its own member of the dialogs.
TEST_P(StratyTowaruOknoTest, TheCardsLossButtonOpensTheWindow)
{
    ZarejestrujOknaTowarow();
    const int towId = DodajTowar(u"1"_s);
    // The entry is checked on the open record only and nothing is saved, so a plain row from
    // DodajTowar is enough.
    auto towar = Towar(towId, Wykazy());
    OknaTestowe::PodczasOkna<TFmQORStratyTowaru>([](TFmQORStratyTowaru& okno) {
        Wybierz(okno, okno.CbRodzaj, 1);
        Kliknij(okno, u"OK");
    });
    EXPECT_TRUE(TUslugiKartyTowaru::Biezace().Dialogi->EdytujStratyTowaru(*towar, true));
    EXPECT_EQ(towar->PodajLiczbeNormStrat(), 1);
    // Empties the dialog again, so that the window does not stay registered after this test.
    TDialogiTowarow::UstawEdytujStratyTowaru({});
}

} // namespace
