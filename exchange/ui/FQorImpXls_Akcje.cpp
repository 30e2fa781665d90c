/*
 * Prepares the import window for one kind, moves formats between the stored lists and the entries,
 * and carries out the status bar's actions. Przygotuj runs first, because the kind it puts in
 * RodzajImportu picks the page, the format list, the validator and the import used later. The
 * current format is held as a number in NrBiezacegoFormatu, -1 for none, and is looked up as a
 * list position when its data is needed. ObsluzPrzycisk changes the flags for a shown, edited, new
 * or default format, and ModyfikujPrzyciski turns the same flags into visible and enabled buttons.
 * Saving and importing both validate the entries before they act.
 */
#include "exchange/ui/FQorImpXls.h"

#include "config/DmQORWDWykazy.h"
#include "exchange/KomorkiSkoroszytu.h"
#include "exchange/QORKonfigXls.h"
#include "exchange/ui/FmQORKonfiguracjaXls.h"
#include "framework/ui/LiczbaZPola.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/ui/WidocznoscZakladki.h"
#include "platform/korvel/xTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace FQorImpXls_Akcje_detail
{

// The goods tab's text entries and the format members they show; the two promotion entries carry
// shorter member names.
const QList<QPair<const char*, QString FormatImportu::*>>& PolaTekstoweTowaru()
{
    using F = FormatImportu;
    // PokazFormatTowar and ZapiszFormatZKontrolek both walk this table, so a pair added here is
    // shown and saved without further code. The name must be a key of PolaTowaru: for an unknown
    // key the hash's value() gives a null pointer, which both loops would dereference.
    static const QList<QPair<const char*, QString F::*>> pola = {
        {"ERow", &F::ERow},           {"ERowStop", &F::ERowStop},     {"ECenaZak", &F::ECenaZak},
        {"ECenaSp", &F::ECenaSp},     {"ECenaSpPrzedRab", &F::ECenaSpPrzedRab},
        {"ECenaHurt", &F::ECenaHurt}, {"ECenaDod", &F::ECenaDod},     {"ECenaNoc", &F::ECenaNoc},
        {"EWartosc", &F::EWartosc},   {"EVat", &F::EVat},             {"ENazwaTow", &F::ENazwaTow},
        {"EJm", &F::EJm},             {"ENrPartii", &F::ENrPartii},   {"EIlosc", &F::EIlosc},
        {"ENrSklep", &F::ENrSklep},   {"EIleWZgrzewce", &F::EIleWZgrzewce},
        {"EKomentarz1", &F::EKomentarz1}, {"EKomentarz2", &F::EKomentarz2}, {"EOpis1", &F::EOpis1},
        {"EOpis2", &F::EOpis2},       {"EOpis3", &F::EOpis3},         {"EOpis4", &F::EOpis4},
        {"EKodEAN", &F::EKodEAN},     {"ESWW", &F::ESWW},             {"EPkwiu", &F::EPkwiu},
        {"EKodCN", &F::EKodCN},       {"EGrupaGTU", &F::EGrupaGTU},   {"EAsort", &F::EAsort},
        {"EStanPocz", &F::EStanPocz}, {"ENIPPoz", &F::ENIPPoz},       {"EDataDod", &F::EDataDod},
        {"EDataPom", &F::EDataPom},   {"ECenaRetro", &F::ECenaRetro}, {"ENarzSklepy", &F::ENarzSklepy},
        {"EBlokCen", &F::EBlokCen},   {"EPromocjaOd", &F::EPromOd},   {"EPromocjaDo", &F::EPromDo},
    };
    return pola;
}

// Pairs the gross-price boxes with int members, where 1 means ticked. Saving writes 1 or 0, and
// showing ticks a box for exactly 1, so another stored number leaves the box as it was. The names
// must be keys of PolaBrutto.
const QList<QPair<const char*, int FormatImportu::*>>& PolaBruttoTowaru()
{
    using F = FormatImportu;
    static const QList<QPair<const char*, int F::*>> pola = {
        {"ChBCenaZakBrutto", &F::ChBCenaZakBrutto},   {"ChBCenaSpBrutto", &F::ChBCenaSpBrutto},
        {"ChbCenaSpPrzedRabBrutto", &F::ChbCenaSpPrzedRabBrutto}, {"ChBCenaHurtBrutto", &F::ChBCenaHurtBrutto},
        {"ChBCenaDodBrutto", &F::ChBCenaDodBrutto},   {"ChBCenaNocBrutto", &F::ChBCenaNocBrutto},
        {"ChBWartoscBrutto", &F::ChBWartoscBrutto},
    };
    return pola;
}

// The goods-by-codes tab keeps its four columns in the same members as the code columns of the
// goods tab, so a change to EKodEAN, ESWW, EPkwiu or EKodCN touches both kinds of format.
const QList<QPair<const char*, QString FormatImportu::*>>& PolaWykazu()
{
    using F = FormatImportu;
    static const QList<QPair<const char*, QString F::*>> pola = {
        {"EdWykTowKodKol", &F::EKodEAN},
        {"EdWykTowSWWKol", &F::ESWW},
        {"EdWykTowPKWiUKol", &F::EPkwiu},
        {"EdWykTowKodCNKol", &F::EKodCN},
    };
    return pola;
}

} // namespace FQorImpXls_Akcje_detail

