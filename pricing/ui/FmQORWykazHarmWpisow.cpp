/*
 * Runs the list window of scheduled price changes: a filter panel built in code above a grid, with
 * shortcuts, a window title and guards on removing and restoring entries. Filter state lives in
 * the list module rather than in the controls: AkceptujKontrolke writes a changed control into the
 * list's fields, Odswiez reloads, and DostosujKontrolke carries the fields back to the controls.
 * The chosen shops are held by the window in FSklepy, which the list points to while the window
 * lives. The price kind in RodzajCen also selects the mode: value 2 shows recurring patterns,
 * which have no status or date filters. The filter buttons added to the status bar stay invisible
 * and carry shortcuts, which ObsluzPrzycisk turns into the same actions as the mouse.
 */
#include "pricing/ui/FmQORWykazHarmWpisow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "framework/ui/LiczbaZPola.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"
#include "pricing/DmQORListaHarmWpisow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace FmQORWykazHarmWpisow_detail
{

// Every text of this window is looked up in this one section, so an id has to be unique within it.
const QString Sekcja = u"QorWyDok_FQorWyHW"_s;
// The right that CzyPrawo looks for before an entry may be added, removed or restored.
constexpr int PrawoHarmonogramu = 65;

// The text given is the Polish default passed along with the id. The id has to be plain Latin-1,
// the text may hold Polish letters.
QString T(const char* id, const QString& tekst)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), tekst);
}

