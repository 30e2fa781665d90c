#include "app/ui/frm_main.h"

#include "app/DziennikPracy.h"
#include "app/KodyWyjscia.h"
#include "app/engine/OpcjeUruchomienia.h"
#include "app/engine/QorAktual.h"
#include "app/ui/FmFKInfo.h"
#include "app/ui/LProgressView.h"
#include "app/ui/MapaPol.h"
#include "app/ui/OpcjaOkna.h"
#include "app/ui/frm_progress.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/ui/RejestryPubliczneOkna.h"
#include "dialogs/ui/UslugiPocztyDialogow.h"
#include "documents/UslugiPartiiMagazynowych.h"
#include "exchange/SterownikEdiStd.h"
#include "goods/DmQORListaMagazynow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MExeVersion.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFile.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/ui/MExceptionDialog.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/DmQORDBGraphEnvResources.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBazaZajeta.h"
#include "platform/qordb/QORCzekanieNaZapis.h"
#include "platform/qordb/QORLogowanieNieudane.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace frm_main_detail
{

const QString Akcja = u"IMPKON"_s;

using namespace MapaPol;

// Older settings wrote two-digit field codes.
void TrzyCyfry(QStringList& mapa)
{
    for (QString& wpis : mapa)
        if (wpis.size() >= 3 && !wpis.at(2).isDigit())
            wpis.prepend(u'0');
}

// Why the batch input cannot be read as a file; empty for a regular file (a link counts as its target).
// A FIFO or a device would hold the run forever or read endlessly.
QString BladPlikuWsadowego(const QString& sciezka)
{
    struct stat dane {};
    if (sciezka.isEmpty())
        return u"Nie podano pliku importu"_s;
    if (::stat(QFile::encodeName(sciezka).constData(), &dane) != 0)
        return u"Wskazany plik nie istnieje"_s;
    if (S_ISREG(dane.st_mode))
        return {};
    if (S_ISDIR(dane.st_mode))
        return u"Wskazany plik jest katalogiem"_s;
    if (S_ISFIFO(dane.st_mode))
        return u"Wskazany plik jest potokiem (FIFO)"_s;
    if (S_ISCHR(dane.st_mode) || S_ISBLK(dane.st_mode))
        return u"Wskazany plik jest urządzeniem"_s;
    if (S_ISSOCK(dane.st_mode))
        return u"Wskazany plik jest gniazdem"_s;
    return u"Wskazany plik nie jest zwykłym plikiem"_s;
}

QString TekstBledu(const std::exception& blad)
{
    if (auto* m = dynamic_cast<const EMException*>(&blad))
        return m->MacMessage();
    return QString::fromUtf8(blad.what());
}

} // namespace frm_main_detail

using namespace frm_main_detail;

Tfrm_main::Tfrm_main(const QStringList& argumenty, const QString& katalogProgramu, QWidget* owner)
    : QMainWindow(owner),
      FKatalogProgramu(katalogProgramu.isEmpty() ? TDziennikPracy::KatalogDomyslny() : katalogProgramu)
{
    ZbudujOkno();
    frm_progress = new Tfrm_progress(this);
    TimerUkryj = new QTimer(this);
    TimerUkryj->setObjectName(u"TimerUkryj"_s);
    TimerUkryj->setInterval(50);
    connect(TimerUkryj, &QTimer::timeout, this, [this] { TimerUkryjTimer(); });
    MExceptionDialog = new TMExceptionDialog(this);
    MExceptionDialog->setObjectName(u"MExceptionDialog"_s);
    ZbudujTabeleOpcji();

    TDmQORDBGraphEnvResources::CreateGlobalResources();
    TQORBazaDanych::ZastosujNowyWygladKontrolek(this, 1);
    ZamykanieBezPytania = false;
    BazaDanych = std::make_unique<TQORBazaDanych>(26, TMExeVersion::GetFileVersion(), 0);
    // Refused log-ins and the connection's own messages belong in the run log; never with a password.
    BazaDanych->UstawObslugeLogu([this](const QString& tekst) { PokazKomunikat(tekst, {}, -1); });
    WczytajParametryWywolania(argumenty);
    FormCreate();
}

