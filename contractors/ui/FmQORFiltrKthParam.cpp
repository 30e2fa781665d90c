/*
 * Lets the operator tick parameter values in a tree and turns the ticks into a filter that can be
 * described, indexed and stored. Two sets carry the data: Zaznaczone is the working copy behind
 * the tree, and Filtr is the filter in force, replaced only when Pokaz ends with a confirmation or
 * when a stored filter is read. Throughout, a parameter with none or all of its values in the
 * filter restricts nothing. The tree is always redrawn from Zaznaczone, and Odswiezanie keeps that
 * redrawing from being taken for the operator's clicks.
 */
#include "contractors/ui/FmQORFiltrKthParam.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/ParametryKth.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacIntegerIndex.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QSettings>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <set>

using namespace Qt::StringLiterals;

namespace FmQORFiltrKthParam_detail
{

const QString Sekcja = u"QorWyDok_FQorFiKP"_s;

QString Tekst(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), domyslny);
}

// Items keep the parameter's index and the value's index (-1 on a parameter's own row).
constexpr int RolaParametru = Qt::UserRole;
constexpr int RolaWartosci = Qt::UserRole + 1;

} // namespace FmQORFiltrKthParam_detail

namespace fkp = FmQORFiltrKthParam_detail;

// Builds an empty tree and reads the parameters; the rows appear at the first DostosujKontrolke.
// The handlers index Parametry by the number kept in each item, so that vector must not change its
// order once the rows exist.
TFmQORFiltrKthParam::TFmQORFiltrKthParam(QWidget* owner, TDmQORWDWykazy* wykazy, int rodzaj)
    : TFmQORWDDlgBase(owner), Wykazy(wykazy), Rodzaj(rodzaj)
{
    setWindowTitle(fkp::Tekst("Caption", u"Filtr sklepów"_s));
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    GrTree = new QTreeWidget(PodajObszar());
    GrTree->setObjectName(u"GrTree"_s);
    GrTree->setHeaderHidden(true);
    GrTree->setColumnCount(1);
    GrTree->header()->setStretchLastSection(true);
    GrTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrTree->setMouseTracking(true);
    GrTree->setIconSize(QSize(16, 16));
    // The tree takes the dialog's colour; the row under the mouse stands out in white on it.
    GrTree->setStyleSheet(
        u"QTreeWidget { background: palette(window); } QTreeWidget::item:hover:!selected { background: #ffffff; }"_s);
    uklad->addWidget(GrTree);
    connect(GrTree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* e) { ZmianaZaznaczenia(e); });
    // Collapsed branches are remembered by parameter id, and a parameter not in the set is shown
    // expanded, so everything starts open.
    connect(GrTree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* e) {
        if (!Odswiezanie)
            Zwiniete.Remove(Parametry[size_t(e->data(0, fkp::RolaParametru).toInt())].Id);
    });
    connect(GrTree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* e) {
        if (!Odswiezanie)
            Zwiniete.Add(Parametry[size_t(e->data(0, fkp::RolaParametru).toInt())].Id);
    });
    connect(GrTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* e) {
        AktywujWiersz(PodajWierszElementu(e), false);
    });
    PowiazZmiane(GrTree);

    StatBar->AddButton(u"OK"_s, u"Zastosuj"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Rezygnacja"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(fkp::Sekcja, {{"PrevCtrl", "StatBarButtons1Text_00001"}, {"NextCtrl", "StatBarButtons1Text_00002"},
                                  {"Enter", "StatBarButtons1Text_00003"}, {"CtrlEnter", "StatBarButtons1Text_00004"},
                                  {"OK", "StatBarButtons1Text_00005"}, {"Anuluj", "StatBarButtons1Text_00006"}});

    // The parameters of the kind in their order, each with its values; the list is read once, so parameters
    // added later show in a dialog made later.
    Parametry = WczytajParametryKth(wykazy, rodzaj);
    resize(244, 291);
}

