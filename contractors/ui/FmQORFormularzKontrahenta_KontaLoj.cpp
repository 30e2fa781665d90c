/*
 * Builds and runs the loyalty-account part of the contractor form, which takes one of two shapes
 * by JednoKontoLoj: a single account with its cards, balance and parent account, or a grid of
 * accounts. UtworzPanelKontLoj creates both panels; RejestrujKontaLoj must follow it, since it
 * shows one of them and connects grids, buttons and refresh steps. Grid rows leave out deleted
 * accounts unless the check box asks for them, so PodajKontoWiersza translates a grid row into a
 * list row for painting, opening and deleting. Accounts, their list and their dialogs come from
 * TUslugiKontLojFormularza.
 */
#include "contractors/ui/FmQORFormularzKontrahenta.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/KontoMatkaLoj.h"
#include "contractors/RegulyEdycjiKontrahenta.h"
#include "contractors/ui/FmQORFormularzKontrahentaTeksty.h"
#include "contractors/ui/KolorZaznaczonegoWiersza.h"
#include "contractors/ui/KontaLojFormularza.h"
#include "framework/DmQORListaElementow.h"
#include "framework/Liczby.h"
#include "framework/QORPrzerwanie.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

namespace FmQORFormularzKontrahenta_KontaLoj_detail
{

const QString CRLF = QStringLiteral("\r\n");

// Delete on the parent-account edit (and on the person-types edit, which the form gives the same handler).
class TKlawiszKontaMatki : public QObject
{
public:
    // The form is the parent, so Qt deletes the filter together with it and the reference to the
    // form stays valid as long as the filter is in use.
    TKlawiszKontaMatki(TFmQORFormularzKontrahenta& okno) : QObject(&okno), Okno(okno) {}
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() != QEvent::KeyPress)
            return QObject::eventFilter(obiekt, zdarzenie);
        auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
        // The result goes straight to Qt: true swallows the key, false lets the edit handle it as
        // usual.
        return Okno.EdKontoMatkaKeyDown(klawisz->key(), klawisz->modifiers());
    }

private:
    TFmQORFormularzKontrahenta& Okno;
};

// The header is 22 high and starts at the top of its panel; Siatka relies on this when it places
// the grid at 22.
TMHeader* Naglowek(QWidget* rodzic, const char* nazwa, int szerokosc)
{
    auto* h = new TMHeader(rodzic);
    h->setObjectName(QString::fromLatin1(nazwa));
    h->setGeometry(0, 0, szerokosc, 22);
    return h;
}

// The name is a key, not a caption: the account grid looks its columns up by it through HasName,
// so renaming a section there empties its cells.
void Sekcja(TMHeader* h, const char* nazwa, const QString& tytul, int szerokosc)
{
    h->GetSections().Add(QString::fromLatin1(nazwa), tytul, szerokosc, true, false, Qt::AlignCenter);
}

TMTextGrid* Siatka(QWidget* rodzic, TMHeader* h, const char* nazwa, int szerokosc, int wysokosc)
{
    auto* g = new TMTextGrid(rodzic, h, QString::fromLatin1(nazwa));
    g->setGeometry(0, 22, szerokosc, wysokosc);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

// The box's own visibility counts, not its page's: the grid is shown again while another page is in
// front too.
bool PokazacUsuniete(const QCheckBox* usuniete)
{
    // A hidden or disabled box counts as not ticked even if its tick is still set, so deleted
    // accounts drop out of the rows once the box is taken away.
    return !usuniete->isHidden() && usuniete->isEnabled() && usuniete->isChecked();
}

QString Data(TDateTime data, int format)
{
    // Anything below 0.1, so also 0, counts as no date and gives an empty cell.
    return data.Value() < 0.1 ? QString() : TdtTools::ToString(data, format);
}

} // namespace FmQORFormularzKontrahenta_KontaLoj_detail

using namespace FmQORFormularzKontrahenta_KontaLoj_detail;

