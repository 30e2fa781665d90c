/*
 * Runs the grid of additional codes on the goods card, the buttons that hand out PLU prefixes, and
 * the polling of the barcode reader. The grid holds no data: its callbacks read the goods row by
 * row, and GrDodKodyAcceptText writes typed cells back and then refreshes the controls. Rows 0 to
 * n-1 are existing codes and row n is the empty line where a new code is entered. Scanned codes
 * enter through the same acceptance as typed ones. PodlaczObslugeKodowIPrzyciskow must run before
 * the form is first shown, since showing it starts the timer created there.
 */
#include "goods/ui/FmQORFormularzTowaru.h"
#include "goods/ui/FmQORFormularzTowaru_Pomoc.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/NazwyKodow.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "framework/ui/LiczbaZPola.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORTowar.h"
#include "goods/TowarNaKasach.h"
#include "goods/WolnyPrefPLU.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"

#include <QAbstractButton>
#include <QColor>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{



// Names of the price levels 1 to 4, the drop list's items in order.
QStringList NazwyPoziomowCen()
{
    // Item i is level i + 1. The cell text, the drop list and acceptance all count on this order.
    return {NazwaRodzajuCeny(1), NazwaRodzajuCeny(2), NazwaRodzajuCeny(3), NazwaRodzajuCeny(4)};
}

// The item a typed beginning names, each character narrowing the items; -1 when none or several remain.
int PozycjaWgPoczatku(const QStringList& pozycje, const QString& tekst)
{
    // Trimming and upper case on both sides make the comparison ignore case and outer spaces. An
    // empty text runs no round of narrowing and gives -1.
    const QString szukany = tekst.trimmed().toUpper();
    QList<int> zostaja;
    for (int i = 0; i < pozycje.size(); ++i)
        zostaja.append(i);
    // The first character that leaves a single item decides, and later ones are not compared. With
    // items ABC, ABD and XYZ, "x" gives 2, "abd" gives 1, and "ab" gives -1 because two items
    // remain.
    for (int znak = 0; znak < szukany.size(); ++znak) {
        QList<int> dalej;
        for (int i : zostaja) {
            const QString p = pozycje.at(i).trimmed().toUpper();
            if (p.size() > znak && p.at(znak) == szukany.at(znak))
                dalej.append(i);
        }
        zostaja = dalej;
        if (zostaja.isEmpty())
            return -1;
        if (zostaja.size() == 1)
            return zostaja.first();
    }
    return -1;
}

} // namespace