TFmQORFiltrKthParam::~TFmQORFiltrKthParam() = default;

// Counts over the parameter's own values, since Zaznaczone mixes the values of all parameters. A
// parameter without values gives 0.
int TFmQORFiltrKthParam::ZaznaczoneWartosci(const TParametr& p) const
{
    int k = 0;
    for (int id : p.IdWartosci)
        k += Zaznaczone.Contains(id);
    return k;
}

void TFmQORFiltrKthParam::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == GrTree) {
        Odswiezanie = true;
        // Blocks the tree's signals until the end of this branch; without it each setText and
        // setCheckState below would emit itemChanged.
        const QSignalBlocker blokada(GrTree);
        // Rows are built once and afterwards only refreshed, which keeps the current row and the
        // scroll position while the operator ticks boxes.
        if (GrTree->topLevelItemCount() != int(Parametry.size())) {
            GrTree->clear();
            for (size_t i = 0; i < Parametry.size(); ++i) {
                auto* wiersz = new QTreeWidgetItem(GrTree);
                wiersz->setData(0, fkp::RolaParametru, int(i));
                wiersz->setData(0, fkp::RolaWartosci, -1);
                if (Wykazy != nullptr)
                    wiersz->setIcon(0, QIcon(Wykazy->PodajObrazElementu(u"ParametrLista"_s)));
                for (int w = 0; w < int(Parametry[i].IdWartosci.size()); ++w) {
                    auto* wartosc = new QTreeWidgetItem(wiersz);
                    wartosc->setData(0, fkp::RolaParametru, int(i));
                    wartosc->setData(0, fkp::RolaWartosci, w);
                    wartosc->setText(0, Parametry[i].Teksty[w]);
                }
            }
        }
        for (size_t i = 0; i < Parametry.size(); ++i) {
            const TParametr& p = Parametry[i];
            QTreeWidgetItem* wiersz = GrTree->topLevelItem(int(i));
            const int n = int(p.IdWartosci.size());
            const int k = ZaznaczoneWartosci(p);
            // With 2 of 5 values ticked the row reads "name (2 z 5)", with all 5 "name
            // (wszystkie)". A parameter without values has k = n = 0 and also takes the second
            // form.
            wiersz->setText(0, p.Nazwa + (k < n ? u" ("_s + QString::number(k) + fkp::Tekst("Txt_00001", u" z "_s) +
                                                      QString::number(n) + u")"_s
                                                : fkp::Tekst("Txt", u" (wszystkie)"_s)));
            // A parameter without values has no box to tick.
            if (n > 0)
                wiersz->setCheckState(0, k == 0 ? Qt::Unchecked : k < n ? Qt::PartiallyChecked : Qt::Checked);
            else
                wiersz->setData(0, Qt::CheckStateRole, QVariant());
            for (int w = 0; w < n; ++w)
                wiersz->child(w)->setCheckState(0, Zaznaczone.Contains(p.IdWartosci[size_t(w)]) ? Qt::Checked
                                                                                                : Qt::Unchecked);
            wiersz->setExpanded(n > 0 && !Zwiniete.Contains(p.Id));
        }
        Odswiezanie = false;
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

// Carries one changed box into Zaznaczone. A tick on a parameter's own row covers all its values:
// Qt turns a partly ticked box into a ticked one on a click, so a row at 2 of 5 goes to 5 of 5,
// and the next click takes it to 0.
void TFmQORFiltrKthParam::ZmianaZaznaczenia(QTreeWidgetItem* element)
{
    if (Odswiezanie)
        return;
    const TParametr& p = Parametry[size_t(element->data(0, fkp::RolaParametru).toInt())];
    const int w = element->data(0, fkp::RolaWartosci).toInt();
    const bool zaznacz = element->checkState(0) != Qt::Unchecked;
    if (w >= 0) {
        if (zaznacz)
            Zaznaczone.Add(p.IdWartosci[size_t(w)]);
        else
            Zaznaczone.Remove(p.IdWartosci[size_t(w)]);
    } else {
        for (int id : p.IdWartosci)
            zaznacz ? void(Zaznaczone.Add(id)) : void(Zaznaczone.Remove(id));
    }
    // The whole tree is refreshed, because one value changes the count and the box of its
    // parameter, and a parameter's box changes all its values.
    DostosujKontrolke(GrTree);
}

// Fills the working set from Filtr, runs the dialog and writes back only on confirmation, so a
// cancelled showing leaves the filter as it was. With values 5, 6, 7 and Filtr holding 6, only 6
// opens ticked; ticking the other two makes the parameter complete, and nothing of it is stored.
bool TFmQORFiltrKthParam::Pokaz(int x, int y, const QRect& przycisk, int szerokosc)
{
    Zaznaczone.Clear();
    for (const TParametr& p : Parametry) {
        int wFiltrze = 0;
        for (int id : p.IdWartosci)
            wFiltrze += Filtr.Contains(id);
        // An unrestricted parameter opens fully ticked.
        for (int id : p.IdWartosci)
            if (wFiltrze == 0 || p.IdWartosci.size() < 2 || Filtr.Contains(id))
                Zaznaczone.Add(id);
    }
    setGeometry(x, y, szerokosc, height());
    DostosujWszystkieKontrolki();
    // The button's area is known only while the dialog runs; it is forgotten on the normal way out
    // and on an exception alike, so no later mouse event is measured against an old position.
    ObszarPrzycisku = przycisk;
    int wynik = 0;
    try {
        wynik = ShowModal();
    } catch (...) {
        ObszarPrzycisku.reset();
        throw;
    }
    ObszarPrzycisku.reset();
    if (wynik != 1)
        return false;
    // The filter is rebuilt from nothing, which also removes values of parameters that no longer
    // restrict.
    Filtr.Clear();
    for (const TParametr& p : Parametry) {
        const int k = ZaznaczoneWartosci(p);
        if (k > 0 && k < int(p.IdWartosci.size()))
            for (int id : p.IdWartosci)
                if (Zaznaczone.Contains(id))
                    Filtr.Add(id);
    }
    return true;
}

bool TFmQORFiltrKthParam::FormCloseQuery()
{
    // Only a confirmation is checked. A parameter left with no ticked value would be dropped by
    // Pokaz and so act as if all its values were chosen, the opposite of what the tree shows;
    // hence closing is refused at the first such parameter. Parameters that have no values at all
    // are passed over.
    if (PodajWynikModalny() == 1)
        for (size_t i = 0; i < Parametry.size(); ++i) {
            const TParametr& p = Parametry[i];
            if (p.IdWartosci.empty() || ZaznaczoneWartosci(p) > 0)
                continue;
            // The branch is taken out of the collapsed set before the refresh, so that its values
            // are in view when the message names the parameter.
            Zwiniete.Remove(p.Id);
            DostosujWszystkieKontrolki();
            GrTree->setCurrentItem(GrTree->topLevelItem(int(i)));
            TxTools::MsgBox(fkp::Tekst("str", u"Nie wybrano ani jednej wartości parametru "_s) + p.Nazwa + u".\t\n"_s,
                            fkp::Tekst("TxToolsMsgBoxstrc_str", u"Wybór wartości parametrów"_s), 0x30);
            return false;
        }
    return TFmQORWDDlgBase::FormCloseQuery();
}

// Counts the rows above the item. itemAbove walks only over rows that are shown, so collapsed
// values do not count: with a first parameter expanded to three values the second one is row 4,
// and row 1 once the first is collapsed. No item gives -1.
int TFmQORFiltrKthParam::PodajWierszElementu(QTreeWidgetItem* element) const
{
    if (element == nullptr)
        return -1;
    int wiersz = 0;
    for (QTreeWidgetItem* e = GrTree->itemAbove(element); e != nullptr; e = GrTree->itemAbove(e))
        ++wiersz;
    return wiersz;
}

void TFmQORFiltrKthParam::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == GrTree) {
        // Enter on the tree belongs to the row and must not move on to the next control.
        przejdzDalej = false;
        AktywujWiersz(PodajWierszElementu(GrTree->currentItem()), ctrl);
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

bool TFmQORFiltrKthParam::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    // An empty result means that the common OK and Anuluj handling gave no answer, and the base
    // class decides.
    if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORFiltrKthParam::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    return TFmQORWDDlgBase::eventFilter(obiekt, zdarzenie);
}

