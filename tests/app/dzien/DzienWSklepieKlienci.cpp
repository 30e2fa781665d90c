// The day in a shop's customers and staff: the buyer's loyalty account on the sale, and a user whose role
// loses the right to sales.

#include "tests/app/dzien/DzienWSklepie.h"

#include "customers/DmQORKontoLoj.h"
#include "documents/DmQORRegulyDok.h"
#include "documents/RegulyTypowDokumentu.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "platform/qordb/QORUprawnienia.h"
#include "users/DmQORRola.h"
#include "users/DmQORUzytkownik.h"

namespace dzien
{

// 10. The buyer, a contractor of the morning's import, gets a loyalty account with a card; the sale is his,
// and its rules carry the points it gives onto that account. Read back, the sale's rules name the account,
// its owner and its balance.
void DzienWSklepie::KontoLojalnoscioweKlientaSprzedazy()
{
    const int klient = Liczba(u"select min(KontrId) from Kontrahent where NIP <> ''"_s);
    ASSERT_GT(klient, 0);
    auto konto = TDmQORWDBase::Utworz<TDmQORKontoLoj>(nullptr, FWykazy.get());
    konto->UstawKontrId(klient);
    konto->UstawNazwe(u"Karta stałego klienta"_s);
    konto->UstawKodKarty(konto->DodajKarte(0), u"2900000000017"_s);
    const int kontoId = konto->Zapisz();
    EXPECT_EQ(Liczba(u"select KontrId from KontoLoj where KontoId = :K"_s, {{u"K"_s, kontoId}}), klient);
    EXPECT_EQ(Liczba(u"select count(*) from KartaLoj where KontoId = :K and KodKarty = '2900000000017'"_s,
                     {{u"K"_s, kontoId}}),
              1);

    const Currency stan = Stan(FTowar);
    {
        auto sprzedaz = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, FWykazy.get());
        sprzedaz->Wczytaj(FSprzedaz);
        sprzedaz->UstawKontrId(klient);
        TKMQuery& reguly = *sprzedaz->PodajReguly()->QRegD;
        reguly.Append();
        reguly.FieldByName(u"RegulaId"_s).SetAsInteger(1);
        reguly.FieldByName(u"Kolejnosc"_s).SetAsInteger(1);
        reguly.FieldByName(u"Wartosc"_s).SetAsExtended(11);
        reguly.FieldByName(u"Tekst"_s).SetAsString(u"Punkty za zakupy"_s);
        reguly.FieldByName(u"TypReguly"_s).SetAsInteger(0);
        reguly.FieldByName(u"Opcja"_s).SetAsInteger(0);
        reguly.FieldByName(u"KontoId"_s).SetAsInteger(kontoId);
        sprzedaz->Zapisz();
    }
    EXPECT_EQ(Liczba(u"select KontrId from DokKontr where DokId = :D"_s, {{u"D"_s, FSprzedaz}}), klient);
    EXPECT_EQ(Liczba(u"select count(*) from Dok where DokId = :D and ZmianaPkt is not null"_s,
                     {{u"D"_s, FSprzedaz}}),
              1);
    EXPECT_EQ(Kwota(u"select Wartosc from RegulaDok where DokId = :D and KontoId = :K"_s,
                    {{u"D"_s, FSprzedaz}, {u"K"_s, kontoId}}),
              K("11"));
    // Saving the sale again moves no stock.
    EXPECT_EQ(Stan(FTowar), stan);