Tfrm_main::~Tfrm_main()
{
    TDmQORDBGraphEnvResources::DestroyGlobalResources();
    PlikParametrowOdczyt.reset();
    ZwolnijPolaczenie();
    BazaDanych.reset();
    PlikLogu.reset();
    if (FObslugaMsgBox) {
        TxTools::UstawObslugeMsgBox(FPoprzedniaObsluga);
        TQORCzekanieNaZapis::UstawDlaGlownegoWatku(FPoprzedniObserwatorCzekania);
    }
}

bool Tfrm_main::ZwolnijPolaczenie()
{
    // The list is built on the configuration module, so it goes first; both before the connection they use.
    ListaMagazynow.reset();
    if (UslugiPartii) {
        UstawUslugiPartii(nullptr);
        UslugiPartii.reset();
    }
    TUslugiPocztyDialogow::UstawWykazy(nullptr);
    Wykazy.reset();
    return !BazaDanych || BazaDanych->Odlacz();
}

void Tfrm_main::FormCreate()
{
    BuforTowarowWczytany = false;
    // From here on, an exception a handler lets escape is shown and the window goes on.
    MExceptionDialog->SetUsed(true);
}

void Tfrm_main::WczytajParametryWywolania(const QStringList& argumenty)
{
    PlikLogu = std::make_unique<TDziennikPracy>(FKatalogProgramu);
    Wywolanie = TParametryWywolania::Wczytaj(argumenty);
    if (Wywolanie.TrybWsadowy && !FObslugaMsgBox) {
        // Unattended, nobody can answer a box: whatever a module would show goes to the run log, and the
        // box's default button answers it.
        FPoprzedniaObsluga =
            TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString&, int flagi) {
                PokazKomunikat(tekst, {}, -1);
                return TxTools::DomyslnaOdpowiedz(flagi);
            });
        FObslugaMsgBox = true;
        FPoprzedniObserwatorCzekania = TQORCzekanieNaZapis::UstawDlaGlownegoWatku(nullptr);
    }
}

int Tfrm_main::PokazKomunikat(const QString& tekst, const QString& tytul, int flagi)
{
    int odpowiedz = 0;
    if (!Wywolanie.TrybWsadowy && flagi != -1)
        odpowiedz = TxTools::MsgBox(tekst, tytul, flagi);
    if (PlikLogu)
        PlikLogu->Dopisz(tekst);
    return Wywolanie.TrybWsadowy ? 0 : odpowiedz;
}

void Tfrm_main::PokazBlad(const std::exception& blad)
{
    PokazKomunikat(TekstBledu(blad), u"BŁĄD"_s, -1);
    if (!Wywolanie.TrybWsadowy)
        EMException::ShowExceptionNow(blad);
}