void TFmQORFormularzTowaru::PodlaczObslugeKodowIPrzyciskow()
{
    GrDodKody->OnGetText = [this](int c, int r, QString& t) { GrDodKodyGetText(c, r, t); };
    GrDodKody->OnGetEditText = [this](int c, int r, QString& t) { GrDodKodyGetEditText(c, r, t); };
    GrDodKody->OnGetEditStyle = [this](int c, int r) { return GrDodKodyGetEditStyle(c, r); };
    GrDodKody->OnGetAlignment = [this](int c, int r, Qt::Alignment& a) { GrDodKodyGetAlignment(c, r, a); };
    GrDodKody->OnGetColors = [this](int c, int r, QColor& tlo, QColor& t) { GrDodKodyGetColors(c, r, tlo, t); };
    GrDodKody->OnAcceptText = [this](int c, int r, const QString& t, int i) { GrDodKodyAcceptText(c, r, t, i); };
    GrDodKody->OnNavigation = [this](int& c, int& r) { GrDodKodyNavigation(c, r); };
    GrDodKody->OnGetDropList = [this](int c, int r, QStringList& l) { GrDodKodyGetDropList(c, r, l); };
    GrDodKody->OnEditButtonClick = [this](int c, int r, bool& p) { GrDodKodyButtonClick(c, r, p); };
    // The state of the buttons and fields depends on the selected row, so it is worked out again
    // on every cell change.
    GrDodKody->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };
    if (auto* razem = findChild<TMTextGrid*>(u"GrStanyRazem"_s)) {
        razem->OnGetText = [this](int c, int, QString& t) { GrStanyRazemGetText(c, t); };
        razem->OnGetAlignment = [](int, int, Qt::Alignment& a) { a = Qt::AlignRight | Qt::AlignVCenter; };
        razem->OnGetColors = [razem](int c, int, QColor& tlo, QColor&) {
            // Columns 1 and 2 keep their own background; the others take the button colour of the
            // current palette.
            if (c != 1 && c != 2)
                tlo = razem->palette().color(QPalette::Button);
        };
    }
    // Exceptions must not escape a slot into Qt's event loop, so they end here: EQORPrzerwanie is
    // a silent cancel and other standard exceptions are shown. A button that the form lacks is
    // skipped.
    auto klik = [this](const char* nazwa, auto obsluga) {
        if (auto* b = findChild<QAbstractButton*>(QString::fromLatin1(nazwa)))
            connect(b, &QAbstractButton::clicked, this, [this, obsluga] {
                try {
                    (this->*obsluga)();
                } catch (const EQORPrzerwanie&) {
                } catch (const std::exception& e) {
                    PokazBlad(e);
                }
            });
    };
    klik("SbPrefPLU", &TFmQORFormularzTowaru::SbPrefPLUClick);
    klik("SbPowiazanie", &TFmQORFormularzTowaru::SbPowiazanieClick);
    klik("SbKasujPowiazanie", &TFmQORFormularzTowaru::SbKasujPowiazanieClick);
    TimerCzytnika = new QTimer(this);
    TimerCzytnika->setObjectName(u"TimerCzytnika"_s);
    // The reader is polled every 500 ms, but not from here on: showEvent starts the timer and
    // hideEvent stops it, so a hidden card does not take codes from the reader.
    TimerCzytnika->setInterval(500);
    connect(TimerCzytnika, &QTimer::timeout, this, [this] {
        try {
            TimerCzytnikaTimer();
        } catch (const EQORPrzerwanie&) {
        } catch (const std::exception& e) {
            PokazBlad(e);
        }
    });
}

void TFmQORFormularzTowaru::showEvent(QShowEvent* zdarzenie)
{
    TFmQORFormularzElementu::showEvent(zdarzenie);
    TimerCzytnika->start();
}

void TFmQORFormularzTowaru::hideEvent(QHideEvent* zdarzenie)
{
    TimerCzytnika->stop();
    TFmQORFormularzElementu::hideEvent(zdarzenie);
}

TDmQORListaKodowWazonych& TFmQORFormularzTowaru::KodyWazone()
{
    // The list is loaded at first use and reused afterwards, so later changes to its source are
    // not picked up by an open card.
    if (!ListaKodowWazonych) {
        ListaKodowWazonych = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, Wykazy);
        ListaKodowWazonych->Wczytaj();
    }
    return *ListaKodowWazonych;
}

// --- columns ---

QString TFmQORFormularzTowaru::KolumnaKodow(int kolumna) const
{
    const TMSection* s = HdDodKody->GetSections().GetItem(kolumna);
    // A hidden column counts as a missing one and gets an empty name, which matches no branch in
    // the cell handlers.
    return s != nullptr && s->GetVisible() ? s->GetName() : QString();
}

// Gives the position among all sections, hidden ones counted, or -1 when the column is absent or
// hidden.
int TFmQORFormularzTowaru::PodajKolumneKodowDodatkowych(const QString& nazwa) const
{
    const TMSections& sekcje = HdDodKody->GetSections();
    for (int i = 0; i < sekcje.GetCount(); ++i)
        if (sekcje.GetItem(i)->GetVisible() && sekcje.GetItem(i)->GetName() == nazwa)
            return i;
    return -1;
}

bool TFmQORFormularzTowaru::CzyWierszKodowOtwarty(int wiersz)
{
    // With full editing rights every row is open. With just the right to add codes, a row stays
    // open until its code has been saved, so a user can still correct what was added in this
    // session.
    return CzyMoznaZmieniacTowar() || (CzyMoznaDodawacKodyDodatkowe() && !PodajTowar().CzyKodDodZapisany(wiersz));
}

// --- cell texts, editors and colours ---

