/*
 * Builds the goods card's controls from constant tables: one for the header and tab pages, one for
 * the tabs, one for the status bar's buttons and one for the grid columns. UtworzKontrolki runs
 * the builders in a fixed order and ends with two passes over the finished tree, which pad lines
 * and link accelerators. Table rows other than stretches go through UtworzKontrolke, which makes
 * the widget, names it and hooks value controls to the record. Controls are later found by object
 * name, so renaming a table row also means changing its lookups. What the tables cannot describe
 * is made by hand in between.
 */
#include "goods/ui/FmQORFormularzTowaru.h"

#include "framework/ui/MEditor.h"
#include "goods/ui/PanelParametrow.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>
#include <memory>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{

// The translation section for all of the card's texts: Tekst looks ids up in it, and so does
// UtworzPrzyciski, which calls TMLgTools directly.
const QString Sekcja = QStringLiteral("QorWyDok_FQorFmTw");
// Besides spacing the lines, this height is the mark by which DopelnijLinie recognises a line, so
// NowaLinia and that test must go on using the same constant.
constexpr int WysokoscWiersza = 24;
// The least width of the header's caption column; UtworzNaglowek widens the whole column when a
// caption needs more.
constexpr int SzerokoscEtykiety = 160;

// One control of the catalogue: the page ("" for the header, else the tab's name), its line on that page,
// its kind, its name, design text and translation id, and its design settings: r read-only, n not a tab
// stop, d disabled, h hidden, w wide (takes the rest of the line), digits its fixed width in pixels.
struct TOpis {
    // Has to equal the name of an entry in Zakladki, since UtworzZakladki takes the page's layout
    // by this name and uses it without a test. The empty string sends the row to UtworzNaglowek.
    const char* Strona;
    // A key that joins controls into one line, not a position: lines appear in the order in which
    // the table first mentions them. TsParametry jumps from 4 to 6 and no gap results. In the
    // header the numbers 6, 8 and 9 are also read by UtworzNaglowek, so renumbering those lines
    // means changing it too.
    int Linia;
    // Picks the branch in UtworzKontrolke, which returns null for a letter it does not know. S
    // makes no widget and is handled by the callers before that call.
    char Rodzaj;
    // Becomes the widget's object name, the key for K and findChild. Other tables and code refer
    // to it by text, so a misspelt name shows up when the program runs, not when it is built.
    const char* Nazwa;
    // A combo box gets one item for each part between line breaks, and item order matters:
    // CbTypTowaruIsItemGrayed, for one, works by position.
    const char* Tekst;
    // Empty means that the design text is used as it stands, without asking for a translation.
    const char* Id;
    // For a button the string is its face text, such as "+" or "Ctrl+F6"; on a tab page a leading
    // h hides the button and is cut from the text. The other letters are still searched for, so a
    // lower-case w, n or d in a button's text would act as a setting. The header reads w, r and
    // the digits alone; n, d and h work just on tab pages.
    const char* Ustawienia;
};

