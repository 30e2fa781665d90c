// Loading the configuration groups from Konfig: stored values over the catalogue, odd values brought into
// range, locks, the run-time parameters, and the single rows the module reads itself.

#include "config/QORListaSterownikow.h"
#include "config/QORUrzadzeniaNadmiarowe.h"
#include "framework/ZmianyKonfiguracji.h"
#include "framework/DmQORWDBase.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/config/WykazyTest.h"

#include <cmath>

namespace
{

class WykazyGrupy : public WykazyTest
{
};
TRELVO_NA_OBU_SILNIKACH(WykazyGrupy);

// What a reader of each number gets when the table holds a value out of range, not a number, or nothing.
TEST_P(WykazyGrupy, NietypoweWartosciSaSprowadzaneDoZakresu)
{
    const struct {
        const char* Grupa;
        const char* Nazwa;
        int Numer;
        const char* Zapisane;
        int Liczba;
        const char* Tekst; // nullptr: the text form is not bounded
    } przypadki[] = {
        {"Kasy", "ZSKSekundNaPotwierdzenieZlecenia", 730, "0", 1, "1"},
        {"Kasy", "ZSKMinutNaRozpoczecieZlecenia", 731, "5000", 999, "999"},
        {"Kasy", "ZSKMinutDoUbiciaZlecenia", 732, "abc", 1, "1"},
        {"Kasy", "ZSKZachowacZakonczonychDobrze", 724, "12345", 9999, nullptr},
        {"Kasy", "ZSKZachowacZakonczonychZle", 725, "", 1, nullptr},
        {"Inne", "OstrzegacGdyDokumentStarszyNizDni", 554, " 42 ", 42, "42"},
        {"Inne", "IleDniRaportySzybkie", 600, "100000", 100000, "100000"},
        {"Inne", "MaxRozmiarZdjeciaReklamacji", 597, "-7", 0, "0"},
        {"Wykazy", "DniHistoriiDostaw", 43, "xyz", 365, "365"},
        {"Wykazy", "MinKodKreskowy", 6, " 5", 1, nullptr},
        {"Wykazy", "MaxKodKreskowy", 7, "25", 20, nullptr},
        {"Wykazy", "PrefixKoduWlasnego", 12, "150", 200, nullptr},
        {"Wykazy", "DomyslnieDniNowosciTowaru", 87, "", 7, nullptr},
        {"Wykazy", "OkresObslugiHZC", 68, "5000", 1800, nullptr},
        {"Wykazy", "DomyslnyMagazyn", 28, "", -1, nullptr},
        {"Wykazy", "DomyslnyAsortyment", 33, "x", -1, nullptr},
        {"Zakupy", "ZakupyPodatekVatRR", 152, "705", 710, nullptr},
        {"Sprzedaz", "SprzedazCzasNaReklamacje", 260, "-1", 0, "0"},
        {"Inne", "GodzinaZamknieciaDnia", 698, "-3", 1, "00:01"},
        {"Inne", "UslugaZamkDniaStart", 699, "2000", 1439, "23:59"},
        {"Inne", "UslugaZamkDniaStop", 700, "abc", 0, "00:00"},
        {"Inne", "DataZmianyStawekVAT", 608, "bzdura", 0, ""},
        {"Centrala", "IleSklepowWidoczneNaCentrDok", 507, "-4", 0, nullptr},
        {"Centrala", "PrefixCKU", 427, "  AB  ", 0, "AB"},
        {"Firma", "NrSklepu", 397, "-3", 0, nullptr},
    };
    for (const auto& p : przypadki)
        Zapisz(QString::fromLatin1(p.Grupa), QString::fromLatin1(p.Nazwa), QString::fromLatin1(p.Zapisane));
    auto wykazy = Utworz();
    wykazy->WczytajWszystkieGrupy();
    for (const auto& p : przypadki) {
        const TMCfgParam* parametr = wykazy->PodajParametr(p.Numer);
        EXPECT_EQ(parametr->GetValue(), QString::fromLatin1(p.Zapisane)) << p.Nazwa;
        EXPECT_EQ(parametr->GetAsInteger(), p.Liczba) << p.Nazwa;
        if (p.Tekst != nullptr) {
            EXPECT_EQ(parametr->GetAsString(), QString::fromLatin1(p.Tekst)) << p.Nazwa;
        }
    }

    // Dates fall back to their kind's own date.
    Zapisz(QStringLiteral("Sprzedaz"), QStringLiteral("ZbijanieSpDetOdDaty"), QString());
    Zapisz(QStringLiteral("Inne"), QStringLiteral("DomyslnaDataWaznosciKartyKontr"),
           QStringLiteral("2024013"));
    Zapisz(QStringLiteral("Inne"), QStringLiteral("OkresZamknietyNieDoRuszenia"), QStringLiteral("19990505"));
    Zapisz(QStringLiteral("Centrala"), QStringLiteral("MarginesPLNBlokCenyZak"), QStringLiteral("-12.5"));
    wykazy->WczytajWszystkieGrupy();
    EXPECT_EQ(wykazy->PodajParametr(239)->GetAsDateTime(), TDateTime::EncodeDate(2006, 1, 2));
    EXPECT_EQ(wykazy->PodajParametr(629)->GetAsDateTime(), TDateTime::EncodeDate(2050, 1, 1));
    EXPECT_EQ(wykazy->PodajParametr(708)->GetAsDateTime(), TDateTime::EncodeDate(2000, 1, 1));
    EXPECT_EQ(wykazy->PodajParametr(478)->GetAsCurrency(), Currency());
}

TEST_P(WykazyGrupy, PrzeladowanieCzytaGrupyKazdegoSkladnika)
{
    auto wykazy = Utworz();
    Zapisz(QStringLiteral("Sprzedaz"), QStringLiteral("SprzedazPodatekOdBrutto"), QStringLiteral("0"));
    Zapisz(QStringLiteral("Sprzedaz"), QStringLiteral("TalvoprintOnline"), QStringLiteral("1"));
    Zapisz(QStringLiteral("Inne"), QStringLiteral("AutoNowaPozycja"), QStringLiteral("0"));
    Zapisz(QStringLiteral("Inne"), QStringLiteral("GodzinaZamknieciaDnia"), QStringLiteral("600"));
    Zapisz(QStringLiteral("Inne"), QStringLiteral("GodzinaNaprawyDnia"), QStringLiteral("700"));
    Zapisz(QStringLiteral("Kasy"), QStringLiteral("ZSKTylkoSprawdzarki"), QStringLiteral("0"));
    Zapisz(QStringLiteral("Wykazy"), QStringLiteral("Nieznany"), QStringLiteral("7"));
    Zapisz(QStringLiteral("ReplKth"), QStringLiteral("ReplKthNIP"), QStringLiteral("1"));
    Zapisz(QStringLiteral("ArtPola"), QStringLiteral("CenaEw"), QStringLiteral("0"));
    const TDateTime przed = TDateTime::Now();
    wykazy->WczytajWszystkieGrupy();
    EXPECT_GE(wykazy->PodajCzasWczytaniaKonfiguracji(), przed - 1.0 / 86400.0);

    EXPECT_EQ(wykazy->PodajParametr(207)->GetValue(), QStringLiteral("0"));
    EXPECT_EQ(wykazy->PodajParametr(338)->GetValue(), QStringLiteral("1"));
    EXPECT_EQ(wykazy->PodajParametr(533)->GetValue(), QStringLiteral("0"));
    EXPECT_EQ(wykazy->PodajParametr(698)->GetAsInteger(), 600);
    EXPECT_EQ(wykazy->PodajParametr(747)->GetAsInteger(), 700);
    EXPECT_EQ(wykazy->PodajParametr(723)->GetValue(), QStringLiteral("0"));
    EXPECT_EQ(wykazy->CfgWykazy.FindParam(QStringLiteral("Nieznany")), nullptr);
    // A group without rows keeps the catalogue's values.
    EXPECT_EQ(wykazy->PodajParametr(416)->GetValue(), QStringLiteral("0"));

    // The run-time groups: every named row of their tables, with its stored value.
    EXPECT_EQ(wykazy->CfgReplKth.GetParams().GetCount(), 68);
    EXPECT_EQ(wykazy->CfgReplTow.GetParams().GetCount(), 48);
    EXPECT_EQ(wykazy->CfgArtPola.GetParams().GetCount(), 38);
    EXPECT_EQ(wykazy->CfgReplDok.GetParams().GetCount(), 75);
    EXPECT_EQ(wykazy->CfgReplKth.FindParam(QStringLiteral("ReplKthNIP"))->GetAsInteger(), 1);
    EXPECT_EQ(wykazy->CfgReplKth.FindParam(QStringLiteral("ReplKthWiek"))->GetAsInteger(), 1);
    EXPECT_EQ(wykazy->CfgArtPola.FindParam(QStringLiteral("CenaEw"))->GetAsInteger(), 0);
    const TMCfgParam* pz = wykazy->CfgReplDok.FindParam(QStringLiteral("TypDok2"));
    ASSERT_NE(pz, nullptr);
    EXPECT_EQ(pz->GetTitle(), QStringLiteral("PZ"));
    EXPECT_EQ(pz->GetValue(), QStringLiteral("1"));
    EXPECT_EQ(pz->GetDropList(),
              QStringList({QStringLiteral("nie eksportować"), QStringLiteral("eksportować")}));
    EXPECT_EQ(wykazy->CfgReplTow.FindParam(QStringLiteral("StawkaVat"))->GetDropList().size(), 3);
    // The document types and article fields are read-only drop lists: they show the item and store its index.
    for (TMConfig* skladnik : {&wykazy->CfgReplDok, &wykazy->CfgArtPola}) {
        TMCfgParam* p = skladnik->GetParams().GetItem(0);
        p->SetValue(QStringLiteral("1"));
        EXPECT_EQ(p->GetText(true), p->GetDropList().at(1)) << p->GetName().toStdString();
        p->SetText(p->GetDropList().at(0), 0);
        EXPECT_EQ(p->GetValue(), QStringLiteral("0")) << p->GetName().toStdString();
    }

    // A row deleted since keeps what the last load gave; a second reload adds no parameter twice.
    Usun(QStringLiteral("Inne"), QStringLiteral("AutoNowaPozycja"));
    Zapisz(QStringLiteral("ReplKth"), QStringLiteral("ReplKthNIP"), QStringLiteral("0"));
    wykazy->WczytajWszystkieGrupy();
    EXPECT_EQ(wykazy->PodajParametr(533)->GetValue(), QStringLiteral("0"));
    EXPECT_EQ(wykazy->CfgReplKth.GetParams().GetCount(), 68);
    EXPECT_EQ(wykazy->CfgReplDok.GetParams().GetCount(), 75);
    EXPECT_EQ(wykazy->CfgReplKth.FindParam(QStringLiteral("ReplKthNIP"))->GetAsInteger(), 0);
}

// The register of redundant tills that a host gives with its driver list is read on a reload, once per
// database: only "KasaId_" and a number, with a value that is a number of 0 or more, names a till.
TEST_P(WykazyGrupy, UrzadzeniaNadmiaroweCzytaneRazDlaBazy)
{
    const char* const grupa = "UrzadzeniaNadmiarowe";
    for (const auto& [nazwa, wartosc] : std::initializer_list<std::pair<const char*, const char*>>{
             {"KasaId_1", "5"}, {"KasaId_2", " 7 "}, {"KasaId_x", "6"}, {"KasaId_3", "-1"}, {"Inna_4", "8"},
             {"KasaId_5", "abc"}})
        Zapisz(QString::fromLatin1(grupa), QString::fromLatin1(nazwa), QString::fromLatin1(wartosc));
    TQORListaSterownikow lista;
    lista.UrzadzeniaNadmiarowe = std::make_shared<TQORUrzadzeniaNadmiarowe>();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &lista, &Baza());
    wykazy->WczytajWszystkieGrupy();
    const auto& kasy = lista.UrzadzeniaNadmiarowe->Kasy;
    ASSERT_TRUE(kasy.has_value());
    EXPECT_EQ(kasy->GetCount(), 2);
    EXPECT_TRUE(kasy->Contains(5));
    EXPECT_TRUE(kasy->Contains(7));

