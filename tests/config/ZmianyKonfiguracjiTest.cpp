// Change stamps: written as the server's time, read back as a moment; inside a caller's transaction the
// caller decides.

#include "framework/ZmianyKonfiguracji.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/config/WykazyTest.h"

#include <cmath>

namespace
{

// Runs each stamp against a database connection and looks at the row it leaves in Konfig, all
// under the group ZmianyKonfiguracji.
class ZmianyKonfiguracji : public WykazyTest
{
protected:
    // Counts rows instead of reading the value, because a value read back would not by itself
    // reveal a second row with the same name.
    int IleWierszy(const QString& nazwa)
    {
        return Otworz(
                   QStringLiteral("select count(*) as Ile from Konfig where ParGrupa = 'ZmianyKonfiguracji' "
                                  "and ParNazwa = :Nazwa"),
                   {{QStringLiteral("Nazwa"), nazwa}})
            ->FieldByName(QStringLiteral("Ile"))
            .GetAsInteger();
    }
};
TRELVO_NA_OBU_SILNIKACH(ZmianyKonfiguracji);

TEST_P(ZmianyKonfiguracji, StempleSaZapisywaneIOdczytywane)
{
    // Pairs each stamping function with the ParNazwa its row must carry; a name that differs from
    // the function's own makes the read below come back empty.
    const struct {
        void (*Zapisz)(TQORBazaDanych&);
        const char* Nazwa;
    } stemple[] = {
        {&ZapiszCzasZmianyParametrow, "Parametry"},
        {&ZapiszCzasZmianyKategoriiIParametrow, "KategorieIParametry"},
        {&ZapiszCzasZmianyAsortymentow, "Asortymenty"},
        {&ZapiszCzasZmianyKompletow, "Komplety"},
    };
    for (const auto& s : stemple) {
        const QString nazwa = QString::fromLatin1(s.Nazwa);
        // Twice: the missing row is inserted, the present one updated.
        for (int i = 0; i < 2; ++i) {
            // The server's clock is read before the write, so the test machine's clock plays no
            // part. TDateTime counts days, hence the factor 86400 below. A stamp cut to whole
            // seconds can fall before this moment: 12:00:00.9 stored as 12:00:00 gives -0.9, which
            // is why the absolute value is compared.
            const TDateTime przed = Baza().PobierzCzasSerwera();
            s.Zapisz(Baza());
            const auto tekst = Odczytaj(QStringLiteral("ZmianyKonfiguracji"), nazwa);
            ASSERT_TRUE(tekst.has_value()) << s.Nazwa;
            const auto czas = TdtTools::TryFromString(*tekst);
            ASSERT_TRUE(czas.has_value()) << tekst->toStdString();
            // Kept to the second.
            EXPECT_LE(std::fabs((*czas - przed) * 86400.0), 1.5) << s.Nazwa;
            EXPECT_EQ(IleWierszy(nazwa), 1) << s.Nazwa;
        }
    }
}

TEST_P(ZmianyKonfiguracji, StempelParametrowZachowujeReszteGrupy)
{
    // An old, fixed stamp, so that any rewriting of this row by the other function would show.
    Zapisz(QStringLiteral("ZmianyKonfiguracji"), QStringLiteral("Komplety"),
           QStringLiteral("20200101120000"));
    ZapiszCzasZmianyParametrow(Baza());
    EXPECT_EQ(Odczytaj(QStringLiteral("ZmianyKonfiguracji"), QStringLiteral("Komplety")),
              QStringLiteral("20200101120000"));
    EXPECT_TRUE(Odczytaj(QStringLiteral("ZmianyKonfiguracji"), QStringLiteral("Parametry")).has_value());
}

TEST_P(ZmianyKonfiguracji, TransakcjaWywolujacegoDecyduje)
{
    Baza().StartTransakcji();
    // Two different stamps share the caller's transaction; had either one committed, the check for
    // an open transaction or the rollback below would show it.
    ZapiszCzasZmianyKompletow(Baza());
    ZapiszCzasZmianyAsortymentow(Baza());
    EXPECT_TRUE(Baza().GetCzyWTransakcji());
    Baza().WycofTransakcji();
    // Absence proves the rollback only because nothing in this test stamped these names earlier.
    EXPECT_FALSE(Odczytaj(QStringLiteral("ZmianyKonfiguracji"), QStringLiteral("Komplety")).has_value());
    EXPECT_FALSE(Odczytaj(QStringLiteral("ZmianyKonfiguracji"), QStringLiteral("Asortymenty")).has_value());

    // Outside a transaction each stamp commits its own.
    ZapiszCzasZmianyKompletow(Baza());
    EXPECT_FALSE(Baza().GetCzyWTransakcji());
    EXPECT_TRUE(Odczytaj(QStringLiteral("ZmianyKonfiguracji"), QStringLiteral("Komplety")).has_value());
}

} // namespace