// Kinds: L label, E edit, M number editor, C combo box (items one per line), X check box, B button (text
// is its hint), T memo, D date picker, S stretch.
const TOpis Kontrolki[] = {
    // header
    {"", 1, 'L', "LblSkrot", "Skrót (nazwa na kasach):", "LblSkrotCaption", ""},
    {"", 1, 'E', "EdSkrot", "", "", "40"},
    {"", 1, 'L', "LblKodGlowny", "Kod:", "LblKodGlCaption", ""},
    {"", 1, 'E', "EdKodGlowny", "", "", "w"},
    {"", 2, 'L', "LblIndeks1", "Sww:", "LblIndekCaption", ""},
    {"", 2, 'E', "EdIndeks1", "", "", ""},
    {"", 2, 'L', "LblStawka", "Stawka VAT:", "LblStawkCaption", ""},
    {"", 2, 'C', "CbStawka", "", "", "w"},
    {"", 3, 'L', "LblIndeks2", "PKWiU:", "LblIndekCaption_00001", ""},
    {"", 3, 'E', "EdIndeks2", "", "", ""},
    {"", 3, 'L', "LblJM", "Jednostka miary:", "LblJMCaption", ""},
    {"", 3, 'C', "CbJM", "", "", "w"},
    {"", 3, 'B', "SbNowaJM", "Utwórz nową jednostkę miary", "SbNowaJMHint", "+"},
    {"", 4, 'L', "LblKategoria", "Kategoria:", "LblKategCaption", ""},
    {"", 4, 'C', "CbKategoria", "", "", ""},
    {"", 4, 'B', "SbNowaKategoria", "Utwórz nową kategorię", "SbNowaKaHint", "+"},
    {"", 4, 'L', "LblAsortyment", "Asortyment:", "LblAsortCaption", ""},
    {"", 4, 'E', "EdAsortyment", "", "", "rw"},
    {"", 4, 'B', "SbAsortyment", "Wybór asortymentu", "SbAsortyHint", ""},
    {"", 5, 'L', "LblTypTowaru", "Typ towaru:", "LblTypToCaption", ""},
    {"", 5, 'C', "CbTypTowaru",
     "towar - zwykły\ntowar - prasa\ntowar - paliwo\ntowar - karton\ntowar - winieta\ntowar - zestaw\n"
     "towar - receptura\nopakowanie\nusługa\nPrePaid", "", ""},
    {"", 5, 'L', "LblCenaEw1", "Cena ewidencyjna:", "LblCenaECaption", ""},
    {"", 5, 'M', "MEdCenaEw", "", "", ""},
    {"", 5, 'L', "LblCenaEw2", "netto", "LblCenaECaption_00001", "w"},
    {"", 6, 'L', "LblCKU", "CKU:", "LblCKUCaption", ""},
    {"", 6, 'E', "EdCKU", "", "", ""},
    {"", 6, 'B', "SbCKU", "Nadaj kod domyślny", "SbCKUHint", ""},
    {"", 6, 'S', "", "", "", ""},
    {"", 7, 'L', "LblGlKodCN", "Kod CN:", "", ""},
    {"", 7, 'E', "EdGlKodCN", "", "", "20"},
    {"", 7, 'L', "Label5", "Grupa GTU:", "", ""},
    {"", 7, 'C', "CbGrupaGTU", "", "", ""},
    {"", 7, 'B', "SbGrupyGTU", "Opis grup GTU", "", "?"},
    {"", 7, 'S', "", "", "", ""},
    {"", 7, 'B', "SbZdjecie", "Powiększ zdjęcie / wybór pliku", "SbZdjeciHint", "Ctrl+F11"},
    {"", 7, 'L', "LblZdjecie", "LblZdjecie", "", ""},
    {"", 7, 'B', "SbOdczytZewnBDTow", "", "", "Ctrl+F"},
    {"", 8, 'L', "LblSubsys", "Wszystkie kody Subsys tego towaru:", "LblSubsyCaption", "x"},
    {"", 8, 'B', "SbSubsys", "", "", "Alt+S"},
    {"", 8, 'L', "LblSubsysKoduGlownego", "Subsys kodu głównego:", "LblSubsyCaption_00001", "x"},
    {"", 8, 'C', "CbSubsysKoduGlownego", "", "", "w"},
    {"", 9, 'X', "CbWysylacNaSklepInternetowy", "Wysyłać na sklep internetowy (SI):", "CbWysylaCaption_00002", ""},
    {"", 9, 'L', "LblNawaSklepInternetowy", "Nazwa w SI:", "LblNawaSCaption_00001", ""},
    {"", 9, 'E', "EdNazwaSklepInternetowy", "", "", "w"},
    {"", 9, 'X', "CbAktywnySklepInternetowy", "Aktywny w SI:", "CbAktywnCaption", ""},
    {"", 9, 'X', "CbKod2EANSklepInternetowy", "Wysyłać kod główny towaru na kod EAN w SI:", "", ""},

    // parameters
    {"TsParametry", 0, 'L', "LblLogistyczne", "Informacje logistyczne:", "LblLogisCaption", ""},
    {"TsParametry", 1, 'L', "LblWaga", "Waga netto [kg]:", "LblWagaCaption", ""},
    {"TsParametry", 1, 'M', "MEdWaga", "", "", ""},
    {"TsParametry", 1, 'L', "LblSzerokosc", "Szerokość [m]:", "LblSzeroCaption", ""},
    {"TsParametry", 1, 'M', "MEdSzerokosc", "", "", ""},
    {"TsParametry", 1, 'L', "LblWysokosc", "Wysokość [m]:", "LblWysokCaption", ""},
    {"TsParametry", 1, 'M', "MEdWysokosc", "", "", ""},
    {"TsParametry", 2, 'L', "LblGlebokosc", "Głębokość [m]:", "LblGleboCaption", ""},
    {"TsParametry", 2, 'M', "MEdGlebokosc", "", "", ""},
    {"TsParametry", 2, 'L', "LblSkladowanie", "Składowanie:", "LblSkladCaption", ""},
    {"TsParametry", 2, 'C', "CbSkladowanie", "", "", ""},
    {"TsParametry", 2, 'L', "LblIleNaPalecie", "Ile na palecie / warstwie:", "LblIleNaCaption", ""},
    {"TsParametry", 2, 'M', "MEdIleNaPalecie", "", "", ""},
    {"TsParametry", 3, 'L', "LblLokalizacja", "Lokalizacja:", "", ""},
    {"TsParametry", 3, 'M', "MEdLokalizacja", "", "", "w"},
    {"TsParametry", 4, 'L', "LblParametry", "Lista parametrów zgodna z wybraną kategorią:", "LblParamCaption", "w"},
    {"TsParametry", 6, 'L', "LblKoszty", "Koszty:", "LblKosztCaption_00003", ""},
    {"TsParametry", 6, 'L', "LblKosztTransportu", "Transportu:", "LblKosztCaption", ""},
    {"TsParametry", 6, 'M', "MEdKosztTransportu", "", "", ""},
    {"TsParametry", 6, 'L', "LblKosztPrzechowywania", "Przechowywania:", "LblKosztCaption_00001", ""},
    {"TsParametry", 6, 'M', "MEdKosztPrzechowywania", "", "", ""},
    {"TsParametry", 6, 'L', "LblKosztyInne", "Inne:", "LblKosztCaption_00002", ""},
    {"TsParametry", 6, 'M', "MEdKosztyInne", "", "", ""},
    {"TsParametry", 7, 'L', "LblCenaZakSpZKosztami", "Uwzględniając koszty:", "LblCenaZCaption", ""},
    {"TsParametry", 7, 'L', "LblCenaZakZKosztami", "Cena zakupu:", "LblCenaZCaption_00001", ""},
    {"TsParametry", 7, 'M', "MEdCenaZakZKosztami", "", "", "rnd"},
    {"TsParametry", 7, 'L', "LblCenaSpZKosztami", "Cena sprzedaży:", "LblCenaSCaption", ""},
    {"TsParametry", 7, 'M', "MEdCenaSpZKosztami", "", "", "rnd"},

    // sale prices
    {"TsCeny", 0, 'L', "LblCenySp", "Ceny sprzedaży", "LblCenySCaption", ""},
    {"TsCeny", 0, 'L', "LblCenySp1", "netto:", "LblCenySCaption_00002", ""},
    {"TsCeny", 0, 'L', "LblCenySp2", "brutto:", "LblCenySCaption_00001", ""},
    {"TsCeny", 0, 'L', "LblKtoreCeny", "Pokaż tutaj ceny", "LblKtoreCaption", ""},
    {"TsCeny", 0, 'B', "SbCenyZwykle", "", "", "ZWYKŁE"},
    {"TsCeny", 0, 'B', "SbCenyPromocyjne", "", "", "PROMOCYJNE"},
    {"TsCeny", 0, 'L', "LblSkrotKtoreCeny", "F12", "", "w"},
    {"TsCeny", 1, 'L', "LblCenaDet", "Cena de&taliczna:", "LblCenaDCaption", ""},
    {"TsCeny", 1, 'M', "MEdCenaDet", "", "", ""},
    {"TsCeny", 1, 'M', "MEdCenaDet2", "", "", "rnd"},
    {"TsCeny", 1, 'L', "LblMarza", "Marża:", "LblMarzaCaption", ""},
    {"TsCeny", 1, 'M', "MEdMarza", "", "", ""},
    {"TsCeny", 1, 'L', "LblMarzaEfektywna1", "( rzeczywista:", "LblMarzaCaption_00001", ""},
    {"TsCeny", 1, 'M', "MEdMarzaEfektywna", "", "", "nd"},
    {"TsCeny", 1, 'L', "LblMarzaEfektywna2", ")", "", "w"},
    {"TsCeny", 2, 'L', "LblCenaHurt", "Cena hurtowa:", "LblCenaHCaption", ""},
    {"TsCeny", 2, 'M', "MEdCenaHurt", "", "", ""},
    {"TsCeny", 2, 'M', "MEdCenaHurt2", "", "", "rnd"},
    {"TsCeny", 2, 'L', "LblHurtRabat", "Rabat hurtowy:", "LblHurtRCaption", ""},
    {"TsCeny", 2, 'M', "MEdHurtRabat", "", "", ""},
    {"TsCeny", 2, 'L', "LblHurtRabatEfektywny1", "( rzeczywisty:", "LblHurtRCaption_00001", ""},
    {"TsCeny", 2, 'M', "MEdHurtRabatEfektywny", "", "", "nd"},
    {"TsCeny", 2, 'L', "LblHurtRabatEfektywny2", ")", "", "w"},
    {"TsCeny", 3, 'L', "LblCenaDod", "Cena dodatkowa:", "LblCenaDCaption_00001", ""},
    {"TsCeny", 3, 'M', "MEdCenaDod", "", "", ""},
    {"TsCeny", 3, 'M', "MEdCenaDod2", "", "", "rnd"},
    {"TsCeny", 3, 'S', "", "", "", ""},
    {"TsCeny", 4, 'L', "LblCenaNoc", "Cena nocna:", "LblCenaNCaption", ""},
    {"TsCeny", 4, 'M', "MEdCenaNoc", "", "", ""},
    {"TsCeny", 4, 'M', "MEdCenaNoc2", "", "", "rnd"},
    {"TsCeny", 4, 'L', "LblNocNarzut", "Narzut nocny:", "LblNocNaCaption", ""},
    {"TsCeny", 4, 'M', "MEdNocNarzut", "", "", ""},
    {"TsCeny", 4, 'L', "LblNocNarzutEfektywny1", "( rzeczywisty:", "LblNocNaCaption_00001", ""},
    {"TsCeny", 4, 'M', "MEdNocNarzutEfektywny", "", "", "nd"},
    {"TsCeny", 4, 'L', "LblNocNarzutEfektywny2", ")", "", "w"},
    {"TsCeny", 5, 'L', "LblMinCenaSprzed", "Min. cena sprzedaży:", "LblMinCeCaption", ""},
    {"TsCeny", 5, 'M', "MEdMinCenaSprzed", "", "", "rnd"},
    {"TsCeny", 5, 'M', "MEdMinCenaSprzed2", "", "", "rnd"},
    {"TsCeny", 5, 'X', "CbMinCenaSpKASIX", "Min. cena sp. Kasix:", "CbMinCenCaption", ""},
    {"TsCeny", 5, 'M', "MEdMinCenaSprzedKASIX", "", "", ""},
    {"TsCeny", 5, 'M', "MEdMinCenaSprzed2KASIX", "", "", "rnd"},
    {"TsCeny", 5, 'S', "", "", "", ""},
    {"TsCeny", 6, 'L', "LblCenaOtwarta", "Przy sprzedaży:", "LblCenaOCaption", ""},
    {"TsCeny", 6, 'C', "CbCenaOtwarta", "cena zamknięta\ncena otwarta\ntylko rabat z karty", "", ""},
    {"TsCeny", 6, 'L', "LblRabatKasowy", "Dod. rabat na kasach:", "LblRabatCaption", ""},
    {"TsCeny", 6, 'M', "MEdRabatKasowy", "", "", ""},
    {"TsCeny", 6, 'L', "LblMinRb", "Rabat \"z ręki\" (Kasix 7):", "LblMinRbCaption", ""},
    {"TsCeny", 6, 'M', "MEdMinRb", "", "", ""},
    {"TsCeny", 6, 'L', "LblMaxRb", "-", "", ""},
    {"TsCeny", 6, 'M', "MEdMaxRb", "", "", "w"},
    {"TsCeny", 7, 'X', "CbWysylacNaKasy", "Wysyłać na urządzenia:", "CbWysylaCaption", ""},
    {"TsCeny", 7, 'L', "Label4", "Ukryj na Kasix:", "", ""},
    {"TsCeny", 7, 'C', "CbUkrycNaKasie", "", "", ""},
    {"TsCeny", 7, 'L', "LblIloscOgolem", "Ilość ogółem:", "LblIloscCaption", ""},
    {"TsCeny", 7, 'M', "MEdIloscOgolem", "", "", "rnd"},
    {"TsCeny", 7, 'S', "", "", "", ""},
    {"TsCeny", 8, 'L', "LblAsortMarza", "Marże z asortymentu:", "LblAsortCaption_00001", ""},
    {"TsCeny", 8, 'B', "SbAsortMarza", "", "", "Ctrl+F5"},
    {"TsCeny", 8, 'L', "LblDostawy", "Historia dostaw:", "LblDostaCaption", ""},
    {"TsCeny", 8, 'B', "SbDostawy", "", "", "Ctrl+F6"},
    {"TsCeny", 8, 'L', "LblHZC", "Harmonogram zmian cen:", "LblHZCCaption", ""},
    {"TsCeny", 8, 'B', "SbHZC", "", "", "Ctrl+F12"},
    {"TsCeny", 8, 'S', "", "", "", ""},
    {"TsCeny", 9, 'L', "LblStraty", "Straty:", "LblStratCaption", ""},
    {"TsCeny", 9, 'E', "EdStraty", "", "", "r"},
    {"TsCeny", 9, 'B', "SbStraty", "Norma strat ilościowych", "SbStratyHint", ""},
    {"TsCeny", 9, 'S', "", "", "", ""},

    // sale prices managed by the outside head-office system
    {"TsCenyMrv", 0, 'L', "LblMrvCenySp", "Cena sprzedaży", "LblMrvCeCaption_00001", ""},
    {"TsCenyMrv", 0, 'L', "LblMrvNetto", "netto:", "LblMrvNeCaption", ""},
    {"TsCenyMrv", 0, 'L', "LblMrvBrutto", "brutto:", "LblMrvBrCaption", "w"},
    {"TsCenyMrv", 1, 'L', "LblMrvCenaSp", "Aktualna:", "LblMrvCeCaption", ""},
    {"TsCenyMrv", 1, 'M', "MEdMrvCenaSpNetto", "", "", ""},
    {"TsCenyMrv", 1, 'M', "MEdMrvCenaSpBrutto", "", "", ""},
    {"TsCenyMrv", 1, 'L', "LblMrvMarza", "Marża:", "LblMrvMaCaption", ""},
    {"TsCenyMrv", 1, 'M', "MEdMrvMarza", "", "", ""},
    {"TsCenyMrv", 1, 'L', "LblMrvMarzaEfektywna1", "( rzeczywista:", "LblMrvMaCaption_00001", ""},
    {"TsCenyMrv", 1, 'M', "MEdMrvMarzaEfektywna", "", "", "rnd"},
    {"TsCenyMrv", 1, 'L', "LblMrvMarzaEfektywna2", ")", "", "w"},
    {"TsCenyMrv", 2, 'L', "LblMrvCenaPoProm", "Po zakończ. promocji:", "LblMrvCeCaption_00002", ""},
    {"TsCenyMrv", 2, 'M', "MEdMrvCenaPoPromNetto", "", "", ""},
    {"TsCenyMrv", 2, 'M', "MEdMrvCenaPoPromBrutto", "", "", ""},
    {"TsCenyMrv", 2, 'L', "LblMrvMarzaMin", "Marża min.:", "LblMrvMaCaption_00002", ""},
    {"TsCenyMrv", 2, 'M', "MEdMrvMarzaMin", "", "", ""},
    {"TsCenyMrv", 2, 'L', "LblMrvMarzaMax", "Marża max.:", "LblMrvMaCaption_00003", ""},
    {"TsCenyMrv", 2, 'M', "MEdMrvMarzaMax", "", "", "w"},
    {"TsCenyMrv", 3, 'L', "LblMrvMinCenaSp", "Minimalna:", "LblMrvMiCaption", ""},
    {"TsCenyMrv", 3, 'M', "MEdMrvCenaMinNetto", "", "", "rnd"},
    {"TsCenyMrv", 3, 'M', "MEdMrvCenaMinBrutto", "", "", "rnd"},
    {"TsCenyMrv", 3, 'S', "", "", "", ""},
    {"TsCenyMrv", 4, 'L', "LblMrvMaxCenaSp", "Maksymalna:", "LblMrvMaCaption_00004", ""},
    {"TsCenyMrv", 4, 'M', "MEdMrvCenaMaxNetto", "", "", "rnd"},
    {"TsCenyMrv", 4, 'M', "MEdMrvCenaMaxBrutto", "", "", "rnd"},
    {"TsCenyMrv", 4, 'S', "", "", "", ""},
    {"TsCenyMrv", 5, 'L', "LblMrvCenaOtwarta", "Przy sprzedaży:", "LblMrvCeCaption_00003", ""},
    {"TsCenyMrv", 5, 'C', "CbMrvCenaOtwarta", "cena zamknięta\ncena otwarta\ntylko rabat z karty", "", ""},
    {"TsCenyMrv", 5, 'L', "LblMrvRabatKasowy", "Dod. rabat na kasach:", "LblMrvRaCaption", ""},
    {"TsCenyMrv", 5, 'M', "MEdMrvRabatKasowy", "", "", ""},
    {"TsCenyMrv", 5, 'S', "", "", "", ""},
    {"TsCenyMrv", 6, 'X', "CbMrvWysylacNaKasy", "Wysyłać na urządzenia:", "CbMrvWysCaption", ""},
    {"TsCenyMrv", 6, 'L', "LblMrvIloscOgolem", "Ilość ogółem:", "LblMrvIlCaption", ""},
    {"TsCenyMrv", 6, 'M', "MEdMrvIloscOgolem", "", "", "rnd"},
    {"TsCenyMrv", 6, 'S', "", "", "", ""},
    {"TsCenyMrv", 7, 'L', "LblMrvStatusZak", "Status dla zakupów i zamówień:", "LblMrvStCaption", ""},
    {"TsCenyMrv", 7, 'C', "CbMrvStatusZak", "ZABRONIONY\nDOZWOLONY\nOBOWIĄZKOWY", "", ""},
    {"TsCenyMrv", 7, 'L', "LblMrvStatusTow", "LblMrvStatusTow", "", "w"},
    {"TsCenyMrv", 8, 'L', "LblMrvDostawy", "Historia dostaw:", "LblMrvDoCaption", ""},
    {"TsCenyMrv", 8, 'B', "SbMrvDostawy", "", "", "Ctrl+F6"},
    {"TsCenyMrv", 8, 'L', "LblMrvHZC", "Harmonogram zmian cen:", "LblMrvHZCaption", ""},
    {"TsCenyMrv", 8, 'B', "SbMrvHZC", "", "", "Ctrl+F12"},
    {"TsCenyMrv", 8, 'S', "", "", "", ""},

    // additional description
    {"TsOpisDodatkowy", 0, 'L', "LblOpis1", "Opis 1:", "LblOpis1Caption", ""},
    {"TsOpisDodatkowy", 0, 'E', "EdOpis1", "", "", "60"},
    {"TsOpisDodatkowy", 0, 'L', "LblOpis2", "Opis 2:", "LblOpis2Caption", ""},
    {"TsOpisDodatkowy", 0, 'E', "EdOpis2", "", "", "60w"},
    {"TsOpisDodatkowy", 1, 'L', "LblOpis3", "Opis 3:", "LblOpis3Caption", ""},
    {"TsOpisDodatkowy", 1, 'E', "EdOpis3", "", "", "60"},
    {"TsOpisDodatkowy", 1, 'L', "LblOpis4", "Opis 4:", "LblOpis4Caption", ""},
    {"TsOpisDodatkowy", 1, 'E', "EdOpis4", "", "", "60w"},
    {"TsOpisDodatkowy", 1, 'B', "SbKomplet", "Wybierz komplet", "SbKompleHint", ""},
    {"TsOpisDodatkowy", 2, 'L', "LblTermWazn", "Termin ważności:", "LblTermWCaption", ""},
    {"TsOpisDodatkowy", 2, 'E', "EdTermWazn", "", "", "3"},
    {"TsOpisDodatkowy", 2, 'L', "LblTermWazn2", "dni", "LblTermWCaption_00001", ""},
    {"TsOpisDodatkowy", 2, 'L', "LblIleWZgrzewce", "Ilość w opak. zbiorczym:", "LblIleWZCaption", ""},
    {"TsOpisDodatkowy", 2, 'M', "MEdIleWZgrzewce", "", "", ""},
    {"TsOpisDodatkowy", 2, 'L', "LblIleWCalosci", "Ile kilogramów / litrów:", "LblIleWCCaption", ""},
    {"TsOpisDodatkowy", 2, 'M', "MEdIleWCalosci", "", "", "w"},
    {"TsOpisDodatkowy", 3, 'L', "LblPowiazanie", "Opak. zwrotne:", "LblPowiaCaption", ""},
    {"TsOpisDodatkowy", 3, 'E', "EdPowiazanie", "", "", "r"},
    {"TsOpisDodatkowy", 3, 'B', "SbPowiazanie", "Wybierz opakowanie", "SbPowiazHint", ""},
    {"TsOpisDodatkowy", 3, 'B', "SbKasujPowiazanie", "Bez opakowania", "SbKasujPHint", "x"},
    {"TsOpisDodatkowy", 3, 'L', "LblIleWOpak", "ile w opak.:", "LblIleWOCaption", ""},
    {"TsOpisDodatkowy", 3, 'M', "MEdIleWOpak", "", "", ""},
    {"TsOpisDodatkowy", 3, 'X', "CbTandem", "sprzedaż w tandemie na kasach", "CbTandemCaption", "w"},
    {"TsOpisDodatkowy", 4, 'L', "LblPrefPlu", "Preferowany nr na kasie:", "LblPrefPCaption", ""},
    // The preferred till number takes 999999, its bound, as a clerk types it: "999 999".
    {"TsOpisDodatkowy", 4, 'E', "EdPrefPlu", "", "", "7"},
    {"TsOpisDodatkowy", 4, 'B', "SbPrefPLU", "Podpowiedź (Ctrl+Enter)", "SbPrefPLHint", ""},
    {"TsOpisDodatkowy", 4, 'L', "LblUbytki", "Ubytki:", "LblUbytkCaption", ""},
    {"TsOpisDodatkowy", 4, 'M', "MEdUbytki", "", "", ""},
    {"TsOpisDodatkowy", 4, 'L', "LblObslugaPartii", "Obsługa partii:", "LblObsluCaption", ""},
    {"TsOpisDodatkowy", 4, 'C', "CbObslugaPartii", "", "", "w"},
    {"TsOpisDodatkowy", 5, 'L', "LblPodlegaOO", "Podlega rozliczeniu Odwrotnym Obciążeniem", "LblPodleCaption", ""},
    {"TsOpisDodatkowy", 5, 'C', "CbPodlegaOO", "nie\ntak", "", ""},
    {"TsOpisDodatkowy", 5, 'L', "LblPodlegaMPP", "Podlega mechanizmowi podzielonej płatności (MPP): ", "", ""},
    {"TsOpisDodatkowy", 5, 'C', "CbPodlegaMPP", "nie\ntak", "", ""},
    {"TsOpisDodatkowy", 5, 'S', "", "", "", ""},
    {"TsOpisDodatkowy", 6, 'L', "LblNazwaBotaniczna", "Nazwa botaniczna:", "", ""},
    {"TsOpisDodatkowy", 6, 'E', "EdNazwaBotaniczna", "", "", "60w"},
    {"TsOpisDodatkowy", 6, 'X', "CbZywnosc", "Żywność:", "", ""},
    {"TsOpisDodatkowy", 7, 'L', "LblNotatki", "Notatki:", "LblNotatCaption", ""},
    {"TsOpisDodatkowy", 7, 'L', "LblNotatkiSkrot", "Ctrl+N", "", "w"},
    {"TsOpisDodatkowy", 8, 'T', "MemNotatki", "", "", ""},

    // suppliers
    {"TsDostawcy", 0, 'L', "LblProducent", "Producent tego towaru:", "LblProduCaption", ""},
    {"TsDostawcy", 0, 'E', "EdProducent", "", "", "rw"},
    {"TsDostawcy", 0, 'B', "SbProducent", "Wybierz producenta", "SbProducHint", ""},
    {"TsDostawcy", 0, 'B', "SbKasujProducenta", "Bez producenta", "SbKasujPHint_00001", "x"},
    {"TsDostawcy", 1, 'L', "LblKrajPochodzenia", "Kraj pochodzienia:", "", ""},
    {"TsDostawcy", 1, 'E', "EdKrajPochodzenia", "", "", "rw"},
    {"TsDostawcy", 1, 'B', "SbKrajPochodzenia", "Wybierz kraj pochodzenia", "", ""},
    {"TsDostawcy", 1, 'B', "SbKasujKrajPochodzenia", "Kraj pochodzenia", "", "x"},
    {"TsDostawcy", 2, 'L', "Label1", "Status do zamówień:", "Label1Caption", ""},
    {"TsDostawcy", 2, 'C', "CbStatusDoZam", "", "", ""},
    {"TsDostawcy", 2, 'X', "CbNowosc", "Nowość:", "CbNowoscCaption_00001", ""},
    {"TsDostawcy", 2, 'L', "LblNowoscOd", "od", "LblNowosCaption_00003", ""},
    {"TsDostawcy", 2, 'D', "DtpNowoscOd", "", "", ""},
    {"TsDostawcy", 2, 'L', "LblNowoscPrzez", "przez", "LblNowosCaption_00004", ""},
    {"TsDostawcy", 2, 'M', "MEdNowoscPrzez", "", "", ""},
    {"TsDostawcy", 2, 'L', "LblNowoscDni", "dni", "LblNowosCaption_00005", "w"},
    {"TsDostawcy", 3, 'L', "LblWyprzedazDo", "Towar wyprzedażowy można przyjmować", "LblWyprzCaption", ""},
    {"TsDostawcy", 3, 'L', "Label2", "na dostawach do dnia:", "Label2Caption", ""},
    {"TsDostawcy", 3, 'D', "DtpWyprzDoKiedyPrzyjecie", "", "", ""},
    {"TsDostawcy", 3, 'S', "", "", "", ""},
    {"TsDostawcy", 4, 'L', "LblUwagiDoDostaw", "Uwagi do dostaw:", "LblUwagiCaption", ""},
    {"TsDostawcy", 4, 'T', "MemUwagiDoDostaw", "", "", ""},
    {"TsDostawcy", 5, 'L', "Label3", "Dostawcy tego towaru:", "Label3Caption", "w"},

    // production
    {"TsProdukcja", 0, 'L', "LblGramatura", "Gramatura [g]:", "LblGramaCaption", ""},
    {"TsProdukcja", 0, 'M', "MEdGramatura", "", "", ""},
    {"TsProdukcja", 0, 'X', "CbGlownySkladnikKalkulacji", "Główny składnik na dokumencie kalkulacji:", "CbGlownyCaption", "h"},
    {"TsProdukcja", 0, 'L', "LblGlownySklKalk", "(składnik prezentowany w nagłówku wydruku dok. kalkulacji)", "LblGlownCaption", "h"},
    {"TsProdukcja", 0, 'S', "", "", "", ""},
    {"TsProdukcja", 1, 'L', "LblIlGlownegoSkladnika", "Ilość głównego składnika do produkcji [kg]:", "LblIlGloCaption", ""},
    {"TsProdukcja", 1, 'M', "MEdIlGlSkladnika", "", "", ""},
    {"TsProdukcja", 1, 'S', "", "", "", ""},
    {"TsProdukcja", 2, 'L', "LblMagazynSkladnika", "Magazyn z którego będzie pobierany ten składnik do produkcji:", "LblMagazCaption_00001", ""},
    {"TsProdukcja", 3, 'E', "EdMagazynSkladnika", "", "", "rw"},
    {"TsProdukcja", 3, 'B', "SbMagazynSkladnika", "Wybierz magazyn", "SbMagazyHint_00001", ""},
    {"TsProdukcja", 3, 'B', "SbKasujMagazynSkladnika", "Bez powiązania z magazynem", "SbKasujMHint_00001", "x"},
    {"TsProdukcja", 4, 'L', "LblNarzutKwotowy", "Narzut kwotowy kosztów produkcji:", "LblNarzuCaption_00006", ""},
    {"TsProdukcja", 4, 'M', "MEdNarzutKosztowProd", "", "", ""},
    {"TsProdukcja", 4, 'L', "LblNarzutKosztowProd2", "dla ilości:", "LblNarzuCaption_00011", ""},
    {"TsProdukcja", 4, 'M', "MEdIloscNarzutKosztowProd", "", "", ""},
    {"TsProdukcja", 4, 'S', "", "", "", ""},
    {"TsProdukcja", 5, 'L', "LblNarzutProcentowy", "Narzut procentowy kosztów produkcji:", "LblNarzuCaption_00007", ""},
    {"TsProdukcja", 5, 'M', "MEdNarzutProcKosztowProd", "", "", ""},
    {"TsProdukcja", 5, 'L', "LblNarzutProcentowy2", "(liczony od wartości składników)", "LblNarzuCaption_00008", "w"},
    {"TsProdukcja", 6, 'L', "LblNarzutyInfo", "(narzut kwotowy i procentowy będzie uwzględniany przy tworzeniu przychodu produktów dokumentem PW na podstawie", "LblNarzuCaption_00009", "h"},
    {"TsProdukcja", 7, 'L', "LblNarzutInfo2", "rozchodów składników RW tylko gdy parametr: \"Ceny produktów ustalane z\" ustawiony na \"składników\")", "LblNarzuCaption_00010", "h"},

    // excise
    {"TsAkcyza", 0, 'L', "LblAkcyzowy", "Towar akcyzowy:", "LblAkcyzCaption", ""},
    {"TsAkcyza", 0, 'C', "CbAkcyzowy", "nie\ntak\nzestaw", "", ""},
    {"TsAkcyza", 0, 'M', "MEdIleWZestawie", "", "", "2"},
    {"TsAkcyza", 0, 'L', "LblIleWZestawie", "składników", "LblIleWZCaption_00001", ""},
    {"TsAkcyza", 0, 'L', "LblPrzeznaczenie", "Przeznaczenie:", "LblPrzezCaption", ""},
    {"TsAkcyza", 0, 'X', "CbPrzeznaczenieUE", "UE", "CbPrzeznCaption", ""},
    {"TsAkcyza", 0, 'X', "CbPrzeznaczenieNonUE", "poza UE", "CbPrzeznCaption_00001", "w"},

    // gastronomy
    {"TsGastro", 0, 'L', "LblWzorzecZestawu", "Wzorzec zestawu:", "LblWzorzCaption", ""},
    {"TsGastro", 0, 'B', "SbWzorzecZestawu", "", "", "Ctrl+W"},
    {"TsGastro", 0, 'L', "LblWzorzecReceptury", "Wzorzec receptury:", "LblWzorzCaption_00001", ""},
    {"TsGastro", 0, 'B', "SbWzorzecReceptury", "", "", "Ctrl+E"},
    {"TsGastro", 0, 'L', "LblDodatki", "Ilość dodatków:", "LblDodatCaption", "h"},
    {"TsGastro", 0, 'L', "LblIloscDodatkow", "0", "", "h"},
    {"TsGastro", 0, 'L', "LblEdytujDodatki", "Edytuj dodatki:", "LblEdytuCaption", "h"},
    {"TsGastro", 0, 'B', "SbDodatki", "", "", "hCtrl+D"},
    {"TsGastro", 0, 'S', "", "", "", ""},
    {"TsGastro", 1, 'L', "LblGastroSerwis", "Dolicz serwis:", "LblGastrCaption", ""},
    {"TsGastro", 1, 'M', "MEdGastroSerwis", "", "", ""},
    {"TsGastro", 1, 'L', "LblGastroSerwis2", "%", "", ""},
    {"TsGastro", 1, 'X', "CbDanieNaWage", "Danie na wagę:", "CbDanieNCaption_00001", ""},
    {"TsGastro", 1, 'X', "CbPytacOWyslanieNaDrukarki", "Czy pytać o wysłanie na drukarki:", "", "w"},
    {"TsGastro", 2, 'L', "lblDomyslnaKolejnoscWydruku", "Domyślna kolejność wydruku:", "lblDomysCaption_00001", ""},
    {"TsGastro", 2, 'C', "CbGastroDomyslnaKolejnoscWydruku", "<nie wybrano>\n1\n2\n3\n4\n5", "", ""},
    {"TsGastro", 2, 'S', "", "", "", ""},
    {"TsGastro", 3, 'L', "LblAtr1", "Atrybuty:", "LblAtr1Caption", "w"},
    {"TsGastro", 4, 'T', "MemAtrybuty", "", "", ""},

    // customers
    {"TsOdbiorcy", 0, 'L', "LblOdbiorcyTowaru", "Odbiorcy tego towaru:", "LblOdbioCaption", "w"},

    // sugar fee: no text of this tab is translated
    {"TsOplataCukrowa", 0, 'X', "CbOplataCukrowa", "Opłata od środków spożywczych zawierajacych cukier oraz substancje słodzące (opłata cukrowa)", "", "w"},
    {"TsOplataCukrowa", 1, 'L', "LblIleNapoju", "Ilość napoju w mililitrach 1 [JM] =", "", ""},
    {"TsOplataCukrowa", 1, 'M', "MEdIleMLNapoju", "", "", ""},
    {"TsOplataCukrowa", 1, 'L', "LblIloscNapML", "mililitrów.", "", "w"},
    {"TsOplataCukrowa", 2, 'L', "LblZawartoscCukru", "Zawartość cukru w gramach w 100 mililitrach napoju:", "", ""},
    {"TsOplataCukrowa", 2, 'M', "MEdIleGramCukru", "", "", ""},
    {"TsOplataCukrowa", 2, 'S', "", "", "", ""},
    {"TsOplataCukrowa", 3, 'X', "CbZawieraSubstancjeSlodzaca", "Napój zawiera substancję słodzącą", "", ""},
    {"TsOplataCukrowa", 3, 'X', "CbZawieraKofeine", "Napój zawiera kofeine lub taurynę", "", "w"},
    {"TsOplataCukrowa", 4, 'X', "CbZawieraSok", "Napój z masowym udziałem soku owocowo-warzywnego nie mniej niz 20%", "", "w"},
    {"TsOplataCukrowa", 5, 'X', "CbRoztworWE", "Napój będącym roztworem weglowodanowo-elektrolitowym", "", "w"},
    {"TsOplataCukrowa", 6, 'L', "LblOplataStala", "Opłata stała:", "", ""},
    {"TsOplataCukrowa", 6, 'M', "MEdStalaOplataCukrowa", "", "", "r"},
    {"TsOplataCukrowa", 6, 'L', "LblOplataZmienna", "Opłata zmienna:", "", ""},
    {"TsOplataCukrowa", 6, 'M', "MEdZmiennaOplataCukrowa", "", "", "r"},
    {"TsOplataCukrowa", 6, 'S', "", "", "", ""},
    {"TsOplataCukrowa", 7, 'L', "LblLacznaOplataCukrowa", "Łączna opłata cukrowa za 1 litr:", "", ""},
    {"TsOplataCukrowa", 7, 'M', "MEdLacznaOplataCukrowa", "", "", "r"},
    {"TsOplataCukrowa", 7, 'L', "Label6", "Łączna opłata cukrowa za 1 [JM]:", "", ""},
    {"TsOplataCukrowa", 7, 'M', "MEdOplataCukrowaJM", "", "", "r"},
    {"TsOplataCukrowa", 7, 'S', "", "", "", ""},
    {"TsOplataCukrowa", 8, 'X', "CbOplataOdMalpek", "Opłata od napojów alkoholowych w opak. jednostkowych o ilości nominalnej napoju nieprzekraczającej 300 ml", "", "w"},
    {"TsOplataCukrowa", 9, 'L', "LblIloscAlkoholu", "Ilość napoju alkoholowego w mililitrach: 1 [JM] =", "", ""},
    {"TsOplataCukrowa", 9, 'M', "MEdIleMLAlkoholu", "", "", ""},
    {"TsOplataCukrowa", 9, 'L', "LblIloscAlkML", "mililitrów.", "", "w"},
    {"TsOplataCukrowa", 10, 'L', "LblZawartoscProcAlkoholu", "Zawartość procentowa alkoholu:", "", ""},
    {"TsOplataCukrowa", 10, 'M', "MEdZawartoscProcAlkoholu", "", "", ""},
    {"TsOplataCukrowa", 10, 'L', "LblProcAlkoholu", "%", "", "w"},
    {"TsOplataCukrowa", 11, 'L', "LblOplataOdMalpek", "Łączna opłata za 1 litr:", "", ""},
    {"TsOplataCukrowa", 11, 'M', "MEdOplataOdMalpekLitr", "", "", "r"},
    {"TsOplataCukrowa", 11, 'L', "Label7", "Łączna opłata za 1 [JM]:", "", ""},
    {"TsOplataCukrowa", 11, 'M', "MEdOplataOdMalpekJM", "", "", "r"},
    {"TsOplataCukrowa", 11, 'S', "", "", "", ""},
};