    // The same database again: the set stands as it was read.
    Zapisz(QString::fromLatin1(grupa), QStringLiteral("KasaId_9"), QStringLiteral("9"));
    wykazy->WczytajWszystkieGrupy();
    EXPECT_FALSE(kasy->Contains(9));
}

TEST_P(WykazyGrupy, ZablokowanaWartoscZostajeTylkoDoOdczytu)
{
    auto wykazy = Utworz();
    TMCfgParam* p = wykazy->PodajParametr(58);
    ASSERT_EQ(p->GetEditStyle(), TMCfgParam::mesDrop);
    Zapisz(QStringLiteral("Wykazy"), QStringLiteral("PrzydzialUzytkownikowDoMagazynow"), QStringLiteral("1"),
           1);
    wykazy->WczytajWszystkieGrupy();
    EXPECT_EQ(p->GetValue(), QStringLiteral("1"));
    EXPECT_FALSE(p->GetAllowEdit());
    EXPECT_EQ(p->GetEditStyle(), TMCfgParam::mesNone);

    // Unlocked in the table, it still takes the stored value but stays read-only until the module is rebuilt.
    Zapisz(QStringLiteral("Wykazy"), QStringLiteral("PrzydzialUzytkownikowDoMagazynow"), QStringLiteral("0"),
           0);
    wykazy->WczytajWszystkieGrupy();
    EXPECT_EQ(p->GetValue(), QStringLiteral("0"));
    EXPECT_FALSE(p->GetAllowEdit());
    EXPECT_EQ(p->GetEditStyle(), TMCfgParam::mesNone);
    // Unlocked parameters keep their catalogue style.
    EXPECT_EQ(wykazy->PodajParametr(0)->GetEditStyle(), TMCfgParam::mesDrop);
}

