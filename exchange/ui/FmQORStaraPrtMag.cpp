/*
 * Shows one stock batch of goods in a modal window, with its settlements in a sortable grid, and
 * lets a permitted user change its number, expiry date and four descriptions. The constructor
 * builds the controls and copies the editable values from Partia into members; DostosujKontrolke
 * moves them from the members to the controls and AkceptujKontrolke moves them back. Partia gets
 * the new values in PrzepiszZmiany, after the window has closed with OK. The grid reads Partia
 * directly, paired by row number with FStany, so the states must be recomputed after a sort. The
 * callback registered by Zarejestruj runs the whole sequence.
 */
#include "exchange/ui/FmQORStaraPrtMag.h"

#include "framework/ui/KolumnySiatki.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORProfilPrtMag.h"
#include "documents/QORPrtMag.h"
#include "documents/RuchyPartii.h"
#include "exchange/NazwyPartii.h"
#include "exchange/QORKonfigXls.h"
#include "exchange/QORPartiaDlaEtykiety.h"
#include "exchange/ui/OtwarcieEksportu.h"
#include "framework/Liczby.h"
#include "framework/Postep.h"
#include "framework/StawkaVat.h"
#include "framework/ui/PocztaWykazu.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
const QString Sekcja = u"QorWyDok_FQor1PM"_s;
const QString KluczOkna = u"Okna\\JednaPartiaMag"_s;

QString Tlumacz(const QString& id, const QString& tekst)
{
    return TMLgTools::GetString(Sekcja, id, tekst);
}

// A row's index here is the column's code: sorting, the export and the translation ids built by
// IdKodu all use it. Code 2, the document date, is the fallback for an unknown column. Inserting
// or moving a row shifts the codes, and the limits 7 and 8 in NazwaKolumnyZKodu and
// KodKolumnyZNazwy must follow the table's length.
const TKolumnaSiatki Kolumny[] = {
    {u"DokId", u"Id", u"HdRozlicSectionsDokIdTitle", 50, Qt::AlignLeft},
    {u"NrDok", u"Dokument nr", u"HdRozlicSections1Title_00001", 200, Qt::AlignLeft},
    {u"DataDok", u"z dnia", u"HdRozlicSections1Title_00002", 90, Qt::AlignRight},
    {u"ByloPrzed", u"było przed", u"HdRozlicSectionsByloPrzeTitle", 80, Qt::AlignRight},
    {u"ByloPo", u"było po", u"HdRozlicSectionsByloPoTitle", 80, Qt::AlignRight},
    {u"ZmianaStanu", u"zmiana stanu", u"HdRozlicSectionsZmianaStTitle", 100, Qt::AlignRight},
    {u"Rezerwacja", u"Rezerwacja", u"HdRozlicSectionsRezerwacTitle", 100, Qt::AlignRight},
    {u"Sprzedaz", u"Sprzedaż", u"HdRozlicSectionsSprzedazTitle", 100, Qt::AlignRight},
};

// Code 0 uses the bare base id, the others add the code padded to five digits: 3 gives "_00003"
// after the base.
QString IdKodu(const QString& podstawa, int kod)
{
    return kod == 0 ? podstawa : podstawa + u"_%1"_s.arg(kod, 5, 10, QLatin1Char('0'));
}

// Makes a display field: NoFocus keeps it out of the tab order, and the tooltip colours of the
// palette set it apart from the fields that can be edited.
QLineEdit* PoleOdczytu(QWidget* rodzic, const QString& nazwa)
{
    auto* pole = new QLineEdit(rodzic);
    pole->setObjectName(nazwa);
    pole->setReadOnly(true);
    pole->setFocusPolicy(Qt::NoFocus);
    QPalette p = pole->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text, p.color(QPalette::ToolTipText));
    pole->setPalette(p);
    return pole;
}
} // namespace

