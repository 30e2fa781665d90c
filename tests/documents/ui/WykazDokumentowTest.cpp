// The document list windows offscreen on both engines: which columns and filter groups a list's answers
// leave, where the filter lines go and how high the panel gets, and what a reload hands to the list.

#include "devices/RejestracjaUrzadzen.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORListaDokumentow.h"
#include "documents/DmQORListaDokumentowDowolnychTypow.h"
#include "documents/ui/FmQORWykazDokumentow.h"
#include "documents/ui/FmQORWykazDokumentowDowolnegoTypu.h"
#include "framework/QORDaneKolumnyTabeli.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/documents/ui/OknaDokumentowTest.h"
#include "tests/support/RozmiarOkna.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// A list that offers nothing: no contractors, goods, invoicing or bank accounts.
class TListaBezNiczego : public TListaTestowa
{
public:
    using TListaTestowa::TListaTestowa;
    // Answers that the list has no contractors; the out parameter is still set, so the caller
    // never reads a leftover value.
    bool PodajRodzajKontrahenta(int& rodzaj) override
    {
        rodzaj = 0;
        return false;
    }
};

// A list of unsettled invoices keeps its payment columns whatever it answers.
class TDmQORListaFakturNierozliczonych : public TListaTestowa
{
public:
    using TListaTestowa::TListaTestowa;
};

// The window's own lock question answered no as well.
class TOknoBezBlokad : public TFmQORWykazDokumentowDowolnegoTypu
{
public:
    using TFmQORWykazDokumentowDowolnegoTypu::TFmQORWykazDokumentowDowolnegoTypu;
    bool CzyFiltrBlokad() override { return false; }
};

// Names come in the header's order, and QStringList compares in order, so a test that checks the
// whole result checks the column order as well.
QStringList Sekcje(TFmQORWykazDokumentowBase& okno, bool tylkoAktywne = false)
{
    QStringList nazwy;
    TMSections& s = okno.Header->GetSections();
    for (int i = 0; i < s.GetCount(); ++i)
        if (!tylkoAktywne || s.GetItem(i)->GetVisible())
            nazwy << s.GetItem(i)->GetName();
    return nazwy;
}

// The grid's own style, keeping each cell as the grid paints it: the option carries the cell's rectangle,
// text, pictures and font.
class TZapisKomorek : public QProxyStyle
{
public:
    // Copies the option of each item cell under its row and column, then lets the base style paint
    // as usual. A cell painted twice keeps the last copy.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_ItemViewItem)
            if (const auto* o = qstyleoption_cast<const QStyleOptionViewItem*>(option))
                Komorki[{o->index.row(), o->index.column()}] = *o;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    // Mutable because Qt declares drawControl const. The column in the key equals the section's
    // index in the header.
    mutable std::map<std::pair<int, int>, QStyleOptionViewItem> Komorki;
};

// Opens windows on lists of three kinds: real ones chosen by document type, test lists set up by
// hand, and one that offers nothing. A window settles its columns and filters when it is prepared,
// so a test that changes the list's answers opens a new window to see the effect.
class WykazDokumentow : public OknaDokumentowTest
{
protected:
    void TearDown() override
    {
        // The window refers to its list by plain pointer, so it is destroyed before any of the
        // lists, and all of them before the base class takes the database down.
        Okno.reset();
        ListaTypu.reset();
        ListaBezNiczego.reset();
        ListaTestowa.reset();
        OknaDokumentowTest::TearDown();
    }
    // Opened with `wczytaj` as the program opens it: its grid bound to the list's rows and loaded.
    TFmQORWykazDokumentow& OknoTypu(int typ, int tryb = 0, bool wczytaj = false)
    {
        // The old window goes before its list is replaced two lines below; the reference an
        // earlier call returned is dead from here on.
        Okno.reset();
        ListaTypu = TDmQORWDBase::Utworz<TDmQORListaDokumentow>(nullptr, Wykazy());
        ListaTypu->UstawTypDok(typ);
        // The list creates the window registered for it, so these tests also cover the path the
        // program takes to its windows.
        std::unique_ptr<TOknoWykazu> okno = ListaTypu->UtworzOkno(tryb);
        auto* wykaz = dynamic_cast<TFmQORWykazDokumentow*>(okno.get());
        EXPECT_NE(wykaz, nullptr);
        // Ownership passes from the general pointer to Okno: released here and taken over on the
        // next line, so there is one owner at a time.
        okno.release();
        Okno.reset(wykaz);
        wykaz->Przygotuj(wczytaj);
        return *wykaz;
    }
    template <class T> T& Kontrolka(const char* nazwa)
    {
        // Finds a control by its object name and by type, so T has to be the control's class or a
        // base of it: QWidget is enough for visibility, while reading a text needs QLabel or
        // QLineEdit.
        T* k = Okno->findChild<T*>(QString::fromLatin1(nazwa));
        EXPECT_NE(k, nullptr) << nazwa;
        return *k;
    }
    // Opens the any-type window on ListaTestowa, which the test has to create first. The result is
    // returned and not stored, but the window in Okno is closed at once, so two windows never
    // share the list.
    std::unique_ptr<TFmQORWykazDokumentowBase> Dowolne()
    {
        Okno.reset();
        auto okno = std::make_unique<TFmQORWykazDokumentowDowolnegoTypu>(nullptr, ListaTestowa.get(), 0);
        okno->Przygotuj(false);
        return okno;
    }
    // Asks isHidden and not isVisible: most windows here are never shown, and a child of such a
    // window is never visible to Qt, whereas isHidden tells whether the control itself was hidden.
    bool Widoczna(const char* nazwa) { return !Kontrolka<QWidget>(nazwa).isHidden(); }

    TDmQORWDBase::TModul<TDmQORListaDokumentow> ListaTypu;
    TDmQORWDBase::TModul<TListaBezNiczego> ListaBezNiczego;
    TDmQORWDBase::TModul<TListaTestowa> ListaTestowa;
    // Declared after the lists, so it is destroyed before them even without the reset in TearDown.
    std::unique_ptr<TFmQORWykazDokumentowBase> Okno;
};

