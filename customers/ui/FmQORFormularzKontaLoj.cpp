/*
 * Shows and edits one loyalty account in a window: its name, its parent account, its balance and
 * its cards. The constructor builds the controls and finds out whose account it is. After that the
 * overridden hooks do the work: DostosujKontrolke moves data from the account to a control,
 * AkceptujKontrolke moves the name back, and ObsluzPrzycisk runs the card commands. What may be
 * changed is decided in CzyMoznaZapisac and, for a single part, in CzyMoznaModyfikowac, which
 * hooks and click handlers ask again before they act. Two free functions choose and describe a
 * parent account.
 */
#include "customers/ui/FmQORFormularzKontaLoj.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/KontoMatkaLoj.h"
#include "customers/DmQORKontoLoj.h"
#include "customers/DmQORListaKontLoj.h"
#include "customers/ui/FmQORKartaLoj.h"
#include "framework/Liczby.h"
#include "framework/QORPrzerwanie.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QAbstractItemView>
#include <QColor>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace FmQORFormularzKontaLoj_detail
{

const QString Sekcja = u"QorWyDok_FQorFmKL"_s;

QString T(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), domyslny);
}

// Contractor replication options that govern the parts of an account in a shop.
enum : int {
    // These numbers are looked up in OpcjeReplikacji by CzyMoznaModyfikowac. For a stored account
    // in a shop, a number found there locks the matching part.
    OpcjaKarty = 36,
    OpcjaUniewaznienia = 37,
    OpcjaNazwy = 38,
    OpcjaKontaMatki = 39,
    OpcjaTypu = 40,
    OpcjaTerminu = 41,
    OpcjaPosiadacza = 42,
    OpcjaOpisu1 = 43,
    OpcjaOpisu2 = 44,
};

// This right is enough for new and stored accounts alike; either of the two below is enough only
// for a new account.
constexpr int PrawoKontLoj = 294;
constexpr int PrawoDodawaniaKontrahentow = 15;
constexpr int PrawoDodawaniaStalychKlientow = 84;

bool ZablokowanyPrzezCentrale(TDmQORWDWykazy* wykazy, TDmQORKontrahent& kontrahent)
{
    // Without the lists, without central control or with its ZarzOdbK off, no contractor is
    // locked.
    const TQORKontrolaCentralna* kontrola = wykazy != nullptr ? wykazy->PodajKontroleCentralna() : nullptr;
    if (kontrola == nullptr || !kontrola->ZarzOdbK())
        return false;
    // The call fills five values, but only zweryfikowany decides; the others are here because the
    // call needs somewhere to put them.
    int status = 0;
    TDateTime data;
    bool zCentrali = false, zweryfikowany = false, kodZCentrali = false;
    kontrahent.PodajZnacznikCentrali(status, data, zCentrali, zweryfikowany, kodZCentrali);
    return zweryfikowany;
}

// The look of a field that only informs: info text on the info background.
void KoloryInformacji(QPalette& kolory, const QPalette& okna)
{
    kolory.setColor(QPalette::Text, okna.color(QPalette::ToolTipText));
    kolory.setColor(QPalette::Base, okna.color(QPalette::ToolTipBase));
}

} // namespace FmQORFormularzKontaLoj_detail

namespace okno = FmQORFormularzKontaLoj_detail;

