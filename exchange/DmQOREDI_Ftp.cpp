/*
 * Fetches a contractor's EDI files from an FTP server into a local folder by running a separate
 * program. PobierzPlikiZFtp reads the connection from the contractor's descriptions, asks through
 * a replaceable window what to do, prepares the folder and hands over to UruchomPobieranieFtp,
 * which starts the program, feeds it the password and turns its exit code into a message. The
 * window is one process-wide callback, swapped and copied under a mutex.
 */
#include "exchange/DmQOREDI.h"

#include "config/QORSterownik.h"
#include "contractors/DefinicjaPolaczeniaFtp.h"
#include "contractors/DmQORKontrahent.h"
#include "exchange/BlokadaPlikowLokalnych.h"
#include "exchange/PytanieImportuFtp.h"
#include "framework/Postep.h"
#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/xTools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{
const QString TytulBleduFtp = u"Błąd importu FTP"_s;

// A local static is built on first use, so the mutex is ready even for a caller that runs during
// static initialisation.
QMutex& BlokadaOknaFtp()
{
    static QMutex blokada;
    return blokada;
}

TOknoImportuEdiZFtp& OknoFtp()
{
    static TOknoImportuEdiZFtp okno;
    return okno;
}

// The constant exists for its initialiser, which registers at program start a test that tells
// whether a window has been set.
[[maybe_unused]] const bool ZgloszonyPunktOknoFtp =
    PunktyRejestracji::Zglos(QStringLiteral("UstawOknoImportuEdiZFtp"), [] { return bool(OknoFtp()); });

void OstrzezFtp(const QString& tekst, const QString& tytul)
{
    TxTools::MsgBox(tekst, tytul, TxTools::mbOK | TxTools::mbIconWarning);
}

// What the fetch program's exit code means to the user.
QString PowodBleduFtp(int kod, const QString& opis)
{
    // Indexed by the exit code, so the order of entries is part of the agreement with the program.
    // Code 0 has no text, and a code outside 1 to 8, such as -1, gives "kod wyjścia -1".
    static const QString powody[] = {
        {},
        u"nieprawidłowe parametry połączenia"_s,
        u"serwer odrzucił logowanie"_s,
        u"brak połączenia z serwerem"_s,
        u"brak katalogu na serwerze"_s,
        u"przesyłanie pliku nie powiodło się"_s,
        u"zapis pliku nie powiódł się"_s,
        u"serwer nie obsługuje połączenia szyfrowanego (TLS), hasła nie wysłano.\r\nJeśli serwer obsługuje "
        "tylko zwykłe FTP, należy zaznaczyć „Serwer bez TLS” w definicji połączenia kontrahenta"_s,
        u"przekroczono limit pobierania"_s,
    };
    QString powod = kod > 0 && kod < int(std::size(powody)) ? powody[kod] : u"kod wyjścia %1"_s.arg(kod);
    // The refusal of a server without TLS says all there is; the program's own line would repeat it.
    constexpr int BrakTls = 7;
    if (kod != BrakTls && !opis.trimmed().isEmpty())
        powod += u" ("_s + opis.trimmed() + u')';
    return powod;
}
} // namespace

// Returns the window that was set before, so a caller can put it back later.
TOknoImportuEdiZFtp UstawOknoImportuEdiZFtp(TOknoImportuEdiZFtp okno)
{
    QMutexLocker blokada(&BlokadaOknaFtp());
    std::swap(OknoFtp(), okno);
    return okno;
}

// The callback is copied under the mutex but called after it is released: a window may stay open
// for long, and may itself call UstawOknoImportuEdiZFtp without a deadlock. With no window set the
// answer is to download.
TWyborImportuFtp ZapytajOImportEdiZFtp(TDmQOREDI& edi)
{
    TOknoImportuEdiZFtp okno;
    {
        QMutexLocker blokada(&BlokadaOknaFtp());
        okno = OknoFtp();
    }
    return okno ? okno(edi) : wifPobierz;
}

QString TDmQOREDI::ProgramPobieraniaFtp() const
{
    if (!SciezkaProgramuFtp.isEmpty())
        return SciezkaProgramuFtp;
    return QDir(QCoreApplication::applicationDirPath()).filePath(u"trelvo-ediftp"_s);
}

