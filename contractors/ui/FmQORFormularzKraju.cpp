/*
 * Shows one country record for editing and writes accepted changes back into it. DostosujKontrolke
 * copies the record into a control, while AkceptujKontrolke and the button and grid handlers go
 * the other way, each after asking CzyMoznaZapisac or CzyMoznaZmienicFlage. The grid keeps no
 * rates of its own: its callbacks read them from the record by row number, and the row just past
 * the last rate is the entry row. After a change to the rates the row count has to be refreshed
 * before the cursor is moved. The flag is chosen through a callback that is set from outside and
 * shared by all windows of this class behind a mutex.
 */
#include "contractors/ui/FmQORFormularzKraju.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORPoleceniaCentraliDlaSklepu.h"
#include "contractors/DmQORKraj.h"
#include "contractors/DmQORListaWalut.h"
#include "contractors/DmQORWaluta.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/ui/OpuszczenieEdytora.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>
#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace FmQORFormularzKraju_detail
{

const QString Sekcja = u"QorWyDok_FQorFmKr"_s;
// Picture kind of the flags.
constexpr int ZdjeciaFlag = 1;

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

// The mutex and the callback are function-local statics, created at first use, so code that runs
// during static initialization of another unit can already call UstawPokazZdjecie.
QMutex& Blokada()
{
    static QMutex blokada;
    return blokada;
}

TFmQORFormularzKraju::TPokazZdjecie& Pokaz()
{
    static TFmQORFormularzKraju::TPokazZdjecie pokaz;
    return pokaz;
}

// Hands out a copy taken under the lock. The caller runs the copy with the mutex free, so a
// picture window that stays open blocks nobody, and a call to UstawPokazZdjecie from inside it
// cannot deadlock on this non-recursive mutex.
TFmQORFormularzKraju::TPokazZdjecie PobierzPokaz()
{
    QMutexLocker l(&Blokada());
    return Pokaz();
}

// The constant exists for the side effect of its initializer, which registers the callback's name
// with a test of whether it is set. The test reads the callback each time it is called, so one set
// after start-up counts too.
[[maybe_unused]] const bool ZgloszonyPunktZdjecia = PunktyRejestracji::Zglos(
    u"TFmQORFormularzKraju::UstawPokazZdjecie"_s, [] { return bool(PobierzPokaz()); });

// The flag's name comes from the record, which head office may fill: only a bare file name of the folder is
// read, never a path that leads out of it.
bool CzyGolaNazwaPliku(const QString& plik)
{
    // "pl.png" passes, while "../pl.png" fails on the slash and "C:pl.png" on the colon. The colon
    // test also stops Qt's own prefixes, such as ":/" for resources. An empty name fails as well,
    // so a country without a flag goes straight to the substitute icon in UstawIkone.
    return !plik.isEmpty() && !plik.contains(u'/') && !plik.contains(u'\\') && !plik.contains(u':') &&
           plik != u"."_s && plik != u".."_s && QFileInfo(plik).fileName() == plik;
}

} // namespace FmQORFormularzKraju_detail

namespace formularz = FmQORFormularzKraju_detail;

void TFmQORFormularzKraju::UstawPokazZdjecie(TPokazZdjecie pokaz)
{
    QMutexLocker l(&formularz::Blokada());
    formularz::Pokaz() = std::move(pokaz);
}

