/*
 * Shows one customer card of an account in a modal window and lets the user change it. The
 * constructor copies the card from Konto into the window's own fields, input changes those copies,
 * and ZapiszKarte writes them back once OK has passed its checks, so cancelling leaves the account
 * as it was. UstalStanDat derives from the copies which dates are set, editable and limited, and
 * the methods that read or refresh date controls start from its result. The flags in Uprawnienia
 * decide what may change: 0 code, 1 type, 2 validity, 3 invalidation, 4 holder, 5 and 6 the
 * descriptions.
 */
#include "customers/ui/FmQORKartaLoj.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "customers/DmQORKontoLoj.h"
#include "framework/QORPrzerwanie.h"
#include "framework/ui/LiczbaZPola.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "pricing/DmQORRabatyLojalnosciowe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace FmQORKartaLoj_detail
{

const QString Sekcja = u"QorWyDok_FQorKarL"_s;

QString T(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), domyslny);
}

// Dates are counted in days, and a value below 0.1 stands for no date. Clearing a date in this
// window means assigning TDateTime().
bool Ustawiona(TDateTime d)
{
    return d.Value() >= 0.1;
}

int MinutyDnia(TDateTime t)
{
    // The small addition guards against rounding: 07:41 is minute 461, but the fraction times 1440
    // may come out as 460.99999999 and would be cut to 460. Seconds are dropped, so 10:30:59 gives
    // 630.
    return int(std::floor((t.Value() - std::floor(t.Value())) * 1440.0 + 1e-6));
}

TDateTime ZQDate(const QDate& d)
{
    return TDateTime::FromQDate(d);
}

QString Data(TDateTime d)
{
    return TdtTools::ToString(d, TdtTools::dtfDate);
}

} // namespace FmQORKartaLoj_detail

namespace karta = FmQORKartaLoj_detail;