// One tab page. Nazwa is the page's object name and the key that the rows of Kontrolki, as well as
// UtworzSiatki, use to reach its layout.
struct TZakladka {
    const char* Nazwa;
    const char* Tekst;
    const char* Id;
};

// The order here is the order of the tabs. TsCeny and TsCenyMrv carry the same design caption, so
// a page has to be told by its name, not by its text.
const TZakladka Zakladki[] = {
    {"TsParametry", "Parametry", "TsParameCaption"},
    {"TsCeny", "Ceny sp.", "TsCenyCaption"},
    {"TsCenyMrv", "Ceny sp.", "TsCenyMrCaption"},
    {"TsOpisDodatkowy", "Opis dod.", "TsOpisDoCaption"},
    {"TsStany", "Stan w mag.", "TsStanyCaption"},
    {"TsDodKody", "Kody dod.", "TsDodKodCaption"},
    {"TsDostawcy", "Dostawcy", "TsDostawCaption"},
    {"TsProdukcja", "Produkcja", "TsProdukCaption"},
    {"TsAkcyza", "Akcyza", "TsAkcyzaCaption"},
    {"TsGastro", "Gastronomia", "TsGastroCaption"},
    {"TsOdbiorcy", "Odbiorcy", "TsOdbiorCaption"},
    {"TsOplataCukrowa", "Podatek cukrowy", ""},
};

