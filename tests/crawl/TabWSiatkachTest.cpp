// Tab in every grid with a cell editor, in each window that has one, opened as the program opens it on the
// crawl's seed, both engines, offscreen: a cell edited and left by Tab keeps the focus in its grid, and the
// digit typed next goes into the grid, never over a field of the window. A window whose grids the seed leaves
// without a row to type into gets the few rows they need first, so that no grid goes unchecked.

#include "app/ui/RejestracjaProgramu.h"
#include "config/DmQORWDWykazy.h"
#include "config/QORListaSterownikow.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORKraj.h"
#include "contractors/DmQORKthParam.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/DmQORListaKrajow.h"
#include "contractors/ui/FmQORNumeryRejestracyjne.h"
#include "devices/DmQORKasa.h"
#include "devices/DmQORListaKas.h"
#include "devices/ui/FmQORWykazKas.h"
#include "dialogs/ui/FmQORInwentaryzator.h"
#include "dialogs/ui/FmQORKonfiguracjaListyTekstow.h"
#include "dialogs/ui/FmQORNoweRozmiary2.h"
#include "exchange/DmQORInwentaryzator.h"
#include "framework/DmQORElement.h"
#include "framework/DmQORListaElementow.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORDefinicjaKodu.h"
#include "goods/DmQORListaArtykulow.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORTowar.h"
#include "goods/DmQORWzorzec.h"
#include "goods/QORListaSkladnikowWzorcaGastro.h"
#include "goods/QORSkladnik.h"
#include "goods/QORTowStratyMiesa.h"
#include "goods/ui/FmQOREdytorZestawuGastro.h"
#include "goods/ui/FmQORFormularzDefinicjiKodu.h"
#include "goods/ui/FmQORStratyTowaru.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MCfgGrid.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/DmQORListaHarmWpisow.h"
#include "pricing/QORRabatyNaWybraneTowary.h"
#include "pricing/ui/FmQORWykKontrRabatyIStCenyTowarow.h"
#include "tests/app/oknaprogramu/BudowyModulow.h"
#include "tests/crawl/BazaZasiewuCrawl.h"
#include "tests/crawl/ZasiewCrawl.h"
#include "tests/devices/SterownikTestowy.h"
#include "tests/support/BazaTest.h"
#include "users/DmQORListaUzytkownikow.h"
#include "users/DmQORUzytkownik.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>

using namespace Qt::StringLiterals;

namespace
{

class TabWSiatkach : public TBazaZasiewuCrawl
{
protected:
    TabWSiatkach() : TBazaZasiewuCrawl(true) {}

    void SetUp() override
    {
        TBazaZasiewuCrawl::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // A question a typed digit raises is answered No: the digit is only a probe.
        FPoprzednia =
            TxTools::UstawObslugeMsgBox([](const QString&, const QString&, int) { return TxTools::idNo; });
        FOdpowiedzUstawiona = true;
    }
    void TearDown() override
    {
        if (FOdpowiedzUstawiona)
            TxTools::UstawObslugeMsgBox(FPoprzednia);
        TBazaZasiewuCrawl::TearDown();
    }

    // The id of the first row of a list of kind T, -1 for an empty list.
    template <class T, class... A> int Pierwszy(A... argumenty)
    {
        auto lista = BudowyModulow::Lista<T>(*Wykazy, argumenty...);
        lista->Wczytaj();
        if (lista->PodajIlosc() == 0)
            return -1;
        lista->UstawPozycje(0);
        return lista->PodajId();
    }
    // A record of kind T, the stored one with `id` or a new one, of the test's configuration module or of
    // `wykazy`.
    template <class T> TDmQORWDBase::TModul<T> Rekord(int id, TDmQORWDWykazy* wykazy = nullptr)
    {
        auto r = TDmQORWDBase::Utworz<T>(nullptr, wykazy != nullptr ? wykazy : Wykazy.get());
        if (id >= 0)
            r->Wczytaj(id);
        else
            r->Nowy();
        return r;
    }

    TQORBazaDanych& B() { return *Wykazy->PodajBazeDanych(); }
    int PierwszyId(const QString& sql)
    {
        return B().GetPolaczenie().PierwszyWiersz(sql, {}).value(0).toInt();
    }
    // A configuration module of its own over the test's database: one that loaded `sterowniki`, or a chain's
    // head office's.
    TDmQORWDBase::TModul<TDmQORWDWykazy> Modul(TQORListaSterownikow* sterowniki, bool centrala = false)
    {
        if (centrala)
            Ustawienia::Instalacji()->setValue(u"Instalacja/CentralaSieci"_s, true);
        auto modul = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, sterowniki, &Baza());
        modul->WczytajWszystkieGrupy();
        Ustawienia::Instalacji()->remove(u"Instalacja/CentralaSieci"_s);
        return modul;
    }

