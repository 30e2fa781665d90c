/*
 * Edits the fonts, row heights and page options of a dynamic printout, separately for its graphic
 * and text forms, and previews a sample band with them. Ustawienia is the working copy: Pokaz
 * fills it from the registry, DostosujKontrolke shows its values and AkceptujKontrolke takes them
 * back. Font choices and restored defaults change only this copy, and the OK button is what writes
 * it to the registry. The preview applies one form's font and row height to BLiniaRap, a band
 * built once in the constructor.
 */
#include "dialogs/ui/FmQorKonfWydrukDynamiczny.h"

#include "exchange/WydrukZPodgladem.h"
#include "framework/Liczby.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MPrintDocument.h"
#include "platform/korvel/MPrinter.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QComboBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{
// Default texts contain Polish letters, so they are read as UTF-8, while the ids are plain ASCII.
QString TekstWydruku(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorKWDR_001"_s, QString::fromLatin1(id),
                                QString::fromUtf8(domyslny));
}

QString TakNie(bool wartosc)
{
    return wartosc ? TekstWydruku("Tak", "Tak") : TekstWydruku("Nie", "Nie");
}

QComboBox* ListaUstawien(QWidget* rodzic, const char* nazwa, const QStringList& pozycje)
{
    auto* l = new QComboBox(rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    l->addItems(pozycje);
    return l;
}
} // namespace

// Builds one tab and hands its widgets back through the reference parameters, so the same code
// fills the graphic and the text members. PGKonfiguracja must already exist, as it is the page's
// parent.
QWidget* TFmQorKonfWydrukDynamiczny::Strona(const char* nazwa, const char* przedrostek,
                                            QToolButton*& przycisk, QLineEdit*& wysokosc,
                                            QToolButton*& podglad, TOpisCzcionki& opis)
{
    auto* strona = new QWidget(PGKonfiguracja);
    strona->setObjectName(QString::fromLatin1(nazwa));
    auto* uklad = new QFormLayout(strona);
    // The prefix goes into most object names: "Gr" gives SBGrKonfigFont and LblGrCzcionka. A few
    // names do not follow the pattern and are picked by comparing with "Gr"; another prefix gets
    // the text tab's names.
    const QString p = QString::fromLatin1(przedrostek);
    przycisk = new QToolButton(strona);
    przycisk->setObjectName(u"SB"_s + p + u"KonfigFont"_s);
    przycisk->setText(u"..."_s);
    uklad->addRow(TekstWydruku("LblKonfigFont", "Konfiguracja czcionek:"), przycisk);
    // Adds a captioned row whose value label shows a dash until PokazCzcionke fills it.
    auto wartosc = [&](const QString& nazwaEtykiety, const char* id, const char* tekst) {
        auto* l = new QLabel(u"-"_s, strona);
        l->setObjectName(nazwaEtykiety);
        uklad->addRow(TekstWydruku(id, tekst), l);
        return l;
    };
    opis.Czcionka = wartosc(u"Lbl"_s + p + u"Czcionka"_s, "LblCzcionka", "Czcionka:");
    opis.Rozmiar = wartosc(u"Lbl"_s + p + u"Rozmiar"_s, "LblRozmiar", "Rozmiar:");
    opis.Kolor = wartosc(p == u"Gr"_s ? u"PanKolor"_s : u"PanTxtColor"_s, "LblKolor", "Kolor:");
    // This label serves as a colour swatch: it has no text, paints its background from the
    // palette, and needs a fixed size because an empty label would otherwise shrink away.
    opis.Kolor->setText(QString());
    opis.Kolor->setAutoFillBackground(true);
    opis.Kolor->setFixedSize(40, 16);
    opis.Pogrubienie = wartosc(u"Lbl"_s + p + u"Pogrubienie"_s, "LblPogrubienie", "Pogrubienie:");
    opis.Pochylenie = wartosc(u"Lbl"_s + p + u"Pochylenie"_s, "LblKursywa", "Kursywa:");
    opis.Podkreslenie = wartosc(u"Lbl"_s + p + u"Podkreslenie"_s, "LblPodkreslenie", "Podkreślenie:");
    opis.Przekreslenie = wartosc(u"Lbl"_s + p + u"Przekreslenie"_s, "LblPrzekreslenie", "Przekreślenie:");
    wysokosc = new QLineEdit(strona);
    wysokosc->setObjectName(p == u"Gr"_s ? u"EdWysokoscWiersza"_s : u"EdTxtWysokoscWiersza"_s);
    // The validator limits typing to whole numbers from 0 to 9999 but still lets the field be
    // empty; AkceptujKontrolke deals with that case.
    wysokosc->setValidator(new QIntValidator(0, 9999, wysokosc));
    uklad->addRow(TekstWydruku("LblWysokoscWiersza", "Wysokość wiersza:"), wysokosc);
    PowiazZmiane(wysokosc);
    podglad = new QToolButton(strona);
    podglad->setObjectName(p == u"Gr"_s ? u"SBPodglad"_s : u"SBTxtPodglad"_s);
    podglad->setText(u"..."_s);
    // Stays disabled until UstawWykazy supplies the object that printing needs.
    podglad->setEnabled(false);
    uklad->addRow(TekstWydruku("LblPodglad", "Podgląd pasma wydruku:"), podglad);
    return strona;
}

