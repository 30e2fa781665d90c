/*
 * Exercises the country record, its VAT rates, the delete and restore functions, the lookups by
 * code and name, and the country list against a real database. Records are saved through the class
 * under test, while raw SQL plants rows the class would not write itself and reads back what was
 * stored. Expected errors are compared by number, so the tests pin which check fires first.
 * Several steps build on rows left by earlier ones in the same test, so their order matters.
 */
#include "contractors/DmQORKraj.h"
#include "contractors/DmQORListaKrajow.h"
#include "framework/QORStawkiVat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "tests/contractors/WalutaTest.h"
#include "tests/framework/TestLiczb.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class KrajTest : public WalutaBazaTest
{
protected:
    TDmQORWDBase::TModul<TDmQORKraj> NowyKraj()
    {
        return TDmQORWDBase::Utworz<TDmQORKraj>(nullptr, Wykazy());
    }
    // Saves through the record rather than by SQL, so the country also gets its entry in the
    // change log; tests that compare the log have to allow for it. Returns the new id.
    int DodajKraj(const QString& kod, const QString& nazwa, int walId)
    {
        auto k = NowyKraj();
        k->UstawKod(kod);
        k->UstawNazwa(nazwa);
        k->UstawWalId(walId);
        return k->Zapisz();
    }
    // Reads the table directly, bypassing the record, so duplicate rows stay visible: rates 800,
    // 800 and 2300 give "800,800,2300".
    QString Stawki(int krajId)
    {
        auto q = Otworz(u"select Stawka from KrajStawka where KrajId = :Id order by Stawka"_s,
                        {{u"Id"_s, krajId}});
        QStringList s;
        for (q->First(); !q->GetEof(); q->Next())
            s << q->FieldByName(u"Stawka"_s).GetAsString();
        return s.join(u',');
    }
};

TRELVO_NA_OBU_SILNIKACH(KrajTest);

// Some rows break several rules at once to show which check wins. The first has a blank name, a
// blank code and no currency, yet reports the name (2934). The fourth has both a taken code and a
// missing currency, and reports the code (2936) before the currency (2938).
TEST_P(KrajTest, ChecksBeforeSavingComeInTheirOrder)
{
    const int pln = Dodaj(u"PLN"_s);
    const int usuniety = DodajKraj(u"DE"_s, u"Niemcy"_s, pln);
    // Deleting keeps the row, so DE stays taken and the count of countries below stays at 1.
    UsunKraj(Baza(), usuniety);
    const struct {
        const char* Opis;
        QString Kod, Nazwa;
        int WalId;
        int Blad;
    } przypadki[] = {
        {"blank name before a blank code", u""_s, u"   "_s, -1, 2934},
        {"blank code", u" "_s, u"Polska"_s, pln, 2935},
        {"no currency", u"PL"_s, u"Polska"_s, -1, 2937},
        {"code of a deleted country", u"DE"_s, u"Polska"_s, pln + 100, 2936},
        {"currency gone", u"PL"_s, u"Polska"_s, pln + 100, 2938},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        auto k = NowyKraj();
        k->UstawKod(p.Kod);
        k->UstawNazwa(p.Nazwa);
        k->UstawWalId(p.WalId);
        // Gives the record a rate to write, so the empty KrajStawka table proves that a refused
        // save leaves no rates behind either.
        k->DodajStawke(2300);
        EXPECT_EQ(TestLiczb::KodBledu([&] { k->Zapisz(); }), p.Blad);
        EXPECT_EQ(Liczba(u"select count(*) from Kraj"_s), 1);
        EXPECT_EQ(Liczba(u"select count(*) from KrajStawka"_s), 0);
    }
    // Its own code does not stand in its way.
    auto k = NowyKraj();
    k->Wczytaj(usuniety);
    // The name is 7 + 70 = 77 characters long and is cut to 60; the flag picture text below goes
    // from 120 to 100.
    k->UstawNazwa(u"Niemcy "_s + QString(70, u'x'));
    k->UstawKod(u"  DE  "_s);
    k->UstawZdjecieFlagi(QString(120, u'f'));
    k->Zapisz();
    k->Wczytaj(usuniety);
    EXPECT_EQ(k->PodajNazwa().size(), 60);
    EXPECT_EQ(k->PodajKod(), u"DE"_s);
    EXPECT_EQ(k->PodajZdjecieFlagi().size(), 100);
}