struct TPrzycisk {
    const char* Nazwa;
    const char* Tekst;
    // The key is also written out in Kontrolki where a control shows it: SbAsortMarza has
    // "Ctrl+F5" on its face while AsortMarza holds Ctrl with F5 here. A changed shortcut therefore
    // needs both tables changed.
    QKeyCombination Klawisz;
    // Passed on to AddButton as the starting visibility. Many entries start with false and are
    // there for their key, such as the ones that open a given tab.
    bool Widoczny;
    // An empty id, as with TabOplataCukrowa, keeps the button out of the translation list made in
    // UtworzPrzyciski.
    const char* Id;
};

const TPrzycisk Przyciski[] = {
    {"EtykietaSys", "EtykietaSys", Qt::CTRL | Qt::Key_F3, false, "StatBarButtons1Text_00003"},
    {"EtykietySpec", "Etykieta", QKeyCombination(Qt::Key_F3), true, "StatBarButtons1Text_00004"},
    {"UsunKod", "Usuń kod dod", Qt::CTRL | Qt::Key_Delete, true, "StatBarButtons1Text_00009"},
    {"AsortMarza", "AsortMarza", Qt::CTRL | Qt::Key_F5, false, "StatBarButtons1Text_00010"},
    {"HistoriaDostaw", "HistoriaDostaw", Qt::CTRL | Qt::Key_F6, false, "StatBarButtons1Text_00011"},
    {"PrevTab", "Poprz. zakładka", Qt::SHIFT | Qt::Key_F11, false, "StatBarButtons1Text_00012"},
    {"PrevTabInaczej", "Poprzednia zakładka", Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, false, "StatBarButtons1Text_00013"},
    {"NextTab", "Zmiana zakładki", QKeyCombination(Qt::Key_F11), false, "StatBarButtons1Text_00014"},
    {"NextTabInaczej", "Następna zakładka", Qt::CTRL | Qt::Key_Tab, false, "StatBarButtons1Text_00015"},
    {"TabParametry", "TabParametry", QKeyCombination(Qt::Key_F4), false, "StatBarButtons1Text_00016"},
    {"TabCeny", "TabCeny", QKeyCombination(Qt::Key_F5), false, "StatBarButtons1Text_00017"},
    {"TabOpisDodatkowy", "TabOpisDodatkowy", QKeyCombination(Qt::Key_F6), false, "StatBarButtons1Text_00018"},
    {"TabStany", "TabStany", QKeyCombination(Qt::Key_F7), false, "StatBarButtons1Text_00019"},
    {"TabDodKody", "TabDodKody", QKeyCombination(Qt::Key_F8), false, "StatBarButtons1Text_00020"},
    {"TabDostawcy", "TabDostawcy", QKeyCombination(Qt::Key_F9), false, "StatBarButtons1Text_00021"},
    {"TabAkcyza", "TabAkcyza", Qt::CTRL | Qt::Key_F8, false, "StatBarButtons1Text_00022"},
    {"TabGastro", "TabGastro", Qt::CTRL | Qt::Key_F9, false, "StatBarButtons1Text_00023"},
    {"TabProdukcja", "TabProdukcja", Qt::CTRL | Qt::Key_F10, false, "StatBarButtonsTabProduText"},
    {"Zdjecie", "Zdjęcie", Qt::CTRL | Qt::Key_F11, false, "StatBarButtons1Text_00024"},
    {"Kasuj", "Kasuj", QKeyCombination(Qt::Key_Delete), false, "StatBarButtons1Text_00025"},
    {"Dodaj", "Dodaj", QKeyCombination(Qt::Key_Insert), false, "StatBarButtons1Text_00026"},
    {"Partie", "Partie", Qt::CTRL | Qt::Key_F7, true, "StatBarButtons1Text_00027"},
    {"Kontrakty", "Kontrakty", Qt::CTRL | Qt::Key_K, true, "StatBarButtons1Text_00028"},
    {"Obrot", "Obrót", Qt::CTRL | Qt::Key_O, true, "StatBarButtons1Text_00029"},
    {"Przychod", "Przychód", Qt::CTRL | Qt::Key_P, true, "StatBarButtons1Text_00030"},
    {"Rozchod", "Rozchód", Qt::CTRL | Qt::Key_R, true, "StatBarButtons1Text_00031"},
    {"KartaMag", "Karta mag.", Qt::CTRL | Qt::Key_M, true, "StatBarButtonsKartaMagText"},
    {"RaportZapasu", "Raport zapasu", Qt::CTRL | Qt::Key_Z, true, "StatBarButtonsRaportZaText"},
    {"StanyNaSklepach", "Stany na sklepach", Qt::CTRL | Qt::Key_S, true, "StatBarButtons1Text_00032"},
    {"HistoriaZmianCen", "Historia zmian cen", Qt::CTRL | Qt::Key_H, true, "StatBarButtons1Text_00033"},
    {"Eksport", "Eksport", QKeyCombination(Qt::Key_F10), true, "StatBarButtons1Text_00034"},
    {"KtoreCeny", "Które ceny", QKeyCombination(Qt::Key_F12), false, "StatBarButtons1Text_00035"},
    {"HZC", "HZC", Qt::CTRL | Qt::Key_F12, false, "StatBarButtons1Text_00036"},
    {"Artykul", "Artykul", Qt::CTRL | Qt::Key_A, false, "StatBarButtons1Text_00037"},
    {"PokazArtykul", "PokazArtykul", Qt::CTRL | Qt::Key_I, false, "StatBarButtons1Text_00038"},
    {"WzorzecZestawu", "WzorzecZestawu", Qt::CTRL | Qt::Key_W, false, "StatBarButtons1Text_00039"},
    {"Dodatki", "Dodatki", Qt::CTRL | Qt::Key_D, false, "StatBarButtons1Text_00040"},
    {"WzorzecReceptury", "WzorzecReceptury", Qt::CTRL | Qt::Key_E, false, "StatBarButtons1Text_00041"},
    {"KodySubsys", "KodySubsys", Qt::ALT | Qt::Key_S, false, "StatBarButtonsKodySubsText"},
    {"Notatki", "Notatki", Qt::CTRL | Qt::Key_N, false, "StatBarButtonsNotatkiText"},
    {"DodajDoWzorcaDok", "Dodaj do wzorca dok.", Qt::CTRL | Qt::Key_T, true, "StatBarButtonsDodajDoWText_00001"},
    {"OdczytZewnDBTow", "Odczyt z zewn. bazy towaru", Qt::CTRL | Qt::Key_F, true, "StatBarButtonsOdczytZeText_00001"},
    {"TabOdbiorcy", "TabOdbiorcy", Qt::CTRL | Qt::Key_F4, false, "StatBarButtonsTabOdbioText"},
    {"TabOplataCukrowa", "TabOplataCukrowa", Qt::CTRL | Qt::Key_F2, false, ""},
};

