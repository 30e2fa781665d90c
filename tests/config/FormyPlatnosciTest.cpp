/*
 * Checks how payment form names are put together from five built-in ones and the rows of
 * FormaPlatnosci, and how the names of warehouse prices follow the configuration. A form's code is
 * its position in the list, so gaps between codes become empty rows. Tests fill the table first
 * and then load it, either through Wczytaj or through a module from Utworz, because a loaded list
 * does not follow later changes by itself.
 */
#include "config/FormyPlatnosci.h"
#include "config/MetodaCenMagazynowych.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/config/WykazyTest.h"

using namespace Qt::StringLiterals;

namespace
{

class FormyPlatnosciTest : public WykazyTest
{
protected:
    // Empties the table first, so each call states its whole content.
    void Formy(std::initializer_list<std::pair<int, const char*>> formy)
    {
        Baza().ExecSQL(u"delete from FormaPlatnosci"_s);
        for (const auto& [kod, tekst] : formy)
            Baza().ExecSQL(u"insert into FormaPlatnosci (FormaPlat, Tekst) values (:K, :T)"_s,
                           {{u"K"_s, kod}, {u"T"_s, QString::fromUtf8(tekst)}});
    }
    static QStringList Nazwy(const TQORFormyPlatnosci& f)
    {
        QStringList n;
        for (int i = 0; i < f.PodajLiczbe(); ++i)
            n << f.PodajNazwe(i);
        return n;
    }
};

TRELVO_NA_OBU_SILNIKACH(FormyPlatnosciTest);

TEST_P(FormyPlatnosciTest, TableNamesJoinTheBuiltInOnesByCode)
{
    auto w = Utworz();
    TQORFormyPlatnosci formy(w.get());
    EXPECT_EQ(formy.PodajLiczbe(), 5);
    EXPECT_EQ(formy.PodajNazwe(2), u"czek potwierdzony"_s);
    // The same code has two names: the full one from PodajNazwe and a shorter one for the cheque
    // from NazwaFormy. Negative codes give the first form in both.
    EXPECT_EQ(formy.NazwaFormy(2), u"czek"_s);
    EXPECT_EQ(formy.NazwaFormy(-4), u"gotówka"_s);
    EXPECT_EQ(formy.PodajNazwe(-3), u"gotówka"_s);

    // Code 3 belongs to a built-in form, so its row is ignored. Code 8 stretches the list to nine
    // rows, with 6 and 7 empty.
    Formy({{3, "pominięta"}, {5, " bon "}, {8, "kupon"}});
    formy.Wczytaj();
    EXPECT_EQ(Nazwy(formy),
              (QStringList{u"gotówka"_s, u"przelew"_s, u"czek potwierdzony"_s, u"karta płatnicza"_s,
                           u"inna"_s, u"bon"_s, QString(), QString(), u"kupon"_s}));
    // Loading again replaces the table's names, so the count stays at nine.
    formy.Wczytaj();
    EXPECT_EQ(formy.PodajLiczbe(), 9);
    EXPECT_EQ(formy.PodajNazwe(99), QString());
    EXPECT_EQ(formy.NazwaFormy(8), u"kupon"_s);
    QStringList lista{u"stare"_s};
    // A blank first argument adds no leading row, while the text in the next call does, making
    // ten. Both calls drop the old content.
    formy.WypelnijListe(lista, u"   "_s);
    EXPECT_EQ(lista.size(), 9);
    EXPECT_EQ(lista[2], u"czek"_s);
    formy.WypelnijListe(lista, u"Pobierana z pierwszego dokumentu"_s);
    EXPECT_EQ(lista.size(), 10);

    // Removing the last name takes the empty rows before it along.
    formy.UsunOstatnia();
    EXPECT_EQ(formy.PodajLiczbe(), 6);
    // Built-in names cannot be changed; the call has no effect.
    formy.UstawNazwe(3, u"zmieniona"_s);
    EXPECT_EQ(formy.PodajNazwe(3), u"karta płatnicza"_s);

    // The blank name at 7 is not counted, so the list ends at 5 with six rows.
    Formy({{5, "bon"}, {7, "   "}});
    formy.Wczytaj();
    EXPECT_EQ(formy.PodajLiczbe(), 6);
    formy.UsunOstatnia();
    // Only built-in forms are left by now, so the second call removes nothing.
    formy.UsunOstatnia();
    EXPECT_EQ(formy.PodajLiczbe(), 5);
}

TEST_P(FormyPlatnosciTest, PlainListKeepsNamesAsStored)
{
    Formy({{5, "bon"}, {7, ""}});
    TKMQuery q;
    Baza().PowiazQuery(q);
    QStringList lista{u"stare"_s};
    // Here the empty name at 7 does count, unlike in Wczytaj, which gives eight rows.
    EXPECT_EQ(WczytajNazwyFormPlatnosci(lista, q), 8);
    EXPECT_EQ(lista[2], u"czek potwierdzony"_s);
    EXPECT_EQ(lista[5], u"bon"_s);
    EXPECT_EQ(lista[6], QString());
    EXPECT_EQ(lista[7], QString());
    EXPECT_FALSE(q.GetActive());
}

TEST_P(FormyPlatnosciTest, ConfigurationKeepsOneLoadedList)
{
    Formy({{6, "bon"}});
    auto w = Utworz();
    TQORFormyPlatnosci* formy = w->PodajFormyPlatnosci();
    EXPECT_EQ(formy->PodajLiczbe(), 7);
    // The same pointer comes back, so the list is loaded once and shared by its callers.
    EXPECT_EQ(w->PodajFormyPlatnosci(), formy);
}

TEST_P(FormyPlatnosciTest, WarehousePriceMethodFollowsTheFifoSetting)
{
    auto w = Utworz();
    EXPECT_EQ(PodajMetodeCenMagazynowych(*w), 0);
    EXPECT_EQ(NazwaCenMagazynowych(*w, u"ceny ewidencyjne"_s), u"ceny ewidencyjne"_s);
    Zapisz(u"Inne"_s, u"CenaFifoWCenieMag"_s, u"2"_s);
    // The module was made before the setting was written, so the groups are read again.
    w->WczytajWszystkieGrupy();
    EXPECT_EQ(PodajMetodeCenMagazynowych(*w), 1);
    EXPECT_EQ(NazwaCenMagazynowych(*w, u"x"_s), u"ceny FIFO (wg fifrano.exe)"_s);
    // Methods 0 and 5 have no name of their own: the caller's text is used, or the general name
    // when it is empty.
    for (int metoda : {0, 5}) {
        EXPECT_EQ(NazwaMetodyCenMagazynowych(metoda, u"ceny ewidencyjne"_s), u"ceny ewidencyjne"_s);
        EXPECT_EQ(NazwaMetodyCenMagazynowych(metoda, QString()), u"ceny magazynowe"_s);
    }
    EXPECT_EQ(NazwaMetodyCenMagazynowych(2, u"x"_s), u"ceny zakupu wg partii"_s);
}

TEST_P(FormyPlatnosciTest, SettlementPaymentMethodOffersTheForms)
{
    Formy({{5, "bon"}});
    auto w = Utworz();
    w->WczytajWszystkieGrupy();
    TMCfgParam& p = *w->PodajParametr(617);
    EXPECT_EQ(p.GetText(true), u"Pobierana z pierwszego dokumentu"_s);
    p.OnPrepareDropList(p);
    EXPECT_EQ(p.GetDropList(),
              (QStringList{u"Pobierana z pierwszego dokumentu"_s, u"gotówka"_s, u"przelew"_s,
                           u"czek potwierdzony"_s, u"karta płatnicza"_s, u"inna"_s, u"bon"_s}));
    // Row 0 stands for the first document, so a row is the form's code plus one: 6 selects code 5,
    // bon.
    p.OnSetText(p, QString(), 6);
    EXPECT_EQ(p.GetAsInteger(), 6);
    EXPECT_EQ(p.GetText(true), u"bon"_s);
    // Out of the list either way: the first document's method.
    for (const char* zapisana : {"7", "-3"}) {
        // The seven rows run from 0 to 6, so 7 is just past the end and -3 is below the start.
        p.SetValue(QString::fromLatin1(zapisana));
        EXPECT_EQ(p.GetAsInteger(), 0) << zapisana;
    }
}

} // namespace