TFmQORFormularzKontaLoj::TFmQORFormularzKontaLoj(QWidget* owner, TDmQORKontoLoj* konto)
    : TFmQORFormularzElementu(owner, konto)
{
    setObjectName(u"FmQORFormularzKontaLoj"_s);
    QWidget* obszar = PodajObszar();
    auto* uklad = new QGridLayout(obszar);
    uklad->setContentsMargins(12, 12, 12, 8);
    const auto etykieta = [obszar](const char* nazwa, const QString& tekst) {
        auto* l = new QLabel(tekst, obszar);
        l->setObjectName(QString::fromLatin1(nazwa));
        return l;
    };
    // Every edit field is made here, so each one is also bound to the change handling through
    // PowiazZmiane, the read-only ones included.
    const auto pole = [this, obszar](const char* nazwa, int dlugosc, bool tylkoOdczyt) {
        auto* e = new QLineEdit(obszar);
        e->setObjectName(QString::fromLatin1(nazwa));
        e->setMaxLength(dlugosc);
        e->setReadOnly(tylkoOdczyt);
        PowiazZmiane(e);
        return e;
    };
    LblKontrahent = etykieta("LblKontrahent", okno::T("LblKontrCaption", u"Kontrahent:"_s));
    EdKontrahent = pole("EdKontrahent", 120, true);
    EdKontrahent->setFocusPolicy(Qt::NoFocus);
    QPalette info = EdKontrahent->palette();
    okno::KoloryInformacji(info, palette());
    EdKontrahent->setPalette(info);
    LblNazwa = etykieta("LblNazwa", okno::T("LblNazwaCaption", u"Nazwa:"_s));
    EdNazwa = pole("EdNazwa", 120, false);
    LblKontoMatka = etykieta("LblKontoMatka", okno::T("LblKontoCaption", u"Konto \"matka\":"_s));
    EdKontoMatka = pole("EdKontoMatka", 60, true);
    SbKontoMatka = new QToolButton(obszar);
    SbKontoMatka->setObjectName(u"SbKontoMatka"_s);
    SbKontoMatka->setText(u"..."_s);
    SbKontoMatka->setToolTip(okno::T("SbKontoMHint", u"Zmiana powiązania"_s));
    // Neither of the two buttons takes the focus, so a click leaves it in the parent's field,
    // where DostosujPrzyciskKasuj looks for it.
    SbKontoMatka->setFocusPolicy(Qt::NoFocus);
    SbKasujKontoMatka = new QToolButton(obszar);
    SbKasujKontoMatka->setObjectName(u"SbKasujKontoMatka"_s);
    SbKasujKontoMatka->setToolTip(okno::T("SbKasujKHint", u"Usunięcie powiązania"_s));
    SbKasujKontoMatka->setFocusPolicy(Qt::NoFocus);
    // The button's text comes and goes with the focus and is empty at first; the minimum keeps the
    // width from dropping below 46 meanwhile.
    SbKasujKontoMatka->setMinimumWidth(46);
    PowiazPrzycisk(SbKontoMatka, &TFmQORFormularzKontaLoj::SbKontoMatkaClick);
    PowiazPrzycisk(SbKasujKontoMatka, &TFmQORFormularzKontaLoj::SbKasujKontoMatkaClick);
    LblStan = etykieta("LblStan", okno::T("LblStanCaption", u"Stan punktowy:"_s));
    MEdStan = new TMEditor(obszar, u"MEdStan"_s);
    MEdStan->setAlignment(Qt::AlignRight);
    MEdStan->setReadOnly(true);
    MEdStan->setFocusPolicy(Qt::NoFocus);
    // The editor holds no balance of its own: it asks for its text, and PodajTekstKontrolki
    // formats the account's current value.
    MEdStan->OnGetText = [this](bool doWyswietlenia) {
        QString t;
        PodajTekstKontrolki(t, MEdStan, doWyswietlenia);
        return t;
    };
    LblKarty = etykieta("LblKarty", okno::T("LblKartyCaption", u"Karty:"_s));
    auto* panKarty = new QWidget(obszar);
    panKarty->setObjectName(u"PanKarty"_s);
    auto* ukladKart = new QVBoxLayout(panKarty);
    ukladKart->setContentsMargins(0, 0, 0, 0);
    ukladKart->setSpacing(0);
    HdKarty = new TMHeader(panKarty);
    HdKarty->setObjectName(u"HdKarty"_s);
    // Each row holds a section's name, its default title and its width. The widths add up to 115 +
    // 100 + 85 + 85 + 135 + 230 = 750, which the window's starting width at the end of the
    // constructor has to hold.
    const std::pair<const char*, std::pair<const char*, int>> sekcje[] = {
        {"KodKarty", {"Kod", 115}},
        {"TypKarty", {"Typ", 100}},
        {"WaznaOd", {"Ważna od", 85}},
        {"WaznaDo", {"Ważna do", 85}},
        {"Uniewazniono", {"Unieważniono", 135}},
        {"Posiadacz", {"Posiadacz", 230}},
    };
    // Matched to the rows above by position. A new or moved column has to be changed in both
    // arrays, in the loop's count of 6 and in the column numbers of GrKartyGetText.
    const char* const idy[] = {"HdKartySectionsKodKartyTitle", "HdKartySectionsTypKartyTitle",
                               "HdKartySectionsWaznaOdTitle",  "HdKartySectionsWaznaDoTitle",
                               "HdKartySectionsUniewaznTitle", "HdKartySectionsPosiadacTitle"};
    for (int i = 0; i < 6; ++i)
        HdKarty->GetSections().Add(QString::fromLatin1(sekcje[i].first),
                                   okno::T(idy[i], QString::fromUtf8(sekcje[i].second.first)),
                                   sekcje[i].second.second, true, false, Qt::AlignCenter);
    GrKarty = new TMTextGrid(panKarty, HdKarty, u"GrKarty"_s);
    GrKarty->OnGetText = [this](int k, int w, QString& t) { GrKartyGetText(k, w, t); };
    GrKarty->OnCellClick = [this](int kolumna, int wiersz, QPoint punkt, Qt::MouseButton przycisk,
                                  Qt::KeyboardModifiers shift, bool dwukrotnie) {
        GrKartyCellClick(kolumna, wiersz, punkt, przycisk, shift, dwukrotnie);
    };
    ukladKart->addWidget(HdKarty);
    ukladKart->addWidget(GrKarty, 1);

    uklad->addWidget(LblKontrahent, 0, 0);
    uklad->addWidget(EdKontrahent, 0, 1, 1, 3);
    // The account's icon stands at the right of the first line, clear of the labels.
    uklad->addWidget(Image, 0, 4, 2, 1, Qt::AlignTop | Qt::AlignRight);
    uklad->addWidget(LblNazwa, 1, 0);
    uklad->addWidget(EdNazwa, 1, 1, 1, 3);
    uklad->addWidget(LblKontoMatka, 2, 0);
    uklad->addWidget(EdKontoMatka, 2, 1);
    uklad->addWidget(SbKontoMatka, 2, 2);
    uklad->addWidget(SbKasujKontoMatka, 2, 3);
    uklad->addWidget(LblStan, 3, 0);
    uklad->addWidget(MEdStan, 3, 1);
    uklad->addWidget(LblKarty, 4, 0, Qt::AlignTop);
    uklad->addWidget(panKarty, 4, 1, 1, 4);
    uklad->setColumnStretch(1, 1);
    uklad->setRowStretch(4, 1);

    StatBar->AddButton(u"Dodaj"_s, u"Dodaj kartę"_s, QKeySequence(Qt::CTRL | Qt::Key_Insert));
    TMStatusButton* szczegoly =
        StatBar->AddButton(u"Szczegoly"_s, u"Szczegóły karty"_s, QKeySequence(Qt::Key_F7));
    // Only the displayed hint names Enter; the key itself is handled in ObsluzEnter, while F7 is
    // the button's real shortcut.
    szczegoly->SetShortCutText(u"F7, Enter"_s);
    StatBar->AddButton(u"Usun"_s, u"Usuń kartę"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // Every button of the bar, the base's too, takes its text from this window's own section.
    PrzetlumaczPrzyciskiWgNazw(okno::Sekcja, QStringList{u"OK"_s, u"Zastosuj"_s, u"Anuluj"_s} + PrzyciskiPol() +
                                                 QStringList{u"Dodaj"_s, u"Szczegoly"_s, u"Usun"_s});

    TDmQORKontoLoj& k = PodajKonto();
    // The options are read once, when the window opens, and serve all later checks.
    OpcjeReplikacji = PodajOpcjeReplikacjiKontrahentow(Wykazy);
    // An account opened from a contractor being edited takes the name from that object in memory,
    // so unsaved changes show. A new contractor gets a fixed text and no check for a lock.
    // Otherwise the contractor is loaded by id, and with a negative id the description is not set.
    if (TDmQORKontrahent* kontrahent = k.KontrahentEdytowany) {
        if (kontrahent->CzyNowy()) {
            OpisKontrahenta = okno::T("TFmQORFoFKontrah", u"Nowy stały klient"_s);
        } else {
            OpisKontrahenta = kontrahent->PodajNazwa();
            ZablokowanyPrzezCentrale = okno::ZablokowanyPrzezCentrale(Wykazy, *kontrahent);
        }
    } else if (k.PodajKontrId() >= 0) {
        try {
            auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy);
            kontrahent->Wczytaj(k.PodajKontrId());
            OpisKontrahenta = kontrahent->PodajNazwa();
            ZablokowanyPrzezCentrale = okno::ZablokowanyPrzezCentrale(Wykazy, *kontrahent);
        } catch (const std::exception&) {
            // The window opens all the same; the contractor shows as unknown.
            OpisKontrahenta = u"???"_s;
        }
    }
    // Wide enough for every column of the cards beside the labels.
    resize(std::max(784, LblKontoMatka->sizeHint().width() + 790), 347 + StatBar->sizeHint().height());
}

