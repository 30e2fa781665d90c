/*
 * Drives the contractor list window: it builds the columns and a five-row filter panel, reads and
 * stores the filter settings, and guards adding, deleting and restoring with user rights. The
 * filter state lives in the list module; the controls only show it, so a change runs from control
 * to list to reload, and DostosujKontrolke carries it back the other way. One table describes the
 * check boxes and serves the constructor, the buttons, the two-way copying and the registry alike.
 * The parameter filter depends on which contractor kinds are on, so it has to be worked out again
 * after they change and before the list is reloaded.
 */
#include "contractors/ui/FmQORWykazKontrahentow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKthParam.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/DmQORListaKthParam.h"
#include "contractors/KartyLojKontrahenta.h"
#include "contractors/OpcjeReplikacjiKth.h"
#include "contractors/SlownikiKontrahenta.h"
#include "contractors/ui/FmQORFiltrKthParam.h"
#include "contractors/ui/FmQORFiltrTypyPodatnika.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/ImportXls.h"
#include "framework/QORWDError.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacIntegerIndex.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace FmQORWykazKontrahentow_detail
{

const QString Sekcja = u"QorWyDok_FQorWyKo"_s;

// The text given in code goes along as the default for the identifier, so each call carries both
// the key and the wording to fall back on.
QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

struct TKolumna {
    const char16_t* Nazwa;
    const char16_t* Tytul;
    int Szerokosc;
    Qt::Alignment Wyrownanie;
    bool TytulNaSrodku = true;
    // The taxpayer columns keep their titles in every language.
    bool TytulStaly = false;
};
constexpr Qt::Alignment L = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment P = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment S = Qt::AlignHCenter | Qt::AlignVCenter;
// The list module's field of the head office for PLV shops.
const QString KolumnaCentraliPLV = u"NrSeryjnyCentraliPV"_s;
// The order here is the order in which the columns are added. Nazwa is both the section's name and
// part of the title's text key: Skrot looks up HeaderSkrot with the title from the table as the
// default.
const TKolumna Kolumny[] = {
    {u"KontrId", u"Id", 50, P},
    {u"Nazwa", u"Nazwa", 250, L},
    {u"Skrot", u"Skrót", 100, L},
    {u"NIP", u"NIP", 130, L},
    {u"Staly", u"Charakter", 100, S},
    {u"Osoba", u"Osoba / firma", 100, S},
    {u"Dostawca", u"Dostawca", 100, S},
    {u"Odbiorca", u"Odbiorca", 100, S},
    {u"NrSklepu", u"Nr sklepu", 85, P},
    {u"KontrNazwaKraju", u"Kraj", 150, L},
    {u"NazwaKraju", u"Kraj sklepu", 150, L},
    {u"KodKarty", u"Karta klienta", 120, L},
    {u"Adres", u"Adres", 200, L},
    {u"NrAnalityki", u"Nr analityki", 100, L},
    {u"KodKontr", u"Kod kontrahenta", 150, L},
    {u"Rezerwa2", u"Blok. dost.", 100, S},
    {u"EMail", u"Email", 130, L},
    {u"Telefon", u"Telefon", 100, L},
    {u"Wiek", u"Wiek", 50, L},
    {u"Zmiana", u"Ost. zmiana", 110, L, false},
    {u"Bank", u"Bank", 150, L},
    {u"Konto", u"Konto", 250, L},
    {u"Ulica", u"Ulica", 200, L},
    {u"NrDomu", u"NrDomu", 200, L},
    {u"NrLokalu", u"NrLokalu", 200, L},
    {u"Poczta", u"Poczta", 200, L},
    {u"Gmina", u"Gmina", 200, L},
    {u"Powiat", u"Powiat", 200, L},
    {u"Miasto", u"Miasto", 200, L},
    {u"Wojewodztwo", u"Wojewodztwo", 200, L},
    {u"Kod", u"Kod pocztowy", 200, L},
    {u"DataUrodzenia", u"Data urodzenia", 200, L},
    {u"NrSeryjnyCentraliPV", u"Centrala Pelvino", 120, L},
    {u"PochodzenieKthSklepInt", u"Pochodzenie kontrahenta", 155, L, false},
    {u"DomyslneZobowDost", u"Domyślne zobow. dost.", 155, L, false},
    {u"DomyslneZobowOdb", u"Domyślne zobow. odb.", 155, L, false},
    {u"PodatnikVat", u"Podatnik VAT", 120, S, true, true},
    {u"PodatnikUE", u"Podatnik UE", 120, S, true, true},
    {u"PodatnikNonUE", u"Podatnik non UE", 120, S, true, true},
};

// A parameter's column is named by this prefix and its id, so parameter 17 has the column
// KPWTekst17. Adding, finding, showing and selecting these columns all rely on the same spelling.
const QString PrefiksParametru = u"KPWTekst"_s;

enum : int {
    RodzajListyDostawcy = 1,
    RodzajListyOdbiorcy = 2,
    RodzajListyStali = 4,
    RodzajListyProducenci = 5,
    RodzajListySklepy = 6
};

// Null means a list of no particular kind; callers must test for it and use a general name or an
// empty subtitle. The names also become settings keys through PodajKluczWykazu, so changing one
// cuts users off from what they have stored.
const char16_t* NazwaRodzaju(int rodzaj)
{
    switch (rodzaj) {
    case RodzajListyDostawcy:
        return u"Dostawcy";
    case RodzajListyOdbiorcy:
        return u"Odbiorcy";
    case RodzajListyStali:
        return u"Stali klienci";
    case RodzajListyProducenci:
        return u"Producenci";
    case RodzajListySklepy:
        return u"Sklepy";
    default:
        return nullptr;
    }
}

} // namespace FmQORWykazKontrahentow_detail

namespace wk = FmQORWykazKontrahentow_detail;

// One check box of the filter panel: the list's setting it shows, its key and, for the contact kinds and the
// kinds the registry keeps, the stored value's name.
struct TFmQORWykazKontrahentow::TPoleFiltra {
    // Pointers to members let one constant table serve each window and its list:
    // this->*p.Kontrolka is the box and l.*p.Ustawienie the flag behind it.
    QCheckBox* TFmQORWykazKontrahentow::*Kontrolka;
    bool TDmQORListaKontrahentow::*Ustawienie;
    // The object name of the box. With Caption added it is the key of its text, and with its first
    // two letters replaced by Lbl it names the key label.
    const char* Nazwa;
    const char16_t* Podpis;
    // The name of the status bar button that carries the key; ObsluzPrzycisk finds the row of the
    // table by it.
    const char* Przycisk;
    QKeyCombination Klawisz;
    // 0 to 4 for a contact kind, else -1.
    int RodzajKontaktu;
    // The registry value; null for a setting never stored.
    const char16_t* Wartosc;
};

