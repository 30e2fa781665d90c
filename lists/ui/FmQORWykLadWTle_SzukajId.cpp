/*
 * Runs a modal dialog that asks for a record's numeric id, either one own id or a shop id with a
 * replica id, and hands the pair back. SzukajDokumentuPoId drives it: it lays out the controls,
 * fills in the starting pair, shows the window and copies the result out only after OK. The
 * editors hold text, while DokId, SklepId and SklepDokId hold accepted numbers, with -1 for none;
 * AkceptujKontrolke carries text into these fields and DostosujKontrolke carries them back. The
 * scope and, when both kinds are offered, the checked radio button decide which path counts.
 */
#include "lists/ui/FmQORWykLadWTle_SzukajId.h"

#include "contractors/DmQORListaKontrahentow.h"
#include "framework/ui/MEditor.h"
#include "lists/SklepWyszukiwania.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

namespace FmQORWykLadWTle_SzukajId_detail
{
// A typed id: empty is none (-1); anything but a whole number of 0 or more is refused (-2), "-1" included.
int IdZTekstu(const QString& tekst)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return -1;
    bool ok = false;
    // toInt also fails on overflow, so "12a" and "99999999999" both end as -2, while " 12 " was
    // trimmed above and gives 12.
    const int n = t.toInt(&ok);
    return ok && n >= 0 ? n : -2;
}
} // namespace FmQORWykLadWTle_SzukajId_detail
using namespace FmQORWykLadWTle_SzukajId_detail;

