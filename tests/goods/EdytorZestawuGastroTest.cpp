#include "tests/goods/TowarTest.h"

#include "framework/DmQORListaElementow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/QORListaSkladnikowWzorcaGastro.h"
#include "goods/QORSkladnik.h"
#include "goods/ui/FmQOREdytorZestawuGastro.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "tests/support/JezykTestowy.h"
#include "tests/support/OknoWyboru.h"

#include <QApplication>
#include <QCheckBox>
#include <QSplitter>
#include <QTest>
#include <QTimer>

// The gastronomy set editor offscreen, driven through its grids and buttons.
class EdytorZestawuGastroTest : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        if (IsSkipped())
            return;
        Zestaw = Zapisany(u"800"_s);
        Kawa = Zapisany(u"801"_s);
        Inny = Zapisany(u"802"_s);
        Baza().ExecSQL(u"update Towar set SledzPartii = 5 where TowId = :T"_s, {{u"T"_s, Inny}});
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString&, int flagi) {
            Komunikaty << tekst + u'|' + QString::number(flagi);
            return Odpowiedz;
        });
        // The goods list chooses the goods the test names.
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>([this](TDmQORListaElementow& lista, int) {
            return std::make_unique<TOknoWyboru>([this, &lista](TOknoWyboru&) {
                // As the user turns the set kind on in the list window's filter.
                if (ZestawyWlaczone) {
                    static_cast<TDmQORListaTowarow&>(lista).RodzajZestawy = true;
                    lista.Wczytaj();
                }
                return lista.ZnajdzElement(Wybrany, -1) ? 1 : 2;
            });
        });
    }
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox({});
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>({});
        TowarTest::TearDown();
    }
    static void Kliknij(TFmQOREdytorZestawuGastro& o, const char16_t* przycisk)
    {
        o.PodajStatBar()->DoButtonClick(&o.PodajStatBar()->ButtonByName(QString::fromUtf16(przycisk)));
    }

    int Zestaw = -1, Kawa = -1, Inny = -1;
    int Wybrany = -1;
    bool ZestawyWlaczone = false;
    int Odpowiedz = TxTools::idYes;
    QStringList Komunikaty;
};

TRELVO_NA_OBU_SILNIKACH(EdytorZestawuGastroTest);

