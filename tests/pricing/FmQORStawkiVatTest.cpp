#include "pricing/ui/FmQORStawkiVat.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/BazaTest.h"

#include <QAbstractItemModel>
#include <QTableView>
#include <QTest>

#include <vector>

using namespace Qt::StringLiterals;
using OknaTestowe::PodczasOkna;
using OknaTestowe::TOdpowiedzi;

namespace FmQORStawkiVatTest_detail
{

class OknoStawekVat : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        for (int stawka : {2300, 800, -1})
            Baza().ExecSQL(u"insert into Vat (Stawka) values (:S)"_s, {{u"S"_s, stawka}});
    }

    TDmQORWDWykazy& Wykazy(TQORBazaDanych& baza)
    {
        FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &baza);
        FWykazy->WymianaZCentrala = FWymianaZCentrala;
        FWykazy->WczytajWszystkieGrupy();
        return *FWykazy;
    }

    // The window as PokazStawkiVat prepares it, without its modal loop.
    std::unique_ptr<TFmQORStawkiVat> Okno(TQORBazaDanych& baza)
    {
        auto okno = std::make_unique<TFmQORStawkiVat>(Wykazy(baza));
        okno->Stawki.WczytajZBazy(baza);
        okno->StawkiPierwotne.Przypisz(okno->Stawki);
        okno->UstawSiatke();
        okno->UstawStanKontrolek();
        return okno;
    }

    static QStringList Wiersze(const TFmQORStawkiVat& okno)
    {
        QStringList wiersze;
        const QAbstractItemModel* model = okno.GrStawki->model();
        for (int r = 0; r < model->rowCount(); ++r)
            wiersze << model->index(r, 0).data().toString();
        return wiersze;
    }

    QStringList StawkiWBazie()
    {
        QStringList wynik;
        auto q = Otworz(u"select Stawka from Vat order by Stawka desc"_s);
        for (; !q->GetEof(); q->Next())
            wynik << q->FieldByName(u"Stawka"_s).GetAsString();
        return wynik;
    }

    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
    bool FWymianaZCentrala = false;
};

TEST_P(OknoStawekVat, EditsTheCopyAndRefusesDuplicatesAndBadRates)
{
    TOdpowiedzi odpowiedzi;
    auto okno = Okno(Baza());
    EXPECT_EQ(okno->windowTitle(), u"Konfiguracja stawek VAT"_s);
    EXPECT_EQ(Wiersze(*okno), (QStringList{u"23 %"_s, u"8 %"_s, u"ZW"_s, u"<nowa>"_s}));
    EXPECT_TRUE(okno->PodajStatBar()->FindButton(u"OK"_s)->GetEnabled());
    EXPECT_EQ(okno->GrStawki->model()->index(0, 0).data(Qt::EditRole).toString(), u"23"_s);
    EXPECT_EQ(okno->GrStawki->model()->index(3, 0).data(Qt::EditRole).toString(), QString());

    // A new rate goes to its sorted place; the cursor comes back to the new-rate row.
    okno->GrStawkiAcceptText(3, u" 5 "_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(Wiersze(*okno), (QStringList{u"23 %"_s, u"8 %"_s, u"5 %"_s, u"ZW"_s, u"<nowa>"_s}));
    EXPECT_EQ(okno->GrStawki->currentIndex().row(), 4);

    // Changing 23 to 8 while 8 is held is refused with the message; nothing changes.
    okno->GrStawkiAcceptText(0, u"8"_s);
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, u"Lista zawiera już tą stawkę"_s);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"Stawki VAT"_s);
    EXPECT_EQ(Wiersze(*okno).first(), u"23 %"_s);

    // 101 and -5 are no rates: error 2401, shown by the grid's way in, the set unchanged.
    for (const QString& zly : {u"101"_s, u"-5"_s, u"abc"_s}) {
        EXPECT_THROW(okno->GrStawkiAcceptText(0, zly), std::exception) << zly.toStdString();
        okno->PrzyjmijTekst(4, zly);
    }
    EXPECT_EQ(odpowiedzi.Pytania.size(), 4u);
    EXPECT_TRUE(odpowiedzi.Pytania.back().Tekst.contains(u"Błąd wprowadzania stawki VAT"_s));
    EXPECT_EQ(Wiersze(*okno).size(), 5);

    // A changed rate follows to its sorted place; "zw" in any case is the exempt rate.
    okno->GrStawkiAcceptText(0, u"7"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(Wiersze(*okno), (QStringList{u"8 %"_s, u"7 %"_s, u"5 %"_s, u"ZW"_s, u"<nowa>"_s}));
    EXPECT_EQ(okno->GrStawki->currentIndex().row(), 1);
    okno->GrStawkiAcceptText(4, u"zW"_s);
    EXPECT_EQ(odpowiedzi.Pytania.size(), 5u);

    // Clearing a rate removes it; clearing the new-rate row does nothing.
    okno->GrStawkiAcceptText(1, u"  "_s);
    okno->GrStawkiAcceptText(3, QString());
    EXPECT_EQ(Wiersze(*okno), (QStringList{u"8 %"_s, u"5 %"_s, u"ZW"_s, u"<nowa>"_s}));
    // Nothing reached the database yet.
    EXPECT_EQ(StawkiWBazie(), (QStringList{u"2300"_s, u"800"_s, u"-1"_s}));
}