// A bold label naming the shortcut of the control beside it. It is only text: the key itself is
// bound to a status bar button in the constructor, so both have to be changed together.
QLabel* Klawisz(const QString& tekst, QWidget* rodzic)
{
    auto* l = new QLabel(tekst, rodzic);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The row's layout is always a QHBoxLayout; the constructor relies on that when it casts layout()
// back with static_cast.
QFrame* Wiersz(QWidget* rodzic, const QString& nazwa)
{
    auto* w = new QFrame(rodzic);
    w->setObjectName(nazwa);
    auto* u = new QHBoxLayout(w);
    u->setContentsMargins(0, 0, 0, 0);
    return w;
}

// Items come as one text split at line breaks, so a translation must keep their number and order:
// AkceptujKontrolke and DostosujKontrolke work with the index, not the text. With click focus the
// list stays out of the Tab order and is reached by mouse or by its function key.
QComboBox* Lista(QWidget* rodzic, const QString& nazwa, const QString& pozycje)
{
    auto* c = new QComboBox(rodzic);
    c->setObjectName(nazwa);
    c->addItems(pozycje.split(u'\n'));
    c->setFocusPolicy(Qt::ClickFocus);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

// Without a focus policy a click leaves the focus where it was, so the click handlers decide
// themselves where it goes next.
QToolButton* Przycisk(QWidget* rodzic, const QString& nazwa, const QString& tekst, const QString& podpowiedz)
{
    auto* b = new QToolButton(rodzic);
    b->setObjectName(nazwa);
    b->setText(tekst);
    b->setToolTip(podpowiedz);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Two characters are enough for an hour or a minute; the range is not checked here but in
// ZmienDateFiltru, which clamps the number.
TMEditor* Czas(QWidget* rodzic, const QString& nazwa)
{
    auto* e = new TMEditor(rodzic, nazwa, true);
    e->setMaxLength(2);
    e->setFixedWidth(44);
    return e;
}

// Read-only, since the field shows a summary of FSklepy and not text to be parsed. It still takes
// the focus by click, because ModyfikujPrzyciski and the Kasuj button depend on which field is
// focused.
QLineEdit* PoleSklepow(QWidget* rodzic, const QString& nazwa)
{
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(nazwa);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    return e;
}

// A contractor list of the chain's shops, active ones only.
TDmQORWDBase::TModul<TDmQORListaKontrahentow> ListaSklepow(TDmQORWDWykazy* wykazy, bool zmianaAktywnosci)
{
    // The caller owns the returned module. The activity filter may be changed by the user only
    // when zmianaAktywnosci is set: choosing shops for the filter passes false, viewing the shops
    // of one entry passes true.
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, wykazy);
    lista->UstawRodzajListy(6);
    lista->FiltrAktywnosci = 0;
    lista->CzyZmianaFiltruAktywnosci = zmianaAktywnosci;
    lista->UstawTylkoStali(false);
    return lista;
}

// Items of the yes/no filters: -1 none, 0 no, 1 yes.
int ZPozycji(int pozycja)
{
    // Position 0 gives -1, 1 gives 0 and 2 gives 1. DostosujKontrolke holds the reverse mapping,
    // so the two have to stay in step.
    return pozycja - 1;
}

} // namespace FmQORWykazHarmWpisow_detail

namespace fwh = FmQORWykazHarmWpisow_detail;

// Builds the whole filter panel, then the status bar buttons and the grid's columns. The mode is
// read from the list during construction, so the list must already carry its RodzajCen when it is
// handed over.
TFmQORWykazHarmWpisow::TFmQORWykazHarmWpisow(QWidget* owner, int tryb, TDmQORListaElementow* lista)
    : TFmQORWykazZwykly(owner, lista, tryb)
{
    setObjectName(u"FmQORWykazHarmWpisow"_s);
    FTowar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, PodajWykazy());
    TDmQORListaHarmWpisow& l = PodajListe();
    // Decides for the window's lifetime which columns exist and what the date columns are called;
    // a later change of RodzajCen between 0 and 1 leaves them valid, a change to or from 2 would
    // not.
    const bool wzorce = CzyWzorce();

    auto* uklad = new QVBoxLayout(PanFiltry);
    uklad->setContentsMargins(8, 4, 8, 4);
    uklad->setSpacing(4);

    QFrame* stan = fwh::Wiersz(PanFiltry, u"PanStatus"_s);
    auto* us = static_cast<QHBoxLayout*>(stan->layout());
    LblWpisyCykliczne =
        new QLabel(fwh::T("LblWpisyCaption", u"W Z O R C E   W P I S Ó W   C Y K L I C Z N Y C H"_s), stan);
    LblWpisyCykliczne->setObjectName(u"LblWpisyCykliczne"_s);
    LblWpisyCykliczne->setAlignment(Qt::AlignCenter);
    QFont pogrubiona = LblWpisyCykliczne->font();
    pogrubiona.setBold(true);
    LblWpisyCykliczne->setFont(pogrubiona);
    RbCenyZak = new QRadioButton(fwh::T("RbCenyZaCaption", u"Zmiany cen zakupu"_s), stan);
    RbCenyZak->setObjectName(u"RbCenyZak"_s);
    RbCenySp = new QRadioButton(fwh::T("RbCenySpCaption", u"Zmiany cen sprzedaży"_s), stan);
    RbCenySp->setObjectName(u"RbCenySp"_s);
    // Six items, so the indexes run from 0 to 5 and are stored as they are in FiltrStanu. The last
    // one, 5, stands for all states.
    CbFiltrStatus = fwh::Lista(stan, u"CbFiltrStatus"_s,
                               fwh::T("CbFiltrSItems", u"planowane + trwające promocje\nplanowane\ntrwające "
                                                       "promocje\nzakończone\nusunięte\nwszystkie"_s));
    CbFiltrTypWpisow = fwh::Lista(
        stan, u"CbFiltrTypWpisow"_s,
        fwh::T("CbFiltrTItems", u"wszystkie\njednorazowa zmiana cen\ntymczasowe ceny (promocja)"_s));
    QLabel* klZak = fwh::Klawisz(u"Ctrl+Z"_s, stan);
    QLabel* klSp = fwh::Klawisz(u"Ctrl+S"_s, stan);
    QLabel* klStatus = fwh::Klawisz(u"F6"_s, stan);
    QLabel* lblStatus = new QLabel(fwh::T("LblFiltrCaption", u"Status wpisów:"_s), stan);
    // The order matters: DostosujKontrolke picks these labels by index, 0 and 1 for the keys of
    // the two price kinds, 2 and 3 for the key and caption of the status filter.
    FEtykietyStanu = {klZak, klSp, klStatus, lblStatus};
    us->addWidget(LblWpisyCykliczne, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{klZak, RbCenyZak, klSp, RbCenySp, klStatus, lblStatus,
                                                      CbFiltrStatus})
        us->addWidget(w);
    us->addSpacing(12);
    us->addWidget(fwh::Klawisz(u"F10"_s, stan));
    us->addWidget(new QLabel(fwh::T("LblTypWpCaption", u"Typ wpisów:"_s), stan));
    us->addWidget(CbFiltrTypWpisow);
    us->addStretch(1);
    uklad->addWidget(stan);

    PanCentrala = fwh::Wiersz(PanFiltry, u"PanCentrala"_s);
    auto* uc = static_cast<QHBoxLayout*>(PanCentrala->layout());
    const QString takNie = u"bez filtrowania\nnie\ntak"_s;
    CbFiltrZakladaBlokady =
        fwh::Lista(PanCentrala, u"CbFiltrZakladaBlokady"_s, fwh::T("CbFiltrZItems", takNie));
    CbFiltrNarzucany = fwh::Lista(PanCentrala, u"CbFiltrNarzucany"_s, fwh::T("CbFiltrNItems", takNie));
    uc->addWidget(fwh::Klawisz(u"F11"_s, PanCentrala));
    uc->addWidget(new QLabel(fwh::T("LblBlokaCaption", u"Blokady cen:"_s), PanCentrala));
    uc->addWidget(CbFiltrZakladaBlokady);
    uc->addSpacing(12);
    uc->addWidget(fwh::Klawisz(u"F12"_s, PanCentrala));
    uc->addWidget(new QLabel(fwh::T("LblNarzuCaption", u"Narzucany:"_s), PanCentrala));
    uc->addWidget(CbFiltrNarzucany);
    uc->addSpacing(12);
    // The head-office panel's shops filter and the separate shops row are built alike.
    auto sklepy = [](QFrame* panel, const QString& sufiks, const char* idy, QLineEdit*& pole,
                     QToolButton*& wybierz, QToolButton*& kasuj, QList<QLabel*>& etykiety) {
        // Holds only because fwh::Wiersz gives each panel a horizontal layout. The pointers are
        // passed by reference, so one body fills the members of either row.
        auto* u = static_cast<QHBoxLayout*>(panel->layout());
        // The number completes the translation ids of the row, for instance SbFiltrSHint_00002 in
        // the head-office panel and SbFiltrSHint_00003 in the separate row.
        const QString numer = QString::fromLatin1(idy);
        pole = fwh::PoleSklepow(panel, u"EdFiltrSklepy"_s + sufiks);
        wybierz =
            fwh::Przycisk(panel, u"SbFiltrSklepy"_s + sufiks, u"..."_s,
                          TMLgTools::GetString(fwh::Sekcja, u"SbFiltrSHint_"_s + numer, u"Wybierz sklepy"_s));
        kasuj = fwh::Przycisk(
            panel, u"SbKasujSklepy"_s + sufiks, QString(),
            TMLgTools::GetString(fwh::Sekcja, u"SbKasujSHint_"_s + numer, u"Wszystkie sklepy"_s));
        etykiety = {fwh::Klawisz(u"Ctrl+N"_s, panel),
                    new QLabel(TMLgTools::GetString(fwh::Sekcja, u"LblSklepCaption_"_s + numer, u"Sklepy:"_s),
                               panel)};
        for (QLabel* e : etykiety)
            u->addWidget(e);
        // The stretch gives the summary field the spare width and keeps the two buttons at the
        // right edge.
        u->addWidget(pole, 1);
        u->addWidget(wybierz);
        u->addWidget(kasuj);
    };
    sklepy(PanCentrala, QString(), "00002", EdFiltrSklepy, SbFiltrSklepy, SbKasujSklepy, FEtykietySklepow);
    uklad->addWidget(PanCentrala);
    PanSklepy = fwh::Wiersz(PanFiltry, u"PanSklepy"_s);
    sklepy(PanSklepy, u"2"_s, "00003", EdFiltrSklepy2, SbFiltrSklepy2, SbKasujSklepy2, FEtykietySklepow2);
    uklad->addWidget(PanSklepy);

    PanTowar = fwh::Wiersz(PanFiltry, u"PanTowar"_s);
    auto* ut = static_cast<QHBoxLayout*>(PanTowar->layout());
    EdFiltrTowar = new QLineEdit(PanTowar);
    EdFiltrTowar->setObjectName(u"EdFiltrTowar"_s);
    EdFiltrTowar->setReadOnly(true);
    EdFiltrTowar->setFocusPolicy(Qt::ClickFocus);
    SbFiltrTowar =
        fwh::Przycisk(PanTowar, u"SbFiltrTowar"_s, u"..."_s, fwh::T("SbFiltrTHint", u"Wybierz towar"_s));
    SbKasujTowar =
        fwh::Przycisk(PanTowar, u"SbKasujTowar"_s, QString(), fwh::T("SbKasujTHint", u"Wszystkie towary"_s));
    ut->addWidget(fwh::Klawisz(u"Ctrl+F5"_s, PanTowar));
    ut->addWidget(new QLabel(fwh::T("LblTowarCaption", u"Towar:"_s), PanTowar));
    ut->addWidget(EdFiltrTowar, 1);
    ut->addWidget(SbFiltrTowar);
    ut->addWidget(SbKasujTowar);
    uklad->addWidget(PanTowar);

    PanDaty = fwh::Wiersz(PanFiltry, u"PanDaty"_s);
    auto* ud = static_cast<QHBoxLayout*>(PanDaty->layout());
    // The box has no text of its own; the label placed before it and the Ctrl+D hint explain it.
    CbFiltrDaty = new QCheckBox(PanDaty);
    CbFiltrDaty->setObjectName(u"CbFiltrDaty"_s);
    CbFiltrDaty->setFocusPolicy(Qt::ClickFocus);
    auto data = [this](const QString& nazwa) {
        auto* d = new QDateEdit(PanDaty);
        d->setObjectName(nazwa);
        d->setCalendarPopup(true);
        d->setDisplayFormat(u"yyyy-MM-dd"_s);
        return d;
    };
    DtpWaznyOd = data(u"DtpWaznyOd"_s);
    DtpWaznyDo = data(u"DtpWaznyDo"_s);
    MEdOdGodz = fwh::Czas(PanDaty, u"MEdOdGodz"_s);
    MEdOdMin = fwh::Czas(PanDaty, u"MEdOdMin"_s);
    MEdDoGodz = fwh::Czas(PanDaty, u"MEdDoGodz"_s);
    MEdDoMin = fwh::Czas(PanDaty, u"MEdDoMin"_s);
    ud->addWidget(fwh::Klawisz(u"Ctrl+D"_s, PanDaty));
    ud->addWidget(new QLabel(u"Daty:"_s, PanDaty));
    ud->addWidget(CbFiltrDaty);
    ud->addSpacing(12);
    ud->addWidget(fwh::Klawisz(u"Ctrl+P"_s, PanDaty));
    ud->addWidget(new QLabel(
        fwh::T("LblWaznyCaption_00002", u"Początek promocji lub data jednorazowej zmiany ceny:"_s), PanDaty));
    for (QWidget* w :
         std::initializer_list<QWidget*>{DtpWaznyOd, MEdOdGodz, new QLabel(u":"_s, PanDaty), MEdOdMin})
        ud->addWidget(w);
    ud->addSpacing(12);
    ud->addWidget(fwh::Klawisz(u"Ctrl+K"_s, PanDaty));
    ud->addWidget(new QLabel(fwh::T("LblWaznyCaption_00003", u"Koniec promocji:"_s), PanDaty));
    for (QWidget* w :
         std::initializer_list<QWidget*>{DtpWaznyDo, MEdDoGodz, new QLabel(u":"_s, PanDaty), MEdDoMin})
        ud->addWidget(w);
    ud->addStretch(1);
    uklad->addWidget(PanDaty);

    // The read-only goods and shops fields are left out, because their values change only through
    // their buttons and not by editing.
    for (QWidget* k : std::initializer_list<QWidget*>{
             RbCenyZak, RbCenySp, CbFiltrStatus, CbFiltrTypWpisow, CbFiltrZakladaBlokady, CbFiltrNarzucany,
             CbFiltrDaty, DtpWaznyOd, DtpWaznyDo, MEdOdGodz, MEdOdMin, MEdDoGodz, MEdDoMin})
        PowiazZmiane(k);
    connect(SbFiltrTowar, &QToolButton::clicked, this, [this] { Wykonaj([this] { SbFiltrTowarClick(); }); });
    connect(SbKasujTowar, &QToolButton::clicked, this, [this] { Wykonaj([this] { SbKasujTowarClick(); }); });
    for (QToolButton* b : {SbFiltrSklepy, SbFiltrSklepy2})
        connect(b, &QToolButton::clicked, this, [this] { Wykonaj([this] { SbFiltrSklepyClick(); }); });
    for (QToolButton* b : {SbKasujSklepy, SbKasujSklepy2})
        connect(b, &QToolButton::clicked, this, [this] { Wykonaj([this] { SbKasujSklepyClick(); }); });
    // One table pairs each time editor with its arrow handler, so the four are wired alike and a
    // new editor needs just another row.
    const std::pair<TMEditor*, void (TFmQORWykazHarmWpisow::*)(bool)> strzalki[] = {
        {MEdOdGodz, &TFmQORWykazHarmWpisow::MEdOdGodzButtonClick},
        {MEdOdMin, &TFmQORWykazHarmWpisow::MEdOdMinButtonClick},
        {MEdDoGodz, &TFmQORWykazHarmWpisow::MEdDoGodzButtonClick},
        {MEdDoMin, &TFmQORWykazHarmWpisow::MEdDoMinButtonClick}};
    for (const auto& [edytor, obsluga] : strzalki) {
        // The editor's pointer is copied into the lambda. The loop variable refers to an element
        // of a local table that is gone once the constructor ends, while the handler is called
        // long after.
        edytor->OnGetText = [this, e = edytor](bool doWyswietlenia) {
            QString t;
            PodajTekstKontrolki(t, e, doWyswietlenia);
            return t;
        };
        edytor->OnButtonClick = [this, o = obsluga](bool wGore) { Wykonaj([&] { (this->*o)(wGore); }); };
    }

    // The two shop rows depend on different conditions and may both be visible; they then show the
    // same set, FSklepy.
    PanCentrala->setVisible(l.CentralaSieci);
    PanSklepy->setVisible(l.CzyFiltrSklepowNaModemach());
    // The window starts with no shops chosen, which the fields show as all shops. From here on the
    // list reads the window's own set, so the destructor has to break the link.
    FSklepy.Clear();
    l.FiltrSklepow = &FSklepy;
    // Patterns keep whatever dates the list holds, as the date row is hidden and ZmienDateFiltru
    // refuses to change them in this mode.
    if (wzorce) {
        PanDaty->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{RbCenyZak, RbCenySp, CbFiltrStatus})
            w->hide();
        for (QLabel* w : FEtykietyStanu)
            w->hide();
    } else {
        const TDateTime dzis = TDateTime::Today();
        l.DataOd = dzis;
        // The default range runs from midnight today to the last minute of the day 30 days on:
        // opened on 1 June it ends on 1 July at 23:59. It narrows the list only once FiltrDat is
        // switched on.
        l.DataDo = dzis + 30 + TDateTime::EncodeTime(23, 59, 0).Value();
    }
    LblWpisyCykliczne->setVisible(wzorce);
    PanFiltry->show();
    // Has to follow the hiding and showing above, because a layout leaves hidden widgets out of
    // its size hint; measured earlier, the panel would keep room for rows that are not there.
    UstawUkladFiltrow();

    // Each code is the name that ModyfikujPrzyciski and ObsluzPrzycisk search for, so renaming one
    // here silently disconnects its key. Kasuj starts without a shortcut and borrows Delete while
    // a goods or shops field has the focus.
    const struct {
        const char* Kod;
        const char* Przycisk;
        QKeySequence Klawisz;
    } klawisze[] = {{"FiltrStatus", nullptr, QKeySequence(Qt::Key_F6)},
                    {"CenyZak", nullptr, QKeySequence(Qt::CTRL | Qt::Key_Z)},
                    {"CenySp", nullptr, QKeySequence(Qt::CTRL | Qt::Key_S)},
                    {"FiltrTowar", nullptr, QKeySequence(Qt::CTRL | Qt::Key_F5)},
                    {"FiltrSklepy", nullptr, QKeySequence(Qt::CTRL | Qt::Key_N)},
                    {"FiltrTypWpisu", nullptr, QKeySequence(Qt::Key_F10)},
                    {"FiltrNarzucany", nullptr, QKeySequence(Qt::Key_F12)},
                    {"FiltrZakladaBlokady", nullptr, QKeySequence(Qt::Key_F11)},
                    {"Kasuj", nullptr, QKeySequence()},
                    {"FiltrWaznyOd", nullptr, QKeySequence(Qt::CTRL | Qt::Key_P)},
                    {"FiltrWaznyDo", nullptr, QKeySequence(Qt::CTRL | Qt::Key_K)},
                    {"FiltrDaty", nullptr, QKeySequence(Qt::CTRL | Qt::Key_D)}};
    for (const auto& k : klawisze)
        StatBar->AddButton(QString::fromLatin1(k.Kod), QString::fromLatin1(k.Kod), k.Klawisz, false);
    // The form's own caption of the context filter over the whole list.
    StatBar->ButtonByName(u"Kontekst"_s).SetText(u"Kontekst - nazwa"_s);
    // The window's own translations of the bar, over those of the plain list window.
    const std::pair<const char*, const char*> tlumaczenia[] = {
        {"PrevCtrl", "StatBarButtons1Text_00001"},     {"NextCtrl", "StatBarButtons1Text_00002"},
        {"CtrlEnter", "StatBarButtons1Text_00003"},    {"OK", "StatBarButtons1Text_00004"},
        {"Wszystko", "StatBarButtons1Text_00005"},     {"Anuluj", "StatBarButtons1Text_00006"},
        {"Drukuj", "StatBarButtons1Text_00007"},       {"Ins", "StatBarButtons1Text_00008"},
        {"Klonuj", "StatBarButtons1Text_00009"},       {"Del", "StatBarButtons1Text_00010"},
        {"Szczegoly", "StatBarButtons1Text_00011"},    {"Odswiez", "StatBarButtons1Text_00012"},
        {"Kontekst", "StatBarButtons1Text_00013"},     {"Kolumny", "StatBarButtons1Text_00014"},
        {"CenyZak", "StatBarButtons1Text_00016"},      {"CenySp", "StatBarButtons1Text_00017"},
        {"KontekstKol", "StatBarButtonsKontekstText"}, {"Kasuj", "StatBarButtonsKasujText"}};
    // A button missing from the bar is skipped, and the text already on the button serves as the
    // default for the translation.
    for (const auto& [nazwa, id] : tlumaczenia)
        if (TMStatusButton* p = StatBar->FindButton(QString::fromLatin1(nazwa)))
            p->SetText(fwh::T(id, p->GetText()));

    TMSections& sekcje = Header->GetSections();
    const Qt::Alignment srodek = Qt::AlignCenter;
    // The name, not the title, identifies a column: the alignment loop below and the double-click
    // handler compare it, so titles can be translated freely.
    sekcje.Add(u"HarmId"_s, fwh::T("HeaderSections1Title_00001", u"Id"_s), 50, false, true, srodek);
    sekcje.Add(u"HarmTyp"_s, fwh::T("HeaderSections1Title_00002", u"Typ"_s), 80, true, true, srodek);
    sekcje.Add(u"Nazwa"_s, fwh::T("HeaderSections1Title_00003", u"Nazwa"_s), 160, true, true, srodek);
    // Patterns get no status column, just as they have no status filter.
    if (!wzorce)
        sekcje.Add(u"Uwzgledniony"_s, fwh::T("HeaderSections1Title_00004", u"Status"_s), 80, true, true,
                   srodek);
    sekcje.Add(u"WaznyOd"_s,
               wzorce ? fwh::T("TFmQORWySTitle", u"Powtarzać od"_s)
                      : fwh::T("HeaderSections1Title_00005", u"Ważny od"_s),
               100, true, true, srodek);
    sekcje.Add(u"WaznyDo"_s,
               wzorce ? fwh::T("TFmQORWySTitle_00001", u"Powtarzać do"_s)
                      : fwh::T("HeaderSections1Title_00006", u"Ważny do"_s),
               100, true, true, srodek);
    // The column appears under the same conditions that make one of the two shop rows visible, so
    // a window without shop filters does not show it.
    if (l.CentralaSieci || l.CzyFiltrSklepowNaModemach())
        sekcje.Add(u"Sklepy"_s, fwh::T("HeaderSectionsSklepyTitle_00001", u"Sklepy"_s), 150, true, true,
                   srodek);
    // Only plain entries can name the pattern they follow; in the pattern mode the column would
    // have no meaning.
    if (!wzorce)
        sekcje.Add(u"CyklHarmNazwa"_s, fwh::T("HeaderSectionsCyklHarmTitle", u"Wg wzorca cyklicznego"_s), 180,
                   true, true, srodek);
    // Every title stands centred; of the cells the id keeps to the right and the state to the middle.
    for (int i = 0; i < sekcje.GetCount(); ++i) {
        TMSection* s = sekcje.GetItem(i);
        s->SetTitleAlignment(srodek);
        // Left and right are joined with vertical centring explicitly, because a horizontal flag
        // alone says nothing about the vertical position; the centred flag already covers both
        // directions.
        s->SetAlignment(s->GetName() == u"HarmId"_s         ? Qt::AlignRight | Qt::AlignVCenter
                        : s->GetName() == u"Uwzgledniony"_s ? srodek
                                                            : Qt::AlignLeft | Qt::AlignVCenter);
    }
    setWindowTitle(fwh::T("str", u"Harmonogram Zmian Cen"_s));
}

