/*
 * Builds and runs the contractor's edit window: a header and, below it, tabs for addresses,
 * general data, roles, logistics and production. Controls are registered with an action that shows
 * the record's value and, where they can be edited, one that takes the value back;
 * DostosujKontrolke and AkceptujKontrolke look these actions up and run them. The constructor
 * creates the controls, fills the lists, sets the defaults of a new contractor, and then registers
 * and connects. The role tabs follow the contractor's roles, and questions of rights go to a
 * separate rules object. Two helpers serve the window, a table model for producers' discounts and
 * an event filter that sizes the window.
 */
#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "contractors/ui/FmQORParametryKth.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/RegulyEdycjiKontrahenta.h"
#include "contractors/UslugiKontrahenta.h"
#include "contractors/ui/FmQORFormularzKontrahentaTeksty.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/DmQORListaElementow.h"
#include "framework/Liczby.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORMagazyn.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/WidocznoscZakladki.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPolaFiltrowane.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMetaObject>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

namespace FmQORFormularzKontrahenta_detail
{

// Producers as a discount grid shows them: the side's discount of each producer, then its name.
class TModelProducentow : public QAbstractTableModel
{
public:
    // Two models stand over one producer list, and dostawca chooses whose discounts this one shows
    // and changes. The window and the list are only referred to, so the model must be gone before
    // they are.
    TModelProducentow(QObject* rodzic, TFmQORFormularzKontrahenta& okno, TDmQORListaKontrahentow* lista,
                      bool dostawca)
        : QAbstractTableModel(rodzic), Okno(okno), L(lista), Dostawca(dostawca)
    {
    }
    // In a table a cell has no children, so a valid parent index gives no rows and no columns.
    int rowCount(const QModelIndex& rodzic) const override { return rodzic.isValid() ? 0 : L->PodajIlosc(); }
    int columnCount(const QModelIndex& rodzic) const override { return rodzic.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& indeks, int rola) const override
    {
        if (indeks.isValid() && indeks.column() == 0 && rola == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (!indeks.isValid() || (rola != Qt::DisplayRole && rola != Qt::EditRole))
            return {};
        // The window makes the text and is told whether it is meant for editing, so a cell and its
        // editor can show the same discount in different forms.
        if (indeks.column() == 0)
            return Okno.TekstRabatuProducenta(Dostawca, indeks.row(), rola == Qt::EditRole);
        // The list has one current position, shared by both models, and reading a name moves it.
        // Code that needs a certain producer has to set the position itself and not count on the
        // last one.
        L->UstawPozycje(indeks.row());
        return L->TekstKolumny(QStringLiteral("Nazwa"));
    }
    bool setData(const QModelIndex& indeks, const QVariant& wartosc, int rola) override
    {
        if (rola != Qt::EditRole || indeks.column() != 0)
            return false;
        // An error must not cross the grid's event: it is shown and the discount stays.
        try {
            Okno.AkceptujRabatProducenta(Dostawca, indeks.row(), wartosc.toString());
        } catch (const std::exception& blad) {
            EMException::ShowExceptionNow(blad);
        }
        // Sent after an error too, so that the cell goes back to the discount really held instead
        // of the rejected text.
        emit dataChanged(indeks, indeks);
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& indeks) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Rights are asked each time the view needs the flags, so a change of rights is followed
        // without rebuilding the model. The name column is never editable.
        if (indeks.column() == 0 && Okno.CzyMoznaModyfikowac())
            f |= Qt::ItemIsEditable;
        return f;
    }
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override
    {
        if (rola != Qt::DisplayRole || kierunek != Qt::Horizontal)
            return {};
        // Each side has translation keys of its own, although the texts given here are the same
        // for both.
        if (sekcja == 0)
            return Dostawca ? TekstKontrahenta("HdDostPrSections1Title_00001", "Rabat")
                            : TekstKontrahenta("HdProducSections1Title_00001", "Rabat");
        if (sekcja == 1)
            return Dostawca ? TekstKontrahenta("HdDostPrSections1Title_00002", "Producent")
                            : TekstKontrahenta("HdProducSections1Title_00002", "Producent");
        return {};
    }

private:
    TFmQORFormularzKontrahenta& Okno;
    TDmQORListaKontrahentow* L;
    bool Dostawca;
};

// The tabs fill the part of the window below the header, however wide the window is. At its first show,
// when its buttons are known, the window opens as wide as its status bar in one row if the screen allows
// it; on a narrower screen the buttons wrap onto further rows, which the height takes in.
class TRozmiarOkna : public QObject
{
public:
    // The window is the parent, so Qt deletes this object with it and nobody has to keep the
    // pointer. The filter returns false for every event, so the window and the area still handle
    // their events as usual.
    TRozmiarOkna(QWidget* okno, QWidget* obszar, QTabWidget* zakladki, TMStatusButtonBar* pasek,
                 QSize najmniej)
        : QObject(okno), Okno(okno), Obszar(obszar), Zakladki(zakladki), Pasek(pasek), Najmniej(najmniej)
    {
        obszar->setMinimumSize(najmniej);
        obszar->installEventFilter(this);
        okno->installEventFilter(this);
    }
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (obiekt == Obszar && zdarzenie->type() == QEvent::Resize) {
            // The tabs keep their own top edge and take all that is left below it: with the top at
            // 158 and an area 800 high they become 642 high.
            const int gora = Zakladki->y();
            Zakladki->setGeometry(0, gora, Obszar->width(), Obszar->height() - gora);
        } else if (obiekt == Okno && zdarzenie->type() == QEvent::Show && !Pokazane) {
            // The width is chosen at the first show only, so hiding and showing the window again
            // keeps the size the user gave it.
            Pokazane = true;
            const QMargins m = Okno->layout()->contentsMargins();
            // The smallest width wins over the screen. With no margins and a minimum of 724, a bar
            // that wants 1500 gets 1366 on a screen 1366 wide, but on a screen 700 wide the window
            // is still 724.
            const int szerokosc = std::max(Najmniej.width() + m.left() + m.right(),
                                           std::min(Pasek->sizeHint().width() + m.left() + m.right(),
                                                    Okno->screen()->availableGeometry().width()));
            Okno->resize(szerokosc, Okno->layout()->totalHeightForWidth(szerokosc));
        } else if (obiekt == Okno && zdarzenie->type() == QEvent::LayoutRequest && Pokazane) {
            // Buttons shown or hidden may add a row to the bar: the window grows by it rather than let the
            // bar cover the tabs' lower edge, as far as the screen allows.
            Okno->layout()->activate();
            const int wysokosc = std::min(Okno->layout()->totalHeightForWidth(Okno->width()),
                                          Okno->screen()->availableGeometry().height());
            // Only growth is applied here, so hiding a button does not undo a height set by the
            // user. Once the window has grown, a further layout request at the same width and
            // content finds nothing to add.
            if (wysokosc > Okno->height())
                Okno->resize(Okno->width(), wysokosc);
        }
        return false;
    }

private:
    QWidget* Okno;
    QWidget* Obszar;
    QTabWidget* Zakladki;
    TMStatusButtonBar* Pasek;
    QSize Najmniej;
    bool Pokazane = false;
};

} // namespace FmQORFormularzKontrahenta_detail

