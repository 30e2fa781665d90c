/*
 * Drives the two windows that describe an import file's structure, one for goods and one for
 * contractors. A window is built from stored options and an environment object, its controls are
 * set or its buttons pressed, and PodajWynik gives the options they now describe. The environment
 * also keeps what the child windows save, so the tests read it afterwards. File type 0 is the
 * program's own format, 3 is a dBase table, and 1 and 2 are text files. Handlers for child windows
 * are set before the press that opens them.
 */
#include "app/ui/Frm_PolaStd.h"
#include "app/ui/SiatkaEdycji.h"
#include "app/ui/frm_OpisStawek.h"
#include "app/ui/frm_Pola.h"
#include "app/ui/frm_StrukturaPlikuKontr.h"
#include "app/ui/frm_StrukturaPlikuTow.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/app/OtoczenieStruktury.h"
#include "tests/framework/OknaTestowe.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using OknaTestowe::PodczasOkna;
using OknaTestowe::TOdpowiedzi;

namespace StrukturaPlikuTest_detail
{

using TOpcje = TStrukturaPliku::TOpcje;

// The ten goods types the own format fixes, in the order of the edit fields and not of their
// numbers: field 0 shows "0", field 9 shows "3".
const QStringList TypyWlasne = {u"0"_s,  u"11"_s, u"12"_s, u"13"_s, u"14"_s,
                                u"15"_s, u"16"_s, u"1"_s,  u"2"_s,  u"3"_s};

TOpcje OpcjeTowarow(int typ)
{
    TOpcje o;
    o.TypPliku = typ;
    o.Separator = u";"_s;
    o.OdLinii = 3;
    o.DoLinii = 40;
    o.Kwalifikator = 1;
    o.PlType = 7;
    o.FormatCen = 1;
    o.PoleAktywny = u"T"_s;
    o.PoleUsuniety = u"N"_s;
    o.Wartosci = {u"Z"_s, u"P"_s, u"L"_s, u"K"_s, u"W"_s, u"S"_s, u"R"_s, u"O"_s, u"U"_s, u"PP"_s};
    return o;
}

TOpcje OpcjeKontrahentow(int typ)
{
    TOpcje o = OpcjeTowarow(typ);
    // The contractor window has four value fields where the goods window has ten.
    o.Wartosci = {u"D"_s, u"O"_s, u"P"_s, u"S"_s};
    return o;
}

void Nacisnij(TStrukturaPliku& okno, const QString& nazwa)
{
    // Buttons are found by name, and the one found is used at once, so the name must be one the
    // bar has.
    okno.MStatusButtonBarStrukturaPliku->FindButton(nazwa)->DoClick();
}

} // namespace StrukturaPlikuTest_detail

using namespace StrukturaPlikuTest_detail;