void TFmQORFormularzTowaru::GrDodKodyGetText(int kolumna, int wiersz, QString& tekst)
{
    TDmQORTowar& t = PodajTowar();
    const int n = t.PodajLiczbeKodowDod();
    const QString nazwa = KolumnaKodow(kolumna);
    if (wiersz < 0 || wiersz > n || nazwa.isEmpty())
        return;
    // Row n has no code behind it, so it must be dealt with before any getter is called with its
    // index.
    if (wiersz == n) {
        if (nazwa == u"Kod")
            tekst = Tekst("Txt_00012", "<nowy kod>");
        return;
    }
    if (nazwa == u"Kod")
        tekst = t.PodajKodDod(wiersz);
    else if (nazwa == u"Skrot")
        tekst = t.PodajSkrotKoduDod(wiersz);
    else if (nazwa == u"SubsysKoduDod")
        tekst = t.PodajSubsysKoduDod(wiersz);
    else if (nazwa == u"PrefPlu")
        tekst = t.PodajPrefPLUKoduDod(wiersz) >= 1 ? QString::number(t.PodajPrefPLUKoduDod(wiersz)) : QString();
    else if (nazwa == u"IleWKodzie")
        tekst = FormatujIlosc(0, false, t.PodajIleWKodzie(wiersz));
    else if (nazwa == u"PoziomCen") {
        const int poziom = t.PodajPoziomCenKoduDod(wiersz);
        // Levels 2 to 4 map to items 1 to 3, and any other value is shown as level 1: a stored 3
        // picks item 2, a stored 0 picks item 0.
        tekst = NazwyPoziomowCen().at(poziom >= 2 && poziom <= 4 ? poziom - 1 : 0);
    }
}

void TFmQORFormularzTowaru::GrDodKodyGetEditText(int kolumna, int wiersz, QString& tekst)
{
    TDmQORTowar& t = PodajTowar();
    if (wiersz < 0 || wiersz >= t.PodajLiczbeKodowDod())
        return;
    // The editor opens with the quantity formatted with 3 rather than the 0 used for display,
    // matching the 3 with which acceptance parses it. Other columns edit the text they show.
    if (KolumnaKodow(kolumna) == u"IleWKodzie")
        tekst = FormatujIlosc(3, false, t.PodajIleWKodzie(wiersz));
    else
        GrDodKodyGetText(kolumna, wiersz, tekst);
}

// Decides which cells can be edited and how. GrDodKodyAcceptText tests the same conditions again
// when it stores a value, so a change to a rule here has to be made there too.
int TFmQORFormularzTowaru::GrDodKodyGetEditStyle(int kolumna, int wiersz)
{
    TDmQORTowar& t = PodajTowar();
    const int n = t.PodajLiczbeKodowDod();
    const QString nazwa = KolumnaKodow(kolumna);
    if (!(CzyMoznaZmieniacTowar() || CzyMoznaDodawacKodyDodatkowe()) ||
        CzyBlokadaCentrali(TRegulyEdycjiTowaru::bSiatki) || wiersz < 0)
        return TMTextGrid::esNone;
    // On the empty line just the code can be typed; the other columns open once the code exists.
    if (wiersz >= n)
        return wiersz == n && nazwa == u"Kod" ? TMTextGrid::esSimple : TMTextGrid::esNone;
    if (!CzyWierszKodowOtwarty(wiersz))
        return TMTextGrid::esNone;
    // Both flags are needed: the goods as a whole and this particular code must count as sent.
    // This locks the quantity, and the short name as well if CzyBlokadaSkrotu is set.
    const bool wyslany = CzyWyslanyNaKasy && t.CzyKodDodWyslany(wiersz);
    if (nazwa == u"Skrot")
        return wyslany && CzyBlokadaSkrotu ? TMTextGrid::esNone : TMTextGrid::esSimple;
    if (nazwa == u"SubsysKoduDod")
        return Reguly().CzyMoznaZmieniacSubsysKoduGlownego() ? TMTextGrid::esPickList : TMTextGrid::esNone;
    if (nazwa == u"PrefPlu")
        return TMTextGrid::esEllipsis;
    if (nazwa == u"IleWKodzie")
        return wyslany ? TMTextGrid::esNone : TMTextGrid::esSimple;
    if (nazwa == u"PoziomCen")
        return TMTextGrid::esPickList;
    // The code column of an existing row ends up here, so a code can be entered on the empty line
    // but not altered afterwards.
    return TMTextGrid::esNone;
}