// Creates the controls of both shapes whatever JednoKontoLoj says, so the other methods may use
// any of these pointers without a null test.
void TFmQORFormularzKontrahenta::UtworzPanelKontLoj(QWidget* strona)
{
    // Below the birth date and the consent, across the whole page.
    const int y = 8 + RzadKontLoj * 25;
    const int szer = 700;
    LblKonta = new QLabel(strona);
    LblKonta->setObjectName(QStringLiteral("LblKonta"));
    LblKonta->setGeometry(8, y, 400, 22);

    PanPokazKonta = new QWidget(strona);
    PanPokazKonta->setObjectName(QStringLiteral("PanPokazKonta"));
    PanPokazKonta->setGeometry(8, y + 24, szer, 170);
    HdKonta = Naglowek(PanPokazKonta, "HdKonta", szer);
    Sekcja(HdKonta, "Nazwa", TekstKontrahenta("HdKontaSectionsNazwaTitle", "Nazwa konta"), 250);
    Sekcja(HdKonta, "Stan", TekstKontrahenta("HdKontaSectionsStanTitle", "Stan konta"), 100);
    Sekcja(HdKonta, "KodKarty", TekstKontrahenta("HdKontaSectionsKodKartyTitle", "Karta(-y) stałego klienta"), 300);
    GrKonta = Siatka(PanPokazKonta, HdKonta, "GrKonta", szer, 120);
    CbKontaUsuniete = new QCheckBox(QStringLiteral("pokazać konta usunięte"), PanPokazKonta);
    CbKontaUsuniete->setObjectName(QStringLiteral("CbKontaUsuniete"));
    CbKontaUsuniete->setGeometry(0, 146, 250, 22);
    // Until the refresh step enables the box, PokazacUsuniete answers false and only active
    // accounts are counted.
    CbKontaUsuniete->setEnabled(false);

    // Lies on the same rectangle as PanPokazKonta, so only one of the two may be visible at a
    // time.
    PanPokazKarty = new QWidget(strona);
    PanPokazKarty->setObjectName(QStringLiteral("PanPokazKarty"));
    PanPokazKarty->setGeometry(8, y + 24, szer, 170);
    HdKarty = Naglowek(PanPokazKarty, "HdKarty", szer);
    // The order of these six sections is fixed by GrKartyGetText, which picks the value by column
    // number and not by name.
    Sekcja(HdKarty, "KodKarty", TekstKontrahenta("HdKartySectionsKodKartyTitle", "Kod karty"), 155);
    Sekcja(HdKarty, "TypKarty", TekstKontrahenta("HdKartySectionsTypKartyTitle", "Typ"), 45);
    Sekcja(HdKarty, "WaznaOd", TekstKontrahenta("HdKartySectionsWaznaOdTitle", "Ważna od"), 75);
    Sekcja(HdKarty, "WaznaDo", TekstKontrahenta("HdKartySectionsWaznaDoTitle", "Ważna do"), 75);
    Sekcja(HdKarty, "Uniewazniono", TekstKontrahenta("HdKartySectionsUniewaznTitle", "Unieważniono"), 130);
    Sekcja(HdKarty, "Posiadacz", TekstKontrahenta("HdKartySectionsPosiadacTitle", "Posiadacz"), 180);
    GrKarty = Siatka(PanPokazKarty, HdKarty, "GrKarty", szer, 116);
    LblStan = new QLabel(QStringLiteral("Stan punktowy:"), PanPokazKarty);
    LblStan->setObjectName(QStringLiteral("LblStan"));
    LblStan->setGeometry(0, 144, 110, 22);
    MEdStan = new TMEditor(PanPokazKarty, QStringLiteral("MEdStan"));
    MEdStan->setGeometry(112, 144, 120, 22);
    MEdStan->setReadOnly(true);
    MEdStan->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MEdStan->setFocusPolicy(Qt::NoFocus);
    auto* lblMatka = new QLabel(QStringLiteral("Konto \"matka\":"), PanPokazKarty);
    lblMatka->setObjectName(QStringLiteral("LblKontoMatka"));
    // As wide as its text needs in the window's font; the edit takes the rest up to its right edge.
    const int szerMatki = std::max(90, lblMatka->fontMetrics().horizontalAdvance(lblMatka->text()) + 8);
    lblMatka->setGeometry(250, 144, szerMatki, 22);
    EdKontoMatka = new QLineEdit(PanPokazKarty);
    EdKontoMatka->setObjectName(QStringLiteral("EdKontoMatka"));
    // The right edge stays at 252 + 372 = 624 for any label width. A label of 90 gives an edit
    // from 342 that is 282 wide, a label of 120 one from 372 that is 252 wide; the button follows
    // at 626.
    EdKontoMatka->setGeometry(252 + szerMatki, 144, 372 - szerMatki, 22);
    EdKontoMatka->setReadOnly(true);
    // QLineEdit cuts longer text to this limit, so a long description of the parent shows its
    // first 60 characters while OpisKontaMatki keeps it whole.
    EdKontoMatka->setMaxLength(60);
    SbKontoMatka = new QToolButton(PanPokazKarty);
    SbKontoMatka->setObjectName(QStringLiteral("SbKontoMatka"));
    SbKontoMatka->setText(QStringLiteral("..."));
    SbKontoMatka->setGeometry(626, 144, 26, 22);
    SbKontoMatka->setFocusPolicy(Qt::NoFocus);
    SbKasujKontoMatka = new QToolButton(PanPokazKarty);
    SbKasujKontoMatka->setObjectName(QStringLiteral("SbKasujKontoMatka"));
    SbKasujKontoMatka->setToolTip(QStringLiteral("Usunięcie powiązania"));
    SbKasujKontoMatka->setGeometry(654, 144, 46, 22);
    // Without a focus policy a click leaves the focus in the edit, which UstawSkrotKasujKontoMatka
    // looks at to choose the button's text.
    SbKasujKontoMatka->setFocusPolicy(Qt::NoFocus);
}

