/*
 * Collects a workbook in memory and writes it with libxlsxwriter when ZapiszDoPliku is called.
 * Cells belong to sheets and refer by index to one shared list of formats, so cells that look
 * alike share a format. NowySkoroszyt starts from nothing, UstawArkusz chooses the sheet, and
 * UstawKomorke then writes to that sheet. Rows, columns and sheets count from 1 here and are
 * shifted to the library's 0 only on writing.
 */
#include "exchange/DmQOREksportXls.h"

#include "platform/korvel/DateTime.h"
#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/PlikTymczasowy.h"
#include "platform/korvel/PlikiOtwartychBaz.h"
#include "platform/korvel/dtTools.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <xlsxwriter.h>

#include <memory>
#include <optional>

namespace
{

// The largest sheet the xlsx workbook stores.
constexpr int MaksWierszy = 1048576;
constexpr int MaksKolumn = 16384;

// Drops white space of every kind, including the no-break spaces that group thousands in some
// locales.
QString BezZnakow(const QString& tekst, const QString& usuwane)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (const QChar z : tekst)
        if (!z.isSpace() && !usuwane.contains(z))
            wynik.append(z);
    return wynik;
}

// Reads by the default locale, so its decimal separator decides what counts as a number.
std::optional<double> Liczba(const QString& tekst)
{
    bool ok = false;
    const double liczba = QLocale().toDouble(tekst, &ok);
    if (!ok)
        return std::nullopt;
    return liczba;
}

// Kinds without a number format give an empty text, which UstawKomorke takes as "leave the format
// alone".
QString NumerFormatu(int rodzaj)
{
    switch (rodzaj) {
    case 1:
        return QStringLiteral("#,##0");
    case 2:
        return QStringLiteral("#,##0.00");
    case 6:
        return QStringLiteral("0%");
    case 7:
        return QStringLiteral("0");
    case 4:
        return QStringLiteral("YYYY-mm-dd");
    case 5:
        return QStringLiteral("YYYY-mm-dd hh:mm");
    case 8:
        return QStringLiteral("hh:mm");
    default:
        return {};
    }
}

bool Liczbowy(int rodzaj)
{
    return rodzaj == 1 || rodzaj == 2 || rodzaj == 6 || rodzaj == 7;
}

struct TZamykaczSkoroszytu {
    void operator()(lxw_workbook* skoroszyt) const
    {
        // Only a workbook whose building failed is freed here, without writing a file.
        lxw_workbook_free(skoroszyt);
    }
};

[[noreturn]] void BladZapisu(const QString& plik, lxw_error blad)
{
    throw EMException(QStringLiteral("Nie można zapisać pliku \"%1\": %2")
                          .arg(plik, QString::fromUtf8(lxw_strerror(blad))));
}

} // namespace

TDmQOREksportXls::TDmQOREksportXls(QObject* owner) : QObject(owner)
{
    NowySkoroszyt(1, 1);
}

TDmQOREksportXls::~TDmQOREksportXls() = default;

// Leaves at least one sheet, with the first one active. Sheets and formats are reset together,
// because cells hold indexes into FFormaty. Index 0 is the plain format, which ZapiszDoPliku
// writes as no format at all.
void TDmQOREksportXls::NowySkoroszyt(int ileArkuszy, int formatXlsx)
{
    FArkusze.clear();
    FArkusze.resize(std::max(ileArkuszy, 1));
    for (std::size_t i = 0; i < FArkusze.size(); ++i)
        FArkusze[i].Nazwa = QStringLiteral("Arkusz%1").arg(i + 1);
    FFormaty.assign(1, TFormat{});
    FAktywny = 1;
    FFormatXlsx = formatXlsx != 0;
}

TDmQOREksportXls::TArkusz& TDmQOREksportXls::Arkusz(int arkusz)
{
    if (arkusz < 1 || arkusz > int(FArkusze.size()))
        throw EMException(QStringLiteral("Skoroszyt nie ma arkusza nr %1").arg(arkusz));
    return FArkusze[std::size_t(arkusz - 1)];
}

void TDmQOREksportXls::UstawArkusz(int arkusz)
{
    // Called for its range check: a wrong number throws before FAktywny changes.
    Arkusz(arkusz);
    FAktywny = arkusz;
}

// Drops the characters not allowed in sheet names, then leading blanks and control characters, and
// cuts last, so removed characters do not use up the 31 that a name may have. The result can be
// empty and is not made unique; a repeated name ends the export in ZapiszDoPliku.
QString TDmQOREksportXls::OczyscNazweArkusza(const QString& nazwa)
{
    // The backslash goes too: the workbook refuses a sheet named with one, which would end the export.
    QString wynik;
    for (const QChar z : nazwa)
        if (!QStringLiteral("'/\\?*:[]").contains(z))
            wynik.append(z);
    qsizetype poczatek = 0;
    while (poczatek < wynik.size() && wynik.at(poczatek).unicode() <= u' ')
        ++poczatek;
    return wynik.mid(poczatek, 31);
}