TFmQORFormularzKraju::TFmQORFormularzKraju(QWidget* owner, TDmQORKraj* kraj)
    : TFmQORFormularzElementu(owner, kraj)
{
    setObjectName(u"FmQORFormularzKraju"_s);
    QWidget* obszar = PodajObszar();
    const auto etykieta = [&](const char* nazwa, const QString& tekst, int x, int y) {
        auto* l = new QLabel(tekst, obszar);
        l->setObjectName(QString::fromLatin1(nazwa));
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    // Makes an input field with a length limit and ties it to the form's change tracking through
    // PowiazZmiane.
    const auto pole = [&](const char* nazwa, int dlugosc, int x, int y, int szerokosc) {
        auto* e = new QLineEdit(obszar);
        e->setObjectName(QString::fromLatin1(nazwa));
        e->setMaxLength(dlugosc);
        e->setGeometry(x, y, szerokosc, 23);
        PowiazZmiane(e);
        return e;
    };
    LblNazwa = etykieta("LblNazwa", formularz::Tekst(u"LblNazwaCaption"_s, u"Nazwa:"_s), 56, 12);
    EdNazwa = pole("EdNazwa", 60, 120, 8, 280);
    LblKod = etykieta("LblKod", formularz::Tekst(u"LblKodCaption"_s, u"Kod:"_s), 56, 42);
    EdKod = pole("EdKod", 10, 120, 38, 100);
    LblWaluta = etykieta("LblWaluta", formularz::Tekst(u"LblWalutCaption"_s, u"Waluta:"_s), 56, 72);
    EdWaluta = pole("EdWaluta", 40, 120, 68, 220);
    // The currency is stored as an id, so its name cannot be typed. It changes through
    // SbWalutaClick, and AkceptujKontrolke has no branch for this field.
    EdWaluta->setReadOnly(true);
    SbWaluta = new QToolButton(obszar);
    SbWaluta->setObjectName(u"SbWaluta"_s);
    SbWaluta->setText(u"..."_s);
    SbWaluta->setToolTip(formularz::Tekst(u"SbWalutaHint"_s, u"Wybór waluty kraju"_s));
    SbWaluta->setGeometry(342, 68, 23, 23);
    PowiazPrzycisk(SbWaluta, &TFmQORFormularzKraju::SbWalutaClick);
    LblZdjecie = new QLabel(obszar);
    LblZdjecie->setObjectName(u"LblZdjecie"_s);
    QFont drobna(u"Arial"_s);
    drobna.setPixelSize(9);
    LblZdjecie->setFont(drobna);
    LblZdjecie->setAlignment(Qt::AlignCenter);
    LblZdjecie->setGeometry(330, 38, 130, 14);
    SbZdjecie = new QToolButton(obszar);
    SbZdjecie->setObjectName(u"SbZdjecie"_s);
    SbZdjecie->setText(u"Ctrl+F11"_s);
    QFont gruba(u"Arial"_s);
    gruba.setPixelSize(12);
    gruba.setBold(true);
    SbZdjecie->setFont(gruba);
    SbZdjecie->setToolTip(u"Powiększ flagę / Wybór pliku flagi"_s);
    SbZdjecie->setGeometry(370, 58, 90, 33);
    PowiazPrzycisk(SbZdjecie, &TFmQORFormularzKraju::SbZdjecieClick);

    PanDolny = new QWidget(obszar);
    PanDolny->setObjectName(u"PanDolny"_s);
    PanDolny->setGeometry(0, 100, 470, 150);
    LblStawki = new QLabel(formularz::Tekst(u"LblStawkCaption"_s, u"Stawki VAT w tym kraju:"_s), PanDolny);
    LblStawki->setObjectName(u"LblStawki"_s);
    LblStawki->move(56, 4);
    LblStawki->adjustSize();
    PanStawki = new QWidget(PanDolny);
    PanStawki->setObjectName(u"PanStawki"_s);
    PanStawki->setGeometry(250, 0, 210, 146);
    HdStawki = new TMHeader(PanStawki);
    HdStawki->setObjectName(u"HdStawki"_s);
    HdStawki->setGeometry(0, 0, 210, 22);
    HdStawki->GetSections().Add(u"Stawka"_s,
                                formularz::Tekst(u"HdStawkiSections1Title"_s, u"Stawka podatku"_s), 190, true,
                                false, Qt::AlignRight | Qt::AlignVCenter)
        ->SetTitleAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    GrStawki = new TMTextGrid(PanStawki, HdStawki, u"GrStawki"_s);
    GrStawki->setGeometry(0, 22, 210, 124);
    // The callbacks capture this and ask the record at every call, so a changed rate needs just a
    // repaint, while an added or removed one also needs a new row count.
    GrStawki->OnGetText = [this](int k, int w, QString& t) { GrStawkiGetText(k, w, t); };
    GrStawki->OnGetEditText = [this](int k, int w, QString& t) { GrStawkiGetEditText(k, w, t); };
    GrStawki->OnGetEditStyle = [this](int k, int w) { return GrStawkiGetEditStyle(k, w); };
    GrStawki->OnAcceptText = [this](int k, int w, const QString& t, int) { GrStawkiAcceptText(k, w, t); };
    // The entry row is centred and the rates are aligned right: with three rates, rows 0 to 2 go
    // right and row 3 is centred.
    GrStawki->OnGetAlignment = [this](int, int w, Qt::Alignment& a) {
        a = w == PodajKraj().PodajLiczbeStawek() ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter;
    };

    // SbZdjecie merely shows "Ctrl+F11" as its text. The key sequence belongs to this status bar
    // button, whose press ObsluzPrzycisk passes on to SbZdjecie.
    StatBar->AddButton(u"Zdjecie"_s, u"Zdjęcie"_s, QKeySequence(Qt::CTRL | Qt::Key_F11), false);
    Image->setGeometry(420, 8, 40, 25);
    PodajObszar()->setMinimumSize(470, 250);
}

TFmQORFormularzKraju::~TFmQORFormularzKraju() = default;

// The cast relies on the constructor, which accepts nothing but a TDmQORKraj and hands it to the
// base as Element.
TDmQORKraj& TFmQORFormularzKraju::PodajKraj() const
{
    return *static_cast<TDmQORKraj*>(Element);
}

bool TFmQORFormularzKraju::CzyMoznaZapisac()
{
    return PodajKraj().Edytowalny && Wykazy->PodajBazeDanych()->GetUprawnienia().Contains(1);
}

// Adds to the right to save the question whether head office imposes the flags. The orders are
// read at the first call and the answer is kept in FlagiNarzucone for the life of the window.
// Without a shop number above zero no orders are read and the flag may be changed.
bool TFmQORFormularzKraju::CzyMoznaZmienicFlage()
{
    if (!CzyMoznaZapisac())
        return false;
    if (FlagiNarzucone < 0) {
        int numer = 0;
        FlagiNarzucone = 0;
        if (Wykazy->PodajNumerSklepu(numer, false) && numer > 0) {
            TQORPoleceniaCentraliDlaSklepu polecenia(Wykazy);
            polecenia.Wczytaj();
            FlagiNarzucone = polecenia.NarzucacFlagiKrajow ? 1 : 0;
        }
    }
    return FlagiNarzucone == 0;
}

// The record is written only when saving is allowed, but the base gets the call in either case.
void TFmQORFormularzKraju::AkceptujKontrolke(QWidget* kontrolka)
{
    if (CzyMoznaZapisac()) {
        if (kontrolka == EdNazwa)
            PodajKraj().UstawNazwa(EdNazwa->text());
        else if (kontrolka == EdKod)
            PodajKraj().UstawKod(EdKod->text());
    }
    TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
}

void TFmQORFormularzKraju::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == EdWaluta && CzyMoznaZapisac()) {
        // Enter in the currency field acts as a click on the button beside it. Focus moves on only
        // if the click succeeded and Ctrl was not held.
        przejdzDalej = KliknijPrzycisk(SbWaluta) && !ctrl;
        return;
    }
    if (kontrolka == GrStawki) {
        // The grid moves its own cursor, so focus must not also jump to the next control, and the
        // base is left out.
        przejdzDalej = false;
        GrStawki->HideEditorGoForward();
        return;
    }
    TFmQORFormularzElementu::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORFormularzKraju::DostosujKontrolke(QWidget* kontrolka)
{
    const bool zmiany = CzyMoznaZapisac();
    TDmQORKraj& kraj = PodajKraj();
    if (kontrolka == EdNazwa) {
        EdNazwa->setText(kraj.PodajNazwa());
        EdNazwa->setEnabled(zmiany);
    } else if (kontrolka == EdKod) {
        EdKod->setText(kraj.PodajKod());
        EdKod->setEnabled(zmiany);
    } else if (kontrolka == EdWaluta) {
        QString nazwa;
        if (kraj.PodajWalId() >= 0) {
            auto waluta = TDmQORWDBase::Utworz<TDmQORWaluta>(nullptr, Wykazy);
            try {
                waluta->Wczytaj(kraj.PodajWalId());
                nazwa = waluta->PodajNazwa();
            } catch (const std::exception&) {
                nazwa = u"???"_s;
            }
        }
        EdWaluta->setText(nazwa);
        EdWaluta->setEnabled(zmiany);
        SbWaluta->setEnabled(zmiany);
    } else if (kontrolka == GrStawki) {
        // Three rates give four rows when changes are allowed and three when they are not, as the
        // entry row has no use in a read-only window.
        GrStawki->SetRowCount(kraj.PodajLiczbeStawek() + (zmiany ? 1 : 0));
        GrStawki->Repaint();
    }
    TFmQORFormularzElementu::DostosujKontrolke(kontrolka);
}

