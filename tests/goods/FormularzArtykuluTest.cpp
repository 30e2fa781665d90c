/*
 * Drives the article window with key presses and handler calls, answers its questions from a
 * queue, and checks both what the grid shows and what the database holds. A test sets rights,
 * inserts rows, creates or loads an article and gives Edytuj a lambda that works on the open
 * window; checks after Edytuj read the tables again. Queued answers are taken in order, with 1 for
 * OK, 2 for Cancel, 6 for Yes and 7 for No, so one question more or less shifts the later answers.
 * The second fixture builds on the first and replaces the goods list with a chooser that picks the
 * ids a test names.
 */
#include "goods/DmQORArtykul.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/ui/FmQORFormularzArtykulu.h"
#include "goods/ui/FmQORFormularzTowaru.h"
#include "goods/ui/RejestracjaOkienTowarow.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORSchemat.h"
#include "tests/goods/FormularzeSlownikowTest.h"
#include "tests/support/OknoWyboru.h"

#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"

#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

// GoogleTest builds a new fixture object for each test, so the cached ids and the code counter
// start afresh and no test depends on rows whose ids another one remembered.
class FormularzArtykuluTest : public FormularzeSlownikowTest
{
protected:
    // Without an id the article stays new (CzyNowy) until the window saves it. With an id it is
    // read from the database here, so rows changed by SQL must be written before this call.
    auto Artykul(int id = -1)
    {
        auto a = TDmQORWDBase::Utworz<TDmQORArtykul>(nullptr, &W());
        if (id >= 0)
            a->Wczytaj(id);
        return a;
    }
    int NowyArtykul(const QString& nazwa) { return DodajArtykul(&W(), nazwa, -1); }
    // A size that its goods card can save.
    int Rozmiar(const QString& nazwa, int artId, bool doSklepu = false)
    {
        // The Asort and JM rows are inserted on the first call and shared by later sizes;
        // FAsortyment alone tells whether that has happened. PobierzAutoId comes right after its
        // own insert, because another insert in between could change the last id.
        if (FAsortyment < 0) {
            Baza().ExecSQL(u"insert into Asort (Nazwa) values ('Odzież')"_s);
            FAsortyment = Baza().PobierzAutoId();
            Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('szt', 0)"_s);
            FJednostka = Baza().PobierzAutoId();
        }
        // Codes come from the counter, so sizes made in a row get consecutive ones. An artId of -1
        // makes an item outside any article, ready to be added by a test. Skrot is the name in
        // capitals, which the column test compares with the grid.
        return DodajTowar(QString::number(++FKod), {{u"Nazwa"_s, nazwa},
                                                    {u"ArtId"_s, artId},
                                                    {u"Stawka"_s, 2300},
                                                    {u"AsId"_s, FAsortyment},
                                                    {u"JMId"_s, FJednostka},
                                                    {u"Skrot"_s, nazwa.toUpper()},
                                                    {u"WysylacNaSklepInternetowy"_s, doSklepu ? 1 : 0}});
    }
    // An item outside any article reads as -1, whether the column holds null or -1, so tests can
    // compare with one value.
    int ArtIdTowaru(int towId)
    {
        return Liczba(u"select coalesce(ArtId, -1) from Towar where TowId = :I"_s, {{u"I"_s, towId}});
    }
    int FlagaSI(int towId)
    {
        return Liczba(u"select WysylacNaSklepInternetowy from Towar where TowId = :I"_s, {{u"I"_s, towId}});
    }
    int FAsortyment = -1;
    int FJednostka = -1;
    // Raised before use: the first size of a test gets code 1001, the third 1003. The test of
    // refused codes relies on this.
    int FKod = 1000;

    // The texts of a column as the grid shows them, row by row.
    static QStringList Kolumna(TFmQORFormularzArtykulu& okno, const QString& pole, int rola = Qt::DisplayRole)
    {
        // The section gives the model column through GetIndex, so a column can be read by its
        // field name whether or not it is shown.
        const TMSection* s = okno.HdRozmiary->GetSections().Find(pole);
        // ASSERT_NE cannot be used in a function that returns a value. A missing column is
        // therefore reported here, and the loop condition keeps the null section from being
        // dereferenced; the result is then an empty list.
        EXPECT_NE(s, nullptr) << pole.toStdString();
        QStringList n;
        TMDataSetModel& m = okno.GrRozmiary->GetModel();
        for (int i = 0; s != nullptr && i < m.rowCount(); ++i)
            n << m.index(i, s->GetIndex()).data(rola).toString();
        return n;
    }
    static QStringList Nazwy(TFmQORFormularzArtykulu& okno) { return Kolumna(okno, u"Nazwa"_s); }
    static int Wiersze(TFmQORFormularzArtykulu& okno) { return okno.GrRozmiary->GetModel().rowCount(); }
    // Matches the whole displayed text, so the main size must be named with its [GŁÓWNY] suffix.
    // If two rows had the same text, the first would be taken. A failed ASSERT leaves only this
    // helper; the calling test goes on with the row it had before.
    static void NaWierszu(TFmQORFormularzArtykulu& okno, const QString& nazwa)
    {
        const int wiersz = int(Nazwy(okno).indexOf(nazwa));
        ASSERT_GE(wiersz, 0) << nazwa.toStdString();
        NaWierszu(okno, wiersz);
    }
    static void NaWierszu(TFmQORFormularzArtykulu& okno, int wiersz)
    {
        // Focus comes first because the grid's commands depend on it: the details button, for one,
        // is hidden while the name field has focus. The state of the controls is then worked out
        // again for the new row, so that button checks right after this call see it.
        okno.GrRozmiary->setFocus();
        okno.GrRozmiary->SetRow(wiersz);
        okno.UstawStanKontrolek();
    }
};

