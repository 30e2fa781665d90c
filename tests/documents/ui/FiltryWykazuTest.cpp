// The filter controls of a document list window offscreen on both engines: what each shows of the list's
// filter, what a changed value writes back and reloads, and where the filter keys and Del go.

#include "config/DmQORWDWykazy.h"
#include "documents/ui/FmQORWykazDokumentowDowolnegoTypu.h"
#include "framework/ui/FmQORKonfiguracjaKolumn.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/documents/ui/OknaDokumentowTest.h"
#include "tests/framework/OknaTestowe.h"

#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// Drives the filter controls of a document list window and checks both sides of them: the filter
// fields of the list `L` and the window's count of reloads. The helpers act on one control at a
// time by calling the window's own handlers, while `L` and `Okno` are the state that the
// assertions read. `Otworz` zeroes the count after preparing the window, so only reloads caused by
// the test itself are counted. The last test needs other rights, so it builds its own connection,
// list and window.
class FiltryWykazu : public WykazOpcjiTest
{
protected:
    // What the user's pick in a drop-down list does.
    void Wybierz(QComboBox* lista, int pozycja)
    {
        // The change handler is called by hand, so it also runs when the position was already the
        // chosen one. The check that an unchanged choice causes no reload depends on this.
        lista->setCurrentIndex(pozycja);
        Okno->ZmianaKontrolki(lista);
    }
    QString Tekst(QLineEdit* pole)
    {
        // Tests change `L` directly, behind the window's back, so the edit has to be refreshed
        // from the list before its text is read.
        Okno->DostosujKontrolke(pole);
        return pole->text();
    }
    TMStatusButton& Przycisk(const char* nazwa)
    {
        // The result of the search is dereferenced at once, so the name must be that of a button
        // on the bar.
        return *Okno->StatBar->FindButton(QString::fromLatin1(nazwa));
    }
    void Fokus(QWidget* kontrolka)
    {
        // The order matters: a widget gets the keyboard focus only in a shown, active window, and
        // the focus events must be delivered before the buttons are adjusted to the focused
        // control.
        Okno->show();
        QApplication::setActiveWindow(Okno.get());
        kontrolka->setFocus();
        QApplication::processEvents();
        Okno->ModyfikujPrzyciski(Okno->StatBar);
    }
};

TRELVO_NA_OBU_SILNIKACH(FiltryWykazu);

TEST_P(FiltryWykazu, ADeletedChoiceReloadsOnceAndAnUnchangedOneNotAtAll)
{
    Otworz();
    EXPECT_EQ(L->PodajIlosc(), 1);
    Wybierz(Okno->CbFiltrAktywne, 0);
    EXPECT_EQ(Okno->Przeladowania, 0);
    Wybierz(Okno->CbFiltrAktywne, 1);
    EXPECT_EQ(Okno->Przeladowania, 1);
    // The fixture has document 1 live and document 2 deleted. Position 1 leaves only the deleted
    // one, hence one row with id 2, and position 2 gives both.
    EXPECT_EQ(L->FiltrAktywnych, 1);
    ASSERT_EQ(L->PodajIlosc(), 1);
    L->UstawPozycje(0);
    EXPECT_EQ(L->PodajId(), 2);
    Wybierz(Okno->CbFiltrAktywne, 2);
    EXPECT_EQ(L->PodajIlosc(), 2);
}

TEST_P(FiltryWykazu, TheWarehouseListWritesTheChosenWarehouseAndAllAsMinusOne)
{
    Otworz();
    Okno->DostosujKontrolke(Okno->CbFiltrMagazyn);
    // Position 0 stands for all warehouses, so at least one more line is needed before position 1
    // can be picked.
    ASSERT_GE(Okno->CbFiltrMagazyn->count(), 2);
    EXPECT_EQ(Okno->CbFiltrMagazyn->currentIndex(), 0);
    Wybierz(Okno->CbFiltrMagazyn, 1);
    EXPECT_EQ(L->MagazynFiltra, Magazyn());
    Okno->DostosujKontrolke(Okno->CbFiltrMagazyn);
    EXPECT_EQ(Okno->CbFiltrMagazyn->currentIndex(), 1);
    Wybierz(Okno->CbFiltrMagazyn, 0);
    EXPECT_EQ(L->MagazynFiltra, -1);
    // Two picks changed the filter and gave two reloads; refreshing the control in between added
    // none.
    EXPECT_EQ(Okno->Przeladowania, 2);
}

