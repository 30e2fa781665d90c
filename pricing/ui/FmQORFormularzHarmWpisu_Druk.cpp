/*
 * Prints the schedule from a project of four bands. Drukuj reads the bands and saves the line
 * templates, and BudujWydruk later lays the document out through callbacks that fill the line band
 * per record and the footer per page. The line texts come from TekstKolumny, so a printed value
 * follows the same rules as a cell of the grid. The bands and TekstyOryginalnePol are members of
 * the window shared by these steps, which fixes the order: bands first, templates next, document
 * last. The heading and description bands are filled once, for the first page.
 */
#include "pricing/ui/FmQORFormularzHarmWpisu.h"

#include "contractors/DmQORKontrahent.h"
#include "exchange/WydrukZPodgladem.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MPrintDocument.h"
#include "platform/korvel/MPrintField.h"
#include "platform/korvel/MPrintPage.h"
#include "platform/korvel/MPrintProject.h"
#include "platform/korvel/MPrintRow.h"
#include "platform/korvel/MPrinter.h"
#include "platform/korvel/dtTools.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/QORKolejnoscTowarow.h"
#include "printing/DmQORWydrukTabeli.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QStringList>
#include <functional>

using namespace Qt::StringLiterals;

namespace FmQORFormularzHarmWpisu_Druk_detail
{

const QString Projekt = u"HarmZmC.m5p"_s;

QString T(const char* id, const QString& tekst)
{
    return TMLgTools::GetString(u"QorWyDok_FQorFmHW"_s, QString::fromLatin1(id), tekst);
}

// The line band's variables and the price grid's columns they print, in the order they are tried: the first
// name the text after a "%" begins with wins, so "%CZakup" prints CZak's value and then "up".
struct TZmienna {
    const char* Nazwa;
    const char* Kolumna; // none: the record's number
};
// No name here is the beginning of another. A new "Opis" placed before "Opis1" would take over
// "%Opis1" and leave a stray "1" in the text, so a longer name must stand before its own
// beginning.
constexpr TZmienna Zmienne[] = {
    {"LP", nullptr},
    {"NazwaTowaru", "Nazwa"},
    {"Kod", "Kod"},
    {"CKU", "CKU"},
    {"AktCZak", "AktZak"},
    {"AktCDet", "AktDet"},
    {"CZak", "CenaZak"},
    {"CDet", "CenaDet"},
    {"CHurt", "CenaHurt"},
    {"CDod", "CenaDod"},
    {"CNoc", "CenaNoc"},
    {"MDet", "MarzaDet"},
    {"RHurt", "RabatHurt"},
    {"NNoc", "NarzutNoc"},
    {"SWW", "SWW"},
    {"PKWiU", "PKWiU"},
    {"Stawka", "Stawka"},
    {"Ilosc", "Ilosc"},
    {"Asortyment", "Asortyment"},
    {"Kategoria", "Kategoria"},
    {"Opis1", "Opis1"},
    {"Opis2", "Opis2"},
    {"Opis3", "Opis3"},
    {"Opis4", "Opis4"},
    {"NazwaProducenta", "NazwaProducenta"},
    {"PrzySprz", "PrzySprz"},
    {"StatusDoZam", "StatusDoZam"},
    {"CzyNowosc", "CzyNowosc"},
    {"PPromCZak", "PPromZak"},
    {"PPromCDet", "PPromDet"},
    {"PPromCHurt", "PPromHurt"},
    {"PPromCDod", "PPromDod"},
    {"PPromCNoc", "PPromNoc"},
    {"PPromMDet", "PPromMarzaDet"},
    {"PPromRHurt", "PPromRabatHurt"},
    {"PPromNNoc", "PPromNarzutNoc"},
};

// The variable whose name the text continues with at `od`, compared over the name's length in exact case.
const TZmienna* ZmiennaOd(const QString& tekst, qsizetype od)
{
    // The position is that of the character after the percent sign; at the end of the text the
    // remainder is empty and nothing matches.
    for (const TZmienna& z : Zmienne)
        if (QStringView(tekst).mid(od).startsWith(QLatin1String(z.Nazwa)))
            return &z;
    return nullptr;
}

bool CzySzablon(const QString& tekst)
{
    // A percent sign that starts no variable does not end the search: in "5% %LP" the first one is
    // followed by a space, the second one by LP, and the text counts as a template.
    for (qsizetype i = tekst.indexOf(u'%'); i >= 0; i = tekst.indexOf(u'%', i + 1))
        if (ZmiennaOd(tekst, i + 1))
            return true;
    return false;
}

// A missing field or row skips its own step only.
void UstawPole(TMPrintBand& pasmo, const char* nazwa, const QString& tekst)
{
    if (TMPrintField* pole = pasmo.FindField(QLatin1String(nazwa)))
        pole->SetText(tekst);
}

void UstawWiersz(TMPrintBand& pasmo, const char* nazwa, bool widoczny)
{
    if (TMPrintRow* wiersz = pasmo.FindRow(QLatin1String(nazwa)))
        wiersz->SetVisible(widoczny);
}

// Pages are counted from 0 inside the document, so page 0 of 3 prints as "1 / 3".
QString TekstStrony(int strona, int stron)
{
    return QString::number(strona + 1) + u" / "_s + QString::number(stron);
}

} // namespace FmQORFormularzHarmWpisu_Druk_detail

