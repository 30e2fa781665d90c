/*
 * Builds the contractor window's pages in code, control by control, at fixed pixel positions, and
 * rearranges some of them when the screen is wide. TBudowa makes single named controls and
 * TWiersze lays them out as labelled rows on top of it; the page methods store the pointers in the
 * form's members, and the object names serve the later lookups by name. The layout methods work on
 * positions already set, so the pages have to be built first, the wide layout comes next, and
 * PodajNajmniejszyObszar measures what results. Positions and row numbers are therefore shared
 * knowledge between the building and the layout methods.
 */
#include "contractors/ui/FmQORFormularzKontrahenta.h"

#include "contractors/SlownikiKontrahenta.h"
#include "contractors/ui/FmQORFormularzKontrahentaTeksty.h"
#include "framework/ui/LiczbaZPola.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/ui/SiatkaEdytowalna.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

// The controls stand where the design put them (pixels at 96 dpi); the window base scales the whole window.
namespace FmQORFormularzKontrahenta_Budowa_detail
{

// The step from one row to the next; with controls 22 high it leaves 3 pixels between rows.
constexpr int Wiersz = 25;
constexpr int Wysokosc = 22;

// Makes controls inside one parent, at positions relative to it. The parent owns what is made here
// and deletes it, so the returned pointers are not for the caller to free. Qt's default Tab order
// follows the order of creation, so moving a call also changes the way the keyboard walks through
// the page.
struct TBudowa {
    QWidget* Rodzic;