struct TKolumna {
    // The header the column belongs to. Names such as "Nazwa" and "Skrot" occur under several
    // headers, so a column is identified by this field together with its name.
    const char* Naglowek;
    const char* Nazwa;
    const char* Tytul;
    // The starting width; for the last column of HdOdbiorcy it is also the floor below which
    // TOstatniaDoKrawedzi does not shrink it.
    int Szerokosc;
    // Read by the alignment callback of the stock grid for its cells; the titles are centred
    // whatever it says.
    bool DoPrawej;
    const char* Id;
};

// All headers share this table. UtworzSiatki picks the rows of one header by name and adds them as
// they come, so the order within a header is its column order.
const TKolumna Kolumny[] = {
    {"HdStany", "Nazwa", "Magazyn", 120, false, "HdStanySections1Title_00001"},
    {"HdStany", "StanMag", "Ilość", 90, true, "HdStanySections1Title_00002"},
    {"HdStany", "BlokadaMag", "Blokada", 90, true, "HdStanySections1Title_00003"},
    {"HdStany", "CenaMag", "Cena mag.", 90, true, "HdStanySections1Title_00004"},
    {"HdStany", "StanMin", "Stan min.", 90, true, "HdStanySections1Title_00005"},
    {"HdStany", "StanMax", "Stan max.", 90, true, "HdStanySections1Title_00006"},
    {"HdDodKody", "Kod", "Kod", 130, false, "HdDodKodSections1Title_00001"},
    {"HdDodKody", "SubsysKoduDod", "Subsys", 100, false, "HdDodKodSectionsSubsysKoTitle"},
    {"HdDodKody", "Skrot", "Skrót (nazwa na kasach)", 160, false, "HdDodKodSections1Title_00002"},
    {"HdDodKody", "PrefPlu", "Pref. nr na kasie", 112, true, "HdDodKodSections1Title_00003"},
    {"HdDodKody", "IleWKodzie", "Ilość w op. zb.", 90, true, "HdDodKodSections1Title_00004"},
    {"HdDodKody", "PoziomCen", "Poziom cen", 80, false, "HdDodKodSections1Title_00005"},
    {"HdDostawcy", "Nazwa", "Nazwa dostawcy", 280, false, "HdDostawSections1Title_00001"},
    {"HdDostawcy", "Skrot", "Skrót", 170, false, ""},
    {"HdDostawcy", "Status", "Status", 100, false, "HdDostawSections1Title_00002"},
    {"HdOdbiorcy", "Nazwa", "Nazwa odbiorcy", 500, false, "HdOdbiorSectionsNazwaTitle"},
    {"HdOdbiorcy", "Skrot", "Skrót", 50, false, ""},
};

// The tables hold Polish letters as UTF-8 bytes, so they have to be decoded as UTF-8; read as
// Latin-1, a caption like "Skrót" would show two wrong signs in place of one letter.
QString Z(const char* tekst)
{
    return QString::fromUtf8(tekst);
}

// A line of controls at a fixed pitch, so that hiding a whole line lowers the window by one pitch.
// The record keeps a memo's text up to its length, each line break as the two characters it is stored as:
// an edit that would pass it is taken back, so nothing typed is cut off unseen when the goods is saved.
void OgraniczDlugoscNotatki(QPlainTextEdit* memo, int najwiecej)
{
    // The last text that fitted, empty at first. The lambda shares ownership of it, so it lives as
    // long as the connection, which ends with the memo.
    auto dozwolony = std::make_shared<QString>();
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, najwiecej, dozwolony] {
        const QString tekst = memo->toPlainText();
        // A line break counts twice: "ab", a break and "cd" are five characters here but take six
        // in the record, so with a limit of 5 they would be refused. A text of exactly the limit
        // is accepted.
        if (tekst.size() + tekst.count(u'\n') <= najwiecej) {
            *dozwolony = tekst;
            return;
        }
        // Puts the cursor back where it was before the refused edit. If three characters were
        // pasted at position 10, the cursor stands at 13 and the text is three longer than the
        // kept one, which gives 10 again. The clamp holds the result inside the restored text.
        // setPlainText raises textChanged once more, but the restored text passes the length test,
        // so the handler returns there and does not loop.
        const int kursor = memo->textCursor().position() - int(tekst.size() - dozwolony->size());
        memo->setPlainText(*dozwolony);
        QTextCursor c = memo->textCursor();
        c.setPosition(std::clamp(kursor, 0, int(dozwolony->size())));
        memo->setTextCursor(c);
    });
}

// Keeps a grid's last shown column reaching the grid's right edge whenever the grid's width changes, never
// narrower than its designed width; the other columns keep theirs.
class TOstatniaDoKrawedzi : public QObject
{
public:
    // The grid is the parent, so the filter is deleted with it; the header is merely pointed to
    // and must live as long. It has to be installed on the viewport, whose width Dopasuj measures.
    TOstatniaDoKrawedzi(QAbstractScrollArea* siatka, TMHeader* naglowek)
        : QObject(siatka), FSiatka(siatka), FNaglowek(naglowek)
    {
    }

protected:
    // Returning false lets the viewport handle the resize itself; true would keep the event from
    // it and the grid would not lay itself out anew.
    bool eventFilter(QObject*, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Resize)
            Dopasuj();
        return false;
    }

private:
    // Gives the last visible column what the others leave over. With the recipients' columns of
    // 500 and 50 and a viewport of 620, inne is 500 and the last column gets 120; with a viewport
    // of 520 just 20 would remain, so it stays at 50 and the grid is wider than its view.
    void Dopasuj()
    {
        TMSections& sekcje = FNaglowek->GetSections();
        TMSection* ostatnia = nullptr;
        int inne = 0;
        for (int i = 0; i < sekcje.GetCount(); ++i)
            if (TMSection* s = sekcje.GetItem(i); s->GetVisible()) {
                // A column is added to the sum only when a later visible one turns up, which
                // leaves the last visible one out of it. Widths of 100, 200 and 50 make inne 300.
                if (ostatnia != nullptr)
                    inne += ostatnia->GetWidth();
                ostatnia = s;
            }
        if (ostatnia == nullptr)
            return;
        // The designed width has to be taken before the first SetWidth. Read later, a widened
        // column would become its own minimum and could not shrink again with the window.
        if (FNajmniej < 0)
            FNajmniej = ostatnia->GetWidth();
        ostatnia->SetWidth(std::max(FNajmniej, FSiatka->viewport()->width() - inne));
    }

    QAbstractScrollArea* FSiatka;
    TMHeader* FNaglowek;
    // -1 until the first fitting; no measured width is negative.
    int FNajmniej = -1;
};

// Appends an empty line to the end of uklad and returns its widget. It is a widget and not a bare
// layout so that a whole line can be hidden at once. Callers cast its layout to QHBoxLayout, so
// that type has to stay.
QWidget* NowaLinia(QWidget* rodzic, QBoxLayout* uklad)
{
    auto* linia = new QWidget(rodzic);
    linia->setFixedHeight(WysokoscWiersza);
    auto* h = new QHBoxLayout(linia);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    uklad->addWidget(linia);
    return linia;
}

} // namespace

// The design text goes along as the fallback. Callers that read ids from the tables test for an
// empty id first and then use the design text directly.
QString TFmQORFormularzTowaru::Tekst(const char* id, const char* domyslny) const
{
    return TMLgTools::GetString(Sekcja, Z(id), Z(domyslny));
}

// Makes one control by its kind letter, names it and hooks it up; placing it and applying its
// settings is left to the caller. The meaning of tekst depends on the kind: caption of a label or
// check box, items of a combo box, hint of a button, and ignored by edits, number editors, memos
// and dates. An unknown kind gives null, which the table loops do not test for.
QWidget* TFmQORFormularzTowaru::UtworzKontrolke(QWidget* rodzic, char rodzaj, const QString& nazwa,
                                                const QString& tekst)
{
    QWidget* w = nullptr;
    switch (rodzaj) {
    case 'L': {
        auto* l = new QLabel(tekst, rodzic);
        w = l;
        break;
    }
    case 'E':
        w = new QLineEdit(rodzic);
        break;
    case 'M': {
        auto* e = new TMEditor(rodzic, nazwa, nazwa == u"MEdIleWZestawie" || nazwa == u"MEdGastroSerwis");
        e->setAlignment(Qt::AlignRight);
        PowiazTekstyEdytora(e);
        w = e;
        break;
    }
    case 'C': {
        auto* c = new QComboBox(rodzic);
        // Splitting an empty text would still give one empty string, so without this test a combo
        // box with no design items would start with a blank entry.
        if (!tekst.isEmpty())
            c->addItems(tekst.split(u'\n'));
        w = c;
        break;
    }
    case 'X':
        w = new QCheckBox(tekst, rodzic);
        break;
    case 'B': {
        auto* b = new QToolButton(rodzic);
        // The dots are the face of a button with no text in its settings; the callers overwrite
        // them afterwards. Tag starts at 0, the value the click handlers also set before they do
        // their work.
        b->setText(u"..."_s);
        b->setToolTip(tekst);
        b->setProperty("Tag", 0);
        w = b;
        break;
    }
    case 'T': {
        auto* m = new QPlainTextEdit(rodzic);
        // Limits in stored characters: 25500 for the notes, 2550 for the attributes, and 255 for
        // other memos, such as the delivery remarks. A new memo row gets 255 unless it is named
        // here.
        OgraniczDlugoscNotatki(m, nazwa == u"MemNotatki" ? 25500 : nazwa == u"MemAtrybuty" ? 2550 : 255);
        w = m;
        break;
    }
    case 'D': {
        auto* d = new QDateEdit(rodzic);
        d->setCalendarPopup(true);
        w = d;
        break;
    }
    default:
        return nullptr;
    }
    // Done before the hooks below, so PowiazZmiane receives a control that already has its name.
    w->setObjectName(nazwa);
    // Every value control hands its edits to the record when it is left, clicked or chosen.
    if (rodzaj != 'L' && rodzaj != 'B')
        PowiazZmiane(w);
    // The cast relies on this name being of kind M in Kontrolki. If its kind changed there, the
    // cast would still compile and treat another widget as a TMEditor.
    if (nazwa == u"MEdIleWZestawie")
        static_cast<TMEditor*>(w)->OnButtonClick = [this](bool wGore) { MEdIleWZestawieButtonClick(wGore); };
    return w;
}