TEST_P(OknoStawekVat, SavingAsksOnlyForAChangedSetAndReplacesTheTableAtOnce)
{
    // An unchanged set (a rate removed and added back) closes without asking and writes nothing.
    {
        TOdpowiedzi odpowiedzi;
        PodczasOkna<TFmQORStawkiVat>([](TFmQORStawkiVat& okno) {
            okno.GrStawkiAcceptText(1, {});
            okno.GrStawkiAcceptText(okno.Stawki.PodajLiczbe(), u"8"_s);
            okno.PodajStatBar()->FindButton(u"OK"_s)->DoClick();
        });
        EXPECT_FALSE(PokazStawkiVat(Wykazy(Baza())));
        EXPECT_TRUE(odpowiedzi.Pytania.empty());
    }
    // No to the question keeps the window open with the edits; Yes then writes and reports it.
    {
        TOdpowiedzi odpowiedzi({TxTools::idNo, TxTools::idYes});
        bool otwartePoNie = false;
        PodczasOkna<TFmQORStawkiVat>([&otwartePoNie](TFmQORStawkiVat& okno) {
            okno.GrStawkiAcceptText(okno.Stawki.PodajLiczbe(), u"5"_s);
            okno.GrStawkiAcceptText(0, {});
            okno.PodajStatBar()->FindButton(u"OK"_s)->DoClick();
            otwartePoNie = okno.isVisible();
            okno.PodajStatBar()->FindButton(u"OK"_s)->DoClick();
        });
        EXPECT_TRUE(PokazStawkiVat(Wykazy(Baza())));
        EXPECT_TRUE(otwartePoNie);
        ASSERT_EQ(odpowiedzi.Pytania.size(), 2u);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, u"Czy na pewno chcesz zmienić aktualny zestaw stawek VAT?"_s);
        EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"UWAGA: zmiana stawek VAT"_s);
        EXPECT_EQ(StawkiWBazie(), (QStringList{u"800"_s, u"500"_s, u"-1"_s}));
    }
    // Cancel drops the edits.
    {
        TOdpowiedzi odpowiedzi;
        PodczasOkna<TFmQORStawkiVat>([](TFmQORStawkiVat& okno) {
            okno.GrStawkiAcceptText(0, {});
            okno.PodajStatBar()->FindButton(u"Anuluj"_s)->DoClick();
        });
        EXPECT_FALSE(PokazStawkiVat(Wykazy(Baza())));
        EXPECT_EQ(StawkiWBazie(), (QStringList{u"800"_s, u"500"_s, u"-1"_s}));
    }
}

TEST_P(OknoStawekVat, TypedRatesAreTakenByEnterAndByTheSaveKey)
{
    TOdpowiedzi odpowiedzi({TxTools::idYes});
    bool naNowymWierszu = false;
    QStringList poEnter;
    PodczasOkna<TFmQORStawkiVat>([&](TFmQORStawkiVat& okno) {
        // Typing in the new-rate row and Enter add the rate and leave the cursor there for the next one.
        okno.GrStawki->setFocus();
        okno.GrStawki->setCurrentIndex(okno.GrStawki->model()->index(3, 0));
        QTest::keyClicks(okno.focusWidget(), u"5"_s);
        OknaTestowe::Klawisz(&okno, Qt::Key_Return);
        QCoreApplication::processEvents();
        poEnter = Wiersze(okno);
        naNowymWierszu = okno.GrStawki->currentIndex().row() == 4;
        // A rate still being typed when the save key comes is taken first.
        QTest::keyClicks(okno.focusWidget(), u"7"_s);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
    });
    EXPECT_TRUE(PokazStawkiVat(Wykazy(Baza())));
    EXPECT_EQ(poEnter, (QStringList{u"23 %"_s, u"8 %"_s, u"5 %"_s, u"ZW"_s, u"<nowa>"_s}));
    EXPECT_TRUE(naNowymWierszu);
    EXPECT_EQ(StawkiWBazie(), (QStringList{u"2300"_s, u"800"_s, u"700"_s, u"500"_s, u"-1"_s}));
}

