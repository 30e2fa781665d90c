/*
 * Tests the group change of the CN code and of the excise marking, together with the excise
 * components kept in TowAkcyza. In Akcyzowy 0 means not excise, 1 excise and 2 or more a set of
 * that many components. Some tests fill the worker and call Wykonaj, then compare the goods, their
 * items and the counts. Others drive the dialog, whose edits pass into the same worker through
 * ZmianaKontrolki, and look at what the worker holds. Before a run PodajOpisZmian describes the
 * changes and tells whether something is still missing.
 */
#include "framework/ui/MEditor.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/QORGrupowaZmianaKodCN.h"
#include "goods/QORTowAkcyza.h"
#include "goods/ui/FmQORGrupowaZmianaKodCN.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/GrupowaZmianaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class GrupowaZmianaKodCNTest : public GrupowaZmianaTest
{
protected:
    QString Kod(int towId)
    {
        const auto kursor =
            Baza().GetPolaczenie().Otworz(u"select KodCN from Towar where TowId = :T"_s, {{u"T"_s, towId}});
        QVariantList w;
        // "?" marks a goods that isn't there, which keeps it apart from one whose code is empty.
        return kursor->Nastepny(w) ? TMField::NaTekst(w[0]) : u"?"_s;
    }
    int Znacznik(int towId)
    {
        return Liczba(u"select Akcyzowy from Towar where TowId = :T"_s, {{u"T"_s, towId}});
    }
    // One text for each item, as order:code:group, sorted by Kolejnosc so that whole lists can be
    // compared: "1:2299:1" is item 1 with code 2299 in group 1.
    QStringList Pozycje(int towId)
    {
        const auto kursor = Baza().GetPolaczenie().Otworz(
            u"select Kolejnosc, KodCN, GrAkcId from TowAkcyza where TowId = :T order by Kolejnosc"_s,
            {{u"T"_s, towId}});
        QStringList wynik;
        QVariantList w;
        while (kursor->Nastepny(w))
            wynik << u"%1:%2:%3"_s.arg(TMField::NaCalkowita(w[0]))
                         .arg(TMField::NaTekst(w[1]))
                         .arg(TMField::NaCalkowita(w[2]));
        return wynik;
    }
    // The group is always 1, so an expected text ending in ":1" shows that the item kept its group
    // while its code changed.
    void Pozycja(int towId, int kolejnosc, const QString& kod)
    {
        Baza().ExecSQL(u"insert into TowAkcyza (TowId, Kolejnosc, GrAkcId, KodCN, IleAkcJM, Sklad, CenaMax) "
                       "values (:T, :K, 1, :C, 1, 1, 1)"_s,
                       {{u"T"_s, towId}, {u"K"_s, kolejnosc}, {u"C"_s, kod}});
    }
};

TRELVO_NA_OBU_SILNIKACH(GrupowaZmianaKodCNTest);

TEST_P(GrupowaZmianaKodCNTest, TheCodeIsNeverClearedOnExciseGoodsAndAChangeAloneRewritesItemZero)
{
    // One goods for each reason: zwykly has nothing against clearing, oznaczony is marked as
    // excise, zPozycja isn't marked but has an excise item, and the last two are of TypTowaru 2
    // and 3.
    const int zwykly = DodajTowar(u"1"_s, {{u"KodCN"_s, u"1111"_s}, {u"Akcyzowy"_s, 0}});
    const int oznaczony = DodajTowar(u"2"_s, {{u"KodCN"_s, u"2222"_s}, {u"Akcyzowy"_s, 1}});
    const int zPozycja = DodajTowar(u"3"_s, {{u"KodCN"_s, u"3333"_s}, {u"Akcyzowy"_s, 0}});
    const int usluga = DodajTowar(u"4"_s, {{u"KodCN"_s, u"4444"_s}, {u"TypTowaru"_s, 2}});
    const int prepaid = DodajTowar(u"5"_s, {{u"KodCN"_s, u"5555"_s}, {u"TypTowaru"_s, 3}});
    Pozycja(zPozycja, 0, u"3333"_s);
    Pozycja(oznaczony, 0, u"2222"_s);
    Pozycja(oznaczony, 1, u"2299"_s);
    TMacSetOfIntegers zaznaczone;
    for (int id : {zwykly, oznaczony, zPozycja, usluga, prepaid})
        zaznaczone.Add(id);

    TQORGrupowaZmianaKodCN wyczysc(&Wykazy(), zaznaczone);
    // NowyKodCN is left empty, which together with this flag asks for the code to be cleared.
    wyczysc.ZmianaKodu = true;
    EXPECT_TRUE(wyczysc.Wykonaj());
    EXPECT_EQ(Kod(zwykly), u""_s);
    EXPECT_EQ(Kod(oznaczony), u"2222"_s);
    EXPECT_EQ(Kod(zPozycja), u"3333"_s);
    EXPECT_EQ(Kod(usluga), u"4444"_s);
    // Only zwykly lost its code. An excise item is enough to protect zPozycja even with Akcyzowy
    // 0, so with the marked goods and the two services 4 are skipped.
    EXPECT_EQ(Komunikaty.back().Tekst,
              u"Operacja zakończona.\r\n\r\nWykonano zmianę kodu CN dla tylu towarów: 1\r\n"
              "pominięto: 4\r\n\r\n"_s);

    // A new code: the goods take it, their item 0 too, later items keep theirs; services stay as they are.
    TQORGrupowaZmianaKodCN nowy(&Wykazy(), zaznaczone);
    nowy.ZmianaKodu = true;
    nowy.NowyKodCN = u"22030010"_s;
    EXPECT_TRUE(nowy.Wykonaj());
    // zwykly, oznaczony and zPozycja: a new code, unlike an empty one, is accepted for excise
    // goods too.
    EXPECT_EQ(nowy.IleZmienionychKodow, 3);
    EXPECT_EQ(Pozycje(oznaczony), (QStringList{u"0:22030010:1"_s, u"1:2299:1"_s}));
    EXPECT_EQ(Pozycje(zPozycja), (QStringList{u"0:22030010:1"_s}));
    EXPECT_EQ(Kod(prepaid), u"5555"_s);
}

