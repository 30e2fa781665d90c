/*
 * Checks which columns the document list defines for given fixed filters, and in what order, with
 * what captions and widths. The fixture builds a new list from the filters on each call, lets it
 * fill an empty settings object, and flattens every column into one string. The tests compare
 * whole strings or pick the ids out of them, so a changed filter or parameter takes effect at the
 * next call. The last test needs no list and checks the limits of the width rule alone.
 */
#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_Kolumna.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "lists/RegulyKolumnDokumentow.h"
#include "platform/korvel/MCfgParam.h"
#include "tests/lists/DokumentyTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
class KolumnyDokumentow : public DokumentyTest
{
protected:
    // "key id caption width" of every column in order.
    QStringList Kolumny(const TQORWykLadWTle_DokFiltryStale& stale)
    {
        auto lista = Lista(stale);
        TQORWykLadWTle_Ustawienia u;
        lista->DefiniujKolumny(u);
        QStringList w;
        for (int i = 0; i < u.PodajLiczbeKolumn(); ++i) {
            const TQORWykLadWTle_Kolumna& k = *u.PodajKolumne(i);
            // The fifth marker adds " +" for a column shown by default. Each arg() call fills the
            // lowest marker left, so a caption may hold a bare percent sign, as "Rabat %" does,
            // but one holding a percent sign and a digit would be taken for a marker.
            w << u"%1 %2 %3 %4%5"_s.arg(k.NazwaPola)
                     .arg(k.Id)
                     .arg(k.Tytul)
                     .arg(k.Szerokosc)
                     .arg(k.DomyslniePokazana ? u" +"_s : QString());
        }
        return w;
    }
    // The id is the second word of the string, which holds as long as no field name contains a
    // space. Captions may contain them, because they come after the id.
    QList<int> Idy(const TQORWykLadWTle_DokFiltryStale& stale)
    {
        QList<int> idy;
        for (const QString& k : Kolumny(stale))
            idy << k.section(u' ', 1, 1).toInt();
        return idy;
    }
};

TRELVO_NA_OBU_SILNIKACH(KolumnyDokumentow);

TEST_P(KolumnyDokumentow, PrzegladBezTypu)
{
    TQORWykLadWTle_DokFiltryStale stale;
    QStringList oczekiwane{u"Id 0 Id 60"_s,
                           u"Aktywny 2 Aktywny 60"_s,
                           u"Autor 10 Autor 120"_s,
                           u"NrDok 11 Nr dokumentu 130 +"_s,
                           u"Data 12 Data 100 +"_s,
                           u"Zmiana 19 Ost. zmiana 110"_s,
                           u"Tekst28 1028 Dotyczy 200"_s};
    // The ten free texts run from n = 1, "Tekst71 1071 Tekst 1 200", to n = 10, "Tekst80 1080
    // Tekst 10 200". Their ids are the number in the field name plus 1000, as with Tekst28 and
    // 1028.
    for (int n = 1; n <= 10; ++n)
        oczekiwane << u"Tekst%1 %2 Tekst %3 200"_s.arg(70 + n).arg(1070 + n).arg(n);
    oczekiwane << u"NazwaMagazynu 342 Magazyn 100 +"_s;
    EXPECT_EQ(Kolumny(stale), oczekiwane);

    // The strings carry neither sorting nor value types, so these are read from the settings: by
    // default the list sorts by column 12, descending.
    auto lista = Lista(stale);
    TQORWykLadWTle_Ustawienia u;
    lista->DefiniujKolumny(u);
    EXPECT_EQ(u.PodajKolumneSortowania(), 12);
    EXPECT_FALSE(u.CzyRosnaco());
    const TQORWykLadWTle_Kolumna& data = *u.ZnajdzKolumneId(12);
    EXPECT_EQ(data.TypWartosci, 5);
    EXPECT_FALSE(data.DomyslnieRosnaco);
    EXPECT_TRUE(data.DomyslniePokazana);
    EXPECT_EQ(u.ZnajdzKolumneId(0)->TypWartosci, 1);
    EXPECT_EQ(u.ZnajdzKolumneId(19)->TypWartosci, 7);
    EXPECT_TRUE(u.ZnajdzKolumneId(11)->PoleFiltraKontekstowego);
    EXPECT_TRUE(u.ZnajdzKolumneId(11)->DomyslnieWybrana);

    // The shop column must come right after Id, ahead of all the others, once replicas are listed
    // too.
    stale.ZrodloDokumentow = 2;
    EXPECT_EQ(Kolumny(stale).mid(0, 2), (QStringList{u"Id 0 Id 60"_s, u"SklepTejRepliki 1 Sklep 150"_s}));
    stale.KierowcaINrRejestracyjny = true;
    EXPECT_TRUE(Idy(stale).contains(1012));
}

// The receipt columns come and go with the fixed filters' own rule for them.
TEST_P(KolumnyDokumentow, KolumnyWciagnieciaParagonu)
{
    TQORWykLadWTle_DokFiltryStale stale;
    stale.UstawTypDok(0, nullptr, 21, false);
    EXPECT_TRUE(Idy(stale).contains(61));
    EXPECT_TRUE(Idy(stale).contains(62));
    // The type is still 21 here, so it is the variant alone that removes both columns.
    stale.Wariant = 1;
    EXPECT_FALSE(Idy(stale).contains(61));
    EXPECT_FALSE(Idy(stale).contains(62));
}

