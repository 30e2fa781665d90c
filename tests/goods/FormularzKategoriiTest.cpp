/*
 * Opens the category form over a database seeded by the fixture's helpers and works it with keys,
 * toolbar buttons and the parameter picker. A typical test creates parameters, builds a category
 * from their ids, loads it with Kategoria and passes it to Edytuj, whose callback runs while the
 * form is open. Adding, removing and moving parameters changes only the form's list; F2 saves the
 * category and brings parameter values to its goods. Stored rows are therefore compared after
 * Edytuj returns, except where a test shows that nothing has been written yet. Rights and the
 * article setting have to be in place before the form is opened.
 */
#include "framework/ui/FmQORParametr.h"
#include "framework/ui/FmQORParametrLista.h"
#include "framework/ui/FmQORParametrZakres.h"
#include "framework/ui/FmQORParametry.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/ui/FmQORFormularzKategorii.h"
#include "goods/ui/FmQORWykazParametrow.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORSchemat.h"
#include "tests/goods/FormularzeSlownikowTest.h"

#include <QTest>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace
{

class FormularzKategoriiTest : public FormularzeSlownikowTest
{
protected:
    void SetUp() override
    {
        FormularzeSlownikowTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this check is what stops
        // the override from going on to set rights without a prepared fixture.
        if (IsSkipped())
            return;
        ZPrawami({135});
    }
    // A range parameter is described by od and doW, a list parameter by wartosci. List codes start
    // at 10 while positions start at 1, so czarny and biały get codes 10 and 11 at positions 1 and
    // 2, and the two cannot be mistaken for each other in a check.
    int NowyParametr(const QString& nazwa, bool zakres, const QStringList& wartosci = {}, int od = 0,
                     int doW = 0)
    {
        Baza().ExecSQL(u"insert into Parametr (Nazwa, TypPar, WartMin, WartMax) values (:N, :T, :A, :B)"_s,
                       {{u"N"_s, nazwa}, {u"T"_s, zakres ? 1 : 0}, {u"A"_s, od}, {u"B"_s, doW}});
        const int id = Baza().PobierzAutoId();
        for (int i = 0; i < wartosci.size(); ++i)
            Baza().ExecSQL(
                u"insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (:P, :W, :K, :X)"_s,
                {{u"P"_s, id}, {u"W"_s, 10 + i}, {u"K"_s, i + 1}, {u"X"_s, wartosci.at(i)}});
        return id;
    }
    // The order of parametry becomes the order in the category, numbered from 1. No default value
    // is written, so WartDom is left to the database.
    int NowaKategoria(const QString& nazwa, const QList<int>& parametry)
    {
        Baza().ExecSQL(u"insert into Kategoria (Nazwa) values (:N)"_s, {{u"N"_s, nazwa}});
        const int id = Baza().PobierzAutoId();
        for (int i = 0; i < parametry.size(); ++i)
            Baza().ExecSQL(u"insert into KatParam (KatId, ParId, Kolejnosc) values (:K, :P, :I)"_s,
                           {{u"K"_s, id}, {u"P"_s, parametry.at(i)}, {u"I"_s, i + 1}});
        return id;
    }
    auto Kategoria(int id = -1)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKategoria>(nullptr, &W());
        if (id >= 0)
            k->Wczytaj(id);
        return k;
    }
    // Joins each row's letter and caption: AKolor: with the article section on, plain Kolor: when
    // the letter label is empty.
    static QStringList Opisy(TFmQORFormularzKategorii& okno)
    {
        QStringList wynik;
        for (int i = 0; i < okno.Parametry->PodajLiczbeParametrow(); ++i) {
            TFmQORParametr* w = okno.Parametry->PodajParametr(i);
            wynik << w->LblNr->text() + w->LblOpis->text();
        }
        return wynik;
    }
    // This hides the base class's helper of the same name, so a test that wants a status bar
    // button has to call FormularzeSlownikowTest::Przycisk in full.
    static void Przycisk(TFmQORFormularzKategorii& okno, const char* nazwa)
    {
        okno.SBarLista->DoButtonClick(okno.SBarLista->FindButton(QString::fromLatin1(nazwa)));
    }
    // Selecting a row from code is followed by an explicit refresh, so that the buttons' state
    // matches the new active row before one is clicked.
    static void Aktywny(TFmQORFormularzKategorii& okno, int indeks)
    {
        okno.Parametry->PokazParametr(indeks);
        okno.UstawStanKontrolek();
    }
    // Also puts the rights back to 135 alone, so a test that needs other rights must set them
    // after this call.
    void Artykuly(bool wlaczone)
    {
        Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, u"Artykuly"_s, wlaczone ? u"1"_s : u"0"_s);
        ZPrawami({135});
    }
};