TRELVO_NA_OBU_SILNIKACH(FormularzArtykuluTest);

TEST_P(FormularzArtykuluTest, ANewArticleIsSavedByZastosujAndThenShowsItsSizes)
{
    ZPrawami({12, 296});
    const int inny = NowyArtykul(u"Bluza"_s);
    auto a = Artykul();
    // The first save meets the name of another article: No keeps the window open with nothing saved, Yes
    // saves.
    OknaTestowe::TOdpowiedzi odpowiedzi({6, 7, 6, 6, 6});
    // ASSERT inside the lambda leaves only the lambda, so the checks after Edytuj still run.
    Edytuj<TFmQORFormularzArtykulu>(*a, [&](TFmQORFormularzArtykulu& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Nowy artykuł"_s);
        EXPECT_EQ(Wiersze(okno), 0);
        EXPECT_FALSE(Przycisk(okno, okno.PodajStatBar(), "Odswiez").GetVisible());
        WpiszIOpusc(okno.EdArtNazwa, u"Bluza"_s, okno.GrRozmiary);
        // Takes two answers: 6 for a question before the name conflict, then 7 for the conflict
        // itself, which is why the conflict is the last question recorded. The article is still
        // new afterwards.
        OknaTestowe::Klawisz(&okno, Qt::Key_F2, Qt::ShiftModifier);
        EXPECT_TRUE(okno.isVisible());
        EXPECT_TRUE(a->CzyNowy());
        ASSERT_FALSE(odpowiedzi.Pytania.empty());
        EXPECT_EQ(odpowiedzi.Pytania.back().Tytul, u"Konflikt nazwy artykułu"_s);
        // The same save again, now with 6 and 6, so the duplicate name is accepted and the article
        // gets its id, which the title shows.
        OknaTestowe::Klawisz(&okno, Qt::Key_F2, Qt::ShiftModifier);
        ASSERT_FALSE(a->CzyNowy());
        EXPECT_EQ(okno.windowTitle(), u"Artykuł [%1]"_s.arg(a->PodajId()));
        // Goods joined meanwhile show at once after the save's reload.
        DodajTowar(u"B-S"_s, {{u"ArtId"_s, a->PodajId()}, {u"Nazwa"_s, u"Bluza S"_s}});
        // The name is changed so that there is something to save and the last save no longer
        // clashes with the other article; one answer is left for it.
        WpiszIOpusc(okno.EdArtNazwa, u"Bluza zimowa"_s, okno.GrRozmiary);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2, Qt::ShiftModifier);
        EXPECT_EQ(Nazwy(okno), QStringList{u"Bluza S"_s});
    });
    EXPECT_NE(a->PodajId(), inny);
    EXPECT_EQ(Liczba(u"select count(*) from Artykul where ArtNazwa = 'Bluza zimowa'"_s), 1);
}

TEST_P(FormularzArtykuluTest, RemovingSizesKeepsTheMainOneAndClearsTheShopFlagOnlyOnYes)
{
    ZPrawami({296});
    const int artId = NowyArtykul(u"Kurtka"_s);
    const int m = Rozmiar(u"Kurtka M"_s, artId);
    const int l = Rozmiar(u"Kurtka L"_s, artId, true);
    const int xl = Rozmiar(u"Kurtka XL"_s, artId, true);
    Baza().ExecSQL(u"update Artykul set GlownyTowId = :T where ArtId = :A"_s, {{u"T"_s, m}, {u"A"_s, artId}});
    auto a = Artykul(artId);
    // Main of three: refused; L: Cancel, then Yes; XL: No; then the only one left, the main one, goes.
    OknaTestowe::TOdpowiedzi odpowiedzi({1, 6, 2, 6, 6, 6, 7, 6});
    Edytuj<TFmQORFormularzArtykulu>(*a, [&](TFmQORFormularzArtykulu& okno) {
        // Sorted by the first column, the name; the main one marked and blue.
        EXPECT_EQ(Nazwy(okno), (QStringList{u"Kurtka L"_s, u"Kurtka M [GŁÓWNY]"_s, u"Kurtka XL"_s}));
        // Kolumna turns every value into text, so the colour is compared by its name, #0000ff.
        // Index 1 is M, between L and XL.
        EXPECT_EQ(Kolumna(okno, u"Nazwa"_s, Qt::ForegroundRole)[1], QColor(0, 0, 255).name());
        NaWierszu(okno, u"Kurtka M [GŁÓWNY]"_s);
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_Delete);
        ASSERT_FALSE(odpowiedzi.Pytania.empty());
        EXPECT_EQ(odpowiedzi.Pytania.back().Tytul, u"Główny towar artykułu"_s);
        EXPECT_EQ(Wiersze(okno), 3);
        NaWierszu(okno, u"Kurtka L"_s);
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_Delete);
        // Cancel at the second question must undo the whole removal, not just the flag: L still
        // belongs to the article and its flag is still 1.
        EXPECT_EQ(ArtIdTowaru(l), artId);
        EXPECT_EQ(FlagaSI(l), 1);
        NaWierszu(okno, u"Kurtka L"_s);
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_Delete);
        EXPECT_EQ(ArtIdTowaru(l), -1);
        EXPECT_EQ(FlagaSI(l), 0);
        NaWierszu(okno, u"Kurtka XL"_s);
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_Delete);
        EXPECT_EQ(ArtIdTowaru(xl), -1);
        EXPECT_EQ(FlagaSI(xl), 1);
        // Chosen by row number, as M is the only row left. Being the main size no longer protects
        // it once no other size remains.
        NaWierszu(okno, 0);
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_Delete);
        EXPECT_EQ(ArtIdTowaru(m), -1);
        EXPECT_EQ(Wiersze(okno), 0);
    });
    // Taking M out changed its Towar row at once, but the article was not saved here, so its own
    // row still names M as the main size.
    EXPECT_EQ(Liczba(u"select GlownyTowId from Artykul where ArtId = :A"_s, {{u"A"_s, artId}}), m);
}