void Tfrm_main::ZamknijSam(int kodWyjscia)
{
    ZamykanieBezPytania = true;
    FKodWyjscia = kodWyjscia;
    // A close asked for during the first show takes effect once the show has returned.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void Tfrm_main::showEvent(QShowEvent* zdarzenie)
{
    QMainWindow::showEvent(zdarzenie);
    if (FPokazano)
        return;
    FPokazano = true;
    FormShow();
}

void Tfrm_main::Polacz()
{
    if (Wywolanie.WywolanieBaza.isEmpty() && Wywolanie.WywolanieId.isEmpty())
        BazaDanych->Polacz(BazaDanych->WczytajDomyslnePolaczenie(), 3, QString(), QString(), true);
    else if (!Wywolanie.TrybWsadowy && Wywolanie.WywolanieHaslo.isEmpty() && !Wywolanie.WywolanieId.isEmpty())
        // Someone is there to type the password the line does not give: the log-in window opens on the
        // line's database and user.
        BazaDanych->Polacz(Wywolanie.WywolanieBaza.isEmpty() ? BazaDanych->WczytajDomyslnePolaczenie()
                                                             : Wywolanie.WywolanieBaza,
                           3, Wywolanie.WywolanieId, QString(), true);
    else
        BazaDanych->PolaczBezOkna(Wywolanie.WywolanieBaza, Wywolanie.WywolanieId, Wywolanie.WywolanieHaslo,
                                  true);
}

void Tfrm_main::Przygotuj()
{
    Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, PodajWbudowaneSterowniki(), BazaDanych.get());
    Wykazy->WczytajWszystkieGrupy();
    TRejestryPubliczneOkna::Zainstaluj(Wykazy.get());
    TUslugiPocztyDialogow::UstawWykazy(Wykazy.get());
    UslugiPartii = std::make_unique<TUslugiPartiiMagazynowych>(Wykazy.get());
    UstawUslugiPartii(UslugiPartii.get());
    UnikalnoscNIP = Wykazy->PodajParametr(45)->GetAsInteger() != 0;
    // Both only show the database's settings.
    cb_unikalnoscNIP->setChecked(UnikalnoscNIP);
    cb_unikalnoscNIP->setEnabled(false);
    CBPoprawnoscNIP->setCurrentIndex(Wykazy->PodajParametr(46)->GetAsInteger());
    MapaPolTow.clear();
    MapaPolKontr.clear();
    OpisyStawekVAT.clear();
    ListaMagazynow = TDmQORWDBase::Utworz<TDmQORListaMagazynow>(nullptr, false, Wykazy.get());
    ListaMagazynow->Wczytaj();
    if (Wykazy->CzyCentrala()) {
        JestSklepInternetowy = CzySklepInternetowy();
    } else {
        cb_AutoCKU->setChecked(false);
        cb_AutoCKU->setEnabled(false);
        JestSklepInternetowy = CzySklepShoperSkonfigurowany();
    }
    StratyMiesaWgSprzedazy = Wykazy->PodajParametr(79)->GetAsInteger();
    setWindowTitle(u"Import/Eksport bazy towarów/kontrahentów ("_s + BazaDanych->GetNazwaBazy() + u')');
    // Rising precedence: built-in defaults, the defaults file, the database's group.
    UstawOpcjeDomyslne();
    const bool zPliku = WczytajPlikDomyslny();
    const bool zBazy = WczytajOpcjeZBazy();
    PoprawMapyPol();
    LogujZrodloOpcji(zPliku, zBazy);
}

void Tfrm_main::PoprawMapyPol()
{
    if (TypPlikuTow != 0) {
        TrzyCyfry(MapaPolTow);
        if (!JestKod(MapaPolTow, 1) && RBPominTowarBezNazwy->isChecked())
            RBDodajTowarZNazwaAuto->setChecked(true);
        if (!JestKod(MapaPolTow, 78))
            RBTowaryWszystkie->setChecked(true);
    } else if (PolaPlikuTow.GetCount() > 78 && PolaPlikuTow.GetValues(78) == 0) {
        RBTowaryWszystkie->setChecked(true);
    }
    if (TypPlikuKontr != 0) {
        TrzyCyfry(MapaPolKontr);
        if (!JestKod(MapaPolKontr, 46))
            RBKontrahenciWszyscy->setChecked(true);
    } else if (PolaPlikuKontr.GetCount() > 46 && PolaPlikuKontr.GetValues(46) == 0) {
        RBKontrahenciWszyscy->setChecked(true);
    }
}

void Tfrm_main::LogujPoczatek()
{
    if (PlikLogu)
        PlikLogu->DopiszNaglowek();
}