namespace FmQORWykazKontrahentow_detail
{
using W = TFmQORWykazKontrahentow;
using LK = TDmQORListaKontrahentow;
// The order matters: boxes with a contact kind go to the first panel row, the first six others to
// the second and the rest to the third. A new kind put among those six would push the last of them
// down a row.
const W::TPoleFiltra PolaFiltra[] = {
    {&W::CbKontaktTymczasowe, &LK::PokazTymczasowych, "CbKontaktTymczasowe", u"Tymczasowe",
     "KontaktTymczasowe", Qt::SHIFT | Qt::Key_F1, 0, u"KontaktyTymczasowe"},
    {&W::CbKontaktyStale, &LK::PokazStalych, "CbKontaktyStale", u"Stałe", "TylkoStali",
     Qt::SHIFT | Qt::Key_F2, 1, u"KontaktyStale"},
    {&W::CbKontaktUmowa, &LK::PokazUmowy, "CbKontaktUmowa", u"Umowa", "KontaktUmowa", Qt::SHIFT | Qt::Key_F3,
     2, u"KontaktyUmowa"},
    {&W::CbKontaktCentrZatwierdzony, &LK::PokazZatwierdzonychWCentrali, "CbKontaktCentrZatwierdzony",
     u"Centr. zatwierdzony", "KontaktCentrZatwierdzony", Qt::SHIFT | Qt::Key_F4, 3,
     u"KontaktyCentrZatwierdzony"},
    {&W::CbKontaktCentrUmowa, &LK::PokazUmowyCentrali, "CbKontaktCentrUmowa", u"Centr. umowa",
     "KontaktCentrUmowa", Qt::SHIFT | Qt::Key_F5, 4, u"KontaktyCentrUmowa"},
    {&W::CbDostawcy, &LK::PokazDostawcow, "CbDostawcy", u"Dostawcy", "FiltrDostawcy", Qt::SHIFT | Qt::Key_F7,
     -1, u"FiltrDostawcy"},
    {&W::CbProducenci, &LK::PokazProducentow, "CbProducenci", u"Producenci", "FiltrProducenci",
     Qt::SHIFT | Qt::Key_F8, -1, u"FiltrProducenci"},
    {&W::CbOdbiorcy, &LK::PokazOdbiorcow, "CbOdbiorcy", u"Odbiorcy", "FiltrOdbiorcy", Qt::SHIFT | Qt::Key_F9,
     -1, u"FiltrInniOdbiorcy"},
    {&W::CbKarty, &LK::PokazStalychKlientow, "CbKarty", u"Stali klienci", "FiltrKarty",
     Qt::SHIFT | Qt::Key_F10, -1, u"FiltrStaliKlienci"},
    {&W::CbSklepy, &LK::PokazSklepy, "CbSklepy", u"Sklepy", "FiltrSklepy", Qt::SHIFT | Qt::Key_F11, -1,
     u"FiltrSklepy"},
    {&W::CbPozostali, &LK::PokazPozostalych, "CbPozostali", u"Pozostali", "FiltrPozostali",
     Qt::SHIFT | Qt::Key_F12, -1, u"FiltrPozostali"},
    {&W::CbDostawcaPlatnik, &LK::PokazDostawcowPlatnikow, "CbDostawcaPlatnik", u"Dost. płatnikiem",
     "FiltrDostPlatnik", Qt::CTRL | Qt::Key_D, -1, nullptr},
    {&W::CbOdbiorcaPlatnik, &LK::PokazOdbiorcowPlatnikow, "CbOdbiorcaPlatnik", u"Odb. płatnikiem",
     "FiltrOdbPlatnik", Qt::CTRL | Qt::Key_O, -1, nullptr},
    {&W::CbCentralaPLV, &LK::PokazZNumeremCentraliPelvino, "CbCentralaPLV", u"Centrala dla PLV",
     "FiltrCentralaPLV", Qt::CTRL | Qt::Key_M, -1, u"FiltrCentralaPLV"},
    {&W::CbKthSklepuInt, &LK::PokazOdbiorcowSklepuInternetowego, "CbKthSklepuInt", u"Kontr. sklepu int.",
     "FiltrKthSklepInt", Qt::CTRL | Qt::Key_I, -1, u"FiltrPochKthSklepInternetowy"},
    {&W::CbPracownicy, &LK::PokazPracownikow, "CbPracownicy", u"Pracownicy", "FiltrPracownicy",
     Qt::CTRL | Qt::Key_P, -1, u"FiltrPracownicy"},
};
} // namespace FmQORWykazKontrahentow_detail