// Fixes the filter panel to the height its visible rows need and makes the window wide enough for
// the widest of them. Call it again after any change of row visibility, or the panel keeps its old
// height.
void TFmQORWykazHarmWpisow::UstawUkladFiltrow()
{
    const QSize potrzebny = PanFiltry->layout()->sizeHint();
    PanFiltry->setFixedHeight(potrzebny.height());
    // The minimum only grows, so a larger one set elsewhere is kept. The 16 pixels leave room
    // beyond the panel's own width: a panel of 900 asks for at least 916.
    setMinimumWidth(std::max(minimumWidth(), potrzebny.width() + 16));
}

TFmQORWykazHarmWpisow::~TFmQORWykazHarmWpisow()
{
    // Closing the dialog moves the focus: the time editors must not ask this half-destroyed window.
    for (TMEditor* e : {MEdOdGodz, MEdOdMin, MEdDoGodz, MEdDoMin}) {
        // Both handlers captured this window's pointer, so both are dropped while the editors
        // still exist.
        e->OnGetText = nullptr;
        e->OnButtonClick = nullptr;
    }
    // The list module outlives the window; it must not keep pointing at the window's shop set.
    static_cast<TDmQORListaHarmWpisow*>(TFmQORWykazZwykly::PodajListe())->FiltrSklepow = nullptr;
}