// The record has to outlive the window, because the destructor still reads it and clears marks on
// it.
TFmQORFormularzKontrahenta::TFmQORFormularzKontrahenta(QWidget* owner, TDmQORKontrahent* kontrahent)
    : TFmQORFormularzElementu(owner, kontrahent), Kontrahent(kontrahent),
      Reguly(std::make_unique<TRegulyEdycjiKontrahenta>(*kontrahent))
{
    setObjectName(QStringLiteral("FmQORFormularzKontrahenta"));
    QWidget* obszar = PodajObszar();
    UtworzNaglowek(obszar);
    PgCtrl = new QTabWidget(obszar);
    PgCtrl->setObjectName(QStringLiteral("PgCtrl"));
    PgCtrl->setGeometry(0, 158, 724, 714);
    // Neither the tabs nor their bar can hold the focus, so a click on a tab does not strand it
    // there; PgCtrlChange then leads it to a control of the page.
    PgCtrl->setFocusPolicy(Qt::NoFocus);
    PgCtrl->tabBar()->setFocusPolicy(Qt::NoFocus);
    const auto strona = [this](const char* nazwa, const char* tytul) {
        auto* s = new QWidget(PgCtrl);
        s->setObjectName(QString::fromLatin1(nazwa));
        PgCtrl->addTab(s, QString::fromUtf8(tytul));
        return s;
    };
    TsAdresy = strona("TsAdresy", "Adresy");
    TsOgolne = strona("TsOgolne", "Ogólne informacje");
    TsDostawca = strona("TsDostawca", "Dostawca");
    TsOdbiorca = strona("TsOdbiorca", "Odbiorca");
    TsProducent = strona("TsProducent", "Producent");
    TsSklep = strona("TsSklep", "Sklep");
    TsRabaty = strona("TsRabaty", "Rabaty");
    TsDaneLog = strona("TsDaneLog", "Dane logistyczne");
    TsProdukcja = strona("TsProdukcja", "Produkcja");
    UtworzStroneAdresy(TsAdresy);
    UtworzStroneOgolne(TsOgolne);
    UtworzStronyRol();
    UtworzStroneDaneLog(TsDaneLog);
    UtworzStroneProdukcja(TsProdukcja);
    PgFtp->tabBar()->setFocusPolicy(Qt::NoFocus);
    // Chosen before PowiazKontrolki connects the page signal, so opening the window does not start
    // the focus change of PgCtrlChange.
    PgCtrl->setCurrentWidget(TsOgolne);
    const QMargins m = layout()->contentsMargins();
    UlozStronyNaSzerokimEkranie(screen()->availableGeometry().width() - m.left() - m.right());
    const QSize najmniej = PodajNajmniejszyObszar();
    new FmQORFormularzKontrahenta_detail::TRozmiarOkna(this, obszar, PgCtrl, StatBar, najmniej);
    // A provisional size. The buttons are added only at the end of the constructor, and
    // TRozmiarOkna works out the final size at the first show, when they are known.
    resize(najmniej.width(), najmniej.height() + StatBar->sizeHint().height());

    PrzetlumaczTeksty();
    // True for no active account as well as for one: counts of 0 and 1 give true, 2 gives false.
    JednoKontoLoj = PodajLiczbeAktywnychKont() < 2;
    MagazynProdukcji = TDmQORWDBase::Utworz<TDmQORMagazyn>(nullptr, Wykazy);
    WypelnijListy();
    WypelnijFormyPlatnosci();
    UstawEdytoryRabatow();
    // The box has its state before PowiazKontrolki connects the controls, so setting it here does
    // not pass for an edit. PokazZakladki later reads it to decide about the customer tab.
    CbStalyKlient->setChecked(
        TUslugiKontrahenta::Biezace().KontaLojalnosciowe->CzyJestAktywneKontoLoj(*Kontrahent));
    // A QDateEdit always holds some date and has no empty state, so all six start from the same
    // fixed day.
    for (QDateEdit* d : {DtpDataUrodzenia, DtpDataUrodzeniaPodmiotu, DtpCzynnyPodatnikVat, DtpWykreslenieVat,
                         DtpCzynnyPodatnikUE, DtpCzynnyPodatnikNonUE})
        d->setDate(QDate(1980, 1, 1));
    // Both values are read before the defaults below are set, so they keep what the record came
    // with. For a new customer whose payer mark was off, BylPlatnikiemOdb stays false although the
    // record is then set to true.
    BylPlatnikiemOdb = Kontrahent->CzyOdbiorcaPlatnikiem();
    BylPlatnikiemDost = Kontrahent->CzyDostawcaPlatnikiem();
    if (Kontrahent->CzyNowy()) {
        if (Kontrahent->CzyOdbiorca())
            Kontrahent->UstawOdbiorcaPlatnikiem(true);
        if (Kontrahent->CzyDostawca())
            Kontrahent->UstawDostawcaPlatnikiem(true);
        const TQORUprawnienia prawa = Kontrahent->PodajBazeDanych()->GetUprawnienia();
        // With both rights the record keeps its own value. With 267 alone the person mark is set,
        // and with 266 alone or neither of them it is cleared.
        if (!(prawa.Contains(266) && prawa.Contains(267)))
            Kontrahent->UstawOsoba(prawa.Contains(267));
    }

    // Registration has to come before PowiazKontrolki, which walks the accept map once. A control
    // registered after that call is not connected by its loop.
    RejestrujNaglowek();
    RejestrujOgolne();
    RejestrujStatusy();
    RejestrujFtp(false);
    RejestrujFtp(true);
    RejestrujAdresy();
    RejestrujDaneLog();
    RejestrujProdukcje();
    RejestrujDostawce();
    RejestrujOdbiorce();
    RejestrujProducenta();
    RejestrujPlatnikow();
    RejestrujOsoby();
    RejestrujSklep();
    PowiazKontrolki();
    RejestrujKontaLoj();
    UtworzPrzyciski();
}