TRELVO_NA_OBU_SILNIKACH(FormularzKategoriiTest);

// A name typed longer than its column stops at the column's length, and the card saves it.
TEST_P(FormularzKategoriiTest, ANameTypedLongerThanItsColumnStopsAtItsLength)
{
    auto k = Kategoria();
    OknaTestowe::TOdpowiedzi odpowiedzi({6});
    Edytuj<TFmQORFormularzKategorii>(*k, [](TFmQORFormularzKategorii& okno) {
        okno.EdNazwa->setFocus();
        QTest::keyClicks(okno.EdNazwa, QString(70, u'k'));
        Zatwierdz(okno.EdNazwa, okno.EdFormatKodu);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
    });
    // Of the 70 characters typed 60 are kept; the count is 0 if the save was refused.
    EXPECT_EQ(Liczba(u"select count(*) from Kategoria where Nazwa = :N"_s, {{u"N"_s, QString(60, u'k')}}), 1);
}

TEST_P(FormularzKategoriiTest, AnAddedParameterBringsItsDefaultToTheGoodsOfTheCategory)
{
    const int kolor = NowyParametr(u"Kolor"_s, false, {u"czarny"_s, u"biały"_s});
    const int wzrost = NowyParametr(u"Wzrost"_s, true, {}, 3, 9);
    // A third parameter outside the category, sorting ahead of Wzrost, so the picker has two rows
    // and the wanted one is not the first.
    NowyParametr(u"Aaa"_s, true, {}, 1, 2);
    const int kat = NowaKategoria(u"Buty"_s, {kolor});
    const int towar = DodajTowar(u"T1"_s, {{u"KatId"_s, kat}});
    auto k = Kategoria(kat);
    OknaTestowe::TOdpowiedzi odpowiedzi({6});
    Edytuj<TFmQORFormularzKategorii>(*k, [&](TFmQORFormularzKategorii& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Kategoria [%1]"_s.arg(kat));
        EXPECT_EQ(Opisy(okno), QStringList{u"Kolor:"_s});
        auto* pierwszy = okno.Parametry->PodajParametr(0);
        // Showing again keeps the rows while the parameters stay the same.
        okno.DostosujWszystkieKontrolki();
        // Comparing pointers shows that the row widget was kept and not rebuilt with the same
        // text.
        EXPECT_EQ(okno.Parametry->PodajParametr(0), pierwszy);
        okno.EdNazwa->setFocus();
        okno.UstawStanKontrolek();
        EXPECT_TRUE(okno.SBarLista->FindButton(u"Dodaj"_s)->GetEnabled());
        EXPECT_FALSE(okno.SBarLista->FindButton(u"Usun"_s)->GetEnabled());
        EXPECT_EQ(okno.SBarLista->FindButton(u"Przesun"_s)->GetShortCutText(), u"Shift+Strzałki"_s);
        // The handler is set up before Dodaj is clicked, because the picker opens and closes
        // inside that click.
        OknaTestowe::PodczasOkna<TFmQORWykazParametrow>([&](TFmQORWykazParametrow& wybor) {
            // Only the parameters the category lacks, by name.
            ASSERT_EQ(wybor.PodajListe()->PodajIlosc(), 2);
            QString tekst;
            wybor.PodajTekstKomorki(0, 1, tekst);
            EXPECT_EQ(tekst, u"Wzrost"_s);
            EXPECT_FALSE(wybor.CbFiltrKategoria->isEnabled());
            wybor.GrDane->SetRow(1);
            OknaTestowe::Klawisz(&wybor, Qt::Key_F2);
        });
        Przycisk(okno, "Dodaj");
        EXPECT_EQ(Opisy(okno), (QStringList{u"Kolor:"_s, u"Wzrost:"_s}));
        EXPECT_EQ(okno.Parametry->PodajIndeksAktywnego(), 1);
        // The default offered for a new range parameter is its lower bound, here 3 out of 3 to 9,
        // and the checks after saving find the same 3 in KatParam and on T1.
        EXPECT_EQ(okno.Parametry->PodajParametr(1)->findChild<TMEditor*>(u"MEdWartosc"_s)->text(), u"3"_s);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
    });
    EXPECT_EQ(Liczba(u"select WartDom from KatParam where KatId = :K and ParId = :P"_s,
                     {{u"K"_s, kat}, {u"P"_s, wzrost}}),
              3);
    EXPECT_EQ(Liczba(u"select Wartosc from TowWartosc where TowId = :T and ParId = :P"_s,
                     {{u"T"_s, towar}, {u"P"_s, wzrost}}),
              3);
    // List parameters store the value's code and not its position: 10 stands for czarny, the first
    // entry.
    EXPECT_EQ(Liczba(u"select Wartosc from TowWartosc where TowId = :T and ParId = :P"_s,
                     {{u"T"_s, towar}, {u"P"_s, kolor}}),
              10);
}