void TFmQORFormularzKontrahenta::RejestrujKontaLoj()
{
    TListaKontLojFormularza* lista = TUslugiKontLojFormularza::Biezace().ListaKontLoj(*Kontrahent);
    // An active account only ticks the box; having none does not untick it here.
    if (lista != nullptr && PodajLiczbeAktywnychKont() > 0)
        CbStalyKlient->setChecked(true);
    // Called with false, so that merely opening the form does not create an account.
    TKontoLojFormularza* konto = PodajKontoLoj(false);
    // Taken once, at registration. CzyMoznaZmieniacKontoMatke goes by this state, so cards added
    // later do not lock the parent account.
    KontoMialoKarty = konto != nullptr && konto->PodajLiczbeKart() > 0;
    PanPokazKarty->setVisible(JednoKontoLoj);
    PanPokazKonta->setVisible(!JednoKontoLoj);
    if (!JednoKontoLoj) {
        LblKonta->setText(TekstKontrahenta("TFmQORFoDostosujstr_00002", "Konta lojalnościowe:"));
    } else {
        QString tekst = TekstKontrahenta("TFmQORFoDostosujstr", "Konto lojalnościowe");
        // A negative id means the account has none yet. Id 17 gives "Konto lojalnościowe
        // (id=17):", a new account just "Konto lojalnościowe:".
        if (konto != nullptr && konto->PodajId() >= 0)
            tekst += TekstKontrahenta("TFmQORFoDostosujstr_00001", " (id=") + QString::number(konto->PodajId()) +
                     QStringLiteral(")");
        LblKonta->setText(tekst + QStringLiteral(":"));
    }

    // The grid asks for its texts through this callback, so a changed account needs only a repaint
    // and no copying into cells.
    GrKonta->OnGetText = [this](int kolumna, int wiersz, QString& tekst) { tekst = GrKontaGetText(kolumna, wiersz); };
    GrKonta->OnGetColors = [this](int, int wiersz, QColor&, QColor& pismo) {
        // The row for a new account has no account behind it and keeps the normal colour.
        TKontoLojFormularza* k = wiersz >= 0 ? PodajKontoWiersza(wiersz) : nullptr;
        if (k != nullptr && !k->CzyAktywne())
            pismo = GrKonta->palette().color(QPalette::Disabled, QPalette::Text);
    };
    // A deleted account stays grey on the selection too, in silver.
    const auto usuniete = [this](int wiersz) {
        const TKontoLojFormularza* konto = PodajKontoWiersza(wiersz);
        return konto != nullptr && !konto->CzyAktywne();
    };
    GrKonta->setItemDelegate(new TKolorZaznaczonegoWiersza(GrKonta, QColor(192, 192, 192), usuniete));
    GrKonta->OnGetAlignment = [this](int kolumna, int, Qt::Alignment& wyrownanie) {
        const TMSection* s = HdKonta->GetSections().GetItem(kolumna);
        wyrownanie = Qt::AlignVCenter | (s != nullptr && s->HasName(QStringLiteral("Stan")) ? Qt::AlignRight
                                                                                           : Qt::AlignLeft);
    };
    GrKarty->OnGetText = [this](int kolumna, int wiersz, QString& tekst) { tekst = GrKartyGetText(kolumna, wiersz); };
    connect(GrKonta, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        // Caught here because an exception must not leave a slot and run through Qt's event loop.
        // The control states below are updated after a failure too.
        try {
            OtworzKontoWiersza(i.row());
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
        UstawStanKontrolek();
    });
    // Cards are not opened from this grid: the double click presses the status bar button
    // TabOdbiorca, and only when there is a card.
    connect(GrKarty, &QAbstractItemView::doubleClicked, this, [this] {
        TKontoLojFormularza* k = PodajKontoLoj(false);
        if (k != nullptr && k->PodajLiczbeKart() > 0)
            StatBar->ButtonByName(QStringLiteral("TabOdbiorca")).DoClick();
    });
    PowiazPrzycisk(SbKontoMatka, &TFmQORFormularzKontrahenta::SbKontoMatkaClick);
    PowiazPrzycisk(SbKasujKontoMatka, &TFmQORFormularzKontrahenta::SbKasujKontoMatkaClick);
    // One filter object serves both edits; it does not look at which of them sent the key.
    auto* usun = new TKlawiszKontaMatki(*this);
    EdKontoMatka->installEventFilter(usun);
    EdTypyOs->installEventFilter(usun);

    // The box stores nothing: its second step only shows the grid again, with or without the
    // deleted accounts.
    Rejestruj(
        CbKontaUsuniete,
        [this] {
            const bool widoczny = CzyMoznaModyfikowac() && Reguly->CzyPrawo(1);
            CbKontaUsuniete->setVisible(widoczny);
            CbKontaUsuniete->setEnabled(widoczny);
        },
        [this] {
            if (Reguly->CzyPrawo(1) && Reguly->CzyPrawo(294))
                Pokaz(GrKonta);
        });
    PowiazZmiane(CbKontaUsuniete);
    Rejestruj(GrKonta, [this] {
        GrKonta->setFont(GrKonta->parentWidget()->font());
        // One more row for adding an account is offered only while no account is active.
        // PodajKontoWiersza tests the same conditions again, so the two must be changed together.
        const bool nowy = CzyMoznaModyfikowac() && PodajLiczbeAktywnychKont() == 0 && CzyMoznaEdytowacPole(36);
        // With no active account, two deleted ones on view and editing allowed there are 3 rows,
        // and row 2 is the one for a new account.
        GrKonta->SetRowCount(PodajLiczbeWidocznychKont() + (nowy ? 1 : 0));
        GrKonta->Repaint();
    });
    Rejestruj(GrKarty, [this] {
        TKontoLojFormularza* k = PodajKontoLoj(false);
        GrKarty->SetRowCount(k != nullptr ? k->PodajLiczbeKart() : 0);
        GrKarty->Repaint();
    });
    // The balance is fetched whenever the editor asks for its text; without an account it is a
    // zero amount.
    MEdStan->OnGetText = [this](bool doWyswietlenia) {
        TKontoLojFormularza* k = PodajKontoLoj(false);
        return FormatujKwote(doWyswietlenia, k != nullptr ? k->PodajStan() : Currency());
    };
    Rejestruj(MEdStan, [this] {
        const bool wlaczony = CzyMoznaModyfikowac();
        MEdStan->setEnabled(wlaczony);
        MEdStan->setReadOnly(true);
        QPalette p = MEdStan->palette();
        p.setColor(QPalette::Base, p.color(wlaczony ? QPalette::ToolTipBase : QPalette::Window));
        p.setColor(QPalette::Text, wlaczony ? p.color(QPalette::ToolTipText)
                                            : p.color(QPalette::Disabled, QPalette::Text));
        MEdStan->setPalette(p);
        MEdStan->Odswiez();
    });
    Rejestruj(EdKontoMatka, [this] {
        // Must run before the text is set, since it fills OpisKontaMatki; its result says whether
        // there is a parent at all.
        const bool jest = UstalDaneKontaMatki();
        EdKontoMatka->setText(OpisKontaMatki);
        const bool wlaczony = CzyMoznaZmieniacKontoMatke();
        EdKontoMatka->setEnabled(wlaczony);
        SbKontoMatka->setEnabled(wlaczony);
        // Removing a link needs an existing one, while choosing a parent does not.
        SbKasujKontoMatka->setEnabled(wlaczony && jest);
        UstawSkrotKasujKontoMatka();
    });
}