namespace fdr = FmQORFormularzHarmWpisu_Druk_detail;

void TFmQORFormularzHarmWpisu::Drukuj()
{
    TMPrintProject projekt;
    projekt.SetPath(TDmQORWydrukTabeli::PodajKatalogSzablonu(u"Dokumenty"_s, fdr::Projekt) + fdr::Projekt);
    const std::pair<TMPrintBand*, const char*> pasma[] = {
        {&BNaglowek, "BNaglowek"}, {&BStopka, "BStopka"}, {&BOpis, "BOpis"}, {&BLinia, "BLinia"}};
    for (const auto& [pasmo, nazwa] : pasma) {
        const QString n = QString::fromLatin1(nazwa);
        projekt.ReadBand(*pasmo, n, true);
        // A band read again is a copy of the project's and keeps its name, not the project's spelling.
        pasmo->Name = n;
    }
    // Has to follow the reading of the bands, because each template keeps a pointer to a field of
    // BLinia together with its text before any filling.
    PrzygotujSzablonyLinii();

    TZlecenieWydruku zlecenie;
    zlecenie.Rodzaj = mpoAuto;
    zlecenie.Tytul = fdr::T("DmDrukarPokazIDrBudujWyd", u"Harmonogram zmian cen"_s);
    zlecenie.Kopie = 1;
    zlecenie.Nazwa = u"HZC"_s;
    zlecenie.Pasma = [this](TDokumentWydruku& dokument, TPostep*) {
        // The bands can be laid out on this kind of document only; when there is none the printing
        // ends with a message for the operator instead of a null pointer.
        TMPrintDocument* ramowy = dokument.DokumentRamowy();
        if (!ramowy)
            throw EMException(u"Wydruk nie jest dostępny w tym programie"_s);
        BudujWydruk(*ramowy);
    };
    DrukujZPodgladem(*Wykazy, zlecenie);
}

// Drops the saved pointers to fields of BLinia, which belong to the band as it was last read.
void TFmQORFormularzHarmWpisu::UsunSzablonyLinii()
{
    TekstyOryginalnePol.clear();
}

// Saves just the fields that contain a known variable. Fixed captions are left out, so they keep
// the project's text and are not set again for each record.
void TFmQORFormularzHarmWpisu::PrzygotujSzablonyLinii()
{
    UsunSzablonyLinii();
    for (int i = 0; i < BLinia.FieldCount(); ++i) {
        TMPrintField& pole = BLinia.Field(i);
        const QString tekst = pole.GetLines();
        if (fdr::CzySzablon(tekst))
            TekstyOryginalnePol.push_back({&pole, tekst});
    }
}

