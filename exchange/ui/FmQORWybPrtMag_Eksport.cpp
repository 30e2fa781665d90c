/*
 * Exports the lot list of the window to a spreadsheet, then opens the file or mails it.
 * EksportujDoXls has ZbierzArkusz copy the header fields and the grid's cells into one
 * TArkuszListyPartii, and then runs ZapiszArkuszListyPartii on that copy under a progress display.
 * The writer hands its result back through PlikEksportu, which stays empty unless a file was
 * written. EksportNaEmail has to be set before the gathering, because the gathered action and path
 * depend on it.
 */
#include "exchange/ui/FmQORWybPrtMag.h"

#include "config/DmQORWDWykazy.h"
#include "documents/QORListaPrtMag.h"
#include "exchange/DmQOREksportXls.h"
#include "exchange/QORKonfigXls.h"
#include "exchange/ui/OtwarcieEksportu.h"
#include "framework/Kodowanie.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/StawkaVat.h"
#include "framework/ui/PocztaWykazu.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <vector>

using namespace Qt::StringLiterals;

// One cell of the lot sheet: numbers and dates from the lot's values, texts as the grid shows them.
struct TKomorkaListyPartii {
    enum TRodzaj { Tekst, Liczba, Procent, Data };
    TRodzaj Rodzaj = Tekst;
    QString Napis;
    // Read according to Rodzaj: a plain number, a whole day count for Data, or a fraction for
    // Procent (0.23 for 23%). Tekst cells leave it unused.
    double Wartosc = 0;
    // The lot's own texts go in the export's code page; an empty date and the exempt label as they are.
    bool Przekoduj = false;
};

// Everything the export writes, gathered in the window's thread before the work starts.
struct TArkuszListyPartii {
    TDateTime Teraz;
    QString Towar;
    QString Magazyn;
    QString Status;
    QStringList Tytuly;
    // Each row holds one cell per entry of Tytuly, in the same order, so a cell and its title
    // share the column index.
    std::vector<std::vector<TKomorkaListyPartii>> Wiersze;
    // 0 means that texts are written without recoding.
    int StronaKodowa = 0;
    int Rozszerzenie = 1;
    int Akcja = 1;
    bool NaEmail = false;
    // Left empty when the file is to be mailed; the writer then asks for a name itself.
    QString Sciezka;
};

namespace
{
// A text in the export's code page, as the spreadsheet reader of the import reads it back.
QString WStronieKodowej(const QString& tekst, int strona)
{
    if (strona == 0 || tekst.isEmpty())
        return tekst;
    // The bytes are recoded from page 0 to the target page but then decoded as if they were still
    // in page 0. The result is a Unicode text whose characters stand for the target page's bytes,
    // so it may look wrong on screen.
    QByteArray ansi = Kodowanie::Utf8NaAnsi(tekst.toUtf8());
    Kodowanie::KonwertujKodowanie(ansi, 0, strona);
    return QString::fromUtf8(Kodowanie::AnsiNaUtf8(ansi));
}

// Starts from a Tekst cell with the grid's text and changes the kind only for columns that have a
// typed value. A column not named below therefore still exports, as the text the grid shows.
TKomorkaListyPartii KomorkaPartii(const TQORListaPrtMag& lista, const QString& kolumna, int wiersz)
{
    TKomorkaListyPartii k;
    k.Napis = lista.PodajTekstKolumny(PodajNumerKolumnyPartii(kolumna), wiersz);
    k.Przekoduj = kolumna == u"PMId"_s || kolumna == u"Magazyn"_s || kolumna == u"NrPartii"_s || kolumna == u"NrDost"_s;
    auto liczba = [&k](Currency wartosc) {
        k.Rodzaj = TKomorkaListyPartii::Liczba;
        k.Wartosc = wartosc.ToDouble();
    };
    // A date below 0.1 counts as empty and leaves the cell a text. Otherwise the time of day is
    // cut off: 45000.75 is kept as 45000.
    auto data = [&k](TDateTime d) {
        if (d.Value() >= 0.1) {
            k.Rodzaj = TKomorkaListyPartii::Data;
            k.Wartosc = double(int(d.Value()));
        }
    };
    if (kolumna == u"DataWazn"_s)
        data(lista.PodajDateWaznosci(wiersz));
    else if (kolumna == u"Data"_s)
        data(lista.PodajDate(wiersz));
    else if (kolumna == u"CenaZak"_s)
        liczba(lista.PodajCeneZak(wiersz));
    else if (kolumna == u"Dostarczono"_s)
        liczba(lista.PodajDostarczono(wiersz));
    else if (kolumna == u"Pozostalo"_s)
        liczba(lista.PodajPozostalo(wiersz));
    else if (kolumna == u"Rezerwacja"_s)
        liczba(lista.PodajRezerwacje(wiersz));
    else if (kolumna == u"Dostepne"_s)
        liczba(lista.PodajDostepne(wiersz));
    else if (kolumna == u"Stawka"_s) {
        // The exempt label is no rate: it stays a text.
        const int stawka = lista.PodajStawke(wiersz);
        // The rate is held in hundredths of a percent: 2300 gives 0.23 here, and the writer
        // multiplies by 100 again to print 23 with two decimals.
        if (stawka != StawkaZwolniona) {
            k.Rodzaj = TKomorkaListyPartii::Procent;
            k.Wartosc = stawka / 10000.0;
            k.Napis.clear();
        }
    }
    return k;
}
} // namespace