TRELVO_NA_OBU_SILNIKACH(WykazDokumentow);

TEST_P(WykazDokumentow, TheListsOpenTheirRegisteredWindows)
{
    auto dowolne = TDmQORWDBase::Utworz<TDmQORListaDokumentowDowolnychTypow>(nullptr, Wykazy());
    std::unique_ptr<TOknoWykazu> okno = dowolne->UtworzOkno(3);
    EXPECT_NE(dynamic_cast<TFmQORWykazDokumentowDowolnegoTypu*>(okno.get()), nullptr);
    // Closed here because its list is a local, and the rest of the test opens a different window.
    okno.reset();
    EXPECT_EQ(OknoTypu(33).PodajKluczWykazu(), u"Dokumenty/FAKT_ODB"_s);
    EXPECT_EQ(Okno->objectName(), u"FmQORWykazDokumentow"_s);
}

TEST_P(WykazDokumentow, TheGoodsCardChoosesATemplateInTheTemplatesListWindow)
{
    Baza().ExecSQL(u"insert into Towar (Kod, Nazwa) values ('K', 'Towar')"_s);
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy());
    // Loads the goods row just inserted; the generated id is read before any other insert can
    // change it.
    towar->Wczytaj(Baza().PobierzAutoId());
    // Neither value is one the test expects, so it fails if the window never opens.
    int typ = -1;
    int tryb = -1;
    // Set up before the call that opens the window, since that call does not return while the
    // modal window is up. The timer runs in the window's own event loop, notes what it shows and
    // rejects it.
    QTimer::singleShot(0, [&] {
        auto* okno = dynamic_cast<TFmQORWykazDokumentow*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        typ = static_cast<TDmQORListaDokumentow&>(okno->PodajListeDokumentow()).PodajTypDokListy();
        tryb = okno->PodajTryb();
        okno->reject();
    });
    // The hook is empty until something installs it, and the next line calls through it.
    ASSERT_TRUE(TUslugiKartyTowaru::Biezace().DodajTowarDoWzorcaDokumentu);
    TUslugiKartyTowaru::Biezace().DodajTowarDoWzorcaDokumentu(Wykazy(), *towar);
    EXPECT_EQ(typ, 998);
    EXPECT_EQ(tryb, 1);
}

TEST_P(WykazDokumentow, AListThatOffersNothingKeepsOnlyTheCommonColumnsAndTwoFilterLines)
{
    ListaBezNiczego = TDmQORWDBase::Utworz<TListaBezNiczego>(nullptr, Wykazy());
    // The contractor question is answered by the class itself; these switches take away the goods,
    // invoicing and option filters, which a list otherwise offers.
    ListaBezNiczego->ZmianaFiltraTowaru = false;
    ListaBezNiczego->ZmianaFiltraFakturowania = false;
    ListaBezNiczego->ZmianaFiltraA = false;
    // Built directly, not by the list, to get the window class whose lock filter is off too.
    Okno = std::make_unique<TOknoBezBlokad>(nullptr, ListaBezNiczego.get(), 0);
    Okno->Przygotuj(false);
    // Compared whole and in order: every other column of the form has to be removed, not merely
    // hidden.
    EXPECT_EQ(Sekcje(*Okno),
              (QStringList{u"DokId"_s, u"Autor"_s, u"Data"_s, u"NrDok"_s, u"Zmiana"_s, u"NazwaMagazynu"_s}));
    // The smallest panel, with two lines of filters. Distances go through the same scaling the
    // window uses, so the test does not depend on the screen's resolution.
    EXPECT_EQ(Okno->PanFiltry->height(), TQORBazaDanych::SkalujOdleglosc(57));
    for (const char* n : {"CbFiltrMagazyn", "CbFiltrAktywne", "EdOkres"})
        EXPECT_TRUE(Widoczna(n)) << n;
    for (const char* n : {"EdFiltrKontrahent", "EdFiltrSklepy", "EdFiltrKasa", "CbFiltrFormaPlat",
                          "EdOkresDod", "EdOkresPom", "CbFiltrOpcja", "EdStatusSkladniki", "PanTowar",
                          "PanBlokDok", "PanParam5", "CbDostPlatnikiem", "CbOdbPlatnikiem"})
        EXPECT_FALSE(Widoczna(n)) << n;
    // Hidden and disabled both, so it can't take part through the keyboard either.
    EXPECT_FALSE(Kontrolka<QWidget>("CbDostPlatnikiem").isEnabled());

    // A list that asks for the extra line gets it empty when none of its filters is offered.
    ListaBezNiczego->ZmianaFiltraA = true;
    Okno = std::make_unique<TOknoBezBlokad>(nullptr, ListaBezNiczego.get(), 0);
    Okno->Przygotuj(false);
    // The two distances are scaled separately and then added, as the panel grows by whole lines.
    // Scaling 81 in one go could differ by a pixel from rounding.
    EXPECT_EQ(Okno->PanFiltry->height(),
              TQORBazaDanych::SkalujOdleglosc(57) + TQORBazaDanych::SkalujOdleglosc(24));
    EXPECT_TRUE(Widoczna("PanParam5"));
    for (const char* n : {"CbFiltrFakturowanie", "CbFiltrDrugaOpcja", "EdFiltrKontoBank"})
        EXPECT_FALSE(Widoczna(n)) << n;
}