TEST_P(FormularzArtykuluTest, AFailedUnlinkLeavesTheShopFlagSet)
{
    ZPrawami({296});
    const int artId = NowyArtykul(u"Czapka"_s);
    const int t = Rozmiar(u"C-1"_s, artId, true);
    auto a = Artykul(artId);
    // Yes to the removal and Yes to clearing the flag, so that only the database stands in the
    // way.
    OknaTestowe::TOdpowiedzi odpowiedzi({6, 6});
    Edytuj<TFmQORFormularzArtykulu>(*a, [&](TFmQORFormularzArtykulu& okno) {
        // The database refuses to take the goods item out of its article.
        if (TQORSchemat::CzyPostgres(Baza().GetPolaczenie())) {
            Baza().ExecSQL(u"create function OdmowaOdlaczenia() returns trigger as $$ begin "
                           "raise exception 'odmowa'; end $$ language plpgsql"_s);
            Baza().ExecSQL(u"create trigger OdmowaOdlaczenia before update on Towar for each row "
                           "when (new.ArtId is null) execute function OdmowaOdlaczenia()"_s);
        } else {
            // Run whole: the statement runner would split the trigger's body at its semicolon.
            Baza().GetPolaczenie().Otworz(u"create trigger OdmowaOdlaczenia before update on Towar when "
                                          "new.ArtId is null begin select raise(abort, 'odmowa'); end"_s);
        }
        NaWierszu(okno, 0);
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_Delete);
        // The row must stay in the grid too, since the item is still in the article.
        EXPECT_EQ(Wiersze(okno), 1);
    });
    EXPECT_EQ(FlagaSI(t), 1);
    EXPECT_EQ(ArtIdTowaru(t), artId);
}

TEST_P(FormularzArtykuluTest, WithoutRight296OrFromHeadOfficeNothingChanges)
{
    ZPrawami({});
    const int artId = NowyArtykul(u"Szal"_s);
    const int t = DodajTowar(u"S-1"_s, {{u"ArtId"_s, artId}});
    auto a = Artykul(artId);
    // Yes is queued although no question is expected: if one were asked, it would be accepted, and
    // the empty list of questions would fail the test.
    OknaTestowe::TOdpowiedzi odpowiedzi({6, 6});
    Edytuj<TFmQORFormularzArtykulu>(*a, [&](TFmQORFormularzArtykulu& okno) {
        EXPECT_FALSE(okno.EdArtNazwa->isEnabled());
        // Puts the focus in the grid on a real row, so that the hidden button and the dead F9 come
        // from the missing right and not from the focus.
        NaWierszu(okno, 0);
        EXPECT_FALSE(Przycisk(okno, okno.PodajStatBar(), "Usun").GetVisible());
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_F9);
    });
    EXPECT_TRUE(odpowiedzi.Pytania.empty());
    EXPECT_EQ(ArtIdTowaru(t), artId);
}

TEST_P(FormularzArtykuluTest, F9AsksBeforeAnotherSizeBecomesTheMainOne)
{
    ZPrawami({296});
    const int artId = NowyArtykul(u"Kurtka"_s);
    const int m = Rozmiar(u"Kurtka M"_s, artId);
    const int l = Rozmiar(u"Kurtka L"_s, artId);
    Baza().ExecSQL(u"update Artykul set GlownyTowId = :T where ArtId = :A"_s, {{u"T"_s, m}, {u"A"_s, artId}});
    auto a = Artykul(artId);
    // Only two answers for three presses of F9: the first press, on the size that is already main,
    // must not use one up.
    OknaTestowe::TOdpowiedzi odpowiedzi({7, 6});
    Edytuj<TFmQORFormularzArtykulu>(*a, [&](TFmQORFormularzArtykulu& okno) {
        // The main one already: nothing is asked.
        NaWierszu(okno, u"Kurtka M [GŁÓWNY]"_s);
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_F9);
        EXPECT_TRUE(odpowiedzi.Pytania.empty());
        // A size without a category says so; No leaves the main one, Yes moves it.
        NaWierszu(okno, u"Kurtka L"_s);
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_F9);
        // The exact count guards the index below and shows that the earlier F9 asked nothing.
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, u"Zmienić główny towar tego artykułu na: Kurtka L.\r\n"
                                               u"Towar ten nie ma przypisanej żadnej kategorii."_s);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"Zmiana głównego towaru"_s);
        EXPECT_EQ(Nazwy(okno), (QStringList{u"Kurtka L"_s, u"Kurtka M [GŁÓWNY]"_s}));
        NaWierszu(okno, u"Kurtka L"_s);
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_F9);
        EXPECT_EQ(Nazwy(okno), (QStringList{u"Kurtka L [GŁÓWNY]"_s, u"Kurtka M"_s}));
        // Stored only with the article.
        EXPECT_EQ(Liczba(u"select GlownyTowId from Artykul where ArtId = :A"_s, {{u"A"_s, artId}}), m);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
    });
    EXPECT_EQ(Liczba(u"select GlownyTowId from Artykul where ArtId = :A"_s, {{u"A"_s, artId}}), l);
}