// Each file kind sets the controls by its table, and OK gives back what the controls describe.
TEST(StrukturaPliku, EveryFileKindOfBothWindowsSetsTheControlsAndGivesBackItsOptions)
{
    for (int typ = 0; typ < 4; ++typ) {
        for (bool towary : {true, false}) {
            SCOPED_TRACE(testing::Message() << "typ " << typ << (towary ? " towary" : " kontrahenci"));
            OtoczenieStruktury ot(towary ? 79 : 115);
            std::unique_ptr<TStrukturaPliku> okno;
            if (towary)
                okno = std::make_unique<Tfrm_StrukturaPlikuTow>(OpcjeTowarow(typ), ot.Daj());
            else
                okno = std::make_unique<Tfrm_StrukturaPlikuKontr>(OpcjeKontrahentow(typ), ot.Daj());
            okno->show();
            const bool wlasny = typ == 0, dbf = typ == 3;
            EXPECT_EQ(okno->windowTitle(), towary ? u"Struktura pliku importu towarów"_s
                                                  : u"Struktura pliku importu kontrahentów"_s);
            // A dBase table has its own fields and needs no separator. The own format leaves the
            // group enabled but not the semicolon in it.
            EXPECT_EQ(okno->GBSeparatory->isEnabled(), !dbf);
            EXPECT_EQ(okno->rbSrednik->isEnabled(), !wlasny && !dbf);
            EXPECT_EQ(okno->rbBrakSeparatora->isEnabled(), typ == 2);
            EXPECT_EQ(okno->CBKwalifikatorTekstu->isEnabled(), !wlasny && !dbf);
            EXPECT_EQ(okno->GBZnaczeniaPolaStatus->isEnabled(), !wlasny);
            EXPECT_EQ(okno->GrupaWartosci->isEnabled(), !wlasny);
            EXPECT_EQ(okno->CBPolskieZnaki->currentText(), u"UTF-8"_s);
            // The VAT descriptions button is absent from the contractor window, not merely
            // disabled.
            EXPECT_EQ(okno->MStatusButtonBarStrukturaPliku->FindButton(u"OpisStawekVAT"_s) != nullptr,
                      towary);
            if (wlasny) {
                // The own format shows the tab as its separator, yet the result below still holds
                // the stored semicolon: what is shown for this type does not overwrite the option.
                EXPECT_TRUE(okno->rbTabulator->isChecked());
            } else if (!dbf) {
                EXPECT_TRUE(okno->rbSrednik->isChecked());
            }

            Nacisnij(*okno, u"Akceptuj"_s);
            ASSERT_EQ(okno->result(), QDialog::Accepted);
            const TOpcje w = okno->PodajWynik();
            EXPECT_EQ(w.TypPliku, typ);
            EXPECT_EQ(w.Separator, u";"_s);
            EXPECT_EQ(w.PlType, 7);
            if (wlasny) {
                EXPECT_EQ(w.OdLinii, 3);
                // For the own format the status texts and value types come from the program,
                // whatever was stored; the line range and the text qualifier are kept.
                EXPECT_EQ(w.PoleAktywny, u"1"_s);
                EXPECT_EQ(w.PoleUsuniety, u"0"_s);
                EXPECT_EQ(w.Wartosci, towary ? TypyWlasne : QStringList(4, u"1"_s));
                EXPECT_EQ(w.FormatCen, 0);
                EXPECT_EQ(w.Kwalifikator, 1);
            } else {
                // The goods window widens the range for dBase to 1-999999, while the contractor
                // window keeps the stored 3-40.
                EXPECT_EQ(w.OdLinii, towary && dbf ? 1 : 3);
                EXPECT_EQ(w.DoLinii, towary && dbf ? 999999 : 40);
                EXPECT_EQ(w.PoleAktywny, u"T"_s);
                EXPECT_EQ(w.Wartosci, towary ? OpcjeTowarow(typ).Wartosci : OpcjeKontrahentow(typ).Wartosci);
                // Prices belong to goods, so contractors get 0 although their options were built
                // with 1.
                EXPECT_EQ(w.FormatCen, towary ? 1 : 0);
            }
        }
    }
}

// A stored DOS, LOGIC or CSK page is shown by its name and kept on OK; the pages of the list and UTF-8 come
// back as chosen.
TEST(StrukturaPliku, OkKeepsEveryStoredCodePage)
{
    // Page 1 is missing from this table; the test of goods types below covers it.
    const struct {
        int Zapisana;
        const char16_t* Pokazana;
    } strony[] = {{0, u"Windows"}, {2, u"Mazovia"}, {3, u"ASCII"}, {4, u"DOS"},
                  {5, u"LOGIC"},   {6, u"CSK"},     {7, u"UTF-8"}};
    for (const auto& s : strony) {
        SCOPED_TRACE(s.Zapisana);
        TOpcje o = OpcjeTowarow(1);
        o.PlType = s.Zapisana;
        OtoczenieStruktury ot(79);
        Tfrm_StrukturaPlikuTow okno(o, ot.Daj());
        // Read before any show(), so the constructor alone must have set the control.
        EXPECT_EQ(okno.CBPolskieZnaki->currentText(), QString::fromUtf16(s.Pokazana));
        Nacisnij(okno, u"Akceptuj"_s);
        ASSERT_EQ(okno.result(), QDialog::Accepted);
        EXPECT_EQ(okno.PodajWynik().PlType, s.Zapisana);
    }
    // Another choice over a stored DOS page is taken as chosen.
    TOpcje o = OpcjeKontrahentow(1);
    // The stored DOS page has to be kept when untouched, so the window remembers it; that memory
    // must give way once the user picks index 2.
    o.PlType = 4;
    OtoczenieStruktury ot(115);
    Tfrm_StrukturaPlikuKontr okno(o, ot.Daj());
    okno.CBPolskieZnaki->setCurrentIndex(2);
    Nacisnij(okno, u"Akceptuj"_s);
    EXPECT_EQ(okno.PodajWynik().PlType, 2);
}

