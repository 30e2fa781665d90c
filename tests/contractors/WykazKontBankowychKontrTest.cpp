#include "contractors/DmQORListaKontBankowychKontr.h"
#include "contractors/RejestracjaKontBankowych.h"
#include "contractors/ui/FmQORFormularzKontaBankowegoKontr.h"
#include "contractors/ui/FmQORWykazKontBankowychKontr.h"
#include "contractors/ui/RejestracjaOkienBankow.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "tests/contractors/KontrahentTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

const QString KontoDomyslne = u"PL61 1090 1014 0000 0712 1981 2874"_s;
const QString KontoDrugie = u"PL07 1090 1014 0000 0000 0000 0001"_s;

// A contractor whose own account is its default one, beside a second stored account, edited in memory.
class WykazKontBankowychKontrTest : public KontrahentBazaTest
{
protected:
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        if (IsSkipped())
            return;
        ZarejestrujKontaBankowe();
        ZarejestrujOknaBankow();
        Baza().ExecSQL(u"insert into Waluta (Kod, Nazwa, Znaczenie) values ('PLN', 'Złoty', 1)"_s);
        Baza().ExecSQL(u"insert into Bank (Nazwa, NrRozliBank) values ('Bank 1090', 10901014)"_s);
        auto k = Nowy();
        k->UstawNazwa(u"Kowalski"_s);
        TKontoBankoweKontr a, b;
        a.Numer = KontoDomyslne;
        a.Domyslne = true;
        b.Numer = KontoDrugie;
        k->PodajListeKontBankowych().DodajWiersz(a);
        k->PodajListeKontBankowych().DodajWiersz(b);
        Kontr = k->Zapisz();
        Kontrahent = Nowy();
        Kontrahent->Wczytaj(Kontr);
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
            Komunikaty << tytul + u": "_s + tekst + u" ["_s + QString::number(flagi) + u']';
            return Odpowiedzi.isEmpty() ? 6 : Odpowiedzi.takeFirst();
        });
    }
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox({});
        Kontrahent.reset();
        KontrahentBazaTest::TearDown();
    }
    std::unique_ptr<TFmQORWykazKontBankowychKontr> Okno(bool edycja)
    {
        auto okno = std::make_unique<TFmQORWykazKontBankowychKontr>(
            nullptr, Wykazy(), &Kontrahent->PodajListeKontBankowych(), edycja);
        okno->show();
        return okno;
    }
    static bool Klik(TFmQORWykazKontBankowychKontr& okno, const char* nazwa)
    {
        return okno.ObsluzPrzycisk(&okno.PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa)), true,
                                   true);
    }
    QString Konta()
    {
        auto q = Otworz(u"select Numer, Domyslne, Aktywne, Nazwa from KontoBankoweKontr where KontrId = :K "
                        "order by KBKId"_s,
                        {{u"K"_s, Kontr}});
        QStringList wynik;
        for (q->First(); !q->GetEof(); q->Next())
            wynik << u"%1:%2:%3:%4"_s.arg(q->FieldByName(u"Numer"_s).GetAsString().right(4),
                                          q->FieldByName(u"Domyslne"_s).GetAsString(),
                                          q->FieldByName(u"Aktywne"_s).GetAsString(),
                                          q->FieldByName(u"Nazwa"_s).GetAsString());
        return wynik.join(u' ');
    }

    TDmQORWDBase::TModul<TDmQORKontrahent> Kontrahent;
    int Kontr = -1;
    QStringList Komunikaty;
    QList<int> Odpowiedzi;
};

TRELVO_NA_OBU_SILNIKACH(WykazKontBankowychKontrTest);

TEST_P(WykazKontBankowychKontrTest, DeletingRefusesTheDefaultAsksTwiceForASavedAccountAndDelRestoresIt)
{
    auto okno = Okno(true);
    EXPECT_EQ(okno->windowTitle(), u"Konta bankowe / znaleziono: 2"_s);
    okno->UstawBiezacyWiersz(0);
    Klik(*okno, "Del");
    EXPECT_EQ(Komunikaty,
              (QStringList{u"Konta bankowe: Czy na pewno chcesz usunąć to konto? [292]"_s,
                           u"Konto domyślne: Nie można usunąć konta ponieważ jest ustawione jako "
                           "domyślne.\nAby usunąć to konto należy ustawić inne jako domyślne. [48]"_s}));
    EXPECT_TRUE(Kontrahent->PodajListeKontBankowych().Wiersze()[0].Aktywne);

    Komunikaty.clear();
    okno->UstawBiezacyWiersz(1);
    Klik(*okno, "Del");
    ASSERT_EQ(Komunikaty.size(), 2);
    EXPECT_TRUE(Komunikaty[1].startsWith(u"Konta bankowe: Usunięcie przypisanego konta bankowego"_s));
    EXPECT_FALSE(Kontrahent->PodajListeKontBankowych().Wiersze()[1].Aktywne);
    EXPECT_EQ(okno->KolorWiersza(1), QColor(0xF7, 0xD7, 0xD7));
    EXPECT_EQ(okno->GrDane->item(1, 1)->background().color(), QColor(0xF7, 0xD7, 0xD7));
    EXPECT_EQ(okno->PodajStatBar()->ButtonByName(u"Del"_s).GetText(), u"Przywróć"_s);
    QApplication::processEvents();
    okno->grab().save(u"/tmp/banki_kontakontr.png"_s);
    Komunikaty.clear();
    Klik(*okno, "Del");
    EXPECT_TRUE(Komunikaty.isEmpty()) << "restoring asks nothing";
    EXPECT_TRUE(Kontrahent->PodajListeKontBankowych().Wiersze()[1].Aktywne);
    EXPECT_FALSE(okno->KolorWiersza(1).isValid());
    EXPECT_EQ(Konta(), u"2874:1:1: 0001:0:1:"_s) << "nothing is written before the contractor is saved";
    EXPECT_EQ(okno->EdFiltrKontrahent->text(), u"Kowalski"_s);
}

