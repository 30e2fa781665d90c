#include "framework/DmQORListaElementow.h"
#include "framework/ui/FmQORFiltrKontekstowy.h"
#include "framework/ui/FmQORFiltryKontekstowe.h"
#include "framework/ui/FmQORTypIKolumnyFiltraKontekstowego.h"
#include "framework/ui/MEditor.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MacShiftColor.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/framework/OknaWykazowTestowe.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>

using namespace OknaWykazowTestowe;
using namespace OknaTestowe;

namespace
{

class FiltryKontekstowe : public TestoweModuly::BazaZJednostkami
{
protected:
    void SetUp() override
    {
        BazaZJednostkami::SetUp();
        if (IsSkipped())
            return;
        Ustawienia::Uzytkownika()->remove(QStringLiteral("Wykazy"));
        UstawieniaWykazow::Opcje() = {};
        TFmQORFiltryKontekstowe::Zarejestruj();
        DodajJednostki(Baza(), {QStringLiteral("sztuka"), QStringLiteral("kilogram"), QStringLiteral("Łokieć"),
                                QStringLiteral("litr")});
        Lista = TDmQORWDBase::Utworz<TDmListaJmWykazu>(nullptr, &Baza());
        Lista->UstalDostepnePola();
    }
    void TearDown() override
    {
        TDmQORListaElementow::UstawEdycjeFiltrow({});
        Lista.reset();
        BazaZJednostkami::TearDown();
    }

    TQORFiltrKontekstowy& Dodaj(int rodzaj, const QString& tekst, int op1 = 0, double w1 = 0)
    {
        TQORFiltrKontekstowy wzor(rodzaj);
        wzor.SkopiujDaneZ(*Lista->PolaTekstowe, *Lista->PolaLiczbowe, nullptr);
        wzor.Rodzaj = rodzaj;
        wzor.PolaTekstowe.SetWybrane(0, true);
        wzor.PolaLiczbowe.SetWybrane(0, true);
        wzor.FiltrowanieTekstu.SetSekwencja(tekst);
        wzor.FiltrowanieLiczb.Operator1 = op1;
        wzor.FiltrowanieLiczb.Wartosc1 = w1;
        return TQORFiltrKontekstowy::DodajFiltr(Lista->FiltryKontekstowe, *Lista->PolaTekstowe,
                                                *Lista->PolaLiczbowe, wzor);
    }

    // Opens the dialog through the list and runs the action inside it.
    bool Edytuj(std::function<void(TFmQORFiltryKontekstowe&)> akcja, const QString& tekst = {},
                int indeks = -1)
    {
        PodczasOkna<TFmQORFiltryKontekstowe>(std::move(akcja));
        return Lista->EdytujFiltryKontekstowe(QStringLiteral("Jm"), false, tekst, indeks);
    }

    static void Kliknij(TFmQORWDDlgBase& okno, const char* przycisk)
    {
        okno.PodajStatBar()->ButtonByName(QString::fromLatin1(przycisk)).DoClick();
    }
    static void Wpisz(TFmQORFiltrKontekstowy& wiersz, QLineEdit* pole, const QString& tekst)
    {
        pole->setText(tekst);
        wiersz.ZmianaKontrolki(pole);
    }

    QStringList Nazwy()
    {
        Lista->Wczytaj();
        QStringList wynik;
        for (int i = 0; i < Lista->PodajIlosc(); ++i) {
            Lista->UstawPozycje(i);
            wynik << Lista->Query->FieldByName(QStringLiteral("Nazwa")).GetAsString();
        }
        return wynik;
    }

