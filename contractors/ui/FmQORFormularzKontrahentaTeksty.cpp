/*
 * Replaces the texts of a form's controls with the ones TMLgTools::GetString returns for one fixed
 * section. A static table pairs text ids with control names and says which property each row
 * covers: caption, tooltip or combo box items. PrzetlumaczKontrolkiKontrahenta walks that table,
 * finds each control by name under the given window, and hands over the text it holds now as the
 * default. It therefore has to run after the controls exist and carry their default texts.
 * TekstKontrahenta gives the same lookup to callers that need a single text with no control behind
 * it.
 */
#include "contractors/ui/FmQORFormularzKontrahentaTeksty.h"

#include "platform/korvel/MLgTools.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

namespace FmQORFormularzKontrahentaTeksty_detail
{

// Section name shared by the table rows and by TekstKontrahenta. An id is looked up together with
// this name, so changing it redirects every lookup made here.
const QString Sekcja = QStringLiteral("QorWyDok_FQorFmKo");

// Selects how a row is applied. TPodpis goes through PrzetlumaczPodpis, which picks the setter by
// widget class; TPodpowiedz works on the tooltip of any widget; TPozycje needs a QComboBox. A new
// value also needs its own case in the switch of PrzetlumaczKontrolkiKontrahenta, because that
// switch has no default branch and would pass over such rows silently.
enum TWlasnosc { TPodpis, TPodpowiedz, TPozycje };

// One unit of translation: a single property of a single control. A control with two translatable
// properties gets two rows, as LblPort does with LblPortCaption for its caption and LblPortHint
// for its tooltip. The pointers refer to string literals, so they stay valid for the whole run and
// nothing has to free them.
struct TWiersz {
    const char* Id;
    // Matched against the widget's objectName exactly, including case and spelling. Renaming a
    // widget without changing its row gives no error: the row is skipped and the control keeps the
    // text it had.
    const char* Kontrolka;
    TWlasnosc Wlasnosc;
};

// Text id, control, property; the default is what the control holds when it is translated.
const TWiersz Tabela[] = {
    // The header
    {"LblNazwaCaption", "LblNazwa", TPodpis},
    {"LblSkrotCaption", "LblSkrot", TPodpis},
    {"LblNaPrzCaption", "LblNaPrzelewie", TPodpis},
    {"LblStalyCaption", "LblStaly", TPodpis},
    {"LblKimJeCaption", "LblKimJest", TPodpis},
    {"CbStalyItems", "CbStaly", TPozycje},
    {"CbDostawCaption", "CbDostawca", TPodpis},
    {"CbOdbiorCaption", "CbOdbiorca", TPodpis},
    {"CbSklepCaption", "CbSklep", TPodpis},
    {"CbProducCaption", "CbProducent", TPodpis},
    {"CbStalyKCaption", "CbStalyKlient", TPodpis},
    {"SbTypyOsHint_00001", "SbTypyOs", TPodpowiedz},
    {"SbZgodyHint_00001", "SbZgody", TPodpowiedz},
    {"CbOsobaFCaption_00001", "CbOsobaFizyczna", TPodpis},
    {"CbPracowCaption", "CbPracownik", TPodpis},
    // TsAdresy
    {"TsAdresyCaption", "TsAdresy", TPodpis},
    {"LblAdresCaption", "LblAdresyUlica", TPodpis},
    {"LblAdresCaption_00001", "LblAdresyKod", TPodpis},
    {"LblAdresCaption_00002", "LblAdresyMiejscowosc", TPodpis},
    {"LblAdresCaption_00003", "LblAdresyEMail", TPodpis},
    {"LblAdresCaption_00004", "LblAdresyTelefon", TPodpis},
    {"LblAdresCaption_00005", "LblAdresyFax", TPodpis},
    {"LblDaneACaption", "LblDaneAdresowe", TPodpis},
    {"SbDodajAHint", "SbDodajAdres", TPodpowiedz},
    {"SbUsunAdHint", "SbUsunAdres", TPodpowiedz},
    {"LblAdresCaption_00006", "LblAdresyKomentarz", TPodpis},
    {"LblAdresCaption_00007", "LblAdresyNazwa", TPodpis},
    {"LblAdresCaption_00008", "LblAdresDomyslny", TPodpis},
    {"LblNrAdrCaption", "LblNrAdresuOpis", TPodpis},
    {"CbAdresyHint", "CbAdresy", TPodpowiedz},
    {"EdAdresyHint", "EdAdresyNazwa", TPodpowiedz},
    {"CbDomyslHint", "CbDomyslnyAdres", TPodpowiedz},
    {"LblAdresCaption_00015", "LblAdresyNrDomu", TPodpis},
    {"LblAdresCaption_00016", "LblAdresyNrLokalu", TPodpis},
    {"LblAdresCaption_00017", "LblAdresyWojewodztwo", TPodpis},
    {"LblAdresCaption_00018", "LblAdresyPowiat", TPodpis},
    {"LblAdresCaption_00019", "LblAdresyGmina", TPodpis},
    {"LblAdresCaption_00020", "LblAdresyPoczta", TPodpis},
    {"SbAdresyHint_00002", "SbAdresyDodajWojew", TPodpowiedz},
    {"SbAdresyHint_00003", "SbAdresyUsunWojew", TPodpowiedz},
    // TsOgolne
    {"TsOgolneCaption", "TsOgolne", TPodpis},
    {"LblUlicaCaption", "LblUlica", TPodpis},
    {"LblKodCaption", "LblKod", TPodpis},
    {"LblMiastCaption", "LblMiasto", TPodpis},
    {"LblEMailCaption", "LblEMail", TPodpis},
    {"LblTelefCaption", "LblTelefon", TPodpis},
    {"LblFaxCaption", "LblFax", TPodpis},
    {"LblBankCaption", "LblBank", TPodpis},
    {"LblKontoCaption", "LblKonto", TPodpis},
    {"LblNIPCaption", "LblNIP", TPodpis},
    {"LblKodKoCaption", "LblKodKontrahenta", TPodpis},
    {"LblNrAnaCaption", "LblNrAnalityki", TPodpis},
    {"LblZaklaCaption", "LblZakladPracyChronionej", TPodpis},
    {"LblNaszeCaption", "LblNaszeKonto", TPodpis},
    {"CbZakladItems", "CbZakladPracyChronionej", TPozycje},
    {"LblKodKoHint", "LblKodKontrahenta", TPodpowiedz},
    {"LblZaklaHint", "LblZakladPracyChronionej", TPodpowiedz},
    {"LblNaszeHint", "LblNaszeKonto", TPodpowiedz},
    {"LblNrDomCaption_00001", "LblNrDomu", TPodpis},
    {"LblNrLokCaption_00001", "LblNrLokalu", TPodpis},
    {"LblPocztCaption_00001", "LblPoczta", TPodpis},
    {"LblWojewCaption_00001", "LblWojewodztwo", TPodpis},
    {"LblPowiaCaption_00001", "LblPowiat", TPodpis},
    {"LblGminaCaption_00001", "LblGmina", TPodpis},
    {"LblKrajKCaption_00001", "LblKrajKontrahenta", TPodpis},
    {"SbKrajKoHint_00001", "SbKrajKontrahenta", TPodpowiedz},
    {"SbKasujKHint_00003", "SbKasujKrajKontrahenta", TPodpowiedz},
    {"SbDodajWHint_00001", "SbDodajWojewodztwo", TPodpowiedz},
    {"SbUsunWoHint_00001", "SbUsunWojewodztwo", TPodpowiedz},
    {"LblCzynnHint_00003", "LblCzynnyPodatnikVat", TPodpowiedz},
    {"LblCzynnCaption_00006", "LblCzynnyPodatnikVat", TPodpis},
    {"LblCzynnHint_00004", "LblCzynnyPodatnikUE", TPodpowiedz},
    {"LblCzynnCaption_00007", "LblCzynnyPodatnikUE", TPodpis},
    {"LblCzynnHint_00005", "LblCzynnyPodatnikNonUE", TPodpowiedz},
    {"LblCzynnCaption_00008", "LblCzynnyPodatnikNonUE", TPodpis},
    {"LblCzynnCaption_00009", "LblCzynnyPodatnikVatDt", TPodpis},
    {"LblCzynnCaption_00010", "LblCzynnyPodatnikUEDt", TPodpis},
    {"LblCzynnCaption_00011", "LblCzynnyPodatnikNonUEDt", TPodpis},
    {"CbCzynnyItems_00003", "CbCzynnyPodatnikVat", TPozycje},
    {"CbCzynnyItems_00004", "CbCzynnyPodatnikUE", TPozycje},
    {"CbCzynnyItems_00005", "CbCzynnyPodatnikNonUE", TPozycje},
    {"LblPeselCaption", "LblPesel", TPodpis},
    // FTP pages of PgFtp
    {"LblSerweCaption", "LblSerwerFTP", TPodpis},
    {"LblKatalCaption", "LblKatalogZdalny", TPodpis},
    {"LblKatalCaption_00001", "LblKatalogLokalny1", TPodpis},
    {"LblUserICaption", "LblUserID", TPodpis},
    {"LblPWDCaption", "LblPWD", TPodpis},
    {"LblPortCaption", "LblPort", TPodpis},
    {"LblKatalCaption_00002", "LblKatalogLokalny2", TPodpis},
    {"LblSteroCaption", "LblSterownikEDI", TPodpis},
    {"CbTrybPaCaption", "CbTrybPasywny", TPodpis},
    {"LblPortHint", "LblPort", TPodpowiedz},
    {"EdPortHint", "EdPort", TPodpowiedz},
    {"TsFtpImpCaption", "TsFtpImport", TPodpis},
    {"TsFtpEksCaption", "TsFtpEksport", TPodpis},
    {"Label1Caption", "Label1", TPodpis},
    {"Label2Caption", "Label2", TPodpis},
    {"Label3Caption", "Label3", TPodpis},
    {"Label4Caption", "Label4", TPodpis},
    {"Label5Caption", "Label5", TPodpis},
    {"Label6Hint", "Label6", TPodpowiedz},
    {"Label6Caption", "Label6", TPodpis},
    {"Label7Caption", "Label7", TPodpis},
    {"Label8Caption", "Label8", TPodpis},
    {"EdEkspPoHint", "EdEkspPort", TPodpowiedz},
    {"CbEkspTrCaption", "CbEkspTrybPasywny", TPodpis},
    {"LblTimeoHint", "LblTimeout", TPodpowiedz},
    {"LblTimeoCaption", "LblTimeout", TPodpis},
    {"EdTimeouHint", "EdTimeout", TPodpowiedz},
    {"LblEkspTHint", "LblEkspTimeout", TPodpowiedz},
    {"LblEkspTCaption", "LblEkspTimeout", TPodpis},
    {"EdEkspTiHint", "EdEkspTimeout", TPodpowiedz},
    {"SbPWDHint_00001", "SbPWD", TPodpowiedz},
    {"SbEkspPWHint_00001", "SbEkspPWD", TPodpowiedz},
    // TsDostawca
    {"TsDostawCaption", "TsDostawca", TPodpis},
    {"LblRabatCaption", "LblRabatDostawcy", TPodpis},
    {"LblFormaCaption", "LblFormaPlatDost", TPodpis},
    {"LblTermPCaption", "LblTermPlatDost", TPodpis},
    {"LblCzasRCaption", "LblCzasRealZam", TPodpis},
    {"LblTowarCaption", "LblTowaryDostawcy", TPodpis},
    {"LblZakBrCaption", "LblZakBrutto", TPodpis},
    {"LblZakPrCaption", "LblZakPrzedRb", TPodpis},
    {"LblBlokaCaption", "LblBlokadaDostawcy", TPodpis},
    {"LblZakPrCaption_00001", "LblZakPrzeliczacWStawkach", TPodpis},
    {"CbZakBruItems", "CbZakBrutto", TPozycje},
    {"CbZakPrzItems", "CbZakPrzedRb", TPozycje},
    {"CbBlokadItems", "CbBlokadaDostawcy", TPozycje},
    {"CbZakPrzItems_00001", "CbZakPrzeliczacWStawkach", TPozycje},
    {"LblDostPCaption", "LblDostProdRabOpis", TPodpis},
    {"LblMetodCaption_00001", "LblMetodaWprPozDokDost", TPodpis},
    {"LblDostPCaption_00001", "LblDostPlatnika", TPodpis},
    {"LblPlatnCaption_00002", "LblPlatnikDost", TPodpis},
    {"CbMetodaItems_00001", "CbMetodaWprPozDokDost", TPozycje},
    {"CbDostPlCaption_00001", "CbDostPlatnik", TPodpis},
    {"LblDomysCaption", "LblDomyslnieZobowDost", TPodpis},
    {"CbDomyslItems", "CbDomyslnieZobowDost", TPozycje},
    // TsOdbiorca
    {"TsOdbiorCaption", "TsOdbiorca", TPodpis},
    {"LblRabatCaption_00001", "LblRabatOdbiorcy", TPodpis},
    {"LblFormaCaption_00001", "LblFormaPlatOdb", TPodpis},
    {"LblTermPCaption_00001", "LblTermPlatOdb", TPodpis},
    {"LblMaxPoCaption", "LblMaxPoTermPlat", TPodpis},
    {"LblMaxKrCaption", "LblMaxKredyt", TPodpis},
    {"LblPozioCaption_00001", "LblPoziomCenSprzedazy", TPodpis},
    {"LblFormuCaption", "LblFormularzStalegoKlienta", TPodpis},
    {"LblOkresCaption", "LblOkresRozliczeniowy", TPodpis},
    {"CbPoziomItems", "CbPoziomCenSprzedazy", TPozycje},
    {"CbOkresRItems", "CbOkresRozliczeniowy", TPozycje},
    {"CbKontaUCaption", "CbKontaUsuniete", TPodpis},
    {"LblStanCaption", "LblStan", TPodpis},
    {"LblKontoCaption_00001", "LblKontoMatka", TPodpis},
    {"SbKasujKHint_00001", "SbKasujKontoMatka", TPodpowiedz},
    {"LblDataUCaption_00001", "LblDataUr", TPodpis},
    {"LblParamCaption_00001", "LblParametryStKli", TPodpis},
    {"LblSprzBCaption_00001", "LblSprzBrutto", TPodpis},
    {"LblOdbPlCaption_00001", "LblOdbPlatnika", TPodpis},
    {"LblPlatnCaption_00003", "LblPlatnikOdb", TPodpis},
    {"LblPochoCaption_00001", "LblPochodzenieKontr", TPodpis},
    {"LblPotwiCaption_00001", "LblPotwierdzenieWSAD", TPodpis},
    {"CbZgodaPCaption_00001", "CbZgodaPrzetwDanOs", TPodpis},
    {"CbSprzBrItems_00001", "CbSprzBrutto", TPozycje},
    {"CbOdbPlaCaption_00001", "CbOdbPlatnik", TPodpis},
    {"CbBlokadCaption_00001", "CbBlokadaSprzedazy", TPodpis},
    {"CbPotwieItems_00001", "CbPotwierdzenieWSAD", TPozycje},
    {"LblDomysCaption_00001", "LblDomyslnieZobowOdb", TPodpis},
    {"LblTowarCaption_00002", "LblTowaryOdbiorcy", TPodpis},
    {"CbDomyslItems_00001", "CbDomyslnieZobowOdb", TPozycje},
    // TsProducent
    {"TsProducCaption", "TsProducent", TPodpis},
    {"LblTowarCaption_00001", "LblTowaryProducenta", TPodpis},
    {"LblLicznCaption", "LblLicznikArtykulow", TPodpis},
    // TsSklep
    {"TsSklepCaption", "TsSklep", TPodpis},
    {"LblNrSklCaption", "LblNrSklepu", TPodpis},
    {"LblOstEkCaption", "LblOstEkport", TPodpis},
    {"LblOstImCaption", "LblOstImport", TPodpis},
    {"LblNrSerCaption", "LblNrSeryjny", TPodpis},
    {"LblPelnyCaption", "LblPelnyImport", TPodpis},
    {"LblWymImCaption", "LblWymImport", TPodpis},
    {"LblDataBCaption", "LblDataBO", TPodpis},
    {"LblPotwECaption", "LblPotwEksport", TPodpis},
    {"LblMagazCaption", "LblMagazyn", TPodpis},
    {"SbMagazyHint", "SbMagazyn", TPodpowiedz},
    {"SbKasujMHint", "SbKasujMagazyn", TPodpowiedz},
    {"LblRolaCaption", "LblRola", TPodpis},
    {"LblKrajCaption", "LblKraj", TPodpis},
    {"SbKrajHint", "SbKraj", TPodpowiedz},
    {"SbKasujKHint", "SbKasujKraj", TPodpowiedz},
    {"LbUzytkoCaption", "LbUzytkownicy", TPodpis},
    {"SbUzytkoHint", "SbUzytkownicy", TPodpowiedz},
    {"LblSklepCaption", "LblSklepParam", TPodpis},
    {"LblJQorRCaption", "LblJQorReplEksportEDI", TPodpis},
    {"LblJQorRCaption_00001", "LblJQorReplImportEDI", TPodpis},
    {"LblNumerCaption", "LblNumerObcySklepu", TPodpis},
    {"LblBlokWCaption", "LblBlokWSklepieNwTow", TPodpis},
    {"CbPelnyIItems", "CbPelnyImport", TPozycje},
    {"CbRolaItems", "CbRola", TPozycje},
    {"CbJQorReItems", "CbJQorReplEksportEDI", TPozycje},
    {"CbJQorReItems_00001", "CbJQorReplImportEDI", TPozycje},
    {"CbBlokWSCaption", "CbBlokWSklepieNwTow", TPodpis},
    {"CbBlokWSCaption_00001", "CbBlokWSklepieNwPrasy", TPodpis},
    {"LblOpiekCaption", "LblOpiekunowie", TPodpis},
    {"SbOpiekuHint", "SbOpiekunowie", TPodpowiedz},
    {"LblPriorCaption_00001", "LblPriorytetStanu", TPodpis},
    {"LblCentrCaption_00001", "LblCentralaDlaPelvino", TPodpis},
    // TsRabaty
    {"TsRabatyCaption", "TsRabaty", TPodpis},
    {"LblProdOCaption", "LblProdOpis", TPodpis},
    {"LblTowOpCaption", "LblTowOpis", TPodpis},
    // TsDaneLog
    {"TsDaneLoCaption", "TsDaneLog", TPodpis},
    {"LblRodzWCaption", "LblRodzWysylki", TPodpis},
    {"LblZaPobCaption", "LblZaPobraniem", TPodpis},
    {"SbDodajRHint", "SbDodajRodzWysylki", TPodpowiedz},
    {"SbUsunRoHint", "SbUsunRodzWysylki", TPodpowiedz},
    {"LblKurieCaption", "LblKurier", TPodpis},
    {"SbDodajKHint", "SbDodajKuriera", TPodpowiedz},
    {"SbUsunKuHint", "SbUsunKuriera", TPodpowiedz},
    {"LblKosztCaption", "LblKosztDostawy", TPodpis},
    {"LblKosztCaption_00001", "LblKosztPobrania", TPodpis},
    {"LblNrPrzCaption", "LblNrPrzesylki", TPodpis},
    {"LblKodKrCaption", "LblKodKraju", TPodpis},
    {"LblOsobaCaption", "LblOsobaKontaktowa", TPodpis},
    {"LblTelefCaption_00001", "LblTelefonKontaktowy", TPodpis},
    {"LblNotatCaption", "LblNotatki", TPodpis},
    {"LblUwagiCaption", "LblUwagi", TPodpis},
    {"LblKomenCaption", "LblKomentarz", TPodpis},
    {"LblEmailCaption_00001", "LblEmailKontakowy", TPodpis},
    {"LblNrRozCaption", "LblNrRozliczeniowy", TPodpis},
    {"LblRealiCaption", "LblRealizacjaZam", TPodpis},
    {"CbZaPobrItems", "CbZaPobraniem", TPozycje},
    {"CbTypDokItems", "CbTypDokFinansowego", TPozycje},
    {"LblNrHalCaption", "LblNrHaliCC", TPodpis},
    {"LblNrKarCaption", "LblNrKartyCC", TPodpis},
    {"LblNrHalCaption_00001", "LblNrHaliDelivery", TPodpis},
    {"LblNrKliCaption", "LblNrKlietanDelivery", TPodpis},
    {"LblNrHalCaption_00002", "LblNrHaliDoZamowien", TPodpis},
    // TsProdukcja
    {"TsProdukCaption", "TsProdukcja", TPodpis},
    {"LblMagazCaption_00001", "LblMagazynProduktow", TPodpis},
    {"SbMagazyHint_00001", "SbMagazynProd", TPodpowiedz},
    {"SbKasujMHint_00001", "SbKasujMagazynProd", TPodpowiedz},
    {"CbTworzyCaption", "CbTworzycDokPrzes", TPodpis},
};

// The single point through which every lookup in this code passes. The default travels with the
// id, so each caller has to read the current text before it overwrites it.
QString Przetlumacz(const char* id, const QString& domyslny)
{
    // The id is widened as Latin-1, which suits the plain ASCII ids of the table. An id with
    // letters outside Latin-1 would reach the lookup garbled.
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), domyslny);
}

