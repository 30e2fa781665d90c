#include "documents/DmQORDokument.h"
#include "documents/DmQORListaDokumentowDowolnychTypow.h"
#include "documents/DmQORListaDokumentowNastepnych.h"
#include "documents/DmQORListaKopiiSklepowychDokDowolnychTypow.h"
#include "documents/DmQORListaNowychDok.h"
#include "framework/OknoWykazu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "tests/documents/ListaDokumentowBaseTest.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace
{

class ListyDokumentowPowiazanych : public ListaDokumentowBazaTest
{
protected:
    // The rows' keys in the list's order: own documents by id, copies as shop * 1000 + id.
    static std::vector<int> Klucze(TDmQORListaDokumentowBase& lista)
    {
        std::vector<int> klucze;
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            lista.UstawPozycje(i);
            int sklep = -1, id = -1;
            lista.PodajKlucz(sklep, id);
            klucze.push_back(sklep >= 0 ? sklep * 1000 + id : id);
        }
        return klucze;
    }
    void Kopia(int sklep, int id, int typ, const QDateTime& data, QVariantMap dodatkowe = {})
    {
        dodatkowe.insert({{u"SklepId"_s, sklep},
                          {u"SklepDokId"_s, id},
                          {u"TypDok"_s, typ},
                          {u"NrDok"_s, u"S"_s + QString::number(id)},
                          {u"Data"_s, data},
                          {u"Aktywny"_s, 1}});
        Wstaw(u"SklepDok"_s, dodatkowe);
    }
};

TRELVO_NA_OBU_SILNIKACH(ListyDokumentowPowiazanych);

} // namespace

TEST_P(ListyDokumentowPowiazanych, NastepneWlasnegoDokumentuOdNajnowszychZUsunietymi)
{
    const int m = Magazyn();
    Baza().ExecSQL(u"insert into Kontrahent (Nazwa, NIP, Osoba) values ('Firma', '1', 0)"_s);
    const int kontrahent = Baza().PobierzAutoId();
    Dok(15, 33, "FV/15", Chwila(1), m);
    Dok(16, 5, "WZ/16", Chwila(10), m);
    Dok(17, 34, "KOR/17", Chwila(12), m, 0);
    Dok(18, 5, "WZ/18", Chwila(11), m);
    Dok(19, 5, "WZ/19", Chwila(11), m);
    for (int nastepny : {16, 17, 18})
        Wstaw(u"Zaleznosc"_s, {{u"DokId"_s, nastepny}, {u"PoprzedniDokId"_s, 15}});
    Wstaw(u"Zaleznosc"_s, {{u"DokId"_s, 19}, {u"PoprzedniDokId"_s, 16}});
    Wstaw(u"DokKontr"_s, {{u"DokId"_s, 16}, {u"KontrId"_s, kontrahent}});

    auto dokument = Nowy();
    dokument->Wczytaj(15);
    TDmQORListaDokumentowNastepnych& nastepne = *dokument->PodajDokumentyNastepne();
    EXPECT_EQ(Klucze(nastepne), (std::vector<int>{17, 18, 16}));
    // The contractor's name is never selected, whatever the window would ask for.
    nastepne.DodajKolumne(28);
    nastepne.Wczytaj();
    nastepne.UstawPozycje(2);
    EXPECT_TRUE(nastepne.Query->FieldByName(u"NazwaKontrahenta"_s).GetIsNull());
    EXPECT_EQ(nastepne.Query->FindField(u"NIPKontrahenta"_s), nullptr);
    EXPECT_EQ(nastepne.Query->FindField(u"NazwaPlatnika"_s), nullptr);
    EXPECT_EQ(nastepne.PodajTypDok(), 5);

    // A document not saved yet has none, yet the list has its columns.
    auto nowy = Nowy();
    nowy->UstawTypDok(33);
    TDmQORListaDokumentowNastepnych& brak = *nowy->PodajDokumentyNastepne();
    EXPECT_EQ(brak.PodajIlosc(), 0);
    EXPECT_NE(brak.Query->FindField(u"TypDok"_s), nullptr);
    EXPECT_EQ(brak.UtworzOkno(TDmQORListaElementow::TrybWyboruJednego), nullptr);
}

TEST_P(ListyDokumentowPowiazanych, NastepneKopiiSklepuPrzezZaleznosciSklepu)
{
    Wstaw(u"Sklep"_s, {{u"SklepId"_s, 3}, {u"NrSklepu"_s, 3}});
    Kopia(3, 77, 33, Chwila(1));
    Kopia(3, 78, 34, Chwila(5));
    Kopia(3, 79, 5, Chwila(6));
    Kopia(4, 78, 34, Chwila(5));
    Wstaw(u"SklepZaleznosc"_s, {{u"SklepId"_s, 3},
                                {u"SklepDokId"_s, 78},
                                {u"PoprzedniSklepId"_s, 3},
                                {u"PoprzedniSklepDokId"_s, 77}});
    Wstaw(u"SklepZaleznosc"_s, {{u"SklepId"_s, 4},
                                {u"SklepDokId"_s, 78},
                                {u"PoprzedniSklepId"_s, 4},
                                {u"PoprzedniSklepDokId"_s, 77}});
    // An own document with the copy's id and a follower must not be taken for it.
    Dok(77, 33, "FV/77", Chwila(1), Magazyn());
    Dok(80, 34, "KOR/80", Chwila(2), Magazyn());
    Wstaw(u"Zaleznosc"_s, {{u"DokId"_s, 80}, {u"PoprzedniDokId"_s, 77}});

    auto kopia = Nowy();
    kopia->WczytajKopieSklepu(3, 77, false);
    TDmQORListaDokumentowNastepnych& nastepne = *kopia->PodajDokumentyNastepne();
    EXPECT_TRUE(nastepne.CzySklepowe());
    EXPECT_EQ(Klucze(nastepne), (std::vector<int>{3078}));
    EXPECT_EQ(nastepne.PodajTypDok(), 34);
}