// Otwarto is taken once and serves as "now" for the date limits, so they do not shift while the
// window stays open, even past midnight.
TFmQORKartaLoj::TFmQORKartaLoj(const TUprawnienia& uprawnienia, int pozycja, TDmQORKontoLoj& konto)
    : TFmQORWDDlgBase(nullptr), Uprawnienia(uprawnienia), Pozycja(pozycja), Konto(konto),
      Otwarto(TDateTime::Now())
{
    QWidget* obszar = PodajObszar();
    auto* uklad = new QGridLayout(obszar);
    uklad->setContentsMargins(12, 12, 12, 12);
    uklad->setHorizontalSpacing(8);
    const auto etykieta = [obszar](const char* nazwa, const QString& tekst) {
        auto* l = new QLabel(tekst, obszar);
        l->setObjectName(QString::fromLatin1(nazwa));
        return l;
    };
    const auto pole = [this, obszar](const char* nazwa) {
        auto* e = new QLineEdit(obszar);
        e->setObjectName(QString::fromLatin1(nazwa));
        e->setMaxLength(40);
        PowiazZmiane(e);
        return e;
    };
    const auto wybor = [this, obszar](const char* nazwa, const QString& tekst) {
        auto* c = new QCheckBox(tekst, obszar);
        c->setObjectName(QString::fromLatin1(nazwa));
        PowiazZmiane(c);
        return c;
    };
    const auto data = [this, obszar](const char* nazwa) {
        auto* d = new QDateEdit(obszar);
        d->setObjectName(QString::fromLatin1(nazwa));
        d->setCalendarPopup(true);
        d->setDisplayFormat(u"yyyy-MM-dd"_s);
        d->setMinimumWidth(121);
        PowiazZmiane(d);
        return d;
    };
    const auto edytor = [this, obszar](const char* nazwa) {
        auto* e = new TMEditor(obszar, QString::fromLatin1(nazwa), true);
        e->setMaxLength(2);
        e->setFixedWidth(48);
        PowiazEdytor(e);
        return e;
    };
    LblKodKarty = etykieta("LblKodKarty", karta::T("LblKodKaCaption", u"Kod karty:"_s));
    EdKodKarty = pole("EdKodKarty");
    LblTypKarty = etykieta("LblTypKarty", karta::T("LblTypKaCaption", u"Typ karty:"_s));
    CbTypKarty = new QComboBox(obszar);
    CbTypKarty->setObjectName(u"CbTypKarty"_s);
    PowiazZmiane(CbTypKarty);
    CbWaznaOd = wybor("CbWaznaOd", karta::T("CbWaznaOCaption", u"Ważna od:"_s));
    DtpWaznaOd = data("DtpWaznaOd");
    LblWaznaOd_Brak = etykieta("LblWaznaOd_Brak", u"-"_s);
    CbWaznaDo = wybor("CbWaznaDo", karta::T("CbWaznaDCaption", u"Ważna do:"_s));
    DtpWaznaDo = data("DtpWaznaDo");
    LblWaznaDo_Brak = etykieta("LblWaznaDo_Brak", u"-"_s);
    CbUniewazniono = wybor("CbUniewazniono", karta::T("CbUniewaCaption", u"Unieważniona:"_s));
    DtpUniewazniono = data("DtpUniewazniono");
    LblUniewazniono_Brak = etykieta("LblUniewazniono_Brak", u"-"_s);
    LblGodz = etykieta("LblGodz", karta::T("LblGodzCaption", u"o godzinie:"_s));
    MEdGodz = edytor("MEdGodz");
    LblMin = etykieta("LblMin", u":"_s);
    MEdMin = edytor("MEdMin");
    // The dashes that stand for a hidden date and the time's labels share the form's small dark lettering.
    for (QLabel* l : {LblWaznaOd_Brak, LblWaznaDo_Brak, LblUniewazniono_Brak, LblGodz, LblMin}) {
        QFont f(u"Arial"_s);
        f.setPixelSize(13);
        f.setBold(l == LblMin);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(15, 0, 31));
        l->setPalette(p);
    }
    MEdGodz->OnButtonClick = [this](bool wGore) { GodzinaPrzyciskiem(true, wGore); };
    // Only the hour field is filtered, for the separator key that eventFilter turns into a jump to
    // the minutes.
    MEdGodz->installEventFilter(this);
    MEdMin->OnButtonClick = [this](bool wGore) { GodzinaPrzyciskiem(false, wGore); };
    LblPosiadacz = etykieta("LblPosiadacz", karta::T("LblPosiaCaption", u"Posiadacz:"_s));
    EdPosiadacz = pole("EdPosiadacz");
    LblOpis1 = etykieta("LblOpis1", karta::T("LblOpis1Caption", u"Opis 1:"_s));
    EdOpis1 = pole("EdOpis1");
    LblOpis2 = etykieta("LblOpis2", karta::T("LblOpis2Caption", u"Opis 2:"_s));
    EdOpis2 = pole("EdOpis2");

    uklad->addWidget(LblKodKarty, 0, 0);
    uklad->addWidget(EdKodKarty, 0, 1, 1, 5);
    uklad->addWidget(LblTypKarty, 1, 0);
    uklad->addWidget(CbTypKarty, 1, 1, 1, 5);
    // The date and its dash share one grid cell; DostosujKontrolke shows one and hides the other.
    const auto wierszDaty = [uklad](int w, QCheckBox* c, QDateEdit* d, QLabel* brak) {
        uklad->addWidget(c, w, 0);
        uklad->addWidget(d, w, 1);
        uklad->addWidget(brak, w, 1);
    };
    wierszDaty(2, CbWaznaOd, DtpWaznaOd, LblWaznaOd_Brak);
    wierszDaty(3, CbWaznaDo, DtpWaznaDo, LblWaznaDo_Brak);
    wierszDaty(4, CbUniewazniono, DtpUniewazniono, LblUniewazniono_Brak);
    uklad->addWidget(LblGodz, 4, 2);
    uklad->addWidget(MEdGodz, 4, 3);
    uklad->addWidget(LblMin, 4, 4);
    uklad->addWidget(MEdMin, 4, 5);
    uklad->addWidget(LblPosiadacz, 5, 0);
    uklad->addWidget(EdPosiadacz, 5, 1, 1, 5);
    uklad->addWidget(LblOpis1, 6, 0);
    uklad->addWidget(EdOpis1, 6, 1, 1, 5);
    uklad->addWidget(LblOpis2, 7, 0);
    uklad->addWidget(EdOpis2, 7, 1, 1, 5);
    uklad->setColumnStretch(1, 1);

    StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciskiWgNazw(karta::Sekcja, PrzyciskiPol() + QStringList{u"OK"_s, u"Anuluj"_s});

    // A position outside the list means a card still to be added, and the fields then keep their
    // initial values. The Poprz values are held apart from the edited ones because UstalStanDat
    // judges by them what may still be changed; otherwise a date could lock or unlock itself while
    // being edited.
    if (Pozycja >= 0 && Pozycja < Konto.PodajLiczbeKart()) {
        Typ = Konto.PodajTypKarty(Pozycja);
        Kod = Konto.PodajKodKarty(Pozycja);
        WaznaOd = Konto.PodajWaznaOd(Pozycja);
        WaznaDo = Konto.PodajWaznaDo(Pozycja);
        Uniewazniono = Konto.PodajUniewazniono(Pozycja);
        PoprzWaznaOd = Konto.PodajPoprzWaznaOd(Pozycja);
        PoprzWaznaDo = Konto.PodajPoprzWaznaDo(Pozycja);
        PoprzUniewazniono = Konto.PodajPoprzUniewazniono(Pozycja);
        Posiadacz = Konto.PodajPosiadacza(Pozycja);
        Opis1 = Konto.PodajOpis1(Pozycja);
        Opis2 = Konto.PodajOpis2(Pozycja);
    }
    TDmQORWDWykazy* wykazy = PodajWykazy();
    // A parameter that is missing, or cannot be asked for because there is no wykazy, reads as 0.
    const auto parametr = [wykazy](int n) {
        const TMCfgParam* p = wykazy != nullptr ? wykazy->PodajParametr(n, false) : nullptr;
        return p != nullptr ? p->GetAsInteger() : 0;
    };
    // Parameter 93 matters for new cards only: at 0 their type cannot be chosen. The type of an
    // existing card depends on the user's right alone.
    TypZablokowany = CzyNowaKarta() && parametr(93) == 0;
    // The list holds either named card types or the levels 0 to 9. In both cases the index of an
    // entry is the value kept in Typ, so entries must not be sorted or left out. Whether TypyKart
    // exists later tells the two modes apart.
    if (parametr(576) != 0) {
        TypyKart = TDmQORWDBase::Utworz<TDmQORRabatyLojalnosciowe>(nullptr, wykazy);
        TypyKart->Wczytaj();
        LblTypKarty->setText(karta::T("TFmQORKaLblTypKaCaption", u"Typ karty:"_s));
        for (int n = 0; n < TDmQORRabatyLojalnosciowe::LiczbaTypowKart; ++n)
            CbTypKarty->addItem(u"[%1] "_s.arg(n) + TypyKart->PodajNazweTypuKarty(n));
    } else {
        LblTypKarty->setText(karta::T("TFmQORKaLblTypKaCaption_00001", u"Poziom rabatu:"_s));
        for (int n = 0; n <= 9; ++n)
            CbTypKarty->addItem(QString::number(n));
    }
    QString tytul = karta::T("Caption", u"Szczegóły karty stałego klienta"_s);
    tytul += CzyNowaKarta() ? karta::T("TFmQORKastr", u" (nowa karta)"_s) : u" [id=%1]"_s.arg(PodajIdKarty());
    setWindowTitle(tytul);
    resize(std::max(466, sizeHint().width()),
           std::max(234 + StatBar->sizeHint().height(), sizeHint().height()));
    UstawRamkeStala();
}

