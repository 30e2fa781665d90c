// Lifecycle of the configuration module and the helpers it owns.

#include "config/DmQORWDWykazy.h"

#include "config/QORKontrolaCentralna.h"
#include "config/QORListaSterownikow.h"
#include "config/QORUstawieniaTypowDokEDI_QorEDI.h"
#include "config/QORUstawieniaTypowDokEDI_Qorvana.h"
#include "config/FormyPlatnosci.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QSettings>

namespace DmQORWDWykazy_detail
{

// The head-office control and the EDI document-type settings are this module's own; every other helper is
// registered by the module it belongs to.
template <class T>
TDmQORWDWykazy::TRejestracjaPomocnika Wlasny(std::function<T*(TDmQORWDWykazy&)> utworz,
                                             std::function<void(T&, TDmQORWDWykazy&)> wczytaj)
{
    TDmQORWDWykazy::TRejestracjaPomocnika r;
    r.Utworz = [utworz](TDmQORWDWykazy& w) -> void* { return utworz(w); };
    r.Odswiez = [wczytaj](void* p, TDmQORWDWykazy& w) { wczytaj(*static_cast<T*>(p), w); };
    r.Usun = [](void* p) { delete static_cast<T*>(p); };
    return r;
}

template <class T>
TDmQORWDWykazy::TRejestracjaPomocnika UstawieniaEdi()
{
    auto r = Wlasny<T>([](TDmQORWDWykazy&) { return new T; },
                       [](T& u, TDmQORWDWykazy& w) { u.WczytajUstawienia(w); });
    r.Wczytaj = r.Odswiez;
    return r;
}

struct TRejestr {
    TRejestr()
    {
        // Made in reset state with the module and loaded by each reload of the groups.
        Pomocnicy[pwKontrolaCentralna] = Wlasny<TQORKontrolaCentralna>(
            [](TDmQORWDWykazy& w) { return new TQORKontrolaCentralna(&w); },
            [](TQORKontrolaCentralna& k, TDmQORWDWykazy&) { k.Wczytaj(); });
        Pomocnicy[pwUstawieniaTypowDokQorvana] = UstawieniaEdi<TQORUstawieniaTypowDokEDI_Qorvana>();
        Pomocnicy[pwUstawieniaTypowDokQorEDI] = UstawieniaEdi<TQORUstawieniaTypowDokEDI_QorEDI>();
    }
    QMutex Blokada;
    std::array<TDmQORWDWykazy::TRejestracjaPomocnika, LiczbaPomocnikowWykazow> Pomocnicy;
    std::function<void()> ZerujAsortymenty;
    std::function<void()> ZwolnijAsortymenty;
};

TRejestr& Rejestr()
{
    static TRejestr rejestr;
    return rejestr;
}

const char* const NazwyPomocnikow[LiczbaPomocnikowWykazow] = {
    "kontrola centralna",
    "ustawienia typów dokumentów EDI",
    "ustawienia typów dokumentów QorEDI",
    "etykiety",
    "kontrahent",
    "lista stałych klientów",
    "lista kontrahentów",
    "lista kontrahentów produkcji",
    "lista magazynów",
    "formy płatności",
    "lista asortymentów",
    "lista krajów",
    "lista jednostek miary",
    "obiekt dodatkowy",
    "numeracja dokumentów",
    "drukarka",
    "inwentaryzator",
    "ustawienia etykiet",
    "bufory stanów magazynowych",
    "dane logistyczne",
    "dane województw",
    "schowek uprawnień",
};

// The role of the installation is set where the installation is set up, with the chain it belongs to.
TDmQORWDWykazy::TRolaInstalacji WczytajRole()
{
    TDmQORWDWykazy::TRolaInstalacji rola;
    auto ustawienia = Ustawienia::Instalacji();
    ustawienia->beginGroup(QStringLiteral("Instalacja"));
    rola.Centrala = ustawienia->value(QStringLiteral("CentralaSieci"), false).toBool();
    rola.LiczbaSklepow = qMax(0, ustawienia->value(QStringLiteral("LiczbaSklepowSieci"), 0).toInt());
    // Remote price management is the way of a database that is no chain's head office.
    rola.ZdalneZarzadzanieCenami =
        !rola.Centrala && ustawienia->value(QStringLiteral("ZdalneZarzadzanieCenami"), false).toBool();
    rola.StanowiskaKasix7 = qMax(0, ustawienia->value(QStringLiteral("StanowiskaKasix7"), 0).toInt());
    rola.StanowiskaDromix = qMax(0, ustawienia->value(QStringLiteral("StanowiskaDromix"), 0).toInt());
    // Keeping the shops' warehouses is a way of working of a head office only.
    rola.CentralaZMagazynamiSklepow =
        rola.Centrala && ustawienia->value(QStringLiteral("CentralaZMagazynamiSklepow"), false).toBool();
    rola.ZapleczeKasy = ustawienia->value(QStringLiteral("ZapleczeKasy"), false).toBool();
    return rola;
}

} // namespace DmQORWDWykazy_detail