    TxTools::TObslugaMsgBox FPoprzednia;
    bool FOdpowiedzUstawiona = false;
};

TRELVO_NA_OBU_SILNIKACH(TabWSiatkach);

QString Nazwa(const QWidget* w)
{
    if (w == nullptr)
        return u"nothing"_s;
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The grids of a window that take typed text: the text and data grids with a handler for it, every
// parameter grid.
std::vector<QTableView*> SiatkiZEdytorem(QWidget& okno)
{
    std::vector<QTableView*> siatki;
    // The text and data grids carry no meta-object of their own: a cast by it would take any table view.
    for (QTableView* s : okno.findChildren<QTableView*>()) {
        const auto* tekstowa = dynamic_cast<const TMTextGrid*>(s);
        const auto* danych = dynamic_cast<const TMDataGrid*>(s);
        if ((tekstowa != nullptr && tekstowa->OnAcceptText) || (danych != nullptr && danych->OnAcceptText) ||
            dynamic_cast<const TMCfgGrid*>(s) != nullptr)
            siatki.push_back(s);
    }
    return siatki;
}

// What the fields of the window outside `siatka` that take typing show.
std::map<QPointer<QWidget>, QString> Teksty(QWidget& okno, const QWidget& siatka)
{
    std::map<QPointer<QWidget>, QString> teksty;
    for (QWidget* w : okno.findChildren<QWidget*>()) {
        if (w == &siatka || siatka.isAncestorOf(w))
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(w); e != nullptr && !e->isReadOnly())
            teksty[w] = e->text();
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(w); s != nullptr && !s->isReadOnly())
            teksty[w] = s->text();
        else if (auto* t = qobject_cast<QPlainTextEdit*>(w); t != nullptr && !t->isReadOnly())
            teksty[w] = t->toPlainText();
        else if (auto* t = qobject_cast<QTextEdit*>(w); t != nullptr && !t->isReadOnly())
            teksty[w] = t->toPlainText();
    }
    return teksty;
}

bool WSiatce(const QWidget* siatka, const QWidget* w)
{
    return w != nullptr && (w == siatka || siatka->isAncestorOf(w));
}

// A digit typed on the first cell whose editor it opens, Tab, another digit: where the focus went and what
// the second digit replaced; empty when the focus stayed in the grid and nothing outside it changed.
// `otwarta` tells whether any cell took the first digit.
QString TabWSiatce(QWidget& okno, QTableView& siatka, bool& otwarta)
{
    otwarta = false;
    // The grid's page shown, as the user shows it before typing into it.
    for (QWidget* w = &siatka; w != nullptr && w != &okno; w = w->parentWidget())
        if (auto* strony = qobject_cast<QStackedWidget*>(w->parentWidget()))
            strony->setCurrentWidget(w);
    QApplication::processEvents();
    if (!siatka.isVisible() || !siatka.isEnabled())
        return {};
    QAbstractItemModel* model = siatka.model();
    for (int r = 0; r < std::min(model->rowCount(), 4) && !otwarta; ++r)
        for (int k = 0; k < model->columnCount() && !otwarta; ++k) {
            if (siatka.isColumnHidden(k))
                continue;
            siatka.setFocus();
            siatka.setCurrentIndex(model->index(r, k));
            QApplication::processEvents();
            if (QApplication::focusWidget() != &siatka)
                continue;
            QTest::keyClicks(&siatka, u"5"_s);
            QApplication::processEvents();
            otwarta = WSiatce(&siatka, QApplication::focusWidget()) && QApplication::focusWidget() != &siatka;
        }
    if (!otwarta)
        return {};
    const auto przed = Teksty(okno, siatka);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    QWidget* fokus = QApplication::focusWidget();
    QString blad;
    if (!WSiatce(&siatka, fokus))
        blad = u"Tab took the focus to "_s + Nazwa(fokus);
    if (fokus != nullptr && okno.isAncestorOf(fokus)) {
        QTest::keyClicks(fokus, u"7"_s);
        QApplication::processEvents();
    }
    // The window after the step, for a look by eye.
    if (qEnvironmentVariableIsSet("TRELVO_ZRZUTY"))
        okno.grab().save(QDir::temp().filePath(u"tab_%1_%2.png"_s.arg(
            QString::fromLatin1(okno.metaObject()->className()), siatka.objectName())));
    for (const auto& [pole, tekst] : przed)
        if (pole && pole->isVisible() && Teksty(okno, siatka)[pole] != tekst)
            blad += u"; the digit typed next replaced \""_s + tekst + u"\" of "_s + Nazwa(pole);
    // The probe's text dropped.
    if (WSiatce(&siatka, QApplication::focusWidget()) && QApplication::focusWidget() != &siatka)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    return blad;
}