// Enter after a rate typed over goes to the row the rate went to in the order of the set, and after a rate
// emptied stays on its row, which shows the next rate.
TEST_P(OknoStawekVat, EnterFollowsARateTypedOverToItsPlace)
{
    TOdpowiedzi odpowiedzi;
    QStringList wiersze;
    std::vector<int> kursor;
    PodczasOkna<TFmQORStawkiVat>([&](TFmQORStawkiVat& okno) {
        const auto wpisz = [&](int wiersz, const QString& tekst) {
            okno.GrStawki->setFocus();
            const QModelIndex komorka = okno.GrStawki->model()->index(wiersz, 0);
            okno.GrStawki->setCurrentIndex(komorka);
            okno.GrStawki->edit(komorka);
            QTest::keySequence(okno.focusWidget(), QKeySequence::SelectAll);
            if (tekst.isEmpty())
                QTest::keyClick(okno.focusWidget(), Qt::Key_Delete);
            else
                QTest::keyClicks(okno.focusWidget(), tekst);
            OknaTestowe::Klawisz(&okno, Qt::Key_Return);
            QCoreApplication::processEvents();
            wiersze = Wiersze(okno);
            kursor.push_back(okno.GrStawki->currentIndex().row());
        };
        wpisz(2, u"9"_s);
        EXPECT_EQ(wiersze, (QStringList{u"23 %"_s, u"9 %"_s, u"8 %"_s, u"<nowa>"_s}));
        wpisz(0, QString());
        EXPECT_EQ(wiersze, (QStringList{u"9 %"_s, u"8 %"_s, u"<nowa>"_s}));
        okno.PodajStatBar()->FindButton(u"Anuluj"_s)->DoClick();
    });
    EXPECT_FALSE(PokazStawkiVat(Wykazy(Baza())));
    EXPECT_EQ(kursor, (std::vector<int>{1, 0}));
}

TEST_P(OknoStawekVat, WithoutRightOneOrWithGoodsOfTheHeadOfficeOnlyBrowses)
{
    auto sprawdz = [this](TQORBazaDanych& baza) {
        auto okno = Okno(baza);
        EXPECT_FALSE(okno->CzyEdycjaDozwolona());
        EXPECT_EQ(Wiersze(*okno), (QStringList{u"23 %"_s, u"8 %"_s, u"ZW"_s}));
        EXPECT_FALSE(okno->PodajStatBar()->FindButton(u"OK"_s)->GetEnabled());
        EXPECT_FALSE(okno->GrStawki->model()->flags(okno->GrStawki->model()->index(0, 0)) &
                     Qt::ItemIsEditable);
        okno->GrStawkiAcceptText(0, u"5"_s);
        EXPECT_EQ(okno->Stawki.PodajLiczbe(), 3);
    };
    // In a shop exchanging data with head office, a group that does not name goods leaves the rates to the
    // shop; one that says goods are managed makes them head office's.
    FWymianaZCentrala = true;
    EXPECT_TRUE(Okno(Baza())->CzyEdycjaDozwolona());
    Baza().ExecSQL(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('KontrolaCentralna', "
                   "'ZarzTowK', '1')"_s);
    sprawdz(Baza());
    // Without the exchange the stored flag binds nobody.
    FWymianaZCentrala = false;
    EXPECT_TRUE(Okno(Baza())->CzyEdycjaDozwolona());
    FWymianaZCentrala = true;
    Baza().ExecSQL(u"update Konfig set ParWartosc = '0' where ParNazwa = 'ZarzTowK'"_s);
    EXPECT_TRUE(Okno(Baza())->CzyEdycjaDozwolona());
    Baza().ExecSQL(u"delete from Uprawnienie where Rodzaj = 1"_s);
    const std::unique_ptr<TQORBazaDanych> bezPrawa = Db().NowePolaczenie();
    sprawdz(*bezPrawa);
    FWykazy.reset();
}

TRELVO_NA_OBU_SILNIKACH(OknoStawekVat);

} // namespace FmQORStawkiVatTest_detail