TEST_P(WykazDokumentow, UnsettledInvoicesKeepThePaymentColumnsOthersLoseThemWithoutAnAnswer)
{
    ListaTestowa = Lista();
    Okno = Dowolne();
    EXPECT_EQ(Okno->Header->GetSections().Find(u"DataPlat"_s), nullptr);
    EXPECT_EQ(Okno->Header->GetSections().Find(u"FormaPlat"_s), nullptr);
    // Derived from the same test list and adding nothing to it, so what differs in the window
    // comes from the kind of list.
    auto faktury = TDmQORWDBase::Utworz<TDmQORListaFakturNierozliczonych>(nullptr, Wykazy());
    Okno = std::make_unique<TFmQORWykazDokumentowDowolnegoTypu>(nullptr, faktury.get(), 0);
    Okno->Przygotuj(false);
    for (const QString& n : {u"DataPlat"_s, u"FormaPlat"_s}) {
        const TMSection* s = Okno->Header->GetSections().Find(n);
        ASSERT_NE(s, nullptr) << n.toStdString();
        // Kept in the header for the user to switch on, but not shown at first.
        EXPECT_FALSE(s->GetVisible()) << n.toStdString();
    }
    // The list is a local of this test and would be destroyed before TearDown reaches the window,
    // leaving the window with a dead pointer.
    Okno.reset();
}

TEST_P(WykazDokumentow, ShopCopiesShowTheShopFilterAndTheShopsIdColumn)
{
    ListaTestowa = Lista();
    ListaTestowa->Sklepowe = true;
    Okno = Dowolne();
    const QStringList sekcje = Sekcje(*Okno);
    // The shop's own document id replaces the usual id column: one of the two is there, never
    // both.
    EXPECT_TRUE(sekcje.contains(u"SklepDokId"_s));
    EXPECT_FALSE(sekcje.contains(u"DokId"_s));
    EXPECT_TRUE(sekcje.contains(u"NrSklepu"_s));
    EXPECT_TRUE(Widoczna("EdFiltrSklepy"));
    EXPECT_FALSE(Widoczna("CbFiltrMagazyn"));
    // The shop edit takes the warehouse line, under the same key.
    EXPECT_EQ(Kontrolka<QLineEdit>("EdFiltrSklepy").y(), Kontrolka<QComboBox>("CbFiltrMagazyn").y());

    ListaTestowa->Sklepowe = false;
    Okno = Dowolne();
    EXPECT_FALSE(Sekcje(*Okno).contains(u"NrSklepu"_s));
    EXPECT_TRUE(Sekcje(*Okno).contains(u"DokId"_s));
}

TEST_P(WykazDokumentow, ColumnsTakeTheListsTitlesAndAppearOnlyWhereTheListHasThem)
{
    ListaTestowa = Lista();
    // Pairs of a section's name and its title. A section of this kind that the list does not name
    // is removed, as Brutto is below.
    ListaTestowa->Naglowki = {{u"Netto"_s, u"Netto zakupu"_s},
                              {u"DoZaplatyPodatek"_s, u"VAT do zapłaty"_s},
                              {u"ZaplaconoPodatek"_s, u"VAT zapłacony"_s},
                              {u"Tekst7"_s, u"Uwagi"_s}};
    // The second entry deliberately bears the name of a section the form already has.
    ListaTestowa->KwotyDod = {{u"1"_s, u"Kwota6"_s, 38}, {u"1"_s, u"Data"_s, 39}};
    Okno = Dowolne();
    TMSections& s = Okno->Header->GetSections();
    ASSERT_NE(s.Find(u"Netto"_s), nullptr);
    EXPECT_EQ(s.Find(u"Netto"_s)->GetTitle(), u"Netto zakupu"_s);
    EXPECT_EQ(s.Find(u"Brutto"_s), nullptr);
    ASSERT_NE(s.Find(u"PozostaloPodatek"_s), nullptr);
    // The list names no title for this one. It appears along with the other two tax columns, under
    // a title of its own.
    EXPECT_EQ(s.Find(u"PozostaloPodatek"_s)->GetTitle(), u"Pozostało VAT"_s);
    ASSERT_NE(s.Find(u"PozostaloMinVATMPP"_s), nullptr);
    // The settlement columns are offered; none starts shown.
    for (const QString& n :
         {u"DoZaplatyPodatek"_s, u"ZaplaconoPodatek"_s, u"PozostaloPodatek"_s, u"PozostaloMinVATMPP"_s})
        EXPECT_FALSE(s.Find(n)->GetVisible()) << n.toStdString();
    ASSERT_NE(s.Find(u"Tekst7"_s), nullptr);
    EXPECT_FALSE(s.Find(u"Tekst7"_s)->GetVisible());
    EXPECT_NE(s.Find(u"Kwota6"_s), nullptr);
    // An extra amount named as a section of the form leaves that section as it was.
    EXPECT_EQ(s.Find(u"Data"_s)->GetTitle(), u"Data"_s);
    // Third place, after DokId and Autor, just as in a list that offers nothing: the extra amount
    // neither moved nor doubled the section.
    EXPECT_EQ(s.IndexOf(s.Find(u"Data"_s)), 2);

    // Without an extra amount named exactly Kwota6 the minimum VAT remainder goes.
    ListaTestowa->KwotyDod = {{u"1"_s, u"Kwota5"_s, 37}};
    Okno = Dowolne();
    EXPECT_EQ(Okno->Header->GetSections().Find(u"PozostaloMinVATMPP"_s), nullptr);
}