// Field 36 must be editable in every case. Field 39 matters only for an account that had cards
// when the form was registered: without that right its parent is fixed, while an account that had
// none may still be linked.
bool TFmQORFormularzKontrahenta::CzyMoznaZmieniacKontoMatke()
{
    return JednoKontoLoj && CzyMoznaModyfikowac() && (CzyMoznaEdytowacPole(39) || !KontoMialoKarty) &&
           CzyMoznaEdytowacPole(36);
}

int TFmQORFormularzKontrahenta::PodajLiczbeAktywnychKont()
{
    TListaKontLojFormularza* lista = TUslugiKontLojFormularza::Biezace().ListaKontLoj(*Kontrahent);
    int n = 0;
    // A missing list fails the loop condition at once, so the count is 0.
    for (int i = 0; lista != nullptr && i < lista->PodajIlosc(); ++i)
        n += lista->CzyAktywnyWiersz(i) ? 1 : 0;
    return n;
}

// Rows backed by an account. The row for a new account is not included; the grid's refresh step
// adds it on top.
int TFmQORFormularzKontrahenta::PodajLiczbeWidocznychKont()
{
    TListaKontLojFormularza* lista = TUslugiKontLojFormularza::Biezace().ListaKontLoj(*Kontrahent);
    const bool usuniete = PokazacUsuniete(CbKontaUsuniete);
    return usuniete && lista != nullptr ? lista->PodajIlosc() : PodajLiczbeAktywnychKont();
}

// Prepares an account but does not add it to the list. The caller owns the returned pointer and
// has to put it into a unique_ptr at once; nullptr means the service gave none.
TKontoLojFormularza* TFmQORFormularzKontrahenta::NoweKontoLoj()
{
    std::unique_ptr<TKontoLojFormularza> konto = TUslugiKontLojFormularza::Biezace().NoweKonto(Wykazy);
    if (!konto)
        return nullptr;
    // A contractor that is still new has no id to pass on, so -1 stands in its place.
    konto->UstawIdKontrahenta(Kontrahent->CzyNowy() ? -1 : Kontrahent->PodajId());
    konto->UstawNazwe(TekstKontrahenta("TFmQORFoDwuklikLKLNazwa", "Konto lojalnościowe"));
    konto->UstawWlasciciela(Kontrahent);
    return konto.release();
}