TFmQORKartaLoj::~TFmQORKartaLoj() = default;

// A card already in the account's list still counts as new while its id is below zero. If it is
// opened again in that state, it keeps the freer rules for new cards.
bool TFmQORKartaLoj::CzyNowaKarta()
{
    return Pozycja < 0 || Pozycja >= Konto.PodajLiczbeKart() || Konto.PodajIdKarty(Pozycja) < 0;
}

// Pozycja must point to a card in the list; the constructor asks for the id only after
// CzyNowaKarta has said no.
int TFmQORKartaLoj::PodajIdKarty()
{
    return Konto.PodajIdKarty(Pozycja);
}

TDmQORWDWykazy* TFmQORKartaLoj::PodajWykazy()
{
    return Konto.PodajWykazy();
}

// One right is enough for the window to count as editable; with none it only displays the card.
bool TFmQORKartaLoj::CzyEdycjaKarty(const TUprawnienia& uprawnienia)
{
    return std::any_of(uprawnienia.begin(), uprawnienia.end(), [](bool b) { return b; });
}

// Out-of-range values wrap within the day and do not move the date. 10 h 60 min becomes 11:00, 23
// h 60 min becomes 00:00 of the same date, and a negative total such as -1 h 30 min becomes 00:00.
TDateTime TFmQORKartaLoj::PolaczDateICzas(int godzina, int minuta, TDateTime data)
{
    const int minuty = std::max(godzina * 60 + minuta, 0) % 1440;
    return data.Date() + minuty / 1440.0;
}

// The sign is the reverse of the usual comparison: 1 means that b is later than a, so 10:00
// against 10:01 gives 1. Seconds are ignored, and two moments within the same minute are equal.
int TFmQORKartaLoj::PorownajCzas(TDateTime a, TDateTime b)
{
    const int dni = int(std::floor(b.Value())) - int(std::floor(a.Value()));
    if (dni != 0)
        return dni > 0 ? 1 : -1;
    const int m = karta::MinutyDnia(b) - karta::MinutyDnia(a);
    return m > 0 ? 1 : (m < 0 ? -1 : 0);
}