TEST_P(WykazDokumentow, TheFilterPanelFollowsTheDocumentType)
{
    // A pointer to the static scaling function, to keep the table of heights readable.
    const auto S = &TQORBazaDanych::SkalujOdleglosc;
    // Heights build up by lines of 24: 57 is the smallest panel, 81 has one line more and 105 two.
    // The further S(24) belongs to the extra line in PanParam5, so it stands exactly in the rows
    // whose last value is true, 33 and 121.
    const struct {
        int Typ;
        int Wysokosc;
        const char* Kasa; // caption of the F12 line; null when hidden
        bool Kontrahent, Towar, Blokady, Fakturowanie, Dodatkowa;
    } przypadki[] = {
        {33, S(105) + S(24), "Forma płat.:", true, true, true, true, true},
        {20, S(105), "Kasa:", false, true, true, false, false},
        {21, S(105), "Drukarka:", true, true, false, false, false},
        {13, S(57), nullptr, false, false, false, false, false},
        {71, S(81), nullptr, false, true, true, false, false},
        {121, S(81) + S(24), nullptr, true, false, true, false, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Typ);
        OknoTypu(p.Typ);
        EXPECT_EQ(Okno->PanFiltry->height(), p.Wysokosc);
        EXPECT_EQ(Widoczna("LblFiltrKasa2"), p.Kasa != nullptr);
        // A hidden label's text does not matter, so it is compared only where the line is shown.
        if (p.Kasa) {
            EXPECT_EQ(Kontrolka<QLabel>("LblFiltrKasa2").text(), QString::fromUtf8(p.Kasa));
        }
        EXPECT_EQ(Widoczna("EdFiltrKontrahent"), p.Kontrahent);
        // The contractor's column and the filter for it depend on the same answer of the list and
        // have to come and go together.
        EXPECT_EQ(Sekcje(*Okno).contains(u"NazwaKontrahenta"_s), p.Kontrahent);
        EXPECT_EQ(Widoczna("PanTowar"), p.Towar);
        EXPECT_EQ(Widoczna("PanBlokDok"), p.Blokady);
        EXPECT_EQ(Widoczna("CbFiltrFakturowanie"), p.Fakturowanie);
        EXPECT_EQ(Widoczna("PanParam5"), p.Dodatkowa);
        if (p.Dodatkowa) {
            // QRect::bottom() lies one pixel inside the rectangle, hence the added 1. For type 33
            // the extra line ends 4 scaled units above the panel's lower edge at S(105) + S(24).
            EXPECT_EQ(Okno->PanParam5->geometry().bottom() + 1, p.Wysokosc - S(4));
        }
    }
}

// The receipts of one device: the caller fixes the device filter and takes its change away; the window still
// shows which device the list holds, disabled, in the same panel as a free list.
TEST_P(WykazDokumentow, ADeviceFilterFixedByTheCallerStaysInViewDisabled)
{
    ZarejestrujUslugiUrzadzen();
    Wstaw(u"Kasa"_s, {{u"MagId"_s, Magazyn()},
                      {u"Numer"_s, 7},
                      {u"Nazwa"_s, u"Drukarka A"_s},
                      {u"Rodzaj"_s, 3},
                      {u"Aktywny"_s, 1}});
    const int kasa = Baza().PobierzAutoId();
    // The height of a free list of the same type is measured first and serves as the expected
    // value below.
    const int wolna = OknoTypu(21).PanFiltry->height();
    Okno.reset();
    ListaTypu = TDmQORWDBase::Utworz<TDmQORListaDokumentow>(nullptr, Wykazy());
    ListaTypu->UstawTypDok(21);
    // The filter is fixed before the window is created, so the window finds both the device and
    // the ban on changing it when it is prepared.
    ListaTypu->KasaFiltra = kasa;
    ListaTypu->ZmianaFiltraKasy = false;
    std::unique_ptr<TOknoWykazu> okno = ListaTypu->UtworzOkno(1);
    // The cast takes the pointer already released, so Okno becomes the only owner before the
    // check.
    Okno.reset(dynamic_cast<TFmQORWykazDokumentowBase*>(okno.release()));
    ASSERT_NE(Okno, nullptr);
    Okno->Przygotuj(true);
    // Taking the change away must not collapse the line, or the controls below would move.
    EXPECT_EQ(Okno->PanFiltry->height(), wolna);
    EXPECT_TRUE(Widoczna("EdFiltrKasa"));
    EXPECT_EQ(Kontrolka<QLabel>("LblFiltrKasa2").text(), u"Drukarka:"_s);
    EXPECT_EQ(Kontrolka<QLineEdit>("EdFiltrKasa").text(), u"(7) Drukarka A"_s);
    for (const char* n : {"EdFiltrKasa", "SbFiltrKasa", "SbKasujKase"})
        EXPECT_FALSE(Kontrolka<QWidget>(n).isEnabled()) << n;
    // The payment form filter shares the line with the device and must not take it over when the
    // device can't be changed.
    EXPECT_FALSE(Widoczna("CbFiltrFormaPlat"));
}