// The controls are created here but get their values later, through DostosujKontrolke. Without
// dictionaries the window still opens, only with no parameter columns and no head office column.
TFmQORWykazKontrahentow::TFmQORWykazKontrahentow(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazZwykly(owner, lista, tryb)
{
    setObjectName(u"FmQORWykazKontrahentow"_s);
    TMSections& sekcje = Header->GetSections();
    // Missing dictionaries or a missing parameter count as switched off.
    const bool centralaPLV = [&] {
        const TMCfgParam* p = PodajWykazy() ? PodajWykazy()->PodajParametr(522, false) : nullptr;
        return p != nullptr && p->GetAsInteger() != 0;
    }();
    for (const wk::TKolumna& k : wk::Kolumny) {
        const QString nazwa = QString::fromUtf16(k.Nazwa);
        // Without head offices for PLV shops the column cannot be shown at all.
        if (nazwa == wk::KolumnaCentraliPLV && !centralaPLV)
            continue;
        // Three columns are visible to begin with; the others are there for the user to turn on.
        const bool widoczna = nazwa == u"Nazwa"_s || nazwa == u"Skrot"_s || nazwa == u"NIP"_s;
        const QString tytul = QString::fromUtf16(k.Tytul);
        TMSection* s = sekcje.Add(nazwa, k.TytulStaly ? tytul : wk::Tekst(u"Header"_s + nazwa, tytul),
                                  k.Szerokosc, widoczna, true, k.Wyrownanie);
        if (k.TytulNaSrodku)
            s->SetTitleAlignment(wk::S);
    }
    if (PodajWykazy() != nullptr) {
        auto parametry = TDmQORWDBase::Utworz<TDmQORListaKthParam>(nullptr, false, 0, PodajWykazy());
        // The parameters are read in two passes, first those with Wymagany 0 and then those with
        // 1, each in the order of Kolejnosc, so the columns come out grouped that way.
        for (int grupa = 0; grupa < 2; ++grupa) {
            parametry->Wymagany = grupa;
            parametry->UstawPoleSortowania(u"Kolejnosc"_s);
            parametry->UstawKierunekSortowania(true);
            parametry->Wczytaj();
            for (int i = 0; i < parametry->PodajIlosc(); ++i) {
                parametry->UstawPozycje(i);
                const int id = parametry->PodajId();
                const QString nazwa = wk::PrefiksParametru + QString::number(id);
                // A parameter that comes up again is skipped, so no two sections share a name and
                // the id is recorded once.
                if (sekcje.Find(nazwa) != nullptr)
                    continue;
                // Parameter columns start hidden. The id is recorded beside the section because
                // Odswiez walks these ids to see which columns are shown.
                sekcje.Add(nazwa, parametry->PodajNazwa(), 100, false, true, wk::L)->SetTitleAlignment(wk::S);
                KolumnyParametrow.Add(id);
            }
        }
    }

    // The form's own caption of the context filter over the whole list.
    StatBar->ButtonByName(u"Kontekst"_s).SetText(u"Kontekst - nazwa"_s);
    StatBar->AddButton(u"UtworzDokument"_s, u"Utworz domyślny dok."_s, QKeySequence(Qt::CTRL | Qt::Key_U));
    StatBar->AddButton(u"NIPXls"_s, wk::Tekst(u"StatBarNIPXlsText"_s, u"Filtr z pliku Excel"_s),
                       QKeySequence(Qt::CTRL | Qt::Key_X));
    StatBar->AddButton(u"Zgody"_s, wk::Tekst(u"StatBarZgodyText"_s, u"Zgody"_s),
                       QKeySequence(Qt::ALT | Qt::Key_Z));
    // These buttons have no caption, since the panel shows each key beside its box; they exist so
    // that the key reaches ObsluzPrzycisk.
    for (const TPoleFiltra& p : wk::PolaFiltra)
        StatBar->AddButton(QString::fromLatin1(p.Przycisk), QString(), QKeySequence(p.Klawisz), false);
    StatBar->AddButton(u"FiltrAktywni"_s, QString(), QKeySequence(Qt::Key_F6), false);
    StatBar->AddButton(u"FiltrOsoby"_s, QString(), QKeySequence(Qt::CTRL | Qt::Key_F6), false);
    StatBar->AddButton(u"FiltrParametry"_s, QString(), QKeySequence(Qt::Key_F10), false);
    StatBar->AddButton(u"FiltrPodatnik"_s, QString(), QKeySequence(Qt::CTRL | Qt::Key_F7), false);

    // The filter panel above the grid: contact kinds and the two combo boxes, the kinds, then the rest.
    PanFiltry->show();
    auto* uklad = new QGridLayout(PanFiltry);
    uklad->setContentsMargins(4, 2, 4, 2);
    uklad->setHorizontalSpacing(6);
    uklad->setVerticalSpacing(2);
    // Contact kinds on the first row, the six main kinds on the second, the rest on the third; each row as
    // wide as its own boxes.
    QHBoxLayout* wiersze[3];
    for (int r = 0; r < 3; ++r) {
        wiersze[r] = new QHBoxLayout;
        wiersze[r]->setSpacing(6);
        uklad->addLayout(wiersze[r], r, 0, 1, 6);
    }
    int wDrugim = 0;
    const auto pogrubiona = [](QLabel* l) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    };
    // Builds a box and its key label for each row of the table. The box is stored through the
    // member pointer, and from then on PoleFiltra can recognise it.
    for (const TPoleFiltra& p : wk::PolaFiltra) {
        const QString nazwa = QString::fromLatin1(p.Nazwa);
        auto* cb = new QCheckBox(wk::Tekst(nazwa + u"Caption"_s, QString::fromUtf16(p.Podpis)), PanFiltry);
        cb->setObjectName(nazwa);
        cb->setFocusPolicy(Qt::ClickFocus);
        // The caption is read whole, whatever font the machine gives it.
        cb->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        this->*p.Kontrolka = cb;
        PowiazZmiane(cb);
        // Each box is told by its key, which toggles it from the grid.
        auto* klawisz = new QLabel(QKeySequence(p.Klawisz).toString(QKeySequence::NativeText), PanFiltry);
        // CbDostawcy gives LblDostawcy: the first two letters are dropped and the new prefix is
        // put in front.
        klawisz->setObjectName(u"Lbl"_s + nazwa.mid(2));
        klawisz->setBuddy(cb);
        pogrubiona(klawisz);
        // Small, so that six boxes with their keys share a row.
        QFont drobna = klawisz->font();
        // QFontInfo gives the real size in pixels even when the font was set in points, for which
        // QFont itself returns -1. Four fifths of 13 is 10 in whole numbers; 10 would give 8 and
        // is raised to the floor of 9.
        drobna.setPixelSize(std::max(9, QFontInfo(drobna).pixelSize() * 4 / 5));
        klawisz->setFont(drobna);
        auto* pole = new QHBoxLayout;
        pole->setSpacing(2);
        pole->addWidget(klawisz);
        pole->addWidget(cb);
        // The counter moves only for boxes that are not contact kinds, as the first condition cuts
        // the rest off. Dostawcy to Pozostali see 0 to 5 and go to the second row;
        // CbDostawcaPlatnik sees 6 and starts the third.
        wiersze[p.RodzajKontaktu >= 0 ? 0 : wDrugim++ < 6 ? 1 : 2]->addLayout(pole);
    }
    // The trailing stretch takes up the spare width, so the boxes stay together on the left
    // instead of spreading out.
    for (QHBoxLayout* w : wiersze)
        w->addStretch(1);
    // The combo boxes and the taxpayer filter share the fourth row, the parameter filter the fifth.
    auto* panStatus = new QHBoxLayout;
    uklad->addLayout(panStatus, 3, 0, 1, 6);
    // Creates a combo box with its label in the fourth row and hands both back through the
    // references, so the members are set as a side effect of the call.
    const auto combo = [&](QLabel*& etykieta, QComboBox*& pole, const char* nazwa, const QString& podpis,
                           const QStringList& pozycje, int) {
        etykieta = new QLabel(podpis, PanFiltry);
        pole = new QComboBox(PanFiltry);
        pole->setObjectName(QString::fromLatin1(nazwa));
        pole->addItems(pozycje);
        pole->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        pole->setFocusPolicy(Qt::ClickFocus);
        etykieta->setBuddy(pole);
        panStatus->addWidget(etykieta);
        panStatus->addWidget(pole);
        panStatus->addSpacing(8);
        PowiazZmiane(pole);
    };
    // The status filter has two labels, the key and the caption. The key label is added to the row
    // before combo adds the rest, and its buddy can only be set once the box exists.
    LblFiltrAktywni1 = new QLabel(u"F6"_s, PanFiltry);
    LblFiltrAktywni1->setObjectName(u"LblFiltrAktywni1"_s);
    pogrubiona(LblFiltrAktywni1);
    panStatus->addWidget(LblFiltrAktywni1);
    panStatus->addSpacing(3);
    combo(LblFiltrAktywni, CbFiltrAktywni, "CbFiltrAktywni",
          wk::Tekst(u"LblFiltrAktywniCaption"_s, u"Status:"_s),
          {wk::Tekst(u"CbFiltrAktywniItems1"_s, u"aktywni"_s),
           wk::Tekst(u"CbFiltrAktywniItems2"_s, u"usunięci"_s),
           wk::Tekst(u"CbFiltrAktywniItems3"_s, u"wszyscy"_s)},
          0);
    LblFiltrAktywni1->setBuddy(CbFiltrAktywni);
    combo(LblFiltrOsoby, CbFiltrOsoby, "CbFiltrOsoby", u"Ctrl+F6"_s,
          {wk::Tekst(u"CbFiltrOsobyItems1"_s, u"osoby"_s), wk::Tekst(u"CbFiltrOsobyItems2"_s, u"firmy"_s),
           wk::Tekst(u"CbFiltrOsobyItems3"_s, u"osoby i firmy"_s)},
          1);
    // Makes a read-only field with its button but does not place them, because the parameter
    // filter and the taxpayer filter go into different rows. Neither takes the focus, so the grid
    // keeps it.
    const auto edycja = [&](QLineEdit*& pole, QToolButton*& przycisk, const char* nazwaPola,
                            const char* nazwaPrzycisku, const QString& podpowiedz) {
        pole = new QLineEdit(PanFiltry);
        pole->setObjectName(QString::fromLatin1(nazwaPola));
        pole->setReadOnly(true);
        pole->setFocusPolicy(Qt::NoFocus);
        pole->setMinimumWidth(260);
        przycisk = new QToolButton(PanFiltry);
        przycisk->setObjectName(QString::fromLatin1(nazwaPrzycisku));
        przycisk->setText(u"..."_s);
        przycisk->setToolTip(podpowiedz);
        przycisk->setFocusPolicy(Qt::NoFocus);
    };
    LblFiltrParametry1 = new QLabel(u"F10"_s, PanFiltry);
    LblFiltrParametry1->setObjectName(u"LblFiltrParametry1"_s);
    LblFiltrParametry2 = new QLabel(wk::Tekst(u"LblFiltrParametry2Caption"_s, u"Parametry:"_s), PanFiltry);
    LblFiltrParametry2->setObjectName(u"LblFiltrParametry2"_s);
    edycja(EdFiltrParametry, SbFiltrParametry, "EdFiltrParametry", "SbFiltrParametry",
           wk::Tekst(u"SbFiltrParametryHint"_s, u"Wybór parametrów sklepów"_s));
    LblFiltrPodatnik = new QLabel(u"Ctrl+F7"_s, PanFiltry);
    LblFiltrPodatnik->setObjectName(u"LblFiltrPodatnik"_s);
    edycja(EdFiltrPodatnik, SbFiltrPodatnika, "EdFiltrPodatnik", "SbFiltrPodatnika",
           u"Wybór typów podatnika"_s);
    for (QLabel* l : {LblFiltrOsoby, LblFiltrParametry1, LblFiltrPodatnik})
        pogrubiona(l);
    auto* panParametry = new QHBoxLayout;
    panParametry->addWidget(LblFiltrParametry1);
    panParametry->addWidget(LblFiltrParametry2);
    panParametry->addWidget(EdFiltrParametry, 1);
    panParametry->addWidget(SbFiltrParametry);
    panParametry->addStretch(1);
    uklad->addLayout(panParametry, 4, 0, 1, 6);
    panStatus->addWidget(LblFiltrPodatnik);
    panStatus->addWidget(EdFiltrPodatnik, 1);
    panStatus->addWidget(SbFiltrPodatnika);
    uklad->setColumnStretch(6, 1);
    connect(SbFiltrParametry, &QToolButton::clicked, this,
            [this] { Wykonaj([this] { SbFiltrParametryClick(); }); });
    connect(SbFiltrPodatnika, &QToolButton::clicked, this,
            [this] { Wykonaj([this] { SbFiltrPodatnikaClick(); }); });
    // Five rows of 24 pixels and 8 for the margins, 128 in all. The height is fixed, so hiding the
    // parameter filter does not move the grid; another row would need a larger factor.
    PanFiltry->setFixedHeight(5 * 24 + 8);
    resize(1100, 560);
}