// Changes none of the window's fields, so it can be called at any time and must be called again
// after a change. Data is filled even for a date that is not set, which gives the check box
// something to offer when it is ticked.
void TFmQORKartaLoj::UstalStanDat(TStanDaty& od, TStanDaty& doDnia, TStanDaty& uniewaznienie)
{
    const TDateTime dzis = Otwarto.Date();
    const bool nowa = CzyNowaKarta();
    // An invalidation ticked in this window counts as well as a stored one. It locks the validity
    // dates at once, and unticking it releases them.
    const bool uniewazniona = karta::Ustawiona(PoprzUniewazniono) || karta::Ustawiona(Uniewazniono);

    od = {};
    od.Zaznaczona = karta::Ustawiona(WaznaOd);
    if (od.Zaznaczona) {
        od.Data = WaznaOd.Date();
    } else {
        // The suggested start is the date remembered from before unticking, or else today, pulled
        // back to the end of validity when that is earlier.
        od.Data = karta::Ustawiona(PamietanaOd) ? PamietanaOd : dzis;
        if (karta::Ustawiona(WaznaDo) && od.Data > WaznaDo)
            od.Data = WaznaDo.Date();
    }
    // A new card has no lower limit, so its start may lie in the past. On an existing card the
    // start can be moved only while the stored one is still in the future, and then not to before
    // today; its check box keeps the default state.
    if (nowa) {
        od.CheckBoxAktywny = Uprawnienia[2];
        od.EdycjaAktywna = Uprawnienia[2] && od.Zaznaczona;
    } else if (!uniewazniona) {
        od.EdycjaAktywna = Uprawnienia[2] && od.Zaznaczona && PoprzWaznaOd > dzis;
        od.Dolna = dzis;
    }

    doDnia = {};
    doDnia.Zaznaczona = karta::Ustawiona(WaznaDo);
    if (doDnia.Zaznaczona) {
        doDnia.Data = WaznaDo.Date();
    } else if (karta::Ustawiona(PamietanaDo)) {
        doDnia.Data = PamietanaDo;
    } else {
        // With no remembered date, parameter 629 suggests the end. A missing or past value becomes
        // today, and a start of validity later than that raises it further: with a start ten days
        // ahead and no parameter, the suggestion is that start.
        const TMCfgParam* p = PodajWykazy() != nullptr ? PodajWykazy()->PodajParametr(629, false) : nullptr;
        const TDateTime domyslna = p != nullptr ? p->GetAsDateTime().Date() : TDateTime();
        doDnia.Data = domyslna < dzis ? dzis : domyslna;
        if (karta::Ustawiona(WaznaOd) && doDnia.Data < WaznaOd)
            doDnia.Data = WaznaOd.Date();
    }
    if (nowa) {
        doDnia.CheckBoxAktywny = Uprawnienia[2];
        doDnia.EdycjaAktywna = Uprawnienia[2] && doDnia.Zaznaczona;
    } else if (!uniewazniona) {
        // The end can be changed when none is stored or the stored one lies after today. A card
        // that ends today or has expired can no longer be extended here.
        doDnia.CheckBoxAktywny = Uprawnienia[2] && (!karta::Ustawiona(PoprzWaznaDo) || PoprzWaznaDo > dzis);
        doDnia.EdycjaAktywna = doDnia.CheckBoxAktywny && doDnia.Zaznaczona;
        doDnia.Dolna = dzis;
    }

    uniewaznienie = {};
    // A stored invalidation takes precedence over the edited value, so it is shown as recorded.
    // With neither set, the remembered moment or the time of opening is suggested.
    TDateTime t = karta::Ustawiona(PamietaneUniewaznienie) ? PamietaneUniewaznienie : Otwarto;
    if (!nowa && karta::Ustawiona(PoprzUniewazniono)) {
        uniewaznienie.Zaznaczona = true;
        t = PoprzUniewazniono;
    } else if (!nowa && karta::Ustawiona(Uniewazniono)) {
        uniewaznienie.Zaznaczona = true;
        t = Uniewazniono;
    }
    const int minuty = karta::MinutyDnia(t);
    uniewaznienie.Godzina = std::clamp(minuty / 60, 0, 23);
    uniewaznienie.Minuta = std::clamp(minuty % 60, 0, 59);
    // Data now carries the date together with the time cut to a whole minute, which is what the
    // hour and minute fields can express.
    uniewaznienie.Data = PolaczDateICzas(uniewaznienie.Godzina, uniewaznienie.Minuta, t);
    // Invalidation can be entered only on an existing card that has none stored, and it cannot be
    // dated back to before the window was opened.
    if (!nowa && !karta::Ustawiona(PoprzUniewazniono)) {
        uniewaznienie.CheckBoxAktywny = Uprawnienia[3];
        uniewaznienie.EdycjaAktywna = Uprawnienia[3] && uniewaznienie.Zaznaczona;
        uniewaznienie.Dolna = Otwarto;
    }
}

bool TFmQORKartaLoj::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // ":" or ";" typed after the hour moves on to the minutes, as a time is written.
    if (obiekt == MEdGodz && zdarzenie->type() == QEvent::KeyPress) {
        const QString tekst = static_cast<QKeyEvent*>(zdarzenie)->text();
        if (tekst == u":"_s || tekst == u";"_s) {
            PokazKontrolke(MEdMin);
            // Returning true swallows the key, so the separator does not end up in the hour field.
            return true;
        }
    }
    return TFmQORWDDlgBase::eventFilter(obiekt, zdarzenie);
}

// The leading zero is added for display only: 7 is shown as "07" but edited as "7".
void TFmQORKartaLoj::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    if (kontrolka == MEdGodz || kontrolka == MEdMin) {
        TStanDaty od, doDnia, u;
        UstalStanDat(od, doDnia, u);
        tekst = QString::number(kontrolka == MEdGodz ? u.Godzina : u.Minuta);
        if (doWyswietlenia)
            tekst = TxTools::PadLeft(tekst, 2, u'0');
        return;
    }
    TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

// A change in one date can move the suggestion of another or lock it, so the whole group is
// refreshed together.
void TFmQORKartaLoj::PokazDaty()
{
    for (QWidget* k : std::initializer_list<QWidget*>{CbWaznaOd, DtpWaznaOd, CbWaznaDo, DtpWaznaDo,
                                                      CbUniewazniono, DtpUniewazniono, MEdGodz, MEdMin})
        DostosujKontrolke(k);
}