TEST_P(KrajTest, RatesAreRewrittenOnlyWhenTheSetChanged)
{
    const int pln = Dodaj(u"PLN"_s);
    auto k = NowyKraj();
    EXPECT_EQ(k->PodajWalId(), -1);
    EXPECT_TRUE(k->CzyAktywny());
    EXPECT_FALSE(k->StawkiZmienione);
    k->UstawKod(u"PL"_s);
    k->UstawNazwa(u"Polska"_s);
    k->UstawWalId(pln);
    k->DodajStawke(800);
    k->DodajStawke(2300);
    const int id = k->Zapisz();
    EXPECT_EQ(Stawki(id), u"800,2300"_s);

    // A duplicate written behind the record's back shows whether the rows were rewritten.
    Baza().ExecSQL(u"insert into KrajStawka (KrajId, Stawka) values (:Id, 800)"_s, {{u"Id"_s, id}});
    k->Wczytaj(id);
    EXPECT_EQ(k->PodajLiczbeStawek(), 2);
    // Loaded rates run from highest to lowest, although 800 was added first, and the duplicate row
    // counts once.
    EXPECT_EQ(k->PodajStawke(0), 2300);
    // Only the name changes here, so the save must leave the three rate rows alone.
    k->UstawNazwa(u"Rzeczpospolita"_s);
    k->Zapisz();
    EXPECT_EQ(Stawki(id), u"800,800,2300"_s);

    k->Wczytaj(id);
    // The last rate is the lowest, 800. The set now differs from the loaded one, so saving
    // replaces the rows and both copies of 800 disappear.
    k->UsunStawke(k->PodajLiczbeStawek() - 1);
    EXPECT_TRUE(k->CzySaZmiany());
    k->Zapisz();
    EXPECT_EQ(Stawki(id), u"2300"_s);

    // An insert is logged as 165 and an update as 166. The last save changed only the rates, yet
    // it still adds an entry, with the same text as the one before.
    EXPECT_EQ(ZmianyTabeli(TDmQORKraj::TabelaZmian),
              (QStringList{u"165:%1:PL/WalId=%2/Polska"_s.arg(id).arg(pln),
                           u"166:%1:PL/WalId=%2/Rzeczpospolita"_s.arg(id).arg(pln),
                           u"166:%1:PL/WalId=%2/Rzeczpospolita"_s.arg(id).arg(pln)}));
    EXPECT_EQ(OpisZmianyKraju(1, u"PL"_s, u"Polska"_s), u"PL/WalId=1/Polska"_s);
}

// Rates are loaded into a separate set by country id, with no country row present. The 12000 comes
// back as 10000, and nothing below -1 gets through.
TEST_P(KrajTest, StoredRatesAreClampedWhenRead)
{
    Baza().ExecSQL(u"insert into KrajStawka (KrajId, Stawka) values (5, null), (5, 12000), (5, -5)"_s);
    auto k = NowyKraj();
    TQORStawkiVat stawki;
    k->WczytajStawki(stawki, 5);
    ASSERT_EQ(stawki.PodajLiczbe(), 3);
    EXPECT_EQ(QList<int>({stawki.PodajStawke(0), stawki.PodajStawke(1), stawki.PodajStawke(2)}),
              QList<int>({10000, 0, -1}));
}

// All three obstacles exist from the start. Each pass expects the error for the first one left,
// checks that the country is still active, then removes that obstacle so the next pass reaches the
// following check.
TEST_P(KrajTest, DeletingChecksShopsThenScheduleThenContractors)
{
    const int pln = Dodaj(u"PLN"_s);
    const int kraj = DodajKraj(u"PL"_s, u"Polska"_s, pln);
    Baza().ExecSQL(u"insert into Sklep (SklepId, KrajId) values (1, :K)"_s, {{u"K"_s, kraj}});
    Baza().ExecSQL(u"insert into HarmWpis (KrajId) values (:K)"_s, {{u"K"_s, kraj}});
    auto kontrahent = Nowy();
    kontrahent->UstawNazwa(u"Firma"_s);
    kontrahent->UstawKontrKrajId(kraj);
    kontrahent->Zapisz();
    for (const auto& [blad, usun] :
         {std::pair{2939, u"delete from Sklep"_s}, std::pair{2940, u"delete from HarmWpis"_s},
          std::pair{2962, u"delete from Kontrahent"_s}}) {
        EXPECT_EQ(TestLiczb::KodBledu([&] { UsunKraj(Baza(), kraj); }), blad);
        EXPECT_EQ(Liczba(u"select Aktywny from Kraj"_s), 1);
        Baza().ExecSQL(usun);
    }
    UsunKraj(Baza(), kraj);
    EXPECT_EQ(Liczba(u"select Aktywny from Kraj"_s), 0);
    QString nazwa;
    // Both lookups still find the deleted country, and the code is trimmed before it is compared.
    EXPECT_EQ(ZnajdzKrajWgKodu(Wykazy(), u" PL "_s, nazwa), kraj);
    EXPECT_EQ(nazwa, u"Polska"_s);
    QString kod = u"x"_s;
    EXPECT_EQ(ZnajdzKrajWgNazwy(Wykazy(), u"Polska"_s, kod), kraj);
    EXPECT_EQ(kod, u"PL"_s);
    // A failed lookup returns -1 and also clears the output, which still held "Polska" from the
    // earlier call.
    EXPECT_EQ(ZnajdzKrajWgKodu(Wykazy(), u"XX"_s, nazwa), -1);
    EXPECT_TRUE(nazwa.isEmpty());
    EXPECT_EQ(PodajKodKraju(Wykazy(), -1), QString());
    PrzywrocKraj(Baza(), kraj);
    // Skips the entry made when the country was added. The three refused deletions left no trace,
    // so only the delete (167) and the restore (168) remain, both with an empty description.
    EXPECT_EQ(ZmianyTabeli(TDmQORKraj::TabelaZmian).mid(1),
              (QStringList{u"167:%1:"_s.arg(kraj), u"168:%1:"_s.arg(kraj)}));
}