TFmQORWykazKontrahentow::~TFmQORWykazKontrahentow()
{
    // The list can outlive the window, while the set of ids belongs to the window, so the pointer
    // must be taken back before the set is destroyed. A restriction set by someone else is left
    // alone.
    if (PodajListe()->OgraniczenieDoId == &KontrahenciZXls)
        PodajListe()->OgraniczenieDoId = nullptr;
}

TDmQORListaKontrahentow* TFmQORWykazKontrahentow::PodajListe() const
{
    // An unchecked cast: the window has to be built over a TDmQORListaKontrahentow.
    return static_cast<TDmQORListaKontrahentow*>(TFmQORWykazZwykly::PodajListe());
}

bool TFmQORWykazKontrahentow::Prawo(int kod) const
{
    return PodajListe()->PodajBazeDanych()->GetUprawnienia().Contains(kod);
}

// The settings key depends on the kind of list, so suppliers and shops, say, keep separate
// settings. While a parameter is being set for a group the key gets a suffix, as in
// Dostawcy_UstawianieParametru, and that mode does not disturb the usual layout.
QString TFmQORWykazKontrahentow::PodajKluczWykazu()
{
    const TDmQORListaKontrahentow& l = *PodajListe();
    const char16_t* nazwa = wk::NazwaRodzaju(l.RodzajListy);
    QString klucz = nazwa != nullptr ? QString::fromUtf16(nazwa) : u"Kontrahenci"_s;
    if (l.ParametrZmianyGrupowej != nullptr)
        klucz += u"_UstawianieParametru"_s;
    return klucz;
}

void TFmQORWykazKontrahentow::UstawTytulOkna(bool wczytano)
{
    if (!wczytano) {
        setWindowTitle(wk::Tekst(u"Caption"_s, u"Kontrahenci"_s));
        return;
    }
    TDmQORListaKontrahentow& l = *PodajListe();
    QString tytul;
    // A TowarId of 0 or more ties the list to one product, and the title then tells the relation
    // instead of the kind of list.
    if (l.TowarId < 0) {
        struct TTytuly {
            int Rodzaj;
            const char16_t *Przegladanie, *Jeden, *Wiele;
        };
        static const TTytuly tytuly[] = {
            {1, u"Dostawcy", u"Wybierz dostawcę", u"Wybierz dostawców"},
            {2, u"Odbiorcy", u"Wybierz odbiorcę", u"Wybierz odbiorców"},
            {4, u"Stali klienci", u"Wybierz stałego klienta", u"Wybierz stałych klientów"},
            {5, u"Producenci", u"Wybierz producenta", u"Wybierz producentów"},
            {6, u"Sklepy", u"Wybierz sklep", u"Wybierz sklepy"},
            {-1, u"Kontrahenci", u"Wybierz kontrahenta", u"Wybierz kontrahentów"},
        };
        // The last entry is the default, so a kind the table does not hold, such as 3, is titled
        // as contractors in general.
        const TTytuly* t = &tytuly[std::size(tytuly) - 1];
        for (const TTytuly& k : tytuly)
            if (k.Rodzaj == l.RodzajListy) {
                t = &k;
                break;
            }
        const int tryb = PodajTryb();
        // Mode 0 browses, 1 and 2 choose one contractor, and higher modes choose several.
        tytul = QString::fromUtf16(tryb == 0 ? t->Przegladanie : tryb <= 2 ? t->Jeden : t->Wiele);
    } else {
        static const char16_t* const powiazania[] = {
            u"Dostawcy towaru ", u"Kontrahenci bez dostawców towaru ", u"Odbiorcy towaru ",
            u"Kontrahenci bez odbiorców towaru "};
        const int p = l.PowiazanieZTowarem;
        tytul = p >= 0 && p < 4 ? QString::fromUtf16(powiazania[p]) : QString();
        // A product that cannot be loaded must not stop the list: its id takes the place of the
        // name, the error is shown, and the title is still set with the number of rows.
        try {
            auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, PodajWykazy());
            towar->Wczytaj(l.TowarId);
            tytul += towar->PodajNazwe();
        } catch (const std::exception& blad) {
            tytul += u"id = "_s + QString::number(l.TowarId);
            EMException::ShowExceptionNow(blad);
        }
    }
    setWindowTitle(tytul + u" / znaleziono: "_s + QString::number(l.PodajIlosc()));
}

bool TFmQORWykazKontrahentow::PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory)
{
    if (ktory != 0)
        return false;
    obrazek = u"Kontrahent"_s;
    nakladka =
        PodajListe()->Query->FieldByName(u"Aktywny"_s).GetAsInteger() == 0 ? u"ElementUsuniety"_s : QString();
    return true;
}

// Colours only the PodatnikVat column, after the base class has set the row's usual colours; in
// the other columns those stand.
void TFmQORWykazKontrahentow::UstalKolory(int kolumna, int wiersz, QColor& tlo, QColor& tekst,
                                          bool zaznaczony)
{
    TFmQORWykazZwykly::UstalKolory(kolumna, wiersz, tlo, tekst, zaznaczony);
    const TMSection* sekcja = Header->GetSections().GetItem(kolumna);
    if (sekcja == nullptr || !sekcja->GetVisible() || !sekcja->HasName(u"PodatnikVat"_s))
        return;
    TKMQuery& q = *PodajListe()->Query;
    bool ok = false;
    const int status = q.FieldByName(u"PodatnikVat"_s).GetAsString().trimmed().toInt(&ok);
    // An empty or non-numeric status means there is nothing to tell, so the cell keeps its usual
    // colour instead of being taken for status 0.
    if (!ok)
        return;
    const int swiezosc = q.FieldByName(u"Diff7"_s).GetAsString().trimmed().toInt();
    // Status 1 or 2 is green when Diff7 is 1 and yellow when it is 0; status 0 is red whatever
    // Diff7 says. Text in Diff7 that is no number converts to 0, so status 2 with an empty Diff7
    // comes out yellow. Another value of Diff7 leaves the usual colour.
    if ((status == 1 || status == 2) && swiezosc == 1)
        tlo = zaznaczony ? QColor(201, 229, 201) : QColor(224, 255, 224);
    else if ((status == 1 || status == 2) && swiezosc == 0)
        tlo = zaznaczony ? QColor(236, 236, 206) : QColor(255, 255, 223);
    else if (status == 0)
        tlo = zaznaczony ? QColor(231, 201, 201) : QColor(247, 215, 215);
}

bool TFmQORWykazKontrahentow::CzyDodawanieDostepne()
{
    // A list tied to a product shows a relation, so adding, deleting and restoring contractors are
    // not offered there.
    return PodajListe()->TowarId < 0;
}

bool TFmQORWykazKontrahentow::CzyMoznaDodac()
{
    if (!CzyDodawanieDostepne() || !TFmQORWykazZwykly::CzyMoznaDodac())
        return false;
    // Either of these two rights allows adding in a list of whatever kind. Without them the right
    // must match the list: right 82 alone adds in the suppliers' list (1) but not in the
    // producers' (5), which asks for 81. A list of no particular kind then refuses.
    if (Prawo(294) || Prawo(15))
        return true;
    switch (PodajListe()->RodzajListy) {
    case 1:
        return Prawo(82);
    case 2:
        return Prawo(83);
    case 4:
        return Prawo(84);
    case 5:
        return Prawo(81);
    case 6:
        return Prawo(85);
    default:
        return false;
    }
}

bool TFmQORWykazKontrahentow::DodajElement()
{
    // Rights are asked where the work is done, so no way round the button adds past them.
    return CzyMoznaDodac() && TFmQORWykazZwykly::DodajElement();
}

bool TFmQORWykazKontrahentow::CzyUsuwanieDostepne()
{
    return PodajListe()->TowarId < 0;
}

bool TFmQORWykazKontrahentow::CzyMoznaUsunac()
{
    // The order matters: the base class has its say about the current row before a field of that
    // row is read.
    return CzyUsuwanieDostepne() && TFmQORWykazZwykly::CzyMoznaUsunac() &&
           PodajListe()->Query->FieldByName(u"Aktywny"_s).GetAsInteger() != 0 && Prawo(295);
}

