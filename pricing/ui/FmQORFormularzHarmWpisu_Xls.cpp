/*
 * Writes the price schedule form to a one-sheet workbook and reads such a sheet back into it. The
 * export takes its header from the form's controls and its table from the visible grid columns,
 * moving one row counter down the sheet as optional blocks appear. The import opens a window that
 * calls back into the form, once with header data and separately with goods lines, all between the
 * start and the end of import mode. The helpers in the detail namespace turn the loosely typed
 * maps of that window into the types the form's import methods take.
 */
#include "pricing/ui/FmQORFormularzHarmWpisu.h"

#include "exchange/DmQOREDI.h"
#include "exchange/DmQOREksportXls.h"
#include "exchange/ImportPlikuEdi.h"
#include "exchange/QORKonfigXls.h"
#include "exchange/ui/OtwarcieEksportu.h"
#include "framework/ImportXls.h"
#include "framework/Kodowanie.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/xTools.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/QORKolejnoscTowarow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QVariantMap>
#include <exception>

using namespace Qt::StringLiterals;

namespace FmQORFormularzHarmWpisu_Xls_detail
{

constexpr int KomorkaTekstu = 3;
constexpr int KomorkaDaty = 5;

QString T(const char* id, const QString& tekst)
{
    return TMLgTools::GetString(u"QorWyDok_FQorFmHW"_s, QString::fromLatin1(id), tekst);
}

// A goods line of the spreadsheet import as the EDI import hands its lines over: the goods and the prices
// that the sheet gave, each with its presence.
std::pair<TQORTowarEDI, TQORPozycjaEDI> PozycjaImportu(const QVariantMap& m)
{
    TQORTowarEDI towar;
    // A line without a goods id gets -1, which stays distinct from 0, the result of text that is
    // no number.
    towar.TowId = m.value(u"TowId"_s, -1).toInt();
    towar.Nazwa = m.value(u"Nazwa"_s).toString();
    TQORPozycjaEDI p;
    // Each row ties a map key to the flag and the price it fills. The pointers lead into the local
    // p, so p has to be complete before it is copied into the returned pair.
    const std::tuple<const char*, bool*, Currency*> ceny[] = {{"Cena", &p.JestCena, &p.Cena},
                                                              {"CenaSp", &p.JestCenaSp, &p.CenaSp},
                                                              {"CenaHurt", &p.JestCenaHurt, &p.CenaHurt},
                                                              {"CenaDod", &p.JestCenaDod, &p.CenaDod},
                                                              {"CenaNoc", &p.JestCenaNoc, &p.CenaNoc}};
    // Presence is decided by the key, not by the value: a "Cena" of 0 sets JestCena and stores a
    // zero price, while a missing "Cena" leaves both members as they were constructed.
    for (const auto& [nazwa, jest, cena] : ceny)
        if (m.contains(QLatin1String(nazwa))) {
            *jest = true;
            *cena = Currency::FromDouble(m.value(QLatin1String(nazwa)).toDouble());
        }
    return {towar, p};
}

// A missing key and an unreadable date both give a default TDateTime, so the header code receives
// one single form of "no date".
TDateTime Chwila(const QVariantMap& m, const QString& klucz)
{
    const QDateTime t = m.value(klucz).toDateTime();
    return t.isValid() ? TDateTime::FromQDateTime(t) : TDateTime();
}

} // namespace FmQORFormularzHarmWpisu_Xls_detail

namespace fxl = FmQORFormularzHarmWpisu_Xls_detail;