using DmQORWDWykazy_detail::Rejestr;

void TDmQORWDWykazy::ZarejestrujPomocnika(TPomocnikWykazow rodzaj, TRejestracjaPomocnika rejestracja)
{
    auto& r = Rejestr();
    QMutexLocker blokada(&r.Blokada);
    r.Pomocnicy[rodzaj] = std::move(rejestracja);
}

TDmQORWDWykazy::TRejestracjaPomocnika TDmQORWDWykazy::PobierzRejestracje(TPomocnikWykazow rodzaj)
{
    auto& r = Rejestr();
    QMutexLocker blokada(&r.Blokada);
    return r.Pomocnicy[rodzaj];
}

void TDmQORWDWykazy::UstawWspolneAsortymenty(std::function<void()> zeruj, std::function<void()> zwolnij)
{
    auto& r = Rejestr();
    QMutexLocker blokada(&r.Blokada);
    r.ZerujAsortymenty = std::move(zeruj);
    r.ZwolnijAsortymenty = std::move(zwolnij);
}

TDmQORWDWykazy::TDmQORWDWykazy(QObject* owner, TQORListaSterownikow* listaSterownikow, TQORBazaDanych* baza,
                               TQORBuforTowarow* buforTowarow)
    : TDmQORWDBase(owner, baza, this), Baza(baza), ListaSterownikow(listaSterownikow)
{
    // Whatever was built before a failure is released here, since the destructor does not run then.
    try {
        UstawJezykSterownikow(listaSterownikow);
        ZbudujKatalog();
        TlumaczKatalog();
        if (Rejestr().ZerujAsortymenty)
            Rejestr().ZerujAsortymenty();
        Rola = DmQORWDWykazy_detail::WczytajRole();
        // A head office on modems is the role that manages its shops' prices remotely: one setting, never
        // on together with the chain's head office.
        CentralaNaModemach = Rola.ZdalneZarzadzanieCenami;

        KasujDoWyslaniaKontrahenci();
        KasujDoWyslaniaTowary();
        KasujDoWyslaniaStaleTeksty();
        KasujDoWyslaniaUzytkownicy();
        KasujDoWyslaniaRole();
        KasujDoWyslaniaFormyPlatnosci();
        KasujDoWyslaniaBankiIKontaBankowe();
        KasujDoWyslaniaProwizjeIOdsetki();
        KasujDoWyslaniaPaszportyRoslin();
        WeryfikacjaPozycji = false;

        if (buforTowarow != nullptr) {
            BuforTowarow = buforTowarow;
            BuforTowarowPrzejety = true;
        } else {
            BuforTowarow = new TQORBuforTowarow(nullptr, baza);
            BuforTowarowPrzejety = false;
        }
        // The two helpers that exist from the start, once their modules have registered them.
        for (TPomocnikWykazow rodzaj : {pwBuforyStanowMag, pwKontrolaCentralna})
            if (PobierzRejestracje(rodzaj).Utworz)
                PodajPomocnika(rodzaj);

        // One lock for every instance the user runs: they share the working files of the EDI exchange.
        BlokadaPlikowLokalnych = std::make_unique<QLockFile>(
            QDir(Ustawienia::KatalogDanychUzytkownika()).filePath(QStringLiteral("PlikiLokalne.lock")));
        // A holder that is still running keeps the lock however long it works.
        BlokadaPlikowLokalnych->setStaleLockTime(0);

        LiczbaParametrowUrzadzen = CfgUrzadzenia.GetParams().GetCount();
        DataZmianyStawekVat = PodajParametr(608, true);
        WczytajWeryfikacjePozycji();
        if (Baza->NumerProgramu() == 3 || Baza->NumerProgramu() == 5)
            WczytajUstawieniaStanuStacjiPaliw();
    } catch (...) {
        for (int i = 0; i < LiczbaPomocnikowWykazow; ++i)
            ZwolnijPomocnika(TPomocnikWykazow(i));
        if (!BuforTowarowPrzejety)
            delete BuforTowarow;
        throw;
    }
}