TEST_P(FiltryWykazu, OptionLinesShowTheLastOfAValueAndTakeTheFirstOfAName)
{
    // Value 2 stands at positions 1 and 3, and the list shows the last, 3. Picking position 2,
    // "Nowe=3", writes 1, because the value is looked up by name and "Nowe=1" comes first.
    L->LinieB = {u"Nowe=1"_s, u"Stare=2"_s, u"Nowe=3"_s, u"Też stare=2"_s};
    L->WartoscFiltraB = 2;
    Otworz();
    Okno->DostosujKontrolke(Okno->CbFiltrOpcja);
    EXPECT_EQ(Okno->LblOpcja2->text(), u"Status:"_s);
    EXPECT_EQ(Okno->CbFiltrOpcja->count(), 4);
    EXPECT_EQ(Okno->CbFiltrOpcja->currentIndex(), 3);
    Wybierz(Okno->CbFiltrOpcja, 2);
    EXPECT_EQ(L->WartoscFiltraB, 1);

    // An item too long for the list shows whole as its hint; a short one needs none.
    const QString dluga = u"Zamówienie przyjęte do realizacji i oczekujące na dostawę od dostawcy"_s;
    L->LinieB = {u"Nowe=1"_s, dluga + u"=2"_s};
    Okno->DostosujKontrolke(Okno->CbFiltrOpcja);
    // An invalid variant means that no hint was set at all, which is stricter than an empty text.
    EXPECT_FALSE(Okno->CbFiltrOpcja->itemData(0, Qt::ToolTipRole).isValid());
    EXPECT_EQ(Okno->CbFiltrOpcja->itemData(1, Qt::ToolTipRole).toString(), dluga);
}

TEST_P(FiltryWykazu, TheEditsDescribeTheirChoice)
{
    // Both records share the id 812, so the shop's text can join the number 7 from one with the
    // name from the other.
    Wstaw(u"Kontrahent"_s, {{u"KontrId"_s, 812}, {u"Nazwa"_s, u"Sklep Rynek"_s}, {u"Osoba"_s, 0}});
    Wstaw(u"Sklep"_s, {{u"SklepId"_s, 812}, {u"NrSklepu"_s, 7}});
    L->Sklepowe = true;
    Otworz();
    EXPECT_EQ(Tekst(Okno->EdFiltrSklepy), u"<wszystkie>"_s);
    EXPECT_FALSE(Okno->SbKasujSklepy->isEnabled());
    L->PodajSklepyFiltra().Add(812);
    EXPECT_EQ(Tekst(Okno->EdFiltrSklepy), u"7 Sklep Rynek"_s);
    EXPECT_TRUE(Okno->SbKasujSklepy->isEnabled());
    // With two ids the edit gives only their number, so 813 needs no record here.
    L->PodajSklepyFiltra().Add(813);
    EXPECT_EQ(Tekst(Okno->EdFiltrSklepy), u"<wybrano 2>"_s);

    EXPECT_EQ(Tekst(Okno->EdFiltrKontrahent), QString());
    L->KontrahentFiltra = 812;
    EXPECT_EQ(Tekst(Okno->EdFiltrKontrahent), u"Sklep Rynek"_s);
    L->KontrahentFiltra = 99999;
    EXPECT_EQ(Tekst(Okno->EdFiltrKontrahent), u"???"_s);
}

TEST_P(FiltryWykazu, TheListPartsEditCountsAPartialChoiceOnly)
{
    L->LinieB = {u"A=1"_s, u"B=2"_s, u"C=3"_s};
    L->Wielokrotny = true;
    Otworz();
    EXPECT_EQ(Tekst(Okno->EdStatusSkladniki), u"<wszystkie>"_s);
    // The set holds all three values by now, so removing the one at index 0 leaves "2 z 3". A full
    // set and an empty one both read as all.
    L->PodajStatusyFiltraB().Delete(0);
    EXPECT_EQ(Tekst(Okno->EdStatusSkladniki), u"2 z 3"_s);
    L->PodajStatusyFiltraB().Clear();
    EXPECT_EQ(Tekst(Okno->EdStatusSkladniki), u"<wszystkie>"_s);
}