using namespace FQorImpXls_Akcje_detail;

// Looks up the message and the title by their ids, with the given texts as defaults, and returns
// the message box's answer. Callers that ask a question go on only when the answer is 6.
int TFQorImpXls::Pytaj(const QString& id, const QString& tekst, const QString& idTytulu, const QString& tytul,
                       int flagi)
{
    return TxTools::MsgBox(Tekst(id, tekst), Tekst(idTytulu, tytul), flagi);
}

// The order matters: the kind is stored before the controls are adjusted, and the formats are
// loaded after the verification choice is preset from the parameter, so that a default format can
// replace that preset with its own choice.
void TFQorImpXls::Przygotuj(int rodzajImportu, TImportXls::TObslugaWyniku obslugaWyniku, bool trybRabatow)
{
    ObslugaWyniku = std::move(obslugaWyniku);
    TrybRabatow = trybRabatow;
    if (TrybRabatow)
        UstawTrybRabatow();
    RodzajImportu = rodzajImportu;
    {
        // Choosing the page is no change of the user's.
        const bool aktualizacja = AktualizacjaKontrolek;
        // The old value is kept and put back, not simply set to false, so an update already under
        // way in a caller is not ended here.
        AktualizacjaKontrolek = true;
        PCImport->setCurrentIndex(rodzajImportu);
        // The tab index equals the kind, so for kind 1 tab 1 stays visible and tabs 0 and 2 are
        // hidden. A reordered page would break this match.
        for (int i = 0; i < PCImport->count(); ++i)
            UstawWidocznoscZakladki(*PCImport, i, i == rodzajImportu);
        PCImport->tabBar()->hide();
        AktualizacjaKontrolek = aktualizacja;
    }
    if (RodzajImportu == 1) {
        DostosujKontrolke(CbArkuszKontr);
    } else if (RodzajImportu == 2) {
        DostosujKontrolke(CbArkuszWykTow);
    } else {
        UstawWeryfikacjePoParametrze();
        UstawPanelCen();
        DostosujKontrolke(CbArkusz);
    }
    // Loading can show the default format, which fills entries and the sheet list, so it follows
    // the set-up of the page. The adjustment of all controls then works on the final state.
    WczytajFormaty();
    DostosujWszystkieKontrolki();
}

// Presets the goods check from parameter 47: a missing parameter or 0 gives choice 0, any other
// number gives choice 1. Choice 0 later requires the EKodEAN column and choice 1 the ESWW column.
void TFQorImpXls::UstawWeryfikacjePoParametrze()
{
    const TMCfgParam* p = Wykazy->PodajParametr(47);
    CbWeryfiTow->setCurrentIndex(p != nullptr && p->GetAsInteger() != 0 ? 1 : 0);
}

// --- formats ------------------------------------------------------------------------------------------------

void TFQorImpXls::WczytajFormaty()
{
    // After a failed read the user sees the reason and the grid is still refreshed, but no default
    // format is chosen, so no format is shown in the entries.
    const bool wczytane = Formaty.WczytajFormaty();
    if (!wczytane)
        TxTools::MsgBox(QStringLiteral("Nie udało się wczytać formatów importu; do ponownego otwarcia okna "
                                       "nie można ich zapisywać.\r\n\r\n") +
                            Formaty.PodajBladOdczytu(),
                        QStringLiteral("Formaty importu"), 16);
    DostosujKontrolke(SiatkaFormatowRodzaju());
    if (wczytane)
        WybierzDomyslnyFormat();
}

// Writes all formats, then makes the number equal to their count the current one. That fits a
// format just appended: with 4 formats the new one gets number 5, and after the append the count
// is 5. After an edit the caller has to put the old number back. A failed write leaves by
// exception, before the flag and the number change.
bool TFQorImpXls::ZapiszFormaty()
{
    Formaty.ZapiszFormaty();
    FormatPokazany = true;
    NrBiezacegoFormatu = int(Formaty.Formaty.size());
    return true;
}

// Leaves NrBiezacegoFormatu at the removed number; the caller has to reset it to -1 before
// anything looks it up again.
void TFQorImpXls::UsunBiezacyFormat()
{
    Formaty.UsunFormat(NrBiezacegoFormatu);
    DostosujKontrolke(SiatkaFormatowRodzaju());
}

// Chooses the default format of the window's kind. A negative answer leaves no current format, 0
// is stored as the current number but shows nothing, and a positive number is shown, marked as
// default and selected in the grid.
void TFQorImpXls::WybierzDomyslnyFormat()
{
    NrBiezacegoFormatu = -1;
    const int nr = Formaty.PodajDomyslnyFormat(RodzajImportu);
    if (nr < 0)
        return;
    NrBiezacegoFormatu = nr;
    if (nr <= 0)
        return;
    JestFormatDomyslny = true;
    PokazBiezacyFormat();
    TMTextGrid* siatka = SiatkaFormatowRodzaju();
    const bool aktualizacja = AktualizacjaKontrolek;
    AktualizacjaKontrolek = true;
    // The grid row is the position in the kind's own list, not the format number: if that list
    // holds the numbers 2, 5 and 7, default 5 selects row 1. The update flag is raised so that the
    // selection does not count as the user's.
    siatka->SetRow(TFormatyImportu::Pozycja(Formaty.FormatyRodzaju(RodzajImportu), nr));
    AktualizacjaKontrolek = aktualizacja;
    siatka->setFocus();
}