    TDmQORWDBase::TModul<TDmListaJmWykazu> Lista;
};

INSTANTIATE_TEST_SUITE_P(SQLite, FiltryKontekstowe, ::testing::Values(TSilnikBazy::SQLite), NazwaSilnika);

TEST_P(FiltryKontekstowe, OKZostawiaWierszeZWarunkiemIListaSieFiltruje)
{
    Dodaj(0, QStringLiteral("ło"));
    Dodaj(0, QString());
    Dodaj(1, QString(), 2, 2);
    int wierszy = 0;
    ASSERT_TRUE(Edytuj([&](TFmQORFiltryKontekstowe& okno) {
        wierszy = okno.Wiersze().size();
        EXPECT_EQ(okno.Wiersze().at(0)->EdTekst->text(), QStringLiteral("ło"));
        // A new row from "Dodaj filtr", applied in its popup, then left without a condition.
        PodczasOkna<TFmQORTypIKolumnyFiltraKontekstowego>([](TFmQORTypIKolumnyFiltraKontekstowego& popup) {
            Kliknij(popup, "Wszystkie");
            Kliknij(popup, "OK");
        });
        Kliknij(okno, "Dodaj");
        EXPECT_EQ(okno.Wiersze().size(), 3);
        Kliknij(okno, "OK");
    }));
    EXPECT_EQ(wierszy, 2);
    ASSERT_EQ(Lista->FiltryKontekstowe.size(), 2u);
    EXPECT_EQ(Lista->FiltryKontekstowe[0]->SkrotUstawien(), QStringLiteral("ło"));
    EXPECT_EQ(Lista->FiltryKontekstowe[1]->SkrotUstawien(), QStringLiteral(">= 2"));
    // "ło" in either case ("kilogram" has "lo", not "ło"), and an id of 2 or more.
    EXPECT_EQ(Nazwy(), QStringList{QStringLiteral("Łokieć")});
}

TEST_P(FiltryKontekstowe, OtwarcieDlaIndeksuTekstuIKolumny)
{
    Dodaj(0, QStringLiteral("sz"));
    Dodaj(1, QString());
    // The filter asked for gets a row and the focus, though it holds no condition.
    Edytuj(
        [](TFmQORFiltryKontekstowe& okno) {
            EXPECT_EQ(okno.Wiersze().size(), 2);
            EXPECT_EQ(okno.PodajBiezacyFiltr(), okno.Wiersze().at(1));
            Kliknij(okno, "Anuluj");
        },
        QString(), 1);
    // A typed text replaces the text filter's own, and the caret goes after it.
    Edytuj(
        [](TFmQORFiltryKontekstowe& okno) {
            ASSERT_EQ(okno.Wiersze().size(), 1);
            QLineEdit* tekst = okno.Wiersze().at(0)->EdTekst;
            EXPECT_EQ(tekst->text(), QStringLiteral("lit"));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !tekst->hasSelectedText(); }, 2000));
            EXPECT_EQ(tekst->cursorPosition(), 3);
            Kliknij(okno, "Anuluj");
        },
        QStringLiteral("lit"));
    // A sort column no filter chooses: one more row of its kind with that column alone.
    Lista->UstawPoleSortowania(QStringLiteral("JMId"));
    PodczasOkna<TFmQORFiltryKontekstowe>([](TFmQORFiltryKontekstowe& okno) {
        ASSERT_EQ(okno.Wiersze().size(), 2);
        const TQORFiltrKontekstowy& f = okno.Wiersze().at(1)->Filtr();
        EXPECT_EQ(f.Rodzaj, 1);
        EXPECT_EQ(f.PolaLiczbowe.SpiszWybrane(), QStringList{QStringLiteral("JMId")});
        EXPECT_EQ(okno.PodajBiezacyFiltr(), okno.Wiersze().at(1));
        Kliknij(okno, "Anuluj");
    });
    Lista->EdytujFiltryKontekstowe(QStringLiteral("Jm"), true, QString(), -1);
}

