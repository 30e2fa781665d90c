/*
 * Checks the document list on both engines: which rows its filters let through, which fields it
 * accepts for sorting and filtering, and what its SQL expressions are worth. The row tests are
 * tables of cases; a case sets up a fresh list, the list is loaded, and the ids found are compared
 * with a set, with the statement printed on failure. The expression tests put the text returned by
 * the list into a small select and run it, so that mostly values are compared and not wording. A
 * list works on a configuration module and takes some parameters from it when it is built, so
 * those are set before the list is created.
 */
#include "tests/documents/ListaDokumentowBaseTest.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"

#include <QDateTime>
#include <functional>

TRELVO_NA_OBU_SILNIKACH(ListaDokumentowBase);

TEST_P(ListaDokumentowBase, NowaListaMaKolumnyZnaczeniaIUstawieniaRazPrzeczytane)
{
    // The last two parameters get different values, so mixing them up would show below, where 2
    // and 3 are expected in different fields.
    Wykazy()->PodajParametr(588)->SetValue(QStringLiteral("1"));
    Wykazy()->PodajParametr(167)->SetValue(QStringLiteral("2"));
    Wykazy()->PodajParametr(333)->SetValue(QStringLiteral("3"));
    auto lista = Lista();
    for (int n : {0, 1, 49, 72})
        EXPECT_TRUE(lista->CzyKolumna(n)) << n;
    // Column 73 is outside the accepted numbers, so adding it changes nothing. Asking about an
    // impossible number such as -1 simply gives false.
    lista->DodajKolumne(73);
    EXPECT_FALSE(lista->CzyKolumna(73));
    // The rows stay in memory with cached updates, so rows outside a long id set are dropped there only.
    EXPECT_TRUE(lista->Query->GetCachedUpdates());
    EXPECT_FALSE(lista->CzyKolumna(-1));
    // Text meanings cover the numbers 1 to 254; the checks stand on both sides of each end.
    EXPECT_FALSE(lista->ZnaczeniaTekstow.Zawiera(0));
    EXPECT_TRUE(lista->ZnaczeniaTekstow.Zawiera(1));
    EXPECT_TRUE(lista->ZnaczeniaTekstow.Zawiera(254));
    EXPECT_FALSE(lista->ZnaczeniaTekstow.Zawiera(255));
    EXPECT_TRUE(lista->KierowcaINrRejestracyjny);
    EXPECT_EQ(lista->DostawyWDrodze, 2);
    EXPECT_EQ(lista->SprzedazWydaniaWDrodze, 3);
    // Read once: a later change of the configuration does not reach the list.
    Wykazy()->PodajParametr(588)->SetValue(QStringLiteral("0"));
    Wykazy()->PodajParametr(167)->SetValue(QStringLiteral("0"));
    // Loading the rows again does not read the two parameters again either.
    lista->Wczytaj();
    EXPECT_TRUE(lista->KierowcaINrRejestracyjny);
    EXPECT_EQ(lista->DostawyWDrodze, 2);
    // A new list has no bounds although its document-date range says "today".
    EXPECT_EQ(lista->DataOd.Value(), 0);
    EXPECT_EQ(lista->DataDo.Value(), 0);
    EXPECT_EQ(lista->ZakresData.JakiZakres, 2);

    UstawPrawoDanychOsob(false);
    // The flag is already right on a list that was never loaded, so it is settled while the list
    // is being built.
    EXPECT_FALSE(Lista(WykazyUzytkownika())->WidziDaneOsob);
    UstawPrawoDanychOsob(true);
    EXPECT_TRUE(Lista(WykazyUzytkownika())->WidziDaneOsob);
}

TEST_P(ListaDokumentowBase, KluczWierszaTypIZakresyDat)
{
    auto lista = Lista();
    lista->Typy = Typy({33});
    // Document 2 is a deleted one and would be left out by default. The value 2 shows active and
    // deleted rows together, which makes it the first row here.
    lista->FiltrAktywnych = 2;
    lista->Wczytaj();
    int klucz = 0;
    int id = 0;
    ASSERT_TRUE(lista->PodajKlucz(klucz, id));
    // An own document has no shop, which the key expresses as -1. For a copy the same output holds
    // the shop's number, as the 900 further down shows.
    EXPECT_EQ(klucz, -1);
    // Without a sort field the newest document comes first.
    EXPECT_EQ(id, 2);
    EXPECT_EQ(lista->PodajNrDok(), QStringLiteral("FV/2"));
    // A row with a null id: no key, both -1.
    lista->DodajPustyWiersz();
    EXPECT_FALSE(lista->PodajKlucz(klucz, id));
    EXPECT_EQ(klucz, -1);
    EXPECT_EQ(id, -1);
    // A stored type is brought into the range 1 to 999 when read: 0 and -5 become 1, 1000 and
    // 10033 become 999, and 35 passes unchanged.
    for (auto [zapisany, odczytany] : {std::pair{0, 1}, {-5, 1}, {35, 35}, {1000, 999}, {10033, 999}}) {
        lista->Query->FieldByName(QStringLiteral("TypDok")).SetAsInteger(zapisany);
        EXPECT_EQ(lista->PodajTypDok(), odczytany) << zapisany;
    }

    auto kopie = Lista();
    kopie->Sklepowe = true;
    kopie->Typy = Typy({33});
    // Copies are identified by two numbers, the shop and the document's id within that shop. The
    // row expected here is therefore 900 with 101, not a single id.
    kopie->PodajSklepyFiltra().Add(900);
    kopie->Wczytaj();
    ASSERT_TRUE(kopie->PodajKlucz(klucz, id));
    EXPECT_EQ(klucz, 900);
    EXPECT_EQ(id, 101);

    // Payment kinds: without them a kind 6 or 7 range becomes "all", with them only the upper bound is set.
    for (int rodzaj : {6, 7}) {
        TQORZakresListyDokumentow zakres(0);
        zakres.JakiZakres = rodzaj;
        zakres.DataPlatnosci = Dzien(20);
        // The range is passed by reference and corrected in place: after the call the caller's own
        // object says 0 as well, not just the list's.
        lista->UstawZakresDat(zakres, false);
        EXPECT_EQ(zakres.JakiZakres, 0);
        EXPECT_EQ(lista->ZakresData.JakiZakres, 0);
        EXPECT_EQ(lista->DataOd.Value(), 0);
        EXPECT_EQ(lista->DataDo.Value(), 0);
        // The refused call above has reset the kind to 0, so it has to be put back before the same
        // object is tried with payment kinds allowed.
        zakres.JakiZakres = rodzaj;
        // Marks the date range as imposed. Setting a range explicitly afterwards has to clear that
        // mark.
        lista->NarzucZakresDat();
        lista->UstawZakresDat(zakres, true);
        EXPECT_FALSE(lista->ZakresDatNarzucony);
        EXPECT_EQ(lista->DataOd.Value(), 0);
        EXPECT_GT(lista->DataDo.Value(), 0);
        EXPECT_EQ(lista->ZakresData.JakiZakres, rodzaj);
    }
}