TFmQORFormularzKontaLoj::~TFmQORFormularzKontaLoj() = default;

TDmQORKontoLoj& TFmQORFormularzKontaLoj::PodajKonto() const
{
    // The cast rests on the constructor, which accepts nothing but a TDmQORKontoLoj as the
    // window's element.
    return *static_cast<TDmQORKontoLoj*>(Element);
}

// A new account needs any one of the three rights. A stored one needs right 294, and its
// contractor must not be locked by the central control.
bool TFmQORFormularzKontaLoj::CzyMoznaZapisac()
{
    const TQORUprawnienia prawa = Wykazy->PodajBazeDanych()->GetUprawnienia();
    if (PodajKonto().CzyNowy())
        return prawa.Contains(okno::PrawoKontLoj) || prawa.Contains(okno::PrawoDodawaniaKontrahentow) ||
               prawa.Contains(okno::PrawoDodawaniaStalychKlientow);
    return prawa.Contains(okno::PrawoKontLoj) && !ZablokowanyPrzezCentrale;
}

// Goes from the general to the particular: no right to save means no change at all, a new account
// is open in full, and the options limit only a stored account in a shop. With option 38 among
// them, for instance, the name of a stored account cannot be edited there.
bool TFmQORFormularzKontaLoj::CzyMoznaModyfikowac(int opcja)
{
    if (!CzyMoznaZapisac())
        return false;
    if (PodajKonto().CzyNowy())
        return true;
    int numer = 0;
    // Only whether a shop number exists matters here; its value is not used. Without one the
    // replication options do not apply.
    if (!Wykazy->PodajNumerSklepu(numer, false))
        return true;
    return !OpcjeReplikacji.Zawiera(opcja);
}