TEST_P(GrupowaZmianaKodCNTest, TheMarkingNeedsACodeAndWritesExactlyTheChosenComponents)
{
    // Three starting points: no code and no marking, a code without marking, and a set of two
    // already, whose items stand at 0 and 4.
    const int bezKodu = DodajTowar(u"1"_s, {{u"KodCN"_s, u""_s}, {u"Akcyzowy"_s, 0}});
    const int zKodem = DodajTowar(u"2"_s, {{u"KodCN"_s, u"2203"_s}, {u"Akcyzowy"_s, 0}});
    const int juzZestaw = DodajTowar(u"3"_s, {{u"KodCN"_s, u"2204"_s}, {u"Akcyzowy"_s, 2}});
    Pozycja(juzZestaw, 0, u"1"_s);
    Pozycja(juzZestaw, 4, u"9"_s);
    TMacSetOfIntegers zaznaczone;
    for (int id : {bezKodu, zKodem, juzZestaw})
        zaznaczone.Add(id);

    TQORGrupowaZmianaKodCN zmiana(&Wykazy(), zaznaczone);
    zmiana.ZmianaZnacznika = true;
    // The number is the marking and the size of the set at once, so only two of the three
    // components added below will be written.
    zmiana.NowyZnacznik = 2;
    for (const char16_t* kod : {u"2203 00 10", u"2204 21", u"9999"}) {
        // With -1 each component goes to the end of the list, and the index returned leads to it;
        // the first two come out below as items 0 and 1 in this order.
        TQORTowAkcyza& s = *zmiana.PodajSkladnik(zmiana.DodajSkladnik(-1));
        // The spaces are dropped from the code: "2203 00 10" is stored as 22030010.
        s.UstawKodCN(QString::fromUtf16(kod));
        s.UstawGrAkcId(7);
    }
    QString opis;
    // False means that the changes are complete and may run, true that something is missing; the
    // text comes back through the argument in both cases.
    EXPECT_FALSE(zmiana.PodajOpisZmian(opis));
    EXPECT_EQ(opis,
              u"Zmiana znacznika towar akcyzowy na ZESTAW\r\n\r\nZmiany w zestawie akcyzowym towaru."_s);
    EXPECT_TRUE(zmiana.Wykonaj());
    // No code and none given: refused the marking, and so no items.
    EXPECT_EQ(Znacznik(bezKodu), 0);
    EXPECT_TRUE(Pozycje(bezKodu).isEmpty());
    EXPECT_EQ(Znacznik(zKodem), 2);
    // Two components chosen: the third item of the list is not written.
    EXPECT_EQ(Pozycje(zKodem), (QStringList{u"0:22030010:7"_s, u"1:220421:7"_s}));
    // Already a set of two: its composition is the chosen one now, its marking not counted.
    EXPECT_EQ(Pozycje(juzZestaw), (QStringList{u"0:22030010:7"_s, u"1:220421:7"_s}));
    // Only zKodem: the first goods was refused and the third had the marking 2 before.
    EXPECT_EQ(zmiana.IleZmienionychZnacznikow, 1);

    // A set of five with two items filled is incomplete.
    TQORGrupowaZmianaKodCN piec(&Wykazy(), zaznaczone);
    piec.ZmianaZnacznika = true;
    piec.NowyZnacznik = 5;
    piec.PodajSkladnik(piec.DodajSkladnik(-1))->UstawKodCN(u"1"_s);
    EXPECT_TRUE(piec.PodajOpisZmian(opis));
    EXPECT_TRUE(opis.endsWith(u"dla któregoś składnika zestawu akcyzowego."_s));
    // "tak" without any component and without leave to keep excise goods without a group.
    TQORGrupowaZmianaKodCN tak(&Wykazy(), zaznaczone);
    tak.ZmianaZnacznika = true;
    tak.NowyZnacznik = 1;
    EXPECT_TRUE(tak.PodajOpisZmian(opis));
    EXPECT_TRUE(opis.endsWith(u"\r\n\r\nWykryto brak wskazania kodu CN lub grupy akcyzowej dla towaru."_s));
    // The same choice that was reported as incomplete a moment ago passes once goods without a
    // group are allowed.
    tak.BezGrupyDozwolone = true;
    EXPECT_FALSE(tak.PodajOpisZmian(opis));
}