// Finds out by class where the widget keeps its caption, since QWidget has no common text
// property. Labels come first, then buttons, which through QAbstractButton include check boxes,
// and last the pages of a tab widget. A widget of any other class falls through all the tests and
// is left unchanged, so a caption row for, say, a group box would need a new branch here.
void PrzetlumaczPodpis(QWidget* w, const char* id)
{
    if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(Przetlumacz(id, l->text()));
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // For buttons the text includes the ampersand that marks a keyboard shortcut, so the
        // default passed on carries it and a translation has to bring its own.
        b->setText(Przetlumacz(id, b->text()));
    } else if (auto* stos = qobject_cast<QStackedWidget*>(w->parentWidget())) {
        // A tab page: its caption is the title of its tab.
        if (auto* zakladki = qobject_cast<QTabWidget*>(stos->parentWidget())) {
            // QTabWidget keeps its pages in an inner QStackedWidget, so a page's parent is the
            // stack and its grandparent is the tab widget. The title belongs to the tab widget and
            // is reached only by index, which is why the page is turned into its position first.
            // Only these two nearest levels are examined, so pages of a tab widget nested inside
            // another page get the right titles too.
            const int i = zakladki->indexOf(w);
            zakladki->setTabText(i, Przetlumacz(id, zakladki->tabText(i)));
        }
    }
}