void TFmQORFormularzKontaLoj::UstalDaneKontaMatki()
{
    UstalOpisKontaMatkiLoj(Wykazy, PodajKonto().PodajKontoMatke(), OpisKontaMatki, IdKontaMatkiOpisu);
}

// Lets the user pick a contractor and then one of his accounts. The result is empty when either
// choice is cancelled or the contractor has no account; nothing is changed in the account being
// edited, which is left to the caller.
std::optional<int> WybierzKontoMatkeLoj(TDmQORWDWykazy* wykazy,
                                        TDmQORWDBase::TModul<TDmQORListaKontrahentow>& klienci, int stara)
{
    // The owner of the present parent account is looked up so that the contractor list can be
    // given him as the one to search for. Without a parent it stays -1.
    int kontrahentStarej = -1;
    if (stara >= 0) {
        auto konto = TDmQORWDBase::Utworz<TDmQORKontoLoj>(nullptr, wykazy);
        konto->Wczytaj(stara);
        kontrahentStarej = konto->PodajKontrId();
    }
    // The list belongs to the caller and is made at the first use, so later choices reuse it.
    if (!klienci) {
        klienci = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, wykazy);
        klienci->UstawRodzajListy(4);
    }
    // Set on every call, because a reused list would still hold the id from the previous choice.
    klienci->SzukanyId = kontrahentStarej;
    int kontrahent = -1;
    if (!klienci->WybierzElement(nullptr, &kontrahent) || kontrahent < 0)
        return std::nullopt;
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontLoj>(nullptr, false, wykazy);
    // Both filter fields have to be set before Wczytaj, so that the count below covers this
    // contractor's accounts alone.
    lista->FiltrKontrId = kontrahent;
    lista->FiltrujKontrahenta = true;
    lista->Wczytaj();
    if (lista->PodajIlosc() == 0) {
        TxTools::MsgBox(
            okno::T("MFoSbKontoMTxToolsMsgBox", u"Wskazany kontrahent nie ma konta lojalnościowego"_s),
            okno::T("MFoSbKontoMTxToolsMsgBox_00001", u"Powiązanie z kontem matką"_s),
            TxTools::mbOK | TxTools::mbIconWarning);
        return std::nullopt;
    }
    // A single account leaves nothing to choose, so it is taken without showing the list.
    if (lista->PodajIlosc() == 1) {
        lista->UstawPozycje(0);
        return lista->PodajId();
    }
    // With several accounts the list opens with the present parent as the id to search for.
    lista->SzukanyId = stara;
    int wybrane = -1;
    if (!lista->WybierzElement(nullptr, &wybrane) || wybrane < 0)
        return std::nullopt;
    return wybrane;
}