TEST_P(KolumnyDokumentow, RabatyIMarzeWgParametru207)
{
    TQORWykLadWTle_DokFiltryStale wydania;
    wydania.UstawTypDok(0, Wykazy(), 5, false);
    // Keeps the discount and margin columns in their defined order. The prefix test works because
    // each string begins with the field name.
    const auto rabaty = [&](const TQORWykLadWTle_DokFiltryStale& s) {
        QStringList w;
        for (const QString& k : Kolumny(s))
            if (k.startsWith(u"Rabat"_s) || k.startsWith(u"Marza"_s))
                w << k;
        return w;
    };
    Wykazy()->PodajParametr(207)->SetValue(u"0"_s);
    EXPECT_EQ(rabaty(wydania),
              (QStringList{u"RabatProc 300 Rabat % 90"_s, u"RabatKwot 303 Rabat całościowy 90"_s,
                           u"MarzaProc 311 Marża % 90"_s, u"MarzaKwot 313 Marża netto 90"_s}));
    // The parameter switches three of the four columns from net to gross. The field names stay the
    // same and only the ids move, 303 to 304, 311 to 312 and 313 to 314, so a check by name would
    // miss the change.
    Wykazy()->PodajParametr(207)->SetValue(u"1"_s);
    EXPECT_EQ(rabaty(wydania),
              (QStringList{u"RabatProc 300 Rabat % 90"_s, u"RabatKwot 304 Rabat całościowy 90"_s,
                           u"MarzaProc 312 Marża % 90"_s, u"MarzaKwot 314 Marża brutto 90"_s}));
    // A receipt list has gross discounts whatever the parameter says.
    TQORWykLadWTle_DokFiltryStale paragony;
    paragony.UstawTypDok(0, Wykazy(), 21, false);
    // Back to 0, the value that gave id 303 above, so 304 can only come from the receipt type.
    Wykazy()->PodajParametr(207)->SetValue(u"0"_s);
    EXPECT_EQ(rabaty(paragony).mid(0, 2),
              (QStringList{u"RabatProc 300 Rabat % 90"_s, u"RabatKwot 304 Rabat całościowy 90"_s}));
    paragony.Wariant = 3;
    EXPECT_TRUE(rabaty(paragony).isEmpty());
}

TEST_P(KolumnyDokumentow, KolejnoscIPowtarzalnosc)
{
    TQORWykLadWTle_DokFiltryStale paragony;
    paragony.UstawTypDok(0, Wykazy(), 21, false);
    const QList<int> idy = Idy(paragony);
    // The drawn-in columns follow the date columns and come before the payment columns and Zmiana.
    EXPECT_EQ(idy.indexOf(61) + 1, idy.indexOf(62));
    // indexOf gives -1 for a missing id, yet the two equalities cannot both hold unless 61 and 62
    // are present: without 61 this line would need an index of -1 on the left too, where the least
    // possible is 0.
    EXPECT_EQ(idy.indexOf(12) + 1, idy.indexOf(61));
    EXPECT_LT(idy.indexOf(62), idy.indexOf(19));
    EXPECT_TRUE(idy.contains(351));
    EXPECT_TRUE(idy.contains(81) && idy.contains(82) && idy.contains(71) && idy.contains(72));

    TQORWykLadWTle_DokFiltryStale faktury;
    faktury.UstawTypDok(0, Wykazy(), 34, false);
    auto lista = Lista(faktury);
    TQORWykLadWTle_Ustawienia u[3];
    QStringList zestawy[3];
    // One list fills three separate settings objects. All must come out equal, so defining columns
    // may not leave anything in the list that alters the next round.
    for (int i = 0; i < 3; ++i) {
        lista->DefiniujKolumny(u[i]);
        for (int k = 0; k < u[i].PodajLiczbeKolumn(); ++k)
            zestawy[i] << u[i].PodajKolumne(k)->NazwaPola + QString::number(u[i].PodajKolumne(k)->Szerokosc);
    }
    EXPECT_EQ(zestawy[0], zestawy[1]);
    EXPECT_EQ(zestawy[1], zestawy[2]);
    EXPECT_TRUE(zestawy[0].contains(u"DokPow1130"_s));
    EXPECT_TRUE(zestawy[0].contains(u"DataPlat110"_s));
}

TEST(SzerokoscKolumnyZReguly, MiesciSieW50Do500)
{
    // Text that is no number ends at the lower limit, the same as a number that is too small.
    EXPECT_EQ(SzerokoscZOpisu(u"30"_s), 50);
    EXPECT_EQ(SzerokoscZOpisu(u"800"_s), 500);
    EXPECT_EQ(SzerokoscZOpisu(u"x"_s), 50);
    EXPECT_EQ(SzerokoscZOpisu(u"180"_s), 180);
}
} // namespace