// Every call also points the list's shop filter at FSklepy, so this is more than a plain getter.
// The destructor therefore goes through the base class: a call to this method after the link is
// cleared would restore it.
TDmQORListaHarmWpisow& TFmQORWykazHarmWpisow::PodajListe()
{
    // The cast is unchecked: the constructor accepts a general list, yet it has to be given a
    // TDmQORListaHarmWpisow.
    auto& l = static_cast<TDmQORListaHarmWpisow&>(*TFmQORWykazZwykly::PodajListe());
    l.FiltrSklepow = &FSklepy;
    return l;
}

// Makes FTowar hold the goods item of the filter and tells whether it succeeded. The record serves
// as a cache: the window title and the goods field both ask for it, and the same id is read once.
// Callers check first that FiltrTowaru is not negative.
bool TFmQORWykazHarmWpisow::WczytajTowar()
{
    const int towId = PodajListe().FiltrTowaru;
    if (FTowar->CzyNowy() || FTowar->PodajId() != towId) {
        try {
            FTowar->Wczytaj(towId);
        } catch (const std::exception&) {
            // A failed read may leave the record half filled, so it is replaced by a fresh one.
            // The exception stops here and callers learn of it from the result; they show a
            // substitute text instead of a name.
            FTowar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, PodajWykazy());
        }
    }
    // Checks the record itself rather than remembering the failure, so a record still new counts
    // as not loaded and the next call tries the read again.
    return !FTowar->CzyNowy() && FTowar->PodajId() == towId;
}

// The same field holds the price kind and the mode: 0 is purchase prices, 1 sale prices, 2
// patterns. Code that writes RodzajCen must therefore first make sure the window is not in the
// pattern mode.
bool TFmQORWykazHarmWpisow::CzyWzorce()
{
    return PodajListe().RodzajCen == 2;
}

bool TFmQORWykazHarmWpisow::CzyCentrala()
{
    return PodajListe().CentralaSieci;
}

// Asks the database's set of rights each time instead of keeping the answer in the window.
bool TFmQORWykazHarmWpisow::CzyPrawo()
{
    return PodajListe().PodajBazeDanych()->GetUprawnienia().Contains(fwh::PrawoHarmonogramu);
}

// The two modes have different columns, so each goes by its own key.
QString TFmQORWykazHarmWpisow::PodajKluczWykazu()
{
    return CzyWzorce() ? u"WpisyCykliczneZmianCen"_s : u"WpisyHarmZmianCen"_s;
}

// Fills only the image numbered 0 and answers false for others. It reads the row the query stands
// on, and an entry with Aktywny equal to 0 gets the overlay of a removed element.
bool TFmQORWykazHarmWpisow::PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory)
{
    if (ktory != 0)
        return false;
    obrazek = u"ZmianaCeny"_s;
    const TMField& aktywny = PodajListe().Query->FieldByName(u"Aktywny"_s);
    nakladka = aktywny.GetAsInteger() == 0 ? u"ElementUsuniety"_s : QString();
    return true;
}

// Before the data is loaded only the plain title is shown, since the count is not known yet. With
// the goods filter on item 15 and 3 rows found, the default texts give "Harmonogram Zmian Cen dla
// [15] name / znaleziono: 3"; without that filter the middle part depends on the window's mode
// number.
void TFmQORWykazHarmWpisow::UstawTytulOkna(bool wczytano)
{
    QString tytul = fwh::T("str", u"Harmonogram Zmian Cen"_s);
    if (wczytano) {
        TDmQORListaHarmWpisow& l = PodajListe();
        if (l.FiltrTowaru < 0) {
            const int tryb = PodajTryb();
            tytul += tryb == 0                ? fwh::T("str_00003", u" - wpisy"_s)
                     : tryb == 1 || tryb == 2 ? fwh::T("str_00004", u" - wybierz wpisy"_s)
                                              : fwh::T("str_00005", u" wybierz wpis"_s);
        } else {
            tytul += fwh::T("str_00001", u" dla ["_s) + QString::number(l.FiltrTowaru) + u"] "_s;
            tytul += WczytajTowar() ? FTowar->PodajNazwe() : fwh::T("str_00002", u"<błąd odczytu towaru>"_s);
        }
        tytul += fwh::T("str_00006", u" / znaleziono: "_s) + QString::number(l.PodajIlosc());
    }
    setWindowTitle(tytul);
}

// Supplies the text of the four time editors from the list's DataOd and DataDo, so an editor keeps
// no value of its own. Other controls are left to the base class, which is called in either case.
void TFmQORWykazHarmWpisow::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    TDmQORListaHarmWpisow& l = PodajListe();
    const bool od = kontrolka == MEdOdGodz || kontrolka == MEdOdMin;
    if (od || kontrolka == MEdDoGodz || kontrolka == MEdDoMin) {
        const QTime czas = (od ? l.DataOd : l.DataDo).ToQTime();
        const int wartosc = kontrolka == MEdOdGodz || kontrolka == MEdDoGodz ? czas.hour() : czas.minute();
        // An hour of 7 is displayed as "07" but offered for editing as "7", which leaves room for
        // a second digit within the limit of two characters.
        tekst = doWyswietlenia ? u"%1"_s.arg(wartosc, 2, 10, QLatin1Char('0')) : QString::number(wartosc);
    }
    TFmQORWykazZwykly::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

// Takes one of the list's filter fields by reference and reloads only on a real change. Choosing
// the value already in force just returns the focus to the grid, which spares a needless query.
void TFmQORWykazHarmWpisow::Zmien(int& pole, int wartosc)
{
    if (pole == wartosc) {
        PokazKontrolke(GrDane);
        return;
    }
    pole = wartosc;
    Odswiez(true);
}