void TFmQORFormularzTowaru::GrDodKodyGetAlignment(int kolumna, int wiersz, Qt::Alignment& wyrownanie)
{
    const QString nazwa = KolumnaKodow(kolumna);
    if (nazwa == u"Kod" && wiersz == PodajTowar().PodajLiczbeKodowDod())
        wyrownanie = Qt::AlignCenter;
    else if (nazwa == u"PrefPlu" || nazwa == u"IleWKodzie")
        wyrownanie = Qt::AlignRight | Qt::AlignVCenter;
}

void TFmQORFormularzTowaru::GrDodKodyGetColors(int kolumna, int wiersz, QColor&, QColor& tekst)
{
    TDmQORTowar& t = PodajTowar();
    const int n = t.PodajLiczbeKodowDod();
    // Lighter shades are used on a selected row while the grid has focus, so that the text stays
    // readable on the selection background.
    const bool jasny = wiersz >= 0 && GrDodKody->hasFocus() && GrDodKody->selectionModel() != nullptr &&
                       GrDodKody->selectionModel()->isRowSelected(wiersz, QModelIndex());
    if (wiersz == n) {
        tekst = jasny ? QColor(0, 255, 0) : QColor(0, 128, 0);
        return;
    }
    const bool otwarta = (CzyMoznaZmieniacTowar() || CzyMoznaDodawacKodyDodatkowe()) &&
                         !CzyBlokadaCentrali(TRegulyEdycjiTowaru::bSiatki);
    // When the whole grid is closed, no cell is singled out; dark red marks locked cells inside a
    // grid that is otherwise editable.
    if (!otwarta || wiersz < 0 || wiersz >= n)
        return;
    const QColor bordowy = jasny ? QColor(255, 0, 0) : QColor(128, 0, 0);
    if (!CzyWierszKodowOtwarty(wiersz)) {
        tekst = bordowy;
        return;
    }
    const QString nazwa = KolumnaKodow(kolumna);
    const bool wyslany = CzyWyslanyNaKasy && t.CzyKodDodWyslany(wiersz);
    // Marks the cells that are locked because the code was sent, while the rest of the row keeps
    // its normal colour.
    if (wyslany && ((nazwa == u"Skrot" && CzyBlokadaSkrotu) || nazwa == u"Kod" || nazwa == u"IleWKodzie"))
        tekst = bordowy;
}

// --- taking a typed cell ---

void TFmQORFormularzTowaru::OdswiezKodyDodatkowe(int wiersz)
{
    DostosujKontrolke(GrDodKody);
    UstawStanKontrolek();
    PokazWierszKodowDodatkowych(wiersz);
}