// Does not return. It first refreshes the given controls so that corrected values become visible,
// then throws, which during OK prevents both saving and closing.
void TFmQORKartaLoj::Zatrzymaj(std::initializer_list<QWidget*> kontrolki)
{
    for (QWidget* k : kontrolki)
        DostosujKontrolke(k);
    throw EQORPrzerwanie();
}

void TFmQORKartaLoj::GodzinaPrzyciskiem(bool godzina, bool wGore)
{
    TStanDaty od, doDnia, u;
    UstalStanDat(od, doDnia, u);
    if (!u.EdycjaAktywna)
        return;
    const int krok = wGore ? 1 : -1;
    // The step can wrap round inside the day. If the window was opened today at 10:15, going up
    // from 23:59 gives 00:00 today, which is below the limit and is raised to the time of opening.
    TDateTime t = PolaczDateICzas(u.Godzina + (godzina ? krok : 0), u.Minuta + (godzina ? 0 : krok), u.Data);
    if (karta::Ustawiona(u.Dolna) && t < u.Dolna)
        t = u.Dolna;
    Uniewazniono = t;
    for (QWidget* k : std::initializer_list<QWidget*>{DtpUniewazniono, MEdGodz, MEdMin})
        DostosujKontrolke(k);
}

// The states are worked out before anything is taken over, so a new value is limited by the other
// dates as they were. While AkceptacjaWszystkich is set, the date check boxes are skipped, since
// their PokazDaty would overwrite date fields not yet read, and a date that had to be corrected
// stops the process instead of changing unnoticed.
void TFmQORKartaLoj::AkceptujKontrolke(QWidget* kontrolka)
{
    TStanDaty od, doDnia, u;
    UstalStanDat(od, doDnia, u);
    // The cap by the end of validity comes first and the lower limit second, so the lower limit
    // wins a conflict: with an end on the 5th and a limit on the 8th, the 10th becomes the 5th and
    // then the 8th.
    const auto ograniczOd = [&](TDateTime d) {
        if (doDnia.Zaznaczona && doDnia.Data < d)
            d = doDnia.Data;
        if (karta::Ustawiona(od.Dolna) && d < od.Dolna)
            d = od.Dolna;
        return d;
    };
    // Both conditions push the date later, so the end is never before a set start nor before the
    // lower limit.
    const auto ograniczDo = [&](TDateTime d) {
        if (od.Zaznaczona && od.Data > d)
            d = od.Data;
        if (karta::Ustawiona(doDnia.Dolna) && d < doDnia.Dolna)
            d = doDnia.Dolna;
        return d;
    };
    // Compares whole minutes because the limit has seconds and the fields do not. In a window
    // opened at 10:15:40, an entry of 10:15 is kept as it is, while 10:14 is replaced by the
    // limit.
    const auto ograniczU = [&](TDateTime t) {
        return karta::Ustawiona(u.Dolna) && PorownajCzas(u.Dolna, t) < 0 ? u.Dolna : t;
    };
    if (kontrolka == CbTypKarty) {
        if (Uprawnienia[1] && !TypZablokowany) {
            // A type that is not in the list is shown as no selection, index -1. Skipping that
            // index keeps the stored value instead of losing it.
            if (CbTypKarty->currentIndex() >= 0)
                Typ = CbTypKarty->currentIndex();
            // With named types the bound is 99 and not the length of the list, so a stored type
            // with no entry can still pass.
            const int maks = TypyKart ? 99 : 9;
            if (AkceptacjaWszystkich && (Typ < 0 || Typ > maks)) {
                TxTools::MsgBox(
                    TypyKart ? karta::T("TFmQORKaAkceptujstr",
                                        u"Typ karty nie wybrany albo poza dopuszczalnym zakresem."_s)
                             : karta::T("TFmQORKaAkceptujstr_00001",
                                        u"Poziom rabatu nie wybrany albo poza dopuszczalnym zakresem."_s),
                    karta::T("tujTxToolsMsgBoxstrc_str", u"Niekompletne lub nieprawidłowe dane karty"_s), 48);
                Zatrzymaj({CbTypKarty});
            }
        }
    } else if (kontrolka == EdKodKarty) {
        if (Uprawnienia[0])
            Kod = TDmQORKontoLoj::NormalizujKodKarty(EdKodKarty->text());
    } else if (kontrolka == CbWaznaOd) {
        if (!AkceptacjaWszystkich && od.CheckBoxAktywny) {
            if (CbWaznaOd->isChecked()) {
                WaznaOd = ograniczOd(od.Data);
            } else {
                // The cleared date is remembered, so ticking the box again offers it once more
                // through UstalStanDat.
                if (karta::Ustawiona(WaznaOd))
                    PamietanaOd = WaznaOd;
                WaznaOd = TDateTime();
            }
            PokazDaty();
        }
    } else if (kontrolka == DtpWaznaOd) {
        if (od.EdycjaAktywna) {
            const TDateTime wpisana = karta::ZQDate(DtpWaznaOd->date());
            WaznaOd = ograniczOd(wpisana);
            // During OK a date that had to be moved stops the save, so that the user sees the
            // corrected value before confirming it.
            if (AkceptacjaWszystkich && WaznaOd != wpisana)
                Zatrzymaj({DtpWaznaOd});
        }
    } else if (kontrolka == CbWaznaDo) {
        if (!AkceptacjaWszystkich && doDnia.CheckBoxAktywny) {
            if (CbWaznaDo->isChecked()) {
                WaznaDo = ograniczDo(doDnia.Data);
            } else {
                if (karta::Ustawiona(WaznaDo))
                    PamietanaDo = WaznaDo;
                WaznaDo = TDateTime();
            }
            PokazDaty();
        }
    } else if (kontrolka == DtpWaznaDo) {
        if (doDnia.EdycjaAktywna) {
            const TDateTime wpisana = karta::ZQDate(DtpWaznaDo->date());
            WaznaDo = ograniczDo(wpisana);
            if (AkceptacjaWszystkich && WaznaDo != wpisana)
                Zatrzymaj({DtpWaznaDo});
        }
    } else if (kontrolka == CbUniewazniono) {
        if (!AkceptacjaWszystkich && u.CheckBoxAktywny) {
            if (CbUniewazniono->isChecked()) {
                Uniewazniono = ograniczU(u.Data);
            } else {
                if (karta::Ustawiona(Uniewazniono))
                    PamietaneUniewaznienie = Uniewazniono;
                Uniewazniono = TDateTime();
            }
            PokazDaty();
        }
    } else if (kontrolka == DtpUniewazniono || kontrolka == MEdGodz || kontrolka == MEdMin) {
        if (u.EdycjaAktywna) {
            // Only the control being accepted is read; the other two parts come from the current
            // state. Text that gives no number leaves the hour or minute as it was.
            int godzina = u.Godzina, minuta = u.Minuta;
            TDateTime data = u.Data;
            if (kontrolka == DtpUniewazniono)
                data = karta::ZQDate(DtpUniewazniono->date());
            else if (kontrolka == MEdGodz)
                godzina = CalkowitaZPola(MEdGodz->text()).value_or(godzina);
            else
                minuta = CalkowitaZPola(MEdMin->text()).value_or(minuta);
            const TDateTime wpisana = PolaczDateICzas(godzina, minuta, data);
            Uniewazniono = ograniczU(wpisana);
            if (AkceptacjaWszystkich && PorownajCzas(Uniewazniono, wpisana) != 0)
                Zatrzymaj({DtpUniewazniono, MEdGodz, MEdMin});
        }
    } else if (kontrolka == EdPosiadacz) {
        if (Uprawnienia[4])
            Posiadacz = EdPosiadacz->text().trimmed();
    } else if (kontrolka == EdOpis1) {
        if (Uprawnienia[5])
            Opis1 = EdOpis1->text().trimmed();
    } else if (kontrolka == EdOpis2) {
        if (Uprawnienia[6])
            Opis2 = EdOpis2->text().trimmed();
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORKartaLoj::DostosujKontrolke(QWidget* kontrolka)
{
    TStanDaty od, doDnia, u;
    UstalStanDat(od, doDnia, u);
    const auto data = [](QDateEdit* d, QLabel* brak, const TStanDaty& s, bool widoczna) {
        d->setDate(s.Data.ToQDate());
        d->setEnabled(s.EdycjaAktywna);
        d->setVisible(widoczna);
        brak->setVisible(!widoczna);
    };
    if (kontrolka == CbTypKarty) {
        // A value without a list entry must select nothing; AkceptujKontrolke depends on this to
        // leave such a Typ alone.
        CbTypKarty->setCurrentIndex(Typ >= 0 && Typ < CbTypKarty->count() ? Typ : -1);
        CbTypKarty->setEnabled(Uprawnienia[1] && !TypZablokowany);
    } else if (kontrolka == EdKodKarty) {
        EdKodKarty->setText(Kod);
        EdKodKarty->setEnabled(Uprawnienia[0]);
    } else if (kontrolka == CbWaznaOd) {
        CbWaznaOd->setChecked(od.Zaznaczona);
        CbWaznaOd->setEnabled(od.CheckBoxAktywny);
    } else if (kontrolka == DtpWaznaOd) {
        data(DtpWaznaOd, LblWaznaOd_Brak, od, od.Zaznaczona);
    } else if (kontrolka == CbWaznaDo) {
        CbWaznaDo->setChecked(doDnia.Zaznaczona);
        CbWaznaDo->setEnabled(doDnia.CheckBoxAktywny);
    } else if (kontrolka == DtpWaznaDo) {
        data(DtpWaznaDo, LblWaznaDo_Brak, doDnia, doDnia.Zaznaczona);
    } else if (kontrolka == CbUniewazniono) {
        CbUniewazniono->setChecked(u.Zaznaczona);
        CbUniewazniono->setEnabled(u.CheckBoxAktywny);
        CbUniewazniono->setVisible(!CzyNowaKarta());
    } else if (kontrolka == DtpUniewazniono) {
        data(DtpUniewazniono, LblUniewazniono_Brak, u, u.Zaznaczona);
    } else if (kontrolka == MEdGodz || kontrolka == MEdMin) {
        auto* e = static_cast<TMEditor*>(kontrolka);
        QLabel* etykieta = kontrolka == MEdGodz ? LblGodz : LblMin;
        e->Odswiez();
        e->setEnabled(u.EdycjaAktywna);
        etykieta->setEnabled(u.EdycjaAktywna);
        // A new card cannot be invalidated, so the time fields stay hidden for it, as does the
        // check box.
        const bool widoczne = u.Zaznaczona && !CzyNowaKarta();
        e->setVisible(widoczne);
        etykieta->setVisible(widoczne);
    } else if (kontrolka == EdPosiadacz) {
        EdPosiadacz->setText(Posiadacz);
        EdPosiadacz->setEnabled(Uprawnienia[4]);
    } else if (kontrolka == EdOpis1) {
        EdOpis1->setText(Opis1);
        EdOpis1->setEnabled(Uprawnienia[5]);
    } else if (kontrolka == EdOpis2) {
        EdOpis2->setText(Opis2);
        EdOpis2->setEnabled(Uprawnienia[6]);
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

// With no right to change anything, OK disappears and the other button turns into a plain exit.
// Its caption then names F2 too, because ObsluzPrzycisk passes an OK on to it.
void TFmQORKartaLoj::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const bool edycja = CzyEdycjaKarty(Uprawnienia);
    if (TMStatusButton* ok = bar->FindButton(u"OK"_s))
        ok->SetVisible(edycja);
    if (TMStatusButton* anuluj = bar->FindButton(u"Anuluj"_s)) {
        anuluj->SetText(edycja ? karta::T("TFmQORKaModyfikuBText", u"Anuluj"_s)
                               : karta::T("TFmQORKaModyfikuBText_00001", u"Wyjście"_s));
        anuluj->SetShortCutText(edycja ? QString() : u"F2, Esc"_s);
    }
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

// OK accepts the input, checks the code and then the dates, and only after that saves and closes.
// A failed check leaves through Zatrzymaj, so the window stays open and the account is not written
// to.
bool TFmQORKartaLoj::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s)) {
        if (!akcjaDozwolona)
            return false;
        if (!CzyEdycjaKarty(Uprawnienia)) {
            StatBar->ButtonByName(u"Anuluj"_s).DoClick();
            return true;
        }
        // Must come first: the checks below use the fields, and a control may still hold input
        // that has not been taken over.
        AkceptujWszystkieKontrolki();
        if (Uprawnienia[0]) {
            Kod = Kod.trimmed();
            const QString tytul = karta::T("TFmQORKaObsluzPrtyt", u"Konflikt kodu karty"_s);
            if (Kod.isEmpty()) {
                TxTools::MsgBox(
                    karta::T("MKaObsluzPrTxToolsMsgBox", u"Nie wprowadzono kodu dla nowej karty"_s),
                    karta::T("MKaObsluzPrTxToolsMsgBox_00001", u"Niekompletne dane karty"_s), 48);
                Zatrzymaj({EdKodKarty});
            }
            int wlasciciel = -1;
            TDateTime wolnaOd;
            // As used below, false means the code is taken. An owner below zero stands for this
            // same customer, and a wolnaOd that is set is the first day on which the code is
            // available again.
            const bool wolny = TDmQORKontoLoj::SprawdzKodKarty(PodajWykazy(), Kod, wlasciciel, Pozycja,
                                                               &Konto, Konto.KontrahentEdytowany, wolnaOd);
            const QString nazwa = wlasciciel >= 0
                                      ? TDmQORKontoLoj::PodajNazweKontrahenta(PodajWykazy(), wlasciciel)
                                      : QString();
            if (!wolny) {
                TxTools::MsgBox(karta::T("TFmQORKaObsluzPropis_00011", u"Karta '"_s) + Kod + u"'"_s +
                                    karta::T("TFmQORKaObsluzPropis_00012", u" jest już przypisana "_s) +
                                    (wlasciciel < 0
                                         ? karta::T("TFmQORKaObsluzPropis_00013", u"do tego klienta.\r\n"_s)
                                         : karta::T("TFmQORKaObsluzPropis_00014", u"do klienta:\r\n"_s) +
                                               nazwa + u".\r\n"_s),
                                tytul, 48);
                Zatrzymaj({EdKodKarty});
            }
            // The code is held by a card with an end date, so this one may not start before
            // wolnaOd, and having no start at all counts as too early. With wolnaOd on 11 May the
            // message gives 10 May as the other card's last day. Without right 2 the question is
            // skipped, as the user could not change the dates.
            if (Uprawnienia[2] && karta::Ustawiona(wolnaOd) &&
                (!karta::Ustawiona(WaznaOd) || WaznaOd.Date() < wolnaOd.Date())) {
                const QString tekst =
                    karta::T("TFmQORKaObsluzPropis_00015", u"Karta '"_s) + Kod + u"'"_s +
                    karta::T("TFmQORKaObsluzPropis_00016", u" jest już przypisana "_s) +
                    (wlasciciel < 0
                         ? karta::T("TFmQORKaObsluzPropis_00017", u"do tego klienta\r\n"_s)
                         : karta::T("TFmQORKaObsluzPropis_00018", u"do klienta:\r\n"_s) + nazwa + u"\r\n"_s) +
                    karta::T("TFmQORKaObsluzPropis_00019", u"i jest ważna do dnia "_s) +
                    karta::Data(wolnaOd - 1.0) + u".\r\n"_s +
                    karta::T("TFmQORKaObsluzPropis_00020",
                             u"Nowa karta z tym samym kodem może być przydzielona od daty "_s) +
                    karta::Data(wolnaOd) + u".\r\n"_s +
                    karta::T("TFmQORKaObsluzPropis_00021", u"Czy zmodyfikować datę okresu ważności?"_s);
                if (TxTools::MsgBox(tekst, tytul, 36) == TxTools::idYes) {
                    WaznaOd = wolnaOd.Date();
                    // Moving the start forward may overtake the end, which is then moved to the
                    // same day.
                    if (karta::Ustawiona(WaznaDo) && WaznaDo < WaznaOd)
                        WaznaDo = WaznaOd;
                }
                // Stops even after a yes: the adjusted dates are shown, and the user has to press
                // OK again to save them.
                Zatrzymaj({CbWaznaOd, DtpWaznaOd, CbWaznaDo, DtpWaznaDo});
            }
            if (karta::Ustawiona(WaznaDo) && karta::Ustawiona(WaznaOd) && WaznaDo < WaznaOd)
                WaznaDo = WaznaOd;
        }
        // Asks for confirmation when a new card's validity ends today or earlier. A card with no
        // end is not questioned. The date is compared with the day on which OK is pressed, not
        // with Otwarto.
        if (Uprawnienia[2] && CzyNowaKarta() && karta::Ustawiona(WaznaDo) &&
            !(WaznaDo.Date() > TDateTime::Today()) &&
            TxTools::MsgBox(karta::T("aObsluzPrifTxToolsMsgBox",
                                     u"Czy na pewno zapisać nową kartę z taką datą okresu ważności?"_s),
                            karta::T("aObsluzPrifTxToolsMsgBox_00001", u"Koniec okresu ważności karty"_s),
                            308) != TxTools::idYes)
            Zatrzymaj({CbWaznaDo, DtpWaznaDo});
        ZapiszKarte();
        // 1 is the result that PokazSzczegolyKartyLoj takes as saved; cancelling sets 2.
        UstawWynikModalny(1);
        return true;
    }
    if (przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        UstawWynikModalny(2);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Each group of values is written only under its own right, so whatever the user could not edit is
// left alone in the account.
void TFmQORKartaLoj::ZapiszKarte()
{
    if (!CzyEdycjaKarty(Uprawnienia))
        return;
    // Adding the card sets Pozycja to its place in the list, which the calls below need in order
    // to reach it. A card being added gets Typ even when the user may not choose the type.
    if (Pozycja < 0 || Pozycja >= Konto.PodajLiczbeKart())
        Pozycja = Konto.DodajKarte(Typ);
    else if (Uprawnienia[1] && !TypZablokowany)
        Konto.UstawTypKarty(Pozycja, Typ);
    if (Uprawnienia[0])
        Konto.UstawKodKarty(Pozycja, Kod);
    if (Uprawnienia[2]) {
        Konto.UstawWaznaOd(Pozycja, WaznaOd);
        Konto.UstawWaznaDo(Pozycja, WaznaDo);
    }
    if (Uprawnienia[3])
        Konto.UstawUniewazniono(Pozycja, Uniewazniono);
    if (Uprawnienia[4])
        Konto.UstawPosiadacza(Pozycja, Posiadacz);
    if (Uprawnienia[5])
        Konto.UstawOpis1(Pozycja, Opis1);
    if (Uprawnienia[6])
        Konto.UstawOpis2(Pozycja, Opis2);
}

// The controls must be filled before the window is shown, since the constructor does not do it.
// Window settings are stored after cancelling too. The result is true only when OK was confirmed
// and at least one right allowed a change.
bool PokazSzczegolyKartyLoj(TDmQORKontoLoj& konto, int pozycja,
                            const TFmQORKartaLoj::TUprawnienia& uprawnienia)
{
    const QString klucz = u"Okna\\SzczegolyKartyLoj"_s;
    TFmQORKartaLoj okno(uprawnienia, pozycja, konto);
    okno.WczytajUstawienia(klucz);
    okno.DostosujWszystkieKontrolki();
    const bool ok = okno.ShowModal() == 1;
    okno.ZapiszUstawienia(klucz);
    return ok && TFmQORKartaLoj::CzyEdycjaKarty(uprawnienia);
}