TEST_P(ListyDokumentowPowiazanych, NoweDokumentyPrzyjmujaWierszeBezWczytania)
{
    auto lista = TDmQORWDBase::Utworz<TDmQORListaNowychDok>(nullptr, Wykazy());
    lista->DodajPustyWiersz();
    lista->DodajPustyWiersz();
    ASSERT_EQ(lista->PodajIlosc(), 2);
    lista->UstawPozycje(1);
    auto* dokument = dynamic_cast<TDmQORDokument*>(lista->PodajElement());
    ASSERT_NE(dokument, nullptr);
    EXPECT_TRUE(dokument->CzyNowy());
    EXPECT_EQ(lista->UtworzOkno(TDmQORListaElementow::TrybPrzegladania), nullptr);
}

TEST_P(ListyDokumentowPowiazanych, DowolneTypySumujaBruttoNettoIVat)
{
    const int m = Magazyn();
    Dok(1, 33, "FV/1", Chwila(1), m, 1, {{u"Netto"_s, 10}, {u"Podatek"_s, 2.3}});
    Dok(2, 2, "PZ/2", Chwila(2), m, 1, {{u"Netto"_s, 100.004}, {u"Podatek"_s, 23}});
    Dok(3, 121, "WB/3", Chwila(3), m, 1, {{u"Netto"_s, 7}});
    Dok(4, 5, "WZ/4", Chwila(4), m, 0, {{u"Netto"_s, 1000}});
    TMacSetOfIntegers idy;
    for (int id : {1, 2, 4})
        idy.Add(id);
    auto lista = TDmQORWDBase::Utworz<TDmQORListaDokumentowDowolnychTypow>(nullptr, Wykazy());
    lista->IdentyfikatoryFiltra = &idy;

    // Browsing never sums; choosing one does with 555 on.
    Wykazy()->PodajParametr(555)->SetValue(u"1"_s);
    lista->UtworzOkno(TDmQORListaElementow::TrybPrzegladania);
    EXPECT_FALSE(lista->SumyWlaczone);
    lista->UtworzOkno(TDmQORListaElementow::TrybWyboruJednego);
    EXPECT_TRUE(lista->SumyWlaczone);

    lista->Wczytaj();
    // Deleted documents stay out.
    std::vector<int> wiersze = Klucze(*lista);
    std::sort(wiersze.begin(), wiersze.end());
    EXPECT_EQ(wiersze, (std::vector<int>{1, 2}));
    const QStringList sekcje{u"Netto"_s, u"Brutto"_s, u"Vat"_s};
    lista->ObliczSumy(sekcje, nullptr, nullptr);
    EXPECT_TRUE(lista->CzySaSumy);
    EXPECT_EQ(lista->SumaNetto(), Currency::FromInt(110));
    EXPECT_EQ(lista->SumaVat(), Currency::FromString(u"25.3").value());
    QString tekst;
    EXPECT_TRUE(lista->PodajTekstSumy(tekst, u"brutto"_s, true));
    EXPECT_EQ(tekst, u"135,30"_s);
    EXPECT_FALSE(lista->PodajTekstSumy(tekst, u"NettoDet"_s, true));

    TMacSetOfCoords inne;
    inne.Add(5, 1);
    lista->ObliczSumy(sekcje, &inne, nullptr);
    EXPECT_FALSE(lista->CzySaSumy);
    EXPECT_EQ(lista->SumaBrutto(), Currency());

    QString przych, rozch, netto, brutto, nettoDet, bruttoDet, vat;
    bool odlicz = true;
    lista->WidoczneKolumnyKwot(true, przych, rozch, netto, brutto, nettoDet, bruttoDet, vat, odlicz);
    EXPECT_EQ(QStringList({przych, rozch, netto, brutto, nettoDet, bruttoDet, vat}).join(u'|'),
              u"|||Brutto|||"_s);
    EXPECT_FALSE(odlicz);
    lista->WidoczneKolumnyKwot(false, przych, rozch, netto, brutto, nettoDet, bruttoDet, vat, odlicz);
    EXPECT_EQ(QStringList({netto, brutto, vat}).join(u'|'), u"Netto|Brutto|VAT"_s);
    int rodzaj = 7;
    EXPECT_FALSE(lista->PodajRodzajKontrahenta(rodzaj));
}

TEST_P(ListyDokumentowPowiazanych, KopieSklepoweDowolnychTypowBezFiltraKas)
{
    Wstaw(u"Sklep"_s, {{u"SklepId"_s, 3}, {u"NrSklepu"_s, 3}});
    Kopia(3, 10, 21, Chwila(1));
    Kopia(3, 11, 33, Chwila(1));
    Dok(10, 21, "PAR/10", Chwila(1), Magazyn());
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKopiiSklepowychDokDowolnychTypow>(nullptr, Wykazy());
    lista->Wczytaj();
    std::vector<int> wiersze = Klucze(*lista);
    std::sort(wiersze.begin(), wiersze.end());
    EXPECT_EQ(wiersze, (std::vector<int>{3010, 3011}));
    EXPECT_FALSE(lista->CzyFiltrKasy());
}
