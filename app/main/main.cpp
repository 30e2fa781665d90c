#include "app/DziennikPracy.h"
#include "app/EkranStartu.h"
#include "app/KodyWyjscia.h"
#include "app/NowaBaza.h"
#include "app/ui/FmAWDBase.h"
#include "app/ui/FmAWDDlgBase.h"
#include "app/ui/RejestracjaProgramu.h"
#include "app/ui/frm_main.h"
#include "framework/ui/CzcionkiOkien.h"
#include "framework/ui/KonwencjePolskie.h"
#include "platform/korvel/MThread.h"
#include "platform/korvel/PlikTymczasowy.h"
#include "platform/korvel/ui/MApplication.h"

#include <QApplication>
#include <QFileInfo>
#include <QLayout>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace
{
QStringList Argumenty(int argc, char** argv)
{
    QStringList argumenty;
    for (int i = 1; i < argc; ++i)
        argumenty.append(QString::fromLocal8Bit(argv[i]));
    return argumenty;
}

// A start that cannot open its window says why, on standard error and in the run log, and ends with the code
// of an unusable start: without a display Qt's platform would abort with a message of its own.
int BezEkranu(const QString& powod)
{
    std::fprintf(stderr, "%s\n", powod.toLocal8Bit().constData());
    // Before the application exists: the program's folder from the system, the data folder under the
    // program's name.
    QCoreApplication::setApplicationName(QStringLiteral("Trelvo"));
    const TDziennikPracy log(
        TDziennikPracy::KatalogDomyslny(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath()));
    log.DopiszNaglowek();
    log.Dopisz(powod);
    return KodBlednaAkcjaLubPlik;
}

QStringList ArgumentyStartu;
QtMessageHandler PoprzedniaObslugaKomunikatow = nullptr;

// What Qt said while its platform started. The context's texts are Qt's own literals, which outlive it.
struct TKomunikatStartu {
    QtMsgType Typ;
    const char* Plik;
    int Wiersz;
    const char* Funkcja;
    const char* Kategoria;
    QString Tekst;
};
std::vector<TKomunikatStartu> KomunikatyStartu;

// While the platform starts its messages wait: a platform that fails (a display named that is not there)
// ends the start as one with no display does, with the Polish reason alone on standard error; one that
// starts has them passed on as Qt would have written them.
void ObslugaStartuPlatformy(QtMsgType typ, const QMessageLogContext& kontekst, const QString& tekst)
{
    if (typ != QtFatalMsg) {
        KomunikatyStartu.push_back(
            {typ, kontekst.file, kontekst.line, kontekst.function, kontekst.category, tekst});
        return;
    }
    std::_Exit(BezEkranu(TEkranStartu::PowodBleduEkranu(ArgumentyStartu)));
}

void PrzekazKomunikatyStartu()
{
    for (const TKomunikatStartu& k : std::exchange(KomunikatyStartu, {}))
        PoprzedniaObslugaKomunikatow(k.Typ, QMessageLogContext(k.Plik, k.Wiersz, k.Funkcja, k.Kategoria),
                                     k.Tekst);
}

int Uruchom(int argc, char** argv)
{
    ArgumentyStartu = Argumenty(argc, argv);
    if (TEkranStartu::CzyBezOkna(ArgumentyStartu)) {
        TEkranStartu::PrzygotujBezOkna();
    } else if (const QString powod = TEkranStartu::PowodBrakuEkranu(ArgumentyStartu); !powod.isEmpty()) {
        return BezEkranu(powod);
    }
    PoprzedniaObslugaKomunikatow = qInstallMessageHandler(ObslugaStartuPlatformy);
    TMApplication app(argc, argv);
    qInstallMessageHandler(PoprzedniaObslugaKomunikatow);
    PrzekazKomunikatyStartu();
    // A desktop's own dialogs (the file chooser, the print dialog) run inside this process and read the files
    // they list to tell their types; one that opened the database's files would drop SQLite's locks on them.
    // Qt's dialogs are made without ever creating the desktop's.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setApplicationName(QStringLiteral("Trelvo"));
    QApplication::setApplicationDisplayName(
        QStringLiteral("Aktualizacja bazy towarów/kontrahentów Qorvana 7"));
    TKonwencjePolskie::Ustaw(app);
    TCzcionkiOkien::Ustaw();
    QStringList argumenty = QApplication::arguments();
    argumenty.removeFirst();

    if (NowaBaza::CzyWywolanie(argumenty)) {
        QTextStream wejscie(stdin);
        QTextStream wyjscie(stdout);
        return NowaBaza::Wykonaj(argumenty, wejscie, wyjscie);
    }

    // What an earlier run of this user left in the private temporary folder (attachments kept for the mail
    // program after an abort or a kill) goes at the start; a run still going keeps its own.
    TPlikTymczasowy::UsunPozostawione();
    ZarejestrujUslugiProgramu();
    try {
        Tfrm_main okno(argumenty);
        okno.UstawKoniecAplikacji(true);
        // The tool's two bases exist from the start like its other forms; they are never shown.
        TFmAWDBase bazaOkien;
        TFmAWDDlgBase bazaDialogow;
        // The window's least size comes from its layout before it has a platform window: set on a shown
        // one it goes to a window manager, and the offscreen platform of an unattended run, which has none,
        // says so on standard error.
        okno.ensurePolished();
        okno.layout()->activate();
        okno.show();
        const int wynik = app.exec();
        return okno.PodajKodWyjscia() != 0 ? okno.PodajKodWyjscia() : wynik;
    } catch (const std::exception& blad) {
        // Nothing could be set up, not even the run log: standard error is all that is left.
        std::fprintf(stderr, "%s\n", blad.what());
        return KodBladPrzebiegu;
    }
}
} // namespace

int main(int argc, char** argv)
{
    const int wynik = Uruchom(argc, argv);
    // Qt's threads are detached: one that was waited for may still be ending, and the process does not exit
    // under it.
    TMThread::CzekajNaKoniecInnychWatkow(5000);
    return wynik;
}
