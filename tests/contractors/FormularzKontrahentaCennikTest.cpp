#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/DmQORListaElementow.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "tests/contractors/FormularzKontrahentaTest.h"
#include "tests/support/OknoWyboru.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QHeaderView>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>
#include <map>

using namespace Qt::StringLiterals;

namespace
{

// The recipients' producer discounts kept per contractor id, as the discount objects would keep them.
class FormularzKontrahentaCennikTest : public FormularzKontrahentaTest
{
protected:
    void SetUp() override
    {
        FormularzKontrahentaTest::SetUp();
        if (IsSkipped())
            return;
        TUslugiFormularzaKontrahenta& u = TUslugiFormularzaKontrahenta::Biezace();
        u.RabatProducenta = [this](TDmQORKontrahent& k, bool dostawca, int p) -> std::optional<Currency> {
            auto& r = Rabaty[Klucz(k, dostawca)];
            return r.count(p) ? std::optional<Currency>(r[p]) : std::nullopt;
        };
        u.UstawRabatProducenta = [this](TDmQORKontrahent& k, bool dostawca, int p, std::optional<Currency> c) {
            auto& r = Rabaty[Klucz(k, dostawca)];
            if (c)
                r[p] = *c;
            else
                r.erase(p);
        };
        u.ProducenciZRabatem = [this](TDmQORKontrahent& k, bool dostawca) {
            QList<int> p;
            for (const auto& [id, rabat] : Rabaty[Klucz(k, dostawca)])
                p << id;
            return p;
        };
        u.KopiujCennik = [this](TDmQORKontrahent& cel, TDmQORKontrahent& zrodlo) {
            Rabaty[Klucz(cel, false)] = Rabaty[Klucz(zrodlo, false)];
        };
        u.WyczyscCennik = [this](TDmQORKontrahent& k) { Rabaty[Klucz(k, false)].clear(); };
        Wykazy()->ParametrWgNumeru(226)->SetAsInteger(1);
    }
    void TearDown() override
    {
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>({});
        FormularzKontrahentaTest::TearDown();
    }
    static int Klucz(TDmQORKontrahent& k, bool dostawca) { return k.PodajId() * 2 + (dostawca ? 1 : 0); }
    int Zapisz(const QString& nazwa, bool producent, bool odbiorca)
    {
        auto k = Nowy();
        k->Nowy();
        k->UstawNazwa(nazwa);
        k->UstawProducent(producent);
        k->UstawOdbiorca(odbiorca);
        return k->Zapisz();
    }
    static QStringList Nazwy(QTableView* siatka)
    {
        QStringList n;
        for (int i = 0; i < siatka->model()->rowCount(); ++i)
            n << siatka->model()->index(i, 1).data().toString();
        return n;
    }
    static QStringList Wiersze(QTableView* siatka)
    {
        QStringList w;
        for (int i = 0; i < siatka->model()->rowCount(); ++i)
            w << siatka->model()->index(i, 1).data().toString() + u'=' + siatka->model()->index(i, 0).data().toString();
        return w;
    }
    std::map<int, std::map<int, Currency>> Rabaty;
};

TRELVO_NA_OBU_SILNIKACH(FormularzKontrahentaCennikTest);

TEST_P(FormularzKontrahentaCennikTest, CopyReplacesTheListWithoutAskingAndClearingAsks)
{
    const int alfa = Zapisz(u"Alfa"_s, true, false);
    const int beta = Zapisz(u"Beta"_s, true, false);
    // A contractor that is no producer carries a discount all the same.
    const int obcy = Zapisz(u"Obcy"_s, false, false);
    const int zrodlo = Zapisz(u"Źródło"_s, false, true);
    const int cel = Zapisz(u"Cel"_s, false, true);
    Rabaty[zrodlo * 2] = {{alfa, Currency::FromRaw(1000)}, {obcy, Currency::FromRaw(2000)}};
    Rabaty[cel * 2] = {{beta, Currency::FromRaw(500)}};
    Rabaty[cel * 2 + 1] = {{alfa, Currency::FromRaw(300)}};
    QList<int> oferowani;
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>([&](TDmQORListaElementow& lista, int) {
        return std::make_unique<TOknoWyboru>([&lista, &oferowani, zrodlo](TOknoWyboru&) {
            lista.Wczytaj();
            oferowani.clear();
            for (int i = 0; i < lista.PodajIlosc(); ++i) {
                lista.UstawPozycje(i);
                oferowani << lista.PodajId();
            }
            return lista.ZnajdzElement(zrodlo, -1) ? int(TDmQORListaElementow::WynikOK)
                                                   : int(TDmQORListaElementow::WynikAnuluj);
        });
    });
    TPytania pytania;
    auto k = Nowy();
    k->Wczytaj(cel);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    o.PgCtrl->setCurrentWidget(o.TsRabaty);
    EXPECT_EQ(Wiersze(o.GrProducenci), (QStringList{u"Alfa=0 %"_s, u"Beta=5 %"_s}));
    Zrzut(o, u"kontrahent_rabaty"_s);

    o.PMIKopiujCennik->trigger();
    EXPECT_TRUE(pytania.Teksty.isEmpty());
    EXPECT_TRUE(oferowani.contains(zrodlo));
    EXPECT_FALSE(oferowani.contains(cel));
    EXPECT_EQ(Rabaty[cel * 2], Rabaty[zrodlo * 2]);
    // The supplier's discounts stay; a producer the list lacked comes at the end.
    EXPECT_EQ(Rabaty[cel * 2 + 1].size(), 1u);
    EXPECT_EQ(Wiersze(o.GrProducenci), (QStringList{u"Alfa=10 %"_s, u"Beta=0 %"_s, u"Obcy=20 %"_s}));

    pytania.Odpowiedz = TxTools::idNo;
    o.PMIWyczyscCennik->trigger();
    EXPECT_EQ(pytania.Teksty,
              QStringList{u"Czyszczenie cennika|Czy na pewno wyczyścić cały indywidualny cennik odbiorcy?"_s});
    EXPECT_EQ(Rabaty[cel * 2].size(), 2u);
    pytania.Odpowiedz = TxTools::idYes;
    o.PMIWyczyscCennik->trigger();
    EXPECT_TRUE(Rabaty[cel * 2].empty());
    EXPECT_EQ(Rabaty[cel * 2 + 1].size(), 1u);
    EXPECT_EQ(Wiersze(o.GrProducenci), (QStringList{u"Alfa=0 %"_s, u"Beta=0 %"_s, u"Obcy=0 %"_s}));

    // Off the discounts page the menu does nothing.
    o.PgCtrl->setCurrentWidget(o.TsOgolne);
    pytania.Teksty.clear();
    o.PMIWyczyscCennik->trigger();
    EXPECT_TRUE(pytania.Teksty.isEmpty());
}

TEST_P(FormularzKontrahentaCennikTest, NameTitleSortsAndTheCursorStaysInTheDiscountColumn)
{
    Zapisz(u"Alfa"_s, true, false);
    Zapisz(u"Beta"_s, true, false);
    Zapisz(u"Gamma"_s, true, false);
    auto k = Nowy();
    k->Nowy();
    k->UstawOdbiorca(true);
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    o.PgCtrl->setCurrentWidget(o.TsRabaty);
    const auto nazwy = [&] { return Nazwy(o.GrProducenci); };
    EXPECT_EQ(nazwy(), (QStringList{u"Alfa"_s, u"Beta"_s, u"Gamma"_s}));
    emit o.GrProducenci->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(nazwy(), (QStringList{u"Gamma"_s, u"Beta"_s, u"Alfa"_s}));
    emit o.GrProducenci->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(nazwy(), (QStringList{u"Gamma"_s, u"Beta"_s, u"Alfa"_s}));
    emit o.GrProducenci->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(nazwy(), (QStringList{u"Alfa"_s, u"Beta"_s, u"Gamma"_s}));

    for (QTableView* siatka : {o.GrProducenci, o.GrDostProd}) {
        siatka->setCurrentIndex(siatka->model()->index(1, 1));
        EXPECT_EQ(siatka->currentIndex().column(), 0);
        EXPECT_EQ(siatka->currentIndex().row(), 1);
    }
}

// A producer that carries the contractor's discount though it is no active producer stands in the list as it
// opened, and stays through a sort and a context filter, as the filter keeps it.
TEST_P(FormularzKontrahentaCennikTest, ProducersWithADiscountStayThroughASortAndAFilter)
{
    Zapisz(u"Alfa"_s, true, false);
    Zapisz(u"Beta"_s, true, false);
    const int zeta = Zapisz(u"Zeta"_s, false, false);
    Wykazy()->ParametrWgNumeru(227)->SetAsInteger(1);
    auto k = Nowy();
    k->Nowy();
    k->UstawOdbiorca(true);
    Rabaty[Klucz(*k, false)][zeta] = Currency::FromString(u"0.05"_s).value();
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    o.PgCtrl->setCurrentWidget(o.TsRabaty);
    const auto nazwy = [&] { return Nazwy(o.GrProducenci); };
    EXPECT_EQ(nazwy(), (QStringList{u"Alfa"_s, u"Beta"_s, u"Zeta"_s}));
    emit o.GrProducenci->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(nazwy(), (QStringList{u"Beta"_s, u"Alfa"_s, u"Zeta"_s}));

    QString szukany;
    TDmQORListaElementow::UstawEdycjeFiltrow(
        [&szukany](TDmQORListaElementow& lista, const QString&, const QString&, int, const QString&) {
            lista.FiltryKontekstowe.clear();
            auto& f = lista.FiltryKontekstowe.emplace_back(std::make_unique<TQORFiltrKontekstowy>(0));
            f->SkopiujDaneZ(*lista.PolaTekstowe, *lista.PolaLiczbowe, nullptr);
            f->PolaTekstowe.WybierzTakiePole(u"Nazwa"_s, true);
            f->FiltrowanieTekstu.SetSekwencja(szukany);
            return true;
        });
    const auto bezFiltrow = qScopeGuard([] { TDmQORListaElementow::UstawEdycjeFiltrow({}); });
    for (const auto& [tekst, oczekiwane] : std::vector<std::pair<QString, QStringList>>{
             {u"ZE"_s, {u"Zeta"_s}}, {u"a"_s, {u"Beta"_s, u"Alfa"_s, u"Zeta"_s}}, {u"lf"_s, {u"Alfa"_s}}}) {
        szukany = tekst;
        o.UstawStanKontrolek();
        ASSERT_TRUE(o.PodajStatBar()->ButtonByName(u"Kontekst"_s).DoClick());
        EXPECT_EQ(nazwy(), oczekiwane) << tekst.toStdString();
    }
}

} // namespace