TFmQORFormularzKontrahenta::~TFmQORFormularzKontrahenta()
{
    // The grids are child widgets, which Qt destroys only after this body has ended, so they would
    // outlive the models deleted below. They are detached first.
    if (GrProducenci)
        GrProducenci->setModel(nullptr);
    if (GrDostProd)
        GrDostProd->setModel(nullptr);
    // The record must not keep the window's decisions, nor a forget mark of this edit.
    if (Kontrahent->ZgodyUdzielone == NoweZgody.get())
        Kontrahent->ZgodyUdzielone = nullptr;
    // Cleared in every case, while ZgodyUdzielone above is reset only if it still points to this
    // window's object, so a pointer that someone else has set survives.
    Kontrahent->ZapomnijPrzyZapisie = false;
    delete ModelProducentow;
    ModelProducentow = nullptr;
    delete ModelProducentowDost;
    ModelProducentowDost = nullptr;
}

void TFmQORFormularzKontrahenta::WypelnijListy()
{
    TUslugiFormularzaKontrahenta& uslugi = TUslugiFormularzaKontrahenta::Biezace();
    // The box and NumeryNaszychKont run in parallel, so an entry has to be added to both. Position
    // 0 means the default account and has an empty number, which is why the default account itself
    // is skipped. From the accounts A, B and C with A as the default, the numbers are empty, B, C.
    CbNaszeKonto->clear();
    NumeryNaszychKont.clear();
    CbNaszeKonto->addItem(TekstKontrahenta("CbNaszeKItemsAdd", "<używać domyślnego>"));
    NumeryNaszychKont.append(QString());
    for (const auto& konto : uslugi.KontaFirmy(Wykazy)) {
        if (konto.Domyslne)
            continue;
        CbNaszeKonto->addItem(konto.Numer.trimmed() + QStringLiteral(" / ") + konto.Bank.trimmed());
        NumeryNaszychKont.append(konto.Numer);
    }

    ListaProducentow = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, Wykazy);
    ListaProducentow->UstawRodzajListy(5);
    // Producers are searched by name only.
    ListaProducentow->PolaTekstowe->Wyczysc();
    ListaProducentow->PolaLiczbowe->Wyczysc();
    ListaProducentow->PolaTekstowe->Dodaj(QStringLiteral("Nazwa"),
                                          TekstKontrahenta("duceDostepneDodajDostrue", "Producent"));
    // Filters and sorting are set before WczytajProducentow, so they are already in place for the
    // load.
    ListaProducentow->UstawTylkoStali(false);
    ListaProducentow->UstawPoleSortowania(QStringLiteral("Nazwa"));
    ListaProducentow->UstawKierunekSortowania(true);
    WczytajProducentow();
    // An empty list has no row 0 to stand on.
    if (ListaProducentow->PodajIlosc() > 0)
        ListaProducentow->UstawPozycje(0);
    // Both models are made without a Qt parent, so nothing deletes them by itself; the destructor
    // of the window does it.
    ModelProducentow =
        new FmQORFormularzKontrahenta_detail::TModelProducentow(nullptr, *this, ListaProducentow.get(), false);
    ModelProducentowDost =
        new FmQORFormularzKontrahenta_detail::TModelProducentow(nullptr, *this, ListaProducentow.get(), true);
    GrDostProd->setModel(ModelProducentowDost);
    GrDostProd->setEnabled(true);
    LblDostProdRabOpis->setEnabled(true);
    // The supplier's grid always shows the producers, while the other one needs parameter 226.
    // Without it that grid gets no model, and it is disabled together with its label. Its model
    // object exists all the same.
    const bool rabatyProducenta = CzyParametr(226);
    if (rabatyProducenta)
        GrProducenci->setModel(ModelProducentow);
    GrProducenci->setEnabled(rabatyProducenta);
    LblProdOpis->setEnabled(rabatyProducenta);

    ListaSterownikowEDI.Wyczysc();
    const TQORListaSterownikow* sterowniki = Wykazy ? Wykazy->ListaSterownikow : nullptr;
    // Drivers are numbered from 1 in the order in which they are found, until a null ends the
    // loop. Number 0 stays free for the default entry added below.
    if (sterowniki)
        for (int n = 0; TQORSterownik* s = PodajSterownik(sterowniki, 4, n); ++n)
            ListaSterownikowEDI.Dodaj(s->Nazwa, n + 1);
    // The default entry is inserted after the sort, so it stays at the top whatever the drivers
    // are called. A position in the box therefore does not tell a driver's number, and a choice
    // has to be translated through this list.
    ListaSterownikowEDI.Sortuj();
    ListaSterownikowEDI.Wstaw(QStringLiteral("<domyślny wg ustawień EDI>"), 0, 0);
    // Both boxes are filled from the same list, so one position means the same driver in each of
    // them.
    for (QComboBox* cb : {CbSterownikEDI, CbEkspSterownikEDI}) {
        cb->clear();
        for (int i = 0; i < ListaSterownikowEDI.PodajIlosc(); ++i) {
            QString nazwa;
            ListaSterownikowEDI.PodajNazwe(i, nazwa);
            cb->addItem(nazwa);
        }
    }
}