namespace
{

// A line whose controls all keep their natural width gets the rest of the room as empty space, so that
// edits and lists are not stretched across the card.
void DopelnijLinie(QWidget* obszar)
{
    // Finds the lines by their shape: a horizontal layout and both the height and the maximum
    // height equal to the line pitch, as NowaLinia leaves them. Other horizontal layouts, such as
    // the row of lock boxes or the kitchen printers, do not have that fixed height and are passed
    // over. It must run after all lines are filled, as it judges what a line holds.
    for (QWidget* w : obszar->findChildren<QWidget*>()) {
        auto* h = qobject_cast<QHBoxLayout*>(w->layout());
        if (h == nullptr || w->height() != WysokoscWiersza || w->maximumHeight() != WysokoscWiersza)
            continue;
        // A line counts as stretched when one item has a stretch factor, which setting w gives, or
        // when it holds a spacer, which an S row gives. So the line with weight, width and height
        // gets empty space at its end, while the line with the assortment, set to w, is left
        // alone.
        bool rozciagniety = false;
        for (int i = 0; i < h->count(); ++i)
            rozciagniety = rozciagniety || h->stretch(i) > 0 || h->itemAt(i)->spacerItem() != nullptr;
        if (!rozciagniety)
            h->addStretch(1);
    }
}

// A caption with an accelerator ("Cena de&taliczna:") shows the ampersand unless it has a buddy: it takes the
// control named like it without the "Lbl" prefix.
void PowiazSkrotyEtykiet(QWidget* obszar)
{
    // "LblCenaDet" loses its prefix and leaves "CenaDet", seven letters. "MEdCenaDet" ends with
    // that and is no more than three letters longer, so it becomes the buddy; "MEdCenaDet2" ends
    // differently and is refused. Labels are left out of the search, as the caption would
    // otherwise match itself. The ampersand is looked for in the text as shown, so a translation
    // without one gets no buddy. The first match ends the search.
    for (QLabel* l : obszar->findChildren<QLabel*>()) {
        const QString nazwa = l->objectName();
        if (l->buddy() != nullptr || !l->text().contains(u'&') || !nazwa.startsWith(u"Lbl"_s))
            continue;
        const QString rdzen = nazwa.mid(3);
        for (QWidget* w : obszar->findChildren<QWidget*>())
            if (qobject_cast<QLabel*>(w) == nullptr && w->objectName().endsWith(rdzen) &&
                w->objectName().size() <= rdzen.size() + 3) {
                l->setBuddy(w);
                break;
            }
    }
}

} // namespace

// The order matters. The layout must exist first, since UtworzNaglowek and UtworzZakladki take it
// from obszar. The grids are added to pages that UtworzZakladki makes. The two passes come last:
// padding has to see complete lines, the one with the order code in UtworzSiatki included, and an
// accelerator can be linked only when both the caption and its control exist.
void TFmQORFormularzTowaru::UtworzKontrolki()
{
    QWidget* obszar = PodajObszar();
    auto* uklad = new QVBoxLayout(obszar);
    uklad->setContentsMargins(8, 8, 8, 2);
    uklad->setSpacing(0);
    UtworzNaglowek(obszar);
    UtworzZakladki(obszar);
    UtworzSiatki();
    UtworzPrzyciski();
    DopelnijLinie(obszar);
    PowiazSkrotyEtykiet(obszar);
}

// Builds the part above the tabs: a stretching column of lines on the left and the picture box at
// the top right. The name row is made by hand, the other lines from the rows of Kontrolki with an
// empty page.
void TFmQORFormularzTowaru::UtworzNaglowek(QWidget* obszar)
{
    auto* uklad = static_cast<QVBoxLayout*>(obszar->layout());
    auto* gora = new QWidget(obszar);
    auto* gh = new QHBoxLayout(gora);
    gh->setContentsMargins(0, 0, 0, 0);
    auto* linie = new QVBoxLayout;
    linie->setSpacing(2);
    gh->addLayout(linie, 1);
    auto* prawa = new QVBoxLayout;
    // The picture fills its box; the smaller icon shown without one stands in the box's middle.
    auto* ramkaZdjecia = new QWidget(gora);
    ramkaZdjecia->setObjectName(u"RamkaZdjecia"_s);
    // The side of 97 is passed through SkalujOdleglosc, so the box takes the scaled size and not
    // raw pixels.
    ramkaZdjecia->setFixedSize(TQORBazaDanych::SkalujOdleglosc(97), TQORBazaDanych::SkalujOdleglosc(97));
    auto* wRamce = new QGridLayout(ramkaZdjecia);
    wRamce->setContentsMargins(0, 0, 0, 0);
    // Image is not made here and has to exist by now; the layout gives it the box as its parent.
    wRamce->addWidget(Image, 0, 0, Qt::AlignCenter);
    prawa->addWidget(ramkaZdjecia, 0, Qt::AlignRight | Qt::AlignTop);
    prawa->addStretch();
    gh->addLayout(prawa);
    uklad->addWidget(gora);

    // The name row: article panel, splitter and name, laid out by hand (see UlozWierszNazwy).
    QWidget* wiersz = NowaLinia(gora, linie);
    // This caption has no row in Kontrolki, so it is made here and put first in kolumna below,
    // which lets it share the width of the other captions.
    auto* lbl = new QLabel(Tekst("LblNazwaCaption", "Nazwa:"), wiersz);
    lbl->setObjectName(u"LblNazwa"_s);
    lbl->setFixedWidth(SzerokoscEtykiety);
    wiersz->layout()->addWidget(lbl);
    // PanOpis has no layout, so the article panel, the splitter and the name panel inside it get
    // their places from UlozWierszNazwy. A layout added here would compete with it. The fixed
    // size, 648 by 22, is the room that method has to share out.
    PanOpis = new QWidget(wiersz);
    PanOpis->setObjectName(u"PanOpis"_s);
    PanOpis->setFixedSize(648, WysokoscWiersza - 2);
    wiersz->layout()->addWidget(PanOpis);
    static_cast<QHBoxLayout*>(wiersz->layout())->addStretch();
    PanArtykul = new QWidget(PanOpis);
    PanArtykul->setObjectName(u"PanArtykul"_s);
    // Shows the article without taking typing or focus; the article is picked through SbArtykul.
    // No layout holds the field within PanArtykul either.
    auto* edArt = new QLineEdit(PanArtykul);
    edArt->setObjectName(u"EdArtykul"_s);
    edArt->setReadOnly(true);
    edArt->setFocusPolicy(Qt::NoFocus);
    edArt->setToolTip(Tekst("EdArtykuHint", "Artykuł grupujący kilka towarów/rozmiarów"));
    edArt->setStyleSheet(u"background-color: rgb(239, 247, 247);"_s);
    for (auto [nazwa, id, tekst] : {std::tuple{"SbArtykul", "SbArtykuHint", "Wybierz artykuł grupujący rozmiary"},
                                    std::tuple{"SbPokazArtykul", "SbPokazAHint", "Artykuł i jego rozmiary"}}) {
        // Made through UtworzKontrolke to get the same name, hint, dots and zero Tag as the
        // buttons from the table.
        QWidget* b = UtworzKontrolke(PanArtykul, 'B', Z(nazwa), Tekst(id, tekst));
        b->setFixedSize(24, WysokoscWiersza - 2);
    }
    SplitNazwa = new QWidget(PanOpis);
    SplitNazwa->setObjectName(u"SplitNazwa"_s);
    SplitNazwa->setCursor(Qt::SplitHCursor);
    PanNazwa = new QWidget(PanOpis);
    PanNazwa->setObjectName(u"PanNazwa"_s);
    auto* edNazwa = new QLineEdit(PanNazwa);
    edNazwa->setObjectName(u"EdNazwa"_s);
    // The name has no row in Kontrolki, so the settings pass at the end of this method does not
    // reach it and its limit is set here.
    edNazwa->setMaxLength(120);

    QMap<int, QWidget*> wiersze;
    QList<QLabel*> kolumna{lbl};
    for (const TOpis& o : Kontrolki) {
        if (*o.Strona != 0)
            continue;
        // A reference into the map: a number met for the first time yields a null entry, and the
        // assignment below stores the new line there. Later rows with the same number then join
        // that line, from left to right in table order.
        QWidget*& linia = wiersze[o.Linia];
        if (linia == nullptr)
            linia = NowaLinia(gora, linie);
        auto* h = static_cast<QHBoxLayout*>(linia->layout());
        if (o.Rodzaj == 'S') {
            h->addStretch();
            continue;
        }
        QString tekst = Z(o.Tekst);
        if (*o.Id != 0)
            tekst = Tekst(o.Id, o.Tekst);
        QWidget* w = UtworzKontrolke(linia, o.Rodzaj, Z(o.Nazwa), tekst);
        const QString ust = Z(o.Ustawienia);
        // A factor of 1 takes the spare width of the line and 0 keeps the natural one. Two wide
        // controls in one line would share the spare width equally.
        h->addWidget(w, ust.contains(u'w') ? 1 : 0);
        // The subsystem row's caption heads a row of its own buttons, at its own width.
        if (o.Rodzaj == 'L' && h->count() == 1 && w->objectName() != u"LblSubsys")
            kolumna << static_cast<QLabel*>(w);
        // The button's settings replace the dots, as "+" does for SbNowaJM. Those with empty
        // settings, such as SbAsortyment, keep them.
        if (o.Rodzaj == 'B' && !ust.isEmpty() && ust != u"w")
            static_cast<QToolButton*>(w)->setText(ust);
    }
    // The captions' column is as wide as its widest caption needs in the font the window got.
    int szerokosc = SzerokoscEtykiety;
    // The width can be fixed only after all captions have been measured, hence two loops. It
    // starts at 160, so if the widest caption asks for 187, all of them get 187, and if none asks
    // for more than 140 they stay at 160. The size hint follows the text, so the width already
    // fixed on the name's caption does not disturb it.
    for (QLabel* l : kolumna)
        szerokosc = std::max(szerokosc, l->sizeHint().width());
    for (QLabel* l : kolumna)
        l->setFixedWidth(szerokosc);
    K<QComboBox>("CbGrupaGTU")->setMaxVisibleItems(14);
    // The two whole lines are kept as members so that they can be handled as one widget each. They
    // are found by line number, so rows of Kontrolki moved to another number would leave these
    // pointers on the wrong line, or null.
    FWierszSubsys = wiersze.value(8);
    FWierszSklepu = wiersze.value(9);
    // The head-office locks sit at the end of the CKU row.
    auto* blokady = new QWidget(wiersze.value(6));
    blokady->setObjectName(u"PanBlokady"_s);
    auto* bh = new QHBoxLayout(blokady);
    bh->setContentsMargins(0, 0, 0, 0);
    auto* lb = new QLabel(Tekst("LblBlokaCaption", "blokady z centrali:"), blokady);
    lb->setObjectName(u"LblBlokady"_s);
    bh->addWidget(lb);
    for (auto [nazwa, id, tekst] : {std::tuple{"CbBlokZmian", "CbBlokZmCaption", "innych zm."},
                                    std::tuple{"CbBlokDostawcow", "CbBlokDoCaption", "dostawców"},
                                    std::tuple{"CbBlokCenyZak", "CbBlokCeCaption", "c. zak."},
                                    std::tuple{"CbBlokCenSp", "CbBlokCeCaption_00001", "c. sp."}}) {
        auto* c = new QCheckBox(Tekst(id, tekst), blokady);
        c->setObjectName(Z(nazwa));
        // With no focus and disabled, the four boxes are a display: the user can neither reach
        // them by keyboard nor click them.
        c->setFocusPolicy(Qt::NoFocus);
        c->setEnabled(false);
        bh->addWidget(c);
    }
    wiersze.value(6)->layout()->addWidget(blokady);
    for (const TOpis& o : Kontrolki)
        if (*o.Strona == 0 && o.Rodzaj != 'S')
            if (QWidget* w = findChild<QWidget*>(Z(o.Nazwa)))
                if (auto* e = qobject_cast<QLineEdit*>(w)) {
                    // Applies the settings to line edits after all lines are built, the number
                    // editor of the purchase price included. Settings without an r clear the
                    // read-only state, so a state set earlier on one of these fields would be lost
                    // here.
                    const QString ust = Z(o.Ustawienia);
                    e->setReadOnly(ust.contains(u'r'));
                    bool ok = false;
                    // Everything but digits is dropped: "40" gives 40, while "rw" leaves an empty
                    // string, ok turns false and no limit is set.
                    const int dlugosc = QString(ust).remove(QRegularExpression(u"[^0-9]"_s)).toInt(&ok);
                    if (ok && dlugosc > 0)
                        e->setMaxLength(dlugosc);
                }
    // The CKU and the indexes take no more than their columns keep; the main code keeps to the barcode rules.
    for (const auto& [nazwa, kolumna] : {std::pair{"EdCKU", u"CKU"_s}, std::pair{"EdIndeks1", u"Indeks1"_s},
                                         std::pair{"EdIndeks2", u"Indeks2"_s}})
        OgraniczDoKolumny(K<QLineEdit>(nazwa), u"Towar"_s, kolumna);
}