TEST(StrukturaPliku, TheSeparatorButtonFollowsTheStoredTextAndOkStoresTheChoice)
{
    const struct {
        QString zapisany;
        int typ;
        const char* wybrany;
        QString wynik;
    } przypadki[] = {
        {u"\t"_s, 1, "rbTabulator", u"\t"_s},
        {u";"_s, 2, "rbSrednik", u";"_s},
        {QString(), 1, "rbBrakSeparatora", QString()},
        {u"||"_s, 1, "rbInny", u"||"_s},
        {u"||"_s, 3, "rbInny", u"||"_s},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wybrany);
        OtoczenieStruktury ot(79);
        TOpcje o = OpcjeTowarow(p.typ);
        o.Separator = p.zapisany;
        Tfrm_StrukturaPlikuTow okno(o, ot.Daj());
        okno.show();
        // Found by object name, so renaming a radio button in the window means changing the table
        // above as well.
        auto* wybrany = okno.findChild<QRadioButton*>(QString::fromLatin1(p.wybrany));
        EXPECT_TRUE(wybrany->isChecked());
        // For dBase the text of the other-separator field is not compared; just the marked button
        // and the result are.
        if (p.typ != 3) {
            // The std::string makes this a comparison of characters; two char pointers would
            // compare by address.
            EXPECT_EQ(okno.EdInnySeparator->text(),
                      p.wybrany == std::string("rbInny") ? p.zapisany : QString());
        }
        // The result can be asked for without pressing OK.
        EXPECT_EQ(okno.PodajWynik().Separator, p.wynik);
    }
    // A typed separator of another kind; a dBase table keeps the stored one.
    OtoczenieStruktury ot(79);
    Tfrm_StrukturaPlikuTow okno(OpcjeTowarow(1), ot.Daj());
    okno.show();
    okno.rbInny->click();
    EXPECT_TRUE(okno.EdInnySeparator->isEnabled());
    okno.EdInnySeparator->setText(u"#"_s);
    EXPECT_EQ(okno.PodajWynik().Separator, u"#"_s);
    // Restored after being minimised, the window keeps what was chosen in it.
    okno.setWindowState(Qt::WindowMinimized);
    okno.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(okno.rbInny->isChecked());
    EXPECT_EQ(okno.PodajWynik().Separator, u"#"_s);
    okno.rbTabulator->click();
    EXPECT_FALSE(okno.EdInnySeparator->isEnabled());
    EXPECT_EQ(okno.PodajWynik().Separator, u"\t"_s);
    okno.CBTypPliku->setCurrentIndex(3);
    // The tab was chosen a moment ago, but dBase gives back the semicolon the window was opened
    // with.
    EXPECT_EQ(okno.PodajWynik().Separator, u";"_s);
}