// Runs `otworz`, which shows a window modally, and `wOknie` on the first window it shows; any window shown
// above that one meanwhile (a picker a typed text opened) is closed. False when no window showed.
bool WOknie(const std::function<void()>& otworz, const std::function<void(QDialog&)>& wOknie)
{
    QPointer<QDialog> okno;
    bool zrobione = false;
    QTimer czekaj;
    czekaj.setInterval(5);
    QObject::connect(&czekaj, &QTimer::timeout, [&] {
        auto* modalne = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (modalne == nullptr || modalne == okno)
            return;
        if (okno) {
            modalne->reject();
            return;
        }
        okno = modalne;
        okno->activateWindow();
        QTest::qWaitForWindowActive(okno);
        QApplication::processEvents();
        wOknie(*okno);
        zrobione = true;
        if (okno)
            okno->QDialog::done(2);
    });
    czekaj.start();
    otworz();
    return zrobione;
}

// A driver of the kind that describes two text parameters in every set it is asked for.
std::unique_ptr<TSterownikTestowy> SterownikZParametrami(int rodzaj, const QString& typ)
{
    auto s = std::make_unique<TSterownikTestowy>(rodzaj, typ, u"Sterownik "_s + typ);
    s->QORDLLParametr = [typ](int, int i, QString& nazwa, QString& tytul, QString& domyslna, QString&,
                              QString&, int&) {
        if (i > 1)
            return 0;
        nazwa = tytul = typ + u"_P%1"_s.arg(i);
        domyslna = u"x"_s;
        return 1;
    };
    return s;
}

struct TOkno {
    const char* Nazwa;
    // The grids that take typed text in it, each of which a typed digit must reach.
    QStringList Siatki;
    std::function<void()> Otworz;
    // What the user does first so that the grid has a row to type into.
    std::function<void(QDialog&)> Przygotuj = {};
};