TEST_P(EdytorZestawuGastroTest, SkladnikiITowaryPrzezSiatki)
{
    TQORListaSkladnikowWzorcaGastro lista(&Wykazy());
    lista.WczytajDlaTowaru(Zestaw);
    TFmQOREdytorZestawuGastro o(nullptr, lista, true);
    o.DostosujWszystkieKontrolki();
    o.show();
    ASSERT_EQ(o.GSkladniki->GetRowCount(), 1);
    EXPECT_EQ(o.GSkladnikiGetText(1, 0), u"<Dodaj nowy składnik>"_s);

    // Enter on the adding row adds a component; a long name is cut to 60.
    o.GSkladniki->setFocus();
    o.GSkladniki->SetRow(0);
    bool dalej = true;
    o.ObsluzEnter(o.GSkladniki, dalej, false);
    ASSERT_EQ(lista.PodajLiczbeSkladnikow(), 1);
    EXPECT_EQ(o.GSkladniki->GetRowCount(), 2);
    o.GSkladnikiAcceptText(1, 0, u"  "_s + QString(58, u'k') + u"  xxxxxxxxxx"_s);
    EXPECT_EQ(lista.PodajSkladnik(0)->PodajNazwe(), QString(58, u'k'));
    o.GSkladnikiAcceptText(3, 0, u"12,5"_s);
    EXPECT_EQ(lista.PodajSkladnik(0)->PodajCene(), *Currency::FromString(u"12.5"_s));
    o.GSkladnikiAcceptText(3, 0, u"abc"_s);
    EXPECT_EQ(lista.PodajSkladnik(0)->PodajCene(), *Currency::FromString(u"12.5"_s));
    // A price past what the columns hold, 307 digits among them, is refused naming the range; one at its end
    // is taken.
    for (const QString& tekst : {u"100 000 000 000"_s, u'1' + QString(306, u'0')}) {
        try {
            o.GSkladnikiAcceptText(3, 0, tekst);
            ADD_FAILURE() << "taken: " << tekst.left(20).toStdString();
        } catch (const EMException& e) {
            EXPECT_TRUE(e.MacMessage().endsWith(u"od -99 999 999 999,9999 do 99 999 999 999,9999"_s))
                << e.MacMessage().toStdString();
        }
        EXPECT_EQ(lista.PodajSkladnik(0)->PodajCene(), *Currency::FromString(u"12.5"_s));
    }
    o.GSkladnikiAcceptText(3, 0, u"99 999 999 999,9999"_s);
    EXPECT_EQ(lista.PodajSkladnik(0)->PodajCene(), *Currency::FromString(u"99999999999.9999"_s));
    o.GSkladnikiAcceptText(3, 0, u"12,5"_s);

    // Goods: a set is not offered, and refused when the user turned sets on in the list; a chosen goods joins
    // once.
    o.GSkladniki->SetRow(0);
    o.GTowary->setFocus();
    Wybrany = Inny;
    Kliknij(o, u"Dodaj");
    EXPECT_TRUE(Komunikaty.isEmpty()) << "no set among the goods offered";
    ZestawyWlaczone = true;
    Kliknij(o, u"Dodaj");
    Wybrany = Kawa;
    Kliknij(o, u"Dodaj");
    Kliknij(o, u"Dodaj");
    EXPECT_EQ(Komunikaty,
              (QStringList{u"Jako towar składnika nie można wybrać towaru typu zestaw.|48"_s,
                           u"Wybrany towar jest już na liście towarów tego skladnika.\nNależy wybrać "
                           u"inny towar.|48"_s}));
    ASSERT_EQ(lista.PodajSkladnik(0)->PodajLiczbeTowarow(), 1);
    EXPECT_EQ(o.GTowary->GetRowCount(), 2);
    EXPECT_EQ(o.GTowaryGetText(1, 0), u"Towar 801"_s);
    EXPECT_EQ(o.GTowaryGetText(1, 1), u"<Dodaj nowy towar>"_s);
    // Without prices per goods the goods show the component's price and cannot take one.
    EXPECT_EQ(o.GTowaryGetText(5, 0), u"12,50"_s);
    EXPECT_EQ(o.GTowaryGetEditStyle(5, 0), TMTextGrid::esNone);
    o.GSkladnikiButtonClick(6, 0, true);
    EXPECT_EQ(o.GTowaryGetEditStyle(5, 0), TMTextGrid::esSimple);
    EXPECT_EQ(o.GSkladnikiGetText(3, 0), u"0,00"_s);
    o.GTowaryAcceptText(5, 0, u"7"_s);
    if (const QString katalog = qEnvironmentVariable("TRELVO_ZDJECIA_KART"); !katalog.isEmpty())
        o.grab().save(katalog + u"/edytor_zestawu.png"_s);

    // A second, empty component stops the save with its number.
    o.GSkladniki->setFocus();
    Kliknij(o, u"Dodaj");
    o.GSkladnikiAcceptText(1, 1, u"   "_s);
    Komunikaty.clear();
    Kliknij(o, u"OK");
    EXPECT_EQ(Komunikaty, QStringList{u"Składnik numer 2 ma pustą nazwę.|48"_s});
    EXPECT_EQ(o.PodajWynikModalny(), 0);
    o.GSkladniki->SetRow(1);
    Kliknij(o, u"Usun");
    Komunikaty.clear();
    Kliknij(o, u"OK");
    EXPECT_EQ(Komunikaty, QStringList{u"Czy na pewno zapisać?|36"_s});
    EXPECT_EQ(o.PodajWynikModalny(), 1);

    // Sale options by their boxes and keys.
    Kliknij(o, u"StalaCena");
    EXPECT_FALSE(lista.StalaCena);
    Kliknij(o, u"JakoReceptura");
    Kliknij(o, u"StalaCena");
    EXPECT_TRUE(lista.JakoReceptura);
    EXPECT_TRUE(lista.StalaCena);
    EXPECT_TRUE(o.CbStalaCenaZestawu->isChecked());
    Kliknij(o, u"JakoZestaw");
    EXPECT_FALSE(lista.StalaCena);
}

