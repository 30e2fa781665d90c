#include "tests/goods/TowarTest.h"

// A second goods record that takes the stored goods item from one that has just read it.
class TowarKopiaTest : public TowarTest
{
protected:
    TDmQORWDBase::TModul<TDmQORTowar> Nowy() { return TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy()); }
};

TRELVO_NA_OBU_SILNIKACH(TowarKopiaTest);

TEST_P(TowarKopiaTest, KopiaJakOdczytPoIdentyfikatorze)
{
    const int id = Zapisany(u"5901234123457"_s, [](TDmQORTowar& t) {
        t.UstawCeneDet(Kwota("3.49"));
        t.UstawUwagiDoDostaw(u"pod rampą"_s);
        t.DodajKodDod(u"2001"_s, u"D1"_s);
    });
    const int inny = Zapisany(u"5901234123464"_s, [](TDmQORTowar& t) { t.UstawUwagiDoDostaw(u"inny"_s); });
    auto kopia = Nowy();
    auto wzor = Nowy();
    // What the record held before, details read, goes.
    kopia->Wczytaj(inny);
    EXPECT_EQ(kopia->PodajUwagiDoDostaw(), u"inny"_s);

    T().Wczytaj(id);
    T().UstawCeneDet(Kwota("3.99"));
    T().UstawNazwe(u"Zmieniona"_s);
    kopia->WczytajJakTowar(T());
    wzor->Wczytaj(id);
    EXPECT_FALSE(kopia->CzyNowy());
    EXPECT_FALSE(kopia->CzySaZmiany());
    EXPECT_EQ(kopia->PodajId(), id);
    EXPECT_EQ(kopia->PodajCeneDet(), Kwota("3.49"));
    EXPECT_EQ(kopia->PodajNazwe(), u"Towar 5901234123457"_s);
    const TMFields& pola = wzor->Query->GetFields();
    ASSERT_EQ(kopia->Query->GetFields().GetCount(), pola.GetCount());
    for (int i = 0; i < pola.GetCount(); ++i) {
        const TMField& w = *pola.GetField(i);
        const TMField* k = kopia->Query->FindField(w.GetName());
        ASSERT_NE(k, nullptr) << w.GetName().toStdString();
        EXPECT_EQ(k->GetValue(), w.GetValue()) << w.GetName().toStdString();
        EXPECT_EQ(k->GetType(), w.GetType()) << w.GetName().toStdString();
    }
    // Details and notes rows are read on first use, from the database as it is then; the notes rows once for
    // the copy and the record it copies, which stand for the same stored goods item.
    Baza().ExecSQL(u"update Notatki set Tekst = 'przy wejściu' where TowId = :T and Kolejnosc = 1"_s, {{u"T"_s, id}});
    EXPECT_EQ(kopia->PodajUwagiDoDostaw(), u"przy wejściu"_s);
    const qint64 poOdczycie = Baza().GetPolaczenie().GetLiczbaPolecen();
    EXPECT_EQ(T().PodajUwagiDoDostaw(), u"przy wejściu"_s);
    EXPECT_EQ(Baza().GetPolaczenie().GetLiczbaPolecen(), poOdczycie);
    ASSERT_EQ(kopia->PodajLiczbeKodowDod(), 1);
    EXPECT_EQ(kopia->PodajKodDod(0), u"2001"_s);
    // The original keeps its edits and the copy saves as a stored goods item.
    EXPECT_EQ(T().PodajCeneDet(), Kwota("3.99"));
    kopia->UstawCeneDet(Kwota("4.19"));
    EXPECT_EQ(kopia->Zapisz(), id);
    EXPECT_EQ(Tekst(u"select CenaDet from Towar where TowId = :T"_s, {{u"T"_s, id}}).toDouble(), 4.19);
    EXPECT_EQ(Liczba(u"select count(*) from Towar"_s), 2);

    T().Nowy();
    EXPECT_THROW(kopia->WczytajJakTowar(T()), EMException);
}