TArkuszListyPartii TFmQORWybPrtMag::ZbierzArkusz() const
{
    TArkuszListyPartii a;
    a.StronaKodowa = UstawieniaXls->StronaKodowa;
    a.Rozszerzenie = UstawieniaXls->Rozszerzenie;
    // A mailed export ignores the configured action and uses 1.
    a.Akcja = EksportNaEmail ? 1 : UstawieniaXls->AkcjaEksportu;
    a.NaEmail = EksportNaEmail;
    // The file to be mailed is made when it is written, so a failure to make it ends the run as any other.
    if (!EksportNaEmail)
        a.Sciezka = UstawieniaXls->PodajNazwePliku(u"Partie"_s);
    a.Teraz = ListaPartii->Wykazy->Baza->PobierzCzasSerwera();
    a.Towar = EdTowNazwa->text();
    a.Magazyn = CbFiltrMagazyn->currentText();
    a.Status = CbFiltrStatusy->currentText();
    TMSections& sekcje = HdWybor->GetSections();
    QStringList kolumny;
    // Titles and names are collected in one pass over the sections, so that title k and cell k of
    // each row describe the same column. Visibility is not tested here.
    for (int i = 0; i < sekcje.GetCount(); ++i) {
        a.Tytuly << sekcje.GetItem(i)->GetTitle();
        kolumny << sekcje.GetItem(i)->GetName();
    }
    for (int w = 0; w < ListaPartii->PodajLiczbe(); ++w) {
        std::vector<TKomorkaListyPartii> wiersz;
        for (const QString& k : kolumny)
            wiersz.push_back(KomorkaPartii(*ListaPartii, k, w));
        a.Wiersze.push_back(std::move(wiersz));
    }
    return a;
}

// Mode 5 mails the file; any other mode leaves what follows to the configured action.
void TFmQORWybPrtMag::EksportujDoXls(int tryb)
{
    EksportNaEmail = tryb == 5;
    // A path left by an earlier export must never be mailed as this one's.
    PlikEksportu.clear();
    // Clears the mail flag on each way out, early returns and exceptions included, so that the
    // next export does not start as a mailed one.
    struct TKoniecEmail {
        bool& Flaga;
        ~TKoniecEmail() { Flaga = false; }
    } koniec{EksportNaEmail};
    // The settings are loaded on the first export and reused by later ones. They must exist before
    // ZbierzArkusz, which reads them without a check.
    if (!UstawieniaXls) {
        UstawieniaXls = std::make_unique<TQORKonfigXls>(ListaPartii->Wykazy);
        UstawieniaXls->WczytajUstawienia();
    }
    const TArkuszListyPartii arkusz = ZbierzArkusz();
    const bool gotowe = WykonajZPostepem(ListaPartii->Wykazy, true, nullptr,
                                         [&](TPostep& postep) { ZapiszArkuszListyPartii(postep, arkusz); });
    // Only a file this run finished and wrote is opened or mailed.
    if (!gotowe || PlikEksportu.isEmpty() || !QFile::exists(PlikEksportu))
        return;
    // The action decides only about opening here; whether a file was written at all was settled in
    // ZapiszArkuszListyPartii.
    if (!EksportNaEmail) {
        if (TQORKonfigXls::CzyAkcjaOtwiera(arkusz.Akcja))
            OtwarcieEksportu::Otworz(PlikEksportu);
        return;
    }
    // The mail module is created once and kept. Creation may yield nothing, and then the written
    // file simply stays unsent.
    if (!ModulEmail)
        ModulEmail = TPocztaWykazu::Utworz(ListaPartii->Wykazy);
    if (!ModulEmail)
        return;
    const QString tekst = u"Lista partii towaru "_s + EdTowNazwa->text();
    ModulEmail->WstepnieFormatujWiadomosc();
    ModulEmail->OdczytajKonfiguracje(false);
    ModulEmail->UstawTypDokumentu(u"Lista partii"_s);
    ModulEmail->UstawTemat(tekst);
    ModulEmail->UstawTresc(tekst);
    ModulEmail->UstawAdresKontrahenta(-1);
    ModulEmail->DodajZalacznik(PlikEksportu);
    ModulEmail->WyslijEmail();
}

