#include "dialogs/ui/FmQORFormularzWzorca.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORWzorzec.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/TowarTest.h"
#include "tests/support/OknoWyboru.h"

#include <QCheckBox>
#include <QLineEdit>
#include <deque>

namespace
{

using namespace OknaTestowe;
using TOknoWzorca = TFmQORFormularzWzorca;

class FormularzWzorca : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        if (IsSkipped())
            return;
        UstawKatalogUstawien();
        TFmQORFormularzWzorca::Zarejestruj();
        // The goods list answers with the goods the test queued, or a cancel when none is left.
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>([this](TDmQORListaElementow& lista, int) {
            return std::make_unique<TOknoWyboru>([this, &lista](TOknoWyboru&) {
                if (Wybory.empty())
                    return int(TDmQORListaElementow::WynikAnuluj);
                const int id = Wybory.front();
                Wybory.pop_front();
                lista.Wczytaj();
                return lista.ZnajdzElement(id, -1) ? int(TDmQORListaElementow::WynikOK)
                                                   : int(TDmQORListaElementow::WynikAnuluj);
            });
        });
    }
    void TearDown() override
    {
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>({});
        TUslugiKartyTowaru::Przywroc();
        TowarTest::TearDown();
    }
    int Wyrob(const char* kod, int sledzPartii = 0, const char* cenaDet = "0", int stawka = 0)
    {
        const int id = Zapisany(QString::fromLatin1(kod));
        Baza().ExecSQL(
            u"update Towar set SledzPartii = :S, CenaDet = :C, Stawka = :V where TowId = :T"_s,
            {{u"S"_s, sledzPartii}, {u"C"_s, QString::fromLatin1(cenaDet)}, {u"V"_s, stawka}, {u"T"_s, id}});
        return id;
    }
    // The window over a new template of the type or the stored one, shown without its modal loop.
    std::unique_ptr<TOknoWzorca> Okno(TDmQORWDBase::TModul<TDmQORWzorzec>& w)
    {
        auto okno = std::make_unique<TOknoWzorca>(nullptr, w.get());
        okno->DostosujWszystkieKontrolki();
        okno->show();
        return okno;
    }
    TDmQORWDBase::TModul<TDmQORWzorzec> Nowy(int typ)
    {
        auto w = TDmQORWDBase::Utworz<TDmQORWzorzec>(nullptr, &Wykazy());
        w->UstawTypWzorca(typ);
        return w;
    }
    static int Kolumna(TOknoWzorca& o, const char* nazwa)
    {
        for (int i = 0;; ++i)
            if (o.HdPozycje->GetSections().GetItem(i)->HasName(QString::fromLatin1(nazwa)))
                return i;
    }
    static QString Komorka(TOknoWzorca& o, const char* kolumna, int wiersz)
    {
        QString t;
        o.GrPozycje->OnGetText(Kolumna(o, kolumna), wiersz, t);
        return t;
    }
    static void Wpisz(TOknoWzorca& o, const char* kolumna, int wiersz, const char* tekst)
    {
        o.GrPozycje->OnAcceptText(Kolumna(o, kolumna), wiersz, QString::fromLatin1(tekst), -1);
    }
    static bool Edytowalna(TOknoWzorca& o, const char* kolumna, int wiersz)
    {
        return o.GrPozycje->OnGetEditStyle(Kolumna(o, kolumna), wiersz) != TMTextGrid::esNone;
    }
    static void Zapisz(TOknoWzorca& o) { o.PodajStatBar()->ButtonByName(u"OK"_s).DoClick(); }

    std::deque<int> Wybory;
};

TRELVO_NA_OBU_SILNIKACH(FormularzWzorca);