TFmQORStaraPrtMag::TFmQORStaraPrtMag(QWidget* owner, TQORPrtMag& partia, int dokId, int kolejnosc,
                                     bool tylkoOdczyt)
    : TFmQORWDDlgBase(owner), Partia(partia), Wykazy(partia.Wykazy), DokId(dokId), Kolejnosc(kolejnosc),
      TylkoOdczyt(tylkoOdczyt)
{
    setObjectName(u"FmQORStaraPrtMag"_s);
    setWindowTitle(Tlumacz(u"Caption"_s, u"Partia towaru"_s));
    setMinimumSize(681, 450);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(4, 4, 4, 0);
    auto* panGorny = new QWidget(PodajObszar());
    panGorny->setObjectName(u"PanGorny"_s);
    auto* ug = new QGridLayout(panGorny);
    ug->setContentsMargins(0, 0, 0, 0);
    ug->setVerticalSpacing(2);
    int wiersz = 0;
    const auto etykieta = [](QWidget* rodzic, const char* nazwa, const char* id, const QString& tekst) {
        auto* l = new QLabel(Tlumacz(QString::fromLatin1(id), tekst), rodzic);
        l->setObjectName(QString::fromLatin1(nazwa));
        return l;
    };
    // Puts a label and its field side by side in columns k and k + 1, then moves the caller's row
    // counter, taken by reference, so successive calls stack downwards.
    const auto rzad = [&](QGridLayout* u, int& w, int k, QLabel* l, QWidget* pole) {
        l->setBuddy(pole);
        u->addWidget(l, w, k);
        u->addWidget(pole, w, k + 1);
        ++w;
    };
    EdTowNazwa = PoleOdczytu(panGorny, u"EdTowNazwa"_s);
    rzad(ug, wiersz, 0, etykieta(panGorny, "LblTowNazwa", "LblTowNaCaption", u"Towar:"_s), EdTowNazwa);
    EdMagazyn = PoleOdczytu(panGorny, u"EdMagazyn"_s);
    rzad(ug, wiersz, 0, etykieta(panGorny, "LblMagazyn", "LblMagazCaption", u"Magazyn:"_s), EdMagazyn);
    MEdStawka = PoleOdczytu(panGorny, u"MEdStawka"_s);
    rzad(ug, wiersz, 0, etykieta(panGorny, "LblStawka", "Label1Caption", u"Stawka VAT:"_s), MEdStawka);
    EdDostawca = PoleOdczytu(panGorny, u"EdDostawca"_s);
    rzad(ug, wiersz, 0, etykieta(panGorny, "LblDostawca", "LblDostaCaption_00002", u"Dostawca:"_s), EdDostawca);
    EdNrPartii = new QLineEdit(panGorny);
    EdNrPartii->setObjectName(u"EdNrPartii"_s);
    LblNrPartii = etykieta(panGorny, "LblNrPartii", "LblNrParCaption", u"Numer partii:"_s);
    rzad(ug, wiersz, 0, LblNrPartii, EdNrPartii);
    CbDataWazn = new QCheckBox(Tlumacz(u"CbDataWaCaption"_s, u"Data ważności:"_s), panGorny);
    CbDataWazn->setObjectName(u"CbDataWazn"_s);
    DtpDataWazn = new QDateEdit(panGorny);
    DtpDataWazn->setObjectName(u"DtpDataWazn"_s);
    DtpDataWazn->setCalendarPopup(true);
    // The check box serves as the label of this row, so it bypasses rzad and the row counter has
    // to be advanced by hand.
    ug->addWidget(CbDataWazn, wiersz, 0);
    ug->addWidget(DtpDataWazn, wiersz++, 1, Qt::AlignLeft);
    for (int i = 0; i < 4; ++i) {
        EdOpis[size_t(i)] = new QLineEdit(panGorny);
        EdOpis[size_t(i)]->setObjectName(u"EdOpis%1"_s.arg(i + 1));
        LblOpis[size_t(i)] = new QLabel(Tlumacz(u"LblOpis%1Caption"_s.arg(i + 1), u"Opis %1:"_s.arg(i + 1)), panGorny);
        LblOpis[size_t(i)]->setObjectName(u"LblOpis%1"_s.arg(i + 1));
        rzad(ug, wiersz, 0, LblOpis[size_t(i)], EdOpis[size_t(i)]);
    }
    Img = new QLabel(panGorny);
    Img->setObjectName(u"Img"_s);
    Img->setFixedSize(32, 32);
    ug->addWidget(Img, 0, 2, 4, 1, Qt::AlignRight | Qt::AlignTop);
    ug->setColumnStretch(1, 1);
    uklad->addWidget(panGorny);

    auto* panDolny = new QWidget(PodajObszar());
    panDolny->setObjectName(u"PanDolny"_s);
    auto* ud = new QGridLayout(panDolny);
    ud->setContentsMargins(0, 4, 0, 0);
    ud->setVerticalSpacing(2);
    // Two counters fill the same grid independently: w1 for the pair in columns 0 and 1, w2 for
    // the pair in columns 2 and 3.
    int w1 = 0;
    int w2 = 0;
    EdData = PoleOdczytu(panDolny, u"EdData"_s);
    rzad(ud, w1, 0, etykieta(panDolny, "LblData", "LblDataCaption", u"Data dostawy:"_s), EdData);
    EdNrDostawy = PoleOdczytu(panDolny, u"EdNrDostawy"_s);
    rzad(ud, w1, 0, etykieta(panDolny, "LblNrDostawy", "LblNrDosCaption", u"Numer dostawy:"_s), EdNrDostawy);
    MEdCenaZak = PoleOdczytu(panDolny, u"MEdCenaZak"_s);
    LblCenaZak = etykieta(panDolny, "LblCenaZak", "LblCenaZCaption", u"Cena zakupu:"_s);
    rzad(ud, w1, 0, LblCenaZak, MEdCenaZak);
    MEdDostarczono = PoleOdczytu(panDolny, u"MEdDostarczono"_s);
    rzad(ud, w2, 2, etykieta(panDolny, "LblDostarczono", "LblDostaCaption", u"Ilość w partii (dostarczono):"_s),
         MEdDostarczono);
    MEdPozostalo = PoleOdczytu(panDolny, u"MEdPozostalo"_s);
    rzad(ud, w2, 2, etykieta(panDolny, "LblPozostalo", "LblPozosCaption", u"Pozostało:"_s), MEdPozostalo);
    MEdRezerwacja = PoleOdczytu(panDolny, u"MEdRezerwacja"_s);
    rzad(ud, w2, 2, etykieta(panDolny, "LblRezerwacja", "LblRezerCaption", u"Rezerwacja:"_s), MEdRezerwacja);
    MEdDostepne = PoleOdczytu(panDolny, u"MEdDostepne"_s);
    rzad(ud, w2, 2, etykieta(panDolny, "LblDostepne", "LblDosteCaption", u"Dostępne:"_s), MEdDostepne);
    for (QLineEdit* p : {MEdDostarczono, MEdPozostalo, MEdRezerwacja, MEdDostepne, MEdCenaZak, MEdStawka})
        p->setAlignment(Qt::AlignRight);
    ud->setColumnStretch(1, 1);
    ud->setColumnStretch(3, 1);

    auto* panRozliczenia = new QFrame(panDolny);
    panRozliczenia->setObjectName(u"PanRozliczenia"_s);
    panRozliczenia->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* ur = new QVBoxLayout(panRozliczenia);
    ur->setContentsMargins(1, 1, 1, 1);
    ur->setSpacing(0);
    HdRozliczenia = new TMHeader(panRozliczenia);
    HdRozliczenia->setObjectName(u"HdRozliczenia"_s);
    DodajKolumnySiatki(*HdRozliczenia, Sekcja, Kolumny, {.Klikalne = true});
    HdRozliczenia->SetOnSectionClick([this](TMSection* s, Qt::MouseButton, Qt::KeyboardModifiers) {
        // Qt does not support exceptions leaving a slot or an event handler, so a failure while
        // sorting is shown to the user here.
        try {
            HdRozliczeniaSectionClick(s->GetIndex());
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
    GrRozliczenia = new TMTextGrid(panRozliczenia, HdRozliczenia, u"GrRozliczenia"_s);
    GrRozliczenia->OnGetText = [this](int kolumna, int wiersz, QString& tekst) {
        tekst = GrRozliczeniaGetText(kolumna, wiersz);
    };
    GrRozliczenia->OnGetAlignment = [this](int kolumna, int, Qt::Alignment& wyrownanie) {
        if (const TMSection* s = HdRozliczenia->GetSections().GetItem(kolumna))
            wyrownanie = s->GetAlignment();
    };
    GrRozliczenia->setContextMenuPolicy(Qt::CustomContextMenu);
    // In a scrolling view the point arrives in viewport coordinates, so it suits indexAt directly
    // and must be mapped to the screen through the viewport, not the grid. A click outside the
    // cells passes -1 for both column and row, which yields an empty text and a disabled copy
    // command.
    connect(GrRozliczenia, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const QModelIndex i = GrRozliczenia->indexAt(p);
        GrRozliczeniaCellClick(i.isValid() ? i.column() : -1, i.isValid() ? i.row() : -1,
                               GrRozliczenia->viewport()->mapToGlobal(p));
    });
    ur->addWidget(HdRozliczenia);
    ur->addWidget(GrRozliczenia, 1);
    // The left pair has used rows 0 to 2 and the right pair rows 0 to 3, so row 4 is the first
    // free one across all four columns. One more row on the right means moving both this number
    // and the row stretch below.
    ud->addWidget(panRozliczenia, 4, 0, 1, 4);
    ud->setRowStretch(4, 1);
    uklad->addWidget(panDolny, 1);

    PopMen = new QMenu(this);
    PopMen->setObjectName(u"PopMen"_s);
    QAction* kopiuj = PopMen->addAction(u"Kopiuj wartość komórki"_s, this, [this] { KopiujWartoscKomorkiClick(); });
    kopiuj->setObjectName(u"KopiujWartoscKomorki"_s);
    PopMenDrukuj = new QMenu(this);
    PopMenDrukuj->setObjectName(u"PopMenDrukuj"_s);
    // Shared by both export commands; the mode tells EksportujDoXls whether to send a mail as well
    // (5) or not (1). Errors stop here for the same reason as in the header click.
    const auto eksport = [this](int tryb) {
        try {
            EksportujDoXls(tryb);
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    };
    PopMenDrukuj->addAction(u"Eksport do Excel"_s, this, [eksport] { eksport(1); })
        ->setObjectName(u"PMDrukujEksportXls"_s);
    PopMenDrukuj->addAction(u"Eksport xls na Email"_s, this, [eksport] { eksport(5); })
        ->setObjectName(u"PMDrukujEksportXlsNaEmail"_s);

    struct TP {
        const char* Nazwa;
        const char16_t* Tekst;
        QKeySequence Skrot;
        bool Widoczny;
    };
    // The names are keys: ObsluzPrzycisk compares them and ModyfikujPrzyciski looks buttons up by
    // them, so renaming one here means renaming it there too.
    const TP przyciski[] = {
        {"OK", u"OK", QKeySequence(Qt::Key_F2), true},
        {"Anuluj", u"Anuluj", QKeySequence(Qt::Key_Escape), true},
        {"Nowa", u"Nowa", QKeySequence(Qt::CTRL | Qt::Key_N), false},
        {"Wybor", u"Wybor", QKeySequence(Qt::CTRL | Qt::Key_W), false},
        {"Etykieta", u"Etykieta", QKeySequence(Qt::Key_F3), true},
        {"Drukuj", u"Drukuj", QKeySequence(Qt::Key_F4), true},
    };
    for (const TP& p : przyciski)
        StatBar->AddButton(QString::fromLatin1(p.Nazwa), QString::fromUtf16(p.Tekst), p.Skrot, p.Widoczny);
    PrzetlumaczPrzyciski(Sekcja, {u"PrevCtrl"_s, u"NextCtrl"_s, u"Enter"_s, u"CtrlEnter"_s, u"OK"_s, u"Anuluj"_s,
                                  u"Nowa"_s, u"Wybor"_s});
    PrzetlumaczPrzyciski(Sekcja, {{"Etykieta", "StatBarButtonsEtykietaText"}});

    for (QWidget* k : std::initializer_list<QWidget*>{EdNrPartii, CbDataWazn, DtpDataWazn, EdOpis[0], EdOpis[1],
                                                      EdOpis[2], EdOpis[3]})
        PowiazZmiane(k);

    // Names, caption and descriptions.
    TNazwyPartii nazwy;
    nazwy.Wczytaj(Wykazy, Partia);
    EdTowNazwa->setText(nazwy.Towar);
    EdMagazyn->setText(nazwy.Magazyn);
    EdDostawca->setText(nazwy.Dostawca);
    NrPartii = Partia.NrPartii;
    // The date is held as a number of days, and anything under 0.1 counts as no date. The picker
    // still needs something to show then, so it starts from today; JestDataWazn keeps that day
    // from being saved as the expiry date.
    JestDataWazn = Partia.DataWazn.Value() >= 0.1;
    DataWazn = JestDataWazn ? Partia.DataWazn.ToQDate() : QDate::currentDate();
    for (int i = 0; i < 4; ++i)
        Opisy[size_t(i)] = Partia.PodajSzczegol(101 + i);

    QString tytul;
    // A negative SklepId gives the plain title, otherwise the batch is called a replica; Status 0
    // adds that it is deleted. For TowId 12 and PMId 345, an existing batch with a negative
    // SklepId reads "Partia towaru [12/345]" in the default texts.
    if (Partia.SklepId < 0)
        tytul = (Partia.Status != 0 ? Tlumacz(u"TFmQORStstr_00004"_s, u"Partia "_s)
                                    : Tlumacz(u"TFmQORStstr_00003"_s, u"Usunięta partia "_s)) +
                Tlumacz(u"TFmQORStstr_00005"_s, u"towaru ["_s);
    else
        tytul = Tlumacz(u"TFmQORStstr"_s, u"Replika "_s) +
                (Partia.Status == 0 ? Tlumacz(u"TFmQORStstr_00001"_s, u"usuniętej "_s) : QString()) +
                Tlumacz(u"TFmQORStstr_00002"_s, u"partii towaru ["_s);
    setWindowTitle(tytul + QString::number(Partia.TowId) + u'/' + QString::number(Partia.PMId) + u']');
    Wykazy->UstawObrazElementu(Img, u"Partia"_s, Partia.Status == 0 ? u"ElementUsuniety"_s : QString(),
                               palette().color(backgroundRole()));

    // The chosen profile is held by reference, so the loaded list and the empty stand-by list must
    // both live until the last use of profil below. What later methods need from it is kept in
    // TrybUnikalnosci and TrybPaszportow.
    auto profile = WczytajProfilePrtMag(*Wykazy);
    TListaProfiliPrtMag pusta;
    TQORProfilPrtMag& profil = PodajProfilPrtMagWgIndeksu(profile ? *profile : pusta, nazwy.ObslugaPartii);
    TrybUnikalnosci = profil.UnikalnyNrPartii;
    TrybPaszportow = CzyProfilPaszportowRoslin(profil);
    const int szerokoscPaszportu = TQORBazaDanych::SkalujOdleglosc(210);
    // The passport buttons exist only in this mode, so code that looks them up by name must test
    // TrybPaszportow first, as ModyfikujPrzyciski does.
    if (TrybPaszportow) {
        LblNrPartii->setText(u"Nr partii / nr identyfikacyjny rośliny:"_s);
        LblNrPartii->setMinimumWidth(szerokoscPaszportu);
        nazwy.WczytajDanePaszportu(Wykazy, Partia);
        RejestrDostawcy = nazwy.RejestrDostawcy;
        KrajDostawcy = nazwy.KrajDostawcy;
        StatBar->AddButton(u"PaszportDostawcy"_s, u"Paszport dostawcy"_s, QKeySequence(u"Ctrl+D"_s), true);
        StatBar->AddButton(u"PaszportWlasny"_s, u"Paszport własny"_s, QKeySequence(u"Ctrl+W"_s), true);
    }
    for (int i = 0; i < 4; ++i) {
        const QString podpis = profil.DodOpisPartii[size_t(i)].trimmed();
        // A description without a caption in the profile is hidden together with its label. Its
        // value in Opisy stays as read from the batch, because both directions of the control
        // exchange skip hidden description fields, and it is written back unchanged.
        LblOpis[size_t(i)]->setVisible(!podpis.isEmpty());
        EdOpis[size_t(i)]->setVisible(!podpis.isEmpty());
        if (podpis.isEmpty())
            continue;
        if (TrybPaszportow) {
            // Passport captions stand whole; the label grows with a font wider than the design's.
            LblOpis[size_t(i)]->setMinimumWidth(szerokoscPaszportu - TQORBazaDanych::SkalujOdleglosc(2));
            LblOpis[size_t(i)]->setText(podpis + u':');
        } else
            UstawEtykieteOpisu(LblOpis[size_t(i)], podpis, TQORBazaDanych::SkalujOdleglosc(122));
    }
    resize(844, 411 + StatBar->sizeHint().height());
}

// Defined here because deleting the export configuration through its smart pointer needs the
// complete type TQORKonfigXls, which this file includes.
TFmQORStaraPrtMag::~TFmQORStaraPrtMag() = default;

// Fits a caption into a fixed width. The empty caption must not reach the division by its length;
// with a positive width it leaves by the early return, since its own width is 0.
void TFmQORStaraPrtMag::UstawEtykieteOpisu(QLabel* etykieta, const QString& tekst, int szerokosc)
{
    etykieta->setFixedWidth(szerokosc);
    const int tekstu = etykieta->fontMetrics().horizontalAdvance(tekst);
    if (tekstu < szerokosc) {
        etykieta->setText(tekst + u':');
        etykieta->setToolTip(QString());
        return;
    }
    // Cut by the average character width, so the colon still fits; the whole caption goes into the hint.
    const int srednia = std::max(1, tekstu / int(tekst.size()));
    // Rounds the number of characters to drop upwards, and the next line drops one more for the
    // colon. With 20 characters 160 pixels wide and a limit of 122, the average is 8, (160 - 122 +
    // 7) / 8 gives 5, and 14 characters remain before the colon. A caption exactly as wide as the
    // limit loses just the one character.
    const int usunac = (tekstu - szerokosc + srednia - 1) / srednia;
    etykieta->setText(tekst.left(std::max(0, int(tekst.size()) - usunac - 1)) + u':');
    etykieta->setToolTip(tekst);
}

// Editing needs all four: a negative SklepId, a batch that is not deleted, permission 89 and a
// window not opened as read-only. The same test guards enabling the controls, taking their values,
// the OK and passport buttons and the final write to the batch, so a new condition belongs here
// and not at those places.
bool TFmQORStaraPrtMag::CzyMoznaEdytowac() const
{
    return Partia.SklepId < 0 && Partia.Status != 0 && Wykazy->Baza->GetUprawnienia().Contains(89) && !TylkoOdczyt;
}

// Lists the fields whose text is computed by PodajTekstKontrolki. A new computed field needs an
// entry here and a branch there, otherwise the helper in DostosujKontrolke passes it over.
const std::vector<QLineEdit*> TFmQORStaraPrtMag::PolaTylkoDoOdczytu() const
{
    return {MEdStawka, MEdCenaZak, MEdDostarczono, MEdPozostalo, MEdRezerwacja, MEdDostepne};
}

// Formats the values straight from Partia, not from the editable copies. A purchase price that is
// not above zero is shown as an empty text, and only the price takes doWyswietlenia into account;
// the quantities are formatted the same way in both cases.
void TFmQORStaraPrtMag::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    if (kontrolka == MEdStawka)
        tekst = FormatujStawkeVat(Partia.Stawka, true);
    else if (kontrolka == MEdCenaZak)
        tekst = Partia.CenaZak > Currency() ? FormatujCene(doWyswietlenia, Partia.CenaZak) : QString();
    else if (kontrolka == MEdDostarczono)
        tekst = FormatujIlosc(3, false, Partia.Dostarczono);
    else if (kontrolka == MEdPozostalo)
        tekst = FormatujIlosc(3, false, Partia.Pozostalo);
    else if (kontrolka == MEdRezerwacja)
        tekst = FormatujIlosc(3, false, Partia.Rezerwacja);
    else if (kontrolka == MEdDostepne)
        tekst = FormatujIlosc(3, false, Partia.PodajDostepnaIlosc());
    else
        TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

// Carries state to one control: its text, whether it is enabled and, for the price, whether it is
// seen. The specific branches come before the general QLineEdit one, as the number, the delivery
// data and the price are line edits too and would otherwise be caught by it.
void TFmQORStaraPrtMag::DostosujKontrolke(QWidget* kontrolka)
{
    const bool edycja = CzyMoznaEdytowac();
    // Sets the text only for a field on the computed list. The name, warehouse and supplier fields
    // are not on it, so they keep the texts the constructor gave them.
    const auto pole = [&](QLineEdit* p) {
        for (QLineEdit* e : PolaTylkoDoOdczytu())
            if (e == p) {
                QString t;
                PodajTekstKontrolki(t, p, true);
                p->setText(t);
            }
    };
    if (kontrolka == EdNrPartii) {
        EdNrPartii->setText(NrPartii);
        EdNrPartii->setReadOnly(!edycja);
        EdNrPartii->setEnabled(edycja);
    } else if (kontrolka == CbDataWazn) {
        CbDataWazn->setChecked(JestDataWazn);
        CbDataWazn->setEnabled(edycja);
    } else if (kontrolka == DtpDataWazn) {
        DtpDataWazn->setDate(DataWazn);
        // The picker follows the check box as well as the right to edit, which is why
        // AkceptujKontrolke refreshes it after the box changes.
        DtpDataWazn->setEnabled(edycja && JestDataWazn);
    } else if (kontrolka == EdData) {
        EdData->setText(Partia.Data.Value() < 0.1 ? QString() : TdtTools::ToString(Partia.Data, TdtTools::dtfDate));
    } else if (kontrolka == EdNrDostawy) {
        EdNrDostawy->setText(Partia.NrDostawy);
    } else if (kontrolka == MEdCenaZak) {
        pole(MEdCenaZak);
        // Without permission 228 both the price and its label disappear, so the label does not
        // stand beside an empty place.
        const bool prawo = Wykazy->Baza->GetUprawnienia().Contains(228);
        MEdCenaZak->setVisible(prawo);
        LblCenaZak->setVisible(prawo);
    } else if (kontrolka == GrRozliczenia) {
        GrRozliczenia->SetRowCount(Partia.PodajLiczbePowiazan());
        OdswiezStany();
        GrRozliczenia->Repaint();
    } else if (auto* p = qobject_cast<QLineEdit*>(kontrolka)) {
        pole(p);
        for (int i = 0; i < 4; ++i)
            if (p == EdOpis[size_t(i)] && !p->isHidden()) {
                p->setText(Opisy[size_t(i)]);
                p->setEnabled(edycja);
            }
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

// Takes the value of one control into the members, trimming the texts; Partia is not touched, so
// cancelling needs no undo. When editing is not allowed the members keep what was read from the
// batch.
void TFmQORStaraPrtMag::AkceptujKontrolke(QWidget* kontrolka)
{
    if (CzyMoznaEdytowac()) {
        if (kontrolka == EdNrPartii)
            NrPartii = EdNrPartii->text().trimmed();
        else if (kontrolka == CbDataWazn) {
            JestDataWazn = CbDataWazn->isChecked();
            // Refreshing the picker puts DataWazn back into it. While all controls are being
            // accepted, that would overwrite a date the user has typed but that has not been taken
            // yet, so the refresh is left out.
            if (!AkceptacjaWszystkich)
                DostosujKontrolke(DtpDataWazn);
        } else if (kontrolka == DtpDataWazn) {
            // With the box off the last date stays in DataWazn, so ticking the box again brings
            // that date back.
            if (JestDataWazn)
                DataWazn = DtpDataWazn->date();
        } else
            for (int i = 0; i < 4; ++i)
                if (kontrolka == EdOpis[size_t(i)] && !EdOpis[size_t(i)]->isHidden())
                    Opisy[size_t(i)] = EdOpis[size_t(i)]->text().trimmed();
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORStaraPrtMag::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    bar->ButtonByName(u"OK"_s).SetEnabled(CzyMoznaEdytowac());
    if (TrybPaszportow)
        for (const QString& n : {u"PaszportDostawcy"_s, u"PaszportWlasny"_s})
            bar->ButtonByName(n).SetEnabled(CzyMoznaEdytowac());
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORStaraPrtMag::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    const QString n = przycisk->GetName();
    if (n == u"OK"_s) {
        if (!akcjaDozwolona || !CzyMoznaEdytowac())
            return false;
        // Both checks read the members, so the controls have to be accepted first. The window
        // closes only when the number and the passport checks pass; otherwise false is returned
        // and it stays open with the user's entries.
        AkceptujWszystkieKontrolki();
        if (!SprawdzUnikalnoscNrPartii() || !SprawdzPaszport())
            return false;
        // Result 1 is the one Zarejestruj reads as a request to save; Anuluj closes with 2.
        UstawWynikModalny(1);
        return true;
    }
    if (n == u"PaszportDostawcy"_s || n == u"PaszportWlasny"_s) {
        if (!akcjaDozwolona || !TrybPaszportow || !CzyMoznaEdytowac())
            return false;
        WypelnijPaszport(n == u"PaszportDostawcy"_s);
        return true;
    }
    if (n == u"Anuluj"_s) {
        if (!akcjaDozwolona)
            return false;
        UstawWynikModalny(2);
        return true;
    }
    if (n == u"Etykieta"_s) {
        if (!akcjaDozwolona)
            return false;
        AkceptujWszystkieKontrolki();
        DrukujEtykiete();
        return true;
    }
    if (n == u"Drukuj"_s) {
        if (!akcjaDozwolona)
            return false;
        PokazMenuDrukuj();
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Mode 0 skips the check, 2 refuses a number already in use, and other modes let the user decide.
// An empty number passes, and so does one equal to the batch's present number, since a search
// could find this very batch. On refusal the number field is brought up for correction.
bool TFmQORStaraPrtMag::SprawdzUnikalnoscNrPartii()
{
    const QString nr = NrPartii.trimmed();
    if (TrybUnikalnosci == 0 || nr.isEmpty() || TxTools::Compare(nr, Partia.NrPartii.trimmed(), true) == 0)
        return true;
    QString inna;
    if (TNazwyPartii::CzyNrPartiiWolny(Wykazy, nr, inna))
        return true;
    if (TrybUnikalnosci == 2) {
        TxTools::MsgBox(Tlumacz(u"TFmQORStSprawdzUstr"_s, u"Nr partii już użyty dla partii ["_s) + inna + u']',
                        Tlumacz(u"dzUTxToolsMsgBoxstrc_str"_s, u"Nieunikalny nr partii"_s), TxTools::mbIconWarning);
        PokazKontrolke(EdNrPartii);
        return false;
    }
    if (TxTools::MsgBox(Tlumacz(u"TFmQORStSprawdzUstr_00001"_s, u"Czy na pewno zapisać?"_s),
                        Tlumacz(u"UifTxToolsMsgBoxstrc_str"_s, u"Nieunikalny nr partii"_s), 0x134) == 6)
        return true;
    PokazKontrolke(EdNrPartii);
    return false;
}

// Matters only in passport mode with an empty number. A supplier's passport must have the plant's
// number, so saving is refused; for an own passport the user may agree to have a number assigned
// on saving, which NadajNumerWgFormatu requests. If neither passport was filled in, an empty
// number passes.
bool TFmQORStaraPrtMag::SprawdzPaszport()
{
    if (TrybPaszportow && NrPartii.trimmed().isEmpty()) {
        if (PaszportDostawcy) {
            TxTools::MsgBox(u"Nie podano nr identyfikacyjnego rośliny."_s, u"Brak nr partii"_s,
                            TxTools::mbIconWarning);
            return false;
        }
        if (PaszportWlasny) {
            if (TxTools::MsgBox(u"Nie podano nr identyfikacyjnego rośliny.\nPodczas zapisu zostanie nadany nr wg "
                                "formatu numerów partii.\nKontynuować?"_s,
                                u"Brak nr partii"_s, TxTools::mbYesNo | TxTools::mbIconWarning) != 6)
                return false;
            Partia.NadajNumerWgFormatu = true;
            return true;
        }
    }
    // Cleared on the ordinary path, so that a request left from an earlier attempt does not assign
    // a number after the user has typed one.
    Partia.NadajNumerWgFormatu = false;
    return true;
}

// Writes into the description fields, not into Opisy; the texts reach the members when the
// controls are accepted. Field 1 gets country and register, for example "PL - 123", and field 3
// the kind of passport. Exactly one of the two passport flags is true afterwards, and
// SprawdzPaszport chooses its rule by them.
void TFmQORStaraPrtMag::WypelnijPaszport(bool dostawcy)
{
    if (dostawcy) {
        EdOpis[0]->setText(KrajDostawcy + u" - "_s + RejestrDostawcy);
        EdOpis[2]->setText(u"Paszport dostawcy"_s);
    } else {
        const auto parametr = [this](int numer) {
            // A parameter that is not found counts as an empty text, so the description is still
            // put together around the dash.
            const TMCfgParam* p = Wykazy->PodajParametr(numer, false);
            return p != nullptr ? p->GetAsString() : QString();
        };
        EdOpis[0]->setText(parametr(408) + u" - "_s + parametr(415));
        EdOpis[2]->setText(u"Paszport własny"_s);
    }
    const QString kraj = TNazwyPartii::KodKrajuPochodzenia(Wykazy, Partia.TowId);
    // An unknown country of origin leaves whatever the user already has in the second description.
    if (!kraj.isEmpty())
        EdOpis[1]->setText(kraj);
    PaszportDostawcy = dostawcy;
    PaszportWlasny = !dostawcy;
}

void TFmQORStaraPrtMag::PrzepiszZmiany()
{
    Partia.NrPartii = NrPartii;
    Partia.DataWazn = JestDataWazn ? TDateTime::FromQDate(DataWazn) : TDateTime();
    for (int i = 0; i < 4; ++i)
        Partia.UstawSzczegol(101 + i, Opisy[size_t(i)]);
}

void TFmQORStaraPrtMag::DrukujEtykiete()
{
    DrukujEtykietePartii(Partia);
}

// Settlements grid.

void TFmQORStaraPrtMag::OdswiezStany()
{
    FStany = PodajStanyPartii(Partia);
}

// Goes from a section's index to the column code through its name, so sections need not stand in
// the order of Kolumny. A missing section or an unknown name counts as code 2, the document date.
int TFmQORStaraPrtMag::PodajKodKolumny(int kolumna) const
{
    const TMSection* s = HdRozliczenia->GetSections().GetItem(kolumna);
    if (s == nullptr)
        return 2;
    const int k = IndeksKolumnySiatki(Kolumny, s->GetName());
    return k >= 0 ? k : 2;
}

// Used for painting, copying and the export alike, so all three give the same text. A position
// outside the grid gives an empty text, and a row with no computed state yet gets a default pair
// instead of reading past the end of FStany.
QString TFmQORStaraPrtMag::GrRozliczeniaGetText(int kolumna, int wiersz) const
{
    if (wiersz < 0 || wiersz >= Partia.PodajLiczbePowiazan() || HdRozliczenia->GetSections().GetItem(kolumna) == nullptr)
        return {};
    const TQORRozPrtMag* r = Partia.PodajPowiazanie(wiersz);
    if (r == nullptr)
        return {};
    const auto stan = size_t(wiersz) < FStany.size() ? FStany[size_t(wiersz)] : std::pair<Currency, Currency>();
    return ArkuszPartii::TekstRozliczenia(*r, PodajKodKolumny(kolumna), stan);
}

QString TFmQORStaraPrtMag::NazwaKolumnyZKodu(int kod)
{
    if (kod < 0 || kod > 7)
        return Tlumacz(u"TFmQORStKodKol2Areturn_00008"_s, u"DataDok"_s);
    return Tlumacz(IdKodu(u"TFmQORStKodKol2Areturn"_s, kod), QString::fromUtf16(Kolumny[kod].Nazwa));
}

// Turns the stored sort column back into its code, ignoring case. The names compared are
// translated under other ids than in NazwaKolumnyZKodu, so both translations of a column must
// agree for the stored choice to be found. Anything else, including a missing setting, sorts by
// document date.
int TFmQORStaraPrtMag::KodKolumnyZNazwy(const QString& nazwa)
{
    for (int kod = 0; kod < 8; ++kod)
        if (QString::compare(nazwa, Tlumacz(IdKodu(u"mQORStAnsiStriifAKolumna"_s, kod),
                                            QString::fromUtf16(Kolumny[kod].Nazwa)),
                             Qt::CaseInsensitive) == 0)
            return kod;
    return 2;
}

void TFmQORStaraPrtMag::SortujRozliczenia(int kod)
{
    // Remembered before the early return, so that the column is still saved with the window's
    // settings when there are fewer than two rows to sort.
    KodSortowania = kod;
    if (Partia.PodajLiczbePowiazan() < 2)
        return;
    SortujRozliczeniaPartii(Partia, kod, Rosnaco);
    OdswiezStany();
    TMSections& sekcje = HdRozliczenia->GetSections();
    sekcje.BeginUpdate();
    // Puts the arrow on the sorted column and removes it from the others: image 11 for ascending,
    // 10 for descending, -1 for none.
    for (int i = 0; i < sekcje.GetCount(); ++i)
        sekcje.GetItem(i)->SetSecondImageIndex(PodajKodKolumny(i) == kod ? (Rosnaco ? 11 : 10) : -1);
    sekcje.EndUpdate();
}

void TFmQORStaraPrtMag::HdRozliczeniaSectionClick(int sekcja)
{
    const int kod = PodajKodKolumny(sekcja);
    // Clicking the current column reverses it, a different one starts descending. With code 2
    // sorted, a click on code 3 sorts it descending and a second click ascending.
    Rosnaco = kod == KodSortowania ? !Rosnaco : false;
    const int wiersz = GrRozliczenia->GetRow();
    SortujRozliczenia(kod);
    GrRozliczenia->Repaint();
    // The selection keeps its row number, not its settlement: after sorting, the same row may show
    // another document.
    if (wiersz >= 0 && wiersz < GrRozliczenia->GetRowCount())
        GrRozliczenia->SetRow(wiersz);
}

// Selects the settlement of the document the window was opened for. One document can have several
// entries, so DokId is compared together with Kolejnosc. It needs the final sort order, since the
// row found is only a position; without a match the selection stays as it is.
void TFmQORStaraPrtMag::UstawWierszDokumentu()
{
    for (int i = 0; i < Partia.PodajLiczbePowiazan(); ++i) {
        const TQORRozPrtMag* r = Partia.PodajPowiazanie(i);
        if (r != nullptr && r->DokId == DokId && r->Kolejnosc == Kolejnosc) {
            GrRozliczenia->SetRow(i);
            return;
        }
    }
}

void TFmQORStaraPrtMag::GrRozliczeniaCellClick(int kolumna, int wiersz, const QPoint& punkt)
{
    // The text is taken when the menu opens, so the command copies the cell that was clicked even
    // though it runs later. The copy command has to stay the first action in PopMen, as it is
    // enabled by position.
    ZapamietanyTekst = GrRozliczeniaGetText(kolumna, wiersz);
    PopMen->actions().constFirst()->setEnabled(!ZapamietanyTekst.isEmpty());
    PopMen->popup(punkt);
}

void TFmQORStaraPrtMag::KopiujWartoscKomorkiClick()
{
    if (!ZapamietanyTekst.isEmpty())
        QApplication::clipboard()->setText(ZapamietanyTekst);
}

void TFmQORStaraPrtMag::PokazMenuDrukuj()
{
    StatBar->ButtonByName(u"Drukuj"_s).DoPopupMenu(PopMenDrukuj);
}

// Export.

TQORKonfigXls& TFmQORStaraPrtMag::PodajKonfiguracjeXls()
{
    if (!FKonfiguracjaXls) {
        FKonfiguracjaXls = std::make_unique<TQORKonfigXls>(Wykazy);
        FKonfiguracjaXls->WczytajUstawienia();
    }
    return *FKonfiguracjaXls;
}

// Created on first use and owned by the window. The result can be null, which callers must check;
// a failed attempt is not remembered, so the next call tries again.
TPocztaWykazu* TFmQORStaraPrtMag::PodajModulPoczty()
{
    if (!FPoczta)
        FPoczta = TPocztaWykazu::Utworz(Wykazy);
    return FPoczta.get();
}

ArkuszPartii::TDane TFmQORStaraPrtMag::ZbierzDaneEksportu() const
{
    ArkuszPartii::TDane d;
    d.NrPartii = NrPartii;
    d.Data = TdtTools::ToString(Wykazy->Baza->PobierzCzasSerwera(), TdtTools::dtfDate);
    d.Towar = EdTowNazwa->text();
    d.Magazyn = EdMagazyn->text();
    d.Dostawca = EdDostawca->text();
    QList<int> sekcje;
    // Walks the visible sections in display order. Their indexes are kept in sekcje so that
    // titles, codes and the cells of each row line up; hidden columns stay out of the sheet.
    for (int n = 0; n < HdRozliczenia->GetVisibleCount(); ++n) {
        const int s = HdRozliczenia->GetVisibleSection(n);
        sekcje << s;
        d.Tytuly << HdRozliczenia->GetSections().GetItem(s)->GetTitle();
        d.Kody << PodajKodKolumny(s);
    }
    const int ile = GrRozliczenia->GetRowCount();
    d.Wiersze.reserve(size_t(ile));
    for (int w = 0; w < ile; ++w) {
        QStringList wiersz;
        for (int s : sekcje)
            wiersz << GrRozliczeniaGetText(s, w);
        d.Wiersze.push_back(std::move(wiersz));
    }
    return d;
}

// Writes the sheet from data collected beforehand, so the work under the progress window does not
// read the grid. An unfinished run ends here with an empty path, which means nothing is opened or
// sent. The file may be opened and, in mode 5, also attached to a mail.
void TFmQORStaraPrtMag::EksportujDoXls(int tryb)
{
    EksportNaEmail = tryb == 5;
    // A mail goes only with the file this very export wrote.
    SciezkaEksportu.clear();
    const ArkuszPartii::TDane dane = ZbierzDaneEksportu();
    const TQORKonfigXls& konfiguracja = PodajKonfiguracjeXls();
    const bool naEmail = EksportNaEmail;
    ArkuszPartii::TWynik wynik;
    const bool koniec = WykonajZPostepem(Wykazy, true, nullptr, [&](TPostep& postep) {
        wynik = ArkuszPartii::ZapiszArkuszPartii(dane, konfiguracja, naEmail, &postep);
    });
    if (!koniec)
        return;
    SciezkaEksportu = wynik.Plik;
    if (wynik.Otworz && !SciezkaEksportu.isEmpty())
        OtwarcieEksportu::Otworz(SciezkaEksportu);
    if (!EksportNaEmail || SciezkaEksportu.isEmpty())
        return;
    TPocztaWykazu* poczta = PodajModulPoczty();
    if (poczta == nullptr)
        return;
    const QString tresc = u"Lista partii towaru "_s + EdTowNazwa->text();
    poczta->WstepnieFormatujWiadomosc();
    poczta->OdczytajKonfiguracje(false);
    poczta->UstawTypDokumentu(u"Lista partii"_s);
    poczta->UstawTemat(tresc);
    poczta->UstawTresc(tresc);
    poczta->UstawAdresKontrahenta(-1);
    poczta->DodajZalacznik(SciezkaEksportu);
    poczta->WyslijEmail();
}

// The mail module belongs to this window and goes away with it, so closing is refused while a
// message is still being sent.
bool TFmQORStaraPrtMag::FormCloseQuery()
{
    if (FPoczta && FPoczta->CzyWysyla()) {
        TxTools::MsgBox(u"Aktywne okno wysyłania wiadomości Email, zamknij okno wiadomości."_s, u"Uwaga"_s,
                        TxTools::mbIconWarning);
        return false;
    }
    return TFmQORWDDlgBase::FormCloseQuery();
}

// Entry.

void TFmQORStaraPrtMag::Zarejestruj()
{
    // The callback returns true only when the changes were written into the batch, so the caller
    // can tell whether there is anything to save. The window lives on the stack and works on the
    // caller's own object through a reference.
    UstawOknoPartii([](TQORPrtMag& partia, int dokId, int kolejnosc, bool tylkoOdczyt) {
        TFmQORStaraPrtMag okno(nullptr, partia, dokId, kolejnosc, tylkoOdczyt);
        okno.WczytajUstawienia(KluczOkna);
        UstawieniaWykazow::WczytajOpcjeWykazow();
        QString nazwa;
        bool rosnaco = false;
        UstawieniaWykazow::WczytajKolumnyNaglowka(*okno.HdRozliczenia, KluczOkna, nazwa, rosnaco, true);
        // Nothing stored: the newest document first.
        okno.Rosnaco = nazwa.isEmpty() ? false : rosnaco;
        // The order matters: this call sets the number of grid rows, the sort then settles which
        // settlement stands in which row, and only after that can the row of the opening document
        // be looked up.
        okno.DostosujWszystkieKontrolki();
        okno.SortujRozliczenia(KodKolumnyZNazwy(nazwa));
        okno.GrRozliczenia->Repaint();
        okno.UstawWierszDokumentu();
        const auto zapisz = [&okno] {
            okno.ZapiszUstawienia(KluczOkna);
            UstawieniaWykazow::ZapiszKolumnyNaglowka(*okno.HdRozliczenia, KluczOkna,
                                                    NazwaKolumnyZKodu(okno.KodSortowania), okno.Rosnaco, nullptr);
        };
        bool wynik = false;
        try {
            // The right to edit is tested again after closing, so result 1 alone is not enough to
            // change the batch.
            wynik = okno.ShowModal() == 1 && okno.CzyMoznaEdytowac();
            if (wynik)
                okno.PrzepiszZmiany();
        } catch (...) {
            // Placement, columns and sorting are stored on this path too, so an error does not
            // lose them; the exception then goes on to the caller.
            zapisz();
            throw;
        }
        zapisz();
        return wynik;
    });
}
