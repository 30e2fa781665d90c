/*
 * Sends one table, described by the caller's hooks, to a preview, a PDF, a text file or a
 * workbook, as the mode selects. The columns are prepared first for every mode, then the chosen
 * branch builds bands or writes the data. The choosers, the opener and the program starter are
 * process-wide functions that the setters replace, so they have to be set before the export that
 * needs them. A stop by the user leaves as EQORPrzerwanie. The result is a path only from the PDF
 * and workbook branches; elsewhere it is empty.
 */
#include "printing/DrukujLubEksportujTabele.h"

#include "config/DmQORWDWykazy.h"
#include "exchange/DmQOREksportXls.h"
#include "exchange/QORKonfigXls.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/PlikTymczasowy.h"
#include "platform/korvel/PlikiOtwartychBaz.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "printing/DmQORDrukarka.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

namespace DrukujLubEksportujTabele_detail
{
// Empty until a setter fills it. In mode 2 the path then stays empty and the export ends with
// EQORPrzerwanie.
std::function<QString(const QString&)>& WyborPliku()
{
    static std::function<QString(const QString&)> wybor;
    return wybor;
}

std::function<void(const QString&)>& OtwarciePliku()
{
    static std::function<void(const QString&)> otwarcie;
    return otwarcie;
}

std::function<QString()>& WyborProgramu()
{
    static std::function<QString()> wybor;
    return wybor;
}

std::function<void(const QString&, const QStringList&)>& UruchomienieProgramu()
{
    // An argument list, never a shell: the file's name cannot become a command.
    static std::function<void(const QString&, const QStringList&)> start = [](const QString& program,
                                                                              const QStringList& argumenty) {
        QProcess::startDetached(program, argumenty);
    };
    return start;
}

QString TekstWykazu(const char* id, const QString& tekst)
{
    return TMLgTools::GetString(QStringLiteral("QorWyDok_DQorDrWy"), QLatin1String(id), tekst);
}

bool CzyProgram(const QString& sciezka)
{
    const QFileInfo plik(sciezka);
    return !sciezka.isEmpty() && plik.isFile() && plik.isExecutable();
}

// The office program: the stored one while it is a program, else the one the user picks and accepts.
QString PodajSciezkeOpenOffice(TDmQORWDWykazy* wykazy)
{
    const QString zapisana =
        Ustawienia::Instalacji()->value(QStringLiteral("OpenOffice/Sciezka")).toString().trimmed();
    if (CzyProgram(zapisana))
        return zapisana;
    TxTools::MsgBox(
        TekstWykazu("TxToolsMsgBox", QStringLiteral("Nie znaleziono arkusza kalkulacyjnego OpenOffice!")),
        TekstWykazu("TxToolsMsgBox_00001", QStringLiteral("Nie można wyeksportować")), 48);
    // Asks until a usable program is accepted. An empty choice, which is also what an unset
    // chooser gives, is the only way out without one and raises EQORPrzerwanie; a path that is no
    // executable file, or an answer other than 6, starts the next round.
    for (;;) {
        const QString wybrana = WyborProgramu() ? WyborProgramu()().trimmed() : QString();
        if (wybrana.isEmpty())
            throw EQORPrzerwanie();
        if (!CzyProgram(wybrana))
            continue;
        if (TxTools::MsgBox(TekstWykazu("str_00001", QStringLiteral("Wybrano:\n ")) + wybrana +
                                TekstWykazu("str_00002", QStringLiteral("\nZaakceptować?")),
                            TekstWykazu("ifTxToolsMsgBoxstrc_str", QStringLiteral("Lokalizacja OpenOffice")),
                            36) != 6)
            continue;
        TQORKonfigXls konfiguracja(wykazy);
        konfiguracja.SciezkaOpenOffice = wybrana;
        konfiguracja.ZapiszSciezkeOpenOffice();
        return wybrana;
    }
}

// The file name part as the modes that name a file take it.
QString NazwaCzesci(const QString& nazwa)
{
    // Each listed character becomes one underscore, so the length stays the same: `A/B: "x"` gives
    // `A_B_ _x_`.
    QString wynik = nazwa;
    for (const QChar z : QStringLiteral("\\/:*<>|\"'&^"))
        wynik.replace(z, QLatin1Char('_'));
    return wynik;
}
} // namespace DrukujLubEksportujTabele_detail

void UstawWyborPlikuTekstowego(std::function<QString(const QString& tytul)> wybor)
{
    DrukujLubEksportujTabele_detail::WyborPliku() = std::move(wybor);
}

void UstawWyborProgramuBiurowego(std::function<QString()> wybor)
{
    DrukujLubEksportujTabele_detail::WyborProgramu() = std::move(wybor);
}

void UstawUruchomienieProgramu(
    std::function<void(const QString& program, const QStringList& argumenty)> start)
{
    // Mode 3 calls this function without testing it, so a replacement must not be empty: calling
    // an empty std::function throws.
    DrukujLubEksportujTabele_detail::UruchomienieProgramu() = std::move(start);
}

void UsunStarePlikiWykazu()
{
    // The pattern has to match the prefix and extension that mode 3 gives its temporary files, or
    // they are no longer found here.
    TPlikTymczasowy::UsunStare(QStringLiteral("WykazQOR_*.txt"));
}

void UstawOtwarciePlikuTabeli(std::function<void(const QString& plik)> otwarcie)
{
    DrukujLubEksportujTabele_detail::OtwarciePliku() = std::move(otwarcie);
}