TEST_P(FormularzArtykuluTest, AnArticleFromHeadOfficeIsShownButNotChanged)
{
    ZPrawami({12, 296});
    const int artId = NowyArtykul(u"Szal"_s);
    const int m = Rozmiar(u"Szal M"_s, artId);
    Rozmiar(u"Szal L"_s, artId);
    Baza().ExecSQL(u"update Artykul set GlownyTowId = :T where ArtId = :A"_s, {{u"T"_s, m}, {u"A"_s, artId}});
    // Setup for an article from head office: the CentrArtId row for it in Zasob, the number of
    // shops and this shop's own number. All of it is in place before the article is loaded, and
    // the window title confirms that it took effect.
    Baza().ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1041, :I, 'CentrArtId', '3')"_s,
                   {{u"I"_s, artId}});
    Ustawienia::Instalacji()->setValue(u"Instalacja/LiczbaSklepowSieci"_s, 5);
    // Removes the setting however the test ends, so later tests do not run with five shops. The
    // guard needs a name: an unnamed one would be destroyed at once and take the setting away
    // before the window opens.
    const auto zwykla =
        qScopeGuard([] { Ustawienia::Instalacji()->remove(u"Instalacja/LiczbaSklepowSieci"_s); });
    Baza().ZapiszWartoscKonfiguracji(u"Firma"_s, u"NrSklepu"_s, u"3"_s);
    ZPrawami({12, 296});
    auto a = Artykul(artId);
    OknaTestowe::TOdpowiedzi odpowiedzi({6, 6});
    Edytuj<TFmQORFormularzArtykulu>(*a, [&](TFmQORFormularzArtykulu& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Artykuł [%1] (replikowany z centrali)"_s.arg(artId));
        EXPECT_FALSE(okno.EdArtNazwa->isEnabled());
        EXPECT_FALSE(Przycisk(okno, okno.PodajStatBar(), "OK").GetEnabled());
        NaWierszu(okno, u"Szal L"_s);
        EXPECT_FALSE(Przycisk(okno, okno.PodajStatBar(), "Dodaj").GetVisible());
        EXPECT_FALSE(Przycisk(okno, okno.PodajStatBar(), "Usun").GetVisible());
        // These two stay visible for such an article, so visibility alone proves nothing. The keys
        // are pressed as well, and the checks at the end show that neither the sizes nor the main
        // one changed.
        EXPECT_TRUE(Przycisk(okno, okno.PodajStatBar(), "UstalGlowny").GetVisible());
        EXPECT_TRUE(Przycisk(okno, okno.PodajStatBar(), "Odswiez").GetVisible());
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_F9);
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_Delete);
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_Insert);
        EXPECT_EQ(Wiersze(okno), 2);
    });
    EXPECT_TRUE(odpowiedzi.Pytania.empty());
    EXPECT_EQ(Liczba(u"select count(*) from Towar where ArtId = :A"_s, {{u"A"_s, artId}}), 2);
    EXPECT_EQ(Liczba(u"select GlownyTowId from Artykul where ArtId = :A"_s, {{u"A"_s, artId}}), m);
}