// A control registered without an accept action is for display only: it gets no entry in
// FAkceptuj, so its value is not taken back and PowiazKontrolki does not connect it. Registering a
// control again replaces the show action, but an empty accept action does not remove an earlier
// one.
void TFmQORFormularzKontrahenta::Rejestruj(QWidget* kontrolka, TAkcja pokaz, TAkcja akceptuj)
{
    FPokaz.insert(kontrolka, std::move(pokaz));
    if (akceptuj)
        FAkceptuj.insert(kontrolka, std::move(akceptuj));
}

void TFmQORFormularzKontrahenta::PowiazKontrolki()
{
    // These boxes have no events of their own: they are taken with the whole window or by Enter.
    for (auto it = FAkceptuj.cbegin(); it != FAkceptuj.cend(); ++it)
        if (it.key() != CbAutoAktualizacja && it.key() != CbMetodaWprPozDokDost && it.key() != CbSprzBrutto)
            PowiazZmiane(it.key());
    const auto klik = [this](QToolButton* b, void (TFmQORFormularzKontrahenta::*obsluga)()) {
        PowiazPrzycisk(b, obsluga);
    };
    klik(SbKrajKontrahenta, &TFmQORFormularzKontrahenta::SbKrajKontrahentaClick);
    klik(SbKasujKrajKontrahenta, &TFmQORFormularzKontrahenta::SbKasujKrajKontrahentaClick);
    klik(SbDodajWojewodztwo, &TFmQORFormularzKontrahenta::SbDodajWojewodztwoClick);
    // The two buttons that add a province share one handler, while the two that remove it have a
    // handler each.
    klik(SbAdresyDodajWojew, &TFmQORFormularzKontrahenta::SbDodajWojewodztwoClick);
    klik(SbUsunWojewodztwo, &TFmQORFormularzKontrahenta::SbUsunWojewodztwoClick);
    klik(SbUstawKontoBankowe, &TFmQORFormularzKontrahenta::SbUstawKontoBankoweClick);
    klik(SbBank, &TFmQORFormularzKontrahenta::SbBankClick);
    klik(SbTypyOs, &TFmQORFormularzKontrahenta::SbTypyOsClick);
    klik(SbZgody, &TFmQORFormularzKontrahenta::SbZgodyClick);
    klik(SbPracownik, &TFmQORFormularzKontrahenta::SbPracownikClick);
    klik(SbPWD, &TFmQORFormularzKontrahenta::SbPWDClick);
    klik(SbEkspPWD, &TFmQORFormularzKontrahenta::SbEkspPWDClick);
    klik(SbDodajAdres, &TFmQORFormularzKontrahenta::SbDodajAdresClick);
    klik(SbUsunAdres, &TFmQORFormularzKontrahenta::SbUsunAdresClick);
    klik(SbAdresyUsunWojew, &TFmQORFormularzKontrahenta::SbAdresyUsunWojewClick);
    klik(SbDodajRodzWysylki, &TFmQORFormularzKontrahenta::SbDodajRodzWysylkiClick);
    klik(SbDodajKuriera, &TFmQORFormularzKontrahenta::SbDodajKurieraClick);
    klik(SbUsunRodzWysylki, &TFmQORFormularzKontrahenta::SbUsunRodzWysylkiClick);
    klik(SbUsunKuriera, &TFmQORFormularzKontrahenta::SbUsunKurieraClick);
    klik(SbMagazynProd, &TFmQORFormularzKontrahenta::SbMagazynProdClick);
    klik(SbKasujMagazynProd, &TFmQORFormularzKontrahenta::SbKasujMagazynProdClick);
    klik(SbTowaryDostawcy, &TFmQORFormularzKontrahenta::SbTowaryDostawcyClick);
    klik(SbTowaryOdbiorcy, &TFmQORFormularzKontrahenta::SbTowaryOdbiorcyClick);
    klik(SbTowaryProducenta, &TFmQORFormularzKontrahenta::SbTowaryProducentaClick);
    klik(SbFormularzStalegoKlienta, &TFmQORFormularzKontrahenta::SbFormularzStalegoKlientaClick);
    klik(SbParametryStKli, &TFmQORFormularzKontrahenta::SbParametryStKliClick);
    klik(SbDostPlatnika, &TFmQORFormularzKontrahenta::SbDostPlatnikaClick);
    klik(SbOdbPlatnika, &TFmQORFormularzKontrahenta::SbOdbPlatnikaClick);
    klik(SbMagazyn, &TFmQORFormularzKontrahenta::SbMagazynClick);
    klik(SbKasujMagazyn, &TFmQORFormularzKontrahenta::SbKasujMagazynClick);
    klik(SbKraj, &TFmQORFormularzKontrahenta::SbKrajClick);
    klik(SbKasujKraj, &TFmQORFormularzKontrahenta::SbKasujKrajClick);
    klik(SbCentralaDlaPelvino, &TFmQORFormularzKontrahenta::SbCentralaDlaPelvinoClick);
    klik(SbKasujCentralaDlaPelvino, &TFmQORFormularzKontrahenta::SbKasujCentralaDlaPelvinoClick);
    klik(SbUzytkownicy, &TFmQORFormularzKontrahenta::SbUzytkownicyClick);
    klik(SbOpiekunowie, &TFmQORFormularzKontrahenta::SbOpiekunowieClick);
    klik(SbTowRabStCena, &TFmQORFormularzKontrahenta::SbTowRabStCenaClick);
    PowiazCennik();
    connect(PgCtrl, &QTabWidget::currentChanged, this, [this] { PgCtrlChange(); });
    connect(PgFtp, &QTabWidget::currentChanged, this, [this] { PgFtpChange(); });
}