// Applies only where a shop number is set and replication option 14 is on; otherwise it returns
// false without a word. It shows a message when it blocks, so it belongs in the action itself and
// not in the checks that merely enable buttons.
bool TFmQORWykazKontrahentow::CzyBlokadaCentrali()
{
    int numer = 0;
    if (PodajWykazy() == nullptr || !PodajWykazy()->PodajNumerSklepu(numer, false) ||
        !PodajOpcjeReplikacjiKontrahentow(PodajWykazy()).Zawiera(14))
        return false;
    TxTools::MsgBox(wk::Tekst(u"str"_s,
                              u"Centrala zablokowała możliwość usuwania i przywracania kontrahentów w "
                              "sklepach sieci"_s),
                    wk::Tekst(u"Caption"_s, u"Kontrahenci"_s), TxTools::mbOK | TxTools::mbIconInformation);
    return true;
}

// The rights are checked again here, so a call that does not come through the button meets the
// same rule. Nothing is changed until all questions are answered; a refusal at either one returns
// false.
bool TFmQORWykazKontrahentow::UsunElement()
{
    if (!CzyMoznaUsunac() || CzyBlokadaCentrali())
        return false;
    const QString tytul = wk::Tekst(u"Caption"_s, u"Kontrahenci"_s);
    if (TxTools::MsgBox(wk::Tekst(u"str_00001"_s, u"Czy na pewno chcesz usunąć tego kontrahenta?"_s), tytul,
                        TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) != TxTools::idYes)
        return false;
    int karty = 0, wazne = 0;
    // Each Zajmij needs its Zwolnij, also when counting the cards throws, or the window would stay
    // busy; hence the release in the handler before the exception goes on.
    Zajmij(true, 0);
    try {
        PoliczKartyLojKontrahenta(PodajWykazy(), PodajListe()->PodajId(), karty, wazne);
    } catch (...) {
        Zwolnij(0);
        throw;
    }
    Zwolnij(0);
    // Only valid cards raise the second question, because deleting the contractor invalidates them
    // and restoring does not bring them back. A customer with 3 cards of which none is valid is
    // deleted after the first question alone.
    if (wazne > 0 &&
        TxTools::MsgBox(
            wk::Tekst(u"str_00002"_s,
                      u"Uwaga: wskazany stały klient ma przynajmniej jedną aktywną kartę.\n"
                      "Jego usunięcie spowoduje unieważnienie kart.\n"
                      "W przypadku ewentualnego przywrócenia kartoteki kontrahenta jego karty pozostaną "
                      "unieważnione.\n\nCzy kontynuować usuwanie?"_s),
            tytul, TxTools::mbYesNo | TxTools::mbIconWarning | TxTools::mbDefButton2) != TxTools::idYes)
        return false;
    return TFmQORWykazZwykly::UsunElement();
}

bool TFmQORWykazKontrahentow::CzyPrzywracanieDostepne()
{
    return PodajListe()->TowarId < 0;
}

bool TFmQORWykazKontrahentow::CzyMoznaPrzywrocic()
{
    TKMQuery& q = *PodajListe()->Query;
    // Only an inactive contractor can be restored, and a negative Osoba rules it out even then.
    // The right is the same as for deleting.
    return CzyPrzywracanieDostepne() && TFmQORWykazZwykly::CzyMoznaPrzywrocic() &&
           q.FieldByName(u"Aktywny"_s).GetAsInteger() == 0 && q.FieldByName(u"Osoba"_s).GetAsInteger() >= 0 &&
           Prawo(295);
}

bool TFmQORWykazKontrahentow::PrzywrocElement()
{
    // The same guards as in UsunElement, asked before the question so that the user does not
    // confirm something that is then refused.
    if (!CzyMoznaPrzywrocic() || CzyBlokadaCentrali())
        return false;
    if (TxTools::MsgBox(wk::Tekst(u"str_00003"_s, u"Czy na pewno chcesz przywrócić tego kontrahenta?"_s),
                        wk::Tekst(u"Caption"_s, u"Kontrahenci"_s),
                        TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) != TxTools::idYes)
        return false;
    return TFmQORWykazZwykly::PrzywrocElement();
}

bool TFmQORWykazKontrahentow::DaneDoWydruku(QString& tytul, QString& podtytul, QString& klucz)
{
    // The base class still fills in the key and gives the result; only the title and the subtitle
    // are replaced. The subtitle stays empty for a list tied to a product or of no particular
    // kind.
    const bool wynik = TFmQORWykazZwykly::DaneDoWydruku(tytul, podtytul, klucz);
    tytul = wk::Tekst(u"strTytul"_s, u"Lista kontrahentów"_s);
    const TDmQORListaKontrahentow& l = *PodajListe();
    const char16_t* nazwa = l.TowarId < 0 ? wk::NazwaRodzaju(l.RodzajListy) : nullptr;
    podtytul = nazwa != nullptr ? QString::fromUtf16(nazwa) : QString();
    return wynik;
}

bool TFmQORWykazKontrahentow::CzyDaneKolumny(TMSection* sekcja, QString& tytul, int& typ, int& wyrownanie,
                                             int cel)
{
    // The base class fills in the defaults first and its result is not used; the type is then
    // corrected for three columns and the answer is true for all of them.
    TFmQORWykazZwykly::CzyDaneKolumny(sekcja, tytul, typ, wyrownanie, cel);
    if (sekcja->HasName(u"KontrId"_s) || sekcja->HasName(u"NrSklepu"_s))
        typ = 1;
    else if (sekcja->HasName(u"Zmiana"_s))
        typ = 7;
    return true;
}