TEST_P(FormularzArtykuluTest, TheGridLoadsOnlyTheColumnGroupsTheUserSeesAndMaySee)
{
    ZPrawami({296});
    const int artId = NowyArtykul(u"Kurtka"_s);
    const int m = Rozmiar(u"Kurtka M"_s, artId);
    const int u = Rozmiar(u"Kurtka U"_s, artId);
    // One row carries three cases: the type that gets the Usluga picture, a value for the Indeks1
    // column, and an inactive item that must still be listed.
    Baza().ExecSQL(u"update Towar set TypTowaru = 2, Indeks1 = 'SWW-1', Aktywny = 0 where TowId = :T"_s,
                   {{u"T"_s, u}});
    Baza().ExecSQL(u"update Artykul set GlownyTowId = :T where ArtId = :A"_s, {{u"T"_s, m}, {u"A"_s, artId}});
    auto a = Artykul(artId);
    Edytuj<TFmQORFormularzArtykulu>(*a, [&](TFmQORFormularzArtykulu& okno) {
        TMSections& sekcje = okno.HdRozmiary->GetSections();
        // Without right 270 the e-shop columns are not there at all.
        EXPECT_EQ(sekcje.GetCount(), 32);
        EXPECT_EQ(sekcje.Find(u"AktywnyWSI"_s), nullptr);
        // Collected by position on screen, so the check covers the order of the shown columns as
        // well as which ones they are.
        QStringList widoczne;
        for (int n = 0; n < okno.HdRozmiary->GetVisibleCount(); ++n)
            widoczne << sekcje.GetItem(okno.HdRozmiary->GetVisibleSection(n))->GetName();
        EXPECT_EQ(widoczne, (QStringList{u"Nazwa"_s, u"Skrot"_s, u"Kod"_s, u"IloscZBlokada"_s}));
        EXPECT_EQ(sekcje.Find(u"WartParam1"_s)->GetTitle(), u"<parametr 1>"_s);
        // Every title centred over cells aligned by their values.
        for (int i = 0; i < sekcje.GetCount(); ++i)
            EXPECT_EQ(okno.HdRozmiary->model()->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                      int(Qt::AlignCenter))
                << sekcje.GetItem(i)->GetName().toStdString();
        EXPECT_EQ(sekcje.Find(u"TowId"_s)->GetAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        // The short names come with their group; the stock's group needs right 26.
        EXPECT_EQ(Kolumna(okno, u"Skrot"_s), (QStringList{u"KURTKA M"_s, u"KURTKA U"_s}));
        // One bit for each column group. Only bit 0 is set although IloscZBlokada is shown as
        // well, because this user lacks the right to its group.
        const quint64 grupy = okno.PodajListeTowarow()->KolumnyWyniku;
        EXPECT_EQ(grupy, quint64(1) << 0);
        // A purchase price shown without right 13 loads nothing more; the SWW column loads its group.
        sekcje.Find(u"CenaEw"_s)->SetVisible(true);
        // False goes with an unchanged set of groups: the column is now shown, but the user may
        // not see its values, so the list need not be read again for it.
        EXPECT_FALSE(okno.UstalGrupyKolumn());
        sekcje.Find(u"Indeks1"_s)->SetVisible(true);
        okno.OdswiezRozmiary();
        // Bit 1 joins bit 0, so the mask goes from 1 to 3. The size without a value gives an empty
        // text, not a missing row.
        EXPECT_EQ(okno.PodajListeTowarow()->KolumnyWyniku, grupy | (quint64(1) << 1));
        EXPECT_EQ(Kolumna(okno, u"Indeks1"_s), (QStringList{QString(), u"SWW-1"_s}));
        // Pictures: the main one, then a service.
        TMDataSetModel& model = okno.GrRozmiary->GetModel();
        const int pierwsza = okno.HdRozmiary->GetVisibleSection(0);
        // The list of pictures goes by position: 0 for the kind of item, 2 for the removed mark.
        // QStringList::value gives an empty string past the end, so a short list also passes the
        // check that M has no such mark.
        EXPECT_EQ(model.index(0, pierwsza).data(TMDataSetModel::RolaObrazkow).toStringList().value(0),
                  u"GlownyTowar"_s);
        const QStringList usluga = model.index(1, pierwsza).data(TMDataSetModel::RolaObrazkow).toStringList();
        EXPECT_EQ(usluga.value(0), u"Usluga"_s);
        // An inactive size stays in the grid, marked as removed.
        EXPECT_EQ(usluga.value(2), u"ElementUsuniety"_s);
        EXPECT_EQ(model.index(0, pierwsza).data(TMDataSetModel::RolaObrazkow).toStringList().value(2), QString());
    });
}

TEST_P(FormularzArtykuluTest, ClicksAndCtrlDigitsSortByTheShownColumnsTheListCanSortBy)
{
    ZPrawami({296});
    const int artId = NowyArtykul(u"Kurtka"_s);
    Rozmiar(u"Kurtka B"_s, artId);
    Rozmiar(u"Kurtka A"_s, artId);
    auto a = Artykul(artId);
    Edytuj<TFmQORFormularzArtykulu>(*a, [&](TFmQORFormularzArtykulu& okno) {
        TDmQORListaTowarow& lista = *okno.PodajListeTowarow();
        TMSections& sekcje = okno.HdRozmiary->GetSections();
        EXPECT_EQ(lista.PoleSortowania, u"Nazwa"_s);
        EXPECT_EQ(Nazwy(okno), (QStringList{u"Kurtka A"_s, u"Kurtka B"_s}));
        EXPECT_EQ(sekcje.Find(u"Nazwa"_s)->GetImageIndex(), 1);
        EXPECT_EQ(sekcje.Find(u"Nazwa"_s)->GetSecondImageIndex(), 10);
        // A click on the sort column turns the order round.
        okno.HdRozmiarySectionClick(sekcje.Find(u"Nazwa"_s));
        EXPECT_FALSE(lista.Rosnaco);
        EXPECT_EQ(Nazwy(okno), (QStringList{u"Kurtka B"_s, u"Kurtka A"_s}));
        // Without right 13 the purchase price cannot sort: nothing changes.
        TMSection* cenaEw = sekcje.Find(u"CenaEw"_s);
        cenaEw->SetVisible(true);
        okno.HdRozmiarySectionClick(cenaEw);
        EXPECT_EQ(lista.PoleSortowania, u"Nazwa"_s);
        // Ctrl+0 is the tenth shown column; Ctrl+Alt+0 and a digit past the last shown column do nothing.
        for (const char16_t* pole : {u"TowId", u"Indeks1", u"Indeks2", u"CKU", u"CenaDet", u"Stawka"})
            sekcje.Find(QString::fromUtf16(pole))->SetVisible(true);
        ASSERT_EQ(okno.HdRozmiary->GetVisibleCount(), 11);
        const QString dziesiata = sekcje.GetItem(okno.HdRozmiary->GetVisibleSection(9))->GetName();
        okno.GrRozmiary->setFocus();
        // Pressed before plain Ctrl+0, while the sort is still by name, so a reaction to
        // Ctrl+Alt+0 would show.
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_0, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_EQ(lista.PoleSortowania, u"Nazwa"_s);
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_0, Qt::ControlModifier);
        EXPECT_EQ(lista.PoleSortowania, dziesiata);
        // The click above had left the order descending; sorting by another column starts
        // ascending again.
        EXPECT_TRUE(lista.Rosnaco);
        // Hides the fourth shown column eight times, the next one moving into its place each time:
        // 11 - 8 leaves 3. The sort column was the tenth, so it is among those hidden, and Ctrl+9
        // now points past the end.
        for (int i = 0; i < 8; ++i)
            sekcje.GetItem(okno.HdRozmiary->GetVisibleSection(3))->SetVisible(false);
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_9, Qt::ControlModifier);
        EXPECT_EQ(lista.PoleSortowania, dziesiata);
        // Home leaves the cursor where it is.
        const QModelIndex druga = okno.GrRozmiary->model()->index(1, okno.HdRozmiary->GetVisibleSection(1));
        okno.GrRozmiary->setCurrentIndex(druga);
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_Home);
        EXPECT_EQ(okno.GrRozmiary->currentIndex(), druga);
    });
    // The stored sort column hidden meanwhile gives way to the first shown column, ascending.
    Edytuj<TFmQORFormularzArtykulu>(*a, [&](TFmQORFormularzArtykulu& okno) {
        // Column layout and sort carry over from the first window. TowId was shown there and is
        // now the leftmost of the three columns left, so it takes over from the hidden one.
        EXPECT_EQ(okno.PodajListeTowarow()->PoleSortowania, u"TowId"_s);
        EXPECT_TRUE(okno.PodajListeTowarow()->Rosnaco);
    });
}

