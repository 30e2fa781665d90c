/*
 * Checks the form that edits a goods parameter, which holds either a list of numbered texts or a
 * range of whole numbers. A test passes a record to Edytuj and works the form in the callback:
 * Wpisz fills grid cells, Przycisk presses the buttons of the list's bar, and Wartosci reads the
 * grid back as "text=number" pairs. After F2 the same pairs are read from the database by
 * Zapisane, so the two strings can be compared directly. Message boxes are answered from a queue
 * and recorded, which lets a test count the questions and refusals.
 */
#include "goods/DmQORParametr.h"
#include "goods/ui/FmQORFormularzParametru.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/goods/FormularzeSlownikowTest.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace
{

class FormularzParametruTest : public FormularzeSlownikowTest
{
protected:
    void SetUp() override
    {
        FormularzeSlownikowTest::SetUp();
        if (IsSkipped())
            return;
        // Editing depends on right 135: RefusedSavesAndMissingRights grants 1, 133 and 134 without
        // it and finds the controls disabled.
        ZPrawami({135});
    }
    auto Parametr(int id = -1)
    {
        auto p = TDmQORWDBase::Utworz<TDmQORParametr>(nullptr, &W());
        if (id >= 0)
            p->Wczytaj(id);
        return p;
    }
    // Types into a cell of the values grid and confirms with Enter; column 0 is the text, 1 the number.
    static void Wpisz(TFmQORFormularzParametru& okno, int kolumna, int wiersz, const QString& tekst)
    {
        okno.GrWartosci->setFocus();
        // An editor left open by an earlier step is dropped before the cell changes, so its text
        // cannot end up in this entry. The function returns void because ASSERT_TRUE, used below,
        // needs that.
        okno.GrWartosci->DiscardEditor();
        okno.GrWartosci->SetCell(kolumna, wiersz);
        // The grid may have opened its editor on the cell already.
        if (okno.GrWartosci->GetEditing())
            okno.GrWartosci->GetEditor()->findChild<QLineEdit*>()->setText(tekst);
        else
            ASSERT_TRUE(okno.GrWartosci->ShowEditor(&tekst)) << kolumna << " " << wiersz;
        OknaTestowe::Klawisz(&okno, Qt::Key_Return);
    }
    static QString Wartosci(TFmQORFormularzParametru& okno)
    {
        QStringList w;
        // The last row is the empty one for a new entry and is left out: a grid of four rows gives
        // three pairs. A grid with no rows gives an empty string.
        for (int i = 0; i + 1 < okno.GrWartosci->GetRowCount(); ++i) {
            QString t, n;
            okno.GrWartosci->OnGetText(0, i, t);
            okno.GrWartosci->OnGetText(1, i, n);
            w << t + u'=' + n;
        }
        return w.join(u',');
    }
    static void Przycisk(TFmQORFormularzParametru& okno, const char* nazwa)
    {
        okno.GrWartosci->setFocus();
        // The test moves the current cell from code, so the control states are brought up to date
        // before the button is pressed. This method hides the base class's Przycisk, which the
        // last test therefore calls by its qualified name.
        okno.UstawStanKontrolek();
        okno.SBarLista->DoButtonClick(okno.SBarLista->FindButton(QString::fromLatin1(nazwa)));
    }
    QString Zapisane(int id)
    {
        // The saved order is part of what the tests compare, so the rows are sorted by
        // KolejnoscListy and not by number. Trimming keeps any padding of the text column out of
        // the comparison.
        auto q = Otworz(u"select Tekst, Wartosc from ParWartosc where ParId = :P order by KolejnoscListy"_s,
                        {{u"P"_s, id}});
        QStringList w;
        for (; !q->GetEof(); q->Next())
            w << q->FieldByName(u"Tekst"_s).GetAsString().trimmed() + u'=' +
                     q->FieldByName(u"Wartosc"_s).GetAsString();
        return w.join(u',');
    }
};

TRELVO_NA_OBU_SILNIKACH(FormularzParametruTest);

TEST_P(FormularzParametruTest, NewValuesTakeTheLowestFreeNumberAndKeepTheirOrder)
{
    auto p = Parametr();
    OknaTestowe::TOdpowiedzi odpowiedzi({6});
    Edytuj<TFmQORFormularzParametru>(*p, [](TFmQORFormularzParametru& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Nowy parametr"_s);
        WpiszIOpusc(okno.EdNazwa, u"Kolor"_s, okno.GrWartosci);
        // The new-entry row moves down with each value added, so its index is worked out again
        // from the row count every time.
        for (const char* t : {"czarny", "biały", "zielony"})
            Wpisz(okno, 0, okno.GrWartosci->GetRowCount() - 1, QString::fromUtf8(t));
        EXPECT_EQ(Wartosci(okno), u"czarny=0,biały=1,zielony=2"_s);
        // The cursor is back on the new-entry row.
        EXPECT_EQ(okno.GrWartosci->GetRow(), 3);
        // Row 1 is "biały", whose removal frees number 1. The next new value takes 1 although 2 is
        // in use, and "zielony" keeps its 2, so removing a value does not renumber the others.
        okno.GrWartosci->SetCell(0, 1);
        Przycisk(okno, "Usun");
        Wpisz(okno, 0, 2, u"niebieski"_s);
        EXPECT_EQ(Wartosci(okno), u"czarny=0,zielony=2,niebieski=1"_s);
        // Changing "czarny" from 0 to 7 frees 0, which "szary" then takes as the lowest number not
        // in use.
        Wpisz(okno, 1, 0, u"7"_s);
        Wpisz(okno, 0, 3, u"szary"_s);
        EXPECT_EQ(Wartosci(okno), u"czarny=7,zielony=2,niebieski=1,szary=0"_s);
        // Shift+Down moves the value with the cursor; not past the last one.
        okno.GrWartosci->SetCell(0, 2);
        Przycisk(okno, "WDol");
        EXPECT_EQ(okno.GrWartosci->GetRow(), 3);
        // "niebieski" is now the last value, in row 3, with just the new-entry row below it, so
        // this second press must change nothing.
        Przycisk(okno, "WDol");
        EXPECT_EQ(Wartosci(okno), u"czarny=7,zielony=2,szary=0,niebieski=1"_s);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
    });
    ASSERT_GT(p->PodajId(), 0);
    EXPECT_EQ(Zapisane(p->PodajId()), u"czarny=7,zielony=2,szary=0,niebieski=1"_s);
    auto ponownie = Parametr(p->PodajId());
    Edytuj<TFmQORFormularzParametru>(*ponownie, [&](TFmQORFormularzParametru& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Parametr [%1]"_s.arg(p->PodajId()));
        EXPECT_EQ(Wartosci(okno), u"czarny=7,zielony=2,szary=0,niebieski=1"_s);
    });
}

TEST_P(FormularzParametruTest, ARepeatedNumberOrTextIsRefusedAndTheOldOneStaysButANewEntryMayRepeatAText)
{
    auto p = Parametr();
    OknaTestowe::TOdpowiedzi odpowiedzi;
    Edytuj<TFmQORFormularzParametru>(*p, [&](TFmQORFormularzParametru& okno) {
        Wpisz(okno, 0, 0, u"mały"_s);
        Wpisz(okno, 0, 1, u"duży"_s);
        struct TWpis {
            int Kolumna, Wiersz;
            const char* Tekst;
            const char* Blad;
        };
        // The first two entries clash with the other row: 0 already belongs to "mały", and " MAŁY
        // " equals it once spaces and letter case are ignored. The last two, a number that is not
        // one and a blank text, are put back without a message, which a null Blad marks.
        for (const TWpis w : {TWpis{1, 1, "0", "Powtórzona wartość parametru"},
                              {0, 1, " MAŁY ", "Powtórzony opis"},
                              {1, 0, "xy", nullptr},
                              {0, 0, "   ", nullptr}}) {
            // Refusals pile up in one list, so each entry is judged by how far the list grows.
            const size_t przed = odpowiedzi.Pytania.size();
            Wpisz(okno, w.Kolumna, w.Wiersz, QString::fromUtf8(w.Tekst));
            EXPECT_EQ(Wartosci(okno), u"mały=0,duży=1"_s) << w.Tekst;
            ASSERT_EQ(odpowiedzi.Pytania.size(), przed + (w.Blad != nullptr ? 1 : 0)) << w.Tekst;
            if (w.Blad != nullptr) {
                EXPECT_TRUE(odpowiedzi.Pytania.back().Tekst.contains(QString::fromUtf8(w.Blad)))
                    << odpowiedzi.Pytania.back().Tekst.toStdString();
            }
        }
        // The new-entry row takes a repeated text as a value of its own, twice as well.
        const size_t przed = odpowiedzi.Pytania.size();
        Wpisz(okno, 0, 2, u"duży"_s);
        Wpisz(okno, 0, 3, u"duży"_s);
        // The repeated texts still get numbers of their own, 2 and 3: the number stays unique even
        // where the text does not.
        EXPECT_EQ(Wartosci(okno), u"mały=0,duży=1,duży=2,duży=3"_s);
        EXPECT_EQ(odpowiedzi.Pytania.size(), przed);
    });
}

// Typing stops at what the record keeps, so nothing typed is dropped unseen.
TEST_P(FormularzParametruTest, CellEditorsTakeNoMoreThanAValueNumberOrTextHolds)
{
    auto p = Parametr();
    Edytuj<TFmQORFormularzParametru>(*p, [&](TFmQORFormularzParametru& okno) {
        Wpisz(okno, 0, 0, u"mały"_s);
        struct TKomorka {
            int Kolumna, Wiersz, Limit;
        };
        // Row 0 holds a stored value and row 1 is the new-entry row, so the text limit of 40 is
        // checked on both. Nine digits keep a number at 999999999 or less, which fits a 32-bit
        // int.
        for (const TKomorka k : {TKomorka{0, 0, 40}, {1, 0, 9}, {0, 1, 40}}) {
            okno.GrWartosci->setFocus();
            okno.GrWartosci->DiscardEditor();
            okno.GrWartosci->SetCell(k.Kolumna, k.Wiersz);
            // SetCell may already have opened the editor; one is opened here only if it has not.
            // The line edit is looked up again for each cell.
            if (!okno.GrWartosci->GetEditing())
                ASSERT_TRUE(okno.GrWartosci->ShowEditor());
            auto* edytor = okno.GrWartosci->GetEditor()->findChild<QLineEdit*>();
            ASSERT_NE(edytor, nullptr);
            EXPECT_EQ(edytor->maxLength(), k.Limit) << k.Kolumna << " " << k.Wiersz;
        }
        okno.GrWartosci->DiscardEditor();
    });
}

// A bound past the nine digits its field takes is refused with its limit and left as typed, the record's
// bound kept; one an earlier version let in and stored is kept when the window is saved untouched.
TEST_P(FormularzParametruTest, ABoundPastItsFieldIsRefusedAndAStoredOneIsKept)
{
    // The bound is written through the record, not the form, because the form would refuse
    // 2000000000.
    auto p = Parametr();
    p->Nowy();
    p->UstawNazwe(u"Zasięg"_s);
    p->UstawZakres(true);
    p->UstawWartMax(2'000'000'000);
    p->Zapisz();
    auto zapisany = Parametr(p->PodajId());
    OknaTestowe::TOdpowiedzi odpowiedzi;
    Edytuj<TFmQORFormularzParametru>(*zapisany, [&](TFmQORFormularzParametru& okno) {
        EXPECT_EQ(okno.EdWartoscMax->text(), u"2000000000"_s);
        // The lower limit has one digit fewer because the minus sign takes one of the nine places:
        // -99999999 is nine characters long. The last entry, 99999999999, is also beyond a 32-bit
        // int, so it must be refused and not cut down.
        const struct {
            QLineEdit* Pole;
            QString Tekst;
            const char* Odmowa;
        } wpisy[] = {
            {okno.EdWartoscMin, u"1000000000"_s, "Początek zakresu liczb może wynosić najwyżej 999 999 999."},
            {okno.EdWartoscMin, u"-100000000"_s, "Początek zakresu liczb może wynosić najmniej -99 999 999."},
            {okno.EdWartoscMax, u"99999999999"_s, "Koniec zakresu liczb może wynosić najwyżej 999 999 999."},
        };
        for (const auto& w : wpisy) {
            SCOPED_TRACE(w.Tekst.toStdString());
            // Emptied for each entry, so that exactly one refusal can be expected and read at
            // index 0.
            odpowiedzi.Pytania.clear();
            WpiszIOpusc(w.Pole, w.Tekst, okno.EdNazwa);
            ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
            EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, QString::fromUtf8(w.Odmowa));
            EXPECT_EQ(w.Pole->text(), w.Tekst);
            EXPECT_EQ(zapisany->PodajWartMin(), 0);
            EXPECT_EQ(zapisany->PodajWartMax(), 2'000'000'000);
        }
        WpiszIOpusc(okno.EdWartoscMin, u"-99 999 999"_s, okno.EdNazwa);
        // The field still shows the refused 99999999999. Typing the stored value again is
        // accepted, although it too is longer than nine digits, because it equals the bound the
        // record holds.
        WpiszIOpusc(okno.EdWartoscMax, u"2000000000"_s, okno.EdNazwa);
        OknaTestowe::TOdpowiedzi zapis({6});
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
        ASSERT_EQ(zapis.Pytania.size(), 1u) << zapis.Pytania[0].Tekst.toStdString();
        EXPECT_EQ(zapis.Pytania[0].Tekst, u"Czy na pewno zapisać?"_s);
    });
    // 2000000000 - (-99999999) = 2099999999, so one number checks both stored bounds.
    EXPECT_EQ(Liczba(u"select WartMax - WartMin from Parametr where ParId = :P"_s, {{u"P"_s, p->PodajId()}}),
              2'099'999'999);
}

TEST_P(FormularzParametruTest, BoundsPullEachOtherAndTheTypeSwitchKeepsTheValuesUntilSaved)
{
    auto p = Parametr();
    OknaTestowe::TOdpowiedzi odpowiedzi({6});
    Edytuj<TFmQORFormularzParametru>(*p, [](TFmQORFormularzParametru& okno) {
        WpiszIOpusc(okno.EdNazwa, u"Wzrost"_s, okno.GrWartosci);
        Wpisz(okno, 0, 0, u"jeden"_s);
        okno.CbTyp->setCurrentIndex(1);
        // The type switch reacts to a user's choice, and setCurrentIndex alone does not emit that
        // signal.
        emit okno.CbTyp->activated(1);
        EXPECT_EQ(okno.GrWartosci->GetRowCount(), 0);
        EXPECT_FALSE(okno.GrWartosci->isEnabled());
        EXPECT_TRUE(okno.EdWartoscMin->isEnabled());
        WpiszIOpusc(okno.EdWartoscMax, u"10"_s, okno.EdNazwa);
        // The bound typed last wins: 50 as the minimum lifts the maximum from 10 to 50, and 5 as
        // the maximum then pulls the minimum down to 5.
        WpiszIOpusc(okno.EdWartoscMin, u"50"_s, okno.EdNazwa);
        EXPECT_EQ(okno.EdWartoscMax->text(), u"50"_s);
        WpiszIOpusc(okno.EdWartoscMax, u"5"_s, okno.EdNazwa);
        EXPECT_EQ(okno.EdWartoscMin->text(), u"5"_s);
        okno.CbTyp->setCurrentIndex(0);
        emit okno.CbTyp->activated(0);
        // Going back to the list type shows the value again, so the switch only hid it. It is lost
        // when the parameter is saved as a range, which the empty result of Zapisane confirms.
        EXPECT_EQ(Wartosci(okno), u"jeden=0"_s);
        okno.CbTyp->setCurrentIndex(1);
        emit okno.CbTyp->activated(1);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
    });
    ASSERT_GT(p->PodajId(), 0);
    EXPECT_EQ(Zapisane(p->PodajId()), QString());
    EXPECT_EQ(
        Liczba(u"select WartMin * 100 + WartMax from Parametr where ParId = :P"_s, {{u"P"_s, p->PodajId()}}),
        505);
}

TEST_P(FormularzParametruTest, ANarrowedRangeAsksAboutTheCategoryFirstAndNoKeepsTheFormOpen)
{
    Baza().ExecSQL(u"insert into Parametr (Nazwa, TypPar, WartMin, WartMax) values ('Numer', 1, 1, 50)"_s);
    const int id = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into Kategoria (Nazwa) values ('Buty')"_s);
    const int kat = Baza().PobierzAutoId();
    // The category's default of 40 lies inside the stored range of 1 to 50 but outside the range
    // once its maximum is cut to 30.
    Baza().ExecSQL(u"insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (:K, :P, 0, 40)"_s,
                   {{u"K"_s, kat}, {u"P"_s, id}});
    auto p = Parametr(id);
    // The first F2 uses 6 and then 7, which declines the category question at index 1 and leaves
    // the form open. The second F2 uses the other two and saves.
    OknaTestowe::TOdpowiedzi odpowiedzi({6, 7, 6, 6});
    bool otwarte = false;
    Edytuj<TFmQORFormularzParametru>(*p, [&](TFmQORFormularzParametru& okno) {
        WpiszIOpusc(okno.EdWartoscMax, u"30"_s, okno.EdNazwa);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
        otwarte = okno.isVisible();
        EXPECT_EQ(okno.EdWartoscMax->text(), u"30"_s);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
    });
    EXPECT_TRUE(otwarte);
    ASSERT_GE(odpowiedzi.Pytania.size(), 3u);
    EXPECT_EQ(odpowiedzi.Pytania[1].Tytul, u"Zmiana parametru opisu towaru"_s);
    EXPECT_EQ(
        odpowiedzi.Pytania[1].Tekst,
        u"Kategoria \"Buty\" ma dla tego parametru ustawioną wartość domyślną 40, czyli spoza dopuszczalnego "
        u"zakresu.\r\nCzy na pewno zapisać nowe ustawienia parametru ?\r\n"_s);
    EXPECT_EQ(odpowiedzi.Pytania[1].Flagi, 48 | 4 | 256);
    EXPECT_EQ(Liczba(u"select WartMax from Parametr where ParId = :P"_s, {{u"P"_s, id}}), 30);
}

TEST_P(FormularzParametruTest, RefusedSavesAndMissingRights)
{
    Baza().ExecSQL(u"insert into Parametr (Nazwa, TypPar, WartMin, WartMax) values ('Kolor', 1, 0, 5)"_s);
    const int kolor = Baza().PobierzAutoId();
    struct TPrzypadek {
        const char* Nazwa;
        bool Wartosc;
        const char* Blad;
    };
    // Each case breaks one rule and meets the others. " Kolor " clashes with the row inserted
    // above once its spaces are dropped, and "Rozmiar" has a good name but no value.
    for (const TPrzypadek c : {TPrzypadek{"", true, "Nie podano nazwy"},
                               {" Kolor ", true, "nie jest unikalna"},
                               {"Rozmiar", false, "ani jednej wartości"}}) {
        auto p = Parametr();
        OknaTestowe::TOdpowiedzi odpowiedzi({6});
        bool otwarte = false;
        Edytuj<TFmQORFormularzParametru>(*p, [&](TFmQORFormularzParametru& okno) {
            WpiszIOpusc(okno.EdNazwa, QString::fromLatin1(c.Nazwa), okno.GrWartosci);
            if (c.Wartosc)
                Wpisz(okno, 0, 0, u"a"_s);
            OknaTestowe::Klawisz(&okno, Qt::Key_F2);
            otwarte = okno.isVisible();
        });
        EXPECT_TRUE(otwarte) << c.Blad;
        ASSERT_EQ(odpowiedzi.Pytania.size(), 2u) << c.Blad;
        EXPECT_TRUE(odpowiedzi.Pytania[1].Tekst.contains(QString::fromUtf8(c.Blad)))
            << odpowiedzi.Pytania[1].Tekst.toStdString();
        // The one row is the parameter inserted at the start, so none of the refused saves wrote
        // anything.
        EXPECT_EQ(Liczba(u"select count(*) from Parametr"_s), 1);
    }
    ZPrawami({1, 133, 134});
    // This parameter is a range, so its bound fields would be open with the right to edit. The
    // grid is off for a range in either case.
    auto p = Parametr(kolor);
    Edytuj<TFmQORFormularzParametru>(*p, [](TFmQORFormularzParametru& okno) {
        EXPECT_FALSE(okno.EdNazwa->isEnabled());
        EXPECT_FALSE(okno.CbTyp->isEnabled());
        EXPECT_FALSE(okno.EdWartoscMin->isEnabled());
        EXPECT_FALSE(okno.GrWartosci->isEnabled());
        EXPECT_FALSE(FormularzeSlownikowTest::Przycisk(okno, okno.PodajStatBar(), "OK").GetEnabled());
    });
}

} // namespace