TEST_P(ListaDokumentowBase, SklepyFiltraSumyIWczytanieDokumentuWiersza)
{
    auto wlasne = Lista();
    // A list of own documents keeps no shop filter: the set handed out next time is empty again,
    // whatever was added to it.
    wlasne->PodajSklepyFiltra().Add(1);
    EXPECT_EQ(wlasne->PodajSklepyFiltra().GetCount(), 0);
    EXPECT_TRUE(wlasne->CzyBezSklepow());
    EXPECT_TRUE(wlasne->CzyBezKontBankowych());
    EXPECT_EQ(wlasne->PodajKaseFiltra(), -1);
    // The value is stored, but without the FormyPlatnosci switch the list still reports -1, which
    // stands for no such filter.
    wlasne->FormaPlatnosciFiltra = 1;
    EXPECT_EQ(wlasne->PodajFormePlatnosciFiltra(), -1);
    // Sums need both the switch and a mode from 3 up: with the switch off none of the modes 0 to 6
    // has them, with it on the modes 3 to 6 do.
    for (int tryb = 0; tryb <= 6; ++tryb)
        EXPECT_FALSE(wlasne->CzySumyWTrybie(tryb)) << tryb;
    wlasne->SumyWlaczone = true;
    for (int tryb = 0; tryb <= 6; ++tryb)
        EXPECT_EQ(wlasne->CzySumyWTrybie(tryb), tryb >= 3) << tryb;

    // An own document 101 besides the shop's copy 101: the copy's row loads the copy.
    Dok(101, 33, "WLASNY", Chwila(10), Magazyn());
    auto kopie = Lista();
    kopie->Sklepowe = true;
    kopie->Typy = Typy({33});
    kopie->PodajSklepyFiltra().Add(900);
    kopie->Wczytaj();
    ASSERT_EQ(kopie->PodajIlosc(), 1);
    auto* kopia = static_cast<TDmQORDokument*>(kopie->PodajElement());
    EXPECT_EQ(kopia->PodajNrDok(), QStringLiteral("S9/1"));
    EXPECT_EQ(kopie->PodajNazwePolaId(), QStringLiteral("SklepDokId"));

    wlasne->Typy = Typy({33});
    wlasne->Wczytaj();
    // Position 1 is the second row. Its id 101 equals the id of the shop's copy loaded above, yet
    // the element read for it must be the own document, so the id alone does not decide which
    // table is used.
    wlasne->UstawPozycje(1);
    ASSERT_EQ(wlasne->PodajId(), 101);
    EXPECT_EQ(static_cast<TDmQORDokument*>(wlasne->PodajElement())->PodajNrDok(), QStringLiteral("WLASNY"));
}