void TFmQORFormularzHarmWpisu::BudujWydruk(TMPrintDocument& dokument)
{
    // Outside text mode the widths go back to the defaults before being fitted to the page, so
    // that fitting does not start from widths left by an earlier build of the same band.
    if (!dokument.TextMode())
        BLinia.RestoreDefaultColumnWidths();
    BLinia.AdjustColumnsToNewWidth(dokument.GetPageWidth());
    // The handlers are attached before the records are added, since adding them is what lays out
    // the lines and asks for each one's content.
    BLinia.OnPlacement = [this](TMPrintBand& b, TMPrintDocument&, const TMPrintPlacement& m) {
        BLiniaPlacement(b, m);
    };
    BStopka.OnModification = [this](TMPrintBand& b, TMPrintDocument& d, int strona, int) {
        BStopkaModification(b, d, strona);
    };
    // The footer stands on every page once the document knows its page count, so the records leave it room.
    dokument.SetFooterReserve(BStopka.GetTotalHeight(dokument.TextMode()));
    dokument.AddRecordsInOneColumnEx(BLinia, KolejnoscTowarow->PodajLiczbe(),
                                     [this](TMPrintDocument& d, TMPrintPage& s) { NowaStronaWydruku(d, s); });
    // Comes after the records, because the footer prints the number of pages and that is settled
    // once all lines are placed.
    dokument.CountAndModifyRecords(BStopka);
}

void TFmQORFormularzHarmWpisu::NowaStronaWydruku(TMPrintDocument&, TMPrintPage& strona)
{
    // Later pages get neither heading nor description; their column captions come from the line
    // band itself.
    if (strona.GetPageIndex() != 0)
        return;
    // Each band is filled before its image is added to the page, so the order within both pairs
    // matters.
    BNaglowekPlacement(BNaglowek);
    strona.AddHeaderBandImage(BNaglowek);
    BOpisPlacement(BOpis);
    strona.AddHeaderBandImage(BOpis);
}

void TFmQORFormularzHarmWpisu::BStopkaModification(TMPrintBand& pasmo, TMPrintDocument& dokument, int strona)
{
    fdr::UstawPole(pasmo, "Strona", fdr::TekstStrony(strona, dokument.GetPageCount()));
}

// One band object serves all records, so whatever a record may change, row visibility as well as
// texts, is set again here each time. An index without goods leaves the band as it is.
void TFmQORFormularzHarmWpisu::BLiniaPlacement(TMPrintBand& pasmo, const TMPrintPlacement& miejsce)
{
    const int r = miejsce.Index;
    const int towId = KolejnoscTowarow->PodajTowId(r);
    if (towId < 0)
        return;
    // The frame and caption rows are part of the line band and are switched on for the first
    // record of a page, which is how the captions repeat on every page.
    const bool pierwszy = miejsce.PositionOnPage == 0;
    for (const char* wiersz : {"_N_Ramka1", "_N_Naglowek1", "_N_Naglowek2", "_N_Ramka2"})
        fdr::UstawWiersz(pasmo, wiersz, pierwszy);
    fdr::UstawWiersz(pasmo, "_K_KoniecStrony", miejsce.LastOnPage);
    // Two variants of the record row alternate: index 0 shows "_1_Rekord", index 1 shows
    // "_2_Rekord".
    fdr::UstawWiersz(pasmo, "_1_Rekord", r % 2 == 0);
    fdr::UstawWiersz(pasmo, "_2_Rekord", r % 2 != 0);
    fdr::UstawWiersz(pasmo, "_B_BrakRekordow", false);
    // The text is built from the saved template and not from the field, which by now holds the
    // values of the previous record and no variables.
    for (const TQORTekstOryginalnyPola& szablon : TekstyOryginalnePol)
        szablon.Pole->SetText(WypelnijZmienneLinii(szablon.Tekst, r, towId));
}