TEST_P(FormularzKategoriiTest, RemovingAndMovingWorkOnTheListUntilOK)
{
    const int a = NowyParametr(u"A"_s, true, {}, 0, 5);
    const int b = NowyParametr(u"B"_s, true, {}, 0, 5);
    const int c = NowyParametr(u"C"_s, false, {u"x"_s});
    const int kat = NowaKategoria(u"Kat"_s, {a, b, c});
    auto k = Kategoria(kat);
    Edytuj<TFmQORFormularzKategorii>(*k, [&](TFmQORFormularzKategorii& okno) {
        Aktywny(okno, 1);
        Przycisk(okno, "Usun");
        EXPECT_EQ(Opisy(okno), (QStringList{u"A:"_s, u"C:"_s}));
        // B was at index 1 and C has moved into its place, so the active index stays 1 but now
        // means C.
        EXPECT_EQ(okno.Parametry->PodajIndeksAktywnego(), 1);
        EXPECT_EQ(Liczba(u"select count(*) from KatParam where KatId = :K"_s, {{u"K"_s, kat}}), 3);
        // Shift+Down on the last one does nothing; Shift+Up moves it with the focus.
        Przycisk(okno, "WDol");
        EXPECT_EQ(Opisy(okno), (QStringList{u"A:"_s, u"C:"_s}));
        Przycisk(okno, "WGore");
        EXPECT_EQ(Opisy(okno), (QStringList{u"C:"_s, u"A:"_s}));
        EXPECT_EQ(okno.Parametry->PodajIndeksAktywnego(), 0);
        Przycisk(okno, "WGore");
        EXPECT_EQ(Opisy(okno), (QStringList{u"C:"_s, u"A:"_s}));
    });
    // Cancelled: the category keeps all three.
    EXPECT_EQ(Liczba(u"select count(*) from KatParam where KatId = :K"_s, {{u"K"_s, kat}}), 3);
}