TEST_P(FiltryKontekstowe, AnulujTrzymaFiltryIZapisujePolozenie)
{
    Dodaj(0, QStringLiteral("kg"));
    EXPECT_FALSE(Edytuj([](TFmQORFiltryKontekstowe& okno) {
        Wpisz(*okno.Wiersze().at(0), okno.Wiersze().at(0)->EdTekst, QStringLiteral("  inny  "));
        EXPECT_EQ(okno.Wiersze().at(0)->Filtr().FiltrowanieTekstu.GetSekwencja(), QStringLiteral("inny"));
        Kliknij(okno, "Anuluj");
    }));
    EXPECT_EQ(Lista->FiltryKontekstowe.at(0)->SkrotUstawien(), QStringLiteral("kg"));
    auto rejestr = Ustawienia::Uzytkownika();
    EXPECT_FALSE(rejestr->childKeys().isEmpty() && rejestr->childGroups().isEmpty());
    rejestr->beginGroup(QStringLiteral("Wykazy/Jm/Filtry"));
    EXPECT_FALSE(rejestr->childKeys().isEmpty());
}

TEST_P(FiltryKontekstowe, UsuwaniePytaTylkoOWierszZWarunkiem)
{
    Dodaj(0, QStringLiteral("kg"));
    TOdpowiedzi odpowiedzi({7});
    Edytuj([](TFmQORFiltryKontekstowe& okno) {
        TMStatusButton& usun = okno.PodajStatBar()->ButtonByName(QStringLiteral("Usun"));
        okno.UstawStanKontrolek();
        EXPECT_FALSE(usun.GetEnabled());
        PodczasOkna<TFmQORTypIKolumnyFiltraKontekstowego>(
            [](TFmQORTypIKolumnyFiltraKontekstowego& popup) {
                Kliknij(popup, "Wszystkie");
                Kliknij(popup, "OK");
            });
        Kliknij(okno, "Dodaj");
        ASSERT_EQ(okno.Wiersze().size(), 2);
        // The empty new row goes without a question.
        okno.PokazKontrolke(okno.Wiersze().at(1)->PodajPierwszaKontrolke());
        usun.DoClick();
        EXPECT_EQ(okno.Wiersze().size(), 1);
        PodczasOkna<TFmQORTypIKolumnyFiltraKontekstowego>([](TFmQORTypIKolumnyFiltraKontekstowego& popup) {
            Kliknij(popup, "Wszystkie");
            Kliknij(popup, "OK");
        });
        Kliknij(okno, "Dodaj");
        // Answered No: the row with a condition stays.
        okno.PokazKontrolke(okno.Wiersze().at(0)->EdTekst);
        usun.DoClick();
        EXPECT_EQ(okno.Wiersze().size(), 2);
        Kliknij(okno, "Anuluj");
    });
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, QStringLiteral("Czy usunąć filtr \"kg\"?"));
    EXPECT_EQ(odpowiedzi.Pytania[0].Flagi, 36);
}

TEST_P(FiltryKontekstowe, WarunkiLiczbowe)
{
    Dodaj(1, QString(), 5, 3);
    TOdpowiedzi odpowiedzi;
    Edytuj([&](TFmQORFiltryKontekstowe& okno) {
        TFmQORFiltrKontekstowy& w = *okno.Wiersze().at(0);
        // Range mode: "od" gives ">=", an empty "do" no second condition.
        EXPECT_TRUE(w.CbWar1->isHidden());
        Wpisz(w, w.MEdWar1, QStringLiteral("10"));
        EXPECT_EQ(w.Filtr().SkrotUstawien(), QStringLiteral(">= 10"));
        // A text that is no number is refused; the old value stays and the dialog stays open.
        Wpisz(w, w.MEdWar1, QStringLiteral("dziesięć"));
        EXPECT_EQ(w.Filtr().SkrotUstawien(), QStringLiteral(">= 10"));
        EXPECT_EQ(w.MEdWar1->text(), QStringLiteral("10"));
        w.MEdWar2->setText(QStringLiteral("x"));
        Kliknij(okno, "OK");
        EXPECT_TRUE(okno.isVisible());
        Wpisz(w, w.MEdWar2, QString());
        Wpisz(w, w.MEdWar1, QString());
        EXPECT_FALSE(w.Filtr().CzyJestCos());
        EXPECT_DOUBLE_EQ(w.Filtr().FiltrowanieLiczb.Wartosc1, 10);
        Kliknij(okno, "Anuluj");
    });
    EXPECT_EQ(odpowiedzi.Pytania.size(), 2u);

    UstawieniaWykazow::Opcje().RozszerzoneWarunkiLiczbowe = true;
    Edytuj([](TFmQORFiltryKontekstowe& okno) {
        TFmQORFiltrKontekstowy& w = *okno.Wiersze().at(0);
        EXPECT_FALSE(w.CbWar1->isHidden());
        EXPECT_TRUE(w.MEdWar2->isReadOnly());
        w.CbWar2->setCurrentIndex(4);
        w.ZmianaKontrolki(w.CbWar2);
        EXPECT_FALSE(w.MEdWar2->isReadOnly());
        Wpisz(w, w.MEdWar2, QStringLiteral("1"));
        w.CbDrugi->setCurrentIndex(1);
        w.ZmianaKontrolki(w.CbDrugi);
        w.CbDrugi->setCurrentIndex(2);
        w.ZmianaKontrolki(w.CbDrugi);
        EXPECT_EQ(w.Filtr().SkrotUstawien(), QStringLiteral("= 3 lub <= 1"));
        Kliknij(okno, "OK");
    });
    EXPECT_EQ(Nazwy(), (QStringList{QStringLiteral("sztuka"), QStringLiteral("Łokieć")}));
}