void Tfrm_main::FormShow()
{
    ZamykanieBezPytania = true;
    // Every line of this start follows its own header, a refused log-in's and a failed start's too: read
    // after the lines of the run before, they would pass for that run's.
    LogujPoczatek();
    bool bladStartu = false;
    bool nieudanyZapis = false;
    try {
        Polacz();
        if (!BazaDanych->GetPolaczenieAktywne()) {
            ZamknijSam(KodOdmowaPolaczenia);
            return;
        }
        ZamykanieBezPytania = false;
        Przygotuj();
    } catch (const std::exception& blad) {
        ZamykanieBezPytania = true;
        bladStartu = true;
        nieudanyZapis = EQORBazaZajeta::Czy(blad) || EQORLogowanieNieudane::Czy(blad);
        PokazBlad(blad);
    }
    const bool polaczono = BazaDanych->GetPolaczenieAktywne();
    if (!polaczono) {
        // The log-in was not refused: another program kept the database locked while the session was
        // written, or the database took no write at all; the same run may start again once that is over.
        ZamknijSam(nieudanyZapis ? KodBladPrzebiegu : KodOdmowaPolaczenia);
        return;
    }
    if (Wywolanie.TrybWsadowy) {
        // An unattended run must not go on from a half-made start, nor wait for anyone.
        if (bladStartu)
            ZamknijSam(KodBladPrzebiegu);
        else
            StartWsadowy();
        return;
    }
    PokazKomunikat(u"Uruchomiono ręcznie. Baza=%1;  Id=%2"_s.arg(BazaDanych->GetNazwaBazy(),
                                                                 BazaDanych->GetIdUzytkownika()),
                   {}, -1);
}

void Tfrm_main::StartWsadowy()
{
    PokazKomunikat(Wywolanie.ParametryBezHasla(), {}, 0);
    const QString blad = Wywolanie.WywolanieTypAkcji.toUpper() != Akcja
                             ? u"Nieznany typ akcji"_s
                             : BladPlikuWsadowego(Wywolanie.WywolaniePlik);
    if (!blad.isEmpty()) {
        PokazKomunikat(blad, {}, 0);
        ZamknijSam(KodBlednaAkcjaLubPlik);
        return;
    }
    TimerUkryj->start();
}

void Tfrm_main::TimerUkryjTimer()
{
    if (!isVisible())
        return;
    TimerUkryj->stop();
    hide();
    int kod = KodSukces;
    if (Wywolanie.WywolanieTypAkcji.toUpper() == Akcja) {
        NazwaPlikuImportuKontr = Wywolanie.WywolaniePlik;
        kod = ImportujKontrahentow();
    }
    // The run's records are committed by now: a session whose end could not be written (another program kept
    // the database locked) leaves a warning in the run log, not a failed run.
    ZwolnijPolaczenie();
    ZamknijSam(kod);
}

void Tfrm_main::FormCloseQuery(bool& CanClose)
{
    if (ZamykanieBezPytania) {
        CanClose = true;
        return;
    }
    CanClose =
        TxTools::MsgBox(u"Czy na pewno chcesz zamknąć program ?"_s, windowTitle(),
                        TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) == TxTools::idYes;
    if (CanClose)
        ZapiszOpcjeWBazie();
}

void Tfrm_main::closeEvent(QCloseEvent* zdarzenie)
{
    bool mozna = true;
    try {
        FormCloseQuery(mozna);
    } catch (const std::exception& blad) {
        // The options were not saved: the window stays, so nothing is lost unseen.
        mozna = false;
        PokazBlad(blad);
    }
    if (!mozna) {
        zdarzenie->ignore();
        return;
    }
    zdarzenie->accept();
    if (FPokazano && !Wywolanie.TrybWsadowy)
        ZapiszPolozenie();
    if (FKoniecAplikacji)
        QCoreApplication::exit(FKodWyjscia);
}

bool Tfrm_main::CzySklepShoperSkonfigurowany()
{
    try {
        // The configuration module knows whether the shop's connection data are all set; the password's
        // value goes nowhere.
        return Wykazy && Wykazy->CzyKonfiguracjaShoperKompletna();
    } catch (...) {
        return false;
    }
}

bool Tfrm_main::CzySklepInternetowy()
{
    if (CzySklepShoperSkonfigurowany())
        return true;
    try {
        const std::optional<QString> wartosc =
            BazaDanych->WczytajWartoscKonfiguracji(u"ReplTow"_s, u"WysylacNaSklepInternetowy"_s);
        return wartosc && wartosc->trimmed().toInt() > 0;
    } catch (...) {
        return false;
    }
}