TEST_P(KrajTest, ListShowsCurrencyCodesAndFiltersOnThem)
{
    const int eur = Dodaj(u"EUR"_s);
    const int usd = Dodaj(u"USD"_s);
    const int de = DodajKraj(u"DE"_s, u"Niemcy "_s, eur);
    const int fr = DodajKraj(u"FR"_s, u"Francja"_s, eur);
    const int us = DodajKraj(u"US"_s, u"Stany"_s, usd);
    // Inserted by SQL because the record refuses to save without a currency. It is inactive, so
    // the list leaves it out until the filter changes.
    Baza().ExecSQL(u"insert into Kraj (Kod, Nazwa, Aktywny) values ('XX', 'Bez waluty', 0)"_s);
    auto l = TDmQORWDBase::Utworz<TDmQORListaKrajow>(nullptr, false, Wykazy());
    l->UstalDostepnePola();
    l->Wczytaj();
    EXPECT_EQ(l->PodajIlosc(), 3);
    l->FiltrAktywne = TDmQORListaKrajow::faUsuniete;
    l->Wczytaj();
    EXPECT_EQ(l->PodajIlosc(), 1);
    // A country without a currency must still be listed, with a null currency code.
    EXPECT_TRUE(l->Query->FieldByName(u"KodWaluty"_s).GetIsNull());
    l->FiltrAktywne = TDmQORListaKrajow::faAktywne;

    EXPECT_TRUE(l->CzyPoleSortowania(u"kodwaluty"_s));
    EXPECT_FALSE(l->CzyPoleSortowania(u"WalId"_s));
    l->UstawPoleSortowania(u"kodwaluty"_s);
    l->UstawKierunekSortowania(false);
    l->Wczytaj();
    QList<int> kolejnosc;
    for (l->Query->First(); !l->Query->GetEof(); l->Query->Next())
        kolejnosc << l->Query->FieldByName(u"KrajId"_s).GetAsInteger();
    // Currency code descending, then the country code descending.
    EXPECT_EQ(kolejnosc, (QList<int>{us, fr, de}));
    // Moves the list to that country's row; the description and currency code below are read from
    // there.
    ASSERT_TRUE(l->ZnajdzElement(de, -1));
    EXPECT_EQ(l->PodajOpis(), u"Niemcy"_s);
    EXPECT_EQ(l->Query->FieldByName(u"KodWaluty"_s).GetAsString(), u"EUR"_s);

    // Any text condition on the currency code leaves the country without a currency out.
    TQORFiltrKontekstowy wzor(0);
    wzor.SkopiujDaneZ(*l->PolaTekstowe, *l->PolaLiczbowe, nullptr);
    // Searches the currency code alone. The name "Bez waluty" also contains a "u", so with names
    // included the country without a currency could match.
    for (int i = 0; i < wzor.PolaTekstowe.GetIleDostepnych(); ++i)
        wzor.PolaTekstowe.SetWybrane(i, wzor.PolaTekstowe.GetNazwa(i) == u"KodWaluty"_s);
    wzor.FiltrowanieTekstu.SetSekwencja(u"u"_s);
    TQORFiltrKontekstowy::DodajFiltr(l->FiltryKontekstowe, *l->PolaTekstowe, *l->PolaLiczbowe, wzor);
    // Lets inactive countries in, so that only the text condition can drop the fourth one. EUR and
    // USD both contain the letter, whatever its case, which leaves three.
    l->FiltrAktywne = TDmQORListaKrajow::faWszystkie;
    l->Wczytaj();
    ASSERT_EQ(l->PodajIlosc(), 3);
    for (l->Query->First(); !l->Query->GetEof(); l->Query->Next())
        EXPECT_FALSE(l->Query->FieldByName(u"KodWaluty"_s).GetIsNull());
}

} // namespace