// The account of the single-account shape, which is the first active one in the list; with several
// accounts allowed the answer is nullptr. With utworz a missing account is added, provided the
// form and field 36 may be edited, so callers that only read must pass false.
TKontoLojFormularza* TFmQORFormularzKontrahenta::PodajKontoLoj(bool utworz)
{
    if (!JednoKontoLoj)
        return nullptr;
    TListaKontLojFormularza* lista = TUslugiKontLojFormularza::Biezace().ListaKontLoj(*Kontrahent);
    if (lista == nullptr)
        return nullptr;
    // Stops at the first active row even if that row yields no account; later rows are not tried.
    const auto biezace = [&]() -> TKontoLojFormularza* {
        for (int i = 0; i < lista->PodajIlosc(); ++i)
            if (lista->CzyAktywnyWiersz(i)) {
                TKontoLojFormularza* k = lista->PodajKonto(i);
                // The owner is set at each lookup, so the account handed out refers to the
                // contractor of this form.
                if (k != nullptr)
                    k->UstawWlasciciela(Kontrahent);
                return k;
            }
        return nullptr;
    };
    if (TKontoLojFormularza* k = biezace())
        return k;
    if (!utworz || !CzyMoznaModyfikowac() || !CzyMoznaEdytowacPole(36))
        return nullptr;
    std::unique_ptr<TKontoLojFormularza> konto(NoweKontoLoj());
    if (!konto)
        return nullptr;
    lista->DodajWiersz(std::move(konto));
    // The account as the list now holds it: what was handed in is the list's to keep or to drop.
    return biezace();
}

// Maps a grid row to its account. For a list of active A, deleted B and active C, row 1 is C while
// deleted accounts are hidden and B while they are shown. nowyWiersz tells the row for a new
// account apart from a row that does not exist, as both return nullptr.
TKontoLojFormularza* TFmQORFormularzKontrahenta::PodajKontoWiersza(int wiersz, bool* nowyWiersz)
{
    // Set before any return, so the caller gets a defined value for a negative row too.
    if (nowyWiersz != nullptr)
        *nowyWiersz = false;
    if (wiersz < 0)
        return nullptr;
    TListaKontLojFormularza* lista = TUslugiKontLojFormularza::Biezace().ListaKontLoj(*Kontrahent);
    const bool usuniete = PokazacUsuniete(CbKontaUsuniete);
    int n = -1;
    for (int i = 0, widoczny = 0; lista != nullptr && i < lista->PodajIlosc(); ++i) {
        if (!usuniete && !lista->CzyAktywnyWiersz(i))
            continue;
        // Compares first and counts after, so the first visible account has number 0.
        if (widoczny++ == wiersz) {
            n = i;
            break;
        }
    }
    if (n >= 0)
        return lista->PodajKonto(n);
    // The row for a new account comes right after the visible ones: with none visible it is row 0.
    if (nowyWiersz != nullptr)
        *nowyWiersz = wiersz == PodajLiczbeWidocznychKont() && CzyMoznaModyfikowac() &&
                      PodajLiczbeAktywnychKont() == 0 && CzyMoznaEdytowacPole(36);
    return nullptr;
}

QString TFmQORFormularzKontrahenta::GrKontaGetText(int kolumna, int wiersz)
{
    if (wiersz < 0 || kolumna < 0 || kolumna >= HdKonta->GetSections().GetCount())
        return {};
    bool nowy = false;
    TKontoLojFormularza* k = PodajKontoWiersza(wiersz, &nowy);
    // The row for a new account shows its placeholder in the first column only; a row without an
    // account is otherwise blank.
    if (k == nullptr)
        return nowy && kolumna == 0 ? TekstKontrahenta("TFmQORFoGrKontaGTxt_00002", "<nowe>") : QString();
    const TMSection* s = HdKonta->GetSections().GetItem(kolumna);
    if (s->HasName(QStringLiteral("Nazwa")))
        return k->PodajNazwe();
    if (s->HasName(QStringLiteral("Stan")))
        return FormatujKwote(false, k->PodajStan());
    if (!s->HasName(QStringLiteral("KodKarty")))
        return {};
    // Both counters are filled by the call below: valid and invalid cards of the account.
    int wazne = 0, niewazne = 0;
    QString tekst = k->PodajBiezacaKarte(wazne, niewazne);
    // Three valid cards add ", kart: 3" to the current card, one valid card adds nothing, and no
    // valid but two invalid ones add " (nieważna)". With no cards at all the text stays as it
    // came.
    if (wazne >= 2)
        tekst += TekstKontrahenta("TFmQORFoGrKontaGTxt", ", kart: ") + QString::number(wazne);
    else if (wazne == 0 && niewazne >= 1)
        tekst += TekstKontrahenta("TFmQORFoGrKontaGTxt_00001", " (nieważna)");
    return tekst;
}

QString TFmQORFormularzKontrahenta::GrKartyGetText(int kolumna, int wiersz)
{
    TKontoLojFormularza* k = PodajKontoLoj(false);
    // The row is checked against the present number of cards, since the grid may still ask for a
    // row that is gone.
    if (k == nullptr || wiersz < 0 || wiersz >= k->PodajLiczbeKart())
        return {};
    // Column numbers follow the order in which UtworzPanelKontLoj added the sections.
    switch (kolumna) {
    case 0: return k->PodajKodKarty(wiersz).trimmed();
    case 1: return QString::number(k->PodajTypKarty(wiersz));
    case 2: return Data(k->PodajWaznaOd(wiersz), TdtTools::dtfDate);
    case 3: return Data(k->PodajWaznaDo(wiersz), TdtTools::dtfDate);
    case 4: return Data(k->PodajUniewazniono(wiersz), TdtTools::dtfDateTime);
    case 5: return k->PodajPosiadacza(wiersz);
    default: return {};
    }
}