bool TFmQORWykazKontrahentow::CzyKolumnaSzukania(const QString& nazwaPola)
{
    for (const char16_t* n : {u"Nazwa", u"Skrot", u"NIP", u"KodKarty", u"EMail", u"Telefon"})
        if (nazwaPola.trimmed().compare(QString::fromUtf16(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The set of parameter columns is rebuilt on each reload, so a column the user has just shown gets
// its data and one just hidden drops out of the query.
void TFmQORWykazKontrahentow::Odswiez(bool flaga)
{
    TDmQORListaKontrahentow& l = *PodajListe();
    l.OznaczZapytanie = true;
    l.KolumnyParametrow->Clear();
    // Only the parameter columns shown are selected: a hidden one costs nothing.
    for (int id : KolumnyParametrow.Values())
        if (const TMSection* s = Header->GetSections().Find(wk::PrefiksParametru + QString::number(id));
            s != nullptr && s->GetVisible())
            l.KolumnyParametrow->Add(id);
    TFmQORWykazZwykly::Odswiez(flaga);
}

// Returns the id of the parameter being set for a group of contractors, or -1 when there is none
// or it is not saved yet and so has no column to find.
int TFmQORWykazKontrahentow::KolumnaUstawianegoParametru()
{
    const TDmQORKthParam* p = PodajListe()->ParametrZmianyGrupowej;
    if (p == nullptr || const_cast<TDmQORKthParam*>(p)->CzyNowy())
        return -1;
    return const_cast<TDmQORKthParam*>(p)->PodajId();
}

void TFmQORWykazKontrahentow::WczytajPolozenie(const QString& klucz)
{
    // The stored layout has to be read first, as it could hide the column again; the parameter
    // being set must be visible for the user to see what is changed.
    TFmQORWykazZwykly::WczytajPolozenie(klucz);
    const int id = KolumnaUstawianegoParametru();
    if (id < 0)
        return;
    if (TMSection* s = Header->GetSections().Find(wk::PrefiksParametru + QString::number(id)))
        s->SetVisible(true);
}

bool TFmQORWykazKontrahentow::CzyKolumnaTrwala(const QString& nazwa)
{
    const int id = KolumnaUstawianegoParametru();
    // The column was forced into view for the length of this task, so it must not count as part of
    // the user's lasting layout.
    if (id >= 0 &&
        nazwa.trimmed().compare(wk::PrefiksParametru + QString::number(id), Qt::CaseInsensitive) == 0)
        return false;
    return TFmQORWykazZwykly::CzyKolumnaTrwala(nazwa);
}

bool TFmQORWykazKontrahentow::CzyMoznaPokazacZgody()
{
    TDmQORListaKontrahentow& l = *PodajListe();
    // Consents apply to persons only, that is to rows with Osoba above 0; the row and id checks
    // come first so that no field is read without a current contractor.
    return l.PodajPozycje() >= 0 && !l.CzyIdPuste() && CzyFokusNaDanych() &&
           l.Query->FieldByName(u"Osoba"_s).GetAsInteger() > 0;
}

bool TFmQORWykazKontrahentow::PokazZgody()
{
    // The consent form is supplied through a service that may not be set; without it the method
    // does nothing and reports no change.
    const auto& pokaz = TUslugiFormularzaKontrahenta::Biezace().PokazZgodyKontrahenta;
    if (!pokaz)
        return false;
    Zajmij(true, 0);
    bool zmiana = false;
    try {
        // The form runs while the window is marked busy, and the release has to come before the
        // reload below. The list is reloaded only when the form reports a change.
        zmiana = pokaz(PodajWykazy(), PodajListe()->PodajId());
    } catch (...) {
        Zwolnij(0);
        throw;
    }
    Zwolnij(0);
    if (zmiana)
        Odswiez(true);
    return zmiana;
}

// The name is filled in even when the type is 0, so the button can still show a caption while the
// false result keeps it disabled. With no usable row the name stays empty.
bool TFmQORWykazKontrahentow::PodajTypDomyslnegoDokumentu(QString& nazwa)
{
    nazwa.clear();
    TDmQORListaKontrahentow& l = *PodajListe();
    if (!l.CzyTworzenieDokumentu || l.PodajPozycje() < 0 || l.CzyIdPuste() || !CzyFokusNaDanych())
        return false;
    bool ok = false;
    int typ = l.Query->FieldByName(u"TypDokOdbiorcy"_s).GetAsString().trimmed().toInt(&ok);
    // An empty or non-numeric field counts as type 0, meaning that no default document can be
    // made.
    if (!ok)
        typ = 0;
    nazwa = PodajNazweTypuDokOdbiorcy(typ, true);
    return typ != 0;
}

// --- the filter panel --------------------------------------------------------------------------------

const TFmQORWykazKontrahentow::TPoleFiltra*
TFmQORWykazKontrahentow::PoleFiltra(const QWidget* kontrolka) const
{
    // A linear search by address is enough for a table this short. Null tells the caller that the
    // control is not one of the filter boxes, and both Dostosuj and Akceptuj branch on that.
    for (const TPoleFiltra& p : wk::PolaFiltra)
        if (this->*p.Kontrolka == kontrolka)
            return &p;
    return nullptr;
}

bool TFmQORWykazKontrahentow::CzySiatkaAktywna()
{
    return CzyFokusNaDanych();
}

// Copies the list's state into one control and never the other way; AkceptujKontrolke is its
// counterpart. The base class is called last for each control, those handled here included.
void TFmQORWykazKontrahentow::DostosujKontrolke(QWidget* kontrolka)
{
    TDmQORListaKontrahentow& l = *PodajListe();
    if (const TPoleFiltra* p = PoleFiltra(kontrolka)) {
        QCheckBox* cb = this->*p->Kontrolka;
        cb->setEnabled(true);
        cb->setChecked(l.*p->Ustawienie);
        if (cb == CbPracownicy || cb == CbKthSklepuInt)
            cb->setVisible(true);
    } else if (kontrolka == CbFiltrAktywni) {
        for (QWidget* w : std::initializer_list<QWidget*>{CbFiltrAktywni, LblFiltrAktywni1, LblFiltrAktywni})
            w->setEnabled(l.CzyZmianaFiltruAktywnosci);
        // Values other than 0 and 1 are all shown as the third entry, so an odd stored number
        // cannot leave the combo box with nothing selected.
        CbFiltrAktywni->setCurrentIndex(l.FiltrAktywnosci == 0 || l.FiltrAktywnosci == 1 ? l.FiltrAktywnosci
                                                                                         : 2);
    } else if (kontrolka == CbFiltrOsoby) {
        const bool mozna = l.CzyMoznaZmienicFiltrOsob();
        CbFiltrOsoby->setEnabled(mozna);
        LblFiltrOsoby->setEnabled(mozna);
        const int osoby = l.PodajFiltrOsob();
        CbFiltrOsoby->setCurrentIndex(osoby == 0 || osoby == 1 ? osoby : 2);
    } else if (kontrolka == EdFiltrPodatnik) {
        bool ogranicza = false;
        const QString opis = PodajOpisFiltruTypowPodatnika(l, ogranicza);
        EdFiltrPodatnik->setText(opis);
        // The tooltip repeats the text only while the filter narrows the list, since a long
        // description may not fit the field; red marks the same state.
        EdFiltrPodatnik->setToolTip(ogranicza ? opis : QString());
        EdFiltrPodatnik->setStyleSheet(ogranicza ? u"color: red"_s : u"color: black"_s);
    }
    TFmQORWykazZwykly::DostosujKontrolke(kontrolka);
}

// Copies one control into the list and reloads. When the value equals the list's own, only the
// grid is brought back, so accepting an unchanged control costs no query.
void TFmQORWykazKontrahentow::AkceptujKontrolke(QWidget* kontrolka)
{
    TDmQORListaKontrahentow& l = *PodajListe();
    if (const TPoleFiltra* p = PoleFiltra(kontrolka)) {
        const bool stan = (this->*p->Kontrolka)->isChecked();
        if (stan == l.*p->Ustawienie) {
            PokazKontrolke(GrDane);
        } else if (p->RodzajKontaktu >= 0) {
            l.*p->Ustawienie = stan;
            Odswiez(true);
            // A contact kind is stored at once, after the reload, whereas the other boxes wait for
            // ZapiszUstawieniaDodatkowe. If the reload throws, the stored value stays as it was.
            ZapiszRodzajKontaktu(stan, p->RodzajKontaktu);
        } else {
            l.*p->Ustawienie = stan;
            // The contractor kinds decide whether the parameter filter applies, so it is worked
            // out before the reload; in the other order the query would still use the old
            // parameter values. Contact kinds have no part in that, hence no such call above.
            OdswiezFiltrParametrow();
            Odswiez(true);
        }
    } else if (kontrolka == CbFiltrAktywni && l.CzyZmianaFiltruAktywnosci) {
        const int i = CbFiltrAktywni->currentIndex();
        const int status = i == 0 || i == 1 ? i : 2;
        if (status == l.FiltrAktywnosci) {
            PokazKontrolke(GrDane);
        } else {
            l.FiltrAktywnosci = status;
            Odswiez(true);
        }
    } else if (kontrolka == CbFiltrOsoby && l.CzyMoznaZmienicFiltrOsob()) {
        const int i = CbFiltrOsoby->currentIndex();
        const int osoby = i == 0 || i == 1 ? i : 2;
        if (osoby == l.PodajFiltrOsob()) {
            PokazKontrolke(GrDane);
        } else {
            l.FiltrOsob = osoby;
            Odswiez(true);
        }
    }
    TFmQORWykazZwykly::AkceptujKontrolke(kontrolka);
}

// Finds the entry by its contact kind and writes 1 or 0 under the key of this list, so each kind
// of list remembers its own contact kinds.
void TFmQORWykazKontrahentow::ZapiszRodzajKontaktu(bool wlaczony, int rodzaj)
{
    for (const TPoleFiltra& p : wk::PolaFiltra)
        if (p.RodzajKontaktu == rodzaj) {
            auto rejestr = Ustawienia::Uzytkownika();
            rejestr->beginGroup(Ustawienia::Klucz(u"Wykazy\\"_s + PodajKluczWykazu()));
            rejestr->remove(QString::fromUtf16(p.Wartosc));
            rejestr->setValue(QString::fromUtf16(p.Wartosc), wlaczony ? 1 : 0);
            rejestr->endGroup();
            rejestr->sync();
        }
}

bool TFmQORWykazKontrahentow::WczytajRodzajKontaktu(int rodzaj)
{
    for (const TPoleFiltra& p : wk::PolaFiltra)
        if (p.RodzajKontaktu == rodzaj) {
            auto rejestr = Ustawienia::Uzytkownika();
            rejestr->beginGroup(Ustawienia::Klucz(u"Wykazy\\"_s + PodajKluczWykazu()));
            // A missing value, or one that is no whole number, leaves the kind on.
            const std::optional<int> v = LiczbaZRejestru(*rejestr, QString::fromUtf16(p.Wartosc));
            return !v || *v != 0;
        }
    // Reached only for a number that is no contact kind in the table; the answer is then the same
    // as for a missing value, namely on.
    return true;
}

// The order counts: first the flags are read, then the parameter filter is chosen from them, and
// only then can that filter read its own values.
void TFmQORWykazKontrahentow::WczytajUstawieniaDodatkowe(const QString& klucz)
{
    TFmQORWykazZwykly::WczytajUstawieniaDodatkowe(klucz);
    TDmQORListaKontrahentow& l = *PodajListe();
    if (l.ZachowujUstawienia) {
        // Contact kinds are restored whenever the list keeps its settings; the other flags below
        // also need configuration parameter 60 to be on.
        for (const TPoleFiltra& p : wk::PolaFiltra)
            if (p.RodzajKontaktu >= 0)
                l.*p.Ustawienie = WczytajRodzajKontaktu(p.RodzajKontaktu);
        const TMCfgParam* zachowuj = PodajWykazy() ? PodajWykazy()->PodajParametr(60, false) : nullptr;
        if (zachowuj != nullptr && zachowuj->GetAsInteger() != 0) {
            auto rejestr = Ustawienia::Uzytkownika();
            rejestr->beginGroup(Ustawienia::Klucz(klucz));
            // A stored value that is no whole number counts as missing: the list's preset stands.
            for (const TPoleFiltra& p : wk::PolaFiltra)
                if (p.RodzajKontaktu < 0 && p.Wartosc != nullptr)
                    if (const std::optional<int> v = LiczbaZRejestru(*rejestr, QString::fromUtf16(p.Wartosc)))
                        l.*p.Ustawienie = *v != 0;
            if (const std::optional<int> v = LiczbaZRejestru(*rejestr, u"FiltrCzyOsoba"_s))
                l.FiltrOsob = *v;
            rejestr->endGroup();
        }
    }
    // This creates the parameter filter that suits the flags just read. Without it both pointers
    // below could be null and the stored parameter values would not be read.
    OdswiezFiltrParametrow();
    if (l.ZachowujUstawienia)
        for (TFmQORFiltrKthParam* f : {FiltrParametrowSklepow.get(), FiltrParametrowKlientow.get()})
            if (f != nullptr) {
                f->WczytajFiltrZRejestru(klucz);
                // A second pass is needed because the filter has just taken new values from the
                // registry, and the list and the description must follow them.
                OdswiezFiltrParametrow();
            }
}

void TFmQORWykazKontrahentow::ZapiszUstawieniaDodatkowe(const QString& klucz)
{
    TDmQORListaKontrahentow& l = *PodajListe();
    // A list that does not keep its settings stores nothing at all, the part of the base class
    // included, so a window opened with a special preset does not overwrite what the user had.
    if (!l.ZachowujUstawienia)
        return;
    TFmQORWykazZwykly::ZapiszUstawieniaDodatkowe(klucz);
    const TMCfgParam* zachowuj = PodajWykazy() ? PodajWykazy()->PodajParametr(60, false) : nullptr;
    if (zachowuj != nullptr && zachowuj->GetAsInteger() != 0) {
        auto rejestr = Ustawienia::Uzytkownika();
        rejestr->beginGroup(Ustawienia::Klucz(klucz));
        for (const TPoleFiltra& p : wk::PolaFiltra)
            if (p.RodzajKontaktu < 0 && p.Wartosc != nullptr) {
                // Names and conditions must match those in WczytajUstawieniaDodatkowe. Contact
                // kinds are left out because they were stored at the moment of the change.
                rejestr->remove(QString::fromUtf16(p.Wartosc));
                rejestr->setValue(QString::fromUtf16(p.Wartosc), l.*p.Ustawienie ? 1 : 0);
            }
        rejestr->remove(u"FiltrCzyOsoba"_s);
        rejestr->setValue(u"FiltrCzyOsoba"_s, l.PodajFiltrOsob());
        rejestr->endGroup();
        rejestr->sync();
    }
    // Each parameter filter that was created is stored, also one that is hidden just now because
    // the contractor kinds have changed since.
    for (TFmQORFiltrKthParam* f : {FiltrParametrowSklepow.get(), FiltrParametrowKlientow.get()})
        if (f != nullptr)
            f->ZapiszFiltrWRejestrze(klucz);
}

bool TFmQORWykazKontrahentow::PodajRodzajFiltraParametrow(int& rodzaj)
{
    const TDmQORListaKontrahentow& l = *PodajListe();
    // The parameter filter makes sense only when exactly one of these six kinds is on. Shops alone
    // give a count of 1 and kind 0; regular customers alone give kind 1; shops with suppliers give
    // 2 and therefore -1, no filter.
    const int wlaczone = int(l.PokazDostawcow) + int(l.PokazStalychKlientow) + int(l.PokazOdbiorcow) +
                         int(l.PokazProducentow) + int(l.PokazSklepy) + int(l.PokazPozostalych);
    rodzaj = -1;
    if (wlaczone == 1 && l.PokazStalychKlientow)
        rodzaj = 1;
    else if (wlaczone == 1 && l.PokazSklepy)
        rodzaj = 0;
    return rodzaj >= 0;
}

// Shops and regular customers each have a filter of their own, created on first use and then kept,
// so the choice made in one is still there after the user has switched kinds and come back. The
// window owns it; callers get a plain pointer, null when no filter applies.
TFmQORFiltrKthParam* TFmQORWykazKontrahentow::PodajFiltrParametrow()
{
    int rodzaj = -1;
    if (!PodajRodzajFiltraParametrow(rodzaj))
        return nullptr;
    std::unique_ptr<TFmQORFiltrKthParam>& filtr =
        rodzaj == 0 ? FiltrParametrowSklepow : FiltrParametrowKlientow;
    if (!filtr)
        filtr = std::make_unique<TFmQORFiltrKthParam>(nullptr, PodajWykazy(), rodzaj);
    return filtr.get();
}

void TFmQORWykazKontrahentow::OdswiezFiltrParametrow()
{
    // isVisibleTo asks whether the button would show with its panel, so it gives the right answer
    // also before the window is on screen, when isVisible would be false.
    const bool byl = SbFiltrParametry->isVisibleTo(PanFiltry);
    TDmQORListaKontrahentow& l = *PodajListe();
    // Cleared first in every case, so values from a filter that no longer applies stop narrowing
    // the list.
    l.FiltrWartosciParametrow.clear();
    if (TFmQORFiltrKthParam* filtr = PodajFiltrParametrow()) {
        for (QWidget* w : std::initializer_list<QWidget*>{LblFiltrParametry1, LblFiltrParametry2,
                                                          EdFiltrParametry, SbFiltrParametry})
            w->show();
        TMacIntegerIndex indeks;
        filtr->WypelnijIndeksFiltru(indeks);
        // The map goes from value to parameter, so several values of the same parameter can stand
        // side by side.
        for (const auto& [wartosc, parametr] : indeks.Values())
            l.FiltrWartosciParametrow[wartosc] = parametr;
        bool aktywny = false;
        EdFiltrParametry->setText(filtr->PodajOpisFiltru(aktywny));
        EdFiltrParametry->setStyleSheet(aktywny ? u"color: red"_s : u"color: black"_s);
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{LblFiltrParametry1, LblFiltrParametry2,
                                                          EdFiltrParametry, SbFiltrParametry})
            w->hide();
        EdFiltrParametry->clear();
    }
    if (byl != SbFiltrParametry->isVisibleTo(PanFiltry))
        PanFiltry->update();
}

void TFmQORWykazKontrahentow::SbFiltrParametryClick()
{
    TFmQORFiltrKthParam* filtr = PodajFiltrParametrow();
    if (filtr == nullptr)
        return;
    // The popup opens right under the field and reaches to the right edge of the button. With the
    // field starting at 200 and the button ending at 500 it is 300 wide.
    const QPoint punkt = EdFiltrParametry->mapToGlobal(QPoint(0, EdFiltrParametry->height()));
    const QPoint prawy = SbFiltrParametry->mapToGlobal(QPoint(SbFiltrParametry->width(), 0));
    const QRect przycisk(SbFiltrParametry->mapToGlobal(QPoint(0, 0)), SbFiltrParametry->size());
    if (filtr->Pokaz(punkt.x(), punkt.y(), przycisk, prawy.x() - punkt.x())) {
        // The list's values must be refreshed before the reload that uses them; a popup that
        // returns false leaves both alone.
        OdswiezFiltrParametrow();
        Odswiez(true);
    }
}

void TFmQORWykazKontrahentow::SbFiltrPodatnikaClick()
{
    const QPoint punkt = EdFiltrPodatnik->mapToGlobal(QPoint(0, EdFiltrPodatnik->height()));
    // The collapsed groups and the row position are kept in the window and handed to the popup,
    // which has no lasting object here to hold them.
    TStanFiltraPodatnika& s = StanFiltraPodatnika;
    const int szerokosc = TQORBazaDanych::SkalujOdleglosc(270);
    if (WybierzTypyPodatnika(*PodajListe(), s.ZwinietaVat, s.ZwinietaUE, s.ZwinietaNonUE, s.GornyWiersz,
                             s.BiezacyWiersz, punkt.x(), punkt.y(), szerokosc)) {
        DostosujKontrolke(EdFiltrPodatnik);
        Odswiez(true);
    }
}

void TFmQORWykazKontrahentow::FiltrujZXls()
{
    TDmQORListaKontrahentow& l = *PodajListe();
    // Read aside first: an import that fails leaves the filter in force as the window shows it.
    TMacSetOfIntegers znalezieni(100);
    // The result tells whether there is a restriction to apply; false lifts the one in force, and
    // both cases end in a reload.
    const bool sa = WybierzKontrahentowZXls(wk::Tekst(u"strXls"_s, u"Filtr kontrahentów z pliku Excel"_s),
                                            PodajWykazy(), znalezieni);
    KontrahenciZXls = znalezieni;
    if (sa) {
        // The list gets the address of the window's own set, not a copy, so that set must stay
        // alive as long as the pointer is in use; the destructor takes care of that.
        l.OgraniczenieDoId = &KontrahenciZXls;
        // Where several contractors can be marked, the ones found in the file are marked straight
        // away, as the file already names the choice.
        if (CzyTrybZaznaczania() && CzyMoznaZaznaczac() && !CzyZaznaczaniePojedyncze() && CzyFokusNaDanych())
            ZaznaczWszystkie();
    } else {
        l.OgraniczenieDoId = nullptr;
    }
    Odswiez(true);
}

// --- buttons -----------------------------------------------------------------------------------------

bool TFmQORWykazKontrahentow::CzyMoznaKonfigurowacKolumny()
{
    return TFmQORWykazZwykly::CzyMoznaKonfigurowacKolumny() && Prawo(155);
}

void TFmQORWykazKontrahentow::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TFmQORWykazZwykly::ModyfikujPrzyciski(bar);
    if (TMStatusButton* p = bar->FindButton(u"Kolumny"_s))
        p->SetVisible(CzyMoznaKonfigurowacKolumny());
    if (TMStatusButton* p = bar->FindButton(u"Zgody"_s)) {
        p->SetVisible(true);
        // The button stays visible but is enabled only for a person in the current row, and only
        // when the service that shows the consents is set.
        p->SetEnabled(CzyMoznaPokazacZgody() &&
                      bool(TUslugiFormularzaKontrahenta::Biezace().PokazZgodyKontrahenta));
    }
    if (TMStatusButton* p = bar->FindButton(u"UtworzDokument"_s)) {
        QString nazwa;
        // Called for both of its results: whether a document can be made and the name for the
        // caption. The caption follows the current row, so it is set again on each pass while the
        // button is shown.
        const bool mozna = PodajTypDomyslnegoDokumentu(nazwa);
        const TDmQORListaKontrahentow& l = *PodajListe();
        p->SetEnabled(mozna);
        p->SetVisible(l.CzyTworzenieDokumentu && l.PokazOdbiorcow);
        if (p->isVisibleTo(bar))
            p->SetText(u"Utworzyć "_s + nazwa);
    }
}

// Returning false tells the caller that the button does not apply now. The names known here are
// tried one after another, and the rest go to the base class.
bool TFmQORWykazKontrahentow::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                             bool akcjaDozwolona)
{
    for (const TPoleFiltra& p : wk::PolaFiltra)
        if (przycisk->HasName(QString::fromLatin1(p.Przycisk))) {
            // The filter keys work only while the grid has the focus.
            if (!CzySiatkaAktywna())
                return false;
            QCheckBox* cb = this->*p.Kontrolka;
            // The key does what a click would: it flips the box and accepts it, which updates the
            // list and reloads. The box is then redrawn from the list's flag, so the two agree in
            // the end.
            cb->setChecked(!cb->isChecked());
            AkceptujKontrolke(cb);
            DostosujKontrolke(cb);
            return true;
        }
    TDmQORListaKontrahentow& l = *PodajListe();
    if (przycisk->HasName(u"FiltrAktywni"_s) || przycisk->HasName(u"FiltrOsoby"_s)) {
        const bool aktywni = przycisk->HasName(u"FiltrAktywni"_s);
        QComboBox* combo = aktywni ? CbFiltrAktywni : CbFiltrOsoby;
        const bool mozna = aktywni ? l.CzyZmianaFiltruAktywnosci : l.CzyMoznaZmienicFiltrOsob();
        if (!CzySiatkaAktywna() || !mozna)
            return false;
        // The key only opens the combo box; the filter changes when the user's choice is accepted.
        combo->setFocus();
        combo->showPopup();
        return true;
    }
    if (przycisk->HasName(u"FiltrParametry"_s)) {
        int rodzaj = -1;
        // Both the rule and the button's state are checked, since the button is hidden whenever no
        // parameter filter applies.
        if (!akcjaDozwolona || !PodajRodzajFiltraParametrow(rodzaj) ||
            !SbFiltrParametry->isVisibleTo(PanFiltry) || !SbFiltrParametry->isEnabled())
            return false;
        KliknijPrzycisk(SbFiltrParametry);
        return true;
    }
    if (przycisk->HasName(u"FiltrPodatnik"_s)) {
        if (!akcjaDozwolona)
            return false;
        KliknijPrzycisk(SbFiltrPodatnika);
        return true;
    }
    if (przycisk->HasName(u"NIPXls"_s)) {
        if (!CzySiatkaAktywna())
            return false;
        FiltrujZXls();
        return true;
    }
    if (przycisk->HasName(u"Zgody"_s)) {
        if (!CzyMoznaPokazacZgody())
            return false;
        // The search is ended before the consent form opens over the list.
        WyczyscSzukanie(false);
        PokazZgody();
        return true;
    }
    if (przycisk->HasName(u"UtworzDokument"_s)) {
        QString nazwa;
        if (!PodajTypDomyslnegoDokumentu(nazwa))
            return false;
        // These two cases raise an error instead of leaving the key without effect, so the user
        // learns why no document can be made for this contractor.
        if (l.Query->FieldByName(u"Osoba"_s).GetAsInteger() < 0)
            throw EQORWDError(2073);
        if (l.Query->FieldByName(u"Aktywny"_s).GetAsInteger() == 0)
            throw EQORWDError(2072);
        // No document is created here. The window notes the contractor's id in the list and closes
        // with OK; the id must be set before the result, as the list is how it leaves the window.
        l.KontrIdDokumentu = l.PodajId();
        UstawWynikModalny(TDmQORListaElementow::WynikOK);
        return true;
    }
    return TFmQORWykazZwykly::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}