// Copies the template character by character and replaces known variables. For record 0, "%LP.
// %Kod" gives "1", then ". ", then the goods' code. A percent sign without a known name after it
// is copied as it stands, and inserted values are not searched again, so a percent sign in a goods
// name does no harm.
QString TFmQORFormularzHarmWpisu::WypelnijZmienneLinii(const QString& szablon, int rekord, int towId)
{
    QString wynik;
    qsizetype i = 0;
    while (i < szablon.size()) {
        const QChar c = szablon.at(i++);
        const fdr::TZmienna* z = c == u'%' ? fdr::ZmiennaOd(szablon, i) : nullptr;
        if (!z) {
            wynik += c;
            continue;
        }
        // Skips exactly the name, so the text directly after it is kept.
        i += qsizetype(qstrlen(z->Nazwa));
        wynik += z->Kolumna ? TekstKolumny(QString::fromLatin1(z->Kolumna), towId, false)
                            : QString::number(rekord + 1);
    }
    return wynik;
}

void TFmQORFormularzHarmWpisu::BNaglowekPlacement(TMPrintBand& pasmo)
{
    auto firma = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy);
    firma->WypelnijDanymiFirmy(-1);
    // The values are functions and not ready texts so that each is worked out inside its own try
    // below; computed here, the first failure would stop the whole heading.
    const std::pair<const char*, std::function<QString()>> pola[] = {
        {"Nazwa", [&] { return firma->PodajNazwa(); }},
        {"Adres", [&] { return firma->PodajAdres(); }},
        {"NIP", [&] { return fdr::T("DrukNIP", u"NIP: PL "_s) + firma->PodajNIP(); }},
        {"BankKonto",
         [&] { return fdr::T("DrukKonto", u"Konto: "_s) + firma->PodajBank() + u' ' + firma->PodajKonto(); }},
        {"Tel", [&] { return fdr::T("DrukTel", u"Tel.: "_s) + firma->PodajTelefon(); }},
    };
    // Each field on its own: a firm datum that cannot be read leaves only its field empty.
    for (const auto& [nazwa, wartosc] : pola) {
        try {
            // The field is looked up first, so a datum the project has no place for is not read.
            if (TMPrintField* pole = pasmo.FindField(QLatin1String(nazwa)))
                pole->SetText(wartosc());
        } catch (const std::exception&) {
        }
    }
}