void TFmQORFormularzTowaru::GrDodKodyAcceptText(int kolumna, int wiersz, const QString& tekst, int indeks)
{
    TDmQORTowar& t = PodajTowar();
    const int n = t.PodajLiczbeKodowDod();
    const QString nazwa = KolumnaKodow(kolumna);
    // Acceptance is also called directly by the reader, without an editor having been opened, so
    // it cannot rely on the checks in GrDodKodyGetEditStyle.
    if (!(CzyMoznaZmieniacTowar() || CzyMoznaDodawacKodyDodatkowe()) ||
        CzyBlokadaCentrali(TRegulyEdycjiTowaru::bSiatki) || wiersz < 0 || wiersz > n || nazwa.isEmpty())
        return;
    if (wiersz == n) {
        if (nazwa != u"Kod")
            return;
        QString kod = tekst.trimmed();
        if (kod.isEmpty())
            return;
        TDmQORListaKodowWazonych& wazone = KodyWazone();
        // Decoding works on a copy, so kod keeps the typed text for the error message and for the
        // new row. Every result other than KodNieWazony is refused.
        QString wzor = kod;
        if (wazone.RozkodujKodWazony(wzor, nullptr, false, true, true, nullptr) !=
            TDmQORListaKodowWazonych::KodNieWazony)
            throw EQORWDError(2827, nullptr, kod);
        // The check digit is tested when a cell is taken on its own and skipped while the whole
        // card is being accepted.
        if (!AkceptacjaWszystkich)
            wazone.SprawdzSumeKontrolna(kod, 3);
        // A refusal by SprawdzKodLokalny cancels through EQORPrzerwanie, before anything is added;
        // on the reader's path the timer handler swallows it without a message.
        if (CzyCentralaZarzadzaTowarami && !SprawdzKodLokalny(kod, true))
            throw EQORPrzerwanie();
        // When the list grows by one, the empty line moves down: with 3 codes it was row 3 and
        // becomes row 4. The grid must therefore be adjusted before the row is shown.
        t.DodajKodDod(kod, QString());
        DostosujKontrolke(GrDodKody);
        t.DopasujKodNaZamowieniach();
        if (QWidget* cb = findChild<QWidget*>(u"CbKodDlaZamowien"_s))
            DostosujKontrolke(cb);
        UstawStanKontrolek();
        PokazWierszKodowDodatkowych(wiersz);
        return;
    }
    if (!CzyWierszKodowOtwarty(wiersz))
        return;
    const bool wyslany = CzyWyslanyNaKasy && t.CzyKodDodWyslany(wiersz);
    if (nazwa == u"Skrot") {
        if (wyslany && CzyBlokadaSkrotu)
            return;
        t.UstawSkrotKoduDod(wiersz, tekst, true);
    } else if (nazwa == u"SubsysKoduDod") {
        if (!Reguly().CzyMoznaZmieniacSubsysKoduGlownego())
            return;
        const QString subsys = tekst.trimmed();
        // A code may be tied only to a subsys that the goods already have; an empty text removes
        // the tie and skips the check.
        if (!subsys.isEmpty() && t.ZnajdzSubsys(subsys) < 0) {
            TxTools::MsgBox(u"'"_s + subsys + Tekst("TFmQORFoGrDodKodstr", "' nie jest kodem subsys tego towaru."),
                            Tekst("KodTxToolsMsgBoxstrc_str", "Zły kod Subsys"), 48);
            return;
        }
        t.UstawSubsysKoduDod(wiersz, subsys);
    } else if (nazwa == u"PrefPlu") {
        // Text that is not a whole number becomes 0, which the grid shows as an empty cell.
        t.UstawPrefPLUKoduDod(wiersz, CalkowitaZPola(tekst).value_or(0), true);
    } else if (nazwa == u"IleWKodzie") {
        if (wyslany)
            return;
        const QString t2 = tekst.trimmed();
        // An emptied cell means a quantity of 1, not 0.
        const Currency ilosc = t2.isEmpty() ? Currency::FromInt(1) : ZamienTekstNaIlosc(t2, 3, false);
        TMCfgParam* p = Wykazy != nullptr ? Wykazy->PodajParametr(94, false) : nullptr;
        // Parameter 94 sets the upper limit, with 9999 used when it cannot be read. In that case
        // 9999 is accepted and 10000 is refused, with the old quantity kept.
        const double max = p != nullptr ? p->GetAsExtended() : 9999;
        if (ilosc.ToDouble() > max) {
            TxTools::MsgBox(Tekst("TFmQORFoGrDodKodstr_00003", "Przekroczona maksymalna ilość: ") +
                                QString::number(std::trunc(max), 'f', 0) +
                                Tekst("QORFoGrDodKodstrAnsiStri_00001", " ustawiona w konfiguracji.\n") +
                                Tekst("TFmQORFoGrDodKodstr_00004", "Należy wprowadzić mniejszą ilość."),
                            Tekst("GrDodKodTxToolsMsgBoxstr_00001", "Przekroczenie ilości"), 48);
            return;
        }
        t.UstawIleWKodzie(wiersz, true, ilosc);
        // The quantity is carried over to the tied subsys too. It is read back from the goods, so
        // both places hold what the goods actually stored; without a matching subsys this step is
        // skipped.
        const QString subsys = t.PodajSubsysKoduDod(wiersz).trimmed();
        const int s = subsys.isEmpty() ? -1 : t.ZnajdzSubsys(subsys);
        if (s >= 0)
            t.UstawIleWZgrzewceSubsys(s, t.PodajIleWKodzie(wiersz).ToDouble());
    } else if (nazwa == u"PoziomCen") {
        // An item picked from the list takes precedence over the text. Index 2 gives level 3;
        // without a usable index the typed beginning is matched, and if that is ambiguous the
        // present level stays.
        const int wybor = indeks >= 0 && indeks <= 3 ? indeks : PozycjaWgPoczatku(NazwyPoziomowCen(), tekst);
        t.UstawPoziomCenKoduDod(wiersz, wybor >= 0 ? wybor + 1 : t.PodajPoziomCenKoduDod(wiersz), true);
    } else {
        // An unknown or read-only column changes nothing, so the refresh below is skipped.
        return;
    }
    OdswiezKodyDodatkowe(wiersz);
}