// Returns the path of the saved file, or an empty string when no price scope was given or the
// configured action does not save.
QString TFmQORFormularzHarmWpisu::EksportXls()
{
    TQORKonfigXls konfig(Wykazy);
    konfig.WczytajUstawienia();
    const int zakres = PodajZakresCen();
    // The scope is 0 for purchase, 1 for sale and 2 for both. Another value leaves the sheet name
    // empty, and the export ends before a workbook is created.
    const QString arkusz = zakres == 2   ? fxl::T("ArkuszZakSp", u"HZC Zakupu i Sprzedaży"_s)
                           : zakres == 1 ? fxl::T("ArkuszSp", u"HZC Sprzedaży"_s)
                           : zakres == 0 ? fxl::T("ArkuszZak", u"HZC Zakupu"_s)
                                         : QString();
    if (arkusz.isEmpty())
        return {};
    const int strona = konfig.StronaKodowa;
    auto k = [strona](const QString& t) { return Kodowanie::TekstWStronieKodowej(t, strona); };
    TDmQOREksportXls xls;
    xls.NowySkoroszyt(1, konfig.Rozszerzenie);
    xls.UstawNazweArkusza(1, k(arkusz));
    auto tekst = [&](int w, int kol, const QString& t, bool pogrubienie = false) {
        xls.UstawKomorke(w, kol, t, fxl::KomorkaTekstu, pogrubienie);
    };
    // Joins the date and the two time fields into one text, such as an ISO date followed by "
    // 06:30", so the order of day and month does not depend on how the date control displays it.
    auto chwila = [&](int w, int kol, QDateEdit* data, TMEditor* godz, TMEditor* min) {
        QString h, m;
        PodajTekstKontrolki(h, godz, true);
        PodajTekstKontrolki(m, min, true);
        xls.UstawKomorke(w, kol, data->date().toString(Qt::ISODate) + u' ' + h + u':' + m, fxl::KomorkaDaty);
    };
    tekst(2, 2, k(PanStatus->text()), true);
    tekst(3, 2, k(fxl::T("XlsNazwa", u"Nazwa:"_s)), true);
    tekst(3, 3, k(EdNazwa->text()));
    tekst(4, 2, k(fxl::T("XlsTyp", u"Typ wpisu:"_s)), true);
    tekst(4, 3, k(CbTyp->currentText()));
    const QString tak = fxl::T("XlsTak", u"TAK"_s), nie = fxl::T("XlsNie", u"NIE"_s);
    tekst(4, 5, k(fxl::T("XlsZakupu", u"ZAKUPU"_s)), true);
    // Scope 0 gives TAK and NIE in the two answers, scope 1 gives NIE and TAK, and scope 2 gives
    // TAK twice.
    tekst(4, 6, k(zakres != 1 ? tak : nie));
    tekst(4, 7, k(fxl::T("XlsSprzedazy", u"SPRZEDAŻY"_s)), true);
    tekst(4, 8, k(zakres != 0 ? tak : nie));
    // From here w is the last row in use, and each optional block moves it down before writing. A
    // type with index 1, both scopes, a visible blockade field and visible shops take it through
    // 6, 7 and 8, so the column titles land in row 11 and the first goods in row 12.
    int w = 5;
    if (CbTyp->currentIndex() == 0) {
        tekst(w, 2, k(fxl::T("XlsDataZmiany", u"Data i czas zmiany:"_s)), true);
        chwila(w, 3, DtpOdDaty, MEdOdGodz, MEdOdMin);
    } else if (CbTyp->currentIndex() == 1) {
        tekst(w, 2,
              k(zakres == 2 ? fxl::T("XlsOkresZak", u"Okres prom. cen zak. od:"_s)
                            : fxl::T("XlsOkres", u"Okres promocji od:"_s)),
              true);
        chwila(w, 3, DtpOdDaty, MEdOdGodz, MEdOdMin);
        tekst(w, 4, u"do"_s, true);
        chwila(w, 5, DtpDoDaty, MEdDoGodz, MEdDoMin);
        // Sale prices have a period of their own only when both scopes are exported. With a single
        // scope the first set of date controls serves whichever scope it is.
        if (zakres == 2) {
            ++w;
            tekst(w, 2, k(fxl::T("XlsOkresSp", u"Okres prom. cen sp. od:"_s)), true);
            chwila(w, 3, DtpOdDatySp, MEdOdGodzSp, MEdOdMinSp);
            tekst(w, 4, u"do"_s, true);
            chwila(w, 5, DtpDoDatySp, MEdDoGodzSp, MEdDoMinSp);
        }
    }
    // Qt reports a control as not visible while any of its parents is hidden, so these rows depend
    // on the form being on screen during the export.
    if (CbZakladaBlokady->isVisible() || CbNarzucany->isVisible()) {
        ++w;
        if (CbZakladaBlokady->isVisible()) {
            tekst(w, 2, k(fxl::T("XlsBlokady", u"Zakładać blokady cen:"_s)), true);
            tekst(w, 3,
                  CbZakladaBlokady->currentIndex() != 0 ? fxl::T("XlsY", u"Y"_s) : fxl::T("XlsN", u"N"_s));
        }
        if (CbNarzucany->isVisible()) {
            tekst(w, 5, k(fxl::T("XlsWpisDla", u"Wpis dla:"_s)), true);
            tekst(w, 6, CbNarzucany->currentIndex() != 0 ? fxl::T("XlsY", u"Y"_s) : fxl::T("XlsN", u"N"_s));
        }
    }
    if (EdSklepy->isVisible()) {
        ++w;
        tekst(w, 2, k(fxl::T("XlsSklepy", u"Wybrane sklepy:"_s)), true);
        // The shop numbers come from the entry, not from the text of EdSklepy, and are written as
        // a plain list such as "3, 7, 12".
        TMacSetOfIntegers sklepy;
        PodajWpis().PodajSklepy(sklepy);
        QStringList idy;
        for (int s : sklepy.Values())
            idy << QString::number(s);
        tekst(w, 3, idy.join(u", "_s));
    }
    // Two empty rows, then the grid as the screen shows it: its visible columns in their order.
    w += 3;
    const TMSections& sekcje = HdCeny->GetSections();
    QList<const TMSection*> kolumny;
    for (int n = 0; n < HdCeny->GetVisibleCount(); ++n)
        kolumny << sekcje.GetItem(HdCeny->GetVisibleSection(n));
    for (int i = 0; i < kolumny.size(); ++i)
        tekst(w, 2 + i, kolumny[i]->GetTitle(), true);
    // Each cell holds the text the grid shows, as the user sees it (prices with their digit grouping): the
    // program's own spreadsheet import and every number field read that form back.
    for (int p = 0; p < KolejnoscTowarow->PodajLiczbe(); ++p) {
        const int towId = KolejnoscTowarow->PodajTowId(p);
        for (int i = 0; i < kolumny.size(); ++i) {
            // The row number is no property of the goods, so "Lp" is counted from the position,
            // starting at 1. The other columns are looked up by their trimmed name.
            const QString nazwa = kolumny[i]->GetName().trimmed();
            xls.UstawKomorke(w + 1 + p, 2 + i,
                             nazwa == u"Lp"_s ? QString::number(p + 1) : TekstKolumny(nazwa, towId, true),
                             fxl::KomorkaTekstu);
        }
    }
    if (!TQORKonfigXls::CzyAkcjaZapisuje(konfig.AkcjaEksportu))
        return {};
    const QString plik = xls.ZapiszDoPliku(
        konfig.PodajNazwePlikuNumerowanego(PodajWpisZakupu().PodajId(), PodajWpisSprzedazy().PodajId()));
    if (TQORKonfigXls::CzyAkcjaOtwiera(konfig.AkcjaEksportu))
        OtwarcieEksportu::Otworz(plik);
    else
        // A workbook saved only is looked for where it went.
        TxTools::MsgBox(fxl::T("XlsZapisano", u"Zapisano plik:\r\n"_s) + QDir::toNativeSeparators(plik),
                        fxl::T("XlsEksport", u"Eksport XLS"_s), 64);
    return plik;
}