TEST_P(TabWSiatkach, TabInAGridWithAnEditorStaysInTheGrid)
{
    TDmQORWDWykazy* w = Wykazy.get();
    const int towar = Pierwszy<TDmQORListaTowarow>();
    const int drugiTowar = PierwszyId(u"select max(TowId) as Id from Towar"_s);
    const int kontrahent = ZasiewCrawl::StalyKlient(B());
    const int magazyn = PierwszyId(u"select min(MagId) as Id from Magazyn"_s);
    const int sklep = PierwszyId(u"select min(SklepId) as Id from Sklep"_s);
    const auto karta = [](auto rekord) {
        return [rekord = std::shared_ptr(std::move(rekord))] { rekord->Edytuj(); };
    };

    // The rows the seed leaves out, each stored by its own module. A till of the sales floor and a cashier
    // given it, who types his own number for it.
    w->PodajParametr(252)->SetValue(u"2"_s);
    BudowyModulow::Zapisz<TDmQORKasa>(*w, [magazyn](TDmQORKasa& r) {
        r.UstawMagId(magazyn);
        r.UstawNumer(2);
        r.UstawNazwe(u"Kasa sali"_s);
        r.UstawRodzaj(1);
    });
    BudowyModulow::Zapisz<TDmQORUzytkownik>(*w, [](TDmQORUzytkownik& r) {
        r.UstawIdentyfikator(u"KASJER"_s);
        r.UstawNazwisko(u"Jan Kasjer"_s);
        r.Uprawnienia << Uprawnienie::ObslugaNaKasach;
        r.UstawKasePrzydzielona(0, true);
    });
    // A gastronomy set of the last goods item: a component of two goods.
    {
        TQORListaSkladnikowWzorcaGastro zapis(w);
        zapis.WczytajDlaTowaru(drugiTowar);
        TQORSkladnik& skladnik = *zapis.DodajSkladnik();
        skladnik.UstawNazwe(u"Dodatki"_s);
        skladnik.UstawIlosc(Currency::FromInt(1));
        skladnik.DodajTowar(towar, u"Pierwszy"_s, true, Currency::FromInt(1), Currency(), true);
        skladnik.DodajTowar(drugiTowar, u"Drugi"_s, true, Currency::FromInt(2), Currency(), false);
        zapis.Zapisz();
    }
    // The recipient's discount and fixed price on the two goods.
    w->PodajParametr(227)->SetValue(u"1"_s);
    w->PodajParametr(228)->SetValue(u"1"_s);
    {
        TQORRabatyNaWybraneTowary rabaty(w, kontrahent);
        rabaty.Wczytaj();
        rabaty.UstawRabatTowaru(towar, Currency::FromInt(5));
        rabaty.UstawStalaCene(drugiTowar, Currency::FromDouble(3.5));
        rabaty.Zapisz();
    }
    // The loss kind the head office's goods card gives an exception for the chain's shop.
    Baza().ZapiszWartoscKonfiguracji(u"RodzajeStratMiesa"_s, u"S000_Nazwa"_s, u"Ubytek"_s);
    auto centrala = Modul(nullptr, true);
    auto towarStrat = Rekord<TDmQORTowar>(towar, centrala.get());
    towarStrat->PodajNormeStrat(towarStrat->UstawNormeStrat(0, false, 0.02))->UstawNormeSklepu(sklep, 0.03);
    towarStrat->Zapisz();
    towarStrat = Rekord<TDmQORTowar>(towar, centrala.get());
    // A fiscal printer and a stock-taking collector whose drivers the installation loaded.
    const auto drukarka = SterownikZParametrami(5, u"DF_PROBA"_s);
    drukarka->LiczbaStawek = 3;
    const auto kolektor = SterownikZParametrami(3, u"INW_PROBA"_s);
    TQORListaSterownikow sterowniki;
    sterowniki << drukarka.get() << kolektor.get();
    auto zeSterownikami = Modul(&sterowniki);
    BudowyModulow::Zapisz<TDmQORKasa>(*zeSterownikami, [magazyn](TDmQORKasa& r) {
        r.UstawMagId(magazyn);
        r.UstawNumer(2);
        r.UstawNazwe(u"Drukarka zaplecza"_s);
        r.UstawRodzaj(TDmQORKasa::RodzajDrukarkiFiskalnej);
        r.UstawTyp(u"DF_PROBA"_s);
    });
    auto inwentaryzator = TDmQORWDBase::Utworz<TDmQORInwentaryzator>(nullptr, zeSterownikami.get());
    inwentaryzator->UstawTypUrzadzenia(kolektor->Nazwa);

    auto towary = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, w);
    auto artykul = Rekord<TDmQORArtykul>(Pierwszy<TDmQORListaArtykulow>());
    auto odbiorca = Rekord<TDmQORKontrahent>(kontrahent);
    auto producenci = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, w);
    // The price-level change on the devices, whose caller gives the list the level to set.
    auto kasy = TDmQORWDBase::Utworz<TDmQORListaKas>(nullptr, w, 12, nullptr);
    kasy->CfgKontekst.AddParam(u"PoziomCen"_s, u"0"_s);
    TQORListaSkladnikowWzorcaGastro zestaw(w);
    zestaw.WczytajDlaTowaru(drugiTowar);
    QStringList teksty{u"Kurier A"_s, u"Kurier B"_s};
    TMacSetOfIntegers zaznaczone;
    // The sizes the wizard's first step makes: two new goods of the article.
    auto rozmiary = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, true, w);
    rozmiary->OtworzPusta();
    for (const QString& rozmiar : {u"M"_s, u"L"_s}) {
        rozmiary->UstawPozycje(rozmiary->DodajPustyWiersz());
        auto& t = *static_cast<TDmQORTowar*>(rozmiary->PodajElement());
        t.UstawNazwe(u"Sok "_s + rozmiar);
        t.UstawKod(u"2000000000"_s + rozmiar);
    }

    const TOkno okna[] = {
        {"FmQORFormularzUzytkownika",
         {u"GrKasy"_s},
         karta(Rekord<TDmQORUzytkownik>(PierwszyId(u"select UzId as Id from Uzytkownik where Identyfikator = "
                                                   "'KASJER'"_s)))},
        {"FmQOREdytorZestawuGastro",
         {u"GSkladniki"_s, u"GTowary"_s},
         [&] { PokazEdytorZestawuGastro(zestaw, true); }},
        {"FmQORFormularzTowaru", {u"GrDodKody"_s, u"GrStany"_s}, karta(Rekord<TDmQORTowar>(towar))},
        {"FmQORStratyTowaru",
         {u"GrSklepy"_s},
         [&] { TFmQORStratyTowaru::Pokaz(*towarStrat, 0, true, nullptr); }},
        {"FmQORFormularzDefinicjiKodu",
         {u"GrSkladniki"_s},
         karta(Rekord<TDmQORDefinicjaKodu>(-1)),
         [](QDialog& o) { dynamic_cast<TFmQORFormularzDefinicjiKodu&>(o).DodajNowySkladnik(); }},
        {"FmQORFormularzParametru",
         {u"GrWartosci"_s},
         karta(Rekord<TDmQORParametr>(Pierwszy<TDmQORListaParametrow>()))},
        {"FmQORFormularzKthParam", {u"GrWartosci"_s}, karta(Rekord<TDmQORKthParam>(-1))},
        {"FmQORNumeryRejestracyjne", {u"GrNumery"_s}, [&] { PokazNumeryRejestracyjne(*odbiorca, true); }},
        {"FmQORFormularzKraju", {u"GrStawki"_s}, karta(Rekord<TDmQORKraj>(Pierwszy<TDmQORListaKrajow>()))},
        {"FmQORNoweRozmiary2",
         {u"GrRozmiary"_s},
         [&] { TFmQORNoweRozmiary2::Pokaz(*artykul, *rozmiary, nullptr, zaznaczone); }},
        {"FmQORFormularzWzorca", {u"GrPozycje"_s}, karta(Rekord<TDmQORWzorzec>(ZasiewCrawl::Receptura(B())))},
        {"FmQORKonfiguracjaListyTekstow",
         {u"GrTeksty"_s},
         [&] {
             TFmQORKonfiguracjaListyTekstow::KonfigurujListeTekstow(teksty, u"Kurierzy"_s, u"Kurier"_s, {},
                                                                    true);
         }},
        {"FmQORFormularzKasy",
         {u"GrParametry"_s, u"GrStawki"_s},
         karta(Rekord<TDmQORKasa>(PierwszyId(u"select KasaId as Id from Kasa where Typ = 'DF_PROBA'"_s),
                                  zeSterownikami.get()))},
        {"FmQORWykKontrRabatyIStCenyTowarow",
         {u"GrDane"_s},
         [&] { PokazRabatyIStaleCeny(w, *odbiorca, *producenci); }},
        {"FmQORWykazKas",
         {u"GrParametry"_s},
         [&] {
             TFmQORWykazKas okno(nullptr, kasy.get(), 0);
             okno.Przygotuj(true);
             okno.ShowModal();
         }},
        {"FmQORInwentaryzator",
         {u"GrParametry"_s},
         [&] { TFmQORInwentaryzator::KonfigurujInwentaryzator(*inwentaryzator); }},
        {"FmQORFormularzHarmWpisu",
         {u"GrCeny"_s},
         karta(Rekord<TDmQORHarmWpis>(Pierwszy<TDmQORListaHarmWpisow>()))},
    };
    for (const TOkno& o : okna) {
        SCOPED_TRACE(o.Nazwa);
        // A grid that takes typed text and that no digit reached fails as a fault would: unchecked, it
        // would pass whatever Tab did in it.
        QStringList znalezione, zbadane;
        EXPECT_TRUE(WOknie(o.Otworz, [&](QDialog& okno) {
            if (o.Przygotuj)
                o.Przygotuj(okno);
            for (QTableView* siatka : SiatkiZEdytorem(okno)) {
                bool otwarta = false;
                const QString blad = TabWSiatce(okno, *siatka, otwarta);
                EXPECT_TRUE(blad.isEmpty()) << Nazwa(siatka).toStdString() << ": " << blad.toStdString();
                znalezione << Nazwa(siatka);
                if (otwarta)
                    zbadane << Nazwa(siatka);
            }
        })) << "did not open";
        std::cout << o.Nazwa << ": " << zbadane.join(u", "_s).toStdString() << std::endl;
        znalezione.sort();
        zbadane.sort();
        QStringList oczekiwane = o.Siatki;
        oczekiwane.sort();
        EXPECT_EQ(znalezione.join(u", "_s).toStdString(), oczekiwane.join(u", "_s).toStdString())
            << "the grids that take typed text";
        EXPECT_EQ(zbadane.join(u", "_s).toStdString(), znalezione.join(u", "_s).toStdString())
            << "the grids a typed digit reached";
    }
}

} // namespace
