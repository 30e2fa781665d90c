// Esc on a card after a name was typed and not yet left: the cards whose own rules give the question
// "Czy na pewno wyjść bez zapisu?" ask it, and No keeps the card open with what was typed; the others leave
// at once, as their rules give. Both engines, offscreen, the keys pressed where the focus is.

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORKraj.h"
#include "contractors/DmQORWaluta.h"
#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "contractors/ui/FmQORFormularzKraju.h"
#include "contractors/ui/FmQORFormularzWaluty.h"
#include "customers/ui/FmQORFormularzStalegoKlienta.h"
#include "devices/DmQORKasa.h"
#include "devices/ui/FmQORFormularzKasy.h"
#include "goods/DmQORAsortyment.h"
#include "goods/ui/FmQORFormularzAsortymentu.h"
#include "platform/korvel/xTools.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/ui/FmQORFormularzHarmWpisu.h"
#include "tests/app/BazaProgramuTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

using TModul = TDmQORWDBase::TModul<TDmQORWDBase>;
using TOtwarcie =
    std::function<std::unique_ptr<TFmQORFormularzElementu>(TDmQORWDWykazy& wykazy, TModul& rekord)>;

// The card of a record set up by `ustaw`, stored and read again unless it stays new.
template <class TRekord, class TOkno>
TOtwarcie Karta(std::function<void(TRekord&)> ustaw, bool zapisany = true)
{
    return [ustaw, zapisany](TDmQORWDWykazy& w, TModul& trzymaj) -> std::unique_ptr<TFmQORFormularzElementu> {
        auto rekord = TDmQORWDBase::Utworz<TRekord>(nullptr, &w);
        ustaw(*rekord);
        if (zapisany)
            rekord->Wczytaj(rekord->Zapisz());
        auto okno = std::make_unique<TOkno>(nullptr, rekord.get());
        trzymaj.reset(rekord.release());
        return okno;
    };
}

void NowyKontrahent(TDmQORKontrahent& k)
{
    k.Nowy();
    k.UstawNazwa(u"Zbożex"_s);
}

const struct TKarta {
    const char* Nazwa;
    TOtwarcie Otworz;
    const char* Wpisany;
    bool Pyta;
} Karty[] = {
    {"kontrahent", Karta<TDmQORKontrahent, TFmQORFormularzKontrahenta>(NowyKontrahent), "Agromex", true},
    {"stały klient", Karta<TDmQORKontrahent, TFmQORFormularzStalegoKlienta>(NowyKontrahent), "Anna Nowa",
     true},
    {"waluta", Karta<TDmQORWaluta, TFmQORFormularzWaluty>([](TDmQORWaluta& r) {
         r.UstawKod(u"EUR"_s);
         r.UstawNazwa(u"Euro"_s);
     }),
     "Euro europejskie", true},
    {"kasa", Karta<TDmQORKasa, TFmQORFormularzKasy>([](TDmQORKasa& r) {
         r.UstawNumer(4);
         r.UstawRodzaj(1);
         r.UstawTyp(u"KASA_A"_s);
     }),
     "Kasa glowna", true},
    {"wpis harmonogramu", Karta<TDmQORHarmWpis, TFmQORFormularzHarmWpisu>([](TDmQORHarmWpis&) {}, false),
     "Wiosna", true},
    // A new country with its name typed leaves on Esc, nothing stored and nothing asked: its rules keep the
    // base's answer, which throws the changes away; so do the assortment's.
    {"nowy kraj", Karta<TDmQORKraj, TFmQORFormularzKraju>([](TDmQORKraj& r) { r.Nowy(); }, false), "Polska",
     false},
    {"asortyment", Karta<TDmQORAsortyment, TFmQORFormularzAsortymentu>([](TDmQORAsortyment& r) {
         r.UstawNazwe(u"Napoje"_s);
     }),
     "Soki", false},
};

class WyjscieZKart : public BazaProgramuTest
{
protected:
    void Przygotuj() override
    {
        FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        FWykazy->WczytajWszystkieGrupy();
        FPoprzednia = TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString&, int) {
            Pytania << tekst;
            return Odpowiedz;
        });
    }
    void TearDown() override
    {
        if (FWykazy)
            TxTools::UstawObslugeMsgBox(FPoprzednia);
        FWykazy.reset();
        BazaProgramuTest::TearDown();
    }

    // The card shown as its record's edit shows it, with the focus in its name field.
    static QLineEdit* PokazZNazwa(TFmQORFormularzElementu& okno)
    {
        okno.WczytajUstawienia();
        okno.DostosujWszystkieKontrolki();
        okno.show();
        QApplication::setActiveWindow(&okno);
        auto* nazwa = okno.findChild<QLineEdit*>(u"EdNazwa"_s);
        if (nazwa != nullptr)
            nazwa->setFocus();
        return nazwa;
    }

    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
    TxTools::TObslugaMsgBox FPoprzednia;
    QStringList Pytania;
    int Odpowiedz = TxTools::idNo;
};

TRELVO_NA_OBU_SILNIKACH(WyjscieZKart);

TEST_P(WyjscieZKart, EscPoWpisaniuPytaTamGdzieKartaPyta)
{
    for (const TKarta& karta : Karty) {
        SCOPED_TRACE(karta.Nazwa);
        TModul rekord;
        std::unique_ptr<TFmQORFormularzElementu> okno = karta.Otworz(*FWykazy, rekord);
        QLineEdit* nazwa = PokazZNazwa(*okno);
        ASSERT_NE(nazwa, nullptr);
        nazwa->selectAll();
        QTest::keyClicks(nazwa, QString::fromUtf8(karta.Wpisany));
        Pytania.clear();
        Odpowiedz = TxTools::idNo;
        QTest::keyClick(nazwa, Qt::Key_Escape);
        QApplication::processEvents();
        if (!karta.Pyta) {
            EXPECT_TRUE(Pytania.isEmpty()) << Pytania.join(u'|').toStdString();
            EXPECT_FALSE(okno->isVisible());
            continue;
        }
        EXPECT_EQ(Pytania, QStringList{u"Czy na pewno wyjść bez zapisu?"_s});
        ASSERT_TRUE(okno->isVisible());
        EXPECT_EQ(nazwa->text(), QString::fromUtf8(karta.Wpisany));
        Odpowiedz = TxTools::idYes;
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : okno.get(),
                        Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(okno->isVisible());
        EXPECT_EQ(okno->PodajWynikModalny(), 2);
    }
}

} // namespace

namespace
{

// Typed and typed back to the stored name is no change: Esc leaves without the question.
TEST_P(WyjscieZKart, TekstCofnietyDoZapisanegoNieJestZmiana)
{
    TModul rekord;
    std::unique_ptr<TFmQORFormularzElementu> okno =
        Karta<TDmQORKontrahent, TFmQORFormularzKontrahenta>(NowyKontrahent)(*FWykazy, rekord);
    QLineEdit* nazwa = PokazZNazwa(*okno);
    ASSERT_NE(nazwa, nullptr);
    nazwa->end(false);
    QTest::keyClicks(nazwa, u"x"_s);
    QTest::keyClick(nazwa, Qt::Key_Backspace);
    ASSERT_EQ(nazwa->text(), u"Zbożex"_s);
    Pytania.clear();
    QTest::keyClick(nazwa, Qt::Key_Escape);
    EXPECT_TRUE(Pytania.isEmpty()) << Pytania.join(u'|').toStdString();
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(okno->PodajWynikModalny(), 2);
}

} // namespace