TEST_P(WykazKontBankowychKontrTest, AContractorThatCannotBeLoadedShowsAsUnknown)
{
    TDmQORListaKontBankowychKontr lista(Wykazy(), Kontr + 100);
    lista.Wczytaj();
    TFmQORWykazKontBankowychKontr okno(nullptr, Wykazy(), &lista, true);
    EXPECT_EQ(okno.EdFiltrKontrahent->text(), u"???"_s);
}

TEST_P(WykazKontBankowychKontrTest, ANewAccountGoesAtOnceAndTheContractorForgetsItsNumber)
{
    TKontoBankoweKontr nowe;
    nowe.Numer = u"PL10 0000 0000"_s;
    Kontrahent->PodajListeKontBankowych().DodajWiersz(nowe);
    Kontrahent->UstawKonto(u"PL1000000000"_s);
    Kontrahent->UstawBank(u"Bank"_s);
    auto okno = Okno(true);
    okno->UstawBiezacyWiersz(2);
    EXPECT_EQ(okno->KolorWiersza(2), QColor(0xE0, 0xFF, 0xE0));
    Klik(*okno, "Del");
    EXPECT_EQ(Komunikaty.size(), 1);
    EXPECT_EQ(Kontrahent->PodajListeKontBankowych().Wiersze().size(), 2);
    EXPECT_TRUE(Kontrahent->PodajKonto().isEmpty());
    EXPECT_TRUE(Kontrahent->PodajBank().isEmpty());
}

TEST_P(WykazKontBankowychKontrTest, WithoutEditingInMemoryTheListOnlyShows)
{
    auto okno = Okno(false);
    okno->UstawBiezacyWiersz(1);
    EXPECT_FALSE(okno->PodajStatBar()->ButtonByName(u"Ins"_s).GetEnabled());
    EXPECT_FALSE(okno->PodajStatBar()->ButtonByName(u"Del"_s).GetEnabled());
    EXPECT_FALSE(Klik(*okno, "Del"));
    EXPECT_TRUE(Kontrahent->PodajListeKontBankowych().Wiersze()[1].Aktywne);
    // Details show the account read-only.
    bool tylkoOdczyt = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* o = dynamic_cast<TFmQORFormularzKontaBankowegoKontr*>(w); o && o->isVisible()) {
                tylkoOdczyt = !o->CzyMoznaZapisac() && !o->EdNazwa->isEnabled();
                o->UstawWynikModalny(2);
            }
    });
    Klik(*okno, "Szczegoly");
    EXPECT_TRUE(tylkoOdczyt);
}

TEST_P(WykazKontBankowychKontrTest, AnAccountAddedInTheListIsSavedWithTheContractorAndReloaded)
{
    auto okno = Okno(true);
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* o = dynamic_cast<TFmQORFormularzKontaBankowegoKontr*>(w); o && o->isVisible()) {
                o->EdNumer->setText(u"PL83 1010 1023 0000 2613 9510 0000"_s);
                o->AkceptujKontrolke(o->EdNumer);
                o->EdNazwa->setText(u"Trzecie"_s);
                o->AkceptujKontrolke(o->EdNazwa);
                o->PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
                if (o->isVisible())
                    o->UstawWynikModalny(2);
                return;
            }
        ADD_FAILURE() << "no account window";
    });
    Klik(*okno, "Ins");
    ASSERT_EQ(Kontrahent->PodajListeKontBankowych().Wiersze().size(), 3)
        << Komunikaty.join(u"|"_s).toStdString();
    EXPECT_EQ(okno->GrDane->item(2, 2)->text(), u"Trzecie"_s);
    Kontrahent->Zapisz();
    EXPECT_EQ(Konta(), u"2874:1:1: 0001:0:1: 0000:0:1:Trzecie"_s);
    auto wczytany = Nowy();
    wczytany->Wczytaj(Kontr);
    EXPECT_EQ(wczytany->PodajListeKontBankowych().Wiersze().size(), 3);
}

} // namespace