// Also makes the sheet active, so the cells written next go to it. A name with nothing left after
// cleaning keeps the old one.
void TDmQOREksportXls::UstawNazweArkusza(int arkusz, const QString& nazwa)
{
    UstawArkusz(arkusz);
    const QString czysta = OczyscNazweArkusza(nazwa);
    if (!czysta.isEmpty())
        Arkusz(arkusz).Nazwa = czysta;
}

// Formats are only added, never moved or removed, so an index held by a cell stays valid until
// NowySkoroszyt.
int TDmQOREksportXls::IndeksFormatu(const TFormat& format)
{
    for (std::size_t i = 0; i < FFormaty.size(); ++i)
        if (FFormaty[i] == format)
            return int(i);
    FFormaty.push_back(format);
    return int(FFormaty.size() - 1);
}

TDmQOREksportXls::TKomorka& TDmQOREksportXls::Komorka(int wiersz, int kolumna)
{
    if (wiersz < 1 || wiersz > MaksWierszy || kolumna < 1 || kolumna > MaksKolumn)
        throw EMException(QStringLiteral("Komórka [%1, %2] leży poza arkuszem").arg(wiersz).arg(kolumna));
    TArkusz& arkusz = Arkusz(FAktywny);
    // Row and column in one key: row 3, column 2 gives 3 * 65536 + 2 = 196610. The highest column,
    // 16384, fits in the lower 16 bits, so two cells cannot share a key.
    const quint64 klucz = (quint64(wiersz) << 16) | quint64(kolumna);
    const auto it = arkusz.Indeks.constFind(klucz);
    if (it != arkusz.Indeks.cend())
        return arkusz.Komorki[std::size_t(*it)];
    arkusz.Indeks.insert(klucz, int(arkusz.Komorki.size()));
    TKomorka& nowa = arkusz.Komorki.emplace_back();
    nowa.Wiersz = wiersz;
    nowa.Kolumna = kolumna;
    return nowa;
}

// Writing a cell again replaces its value but adds to its format: bold and wrapping once set
// remain, and the number format changes only when the new kind has one. Passing an empty text with
// pogrubienie therefore clears the content, not the look.
void TDmQOREksportXls::UstawKomorke(int wiersz, int kolumna, const QString& tekst, int rodzaj,
                                    bool pogrubienie, bool zawijanie)
{
    TKomorka& komorka = Komorka(wiersz, kolumna);
    TFormat format = FFormaty[std::size_t(komorka.Format)];
    if (pogrubienie)
        format.Pogrubienie = true;
    if (zawijanie)
        format.Zawijanie = true;
    const QString numer = NumerFormatu(rodzaj);
    if (!numer.isEmpty())
        format.FormatLiczby = numer;
    komorka.Format = IndeksFormatu(format);

    if (Liczbowy(rodzaj)) {
        // The percent format shows a value times one hundred, so "12%" is stored as 0.12. Text
        // that is not a number is kept as text, without its white space, and raises no error.
        const QString czysty = BezZnakow(tekst, rodzaj == 6 ? QStringLiteral("%") : QString());
        const std::optional<double> liczba = Liczba(czysty);
        komorka.Liczba = liczba.has_value();
        komorka.Wartosc = liczba ? (rodzaj == 6 ? *liczba / 100 : *liczba) : 0;
        komorka.Tekst = liczba ? QString() : czysty;
    } else if (rodzaj == 5) {
        // Unlike the numeric kinds, an unreadable date and time ends with an exception. A good one
        // is stored as a number, which the cell's format shows as a date.
        const std::optional<TDateTime> data = TdtTools::TryFromString(tekst.trimmed());
        if (!data)
            throw EMException(QStringLiteral("'%1' nie jest poprawną datą i czasem").arg(tekst));
        komorka.Liczba = true;
        komorka.Wartosc = data->Value();
        komorka.Tekst.clear();
    } else {
        komorka.Liczba = false;
        komorka.Wartosc = 0;
        komorka.Tekst = tekst;
    }
}

QString TDmQOREksportXls::NazwaPlikuXlsx(const QString& plik)
{
    if (plik.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive))
        return plik + u'x';
    return plik;
}