// Translates a whole item list as one text, with a newline after each item. Items are matched by
// position alone, so a translation has to keep their number and order wherever other code relies
// on indexes. An item that itself contained a newline would come back as two.
void PrzetlumaczPozycje(QComboBox* c, const char* id)
{
    QString tekst;
    // Items "A" and "B" become "A\nB\n". An empty combo box gives an empty text, which is still
    // looked up and can be filled from the translation.
    for (int i = 0; i < c->count(); ++i)
        tekst += c->itemText(i) + QLatin1Char('\n');
    const QString wynik = Przetlumacz(id, tekst);
    // With an unchanged text the list is not rebuilt, so the current selection and any data
    // attached to the items survive.
    if (wynik == tekst)
        return;
    // The newline that ends the text makes split return one extra empty string: "A\nB\n" gives
    // "A", "B" and "". Just that one is dropped, so a deliberately blank last item stays: "A\n\n"
    // ends up as "A" and "". A translation without the final newline, "A\nB", loses nothing. An
    // entirely empty answer leaves no items at all.
    QStringList pozycje = wynik.split(QLatin1Char('\n'));
    if (!pozycje.isEmpty() && pozycje.last().isEmpty())
        pozycje.removeLast();
    // Rebuilding discards the selection, icons and user data of the old items, as addItems
    // restores texts only. Selecting a value or attaching data therefore belongs after the
    // translation. Slots connected to the combo box's index signals can run during these two
    // calls.
    c->clear();
    c->addItems(pozycje);
}

} // namespace FmQORFormularzKontrahentaTeksty_detail