TEST_P(FormularzKategoriiTest, TheArticleSectionLettersTheParametersAndTheFormatFollowsThem)
{
    Edytuj<TFmQORFormularzKategorii>(*Kategoria(), [](TFmQORFormularzKategorii& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Nowa kategoria"_s);
        EXPECT_FALSE(okno.CzySekcjaArtykulu());
        EXPECT_FALSE(okno.CbParRozmiar->isVisibleTo(&okno));
        EXPECT_EQ(okno.height(),
                  okno.PodajStatBar()->sizeHint().height() + TFmQORParametr::SkalujOdleglosc(230));
    });
    Artykuly(true);
    const int a = NowyParametr(u"Kolor"_s, false, {u"czarny"_s});
    const int b = NowyParametr(u"Wzrost"_s, true, {}, 0, 99);
    const int c = NowyParametr(u"Rozmiar"_s, false, {u"S"_s, u"M"_s});
    const int kat = NowaKategoria(u"Koszule"_s, {a, b, c});
    auto k = Kategoria(kat);
    OknaTestowe::TOdpowiedzi odpowiedzi({6});
    Edytuj<TFmQORFormularzKategorii>(*k, [&](TFmQORFormularzKategorii& okno) {
        EXPECT_EQ(okno.height(),
                  okno.PodajStatBar()->sizeHint().height() + TFmQORParametr::SkalujOdleglosc(430));
        EXPECT_EQ(Opisy(okno), (QStringList{u"AKolor:"_s, u"BWzrost:"_s, u"CRozmiar:"_s}));
        // Kolor and Rozmiar are list parameters and can be chosen as the size; Wzrost is a range
        // and is left out.
        ASSERT_EQ(okno.CbParRozmiar->count(), 2);
        EXPECT_EQ(okno.CbParRozmiar->itemText(1), u"Rozmiar"_s);
        // Dropping down offers the list parameters as they stand.
        okno.CbParRozmiar->setItemText(1, u"Dawny"_s);
        okno.CbParRozmiar->addItem(u"Usunięty"_s);
        okno.CbParRozmiar->showPopup();
        okno.CbParRozmiar->hidePopup();
        EXPECT_EQ(okno.CbParRozmiar->count(), 2);
        EXPECT_EQ(okno.CbParRozmiar->itemText(1), u"Rozmiar"_s);
        okno.CbParRozmiar->setCurrentIndex(1);
        emit okno.CbParRozmiar->activated(1);
        WpiszIOpusc(okno.EdFormatKodu, u"AABB"_s, okno.EdNazwa);
        // Two moves up turn Kolor, Wzrost, Rozmiar into Rozmiar, Kolor, Wzrost. Letters go by
        // position while the format keeps meaning the same parameters, so Kolor's A becomes B,
        // Wzrost's B becomes C, and AABB is rewritten as BBCC.
        Aktywny(okno, 2);
        Przycisk(okno, "WGore");
        Przycisk(okno, "WGore");
        EXPECT_EQ(Opisy(okno), (QStringList{u"ARozmiar:"_s, u"BKolor:"_s, u"CWzrost:"_s}));
        EXPECT_EQ(okno.CbParRozmiar->currentText(), u"Rozmiar"_s);
        EXPECT_EQ(okno.CbParRozmiar->currentIndex(), 0);
        EXPECT_EQ(okno.EdFormatKodu->text(), u"BBCC"_s);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
    });
    auto zapisana = Kategoria(kat);
    // The size is kept as the parameter's id, so the moves that changed its combo index from 1 to
    // 0 do not matter.
    EXPECT_EQ(zapisana->PodajParametrRozmiaru(), c);
    EXPECT_EQ(zapisana->PodajFormatKodu(), u"BBCC"_s);
}