TEST_P(WykazDokumentow, PerTypeColumnsAndTexts)
{
    OknoTypu(21);
    TMSections& s = Okno->Header->GetSections();
    ASSERT_NE(s.Find(u"NrParagonu"_s), nullptr);
    EXPECT_EQ(s.Find(u"NrParagonu"_s)->GetTitle(), u"Nr par"_s);
    EXPECT_EQ(s.Find(u"NrZmiany"_s)->GetTitle(), u"Nr zmiany"_s);
    EXPECT_EQ(s.Find(u"NazwaKasy"_s)->GetTitle(), u"Drukarka"_s);

    // The second date's label is the list's caption as it stands.
    for (const auto& [typ, podpis] :
         {std::pair{121, u"Data księgowania"_s}, std::pair{50, u"Data dostawy:"_s}}) {
        OknoTypu(typ);
        // Asks the window to fit the label to this edit, so that the widths below are those the
        // user gets. One caption ends with a colon and the other does not, and neither is altered.
        Okno->DostosujKontrolke(&Kontrolka<QLineEdit>("EdOkresDod"));
        const QLabel& etykieta = Kontrolka<QLabel>("LblOkresDod2");
        // Measured in the label's own font, so the check holds for whatever font the system
        // provides.
        EXPECT_EQ(etykieta.text(), podpis) << typ;
        // The caption is shown whole, ahead of its edit, and the column has room for its title.
        EXPECT_GE(etykieta.width(), etykieta.fontMetrics().horizontalAdvance(podpis)) << typ;
        EXPECT_LT(etykieta.geometry().right(), Kontrolka<QLineEdit>("EdOkresDod").x()) << typ;
        const TMSection* kolumna = Okno->Header->GetSections().Find(u"DataDod"_s);
        ASSERT_NE(kolumna, nullptr) << typ;
        // Strictly wider than the text alone, as a header section needs some space around its
        // title.
        EXPECT_GT(kolumna->GetWidth(), Okno->Header->fontMetrics().horizontalAdvance(podpis)) << typ;
    }

    OknoTypu(33);
    EXPECT_EQ(Kontrolka<QLabel>("LblFiltrZafakt2").text(), u"Powiązanie"_s);
    // The option filters' captions come from the list and are shown whole ahead of their lists.
    for (const auto& [etykieta, lista] :
         {std::pair{"LblDrugaOpcja2", "CbFiltrDrugaOpcja"}, std::pair{"LblOpcja2", "CbFiltrOpcja"}}) {
        // Fits the caption to its list first, as was done for the second date above.
        Okno->DostosujKontrolke(&Kontrolka<QComboBox>(lista));
        const QLabel& podpis = Kontrolka<QLabel>(etykieta);
        EXPECT_GE(podpis.width(), podpis.fontMetrics().horizontalAdvance(podpis.text())) << etykieta;
        EXPECT_LT(podpis.geometry().right(), Kontrolka<QComboBox>(lista).x()) << etykieta;
    }
    EXPECT_EQ(Kontrolka<QLabel>("LblDrugaOpcja2").text(), u"Typ sprzedaży:"_s);
    EXPECT_EQ(Kontrolka<QComboBox>("CbFiltrFakturowanie").itemText(2), u"z dok. magazyn."_s);
    // Type 33 has a payment form on that line and not a device, so the device column is gone as
    // well.
    EXPECT_EQ(Okno->Header->GetSections().Find(u"NazwaKasy"_s), nullptr);

    // Type 71 filters by list parts; without a third date they move up into its line.
    OknoTypu(71);
    EXPECT_TRUE(Widoczna("EdStatusSkladniki"));
    EXPECT_FALSE(Widoczna("CbFiltrOpcja"));
    // Equal positions prove that the parts took the line of the third date and left no gap.
    EXPECT_EQ(Kontrolka<QLineEdit>("EdStatusSkladniki").y(), Kontrolka<QLineEdit>("EdOkresPom").y());
    EXPECT_EQ(Okno->PanTowar->y(), TQORBazaDanych::SkalujOdleglosc(52));

    // A goods receipt's related documents are offered but start switched off; index 1 is only a placeholder.
    OknoTypu(2);
    for (const char* pole : {"DokPow1", "DokPow3"}) {
        TMSection* powiazana = Okno->Header->GetSections().Find(QLatin1String(pole));
        ASSERT_NE(powiazana, nullptr) << pole;
        EXPECT_FALSE(powiazana->GetVisible()) << pole;
    }
    // The section for index 2 must not be created, although its neighbours 1 and 3 are.
    EXPECT_EQ(Okno->Header->GetSections().Find(u"DokPow2"_s), nullptr);
    EXPECT_EQ(Okno->Header->GetSections().Find(u"DokPow3"_s)->GetTitle(), u"Obrót opakowań"_s);
    OknoTypu(116);
    ASSERT_NE(Okno->Header->GetSections().Find(u"Sklepy"_s), nullptr);
    EXPECT_TRUE(Okno->Header->GetSections().Find(u"Sklepy"_s)->GetVisible());

    // The two types share one section and differ in its title: 11 names the closing warehouse, 12
    // the opening one.
    for (int typ : {11, 12}) {
        OknoTypu(typ);
        TMSection* poczKon = Okno->Header->GetSections().Find(u"NazwaMagazynPoczKon"_s);
        ASSERT_NE(poczKon, nullptr);
        EXPECT_EQ(poczKon->GetTitle(), typ == 11 ? u"Magazyn końcowy"_s : u"Magazyn początkowy"_s);
    }
}

// Titles stand centred over every column, the form's, the list's and the type's own, whatever way the
// cells below them are aligned.
TEST_P(WykazDokumentow, EveryColumnTitleIsCentredOverCellsOfAnyAlignment)
{
    // The types are chosen for the columns they add. Type 11 has to stay last, since the check
    // after the loop looks in the last opened window for a section that 33 and 21 need not have.
    for (int typ : {33, 21, 11}) {
        SCOPED_TRACE(typ);
        OknoTypu(typ);
        TMSections& s = Okno->Header->GetSections();
        for (int i = 0; i < s.GetCount(); ++i)
            EXPECT_EQ(s.GetItem(i)->GetTitleAlignment(), Qt::AlignCenter)
                << s.GetItem(i)->GetName().toStdString();
        // The cells keep their own alignment.
        if (typ == 21) {
            // Only type 21 has this section. Its cells stay to the right under a centred title, so
            // centring the titles did not touch the cells.
            EXPECT_TRUE(s.Find(u"NrParagonu"_s)->GetAlignment() & Qt::AlignRight);
        }
    }
    EXPECT_TRUE(Okno->Header->GetSections().Find(u"NazwaMagazynPoczKon"_s)->GetAlignment() & Qt::AlignLeft);
}

