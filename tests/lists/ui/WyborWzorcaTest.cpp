/*
 * Runs the template chooser end to end: SetUp registers the list windows, the test inserts three
 * documents, and WybierzWzorzecDokumentu opens its list in a window. A callback handed to
 * PodczasOkna before that call drives the window as a user would, picks a row and presses OK. The
 * id chosen there comes back as the call's return value, while what the callback saw is carried
 * out in captured locals.
 */
#include "config/DmQORWDWykazy.h"
#include "documents/WzorzecDokumentu.h"
#include "framework/DmQORWDBase.h"
#include "lists/ui/FmQORWykLadWTleOkno.h"
#include "lists/ui/ListyUi.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/BazaTest.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
class WyborWzorca : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skip in the base SetUp leaves only that function, so this one has to stop by itself
        // before it touches the settings.
        if (IsSkipped())
            return;
        Ustawienia::Uzytkownika()->remove(u"WykLadWTle"_s);
        ZarejestrujListyUi();
    }
    void TearDown() override
    {
        UstawWyborWzorcaDokumentu({});
        BazaTest::TearDown();
    }
};

TRELVO_NA_OBU_SILNIKACH(WyborWzorca);

TEST_P(WyborWzorca, RejestracjaListWybieraWzorzecWLiscieWTle)
{
    // Two templates and an invoice, all of today.
    const QString dzis = TdtTools::ToDBField(TDateTime::Today(), TdtTools::dtfDBDate);
    // Documents 1 and 2 share type 998 and get the numbers W1 and W2; document 3 has type 33 and
    // must not show up, hence the two rows awaited.
    for (const auto& [id, typ] : {std::pair{1, 998}, {2, 998}, {3, 33}})
        Baza().ExecSQL(u"insert into Dok (DokId, TypDok, NrDok, Data) values (:id, :t, :nr, "_s + dzis +
                           u")"_s,
                       {{u"id"_s, id}, {u"t"_s, typ}, {u"nr"_s, u"W%1"_s.arg(id)}});
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    ASSERT_TRUE(wykazy->CzyNowyWykazDokumentow());
    int wiersze = -1;
    bool bezWyboru = true;
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return o.CzyIndeksKompletny() && o.GrTabela->GetRowCount() == 2; }, 20000));
        EXPECT_TRUE(o.windowTitle().startsWith(u"Wybierz dokument"_s)) << o.windowTitle().toStdString();
        wiersze = o.GrTabela->GetRowCount();
        TMStatusButton* brak = o.PodajStatBar()->FindButton(u"BezWyboru"_s);
        bezWyboru = brak != nullptr && brak->isVisible();
        const TMSection* nr = o.HdTabela->GetSections().Find(u"NrDok"_s);
        ASSERT_NE(nr, nullptr);
        // Looking the row up by its text keeps the test independent of the list's sort order.
        for (int w = 0; w < o.GrTabela->GetRowCount(); ++w) {
            QString t;
            o.GrTabela->OnGetText(nr->GetIndex(), w, t);
            if (t == u"W2"_s)
                o.GrTabela->SetRow(w);
        }
        o.PodajStatBar()->FindButton(u"OK"_s)->click();
    });
    EXPECT_EQ(WybierzWzorzecDokumentu(wykazy.get()), 2);
    EXPECT_EQ(wiersze, 2);
    EXPECT_FALSE(bezWyboru);
}
} // namespace