TEST_P(WykazyGrupy, ZmianaAsortymentowWgStempla)
{
    auto wykazy = Utworz();
    wykazy->WczytajWszystkieGrupy();
    TDateTime ostatnio;
    // No stamp yet: the first look reloads, the next ones do not.
    EXPECT_TRUE(wykazy->CzyZmienionoAsortymenty(ostatnio));
    EXPECT_GT(ostatnio.Value(), 0.1);
    EXPECT_FALSE(wykazy->CzyZmienionoAsortymenty(ostatnio));

    // A change stamped after the look is seen by the next question.
    ZapiszCzasZmianyAsortymentow(Baza());
    EXPECT_TRUE(wykazy->CzyZmienionoAsortymenty(ostatnio));
    const TDateTime dawno = Baza().PobierzCzasSerwera() - 10.0 / 86400.0;
    Zapisz(QStringLiteral("ZmianyKonfiguracji"), QStringLiteral("Asortymenty"),
           TdtTools::ToString(dawno, TdtTools::dtfCompact));
    EXPECT_FALSE(wykazy->CzyZmienionoAsortymenty(ostatnio));

    // A stamp that is no moment counts as a change made now.
    Zapisz(QStringLiteral("ZmianyKonfiguracji"), QStringLiteral("Asortymenty"), QStringLiteral("zepsuty"));
    EXPECT_TRUE(wykazy->CzyZmienionoAsortymenty(ostatnio));

    // With the stamps switched off every question reloads.
    Zapisz(QStringLiteral("Wykazy"), QStringLiteral("ZnacznikZmianyAsortymentow"), QStringLiteral("0"));
    wykazy->WczytajWszystkieGrupy();
    EXPECT_TRUE(wykazy->CzyZmienionoAsortymenty(ostatnio));
    EXPECT_EQ(ostatnio.Value(), 0.0);
    EXPECT_TRUE(wykazy->CzyZmienionoAsortymenty(ostatnio));
}