// The typed values of a filter, on the list of each engine.
class FiltryKontekstoweNaObuSilnikach : public FiltryKontekstowe
{
};

TRELVO_NA_OBU_SILNIKACH(FiltryKontekstoweNaObuSilnikach);

// A number typed that no number column holds (1e15, one of 307 digits, one past either end of the columns'
// range) is refused at its edit with a message naming the range, and the filter keeps what it held; one at the
// end of the range is taken, and taken again as it shows when the dialog closes. A text longer than SQLite takes in a pattern (30,000 "ż", 60,000 bytes) is held to what
// both engines take, and the list answers alike on both.
TEST_P(FiltryKontekstoweNaObuSilnikach, LiczbaPozaZakresemOdmowionaWEdycjiATekstWGranicachSilnikow)
{
    Dodaj(1, QString(), 1, 3);
    Dodaj(0, QStringLiteral("ł"));
    UstawieniaWykazow::Opcje().RozszerzoneWarunkiLiczbowe = true;
    TOdpowiedzi odpowiedzi;
    int dlugosc = 0;
    ASSERT_TRUE(Edytuj([&](TFmQORFiltryKontekstowe& okno) {
        EXPECT_EQ(okno.Wiersze().size(), 2);
        if (okno.Wiersze().size() != 2)
            return Kliknij(okno, "Anuluj");
        TFmQORFiltrKontekstowy& w = *okno.Wiersze().at(0);
        for (const QString& tekst : {QStringLiteral("1000000000000000"), u'1' + QString(306, u'0'),
                                     QStringLiteral("100 000 000 000"), QStringLiteral("-99999999999.99995")}) {
            Wpisz(w, w.MEdWar1, tekst);
            EXPECT_EQ(w.Filtr().SkrotUstawien(), QStringLiteral("> 3")) << tekst.left(30).toStdString();
        }
        Wpisz(w, w.MEdWar1, QStringLiteral("-99 999 999 999,9999"));
        EXPECT_EQ(w.Filtr().SkrotUstawien(), QStringLiteral("> -99999999999.9999"));
        TFmQORFiltrKontekstowy& t = *okno.Wiersze().at(1);
        Wpisz(t, t.EdTekst, QString(30000, u'ż'));
        dlugosc = t.EdTekst->text().size();
        Kliknij(okno, "OK");
    }));
    ASSERT_EQ(odpowiedzi.Pytania.size(), 4u);
    for (const auto& p : odpowiedzi.Pytania)
        EXPECT_TRUE(p.Tekst.contains(QStringLiteral("od -99 999 999 999,9999 do 99 999 999 999,9999")))
            << p.Tekst.left(200).toStdString();
    EXPECT_EQ(dlugosc, TQORFiltrowanieTekstu::NajdluzszaSekwencja);
    ASSERT_EQ(Lista->FiltryKontekstowe.size(), 2u);
    EXPECT_EQ(Lista->FiltryKontekstowe[1]->FiltrowanieTekstu.GetSekwencja(), QString(dlugosc, u'ż'));
    EXPECT_EQ(Nazwy(), QStringList{});
    // Without the text the number alone keeps every unit.
    Lista->FiltryKontekstowe.pop_back();
    EXPECT_EQ(Nazwy().size(), 4);
}