void TFQorImpXls::UstawDomyslnyFormat()
{
    // The shown format stays the current one: the number must keep naming what the entries show.
    Formaty.UstawDomyslnyFormat(RodzajImportu, NrBiezacegoFormatu);
}

void TFQorImpXls::UsunDomyslnyFormat(const QString& typ)
{
    Formaty.UsunDomyslnyFormat(RodzajImportu, typ);
}

// Gives the position in the list of all kinds, so the result may index Formaty.Formaty but not a
// list of one kind. With no current format, or a number not found, the position is negative and
// the answer is false.
bool TFQorImpXls::ZnajdzBiezacyFormat(int& pozycja) const
{
    pozycja = NrBiezacegoFormatu < 0 ? -1 : TFormatyImportu::Pozycja(Formaty.Formaty, NrBiezacegoFormatu);
    return pozycja >= 0;
}

void TFQorImpXls::PokazBiezacyFormat()
{
    // With no current format nothing is touched, not even the flags. Cancelling a new format
    // relies on this when none was shown before: the entries it has just cleared stay empty.
    if (NrBiezacegoFormatu < 0)
        return;
    FormatPokazany = true;
    EdycjaFormatu = false;
    DodawanieFormatu = false;
    // Clearing must come before filling, because PokazFormatTowar ticks the gross boxes but does
    // not untick them; a tick left by the previous format would otherwise show in this one.
    WyczyscPola(true);
    ZablokujPola();
    if (RodzajImportu == 0) {
        PokazFormatTowar();
        DostosujKontrolke(CbWeryfiTow);
    } else if (RodzajImportu == 1) {
        PokazFormatKontr();
    } else {
        PokazFormatWykTow();
        DostosujKontrolke(CbSzukajWykTow);
    }
}

void TFQorImpXls::PokazFormatTowar()
{
    // The number is looked up again in the goods list, as positions there differ from those in the
    // list of all kinds. A number that belongs to another kind is not found, and the entries are
    // left alone.
    const QList<FormatImportu>& lista = Formaty.FormatyTowar;
    const int p = TFormatyImportu::Pozycja(lista, NrBiezacegoFormatu);
    if (NrBiezacegoFormatu < 0 || p < 0)
        return;
    const FormatImportu& f = lista[p];
    ENazSzablon->setText(f.Nazwa);
    for (const auto& [nazwa, pole] : PolaTekstoweTowaru())
        PolaTowaru.value(QLatin1String(nazwa))->setText(f.*pole);
    CbWeryfiTow->setCurrentIndex(f.CbWeryfiTow);
    for (const auto& [nazwa, pole] : PolaBruttoTowaru())
        if (f.*pole == 1)
            PolaBrutto.value(QLatin1String(nazwa))->setChecked(true);
    WybierzArkuszFormatu(CbArkusz, f);
    DostosujWszystkieKontrolki();
    // Without a workbook WybierzArkuszFormatu leaves NrArkusza at 0, so no preview is attempted.
    if (NrArkusza > 0)
        OdswiezPodglad();
}

void TFQorImpXls::PokazFormatKontr()
{
    const QList<FormatImportu>& lista = Formaty.FormatyKontr;
    const int p = TFormatyImportu::Pozycja(lista, NrBiezacegoFormatu);
    if (NrBiezacegoFormatu < 0 || p < 0)
        return;
    // The row limits share ERow and ERowStop with the other kinds; the two column entries have
    // members of their own.
    const FormatImportu& f = lista[p];
    ENazSzablonKontr->setText(f.Nazwa);
    ECellKontr->setText(f.ECellKontr);
    ENIPKontr->setText(f.ENIPKontr);
    ERowKontr->setText(f.ERow);
    ERowStopKontr->setText(f.ERowStop);
    WybierzArkuszFormatu(CbArkuszKontr, f);
    if (NrArkusza > 0)
        OdswiezPodglad();
}

void TFQorImpXls::PokazFormatWykTow()
{
    const QList<FormatImportu>& lista = Formaty.FormatyWykTow;
    const int p = TFormatyImportu::Pozycja(lista, NrBiezacegoFormatu);
    if (NrBiezacegoFormatu < 0 || p < 0)
        return;
    const FormatImportu& f = lista[p];
    ENazSzablonuWykTow->setText(f.Nazwa);
    // CbWeryfiTow serves two lists: the goods check in kind 0 and the search choice here. The type
    // of the format decides how the number is to be read.
    CbSzukajWykTow->setCurrentIndex(f.CbWeryfiTow);
    CbSzukajTezKodyDod->setChecked(f.CbSzukajTezKodyDod);
    EdRowStartWykTow->setText(f.ERow);
    EdRowStopWykTow->setText(f.ERowStop);
    // The qualified name is needed: inside the class, plain PolaWykazu means the hash of entries,
    // which hides the function that returns the table.
    for (const auto& [nazwa, pole] : FQorImpXls_Akcje_detail::PolaWykazu())
        PolaWykazu.value(QLatin1String(nazwa))->setText(f.*pole);
    WybierzArkuszFormatu(CbArkuszWykTow, f);
    if (NrArkusza > 0)
        OdswiezPodglad();
}

