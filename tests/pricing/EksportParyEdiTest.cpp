// A saved pair of schedule entries read back by their records and exported by the EDI module: the file is
// the golden one the export's own test keeps for the same pair.

#include "exchange/DmQOREDI.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORHarmWpis.h"
#include "tests/exchange/EdiTest.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTime>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace EksportParyEdiTest_detail
{
class EksportParyEdi : public EdiTest
{
};

TDateTime Chwila(int dzien, int godzina)
{
    return TDateTime::FromQDateTime(QDateTime(QDate(2026, 3, dzien), QTime(godzina, 30)));
}
} // namespace EksportParyEdiTest_detail

using namespace EksportParyEdiTest_detail;

TRELVO_NA_OBU_SILNIKACH(EksportParyEdi);

TEST_P(EksportParyEdi, ZapisanaParaJakWzorzec)
{
    const int a = Towar(u"5900000000011"_s);
    KodDodatkowy(a, u"5900000000066"_s, 6);
    const int b = Towar(u""_s);
    KodDodatkowy(b, u"5900000000042"_s, 12);
    const int c = Towar(u"5900000000028"_s);
    Baza().ExecSQL(u"update Towar set Nazwa = 'Kawa {mielona}' where TowId = :T"_s, {{u"T"_s, a}});
    Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu) values (7, 12)"_s);
    Parametr(0, u"1"_s);
    // A head office exchanging with its shops remotely writes an entry's shops whatever its options say.
    Wykazy->CentralaNaModemach = true;

    auto zakup = TDmQORWDBase::Utworz<TDmQORHarmWpis>(nullptr, Wykazy.get());
    zakup->UstawTyp(3);
    zakup->UstawNazwe(u"Promocja\r\nTypDok:PZ"_s);
    zakup->UstawWaznyOd(Chwila(2, 8));
    zakup->UstawWaznyDo(Chwila(9, 20));
    zakup->DodajTowar(a, -1);
    zakup->UstawCene(a, 1, Currency::FromDouble(4.5));
    const int idZakupu = zakup->Zapisz();
    auto sprzedaz = TDmQORWDBase::Utworz<TDmQORHarmWpis>(nullptr, Wykazy.get());
    sprzedaz->UstawWaznyOd(Chwila(3, 6));
    sprzedaz->UstawWaznyDo(Chwila(10, 22));
    TMacSetOfIntegers sklepy;
    sklepy.Add(7);
    sprzedaz->UstawSklepy(sklepy);
    sprzedaz->DodajTowar(a, -1);
    sprzedaz->DodajTowar(b, -1);
    for (const auto& [tow, ceny] :
         {std::pair{a, std::array{10.0, 9.0, 8.0, 7.0}}, {b, {20.0, 0.0, 0.0, 18.0}}})
        for (int poziom = 1; poziom <= 4; ++poziom) {
            // The export's order: retail, night, additional, wholesale; the record's levels 1, 3, 4, 2.
            static const int kolumna[] = {0, 0, 3, 1, 2};
            sprzedaz->UstawCene(tow, poziom, Currency::FromDouble(ceny[kolumna[poziom]]));
        }
    sprzedaz->UstawDrugiHarmId(idZakupu);
    const int idSprzedazy = sprzedaz->Zapisz();

    zakup->Wczytaj(idZakupu);
    sprzedaz->Wczytaj(idSprzedazy);
    EXPECT_EQ(sprzedaz->PodajDrugiHarmId(), idZakupu);
    const QString cel = Katalog.filePath(u"wynik.edi"_s);
    EksportujDo(cel);
    UtworzEdi()->EksportujWpisHZC(zakup.get(), sprzedaz.get(), {a, b, c});
    QFile wzorzec(QStringLiteral(TRELVO_TEST_DATA "/eksport_edi/hzc_para.edi"));
    ASSERT_TRUE(wzorzec.open(QIODevice::ReadOnly));
    EXPECT_EQ(ZTowaramiAB(cel, a, b), wzorzec.readAll());
}
