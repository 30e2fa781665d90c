/*
 * Checks what importing or updating one goods item does to the other goods of its article. The
 * fixture stores an article of three shirts and leaves the retail price as its only shared field;
 * the tests then set the option ParArtykulyEdycja and import a record or call AktualizujTowar
 * directly. With 0 the others are left alone, with 1 they take the price of the saved item, with 2
 * the saved item takes theirs. Results are read back by SQL, the rows of Zmiana showing which
 * goods were saved.
 */
#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MConfig.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/ImportTowarowTestowy.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;
using namespace ImportTowarowTest_detail;

namespace
{

// Shared by the stored contractor and by field 34 of the imported records, so that the supplier
// named there is found.
const QString NipDostawcy = u"7740001454"_s;

// An article of three goods at a retail price of 10, sharing only that price.
class KopiaArtykulu : public ImportTowarow
{
protected:
    void SetUp() override
    {
        ImportTowarow::SetUp();
        // A skip in the base SetUp ends only that function, so this one has to leave by itself
        // before it touches the database.
        if (IsSkipped())
            return;
        Wstaw(u"Kontrahent"_s, {{u"Nazwa"_s, u"Hurtownia"_s}, {u"NIP"_s, NipDostawcy}});
        Importuj({Koszula(u"300001"_s, u"S"_s, u"10,00"_s), Koszula(u"300002"_s, u"M"_s, u"10,00"_s),
                  Koszula(u"300003"_s, u"L"_s, u"10,00"_s)});
        // The tests below mean nothing unless the import joined the three goods into one article,
        // so the setup stops here if it did not.
        ASSERT_EQ(Liczba(u"select count(distinct ArtId) from Towar where ArtId is not null"_s), 1);
        ASSERT_EQ(Liczba(u"select count(*) from Towar where ArtId is not null"_s), 3);
        TMCfgParams& pola = Wykazy().CfgArtPola.GetParams();
        // The shared fields are switched off one and all, then the retail price alone is switched
        // on. A price that moves between goods is therefore the copy's work, and other fields must
        // stay.
        for (int i = 0; i < pola.GetCount(); ++i)
            pola.GetItem(i)->SetValue(u"0"_s);
        Wykazy().CfgArtPola.FindParam(u"CenaDet"_s)->SetValue(u"1"_s);
    }

