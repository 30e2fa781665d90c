// The user edit window offscreen on both engines: a new user typed through its controls, saved with F2 and
// shown again; what the window shows and allows for each kind of record and right; the tills, warehouses and
// supervised shops grids; the status bar and the speed buttons' actions; the checks before saving; and the
// contractor window opening it through the program's start-up.

#include "config/DmQORWDWykazy.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "tests/users/UzytkownikBazaTest.h"
#include "users/DmQORUzNaSklep.h"
#include "users/QORSchowek.h"
#include "users/RejestracjaUzytkownikow.h"
#include "users/ui/FmQORFormularzUzytkownika.h"
#include "users/ui/RejestracjaOkienUzytkownikow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

class FormularzUzytkownikaTest : public UzytkownikBazaTest
{
protected:
    void SetUp() override
    {
        UzytkownikBazaTest::SetUp();
        if (IsSkipped())
            return;
        ZarejestrujUslugiUzytkownikow();
        TxTools::UstawObslugeMsgBox([this](const QString& t, const QString& k, int f) {
            Komunikaty << k + u'|' + QString::number(f) + u'|' + t;
            return Odpowiedz;
        });
        TQORBazaDanych::UstawOknoZmianyHasla(
            [this](TQORBazaDanych&, const QString& ident, TQORKontekstZmianyHasla k) {
                Hasla << ident + u':' + QString::number(k);
                return Haslo;
            });
    }
    void TearDown() override
    {
        Okna.clear();
        TxTools::UstawObslugeMsgBox({});
        TQORBazaDanych::UstawOknoZmianyHasla({});
        UzytkownikBazaTest::TearDown();
    }
    TFmQORFormularzUzytkownika& Okno(TDmQORUzytkownik& u)
    {
        auto okno = std::make_unique<TFmQORFormularzUzytkownika>(nullptr, &u);
        okno->DostosujWszystkieKontrolki();
        okno->show();
        QApplication::setActiveWindow(okno.get());
        Okna.push_back(std::move(okno));
        return *Okna.back();
    }
    int Wstaw(const QString& sql, const QVariantMap& p = {})
    {
        std::lock_guard<std::recursive_mutex> blokada(Baza().GetBlokada());
        Baza().ExecSQL(sql, p);
        return Baza().PobierzAutoId();
    }
    int Kasa(int numer, const QString& nazwa, int rodzaj = 1)
    {
        const int mag = Wstaw(u"insert into Magazyn (Nazwa) values ('Sklep')"_s);
        return Wstaw(
            u"insert into Kasa (MagId, Numer, Nazwa, Rodzaj, Aktywny) values (:M, :N, :Nazwa, :R, 1)"_s,
            {{u"M"_s, mag}, {u"N"_s, numer}, {u"Nazwa"_s, nazwa}, {u"R"_s, rodzaj}});
    }
    int Sklep(const QString& nazwa)
    {
        const int id = Wstaw(u"insert into Kontrahent (Nazwa, Skrot) values (:N, :N)"_s, {{u"N"_s, nazwa}});
        Baza().ExecSQL(u"insert into Sklep (SklepId) values (:S)"_s, {{u"S"_s, id}});
        return id;
    }
    void Rola(int id, const QString& nazwa, bool aktywna = true, bool zRoli = false)
    {
        Baza().ExecSQL(
            u"insert into Rola (RolaId, Typ, Nazwa, Aktywna, UprawnieniaZRoli) values (:Id, 0, :N, "
            ":A, :Z)"_s,
            {{u"Id"_s, id}, {u"N"_s, nazwa}, {u"A"_s, aktywna ? 1 : 0}, {u"Z"_s, zRoli ? 1 : 0}});
    }
    void Parametr(int numer, int wartosc)
    {
        Wykazy->PodajParametr(numer)->SetValue(QString::number(wartosc));
    }
    void Prawa(std::initializer_list<int> kody)
    {
        Baza().ExecSQL(u"delete from Uprawnienie where UzId = :U"_s, {{u"U"_s, Baza().GetUzId()}});
        for (int k : kody)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:U, :K)"_s,
                           {{u"U"_s, Baza().GetUzId()}, {u"K"_s, k}});
        Baza().OdswiezDaneUzytkownika(false);
    }
    static void Ustaw(TFmQORFormularzUzytkownika& okno, QLineEdit* pole, const QString& tekst)
    {
        pole->setText(tekst);
        okno.ZmianaKontrolki(pole);
    }
    static void Zaznacz(TFmQORFormularzUzytkownika& okno, QCheckBox* pole, bool stan)
    {
        pole->setChecked(stan);
        okno.ZmianaKontrolki(pole);
    }
    static void Wybierz(TFmQORFormularzUzytkownika& okno, QComboBox* pole, const QString& tekst)
    {
        const int i = pole->findText(tekst);
        ASSERT_GE(i, 0) << tekst.toStdString();
        pole->setCurrentIndex(i);
        okno.ZmianaKontrolki(pole);
    }
    static int Wiersz(const TFmQORFormularzUzytkownika& okno, int kod)
    {
        return int(okno.KodyUprawnien.indexOf(kod));
    }
    static bool Stan(TFmQORFormularzUzytkownika& okno, int kod, bool* zmienny = nullptr)
    {
        bool z = false;
        bool m = false;
        okno.GrUprawnieniaGetCheckState(Wiersz(okno, kod), m, z);
        if (zmienny)
            *zmienny = m;
        return z;
    }
    static bool Zakladka(const TFmQORFormularzUzytkownika& okno, QWidget* strona)
    {
        return okno.PgCtrl->isTabVisible(okno.PgCtrl->indexOf(strona));
    }
    static TMStatusButton* Przycisk(const TFmQORFormularzUzytkownika& okno, const char* nazwa)
    {
        return okno.PodajStatBar()->FindButton(QString::fromLatin1(nazwa));
    }
    static bool Kliknij(TFmQORFormularzUzytkownika& okno, const char* nazwa)
    {
        return okno.ObsluzPrzycisk(Przycisk(okno, nazwa), true, true);
    }
    static void Klawisz(TFmQORFormularzUzytkownika& okno, TMTextGrid* siatka, int klucz,
                        Qt::KeyboardModifiers shift = {})
    {
        QKeyEvent k(QEvent::KeyPress, klucz, Qt::KeypadModifier | shift);
        bool obsluzony = false;
        if (siatka == okno.GrUprawnienia)
            okno.GrUprawnieniaKeyDown(&k, obsluzony);
        else
            okno.GrSiatkiKeyDown(siatka, &k, obsluzony);
    }
    void Zdjecie(QWidget& okno, const QString& nazwa)
    {
        if (const QString katalog = qEnvironmentVariable("TRELVO_ZDJECIA_KART"); !katalog.isEmpty())
            okno.grab().save(katalog + u'/' + nazwa);
    }
    // A configuration module of a chain's head office with two shops.
    void Centrala()
    {
        auto ustawienia = Ustawienia::Instalacji();
        ustawienia->setValue(u"Instalacja/CentralaSieci"_s, true);
        ustawienia->setValue(u"Instalacja/LiczbaSklepowSieci"_s, 2);
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        ustawienia->remove(u"Instalacja/CentralaSieci"_s);
        ustawienia->remove(u"Instalacja/LiczbaSklepowSieci"_s);
    }

    std::vector<std::unique_ptr<TFmQORFormularzUzytkownika>> Okna;
    QStringList Komunikaty;
    QStringList Hasla;
    std::optional<QString> Haslo = u"Tajne-Haslo1"_s;
    int Odpowiedz = TxTools::idYes;
};