// False whenever the dialog is not being run by Pokaz, because the area is then empty.
bool TFmQORFiltrKthParam::CzyNadPrzyciskiem(const QPoint& globalny) const
{
    return ObszarPrzycisku && ObszarPrzycisku->contains(globalny);
}

// A popup receives the clicks outside it: a second click on the caller's drop-down button confirms.
void TFmQORFiltrKthParam::mousePressEvent(QMouseEvent* zdarzenie)
{
    if (CzyNadPrzyciskiem(zdarzenie->globalPosition().toPoint())) {
        // The press is only noted here; the confirmation waits for the release.
        WcisnietyNaPrzycisku = zdarzenie->button() == Qt::LeftButton;
        return;
    }
    WcisnietyNaPrzycisku = false;
    // Elsewhere outside, the drop-down stays open as a modal dialog does; only its own buttons close it.
    if (!rect().contains(zdarzenie->position().toPoint()))
        return;
    TFmQORWDDlgBase::mousePressEvent(zdarzenie);
}

// Confirms when both the press and the release of the left button fell on the caller's button. The
// release that ends the click which opened the dialog has no press noted here, so it cannot
// confirm at once.
void TFmQORFiltrKthParam::mouseReleaseEvent(QMouseEvent* zdarzenie)
{
    const bool klik = WcisnietyNaPrzycisku && zdarzenie->button() == Qt::LeftButton &&
                      CzyNadPrzyciskiem(zdarzenie->globalPosition().toPoint());
    // Cleared before the click is carried out, so one press serves one release at most.
    WcisnietyNaPrzycisku = false;
    if (klik) {
        StatBar->ButtonByName(u"OK"_s).DoClick();
        return;
    }
    TFmQORWDDlgBase::mouseReleaseEvent(zdarzenie);
}

