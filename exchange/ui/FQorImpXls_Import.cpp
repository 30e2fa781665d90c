/*
 * Turns what the user entered in the import window into option structures and passes them to free
 * functions that validate, convert, import or search. Goods travel in two steps: the sheet is
 * converted to an intermediate EDI file, then that file is imported, and the pair repeats for each
 * quantity column. Contractors and the goods search read the sheet directly and gather identifiers
 * in ZnalezioneId. The builders of options also share cached state, such as the encoding, the row
 * count and the pass number, so the order of calls matters. A run that yields something closes the
 * window with modal result 1.
 */
#include "exchange/ui/FQorImpXls.h"

#include "config/DmQORWDWykazy.h"
#include "exchange/DmQOREDI.h"
#include "exchange/ImportPlikuEdi.h"
#include "exchange/KonwersjaDoEdi.h"
#include "exchange/QORKonfigXls.h"
#include "exchange/WalidacjaFormatu.h"
#include "exchange/WyszukiwanieZArkusza.h"
#include "exchange/ui/FmQORKonfiguracjaXls.h"
#include "framework/Postep.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/xTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

using namespace Qt::StringLiterals;

// Takes a snapshot of the field texts and flags, so the three validators below work on plain
// values and never touch the widgets.
TStanWalidacji TFQorImpXls::StanWalidacji()
{
    TStanWalidacji s;
    for (auto it = PolaTowaru.cbegin(); it != PolaTowaru.cend(); ++it)
        s.Pola.insert(it.key(), it.value()->text());
    for (auto it = PolaWykazu.cbegin(); it != PolaWykazu.cend(); ++it)
        s.Pola.insert(it.key(), it.value()->text());
    s.Pola.insert(u"ENIPKontr"_s, ENIPKontr->text());
    s.Pola.insert(u"ECellKontr"_s, ECellKontr->text());
    s.WybranySkoroszyt = !PlikXls.isEmpty();
    s.IleKolumnArkusza = IleKolumnArkusza;
    s.ObslugaWyniku = bool(ObslugaWyniku);
    s.IlosciDlaSklepow = CzyIlosciDlaSklepow();
    // Import kind 2 takes the search kind from its own list, shifted by one: the first entry gives
    // 1, and no selection (index -1) gives 0. Other kinds use the stored member.
    s.RodzajWeryfikacji = RodzajImportu == 2 ? CbSzukajWykTow->currentIndex() + 1 : RodzajWeryfikacji;
    return s;
}

bool TFQorImpXls::ZwalidujFormatTowaru(QString& komunikat)
{
    // The leading :: is needed, because inside the class the bare name finds this method and hides
    // the free function.
    return ::ZwalidujFormatTowaru(StanWalidacji(), komunikat);
}

bool TFQorImpXls::ZwalidujFormatKontrahenta(QString& komunikat)
{
    return ::ZwalidujFormatKontrahenta(StanWalidacji(), komunikat);
}

bool TFQorImpXls::ZwalidujFormatWykazuTowarow(QString& komunikat)
{
    return ::ZwalidujFormatWykazuTowarow(StanWalidacji(), komunikat);
}

QString TFQorImpXls::PodajSciezkePlikuEdi() const
{
    // The user's own folder: two sessions on one machine must not overwrite each other's converted file
    // between its conversion and its import.
    return QDir(TDmQOREDI::KatalogRoboczy()).filePath(NazwaPlikuEdi + u".imp"_s);
}