// Carries a changed control into the list's fields; DostosujKontrolke does the reverse. The base
// class is called at the end for every control, also for those handled here.
void TFmQORWykazHarmWpisow::AkceptujKontrolke(QWidget* kontrolka)
{
    TDmQORListaHarmWpisow& l = PodajListe();
    const bool wzorce = CzyWzorce();
    // The mode test protects RodzajCen: writing 0 or 1 over the 2 of the pattern mode would turn
    // the window's list into one of plain entries.
    if ((kontrolka == RbCenyZak || kontrolka == RbCenySp) && !wzorce) {
        // If neither button is checked the current kind is passed back, so Zmien sees no change.
        Zmien(l.RodzajCen, RbCenyZak->isChecked() ? 0 : RbCenySp->isChecked() ? 1 : l.RodzajCen);
    } else if (kontrolka == CbFiltrStatus && !wzorce) {
        // A combo box without a selection has index -1, which must not reach the filter.
        if (CbFiltrStatus->currentIndex() >= 0)
            Zmien(l.FiltrStanu, CbFiltrStatus->currentIndex());
    } else if (kontrolka == CbFiltrTypWpisow) {
        const int i = CbFiltrTypWpisow->currentIndex();
        // The item order differs from the stored values: index 0 (all) is stored as 2, index 1 (a
        // single change) as 0 and index 2 (a temporary price) as 1.
        Zmien(l.FiltrTypu, i == 1 ? 0 : i == 2 ? 1 : 2);
    } else if ((kontrolka == CbFiltrNarzucany || kontrolka == CbFiltrZakladaBlokady) && CzyCentrala()) {
        auto* cb = static_cast<QComboBox*>(kontrolka);
        // A missing selection, index -1, is raised to 0 first and so means no filtering; otherwise
        // ZPozycji would return -2.
        Zmien(kontrolka == CbFiltrNarzucany ? l.FiltrNarzucony : l.FiltrBlokad,
              fwh::ZPozycji(std::max(0, cb->currentIndex())));
    } else if (kontrolka == CbFiltrDaty && !wzorce) {
        // The check box may already agree with the list, for example after being refilled from it;
        // then there is nothing to reload.
        if (CbFiltrDaty->isChecked() == l.FiltrDat) {
            PokazKontrolke(GrDane);
        } else {
            l.FiltrDat = CbFiltrDaty->isChecked();
            PokazDaty();
            Odswiez(true);
        }
    } else if ((kontrolka == DtpWaznyOd || kontrolka == DtpWaznyDo) && !wzorce) {
        ZmienDateFiltru(kontrolka == DtpWaznyOd, true, 0,
                        TDateTime::FromQDate(static_cast<QDateEdit*>(kontrolka)->date()), QString(), false,
                        false);
    } else if ((kontrolka == MEdOdGodz || kontrolka == MEdOdMin || kontrolka == MEdDoGodz ||
                kontrolka == MEdDoMin) &&
               !wzorce) {
        const bool godziny = kontrolka == MEdOdGodz || kontrolka == MEdDoGodz;
        // Step 0 tells ZmienDateFiltru to take the number from the text. The last two arguments
        // pick minutes or hours, and exactly one of them is true here.
        ZmienDateFiltru(kontrolka == MEdOdGodz || kontrolka == MEdOdMin, false, 0, TDateTime(),
                        static_cast<QLineEdit*>(kontrolka)->text(), !godziny, godziny);
        // Once accepted, the hour editor leaves the Tab order again; ObsluzPrzejscie puts it back
        // when the user moves forward from the date.
        if (godziny)
            kontrolka->setFocusPolicy(Qt::ClickFocus);
    }
    TFmQORWykazZwykly::AkceptujKontrolke(kontrolka);
}

// The single place that changes the ends of the date range, for the calendars, typed times and
// arrows alike. With czescDaty it replaces the day from data; otherwise it changes the hour or the
// minute, by krok or, when krok is 0, to the number in tekst. Each real change refreshes the date
// controls and reloads the list.
void TFmQORWykazHarmWpisow::ZmienDateFiltru(bool od, bool czescDaty, int krok, TDateTime data,
                                            const QString& tekst, bool minuty, bool godziny)
{
    if (CzyWzorce())
        return;
    TDmQORListaHarmWpisow& l = PodajListe();
    // A reference into the list module: assigning it at the end changes the filter itself. Until
    // then day and time are worked on separately, so an early return leaves the filter untouched.
    TDateTime& koniec = od ? l.DataOd : l.DataDo;
    TDateTime dzien = koniec.Date();
    TDateTime czas = koniec.Time();
    if (czescDaty) {
        // Choosing the same day again ends here, so a time set by hand survives and nothing is
        // reloaded.
        if (data.Date().Value() == dzien.Value())
            return;
        dzien = data.Date();
        // A new day resets the time to cover whole days: the start goes to 00:00, the end to
        // 23:59. Moving the end from 10 May 14:30 to 12 May thus gives 12 May 23:59.
        czas = od ? TDateTime() : TDateTime::EncodeTime(23, 59, 0);
    } else {
        const QTime t = koniec.ToQTime();
        int h = t.hour(), m = t.minute();
        // Refers to the hour or the minute of the pair, so the other one passes unchanged into the
        // new time.
        int& zmieniana = godziny ? h : m;
        if (!godziny && !minuty)
            return;
        int nowa = zmieniana + krok;
        if (krok == 0) {
            // Text that gives no number falls back to the present value, which then counts as no
            // change.
            nowa = CalkowitaZPola(tekst).value_or(zmieniana);
        }
        // The value stops at its limits and does not wrap or carry over: minutes typed as 75
        // become 59, and raising the hour from 23 gives 24, which is cut back to 23 and changes
        // nothing.
        nowa = std::clamp(nowa, 0, godziny ? 23 : 59);
        if (nowa == zmieniana)
            return;
        zmieniana = nowa;
        // Seconds are dropped, since the panel offers no way to see or set them.
        czas = TDateTime::EncodeTime(h, m, 0);
    }
    koniec = dzien + czas.Value();
    PokazDaty();
    Odswiez(true);
}

// Refills both dates and all four time editors together, because one change may touch several: a
// new day also resets the hour and the minute.
void TFmQORWykazHarmWpisow::PokazDaty()
{
    for (QWidget* k :
         std::initializer_list<QWidget*>{DtpWaznyOd, DtpWaznyDo, MEdOdGodz, MEdOdMin, MEdDoGodz, MEdDoMin})
        DostosujKontrolke(k);
}