// Builds the tabs in three steps: empty pages from Zakladki, controls from the rows of Kontrolki
// that name a page, and then the parts that need a place among those finished lines. The excise
// block comes at the end, and the tab signal is connected last.
void TFmQORFormularzTowaru::UtworzZakladki(QWidget* obszar)
{
    PgCtrl = new QTabWidget(obszar);
    PgCtrl->setObjectName(u"PgCtrl"_s);
    PgCtrl->setFocusPolicy(Qt::NoFocus);
    // Fixed, so that the height does not change with the page shown; longer content has to scroll
    // within its page, as the excise components do.
    PgCtrl->setFixedHeight(356);
    obszar->layout()->addWidget(PgCtrl);
    // Leads from a page's name to its layout. All steps below reach the pages through it, so a
    // page missing from Zakladki would give null here.
    QHash<QString, QVBoxLayout*> strony;
    for (const TZakladka& z : Zakladki) {
        // Made without a parent, as addTab gives the page to the tab widget, which then owns it.
        auto* strona = new QWidget;
        strona->setObjectName(Z(z.Nazwa));
        auto* v = new QVBoxLayout(strona);
        v->setContentsMargins(6, 6, 6, 6);
        v->setSpacing(2);
        strony.insert(Z(z.Nazwa), v);
        PgCtrl->addTab(strona, *z.Id != 0 ? Tekst(z.Id, z.Tekst) : Z(z.Tekst));
    }
    QHash<QString, QWidget*> wiersze;
    for (const TOpis& o : Kontrolki) {
        if (*o.Strona == 0)
            continue;
        QVBoxLayout* v = strony.value(Z(o.Strona));
        const QString klucz = Z(o.Strona) + QString::number(o.Linia);
        QWidget*& linia = wiersze[klucz];
        const bool duza = o.Rodzaj == 'T';
        // A memo is no part of a line: it stands directly on the page and takes its spare height.
        // The loop moves on at once, so the settings column has no effect for memos, and their
        // caption is a row with a line number of its own.
        if (duza) {
            QWidget* w = UtworzKontrolke(v->parentWidget(), o.Rodzaj, Z(o.Nazwa), QString());
            v->addWidget(w, 1);
            continue;
        }
        // Made on the first control of a line, so the page shows lines in table order, and a memo
        // stands where its row comes between them.
        if (linia == nullptr)
            linia = NowaLinia(v->parentWidget(), v);
        auto* h = static_cast<QHBoxLayout*>(linia->layout());
        if (o.Rodzaj == 'S') {
            h->addStretch();
            continue;
        }
        const QString tekst = *o.Id != 0 ? Tekst(o.Id, o.Tekst) : Z(o.Tekst);
        QWidget* w = UtworzKontrolke(linia, o.Rodzaj, Z(o.Nazwa), tekst);
        const QString ust = Z(o.Ustawienia);
        h->addWidget(w, ust.contains(u'w') ? 1 : 0);
        // The mark for hiding is no part of the face: "hCtrl+D" shows as "Ctrl+D". As remove takes
        // out each h, a button text that needs a lower-case h cannot be written this way.
        if (o.Rodzaj == 'B' && !ust.isEmpty())
            static_cast<QToolButton*>(w)->setText(QString(ust).remove(u'h'));
        // The two price-set switches carry words, not keys, and those are translated.
        for (auto [nazwa, id] : {std::pair{"SbCenyZwykle", "SbCenyZwCaption"},
                                 std::pair{"SbCenyPromocyjne", "SbCenyPrCaption"}})
            if (w->objectName() == QLatin1StringView(nazwa))
                static_cast<QToolButton*>(w)->setText(Tekst(id, o.Ustawienia));
        // Number editors have one width, which also holds for those marked w; there the factor
        // gives the room to the layout cell, not to the editor.
        if (o.Rodzaj == 'M')
            w->setFixedWidth(90);
        if (auto* e = qobject_cast<QLineEdit*>(w); e && o.Rodzaj == 'E') {
            e->setReadOnly(ust.contains(u'r'));
            // The digits may stand beside letters: "60w" gives a limit of 60 and a stretched
            // field. "rw" has no digits, toInt gives 0 and the length stays unlimited by this
            // step.
            const int dlugosc = QString(ust).remove(QRegularExpression(u"[^0-9]"_s)).toInt();
            if (dlugosc > 0)
                e->setMaxLength(dlugosc);
        }
        // Here the number editors get their read-only state too; the block above covers kind E
        // alone. The cast holds for both, as a TMEditor is used as a line edit throughout.
        if (o.Rodzaj == 'M' || o.Rodzaj == 'E') {
            if (ust.contains(u'r'))
                static_cast<QLineEdit*>(w)->setReadOnly(true);
        }
        // The letters act independently of one another, so "rnd" makes an editor read-only, takes
        // it out of the tab order and disables it, while "nd" leaves out the first of these.
        if (ust.contains(u'n'))
            w->setFocusPolicy(Qt::NoFocus);
        if (ust.contains(u'd'))
            w->setEnabled(false);
        // A button's settings are mostly face text, so for buttons an h counts only in first
        // place, while for other kinds it may stand anywhere. A control hidden before the window
        // opens stays hidden until code shows it.
        if (ust.contains(u'h') && o.Rodzaj != 'B')
            w->setVisible(false);
        if (o.Rodzaj == 'B' && ust.startsWith(u'h'))
            w->setVisible(false);
    }
    // The category's parameters fill the room below their caption.
    QVBoxLayout* parametry = strony.value(u"TsParametry"_s);
    PanParametry = new QWidget(parametry->parentWidget());
    PanParametry->setObjectName(u"PanParametry"_s);
    auto* pp = new QVBoxLayout(PanParametry);
    pp->setContentsMargins(0, 0, 0, 0);
    // The place is found through the caption: its parent is the line, and the panel goes in right
    // after that line. The costs' lines thus stay below it, wherever the caption's line moves. The
    // factor of 1 gives it the spare height.
    parametry->insertWidget(parametry->indexOf(K("LblParametry")->parentWidget()) + 1, PanParametry, 1);
    // May come back null, and then PanParametry stays as an empty area. The click handlers that
    // refresh the panel test for null for this reason.
    PanelParametrow = TPanelParametrow::Utworz(PanParametry);
    if (PanelParametrow != nullptr) {
        PanelParametrow->setObjectName(u"PanelParametrow"_s);
        pp->addWidget(PanelParametrow);
        PanelParametrow->show();
    }
    // The switch between the regular and the promotional prices sits on a coloured shape that says which
    // set the tab shows; the two buttons work as one group.
    {
        // The four controls were already put into an ordinary line by the loop above; this block
        // moves them into a frame within the same line.
        QWidget* linia = K("LblKtoreCeny")->parentWidget();
        auto* h = static_cast<QHBoxLayout*>(linia->layout());
        auto* ksztalt = new QFrame(linia);
        ksztalt->setObjectName(u"ShKtoreCeny"_s);
        // Without this the frame would not paint its own palette colour, and the shape could not
        // tell the two price sets apart.
        ksztalt->setAutoFillBackground(true);
        auto* kh = new QHBoxLayout(ksztalt);
        kh->setContentsMargins(4, 0, 4, 0);
        kh->setSpacing(4);
        // The frame goes to the index of the first of the four, behind the captions "Ceny
        // sprzedaży", "netto:" and "brutto:". The index has to be read before the loop removes
        // that label from the layout.
        h->insertWidget(h->indexOf(K("LblKtoreCeny")), ksztalt);
        // The order of this list is the order inside the frame, as the controls are appended one
        // by one.
        for (const char* nazwa : {"LblKtoreCeny", "SbCenyZwykle", "SbCenyPromocyjne", "LblSkrotKtoreCeny"}) {
            QWidget* w = K(nazwa);
            h->removeWidget(w);
            w->setParent(ksztalt);
            kh->addWidget(w);
            // Qt treats auto-exclusive buttons as one group when they have the same parent. Both
            // must therefore be children of the frame, and no other auto-exclusive button may be
            // put there, or it would join the group.
            if (auto* b = qobject_cast<QToolButton*>(w)) {
                b->setCheckable(true);
                b->setAutoExclusive(true);
            }
        }
        // Takes the spare width, so that the frame stays as narrow as its content. The spacer also
        // tells DopelnijLinie that this line needs no padding.
        h->addStretch();
    }
    // Kitchen printers of gastronomy goods, numbered by their captions.
    QVBoxLayout* gastro = strony.value(u"TsGastro"_s);
    auto* drukarki = new QGroupBox(Tekst("GbNumeryCaption", "Nr drukarek kuchennych:"), gastro->parentWidget());
    drukarki->setObjectName(u"GbNumeryDrukarek"_s);
    auto* dh = new QHBoxLayout(drukarki);
    for (int nr = 1; nr <= 10; ++nr) {
        auto* c = new QCheckBox(QString::number(nr), drukarki);
        // The number is both caption and part of the name, from CbNrDrukarki1 to CbNrDrukarki10,
        // so the boxes can be reached by counting from 1.
        c->setObjectName(QStringLiteral("CbNrDrukarki%1").arg(nr));
        dh->addWidget(c);
    }
    // Index 3 is behind the page's first three lines and before the caption of the attributes. A
    // line added to or taken from the top of this page in Kontrolki changes the number needed
    // here.
    gastro->insertWidget(3, drukarki);
    // Keeps the lines at the top of their page. Four pages are left out because something on them
    // takes the spare height itself: a memo on the description, gastronomy and supplier pages, and
    // the scroll area, added just below, on the excise page.
    for (auto it = strony.begin(); it != strony.end(); ++it)
        if (it.key() != u"TsOpisDodatkowy" && it.key() != u"TsGastro" && it.key() != u"TsDostawcy" &&
            it.key() != u"TsAkcyza")
            it.value()->addStretch();
    // The excise components: the designed block, laid out by its font, its copies one block lower each.
    QVBoxLayout* akcyza = strony.value(u"TsAkcyza"_s);
    auto* przewijanie = new QScrollArea(akcyza->parentWidget());
    przewijanie->setObjectName(u"SBoxObszar"_s);
    // The scroll area leaves the size of SBox alone, so whoever adds or shows components has to
    // size SBox to hold them; scroll bars appear when it is larger than the view.
    przewijanie->setWidgetResizable(false);
    przewijanie->setFrameShape(QFrame::NoFrame);
    SBox = new QWidget;
    SBox->setObjectName(u"SBox"_s);
    // Room for one component: the controls below reach to 654 at the right, and one step of
    // KrokSkladnika is the height of a block.
    SBox->setMinimumSize(660, KrokSkladnika);
    przewijanie->setWidget(SBox);
    akcyza->addWidget(przewijanie, 1);
    // Indexed by the s constants used below. Each index needs a postaw call, since the loop that
    // hides the block uses all entries without testing for null.
    std::array<QWidget*, LiczbaKontrolekSkladnika> blok{};
    auto postaw = [this, &blok](int indeks, char rodzaj, const char* nazwa, const char* tekst, QRect miejsce,
                                const char* id = "") {
        // Goes through UtworzKontrolke, so the edits of the block are hooked to the record like
        // those from the table. There is no layout in SBox, and the rectangle places the control.
        QWidget* w = UtworzKontrolke(SBox, rodzaj, Z(nazwa), *id != 0 ? Tekst(id, tekst) : Z(tekst));
        w->setGeometry(miejsce);
        blok[indeks] = w;
    };
    // The coordinates are those of the first block, in three rows that start at 0, 22 and 46. The
    // upper right combo box runs from 384 to 654 and the maximum price from 564 to 654, so both
    // end at the same edge.
    postaw(sLblSkladnik, 'L', "LblSkladnik", "SKŁADNIK 1", QRect(4, 0, 200, 18), "LblSkladCaption_00001");
    postaw(sLblKodCN, 'L', "LblKodCN", "Kod CN:", QRect(4, 22, 110, 20), "LblKodCNCaption");
    postaw(sEdKodCN, 'E', "EdKodCN", "", QRect(118, 22, 140, 22));
    postaw(sLblGrAkc, 'L', "LblGrAkc", "Grupa akcyzowa:", QRect(270, 22, 110, 20), "LblGrAkcCaption");
    postaw(sCbGrAkc, 'C', "CbGrAkc", "", QRect(384, 22, 270, 22));
    postaw(sLblIleAkcJM, 'L', "LblIleAkcJM", "Przelicznik: 1 szt. =", QRect(4, 46, 150, 20), "LblIleAkCaption");
    postaw(sMEdIleAkcJM, 'M', "MEdIleAkcJM", "", QRect(158, 46, 90, 22));
    postaw(sLblAkcJM, 'L', "LblAkcJM", "akc. j.m.", QRect(252, 46, 80, 20), "LblAkcJMCaption");
    postaw(sLblSklad, 'L', "LblSklad", "Skład:", QRect(270, 46, 110, 20), "LblSkladCaption_00002");
    postaw(sMEdSklad, 'M', "MEdSklad", "", QRect(384, 46, 90, 22));
    postaw(sLblCenaMax, 'L', "LblCenaMax", "Cena max:", QRect(480, 46, 80, 20), "LblCenaMCaption");
    postaw(sMEdCenaMax, 'M', "MEdCenaMax", "", QRect(564, 46, 90, 22));
    static_cast<QLineEdit*>(blok[sEdKodCN])->setMaxLength(20);
    // The block starts hidden as a whole; adding it to FSkladniki makes it component 0, the number
    // from which DostosujSkladnikAkcyzy is called in SbNowaJMClick.
    for (QWidget* w : blok)
        w->setVisible(false);
    FSkladniki.append(blok);
    UlozBlokSkladnika();
    // Connected last because adding the first page already makes it current and raises the signal.
    // Connected earlier, PgCtrlChange would run while pages and members of the card are still
    // missing.
    connect(PgCtrl, &QTabWidget::currentChanged, this, [this] { PgCtrlChange(); });
}