TEST_P(FiltryKontekstowe, KolumnyDomyslneTrwajaPoRezygnacji)
{
    Lista->PolaTekstowe->Dodaj(QStringLiteral("Opis"), QStringLiteral("Opis"), false);
    Dodaj(0, QStringLiteral("kg"));
    Edytuj([](TFmQORFiltryKontekstowe& okno) {
        PodczasOkna<TFmQORTypIKolumnyFiltraKontekstowego>([](TFmQORTypIKolumnyFiltraKontekstowego& popup) {
            EXPECT_EQ(popup.GrTree->count(), 6);
            Kliknij(popup, "Zadne");
            popup.UstawStanKontrolek();
            EXPECT_FALSE(popup.PodajStatBar()->ButtonByName(QStringLiteral("OK")).GetEnabled());
            Kliknij(popup, "OK");
            EXPECT_EQ(popup.PodajWynikModalny(), 0);
            popup.UstawZaznaczenie(5, true);
            Kliknij(popup, "ZapiszJakoDomyslne");
            Kliknij(popup, "Anuluj");
        });
        okno.Wiersze().at(0)->WybierzTypIKolumny();
        EXPECT_EQ(okno.Wiersze().at(0)->Filtr().PolaTekstowe.SpiszWybrane(), QStringList{QStringLiteral("Nazwa")});
        Kliknij(okno, "Anuluj");
    });
    EXPECT_EQ(Lista->PolaTekstowe->SpiszWybrane(), QStringList{QStringLiteral("Opis")});
}

TEST_P(FiltryKontekstowe, KlawiszF9IEnterWierszy)
{
    Dodaj(0, QStringLiteral("kg"));
    Dodaj(1, QString(), 5, 3);
    EXPECT_TRUE(Edytuj([](TFmQORFiltryKontekstowe& okno) {
        ASSERT_EQ(okno.Wiersze().size(), 2);
        TFmQORFiltrKontekstowy& tekst = *okno.Wiersze().at(0);
        TFmQORFiltrKontekstowy& liczby = *okno.Wiersze().at(1);
        okno.PokazKontrolke(tekst.EdTekst);
        okno.UstawStanKontrolek();
        // Only the row holding the focus shows the key of its popup.
        EXPECT_EQ(tekst.SbGdzie->text(), QStringLiteral("F9"));
        EXPECT_EQ(liczby.SbGdzie->text(), QString());
        // F9 opens the focused row's popup; a switch to numbers moves the focus to the number line.
        PodczasOkna<TFmQORTypIKolumnyFiltraKontekstowego>([](TFmQORTypIKolumnyFiltraKontekstowego& popup) {
            popup.UstawZaznaczenie(2, true);
            Kliknij(popup, "Wszystkie");
            Kliknij(popup, "OK");
        });
        Kliknij(okno, "WyborTypuIPol");
        EXPECT_EQ(tekst.Filtr().Rodzaj, 1);
        EXPECT_TRUE(tekst.EdTekst->isHidden());
        EXPECT_EQ(okno.PodajAktywnaKontrolke(), tekst.MEdWar1);
        okno.UstawStanKontrolek();
        EXPECT_EQ(tekst.SbGdzie->text(), QStringLiteral("F9"));
        // Enter moves on everywhere but on the last value of the last row, where it applies the dialog.
        TMStatusButton& ok = okno.PodajStatBar()->ButtonByName(QStringLiteral("OK"));
        EXPECT_NE(ok.GetShortCutText(), QStringLiteral("F2, Enter"));
        bool dalej = true;
        okno.ObsluzEnter(tekst.MEdWar2, dalej, false);
        EXPECT_EQ(okno.PodajWynikModalny(), 0);
        okno.PokazKontrolke(liczby.MEdWar2);
        okno.UstawStanKontrolek();
        EXPECT_EQ(ok.GetShortCutText(), QStringLiteral("F2, Enter"));
        dalej = true;
        okno.ObsluzEnter(liczby.MEdWar2, dalej, false);
        EXPECT_FALSE(dalej);
    }));
}

