#include "app/engine/KatalogPol.h"
#include "app/ui/FmFKInfo.h"
#include "app/ui/frm_StrukturaPlikuKontr.h"
#include "app/ui/frm_StrukturaPlikuTow.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/app/OtoczenieStruktury.h"
#include "tests/support/RozmiarOkna.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTableView>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

constexpr int Towary = TKatalogPol::RodzajTowary;
constexpr int Kontrahenci = 1;
constexpr int PlikWlasny = 0, PlikZSeparatorem = 1, PlikStalejSzerokosci = 2, PlikDbf = 3;

// Every field of the kind chosen once, with its second column: its width in a fixed-width file, its name in a
// dBase table (of at most 10 letters); a VAT description for each kind of rate.
void WybierzWszystko(OtoczenieStruktury& otoczenie, int rodzaj, int typPliku)
{
    const QString druga = typPliku == PlikDbf ? u"MMMMMMMMMM"_s : u"999"_s;
    for (int i = 0; i < TKatalogPol::LiczbaPol(rodzaj); ++i)
        otoczenie.Mapa << TKatalogPol::KodPola(i) + druga;
    otoczenie.Opisy = {u"23Towary opodatkowane"_s, u"8 Żywność przetworzona"_s, u"-1Zwolnione z podatku"_s,
                       u"0 0%"_s};
    otoczenie.JestSklepInternetowy = true;
}

// The longest caption of each list in sight, for the picture, and every column of its lists and grids whole
// (its labels and buttons are measured by the walk of a modal window).
void SprawdzListy(QDialog& okno)
{
    for (QAbstractItemView* widok : okno.findChildren<QAbstractItemView*>()) {
        QModelIndex najdluzszy;
        for (int wiersz = 0; wiersz < widok->model()->rowCount(); ++wiersz) {
            const QModelIndex komorka = widok->model()->index(wiersz, 0);
            if (komorka.data().toString().size() > najdluzszy.data().toString().size())
                najdluzszy = komorka;
        }
        widok->scrollTo(najdluzszy);
        if (widok->isVisible() && (qobject_cast<QTableView*>(widok) || qobject_cast<QTreeView*>(widok)))
            SprawdzKolumny(*widok);
    }
    EXPECT_TRUE(okno.screen()->availableGeometry().contains(okno.frameGeometry()));
}

// Shows the structure window of the kind for the file type, as the main window shows it, modally; with a
// command of its bar, presses it there, which opens the window the row is about.
void OtworzZeStruktury(int rodzaj, int typPliku, const char* przycisk)
{
    OtoczenieStruktury otoczenie(TKatalogPol::LiczbaPol(rodzaj));
    WybierzWszystko(otoczenie, rodzaj, typPliku);
    TStrukturaPliku::TOpcje opcje;
    opcje.TypPliku = typPliku;
    std::unique_ptr<TStrukturaPliku> struktura;
    if (rodzaj == Towary)
        struktura = std::make_unique<Tfrm_StrukturaPlikuTow>(opcje, otoczenie.Daj());
    else
        struktura = std::make_unique<Tfrm_StrukturaPlikuKontr>(opcje, otoczenie.Daj());
    if (przycisk == nullptr) {
        struktura->exec();
        return;
    }
    struktura->show();
    struktura->MStatusButtonBarStrukturaPliku->FindButton(QString::fromLatin1(przycisk))->DoClick();
}

// The longest description a rate takes, 20 letters, typed over the first rate's.
void WpiszNajdluzszyOpis(QDialog& okno)
{
    auto* siatka = okno.findChild<QTableView*>(u"GridOpisVAT"_s);
    ASSERT_NE(siatka, nullptr);
    siatka->model()->setData(siatka->model()->index(0, 1), u"WWWWWWWWWWWWWWWWWWWW"_s);
}

// A window of the tool as the operator opens it, and what he types into it before it is looked at.
struct TOkno {
    const char* Nazwa;
    std::function<void()> Otworz;
    std::function<void(QDialog&)> Wpisz;
};

std::function<void()> ZeStruktury(int rodzaj, int typPliku, const char* przycisk = nullptr)
{
    return [=] { OtworzZeStruktury(rodzaj, typPliku, przycisk); };
}

const TOkno Okna[] = {
    {"struktura_towary", ZeStruktury(Towary, PlikZSeparatorem), nullptr},
    {"struktura_kontrahenci", ZeStruktury(Kontrahenci, PlikZSeparatorem), nullptr},
    {"lista_pol_towary", ZeStruktury(Towary, PlikWlasny, "Pola"), nullptr},
    {"lista_pol_kontrahenci", ZeStruktury(Kontrahenci, PlikWlasny, "Pola"), nullptr},
    {"pola_separator_towary", ZeStruktury(Towary, PlikZSeparatorem, "Pola"), nullptr},
    {"pola_separator_kontrahenci", ZeStruktury(Kontrahenci, PlikZSeparatorem, "Pola"), nullptr},
    {"pola_szerokosc_towary", ZeStruktury(Towary, PlikStalejSzerokosci, "Pola"), nullptr},
    {"pola_szerokosc_kontrahenci", ZeStruktury(Kontrahenci, PlikStalejSzerokosci, "Pola"), nullptr},
    {"pola_dbf_towary", ZeStruktury(Towary, PlikDbf, "Pola"), nullptr},
    {"pola_dbf_kontrahenci", ZeStruktury(Kontrahenci, PlikDbf, "Pola"), nullptr},
    {"opis_stawek", ZeStruktury(Towary, PlikZSeparatorem, "OpisStawekVAT"), WpiszNajdluzszyOpis},
    // As the main window's "Informacja" opens it.
    {"informacja",
     [] {
         PokazInformacjeOProgramie(u"Import/Eksport"_s, u"elementów bazy Qorvana"_s, u"12.345.6789.10"_s, 12,
                                   12);
     },
     nullptr},
};

// Every list, grid and label of the tool's own windows shows its texts whole in whatever font the window
// got, each window opened as the operator opens it and filled with the longest texts it shows: the field
// lists with every field of both kinds, the field editor with every field chosen for each file type, the VAT
// descriptions with one typed at its longest.
TEST(TekstyOkien, EveryListGridAndLabelShowsItsTextsWhole)
{
    for (const TOkno& o : Okna)
        SprawdzOknoModalne(o.Nazwa, o.Otworz, [&o](QDialog& okno) {
            if (o.Wpisz)
                o.Wpisz(okno);
            SprawdzListy(okno);
        });
}

} // namespace