// Brings the format's sheet, folder and code page into the window's working state. With no
// workbook open the list holds just the saved sheet name as a placeholder, so the name survives a
// later save; with one open, the sheet is looked for by that name.
void TFQorImpXls::WybierzArkuszFormatu(QComboBox* lista, const FormatImportu& f)
{
    if (PlikXls.isEmpty()) {
        lista->clear();
        lista->addItem(f.CbArkusz, 0);
        lista->setCurrentIndex(0);
        NrArkusza = 0;
    } else {
        WybierzArkusz(0, f.CbArkusz);
    }
    // Formats of kinds 1 and 2 are saved with code page -1, which becomes 0 here. An empty folder
    // is replaced by the default one.
    KodowanieImpRobocze = std::max(0, f.KodowanieImp);
    KatalogImpRoboczy = f.KatalogImp.isEmpty() ? TQORKonfigXls::PodajDomyslnyKatalog() : f.KatalogImp;
}

// Builds a format from the entries and stores it in both the list of all kinds and the kind's
// list, which hold separate copies that must stay equal. If writing fails, both lists and the
// current number go back to what they were and the exception is passed on.
bool TFQorImpXls::ZapiszFormatZKontrolek(const QString& typ)
{
    // Kept because ZapiszFormaty moves the current number to the last format.
    const int zapamietany = NrBiezacegoFormatu;
    QList<FormatImportu>& lista = Formaty.FormatyRodzaju(RodzajImportu);
    int pozWszystkich = -1;
    int pozRodzaju = -1;
    FormatImportu f = TFormatyImportu::NowyFormat();
    if (EdycjaFormatu) {
        pozWszystkich = TFormatyImportu::Pozycja(Formaty.Formaty, NrBiezacegoFormatu);
        pozRodzaju = TFormatyImportu::Pozycja(lista, NrBiezacegoFormatu);
    }
    // An edit needs the format in both lists. If either lookup fails, the entries are stored as a
    // new format instead, so the two lists still grow together.
    const bool edycja = pozWszystkich >= 0 && pozRodzaju >= 0;
    // An edit starts from the stored format, so members that this kind's tab does not show keep
    // their values.
    if (edycja)
        f = Formaty.Formaty[pozWszystkich];
    else
        f.NrFormatu = int(Formaty.Formaty.size()) + 1;
    // Taken before the first change, since this is what a failed write puts back.
    const FormatImportu kopia = f;
    f.Typ = typ;
    if (RodzajImportu == 0) {
        f.Nazwa = ENazSzablon->text().trimmed();
        for (const auto& [nazwa, pole] : PolaTekstoweTowaru()) {
            const QString tekst = PolaTowaru.value(QLatin1String(nazwa))->text();
            // The price before discount is taken as typed, blanks included.
            f.*pole = pole == &FormatImportu::ECenaSpPrzedRab ? tekst : tekst.trimmed();
        }
        f.CbWeryfiTow = CbWeryfiTow->currentIndex();
        for (const auto& [nazwa, pole] : PolaBruttoTowaru())
            f.*pole = PolaBrutto.value(QLatin1String(nazwa))->isChecked() ? 1 : 0;
        f.CbArkusz = CbArkusz->currentText().trimmed();
        // An empty working folder means that no folder was set, so the stored folder and code page
        // are kept as a pair. Both working values are then cleared, and showing a format fills
        // them again.
        if (!KatalogImpRoboczy.isEmpty()) {
            f.KatalogImp = KatalogImpRoboczy;
            f.KodowanieImp = KodowanieImpRobocze;
        }
        KatalogImpRoboczy.clear();
        KodowanieImpRobocze = 0;
        f.CbSzukajTezKodyDod = false;
    } else if (RodzajImportu == 1) {
        f.Nazwa = ENazSzablonKontr->text().trimmed();
        f.ECellKontr = ECellKontr->text().trimmed();
        f.ENIPKontr = ENIPKontr->text().trimmed();
        f.ERow = ERowKontr->text().trimmed();
        f.ERowStop = ERowStopKontr->text().trimmed();
        f.CbArkusz = CbArkuszKontr->currentText().trimmed();
        // The contractors tab has no verification choice and no code page of its own, so both are
        // stored as -1.
        f.CbWeryfiTow = -1;
        if (!KatalogImpRoboczy.isEmpty())
            f.KatalogImp = KatalogImpRoboczy;
        f.KodowanieImp = -1;
        f.CbSzukajTezKodyDod = false;
    } else {
        f.Nazwa = ENazSzablonuWykTow->text().trimmed();
        f.CbWeryfiTow = CbSzukajWykTow->currentIndex();
        f.CbSzukajTezKodyDod = CbSzukajTezKodyDod->isChecked();
        f.ERow = EdRowStartWykTow->text().trimmed();
        f.ERowStop = EdRowStopWykTow->text().trimmed();
        for (const auto& [nazwa, pole] : FQorImpXls_Akcje_detail::PolaWykazu())
            f.*pole = PolaWykazu.value(QLatin1String(nazwa))->text().trimmed();
        f.CbArkusz = CbArkuszWykTow->currentText().trimmed();
        if (!KatalogImpRoboczy.isEmpty())
            f.KatalogImp = KatalogImpRoboczy;
        f.KodowanieImp = -1;
    }
    // The edited format goes back to the two positions found earlier; a new one is appended to
    // both lists, which is why the rollback below can simply remove the last element of each.
    if (edycja) {
        Formaty.Formaty[pozWszystkich] = f;
        lista[pozRodzaju] = f;
    } else {
        Formaty.Formaty.append(f);
        lista.append(f);
    }
    try {
        ZapiszFormaty();
    } catch (...) {
        if (edycja) {
            Formaty.Formaty[pozWszystkich] = kopia;
            lista[pozRodzaju] = kopia;
        } else {
            Formaty.Formaty.removeLast();
            lista.removeLast();
        }
        NrBiezacegoFormatu = zapamietany;
        throw;
    }
    // An edited format keeps its number: editing number 2 of 5 would otherwise leave 5 as the
    // current one. For a new format the number set by ZapiszFormaty is already right.
    if (edycja)
        NrBiezacegoFormatu = zapamietany;
    return true;
}

