/*
 * Checks the excise rate period dialog from three sides: which typed values it takes, what its OK
 * button verifies, and when a caller gets the values back. Two tests build the dialog over the
 * fixture's goods table without running it modally, and feed it text and clicks directly. The
 * third goes through the goods module's static functions, which return after the dialog closes, so
 * its steps are handed to PodczasOkna before the call. The table must outlive the dialogs, because
 * they hold a plain pointer to it.
 */
#include "pricing/ui/FmQORTabelaAkcyzowa.h"
#include "framework/Liczby.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/ui/OknoOkresuStawekAkcyzowych.h"
#include "platform/korvel/MCustomDataSet.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xfTools.h"
#include "pricing/ui/RejestracjaOkienCen.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/pricing/HarmWpisTest.h"

#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using OknaTestowe::PodczasOkna;
using OknaTestowe::TOdpowiedzi;

namespace FmQORTabelaAkcyzowaTest_detail
{

const QString BladWartosci = u"Błąd wprowadzania wartości"_s;

class OknoTabeliAkcyzowej : public HarmWpisTest
{
protected:
    void SetUp() override
    {
        HarmWpisTest::SetUp();
        // A skip in the base SetUp ends only that function, so without this check the code below
        // would go on without a prepared database.
        if (IsSkipped())
            return;
        FGrupa = TDmQORWDBase::Utworz<TDmQORGrupaAkcyzowa>(nullptr, FWykazy.get());
        TMCustomDataSet& t = FGrupa->PodajTabele();
        t.Append();
        // This is the day the OK test runs into: a new period starting on 1 March 2026 is refused,
        // one starting on 2 March is taken.
        t.FieldByName(u"OdDaty"_s).SetAsDateTime(Chwila(2026, 3, 1, 0, 0));
        t.FieldByName(u"StawkaAkc"_s).SetAsCurrency(Currency::FromInt(5));
    }

    // The flags, table and date must be set before DostosujWszystkieKontrolki, which fits the
    // controls to them. An edited period gets no table.
    std::unique_ptr<TFmQORTabelaAkcyzowa> Okno(bool procent, bool minimum, bool nowy = true)
    {
        auto okno = std::make_unique<TFmQORTabelaAkcyzowa>(nullptr, FWykazy.get());
        okno->NowyOkres = nowy;
        okno->ProcCenyMaxUzywany = procent;
        okno->MinStawkaAkcUzywana = minimum;
        okno->Tabela = nowy ? &FGrupa->PodajTabele() : nullptr;
        okno->OdDaty = Chwila(2026, 4, 1, 0, 0);
        okno->DostosujWszystkieKontrolki();
        return okno;
    }
    // Setting the text does not confirm it; AkceptujKontrolke stands in for leaving the field, and
    // that is when the value is tested.
    static void Wpisz(TFmQORTabelaAkcyzowa& okno, TMEditor* edytor, const QString& tekst)
    {
        edytor->setText(tekst);
        okno.AkceptujKontrolke(edytor);
    }
    // A refused OK leaves the modal result other than 1, so the same dialog can be corrected and
    // confirmed again.
    static bool OK(TFmQORTabelaAkcyzowa& okno)
    {
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
        return okno.PodajWynikModalny() == 1;
    }

    TDmQORWDBase::TModul<TDmQORGrupaAkcyzowa> FGrupa;
};

TEST_P(OknoTabeliAkcyzowej, WartosciSpozaZakresuSaOdrzucane)
{
    struct Przypadek {
        bool procent;
        QString tekst;
        bool przyjety;
    };
    // The rate must lie above 0 and below 1000000, and the percent may reach 100. In 0,00004 no
    // digit falls within four decimal places, so it is refused like 0.
    const std::vector<Przypadek> przypadki{
        {false, u"0"_s, false},     {false, u"1000000"_s, false},    {false, u"abc"_s, false},
        {false, u"0,0001"_s, true}, {false, u"999999,9999"_s, true}, {true, u"100,5"_s, false},
        {true, u"100"_s, true},     {true, u"0,00004"_s, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.tekst.toStdString());
        TOdpowiedzi odpowiedzi;
        auto okno = Okno(true, true);
        // Starting from 3 and 7 lets a kept value be told from one reset to 0.
        okno->StawkaAkc = Currency::FromInt(3);
        okno->ProcCenyMax = Currency::FromInt(7);
        TMEditor* e = p.procent ? okno->MEdProcCenyMax : okno->MEdStawkaAkc;
        // The reference follows what the dialog writes, while przed is a copy of the value before
        // typing.
        Currency& wartosc = p.procent ? okno->ProcCenyMax : okno->StawkaAkc;
        const Currency przed = wartosc;
        Wpisz(*okno, e, p.tekst);
        if (p.przyjety) {
            EXPECT_TRUE(odpowiedzi.Pytania.empty());
            EXPECT_EQ(wartosc, CzytajLiczbe(p.tekst, 4));
        } else {
            ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
            EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, BladWartosci);
            EXPECT_EQ(odpowiedzi.Pytania[0].Flagi, 48);
            EXPECT_EQ(wartosc, przed);
            // After a refusal the editor shows the old value again, so the screen and the field
            // agree.
            EXPECT_EQ(e->text(), TxfTools::ToString(przed, 2, 4));
        }
    }
}