// --- rights ---

bool TFmQORFormularzKontrahenta::CzyMoznaZapisac()
{
    // The methods of this section only pass the question on to the rules object, so a change to a
    // right belongs there. Controls and models ask through them and so get the same answer.
    return Reguly->CzyMoznaZapisac();
}

bool TFmQORFormularzKontrahenta::CzyMoznaModyfikowac() const
{
    return Reguly->CzyMoznaModyfikowac();
}

bool TFmQORFormularzKontrahenta::CzyMoznaEdytowacPole(int grupa) const
{
    return Reguly->CzyMoznaEdytowacPole(grupa);
}

bool TFmQORFormularzKontrahenta::CzyMoznaEdytowacCzynnyPodatnikVat() const
{
    return Reguly->CzyMoznaEdytowacCzynnyPodatnikVat();
}

bool TFmQORFormularzKontrahenta::CzyMoznaEdytowacCzynnyPodatnikUE() const
{
    return Reguly->CzyMoznaEdytowacCzynnyPodatnikUE();
}

bool TFmQORFormularzKontrahenta::CzyMoznaEdytowacCzynnyPodatnikNonUE() const
{
    return Reguly->CzyMoznaEdytowacCzynnyPodatnikNonUE();
}

bool TFmQORFormularzKontrahenta::CzyMoznaEdytowacOsobeFizyczna() const
{
    return Reguly->CzyMoznaEdytowacOsobeFizyczna();
}