// The check before saving, fault by fault in its order; a goods quantity of 0 is a fault also where the goods
// have prices of their own.
TEST_P(EdytorZestawuGastroTest, SprawdzenieSkladnikowPrzedZapisem)
{
    struct Przypadek {
        const char* opis;
        QString nazwa;
        int cena, ilosc;
        bool rozneCeny, stalaCena;
        int cenaTowaru, iloscTowaru;
        bool zTowarem;
        QString blad;
    };
    const Przypadek przypadki[] = {
        {"pusta nazwa", u" "_s, 5, 1, false, false, 5, 1, true, u"Składnik numer 1 ma pustą nazwę."_s},
        {"bez ceny", u"A"_s, 0, 1, false, false, 5, 1, true, u"Nie ustalono ceny składnika numer: 1."_s},
        {"bez ceny, stała cena", u"A"_s, 0, 1, false, true, 5, 1, true, QString()},
        {"ilość 0 staje się 1", u"A"_s, 5, 0, false, false, 5, 1, true, QString()},
        {"różne ceny bez ceny towaru", u"A"_s, 0, 1, true, false, 0, 1, true,
         u"Nie ustalono ceny towaru w składniku numer: 1"_s},
        {"różne ceny, ilość towaru 0", u"A"_s, 0, 1, true, false, 5, 0, true,
         u"Ilość towaru w składniku numer: 1 jest zerowa."_s},
        {"ilość towaru 0", u"A"_s, 5, 1, false, false, 5, 0, true,
         u"Ilość towaru w składniku numer: 1 jest zerowa."_s},
        {"bez towarów", u"A"_s, 5, 1, false, false, 5, 1, false,
         u"Składnik numer 1 nie ma przydzielonego żadnego towaru."_s},
    };
    for (const Przypadek& p : przypadki) {
        TQORListaSkladnikowWzorcaGastro lista(&Wykazy());
        lista.WczytajDlaTowaru(Zestaw);
        lista.StalaCena = p.stalaCena;
        TQORSkladnik* s = lista.DodajSkladnik();
        s->UstawNazwe(p.nazwa.trimmed());
        s->UstawCene(Currency::FromInt(p.cena));
        s->UstawIlosc(Currency::FromInt(p.ilosc));
        s->UstawRozneCeny(p.rozneCeny);
        if (p.zTowarem)
            s->DodajTowar(Kawa, u"Towar 801"_s, false, Currency::FromInt(p.iloscTowaru),
                          Currency::FromInt(p.cenaTowaru), true);
        TFmQOREdytorZestawuGastro o(nullptr, lista, true);
        EXPECT_EQ(o.SprawdzSkladniki(), p.blad) << p.opis;
        if (p.blad.isEmpty()) {
            EXPECT_EQ(s->PodajIlosc(), Currency::FromInt(p.ilosc > 0 ? p.ilosc : 1)) << p.opis;
        }
    }
}

TEST_P(EdytorZestawuGastroTest, UkrytePrzyciskiOpcjiMajaSwojeTeksty)
{
    const TJezykTestowy jezyk("QorWyDok_FQorEdZG\tStatBarButtonsJakoZestText_00001\tset\n"
                              "QorWyDok_FQorEdZG\tStatBarButtonsJakoReceText_00001\trecipe\n"
                              "QorWyDok_FQorEdZG\tStatBarButtonsStalaCenText_00001\tfixed\n");
    ASSERT_TRUE(jezyk.CzyWczytany());
    TQORListaSkladnikowWzorcaGastro lista(&Wykazy());
    TFmQOREdytorZestawuGastro o(nullptr, lista, true);
    QStringList teksty;
    for (const char16_t* n : {u"JakoZestaw", u"JakoReceptura", u"StalaCena"})
        teksty << o.PodajStatBar()->ButtonByName(QString::fromUtf16(n)).GetText();
    EXPECT_EQ(teksty, (QStringList{u"set"_s, u"recipe"_s, u"fixed"_s}));
}

