// The demo's goods import: one sample file through the engine's headless goods import, the entry the main
// window calls, on a database the demo created. The goods import has no unattended action of the tool's own,
// so this small program stands where the main window stands; it is built beside the tests and never
// installed.
//
//   TRELVO_HASLO=... trelvo-demo-towary BAZA UZYTKOWNIK PLIK USTAWIENIA KATALOG
//
// USTAWIENIA is a parameter file as the main window's "Konfiguracja" menu reads it (the input's kind, code
// page, separator, field map and VAT descriptions); KATALOG receives the run's log lines and the
// skipped-records file. Prints the run's counters; the exit codes are the unattended run's.

#include "app/KodyWyjscia.h"
#include "app/PlikParametrow.h"
#include "app/engine/ObslugaPracy.h"
#include "app/engine/OpcjeUruchomienia.h"
#include "app/engine/QorAktual.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/SlownikiKonfiguracjiKontrahentow.h"
#include "documents/BuforyStanowMag.h"
#include "goods/SlownikiKonfiguracji.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MFile.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>
#include <QTextStream>

#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace
{

// The run's lines go to a log file of the demo's own, as the tool's own lines go to its run log.
class TObslugaDemo : public TObslugaPracy
{
public:
    explicit TObslugaDemo(const QString& sciezka) : FPlik(sciezka)
    {
        if (!FPlik.open(QIODevice::WriteOnly | QIODevice::Append))
            throw std::runtime_error("cannot write " + sciezka.toStdString());
    }
    int Pytanie(const QString&, const QString&, int) override { return 0; }
    void Komunikat(int, const QString&, int, int) override {}
    void Dziennik(const QString& tekst) override
    {
        // Called from the worker's thread, one line at a time.
        QMutexLocker blokada(&FBlokada);
        FPlik.write((tekst + u"\r\n"_s).toUtf8());
        FPlik.flush();
    }
    bool Edytuj(TDmQORElement&) override { return false; }

private:
    QMutex FBlokada;
    QFile FPlik;
};

QString Opcja(const TMConfig& ustawienia, const QString& klucz, const QString& domyslna)
{
    const TMCfgParam* p = ustawienia.FindParam(klucz);
    return p ? p->GetValue() : domyslna;
}

int Liczba(const TMConfig& ustawienia, const QString& klucz, int domyslna)
{
    bool ok = false;
    const int n = Opcja(ustawienia, klucz, {}).toInt(&ok);
    return ok ? n : domyslna;
}

int Uruchom(const QStringList& argumenty)
{
    QTextStream wyjscie(stdout);
    QTextStream bledy(stderr);
    if (argumenty.size() != 5) {
        bledy << "użycie: TRELVO_HASLO=... trelvo-demo-towary BAZA UZYTKOWNIK PLIK USTAWIENIA KATALOG\n";
        return KodBlednaAkcjaLubPlik;
    }
    const QString& plik = argumenty[2];
    const QString katalog = QDir(argumenty[4]).absolutePath();

    TMConfig ustawienia;
    TMFile plikUstawien;
    plikUstawien.SetPath(argumenty[3]);
    plikUstawien.SetReadOnly(true);
    plikUstawien.Open();
    plikUstawien.SetPointer(0);
    TPlikParametrow::Wczytaj(plikUstawien, ustawienia, katalog);
    plikUstawien.Close();

    TQORBazaDanych baza(26, QCoreApplication::applicationVersion());
    baza.UstawObslugeLogu([&bledy](const QString& tekst) { bledy << tekst << '\n'; });
    baza.PolaczBezOkna(argumenty[0], argumenty[1], qEnvironmentVariable("TRELVO_HASLO"));
    if (!baza.GetPolaczenieAktywne())
        return KodOdmowaPolaczenia;
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &baza);
    wykazy->WczytajWszystkieGrupy();

    // The options a goods import takes from the main window, read from the settings file instead.
    TOpcjeUruchomienia opcje;
    opcje.BiezacyPlType = Liczba(ustawienia, u"ParPlTypeTow"_s, 0);
    opcje.BiezacyOdLinii = Liczba(ustawienia, u"ParOdLiniiTow"_s, 2);
    opcje.BiezacyDoLinii = Liczba(ustawienia, u"ParDoLiniiTow"_s, 999999);
    opcje.BiezacyKwalifikator = Liczba(ustawienia, u"ParKwalifikatorTekstuTow"_s, 2);
    opcje.KatalogProgramu = katalog;
    opcje.ZestawOpcji = ustawienia;
    const int rodzaj = Liczba(ustawienia, u"ParTypPlikuTow"_s, TQorAktual::PlikWlasny);
    QString separator = Opcja(ustawienia, u"ParSeparatorTow"_s, u"tab"_s);
    if (separator == u"tab"_s)
        separator = u"\t"_s;
    else if (separator == u"spac"_s)
        separator = u" "_s;
    QStringList mapa;
    for (int i = 0; i < Liczba(ustawienia, u"ParIloscPolTow"_s, 0); ++i)
        mapa << Opcja(ustawienia, u"ParPoleTow%1"_s.arg(i), {});

    QStringList opisyStawek;
    for (int i = 0; i < Liczba(ustawienia, u"ParIloscOpisowVAT"_s, 0); ++i)
        opisyStawek << Opcja(ustawienia, u"ParOpisVAT%1"_s.arg(i), {});

    const QString log = QDir(katalog).filePath(u"Trelvo_demo_towary_log.txt"_s);
    TObslugaDemo obsluga(log);
    TQorAktual praca(&baza, wykazy.get(), obsluga, opcje);
    if (!praca.OtworzPodanyPlikImportu(rodzaj, TQorAktual::RekordTowaru, QFileInfo(plik).absoluteFilePath()))
        return KodBlednaAkcjaLubPlik;
    praca.UruchomImport(TQorAktual::RekordTowaru, rodzaj, separator, mapa, true, opisyStawek);
    const TQorAktual::TLiczniki& l = praca.PodajLiczniki();
    wyjscie << "   Liczba dodanych towarów " << l.DodaneTowary << "\n   Liczba poprawionych towarów "
            << l.PoprawioneTowary << "\n   Liczba pominiętych towarów " << l.PominieteTowary
            << "\n   Liczba dodanych asortymentów " << l.DodaneAsortymenty
            << "\n   Liczba dodanych jednostek " << l.DodaneJednostki << '\n';
    wyjscie << "   log " << log << ", skipped-records file " << praca.PodajPlikPominietych() << '\n';
    praca.ZamknijPliki();
    if (!praca.PodajBladPracy().isEmpty()) {
        bledy << praca.PodajBladPracy() << '\n';
        return KodBladPrzebiegu;
    }
    return KodSukces;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"Trelvo"_s);
    QStringList argumenty = QCoreApplication::arguments();
    argumenty.removeFirst();
    // The core registrations of the tool's start; the demo shows no window.
    ZarejestrujSlownikiKonfiguracji();
    ZarejestrujSlownikiKonfiguracjiKontrahentow();
    ZarejestrujBuforyStanowMag();
    try {
        return Uruchom(argumenty);
    } catch (const std::exception& blad) {
        QTextStream(stderr) << QString::fromUtf8(blad.what()) << '\n';
        return KodBladPrzebiegu;
    }
}