TEST_P(OknoTabeliAkcyzowej, OKSprawdzaNieruszoneWartosciIDzienOkresu)
{
    TOdpowiedzi odpowiedzi;
    // Values are tested only when typed: untouched zeros of every value in use are confirmed as they are.
    {
        auto zera = Okno(true, true);
        EXPECT_TRUE(OK(*zera));
        // The list of messages is shared with the second dialog below, so it has to be empty here
        // for the later count of 1 to mean the refused day.
        EXPECT_TRUE(odpowiedzi.Pytania.empty());
        EXPECT_EQ(zera->StawkaAkc, Currency());
        EXPECT_EQ(zera->ProcCenyMax, Currency());
        EXPECT_EQ(zera->MinStawkaAkc, Currency());
    }
    // Pattern 0: the percent and the minimum are off, grey and empty.
    auto okno = Okno(false, false);
    EXPECT_FALSE(okno->MEdProcCenyMax->isEnabled());
    EXPECT_FALSE(okno->LblMinStawkaAkc->isEnabled());
    EXPECT_TRUE(okno->MEdMinStawkaAkc->text().isEmpty());
    EXPECT_EQ(okno->PodajOstatniEdytor(), okno->MEdStawkaAkc);

    Wpisz(*okno, okno->MEdStawkaAkc, u"2,5"_s);
    // A day the table already has is refused and the dialog stays open for another one.
    okno->DtpOdDaty->setDate(QDate(2026, 3, 1));
    EXPECT_FALSE(OK(*okno));
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"Już jest okres z tą datą"_s);
    okno->DtpOdDaty->setDate(QDate(2026, 3, 2));
    EXPECT_TRUE(OK(*okno));
    // OK writes the picked day over the 1 April that Okno had set.
    EXPECT_EQ(okno->OdDaty, Chwila(2026, 3, 2, 0, 0));

    // Pattern 2: Enter confirms only in the minimum rate; editing shows the day without letting it change.
    auto edycja = Okno(true, true, false);
    EXPECT_FALSE(edycja->DtpOdDaty->isEnabled());
    EXPECT_EQ(edycja->PodajOstatniEdytor(), edycja->MEdMinStawkaAkc);
}

TEST_P(OknoTabeliAkcyzowej, OknoZarejestrowaneOddajeWartosciTylkoPoOK)
{
    ZarejestrujOknaCen();
    TDateTime odDaty = Chwila(2026, 5, 1, 0, 0);
    Currency stawka = Currency::FromInt(5), procent, minimum;
    PodczasOkna<TFmQORTabelaAkcyzowa>([](TFmQORTabelaAkcyzowa& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Okres obowiązywania stawek (nowy)"_s);
        okno.MEdStawkaAkc->setFocus();
        okno.MEdStawkaAkc->setText(u"8"_s);
        // Enter in the rate moves on while the percent is in use; Enter in the percent confirms.
        OknaTestowe::Klawisz(&okno, Qt::Key_Return);
        EXPECT_EQ(okno.PodajAktywnaKontrolke(), okno.MEdProcCenyMax);
        okno.MEdProcCenyMax->setText(u"12,5"_s);
        OknaTestowe::Klawisz(&okno, Qt::Key_Return);
    });
    // Here false turns the minimum off and true turns the percent on. The results come back
    // through the references: the rate 8, the percent 12.5 and the minimum still 0.
    EXPECT_TRUE(TOknoOkresuStawekAkcyzowych::DodajOkresStawekAkcyzowych(
        FWykazy.get(), odDaty, stawka, false, true, FGrupa->PodajTabele(), minimum, procent));
    EXPECT_EQ(stawka, Currency::FromInt(8));
    EXPECT_EQ(procent, Currency::FromDouble(12.5));
    EXPECT_EQ(minimum, Currency());

    PodczasOkna<TFmQORTabelaAkcyzowa>([](TFmQORTabelaAkcyzowa& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Okres obowiązywania stawek (edycja)"_s);
        okno.MEdStawkaAkc->setText(u"9"_s);
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    // The amounts stand in another order than in DodajOkresStawekAkcyzowych. They share one type,
    // so a swap would compile.
    EXPECT_FALSE(TOknoOkresuStawekAkcyzowych::EdytujOkresStawekAkcyzowych(FWykazy.get(), stawka, procent,
                                                                          false, true, minimum, odDaty));
    EXPECT_EQ(stawka, Currency::FromInt(8));
}

TRELVO_NA_OBU_SILNIKACH(OknoTabeliAkcyzowej);

} // namespace FmQORTabelaAkcyzowaTest_detail