namespace
{
// A number as the workbook writer reads it back: in the locale's form, without grouping.
QString TekstLiczby(double liczba, int miejsca)
{
    // The default locale supplies the decimal sign: 1234.5 with 4 places becomes "1234,5000" where
    // that sign is a comma. Grouping is off because a separator inside the digits would get in the
    // way of reading the number back.
    QLocale lokalne;
    lokalne.setNumberOptions(QLocale::OmitGroupSeparator);
    return lokalne.toString(liczba, 'f', miejsca);
}

QString TekstDaty(double dzien)
{
    // Day 0 is 30 December 1899, so 45000 gives "2023-03-15".
    return QDate(1899, 12, 30).addDays(qint64(dzien)).toString(Qt::ISODate);
}

// Kinds of the workbook writer's cells.
constexpr int KomorkaLiczby = 2;
constexpr int KomorkaTekstu = 3;
constexpr int KomorkaDaty = 5;
constexpr int KomorkaProcentu = 6;
} // namespace

// Runs as the work of WykonajZPostepem. The sheet's contents come from the gathered copy alone,
// never from the controls; of the window's members it uses UstawieniaXls, for a mail file's name,
// and PlikEksportu, for the result.
void TFmQORWybPrtMag::ZapiszArkuszListyPartii(TPostep& postep, const TArkuszListyPartii& a)
{
    postep.UstawTekst1(u"Trwa eksport do pliku Excel"_s);
    TDmQOREksportXls xls;
    xls.NowySkoroszyt(1, a.Rozszerzenie);
    xls.UstawNazweArkusza(1, u"Lista_Partii_Towaru"_s);
    xls.UstawArkusz(1);
    // Fixed labels, filter texts and titles all pass through the recoding here, whereas data cells
    // below are recoded only when marked.
    auto tekst = [&](int w, int k, const QString& t, bool pogrubienie) {
        xls.UstawKomorke(w, k, WStronieKodowej(t, a.StronaKodowa), KomorkaTekstu, pogrubienie);
    };
    tekst(2, 2, u"Lista partii towaru"_s, true);
    tekst(3, 2, u"Data:"_s, true);
    xls.UstawKomorke(3, 3, TekstDaty(int(a.Teraz.Value())), KomorkaDaty, true);
    tekst(5, 2, u"Towar:"_s, true);
    tekst(5, 3, a.Towar, true);
    tekst(6, 2, u"Magazyn:"_s, true);
    tekst(6, 3, a.Magazyn, true);
    tekst(7, 2, u"Status partii:"_s, true);
    tekst(7, 3, a.Status, true);
    // Column indexes start at 0 but the sheet's table starts in column 2, hence k + 2. Titles take
    // row 9 and the lots follow from row 10.
    for (int k = 0; k < a.Tytuly.size(); ++k)
        tekst(9, k + 2, a.Tytuly[k], true);
    const int ile = int(a.Wiersze.size());
    for (int w = 0; w < ile; ++w) {
        // Cancelling is noticed between rows. The exception leaves before PlikEksportu is
        // assigned, so nothing is opened or mailed.
        if (postep.CzyPrzerwac())
            throw EQORPrzerwanie();
        // The product is taken in 64 bits so that a large row count cannot overflow it. Row 50 of
        // 200 reports 25.
        postep.UstawProcent(ile > 0 ? int(qint64(w) * 100 / ile) : 0);
        const std::vector<TKomorkaListyPartii>& wiersz = a.Wiersze[std::size_t(w)];
        for (int k = 0; k < int(wiersz.size()); ++k) {
            const TKomorkaListyPartii& c = wiersz[std::size_t(k)];
            switch (c.Rodzaj) {
            case TKomorkaListyPartii::Liczba:
                xls.UstawKomorke(w + 10, k + 2, TekstLiczby(c.Wartosc, 4), KomorkaLiczby);
                break;
            case TKomorkaListyPartii::Procent:
                xls.UstawKomorke(w + 10, k + 2, TekstLiczby(c.Wartosc * 100, 2), KomorkaProcentu);
                break;
            case TKomorkaListyPartii::Data:
                xls.UstawKomorke(w + 10, k + 2, TekstDaty(c.Wartosc), KomorkaDaty);
                break;
            case TKomorkaListyPartii::Tekst:
                xls.UstawKomorke(w + 10, k + 2, c.Przekoduj ? WStronieKodowej(c.Napis, a.StronaKodowa) : c.Napis,
                                 KomorkaTekstu);
                break;
            }
        }
    }
    // With an action that does not save, PlikEksportu keeps the empty value set by EksportujDoXls,
    // which then stops without opening or mailing.
    if (TQORKonfigXls::CzyAkcjaZapisuje(a.Akcja))
        PlikEksportu =
            xls.ZapiszDoPliku(a.NaEmail ? UstawieniaXls->PodajNazwePliku(u"Partie"_s, true) : a.Sciezka);
}
