#include "lists/QORWykLadWTle_Filtr.h"
#include "lists/QORWykLadWTle_IdentyfikatoryDoWyszukania.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "lists/QORWykLadWTle_ListaStron.h"
#include "lists/QORWykLadWTle_StronaIndeksu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "tests/lists/WykazTestowy.h"
#include "tests/support/BazaTest.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
class WykazAbstrakcyjny : public BazaTest
{
protected:
    template <class T = TWykazTestowy> TDmQORWDBase::TModul<T> Lista(int ile = 0)
    {
        TWykazTestowy::UtworzTabele(Baza(), ile, false);
        return TDmQORWDBase::Utworz<T>(&Baza(), false);
    }
};

TEST_P(WykazAbstrakcyjny, PolaOdczytaneZDomyslnymi)
{
    auto q = Otworz(QStringLiteral("select 12.346 as K, null as N, 5 as I"));
    using L = TQORWykLadWTle_Abstrakcyjny;
    EXPECT_DOUBLE_EQ(L::PodajKwotePola(q->FindField(QStringLiteral("K"))), 12.35);
    EXPECT_DOUBLE_EQ(L::PodajKwotePola(q->FindField(QStringLiteral("N"))), 0.0);
    EXPECT_DOUBLE_EQ(L::PodajKwotePola(nullptr), 0.0);
    EXPECT_EQ(L::PodajLiczbePola(q->FindField(QStringLiteral("I"))), 5);
    EXPECT_EQ(L::PodajLiczbePola(q->FindField(QStringLiteral("N"))), -1);
    EXPECT_EQ(L::PodajLiczbePola(nullptr, 3), 3);
    EXPECT_EQ(L::PodajTekstPola(nullptr), QString());
}

TRELVO_NA_OBU_SILNIKACH(WykazAbstrakcyjny);
} // namespace