TFmQorKonfWydrukDynamiczny::TFmQorKonfWydrukDynamiczny(QWidget* owner) : TFmQORWDDlgBase(owner)
{
    setObjectName(u"FmQorKonfWydrukDynamiczny"_s);
    setWindowTitle(TekstWydruku("Caption", "Ustawienia wydruk dynamiczny"));
    UstawRamkeStala();
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(8, 8, 8, 4);
    PGKonfiguracja = new QTabWidget(PodajObszar());
    PGKonfiguracja->setObjectName(u"PGKonfiguracja"_s);
    PGKonfiguracja->addTab(Strona("TSGraficzny", "Gr", SBGrKonfigFont, EdWysokoscWiersza, SBPodglad, OpisGr),
                           TekstWydruku("TSGraficznyCaption", "Wydruk graficzny"));
    PGKonfiguracja->addTab(
        Strona("TSTekstowy", "Txt", SBTxtKonfigFont, EdTxtWysokoscWiersza, SBTxtPodglad, OpisTxt),
        TekstWydruku("TSTekstowyCaption", "Wydruk tekstowy"));
    uklad->addWidget(PGKonfiguracja, 1);
    auto* dol = new QFormLayout;
    // The items come from one translated text split at line breaks, and later code uses only their
    // index: 0 is landscape and 1 portrait. A translation must keep both lines in this order.
    CbOrientacja = ListaUstawien(PodajObszar(), "CbOrientacja",
                                 TekstWydruku("CbOrientacjaItems", "Pozioma\nPionowa").split(u'\n'));
    // Here index 0 means no and 1 means yes, so the true value sits at 1, unlike in the
    // orientation list, where it sits at 0.
    CbKolorujCo2Wiersz =
        ListaUstawien(PodajObszar(), "CbKolorujCo2Wiersz", TekstWydruku("CbNieTak", "nie\ntak").split(u'\n'));
    CbWersja = ListaUstawien(PodajObszar(), "CbWersja", TekstWydruku("CbNieTak", "nie\ntak").split(u'\n'));
    dol->addRow(TekstWydruku("LblOrientacja", "Orientacja strony:"), CbOrientacja);
    dol->addRow(TekstWydruku("LblKolorujCo2Wiersz", "Koloruj co drugi wiersz:"), CbKolorujCo2Wiersz);
    dol->addRow(TekstWydruku("LblWersja", "Pasmo wersja widoczne:"), CbWersja);
    uklad->addLayout(dol);
    for (QComboBox* l : {CbOrientacja, CbKolorujCo2Wiersz, CbWersja})
        PowiazZmiane(l);
    // The handlers pass references into Ustawienia, so each one edits or previews the current
    // values of its own form.
    PowiazPrzycisk(SBGrKonfigFont, [this] { WybierzCzcionke(Ustawienia.Graficzny); });
    PowiazPrzycisk(SBTxtKonfigFont, [this] { WybierzCzcionke(Ustawienia.Tekstowy); });
    PowiazPrzycisk(SBPodglad, [this] { PokazPodgladPasma(Ustawienia.Graficzny); });
    PowiazPrzycisk(SBTxtPodglad, [this] { PokazPodgladPasma(Ustawienia.Tekstowy); });
    // Run once per window: it adds columns, rows and fields to BLiniaRap without clearing what is
    // there.
    ZbudujPasmo();
    StatBar->AddButton(u"OK"_s, TekstWydruku("StatBarButtons1Text_00005", "Zapis i wyjście"),
                       QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, TekstWydruku("StatBarButtons1Text_00006", "Zamknij bez zapisu"),
                       QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(u"Przywroc"_s, TekstWydruku("StatBarButtons1Text_00007", "Ustaw domyślne"),
                       QKeySequence(Qt::Key_F3));
    PrzetlumaczPrzyciski(u"QorWyDok_FQorKWDR_001"_s, PrzyciskiPol());
    resize(276 + 40, 451 + 40);
}

// Opens the font dialog preset to c and copies the choice back. As c refers into Ustawienia, the
// new font applies to the next preview at once but reaches the registry only with OK. Colour and
// row height are not part of a QFont and stay as they were.
void TFmQorKonfWydrukDynamiczny::WybierzCzcionke(TUstawieniaWydrukuDynamicznego::TCzcionka& c)
{
    QFont f(c.Nazwa, c.Rozmiar);
    f.setBold(c.Pogrubienie);
    f.setItalic(c.Kursywa);
    f.setUnderline(c.Podkreslenie);
    f.setStrikeOut(c.Przekreslenie);
    bool ok = false;
    const QFont wybrana = QFontDialog::getFont(&ok, f, this);
    // A cancelled dialog keeps the font as it was.
    if (ok) {
        c.Nazwa = wybrana.family();
        c.Rozmiar = wybrana.pointSize();
        c.Pogrubienie = wybrana.bold();
        c.Kursywa = wybrana.italic();
        c.Podkreslenie = wybrana.underline();
        c.Przekreslenie = wybrana.strikeOut();
    }
    PokazUstawienia();
}

void TFmQorKonfWydrukDynamiczny::PokazCzcionke(const TOpisCzcionki& opis,
                                               const TUstawieniaWydrukuDynamicznego::TCzcionka& c)
{
    opis.Czcionka->setText(c.Nazwa);
    opis.Rozmiar->setText(QString::number(c.Rozmiar));
    // The palette is copied, changed and set back so that only the background role differs. A
    // Kolor of 0xFF8000, for example, gives red 0, green 128 and blue 255.
    QPalette paleta = opis.Kolor->palette();
    // The stored colour is the window system's: red in the low byte.
    paleta.setColor(QPalette::Window, QColor(c.Kolor & 0xFF, (c.Kolor >> 8) & 0xFF, (c.Kolor >> 16) & 0xFF));
    opis.Kolor->setPalette(paleta);
    opis.Pogrubienie->setText(TakNie(c.Pogrubienie));
    opis.Pochylenie->setText(TakNie(c.Kursywa));
    opis.Podkreslenie->setText(TakNie(c.Podkreslenie));
    opis.Przekreslenie->setText(TakNie(c.Przekreslenie));
}

// Font descriptions are plain labels and are written directly; the editable controls go through
// DostosujKontrolke, so a value is put into its control in one place.
void TFmQorKonfWydrukDynamiczny::PokazUstawienia()
{
    PokazCzcionke(OpisGr, Ustawienia.Graficzny);
    PokazCzcionke(OpisTxt, Ustawienia.Tekstowy);
    // The casts give the list a single element type, since it mixes line edits and combo boxes.
    for (QWidget* k : {static_cast<QWidget*>(EdWysokoscWiersza), static_cast<QWidget*>(EdTxtWysokoscWiersza),
                       static_cast<QWidget*>(CbOrientacja), static_cast<QWidget*>(CbKolorujCo2Wiersz),
                       static_cast<QWidget*>(CbWersja)})
        DostosujKontrolke(k);
}

// Mirror of AkceptujKontrolke: a new setting needs a branch in both and an entry in the list in
// PokazUstawienia. The base class is called for every control, including those without a branch
// here.
void TFmQorKonfWydrukDynamiczny::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdWysokoscWiersza)
        EdWysokoscWiersza->setText(QString::number(Ustawienia.Graficzny.WysokoscWiersza));
    else if (kontrolka == EdTxtWysokoscWiersza)
        EdTxtWysokoscWiersza->setText(QString::number(Ustawienia.Tekstowy.WysokoscWiersza));
    else if (kontrolka == CbOrientacja)
        CbOrientacja->setCurrentIndex(Ustawienia.OrientacjaPozioma ? 0 : 1);
    else if (kontrolka == CbWersja)
        CbWersja->setCurrentIndex(Ustawienia.PasmoWersja ? 1 : 0);
    else if (kontrolka == CbKolorujCo2Wiersz)
        CbKolorujCo2Wiersz->setCurrentIndex(Ustawienia.KolorujCo2Wiersz ? 1 : 0);
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQorKonfWydrukDynamiczny::AkceptujKontrolke(QWidget* kontrolka)
{
    // An empty field takes the default, which is also written into the control: blanks in the
    // graphic height become 45, in the text height 52. Other text is converted as it stands, so
    // "60" is stored as 60.
    auto wysokosc = [](QLineEdit* e, int domyslna, int& cel) {
        if (e->text().trimmed().isEmpty())
            e->setText(QString::number(domyslna));
        // Read as every number field reads: a number the edit's range cannot hold is refused with the
        // catalogue's word rather than stored as 0.
        cel = int(ZamienTekstNaLiczbe(e->text(), 0, ZnakNieujemny, Currency::FromInt(10000)).Trunc());
    };
    if (kontrolka == EdWysokoscWiersza)
        wysokosc(EdWysokoscWiersza, 45, Ustawienia.Graficzny.WysokoscWiersza);
    else if (kontrolka == EdTxtWysokoscWiersza)
        wysokosc(EdTxtWysokoscWiersza, 52, Ustawienia.Tekstowy.WysokoscWiersza);
    else if (kontrolka == CbOrientacja)
        Ustawienia.OrientacjaPozioma = CbOrientacja->currentIndex() == 0;
    else if (kontrolka == CbWersja)
        Ustawienia.PasmoWersja = CbWersja->currentIndex() == 1;
    else if (kontrolka == CbKolorujCo2Wiersz)
        Ustawienia.KolorujCo2Wiersz = CbKolorujCo2Wiersz->currentIndex() == 1;
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

bool TFmQorKonfWydrukDynamiczny::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s)) {
        if (!akcjaDozwolona)
            return false;
        // Takes over the controls' values before saving; in the other order, a height still only
        // in its field would be missing from the registry.
        AkceptujWszystkieKontrolki();
        Ustawienia.ZapiszDoRejestru();
        UstawWynikModalny(1);
        return true;
    }
    if (przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        // Closes without touching the registry, so font choices and restored defaults made in this
        // window are dropped with it.
        UstawWynikModalny(2);
        return true;
    }
    if (przycisk->HasName(u"Przywroc"_s)) {
        if (!akcjaDozwolona)
            return false;
        // Resets only the working copy; PokazUstawienia then refreshes the labels and controls,
        // and the user still has to press OK to keep the defaults.
        Ustawienia.UstawDomyslne();
        PokazUstawienia();
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Lays out the sample band as a grid of six columns and nine rows: a header line, a data line and
// a sum line, with narrow strips of 3 between them for the frames. Fields are placed by index into
// the two lists below, so inserting an entry shifts the numbers used further down.
void TFmQorKonfWydrukDynamiczny::ZbudujPasmo()
{
    BLiniaRap.SetTextCondensed(true);
    const std::pair<const char*, int> kolumny[] = {{"HMargines0", 10},  {"_CRamka1", 3},
                                                   {"HSLp", 77},        {"_CRamka2", 3},
                                                   {"HSWartBase", 176}, {"_CRWartBase", 3}};
    for (const auto& [nazwa, szerokosc] : kolumny)
        BLiniaRap.AddColumn(QLatin1String(nazwa), szerokosc);
    const std::pair<const char*, int> wiersze[] = {{"VSSkip", 52},  {"_RRamka1", 3}, {"VSNagl", 55},
                                                   {"_RRamka2", 3}, {"VSSkip1", 14}, {"_RRamka3", 3},
                                                   {"VSLinia", 45}, {"_RRamka4", 3}, {"VSSuma", 45}};
    for (const auto& [nazwa, wysokosc] : wiersze)
        BLiniaRap.AddRow(QLatin1String(nazwa), wysokosc);
    // PokazPodgladPasma finds this style by its name and overwrites the font, so the name must
    // stay even when the font is no longer Arial 8.
    TMPrintStyle& styl = BLiniaRap.AddStyle(u"Arial8K"_s);
    styl.SetFont(u"Arial"_s, 8);
    styl.SetSpacing(1.0);
    styl.SetMargins(0.2, 0.1, 0.2, 0.1);

    // Turns the column and row indexes into names and returns the new field for further setup:
    // column 4 and row 6 mean HSWartBase and VSLinia.
    auto pole = [this](const char* nazwa, int kolumna, int wiersz, const QString& tekst, bool zeStylem) {
        TMPrintField& f = BLiniaRap.AddField(QLatin1String(nazwa), BLiniaRap.Column(kolumna).Name,
                                             BLiniaRap.Row(wiersz).Name);
        f.SetText(tekst);
        if (zeStylem)
            f.Style = u"Arial8K"_s;
        return &f;
    };
    const QString lp = TekstWydruku("BLiniaRapLp", "Lp");
    const QString nazwa = TekstWydruku("BLiniaRapNazwa", "Nazwa");
    pole("NLp", 2, 2, lp, true)->Alignment = 1;
    pole("NNazwa", 4, 2, nazwa, true)->Alignment = 1;
    TMPrintField* liniaLp = pole("Lp", 2, 6, lp, true);
    liniaLp->Alignment = 2;
    liniaLp->VerticalAlignment = 2;
    pole("Nazwa", 4, 6, nazwa, true);
    pole("Nazwa1", 4, 6, nazwa, false);
    pole("SWartBase", 4, 8, TekstWydruku("BLiniaRapSWartBase", "SWartBase"), true);

    // Frames as empty fields over column and row spans; the sides are left, top, right, bottom.
    auto ramka = [&](const char* n, int kolumna, int kolumn, int wiersz, int wierszy,
                     std::array<bool, 4> boki) {
        TMPrintField* f = pole(n, kolumna, wiersz, QString(), false);
        f->ColumnSpan = kolumn;
        f->RowSpan = wierszy;
        for (int b = 0; b < 4; ++b)
            f->SetFrame(b, boki[b]);
    };
    // Ramka1 covers columns 1 to 3 and rows 1 to 3, so it is 3 + 77 + 3 = 83 wide and 3 + 55 + 3 =
    // 61 high. Ramka2 starts in column 3, where Ramka1 ends, and leaves out its left side because
    // Ramka1 already draws a right side there.
    ramka("Ramka1", 1, 3, 1, 3, {true, true, true, true});
    ramka("Ramka2", 3, 3, 1, 3, {false, true, true, true});
    ramka("Ramka3", 1, 5, 5, 3, {true, true, true, true});
    // Only the right side is drawn, over the rows of Ramka3, which makes it the divider between
    // the two data columns.
    ramka("Ramka4", 3, 1, 5, 3, {false, false, true, false});
}

// With a null pointer the preview buttons stay disabled, and PokazPodgladPasma also returns at
// once, while the rest of the window works as usual.
void TFmQorKonfWydrukDynamiczny::UstawWykazy(TDmQORWDWykazy* wykazy)
{
    Wykazy = wykazy;
    SBPodglad->setEnabled(Wykazy != nullptr);
    SBTxtPodglad->setEnabled(Wykazy != nullptr);
}

void TFmQorKonfWydrukDynamiczny::PokazPodgladPasma(const TUstawieniaWydrukuDynamicznego::TCzcionka& c)
{
    if (!Wykazy)
        return;
    // Both tabs share BLiniaRap, so every font attribute is set on each call, including the false
    // ones; otherwise bold from one tab's preview would remain in the other's.
    TMPrintStyle* styl = BLiniaRap.FindStyle(u"Arial8K"_s);
    styl->SetFont(c.Nazwa, c.Rozmiar);
    styl->SetBold(c.Pogrubienie);
    styl->SetItalic(c.Kursywa);
    styl->SetUnderline(c.Podkreslenie);
    styl->SetStrikeOut(c.Przekreslenie);
    styl->SetColor(c.Kolor);
    // Only the data row follows the setting; header and sum rows keep their heights. With a height
    // of 52, the frame around the data line grows from 3 + 45 + 3 = 51 to 58.
    BLiniaRap.RowByName(u"VSLinia"_s).SetHeight(c.WysokoscWiersza);

    TZlecenieWydruku zlecenie;
    zlecenie.Rodzaj = mpoAuto;
    zlecenie.Tytul = TekstWydruku("TytulPodgladu", "Podgląd pasma wydruku");
    zlecenie.Kopie = 1;
    // The callback uses BLiniaRap through this, so the window must still exist whenever it runs.
    // It needs a framed document and reports an error if the print document has none.
    zlecenie.Pasma = [this](TDokumentWydruku& dokument, TPostep*) {
        TMPrintDocument* ramowy = dokument.DokumentRamowy();
        if (!ramowy)
            throw EMException(TekstWydruku("BrakWydruku", "Wydruk nie jest dostępny w tym programie"));
        ramowy->AddRecordsInOneColumn(BLiniaRap, 1);
    };
    DrukujZPodgladem(*Wykazy, zlecenie);
}

bool TFmQorKonfWydrukDynamiczny::Pokaz(const QString& nazwa, int rodzaj, TDmQORWDWykazy* wykazy)
{
    auto okno = std::make_unique<TFmQorKonfWydrukDynamiczny>(nullptr);
    okno->UstawWykazy(wykazy);
    // The key is built from the printout's name and kind and must be set before WczytajZRejestru,
    // which has no other argument to tell it what to read. Defaults go in first and the stored
    // values are read over them.
    okno->Ustawienia.Klucz = TUstawieniaWydrukuDynamicznego::PodajKlucz(nazwa, rodzaj);
    okno->Ustawienia.UstawDomyslne();
    okno->Ustawienia.WczytajZRejestru();
    okno->DostosujWszystkieKontrolki();
    // Needed besides the previous call because the font descriptions are labels that
    // DostosujKontrolke has no branch for.
    okno->PokazUstawienia();
    // True only when the window closed through OK, that is, after the settings were written.
    return okno->ShowModal() == 1;
}