// True with an empty katalog means the import goes on without an FTP folder; true with a path
// means the files are to be taken from there. False means stop. A failed download returns false
// with katalog already filled, so check the result first.
bool TDmQOREDI::PobierzPlikiZFtp(TDmQORWDWykazy* wykazy, QString& katalog, int idKontrahenta)
{
    katalog.clear();
    if (idKontrahenta < 0 || ListaOdWywolujacego)
        return true;
    QString serwer, uzytkownik, haslo, bladHasla, lokalny, zdalny;
    int port = -1, czas = 10000;
    bool pasywny = false, kompletna = false, bezTls = false;
    {
        auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, wykazy);
        kontrahent->Wczytaj(idKontrahenta);
        kompletna = WczytajDefinicjePolaczeniaFtp(kontrahent->PodajOpis(1).trimmed(), serwer, port, pasywny,
                                                  uzytkownik, haslo, czas, &bladHasla);
        bezTls = CzyDefinicjaFtpBezTls(kontrahent->PodajOpis(1));
        lokalny = kontrahent->PodajOpis(2);
        zdalny = kontrahent->PodajOpis(3);
        // The first driver whose type matches, ignoring case and outer spaces, is selected. This
        // happens before the check for a complete definition, so a contractor without a usable FTP
        // connection still switches the driver. With no match the current one stays.
        const QString typ = kontrahent->PodajOpis(4).trimmed().toUpper();
        if (!typ.isEmpty())
            for (int i = 0; i < PodajLiczbeSterownikow(); ++i)
                if (PodajSterownik(i).Sterownik->NazwaTypu.trimmed().toUpper() == typ) {
                    UstawSterownik(i);
                    break;
                }
    }
    if (!kompletna)
        return true;

    const TWyborImportuFtp wybor = ZapytajOImportEdiZFtp(*this);
    if (wybor == wifAnuluj)
        return false;
    if (wybor == wifUstawieniaSterownika)
        return true;
    // The common folder has to exist already; only the contractor's folder below it may be created
    // here.
    if (KatalogImpFTP.isEmpty() || !QFileInfo(KatalogImpFTP).isDir()) {
        OstrzezFtp(u"Nie znaleziono katalogu wspólnego dla importu z FTP:\r\n\""_s + KatalogImpFTP +
                       u"\".\r\nNależy poprawić lub uzupełnić konfigurację EDI na tym stanowisku\r\n"
                       "(Kontrola -> Konfiguracja -> EDI)."_s,
                   u"Błąd ustawień importu FTP"_s);
        return false;
    }
    // The contractor's folder may only name a folder inside the common one: checked before anything is made.
    QString sciezka, blad;
    if (!SciezkaWKataloguEdi(KatalogImpFTP, OczyscNazweKatalogu(lokalny), sciezka, &blad)) {
        OstrzezFtp(blad, u"Błąd ustawień importu FTP"_s);
        return false;
    }
    QString odmowa;
    // The path returned and a separate look at the disk must both confirm the folder, as katalog
    // is handed to the caller on that basis.
    if (TKatalogPracy::SciezkaKataloguZapisu(sciezka, &odmowa, true).isEmpty() ||
        !QFileInfo(sciezka).isDir()) {
        OstrzezFtp(u"Nie udało się utworzyć podkatalogu dla kontrahenta:\r\n\""_s + sciezka + u"\""_s +
                       (odmowa.isEmpty() ? QString() : u": "_s + odmowa) +
                       u".\r\nNie można kontynuować importu EDI."_s,
                   u"Błąd tworzenia katalogu importu"_s);
        return false;
    }
    katalog = sciezka;
    // Comes before the password check, so files already in the folder can be imported even when
    // the password cannot be read.
    if (wybor == wifBezPobierania)
        return true;
    // A password that did not decipher would log in with garbage.
    if (!bladHasla.isEmpty()) {
        OstrzezFtp(u"Pobieranie plików z serwera FTP nie powiodło się: "_s + bladHasla, TytulBleduFtp);
        return false;
    }
    // Held until the method returns, so the whole download runs under the lock.
    TBlokadaPlikowLokalnych blokadaPlikow(wykazy, u"Import EDI przez FTP"_s);
    return UruchomPobieranieFtp(serwer, port, czas, sciezka, zdalny, haslo, uzytkownik, pasywny, bezTls);
}

