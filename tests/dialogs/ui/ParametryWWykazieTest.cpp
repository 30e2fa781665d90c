/*
 * Drives the window that assigns goods parameters to five columns of a goods list and checks what
 * OK and Anuluj leave in the goods buffer. Each step first hands a lambda to PodczasOkna and then
 * calls Pokaz, which opens the window that the lambda works on. The steps share one buffer and one
 * database, so each starts from the state the one before it left.
 */
#include "dialogs/ui/FmQORParametryWWykazieTowarow.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/TowarTest.h"

#include <QComboBox>

namespace
{

using namespace OknaTestowe;

class ParametryWWykazie : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        if (IsSkipped())
            return;
        UstawKatalogUstawien();
        // The insertion order differs from the alphabetical one, so the list expected below,
        // Kolor, Materiał, Rozmiar, proves that the window sorts the names.
        for (const char* nazwa : {"Rozmiar", "Kolor", "Materiał"}) {
            Baza().ExecSQL(u"insert into Parametr (Nazwa) values (:N)"_s,
                           {{u"N"_s, QString::fromUtf8(nazwa)}});
            Id[QString::fromUtf8(nazwa)] = Baza().PobierzAutoId();
        }
    }
    TQORBuforTowarow& B() { return *Wykazy().PodajBuforTowarow(); }
    static QStringList Pozycje(const QComboBox* lista)
    {
        QStringList p;
        for (int i = 0; i < lista->count(); ++i)
            p << lista->itemText(i);
        return p;
    }
    std::map<QString, int> Id;
};

TRELVO_NA_OBU_SILNIKACH(ParametryWWykazie);

TEST_P(ParametryWWykazie, OkStoresOnlyChangedColumnsAndAVanishedParameterBecomesNone)
{
    // Sets every column to -1, the value for no parameter, so the later checks do not depend on
    // what the buffer held at the start.
    for (int k = 0; k < 5; ++k)
        B().ZmienWartosciKtoregoParametru(k, -1);
    B().ZmienWartosciKtoregoParametru(1, Id[u"Kolor"_s]);
    PodczasOkna<TFmQORParametryWWykazieTowarow>([](TFmQORParametryWWykazieTowarow& okno) {
        EXPECT_EQ(Pozycje(okno.CbParam[0]),
                  (QStringList{u"<nie wybrano>"_s, u"Kolor"_s, u"Materiał"_s, u"Rozmiar"_s}));
        EXPECT_EQ(okno.CbParam[1]->currentText(), u"Kolor"_s);
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    EXPECT_FALSE(TFmQORParametryWWykazieTowarow::Pokaz(&Wykazy())) << "OK unchanged";

    PodczasOkna<TFmQORParametryWWykazieTowarow>([](TFmQORParametryWWykazieTowarow& okno) {
        // Index 0 is the "<nie wybrano>" entry, so index 3 is Rozmiar.
        okno.CbParam[4]->setCurrentIndex(3);
        okno.CbParam[0]->setCurrentIndex(3);
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(TFmQORParametryWWykazieTowarow::Pokaz(&Wykazy()));
    EXPECT_EQ(B().WartosciKtoregoParametru(4), -1) << "Esc stores nothing";

    PodczasOkna<TFmQORParametryWWykazieTowarow>([](TFmQORParametryWWykazieTowarow& okno) {
        okno.CbParam[4]->setCurrentIndex(3);
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    EXPECT_TRUE(TFmQORParametryWWykazieTowarow::Pokaz(&Wykazy()));
    EXPECT_EQ(B().WartosciKtoregoParametru(4), Id[u"Rozmiar"_s]);
    EXPECT_EQ(B().WartosciKtoregoParametru(1), Id[u"Kolor"_s]);

    // Column 1 still holds the id of Kolor after the delete. The window finds no entry for it and
    // shows index 0, so a plain OK now counts as a change from that id to -1.
    Baza().ExecSQL(u"delete from Parametr where ParId = :P"_s, {{u"P"_s, Id[u"Kolor"_s]}});
    PodczasOkna<TFmQORParametryWWykazieTowarow>([](TFmQORParametryWWykazieTowarow& okno) {
        EXPECT_EQ(okno.CbParam[1]->currentIndex(), 0);
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    EXPECT_TRUE(TFmQORParametryWWykazieTowarow::Pokaz(&Wykazy()))
        << "the vanished parameter is stored as none";
    EXPECT_EQ(B().WartosciKtoregoParametru(1), -1);
}

} // namespace