bool TFmQORFormularzKontrahenta::CzyMoznaEdytowacTypyOsob() const
{
    return Reguly->CzyMoznaEdytowacTypyOsob();
}

// --- frame ---

void TFmQORFormularzKontrahenta::PodajIkone(QString& obraz, QString& nakladka)
{
    obraz = QStringLiteral("Kontrahent");
    // A new record does not count as deleted, even if it is not active yet. In that case, and for
    // an active contractor, nakladka keeps the value the caller gave it.
    if (!Kontrahent->CzyNowy() && !Kontrahent->CzyAktywny())
        nakladka = QStringLiteral("ElementUsuniety");
}

void TFmQORFormularzKontrahenta::DostosujFormularz()
{
    if (Kontrahent->CzyNowy()) {
        setWindowTitle(TekstKontrahenta("str", "Nowy kontrahent"));
        return;
    }
    const QString poczatek = Kontrahent->CzyAktywny()
                                 ? TekstKontrahenta("str_00001", "Kontrahent [")
                                 : TekstKontrahenta("str_00002", "Usunięty kontrahent [");
    setWindowTitle(poczatek + QString::number(Kontrahent->PodajId()) + QStringLiteral("]"));
}

void TFmQORFormularzKontrahenta::DostosujWszystkieKontrolki()
{
    TFmQORFormularzElementu::DostosujWszystkieKontrolki();
    // The page of the active control comes to the front; a control of an FTP page leaves the page alone.
    QWidget* strona = TsOgolne;
    // Climbs from the active control towards the window until it meets a tab page. Qt keeps the
    // pages of a QTabWidget in an inner QStackedWidget, so a page is known by its parent being
    // such a stack and its grandparent the tab widget.
    for (QWidget* w = PodajAktywnaKontrolke(); w != nullptr && w != this; w = w->parentWidget()) {
        auto* stos = qobject_cast<QStackedWidget*>(w->parentWidget());
        auto* zakladki = stos ? qobject_cast<QTabWidget*>(stos->parentWidget()) : nullptr;
        if (zakladki == nullptr)
            continue;
        // The innermost tab widget decides. A page of PgCtrl is brought to the front, while a page
        // of another one, such as PgFtp, gives null and nothing is switched. If the climb finds no
        // page, as for a control in the header or with no active control, TsOgolne remains.
        strona = zakladki == PgCtrl ? w : nullptr;
        break;
    }
    if (strona != nullptr) {
        // The signal is held back because PgCtrlChange would move the focus away from the control
        // whose page is being shown.
        const QSignalBlocker blokada(PgCtrl);
        PgCtrl->setCurrentWidget(strona);
    }
}