TEST_P(FiltryKontekstowe, PopupKliknieciaWWierszuIPozaOknem)
{
    Dodaj(0, QStringLiteral("kg"));
    auto klikPoza = [](TFmQORTypIKolumnyFiltraKontekstowego& popup, Qt::MouseButton przycisk) {
        const QPoint poza(-20, -20);
        QMouseEvent klik(QEvent::MouseButtonPress, poza, popup.mapToGlobal(poza), przycisk, przycisk,
                         Qt::NoModifier);
        QApplication::sendEvent(&popup, &klik);
    };
    Edytuj([&](TFmQORFiltryKontekstowe& okno) {
        TFmQORFiltrKontekstowy& w = *okno.Wiersze().at(0);
        // A right click outside cancels.
        PodczasOkna<TFmQORTypIKolumnyFiltraKontekstowego>([&](TFmQORTypIKolumnyFiltraKontekstowego& popup) {
            EXPECT_TRUE(popup.Timer->isActive());
            klikPoza(popup, Qt::RightButton);
        });
        EXPECT_FALSE(w.WybierzTypIKolumny());
        // A left click outside applies only a valid choice; a click on a column's row toggles that column.
        PodczasOkna<TFmQORTypIKolumnyFiltraKontekstowego>([&](TFmQORTypIKolumnyFiltraKontekstowego& popup) {
            Kliknij(popup, "Zadne");
            klikPoza(popup, Qt::LeftButton);
            EXPECT_EQ(popup.PodajWynikModalny(), 0);
            QListWidgetItem* kolumna = popup.GrTree->item(4);
            // A toggle by the keyboard first: the click after it still toggles.
            kolumna->setCheckState(Qt::Checked);
            kolumna->setCheckState(Qt::Unchecked);
            const QRect pole = popup.GrTree->visualItemRect(kolumna);
            QTest::mouseClick(popup.GrTree->viewport(), Qt::LeftButton, {}, QPoint(pole.right() - 4, pole.center().y()));
            EXPECT_EQ(kolumna->checkState(), Qt::Checked);
            EXPECT_EQ(popup.KopiaTekstowych.GetIleWybranych(), 1);
            klikPoza(popup, Qt::LeftButton);
        });
        EXPECT_TRUE(w.WybierzTypIKolumny());
        EXPECT_EQ(w.Filtr().PolaTekstowe.GetIleWybranych(), 1);
        Kliknij(okno, "Anuluj");
    });
}

TEST_P(FiltryKontekstowe, PopupNaTleKoloruPrzyciskuZZaznaczeniemKuNiebieskiemu)
{
    TFmQORTypIKolumnyFiltraKontekstowego popup;
    popup.KopiaTekstowych.Kopiuj(*Lista->PolaTekstowe);
    popup.resize(300, 260);
    popup.DostosujKontrolke(popup.GrTree);
    popup.GrTree->setCurrentRow(1);
    popup.show();
    QApplication::processEvents();
    const QImage obraz = popup.GrTree->viewport()->grab().toImage();
    auto tlo = [&](int wiersz) {
        const QRect r = popup.GrTree->visualItemRect(popup.GrTree->item(wiersz));
        return QColor(obraz.pixel(r.right() - 2, r.center().y()));
    };
    // Close enough: the style may blend the selection's edge.
    auto blisko = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 4 && std::abs(a.green() - b.green()) <= 4 &&
               std::abs(a.blue() - b.blue()) <= 4;
    };
    const QColor przycisk = popup.palette().color(QPalette::Button);
    EXPECT_EQ(tlo(2), przycisk);
    EXPECT_TRUE(blisko(tlo(1), MacShiftColor(przycisk, QColor(0, 120, 215), 20))) << tlo(1).name().toStdString();
}