TEST_P(WykazyGrupy, PoziomyCenDlaFifranoUstawianeRaz)
{
    auto wykazy = Utworz();
    for (const char* nazwa : {"PoziomCenNaMWZak", "PoziomCenNaRecepturze", "PoziomCenNaStracie"})
        Zapisz(QStringLiteral("Inne"), QString::fromLatin1(nazwa), QStringLiteral("0"));
    wykazy->WczytajWszystkieGrupy();
    EXPECT_EQ(wykazy->PodajParametr(557)->GetAsInteger(), 0);

    Zapisz(QStringLiteral("Inne"), QStringLiteral("CenaFifoWCenieMag"), QStringLiteral("1"));
    wykazy->WczytajWszystkieGrupy();
    for (int numer : {557, 560, 561})
        EXPECT_EQ(wykazy->PodajParametr(numer)->GetAsInteger(), 2) << numer;
    EXPECT_EQ(Odczytaj(QStringLiteral("Fifrano"), QStringLiteral("UstawionoPoziomyCen")),
              QStringLiteral("1"));

    // Done once per database: what the operator sets afterwards stays.
    Zapisz(QStringLiteral("Inne"), QStringLiteral("PoziomCenNaMWZak"), QStringLiteral("1"));
    wykazy->WczytajWszystkieGrupy();
    EXPECT_EQ(wykazy->PodajParametr(557)->GetAsInteger(), 1);
}

TEST_P(WykazyGrupy, FidrexOnline)
{
    auto wykazy = Utworz();
    const struct {
        std::optional<QString> Pomin;
        std::optional<QString> Online;
        bool Wynik;
    } przypadki[] = {
        {std::nullopt, std::nullopt, false},
        {std::nullopt, QStringLiteral("1"), true},
        {QStringLiteral("0"), QStringLiteral(" 1 "), true},
        {QStringLiteral("1"), QStringLiteral("1"), false},
        {QStringLiteral("x"), QStringLiteral("1"), true},
        {std::nullopt, QStringLiteral("abc"), false},
    };
    for (const auto& p : przypadki) {
        Usun(QStringLiteral("BrenvoPomin"));
        Usun(QStringLiteral("Brenvo"));
        if (p.Pomin)
            Zapisz(QStringLiteral("BrenvoPomin"), QStringLiteral("FidrexOnlinePomin"), *p.Pomin);
        if (p.Online)
            Zapisz(QStringLiteral("Brenvo"), QStringLiteral("FidrexOnline"), *p.Online);
        EXPECT_EQ(wykazy->CzyFidrexOnline(), p.Wynik)
            << p.Pomin.value_or("-").toStdString() << " " << p.Online.value_or("-").toStdString();
    }
}

} // namespace
