#include "documents/DmQORDokument.h"
#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_FiltrWyborZListy.h"
#include "lists/QORWykLadWTle_StronaIndeksu.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "tests/lists/DokumentyTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
using V = std::vector<int>;

class PomijanieWierszyDokumentow : public DokumentyTest
{
};

TRELVO_NA_OBU_SILNIKACH(PomijanieWierszyDokumentow);

TEST_P(PomijanieWierszyDokumentow, RozliczonePominieteIWskazane)
{
    // A payment 40 settles invoice 6, and shop 3's settlement 41 standing for its document 30.
    Dok(6, 33);
    Dok(40, 51);
    Dok(41, 65);
    Replika(3, 30, 65, u"DokId=41"_s);
    Wykonaj(u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId) values (40, 1, 6)"_s);
    Wykonaj(u"insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId) values (40, 2, 41)"_s);
    auto platnosc = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy());
    platnosc->Wczytaj(40);
    TQORWykLadWTle_DokFiltryStale s;
    s.ZrodloDokumentow = 2;
    s.DokumentRozliczajacy = platnosc.get();
    s.DokumentyPominiete.Dodaj(-1, 15);
    auto lista = Lista(s);
    lista->PrzygotujFiltrWierszy();
    struct {
        int Sklep, Id;
        bool Pominiety;
    } wiersze[] = {{-1, 6, true},  {-1, 41, true}, {3, 30, true}, {3, 6, false},
                   {-1, 15, true}, {3, 15, false}, {-1, 7, false}};
    for (const auto& w : wiersze)
        EXPECT_EQ(lista->CzyPominacWiersz(w.Sklep, w.Id), w.Pominiety) << w.Sklep << "/" << w.Id;

    // Pointed documents: present but empty leaves no row; absent restricts nothing.
    TQORWykLadWTle_DokFiltryStale wskazane;
    TMacSetOfIntegers jeden;
    jeden.Add(7);
    wskazane.UstawDokumentyWskazane(jeden);
    wskazane.DokumentyWskazane->Wyczysc();
    auto pusta = Lista(wskazane);
    pusta->PrzygotujFiltrWierszy();
    EXPECT_TRUE(pusta->CzyPominacWiersz(-1, 7));
    wskazane.UstawDokumentyWskazane(jeden);
    auto zJednym = Lista(wskazane);
    EXPECT_FALSE(zJednym->CzyPominacWiersz(-1, 7));
    EXPECT_TRUE(zJednym->CzyPominacWiersz(-1, 8));
}

TEST_P(PomijanieWierszyDokumentow, FiltrPodzielonejPlatnosciUzupelniaStrone)
{
    // An order 1 whose contractor is unverified, an invoice 2 that may be paid by split payment, and a
    // document 3 gone before completion.
    Kontrahent(50, u"Niezweryfikowany"_s);
    Wykonaj(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (50, 130, '0')"_s);
    Dok(1, 49, u"DoZaplaty=100;Podatek=23"_s);
    Wykonaj(u"insert into DokKontr (DokId, KontrId) values (1, 50)"_s);
    Dok(2, 33, u"Opcja1=0;DoZaplaty=100;Podatek=23"_s);
    // Invoice 4 as 2, but its amount to pay another program stored past every amount (a 17-digit number in
    // SQLite, NaN in PostgreSQL's numeric): read as such, it stays where a choice would decide on it.
    Dok(4, 33, u"Opcja1=0;Podatek=23"_s);
    Wykonaj(u"update Dok set DoZaplaty = %1 where DokId = 4"_s.arg(
        GetParam() == TSilnikBazy::SQLite ? u"1e16"_s : u"'NaN'"_s));
    TQORWykLadWTle_DokFiltryStale s;
    s.Wariant = 17;
    auto lista = Lista(s);
    auto* mpp = static_cast<TQORWykLadWTle_FiltrWyborZListy*>(lista->PodajFiltr(10026, true));
    ASSERT_NE(mpp, nullptr);
    const auto zostaja = [&](int wybor) {
        mpp->UstawWartosc(0, wybor);
        EXPECT_EQ(lista->PrzejmijFiltry(lista->PodajUstawienia()), wybor != -1);
        TQORWykLadWTle_StronaIndeksu strona(lista.get(), 1, 255);
        for (int id : {1, 2, 3, 4})
            strona.Dodaj(-1, id);
        lista->UzupelnijStrone(lista->PodajUstawienia(), strona);
        V ids;
        for (int i = 0; i < strona.PodajLiczbeWierszy(); ++i)
            ids.push_back(strona.PodajIdentyfikator(i));
        return ids;
    };
    // Every document, the one gone included: nothing is completed.
    EXPECT_EQ(zostaja(-1), (V{1, 2, 3, 4}));
    // The order stays for an ordinary payment without an amount check, but split payment refuses it.
    EXPECT_EQ(zostaja(0), (V{1, 2, 4}));
    EXPECT_EQ(zostaja(1), (V{2, 4}));
    EXPECT_EQ(zostaja(2), (V{}));
}
} // namespace