// Serves texts that code composes or shows itself. The default is read as UTF-8, unlike the id, so
// it may contain Polish letters.
QString TekstKontrahenta(const char* id, const char* domyslny)
{
    return FmQORFormularzKontrahentaTeksty_detail::Przetlumacz(id, QString::fromUtf8(domyslny));
}

// Applies the table to one window. okno must not be null, as it is dereferenced for every row.
// Each row reads and writes only its own property, so a caption and a tooltip of the same control
// don't affect each other. On a second call the defaults are the texts left by the first, no
// longer the original ones.
void PrzetlumaczKontrolkiKontrahenta(QWidget* okno)
{
    for (const FmQORFormularzKontrahentaTeksty_detail::TWiersz& w :
         FmQORFormularzKontrahentaTeksty_detail::Tabela) {
        // The search covers all levels below okno, so controls deep inside tab pages are found
        // without naming their parents. The name has to be unique within the window, because only
        // one match is returned.
        auto* kontrolka = okno->findChild<QWidget*>(QString::fromLatin1(w.Kontrolka));
        // A window without some of the listed controls is acceptable: the row is passed over and
        // the rest are still translated.
        if (kontrolka == nullptr)
            continue;
        switch (w.Wlasnosc) {
        case FmQORFormularzKontrahentaTeksty_detail::TPodpis:
            FmQORFormularzKontrahentaTeksty_detail::PrzetlumaczPodpis(kontrolka, w.Id);
            break;
        case FmQORFormularzKontrahentaTeksty_detail::TPodpowiedz:
            // A control without a tooltip passes an empty default, and it gains a tooltip if the
            // lookup returns a text.
            kontrolka->setToolTip(
                FmQORFormularzKontrahentaTeksty_detail::Przetlumacz(w.Id, kontrolka->toolTip()));
            break;
        case FmQORFormularzKontrahentaTeksty_detail::TPozycje:
            // The cast guards against a row that names a widget of another class; such a row has
            // no effect.
            if (auto* c = qobject_cast<QComboBox*>(kontrolka))
                FmQORFormularzKontrahentaTeksty_detail::PrzetlumaczPozycje(c, w.Id);
            break;
        }
    }
}