// Opens the account of an existing row, or creates one when the row is the extra one at the end.
// The list changes only after the edit dialog was accepted.
void TFmQORFormularzKontrahenta::OtworzKontoWiersza(int wiersz)
{
    if (wiersz < 0)
        return;
    TUslugiKontLojFormularza& uslugi = TUslugiKontLojFormularza::Biezace();
    bool nowy = false;
    if (TKontoLojFormularza* k = PodajKontoWiersza(wiersz, &nowy)) {
        k->UstawWlasciciela(Kontrahent);
        if (uslugi.EdytujKonto(Wykazy, *k))
            Pokaz(GrKonta);
        return;
    }
    TListaKontLojFormularza* lista = uslugi.ListaKontLoj(*Kontrahent);
    // Rows past the end lead here as well and do nothing.
    if (!nowy || lista == nullptr)
        return;
    // Held outside the list during editing: if the dialog is cancelled, the unique_ptr drops the
    // account and the list never sees it.
    std::unique_ptr<TKontoLojFormularza> konto(NoweKontoLoj());
    if (konto && uslugi.EdytujKonto(Wykazy, *konto)) {
        lista->DodajWiersz(std::move(konto));
        Pokaz(GrKonta);
    }
}

// Marks the account of a grid row as deleted after a question and a password check. True means it
// was marked; the grid is not shown again here, so that is left to the caller.
bool TFmQORFormularzKontrahenta::UsunKonto(int wiersz)
{
    TKontoLojFormularza* k = PodajKontoWiersza(wiersz);
    if (k == nullptr)
        return false;
    TUslugiKontLojFormularza& uslugi = TUslugiKontLojFormularza::Biezace();
    TListaKontLojFormularza* lista = uslugi.ListaKontLoj(*Kontrahent);
    // The list row of the grid row, found the way the grid maps them.
    const auto wierszListy = [&]() {
        for (int i = 0; i < lista->PodajIlosc(); ++i)
            if (lista->PodajKonto(i) == k)
                return i;
        return -1;
    };
    // The account is matched by pointer, so rows hidden in the grid do not shift the list
    // position.
    const int n = wierszListy();
    if (n < 0)
        return false;
    const QString tytul = TekstKontrahenta("tifTxToolsMsgBoxstrc_str", "Usuwanie konta");
    // Refused only when the list row and the account both say deleted. If just one of them does,
    // the deletion goes on and brings the two into line.
    if (!lista->CzyAktywnyWiersz(n) && !k->CzyAktywne()) {
        TxTools::MsgBox(TekstKontrahenta("MFoUsunKontTxToolsMsgBox", "Konto jest już usunięte"),
                        TekstKontrahenta("MFoUsunKontTxToolsMsgBox_00001", "Usuwanie konta"),
                        TxTools::mbOK | TxTools::mbIconInformation);
        return false;
    }
    const QString pytanie =
        TekstKontrahenta("TFmQORFoUsunKontstr",
                         "Uwaga: konto lojalnościowe powinno być usuwane tylko w wyjątkowych przypadkach,") +
        CRLF + TekstKontrahenta("TFmQORFoUsunKontstr_00001", "np. w przypadku omyłkowego założenia.") + CRLF +
        TekstKontrahenta("TFmQORFoUsunKontstr_00002", "To nie jest równoznaczne z unieważnieniem karty.") + CRLF +
        TekstKontrahenta("TFmQORFoUsunKontstr_00003", "Usunięcie konta oznacza, że tego konta miało nigdy nie być!") +
        CRLF + TekstKontrahenta("TFmQORFoUsunKontstr_00004", "Usuniętego konta nie będzie już można przywrócić!") +
        CRLF + CRLF + TekstKontrahenta("TFmQORFoUsunKontstr_00005", "Czy na pewno usunąć wskazane konto lojalnościowe?");
    // The second button, No, is the default, so a hasty Enter does not delete the account.
    if (TxTools::MsgBox(pytanie, tytul, TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) !=
        TxTools::idYes)
        return false;
    // Without a registered check nobody can confirm the password, so the account stays.
    if (!uslugi.WeryfikacjaHasla)
        throw EQORPrzerwanie();
    // No result is read here, so only an exception from the check can stop the deletion.
    uslugi.WeryfikacjaHasla(*Kontrahent->PodajBazeDanych(), 3, false);
    // The password dialog may have let other code run: the row must still hold the same account.
    if (n >= lista->PodajIlosc() || lista->PodajKonto(n) != k)
        return false;
    // The two flags must change together: counting and filtering rows read the list's flag, the
    // grey colour reads the account's. The account itself stays in the list and can still be shown
    // as deleted.
    lista->UstawAktywnyWiersz(n, false);
    k->UstawAktywne(false);
    return true;
}