TEST_P(FiltryWykazu, DelClearsTheFocusedFilterAndIsTheListsDelElsewhere)
{
    Baza().ExecSQL(u"insert into Towar (Kod, Nazwa) values ('K', 'Mąka')"_s);
    // The id has to be fetched right after the insert, before another insert replaces it.
    L->TowarFiltra = Baza().PobierzAutoId();
    Otworz();
    bool wyczyszczono = false;
    QObject::connect(Okno->SbKasujTowar, &QToolButton::clicked, [&] { wyczyszczono = true; });
    EXPECT_EQ(Tekst(Okno->EdFiltrTowar), u"Mąka"_s);

    Fokus(Okno->EdFiltrTowar);
    // Del belongs to one bar button at a time: "Kasuj" while a filter has the focus, "Del"
    // otherwise. The small button beside the focused edit shows the key as its text, the other
    // stays blank.
    EXPECT_EQ(Przycisk("Kasuj").GetShortCut(), QKeySequence(u"Del"_s));
    EXPECT_TRUE(Przycisk("Del").GetShortCut().isEmpty());
    EXPECT_EQ(Okno->SbKasujTowar->text(), u"Del"_s);
    EXPECT_EQ(Okno->SbKasujKontrahenta->text(), QString());
    EXPECT_TRUE(Okno->ObsluzPrzycisk(&Przycisk("Kasuj"), true, true));
    EXPECT_TRUE(wyczyszczono);

    Fokus(Okno->GrDane);
    EXPECT_EQ(Przycisk("Del").GetShortCut(), QKeySequence(u"Del"_s));
    EXPECT_TRUE(Przycisk("Kasuj").GetShortCut().isEmpty());
    EXPECT_EQ(Okno->SbKasujTowar->text(), QString());
    EXPECT_FALSE(Okno->ObsluzPrzycisk(&Przycisk("Kasuj"), true, true));
}

// The column settings of a document list are right 152's alone: shown, enabled and working with it, whatever
// right 156 of the plain list window says.
TEST_P(FiltryWykazu, TheColumnSettingsNeedRight152)
{
    // The mixed pairs tell the two rights apart: 152 alone must be enough and 156 alone must not.
    const struct {
        bool Prawo152, Prawo156;
    } przypadki[] = {{true, true}, {true, false}, {false, true}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(::testing::Message() << "152: " << p.Prawo152 << ", 156: " << p.Prawo156);
        // Clears what the previous round granted; the inserts below then give the right to every
        // user, so it doesn't matter which one logs in.
        Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj in (152, 156)"_s);
        for (const auto& [prawo, jest] : {std::pair{152, p.Prawo152}, std::pair{156, p.Prawo156}})
            if (jest)
                Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) select UzId, :R from Uzytkownik"_s,
                               {{u"R"_s, prawo}});
        // The rights are read when the user logs in.
        auto polaczenie = Db().NowePolaczenie();
        // Each object is built on the one before it, and locals are destroyed in reverse, so the
        // window goes before its list and the list before the connection.
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenie.get());
        wykazy->WczytajWszystkieGrupy();
        auto lista = TDmQORWDBase::Utworz<TListaOpcji>(nullptr, wykazy.get());
        auto okno = std::make_unique<TOknoLiczace>(nullptr, lista.get(), 0);
        okno->Przygotuj(false);
        okno->ModyfikujPrzyciski(okno->StatBar);
        TMStatusButton* kolumny = okno->StatBar->FindButton(u"Kolumny"_s);
        ASSERT_NE(kolumny, nullptr);
        EXPECT_EQ(kolumny->GetEnabled(), p.Prawo152);
        EXPECT_EQ(kolumny->GetVisible(), p.Prawo152);
        bool otwarte = false;
        // The callback that notes and closes the settings window must be in place before the
        // button is handled. Without the right no window is expected, so none is awaited.
        if (p.Prawo152)
            OknaTestowe::PodczasOkna<TFmQORKonfiguracjaKolumn>([&](TFmQORKonfiguracjaKolumn& k) {
                otwarte = true;
                k.done(2);
            });
        EXPECT_EQ(okno->ObsluzPrzycisk(kolumny, true, true), p.Prawo152);
        EXPECT_EQ(otwarte, p.Prawo152);
    }
}

} // namespace