// Extra amount columns start shown only on the types that show them by default (points, purchase, bank
// statement); everywhere else they are only offered.
TEST_P(WykazDokumentow, ExtraAmountColumnsStartShownOnlyWhereTheTypeShowsThem)
{
    // Kept apart only for its length. The test looks the columns up by name, so the order here is
    // not checked.
    const QStringList kwoty124{u"Kwota11"_s, u"Kwota1"_s, u"Kwota2"_s, u"Kwota3"_s, u"Kwota4"_s, u"Kwota5"_s,
                               u"Kwota6"_s,  u"Kwota7"_s, u"Kwota8"_s, u"Kwota9"_s, u"Kwota10"_s};
    const struct {
        int Typ;
        QStringList Kolumny;
        bool Pokazane;
    } przypadki[] = {
        {16, {u"Kwota1"_s, u"Kwota2"_s, u"Kwota5"_s}, false},
        {21,
         {u"Kwota4"_s, u"Kwota5"_s, u"Kwota6"_s, u"Waluta"_s, u"Gotowka"_s, u"Kwota10"_s, u"Kwota11"_s,
          u"Kwota12"_s},
         false},
        {31, {u"Kwota3"_s}, false},
        {52, {u"Gotowka"_s, u"Kwota7"_s, u"Kwota8"_s, u"Kwota6"_s, u"Kwota9"_s}, false},
        {53, {u"Gotowka"_s, u"Kwota7"_s, u"Kwota8"_s, u"Kwota6"_s, u"Kwota9"_s}, false},
        {82, {u"Kwota7"_s, u"Kwota8"_s, u"Kwota5"_s}, false},
        {90, {u"Kwota1"_s, u"Kwota2"_s}, true},
        {119, {u"Kwota1"_s, u"Kwota2"_s}, true},
        {123, {u"Kwota5"_s, u"Kwota3"_s, u"Kwota4"_s, u"Kwota1"_s, u"Kwota2"_s, u"Kwota10"_s}, true},
        {124, kwoty124, false},
    };
    // A fresh window for each type, as its sections are made for that type alone. Every named
    // column has to exist, and Pokazane says whether it starts visible.
    for (const auto& p : przypadki) {
        OknoTypu(p.Typ);
        TMSections& s = Okno->Header->GetSections();
        for (const QString& kolumna : p.Kolumny) {
            // Names both the type and the column, since a bare failure in the inner loop would
            // show neither.
            SCOPED_TRACE(std::to_string(p.Typ) + " " + kolumna.toStdString());
            TMSection* sekcja = s.Find(kolumna);
            ASSERT_NE(sekcja, nullptr);
            EXPECT_EQ(sekcja->GetVisible(), p.Pokazane);
        }
    }
}

TEST_P(WykazDokumentow, AReloadHandsTheShownColumnsToTheListAndCaptionsTheCount)
{
    // Twelve invoices on twelve days, 1 to 12 March; the number comes back in the captions checked
    // below.
    for (int i = 1; i <= 12; ++i)
        Dok(i, 33, "FV", QDateTime(QDate(2026, 3, i), QTime(10, 0)), 1);
    TFmQORWykazDokumentow& okno = OknoTypu(33);
    TMSections& s = okno.Header->GetSections();
    for (int i = 0; i < s.GetCount(); ++i) {
        const QString n = s.GetItem(i)->GetName();
        // Every section is set, shown or hidden, so columns visible by default can't add to the
        // expected flags.
        s.GetItem(i)->SetVisible(n == u"Data"_s || n == u"NrDok"_s || n == u"NazwaKontrahenta"_s);
    }
    okno.Odswiez(true);
    std::bitset<73> oczekiwane;
    // Three columns are shown but one flag is set: the other two are read by every query and need
    // no flag of their own.
    oczekiwane.set(28);
    EXPECT_EQ(ListaTypu->KolumnyZapytania, oczekiwane);
    // No text column is shown either, so the list is not asked for any such text.
    EXPECT_FALSE(ListaTypu->ZnaczeniaTekstow.Zawiera(7));
    EXPECT_EQ(ListaTypu->PodajIlosc(), 12);
    // Without a title of its own, the list is named after its type, followed by the count the
    // reload found.
    EXPECT_EQ(okno.windowTitle(), u"Dokumenty FAKT_ODB / znaleziono: 12"_s);

    ListaTypu->Tytul = u"Faktury klienta"_s;
    // The caption is made anew at each reload, so the new title shows only after this.
    okno.Odswiez(true);
    EXPECT_EQ(okno.windowTitle(), u"Faktury klienta / znaleziono: 12"_s);

    // Receipts offered for an invoice name the earliest day the invoice admits.
    Wykazy()->PodajParametr(278)->SetValue(u"1"_s);
    auto faktura = Nowy();
    faktura->UstawTypDok(36);
    faktura->UstawOpcja1(0);
    // The caption at the end names 2026-01-10, three months back from this date to the same day.
    faktura->UstawDate(TDateTime::EncodeDate(2026, 4, 10));
    ListaTypu->ParagonyDoFaktury().Ustaw(faktura.get(), nullptr);
    okno.Odswiez(true);
    // Only the start and the end are compared; how many receipts are found is not the point here.
    EXPECT_TRUE(okno.windowTitle().startsWith(u"Faktury klienta / znaleziono: "_s))
        << okno.windowTitle().toStdString();
    EXPECT_TRUE(okno.windowTitle().endsWith(u" (Od dnia: 2026-01-10)"_s)) << okno.windowTitle().toStdString();
    // The list was given a plain pointer to the invoice, which is a local of this test, while the
    // list lives until TearDown. Clearing the link first keeps the list from being left with a
    // dead pointer.
    ListaTypu->ParagonyDoFaktury().Wyczysc();
}