// Not a pure read: it also fills in the working encoding and the row count when they are not known
// yet. ImportujTowary calls it again for every pass, since NrPrzebiegu changes between passes.
TOpcjeKonwersjiEdi TFQorImpXls::OpcjeKonwersji()
{
    TOpcjeKonwersjiEdi o;
    // The structure holds a bare pointer to the window's workbook, so the options must not outlive
    // it or be used after OtworzSkoroszyt has put another one in its place.
    o.Skoroszyt = &PodajSkoroszyt();
    o.Arkusz = NrArkusza;
    int pozycja = -1;
    // Zero means that no encoding has been chosen yet, so the current format supplies it. A
    // negative value in the format is raised to 0 and therefore still counts as not chosen.
    if (KodowanieImpRobocze == 0 && ZnajdzBiezacyFormat(pozycja))
        KodowanieImpRobocze = std::max(0, Formaty.Formaty[pozycja].KodowanieImp);
    o.Kodowanie = KodowanieImpRobocze;
    // A negative count means the rows have not been counted yet. The sheet is asked only when its
    // number is above 0, because -1 stands for no sheet.
    if (IleWierszyArkusza < 0 && NrArkusza > 0)
        IleWierszyArkusza = PodajSkoroszyt().IleWierszy(NrArkusza);
    o.IleWierszyArkusza = IleWierszyArkusza;
    for (auto it = PolaTowaru.cbegin(); it != PolaTowaru.cend(); ++it)
        o.Pola.insert(it.key(), it.value()->text());
    for (auto it = PolaBrutto.cbegin(); it != PolaBrutto.cend(); ++it)
        o.Brutto.insert(it.key(), it.value()->isChecked());
    o.RodzajWeryfikacji = RodzajWeryfikacji;
    o.TrybHarmonogramu = bool(ObslugaWyniku);
    o.TrybRabatow = TrybRabatow;
    o.JestDokument = Dokument != nullptr;
    o.TypDokumentu = TypDokumentu();
    o.DokumentSprzedazy = DokumentSprzedazy;
    o.DokumentZCenaSprzedazy = CzyDokumentZCenaSprzedazy();
    o.CenaPrzedRabatemJakoCena = CzyCenaPrzedRabatemJakoCena();
    o.IlosciDlaSklepow = CzyIlosciDlaSklepow();
    o.KolumnyIlosci = KolumnyIlosci.Values();
    o.NrPrzebiegu = NrPrzebiegu;
    o.WierszNumerowSklepow = WierszNumerowSklepow;
    // The parameter may be absent, in which case the default rate is 0.
    const TMCfgParam* stawka = Wykazy->PodajParametr(26, false);
    o.DomyslnaStawka = stawka != nullptr ? stawka->GetAsInteger() : 0;
    o.EtykietaZwolnienia = Tekst(u"TFQorImpImportifstawkaVa"_s, u"zw"_s);
    o.TekstZwolnienia = Tekst(u"TFQorImpImportstr"_s, u"zw"_s);
    o.SciezkaPliku = PodajSciezkePlikuEdi();
    return o;
}

// Call it after a conversion: SciezkaPlikuEdi is set by ImportujTowary once the converted file has
// been completed, and before that it does not name the file of the current pass.
TOpcjeImportuPlikuEdi TFQorImpXls::OpcjeImportuEdi()
{
    TOpcjeImportuPlikuEdi o;
    o.TrybRabatow = TrybRabatow;
    o.ObslugaWyniku = ObslugaWyniku;
    o.Dokument = Dokument;
    o.ObslugaPozycji = ObslugaPozycji;
    o.ObslugaPoImporcie = ObslugaPoImporcie;
    o.OdbiorcaNazwyPliku = OdbiorcaNazwyPliku;
    o.PytajOPonownyImport = PytajOPonownyImport;
    o.RodzajWeryfikacji = RodzajWeryfikacji;
    o.SciezkaPlikuEdi = SciezkaPlikuEdi;
    o.NazwaSkoroszytu = PlikXls;
    return o;
}

// Takes the row count and encoding as they stand and, unlike OpcjeKonwersji, computes neither. The
// row count comes from the last refresh of the preview.
TOpcjeKontrahentowZXls TFQorImpXls::OpcjeKontrahentow()
{
    TOpcjeKontrahentowZXls o;
    o.Arkusz = {&PodajSkoroszyt(), NrArkusza, IleWierszyArkusza, KodowanieImpRobocze};
    o.ENIPKontr = ENIPKontr->text();
    o.ECellKontr = ECellKontr->text();
    o.ERowKontr = ERowKontr->text();
    o.ERowStopKontr = ERowStopKontr->text();
    return o;
}