// --- moving, drop lists and the till-number button ---

void TFmQORFormularzTowaru::GrDodKodyNavigation(int& kolumna, int& wiersz)
{
    const int kod = PodajKolumneKodowDodatkowych(u"Kod"_s);
    // On the empty line the cursor is always drawn to the code column, the one cell there that can
    // be edited.
    if (wiersz == PodajTowar().PodajLiczbeKodowDod()) {
        if (kod >= 0)
            kolumna = kod;
        return;
    }
    const int ostatnia = HdDodKody->GetSections().GetCount() - 1;
    // The clamp needs at least one section in the header, since ostatnia would otherwise be -1 and
    // lie below the lower limit.
    kolumna = std::clamp(kolumna, 0, ostatnia);
    // The code of a stored row is never a target: the cursor goes to the next visible column.
    if (kolumna == kod)
        for (int k = kod + 1; k <= ostatnia; ++k)
            if (HdDodKody->GetSections().GetItem(k)->GetVisible()) {
                kolumna = k;
                break;
            }
}

void TFmQORFormularzTowaru::GrDodKodyGetDropList(int kolumna, int wiersz, QStringList& lista)
{
    TDmQORTowar& t = PodajTowar();
    if (wiersz < 0 || wiersz >= t.PodajLiczbeKodowDod())
        return;
    const QString nazwa = KolumnaKodow(kolumna);
    if (nazwa == u"SubsysKoduDod") {
        // Lists the codes that acceptance will recognise, as both use the subsys codes of the
        // goods.
        lista.clear();
        for (int i = 0; i < t.PodajLiczbeSubsys(); ++i)
            lista.append(t.PodajKodSubsys(i));
    } else if (nazwa == u"PoziomCen") {
        lista = NazwyPoziomowCen();
    }
}

// Finds a free number for row pominiety, or for the goods' main number when it is -1. Numbers
// already on the card are passed along because they may not be in the database yet. With main
// number 5 and rows holding 7 and 9, a call for row 0 excludes 5 and 9, and a call with -1
// excludes 7 and 9.
int TFmQORFormularzTowaru::PodajWolnyPrefPLU(int pominiety)
{
    TDmQORTowar& t = PodajTowar();
    QList<int> naKarcie;
    if (pominiety >= 0 && t.PodajPrefPLU() > 0)
        naKarcie.append(t.PodajPrefPLU());
    for (int i = 0; i < t.PodajLiczbeKodowDod(); ++i)
        if (i != pominiety && t.PodajPrefPLUKoduDod(i) > 0)
            naKarcie.append(t.PodajPrefPLUKoduDod(i));
    // The leading :: is required: inside the class the plain name would find this method instead
    // of the free function.
    return ::PodajWolnyPrefPLU(*t.PodajBazeDanych(), std::vector<int>(naKarcie.begin(), naKarcie.end()));
}