    auto sprzedaz = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, FWykazy.get());
    sprzedaz->Wczytaj(FSprzedaz);
    TDmQORRegulyDok& reguly = *sprzedaz->PodajReguly();
    ASSERT_EQ(reguly.PodajLiczbe(), 1);
    reguly.QRegD->SetPosition(0);
    EXPECT_EQ(reguly.QRegD->FieldByName(u"NazwaKonta"_s).GetAsString(), u"Karta stałego klienta"_s);
    EXPECT_EQ(reguly.QRegD->FieldByName(u"NazwaKontrahenta"_s).GetAsString(),
              Otworz(u"select Nazwa from Kontrahent where KontrId = :K"_s, {{u"K"_s, klient}})
                  ->GetFields()
                  .GetField(0)
                  ->GetAsString());
    EXPECT_EQ(Currency::FromDouble(reguly.QRegD->FieldByName(u"StanPkt"_s).GetAsExtended()),
              Kwota(u"select Stan from KontoLoj where KontoId = :K"_s, {{u"K"_s, kontoId}}));
}

// 11. The manager makes a role "Magazyn" that dictates its users' rights, gives it to a new user, and then
// takes the right to sales (30) off the role: the user's stored rights follow the role, and logged in, the
// user may work on purchases but not on the sale.
void DzienWSklepie::RolaBezPrawaDoSprzedazy()
{
    constexpr int PrawoZakupow = 29, PrawoSprzedazy = 30, WszystkieDokumenty = 16;
    auto rola = TDmQORWDBase::Utworz<TDmQORRola>(nullptr, FWykazy.get());
    rola->UstawNazwe(u"Magazyn"_s);
    rola->UstawUprawnieniaZRoli(true);
    rola->Uprawnienia << PrawoZakupow << PrawoSprzedazy;
    const int rolaId = rola->Zapisz();

    auto uzytkownik = TDmQORWDBase::Utworz<TDmQORUzytkownik>(nullptr, FWykazy.get());
    uzytkownik->UstawIdentyfikator(u"MAGAZYNIER"_s);
    uzytkownik->UstawNazwisko(u"Jan Magazynier"_s);
    uzytkownik->UstawRole(rolaId);
    uzytkownik->Uprawnienia = rola->Uprawnienia;
    const QString haslo = u"Magazyn-Haslo-7"_s;
    uzytkownik->NoweHaslo = haslo;
    const int uzId = uzytkownik->Zapisz();
    const QString sqlPrawa = u"select count(*) from Uprawnienie where UzId = :U and Rodzaj = :R"_s;
    ASSERT_EQ(Liczba(sqlPrawa, {{u"U"_s, uzId}, {u"R"_s, PrawoSprzedazy}}), 1);

    rola = TDmQORWDBase::Utworz<TDmQORRola>(nullptr, FWykazy.get());
    rola->Wczytaj(rolaId);
    rola->Uprawnienia >> PrawoSprzedazy;
    rola->Zapisz();
    EXPECT_EQ(Liczba(sqlPrawa, {{u"U"_s, uzId}, {u"R"_s, PrawoSprzedazy}}), 0);
    EXPECT_EQ(Liczba(sqlPrawa, {{u"U"_s, uzId}, {u"R"_s, PrawoZakupow}}), 1);
    EXPECT_EQ(Liczba(sqlPrawa, {{u"U"_s, uzId}, {u"R"_s, WszystkieDokumenty}}), 0);

    TQORBazaDanych polaczenie(26, u"1.0.0.0"_s, 0);
    ASSERT_EQ(polaczenie.Zaloguj(Db().Nazwa(), u"MAGAZYNIER"_s, haslo), QString());
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &polaczenie);
    wykazy->WczytajWszystkieGrupy();
    const int typSprzedazy = Liczba(u"select TypDok from Dok where DokId = :D"_s, {{u"D"_s, FSprzedaz}});
    EXPECT_FALSE(CzyUprawnionyDoTypuDokumentu(wykazy.get(), typSprzedazy, 0));
    EXPECT_TRUE(CzyUprawnionyDoTypuDokumentu(wykazy.get(), 2, 0));
    EXPECT_TRUE(CzyUprawnionyDoTypuDokumentu(FWykazy.get(), typSprzedazy, 0));
    EXPECT_EQ(Liczba(u"select count(*) from Dok where DokId = :D and Aktywny <> 0"_s, {{u"D"_s, FSprzedaz}}),
              1);
}

} // namespace dzien