QString DrukujLubEksportujTabele(TDmQORWDWykazy* wykazy, const QString& tytul, const QString& podtytul,
                                 const QString& nazwaPliku, int tryb, int liczbaWierszy,
                                 const TZaczepyTabeli& zaczepy)
{
    using namespace DrukujLubEksportujTabele_detail;
    // Columns, rows and values all come from these three hooks, so the call ends before anything
    // is built if one is unset. The other hooks are not checked here.
    if (!zaczepy.DefiniujKolumny || !zaczepy.UstawWiersz || !zaczepy.PodajWartosc)
        throw EQORPrzerwanie();
    TDmQORWydrukTabeli modul(nullptr, wykazy, tytul, podtytul, nazwaPliku, tryb, liczbaWierszy, zaczepy);
    modul.PrzygotujKolumny();
    modul.UstalKolumnyWydruku();
    modul.PrzygotujWszystkieDane();
    // Refers to the local `modul`, so it may be called only until this function returns.
    const auto budowanie = [&modul](TMPrintDocument& d, TPostep& p) { modul.BudujDokument(d, &p); };
    switch (tryb) {
    case 0: {
        // Only the two document modes, 0 and 4, need the bands; the text and workbook exports work
        // without them. Both steps come before `budowanie` is handed over.
        modul.BudujPasmoTabeli();
        modul.WczytajSzablon();
        wykazy->PodajDrukarke()->DrukujZPodgladem(2, tytul, budowanie, TxTools::NoPl(tytul), 1);
        return {};
    }
    case 4: {
        modul.BudujPasmoTabeli();
        modul.WczytajSzablon();
        const QString nazwa = NazwaCzesci(nazwaPliku);
        return wykazy->PodajDrukarke()->EksportujDoPDF(2, nazwa, budowanie, nazwa, 1);
    }
    case 2:
    case 3: {
        QString program;
        QString sciezka;
        if (tryb == 3) {
            // The program is settled before the temporary file is made, so giving up the choice
            // leaves no file behind.
            program = PodajSciezkeOpenOffice(wykazy);
            try {
                // The returned folder is not used; the call is made here so that its failure
                // reaches the user as a translated message.
                TPlikTymczasowy::Katalog();
            } catch (const EMException&) {
                throw EMException(TekstWykazu(
                    "Exceptio_00001", QStringLiteral("Nie można ustalić katalogu dla pliku tymczasowego")));
            }
            sciezka = TPlikTymczasowy::Utworz(
                QStringLiteral("WykazQOR_") +
                TdtTools::ToString(TDateTime::Now(), TdtTools::dtfCompact).left(14).trimmed() +
                QStringLiteral(".txt"));
        } else if (WyborPliku()) {
            sciezka = WyborPliku()(TekstWykazu("SaveDlgTitle", QStringLiteral("Podaj nazwę pliku")));
        }
        // Covers a cancelled choice and an unset chooser alike, before any file is opened.
        if (sciezka.trimmed().isEmpty())
            throw EQORPrzerwanie();
        QFile plik;
        // A list's rows may be anyone's personal data: the file is its owner's alone.
        if (!TPlikiOtwartychBaz::Otworz(plik, sciezka.trimmed(), QIODevice::WriteOnly | QIODevice::Truncate,
                                        nullptr, TPlikiOtwartychBaz::Prywatne(), true))
            throw EMException(QStringLiteral("Nie można utworzyć pliku \"%1\".").arg(sciezka.trimmed()));
        // A false result is turned into an exception inside the block, so a stop and an error both
        // close the file before they go on to the caller.
        try {
            if (!WykonajZPostepem(wykazy, true, nullptr,
                                  [&](TPostep& p) { modul.EksportujDoPlikuTxt(plik, sciezka.trimmed(), &p); }))
                throw EQORPrzerwanie();
        } catch (...) {
            plik.close();
            throw;
        }
        // Closing writes out what is still buffered; it must come before the program starts, which
        // would otherwise read an incomplete file.
        plik.close();
        if (tryb == 3)
            UruchomienieProgramu()(program, {sciezka.trimmed()});
        return {};
    }
    case 1:
    case 5: {
        TQORKonfigXls konfiguracja(wykazy);
        konfiguracja.WczytajUstawienia();
        const bool email = wykazy && wykazy->PodajDrukarke()->EksportNaEmail;
        TDmQOREksportXls xls;
        // The workbook is only filled here. Saving comes later, so a stop at this point writes no
        // file.
        if (!WykonajZPostepem(wykazy, true, nullptr, [&](TPostep& p) {
                modul.EksportujDoPlikuXls(xls, konfiguracja.Rozszerzenie, konfiguracja.StronaKodowa, &p);
            }))
            throw EQORPrzerwanie();
        // Automation of an outside program is not ours: a workbook opened in the desktop's program serves.
        const int akcja = tryb == 5 ? 1 : konfiguracja.Instalacja == 1 ? 0 : konfiguracja.AkcjaEksportu;
        // Mode 5 uses action 1 whatever the configuration says; mode 1 uses 0 when `Instalacja` is
        // 1, else the configured action. With an action that does not save, the filled workbook is
        // dropped and the result is empty.
        if (!TQORKonfigXls::CzyAkcjaZapisuje(akcja))
            return {};
        const QString plik = xls.ZapiszDoPliku(konfiguracja.PodajNazwePliku(NazwaCzesci(nazwaPliku), email));
        // Opening is optional: without an opener the workbook is still saved and its path
        // returned. Both use the path that saving gave back, not the proposed one.
        if (TQORKonfigXls::CzyAkcjaOtwiera(akcja) && OtwarciePliku())
            OtwarciePliku()(plik);
        return plik;
    }
    default:
        // An unknown mode has still run the column preparation, and its empty result looks the
        // same as that of a finished preview or text export.
        return {};
    }
}