// Builds the text shown for a parent account and remembers in idOpisu which account it describes.
// The caller keeps both between calls; a negative parent clears them.
void UstalOpisKontaMatkiLoj(TDmQORWDWykazy* wykazy, int matka, QString& opis, int& idOpisu)
{
    if (matka < 0) {
        opis.clear();
        idOpisu = -1;
        return;
    }
    // The control is refreshed often, and the same parent would otherwise be loaded from the
    // database each time. A change made meanwhile to that parent's card or name therefore does not
    // show.
    if (matka == idOpisu)
        return;
    // Text and id are set before loading. If loading the account fails, the question marks stay
    // and are remembered too, so the failed read is not repeated at each refresh.
    opis = u"???"_s;
    idOpisu = matka;
    try {
        auto konto = TDmQORWDBase::Utworz<TDmQORKontoLoj>(nullptr, wykazy);
        konto->Wczytaj(matka);
        opis = konto->PodajBiezacaKarte().trimmed();
        auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, wykazy);
        kontrahent->Wczytaj(konto->PodajKontrId());
        // Card K7 of contractor Sklep and account 12 named Nowe give "K7 (Sklep / konto id = 12,
        // Nowe)". Without a current card the text starts at the bracket, with no leading space.
        if (!opis.isEmpty())
            opis += u' ';
        opis += u"("_s + kontrahent->PodajNazwa() + okno::T("TFmQORFoUstalDanFKontoMa", u" / konto id = "_s) +
                QString::number(matka) + u", "_s + konto->PodajNazwe() + u")"_s;
    } catch (const std::exception&) {
        // The description stays as far as it was built.
    }
}

void TFmQORFormularzKontaLoj::DostosujPrzyciskKasuj()
{
    // The button names the Del key only while that key would work, that is, with the link
    // removable and the focus in the parent's field.
    const QString tekst = SbKasujKontoMatka->isEnabled() && PodajAktywnaKontrolke() == EdKontoMatka
                              ? okno::T("TFmQORFoDostosujstr_00003", u"Del"_s)
                              : QString();
    // This runs from DostosujKontrolke and again from ModyfikujPrzyciski, so the text is set only
    // when it differs.
    if (SbKasujKontoMatka->text() != tekst)
        SbKasujKontoMatka->setText(tekst);
}

void TFmQORFormularzKontaLoj::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    if (kontrolka == MEdStan)
        tekst = FormatujKwote(doWyswietlenia, PodajKonto().PodajStan());
    // The base is called for every control, the balance included, after the text has been set
    // here.
    TFmQORFormularzElementu::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmQORFormularzKontaLoj::AkceptujKontrolke(QWidget* kontrolka)
{
    // The permission is asked again at the moment of storing, so a text in a field that may not be
    // changed does not reach the account.
    if (kontrolka == EdNazwa && CzyMoznaModyfikowac(okno::OpcjaNazwy))
        PodajKonto().UstawNazwe(EdNazwa->text());
    TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
}

void TFmQORFormularzKontaLoj::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == GrKarty && PodajKonto().PodajLiczbeKart() > 0) {
        // Enter on the cards opens the details, so the focus must not also move on. With no cards
        // the key falls through to the base's handling.
        przejdzDalej = false;
        StatBar->ButtonByName(u"Szczegoly"_s).DoClick();
        return;
    }
    if (kontrolka == EdKontoMatka && CzyMoznaModyfikowac(okno::OpcjaKontaMatki)) {
        // The click comes first in the expression, so it happens with Ctrl as well; Ctrl only
        // keeps the focus from moving on afterwards. A click that was not carried out keeps it in
        // place too.
        przejdzDalej = KliknijPrzycisk(SbKontoMatka) && !ctrl;
        return;
    }
    TFmQORFormularzElementu::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