// The keypad keys do their work on the popup's rows and are not consumed: the list gets each of them after
// that work, as it gets every other key.
TEST(TypIKolumnyFiltra, KlawiszeNumeryczneDzialajaIDochodzaDoListy)
{
    TFmQORTypIKolumnyFiltraKontekstowego popup;
    for (const char* pole : {"Nazwa", "Kod", "Opis"})
        popup.KopiaTekstowych.Dodaj(QString::fromLatin1(pole), QString::fromLatin1(pole));
    popup.DostosujKontrolke(popup.GrTree);
    // Stands for the list's own key handling, which runs after the popup's (the window's filter of the whole
    // application's events comes before any of the list's own). The Shift the test presses first is no key of
    // the case.
    struct TLista : QObject {
        int Klawisze = 0;
        bool eventFilter(QObject*, QEvent* zdarzenie) override
        {
            Klawisze += zdarzenie->type() == QEvent::KeyPress &&
                        static_cast<QKeyEvent*>(zdarzenie)->key() != Qt::Key_Shift;
            return false;
        }
    } lista;
    popup.GrTree->installEventFilter(&lista);
    popup.resize(300, 260);
    popup.show();
    QApplication::processEvents();
    const struct {
        const char* Opis;
        Qt::Key Klawisz;
        Qt::KeyboardModifiers Mod;
        bool WszystkiePrzed;
        int Wybrane;
        int WierszPo;
    } przypadki[] = {
        {"plus chooses the column and moves down", Qt::Key_Plus, {}, false, 1, 5},
        {"minus drops the column and moves down", Qt::Key_Minus, {}, true, 2, 5},
        {"asterisk inverts the choice", Qt::Key_Asterisk, {}, false, 3, 4},
        {"Shift with plus chooses all", Qt::Key_Plus, Qt::ShiftModifier, false, 3, 4},
        {"Shift with minus chooses none", Qt::Key_Minus, Qt::ShiftModifier, true, 0, 4},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        for (int i = 0; i < popup.KopiaTekstowych.GetIleDostepnych(); ++i)
            popup.KopiaTekstowych.SetWybrane(i, p.WszystkiePrzed);
        popup.DostosujKontrolke(popup.GrTree);
        popup.GrTree->setCurrentRow(4);
        lista.Klawisze = 0;
        QTest::keyClick(popup.GrTree, p.Klawisz, p.Mod | Qt::KeypadModifier);
        EXPECT_EQ(popup.KopiaTekstowych.GetIleWybranych(), p.Wybrane);
        EXPECT_EQ(popup.GrTree->currentRow(), p.WierszPo);
        EXPECT_EQ(lista.Klawisze, 1) << "the popup consumed the key";
    }
}

TEST_P(FiltryKontekstowe, BezWarunkowJedenWierszZPierwszegoFiltra)
{
    // No filter at all: one row from the list's defaults.
    Edytuj([](TFmQORFiltryKontekstowe& okno) {
        EXPECT_EQ(okno.Wiersze().size(), 1);
        Kliknij(okno, "Anuluj");
    });
    // Filters without a condition: one row, built from the first of them.
    Dodaj(1, QString());
    Dodaj(0, QString());
    Edytuj([](TFmQORFiltryKontekstowe& okno) {
        ASSERT_EQ(okno.Wiersze().size(), 1);
        EXPECT_EQ(okno.Wiersze().at(0)->Filtr().Rodzaj, 1);
        EXPECT_EQ(okno.PodajBiezacyFiltr(), okno.Wiersze().at(0));
        Kliknij(okno, "Anuluj");
    });
}

} // namespace
