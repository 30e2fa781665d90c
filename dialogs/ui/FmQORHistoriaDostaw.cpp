/*
 * Opens a modal list of one item's deliveries and keeps its data in Historia, while the grid
 * stores no text of its own. PokazHistorieDostaw drives the order: build the window, set the
 * options, fill Historia behind the progress window, then size, sort and show. Every cell is read
 * on demand through PodajTekst. The link between header, grid and data is the tag of a header
 * section, which holds the column's number wherever the section stands. Column layout and window
 * settings are read before showing and written back after closing.
 */
#include "dialogs/ui/FmQORHistoriaDostaw.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/ui/FmQORKonfiguracjaKolumn.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"

#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
const QString SekcjaHistorii = u"QorWyDok_FQORHiDo"_s;

// Looks the text up by id in this window's own language section and passes the Polish wording
// along as the default. The default is decoded as UTF-8 because it holds Polish letters.
QString TekstHistorii(const QString& id, const char* domyslny)
{
    return TMLgTools::GetString(SekcjaHistorii, id, QString::fromUtf8(domyslny));
}

// One designed column: its internal name, its default title, its width in pixels and the alignment
// of its cells. The titles themselves are centred.
struct TSekcja {
    const char* Nazwa;
    const char* Tytul;
    int Szerokosc;
    Qt::Alignment Wyrownanie;
};
// The position of a row here becomes the section's tag, and PodajTekst and Sortuj take that tag as
// a column number of TQORHistoriaDostaw. The rows must therefore stay in the order of those
// numbers, or titles and alignments would stand over the wrong data.
const TSekcja Sekcje[TQORHistoriaDostaw::kLiczbaKolumn] = {
    {"Data", "Data", 80, Qt::AlignRight},
    {"NrDok", "Nr dokumentu", 90, Qt::AlignLeft},
    {"Faktura", "Faktura", 90, Qt::AlignLeft},
    {"IloscPlus", "Ilość", 65, Qt::AlignRight},
    {"Pozostalo", "Pozostało", 65, Qt::AlignRight},
    {"CenaPoRab", "Cena netto", 70, Qt::AlignRight},
    {"CenaDet", "Cena sp.", 70, Qt::AlignRight},
    {"Kontrahent", "Dostawca", 80, Qt::AlignLeft},
    {"Skrot", "Skrót", 80, Qt::AlignLeft},
    {"Komentarz1", "Komentarz 1", 80, Qt::AlignLeft},
    {"Komentarz2", "Komentarz 2", 80, Qt::AlignLeft},
};
} // namespace

// One key serves both the window settings and the header's columns, for reading and for writing.
const QString TFmQORHistoriaDostaw::KluczOkna = u"Okna\\HistoriaDostaw"_s;