TEST_P(FormularzArtykuluTest, DetailsOpenTheSizesCardAndParametersAskTheDialog)
{
    ZPrawami({296});
    const int artId = NowyArtykul(u"Kurtka"_s);
    const int m = Rozmiar(u"Kurtka M"_s, artId);
    auto a = Artykul(artId);
    int pytania = 0;
    // Counts the calls and always returns true. The hook is static and this lambda refers to a
    // local variable, so it has to be cleared at the end of the test.
    TFmQORFormularzArtykulu::UstawParametryWWykazieTowarow([&](TDmQORWDWykazy&) { return ++pytania > 0; });
    ZarejestrujOknaTowarow();
    Edytuj<TFmQORFormularzArtykulu>(*a, [&](TFmQORFormularzArtykulu& okno) {
        // F7 outside the grid is not there; in it, the size's card opens.
        okno.EdArtNazwa->setFocus();
        okno.UstawStanKontrolek();
        EXPECT_FALSE(Przycisk(okno, okno.PodajStatBar(), "Szczegoly").GetVisible());
        EXPECT_FALSE(Przycisk(okno, okno.PodajStatBar(), "Parametry").GetEnabled());
        NaWierszu(okno, 0);
        int karta = -1;
        // Set before F7 because the card opens and closes within that key press. The callback
        // notes which item the card shows and closes it with 2, as Cancel would.
        OknaTestowe::PodczasOkna<TFmQORFormularzTowaru>([&](TFmQORFormularzTowaru& d) {
            karta = d.Element->PodajId();
            d.done(2);
        });
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_F7);
        EXPECT_EQ(karta, m);
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(pytania, 1);
        // Ins drops the menu of the two ways to add.
        EXPECT_TRUE(Przycisk(okno, okno.PodajStatBar(), "Dodaj").GetVisible());
        EXPECT_EQ(okno.PopMenDodaj->actions().size(), 2);
    });
    TFmQORFormularzArtykulu::UstawParametryWWykazieTowarow({});
}

// Stands in for the goods list window. A test sets Wybrane before adding, and afterwards reads
// what the chooser recorded: how often it was opened, whether the list was filtered by group and,
// on request, which ids it offered.
class DodawanieRozmiarowTest : public FormularzArtykuluTest
{
protected:
    void SetUp() override
    {
        FormularzArtykuluTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked again
        // here before anything is registered.
        if (IsSkipped())
            return;
        // The goods list chooses what the test names.
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>([this](TDmQORListaElementow& lista, int) {
            return std::make_unique<TOknoWyboru>([this, &lista](TOknoWyboru& okno) {
                ++Wybory;
                FiltrGrupy = static_cast<TDmQORListaTowarow&>(lista).GrupaEdytowalna;
                // Runs before the choice is made, so the offer is recorded even when the chooser
                // then cancels. The ids are sorted, so tests can compare them in order of
                // creation.
                if (SpiszOferowane) {
                    lista.Wczytaj();
                    TMacSetOfIntegers idy;
                    lista.PodajWszystkieId(idy);
                    Oferowane.clear();
                    for (int i = 0; i < idy.GetCount(); ++i)
                        Oferowane << idy.GetValues(i);
                    std::sort(Oferowane.begin(), Oferowane.end());
                }
                // Nothing to choose means Cancel. One id is looked up in the loaded list, so an id
                // the list does not offer also ends as Cancel. Several ids are marked directly,
                // without checking that the list offers them.
                if (Wybrane.isEmpty())
                    return 2;
                if (Wybrane.size() == 1) {
                    lista.Wczytaj();
                    return lista.ZnajdzElement(Wybrane[0], -1) ? 1 : 2;
                }
                for (int id : Wybrane)
                    okno.Zaznaczone.Add(-1, id);
                return 1;
            });
        });
    }
    void TearDown() override
    {
        // The registered lambda holds this fixture, so it must be gone before the object is
        // destroyed. GoogleTest calls TearDown even after a skipped SetUp, when there is simply
        // nothing to clear.
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>({});
        FormularzArtykuluTest::TearDown();
    }
    // Adds from the list and then saves with Shift+F2. Po is read between the two, so it shows the
    // grid before the save. The main size reaches the database only with the article, so tests
    // that check GlownyTowId rely on this save, and their answers must include one for it.
    void Dodaj(TDmQORArtykul& a)
    {
        Edytuj<TFmQORFormularzArtykulu>(a, [&](TFmQORFormularzArtykulu& okno) {
            okno.DodajZListy->trigger();
            Po = Nazwy(okno);
            if (!okno.PodajArtykul()->CzyNowy())
                OknaTestowe::Klawisz(&okno, Qt::Key_F2, Qt::ShiftModifier);
        });
    }
    QList<int> Wybrane;
    int Wybory = 0;
    QStringList Po;
    bool SpiszOferowane = false;
    QList<int> Oferowane;
    bool FiltrGrupy = false;
};