TOpcjeTowarowZXls TFQorImpXls::OpcjeTowarow()
{
    // Indexed by the search kind. Entries 0 and 1 name the same field, so a list with nothing
    // selected falls back to the goods code column.
    static const char* const kolumny[] = {"EdWykTowKodKol", "EdWykTowKodKol", "EdWykTowSWWKol", "EdWykTowPKWiUKol",
                                          "EdWykTowKodCNKol"};
    TOpcjeTowarowZXls o;
    o.Arkusz = {&PodajSkoroszyt(), NrArkusza, IleWierszyArkusza, KodowanieImpRobocze};
    // The clamp keeps the value within the five entries of kolumny. For example, list index 2
    // gives kind 3 and so the field EdWykTowPKWiUKol.
    o.RodzajWeryfikacji = std::clamp(CbSzukajWykTow->currentIndex() + 1, 0, 4);
    // Every name in kolumny must be a key of PolaWykazu, as the widget found is used at once.
    o.Kolumna = PolaWykazu.value(QLatin1String(kolumny[o.RodzajWeryfikacji]))->text();
    o.ERow = EdRowStartWykTow->text();
    o.ERowStop = EdRowStopWykTow->text();
    o.TezKodyDod = CbSzukajTezKodyDod->isChecked();
    return o;
}

// Runs one conversion and one import per pass and returns true if at least one import succeeded. A
// failed import does not end the loop, while a stopped conversion does.
bool TFQorImpXls::ImportujTowary()
{
    // One pass is certain; the real number is set inside the loop after the conversion. With three
    // entries in KolumnyIlosci the loop runs three times, and with none it ends after the first.
    int przebiegi = 1;
    bool zaimportowane = false;
    for (int i = 0; i < przebiegi; ++i) {
        const TOpcjeKonwersjiEdi opcje = OpcjeKonwersji();
        TWynikKonwersjiEdi wynik;
        // A conversion that failed has its cause shown by the progress window, before the stop is reported.
        const bool ukonczona =
            ::WykonajZPostepem(Wykazy, true, nullptr, [this, &opcje, &wynik](TPostep& postep) {
                KonwertujDoEdi(Wykazy, opcje, &postep, wynik);
            });
        // Leaves the loop rather than the method, so that earlier successful passes still reach
        // the code that closes the window.
        if (!ukonczona) {
            TxTools::MsgBox(u"Operacja importu danych z pliku xls została przerwana."_s, u"Import z pliku xls"_s, 48);
            break;
        }
        // Must come before OpcjeImportuEdi is called below, which copies this path into the import
        // options.
        SciezkaPlikuEdi = opcje.SciezkaPliku;
        if (!wynik.Uwagi.isEmpty())
            TxTools::MsgBox(u"Pominięto wartości komórek, których nie można odczytać:\r\n"_s + wynik.Uwagi.join(u"\r\n"_s),
                            u"Import z pliku xls"_s, 48);
        if (KolumnyIlosci.GetCount() > 0)
            przebiegi = KolumnyIlosci.GetCount();
        // A shop whose import failed (its message shown) leaves the later shops to their own passes; only a
        // stopped conversion ends them.
        if (ImportujPlikEdi(Wykazy, OpcjeImportuEdi()))
            zaimportowane = true;
        // Moves on after a failed import too, so the next conversion works on the next pass and
        // does not repeat this one.
        ++NrPrzebiegu;
    }
    // The shops of the passes before a stop stay imported on the target, as do those of the passes after a
    // failed one; the window closes with OK as after a full run, so that a second run cannot take their lines
    // again.
    if (zaimportowane)
        UstawWynikModalny(1);
    return zaimportowane;
}