TFmQORHistoriaDostaw::TFmQORHistoriaDostaw(QWidget* owner, TDmQORTowar& towar)
    : TFmQORWDDlgBase(owner), Towar(towar)
{
    setObjectName(u"FmQORHistoriaDostaw"_s);
    setWindowTitle(TekstHistorii(u"Caption"_s, "Historia dostaw towaru"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(300, 200);
    resize(829, 223 + 40);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    PanTowar = new QLabel(PodajObszar());
    PanTowar->setObjectName(u"PanTowar"_s);
    PanTowar->setFixedHeight(25);
    PanTowar->setAlignment(Qt::AlignCenter);
    QFont czcionka(u"Arial"_s);
    czcionka.setBold(true);
    czcionka.setPixelSize(15);
    PanTowar->setFont(czcionka);
    PanTowar->setStyleSheet(u"color: navy;"_s);
    uklad->addWidget(PanTowar);
    PanHistoria = new QFrame(PodajObszar());
    PanHistoria->setObjectName(u"PanHistoria"_s);
    PanHistoria->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    uklad->addWidget(PanHistoria, 1);
    auto* historia = new QVBoxLayout(PanHistoria);
    historia->setContentsMargins(1, 1, 1, 1);
    historia->setSpacing(0);
    HdHistoria = new TMHeader(PanHistoria);
    HdHistoria->setObjectName(u"HdHistoria"_s);
    // The text id is built from the position padded to five digits, so i = 2 gives
    // "HdHistorSections1Title_00003". Moving a row among the first eight would pair it with
    // another column's translation.
    for (int i = 0; i < TQORHistoriaDostaw::kLiczbaKolumn; ++i) {
        const TSekcja& s = Sekcje[i];
        // The first eight titles are translated, the last three keep their designed texts.
        const QString tytul =
            i < 8 ? TekstHistorii(u"HdHistorSections1Title_%1"_s.arg(i + 1, 5, 10, QChar(u'0')), s.Tytul)
                  : QString::fromUtf8(s.Tytul);
        TMSection* sekcja = HdHistoria->GetSections().Add(QString::fromLatin1(s.Nazwa), tytul, s.Szerokosc,
                                                          true, true, Qt::AlignHCenter | Qt::AlignVCenter);
        // The tag keeps the column's number when the section's position no longer matches the
        // table, so everything below goes by the tag and not by the position.
        sekcja->SetTag(i);
    }
    historia->addWidget(HdHistoria);
    GrHistoria = new TMTextGrid(PanHistoria, HdHistoria, u"GrHistoria"_s);
    GrHistoria->setSelectionBehavior(QAbstractItemView::SelectRows);
    historia->addWidget(GrHistoria, 1);
    // The grid passes the position c of a section, which is turned into the column number first.
    // With the date section standing third, c = 2 still gives tag 0 and so the date.
    GrHistoria->OnGetText = [this](int c, int r, QString& t) {
        t = PodajTekst(HdHistoria->GetSections().GetItem(c)->GetTag(), r);
    };
    GrHistoria->OnGetAlignment = [this](int c, int, Qt::Alignment& a) {
        // The tag indexes Sekcje directly, so it must stay within 0 to kLiczbaKolumn - 1.
        a = Sekcje[HdHistoria->GetSections().GetItem(c)->GetTag()].Wyrownanie | Qt::AlignVCenter;
    };
    HdHistoria->SetOnSectionClick([this](TMSection* s, Qt::MouseButton przycisk, Qt::KeyboardModifiers) {
        if (przycisk == Qt::LeftButton && s != nullptr)
            Sortuj(s->GetTag());
    });

    // Escape belongs to this button and F2 to the OK button below. Both close the window in the
    // same way, which is why the shortcut text here names both keys.
    TMStatusButton* powrot = StatBar->AddButton(
        u"Powrot"_s, TekstHistorii(u"StatBarButtons1Text_00005"_s, "Powrót"), QKeySequence(Qt::Key_Escape));
    powrot->SetShortCutText(u"F2, Esc"_s);
    StatBar->AddButton(u"OK"_s, TekstHistorii(u"StatBarButtons1Text_00006"_s, "OK"), QKeySequence(Qt::Key_F2),
                       false);
    StatBar->AddButton(u"Kolumny"_s, u"Ustawienia"_s, QKeySequence(Qt::CTRL | Qt::Key_F8));
}

// Formats one cell straight from Historia. Since nothing is cached, a repaint is enough to show a
// new order of rows. A row out of range or an unknown column gives an empty text.
QString TFmQORHistoriaDostaw::PodajTekst(int kolumna, int wiersz) const
{
    const auto& dostawy = Historia.PodajDostawy();
    if (wiersz < 0 || wiersz >= int(dostawy.size()))
        return {};
    const TDostawaTowaru& d = dostawy[wiersz];
    switch (kolumna) {
    case TQORHistoriaDostaw::kData:
        return TdtTools::ToString(d.Data, TdtTools::dtfDate);
    case TQORHistoriaDostaw::kNrDok:
        return d.NrDok;
    case TQORHistoriaDostaw::kFaktura:
        return d.Faktura;
    case TQORHistoriaDostaw::kIlosc:
        return FormatujIlosc(3, true, d.Ilosc);
    case TQORHistoriaDostaw::kPozostalo:
        // Pozostalo may hold no value, and the cell then stays empty, which keeps it apart from a
        // delivery with a known remainder of zero.
        return d.Pozostalo ? FormatujIlosc(3, true, *d.Pozostalo) : QString();
    case TQORHistoriaDostaw::kCenaNetto:
        return FormatujCene(false, d.CenaPoRab);
    case TQORHistoriaDostaw::kCenaSp:
        // With gross prices on, the sale price is formatted together with the delivery's own rate,
        // Stawka. The net price column above does not depend on this setting.
        return Historia.CenyBrutto ? FormatujCeneBrutto(d.Stawka, false, d.CenaDet)
                                   : FormatujCene(false, d.CenaDet);
    case TQORHistoriaDostaw::kKontrahent:
        return d.Kontrahent;
    case TQORHistoriaDostaw::kSkrot:
        return d.Skrot;
    case TQORHistoriaDostaw::kKomentarz1:
        return d.Komentarz1;
    case TQORHistoriaDostaw::kKomentarz2:
        return d.Komentarz2;
    default:
        return {};
    }
}

// Needs PrzedBO to be set beforehand, because the start of the period depends on it. GranicaBO has
// to be found first, as both the period's start and the start of the scale are computed from it.
bool TFmQORHistoriaDostaw::WypelnijHistorie(TPostep& postep)
{
    postep.UstawTekst1(TekstHistorii(u"AFmProgrUstawTek"_s, "Gromadzenie danych"));
    GranicaBO = TQORHistoriaDostaw::UstalGraniceBO(Towar.PodajWykazy());
    // Parameter 43 is the length of the period in days, the same number the window title shows.
    const int dni = Towar.PodajWykazy()->PodajParametr(43)->GetAsInteger();
    const TDateTime poczatek = TQORHistoriaDostaw::PoczatekOkresu(dni, GranicaBO, PrzedBO);
    postep.UstawTekst2(TekstHistorii(u"AFmProgrUstawTek_00001"_s, "Tworzenie listy dostaw..."));
    postep.UstawProcent(0);
    return Historia.Wczytaj(*Towar.PodajBazeDanych(), Towar.PodajId(), poczatek, Towar.PodajStanLaczny(),
                            TQORHistoriaDostaw::PoczatekSkali(*Towar.PodajBazeDanych(), GranicaBO), &postep);
}

// Historia does the sorting and decides the direction, so the column and direction are read back
// from it for the marks rather than taken from the argument.
void TFmQORHistoriaDostaw::Sortuj(int kolumna)
{
    Historia.Sortuj(kolumna);
    TMSections& sekcje = HdHistoria->GetSections();
    sekcje.BeginUpdate();
    for (int i = 0; i < sekcje.GetCount(); ++i) {
        TMSection* s = sekcje.GetItem(i);
        // The sorted section gets image 11 when the order is reversed and 10 otherwise. The others
        // are set to -1, which removes the mark from the column sorted before.
        s->SetSecondImageIndex(
            s->GetTag() == Historia.PodajKolumneSortowania() ? (Historia.CzyOdwrotnie() ? 11 : 10) : -1);
    }
    sekcje.EndUpdate();
    // The number of rows is unchanged, so repainting is enough: the grid asks PodajTekst again for
    // what it draws.
    GrHistoria->viewport()->update();
}

void TFmQORHistoriaDostaw::KonfigurujKolumny()
{
    // The designed layout, from a second window that is neither filled nor shown.
    TFmQORHistoriaDostaw wzor(nullptr, Towar);
    // The sections of wzor are passed by pointer and exist only until this method returns, so the
    // call must not keep that pointer.
    KonfigurujKolumnyWykazu(HdHistoria->GetSections(), &wzor.HdHistoria->GetSections(), QString(), nullptr,
                            nullptr);
    GrHistoria->viewport()->update();
}

bool TFmQORHistoriaDostaw::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                          bool akcjaDozwolona)
{
    if (przycisk->HasName(u"Powrot"_s) || przycisk->HasName(u"OK"_s) || przycisk->HasName(u"Kolumny"_s)) {
        // A refused action returns false at once and is not passed on to the base class.
        if (!akcjaDozwolona)
            return false;
        if (przycisk->HasName(u"Kolumny"_s))
            KonfigurujKolumny();
        else
            UstawWynikModalny(2);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// The window has no owner and belongs to this function, so each early return also destroys it. The
// item must outlive the call, because the window keeps a reference to it.
void TFmQORHistoriaDostaw::PokazHistorieDostaw(TDmQORTowar& towar, bool przedBO)
{
    auto okno = std::make_unique<TFmQORHistoriaDostaw>(nullptr, towar);
    QString sortowanie;
    bool rosnaco = true;
    UstawieniaWykazow::WczytajKolumnyNaglowka(*okno->HdHistoria, KluczOkna, sortowanie, rosnaco, true);
    // Must come before the filling, which reads PrzedBO to choose the start of the period.
    okno->PrzedBO = przedBO;
    TDmQORWDWykazy* wykazy = towar.PodajWykazy();
    okno->Historia.CenyBrutto = wykazy->PodajParametr(0)->GetAsInteger() != 0;
    // With parameter 43 equal to 30, the default texts give "Historia dostaw towaru - ostatnich 30
    // dni".
    okno->setWindowTitle(TekstHistorii(u"FmCaptionAnsiStri"_s, "Historia dostaw towaru - ostatnich ") +
                         QString::number(wykazy->PodajParametr(43)->GetAsInteger()) +
                         TekstHistorii(u"FmCaptionAnsiStri_00001"_s, " dni"));
    // A stop ends the operation with no window and no message.
    try {
        // An interrupted reading is turned into EQORPrzerwanie inside the task, and a false result
        // from the progress call ends the function as well. Exceptions of another type are not
        // caught here and go on to the caller.
        if (!WykonajZPostepem(wykazy, true, nullptr, [&](TPostep& postep) {
                if (!okno->WypelnijHistorie(postep))
                    throw EQORPrzerwanie();
            }))
            return;
    } catch (const EQORPrzerwanie&) {
        return;
    }
    // The settings come before the name, so that PokazNazweTowaru widens the window from the width
    // it really has.
    okno->WczytajUstawienia(KluczOkna);
    okno->PokazNazweTowaru(towar.PodajNazwe());
    // The row count can be set only now, when Historia is filled; the texts follow on demand.
    okno->GrHistoria->SetRowCount(int(okno->Historia.PodajDostawy().size()));
    okno->DostosujWszystkieKontrolki();
    // The list opens sorted by date each time, and this call also sets the header's mark.
    okno->Sortuj(TQORHistoriaDostaw::kData);
    okno->ShowModal();
    okno->ZapiszUstawienia(KluczOkna);
    UstawieniaWykazow::ZapiszKolumnyNaglowka(*okno->HdHistoria, KluczOkna, QString(), true, nullptr);
}

// For example, with a margin of 0 and an average character of 8 pixels, zapas is 16. A name 900
// pixels wide then needs 916, so a window 829 wide grows to 916 and cannot be narrowed below that.
void TFmQORHistoriaDostaw::PokazNazweTowaru(const QString& nazwa)
{
    // The name whole where the screen holds it: the window widens for it; a longer one ends in an ellipsis
    // and shows whole in its tip.
    const QFontMetrics miara(PanTowar->font());
    const int zapas = 2 * PanTowar->margin() + 2 * miara.averageCharWidth();
    // Without a known screen, a width of 1280 pixels is assumed.
    const int ekran = screen() != nullptr ? screen()->availableGeometry().width() : 1280;
    const QString tekst = miara.elidedText(nazwa, Qt::ElideRight, ekran - zapas);
    PanTowar->setText(tekst);
    PanTowar->setToolTip(tekst == nazwa ? QString() : nazwa);
    const int potrzeba = std::min(ekran, miara.horizontalAdvance(tekst) + zapas);
    // The minimum width is only ever raised here, so a short name leaves the constructor's 300
    // pixels in force.
    setMinimumWidth(std::max(minimumWidth(), potrzeba));
    if (width() < potrzeba)
        resize(potrzeba, height());
}

// Hands over the function that opens the window, so TOknaPomocniczeTowaru can call it without
// knowing this class.
void TFmQORHistoriaDostaw::Zarejestruj()
{
    TOknaPomocniczeTowaru::UstawPokazHistorieDostaw(&TFmQORHistoriaDostaw::PokazHistorieDostaw);
}