// Joins the parts of the restricting parameters with "; ". A single chosen value is always given
// in full; several are listed while the joined text has at most 20 characters, and beyond that
// shortened to a count, such as "name: 3/5".
QString TFmQORFiltrKthParam::PodajOpisFiltru(bool& aktywny) const
{
    QStringList czesci;
    for (const TParametr& p : Parametry) {
        QStringList teksty;
        for (size_t w = 0; w < p.IdWartosci.size(); ++w)
            if (Filtr.Contains(p.IdWartosci[w]))
                teksty << p.Teksty[int(w)];
        const int k = int(teksty.size());
        const int n = int(p.IdWartosci.size());
        if (k == 0 || k >= n)
            continue;
        const QString razem = teksty.join(u", "_s);
        czesci << (k > 1 && razem.size() > 20 ? p.Nazwa + u": "_s + QString::number(k) + u"/"_s + QString::number(n)
                                             : razem);
    }
    aktywny = !czesci.isEmpty();
    return aktywny ? czesci.join(u"; "_s) : fkp::Tekst("opis", u"<bez filtrowania>"_s);
}

// A value id gets one entry even if several parameters carry it: the first restricting parameter
// in the list's order takes it. For parameter 1 with values 10, 11, 12, parameter 2 with values
// 11, 20 and a filter of 11, the index holds 11 -> 1, and parameter 2 then counts 0 and is
// skipped.
void TFmQORFiltrKthParam::WypelnijIndeksFiltru(TMacIntegerIndex& indeks) const
{
    indeks.Clear();
    std::set<int> wpisane;
    for (const TParametr& p : Parametry) {
        if (p.IdWartosci.size() < 2)
            continue;
        int k = 0;
        for (int id : p.IdWartosci)
            k += Filtr.Contains(id) && !wpisane.count(id);
        if (k == 0 || k >= int(p.IdWartosci.size()))
            continue;
        for (int id : p.IdWartosci)
            if (wpisane.insert(id).second && Filtr.Contains(id))
                indeks.Set(id, p.Id);
    }
}