// Fills OpisKontaMatki and returns whether the account has a parent. The text is kept for the id
// in IdOpisanegoKontaMatki, so repeated refreshes do not load the parent again.
bool TFmQORFormularzKontrahenta::UstalDaneKontaMatki()
{
    TKontoLojFormularza* k = PodajKontoLoj(false);
    if (k == nullptr || k->PodajKontoMatke() < 0) {
        // Clearing the remembered id along with the text makes the same parent load afresh if it
        // is linked again later.
        OpisKontaMatki.clear();
        IdOpisanegoKontaMatki = -1;
        return false;
    }
    const int matka = k->PodajKontoMatke();
    // Same parent as last time: the text built then is still used.
    if (matka == IdOpisanegoKontaMatki)
        return true;
    OpisKontaMatki = QStringLiteral("???");
    IdOpisanegoKontaMatki = matka;
    // Whatever cannot be read leaves the text as far as it was built.
    try {
        std::unique_ptr<TKontoLojFormularza> rodzic = TUslugiKontLojFormularza::Biezace().WczytajKonto(Wykazy, matka);
        if (!rodzic)
            return true;
        int wazne = 0, niewazne = 0;
        // Only the card is wanted; the two counters are there because the call requires them.
        OpisKontaMatki = rodzic->PodajBiezacaKarte(wazne, niewazne).trimmed();
        auto wlasciciel = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy);
        wlasciciel->Wczytaj(rodzic->PodajIdKontrahenta());
        if (!OpisKontaMatki.isEmpty())
            OpisKontaMatki += u' ';
        // Card 555 of the contractor Sklep, account 12 named Stałe, gives "555 (Sklep / konto id =
        // 12, Stałe)". Without a card the text starts at the bracket.
        OpisKontaMatki += QStringLiteral("(") + wlasciciel->PodajNazwa() +
                          TekstKontrahenta("TFmQORFoUstalDanFKontoMa", " / konto id = ") +
                          QString::number(matka) + QStringLiteral(", ") + rodzic->PodajNazwe() +
                          QStringLiteral(")");
    } catch (const std::exception&) {
    }
    // True even when reading failed, because the link exists and can then still be removed.
    return true;
}

void TFmQORFormularzKontrahenta::UstawSkrotKasujKontoMatka()
{
    // The sign "x" stands for the button's picture; the key replaces it while the field has the focus.
    const QString tekst = SbKasujKontoMatka->isEnabled() && PodajAktywnaKontrolke() == EdKontoMatka
                              ? QStringLiteral("Del")
                              : QStringLiteral("x");
    if (SbKasujKontoMatka->text() != tekst)
        SbKasujKontoMatka->setText(tekst);
}

// Lets the user pick a contractor, then one of its active accounts, and links it as the parent.
// Nothing is changed until all questions and the check have passed; giving up in the lists or
// failing the check ends in EQORPrzerwanie.
void TFmQORFormularzKontrahenta::SbKontoMatkaClick()
{
    // Tag becomes 1 only once the link has been set, so any other way out leaves 0.
    SbKontoMatka->setProperty("Tag", 0);
    if (!CzyMoznaZmieniacKontoMatke() || Wszystkie())
        return;
    TUslugiKontLojFormularza& uslugi = TUslugiKontLojFormularza::Biezace();
    int wlascicielStary = -1;
    int stare = -1;
    TKontoLojFormularza* biezace = PodajKontoLoj(false);
    if (biezace != nullptr && biezace->PodajKontoMatke() >= 0) {
        if (TxTools::MsgBox(TekstKontrahenta("oSbKontoMifTxToolsMsgBox",
                                             "Konto-matka jest już wybrane. Czy na pewno zmienić powiązanie?"),
                            TekstKontrahenta("MmrTxToolsMsgBoxstrc_str", "Powiązanie z kontem/kartą matką"),
                            TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) != TxTools::idYes)
            return;
        stare = biezace->PodajKontoMatke();
        // The owner of the present parent is handed to the contractor list as SzukanyId; it stays
        // -1 without a parent or when that account cannot be loaded.
        if (std::unique_ptr<TKontoLojFormularza> s = uslugi.WczytajKonto(Wykazy, stare))
            wlascicielStary = s->PodajIdKontrahenta();
    }
    // Created at the first use and kept in the form, so later clicks work with the same list.
    if (!ListaKontrahentowKontaMatki) {
        ListaKontrahentowKontaMatki = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, Wykazy);
        ListaKontrahentowKontaMatki->UstawRodzajListy(4);
    }
    ListaKontrahentowKontaMatki->SzukanyId = wlascicielStary;
    int wlasciciel = -1;
    if (!ListaKontrahentowKontaMatki->WybierzElement(nullptr, &wlasciciel) || wlasciciel < 0)
        throw EQORPrzerwanie();
    const QList<int> konta = uslugi.AktywneKonta(Wykazy, wlasciciel);
    if (konta.isEmpty()) {
        TxTools::MsgBox(TekstKontrahenta("MFoSbKontoMTxToolsMsgBox", "Wskazany kontrahent nie ma konta lojalnościowego"),
                        TekstKontrahenta("MFoSbKontoMTxToolsMsgBox_00001", "Powiązanie z kontem matką"),
                        TxTools::mbOK | TxTools::mbIconWarning);
        throw EQORPrzerwanie();
    }
    int wybrane = konta.first();
    // A single active account is taken without asking.
    if (konta.size() > 1) {
        const std::optional<int> w = uslugi.WybierzKonto(Wykazy, wlasciciel, stare);
        if (!w || *w < 0)
            throw EQORPrzerwanie();
        wybrane = *w;
    }
    // Looked up without creating. With no account yet there is no id to check, so the step is left
    // out.
    if (TKontoLojFormularza* k = PodajKontoLoj(false)) {
        // Gives the check the parent of any account id, or -1 when the account cannot be loaded.
        const auto matka = [&](int id) {
            std::unique_ptr<TKontoLojFormularza> konto = uslugi.WczytajKonto(Wykazy, id);
            return konto ? konto->PodajKontoMatke() : -1;
        };
        if (!SprawdzKontoMatkeLoj(k->PodajId(), wybrane, matka))
            throw EQORPrzerwanie();
    }
    // Only now may a missing account be created, so a choice given up earlier leaves no empty
    // account behind.
    if (TKontoLojFormularza* k = PodajKontoLoj(true)) {
        k->UstawKontoMatke(wybrane);
        SbKontoMatka->setProperty("Tag", 1);
        Pokaz(EdKontoMatka);
        // The cards and the balance are shown again too, because the account may have come into
        // being just above.
        Pokaz(GrKarty);
        Pokaz(MEdStan);
    }
}