TEST_P(ListaDokumentowBase, WarunkiZapytaniaWgWierszy)
{
    const int m = Magazyn();
    // Sets a range of kind 5, which runs between two given days with both included: from 11 to 11
    // still finds a document that has a time of day on the 11th.
    auto przedzial = [](TListaTestowa& l, int od, int do_) {
        TQORZakresListyDokumentow zakres(0);
        zakres.JakiZakres = 5;
        zakres.KoniecZakresu = Dzien(do_);
        zakres.PoczatekZakresu = Dzien(od);
        l.UstawZakresDat(zakres, false);
    };
    // The sets sit on both sides of a limit: 253 ids from 1000 to 1252 plus 1 and 3 make 255, and
    // 5000 makes 256. Of these only 1 and 3 are documents of the test, so both sets must give the
    // same rows. The list keeps a pointer to the set, so the set has to outlive the loading.
    TMacSetOfIntegers idy255;
    TMacSetOfIntegers idy256;
    for (int i = 0; i < 253; ++i)
        idy255.Add(1000 + i);
    idy255.Add(1);
    idy255.Add(3);
    idy256 = idy255;
    idy256.Add(5000);
    // An empty id set is a filter that nothing meets, so its case expects no rows. A list given no
    // set at all is not limited by id.
    TMacSetOfIntegers pusty;
    // One case of the table: the name printed on failure, the changes made to a fresh list, and
    // the ids that must come back, no more and no fewer.
    struct TPrzypadek {
        const char* Nazwa;
        std::function<void(TListaTestowa&)> Ustaw;
        std::set<int> Oczekiwane;
    };
    // Document 12 is missing on purpose. It belongs to variant 1 and appears just in the cases
    // that ask for that variant, so even the view with deleted rows leaves it out.
    const std::set<int> wszystkie{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const TPrzypadek przypadki[] = {
        {"aktywne", [](TListaTestowa&) {}, {1, 3, 4, 5, 6, 7, 8, 10, 11}},
        {"usuniete", [](TListaTestowa& l) { l.FiltrAktywnych = 1; }, {2, 9}},
        {"wszystkie", [](TListaTestowa& l) { l.FiltrAktywnych = 2; }, wszystkie},
        {"bez blokady", [](TListaTestowa& l) { l.FiltrBlokad = 1; }, {3, 4, 5, 6, 7, 10, 11}},
        {"na wylacznosc", [](TListaTestowa& l) { l.FiltrBlokad = 2; }, {8}},
        {"blokada dla wszystkich", [](TListaTestowa& l) { l.FiltrBlokad = 3; }, {1}},
        {"kontrahent", [&](TListaTestowa& l) { l.KontrahentFiltra = K1; }, {1}},
        {"kontrahent jako platnik",
         [&](TListaTestowa& l) {
             // The payer is compared in place of the contractor. Document 8 joins the result: K1
             // pays for it, although the case before did not find it under K1 as contractor.
             l.KontrahentFiltra = K1;
             l.WgPlatnika = true;
         },
         {1, 8}},
        {"towar w pozycjach", [](TListaTestowa& l) { l.TowarFiltra = 100; }, {5, 7}},
        {"towar w nastepnych",
         [](TListaTestowa& l) {
             // The goods are looked for in the following documents and no longer in the document's
             // own lines, so 5 and 7 give way to 6.
             l.TowarFiltra = 100;
             l.PrzezNastepne = true;
         },
         {6}},
        {"towar w jednych lub drugich",
         [](TListaTestowa& l) {
             // Either place may hold the goods: 5 has them in its own lines and 6 in a following
             // document. Document 7, found by its own lines earlier, is not expected in this mode.
             l.TowarFiltra = 100;
             l.RowniezNastepne = true;
         },
         {5, 6}},
        // The type-6 document matches the goods but lies before the range: it must stay out.
        {"towar w jednych lub drugich z data",
         [&](TListaTestowa& l) {
             // The either-or condition has to stand in brackets as a whole. In SQL "and" binds
             // tighter than "or", so otherwise the date bounds would restrict just one half and
             // document 5 would slip in.
             l.TowarFiltra = 100;
             l.RowniezNastepne = true;
             przedzial(l, 5, 31);
         },
         {6}},
        {"kasa",
         [&](TListaTestowa& l) {
             l.Kasy = true;
             l.KasaFiltra = Kasa;
         },
         {1}},
        {"magazyn", [&](TListaTestowa& l) { l.MagazynFiltra = M2; }, {6, 7}},
        {"forma platnosci",
         [](TListaTestowa& l) {
             // The switch and the value go together; without the switch the payment form below
             // would have no effect.
             l.FormyPlatnosci = true;
             l.FormaPlatnosciFiltra = 1;
         },
         {1}},
        {"konto bankowe",
         [&](TListaTestowa& l) {
             l.KontaBankowe = true;
             l.PodajKontaBankoweFiltra().Add(KB);
         },
         {1}},
        {"wariant typow",
         [](TListaTestowa& l) {
             l.Typy = Typy({33});
             l.Wariant = 1;
         },
         {12}},
        {"wszystkie typy z wariantem",
         [](TListaTestowa& l) {
             l.WszystkieTypy = true;
             l.Wariant = 1;
         },
         {12}},
        {"pusty zbior typow", [](TListaTestowa& l) { l.Typy = Typy({}); }, {}},
        {"pusty zbior id", [&](TListaTestowa& l) { l.IdentyfikatoryFiltra = &pusty; }, {}},
        {"dzien z godzina", [&](TListaTestowa& l) { przedzial(l, 11, 11); }, {3}},
        {"od dnia", [&](TListaTestowa& l) { przedzial(l, 12, 31); }, {4}},
        {"opcja A",
         [](TListaTestowa& l) {
             l.OpcjaA = 1;
             l.WartoscFiltraA = 1;
         },
         {1}},
        {"opcja B",
         [](TListaTestowa& l) {
             l.OpcjaB = 2;
             l.WartoscFiltraB = 2;
         },
         {1}},
        {"opcja B zbiorem",
         [](TListaTestowa& l) {
             // Document 2 carries one of the two values but is deleted, so without this line the
             // case would return document 1 alone and would not show that both values of the set
             // are used.
             l.FiltrAktywnych = 2;
             l.OpcjaB = 2;
             // Switches from the single value to the set of values filled below, where matching
             // one of them is enough.
             l.BWielokrotny = true;
             l.PodajStatusyFiltraB().Add(1);
             l.PodajStatusyFiltraB().Add(2);
         },
         {1, 2}},
        {"luzne",
         [](TListaTestowa& l) {
             // The invoicing filter splits the documents of types 2 and 33 in two: value 1 leaves
             // the loose document 1, value 2 the invoiced document 8.
             l.Typy = Typy({2, 33});
             l.FiltrFakturowania = 1;
         },
         {1}},
        {"fakturowane",
         [](TListaTestowa& l) {
             l.Typy = Typy({2, 33});
             l.FiltrFakturowania = 2;
         },
         {8}},
        {"255 id", [&](TListaTestowa& l) { l.IdentyfikatoryFiltra = &idy255; }, {1, 3}},
        {"256 id", [&](TListaTestowa& l) { l.IdentyfikatoryFiltra = &idy256; }, {1, 3}},
        {"sortowanie dni do konca",
         [](TListaTestowa& l) {
             l.Typy = Typy({33});
             l.PoleSortowania = QStringLiteral("DniDoZakRekl");
         },
         {1}},
        {"sortowanie dni wykorzystanych",
         [](TListaTestowa& l) {
             l.Typy = Typy({33});
             // This sort field also decides which rows appear. Document 1, returned by the case
             // before with the same type, drops out here, so choosing a sort field can shorten the
             // list.
             l.PoleSortowania = QStringLiteral("WIleDniZakRekl");
         },
         {}},
        // Every condition at once still makes one valid statement on both engines.
        {"wszystko naraz",
         [&](TListaTestowa& l) {
             l.FiltrBlokad = 3;
             l.KontrahentFiltra = K1;
             l.Kasy = true;
             l.KasaFiltra = Kasa;
             l.MagazynFiltra = m;
             l.FormyPlatnosci = true;
             l.FormaPlatnosciFiltra = 1;
             l.KontaBankowe = true;
             l.PodajKontaBankoweFiltra().Add(KB);
             l.OpcjaA = 1;
             l.WartoscFiltraA = 1;
             l.OpcjaB = 2;
             l.BWielokrotny = true;
             l.PodajStatusyFiltraB().Add(2);
             l.FiltrFakturowania = 1;
             l.IdentyfikatoryFiltra = &idy255;
             // Day 10 is the date of document 1, the one row that meets the other conditions too.
             // An empty result would not tell a statement that works from one that filters too
             // much.
             przedzial(l, 10, 10);
         },
         {1}},
    };
    for (const TPrzypadek& p : przypadki) {
        auto lista = Lista();
        // The wide set of types is given before the case's own changes, so that a case can replace
        // it with a narrower one.
        lista->Typy = Typy({2, 6, 11, 12, 31, 33, 34, 63, 64});
        p.Ustaw(*lista);
        EXPECT_EQ(Wiersze(*lista), p.Oczekiwane) << p.Nazwa << "\n" << lista->Query->GetSQL().toStdString();
    }

    // The short id set is in the statement; the long one is applied to the rows read.
    auto lista = Lista();
    lista->Typy = Typy({33, 34});
    lista->IdentyfikatoryFiltra = &idy255;
    lista->Wczytaj();
    // Both sets returned the same rows in the table, so the text of the statement is what shows
    // which way was taken.
    EXPECT_TRUE(lista->Query->GetSQL().contains(QStringLiteral("D.DokId in (")));
    lista->IdentyfikatoryFiltra = &idy256;
    lista->Wczytaj();
    EXPECT_FALSE(lista->Query->GetSQL().contains(QStringLiteral("D.DokId in (")));
    // The markers are gone before the statement is prepared, and the head comment is written on request.
    lista->KomentarzZapytania = true;
    lista->Wczytaj();
    // A marker looks like a named parameter. One left in the text would be taken for a parameter
    // that nobody gives a value.
    EXPECT_FALSE(lista->Query->GetSQL().contains(QStringLiteral(":Dodatkowe")));
    EXPECT_TRUE(lista->Query->GetSQL().startsWith(QStringLiteral("/* Lista dokumentów */")));
}

TEST_P(ListaDokumentowBase, WarunkiReplikWgWierszy)
{
    // Holds 300 shop numbers from 500 to 799, none of which has copies in the test, and then 900.
    // If the set were cut at 255 numbers, shop 900 would be lost and the case would come back
    // empty.
    TMacSetOfIntegers duzo;
    for (int i = 500; i < 800; ++i)
        duzo.Add(i);
    duzo.Add(900);
    struct TPrzypadek {
        const char* Nazwa;
        std::function<void(TListaTestowa&)> Ustaw;
        std::set<int> Oczekiwane;
    };
    // The expected numbers join shop and document: the shop times 1000 plus the id within the
    // shop. So 1101 is document 101 of shop 1, and 900103 is document 103 of shop 900.
    const TPrzypadek przypadki[] = {
        {"wszystkie sklepy", [](TListaTestowa&) {}, {1101, 900101, 900103}},
        {"jeden sklep", [](TListaTestowa& l) { l.PodajSklepyFiltra().Add(1); }, {1101}},
        {"kilka sklepow",
         [](TListaTestowa& l) {
             l.PodajSklepyFiltra().Add(1);
             l.PodajSklepyFiltra().Add(900);
         },
         {1101, 900101, 900103}},
        // Above 255 shops none is cut: the highest one is still in.
        {"ponad 255 sklepow", [&](TListaTestowa& l) { l.PodajSklepyFiltra() = duzo; }, {900101, 900103}},
        {"fakturowane", [](TListaTestowa& l) { l.FiltrFakturowania = 2; }, {900101}},
        {"luzne", [](TListaTestowa& l) { l.FiltrFakturowania = 1; }, {1101, 900103}},
        {"kontrahent", [&](TListaTestowa& l) { l.KontrahentFiltra = K1; }, {1101}},
        {"towar", [](TListaTestowa& l) { l.TowarFiltra = 100; }, {1101}},
        {"konto bankowe",
         [&](TListaTestowa& l) {
             l.KontaBankowe = true;
             l.PodajKontaBankoweFiltra().Add(KB);
         },
         {1101}},
        {"wszystko naraz",
         [&](TListaTestowa& l) {
             l.PodajSklepyFiltra().Add(1);
             l.KontrahentFiltra = K1;
             l.KontaBankowe = true;
             l.PodajKontaBankoweFiltra().Add(KB);
             l.FiltrFakturowania = 1;
             l.OpcjaA = 1;
             l.WartoscFiltraA = 0;
             l.TowarFiltra = 100;
         },
         {1101}},
    };
    for (const TPrzypadek& p : przypadki) {
        auto lista = Lista();
        // Has to come before the case's own changes. While the list still shows own documents,
        // shops added to its filter are dropped, and the shop cases would then test nothing.
        lista->Sklepowe = true;
        lista->Typy = Typy({31, 33, 34});
        p.Ustaw(*lista);
        EXPECT_EQ(Wiersze(*lista), p.Oczekiwane) << p.Nazwa << "\n" << lista->Query->GetSQL().toStdString();
    }
    auto lista = Lista();
    lista->Sklepowe = true;
    lista->Typy = Typy({33});
    lista->KomentarzZapytania = true;
    lista->Wczytaj();
    EXPECT_TRUE(lista->Query->GetSQL().startsWith(QStringLiteral("/* Lista replik dokumentów */")));
}

TEST_P(ListaDokumentowBase, MagazynyUzytkownikaNigdyNiePomijane)
{
    Wykazy()->PodajParametr(58)->SetValue(QStringLiteral("1"));
    // Links the current user to a warehouse. The links add up during the test, so each step below
    // widens what the steps before it allowed.
    auto przydziel = [&](int mag) {
        Wstaw(QStringLiteral("PowiazanieUz"), {{"UzId", Baza().GetUzId()}, {"RodzajPow", 2000}, {"Id", mag}});
    };
    auto wiersze = [&] {
        // Each reading uses a new connection and a new module, so the links added since the last
        // reading count and nothing loaded earlier can hide them.
        auto polaczenie = Db().NowePolaczenie();
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenie.get());
        wykazy->WczytajWszystkieGrupy();
        wykazy->PodajParametr(58)->SetValue(QStringLiteral("1"));
        auto lista = Lista(wykazy.get());
        lista->Typy = Typy({2, 11, 12, 33, 34, 63, 64});
        auto w = Wiersze(*lista);
        // The list goes first, while the module and the connection it works on still exist.
        lista.reset();
        return w;
    };
    // Only a warehouse that no longer exists: nothing.
    przydziel(9999);
    // A link to a missing warehouse must not be mistaken for having no restriction: the result is
    // empty, not the full list.
    EXPECT_EQ(wiersze(), std::set<int>{});
    // The main warehouse: its documents, but not the transfer whose other half is elsewhere.
    przydziel(Magazyn());
    EXPECT_EQ(wiersze(), (std::set<int>{1, 3, 4, 8}));
    // Now both halves of the transfer lie in the user's warehouses, so 10 and 11 appear. Documents
    // 6 and 7 belong to M2, which is never assigned, and stay out.
    przydziel(M3);
    EXPECT_EQ(wiersze(), (std::set<int>{1, 3, 4, 8, 10, 11}));
    // Above 255 warehouses the restriction still holds.
    for (int i = 0; i < 300; ++i)
        Baza().ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('M')"));
    auto q = Otworz(QStringLiteral("select MagId from Magazyn where Nazwa = 'M'"));
    for (q->First(); !q->GetEof(); q->Next())
        przydziel(q->FieldByName(QStringLiteral("MagId")).GetAsInteger());
    EXPECT_EQ(wiersze(), (std::set<int>{1, 3, 4, 8, 10, 11}));
}