// Returns the path really written, which may differ from plik, as "a.xls" becomes "a.xlsx" when
// FFormatXlsx is off. The collected cells are only read, so the workbook can be saved again.
QString TDmQOREksportXls::ZapiszDoPliku(const QString& plik)
{
    const QString cel = FFormatXlsx ? plik : NazwaPlikuXlsx(plik);
    TPlikiOtwartychBaz::Sprawdz(cel);
    // The library writes the workbook by its name at the close, following links into whatever file is there:
    // it writes a file of the private folder, which then goes into the target as every owner-only file does,
    // over an existing one only when that is the user's own.
    struct TRobocze {
        // The destructor removes the working file on every way out, exceptions included. It is
        // declared before the QFile that reads it, so that one is closed before the removal.
        QString Sciezka = TPlikTymczasowy::Utworz(QStringLiteral("skoroszyt.xlsx"));
        ~TRobocze() { TPlikTymczasowy::Usun(Sciezka); }
    } robocze;
    const QByteArray nazwa = QFile::encodeName(robocze.Sciezka);
    // The library keeps the sheets in temporary files until the close: ours go into the private folder.
    QByteArray tymczasowe = QFile::encodeName(TPlikTymczasowy::Katalog());
    // The other options stay zero, which leaves the library's constant memory mode off. That mode
    // needs rows in ascending order, while the cells here come in the order they were first
    // written.
    lxw_workbook_options opcje{};
    opcje.tmpdir = tymczasowe.data();
    std::unique_ptr<lxw_workbook, TZamykaczSkoroszytu> skoroszyt(workbook_new_opt(nazwa.constData(), &opcje));
    if (!skoroszyt)
        BladZapisu(cel, LXW_ERROR_MEMORY_MALLOC_FAILED);

    // Keeps the positions of FFormaty, so a cell's Format indexes both lists; that is why the
    // plain format takes a place as nullptr instead of being left out.
    std::vector<lxw_format*> formaty;
    formaty.reserve(FFormaty.size());
    for (const TFormat& f : FFormaty) {
        if (f == TFormat{}) {
            formaty.push_back(nullptr);
            continue;
        }
        lxw_format* format = workbook_add_format(skoroszyt.get());
        if (f.Pogrubienie)
            format_set_bold(format);
        if (f.Zawijanie)
            format_set_text_wrap(format);
        if (!f.FormatLiczby.isEmpty())
            format_set_num_format(format, f.FormatLiczby.toUtf8().constData());
        formaty.push_back(format);
    }

    for (std::size_t i = 0; i < FArkusze.size(); ++i) {
        const TArkusz& arkusz = FArkusze[i];
        lxw_worksheet* ws = workbook_add_worksheet(skoroszyt.get(), arkusz.Nazwa.toUtf8().constData());
        if (ws == nullptr)
            throw EMException(QStringLiteral("Nie można zapisać pliku \"%1\": nazwa arkusza \"%2\" jest "
                                             "niedozwolona lub powtórzona")
                                  .arg(cel, arkusz.Nazwa));
        if (int(i) + 1 == FAktywny)
            worksheet_activate(ws);
        for (const TKomorka& k : arkusz.Komorki) {
            const auto w = lxw_row_t(k.Wiersz - 1);
            const auto kol = lxw_col_t(k.Kolumna - 1);
            lxw_format* format = formaty[std::size_t(k.Format)];
            lxw_error blad = LXW_NO_ERROR;
            // A blank cell goes into the file only when it has a format to show, such as one set
            // ahead of its text; without one it is skipped.
            if (k.Liczba)
                blad = worksheet_write_number(ws, w, kol, k.Wartosc, format);
            else if (k.Tekst.isEmpty())
                blad = format ? worksheet_write_blank(ws, w, kol, format) : LXW_NO_ERROR;
            else
                blad = worksheet_write_string(ws, w, kol, k.Tekst.toUtf8().constData(), format);
            if (blad != LXW_NO_ERROR)
                BladZapisu(cel, blad);
        }
    }

    // workbook_close frees the workbook even when it fails, so ownership is given up first;
    // otherwise the unique_ptr would free it a second time.
    const lxw_error blad = workbook_close(skoroszyt.release());
    if (blad != LXW_NO_ERROR)
        BladZapisu(cel, blad);

    QFile zrodlo(robocze.Sciezka);
    QFile wynik;
    QString bladOtwarcia;
    // The export folder (the user's data folder's EDI by default) is made at the first export.
    TKatalogPracy::UtworzKatalog(QFileInfo(cel).path());
    // The working file is opened first, so the target is not truncated when there is nothing to
    // copy from. bladOtwarcia stays empty if that first step fails, and the message then takes the
    // error of zrodlo.
    if (!zrodlo.open(QIODevice::ReadOnly) ||
        !TPlikiOtwartychBaz::Otworz(wynik, cel, QIODevice::WriteOnly | QIODevice::Truncate, &bladOtwarcia,
                                    TPlikiOtwartychBaz::Prywatne(), true))
        throw EMException(QStringLiteral("Nie można zapisać pliku \"%1\": %2")
                              .arg(cel, bladOtwarcia.isEmpty() ? zrodlo.errorString() : bladOtwarcia));
    // Copies in pieces of 1 MiB, so a large workbook is not held in memory whole. An empty read
    // before the end or a short write counts as a failure.
    while (!zrodlo.atEnd()) {
        const QByteArray porcja = zrodlo.read(1 << 20);
        if (porcja.isEmpty() || wynik.write(porcja) != porcja.size())
            throw EMException(
                QStringLiteral("Nie można zapisać pliku \"%1\": %2").arg(cel, wynik.errorString()));
    }
    // QFile buffers its writes, so a full disk may show only here, before the path is returned as
    // written.
    if (!wynik.flush())
        throw EMException(QStringLiteral("Nie można zapisać pliku \"%1\": %2").arg(cel, wynik.errorString()));
    return cel;
}
