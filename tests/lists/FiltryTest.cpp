#include "lists/QORWykLadWTle_Filtr.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/Ustawienia.h"
#include "tests/lists/WykazTestowy.h"
#include "tests/support/BazaTest.h"
#include "tests/support/UstawieniaUzytkownikaBezZapisu.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace
{
// A text filter (may be active more than once) with its typed text as its value.
class TFiltrTekstu : public TQORWykLadWTle_Filtr
{
public:
    explicit TFiltrTekstu(const QString& skrot) : TQORWykLadWTle_Filtr(true, skrot) {}
    QString PodajKlucz() const override { return QStringLiteral("Tekst"); }
    int PodajIdentyfikator() const override { return 90001; }
    QString PodajNazwe() const override { return QStringLiteral("Tekst"); }
    bool CzyTekstowy() const override { return true; }
    TQORWykLadWTle_Filtr* Klonuj() const override
    {
        auto* f = new TFiltrTekstu(QString());
        f->Wartosc = Wartosc;
        return f;
    }
    bool PrzejmijWartosc(const TQORWykLadWTle_Filtr& f) override
    {
        if (!TQORWykLadWTle_Filtr::PrzejmijWartosc(f))
            return false;
        Wartosc = static_cast<const TFiltrTekstu&>(f).Wartosc;
        return true;
    }
    void ZapiszDoRejestru(const QString& klucz) const override
    {
        Ustawienia::Uzytkownika()->setValue(klucz + QStringLiteral("/Wartosc"), Wartosc);
    }
    void OdczytajZRejestru(const QString& klucz) override
    {
        Wartosc = Ustawienia::Uzytkownika()->value(klucz + QStringLiteral("/Wartosc")).toString();
    }
    QString Wartosc;
};

// A filter of one kind, active at most once, not shown by default.
class TFiltrWyboru : public TQORWykLadWTle_Filtr
{
public:
    explicit TFiltrWyboru(const QString& skrot) : TQORWykLadWTle_Filtr(false, skrot) {}
    QString PodajKlucz() const override { return QStringLiteral("Wybor"); }
    int PodajIdentyfikator() const override { return 90002; }
    QString PodajNazwe() const override { return QStringLiteral("Wybór"); }
    TQORWykLadWTle_Filtr* Klonuj() const override { return new TFiltrWyboru(QString()); }
};

class TWykazZFiltrami : public TWykazTestowy
{
public:
    using TWykazTestowy::TWykazTestowy;
    void UtworzFiltry(TQORWykLadWTle_ListaFiltrow& filtry) override
    {
        // Only these two, without the base's text filter over the name, so the storage cases stay small.
        filtry.UsunWszystkie();
        filtry.Dodaj(new TFiltrTekstu(QStringLiteral("F5")));
        filtry.Dodaj(new TFiltrWyboru(QStringLiteral("Ctrl+F1")));
    }
};

class Filtry : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        Ustawienia::Uzytkownika()->remove(QStringLiteral("WykLadWTle"));
        TWykazTestowy::UtworzTabele(Baza(), 3, false);
    }
    TDmQORWDBase::TModul<TWykazZFiltrami> Utworz()
    {
        return TDmQORWDBase::Utworz<TWykazZFiltrami>(&Baza(), false);
    }
};

TEST_P(Filtry, DomyslneAktywneIDwaTekstoweZapisanePodN0IN1)
{
    auto lista = Utworz();
    EXPECT_TRUE(lista->CzyMaFiltry());
    TQORWykLadWTle_ListaFiltrow& aktywne = lista->PodajUstawienia().PodajFiltry();
    ASSERT_EQ(aktywne.PodajLiczbe(), 1);
    EXPECT_EQ(aktywne.Podaj(0)->PodajSkrot(0), TQORWykLadWTle_Filtr::TekstNaSkrot(QStringLiteral("F5")));
    static_cast<TFiltrTekstu*>(aktywne.Podaj(0))->Wartosc = QStringLiteral("abc");
    const int druga = aktywne.DodajKopie(*aktywne.Podaj(0));
    // The copy may not take the shortcut the first one has.
    EXPECT_EQ(aktywne.Podaj(druga)->PodajSkrot(0), 0);
    static_cast<TFiltrTekstu*>(aktywne.Podaj(druga))->Wartosc = QStringLiteral("xyz");
    ASSERT_NE(lista->PodajFiltr(90002, true), nullptr);
    EXPECT_EQ(lista->PodajFiltr(12345, true), nullptr);
    EXPECT_EQ(aktywne.PodajLiczbe(), 3);
    ZapiszFiltry(aktywne, lista->PodajKluczRejestru());
    auto s = Ustawienia::Uzytkownika();
    EXPECT_EQ(s->value(QStringLiteral("WykLadWTle/Test/Filters/FilterCount")).toInt(), 3);
    EXPECT_EQ(s->value(QStringLiteral("WykLadWTle/Test/Filters/Filter1")).toString(),
              QStringLiteral("Tekst"));
    EXPECT_EQ(s->value(QStringLiteral("WykLadWTle/Test/Filters/Tekst/N0/Wartosc")).toString(),
              QStringLiteral("abc"));
    EXPECT_EQ(s->value(QStringLiteral("WykLadWTle/Test/Filters/Tekst/N1/Wartosc")).toString(),
              QStringLiteral("xyz"));
    EXPECT_FALSE(s->contains(QStringLiteral("WykLadWTle/Test/Filters/Shortcut1")));

    auto druga_lista = Utworz();
    const TQORWykLadWTle_ListaFiltrow& odczytane = druga_lista->PodajUstawienia().PodajFiltry();
    ASSERT_EQ(odczytane.PodajLiczbe(), 3);
    EXPECT_EQ(static_cast<TFiltrTekstu*>(odczytane.Podaj(0))->Wartosc, QStringLiteral("abc"));
    EXPECT_EQ(static_cast<TFiltrTekstu*>(odczytane.Podaj(1))->Wartosc, QStringLiteral("xyz"));
    EXPECT_EQ(odczytane.Podaj(2)->PodajIdentyfikator(), 90002);

    // A layout the system refuses to store reaches the window, which shows it.
    TUstawieniaUzytkownikaBezZapisu bezZapisu;
    EXPECT_THROW(ZapiszFiltry(aktywne, lista->PodajKluczRejestru()), EMException);
}