// A cash document's date shows its time from the document's minutes, its last change a date and time; the
// date columns open wide enough for those texts, the first shown one behind the row's pictures, in whatever
// font the grid got.
TEST_P(WykazDokumentow, TheDateColumnShowsItsDatesWhole)
{
    // Dated today, so that the window's default range shows it.
    const QDate dzis = QDate::currentDate();
    const QString dzien = dzis.toString(u"yyyy-MM-dd"_s);
    // The document's date is at midnight, so the time in its column can come only from Param1: 23
    // * 60 + 58 = 1438 minutes, shown as 23:58:00. The change has its own time, 23:58:58.
    Dok(1, 45, "KP", QDateTime(dzis, QTime(0, 0)), Magazyn(), 1,
        {{"Param1", 23 * 60 + 58}, {"Zmiana", QDateTime(dzis, QTime(23, 58, 58))}});
    TFmQORWykazDokumentow& okno = OknoTypu(45, 0, true);
    TMSections& sekcje = okno.Header->GetSections();
    ASSERT_NE(sekcje.Find(u"Zmiana"_s), nullptr);
    // Switched on by hand, as it is not relied on to start visible; the reload after it hands the
    // new set of columns to the list.
    sekcje.Find(u"Zmiana"_s)->SetVisible(true);
    okno.Odswiez(true);
    // The window is really shown here, because column widths and cell rectangles are final only
    // once the layout has run.
    okno.show();
    QApplication::processEvents();
    ASSERT_EQ(okno.GrDane->model()->rowCount(), 1);
    TZapisKomorek styl;
    // Qt does not take ownership of a style set on a widget, so it may live on the stack.
    okno.GrDane->setStyle(&styl);
    // Declared after the style, so it is destroyed before it and gives the grid its normal style
    // back, even when an ASSERT leaves the test early. Otherwise the grid would keep a pointer to
    // a dead style.
    const struct TPrzywroc {
        QWidget* Siatka;
        ~TPrzywroc() { Siatka->setStyle(nullptr); }
    } przywroc{okno.GrDane};
    // Grabbing paints every visible cell at once, which is what fills Komorki.
    okno.GrDane->viewport()->grab();
    const struct {
        const char* Kolumna;
        QString Tekst;
        int Obrazki; // width of the row's pictures ahead of the text
    } kolumny[] = {{"Data", dzien + u" 23:58:00"_s, 32}, {"Zmiana", dzien + u" 23:58:58"_s, 0}};
    for (const auto& k : kolumny) {
        SCOPED_TRACE(k.Kolumna);
        const TMSection* sekcja = sekcje.Find(QString::fromLatin1(k.Kolumna));
        ASSERT_NE(sekcja, nullptr);
        ASSERT_TRUE(sekcja->GetVisible());
        // Row 0 is the only row; the section's index is also the grid's column.
        const auto komorka = styl.Komorki.find({0, sekcje.IndexOf(sekcja)});
        ASSERT_NE(komorka, styl.Komorki.end());
        const QStyleOptionViewItem& o = komorka->second;
        EXPECT_EQ(o.text, k.Tekst);
        // A cell without pictures may still carry a decoration size, so the icon is asked first.
        EXPECT_EQ(o.icon.isNull() ? 0 : o.decorationSize.width(), k.Obrazki);
        // The room the style leaves the text in the painted cell, less its margins, as it elides the text.
        const int margines = styl.pixelMetric(QStyle::PM_FocusFrameHMargin, &o, okno.GrDane) + 1;
        // The text rectangle less a margin on both sides. With a text area of 130 and a margin of
        // 3, for example, 124 would be left for the text.
        const int miejsce =
            styl.subElementRect(QStyle::SE_ItemViewItemText, &o, okno.GrDane).width() - 2 * margines;
        // A text that does not fit comes back shortened with an ellipsis, so getting it back
        // unchanged proves that it is shown whole.
        EXPECT_EQ(QFontMetrics(o.font).elidedText(o.text, Qt::ElideRight, miejsce).toStdString(),
                  o.text.toStdString())
            << "needs " << QFontMetrics(o.font).horizontalAdvance(o.text) << ", has " << miejsce
            << " in a column of " << okno.GrDane->columnWidth(sekcje.IndexOf(sekcja));
    }
    EXPECT_GE(sekcje.Find(u"Data"_s)->GetWidth(), 100);
    ZachowajZdjecie(okno, u"WykazDokumentow_data"_s);
}

TEST_P(WykazDokumentow, RowPicturesAndDeadlineColoursFollowTheRowsValues)
{
    ListaTestowa = Lista();
    // Giving the three columns a title is what makes the window offer them; without it their
    // indexes below would not be found.
    ListaTestowa->Naglowki = {{u"DniDoZakRekl"_s, u"Dni"_s},
                              {u"WIleDniZakRekl"_s, u"Realizacja"_s},
                              {u"DataDod"_s, u"Zakończenie"_s}};
    Okno = Dowolne();
    TKMQuery& q = *ListaTestowa->Query;
    // Each row is the list's current row in turn; the dates a day and nine or ten days apart.
    const auto zrodlo =
        Otworz(u"select null as BlokadaDok, -1 as DniDoZakRekl, null as WIleDniZakRekl, 0 as Aktywny, "
               "  '2026-03-01 23:00:00.000' as Data, '2026-03-10 01:00:00.000' as DataDod "
               "union all select '17', 0, 10, 1, '2026-03-01 23:00:00.000', '2026-03-11 01:00:00.000' "
               "union all select '', 3, 10, 1, '2026-03-01 23:00:00.000', '2026-03-10 01:00:00.000' "
               "union all select '-1', 4, null, 1, null, null "
               "union all select 'abc', null, null, 1, null, null"_s);
    // The grid asks by its column, one per section of the header, shown or not.
    const int dni = Okno->Header->GetSections().IndexOf(Okno->Header->GetSections().Find(u"DniDoZakRekl"_s));
    const int ile =
        Okno->Header->GetSections().IndexOf(Okno->Header->GetSections().Find(u"WIleDniZakRekl"_s));
    ASSERT_GE(dni, 0);
    ASSERT_GE(ile, 0);
    // Colours no rule would produce, so any change to a cell is seen and an untouched one is
    // certain.
    const QColor tlo(1, 2, 3), tekst(4, 5, 6);
    const QColor zaznaczone(127, 0, 79), inne(239, 199, 199), czerwony(255, 0, 0);
    // Row by row: a null lock shows none, '17' an exclusive one, and anything else a total one,
    // even an empty or unreadable value. Days left of 0 and 3 turn the text red, 4 and null do
    // not. The last colour marks a completion shorter than planned: 1 to 10 March is 9 days
    // against 10 and is coloured, 1 to 11 March is 10 and is not. Calendar days count, since by
    // the clock the latter is barely over 9.
    const struct {
        const char* Blokada;
        const char* Nakladka;
        QColor TloDni, TekstDni, TloIle;
    } wiersze[] = {
        {"BlokadaBrak", "ElementUsuniety", zaznaczone, tekst, tlo},
        {"BlokadaWylacznosc", "", tlo, czerwony, tlo},
        {"BlokadaCalkowita", "", tlo, czerwony, inne},
        {"BlokadaCalkowita", "", tlo, tekst, tlo},
        {"BlokadaCalkowita", "", tlo, tekst, tlo},
    };
    zrodlo->First();
    for (int i = 0; i < int(std::size(wiersze)); ++i, zrodlo->Next()) {
        SCOPED_TRACE(i);
        // Puts the source's current row into the list's own query, from which the window takes the
        // values for both pictures and colours.
        q.OpenAsCopy(*zrodlo);
        QString obrazek, nakladka;
        ASSERT_TRUE(Okno->PodajObrazekWiersza(obrazek, nakladka, 0));
        EXPECT_EQ(obrazek, QString::fromLatin1(wiersze[i].Blokada));
        // The second picture is the document itself. Its overlay marks a row with Aktywny 0, which
        // only the first row has.
        ASSERT_TRUE(Okno->PodajObrazekWiersza(obrazek, nakladka, 1));
        EXPECT_EQ(obrazek, u"Dokument"_s);
        EXPECT_EQ(nakladka, QString::fromLatin1(wiersze[i].Nakladka));
        QColor t = tlo, x = tekst;
        // The colours go in as the grid's defaults and are changed in place, so they are set back
        // before each further call. Only the first row is passed as selected.
        Okno->UstalKolory(dni, i, t, x, i == 0);
        EXPECT_EQ(t, wiersze[i].TloDni);
        EXPECT_EQ(x, wiersze[i].TekstDni);
        t = tlo;
        x = tekst;
        Okno->UstalKolory(ile, i, t, x, false);
        EXPECT_EQ(t, wiersze[i].TloIle);
        x = tekst;
        t = tlo;
        // Columns outside the header, one before the first and one past the last, have to be
        // ignored and not looked up.
        Okno->UstalKolory(-1, i, t, x, false);
        Okno->UstalKolory(Okno->Header->GetSections().GetCount(), i, t, x, false);
        EXPECT_EQ(t, tlo);
    }
}

