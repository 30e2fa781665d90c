/*
 * Wires three framework printers to one settings store and moves those settings between the
 * workstation's storage and the printers. A read first decides whether the installation or the
 * user holds the settings, then loads them into Drukarka and the module's own fields; the read
 * handlers then make the matching system printer current, and the PDF printer copies its share
 * from Drukarka. Saving writes the values back after updating the marker by which the next read
 * chooses the place. Windows are reached through a shared set of callbacks, and an empty callback
 * has a fallback, so the module works without them.
 */
#include "printing/DmQORDrukarka.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MDrukarkiSystemowe.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QDir>
#include <QSettings>

namespace DmQORDrukarka_Ustawienia
{
const QString Sekcja = QStringLiteral("QorWyDok_DQorDruk");

// Created on the first call, so windows can be registered before a module exists, and shared by
// every module.
TDmQORDrukarka::TOkna& Okna()
{
    static TDmQORDrukarka::TOkna okna;
    return okna;
}

// The value name comes from the text table by id. The ids used for reading and for saving have to
// give the same name, or a saved marker is not found again.
QString Znacznik(const char* id)
{
    return TMLgTools::GetString(Sekcja, QLatin1String(id), QStringLiteral("KonfiguracjaGlobalnie"));
}

// A value is taken only when it is stored as the kind the setting has.
bool Liczba(const QSettings& klucz, const QString& nazwa, int& wartosc)
{
    if (!klucz.contains(nazwa))
        return false;
    bool ok = false;
    // Goes through text, so a stored 5 and a stored " 5 " both give 5, while "5x" or an empty text
    // fails and leaves wartosc as the caller had it.
    const int w = klucz.value(nazwa).toString().trimmed().toInt(&ok);
    if (ok)
        wartosc = w;
    return ok;
}

bool Tekst(const QSettings& klucz, const QString& nazwa, QString& wartosc)
{
    if (!klucz.contains(nazwa))
        return false;
    wartosc = klucz.value(nazwa).toString();
    return true;
}

// Answers 0 for a value outside 1 .. gora: with gora 3, 3 stays 3, while 4 and -1 become 0.
int Zakres(int wartosc, int gora)
{
    return wartosc >= 1 && wartosc <= gora ? wartosc : 0;
}

// The first installed printer of that name, trimmed and without regard to case.
int DrukarkaONazwie(const QString& nazwa)
{
    const QStringList nazwy = TMDrukarkiSystemowe::Printer().Nazwy();
    for (int i = 0; i < nazwy.size(); ++i)
        if (nazwy[i].trimmed().compare(nazwa.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
} // namespace DmQORDrukarka_Ustawienia

using namespace DmQORDrukarka_Ustawienia;

// Replaces the whole set, so a callback left empty in okna falls back even if an earlier set had
// it.
void TDmQORDrukarka::UstawOkna(TOkna okna)
{
    Okna() = std::move(okna);
}

TDmQORDrukarka::TDmQORDrukarka(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORWDBase(owner, wykazy)
{
    Drukarka.PrintOptions = mpoText;
    Drukarka.CharSet = 2;
    Drukarka.JobTitle =
        TMLgTools::GetString(Sekcja, QStringLiteral("DrukarkaJobTitle"), QStringLiteral("Qorvana 7"));
    DrukarkaPDF.JobTitle =
        TMLgTools::GetString(Sekcja, QStringLiteral("DrukarkaJobTitle_00001"), QStringLiteral("Qorvana 7"));
    DrukarkaDoPlikuTxt.PrintOptions = mpoText;
    DrukarkaDoPlikuTxt.PrintOutput = mpoPort;
    DrukarkaDoPlikuTxt.PreviewPrefersText = DrukarkaDoPlikuTxt.DriverPrefersText = true;
    DrukarkaDoPlikuTxt.JobTitle = TMLgTools::GetString(Sekcja, QStringLiteral("DrukarkaJobTitle_00002"),
                                                       QStringLiteral("Qorvana 7 - eksport tekstowy"));
    DrukarkaDoPlikuTxt.PreviewTitle =
        TMLgTools::GetString(Sekcja, QStringLiteral("DrukarkaPreviewT"), QStringLiteral("Eksport tekstowy"));
    for (TMPrinter* d : {&Drukarka, &DrukarkaPDF, &DrukarkaDoPlikuTxt}) {
        d->SetFactor(40);
        d->SetScrollDiv(2);
        d->SetTextCondensedWidth(132);
        d->OnBuildDoc = [this](TMPrinter& s, TMPrintDocument& dok) { DrukarkaBuildDoc(s, dok); };
    }
    Drukarka.OnPageRange = [this](TMPrinter& s, bool& zgoda, int& p, int& o, int n, bool e, int& k) {
        DrukarkaPageRange(s, zgoda, p, o, n, e, k);
    };
    DrukarkaPDF.OnPageRange = [this](TMPrinter& s, bool& zgoda, int& p, int& o, int n, bool e, int& k) {
        DrukarkaPDFPageRange(s, zgoda, p, o, n, e, k);
    };
    DrukarkaDoPlikuTxt.OnPageRange = [this](TMPrinter& s, bool& zgoda, int& p, int& o, int n, bool e, int& k) {
        DrukarkaDoPlikuTxtPageRange(s, zgoda, p, o, n, e, k);
    };
    // The special sequences, the preview and the configuration window are wired for Drukarka
    // alone. The text-file printer gets no read handler here, so a settings read does not reach
    // it.
    Drukarka.OnGetSpecialBuffer = [this](TMPrinter& s, QString& b, QList<int>& z, bool& h, int r) {
        DrukarkaGetSpecialBuffer(s, b, z, h, r);
    };
    Drukarka.OnReadConfig = [this](TMPrinter& s) { DrukarkaReadConfig(s); };
    Drukarka.OnPreview = [this](TMPrinter& s) { DrukarkaPreview(s); };
    Drukarka.OnConfig = [this](TMPrinter& s, bool& z) { DrukarkaConfig(s, z); };
    DrukarkaPDF.OnReadConfig = [this](TMPrinter& s) { DrukarkaPDFReadConfig(s); };
    // Where the virtual PDF printer writes when nothing is stored: the user's home, not a relative "c:".
    KatalogPDF = QDir::homePath();
}

TDmQORDrukarka::~TDmQORDrukarka() = default;

std::unique_ptr<QSettings> TDmQORDrukarka::OtworzKlucz(TKluczGlowny klucz) const
{
    // The returned settings are already inside the group, so value names and childKeys refer to
    // that group and not to the root.
    auto ustawienia = klucz == kgInstalacja ? Ustawienia::Instalacji() : Ustawienia::Uzytkownika();
    ustawienia->beginGroup(QStringLiteral("Wydruki"));
    return ustawienia;
}

bool CzySaDrukarkiWSystemie()
{
    const TMDrukarkiSystemowe& drukarki = TMDrukarkiSystemowe::Printer();
    return drukarki.Istnieje() && !drukarki.Nazwy().isEmpty();
}

// A negative index only reads the current printer. Any other index also makes that printer the
// system's current one, a side effect callers must expect. With no printers the name stays as
// passed in.
void PodajNazweDrukarki(QString& nazwa, int indeks)
{
    TMDrukarkiSystemowe& drukarki = TMDrukarkiSystemowe::Printer();
    const QStringList nazwy = drukarki.Nazwy();
    if (!drukarki.Istnieje() || nazwy.isEmpty())
        return;
    if (indeks >= 0)
        drukarki.UstawBiezaca(indeks);
    const int biezaca = drukarki.Biezaca();
    if (biezaca >= 0 && biezaca < nazwy.size())
        nazwa = nazwy[biezaca].trimmed();
}

QString TDmQORDrukarka::BezSeparatorowNaKoncu(const QString& katalog)
{
    QString k = katalog.trimmed();
    while (!k.isEmpty() && (k.endsWith(QLatin1Char('\\')) || k.endsWith(QLatin1Char('/')))) {
        k.chop(1);
        k = k.trimmed();
    }
    return k;
}

void TDmQORDrukarka::OdczytajZrodloKonfiguracji()
{
    // Only its presence counts; reading never writes the installation's settings.
    const auto klucz = OtworzKlucz(kgInstalacja);
    // KluczGlowny follows the marker here, which is why WczytajUstawienia calls this before it
    // opens the settings.
    KonfiguracjaGlobalna = klucz->contains(Znacznik("TDmQORDrOdczytajnm_00001"));
    KluczGlowny = KonfiguracjaGlobalna ? kgInstalacja : kgUzytkownik;
}

void TDmQORDrukarka::WczytajUstawienia()
{
    // Without a printer in the system nothing is reset or loaded and PoWczytaniuUstawien is not
    // called, so the earlier values stay in force.
    if (!CzySaDrukarkiWSystemie())
        return;
    // These fields are reset first, so a value that is no longer stored does not survive from an
    // earlier read. The settings in Drukarka are not reset: a missing value there leaves what it
    // had.
    NazwaDrukarki.clear();
    NazwaDrukarkiPDF.clear();
    KatalogWewnPDF.clear();
    KatalogPDF = QDir::homePath();
    PelnaSciezkaPDF = CzekajNaPDF = false;
    // Starts from the system's current printer, which stays the choice when the stored Driver is
    // missing or no longer installed.
    PodajNazweDrukarki(NazwaDrukarki, -1);
    OdczytajZrodloKonfiguracji();

    TMPrinter& d = Drukarka;
    const auto klucz = OtworzKlucz(KluczGlowny);
    // An empty group means that this place holds no settings; the installation's Drukarka group,
    // with its own value names, is tried instead.
    if (!klucz->childKeys().isEmpty()) {
        const QSettings& k = *klucz;
        int i = 0;
        QString t;
        if (Liczba(k, QStringLiteral("PrintOutput"), i))
            d.PrintOutput = i == 0 ? mpoPrinter : mpoPort;
        if (Liczba(k, QStringLiteral("ScrollDiv"), i))
            d.SetScrollDiv(i);
        if (Liczba(k, QStringLiteral("PreviewPrefersText"), i))
            d.PreviewPrefersText = i != 0;
        if (Liczba(k, QStringLiteral("Factor"), i))
            d.SetFactor(i);
        if (Tekst(k, QStringLiteral("Driver"), t) && DrukarkaONazwie(t) >= 0)
            NazwaDrukarki = t;
        // A PDF driver that is not installed leaves the name empty, and CzyJestDrukarkaPDF then
        // answers false.
        if (Tekst(k, QStringLiteral("PDFDriver"), t) && DrukarkaONazwie(t.trimmed()) >= 0)
            NazwaDrukarkiPDF = t.trimmed();
        if (Tekst(k, QStringLiteral("PDFFolder"), t))
            KatalogPDF = BezSeparatorowNaKoncu(t);
        if (Liczba(k, QStringLiteral("FullPDFPath"), i))
            PelnaSciezkaPDF = i == 1;
        if (Liczba(k, QStringLiteral("WaitForPDF"), i))
            CzekajNaPDF = i == 1;
        if (Tekst(k, QStringLiteral("PDFWewnFolder"), t))
            KatalogWewnPDF = BezSeparatorowNaKoncu(t);
        int m[4];
        // The four margins apply together or not at all: with three of them stored, the && chain
        // stops and none is set.
        if (Liczba(k, QStringLiteral("DeadMarginLeft"), m[0]) &&
            Liczba(k, QStringLiteral("DeadMarginTop"), m[1]) &&
            Liczba(k, QStringLiteral("DeadMarginRight"), m[2]) &&
            Liczba(k, QStringLiteral("DeadMarginBottom"), m[3]))
            for (int s = 0; s < 4; ++s)
                d.SetDeadMargins(s, m[s]);
        if (Liczba(k, QStringLiteral("Orientation"), i) && TMDrukarkiSystemowe::Printer().Istnieje())
            TMDrukarkiSystemowe::Printer().Poziomo = i != 0;
        if (Liczba(k, QStringLiteral("DriverPrefersText"), i))
            d.DriverPrefersText = i != 0;
        if (Liczba(k, QStringLiteral("AvoidRasterPrinting"), i))
            d.AvoidRasterPrinting = i != 0;
        if (Tekst(k, QStringLiteral("PortName"), t))
            d.PortName = t.trimmed();
        if (Liczba(k, QStringLiteral("CharSet"), i))
            d.CharSet = Zakres(i, 3);
        if (Liczba(k, QStringLiteral("Special"), i))
            SekwencjeSterujace = Zakres(i, 2);
        if (Liczba(k, QStringLiteral("FormFeed"), i))
            d.FormFeed = Zakres(i, 3);
        if (Liczba(k, QStringLiteral("SavePaper"), i))
            d.SavePaper = Zakres(i, 2);
        if (Liczba(k, QStringLiteral("MinRange"), i))
            d.SetMinPageCountToQuery(i);
        if (Liczba(k, QStringLiteral("TextHeight"), i))
            d.SetTextHeight(i);
        if (Liczba(k, QStringLiteral("Indirect"), i))
            d.Indirect = i == 1;
        if (Liczba(k, QStringLiteral("ExportCharSet"), i))
            d.ExportCharSet = Zakres(i, 3);
    } else {
        auto stare = Ustawienia::Instalacji();
        stare->beginGroup(QStringLiteral("Drukarka"));
        if (!stare->childKeys().isEmpty()) {
            const QSettings& k = *stare;
            int i = 0;
            QString t;
            // The printer is stored here by its position in the system's list, so the index is
            // checked against the present list before use.
            if (Liczba(k, QStringLiteral("DriverIndex"), i) && i >= 0 &&
                i < TMDrukarkiSystemowe::Printer().Nazwy().size())
                NazwaDrukarki = TMDrukarkiSystemowe::Printer().Nazwy()[i].trimmed();
            bool style = true;
            if (Liczba(k, QStringLiteral("TextStyles"), i))
                style = i != 0;
            if (Tekst(k, QStringLiteral("PortName"), t))
                d.PortName = t;
            if (Liczba(k, QStringLiteral("CharSet"), i))
                d.CharSet = d.ExportCharSet = i;
            bool sekwencje = true;
            if (Liczba(k, QStringLiteral("PrinterSupport"), i))
                sekwencje = i != 0;
            if (Liczba(k, QStringLiteral("TextHeight"), i))
                d.SetTextHeight(i);
            const char* marginesy[] = {"LeftPrinterMargin", "TopPrinterMargin", "RightPrinterMargin",
                                       "BottomPrinterMargin"};
            for (int s = 0; s < 4; ++s)
                if (Liczba(k, QLatin1String(marginesy[s]), i))
                    d.SetDeadMargins(s, i);
            // A missing value leaves FormFeed alone; a stored 0 gives 3 and a stored 1 gives 2.
            if (Liczba(k, QStringLiteral("FormFeedOnEnd"), i))
                d.FormFeed = i != 0 ? 2 : 3;
            d.SavePaper = 0;
            d.SetMinPageCountToQuery(1);
            // Missing printer support outweighs missing styles: PrinterSupport 0 gives 2 whatever
            // TextStyles holds, TextStyles 0 alone gives 1, and both set or absent gives 0.
            SekwencjeSterujace = !sekwencje ? 2 : !style ? 1 : 0;
        }
    }
    // Runs last, so the callback sees the values of whichever group was read and may still
    // override them.
    if (PoWczytaniuUstawien)
        PoWczytaniuUstawien(*this);
}

void TDmQORDrukarka::ZapiszUstawienia()
{
    {
        // Per user, the installation is written only to take a marker away, so an account that may not
        // write the installation saves its own settings as long as none is there.
        auto instalacja = OtworzKlucz(kgInstalacja);
        const QString znacznik =
            Znacznik(KonfiguracjaGlobalna ? "TDmQORDrZapiszUsnm_00002" : "TDmQORDrZapiszUsnm_00003");
        if (KonfiguracjaGlobalna || instalacja->contains(znacznik)) {
            TQORBazaDanych::TestPrzedZapisemLocalMachine(true);
            // For the global configuration the marker is set again right after; otherwise it stays
            // away and the next read goes to the user's settings.
            instalacja->remove(znacznik);
            if (KonfiguracjaGlobalna)
                instalacja->setValue(Znacznik("TDmQORDrZapiszUsnm_00002"), 1);
            Ustawienia::Zapisz(*instalacja);
        }
    }
    const TMPrinter& d = Drukarka;
    // Chosen by KonfiguracjaGlobalna and not by KluczGlowny, which still holds the place of the
    // last read when UstawKonfiguracjeGlobalna has changed the choice since.
    auto klucz = OtworzKlucz(KonfiguracjaGlobalna ? kgInstalacja : kgUzytkownik);
    QSettings& k = *klucz;
    const auto b = [](bool v) { return v ? 1 : 0; };
    k.setValue(QStringLiteral("PrintOutput"), d.PrintOutput == mpoPrinter ? 0 : 1);
    k.setValue(QStringLiteral("ScrollDiv"), d.ScrollDiv);
    k.setValue(QStringLiteral("PreviewPrefersText"), b(d.PreviewPrefersText));
    k.setValue(QStringLiteral("Factor"), d.Factor);
    k.setValue(QStringLiteral("Driver"), NazwaDrukarki);
    k.setValue(QStringLiteral("DeadMarginLeft"), d.DeadMargin(0));
    k.setValue(QStringLiteral("DeadMarginTop"), d.DeadMargin(1));
    k.setValue(QStringLiteral("DeadMarginRight"), d.DeadMargin(2));
    k.setValue(QStringLiteral("DeadMarginBottom"), d.DeadMargin(3));
    // Removed first, so without a system printer no orientation from an earlier save remains to be
    // read back.
    k.remove(QStringLiteral("Orientation"));
    if (TMDrukarkiSystemowe::Printer().Istnieje())
        k.setValue(QStringLiteral("Orientation"), b(TMDrukarkiSystemowe::Printer().Poziomo));
    k.setValue(QStringLiteral("DriverPrefersText"), b(d.DriverPrefersText));
    k.setValue(QStringLiteral("AvoidRasterPrinting"), b(d.AvoidRasterPrinting));
    k.setValue(QStringLiteral("PDFWewnFolder"), KatalogWewnPDF.trimmed());
    k.setValue(QStringLiteral("PDFDriver"), NazwaDrukarkiPDF);
    k.setValue(QStringLiteral("PDFFolder"), KatalogPDF.trimmed());
    k.setValue(QStringLiteral("FullPDFPath"), b(PelnaSciezkaPDF));
    k.setValue(QStringLiteral("WaitForPDF"), b(CzekajNaPDF));
    k.setValue(QStringLiteral("PortName"), d.PortName.trimmed());
    k.setValue(QStringLiteral("CharSet"), Zakres(d.CharSet, 3));
    k.setValue(QStringLiteral("Special"), Zakres(SekwencjeSterujace, 2));
    k.setValue(QStringLiteral("FormFeed"), Zakres(d.FormFeed, 3));
    k.setValue(QStringLiteral("SavePaper"), Zakres(d.SavePaper, 2));
    k.setValue(QStringLiteral("MinRange"), d.MinPageCountToQuery());
    k.setValue(QStringLiteral("TextHeight"), d.TextHeight());
    k.setValue(QStringLiteral("Indirect"), b(d.Indirect));
    k.setValue(QStringLiteral("ExportCharSet"), Zakres(d.ExportCharSet, 3));
    Ustawienia::Zapisz(k);
    // Drops the flag left by DrukarkaReadConfig, as the output kind has now been stored as it
    // stands in Drukarka.
    PrzywrocWydrukNaPort = false;
}

// zmiana is set but not cleared, so one flag can collect the changes of several calls. The choice
// reaches storage with the next ZapiszUstawienia.
void TDmQORDrukarka::UstawKonfiguracjeGlobalna(bool wartosc, bool& zmiana)
{
    if (wartosc != KonfiguracjaGlobalna) {
        KonfiguracjaGlobalna = wartosc;
        zmiana = true;
    }
}

bool TDmQORDrukarka::CzyJestDrukarkaPDF() const
{
    return !NazwaDrukarkiPDF.trimmed().isEmpty();
}

void TDmQORDrukarka::UstawDrukarkeSystemowa(bool pdf)
{
    const QString nazwa = (pdf ? NazwaDrukarkiPDF : NazwaDrukarki).trimmed();
    const int i = CzySaDrukarkiWSystemie() ? DrukarkaONazwie(nazwa) : -1;
    if (i >= 0) {
        if (TMDrukarkiSystemowe::Printer().Biezaca() != i)
            TMDrukarkiSystemowe::Printer().UstawBiezaca(i);
        return;
    }
    // For the ordinary printer a missing name is no error and the system's current printer stays
    // selected.
    if (pdf)
        throw EMException(TMLgTools::GetString(
            Sekcja, QStringLiteral("Exceptio"),
            QStringLiteral(
                "Błąd konfiguracji sterownika wirtualnej drukarki PDF.\r\nProszę sprawdzić konfigurację "
                "drukarek.")));
}

bool TDmQORDrukarka::EdytujUstawienia()
{
    return Okna().EdytujUstawieniaWydrukow ? Okna().EdytujUstawieniaWydrukow(*this) : false;
}

void TDmQORDrukarka::DrukarkaReadConfig(TMPrinter& sender)
{
    // The order matters: the read fills NazwaDrukarki, which the next call looks up in the system.
    WczytajUstawienia();
    UstawDrukarkeSystemowa(false);
    ZarejestrujEksportPDF();
    // Has to follow the read, which sets PrintOutput. Text output to a port is turned into printer
    // output, and the flag remembers that the settings asked for the port.
    if (Drukarka.PrintOptions == mpoText && Drukarka.PrintOutput == mpoPort) {
        Drukarka.PrintOutput = mpoPrinter;
        PrzywrocWydrukNaPort = true;
    }
}

void TDmQORDrukarka::DrukarkaPDFReadConfig(TMPrinter& sender)
{
    // The read fills Drukarka, not DrukarkaPDF, so the shared values have to be copied over below.
    WczytajUstawienia();
    // Throws when the PDF printer is not installed, before DrukarkaPDF has been changed.
    UstawDrukarkeSystemowa(true);
    DrukarkaPDF.AvoidRasterPrinting = Drukarka.AvoidRasterPrinting;
    for (int s = 0; s < 4; ++s)
        DrukarkaPDF.SetDeadMargins(s, Drukarka.DeadMargin(s));
    DrukarkaPDF.DriverPrefersText = Drukarka.DriverPrefersText;
    DrukarkaPDF.SetFactor(Drukarka.Factor);
    DrukarkaPDF.SetMinPageCountToQuery(Drukarka.MinPageCountToQuery());
    DrukarkaPDF.SetTextNormalWidth(Drukarka.TextNormalWidth());
    DrukarkaPDF.SetTextCondensedWidth(Drukarka.TextCondensedWidth());
    DrukarkaPDF.SetTextHeight(Drukarka.TextHeight());
    DrukarkaPDF.SystemPrinter = NazwaDrukarkiPDF;
}

void TDmQORDrukarka::DrukarkaConfig(TMPrinter& sender, bool& zmiana)
{
    zmiana = EdytujUstawienia();
    // Done whatever the window answered, so the system printer matches NazwaDrukarki again if that
    // name is installed.
    UstawDrukarkeSystemowa(false);
    if (zmiana)
        ZarejestrujEksportPDF();
}

void TDmQORDrukarka::DrukarkaPreview(TMPrinter& sender)
{
    if (Okna().Podglad)
        Okna().Podglad(sender);
}

void TDmQORDrukarka::DrukarkaPageRange(TMPrinter& sender, bool& zgoda, int& pierwsza, int& ostatnia,
                                       int liczbaStron, bool eksport, int& kopie)
{
    // Without a window the || stops at once: consent is given and the numbers stay as offered. The
    // window takes kopie before eksport, the reverse of this event.
    zgoda = !Okna().WybierzZakresStron ||
            Okna().WybierzZakresStron(pierwsza, ostatnia, liczbaStron, kopie, eksport);
}

void TDmQORDrukarka::DrukarkaPDFPageRange(TMPrinter&, bool& zgoda, int&, int&, int, bool, int&)
{
    zgoda = true;
}

void TDmQORDrukarka::DrukarkaDoPlikuTxtPageRange(TMPrinter&, bool& zgoda, int&, int&, int, bool, int&)
{
    zgoda = true;
}