// Brings one control in line with the list's fields: its value, whether it is visible or enabled,
// and for some its labels and buttons. It changes no filter, so it may be called as often as
// needed.
void TFmQORWykazHarmWpisow::DostosujKontrolke(QWidget* kontrolka)
{
    TDmQORListaHarmWpisow& l = PodajListe();
    const bool wzorce = CzyWzorce();
    if (kontrolka == RbCenyZak || kontrolka == RbCenySp) {
        auto* rb = static_cast<QRadioButton*>(kontrolka);
        rb->setVisible(!wzorce);
        rb->setEnabled(!wzorce);
        // The radio buttons never take the focus; they are worked by mouse or by Ctrl+Z and Ctrl+S
        // from the grid.
        rb->setFocusPolicy(Qt::NoFocus);
        rb->setChecked(l.RodzajCen == (rb == RbCenyZak ? 0 : 1));
        FEtykietyStanu[rb == RbCenyZak ? 0 : 1]->setVisible(!wzorce);
    } else if (kontrolka == CbFiltrStatus) {
        CbFiltrStatus->setVisible(!wzorce);
        FEtykietyStanu[2]->setVisible(!wzorce);
        FEtykietyStanu[3]->setVisible(!wzorce);
        // A value outside 0 to 4 is shown as the last item, all states, so an unexpected number
        // still selects something.
        CbFiltrStatus->setCurrentIndex(l.FiltrStanu >= 0 && l.FiltrStanu <= 4 ? l.FiltrStanu : 5);
    } else if (kontrolka == CbFiltrTypWpisow) {
        // The reverse of the mapping in AkceptujKontrolke: 0 selects item 1, 1 selects item 2, and
        // anything else item 0, all types.
        CbFiltrTypWpisow->setCurrentIndex(l.FiltrTypu == 0 ? 1 : l.FiltrTypu == 1 ? 2 : 0);
    } else if (kontrolka == CbFiltrNarzucany || kontrolka == CbFiltrZakladaBlokady) {
        const int w = kontrolka == CbFiltrNarzucany ? l.FiltrNarzucony : l.FiltrBlokad;
        kontrolka->setEnabled(CzyCentrala());
        // A negative value selects item 0, no filtering; 0 selects "nie" and other values "tak".
        static_cast<QComboBox*>(kontrolka)->setCurrentIndex(w < 0 ? 0 : w == 0 ? 1 : 2);
    } else if (kontrolka == EdFiltrTowar) {
        const bool towar = l.MoznaZmieniacTowar;
        PanTowar->setEnabled(towar);
        SbFiltrTowar->setVisible(towar);
        // The clear button needs both the permission to change the goods item and a filter to
        // clear, the same two conditions SbKasujTowarClick checks.
        SbKasujTowar->setEnabled(towar && l.FiltrTowaru >= 0);
        if (l.FiltrTowaru < 0) {
            EdFiltrTowar->clear();
        } else {
            if (!WczytajTowar())
                FTowar->UstawNazwe(u"???"_s);
            EdFiltrTowar->setText(FTowar->PodajNazwe());
        }
    } else if (kontrolka == CbFiltrDaty) {
        CbFiltrDaty->setEnabled(!wzorce);
        CbFiltrDaty->setChecked(l.FiltrDat);
    } else if (kontrolka == DtpWaznyOd || kontrolka == DtpWaznyDo) {
        auto* d = static_cast<QDateEdit*>(kontrolka);
        d->setDate((kontrolka == DtpWaznyOd ? l.DataOd : l.DataDo).ToQDate());
        // The dates can be edited only while the date filter is on; the same holds for the time
        // editors below.
        d->setEnabled(l.FiltrDat);
    } else if (CzyEdytorCzasu(kontrolka)) {
        auto* e = static_cast<TMEditor*>(kontrolka);
        e->setModified(false);
        e->Odswiez();
        e->setEnabled(l.FiltrDat);
        QWidget* aktywna = PodajAktywnaKontrolke();
        // An hour editor joins the Tab order only while its own date or the editor itself has the
        // focus. At other times it is reached by click or through ObsluzPrzejscie.
        if (e == MEdOdGodz || e == MEdDoGodz)
            e->setFocusPolicy(aktywna == (e == MEdOdGodz ? DtpWaznyOd : DtpWaznyDo) || aktywna == e
                                  ? Qt::StrongFocus
                                  : Qt::ClickFocus);
    } else if (kontrolka == EdFiltrSklepy || kontrolka == EdFiltrSklepy2) {
        const bool pierwsze = kontrolka == EdFiltrSklepy;
        // The first field serves the filter of imposed entries, the second the one over modems.
        // Both read FSklepy, so a choice made through one shows in the other as well.
        const bool oferowany = pierwsze ? l.CzyFiltrSklepowNarzuconych() : l.CzyFiltrSklepowNaModemach();
        (pierwsze ? PanCentrala : PanSklepy)->setEnabled(true);
        kontrolka->setEnabled(oferowany);
        (pierwsze ? SbFiltrSklepy : SbFiltrSklepy2)->setVisible(oferowany);
        (pierwsze ? SbKasujSklepy : SbKasujSklepy2)->setEnabled(oferowany && !FSklepy.GetIsEmpty());
        for (QLabel* etykieta : pierwsze ? FEtykietySklepow : FEtykietySklepow2)
            etykieta->setEnabled(oferowany);
        // The text is either the word for all shops or a count: with FSklepy holding 4 shops the
        // default reads "wybranych: 4".
        if (oferowany)
            static_cast<QLineEdit*>(kontrolka)->setText(
                FSklepy.GetIsEmpty()
                    ? fwh::T(pierwsze ? "TFmQORWyDostosujstr_00004" : "TFmQORWyDostosujstr_00006",
                             u"<wszystkie>"_s)
                    : fwh::T(pierwsze ? "TFmQORWyDostosujstr_00005" : "TFmQORWyDostosujstr_00007",
                             u"wybranych: "_s) +
                          QString::number(FSklepy.GetCount()));
    }
    TFmQORWykazZwykly::DostosujKontrolke(kontrolka);
}

// Brings every filter control in line with the list before the base class reloads it, so a caller
// needs only to change a field and call this.
void TFmQORWykazHarmWpisow::Odswiez(bool flaga)
{
    TDmQORListaHarmWpisow& l = PodajListe();
    // The status combo has no item with index 6; the value is folded into 5, all states, before
    // the controls are refilled and the query runs.
    if (l.FiltrStanu == 6)
        l.FiltrStanu = 5;
    for (QWidget* k : std::initializer_list<QWidget*>{RbCenyZak, RbCenySp, CbFiltrStatus, CbFiltrTypWpisow,
                                                      CbFiltrNarzucany, EdFiltrSklepy, EdFiltrSklepy2,
                                                      CbFiltrZakladaBlokady, EdFiltrTowar, CbFiltrDaty})
        DostosujKontrolke(k);
    PokazDaty();
    TFmQORWykazZwykly::Odswiez(flaga);
}

// Lets the user choose one goods item or all goods. The filter changes only on a confirmed choice
// that differs from the present one; a cancelled choice leaves it as it was.
void TFmQORWykazHarmWpisow::SbFiltrTowarClick()
{
    PokazKontrolke(GrDane);
    TDmQORListaHarmWpisow& l = PodajListe();
    if (!l.MoznaZmieniacTowar)
        return;
    // The goods list is made on first use and kept for the window's lifetime, so the item
    // remembered in SzukanyId carries over from one choice to the next.
    if (!FListaTowarow)
        FListaTowarow = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, PodajWykazy());
    // Refreshes the goods field on every way out of the method from here on: a choice, a
    // cancellation or an exception.
    struct TPokaz {
        TFmQORWykazHarmWpisow& Okno;
        ~TPokaz() { Okno.DostosujKontrolke(Okno.EdFiltrTowar); }
    } pokaz{*this};
    // With no filter set SzukanyId is left alone, so an item remembered by SbKasujTowarClick is
    // still the one to look for.
    if (l.FiltrTowaru >= 0)
        FListaTowarow->SzukanyId = l.FiltrTowaru;
    bool wszystkie = false;
    int id = -1;
    if (!FListaTowarow->WybierzElementLubWszystkie(
            &wszystkie,
            TMLgTools::GetString(fwh::Sekcja, u"TFTowaryWybierzJwszystki"_s, u"Wszystkie towary"_s), nullptr,
            &id))
        return;
    if (wszystkie) {
        // Choosing all goods when no filter was set changes nothing, so there is no reload.
        if (l.FiltrTowaru >= 0) {
            l.FiltrTowaru = -1;
            Odswiez(true);
        }
    } else if (id != l.FiltrTowaru) {
        l.FiltrTowaru = id;
        Odswiez(true);
    }
}

// Removes the goods filter but remembers its item, so that the next choice can start from it.
void TFmQORWykazHarmWpisow::SbKasujTowarClick()
{
    PokazKontrolke(GrDane);
    TDmQORListaHarmWpisow& l = PodajListe();
    if (!l.MoznaZmieniacTowar || l.FiltrTowaru < 0)
        return;
    if (!FListaTowarow)
        FListaTowarow = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, PodajWykazy());
    // Has to come before the filter is reset in the next step, or -1 would be remembered in place
    // of the item.
    FListaTowarow->SzukanyId = l.FiltrTowaru;
    l.FiltrTowaru = -1;
    DostosujKontrolke(EdFiltrTowar);
    Odswiez(true);
}

// Adjusts the bar to the focused control and the list's state. Its main task is the Delete key,
// which removes an entry from the grid but clears a filter when a goods or shops field is focused;
// the key belongs to one of the two buttons at a time.
void TFmQORWykazHarmWpisow::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TDmQORListaHarmWpisow& l = PodajListe();
    const bool wzorce = CzyWzorce();
    QWidget* aktywna = PodajAktywnaKontrolke();
    const bool naTowarze = aktywna == EdFiltrTowar;
    const bool naSklepach = aktywna == EdFiltrSklepy || aktywna == EdFiltrSklepy2;
    const bool naFiltrze = naTowarze || naSklepach;
    // The Del button keeps showing its key while a filter field has lent the key to the clear buttons.
    if (TMStatusButton* del = bar->FindButton(u"Del"_s)) {
        del->SetShortCut(naFiltrze ? QKeySequence() : QKeySequence(Qt::Key_Delete));
        del->SetShortCutText(naFiltrze ? u"Del"_s : QString());
    }
    if (TMStatusButton* kasuj = bar->FindButton(u"Kasuj"_s)) {
        // The exact mirror of the Del button above: whichever button lacks the real shortcut shows
        // the key as mere text.
        kasuj->SetShortCut(naFiltrze ? QKeySequence(Qt::Key_Delete) : QKeySequence());
        kasuj->SetShortCutText(naFiltrze ? QString() : u"Del"_s);
    }
    // The clear buttons show "Del" only while the key would act on their field.
    SbKasujTowar->setText(naTowarze ? u"Del"_s : QString());
    SbKasujSklepy->setText(naSklepach ? u"Del"_s : QString());
    SbKasujSklepy2->setText(SbKasujSklepy->text());
    // These conditions repeat those that ObsluzPrzycisk checks before acting; change them in both
    // places.
    const std::pair<const char*, bool> wlaczone[] = {
        {"FiltrStatus", true},
        {"FiltrTypWpisu", true},
        {"FiltrNarzucany", CzyCentrala()},
        {"FiltrZakladaBlokady", CzyCentrala()},
        {"FiltrTowar", l.MoznaZmieniacTowar},
        {"FiltrSklepy", l.CzyFiltrSklepowNarzuconych() || l.CzyFiltrSklepowNaModemach()},
        {"CenyZak", !wzorce},
        {"CenySp", !wzorce},
        {"FiltrDaty", !wzorce},
        {"FiltrWaznyOd", !wzorce && l.FiltrDat},
        {"FiltrWaznyDo", !wzorce && l.FiltrDat},
        {"Kasuj", true}};
    for (const auto& [nazwa, wlaczony] : wlaczone)
        if (TMStatusButton* p = bar->FindButton(QString::fromLatin1(nazwa))) {
            // The buttons are hidden, as the filter panel already shows their key hints; they
            // exist for their shortcuts and are enabled or disabled for that.
            p->SetVisible(false);
            p->SetEnabled(wlaczony);
        }
    TFmQORWykazZwykly::ModyfikujPrzyciski(bar);
}

