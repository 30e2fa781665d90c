/*
 * Runs print jobs through the preview, the built-in PDF export or a PDF printer. These ways out
 * share UruchomZadanie, which keeps the job's callbacks in the members BudujWydruk,
 * PrzedBudowaniem and PoBudowaniu while the printer works. When pages are needed, DrukarkaBuildDoc
 * takes the document, calls the hooks around the build and lets PrzygotujStrony fill the document
 * through BudujWydruk. The printer therefore has to ask for its pages before UruchomZadanie
 * returns. DrukarkaGetSpecialBuffer stands apart from this path and chooses control sequences by
 * kind.
 */
#include "config/DmQORWDWykazy.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MPrintDocument.h"
#include "platform/korvel/PlikiOtwartychBaz.h"
#include "platform/korvel/PlikTymczasowy.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "printing/DmQORDrukarka.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>

namespace DmQORDrukarka_Wydruk
{
const QString Sekcja = QStringLiteral("QorWyDok_DQorDruk");
const QString NazwaDomyslna = QStringLiteral("Qorvana_7");
const QString EksportPDF = QStringLiteral("PDF (przez drukarkę systemową)");

QString Tekst(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, QLatin1String(id), domyslny);
}

// The name a caller gave, else the title, else the default one, cleaned.
QString NazwaZadania(const QString& nazwaPliku, const QString& tytul)
{
    QString nazwa = nazwaPliku.trimmed();
    if (nazwa.isEmpty())
        nazwa = tytul.trimmed();
    nazwa = TDmQORDrukarka::OczyscNazwePliku(nazwa);
    return nazwa.isEmpty() ? NazwaDomyslna : nazwa;
}
} // namespace DmQORDrukarka_Wydruk

using namespace DmQORDrukarka_Wydruk;

QString TDmQORDrukarka::OczyscNazwePliku(const QString& nazwa)
{
    QString wynik;
    for (const QChar z : nazwa) {
        // Control characters are dropped, forbidden ones turn into an underscore: A/B:1 becomes
        // A_B_1.
        if (z.unicode() < 32 || z.unicode() == 127)
            continue;
        wynik += QStringLiteral("\\/:*?<>|\"'&^").contains(z) ? QChar(QLatin1Char('_')) : z;
    }
    // Trailing dots stay: the exports take the extension from the last dot, so a name ending in one gets
    // ".pdf" in place of the empty extension and keeps the rest. Dots alone would name a hidden file.
    wynik = wynik.trimmed();
    if (std::all_of(wynik.cbegin(), wynik.cend(), [](QChar z) { return z == u'.' || z == u' '; }))
        return {};
    return wynik;
}

// Output has to finish inside wyjscie, since the callbacks are cleared as soon as it returns or
// throws. The members hold one job at a time: a job started within another clears the outer one's
// BudujWydruk, which is why EksportujPDFZPodgladu saves it.
void TDmQORDrukarka::UruchomZadanie(TMPrinter& drukarka, int rodzaj, const QString& tytulZadania,
                                    const QString& tytulPodgladu, int kopie, const TBudowanie& budujWydruk,
                                    const TZdarzenie& przedBudowaniem, const TZdarzenie& poBudowaniu,
                                    const std::function<void()>& wyjscie)
{
    drukarka.PrintOptions = rodzaj;
    drukarka.JobTitle = tytulZadania;
    drukarka.PreviewTitle = tytulPodgladu;
    drukarka.SetCopies(kopie);
    BudujWydruk = budujWydruk;
    PrzedBudowaniem = przedBudowaniem;
    PoBudowaniu = poBudowaniu;
    // The callbacks and copies of one job never reach the next, however this one ends.
    const auto koniec = [&] {
        BudujWydruk = nullptr;
        PrzedBudowaniem = nullptr;
        PoBudowaniu = nullptr;
        drukarka.SetCopies(1);
    };
    try {
        wyjscie();
    } catch (...) {
        koniec();
        throw;
    }
    koniec();
}