// Adds the grids to pages that already hold their lines, each grid below its header. The headers
// are made first with the card as parent; the helper siatka then moves a header to the page of its
// grid.
void TFmQORFormularzTowaru::UtworzSiatki()
{
    auto naglowek = [this](const char* nazwa) {
        auto* h = new TMHeader(this);
        h->setObjectName(Z(nazwa));
        for (const TKolumna& k : Kolumny)
            if (qstrcmp(k.Naglowek, nazwa) == 0) {
                const QString tytul = *k.Id != 0 ? Tekst(k.Id, k.Tytul) : Z(k.Tytul);
                // The title is centred here for all columns, so alignment to the right has to be
                // set for the cells separately.
                TMSection* s = h->GetSections().Add(Z(k.Nazwa), tytul, k.Szerokosc, true, false,
                                                    Qt::AlignHCenter | Qt::AlignVCenter);
                Q_UNUSED(s);
            }
        return h;
    };
    auto siatka = [this](const char* strona, TMHeader* naglowek, const char* nazwa) {
        auto* s = new TMTextGrid(nullptr, naglowek, Z(nazwa));
        // The page is found by its object name, so it must already exist under PgCtrl. A header
        // still belonging to the card is placed above the grid and gets the page as parent; from
        // then on the test below fails for it, so a second grid on the same header would not move
        // it.
        auto* v = static_cast<QVBoxLayout*>(PgCtrl->findChild<QWidget*>(Z(strona))->layout());
        // The header is a control of its own, standing above the grids that take its columns.
        if (naglowek->parentWidget() == this)
            v->addWidget(naglowek);
        v->addWidget(s, 1);
        return s;
    };
    HdStany = naglowek("HdStany");
    HdDodKody = naglowek("HdDodKody");
    HdDostawcy = naglowek("HdDostawcy");
    HdOdbiorcy = naglowek("HdOdbiorcy");
    GrStany = siatka("TsStany", HdStany, "GrStany");
    // The stock's numbers stand to the right, under titles that stay centred.
    GrStany->OnGetAlignment = [this](int kolumna, int, Qt::Alignment& wyrownanie) {
        // The grid's column is translated to a column name through the header, and the name is
        // then looked up in Kolumny. The position in Kolumny is not used, as that table mixes
        // several headers. Where no row matches, as for the warehouse name, wyrownanie keeps the
        // value the grid gave it.
        const TMSection* s = HdStany->GetSections().GetItem(kolumna);
        for (const TKolumna& k : Kolumny)
            if (s != nullptr && k.DoPrawej && qstrcmp(k.Naglowek, "HdStany") == 0 &&
                s->GetName() == QLatin1StringView(k.Nazwa))
                wyrownanie = Qt::AlignRight | Qt::AlignVCenter;
    };
    // The totals are a second grid with one row on the same header, so its columns keep in step
    // with those above. It does not go through siatka, which would let it grow in height, and it
    // is added after GrStany to stand below it. Disabled, it takes neither focus nor edits.
    auto* razem = new TMTextGrid(nullptr, HdStany, u"GrStanyRazem"_s);
    razem->setEnabled(false);
    razem->setFixedHeight(WysokoscWiersza);
    razem->SetRowCount(1);
    static_cast<QVBoxLayout*>(PgCtrl->findChild<QWidget*>(u"TsStany"_s)->layout())->addWidget(razem);
    // The code on orders stands above the extra codes.
    auto* dodKody = static_cast<QVBoxLayout*>(PgCtrl->findChild<QWidget*>(u"TsDodKody"_s)->layout());
    // Has to come before the siatka call for this page, which appends the header and the grid to
    // the end of the layout.
    QWidget* linia = NowaLinia(dodKody->parentWidget(), dodKody);
    linia->layout()->addWidget(new QLabel(Tekst("LblKodDlCaption", "Kod drukowany na zamówieniach:"), linia));
    linia->layout()->itemAt(0)->widget()->setObjectName(u"LblKodDlaZamowien"_s);
    // The empty text leaves the combo box without items. As a value control it is still hooked to
    // the record by UtworzKontrolke, unlike the label beside it, whose name has to be set by hand.
    linia->layout()->addWidget(UtworzKontrolke(linia, 'C', u"CbKodDlaZamowien"_s, QString()));
    static_cast<QHBoxLayout*>(linia->layout())->addStretch();
    GrDodKody = siatka("TsDodKody", HdDodKody, "GrDodKody");
    GrDostawcy = siatka("TsDostawcy", HdDostawcy, "GrDostawcy");
    GrOdbiorcy = siatka("TsOdbiorcy", HdOdbiorcy, "GrOdbiorcy");
    // The recipients' last column takes the rest of the grid's width; the other grids keep their widths.
    GrOdbiorcy->viewport()->installEventFilter(new TOstatniaDoKrawedzi(GrOdbiorcy, HdOdbiorcy));
    // Neither grid opens an editor in its cells, whatever key or click it gets; the stock and
    // extra code grids are not touched by this.
    for (TMTextGrid* g : {GrDostawcy, GrOdbiorcy})
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Hints of controls whose design text is a caption, or none.
    for (auto [nazwa, id, tekst] :
         {std::tuple{"LblCenaZakSpZKosztami", "LblCenaZHint", "Cena zakupu / cena sprzedaży"},
          std::tuple{"MEdCenaZakZKosztami", "MEdCenaZHint", "Cena ewidencyjna + koszty"},
          std::tuple{"MEdCenaSpZKosztami", "MEdCenaSHint", "(Cena ewidenycjna + koszty) + marża"}})
        if (QWidget* w = findChild<QWidget*>(Z(nazwa)))
            w->setToolTip(Tekst(id, tekst));
}

// Adds the card's buttons to a bar that already has some, then gives old and new ones their
// translated texts in one pass. The texts come last because the pass can find just those buttons
// that are on the bar.
void TFmQORFormularzTowaru::UtworzPrzyciski()
{
    QStringList nazwy;
    for (const TPrzycisk& p : Przyciski)
        StatBar->AddButton(Z(p.Nazwa), Z(p.Tekst), QKeySequence(p.Klawisz), p.Widoczny);
    // Starts disabled, in line with SbDodatki on the gastronomy page, which starts hidden, so the
    // key does nothing until code enables it.
    if (TMStatusButton* b = StatBar->FindButton(u"Dodatki"_s))
        b->SetEnabled(false);
    // The bar of the element window already holds OK and Anuluj: they take the card's texts.
    std::vector<std::pair<const char*, const char*>> idy = {{"OK", "StatBarButtons1Text_00001"},
                                                            {"Anuluj", "StatBarButtons1Text_00002"},
                                                            {"PrevCtrl", "StatBarButtons1Text_00005"},
                                                            {"NextCtrl", "StatBarButtons1Text_00006"},
                                                            {"Enter", "StatBarButtons1Text_00007"},
                                                            {"CtrlEnter", "StatBarButtons1Text_00008"}};
    // Entries without an id are left out, so their design text from AddButton stays.
    for (const TPrzycisk& p : Przyciski)
        if (*p.Id != 0)
            idy.emplace_back(p.Nazwa, p.Id);
    // Works by name on whatever the bar holds; a name without a button is skipped, so the list may
    // mention buttons that this bar does not have. The text already on the button is the fallback,
    // which leaves the caption unchanged where no translation is found.
    for (const auto& [nazwa, id] : idy)
        if (TMStatusButton* b = StatBar->FindButton(Z(nazwa)))
            b->SetText(TMLgTools::GetString(Sekcja, Z(id), b->GetText()));
    if (TMStatusButton* b = StatBar->FindButton(u"Eksport"_s))
        b->setToolTip(Tekst("StatBarButtons1Descript", "Wymuś eksport"));
    // F3 belongs to this button, Ctrl+F3 to EtykietaSys, which is hidden. The visible button
    // therefore names both keys; this changes the text shown, while the key itself was set from
    // the table.
    if (TMStatusButton* b = StatBar->FindButton(u"EtykietySpec"_s))
        b->SetShortCutText(u"Ctrl+F3, F3"_s);
}