TEST_P(ListaDokumentowBase, PolaSortowania)
{
    // Zapisane is the spelling the list must end up with when the name is accepted; it is null for
    // a refused name and is not read then.
    struct TPrzypadek {
        const char* Nazwa;
        std::function<void(TListaTestowa&)> Ustaw;
        bool Przyjete;
        const char* Zapisane;
    };
    // Names are matched without regard to case and rewritten in their proper spelling. Some fields
    // depend on the list's state: on a column, on a switch, or on a caption that is not blank.
    // That is why the same name appears both refused and accepted.
    const TPrzypadek przypadki[] = {
        {"dokid", [](TListaTestowa&) {}, true, "DokId"},
        {"SklepDokId", [](TListaTestowa&) {}, true, "SklepDokId"},
        {"data", [](TListaTestowa&) {}, true, "Data"},
        {"NRDOK", [](TListaTestowa&) {}, true, "NrDok"},
        {"NrSklepu", [](TListaTestowa&) {}, false, nullptr},
        {"NrSklepu", [](TListaTestowa& l) { l.Sklepowe = true; }, true, "NrSklepu"},
        {"Autor", [](TListaTestowa&) {}, true, "Autor"},
        {"Autor", [](TListaTestowa& l) { l.WyczyscKolumny(); }, false, nullptr},
        {"Netto", [](TListaTestowa&) {}, false, nullptr},
        {"Netto", [](TListaTestowa& l) { l.Naglowki[QStringLiteral("Netto")] = QStringLiteral("Netto"); },
         true, "Netto"},
        {"Netto", [](TListaTestowa& l) { l.Naglowki[QStringLiteral("Netto")] = QStringLiteral("  "); }, false,
         nullptr},
        {"DoZaplaty",
         [](TListaTestowa& l) { l.Naglowki[QStringLiteral("DoZaplaty")] = QStringLiteral("Do z."); }, true,
         "DoZaplaty"},
        {"Pozostalo",
         [](TListaTestowa& l) { l.Naglowki[QStringLiteral("DoZaplaty")] = QStringLiteral("Do z."); }, false,
         nullptr},
        {"Pozostalo",
         [](TListaTestowa& l) {
             // The remaining amount needs the captions of both the amount due and the amount paid.
             // With just the first of them the case before refuses it.
             l.Naglowki[QStringLiteral("DoZaplaty")] = QStringLiteral("Do z.");
             l.Naglowki[QStringLiteral("Zaplacono")] = QStringLiteral("Zapł.");
         },
         true, "Pozostalo"},
        {"MarzaKwot", [](TListaTestowa& l) { l.Naglowki[QStringLiteral("MarzaProc")] = QStringLiteral("%"); },
         false, nullptr},
        {"MarzaKwot",
         [](TListaTestowa& l) { l.Naglowki[QStringLiteral("MarzaKwot")] = QStringLiteral("Marża"); }, true,
         "MarzaKwot"},
        {"opcja3", [](TListaTestowa& l) { l.Naglowki[QStringLiteral("Opcja3")] = QStringLiteral("Stan"); },
         true, "Opcja3"},
        {"Opcja3", [](TListaTestowa&) {}, false, nullptr},
        {"tekst7", [](TListaTestowa& l) { l.Naglowki[QStringLiteral("Tekst7")] = QStringLiteral("Uwagi"); },
         true, "Tekst7"},
        {"Tekst7",
         [](TListaTestowa& l) {
             l.Naglowki[QStringLiteral("Tekst7")] = QStringLiteral("Uwagi");
             // The caption alone is not enough for a text field: its number must also be among the
             // text meanings. With these cleared Tekst7 is refused, just as Tekst255 is for lying
             // outside them.
             l.ZnaczeniaTekstow.Wyczysc();
         },
         false, nullptr},
        {"Tekst255", [](TListaTestowa& l) { l.Naglowki[QStringLiteral("Tekst255")] = QStringLiteral("X"); },
         false, nullptr},
        {"NrFaktury", [](TListaTestowa&) {}, false, nullptr},
        {"NrFaktury", [](TListaTestowa& l) { l.NrFaktury = true; }, true, "NrFaktury"},
    };
    for (const TPrzypadek& p : przypadki) {
        auto lista = Lista();
        p.Ustaw(*lista);
        // A known value put in directly, without the check, so that a refused name can be seen to
        // leave the sort field as it was.
        lista->PoleSortowania = QStringLiteral("Zmiana");
        QString nazwa = QString::fromLatin1(p.Nazwa);
        EXPECT_EQ(lista->SprawdzPoleSortowania(nazwa), p.Przyjete) << p.Nazwa;
        // The name is passed by reference and changed on acceptance only; a refused one keeps the
        // spelling it came with.
        EXPECT_EQ(nazwa, p.Przyjete ? QString::fromLatin1(p.Zapisane) : QString::fromLatin1(p.Nazwa))
            << p.Nazwa;
        // The setter is held to the same rules as the check, but it reports nothing: a refused
        // name is simply ignored.
        lista->UstawPoleSortowania(QString::fromLatin1(p.Nazwa));
        EXPECT_EQ(lista->PoleSortowania,
                  p.Przyjete ? QString::fromLatin1(p.Zapisane) : QStringLiteral("Zmiana"))
            << p.Nazwa;
    }
}