void TFmQORFormularzKontrahenta::AkceptujWszystkieKontrolki()
{
    // A name still being typed into the persons' grid is taken too, and a shop parameter chosen but not left.
    ZatwierdzEdycjeOsoby();
    // The panel need not exist. Its pending choice is taken before the base class runs, so it is
    // not missed when the whole window is accepted.
    if (PanelParametrow != nullptr)
        PanelParametrow->Akceptuj();
    TFmQORFormularzElementu::AkceptujWszystkieKontrolki();
}

void TFmQORFormularzKontrahenta::AkceptujKontrolke(QWidget* kontrolka)
{
    // A disabled control shows what the record holds and takes nothing back.
    if (auto it = FAkceptuj.constFind(kontrolka); it != FAkceptuj.cend() && kontrolka->isEnabled())
        (*it)();
    // Called whether or not an action was run, so controls without one and disabled controls still
    // get the handling of the base class.
    TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
}

void TFmQORFormularzKontrahenta::DostosujKontrolke(QWidget* kontrolka)
{
    // Unlike accepting, showing does not ask whether the control is enabled, since a disabled one
    // must display the record's value too.
    if (auto it = FPokaz.constFind(kontrolka); it != FPokaz.cend())
        (*it)();
    TFmQORFormularzElementu::DostosujKontrolke(kontrolka);
}

void TFmQORFormularzKontrahenta::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    // These two amounts are kept as texts, under the descriptions 68 and 69, and are turned into
    // amounts only for display. Stored as 12.50 or 12,50, a cost is read as 12,50 either way. An
    // empty text, or one that is no amount, gives an empty field and no error.
    if (kontrolka == MEdKosztDostawy || kontrolka == MEdKosztPobrania) {
        QString opis = Kontrahent->PodajOpis(kontrolka == MEdKosztDostawy ? 68 : 69).trimmed();
        tekst.clear();
        if (!opis.isEmpty()) {
            // Either separator may have been stored; the amount rule reads both.
            opis.replace(QLatin1Char('.'), QLatin1Char(','));
            try {
                tekst = FormatujKwote(doWyswietlenia, ZamienTekstNaKwote(opis));
            } catch (const std::exception&) {
                tekst.clear();
            }
        }
    }
    TFmQORFormularzElementu::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmQORFormularzKontrahenta::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // A picker moves on only when it took a value and the key was a plain Enter.
    const auto kliknij = [&](QToolButton* przycisk) { przejdzDalej = KliknijPrzycisk(przycisk) && !ctrl; };
    // This call comes first, and when it reports the key as handled none of the rules below may
    // act on it as well.
    if (ObsluzEnterKontLoj(kontrolka, przejdzDalej, ctrl))
        return;
    if (kontrolka == GrOsoby) {
        PrzejdzDoNastepnejOsoby();
        // Enter inside the persons' grid goes to the next person, so the window must not move the
        // focus to another control.
        przejdzDalej = false;
    } else if (kontrolka == EdTypyOs)
        kliknij(SbTypyOs);
    else if (kontrolka == EdMagazynProd && CzyMoznaModyfikowac())
        kliknij(SbMagazynProd);
    else if (kontrolka == EdKrajKontrahenta && CzyMoznaEdytowacPole(3))
        kliknij(SbKrajKontrahenta);
    else if (kontrolka == EdBank)
        kliknij(SbBank);
    else if (kontrolka == EdMagazyn)
        kliknij(SbMagazyn);
    else if (kontrolka == EdKraj)
        kliknij(SbKraj);
    else if (kontrolka == EdCentralaDlaPelvino && CzyMoznaModyfikowac())
        kliknij(SbCentralaDlaPelvino);
    else if (kontrolka == EdKonto)
        kliknij(SbUstawKontoBankowe);
    else
        TFmQORFormularzElementu::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORFormularzKontrahenta::ZapiszParametry(QList<int>& lista)
{
    // Emptied first, so the list ends up with exactly one number, the width of the widget that
    // holds the producers' grid, whatever the caller passed in.
    lista.clear();
    lista.append(GrProducenci->parentWidget()->width());
}