    static QString Koszula(const QString& kod, const QString& rozmiar, const QString& cena,
                           std::map<int, QString> pola = {})
    {
        // Field 19 is the retail price and field 26 the article's name, the same for each shirt,
        // which is what joins them. Both overwrite entries of the same number in pola.
        pola[19] = cena;
        pola[26] = u"Koszula"_s;
        return Towar(kod, u"Koszula "_s + rozmiar, pola);
    }
    // Retail prices in grosze, in code order.
    std::vector<int> Ceny()
    {
        // A code not stored is left out, so the vector has three entries until 300004 is imported
        // and four afterwards. Rounding to whole grosze lets prices be compared as integers: 12.00
        // gives 1200.
        std::vector<int> ceny;
        for (const QString& kod : {u"300001"_s, u"300002"_s, u"300003"_s, u"300004"_s})
            if (Liczba(u"select count(*) from Towar where Kod = :K"_s, {{u"K"_s, kod}}) > 0)
                ceny.push_back(Liczba(u"select cast(round(CenaDet * 100) as integer) from Towar where Kod = :K"_s,
                                      {{u"K"_s, kod}}));
        return ceny;
    }
};

TEST_P(KopiaArtykulu, UpdatedGoodsSpreadsOrTakesTheSharedFieldsByTheChoice)
{
    // The file brings 12.00 for 300001 and the others stand at 10.00. With choice 2, 300002
    // inactive and 300003 at 13.00, the inactive one is passed over and 300001 ends at 1300, the
    // file's price lost.
    const struct {
        const char* opis;
        int wybor;
        // Run before the import, on the goods as the fixture left them.
        const char* przed;
        std::vector<int> ceny;
        // The goods the run must leave unsaved: no change rows.
        QStringList niezapisane;
    } przypadki[] = {
        {"nothing", 0, "", {1200, 1000, 1000}, {u"300002"_s, u"300003"_s}},
        {"the others take the file's price", 1, "", {1200, 1200, 1200}, {}},
        // The carton comes after a goods item the copy changed.
        {"a carton takes nothing", 1, "update Towar set TypTowaru = 0, SledzPartii = 3 where Kod = '300003'",
         {1200, 1200, 1000}, {u"300003"_s}},
        {"the goods takes the first other active one's", 2,
         "update Towar set Aktywny = 0 where Kod = '300002'; update Towar set CenaDet = 13 where Kod = '300003'",
         {1300, 1000, 1300}, {u"300002"_s, u"300003"_s}},
        {"no other active one: the file's price stays", 2,
         "update Towar set Aktywny = 0 where Kod in ('300002', '300003')", {1200, 1000, 1000},
         {u"300002"_s, u"300003"_s}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Each case changes prices and flags in the same database, so they are put back before the
        // next one.
        Baza().ExecSQL(u"update Towar set CenaDet = 10, SledzPartii = 0, Aktywny = 1"_s);
        // The preparation may hold several statements parted by semicolons, so none of them may
        // have one inside a literal. An empty text runs nothing.
        for (const QString& sql : QString::fromUtf8(p.przed).split(u';', Qt::SkipEmptyParts))
            Baza().ExecSQL(sql.trimmed());
        // Cleared after the preparation and just before the import, so that a row found later
        // comes from the import.
        Baza().ExecSQL(u"delete from Zmiana"_s);
        opcje.UstawOpcje(u"ParArtykulyEdycja"_s, QString::number(p.wybor));
        Importuj({Towar(u"300001"_s, u"Koszula S"_s, {{19, u"12,00"_s}})});
        EXPECT_EQ(Ceny(), p.ceny);
        for (const QString& kod : p.niezapisane)
            EXPECT_EQ(Liczba(u"select count(*) from Zmiana Z join Towar T on T.TowId = Z.TabId\r\n"
                             "where Z.Tabela = 9 and T.Kod = :K"_s,
                             {{u"K"_s, kod}}),
                      0)
                << kod.toStdString();
        // Only the record of the file counts as an update; the goods changed by the copy do not.
        EXPECT_EQ(Liczniki().PoprawioneTowary, 1);
        EXPECT_TRUE(Pominiete().isEmpty()) << Pominiete().join(u'\n').toStdString();
    }
}

TEST_P(KopiaArtykulu, NewGoodsWithSuppliersSpreadsItsFieldsOverTheArticle)
{
    opcje.UstawOpcje(u"ParArtykulyEdycja"_s, u"1"_s);
    // The new item joins the article through its name in field 26 and, with choice 1, gives its
    // 14.00 to the three stored before it.
    Importuj({Koszula(u"300004"_s, u"XL"_s, u"14,00"_s, {{34, u"("_s + NipDostawcy + u")"_s}})});
    EXPECT_EQ(Liczniki().DodaneTowary, 1);
    EXPECT_EQ(Ceny(), (std::vector<int>{1400, 1400, 1400, 1400}));
    EXPECT_EQ(Liczba(u"select count(*) from Dostawca D join Towar T on T.TowId = D.TowId where T.Kod = '300004'"_s),
              1);
    // Only the shared fields travel: the others keep their names.
    EXPECT_EQ(Tekst(u"select Nazwa from Towar where Kod = '300002'"_s), u"Koszula M"_s);

    // The goods taking the fields of the others is saved with them, the file's price given up.
    opcje.UstawOpcje(u"ParArtykulyEdycja"_s, u"2"_s);
    // 300005 is not stored yet, so this sets the whole article to 9.00. The new item must then end
    // at 900 and not at the 1500 of its record.
    Baza().ExecSQL(u"update Towar set CenaDet = 9 where Kod <> '300005'"_s);
    Importuj({Koszula(u"300005"_s, u"XXL"_s, u"15,00"_s, {{34, u"("_s + NipDostawcy + u")"_s}})});
    EXPECT_EQ(Liczba(u"select cast(round(CenaDet * 100) as integer) from Towar where Kod = '300005'"_s), 900);
}

TEST_P(KopiaArtykulu, UpdateRestoresADeletedGoodsItemAndSavesItActive)
{
    opcje.UstawOpcje(u"ParPrzywrocUsuniety"_s, u"1"_s);
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
    // Loaded while still active. The row and the object are then both made inactive, so only
    // AktualizujTowar can bring the flag back to 1.
    towar->Wczytaj(Liczba(u"select TowId from Towar where Kod = '300002'"_s));
    Baza().ExecSQL(u"update Towar set Aktywny = 0 where Kod = '300002'"_s);
    towar->UstawAktywny(false);
    towar->UstawNazwe(u"Koszula M2"_s);
    // The call restores the item and saves the new name in one go, as the two reads below show.
    ASSERT_TRUE(Praca().AktualizujTowar(*towar));
    EXPECT_EQ(Liczba(u"select Aktywny from Towar where Kod = '300002'"_s), 1);
    EXPECT_EQ(Tekst(u"select Nazwa from Towar where Kod = '300002'"_s), u"Koszula M2"_s);
}

// A goods item whose check refuses it is skipped before anything of it is saved: the other goods of its
// article keep their fields.
TEST_P(KopiaArtykulu, ARefusedUpdateSpreadsNothingOverTheArticle)
{
    opcje.UstawOpcje(u"ParArtykulyEdycja"_s, u"1"_s);
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
    towar->Wczytaj(Liczba(u"select TowId from Towar where Kod = '300001'"_s));
    // If anything spread before the refusal, this price would show as 1200 among the three.
    towar->UstawCeneDet(Currency::FromInt(12));
    // The item's own main code given as an extra code is what makes the check refuse it.
    towar->DodajKodDod(u"300001"_s, u"Koszula S"_s);
    EXPECT_FALSE(Praca().AktualizujTowar(*towar));
    EXPECT_EQ(Ceny(), (std::vector<int>{1000, 1000, 1000}));
}

} // namespace

// TEST_P bodies run only once the suite is instantiated with parameters, which is done here.
TRELVO_NA_OBU_SILNIKACH(KopiaArtykulu);