TEST_P(FormularzKategoriiTest, ARefusedFormatShowsItsReasonAndKeepsTheStoredOne)
{
    Artykuly(true);
    const int kat = NowaKategoria(
        u"Dwa"_s, {NowyParametr(u"P1"_s, true, {}, 0, 9), NowyParametr(u"P2"_s, true, {}, 0, 9)});
    // A null Powod marks a format that must be accepted; otherwise it is a fragment of the
    // expected message.
    struct TPrzypadek {
        const char* Format;
        const char* Powod;
    };
    // The category has two parameters, so A and B are usable and C is not. With # at the end, 12
    // characters in all are refused and 13 accepted; one letter may stand 9 times but not 10, and
    // only in one unbroken run, which A1A breaks.
    const TPrzypadek przypadki[] = {
        {"12#4", "tylko na końcu"},     {"12345678901#", "trzynastoznakow"},
        {"AAAAAAAAAA", "więcej niż 9"}, {"CC", "użyto litery C"},
        {"A1A", "tylko raz"},           {"123456789012#", nullptr},
        {"AAAAAAAAA", nullptr},
    };
    auto k = Kategoria(kat);
    OknaTestowe::TOdpowiedzi odpowiedzi;
    Edytuj<TFmQORFormularzKategorii>(*k, [&](TFmQORFormularzKategorii& okno) {
        for (const TPrzypadek& p : przypadki) {
            const QString przed = okno.EdFormatKodu->text();
            // Messages gather over all cases, so each case is judged by how many it adds: one for
            // a refusal, none for an accepted format.
            const size_t pytania = odpowiedzi.Pytania.size();
            WpiszIOpusc(okno.EdFormatKodu, QString::fromLatin1(p.Format), okno.EdNazwa);
            if (p.Powod == nullptr) {
                EXPECT_EQ(okno.EdFormatKodu->text(), QString::fromLatin1(p.Format));
                EXPECT_EQ(odpowiedzi.Pytania.size(), pytania) << p.Format;
                continue;
            }
            EXPECT_EQ(okno.EdFormatKodu->text(), przed) << p.Format;
            ASSERT_EQ(odpowiedzi.Pytania.size(), pytania + 1) << p.Format;
            EXPECT_TRUE(odpowiedzi.Pytania.back().Tekst.contains(QString::fromUtf8(p.Powod)))
                << odpowiedzi.Pytania.back().Tekst.toStdString();
        }
        EXPECT_EQ(okno.EdFormatKodu->maxLength(), 20);
    });
}

TEST_P(FormularzKategoriiTest, WithoutTheRightsTheDefaultsAreReadOnlyAndF5StillListsAll)
{
    const int kolor = NowyParametr(u"Kolor"_s, false, {u"czarny"_s, u"biały"_s});
    const int kat = NowaKategoria(u"Buty"_s, {kolor});
    ZPrawami({1});
    auto k = Kategoria(kat);
    Edytuj<TFmQORFormularzKategorii>(*k, [&](TFmQORFormularzKategorii& okno) {
        EXPECT_FALSE(okno.EdNazwa->isEnabled());
        EXPECT_FALSE(okno.Parametry->PodajParametr(0)->findChild<QComboBox*>(u"CbWartosc"_s)->isEnabled());
        EXPECT_FALSE(okno.SBarLista->FindButton(u"Dodaj"_s)->GetEnabled());
        EXPECT_FALSE(FormularzeSlownikowTest::Przycisk(okno, okno.PodajStatBar(), "OK").GetEnabled());
        // Checks inside the handler are skipped silently if the window never opens; the flag turns
        // that into a failure.
        bool pokazano = false;
        OknaTestowe::PodczasOkna<TFmQORWykazParametrow>([&](TFmQORWykazParametrow& wykaz) {
            pokazano = true;
            EXPECT_TRUE(wykaz.CbFiltrKategoria->isEnabled());
            // One parameter is found although the category already has it: unlike the picker
            // behind Dodaj, this list does not leave it out.
            EXPECT_EQ(wykaz.windowTitle(), u"Parametry / znaleziono: 1"_s);
            wykaz.done(2);
        });
        OknaTestowe::Klawisz(&okno, Qt::Key_F5);
        EXPECT_TRUE(pokazano);
    });
}

TEST_P(FormularzKategoriiTest, ANameIsRequiredAndUnique)
{
    NowaKategoria(u"Buty"_s, {});
    // The trailing space in the second name does not make it different from the stored Buty, so it
    // is refused as a duplicate.
    for (const auto& [nazwa, tekst] :
         {std::pair{u""_s, u"Nie podano nazwy"_s}, std::pair{u"Buty "_s, u"nie jest unikalna"_s}}) {
        auto k = Kategoria();
        OknaTestowe::TOdpowiedzi odpowiedzi({6});
        bool otwarte = false;
        Edytuj<TFmQORFormularzKategorii>(*k, [&](TFmQORFormularzKategorii& okno) {
            WpiszIOpusc(okno.EdNazwa, nazwa, okno.Parametry);
            OknaTestowe::Klawisz(&okno, Qt::Key_F2);
            otwarte = okno.isVisible();
        });
        EXPECT_TRUE(otwarte);
        ASSERT_EQ(odpowiedzi.Pytania.size(), 2u);
        EXPECT_TRUE(odpowiedzi.Pytania[1].Tekst.contains(tekst)) << odpowiedzi.Pytania[1].Tekst.toStdString();
        EXPECT_EQ(Liczba(u"select count(*) from Kategoria"_s), 1);
    }
}