// Checks the name first, then for goods the column that the verification choice needs, then the
// rules of the kind's validator, and stores the format once all have passed. Each failed check
// shows its own message and leaves the editing flags on.
bool TFQorImpXls::ZapiszFormat()
{
    if (RodzajImportu == 0)
        DostosujKontrolke(CbWeryfiTow);
    if (PoleNazwy()->text().trimmed().isEmpty()) {
        const char* id[3][2] = {{"ImpZapisTowTxToolsMsgBox", "ImpZapisTowTxToolsMsgBox_00001"},
                                {"ImpZapisKonTxToolsMsgBox", "ImpZapisKonTxToolsMsgBox_00001"},
                                {"ImpZapisWykTxToolsMsgBox_00002", "ImpZapisWykTxToolsMsgBox_00003"}};
        Pytaj(QLatin1String(id[RodzajImportu][0]), QStringLiteral("Brak nazwy formatu."),
              QLatin1String(id[RodzajImportu][1]), QStringLiteral("Zapis formatu"), 16);
        return false;
    }
    if (RodzajImportu == 0) {
        const int wybor = CbWeryfiTow->currentIndex();
        // Choice 0 needs the EKodEAN column and choice 1 the ESWW column. A column of blanks
        // counts as missing, and any other choice requires neither here.
        const bool brakKodu = wybor == 0 && PolaTowaru.value(QStringLiteral("EKodEAN"))->text().trimmed().isEmpty();
        const bool brakSww = wybor == 1 && PolaTowaru.value(QStringLiteral("ESWW"))->text().trimmed().isEmpty();
        if (brakKodu || brakSww) {
            TxTools::MsgBox(Tekst(QStringLiteral("TFQorImpZapisTowkod"), QStringLiteral("Nie został wskazany identyfikator kolumny ")) +
                                (brakKodu ? Tekst(QStringLiteral("TFQorImpZapisTowstr"), QStringLiteral("kodu kreskowego."))
                                          : Tekst(QStringLiteral("TFQorImpZapisTowstr_00001"), QStringLiteral("kodu SWW."))),
                            Tekst(QStringLiteral("TowTxToolsMsgBoxkodc_str"), QStringLiteral("Weryfikacja towaru")), 16);
            return true;
        }
    }
    {
        static const char* const idy[3] = {"wTxToolsMsgBoxerrorc_str", "nTxToolsMsgBoxerrorc_str",
                                           "kTxToolsMsgBoxerrorc_str_00001"};
        QString komunikat;
        const bool poprawny = RodzajImportu == 0   ? ZwalidujFormatTowaru(komunikat)
                              : RodzajImportu == 1 ? ZwalidujFormatKontrahenta(komunikat)
                                                   : ZwalidujFormatWykazuTowarow(komunikat);
        if (!poprawny) {
            TxTools::MsgBox(komunikat, Tekst(QLatin1String(idy[RodzajImportu]), QStringLiteral("Walidacja formularza")), 16);
            return false;
        }
    }
    // Editing ends after a successful write. If the write throws, the flags, the disabled grid and
    // the open entries stay as they are, so the typed values are not lost.
    if (ZapiszFormatZKontrolek(TFormatyImportu::TypRodzaju(RodzajImportu))) {
        DodawanieFormatu = false;
        EdycjaFormatu = false;
        SiatkaFormatowRodzaju()->setEnabled(true);
        ZablokujPola();
        DostosujKontrolke(SiatkaFormatowRodzaju());
    }
    return true;
}

// Splits a list such as "F;H" at the semicolons and adds each column's number to KolumnyIlosci.
// The set is not cleared here, so Import empties it first; otherwise columns of an earlier run
// would be mixed in. Blank text gives false.
bool TFQorImpXls::WczytajKolumnyIlosci(const QString& tekst)
{
    if (tekst.trimmed().isEmpty())
        return false;
    for (const QString& czesc : tekst.split(u';')) {
        int numer = 0;
        PodajNumerKolumny(czesc, numer);
        KolumnyIlosci.Add(numer);
    }
    return KolumnyIlosci.GetCount() > 0;
}

// Reads the row that holds the shop numbers. Text without a whole number is stored as -1 and gives
// false, while 0 and above give true.
bool TFQorImpXls::WczytajWierszNumerowSklepow(const QString& tekst)
{
    if (tekst.trimmed().isEmpty())
        return false;
    WierszNumerowSklepow = CalkowitaZPola(tekst).value_or(-1);
    return WierszNumerowSklepow >= 0;
}

