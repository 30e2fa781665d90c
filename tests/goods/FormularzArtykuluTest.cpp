#include "goods/DmQORArtykul.h"
#include "goods/ui/FmQORFormularzArtykulu.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORSchemat.h"
#include "tests/goods/FormularzeSlownikowTest.h"

#include <QLineEdit>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace
{

class FormularzArtykuluTest : public FormularzeSlownikowTest
{
protected:
    auto Artykul(int id = -1)
    {
        auto a = TDmQORWDBase::Utworz<TDmQORArtykul>(nullptr, &W());
        if (id >= 0)
            a->Wczytaj(id);
        return a;
    }
    int NowyArtykul(const QString& nazwa)
    {
        int nastepne = -1;
        return DodajArtykul(&W(), nastepne, nazwa, -1);
    }
    // A size that its goods card can save.
    int Rozmiar(const QString& nazwa, int artId, bool doSklepu = false)
    {
        if (FAsortyment < 0) {
            Baza().ExecSQL(u"insert into Asort (Nazwa) values ('Odzież')"_s);
            FAsortyment = Baza().PobierzAutoId();
            Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('szt', 0)"_s);
            FJednostka = Baza().PobierzAutoId();
        }
        return DodajTowar(QString::number(++FKod), {{u"Nazwa"_s, nazwa},
                                                    {u"ArtId"_s, artId},
                                                    {u"Stawka"_s, 2300},
                                                    {u"AsId"_s, FAsortyment},
                                                    {u"JMId"_s, FJednostka},
                                                    {u"Skrot"_s, nazwa.toUpper()},
                                                    {u"WysylacNaSklepInternetowy"_s, doSklepu ? 1 : 0}});
    }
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
    int FKod = 1000;

    static QStringList Nazwy(QTableWidget* siatka)
    {
        QStringList n;
        for (int i = 0; i < siatka->rowCount(); ++i)
            n << siatka->item(i, 0)->text();
        return n;
    }
    static void NaWierszu(TFmQORFormularzArtykulu& okno, int wiersz)
    {
        okno.GrRozmiary->setFocus();
        okno.GrRozmiary->setCurrentCell(wiersz, 0);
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
    Edytuj<TFmQORFormularzArtykulu>(*a, [&](TFmQORFormularzArtykulu& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Nowy artykuł"_s);
        EXPECT_EQ(okno.GrRozmiary->rowCount(), 0);
        EXPECT_FALSE(Przycisk(okno, okno.PodajStatBar(), "Odswiez").GetVisible());
        okno.EdArtNazwa->setText(u"Bluza"_s);
        Zatwierdz(okno.EdArtNazwa, okno.GrRozmiary);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2, Qt::ShiftModifier);
        EXPECT_TRUE(okno.isVisible());
        EXPECT_TRUE(a->CzyNowy());
        ASSERT_FALSE(odpowiedzi.Pytania.empty());
        EXPECT_EQ(odpowiedzi.Pytania.back().Tytul, u"Konflikt nazwy artykułu"_s);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2, Qt::ShiftModifier);
        ASSERT_FALSE(a->CzyNowy());
        EXPECT_EQ(okno.windowTitle(), u"Artykuł [%1]"_s.arg(a->PodajId()));
        // Goods joined meanwhile show at once after the save's reload.
        DodajTowar(u"B-S"_s, {{u"ArtId"_s, a->PodajId()}, {u"Nazwa"_s, u"Bluza S"_s}});
        okno.EdArtNazwa->setText(u"Bluza zimowa"_s);
        Zatwierdz(okno.EdArtNazwa, okno.GrRozmiary);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2, Qt::ShiftModifier);
        EXPECT_EQ(Nazwy(okno.GrRozmiary), QStringList{u"Bluza S"_s});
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
        EXPECT_EQ(Nazwy(okno.GrRozmiary),
                  (QStringList{u"Kurtka M [GŁÓWNY]"_s, u"Kurtka L"_s, u"Kurtka XL"_s}));
        EXPECT_EQ(okno.GrRozmiary->item(0, 0)->foreground().color(), QColor(0, 0, 255));
        NaWierszu(okno, 0);
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_Delete);
        ASSERT_FALSE(odpowiedzi.Pytania.empty());
        EXPECT_EQ(odpowiedzi.Pytania.back().Tytul, u"Główny towar artykułu"_s);
        EXPECT_EQ(okno.GrRozmiary->rowCount(), 3);
        NaWierszu(okno, 1);
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_Delete);
        EXPECT_EQ(ArtIdTowaru(l), artId);
        EXPECT_EQ(FlagaSI(l), 1);
        NaWierszu(okno, 1);
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_Delete);
        EXPECT_EQ(ArtIdTowaru(l), -1);
        EXPECT_EQ(FlagaSI(l), 0);
        NaWierszu(okno, 1);
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_Delete);
        EXPECT_EQ(ArtIdTowaru(xl), -1);
        EXPECT_EQ(FlagaSI(xl), 1);
        NaWierszu(okno, 0);
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_Delete);
        EXPECT_EQ(ArtIdTowaru(m), -1);
        EXPECT_EQ(okno.GrRozmiary->rowCount(), 0);
    });
    EXPECT_EQ(Liczba(u"select GlownyTowId from Artykul where ArtId = :A"_s, {{u"A"_s, artId}}), m);
}

TEST_P(FormularzArtykuluTest, AFailedUnlinkLeavesTheShopFlagSet)
{
    ZPrawami({296});
    const int artId = NowyArtykul(u"Czapka"_s);
    const int t = Rozmiar(u"C-1"_s, artId, true);
    auto a = Artykul(artId);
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
        EXPECT_EQ(okno.GrRozmiary->rowCount(), 1);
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
    OknaTestowe::TOdpowiedzi odpowiedzi({6, 6});
    Edytuj<TFmQORFormularzArtykulu>(*a, [&](TFmQORFormularzArtykulu& okno) {
        EXPECT_FALSE(okno.EdArtNazwa->isEnabled());
        NaWierszu(okno, 0);
        EXPECT_FALSE(Przycisk(okno, okno.PodajStatBar(), "Usun").GetVisible());
        OknaTestowe::Klawisz(okno.GrRozmiary, Qt::Key_F9);
    });
    EXPECT_TRUE(odpowiedzi.Pytania.empty());
    EXPECT_EQ(ArtIdTowaru(t), artId);
}

} // namespace