TEST_P(FormularzWzorca, AShiftCarriesEachPairsQuantityAndReadsBackAfterSaving)
{
    const int a = Wyrob("301"), b = Wyrob("302"), c = Wyrob("303"), d = Wyrob("304");
    auto w = Nowy(1);
    TOdpowiedzi odpowiedzi;
    int id = -1;
    {
        auto o = Okno(w);
        EXPECT_EQ(o->windowTitle(), u"Nowy wzorzec przesunięcia"_s);
        EXPECT_FALSE(w->CzyAutomatyczny());
        EXPECT_TRUE(o->MEdStrata->isVisible());
        Wybory = {a, b, c, c};
        o->NowaPozycja();
        o->NowaPozycja();
        EXPECT_EQ(w->PodajLiczbePozycji(), 2) << "the same goods twice in a pair adds nothing";
        ASSERT_FALSE(odpowiedzi.Pytania.empty());
        EXPECT_TRUE(odpowiedzi.Pytania.back().Tekst.startsWith(u"Nie można wprowadzić drugi raz"_s));
        Wybory = {c, d};
        o->NowaPozycja();
        ASSERT_EQ(w->PodajLiczbePozycji(), 4);
        EXPECT_FALSE(Edytowalna(*o, "Przychod", 2));
        EXPECT_TRUE(Edytowalna(*o, "Rozchod", 2));
        Wpisz(*o, "Rozchod", 2, "5");
        EXPECT_EQ(Komorka(*o, "Przychod", 3), u"5"_s);
        Wpisz(*o, "Rozchod", 0, "2");
        o->MEdStrata->setText(u"3"_s);
        o->ZmianaKontrolki(o->MEdStrata);
        o->MEdStrata->setText(u"x"_s);
        const size_t przed = odpowiedzi.Pytania.size();
        o->ZmianaKontrolki(o->MEdStrata);
        EXPECT_GT(odpowiedzi.Pytania.size(), przed) << "a loss that is not a number is announced";
        EXPECT_EQ(w->PodajStrate(), 3) << "and the stored loss stays";
        o->EdNazwa->setText(u"Zamiana"_s);
        o->ZmianaKontrolki(o->EdNazwa);
        Zapisz(*o);
        id = w->PodajId();
    }
    ASSERT_GT(id, 0);
    auto zapisany = TDmQORWDBase::Utworz<TDmQORWzorzec>(nullptr, &Wykazy());
    zapisany->Wczytaj(id);
    ASSERT_EQ(zapisany->PodajLiczbePozycji(), 4);
    EXPECT_EQ(zapisany->PodajIloscMinus(2), Kwota("5"));
    EXPECT_EQ(zapisany->PodajIloscPlus(3), Kwota("5"));
    EXPECT_EQ(zapisany->PodajIloscPlus(1), Kwota("2"));
    EXPECT_EQ(zapisany->PodajStrate(), 3);
    auto o = Okno(zapisany);
    EXPECT_EQ(o->windowTitle(), u"Wzorzec przesunięcia [%1]"_s.arg(id));
}

TEST_P(FormularzWzorca, ARecipeGoodsFirstFixesRowZeroAndASetIsRefused)
{
    const int receptura = Wyrob("311", 6), zestaw = Wyrob("312", 5), skladnik = Wyrob("313");
    auto w = Nowy(0);
    TOdpowiedzi odpowiedzi;
    auto o = Okno(w);
    EXPECT_EQ(o->windowTitle(), u"Nowy wzorzec receptury"_s);
    EXPECT_FALSE(o->MEdStrata->isVisible());
    Wybory = {zestaw};
    o->NowaPozycja();
    EXPECT_EQ(w->PodajLiczbePozycji(), 0);
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, u"Na wzorzec receptury nie można dodać towaru typu Zestaw"_s);
    Wybory = {receptura, skladnik};
    o->NowaPozycja();
    EXPECT_TRUE(w->PierwszaPozycjaStala);
    EXPECT_TRUE(w->CzyAutomatyczny());
    EXPECT_EQ(w->PodajIlosc(0), Kwota("1"));
    o->NowaPozycja();
    Wpisz(*o, "Przychod", 0, "4");
    EXPECT_EQ(w->PodajIlosc(0), Kwota("1")) << "the fixed row takes no incoming quantity";
    Wpisz(*o, "Rozchod", 1, "2");
    EXPECT_EQ(w->PodajIlosc(1), Kwota("-2"));
    o->GrPozycje->SetRow(0);
    o->UstawStanKontrolek();
    EXPECT_FALSE(o->SBarPozycje->ButtonByName(u"Usun"_s).GetEnabled());
    EXPECT_FALSE(o->SBarPozycje->ButtonByName(u"WDol"_s).GetEnabled());
    o->GrPozycje->SetRow(1);
    o->UstawStanKontrolek();
    EXPECT_TRUE(o->SBarPozycje->ButtonByName(u"Usun"_s).GetEnabled());
    EXPECT_FALSE(o->SBarPozycje->ButtonByName(u"WGore"_s).GetEnabled());
    EXPECT_FALSE(o->CbAutomatyczny->isEnabled());
}