TEST_P(ListaDokumentowBase, FiltryKontekstoweWgWierszy)
{
    // Netto of a type-63 list with its type-64 followers; net of a following 35; as a difference to sales.
    Dok(13, 33, "FV/13", Chwila(10), Magazyn(), 1, {{"Netto", 100}});
    Dok(14, 35, "ORG/14", Chwila(10), Magazyn(), 1, {{"Netto", 30}});
    Powiaz(14, 13);
    // A type-44 document that settles document 1. Its number KP/1 must not pass for an invoice
    // number, so the search for "KP" in that field expects nothing.
    Dok(15, 44, "KP/1", Chwila(10), Magazyn());
    Wstaw(QStringLiteral("Rozlicza"),
          {{"DokId", 15}, {"Kolejnosc", 1}, {"RozliczanyDokId", 1}, {"Rozliczenie", 1}});
    // Adds a filter of kind 1, a comparison of the net amount with a number. The list takes over
    // the filter, so a case can add it and forget it.
    auto liczbowy = [](TListaTestowa& l, int op, double wartosc) {
        auto f = std::make_unique<TQORFiltrKontekstowy>(1);
        f->PolaLiczbowe.Dodaj(QStringLiteral("Netto"), {}, true);
        f->FiltrowanieLiczb.Operator1 = op;
        f->FiltrowanieLiczb.Wartosc1 = wartosc;
        l.FiltryKontekstowe.push_back(std::move(f));
    };
    // Adds a filter of kind 0, a search for a piece of text in one field. Case does not matter, as
    // "UWAGA" and "kasa 1" show.
    auto tekstowy = [](TListaTestowa& l, const char* pole, const char* tekst) {
        auto f = std::make_unique<TQORFiltrKontekstowy>(0);
        f->PolaTekstowe.Dodaj(QString::fromLatin1(pole), {}, true);
        f->FiltrowanieTekstu.SetSekwencja(QString::fromUtf8(tekst));
        l.FiltryKontekstowe.push_back(std::move(f));
    };
    const int wiekszy = 1;
    const int mniejszy = 3;
    struct TPrzypadek {
        const char* Nazwa;
        std::function<void(TListaTestowa&)> Ustaw;
        std::set<int> Oczekiwane;
    };
    const TPrzypadek przypadki[] = {
        {"netto z nastepnymi 64",
         [&](TListaTestowa& l) {
             l.Typy = Typy({63});
             liczbowy(l, wiekszy, 12);
         },
         {6}},
        {"netto bez typu 63",
         [&](TListaTestowa& l) {
             l.Typy = Typy({6, 64});
             // Followers are counted in for type 63 alone. Documents of types 6 and 64 are judged
             // by their own net, and none of them exceeds 12.
             liczbowy(l, wiekszy, 12);
         },
         {}},
        {"netto mniej nastepnego 35",
         [&](TListaTestowa& l) {
             l.Typy = Typy({33});
             l.OdliczNastepny = true;
             liczbowy(l, mniejszy, 80);
         },
         {13}},
        {"netto roznicowe",
         [&](TListaTestowa& l) {
             l.Typy = Typy({33});
             l.Roznicowe = true;
             liczbowy(l, mniejszy, 0);
         },
         {1}},
        {"nr faktury bez kart przewozowych",
         [&](TListaTestowa& l) {
             l.Typy = Typy({2, 33});
             l.NrFaktury = true;
             tekstowy(l, "NrFaktury", "fk/");
         },
         {8}},
        {"nr faktury karta przewozowa",
         [&](TListaTestowa& l) {
             l.Typy = Typy({2, 33});
             l.NrFaktury = true;
             tekstowy(l, "NrFaktury", "KP");
         },
         {}},
        {"tekst dokumentu",
         [&](TListaTestowa& l) {
             l.Typy = Typy({33});
             l.Naglowki[QStringLiteral("Tekst12")] = QStringLiteral("Uwagi");
             tekstowy(l, "Tekst12", "UWAGA");
         },
         {1}},
        {"kasa",
         [&](TListaTestowa& l) {
             l.Typy = Typy({33});
             tekstowy(l, "NazwaKasy", "kasa 1");
         },
         {1}},
        {"magazyn",
         [&](TListaTestowa& l) {
             l.Typy = Typy({63, 64});
             tekstowy(l, "NazwaMagazynu", "drugi");
         },
         {6, 7}},
        {"osoba fizyczna bez prawa",
         [&](TListaTestowa& l) {
             l.Typy = Typy({2, 33});
             // Document 8 does have this name, as the end of the test shows. Without the right the
             // search must not even reveal that such a row exists, so it finds nothing.
             tekstowy(l, "NazwaKontrahenta", "Kowal");
         },
         {}},
        {"firma bez prawa",
         [&](TListaTestowa& l) {
             l.Typy = Typy({2, 33});
             // Without the right, firms can still be searched by tax number: the restriction
             // concerns persons only.
             tekstowy(l, "NIPKontrahenta", "111");
         },
         {1}},
        {"platnik",
         [&](TListaTestowa& l) {
             l.Typy = Typy({34});
             l.KolumnyPlatnika = true;
             tekstowy(l, "NazwaPlatnika", "alfa");
         },
         {3}},
        {"kopie wg kontrahenta",
         [&](TListaTestowa& l) {
             l.Sklepowe = true;
             l.Typy = Typy({31, 33});
             tekstowy(l, "NazwaKontrahenta", "ALFA");
         },
         {1101}},
        {"kopie wg numeru",
         [&](TListaTestowa& l) {
             l.Sklepowe = true;
             l.Typy = Typy({31, 33});
             tekstowy(l, "NrDok", "s9/");
         },
         {900101, 900103}},
        {"kopie wg faktury",
         [&](TListaTestowa& l) {
             l.Sklepowe = true;
             l.Typy = Typy({33});
             l.NrFaktury = true;
             tekstowy(l, "NrFaktury", "S9/fk");
         },
         {900101}},
        {"literal z nazwa znacznika",
         [&](TListaTestowa& l) {
             l.Typy = Typy({33});
             // The text holds a quote and the beginning of a marker. As a bound value it is plain
             // text that no document number contains. If it were written into the statement before
             // the markers are replaced, it would change the condition.
             tekstowy(l, "NrDok", "x' :DodatkoweWarunki or '1'='1");
         },
         {}},
    };
    UstawPrawoDanychOsob(false);
    TDmQORWDWykazy* bezPrawa = WykazyUzytkownika();
    for (const TPrzypadek& p : przypadki) {
        auto lista = Lista(bezPrawa);
        lista->Naglowki[QStringLiteral("Netto")] = QStringLiteral("Netto");
        p.Ustaw(*lista);
        // Has to follow the case's own changes, because the fields on offer depend on the captions
        // set there. A field without a caption would not be available to the filter.
        lista->UstalDostepnePola();
        EXPECT_EQ(Wiersze(*lista), p.Oczekiwane) << p.Nazwa << "\n" << lista->Query->GetSQL().toStdString();
        // The typed text reaches the server bound, never inside the statement.
        if (!lista->FiltryKontekstowe.empty() && lista->FiltryKontekstowe.front()->Rodzaj == 0) {
            // Looks for the text right after a percent sign, as it would stand in a search
            // pattern. A bare short text such as "KP" could turn up in the statement by chance.
            EXPECT_FALSE(lista->Query->GetSQL().contains(
                u'%' + lista->FiltryKontekstowe.front()->FiltrowanieTekstu.GetSekwencja(),
                Qt::CaseInsensitive))
                << p.Nazwa;
        }
    }

    // With right 268 the person is found by name.
    UstawPrawoDanychOsob(true);
    auto lista = Lista(WykazyUzytkownika());
    lista->Typy = Typy({2, 33});
    lista->UstalDostepnePola();
    tekstowy(*lista, "NazwaKontrahenta", "Kowal");
    EXPECT_EQ(Wiersze(*lista), std::set<int>{8});
}