void TFmQORFormularzKontrahenta::SbKasujKontoMatkaClick()
{
    SbKasujKontoMatka->setProperty("Tag", 0);
    if (!CzyMoznaZmieniacKontoMatke() || Wszystkie())
        return;
    TKontoLojFormularza* k = PodajKontoLoj(false);
    // Without an account or a parent there is nothing to remove, so no question is asked.
    if (k == nullptr || k->PodajKontoMatke() < 0)
        return;
    if (TxTools::MsgBox(TekstKontrahenta("oSbKasujKifTxToolsMsgBox", "Czy na pewno usunąć powiązanie?"),
                        TekstKontrahenta("oSbKasujKifTxToolsMsgBox_00001", "Powiązanie z kontem/kartą matką"),
                        TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) != TxTools::idYes)
        return;
    // A negative id means no parent. The refresh below then clears the description and disables
    // this button.
    k->UstawKontoMatke(-1);
    SbKasujKontoMatka->setProperty("Tag", 1);
    Pokaz(EdKontoMatka);
}

// Returns true when the key was used up here and false when the edit should handle it.
bool TFmQORFormularzKontrahenta::EdKontoMatkaKeyDown(int klawisz, Qt::KeyboardModifiers shift)
{
    // Only Delete on its own counts; with Shift, Alt or Ctrl it keeps its usual meaning in the
    // edit.
    if (klawisz != Qt::Key_Delete || (shift & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier)))
        return false;
    TKontoLojFormularza* k = PodajKontoLoj(false);
    if (!JednoKontoLoj || !CzyMoznaModyfikowac() || !CzyMoznaEdytowacPole(39) || k == nullptr ||
        k->PodajKontoMatke() < 0)
        return false;
    // Errors are shown here because this runs inside a Qt event filter, which an exception must
    // not leave.
    try {
        KliknijPrzycisk(SbKasujKontoMatka);
    } catch (const std::exception& blad) {
        PokazBlad(blad);
    }
    // The key counts as used even if the user answered No or an error was shown.
    return true;
}

// The result says whether Enter was dealt with here, przejdzDalej whether the focus then moves on.
// It is changed only where a control needs it, so its incoming value holds otherwise.
bool TFmQORFormularzKontrahenta::ObsluzEnterKontLoj(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == GrKonta) {
        OtworzKontoWiersza(GrKonta->GetRow());
        przejdzDalej = false;
        return true;
    }
    if (kontrolka == GrKarty) {
        // Without cards Enter is a plain Enter: the focus moves on.
        TKontoLojFormularza* konto = PodajKontoLoj(false);
        if (konto == nullptr || konto->PodajLiczbeKart() == 0)
            return true;
        przejdzDalej = false;
        StatBar->ButtonByName(QStringLiteral("TabOdbiorca")).DoClick();
        return true;
    }
    // A parent that may not be changed leaves Enter to the base: the focus moves on.
    if (kontrolka == EdKontoMatka && CzyMoznaZmieniacKontoMatke()) {
        // The focus moves on only after a successful click and without Ctrl; a choice that was
        // given up keeps it in the field.
        przejdzDalej = KliknijPrzycisk(SbKontoMatka) && !ctrl;
        return true;
    }
    return false;
}