// A derived fixture is a separate suite in GoogleTest, so the instantiation of the base fixture
// does not cover it.
TRELVO_NA_OBU_SILNIKACH(DodawanieRozmiarowTest);

TEST_P(DodawanieRozmiarowTest, TheFirstSizeIsChosenAloneAndBecomesTheMainOne)
{
    ZPrawami({12, 296});
    const int artId = NowyArtykul(u"Kurtka"_s);
    const int t = Rozmiar(u"Kurtka S"_s, -1);
    auto a = Artykul(artId);
    // Cancel of the first question leaves everything; then OK, the one chosen, the main goods message, save.
    {
        // The braces end this queue before the next one is made, so the question numbers below
        // count from the second run alone.
        OknaTestowe::TOdpowiedzi odpowiedzi({2});
        Wybrane = {t};
        Dodaj(*a);
        ASSERT_FALSE(odpowiedzi.Pytania.empty());
        EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"Pierwszy rozmiar"_s);
        EXPECT_EQ(Wybory, 0);
        EXPECT_EQ(ArtIdTowaru(t), -1);
    }
    OknaTestowe::TOdpowiedzi odpowiedzi({1, 1, 6});
    Dodaj(*a);
    EXPECT_EQ(Wybory, 1);
    EXPECT_EQ(ArtIdTowaru(t), artId);
    ASSERT_GE(odpowiedzi.Pytania.size(), 2u);
    EXPECT_EQ(odpowiedzi.Pytania[1].Tytul, u"Ustawienie głównego towaru"_s);
    EXPECT_EQ(odpowiedzi.Pytania[1].Tekst,
              u"Ponieważ artykuł nie ma jeszcze głównego towaru ustawiam: Kurtka S "
              u"jako główny.\r\nBędzie można to później zmienić."_s);
    EXPECT_EQ(Po, QStringList{u"Kurtka S [GŁÓWNY]"_s});
    EXPECT_EQ(Liczba(u"select GlownyTowId from Artykul where ArtId = :A"_s, {{u"A"_s, artId}}), t);
}

TEST_P(DodawanieRozmiarowTest, TheChooserFiltersByGroupAndNeverOffersTheArticlesGoods)
{
    ZPrawami({12, 296});
    const int artId = NowyArtykul(u"Kurtka"_s);
    const int s = Rozmiar(u"Kurtka S"_s, artId);
    const int m = Rozmiar(u"Kurtka M"_s, artId);
    const int l = Rozmiar(u"Kurtka L"_s, -1);
    const int xl = Rozmiar(u"Kurtka XL"_s, -1);
    const int xxl = Rozmiar(u"Kurtka XXL"_s, -1);
    Baza().ExecSQL(u"update Artykul set GlownyTowId = :T where ArtId = :A"_s, {{u"T"_s, s}, {u"A"_s, artId}});
    auto a = Artykul(artId);
    SpiszOferowane = true;
    Edytuj<TFmQORFormularzArtykulu>(*a, [&](TFmQORFormularzArtykulu& okno) {
        Wybrane = {l, xl};
        okno.DodajZListy->trigger();
        EXPECT_TRUE(FiltrGrupy);
        // S and M already belong to the article and are left out. The ids were created in the
        // order L, XL, XXL, which is also their sorted order.
        EXPECT_EQ(Oferowane, (QList<int>{l, xl, xxl}));
        // The same chooser serves the next run, which leaves out the sizes just added too.
        FiltrGrupy = false;
        Wybrane = {};
        okno.DodajZListy->trigger();
        EXPECT_TRUE(FiltrGrupy);
        EXPECT_EQ(Oferowane, QList<int>{xxl});
        EXPECT_EQ(Nazwy(okno).size(), 4);
    });
    EXPECT_EQ(ArtIdTowaru(xl), artId);
    EXPECT_EQ(ArtIdTowaru(m), artId);
}