void TDmQORDrukarka::DrukujZPodgladem(int rodzaj, const QString& tytulPodgladu, const TBudowanie& budujWydruk,
                                      const QString& tytulZadania, int kopie,
                                      const TZdarzenie& przedBudowaniem, const TZdarzenie& poBudowaniu)
{
    Drukarka.RightOption = Wykazy && Wykazy->Baza && Wykazy->Baza->GetUprawnienia().Contains(4);
    // Cleared before the preview so that only a request made while it is open counts; przywroc
    // then puts the output back to the port, after an exception as well.
    PrzywrocWydrukNaPort = false;
    const auto przywroc = [this] {
        if (PrzywrocWydrukNaPort) {
            PrzywrocWydrukNaPort = false;
            Drukarka.PrintOutput = mpoPort;
        }
    };
    try {
        UruchomZadanie(Drukarka, rodzaj, tytulZadania, tytulPodgladu, kopie, budujWydruk, przedBudowaniem,
                       poBudowaniu, [this] { Drukarka.ModalPreview(); });
    } catch (...) {
        przywroc();
        throw;
    }
    przywroc();
}

// On success Dokument stays set while PoBudowaniu runs; after a failed build it is already null,
// so the hook must check it before use.
void TDmQORDrukarka::DrukarkaBuildDoc(TMPrinter& sender, TMPrintDocument& dokument)
{
    Dokument = &dokument;
    if (PrzedBudowaniem)
        PrzedBudowaniem(*this);
    try {
        WykonajZPostepem(Wykazy, true, nullptr, [this](TPostep& postep) { PrzygotujStrony(postep); });
    } catch (...) {
        // The printer frees a document whose build failed: the module must not keep pointing at it.
        Dokument = nullptr;
        if (PoBudowaniu)
            PoBudowaniu(*this);
        throw;
    }
    if (PoBudowaniu)
        PoBudowaniu(*this);
}

void TDmQORDrukarka::PrzygotujStrony(TPostep& postep)
{
    postep.UstawTekst1(
        Dokument && Dokument->TextMode()
            ? Tekst("str", QStringLiteral("Przygotowanie stron wydruku tekstowego..."))
            : Tekst("str_00001", QStringLiteral("Przygotowanie stron wydruku graficznego...")));
    if (!BudujWydruk || !Dokument)
        return;
    try {
        BudujWydruk(*Dokument, postep);
    } catch (...) {
        // Removes the pages built so far, so a broken-off build leaves no partial document behind.
        Dokument->ClearPages();
        throw;
    }
}

