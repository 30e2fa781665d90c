#include "platform/korvel/MSqlBuforOdczytow.h"

#include <gtest/gtest.h>

#include <malloc.h>

using namespace Qt::StringLiterals;

namespace
{

// A run holding one transaction over a whole file looks up each record's code and then writes the record's
// row by its id: the answer goes at once, and what the buffer keeps to find it must go with it, or a long
// import grows without bound.
TEST(BuforOdczytow, DlugiPrzebiegWGranicach)
{
    TMSqlBuforOdczytow bufor;
    auto regula = std::make_shared<TMSqlBuforOdczytow::TRegula>();
    regula->Klucz = u"kod"_s;
    regula->Id = u"towid"_s;
    regula->Tabele = {u"towar"_s};
    const auto slowa = TMSqlBuforOdczytow::SlowaTekstu(u"select TowId from Towar where Kod = $1"_s);
    const QString zapis = u"update Towar set Nazwa = $1 where TowId = $2"_s;
    const QStringList nazwy{u"Nazwa"_s, u"TowId"_s};
    const auto znacznik = [](int numer) { return u"$"_s + QString::number(numer); };

    int znalezione = 0;
    const auto przebieg = [&](int od, int ile) {
        for (int i = od; i < od + ile; ++i) {
            const QString kod = u"KOD-%1"_s.arg(i, 8, 10, QChar(u'0'));
            auto wpis = std::make_shared<TMSqlBuforOdczytow::TWpis>();
            wpis->Nazwy = {u"TowId"_s};
            wpis->Wiersze = {{qint64(i)}};
            wpis->Idy = {i};
            wpis->Od = bufor.Znacznik();
            wpis->Slowa = slowa;
            wpis->Regula = regula;
            wpis->WartoscKlucza = kod;
            const QString klucz = u"select TowId from Towar where Kod = $1\x1f"_s + kod;
            bufor.Zachowaj(klucz, std::move(wpis));
            znalezione += bufor.Znajdz(klucz) != nullptr;
            const QVariant nazwa{u"x"_s}, id{qint64(i)};
            const QVariant* wartosci[] = {&nazwa, &id};
            bufor.PoPoleceniu(u"update"_s, {}, zapis, nazwy, wartosci, znacznik);
            ASSERT_FALSE(bufor.Znajdz(klucz)) << "the write of the row found drops the answer";
        }
    };
    przebieg(0, 50000);
    const size_t po = mallinfo2().uordblks;
    przebieg(50000, 200000);
    const double wzrostMB = (double(mallinfo2().uordblks) - double(po)) / 1e6;
    EXPECT_LT(wzrostMB, 8.0);
    EXPECT_GT(znalezione, 240000) << "the look-ups were kept";
}

} // namespace