TEST_P(GrupowaZmianaKodCNTest, LockedGoodsLeaveTheCallersSet)
{
    const int a = DodajTowar(u"1"_s, {{u"CKU"_s, u"C1"_s}, {u"KodCN"_s, u"1"_s}});
    const int b = DodajTowar(u"2"_s, {{u"CKU"_s, u"C2"_s}, {u"KodCN"_s, u"1"_s}});
    const int c = DodajTowar(u"3"_s, {{u"KodCN"_s, u"1"_s}});
    UstawKonfiguracje(u"ReplTow"_s, u"Akcyzowy"_s, u"2"_s);
    auto sklep = Sklep();
    TMacSetOfIntegers zaznaczone;
    for (int id : {a, b, c})
        zaznaczone.Add(id);
    // The worker changes the caller's own set, taking the locked goods out of it, so the set must
    // outlive the worker and afterwards holds only the goods that were open to the change.
    TQORGrupowaZmianaKodCN zmiana(sklep.get(), zaznaczone);
    zmiana.ZmianaKodu = true;
    zmiana.NowyKodCN = u"2"_s;
    EXPECT_TRUE(zmiana.Wykonaj());
    EXPECT_EQ(zaznaczone.GetCount(), 1);
    EXPECT_TRUE(zaznaczone.Contains(c));
    EXPECT_EQ(Kod(a), u"1"_s);
    EXPECT_EQ(Kod(c), u"2"_s);
    EXPECT_TRUE(Komunikaty.back().Tekst.contains(u"Pominięto tyle towarów z blokadą centralną: 2\r\n"_s));
}