// The base goes first, and its result is then adjusted. The button stays hidden and is enabled by
// the presence of the flag folder.
void TFmQORFormularzKraju::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TFmQORFormularzElementu::ModyfikujPrzyciski(bar);
    if (TMStatusButton* p = bar->FindButton(u"Zdjecie"_s)) {
        p->SetVisible(false);
        p->SetEnabled(CzyKatalogFlag());
    }
}

bool TFmQORFormularzKraju::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                          bool akcjaDozwolona)
{
    if (przycisk->HasName(u"Zdjecie"_s)) {
        // The state of SbZdjecie, set in UstawIkone, decides here too, so the key cannot do what
        // the button on the form would refuse.
        if (!akcjaDozwolona || !SbZdjecie->isEnabled() || !SbZdjecie->isVisible())
            return false;
        KliknijPrzycisk(SbZdjecie);
        return true;
    }
    return TFmQORFormularzElementu::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORFormularzKraju::CzyKatalogFlag(QString* katalog)
{
    QString folder;
    // The test for a blank name is needed because QDir takes an empty path as the current
    // directory, which exists. The folder is handed out even when the answer is false, so callers
    // must go by the result.
    const bool jest = Wykazy->PodajKatalogZdjec(formularz::ZdjeciaFlag, &folder) &&
                      !folder.trimmed().isEmpty() && QDir(folder).exists();
    if (katalog != nullptr)
        *katalog = folder;
    return jest;
}

void TFmQORFormularzKraju::UstawIkone()
{
    QString katalog;
    const bool jestKatalog = CzyKatalogFlag(&katalog);
    const QString plik = PodajKraj().PodajZdjecieFlagi().trimmed();
    LblZdjecie->setVisible(jestKatalog);
    SbZdjecie->setVisible(jestKatalog);
    // Without the right to save, the button still works if a flag is set, since the picture can
    // then be enlarged.
    SbZdjecie->setEnabled(jestKatalog && (CzyMoznaZapisac() || !plik.isEmpty()));
    Image->setScaledContents(true);
    QPixmap flaga;
    // The name is checked before the picture is read. If any of the three conditions fails, the
    // base's icon is shown instead.
    if (jestKatalog && formularz::CzyGolaNazwaPliku(plik) &&
        Wykazy->WczytajZdjecie(formularz::ZdjeciaFlag, plik, &flaga, false)) {
        Image->setFixedSize(40, 25);
        Image->setPixmap(flaga);
        LblZdjecie->setText(plik);
        return;
    }
    // The base's icon comes at its own size; the window shows it at the flag's height.
    TFmQORFormularzElementu::UstawIkone();
    Image->setFixedSize(25, 25);
    // The label tells the two failures apart: no name in the record, or a name whose picture was
    // refused or could not be read.
    if (jestKatalog)
        LblZdjecie->setText(plik.isEmpty() ? u"<nie wybrano flagi>"_s : u"<błąd odczytu flagi>"_s);
}

void TFmQORFormularzKraju::PodajIkone(QString& obraz, QString& nakladka)
{
    obraz = u"Waluta"_s;
    nakladka = PodajKraj().CzyAktywny() ? QString() : u"ElementUsuniety"_s;
}

void TFmQORFormularzKraju::DostosujFormularz()
{
    // A saved country with id 5 gets the title "Kraj [5]". The opening bracket is part of the
    // translatable text and the closing one is added here, so a translation has to keep the
    // bracket.
    setWindowTitle(PodajKraj().CzyNowy() ? formularz::Tekst(u"Nowy_kraj"_s, u"Nowy kraj"_s)
                                         : formularz::Tekst(u"Kraj"_s, u"Kraj ["_s) +
                                               QString::number(PodajKraj().PodajId()) + u']');
}

void TFmQORFormularzKraju::SbWalutaClick()
{
    // Tag tells whether this click chose a currency. It is cleared first, so that leaving early or
    // cancelling does not keep the 1 of an earlier click.
    SbWaluta->setProperty("Tag", 0);
    if (!CzyMoznaZapisac())
        return;
    PokazKontrolke(EdWaluta);
    // The list is created at the first click and reused by later ones. SzukanyId is therefore set
    // anew each time, to the country's present currency.
    if (!ListaWalut)
        ListaWalut = TDmQORWDBase::Utworz<TDmQORListaWalut>(nullptr, Wykazy);
    ListaWalut->SzukanyId = PodajKraj().PodajWalId();
    // Starting from -1 means that a confirmed window without a chosen row changes nothing.
    int id = -1;
    if (ListaWalut->WybierzElement(nullptr, &id) && id >= 0) {
        PodajKraj().UstawWalId(id);
        DostosujKontrolke(EdWaluta);
        SbWaluta->setProperty("Tag", 1);
    }
}

void TFmQORFormularzKraju::SbZdjecieClick()
{
    // The callback works on a local copy of the name, so cancelling leaves the record as it was.
    // Without the right to change the flag the window just enlarges it, and even a true result is
    // then not stored. An empty name is a valid choice and clears the flag.
    QString plik = PodajKraj().PodajZdjecieFlagi();
    const bool wybor = CzyMoznaZmienicFlage();
    const TPokazZdjecie pokaz = formularz::PobierzPokaz();
    if (!pokaz || !pokaz(Wykazy, plik, wybor, formularz::ZdjeciaFlag) || !wybor)
        return;
    PodajKraj().UstawZdjecieFlagi(plik);
    UstawIkone();
}

void TFmQORFormularzKraju::GrStawkiGetText(int kolumna, int wiersz, QString& tekst)
{
    const int n = PodajKraj().PodajLiczbeStawek();
    if (kolumna != 0 || wiersz < 0 || wiersz > n)
        return;
    tekst = wiersz == n ? formularz::Tekst(u"Txt"_s, u"<nowa>"_s)
                        : FormatujStawkeVat(PodajKraj().PodajStawke(wiersz), true);
}

void TFmQORFormularzKraju::GrStawkiGetEditText(int kolumna, int wiersz, QString& tekst)
{
    const int n = PodajKraj().PodajLiczbeStawek();
    if (kolumna != 0 || wiersz < 0 || wiersz > n)
        return;
    // The entry row opens empty, so its "<nowa>" label never becomes text to edit. Rates are
    // formatted with the flag false here and true in GrStawkiGetText.
    tekst = wiersz == n ? QString() : FormatujStawkeVat(PodajKraj().PodajStawke(wiersz), false);
}

int TFmQORFormularzKraju::GrStawkiGetEditStyle(int kolumna, int wiersz)
{
    const int n = PodajKraj().PodajLiczbeStawek();
    return kolumna == 0 && wiersz >= 0 && wiersz <= n && CzyMoznaZapisac() ? TMTextGrid::esSimple
                                                                           : TMTextGrid::esNone;
}

// One handler adds, changes and deletes: the row tells a new rate from an existing one, and empty
// text on an existing rate deletes it.
void TFmQORFormularzKraju::GrStawkiAcceptText(int kolumna, int wiersz, const QString& tekst)
{
    TDmQORKraj& kraj = PodajKraj();
    const int n = kraj.PodajLiczbeStawek();
    if (kolumna != 0 || wiersz < 0 || wiersz > n || !CzyMoznaZapisac())
        return;
    const QString t = tekst.trimmed();
    // Brings the row count in line with the record. It has to run before PrzejdzDoStawki, because
    // the target row is clamped to that count.
    const auto pokaz = [this] {
        DostosujKontrolke(GrStawki);
        UstawStanKontrolek();
    };
    if (t.isEmpty()) {
        if (wiersz == n)
            return;
        kraj.UsunStawke(wiersz);
        pokaz();
        // The same row number now holds the next rate, or the entry row if the last rate was
        // deleted.
        PrzejdzDoStawki(wiersz);
        return;
    }
    // A missing parameter counts as zero. The outcome is passed to the conversion of the typed
    // text.
    const TMCfgParam* ulamkowe = Wykazy->PodajParametr(59, false);
    const int stawka = ZamienTekstNaStawkeVat(t, ulamkowe != nullptr && ulamkowe->GetAsInteger() != 0);
    // An unchanged rate must leave here, because the duplicate search below would find the row
    // itself and show the message.
    if (wiersz < n && kraj.PodajStawke(wiersz) == stawka)
        return;
    // A rate may occur once per country. A duplicate is refused before anything is written, so the
    // record stays as it was.
    for (int i = 0; i < n; ++i)
        if (kraj.PodajStawke(i) == stawka) {
            TxTools::MsgBox(formularz::Tekst(u"TxToolsMsgBox"_s, u"Lista zawiera już tę stawkę"_s),
                            formularz::Tekst(u"TxToolsMsgBox_00001"_s, u"Stawki VAT kraju"_s), 64);
            return;
        }
    if (wiersz == n) {
        kraj.DodajStawke(stawka);
        pokaz();
        // With three rates the new one is typed in row 3. The list then has four, and the cursor
        // goes to the new entry row 4, ready for the next rate.
        PrzejdzDoStawki(wiersz + 1);
        return;
    }
    // A change is a removal followed by an addition, so the rate need not return to its old row.
    // The loop below looks up where it ended and moves the cursor there.
    kraj.UsunStawke(wiersz);
    kraj.DodajStawke(stawka);
    pokaz();
    for (int i = 0; i < kraj.PodajLiczbeStawek(); ++i)
        if (kraj.PodajStawke(i) == stawka)
            PrzejdzDoStawki(i);
}

void TFmQORFormularzKraju::PrzejdzDoStawki(int wiersz)
{
    ZaznaczPoKroku(*GrStawki, [this, wiersz] { UstawWierszStawki(wiersz); });
}

void TFmQORFormularzKraju::UstawWierszStawki(int wiersz)
{
    // Row 7 in a grid of four rows becomes 3. The inner max keeps the upper bound at 0 for an
    // empty grid, as std::clamp requires it not to lie below the lower one.
    GrStawki->SetRow(std::clamp(wiersz, 0, std::max(0, GrStawki->GetRowCount() - 1)));
}