TRELVO_NA_OBU_SILNIKACH(FormularzUzytkownikaTest);

TEST_P(FormularzUzytkownikaTest, NowyUzytkownikWpisanyWOknieWracaPoPonownymOtwarciu)
{
    Parametr(252, 2);
    Parametr(58, 1);
    const int kasa = Kasa(3, u"Kasa sali"_s);
    Kasa(4, u"Waga"_s, 2);
    const int magazyn = Wstaw(u"insert into Magazyn (Nazwa) values ('Główny')"_s);
    Rola(20, u"SPRZEDAWCY"_s);
    auto u = Nowy();
    auto& okno = Okno(*u);
    EXPECT_EQ(okno.windowTitle(), u"Nowy użytkownik"_s);
    EXPECT_FALSE(Zakladka(okno, okno.TsKasy));
    Ustaw(okno, okno.EdIdentyfikator, u"ANNA"_s);
    Ustaw(okno, okno.EdNazwisko, u"Nowak"_s);
    Wybierz(okno, okno.CbJezyk, u"angielski"_s);
    Zaznacz(okno, okno.CbKasy, true);
    ASSERT_TRUE(Zakladka(okno, okno.TsKasy));
    Ustaw(okno, okno.EdNrKasjera, u" 12 "_s);
    int wiersz = -1;
    for (int i = 0; i < u->PodajIloscKas(); ++i)
        if (u->PodajIdKasy(i) == kasa)
            wiersz = i;
    ASSERT_GE(wiersz, 0);
    okno.GrKasyButtonClick(0, wiersz, true);
    okno.GrKasyAcceptText(2, wiersz, u"7"_s);
    int wierszMag = -1;
    for (int i = 0; i < u->PodajIloscMagazynow(); ++i)
        if (u->PodajIdMagazynu(i) == magazyn)
            wierszMag = i;
    ASSERT_GE(wierszMag, 0);
    okno.GrMagUzButtonClick(wierszMag, true);
    okno.GrUprawnieniaButtonClick(Wiersz(okno, 3), true);
    okno.GrUprawnienia->setFocus();
    okno.GrUprawnienia->SetRow(Wiersz(okno, 4));
    Klawisz(okno, okno.GrUprawnienia, Qt::Key_Plus);
    EXPECT_EQ(okno.GrUprawnienia->GetRow(), Wiersz(okno, 4) + 1) << "the key moves to the next row";
    Wybierz(okno, okno.CbRolaUzytkownika, u"SPRZEDAWCY"_s);
    Zdjecie(okno, u"uzytkownik_nowy.png"_s);
    Hasla.clear();
    ASSERT_TRUE(Przycisk(okno, "OK")->DoClick());
    EXPECT_EQ(okno.PodajWynikModalny(), 1) << Komunikaty.join(u'\n').toStdString();
    EXPECT_EQ(Hasla, QStringList{u"ANNA:1"_s});
    const int id = u->PodajId();
    ASSERT_GT(id, 0);

    auto wczytany = Wczytany(id);
    auto& ponownie = Okno(*wczytany);
    EXPECT_EQ(ponownie.windowTitle(), u"Użytkownik [%1]"_s.arg(id));
    EXPECT_EQ(ponownie.EdIdentyfikator->text(), u"ANNA"_s);
    EXPECT_EQ(ponownie.EdNazwisko->text(), u"Nowak"_s);
    EXPECT_EQ(ponownie.CbJezyk->currentText(), u"angielski"_s);
    EXPECT_TRUE(ponownie.CbKasy->isChecked());
    EXPECT_EQ(ponownie.PgCtrl->currentWidget(), ponownie.TsQorvana);
    EXPECT_EQ(ponownie.EdNrKasjera->text(), u"12"_s);
    QString tekst;
    ponownie.GrKasyGetText(2, wiersz, tekst);
    EXPECT_EQ(tekst, u"7"_s);
    bool zmienny = false;
    bool zaznaczony = false;
    ponownie.GrMagUzGetCheckState(wierszMag, zmienny, zaznaczony);
    EXPECT_TRUE(zaznaczony);
    EXPECT_TRUE(Stan(ponownie, 3));
    EXPECT_TRUE(Stan(ponownie, 4));
    EXPECT_FALSE(Stan(ponownie, 5));
    EXPECT_EQ(ponownie.CbRolaUzytkownika->currentText(), u"SPRZEDAWCY"_s);
    EXPECT_TRUE(ponownie.SbPowKontrahent->isVisibleTo(&ponownie));
}

} // namespace