// Blocks until the program ends, fails or is stopped by the user. Each failure other than the
// user's stop is shown here, so the caller need only pass the result on.
bool TDmQOREDI::UruchomPobieranieFtp(const QString& serwer, int port, int czasOczekiwania,
                                     const QString& katalogLokalny, const QString& katalogZdalny,
                                     const QString& haslo, const QString& uzytkownik, bool pasywny,
                                     bool bezTls)
{
    const QString program = ProgramPobieraniaFtp();
    if (!QFileInfo(program).isExecutable()) {
        OstrzezFtp(u"Nie znaleziono wymaganego składnika:\r\n"_s + program, TytulBleduFtp);
        return false;
    }
    // In the user's folders the fetch runs in the folder as the walk opened it, reached through its
    // descriptor, and writes there; elsewhere it writes into the folder it is given.
    QString odmowa;
    const QString przez = TKatalogPracy::SciezkaKataloguZapisu(katalogLokalny, &odmowa);
    if (przez.isEmpty()) {
        OstrzezFtp(u"Pobieranie plików z serwera FTP nie powiodło się: "_s +
                       (odmowa.isEmpty() ? TKatalogPracy::PowodBrakuZapisu(katalogLokalny) : odmowa),
                   TytulBleduFtp);
        return false;
    }
    QProcess proces;
    proces.setProgram(program);
    if (przez != katalogLokalny) {
        // Encoded before the start and captured by value, because the started copy of the process
        // should make only simple system calls before the program takes over.
        const QByteArray katalog = QFile::encodeName(przez);
        // Before the fetch's own start, in the started copy of this process, whose descriptors are still
        // this process's.
        proces.setChildProcessModifier([katalog] {
            // Code 6 is the failed-write entry of PowodBleduFtp, so a folder that cannot be
            // entered is reported like any other write failure.
            if (::chdir(katalog.constData()) != 0)
                ::_exit(6);
        });
    }
    // clang-format off
    proces.setArguments({u"--serwer"_s, serwer,
                         u"--port"_s, QString::number(port),
                         u"--pasywny"_s, pasywny ? u"1"_s : u"0"_s,
                         u"--uzytkownik"_s, uzytkownik,
                         u"--katalog-zdalny"_s, katalogZdalny,
                         u"--katalog-lokalny"_s, katalogLokalny,
                         u"--czas"_s, QString::number(czasOczekiwania),
                         u"--bez-tls"_s, bezTls ? u"1"_s : u"0"_s,
                         u"--maks-rozmiar"_s, QString::number(LimityFtp.MaksRozmiarPliku),
                         u"--maks-plikow"_s, QString::number(LimityFtp.MaksLiczbaPlikow),
                         u"--czas-calkowity"_s, QString::number(LimityFtp.CzasCalkowityMs)});
    // setArguments replaces the whole list, hence the extra option is appended to the arguments
    // already set.
    if (przez != katalogLokalny)
        proces.setArguments(proces.arguments() << u"--w-biezacym"_s << u"1"_s);
    // clang-format on
    proces.setProcessChannelMode(QProcess::SeparateChannels);
    proces.start();
    if (!proces.waitForStarted(5000)) {
        OstrzezFtp(u"Pobieranie plików z serwera FTP nie powiodło się: "_s + proces.errorString(),
                   TytulBleduFtp);
        return false;
    }
    // The password goes through standard input and not among the arguments, which show in the
    // process list. The newline ends it, and closing the channel tells the program that nothing
    // more will come.
    proces.write(haslo.toUtf8() + '\n');
    proces.closeWriteChannel();

    const bool zakonczone = WykonajKrokamiZPostepem(Wykazy, true, 150, [&](TPostep& postep, bool& koniec) {
        postep.UstawTekst1(u"Pobieranie plików z serwera FTP"_s);
        // Each step waits at most 50 ms so the progress window stays responsive. The state is
        // checked too, because waitForFinished returns false for a process that has already ended.
        koniec = proces.waitForFinished(50) || proces.state() == QProcess::NotRunning;
    });
    if (!zakonczone) {
        // Stopped by the user: the program must not go on writing into the folder.
        proces.kill();
        // Waits up to 5 s for the killed program to go, since returning lets the caller release
        // its file lock.
        proces.waitForFinished(5000);
        return false;
    }
    if (proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0) {
        // Only the first line of the program's error output goes into the message. A crash has no
        // meaningful exit code and is passed on as -1.
        const QString opis = QString::fromUtf8(proces.readAllStandardError()).section(u'\n', 0, 0);
        OstrzezFtp(
            u"Pobieranie plików z serwera FTP nie powiodło się: "_s +
                PowodBleduFtp(proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1, opis),
            TytulBleduFtp);
        return false;
    }
    return true;
}