// --- commands ---------------------------------------------------------------------------------------------

void Tfrm_main::ImportKontrMenuClick()
{
    ImportujKontrahentow();
}

int Tfrm_main::ImportujKontrahentow()
{
    if (!SprawdzStrukturePliku(RekordKontrahenta, TypPlikuKontr, SeparatorKontr, MapaPolKontr))
        return KodBladPrzebiegu;
    BiezacyKwalifikator = KwalifikatorTekstuKontr;
    BiezacyOdLinii = OdLiniiKontr;
    BiezacyDoLinii = DoLiniiKontr;
    BiezacyPlType = PlTypeKontr;
    const bool wsadowy = Wywolanie.TrybWsadowy != 0;
    return Uruchom(
        [&](TQorAktual& praca) {
            return wsadowy ? praca.OtworzPodanyPlikImportu(TypPlikuKontr, RekordKontrahenta,
                                                           NazwaPlikuImportuKontr)
                           : praca.OtworzPlikImportuKontrahentow(TypPlikuKontr);
        },
        [&](TQorAktual& praca) {
            praca.UruchomImport(RekordKontrahenta, TypPlikuKontr, SeparatorKontr, MapaPolKontr, wsadowy, {});
        });
}

bool Tfrm_main::SprawdzStrukturePliku(int rodzajRekordu, int typPliku, const QString& separator,
                                      const QStringList& mapaPol)
{
    if (typPliku == TQorAktual::PlikWlasny)
        return true;
    QString blad;
    if (mapaPol.isEmpty()) {
        blad = u"Nie zdefiniowano listy pól"_s;
    } else if (typPliku == TQorAktual::PlikZSeparatorem && separator.isEmpty()) {
        blad = u"Nie zdefiniowano separatora"_s;
    } else if (typPliku == TQorAktual::PlikStalejSzerokosci || typPliku == TQorAktual::PlikDbf) {
        for (const QString& wpis : mapaPol)
            if (wpis.mid(3).trimmed().isEmpty()) {
                blad = typPliku == TQorAktual::PlikDbf ? u"Nie zdefiniowano nazwy pola"_s
                                                       : u"Nie zdefiniowano szerokości pola"_s;
                break;
            }
    }
    if (blad.isEmpty() && rodzajRekordu == RekordTowaru && JestKod(mapaPol, PoleStawkaVat))
        for (const QString& opis : OpisyStawekVAT)
            if (opis.mid(2, 15).trimmed().isEmpty()) {
                blad = u"Nie zdefiniowano opisu stawki VAT"_s;
                break;
            }
    if (blad.isEmpty())
        return true;
    // Unattended, the refusal goes to the run log only.
    PokazKomunikat(blad, u"BŁĄD"_s, TxTools::mbOK);
    return false;
}

// --- what a run needs of the window ---------------------------------------------------------------------

int Tfrm_main::Pytanie(const QString& tekst, const QString& tytul, int flagi)
{
    // Unattended, the run logs its own message: the box's default button answers without a second line.
    if (Wywolanie.TrybWsadowy)
        return TxTools::DomyslnaOdpowiedz(flagi);
    return TxTools::MsgBox(tekst, tytul, flagi);
}

void Tfrm_main::Komunikat(int nr, const QString& tekst, int wartosc, int stan)
{
    frm_progress->tlp->AddMessage(nr, tekst, stan, wartosc);
}

void Tfrm_main::Dziennik(const QString& tekst)
{
    if (PlikLogu)
        PlikLogu->Dopisz(tekst);
}

QString Tfrm_main::WybierzPlik(bool doZapisu, const QString& filtr, const QString& katalog,
                               const QString& nazwa)
{
    return Wybierz(doZapisu, filtr, katalog, nazwa);
}

void Tfrm_main::Czekaj(TQorAktual& praca, const QString& tytul)
{
    frm_progress->Pokaz(praca, tytul, Wywolanie.TrybWsadowy != 0);
}