// Brings one control in line with the account: its text, and whether it can be used. The base gets
// its turn last, for every control.
void TFmQORFormularzKontaLoj::DostosujKontrolke(QWidget* kontrolka)
{
    TDmQORKontoLoj& k = PodajKonto();
    if (kontrolka == EdKontrahent) {
        EdKontrahent->setText(OpisKontrahenta);
    } else if (kontrolka == EdNazwa) {
        EdNazwa->setText(k.PodajNazwe());
        EdNazwa->setEnabled(CzyMoznaModyfikowac(okno::OpcjaNazwy));
    } else if (kontrolka == EdKontoMatka) {
        // The description has to be settled before it is shown, since the parent may have changed
        // since the last refresh.
        UstalDaneKontaMatki();
        EdKontoMatka->setText(OpisKontaMatki);
        const bool zmiana = CzyMoznaModyfikowac(okno::OpcjaKontaMatki);
        EdKontoMatka->setEnabled(zmiana);
        SbKontoMatka->setEnabled(zmiana);
        // Removing the link needs both the permission and a link to remove; id 0 counts as a link,
        // a negative one does not.
        SbKasujKontoMatka->setEnabled(zmiana && k.PodajKontoMatke() >= 0);
        // Must follow the enabling above, because the button's text depends on whether it is
        // enabled.
        DostosujPrzyciskKasuj();
    } else if (kontrolka == MEdStan) {
        MEdStan->Odswiez();
        const bool dostepny = CzyMoznaZapisac();
        MEdStan->setEnabled(dostepny);
        MEdStan->setReadOnly(true);
        // The balance is never typed in: while the account may be saved it looks like the other read-only
        // fields, otherwise it is greyed on the window's background.
        const QPalette& okna = palette();
        QPalette kolory = MEdStan->palette();
        if (dostepny) {
            okno::KoloryInformacji(kolory, okna);
        } else {
            kolory.setColor(QPalette::Text, QColor(Qt::gray));
            kolory.setColor(QPalette::Base, okna.color(QPalette::Window));
        }
        MEdStan->setPalette(kolory);
        MEdStan->update();
    } else if (kontrolka == GrKarty) {
        // The grid keeps only the number of rows; the cell texts are fetched from the account
        // while it draws, hence the repaint even when the number stays the same.
        GrKarty->SetRowCount(k.PodajLiczbeKart());
        GrKarty->viewport()->update();
    }
    TFmQORFormularzElementu::DostosujKontrolke(kontrolka);
}

// Gives the text of one card cell. The column numbers follow the order of the header sections made
// in the constructor.
void TFmQORFormularzKontaLoj::GrKartyGetText(int kolumna, int wiersz, QString& tekst)
{
    TDmQORKontoLoj& k = PodajKonto();
    tekst.clear();
    // A row outside the account's cards gives an empty text, which covers a grid whose row count
    // has not yet caught up with a removed card.
    if (wiersz < 0 || wiersz >= k.PodajLiczbeKart())
        return;
    // An empty date shows as a blank cell. The three date columns share this, and only the
    // invalidation column adds the time.
    const auto data = [](TDateTime d, int format) {
        return TDmQORKontoLoj::CzyDataPusta(d) ? QString() : TdtTools::ToString(d, format);
    };
    switch (kolumna) {
    case 0:
        tekst = k.PodajKodKarty(wiersz);
        break;
    case 1:
        tekst = k.PodajNazweTypuKarty(k.PodajTypKarty(wiersz));
        break;
    case 2:
        tekst = data(k.PodajWaznaOd(wiersz), TdtTools::dtfDate);
        break;
    case 3:
        tekst = data(k.PodajWaznaDo(wiersz), TdtTools::dtfDate);
        break;
    case 4:
        tekst = data(k.PodajUniewazniono(wiersz), TdtTools::dtfDateTime);
        break;
    case 5:
        tekst = k.PodajPosiadacza(wiersz);
        break;
    default:
        break;
    }
}

void TFmQORFormularzKontaLoj::GrKartyCellClick(int, int, QPoint, Qt::MouseButton przycisk, Qt::KeyboardModifiers,
                                               bool dwukrotnie)
{
    // Only a double click of the left button opens the card's details.
    if (dwukrotnie && przycisk == Qt::LeftButton && PodajKonto().PodajLiczbeKart() > 0)
        StatBar->ButtonByName(u"Szczegoly"_s).DoClick();
}

