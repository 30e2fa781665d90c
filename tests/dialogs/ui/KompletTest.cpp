/*
 * Tests of the window that edits a set of goods, opened through EdytujKomplet for an existing or a
 * new set. The fixture stores the set "Kawa" and two goods that carry its name in Opis2; the tests
 * then type into the window, click its buttons and compare the result with the database.
 * TOdpowiedzi answers the message boxes in the window's place and records them in Pytania, so it
 * has to exist before the window opens.
 */
#include "dialogs/ui/FmQORKomplet.h"
#include "goods/OknaKompletow.h"
#include "goods/QORKomplet.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/TowarTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace
{

using namespace OknaTestowe;

// A stored set "Kawa" whose name two goods carry in their second description.
class Komplet : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        if (IsSkipped())
            return;
        UstawKatalogUstawien();
        TFmQORKomplet::Zarejestruj();
        Parametr(u"Komplety"_s, u"2"_s);
        TQORKomplet k(&Wykazy());
        k.UstawNazwe(u"Kawa"_s);
        k.Tekst() = QStringList{u"do kawy: mleko"_s};
        k.Zapisz();
        for (const char* kod : {"801", "802"})
            Zapisany(QString::fromLatin1(kod), [](TDmQORTowar& t) { t.UstawOpis(2, u"Kawa"_s); });
    }
    // Reads the column straight from the database, so it shows what was stored and not what some
    // loaded object holds.
    QString Opis(const char* kod)
    {
        return Tekst(u"select Opis2 from Towar where Kod = :K"_s, {{u"K"_s, QString::fromLatin1(kod)}});
    }
    // The change is reported by hand, as setText does not emit the textEdited signal that typing
    // would.
    static void Wpisz(TFmQORKomplet& okno, const QString& nazwa)
    {
        okno.EdNazwa->setText(nazwa);
        okno.ZmianaKontrolki(okno.EdNazwa);
    }
    // Buttons are found by name, which stays the same when the caption changes: "OK" can read
    // "Zapisz nowy" and "Anuluj" can read "Powrót".
    static void Kliknij(TFmQORKomplet& okno, const char* przycisk)
    {
        okno.PodajStatBar()->ButtonByName(QString::fromLatin1(przycisk)).DoClick();
    }
};

TRELVO_NA_OBU_SILNIKACH(Komplet);

TEST_P(Komplet, ARenameAsksWhetherTheGoodsFollowTheNewName)
{
    // Cancel saves nothing, No renames the set alone, and Yes renames it and carries the new name
    // over to the goods.
    const struct {
        int Odpowiedz;
        bool Zapisany;
        const char* Opis;
    } przypadki[] = {
        {TxTools::idCancel, false, "Kawa"},
        {TxTools::idNo, true, "Kawa"},
        {TxTools::idYes, true, "Kawa mielona"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Odpowiedz);
        TOdpowiedzi odpowiedzi({p.Odpowiedz});
        bool otwarte = false;
        PodczasOkna<TFmQORKomplet>([&](TFmQORKomplet& okno) {
            EXPECT_EQ(okno.windowTitle(), u"Szczegóły kompletu"_s);
            EXPECT_EQ(okno.MemTekst->toPlainText(), u"do kawy: mleko"_s);
            Wpisz(okno, u"KAWA"_s);
            EXPECT_TRUE(okno.LblNazwa->styleSheet().isEmpty()) << "letter case is no rename";
            Wpisz(okno, u"Kawa mielona"_s);
            EXPECT_TRUE(okno.LblNazwa->styleSheet().contains(u"red"_s));
            Kliknij(okno, "OK");
            // A result of 0 means the window is still running after OK. It then has to be closed
            // here, or EdytujKomplet would not return.
            otwarte = okno.PodajWynikModalny() == 0;
            if (otwarte)
                Kliknij(okno, "Anuluj");
        });
        EXPECT_EQ(EdytujKomplet(&Wykazy(), false, u"Kawa"_s), p.Zapisany);
        EXPECT_EQ(otwarte, !p.Zapisany) << "Cancel keeps the window";
        // Asserted before the elements are used, as indexing an empty list would be undefined.
        ASSERT_GE(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"Modyfikacja kompletu"_s);
        EXPECT_TRUE(odpowiedzi.Pytania[0].Tekst.startsWith(u"UWAGA: zmieniono nazwę kompletu !\n"_s));
        EXPECT_EQ(Opis("801"), QString::fromLatin1(p.Opis));
        EXPECT_EQ(Opis("802"), QString::fromLatin1(p.Opis));
        if (p.Odpowiedz == TxTools::idYes) {
            // After Yes a second message follows the question and gives the number of goods
            // changed, here 801 and 802.
            ASSERT_EQ(odpowiedzi.Pytania.size(), 2u);
            EXPECT_EQ(odpowiedzi.Pytania[1].Tekst, u"Poprawiono odpowiednie pole Opis dla towarów: 2"_s);
        }
        if (p.Zapisany) {
            // Back to the old name for the next case, the goods left as they are.
            TQORKomplet k(&Wykazy());
            k.Wczytaj(u"Kawa mielona"_s, false);
            k.UstawNazwe(u"Kawa"_s);
            k.Zapisz();
            // After Yes the goods carry the new name; this puts them back, so a case added to the
            // end of the table would start from "Kawa" too.
            Baza().ExecSQL(u"update Towar set Opis2 = 'Kawa'"_s);
        }
    }
}

TEST_P(Komplet, ANewSetIsSavedAtOnceAndWithoutTheRightNothingChanges)
{
    TOdpowiedzi odpowiedzi;
    PodczasOkna<TFmQORKomplet>([](TFmQORKomplet& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Nowy komplet"_s);
        EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"OK"_s).GetText(), u"Zapisz nowy"_s);
        // The name is trimmed first and then cut to 40 characters: two spaces and 45 letters are
        // found below as 40 letters. Cutting first would leave only 38.
        Wpisz(okno, u"  "_s + QString(45, u'h'));
        okno.MemTekst->setPlainText(u"a\nb"_s);
        Kliknij(okno, "OK");
    });
    EXPECT_TRUE(EdytujKomplet(&Wykazy(), true, QString()));
    // No question is asked, since a new set has no earlier name that goods could carry.
    EXPECT_TRUE(odpowiedzi.Pytania.empty());
    TQORKomplet nowy(&Wykazy());
    ASSERT_TRUE(nowy.Wczytaj(QString(40, u'h'), true));
    EXPECT_EQ(nowy.Tekst(), (QStringList{u"a"_s, u"b"_s}));

    BezPraw({296});
    PodczasOkna<TFmQORKomplet>([](TFmQORKomplet& okno) {
        EXPECT_FALSE(okno.EdNazwa->isEnabled());
        EXPECT_TRUE(okno.MemTekst->isReadOnly());
        EXPECT_TRUE(okno.PodajStatBar()->ButtonByName(u"OK"_s).isHidden());
        EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).GetText(), u"Powrót"_s);
        // The key is tried as well as the hidden button, since hiding a button does not by itself
        // stop a shortcut; the result must stay 0.
        Klawisz(&okno, Qt::Key_F2);
        EXPECT_EQ(okno.PodajWynikModalny(), 0);
        Kliknij(okno, "Anuluj");
    });
    EXPECT_FALSE(EdytujKomplet(&Wykazy(), false, u"Kawa"_s));
}

} // namespace