TEST_P(ListaDokumentowBase, PolaFiltrowaneIWyrazeniaPol)
{
    auto lista = Lista();
    lista->UstalDostepnePola();
    // Without captions no amount can be filtered, while the text fields below are on offer from
    // the start. Their order counts too, since the whole list is compared.
    EXPECT_EQ(lista->PolaLiczbowe->GetIleDostepnych(), 0);
    QStringList tekstowe;
    for (int i = 0; i < lista->PolaTekstowe->GetIleDostepnych(); ++i)
        tekstowe << lista->PolaTekstowe->GetNazwa(i);
    EXPECT_EQ(tekstowe,
              (QStringList{"NrDok", "Autor", "NazwaKasy", "NazwaKontrahenta", "SkrotKontrahenta",
                           "NIPKontrahenta", "BankKontrahenta", "KontoKontrahenta", "NazwaMagazynu"}));
    EXPECT_EQ(lista->PolaTekstowe->SpiszWybrane(), QStringList{QStringLiteral("NrDok")});
    EXPECT_EQ(lista->RodzajFiltru, 0);

    for (const char* nazwa : {"netto", "NETTO", "Netto"}) {
        // The two texts go around the filter's value and keep what they hold unless the field
        // needs them. The odd starting values make an unwanted change visible: a plain column
        // replaces the first and leaves the second alone.
        QString przed = QStringLiteral("?");
        QString po = QStringLiteral("!");
        lista->WyrazeniePolaFiltru(przed, po, QString::fromLatin1(nazwa), 0, 0);
        EXPECT_EQ(przed, QStringLiteral("D.Netto")) << nazwa;
        EXPECT_EQ(po, QStringLiteral("!"));
    }
    // A text field without a caption, and an unknown field, leave both texts as they came.
    for (const char* nazwa : {"Tekst12", "Cokolwiek"}) {
        QString przed = QStringLiteral("?");
        QString po = QStringLiteral("!");
        // A caption of blanks counts as no caption, so this text field is treated like a name the
        // list does not know.
        lista->Naglowki[QStringLiteral("Tekst12")] = QStringLiteral("   ");
        lista->WyrazeniePolaFiltru(przed, po, QString::fromLatin1(nazwa), 0, 0);
        EXPECT_EQ(przed, QStringLiteral("?"));
        EXPECT_EQ(po, QStringLiteral("!"));
    }
    lista->Typy = Typy({63});
    QString przed;
    QString po;
    lista->WyrazeniePolaFiltru(przed, po, QStringLiteral("NettoMag"), 0, 0);
    EXPECT_EQ(przed, QStringLiteral("D.NettoMag"));
    // With 1 as the fourth argument the expression becomes a difference: the document's gross less
    // the gross of the other one, joined as FO. The brackets keep both parts of that gross
    // subtracted.
    lista->WyrazeniePolaFiltru(przed, po, QStringLiteral("Brutto"), 1, 0);
    EXPECT_EQ(przed, QStringLiteral("D.Netto + D.Podatek - (FO.Netto + FO.Podatek)"));
    lista->Sklepowe = true;
    // A list of copies reads another table, so the same field name must come out with the alias SD
    // in place of D.
    lista->WyrazeniePolaFiltru(przed, po, QStringLiteral("Netto"), 0, 0);
    EXPECT_EQ(przed, QStringLiteral("SD.Netto"));
}