// The dialog offscreen: what it shows and what reaches the worker.
TEST_P(GrupowaZmianaKodCNTest, TheDialogPicksTheExciseGroupFromAComponentsCode)
{
    auto grupa = [&](const QString& kod, const QString& prefiksy, int sklad) {
        Baza().ExecSQL(u"insert into GrupaAkcyzowa (Kod, Nazwa, PrefiksyCN, OpcjeWzoru, AkcJM) "
                       "values (:K, :K, :P, :O, 'hl')"_s,
                       {{u"K"_s, kod}, {u"P"_s, prefiksy}, {u"O"_s, ZakodujOpcjeWzoru(0, sklad)}});
        return Baza().PobierzAutoId();
    };
    // The prefixes overlap on purpose: 22030011 starts with both 2203 and 220300, while a code
    // under 2204 fits the last group alone.
    const int piwo = grupa(u"P"_s, u"2203"_s, 2);
    const int piwoBis = grupa(u"Q"_s, u"220300"_s, 0);
    const int wino = grupa(u"W"_s, u"2204"_s, 1);
    TMacSetOfIntegers zaznaczone;
    zaznaczone.Add(DodajTowar(u"1"_s));
    TQORGrupowaZmianaKodCN zmiana(&Wykazy(), zaznaczone);
    TFmQORGrupowaZmianaKodCN okno(nullptr, zmiana);
    okno.DostosujWszystkieKontrolki();
    okno.UstawStanKontrolek();
    TMStatusButton& ok = okno.PodajStatBar()->ButtonByName(u"OK"_s);
    // With no change ticked there is nothing to run, so OK stays disabled until the first box is
    // ticked.
    EXPECT_FALSE(ok.isEnabled());
    okno.CbZmianaKodCN->setChecked(true);
    okno.ZmianaKontrolki(okno.CbZmianaKodCN);
    okno.UstawStanKontrolek();
    EXPECT_TRUE(ok.isEnabled());

    // The head CN edit never picks a group.
    okno.EdGlKodCN->setText(u"2203 00 10"_s);
    okno.ZmianaKontrolki(okno.EdGlKodCN);
    EXPECT_EQ(zmiana.NowyKodCN, u"22030010"_s);
    EXPECT_EQ(zmiana.PodajIloscSkladnikow(), 0);
    // Row 0 does: the lowest id of the matching groups, and "tak".
    okno.CbZmianaTowAkcyzowy->setChecked(true);
    okno.ZmianaKontrolki(okno.CbZmianaTowAkcyzowy);
    QLineEdit* kod0 = okno.PodajWiersz(0).EdKodCN;
    kod0->setText(u"2203 00 11"_s);
    okno.ZmianaKontrolki(kod0);
    // The code of row 0 is also the code of the goods, so it replaces the 22030010 typed in the
    // head edit.
    EXPECT_EQ(zmiana.NowyKodCN, u"22030011"_s);
    EXPECT_EQ(zmiana.NowyZnacznik, 1);
    EXPECT_EQ(okno.CbTowAkcyzowy->currentText(), u"tak"_s);
    ASSERT_EQ(zmiana.PodajIloscSkladnikow(), 1);
    // The longer prefix 220300 doesn't win over 2203: among matching groups the id decides.
    EXPECT_EQ(zmiana.PodajSkladnik(0)->GrAkcId(), std::min(piwo, piwoBis));
    EXPECT_TRUE(okno.PodajWiersz(0).CbGrAkc->currentText().startsWith(u"[P]"_s));

    // Sets: 2 the first time, then 5 back after "tak"; the buttons keep to 2..99.
    okno.CbTowAkcyzowy->setCurrentIndex(2);
    okno.ZmianaKontrolki(okno.CbTowAkcyzowy);
    EXPECT_EQ(zmiana.NowyZnacznik, 2);
    // false steps the number down and true steps it up; at 2 the step down changes nothing, since
    // a set has at least two components.
    okno.MEdIleWZestawieButtonClick(false);
    EXPECT_EQ(zmiana.NowyZnacznik, 2);
    okno.MEdIleWZestawie->setText(u"5"_s);
    okno.ZmianaKontrolki(okno.MEdIleWZestawie);
    EXPECT_EQ(zmiana.NowyZnacznik, 5);
    EXPECT_EQ(okno.PodajLiczbeWierszy(), 5);
    // Rows of a code alone stand 72 pixels apart; row 0, with its group's conversion and content lines,
    // takes what its fonts need and squeezes no editor.
    okno.show();
    // Positions and heights mean something only after the layout has been carried out, so it is
    // forced here before the rows are measured.
    okno.PodajWiersz(0).Panel->parentWidget()->layout()->activate();
    for (int r = 2; r < 5; ++r)
        EXPECT_EQ(okno.PodajWiersz(r).Panel->y() - okno.PodajWiersz(r - 1).Panel->y(), 72) << r;
    EXPECT_GE(okno.PodajWiersz(1).Panel->y() - okno.PodajWiersz(0).Panel->y(), 72);
    for (QWidget* e : {static_cast<QWidget*>(okno.PodajWiersz(0).EdKodCN),
                       static_cast<QWidget*>(okno.PodajWiersz(0).MEdIleAkcJM)})
        EXPECT_GE(e->height(), e->minimumSizeHint().height());
    // Going to "tak" and back to the set brings 5 again and not the starting 2, so the dialog
    // remembers the last size.
    okno.CbTowAkcyzowy->setCurrentIndex(1);
    okno.ZmianaKontrolki(okno.CbTowAkcyzowy);
    okno.CbTowAkcyzowy->setCurrentIndex(2);
    okno.ZmianaKontrolki(okno.CbTowAkcyzowy);
    EXPECT_EQ(zmiana.NowyZnacznik, 5);
    okno.MEdIleWZestawie->setText(u"99"_s);
    okno.ZmianaKontrolki(okno.MEdIleWZestawie);
    okno.MEdIleWZestawieButtonClick(true);
    EXPECT_EQ(zmiana.NowyZnacznik, 99);

    // Alcohol content in percent over a fraction.
    okno.MEdIleWZestawie->setText(u"2"_s);
    okno.ZmianaKontrolki(okno.MEdIleWZestawie);
    // Fewer components hide the rows beyond them and keep them.
    EXPECT_EQ(okno.PodajLiczbeWierszy(), 99);
    EXPECT_TRUE(okno.PodajWiersz(2).Panel->isHidden());
    const TFmQORGrupowaZmianaKodCN::TWiersz& w1 = okno.PodajWiersz(1);
    w1.EdKodCN->setText(u"2204 10"_s);
    okno.ZmianaKontrolki(w1.EdKodCN);
    EXPECT_EQ(zmiana.PodajSkladnik(1)->GrAkcId(), wino);
    zmiana.PodajSkladnik(1)->UstawSklad(0.4);
    okno.DostosujKontrolke(w1.MEdSklad);
    // Spaces and the decimal comma are evened out, so the comparison doesn't hang on how the
    // number is formatted.
    EXPECT_EQ(w1.MEdSklad->text().remove(u' ').replace(u',', u'.'), u"40.0000"_s);
    w1.MEdSklad->setText(u"12.5"_s);
    okno.AkceptujKontrolke(w1.MEdSklad);
    // The edit shows percent and the component keeps a fraction: 0.4 is shown as 40.0000, and 12.5
    // typed in comes back as 0.125.
    EXPECT_DOUBLE_EQ(zmiana.PodajSkladnik(1)->Sklad(), 0.125);
}