// The keys a user walks the two grids with, and what the goods' unit and VAT rate make of the cells.
TEST_P(EdytorZestawuGastroTest, KlawiszeIKolumnySiatek)
{
    Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('kg', 2)"_s);
    const int kg = Baza().PobierzAutoId();
    Baza().ExecSQL(u"update Towar set JMId = :J, CenaDet = 10, Stawka = 2300 where TowId = :T"_s,
                   {{u"J"_s, kg}, {u"T"_s, Kawa}});
    TQORListaSkladnikowWzorcaGastro lista(&Wykazy());
    lista.WczytajDlaTowaru(Zestaw);
    TQORSkladnik* s = lista.DodajSkladnik();
    s->UstawNazwe(u"Napój"_s);
    s->UstawCene(Currency::FromInt(5));
    s->DodajTowar(Kawa, u"Kawa"_s, false, *Currency::FromString(u"1.5"_s), Currency::FromInt(4), false);
    lista.DodajSkladnik()->UstawNazwe(u"Deser"_s);
    TFmQOREdytorZestawuGastro o(nullptr, lista, true);
    o.resize(1119, 426);
    o.DostosujWszystkieKontrolki();
    o.show();
    o.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
    const auto klawisz = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    };
    const auto komorka = [](const TMTextGrid* g) { return std::pair{g->GetColumn(), g->GetRow()}; };

    // The unit's two decimals, a typed quantity rounded to them; the card price grossed up by 23 %.
    EXPECT_EQ(o.GTowaryGetText(3, 0), u"1,50"_s);
    o.GTowaryAcceptText(3, 0, u"1.239"_s);
    EXPECT_EQ(s->PodajIloscTowaru(0), *Currency::FromString(u"1.24"_s));
    s->UstawRozneCeny(true);
    s->UstawCeneZKartyTow(0, true);
    EXPECT_EQ(o.GTowaryGetText(5, 0), u"12,30"_s);
    QString edycja;
    o.GTowary->OnGetEditText(5, 0, edycja);
    EXPECT_EQ(edycja, u"4,00"_s);
    s->UstawRozneCeny(false);

    // The name columns fill what their panels leave.
    const auto szerokosc = [](TMHeader* h, int i) { return h->GetSections().GetItem(i)->GetWidth(); };
    int inne = 0;
    for (int i : {0, 3, 4, 5, 6, 7})
        inne += szerokosc(o.HSkladniki, i);
    EXPECT_EQ(szerokosc(o.HSkladniki, 1), o.PanSkladniki->width() - inne - 20);
    o.Splitter->setSizes({300, 819});
    QApplication::processEvents();
    EXPECT_EQ(szerokosc(o.HSkladniki, 1), o.PanSkladniki->width() - inne - 20);
    const auto inneTowarow = [&] {
        return szerokosc(o.HTowary, 0) + szerokosc(o.HTowary, 2) + szerokosc(o.HTowary, 3) +
               szerokosc(o.HTowary, 4) + szerokosc(o.HTowary, 5);
    };
    EXPECT_EQ(szerokosc(o.HTowary, 1), std::max(70, o.PanTowary->width() - inneTowarow() - 15));
    o.HTowary->GetSections().GetItem(0)->SetWidth(160);
    QApplication::processEvents();
    EXPECT_EQ(szerokosc(o.HTowary, 1), std::max(70, o.PanTowary->width() - inneTowarow() - 15));
    o.HTowary->GetSections().GetItem(0)->SetWidth(900);
    QApplication::processEvents();
    EXPECT_EQ(szerokosc(o.HTowary, 1), 70);

    // Up on the first row goes nowhere; Lp is never the cell, the name is.
    o.GSkladniki->setFocus();
    o.GSkladniki->SetCell(3, 0);
    klawisz(Qt::Key_Up);
    EXPECT_EQ(komorka(o.GSkladniki), std::pair(3, 0));
    EXPECT_EQ(QApplication::focusWidget(), o.GSkladniki);
    klawisz(Qt::Key_Left);
    EXPECT_EQ(komorka(o.GSkladniki), std::pair(1, 0));
    // Left from the name goes to the goods' last column, right from their last back to the name.
    klawisz(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), o.GTowary);
    EXPECT_EQ(o.GTowary->GetColumn(), 5);
    klawisz(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), o.GSkladniki);
    EXPECT_EQ(komorka(o.GSkladniki), std::pair(1, 0));
    // Right from the last column goes to the goods' name; left from it back to the components' last.
    o.GSkladniki->SetCell(7, 0);
    klawisz(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), o.GTowary);
    EXPECT_EQ(komorka(o.GTowary), std::pair(1, 0));
    klawisz(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), o.GSkladniki);
    EXPECT_EQ(komorka(o.GSkladniki), std::pair(7, 0));
    // Down from the goods' adding row and from the components' adding row stays in its grid.
    o.GTowary->setFocus();
    o.GTowary->SetCell(1, 1);
    klawisz(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), o.GTowary);
    EXPECT_EQ(komorka(o.GTowary), std::pair(1, 1));
    o.GSkladniki->setFocus();
    o.GSkladniki->SetCell(1, 2);
    klawisz(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), o.GSkladniki);
    // From the adding row up onto the last component's name.
    o.GSkladniki->SetCell(5, 2);
    klawisz(Qt::Key_Up);
    EXPECT_EQ(komorka(o.GSkladniki), std::pair(1, 1));

    // Enter opens the name's editor, takes the text and walks on past the hidden quantity to the price.
    o.GSkladniki->SetCell(1, 0);
    klawisz(Qt::Key_Return);
    ASSERT_TRUE(o.GSkladniki->GetEditing());
    QTest::keyClicks(QApplication::focusWidget(), u" Kawa"_s);
    klawisz(Qt::Key_Return);
    EXPECT_FALSE(o.GSkladniki->GetEditing());
    EXPECT_EQ(s->PodajNazwe(), u"Napój Kawa"_s);
    EXPECT_EQ(komorka(o.GSkladniki), std::pair(3, 0));
    // The check-box columns step on; the last one's editor-less Enter is the window's.
    o.GSkladniki->SetCell(4, 0);
    klawisz(Qt::Key_Return);
    EXPECT_EQ(komorka(o.GSkladniki), std::pair(5, 0));
    // Goods grid: the name steps on to the default mark, Enter on the quantity edits it.
    o.GTowary->setFocus();
    o.GTowary->SetCell(1, 0);
    klawisz(Qt::Key_Return);
    EXPECT_EQ(komorka(o.GTowary), std::pair(2, 0));
    klawisz(Qt::Key_Return);
    EXPECT_EQ(komorka(o.GTowary), std::pair(3, 0));
    klawisz(Qt::Key_Return);
    EXPECT_TRUE(o.GTowary->GetEditing());
    EXPECT_EQ(lista.PodajLiczbeSkladnikow(), 2);
}