TEST_P(DodawanieRozmiarowTest, AtMostAHundredSizesAndTheFirstOfTheOldOnesBecomesTheMain)
{
    ZPrawami({12, 296});
    const int artId = NowyArtykul(u"Skarpety"_s);
    QList<int> stare;
    // Two digits with a leading zero keep the order by name equal to the order of creation, 00 to
    // 94, so stare[0] is also the first by name.
    for (int i = 0; i < 95; ++i)
        stare << Rozmiar(u"Skarpety %1"_s.arg(i, 2, 10, QChar(u'0')), artId);
    QList<int> nowe;
    for (int i = 0; i < 6; ++i)
        nowe << Rozmiar(u"Nowe %1"_s.arg(i), -1);
    auto a = Artykul(artId);
    {
        // 95 + 6 = 101 is over the limit, and the whole choice is refused: not even the first of
        // the new items is added. Five of them give exactly 100, which is allowed.
        OknaTestowe::TOdpowiedzi odpowiedzi({1});
        Wybrane = nowe;
        Dodaj(*a);
        ASSERT_FALSE(odpowiedzi.Pytania.empty());
        EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"Za dużo towarów"_s);
        EXPECT_EQ(ArtIdTowaru(nowe[0]), -1);
    }
    OknaTestowe::TOdpowiedzi odpowiedzi({1, 6});
    Wybrane = nowe.mid(0, 5);
    Dodaj(*a);
    EXPECT_EQ(ArtIdTowaru(nowe[4]), artId);
    EXPECT_EQ(ArtIdTowaru(nowe[5]), -1);
    EXPECT_EQ(Po.size(), 100);
    ASSERT_FALSE(odpowiedzi.Pytania.empty());
    // The article has no main size yet. By name, Nowe 0 would come before Skarpety 00, so this
    // shows that the main one is picked from the sizes it already had, not from those just added.
    EXPECT_TRUE(odpowiedzi.Pytania[0].Tekst.contains(u"Skarpety 00 jako główny"_s))
        << odpowiedzi.Pytania[0].Tekst.toStdString();
    EXPECT_EQ(Liczba(u"select GlownyTowId from Artykul where ArtId = :A"_s, {{u"A"_s, artId}}), stare[0]);
}

TEST_P(DodawanieRozmiarowTest, GoodsWithTheValuesOfAnotherSizeAreRefusedAndAtMostSixCodesListed)
{
    ZPrawami({12, 296});
    UstawKonfiguracje(u"Wykazy"_s, u"Artykuly"_s, u"1"_s);
    ZPrawami({12, 296});
    Baza().ExecSQL(u"insert into Kategoria (Nazwa) values ('Buty')"_s);
    const int katId = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into Parametr (Nazwa) values ('Rozmiar')"_s);
    const int parId = Baza().PobierzAutoId();
    Baza().ExecSQL(u"insert into KatParam (KatId, ParId) values (:K, :P)"_s,
                   {{u"K"_s, katId}, {u"P"_s, parId}});
    const int artId = NowyArtykul(u"But"_s);
    // Makes a size with a category and one parameter value. The category is linked to the
    // parameter through KatParam, and all sizes here share it, so only the value tells them apart.
    auto zWartoscia = [&](const QString& nazwa, int art, int wartosc) {
        const int id = Rozmiar(nazwa, art);
        Baza().ExecSQL(u"update Towar set KatId = :K where TowId = :T"_s, {{u"K"_s, katId}, {u"T"_s, id}});
        Baza().ExecSQL(u"insert into TowWartosc (TowId, ParId, Wartosc) values (:T, :P, :W)"_s,
                       {{u"T"_s, id}, {u"P"_s, parId}, {u"W"_s, wartosc}});
        return id;
    };
    const int glowny = zWartoscia(u"But 40"_s, artId, 40);
    zWartoscia(u"But 41"_s, artId, 41);
    Baza().ExecSQL(u"update Artykul set GlownyTowId = :T where ArtId = :A"_s,
                   {{u"T"_s, glowny}, {u"A"_s, artId}});
    QList<int> nowe;
    // Eight items repeat the value 41 of a size already in the article; the ninth, with 42, is the
    // only one that can be added.
    for (int i = 0; i < 8; ++i)
        nowe << zWartoscia(u"Inny %1"_s.arg(i), -1, 41);
    nowe << zWartoscia(u"But 42"_s, -1, 42);
    auto a = Artykul(artId);
    OknaTestowe::TOdpowiedzi odpowiedzi({1, 6});
    Wybrane = nowe;
    Dodaj(*a);
    ASSERT_FALSE(odpowiedzi.Pytania.empty());
    EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"Unikalność wartości parametrów"_s);
    QStringList kody;
    // But 40 and But 41 took codes 1001 and 1002, so the eight refused items have 1003 to 1010.
    // The message lists 1003 to 1008 and leaves out the last two.
    for (int i = 0; i < 6; ++i)
        kody << QString::number(1003 + i);
    EXPECT_TRUE(odpowiedzi.Pytania[0].Tekst.startsWith(u"Kod towaru "_s + kody.join(u',') + u"\r\n"_s))
        << odpowiedzi.Pytania[0].Tekst.toStdString();
    EXPECT_EQ(ArtIdTowaru(nowe[0]), -1);
    // Refusing some items does not stop the rest: index 8 is But 42, which joins the article in
    // the same run.
    EXPECT_EQ(ArtIdTowaru(nowe[8]), artId);
}

} // namespace