// The goods column holds 20 characters: a longer code typed in the head edit would fail the run on a
// server and be stored past the column's length in the embedded database.
TEST_P(GrupowaZmianaKodCNTest, TheHeadCodeEditTakesNoMoreThanTheColumnHolds)
{
    const int towar = DodajTowar(u"1"_s, {{u"KodCN"_s, u"1111"_s}});
    TMacSetOfIntegers zaznaczone;
    zaznaczone.Add(towar);
    TQORGrupowaZmianaKodCN zmiana(&Wykazy(), zaznaczone);
    {
        // The dialog lives only in this block, so the code has to be in the worker by the time
        // Wykonaj runs.
        TFmQORGrupowaZmianaKodCN okno(nullptr, zmiana);
        okno.DostosujWszystkieKontrolki();
        okno.CbZmianaKodCN->setChecked(true);
        okno.ZmianaKontrolki(okno.CbZmianaKodCN);
        okno.EdGlKodCN->clear();
        // 25 characters are typed and the first 20 stay; the last five are not taken.
        QTest::keyClicks(okno.EdGlKodCN, u"1234567890123456789012345"_s);
        okno.ZmianaKontrolki(okno.EdGlKodCN);
    }
    EXPECT_EQ(zmiana.NowyKodCN, u"12345678901234567890"_s);
    EXPECT_TRUE(zmiana.Wykonaj());
    EXPECT_EQ(Kod(towar), u"12345678901234567890"_s);
}

TEST_P(GrupowaZmianaKodCNTest, AMissingGroupKeepsTheDialogOpenWithAWarning)
{
    TMacSetOfIntegers zaznaczone;
    zaznaczone.Add(DodajTowar(u"1"_s));
    TQORGrupowaZmianaKodCN zmiana(&Wykazy(), zaznaczone);
    // Without this the same choice of "tak" would be allowed and OK would accept it.
    zmiana.BezGrupyDozwolone = false;
    bool otwarte = false;
    OknaTestowe::PodczasOkna<TFmQORGrupowaZmianaKodCN>([&](TFmQORGrupowaZmianaKodCN& okno) {
        okno.CbZmianaTowAkcyzowy->setChecked(true);
        okno.ZmianaKontrolki(okno.CbZmianaTowAkcyzowy);
        okno.CbTowAkcyzowy->setCurrentIndex(1);
        okno.ZmianaKontrolki(okno.CbTowAkcyzowy);
        okno.UstawStanKontrolek();
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        // Read before the cancel below, which is what closes the dialog and lets Pokaz return.
        otwarte = okno.isVisible();
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(TFmQORGrupowaZmianaKodCN::Pokaz(&zmiana));
    EXPECT_TRUE(otwarte);
    ASSERT_EQ(Komunikaty.size(), 1u);
    EXPECT_TRUE(
        Komunikaty[0].Tekst.endsWith(u"Wykryto brak wskazania kodu CN lub grupy akcyzowej dla towaru."_s));
    EXPECT_EQ(Komunikaty[0].Flagi, 48);
    // The refusal comes before the password is asked for.
    EXPECT_EQ(Weryfikacje, 0);
}

} // namespace