TEST(StrukturaPliku, GoodsTypesSurviveTheOwnFormatAndTheLineRangeStaysConsistent)
{
    OtoczenieStruktury ot(79);
    TOpcje o = OpcjeTowarow(1);
    o.PlType = 1;
    Tfrm_StrukturaPlikuTow okno(o, ot.Daj());
    okno.show();
    EXPECT_EQ(okno.CBPolskieZnaki->currentIndex(), 1);
    // Typed over the stored "Z" before the switch to the own format. Coming back to type 1 must
    // restore this text, not the stored one, so the window sets the typed values aside while the
    // fixed types are shown.
    okno.EdycjeWartosci[0]->setText(u"zwykly"_s);
    okno.CBTypPliku->setCurrentIndex(0);
    EXPECT_EQ(okno.EdycjeWartosci[0]->text(), u"0"_s);
    EXPECT_EQ(okno.EdycjeWartosci[9]->text(), u"3"_s);
    // The range's bounds act when a line field is left, never on what it shows while typed.
    const auto wpisz = [](QLineEdit* pole, const QString& tekst) {
        pole->selectAll();
        QTest::keyClick(pole, Qt::Key_Delete);
        QTest::keyClicks(pole, tekst);
        const QString wpisany = pole->text();
        QTest::keyClick(pole, Qt::Key_Return);
        return wpisany;
    };
    // The own format starts at line 2.
    EXPECT_EQ(okno.MEOdLinii->text(), u"3"_s);
    // Left empty, the field goes to 2, the lowest first line of the own format.
    EXPECT_EQ(wpisz(okno.MEOdLinii, QString()), QString());
    EXPECT_EQ(okno.MEOdLinii->text(), u"2"_s);
    EXPECT_EQ(wpisz(okno.MEOdLinii, u"10"_s), u"10"_s);
    EXPECT_EQ(okno.MEOdLinii->text(), u"10"_s);
    okno.CBTypPliku->setCurrentIndex(1);
    EXPECT_EQ(okno.EdycjeWartosci[0]->text(), u"zwykly"_s);
    EXPECT_EQ(okno.EdycjeWartosci[9]->text(), u"PP"_s);
    // For a text file the lowest first line is 1, so 0 is raised to it.
    wpisz(okno.MEOdLinii, u"0"_s);
    EXPECT_EQ(okno.MEOdLinii->text(), u"1"_s);
    wpisz(okno.MEOdLinii, u"50"_s);
    // A last line of 7 lies before the first line, 50, and is raised to 50, but not until the
    // field is left.
    EXPECT_EQ(wpisz(okno.MEDoLinii, u"7"_s), u"7"_s);
    EXPECT_EQ(okno.MEDoLinii->text(), u"50"_s);
    // A last line typed digit by digit past the first, which its first digits are not.
    wpisz(okno.MEOdLinii, u"2"_s);
    for (const auto& [wpis, linia] : {std::pair{u"1 234"_s, 1234}, std::pair{u"3 000"_s, 3000},
                                      std::pair{u"12 345"_s, 12345}, std::pair{u"1234"_s, 1234}}) {
        EXPECT_EQ(wpisz(okno.MEDoLinii, wpis), wpis);
        EXPECT_EQ(okno.MEDoLinii->text(), wpis);
        EXPECT_EQ(okno.PodajWynik().DoLinii, linia) << wpis.toStdString();
    }
    // A dBase table reads every record.
    okno.EdInnySeparator->setText(u"x"_s);
    okno.CBTypPliku->setCurrentIndex(3);
    EXPECT_EQ(okno.MEOdLinii->text(), u"1"_s);
    EXPECT_EQ(okno.MEDoLinii->text(), u"999999"_s);
    EXPECT_TRUE(okno.EdInnySeparator->text().isEmpty());
    // The masked edits are cleaned of spaces on OK.
    okno.MEOdLinii->setText(u" 1 2"_s);
    EXPECT_EQ(okno.PodajWynik().OdLinii, 12);
    EXPECT_EQ(okno.MEOdLinii->text(), u"12"_s);
    // An emptied last line reads as 1, below the first: it takes the first line.
    okno.MEDoLinii->setText(QString());
    EXPECT_EQ(okno.PodajWynik().DoLinii, 12);
    // A line number typed grouped, as a clerk types six digits, reads whole; a seventh digit is not taken.
    okno.MEOdLinii->setText(u"1"_s);
    for (const auto& [wpis, linia] : {std::pair{u"123 456"_s, 123456}, std::pair{u"1234567"_s, 123456}}) {
        okno.MEDoLinii->selectAll();
        // No Return is sent, so the number is read while the field is still being edited. Six
        // digits fit, with or without a space, and of "1234567" the first six remain.
        QTest::keyClicks(okno.MEDoLinii, wpis);
        EXPECT_EQ(okno.PodajWynik().DoLinii, linia) << wpis.toStdString();
    }

    // The contractor window accepts any range and keeps it for dBase.
    OtoczenieStruktury kot(115);
    Tfrm_StrukturaPlikuKontr kontr(OpcjeKontrahentow(3), kot.Daj());
    kontr.show();
    // The last line, 1, is below the first, 3, and both are given back unchanged.
    kontr.MEDoLinii->setText(u"1"_s);
    EXPECT_EQ(kontr.PodajWynik().DoLinii, 1);
    EXPECT_EQ(kontr.PodajWynik().OdLinii, 3);
    kontr.MEDoLinii->setText(QString());
    // An emptied last line means the end of the file here, unlike the goods window, which gives
    // the first line instead.
    EXPECT_EQ(kontr.PodajWynik().DoLinii, 999999);
}

TEST(StrukturaPliku, EqualStatusTextsBlockOkExceptForTheOwnFormat)
{
    // Must exist before the press, since it takes the message the window shows and keeps its text
    // and title.
    TOdpowiedzi odpowiedzi;
    OtoczenieStruktury ot(115);
    TOpcje o = OpcjeKontrahentow(1);
    // Two empty texts count as equal, which is enough to block OK.
    o.PoleAktywny = o.PoleUsuniety = QString();
    Tfrm_StrukturaPlikuKontr okno(o, ot.Daj());
    okno.show();
    Nacisnij(okno, u"Akceptuj"_s);
    EXPECT_TRUE(okno.isVisible());
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, u"Pola 'Aktywny' i 'Usunięty' nie mogą być takie same"_s);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"BŁĄD"_s);
    // The own format puts in "1" and "0" itself, so equal stored texts no longer matter and the
    // same press succeeds.
    okno.CBTypPliku->setCurrentIndex(0);
    Nacisnij(okno, u"Akceptuj"_s);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(okno.result(), QDialog::Accepted);

    Tfrm_StrukturaPlikuKontr drugie(OpcjeKontrahentow(2), ot.Daj());
    drugie.show();
    Nacisnij(drugie, u"Wyjscie"_s);
    EXPECT_EQ(drugie.result(), QDialog::Rejected);
}