void TFmQORFormularzHarmWpisu::BOpisPlacement(TMPrintBand& pasmo)
{
    const bool cykliczny = CzyCykliczny();
    const int typ = CbTyp->currentIndex();
    // As the tests below use it, 0 means purchase prices, 1 sale prices and 2 both.
    const int zakres = PodajZakresCen();
    fdr::UstawWiersz(pasmo, "RowCyklOkres", cykliczny);
    fdr::UstawWiersz(pasmo, "RowCykle", cykliczny);
    fdr::UstawWiersz(pasmo, "RowJZM", !cykliczny && typ == 0);
    fdr::UstawWiersz(pasmo, "RowProm", !cykliczny && typ == 1);
    fdr::UstawWiersz(pasmo, "RowProm2", !cykliczny && typ == 1 && zakres == 2);
    // The window's own rules of what it shows decide, whether or not the window is on screen.
    const bool blokady = CbZakladaBlokady->isVisibleTo(this);
    const bool narzucany = CbNarzucany->isVisibleTo(this);
    const bool sklepy = EdSklepy->isVisibleTo(this);
    fdr::UstawWiersz(pasmo, "RowBlokady", blokady || narzucany);
    fdr::UstawWiersz(pasmo, "RowSklepy", sklepy);

    fdr::UstawPole(pasmo, "Nazwa", EdNazwa->text());
    QString rodzaj;
    if (cykliczny) {
        rodzaj = typ != 0 ? fdr::T("DrukCyklPromocja", u"CYKLICZNA PROMOCJA SPRZEDAŻY"_s)
                          : fdr::T("DrukCyklZmiana", u"CYKLICZNA ZMIANA CEN SPRZEDAŻY"_s);
    } else {
        rodzaj = CbTyp->currentText();
        // With range 2 both words are appended, with 0 the purchase one and with 1 the sale one.
        if (zakres != 1)
            rodzaj += fdr::T("DrukZakupu", u" ZAKUPU "_s);
        if (zakres != 0)
            rodzaj += fdr::T("DrukSprzedazy", u" SPRZEDAŻY "_s);
    }
    fdr::UstawPole(pasmo, "RodzajWpisu", rodzaj);

    const auto data = [](QDateEdit* d) { return TdtTools::ToString(TDateTime::FromQDate(d->date())); };
    // The day is taken from the date control, the hour and minute as text from their editors.
    const auto chwila = [&](QDateEdit* d, TMEditor* godz, TMEditor* min) {
        QString h, m;
        PodajTekstKontrolki(h, godz, true);
        PodajTekstKontrolki(m, min, true);
        return data(d) + u' ' + h + u':' + m;
    };
    if (cykliczny) {
        fdr::UstawPole(pasmo, "CyklOkresOd", data(DtpOdDaty));
        fdr::UstawPole(pasmo, "CyklOkresDo", data(DtpDoDaty));
    } else if (typ == 0) {
        fdr::UstawPole(pasmo, "DataICzas", chwila(DtpOdDaty, MEdOdGodz, MEdOdMin));
    } else if (typ == 1) {
        fdr::UstawPole(pasmo, "PromocjaOd", chwila(DtpOdDaty, MEdOdGodz, MEdOdMin));
        fdr::UstawPole(pasmo, "PromocjaDo", chwila(DtpDoDaty, MEdDoGodz, MEdDoMin));
        // With both kinds of price the sale promotion has its own period, so the first one is
        // relabelled as the purchase period and the second fills the row shown by RowProm2.
        if (zakres == 2) {
            fdr::UstawPole(pasmo, "NPromocjaOd", fdr::T("DrukOkresZak", u"Okres promocji cen zak.:"_s));
            fdr::UstawPole(pasmo, "PromocjaOd2", chwila(DtpOdDatySp, MEdOdGodzSp, MEdOdMinSp));
            fdr::UstawPole(pasmo, "PromocjaDo2", chwila(DtpDoDatySp, MEdDoGodzSp, MEdDoMinSp));
        }
    }
    if (cykliczny) {
        TDmQORHarmWpis& sp = PodajWpisSprzedazy();
        QStringList cykle;
        for (int i = 0; i < sp.PodajIloscCykli(); ++i) {
            QString c = TDmQORHarmWpis::PodajTekstMinutyTygodnia(sp.PodajPoczatekCyklu(i), false);
            // A promotion lasts from a start to an end, so both are printed; a plain change of
            // prices has just the moment it starts.
            if (typ > 0)
                c += u" - "_s + TDmQORHarmWpis::PodajTekstMinutyTygodnia(sp.PodajKoniecCyklu(i), false);
            cykle << c;
        }
        fdr::UstawPole(pasmo, "Cykle", cykle.join(u",\r\n"_s));
        // A list of cycles takes as many lines as it has.
        if (TMPrintField* pole = pasmo.FindField(u"Cykle"_s))
            if (TMPrintRow* wiersz = pasmo.FindRow(pole->Row)) {
                // The row is fitted after the text is set, since its height follows from the
                // number of lines.
                TMPrintField* pola[] = {pole};
                wiersz->AdjustToFields(pasmo, pola, 1, true, false);
            }
    }
    // Locks and imposing share RowBlokady, which shows when either applies. The one that does not
    // apply must therefore have its caption and its value emptied separately.
    if (blokady) {
        fdr::UstawPole(pasmo, "BlokadyCen", CbZakladaBlokady->currentText());
    } else {
        fdr::UstawPole(pasmo, "NBlokady", QString());
        fdr::UstawPole(pasmo, "BlokadyCen", QString());
    }
    if (narzucany) {
        fdr::UstawPole(pasmo, "Wpis", CbNarzucany->currentText());
    } else {
        fdr::UstawPole(pasmo, "NWpis", QString());
        fdr::UstawPole(pasmo, "Wpis", QString());
    }
    if (sklepy)
        fdr::UstawPole(pasmo, "Sklepy", EdSklepy->text());
}
