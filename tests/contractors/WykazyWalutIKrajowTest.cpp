#include "contractors/DmQORKraj.h"
#include "contractors/DmQORListaKrajow.h"
#include "contractors/DmQORListaWalut.h"
#include "contractors/ui/FmQORWykazKrajow.h"
#include "contractors/ui/FmQORWykazWalut.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "tests/contractors/WalutaTest.h"
#include "tests/framework/TestLiczb.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

class WykazyWalutIKrajowTest : public WalutaBazaTest
{
protected:
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox({});
        WalutaBazaTest::TearDown();
    }
    template <class TOkno> std::unique_ptr<TOkno> Okno(TDmQORListaElementow& lista, int tryb)
    {
        auto okno = std::make_unique<TOkno>(nullptr, &lista, tryb);
        okno->Przygotuj(true);
        okno->show();
        QApplication::setActiveWindow(okno.get());
        okno->GrDane->setFocus();
        okno->UstawStanKontrolek();
        return okno;
    }
    static TMStatusButton& Przycisk(TFmQORWykazZwykly& okno, const char* nazwa)
    {
        return okno.PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa));
    }
    // The answer to every question, and the questions asked.
    void Odpowiadaj(int odpowiedz)
    {
        TxTools::UstawObslugeMsgBox([this, odpowiedz](const QString& tekst, const QString& tytul, int flagi) {
            Pytania << tytul + u": "_s + tekst + u" ["_s + QString::number(flagi) + u']';
            return odpowiedz;
        });
    }
    int DodajKraj(const QString& kod, int walId, bool aktywny = true)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKraj>(nullptr, Wykazy());
        k->UstawKod(kod);
        k->UstawNazwa(kod + u" kraj"_s);
        k->UstawWalId(walId);
        k->UstawAktywny(aktywny);
        return k->Zapisz();
    }
    QStringList Pytania;
};

TRELVO_NA_OBU_SILNIKACH(WykazyWalutIKrajowTest);

TEST_P(WykazyWalutIKrajowTest, CountryWindowFiltersByStatusAndAsksBeforeDeleting)
{
    const int pln = Dodaj(u"PLN"_s);
    const int pl = DodajKraj(u"PL"_s, pln);
    DodajKraj(u"DE"_s, pln);
    const int xx = DodajKraj(u"XX"_s, pln, false);
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKrajow>(nullptr, false, Wykazy());
    auto okno = Okno<TFmQORWykazKrajow>(*lista, TDmQORListaElementow::TrybWyboruJednego);
    EXPECT_EQ(okno->windowTitle(), u"Wybierz kraj / znaleziono: 2"_s);
    auto* cb = okno->findChild<QComboBox*>(u"CbFiltrAktywni"_s);
    ASSERT_NE(cb, nullptr);
    EXPECT_EQ(cb->currentText(), u"aktywne"_s);
    EXPECT_EQ(okno->findChild<QLabel*>(u"LblFiltrAktywni1"_s)->text(), u"F6"_s);

    cb->setCurrentIndex(1);
    okno->AkceptujKontrolke(cb);
    EXPECT_EQ(lista->FiltrAktywne, 1);
    ASSERT_EQ(lista->PodajIlosc(), 1);
    EXPECT_EQ(lista->PodajId(), xx);
    EXPECT_TRUE(okno->CzyMoznaPrzywrocic());

    Odpowiadaj(7);
    EXPECT_FALSE(okno->PrzywrocElement());
    EXPECT_EQ(Liczba(u"select Aktywny from Kraj where KrajId = :Id"_s, {{u"Id"_s, xx}}), 0);
    EXPECT_EQ(Pytania, QStringList{u"Kraje: Czy na pewno chcesz przywrócić ten kraj? [292]"_s});

    // A country a contractor uses is refused after the question.
    cb->setCurrentIndex(0);
    okno->AkceptujKontrolke(cb);
    ASSERT_TRUE(lista->ZnajdzElement(pl, -1));
    auto kontrahent = Nowy();
    kontrahent->UstawNazwa(u"Firma"_s);
    kontrahent->UstawKontrKrajId(pl);
    kontrahent->Zapisz();
    Odpowiadaj(6);
    EXPECT_EQ(TestLiczb::KodBledu([&] { okno->UsunElement(); }), 2962);
    EXPECT_EQ(Pytania.last(), u"Kraje: Czy na pewno chcesz usunąć ten kraj (z listy, oczywiście)? [292]"_s);
}