TEST_P(FormularzWzorca, NewTemplatesOfProductionAreAutomaticAndTotalsFollowTheGrossSetting)
{
    const int towar = Wyrob("321", 0, "10", 2300), skladnik = Wyrob("322");
    for (const auto& [brutto, suma] : {std::pair{"1", "36,90"}, std::pair{"0", "30,00"}}) {
        SCOPED_TRACE(brutto);
        Parametr(u"CenySprzedazyBrutto"_s, QString::fromLatin1(brutto));
        auto w = Nowy(2);
        auto o = Okno(w);
        EXPECT_TRUE(w->CzyAutomatyczny());
        EXPECT_EQ(o->windowTitle(), u"Nowy wzorzec receptury - produkcji"_s);
        Wybory = {towar, skladnik};
        o->NowaPozycja();
        o->NowaPozycja();
        EXPECT_FALSE(Edytowalna(*o, "Rozchod", 0));
        EXPECT_FALSE(Edytowalna(*o, "Przychod", 1));
        Wpisz(*o, "Przychod", 0, "3");
        EXPECT_EQ(o->MEdRazemSp->text(), QString::fromLatin1(suma));
        EXPECT_EQ(o->LblNBSp->text(), QString::fromLatin1(brutto[0] == '1' ? "brutto" : "netto"));
    }
}

TEST_P(FormularzWzorca, WithoutRight24EverythingIsReadOnly)
{
    const int towar = Wyrob("331", 3);
    BezPraw({24});
    Baza().ExecSQL(u"insert into Wzorzec (TypWzorca, Nazwa, Automatyczny) values (0, 'Karton', 0)"_s);
    const int id = Baza().PobierzAutoId();
    Baza().ExecSQL(
        u"insert into PozWz (WzId, Kolejnosc, TowId, IloscPlus, IloscMinus) values (:W, 1, :T, -1, 0)"_s,
        {{u"W"_s, id}, {u"T"_s, towar}});
    auto w = TDmQORWDBase::Utworz<TDmQORWzorzec>(nullptr, &Wykazy());
    w->Wczytaj(id);
    auto o = Okno(w);
    EXPECT_EQ(o->windowTitle(), u"Wzorzec receptury [%1]"_s.arg(id));
    EXPECT_FALSE(o->EdNazwa->isEnabled());
    EXPECT_FALSE(o->EdOpis->isEnabled());
    EXPECT_FALSE(o->CbAutomatyczny->isEnabled());
    EXPECT_EQ(o->GrPozycje->GetRowCount(), 1) << "no new-position row";
    EXPECT_FALSE(Edytowalna(*o, "Rozchod", 0));
    EXPECT_FALSE(o->PodajStatBar()->ButtonByName(u"Kopiuj"_s).isVisible());
    o->UstawStanKontrolek();
    for (const char* b : {"Usun", "WDol", "KartaTowaru"})
        EXPECT_FALSE(o->SBarPozycje->ButtonByName(QString::fromLatin1(b)).GetEnabled()) << b;
}

// The goods card opens a new recipe template on its goods, fixed first with quantity 1.
TEST_P(FormularzWzorca, TheGoodsCardOpensANewRecipeTemplateOnItsGoods)
{
    const int towar = Wyrob("341", 6);
    PodczasOkna<TOknoWzorca>([&](TOknoWzorca& o) {
        EXPECT_EQ(o.PodajWzorzec().PodajTowar(0), towar);
        EXPECT_EQ(o.PodajWzorzec().PodajIlosc(0), Kwota("1"));
        EXPECT_TRUE(o.PodajWzorzec().PierwszaPozycjaStala);
        o.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    TOdpowiedzi odpowiedzi;
    TUslugiKartyTowaru::Biezace().Dialogi->EdytujWzorzecReceptury(&Wykazy(), towar, -1);
    EXPECT_EQ(Liczba(u"select count(*) from Wzorzec"_s), 0);
}

} // namespace