TDmQORWDWykazy::~TDmQORWDWykazy()
{
    ZapytanieDatyZmianyVat.reset();
    if (Rejestr().ZwolnijAsortymenty)
        Rejestr().ZwolnijAsortymenty();
    ZamknijBlokadePlikow();
    for (int i = pwKontrolaCentralna; i <= pwObiektDodatkowy; ++i)
        ZwolnijPomocnika(TPomocnikWykazow(i));
    IdyOstatnichZlecen.reset();
    NazwyOstatnichZlecen.reset();
    for (int i = pwNumeryDokumentow; i <= pwBuforyStanowMag; ++i)
        ZwolnijPomocnika(TPomocnikWykazow(i));
    if (!BuforTowarowPrzejety)
        delete BuforTowarow;
    BuforTowarow = nullptr;
    for (int i = pwDaneLogistyczne; i < LiczbaPomocnikowWykazow; ++i)
        ZwolnijPomocnika(TPomocnikWykazow(i));
}

void TDmQORWDWykazy::ZwolnijPomocnika(TPomocnikWykazow rodzaj)
{
    void* obiekt = FPomocnicy[rodzaj];
    if (obiekt == nullptr)
        return;
    FPomocnicy[rodzaj] = nullptr;
    if (auto usun = FUsuwaniePomocnikow[rodzaj])
        usun(obiekt);
}

void* TDmQORWDWykazy::PodajPomocnika(TPomocnikWykazow rodzaj)
{
    if (FPomocnicy[rodzaj] != nullptr)
        return FPomocnicy[rodzaj];
    const auto rejestracja = PobierzRejestracje(rodzaj);
    if (!rejestracja.Utworz)
        throw EMException(QStringLiteral("Moduł \"%1\" nie jest dostępny w tym programie")
                              .arg(QString::fromUtf8(DmQORWDWykazy_detail::NazwyPomocnikow[rodzaj])));
    // Kept before it is loaded: a load that fails reaches the caller, and the next request returns the same
    // object without loading it again.
    FPomocnicy[rodzaj] = rejestracja.Utworz(*this);
    FUsuwaniePomocnikow[rodzaj] = rejestracja.Usun;
    if (rejestracja.Wczytaj)
        rejestracja.Wczytaj(FPomocnicy[rodzaj], *this);
    return FPomocnicy[rodzaj];
}

TMacSetOfIntegers* TDmQORWDWykazy::PodajIdyOstatnichZlecen()
{
    if (!IdyOstatnichZlecen)
        IdyOstatnichZlecen = std::make_unique<TMacSetOfIntegers>(100);
    return IdyOstatnichZlecen.get();
}

QStringList* TDmQORWDWykazy::PodajNazwyOstatnichZlecen()
{
    if (!NazwyOstatnichZlecen)
        NazwyOstatnichZlecen = std::make_unique<QStringList>();
    return NazwyOstatnichZlecen.get();
}