// Creates the controls and status bar buttons for both paths whatever the scope is. Except for the
// heading, nothing is placed here and several texts are still empty, so RozmiescKontrolki must run
// before the window is shown.
TFmQORWykLadWTle_SzukajId::TFmQORWykLadWTle_SzukajId(QWidget* owner, int rodzaj, TDmQORWDWykazy* wykazy,
                                                     TQORBazaDanych* baza)
    : TFmQORWDDlgBase(owner), FRodzaj(rodzaj), FWykazy(wykazy), FBaza(baza)
{
    setObjectName(QStringLiteral("FmQORWykLadWTle_SzukajId"));
    setWindowTitle(QStringLiteral("Znajdź po ID"));
    QWidget* obszar = PodajObszar();
    auto etykieta = [obszar](const char* nazwa, const QString& tekst, bool pogrubiona = false) {
        auto* l = new QLabel(tekst, obszar);
        l->setObjectName(QString::fromLatin1(nazwa));
        if (pogrubiona) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        return l;
    };
    auto edytor = [this, obszar](const char* nazwa) {
        auto* e = new TMEditor(obszar, QString::fromLatin1(nazwa));
        e->resize(86, e->sizeHint().height());
        PowiazZmiane(e);
        return e;
    };
    LblOpisGlowny = etykieta("LblOpisGlowny", QString(), true);
    LblOpisGlowny->setStyleSheet(QStringLiteral("color: palette(highlight)"));
    LblOpisGlowny->move(8, 8);
    RbWlasne = new QRadioButton(obszar);
    RbWlasne->setObjectName(QStringLiteral("RbWlasne"));
    PowiazZmiane(RbWlasne);
    LblSkrotWlasne = etykieta("LblSkrotWlasne", QStringLiteral("Ctrl+W"), true);
    LblIdWlasny = etykieta("LblIdWlasny", QString());
    MEdIdWlasny = edytor("MEdIdWlasny");
    RbRepliki = new QRadioButton(obszar);
    RbRepliki->setObjectName(QStringLiteral("RbRepliki"));
    PowiazZmiane(RbRepliki);
    LblSkrotRepliki = etykieta("LblSkrotRepliki", QStringLiteral("Ctrl+R"), true);
    LblIdSklepu = etykieta("LblIdSklepu", QStringLiteral("SklepId:"));
    MEdIdSklepu = edytor("MEdIdSklepu");
    EdSklep = new QLineEdit(obszar);
    EdSklep->setObjectName(QStringLiteral("EdSklep"));
    EdSklep->setReadOnly(true);
    EdSklep->resize(271, EdSklep->sizeHint().height());
    SbSklep = new QToolButton(obszar);
    SbSklep->setObjectName(QStringLiteral("SbSklep"));
    SbSklep->setText(QStringLiteral("…"));
    SbSklep->setToolTip(QStringLiteral("Wybór sklepu z listy"));
    SbSklep->resize(24, 24);
    SbSklep->setProperty("Tag", 1);
    connect(SbSklep, &QToolButton::clicked, this, [this] {
        // SbSklepClick can throw, since WczytajSklep rethrows database errors, and an exception
        // must not pass through Qt's event loop; it is reported here instead.
        try {
            SbSklepClick();
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
    LblIdRepliki = etykieta("LblIdRepliki", QString());
    MEdIdRepliki = edytor("MEdIdRepliki");
    // SbSklep is left out of this chain; from the keyboard it is reached by Enter in EdSklep, see
    // ObsluzEnter.
    setTabOrder(RbWlasne, MEdIdWlasny);
    setTabOrder(MEdIdWlasny, RbRepliki);
    setTabOrder(RbRepliki, MEdIdSklepu);
    setTabOrder(MEdIdSklepu, EdSklep);
    setTabOrder(EdSklep, MEdIdRepliki);

    StatBar->AddButton(QStringLiteral("OK"), QStringLiteral("OK"), QKeySequence(Qt::Key_F2));
    StatBar->AddButton(QStringLiteral("Anuluj"), QStringLiteral("Anuluj"), QKeySequence(Qt::Key_Escape));
    // These two are added even when the scope has no radio buttons; ObsluzPrzycisk then ignores
    // them because their target is hidden.
    StatBar->AddButton(QStringLiteral("Wlasne"), QStringLiteral("Wlasne"), QKeySequence(Qt::CTRL | Qt::Key_W),
                       false);
    StatBar->AddButton(QStringLiteral("Repliki"), QStringLiteral("Repliki"),
                       QKeySequence(Qt::CTRL | Qt::Key_R), false);
    UstawRamkeStala();
}

TFmQORWykLadWTle_SzukajId::~TFmQORWykLadWTle_SzukajId() = default;

// Sets the texts, shows only the rows of the scope, places them from top to bottom and fixes the
// window size. In scope 2 it also checks the own option, so call it before choosing a starting
// option, or that choice is lost.
void TFmQORWykLadWTle_SzukajId::RozmiescKontrolki()
{
    LblOpisGlowny->setText(QStringLiteral("Szukaj dokumentu o podanym niżej ID systemowym:"));
    RbWlasne->setText(QStringLiteral("szukaj wśród dokumentów własnych, utworzonych lokalnie:"));
    LblIdWlasny->setText(QStringLiteral("DokId"));
    RbRepliki->setText(QStringLiteral("szukaj wśród replik dokumentów utworzonych na sklepach:"));
    LblIdRepliki->setText(QStringLiteral("SklepDokId"));
    // The sizes must follow the texts set above, because the placement below reads the labels'
    // widths and heights.
    for (QWidget* w : std::initializer_list<QWidget*>{LblOpisGlowny, RbWlasne, LblSkrotWlasne, LblIdWlasny,
                                                      RbRepliki, LblSkrotRepliki, LblIdSklepu, LblIdRepliki})
        w->adjustSize();
    const int s24 = TQORBazaDanych::SkalujOdleglosc(24);
    const int t = LblOpisGlowny->y();
    // The option buttons and the short-cut labels sit left of their rows; the editors follow their labels.
    auto wiersz = [](QWidget* etykieta, int y, QWidget* edytor, int yEdytora, int x) {
        etykieta->move(etykieta->x() < 8 ? 8 : etykieta->x(), y);
        edytor->move(x, yEdytora);
    };
    // Top of the last row placed, from which the window height is worked out. With a row step of
    // 24 and the heading at 8, the first row is at 56; scope 0 ends at 56, scope 1 at 80 and scope
    // 2 at 152.
    int dol = 0;
    const bool wlasne = CzyWlasne(), repliki = CzyRepliki();
    const bool oba = FRodzaj == 2;
    RbWlasne->setVisible(oba);
    LblSkrotWlasne->setVisible(oba);
    RbRepliki->setVisible(oba);
    LblSkrotRepliki->setVisible(oba);
    for (QWidget* w : std::initializer_list<QWidget*>{LblIdWlasny, MEdIdWlasny})
        w->setVisible(wlasne);
    for (QWidget* w : std::initializer_list<QWidget*>{LblIdSklepu, MEdIdSklepu, EdSklep, SbSklep,
                                                      LblIdRepliki, MEdIdRepliki})
        w->setVisible(repliki);
    int gora = t + 2 * s24;
    if (oba) {
        // The bold key label may be wider than its place: the option then starts after it.
        const int x = std::max(57, LblSkrotWlasne->width() + 8);
        RbWlasne->move(x, gora);
        LblSkrotWlasne->move(4, gora + (RbWlasne->sizeHint().height() - LblSkrotWlasne->height()) / 2);
        wiersz(LblIdWlasny, RbWlasne->y() + s24, MEdIdWlasny, RbWlasne->y() + s24, 99);
        RbRepliki->move(x, LblIdWlasny->y() + s24);
        LblSkrotRepliki->move(4, RbRepliki->y() +
                                     (RbRepliki->sizeHint().height() - LblSkrotRepliki->height()) / 2);
        // The shop rows start below the replica option here; in scope 1 they keep the first row's
        // position.
        gora = RbRepliki->y() + s24;
        RbRepliki->setChecked(false);
        // Both radio buttons share one parent, so Qt keeps them exclusive and checking this one
        // clears the other.
        RbWlasne->setChecked(true);
    } else if (wlasne) {
        wiersz(LblIdWlasny, gora, MEdIdWlasny, gora, 99);
        dol = LblIdWlasny->y();
    }
    if (repliki) {
        wiersz(LblIdSklepu, gora, MEdIdSklepu, gora, 100);
        EdSklep->move(188, MEdIdSklepu->y());
        SbSklep->move(461, MEdIdSklepu->y());
        wiersz(LblIdRepliki, LblIdSklepu->y() + s24, MEdIdRepliki, LblIdSklepu->y() + s24, 100);
        dol = LblIdRepliki->y();
    }
    // Labels stand level with their editors.
    for (auto [l, e] : {std::pair<QLabel*, QWidget*>{LblIdWlasny, MEdIdWlasny},
                        {LblIdSklepu, MEdIdSklepu},
                        {LblIdRepliki, MEdIdRepliki}})
        l->move(l->x(), e->y() + (e->height() - l->height()) / 2);
    const int wysokosc = dol + 2 * s24 + StatBar->sizeHint().height();
    setFixedSize(507, wysokosc);
}

// Looks up the number and name of the shop in SklepId and returns whether it was found. The old
// number and name are cleared first, so they cannot stay beside a different id. A missing database
// or an unknown shop resets SklepId to -1.
bool TFmQORWykLadWTle_SzukajId::WczytajSklep()
{
    NrSklepu = 0;
    NazwaSklepu.clear();
    if (SklepId < 0)
        return false;
    try {
        if (!FBaza || !WczytajSklepWyszukiwania(*FBaza, SklepId, NrSklepu, NazwaSklepu))
            SklepId = -1;
    } catch (...) {
        // The id is dropped before the error goes on, so that a shop which was not confirmed
        // cannot be taken by OK.
        SklepId = -1;
        throw;
    }
    return SklepId >= 0;
}

// Lets the user pick the shop from the contractor list. The list is created and set up at the
// first click and kept in FListaKontrahentow for later ones. Without FWykazy it does nothing.
void TFmQORWykLadWTle_SzukajId::SbSklepClick()
{
    if (!FWykazy)
        return;
    if (!FListaKontrahentow) {
        FListaKontrahentow = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, FWykazy);
        FListaKontrahentow->FiltrAktywnosci = 0;
        FListaKontrahentow->UstawRodzajListy(6);
    }
    int id = -1;
    // When nothing is chosen, the shop entered earlier stays.
    if (!FListaKontrahentow->WybierzElement(nullptr, &id) || id < 0)
        return;
    SklepId = id;
    const bool jest = WczytajSklep();
    // Both fields are refreshed on failure as well: SklepId is then -1, so they go blank before
    // the message appears. The message therefore quotes the local id.
    DostosujKontrolke(MEdIdSklepu);
    DostosujKontrolke(EdSklep);
    if (!jest)
        TxTools::MsgBox(QStringLiteral("Wybrany kontrahent nie jest sklepem: ") + QString::number(id),
                        QStringLiteral("Nieprawidłowy identyfikator sklepu"), TxTools::mbIconWarning);
}

bool TFmQORWykLadWTle_SzukajId::SciezkaWlasna() const
{
    // In scope 0 the radio button is hidden and not checked by the layout, so the scope alone
    // decides; SciezkaReplik does the same for scope 1.
    return CzyWlasne() && (FRodzaj == 0 || RbWlasne->isChecked());
}

bool TFmQORWykLadWTle_SzukajId::SciezkaReplik() const
{
    return CzyRepliki() && (FRodzaj == 1 || RbRepliki->isChecked());
}

// Handles moving between fields when both options are shown; the other scopes use the base class.
// The radio buttons lead to each other, the own id is alone in its group and stays put, and the
// three shop fields form a ring.
bool TFmQORWykLadWTle_SzukajId::ObsluzPrzejscie(QWidget* kontrolka, bool naprzod)
{
    if (FRodzaj != 2)
        return TFmQORWDDlgBase::ObsluzPrzejscie(kontrolka, naprzod);
    if (kontrolka == RbWlasne) {
        if (naprzod)
            PokazKontrolke(RbRepliki);
        return true;
    }
    if (kontrolka == RbRepliki) {
        if (!naprzod)
            PokazKontrolke(RbWlasne);
        return true;
    }
    if (kontrolka == MEdIdWlasny)
        return true;
    QWidget* krag[] = {MEdIdSklepu, EdSklep, MEdIdRepliki};
    for (int i = 0; i < 3; ++i)
        if (krag[i] == kontrolka) {
            // Called before the move, while the field being left is still the current one.
            ZatwierdzPrzyPrzejsciu();
            // Adding 2 modulo 3 is one step back: from MEdIdSklepu, index 0, it gives 2,
            // MEdIdRepliki.
            PokazKontrolke(krag[(i + (naprzod ? 1 : 2)) % 3]);
            return true;
        }
    return TFmQORWDDlgBase::ObsluzPrzejscie(kontrolka, naprzod);
}

void TFmQORWykLadWTle_SzukajId::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    // Negative means none and shows as empty text; 0 is a valid id and shows as "0".
    auto liczba = [](int n) { return n < 0 ? QString() : QString::number(n); };
    if (kontrolka == MEdIdWlasny)
        tekst = liczba(DokId);
    else if (kontrolka == MEdIdSklepu)
        tekst = liczba(SklepId);
    else if (kontrolka == MEdIdRepliki)
        tekst = liczba(SklepDokId);
    else
        TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

// Moves the text of an editor into its field, but only on the path in force, so wrong text under
// the option not chosen does not stop OK. Refused text sets FBladWejscia and leaves the field's
// earlier value.
void TFmQORWykLadWTle_SzukajId::AkceptujKontrolke(QWidget* kontrolka)
{
    // Returns the parsed number so the shop branch can tell refused (-2) from empty (-1). Empty is
    // stored, which clears the field.
    auto wczytaj = [this](TMEditor* e, int& pole) {
        const int n = IdZTekstu(e->text());
        if (n < -1)
            FBladWejscia = true;
        else
            pole = n;
        return n;
    };
    if (kontrolka == MEdIdWlasny && SciezkaWlasna()) {
        wczytaj(MEdIdWlasny, DokId);
    } else if (kontrolka == MEdIdRepliki && SciezkaReplik()) {
        wczytaj(MEdIdRepliki, SklepDokId);
    } else if (kontrolka == MEdIdSklepu && SciezkaReplik()) {
        const int n = wczytaj(MEdIdSklepu, SklepId);
        if (n >= -1) {
            // Runs for an empty id too, to clear the old shop's number and name.
            const bool jest = WczytajSklep();
            if (!AkceptacjaWszystkich)
                DostosujKontrolke(EdSklep);
            // An empty id is no error here, it only leaves the shop unset. By now SklepId is -1
            // for an unknown shop, so the message uses n.
            if (n >= 0 && !jest) {
                FBladWejscia = true;
                TxTools::MsgBox(
                    QStringLiteral("Nieprawidłowy identyfikator kontrahenta albo kontrahent nie jest "
                                   "sklepem: ") +
                        QString::number(n),
                    QStringLiteral("Nieprawidłowy identyfikator sklepu"), TxTools::mbIconWarning);
            }
        }
    } else if ((kontrolka == RbWlasne || kontrolka == RbRepliki) && FRodzaj == 2 && !AkceptacjaWszystkich) {
        // Changing the option switches which editors are enabled, so all controls are refreshed.
        DostosujWszystkieKontrolki();
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORWykLadWTle_SzukajId::DostosujKontrolke(QWidget* kontrolka)
{
    // In scope 2 the rows of the option not checked stay visible but disabled.
    const bool wlasne = FRodzaj == 2 ? RbWlasne->isChecked() : CzyWlasne();
    const bool repliki = FRodzaj == 2 ? RbRepliki->isChecked() : CzyRepliki();
    if (auto* e = dynamic_cast<TMEditor*>(kontrolka)) {
        QString tekst;
        PodajTekstKontrolki(tekst, e, true);
        e->setText(tekst);
        e->setEnabled(e == MEdIdWlasny ? wlasne : repliki);
    } else if (kontrolka == EdSklep) {
        // Number 12 with the name "Centrum" reads "nr 12 Centrum"; a number of 0 leaves just the
        // name.
        EdSklep->setText(
            SklepId < 0 ? QString()
                        : (NrSklepu > 0 ? QStringLiteral("nr ") + QString::number(NrSklepu) + QLatin1Char(' ')
                                        : QString()) +
                              NazwaSklepu);
        EdSklep->setEnabled(repliki);
        SbSklep->setEnabled(repliki);
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORWykLadWTle_SzukajId::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // These are the last fields of each path, so Enter presses OK. With Ctrl the key only stops
    // the move onwards.
    if ((kontrolka == MEdIdWlasny && CzyWlasne()) || (kontrolka == MEdIdRepliki && CzyRepliki())) {
        przejdzDalej = false;
        if (!ctrl)
            StatBar->ButtonByName(QStringLiteral("OK")).DoClick();
        return;
    }
    if (kontrolka == MEdIdSklepu) {
        przejdzDalej = false;
        ZatwierdzPrzyPrzejsciu();
        PokazKontrolke(MEdIdRepliki);
        return;
    }
    if (kontrolka == EdSklep) {
        przejdzDalej = false;
        KliknijPrzycisk(SbSklep);
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORWykLadWTle_SzukajId::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    QWidget* k = PodajAktywnaKontrolke();
    // Same condition as the OK branch of ObsluzEnter; change both together, or the button will
    // show a key that does not work.
    const bool enter = (k == MEdIdWlasny && CzyWlasne()) || (k == MEdIdRepliki && CzyRepliki());
    bar->ButtonByName(QStringLiteral("OK")).SetShortCutText(enter ? QStringLiteral("F2, Enter") : QString());
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORWykLadWTle_SzukajId::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                               bool akcjaDozwolona)
{
    if (przycisk->HasName(QStringLiteral("OK"))) {
        if (!akcjaDozwolona)
            return false;
        // Cleared before each attempt, since AkceptujKontrolke only ever sets it. If any editor
        // was refused, the controls are refreshed from the fields and the window stays open.
        FBladWejscia = false;
        AkceptujWszystkieKontrolki();
        if (FBladWejscia) {
            DostosujWszystkieKontrolki();
            return true;
        }
        // The own path needs one id, the shop path both. With an id missing the window stays open
        // without a message.
        if (SciezkaWlasna() ? DokId >= 0 : SciezkaReplik() && SklepId >= 0 && SklepDokId >= 0)
            UstawWynikModalny(1);
        return true;
    }
    if (przycisk->HasName(QStringLiteral("Anuluj"))) {
        if (!akcjaDozwolona)
            return false;
        UstawWynikModalny(2);
        return true;
    }
    if (przycisk->HasName(QStringLiteral("Wlasne")) || przycisk->HasName(QStringLiteral("Repliki"))) {
        if (!akcjaDozwolona)
            return false;
        QRadioButton* cel = przycisk->HasName(QStringLiteral("Wlasne")) ? RbWlasne : RbRepliki;
        if (cel->isVisible())
            PokazKontrolke(cel);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Returns true and changes the pair only when OK gave a complete id; otherwise both references
// keep their values.
bool SzukajDokumentuPoId(TDmQORWDWykazy* wykazy, TQORBazaDanych* baza, int& sklepId, int& id, int rodzaj)
{
    TFmQORWykLadWTle_SzukajId okno(nullptr, rodzaj, wykazy, baza);
    okno.RozmiescKontrolki();
    // The pair (-1, 15) starts as own id 15, and (3, 15) as replica 15 of shop 3. A pair that does
    // not fit the scope, or whose shop is not found, leaves the fields empty.
    if (sklepId < 0 && id >= 0 && okno.CzyWlasne()) {
        okno.DokId = id;
        if (rodzaj == 2)
            okno.RbWlasne->setChecked(true);
    } else if (sklepId >= 0 && okno.CzyRepliki()) {
        okno.SklepId = sklepId;
        if (okno.WczytajSklep()) {
            okno.SklepDokId = id;
            if (rodzaj == 2)
                okno.RbRepliki->setChecked(true);
        }
    }
    const QString klucz = QStringLiteral("Okna\\SzukajId");
    okno.WczytajUstawienia(klucz);
    // Puts the starting values, set directly in the fields, into the editors.
    okno.DostosujWszystkieKontrolki();
    const bool ok = okno.ShowModal() == 1;
    // Settings are saved after cancelling too.
    okno.ZapiszUstawienia(klucz);
    if (!ok)
        return false;
    if (okno.CzyWlasne() && (rodzaj == 0 || okno.RbWlasne->isChecked()) && okno.DokId >= 0) {
        sklepId = -1;
        id = okno.DokId;
        return true;
    }
    if (okno.CzyRepliki() && (rodzaj == 1 || okno.RbRepliki->isChecked()) && okno.SklepId >= 0 &&
        okno.SklepDokId >= 0) {
        sklepId = okno.SklepId;
        id = okno.SklepDokId;
        return true;
    }
    return false;
}