// Returns the path of the file written. The folder given by the caller comes first; without one,
// EksportNaEmail selects a temporary file, and otherwise KatalogWewnPDF is used.
QString TDmQORDrukarka::EksportujDoPDF(int rodzaj, const QString& tytul, const TBudowanie& budujWydruk,
                                       const QString& nazwaPliku, int kopie,
                                       const TZdarzenie& przedBudowaniem, const TZdarzenie& poBudowaniu,
                                       const QString& katalogPliku)
{
    const QString nazwa = NazwaZadania(nazwaPliku, tytul);
    const QString pdf = Tekst("TDmQORDrEksportupelnaSci_00001", QStringLiteral(".pdf"));
    // Only the part from the last dot on is treated as an extension: raport and raport.xls both
    // become raport.pdf, and raport.PDF is kept.
    const int kropka = int(nazwa.lastIndexOf(QLatin1Char('.')));
    QString plik = nazwa;
    if (kropka < 0)
        plik += pdf;
    else if (nazwa.mid(kropka).compare(QStringLiteral(".pdf"), Qt::CaseInsensitive) != 0)
        plik = nazwa.left(kropka) + Tekst("pelnaSciChangeFipelnaSci_00001", QStringLiteral(".pdf"));
    QString sciezka;
    const bool tymczasowy = katalogPliku.isEmpty() && EksportNaEmail;
    if (tymczasowy) {
        // A file to be mailed is made in the program's private folder under its own name.
        sciezka = TPlikTymczasowy::Utworz(plik);
    } else {
        QString katalog = BezSeparatorowNaKoncu(katalogPliku.isEmpty() ? KatalogWewnPDF : katalogPliku);
        // An empty folder would put the file into the root of the file system.
        if (katalog.isEmpty())
            throw EMException(Tekst("TDmQORDrEksportBrakKatalogu",
                                    QStringLiteral("Nie określono katalogu eksportu do PDF. Proszę go ustawić "
                                                   "w konfiguracji wydruków.")));
        katalog += QLatin1Char('/');
        sciezka = katalog + plik;
        // An existing file is not overwritten: the last four characters, the extension, are cut
        // off and the current time goes in between, after an underscore.
        if (QFileInfo::exists(sciezka))
            sciezka = katalog + plik.left(plik.size() - 4) + QLatin1Char('_') +
                      TdtTools::ToString(TDateTime::Now(), TdtTools::dtfCompact) + QStringLiteral(".pdf");
    }
    try {
        UruchomZadanie(Drukarka, rodzaj, nazwa, tytul, kopie, budujWydruk, przedBudowaniem, poBudowaniu,
                       [&] { Drukarka.ExportToPDFWithoutPreview(sciezka); });
    } catch (...) {
        // Only the temporary file is deleted after a failure; a file in a chosen folder is left as
        // it is. On success the temporary one stays, because its path is returned.
        if (tymczasowy)
            TPlikTymczasowy::Usun(sciezka);
        throw;
    }
    return sciezka;
}

// Returns an empty string when there is no PDF printer. Otherwise the result is the path where the
// file is expected, which need not exist yet unless waiting was asked for by czekajNaPlik or
// CzekajNaPDF.
QString TDmQORDrukarka::EksportujPrzezDrukarkePDF(int rodzaj, const QString& tytul,
                                                  const TBudowanie& budujWydruk, const QString& nazwaPliku,
                                                  int kopie, const TZdarzenie& przedBudowaniem,
                                                  const TZdarzenie& poBudowaniu, bool czekajNaPlik,
                                                  bool dodajRozszerzenie)
{
    if (!CzyJestDrukarkaPDF())
        return {};
    QString nazwa = NazwaZadania(nazwaPliku, tytul);
    // The name is cut at the first dot, not at the last as in EksportujDoPDF: a.b.pdf becomes a,
    // while .pdf becomes empty and falls back to NazwaDomyslna.
    const int kropka = int(nazwa.indexOf(QLatin1Char('.')));
    if (kropka >= 0)
        nazwa = nazwa.left(kropka).trimmed();
    if (nazwa.isEmpty())
        nazwa = NazwaDomyslna;
    if (dodajRozszerzenie)
        nazwa += QStringLiteral(".pdf");
    OstatniPlikPDF = BezSeparatorowNaKoncu(KatalogPDF) + QLatin1Char('/') + nazwa;
    if (PelnaSciezkaPDF)
        nazwa = OstatniPlikPDF;
    UruchomZadanie(DrukarkaPDF, rodzaj, nazwa, tytul, kopie, budujWydruk, przedBudowaniem, poBudowaniu,
                   [&] { DrukarkaPDF.PrintWithoutPreview(); });
    if (czekajNaPlik || CzekajNaPDF)
        WykonajZPostepem(Wykazy, true, nullptr, [this](TPostep& postep) { CzekajNaPlikPDF(postep); });
    return OstatniPlikPDF;
}