    QLabel* Lbl(const char* nazwa, const QString& tekst, int x, int y, int w) const
    {
        auto* l = new QLabel(tekst, Rodzic);
        l->setObjectName(QString::fromLatin1(nazwa));
        l->setGeometry(x, y, w, Wysokosc);
        return l;
    }
    QLineEdit* Ed(const char* nazwa, int x, int y, int w, int dlugosc = 255) const
    {
        auto* e = new QLineEdit(Rodzic);
        e->setObjectName(QString::fromLatin1(nazwa));
        e->setGeometry(x, y, w, Wysokosc);
        // The limit also cuts text set from code, so a stored value longer than this would be
        // shown shortened.
        e->setMaxLength(dlugosc);
        return e;
    }
    QLineEdit* EdTylkoDoOdczytu(const char* nazwa, int x, int y, int w) const
    {
        QLineEdit* e = Ed(nazwa, x, y, w);
        // Read-only rather than disabled: the text can still be selected and copied, while the
        // value is changed by the buttons next to the field.
        e->setReadOnly(true);
        return e;
    }
    QComboBox* Cb(const char* nazwa, const QStringList& pozycje, int x, int y, int w) const
    {
        auto* c = new QComboBox(Rodzic);
        c->setObjectName(QString::fromLatin1(nazwa));
        c->addItems(pozycje);
        c->setGeometry(x, y, w, Wysokosc);
        return c;
    }
    QCheckBox* Chk(const char* nazwa, const QString& tekst, int x, int y, int w) const
    {
        auto* c = new QCheckBox(tekst, Rodzic);
        c->setObjectName(QString::fromLatin1(nazwa));
        // At least as wide as its text in the font the window got.
        c->setGeometry(x, y, std::max(w, c->sizeHint().width()), Wysokosc);
        return c;
    }
    QToolButton* Sb(const char* nazwa, const QString& podpowiedz, const QString& tekst, int x, int y,
                    int w = 22) const
    {
        auto* b = new QToolButton(Rodzic);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setToolTip(podpowiedz);
        // The text is just a caption: writing "Ctrl+U" here binds no key, so the shortcut has to
        // be set up separately.
        b->setText(tekst);
        b->setGeometry(x, y, w, Wysokosc);
        // Without focus the button is skipped by Tab, and a click on it leaves the focus in the
        // field where the user was typing.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    }
    QDateEdit* Dtp(const char* nazwa, int x, int y, int w) const
    {
        auto* d = new QDateEdit(Rodzic);
        d->setObjectName(QString::fromLatin1(nazwa));
        d->setGeometry(x, y, w, Wysokosc);
        d->setCalendarPopup(true);
        return d;
    }
    TMEditor* MEd(const char* nazwa, int x, int y, int w) const
    {
        auto* e = new TMEditor(Rodzic, QString::fromLatin1(nazwa));
        e->setGeometry(x, y, w, Wysokosc);
        e->setAlignment(Qt::AlignRight);
        return e;
    }
};

// Adds a named page to the tab widget, which takes it over and sizes it; the page is filled
// afterwards by the caller, through the returned pointer.
QWidget* Strona(QTabWidget* zakladki, const char* nazwa, const QString& tytul)
{
    auto* s = new QWidget(zakladki);
    s->setObjectName(QString::fromLatin1(nazwa));
    zakladki->addTab(s, tytul);
    return s;
}

// The order matters where code goes by the index: 0 is "nie" and 1 is "tak".
QStringList NieTak()
{
    return {QStringLiteral("nie"), QStringLiteral("tak")};
}

// Declared ahead because UtworzStronyRol uses it before its definition further down.
QTableView* Siatka(QWidget* rodzic, const char* nazwa, int y, int dol);

} // namespace FmQORFormularzKontrahenta_Budowa_detail

// Fills the area above the tabs: names, contact kind, personal data and the roles. Rows start at 6
// and go down by 25, so the role check boxes stand at 106 and 131. The labels begin at x, the
// fields 138 further right, and the full-width ones end together at 48 + 138 + 526 = 712.
void TFmQORFormularzKontrahenta::UtworzNaglowek(QWidget* obszar)
{
    using namespace FmQORFormularzKontrahenta_Budowa_detail;
    const TBudowa b{obszar};
    const int x = 48;
    b.Lbl("LblNazwa", QStringLiteral("Nazwa:"), x, 6, 136);
    EdNazwa = b.Ed("EdNazwa", x + 138, 6, 526, 120);
    b.Lbl("LblSkrot", QStringLiteral("Skrót:"), x, 6 + Wiersz, 136);
    EdSkrot = b.Ed("EdSkrot", x + 138, 6 + Wiersz, 190, 40);
    b.Lbl("LblStaly", QStringLiteral("Kontakty:"), x + 340, 6 + Wiersz, 70);
    CbStaly = b.Cb("CbStaly",
                   {QStringLiteral("tymczasowe"), QStringLiteral("stałe"), QStringLiteral("umowa"),
                    QStringLiteral("centrala zatwierdzony"), QStringLiteral("centrala umowa")},
                   x + 414, 6 + Wiersz, 250);
    b.Lbl("LblNaPrzelewie", QStringLiteral("Nazwa na przelewie:"), x, 6 + 2 * Wiersz, 136);
    // The transfer name is split into two edits of 27 characters each, side by side: 261 + 4 + 261
    // takes up the same 526 pixels as the name above.
    EdNaPrzelewie1 = b.Ed("EdNaPrzelewie1", x + 138, 6 + 2 * Wiersz, 261, 27);
    EdNaPrzelewie2 = b.Ed("EdNaPrzelewie2", x + 403, 6 + 2 * Wiersz, 261, 27);
    CbOsobaFizyczna = b.Chk("CbOsobaFizyczna", QStringLiteral("Osoba fizyczna"), x, 6 + 3 * Wiersz, 136);
    EdTypyOs = b.EdTylkoDoOdczytu("EdTypyOs", x + 138, 6 + 3 * Wiersz, 426);
    SbTypyOs = b.Sb("SbTypyOs", QStringLiteral("Typy osoby fizycznej"), QStringLiteral("..."), x + 566,
                    6 + 3 * Wiersz);
    SbZgody = b.Sb("SbZgody", QStringLiteral("Zgody tej osoby"), QStringLiteral("Alt+Z"), x + 590,
                   6 + 3 * Wiersz, 74);
    b.Lbl("LblKimJest", QStringLiteral("Kontrahent jest:"), 8, 6 + 4 * Wiersz, 110);
    const int y = 6 + 4 * Wiersz;
    // The "&" marks the Alt key of each role, so the marked letters have to differ from one
    // another; "p&racownikiem" uses R because P already belongs to the producer.
    CbDostawca = b.Chk("CbDostawca", QStringLiteral("&dostawcą"), 112, y, 88);
    CbOdbiorca = b.Chk("CbOdbiorca", QStringLiteral("&odbiorcą"), 200, y, 88);
    CbProducent = b.Chk("CbProducent", QStringLiteral("&producentem"), 288, y, 116);
    CbStalyKlient = b.Chk("CbStalyKlient", QStringLiteral("stałym &klientem"), 404, y, 134);
    CbSklep = b.Chk("CbSklep", QStringLiteral("&sklepem w naszej sieci"), 538, y, 184);
    CbPracownik = b.Chk("CbPracownik", QStringLiteral("p&racownikiem"), 112, y + Wiersz, 118);
    SbPracownik = b.Sb("SbPracownik", QString(), QStringLiteral("Ctrl+U"), 232, y + Wiersz, 64);
}

// Builds the page for the additional addresses in two columns. The three combo boxes are made
// empty here and get their entries from the show steps set up in RejestrujAdresy, which needs
// these members to be filled already.
void TFmQORFormularzKontrahenta::UtworzStroneAdresy(QWidget* strona)
{
    using namespace FmQORFormularzKontrahenta_Budowa_detail;
    const TBudowa b{strona};
    // Left labels and fields start at l and e, right ones at l2 and e2. The right column ends at
    // 456 + 248 = 704, and the full-width edits match it with 120 + 584.
    const int l = 8, e = 120, w = 200, l2 = 340, e2 = 456;
    b.Lbl("LblDaneAdresowe", QStringLiteral("Adres:"), l, 8, 100);
    CbAdresy = b.Cb("CbAdresy", {}, e, 8, w);
    CbAdresy->setToolTip(QStringLiteral("Wybór adresu kontrahenta"));
    SbDodajAdres = b.Sb("SbDodajAdres", QStringLiteral("Dodaje kolejny adres do listy adresów"),
                        QStringLiteral("+"), e + w + 4, 8);
    SbUsunAdres = b.Sb("SbUsunAdres", QStringLiteral("Usuwa wybrany aktualnie adres"), QStringLiteral("-"),
                       e + w + 28, 8);
    b.Lbl("LblNrAdresuOpis", QStringLiteral("Nr adresu:"), 380, 8, 70);
    // Kept in a member, unlike the other labels here, because the show step of the address name
    // writes the chosen address's number into it.
    LblNrAdresu = b.Lbl("LblNrAdresu", QStringLiteral("0"), 452, 8, 26);
    b.Lbl("LblAdresDomyslny", QStringLiteral("Domyślny:"), 478, 8, 70);
    CbDomyslnyAdres = b.Cb("CbDomyslnyAdres", {}, 548, 8, 156);
    CbDomyslnyAdres->setToolTip(QStringLiteral("Wybór domyślnego adresu kontrahenta"));
    // The extra 8 pixels set the row that chooses an address apart from the fields describing it;
    // the first of those stands at 41.
    int y = 8 + Wiersz + 8;
    b.Lbl("LblAdresyNazwa", QStringLiteral("Typ adresu:"), l, y, 118);
    EdAdresyNazwa = b.Ed("EdAdresyNazwa", e, y, w);
    EdAdresyNazwa->setToolTip(QStringLiteral("Nazwa adresu kontrahenta"));
    b.Lbl("LblAdresyNazwaOdbiorcy", QStringLiteral("Nazwa odbiorcy:"), l2, y, 114);
    EdAdresyNazwaOdbiorcy = b.Ed("EdAdresyNazwaOdbiorcy", e2, y, 248);
    y += Wiersz;
    b.Lbl("LblAdresyUlica", QStringLiteral("Ulica:"), l, y, 118);
    EdAdresyUlica = b.Ed("EdAdresyUlica", e, y, w);
    b.Lbl("LblAdresyNrDomu", QStringLiteral("Nr domu:"), l2, y, 100);
    EdAdresyNrDomu = b.Ed("EdAdresyNrDomu", e2, y, 76);
    b.Lbl("LblAdresyNrLokalu", QStringLiteral("Nr lokalu:"), e2 + 84, y, 76);
    EdAdresyNrLokalu = b.Ed("EdAdresyNrLokalu", e2 + 162, y, 86);
    y += Wiersz;
    b.Lbl("LblAdresyKod", QStringLiteral("Kod pocztowy:"), l, y, 118);
    EdAdresyKod = b.Ed("EdAdresyKod", e, y, 80);
    b.Lbl("LblAdresyMiejscowosc", QStringLiteral("Miejscowość:"), l2, y, 100);
    EdAdresyMiasto = b.Ed("EdAdresyMiasto", e2, y, 248);
    y += Wiersz;
    b.Lbl("LblAdresyPoczta", QStringLiteral("Poczta:"), l, y, 118);
    EdAdresyPoczta = b.Ed("EdAdresyPoczta", e, y, w);
    b.Lbl("LblAdresyWojewodztwo", QStringLiteral("Województwo:"), l2, y, 100);
    // Shortened to 196 so that the add and clear buttons, 22 wide each, fit beside it: they start
    // at 654 and 678 and end before the column does.
    CbAdresyWojewodztwo = b.Cb("CbAdresyWojewodztwo", {}, e2, y, 196);
    SbAdresyDodajWojew = b.Sb("SbAdresyDodajWojew", QStringLiteral("Dodaj kolejne województwo"),
                              QStringLiteral("+"), e2 + 198, y);
    SbAdresyUsunWojew = b.Sb("SbAdresyUsunWojew", QStringLiteral("Bez powiązania z województwem"),
                             QStringLiteral("x"), e2 + 222, y);
    y += Wiersz;
    b.Lbl("LblAdresyPowiat", QStringLiteral("Powiat:"), l, y, 118);
    EdAdresyPowiat = b.Ed("EdAdresyPowiat", e, y, w);
    b.Lbl("LblAdresyGmina", QStringLiteral("Gmina:"), l2, y, 100);
    EdAdresyGmina = b.Ed("EdAdresyGmina", e2, y, 248);
    y += Wiersz;
    b.Lbl("LblAdresyTelefon", QStringLiteral("Telefon:"), l, y, 118);
    EdAdresyTelefon = b.Ed("EdAdresyTelefon", e, y, w);
    b.Lbl("LblAdresyFax", QStringLiteral("Fax:"), l2, y, 100);
    EdAdresyFax = b.Ed("EdAdresyFax", e2, y, 248);
    y += Wiersz;
    b.Lbl("LblAdresyEMail", QStringLiteral("Email:"), l, y, 118);
    EdAdresyEMail = b.Ed("EdAdresyEMail", e, y, 584);
    y += Wiersz;
    b.Lbl("LblAdresyKomentarz", QStringLiteral("Komentarz:"), l, y, 118);
    EdAdresyKomentarz = b.Ed("EdAdresyKomentarz", e, y, 584);
}

// Builds the general page: address on the left, tax and bank data on the right, and the FTP tabs
// across the bottom. Each column counts its own y from 6. The left one has 13 rows and ends at
// 328, which is why the tabs can begin at 334; a further row there would run into them.
void TFmQORFormularzKontrahenta::UtworzStroneOgolne(QWidget* strona)
{
    using namespace FmQORFormularzKontrahenta_Budowa_detail;
    const TBudowa b{strona};
    const int l = 4, e = 124, w = 216;
    int y = 6;
    b.Lbl("LblUlica", QStringLiteral("Ulica:"), l, y, 118);
    EdUlica = b.Ed("EdUlica", e, y, w, 60);
    y += Wiersz;
    b.Lbl("LblNrDomu", QStringLiteral("Nr domu:"), l, y, 118);
    EdNrDomu = b.Ed("EdNrDomu", e, y, 70, 9);
    b.Lbl("LblNrLokalu", QStringLiteral("Nr lokalu:"), e + 78, y, 72);
    EdNrLokalu = b.Ed("EdNrLokalu", e + 150, y, 70, 9);
    y += Wiersz;
    b.Lbl("LblKod", QStringLiteral("Kod pocztowy:"), l, y, 118);
    EdKod = b.Ed("EdKod", e, y, 70, 10);
    y += Wiersz;
    b.Lbl("LblMiasto", QStringLiteral("Miejscowość:"), l, y, 118);
    EdMiasto = b.Ed("EdMiasto", e, y, w, 40);
    y += Wiersz;
    b.Lbl("LblPoczta", QStringLiteral("Poczta:"), l, y, 118);
    EdPoczta = b.Ed("EdPoczta", e, y, w, 40);
    y += Wiersz;
    b.Lbl("LblWojewodztwo", QStringLiteral("Województwo:"), l, y, 118);
    CbWojewodztwo = b.Cb("CbWojewodztwo", {}, e, y, w - 48);
    SbDodajWojewodztwo = b.Sb("SbDodajWojewodztwo", QStringLiteral("Dodaj kolejne województwo"),
                              QStringLiteral("+"), e + w - 46, y);
    SbUsunWojewodztwo = b.Sb("SbUsunWojewodztwo", QStringLiteral("Bez powiązania z województwem"),
                             QStringLiteral("x"), e + w - 22, y);
    y += Wiersz;
    b.Lbl("LblPowiat", QStringLiteral("Powiat:"), l, y, 118);
    EdPowiat = b.Ed("EdPowiat", e, y, w, 60);
    y += Wiersz;
    b.Lbl("LblGmina", QStringLiteral("Gmina:"), l, y, 118);
    EdGmina = b.Ed("EdGmina", e, y, w, 60);
    y += Wiersz;
    b.Lbl("LblKrajKontrahenta", QStringLiteral("Kraj:"), l, y, 118);
    // The country is chosen with the buttons and merely displayed here, so the field takes no
    // typing.
    EdKrajKontrahenta = b.EdTylkoDoOdczytu("EdKrajKontrahenta", e, y, w - 48);
    SbKrajKontrahenta =
        b.Sb("SbKrajKontrahenta", QStringLiteral("Wybierz kraj"), QStringLiteral("..."), e + w - 46, y);
    SbKasujKrajKontrahenta = b.Sb("SbKasujKrajKontrahenta", QStringLiteral("Bez powiązania z krajem"),
                                  QStringLiteral("x"), e + w - 22, y);
    y += Wiersz;
    b.Lbl("LblTelefon", QStringLiteral("Telefon:"), l, y, 118);
    EdTelefon = b.Ed("EdTelefon", e, y, w, 60);
    y += Wiersz;
    b.Lbl("LblFax", QStringLiteral("Fax:"), l, y, 118);
    EdFax = b.Ed("EdFax", e, y, w, 60);
    y += Wiersz;
    b.Lbl("LblEMail", QStringLiteral("Email:"), l, y, 118);
    EdEMail = b.Ed("EdEMail", e, y, w, 60);
    y += Wiersz;
    b.Lbl("LblZakladPracyChronionej", QStringLiteral("Zakład pracy chr.:"), l, y, 118)
        ->setToolTip(QStringLiteral("Zakład pracy chronionej"));
    CbZakladPracyChronionej = b.Cb("CbZakladPracyChronionej", NieTak(), e, y, 70);
    CbPodmiotPowiazany = b.Chk("CbPodmiotPowiazany", QStringLiteral("Podmiot powiązany"), e + 72, y, 152);

    // The right column: labels at l2, fields at e2. The status rows need longer labels, so their
    // combo boxes start at cs instead (348 + 168 leaves 2 pixels), and the date pickers at 598 end
    // at 706, level with the fields above.
    const int l2 = 348, e2 = 452, w2 = 254, ls = 168, cs = 518;
    y = 6;
    b.Lbl("LblNIP", QStringLiteral("NIP:"), l2, y, 100);
    EdNIP = b.Ed("EdNIP", e2, y, 118, 40);
    CbAutoAktualizacja = b.Chk("CbAutoAktualizacja", QStringLiteral("Auto aktualizuj:"), e2 + 122, y, 132);
    // Right-to-left layout puts the box after its caption, as with a label in front of a field.
    CbAutoAktualizacja->setLayoutDirection(Qt::RightToLeft);
    y += Wiersz;
    b.Lbl("LblBank", QStringLiteral("Bank:"), l2, y, 100);
    EdBank = b.EdTylkoDoOdczytu("EdBank", e2, y, w2 - 24);
    SbBank = b.Sb("SbBank", QString(), QStringLiteral("..."), e2 + w2 - 22, y);
    y += Wiersz;
    b.Lbl("LblKonto", QStringLiteral("Konto:"), l2, y, 100);
    EdKonto = b.EdTylkoDoOdczytu("EdKonto", e2, y, w2 - 24);
    SbUstawKontoBankowe = b.Sb("SbUstawKontoBankowe", QString(), QStringLiteral("..."), e2 + w2 - 22, y);
    y += Wiersz;
    b.Lbl("LblNaszeKonto", QStringLiteral("Nasze konto:"), l2, y, 100)
        ->setToolTip(QStringLiteral("Nasze konto używane na wydrukach dokumentów dla tego kontrahenta"));
    CbNaszeKonto = b.Cb("CbNaszeKonto", {}, e2, y, w2);
    y += Wiersz;
    b.Lbl("LblKodKontrahenta", QStringLiteral("Kod kontr.:"), l2, y, 100)
        ->setToolTip(QStringLiteral("Kod kontrahenta"));
    EdKodKontrahenta = b.Ed("EdKodKontrahenta", e2, y, 100, 20);
    LblPesel = b.Lbl("LblPesel", QStringLiteral("PESEL:"), e2 + 106, y, 50);
    EdPesel = b.Ed("EdPesel", e2 + 154, y, 100, 11);
    y += Wiersz;
    b.Lbl("LblNrAnalityki", QStringLiteral("Nr analityki:"), l2, y, 100);
    EdNrAnalityki = b.Ed("EdNrAnalityki", e2, y, 100, 20);
    CbNaliczaOplateCukrowa =
        b.Chk("CbNaliczaOplateCukrowa", QStringLiteral("Opłata cukrowa"), e2 + 106, y, 148);
    y += Wiersz;
    const QStringList nieTak = NieTak();
    const int ed = 598;
    b.Lbl("LblCzynnyPodatnikVat", QStringLiteral("Czynny podatnik vat:"), l2, y, ls)
        ->setToolTip(QStringLiteral("Czy kontrahent jest czynnym podatnikiem VAT"));
    // The VAT status has a third entry at index 2 that the two statuses below lack, so the shared
    // list is extended for this one alone.
    CbCzynnyPodatnikVat =
        b.Cb("CbCzynnyPodatnikVat", nieTak + QStringList{QStringLiteral("zwolniony")}, cs, y, 72);
    DtpCzynnyPodatnikVat = b.Dtp("DtpCzynnyPodatnikVat", ed, y, 108);
    DtpCzynnyPodatnikVat->setToolTip(QStringLiteral("Data sprawdzenia"));
    y += Wiersz;
    b.Lbl("LblCzynnyPodatnikUE", QStringLiteral("Czynny podatnik UE:"), l2, y, ls)
        ->setToolTip(QStringLiteral("Czy kontrahent jest czynnym podatnikiem Unii Europejskiej"));
    CbCzynnyPodatnikUE = b.Cb("CbCzynnyPodatnikUE", nieTak, cs, y, 72);
    DtpCzynnyPodatnikUE = b.Dtp("DtpCzynnyPodatnikUE", ed, y, 108);
    DtpCzynnyPodatnikUE->setToolTip(QStringLiteral("Data sprawdzenia"));
    y += Wiersz;
    b.Lbl("LblCzynnyPodatnikNonUE", QStringLiteral("Czynny podatnik non UE:"), l2, y, ls)
        ->setToolTip(QStringLiteral("Czy kontrahent jest czynnym podatnikiem non UE"));
    CbCzynnyPodatnikNonUE = b.Cb("CbCzynnyPodatnikNonUE", nieTak, cs, y, 72);
    DtpCzynnyPodatnikNonUE = b.Dtp("DtpCzynnyPodatnikNonUE", ed, y, 108);
    DtpCzynnyPodatnikNonUE->setToolTip(QStringLiteral("Data sprawdzenia"));
    y += Wiersz;
    // Each status's caption of its check date, beside it where the screen gives the page room for it
    // (UlozStronyNaSzerokimEkranie); the picker's hint says it otherwise.
    for (QDateEdit* data : {DtpCzynnyPodatnikVat, DtpCzynnyPodatnikUE, DtpCzynnyPodatnikNonUE}) {
        // Drops the "Dtp" prefix: DtpCzynnyPodatnikUE gives LblCzynnyPodatnikUEDt.
        // UlozStronyNaSzerokimEkranie and UlozWierszRozliczeniaMPP find the captions by this name,
        // so it must be built the same way in each place.
        const QByteArray nazwa = "Lbl" + data->objectName().mid(3).toLatin1() + "Dt";
        b.Lbl(nazwa.constData(), QStringLiteral("Data sprawdzenia:"), l2, data->y(), ls)->hide();
    }
    LblWykreslenieVat = b.Lbl("LblWykreslenieVat", QStringLiteral("Data wykreślenia:"), l2, y, ls);
    DtpWykreslenieVat = b.Dtp("DtpWykreslenieVat", cs, y, 110);
    // The split-payment row shares the strike-off date's row and is placed when that date is shown
    // (UlozWierszRozliczeniaMPP); the row below keeps room for it where the page has none beside the date.
    LblRozliczacPelnyVATMPP =
        b.Lbl("LblRozliczacPelnyVATMPP", QStringLiteral("VAT na fakturach MPP:"), l2, y + Wiersz, ls);
    // Shrunk from the column width to its text, because UlozWierszRozliczeniaMPP places the combo
    // box right after the label and goes by this width.
    LblRozliczacPelnyVATMPP->resize(
        LblRozliczacPelnyVATMPP->fontMetrics().horizontalAdvance(LblRozliczacPelnyVATMPP->text()) + 6,
        LblRozliczacPelnyVATMPP->height());
    CbRozliczacPelnyVATMPP = b.Cb("CbRozliczacPelnyVATMPP",
                                  {QStringLiteral("wymagane minimum"), QStringLiteral("pełna kwota podatku")},
                                  cs, y + Wiersz, 188);

    PgFtp = new QTabWidget(strona);
    PgFtp->setObjectName(QStringLiteral("PgFtp"));
    PgFtp->setGeometry(4, 334, 712, 158);
    TsFtpImport = Strona(PgFtp, "TsFtpImport", QStringLiteral("Import FTP"));
    TsFtpEksport = Strona(PgFtp, "TsFtpEksport", QStringLiteral("Eksport FTP"));
    UtworzStroneFtp(TsFtpImport, false);
    UtworzStroneFtp(TsFtpEksport, true);
    // Tall enough for the pages' last line below a tab bar of the font the window got.
    for (QWidget* s : {TsFtpImport, TsFtpEksport})
        s->setMinimumSize(s->childrenRect().bottomRight().x() + 4, s->childrenRect().bottomRight().y() + 4);
    // The height is raised when the font asks for it and never reduced below the 158 set above. It
    // has to come after both pages are filled and their minimum sizes set.
    PgFtp->resize(PgFtp->width(), std::max(PgFtp->height(), PgFtp->minimumSizeHint().height()));
}

// Builds the import or the export tab, which share one layout but differ in names and in the codes
// stored with them. The controls go into FFtp, entry 0 for import and 1 for export, and then into
// the separately named members as well. A field added to the page belongs in both, or one of the
// two ways to reach it stays unset.
void TFmQORFormularzKontrahenta::UtworzStroneFtp(QWidget* strona, bool eksport)
{
    using namespace FmQORFormularzKontrahenta_Budowa_detail;
    // The export page's names carry "Eksp" after the prefix; its labels keep the design's plain names.
    const TBudowa b{strona};
    // n("Ed", "Port") gives EdPort on the import page and EdEkspPort on the export page. The
    // result is returned by value, and that temporary lives until the end of the calling
    // statement, long enough for the control to copy its name.
    const auto n = [eksport](const char* przedrostek, const char* reszta) {
        static thread_local QByteArray bufor;
        bufor = QByteArray(przedrostek) + (eksport ? "Eksp" : "") + reszta;
        return bufor;
    };
    // Both tables are read through the same index: 0 server, 1 port, 2 user, 3 password, 4
    // timeout, 5 remote directory, 6 local directory, 7 its hint and 8 the EDI driver. They must
    // keep the same order, or captions would land under the wrong names.
    const char* etykiety[] = {
        "LblSerwerFTP",   "LblPort",          "LblUserID",          "LblPWD",
        "LblTimeout",     "LblKatalogZdalny", "LblKatalogLokalny1", "LblKatalogLokalny2",
        "LblSterownikEDI"};
    const char* etykietyEksp[] = {"Label1", "Label6", "Label4", "Label5", "LblEkspTimeout",
                                  "Label2", "Label3", "Label7", "Label8"};
    const char** e = eksport ? etykietyEksp : etykiety;
    TStronaFtp& s = FFtp[eksport ? 1 : 0];
    // The codes are kept per page, so code working on an FFtp entry can serve both directions
    // without asking which one it has.
    s.Grupa = eksport ? 47 : 46;
    s.KodDefinicji = eksport ? 106 : 1;
    s.KodKataloguLokalnego = eksport ? 107 : 2;
    s.KodKataloguZdalnego = eksport ? 108 : 3;
    s.KodSterownika = eksport ? 109 : 4;
    int y = 6;
    b.Lbl(e[0], QStringLiteral("Serwer FTP:"), 8, y, 100);
    s.Serwer = b.Ed(n("Ed", "SerwerFTP").constData(), 110, y, 232);
    b.Lbl(e[5], QStringLiteral("Katalog zdalny:"), 350, y, 108);
    s.KatalogZdalny = b.Ed(n("Ed", "KatalogZdalny").constData(), 460, y, 240);
    y += Wiersz;
    QLabel* port = b.Lbl(e[1], QStringLiteral("Port:"), 8, y, 100);
    port->setToolTip(QStringLiteral("Nr portu (pusty = domyślny)"));
    s.Port = b.Ed(n("Ed", "Port").constData(), 110, y, 60);
    s.Port->setToolTip(QStringLiteral("Nr portu (pusty = domyślny)"));
    s.Pasywny = b.Chk(n("Cb", "TrybPasywny").constData(), QStringLiteral("Tryb pasywny:"), 190, y, 124);
    s.Pasywny->setLayoutDirection(Qt::RightToLeft);
    b.Lbl(e[6], QStringLiteral("Katalog lokalny:"), 350, y, 108);
    s.KatalogLokalny = b.Ed(n("Ed", "KatalogLokalny").constData(), 460, y, 240);
    y += Wiersz;
    b.Lbl(e[2], QStringLiteral("User ID:"), 8, y, 100);
    s.Uzytkownik = b.Ed(n("Ed", "UserID").constData(), 110, y, 140);
    b.Lbl(e[3], QStringLiteral("PWD:"), 256, y, 36);
    s.Haslo = b.Sb(n("Sb", "PWD").constData(), QStringLiteral("Hasło"), QStringLiteral("Ctrl+P"), 290, y, 52);
    // Set out of turn: y is 56 here, so the hint lands at 106, under the timeout row at 81 that is
    // built next. It is the lowest line of the page and decides how tall the tabs must be.
    b.Lbl(e[7], QStringLiteral("(podkatalog we wspólnym, ustawionym w konfiguracji EDI)"), 110,
          y + 2 * Wiersz, 590);
    y += Wiersz;
    QLabel* czas = b.Lbl(e[4], QStringLiteral("Timeout (ms.):"), 8, y, 100);
    // The import page's label says it shorter than the export page's.
    czas->setToolTip(eksport ? QStringLiteral("Timeout połączenia FTP w milisekundach.")
                             : QStringLiteral("Timeout FTP w milisekundach"));
    s.Czas = b.Ed(n("Ed", "Timeout").constData(), 110, y, 80);
    s.Czas->setToolTip(QStringLiteral("Timeout połączenia FTP w milisekundach."));
    // Off for a new connection: the password then never goes over an unencrypted connection.
    s.BezTls = b.Chk(n("Cb", "BezTLS").constData(), QStringLiteral("Serwer bez TLS"), 200, y, 142);
    s.BezTls->setToolTip(QStringLiteral("Serwer obsługuje tylko zwykłe FTP: połączenie, a z nim hasło, "
                                        "nie jest szyfrowane."));
    b.Lbl(e[8], QStringLiteral("Sterownik EDI:"), 350, y, 108);
    // Made empty: the list of drivers has to be filled before one can be chosen.
    s.Sterownik = b.Cb(n("Cb", "SterownikEDI").constData(), {}, 460, y, 240);
    if (eksport) {
        // The named members point at the very same widgets as the structure, so a change made
        // through one is seen through the other.
        EdEkspSerwerFTP = s.Serwer, EdEkspPort = s.Port, EdEkspUserID = s.Uzytkownik, EdEkspTimeout = s.Czas;
        EdEkspKatalogZdalny = s.KatalogZdalny, EdEkspKatalogLokalny = s.KatalogLokalny;
        CbEkspTrybPasywny = s.Pasywny, CbEkspSterownikEDI = s.Sterownik, SbEkspPWD = s.Haslo;
        CbEkspBezTLS = s.BezTls;
    } else {
        EdSerwerFTP = s.Serwer, EdPort = s.Port, EdUserID = s.Uzytkownik, EdTimeout = s.Czas;
        EdKatalogZdalny = s.KatalogZdalny, EdKatalogLokalny = s.KatalogLokalny;
        CbTrybPasywny = s.Pasywny, CbSterownikEDI = s.Sterownik, SbPWD = s.Haslo;
        CbBezTLS = s.BezTls;
    }
}

// Builds the logistics page: shipping terms and contact data in two columns, then the card numbers
// at the bottom. The long text fields take the full width, 166 + 538 = 704, which is also where
// the right column ends at 520 + 184.
void TFmQORFormularzKontrahenta::UtworzStroneDaneLog(QWidget* strona)
{
    using namespace FmQORFormularzKontrahenta_Budowa_detail;
    const TBudowa b{strona};
    const int l = 8, e = 166, l2 = 380, e2 = 520;
    int y = 8;
    b.Lbl("LblRodzWysylki", QStringLiteral("Rodzaj wysyłki:"), l, y, 156);
    CbRodzajWysylki = b.Cb("CbRodzajWysylki", {}, e, y, 160);
    SbDodajRodzWysylki = b.Sb("SbDodajRodzWysylki", QStringLiteral("Dodaj kolejny rodzaj wysyłki"),
                              QStringLiteral("+"), e + 162, y);
    SbUsunRodzWysylki = b.Sb("SbUsunRodzWysylki", QStringLiteral("Usuń wybrany rodzaj wysyłki"),
                             QStringLiteral("x"), e + 186, y);
    b.Lbl("LblKurier", QStringLiteral("Kurier:"), l2, y, 136);
    CbKurier = b.Cb("CbKurier", {}, e2, y, 136);
    SbDodajKuriera =
        b.Sb("SbDodajKuriera", QStringLiteral("Dodaj wybranego kuriera"), QStringLiteral("+"), e2 + 138, y);
    SbUsunKuriera =
        b.Sb("SbUsunKuriera", QStringLiteral("Usuń wybranego kuriera"), QStringLiteral("x"), e2 + 162, y);
    y += Wiersz;
    b.Lbl("LblZaPobraniem", QStringLiteral("Za pobraniem:"), l, y, 156);
    CbZaPobraniem = b.Cb("CbZaPobraniem", NieTak(), e, y, 80);
    b.Lbl("LblNrPrzesylki", QStringLiteral("Nr. przesyłki:"), l2, y, 136);
    EdNrPrzesylki = b.Ed("EdNrPrzesylki", e2, y, 184);
    y += Wiersz;
    b.Lbl("LblKosztDostawy", QStringLiteral("Koszt dostawy/wysyłki:"), l, y, 156);
    MEdKosztDostawy = b.MEd("MEdKosztDostawy", e, y, 100);
    b.Lbl("LblKosztPobrania", QStringLiteral("Koszt pobrania:"), l2, y, 136);
    MEdKosztPobrania = b.MEd("MEdKosztPobrania", e2, y, 100);
    y += Wiersz;
    b.Lbl("LblNrRozliczeniowy", QStringLiteral("Nr. rozliczeniowy:"), l, y, 156);
    EdNrRozliczeniowy = b.Ed("EdNrRozliczeniowy", e, y, 208);
    b.Lbl("LblKodKraju", QStringLiteral("Kod kraju:"), l2, y, 136);
    EdKodKraju = b.Ed("EdKodKraju", e2, y, 60);
    y += Wiersz;
    b.Lbl("LblOsobaKontaktowa", QStringLiteral("Osoba kontaktowa:"), l, y, 156);
    EdOsobaKontaktowa = b.Ed("EdOsobaKontaktowa", e, y, 208);
    b.Lbl("LblTelefonKontaktowy", QStringLiteral("Telefon kontaktowy:"), l2, y, 136);
    EdTelefonKontaktowy = b.Ed("EdTelefonKontaktowy", e2, y, 184);
    y += Wiersz;
    b.Lbl("LblEmailKontakowy", QStringLiteral("Email kontaktowy:"), l, y, 156);
    EdEMailKontaktowy = b.Ed("EdEMailKontaktowy", e, y, 538);
    y += Wiersz;
    b.Lbl("LblKomentarz", QStringLiteral("Komentarz:"), l, y, 156);
    EdKomentarz = b.Ed("EdKomentarz", e, y, 538);
    y += Wiersz;
    b.Lbl("LblUwagi", QStringLiteral("Uwagi:"), l, y, 156);
    EdUwagi = b.Ed("EdUwagi", e, y, 538);
    y += Wiersz;
    b.Lbl("LblNotatki", QStringLiteral("Notatki:"), l, y, 156);
    EdNotatki = b.Ed("EdNotatki", e, y, 538);
    y += Wiersz;
    b.Lbl("LblRealizacjaZam", QStringLiteral("Realizacja zamówienia przez:"), l, y, 200);
    // The label here is 200 wide instead of 156, so the combo box starts 44 further right than the
    // other fields, at 210.
    CbTypDokFinansowego = b.Cb("CbTypDokFinansowego",
                               {QStringLiteral("WZ"), QStringLiteral("Paragon / WZ-ka paragonowa"),
                                QStringLiteral("MW w cenach sprzedaży"), QStringLiteral("MW w cenach zakupu"),
                                QStringLiteral("Faktura Sprzedaży"), QStringLiteral("Faktura Pro forma")},
                               e + 44, y, 220);
    y += Wiersz + 8;
    // The card rows have longer labels and therefore their own columns: labels 240 wide from 8 and
    // 340, fields from 250 and 590.
    const int ek = 250;
    b.Lbl("LblNrHaliCC", QStringLiteral("Nr hali dla karty Cash and Carry:"), l, y, 240);
    EdNrHaliCC = b.Ed("EdNrHaliCC", ek, y, 80);
    b.Lbl("LblNrKartyCC", QStringLiteral("Nr klienta dla karty Cash and Carry:"), 340, y, 240);
    EdNrKlientaCC = b.Ed("EdNrKlientaCC", 590, y, 110);
    y += Wiersz;
    b.Lbl("LblNrHaliDelivery", QStringLiteral("Nr hali dla karty Delivery:"), l, y, 240);
    EdNrHaliDelivery = b.Ed("EdNrHaliDelivery", ek, y, 80);
    b.Lbl("LblNrKlietanDelivery", QStringLiteral("Nr klienta dla karty Delivery:"), 340, y, 240);
    EdNrKlientaDelivery = b.Ed("EdNrKlientaDelivery", 590, y, 110);
    y += Wiersz;
    b.Lbl("LblNrHaliDoZamowien", QStringLiteral("Nr hali do zmówień:"), l, y, 240);
    EdNrHaliDoZamowien = b.Ed("EdNrHaliDoZamowien", ek, y, 80);
}

// Builds the production page. The warehouse is chosen and cleared with the two buttons, while the
// read-only field between label and buttons displays it.
void TFmQORFormularzKontrahenta::UtworzStroneProdukcja(QWidget* strona)
{
    using namespace FmQORFormularzKontrahenta_Budowa_detail;
    const TBudowa b{strona};
    b.Lbl("LblMagazynProduktow", QStringLiteral("Magazyn produktów gotowych:"), 8, 8, 210);
    EdMagazynProd = b.EdTylkoDoOdczytu("EdMagazynProd", 220, 8, 280);
    SbMagazynProd = b.Sb("SbMagazynProd", QStringLiteral("Wybierz magazyn"), QStringLiteral("..."), 502, 8);
    SbKasujMagazynProd =
        b.Sb("SbKasujMagazynProd", QStringLiteral("Bez powiązania z magazynem"), QStringLiteral("x"), 526, 8);
    CbTworzycDokPrzes =
        b.Chk("CbTworzycDokPrzes", QStringLiteral("Tworzyć dokument wydania po zakończeniu planu produkcji"),
              8, 8 + Wiersz, 500);
}

// Fills the pages that belong to a contractor's roles and the discounts page, then makes the price
// list menu. The tab pages themselves must already exist, as they are the parents of what is made
// here.
void TFmQORFormularzKontrahenta::UtworzStronyRol()
{
    using namespace FmQORFormularzKontrahenta_Budowa_detail;
    UtworzStroneDostawca(TsDostawca);
    UtworzStroneOdbiorca(TsOdbiorca);
    UtworzStroneProducent(TsProducent);
    UtworzStroneSklep(TsSklep);
    const TBudowa rabaty{TsRabaty};
    LblTowOpis = rabaty.Lbl("LblTowOpis", QStringLiteral("Dod. rabat / stała cena dla wybranych towarów"), 8, 8, 360);
    SbTowRabStCena = rabaty.Sb("SbTowRabStCena", QString(), QStringLiteral("Alt+R"), 372, 8, 60);
    LblProdOpis = rabaty.Lbl("LblProdOpis", QStringLiteral("Dod. rabat na wszystkie towary producenta"), 8, 34, 400);
    for (QLabel* l : {LblTowOpis, LblProdOpis}) {
        QFont f = l->font();
        f.setBold(true);
        f.setItalic(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: maroon"));
    }
    // The last argument is the bottom edge and not a height: from 60 to 486 the grid is 426 high.
    GrProducenci = Siatka(TsRabaty, "GrProducenci", 60, 486);
    // The window owns the menu. It is made here but not attached to any control, so it has to be
    // opened elsewhere.
    PopMenCennik = new QMenu(this);
    PopMenCennik->setObjectName(QStringLiteral("PopMenCennik"));
    // The entries take their translated text at once, while the controls in this method are given
    // plain Polish captions.
    PMIKopiujCennik = PopMenCennik->addAction(TekstKontrahenta("PMIKopiuCaption", "&kopiuj cennik innego odbiorcy"));
    PMIKopiujCennik->setObjectName(QStringLiteral("PMIKopiujCennik"));
    PMIWyczyscCennik = PopMenCennik->addAction(TekstKontrahenta("PMIWyczyCaption", "&wyczyść cennik indywidualny"));
    PMIWyczyscCennik->setObjectName(QStringLiteral("PMIWyczyscCennik"));
}

namespace FmQORFormularzKontrahenta_Budowa_detail
{

// A page of labelled rows: the label at the left edge, the control at `X`.
struct TWiersze {
    TBudowa B;
    // Left edge of the controls. The pages pass a label width 10 smaller, so that with labels
    // starting at 8 there are 2 pixels between label and control.
    int X;
    int SzerEtykiety;
    int Lewy = 8;

    // Rows count from 0: row 0 stands at 8, row 10 at 258 and row 17 at 433. The wide layout
    // compares control positions with these values to tell which rows to move.
    static int Y(int wiersz) { return 8 + wiersz * Wiersz; }
    void Etykieta(const char* nazwa, const char* tekst, int wiersz) const
    {
        B.Lbl(nazwa, QString::fromUtf8(tekst), Lewy, Y(wiersz), SzerEtykiety);
    }
    // Makes the label and the combo box of one row. The label's name comes from the control's own,
    // so the name must begin with the two letters "Cb".
    QComboBox* Cb(const char* nazwa, const char* etykieta, const QStringList& pozycje, int wiersz, int w) const
    {
        // Skipping two letters turns CbZakBrutto into LblZakBrutto, the name by which the label
        // can be found later.
        Etykieta(QByteArray("Lbl").append(nazwa + 2).constData(), etykieta, wiersz);
        auto* c = B.Cb(nazwa, pozycje, X, Y(wiersz), w);
        // Tab and a click give the box the focus, but turning the mouse wheel over it does not, as
        // it would under WheelFocus.
        c->setFocusPolicy(Qt::StrongFocus);
        return c;
    }
    QLineEdit* Ed(const char* nazwa, const char* etykieta, int wiersz, int w, int dlugosc) const
    {
        Etykieta(QByteArray("Lbl").append(nazwa + 2).constData(), etykieta, wiersz);
        return B.Ed(nazwa, X, Y(wiersz), w, dlugosc);
    }
    TMEditor* MEd(const char* nazwa, const char* etykieta, int wiersz, int w) const
    {
        // The prefix "MEd" has three letters, so three are skipped here: MEdRabatDostawcy gives
        // LblRabatDostawcy.
        Etykieta(QByteArray("Lbl").append(nazwa + 3).constData(), etykieta, wiersz);
        return B.MEd(nazwa, X, Y(wiersz), w);
    }
    // A check box whose caption stands left of the box, as the labels of the other rows do.
    QCheckBox* Chk(const char* nazwa, const char* tekst, int wiersz) const
    {
        // Runs from the left edge to 20 pixels past X, so the box at its right end stands where
        // the other rows' controls begin. With X at 350 it spans 8 to 370, or more if the caption
        // needs it.
        QCheckBox* c = B.Chk(nazwa, QString::fromUtf8(tekst), Lewy, Y(wiersz), X - Lewy + 20);
        c->setLayoutDirection(Qt::RightToLeft);
        return c;
    }
};

// Turns narrow literals into a list, read as UTF-8 because the entries contain Polish letters;
// fromLatin1, used for the object names, would garble them.
QStringList Pozycje(std::initializer_list<const char*> teksty)
{
    QStringList l;
    for (const char* t : teksty)
        l << QString::fromUtf8(t);
    return l;
}

// A choice of two with "wg konfiguracji" added at index 2, so a setting may also be left to the
// configuration. The callers give the first two entries in index order.
QStringList ZakupSprzedaz(const char* pierwsza, const char* druga)
{
    return Pozycje({pierwsza, druga, "wg konfiguracji"});
}

} // namespace FmQORFormularzKontrahenta_Budowa_detail

// Makes an editable grid between the heights y and dol. Its last column takes up the remaining
// width, so widening the grid later leaves no empty strip on the right.
QTableView* FmQORFormularzKontrahenta_Budowa_detail::Siatka(QWidget* rodzic, const char* nazwa, int y, int dol)
{
    auto* g = new TSiatkaEdytowalna(rodzic);
    g->setObjectName(QString::fromLatin1(nazwa));
    g->setGeometry(8, y, 690, dol - y);
    g->horizontalHeader()->setStretchLastSection(true);
    g->verticalHeader()->hide();
    return g;
}

// Builds the supplier page as rows 0 to 14 with the producers' discount grid below them.
// UlozStronyNaSzerokimEkranie later moves the grid and its heading to the right, so both are kept
// in members.
void TFmQORFormularzKontrahenta::UtworzStroneDostawca(QWidget* strona)
{
    using namespace FmQORFormularzKontrahenta_Budowa_detail;
    const TWiersze w{TBudowa{strona}, 350, 340};
    MEdRabatDostawcy = w.MEd("MEdRabatDostawcy", "Nasz rabat u dostawcy [%]:", 0, 80);
    CbZakBrutto = w.Cb("CbZakBrutto", "Kwoty zakupu na fakturach:", ZakupSprzedaz("netto", "brutto"), 1, 220);
    CbZakPrzedRb = w.Cb("CbZakPrzedRb", "Ceny zakupu na fakturach:",
                        ZakupSprzedaz("po rabacie", "przed rabatem"), 2, 220);
    CbZakPrzeliczacWStawkach = w.Cb("CbZakPrzeliczacWStawkach", "Przeliczać VAT w każdej stawce:",
                                    ZakupSprzedaz("nie", "tak"), 3, 220);
    CbMetodaWprPozDokDost = w.Cb("CbMetodaWprPozDokDost", "Metoda wprowadzania pozycji dokumentu dostawy:",
                                 ZakupSprzedaz("cena", "wartość"), 4, 220);
    // No entries yet: the forms of payment are not a fixed list like the ones around it, and have
    // to be loaded.
    CbFormaPlatDost = w.Cb("CbFormaPlatDost", "Forma płatności dostawcy:", {}, 5, 220);
    CbDomyslnieZobowDost = w.Cb("CbDomyslnieZobowDost", "Domyślnie zobowiązania dostawcy:",
                                Pozycje({"zwykła płatność", "metoda podzielonej płatności (MPP)",
                                         "pytać, domyślnie zwykła płatność", "pytać, domyślnie MPP"}),
                                6, 260);
    // The terms take their bound in the grouped form a clerk types ("9 999").
    EdTermPlatDost = w.Ed("EdTermPlatDost", "Termin płatności dostawcy:", 7, 60, DlugoscPolaLiczby(0, 9999));
    EdCzasRealZam = w.Ed("EdCzasRealZam", "Czas realizacji zamówienia:", 8, 60, DlugoscPolaLiczby(1, 9999));
    CbBlokadaDostawcy = w.Cb("CbBlokadaDostawcy", "Całkowita blokada dostaw na sklepach:",
                             Pozycje({"nie", "TAK"}), 9, 80);
    CbDostPlatnik = w.Chk("CbDostPlatnik", "Dostawca jest płatnikiem:", 10);
    // Several controls share this row, so they are placed one by one through w.B instead of the
    // row helpers, which put one control at X.
    LblDostPlatnika = w.B.Lbl("LblDostPlatnika", QStringLiteral("Dostawcy płatnika:"), 8, TWiersze::Y(11), 130);
    SbDostPlatnika = w.B.Sb("SbDostPlatnika", QString(), QStringLiteral("Ctrl+D"), 140, TWiersze::Y(11), 60);
    LblPlatnikDost = w.B.Lbl("LblPlatnikDost", QStringLiteral("Płatnik:"), 206, TWiersze::Y(11), 60);
    EdPlatnikDost = w.B.EdTylkoDoOdczytu("EdPlatnikDost", 270, TWiersze::Y(11), 428);
    EdNrKlenvar = w.Ed("EdNrKlenvar", "Nr identyfikacyjny Klenvar:", 12, 350, 120);
    w.Etykieta("LblTowaryDostawcy", "Lista towarów tego dostawcy:", 13);
    SbTowaryDostawcy = w.B.Sb("SbTowaryDostawcy", QString(), QStringLiteral("Ctrl+F6"), 350, TWiersze::Y(13), 70);
    LblDostProdRabOpis = w.B.Lbl("LblDostProdRabOpis", QStringLiteral("Dod. rabat na wszystkie towary producenta"),
                                 8, TWiersze::Y(14), 400);
    // Takes what is left under row 14: from 383 down to 500, 117 pixels high.
    GrDostProd = Siatka(strona, "GrDostProd", TWiersze::Y(15), 500);
}

// Builds the customer page. The place of a row matters beyond its looks:
// UlozStroneOdbiorcaWDwochKolumnach sorts the controls by height, sending rows from 10 on to a
// second column, so a row inserted above that point pushes another one across the split.
void TFmQORFormularzKontrahenta::UtworzStroneOdbiorca(QWidget* strona)
{
    using namespace FmQORFormularzKontrahenta_Budowa_detail;
    // The terms in the left column; the persons who collect invoices in the right one.
    const TWiersze w{TBudowa{strona}, 290, 280};
    const int szer = 180;
    MEdRabatOdbiorcy = w.MEd("MEdRabatOdbiorcy", "Ma u nas rabat [%]:", 0, 80);
    CbFormaPlatOdb = w.Cb("CbFormaPlatOdb", "Forma płatności odbiorcy:", {}, 1, szer);
    // The terms take their bound in the grouped form a clerk types ("9 999").
    EdTermPlatOdb = w.Ed("EdTermPlatOdb", "Termin płatności odbiorcy:", 2, 60, DlugoscPolaLiczby(0, 9999));
    EdMaxPoTermPlat =
        w.Ed("EdMaxPoTermPlat", "Max przekroczenie term. płatności:", 3, 60, DlugoscPolaLiczby(-1, 9999));
    // The length of the period and its unit share row 4: the edit ends at 340 and the combo box
    // runs from 344 to 470, just short of the persons' panel at 480.
    EdOkresRozliczeniowy = w.Ed("EdOkresRozliczeniowy", "Okres rozliczeniowy:", 4, 50,
                                DlugoscPolaLiczby(0, NajdluzszyOkresRozliczeniowy));
    CbOkresRozliczeniowy = w.B.Cb("CbOkresRozliczeniowy", Pozycje({"wyłączony", "dni", "miesiące"}), 344,
                                  TWiersze::Y(4), 126);
    MEdMaxKredyt = w.MEd("MEdMaxKredyt", "Max kredyt kupiecki:", 5, 120);
    CbPoziomCenSprzedazy = w.Cb("CbPoziomCenSprzedazy", "Domyślny poziom cen sprzedaży:",
                                Pozycje({"detaliczny", "hurtowy", "nocny", "dodatkowy"}), 6, szer);
    CbSprzBrutto = w.Cb("CbSprzBrutto", "Kwoty sprzedaży na fakturach:", ZakupSprzedaz("netto", "brutto"), 7, szer);
    CbOdbPlatnik = w.Chk("CbOdbPlatnik", "Odbiorca jest płatnikiem:", 8);
    LblOdbPlatnika = w.B.Lbl("LblOdbPlatnika", QStringLiteral("Odbiorcy płatnika:"), 8, TWiersze::Y(9), 130);
    SbOdbPlatnika = w.B.Sb("SbOdbPlatnika", QString(), QStringLiteral("Ctrl+T"), 140, TWiersze::Y(9), 60);
    LblPlatnikOdb = w.B.Lbl("LblPlatnikOdb", QStringLiteral("Płatnik:"), 206, TWiersze::Y(9), 60);
    EdPlatnikOdb = w.B.EdTylkoDoOdczytu("EdPlatnikOdb", 270, TWiersze::Y(9), 200);
    EdPochodzenieKontr = w.Ed("EdPochodzenieKontr", "Pochodzenie kontrahenta:", 10, szer, 255);
    // Made with the ordinary row helper for the sake of its label, then closed to typing.
    EdPochodzenieKontr->setReadOnly(true);
    CbBlokadaSprzedazy = w.Chk("CbBlokadaSprzedazy", "Całkowita blokada sprzedaży na sklepach:", 11);
    CbPotwierdzenieWSAD = w.Cb("CbPotwierdzenieWSAD", "Potwierdzenie wywozu przez organ celny:",
                               Pozycje({"nie", "tak"}), 12, 80);
    CbDomyslnieZobowOdb = w.Cb("CbDomyslnieZobowOdb", "Domyślnie zobow. odb.:",
                               Pozycje({"zwykła płatność", "metoda podzielonej płatności (MPP)",
                                        "pytać, domyślnie zwykła płatność", "pytać, domyślnie MPP"}),
                               13, szer);
    QStringList dokumenty;
    // The entries are added in code order from 0 to 8, so the index in the list equals the
    // document code. Leaving one out or sorting them would break that match.
    for (int kod = 0; kod <= 8; ++kod)
        dokumenty << PodajNazweTypuDokOdbiorcy(kod, false);
    CbDomyslnyDok = w.Cb("CbDomyslnyDok", "Domyślny dokument:", dokumenty, 14, szer);
    w.Etykieta("LblTowaryOdbiorcy", "Lista towarów tego odbiorcy:", 15);
    SbTowaryOdbiorcy = w.B.Sb("SbTowaryOdbiorcy", QString(), QStringLiteral("Ctrl+F10"), 290, TWiersze::Y(15), 70);
    LblFormularzStalegoKlienta =
        w.B.Lbl("LblFormularzStalegoKlienta", QStringLiteral("Tylko dane stałego klienta:"), 8, TWiersze::Y(16), 280);
    SbFormularzStalegoKlienta =
        w.B.Sb("SbFormularzStalegoKlienta", QString(), QStringLiteral("Ctrl+F7"), 290, TWiersze::Y(16), 70);
    w.Etykieta("LblParametryStKli", "Parametry stałego klienta:", 17);
    SbParametryStKli = w.B.Sb("SbParametryStKli", QStringLiteral("Parametry stałego klienta"),
                              QStringLiteral("Ctrl+P"), 290, TWiersze::Y(17), 70);
    w.Etykieta("LblDataUr", "Data urodzenia:", RzadDatyUrodzenia);
    // The picker's own tick box: unticked, the customer has no birth date and the date stands greyed.
    CbDataUrodzenia = w.B.Chk("CbDataUrodzenia", QString(), 290, TWiersze::Y(RzadDatyUrodzenia), 0);
    DtpDataUrodzenia = w.B.Dtp("DtpDataUrodzenia", CbDataUrodzenia->geometry().right() + 3,
                               TWiersze::Y(RzadDatyUrodzenia), 120);
    CbZgodaPrzetwDanOs =
        w.B.Chk("CbZgodaPrzetwDanOs", QStringLiteral("Zgoda na przetwarzanie danych osobowych:"), 8,
                TWiersze::Y(RzadDatyUrodzenia + 1), 350);
    CbZgodaPrzetwDanOs->setLayoutDirection(Qt::RightToLeft);

    // The grid sits in a panel of its own, so the layout code, which lists direct children of the
    // page, meets the persons as one control and can set them aside.
    PanOsoby = new QWidget(strona);
    PanOsoby->setObjectName(QStringLiteral("PanOsoby"));
    PanOsoby->setGeometry(480, 8, 228, 490);
    GrOsoby = new TSiatkaEdytowalna(PanOsoby);
    GrOsoby->setObjectName(QStringLiteral("GrOsoby"));
    GrOsoby->setGeometry(0, 0, 228, 490);
    GrOsoby->verticalHeader()->hide();
    GrOsoby->horizontalHeader()->setStretchLastSection(true);
    // A click on the header would otherwise select a whole column, which makes no sense in a grid
    // chosen by rows.
    GrOsoby->horizontalHeader()->setSectionsClickable(false);
    // The title is longer than the column: it takes two lines.
    GrOsoby->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    GrOsoby->horizontalHeader()->setFixedHeight(2 * GrOsoby->fontMetrics().height() + 8);
    GrOsoby->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrOsoby->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid for the next control instead of walking through its cells.
    GrOsoby->setTabKeyNavigation(false);
    // Comes last on the page; the wide layout expects the loyalty accounts to begin at row
    // RzadKontLoj and treats what lies from there down as part of them.
    UtworzPanelKontLoj(strona);
}

// Places the split-payment row in one of three spots, depending on the strike-off date. Without
// the date the row takes the date's own place; with it, the row goes beside the date when the
// check date captions are shown, and otherwise one row below. It has to run again whenever the
// date is shown or hidden, or the captions appear.
void TFmQORFormularzKontrahenta::UlozWierszRozliczeniaMPP()
{
    using namespace FmQORFormularzKontrahenta_Budowa_detail;
    // isHidden() asks about the control itself, so the answer also holds while another tab is in
    // front; isVisible() would then report false.
    const bool data = !DtpWykreslenieVat->isHidden();
    const auto* obok =
        TsOgolne->findChild<QLabel*>(QStringLiteral("LblCzynnyPodatnikUEDt"), Qt::FindDirectChildrenOnly);
    // Beside a strike-off date in the check dates' column; a page too narrow for that column takes the row
    // below the date.
    const bool wKolumnieDat = data && obok != nullptr && !obok->isHidden();
    // The label to line up with: the caption of the check dates gives the left edge of the right
    // column, the strike-off label that of the ordinary one. The height comes from the strike-off
    // row either way.
    const QLabel& wzor = wKolumnieDat ? *obok : *LblWykreslenieVat;
    // A full row down is needed in one case alone, when the date is shown and there is no room
    // beside it. In design pixels the row then stands at 256 instead of 231.
    const int dy = data && !wKolumnieDat ? Wiersz : 0;
    LblRozliczacPelnyVATMPP->move(wzor.x(), LblWykreslenieVat->y() + dy);
    CbRozliczacPelnyVATMPP->move(wzor.x() + LblRozliczacPelnyVATMPP->width() +
                                     TQORBazaDanych::SkalujOdleglosc(15),
                                 DtpWykreslenieVat->y() + dy);
}

// Spreads the pages sideways so that the window can be lower. It returns false, with nothing
// moved, when the customer page does not fit. It is meant for one run on freshly built pages: the
// moves are relative, and loyalty accounts already brought up to row 10 would be taken for rows of
// the second column the next time.
bool TFmQORFormularzKontrahenta::UlozStronyNaSzerokimEkranie(int szerokoscZakladek)
{
    using namespace FmQORFormularzKontrahenta_Budowa_detail;
    // Asked first because this method tests the width before it moves anything, which keeps a
    // refusal free of half-moved pages.
    if (!UlozStroneOdbiorcaWDwochKolumnach(szerokoscZakladek))
        return false;
    constexpr int Ramka = 12;
    constexpr int Prawa = 720;
    // The rightmost usable position on a page, after the frame of the tabs and a margin of 8. With
    // tabs 1240 wide it is 1220.
    const int koniec = szerokoscZakladek - Ramka - 8;
    // The statuses' check dates after their captions, the pickers moved right to make room.
    for (QDateEdit* data : {DtpCzynnyPodatnikVat, DtpCzynnyPodatnikUE, DtpCzynnyPodatnikNonUE}) {
        auto* l = TsOgolne->findChild<QLabel*>(QStringLiteral("Lbl") + data->objectName().mid(3) +
                                                   QStringLiteral("Dt"),
                                               Qt::FindDirectChildrenOnly);
        // A picker without its caption is skipped and stays where it was built.
        if (l == nullptr)
            continue;
        // As wide as its text, translated or not, needs in the window's font.
        l->resize(l->fontMetrics().horizontalAdvance(l->text()) + 6, l->height());
        // After the statuses and the strike-off date below them, whose row the split-payment row shares.
        const int x =
            std::max(CbCzynnyPodatnikVat->geometry().right(), DtpWykreslenieVat->geometry().right()) + 7;
        // Before scaling, x is 634: the strike-off picker ends at 627, further right than the VAT
        // combo box at 589. Where caption and picker do not fit, the caption stays hidden and the
        // picker keeps its place; each status is tested by itself, since translated captions may
        // differ in width.
        if (x + l->width() + 3 + data->width() > koniec)
            continue;
        l->move(x, data->y());
        data->move(x + l->width() + 3, data->y());
        // UlozWierszRozliczeniaMPP looks at whether this caption is hidden, so showing it also
        // opens the place beside the strike-off date.
        l->show();
    }
    // The FTP tabs below the tax data, beside the address's last rows.
    PgFtp->move(352, 308);
    // The bottom edge of the FTP tabs is used as the common lower limit for the two producer
    // grids, so these pages do not ask for more height than the general one. It is read after the
    // move for that reason.
    const int dol = PgFtp->geometry().bottom() + 1;
    // The producers' discounts beside the supplier's terms.
    LblDostProdRabOpis->move(Prawa, TWiersze::Y(0));
    // From the short strip under the supplier's rows the grid goes to the top of the right-hand
    // column, leaving row 0 to its heading.
    GrDostProd->setGeometry(Prawa, TWiersze::Y(1), koniec - Prawa, dol - TWiersze::Y(1));
    GrProducenci->resize(GrProducenci->width(), dol - GrProducenci->y());
    // The shop's warehouse, country and head office beside its assignments, under shorter labels.
    const int przesuniecie = TWiersze::Y(17) - TWiersze::Y(0);
    for (QWidget* w : TsSklep->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Sorts by height alone, with 2 pixels to spare, so a control added to the shop page from
        // row 17 down moves along with the others.
        if (w->y() < TWiersze::Y(17) - 2)
            continue;
        if (qobject_cast<QLabel*>(w))
            w->setGeometry(Prawa, w->y() - przesuniecie, 150, w->height());
        else
            w->move(w->x() + Prawa + 152 - 300, w->y() - przesuniecie);
    }
    return true;
}

// Works out the new places first and moves the controls only once the whole page is known to fit.
// When it does not, the method returns false and the page stays as it was built.
bool TFmQORFormularzKontrahenta::UlozStroneOdbiorcaWDwochKolumnach(int szerokoscZakladek)
{
    using namespace FmQORFormularzKontrahenta_Budowa_detail;
    // Rows from the eleventh on move beside the first ten, the loyalty accounts up below both, the persons to
    // the right as tall as the rest: the page then needs half its height.
    constexpr int Druga = 472;
    // The top of the rows that change column: row 10, at 258.
    const int gora = TWiersze::Y(10);
    const int kontaLoj = TWiersze::Y(RzadKontLoj) - 2;
    const QList<QWidget*> kontrolki = TsOdbiorca->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Gives a control's new place without touching the control, so it can serve both the test and
    // the move. The loyalty accounts are tested first, because they lie below row 10 too and would
    // otherwise go to the second column.
    const auto nowe = [&](const QWidget* w) {
        if (w->y() >= kontaLoj)
            return w->geometry().translated(0, gora - TWiersze::Y(RzadKontLoj));
        if (w->y() >= gora)
            return w->geometry().translated(Druga, TWiersze::Y(0) - gora);
        return w->geometry();
    };
    // The right and bottom edges of the rearranged controls. The persons' panel is left out, as
    // its own place is derived from these two numbers.
    int prawa = 0, dol = 0;
    for (const QWidget* w : kontrolki)
        if (w != PanOsoby) {
            prawa = std::max(prawa, nowe(w).right() + 1);
            dol = std::max(dol, nowe(w).bottom() + 1);
        }
    // The panel starts 10 pixels after the widest control and at 8 from the top, so a height of
    // dol - 8 makes it end level with the rest.
    const QRect osoby(prawa + 10, 8, PanOsoby->width(), dol - 8);
    constexpr int Ramka = 12;
    // QRect's right() is the last pixel inside, hence the + 1; a margin of 8 and the frame of the
    // tabs are added before comparing.
    if (osoby.right() + 1 + 8 + Ramka > szerokoscZakladek)
        return false;
    // Each new place depends on that control's own geometry alone, so the order of the moves does
    // not matter, but each control may be moved just once.
    for (QWidget* w : kontrolki)
        if (w != PanOsoby)
            w->setGeometry(nowe(w));
    PanOsoby->setGeometry(osoby);
    // The grid lies inside the panel without a layout, so it does not follow the panel's size and
    // has to be set to it by hand.
    GrOsoby->setGeometry(0, 0, osoby.width(), osoby.height());
    return true;
}

// Finds the smallest area that shows each page whole: the furthest right and bottom edges over the
// pages, plus what surrounds them. It reads the current positions, so it has to be called after
// the wide layout has been tried, or it reports the taller arrangement.
QSize TFmQORFormularzKontrahenta::PodajNajmniejszyObszar() const
{
    // Hidden controls count too: a page shows them for another contractor.
    int dol = 0, prawa = 0;
    for (int i = 0; i < PgCtrl->count(); ++i)
        for (const QWidget* w : PgCtrl->widget(i)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            dol = std::max(dol, w->geometry().bottom() + 1);
            prawa = std::max(prawa, w->geometry().right() + 1);
        }
    // The page's frame inside the tabs, as above.
    constexpr int Ramka = 12;
    // The height adds up the header above the tabs, the tab bar, the tallest page and the frame;
    // the width does not go below 724 even when the pages are narrower.
    return {std::max(724, prawa + Ramka), PgCtrl->y() + PgCtrl->tabBar()->sizeHint().height() + dol + Ramka};
}

void TFmQORFormularzKontrahenta::UtworzStroneProducent(QWidget* strona)
{
    using namespace FmQORFormularzKontrahenta_Budowa_detail;
    const TWiersze w{TBudowa{strona}, 240, 230};
    // Made through w.B because the label is needed later: the row helpers hand back just the
    // control, and their label could be reached by name only.
    LblLicznikArtykulow = w.B.Lbl("LblLicznikArtykulow", QStringLiteral("Licznik artykułów:"), 8, TWiersze::Y(0), 230);
    EdLicznikArtykulow = w.B.Ed("EdLicznikArtykulow", 240, TWiersze::Y(0), 100,
                                DlugoscPolaLiczby(0, NajwiekszyLicznikArtykulow));
    w.Etykieta("LblTowaryProducenta", "Lista towarów tego producenta:", 1);
    SbTowaryProducenta =
        w.B.Sb("SbTowaryProducenta", QString(), QStringLiteral("Ctrl+F8"), 240, TWiersze::Y(1), 70);
}

// Builds the shop page: data exchange and identity in rows 0 to 16, the warehouse, country and
// head office in rows 17 to 19, and the assignments in a column on the right. The controls of the
// left column end before 492 down to row 13, which leaves the space beside them free.
void TFmQORFormularzKontrahenta::UtworzStroneSklep(QWidget* strona)
{
    using namespace FmQORFormularzKontrahenta_Budowa_detail;
    const TWiersze w{TBudowa{strona}, 300, 290};
    EdNrSklepu = w.Ed("EdNrSklepu", "Nr sklepu w sieci:", 0, 100, 20);
    EdNrSeryjny = w.Ed("EdNrSeryjny", "Nr seryjny bazy sklepu:", 1, 180, 20);
    // For values that are displayed but not entered: besides being read-only they are passed over
    // by Tab, unlike the read-only fields made by EdTylkoDoOdczytu.
    const auto tylkoDoOdczytu = [&](const char* nazwa, const char* etykieta, int wiersz) {
        QLineEdit* e = w.Ed(nazwa, etykieta, wiersz, 180, 255);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    EdOstImport = tylkoDoOdczytu("EdOstImport", "Ostatni import aktualny na:", 2);
    CbPelnyImport = w.Cb("CbPelnyImport", "Najbliższy import towarów i kontrahentów:",
                         Pozycje({"przyrostowy", "pełny"}), 3, 180);
    w.Etykieta("LblWymImport", "Min. data zmian w kolejnym imporcie:", 4);
    DtWymImport = w.B.Dtp("DtWymImport", 300, TWiersze::Y(4), 120);
    EdDataBO = tylkoDoOdczytu("EdDataBO", "Data bilansu otwarcia:", 5);
    EdOstEksport = tylkoDoOdczytu("EdOstEksport", "Ostatni eksport:", 6);
    // The label keeps the name the translations know it by.
    strona->findChild<QLabel*>(QStringLiteral("LblOstEksport"))->setObjectName(QStringLiteral("LblOstEkport"));
    EdPotwEksport = tylkoDoOdczytu("EdPotwEksport", "Ostatni potwierdz. eksport:", 7);
    CbRola = w.Cb("CbRola", "Rola sklepu w sieci:",
                  Pozycje({"sklep własny", "sklep franszyzowy", "magazyn centralny", "centrala podsieci"}), 8, 180);
    const QStringList trzy = ZakupSprzedaz("nie", "tak");
    CbJQorReplEksportEDI = w.Cb("CbJQorReplEksportEDI", "JQorRepl: EDI sklep->centrala:", trzy, 9, 180);
    CbJQorReplImportEDI = w.Cb("CbJQorReplImportEDI", "JQorRepl: EDI centrala->sklep:", trzy, 10, 180);
    w.B.Lbl("LblNumerObcySklepu", QStringLiteral("Nr obcy sklepu:"), 8, TWiersze::Y(11), 290);
    EdNumerObcySklepu = w.B.Ed("EdNumerObcySklepu", 300, TWiersze::Y(11), 180, 20);
    // The outside number starts out closed to typing, until code elsewhere enables it.
    EdNumerObcySklepu->setEnabled(false);
    w.Etykieta("LblBlokWSklepieNwTow", "Blokada zakł. własnych:", 12);
    CbBlokWSklepieNwTow = w.B.Chk("CbBlokWSklepieNwTow", QStringLiteral("towarów"), 300, TWiersze::Y(12), 90);
    CbBlokWSklepieNwPrasy = w.B.Chk("CbBlokWSklepieNwPrasy", QStringLiteral("prasy"), 394, TWiersze::Y(12), 90);
    LblPriorytetStanu =
        w.B.Lbl("LblPriorytetStanu", QStringLiteral("Priorytet rozdziału stanu [0-999]:"), 8, TWiersze::Y(13), 290);
    MEdPriorytetRozdzialuStanu = w.B.MEd("MEdPriorytetRozdzialuStanu", 300, TWiersze::Y(13), 80);
    // 408 wide to hold the long third entry. It reaches 708, under the right-hand column, so that
    // column has to end above row 14.
    CbRodzajPodmiotu = w.Cb("CbRodzajPodmiotu", "Rodzaj podmiotu:",
                            Pozycje({"czynny podatnik VAT", "zwolniony",
                                     "osoba fizyczna prowadząca jednoosobową działalność gospodarczą"}),
                            14, 408);
    LblImiePodmiotu = w.B.Lbl("LblImiePodmiotu", QStringLiteral("Imię/Nazwisko podmiotu:"), 8, TWiersze::Y(15), 290);
    // First name and surname share row 15, with the "/" label between them: the first edit ends at
    // 450 and the second starts at 468.
    EdImiePodmiotu = w.B.Ed("EdImiePodmiotu", 300, TWiersze::Y(15), 150, 20);
    LblImiePodmiotu2 = w.B.Lbl("LblImiePodmiotu2", QStringLiteral("/"), 454, TWiersze::Y(15), 10);
    EdNazwiskoPodmiotu = w.B.Ed("EdNazwiskoPodmiotu", 468, TWiersze::Y(15), 190, 20);
    LblDataUrodzeniaPodmiotu = w.B.Lbl("LblDataUrodzeniaPodmiotu", QStringLiteral("Data urodzenia podmiotu:"), 8,
                                       TWiersze::Y(16), 290);
    DtpDataUrodzeniaPodmiotu = w.B.Dtp("DtpDataUrodzeniaPodmiotu", 300, TWiersze::Y(16), 120);
    // Rows 17 to 19 are moved as a block by UlozStronyNaSzerokimEkranie, so they must stay
    // together at the bottom of the page, with fields starting at 300.
    w.Etykieta("LblMagazyn", "Magazyn:", 17);
    EdMagazyn = w.B.EdTylkoDoOdczytu("EdMagazyn", 300, TWiersze::Y(17), 300);
    SbMagazyn = w.B.Sb("SbMagazyn", QStringLiteral("Wybierz magazyn"), QStringLiteral("..."), 602, TWiersze::Y(17));
    SbKasujMagazyn =
        w.B.Sb("SbKasujMagazyn", QStringLiteral("Bez powiązania z magazynem"), QStringLiteral("X"), 626,
               TWiersze::Y(17));
    LblKraj = w.B.Lbl("LblKraj", QStringLiteral("Kraj:"), 8, TWiersze::Y(18), 290);
    EdKraj = w.B.EdTylkoDoOdczytu("EdKraj", 300, TWiersze::Y(18), 300);
    SbKraj = w.B.Sb("SbKraj", QStringLiteral("Wybierz kraj"), QStringLiteral("..."), 602, TWiersze::Y(18));
    SbKasujKraj = w.B.Sb("SbKasujKraj", QStringLiteral("Bez powiązania z krajem"), QStringLiteral("X"), 626,
                         TWiersze::Y(18));
    LblCentralaDlaPelvino =
        w.B.Lbl("LblCentralaDlaPelvino", QStringLiteral("Centrala dla Pelvino:"), 8, TWiersze::Y(19), 290);
    // Only the two buttons change the head office; the edit shows it.
    EdCentralaDlaPelvino = w.B.EdTylkoDoOdczytu("EdCentralaDlaPelvino", 300, TWiersze::Y(19), 300);
    // Replaces the 255 characters the helper allows; a longer text put here by code would be cut
    // to 20.
    EdCentralaDlaPelvino->setMaxLength(20);
    SbCentralaDlaPelvino =
        w.B.Sb("SbCentralaDlaPelvino", QStringLiteral("Wybierz sklep"), QStringLiteral("..."), 602, TWiersze::Y(19));
    SbKasujCentralaDlaPelvino = w.B.Sb("SbKasujCentralaDlaPelvino", QStringLiteral("Bez powiązania"),
                                       QStringLiteral("X"), 626, TWiersze::Y(19));
    // The assignments stand in the right-hand column, beside the exchange data.
    const int x = 492;
    LbUzytkownicy = w.B.Lbl("LbUzytkownicy", QStringLiteral("Użytkownicy:"), x, TWiersze::Y(0), 92);
    EdUzytkownicy = w.B.EdTylkoDoOdczytu("EdUzytkownicy", x + 94, TWiersze::Y(0), 100);
    SbUzytkownicy = w.B.Sb("SbUzytkownicy", QStringLiteral("Wybierz użytkowników"), QStringLiteral("..."), x + 196,
                           TWiersze::Y(0));
    w.B.Lbl("LblOpiekunowie", QStringLiteral("Opiekunowie:"), x, TWiersze::Y(1), 92);
    EdOpiekunowie = w.B.EdTylkoDoOdczytu("EdOpiekunowie", x + 94, TWiersze::Y(1), 100);
    SbOpiekunowie = w.B.Sb("SbOpiekunowie", QStringLiteral("Wybierz opiekunów sklepu"), QStringLiteral("..."),
                           x + 196, TWiersze::Y(1));
    w.B.Lbl("LblSklepParam", QStringLiteral("Parametry:"), x, TWiersze::Y(2), 200);
    PanSklepParam = new QWidget(strona);
    PanSklepParam->setObjectName(QStringLiteral("PanSklepParam"));
    // From row 3 to 4 pixels above row 14, that is 83 to 354, so the panel clears the wide combo
    // box of row 14. It is made empty; whatever is put into it has 218 by 271 pixels.
    PanSklepParam->setGeometry(x, TWiersze::Y(3), 218, TWiersze::Y(14) - TWiersze::Y(3) - 4);
}