// Carries out a button by name and returns true when it was handled. False means the conditions
// did not hold. Names not listed here go to the base class.
bool TFmQORWykazHarmWpisow::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                           bool akcjaDozwolona)
{
    TDmQORListaHarmWpisow& l = PodajListe();
    const bool wzorce = CzyWzorce();
    // Most filter shortcuts work from the grid only, so pressing one while editing a field does
    // not pull the user out of it.
    const bool naSiatce = akcjaDozwolona && PodajAktywnaKontrolke() == GrDane;
    // Always returns true, so it can end a chain of conditions: if an earlier one fails, the list
    // is not opened and the whole expression is false.
    auto rozwin = [this](QComboBox* cb) {
        PokazKontrolke(cb);
        cb->showPopup();
        return true;
    };
    if (przycisk->HasName(u"FiltrStatus"_s))
        return naSiatce && !wzorce && rozwin(CbFiltrStatus);
    if (przycisk->HasName(u"FiltrTypWpisu"_s))
        return naSiatce && rozwin(CbFiltrTypWpisow);
    if (przycisk->HasName(u"FiltrNarzucany"_s))
        return naSiatce && CzyCentrala() && rozwin(CbFiltrNarzucany);
    if (przycisk->HasName(u"FiltrZakladaBlokady"_s))
        return naSiatce && CzyCentrala() && rozwin(CbFiltrZakladaBlokady);
    if (przycisk->HasName(u"FiltrTowar"_s)) {
        if (!l.MoznaZmieniacTowar)
            return false;
        ZamknijEdytorCzasu();
        // With a filter set, the first press only moves to the field, where Delete can clear it; a
        // second press there opens the choice. Without a filter there is nothing to clear, so the
        // choice opens at once.
        if (PodajAktywnaKontrolke() == EdFiltrTowar || l.FiltrTowaru < 0)
            SbFiltrTowarClick();
        else
            PokazKontrolke(EdFiltrTowar);
        return true;
    }
    if (przycisk->HasName(u"CenyZak"_s) || przycisk->HasName(u"CenySp"_s)) {
        const bool zak = przycisk->HasName(u"CenyZak"_s);
        // A key works only while the other kind is shown: Ctrl+Z needs kind 1 and Ctrl+S kind 0.
        // In the pattern mode the kind is 2, so neither passes.
        if (!naSiatce || l.RodzajCen != (zak ? 1 : 0))
            return false;
        (zak ? RbCenyZak : RbCenySp)->setChecked(true);
        AkceptujKontrolke(zak ? RbCenyZak : RbCenySp);
        return true;
    }
    if (przycisk->HasName(u"FiltrSklepy"_s)) {
        const bool narzucone = l.CzyFiltrSklepowNarzuconych();
        if (!narzucone && !l.CzyFiltrSklepowNaModemach())
            return false;
        ZamknijEdytorCzasu();
        // Both filters are offered only to a head office over modems; the head-office panel's goes first.
        QLineEdit* pole = narzucone ? EdFiltrSklepy : EdFiltrSklepy2;
        // The same two-step behaviour as for the goods filter: an empty set opens the choice at
        // once, otherwise the first press goes to the field.
        if (PodajAktywnaKontrolke() == pole || FSklepy.GetIsEmpty())
            SbFiltrSklepyClick();
        else
            PokazKontrolke(pole);
        return true;
    }
    if (przycisk->HasName(u"Kasuj"_s)) {
        const bool towar =
            PodajAktywnaKontrolke() == EdFiltrTowar && l.MoznaZmieniacTowar && l.FiltrTowaru >= 0;
        // Without a focused filter that can be cleared the button is not handled. Goods and shops
        // cannot both apply, as only one field has the focus.
        if (!towar && AktywnePoleSklepowDoSkasowania() == nullptr)
            return false;
        ZamknijEdytorCzasu();
        if (towar)
            SbKasujTowarClick();
        else
            SbKasujSklepyClick();
        return true;
    }
    if (przycisk->HasName(u"FiltrDaty"_s)) {
        if (!naSiatce || wzorce)
            return false;
        // Flips the box and then accepts it as if the user had clicked; AkceptujKontrolke compares
        // it with the list and reloads on a difference.
        CbFiltrDaty->setChecked(!CbFiltrDaty->isChecked());
        AkceptujKontrolke(CbFiltrDaty);
        return true;
    }
    if (przycisk->HasName(u"FiltrWaznyOd"_s) || przycisk->HasName(u"FiltrWaznyDo"_s)) {
        if (!naSiatce || wzorce)
            return false;
        PokazKontrolke(przycisk->HasName(u"FiltrWaznyOd"_s) ? DtpWaznyOd : DtpWaznyDo);
        return true;
    }
    return TFmQORWykazZwykly::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Narrows the base class's answer by two conditions: not in the price-list service mode, and only
// with the right to the schedule.
bool TFmQORWykazHarmWpisow::CzyMoznaDodac()
{
    return TFmQORWykazZwykly::CzyMoznaDodac() && !PodajWykazy()->CzySerwisCennikow() && CzyPrawo();
}

// Shared test for removing (usuniety false) and restoring (usuniety true) the current row. The row
// must be in the state the action starts from: an active entry cannot be restored, nor a removed
// one removed.
bool TFmQORWykazHarmWpisow::CzyMoznaZmienicStan(bool usuniety)
{
    TDmQORListaHarmWpisow& l = PodajListe();
    if (PodajWykazy()->CzySerwisCennikow() ||
        (l.Query->FieldByName(u"Aktywny"_s).GetAsInteger() == 0) != usuniety)
        return false;
    int numer = 0;
    // Where a shop number is found, an entry with CentrHarmId set may be neither removed nor
    // restored in this window, whatever the user's rights.
    if (PodajWykazy()->PodajNumerSklepu(numer, false) && !l.Query->FieldByName(u"CentrHarmId"_s).GetIsNull())
        return false;
    return CzyPrawo();
}

// The base class is asked first, so the query's fields are read only when it has already agreed.
bool TFmQORWykazHarmWpisow::CzyMoznaUsunac()
{
    return TFmQORWykazZwykly::CzyMoznaUsunac() && CzyMoznaZmienicStan(false);
}

bool TFmQORWykazHarmWpisow::CzyMoznaPrzywrocic()
{
    return TFmQORWykazZwykly::CzyMoznaPrzywrocic() && CzyMoznaZmienicStan(true);
}

// Only the answer 6 goes on to the base class's removal; any other returns false and leaves the
// entry unchanged.
bool TFmQORWykazHarmWpisow::UsunElement()
{
    if (TxTools::MsgBox(fwh::T("ifmrYesTxToolsMsgBox", u"Czy na pewno usunąć ten wpis z harmonogramu?"_s),
                        fwh::T("ifmrYesTxToolsMsgBox_00001", u"Harmonogram Zmian Cen"_s), 292) != 6)
        return false;
    return TFmQORWykazZwykly::UsunElement();
}

// Works like UsunElement, with its own question: the base class restores the entry only after the
// answer 6.
bool TFmQORWykazHarmWpisow::PrzywrocElement()
{
    if (TxTools::MsgBox(
            fwh::T("ifmrYesTxToolsMsgBox_00002", u"Czy na pewno przywrócić ten wpis harmonogramu?"_s),
            fwh::T("ifmrYesTxToolsMsgBox_00003", u"Harmonogram Zmian Cen"_s), 292) != 6)
        return false;
    return TFmQORWykazZwykly::PrzywrocElement();
}

// Null, as when no control has the focus, is not a time editor. DostosujKontrolke and
// ZamknijEdytorCzasu rely on a true answer, the former to cast the control to TMEditor.
bool TFmQORWykazHarmWpisow::CzyEdytorCzasu(QWidget* kontrolka) const
{
    return kontrolka != nullptr && (kontrolka == MEdOdGodz || kontrolka == MEdOdMin ||
                                    kontrolka == MEdDoGodz || kontrolka == MEdDoMin);
}

// Returns the focused shops field if its filter is offered and shops are chosen, else null. The
// Kasuj button uses it to decide whether it has anything to clear.
QLineEdit* TFmQORWykazHarmWpisow::AktywnePoleSklepowDoSkasowania()
{
    TDmQORListaHarmWpisow& l = PodajListe();
    QWidget* aktywna = PodajAktywnaKontrolke();
    if (FSklepy.GetIsEmpty())
        return nullptr;
    if (aktywna == EdFiltrSklepy && l.CzyFiltrSklepowNarzuconych())
        return EdFiltrSklepy;
    if (aktywna == EdFiltrSklepy2 && l.CzyFiltrSklepowNaModemach())
        return EdFiltrSklepy2;
    return nullptr;
}

// Refreshes both rows, since they present the same set.
void TFmQORWykazHarmWpisow::PokazSklepy()
{
    DostosujKontrolke(EdFiltrSklepy);
    DostosujKontrolke(EdFiltrSklepy2);
}

// Opens the choice of shops and then reloads. The dialog is given FSklepy itself, the set the
// list's filter points to, so there is no separate step that copies the result.
void TFmQORWykazHarmWpisow::SbFiltrSklepyClick()
{
    PokazKontrolke(GrDane);
    TDmQORListaHarmWpisow& l = PodajListe();
    if (!l.CzyFiltrSklepowNarzuconych() && !l.CzyFiltrSklepowNaModemach())
        return;
    {
        // The shops module lives only inside this block and is released before the schedule is
        // reloaded.
        auto sklepy = fwh::ListaSklepow(PodajWykazy(), false);
        sklepy->WybierzElementyZZaznaczeniem(FSklepy, true, nullptr, false);
    }
    // A cancelled choice reloads too: the user asked to look at the shops again.
    PokazSklepy();
    Odswiez(true);
}

// Clears the one set behind both shop rows; an empty set means all shops. Nothing is reloaded if
// it was empty already.
void TFmQORWykazHarmWpisow::SbKasujSklepyClick()
{
    PokazKontrolke(GrDane);
    TDmQORListaHarmWpisow& l = PodajListe();
    if ((!l.CzyFiltrSklepowNarzuconych() && !l.CzyFiltrSklepowNaModemach()) || FSklepy.GetIsEmpty())
        return;
    FSklepy.Clear();
    PokazSklepy();
    Odswiez(true);
}

// On the shops column of an entry with at least two shops this opens a list limited to them. With
// one shop or none, or on another column, the double click keeps the base class's meaning.
bool TFmQORWykazHarmWpisow::ObsluzPodwojneKlikniecie(int kolumna, int wiersz, bool ctrl)
{
    const TMSection* sekcja = Header->GetSections().GetItem(kolumna);
    if (sekcja != nullptr && sekcja->GetVisible() && sekcja->GetName() == u"Sklepy"_s) {
        TMacSetOfIntegers sklepy;
        if (PodajListe().PodajSklepyWpisu(sklepy) && sklepy.GetCount() > 1) {
            auto lista = fwh::ListaSklepow(PodajWykazy(), true);
            // The list receives a pointer to the local set, which is declared before it and
            // therefore outlives it.
            lista->OgraniczenieDoId = &sklepy;
            lista->Przegladaj();
            return true;
        }
    }
    return TFmQORWykazZwykly::ObsluzPodwojneKlikniecie(kolumna, wiersz, ctrl);
}

// Called before a shortcut moves the focus to another filter, so a time still being typed is dealt
// with first. It does nothing when the date filter is off, as the time editors are then disabled.
void TFmQORWykazHarmWpisow::ZamknijEdytorCzasu()
{
    QWidget* aktywna = PodajAktywnaKontrolke();
    if (PodajListe().FiltrDat && CzyEdytorCzasu(aktywna))
        ZatwierdzPrzyPrzejsciu();
}

// Leads the keyboard through each end of the range as date, hour, minute and back. True means the
// focus was moved here; false leaves the move to the usual order.
bool TFmQORWykazHarmWpisow::ObsluzPrzejscie(QWidget* kontrolka, bool naprzod)
{
    // Going forward from a date opens its hour editor to the Tab order just in time; going back
    // closes it, so the focus does not land there.
    if (kontrolka == DtpWaznyOd || kontrolka == DtpWaznyDo) {
        (kontrolka == DtpWaznyOd ? MEdOdGodz : MEdDoGodz)
            ->setFocusPolicy(naprzod ? Qt::StrongFocus : Qt::ClickFocus);
        return false;
    }
    if (kontrolka == MEdOdGodz || kontrolka == MEdDoGodz) {
        const bool od = kontrolka == MEdOdGodz;
        // Comes before the focus is moved, while the hour is still the active control whose text
        // is to be accepted.
        ZatwierdzPrzyPrzejsciu();
        PokazKontrolke(naprzod ? (od ? MEdOdMin : MEdDoMin)
                               : static_cast<QWidget*>(od ? DtpWaznyOd : DtpWaznyDo));
        return true;
    }
    if (kontrolka == MEdOdMin || kontrolka == MEdDoMin) {
        ZatwierdzPrzyPrzejsciu();
        // Forward from the minutes the usual order applies. Backward the hour has to be named
        // explicitly, because it normally stands outside the Tab order and would be passed over.
        if (naprzod)
            return false;
        PokazKontrolke(kontrolka == MEdOdMin ? MEdOdGodz : MEdDoGodz);
        return true;
    }
    return TFmQORWykazZwykly::ObsluzPrzejscie(kontrolka, naprzod);
}

bool TFmQORWykazHarmWpisow::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // A ":" typed in an hour goes on to its minutes and is not typed.
    if (zdarzenie->type() == QEvent::KeyPress && (obiekt == MEdOdGodz || obiekt == MEdDoGodz) &&
        static_cast<QKeyEvent*>(zdarzenie)->text() == u":"_s) {
        auto* godziny = static_cast<TMEditor*>(obiekt);
        // The text is accepted only if the editor really is the active control; the move to the
        // minutes happens in either case.
        if (PodajAktywnaKontrolke() == godziny)
            ZatwierdzPrzyPrzejsciu();
        PokazKontrolke(godziny == MEdOdGodz ? MEdOdMin : MEdDoMin);
        return true;
    }
    return TFmQORWykazZwykly::eventFilter(obiekt, zdarzenie);
}