void TFmQORFormularzKontrahenta::PokazStroneOdbiorcy()
{
    // PokazZakladki hides this tab when the contractor is no customer and the regular client box
    // is clear; a hidden page is not opened from here.
    if (!PgCtrl->isTabVisible(PgCtrl->indexOf(TsOdbiorca)))
        return;
    {
        // The switch is made without its signal and PgCtrlChange is called by hand, so the focus
        // change is requested exactly once. That holds even if the page was already in front, when
        // Qt would send no signal.
        const QSignalBlocker blokada(PgCtrl);
        PgCtrl->setCurrentWidget(TsOdbiorca);
    }
    PgCtrlChange();
}

void TFmQORFormularzKontrahenta::PgCtrlChange()
{
    // Posted, so the page change finishes before the focus moves.
    QMetaObject::invokeMethod(
        this, [this] { UstawFokusNaStronie(); }, Qt::QueuedConnection);
}

void TFmQORFormularzKontrahenta::UstawFokusNaStronie()
{
    // The control states are refreshed only if the call reports success; otherwise the page change
    // leaves them as they were.
    if (PokazPierwszaKontrolkeStrony(PgCtrl->currentWidget()))
        UstawStanKontrolek();
}

void TFmQORFormularzKontrahenta::PgFtpChange()
{
    UstawStanKontrolek();
}

void TFmQORFormularzKontrahenta::PokazZakladki()
{
    const auto widoczna = [this](QWidget* strona, bool tak) {
        UstawWidocznoscZakladki(*PgCtrl, PgCtrl->indexOf(strona), tak);
    };
    const bool odbiorca = Kontrahent->CzyOdbiorca();
    widoczna(TsDostawca, Kontrahent->CzyDostawca());
    // Read from the box and not from the record, so a tick counts the next time the tabs are set,
    // before any save. A contractor who is no customer but has the box ticked gets TsOdbiorca and
    // not TsRabaty, which needs both the role and an individual price list.
    widoczna(TsOdbiorca, odbiorca || CbStalyKlient->isChecked());
    widoczna(TsRabaty, odbiorca && CzyCennikIndywidualny());
    widoczna(TsSklep, Kontrahent->CzySklep());
    widoczna(TsProducent, Kontrahent->CzyProducent());
    widoczna(TsProdukcja, true);
    PokazPrzyciskiRol();
}

void TFmQORFormularzKontrahenta::PokazStrone(QWidget* strona)
{
    // Goes through the registered controls only. isAncestorOf finds them at any depth, so those
    // inside panels or inner tabs of the page are redrawn too.
    for (auto it = FPokaz.cbegin(); it != FPokaz.cend(); ++it)
        if (strona->isAncestorOf(it.key()))
            Pokaz(it.key());
}

bool TFmQORFormularzKontrahenta::CzyOsobaBezNIP() const
{
    // The answer comes from the boxes as they stand in the window, accepted or not. With CbSklep
    // ticked and the NIP empty it is true; ticking CbProducent as well makes it false.
    const bool ktos = CbStalyKlient->isChecked() || CbSklep->isChecked() || CbPracownik->isChecked() ||
                      CbOsobaFizyczna->isChecked();
    // Blanks typed as a NIP count as a NIP: the defaults follow what the field holds.
    return ktos && EdNIP->text().isEmpty() && !CbProducent->isChecked();
}

void TFmQORFormularzKontrahenta::PrzetlumaczTeksty()
{
    PrzetlumaczKontrolkiKontrahenta(this);
    // Each pair joins the name of a button with the key of its text, so a renamed button has to be
    // renamed here too.
    PrzetlumaczPrzyciski(QStringLiteral("QorWyDok_FQorFmKo"), {{"OK", "StatBarButtons1Text_00001"},
                                                               {"Anuluj", "StatBarButtons1Text_00002"},
                                                               {"PrevCtrl", "StatBarButtons1Text_00003"},
                                                               {"NextCtrl", "StatBarButtons1Text_00004"},
                                                               {"Enter", "StatBarButtons1Text_00005"},
                                                               {"CtrlEnter", "StatBarButtons1Text_00006"}});
}

void TFmQORFormularzKontrahenta::Zarejestruj()
{
    // Has to run before a contractor's window is opened through the record class, which knows only
    // the TOknoKontrahenta interface and gets the window from this function. The caller owns the
    // returned window; it is made without a parent widget, so no Qt parent deletes it a second
    // time. The second argument is not used.
    TDmQORKontrahent::ZarejestrujOkno(
        [](TDmQORKontrahent& kontrahent, bool) -> std::unique_ptr<TOknoKontrahenta> {
            return std::make_unique<TFmQORFormularzKontrahenta>(nullptr, &kontrahent);
        });
}
