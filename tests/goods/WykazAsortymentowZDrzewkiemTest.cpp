#include "framework/OknoWykazu.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/QORAsTreeNode.h"
#include "goods/ui/FmQORDrzewkoAsortymentow.h"
#include "goods/ui/FmQORFormularzAsortymentu.h"
#include "goods/ui/FmQORWykazAsortymentowZDrzewkiem.h"
#include "goods/ui/FmQORWykazSlownika.h"
#include "goods/ui/ModelDrzewkaAsortymentow.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/FormularzeSlownikowTest.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QSettings>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

using TOkno = TFmQORWykazAsortymentowZDrzewkiem;

class WykazAsortymentowZDrzewkiemTest : public FormularzeSlownikowTest
{
protected:
    void SetUp() override
    {
        FormularzeSlownikowTest::SetUp();
        if (IsSkipped())
            return;
        ZPrawami({7});
        Baza().ExecSQL(u"delete from Zasob where Tabela = 1052"_s);
        Baza().ExecSQL(u"delete from Asort"_s);
        // Alfa (Abc, Xyz (Gamma)), Beta
        Alfa = Nowy(u"Alfa"_s);
        Abc = Nowy(u"Abc"_s, Alfa);
        Xyz = Nowy(u"Xyz"_s, Alfa);
        Gamma = Nowy(u"Gamma"_s, Xyz);
        Beta = Nowy(u"Beta"_s);
        FLista = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, &W());
    }
    void TearDown() override
    {
        TFmQORDrzewkoAsortymentow::UstawZegar(nullptr);
        FLista.reset();
        FormularzeSlownikowTest::TearDown();
    }
    int Nowy(const QString& nazwa, int rodzic = -1, bool ukryty = false)
    {
        auto a = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, &W());
        a->UstawNazwe(nazwa);
        if (rodzic >= 0)
            a->UstawRodzica(rodzic);
        a->UstawUkrytyNaPanelach(ukryty);
        return a->Zapisz();
    }
    std::unique_ptr<TOkno> Okno(int tryb) { return OtworzWykaz<TOkno>(*FLista, tryb); }
    // The visible rows as names indented two blanks per level.
    static QStringList Wiersze(TFmQORDrzewkoAsortymentow& d)
    {
        QStringList w;
        for (int i = 0; i < d.PodajModel()->rowCount(); ++i)
            w << QString(d.PodajPoziom(i) * 2, u' ') + d.PodajTekst(u"Nazwa"_s, i);
        return w;
    }
    static int Wiersz(TFmQORDrzewkoAsortymentow& d, const QString& nazwa, int rodzaj = -1)
    {
        for (int i = 0; i < d.PodajLiczbeWierszy(); ++i)
            if (d.PodajWezel(i)->Nazwa == nazwa && (rodzaj < 0 || d.PodajWezel(i)->Rodzaj == rodzaj))
                return i;
        return -1;
    }
    static void Idz(TOkno& okno, const QString& nazwa, int rodzaj = -1)
    {
        TFmQORDrzewkoAsortymentow& d = *okno.PodajDrzewko();
        const int w = Wiersz(d, nazwa, rodzaj);
        ASSERT_GE(w, 0) << nazwa.toStdString();
        d.UstawBiezacyWiersz(w);
        okno.UstawStanKontrolek();
    }
    static TMStatusButton& Przycisk(TOkno& okno, const char* nazwa)
    {
        return FormularzeSlownikowTest::Przycisk(okno, okno.PodajStatBar(), nazwa);
    }
    static void Rozwin(TFmQORDrzewkoAsortymentow& d, const QString& nazwa)
    {
        d.GrAsortymentyExpandOrCollapseTreeBranch(Wiersz(d, nazwa), true);
    }

    int Alfa = -1, Abc = -1, Xyz = -1, Gamma = -1, Beta = -1;
    TDmQORWDBase::TModul<TDmQORListaAsortymentow> FLista;
};

TRELVO_NA_OBU_SILNIKACH(WykazAsortymentowZDrzewkiemTest);

