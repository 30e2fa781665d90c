/*
 * Checks the window that asks what to do with a new code for a goods item, and what each answer
 * writes to the database. Zmien prepares the answer with PodczasOkna and then calls the static
 * ZmienKodTowaru, which opens the window and applies the choice. The tests read the result
 * straight from Towar and KodDod rather than from the window. The second test looks at the window
 * itself: which options are enabled, and the status it shows.
 */
#include "dialogs/ui/FmQORZmianaKodu.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/TowarTest.h"

#include <QLabel>
#include <QRadioButton>

namespace
{

using namespace OknaTestowe;

class ZmianaKodu : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        if (IsSkipped())
            return;
        UstawKatalogUstawien();
    }
    QStringList KodyDod(int id)
    {
        // Returns the extra codes in their stored order as code*quantity, for example "5901111*6",
        // so one comparison covers the codes, quantities, order and number of rows.
        auto q = Otworz(u"select Kod, IleWKodzie from KodDod where TowId = :T order by Kolejnosc"_s,
                        {{u"T"_s, id}});
        QStringList w;
        for (q->First(); !q->GetEof(); q->Next())
            w << q->FieldByName(u"Kod"_s).GetAsString() + u'*' +
                     q->FieldByName(u"IleWKodzie"_s).GetAsCurrency().ToShortString();
        return w;
    }
    // Picks the option by its digit key and confirms with Enter.
    bool Zmien(int id, int opcja, const char* ilosc = "0", const QString& kod = u"5901111"_s)
    {
        // opcja is captured by value. 1 to 3 name the three changes, and other numbers fall to the
        // option that changes nothing.
        PodczasOkna<TFmQORZmianaKodu>([opcja](TFmQORZmianaKodu& okno) {
            okno.PodajStatBar()
                ->ButtonByName(QString::fromLatin1(opcja == 1   ? "GlownyNadpisac"
                                                   : opcja == 2 ? "GlownyDoDodatkowych"
                                                   : opcja == 3 ? "NowyDoDodatkowych"
                                                                : "NieZmieniac"))
                .DoClick();
            Klawisz(&okno, Qt::Key_Return);
        });
        // The result tells whether the window was accepted, not whether anything was written:
        // option 4 also gives true.
        return TFmQORZmianaKodu::ZmienKodTowaru(&Wykazy(), id, kod, Kwota(ilosc));
    }
};

TRELVO_NA_OBU_SILNIKACH(ZmianaKodu);