int TDmQORWDWykazy::SkopiujOstatnieZlecenia(const TMacSetOfIntegers* idy, const QStringList* nazwy,
                                            const QString& opis)
{
    if (idy == nullptr || nazwy == nullptr)
        return 0;
    const int ile = qMin(idy->GetCount(), int(nazwy->size()));
    if (ile <= 0)
        return 0;
    TMacSetOfIntegers* mojeIdy = PodajIdyOstatnichZlecen();
    QStringList* mojeNazwy = PodajNazwyOstatnichZlecen();
    mojeIdy->Clear();
    mojeNazwy->clear();
    for (int i = 0; i < ile; ++i) {
        mojeIdy->Add(idy->GetValues(i));
        mojeNazwy->append(nazwy->at(i));
    }
    OpisOstatnichZlecen = opis;
    return ile;
}

TDateTime TDmQORWDWykazy::PodajCzasWczytaniaKonfiguracji()
{
    const TDateTime teraz = TDateTime::Now();
    // The clock went back: a moment in the future would keep every cache stale until the clock caught up.
    if (CzasWczytaniaKonfiguracji > teraz)
        CzasWczytaniaKonfiguracji = teraz;
    return CzasWczytaniaKonfiguracji;
}

bool TDmQORWDWykazy::CzyCentrala(bool wymagany, int& liczbaSklepow) const
{
    liczbaSklepow = Rola.LiczbaSklepow;
    if (!Rola.Centrala && wymagany)
        throw EQORWDError(2862);
    return Rola.Centrala;
}

bool TDmQORWDWykazy::CzyCentrala(bool wymagany) const
{
    int liczbaSklepow = 0;
    return CzyCentrala(wymagany, liczbaSklepow);
}

bool TDmQORWDWykazy::CzyZdalneZarzadzanieCenami() const
{
    return Rola.ZdalneZarzadzanieCenami;
}

bool TDmQORWDWykazy::CzyCentralaZMagazynamiSklepow() const
{
    return Rola.CentralaZMagazynamiSklepow;
}

bool TDmQORWDWykazy::CzyZapleczeKasy() const
{
    return Rola.ZapleczeKasy;
}

int TDmQORWDWykazy::PodajLiczbeStanowiskKasix7() const
{
    return Rola.StanowiskaKasix7;
}

int TDmQORWDWykazy::PodajLiczbeStanowiskDromix() const
{
    return Rola.StanowiskaDromix;
}

int TDmQORWDWykazy::PodajLiczbeDrukarekFiskalnych(int kasy) const
{
    return qMax(0, Rola.StanowiskaKasix7 + Rola.StanowiskaDromix - kasy);
}

int TDmQORWDWykazy::PodajLiczbeKasFiskalnych(int kasy) const
{
    return qMax(0, kasy);
}

bool TDmQORWDWykazy::ZablokujPlikiLokalne(bool czekajDlugo, const QString& operacja)
{
    if (!BlokadaPlikowLokalnych)
        return true;
    // The lock is held by the instance, so an operation inside another one of this instance passes.
    if (LiczbaBlokadPlikow > 0) {
        ++LiczbaBlokadPlikow;
        return true;
    }
    // The lock file is made as every file in the user's folders, through its folder's descriptor as the
    // walk opened it, never into another account's folder; and never at a link's target: a lock elsewhere
    // is no lock.
    const QString katalog = Ustawienia::KatalogDanychUzytkownika();
    const QString nazwa = QStringLiteral("PlikiLokalne.lock");
    const QString plik = QDir(katalog).filePath(nazwa);
    QString odmowa = TKatalogPracy::PowodOdmowySciezki(plik);
    QString przez;
    if (odmowa.isEmpty()) {
        przez = TKatalogPracy::SciezkaKataloguZapisu(katalog, &odmowa);
        if (przez.isEmpty() && odmowa.isEmpty())
            odmowa = TKatalogPracy::PowodBrakuZapisu(plik);
        else if (QFileInfo(QDir(przez).filePath(nazwa)).isSymLink())
            odmowa = QStringLiteral("%1 jest dowiązaniem symbolicznym").arg(QDir::toNativeSeparators(plik));
    }
    if (!odmowa.isEmpty())
        throw EMException(
            QStringLiteral("Nie można zablokować plików lokalnych %1: %2. Nie można wykonać operacji: %3")
                .arg(QDir::toNativeSeparators(plik), odmowa, operacja));
    if (BlokadaPlikowLokalnych->fileName() != QDir(przez).filePath(nazwa)) {
        BlokadaPlikowLokalnych = std::make_unique<QLockFile>(QDir(przez).filePath(nazwa));
        BlokadaPlikowLokalnych->setStaleLockTime(0);
    }
    if (BlokadaPlikowLokalnych->tryLock(czekajDlugo ? 10000 : 1000)) {
        LiczbaBlokadPlikow = 1;
        return true;
    }
    if (czekajDlugo)
        throw EQORWDError(2929, nullptr, operacja);
    return false;
}