// Has no time limit: the loop ends when the file can be opened, or with EQORPrzerwanie when
// CzyPrzerwac reports a break. After 4 seconds without a file only the message changes.
void TDmQORDrukarka::CzekajNaPlikPDF(TPostep& postep)
{
    postep.UstawTekst1(Tekst("AFmProgrUstawTek", QStringLiteral("Eksport do PDF")));
    postep.UstawTekst2(OstatniPlikPDF);
    postep.UstawTekst3(QString());
    postep.UstawProcent(-1);
    QElapsedTimer czas;
    czas.start();
    for (;;) {
        if (postep.CzyPrzerwac())
            throw EQORPrzerwanie();
        if (QFileInfo::exists(OstatniPlikPDF)) {
            QFile plik;
            // Existence is not enough, as a file can appear while it is still being written;
            // opening it for reading is taken as the sign that the writer has let go.
            if (TPlikiOtwartychBaz::Otworz(plik, OstatniPlikPDF, QIODevice::ReadOnly))
                return;
            postep.UstawTekst3(Tekst("AFmProgrUstawTek_00003", QStringLiteral("trwa zapis pliku...")));
        } else if (czas.elapsed() <= 4000) {
            postep.UstawTekst3(Tekst("AFmProgrUstawTek_00001", QStringLiteral("oczekiwanie na plik...")));
        } else {
            postep.UstawTekst3(Tekst("AFmProgrUstawTek_00002",
                                     QStringLiteral("Nie znaleziono pliku. Możliwy błąd konfiguracji!")));
        }
        QThread::msleep(200);
    }
}

void TDmQORDrukarka::ZarejestrujEksportPDF()
{
    if (CzyJestDrukarkaPDF())
        Drukarka.RegisterExportType([this](TMPrinter& s) { EksportujPDFZPodgladu(s); }, EksportPDF, mpoAuto);
    else
        Drukarka.UnregisterExportType(EksportPDF);
}

void TDmQORDrukarka::EksportujPDFZPodgladu(TMPrinter& sender)
{
    // A copy is needed: the nested UruchomZadanie sets BudujWydruk to null at its end, while the
    // preview that started this export still needs it to build pages.
    const TBudowanie zachowane = BudujWydruk;
    try {
        EksportujPrzezDrukarkePDF(Drukarka.PrintOptions, Drukarka.PreviewTitle, zachowane, Drukarka.JobTitle,
                                  Drukarka.Copies(), {}, {}, false, true);
    } catch (...) {
        BudujWydruk = zachowane;
        throw;
    }
    BudujWydruk = zachowane;
}

// Leaves everything untouched for SekwencjeSterujace 0 and, apart from kinds 3 and 4, for 1. Other
// values replace the sequences here; pusty empties the output of a kind yet marks it as handled.
void TDmQORDrukarka::DrukarkaGetSpecialBuffer(TMPrinter& sender, QString& bufor, QList<int>& zbior,
                                              bool& obsluzone, int rodzaj)
{
    if (SekwencjeSterujace == 0)
        return;
    const auto pusty = [&] {
        bufor.clear();
        zbior.clear();
        obsluzone = true;
    };
    if (rodzaj == 3 || rodzaj == 4) {
        pusty();
        return;
    }
    if (SekwencjeSterujace == 1)
        return;
    // With FormFeed 1, kind 1 gets a form feed and kind 2 none; with 2 both get one; with 0
    // neither.
    const int wysuw = Drukarka.FormFeed;
    switch (rodzaj) {
    case 1:
        pusty();
        if (wysuw != 0)
            TMPrinter::ConcatenateBuffer(bufor, zbior, QStringLiteral("\f"), 0);
        break;
    case 2:
        pusty();
        if (wysuw == 2)
            TMPrinter::ConcatenateBuffer(bufor, zbior, QStringLiteral("\f"), 0);
        break;
    case 6:
    case 8:
        pusty();
        TMPrinter::ConcatenateBuffer(bufor, zbior, QStringLiteral("\r\n"), 0);
        break;
    case 9:
    case 10:
        // Unlike pusty, this sets obsluzone to false, so the cleared buffers are not reported as
        // handled.
        bufor.clear();
        zbior.clear();
        obsluzone = false;
        break;
    default:
        pusty();
    }
}
