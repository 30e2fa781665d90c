#include "dialogs/EmailPodpisy.h"
#include "tests/goods/TowarTest.h"

#include <QStringList>

namespace
{

class EmailPodpisy : public TowarTest
{
protected:
    QString Grupa(bool globalne) { return TEmailPodpisy::PodajGrupeKonfiguracji(&Wykazy(), globalne); }
    // The names of the group's rows, in name order.
    QStringList Wiersze(bool globalne)
    {
        auto q = Otworz(u"select ParNazwa, ParWartosc from Konfig where ParGrupa = :G order by ParNazwa"_s,
                        {{u"G"_s, Grupa(globalne)}});
        QStringList w;
        for (q->First(); !q->GetEof(); q->Next())
            w << q->FieldByName(u"ParNazwa"_s).GetAsString() + u'=' +
                     QString::number(q->FieldByName(u"ParWartosc"_s).GetAsString().size());
        return w;
    }
};

TRELVO_NA_OBU_SILNIKACH(EmailPodpisy);

TEST_P(EmailPodpisy, ALongTextIsStoredInChunksAndLoadsBackWhole)
{
    const QString tekst = QString(250, u'a') + QString(250, u'b') + QString(100, u'c');
    TEmailPodpisy p(&Wykazy());
    p.Dodaj(u"Firma"_s, tekst, false);
    EXPECT_EQ(Grupa(false), u"EmailPodpis_UsId_%1"_s.arg(Baza().GetUzId()));
    EXPECT_EQ(Wiersze(false),
              (QStringList{u"Tresc_1_1=250"_s, u"Tresc_1_2=250"_s, u"Tresc_1_3=100"_s, u"Tytul_1_=5"_s}));
    // Ten chunks: "_10" sorts before "_2" by name, yet joins after "_9".
    QString dlugi;
    for (int k = 0; k < 10; ++k)
        dlugi += QString(250, QChar(u'0' + k));
    p.Dodaj(u"Dlugi"_s, dlugi, false);
    TEmailPodpisy odczyt(&Wykazy());
    odczyt.Zaladuj(false);
    ASSERT_EQ(odczyt.PodajLiczbe(), 2);
    EXPECT_EQ(odczyt.PodajPodpis(0)->Tresc, tekst);
    EXPECT_EQ(odczyt.PodajPodpis(1)->Tresc, dlugi);
    EXPECT_EQ(odczyt.PodajTytuly(), (QStringList{u"Firma"_s, u"Dlugi"_s}));
    EXPECT_EQ(odczyt.PodajPodpis(2), nullptr);
}

// A row for id -1, which names no signature, is passed over when the set loads.
TEST_P(EmailPodpisy, ARowForIdMinusOneIsPassedOver)
{
    for (const char* nazwa : {"Tytul_-1_", "Tresc_-1_1", "Tytul_2_"})
        Baza().ExecSQL(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values (:G, :N, 'x')"_s,
                       {{u"G"_s, Grupa(false)}, {u"N"_s, QString::fromLatin1(nazwa)}});
    TEmailPodpisy p(&Wykazy());
    p.Zaladuj(false);
    ASSERT_EQ(p.PodajLiczbe(), 1);
    EXPECT_EQ(p.PodajPodpis(0)->Id, 2);
}

TEST_P(EmailPodpisy, TheHighestIdComesBackAndDeletingTheDefaultRemovesIt)
{
    TEmailPodpisy p(&Wykazy());
    p.Dodaj(u"A"_s, u"a"_s, true);
    p.Dodaj(u"B"_s, u"b"_s, true);
    p.UstawDomyslny(1, true, true);
    EXPECT_TRUE(TEmailPodpisy::CzyKonfiguracjaGlobalna(&Wykazy()));
    EXPECT_EQ(TEmailPodpisy::PodajTekstPodpisu(&Wykazy()), u"b"_s);
    int pozycja = -1;
    QString tytul, tresc;
    p.ZnanyZestaw = true;
    p.ZestawGlobalny = true;
    ASSERT_TRUE(p.PodajDomyslny(pozycja, tytul, tresc));
    EXPECT_EQ(pozycja, 1);
    p.Usun(1, true);
    EXPECT_FALSE(Wiersze(false).join(u' ').contains(u"Domyslny"_s)) << "the user's default goes with it";
    EXPECT_FALSE(p.PodajDomyslny(pozycja, tytul, tresc));
    EXPECT_EQ(TEmailPodpisy::PodajTekstPodpisu(&Wykazy()), QString());
    p.Dodaj(u"C"_s, u"c"_s, true);
    EXPECT_EQ(p.PodajPodpis(1)->Id, 2) << "the highest id is taken again";
    EXPECT_EQ(Wiersze(true),
              (QStringList{u"Tresc_1_1=1"_s, u"Tresc_2_1=1"_s, u"Tytul_1_=1"_s, u"Tytul_2_=1"_s}));
}

// Two programs have the global set open and add a signature each at once: the later one, whose id is taken
// while the earlier one's is not committed, takes the next id, where the stored rows refused it and the
// signature was lost.
TEST_P(EmailPodpisy, TwoProgramsAddingSignaturesAtOnceBothKeepThem)
{
    TEmailPodpisy p(&Wykazy());
    p.Zaladuj(true);
    const auto inna = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, inna.get());
    TEmailPodpisy obce(wykazy.get());
    obce.Zaladuj(true);
    Baza().StartTransakcji();
    p.Dodaj(u"Nasz"_s, u"n"_s, true);
    EXPECT_EQ(
        ZapisInnegoProgramuPrzedZatwierdzeniem([&](TQORBazaDanych&) { obce.Dodaj(u"Obcy"_s, u"o"_s, true); }),
        "");
    ASSERT_EQ(obce.PodajLiczbe(), 1);
    EXPECT_EQ(obce.PodajPodpis(0)->Id, 2);
    TEmailPodpisy odczyt(&Wykazy());
    odczyt.Zaladuj(true);
    EXPECT_EQ(odczyt.PodajTytuly(), (QStringList{u"Nasz"_s, u"Obcy"_s}));
    EXPECT_EQ(odczyt.PodajPodpis(1)->Tresc, u"o"_s);
}