TEST_P(WykazAsortymentowZDrzewkiemTest, TheGridIsOneModelOverTheVisibleRowsWithTheirTexts)
{
    auto okno = Okno(0);
    TFmQORDrzewkoAsortymentow& d = *okno->PodajDrzewko();
    QAbstractItemModelTester tester(d.PodajModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(okno->windowTitle(), u"Asortymenty / znaleziono: 5"_s);
    EXPECT_EQ(Wiersze(d), (QStringList{u"<wszystkie asortymenty>"_s, u"  Alfa"_s, u"  Beta"_s}));
    Rozwin(d, u"Alfa"_s);
    Rozwin(d, u"Xyz"_s);
    EXPECT_EQ(Wiersze(d), (QStringList{u"<wszystkie asortymenty>"_s, u"  Alfa"_s, u"    Abc"_s, u"    Xyz"_s,
                                       u"      Gamma"_s, u"  Beta"_s}));
    // The caption counts assortments, not the rows shown.
    EXPECT_EQ(okno->windowTitle(), u"Asortymenty / znaleziono: 5"_s);
    TModelDrzewkaAsortymentow& m = *d.PodajModel();
    const int nazwa = d.HdAsortymenty->GetSections().Find(u"Nazwa"_s)->GetIndex();
    const int id = d.HdAsortymenty->GetSections().Find(u"AsId"_s)->GetIndex();
    const int etykiety = d.HdAsortymenty->GetSections().Find(u"BezAutoEtykiet"_s)->GetIndex();
    const int xyz = Wiersz(d, u"Xyz"_s);
    EXPECT_EQ(m.index(xyz, id).data().toString(), QString::number(Xyz));
    EXPECT_EQ(m.index(0, id).data().toString(), QString());
    EXPECT_EQ(m.index(xyz, etykiety).data().toString(), u"DRUKOWANE"_s);
    EXPECT_EQ(m.index(0, etykiety).data().toString(), QString());
    EXPECT_EQ(m.index(xyz, nazwa).data(TModelDrzewkaAsortymentow::RolaPoziomu).toInt(), 2);
    EXPECT_TRUE(m.index(xyz, nazwa).data(TModelDrzewkaAsortymentow::RolaRozwijalny).toBool());
    EXPECT_FALSE(
        m.index(Wiersz(d, u"Abc"_s), nazwa).data(TModelDrzewkaAsortymentow::RolaRozwijalny).toBool());
    // Outside the marking modes there are no check boxes.
    EXPECT_FALSE(m.index(xyz, nazwa).data(Qt::CheckStateRole).isValid());
    // The selected root is grey on the dark background; the rows below the current one are tinted.
    d.UstawBiezacyWiersz(0);
    EXPECT_EQ(m.index(0, nazwa).data(Qt::ForegroundRole).value<QColor>(), QColor(175, 175, 175));
    EXPECT_EQ(m.index(0, nazwa).data(Qt::BackgroundRole).value<QColor>(), QColor(47, 79, 95));
    d.UstawBiezacyWiersz(xyz);
    const QColor gamma = m.index(Wiersz(d, u"Gamma"_s), nazwa).data(Qt::BackgroundRole).value<QColor>();
    EXPECT_TRUE(gamma == QColor(223, 223, 255) || gamma == QColor(223, 223, 215));
    const QColor beta = m.index(Wiersz(d, u"Beta"_s), nazwa).data(Qt::BackgroundRole).value<QColor>();
    EXPECT_TRUE(beta == QColor(Qt::white) || beta == QColor(255, 255, 215));
}

TEST_P(WykazAsortymentowZDrzewkiemTest, AReloadKeepsTheBranchesAndTheCurrentRowOrItsNearestAncestor)
{
    auto okno = Okno(0);
    TFmQORDrzewkoAsortymentow& d = *okno->PodajDrzewko();
    Rozwin(d, u"Alfa"_s);
    Rozwin(d, u"Xyz"_s);
    Idz(*okno, u"Gamma"_s);
    okno->Odswiez(true);
    EXPECT_EQ(Wiersze(d).size(), 6);
    EXPECT_EQ(d.PodajBiezacyWezel()->Nazwa, u"Gamma"_s);
    // The current assortment deleted meanwhile: the cursor goes to its nearest ancestor left.
    UsunAsortyment(Baza(), Gamma);
    Baza().ExecSQL(u"delete from Zasob where Tabela = 1052 and Id = :I"_s, {{u"I"_s, Xyz}});
    UsunAsortyment(Baza(), Xyz);
    okno->Odswiez(true);
    ASSERT_NE(d.PodajBiezacyWezel(), nullptr);
    EXPECT_EQ(d.PodajBiezacyWezel()->Nazwa, u"Alfa"_s);
    EXPECT_EQ(okno->windowTitle(), u"Asortymenty / znaleziono: 3"_s);
}

TEST_P(WykazAsortymentowZDrzewkiemTest, OKOnTheRootDoesNothingWhenChoosingOneAndChoosesAllWhenOneOrAll)
{
    {
        auto okno = Okno(1);
        EXPECT_EQ(okno->windowTitle(), u"Wybierz asortyment / znaleziono: 5"_s);
        okno->PodajDrzewko()->UstawBiezacyWiersz(0);
        okno->UstawStanKontrolek();
        EXPECT_FALSE(Przycisk(*okno, "OK").GetEnabled());
        okno->Nacisnij(u"OK"_s);
        EXPECT_EQ(okno->PodajWynikModalny(), 0);
        EXPECT_TRUE(okno->isVisible());
        Idz(*okno, u"Beta"_s);
        okno->Nacisnij(u"OK"_s);
        EXPECT_EQ(okno->PodajWynikModalny(), TDmQORListaElementow::WynikOK);
        EXPECT_EQ(FLista->PodajId(), Beta);
    }
    auto okno = Okno(2);
    okno->PodajDrzewko()->UstawBiezacyWiersz(0);
    okno->UstawStanKontrolek();
    // "Wszystko" never acts here: the root row is the choice of all.
    EXPECT_FALSE(Przycisk(*okno, "Wszystko").GetVisible());
    okno->Nacisnij(u"OK"_s);
    EXPECT_EQ(okno->PodajWynikModalny(), TDmQORListaElementow::WynikWszystkie);
}

TEST_P(WykazAsortymentowZDrzewkiemTest, ChoosingManyIsTheFlatList)
{
    for (int tryb : {3, 4}) {
        std::unique_ptr<TOknoWykazu> okno = FLista->UtworzOkno(tryb);
        EXPECT_NE(dynamic_cast<TFmQORWykazSlownika*>(okno.get()), nullptr);
    }
    for (int tryb : {0, 1, 2, 5, 6}) {
        std::unique_ptr<TOknoWykazu> okno = FLista->UtworzOkno(tryb);
        EXPECT_NE(dynamic_cast<TOkno*>(okno.get()), nullptr);
    }
}

TEST_P(WykazAsortymentowZDrzewkiemTest, EnterMarksASubtreeAndConfirmsWhenPressedAgain)
{
    auto okno = Okno(5);
    TFmQORDrzewkoAsortymentow& d = *okno->PodajDrzewko();
    TModelDrzewkaAsortymentow& m = *d.PodajModel();
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(okno->windowTitle(), u"Wybierz asortymenty / znaleziono: 5"_s);
    EXPECT_TRUE(d.GrRazemKodow->isVisible());
    Rozwin(d, u"Alfa"_s);
    // Marking always shows the pseudo branches, through which a branch's own goods are marked.
    EXPECT_EQ(Wiersze(d),
              (QStringList{u"<wszystkie asortymenty>"_s, u"  Alfa"_s, u"    <bez podasortymentów>"_s,
                           u"    Abc"_s, u"    Xyz"_s, u"  Beta"_s}));
    const int nazwa = d.HdAsortymenty->GetSections().Find(u"Nazwa"_s)->GetIndex();
    Idz(*okno, u"Alfa"_s);
    OknaTestowe::Klawisz(d.GrAsortymenty, Qt::Key_Return);
    TMacSetOfCoords& z = okno->PodajZaznaczone();
    EXPECT_EQ(z.GetCount(), 4);
    for (int id : {Alfa, Abc, Xyz, Gamma})
        EXPECT_TRUE(z.Contains(-1, id)) << id;
    EXPECT_EQ(m.index(Wiersz(d, u"Alfa"_s), nazwa).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(m.index(0, nazwa).data(Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
    EXPECT_EQ(d.PodajTekstRazem(u"Nazwa"_s), u"Asortymentów 4"_s);
    EXPECT_EQ(okno->PodajWynikModalny(), 0);
    // Enter on another row replaces the marks.
    Idz(*okno, u"Abc"_s);
    OknaTestowe::Klawisz(d.GrAsortymenty, Qt::Key_Return);
    EXPECT_EQ(z.GetCount(), 1);
    EXPECT_EQ(okno->PodajWynikModalny(), 0);
    OknaTestowe::Klawisz(d.GrAsortymenty, Qt::Key_Return);
    EXPECT_EQ(okno->PodajWynikModalny(), TDmQORListaElementow::WynikOK);
}

TEST_P(WykazAsortymentowZDrzewkiemTest, AReadOnlyHostsCheckBoxesChangeNothing)
{
    FLista->PseudoGalezie = true;
    FLista->Rozwiniete->Add(-1);
    FLista->Wczytaj();
    QWidget host;
    auto* panel = new QWidget(&host);
    new QVBoxLayout(panel);
    TMacSetOfCoords zaznaczone;
    zaznaczone.Add(-1, Beta);
    auto* d = new TFmQORDrzewkoAsortymentow(nullptr, false, nullptr, nullptr, panel, FLista.get());
    int zmiany = 0;
    d->OnPodajZaznaczone = [&](TFmQORDrzewkoAsortymentow&, TMacSetOfCoords*& z) { z = &zaznaczone; };
    d->OnZmianaZaznaczenia = [&](TFmQORDrzewkoAsortymentow&) { ++zmiany; };
    d->OdswiezDrzewko();
    TModelDrzewkaAsortymentow& m = *d->PodajModel();
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const int beta = Wiersz(*d, u"Beta"_s);
    const int alfa = Wiersz(*d, u"Alfa"_s);
    EXPECT_EQ(m.index(beta, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(d->PodajTekstRazem(u"Nazwa"_s), u"Asortymentów 1"_s);
    d->UstawTylkoDoOdczytu(true);
    EXPECT_FALSE(m.setData(m.index(alfa, 0), int(Qt::Checked), Qt::CheckStateRole));
    EXPECT_EQ(zaznaczone.GetCount(), 1);
    EXPECT_EQ(zmiany, 0);
    d->UstawTylkoDoOdczytu(false);
    EXPECT_TRUE(m.setData(m.index(alfa, 0), int(Qt::Checked), Qt::CheckStateRole));
    EXPECT_EQ(zaznaczone.GetCount(), 5);
    EXPECT_EQ(zmiany, 1);
    // Without any assortment only the root is left, its box grey.
    zaznaczone.Clear();
    Baza().ExecSQL(u"delete from Zasob where Tabela = 1052"_s);
    Baza().ExecSQL(u"delete from Asort"_s);
    d->Zablokuj(false);
    FLista->Wczytaj();
    d->Odblokuj();
    EXPECT_EQ(d->PodajLiczbeWierszy(), 1);
    EXPECT_EQ(m.index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
    delete d;
}

TEST_P(WykazAsortymentowZDrzewkiemTest, AddingPlacesTheNewAssortmentUnderTheCurrentRow)
{
    auto dodaj = [&](TOkno& okno, const QString& nazwa) {
        OknaTestowe::TOdpowiedzi odpowiedzi({6});
        OknaTestowe::PodczasOkna<TFmQORFormularzAsortymentu>([nazwa](TFmQORFormularzAsortymentu& f) {
            QApplication::setActiveWindow(&f);
            f.EdNazwa->setText(nazwa);
            Zatwierdz(f.EdNazwa, f.MEdMarza);
            OknaTestowe::Klawisz(&f, Qt::Key_F2);
            if (f.isVisible())
                f.done(2);
        });
        okno.Nacisnij(u"Ins"_s);
    };
    FLista->PseudoGalezie = true;
    auto okno = Okno(0);
    TFmQORDrzewkoAsortymentow& d = *okno->PodajDrzewko();
    okno->PodajDrzewko()->UstawBiezacyWiersz(0);
    okno->UstawStanKontrolek();
    dodaj(*okno, u"Nowy główny"_s);
    ASSERT_NE(d.PodajBiezacyWezel(), nullptr);
    EXPECT_EQ(d.PodajBiezacyWezel()->Nazwa, u"Nowy główny"_s);
    EXPECT_EQ(d.PodajBiezacyWezel()->Rodzic->Rodzaj, TQORAsTreeNode::Korzen);
    // On a leaf the leaf becomes a branch with the new assortment below it, shown expanded.
    Idz(*okno, u"Beta"_s);
    dodaj(*okno, u"Pod Betą"_s);
    ASSERT_NE(d.PodajBiezacyWezel(), nullptr);
    EXPECT_EQ(d.PodajBiezacyWezel()->Nazwa, u"Pod Betą"_s);
    EXPECT_EQ(d.PodajBiezacyWezel()->Rodzic->Nazwa, u"Beta"_s);
    EXPECT_EQ(d.PodajBiezacyWezel()->Rodzic->Rodzaj, TQORAsTreeNode::Galaz);
    // Not on a pseudo branch.
    Idz(*okno, u"<bez podasortymentów>"_s);
    EXPECT_FALSE(Przycisk(*okno, "Ins").GetEnabled());
}

TEST_P(WykazAsortymentowZDrzewkiemTest, DeletingRefusesBranchesAndAssortmentsInUse)
{
    auto okno = Okno(0);
    TFmQORDrzewkoAsortymentow& d = *okno->PodajDrzewko();
    Rozwin(d, u"Alfa"_s);
    Idz(*okno, u"Alfa"_s);
    {
        OknaTestowe::TOdpowiedzi odpowiedzi;
        okno->Nacisnij(u"Del"_s);
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tekst,
                  u"Nie można usuwać asortymentów zawierających inne asortymenty"_s);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"Usuwanie asortymentu"_s);
    }
    DodajTowar(u"T1"_s, {{u"AsId"_s, Abc}});
    Idz(*okno, u"Abc"_s);
    {
        OknaTestowe::TOdpowiedzi odpowiedzi({6});
        okno->Nacisnij(u"Del"_s);
        ASSERT_EQ(odpowiedzi.Pytania.size(), 2u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, u"Czy na pewno usunąć asortyment \"Abc\"?"_s);
        EXPECT_EQ(odpowiedzi.Pytania[0].Flagi, 292);
    }
    EXPECT_EQ(Liczba(u"select count(*) from Asort"_s), 5);
    EXPECT_EQ(Wiersze(d).size(), 5);
    EXPECT_EQ(d.PodajBiezacyWezel()->Nazwa, u"Abc"_s);
    // The root row is not offered.
    d.UstawBiezacyWiersz(0);
    okno->UstawStanKontrolek();
    EXPECT_FALSE(Przycisk(*okno, "Del").GetEnabled());
}

TEST_P(WykazAsortymentowZDrzewkiemTest, F10SwitchesThePseudoBranchesInBrowseModeAndIsRemembered)
{
    {
        auto okno = Okno(0);
        EXPECT_TRUE(okno->PanFiltry->isVisible());
        EXPECT_FALSE(okno->CbWyswietlacGaleziePozostale->isChecked());
        OknaTestowe::Klawisz(okno->PodajDrzewko()->GrAsortymenty, Qt::Key_F10);
        EXPECT_TRUE(okno->CbWyswietlacGaleziePozostale->isChecked());
        Rozwin(*okno->PodajDrzewko(), u"Alfa"_s);
        EXPECT_GE(Wiersz(*okno->PodajDrzewko(), u"<bez podasortymentów>"_s), 0);
        okno->ZapiszUstawienia();
    }
    FLista = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, &W());
    {
        auto okno = Okno(0);
        EXPECT_TRUE(okno->CbWyswietlacGaleziePozostale->isChecked());
        // The expanded branch came back too.
        EXPECT_GE(Wiersz(*okno->PodajDrzewko(), u"<bez podasortymentów>"_s), 0);
    }
    FLista = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, &W());
    auto okno = Okno(1);
    EXPECT_FALSE(okno->PanFiltry->isVisible());
    OknaTestowe::Klawisz(okno->PodajDrzewko()->GrAsortymenty, Qt::Key_F10);
    EXPECT_FALSE(FLista->PseudoGalezie);
}

TEST_P(WykazAsortymentowZDrzewkiemTest, ExpandedBranchesAreKeptPerDatabaseUnderTheModeKey)
{
    {
        auto okno = Okno(1);
        Rozwin(*okno->PodajDrzewko(), u"Alfa"_s);
        okno->ZapiszUstawienia();
    }
    const QString nazwa = Baza().GetNazwaBazy();
    auto rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(u"Wykazy/DrzewkoAsortymentow_WN"_s);
    const QString przedrostek = u"Exp_"_s + Ustawienia::CzescKlucza(nazwa) + u"_"_s;
    // An SQLite database is a path: its separators would make groups of the value's name.
    EXPECT_FALSE(przedrostek.contains(u'/'));
    EXPECT_EQ(rejestr->value(przedrostek + u"cnt"_s).toInt(), 2);
    EXPECT_EQ(rejestr->value(przedrostek + u"1"_s).toInt(), Alfa);
    // Another database's branches are its own.
    rejestr->setValue(u"Exp_inna_cnt"_s, 1);
    rejestr->setValue(u"Exp_inna_0"_s, Xyz);
    rejestr->setValue(przedrostek + u"cnt"_s, 0);
    rejestr->endGroup();
    rejestr.reset();
    FLista = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, &W());
    auto okno = Okno(1);
    EXPECT_EQ(Wiersz(*okno->PodajDrzewko(), u"Abc"_s), -1);
}

} // namespace