TEST_P(Filtry, ZapisanyUkladZLiczbaZeroIPowtorzonymSkrotem)
{
    auto s = Ustawienia::Uzytkownika();
    s->setValue(QStringLiteral("WykLadWTle/Test/Filters/FilterCount"), 0);
    s->sync();
    EXPECT_EQ(Utworz()->PodajUstawienia().PodajFiltry().PodajLiczbe(), 0);
    const int f5 = TQORWykLadWTle_Filtr::TekstNaSkrot(QStringLiteral("F5"));
    s->setValue(QStringLiteral("WykLadWTle/Test/Filters/FilterCount"), 4);
    s->setValue(QStringLiteral("WykLadWTle/Test/Filters/Filter0"), QStringLiteral("Tekst"));
    s->setValue(QStringLiteral("WykLadWTle/Test/Filters/Shortcut0"), f5);
    s->setValue(QStringLiteral("WykLadWTle/Test/Filters/Filter1"), QStringLiteral("Tekst"));
    s->setValue(QStringLiteral("WykLadWTle/Test/Filters/Shortcut1"), f5);
    s->setValue(QStringLiteral("WykLadWTle/Test/Filters/Filter2"), QStringLiteral("Nieznany"));
    s->setValue(QStringLiteral("WykLadWTle/Test/Filters/Filter3"), QStringLiteral("Wybor"));
    s->setValue(QStringLiteral("WykLadWTle/Test/Filters/Shortcut3"), QStringLiteral("nie liczba"));
    s->sync();
    auto lista = Utworz();
    const TQORWykLadWTle_ListaFiltrow& f = lista->PodajUstawienia().PodajFiltry();
    ASSERT_EQ(f.PodajLiczbe(), 3);
    EXPECT_EQ(f.Podaj(0)->PodajSkrot(0), f5);
    EXPECT_EQ(f.Podaj(1)->PodajSkrot(0), 0);
    EXPECT_EQ(f.Podaj(2)->PodajSkrot(0), 0);
}

TRELVO_NA_OBU_SILNIKACH(Filtry);

TEST(ListaFiltrow, PrzesunISynchronizacjaZachowujaObiekty)
{
    TQORWykLadWTle_ListaFiltrow cel;
    cel.Dodaj(new TFiltrWyboru(QStringLiteral("Ctrl+F2")));
    cel.Dodaj(new TFiltrTekstu(QStringLiteral("F6")));
    EXPECT_FALSE(cel.Przesun(0, false));
    EXPECT_FALSE(cel.Przesun(1, true));
    TQORWykLadWTle_Filtr* wybor = cel.Podaj(0);
    TQORWykLadWTle_Filtr* tekst = cel.Podaj(1);
    TQORWykLadWTle_ListaFiltrow zrodlo;
    auto* t = new TFiltrTekstu(QStringLiteral("F9"));
    t->Wartosc = QStringLiteral("q");
    zrodlo.Dodaj(t);
    zrodlo.Dodaj(new TFiltrWyboru(QStringLiteral("Ctrl+F3")));
    EXPECT_EQ(SynchronizujFiltry(cel, zrodlo, true, false, nullptr), 2);
    EXPECT_EQ(cel.Podaj(0), tekst);
    EXPECT_EQ(cel.Podaj(1), wybor);
    EXPECT_EQ(static_cast<TFiltrTekstu*>(tekst)->Wartosc, QStringLiteral("q"));
    EXPECT_EQ(TQORWykLadWTle_Filtr::SkrotNaTekst(tekst->PodajSkrot(0)), QStringLiteral("F9"));
    const std::vector<int> tylkoWybor{90002};
    EXPECT_EQ(SynchronizujFiltry(cel, zrodlo, false, false, &tylkoWybor), 1);
    EXPECT_EQ(cel.Podaj(0), wybor);
    for (const char* tekstSkrotu : {"Ctrl+F12", "Ctrl+N", "F5", "Shift+F10"})
        EXPECT_EQ(TQORWykLadWTle_Filtr::SkrotNaTekst(
                      TQORWykLadWTle_Filtr::TekstNaSkrot(QLatin1String(tekstSkrotu))),
                  QLatin1String(tekstSkrotu));
    EXPECT_EQ(TQORWykLadWTle_Filtr::TekstNaSkrot(QStringLiteral("Hyper+Q")), 0);
    EXPECT_EQ(TQORWykLadWTle_Filtr::TekstNaSkrot(QStringLiteral("  ")), 0);
}
} // namespace