TEST_P(WykazDokumentow, PrintColumnsTypeAmountsGiveShownSignsAndWithholdHiddenAmounts)
{
    ListaTestowa = Lista();
    ListaTestowa->Naglowki = {{u"DoZaplaty"_s, u"Do zapłaty"_s},
                              {u"Zaplacono"_s, u"Zapłacono"_s},
                              {u"Netto"_s, u"Netto"_s},
                              {u"Brutto"_s, u"Brutto"_s}};
    ListaTestowa->KwotyDod = {{u"1"_s, u"Kwota10"_s, 42}, {u"1"_s, u"Kwota11"_s, 43}};
    // The list withholds an extra amount too, which no handler hides: it prints as the number it shows.
    ListaTestowa->Ukryte = {u"Brutto"_s, u"Kwota10"_s};
    // Asks for the settlement amounts with the sign turned, checked in the second half of the
    // test.
    ListaTestowa->OdwrocRozliczenia = true;
    Okno = Dowolne();
    TMSections& s = Okno->Header->GetSections();
    // An amount normally gets type 4, as Netto does. Brutto is withheld and gets 0, the same as
    // the text column NrDok. Kwota10 is withheld too but keeps 4, whereas Kwota11 is 0 without
    // being withheld.
    const struct {
        const char* Sekcja;
        int Typ;
    } typy[] = {{"DokId", 1},  {"Zmiana", 7},  {"NrDok", 0},   {"Netto", 4},
                {"Brutto", 0}, {"Kwota10", 4}, {"Kwota11", 0}, {"DoZaplaty", 4}};
    for (const auto& t : typy) {
        TMSection* sekcja = s.Find(QString::fromLatin1(t.Sekcja));
        ASSERT_NE(sekcja, nullptr) << t.Sekcja;
        QString tytul;
        // A value no section is expected to give, so a call that leaves the type unset is noticed.
        int typ = -1, wyrownanie = 0;
        EXPECT_TRUE(Okno->CzyDaneKolumny(sekcja, tytul, typ, wyrownanie, 0));
        EXPECT_EQ(typ, t.Typ) << t.Sekcja;
    }

    TKMQuery& q = *ListaTestowa->Query;
    // Replaces the list's rows with a single known one, so the amounts below do not depend on the
    // database.
    q.OpenAsCopy(
        *Otworz(u"select 1 as DokId, 12.5 as DoZaplaty, 2.5 as Zaplacono, 10 as Pozostalo, 7.25 as Netto"_s));
    // Cell values are read between this call and ZakonczPrzewijanie, as in a real printout.
    ASSERT_TRUE(Okno->RozpocznijPrzewijanie());
    q.First();
    // The three settlement amounts change sign, 12.5 becoming -12.5, while Netto is no settlement
    // and stays 7.25.
    for (const auto& [pole, oczekiwana] : {std::pair{"DoZaplaty", -12.5}, std::pair{"Zaplacono", -2.5},
                                           std::pair{"Pozostalo", -10.0}, std::pair{"Netto", 7.25}}) {
        TQORDaneKolumnyTabeli kolumna(QString::fromLatin1(pole), {}, 4, 0,
                                      q.FindField(QString::fromLatin1(pole)));
        QString tekst;
        TDateTime data;
        double liczba = 0;
        int calkowita = 0;
        // Fills the variable that fits the column's type; for type 4 that is the number, so the
        // other three are not looked at.
        Okno->PodajWartoscKomorki(kolumna, tekst, data, liczba, calkowita);
        EXPECT_DOUBLE_EQ(liczba, oczekiwana) << pole;
    }
    Okno->ZakonczPrzewijanie();
}

} // namespace