// Steps the start's hour by one. Lowering it from 0 gives -1, which ZmienDateFiltru raises back to
// 0, so the day never changes this way.
void TFmQORWykazHarmWpisow::MEdOdGodzButtonClick(bool wGore)
{
    ZmienDateFiltru(true, false, wGore ? 1 : -1, TDateTime(), QString(), false, true);
}

// Steps the start's minute by one without carrying into the hour: at 10:59 the up arrow changes
// nothing.
void TFmQORWykazHarmWpisow::MEdOdMinButtonClick(bool wGore)
{
    ZmienDateFiltru(true, false, wGore ? 1 : -1, TDateTime(), QString(), true, false);
}

// Steps the hour of the range's end: from the default 23:59 the down arrow gives 22:59, the minute
// being kept.
void TFmQORWykazHarmWpisow::MEdDoGodzButtonClick(bool wGore)
{
    ZmienDateFiltru(false, false, wGore ? 1 : -1, TDateTime(), QString(), false, true);
}

// Steps the minute of the range's end: from 23:59 down to 23:58, while the up arrow there has no
// effect.
void TFmQORWykazHarmWpisow::MEdDoMinButtonClick(bool wGore)
{
    ZmienDateFiltru(false, false, wGore ? 1 : -1, TDateTime(), QString(), true, false);
}