TEST_P(EmailPodpisy, AChangeReplacesTheRowsAndTheDefaultStaysWithTheUsersOwnSet)
{
    TEmailPodpisy p(&Wykazy());
    p.Dodaj(u"A"_s, QString(300, u'x'), false);
    p.UstawDomyslny(0, true, false);
    p.Zmien(0, u"Nowy"_s, false, u"krótki"_s);
    EXPECT_EQ(Wiersze(false), (QStringList{u"Domyslny=1"_s, u"Tresc_1_1=6"_s, u"Tytul_1_=4"_s}));
    EXPECT_EQ(TEmailPodpisy::PodajTekstPodpisu(&Wykazy()), u"krótki"_s);
    // Looking at the global set the user's own default does not apply.
    TEmailPodpisy globalne(&Wykazy());
    globalne.Dodaj(u"G"_s, u"g"_s, true);
    globalne.ZnanyZestaw = true;
    globalne.ZestawGlobalny = true;
    int pozycja = -1;
    QString tytul, tresc;
    EXPECT_FALSE(globalne.PodajDomyslny(pozycja, tytul, tresc));
    EXPECT_FALSE(TEmailPodpisy::CzyKonfiguracjaGlobalna(&Wykazy()));
    // With the choice before export and no window, nothing is appended and nothing waits.
    p.ZapiszWyborPrzedEksportem(true);
    EXPECT_TRUE(p.CzyWyborPrzedEksportem());
    int pytania = 0;
    TEmailPodpisy::UstawWyborPodpisu([&](TDmQORWDWykazy*, bool& g) {
        ++pytania;
        g = true;
        return 0;
    });
    EXPECT_EQ(TEmailPodpisy::PodajTekstPodpisu(&Wykazy()), u"g"_s) << "the set the user had in front of them";
    p.Usun(0, false);
    EXPECT_EQ(TEmailPodpisy::PodajTekstPodpisu(&Wykazy()), QString());
    EXPECT_EQ(pytania, 1) << "a set with no signature opens no choice window";
    TEmailPodpisy::UstawWyborPodpisu({});
}

} // namespace