QString TFmQORFiltrKthParam::KluczRejestru(const QString& klucz) const
{
    // Needs Wykazy and its database, unlike drawing the tree, which does without Wykazy.
    const QString baza = Ustawienia::CzescKlucza(Wykazy->Baza->GetNazwaBazy());
    return Ustawienia::Klucz(klucz) + (Rodzaj == 0 ? u"/FiltrSklepy/"_s : u"/FiltrStaliKlienci/"_s) + baza;
}

// Reads the stored values and ignores the entries' names. Anything that is not a number, or is
// negative, is passed over; the result is the size of the set, so a repeated id counts once.
int TFmQORFiltrKthParam::OdczytajWartosciZRejestru(const QString& klucz, TMacSetOfIntegers& zbior) const
{
    zbior.Clear();
    auto rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(KluczRejestru(klucz));
    for (const QString& nazwa : rejestr->childKeys()) {
        if (nazwa.trimmed().isEmpty())
            continue;
        bool liczba = false;
        const int id = rejestr->value(nazwa).toString().toInt(&liczba);
        if (liczba && id >= 0)
            zbior.Add(id);
    }
    return zbior.GetCount();
}

// Replaces the filter by what is stored, checked against the parameters now known. From stored 3,
// 4, 9 and a parameter with values 3, 4, 5 the filter gets 3 and 4, while 9, belonging to no
// parameter, is lost.
void TFmQORFiltrKthParam::WczytajFiltrZRejestru(const QString& klucz)
{
    TMacSetOfIntegers zapisane;
    OdczytajWartosciZRejestru(klucz, zapisane);
    Filtr.Clear();
    // Values gone since are dropped, and a parameter whose values are now all stored restricts nothing.
    for (const TParametr& p : Parametry) {
        int k = 0;
        for (int id : p.IdWartosci)
            k += zapisane.Contains(id);
        if (k > 0 && k < int(p.IdWartosci.size()))
            for (int id : p.IdWartosci)
                if (zapisane.Contains(id))
                    Filtr.Add(id);
    }
}

// Writes only when the stored set differs from the filter in force. The ids of the index are
// unique, so equal sizes together with every id found mean equal sets.
void TFmQORFiltrKthParam::ZapiszFiltrWRejestrze(const QString& klucz) const
{
    TMacIntegerIndex indeks;
    WypelnijIndeksFiltru(indeks);
    TMacSetOfIntegers zapisane;
    if (OdczytajWartosciZRejestru(klucz, zapisane) == indeks.GetCount()) {
        bool teSame = true;
        for (const auto& [id, parametr] : indeks.Values())
            teSame = teSame && zapisane.Contains(id);
        if (teSame)
            return;
    }
    auto rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(KluczRejestru(klucz));
    // The old entries go first: a filter shrinking from three values to two would otherwise leave
    // KPWId_2 behind, and the next reading would take it in.
    rejestr->remove(QString());
    int i = 0;
    for (const auto& [id, parametr] : indeks.Values())
        rejestr->setValue(u"KPWId_"_s + QString::number(i++), id);
    rejestr->endGroup();
    // A filter the system refused to store is said to the list window, not taken for stored.
    Ustawienia::Zapisz(*rejestr);
}