void TFmQORFormularzKontaLoj::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // Both the focus and at least one card are needed, because details and removal act on the
    // grid's current row.
    const bool naKartach = PodajAktywnaKontrolke() == GrKarty && PodajKonto().PodajLiczbeKart() > 0;
    const bool karty = CzyMoznaModyfikowac(okno::OpcjaKarty);
    const auto ustaw = [bar](const char* nazwa, bool stan) {
        // The bar is searched by name, and a button it does not have is passed over. Visibility
        // and usability change together, so a command that cannot be used is hidden, not greyed.
        if (TMStatusButton* b = bar->FindButton(QString::fromLatin1(nazwa))) {
            b->SetVisible(stan);
            b->SetEnabled(stan);
        }
    };
    ustaw("Dodaj", karty);
    // Needs no right to change cards: the details can be opened just for viewing, with the single
    // fields limited in ObsluzPrzycisk.
    ustaw("Szczegoly", naKartach);
    ustaw("Usun", naKartach && karty);
    TFmQORFormularzElementu::ModyfikujPrzyciski(bar);
    // This hook reads the active control anyway, so it is also the place where the Del text
    // follows the focus.
    DostosujPrzyciskKasuj();
}

// Shared by the edit and the removal of a card. The row count is corrected before the controls'
// state is set anew, as the last card may just have gone.
void TFmQORFormularzKontaLoj::PoZmianieKart()
{
    DostosujKontrolke(GrKarty);
    UstawStanKontrolek();
}

// Returns false when a card command is refused and true once it was taken up, even if the user
// then cancelled or only got a message. Buttons with other names go to the base.
bool TFmQORFormularzKontaLoj::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                             bool akcjaDozwolona)
{
    TDmQORKontoLoj& k = PodajKonto();
    const int wiersz = GrKarty->GetRow();
    // The row is checked against the account and not just the grid, since the card methods below
    // are called with it.
    const bool wierszKarty =
        PodajAktywnaKontrolke() == GrKarty && wiersz >= 0 && wiersz < k.PodajLiczbeKart();
    if (przycisk->HasName(u"Dodaj"_s)) {
        if (!akcjaDozwolona || !CzyMoznaModyfikowac(okno::OpcjaKarty))
            return false;
        // Row -1 asks for a card that does not exist yet, so all seven permissions are granted.
        if (PokazSzczegolyKartyLoj(k, -1, {true, true, true, true, true, true, true})) {
            DostosujKontrolke(GrKarty);
            PokazKontrolke(GrKarty);
            UstawStanKontrolek();
        }
        return true;
    }
    if (przycisk->HasName(u"Szczegoly"_s)) {
        if (!akcjaDozwolona || !wierszKarty)
            return false;
        // A negative id marks a card not yet written to the database. It can be edited in full
        // like a fresh one; for a stored card the first permission is withheld and the other six
        // follow the replication options.
        const bool nowa = k.PodajIdKarty(wiersz) < 0;
        const TFmQORKartaLoj::TUprawnienia uprawnienia =
            nowa ? TFmQORKartaLoj::TUprawnienia{true, true, true, true, true, true, true}
                 : TFmQORKartaLoj::TUprawnienia{false,
                                                CzyMoznaModyfikowac(okno::OpcjaTypu),
                                                CzyMoznaModyfikowac(okno::OpcjaTerminu),
                                                CzyMoznaModyfikowac(okno::OpcjaUniewaznienia),
                                                CzyMoznaModyfikowac(okno::OpcjaPosiadacza),
                                                CzyMoznaModyfikowac(okno::OpcjaOpisu1),
                                                CzyMoznaModyfikowac(okno::OpcjaOpisu2)};
        if (PokazSzczegolyKartyLoj(k, wiersz, uprawnienia))
            PoZmianieKart();
        return true;
    }
    if (przycisk->HasName(u"Usun"_s)) {
        if (!akcjaDozwolona || !wierszKarty || !CzyMoznaModyfikowac(okno::OpcjaKarty))
            return false;
        // Only a card added since the last save can be dropped, as nothing in the database refers
        // to it yet. A stored card stays, and the user is told why.
        if (k.PodajIdKarty(wiersz) < 0) {
            if (k.UsunNowaKarte(wiersz))
                PoZmianieKart();
        } else {
            TxTools::MsgBox(okno::T("MFoObsluzPrTxToolsMsgBox",
                                    u"Wskazana karta jest już wpisana do bazy. Nie można jej usunąć."_s),
                            okno::T("MFoObsluzPrTxToolsMsgBox_00001", u"Usuwanie karty"_s),
                            TxTools::mbOK | TxTools::mbIconWarning);
        }
        return true;
    }
    return TFmQORFormularzElementu::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORFormularzKontaLoj::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // Del in the parent's field clears the link as its button does; the key itself goes on. The base
    // filters the whole application, so the field needs no filter of its own (it would ask twice).
    if (obiekt == EdKontoMatka && zdarzenie->type() == QEvent::KeyPress) {
        auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
        // Plain Delete only: with Ctrl it is the shortcut of the button that removes a card. The
        // parent must exist, or the press would lead to a question about nothing.
        if (klawisz->key() == Qt::Key_Delete && klawisz->modifiers() == Qt::NoModifier &&
            CzyMoznaModyfikowac(okno::OpcjaKontaMatki) && PodajKonto().PodajKontoMatke() >= 0)
            KliknijPrzycisk(SbKasujKontoMatka);
    }
    return TFmQORFormularzElementu::eventFilter(obiekt, zdarzenie);
}