// The current component's name is blue beside the highlighted cell, an adding row green and lime where the
// highlight stands; Dodaj acts only from a grid; the components keep their 150 px however the splitter goes.
TEST_P(EdytorZestawuGastroTest, KoloryDodawanieIPodzialOkna)
{
    TQORListaSkladnikowWzorcaGastro lista(&Wykazy());
    lista.WczytajDlaTowaru(Zestaw);
    TQORSkladnik* s = lista.DodajSkladnik();
    s->UstawNazwe(u"Napój"_s);
    s->DodajTowar(Kawa, u"Kawa"_s, false, Currency::FromInt(1), Currency::FromInt(4), false);
    TFmQOREdytorZestawuGastro o(nullptr, lista, true);
    o.DostosujWszystkieKontrolki();
    o.show();
    o.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
    const auto kolor = [](const TMTextGrid* g, int k, int w) {
        return g->model()->data(g->model()->index(w, k), Qt::ForegroundRole).value<QColor>();
    };
    const QColor niebieski(0, 0, 255), zielony(0, 128, 0), limonkowy(0, 255, 0);

    o.GSkladniki->SetCell(1, 0);
    o.GTowary->setFocus();
    EXPECT_EQ(kolor(o.GSkladniki, 1, 0), niebieski) << "the goods shown are this component's";
    o.GSkladniki->setFocus();
    EXPECT_NE(kolor(o.GSkladniki, 1, 0), niebieski) << "the highlighted cell keeps the highlight's text";
    o.GSkladniki->SetCell(3, 0);
    EXPECT_EQ(kolor(o.GSkladniki, 1, 0), niebieski);
    o.GSkladniki->SetCell(1, 1);
    EXPECT_EQ(kolor(o.GSkladniki, 1, 1), limonkowy);
    EXPECT_EQ(kolor(o.GSkladniki, 3, 1), zielony);
    o.GSkladniki->SetCell(1, 0);
    o.GTowary->setFocus();
    o.GTowary->SetCell(1, 1);
    EXPECT_EQ(kolor(o.GTowary, 1, 1), limonkowy);
    EXPECT_EQ(kolor(o.GTowary, 0, 1), zielony);

    // Away from the grids Dodaj is off and does nothing.
    TMStatusButton& dodaj = o.PodajStatBar()->ButtonByName(u"Dodaj"_s);
    EXPECT_TRUE(dodaj.GetEnabled());
    o.GTowary->clearFocus();
    o.UstawStanKontrolek();
    EXPECT_FALSE(dodaj.GetEnabled());
    EXPECT_FALSE(o.ObsluzPrzycisk(&dodaj, true, true));
    EXPECT_EQ(lista.PodajLiczbeSkladnikow(), 1);
    o.GSkladniki->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(dodaj.GetEnabled());

    // Dragged or stored, the components' panel is never narrower than 150.
    o.Splitter->setSizes({40, 1079});
    EXPECT_EQ(o.Splitter->sizes().value(0), 150);
    o.ZastosujUklad({60});
    EXPECT_EQ(o.Splitter->sizes().value(0), 150);
}