TEST_P(ListaDokumentowBase, KwotyZaplaconeIVatDoZaplatyWgWierszy)
{
    auto lista = Lista();
    // Puts an expression into a select that supplies the aliases it relies on: D and PR for own
    // documents, SD for the copies of shop 900. PR joins just the settlement made by the given
    // document, and with -1 it normally finds none. A null result is spelled out, so that it
    // cannot pass for zero.
    auto kwota = [&](const QString& wyrazenie, int dok, int rozliczajacy = -1, bool sklepowe = false) {
        const QString sql =
            sklepowe
                ? QStringLiteral("select %1 from SklepDok SD where SD.SklepId = 900 and SD.SklepDokId = :Dok")
                      .arg(wyrazenie)
                : QStringLiteral("select %1 from Dok D left outer join Rozlicza PR on (PR.RozliczanyDokId = "
                                 "D.DokId and PR.DokId = :Rozl) where D.DokId = :Dok")
                      .arg(wyrazenie);
        auto q = Otworz(sql, sklepowe ? QVariantMap{{"Dok", dok}}
                                      : QVariantMap{{"Dok", dok}, {"Rozl", rozliczajacy}});
        return q->GetFields().GetField(0)->GetIsNull()
                   ? QStringLiteral("null")
                   : QString::number(q->GetFields().GetField(0)->GetAsExtended());
    };
    // Neither a shop nor a head office: the document's own amount.
    EXPECT_EQ(kwota(lista->WyrazenieZaplacono(-1), 1), QStringLiteral("10"));
    // Settling id 9 takes its 12 off the document it settles; -1 takes nothing.
    EXPECT_EQ(kwota(lista->WyrazenieZaplacono(9), 8, 9), QStringLiteral("18"));
    EXPECT_EQ(kwota(lista->WyrazeniePozostalo(9), 8, 9), QStringLiteral("-18"));
    EXPECT_EQ(kwota(lista->WyrazenieZaplacono(-1), 8, 9), QStringLiteral("30"));
    // Zero counts as a settlement's id and brings the deduction in; -1 is the value that leaves it
    // out.
    EXPECT_TRUE(lista->WyrazenieZaplacono(0).contains(QStringLiteral("PR.Rozliczenie")));
    EXPECT_FALSE(lista->WyrazenieZaplacono(-1).contains(QStringLiteral("PR.Rozliczenie")));
    // The head office adds the shops' type-15 payments of a settlement with option 4.
    Dok(20, 15, "ROZL/1", Chwila(10), Magazyn(), 1, {{"Opcja4", 1}, {"Zaplacono", 1}});
    Kopia(1, 150, 15, "S1/R", {{"DokId", 20}, {"Zaplacono", 7}});
    Kopia(900, 150, 15, "S9/R", {{"DokId", 20}, {"Zaplacono", 8}});
    EXPECT_EQ(kwota(lista->WyrazenieZaplacono(-1), 20), QStringLiteral("1"));
    // The list must go before the chain is set up, because that replaces the configuration module
    // the list was built on. A new list is also needed to work from the new settings.
    lista.reset();
    UstawSiec(true, 2, 0);
    lista = Lista();
    EXPECT_EQ(kwota(lista->WyrazenieZaplacono(-1), 20), QStringLiteral("16"));
    // A shop's database adds its Kwota12.
    lista.reset();
    UstawSiec(false, 2, 3);
    lista = Lista();
    // The 10 seen at the start becomes 14: a shop's database adds the 4 held in Kwota12.
    EXPECT_EQ(kwota(lista->WyrazenieZaplacono(-1), 1), QStringLiteral("14"));
    // A replica: the other shop's payment on the same settlement.
    lista->Sklepowe = true;
    // The copy's own 8 and the 7 of shop 1 make 15. The 1 on the settlement document itself is not
    // added.
    EXPECT_EQ(kwota(lista->WyrazenieZaplacono(-1), 150, -1, true), QStringLiteral("15"));
    // Back to own documents, because the VAT expression below is run on the select that has the
    // alias D and not SD.
    lista->Sklepowe = false;

    // VAT due by type.
    Dok(30, 34, "K/30", Chwila(10), Magazyn(), 1, {{"Podatek", 10}});
    Dok(31, 41, "Z/31", Chwila(10), Magazyn(), 1, {{"Podatek", 3}});
    Powiaz(31, 30);
    Dok(32, 34, "K/32", Chwila(10), Magazyn(), 1, {{"Podatek", 10}});
    Dok(33, 35, "O/33", Chwila(10), Magazyn(), 1, {{"Podatek", 4}});
    Powiaz(33, 32);
    // With Opcja4 set on this type-33 document its own 9 is not what counts: the expected 2 is the
    // VAT of the type-41 document linked to it.
    Dok(34, 33, "FZ/34", Chwila(10), Magazyn(), 1, {{"Podatek", 9}, {"Opcja4", 1}});
    Dok(35, 41, "Z/35", Chwila(10), Magazyn(), 1, {{"Podatek", 2}});
    Powiaz(35, 34);
    // Types 26 and 31 come out negative, -5 and -6, while the plain type-33 document 38 keeps its
    // 7.
    Dok(36, 26, "R/36", Chwila(10), Magazyn(), 1, {{"Podatek", 5}});
    Dok(37, 31, "FD/37", Chwila(10), Magazyn(), 1, {{"Podatek", 6}});
    Dok(38, 33, "FV/38", Chwila(10), Magazyn(), 1, {{"Podatek", 7}});
    // One expression has to serve all these types, as a list may mix them; the choice by type is
    // made inside the SQL for each row.
    const QString vat = lista->WyrazenieDoZaplatyPodatek();
    for (auto [dok, oczekiwany] :
         {std::pair{30, "7"}, {32, "6"}, {34, "2"}, {36, "-5"}, {37, "-6"}, {38, "7"}})
        EXPECT_EQ(kwota(vat, dok), QString::fromLatin1(oczekiwany)) << dok;
}