void TFmQORFormularzKontaLoj::PodajIkone(QString& obraz, QString& nakladka)
{
    obraz = u"Kontrahent"_s;
    // The overlay is set just for an inactive account; otherwise the caller's value is left as it
    // was.
    if (!PodajKonto().CzyAktywne())
        nakladka = u"ElementUsuniety"_s;
}

void TFmQORFormularzKontaLoj::DostosujFormularz()
{
    TDmQORKontoLoj& k = PodajKonto();
    // A stored account shows its id, so account 12 gives "Konto lojalnościowe [12]"; a new one has
    // no id worth showing.
    setWindowTitle(k.CzyNowy() ? okno::T("TFmQORFoDostosujstr", u"Nowe konto lojalnościowe"_s)
                               : okno::T("TFmQORFoDostosujstr_00001", u"Konto lojalnościowe ["_s) +
                                     QString::number(k.PodajId()) + u"]"_s);
}

// Changes the parent account in steps, each of which can end the action with the old link intact:
// the permission, the confirmation, the choice and the final check of the chosen account.
void TFmQORFormularzKontaLoj::SbKontoMatkaClick()
{
    if (!CzyMoznaModyfikowac(okno::OpcjaKontaMatki) || AkceptacjaWszystkich)
        return;
    TDmQORKontoLoj& k = PodajKonto();
    const QString tytul = okno::T("MmrTxToolsMsgBoxstrc_str", u"Powiązanie z kontem/kartą matką"_s);
    // Asked only when a parent is already set. The second button, No, is the default, so a hasty
    // Enter keeps the link.
    if (k.PodajKontoMatke() >= 0 &&
        TxTools::MsgBox(okno::T("oSbKontoMifTxToolsMsgBox",
                                u"Konto-matka jest już wybrane. Czy na pewno zmienić powiązanie?"_s),
                        tytul,
                        TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) != TxTools::idYes)
        return;
    // The contractor list is a member of the window, so a second choice finds it already made.
    const std::optional<int> wybor =
        WybierzKontoMatkeLoj(Wykazy, ListaKontrahentowDoWyboru, k.PodajKontoMatke());
    if (!wybor)
        return;
    const int wybrane = *wybor;
    // Looks up the parent of any account by loading it afresh. It is handed to the check, which
    // thus needs no database access of its own.
    const auto matka = [this](int id) {
        auto konto = TDmQORWDBase::Utworz<TDmQORKontoLoj>(nullptr, Wykazy);
        konto->Wczytaj(id);
        return konto->PodajKontoMatke();
    };
    if (!SprawdzKontoMatkeLoj(k.PodajId(), wybrane, matka))
        return;
    // Changes only the account object; the refresh that follows rebuilds the description, since
    // the parent's id no longer matches the remembered one.
    k.UstawKontoMatke(wybrane);
    DostosujKontrolke(EdKontoMatka);
}

void TFmQORFormularzKontaLoj::SbKasujKontoMatkaClick()
{
    TDmQORKontoLoj& k = PodajKonto();
    // The same conditions that enable the button are tested again, because the Del key and the
    // button both lead here.
    if (!CzyMoznaModyfikowac(okno::OpcjaKontaMatki) || k.PodajKontoMatke() < 0 || AkceptacjaWszystkich)
        return;
    if (TxTools::MsgBox(okno::T("TFmQORFoSbKontoMstr", u"Czy na pewno usunąć powiązanie?"_s),
                        okno::T("MmrTxToolsMsgBoxstrc_str", u"Powiązanie z kontem/kartą matką"_s),
                        TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) != TxTools::idYes)
        return;
    // A parent of -1 means no link. The refresh then empties the field, disables this button and,
    // with it, removes its Del text.
    k.UstawKontoMatke(-1);
    DostosujKontrolke(EdKontoMatka);
}