TEST_P(WykazyWalutIKrajowTest, CountryWindowWithoutRightOrEditableFlagOnlyBrowses)
{
    const int pln = Dodaj(u"PLN"_s);
    DodajKraj(u"PL"_s, pln);
    for (const auto& [prawa, edytowalny] : {std::pair{true, false}, std::pair{false, true}}) {
        SCOPED_TRACE(prawa);
        TDmQORWDWykazy* wykazy = prawa ? ZPrawami({1}) : ZPrawami({});
        auto lista = TDmQORWDBase::Utworz<TDmQORListaKrajow>(nullptr, false, wykazy, edytowalny);
        lista->FiltrAktywneDostepny = edytowalny;
        auto okno = Okno<TFmQORWykazKrajow>(*lista, TDmQORListaElementow::TrybPrzegladania);
        EXPECT_FALSE(okno->CzyMoznaDodac());
        EXPECT_FALSE(okno->CzyMoznaUsunac());
        EXPECT_FALSE(Przycisk(*okno, "Ins").GetEnabled());
        EXPECT_EQ(okno->findChild<QComboBox*>(u"CbFiltrAktywni"_s)->isEnabled(), edytowalny);
        EXPECT_EQ(Przycisk(*okno, "FiltrAktywne").GetEnabled(), edytowalny);
    }
}

TEST_P(WykazyWalutIKrajowTest, CurrencyWindowShowsRatesAndOffersRestoringOnADeletedRow)
{
    Dodaj(u"PLN"_s, u"Złoty"_s, true);
    const int usd = Dodaj(u"USD"_s, u"Dolar"_s, false, false);
    auto lista = TDmQORWDBase::Utworz<TDmQORListaWalut>(nullptr, Wykazy());
    lista->FiltrAktywne = 2;
    auto okno = Okno<TFmQORWykazWalut>(*lista, TDmQORListaElementow::TrybWyboruWielu);
    // The euro came with the first load.
    EXPECT_EQ(okno->windowTitle(), u"Wybierz waluty / znaleziono: 3"_s);
    EXPECT_EQ(okno->findChild<QComboBox*>(u"CbFiltrAktywne"_s)->currentText(), u"wszystkie"_s);
    ASSERT_TRUE(lista->ZnajdzElement(usd, -1));
    EXPECT_FALSE(okno->CzyMoznaUsunac());
    EXPECT_TRUE(okno->CzyMoznaPrzywrocic());
    QString obrazek, nakladka;
    EXPECT_TRUE(okno->PodajObrazekWiersza(obrazek, nakladka, 0));
    EXPECT_EQ(nakladka, u"ElementUsuniety"_s);
    Odpowiadaj(6);
    EXPECT_TRUE(okno->PrzywrocElement());
    EXPECT_EQ(Pytania, QStringList{u"Waluty: Czy na pewno przywrócić tę walutę? [292]"_s});
    EXPECT_EQ(Liczba(u"select Aktywny from Waluta where WalId = :Id"_s, {{u"Id"_s, usd}}), 1);

    auto bezPrawa = TDmQORWDBase::Utworz<TDmQORListaWalut>(nullptr, ZPrawami({42}));
    auto tylkoKursy = Okno<TFmQORWykazWalut>(*bezPrawa, TDmQORListaElementow::TrybPrzegladania);
    EXPECT_EQ(tylkoKursy->windowTitle(), u"Waluty / znaleziono: 3"_s);
    EXPECT_FALSE(Przycisk(*tylkoKursy, "Ins").GetEnabled());
    EXPECT_FALSE(Przycisk(*tylkoKursy, "Del").GetEnabled());
}

} // namespace