TEST_P(EdytorZestawuGastroTest, TylkoDoOdczytu)
{
    TQORListaSkladnikowWzorcaGastro lista(&Wykazy());
    lista.WczytajDlaTowaru(Zestaw);
    lista.DodajSkladnik()->DodajTowar(Kawa, u"Kawa"_s, false, Currency::FromInt(1), Currency::FromInt(3),
                                      true);
    TFmQOREdytorZestawuGastro o(nullptr, lista, false);
    o.DostosujWszystkieKontrolki();
    EXPECT_EQ(o.GSkladniki->GetRowCount(), 1);
    EXPECT_EQ(o.GSkladnikiGetEditStyle(1, 0), TMTextGrid::esNone);
    EXPECT_FALSE(o.PodajStatBar()->ButtonByName(u"OK"_s).GetEnabled());
    EXPECT_FALSE(o.RbJakoReceptura->isEnabled());
    Kliknij(o, u"Dodaj");
    EXPECT_EQ(lista.PodajLiczbeSkladnikow(), 1);
    // Esc closes without a question, though the list has changes.
    Kliknij(o, u"Anuluj");
    EXPECT_EQ(o.PodajWynikModalny(), 2);
    EXPECT_TRUE(Komunikaty.isEmpty());
}

TEST_P(EdytorZestawuGastroTest, ZOknaKartyZapisSkladnikow)
{
    QTimer::singleShot(0, [] {
        auto* o = dynamic_cast<TFmQOREdytorZestawuGastro*>(QApplication::activeModalWidget());
        ASSERT_NE(o, nullptr);
        o->Lista.DodajSkladnik()->DodajTowar(1, u"x"_s, false, Currency::FromInt(1), Currency(), false);
        o->Lista.PodajSkladnik(0)->UstawCene(Currency::FromInt(2));
        o->PodajStatBar()->DoButtonClick(&o->PodajStatBar()->ButtonByName(u"OK"_s));
    });
    TQORListaSkladnikowWzorcaGastro lista(&Wykazy());
    lista.WczytajDlaTowaru(Zestaw);
    EXPECT_EQ(PokazEdytorZestawuGastro(lista, true), 1);
    lista.Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from SkladnikWzorca where TowIdWzorca = :T"_s, {{u"T"_s, Zestaw}}), 1);
}