TEST_P(ZmianaKodu, EachOptionWritesItsChangeAndAKnownExtraCodeIsNotAddedTwice)
{
    const int id = Zapisany(u"100"_s);
    EXPECT_TRUE(Zmien(id, 3, "6"));
    EXPECT_EQ(KodyDod(id), QStringList{u"5901111*6"_s});
    // The same code again with 12 must update the row holding 6, leaving a single entry.
    EXPECT_TRUE(Zmien(id, 3, "12"));
    EXPECT_EQ(KodyDod(id), QStringList{u"5901111*12"_s}) << "no second row, the quantity set";

    const int drugi = Zapisany(u"200"_s);
    // The new code becomes the main one and the old main code, 200, moves to the extra codes with
    // quantity 1. The quantity 0 passed in belongs to the new code and does not reach that row.
    EXPECT_TRUE(Zmien(drugi, 2, "0", u"5902222"_s));
    EXPECT_EQ(Tekst(u"select Kod from Towar where TowId = :T"_s, {{u"T"_s, drugi}}), u"5902222"_s);
    EXPECT_EQ(KodyDod(drugi), QStringList{u"200*1"_s});

    const int trzeci = Zapisany(u"300"_s);
    EXPECT_TRUE(Zmien(trzeci, 4, "0", u"5903333"_s));
    EXPECT_EQ(Tekst(u"select Kod from Towar where TowId = :T"_s, {{u"T"_s, trzeci}}), u"300"_s);
    // The overwriting option is picked before cancelling, so an unchanged 300 shows that selecting
    // alone writes nothing.
    PodczasOkna<TFmQORZmianaKodu>([](TFmQORZmianaKodu& okno) {
        okno.PodajStatBar()->ButtonByName(u"GlownyNadpisac"_s).DoClick();
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(TFmQORZmianaKodu::ZmienKodTowaru(&Wykazy(), trzeci, u"5903333"_s, Currency()));
    EXPECT_EQ(Tekst(u"select Kod from Towar where TowId = :T"_s, {{u"T"_s, trzeci}}), u"300"_s);
    // The same item and code as in the cancelled run, now confirmed, so the difference comes from
    // the confirmation alone.
    EXPECT_TRUE(Zmien(trzeci, 1, "0", u"5903333"_s));
    EXPECT_EQ(Tekst(u"select Kod from Towar where TowId = :T"_s, {{u"T"_s, trzeci}}), u"5903333"_s);
    EXPECT_TRUE(KodyDod(trzeci).isEmpty()) << "the old main code is dropped";
}

// The options by "sent to devices" and goods type; a disabled option is reached neither by its digit nor
// by the arrows.
TEST_P(ZmianaKodu, TheOptionsFollowTheDevicesAndTheGoodsType)
{
    // Opcje follows the order of the radio buttons: overwrite the main code, move the old one to
    // the extras, add the new one to the extras. The row with NaKasie set leaves only the last,
    // since both others would change the main code. The rows of types 2 and 1 leave only
    // overwriting.
    const struct {
        int Typ;
        bool NaKasie;
        bool Aktywny;
        bool Opcje[3];
        const char* Status;
    } przypadki[] = {
        {0, false, true, {true, true, true}, "towar"},
        {0, true, true, {false, false, true}, "towar"},
        {2, false, true, {true, false, false}, "usługa"},
        {1, false, false, {true, false, false}, "usunięte opakowanie zwrotne"},
        {3, false, true, {true, true, true}, "PrePaid"},
    };
    int numer = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Status);
        // numer is raised before use, so the items get the codes 901 to 905 and do not collide.
        const int id =
            Zapisany(QString::number(900 + ++numer), [&](TDmQORTowar& t) { t.UstawTypTowaru(p.Typ); });
        // Done after saving, because it needs the id of the stored item; the same holds for the
        // inactive mark below.
        if (p.NaKasie)
            NaKasie(id, u"900"_s, 0);
        if (!p.Aktywny)
            Baza().ExecSQL(u"update Towar set Aktywny = 0 where TowId = :T"_s, {{u"T"_s, id}});
        PodczasOkna<TFmQORZmianaKodu>([&](TFmQORZmianaKodu& okno) {
            EXPECT_EQ(okno.RbGlownyNadpisac->isEnabled(), p.Opcje[0]);
            EXPECT_EQ(okno.RbGlownyDoDodatkowych->isEnabled(), p.Opcje[1]);
            EXPECT_EQ(okno.RbNowyDoDodatkowych->isEnabled(), p.Opcje[2]);
            EXPECT_TRUE(okno.RbNieZmieniac->isChecked());
            EXPECT_EQ(okno.PanStatus->text(), QString::fromUtf8(p.Status));
            // This colour in the panel's style marks an inactive item and must be missing for the
            // others.
            EXPECT_EQ(okno.PanTowar->styleSheet().contains(u"255, 227, 223"_s), !p.Aktywny);
            // For a disabled option the click must not select it; in the NaKasie row the first
            // option stays unchecked.
            okno.PodajStatBar()->ButtonByName(u"GlownyNadpisac"_s).DoClick();
            EXPECT_EQ(okno.RbGlownyNadpisac->isChecked(), p.Opcje[0]);
            Klawisz(&okno, Qt::Key_Return, Qt::ControlModifier);
            // 0 means that no answer has been given yet, so the window is still open and has to be
            // cancelled below.
            EXPECT_EQ(okno.PodajWynikModalny(), 0) << "Ctrl+Enter does nothing";
            okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
        });
        EXPECT_FALSE(TFmQORZmianaKodu::ZmienKodTowaru(&Wykazy(), id, u"5902222"_s, Currency()));
    }
}

} // namespace