TEST(StrukturaPliku, PolaOpensTheCatalogueOrTheFieldListAndOpisVatTheDescriptions)
{
    OtoczenieStruktury ot(79);
    ot.Stany.Add(4);
    // Both flags start opposite to what is expected below, so each of them must really be written
    // for the test to pass.
    ot.Flagi.SetValues(30, 0);
    ot.Flagi.SetValues(31, 1);
    {
        // The own format has a fixed set of fields and opens the catalogue; the other types open
        // the editor of the field list.
        Tfrm_StrukturaPlikuTow okno(OpcjeTowarow(0), ot.Daj());
        okno.show();
        bool pokazano = false;
        PodczasOkna<TFrm_PolaStd>([&pokazano](TFrm_PolaStd& katalog) {
            pokazano = true;
            katalog.MStatusButtonBar1->FindButton(u"Zapisz"_s)->DoClick();
        });
        Nacisnij(okno, u"Pola"_s);
        // Without this flag a window that never opened would leave the checks inside its handler
        // unrun and unnoticed.
        EXPECT_TRUE(pokazano);
        // The stock flags follow the warehouse sets.
        EXPECT_EQ(ot.Flagi.GetValues(30), 1);
        EXPECT_EQ(ot.Flagi.GetValues(31), 0);
        EXPECT_EQ(ot.Zapisy, 1);
    }
    {
        Tfrm_StrukturaPlikuTow okno(OpcjeTowarow(2), ot.Daj());
        okno.show();
        bool szerokosc = false;
        PodczasOkna<Tfrm_Pola>([&szerokosc](Tfrm_Pola& edytor) {
            // Type 2 describes fields by width, type 3 below by name. The user's grid must be at
            // least 348 wide and stand at its maximum width.
            szerokosc = edytor.CzySekcjaAktywna(u"Szerokosc"_s) && !edytor.CzySekcjaAktywna(u"Nazwa"_s) &&
                        edytor.GridUzytkownika->width() >= 348 &&
                        edytor.GridUzytkownika->width() == edytor.GridUzytkownika->maximumWidth();
            edytor.SBNieInterpretowaneClick();
            // An entry is added and the editor is left without saving, so the map must still be
            // empty afterwards.
            edytor.MStatusButtonBarPola->FindButton(u"Wyjscie"_s)->DoClick();
        });
        Nacisnij(okno, u"Pola"_s);
        EXPECT_TRUE(szerokosc);
        EXPECT_TRUE(ot.Mapa.isEmpty());
    }
    // A list saved in the editor stays, even when the structure window then closes with "Wyjście".
    ot.Mapa = {u"000"_s};
    {
        Tfrm_StrukturaPlikuTow okno(OpcjeTowarow(3), ot.Daj());
        okno.show();
        PodczasOkna<Tfrm_Pola>([](Tfrm_Pola& edytor) {
            EXPECT_TRUE(edytor.CzySekcjaAktywna(u"Nazwa"_s));
            edytor.SBNieInterpretowaneClick();
            edytor.MStatusButtonBarPola->FindButton(u"Zapisz"_s)->DoClick();
        });
        Nacisnij(okno, u"Pola"_s);
        PodczasOkna<Tfrm_OpisStawek>([](Tfrm_OpisStawek& opisy) {
            opisy.GridOpisVATAcceptText(0, u"A"_s);
            opisy.MStatusButtonBarVAT->FindButton(u"Zapisz"_s)->DoClick();
        });
        Nacisnij(okno, u"OpisStawekVAT"_s);
        // Closing this way gives up the structure options, but what the two child windows saved is
        // already in the environment.
        Nacisnij(okno, u"Wyjscie"_s);
    }
    EXPECT_EQ(ot.Mapa, (QStringList{u"000"_s, u"079"_s}));
    // The "A" typed in row 0 ends that row's entry; the last entry is untouched.
    EXPECT_EQ(ot.Opisy, (QStringList{u"23A"_s, u"-1"_s}));
}