// Kinds 1 and 2 check the sheet and the format and then start their own run. Kind 0 goes on to the
// verification column and the shop quantities before its passes start. The result tells whether
// the import got going, not whether it succeeded.
bool TFQorImpXls::Import()
{
    DostosujKontrolke(CbWeryfiTow);
    if (RodzajImportu == 1 || RodzajImportu == 2) {
        // This has to come before the validator, so that a missing sheet gets its own message for
        // the kind at hand.
        if (ListaArkuszy()->currentIndex() < 0) {
            if (RodzajImportu == 1)
                Pytaj(QStringLiteral("TFQorImpObsluzPrstr_00005"),
                      QStringLiteral("Arkusz Excel nie został wybrany do importu kontrahentów."),
                      QStringLiteral("zPrTxToolsMsgBoxstrc_str"), QStringLiteral("Arkusz Excel"), 16);
            else
                Pytaj(QStringLiteral("TFQorImpObsluzPrstr_00007"),
                      QStringLiteral("Arkusz Excel nie został wybrany do wyszukania towarów."),
                      QStringLiteral("zPrTxToolsMsgBoxstrc_str_00002"), QStringLiteral("Arkusz Excel"), 16);
            return false;
        }
        QString komunikat;
        const bool poprawny =
            RodzajImportu == 1 ? ZwalidujFormatKontrahenta(komunikat) : ZwalidujFormatWykazuTowarow(komunikat);
        if (!poprawny) {
            TxTools::MsgBox(komunikat,
                            Tekst(RodzajImportu == 1 ? u"rTxToolsMsgBoxerrorc_str_00001"_s : u"rTxToolsMsgBoxerrorc_str_00003"_s,
                                  u"Walidacja formularza"_s),
                            16);
            return true;
        }
        if (RodzajImportu == 1)
            ImportKontrahentow();
        else
            WyszukajTowary();
        return true;
    }
    {
        QString komunikat;
        if (!ZwalidujFormatTowaru(komunikat)) {
            TxTools::MsgBox(komunikat, Tekst(u"rTxToolsMsgBoxerrorc_str"_s, u"Walidacja formularza"_s), 16);
            return false;
        }
    }
    const int wybor = CbWeryfiTow->currentIndex();
    // The same column rule as when saving, repeated because an import can start from entries that
    // were never saved as a format.
    const bool brakKodu = wybor == 0 && PolaTowaru.value(QStringLiteral("EKodEAN"))->text().trimmed().isEmpty();
    const bool brakSww = wybor == 1 && PolaTowaru.value(QStringLiteral("ESWW"))->text().trimmed().isEmpty();
    if (brakKodu || brakSww) {
        TxTools::MsgBox(Tekst(QStringLiteral("TFQorImpObsluzPrkod"), QStringLiteral("Nie wskazano kolumny z ")) +
                            (brakKodu ? Tekst(QStringLiteral("TFQorImpObsluzPrstr_00003"), QStringLiteral("kodem kreskowym."))
                                      : Tekst(QStringLiteral("TFQorImpObsluzPrstr_00004"), QStringLiteral("kodem SWW."))),
                        Tekst(QStringLiteral("zPrTxToolsMsgBoxkodc_str"), QStringLiteral("Weryfikacja towaru")), 16);
        return false;
    }
    // The pass number and the quantity columns outlive a run, so both are reset before a new one
    // reads its entries.
    NrPrzebiegu = 0;
    KolumnyIlosci.Clear();
    if (CzyIlosciDlaSklepow()) {
        const bool q = WczytajKolumnyIlosci(PolaTowaru.value(QStringLiteral("EIlosc"))->text());
        const bool s = WczytajWierszNumerowSklepow(PolaTowaru.value(QStringLiteral("ENrSklep"))->text());
        // Shop quantities need both the columns and the row of shop numbers. The user is asked
        // when exactly one is given: "F;G" with an empty ENrSklep gives true and false, so the
        // question appears. With both or neither the import goes on without asking.
        if (q != s) {
            const QString pytanie =
                Tekst(QStringLiteral("TFQorImpImportstr_00001"),
                      QStringLiteral("Brak ustawienia jednego z pól \"Ilość\" lub \"Numer sklepu\"\r\n")) +
                Tekst(QStringLiteral("TFQorImpImportstr_00002"),
                      QStringLiteral("uniemożliwia import ilości na dokument.\r\n")) +
                Tekst(QStringLiteral("TFQorImpImportstr_00003"), QStringLiteral("Czy kontynuować import pozycji z pliku?"));
            if (TxTools::MsgBox(pytanie, Tekst(QStringLiteral("tifTxToolsMsgBoxstrc_str"), QStringLiteral("Import ilości dla sklepu")),
                                36) != 6)
                return false;
        }
    }
    ImportujTowary();
    return true;
}

// --- the status bar -----------------------------------------------------------------------------------------