// Starts from an empty result list, so the count afterwards reflects this run alone. With nothing
// found the window stays open and the user can correct the fields.
void TFQorImpXls::ImportKontrahentow()
{
    ZnalezioneId.Clear();
    ImportujKontrahentowZXls(Wykazy, OpcjeKontrahentow(), ZnalezioneId);
    if (ZnalezioneId.GetCount() == 0) {
        TxTools::MsgBox(Tekst(u"TFQorImpImportKostr"_s, u"Import kontrahentów został zakończony.\r\n"_s) +
                            Tekst(u"TFQorImpImportKostr_00001"_s,
                                  u"Nie znaleziono żadnego kontrahenta o wskazanym NIPie w pliku excel."_s),
                        Tekst(u"ImpImportKoTxToolsMsgBox_00001"_s, u"Import"_s), 64);
        return;
    }
    UstawWynikModalny(1);
}

// Two flags describe the outcome: ukonczone tells whether the progress window ran to its end,
// pelne whether the search itself reported a full result. A partial result is still accepted,
// after a warning.
void TFQorImpXls::WyszukajTowary()
{
    // The fields are read once, before the search starts, so the warning below names the same kind
    // of search that was really run.
    const TOpcjeTowarowZXls opcje = OpcjeTowarow();
    bool pelne = true;
    bool ukonczone = false;
    // A search that fails part-way is a search that did not run to its end: the goods found before the
    // error are still handed back, with the same messages as after a stop.
    try {
        ukonczone = ::WykonajZPostepem(Wykazy, true, nullptr, [this, &opcje, &pelne](TPostep& postep) {
            pelne = WyszukajTowaryZXls(Wykazy, opcje, &postep, ZnalezioneId);
        });
    } catch (const std::exception& blad) {
        PokazBlad(blad);
    }
    // Checked before the warning about an interrupted search: with nothing found, this message is
    // the one shown, whether or not the search was stopped.
    if (ZnalezioneId.GetCount() == 0) {
        TxTools::MsgBox(Tekst(u"TFQorImpWyszukajstr_00009"_s,
                              u"Nie znaleziono żadnego towaru o wskazanym kodzie w pliku excel."_s),
                        Tekst(u"kajTxToolsMsgBoxstrc_str_00003"_s, u"Szukaj"_s), 64);
        return;
    }
    if (!ukonczone || !pelne) {
        QString tekst = Tekst(u"TFQorImpWyszukajstr"_s, u"Operacja została przerwana.\r\nNie wszystkie towary z pliku "
                                                          u"excel mogły zostać odnalezione.\r\n"_s) +
                        Tekst(u"TFQorImpWyszukajstr_00005"_s, u"Wyszukiwanie towaru po "_s);
        if (opcje.RodzajWeryfikacji == 1)
            tekst += Tekst(u"TFQorImpWyszukajstr_00006"_s, u"kodzie kreskowym"_s);
        else if (opcje.RodzajWeryfikacji == 2)
            tekst += Tekst(u"TFQorImpWyszukajstr_00007"_s, u"kodzie SWW"_s);
        TxTools::MsgBox(tekst, Tekst(u"kajTxToolsMsgBoxstrc_str_00002"_s, u"Szukaj"_s), 64);
    }
    UstawWynikModalny(1);
}

// Copies the folder and the encoding in one of two directions: with doUstawien true from the
// window to the configuration, otherwise back from the configuration to the window.
void TFQorImpXls::PrzekazKatalogIKodowanie(TQORKonfigXls& konfiguracja, bool doUstawien)
{
    if (doUstawien) {
        int pozycja = -1;
        const bool jest = ZnajdzBiezacyFormat(pozycja);
        // The current format fills only what the window has not set yet, so a folder or encoding
        // chosen earlier in this window wins. The index pozycja is used only when the format was
        // found.
        if (KatalogImpRoboczy.isEmpty() && jest)
            KatalogImpRoboczy = Formaty.Formaty[pozycja].KatalogImp;
        if (KodowanieImpRobocze == 0 && jest)
            KodowanieImpRobocze = Formaty.Formaty[pozycja].KodowanieImp;
        konfiguracja.KatalogEksp = KatalogImpRoboczy;
        konfiguracja.StronaKodowa = KodowanieImpRobocze;
    } else {
        KatalogImpRoboczy = konfiguracja.KatalogEksp;
        KodowanieImpRobocze = konfiguracja.StronaKodowa;
    }
}