TEST_P(ListaDokumentowBase, PochodzenieKorekty)
{
    // A loop of two corrections must end.
    Dok(40, 34, "P/40", Chwila(10), Magazyn());
    Dok(41, 34, "P/41", Chwila(10), Magazyn());
    Powiaz(40, 41);
    Powiaz(41, 40);
    auto lista = Lista();
    // The types that may appear as a document's origin. Without them there is nothing to look for
    // and the expression comes back empty, as the last check shows.
    lista->TypyPowiazane = {33, 34};
    auto pochodzenie = [&](int tryb, bool idy, int dok) {
        // Set again before each expression is asked for. The same list answers differently for
        // different modes, so this parameter is read at every request, unlike those fixed when the
        // list is built.
        Wykazy()->PodajParametr(289)->SetValue(QString::number(tryb));
        const QString wyrazenie = lista->WyrazenieFakturyKorOryg(idy);
        if (wyrazenie.isEmpty())
            return QStringLiteral("<brak>");
        auto q = Otworz(QStringLiteral("select %1 as DokPow1 from Dok D where D.DokId = :Dok").arg(wyrazenie),
                        {{"Dok", dok}});
        return q->FieldByName(QStringLiteral("DokPow1")).GetAsString();
    };
    EXPECT_EQ(pochodzenie(1, false, 3), QStringLiteral("FV/1"));
    EXPECT_EQ(pochodzenie(2, false, 3), QStringLiteral("FV/1"));
    // Document 4 corrects 3, which in turn corrects 1. Mode 1 goes straight to the first document,
    // while mode 2 lists the whole chain from the oldest on, separated by semicolons.
    EXPECT_EQ(pochodzenie(1, false, 4), QStringLiteral("FV/1"));
    EXPECT_EQ(pochodzenie(2, false, 4), QStringLiteral("FV/1;KOR/1"));
    EXPECT_EQ(pochodzenie(2, true, 4), QStringLiteral("1;3"));
    // A document without an origin gives an empty text. That differs from the marker used when the
    // list offers no expression at all.
    EXPECT_EQ(pochodzenie(2, false, 5), QString());
    // In the loop the search stops when it would come back to the starting document, so 40 names
    // 41 once and never itself.
    EXPECT_EQ(pochodzenie(2, false, 40), QStringLiteral("P/41"));
    EXPECT_EQ(pochodzenie(0, false, 4), QStringLiteral("<brak>"));
    lista->TypyPowiazane.clear();
    EXPECT_EQ(pochodzenie(2, false, 4), QStringLiteral("<brak>"));
}