void TFmQORFormularzTowaru::GrDodKodyButtonClick(int kolumna, int wiersz, bool& przyjmij)
{
    TDmQORTowar& t = PodajTowar();
    if (!(CzyMoznaZmieniacTowar() || CzyMoznaDodawacKodyDodatkowe()) || wiersz < 0 ||
        wiersz >= t.PodajLiczbeKodowDod() || kolumna != PodajKolumneKodowDodatkowych(u"PrefPlu"_s) ||
        !CzyWierszKodowOtwarty(wiersz))
        return;
    // The grid is told not to take the editor's text, and the editor is discarded below; otherwise
    // the old text could overwrite the number just assigned.
    przyjmij = false;
    const int numer = PodajWolnyPrefPLU(wiersz);
    t.UstawPrefPLUKoduDod(wiersz, numer, true);
    GrDodKody->DiscardEditor();
    DostosujKontrolke(GrDodKody);
    UstawStanKontrolek();
    PokazWierszKodowDodatkowych(wiersz);
}

void TFmQORFormularzTowaru::SbPrefPLUClick()
{
    if (!CzyMoznaZmieniacTowar())
        return;
    QWidget* ed = findChild<QWidget*>(u"EdPrefPlu"_s);
    // The field is prepared with PokazKontrolke unless it is already the active one, and is
    // adjusted after the new number has been stored.
    if (PodajAktywnaKontrolke() != ed)
        PokazKontrolke(ed);
    PodajTowar().UstawPrefPLU(PodajWolnyPrefPLU(-1));
    DostosujKontrolke(ed);
}

// --- barcode reader ---

void TFmQORFormularzTowaru::TimerCzytnikaTimer()
{
    if (!CzyMoznaZmieniacTowar() && !CzyMoznaDodawacKodyDodatkowe())
        return;
    // A poll never runs inside another one (whose question is still open) nor while the goods is being
    // deleted or restored: the code then waits with the reader for a later poll. Each poll is its own owner,
    // so a nested one is refused.
    KartaTowaru::TWSekcji sekcja(*this, false, ++LicznikOdczytowCzytnika);
    if (!sekcja.Jest())
        return;
    const auto& czytnik = TUslugiKartyTowaru::Biezace().PodajKodDlaOknaWTimerze;
    QString kod;
    // The reader function may be unset, and it returns false when there is no code waiting; both
    // end the poll quietly.
    if (!czytnik || !czytnik(this, kod))
        return;
    TDmQORTowar& t = PodajTowar();
    QWidget* aktywna = PodajAktywnaKontrolke();
    auto* edKod = findChild<QLineEdit*>(u"EdKodGlowny"_s);
    // The main code field comes first, provided it has the focus and is blocked neither by head
    // office nor by having been sent to the tills.
    if (!CzyBlokadaCentrali(TRegulyEdycjiTowaru::bKodGlowny) && aktywna == edKod &&
        !(CzyWyslanyNaKasy && CzyBlokadaKodu)) {
        // The result is ignored: here a weighted code is not refused as it is in the grid, and the
        // field receives whatever decoding leaves in kod.
        KodyWazone().RozkodujKodWazony(kod, nullptr, false, true, true, nullptr);
        edKod->setText(kod.trimmed());
        AkceptujKontrolke(edKod);
        DostosujKontrolke(edKod);
        PrzejdzDoKontrolki(true);
        return;
    }
    // The grid's own editor, or the grid itself, stands for the grid.
    const bool wSiatce = aktywna == GrDodKody || (aktywna != nullptr && GrDodKody->isAncestorOf(aktywna));
    const int kolumna = PodajKolumneKodowDodatkowych(u"Kod"_s);
    // In the grid a scan counts only when the cursor stands on the code cell of the empty line, so
    // scanning cannot touch an existing row.
    if (CzyBlokadaCentrali(TRegulyEdycjiTowaru::bSiatki) || !wSiatce ||
        GrDodKody->GetRow() != t.PodajLiczbeKodowDod() || GrDodKody->GetColumn() != kolumna)
        return;
    // What was half typed into the cell is dropped, never taken.
    GrDodKody->DiscardEditor();
    // The row is remembered before acceptance, which may move the cursor, so that the repaint hits
    // the line where the code was entered.
    const int wiersz = GrDodKody->GetRow();
    // -1 says that no drop-list item was picked. The scanned code passes the same checks as a
    // typed one, and their errors are reported by the timer's handler.
    GrDodKodyAcceptText(kolumna, wiersz, kod, -1);
    GrDodKody->InvalidateRows(wiersz, wiersz);
}
