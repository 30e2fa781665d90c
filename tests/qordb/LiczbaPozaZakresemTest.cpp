#include "platform/korvel/KMQuery.h"
#include "platform/korvel/LiczbaPozaZakresem.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"

#include <QStringList>
#include <stdexcept>

namespace
{

class LiczbaPozaZakresem : public BazaTest
{
};

TRELVO_NA_OBU_SILNIKACH(LiczbaPozaZakresem);

// Another program's numbers that no amount holds (SQLite takes any, PostgreSQL's numeric a NaN) leave every row
// of a list readable: the cell keeps what the engine holds, the list shows it cannot be shown, and reading it
// as an amount or a whole number raises, so no record stores a value the database never held.
TEST_P(LiczbaPozaZakresem, KomorkaMowiZeNieMoznaJejPokazacAResztaSieCzyta)
{
    Baza().ExecSQL(QStringLiteral("create table Proba (ProbaId integer not null primary key, Nazwa varchar(40), "
                                  "Ilosc numeric(15,4))"));
    const bool sqlite = GetParam() == TSilnikBazy::SQLite;
    const QStringList zapisane = sqlite ? QStringList{QStringLiteral("1e16"), QStringLiteral("-12345678901234567890"),
                                                      QStringLiteral("922337203685478")}
                                        : QStringList{QStringLiteral("'NaN'")};
    Baza().ExecSQL(QStringLiteral("insert into Proba (ProbaId, Nazwa, Ilosc) values (1, 'pierwszy', 2.5)"));
    for (int i = 0; i < zapisane.size(); ++i)
        Baza().ExecSQL(QStringLiteral("insert into Proba (ProbaId, Nazwa, Ilosc) values (%1, 'obcy', %2)")
                           .arg(i + 2)
                           .arg(zapisane[i]));
    Baza().ExecSQL(QStringLiteral("insert into Proba (ProbaId, Nazwa, Ilosc) values (9, 'ostatni', 3)"));
    // Column by column and through an expression the engine gives no declared kind.
    for (const QString& sql : {QStringLiteral("select ProbaId, Nazwa, Ilosc from Proba order by ProbaId"),
                               QStringLiteral("select ProbaId, Nazwa, Ilosc * 1 as Ilosc from Proba order by ProbaId")}) {
        SCOPED_TRACE(sql.toStdString());
        auto q = Otworz(sql);
        TMField& ilosc = q->FieldByName(QStringLiteral("Ilosc"));
        ilosc.SetType(ftCurrency);
        q->Open();
        ASSERT_EQ(q->GetCount(), zapisane.size() + 2);
        EXPECT_EQ(ilosc.GetAsCurrency(), *Currency::FromString(u"2.5"));
        for (int i = 0; i < zapisane.size(); ++i) {
            q->SetPosition(i + 1);
            EXPECT_EQ(q->FieldByName(QStringLiteral("Nazwa")).GetAsString(), QStringLiteral("obcy"));
            EXPECT_EQ(ilosc.GetDisplayText(), TLiczbaPozaZakresem::Napis()) << i;
            EXPECT_FALSE(ilosc.GetAsString().isEmpty()) << i;
            EXPECT_THROW(ilosc.GetAsCurrency(), std::overflow_error) << i;
            EXPECT_THROW(ilosc.GetAsInteger(), std::overflow_error) << i;
            EXPECT_THROW(ilosc.ToExtendedSQL(), std::overflow_error) << i;
        }
        q->Last();
        EXPECT_EQ(ilosc.GetAsCurrency(), Currency::FromInt(3));
    }
}

} // namespace