void TDmQORWDWykazy::ZwolnijPlikiLokalne()
{
    if (!BlokadaPlikowLokalnych || LiczbaBlokadPlikow == 0)
        return;
    if (--LiczbaBlokadPlikow == 0)
        BlokadaPlikowLokalnych->unlock();
}

void TDmQORWDWykazy::ZamknijBlokadePlikow()
{
    BlokadaPlikowLokalnych.reset();
    LiczbaBlokadPlikow = 0;
}

bool TDmQORWDWykazy::CzyNowyWykazDokumentow() const
{
    if (QCoreApplication::instance() == nullptr)
        return true;
    const QStringList argumenty = QCoreApplication::arguments();
    if (argumenty.isEmpty())
        return true;
    return !TxTools::ContainsStr(argumenty.join(QLatin1Char(' ')), QStringLiteral("-StaryWykazDokumentow"),
                                 true);
}

bool TDmQORWDWykazy::CzyPracaZPartiami(bool ponownieGdyNie) const
{
    // Work with lots comes with the database upgrade that brings the lots.
    return Baza != nullptr && Baza->GetPolaczenieAktywne() && Baza->CzyUpgradeWykryty(117, ponownieGdyNie);
}

int TDmQORWDWykazy::PodajZasobUstawienUzytkownika() const
{
    return Baza->NumerProgramu() == 5 ? 1068 : 1067;
}

void TDmQORWDWykazy::WczytajWeryfikacjePozycji()
{
    WeryfikacjaPozycji = false;
    try {
        auto ustawienia = Ustawienia::Instalacji();
        const QVariant wartosc = ustawienia->value(QStringLiteral("Instalacja/WeryfikacjaPozycji"));
        // Only a whole number counts; the settings keep no types, so a text that reads as one is taken.
        bool ok = false;
        const qlonglong liczba = wartosc.toString().trimmed().toLongLong(&ok, 10);
        if (wartosc.isValid() && ok)
            WeryfikacjaPozycji = liczba != 0;
    } catch (...) {
        WeryfikacjaPozycji = false;
    }
}

bool TDmQORWDWykazy::WczytajUstawieniaStanuStacjiPaliw()
{
    StanStacjiPaliwLiniaPolecen.clear();
    StanStacjiPaliwSciezkaPliku.clear();
    StanStacjiPaliwSciezkaKopii.clear();
    StanStacjiPaliwSciezkaTabeli.clear();
    try {
        auto ustawienia = Ustawienia::Instalacji();
        ustawienia->beginGroup(QStringLiteral("StanStacjiPaliw"));
        StanStacjiPaliwLiniaPolecen = ustawienia->value(QStringLiteral("CmdLine")).toString().trimmed();
        StanStacjiPaliwSciezkaPliku = ustawienia->value(QStringLiteral("FilePath")).toString().trimmed();
        StanStacjiPaliwSciezkaKopii = ustawienia->value(QStringLiteral("BackupPath")).toString().trimmed();
        StanStacjiPaliwSciezkaTabeli = ustawienia->value(QStringLiteral("TablePath")).toString().trimmed();
    } catch (...) {
    }
    return CzyStanStacjiPaliw();
}

bool TDmQORWDWykazy::CzyStanStacjiPaliw() const
{
    return !StanStacjiPaliwLiniaPolecen.isEmpty() && !StanStacjiPaliwSciezkaPliku.isEmpty() &&
           !StanStacjiPaliwSciezkaKopii.isEmpty();
}
