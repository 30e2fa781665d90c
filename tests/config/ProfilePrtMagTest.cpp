/*
 * Checks how profiles are read from keys such as A01_Nazwa, where the number picks the profile and
 * the rest names the setting. The first suite goes through the stored configuration on both
 * engines and builds the whole list, from no list at all, through a single default profile, to
 * stored ones. The second fills a configuration in memory and reads one profile at a time, to
 * check the replacements for values out of range and for an older key. Both rely on a profile
 * existing only when its name key does.
 */
#include "tests/config/WykazyTest.h"

#include "config/QORProfilPrtMag.h"
#include "platform/korvel/MConfig.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

class ProfilePrtMag : public WykazyTest
{
protected:
    void Profil(const QString& klucz, const QString& wartosc) { Zapisz(u"ProfilePrtMag"_s, klucz, wartosc); }
};
TRELVO_NA_OBU_SILNIKACH(ProfilePrtMag);

TEST_P(ProfilePrtMag, ListaProfiliZKonfiguracji)
{
    auto w = Utworz();
    EXPECT_EQ(WczytajProfilePrtMag(*w), nullptr);
    EXPECT_FALSE(w->CzyPracaZPartiami());
    // Work with batches depends on this upgrade: before it the list is a null pointer, after it a
    // list with at least the default profile.
    Baza().OznaczUpgrade(117);
    EXPECT_TRUE(w->CzyPracaZPartiami());

    auto lista = WczytajProfilePrtMag(*w);
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->size(), 1u);
    EXPECT_EQ(lista->front()->Nazwa, u"Domyślny"_s);
    EXPECT_EQ(lista->front()->UnikalnyNrPartii, 1);
    EXPECT_FALSE(lista->front()->PartieWOkresieOtwartym);
    EXPECT_EQ(lista->front()->WyborPartiiNaParagonieDF, 0);

    Profil(u"A00_Nazwa"_s, u" Zero "_s);
    Profil(u"A01_Nazwa"_s, u"paszporty roślin"_s);
    Profil(u"A03_Nazwa"_s, u"Trzy"_s);
    // Three names are stored but two profiles are read. The numbers must run on without a break,
    // so the gap at 2 ends the list before A03.
    EXPECT_EQ(WypelnijProfilePrtMag(*lista, *w), 2);
    EXPECT_EQ((*lista)[0]->Nazwa, u"Zero"_s);
    EXPECT_TRUE(CzyProfilPaszportowRoslin(*(*lista)[1]));
    EXPECT_EQ(PodajProfilPrtMag(*lista, 2), nullptr);
    // An index beyond the end falls back to the first profile.
    EXPECT_EQ(&PodajProfilPrtMagWgIndeksu(*lista, 7), (*lista)[0].get());

    TListaProfiliPrtMag pusta;
    // With an empty list there is nothing to fall back to, so a default profile is added to the
    // caller's list and returned.
    EXPECT_EQ(PodajProfilPrtMagWgIndeksu(pusta, 3).Nazwa, u"Domyślny"_s);
    EXPECT_EQ(pusta.size(), 1u);
}

TEST(ProfilPrtMag, KluczeIZastepcze)
{
    struct TPrzypadek {
        const char* Opis;
        QVariantMap Klucze;
        int DokRozchodowy, Paragon, Formatka, Unikalny;
        bool KorektaDostawy, Otwarty;
    };
    // Values out of range fall back, as when 9 for FormatkaNowejPartii gives 0. ReczneRozliczanie
    // set to 1 switches on three choices at once. The older DostawaAutoNowaPartia decides
    // PartieWOkresieOtwartym when the newer key is absent; in the last row the newer key says 0
    // and wins.
    const TPrzypadek przypadki[] = {
        {"wybor spoza zakresu", {{u"WyborPartiiNaDokRozchodowym"_s, u"7"_s}}, 1, 1, 0, 1, false, false},
        {"reczne rozliczanie", {{u"ReczneRozliczanie"_s, u"1"_s}}, 1, 1, 0, 1, true, false},
        {"wartosci spoza zakresow", {{u"FormatkaNowejPartii"_s, u"9"_s}, {u"UnikalnyNrPartii"_s, u"5"_s}}, 0, 0, 0, 1,
         false, false},
        {"stary klucz dostawy", {{u"DostawaAutoNowaPartia"_s, u"1"_s}, {u"WyborPartiiNaParagonieDF"_s, u"2"_s}}, 0, 2,
         0, 1, false, true},
        {"nowy klucz przed starym",
         {{u"PartieWOkresieOtwartym"_s, u"0"_s}, {u"DostawaAutoNowaPartia"_s, u"1"_s}, {u"FormatkaNowejPartii"_s, u"5"_s}},
         0, 0, 5, 1, false, false},
    };
    for (const auto& c : przypadki) {
        TMConfig k;
        k.AddParam(u"A01_Nazwa"_s, u"P"_s);
        for (auto it = c.Klucze.cbegin(); it != c.Klucze.cend(); ++it)
            k.AddParam(u"A01_"_s + it.key(), it.value().toString());
        TQORProfilPrtMag p;
        InicjujProfilPrtMag(p, false);
        ASSERT_TRUE(WczytajProfilZKonfiguracji(p, k, 1)) << c.Opis;
        EXPECT_EQ(p.WyborPartiiNaDokRozchodowym, c.DokRozchodowy) << c.Opis;
        EXPECT_EQ(p.WyborPartiiNaParagonieDF, c.Paragon) << c.Opis;
        EXPECT_EQ(p.FormatkaNowejPartii, c.Formatka) << c.Opis;
        EXPECT_EQ(p.UnikalnyNrPartii, c.Unikalny) << c.Opis;
        EXPECT_EQ(p.WyborPartiiNaKorekcieDostawy, c.KorektaDostawy) << c.Opis;
        EXPECT_EQ(p.PartieWOkresieOtwartym, c.Otwarty) << c.Opis;
        // The configuration holds no name for profile 2, so reading it reports failure.
        EXPECT_FALSE(WczytajProfilZKonfiguracji(p, k, 2)) << c.Opis;
    }
}