void TFmQORFormularzHarmWpisu::ImportXls()
{
    RozpocznijImport();
    TImportXls::TParametry p;
    p.Tytul = fxl::T("ImportHZC", u"Import HZC"_s);
    p.Wykazy = Wykazy;
    p.RodzajImportu = 0;
    p.ObslugaPozycji = [this](const QVariantMap& m) {
        const auto [towar, pozycja] = fxl::PozycjaImportu(m);
        DodajPozycjeImportu(towar, pozycja);
    };
    // The arguments go by position: the four dates are the start and end of the first period, then
    // the start and end of the sale period, and the NrDok value is handed over as the kind of
    // entry.
    p.ObslugaWyniku = [this](const QVariantMap& n) {
        PrzyjmijNaglowekImportuXls(
            n.value(KluczeWynikuXls::Nazwa).toString(), n.value(KluczeWynikuXls::BlokadyCen).toBool(),
            n.value(KluczeWynikuXls::NarzucaSklepy).toBool(), n.value(KluczeWynikuXls::Sklepy).toString(),
            n.value(KluczeWynikuXls::NrDok).toString(), fxl::Chwila(n, KluczeWynikuXls::Data),
            fxl::Chwila(n, KluczeWynikuXls::Data2), fxl::Chwila(n, KluczeWynikuXls::Data3),
            fxl::Chwila(n, KluczeWynikuXls::Data4));
    };
    // The error is kept aside because the steps after the window have to run in both cases. It is
    // rethrown as the same object, so callers still see its original type.
    std::exception_ptr blad;
    try {
        TMacSetOfIntegers znalezione;
        PokazImportXls(p, znalezione);
    } catch (...) {
        blad = std::current_exception();
    }
    // Whatever the import window ended with, the grid follows the lines that arrived and the import mode
    // ends before an error goes on.
    UstawLiczbeWierszy();
    // These refreshes still run in import mode, so ZakonczImport has to stay after them.
    UstawStanKontrolek();
    DostosujFormularz();
    ZakonczImport();
    if (blad)
        std::rethrow_exception(blad);
}

void TFmQORFormularzHarmWpisu::PrzyjmijNaglowekImportuXls(const QString& nazwa, bool blokady, bool dlaSklepow,
                                                          const QString& sklepy, const QString& rodzaj,
                                                          TDateTime od, TDateTime do_, TDateTime odSp,
                                                          TDateTime doSp)
{
    // The entries are prepared before the header is written into them; the other order would let
    // the preparation act on values just imported.
    PrzygotujWpisy(false, true);
    UstawNaglowekZImportu(nazwa, rodzaj, blokady, dlaSklepow, sklepy, od, do_, odSp, doSp);
}