// The goods' values are brought in line after the category's commit, one parameter at a time: a refused
// parameter is shown, the saved category stands and the parameters before it stay aligned.
TEST_P(FormularzKategoriiTest, AFailureBringingTheDefaultsToTheGoodsIsShownAndTheSavedCategoryStands)
{
    const int kolor = NowyParametr(u"Kolor"_s, false, {u"czarny"_s, u"biały"_s});
    const int wzrost = NowyParametr(u"Wzrost"_s, true, {}, 3, 9);
    const int kat = NowaKategoria(u"Buty"_s, {kolor});
    const int towar = DodajTowar(u"T1"_s, {{u"KatId"_s, kat}});
    // Both engines get a trigger that rejects only rows for wzrost, so the values for kolor still
    // go through and the failure strikes partway. On PostgreSQL the function has to exist before
    // the trigger that names it.
    if (TQORSchemat::CzyPostgres(Baza().GetPolaczenie())) {
        Baza().ExecSQL(u"create function OdmowaWartosci() returns trigger language plpgsql as "
                       u"$$ begin if new.ParId = %1 then raise exception 'odmowa wartości'; end if; "
                       u"return new; end $$"_s.arg(wzrost));
        Baza().ExecSQL(u"create trigger OdmowaWartosci before insert on TowWartosc "
                       u"for each row execute function OdmowaWartosci()"_s);
    } else {
        // Run whole: the statement runner would split the trigger's body at its semicolon.
        Baza().GetPolaczenie().Otworz(u"create trigger OdmowaWartosci before insert on TowWartosc "
                                      u"when new.ParId = %1 begin select raise(abort, 'odmowa wartości'); end"_s
                                          .arg(wzrost));
    }
    auto k = Kategoria(kat);
    OknaTestowe::TOdpowiedzi odpowiedzi({6});
    Edytuj<TFmQORFormularzKategorii>(*k, [&](TFmQORFormularzKategorii& okno) {
        OknaTestowe::PodczasOkna<TFmQORWykazParametrow>([&](TFmQORWykazParametrow& wybor) {
            wybor.GrDane->SetRow(0);
            OknaTestowe::Klawisz(&wybor, Qt::Key_F2);
        });
        Przycisk(okno, "Dodaj");
        // A failed ASSERT leaves just this lambda; F2 is then not sent, and the checks below run
        // on an unsaved category.
        ASSERT_EQ(Opisy(okno), (QStringList{u"Kolor:"_s, u"Wzrost:"_s}));
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
    });
    ASSERT_FALSE(odpowiedzi.Pytania.empty());
    EXPECT_TRUE(odpowiedzi.Pytania.back().Tekst.contains(u"odmowa wartości"_s))
        << odpowiedzi.Pytania.back().Tekst.toStdString();
    EXPECT_EQ(Liczba(u"select count(*) from KatParam where KatId = :K and ParId = :P"_s,
                     {{u"K"_s, kat}, {u"P"_s, wzrost}}),
              1);
    // Kolor comes first in the category, so T1 has its value row before Wzrost is refused.
    EXPECT_EQ(Liczba(u"select count(*) from TowWartosc where TowId = :T and ParId = :P"_s,
                     {{u"T"_s, towar}, {u"P"_s, kolor}}),
              1);
    EXPECT_EQ(Liczba(u"select count(*) from TowWartosc where ParId = :P"_s, {{u"P"_s, wzrost}}), 0);
}

} // namespace