void TFQorImpXls::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // While a new format is entered P and E are false and N is true: Zapisz, KatalogImportu and
    // AnulujNowyFormat appear, while Zmiana, UsunFormat and NowyFormat are hidden. After a save P
    // is true and N false, which reverses this.
    const bool P = FormatPokazany;
    const bool E = EdycjaFormatu;
    const bool N = DodawanieFormatu;
    const bool D = JestFormatDomyslny;
    const auto pokaz = [bar](const char* nazwa, bool widoczny, bool dostepny) {
        // A button missing from the bar is passed over.
        if (TMStatusButton* b = bar->FindButton(QLatin1String(nazwa))) {
            b->SetVisible(widoczny);
            b->SetEnabled(dostepny);
        }
    };
    const auto stan = [&](const char* nazwa, bool jest) { pokaz(nazwa, jest, jest); };
    bool import = false;
    if (!PlikXls.isEmpty()) {
        // For goods a shown format is enough once a file is chosen; without one, a sheet and a
        // verification choice are needed. Kind 1 asks for the sheet alone, kind 2 for the sheet
        // and a search choice.
        if (RodzajImportu == 0)
            import = P || (NrArkusza >= 0 && CbWeryfiTow->currentIndex() >= 0);
        else if (RodzajImportu == 1)
            import = NrArkusza >= 0;
        else
            import = NrArkusza >= 0 && CbSzukajWykTow->currentIndex() >= 0;
    }
    stan("Import", import);
    stan("Zmiana", P && !E);
    stan("UsunFormat", P && !E);
    stan("NowyFormat", !N);
    stan("Zapisz", N || E);
    stan("KatalogImportu", N || E);
    stan("AnulujNowyFormat", N);
    stan("AnulujZmiane", E);
    stan("Wyczysc", E);
    // These two do not go through stan, because they can be visible but disabled: the first is
    // always shown, the second whenever a default exists, and both are disabled during an edit.
    pokaz("UstawJakoDomyslny", true, P && !E);
    pokaz("UsunDomyslny", D, D && !N && !E);
    stan("Otworz", true);
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFQorImpXls::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    // A button must be listed here to reach its branch below; a name left out goes to the base
    // class instead. Both this test and the branches ignore case.
    static const QStringList wlasne = {
        QStringLiteral("Anuluj"),     QStringLiteral("Otworz"),          QStringLiteral("Zapisz"),
        QStringLiteral("UsunFormat"), QStringLiteral("UstawJakoDomyslny"), QStringLiteral("UsunDomyslny"),
        QStringLiteral("Zmiana"),     QStringLiteral("AnulujZmiane"),    QStringLiteral("NowyFormat"),
        QStringLiteral("AnulujNowyFormat"), QStringLiteral("Import"),    QStringLiteral("Wyczysc"),
        QStringLiteral("KatalogImportu")};
    const QString nazwa = przycisk->GetName();
    if (!wlasne.contains(nazwa, Qt::CaseInsensitive))
        return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
    if (!akcjaDozwolona)
        return false;
    const auto jest = [&nazwa](const char* n) { return nazwa.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    TMTextGrid* siatka = SiatkaFormatowRodzaju();

    if (jest("Anuluj")) {
        if (EdycjaFormatu || DodawanieFormatu) {
            const QString pytanie =
                Tekst(QStringLiteral("TFQorImpObsluzPrstr_00006"), QStringLiteral("Na pewno zrezygnować z ")) +
                (EdycjaFormatu ? Tekst(QStringLiteral("TFQorImpObsluzPrstr_00008"), QStringLiteral("edycji"))
                               : Tekst(QStringLiteral("TFQorImpObsluzPrstr_00009"), QStringLiteral("nowego"))) +
                Tekst(QStringLiteral("TFQorImpObsluzPrstr_00010"), QStringLiteral(" formatu?"));
            if (TxTools::MsgBox(pytanie, Tekst(QStringLiteral("rifTxToolsMsgBoxstrc_str_00003"), QStringLiteral("Uwaga")),
                                292) != 6)
                return true;
        }
        UstawWynikModalny(2);
    } else if (jest("Otworz")) {
        int pozycja = -1;
        QString katalog;
        // The dialog starts in the current format's import folder, or in the default one when
        // there is no format or its folder is empty.
        if (ZnajdzBiezacyFormat(pozycja))
            katalog = Formaty.Formaty[pozycja].KatalogImp;
        if (katalog.isEmpty())
            katalog = TQORKonfigXls::PodajDomyslnyKatalog();
        const QString filtr = Tekst(QStringLiteral("ODExcelFilter"),
                                    QStringLiteral("Excel (*.xls *.xlsx)|*.xls; *.xlsx|Excel (*.xlsx)|*.xlsx|"
                                                   "Excel (*.xls)|*.xls"));
        // The filter's pairs of description and patterns; the descriptions name the patterns themselves.
        QStringList opisy;
        const QStringList czesci = filtr.split(u'|');
        // Takes the even parts: the default filter splits into six, and parts 0, 2 and 4 become
        // "Excel (*.xls *.xlsx);;Excel (*.xlsx);;Excel (*.xls)". Qt takes the patterns from the
        // parentheses, so a translated filter must keep them in its descriptions.
        for (int i = 0; i < czesci.size(); i += 2)
            opisy << czesci[i];
        const QString wybrany = PodajWyborPliku()(this, katalog, opisy.join(QStringLiteral(";;")));
        // A cancelled dialog gives an empty path, and the file chosen before stays.
        if (!wybrany.isEmpty())
            PlikXls = wybrany;
        try {
            if (!PlikXls.isEmpty()) {
                OtworzSkoroszyt();
                if (NrArkusza > 0)
                    OdswiezPodglad();
            }
        } catch (...) {
            // PlikXls may already have changed when opening fails, and the Import button depends
            // on it, so the controls are refreshed before the error is passed on.
            UstawStanKontrolek();
            throw;
        }
        UstawStanKontrolek();
    } else if (jest("Zapisz")) {
        if (!ZapiszFormat())
            return false;
        UstawStanKontrolek();
    } else if (jest("UsunFormat")) {
        int pozycja = -1;
        // The name is just for the question; when the format is not found the question ends
        // without one.
        const QString nazwaFormatu = ZnajdzBiezacyFormat(pozycja) ? Formaty.Formaty[pozycja].Nazwa : QString();
        if (TxTools::MsgBox(Tekst(QStringLiteral("TFQorImpObsluzPrstr_00001"),
                                  QStringLiteral("Na pewno chcesz usunąć format: ")) +
                                nazwaFormatu,
                            Tekst(QStringLiteral("rifTxToolsMsgBoxstrc_str_00001"), QStringLiteral("Usunięcie formatu")),
                            36) != 6)
            return true;
        // Removal needs the current number, so the number is reset only afterwards. The entries
        // are then unlocked and emptied, since no format is shown any more.
        UsunBiezacyFormat();
        NrBiezacegoFormatu = -1;
        EdycjaFormatu = false;
        DodawanieFormatu = false;
        OdblokujPola();
        WyczyscPola(true);
        FormatPokazany = false;
        UstawStanKontrolek();
    } else if (jest("UstawJakoDomyslny")) {
        UstawDomyslnyFormat();
        JestFormatDomyslny = true;
        siatka->Repaint();
        UstawStanKontrolek();
    } else if (jest("UsunDomyslny")) {
        UsunDomyslnyFormat(TFormatyImportu::TypRodzaju(RodzajImportu));
        JestFormatDomyslny = false;
        siatka->Repaint();
        UstawStanKontrolek();
    } else if (jest("Zmiana")) {
        // The grid is disabled so that no other format can be picked during the edit; the save
        // finds its target by the current number.
        EdycjaFormatu = true;
        siatka->setEnabled(false);
        OdblokujPola();
        UstawStanKontrolek();
    } else if (jest("AnulujZmiane")) {
        EdycjaFormatu = false;
        DodawanieFormatu = false;
        // The working folder and code page are dropped first, then PokazBiezacyFormat refills them
        // and the entries from the stored format, which undoes what was typed.
        KatalogImpRoboczy.clear();
        KodowanieImpRobocze = 0;
        siatka->setEnabled(true);
        ZablokujPola();
        PokazBiezacyFormat();
        UstawStanKontrolek();
    } else if (jest("NowyFormat")) {
        if (EdycjaFormatu &&
            Pytaj(QStringLiteral("TFQorImpObsluzPrstr_00002"), QStringLiteral("Na pewno chcesz opuścić edycję formatu?"),
                  QStringLiteral("rifTxToolsMsgBoxstrc_str_00002"), QStringLiteral("Opuszczenie edycji"), 292) != 6)
            return false;
        WyczyscPola(true);
        OdblokujPola();
        // Remembered so that AnulujNowyFormat can return to the format shown before. The current
        // number becomes -1, because the entries no longer belong to any stored format.
        NrPoprzedniegoFormatu = NrBiezacegoFormatu;
        NrBiezacegoFormatu = -1;
        FormatPokazany = false;
        EdycjaFormatu = false;
        DodawanieFormatu = true;
        KatalogImpRoboczy.clear();
        KodowanieImpRobocze = 0;
        siatka->setEnabled(false);
        // A new goods format starts with the verification choice from the parameter, not with the
        // one of the format shown before.
        if (RodzajImportu == 0)
            UstawWeryfikacjePoParametrze();
        DostosujKontrolke(ListaArkuszy());
        UstawStanKontrolek();
    } else if (jest("AnulujNowyFormat")) {
        // Restored before PokazBiezacyFormat, which reads it. If it is -1, that call does nothing
        // and the entries remain cleared.
        NrBiezacegoFormatu = NrPoprzedniegoFormatu;
        EdycjaFormatu = false;
        DodawanieFormatu = false;
        siatka->setEnabled(true);
        DostosujKontrolke(ListaArkuszy());
        KatalogImpRoboczy.clear();
        KodowanieImpRobocze = 0;
        WyczyscPola(true);
        PokazBiezacyFormat();
        UstawStanKontrolek();
    } else if (jest("Import")) {
        // When the import did not start, the flag for a new format and the state of the buttons
        // stay as they were.
        if (!Import())
            return false;
        DodawanieFormatu = false;
        UstawStanKontrolek();
    } else if (jest("Wyczysc")) {
        // The format's name is kept; the other places that clear the entries pass true and empty
        // it too.
        WyczyscPola(false);
    } else if (jest("KatalogImportu")) {
        // The dialog works on a separate settings object filled from the window, and the values
        // are copied back only when it reports success. They stay in the window's working state
        // until the format is saved.
        TQORKonfigXls konfiguracja(Wykazy);
        PrzekazKatalogIKodowanie(konfiguracja, true);
        if (KonfigurujImportXls(konfiguracja, Wykazy))
            PrzekazKatalogIKodowanie(konfiguracja, false);
    }
    return true;
}
